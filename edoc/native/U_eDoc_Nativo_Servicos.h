#pragma once
// The follow-on steps of a load in the native window: card capture and Supplier Pay around
// the send, the trip monitoring roads and the traceability export after it, the trip's
// cancellation and the Supplier Pay cancellation after a note's. The shared cores do the
// work; this unit adds the trip-monitoring form road (layouts "T" and "A") and the window's
// wiring. No step stops the send but the pre-authorisation check.

#include <QColor>
#include <QString>

#include <functional>
#include <memory>

class QWidget;

namespace talvo::db {
class Database;
}

namespace talvo::edoc {
class TF_eDoc_Nativo;
}

namespace talvo::edoc::nativo {

// The trip-monitoring form of layouts "T" and "A" as the load tab drives it without showing
// it: the company and load are set, FormShow loads the provider's settings, btn_EnviaClick
// sends the trip.
class IIntegracaoMonitoramentoViagens {
public:
    virtual ~IIntegracaoMonitoramentoViagens() = default;
    int vCodigoEmpresa = 0;
    QString vSequencialRomaneio;
    int vViagemFaturada = 0;
    virtual QString memoRetorno() const = 0;
    virtual void FormShow() = 0;
    virtual void btn_EnviaClick() = 0;
};
// Set by the trip-monitoring unit; without it a load of these layouts fails with its line.
extern std::function<std::unique_ptr<IIntegracaoMonitoramentoViagens>(QWidget* dono)> criarIntegracaoMonitoramentoViagens;

class MonitoramentoNativo {
public:
    explicit MonitoramentoNativo(db::Database* banco = nullptr);
    std::function<void(const QString& texto, const QColor& cor)> exibirLog;
    double codigoEmpresa = 0;
    QWidget* dono = nullptr;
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
