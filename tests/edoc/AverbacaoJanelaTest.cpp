// The insurance buttons of the CT-e tab over the demo database against the fake insurer:
// the user's CT-e and the pending cancellations in one run, the user's marks kept, and the
// refusal of a window without control.

#include "database/demo/Demo.h"
#include "database/packages/Packages.h"
#include "edoc/U_eDoc.h"
#include "frame/U_RotinasBanco.h"
#include "platform/db/Database.h"
#include "platform/db/Field.h"
#include "platform/db/Query.h"
#include "platform/plsql/Block.h"
#include "platform/ui/Guard.h"
#include "platform/ui/testing/ScriptedAnswerer.h"
#include "tests/support/TestPaths.h"
#include "tests/support/fakeedoc/FakeEdocManager.h"
#include "tests/support/fakeinsurer/FakeInsurer.h"

#include <QFile>
#include <QPushButton>
#include <QSettings>
#include <QTextEdit>

#include <gtest/gtest.h>

using namespace talvo;
using namespace talvo::edoc;

namespace {

// Gives each test its own database file and its own two fake servers, so calls and stored rows
// start from nothing. The address of the insurer goes through the application's settings, which
// outlast the test object and are therefore undone in TearDown.
class AverbacaoJanela : public ::testing::Test {
protected:
    void SetUp() override
    {
        database::registerPackages();
        plsql::install();
        // Counts the set-ups of the process, so the tests use edoc_averbacao_1.db, _2.db and so
        // on. Removing the file first keeps rows from an earlier run of the program from colliding
        // with the fixed ids inserted below.
        static int n = 0;
        const QString path = QString::fromStdString(test::tempDir()) + QStringLiteral("/edoc_averbacao_%1.db").arg(++n);
        QFile::remove(path);
        db = std::make_unique<db::Database>();
        db->SetDatabaseName(QStringLiteral("Data_Base"));
        db->Params() << QStringLiteral("SERVER NAME=") + path << QStringLiteral("USER NAME=TALVO");
        db->Open();
        database::applySchema(db->connection());
        database::applyDemoData(db->connection());
        // The port is known only once the fake is running, so the demo company's row is changed
        // here rather than in the demo data.
        executa(QStringLiteral("UPDATE talvo_nfe.parametros SET edoc_porta = '%1' WHERE codigo_empresa = 1").arg(fake.porta()));
        QSettings().setValue(QStringLiteral("soap/ATMWebSvr/url"), QString::fromStdString(seguradora.baseUrl()));
        // 88001 authorised and insured, 88002 authorised as well, 88003 cancelled with its
        // registration cancellation pending; all three listed
        for (const QString& sql : {
                 // Rows that others refer to come first: party, category and insurer, then the
                 // CT-e, then their insurance rows. CT-e 88003 was issued two days ago, within the
                 // insurer's 10 days, and holds both a registration answer and a cancellation
                 // event, so a run takes it up as pending.
                 QStringLiteral("INSERT INTO talvo_ven.entidade (id_entidade, nome, cpf_cnpj) VALUES (88099, 'TRANSPORTES CERRADO LTDA', '12345678000190')"),
                 QStringLiteral("INSERT INTO talvo_fis.categoria_cte (id_categoria_cte, descricao, documento_manual) VALUES (88091, 'NORMAL', 0)"),
                 QStringLiteral("INSERT INTO talvo_fis.seguradora (id_seguradora, nome, utiliza_web_service, codigo_atm, usuario_web_service, senha_web_service, bo_enviar_averbacao_pendente, numero_dia_envio) VALUES (88001, 'PAMPA SEGUROS', 1, '1122334', 'cerrado.transp', 'Pw#Cerrado77', 1, 10)"),
                 QStringLiteral("INSERT INTO talvo_fis.cte (id_cte, codigo_empresa, numero_documento, serie, situacao, fechado, id_categoria_cte, emitente_id_entidade, tipo_cte, data_emissao, arquivo_cte) VALUES (88001, 1, 501, '1', 'A', 1, 88091, 88099, 0, TRUNC(SYSDATE) - 1, '<CTe><nCT>501</nCT></CTe>')"),
                 QStringLiteral("INSERT INTO talvo_fis.cte (id_cte, codigo_empresa, numero_documento, serie, situacao, fechado, id_categoria_cte, emitente_id_entidade, tipo_cte, data_emissao, arquivo_cte) VALUES (88002, 1, 502, '1', 'A', 1, 88091, 88099, 0, TRUNC(SYSDATE) - 1, '<CTe><nCT>502</nCT></CTe>')"),
                 QStringLiteral("INSERT INTO talvo_fis.cte (id_cte, codigo_empresa, numero_documento, serie, situacao, fechado, id_categoria_cte, emitente_id_entidade, tipo_cte, data_emissao, arquivo_cte, xml_cancelamento) VALUES (88003, 1, 503, '1', 'C', 1, 88091, 88099, 0, TRUNC(SYSDATE) - 2, '<CTe><nCT>503</nCT></CTe>', '<eventoCTe><nCT>503</nCT></eventoCTe>')"),
                 QStringLiteral("INSERT INTO talvo_fis.cte_seguro (id_cte_seguro, id_cte, responsavel_seguro, id_seguradora, situacao_averbacao) VALUES (88001, 88001, 4, 88001, 'P')"),
                 QStringLiteral("INSERT INTO talvo_fis.cte_seguro (id_cte_seguro, id_cte, responsavel_seguro, id_seguradora, situacao_averbacao) VALUES (88002, 88002, 4, 88001, 'P')"),
                 QStringLiteral("INSERT INTO talvo_fis.cte_seguro (id_cte_seguro, id_cte, responsavel_seguro, id_seguradora, situacao_averbacao, xml_retorno_averbacao) VALUES (88003, 88003, 4, 88001, 'P', '<Response><AVERBADO/></Response>')")})
            executa(sql);
        // the demo's own pending cancellation stays out of these runs
        executa(QStringLiteral("UPDATE talvo_fis.cte_seguro SET situacao_averbacao = 'C' WHERE id_cte_seguro = 8700"));
        // The list under key 15 is emptied before the three ids go in, so the window shows these
        // CT-e and none left from other data.
        frame::LimpaClausulaIn(15);
        for (int id : {88001, 88002, 88003})
            frame::InsereClausulaIn(15, id);
    }
    // The setting is shared by the whole process; left in place, it would point later tests at a
    // server that has gone.
    void TearDown() override { QSettings().remove(QStringLiteral("soap/ATMWebSvr/url")); }

    void executa(const QString& sql)
    {
        db::Query q;
        q.SetDatabase(db.get());
        q.SQL().setLines({sql});
        q.ExecSQL();
    }
    // Joins the first column of every row with "|" and ignores further columns, so a query wanting
    // more must concatenate them itself. Three rows give "88001A|88002P|88003C"; no rows give an
    // empty string.
    QString valor(const QString& sql)
    {
        db::Query q;
        q.SetDatabase(db.get());
        q.SQL().setLines({sql});
        q.Open();
        QStringList campos;
        for (q.First(); !q.Eof(); q.Next())
            campos << q.Fields()[0]->AsString();
        return campos.join(u'|');
    }
    // Moves the window's own cursor and posts the mark as a click in the list would store it. A
    // CT-e that isn't listed fails the test but ends only this helper; the test's next lines still
    // run.
    static void marcar(TF_eDoc& w, int id, int marca)
    {
        ASSERT_TRUE(w.Q_Cte->Locate(QStringLiteral("ID_CTE"), id));
        w.Q_Cte->Edit();
        w.Q_Cte->FieldByName(QStringLiteral("SEL"))->SetAsInteger(marca);
        w.Q_Cte->Post();
    }
    // Gives "?" for a CT-e missing from the list, so an expected "0" also proves that the row is
    // still there. Like marcar, it moves the cursor.
    static QString marca(TF_eDoc& w, int id)
    {
        if (!w.Q_Cte->Locate(QStringLiteral("ID_CTE"), id))
            return QStringLiteral("?");
        return w.Q_Cte->FieldByName(QStringLiteral("SEL"))->AsString();
    }

    // The servers are running before SetUp reads their port and address, and as members declared
    // before db they are destroyed after it.
    test::FakeEdocManager fake;
    test::FakeInsurer seguradora;
    std::unique_ptr<db::Database> db;
};

} // namespace

TEST_F(AverbacaoJanela, TheButtonRegistersTheUsersCTeRetriesThePendingAndKeepsTheUsersMarks)
{
    // Declared before the window so that it outlives it. No answer is prepared, since a successful
    // run must not ask or tell the user anything.
    ui::testing::ScriptedAnswerer respostas;
    TF_eDoc w;
    ASSERT_TRUE(w.abrirCTe());
    ASSERT_NE(w.btnAverbarSeguroManual, nullptr);
    EXPECT_EQ(w.btnAverbarSeguroManual->text(), QStringLiteral("Averbar Seguro"));
    marcar(w, 88001, 1);
    w.btnAverbarSeguroManual->click();
    EXPECT_TRUE(respostas.messages().empty()) << respostas.messages()[0].text.toStdString();
    const auto chamadas = seguradora.chamadas();
    // One call for the marked 88001 and one for the cancellation of 88003. CT-e 88002 is pending
    // too, but it is neither marked nor cancelled, so it is not sent and keeps its P below.
    ASSERT_EQ(chamadas.size(), 2u);
    EXPECT_EQ(chamadas[0].xml, "<CTe><nCT>501</nCT></CTe>");
    EXPECT_EQ(chamadas[1].xml, "<eventoCTe><nCT>503</nCT></eventoCTe>");
    EXPECT_EQ(valor(QStringLiteral("SELECT id_cte || situacao_averbacao FROM talvo_fis.cte_seguro WHERE id_cte >= 88001 ORDER BY id_cte")),
              QStringLiteral("88001A|88002P|88003C"));
    EXPECT_EQ(w.RichProgresso->toPlainText(),
              QStringLiteral("Iniciando processo de Averbação Seguro CTe...\n\n"
                             "Averbação Seguro. CTe 501 Averbado com Sucesso! Protocolo Averbação: 99120000501\n\n"
                             "Averbação Seguro. CTe 503 Cancelamento Averbação com Sucesso! Protocolo Averbação: 99120000503"));
    // the user's CT-e is marked again, not the pending one the run took up after it
    EXPECT_EQ(marca(w, 88001), QStringLiteral("1"));
    // The "0" rather than "?" shows that the reopened list still contains 88003, merely unmarked.
    EXPECT_EQ(marca(w, 88003), QStringLiteral("0"));
    EXPECT_EQ(marca(w, 88002), QStringLiteral("0"));
}

TEST_F(AverbacaoJanela, AnInsurerFaultIsLoggedInRedAndTheMarksStay)
{
    // One fault is prepared, for the first call the run makes.
    seguradora.responder({test::FakeInsurer::Resposta::Falha});
    ui::testing::ScriptedAnswerer respostas;
    TF_eDoc w;
    ASSERT_TRUE(w.abrirCTe());
    marcar(w, 88002, 1);
    w.btnAverbarSeguroManual->click();
    EXPECT_TRUE(respostas.messages().empty());
    EXPECT_EQ(w.RichProgresso->toPlainText(),
              QStringLiteral("Iniciando processo de Averbação Seguro CTe...\nServidor de averbação indisponível"));
    EXPECT_EQ(marca(w, 88002), QStringLiteral("1"));
    // A single call: the fault on 88002 ends the run before the pending cancellation of 88003 gets
    // its turn, which a run without a fault would have sent second.
    EXPECT_EQ(seguradora.chamadas().size(), 1u);
}

TEST_F(AverbacaoJanela, AWindowWithoutControlSendsNothing)
{
    ui::testing::ScriptedAnswerer respostas;
    TF_eDoc w;
    ASSERT_TRUE(w.abrirCTe());
    w.FSemControle = true;
    marcar(w, 88001, 1);
    // The answer must be waiting before the handler starts, because the message is shown and
    // answered inside the call.
    respostas.answerMessage(ui::mrOk);
    // The handler is called directly instead of through click(), so the exception reaches the
    // check without passing through Qt's signal delivery.
    EXPECT_THROW(w.btnAverbarSeguroClick(), ui::SilentAbort);
    ASSERT_EQ(respostas.messages().size(), 1u);
    EXPECT_EQ(respostas.messages()[0].text,
              QStringLiteral("Atenção! \"Não poder ser efetuada a Averbação do Documento Fiscal\"! Processo sem Controle."));
    EXPECT_EQ(respostas.messages()[0].icon, ui::MessageIcon::Warning);
    // Neither the marked 88001 nor the pending 88003 goes out: the refusal comes before the first
    // call.
    EXPECT_TRUE(seguradora.chamadas().empty());
}
