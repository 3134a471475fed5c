#pragma once
// The outside services a load list's send, resolve, cancel and undo tell: the carrier's
// trip monitoring over SOAP (layout "R"), the traceability export and the Supplier Pay
// credit service (through its database package). Widget-free: the window hands over its
// log, its current company and how a note goes back to processing. Works on the notes of
// TALVO.CLAUSULA_IN key 1.

#include "integrations/trip_monitoring/IMonitoramentoViagem.h"

#include <QColor>
#include <QString>

#include <functional>
#include <memory>

namespace talvo::db {
class Database;
}
namespace talvo::integrations {
class ISafeTrace;
}

namespace talvo::edoc {

// The trip-monitoring service of layout "R" as these steps call it (its module's interface).
using IViagemMonitoramentoSoap = integrations::IViagemMonitoramentoSoap;
// Set by the trip-monitoring unit; without it a load that should go raises for itself.
extern std::function<std::unique_ptr<IViagemMonitoramentoSoap>()> criarViagemMonitoramentoSoap;

class ServicosExternosEDoc {
public:
    explicit ServicosExternosEDoc(db::Database* banco = nullptr);

    std::function<void(const QString& texto, const QColor& cor)> exibirLog;
    // The company of the window's current note.
    std::function<double()> empresaAtual;
    // The note back to processing, committed (the window's routine).
    std::function<void(int idNota)> setarNFeProcessamento;
    // The clients; tests put their own.
    std::function<std::unique_ptr<IViagemMonitoramentoSoap>()> criarMonitoramento;
    std::function<std::unique_ptr<integrations::ISafeTrace>()> criarSafeTrace;

    // The native window shows a failed traceability export as a red line with the load.
    bool registrarFalhaSafeTrace = false;

    void enviarXMLViagemMonitoramento();
    void cancelarViagemMonitoramento();
    void enviarXMLSafeTrace();
    // Raises (the database's text translated): the send stops before anything goes.
    void supplierPayValidarPreAutorizacoes();
    // A failing note goes back to processing; the next goes on.
    void supplierPayEnviarFaturamento();
    void supplierPaySolicitarBoletos();
    // A failing note goes back to processing and the failure is raised.
    void supplierPayCancelarFaturamento(double idNota);

private:
    void log(const QString& texto, const QColor& cor) const
    {
        if (exibirLog)
            exibirLog(texto, cor);
    }
    double empresa() const { return empresaAtual ? empresaAtual() : 0; }
    db::Database* banco_;
};

} // namespace talvo::edoc
