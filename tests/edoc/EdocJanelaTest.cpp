// The manager-mode window over the demo database and the fake document manager: the
// NF-e tab, a send from the Envia button with its log, the status and mode of the
// manager, the EPEC indicator, the reasons, the FS-DA guard, the factory, and the
// selection rules of the list tabs.

#include "database/demo/Demo.h"
#include "database/packages/Packages.h"
#include "frame/U_RotinasBanco.h"
#include "edoc/U_eDoc.h"
#include "edoc/U_eDocServicos.h"
#include "edoc/U_eDocTX2Banco.h"
#include "edoc/U_Inutilizacao_eDoc.h"
#include "edoc/U_eDocContingenciaEPEC.h"
#include "edoc/U_EventosNFe.h"
#include "platform/dataaware/Controls.h"
#include "platform/db/Database.h"
#include "platform/db/Field.h"
#include "platform/db/Query.h"
#include "platform/plsql/Block.h"
#include "platform/report/Report.h"
#include "platform/ui/Timer.h"
#include "platform/ui/testing/ScriptedAnswerer.h"
#include "tests/support/TestPaths.h"
#include "tests/support/fakeedoc/FakeEdocManager.h"
#include "tests/support/faketax/FakeTaxAuthority.h"

#include <QClipboard>
#include <QComboBox>
#include <QGuiApplication>
#include <QMenu>
#include <QTabWidget>
#include <QDir>
#include "finance/receivables/slips/JanelasEDoc.h"

#include <QGroupBox>
#include <QRegularExpression>
#include <QLabel>
#include <QPushButton>
#include <QTextBlock>
#include <QTextEdit>

#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>

using namespace talvo;
using namespace talvo::edoc;

namespace {

// Each test gets its own instance, so it runs against a database file and a fake manager of its
// own. A window is a local of the test body and is gone before the fixture's members are
// destroyed. Changes made through executa therefore last for one test, and no test can rely on
// rows another one left.
class JanelaEdoc : public ::testing::Test {
protected:
    // The order matters: the connection must be open before the schema is applied, the schema must
    // exist before the demo rows, and the parameter row of company 1 must exist before its port is
    // overwritten. Without that last update the window would talk to whatever port the demo data
    // names instead of the fake.
    void SetUp() override
    {
        database::registerPackages();
        plsql::install();
        // The counter is shared by all instances in the process, so two tests never get the same
        // file name in one run. It starts again at 1 in the next run, which can repeat a name, for
        // example a file ending in _1.db. The remove below clears such a leftover before the
        // schema is created on it.
        static int n = 0;
        const QString path = QString::fromStdString(test::tempDir()) + QStringLiteral("/edoc_janela_%1_%2.db")
                                 .arg(QString::fromLatin1(::testing::UnitTest::GetInstance()->current_test_info()->name()))
                                 .arg(++n);
        QFile::remove(path);
        db = std::make_unique<db::Database>();
        db->SetDatabaseName(QStringLiteral("Data_Base"));
        db->Params() << QStringLiteral("SERVER NAME=") + path << QStringLiteral("USER NAME=TALVO");
        db->Open();
        database::applySchema(db->connection());
        database::applyDemoData(db->connection());
        // The fake picks its own port, so the value has to be read from it at run time. Company 1
        // is the only company redirected here. Tests about an unreachable or unconfigured manager
        // overwrite the same column later, before they create the window that reads it.
        executa(QStringLiteral("UPDATE talvo_nfe.parametros SET edoc_porta = '%1' WHERE codigo_empresa = 1").arg(fake.porta()));
    }

    // Runs one statement exactly as given, with no bind parameters. Callers put values in with arg
    // and must write the quotes of text values themselves. A null is passed as the bare word NULL,
    // which is why several templates leave the quotes to the argument instead of the template.
    void executa(const QString& sql)
    {
        db::Query q;
        q.SetDatabase(db.get());
        q.SQL().setLines({sql});
        q.ExecSQL();
    }

    // Returns the first column of the first row. The query is closed with the local object, so
    // every call reads the table afresh and sees what the window has just written. The statement
    // should give a row in any case: the callers select by primary key or use an aggregate.
    QVariant valor(const QString& sql)
    {
        db::Query q;
        q.SetDatabase(db.get());
        q.SQL().setLines({sql});
        q.Open();
        return q.Fields()[0]->Value();
    }

    // Reads the log block by block instead of splitting its plain text, so blank lines stay as
    // entries of their own. A text document has at least one block, so a cleared log gives a list
    // with one empty string and not an empty list. Expected lists must count these blanks.
    static QStringList linhasLog(const TF_eDoc& w)
    {
        QStringList r;
        for (QTextBlock b = w.RichProgresso->document()->begin(); b.isValid(); b = b.next())
            r << b.text();
        return r;
    }

    // Declared before the database, hence destroyed after it. The fake is already listening when
    // SetUp asks for its port, and it outlives the connection and any window a test creates.
    test::FakeEdocManager fake;
    std::unique_ptr<db::Database> db;
};

// The index of the first line starting with `inicio`; -1 when none.
int linhaQueComeca(const QStringList& linhas, const QString& inicio)
{
    // For lines whose value changes from case to case, such as the tax base in vBC_W03=. A plain
    // indexOf on the list needs the complete line. Callers pass the result on to mid, so a prefix
    // that is absent shows up as a failed comparison of the slice.
    for (int i = 0; i < linhas.size(); ++i)
        if (linhas[i].startsWith(inicio))
            return i;
    return -1;
}

// An access key has 44 digits: state, year and month, CNPJ, model, series, number, emission form,
// code and check digit. This one reads 50, 2612, 12345678000195, 55, 001, 000003001, 1, 00003001,
// 5. A change to any earlier part needs a new check digit at the end.
const QString kChave3001 = QStringLiteral("50261212345678000195550010000030011000030015");
const QString kChave3011 = QStringLiteral("50261212345678000195550010000030111000030119");

} // namespace

// Follows one note through the window: load, show, status query, send, and a second send that is
// refused. The checks look at the labels, at the database and at the request the fake received, so
// a send that only updates the screen, or only the table, fails here.
TEST_F(JanelaEdoc, SendFromTheNFeTabAuthorisesTheNoteAndLogsIt)
{
    ui::testing::ScriptedAnswerer respostas;
    TF_eDoc w;
    ASSERT_TRUE(w.abrirNFe(3001));
    // The handler is called by hand because the window is not shown in this test. It must follow
    // abrirNFe, since the outcome it displays depends on the note and the manager connection set
    // up there. The control flag and the state of the buttons are meaningful only after it.
    w.FormShow(&w);
    EXPECT_FALSE(w.FSemControle);
    EXPECT_EQ(w.findChild<QLabel*>(QStringLiteral("DBText_CHAVE_ACESSO"))->text(), kChave3001);
    EXPECT_EQ(w.findChild<QLabel*>(QStringLiteral("DBText_SITUACAO_NOTA"))->text(), QStringLiteral("Digitação"));
    EXPECT_EQ(w.findChild<QLabel*>(QStringLiteral("DBText_VALOR_TOTAL"))->text(), QStringLiteral("12.845,00"));
    EXPECT_TRUE(w.PageControl1->isTabVisible(w.PageControl1->indexOf(w.TabSheetNFe)));
    EXPECT_FALSE(w.PageControl1->isTabVisible(w.PageControl1->indexOf(w.TabSheetRomaneio)));

    // The status query locks its own button and starts the timer that will unlock it. Only the
    // start is checked here, as no time passes in this test; the full wait is run with a manual
    // clock in the resolve test further down.
    w.btnAtualizaStatusClick(w.btnAtualizaStatus);
    EXPECT_EQ(w.lblAmbiente->text(), QStringLiteral("2 - Homologação"));
    EXPECT_EQ(w.lblSefaz->text(), QStringLiteral("Serviço em Operação"));
    EXPECT_FALSE(w.btnAtualizaStatus->isEnabled());
    EXPECT_TRUE(w.TimerAtualizaStatus->Enabled());

    w.btnEnviaClick(w.btnEnvia);
    EXPECT_EQ(valor(QStringLiteral("SELECT situacao FROM talvo_nfe.nota_fiscal WHERE id_nota_fiscal = 3001")).toString(),
              QStringLiteral("A"));
    EXPECT_TRUE(valor(QStringLiteral("SELECT arquivo_nfe FROM talvo_nfe.nota_fiscal WHERE id_nota_fiscal = 3001"))
                    .toString()
                    .contains(kChave3001));
    // The stored text keeps CR LF between its lines and opens with the record start, the layout
    // version and the identifier. The identifier is the word NFe followed directly by the key, so
    // the third line here begins ID_A03=NFe5026. Checking the beginning is enough to tie the
    // stored text to this note.
    EXPECT_TRUE(valor(QStringLiteral("SELECT arquivo_tx2 FROM talvo_nfe.nota_fiscal WHERE id_nota_fiscal = 3001"))
                    .toString()
                    .startsWith(QStringLiteral("INCLUIR\r\nversao_A02=4.00\r\nID_A03=NFe") + kChave3001));
    // The whole log is compared, so an added, missing or reordered line fails. The number in the
    // messages is the document number, not the row id; for this note both are 3001. The
    // stand-alone note further down, with id 101 and number 1103, tells the two apart.
    EXPECT_EQ(linhasLog(w), QStringList({"Montando lote de envio NFe...", "NFe 3001 adicionado ao lote.",
                                         "Enviando Lote...aguardando retorno da SEFAZ", "Processando retorno...",
                                         "NFe: 3001 : Autorizado o uso da NF-e", "",
                                         // the slips after the send open with their own empty line
                                         ""}));
    EXPECT_EQ(w.findChild<QLabel*>(QStringLiteral("DBText_SITUACAO_NOTA"))->text(), QStringLiteral("Autorizada"));
    EXPECT_TRUE(w.btnEnvia->isEnabled());
    // The last request received is the one that belongs to the end of the send. Its cookie is put
    // together from the parameters of the note's company, so this also shows that the session data
    // reached the HTTP layer and not just the window's fields.
    const auto envio = fake.servidor().requests();
    ASSERT_FALSE(envio.empty());
    EXPECT_EQ(envio.back().header("Cookie"), "ManagerAPIWeb=cnpj=12345678000195&grupo=SERRAAZUL&usuario=talvo&senha=demo;");

    // Pictures are written only when the variable is set, so an ordinary run leaves the source
    // tree untouched. The folder is created first because saving a picture does not create missing
    // directories.
    if (qEnvironmentVariableIsSet("TALVO_EDOC_SCREENSHOT")) {
        QDir().mkpath(QString::fromStdString(test::sourceDir()) + QStringLiteral("/docs/edoc"));
        w.show();
        w.grab().save(QString::fromStdString(test::sourceDir()) + QStringLiteral("/docs/edoc/TF_eDoc_NFe_envio.png"));
    }

    // Sending it again is refused: it is no longer in typing.
    respostas.answerMessage(ui::mrOk);
    // The answer has to be queued before the click, because the handler opens its box and waits
    // for it. The database now holds the note as authorised, and the refusal comes from that
    // state, not from the button, which was enabled again after the first send.
    w.btnEnviaClick(w.btnEnvia);
    ASSERT_FALSE(respostas.messages().empty());
    EXPECT_EQ(respostas.messages().back().text,
              QStringLiteral("Atenção! Somente é permitido enviar NFe em Digitação!\rUtilize o botão resolver caso tenha NFe em Processamento."));
}

TEST_F(JanelaEdoc, LogColoursReasonsEpecIndicatorAndFsdaGuard)
{
    ui::testing::ScriptedAnswerer respostas;
    TF_eDoc w;
    ASSERT_TRUE(w.abrirNFe(3001));
    w.FormShow(&w);
    // Two reasons around a blank part.
    EXPECT_EQ(w.ComboBoxMotivoContingencia->count(), 2);
    // The demo text has a blank part between its two reasons. The blank one is dropped, so the
    // second reason sits at index 1 and not 2.
    EXPECT_EQ(w.ComboBoxMotivoContingencia->itemText(1), QStringLiteral("Instabilidade do serviço da SEFAZ"));
    // No reason is chosen in advance. A send in contingency needs one, so an operator who picks
    // nothing is stopped, as the mode change test shows, and no reason is put on the note by
    // default.
    EXPECT_EQ(w.ComboBoxMotivoContingencia->currentIndex(), -1);
    // One EPEC note of the company waits in processing.
    EXPECT_EQ(w.lblTextoDocumentosPendentes->text(), QStringLiteral("Documentos em Contingência não Autorizados: 1 (Transmitir)"));
    EXPECT_FALSE(w.pnlAlerta->isHidden());
    EXPECT_TRUE(w.TimerStandBy->Enabled());
    // The interval is in milliseconds: 600000 is ten minutes. The timer runs from the moment the
    // window is shown with EPEC control configured, and it stops when the configured interval is
    // zero, which another test covers.
    EXPECT_EQ(w.TimerStandBy->Interval(), 600000);

    // Clearing first makes the two lines below the only content, so the first block is the
    // progress line and the next one the success line. The format is read from the first text
    // fragment of each block, since weight and colour are kept per fragment and not per block.
    w.RichProgresso->clear();
    w.exibirLog(QStringLiteral("preto"), kCorProgresso);
    w.exibirLog(QStringLiteral("verde"), kCorSucesso);
    QTextBlock b = w.RichProgresso->document()->begin();
    EXPECT_EQ(b.begin().fragment().charFormat().fontWeight(), QFont::Normal);
    EXPECT_EQ(b.next().begin().fragment().charFormat().fontWeight(), QFont::Bold);
    EXPECT_EQ(b.next().begin().fragment().charFormat().foreground().color(), kCorSucesso);

    // FS-DA not allowed: choosing it springs back, and the close-up warns.
    w.vPermiteContigenciaFSDA = false;
    // The starting point is deliberately index 2 and not 0. When index 1 is refused, the box must
    // return to the mode chosen before it; from 0 a return to the previous mode and a reset to
    // Normal would look the same.
    w.comboModo->setCurrentIndex(2);
    w.comboModo->setCurrentIndex(1);
    EXPECT_EQ(w.comboModo->currentIndex(), 2);

    // The position alone does not settle the emission form. Index 2 serves both virtual
    // authorities, so there the caption decides: SVC-RS gives 7 and SVC-AN gives 6. The other
    // positions give 5 for FS-DA, 4 for EPEC and 1 for Normal. Reordering the box means changing
    // this mapping too.
    EXPECT_EQ(formaEmissaoDe(1, QStringLiteral("FS-DA")).codigo, 5);
    EXPECT_EQ(formaEmissaoDe(2, QStringLiteral("SVC-RS")).codigo, 7);
    EXPECT_EQ(formaEmissaoDe(2, QStringLiteral("SVC-AN")).codigo, 6);
    EXPECT_EQ(formaEmissaoDe(3, QStringLiteral("EPEC")).codigo, 4);
    EXPECT_EQ(formaEmissaoDe(0, QStringLiteral("Normal")).codigo, 1);
}

// The demo's stand-alone note 1103, in typing, goes from the document window to an
// authorised NF-e under the key the database built for it.
TEST_F(JanelaEdoc, TheDemosStandaloneNoteInTypingIsSentUnderItsKey)
{
    ui::testing::ScriptedAnswerer respostas;
    // The key is read from the table before the window exists, which shows that the database
    // already holds it and that the send does not have to supply it. The length check comes first
    // because the slice below assumes a full key.
    const QString chave = valor(QStringLiteral("SELECT chave_acesso FROM talvo_nfe.nota_fiscal WHERE id_nota_fiscal = 101")).toString();
    ASSERT_EQ(chave.size(), 44);
    // The document number starts after state (2), year and month (4), CNPJ (14), model (2) and
    // series (3), so at offset 25, and takes nine digits. Number 1103 is therefore padded to
    // 000001103.
    EXPECT_EQ(chave.mid(25, 9), QStringLiteral("000001103"));
    TF_eDoc w;
    ASSERT_TRUE(w.abrirNFe(101));
    w.FormShow(&w);
    w.btnEnviaClick(w.btnEnvia);
    EXPECT_EQ(valor(QStringLiteral("SELECT situacao FROM talvo_nfe.nota_fiscal WHERE id_nota_fiscal = 101")).toString(),
              QStringLiteral("A"));
    // Only the first five lines are compared, up to the authorisation. What the window logs after
    // the send is not the matter of this test. On failure the full log and the generated text are
    // printed, as the reason for a rejection is usually found there.
    EXPECT_EQ(linhasLog(w).mid(0, 5), QStringList({"Montando lote de envio NFe...", "NFe 1103 adicionado ao lote.",
                                                   "Enviando Lote...aguardando retorno da SEFAZ", "Processando retorno...",
                                                   "NFe: 1103 : Autorizado o uso da NF-e"}))
        << linhasLog(w).join(u'\n').toStdString() << "\n"
        << valor(QStringLiteral("SELECT arquivo_tx2 FROM talvo_nfe.nota_fiscal WHERE id_nota_fiscal = 101")).toString().toStdString();
    EXPECT_TRUE(respostas.messages().empty());
}

// Covers the two halves of a change to contingency: the question to the operator with the command
// to the manager, and the rule that follows from it, that a send now needs a reason.
TEST_F(JanelaEdoc, ModeChangeAsksAndSendsTheManagersWord)
{
    ui::testing::ScriptedAnswerer respostas;
    TF_eDoc w;
    ASSERT_TRUE(w.abrirNFe(3001));
    w.FormShow(&w);
    // Two boxes open one after the other, and the answers are used in the order they are queued:
    // Yes to the question, then OK to the notice. Swapping them would answer the question with a
    // button it does not offer.
    respostas.answerMessage(ui::mrYes).answerMessage(ui::mrOk);
    w.comboModo->setCurrentIndex(1);
    // Choosing the entry and closing the list are two events. The close-up is called by hand after
    // the index is set, standing in for an operator who picks an entry and lets the list go. The
    // manager's word is FSDA, without the hyphen that the caption carries.
    w.comboModoCloseUp(w.comboModo);
    EXPECT_EQ(fake.modo(), QStringLiteral("FSDA"));
    ASSERT_EQ(respostas.messages().size(), 2u);
    EXPECT_EQ(respostas.messages()[0].text, QStringLiteral("Deseja realmente mudar o Modo de Transmissão?"));
    EXPECT_EQ(respostas.messages()[1].text,
              QStringLiteral("Modo de Emissão alterado com sucesso para Contingência FS-DA\rInforme o Motivo da Contingência."));
    EXPECT_FALSE(w.GroupBoxMotivoContingencia->isHidden());

    // A send in contingency without a reason is refused.
    respostas.answerMessage(ui::mrOk);
    // The reason box is visible but nothing is selected in it. The refusal must come before
    // anything is written, so the note is checked to be still in typing, the state from which a
    // later send is allowed.
    w.btnEnviaClick(w.btnEnvia);
    EXPECT_EQ(respostas.messages().back().text, QStringLiteral("Atenção! Informe o motivo da Contingência para prosseguir! "));
    EXPECT_EQ(valor(QStringLiteral("SELECT situacao FROM talvo_nfe.nota_fiscal WHERE id_nota_fiscal = 3001")).toString(),
              QStringLiteral("D"));
}

// Loading a note succeeds although the manager cannot be reached; only the functions that need the
// manager are shut off. The port is changed before the window is built, because the connection is
// already tried while the note is opened.
TEST_F(JanelaEdoc, UnreachableManagerLeavesTheWindowWithoutControl)
{
    ui::testing::ScriptedAnswerer respostas;
    executa(QStringLiteral("UPDATE talvo_nfe.parametros SET edoc_porta = '%1' WHERE codigo_empresa = 1")
                .arg(test::unusedLoopbackPort()));
    TF_eDoc w;
    ASSERT_TRUE(w.abrirNFe(3001));
    // The certificate cannot be read either: told by the communication panel, without a box.
    EXPECT_TRUE(respostas.messages().empty());
    // Socket error 10061 is the Winsock code for a refused connection, which is what a loopback
    // port without a listener gives. The text is trimmed because the panel puts blank lines before
    // a short message, and only its beginning is compared.
    EXPECT_TRUE(w.MemoMensagemFalhaComunicacao->toPlainText().trimmed().startsWith(
        QStringLiteral("Falha na comunicação com o Gerenciador e-Doc: Socket Error # 10061")));
    w.FormShow(&w);
    EXPECT_TRUE(w.FSemControle);
    EXPECT_FALSE(w.pnlStatusComunicacaoManager->isHidden());
    EXPECT_TRUE(w.GroupBoxEdoc->isHidden());
    EXPECT_FALSE(w.btnEnvia->isEnabled());
    if (qEnvironmentVariableIsSet("TALVO_EDOC_SCREENSHOT")) {
        w.show();
        w.grab().save(QString::fromStdString(test::sourceDir()) + QStringLiteral("/docs/edoc/TF_eDoc_falha_comunicacao.png"));
    }
    respostas.answerMessage(ui::mrOk);
    // The handler is called directly because the button is disabled, and a click on a disabled
    // button does nothing. This way the check inside the handler is tested as well, so the note
    // stays in typing even if the handler is reached by another path.
    w.btnEnviaClick(w.btnEnvia);
    EXPECT_EQ(respostas.messages().back().text,
              QStringLiteral("Atenção! \"Não poder ser efetuado o Envio do Documento Fiscal\"! Processo sem Controle."));
    EXPECT_EQ(valor(QStringLiteral("SELECT situacao FROM talvo_nfe.nota_fiscal WHERE id_nota_fiscal = 3001")).toString(),
              QStringLiteral("D"));
}

// The slip code reaches the window through a pointer to an interface and not through the window's
// own type. The pointer is set while a window exists and is null before and after. The inner block
// is there so that the window is destroyed before the last check.
TEST_F(JanelaEdoc, TheSlipGenerationSeesTheWindowWhileItExists)
{
    EXPECT_EQ(finance::EDoc().F_eDoc, nullptr);
    {
        TF_eDoc w;
        finance::JanelaEDoc* j = finance::EDoc().F_eDoc;
        ASSERT_NE(j, nullptr);
        EXPECT_FALSE(j->Showing());
        // No note is opened here, so nothing has chosen a company yet. Company and parameters are
        // set by hand before the window is shown, taking the place of what opening a document
        // would have loaded.
        w.vCodigoEmpresa = 1;
        CarregarParametrosEdoc(1);
        w.show();
        EXPECT_TRUE(j->Showing());
        // The two answers follow the page that is current, not merely the pages that are offered.
        // Each switch is checked both ways, so a function that answers true for any page would be
        // noticed.
        w.PageControl1->setCurrentWidget(w.TabSheetNFe);
        EXPECT_TRUE(j->TabSheetNFeVisivel());
        EXPECT_FALSE(j->TabSheetNFSeVisivel());
        w.PageControl1->setCurrentWidget(w.TabSheetNFSe);
        EXPECT_FALSE(j->TabSheetNFeVisivel());
        EXPECT_TRUE(j->TabSheetNFSeVisivel());
        // The log is emptied first so that its complete text can be compared with the single line
        // written through the interface. This shows that the interface writes to the same log the
        // window displays.
        w.RichProgresso->clear();
        j->exibirLog(QStringLiteral("Boleto gerado"), QColor(0, 0, 255));
        EXPECT_EQ(w.RichProgresso->toPlainText(), QStringLiteral("Boleto gerado"));
    }
    EXPECT_EQ(finance::EDoc().F_eDoc, nullptr);
}

// Covers three ways a document window fails to come up or to connect: a company with another
// messenger and no window for it, an id without a note, and parameters without a port. The first
// part checks the case that works, so the later ones are read against it.
TEST_F(JanelaEdoc, FactoryByMessengerAndMissingParameters)
{
    ui::testing::ScriptedAnswerer respostas;
    IImplementsEdoc* edoc = nullptr;
    AbrirGerenciadorEdoc(1, edoc);
    ASSERT_NE(edoc, nullptr);
    // The caller gets the interface while the global holds the window type, so a cast is needed to
    // see that both point to the same object. The window outlives the factory call and belongs to
    // no local here, which is why the test deletes it before going on.
    EXPECT_EQ(dynamic_cast<TF_eDoc*>(edoc), F_eDoc);
    EXPECT_EQ(RetornaMensageiro(1), QStringLiteral("M"));
    delete F_eDoc;
    // The variable starts as a value that is not null and is never dereferenced. Only so can the
    // check tell that the factory wrote null itself; a variable that began as null would pass even
    // if the factory left it alone. Company 2 uses messenger N, for which no maker is registered
    // in this test.
    IImplementsEdoc* nativo = reinterpret_cast<IImplementsEdoc*>(1);
    AbrirGerenciadorEdoc(2, nativo);
    EXPECT_EQ(nativo, nullptr);
    EXPECT_EQ(ParametrosEdoc().MENSAGEIRO, QStringLiteral("N"));

    // A note that is not there.
    TF_eDoc w;
    respostas.answerMessage(ui::mrOk);
    // The result is a blank note with id 0, so a caller can recognise the absence from the return
    // value as well as from the box.
    const TNFe r = w.gerenciarNFe(999999);
    EXPECT_EQ(r.id_nota, 0);
    EXPECT_EQ(respostas.messages().back().text, QStringLiteral("Nenhum documento eletrônico (Próprio) a ser gerenciado"));

    // Parameters without a port: the error box, the previous connection kept.
    executa(QStringLiteral("UPDATE talvo_nfe.parametros SET edoc_porta = NULL WHERE codigo_empresa = 1"));
    // A second window is used because the first one already had a chance to take a connection
    // over. This one never had any, so after the failed configuration its address must still be
    // empty. Had it been connected before, the earlier address would have stayed.
    TF_eDoc v;
    respostas.answerMessage(ui::mrOk);
    v.abrirNFe(3001);
    EXPECT_EQ(respostas.messages().back().text,
              QStringLiteral("Ocorreu um erro ao configurar os Parâmetros do eDoc. Segue abaixo o erro retornado.\rAtenção! Porta não configurada!"));
    EXPECT_TRUE(v.ServerURL().isEmpty());
}

// The demo notes of each group: the text from the database as worked out by hand from the
// rows, and the manager's conversion of it passes the authority's schema.
TEST_F(JanelaEdoc, DemoNoteTextsFromTheDatabase)
{
    // Every statement must be complete on one line that starts with INSERT; other lines, such as
    // remarks, are skipped. One character is cut from the end of each, the semicolon. The file is
    // read without newline translation, so its lines must end in a plain LF, otherwise the
    // semicolon would be left in the statement.
    QFile exterior(QString::fromStdString(test::sourceDir()) + QStringLiteral("/tests/edoc/fixtures/notas_exterior.sql"));
    ASSERT_TRUE(exterior.open(QIODevice::ReadOnly));
    for (const QString& linha : QString::fromUtf8(exterior.readAll()).split(u'\n'))
        if (linha.startsWith(QStringLiteral("INSERT")))
            executa(linha.chopped(1));
    // The text generator refuses a note that has no key, so the notes without one get it here. The
    // number in the key has to match the note, 3010 in this statement and 3011 in the next. All
    // keys in this file belong to year and month 2612 unless the test says otherwise.
    executa(QStringLiteral("UPDATE talvo_nfe.nota_fiscal SET chave_acesso = '50261212345678000195550010000030101000030103' "
                           "WHERE id_nota_fiscal = 3010"));
    executa(QStringLiteral("UPDATE talvo_nfe.nota_fiscal SET chave_acesso = '%1' WHERE id_nota_fiscal = 3011").arg(kChave3011));
    // The stand-alone note is dated a few days back: pinned to the month of its key.
    executa(QStringLiteral("UPDATE talvo_nfe.nota_fiscal SET data_emissao = TO_DATE('10/03/2025 08:00:00', 'DD/MM/YYYY HH24:MI:SS'), "
                           "data_saida_entrada = TO_DATE('10/03/2025 10:30:00', 'DD/MM/YYYY HH24:MI:SS') WHERE id_nota_fiscal = 102"));
    // The due date also appears in the generated text. It is fixed together with the issue date
    // above, otherwise the comparison with the stored file would depend on the day the test runs.
    executa(QStringLiteral("UPDATE talvo_fin.titulo_receber SET data_vencimento = TO_DATE('09/04/2025', 'DD/MM/YYYY') "
                           "WHERE sequencial_titulo_receber = 101"));
    // The source keeps only the connection and reads the tables again for each note. Tests can
    // therefore create it once, change rows with executa and generate again, and the new values
    // show up without a new source.
    FonteTX2NFeBanco fonte(db.get());
    const struct {
        int id;
        const char* grupo;
    } notas[] = {{3001, "billing, observation, readers"}, {3006, "presumed credit, e-mail"}, {3007, "return of a referenced note"},
                 {3008, "export"}, {3009, "import declaration"}, {3010, "outgoing note: tax line, titles, contributions"},
                 {3011, "interstate sale to a final consumer's state: destination shares, carrier registration"},
                 {102, "stand-alone note: its own items, their taxes and the nature of operation"}};
    // Each note passes through two independent checks: its lines must equal the stored file, and
    // the fake manager must be able to turn them into XML that the schema accepts. The first
    // catches any change in the text; the second catches text that was stable but wrong in
    // structure.
    for (const auto& n : notas) {
        SCOPED_TRACE(n.grupo);
        TNFe nfe;
        nfe.id_nota = n.id;
        // Only the id is given. The generator fills in the lines and also the access key, which is
        // used below to find the document in the fake manager.
        gerarTX2NFe(fonte, nfe);
        QFile f(QString::fromStdString(test::sourceDir()) + QStringLiteral("/tests/edoc/golden/tx2_nfe_demo_%1.txt").arg(n.id));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        // The stored file ends with a newline while joining the lines does not produce one, hence
        // the extra character. Standard strings are compared because a failed check then prints
        // both texts in readable form.
        EXPECT_EQ((nfe.NFe.join(u'\n') + u'\n').toStdString(), f.readAll().toStdString());

        // The envelope has the batch number and the format in its first two lines, followed by the
        // note. The note's id serves as the batch number, which is repeated in the answer: note
        // 3006 must give OK|3006. This answer only confirms the receipt; the result of the schema
        // check is read from the document afterwards.
        EXPECT_EQ(fake.enviar(QStringLiteral("NumLote=%1\r\nFormato=tx2\r\n").arg(n.id) + textoTX2(nfe.NFe)),
                  QStringLiteral("OK|%1").arg(n.id));
        const test::DocumentoManager d = fake.documento(nfe.chave_acesso);
        EXPECT_EQ(d.falhaEsquema, QString());
        EXPECT_EQ(d.situacao, QStringLiteral("AUTORIZADA"));
    }
    // These two checks guard the label lists themselves. Labels and values are matched by
    // position, so a label added or removed without its value moves all that follow. The item's
    // last label is its row id, which identifies the row and closes the list.
    EXPECT_EQ(rotulosCabecalhoNFe().size(), 130);
    EXPECT_EQ(rotulosItemNFe().last(), QStringLiteral("id_item_nota"));

    // With the technical responsible's hash: its identifier and the Base64 SHA-1 of CSRT + key.
    executa(QStringLiteral("UPDATE talvo_nfe.parametros SET envia_hash_resp_tecnico = 1, id_csrt_resp_tecnico = '01', "
                           "codigo_csrt_resp_tecnico = 'G8063VRTNDMO886SFNK5LDUDEI24XJ22YIPO' WHERE codigo_empresa = 1"));
    TNFe comHash;
    comHash.id_nota = 3006;
    gerarTX2NFe(fonte, comHash);
    // printf 'G8063VRTNDMO886SFNK5LDUDEI24XJ22YIPO50261212345678000195550010000030061000030062' | sha1sum | xxd -r -p | base64
    const int p = comHash.NFe.indexOf(QStringLiteral("idCSRT_ZD08=01"));
    ASSERT_GT(p, 0);
    // The hash must stand directly after the identifier, so the line is looked up by position and
    // not by name. A SHA-1 digest has 20 bytes, which Base64 writes as 28 characters ending in one
    // equals sign. The lookup gives an empty string past the end, so a missing line fails without
    // reading outside the list.
    EXPECT_EQ(comHash.NFe.value(p + 1), QStringLiteral("hashCSRT_ZD09=9Iz+VhZf31fDDQTIHloLQK1lLsg="));

    // A note without its key is refused before any line is sent.
    TNFe semChave;
    semChave.id_nota = 3002;
    // Unlike the other notes used here, 3002 has no key in the demo data and is given none in this
    // test. Tests that need its text assign one first.
    EXPECT_THROW(gerarTX2NFe(fonte, semChave), ErroManager);
}

// A stand-alone note's NF-e takes its lines from the note's own items: a product line by
// weight with IPI and a multi-line description, after the demo line, on an NF-e row without
// its exit time; the same kind of row
// under an invoiced note (3010's note 143) stays out of that note, whose lines are its
// outgoing items.
TEST_F(JanelaEdoc, StandAloneNoteItemsWithTheirTaxes)
{
    // The first placeholder is the item id and the second the note it belongs to. The total
    // follows the weight and not the quantity: 20.000 at 25.00 is 500.00, while the quantity is 2.
    // The IPI is 5 per cent of that, 25.00. The situation code 040 holds the origin in its first
    // digit and the situation in the other two.
    const QString item = QStringLiteral(
        "INSERT INTO talvo_mat.item_nota_servico (sequencial_item_nota_servico, sequencial_nota_saida, tipo, codigo_produto, "
        "descricao, codigo_unidade_medida, quantidade, peso, valor_unitario, valor_total, codigo_natureza_operacao, "
        "codigo_situacao_tributaria, situacao_tributaria_ipi, base_calculo_ipi, aliquota_ipi_nfe, valor_ipi_nfe, "
        "situacao_tributaria_pis, valor_pis_nfe, situacao_tributaria_cofins, valor_cofins_nfe) "
        "VALUES (%1, %2, 'P', '1004', 'COSTELA BOVINA ' || CHR(13) || CHR(10) || 'ESPECIAL', 'CX', 2, 20.000, 25.00, 500.00, "
        "6101, '040', '50', 500.00, 5, 25.00, '06', 0, '06', 0)");
    executa(item.arg(10650).arg(104));
    // The same item is also put under note 143, the one NF-e 3010 was made from. That NF-e takes
    // its lines from the outgoing items, so the row must have no effect on it. The view is queried
    // for exactly this at the end of the test.
    executa(item.arg(10651).arg(143));
    // The note's totals take the item in: its products and its IPI.
    executa(QStringLiteral("UPDATE talvo_mat.nota_saida SET total_produtos = 3650.00, valor_ipi = 25.00, valor_total = 3675.00 "
                           "WHERE sequencial_nota_saida = 104"));
    executa(QStringLiteral("UPDATE talvo_nfe.nota_fiscal SET data_emissao = TO_DATE('10/03/2025 08:00:00', 'DD/MM/YYYY HH24:MI:SS') "
                           "WHERE id_nota_fiscal = 102"));
    FonteTX2NFeBanco fonte(db.get());
    TNFe nfe;
    nfe.id_nota = 102;
    gerarTX2NFe(fonte, nfe);
    // The slice runs from the start of item 2 up to the last item end, which is not included. This
    // works because the inserted item is the last one of the note. The check that follows stops
    // the test when the item is not there at all, before the slice is taken.
    const int de = nfe.NFe.indexOf(QStringLiteral("nItem_H02=2"));
    ASSERT_GT(de, 0);
    // The row says unit CX and quantity 2, yet the line goes out as 20.0000 KG, because the price
    // applies to the weight. The line break inside the description, together with the space before
    // it, comes out as one single space. Origin 0 and situation 40 are the two parts of 040.
    EXPECT_EQ(nfe.NFe.mid(de, nfe.NFe.lastIndexOf(QStringLiteral("SALVARITEM")) - de),
              QStringList({"nItem_H02=2", "cProd_I02=1004", "cEAN_I03=SEM GTIN", "xProd_I04=COSTELA BOVINA ESPECIAL",
                           "NCM_I05=02022090", "CFOP_I08=6101", "uCom_I09=KG", "qCom_I10=20.0000", "vUnCom_I10a=25.0000",
                           "vProd_I11=500.00", "cEANTrib_I12=SEM GTIN", "uTrib_I13=KG", "qTrib_I14=20.0000",
                           "vUnTrib_I14a=25.0000", "indTot_I17b=1", "orig_N11=0", "CST_N12=40", "cEnq_O06=999",
                           "CST_O09=50", "vBC_O10=500.00", "pIPI_O13=5.00", "vIPI_O14=25.00", "CST_Q06=06", "CST_S06=06"}));
    // No exit time on the NF-e row: the optional field goes out, not a bare time zone.
    EXPECT_TRUE(nfe.NFe.filter(QStringLiteral("dhSaiEnt_B10")).isEmpty());
    // The note's contributions are the sum of its lines.
    EXPECT_TRUE(nfe.NFe.contains(QStringLiteral("vPIS_W13=51.98")));
    // The added item carries zero for both contributions, so the sums are those of the demo line
    // alone. They show that the totals are built from the items and not from a rate applied to the
    // new product total of 3650.00.
    EXPECT_TRUE(nfe.NFe.contains(QStringLiteral("vCOFINS_W14=239.40")));
    EXPECT_EQ(fake.enviar(QStringLiteral("NumLote=102\r\nFormato=tx2\r\n") + textoTX2(nfe.NFe)), QStringLiteral("OK|102"));
    EXPECT_EQ(fake.documento(nfe.chave_acesso).falhaEsquema.toStdString(), "");
    EXPECT_EQ(fake.documento(nfe.chave_acesso).motivo, QStringLiteral("Autorizado o uso da NF-e"));

    // The first count proves that the invoiced note still has its two lines, the second that the
    // extra row is not reachable under any note. Checking only one of them could miss a row that
    // replaced another.
    EXPECT_EQ(valor(QStringLiteral("SELECT COUNT(*) FROM talvo_nfe.vw_item_nfe2 WHERE id_nota_fiscal = 3010")).toInt(), 2);
    EXPECT_EQ(valor(QStringLiteral("SELECT COUNT(*) FROM talvo_nfe.vw_item_nfe2 WHERE nitem = 10651")).toInt(), 0);
}

// The company's sales parameters keep the vehicle off a note between municipalities, in
// manager mode as in the native window; the note's carrier still goes.
TEST_F(JanelaEdoc, TheCompanysSettingKeepsTheVehicleOffAnIntermunicipalNote)
{
    FonteTX2NFeBanco fonte(db.get());
    // The pattern asks for at least one character after the equals sign, so a field written
    // without a value counts as not sent. The note is generated from scratch on each call, which
    // lets the same lambda be used before and after the setting is changed.
    const auto veiculo = [&] {
        TNFe nfe;
        nfe.id_nota = 3001;
        gerarTX2NFe(fonte, nfe);
        return nfe.NFe.filter(QRegularExpression(QStringLiteral("^(placa_X19|UF_X20|RNTC_X21|xNome_X06)=.")));
    };
    EXPECT_EQ(veiculo(), (QStringList{QStringLiteral("xNome_X06=TRANSPORTES RODOBOI LTDA"), QStringLiteral("placa_X19=RBO1A23"),
                                      QStringLiteral("UF_X20=MS"), QStringLiteral("RNTC_X21=45871236")}));
    executa(QStringLiteral("UPDATE talvo_ven.parametros SET nao_enviar_transp_op_intermun = 1 WHERE codigo_empresa = 1"));
    EXPECT_EQ(veiculo(), QStringList{QStringLiteral("xNome_X06=TRANSPORTES RODOBOI LTDA")});
}

// A customer with an alphanumeric CNPJ keeps its letters in the note's text (never a CPF of
// its digits, another party's number); the manager's schema check refuses it, the field named.
TEST_F(JanelaEdoc, AnAlphanumericCustomerKeepsItsLetters)
{
    // The number is stored with punctuation and small letters on purpose. Only the dots, the slash
    // and the hyphen may go, and the letters become capitals: 12.abc.345/01de-35 turns into
    // 12ABC34501DE35, still 14 characters.
    executa(QStringLiteral("UPDATE talvo_ven.entidade SET cpf_cnpj = '12.abc.345/01de-35' WHERE id_entidade = "
                           "(SELECT id_entidade_dest FROM talvo_nfe.nota_fiscal WHERE id_nota_fiscal = 3001)"));
    FonteTX2NFeBanco fonte(db.get());
    TNFe nfe;
    nfe.id_nota = 3001;
    gerarTX2NFe(fonte, nfe);
    EXPECT_EQ(nfe.NFe.filter(QStringLiteral("CNPJ_E02=")), QStringList{QStringLiteral("CNPJ_E02=12ABC34501DE35")});
    // An empty CPF line is accepted; what must not appear is one with a value. Had the letters
    // been stripped, the digits left over would be 12345 0135, no longer a number of this
    // customer.
    EXPECT_TRUE(nfe.NFe.filter(QRegularExpression(QStringLiteral("^CPF_E03=."))).isEmpty()) << nfe.NFe.filter(QStringLiteral("CPF_E03")).join(u' ').toStdString();
    // The manager confirms the receipt of the batch even though the note is going to fail. The
    // refusal is recorded on the document, so a caller who looked only at this answer would take
    // the note for accepted.
    EXPECT_EQ(fake.enviar(QStringLiteral("NumLote=3001\r\nFormato=tx2\r\n") + textoTX2(nfe.NFe)), QStringLiteral("OK|3001"));
    const test::DocumentoManager d = fake.documento(nfe.chave_acesso);
    EXPECT_EQ(d.situacao, QStringLiteral("REJEITADA"));
    EXPECT_TRUE(d.falhaEsquema.contains(QStringLiteral("Element '{http://www.portalfiscal.inf.br/nfe}CNPJ': [facet 'pattern'] "
                                                       "The value '12ABC34501DE35' is not accepted by the pattern '[0-9]{14}'.")))
        << d.falhaEsquema.toStdString();
}

// A company of an alphanumeric CNPJ: the window's parameters, the manager's cookie and the
// CNPJ the cancellation sends keep its letters instead of turning into another number.
TEST_F(JanelaEdoc, ALetteredCompanyGoesToTheManagerWhole)
{
    // The number has to be changed before the window opens the note, because the window loads the
    // company's parameters at that moment. The three checks below follow the same value through
    // its stages: the loaded query, the cookie line and the object that performs the manager's
    // actions.
    executa(QStringLiteral("UPDATE talvo_fis.empresa SET cgc = '12.abc.345/01de-35' WHERE codigo_empresa = 1"));
    ui::testing::ScriptedAnswerer respostas;
    TF_eDoc w;
    ASSERT_TRUE(w.abrirNFe(3001));
    w.FormShow(&w);
    EXPECT_EQ(w.Q_Parametros->FieldByName(QStringLiteral("CNPJ"))->AsString(), QStringLiteral("12ABC34501DE35"));
    EXPECT_EQ(w.manager.linhaCookie(),
              QStringLiteral("Cookie: ManagerAPIWeb=cnpj=12ABC34501DE35&grupo=SERRAAZUL&usuario=talvo&senha=demo;"));
    EXPECT_EQ(w.acoesEDoc()->cnpj, QStringLiteral("12ABC34501DE35"));
}

// The incoming-note category check stops the text before any line; the fuel origin of an
// item's product goes out in layout 3 only.
TEST_F(JanelaEdoc, CategoryCheckAndFuelOriginFromTheDatabase)
{
    FonteTX2NFeBanco fonte(db.get());
    // Categories 77 and 78 both leave the stock alone on entry; they differ only in the kind of
    // movement for a cancellation, which is missing in 77. So the refusal can only come from that
    // field. The inserted note already has a key, which keeps the missing-key error out of the
    // way.
    executa(QStringLiteral("INSERT INTO talvo_mat.categoria_nota_entrada (sequencial_categoria_entrada, descricao, "
                           "atualiza_estoque_entrada, tipo_movimentacao_cancelamento) VALUES (77, 'DEVOLUCAO SEM ESTOQUE', 'N', NULL)"));
    executa(QStringLiteral("INSERT INTO talvo_mat.categoria_nota_entrada (sequencial_categoria_entrada, descricao, "
                           "atualiza_estoque_entrada, tipo_movimentacao_cancelamento) VALUES (78, 'ENTRADA COM ESTORNO', 'N', 5)"));
    executa(QStringLiteral("INSERT INTO talvo_nfe.nota_fiscal (id_nota_fiscal, codigo_empresa, origem, tipo_documento, serie, "
                           "numero_documento, categoria, data_emissao, data_saida_entrada, id_entidade_dest, situacao, forma_emissao, "
                           "chave_acesso) VALUES (3090, 1, 'ES', 0, '1', 3090, 77, TO_DATE('15/12/2026', 'DD/MM/YYYY'), "
                           "TO_DATE('15/12/2026', 'DD/MM/YYYY'), 1, 'D', '1', '50261212345678000195550010000030901000030902')"));
    QStringList log;
    TNFe semEstorno;
    semEstorno.id_nota = 3090;
    // The exception is caught by hand because its text matters too: it has to name the category by
    // number and description. The added failure covers the case in which nothing is thrown.
    try {
        gerarTX2NFe(fonte, semEstorno, [&](const QString& l) { log << l; });
        ADD_FAILURE() << "the category without a reversal kind went through";
    } catch (const ErroManager& e) {
        EXPECT_EQ(QString::fromUtf8(e.what()),
                  QStringLiteral("Atenção! Operação não permitida! É necessário parametrizar o Tipo de Movimentação de "
                                 "Estorno(Saída) na Categoria da Nota!\rCategoria de Entrada: 77-DEVOLUCAO SEM ESTOQUE"));
    }
    // The log holds the start of the check but not the line saying it passed, so the exception
    // came from inside the check. The absence of the version line shows that the text of the note
    // had not been started either.
    EXPECT_EQ(log, QStringList{QStringLiteral("Validando Categoria da Nota de Entrada")});
    EXPECT_TRUE(semEstorno.NFe.filter(QStringLiteral("versao_A02")).isEmpty());

    log.clear();
    // The same note is moved to the category that has a reversal kind. Everything else stays, so
    // the success is due to the category alone. Document type 0 in the row then appears as
    // tpNF_B11=0 in the text.
    executa(QStringLiteral("UPDATE talvo_nfe.nota_fiscal SET categoria = 78 WHERE id_nota_fiscal = 3090"));
    TNFe comEstorno;
    comEstorno.id_nota = 3090;
    gerarTX2NFe(fonte, comEstorno, [&](const QString& l) { log << l; });
    EXPECT_EQ(log, QStringList({QStringLiteral("Validando Categoria da Nota de Entrada"),
                                QStringLiteral("Categoria da Nota de Entrada Validada!!")}));
    EXPECT_TRUE(comEstorno.NFe.contains(QStringLiteral("tpNF_B11=0")));

    // Product 1004 (the item of 3006) has two origins.
    executa(QStringLiteral("INSERT INTO talvo_ven.produto_origem_combustivel (id_produto_origem_combustivel, sequencial_produto, "
                           "indicador_importacao, codigo_uf_origem, percentual_origem) VALUES (91, 4, NULL, 50, 60)"));
    executa(QStringLiteral("INSERT INTO talvo_ven.produto_origem_combustivel (id_produto_origem_combustivel, sequencial_produto, "
                           "indicador_importacao, codigo_uf_origem, percentual_origem) VALUES (92, 4, 1, 35, 40)"));
    // Takes what stands between the end of the product group and the end of the first item. If
    // nothing is written there the two markers are neighbours, the length is zero and the list is
    // empty. If the first marker were missing, the slice would start at the top of the note and
    // the comparison would fail.
    const auto linhasItem = [&] {
        TNFe nfe;
        nfe.id_nota = 3006;
        gerarTX2NFe(fonte, nfe);
        const int de = nfe.NFe.indexOf(QStringLiteral("SALVARPARTE=I05G"));
        return nfe.NFe.mid(de + 1, nfe.NFe.indexOf(QStringLiteral("SALVARITEM")) - de - 1);
    };
    EXPECT_EQ(linhasItem(), QStringList());
    // The first reading is done with the demo's layout 4.00 and finds no origin lines; with 3.10
    // both rows go out. An empty import indicator is written as 0, and the shares of 60 and 40 get
    // four decimals. Each origin has its own start and end marker.
    executa(QStringLiteral("UPDATE talvo_nfe.parametros SET versao_xml = '3.10' WHERE codigo_empresa = 1"));
    EXPECT_EQ(linhasItem(), QStringList({"INCLUIRPARTE=LA18", "indImport_LA19=0", "cUFOrig_LA20=50", "pOrig_LA21=60.0000",
                                         "SALVARPARTE=LA18", "INCLUIRPARTE=LA18", "indImport_LA19=1", "cUFOrig_LA20=35",
                                         "pOrig_LA21=40.0000", "SALVARPARTE=LA18"}));
}

// The invoice's discount line of 3010 (two titles of 6025.00): sent in homologation, from
// 03/09/2018 on, or when a title has a discount; the net value less the discount.
TEST_F(JanelaEdoc, InvoiceDiscountLineByEnvironmentDateAndDiscount)
{
    FonteTX2NFeBanco fonte(db.get());
    // The first three cases have no discount: in homologation the field is sent even the day
    // before the limit date, in production it is absent that day and present on the date itself.
    // In the fourth, 2 per cent of one title of 6025.00 is 120.50, and 12050.00 less 120.50 is
    // 11929.50.
    const struct {
        int ambiente;
        const char* emissao;
        const char* desconto;
        QVariant vDesc;
        const char* vLiq;
    } casos[] = {
        {2, "02/09/2018", "0", QStringLiteral("0.00"), "12050.00"},
        {1, "02/09/2018", "0", QVariant(), "12050.00"},
        {1, "03/09/2018", "0", QStringLiteral("0.00"), "12050.00"},
        {1, "02/09/2018", "2", QStringLiteral("120.50"), "11929.50"},
    };
    // Every case sets environment, date and discount again, so none depends on the one before it.
    // Title 93 is one of the two titles of the note; the other keeps its discount of the demo
    // data.
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(c.emissao) + " ambiente " + std::to_string(c.ambiente) + " desconto " + c.desconto);
        executa(QStringLiteral("UPDATE talvo_nfe.parametros SET identificacao_ambiente_nfe = %1 WHERE codigo_empresa = 1").arg(c.ambiente));
        executa(QStringLiteral("UPDATE talvo_nfe.nota_fiscal SET data_emissao = TO_DATE('%1', 'DD/MM/YYYY') WHERE id_nota_fiscal = 3010")
                    .arg(QLatin1String(c.emissao)));
        executa(QStringLiteral("UPDATE talvo_fin.titulo_receber SET desconto = %1 WHERE sequencial_titulo_receber = 93")
                    .arg(QLatin1String(c.desconto)));
        const std::optional<LinhaTX2> f = fonte.fatura(3010);
        ASSERT_TRUE(f);
        EXPECT_EQ(f->nomes, QStringList({"nFat_Y03", "vOrig_Y04", "vDesc_Y05", "vLiq_Y06", "id_nota"}));
        EXPECT_EQ(f->valores.value(1).toString(), QStringLiteral("12050.00"));
        // Whether the value is null is compared apart from its text. A null and an empty string
        // both read as empty text, but a null means that the field has no value to send, which is
        // the point of the second case.
        EXPECT_EQ(f->valores.value(2).isNull(), c.vDesc.isNull());
        EXPECT_EQ(f->valores.value(2).toString(), c.vDesc.toString());
        EXPECT_EQ(f->valores.value(3).toString(), QLatin1String(c.vLiq));
    }
}

// The taxpayer observation: the branch of an invoiced note's order before the note's own,
// only the first row written; a note of another origin keeps its own.
TEST_F(JanelaEdoc, TaxpayerObservationOfTheOrdersBranchFirst)
{
    FonteTX2NFeBanco fonte(db.get());
    // Gives the pair as name=text, or an empty string when there is no observation. An absent row
    // is therefore compared in the same way as a value.
    const auto observacao = [&] {
        const std::optional<LinhaTX2> o = fonte.observacaoContribuinte(3010);
        return o ? o->valores.value(0).toString() + u'=' + o->valores.value(1).toString() : QString();
    };
    EXPECT_EQ(observacao(), QString());
    executa(QStringLiteral("INSERT INTO talvo_nfe.nota_fiscal_obs_cont (id_nota_fiscal, ordem, campo, texto) VALUES (3010, 1, 'ValorContainer', '1500.00')"));
    EXPECT_EQ(observacao(), QStringLiteral("ValorContainer=1500.00"));
    // The order now has a branch text, but the result does not change: the outgoing note does not
    // yet carry origin F. Only after that update does the order's text take over. The two steps
    // show that the origin, and not just the presence of the text, decides.
    executa(QStringLiteral("UPDATE talvo_ven.pedido SET obs_cont = 'FILIAL CUIABA' WHERE sequencial_pedido = 143"));
    EXPECT_EQ(observacao(), QStringLiteral("ValorContainer=1500.00"));
    executa(QStringLiteral("UPDATE talvo_mat.nota_saida SET origem = 'F' WHERE sequencial_nota_saida = 143"));
    EXPECT_EQ(observacao(), QStringLiteral("Filial=FILIAL CUIABA"));

    executa(QStringLiteral("UPDATE talvo_nfe.nota_fiscal SET chave_acesso = '50261212345678000195550010000030101000030103' "
                           "WHERE id_nota_fiscal = 3010"));
    TNFe nfe;
    nfe.id_nota = 3010;
    gerarTX2NFe(fonte, nfe);
    const int i = nfe.NFe.indexOf(QStringLiteral("xCampo_Z05=Filial"));
    ASSERT_GT(i, 0);
    // The group for the XML readers follows directly after the branch. If the note's own
    // observation were written as well, it would stand between them, so these three lines also
    // prove that only one is sent.
    EXPECT_EQ(nfe.NFe.mid(i, 3), QStringList({"xCampo_Z05=Filial", "xTexto_Z06=FILIAL CUIABA", "INCLUIRPARTE=AUTXML"}));
}

// The trailer of the note's load list: its vehicle's, the master load list's on a
// transshipment, the state from the trailer's own register when there is one.
TEST_F(JanelaEdoc, TrailerPlateOfTheLoadList)
{
    FonteTX2NFeBanco fonte(db.get());
    // The fields are looked up by name in the header row, where names and values are parallel
    // lists. Reading the row is enough here, as no key is needed until the full text is generated
    // at the end of the test.
    const auto reboque = [&] {
        const LinhaTX2 c = fonte.cabecalho(3010).front();
        return QStringList{c.valores.value(c.nomes.indexOf(QStringLiteral("placa_X23"))).toString(),
                           c.valores.value(c.nomes.indexOf(QStringLiteral("UF_X24"))).toString()};
    };
    EXPECT_EQ(reboque(), QStringList({QString(), QString()}));
    executa(QStringLiteral("UPDATE talvo_mat.nota_saida SET sequencial_romaneio = 2 WHERE sequencial_nota_saida = 143"));
    // Load list 2 loses its vehicle so that it has no trailer of its own. Without this the next
    // step could not show that the plate comes from the master list. The transshipment flag and
    // the master's number are then set together.
    executa(QStringLiteral("UPDATE talvo_ven.romaneio SET codigo_veiculo = NULL WHERE sequencial_romaneio = 2"));
    EXPECT_EQ(reboque(), QStringList({QString(), QString()}));
    executa(QStringLiteral("UPDATE talvo_ven.romaneio SET transbordo_carga = 1, sequencial_romaneio_mestre = 1 WHERE sequencial_romaneio = 2"));
    EXPECT_EQ(reboque(), QStringList({QStringLiteral("RBO4B56"), QString()}));
    // The plate is stored in small letters with a space and still goes out as RBO4B56. The same
    // cleaned form is what finds the trailer's own register, here entry 77, which supplies the
    // state MT. Before that entry existed the state was empty.
    executa(QStringLiteral("UPDATE talvo_fro.equipamento SET placa_carreta = 'rbo 4b56' WHERE codigo_equipamento = 1"));
    executa(QStringLiteral("INSERT INTO talvo_fro.equipamento (codigo_equipamento, descricao, numero_placa, uf_placa) "
                           "VALUES (77, 'CARRETA FRIGORIFICA', 'RBO4B56', 'MT')"));
    EXPECT_EQ(reboque(), QStringList({QStringLiteral("RBO4B56"), QStringLiteral("MT")}));

    // The trailer goes with the vehicle, and the authority's schema takes it.
    executa(QStringLiteral("UPDATE talvo_nfe.nota_fiscal SET chave_acesso = '50261212345678000195550010000030101000030103' "
                           "WHERE id_nota_fiscal = 3010"));
    TNFe nfe;
    nfe.id_nota = 3010;
    gerarTX2NFe(fonte, nfe);
    const int i = nfe.NFe.indexOf(QStringLiteral("placa_X19=RBO1A23"));
    ASSERT_GT(i, 0);
    // The order of the five lines is fixed: plate, state and register of the vehicle, then plate
    // and state of the trailer. Reading them as one slice shows that nothing comes between the two
    // vehicles.
    EXPECT_EQ(nfe.NFe.mid(i, 5), QStringList({"placa_X19=RBO1A23", "UF_X20=MS", "RNTC_X21=45871236", "placa_X23=RBO4B56", "UF_X24=MT"}));
    EXPECT_EQ(fake.enviar(QStringLiteral("NumLote=3010\r\nFormato=tx2\r\n") + textoTX2(nfe.NFe)), QStringLiteral("OK|3010"));
    EXPECT_EQ(fake.documento(nfe.chave_acesso).falhaEsquema, QString());
    EXPECT_TRUE(fake.documento(nfe.chave_acesso).xml.contains(QStringLiteral("<reboque><placa>RBO4B56</placa><UF>MT</UF></reboque>")));
}

// The ICMS fields an item carries follow its situation: own ICMS, ST only, none.
TEST_F(JanelaEdoc, ItemIcmsFieldsByTheItemsSituation)
{
    executa(QStringLiteral("UPDATE talvo_nfe.nota_fiscal SET chave_acesso = '50261212345678000195550010000030101000030103' "
                           "WHERE id_nota_fiscal = 3010"));
    // The substitution values are in the row during all three cases, so their absence in the first
    // two is a decision of the code and not of the data. The amounts fit together: 12 per cent of
    // 14400.00 is 1728.00, less the own tax of 1440.00 leaves 288.00.
    executa(QStringLiteral("UPDATE talvo_ven.item_saida_produto SET base_calculo_st = 14400.00, aliquota_icms_st = 12, "
                           "valor_icms_st = 288.00 WHERE id_item_saida_produto = 1431"));
    FonteTX2NFeBanco fonte(db.get());
    // The three digits split into origin and situation: 130 gives origin 1 and situation 30, 041
    // gives 0 and 41. Situation 00 sends the own tax, 41 sends neither, and 30 sends the
    // substitution group without the own tax.
    const struct {
        const char* cst;
        QStringList icms;
    } casos[] = {
        {"000", {"orig_N11=0", "CST_N12=00", "modBC_N13=3", "vBC_N15=12000.00", "pICMS_N16=12.00", "vICMS_N17=1440.00"}},
        {"041", {"orig_N11=0", "CST_N12=41"}},
        {"130", {"orig_N11=1", "CST_N12=30", "modBCST_N18=4", "vBCST_N21=14400.00", "pICMSST_N22=12.00", "vICMSST_N23=288.00"}},
    };
    TNFe nfe;
    for (const auto& c : casos) {
        SCOPED_TRACE(c.cst);
        executa(QStringLiteral("UPDATE talvo_ven.item_saida_produto SET codigo_situacao_tributaria = '%1' WHERE id_item_saida_produto = 1431")
                    .arg(QLatin1String(c.cst)));
        // Each case starts from a blank note, so no lines of the previous situation can be left in
        // the list that is compared.
        nfe = TNFe{};
        nfe.id_nota = 3010;
        gerarTX2NFe(fonte, nfe);
        // The tax lines of the item stand between the indicator that the item counts in the total
        // and the PIS situation. The slice starts one position after the first marker. Both
        // markers are the first of their kind, so the first item is the one examined.
        const int de = nfe.NFe.indexOf(QStringLiteral("indTot_I17b=1")) + 1;
        EXPECT_EQ(nfe.NFe.mid(de, nfe.NFe.indexOf(QStringLiteral("CST_Q06=01")) - de), c.icms);
    }
    // The ST-only group as the authority's schema wants it, in a note whose totals are its
    // item's: no own ICMS, the ST added to the total.
    executa(QStringLiteral("UPDATE talvo_fis.tributacao_saida SET base_calculo = 0, imposto_debitado = 0 "
                           "WHERE sequencial_nota_saida = 143 AND codigo_tipo_imposto = 1"));
    // The item is still in situation 30 from the last case. The substitution tax is added to the
    // total, 12050.00 plus 288.00 being 12338.00, while the base and value of the own tax are set
    // to zero by the statement above. Only then do totals and item tell the same story.
    executa(QStringLiteral("UPDATE talvo_mat.nota_saida SET valor_icms_st = 288.00, valor_total = 12338.00 WHERE sequencial_nota_saida = 143"));
    nfe = TNFe{};
    nfe.id_nota = 3010;
    gerarTX2NFe(fonte, nfe);
    EXPECT_EQ(fake.enviar(QStringLiteral("NumLote=130\r\nFormato=tx2\r\n") + textoTX2(nfe.NFe)), QStringLiteral("OK|130"));
    EXPECT_EQ(fake.documento(nfe.chave_acesso).falhaEsquema, QString());
    EXPECT_EQ(fake.documento(nfe.chave_acesso).motivo, QStringLiteral("Autorizado o uso da NF-e"));
    EXPECT_TRUE(fake.documento(nfe.chave_acesso).xml.contains(QStringLiteral("<ICMS30><orig>1</orig><CST>30</CST><modBCST>4</modBCST>")));
}

// The demo's way through against a manager that never saw the note: the note in processing
// comes back to typing (the manager has no such handle, so nothing is discarded), then goes
// out and is authorised with the manager's signed XML.
TEST_F(JanelaEdoc, ANoteTheManagerNeverSawIsResolvedToTypingAndThenSent)
{
    ui::testing::ScriptedAnswerer respostas;
    TF_eDoc w;
    ASSERT_TRUE(w.abrirNFe(3007));
    w.FormShow(&w);
    // Sending is allowed from typing only, so the note in processing has to be resolved first. The
    // same window is used for both steps, which shows that it notices the new state without being
    // opened again.
    w.btnResolveClick(w.btnResolve);
    EXPECT_EQ(valor(QStringLiteral("SELECT situacao FROM talvo_nfe.nota_fiscal WHERE id_nota_fiscal = 3007")).toString(),
              QStringLiteral("D"));
    EXPECT_TRUE(fake.descartadas().isEmpty());
    w.btnEnviaClick(w.btnEnvia);
    EXPECT_EQ(valor(QStringLiteral("SELECT situacao FROM talvo_nfe.nota_fiscal WHERE id_nota_fiscal = 3007")).toString(),
              QStringLiteral("A"))
        << linhasLog(w).join(u'\n').toStdString();
    const QString xml = valor(QStringLiteral("SELECT arquivo_nfe FROM talvo_nfe.nota_fiscal WHERE id_nota_fiscal = 3007")).toString();
    // The reference to the returned note and the signature are looked for in the XML stored in the
    // database, not in what the fake holds. The window must therefore have fetched the signed
    // document and saved it.
    EXPECT_TRUE(xml.contains(QStringLiteral("<NFref><refNFe>50261178912345000109550010000004561000004565</refNFe></NFref>")));
    EXPECT_TRUE(xml.contains(QStringLiteral("<Signature xmlns=\"http://www.w3.org/2000/09/xmldsig#\">")));
}

TEST_F(JanelaEdoc, CountryCodeShowsEveryLogLineInABox)
{
    ui::testing::ScriptedAnswerer respostas;
    executa(QStringLiteral("UPDATE talvo.config_talvo SET codigo_pais_empresa = 5860"));
    TF_eDoc w;
    // One answer is queued for two log calls. The empty line opens no box; if it did, there would
    // be a second message and the count below would be wrong.
    respostas.answerMessage(ui::mrOk);
    w.exibirLog(QStringLiteral("Falha ao enviar"), kCorErro);
    w.exibirLog(QString(), kCorErro);
    ASSERT_EQ(respostas.messages().size(), 1u);
    EXPECT_EQ(respostas.messages()[0],
              ui::dialogMessage(QStringLiteral("Ocorreu um erro ao tentar executar o processo solicitado. Segue abaixo o erro retornado.\rFalha ao enviar"),
                                ui::mtWarning, {ui::mbOK}));
}

TEST_F(JanelaEdoc, ResolveFromTheWindowAndTheStatusGuardTimer)
{
    ui::testing::ScriptedAnswerer respostas;
    // The manual clock is created before the window, so the timers the window starts later are
    // driven by it. Time passes only through advance, which makes a wait of three minutes both
    // immediate and exact.
    ui::ManualTimerClock relogio;
    TF_eDoc w;
    ASSERT_TRUE(w.abrirNFe(3004));
    w.FormShow(&w);
    fake.definir(QStringLiteral("50261212345678000195550010000030041000030041"), test::DocumentoManager{}); // sent, authorised
    w.btnResolveClick(w.btnResolve);
    EXPECT_EQ(valor(QStringLiteral("SELECT situacao FROM talvo_nfe.nota_fiscal WHERE id_nota_fiscal = 3004")).toString(),
              QStringLiteral("A"));
    // The resolve log ends with a blank line that separates it from the next operation. The full
    // comparison also shows that a note found authorised is not sent again: there is no line about
    // a batch.
    EXPECT_EQ(linhasLog(w), QStringList({"Consultando NFe ...", "Processando retorno...", "NFe: 3004 : Autorizado o uso da NF-e", ""}));

    // Atualiza waits 180 s after a status query.
    w.btnAtualizaStatusClick(w.btnAtualizaStatus);
    EXPECT_FALSE(w.btnAtualizaStatus->isEnabled());
    // 179000 milliseconds leave the button locked and the next 1000 release it, so the limit is
    // tested from both sides at 180000. The timer must then be off, otherwise it would go on
    // firing with nothing to unlock.
    relogio.advance(179000);
    EXPECT_FALSE(w.btnAtualizaStatus->isEnabled());
    relogio.advance(1000);
    EXPECT_TRUE(w.btnAtualizaStatus->isEnabled());
    EXPECT_FALSE(w.TimerAtualizaStatus->Enabled());

    // In a mode other than Normal the EPEC indicator keeps its last count.
    executa(QStringLiteral("UPDATE talvo_nfe.nota_fiscal SET situacao = 'P', forma_emissao = '4', "
                           "chave_acesso = '50261212345678000195550010000030024000030025' WHERE id_nota_fiscal = 3002"));
    // Note 3002 has just become a second EPEC note waiting in processing, yet the label still
    // shows 1 because the mode passed is FS-DA. The next call, with Normal, counts again and shows
    // 2.
    w.TrataIndicadoresContingencia(TFormaEmissao{5, QStringLiteral("FS-DA"), {}});
    EXPECT_EQ(w.lblTextoDocumentosPendentes->text(), QStringLiteral("Documentos em Contingência não Autorizados: 1 (Transmitir)"));
    w.TrataIndicadoresContingencia(TFormaEmissao{1, QStringLiteral("Normal"), {}});
    EXPECT_EQ(w.lblTextoDocumentosPendentes->text(), QStringLiteral("Documentos em Contingência não Autorizados: 2 (Transmitir)"));

    // EPEC control without an interval is refused and the timer stops.
    executa(QStringLiteral("UPDATE talvo_nfe.parametros SET controle_epec_intervalo = 0 WHERE codigo_empresa = 1"));
    // The changed parameter is only picked up when the manager is configured again. Without this
    // call the window would go on with the interval it loaded when the note was opened, and the
    // refusal would not occur.
    w.configurarManager();
    respostas.answerMessage(ui::mrOk);
    w.HabilitarControleContingenciaEPEC(true);
    EXPECT_FALSE(w.TimerStandBy->Enabled());
    EXPECT_EQ(respostas.messages().back().text,
              QStringLiteral("Intervalo para o Controle de Contingência EPEC não configurado nos Parametros da NFe. Por favor Verique!"));
}

namespace {
// A grid kept in plain vectors, so the selection rules can be tested without a widget or query.
// The number of rows is the size of s. The other two vectors may stay empty, in which case the row
// index serves as the note id and no row is a re-delivery; when filled they need as many entries
// as s.
struct GradeTeste : GradeSelecao {
    std::vector<int> s;
    std::vector<int> ids;
    std::vector<bool> reentregas;
    int linhas() const override { return int(s.size()); }
    int sel(int i) const override { return s[i]; }
    void definirSel(int i, int v) override { s[i] = v; }
    int idNotaFiscal(int i) const override { return ids.empty() ? i : ids[i]; }
    bool reentrega(int i) const override { return !reentregas.empty() && reentregas[i]; }
};
} // namespace

TEST_F(JanelaEdoc, ListSelectionGoesToKeyOneInTheGridsOrder)
{
    TF_eDoc w;
    // A grid sorted by number descending: rows 2 and 5 ticked, the second a re-delivery.
    GradeTeste g;
    g.ids = {3006, 3005, 3004, 3003, 3002, 3001};
    g.s = {0, 1, 0, 0, 1, 0};
    g.reentregas = {false, false, false, false, true, false};
    // The window asks this function for the grid of the active tab, so replacing it puts the
    // test's grid in place of the real one. The tab is then switched to the load list, one of the
    // tabs whose notes are chosen by ticking rows.
    w.gradeAtiva = [&g] { return &g; };
    w.mostrarAba(w.TabSheetRomaneio);
    db::Query* sel = w.selecionarNFe();
    db::Query q;
    q.SetDatabase(db.get());
    // Reading by rowid gives the order in which the numbers were inserted. The ticks are at
    // indexes 1 and 4, so 3005 and then 3002 are expected: the order seen on the grid, not
    // ascending by number.
    q.SQL().setLines({QStringLiteral("SELECT numero FROM talvo.clausula_in WHERE chave = 1 ORDER BY rowid")});
    q.Open();
    QList<int> chave1;
    for (; !q.Eof(); q.Next())
        chave1 << q.Fields()[0]->AsInteger();
    EXPECT_EQ(chave1, QList<int>({3005, 3002}));
    // Of the two ticked rows only the one at index 4 is marked as a re-delivery, so the count is 1
    // while the query has two records.
    EXPECT_EQ(w.V_QtdeReentradaSelecionado, 1);
    EXPECT_EQ(sel->RecordCount(), 2);

    // Re-marking after an operation ticks the processed notes again; one that left the list is skipped.
    g.ids = {3006, 3005, 3004, 3003};
    // The ticks are cleared and the list now ends at 3003, as after a refresh. Re-marking goes by
    // note id: 3005 is still at index 1 and is ticked, whereas 3002 has no row any more.
    g.s = {0, 0, 0, 0};
    w.remarcarSelecao(sel);
    EXPECT_EQ(g.s, std::vector<int>({0, 1, 0, 0}));
}

TEST(SelecaoEdoc, SelectAllFiftyInvertAndObservationRule)
{
    GradeTeste g;
    g.s.assign(60, 0);
    // Row 55 is ticked beforehand, outside the first fifty. Marking with the limit must also clear
    // it, as the count of zero from row 50 on shows; otherwise notes the operator cannot expect
    // would remain selected.
    g.s[55] = 1;
    marcarGrade(g, 1, true);
    EXPECT_EQ(std::count(g.s.begin(), g.s.begin() + 50, 1), 50);
    EXPECT_EQ(std::count(g.s.begin() + 50, g.s.end(), 1), 0);
    // With 50 of 60 rows ticked, inverting leaves the 10 others. The calls after it work without
    // the limit, so 0 clears the grid and 1 ticks all 60.
    inverterGrade(g);
    EXPECT_EQ(std::count(g.s.begin(), g.s.end(), 1), 10);
    marcarGrade(g, 0);
    EXPECT_EQ(std::count(g.s.begin(), g.s.end(), 1), 0);
    marcarGrade(g, 1);
    EXPECT_EQ(std::count(g.s.begin(), g.s.end(), 1), 60);

    const QString soDigitacao = QStringLiteral("Somente é permitido alterar observações de notas fiscais em digitaçao!");
    // An empty result means the selection is acceptable. Nothing selected is refused, and so is a
    // mixture of notes in typing with others. A selection entirely in typing passes, and so does
    // one with none in typing: the rule is about mixing.
    EXPECT_EQ(verificaSelecaoObservacoes({}), QStringLiteral("Selecione uma nota para prosseguir!"));
    EXPECT_EQ(verificaSelecaoObservacoes({"D", "A"}), soDigitacao);
    EXPECT_EQ(verificaSelecaoObservacoes({"D", "D"}), QString());
    EXPECT_EQ(verificaSelecaoObservacoes({"A", "C"}), QString());
    // The text is split at the semicolons, each part is trimmed and empty parts are dropped. The
    // sample has four parts, of which the second is only a space and the last is empty, so two
    // remain.
    EXPECT_EQ(motivosContingencia(QStringLiteral(" Falha SEFAZ ; ;Sem internet;")), QStringList({"Falha SEFAZ", "Sem internet"}));
}


TEST_F(JanelaEdoc, CertificatePanelOnEntry)
{
    ui::testing::ScriptedAnswerer respostas;
    // The dates are counted from the server's date, so ten days ahead are ten days whenever the
    // test runs. The expiry must be given to the fake before the note is opened, because opening
    // it is what triggers the query.
    const QDate hoje = frame::DataServidor().date();
    fake.setVencimentoCertificado(hoje.addDays(10).toString(QStringLiteral("dd/MM/yyyy")) + QStringLiteral(" 23:59:59"));
    TF_eDoc w;
    ASSERT_TRUE(w.abrirNFe(3001));
    // The certificate query is the last request made while the note is opened. The path names the
    // document type and the parameters carry the group and CNPJ of the company, so the answer
    // belongs to this company's certificate.
    EXPECT_EQ(fake.servidor().requests().back().target,
              "/ManagerAPIWeb/nfe/modo?GETVENCIMENTOCERTIFICADO&Grupo=SERRAAZUL&CNPJ=12345678000195");
    EXPECT_FALSE(w.pnlVerificaCertificado->isHidden());
    EXPECT_EQ(w.lblInfoCertificado->text(), QStringLiteral("Faltam 10 Dia(s) para vencer o Certificado Digital!"));
    EXPECT_EQ(w.lblInfoDataCertificado->text(), hoje.addDays(10).toString(QStringLiteral("dd/MM/yyyy")) + QStringLiteral(" 23:59:59"));
    if (qEnvironmentVariableIsSet("TALVO_EDOC_SCREENSHOT")) {
        w.FormShow(&w);
        w.show();
        w.grab().save(QString::fromStdString(test::sourceDir()) + QStringLiteral("/docs/edoc/TF_eDoc_certificado.png"));
    }

    // Far from expiry: nothing to warn; a manager error is a box and the window opens.
    fake.setVencimentoCertificado(hoje.addDays(200).toString(QStringLiteral("dd/MM/yyyy")) + QStringLiteral(" 10:00:00"));
    // The same window is asked again, so an old warning would still be visible if the function did
    // not reset the label. With 200 days left the text must be empty.
    w.VerificaVencimentoCertificado(QStringLiteral("nfe"));
    EXPECT_EQ(w.lblInfoCertificado->text(), QString());
    // The error is attached to the path of another document type. This shows that the argument of
    // the function selects the path: cte goes to the CT-e address and meets the error, while the
    // nfe queries before it did not.
    fake.excecao(QStringLiteral("/ManagerAPIWeb/cte/modo"), QStringLiteral("EspdManCertificadoException"),
                 QStringLiteral("Certificado não cadastrado"));
    respostas.answerMessage(ui::mrOk);
    w.VerificaVencimentoCertificado(QStringLiteral("cte"));
    ASSERT_FALSE(respostas.messages().empty());
    EXPECT_EQ(respostas.messages().back().text,
              QStringLiteral("Não foi possível localizar o certificado digital. Favor verifique o cadastro no Manager eDoc!\r"
                             "EspdManCertificadoException Certificado não cadastrado"));
}

// The validity of a technical note: the company's own row before the one for all, by
// model, environment and version; an MDF-e's own company and model.
TEST_F(JanelaEdoc, TechnicalNoteValidityByCompanyModelAndEnvironment)
{
    // The demo's MDF-e notes give way to this test's own model-58 rows.
    executa(QStringLiteral("DELETE FROM talvo_pdv.nota_tecnica_vigencia WHERE modelo_documento = '58'"));
    // The demo already has rows for all companies. This one, for company 1 in production only,
    // starts on 1 June 2021 and must take precedence over the general date of 5 April 2021, but
    // only for its own company and environment.
    executa(QStringLiteral("INSERT INTO talvo_pdv.nota_tecnica_vigencia (codigo_nota_tecnica, versao, modelo_documento, ambiente, "
                           "codigo_empresa, data_vigencia) VALUES ('2020.006', 1, '55', 'P', 1, TO_DATE('01/06/2021', 'DD/MM/YYYY'))"));
    executa(QStringLiteral("INSERT INTO talvo_pdv.nota_tecnica_vigencia (codigo_nota_tecnica, versao, modelo_documento, ambiente, "
                           "codigo_empresa, data_vigencia) VALUES ('2022.001', 1, '58', 'P', NULL, TO_DATE('01/02/2022', 'DD/MM/YYYY'))"));
    // Company 1 in production gets its own date; company 2, and company 1 in homologation, fall
    // back to the general one. Model 65 has only the general row. Model 57 and version 2 have
    // none, which gives an invalid date and not a default.
    const struct {
        const char* modelo;
        const char* ambiente;
        double versao;
        double empresa;
        QDate esperada;
    } casos[] = {
        {"55", "P", 1, 1, QDate(2021, 6, 1)},  {"55", "P", 1, 2, QDate(2021, 4, 5)}, {"55", "H", 1, 1, QDate(2021, 4, 5)},
        {"65", "P", 1, 1, QDate(2021, 4, 5)},  {"57", "P", 1, 1, QDate()},           {"55", "P", 2, 1, QDate()},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(c.modelo) + c.ambiente + std::to_string(c.versao) + std::to_string(c.empresa));
        EXPECT_EQ(consultaDataVigenciaNotaTecnica(QStringLiteral("2020.006"), QLatin1String(c.modelo), QLatin1String(c.ambiente),
                                                  c.versao, c.empresa, db.get()),
                  c.esperada);
        // The variant for the point-of-sale connection must give the same answer as the general
        // query for every case. Both are run on the same table, so a difference would come from
        // the code and not from the data.
        EXPECT_EQ(dataVigenciaNotaTecnicaPDV(QStringLiteral("2020.006"), QLatin1String(c.modelo), QLatin1String(c.ambiente),
                                             c.versao, c.empresa, TTipoConexao::tcDBE, db.get()),
                  c.esperada);
    }
    // The MDF-e does not exist yet, and a missing one yields 1 January 2021. Once it is inserted,
    // the company and model are taken from it and the row of model 58 is found. An empty
    // environment caption is treated as production, since that is the only environment this note
    // has a row for.
    EXPECT_EQ(dataVigenciaNotaTecnica(QStringLiteral("2022.001"), 1, 3020, QString(), db.get()), QDate(2021, 1, 1));
    executa(QStringLiteral("INSERT INTO talvo_fis.mdfe (id_mdfe, codigo_empresa, numero_mdfe, situacao_mdfe) VALUES (3020, 1, 3020, 'D')"));
    EXPECT_EQ(dataVigenciaNotaTecnica(QStringLiteral("2022.001"), 1, 3020, QString(), db.get()), QDate(2022, 2, 1));
    // The caption for homologation finds no row of that environment, so the date is invalid. The
    // fallback date is given for a missing MDF-e only, not for a missing validity row.
    EXPECT_EQ(dataVigenciaNotaTecnica(QStringLiteral("2022.001"), 1, 3020, QStringLiteral("Homologação"), db.get()), QDate());
    EXPECT_TRUE(notaTecnicaVigente(QStringLiteral("2022.001"), 1, 3020, QString(), db.get()));
    // Exactly 01/01/2021 (also what a missing MDF-e gives) is not in force, nor a start after today.
    EXPECT_FALSE(notaTecnicaVigente(QStringLiteral("2022.001"), 1, 3099, QString(), db.get()));
    executa(QStringLiteral("UPDATE talvo_pdv.nota_tecnica_vigencia SET data_vigencia = TO_DATE('01/01/2021', 'DD/MM/YYYY') "
                           "WHERE codigo_nota_tecnica = '2022.001'"));
    EXPECT_FALSE(notaTecnicaVigente(QStringLiteral("2022.001"), 1, 3020, QString(), db.get()));
    executa(QStringLiteral("UPDATE talvo_pdv.nota_tecnica_vigencia SET data_vigencia = TRUNC(SYSDATE) + 1 "
                           "WHERE codigo_nota_tecnica = '2022.001'"));
    EXPECT_FALSE(notaTecnicaVigente(QStringLiteral("2022.001"), 1, 3020, QString(), db.get()));
    // A start date of today already counts as in force, while the previous step showed that
    // tomorrow does not. The version 1.01 is part of the key. The row exists for homologation
    // alone, so the same question for production is answered with no.
    executa(QStringLiteral("INSERT INTO talvo_pdv.nota_tecnica_vigencia (codigo_nota_tecnica, versao, modelo_documento, ambiente, "
                           "codigo_empresa, data_vigencia) VALUES ('2021.001', 1.01, '58', 'H', NULL, TRUNC(SYSDATE))"));
    EXPECT_TRUE(notaTecnica2021001Vigente(3020, QStringLiteral("Homologação"), db.get()));
    EXPECT_FALSE(notaTecnica2021001Vigente(3020, QStringLiteral("Produção"), db.get()));
    // The model now read from the MDF-e is 59, for which there is no row. This proves that the
    // model is not a constant in the query.
    executa(QStringLiteral("UPDATE talvo_fis.mdfe SET modelo_codigo_documento = '59' WHERE id_mdfe = 3020"));
    EXPECT_EQ(dataVigenciaNotaTecnica(QStringLiteral("2022.001"), 1, 3020, QStringLiteral("Produção"), db.get()), QDate());
}

// The parties the note names after the company's: by the length of their document.
TEST_F(JanelaEdoc, NoteReadersOfTheXmlByTheirDocument)
{
    executa(QStringLiteral("INSERT INTO talvo_ven.entidade (id_entidade, nome, cpf_cnpj, ativa) VALUES (9020, 'CONTADOR', '123.456.789-09', 1)"));
    // The two readers are inserted in reverse order of their ids: the one with id 2 first, then id
    // 1. The expected text has id 1 first, so the order comes from the row id and not from the
    // insertion.
    executa(QStringLiteral("INSERT INTO talvo_nfe.nota_fiscal_autoriza_xml (id_nota_fiscal_autoriza_xml, id_nota_fiscal, id_entidade) VALUES (2, 3010, 9020)"));
    executa(QStringLiteral("INSERT INTO talvo_nfe.nota_fiscal_autoriza_xml (id_nota_fiscal_autoriza_xml, id_nota_fiscal, id_entidade) VALUES (1, 3010, 2)"));
    // Another note's reader stays out.
    executa(QStringLiteral("INSERT INTO talvo_nfe.nota_fiscal_autoriza_xml (id_nota_fiscal_autoriza_xml, id_nota_fiscal, id_entidade) VALUES (3, 3002, 3)"));
    // The lines written for note 3001 serve as the company's own readers. For note 3010 the same
    // lines are expected, followed by its two parties. A document of 14 digits goes out as CNPJ
    // and one of 11 as CPF, both without punctuation.
    QStringList daEmpresa;
    gerarAutXmlTX2NFe(db.get(), daEmpresa, 3001);
    QStringList alvo;
    gerarAutXmlTX2NFe(db.get(), alvo, 3010);
    EXPECT_EQ(alvo, (daEmpresa + QStringList{QStringLiteral("INCLUIRPARTE=AUTXML"), QStringLiteral("CNPJ_GA02=78912345000109"),
                                             QStringLiteral("SALVARPARTE=AUTXML"), QStringLiteral("INCLUIRPARTE=AUTXML"),
                                             QStringLiteral("CPF_GA03=12345678909"), QStringLiteral("SALVARPARTE=AUTXML")}));
    // Without this check the comparison above would also pass if the company's readers were
    // missing from both notes.
    EXPECT_FALSE(daEmpresa.isEmpty());
}

// A note whose order was paid by card carries the card's brand and authorisation; the
// brand the old table misspelt is American Express all the same.
TEST_F(JanelaEdoc, CardPaymentOfTheOrderWithItsBrand)
{
    // This entry for the same order has neither a brand nor an authorisation and is of another
    // operation. It must not hide the payment inserted after it, which carries both.
    executa(QStringLiteral("INSERT INTO talvo_ven.historico_transacao_cartao (id_historico_transacao_cartao, sequencial_pedido, operacao, "
                           "valor, bandeira) VALUES (9001, 143, 'A', 12050.00, NULL)"));
    executa(QStringLiteral("INSERT INTO talvo_ven.historico_transacao_cartao (id_historico_transacao_cartao, sequencial_pedido, operacao, "
                           "valor, bandeira, codigo_autorizacao) VALUES (9002, 143, 'P', 12050.00, 'VISA', 'AUT123')"));
    // Another order's card payment stays out.
    executa(QStringLiteral("INSERT INTO talvo_ven.historico_transacao_cartao (id_historico_transacao_cartao, sequencial_pedido, operacao, "
                           "valor, bandeira, codigo_autorizacao) VALUES (9003, 142, 'P', 10.00, 'ELO', 'OUTRO')"));
    // The comparison of the brand ignores case, as the entry in small letters shows. A brand the
    // table does not know goes out as 99, so an unknown name does not stop the note.
    const struct {
        const char* bandeira;
        const char* tband;
    } casos[] = {{"VISA", "01"}, {"American Express", "03"}, {"AMEREICAN EXPRESS", "03"}, {"ticket", "27"}, {"NUBANK", "99"}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.bandeira);
        executa(QStringLiteral("UPDATE talvo_ven.historico_transacao_cartao SET bandeira = '%1' WHERE id_historico_transacao_cartao = 9002")
                    .arg(QLatin1String(c.bandeira)));
        // The list already holds a line when the payment is generated. The lines of the payment
        // must be added after it, leaving what is there untouched. The function returns an error
        // text, so an empty string means that it succeeded.
        QStringList alvo{QStringLiteral("indIntermed_b25c=0")};
        EXPECT_EQ(gerarPagamentoTX2NFe(db.get(), alvo, 3010, QStringLiteral("P")), QString());
        EXPECT_EQ(alvo, (QStringList{QStringLiteral("indIntermed_b25c=0"), QStringLiteral("INCLUIRPARTE=YA"), QStringLiteral("TPAG_YA02=03"),
                                     QStringLiteral("VPAG_YA03=12050.00"), QStringLiteral("TPINTEGRA_YA04A=2"),
                                     QStringLiteral("TBAND_YA06=") + QLatin1String(c.tband), QStringLiteral("CAUT_YA07=AUT123"),
                                     QStringLiteral("VTROCO_YA09=0.00"), QStringLiteral("SALVARPARTE=YA")}));
    }
    // A payment voided last is no card payment: the form of the note's receivable kind goes,
    // nothing paid on a note of another purpose.
    executa(QStringLiteral("INSERT INTO talvo_ven.historico_transacao_cartao (id_historico_transacao_cartao, sequencial_pedido, operacao, "
                           "valor, bandeira) VALUES (9004, 143, 'C', 12050.00, 'VISA')"));
    executa(QStringLiteral("INSERT INTO talvo_fin.especie_cobranca (id_especie_cobranca, descricao, tipo) VALUES (9021, 'A VISTA', 'AV')"));
    executa(QStringLiteral("INSERT INTO talvo_fin.especie_cobranca (id_especie_cobranca, descricao, tipo) VALUES (9022, 'CHEQUE', 'CH')"));
    // "Other" (99) carries its description, as the authority requires: the receivable kind's,
    // "Outros" when the note has none.
    const struct {
        const char* especie;
        int finalidade;
        const char* tpag;
        const char* xpag;
        const char* vpag;
    } formas[] = {{"9021", 1, "01", nullptr, "12050.00"}, {"9022", 1, "02", nullptr, "12050.00"},
                  {"2", 1, "05", nullptr, "12050.00"},    {"1", 1, "15", nullptr, "12050.00"},
                  {"NULL", 1, "99", "Outros", "12050.00"}, {"3", 1, "99", "CARTAO DE CREDITO", "12050.00"},
                  {"1", 2, "90", nullptr, "0.00"}};
    for (const auto& f : formas) {
        SCOPED_TRACE(std::string(f.especie) + " " + std::to_string(f.finalidade));
        executa(QStringLiteral("UPDATE talvo_mat.nota_saida SET id_especie_cobranca = %1, finalidade_emissao = %2 "
                               "WHERE sequencial_nota_saida = 143").arg(QLatin1String(f.especie)).arg(f.finalidade));
        QStringList alvo;
        EXPECT_EQ(gerarPagamentoTX2NFe(db.get(), alvo, 3010, QStringLiteral("P")), QString());
        // The expected list is put together in the order of the text, so the description has to
        // come between the form and the value. A description in another place would fail even if
        // its content were right.
        QStringList esperado{QStringLiteral("INCLUIRPARTE=YA"), QStringLiteral("TPAG_YA02=") + QLatin1String(f.tpag)};
        if (f.xpag)
            esperado << QStringLiteral("xPag_YA02a=") + QLatin1String(f.xpag);
        esperado << QStringLiteral("VPAG_YA03=") + QLatin1String(f.vpag) << QStringLiteral("SALVARPARTE=YA");
        EXPECT_EQ(alvo, esperado);
    }
}

// The note's own authority form goes before the receivable kind's; a bank slip names the
// agency of the note's first title once note 2023.004 is in force, and the schema takes it.
// Without an environment caption the manager's NFC-e status tells the environment.
TEST_F(JanelaEdoc, NotesOwnPaymentFormAndTheBankSlipsAgency)
{
    executa(QStringLiteral("UPDATE talvo_nfe.nota_fiscal SET chave_acesso = '50261212345678000195550010000030101000030103' "
                           "WHERE id_nota_fiscal = 3010"));
    // The digit is placed at every occurrence of the first placeholder: for 1 it produces agency
    // 9031 with code 0001, linked to account 9031 by the next statement. Three agencies with
    // different CNPJ and state let the result show which title was used.
    for (int i = 1; i <= 3; ++i) {
        executa(QStringLiteral("INSERT INTO talvo_fin.agencia (sequencial_agencia, codigo_banco, codigo_agencia, nome, cnpj, uf) "
                               "VALUES (903%1, 1, '000%1', 'AGENCIA %1', '%2', '%3')")
                    .arg(i)
                    .arg(QStringList{QStringLiteral("00.000.000/0001-91"), QStringLiteral("60.746.948/0001-12"),
                                     QStringLiteral("33.000.167/0001-01")}[i - 1])
                    .arg(QStringList{QStringLiteral("MS"), QStringLiteral("SP"), QStringLiteral("RJ")}[i - 1]));
        executa(QStringLiteral("INSERT INTO talvo_fin.conta_corrente (sequencial_conta_corrente, codigo_banco, codigo_empresa, nome, "
                               "sequencial_agencia) VALUES (903%1, 1, 1, 'CONTA %1', 903%1)").arg(i));
    }
    // The first title (by due date) is 93; 94 and another note's earlier title stay out.
    executa(QStringLiteral("UPDATE talvo_fin.titulo_receber SET sequencial_conta_corrente = 9031 WHERE sequencial_titulo_receber = 93"));
    executa(QStringLiteral("UPDATE talvo_fin.titulo_receber SET sequencial_conta_corrente = 9032 WHERE sequencial_titulo_receber = 94"));
    // This title belongs to note 142 and leads to agency 9033. If the search for the first title
    // were not limited to the note, its early due date would make it win and the text would show
    // the state RJ.
    executa(QStringLiteral("INSERT INTO talvo_fin.titulo_receber (sequencial_titulo_receber, codigo_empresa, numero_titulo, codigo_cliente, "
                           "sequencial_nota_saida, data_vencimento, valor, sequencial_conta_corrente) VALUES (9033, 1, '9033-1', 1, 142, "
                           "TO_DATE('01/01/2027', 'DD/MM/YYYY'), 10.00, 9033)"));
    executa(QStringLiteral("INSERT INTO talvo_fin.relacionamento_titulo_receber (id_relacionamento_titulo_receb, sequencial_titulo_receber, "
                           "sequencial_nota_saida) VALUES (9033, 9033, 142)"));
    executa(QStringLiteral("UPDATE talvo_mat.nota_saida SET id_especie_cobranca = 1 WHERE sequencial_nota_saida = 143"));
    // The first placeholder is the version and the second an offset that is appended to today's
    // date. An offset of + 1 starts tomorrow, - 1 started yesterday and - 0 starts today.
    const QString boleto = QStringLiteral("INSERT INTO talvo_pdv.nota_tecnica_vigencia (codigo_nota_tecnica, versao, modelo_documento, "
                                          "ambiente, codigo_empresa, data_vigencia) VALUES ('2023.004', %1, '55', 'P', NULL, TRUNC(SYSDATE) %2)");
    const QStringList semAgencia{QStringLiteral("INCLUIRPARTE=YA"), QStringLiteral("TPAG_YA02=15"), QStringLiteral("VPAG_YA03=12050.00"),
                                 QStringLiteral("SALVARPARTE=YA")};
    const QStringList comAgencia{QStringLiteral("INCLUIRPARTE=YA"), QStringLiteral("TPAG_YA02=15"), QStringLiteral("VPAG_YA03=12050.00"),
                                 QStringLiteral("CNPJPag_YA03c=00000000000191"), QStringLiteral("UFPag_YA03d=MS"),
                                 QStringLiteral("SALVARPARTE=YA")};
    // The agency needs version 1.11 and a start not after today. The start tomorrow and the
    // version 1.1 both leave it out. The first case shows that the note's own form 04 replaces the
    // 15 of the receivable kind, the last that an empty own form falls back to it.
    const struct {
        const char* forma;     // the note's own form
        const char* vigencia;  // row of note 2023.004: version and start, or none
        QStringList ya;
    } casos[] = {
        {"04", nullptr, {QStringLiteral("INCLUIRPARTE=YA"), QStringLiteral("TPAG_YA02=04"), QStringLiteral("VPAG_YA03=12050.00"),
                         QStringLiteral("SALVARPARTE=YA")}},
        {"15", nullptr, semAgencia},
        {"15", "1.11|+ 1", semAgencia},
        {"15", "1.1|- 1", semAgencia},
        {"15", "1.11|- 0", comAgencia},
        // Without its own form, the bank slip of the note's receivable kind.
        {"", "1.11|- 0", comAgencia},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(c.forma) + " " + (c.vigencia ? c.vigencia : "-"));
        // The row of the previous case is removed first, otherwise a case without a row, or with a
        // different version, would still find the one that is in force.
        executa(QStringLiteral("DELETE FROM talvo_pdv.nota_tecnica_vigencia WHERE codigo_nota_tecnica = '2023.004'"));
        if (c.vigencia) {
            const QStringList v = QString::fromLatin1(c.vigencia).split(u'|');
            executa(boleto.arg(v[0], v[1]));
        }
        executa(QStringLiteral("UPDATE talvo_nfe.nota_fiscal SET forma_pagamento_sefaz = %1 WHERE id_nota_fiscal = 3010")
                    .arg(*c.forma ? QStringLiteral("'%1'").arg(QLatin1String(c.forma)) : QStringLiteral("NULL")));
        QStringList alvo;
        EXPECT_EQ(gerarPagamentoTX2NFe(db.get(), alvo, 3010, QStringLiteral("P")), QString());
        EXPECT_EQ(alvo.join(u'\n'), c.ya.join(u'\n'));
    }
    // The whole note with the agency passes the authority's schema.
    FonteTX2NFeBanco fonte(db.get());
    TNFe nfe;
    nfe.id_nota = 3010;
    // The last case is still in the database: no own form and version 1.11 in force from today.
    // The whole note is therefore generated with the agency, and the XML shows its CNPJ and state
    // directly after the paid value.
    gerarTX2NFe(fonte, nfe);
    EXPECT_EQ(fake.enviar(QStringLiteral("NumLote=3012\r\nFormato=tx2\r\n") + textoTX2(nfe.NFe)), QStringLiteral("OK|3012"));
    const test::DocumentoManager d = fake.documento(nfe.chave_acesso);
    EXPECT_EQ(d.falhaEsquema, QString());
    EXPECT_TRUE(d.xml.contains(QStringLiteral("<tPag>15</tPag><vPag>12050.00</vPag><CNPJPag>00000000000191</CNPJPag><UFPag>MS</UFPag>")))
        << d.xml.toStdString();

    // A code of note 2020.006 before it is in force where the note goes: the environment the
    // window shows, else the manager's, else production.
    executa(QStringLiteral("UPDATE talvo_nfe.nota_fiscal SET forma_pagamento_sefaz = '17' WHERE id_nota_fiscal = 3010"));
    // Only homologation is moved to ten days from now; production stays in force. The same form 17
    // must therefore be refused in one environment and accepted in the other, which makes the
    // result show which environment was used.
    executa(QStringLiteral("UPDATE talvo_pdv.nota_tecnica_vigencia SET data_vigencia = TRUNC(SYSDATE) + 10 "
                           "WHERE codigo_nota_tecnica = '2020.006' AND modelo_documento = '55' AND ambiente = 'H'"));
    const QString recusa = QStringLiteral("Atenção! Os Códigos de Meio de Pagamento (16, 17, 18 e 19) só estarão válidos a partir do dia ")
                         + QDate::currentDate().addDays(10).toString(QStringLiteral("dd/MM/yyyy")) + QStringLiteral(" para o ambiente de ");
    const QStringList aceito{QStringLiteral("INCLUIRPARTE=YA"), QStringLiteral("TPAG_YA02=17"), QStringLiteral("VPAG_YA03=12050.00"),
                             QStringLiteral("SALVARPARTE=YA")};
    // The caption of the window comes first and then the manager is not asked. With an empty
    // caption the manager's answer decides, and if that is empty too the note is treated as going
    // to production, where the form is accepted.
    const struct {
        const char* rotulo;
        const char* manager; // nullptr: the manager is not asked
        QString erro;
    } ambientes[] = {
        {"Homologação", nullptr, recusa + QStringLiteral("Homologação.")},
        {"Produção", nullptr, QString()},
        {"", "Homologação", recusa + QStringLiteral("Homologação.")},
        {"", "", QString()},
    };
    for (const auto& a : ambientes) {
        SCOPED_TRACE(std::string(a.rotulo) + "/" + (a.manager ? a.manager : "-"));
        // The counter shows how often the manager was asked: not at all when there is a caption,
        // otherwise once. Such a question is a request over the network, so an unneeded one would
        // matter even if the result were the same. A refused form must leave the list empty.
        int perguntas = 0;
        QStringList alvo;
        EXPECT_EQ(gerarPagamentoTX2NFe(db.get(), alvo, 3010, QString::fromUtf8(a.rotulo),
                                       [&] {
                                           ++perguntas;
                                           return QString::fromUtf8(a.manager ? a.manager : "");
                                       }),
                  a.erro);
        EXPECT_EQ(alvo.join(u'\n'), a.erro.isEmpty() ? aceito.join(u'\n') : QString());
        EXPECT_EQ(perguntas, *a.rotulo ? 0 : 1);
    }
}

// A marketplace sale: the category's intermediary goes in infIntermed once note 2020.006 is
// in force; before it the note loses its indicator and the group. With the card and the
// note's own XML readers the batch passes the authority's schema.
TEST_F(JanelaEdoc, IntermediaryOfTheCategoryAndTheCardThroughTheSchema)
{
    executa(QStringLiteral("UPDATE talvo_nfe.nota_fiscal SET chave_acesso = '50261212345678000195550010000030101000030103' "
                           "WHERE id_nota_fiscal = 3010"));
    // The category is taken from the demo data and not fixed, so the test does not depend on a
    // certain id. The intermediary's data are put on that category and the note is then linked to
    // it.
    const QVariant categoria = valor(QStringLiteral("SELECT MIN(sequencial_categoria_pedido) FROM talvo_ven.categoria_pedido"));
    executa(QStringLiteral("UPDATE talvo_ven.categoria_pedido SET cnpj_intermediador = '11222333000181', identificacao_perfil = 'LOJA-77' "
                           "WHERE sequencial_categoria_pedido = %1").arg(categoria.toString()));
    executa(QStringLiteral("UPDATE talvo_nfe.nota_fiscal SET categoria = %1 WHERE id_nota_fiscal = 3010").arg(categoria.toString()));
    // This payment has operation V, while the card test uses P; both count as a card payment. The
    // brand has to arrive in the XML as code 03 together with the authorisation.
    executa(QStringLiteral("INSERT INTO talvo_ven.historico_transacao_cartao (id_historico_transacao_cartao, sequencial_pedido, operacao, "
                           "valor, bandeira, codigo_autorizacao) VALUES (9002, 143, 'V', 12050.00, 'American Express', 'AUT123')"));
    executa(QStringLiteral("INSERT INTO talvo_ven.entidade (id_entidade, nome, cpf_cnpj, ativa) VALUES (9020, 'CONTADOR', '123.456.789-09', 1)"));
    executa(QStringLiteral("INSERT INTO talvo_nfe.nota_fiscal_autoriza_xml (id_nota_fiscal_autoriza_xml, id_nota_fiscal, id_entidade) VALUES (1, 3010, 9020)"));
    executa(QStringLiteral("INSERT INTO talvo_nfe.nota_fiscal_autoriza_xml (id_nota_fiscal_autoriza_xml, id_nota_fiscal, id_entidade) VALUES (2, 3010, 2)"));
    FonteTX2NFeBanco fonte(db.get());
    TNFe nfe;
    nfe.id_nota = 3010;
    gerarTX2NFe(fonte, nfe);
    EXPECT_TRUE(nfe.NFe.contains(QStringLiteral("indIntermed_b25c=1")));
    const int yb = nfe.NFe.indexOf(QStringLiteral("INCLUIRPARTE=YB"));
    ASSERT_GT(yb, 0);
    EXPECT_EQ(nfe.NFe.mid(yb, 4), (QStringList{QStringLiteral("INCLUIRPARTE=YB"), QStringLiteral("CNPJ_YB02=11222333000181"),
                                               QStringLiteral("idCadIntTran_YB03=LOJA-77"), QStringLiteral("SALVARPARTE=YB")}));
    EXPECT_EQ(fake.enviar(QStringLiteral("NumLote=3010\r\nFormato=tx2\r\n") + textoTX2(nfe.NFe)), QStringLiteral("OK|3010"));
    const test::DocumentoManager d = fake.documento(nfe.chave_acesso);
    EXPECT_EQ(d.falhaEsquema, QString());
    EXPECT_TRUE(d.xml.contains(QStringLiteral("<card><tpIntegra>2</tpIntegra><tBand>03</tBand><cAut>AUT123</cAut></card>"))) << d.xml.toStdString();
    EXPECT_TRUE(d.xml.contains(QStringLiteral("<infIntermed><CNPJ>11222333000181</CNPJ><idCadIntTran>LOJA-77</idCadIntTran></infIntermed>")));
    // Here the party with the CPF has the lower row id and comes first. It is the reverse of the
    // readers test, where the company came first, and so confirms the order by id.
    EXPECT_TRUE(d.xml.contains(QStringLiteral("<autXML><CPF>12345678909</CPF></autXML><autXML><CNPJ>78912345000109</CNPJ></autXML>")));

    // Before the note is in force, a note paid otherwise goes without indicator and group.
    executa(QStringLiteral("DELETE FROM talvo_ven.historico_transacao_cartao"));
    // The start is moved for every row of model 55, so neither a company row nor a general one can
    // keep the note in force. The payment group must still be there, as it does not depend on this
    // start date.
    executa(QStringLiteral("UPDATE talvo_pdv.nota_tecnica_vigencia SET data_vigencia = TRUNC(SYSDATE) + 30 WHERE modelo_documento = '55'"));
    nfe = TNFe{};
    nfe.id_nota = 3010;
    gerarTX2NFe(fonte, nfe);
    EXPECT_FALSE(nfe.NFe.join(u'\n').contains(QStringLiteral("indIntermed"), Qt::CaseInsensitive));
    EXPECT_FALSE(nfe.NFe.contains(QStringLiteral("INCLUIRPARTE=YB")));
    EXPECT_TRUE(nfe.NFe.contains(QStringLiteral("INCLUIRPARTE=YA")));
}

namespace {

// Records what the hand-over set and answers as the trip-monitoring service did.
struct JanelaMonitoramento : MonitoramentoViagem {
    // Points to a vector of the test. Each load gets a window of its own that is dropped
    // afterwards, so what was sent has to be collected outside it.
    std::vector<double>* enviados = nullptr;
    bool falha = false;
    double vSequencialRomaneio = 0;
    bool vViagemFaturada = false;
    void definirRomaneio(double, double romaneio) override { vSequencialRomaneio = romaneio; }
    QString textoRetorno() const override { return QStringLiteral("Viagem %1 registrada").arg(vSequencialRomaneio); }
    bool viagemFaturada() const override { return vViagemFaturada; }
    void FormShow(QObject*) override {}
    void btn_EnviaClick(QObject*) override
    {
        // The failure is raised before the load is recorded, so a failed window adds nothing to
        // the list. Load 9034 is recorded but reported as not billed, which gives the third
        // outcome besides success and exception.
        if (falha)
            throw std::runtime_error("serviço indisponível");
        enviados->push_back(vSequencialRomaneio);
        vViagemFaturada = vSequencialRomaneio != 9034;
    }
};

} // namespace

// Only loads whose notes all left emission and that were not handed over yet go; a
// transshipment hands over its master load.
TEST_F(JanelaEdoc, TripMonitoringHandOverOfTheDispatchedLoads)
{
    executa(QStringLiteral("UPDATE talvo_ven.parametros SET utiliza_monitoramento_viagem = 1, layout_integracao = 'T' WHERE codigo_empresa = 1"));
    // Only 9031, 9034 and 9035 qualify: their status is empty, 0 or P and all their notes have
    // left emission. 9032 still has a note in situation G, and 9033 and 9037 have a status that
    // excludes them. 9035 is a transshipment, so its master 9036 is what gets sent.
    const struct {
        int romaneio;
        const char* status;
        int transbordo;
        const char* notas; // situations of its notes
    } cargas[] = {{9031, "NULL", 0, "II"}, {9032, "NULL", 0, "IG"}, {9033, "'A'", 0, "I"},
                  {9034, "'0'", 0, "I"},   {9035, "'P'", 1, "I"},   {9037, "'1'", 0, "I"}};
    int nota = 350;
    for (const auto& c : cargas) {
        executa(QStringLiteral("INSERT INTO talvo_ven.romaneio (sequencial_romaneio, codigo_empresa, status_monitoramento, transbordo_carga, "
                               "sequencial_romaneio_mestre) VALUES (%1, 1, %2, %3, %4)")
                    .arg(c.romaneio).arg(QLatin1String(c.status)).arg(c.transbordo).arg(c.transbordo ? QStringLiteral("9036") : QStringLiteral("NULL")));
        // Each character stands for one note, so IG creates two. The note number goes on counting
        // from load to load, since it is the primary key and must not repeat.
        for (const char* s = c.notas; *s; ++s, ++nota)
            executa(QStringLiteral("INSERT INTO talvo_mat.nota_saida (sequencial_nota_saida, nota_saida, codigo_empresa, sequencial_romaneio, "
                                   "situacao) VALUES (%1, %1, 1, %2, '%3')").arg(nota).arg(c.romaneio).arg(QLatin1Char(*s)));
        executa(QStringLiteral("INSERT INTO talvo.clausula_in (chave, numero) VALUES (14, %1)").arg(c.romaneio));
    }
    // A load of a company without trip monitoring stays out.
    executa(QStringLiteral("INSERT INTO talvo_ven.romaneio (sequencial_romaneio, codigo_empresa) VALUES (9038, 2)"));
    executa(QStringLiteral("INSERT INTO talvo.clausula_in (chave, numero) VALUES (14, 9038)"));

    std::vector<double> enviados;
    QStringList linhas;
    // The colour is put in front of the text, so one list holds both. Black lines get no prefix,
    // and anything that is neither red nor black is noted as green.
    const auto log = [&](const QString& t, const QColor& cor) {
        linhas << (cor == Qt::red ? QStringLiteral("red: ") : cor == Qt::black ? QString() : QStringLiteral("green: ")) + t;
    };
    enviarMonitoramentoViagem(1, [&] {
        // The object is created as the concrete type because its fields are set before it is
        // handed over as the interface. The function calls this maker once for each load, so no
        // state passes from one load to the next.
        auto j = std::make_unique<JanelaMonitoramento>();
        j->enviados = &enviados;
        return std::unique_ptr<MonitoramentoViagem>(std::move(j));
    }, log, db.get());
    // The order in which loads are sent is not part of the rule, so it is sorted out before the
    // comparison. The blank log line counted below appears once per load, three in all.
    std::sort(enviados.begin(), enviados.end());
    EXPECT_EQ(enviados, (std::vector<double>{9031, 9034, 9036}));
    EXPECT_EQ(linhas.first(), QStringLiteral("Iniciando Integração"));
    EXPECT_TRUE(linhas.contains(QStringLiteral("green: Envio da Integração Concluída!")));
    EXPECT_TRUE(linhas.contains(QStringLiteral("green: Viagem 9031 registrada")));
    EXPECT_TRUE(linhas.contains(QStringLiteral("red: Erro: Viagem 9034 registrada")));
    EXPECT_EQ(linhas.count(QStringLiteral(" ")), 3);

    // A failing window is logged per load and the others still go.
    linhas.clear();
    // The same three loads are offered again, because the substitute window does not change their
    // status in the database. All three fail, and each failure is caught on its own; a failure
    // that ended the loop would leave just one line. The message names the master 9036, not the
    // load 9035.
    enviarMonitoramentoViagem(1, [&] {
        auto j = std::make_unique<JanelaMonitoramento>();
        j->enviados = &enviados;
        j->falha = true;
        return std::unique_ptr<MonitoramentoViagem>(std::move(j));
    }, log, db.get());
    EXPECT_EQ(linhas.filter(QStringLiteral("red: Falha ao enviar o integração da Viagem Monitoramento do Romaneio: ")).size(), 3);
    EXPECT_TRUE(linhas.contains(QStringLiteral("red: Falha ao enviar o integração da Viagem Monitoramento do Romaneio: 9036. Erro: serviço indisponível")));
}

// The words of a coupon's status on the point-of-sale session; an error keeps the caller's text.
TEST_F(JanelaEdoc, CouponStatusDescription)
{
    // Small letters are accepted, as the c shows. An unknown letter gives an empty text that
    // replaces the previous one, which is different from an error: without a connection the text
    // that the caller passed in stays as it was.
    const struct {
        const char* letra;
        const char* texto;
    } casos[] = {{"A", "Autorizada"}, {"B", "Não Transmitida"}, {"c", "Cancelada"}, {"X", ""}};
    for (const auto& c : casos) {
        QString descricao = QStringLiteral("anterior");
        descricaoSituacaoPDV(QLatin1String(c.letra), descricao, TTipoConexao::tcDBE, db.get());
        EXPECT_EQ(descricao, QString::fromUtf8(c.texto)) << c.letra;
    }
    ui::testing::ScriptedAnswerer respostas;
    respostas.answerMessage(ui::mrOk);
    QString descricao = QStringLiteral("anterior");
    descricaoSituacaoPDV(QStringLiteral("A"), descricao, TTipoConexao::tcDBE, nullptr);
    EXPECT_EQ(descricao, QStringLiteral("anterior"));
    ASSERT_FALSE(respostas.messages().empty());
    EXPECT_EQ(respostas.messages().back().text,
              QStringLiteral("Ocorreu o seguinte erro ao buscar a situação da NFCe:Conexão do PDV não informada!"));
}

// A Simples Nacional issuer's item goes by its CSOSN: the credit of 101 and 201, the
// substitution of 201, the own ICMS of a 900 with a base, which the note's totals then
// carry as well; the authority's schema takes each.
TEST_F(JanelaEdoc, SimplesNacionalItemsGoByTheirCsosn)
{
    executa(QStringLiteral("UPDATE talvo_nfe.nota_fiscal SET chave_acesso = '%1' WHERE id_nota_fiscal = 3011").arg(kChave3011));
    executa(QStringLiteral("UPDATE talvo_nfe.parametros SET regime_tributario = 1 WHERE codigo_empresa = 1"));
    // The figures belong together: 17 per cent of 6600.00 is 1122.00, less the own tax of 660.00
    // leaves 462.00. The values stay in the row for all cases, so whether they are sent depends on
    // the CSOSN alone.
    executa(QStringLiteral("UPDATE talvo_ven.item_saida_produto SET base_calculo_st = 6600.00, aliquota_icms_st = 17, "
                           "valor_icms_st = 462.00 WHERE id_item_saida_produto = 2330"));
    FonteTX2NFeBanco fonte(db.get());
    const QStringList semIcms{QStringLiteral("vBC_W03=0"), QStringLiteral("vICMS_W04=0")};
    // The credit is 1.25 per cent of 5500.00, which is 68.75. 101 sends only the credit, 102
    // nothing, 201 credit and substitution, and 900 the own tax and the substitution. Only 900
    // puts the own tax in the note's totals as well; the others must show zero there.
    const struct {
        const char* csosn;
        const char* credito;
        QStringList icms;
        QStringList totais;
    } casos[] = {
        {"101", "1.25", {"orig_N11=0", "CSOSN_N12a=101", "pCredSN_N29=1.25", "vCredICMSSN_N30=68.75"}, semIcms},
        {"102", "NULL", {"orig_N11=0", "CSOSN_N12a=102"}, semIcms},
        {"201", "1.25",
         {"orig_N11=0", "modBCST_N18=4", "vBCST_N21=6600.00", "pICMSST_N22=17.00", "vICMSST_N23=462.00", "CSOSN_N12a=201",
          "pCredSN_N29=1.25", "vCredICMSSN_N30=68.75"},
         semIcms},
        {"900", "NULL",
         {"orig_N11=0", "modBC_N13=3", "vBC_N15=5500.00", "pICMS_N16=12.00", "vICMS_N17=660.00", "modBCST_N18=4",
          "vBCST_N21=6600.00", "pICMSST_N22=17.00", "vICMSST_N23=462.00", "CSOSN_N12a=900"},
         {"vBC_W03=5500.00", "vICMS_W04=660.00"}},
    };
    int lote = 900;
    for (const auto& c : casos) {
        SCOPED_TRACE(c.csosn);
        // The local name hides the fixture's query function of the same name inside this loop.
        // Rate and value are either both set or both null, so there is never a credit value
        // without its rate.
        const QString valor = QLatin1String(c.credito) == QLatin1String("NULL") ? QStringLiteral("NULL") : QStringLiteral("68.75");
        executa(QStringLiteral("UPDATE talvo_ven.item_saida_produto SET codigo_csosn = '%1', aliquota_credito_sn = %2, "
                               "valor_credito_sn = %3 WHERE id_item_saida_produto = 2330")
                    .arg(QLatin1String(c.csosn), QLatin1String(c.credito), valor));
        TNFe nfe;
        nfe.id_nota = 3011;
        gerarTX2NFe(fonte, nfe);
        EXPECT_TRUE(nfe.NFe.contains(QStringLiteral("CRT_C21=1")));
        // Base and tax of the totals are two neighbouring lines. The first is found by its prefix
        // because its amount differs between the cases, and the pair is then compared as a whole.
        const int w = linhaQueComeca(nfe.NFe, QStringLiteral("vBC_W03="));
        EXPECT_EQ(nfe.NFe.mid(w, 2).join(u'\n'), c.totais.join(u'\n'));
        const int de = nfe.NFe.indexOf(QStringLiteral("indTot_I17b=1")) + 1;
        EXPECT_EQ(nfe.NFe.mid(de, nfe.NFe.indexOf(QStringLiteral("CST_Q06=01")) - de), c.icms);
        ++lote;
        EXPECT_EQ(fake.enviar(QStringLiteral("NumLote=%1\r\nFormato=tx2\r\n").arg(lote) + textoTX2(nfe.NFe)),
                  QStringLiteral("OK|%1").arg(lote));
        EXPECT_EQ(fake.documento(nfe.chave_acesso).falhaEsquema, QString());
    }
}

// The items of an incoming note and of a note typed in the NF-e keep a Simples Nacional
// issuer's CSOSN as their situation: it goes as the CSOSN (national goods), and a 900 gives
// the note's ICMS totals. An outgoing item of another note with the typed line's id lends it
// nothing.
TEST_F(JanelaEdoc, SimplesNacionalSituationOfIncomingAndTypedItems)
{
    QFile exterior(QString::fromStdString(test::sourceDir()) + QStringLiteral("/tests/edoc/fixtures/notas_exterior.sql"));
    ASSERT_TRUE(exterior.open(QIODevice::ReadOnly));
    for (const QString& linha : QString::fromUtf8(exterior.readAll()).split(u'\n'))
        if (linha.startsWith(QStringLiteral("INSERT")))
            executa(linha.chopped(1));
    executa(QStringLiteral("UPDATE talvo_nfe.parametros SET regime_tributario = 1 WHERE codigo_empresa = 1"));
    executa(QStringLiteral("UPDATE talvo_nfe.nota_fiscal SET chave_acesso = '50261212345678000195550010000030021000030020' "
                           "WHERE id_nota_fiscal = 3002"));
    // This outgoing item has the same id, 3003, as the typed item of note 3002 but belongs to note
    // 143. It carries a CSOSN of 102 and destination values. If items were joined by id alone, the
    // typed item would take these over and the expected 900 would not appear.
    executa(QStringLiteral("INSERT INTO talvo_ven.item_saida_produto (id_item_saida_produto, sequencial_nota_saida, sequencial_produto, "
                           "quantidade, peso, valor_unitario, tipo_unidade_medida, codigo_natureza_operacao, codigo_situacao_tributaria, "
                           "codigo_csosn, base_calculo_icms_uf_destino, valor_icms_inter_uf_destino) "
                           "VALUES (3003, 143, 1, 1, 1, 10, 'U', 6101, '000', '102', 10.00, 1.00)"));
    FonteTX2NFeBanco fonte(db.get());
    // The amounts follow from the rate of 17: 10000.00 gives 1700.00 and 8730.00 gives 1484.10.
    // With 102 or 101 the same rows give totals of zero. The typed item has no credit, so 101
    // writes both credit fields as 0.00 instead of leaving them out.
    const struct {
        int nota;
        const char* atualiza;
        QStringList icms;
        QStringList totais;
    } casos[] = {
        {3009, "UPDATE talvo_mat.item_entrada SET codigo_situacao_tributaria = '900' WHERE sequencial_item_entrada = 3009",
         {"orig_N11=0", "modBC_N13=3", "vBC_N15=10000.00", "pICMS_N16=17.00", "vICMS_N17=1700.00", "CSOSN_N12a=900"},
         {"vBC_W03=10000.00", "vICMS_W04=1700.00"}},
        {3009, "UPDATE talvo_mat.item_entrada SET codigo_situacao_tributaria = '102' WHERE sequencial_item_entrada = 3009",
         {"orig_N11=0", "CSOSN_N12a=102"},
         {"vBC_W03=0", "vICMS_W04=0"}},
        {3002, "UPDATE talvo_nfe.item_nota SET cst_icms = 900, modalidade_icms = 3 WHERE id_item_nota = 3003",
         {"orig_N11=0", "modBC_N13=3", "vBC_N15=8730.00", "pICMS_N16=17.00", "vICMS_N17=1484.10", "CSOSN_N12a=900"},
         {"vBC_W03=8730.00", "vICMS_W04=1484.10"}},
        {3002, "UPDATE talvo_nfe.item_nota SET cst_icms = 101 WHERE id_item_nota = 3003",
         {"orig_N11=0", "CSOSN_N12a=101", "pCredSN_N29=0.00", "vCredICMSSN_N30=0.00"},
         {"vBC_W03=0", "vICMS_W04=0"}},
    };
    int lote = 920;
    for (const auto& c : casos) {
        SCOPED_TRACE(c.atualiza);
        executa(QString::fromLatin1(c.atualiza));
        TNFe nfe;
        nfe.id_nota = c.nota;
        gerarTX2NFe(fonte, nfe);
        const int w = linhaQueComeca(nfe.NFe, QStringLiteral("vBC_W03="));
        EXPECT_EQ(nfe.NFe.mid(w, 2).join(u'\n'), c.totais.join(u'\n'));
        const int de = nfe.NFe.indexOf(QStringLiteral("indTot_I17b=1")) + 1;
        // The PIS situation is found by its prefix and not by a full line, because these notes
        // come from different sources and need not share the same situation code.
        const int ate = linhaQueComeca(nfe.NFe, QStringLiteral("CST_Q06="));
        EXPECT_EQ(nfe.NFe.mid(de, ate - de).join(u'\n'), c.icms.join(u'\n'));
        ++lote;
        EXPECT_EQ(fake.enviar(QStringLiteral("NumLote=%1\r\nFormato=tx2\r\n").arg(lote) + textoTX2(nfe.NFe)),
                  QStringLiteral("OK|%1").arg(lote));
        EXPECT_EQ(fake.documento(nfe.chave_acesso).falhaEsquema, QString());
    }
}

// Layout 2 names the referenced documents by its own identifiers (an NF-e, a model 1 note, a
// producer's note); the other layouts by the BA ones. The schema takes both.
TEST_F(JanelaEdoc, ReferencedDocumentsByTheLayoutsIdentifiers)
{
    // Note 3007 already refers to an NF-e. These two rows add a model 1 note of a company and a
    // note of a producer, so all three kinds of reference occur in one document and their order
    // can be checked as well.
    executa(QStringLiteral("INSERT INTO talvo_nfe.nota_fiscal_referenciada (id_nota_fiscal_referenciada, id_nota_fiscal, tipo_referencia, "
                           "codigo_uf, ano_mes, cnpj, modelo, serie, numero_documento) VALUES (3301, 3007, 'DS', 50, '2611', "
                           "'78912345000109', '01', '1', 456)"));
    executa(QStringLiteral("INSERT INTO talvo_nfe.nota_fiscal_referenciada (id_nota_fiscal_referenciada, id_nota_fiscal, tipo_referencia, "
                           "codigo_uf, ano_mes, cpf, inscricao_estadual, modelo, serie, numero_documento) VALUES (3302, 3007, 'PR', 50, "
                           "'2611', '52998224725', '283990011', '04', '0', 77)"));
    // A reference of another note stays out.
    executa(QStringLiteral("INSERT INTO talvo_nfe.nota_fiscal_referenciada (id_nota_fiscal_referenciada, id_nota_fiscal, tipo_referencia, "
                           "codigo_uf, ano_mes, cnpj, modelo, serie, numero_documento) VALUES (3303, 3006, 'DS', 35, '2610', "
                           "'45678912000155', '01', '2', 999)"));
    FonteTX2NFeBanco fonte(db.get());
    // The same three references are expected twice, with the same values in the same order. Only
    // the identifiers differ: the state code of the model 1 note is cUF_B15 in layout 2.00 and
    // cUF_BA04 in 4.00.
    const struct {
        const char* versao;
        QStringList nref;
    } casos[] = {
        {"2.00",
         {"INCLUIRPARTE=Nref", "refNFe_B13=50261178912345000109550010000004561000004565", "SALVARPARTE=Nref", "INCLUIRPARTE=Nref",
          "cUF_B15=50", "AAMM_B16=2611", "CNPJ_B17=78912345000109", "mod_B18=01", "serie_B19=1", "nNF_B20=456",
          "SALVARPARTE=Nref", "INCLUIRPARTE=Nref", "cUF_B20b=50", "AAMM_B20c=2611", "CPF_B20e=52998224725", "IE_B20f=283990011",
          "mod_B20g=04", "serie_B20h=0", "nNF_B20ha=77", "SALVARPARTE=Nref"}},
        {"4.00",
         {"INCLUIRPARTE=Nref", "refNFe_BA02=50261178912345000109550010000004561000004565", "SALVARPARTE=Nref", "INCLUIRPARTE=Nref",
          "cUF_BA04=50", "AAMM_BA05=2611", "CNPJ_BA06=78912345000109", "mod_BA07=01", "serie_BA08=1", "nNF_BA09=456",
          "SALVARPARTE=Nref", "INCLUIRPARTE=Nref", "cUF_BA11=50", "AAMM_BA12=2611", "CPF_BA14=52998224725", "IE_BA15=283990011",
          "mod_BA16=04", "serie_BA17=0", "nNF_BA18=77", "SALVARPARTE=Nref"}},
    };
    int lote = 700;
    for (const auto& c : casos) {
        SCOPED_TRACE(c.versao);
        executa(QStringLiteral("UPDATE talvo_nfe.parametros SET versao_xml = '%1' WHERE codigo_empresa = 1").arg(QLatin1String(c.versao)));
        TNFe nfe;
        nfe.id_nota = 3007;
        gerarTX2NFe(fonte, nfe);
        const int de = nfe.NFe.indexOf(QStringLiteral("INCLUIRPARTE=Nref"));
        ASSERT_GT(de, 0);
        // The slice runs from the first start marker to the last end marker, the latter included.
        // A reference that belongs to another note would lie inside this range and would be
        // noticed.
        EXPECT_EQ(nfe.NFe.mid(de, nfe.NFe.lastIndexOf(QStringLiteral("SALVARPARTE=Nref")) + 1 - de), c.nref);
        ++lote;
        EXPECT_EQ(fake.enviar(QStringLiteral("NumLote=%1\r\nFormato=tx2\r\n").arg(lote) + textoTX2(nfe.NFe)),
                  QStringLiteral("OK|%1").arg(lote));
        const test::DocumentoManager d = fake.documento(nfe.chave_acesso);
        EXPECT_EQ(d.falhaEsquema, QString());
        // The XML is the same for both layouts, since the identifiers exist only in the text sent
        // to the manager. An identifier that the manager could not map would leave its element out
        // here.
        EXPECT_TRUE(d.xml.contains(QStringLiteral("<refNF><cUF>50</cUF><AAMM>2611</AAMM><CNPJ>78912345000109</CNPJ><mod>01</mod>")));
        EXPECT_TRUE(d.xml.contains(QStringLiteral("<refNFP><cUF>50</cUF><AAMM>2611</AAMM><CPF>52998224725</CPF><IE>283990011</IE>")));
    }
}

// The incentive map of an incoming cattle note: only with a species of the incentive and a
// settlement on a map.
TEST_F(JanelaEdoc, EarlySlaughterIncentiveObservationOfAnIncomingCattleNote)
{
    // The statements run in the listed order and build one incoming note with one item of species
    // 78. A second settlement, of another incoming note, already has a map. Its number, ending in
    // 999, must never appear, so the search has to go through the note and not just find any map.
    for (const char* sql : {
             "INSERT INTO talvo_pec.especie_gado (id_especie_gado, descricao, unidade) VALUES (77, 'NOVILHO PRECOCE', 'CB')",
             "INSERT INTO talvo_pec.especie_gado (id_especie_gado, descricao, unidade) VALUES (78, 'VACA', 'CB')",
             "INSERT INTO talvo_mat.nota_entrada (sequencial_nota_entrada, nota_entrada, codigo_empresa, codigo_fornecedor, especie, serie, "
             "data_entrada, data_emissao, valor_total, total_produtos) VALUES (2330, 3012, 1, 1, 'NF', '1', TO_DATE('15/12/2026', 'DD/MM/YYYY'), "
             "TO_DATE('15/12/2026', 'DD/MM/YYYY'), 9000.00, 9000.00)",
             "INSERT INTO talvo_pec.item_especie_nota (id_item_especie_nota, sequencial_nota_entrada, id_especie_gado, quantidade, "
             "valor_unitario, valor_total, codigo_situacao_tributaria) VALUES (2331, 2330, 78, 3, 3000, 9000.00, '041')",
             "INSERT INTO talvo_pec.acerto (id_acerto, sequencial_nota_entrada) VALUES (2330, 2330)",
             "INSERT INTO talvo_pec.acerto (id_acerto, sequencial_nota_entrada) VALUES (2331, 2901)",
             "INSERT INTO talvo_pec.acerto_mapa_precoce (id_acerto, numero_mapa) VALUES (2331, 'MS-2026-000999')",
             "INSERT INTO talvo_nfe.nota_fiscal (id_nota_fiscal, codigo_empresa, origem, sequencial_nota, tipo_documento, serie, "
             "numero_documento, data_emissao, data_saida_entrada, id_entidade_dest, situacao) VALUES (3012, 1, 'NE', 2330, 0, '1', 3012, "
             "TO_DATE('15/12/2026', 'DD/MM/YYYY'), TO_DATE('15/12/2026', 'DD/MM/YYYY'), 4, 'D')"})
        executa(QString::fromLatin1(sql));
    FonteTX2NFeBanco fonte(db.get());
    const auto observacao = [&] {
        const std::optional<LinhaTX2> o = fonte.observacaoContribuinte(3012);
        return o ? o->valores.value(0).toString() + u'=' + o->valores.value(1).toString() : QString();
    };
    // The steps build on each other. The first only sets a column the insert left out, so it
    // checks the starting state. Then the species joins the incentive, which is not enough, and
    // then the map is added, which is. Turning the note into an outgoing one removes the
    // observation again.
    const struct {
        const char* passo;
        const char* sql;
        const char* esperado;
    } passos[] = {
        {"a species outside the incentive", "UPDATE talvo_pec.acerto SET id_ordem_compra_gado = NULL WHERE id_acerto = 2330", ""},
        {"the settlement on no map", "INSERT INTO talvo_pec.especie_incentivo_precoce (id_especie_gado) VALUES (78)", ""},
        {"the map of the settlement", "INSERT INTO talvo_pec.acerto_mapa_precoce (id_acerto, numero_mapa) VALUES (2330, 'MS-2026-000123')",
         "Precoce_MS=MS-2026-000123"},
        {"an outgoing note's settlement is none of it", "UPDATE talvo_nfe.nota_fiscal SET tipo_documento = 1 WHERE id_nota_fiscal = 3012", ""},
    };
    for (const auto& p : passos) {
        SCOPED_TRACE(p.passo);
        executa(QString::fromLatin1(p.sql));
        EXPECT_EQ(observacao(), QString::fromLatin1(p.esperado));
    }
}

// The containers' coverage of an invoiced export note, when the company's export parameters
// send it: after the order's branch, and through the authority's schema. The value goes in
// the session's decimal comma.
TEST_F(JanelaEdoc, ContainerCoverageObservationByTheExportParameters)
{
    executa(QStringLiteral("UPDATE talvo_nfe.nota_fiscal SET chave_acesso = '50261212345678000195550010000030101000030103' "
                           "WHERE id_nota_fiscal = 3010"));
    // The second row belongs to another outgoing note. Its amount of 999 would show up if the
    // coverage were not looked up by the note.
    executa(QStringLiteral("INSERT INTO talvo_ven.nota_saida_valor_container (sequencial_nota_saida, valor_cobertura) VALUES (143, 48250.5)"));
    executa(QStringLiteral("INSERT INTO talvo_ven.nota_saida_valor_container (sequencial_nota_saida, valor_cobertura) VALUES (330, 999)"));
    FonteTX2NFeBanco fonte(db.get());
    const auto observacao = [&] {
        const std::optional<LinhaTX2> o = fonte.observacaoContribuinte(3010);
        return o ? o->valores.value(0).toString() + u'=' + o->valores.value(1).toString() : QString();
    };
    // Each step keeps the changes of those before it. The coverage needs two things at once: a
    // note of origin F and the switch in the export parameters. The branch of the order takes
    // precedence, and when it is removed the coverage returns. 48250.5 is written as 48250,50,
    // with two decimals.
    const struct {
        const char* passo;
        const char* sql;
        const char* esperado;
    } passos[] = {
        {"a note not invoiced", "INSERT INTO talvo_ven.parametros_exportacao (codigo_empresa, envia_valor_container_nfe) VALUES (1, 1)", ""},
        {"invoiced, the parameters send it", "UPDATE talvo_mat.nota_saida SET origem = 'F' WHERE sequencial_nota_saida = 143",
         "ValorContainer=48250,50"},
        {"the parameters do not send it", "UPDATE talvo_ven.parametros_exportacao SET envia_valor_container_nfe = 0 WHERE codigo_empresa = 1", ""},
        {"sent again", "UPDATE talvo_ven.parametros_exportacao SET envia_valor_container_nfe = 1 WHERE codigo_empresa = 1",
         "ValorContainer=48250,50"},
        {"the order's branch first", "UPDATE talvo_ven.pedido SET obs_cont = 'FILIAL SANTOS' WHERE sequencial_pedido = 143",
         "Filial=FILIAL SANTOS"},
        {"back to the coverage", "UPDATE talvo_ven.pedido SET obs_cont = NULL WHERE sequencial_pedido = 143", "ValorContainer=48250,50"},
    };
    for (const auto& p : passos) {
        SCOPED_TRACE(p.passo);
        executa(QString::fromLatin1(p.sql));
        EXPECT_EQ(observacao(), QString::fromLatin1(p.esperado));
    }
    // The last step has left the coverage in force, so the full note is generated with it. Amounts
    // elsewhere in the text have a decimal point; this one is free text and keeps its comma
    // through to the XML.
    TNFe nfe;
    nfe.id_nota = 3010;
    gerarTX2NFe(fonte, nfe);
    const int i = nfe.NFe.indexOf(QStringLiteral("xCampo_Z05=ValorContainer"));
    ASSERT_GT(i, 0);
    EXPECT_EQ(nfe.NFe.mid(i, 3), QStringList({"xCampo_Z05=ValorContainer", "xTexto_Z06=48250,50", "INCLUIRPARTE=AUTXML"}));
    EXPECT_EQ(fake.enviar(QStringLiteral("NumLote=3010\r\nFormato=tx2\r\n") + textoTX2(nfe.NFe)), QStringLiteral("OK|3010"));
    EXPECT_EQ(fake.documento(nfe.chave_acesso).falhaEsquema, QString());
    EXPECT_TRUE(fake.documento(nfe.chave_acesso).xml.contains(
        QStringLiteral("<obsCont xCampo=\"ValorContainer\"><xTexto>48250,50</xTexto></obsCont>")));
}

// The EPEC list over this window: the notes in processing are resolved by the window
// and its log comes back to the list; the list opens only in Normal mode.
TEST_F(JanelaEdoc, EpecListResolvesThroughTheManagerWindow)
{
    ui::testing::ScriptedAnswerer respostas;
    TF_eDoc w;
    ASSERT_TRUE(w.abrirNFe(3004));
    w.FormShow(&w);
    // The list reaches the manager window through this global and not through a parameter. The
    // window is a local of the test, so the global is set back to null at the end, before the
    // window is destroyed.
    F_eDoc = &w;
    executa(QStringLiteral("UPDATE talvo_nfe.nota_fiscal SET situacao = 'P', forma_emissao = '4', "
                           "chave_acesso = '50261212345678000195550010000030024000030025' WHERE id_nota_fiscal = 3002"));
    executa(QStringLiteral("UPDATE talvo_nfe.nota_fiscal SET situacao = 'P', forma_emissao = '4' WHERE id_nota_fiscal = 3004"));
    fake.definir(QStringLiteral("50261212345678000195550010000030024000030025"), test::DocumentoManager{});
    fake.definir(QStringLiteral("50261212345678000195550010000030041000030041"), test::DocumentoManager{});
    // Here the list holds the notes in processing only.
    executa(QStringLiteral("UPDATE talvo_nfe.nota_fiscal SET forma_emissao = '1' WHERE id_nota_fiscal = 3101"));
    // The demo's own EPEC note in processing: rejected by the authority.
    test::DocumentoManager rejeitada;
    // The two notes above are registered with the default document, which is an authorised one.
    // This one is rejected, so that the list meets both outcomes in a single run. Together with
    // the demo's note this makes three in processing.
    rejeitada.situacao = QStringLiteral("REJEITADA");
    rejeitada.cstat = QStringLiteral("539");
    rejeitada.motivo = QStringLiteral("Duplicidade de NF-e com diferença na Chave de Acesso");
    fake.definir(QStringLiteral("50261212345678000195550010000030054000030051"), rejeitada);
    {
        TF_eDocContingenciaEPEC lista;
        lista.reabrir();
        ASSERT_EQ(lista.Q_Nota->RecordCount(), 3);
        lista.B_Grava->Click();
        // An authorised note takes one query and is done. The rejected one is queried, resolved
        // and then sent once more, and its rejection is logged twice, once by the resolving and
        // once by the sending. The list copies the window's lines in full and adds the closing
        // line itself.
        EXPECT_EQ(lista.RichProgresso->toPlainText().toStdString(),
                  std::string("Consultando NFe ...\nProcessando retorno...\nNFe: 3002 : Autorizado o uso da NF-e\n\n"
                                 "Consultando NFe ...\nProcessando retorno...\nNFe: 3004 : Autorizado o uso da NF-e\n\n"
                                 "Consultando NFe ...\nSetando parâmetros ...\nResolvendo NFe...\nProcessando retorno...\n"
                                 "Envio NFe...\nEnviando NFe...aguardando retorno da SEFAZ\nProcessando retorno...\n"
                                 "NFe: 3005 : Código 539  Duplicidade de NF-e com diferença na Chave de Acesso\n"
                                 "NFe: 3005 : Código 539  Duplicidade de NF-e com diferença na Chave de Acesso\n\n"
                                 "Processo Concluído"));
        EXPECT_EQ(lista.lblTransmQTD->text(), QStringLiteral("3 / 3"));
        // Authorised and processed by this list: still listed, unmarked.
        lista.reabrir();
        // Two notes are now authorised, yet the count of rows is still 3, since the list keeps
        // what it has processed. The label counts the authorised ones only. The list is closed at
        // the end of this block, before the button of the window opens it again.
        EXPECT_EQ(lista.Q_Nota->RecordCount(), 3);
        EXPECT_EQ(lista.lblAutorizadosQTD->text(), QStringLiteral("2"));
        if (qEnvironmentVariableIsSet("TALVO_EDOC_SCREENSHOT")) {
            lista.show();
            lista.grab().save(QString::fromStdString(test::sourceDir()) + QStringLiteral("/docs/edoc/contingencia_epec.png"));
        }
    }
    EXPECT_EQ(valor(QStringLiteral("SELECT COUNT(*) FROM talvo_nfe.nota_fiscal WHERE id_nota_fiscal IN (3002, 3004) AND situacao = 'A'"))
                  .toInt(),
              2);

    // A modal window blocks the click until it is closed, so the function that closes it must be
    // registered beforehand. It cancels at once, because only the fact that the list opened is of
    // interest.
    respostas.driveModal([](QWidget& janela) { static_cast<ui::Form&>(janela).setModalResult(ui::mrCancel); });
    w.btnContingencia->click();
    // Index 3 is the EPEC mode. The second click must end in the box, and the number of modal
    // windows stays at one, which proves that the list was not opened a second time.
    w.comboModo->setCurrentIndex(3);
    respostas.answerMessage(ui::mrOk);
    w.btnContingencia->click();
    ASSERT_EQ(respostas.modalWindows().size(), 1u);
    EXPECT_EQ(respostas.modalWindows()[0], QStringLiteral("talvo::edoc::TF_eDocContingenciaEPEC/F_eDocContingenciaEPEC"));
    EXPECT_EQ(respostas.messages().back().text,
              QStringLiteral("A forma de emissão deve estar no Modo Normal para realizar as transmissões. Por Favor Verifique"));
    F_eDoc = nullptr;
}

// Inutiliza opens the voiding window of the tab: the CT-e one on the CT-e and trip
// tabs, the NF-e/NFS-e one told which, nothing yet on the MDF-e tab.
TEST_F(JanelaEdoc, VoidingButtonOpensTheTabsWindow)
{
    ui::testing::ScriptedAnswerer respostas;
    TF_eDoc w;
    std::vector<double> tipos;
    // Runs while the voiding window is open and notes the kind it was opened with. The value has
    // to be read at that moment, since it describes the window being shown. Only the first two
    // entries are compared, because the CT-e window is a different type.
    const auto fechar = [&](QWidget& janela) {
        tipos.push_back(TF_Inutilizacao_eDoc::tipoInutilizacao());
        static_cast<ui::Form&>(janela).setModalResult(ui::mrCancel);
    };
    // The text is there only so that the click has something to remove. An empty log at the start
    // would not show whether the button clears it.
    w.RichProgresso->setPlainText(QStringLiteral("antes"));
    for (QWidget* aba : {w.TabSheetNFe, w.TabSheetNFSe, w.TabSheetCTe, w.TabSheetViagem}) {
        w.mostrarAba(aba);
        respostas.driveModal(fechar);
        w.btnInutiliza->click();
    }
    EXPECT_TRUE(w.RichProgresso->toPlainText().isEmpty());
    EXPECT_EQ(respostas.modalWindows(),
              (std::vector<QString>{QStringLiteral("talvo::edoc::TF_Inutilizacao_eDoc/F_Inutilizacao_eDoc"),
                                    QStringLiteral("talvo::edoc::TF_Inutilizacao_eDoc/F_Inutilizacao_eDoc"),
                                    QStringLiteral("talvo::edoc::TF_Inutilizacao_CTe/F_Inutilizacao_CTe"),
                                    QStringLiteral("talvo::edoc::TF_Inutilizacao_CTe/F_Inutilizacao_CTe")}));
    EXPECT_EQ(tipos[0], 0);
    EXPECT_EQ(tipos[1], 1);

    // On this tab a box appears instead of a window. The count of modal windows remains at the
    // four from the loop, so nothing was opened behind the message.
    w.mostrarAba(w.TabSheetMDFe);
    respostas.answerMessage(ui::mrOk);
    w.btnInutiliza->click();
    EXPECT_EQ(respostas.messages().back().text, QStringLiteral("Falta Desenvolver!"));
    EXPECT_EQ(respostas.modalWindows().size(), 4u);
}

// The failure panel: a long text small and left, a short one large and centred below two
// blank lines; the log, the mode box and the buttons come back when it goes.
TEST_F(JanelaEdoc, CommunicationFailurePanelAndExpiredCertificate)
{
    TF_eDoc w;
    // 120 characters count as a long text and are shown in size 8, not bold and without blank
    // lines before them. The short message further down gets size 12, bold and centred. The limit
    // itself is not tested, only one text on each side of it.
    const QString longo = QString(120, u'x');
    w.exibirFalhaComunicacao(true, longo);
    EXPECT_FALSE(w.pnlStatusComunicacaoManager->isHidden());
    EXPECT_EQ(w.MemoMensagemFalhaComunicacao->toPlainText(), longo);
    EXPECT_EQ(w.MemoMensagemFalhaComunicacao->font().pointSize(), 8);
    EXPECT_FALSE(w.MemoMensagemFalhaComunicacao->font().bold());
    EXPECT_TRUE(w.GroupBoxProgresso->isHidden());
    EXPECT_TRUE(w.GroupBoxEdoc->isHidden());
    EXPECT_FALSE(w.btnEnvia->isEnabled());
    // Buttons that work without the manager stay on while the panel shows.
    EXPECT_TRUE(w.btnDocumentos->isEnabled());

    EXPECT_TRUE(w.verificarCertificadoVencido(QStringLiteral("Erro: certificado vencido em 10/10/2026 23:59:59 - renove o certificado")));
    // The message is cut out of the manager's text: it starts at the words about the certificate
    // and ends before the hyphen, so the space in front of the hyphen remains. The word Erro gives
    // way to a new beginning, and two line breaks come first because the result is short.
    EXPECT_EQ(w.MemoMensagemFalhaComunicacao->toPlainText(),
              QStringLiteral("\n\nAtenção! certificado vencido em 10/10/2026 23:59:59 "));
    EXPECT_EQ(w.MemoMensagemFalhaComunicacao->font().pointSize(), 12);
    EXPECT_TRUE(w.MemoMensagemFalhaComunicacao->font().bold());
    EXPECT_EQ(w.MemoMensagemFalhaComunicacao->alignment(), Qt::AlignHCenter);

    // An ordinary status answer returns false and also takes the panel away. The function
    // therefore has to be called with good answers too, otherwise the window would stay blocked
    // after the certificate has been renewed.
    EXPECT_FALSE(w.verificarCertificadoVencido(QStringLiteral("cStat=107|xMotivo=Servico em Operacao")));
    EXPECT_TRUE(w.pnlStatusComunicacaoManager->isHidden());
    EXPECT_FALSE(w.GroupBoxProgresso->isHidden());
    EXPECT_FALSE(w.GroupBoxEdoc->isHidden());
    EXPECT_TRUE(w.btnEnvia->isEnabled());
}

// A new window starts with every control off; the DFe tab is not offered; the key label
// pops its menu up and the menu copies the shown note's key.
TEST_F(JanelaEdoc, CreationResetsAndTheAccessKeyMenu)
{
    TF_eDoc w;
    EXPECT_FALSE(w.FSemControle);
    EXPECT_EQ(w.vParametroDataFaturamento, 0);
    EXPECT_TRUE(w.vDataFaturamento.isEmpty());
    EXPECT_FALSE(w.V_ValidaSigSifApuracaoFechamentoAbate);
    EXPECT_FALSE(w.V_ExistGuiaRecolhimento);
    EXPECT_FALSE(w.PageControl1->isTabVisible(w.PageControl1->indexOf(w.TabSheetDFe)));
    // The values are changed first and the creation handler is then run again. Checking only a new
    // window would not tell whether the handler resets them or they merely start that way.
    w.parametroControleDataFaturamento(1, QStringLiteral("18/12/2026"), 1);
    w.FormCreate(&w);
    EXPECT_EQ(w.vParametroDataFaturamento, 0);
    EXPECT_TRUE(w.vDataFaturamento.isEmpty());

    // The key gets another state code than the constants of this file, so a match can come only
    // from the row in the database. It is changed before the note is opened, because the window
    // shows what it loaded then.
    executa(QStringLiteral("UPDATE talvo_nfe.nota_fiscal SET chave_acesso = '35261212345678000195550010000030011000030019' "
                           "WHERE id_nota_fiscal = 3001"));
    ASSERT_TRUE(w.abrirNFe(3001));
    EXPECT_EQ(w.ppChaveAcesso->actions().value(0)->text(), QStringLiteral("Copiar Chave Acesso"));
    w.DBText4Click(w.DBText4);
    EXPECT_TRUE(w.ppChaveAcesso->isVisible());
    w.ppChaveAcesso->hide();
    // The clipboard is shared by the whole process. It is emptied so that text left by something
    // else cannot pass for the key.
    QGuiApplication::clipboard()->clear();
    w.CopiarChaveAcesso1->trigger();
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("35261212345678000195550010000030011000030019"));
}

namespace {
struct ImpressaoTermo : ImpressaoDocumento {
    // Each print creates a new object through the maker, and the test never gets hold of it. The
    // calls are therefore collected in a static list, which has to be cleared before use as it
    // outlives the test.
    static inline QStringList chamadas;
    void ImprimeDocumentoSemTela(double id, const QList<QPair<QString, QString>>& p) override
    {
        // Only the first parameter is recorded, as name=value after the template's id. With no
        // parameters the lookup gives an empty pair instead of reading past the end.
        chamadas << QString::number(id) + QLatin1Char(' ') + p.value(0).first + QLatin1Char('=') + p.value(0).second;
    }
};
} // namespace

// The term of the window's note: its company's template, or the warning when there is none.
TEST_F(JanelaEdoc, CommitmentTermButton)
{
    ui::testing::ScriptedAnswerer respostas;
    // The maker is a global hook, so it is set back to null at the end; a later test that expects
    // no printing would otherwise get this one.
    criarImpressaoDocumento = [] { return std::unique_ptr<ImpressaoDocumento>(std::make_unique<ImpressaoTermo>()); };
    ImpressaoTermo::chamadas.clear();
    TF_eDoc w;
    ASSERT_TRUE(w.abrirNFe(3001));
    respostas.answerMessage(ui::mrOk);
    w.btnTermoCompromissoClick(w.btnTermoCompromisso);
    ASSERT_FALSE(respostas.messages().empty());
    EXPECT_EQ(respostas.messages().back().text, QStringLiteral("É necessário parametrizar o documento referente ao Termo de "
                                                               "Compromisso nos Parâmetros Comerciais aba Faturamento. Verifique!"));
    EXPECT_TRUE(ImpressaoTermo::chamadas.isEmpty());

    executa(QStringLiteral("UPDATE talvo_ven.parametros SET id_documento_termo_compromisso = 40 WHERE codigo_empresa = 1"));
    // The load list is read from the database in the same way for any demo data. The result is 0
    // when the note has none, and the expectation at the end follows it: either one call with this
    // number or no call at all.
    const QString romaneio = valor(QStringLiteral("SELECT NVL(MAX(ns.sequencial_romaneio), 0) FROM talvo_mat.nota_saida ns, "
                                                  "talvo_nfe.nota_fiscal n WHERE n.id_nota_fiscal = 3001 AND n.origem = 'S' "
                                                  "AND ns.sequencial_nota_saida = n.sequencial_nota")).toString();
    // The first click has opened this query with the old setting. Closing it makes the next click
    // read the template id that was just stored; otherwise the warning would appear again.
    w.Q_ParametrosVendas->Close();
    const auto antes = respostas.messages().size();
    w.btnTermoCompromissoClick(w.btnTermoCompromisso);
    EXPECT_EQ(respostas.messages().size(), antes);
    if (romaneio != QLatin1String("0"))
        EXPECT_EQ(ImpressaoTermo::chamadas, QStringList{QStringLiteral("40 SEQUENCIAL_ROMANEIO=") + romaneio});
    else
        EXPECT_TRUE(ImpressaoTermo::chamadas.isEmpty());
    criarImpressaoDocumento = nullptr;
}

namespace {
struct JanelaNativa : IImplementsEdoc {
    fiscalkit::KitNFe nfe;
    fiscalkit::KitCTe cte;
    fiscalkit::KitMDFe mdfe;
    void parametroControleDataFaturamento(qint32, const QString&, qint32) override {}
    void gerenciarRomaneio() override {}
    void gerenciarCTe() override {}
    void gerenciarMDFe() override {}
    void gerenciarViagem() override {}
    void gerenciarNFSe(qint32) override {}
    void gerenciarOrdemCompra(qint32) override {}
    TNFe gerenciarNFe(qint32) override { return {}; }
    void fncSetIdentificador(const QString&) override {}
    void fncSetEmitenteCTe(double) override {}
    db::Query* selecionarNFe() override { return nullptr; }
    db::Query* selecionarCTe() override { return nullptr; }
};
} // namespace

// The native maker hands its three kit components over and the factory sets each up
// from its settings file with the company's tax number and logo.
TEST_F(JanelaEdoc, FactorySetsUpTheNativeWindowsKits)
{
    const std::string dir = test::tempDir() + "/edoc_fabrica_nativa";
    test::FakeTaxAuthority sefaz(dir);
    const QString pasta = QString::fromStdString(sefaz.writeInstall(dir).dir);
    executa(QStringLiteral("UPDATE talvo_nfe.parametros SET arquivo_logo = 'logo2.bmp' WHERE codigo_empresa = 2"));
    JanelaNativa janela;
    // The maker returns the window together with pointers to its kits. Setting them up from the
    // parameters is left to the factory, so the fields checked below are empty until it has run.
    criarEdocNativo = [&] { return EdocNativo{&janela, &janela.nfe, &janela.cte, &janela.mdfe}; };
    IImplementsEdoc* edoc = nullptr;
    AbrirGerenciadorEdoc(2, edoc, pasta);
    // The hook refers to a local window and is removed straight after the call, before the first
    // check. From here on no other code can reach the window through it.
    criarEdocNativo = nullptr;
    EXPECT_EQ(edoc, &janela);
    const QString cnpj = ParametrosEdoc().CNPJ;
    EXPECT_FALSE(cnpj.isEmpty());
    // The kits are compared with the loaded parameters and not with a fixed number, and the number
    // is first checked not to be empty. Otherwise three empty fields would agree with an empty
    // parameter.
    EXPECT_EQ(janela.nfe.CNPJ, cnpj);
    EXPECT_EQ(janela.cte.CNPJ, cnpj);
    EXPECT_EQ(janela.mdfe.CNPJ, cnpj);
    EXPECT_EQ(janela.nfe.DanfeSettings.LogotipoEmitente, QStringLiteral("logo2.bmp"));
    EXPECT_EQ(janela.cte.DacteSettings.LogotipoEmitente, QStringLiteral("logo2.bmp"));
    EXPECT_EQ(janela.mdfe.DAMDFESettings.LogotipoEmitente, QStringLiteral("logo2.bmp"));

    // The NFC-e component of the native work loads the company it is made for.
    ParametrosEdoc() = TParametrosEdoc{};
    const std::unique_ptr<fiscalkit::KitNFCe> nfce = CriarComponenteNFCe(2, pasta);
    EXPECT_EQ(nfce->CNPJ, cnpj);
    EXPECT_EQ(nfce->DanfceSettings.LogotipoEmitente, QStringLiteral("logo2.bmp"));
}

// After the send the first note's pallet voucher is previewed; a voucher of no pallets, or
// a failing one, leaves the send as it was.
TEST_F(JanelaEdoc, ASendPreviewsTheFirstNotesPalletVoucher)
{
    // The voucher is found from the NF-e through the outgoing note: the inserted note names the
    // NF-e 3001, and the voucher names the note 13001. Both rows are needed, and the pallet count
    // of 12 is not zero, as a voucher without pallets is not shown.
    executa(QStringLiteral("INSERT INTO talvo_mat.nota_saida (sequencial_nota_saida, nota_saida, codigo_cliente, codigo_empresa, "
                           "serie, id_nota_fiscal) VALUES (13001, 3001, 1, 1, '1', 3001)"));
    executa(QStringLiteral("INSERT INTO talvo_ven.vale_pallet (id_vale_pallet, sequencial_nota_saida, quantidade_pallet) "
                           "VALUES (13001, 13001, 12)"));
    QStringList vistos;
    QString pagina;
    // Replaces the preview on screen. The report is laid out and turned into text, so the test can
    // read what the page would have contained without a window being opened.
    report::Report::setScreenHandler([&](report::Report& r) {
        vistos << r.name;
        pagina = r.generate().textDump();
    });
    struct Volta {
        // The handler refers to two locals of this test. The destructor removes it on every way
        // out, including an assertion that ends the test early. As this object is declared after
        // those locals it is destroyed before them.
        ~Volta() { report::Report::setScreenHandler(report::Report::ScreenHandler()); }
    } volta;
    ui::testing::ScriptedAnswerer respostas;
    TF_eDoc w;
    ASSERT_TRUE(w.abrirNFe(3001));
    w.FormShow(&w);
    w.btnEnviaClick(w.btnEnvia);
    EXPECT_EQ(valor(QStringLiteral("SELECT situacao FROM talvo_nfe.nota_fiscal WHERE id_nota_fiscal = 3001")).toString(),
              QStringLiteral("A"));
    // The list is compared as a whole, so exactly one report must have been shown. The number and
    // the quantity are then looked up in the page next to the name of their field, which tells
    // them apart from the same digits elsewhere. No box may have appeared, which would point to a
    // failure while printing.
    EXPECT_EQ(vistos, QStringList{QStringLiteral("ValePallet")});
    EXPECT_TRUE(pagina.contains(QStringLiteral("ppDBTextNota \"3001\""))) << pagina.toStdString();
    EXPECT_TRUE(pagina.contains(QStringLiteral("ppDBTextQuantidade \"12\""))) << pagina.toStdString();
    EXPECT_TRUE(respostas.messages().empty());
}
