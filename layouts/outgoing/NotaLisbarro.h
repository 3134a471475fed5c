#pragma once
// The one-page invoice form of the Lisbarro and Pintavo plants, 100 lines by 165 at 8 lpi:
// the two plants differ only in rows, a few columns and where the number goes.

namespace talvo::layouts {

struct FormaLisbarro {
    bool xx;                   // the plant prints "XX" at (6, 108)
    int numeroLinha, numeroColuna;
    int natureza, cliente, endereco, saida, cidade;
    int tituloNumero, tituloVencimento, tituloValor;
    int corpo;                 // the line before the first item row
    int totais1, totais2;
    int transp1, transp2, volumes, pedido, pedidoColuna, tipoFreteColuna, placaColuna;
    int suframa, resumo, pauta, pautaUltima, classificacao;
};

void ImprimeNotaLisbarro(void* formVariable, const FormaLisbarro& forma);

} // namespace talvo::layouts
