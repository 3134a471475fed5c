#pragma once
// The Tremora firm's stand-alone invoice forms, 66 by 166 at 6 lines per inch, asked for
// with a print dialog: an item area that carries over to further pages (the carried
// amount on "A TRANSPORTAR" at the foot of a full page and on "DE TRANSPORTE" on the
// next), the boxes of a carried page filled with asterisks, the lower blocks once on the
// last page. Each form gives its cells in a FormularioTremora.

#include "layouts/standalone/NotaAvulsaFrame.h"

namespace talvo::layouts {

struct CelulaTremora {
    int linha = 0, coluna = 0; // linha 0: the form has no such cell
};

struct AsteriscosTremora {
    int linha, coluna, quantos;
};

enum class ItensTremora {
    ProdutoOuTexto, // a text row (no quantity, not a product or a long text) prints its text only, in pieces of 140
    Todos,          // every item with all its cells
};

enum class AdicionaisTremora {
    PorLinhaLimite, // up to seven pieces, the last three only above row 57
    CincoOuQuatro,  // five pieces without taxation lines, four with them
};

struct FormularioTremora {
    bool setup;
    int limite;             // item rows a page holds (K)
    int primeiraLinha;      // the first item row
    int linhaQuebra;        // the row a page break sets
    ItensTremora itens;
    int pedacos;            // description pieces of 40 at most (product rows)

    CelulaTremora marca, numero, natureza, cfop, nome, documento, emissao, endereco, bairro, cep, saida, cidade, fone, uf,
        inscricao;

    struct {
        int codigo, descricao, peso, classificacao, cst, unidade, quantidade, unitario, total, icms, ipi, ipiValor; // 0: none
    } item;
    const char* mascaraAliquota;  // ICMS and IPI rates
    bool ipiValorAlinhado;        // right-aligned in 8

    bool regimeDecreto;           // ICMS-group observations by the client's decree regime
    int inicioIcms;               // the first observation row; 0: right after short item lists (below row 23), else 35

    CelulaTremora totais[10];
    CelulaTremora observacao1, observacao2;
    CelulaTremora transportadora, tipoFrete, placa, cgc, endereco2, cidade2, uf2, inscricao2, volumes, especie, bruto,
        liquido;
    CelulaTremora cabecalhoTributacao;
    int linhaAposTributacao;
    int colunaAdicionais;
    AdicionaisTremora adicionais;
    CelulaTremora vencimentos;    // linha 0: none
    int linhaLegenda;
    int colunasLegenda[4];
    CelulaTremora canhotoCliente, canhotoValor, numeroRodape;
    AsteriscosTremora asteriscos[22];
};

void ImprimeNotaAvulsaTremoraForm(void* printer, const FormularioTremora& formulario);

} // namespace talvo::layouts
