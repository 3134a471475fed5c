// The load-list send of the manager-mode window against the fake manager: the order of
// its steps around the batch (Supplier Pay, card, slips), and what a failing step leaves.

#include "database/demo/Demo.h"
#include "database/packages/Packages.h"
#include "edoc/U_eDoc.h"
#include "frame/U_RotinasBanco.h"
#include "platform/dataaware/CxGrid.h"
#include "platform/db/Database.h"
#include "platform/db/Field.h"
#include "platform/db/Query.h"
#include "platform/plsql/Block.h"
#include "platform/ui/Form.h"
#include "platform/ui/Guard.h"
#include "platform/ui/testing/ScriptedAnswerer.h"
#include "tests/support/TestPaths.h"
#include "tests/support/fakeedoc/FakeEdocManager.h"
#include "platform/oracle/Engine.h"
#include "platform/oracle/Registry.h"

#include <QDir>
#include <QSet>
#include <QPushButton>
#include <QTabWidget>
#include <QTextEdit>

#include <gtest/gtest.h>

using namespace talvo;
using namespace talvo::edoc;

// Marked inline because the other window test defines the same function at global scope; two plain
// definitions would clash if both were linked into one program.
inline void PrintTo(const QString& s, std::ostream* os)
{
    *os << '"' << s.toStdString() << '"';
}

namespace {

// Prepares one load list whose note 3010 can go through the whole send. A test then spoils a
// single precondition, calls enviar and looks at three traces: the note's situation in the
// database, the credit history and the local steps gathered in passos.
class EnvioRomaneio : public ::testing::Test {
protected:
    void SetUp() override
    {
        database::registerPackages();
        plsql::install();
        static int n = 0;
        const QString path = QString::fromStdString(test::tempDir()) + QStringLiteral("/edoc_envio_romaneio_%1_%2.db")
                                 .arg(QString::fromLatin1(::testing::UnitTest::GetInstance()->current_test_info()->name()))
                                 .arg(++n);
        QFile::remove(path);
        db = std::make_unique<db::Database>();
        db->SetDatabaseName(QStringLiteral("Data_Base"));
        db->Params() << QStringLiteral("SERVER NAME=") + path << QStringLiteral("USER NAME=TALVO");
        db->Open();
        database::applySchema(db->connection());
        database::applyDemoData(db->connection());
        // Points company 1 at the port of the fake, which is already built when SetUp runs.
        executa(QStringLiteral("UPDATE talvo_nfe.parametros SET edoc_porta = '%1' WHERE codigo_empresa = 1").arg(fake.porta()));
        // Load list 480 carries notes 3010 (order 143) and 3011 (order 330, a re-delivery not closed yet).
        executa(QStringLiteral("INSERT INTO talvo_ven.romaneio (sequencial_romaneio, codigo_empresa, sequencial_transportadora, "
                               "placa_veiculo) VALUES (480, 1, 1, 'RVX4A80')"));
        // The outgoing notes and their orders carry the same numbers, 143 and 330, and both tables
        // have to name load list 480.
        executa(QStringLiteral("UPDATE talvo_mat.nota_saida SET sequencial_romaneio = 480, situacao = 'G' WHERE sequencial_nota_saida IN (143, 330)"));
        executa(QStringLiteral("UPDATE talvo_ven.pedido SET sequencial_romaneio = 480 WHERE sequencial_pedido IN (143, 330)"));
        // As a re-delivery, order 330 keeps note 3011 out of the list. The certificate test sets
        // this back to 0 to get two rows.
        executa(QStringLiteral("UPDATE talvo_ven.pedido SET reentrega = 1 WHERE sequencial_pedido = 330"));
        executa(QStringLiteral("UPDATE talvo_nfe.nota_fiscal SET situacao = 'D' WHERE id_nota_fiscal IN (3010, 3011)"));
        // The set is emptied before 480 goes in, so that 480 is its sole value. abrirRomaneio is
        // given no number, unlike abrirOrdemCompra.
        frame::LimpaClausulaIn(14);
        frame::InsereClausulaIn(14, 480);
        executa(QStringLiteral("UPDATE talvo_nfe.nota_fiscal SET chave_acesso = '50261212345678000195550010000030101000030103' "
                               "WHERE id_nota_fiscal = 3010"));
        // order 143's customer uses the Supplier Pay credit analysis
        executa(QStringLiteral("UPDATE talvo_fin.cliente SET forma_analise_credito = 2 WHERE codigo_cliente = "
                               "(SELECT codigo_cliente FROM talvo_ven.pedido WHERE sequencial_pedido = 143)"));
        // The transaction code stands for the pre-authorisation already granted. Set to NULL, it
        // makes the send stop before the batch.
        executa(QStringLiteral("UPDATE talvo_ven.pedido SET supplier_codigo_transacao = 'SP143' WHERE sequencial_pedido = 143"));
    }

    // What the credit line accepted, in order.
    QStringList supplier()
    {
        // Each history row becomes one text, the operation in lower case and the note's id, such
        // as "enviarfaturamento 3010". Ordering by the history's id lets a test compare the
        // sequence of calls as well as their presence.
        QStringList l;
        db::Query q;
        q.SetDatabase(db.get());
        q.SQL().setLines({QStringLiteral("SELECT LOWER(operacao) || ' ' || id_nota_fiscal FROM talvo_ven.historico_supplier_pay "
                                         "ORDER BY id_historico_supplier_pay")});
        q.Open();
        for (; !q.Eof(); q.Next())
            l << q.Fields()[0]->AsString();
        return l;
    }

    // Sends note 3010 alone from the load-list tab, the slips recorded.
    void enviar(TF_eDoc& w)
    {
        // A failed ASSERT leaves enviar and not the test that called it, so the caller's own
        // expectations still run and fail after it.
        ASSERT_TRUE(w.abrirRomaneio());
        // The window is never put on screen here, so its show handler is called by hand.
        w.FormShow(&w);
        // The two slip hooks are replaced before the click. This one notes the step in passos and
        // reports success, so a test can tell whether the send got as far as generating slips
        // without producing any.
        w.boletos().gerarBoletosLocais = [this](double, int, bool) {
            passos << QStringLiteral("boletos");
            return true;
        };
        w.boletos().homologacaoBoletos = [] { return true; };
        w.gradeAtiva()->definirSel(1, 0);
        // The tests read the results straight after this call without running an event loop, so
        // they depend on the send being finished when the handler returns.
        w.btnEnviaClick(w.btnEnvia);
    }

    // Asks the database and not the window's list, so it shows what the send stored.
    QString situacao() { return valor(QStringLiteral("SELECT situacao FROM talvo_nfe.nota_fiscal WHERE id_nota_fiscal = 3010")).toString(); }

    // Shared record of local steps, in the order they happened: the slip hook writes here, and so
    // do the recorded certificate windows.
    QStringList passos;

    void executa(const QString& sql)
    {
        db::Query q;
        q.SetDatabase(db.get());
        q.SQL().setLines({sql});
        q.ExecSQL();
    }

    // Gives the first field of the first row, so the statement has to return a row.
    QVariant valor(const QString& sql)
    {
        db::Query q;
        q.SetDatabase(db.get());
        q.SQL().setLines({sql});
        q.Open();
        return q.Fields()[0]->Value();
    }

    static bool abaVisivel(TF_eDoc& w, QWidget* aba) { return w.PageControl1->isTabVisible(w.PageControl1->indexOf(aba)); }

    test::FakeEdocManager fake;
    std::unique_ptr<db::Database> db;
};

} // namespace

TEST_F(EnvioRomaneio, TheStepsRunInTheirOrderAroundTheBatch)
{
    ui::testing::ScriptedAnswerer respostas;
    TF_eDoc w;
    enviar(w);
    EXPECT_EQ(situacao(), QStringLiteral("A"));
    // Revalidation, invoicing and slip request, each once and for note 3010 alone.
    EXPECT_EQ(supplier(), (QStringList{QStringLiteral("revalidarpreautorizacao 3010"), QStringLiteral("enviarfaturamento 3010"),
                                       QStringLiteral("solicitarboletos 3010")}));
    EXPECT_EQ(passos, QStringList{QStringLiteral("boletos")});
    const QString log = w.RichProgresso->toPlainText();
    // indexOf gives -1 for a missing text. Testing pre against 0 is enough for all five: each
    // later position must exceed the one before it, so a missing one breaks the chain, as with pre
    // at 10 and lote at -1.
    const int pre = log.indexOf(QStringLiteral("Supplier Pay - Pré-Autorizações - Ok"));
    const int lote = log.indexOf(QStringLiteral("Enviando Lote"));
    const int faturamento = log.indexOf(QStringLiteral("Supplier Pay - Faturamento OK"));
    const int boletos = log.indexOf(QStringLiteral("Supplier Pay - Boletos Ok"));
    const int geracao = log.indexOf(QStringLiteral("Geração dos Boletos Concluída..."));
    EXPECT_TRUE(pre >= 0 && pre < lote && lote < faturamento && faturamento < boletos && boletos < geracao) << log.toStdString();
}

TEST_F(EnvioRomaneio, AFailingPreAuthorisationSendsNothing)
{
    ui::testing::ScriptedAnswerer respostas;
    // the order lost its pre-authorisation
    executa(QStringLiteral("UPDATE talvo_ven.pedido SET supplier_codigo_transacao = NULL WHERE sequencial_pedido = 143"));
    TF_eDoc w;
    enviar(w);
    // Still D, as SetUp left it. With no credit history, no slips and no batch line in the log,
    // this shows that the failure came before anything was sent.
    EXPECT_EQ(situacao(), QStringLiteral("D"));
    EXPECT_TRUE(supplier().isEmpty());
    EXPECT_TRUE(passos.isEmpty());
    const QString log = w.RichProgresso->toPlainText();
    EXPECT_FALSE(log.contains(QStringLiteral("Enviando Lote"))) << log.toStdString();
    EXPECT_TRUE(log.contains(QStringLiteral("não possui pré-autorização de crédito."))) << log.toStdString();
}

TEST_F(EnvioRomaneio, AFailingInvoicingPutsTheNoteBackInProcessing)
{
    ui::testing::ScriptedAnswerer respostas;
    // the line pre-authorised less than the note's value
    executa(QStringLiteral("UPDATE talvo_ven.pedido SET supplier_valor_pre_autorizado = 1 WHERE sequencial_pedido = 143"));
    TF_eDoc w;
    enviar(w);
    // The note began at D, so P shows that it got past the batch. Revalidation is recorded and
    // invoicing is not: the pre-authorised value of 1 is refused when the note is invoiced, which
    // gives the credit limit message below.
    EXPECT_EQ(situacao(), QStringLiteral("P"));
    // the slip request finds no authorised note any more
    EXPECT_EQ(supplier(), QStringList{QStringLiteral("revalidarpreautorizacao 3010")});
    EXPECT_TRUE(w.RichProgresso->toPlainText().contains(QStringLiteral("Supplier Pay: limite de crédito excedido.")));
}

TEST_F(EnvioRomaneio, TheRefreshedNumberReachesTheListAndTheSelection)
{
    ui::testing::ScriptedAnswerer respostas;
    TF_eDoc w;
    // No send takes place in this test; the window is opened just far enough to have a list and a
    // selection to copy into.
    ASSERT_TRUE(w.abrirRomaneio());
    w.FormShow(&w);
    db::Query* selecao = w.selecionarNFe();
    // Makes sure that the selection holds note 3010 before the copy, so that a failure further
    // down can only concern the numbering.
    ASSERT_TRUE(selecao->Locate(QStringLiteral("ID_NOTA_FISCAL"), 3010));
    // Filled with the id, which finds the row, and the three values to be copied: number, series
    // and access key.
    NotaSelecionada n;
    n.id_nota_fiscal = 3010;
    n.numero_documento = QStringLiteral("777");
    n.serie = QStringLiteral("9");
    n.chave_acesso = QStringLiteral("50261212345678000195550090000007771000007777");
    w.copiarNumeracaoNota(n);
    // The list and the selection are separate queries, and each must carry the new numbering.
    // Locate comes first because the field reads below use the current row.
    for (db::Query* q : {w.Q_Romaneio, selecao}) {
        ASSERT_TRUE(q->Locate(QStringLiteral("ID_NOTA_FISCAL"), 3010)) << q->objectName().toStdString();
        EXPECT_EQ(q->FieldByName(QStringLiteral("NUMERO_DOCUMENTO"))->AsString(), QStringLiteral("777"));
        EXPECT_EQ(q->FieldByName(QStringLiteral("SERIE"))->AsString(), QStringLiteral("9"));
        EXPECT_EQ(q->FieldByName(QStringLiteral("CHAVE_ACESSO"))->AsString(), n.chave_acesso);
    }
    // nothing was written: the rows only mirror what the send stored
    EXPECT_NE(valor(QStringLiteral("SELECT numero_documento FROM talvo_nfe.nota_fiscal WHERE id_nota_fiscal = 3010")).toString(),
              QStringLiteral("777"));
}

// A plain TEST without the fixture: the function judges the notes it is given and needs neither
// database nor window.
TEST(VerificaSelecaoAutorizada, OnlyAuthorisedOrContingencyNotesPrint)
{
    auto nota = [](const char* numero, const char* situacao, const char* forma) {
        NotaSelecionada n;
        n.numero_documento = QString::fromLatin1(numero);
        n.situacao = QString::fromLatin1(situacao);
        n.forma_emissao = QString::fromLatin1(forma);
        return n;
    };
    EXPECT_EQ(verificaSelecaoAutorizada({}), QStringLiteral("Atenção! Selecione uma nota para prosseguir! "));
    // An empty text means the selection may print. Note 1 passes by its situation A, while notes 2
    // and 3 are not authorised and pass by their emission forms, 5 and 4.
    EXPECT_EQ(verificaSelecaoAutorizada({nota("1", "A", "1"), nota("2", "P", "5"), nota("3", "D", "4")}), QString());
    // Note 3 has emission form 5 and is refused all the same, because its situation is C: the
    // contingency form does not rescue it. Notes 2 and 4 have form 1 and situations other than A.
    // The message lists the refused numbers in the order of the selection and leaves out note 1.
    EXPECT_EQ(verificaSelecaoAutorizada({nota("1", "A", "1"), nota("2", "P", "1"), nota("3", "C", "5"), nota("4", "D", "1")}),
              QStringLiteral("Não é permitido a impressão dos Documentos da(s) nota(s) 2,3,4 pois somente é permitido a impressão "
                             "de Documentos de notas fiscais Autorizadas ou Emitidas em Contingência! "));
}

namespace {
// Takes the place of the certificate window and records that it was run. registro is borrowed, not
// owned, and neither field has a default, so both must be set before ExecutaDialogoImpressao is
// called.
struct CertificadoGravado : ICertificadoInspecao {
    QStringList* registro;
    int nota;
    void ExecutaDialogoImpressao() override { *registro << QStringLiteral("certificado %1").arg(nota); }
};
} // namespace

TEST_F(EnvioRomaneio, CertificatesOfAuthorisedNotesOnly)
{
    ui::testing::ScriptedAnswerer respostas;
    // The factory is a variable outside the fixture, and the lambda captures the fixture to reach
    // passos. Each call hands the caller ownership of a new recorder that knows its note's id.
    criarCertificadoInspecao = [this](QWidget*, int id) {
        auto c = std::make_unique<CertificadoGravado>();
        c->registro = &passos;
        c->nota = id;
        return std::unique_ptr<ICertificadoInspecao>(std::move(c));
    };
    // 3011's order delivered for the first time: both notes are listed
    executa(QStringLiteral("UPDATE talvo_ven.pedido SET reentrega = 0 WHERE sequencial_pedido = 330"));
    TF_eDoc w;
    ASSERT_TRUE(w.abrirRomaneio());
    ASSERT_EQ(w.gradeAtiva()->linhas(), 2);
    w.FormShow(&w);
    // The arguments are row and tick, both rows being ticked at first: this unticks the second row
    // and leaves note 3010 selected.
    w.gradeAtiva()->definirSel(1, 0);
    // Queued before the click, because the refusal shows its message first and then leaves the
    // handler by throwing SilentAbort.
    respostas.answerMessage(ui::mrOk);
    EXPECT_THROW(w.BtnCertificadosClick(w.BtnCertificados), ui::SilentAbort);
    ASSERT_EQ(respostas.messages().size(), 1u);
    EXPECT_TRUE(respostas.messages()[0].text.startsWith(QStringLiteral("Não é permitido a impressão dos Documentos da(s) nota(s) ")))
        << respostas.messages()[0].text.toStdString();
    EXPECT_TRUE(passos.isEmpty());
    // The window stays open with the rows it loaded earlier, yet the next click accepts the note:
    // the check goes by the situation in the database at the time of the click.
    executa(QStringLiteral("UPDATE talvo_nfe.nota_fiscal SET situacao = 'A' WHERE id_nota_fiscal = 3010"));
    w.BtnCertificadosClick(w.BtnCertificados);
    EXPECT_EQ(passos, QStringList{QStringLiteral("certificado 3010")});
    // both notes of the list selected and authorised: a window each, in the list's order
    executa(QStringLiteral("UPDATE talvo_nfe.nota_fiscal SET situacao = 'A' WHERE id_nota_fiscal = 3011"));
    // Ticks the second row again, so that both notes are selected.
    w.gradeAtiva()->definirSel(1, 1);
    passos.clear();
    w.BtnCertificadosClick(w.BtnCertificados);
    EXPECT_EQ(passos, (QStringList{QStringLiteral("certificado 3010"), QStringLiteral("certificado 3011")}));
    // The lambda holds a pointer to this fixture, which ends with the test, so the factory is
    // cleared for whatever runs next.
    criarCertificadoInspecao = nullptr;
}

TEST_F(EnvioRomaneio, ThePurchaseOrderTabListsTheNotesOfClosedSettlements)
{
    // Order 8800: closed settlement 8800 with an incoming note (9801, in typing), its return
    // incoming note (9802, authorised) and return outgoing note (9803, in typing); open
    // settlement 8801 with a note in typing (9804) left out, unless already authorised
    // (9805). Order 8899's note 9806 is not listed.
    struct Nota {
        int id, tipoDocumento;
        const char* situacao;
    };
    // QString::arg fills both places marked %1, so a note's id is also its sequencial_nota and the
    // settlement rows can name it directly. The document number is the id less 9000: note 9801
    // gets 801. tipoDocumento 0 comes out as E in the tab and 1 as S.
    for (const Nota& n : {Nota{9801, 0, "D"}, Nota{9802, 0, "A"}, Nota{9803, 1, "D"}, Nota{9804, 0, "D"}, Nota{9805, 0, "A"},
                          Nota{9806, 0, "D"}})
        executa(QStringLiteral("INSERT INTO talvo_nfe.nota_fiscal (id_nota_fiscal, codigo_empresa, especie, serie, numero_documento, "
                               "situacao, forma_emissao, tipo_documento, sequencial_nota) VALUES (%1, 1, 'NFE', '1', %2, '%3', '1', %4, %1)")
                    .arg(n.id)
                    .arg(n.id - 9000)
                    .arg(QString::fromLatin1(n.situacao))
                    .arg(n.tipoDocumento));
    // Purchase notes hang on a settlement through acerto_nota_fiscal, while the two return notes
    // are columns of the settlement itself. The query has to follow both ways to find 9801 and
    // also 9802 and 9803.
    for (const char* s : {
             "INSERT INTO talvo_pec.acerto (id_acerto, id_ordem_compra_gado, encerrado, sequencial_nota_entrada_devolucao, "
             "sequencial_nota_saida_devolucao) VALUES (8800, 8800, 1, 9802, 9803)",
             "INSERT INTO talvo_pec.acerto (id_acerto, id_ordem_compra_gado, encerrado) VALUES (8801, 8800, 0)",
             "INSERT INTO talvo_pec.acerto (id_acerto, id_ordem_compra_gado, encerrado) VALUES (8802, 8899, 1)",
             "INSERT INTO talvo_pec.acerto_nota_fiscal (id_acerto, sequencial_nota_entrada, tipo) VALUES (8800, 9801, 'F')",
             "INSERT INTO talvo_pec.acerto_nota_fiscal (id_acerto, sequencial_nota_entrada, tipo) VALUES (8801, 9804, 'P')",
             "INSERT INTO talvo_pec.acerto_nota_fiscal (id_acerto, sequencial_nota_entrada, tipo) VALUES (8801, 9805, 'F')",
             "INSERT INTO talvo_pec.acerto_nota_fiscal (id_acerto, sequencial_nota_entrada, tipo) VALUES (8802, 9806, 'F')",
         })
        executa(QString::fromUtf8(s));
    // The slaughter batch of settlement 8800 lies in a reopened apuration of its day: the
    // order is not held by the apuration yet.
    for (const char* s : {
             "INSERT INTO talvo_pec.lote_abate (id_lote_abate, data_abate, id_ordem_compra_gado) VALUES (8800, DATE '2026-11-02', 8800)",
             "INSERT INTO talvo_pec.acerto_lote (id_acerto_lote, id_acerto, id_lote_abate) VALUES (8800, 8800, 8800)",
             "INSERT INTO talvo_pcp.sigsif_apuracao_abate (id_sigsif_apuracao_abate, codigo_empresa, data_abate, fechamento_data, situacao) "
             "VALUES (8800, 1, DATE '2026-11-02', DATE '2026-11-03', 'A')",
             "INSERT INTO talvo_pcp.sigsif_apuracao_abate_lote (id_sigsif_apuracao_abate_lote, id_sigsif_apuracao_abate, id_lote_abate) "
             "VALUES (8800, 8800, 8800)",
         })
        executa(QString::fromUtf8(s));
    ui::testing::ScriptedAnswerer respostas;
    TF_eDoc w;
    ASSERT_TRUE(w.abrirOrdemCompra(8800));
    // The apuration is in situation A although it has a closing date, so the situation decides and
    // not the date.
    EXPECT_FALSE(w.V_ValidaSigSifApuracaoFechamentoAbate);
    // Closed again: the tab holds the order's notes, until the call ends.
    executa(QStringLiteral("UPDATE talvo_pcp.sigsif_apuracao_abate SET situacao = 'F' WHERE id_sigsif_apuracao_abate = 8800"));
    // The same window is opened a second time and must work the flag out again from the database,
    // now true with situation F.
    ASSERT_TRUE(w.abrirOrdemCompra(8800));
    EXPECT_TRUE(w.V_ValidaSigSifApuracaoFechamentoAbate);
    {
        // A second window goes through the full modal call, to see the flag both during and after
        // it.
        TF_eDoc modal;
        bool duranteModal = false;
        // Registered before the call, since gerenciarOrdemCompra does not return until the window
        // closes. The callback copies the flag while the window is up and then hides it, which
        // ends the modal run.
        respostas.driveModal<TF_eDoc>([&](TF_eDoc& j) {
            duranteModal = j.V_ValidaSigSifApuracaoFechamentoAbate;
            j.hide();
        });
        modal.gerenciarOrdemCompra(8800);
        EXPECT_TRUE(duranteModal);
        // The call releases the flag on its way out, so a window used again does not start with
        // the order still held.
        EXPECT_FALSE(modal.V_ValidaSigSifApuracaoFechamentoAbate);
    }
    // Runs on request only, when the environment variable is set, and writes the picture into the
    // source tree. An ordinary run leaves the sources untouched.
    if (qEnvironmentVariableIsSet("TALVO_EDOC_SCREENSHOT")) {
        w.show();
        w.grab().save(QString::fromStdString(test::sourceDir()) + QStringLiteral("/docs/edoc/ordem_compra.png"));
        w.hide();
    }
    EXPECT_TRUE(abaVisivel(w, w.TabSheetOrdemCompra));
    EXPECT_FALSE(abaVisivel(w, w.TabSheetRomaneio));
    EXPECT_FALSE(abaVisivel(w, w.TabSheetNFe));
    EXPECT_FALSE(w.Panel4->isHidden());
    EXPECT_TRUE(w.btnExportaRomaneioExcel->isHidden());
    EXPECT_TRUE(w.btnComprovante->isHidden());
    QStringList linhas;
    // Each row is reduced to type, note and tick, as in "E/9801/1", so one comparison covers
    // content, order and preselection.
    for (w.Q_OrdemCompra->First(); !w.Q_OrdemCompra->Eof(); w.Q_OrdemCompra->Next())
        linhas << w.Q_OrdemCompra->FieldByName(QStringLiteral("TIPO"))->AsString() + QLatin1Char('/')
                      + w.Q_OrdemCompra->FieldByName(QStringLiteral("ID_NOTA_FISCAL"))->AsString() + QLatin1Char('/')
                      + w.Q_OrdemCompra->FieldByName(QStringLiteral("SEL"))->AsString();
    // Notes in typing arrive ticked and authorised ones unticked. 9804 is missing because
    // settlement 8801 is open, while 9805 of the same settlement is listed because it is already
    // authorised. 9806 belongs to another order.
    EXPECT_EQ(linhas, (QStringList{QStringLiteral("E/9801/1"), QStringLiteral("E/9802/0"), QStringLiteral("E/9805/0"),
                                   QStringLiteral("S/9803/1")}));
    // the selection buttons work on this tab; the selection takes the ticked notes
    w.b_DesmarcarTodosClick(w.b_DesmarcarTodos);
    // Row 0 is note 9801. Had the ticks not been cleared first, 9803 would still be selected and
    // the count below would be 2.
    w.gradeAtiva()->definirSel(0, 1);
    db::Query* selecao = w.selecionarNFe();
    EXPECT_EQ(selecao->RecordCount(), 1);
    EXPECT_EQ(selecao->FieldByName(QStringLiteral("ID_NOTA_FISCAL"))->AsInteger(), 9801);

    // an order without notes: the warning, no window
    const size_t antes = respostas.messages().size();
    // The answerer already holds the modal window driven earlier, so the checks compare with the
    // counts taken here and not with zero.
    const size_t janelas = respostas.modalWindows().size();
    TF_eDoc vazio;
    respostas.answerMessage(ui::mrOk);
    vazio.gerenciarOrdemCompra(8898);
    ASSERT_EQ(respostas.messages().size(), antes + 1);
    EXPECT_EQ(respostas.messages().back().text, QStringLiteral("Nenhum documento eletrônico (Próprio) a ser gerenciado"));
    EXPECT_EQ(respostas.modalWindows().size(), janelas);
}
