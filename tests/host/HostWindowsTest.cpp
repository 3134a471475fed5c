// The host as a person uses it: the entries by area, every one of them opened over the
// demo database, the billing window filling the load context, the start choices
// handed over to the plug-ins.

#include "host/BillingWindow.h"
#include "host/BusinessWindows.h"
#include "host/DemoServices.h"
#include "host/Catalog.h"
#include "host/HeadlessDialogs.h"
#include "host/Host.h"
#include "host/MainWindow.h"
#include "host/Printing.h"
#include "host/ReturnNotesWindow.h"
#include "host/StartDialog.h"
#include "host/WindowList.h"

#include "edoc/native/U_eDoc_Nativo.h"
#include "framework/U_Preview.h"
#include "edoc/U_eDocCancelamento.h"
#include "edoc/U_NFe.h"
#include "edoc/U_eDoc.h"
#include "edoc/U_eDocSetaChaveNFSe.h"
#include "edoc/U_eDocValidaNumeroNota.h"
#include "framework/C_DetailGrid2.h"
#include "framework/U_Preview.h"
#include "invoicing/U_DevolucaoExportacaoProdutosManual.h"
#include "invoicing/U_Nota_Faturada_Dialogos.h"
#include "invoicing/U_Receituarios.h"
#include "standalone_invoice/U_Nota_Avulsa_Cancela.h"
#include "invoice_maintenance/correction_letter/U_CartaCorrecaoEletronica.h"
#include "invoice_maintenance/correction_letter/U_CartaCorrecaoEletronicaDetalhe.h"
#include "finance/receivables/titles/U_Titulo_Receber_Novo_Detalhe.h"
#include "invoicing/U_Nota_Faturada.h"
#include "standalone_invoice/U_Nota_Avulsa_Detalhe_Item.h"
#include "finance/receivables/slips/RegistroBoletos.h"
#include "finance/receivables/slips/U_PlugBoleto.h"
#include "platform/net/HttpClient.h"
#include "finance/receivables/slips/U_Nota_Faturada_Detalhe_Impressao.h"
#include "platform/dataaware/DBGrid.h"
#include "platform/db/Query.h"
#include "platform/plugin/HostContexts.h"
#include "platform/plugin/PluginLibrary.h"
#include "platform/plugin/PrintForm.h"
#include "platform/textprint/Sink.h"
#include "platform/textprint/TRDprint.h"
#include "frame/U_DataModule_Library.h"
#include "platform/ui/Guard.h"
#include "tests/host/Recorder.h"
#include "tests/support/TestPaths.h"
#include "tests/support/fakeedoc/FakeEdocManager.h"

#include <QApplication>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QTabBar>
#include <QPushButton>
#include <QTableWidget>
#include <QTextEdit>
#include <QTreeWidget>
#include <QAbstractItemView>
#include <QAbstractButton>
#include <QDate>
#include <QDateEdit>
#include <QDesktopServices>
#include <QUrl>
#include <QDirIterator>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <set>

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

// What the windows hand to the desktop's viewer, instead of opening it.
class Desktop : public QObject {
    Q_OBJECT
public:
    Desktop() { QDesktopServices::setUrlHandler(QStringLiteral("file"), this, "abre"); }
    ~Desktop() override { QDesktopServices::unsetUrlHandler(QStringLiteral("file")); }
    QStringList abertos;
public slots:
    void abre(const QUrl& url) { abertos << url.toLocalFile(); }
};

// The text of a PDF, spaces left out (the DANFE prints the key in groups of four).
QString textoPdf(const QString& arquivo)
{
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {arquivo, QStringLiteral("-")});
    p.waitForFinished(30000);
    return QString::fromUtf8(p.readAllStandardOutput()).remove(QRegularExpression(QStringLiteral("\\s")));
}

using test::Recorder;

const host::CatalogEntry* entryNamed(const host::MainWindow& window, const char* nome)
{
    for (const auto& e : window.catalog())
        if (e.name == QLatin1String(nome))
            return &e;
    return nullptr;
}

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
        {"TF_PontoVenda_NFCe.SAT", "Documentos eletrônicos"},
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

// Every list window of the host over the demo, as it opens with its own default filter (its
// period starting today where it has one): its grid shows rows.
TEST_F(HostWindows, EveryListWindowShowsDemoRowsWithItsDefaultFilter)
{
    Recorder rec;
    auto window = std::make_unique<host::MainWindow>(*host_);
    const std::vector<std::pair<QString, QString>> listas = {
        {"F_Devolucao", "DBGrid1"},
        {"F_Devolucao_Nota_Saida", "DBGrid1"},
        {"TF_DevolucaoDigitacaoPedido", "DBGrid1"},
        {"TF_Fretes_CTRC", "DBGrid1"},
        {"TF_ManifestoCarga", "DBGrid1"},
        {"TF_MotivoDevolucao", "DBGrid1"},
        {"TF_Nota_Faturada", "DBGrid1"},
        {"TF_Nota_Avulsa", "DBGrid1"},
        {"ex_nota_avulsa", "DBGrid1"},
        {"TF_Inutilizacao_CTe", "cxGrid1DBTableView1"},
        {"TF_Inutilizacao_eDoc", "cxGrid1DBTableView1"},
        {"TF_eDocContingenciaEPEC", "cxGridNFeTB"},
        {"TF_eDocNFeCancelamento", "cxGrid2Level1NotasFat"},
        {"TF_Banco", "DBGrid1"},
        {"TF_Instrucao_Titulo", "DBGrid1"},
        {"TF_Recebimento_Titulo_Banco", "DBGrid1"},
        {"TF_Titulo_Receber_Novo", "view_TituloReceber"},
        {"TF_Titulo_Pagar", "DBGrid1"},
        {"TF_LayoutNotaFiscal", "DBGrid1"},
        {"TF_ExportacaoProdutosExpedidos", "grdOrigem"},
    };
    for (const auto& [nome, grade] : listas) {
        SCOPED_TRACE(nome.toStdString());
        const host::CatalogEntry* entrada = nullptr;
        for (const auto& e : window->catalog())
            if (e.name == nome)
                entrada = &e;
        ASSERT_NE(entrada, nullptr);
        QWidget* aberta = window->open(*entrada);
        QApplication::processEvents();
        ASSERT_NE(aberta, nullptr);
        const auto vistas = aberta->findChildren<QAbstractItemView*>(grade);
        ASSERT_FALSE(vistas.isEmpty());
        ASSERT_NE(vistas.first()->model(), nullptr);
        EXPECT_GT(vistas.first()->model()->rowCount(), 0);
        aberta->close();
        QApplication::processEvents();
    }
    EXPECT_EQ(rec.errors, QStringList());
    EXPECT_EQ(rec.messages, QStringList());
    window.reset();
    host_->unloadAll();
}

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

    auto* lista = window->findChild<QTreeWidget*>(QStringLiteral("TV_Janelas"));
    ASSERT_NE(lista, nullptr);
    const auto fretes = lista->findItems(QStringLiteral("TF_Fretes_CTRC"), Qt::MatchExactly | Qt::MatchRecursive);
    ASSERT_EQ(fretes.size(), 1);
    EXPECT_EQ(fretes[0]->text(1), QStringLiteral("Conhecimento de Transportes Rodoviário de Cargas"));

    // The menus hold the same entries.
    for (const auto& e : catalog)
        EXPECT_NE(window->findChild<QAction*>(QStringLiteral("A_") + e.name), nullptr) << e.name.toStdString();

    for (const auto& e : catalog) {
        if (e.kind == host::EntryKind::PrintA || e.kind == host::EntryKind::PrintB ||
            e.kind == host::EntryKind::PrintC)
            continue;
        SCOPED_TRACE(e.name.toStdString());
        // The list shows each window's own caption beside its class before it opens.
        const auto linhas = window->findChild<QTreeWidget*>(QStringLiteral("TV_Janelas"))
                                ->findItems(e.name, Qt::MatchExactly | Qt::MatchRecursive);
        ASSERT_EQ(linhas.size(), 1);
        const QString legenda = linhas[0]->text(1);
        if (e.kind != host::EntryKind::PluginWindow) {
            EXPECT_FALSE(legenda.isEmpty());
        }
        rec.errors.clear();
        QWidget* opened = window->open(e);
        QApplication::processEvents();
        EXPECT_NE(opened, nullptr);
        if (opened) {
            EXPECT_TRUE(opened->windowTitle().startsWith(legenda)) << opened->windowTitle().toStdString();
            EXPECT_FALSE(linhas[0]->text(1).isEmpty());
        }
        EXPECT_EQ(rec.errors, QStringList());
        if (opened && e.kind != host::EntryKind::PluginWindow)
            opened->close();
        QApplication::processEvents();
    }
    EXPECT_EQ(rec.messages.join(u'|').toStdString(), "");
    EXPECT_TRUE(window->statusText().startsWith(QStringLiteral("Banco de dados: ") + host_->databaseFile()))
        << window->statusText().toStdString();
    window.reset();
    host_->unloadAll();
}

// The menus say what opens, as the list's caption does, and the prints sit by plant.
TEST_F(HostWindows, TheMenusNameWhatAPersonOpens)
{
    Recorder rec;
    auto window = std::make_unique<host::MainWindow>(*host_);
    const auto lugar = [&](const char* entrada) {
        auto* a = window->findChild<QAction*>(QStringLiteral("A_") + QString::fromLatin1(entrada));
        if (!a)
            return QStringLiteral("(nenhuma)");
        QStringList caminho{a->text()};
        for (auto* m = qobject_cast<QMenu*>(a->parent()); m; m = qobject_cast<QMenu*>(m->parent()))
            caminho.prepend(m->title());
        return caminho.join(QStringLiteral(" > "));
    };
    const struct {
        const char* entrada;
        const char* lugar;
    } casos[] = {
        {"TF_Fretes_CTRC", "Faturamento > Conhecimento de Transportes Rodoviário de Cargas"},
        {"TF_Nota_Avulsa_Detalhe.TabSheet1", "Notas avulsas > Detalhes da Nota Fiscal de Saída Manual (Corpo da Nota)"},
        {"TF_Nota_Avulsa_Detalhe.TabSheet4.Aberta",
         "Notas avulsas > Detalhes da Nota Fiscal de Saída Manual (Tributação, nota aberta)"},
        {"TF_Titulo_Receber_Novo_Detalhe.TabSerasa", "Contas a receber > Detalhes do Título a Receber (Serasa/PEFIN)"},
        {"TF_Fretes_CTRC_Detalhe.NotaFiscalTransportada",
         "Faturamento > Detalhes Fretes (Nota Fiscal Transportada)"},
        {"TF_Banco_Detalhe.TiposCodBar", "Contas a receber > Detalhes do Banco (Tipos de Códigos de Barra)"},
        {"TF_PontoVenda_NFCe", "Documentos eletrônicos > Ponto de Venda - NFC-e"},
        {"TF_PontoVenda_NFCe.SAT", "Documentos eletrônicos > Ponto de Venda - NFC-e (SAT)"},
        {"ex_nota_avulsa", "Notas avulsas > Nota Fiscal de Saída Manual"},
        {"ex_impressao_nota_saida_monteiva", "Layouts e impressões > Monteiva > Nota de saída"},
        {"ex_impressao_nota_avulsa_monteiva_praxedo", "Layouts e impressões > Monteiva > Nota avulsa (praxedo)"},
        {"ex_ImpressaoNotaSaidaZoltaraNovo", "Layouts e impressões > Zoltara > Nota de saída (novo)"},
        {"ex_impressao_certificado_sanitario_avulso_ostrova",
         "Layouts e impressões > Ostrova > Certificado sanitário avulso"},
        {"ex_imprime_boletos_nota_saida_banco_do_brasil", "Layouts e impressões > Boletos por banco > Banco do Brasil"},
        // A name both libraries export is listed once, served by the one the host calls it in.
        {"ex_impressao_certificado_sanitario_monteiva", "Layouts e impressões > Monteiva > Certificado sanitário"},
        {"ex_impressao_guia_transito_lunardo", "Layouts e impressões > Lunardo > Guia de trânsito"},
        {"ex_impressao_certificado_sanitario_tambora", "Layouts e impressões > Tambora > Certificado sanitário"},
        {"ex_ImpressaoGuiaTransitoRudessa", "Layouts e impressões > Rudessa > Guia de trânsito"},
        {"ex_impressaoGuiaTransitoRudessa", "(nenhuma)"},
        {"TF_LayoutNotaFiscal", "Layouts e impressões > Layout Nota Fiscal"},
    };
    for (const auto& c : casos)
        EXPECT_EQ(lugar(c.entrada).toStdString(), c.lugar) << c.entrada;
    const auto servidor = [&](const char* nome) {
        QStringList servidores;
        for (const auto& e : window->catalog())
            if (e.name == QLatin1String(nome))
                servidores << e.server;
        return servidores.join(u',').toStdString();
    };
    EXPECT_EQ(servidor("ex_impressao_certificado_sanitario_monteiva"), "patchmod");
    EXPECT_EQ(servidor("ex_impressao_guia_transito_lunardo"), "patchmod");
    EXPECT_EQ(servidor("ex_impressao_certificado_sanitario_tambora"), "patchmod_2");
    EXPECT_EQ(servidor("ex_ImpressaoGuiaTransitoRudessa"), "patchmod");
    EXPECT_EQ(servidor("ex_impressao_nota_saida_monteiva"), "patchmod_2");

    // No plant's menu names a print twice, and no menu names an entry by the name of a
    // component: a page's or a panel's name, or the entry's own case as it is written in
    // code ("NotaFiscalTransportada").
    const QRegularExpression componente(
        QStringLiteral("\\b(TabSheet\\w*|Tab[A-Z]\\w*|tbs[A-Z]\\w*|ts[A-Z]\\w*|Panel\\w*|PageControl\\w*)\\b|\\w\\.\\w"));
    const QRegularExpression composto(QStringLiteral("[a-z][A-Z]"));
    QStringList repetidas, comComponente;
    std::set<QString> vistas;
    for (auto* menu : window->menuBar()->findChildren<QMenu*>())
        for (QAction* a : menu->actions()) {
            if (a->menu() || a->isSeparator())
                continue;
            const QString caminho = menu->objectName() + QStringLiteral(" > ") + a->text();
            if (!vistas.insert(caminho).second && menu->objectName().contains(u'.'))
                repetidas << caminho;
            const QString caso = a->objectName().mid(2).section(u'.', 1);
            if (componente.match(a->text()).hasMatch())
                comComponente << a->text();
            for (const QString& parte : caso.split(u'.'))
                if (composto.match(parte).hasMatch() && a->text().contains(parte))
                    comComponente << a->text();
        }
    EXPECT_EQ(repetidas.join(u'\n').toStdString(), "");
    EXPECT_EQ(comComponente.join(u'\n').toStdString(), "");
    // Every print of a known family sits under its plant, not in the area's own list.
    for (const auto& e : window->catalog())
        if (e.kind == host::EntryKind::PrintA || e.kind == host::EntryKind::PrintB || e.kind == host::EntryKind::PrintC) {
            auto* a = window->findChild<QAction*>(QStringLiteral("A_") + e.name);
            ASSERT_NE(a, nullptr) << e.name.toStdString();
            EXPECT_NE(a->parent()->objectName(), QStringLiteral("M_Layouts e impressões")) << e.name.toStdString();
        }
}

TEST_F(HostWindows, BillingWindowFillsTheLoadContextTheNotesWindowReads)
{
    Recorder rec;
    host::bindHostFrame(host_->sessionHandle());
    host::BillingWindow billing(1);
    // Company 1 has loads 1, 2, 8 (the traceability demo's), 30 (the reader list's) and 34 (the trade
    // bills' dealer load); load 3 is company 2's.
    QList<int> cargas;
    for (int i = 0; i < billing.CB_Romaneio->count(); ++i)
        cargas << billing.CB_Romaneio->itemData(i).toInt();
    EXPECT_EQ(cargas, (QList<int>{1, 2, 8, 30, 34}));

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
    // Starting again with no user typed: the session's own user, not the one typed before
    // (a user the demo does not know sees no company's rows).
    host_->choose(1, QString(), 1);
    host_->writeHandOver();
    EXPECT_EQ(handOver(*host_, "DEFAULT COMPANY"), "1");
    EXPECT_EQ(handOver(*host_, "USER NAME"), "TALVO");
    EXPECT_EQ(handOver(*host_, "LANGUAGE"), "1");
}

// The start dialog offers the database's users and names the one chosen; an unknown user
// is warned of before the host takes him.
TEST_F(HostWindows, TheStartDialogOffersTheDatabasesUsers)
{
    Recorder rec;
    host::StartDialog start(*host_);
    QStringList usuarios;
    for (int i = 0; i < start.CB_Usuario->count(); ++i)
        usuarios << start.CB_Usuario->itemText(i);
    EXPECT_EQ(usuarios, (QStringList{"DEMO", "TALVO"}));
    auto* ok = start.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok);
    const struct {
        const char* digitado;
        const char* nome;
        QStringList respostas;
        bool entra;
        const char* usuario;
    } casos[] = {
        {"demo", "USUARIO DE DEMONSTRACAO", {}, true, "DEMO"},
        {"ana", "Usuário não cadastrado neste banco de dados.", {QStringLiteral("no")}, false, "DEMO"},
        {"ana", "Usuário não cadastrado neste banco de dados.", {QStringLiteral("yes")}, true, "ANA"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.digitado);
        rec.messages.clear();
        start.setResult(QDialog::Rejected);
        start.E_Usuario->setText(QString::fromLatin1(c.digitado));
        EXPECT_EQ(start.L_Usuario->text(), QString::fromUtf8(c.nome));
        rec.dialogs.scriptAnswers(c.respostas);
        ok->click();
        EXPECT_EQ(start.result() == QDialog::Accepted, c.entra);
        EXPECT_EQ(host_->options().user, QString::fromLatin1(c.usuario));
        EXPECT_EQ(rec.messages.size(), c.respostas.size()) << rec.messages.join(u'\n').toStdString();
    }
    host_->choose(1, QString(), 1);
}

// The demo's sale products go into a stand-alone note by hand: their materials are enabled for
// invoicing, the fuel product's (the diesel's material) too.
TEST_F(HostWindows, TheDemosSaleProductsGoIntoAStandAloneNote)
{
    Recorder rec;
    host_->writeHandOver();
    std::unique_ptr<QWidget> janela(
        host::createBusinessWindow(QStringLiteral("TF_Nota_Avulsa_Detalhe_Item.Produto"), host_->connection()));
    ASSERT_NE(janela, nullptr);
    auto* item = janela->findChild<standalone_invoice::TF_Nota_Avulsa_Detalhe_Item*>();
    ASSERT_NE(item, nullptr);
    const QString recusa = QStringLiteral("Este produto / material não está habilitado para faturamento. Por favor "
                                          "verificar no cadastro correspondente!");
    const struct {
        const char* produto;
        bool aceito;
    } casos[] = {
        {"1001", true}, {"1002", true}, {"1003", true}, {"1004", true}, {"1102", true},
        {"2001", true}, {"1301", true}, {"1302", true}, {"3101", true}, {"6301", true},
        {"6302", true}, {"9001", true}, {"9201", true}, {"9301", true}, {"4001", true},
    };
    for (const auto& c : casos) {
        rec.messages.clear();
        item->MainTable->FieldByName(QStringLiteral("CODIGO_PRODUTO"))->SetValue(QString::fromLatin1(c.produto));
        bool aceito = false;
        EXPECT_TRUE(ui::guarded([&] { aceito = item->ValidaProdutoServico(); })) << c.produto;
        EXPECT_EQ(aceito, c.aceito) << c.produto;
        EXPECT_EQ(rec.messages.join(u'\n').toStdString(),
                  c.aceito ? std::string() : "message: error box \"Erro\": \"" + recusa.toStdString() + "\" ([OK])")
            << c.produto;
    }
    item->MainTable->Cancel();
    janela.reset();
    host::releaseBusinessWindows();
}

namespace {

// A form as a kind-A routine sees one: fields, a print query, a print component.
class FormaTeste : public plugin::PrintForm {
public:
    FormaTeste()
    {
        notas.SetDatabase(&frame::Data_Base());
        notas.SQL().setLines({QStringLiteral("select nota_saida from talvo_mat.nota_saida"),
                              QStringLiteral(" where sequencial_romaneio = 1 order by nota_saida")});
        rd.setObjectName(QStringLiteral("RDprint"));
    }
    QString formName() const override { return QStringLiteral("F_Nota_Faturada"); }
    QVariant field(const QString& name) const override { return campos.value(name); }
    bool setField(const QString& name, const QVariant& value) override
    {
        if (!campos.contains(name))
            return false;
        campos[name] = value;
        return true;
    }
    db::Query* query(const QString& name) const override
    {
        return name == QStringLiteral("Q_Imprime_Nota") ? &notas : nullptr;
    }
    textprint::TRDprint* printer(const QString& name) const override
    {
        return name == QStringLiteral("RDprint") ? &rd : nullptr;
    }

    QVariantMap campos{{QStringLiteral("numero_nota_inicial"), 501}};
    mutable db::Query notas;
    mutable textprint::TRDprint rd;
};

plugin::PluginLibrary& bibliotecaTeste()
{
    static plugin::PluginLibrary lib(test::buildDir() + "/tests/libtest_print_plugin.so");
    return lib;
}

} // namespace

TEST_F(HostWindows, PrintsOfEveryKindCrossWithTheirArguments)
{
    Recorder rec;
    host_->writeHandOver();
    host::bindHostFrame(host_->sessionHandle());
    auto& lib = bibliotecaTeste();

    // Kind A: the routine reads the form through its interface only, prints from its
    // query on its component and moves its form number on.
    {
        textprint::CaptureSink sink;
        textprint::ScopedPrintSink scoped(sink);
        FormaTeste forma;
        host::PrintArguments args;
        args.form = &forma;
        EXPECT_EQ(host::callPrint(lib, "ex_impressao_nota_saida_teste", args), QString());
        EXPECT_EQ(sink.lines().mid(0, 7), (QStringList{"F_Nota_Faturada", "501 1001", "502 1002", "503 1003",
                                                       "504 1004", "505 1005", ""}));
        EXPECT_EQ(forma.field(QStringLiteral("numero_nota_inicial")).toInt(), 506);
    }
    // Kinds B and C with the host's own arguments for load 1: its owner and component,
    // and the open titles of the load's notes (titles of other loads and the settled
    // 100101 and 100201 left out).
    {
        textprint::CaptureSink sink;
        textprint::ScopedPrintSink scoped(sink);
        host::HostPrintSources sources(1, false);
        EXPECT_EQ(host::callPrint(lib, "ex_impressao_nota_avulsa_teste", sources.arguments()), QString());
        EXPECT_EQ(host::callPrint(lib, "ex_imprime_boletos_teste", sources.arguments()), QString());
        ASSERT_EQ(sink.deliveries.size(), 2u);
        EXPECT_EQ(sink.lines(0).value(0), "F_Host");
        EXPECT_EQ(sink.lines(1).mid(0, 5),
                  (QStringList{"100102", "100501", "100502", "100503", ""}));
    }
    EXPECT_EQ(rec.errors, QStringList());

    // What the host refuses to call, whole.
    const struct {
        const char* entry;
        const char* reason;
    } recusas[] = {
        {"ex_impressao_nota_saida_teste",
         "ex_impressao_nota_saida_teste imprime a partir de um formulário, e nenhum está aberto."},
        {"ex_impressao_nota_avulsa_teste",
         "ex_impressao_nota_avulsa_teste precisa da janela e do componente de impressão."},
        {"ex_imprime_boletos_teste",
         "ex_imprime_boletos_teste precisa da consulta de boletos e do componente de impressão."},
        {"DBSync", "DBSync não é um ponto de entrada de impressão."},
    };
    for (const auto& r : recusas)
        EXPECT_EQ(host::callPrint(lib, r.entry, host::PrintArguments{}), QString::fromUtf8(r.reason)) << r.entry;
}

// The host's document window over the demo note that waits to be sent, against the fake
// manager: the note leaves through the manager's conversion and schema check authorised.
TEST_F(HostWindows, TheDocumentWindowSendsTheDemoNoteThroughTheManager)
{
    Recorder rec;
    test::FakeEdocManager manager;
    oracle::Connection& c = *host_->connection();
    c.execute("UPDATE talvo_nfe.parametros SET edoc_porta = '" + std::to_string(manager.porta()) + "' WHERE codigo_empresa = 1");
    const auto situacao = [&] {
        auto st = c.prepare("SELECT situacao FROM talvo_nfe.nota_fiscal WHERE id_nota_fiscal = 3001");
        return st->step() ? st->value(0).toString() : QString();
    };
    EXPECT_EQ(situacao(), QStringLiteral("D"));
    host_->writeHandOver();
    std::unique_ptr<QWidget> janela(host::createBusinessWindow(QStringLiteral("TF_eDoc"), host_->connection()));
    ASSERT_NE(janela, nullptr);
    janela->show();
    QApplication::processEvents();
    auto* envia = janela->findChild<QPushButton*>(QStringLiteral("btnEnvia"));
    ASSERT_NE(envia, nullptr);
    envia->click();
    QApplication::processEvents();
    EXPECT_EQ(situacao(), QStringLiteral("A"));
    const test::DocumentoManager d = manager.documento(QStringLiteral("50261212345678000195550010000030011000030015"));
    EXPECT_EQ(d.situacao, QStringLiteral("AUTORIZADA"));
    EXPECT_EQ(d.falhaEsquema, QString());
    EXPECT_EQ(rec.errors, QStringList());
    janela.reset();
    host::releaseBusinessWindows();
    // The other cases see the demo as it was.
    c.execute("UPDATE talvo_nfe.nota_fiscal SET situacao = 'D', numero_protocolo = NULL, data_autorizacao = NULL, "
              "arquivo_nfe = NULL, usuario_transmissao = NULL WHERE id_nota_fiscal = 3001");
    c.execute("UPDATE talvo_nfe.parametros SET edoc_porta = '8099' WHERE codigo_empresa = 1");
}

// The host's native document window over its demo notes: each button reaches its
// family's operation (here, where no kit is installed beside the test program, the send
// stops at the access key and the query at the kit's state; the cancellation opens its
// dialog), not a silent return.
TEST_F(HostWindows, TheNativeWindowsButtonsReachTheirFamilies)
{
    Recorder rec;
    QStringList modais;
    rec.dialogs.onModal = [&](QWidget& w) { modais << w.objectName(); };
    host_->writeHandOver();
    std::unique_ptr<QWidget> janela(host::createBusinessWindow(QStringLiteral("TF_eDoc_Nativo"), host_->connection()));
    ASSERT_NE(janela, nullptr);
    janela->show();
    QApplication::processEvents();
    auto* nativa = dynamic_cast<edoc::TF_eDoc_Nativo*>(janela.get());
    ASSERT_NE(nativa, nullptr);
    const struct {
        const char* botao;
        int nota;
        const char* log;
        QStringList modais;
    } casos[] = {
        {"btnEnvia", 8501, "Montando lote de envio NFe...\n\nAtenção! A Chave de acesso não foi gerada corretamente!", {}},
        {"btnResolve", 602, "Consultando NFe ...\nUF do componente NF-e não informada.", {}},
        {"btnCancela", 600, "", {QStringLiteral("F_eDocCancelamento")}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.botao);
        nativa->gerenciarNFe(c.nota);
        QApplication::processEvents();
        nativa->RichProgresso->clear();
        modais.clear();
        rec.dialogs.scriptAnswers({QStringLiteral("yes")});
        auto* b = janela->findChild<QPushButton*>(QString::fromLatin1(c.botao));
        ASSERT_NE(b, nullptr);
        b->click();
        QApplication::processEvents();
        EXPECT_EQ(nativa->RichProgresso->toPlainText(), QString::fromUtf8(c.log));
        EXPECT_EQ(modais, c.modais) << rec.messages.join(u'\n').toStdString();
        rec.messages.clear();
    }
    EXPECT_EQ(rec.errors, QStringList());
    janela.reset();
    host::releaseBusinessWindows();
}

// Certificados in the host's own document windows: the button is offered for the NF-e of a
// stand-alone note, whichever origin letter its row keeps ("A" on company 2's native notes,
// "NS" on company 1's), and each note it is run for opens the certificate window with that
// note's number and company.
TEST_F(HostWindows, CertificadosOpensTheCertificateWindowOfEachNote)
{
    Recorder rec;
    QStringList certificados;
    rec.dialogs.onModal = [&](QWidget& w) {
        auto* forma = dynamic_cast<plugin::PrintForm*>(&w);
        certificados << w.objectName() + QLatin1Char(' ')
                            + (forma ? forma->field(QStringLiteral("NOTA_SAIDA")).toString() + QLatin1Char(' ')
                                           + forma->field(QStringLiteral("Q_NFeSelecionada.NOME_EMPRESA")).toString()
                                     : QStringLiteral("(sem formulário)"));
    };
    host_->writeHandOver();
    std::unique_ptr<QWidget> nativa(host::createBusinessWindow(QStringLiteral("TF_eDoc_Nativo"), host_->connection()));
    ASSERT_NE(nativa, nullptr);
    nativa->show();
    QApplication::processEvents();
    auto* botao = nativa->findChild<QPushButton*>(QStringLiteral("BtnCertificados"));
    ASSERT_NE(botao, nullptr);
    EXPECT_TRUE(botao->isVisibleTo(nativa.get()));
    botao->click();
    QApplication::processEvents();
    // NF-e 600 has no outgoing note of its own
    EXPECT_EQ(certificados, QStringList{QStringLiteral("F_Rel_Nota_Avulsa_Certificado_Inspecao 0 SERRA AZUL AGROPECUARIA LTDA")});
    nativa.reset();

    const struct {
        int nota;
        bool oferecido;
    } casos[] = {{102, true}, {101, false}, {3110, false}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nota);
        edoc::TF_eDoc gerenciador;
        // 102: stand-alone note 1104, authorised; 101: note 1103 in typing; 3110: an invoiced note
        gerenciador.prepararGerenciarNFe(c.nota);
        gerenciador.FormShow(&gerenciador);
        EXPECT_EQ(gerenciador.BtnCertificados->isVisibleTo(&gerenciador), c.oferecido);
    }
    // Two notes: a window each, neither for another note.
    certificados.clear();
    for (int nota : {101, 102})
        edoc::criarCertificadoInspecao(nullptr, nota)->ExecutaDialogoImpressao();
    EXPECT_EQ(certificados, (QStringList{QStringLiteral("F_Rel_Nota_Avulsa_Certificado_Inspecao 1103 FRIGORIFICO SERRA AZUL LTDA"),
                                         QStringLiteral("F_Rel_Nota_Avulsa_Certificado_Inspecao 1104 FRIGORIFICO SERRA AZUL LTDA")}));
    EXPECT_EQ(rec.errors, QStringList());
    host::releaseBusinessWindows();
}

// The invoiced-notes window of the host prints its notes and their slips through the
// routines the configuration and the bank name, found among the plug-ins the host
// loaded (the host has no print exports of its own).
TEST_F(HostWindows, TheInvoicedNotesWindowPrintsThroughTheLoadedPlugins)
{
    Recorder rec;
    // As the host program does at its start, on the demo's first company and its user.
    finance::RegistraJanelaBoletos();
    host_->choose(1, QStringLiteral("TALVO"), 1);
    auto principal = std::make_unique<host::MainWindow>(*host_);
    const host::CatalogEntry* faturamento = nullptr;
    for (const auto& e : principal->catalog())
        if (e.name == QLatin1String("F_Faturamento"))
            faturamento = &e;
    ASSERT_NE(faturamento, nullptr);
    std::unique_ptr<QWidget> billingW(principal->open(*faturamento));
    auto* billing = qobject_cast<host::BillingWindow*>(billingW.get());
    ASSERT_NE(billing, nullptr);
    // The clerk picks load 1 (from another one: the choice is what fills the context).
    billing->CB_Romaneio->setCurrentIndex(billing->CB_Romaneio->findData(2));
    billing->CB_Romaneio->setCurrentIndex(billing->CB_Romaneio->findData(1));
    std::unique_ptr<QWidget> janela(billing->abre(QStringLiteral("TF_Nota_Faturada")));
    auto* notas = qobject_cast<invoicing::TF_Nota_Faturada*>(janela.get());
    ASSERT_NE(notas, nullptr);
    QApplication::processEvents();
    const QString recusaNota = QStringLiteral("Não foi possível executar a impressão da(s) nota(s)!");
    const QString recusaBoleto = QStringLiteral("Não foi possível executar a impressão de boletos do banco");
    const auto recusada = [&](const QString& texto) {
        for (const QString& m : rec.messages)
            if (m.contains(texto))
                return true;
        return false;
    };

    // "Nota Fiscal" on the load's first note: the configured form routine prints it.
    {
        notas->Q_Nota_Fiscal->First();
        notas->DBGrid1->SelectedRows().SetCurrentRowSelected(true);
        textprint::CaptureSink sink;
        textprint::ScopedPrintSink scoped(sink);
        notas->b_imprime_nota->click();
        QApplication::processEvents();
        EXPECT_FALSE(recusada(recusaNota)) << rec.messages.join(u'\n').toStdString();
        EXPECT_EQ(sink.deliveries.size(), 1u) << rec.messages.join(u'\n').toStdString();
    }
    // "Boleto": the slip dialog over the load's notes, the first one chosen, slip 1 typed
    // twice; its bank's routine prints the slips.
    {
        rec.messages.clear();
        textprint::CaptureSink sink;
        textprint::ScopedPrintSink scoped(sink);
        rec.dialogs.onModal = [&](QWidget& w) {
            auto* dialogo = qobject_cast<finance::TF_Nota_Faturada_Detalhe_Impressao*>(&w);
            if (!dialogo)
                return;
            dialogo->Q_Nota->First();
            dialogo->DBGrid1->SelectedRows().SetCurrentRowSelected(true);
            dialogo->boleto_1->setText(QStringLiteral("1"));
            dialogo->boleto_2->setText(QStringLiteral("1"));
            dialogo->b_imprime->click();
        };
        notas->b_imprime_boleto->click();
        QApplication::processEvents();
        rec.dialogs.onModal = nullptr;
        EXPECT_FALSE(recusada(recusaBoleto)) << rec.messages.join(u'\n').toStdString();
        EXPECT_EQ(sink.deliveries.size(), 1u) << rec.messages.join(u'\n').toStdString();
    }
    EXPECT_EQ(rec.errors, QStringList());
    janela.reset();
    billingW.reset();
    principal.reset();
}

// A plant's stand-alone form from the main window prints the note the stand-alone list
// stands on; with no list open it says which note it takes, and prints nothing.
TEST_F(HostWindows, AStandaloneFormPrintsTheListsCurrentNote)
{
    Recorder rec;
    host_->choose(1, QStringLiteral("TALVO"), 1);
    auto principal = std::make_unique<host::MainWindow>(*host_);
    const host::CatalogEntry* dunavel = entryNamed(*principal, "ex_ImpressaoNotaAvulsaDunavel");
    const host::CatalogEntry* lista = entryNamed(*principal, "TF_Nota_Avulsa");
    ASSERT_NE(dunavel, nullptr);
    ASSERT_NE(lista, nullptr);
    // A stand-alone invoice's form, and patchmod_2's certificate of one.
    for (const char* nome : {"ex_ImpressaoNotaAvulsaDunavel", "ex_impressao_certificado_sanitario_tambora"}) {
        SCOPED_TRACE(nome);
        ASSERT_NE(entryNamed(*principal, nome), nullptr);
        textprint::CaptureSink sink;
        textprint::ScopedPrintSink scoped(sink);
        principal->open(*entryNamed(*principal, nome));
        QApplication::processEvents();
        EXPECT_EQ(sink.deliveries.size(), 0u);
        EXPECT_EQ(rec.messages.join(u'\n').toStdString(),
                  "message: warning box \"Talvo\": \"Abra a lista \"Nota Fiscal de Saída Manual\" e fique sobre a nota a "
                  "imprimir; a impressão usa a nota atual da lista.\" ([OK])");
        rec.messages.clear();
    }
    QWidget* janela = principal->open(*lista);
    ASSERT_NE(janela, nullptr);
    auto* notas = janela->findChild<db::Query*>(QStringLiteral("Q_Nota_Saida"));
    ASSERT_NE(notas, nullptr);
    ASSERT_TRUE(notas->Locate(QStringLiteral("SEQUENCIAL_NOTA_SAIDA"), 103));
    {
        textprint::CaptureSink sink;
        textprint::ScopedPrintSink scoped(sink);
        rec.dialogs.scriptAnswers({QStringLiteral("OK")});
        principal->open(*dunavel);
        QApplication::processEvents();
        ASSERT_EQ(sink.deliveries.size(), 1u) << rec.messages.join(u'\n').toStdString();
        const QString pagina = sink.lines(0).join(u'\n');
        EXPECT_TRUE(pagina.contains(QStringLiteral("001103"))) << pagina.toStdString();
        EXPECT_TRUE(pagina.contains(QStringLiteral("1 - SUPERMERCADO BOM PRECO LTDA"))) << pagina.toStdString();
    }
    // The plug-in's list opened for the print goes again, hidden ones too; the clerk's stays.
    const auto listas = [] {
        QStringList l;
        QApplication::processEvents();
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->objectName() == QLatin1String("F_Nota_Avulsa"))
                l << (w->isVisible() ? QStringLiteral("shown") : QStringLiteral("hidden"));
        return l.join(u' ').toStdString();
    };
    EXPECT_EQ(listas(), "shown");
    // A second print, over another note, prints that note and leaves no list behind either.
    ASSERT_TRUE(notas->Locate(QStringLiteral("SEQUENCIAL_NOTA_SAIDA"), 101));
    {
        textprint::CaptureSink sink;
        textprint::ScopedPrintSink scoped(sink);
        rec.dialogs.scriptAnswers({QStringLiteral("OK")});
        principal->open(*dunavel);
        QApplication::processEvents();
        ASSERT_EQ(sink.deliveries.size(), 1u) << rec.messages.join(u'\n').toStdString();
        const QString pagina = sink.lines(0).join(u'\n');
        EXPECT_TRUE(pagina.contains(QStringLiteral("001101"))) << pagina.toStdString();
    }
    EXPECT_EQ(listas(), "shown");
    EXPECT_EQ(rec.errors, QStringList());
    janela->close();
    principal.reset();
}

// Company 1's two transfer notes to company 2, whose books the head office's database
// keeps (its link MASTER): the list's cancel command reads company 2's incoming notes
// through that link. Note 9121, already entered there, is refused and stays as it was;
// note 9122, not entered, is cancelled with its reason and its transfer undone.
TEST_F(HostWindows, AStandaloneTransferNoteIsCancelledUnlessTheHeadOfficeEnteredIt)
{
    Recorder rec;
    host_->choose(1, QStringLiteral("TALVO"), 1);
    oracle::Connection& c = *host_->connection();
    const auto valor = [&](const QString& sql) {
        auto st = c.prepare(sql.toStdString());
        return st->step() ? st->value(0).toString() : QStringLiteral("(no row)");
    };
    auto principal = std::make_unique<host::MainWindow>(*host_);
    const host::CatalogEntry* lista = entryNamed(*principal, "TF_Nota_Avulsa");
    ASSERT_NE(lista, nullptr);
    QWidget* janela = principal->open(*lista);
    ASSERT_NE(janela, nullptr);
    auto* notas = janela->findChild<db::Query*>(QStringLiteral("Q_Nota_Saida"));
    auto* cancela = janela->findChild<QAction*>(QStringLiteral("Cancela1"));
    ASSERT_NE(notas, nullptr);
    ASSERT_NE(cancela, nullptr);
    // Both were printed: the list shows them once the printed ones are asked for.
    janela->findChild<QCheckBox*>(QStringLiteral("CkbEmitidas"))->setChecked(true);
    janela->findChild<QAction*>(QStringLiteral("Localiza1"))->trigger();
    const QString motivo = QStringLiteral("DEPOSITO DE DESTINO ERRADO");
    const QString confirma = QStringLiteral("message: information box \"Informação\": \"Confirma o cancelamento da Nota de "
                                            "Saida!\" ([Yes] No)");
    const struct {
        int nota;
        QStringList mensagens;
        const char* depois; // situacao|reason|transfers
    } casos[] = {
        {9121,
         {confirma, QStringLiteral("message: error box \"Erro\": \"Não é possível cancelar a Nota de Saída porque já existe "
                                   "uma Nota de Entrada de mesmo número ligada à ela! \" ([OK])")},
         "I||1"},
        {9122, {confirma}, "C|DEPOSITO DE DESTINO ERRADO|0"},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.nota);
        rec.messages.clear();
        ASSERT_TRUE(notas->Locate(QStringLiteral("SEQUENCIAL_NOTA_SAIDA"), caso.nota));
        QStringList modais;
        rec.dialogs.onModal = [&](QWidget& w) {
            modais << w.objectName();
            if (auto* d = qobject_cast<standalone_invoice::TF_Nota_Avulsa_Cancela*>(&w)) {
                d->Edit1->setText(motivo);
                ui::guarded([&] { d->B_OKClick(d); });
            }
        };
        rec.dialogs.scriptAnswers({QStringLiteral("yes")});
        cancela->trigger();
        QApplication::processEvents();
        rec.dialogs.onModal = nullptr;
        EXPECT_EQ(modais, QStringList{QStringLiteral("F_Nota_Avulsa_Cancela")});
        QStringList mensagens;
        for (const QString& m : rec.messages)
            if (m.startsWith(QLatin1String("message: ")))
                mensagens << m;
        EXPECT_EQ(mensagens.join(u'\n').toStdString(), caso.mensagens.join(u'\n').toStdString());
        EXPECT_EQ(valor(QStringLiteral("SELECT situacao || '|' || observacoes_livros_fiscais || '|' || "
                                       "(SELECT COUNT(1) FROM talvo_mat.transferencia t "
                                       "WHERE t.sequencial_nota_saida = n.sequencial_nota_saida) "
                                       "FROM talvo_mat.nota_saida n WHERE sequencial_nota_saida = %1")
                            .arg(caso.nota))
                      .toStdString(),
                  caso.depois);
    }
    // The refusal came from the head office's database: this one holds no such entry.
    EXPECT_EQ(valor(QStringLiteral("SELECT COUNT(1) FROM talvo_mat.nota_entrada WHERE nota_entrada = 9121")).toStdString(), "0");
    EXPECT_EQ(valor(QStringLiteral("SELECT COUNT(1) FROM talvo_mat.nota_entrada@MASTER WHERE nota_entrada = 9121")).toStdString(),
              "1");
    EXPECT_EQ(rec.errors, QStringList());
    janela->close();
    principal.reset();
}

// patchmod's certificate or guide from the menus prints from the host's certificate
// window over the orders of the billing window's load (patchmod_2's take the stand-alone
// list's note, above).
TEST_F(HostWindows, ACertificateFromTheMenusPrintsFromTheCertificateWindow)
{
    Recorder rec;
    host_->choose(1, QStringLiteral("TALVO"), 1);
    auto principal = std::make_unique<host::MainWindow>(*host_);
    const host::CatalogEntry* monteiva = entryNamed(*principal, "ex_impressao_certificado_sanitario_monteiva");
    ASSERT_NE(monteiva, nullptr);
    textprint::CaptureSink sink;
    textprint::ScopedPrintSink scoped(sink);
    principal->open(*monteiva);
    QApplication::processEvents();
    EXPECT_EQ(rec.messages.join(u'\n').toStdString(), "");
    EXPECT_EQ(rec.errors, QStringList());
    ASSERT_EQ(sink.deliveries.size(), 1u);
    EXPECT_TRUE(sink.lines(0).join(u'\n').contains(QStringLiteral("SERRA AZUL"))) << sink.lines(0).join(u'\n').toStdString();
    principal.reset();
}

// The window list holds every window class the libraries' sources define (test programs'
// own classes left out), no class the sources do not have, and docs/host/windows.md is
// what the host writes from it.
TEST(HostWindowList, CoversEveryWindowClassOfTheSources)
{
    const QString raiz = QString::fromStdString(test::sourceDir());
    const QRegularExpression definicao(QStringLiteral("^\\s*class\\s+(TF_\\w+)\\b[^;]*$"),
                                       QRegularExpression::MultilineOption);
    std::set<QString> fontes;
    QDirIterator it(raiz, {QStringLiteral("*.h"), QStringLiteral("*.cpp")}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString arquivo = it.next();
        const QString relativo = QDir(raiz).relativeFilePath(arquivo);
        if (relativo.startsWith(QLatin1String("tests/")) || relativo.startsWith(QLatin1String("build"))
            || relativo.startsWith(QLatin1Char('.')))
            continue;
        QFile f(arquivo);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << arquivo.toStdString();
        const QString texto = QString::fromUtf8(f.readAll());
        for (auto m = definicao.globalMatch(texto); m.hasNext();)
            fontes.insert(m.next().captured(1));
    }
    ASSERT_FALSE(fontes.empty());
    std::set<QString> lista;
    for (const auto& w : host::windowList())
        EXPECT_TRUE(lista.insert(QString::fromLatin1(w.className)).second) << w.className;
    QStringList faltam, sobram;
    for (const QString& c : fontes)
        if (!lista.count(c))
            faltam << c;
    for (const QString& c : lista)
        if (!fontes.count(c))
            sobram << c;
    EXPECT_EQ(faltam.join(u' ').toStdString(), "");
    EXPECT_EQ(sobram.join(u' ').toStdString(), "");

    QFile doc(raiz + QStringLiteral("/docs/host/windows.md"));
    ASSERT_TRUE(doc.open(QIODevice::ReadOnly));
    EXPECT_EQ(QString::fromUtf8(doc.readAll()).toStdString(), host::windowListMarkdown().toStdString())
        << "run talvo-host windows --out docs/host/windows.md";
}

// Every class of the list that show names opens over the demo under that name, without an
// error, and the window shown is of that class (or, for a base, of a class derived from it).
TEST_F(HostWindows, ShowOpensEveryListedWindowOverTheDemo)
{
    Recorder rec;
    host_->writeHandOver();
    for (const auto& w : host::windowList()) {
        const QString show = QString::fromLatin1(w.show);
        if (show.isEmpty())
            continue;
        SCOPED_TRACE(std::string(w.className) + " as " + w.show);
        rec.errors.clear();
        std::unique_ptr<QWidget> janela(host::createBusinessWindow(show, host_->connection()));
        ASSERT_NE(janela, nullptr);
        janela->show();
        QApplication::processEvents();
        EXPECT_TRUE(host::holdsClass(*janela, QString::fromLatin1(w.className)));
        EXPECT_EQ(rec.errors, QStringList());
        // hidden before it goes, so the focus leaves its fields while the window stands
        janela->hide();
        QApplication::processEvents();
        janela.reset();
        QApplication::processEvents();
    }
    EXPECT_EQ(rec.messages.join(u'|').toStdString(), "");
    host::releaseBusinessWindows();
}

// The receipt's payment date, for the layouts printed on one, is the last payment of the
// title in front (8202, paid in two parts, the last three days ago): the demo's settlement
// types that pay titles are there when its payments are read.
TEST_F(HostWindows, TheReceiptAsksForTheLastPaymentDateOfTheDemoTitle)
{
    Recorder rec;
    host_->writeHandOver();
    std::unique_ptr<QWidget> janela(
        host::createBusinessWindow(QStringLiteral("TF_Titulo_Pagar_DataPagamento"), host_->connection()));
    ASSERT_NE(janela, nullptr);
    auto* data = janela->findChild<QLineEdit*>(QStringLiteral("data_pagamento"));
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(data->text().toStdString(), QDate::currentDate().addDays(-3).toString(QStringLiteral("dd/MM/yyyy")).toStdString());
    EXPECT_EQ(rec.errors, QStringList());
    janela.reset();
    QApplication::processEvents();
    host::releaseBusinessWindows();
}

// The payment modality of title 17 paid through Banco do Brasil by credit in account: the
// favoured's bank beside its name is the one the row stores, a Banco do Brasil account as
// that form of payment takes.
TEST_F(HostWindows, TheModalityEditorNamesTheFavouredsBankItShows)
{
    Recorder rec;
    host_->writeHandOver();
    std::unique_ptr<QWidget> janela(
        host::createBusinessWindow(QStringLiteral("TF_Titulo_Pagar_Detalhe_Modalidade"), host_->connection()));
    ASSERT_NE(janela, nullptr);
    janela->show();
    QApplication::processEvents();
    auto* banco = janela->findChild<QLineEdit*>(QStringLiteral("dbeCodBancoForn"));
    auto* nome = janela->findChild<QWidget*>(QStringLiteral("dbtBancoCredito_TabBrasil"));
    ASSERT_NE(banco, nullptr);
    ASSERT_NE(nome, nullptr);
    auto st = host_->connection()->prepare(
        "select codigo_banco_fornecedor, (select nome from talvo_fin.banco b where b.codigo_banco = m.codigo_banco_fornecedor)"
        " from talvo_fin.titulo_pagar_modalidade m where id_titulo_pagar_modalidade = 2");
    ASSERT_TRUE(st->step());
    EXPECT_EQ(QStringLiteral("%1 %2").arg(banco->text(), nome->property("text").toString()).toStdString(),
              QStringLiteral("%1 %2").arg(st->value(0).toString(), st->value(1).toString()).toStdString());
    EXPECT_EQ(banco->text().toStdString(), "1");
    EXPECT_EQ(rec.errors, QStringList());
    janela->hide();
    QApplication::processEvents();
    janela.reset();
    QApplication::processEvents();
    host::releaseBusinessWindows();
}

// A report layout is no window of its own: the print of the window that makes it shows it in
// the modal preview, as the window list says of the listings (the bank list's "Imprime").
TEST_F(HostWindows, AListingShowsInThePreviewOfItsListsPrint)
{
    Recorder rec;
    host_->writeHandOver();
    std::unique_ptr<QWidget> lista(host::createBusinessWindow(QStringLiteral("TF_Banco"), host_->connection()));
    ASSERT_NE(lista, nullptr);
    lista->show();
    QApplication::processEvents();
    QStringList previas;
    rec.dialogs.onModal = [&](QWidget& modal) {
        if (auto* previa = qobject_cast<framework::TF_Preview*>(&modal))
            previas << QStringLiteral("%1 %2").arg(previa->windowTitle()).arg(previa->ppViewer1->PageCount());
    };
    auto* imprime = lista->findChild<QAbstractButton*>(QStringLiteral("B_Print"));
    ASSERT_NE(imprime, nullptr);
    imprime->click();
    QApplication::processEvents();
    rec.dialogs.onModal = nullptr;
    EXPECT_EQ(previas.size(), 1);
    EXPECT_TRUE(!previas.isEmpty() && !previas[0].endsWith(QStringLiteral(" 0"))) << previas.join(u'|').toStdString();
    EXPECT_EQ(rec.errors, QStringList());
    lista->hide();
    QApplication::processEvents();
    lista.reset();
    QApplication::processEvents();
}

// The dialogs show opens directly stand over the demo row their opener gives them: the
// row an editor edits, the number a box offers, the rows a list holds.
TEST_F(HostWindows, ShowOpensTheInvoicingDialogsOverTheirDemoRow)
{
    Recorder rec;
    host_->writeHandOver();
    const auto linha = [](QWidget& w, const char* campo) {
        auto* editor = dynamic_cast<framework::DetailGridBase*>(&w);
        if (!editor || !editor->MainTable)
            return QStringLiteral("(no editor)");
        const char* estado = editor->MainTable->State() == db::dsEdit ? "edit" : "browse";
        return QString::fromLatin1(estado) + u' ' + editor->MainTable->FieldByName(QString::fromLatin1(campo))->AsString();
    };
    const struct {
        const char* nome;
        std::function<QString(QWidget&)> mostra;
        const char* esperado;
    } casos[] = {
        {"TF_Nota_Faturada_Volumes", [&](QWidget& w) { return linha(w, "NOTA_SAIDA"); }, "edit 1002"},
        {"TF_Numero_Nota", [](QWidget& w) { return dynamic_cast<invoicing::TF_Numero_Nota&>(w).CurrencyEdit1->text(); },
         "84611"},
        {"TF_Faturamento_Mensagem",
         [](QWidget& w) {
             auto& m = dynamic_cast<invoicing::TF_Faturamento_Mensagem&>(w);
             return m.Label1->text() + u'|' + m.Label2->text();
         },
         "O Valor do Pedido 2 (R$ 12.244,43) não confere |com o valor do Título (R$ 14.020,43)! Deseja continuar?"},
        {"TF_Receituarios",
         [](QWidget& w) {
             auto* q = dynamic_cast<invoicing::TF_Receituarios&>(w).Q_ReceituarioB;
             return q->FieldByName(QStringLiteral("NOTA_SAIDA"))->AsString() + u'|' + q->FieldByName(QStringLiteral("PRODUTO"))->AsString()
                 + u'|' + QString::number(q->RecordCount());
         },
         "Nota Fiscal Nr. 501|     3101 - HERBICIDA GLIFOSATO 20L|1"},
        {"TF_Frete_CTRC_Nota", [&](QWidget& w) { return linha(w, "NUMERO_DOCUMENTO"); }, "edit 1001"},
        {"TF_DevolucaoExportacaoProdutosManual",
         [](QWidget& w) {
             auto& m = dynamic_cast<invoicing::TF_DevolucaoExportacaoProdutosManual&>(w);
             return m.EditPedido->text() + u'|' + QString::number(m.Q_Item_Pedido->RecordCount());
         },
         "9102|2"},
        {"TF_Nota_Avulsa_Cancela",
         [](QWidget& w) {
             return QString::number(dynamic_cast<standalone_invoice::TF_Nota_Avulsa_Cancela&>(w).sequencial_nota_saida);
         },
         "101"},
        {"TF_Nota_Avulsa_Detalhe_Container", [&](QWidget& w) { return linha(w, "NUMERO_CONTAINER"); }, "edit MSKU 482913-7"},
        {"TF_Nota_Avulsa_Detalhe_Tributacao", [&](QWidget& w) { return linha(w, "IMPOSTO_DEBITADO"); }, "edit 535,5"},
        {"TF_Nota_Avulsa_Detalhe_item_exportacao", [&](QWidget& w) { return linha(w, "NUMERO_RE"); }, "edit 250012345001"},
        {"TF_NotaAvulsaDetalheItemExportacaoRemessa", [&](QWidget& w) { return linha(w, "NOTA_SAIDA"); }, "edit 1140"},
        {"TF_NFe_Msg",
         [](QWidget& w) { return QString::number(dynamic_cast<edoc::TF_NFe_Msg&>(w).grid->rowCount()); }, "5"},
        {"TF_eDocSetaChaveNFSe",
         [](QWidget& w) { return dynamic_cast<edoc::TF_eDocSetaChaveNFSe&>(w).edNFSe->text(); }, "21"},
        {"TF_eDocValidaNumeroNota",
         [](QWidget& w) { return QString::number(dynamic_cast<edoc::TF_eDocValidaNumeroNota&>(w).v_numero_nota); }, "13400"},
        {"TF_Preview",
         [](QWidget& w) { return QString::number(dynamic_cast<framework::TF_Preview&>(w).ppViewer1->PageCount()); }, "1"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        rec.errors.clear();
        std::unique_ptr<QWidget> janela(host::createBusinessWindow(QString::fromLatin1(c.nome), host_->connection()));
        ASSERT_NE(janela, nullptr);
        janela->show();
        QApplication::processEvents();
        EXPECT_EQ(c.mostra(*janela).toStdString(), c.esperado);
        EXPECT_EQ(rec.errors, QStringList());
        janela->hide();
        QApplication::processEvents();
        janela.reset();
        QApplication::processEvents();
    }
    EXPECT_EQ(rec.messages.join(u'|').toStdString(), "");
    host::releaseBusinessWindows();
}

// A main window opened after the host's frame was released and a plug-in took the session's
// hand-over rows: its windows still reach the database (the point of sale opens its own
// connection from the frame's parameters).
TEST_F(HostWindows, WindowsOpenAgainAfterThePluginsTookTheHandOver)
{
    Recorder rec;
    for (int vez = 0; vez < 2; ++vez) {
        SCOPED_TRACE(vez);
        auto window = std::make_unique<host::MainWindow>(*host_);
        const host::CatalogEntry* entrada = nullptr;
        for (const auto& e : window->catalog())
            if (e.name == QLatin1String("TF_PontoVenda_NFCe"))
                entrada = &e;
        ASSERT_NE(entrada, nullptr);
        QWidget* aberta = window->open(*entrada);
        QApplication::processEvents();
        EXPECT_NE(aberta, nullptr);
        window.reset();
        host::releaseBusinessWindows();
        host_->load(QStringLiteral("patchmod_2"));
        host_->unloadAll();
    }
    EXPECT_EQ(rec.errors, QStringList());
    EXPECT_EQ(rec.messages.join(u'|').toStdString(), "");
}

// The invoice-maintenance list as a clerk first sees it over a fresh demo: both dates today,
// the situation boxes unticked until she ticks the ones she wants, the grid filled on the
// first search. Today's emitted and cancelled notes are there; an earlier note is not.
TEST_F(HostWindows, TheInvoiceListFindsTodaysNotesOnTheFirstSearch)
{
    Recorder rec;
    auto window = std::make_unique<host::MainWindow>(*host_);
    const host::CatalogEntry* entrada = nullptr;
    for (const auto& e : window->catalog())
        if (e.name == QLatin1String("Ex_F_NotasFiscais"))
            entrada = &e;
    ASSERT_NE(entrada, nullptr);
    QWidget* lista = window->open(*entrada);
    QApplication::processEvents();
    ASSERT_NE(lista, nullptr);
    auto* grade = lista->findChild<QAbstractItemView*>(QStringLiteral("cxDBTNotas"));
    ASSERT_NE(grade, nullptr);
    EXPECT_EQ(grade->model()->rowCount(), 0);
    const QDate hoje = QDate::currentDate();
    for (const char* nome : {"VuvoduDateTimeEdit1", "VuvoduDateTimeEdit2"}) {
        auto* data = lista->findChild<QDateEdit*>(QLatin1String(nome));
        ASSERT_NE(data, nullptr);
        EXPECT_EQ(data->date(), hoje);
    }
    const struct {
        const char* caixa;
        QStringList documentos;
    } casos[] = {
        {"CkbEmitidas", {"9701"}},
        {"CkbCanceladas", {"9702"}},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.caixa);
        for (auto* c : lista->findChildren<QCheckBox*>())
            if (c->objectName().startsWith(QLatin1String("Ckb")))
                c->setChecked(c->objectName() == QLatin1String(caso.caixa));
        auto* localiza = lista->findChild<QAbstractButton*>(QStringLiteral("B_Localiza"));
        ASSERT_NE(localiza, nullptr);
        localiza->click();
        QApplication::processEvents();
        auto* modelo = grade->model();
        int coluna = -1;
        for (int c = 0; c < modelo->columnCount(); ++c)
            if (modelo->headerData(c, Qt::Horizontal).toString() == QLatin1String("Documento"))
                coluna = c;
        ASSERT_GE(coluna, 0);
        QStringList documentos;
        for (int r = 0; r < modelo->rowCount(); ++r)
            documentos << modelo->index(r, coluna).data().toString().remove(QLatin1Char('.'));
        EXPECT_EQ(documentos, caso.documentos);
    }
    EXPECT_EQ(rec.errors, QStringList());
    EXPECT_EQ(rec.messages, QStringList());
    lista->close();
    QApplication::processEvents();
    window.reset();
    host_->unloadAll();
}

// Notas de Devolução over the demo: the returns' value is money as the other lists show it,
// and the forms are offered by their plant and document, each calling its own export.
TEST_F(HostWindows, TheReturnNotesShowTheirValueAsMoneyAndTheFormsByName)
{
    Recorder rec;
    auto window = std::make_unique<host::MainWindow>(*host_);
    auto janela = std::make_unique<host::ReturnNotesWindow>(1);
    janela->setLibrary(&host_->load(QStringLiteral("patchmod_2")));
    const auto vistas = janela->findChildren<QAbstractItemView*>(QStringLiteral("DBGrid1"));
    ASSERT_FALSE(vistas.isEmpty());
    auto* modelo = vistas.first()->model();
    int nota = -1, valor = -1;
    for (int c = 0; c < modelo->columnCount(); ++c) {
        if (modelo->headerData(c, Qt::Horizontal).toString() == QLatin1String("Nota"))
            nota = c;
        if (modelo->headerData(c, Qt::Horizontal).toString() == QLatin1String("Valor"))
            valor = c;
    }
    ASSERT_GE(nota, 0);
    ASSERT_GE(valor, 0);
    QString valor3001;
    for (int r = 0; r < modelo->rowCount(); ++r)
        if (modelo->index(r, nota).data().toString() == QLatin1String("3001"))
            valor3001 = modelo->index(r, valor).data().toString();
    EXPECT_EQ(valor3001, QStringLiteral("1.200,00"));
    const struct {
        const char* entrada;
        const char* legenda;
    } formas[] = {
        {"ex_impressao_nota_devolucao_tremoraduo", "Tremoraduo - Nota de devolução"},
        {"ex_ImpressaoNotaDevolucaoPintavo", "Pintavo - Nota de devolução"},
        {"ex_impressao_nota_devolucao_quebral", "Quebral - Nota de devolução"},
    };
    for (const auto& f : formas) {
        SCOPED_TRACE(f.entrada);
        const int i = janela->CB_Layout->findData(QString::fromLatin1(f.entrada));
        ASSERT_GE(i, 0);
        EXPECT_EQ(janela->CB_Layout->itemText(i), QString::fromUtf8(f.legenda));
    }
    for (int i = 0; i < janela->CB_Layout->count(); ++i)
        EXPECT_FALSE(janela->CB_Layout->itemText(i).startsWith(QLatin1String("ex_"), Qt::CaseInsensitive))
            << janela->CB_Layout->itemText(i).toStdString();
    EXPECT_EQ(rec.errors, QStringList());
    janela.reset();
    window.reset();
    host_->unloadAll();
}

// The demo's own services: the host starts the fake manager program over its database, which
// points the manager parameters at itself; the document window then sends the demo note
// through it. Without the program the host says where it looked.
TEST_F(HostWindows, TheDemoServicesLetTheDocumentWindowSendTheDemoNote)
{
    Recorder rec;
    oracle::Connection& c = *host_->connection();
    const auto valor = [&](const char* sql) {
        auto st = c.prepare(sql);
        return st->step() ? st->value(0).toString() : QString();
    };
    QString erro;
    EXPECT_EQ(host::DemoServices::start(QStringLiteral("/nonexistent"), host_->databaseFile(), erro), nullptr);
    EXPECT_EQ(erro, QStringLiteral("talvo-fake-edoc-manager não encontrado em /nonexistent: ele é construído com os "
                                   "testes (./scripts/test)."));
    const QString portaAntes = valor("SELECT edoc_porta FROM talvo_nfe.parametros WHERE codigo_empresa = 1");
    const QString hostAntes = valor("SELECT edoc_host FROM talvo_nfe.parametros WHERE codigo_empresa = 1");
    const QString pdvAntes = valor("SELECT edoc_porta FROM talvo_pdv.parametros");
    const QString pdvHostAntes = valor("SELECT edoc_host FROM talvo_pdv.parametros");
    {
        auto servicos = host::DemoServices::start(QString::fromStdString(test::buildDir() + "/bin"),
                                                  host_->databaseFile(), erro);
        ASSERT_NE(servicos, nullptr) << erro.toStdString();
        const QString porta = valor("SELECT edoc_porta FROM talvo_nfe.parametros WHERE codigo_empresa = 1");
        EXPECT_TRUE(servicos->banner().contains(QStringLiteral("http://127.0.0.1:%1/ManagerAPIWeb/").arg(porta)))
            << servicos->banner().toStdString();
        EXPECT_EQ(valor("SELECT edoc_host FROM talvo_nfe.parametros WHERE codigo_empresa = 1"), QStringLiteral("127.0.0.1"));
        EXPECT_EQ(valor("SELECT situacao FROM talvo_nfe.nota_fiscal WHERE id_nota_fiscal = 3001"), QStringLiteral("D"));
        // The registration client's settings name the demo's registration service, which
        // answers a consult over the authority it was given and refuses a caller without
        // the software house's headers.
        const finance::ConfiguracaoPlugBoleto registro = finance::ConfiguracaoPlugBoleto::fromApplicationSettings();
        EXPECT_TRUE(registro.baseHomologacao.startsWith(QStringLiteral("https://127.0.0.1:"))) << registro.baseHomologacao.toStdString();
        EXPECT_EQ(registro.baseApiHomologacao, registro.baseHomologacao + QStringLiteral("/banco"));
        EXPECT_EQ(registro.tokenSh.size(), 32);
        net::HttpClient http(registro.http);
        net::HttpRequest consulta;
        consulta.url = finance::TServicosPlugBoleto(registro).ConsultaBoleto() + QStringLiteral("?IdIntegracao=PB1");
        const net::HttpResponse semCabecalhos = http.send(consulta);
        EXPECT_EQ(semCabecalhos.status, 401) << semCabecalhos.error.message.toStdString();
        consulta.headers = {{QStringLiteral("cnpj-sh"), registro.cnpjSh}, {QStringLiteral("token-sh"), registro.tokenSh},
                            {QStringLiteral("cnpj-cedente"), QStringLiteral("12345678000195")}};
        const net::HttpResponse resposta = http.send(consulta);
        EXPECT_EQ(resposta.status, 200) << resposta.error.message.toStdString();
        EXPECT_EQ(resposta.body.toStdString(), R"({"_status":"sucesso","_dados":[]})");
        host_->writeHandOver();
        std::unique_ptr<QWidget> janela(host::createBusinessWindow(QStringLiteral("TF_eDoc"), host_->connection()));
        ASSERT_NE(janela, nullptr);
        janela->show();
        QApplication::processEvents();
        auto* envia = janela->findChild<QPushButton*>(QStringLiteral("btnEnvia"));
        ASSERT_NE(envia, nullptr);
        envia->click();
        QApplication::processEvents();
        EXPECT_EQ(valor("SELECT situacao FROM talvo_nfe.nota_fiscal WHERE id_nota_fiscal = 3001"), QStringLiteral("A"));
        EXPECT_EQ(rec.errors, QStringList());
        janela.reset();
        host::releaseBusinessWindows();
    }
    // The settings found before the demo services come back with them gone.
    EXPECT_EQ(finance::ConfiguracaoPlugBoleto::fromApplicationSettings().baseHomologacao,
              QStringLiteral("https://homologacao.plugboleto.com.br"));
    // The other cases see the demo as it was.
    c.execute("UPDATE talvo_nfe.nota_fiscal SET situacao = 'D', numero_protocolo = NULL, data_autorizacao = NULL, "
              "arquivo_nfe = NULL, usuario_transmissao = NULL WHERE id_nota_fiscal = 3001");
    c.execute(("UPDATE talvo_nfe.parametros SET edoc_porta = '" + portaAntes + "', edoc_host = '" + hostAntes +
               "' WHERE codigo_empresa = 1").toStdString());
    c.execute(("UPDATE talvo_pdv.parametros SET edoc_porta = '" + pdvAntes + "', edoc_host = '" + pdvHostAntes + "'")
                  .toStdString());
}

// The demo end to end with the host's demo services: the note is sent, then cancelled through
// the document window as a clerk does it (confirmation, the reason typed in the cancellation
// window), and the manager's answer lands on the note.
TEST_F(HostWindows, TheDemoServicesCancelTheSentDemoNote)
{
    Recorder rec;
    oracle::Connection& c = *host_->connection();
    const auto valor = [&](const char* sql) {
        auto st = c.prepare(sql);
        return st->step() ? st->value(0).toString() : QString();
    };
    const QString portaAntes = valor("SELECT edoc_porta FROM talvo_nfe.parametros WHERE codigo_empresa = 1");
    const QString hostAntes = valor("SELECT edoc_host FROM talvo_nfe.parametros WHERE codigo_empresa = 1");
    const QString pdvAntes = valor("SELECT edoc_porta FROM talvo_pdv.parametros");
    const QString pdvHostAntes = valor("SELECT edoc_host FROM talvo_pdv.parametros");
    const QString justificativa = QStringLiteral("PEDIDO CANCELADO PELO CLIENTE ANTES DO EMBARQUE");
    {
        QString erro;
        auto servicos = host::DemoServices::start(QString::fromStdString(test::buildDir() + "/bin"),
                                                  host_->databaseFile(), erro);
        ASSERT_NE(servicos, nullptr) << erro.toStdString();
        host_->writeHandOver();
        std::unique_ptr<QWidget> janela(host::createBusinessWindow(QStringLiteral("TF_eDoc"), host_->connection()));
        ASSERT_NE(janela, nullptr);
        janela->show();
        QApplication::processEvents();
        janela->findChild<QPushButton*>(QStringLiteral("btnEnvia"))->click();
        QApplication::processEvents();
        ASSERT_EQ(valor("SELECT situacao FROM talvo_nfe.nota_fiscal WHERE id_nota_fiscal = 3001"), QStringLiteral("A"));

        // "Preview" under DANFE: the manager's PDF is the note's DANFE.
        {
            Desktop desktop;
            janela->findChild<QPushButton*>(QStringLiteral("btnPreview"))->click();
            QApplication::processEvents();
            ASSERT_EQ(desktop.abertos.size(), 1) << rec.messages.join(u'\n').toStdString();
            const QString texto = textoPdf(desktop.abertos.front());
            EXPECT_TRUE(texto.contains(QStringLiteral("50261212345678000195550010000030011000030015"))) << texto.toStdString();
            EXPECT_TRUE(texto.contains(QStringLiteral("DANFE"))) << texto.toStdString();
        }

        QStringList modais;
        rec.dialogs.onModal = [&](QWidget& w) {
            modais << w.objectName();
            if (auto* d = qobject_cast<edoc::TF_eDocCancelamento*>(&w)) {
                d->MemoJustificativaCancelamento->setPlainText(justificativa);
                d->B_Sair->Click();
            }
        };
        rec.dialogs.scriptAnswers({QStringLiteral("yes")});
        rec.messages.clear();
        janela->findChild<QPushButton*>(QStringLiteral("btnCancela"))->click();
        QApplication::processEvents();
        rec.dialogs.onModal = nullptr;
        EXPECT_EQ(modais, QStringList{QStringLiteral("F_eDocCancelamento")});
        EXPECT_EQ(valor("SELECT situacao || '|' || justificativa_cancelamento FROM talvo_nfe.nota_fiscal "
                        "WHERE id_nota_fiscal = 3001"),
                  QStringLiteral("C|") + justificativa)
            << rec.messages.join(u'\n').toStdString();
        EXPECT_NE(valor("SELECT numero_protocolo_cancelamento FROM talvo_nfe.nota_fiscal WHERE id_nota_fiscal = 3001"),
                  QString());
        EXPECT_EQ(rec.errors, QStringList());
        janela.reset();
        host::releaseBusinessWindows();
    }
    // The other cases see the demo as it was.
    c.execute("UPDATE talvo_nfe.nota_fiscal SET situacao = 'D', numero_protocolo = NULL, data_autorizacao = NULL, "
              "arquivo_nfe = NULL, usuario_transmissao = NULL, justificativa_cancelamento = NULL, "
              "numero_protocolo_cancelamento = NULL, data_cancelamento = NULL WHERE id_nota_fiscal = 3001");
    c.execute(("UPDATE talvo_nfe.parametros SET edoc_porta = '" + portaAntes + "', edoc_host = '" + hostAntes +
               "' WHERE codigo_empresa = 1").toStdString());
    c.execute(("UPDATE talvo_pdv.parametros SET edoc_porta = '" + pdvAntes + "', edoc_host = '" + pdvHostAntes + "'")
                  .toStdString());
}

// The same from the command line, as docs/host/demo.md gives it: the host program with its demo
// services sends the demo note, answers the confirmation, types the reason in the cancellation
// window and confirms it; the note is cancelled in the program's database.
TEST(HostProgram, CancelsTheDemoNoteHeadlessWithItsDemoServices)
{
    const QString dados = QString::fromStdString(test::tempDir()) + QStringLiteral("/host_program_cancel");
    const QString justificativa = QStringLiteral("PEDIDO CANCELADO PELO CLIENTE ANTES DO EMBARQUE");
    QProcess host;
    host.setProcessChannelMode(QProcess::SeparateChannels);
    host.start(QString::fromStdString(test::buildDir() + "/bin/talvo-host"),
               {QStringLiteral("--data"), dados, QStringLiteral("--plugins"), QString::fromStdString(test::buildDir() + "/plugins"),
                QStringLiteral("--demo-services"), QStringLiteral("show"), QStringLiteral("TF_eDoc"), QStringLiteral("--click"),
                QStringLiteral("btnEnvia"), QStringLiteral("--click"), QStringLiteral("btnCancela"), QStringLiteral("--answer"),
                QStringLiteral("yes"), QStringLiteral("--reason"), justificativa});
    ASSERT_TRUE(host.waitForFinished(120000));
    const QStringList linhas = QString::fromUtf8(host.readAllStandardOutput()).split(u'\n');
    EXPECT_EQ(host.exitCode(), 0) << linhas.join(u'\n').toStdString();
    EXPECT_TRUE(linhas.contains(
        QStringLiteral("message: question box \"Confirmação\": \"Deseja realmente Cancelar esta(s) NFe(s)?\" ([Yes] No)")))
        << linhas.join(u'\n').toStdString();

    oracle::Options o;
    o.path = (dados + QStringLiteral("/talvo.db")).toStdString();
    auto c = oracle::Connection::open(o);
    auto st = c->prepare("SELECT situacao || '|' || justificativa_cancelamento FROM talvo_nfe.nota_fiscal "
                         "WHERE id_nota_fiscal = 3001");
    ASSERT_TRUE(st->step());
    EXPECT_EQ(st->value(0).toString(), QStringLiteral("C|") + justificativa);
}

// The demo services know the demo's authorised notes: a correction letter goes on today's
// note 9701 through the host's letter window, as the clerk types it, and is registered;
// the manager's PDF of that note is its DANFE.
TEST_F(HostWindows, TheDemoServicesTakeACorrectionLetterOnADemoNote)
{
    Recorder rec;
    oracle::Connection& c = *host_->connection();
    const auto valor = [&](const char* sql) {
        auto st = c.prepare(sql);
        return st->step() ? st->value(0).toString() : QString();
    };
    const QString portaAntes = valor("SELECT edoc_porta FROM talvo_nfe.parametros WHERE codigo_empresa = 1");
    const QString hostAntes = valor("SELECT edoc_host FROM talvo_nfe.parametros WHERE codigo_empresa = 1");
    const QString pdvAntes = valor("SELECT edoc_porta FROM talvo_pdv.parametros");
    const QString pdvHostAntes = valor("SELECT edoc_host FROM talvo_pdv.parametros");
    const QString cartasAntes = valor("SELECT COUNT(*) FROM talvo_nfe.nota_fiscal_cce WHERE id_nota_fiscal = 9701");
    const QString ultimaAntes = valor("SELECT NVL(MAX(id_nota_fiscal_cce), 0) FROM talvo_nfe.nota_fiscal_cce");
    const QString correcao = QStringLiteral("PESO LIQUIDO CORRETO DA CARGA 210,000 KG");
    const QString chave = valor("SELECT chave_acesso FROM talvo_nfe.nota_fiscal WHERE id_nota_fiscal = 9701");
    ASSERT_EQ(chave.size(), 44);
    {
        QString erro;
        auto servicos = host::DemoServices::start(QString::fromStdString(test::buildDir() + "/bin"),
                                                  host_->databaseFile(), erro);
        ASSERT_NE(servicos, nullptr) << erro.toStdString();
        host_->writeHandOver();
        std::unique_ptr<QWidget> janela(host::createBusinessWindow(QStringLiteral("TF_CartaCorrecaoEletronica"), host_->connection()));
        ASSERT_NE(janela, nullptr);
        janela->show();
        QApplication::processEvents();
        QStringList modais;
        QString log;
        rec.dialogs.onModal = [&](QWidget& w) {
            modais << w.objectName();
            if (auto* d = qobject_cast<invoice_maintenance::TF_CartaCorrecaoEletronicaDetalhe*>(&w)) {
                d->cxMemoTextoCorrecao->setPlainText(correcao);
                d->B_Grava->Click();
                log = d->logProgresso->toPlainText();
            }
        };
        janela->findChild<dataaware::TSpeedButton*>(QStringLiteral("B_Novo"))->Click();
        QApplication::processEvents();
        rec.dialogs.onModal = nullptr;
        EXPECT_EQ(modais, QStringList{QStringLiteral("F_CartaCorrecaoEletronicaDetalhe")});
        EXPECT_EQ(valor("SELECT COUNT(*) FROM talvo_nfe.nota_fiscal_cce WHERE id_nota_fiscal = 9701"),
                  QString::number(cartasAntes.toInt() + 1))
            << rec.messages.join(u'\n').toStdString() << rec.errors.join(u'\n').toStdString() << log.toStdString();
        EXPECT_EQ(valor("SELECT texto_correcao || '|' || NVL2(numero_protocolo, 'P', '-') FROM talvo_nfe.nota_fiscal_cce "
                        "WHERE id_nota_fiscal = 9701 ORDER BY id_nota_fiscal_cce DESC"),
                  correcao + QStringLiteral("|P"));
        EXPECT_TRUE(rec.messages.join(u'\n').contains(QStringLiteral("Carta de Correção enviada com sucesso!")))
            << rec.messages.join(u'\n').toStdString();
        EXPECT_EQ(rec.errors, QStringList());
        janela.reset();
        host::releaseBusinessWindows();

        // The manager hands the note's DANFE, drawn from what the database tells of it.
        QProcess curl;
        const QString porta = valor("SELECT edoc_porta FROM talvo_nfe.parametros WHERE codigo_empresa = 1");
        const QString pdf = QString::fromStdString(test::tempDir()) + QStringLiteral("/danfe_9701.pdf");
        curl.start(QStringLiteral("curl"), {QStringLiteral("-sf"), QStringLiteral("-o"), pdf,
                                            QStringLiteral("http://127.0.0.1:%1/arquivos/%2.pdf").arg(porta, chave)});
        ASSERT_TRUE(curl.waitForFinished(30000));
        ASSERT_EQ(curl.exitCode(), 0);
        const QString texto = textoPdf(pdf);
        EXPECT_TRUE(texto.contains(chave)) << texto.toStdString();
        EXPECT_TRUE(texto.contains(QStringLiteral("9.701"))) << texto.toStdString();
    }
    // The other cases see the demo as it was.
    c.execute(("DELETE FROM talvo_nfe.nota_fiscal_cce WHERE id_nota_fiscal_cce > " + ultimaAntes).toStdString());
    c.execute(("UPDATE talvo_nfe.parametros SET edoc_porta = '" + portaAntes + "', edoc_host = '" + hostAntes +
               "' WHERE codigo_empresa = 1").toStdString());
    c.execute(("UPDATE talvo_pdv.parametros SET edoc_porta = '" + pdvAntes + "', edoc_host = '" + pdvHostAntes + "'")
                  .toStdString());
}

// A window destroyed while the focus is in one of its fields with an exit step: the step
// does not run on what is left of the window (the sanitized build tells a step that did).
// The title editor's slip page brought forward before its title is open judges nothing.
TEST_F(HostWindows, AWindowDestroyedWithTheFocusInAFieldRunsNoStep)
{
    Recorder rec;
    host_->writeHandOver();
    const struct {
        const char* janela;
        const char* campo;
    } casos[] = {
        {"TF_Nota_Faturada_Detalhe_Impressao", "CurrencyEdit1"},
        {"TF_GerarFrete", "NumEdit2"},
        {"TF_Fretes_CTRC_Titulo", "Edit1"},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.janela);
        std::unique_ptr<QWidget> janela(host::createBusinessWindow(QString::fromLatin1(caso.janela), host_->connection()));
        ASSERT_NE(janela, nullptr);
        janela->show();
        janela->activateWindow();
        QApplication::setActiveWindow(janela.get());
        QApplication::processEvents();
        auto* campo = janela->findChild<QWidget*>(QString::fromLatin1(caso.campo));
        ASSERT_NE(campo, nullptr);
        campo->setFocus(Qt::OtherFocusReason);
        QApplication::processEvents();
        ASSERT_EQ(QApplication::focusWidget(), campo) << QApplication::focusWidget()->objectName().toStdString()
                                                      << " " << campo->isEnabled();
        if (auto* e = qobject_cast<QLineEdit*>(campo))
            e->setText(QStringLiteral("1"));
        janela.reset();
        QApplication::processEvents();
    }
    {
        std::unique_ptr<QWidget> janela(
            host::createBusinessWindow(QStringLiteral("TF_Titulo_Receber_Novo_Detalhe"), host_->connection()));
        auto* editor = dynamic_cast<finance::TF_Titulo_Receber_Novo_Detalhe*>(janela.get());
        ASSERT_NE(editor, nullptr);
        // as the host hands it over, before anything opens its title
        ASSERT_TRUE(!editor->MainTable || !editor->MainTable->Active());
        editor->show();
        QApplication::processEvents();
        // The clerk clicks the slip page's tab.
        QTabBar* abas = editor->PageControl1->tabBar();
        const QPoint em = abas->tabRect(editor->PageControl1->indexOf(editor->TabBoleto)).center();
        for (QEvent::Type tipo : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
            QMouseEvent clique(tipo, QPointF(em), abas->mapToGlobal(QPointF(em)), Qt::LeftButton,
                               tipo == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
            QApplication::sendEvent(abas, &clique);
        }
        QApplication::processEvents();
        EXPECT_EQ(editor->PageControl1->currentWidget(), editor->TabBoleto)
            << (editor->MainTable ? "table" : "null") << rec.messages.join(u'\n').toStdString();
        EXPECT_EQ(rec.messages.join(u'\n').toStdString(), "");
    }
    EXPECT_EQ(rec.errors, QStringList());
    host::releaseBusinessWindows();
}

#include "HostWindowsTest.moc"
