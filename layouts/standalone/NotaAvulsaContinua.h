#pragma once
// The continuous-form stand-alone invoice: the body runs on over as many pages as it
// needs. Every page but the last ends with the carried total of the items printed so
// far and gets asterisks in its total, carrier and volume boxes; the next page repeats
// the header and brings the total forward. The boxes and the closing blocks print their
// values once, on the last page. Each form gives its cells in a FormularioContinuo.

#include "layouts/standalone/NotaAvulsaFrame.h"

namespace talvo::layouts {

struct CelulaContinua {
    int linha = 0, coluna = 0; // linha 0: the form has no such cell
};

// The boxes in the order their asterisks print: the ten amounts (both rows), then the
// carrier rows and the volume row, left to right.
enum CaixaContinua {
    cxBaseIcms, cxIcms, cxBaseSubstituicao, cxSubstituicao, cxProdutos,
    cxFrete, cxSeguro, cxDespesas, cxIpi, cxTotal,
    cxTransportadora, cxTipoFrete, cxPlaca, cxCgc,
    cxEndereco, cxCidade, cxUf, cxInscricao,
    cxVolumes, cxEspecie, cxBruto, cxLiquido,
    cxQuantidadeCaixas
};

// Who the produced-by line names.
enum class ProduzidoContinuo {
    PorEmpresa,         // not for company 15 nor without an SIF; fixed firms of 2 and 6
    PorEmpresaComNove,  // as PorEmpresa, with a fixed firm for company 9 too
    SempreRazaoSocial,  // every invoice, the company's name, the SIF as stored
};

enum class LegendaContinua { Nenhuma, QuatroPorLinha, UmaPorLinha };

struct FormularioContinuo {
    bool repassa4e5; // companies 4 and 5 go to the Morvale and Casteno forms

    // Header, on every page.
    CelulaContinua marca, numero, numeroCanhoto, natureza, cfop, nome, documento, emissao, saida, endereco, bairro, cep,
        cidade, fone, uf, hora, inscricao;
    textprint::TFonte estiloNumero, estiloNatureza;

    // First page only.
    int linhaExtenso;              // the row of the first piece of the words; 0: none
    int primeiroTitulo, ultimoTitulo;
    int colunasTitulo[3];          // number, due date, value

    int primeiraLinhaCorpo;        // the row above the first body line
    int limite;                    // body lines a page holds

    struct {
        int codigo, quantidade, classificacao, cst, unidade, peso, unitario, total, icms, ipi, descricao; // 0: not printed
    } item;
    const char* mascaraQuantidade;
    int colunaIcms;                // ICMS-group observations
    int colunaFrete;               // the CIF line; 0: none

    CelulaContinua caixas[cxQuantidadeCaixas];
    CelulaContinua asteriscos[cxQuantidadeCaixas];

    // Last page only.
    ProduzidoContinuo produzido;
    int linhaProduzido;
    int linhaAdicionais;
    int linhaTributacao;           // 0: no taxation lines
    int colunasTributacao[5];
    LegendaContinua legenda;
    int linhaLegenda;
    CelulaContinua canhotoCliente, canhotoValor;
    CelulaContinua numeroSimples;  // the number once more, plain style
};

// Prints the selection on the form; a cancelled set-up ends the run silently with
// nothing written.
void ImprimeNotaAvulsaContinua(void* owner, void* printer, const FormularioContinuo& formulario);

} // namespace talvo::layouts
