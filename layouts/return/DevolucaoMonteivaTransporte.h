#pragma once
// The Monteiva firm's carried-over return forms (Praxedo and Ruvel): no item limit; a full
// item area closes its page with "A TRANSPORTAR....", asterisks in the totals boxes, and
// the next page repeats the header and opens with "DE TRANSPORTE....". Companies 4 and 5
// of the window's current return print on their plants' forms.

#include "layouts/return/DevolucaoMonteiva.h"

#include <vector>

namespace talvo::layouts {

struct FormaMonteivaTransporte {
    int limite;              // item-area lines of a page
    int linhaCabecalho;      // the running line the header leaves
    CelulaForm xx, numero, numeroRodape, naturezaTexto;
    textprint::TFonte estiloNatureza;
    CelulaForm naturezaCodigo, nome, documento, emissao, endereco, bairro, cep, entrada, cidade, fone, uf, inscricao,
        hora;
    // Product row: code, description, quantity, classification, tax situation, unit,
    // weight, unit value, total, rate.
    int produto[10];
    int descontoTexto, colunaObservacao;
    int linhaTotais1, totais1[5], linhaTotais2, totais2[5];
    CelulaForm transportadora, tipoFrete, placa, cgcTransportadora, enderecoTransp, cidadeTransp, ufTransp,
        inscricaoTransp, volumes, especie, pesoBruto, pesoLiquido;
    CelulaForm numeroFinal;  // once per return, on its last page
    int referencias, ultimaReferencia;
    std::vector<Asteriscos> asteriscos;
};

void ImprimeDevolucaoMonteivaTransporte(void* owner, void* printer, const FormaMonteivaTransporte& forma);

} // namespace talvo::layouts
