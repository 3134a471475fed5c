#pragma once
// The native window's "Imprime" button: the selected documents of the active tab go to
// the printer through the kit (DANFE, DANFCE, DACTE, DAMDFE), the manager (service notes)
// or one merged PDF; cancelled notes of a company with the stripe go on the stamped
// conference DANFE. The rules here have no widgets; the window runs them.

#include <QString>
#include <QStringList>

#include <functional>

namespace talvo::report {
class Report;
}

namespace talvo::edoc {
class TF_eDoc_Nativo;
}

namespace talvo::edoc::nativo {

void imprimeFacade(TF_eDoc_Nativo& janela);

// The imported incoming note of the DFe view: print, preview and export act on it alone.
bool casoNotaDestinada(TF_eDoc_Nativo& janela);

// Printable: authorised or issued in a contingency form (NF-e, NFC-e, NFS-e); a CT-e also
// when cancelled; an MDF-e also when cancelled or closed.
bool notaImprimivel(const QString& situacao, int formaEmissao);
bool cteImprimivel(const QString& situacao, int formaEmissao);
bool mdfeImprimivel(const QString& situacao, int formaEmissao);

enum class DestinoImpressao { Documento, Tarja, NaoImpressa };
// A note that cannot be printed goes on the stamped DANFE only when it is cancelled and its
// company prints the stripe; any other is named in the closing message.
DestinoImpressao destinoImpressao(bool imprimivel, const QString& situacao, int tarjaCancelada);

struct MensagemImpressao {
    bool aviso = false; // warning; otherwise information
    QString texto;
};
MensagemImpressao mensagemFechamentoImpressao(const QStringList& naoImpressos, bool algumImpresso);

// The manager's print of a service note on a printer (empty printer: the server's own).
QString CaminhoImprimeNFSeImpressora(const QString& cidade, const QString& numero, const QString& serie,
                                     const QString& chave, const QString& impressora);

// Where the stamped DANFE is printed; tests put a recorder here. Empty: the report's printer.
using ImpressoraRelatorio = std::function<void(report::Report&)>;
void setImpressoraRelatorio(ImpressoraRelatorio impressora);

} // namespace talvo::edoc::nativo
