#include "frame_windows/U_Biblioteca.h"

#include "frame/U_DataModule_Library.h"
#include "frame/U_Erro.h"
#include "frame/U_ConexaoPDV.h"
#include "frame/U_RotinasBanco.h"
#include "frame_windows/U_ProcessarContabilizacaoInconsistencia.h"

#include "framework/PesquisasGlobais.h"

#include "platform/ui/Dialogs.h"
#include "platform/ui/Guard.h"

#include <QApplication>
#include <QPointer>

#include <stdexcept>
#include <vector>

namespace talvo::frame {

namespace {

bool iniciada = false;

std::vector<QPointer<QWidget>>& janelasDaAplicacao()
{
    static std::vector<QPointer<QWidget>> janelas;
    return janelas;
}

constexpr qint64 kToleranciaRelogioMs = 3 * 60 * 60 * 1000; // 0.125 day

} // namespace

void PertenceAplicacao(QWidget* janela)
{
    janelasDaAplicacao().emplace_back(janela);
}

std::function<QDateTime()>& RelogioLocal()
{
    static std::function<QDateTime()> relogio = [] { return QDateTime::currentDateTime(); };
    return relogio;
}

void IniciaBiblioteca()
{
    if (iniciada || !QApplication::instance())
        return;
    // The stand-alone invoice window is made by each call of its entry point, not here.
    framework::CriaPesquisasGlobais();
    if (!F_Erro)
        F_Erro = new TF_Erro();
    if (!DataModule_Library)
        DataModule_Library = new TDataModule_Library();
    ListaInconsistenciasContabeis() = MostraInconsistenciasContabeis;
    iniciada = true;
}

void DBSync(void* hostDatabaseHandle)
{
    IniciaBiblioteca();
    if (!DataModule_Library)
        throw std::runtime_error("DBSync: the library has no application to run in");
    // The library's own error window takes the exceptions of its code and windows.
    Biblioteca().setExceptionHandler([](std::exception_ptr e) {
        if (F_Erro)
            F_Erro->Translate(nullptr, e);
    });
    db::Database& banco = DataModule_Library->Database1;
    banco.CloseDataSets();
    banco.Close();
    banco.SetHandle(hostDatabaseHandle);
    const QString parametros = LeParametrosSessao();
    banco.SetHandle(nullptr);
    banco.SetParams(parametros.isEmpty() ? QStringList() : parametros.split('\n'));
    banco.SetHandle(hostDatabaseHandle);
    // The PDV routines run on a connection of their own, logged in with the same parameters.
    AbreConexaoPDV(banco.Params());

    bool ok = false;
    const int idioma = banco.paramValue(QStringLiteral("LANGUAGE")).trimmed().toInt(&ok);
    DataModule_Library->siLangDispatcher_Main.setActiveLanguage(ok ? idioma : 1);
}

void LibExit()
{
    // Each is taken out of its global before it is freed, so nothing reaches a half-freed object.
    framework::LiberaPesquisasGlobais();
    if (auto* erro = F_Erro) {
        F_Erro = nullptr;
        delete erro;
    }
    if (auto* modulo = DataModule_Library) {
        DataModule_Library = nullptr;
        delete modulo;
    }
    FechaConexaoPDV();
    Biblioteca().setExceptionHandler({});
    iniciada = false;
}

void FinalizaBiblioteca()
{
    // Without an application the windows went with it.
    if (!QApplication::instance())
        return;
    framework::LiberaPesquisaGlobal5Report();
    for (auto& janela : janelasDaAplicacao())
        delete janela.data();
    janelasDaAplicacao().clear();
}

void AbreNotaAvulsa(ui::Form*& janela, bool Modal)
{
    QDateTime servidor;
    try {
        servidor = DataServidor();
    } catch (...) {
        delete janela;
        janela = nullptr;
        throw;
    }
    const QDateTime local = RelogioLocal()();
    if (!Modal) {
        PertenceAplicacao(janela);
        janela->show();
        return;
    }
    const qint64 diferenca = local.msecsTo(servidor);
    if (diferenca > kToleranciaRelogioMs || diferenca < -kToleranciaRelogioMs)
        ui::MessageDlg(QStringLiteral("Data/hora do servidor é muito diferente do computador local."), ui::mtWarning,
                       {ui::mbOK});
    else {
        try {
            janela->ShowModal();
        } catch (...) {
            delete janela;
            janela = nullptr;
            throw;
        }
    }
    delete janela;
    janela = nullptr;
}

} // namespace talvo::frame
