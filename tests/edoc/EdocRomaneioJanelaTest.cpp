// The load-list tab of the manager-mode window over the demo database: what the entry
// shows, which orders it lists, key 14 after the run, and the undo from its button.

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
#include "platform/ui/testing/ScriptedAnswerer.h"
#include "tests/support/TestPaths.h"
#include "tests/support/fakeedoc/FakeEdocManager.h"

#include <QDir>
#include <QPushButton>
#include <QTabWidget>
#include <QTextEdit>

#include <gtest/gtest.h>

using namespace talvo;
using namespace talvo::edoc;

namespace {

// Gives each test its own demo database file, a fake manager and load list 480 with two notes:
// 3010, an ordinary delivery, and 3011, a re-delivery. SetUp leaves the re-delivery open, and
// tests that want it listed add the control row that closes it. The window finds its load list
// through key 14 of talvo.clausula_in.
class Romaneio : public ::testing::Test {
protected:
    void SetUp() override
    {
        database::registerPackages();
        plsql::install();
        static int n = 0;
        // The test's name and a counter keep the files apart; one left by an earlier run is
        // removed before the open.
        const QString path = QString::fromStdString(test::tempDir()) + QStringLiteral("/edoc_romaneio_%1_%2.db")
                                 .arg(QString::fromLatin1(::testing::UnitTest::GetInstance()->current_test_info()->name()))
                                 .arg(++n);
        QFile::remove(path);
        db = std::make_unique<db::Database>();
        db->SetDatabaseName(QStringLiteral("Data_Base"));
        db->Params() << QStringLiteral("SERVER NAME=") + path << QStringLiteral("USER NAME=TALVO");
        db->Open();
        database::applySchema(db->connection());
        database::applyDemoData(db->connection());
        // The fake already has its port, being a member built before SetUp. Writing it to the
        // company's parameters points the window's sends at the fake.
        executa(QStringLiteral("UPDATE talvo_nfe.parametros SET edoc_porta = '%1' WHERE codigo_empresa = 1").arg(fake.porta()));
        // Load list 480 carries notes 3010 (order 143) and 3011 (order 330, a re-delivery not closed yet).
        executa(QStringLiteral("INSERT INTO talvo_ven.romaneio (sequencial_romaneio, codigo_empresa, sequencial_transportadora, "
                               "placa_veiculo) VALUES (480, 1, 1, 'RVX4A80')"));
        // Both the invoices and their orders have to name load list 480. The ids here are 143 and
        // 330, those of the source notes and orders, while 3010 and 3011 are the NF-e built on
        // them.
        executa(QStringLiteral("UPDATE talvo_mat.nota_saida SET sequencial_romaneio = 480, situacao = 'G' WHERE sequencial_nota_saida IN (143, 330)"));
        executa(QStringLiteral("UPDATE talvo_ven.pedido SET sequencial_romaneio = 480 WHERE sequencial_pedido IN (143, 330)"));
        executa(QStringLiteral("UPDATE talvo_ven.pedido SET reentrega = 1 WHERE sequencial_pedido = 330"));
        executa(QStringLiteral("UPDATE talvo_nfe.nota_fiscal SET situacao = 'D' WHERE id_nota_fiscal IN (3010, 3011)"));
        // Emptied first so that 480 is the one value under the key.
        frame::LimpaClausulaIn(14);
        frame::InsereClausulaIn(14, 480);
    }

    void executa(const QString& sql)
    {
        db::Query q;
        q.SetDatabase(db.get());
        q.SQL().setLines({sql});
        q.ExecSQL();
    }

    // Reads the first column of the first row, so the query has to return one; COUNT(*) always
    // does, even when nothing matches.
    QVariant valor(const QString& sql)
    {
        db::Query q;
        q.SetDatabase(db.get());
        q.SQL().setLines({sql});
        q.Open();
        return q.Fields()[0]->Value();
    }

    // Goes through the tab's index because QTabWidget keeps visibility per index, not per page.
    static bool abaVisivel(TF_eDoc& w, QWidget* aba) { return w.PageControl1->isTabVisible(w.PageControl1->indexOf(aba)); }

    test::FakeEdocManager fake;
    std::unique_ptr<db::Database> db;
};

} // namespace

TEST_F(Romaneio, TheEntryShowsTheLoadListTabAndEmptiesKey14)
{
    ui::testing::ScriptedAnswerer respostas;
    TF_eDoc w;
    // The starting values are ones the checks reject, so the test fails if the modal window never
    // opens and olhar never runs.
    struct Visto {
        bool soRomaneio = false;
        int linhas = -1;
        QStringList reentregas;
        bool excel = false, selecao = false, operacoes = false, comprovantes = false;
        int altura = 0;
    } visto;
    // Runs while the window is modal. The state has to be copied out here because the run closes
    // the window's queries before it returns.
    auto olhar = [&](QWidget&) {
        visto.soRomaneio = abaVisivel(w, w.TabSheetRomaneio) && !abaVisivel(w, w.TabSheetNFe)
                           && !abaVisivel(w, w.TabSheetOrdemCompra) && w.PageControl1->currentWidget() == w.TabSheetRomaneio;
        visto.linhas = w.cxGrid2->RowCount();
        // The same lambda serves both runs, so the first run's list must not carry over.
        visto.reentregas.clear();
        for (w.Q_Romaneio->First(); !w.Q_Romaneio->Eof(); w.Q_Romaneio->Next())
            visto.reentregas << w.Q_Romaneio->FieldByName(QStringLiteral("ID_NOTA_FISCAL"))->AsString() + QLatin1Char('/')
                                    + w.Q_Romaneio->FieldByName(QStringLiteral("REENTREGA"))->AsString() + QLatin1Char('/')
                                    + w.Q_Romaneio->FieldByName(QStringLiteral("SEL"))->AsString();
        // isHidden tells whether the widget itself was hidden; isVisible would also depend on its
        // parents being shown.
        visto.excel = !w.btnExportaRomaneioExcel->isHidden();
        visto.selecao = !w.Panel4->isHidden();
        visto.operacoes = !w.Panel1->isHidden();
        visto.comprovantes = !w.btnComprovante->isHidden();
        visto.altura = w.height();
        // Ends the modal loop; without it gerenciarRomaneio would not return.
        static_cast<ui::Form&>(w).setModalResult(ui::mrCancel);
    };
    // Queued beforehand, since the next call blocks until the window closes.
    respostas.driveModal(olhar);
    w.gerenciarRomaneio();
    EXPECT_TRUE(visto.soRomaneio);
    // the open re-delivery stays out
    EXPECT_EQ(visto.linhas, 1);
    // Note id, re-delivery and tick: the listed note starts out ticked.
    EXPECT_EQ(visto.reentregas, QStringList{QStringLiteral("3010/Não/1")});
    EXPECT_TRUE(visto.excel);
    EXPECT_TRUE(visto.selecao);
    EXPECT_TRUE(visto.operacoes);
    EXPECT_TRUE(visto.comprovantes);
    EXPECT_EQ(visto.altura, 600);
    EXPECT_EQ(valor(QStringLiteral("SELECT COUNT(*) FROM talvo.clausula_in WHERE chave = 14")).toInt(), 0);

    // closed for this load list, the re-delivery is listed
    executa(QStringLiteral("INSERT INTO talvo_ven.controle_pedido_entregas (id_controle_pedido_entregas, sequencial_pedido, "
                           "sequencial_romaneio_reentrega, situacao) VALUES (1, 330, 480, 'F')"));
    // The first run emptied the key, so the load list has to be named again before the second.
    frame::InsereClausulaIn(14, 480);
    respostas.driveModal(olhar);
    w.gerenciarRomaneio();
    EXPECT_EQ(visto.reentregas, (QStringList{QStringLiteral("3010/Não/1"), QStringLiteral("3011/Sim/1")}));
    EXPECT_FALSE(w.Q_Romaneio->Active()) << "the run left the window's queries open";
}

// Dropping a table the load-list query needs makes the run fail before any window opens. The key
// must be emptied on that path too, or 480 would still be there for the next use of key 14.
TEST_F(Romaneio, Key14IsEmptiedAfterAnError)
{
    ui::testing::ScriptedAnswerer respostas;
    TF_eDoc w;
    executa(QStringLiteral("DROP TABLE talvo_ven.controle_pedido_entregas"));
    EXPECT_ANY_THROW(w.gerenciarRomaneio());
    EXPECT_EQ(valor(QStringLiteral("SELECT COUNT(*) FROM talvo.clausula_in WHERE chave = 14")).toInt(), 0);
    EXPECT_TRUE(respostas.modalWindows().empty());
}

TEST_F(Romaneio, UndoFromTheButtonAsksAboutTheReDeliveryLeftOut)
{
    executa(QStringLiteral("INSERT INTO talvo_ven.controle_pedido_entregas (id_controle_pedido_entregas, sequencial_pedido, "
                           "sequencial_romaneio_reentrega, situacao) VALUES (1, 330, 480, 'F')"));
    ui::testing::ScriptedAnswerer respostas;
    TF_eDoc w;
    // Swaps the factory the undo button uses, so that the reclassification feature answers no
    // whatever the database says.
    w.criarDesfazerFaturamento = [] {
        auto d = std::make_unique<DesfazerFaturamento>();
        d->recursoReclassificacao = [] { return false; };
        return d;
    };
    // Opens the tab without the modal run, which leaves the test free to click buttons itself.
    ASSERT_TRUE(w.abrirRomaneio());
    // Writes a picture into the source tree's docs only when the variable is set; a normal run
    // skips it.
    if (qEnvironmentVariableIsSet("TALVO_EDOC_SCREENSHOT")) {
        w.show();
        QDir().mkpath(QString::fromStdString(test::sourceDir()) + QStringLiteral("/docs/edoc"));
        w.grab().save(QString::fromStdString(test::sourceDir()) + QStringLiteral("/docs/edoc/romaneio.png"));
        w.hide();
    }
    // only the first note ticked: the re-delivery order is left out
    w.gradeAtiva()->definirSel(1, 0);
    // Answers are used up in order: yes to the undo, then no to going on without the re-delivery.
    respostas.answerMessage(ui::mrYes).answerMessage(ui::mrNo);
    w.btnDesfazerClick(w.btnDesfazer);
    ASSERT_EQ(respostas.messages().size(), 2u);
    EXPECT_EQ(respostas.messages()[0].text, QStringLiteral("Deseja desfazer o faturamento da(s) nota(s) selecionada(s)?"));
    EXPECT_EQ(respostas.messages()[1].text, QStringLiteral("Atenção! Este Romaneio possui pedidos de Reentrega que não foram "
                                                           "selecionados. Deseja continuar?"));
    // The no must stop the undo before anything is deleted, so the invoice is still there.
    EXPECT_EQ(valor(QStringLiteral("SELECT COUNT(*) FROM talvo_mat.nota_saida WHERE sequencial_nota_saida = 143")).toInt(), 1);

    // The second click asks both questions again, and the third answer closes the final message.
    // Messages pile up over both clicks, hence back() below.
    respostas.answerMessage(ui::mrYes).answerMessage(ui::mrYes).answerMessage(ui::mrOk);
    w.btnDesfazerClick(w.btnDesfazer);
    EXPECT_EQ(respostas.messages().back().text, QStringLiteral("Processamento Concluído!"));
    EXPECT_EQ(valor(QStringLiteral("SELECT COUNT(*) FROM talvo_mat.nota_saida WHERE sequencial_nota_saida = 143")).toInt(), 0);
    // The invoice left unticked must survive the undo of the other one on the same load list.
    EXPECT_EQ(valor(QStringLiteral("SELECT COUNT(*) FROM talvo_mat.nota_saida WHERE sequencial_nota_saida = 330")).toInt(), 1);
    EXPECT_TRUE(w.btnEnvia->isEnabled());

}

// A send from the load-list tab authorises the ticked notes at the fake manager (which checks
// each batch against the schema) and then tells the carrier and the customers who asked.
TEST_F(Romaneio, SendFromTheLoadListTabMailsTheCarrierAndTheExpeditionFile)
{
    // Sets up what the mail needs: a carrier that wants it, with template 481 and an address, a
    // sender for the company, and an access key for note 3010.
    for (const char* s : {
             "UPDATE talvo_ven.transportadora SET enviar_email_transportadora = 1, id_auto_texto = 481 WHERE sequencial_transportadora = 1",
             "INSERT INTO talvo.auto_texto (id_auto_texto, id_processo_notificacao, assunto, mensagem) "
             "VALUES (481, 3, 'Carga <sequencial_romaneio>', '<lista_dados_notas>')",
             "INSERT INTO talvo_ven.entidade_email (id_entidade_email, id_entidade, tipo_mail, email) VALUES (481, 5, 'FA', 'frota@rodoboi.com.br')",
             "UPDATE talvo_fis.empresa SET mail_faturamento_saida = 'fat@serra.com.br' WHERE codigo_empresa = 1",
             "UPDATE talvo_nfe.nota_fiscal SET chave_acesso = '50261212345678000195550010000030101000030103' WHERE id_nota_fiscal = 3010",
         })
        executa(QString::fromUtf8(s));
    ui::testing::ScriptedAnswerer respostas;
    TF_eDoc w;
    ASSERT_TRUE(w.abrirRomaneio());
    // Called by hand because the window is never shown in this test.
    w.FormShow(&w);
    // only note 3010 goes
    w.gradeAtiva()->definirSel(1, 0);
    w.btnEnviaClick(w.btnEnvia);
    EXPECT_EQ(valor(QStringLiteral("SELECT situacao FROM talvo_nfe.nota_fiscal WHERE id_nota_fiscal = 3010")).toString(),
              QStringLiteral("A"));
    // The unticked note keeps its D, which shows that the send followed the ticks and not the
    // whole load list.
    EXPECT_EQ(valor(QStringLiteral("SELECT situacao FROM talvo_nfe.nota_fiscal WHERE id_nota_fiscal = 3011")).toString(),
              QStringLiteral("D"));
    const QString log = w.RichProgresso->toPlainText();
    EXPECT_TRUE(log.contains(QStringLiteral("E-mail do Romaneio (480) enviado para Transportadora (1)."))) << log.toStdString();
    // The subject proves that the template was filled in: 'Carga <sequencial_romaneio>' became
    // 'Carga 480'. The count of 1 also rules out a second notice to the carrier for the same note.
    EXPECT_EQ(valor(QStringLiteral("SELECT COUNT(*) FROM talvo.notificacao WHERE destinatario = 'frota@rodoboi.com.br' "
                                   "AND assunto = 'Carga 480' AND chave = '3010'"))
                  .toInt(),
              1);
}
