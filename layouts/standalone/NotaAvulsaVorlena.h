#pragma once
// The template of the Vorlena, VorlenaNorte and Ostrova stand-alone forms: one job for
// the selection, the form number drawn under the counter's lock at print time, and the
// items carried over pages with a carried total and a brought-forward line.

#include "platform/textprint/TRDprint.h"

namespace talvo::layouts {

struct CelulaVorlena {
    int linha, coluna;
};

// Where the three forms differ.
struct FormaVorlena {
    int colunas;
    int capacidade;          // item lines of a page (one fewer below a brought-forward line)
    int primeiroItem;        // first item row, also the brought-forward row of a continuation page
    int primeiraObservacao;  // first body-observation row
    int primeiraAdicional;   // first additional-observation row
    CelulaVorlena numeroRodape;
    bool estilos;            // Vorlena: header, totals and carrier in normal, items in comp12
    bool codigoNaOperacao;   // code, "-", description (25) instead of the description (28)
    bool hora;               // exit time in the header
    bool pulaSeisZeros;      // a drawn number ending in six zeros moves on; six digits printed
    bool propriedade;        // the rural property's description and district first
    int colunaCst, colunaUnidade, colunaQuantidade, colunaPeso;
    const char* mascaraPeso;
    int tamanhoCidadeTransp; // 0: whole
    int colunaAdicional;
    // Header cells: "XX", number, operation, operation code, name, tax number, issue date,
    // address, district, postal code, exit date, city, phone, state, registration, time.
    CelulaVorlena xx, numero, operacao, codigoOperacao, nome, documento, emissao, endereco, bairro, cep, saida, cidade,
        fone, uf, inscricao, horaSaida;
    // Totals, carrier and volume cells in the order the form lists them.
    CelulaVorlena totais[22];
};

void ImprimeFormaVorlena(const FormaVorlena& forma, void* printer);

} // namespace talvo::layouts
