#pragma once
// The skeleton of the small certificates and guides whose data block is one of the print
// window's own routines (Orvinha, Ormelo, Bruvena, Rudessa, Rudessa_Peravel): item lines
// page by page, the page totals stored in the window after each item, then the
// observation, either in up to three slices of the memo under a separator of '*' or, for
// the Orvinha forms, after "OBS: " in lines of 150 filled with '*' to the item area's end.

#include "layouts/certificates/CertificadoGuiaPequeno.h"

#include "platform/plugin/PrintForm.h"

#include <functional>

namespace talvo::layouts::certificates::totais {

using pequeno::Colunas;

struct Membro {
    int linhaInicial, itensPagina;
    Colunas colunas;
    int continuaItens;   // "CONTINUA..." of a page the items fill
    int continuaDepois;  // of the page closed before the observation
    int continuaFatia1, continuaFatias; // of a page closed before slice 1, and before slices 2 and 3
    int estrelasSeparador, colunaSeparador;
    int larguraObservacao, colunaObservacao;
    bool orvinha;        // "OBS: " lines of 150 instead of slices
    bool guia;           // Orvinha: the guide closes a full page before its observation
    int colunasPagina;   // the page is widened to this when narrower; 0: as set up
};

// Runs the member; `dados` prints the data block of the page, at every page end and once
// at the end.
void imprime(plugin::PrintForm& forma, const Membro& m, const std::function<void(plugin::PrintForm&)>& dados);

// The billing method the member's columns follow.
bool metodoC();

} // namespace talvo::layouts::certificates::totais
