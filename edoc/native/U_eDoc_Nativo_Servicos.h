#pragma once
// The follow-on steps of a load in the native window: card capture and Supplier Pay around
// the send, the trip monitoring roads and the traceability export after it, the trip's
// cancellation and the Supplier Pay cancellation after a note's. The shared cores do the
// work; this unit adds the trip-monitoring form road (layouts "T" and "A") and the window's
// wiring. No step stops the send but the pre-authorisation check.

#include <QColor>
#include <QString>

#include "edoc/U_eDocServicos.h"

#include <functional>
#include <memory>

namespace talvo::db {
class Database;
}

namespace talvo::edoc {
class TF_eDoc_Nativo;
}

namespace talvo::edoc::nativo {

class MonitoramentoNativo {
public:
    explicit MonitoramentoNativo(db::Database* banco = nullptr);
    std::function<void(const QString& texto, const QColor& cor)> exibirLog;
    double codigoEmpresa = 0;
    // The trip-monitoring form, given its load and sent without being shown; unset, the one
    // the trip-monitoring unit registers.
    std::function<std::unique_ptr<MonitoramentoViagem>()> criarJanela;
    // The loads under key 14 whose company sends trips through the form.
    void integrarMonitoramentoViagem();
    // Whether the company's sales parameters send trips through the form.
    bool monitoramentoPorFormulario();

private:
    db::Database* banco_;
};

// Fills the window's follow-on steps.
void registrarServicosNativos();

} // namespace talvo::edoc::nativo
