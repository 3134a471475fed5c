// The life cycle: DBSync's hand-over, the data module's own login, the grid
// translation file, the server-clock check of the stand-alone invoice window, LibExit.

#include "tests/frame/FrameFixture.h"

#include "frame/U_RotinasBanco.h"

#include "framework/C_PesquisaGlobal.h"
#include "framework/C_PesquisaGlobal2.h"
#include "framework/C_PesquisaGlobal5.h"
#include "framework/C_PesquisaGlobal5Report.h"
#include "framework/RotinasRelatorio.h"

#include "platform/db/Query.h"
#include "platform/format/Numbers.h"
#include "platform/ui/Dialogs.h"

#include <QDir>
#include <QFile>

namespace talvo::frame::test {
namespace {

using Ciclo = FrameFixture;

TEST_F(Ciclo, DBSyncTakesTheHandOverRowsAndKeepsTheHostsSession)
{
    auto& banco = DataModule_Library->Database1;
    EXPECT_EQ(banco.Handle(), host.get());
    EXPECT_EQ(banco.Params(), (QStringList{"SERVER NAME=" + QString::fromStdString(options.path), "USER NAME=TALVO",
                                           "PASSWORD=", "DEFAULT COMPANY=1", "LANGUAGE=1"}));
    EXPECT_EQ(rows("select count(*) from talvo.talvo_session"), "0");
}

TEST_F(Ciclo, TheLanguageComesFromTheHandOverAndFallsBackToPortuguese)
{
    struct Case {
        const char* what;
        const char* valor; // nullptr: no LANGUAGE row
        int idioma;
    } cases[] = {
        {"English", "3", 3}, {"Spanish", "2", 2}, {"not a number", "ingles", 1}, {"missing", nullptr, 1},
        {"out of range", "9", 1},
    };
    // The library's own dispatcher: the process's (the host's) stays as it is.
    for (const auto& c : cases) {
        Biblioteca().language().setActiveLanguage(2);
        QList<QPair<QString, QString>> linhas{{"SERVER NAME", "x"}};
        if (c.valor)
            linhas.append(qMakePair(QStringLiteral("LANGUAGE"), QString::fromLatin1(c.valor)));
        entregaSessao(linhas);
        DBSync(host.get());
        EXPECT_EQ(DataModule_Library->siLangDispatcher_Main.activeLanguage(), c.idioma) << c.what;
        EXPECT_EQ(&DataModule_Library->siLangDispatcher_Main, &Biblioteca().language());
    }
    entregaSessao({{"LANGUAGE", "3"}});
    DBSync(host.get());
    EXPECT_EQ(Biblioteca().language().activeLanguage(), 3);
    EXPECT_EQ(ui::dialogMessage("x", ui::mtWarning, {ui::mbOK}).caption, "Warning") << "the library's message boxes";
    // The platform's own texts raised for the library's code speak its language too.
    try {
        format::StrToFloat("12x", "Valor");
        ADD_FAILURE() << "no error";
    } catch (const format::ConvertError& e) {
        EXPECT_EQ(e.message(), "'12x' is not a valid floating point value for the field \"Valor\".");
    }
    EXPECT_EQ(messages::processVoice().language(), 1);
    EXPECT_EQ(ui::processLibrary().language().activeLanguage(), 1);
    DBSync(host.get());
    EXPECT_TRUE(DataModule_Library->Database1.Params().isEmpty()) << "a second DBSync finds no rows";
    EXPECT_EQ(Biblioteca().language().activeLanguage(), 1);
}

TEST_F(Ciclo, TheHostsSessionKeepsItsOwnCompanyAfterDBSync)
{
    entregaSessao({{"DEFAULT COMPANY", "7"}});
    DBSync(host.get());
    EXPECT_EQ(EmpresaAtual().toInt(), 1) << "no after-connect step on the host's handle";
    EXPECT_TRUE(host->session().role.isEmpty());
}

class LoginProprio : public FrameFixture {
protected:
    void TearDown() override
    {
        qunsetenv("TALVO_ROLE_PASSWORD");
        FrameFixture::TearDown();
    }

    // Detaches from the host; the next query logs in with these parameters.
    void parametros(const QString& empresa)
    {
        auto& banco = DataModule_Library->Database1;
        banco.SetHandle(nullptr);
        banco.SetParams({"SERVER NAME=" + QString::fromStdString(options.path), "USER NAME=TALVO",
                         "DEFAULT COMPANY=" + empresa});
    }
};

TEST_F(LoginProprio, ALoginOfItsOwnSetsRoleNlsAndTheDefaultCompany)
{
    qputenv("TALVO_ROLE_PASSWORD", "SENHADETESTE1");
    struct Case {
        const char* empresa;
        int esperada;
    } cases[] = {{"7", 7}, {"", 1}, {"sete", 1}};
    for (const auto& c : cases) {
        parametros(c.empresa);
        EXPECT_EQ(EmpresaAtual().toInt(), c.esperada) << c.empresa;
        auto& sessao = DataModule_Library->Database1.connection().session();
        EXPECT_EQ(sessao.role, "TALVO_USER");
        EXPECT_EQ(sessao.nlsNumericCharacters, ",.");
    }
}

TEST_F(LoginProprio, WithoutAUsableRolePasswordTheLoginFailsPlainly)
{
    for (const char* senha : {"", "senha com espaço", "ABC'; DROP"}) {
        qputenv("TALVO_ROLE_PASSWORD", senha);
        parametros("1");
        try {
            EmpresaAtual();
            ADD_FAILURE() << "logged in with '" << senha << "'";
        } catch (const db::DatabaseError& e) {
            EXPECT_TRUE(e.message().contains("TALVO_USER")) << e.message().toStdString();
            if (*senha) {
                EXPECT_FALSE(e.message().contains(QString::fromUtf8(senha))) << "the password is never shown";
            }
        }
        EXPECT_FALSE(DataModule_Library->Database1.Connected()) << senha;
    }
}

TEST(GridTranslation, TheFileBesideTheHostSelectsItsSecondLanguage)
{
    const QString pasta = QString::fromStdString(talvo::test::tempDir()) + "/host_program";
    QDir().mkpath(pasta);
    const QString arquivo = pasta + "/traducaodevexpress.ini";
    {
        TDataModule_Library semArquivo(nullptr, pasta);
        EXPECT_FALSE(semArquivo.cxLocalizer.Active());
        EXPECT_EQ(semArquivo.cxLocalizer.Translate("sdxGridGroupByBox", "Drag here"), "Drag here");
    }
    struct Case {
        const char* conteudo;
        const char* texto;
    } cases[] = {
        {"[ENU]\nsdxGridGroupByBox=Drag here\n[PTB]\nsdxGridGroupByBox=Arraste aqui\n", "Arraste aqui"},
        {"[PTB]\nsdxGridGroupByBox=Arraste aqui (única)\n", "Arraste aqui (única)"},
    };
    for (const auto& c : cases) {
        QFile f(arquivo);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(c.conteudo);
        f.close();
        TDataModule_Library modulo(nullptr, pasta);
        EXPECT_TRUE(modulo.cxLocalizer.Active());
        EXPECT_EQ(modulo.cxLocalizer.Translate("sdxGridGroupByBox", "Drag here"), c.texto);
    }
}

// A stand-in for the stand-alone invoice window: counts its live instances.
class JanelaNota : public ui::Form {
public:
    JanelaNota() { ++vivas; }
    ~JanelaNota() override { --vivas; }
    static int vivas;
};
int JanelaNota::vivas = 0;

class ClockCheck : public FrameFixture {
protected:
    void SetUp() override
    {
        FrameFixture::SetUp();
        host->session().fixedNow = servidor;
    }
    void TearDown() override
    {
        RelogioLocal() = [] { return QDateTime::currentDateTime(); };
        FinalizaBiblioteca();
        FrameFixture::TearDown();
    }
    const QDateTime servidor{QDate(2024, 3, 15), QTime(12, 0, 0)};
};

TEST_F(ClockCheck, AModalCallRefusesClocksMoreThanThreeHoursApart)
{
    struct Case {
        const char* what;
        int segundos; // local minus server
        bool abre;
    } cases[] = {
        {"same time", 0, true},
        {"exactly 0.125 day ahead", 3 * 3600, true},
        {"exactly 0.125 day behind", -3 * 3600, true},
        {"server 3 h 1 min behind", 3 * 3600 + 60, false},
        {"server 3 h 1 min ahead", -(3 * 3600 + 60), false},
    };
    for (const auto& c : cases) {
        RelogioLocal() = [&] { return servidor.addSecs(c.segundos); };
        ui::testing::ScriptedAnswerer dialogs;
        if (c.abre)
            dialogs.driveModal([](QWidget& w) { static_cast<ui::Form&>(w).setModalResult(ui::mrOk); });
        else
            dialogs.answerMessage(ui::mrOk);
        JanelaNota* F_Nota_Avulsa = new JanelaNota();
        AbreNotaAvulsa(F_Nota_Avulsa, true);
        EXPECT_EQ(F_Nota_Avulsa, nullptr) << c.what;
        EXPECT_EQ(JanelaNota::vivas, 0) << c.what << ": freed";
        EXPECT_EQ(dialogs.modalWindows().size(), c.abre ? 1u : 0u) << c.what;
        if (!c.abre) {
            ASSERT_EQ(dialogs.messages().size(), 1u) << c.what;
            EXPECT_EQ(dialogs.messages()[0].text, "Data/hora do servidor é muito diferente do computador local.");
            EXPECT_EQ(dialogs.messages()[0].icon, ui::MessageIcon::Warning);
        }
    }
}

TEST_F(ClockCheck, ANonModalCallNeverWarnsAndKeepsEveryWindow)
{
    RelogioLocal() = [&] { return servidor.addSecs(5 * 3600); };
    ui::testing::ScriptedAnswerer dialogs;
    JanelaNota* F_Nota_Avulsa = new JanelaNota();
    AbreNotaAvulsa(F_Nota_Avulsa, false);
    JanelaNota* primeira = F_Nota_Avulsa;
    F_Nota_Avulsa = new JanelaNota();
    AbreNotaAvulsa(F_Nota_Avulsa, false);
    EXPECT_NE(F_Nota_Avulsa, primeira);
    EXPECT_TRUE(F_Nota_Avulsa->isVisible());
    EXPECT_TRUE(primeira->isVisible());
    EXPECT_EQ(JanelaNota::vivas, 2);
    EXPECT_TRUE(dialogs.messages().empty());
    primeira->close();
    EXPECT_EQ(JanelaNota::vivas, 2) << "closing only hides";
    FinalizaBiblioteca();
    EXPECT_EQ(JanelaNota::vivas, 0) << "freed at unload";
}

TEST_F(ClockCheck, AServerErrorFreesTheWindowBeforeShowingIt)
{
    auto& banco = DataModule_Library->Database1;
    banco.SetHandle(nullptr);
    banco.SetParams({"SERVER NAME=/nonexistent/folder/talvo.db"});
    ui::testing::ScriptedAnswerer dialogs;
    JanelaNota* F_Nota_Avulsa = new JanelaNota();
    EXPECT_THROW(AbreNotaAvulsa(F_Nota_Avulsa, true), db::DatabaseError);
    EXPECT_EQ(F_Nota_Avulsa, nullptr);
    EXPECT_EQ(JanelaNota::vivas, 0);
}

TEST_F(Ciclo, TheReportBasesGetTheLogoAndThePrintRightFromTheFrame)
{
    auto& relatorios = framework::rotinasRelatorio();
    ASSERT_TRUE(relatorios.logotipoEmpresa && relatorios.permissaoImpressao);
    EXPECT_TRUE(relatorios.logotipoEmpresa().isNull()) << "the company has no logo";
    EXPECT_TRUE(relatorios.permissaoImpressao("F_Nota_Faturada"));
}

TEST_F(Ciclo, ADBSyncWithoutTheHandOverTableFailsWithTheDatabasesError)
{
    exec("DROP TABLE talvo.talvo_session");
    EXPECT_THROW(DBSync(host.get()), db::DatabaseError);
}

TEST_F(Ciclo, LibExitLeavesTheHostsConnectionOpen)
{
    ASSERT_TRUE(framework::F_PesquisaGlobal && framework::F_PesquisaGlobal2 && framework::F_PesquisaGlobal5
                && framework::F_PesquisaGlobal5Report);
    LibExit();
    EXPECT_EQ(DataModule_Library, nullptr);
    EXPECT_EQ(F_Erro, nullptr);
    EXPECT_EQ(framework::F_PesquisaGlobal, nullptr);
    EXPECT_EQ(framework::F_PesquisaGlobal2, nullptr);
    EXPECT_EQ(framework::F_PesquisaGlobal5, nullptr);
    EXPECT_NE(framework::F_PesquisaGlobal5Report, nullptr) << "the application object frees it at unload";
    FinalizaBiblioteca();
    EXPECT_EQ(framework::F_PesquisaGlobal5Report, nullptr);
    exec("INSERT INTO talvo.parameters VALUES ('depois')");
    EXPECT_EQ(rows("select name from talvo.parameters"), "depois");
}

} // namespace
} // namespace talvo::frame::test
