// The host as a person uses it: the entries by area, every one of them opened over the
// demo database, the billing window filling the load context, the start choices
// handed over to the plug-ins.

#include "host/BillingWindow.h"
#include "host/BusinessWindows.h"
#include "host/Catalog.h"
#include "host/HeadlessDialogs.h"
#include "host/Host.h"
#include "host/MainWindow.h"
#include "host/StartDialog.h"

#include "invoicing/U_Nota_Faturada.h"
#include "platform/db/Query.h"
#include "platform/plugin/HostContexts.h"
#include "platform/ui/Guard.h"
#include "tests/support/TestPaths.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <gtest/gtest.h>

#include <memory>

using namespace talvo;

namespace {

host::HostOptions options()
{
    static int n = 0;
    host::HostOptions o;
    o.pluginDir = QString::fromStdString(test::buildDir() + "/plugins");
    o.dataDir = QString::fromStdString(test::tempDir()) + QStringLiteral("/host_windows_%1").arg(++n);
    return o;
}

// Messages and unhandled errors of a run, in the order they came.
struct Recorder {
    QStringList messages;
    QStringList errors;
    host::HeadlessDialogs dialogs{[this](const QString& line) { messages << line; }};
    ui::ScopedDialogBackend scoped{dialogs};
    ui::ExceptionHandler previous = ui::setExceptionHandler([this](std::exception_ptr e) {
        try {
            std::rethrow_exception(e);
        } catch (const std::exception& ex) {
            errors << QString::fromUtf8(ex.what());
        } catch (...) {
            errors << QStringLiteral("(unknown)");
        }
    });
    ~Recorder() { ui::setExceptionHandler(previous); }
};

QString handOver(host::Host& h, const char* name)
{
    auto st = h.connection()->prepare("select c_value from talvo.talvo_session where name = ?1");
    st->bind(1, QStringLiteral("*BDE*") + QString::fromLatin1(name));
    return st->step() ? st->value(0).toString() : QStringLiteral("(no row)");
}

} // namespace

TEST(HostCatalog, AreasByName)
{
    const std::vector<std::pair<QString, QString>> cases = {
        {"TF_Nota_Faturada", "Faturamento"},
        {"TF_Fretes_CTRC_Detalhe.DadosAdicionais", "Faturamento"},
        {"F_Faturamento", "Faturamento"},
        {"ex_nota_avulsa", "Notas avulsas"},
        {"TF_Nota_Avulsa_Detalhe_Item.Produto", "Notas avulsas"},
        {"TF_eDoc", "Documentos eletrônicos"},
        {"TF_Titulo_Receber_Novo_Detalhe", "Contas a receber"},
        {"TF_MensagemNossoNumero", "Contas a receber"},
        {"TF_Titulo_Pagar", "Contas a pagar"},
        {"Ex_F_NotasFiscais", "Manutenção de notas"},
        {"ex_impressao_nota_saida_frigo", "Layouts e impressões"},
        {"Ex_ImpressaoBoleto", "Layouts e impressões"},
        {"TF_Desconhecida", "Outros"},
    };
    for (const auto& [name, area] : cases)
        EXPECT_EQ(host::areaOf(name), area) << name.toStdString();
}

// One fixture for the whole host: its frame binds to one session per process.
class HostWindows : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        host_ = std::make_unique<host::Host>(options());
    }
    static void TearDownTestSuite()
    {
        host::releaseBusinessWindows();
        host_->unloadAll();
        host_.reset();
    }
    static std::unique_ptr<host::Host> host_;
};

std::unique_ptr<host::Host> HostWindows::host_;

TEST_F(HostWindows, EveryEntryOpensOverTheDemoData)
{
    Recorder rec;
    auto window = std::make_unique<host::MainWindow>(*host_);
    const auto& catalog = window->catalog();

    // Both kinds of server are there, each entry under its area.
    auto find = [&](const QString& name) -> const host::CatalogEntry* {
        for (const auto& e : catalog)
            if (e.name == name)
                return &e;
        return nullptr;
    };
    ASSERT_NE(find("TF_Nota_Faturada"), nullptr);
    EXPECT_EQ(find("TF_Nota_Faturada")->server, "talvo-host");
    EXPECT_EQ(find("TF_Nota_Faturada")->area, "Faturamento");
    ASSERT_NE(find("ex_nota_avulsa"), nullptr);
    EXPECT_EQ(find("ex_nota_avulsa")->server, "patchmod_2");
    EXPECT_EQ(find("ex_nota_avulsa")->kind, host::EntryKind::PluginWindow);
    ASSERT_NE(find("F_Faturamento"), nullptr);
    EXPECT_EQ(find("F_Faturamento")->kind, host::EntryKind::ContextWindow);
    EXPECT_EQ(find("DBSync"), nullptr);

    // The menus hold the same entries.
    for (const auto& e : catalog)
        EXPECT_NE(window->findChild<QAction*>(QStringLiteral("A_") + e.name), nullptr) << e.name.toStdString();

    for (const auto& e : catalog) {
        if (e.kind == host::EntryKind::PrintA || e.kind == host::EntryKind::PrintB ||
            e.kind == host::EntryKind::PrintC)
            continue;
        SCOPED_TRACE(e.name.toStdString());
        rec.errors.clear();
        QWidget* opened = window->open(e);
        QApplication::processEvents();
        EXPECT_NE(opened, nullptr);
        EXPECT_EQ(rec.errors, QStringList());
        if (opened && e.kind != host::EntryKind::PluginWindow)
            opened->close();
        QApplication::processEvents();
    }
    EXPECT_EQ(rec.messages, QStringList());
    EXPECT_TRUE(window->statusText().startsWith(QStringLiteral("Banco de dados: ") + host_->databaseFile()))
        << window->statusText().toStdString();
    window.reset();
    host_->unloadAll();
}

TEST_F(HostWindows, BillingWindowFillsTheLoadContextTheNotesWindowReads)
{
    Recorder rec;
    host::bindHostFrame(host_->sessionHandle());
    host::BillingWindow billing(1);
    // Company 1 has loads 1 and 2; load 3 is company 2's.
    QList<int> cargas;
    for (int i = 0; i < billing.CB_Romaneio->count(); ++i)
        cargas << billing.CB_Romaneio->itemData(i).toInt();
    EXPECT_EQ(cargas, (QList<int>{1, 2}));

    billing.CB_Romaneio->setCurrentIndex(billing.CB_Romaneio->findData(2));
    billing.CB_Romaneio->setCurrentIndex(billing.CB_Romaneio->findData(1));
    billing.CK_ExcluirDistribuido->setChecked(true);
    auto* contexto = plugin::hostContexts().billing;
    ASSERT_NE(contexto, nullptr);
    EXPECT_EQ(contexto->campoRomaneio(QStringLiteral("SEQUENCIAL_ROMANEIO")).toInt(), 1);
    EXPECT_EQ(contexto->campoEmpresa(QStringLiteral("codigo_empresa")).toInt(), 1);
    EXPECT_EQ(contexto->campoEmpresa(QStringLiteral("razao_social")).toString(), "FRIGORIFICO SERRA AZUL LTDA");
    EXPECT_TRUE(contexto->permiteExcluirDistribuido);
    EXPECT_EQ(contexto->adicionarBloqueado, 0);

    QWidget* janela = billing.abre(QStringLiteral("TF_Nota_Faturada"));
    ASSERT_NE(janela, nullptr);
    QApplication::processEvents();
    auto* notas = qobject_cast<invoicing::TF_Nota_Faturada*>(janela);
    ASSERT_NE(notas, nullptr);
    int linhas = 0;
    for (notas->Q_Nota_Fiscal->First(); !notas->Q_Nota_Fiscal->Eof(); notas->Q_Nota_Fiscal->Next(), ++linhas)
        EXPECT_EQ(notas->Q_Nota_Fiscal->FieldByName(QStringLiteral("SEQUENCIAL_ROMANEIO"))->AsInteger(), 1);
    EXPECT_GT(linhas, 0);
    delete janela;
    EXPECT_EQ(rec.errors, QStringList());

    // Another company lists only its own loads.
    billing.CB_Empresa->setCurrentIndex(billing.CB_Empresa->findData(2));
    ASSERT_EQ(billing.CB_Romaneio->count(), 1);
    EXPECT_EQ(billing.romaneio(), 3);
    EXPECT_EQ(plugin::hostContexts().billing->campoRomaneio(QStringLiteral("codigo_empresa")).toInt(), 2);
}

TEST_F(HostWindows, StartChoicesAreHandedOver)
{
    host::StartDialog start(*host_);
    start.CB_Empresa->setCurrentIndex(start.CB_Empresa->findData(2));
    start.E_Usuario->setText(QStringLiteral(" ana "));
    start.CB_Idioma->setCurrentIndex(start.CB_Idioma->findData(3));
    start.apply();
    host_->writeHandOver();
    EXPECT_EQ(handOver(*host_, "DEFAULT COMPANY"), "2");
    EXPECT_EQ(handOver(*host_, "USER NAME"), "ANA");
    EXPECT_EQ(handOver(*host_, "LANGUAGE"), "3");
    host_->choose(1, QString(), 1);
}
