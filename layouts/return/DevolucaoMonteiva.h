#pragma once
// The Monteiva firm's one-page return forms (its company-4 and company-5 plants and the
// general Monteiva form): the same steps on each form, the cells where each form wants
// them. Set-up after Abrir, the stored number, at most 20 item, discount and observation
// lines, the referenced invoices, the update on the return's status.

#include "layouts/return/DevolucaoFrame.h"

namespace talvo::layouts {

struct FormaMonteiva {
    Geometria geometria;
    QString comentario;      // the program comment of the queries and the update
    bool substituicao;       // selects and prints the substitution-tax base and value
    CelulaForm xx, numero, naturezaTexto;
    textprint::TFonte estiloNatureza;
    CelulaForm naturezaCodigo, nome, documento, emissao, endereco, bairro, cep, entrada, cidade, fone, uf, inscricao,
        hora;
    int linhaInicial;        // the running line before the first item
    // Product row: code, description, quantity, fiscal classification (0: none), tax
    // situation, unit, weight, unit value, total, rate.
    int produto[10];
    int descontoTexto, descontoValor, observacaoItem;
    int larguraObservacao, colunaObservacao; // slices of the note's observations
    // Totals: base, ICMS, substitution base, substitution ICMS, products; freight,
    // "0,00", expenses, IPI, note total.
    int linhaTotais1, totais1[5], linhaTotais2, totais2[5];
    CelulaForm transportadora, tipoFrete, placa, cgcTransportadora, enderecoTransp, cidadeTransp, ufTransp,
        inscricaoTransp, volumes, especie, pesoBruto, pesoLiquido;
    int referencias, colunaReferencias, ultimaReferencia;
    CelulaForm numeroRodape;
    int segundaLista;        // the running line before the second product list; 0: none
};

// Prints the selection on the form.
void ImprimeDevolucaoMonteiva(void* printer, const FormaMonteiva& forma);

} // namespace talvo::layouts
