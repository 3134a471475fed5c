#pragma once
// The native window's trip tab (MDF-e check, the marks of the CT-e grids, observations,
// the undo of a CT-e's invoicing, the fuelling orders), the load tab's trip lookup, Excel
// export and commitment term, and the Documents and Certificates buttons. The statements
// and reports are the shared trip and documents cores'; this unit adds the window's glue.

#include "edoc/U_eDocViagem.h"

#include <functional>
#include <memory>

namespace talvo::edoc {
class TF_eDoc_Nativo;
class DocumentosFinanceiros;
class BoletosPlugBoleto;
}

namespace talvo::edoc::nativo {

struct AbaViagemDaJanela {
    // The fuelling orders, one to a half page; its logo is kept for later prints.
    RelatorioAbastecimento abastecimento{RelatorioAbastecimento::Formato::Ordens};
};

// The journey-document window of the selected CT-e (Documentos on the CT-e, trip and
// MDF-e tabs); set by that window's unit. Without it the button opens nothing there.
extern std::function<void(TF_eDoc_Nativo& dono)> mostrarImpressaoDocumentosNativo;

// The Documents button's run over the window: the shared core set up with what the
// native window does its own way (every selected note under key 7, the per-plant trade
// bills through the library's exports, the pallet voucher at the end).
struct DocumentosDaJanela {
    std::unique_ptr<BoletosPlugBoleto> boletos;
    std::unique_ptr<DocumentosFinanceiros> documentos;
    DocumentosDaJanela();
    ~DocumentosDaJanela();
};
std::unique_ptr<DocumentosDaJanela> documentosDaJanela(TF_eDoc_Nativo& janela);

// The per-plant trade bills of the outgoing notes under key 8: key 0 filled with them for
// the library's trade-bill export of that name (matched without case), which reads the
// notes under key 0. False when the library has no such export.
bool imprimeDuplicataPlanta(const QString& layout, const QString& sqlImpressaoDuplicata, double sequencialRomaneio);

// Builds the queries, reports and events of the window's trip tab, load utilities and
// documents buttons; called once by the window's constructor.
void montarViagemCargaDocumentos(TF_eDoc_Nativo& janela);

// Fills the entry points' trip and MDF-e checks.
void registrarViagemNativa();

} // namespace talvo::edoc::nativo
