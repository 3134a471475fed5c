#pragma once
// The Tremora firm's return forms (its main form, the company-6 form and the second
// plant's TremoraDuo form): the print dialog first, a page of 13 item rows (14 on the
// first) carried over with "A TRANSPORTAR" / "DE TRANSPORTE" and "Folha nn / T", the
// totals, the carrier and the referenced invoices on the last page.

#include "layouts/return/DevolucaoFrame.h"

#include <vector>

namespace talvo::layouts {

struct FormaTremora {
    int colunas;             // the form's columns; cells past them widen the page
    QString comentario;      // the program comment of the queries
    bool empresa6;           // the item query's tax-regime observation and IPI columns
    bool serie6;             // the next series-6 number when the forms are not controlled
    int linhaInicial, linhaQuebra; // the running line before the first item, after a break
    CelulaForm xx, numero, naturezaTexto, naturezaCodigo, nome, documento, emissao, endereco, bairro, cep, entrada,
        cidade, fone, uf, inscricao;
    // Product row: code, description, weight (0: none), tax situation, unit, quantity,
    // unit value, total, rate, IPI rate (0: none), IPI value (0: none).
    int produto[11];
    QString mascaraAliquota;
    // Continuation footer: the authorisation text, the asterisks, the sheet label.
    CelulaForm autorizacao;
    std::vector<Asteriscos> asteriscos;
    CelulaForm folha, numeroRodape;
    // Last page: the totals rows (columns 12, 44, 80, 110, 138), carrier and volumes.
    int linhaTotais1, linhaTotais2;
    CelulaForm transportadora, tipoFrete, placa, cgcTransportadora, enderecoTransp, cidadeTransp, ufTransp,
        inscricaoTransp, volumes, especie, pesoBruto, pesoLiquido, marca;
};

void ImprimeDevolucaoTremora(void* printer, const FormaTremora& forma);

} // namespace talvo::layouts
