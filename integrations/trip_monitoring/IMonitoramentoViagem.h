#pragma once
// What the document windows see of trip monitoring, and the one thing trip monitoring asks
// of them: the windows create these objects through their own hooks and fill
// exibirLogNoGerenciador, so this folder never reaches up into theirs.

#include <QColor>
#include <QString>

#include <functional>
#include <memory>

class QObject;

namespace talvo::integrations {

// The trip-monitoring window as the hand-over drives it: given its company and load,
// shown and sent without being displayed; viagemFaturada says whether the trip went through.
class IMonitoramentoViagem {
public:
    virtual ~IMonitoramentoViagem() = default;
    virtual void definirRomaneio(double codigoEmpresa, double sequencialRomaneio) = 0;
    virtual void FormShow(QObject* Sender = nullptr) = 0;
    virtual void btn_EnviaClick(QObject* Sender = nullptr) = 0;
    virtual QString textoRetorno() const = 0;
    virtual bool viagemFaturada() const = 0;
};

// The trip-monitoring service of layout "R" as a load list's steps call it.
class IViagemMonitoramentoSoap {
public:
    virtual ~IViagemMonitoramentoSoap() = default;
    virtual void EnviarViagemMonitoramento(double sequencialRomaneio, double codigoEmpresa, bool gravar, QString& xmlEnvio,
                                           QString& xmlRetorno, int& codigoRetorno, QString& mensagemRetorno) = 0;
    virtual void CancelarViagemMonitoramento(int idViagem, const QString& romaneio, const QString& cnpj, double codigoEmpresa,
                                             bool gravar, QString& xmlRetorno, int& codigoRetorno, QString& mensagemRetorno) = 0;
};

// The trip window's progress line written into the document manager instead, while that
// window is visible; false when it took nothing. Filled by the manager window.
inline std::function<bool(const QString& texto, const QColor& cor)> exibirLogNoGerenciador;

// This module's window and layout "R" client, for the document windows' hooks.
std::unique_ptr<IMonitoramentoViagem> criarJanelaMonitoramentoViagem();
std::unique_ptr<IViagemMonitoramentoSoap> criarClienteViagemMonitoramentoSoap();

} // namespace talvo::integrations
