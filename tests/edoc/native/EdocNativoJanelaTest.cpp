// The native document window over the demo database: its lists, the entry points, the
// selection bar and the selection queries, the billing-date control, the log and the
// failure panel, the certificate notice, the service status against the fake authority,
// the mode change and the EPEC indicator.

#include "tests/edoc/native/EdocNativoFixture.h"

#include "edoc/native/U_eDoc_Nativo_MDFe.h"

#include "edoc/U_eDocServicosExternos.h"
#include "edoc/native/U_eDoc_NativoRegras.h"
#include "edoc/native/U_eDoc_Nativo_Familias.h"
#include "finance/receivables/slips/JanelasEDoc.h"
#include "frame/U_ConexaoPDV.h"
#include "frame_windows/U_Biblioteca.h"
#include "platform/dataaware/CxGrid.h"
#include "edoc/U_eDoc.h"
#include "platform/ui/Guard.h"
#include "platform/ui/Timer.h"
#include "platform/ui/testing/ScriptedAnswerer.h"
#include "tests/edoc/AuthorityFixture.h"
#include "tests/support/LabelFaults.h"

#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QSettings>
#include <QTabWidget>

using namespace talvo;
using namespace talvo::edoc;
using talvo::test::JanelaEdocNativo;
namespace kit = talvo::edoc::test;

namespace {

const QString kSemDocumento = QStringLiteral("Nenhum documento eletrônico (Próprio) a ser gerenciado");

// The native company of the demo (messenger 'N') with its kit pointing at the fake authority.
class JanelaNativa : public JanelaEdocNativo {
protected:
    void SetUp() override
    {
        JanelaEdocNativo::SetUp();
        kit::freshStart();
        // The double semicolon and the one at the end make empty items that must not reach the
        // motive list, so tests expect two motives. The delimiter is the one used to split the
        // manager's replies.
        executa(QStringLiteral("UPDATE talvo_nfe.parametros SET edoc_delimitador = '|', qtd_dias_notificacao = 50,"
                               " edoc_motivos_contingencia = 'SEFAZ fora do ar;;Falha de rede;' WHERE codigo_empresa = 2"));
    }

    // Points the three kit components at the files of the fake authority. A second call returns
    // the same window with the configuration set again, so tests can call it freely, also inside a
    // loop.
    TF_eDoc_Nativo& configurada()
    {
        TF_eDoc_Nativo& w = janela();
        kit::configure(w.spdNFe, kit::install().nfeConfig);
        kit::configure(w.spdCTe, kit::install().cteConfig);
        kit::configure(w.spdMDFe, kit::install().mdfeConfig);
        w.pastaConfiguracaoKit = QString::fromStdString(kit::install().dir);
        return w;
    }

    // An NF-e of the native company typed in the NF-e itself.
    void nota(int id, const QString& situacao = QStringLiteral("D"), int numero = 0, const QString& origem = QStringLiteral("A"))
    {
        // A number of 0 means the note takes its id as number. It is dated today, worth 150.50 and
        // in normal emission, with no access key and no XML. The last call fills two places at
        // once, so a percent sign in one text is not taken for a place of the other.
        executa(QStringLiteral("INSERT INTO talvo_nfe.nota_fiscal (id_nota_fiscal, codigo_empresa, origem, tipo_documento, especie,"
                               " serie, numero_documento, data_emissao, valor_total, situacao, forma_emissao, usuario_criacao)"
                               " VALUES (%1, 2, '%3', 1, 'NFE', '1', %2, TRUNC(SYSDATE), 150.5, '%4', '1', 'TALVO')")
                    .arg(id)
                    .arg(numero ? numero : id)
                    .arg(origem, situacao));
    }

    // A load of the native company with its order and `n` notes, all in typing but `autorizadas`.
    void carga(int romaneio, int n, int primeiroNumero = 1, int autorizadas = 0, bool mesmoNumero = false)
    {
        // The rows hang together as load, order, outgoing note and electronic note. The order
        // takes the load's number as its own key, so tests can update it by that number.
        executa(QStringLiteral("INSERT INTO talvo_ven.romaneio (sequencial_romaneio, codigo_empresa) VALUES (%1, 2)").arg(romaneio));
        executa(QStringLiteral("INSERT INTO talvo_ven.pedido (sequencial_pedido, numero_pedido, codigo_empresa, codigo_cliente,"
                               " sequencial_romaneio) VALUES (%1, %1, 2, 1, %1)")
                    .arg(romaneio));
        for (int i = 0; i < n; ++i) {
            // Ids are the load times 100 plus the position: load 903 gets 90300, 90301 and 90302.
            // A load can have at most 100 notes, since note 100 of load 903 would take the first
            // id of load 904.
            const int seq = romaneio * 100 + i;
            executa(QStringLiteral("INSERT INTO talvo_mat.nota_saida (sequencial_nota_saida, codigo_empresa, sequencial_pedido,"
                                   " id_nota_fiscal) VALUES (%1, 2, %2, %1)")
                        .arg(seq)
                        .arg(romaneio));
            // With mesmoNumero the notes share one number and differ by id alone. The authorised
            // ones are the last of the load: 51 notes with one authorised leave positions 0 to 49
            // in "D" and position 50 in "A".
            executa(QStringLiteral("INSERT INTO talvo_nfe.nota_fiscal (id_nota_fiscal, codigo_empresa, origem, sequencial_nota,"
                                   " tipo_documento, especie, serie, numero_documento, data_saida_entrada, situacao, forma_emissao)"
                                   " VALUES (%1, 2, 'NS', %1, 1, 'NFE', '1', %2, TRUNC(SYSDATE), '%3', '1')")
                        .arg(seq)
                        .arg(mesmoNumero ? primeiroNumero : primeiroNumero + i)
                        .arg(i < n - autorizadas ? QStringLiteral("D") : QStringLiteral("A")));
        }
        // Key 14 ends up holding this load alone. A test that needs two loads has to put the first
        // one back after the second call.
        frame::LimpaClausulaIn(14);
        frame::InsereClausulaIn(14, romaneio);
    }

    static QList<int> marcas(db::Query* q)
    {
        QList<int> r;
        // Reads the marks in the order of the list and leaves the cursor at its end, so a test
        // that needs a certain current row must move there again.
        for (q->First(); !q->Eof(); q->Next())
            r << q->FieldByName(QStringLiteral("SEL"))->AsInteger();
        return r;
    }

    // Reads the selection table directly, so what the window stored can be checked apart from the
    // queries that use it.
    QList<int> chave(int n)
    {
        QList<int> r;
        db::Query q;
        q.SetDatabase(db.get());
        q.SQL().setLines({QStringLiteral("SELECT numero FROM talvo.clausula_in WHERE chave = %1 ORDER BY numero").arg(n)});
        q.Open();
        for (; !q.Eof(); q.Next())
            r << q.Fields()[0]->AsInteger();
        return r;
    }

    static QStringList itens(const QComboBox* c)
    {
        QStringList r;
        for (int i = 0; i < c->count(); ++i)
            r << c->itemText(i);
        return r;
    }

    // Asks the tab bar and not the page: a page that is not the current one is not visible even
    // when its tab is shown.
    static bool abaVisivel(const TF_eDoc_Nativo& w, QWidget* aba) { return w.PageControl1->isTabVisible(w.PageControl1->indexOf(aba)); }
};

} // namespace

// ---------------------------------------------------------------- rules without a window

TEST(RegrasNativo, BillingDateControlRefusesWhatTheChosenDateDoesNotCover)
{
    const QDate dia(2026, 12, 10);
    // The first two fields describe the billing date's row (whether it exists and its status), the
    // third is the note's own date. An empty expected text means the note may go.
    struct Caso {
        bool existe;
        const char* situacao;
        QDate saida;
        QString esperado;
    } casos[] = {
        {false, "", dia, QStringLiteral("Operação não permitida! A Data de Faturamento escolhida não foi aberta! ")},
        {true, "P", dia, QStringLiteral("Operação não permitida! A Data de Faturamento escolhida não foi aberta! ")},
        {true, "", dia, QStringLiteral("Operação não permitida! A Data de Faturamento escolhida não foi aberta! ")},
        {true, "F", dia, QStringLiteral("Operação não permitida! A Data de Faturamento escolhida está Fechada! ")},
        {true, "A", dia.addDays(-1),
         QStringLiteral("Operação não permitida! A nota selecionada não pertence a mesma data de faturamento escolhida na tela "
                        "principal! (Data Saída Nota: 09/12/2026 Data de Faturamento: 10/12/2026)")},
        {true, "A", dia, QString()},
        {true, "A", dia.addDays(1), QStringLiteral("A Data Movimento 11/12/2026 maior que a Data do Faturamento 10/12/2026")},
    };
    // Dates are compared only for an open day, status "A". With 10/12/2026 chosen, a note of 09/12
    // is refused as belonging to another day, one of 10/12 passes, and one of 11/12 gets the text
    // about a later movement. A missing row, "P" and an empty status share one answer, while "F"
    // has its own.
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.situacao) + " " + c.saida.toString().toStdString());
        EXPECT_EQ(validaDataFaturamento(c.existe, QString::fromLatin1(c.situacao), c.saida,
                                        c.saida.toString(QStringLiteral("dd/MM/yyyy")), dia, QStringLiteral("10/12/2026")),
                  c.esperado);
    }
}

TEST(RegrasNativo, ModeListsFollowTheState)
{
    // A state brings in its own contingency server: for NF-e, SP gets SVC-AN and BA gets SVC-RS.
    // "EX" and an empty state have none, so the entry drops out and the label is empty. The later
    // entries then move up one place, which is why a position cannot stand for a mode.
    struct Caso {
        const char* uf;
        bool cte;
        QStringList modos;
        QString rotulo;
    } casos[] = {
        {"SP", false, {"Normal", "SVC-AN", "EPEC"}, "Situação SVC-AN"},
        {"BA", false, {"Normal", "SVC-RS", "EPEC"}, "Situação SVC-RS"},
        {"EX", false, {"Normal", "EPEC"}, ""},
        {"", false, {"Normal", "EPEC"}, ""},
        {"SP", true, {"Normal", "FS-DA", "SVC-SP", "EPEC", "NFF"}, "Situação SVC-SP"},
        {"RS", true, {"Normal", "FS-DA", "SVC-RS", "EPEC", "NFF"}, "Situação SVC-RS"},
        {"EX", true, {"Normal", "FS-DA", "EPEC", "NFF"}, ""},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.uf) + (c.cte ? " CT-e" : " NF-e"));
        // Declared inside the loop so that a label of the case before cannot pass for this one's.
        QString rotulo;
        EXPECT_EQ(c.cte ? modosCTe(QString::fromLatin1(c.uf), &rotulo) : modosNFe(QString::fromLatin1(c.uf), &rotulo), c.modos);
        EXPECT_EQ(rotulo, c.rotulo);
    }
}

// Position 1 holds the state's SVC (or EPEC), never FS-DA: each entry stamps its own code.
TEST(RegrasNativo, EachModeEntryStampsItsOwnCode)
{
    // The codes depend on the family as well as on the text: EPEC is 4 for NF-e and 2 for CT-e,
    // while FS-DA is 5 in both. The entry marked as disabled gives the same code and the plain
    // description.
    struct Caso {
        const char* entrada;
        bool cte;
        int codigo;
        const char* descricao;
    } casos[] = {
        {"Normal", false, 1, "Normal"},   {"SVC-AN", false, 6, "SVC-AN"}, {"SVC-RS", false, 7, "SVC-RS"},
        {"EPEC", false, 4, "EPEC"},       {"FS-DA", false, 5, "FS-DA"},   {"Normal", true, 1, "Normal"},
        {"FS-DA", true, 5, "FS-DA"},      {"FS-DA (Desabilitado)", true, 5, "FS-DA"},
        {"SVC-RS", true, 7, "SVC-RS"},    {"SVC-SP", true, 8, "SVC-SP"},  {"EPEC", true, 2, "EPEC"},
        {"NFF", true, 3, "NFF"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.entrada);
        const TFormaEmissao f = c.cte ? formaEmissaoCTe(QString::fromUtf8(c.entrada)) : formaEmissaoNFe(QString::fromUtf8(c.entrada));
        EXPECT_EQ(f.codigo, c.codigo);
        EXPECT_EQ(f.descricao, QString::fromLatin1(c.descricao));
    }
    // The second argument is the mode to keep when the entry has no kit mode in that family. FS-DA
    // on an NF-e therefore gives back the EPEC passed in, while a CT-e has a mode of its own for
    // it.
    EXPECT_EQ(modoKitNFe(QStringLiteral("SVC-AN"), fiscalkit::moNormal), fiscalkit::moSVCAN);
    EXPECT_EQ(modoKitNFe(QStringLiteral("FS-DA"), fiscalkit::moEPEC), fiscalkit::moEPEC);
    EXPECT_EQ(modoKitCTe(QStringLiteral("FS-DA"), fiscalkit::moNormal), fiscalkit::moFSDA);
    EXPECT_EQ(modoKitMDFe(QStringLiteral("CONTINGENCIA"), fiscalkit::moNormal), fiscalkit::moContingencia);
}

TEST(RegrasNativo, CertificateNoticeAgainstTheNoticePeriod)
{
    // The notice starts when fewer days are left than the notice period: 50 of 50 gives no text
    // and 49 of 50 does. Day 0 and past days have texts of their own.
    EXPECT_EQ(avisoVencimentoCertificado(50, 50), QString());
    EXPECT_EQ(avisoVencimentoCertificado(49, 50), QStringLiteral("Faltam 49 Dia(s) para vencer o Certificado Digital!"));
    EXPECT_EQ(avisoVencimentoCertificado(1, 50), QStringLiteral("Faltam 1 Dia(s) para vencer o Certificado Digital!"));
    EXPECT_EQ(avisoVencimentoCertificado(0, 50), QStringLiteral("O Certificado Digital Vence Hoje!"));
    EXPECT_EQ(avisoVencimentoCertificado(-3, 50), QStringLiteral("O Certificado Digital expirou!"));
}

TEST(RegrasNativo, NfeConfigKeysGetTheirDefaults)
{
    const QString pasta = QString::fromStdString(talvo::test::tempDir()) + QStringLiteral("/regras_nfeconfig");
    QDir(pasta).removeRecursively();
    QDir().mkpath(pasta);
    const QString semSecao = pasta + QStringLiteral("/sem.ini");
    {
        // The inner block matters: the settings object writes its file when it is destroyed, and
        // the function under test must find it on disk.
        QSettings ini(semSecao, QSettings::IniFormat);
        ini.setValue(QStringLiteral("Kit/Ambiente"), 2);
    }
    // With no NFe section the defaults are returned and also written to the file. The check below
    // reads them back through a new object and makes sure the key of the other section was left as
    // it was.
    ConfigConsultaNFe c = lerConfigConsultaNFe(semSecao);
    EXPECT_EQ(c.IntervaloConsulta, 5000);
    EXPECT_EQ(c.NumeroTentativas, 2);
    {
        QSettings ini(semSecao, QSettings::IniFormat);
        EXPECT_EQ(ini.value(QStringLiteral("NFe/IntervaloConsulta")).toString(), QStringLiteral("5000"));
        EXPECT_EQ(ini.value(QStringLiteral("NFe/NumeroTentativas")).toString(), QStringLiteral("2"));
        EXPECT_EQ(ini.value(QStringLiteral("Kit/Ambiente")).toString(), QStringLiteral("2"));
    }
    const QString com3000 = pasta + QStringLiteral("/3000.ini");
    {
        QSettings ini(com3000, QSettings::IniFormat);
        ini.setValue(QStringLiteral("NFe/IntervaloConsulta"), QStringLiteral("3000"));
    }
    // A key that is present keeps its value, so 3000 stays and just the missing number of attempts
    // is added.
    c = lerConfigConsultaNFe(com3000);
    EXPECT_EQ(c.IntervaloConsulta, 3000);
    EXPECT_EQ(c.NumeroTentativas, 2);
    {
        QSettings ini(com3000, QSettings::IniFormat);
        EXPECT_EQ(ini.value(QStringLiteral("NFe/IntervaloConsulta")).toString(), QStringLiteral("3000"));
        EXPECT_EQ(ini.value(QStringLiteral("NFe/NumeroTentativas")).toString(), QStringLiteral("2"));
    }
    const QString ruim = pasta + QStringLiteral("/ruim.ini");
    {
        QSettings ini(ruim, QSettings::IniFormat);
        ini.setValue(QStringLiteral("NFe/IntervaloConsulta"), QStringLiteral("cinco"));
    }
    // A value that is not a number raises an error; it is not replaced by the default.
    EXPECT_THROW(lerConfigConsultaNFe(ruim), std::invalid_argument);
}

TEST(RegrasNativo, StatusLineOfAServiceReply)
{
    // Status 107 gets a fixed text with its accents, whatever the authority wrote. Another status,
    // such as 108 here, shows the authority's own description.
    TRetornoManager r;
    r.situacao = QStringLiteral("107");
    r.descricaoRetorno = QStringLiteral("Servico em Operacao");
    EXPECT_EQ(textoStatusServico(r), QStringLiteral("Serviço em operação"));
    r.situacao = QStringLiteral("108");
    r.descricaoRetorno = QStringLiteral("Servico Paralisado Momentaneamente (curto prazo)");
    EXPECT_EQ(textoStatusServico(r), r.descricaoRetorno);
}

// ---------------------------------------------------------------- the window

TEST_F(JanelaEdocNativo, EveryListOpensOverTheSchema)
{
    TF_eDoc_Nativo& w = janela();
    // Opening a query with its parameters at 0 is enough to find a table or column the schema
    // lacks, and it needs no matching rows. Each one is closed first because parameters are set
    // before it is opened.
    for (db::Query* q : {w.Q_NFe, w.Q_Romaneio, w.Q_OrdemCompra, w.Q_Cte, w.Q_Viagem, w.Q_NFSe, w.Q_MDFe, w.Q_NotasDestinadas,
                         w.Q_Parametros, w.Q_ParametrosVendas, w.Q_UsuarioPreferencias, w.Q_NFeSelecionada,
                         w.Q_CTeSelecionado, w.Q_MDFeSelecionado, w.Q_Observacoes}) {
        SCOPED_TRACE(q->objectName().toStdString());
        EXPECT_NO_THROW({
            q->Close();
            for (int i = 0; i < q->Params().Count(); ++i)
                q->Params()[i]->SetValue(0);
            q->Open();
        });
    }
}

TEST_F(JanelaEdocNativo, CreationWritesTheMissingNfeConfigKeysAndReadsThePrinter)
{
    {
        // The files must be complete before the window is created, since it reads them while it is
        // being built. The block makes both settings objects write them out.
        QSettings ini(pasta + QStringLiteral("/nfeConfig.ini"), QSettings::IniFormat);
        ini.setValue(QStringLiteral("NFe/IntervaloConsulta"), QStringLiteral("3000"));
        QSettings edoc(pasta + QStringLiteral("/eDOC.ini"), QSettings::IniFormat);
        edoc.setValue(QStringLiteral("NFe/Printer"), QStringLiteral("Expedicao"));
    }
    TF_eDoc_Nativo& w = janela();
    // The interval found in the file is kept, and the missing number of attempts is used as 2 and
    // written back.
    EXPECT_EQ(w.FIntervaloConsultaSefaz, 3000);
    EXPECT_EQ(w.FNumeroTentativas, 2);
    EXPECT_EQ(w.FNomeImpressora, QStringLiteral("Expedicao"));
    EXPECT_EQ(QSettings(pasta + QStringLiteral("/nfeConfig.ini"), QSettings::IniFormat).value(QStringLiteral("NFe/NumeroTentativas")).toString(),
              QStringLiteral("2"));
    EXPECT_FALSE(w.PageControl1->isTabVisible(w.PageControl1->indexOf(w.TabSheetDFe)));
    // The window announces itself to the finance side when it is created, without a further call.
    EXPECT_EQ(finance::EDoc().F_eDoc_Nativo, &w);

    // The printer list closed on the empty trailing item stores an empty printer.
    w.cmbImpressoras->clear();
    w.cmbImpressoras->addItems({QStringLiteral("Expedicao"), QString()});
    // Index 1 is the empty entry at the end. The key must exist with an empty value, which is why
    // both its presence and its text are checked: a missing key would read as an empty text too.
    w.cmbImpressoras->setCurrentIndex(1);
    w.cmbImpressorasCloseUp(w.cmbImpressoras);
    EXPECT_EQ(w.FNomeImpressora, QString());
    EXPECT_TRUE(QSettings(pasta + QStringLiteral("/eDOC.ini"), QSettings::IniFormat).contains(QStringLiteral("NFe/Printer")));
    EXPECT_EQ(QSettings(pasta + QStringLiteral("/eDOC.ini"), QSettings::IniFormat).value(QStringLiteral("NFe/Printer")).toString(), QString());

    // Two printers of one name: the later one is selected.
    w.cmbImpressoras->clear();
    w.cmbImpressoras->addItems({QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("A"), QString()});
    w.FNomeImpressora = QStringLiteral("A");
    // Among "A", "B", "A" and the empty entry the result is index 2, so the search goes on after
    // the first match.
    w.selecionarImpressoraPadrao();
    EXPECT_EQ(w.cmbImpressoras->currentIndex(), 2);
}

TEST_F(JanelaEdocNativo, FactoryOpensTheNativeWindowForACompanyOutsideTheManager)
{
    // The registration has to come before the opening call, which is then able to give back a
    // native window.
    registrarEdocNativo();
    IImplementsEdoc* edoc = nullptr;
    AbrirGerenciadorEdoc(2, edoc, pasta);
    ASSERT_NE(edoc, nullptr);
    EXPECT_EQ(dynamic_cast<TF_eDoc_Nativo*>(edoc), F_eDoc_Nativo);
    IImplementsEdoc* segunda = nullptr;
    // A second opening hands back the window that is already there.
    AbrirGerenciadorEdoc(2, segunda, pasta);
    EXPECT_EQ(dynamic_cast<TF_eDoc_Nativo*>(segunda), F_eDoc_Nativo);
    // The window is not held by the fixture, so the test deletes it itself, while the database is
    // still open. The global pointer must be null afterwards, or a later opening would hand out a
    // destroyed window.
    delete F_eDoc_Nativo;
    EXPECT_EQ(F_eDoc_Nativo, nullptr);
}

TEST_F(JanelaEdocNativo, SharedListSelectionAndMotives)
{
    TF_eDoc_Nativo& w = janela();
    // The item made of a blank and the empty one at the end are dropped, which leaves two. No
    // entry is chosen, so the index is -1; an empty text clears the list.
    w.carregarMotivosContingencia(QStringLiteral("SEFAZ fora do ar; ;Falha de rede;"));
    EXPECT_EQ(w.ComboBoxMotivoContingencia->count(), 2);
    EXPECT_EQ(w.ComboBoxMotivoContingencia->itemText(1), QStringLiteral("Falha de rede"));
    EXPECT_EQ(w.ComboBoxMotivoContingencia->currentIndex(), -1);
    w.carregarMotivosContingencia(QString());
    EXPECT_EQ(w.ComboBoxMotivoContingencia->count(), 0);
    // On a window where no list has been opened there is no active query, so code that uses it has
    // to allow for null.
    EXPECT_EQ(w.queryAtiva(), nullptr);
}

TEST_F(JanelaNativa, NFeEntryShowsTheNoteAloneAndReturnsItsStatus)
{
    nota(9101);
    ui::testing::ScriptedAnswerer respostas;
    TF_eDoc_Nativo& w = configurada();
    // The checks below run inside the modal loop. Without this flag the test would also pass if
    // the window were not shown at all.
    bool mostrada = false;
    // The function is kept and runs while the window is open inside gerenciarNFe; closing the
    // window there lets that call return.
    respostas.driveModal([&](QWidget& modal) {
        mostrada = true;
        EXPECT_TRUE(abaVisivel(w, w.TabSheetNFe));
        for (QWidget* aba : {w.TabSheetCTe, w.TabSheetNFSe, w.TabSheetRomaneio, w.TabSheetOrdemCompra, w.TabSheetViagem,
                             w.TabSheetMDFe, w.TabSheetDFe})
            EXPECT_FALSE(abaVisivel(w, aba));
        EXPECT_FALSE(w.Panel4->isVisible());
        EXPECT_TRUE(w.btnComprovante->isVisible());
        EXPECT_TRUE(w.Panel1->isVisible());
        EXPECT_FALSE(w.Pnl_Impressao->isVisible());
        EXPECT_EQ(w.height(), 605);
        EXPECT_EQ(itens(w.comboModo), (QStringList{"Normal", "SVC-AN", "EPEC"}));
        EXPECT_EQ(w.lblSefaz->text(), QStringLiteral("Serviço em operação"));
        EXPECT_EQ(w.lblAmbiente->text(), QStringLiteral("Homologação"));
        EXPECT_FALSE(w.GroupBoxMotivoContingencia->isVisible());
        EXPECT_EQ(w.ComboBoxMotivoContingencia->count(), 2);
        EXPECT_EQ(w.findChild<QLabel*>(QStringLiteral("DBText_VALOR_TOTAL"))->text(), QStringLiteral("150,50"));
        EXPECT_EQ(w.queryAtiva(), w.Q_NFe);
        // Changes the status behind the open window. The note starts as "D", so the "A" checked
        // after the call shows that the result is read from the database when the window closes.
        executa(QStringLiteral("UPDATE talvo_nfe.nota_fiscal SET situacao = 'A' WHERE id_nota_fiscal = 9101"));
        modal.close();
    });
    const TNFe r = w.gerenciarNFe(9101);
    EXPECT_TRUE(mostrada);
    EXPECT_EQ(r.id_nota, 9101);
    EXPECT_EQ(r.situacao, QStringLiteral("A"));
    EXPECT_EQ(r.descricao_situacao, QStringLiteral("Autorizada"));
    // The note was inserted without a document, so the XML comes back empty although the status is
    // authorised.
    EXPECT_TRUE(r.NFe.isEmpty());
}

// The shown note cancelled (the authority's answer taken as given): the cancellation group
// appears and the window grows to it, every label of the note's tab whole and apart, the
// cancellation's protocol and user among them.
TEST_F(JanelaNativa, ACancelledNoteGrowsTheWindowToItsCancellationGroup)
{
    nota(9103, QStringLiteral("A"));
    auto& familia = familiaNFe();
    // The family's operations are shared by the whole process. This keeps a copy and puts it back
    // when the test ends, also when a check breaks it off.
    struct Volta {
        OperacoesFamiliaNativa& f;
        OperacoesFamiliaNativa antes;
        ~Volta() { f = antes; }
    } volta{familia, familia};
    // With the check taken out and the cancellation replaced, the test does not depend on an
    // authority. The replacement leaves behind what the window looks at: the status and
    // cancellation data in the row, the flag, and the list read again.
    familia.verificaCancelamento = nullptr;
    familia.cancelar = [this](TF_eDoc_Nativo& j, db::Query*) {
        executa(QStringLiteral("UPDATE talvo_nfe.nota_fiscal SET situacao = 'C', numero_protocolo_cancelamento = "
                               "'135260000009103', data_cancelamento = SYSDATE, usuario_cancelamento = 'DEMO' "
                               "WHERE id_nota_fiscal = 9103"));
        j.cancelamento_nota = true;
        j.Q_NFe->Close();
        j.Q_NFe->Open();
    };
    ui::testing::ScriptedAnswerer respostas;
    TF_eDoc_Nativo& w = configurada();
    QStringList faltas;
    int antes = 0;
    respostas.driveModal([&](QWidget& modal) {
        // Lets pending layout work finish, so the height is that of the settled window.
        QApplication::processEvents();
        antes = w.height();
        EXPECT_FALSE(w.GroupCancelamento->isVisible());
        // The answer must be waiting before the click, because the confirmation opens inside it.
        respostas.answerMessage(ui::mrYes);
        w.btnCancela->click();
        QApplication::processEvents();
        EXPECT_TRUE(w.GroupCancelamento->isVisible());
        EXPECT_EQ(w.findChild<QLabel*>(QStringLiteral("DBText_USUARIO_CANCELAMENTO"))->text(), QStringLiteral("DEMO"));
        // The label check runs while the window is still open, after the cancellation group has
        // taken its place. The result is kept and compared after the modal call has returned.
        faltas = talvo::test::labelFaults(w.TabSheetNFe, &w);
        modal.close();
    });
    w.gerenciarNFe(9103);
    EXPECT_EQ(antes, 605);
    EXPECT_EQ(faltas.join(u'\n').toStdString(), "");
}

TEST_F(JanelaNativa, NFeEntryForAnUnknownNoteWarnsAndDoesNotShow)
{
    ui::testing::ScriptedAnswerer respostas;
    respostas.answerMessage(ui::mrOk);
    // No modal function is given because the window must not open. The result comes back with id
    // 0, which tells the caller that there was no note.
    const TNFe r = configurada().gerenciarNFe(987654);
    ASSERT_EQ(respostas.messages().size(), 1u);
    EXPECT_EQ(respostas.messages()[0].text, QStringLiteral("Não foi encontrado nenhum documento eletrônico a ser gerenciado"));
    EXPECT_EQ(r.id_nota, 0);
}

TEST_F(JanelaNativa, PaperModeForACompanyWithoutNFe)
{
    nota(9102);
    // Switching off NF-e in the sales parameters turns the window to paper forms: the electronic
    // panels disappear, the printing panel takes their place, and the cancel-form button is
    // disabled for this note.
    executa(QStringLiteral("UPDATE talvo_ven.parametros SET utiliza_nfe = 0 WHERE codigo_empresa = 2"));
    ui::testing::ScriptedAnswerer respostas;
    TF_eDoc_Nativo& w = configurada();
    respostas.driveModal([&](QWidget& modal) {
        EXPECT_FALSE(w.Panel1->isVisible());
        EXPECT_FALSE(w.pnlVerificaCertificado->isVisible());
        EXPECT_TRUE(w.Pnl_Impressao->isVisible());
        EXPECT_FALSE(w.BtnCancelaFormulario->isEnabled());
        EXPECT_TRUE(w.btnImprimeNota->isEnabled());
        modal.close();
    });
    w.gerenciarNFe(9102);
}

TEST_F(JanelaNativa, NFCeHasOnlyTheNormalModeAndIsNotSentFromHere)
{
    // The note becomes an NFC-e through its document model, 65, and not through its kind, which
    // stays as inserted. The window then has a kit component of its own for it and offers the
    // normal mode alone.
    executa(QStringLiteral("INSERT INTO talvo_fis.modelo_documento_efd (id_modelo_documento_efd, codigo, descricao) VALUES (65, '65', 'NFC-e')"));
    nota(9103);
    executa(QStringLiteral("UPDATE talvo_nfe.nota_fiscal SET id_modelo_documento_efd = 65 WHERE id_nota_fiscal = 9103"));
    ui::testing::ScriptedAnswerer respostas;
    TF_eDoc_Nativo& w = configurada();
    respostas.driveModal([&](QWidget& modal) {
        EXPECT_TRUE(w.FIs_NFCe);
        ASSERT_NE(w.spdNFCe, nullptr);
        EXPECT_EQ(itens(w.comboModo), QStringList{QStringLiteral("Normal")});
        EXPECT_FALSE(w.GroupBoxMotivoContingencia->isVisible());
        EXPECT_EQ(w.lblAmbiente->text(), QStringLiteral("Homologação"));
        // The handler is called directly while the window is open; sending stops at the message
        // checked below.
        w.btnEnviaClick(w.btnEnvia);
        modal.close();
    });
    // Although written after the modal function, this answer is in place in time: that function
    // runs later, inside gerenciarNFe.
    respostas.answerMessage(ui::mrOk);
    w.gerenciarNFe(9103);
    ASSERT_EQ(respostas.messages().size(), 1u);
    EXPECT_EQ(respostas.messages()[0].text,
              QStringLiteral("Atenção! Operação não permitida. O envio de documento NFC-e deve ser feito pelo PDV!"));
}

TEST_F(JanelaNativa, EmptyListsWarnAndShowNothing)
{
    // Each row names one entry point and the text it warns with. The trip has a wording of its
    // own, and the other four share one.
    struct Caso {
        const char* nome;
        std::function<void(TF_eDoc_Nativo&)> entrada;
        QString aviso;
    } casos[] = {
        {"CT-e", [](TF_eDoc_Nativo& w) { w.gerenciarCTe(); }, kSemDocumento},
        {"MDF-e", [](TF_eDoc_Nativo& w) { w.gerenciarMDFe(); }, kSemDocumento},
        {"NFS-e", [](TF_eDoc_Nativo& w) { w.gerenciarNFSe(10); }, kSemDocumento},
        {"purchase order", [](TF_eDoc_Nativo& w) { w.gerenciarOrdemCompra(999); }, kSemDocumento},
        {"trip", [](TF_eDoc_Nativo& w) { w.gerenciarViagem(); }, QStringLiteral("Nenhum documento eletrônico a ser gerenciado")},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        ui::testing::ScriptedAnswerer respostas;
        respostas.answerMessage(ui::mrOk);
        // The window is the same one in each turn, so an entry that finds nothing must leave it
        // fit for the next. No modal function is given, as no entry may show the window.
        c.entrada(configurada());
        ASSERT_EQ(respostas.messages().size(), 1u);
        EXPECT_EQ(respostas.messages()[0].text, c.aviso);
    }
    EXPECT_FALSE(janela().V_ValidaSigSifApuracaoFechamentoAbate);
}

TEST_F(JanelaNativa, LoadEntryClearsKey14WhateverHappens)
{
    ui::testing::ScriptedAnswerer respostas;
    // Load 123456 has no rows. The call shows no message, and the key must still be emptied, or
    // the next opening would list a load of an earlier call.
    frame::InsereClausulaIn(14, 123456);
    configurada().gerenciarRomaneio();
    EXPECT_TRUE(respostas.messages().empty());
    EXPECT_TRUE(chave(14).isEmpty());

    // Now with a load that has notes; carga puts it under key 14 itself. The list is read from
    // that key while opening, and the key must be empty again once the window has closed.
    carga(901, 3);
    TF_eDoc_Nativo& w = configurada();
    respostas.driveModal([&](QWidget& modal) {
        EXPECT_TRUE(abaVisivel(w, w.TabSheetRomaneio));
        EXPECT_FALSE(abaVisivel(w, w.TabSheetNFe));
        EXPECT_TRUE(w.Panel4->isVisible());
        EXPECT_TRUE(w.btnExportaRomaneioExcel->isVisible());
        EXPECT_EQ(w.height(), 600);
        EXPECT_EQ(w.Q_Romaneio->RecordCount(), 3);
        EXPECT_EQ(w.v_sequencial_romaneio_selecionado, 901);
        EXPECT_EQ(w.queryAtiva(), w.Q_Romaneio);
        modal.close();
    });
    w.gerenciarRomaneio();
    EXPECT_TRUE(chave(14).isEmpty());
}

TEST_F(JanelaNativa, SelectAllOnALoadOf51AskedYesMarksTheFirst50)
{
    // Notes 1 to 50 are in typing and the last one is authorised, which makes 51, one more than
    // the limit that brings up the question.
    carga(902, 51, 1, 1);
    TF_eDoc_Nativo& w = configurada();
    w.PageControl1->setCurrentWidget(w.TabSheetRomaneio);
    w.Q_Romaneio->Open();
    ui::testing::ScriptedAnswerer respostas;
    respostas.answerMessage(ui::mrYes);
    w.b_SelecionarTodosClick(w.b_SelecionarTodos);
    ASSERT_EQ(respostas.messages().size(), 1u);
    EXPECT_EQ(respostas.messages()[0].text, QStringLiteral("Deseja selecionar apenas as 50 primeiras NFe´s ?"));
    EXPECT_EQ(respostas.messages()[0].caption, QStringLiteral("Atenção"));
    // Yes marks the first 50 rows in list order and leaves the 51st at 0.
    QList<int> esperado(50, 1);
    esperado << 0;
    EXPECT_EQ(marcas(w.Q_Romaneio), esperado);

    // No means no limit: the 51 rows are marked, the authorised one among them.
    respostas.answerMessage(ui::mrNo);
    w.b_SelecionarTodosClick(w.b_SelecionarTodos);
    EXPECT_EQ(marcas(w.Q_Romaneio), QList<int>(51, 1));

    // Removing the marks asks nothing, so the message count stays at two.
    w.b_DesmarcarTodosClick(w.b_DesmarcarTodos);
    EXPECT_EQ(marcas(w.Q_Romaneio), QList<int>(51, 0));
    EXPECT_EQ(respostas.messages().size(), 2u);
}

TEST_F(JanelaNativa, InvertTwiceRestoresTheMarksAndTwoNotesOfOneNumberAreEachTheirOwn)
{
    // Three notes share number 77 and the last is authorised. The list opens with the two in
    // typing marked, which gives 1, 1, 0.
    carga(903, 3, 77, 1, true);
    TF_eDoc_Nativo& w = configurada();
    w.PageControl1->setCurrentWidget(w.TabSheetRomaneio);
    w.Q_Romaneio->Open();
    const QList<int> inicio = marcas(w.Q_Romaneio);
    EXPECT_EQ(inicio, (QList<int>{1, 1, 0}));
    w.b_InverterSelecaoClick(w.b_InverterSelecao);
    EXPECT_EQ(marcas(w.Q_Romaneio), (QList<int>{0, 0, 1}));
    // Inverting works row by row, so a second time brings back the first state. If rows were found
    // by their number, the three notes of number 77 could not hold different marks.
    w.b_InverterSelecaoClick(w.b_InverterSelecao);
    EXPECT_EQ(marcas(w.Q_Romaneio), inicio);

    // The marks go to key 1 by the rows' own ids.
    w.b_InverterSelecaoClick(w.b_InverterSelecao);
    // After the third inversion the marks are 0, 0, 1. Key 1 then holds 90302, the id of the third
    // row, and the selection has one note.
    db::Query* selecao = w.selecionarNFe();
    EXPECT_EQ(chave(1), QList<int>{90302});
    EXPECT_EQ(selecao->RecordCount(), 1);
    EXPECT_EQ(w.V_QtdeReentradaSelecionado, 0);
}

// The load list's columns built from the orders, their representatives and the titles:
// load 910's order is sold by the customer's own entity on a composition-'R' commission,
// is collected by a 'CA' kind and its category needs the acquirer's key; load 911's is
// none of these. Titles of another note and another order must be left out.
TEST_F(JanelaNativa, LoadListColumnsComeFromOrdersRepresentativesAndTitles)
{
    carga(910, 2, 1);
    carga(911, 2, 11);
    // The second carga emptied key 14 and left load 911 in it, so load 910 is added back and the
    // list shows both.
    frame::InsereClausulaIn(14, 910);
    // The two representatives belong to the same customer entity and differ in the composition of
    // their commission, "R" against "C". The orders differ in the same way in collection kind and
    // category, so load 911 shows the result when the conditions are not met although similar rows
    // exist.
    for (const char* sql : {
             "INSERT INTO talvo_fin.tipo_comissao (codigo_tipo_comissao, descricao, composicao) VALUES (9901, 'Composta', 'R')",
             "INSERT INTO talvo_fin.tipo_comissao (codigo_tipo_comissao, descricao, composicao) VALUES (9902, 'Comum', 'C')",
             "INSERT INTO talvo_fin.representante (codigo_representante, id_entidade, razao_social)"
             " SELECT 9901, id_entidade, 'Cliente vendedor' FROM talvo_fin.cliente WHERE codigo_cliente = 1",
             "INSERT INTO talvo_fin.representante (codigo_representante, id_entidade, razao_social)"
             " SELECT 9902, id_entidade, 'Cliente comum' FROM talvo_fin.cliente WHERE codigo_cliente = 1",
             "INSERT INTO talvo_fin.representante_comissao (codigo_representante, codigo_tipo_comissao) VALUES (9901, 9901)",
             "INSERT INTO talvo_fin.representante_comissao (codigo_representante, codigo_tipo_comissao) VALUES (9902, 9902)",
             "INSERT INTO talvo_fin.especie_cobranca (id_especie_cobranca, descricao, tipo) VALUES (9901, 'Carteira 9901', 'CA')",
             "INSERT INTO talvo_fin.especie_cobranca (id_especie_cobranca, descricao, tipo) VALUES (9902, 'Boleto 9902', 'BO')",
             "INSERT INTO talvo_fin.especie_cobranca (id_especie_cobranca, descricao, tipo) VALUES (9903, 'Boleto 9903', 'BO')",
             "INSERT INTO talvo_fin.especie_cobranca (id_especie_cobranca, descricao, tipo) VALUES (9904, 'Alheia 9904', 'BO')",
             "INSERT INTO talvo_fin.banco (codigo_banco, nome) VALUES (9901, 'Banco 9901')",
             "INSERT INTO talvo_fin.banco (codigo_banco, nome) VALUES (9902, 'Banco 9902')",
             "INSERT INTO talvo_fin.banco (codigo_banco, nome) VALUES (9904, 'Banco 9904')",
             "INSERT INTO talvo_ven.categoria_pedido (sequencial_categoria_pedido, descricao, exigir_chave_adiquirente_roman)"
             " VALUES (9901, 'Conta e ordem', 1)",
             "INSERT INTO talvo_ven.categoria_pedido (sequencial_categoria_pedido, descricao, exigir_chave_adiquirente_roman)"
             " VALUES (9902, 'Venda', 0)",
             "UPDATE talvo_ven.pedido SET codigo_representante = 9901, id_especie_cobranca = 9901,"
             " sequencial_categoria_pedido = 9901 WHERE sequencial_pedido = 910",
             "UPDATE talvo_ven.pedido SET codigo_representante = 9902, id_especie_cobranca = 9902,"
             " sequencial_categoria_pedido = 9902 WHERE sequencial_pedido = 911",
             "UPDATE talvo_ven.romaneio SET data_fechamento_remessa = TRUNC(SYSDATE) WHERE sequencial_romaneio = 910",
             // the first note's own titles; the second has none and takes its order's
             "INSERT INTO talvo_fin.titulo_receber (sequencial_titulo_receber, codigo_empresa, sequencial_nota_saida,"
             " id_especie_cobranca, codigo_banco, valor) VALUES (99901, 2, 91000, 9903, 9901, 10)",
             "INSERT INTO talvo_fin.titulo_receber (sequencial_titulo_receber, codigo_empresa, sequencial_nota_saida,"
             " id_especie_cobranca, codigo_banco, valor) VALUES (99902, 2, 91000, 9902, 9902, 10)",
             "INSERT INTO talvo_fin.titulo_receber (sequencial_titulo_receber, codigo_empresa, sequencial_pedido,"
             " id_especie_cobranca, codigo_banco, valor) VALUES (99903, 2, 910, 9901, 9901, 10)",
             "INSERT INTO talvo_fin.titulo_receber (sequencial_titulo_receber, codigo_empresa, sequencial_nota_saida,"
             " sequencial_pedido, id_especie_cobranca, codigo_banco, valor) VALUES (99904, 2, 99999, 99999, 9904, 9904, 10)",
         })
        executa(QString::fromUtf8(sql));

    struct Linha {
        int nota;
        int marchant;
        QString duplicata, especie, banco;
        bool fechamento;
    };
    // Note 91000 has two titles, kind 9903 with bank 9901 and kind 9902 with bank 9902. The row
    // shows "Boleto 9903" and "Banco 9902", so each column takes its greatest value on its own and
    // the pair can come from two titles. Note 91001 has no title and takes the one of order 910.
    // The notes of load 911 find none and stay blank.
    const QList<Linha> esperado{
        {91000, 1, "S", "Boleto 9903", "Banco 9902", true},
        {91001, 1, "S", "Carteira 9901", "Banco 9901", true},
        {91100, 0, "N", "", "", false},
        {91101, 0, "N", "", "", false},
    };
    TF_eDoc_Nativo& w = configurada();
    w.Q_Romaneio->Open();
    // The loop steps through the list once per expected row, so a different count has to end the
    // test here.
    ASSERT_EQ(w.Q_Romaneio->RecordCount(), esperado.size());
    w.Q_Romaneio->First();
    for (const Linha& l : esperado) {
        SCOPED_TRACE(l.nota);
        auto campo = [&](const char* nome) { return w.Q_Romaneio->FieldByName(QString::fromUtf8(nome)); };
        EXPECT_EQ(campo("SEQUENCIAL_NOTA_SAIDA")->AsInteger(), l.nota);
        EXPECT_EQ(campo("MARCHANT")->AsInteger(), l.marchant);
        EXPECT_EQ(campo("DUPLICATA")->AsString(), l.duplicata);
        EXPECT_EQ(campo("ESPECIE_COBRANCA")->AsString(), l.especie);
        EXPECT_EQ(campo("BANCO")->AsString(), l.banco);
        EXPECT_EQ(campo("DATA_FECHAMENTO_REMESSA")->IsNull(), !l.fechamento);
        // Only order 910's category has the flag, and its two notes make the sum 2. The rows of
        // load 911 show 2 as well, so the column speaks for the list and not for the row.
        EXPECT_EQ(campo("EXIGIR_CHAVE_ADIQUIRENTE_ROMAN")->AsInteger(), 2) << "the flag summed over the whole list";
        w.Q_Romaneio->Next();
    }
}

TEST_F(JanelaNativa, BillingDateControlStopsASendBeforeAnythingIsSent)
{
    carga(904, 2);
    int envios = 0;
    // Sending is replaced by a counter, so the test sees whether the control let the call through.
    // The operations are shared by the process and the function refers to a local variable, so it
    // is taken out again when the test ends.
    familiaNFe().enviar = [&](TF_eDoc_Nativo&, db::Query*) { ++envios; };
    struct Limpa {
        ~Limpa() { familiaNFe().enviar = nullptr; }
    } limpa;
    TF_eDoc_Nativo& w = configurada();
    w.PageControl1->setCurrentWidget(w.TabSheetRomaneio);
    w.Q_Romaneio->Open();
    const QString hoje = QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy"));

    // With the control at 0 the billing date is not looked at and the send goes through, although
    // the date has no row yet.
    w.parametroControleDataFaturamento(0, hoje, 2);
    w.btnEnviaClick(w.btnEnvia);
    EXPECT_EQ(envios, 1);

    // Control on and the day closed, status "F": the next send must stop.
    w.parametroControleDataFaturamento(1, hoje, 2);
    executa(QStringLiteral("INSERT INTO talvo_fis.controle_data_faturamento (data_faturamento, codigo_empresa, situacao)"
                           " VALUES (TRUNC(SYSDATE), 2, 'F')"));
    {
        ui::testing::ScriptedAnswerer respostas;
        respostas.answerMessage(ui::mrOk);
        // The refusal shows its message and then leaves by a silent abort, so the counter stays at
        // 1. The button must be enabled again on this way out too.
        EXPECT_THROW(w.btnEnviaClick(w.btnEnvia), ui::SilentAbort);
        ASSERT_EQ(respostas.messages().size(), 1u);
        EXPECT_EQ(respostas.messages()[0].text, QStringLiteral("Operação não permitida! A Data de Faturamento escolhida está Fechada! "));
    }
    EXPECT_EQ(envios, 1);
    EXPECT_TRUE(w.btnEnvia->isEnabled());

    // Notes in contingency are not checked at all.
    executa(QStringLiteral("UPDATE talvo_nfe.nota_fiscal SET forma_emissao = '4' WHERE id_nota_fiscal IN (90400, 90401)"));
    // The list keeps the rows it read when it was opened, so it is opened again to see the new
    // emission form.
    w.Q_Romaneio->Close();
    w.Q_Romaneio->Open();
    w.btnEnviaClick(w.btnEnvia);
    EXPECT_EQ(envios, 2);

    // Back to normal emission with the day now open. The notes are dated today, the same as the
    // chosen date, so the check runs and lets them pass.
    executa(QStringLiteral("UPDATE talvo_nfe.nota_fiscal SET forma_emissao = '1' WHERE id_nota_fiscal IN (90400, 90401)"));
    executa(QStringLiteral("UPDATE talvo_fis.controle_data_faturamento SET situacao = 'A' WHERE codigo_empresa = 2"));
    w.Q_Romaneio->Close();
    w.Q_Romaneio->Open();
    w.btnEnviaClick(w.btnEnvia);
    EXPECT_EQ(envios, 3);
}

TEST_F(JanelaNativa, RepliesWithAnExceptionBecomeErrors)
{
    TF_eDoc_Nativo& w = configurada();
    nota(9104);
    w.Q_NFe->ParamByName(QStringLiteral("ID_NOTA_FISCAL"))->SetAsInteger(9104);
    w.Q_NFe->Open();
    // Opened so that the delimiter of company 2, which SetUp sets to "|", is there when the
    // replies are taken apart.
    w.abrirParametros();
    struct Caso {
        const char* retorno;
        const char* erro; // null: no error
    } casos[] = {
        {"EspdManException|101|Nota nao encontrada", "101 Nota nao encontrada"},
        {"exception|7|primeiro|segundo", "7 primeiro|segundo"},
        {"OK|100|Autorizado", nullptr},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.retorno);
        EXPECT_EQ(TF_eDoc_Nativo::validaExceptionSemRetornarExcecao(QString::fromLatin1(c.retorno)), c.erro != nullptr);
        // Both ways out are checked: a call that returns must have had no error expected, and one
        // that throws must carry the expected text.
        try {
            w.validaException(QString::fromLatin1(c.retorno));
            EXPECT_EQ(c.erro, nullptr);
        } catch (const ErroManager& e) {
            ASSERT_NE(c.erro, nullptr);
            EXPECT_EQ(e.texto(), QString::fromLatin1(c.erro));
        }
    }
}

TEST_F(JanelaNativa, FailurePanelTextAndButtons)
{
    TF_eDoc_Nativo& w = configurada();
    // Visibility checks need the window itself to be shown, as a child of a hidden window does not
    // count as visible.
    w.show();
    // The layout of the message changes at 100 characters. With 99 the text is bold and moved down
    // by two empty lines; with 100 it is plain and starts at the top.
    const QString texto99(99, QLatin1Char('x'));
    w.exibirFalhaComunicacao(true, texto99);
    EXPECT_TRUE(w.pnlStatusComunicacaoManager->isVisible());
    EXPECT_FALSE(w.GroupBoxProgresso->isVisible());
    EXPECT_FALSE(w.btnEnvia->isEnabled());
    EXPECT_TRUE(w.btnDocumentos->isEnabled());
    EXPECT_TRUE(w.MemoMensagemFalhaComunicacao->font().bold());
    EXPECT_EQ(w.MemoMensagemFalhaComunicacao->toPlainText(), QStringLiteral("\n\n") + texto99);
    w.exibirFalhaComunicacao(true, texto99 + QLatin1Char('x'));
    EXPECT_FALSE(w.MemoMensagemFalhaComunicacao->font().bold());
    EXPECT_EQ(w.MemoMensagemFalhaComunicacao->toPlainText(), texto99 + QLatin1Char('x'));

    // The message is cut to the part from "Certificado vencido" up to the dash, and the blank
    // before the dash stays. It is 43 characters long, or 52 with its opening word, so it gets the
    // short layout with two empty lines.
    EXPECT_TRUE(w.verificaCertificadoVencido(QStringLiteral("Erro: Certificado vencido em 01/01/2026 00:00:00 - renove o certificado")));
    EXPECT_EQ(w.MemoMensagemFalhaComunicacao->toPlainText(),
              QStringLiteral("\n\nAtenção! Certificado vencido em 01/01/2026 00:00:00 "));
    // A text without the expiry notice returns false, takes the panel away and gives the buttons
    // back.
    EXPECT_FALSE(w.verificaCertificadoVencido(QStringLiteral("tudo certo")));
    EXPECT_FALSE(w.pnlStatusComunicacaoManager->isVisible());
    EXPECT_TRUE(w.btnEnvia->isEnabled());
    w.hide();
}

TEST_F(JanelaNativa, LogLinesAreBoldUnlessBlack)
{
    TF_eDoc_Nativo& w = configurada();
    // The progress colour leaves a line in normal weight and the error colour makes it bold. An
    // empty text still takes a line of its own, so the log has three.
    w.exibirLog(QStringLiteral("Consultando"), kCorLogProgresso);
    w.exibirLog(QString(), kCorLogErro);
    w.exibirLog(QStringLiteral("Falhou"), kCorLogErro);
    EXPECT_EQ(linhasLog(w), (QStringList{"Consultando", "", "Falhou"}));
    const QTextBlock ultima = w.RichProgresso->document()->lastBlock();
    EXPECT_EQ(ultima.begin().fragment().charFormat().fontWeight(), QFont::Bold);
    EXPECT_EQ(w.RichProgresso->document()->firstBlock().begin().fragment().charFormat().fontWeight(), QFont::Normal);
    // Closing the form empties the log, so the next opening does not start with old lines.
    w.FormClose(&w);
    EXPECT_TRUE(w.RichProgresso->document()->isEmpty());
}

TEST_F(JanelaNativa, CertificateNoticeFromTheKitsCertificate)
{
    TF_eDoc_Nativo& w = configurada();
    nota(9105);
    w.Q_NFe->ParamByName(QStringLiteral("ID_NOTA_FISCAL"))->SetAsInteger(9105);
    w.Q_NFe->Open();
    // The days left are counted from the certificate itself, so the test does not depend on the
    // day it runs.
    const int dias = int(QDate::currentDate().daysTo(w.spdNFe.VencimentoCertificado().date()));
    // A period one day longer than the days left is the smallest that brings the notice.
    executa(QStringLiteral("UPDATE talvo_nfe.parametros SET qtd_dias_notificacao = %1 WHERE codigo_empresa = 2").arg(dias + 1));
    w.abrirParametros();
    w.VerificaVencimentoCertificado(QStringLiteral("nfe"));
    EXPECT_EQ(w.lblInfoCertificado->text(), QStringLiteral("Faltam %1 Dia(s) para vencer o Certificado Digital!").arg(dias));
    EXPECT_EQ(w.lblInfoDataCertificado->text(), w.spdNFe.VencimentoCertificado().toString(QStringLiteral("dd/MM/yyyy")));

    // With a period equal to the days left there is no notice. The parameters are opened again
    // because the window works from the row it has read, not from the update.
    executa(QStringLiteral("UPDATE talvo_nfe.parametros SET qtd_dias_notificacao = %1 WHERE codigo_empresa = 2").arg(dias));
    w.abrirParametros();
    w.VerificaVencimentoCertificado(QStringLiteral("nfe"));
    EXPECT_EQ(w.lblInfoCertificado->text(), QString());

    // For the service notes no expiry date is found, and the label says so without opening a
    // message.
    w.VerificaVencimentoCertificado(QStringLiteral("nfse"));
    EXPECT_EQ(w.lblInfoCertificado->text(), QStringLiteral("Data de Validade do Certificado não encontrada!"));

    ui::testing::ScriptedAnswerer respostas;
    respostas.answerMessage(ui::mrOk);
    // A certificate path that leads nowhere opens a message. Only its beginning is compared, since
    // the cause follows after the line break.
    w.spdNFe.CaminhoCertificado = pasta + QStringLiteral("/nao_existe.pfx");
    w.VerificaVencimentoCertificado(QStringLiteral("nfe"));
    ASSERT_EQ(respostas.messages().size(), 1u);
    EXPECT_TRUE(respostas.messages()[0].text.startsWith(
        QStringLiteral("Não foi possível localizar o certificado digital. Favor verifique o parâmetro \"caminho do certificado\"!\n")));
}

TEST_F(JanelaNativa, ServiceStatusAgainstTheAuthorityKeepsTheUsersMode)
{
    TF_eDoc_Nativo& w = configurada();
    // A mode chosen by the user, which the status query must leave in force whatever the authority
    // answers.
    w.spdNFe.SetModoOperacao(fiscalkit::moEPEC);
    w.statusServicoNFe();
    EXPECT_EQ(w.lblSefaz->text(), QStringLiteral("Serviço em operação"));
    // When the home authority works, the contingency server is not asked and the second label says
    // so.
    EXPECT_EQ(w.lblScan->text(), QStringLiteral("Status do serviço não consultado - SEFAZ em Operação"));
    EXPECT_EQ(w.spdNFe.GetModoOperacao(), fiscalkit::moEPEC);

    // A rejected first answer makes the window go on to the contingency server. The request list
    // is cleared first, so the two requests counted below belong to this call.
    kit::fake().answer("NFeStatusServico4", kit::TaxAnswer::Rejected);
    kit::fake().clearRequests();
    w.statusServicoNFe();
    EXPECT_NE(w.lblSefaz->text(), QStringLiteral("Serviço em operação"));
    EXPECT_FALSE(w.lblSefaz->text().isEmpty());
    EXPECT_EQ(w.lblScan->text(), QStringLiteral("Serviço em operação"));
    const auto pedidos = kit::fake().requests();
    ASSERT_EQ(pedidos.size(), 2u);
    // The second request went out to the contingency server, yet the check after it finds EPEC
    // again: the mode used for asking does not stay.
    EXPECT_EQ(pedidos[1].authorizer, "SVC-AN");
    EXPECT_EQ(w.spdNFe.GetModoOperacao(), fiscalkit::moEPEC);

    // The failure is set for two requests, so the home query and the contingency query both run
    // into it and both labels show the same text.
    kit::fake().answer("NFeStatusServico4", kit::TaxAnswer::Http500, 2);
    w.statusServicoNFe();
    EXPECT_EQ(w.lblSefaz->text(), QStringLiteral("Não foi possível verificar o status do serviço"));
    EXPECT_EQ(w.lblScan->text(), QStringLiteral("Não foi possível verificar o status do serviço"));

    // A state without a CT-e contingency server: the user's mode stays in force.
    w.spdCTe.UF = QStringLiteral("EX");
    w.spdCTe.SetModoOperacao(fiscalkit::moFSDA);
    w.statusServicoCTe();
    EXPECT_EQ(w.lblScan->text(), QStringLiteral("UF não possui servidor de SCAN"));
    EXPECT_EQ(w.spdCTe.GetModoOperacao(), fiscalkit::moFSDA);
}

TEST_F(JanelaNativa, ModeChangeAsksAndARefusalPutsTheComboBack)
{
    TF_eDoc_Nativo& w = configurada();
    nota(9106);
    w.Q_NFe->ParamByName(QStringLiteral("ID_NOTA_FISCAL"))->SetAsInteger(9106);
    w.Q_NFe->Open();
    w.PageControl1->setCurrentWidget(w.TabSheetNFe);
    w.abrirParametros();
    w.listarModosNFe();
    // Closing the list on "Normal" first gives the window a confirmed mode to return to. It asks
    // nothing, since no answer is waiting yet.
    w.comboModo->setCurrentIndex(0);
    w.comboModoCloseUp(w.comboModo);
    ui::testing::ScriptedAnswerer respostas;
    w.comboModo->setCurrentIndex(1);
    // A No puts back the text of the list, the mode of the kit and the mode code together; if one
    // stayed behind, notes could be sent in a mode the screen does not show.
    respostas.answerMessage(ui::mrNo);
    w.comboModoCloseUp(w.comboModo);
    EXPECT_EQ(w.comboModo->currentText(), QStringLiteral("Normal"));
    EXPECT_EQ(w.spdNFe.GetModoOperacao(), fiscalkit::moNormal);
    EXPECT_EQ(w.modoAtualNFe().codigo, 1);

    w.comboModo->setCurrentIndex(1);
    // Yes answers the question and Ok closes the message that confirms the change. With the
    // question refused before, that makes three messages.
    respostas.answerMessage(ui::mrYes).answerMessage(ui::mrOk);
    w.comboModoCloseUp(w.comboModo);
    EXPECT_EQ(w.spdNFe.GetModoOperacao(), fiscalkit::moSVCAN);
    EXPECT_EQ(w.modoAtualNFe().codigo, 6);
    ASSERT_EQ(respostas.messages().size(), 3u);
    EXPECT_EQ(respostas.messages()[1].text, QStringLiteral("Deseja realmente mudar o Modo de Transmissão?"));
    EXPECT_EQ(respostas.messages()[2].text,
              QStringLiteral("Modo de Emissão alterado com sucesso para Contingência SVC-AN\rInforme o Motivo da Contingência."));
    // The window is not shown in this test, so the check asks whether the group was hidden on
    // purpose and not whether it is visible.
    EXPECT_FALSE(w.GroupBoxMotivoContingencia->isHidden());
}

TEST_F(JanelaNativa, EpecIndicatorCountsTheCompanysPendingModel55Notes)
{
    executa(QStringLiteral("UPDATE talvo_nfe.parametros SET ativa_controle_epec = 1, controle_epec_intervalo = 10 WHERE codigo_empresa = 2"));
    // Pending notes from the demo would add to the count, so they go first.
    executa(QStringLiteral("DELETE FROM talvo_nfe.nota_fiscal WHERE codigo_empresa = 2 AND situacao = 'P'"));
    // The document model stands in digits 21 and 22 of an access key: 55 in the first and 65 in
    // the second.
    const QString k55 = QStringLiteral("35261212345678000195550010000091011400091018");
    const QString k65 = QStringLiteral("35261212345678000195650010000091021400091026");
    struct Nota {
        int id;
        int empresa;
        const char* situacao;
        const char* forma;
        QString chave;
    } notas[] = {
        {9111, 2, "P", "4", k55},       // counted
        {9112, 2, "P", "4", k65},       // NFC-e
        {9113, 1, "P", "4", k55},       // other company
        {9114, 2, "P", "1", k55},       // normal form
        {9115, 2, "A", "4", k55},       // authorised
        {9116, 2, "P", "4", QString()}, // no key yet
    };
    for (const Nota& n : notas)
        executa(QStringLiteral("INSERT INTO talvo_nfe.nota_fiscal (id_nota_fiscal, codigo_empresa, situacao, forma_emissao, chave_acesso)"
                               " VALUES (%1, %2, '%3', '%4', %5)")
                    .arg(n.id)
                    .arg(n.empresa)
                    .arg(QString::fromLatin1(n.situacao), QString::fromLatin1(n.forma),
                         n.chave.isEmpty() ? QStringLiteral("NULL") : QLatin1Char('\'') + n.chave + QLatin1Char('\'')));
    // A note in typing that gives the window its current document; it is not pending and does not
    // count.
    nota(9117);
    TF_eDoc_Nativo& w = configurada();
    w.Q_NFe->ParamByName(QStringLiteral("ID_NOTA_FISCAL"))->SetAsInteger(9117);
    w.Q_NFe->Open();
    w.abrirParametros();
    w.HabilitarControleContingenciaEPEC(true);
    EXPECT_TRUE(w.TimerStandBy->Enabled());
    // The parameter is in minutes and the timer in milliseconds: 10 minutes give 600000.
    EXPECT_EQ(w.TimerStandBy->Interval(), 600000);
    w.TrataIndicadoresContingencia(w.modoAtualNFe());
    EXPECT_EQ(w.lblTextoDocumentosPendentes->text(), QStringLiteral("Documentos em Contingência não Autorizados: 1 (Transmitir)"));
    EXPECT_FALSE(w.pnlAlerta->isHidden());

    // An interval of 0 is refused with a message and a silent abort. The timer was running from
    // the part before, and it must be stopped then.
    executa(QStringLiteral("UPDATE talvo_nfe.parametros SET controle_epec_intervalo = 0 WHERE codigo_empresa = 2"));
    w.abrirParametros();
    ui::testing::ScriptedAnswerer respostas;
    respostas.answerMessage(ui::mrOk);
    EXPECT_THROW(w.HabilitarControleContingenciaEPEC(true), ui::SilentAbort);
    EXPECT_FALSE(w.TimerStandBy->Enabled());
    ASSERT_EQ(respostas.messages().size(), 1u);
    EXPECT_EQ(respostas.messages()[0].text,
              QStringLiteral("Intervalo para o Controle de Contingência EPEC não configurado nos Parametros da NFe. Por favor Verique!"));
}

// The stand-alone window passes its service notes under key 10, where the NF-e selection
// puts the current row's title: a reopening still lists the notes of the call.
TEST_F(JanelaNativa, ServiceNotesListStaysThatOfTheCall)
{
    carga(905, 2);
    // The load's notes have ids 90500 and 90501, and the test passes them under key 10 as a caller
    // of the service notes list does.
    frame::LimpaClausulaIn(10);
    frame::InsereClausulaIn(10, 90500);
    frame::InsereClausulaIn(10, 90501);
    ui::testing::ScriptedAnswerer respostas;
    TF_eDoc_Nativo& w = configurada();
    respostas.driveModal([&](QWidget& modal) {
        EXPECT_TRUE(abaVisivel(w, w.TabSheetNFSe));
        EXPECT_EQ(w.Q_NFSe->RecordCount(), 2);
        // This call fills key 1 from the current row and changes key 10 as well. The list is then
        // closed and opened again, and it must still show both notes, so it cannot depend on what
        // key 10 holds by now.
        w.selecionarNFe();
        EXPECT_EQ(chave(1), QList<int>{90500});
        w.Q_NFSe->Close();
        w.Q_NFSe->Open();
        EXPECT_EQ(w.Q_NFSe->RecordCount(), 2);
        EXPECT_EQ(w.selecionarNFSe()->RecordCount(), 2);
        modal.close();
    });
    w.gerenciarNFSe(10);
}

// Nothing in the window set the manager session up; the first request that needs it does,
// from the company's parameters, and names what is missing.
TEST_F(JanelaNativa, ManagerSessionIsSetUpAtTheFirstRequest)
{
    nota(9107);
    TF_eDoc_Nativo& w = configurada();
    w.Q_NFe->ParamByName(QStringLiteral("ID_NOTA_FISCAL"))->SetAsInteger(9107);
    w.Q_NFe->Open();
    // Opens the company's parameters without setting up a session; the manager's host is not
    // filled in for this company.
    w.abrirParametros();
    try {
        // The first request finds no host and says so by name. The failure added after it catches
        // a call that returns quietly.
        w.numeroAutomaticoManager(QStringLiteral("NFE"));
        ADD_FAILURE() << "no error";
    } catch (const ErroManager& e) {
        EXPECT_EQ(e.texto(), QStringLiteral("Atenção! Host não configurado!"));
    }
    // For the service notes the same call gives an empty text and raises nothing, even with the
    // host missing.
    EXPECT_EQ(w.numeroAutomaticoManager(QStringLiteral("NFSE")), QString());
}

// The demo's two closed MDF-e of the native company; a tab change to an empty MDF-e list
// switches the buttons and leaves the parameters, motives and modes as they were.
TEST_F(JanelaNativa, MDFeEntryAndTheTabChangeToAnEmptyList)
{
    frame::LimpaClausulaIn(16);
    // Key 16 carries the documents to list, and both rows open already marked.
    frame::InsereClausulaIn(16, 600);
    frame::InsereClausulaIn(16, 601);
    ui::testing::ScriptedAnswerer respostas;
    TF_eDoc_Nativo& w = configurada();
    respostas.driveModal([&](QWidget& modal) {
        EXPECT_TRUE(abaVisivel(w, w.TabSheetMDFe));
        EXPECT_EQ(w.Q_MDFe->RecordCount(), 2);
        EXPECT_EQ(marcas(w.Q_MDFe), (QList<int>{1, 1}));
        EXPECT_EQ(w.LblDanfeDacte->text(), QStringLiteral("DAMDFE"));
        // For MDF-e the label and the preview button sit at a position of their own, and the
        // closing button takes the place of the one that voids numbers.
        EXPECT_EQ(w.LblDanfeDacte->x(), 350);
        EXPECT_EQ(w.btnPreview->x(), 350);
        EXPECT_TRUE(w.btnEncerra->isVisible());
        EXPECT_FALSE(w.btnInutiliza->isVisible());
        EXPECT_EQ(itens(w.comboModo), (QStringList{"Normal", "Contingência"}));
        EXPECT_EQ(w.modoMDFe().codigo, 1);
        EXPECT_EQ(w.ComboBoxMotivoContingencia->count(), 2);
        // The selection copies the ids of the marked rows to key 1, as it does for the other
        // families.
        EXPECT_EQ(w.selecionarMDFe()->RecordCount(), 2);
        EXPECT_EQ(chave(1), (QList<int>{600, 601}));
        modal.close();
    });
    w.gerenciarMDFe();

    frame::LimpaClausulaIn(16);
    // Three motives and the NF-e modes are set up as a state that can be recognised. If the change
    // to the empty list loaded anything, it would bring two motives and the MDF-e modes.
    w.carregarMotivosContingencia(QStringLiteral("Um;Dois;Tres"));
    w.listarModosNFe();
    // Shown by hand, so that finding it hidden afterwards can only come from the tab change.
    w.btnInutiliza->show();
    w.ajustarAba();
    EXPECT_EQ(w.Q_MDFe->RecordCount(), 0);
    EXPECT_TRUE(w.btnInutiliza->isHidden());
    EXPECT_FALSE(w.btnEncerra->isHidden());
    EXPECT_EQ(w.ComboBoxMotivoContingencia->count(), 3);
    EXPECT_EQ(itens(w.comboModo), (QStringList{"Normal", "SVC-AN", "EPEC"}));
}

// The demo's MDF-e in typing on the tab: the core reads the grid's order and the marked rows'
// status and load; the notes of load 3 stop the send with its warning and the driver's
// button stays hidden.
TEST_F(JanelaNativa, MDFeTabHandsItsGridAndSelectionToTheCore)
{
    frame::LimpaClausulaIn(16);
    for (int id : {11100, 11101, 11102})
        frame::InsereClausulaIn(16, id);
    registrarEdocNativo();
    ui::testing::ScriptedAnswerer respostas;
    TF_eDoc_Nativo& w = configurada();
    respostas.driveModal([&](QWidget& modal) {
        EXPECT_FALSE(w.btnInserirCondutor->isVisible());
        // Sorts the grid the other way round from the ids, so the two orders can be told apart.
        w.cxGridDBTVMDFe->SortBy(w.cxGridDBTVMDFe->GetColumnByFieldName(QStringLiteral("NUMERO_MDFE"))->Index(),
                                 dataaware::soDescending);
        auto nucleo = nativo::nucleoMDFe(w);
        EXPECT_EQ(nucleo->ordemGrade(), (QStringList{"11102", "11101", "11100"}));
        const auto selecao = nativo::mdfesDaSelecao(w.selecionarMDFe());
        // The selection comes in the order of the ids, with 11100 first, while the grid's order
        // starts at 11102. The core is given both.
        ASSERT_EQ(selecao.size(), 3u);
        EXPECT_EQ(selecao[2].situacao_mdfe, QStringLiteral("D"));
        EXPECT_EQ(selecao[2].sequencial_romaneio, 3);
        EXPECT_EQ(selecao[0].chave_acesso, QStringLiteral("50261212345678000276580010000111001111100000"));
        respostas.answerMessage(ui::mrOk);
        EXPECT_TRUE(w.abaMDFeAtiva());
        EXPECT_THROW(w.btnEnviaClick(w.btnEnvia), ui::SilentAbort);
        ASSERT_FALSE(respostas.messages().empty());
        // The last message is compared, so others before it would not disturb the check.
        EXPECT_EQ(respostas.messages().back().text,
                  QStringLiteral("Atenção! Não foi possível transmitir MDFe: Documento 11102\r"
                                 "Possui nota(s) em que a situação não está Autorizada, Cancelada ou Contingência."));
        // The send must stop before anything is changed, so the three documents are still in "D".
        EXPECT_EQ(valor(QStringLiteral("SELECT COUNT(*) FROM talvo_fis.mdfe WHERE id_mdfe IN (11100, 11101, 11102) AND situacao_mdfe = 'D'")).toInt(), 3);
        modal.close();
    });
    w.gerenciarMDFe();
}

// The PDV connection: DBSync logs a second connection in with the host's hand-over
// parameters, in autocommit; no hand-over leaves it empty and the server date says so;
// LibExit lets it go.
TEST_F(JanelaEdocNativo, PdvConnectionIsOpenedAfterDBSyncAndLetGoAtLibExit)
{
    // Writes each line as one row, the part before the first "=" as the name and the rest as the
    // value. Rows are numbered from 1.
    auto entrega = [&](const QStringList& linhas) {
        for (int i = 0; i < linhas.size(); ++i)
            executa(QStringLiteral("INSERT INTO talvo.talvo_session (name, n_value, c_value) VALUES ('*BDE*%1', %2, '%3')")
                        .arg(linhas[i].section('=', 0, 0))
                        .arg(i + 1)
                        .arg(linhas[i].section('=', 1)));
    };
    entrega({QStringLiteral("SERVER NAME=") + pasta + QStringLiteral("/talvo.db"), QStringLiteral("USER NAME=TALVO")});
    // The hand-over rows must be in the table by now, because this call reads them to log the
    // second connection in.
    frame::DBSync(db->Handle());
    db::Database* pdv = frame::ConexaoPDV().Conexao;
    ASSERT_NE(pdv, nullptr);
    EXPECT_TRUE(pdv->ownsConnection());
    EXPECT_NE(pdv->Handle(), db->Handle()) << "a connection of its own";
    // The server date is asked of the PDV connection and must be the same day the main one gives.
    EXPECT_EQ(janela().fDataServidor().date(), valor(QStringLiteral("SELECT SYSDATE FROM DUAL")).toDateTime().date());

    // What it writes is there for the main session at once.
    pdv->Execute(QStringLiteral("UPDATE talvo_nfe.parametros SET edoc_delimitador = '#' WHERE codigo_empresa = 2"));
    EXPECT_EQ(valor(QStringLiteral("SELECT edoc_delimitador FROM talvo_nfe.parametros WHERE codigo_empresa = 2")).toString(),
              QStringLiteral("#"));

    frame::LibExit();
    EXPECT_EQ(frame::ConexaoPDV().Conexao, nullptr);

    // A DBSync without hand-over rows: no PDV connection, and the server date reports it.
    frame::DBSync(db->Handle());
    // No new rows were written for this second call, and the connection stays empty: the first
    // hand-over is not used again.
    EXPECT_EQ(frame::ConexaoPDV().Conexao, nullptr);
    try {
        janela().fDataServidor();
        ADD_FAILURE() << "no error without the PDV connection";
    } catch (const std::exception& e) {
        EXPECT_STREQ(e.what(), "Erro ao buscar a Data Servidor");
    }
    frame::LibExit();
}

// ---------------------------------------------------------------- follow-on buttons of a load

// Undoing a load's invoicing from its tab: a re-delivery order left unmarked asks again and
// a No leaves everything; Yes to both undoes each marked order and reopens the list.
TEST_F(JanelaNativa, UndoAsksAboutUnmarkedRedeliveriesThenUndoesTheLoad)
{
    registrarEdocNativo();
    carga(905, 2);
    // Puts the notes in the state of an invoiced load, with the load's number on them; the order
    // follows with "F". Both are what the undoing has to take back.
    executa(QStringLiteral("UPDATE talvo_mat.nota_saida SET sequencial_romaneio = 905, situacao = 'G' WHERE sequencial_pedido = 905"));
    executa(QStringLiteral("UPDATE talvo_ven.pedido SET situacao = 'F' WHERE sequencial_pedido = 905"));
    // an order of another load that this one delivers again, not among the marked notes
    executa(QStringLiteral("INSERT INTO talvo_ven.controle_pedido_entregas (id_controle_pedido_entregas, sequencial_pedido,"
                           " sequencial_romaneio_reentrega, situacao) VALUES (90501, 777, 905, 'F')"));
    TF_eDoc_Nativo& w = configurada();
    w.PageControl1->setCurrentWidget(w.TabSheetRomaneio);
    w.Q_Romaneio->Open();
    ASSERT_EQ(w.Q_Romaneio->RecordCount(), 2);
    const QString pergunta = QStringLiteral("Deseja desfazer o faturamento da(s) nota(s) selecionada(s)?");
    const QString reentrega =
        QStringLiteral("Atenção! Este Romaneio possui pedidos de Reentrega que não foram selecionados. Deseja continuar?");
    {
        ui::testing::ScriptedAnswerer respostas;
        // Yes to undoing and No to the question about the re-delivery. The second question comes
        // from order 777, which belongs to this load as a re-delivery but not to the marked notes.
        respostas.answerMessage(ui::mrYes).answerMessage(ui::mrNo);
        w.btnDesfazer->click();
        ASSERT_EQ(respostas.messages().size(), 2u);
        EXPECT_EQ(respostas.messages()[0].text, pergunta);
        EXPECT_EQ(respostas.messages()[1].text, reentrega);
    }
    // The No comes before anything is written, so notes and order are as they were.
    EXPECT_EQ(valor(QStringLiteral("SELECT COUNT(*) FROM talvo_mat.nota_saida WHERE sequencial_romaneio = 905")).toInt(), 2);
    EXPECT_EQ(valor(QStringLiteral("SELECT situacao FROM talvo_ven.pedido WHERE sequencial_pedido = 905")).toString(), QStringLiteral("F"));

    {
        ui::testing::ScriptedAnswerer respostas;
        // Two questions and the closing message this time.
        respostas.answerMessage(ui::mrYes).answerMessage(ui::mrYes).answerMessage(ui::mrOk);
        w.btnDesfazer->click();
        ASSERT_EQ(respostas.messages().size(), 3u);
        EXPECT_EQ(respostas.messages()[1].text, reentrega);
        EXPECT_EQ(respostas.messages()[2].text, QStringLiteral("Processamento Concluído!"));
    }
    // The load's number is gone from the notes and the order is back from "F" to "A". The reopened
    // list is empty because it finds notes through their load.
    EXPECT_EQ(valor(QStringLiteral("SELECT COUNT(*) FROM talvo_mat.nota_saida WHERE sequencial_romaneio = 905")).toInt(), 0);
    EXPECT_EQ(valor(QStringLiteral("SELECT situacao FROM talvo_ven.pedido WHERE sequencial_pedido = 905")).toString(), QStringLiteral("A"));
    EXPECT_EQ(w.Q_Romaneio->RecordCount(), 0);
}

namespace {

// Takes the place of the monitoring service. It notes load and company, as in "906/2", and answers
// with code 1 and a text that the window is expected to log. The list belongs to the test and is
// held by pointer, so it has to outlive this object.
struct ViagemGravada : IViagemMonitoramentoSoap {
    QStringList* envios;
    explicit ViagemGravada(QStringList* e) : envios(e) {}
    void EnviarViagemMonitoramento(double romaneio, double empresa, bool, QString&, QString&, int& codigo, QString& mensagem) override
    {
        *envios << QStringLiteral("%1/%2").arg(romaneio).arg(empresa);
        codigo = 1;
        mensagem = QStringLiteral("Viagem registrada");
    }
    // Part of the interface but not used by the test, so it does nothing.
    void CancelarViagemMonitoramento(int, const QString&, const QString&, double, bool, QString&, int&, QString&) override {}
};

} // namespace

// The "Monitoramento" button sends the trip of the load the last selection put under key 1,
// once the user confirms.
TEST_F(JanelaNativa, MonitoringButtonSendsTheSelectedLoadsTripWhenConfirmed)
{
    registrarEdocNativo();
    carga(906, 2);
    executa(QStringLiteral("UPDATE talvo_mat.nota_saida SET sequencial_romaneio = 906, situacao = 'I' WHERE sequencial_pedido = 906"));
    // The load gets a carrier, and the carrier is marked as using the monitoring system, which is
    // what makes this trip one to be sent.
    executa(QStringLiteral("UPDATE talvo_ven.romaneio SET sequencial_transportadora = 1 WHERE sequencial_romaneio = 906"));
    executa(QStringLiteral("UPDATE talvo_ven.transportadora SET utiliza_sistema_monitoramento = 1 WHERE sequencial_transportadora = 1"));
    QStringList envios;
    // The window gets its service through this function. It refers to the local list and is shared
    // by the process, so it is reset at the end; the resetting object is declared after the list
    // and is therefore destroyed before it.
    criarViagemMonitoramentoSoap = [&envios] { return std::unique_ptr<IViagemMonitoramentoSoap>(std::make_unique<ViagemGravada>(&envios)); };
    struct Limpa {
        ~Limpa() { criarViagemMonitoramentoSoap = nullptr; }
    } limpa;
    TF_eDoc_Nativo& w = configurada();
    w.PageControl1->setCurrentWidget(w.TabSheetRomaneio);
    w.Q_Romaneio->Open();
    // Fills key 1 with the marked notes, from which the load is found when the button is pressed.
    w.selecionarNFe();
    // A click on a disabled button does nothing, so the test enables it itself.
    w.BtnMonitoramento->setEnabled(true);
    const QString pergunta = QStringLiteral("Confirma o envio do XML Viagem para Monitoramento?");
    {
        ui::testing::ScriptedAnswerer respostas;
        respostas.answerMessage(ui::mrNo);
        w.BtnMonitoramento->click();
        ASSERT_EQ(respostas.messages().size(), 1u);
        EXPECT_EQ(respostas.messages()[0].text, pergunta);
    }
    // After the No nothing may have reached the service.
    EXPECT_TRUE(envios.isEmpty());
    {
        ui::testing::ScriptedAnswerer respostas;
        respostas.answerMessage(ui::mrYes);
        w.BtnMonitoramento->click();
        EXPECT_EQ(respostas.messages().size(), 1u);
    }
    // One entry means a single sending, with load 906 and company 2. The log then shows the
    // starting line and the text the service gave back.
    EXPECT_EQ(envios, QStringList{QStringLiteral("906/2")});
    const QStringList log = linhasLog(w);
    EXPECT_TRUE(log.contains(QStringLiteral("Iniciando o envio do XML da Viagem... Romaneio: 906"))) << log.join(u'/').toStdString();
    EXPECT_TRUE(log.contains(QStringLiteral("Viagem registrada"))) << log.join(u'/').toStdString();
}
