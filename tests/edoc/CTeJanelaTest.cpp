// The CT-e tab of the manager-mode window over the demo database: the list of key 15, the
// marks it starts with, the selection in the grid's order, and a resolve from the button
// against the fake manager.

#include "database/demo/Demo.h"
#include "database/packages/Packages.h"
#include "edoc/U_eDoc.h"
#include "edoc/U_eDocCTeTX2.h"
#include "frame/U_RotinasBanco.h"
#include "platform/dataaware/CxGrid.h"
#include "platform/db/Database.h"
#include "platform/db/Field.h"
#include "platform/db/Query.h"
#include "platform/plsql/Block.h"
#include "platform/ui/Form.h"
#include "platform/ui/Timer.h"
#include "platform/ui/testing/ScriptedAnswerer.h"
#include "tests/support/TestPaths.h"
#include "tests/support/fakeedoc/FakeEdocManager.h"

#include <QComboBox>
#include <QPushButton>
#include <QDir>
#include <QTextEdit>
#include <QFile>
#include <QLabel>
#include <QTabWidget>

#include <gtest/gtest.h>

using namespace talvo;
using namespace talvo::edoc;

namespace {

const QString kChave902 = QStringLiteral("35261212345678000195570010000000111000009028");

class CTeJanela : public ::testing::Test {
protected:
    void SetUp() override
    {
        database::registerPackages();
        plsql::install();
        static int n = 0;
        const QString path = QString::fromStdString(test::tempDir()) + QStringLiteral("/edoc_cte_%1_%2.db")
                                 .arg(QString::fromLatin1(::testing::UnitTest::GetInstance()->current_test_info()->name()))
                                 .arg(++n);
        QFile::remove(path);
        db = std::make_unique<db::Database>();
        db->SetDatabaseName(QStringLiteral("Data_Base"));
        db->Params() << QStringLiteral("SERVER NAME=") + path << QStringLiteral("USER NAME=TALVO");
        db->Open();
        database::applySchema(db->connection());
        database::applyDemoData(db->connection());
        executa(QStringLiteral("UPDATE talvo_nfe.parametros SET edoc_porta = '%1' WHERE codigo_empresa = 1").arg(fake.porta()));
        // 902 and 901 closed and pending, 904 of a hand-printed category, 905 authorised,
        // 903 still open, 906 outside key 15
        for (const QString& sql : {
                 QStringLiteral("INSERT INTO talvo_ven.entidade (id_entidade, nome, cpf_cnpj) VALUES (99001, 'TRANSPORTES CERRADO LTDA', '12345678000195')"),
                 QStringLiteral("INSERT INTO talvo_fis.categoria_cte (id_categoria_cte, descricao, documento_manual) VALUES (91, 'NORMAL', 0)"),
                 QStringLiteral("INSERT INTO talvo_fis.categoria_cte (id_categoria_cte, descricao, documento_manual) VALUES (92, 'MANUAL', 1)"),
                 QStringLiteral("INSERT INTO talvo_fis.cte (id_cte, codigo_empresa, numero_documento, situacao, fechado, id_categoria_cte, emitente_id_entidade, chave_acesso, total, tipo_cte) VALUES (901, 1, 12, 'D', 1, 91, 99001, NULL, 250.5, 0)"),
                 QStringLiteral("INSERT INTO talvo_fis.cte (id_cte, codigo_empresa, numero_documento, situacao, fechado, id_categoria_cte, emitente_id_entidade, chave_acesso, total, tipo_cte) VALUES (902, 1, 11, 'P', 1, 91, 99001, '") + kChave902 + QStringLiteral("', 1200, 1)"),
                 QStringLiteral("INSERT INTO talvo_fis.cte (id_cte, codigo_empresa, numero_documento, situacao, fechado, id_categoria_cte, emitente_id_entidade) VALUES (903, 1, 15, 'D', 0, 91, 99001)"),
                 QStringLiteral("INSERT INTO talvo_fis.cte (id_cte, codigo_empresa, numero_documento, situacao, fechado, id_categoria_cte, emitente_id_entidade) VALUES (904, 1, 13, 'D', 1, 92, 99001)"),
                 QStringLiteral("INSERT INTO talvo_fis.cte (id_cte, codigo_empresa, numero_documento, situacao, fechado, id_categoria_cte, emitente_id_entidade) VALUES (905, 1, 14, 'A', 1, 91, 99001)"),
                 QStringLiteral("INSERT INTO talvo_fis.cte (id_cte, codigo_empresa, numero_documento, situacao, fechado, id_categoria_cte, emitente_id_entidade) VALUES (906, 1, 10, 'D', 1, 91, 99001)"),
                 QStringLiteral("INSERT INTO talvo_fis.cte_seguro (id_cte_seguro, id_cte, responsavel_seguro, numero_averbacao, situacao_averbacao) VALUES (1, 901, 1, 'AV-TOMADOR', 'A')"),
                 QStringLiteral("INSERT INTO talvo_fis.cte_seguro (id_cte_seguro, id_cte, responsavel_seguro, numero_averbacao, situacao_averbacao) VALUES (3, 901, 4, 'AV-SEGUNDA', 'P')"),
                 QStringLiteral("INSERT INTO talvo_fis.cte_seguro (id_cte_seguro, id_cte, responsavel_seguro, numero_averbacao, situacao_averbacao) VALUES (2, 901, 4, 'AV-PRIMEIRA', 'A')")})
            executa(sql);
        frame::LimpaClausulaIn(15);
        for (int id : {901, 902, 903, 904, 905})
            frame::InsereClausulaIn(15, id);
    }

    void executa(const QString& sql)
    {
        db::Query q;
        q.SetDatabase(db.get());
        q.SQL().setLines({sql});
        q.ExecSQL();
    }
    QString valor(const QString& sql)
    {
        db::Query q;
        q.SetDatabase(db.get());
        q.SQL().setLines({sql});
        q.Open();
        QStringList campos;
        for (int i = 0; i < q.FieldCount(); ++i)
            campos << q.Fields()[i]->AsString();
        return campos.join(u'|');
    }
    static bool abaVisivel(TF_eDoc& w, QWidget* aba) { return w.PageControl1->isTabVisible(w.PageControl1->indexOf(aba)); }

    test::FakeEdocManager fake;
    std::unique_ptr<db::Database> db;
};

} // namespace

TEST_F(CTeJanela, TheEntryListsTheClosedCTeOfKey15MarkingThoseToSend)
{
    ui::testing::ScriptedAnswerer respostas;
    TF_eDoc w;
    ASSERT_TRUE(w.abrirCTe());
    EXPECT_TRUE(abaVisivel(w, w.TabSheetCTe));
    EXPECT_FALSE(abaVisivel(w, w.TabSheetNFe));
    EXPECT_FALSE(abaVisivel(w, w.TabSheetRomaneio));
    EXPECT_EQ(w.LblDanfeDacte->text(), QStringLiteral("DACTE"));
    EXPECT_TRUE(w.telaCTeAtiva());
    QStringList linhas;
    for (w.Q_Cte->First(); !w.Q_Cte->Eof(); w.Q_Cte->Next()) {
        QStringList l;
        for (const char* c : {"NUMERO_DOCUMENTO", "SEL", "SITUACAO_NOTA", "DESCRICAO_TIPO_CTE", "NOME", "NUMERO_AVERBACAO",
                              "SITUACAO_AVERBACAO"})
            l << w.Q_Cte->FieldByName(QString::fromLatin1(c))->AsString();
        linhas << l.join(u'|');
    }
    EXPECT_EQ(linhas, (QStringList{QStringLiteral("11|1|Processamento|Complemento de Valores|TRANSPORTES CERRADO LTDA||"),
                                   QStringLiteral("12|1|Digitação|Normal|TRANSPORTES CERRADO LTDA|AV-PRIMEIRA|Aut"),
                                   QStringLiteral("13|0|Digitação|Normal|TRANSPORTES CERRADO LTDA||"),
                                   QStringLiteral("14|0|Autorizado|Normal|TRANSPORTES CERRADO LTDA||")}));
    EXPECT_EQ(w.comboModo->count(), 4);
    EXPECT_EQ(w.comboModo->itemText(3), QStringLiteral("SVC-SP"));

    // the selection follows the grid's order, sorted by number downwards
    w.cxGridDBTCTeAvulso->SortBy(w.cxGridDBTCTeAvulso->GetColumnByFieldName(QStringLiteral("NUMERO_DOCUMENTO"))->Index(),
                                 dataaware::soDescending);
    db::Query* selecao = w.selecionarCTe();
    EXPECT_EQ(valor(QStringLiteral("SELECT COUNT(*) FROM talvo.clausula_in WHERE chave = 1")), QStringLiteral("2"));
    QStringList ids;
    for (selecao->First(); !selecao->Eof(); selecao->Next())
        ids << selecao->FieldByName(QStringLiteral("ID_CTE"))->AsString();
    ids.sort();
    EXPECT_EQ(ids, (QStringList{"901", "902"}));
    QStringList ordem;
    for (int registro : w.cxGridDBTCTeAvulso->RecordsInDisplayOrder())
        ordem << w.Q_Cte->rowValue(registro, w.Q_Cte->FieldByName(QStringLiteral("NUMERO_DOCUMENTO"))->Index()).toString();
    EXPECT_EQ(ordem, (QStringList{"14", "13", "12", "11"}));
}

TEST_F(CTeJanela, NothingToManageWarnsAndStaysClosed)
{
    frame::LimpaClausulaIn(15);
    frame::InsereClausulaIn(15, 903);
    ui::testing::ScriptedAnswerer respostas;
    respostas.answerMessage(ui::mrOk);
    TF_eDoc w;
    EXPECT_FALSE(w.abrirCTe());
    ASSERT_EQ(respostas.messages().size(), 1u);
    EXPECT_EQ(respostas.messages()[0].text, QStringLiteral("Nenhum documento eletrônico (Próprio) a ser gerenciado"));
}

TEST_F(CTeJanela, ResolveFromTheButtonWritesTheAuthorisation)
{
    test::DocumentoManager d;
    d.motivo = QStringLiteral("Autorizado o uso do CT-e");
    d.protocolo = QStringLiteral("135260000009020");
    fake.definir(kChave902, d);
    fake.setModo(QStringLiteral("Normal"));
    ui::testing::ScriptedAnswerer respostas;
    TF_eDoc w;
    ASSERT_TRUE(w.abrirCTe());
    // only the CT-e in processing stays marked
    ASSERT_TRUE(w.Q_Cte->Locate(QStringLiteral("ID_CTE"), 901));
    w.Q_Cte->Edit();
    w.Q_Cte->FieldByName(QStringLiteral("SEL"))->SetAsInteger(0);
    w.Q_Cte->Post();
    w.btnResolveClick(nullptr);
    EXPECT_TRUE(respostas.messages().empty()) << respostas.messages()[0].text.toStdString();
    EXPECT_EQ(valor(QStringLiteral("SELECT situacao, numero_protocolo, TO_CHAR(data_autorizacao, 'DD/MM/YYYY HH24:MI:SS') "
                                   "FROM talvo_fis.cte WHERE id_cte = 902")),
              QStringLiteral("A|135260000009020|18/12/2026 10:15:00"));
    EXPECT_EQ(valor(QStringLiteral("SELECT situacao FROM talvo_fis.cte WHERE id_cte = 901")), QStringLiteral("D"));
    EXPECT_TRUE(fake.resolvidas().isEmpty());
    EXPECT_TRUE(w.RichProgresso->toPlainText().contains(QStringLiteral("CTe: 11 : Resultado: 100  Autorizado o uso do CT-e")))
        << w.RichProgresso->toPlainText().toStdString();
    // the rows handled stay marked after the list is read again
    ASSERT_TRUE(w.Q_Cte->Locate(QStringLiteral("ID_CTE"), 902));
    EXPECT_EQ(w.Q_Cte->FieldByName(QStringLiteral("SEL"))->AsString(), QStringLiteral("1"));
}

TEST_F(CTeJanela, CurrentModeAtShowTimeReadsTheCTeConfiguration)
{
    fake.setModo(QStringLiteral("FSDA"));
    ui::testing::ScriptedAnswerer respostas;
    TF_eDoc w;
    ASSERT_TRUE(w.abrirCTe());
    w.carregarModoAtual(w);
    EXPECT_EQ(w.comboModo->currentIndex(), 1);
    EXPECT_EQ(w.lblAmbiente->text(), QStringLiteral("Homologação"));
    EXPECT_FALSE(w.FSemControle);

    // a manager that cannot be reached leaves the window without control
    w.manager.ServerURL = QStringLiteral("http://127.0.0.1:1");
    w.carregarModoAtual(w);
    EXPECT_TRUE(w.FSemControle);
}

// Ticking a CT-e: an electronic one enables every action, a paper freight bill only printing,
// and one its category marks as issued outside the system may also be cancelled.
TEST_F(CTeJanela, TickingACTeEnablesWhatItsKindAllows)
{
    executa(QStringLiteral("UPDATE talvo_fis.cte SET especie = 'CTe' WHERE id_cte IN (901, 902, 905)"));
    executa(QStringLiteral("UPDATE talvo_fis.cte SET especie = 'CT' WHERE id_cte = 904"));
    ui::testing::ScriptedAnswerer respostas;
    TF_eDoc w;
    ASSERT_TRUE(w.abrirCTe());
    const auto marcar = [&](int id, const char* valor) {
        for (w.Q_Cte->First(); !w.Q_Cte->Eof(); w.Q_Cte->Next())
            if (w.Q_Cte->FieldByName(QStringLiteral("ID_CTE"))->AsInteger() == id) {
                w.Q_Cte->Edit();
                w.Q_Cte->FieldByName(QStringLiteral("SEL"))->SetAsString(QString::fromLatin1(valor));
                w.Q_Cte->Post();
                return;
            }
        ADD_FAILURE() << id;
    };
    const auto estado = [&] {
        QStringList r;
        for (QPushButton* b : {w.btnEnvia, w.btnCancela, w.btnImprime, w.btnPreview, w.btnExporta})
            r << (b->isEnabled() ? QStringLiteral("1") : QStringLiteral("0"));
        return r.join(QString());
    };
    marcar(901, "0");
    marcar(902, "0");
    marcar(904, "1");
    EXPECT_EQ(estado(), QStringLiteral("00110"));
    EXPECT_TRUE(w.btnTermoCompromisso->isHidden());

    executa(QStringLiteral("UPDATE talvo_fis.categoria_cte SET documento_emitido_fora_sistema = 1 WHERE id_categoria_cte = 92"));
    marcar(904, "0");
    marcar(904, "1");
    EXPECT_EQ(estado(), QStringLiteral("01110"));
    EXPECT_EQ(retornaDocumentoForaSistemaCTe(db.get(), 904), 1);
    EXPECT_EQ(retornaDocumentoForaSistemaCTe(db.get(), 901), 0);

    marcar(904, "0");
    marcar(905, "1");
    EXPECT_EQ(estado(), QStringLiteral("11111"));
    if (qEnvironmentVariableIsSet("TALVO_EDOC_SCREENSHOT")) {
        QDir().mkpath(QString::fromStdString(test::sourceDir()) + QStringLiteral("/docs/edoc"));
        w.show();
        w.grab().save(QString::fromStdString(test::sourceDir()) + QStringLiteral("/docs/edoc/TF_eDoc_CTe.png"));
    }
    // nothing ticked: every action off
    marcar(905, "0");
    EXPECT_EQ(estado(), QStringLiteral("00000"));
}

// The CT-e status consult leaves its button off until the timer gives it back, and a valid
// certificate gives back no button the window had turned off; an expired one shows the
// panel, and the next valid one takes it down with the buttons it had turned off.
TEST_F(CTeJanela, AValidCertificateTurnsOnNoButtonTheWindowTurnedOff)
{
    ui::testing::ScriptedAnswerer respostas;
    TF_eDoc w;
    ASSERT_TRUE(w.abrirCTe());
    w.btnAtualizaStatus->setEnabled(true);
    w.btnImprime->setEnabled(false);
    w.consultarStatusServicoCTe();
    EXPECT_FALSE(w.btnAtualizaStatus->isEnabled());
    EXPECT_FALSE(w.btnImprime->isEnabled());
    EXPECT_TRUE(w.TimerAtualizaStatus->Enabled());
    EXPECT_TRUE(w.pnlStatusComunicacaoManager->isHidden());

    EXPECT_TRUE(w.verificarCertificadoVencido(QStringLiteral("EXCEPTION|Certificado vencido em 01/12/2026 23:59:59")));
    EXPECT_FALSE(w.pnlStatusComunicacaoManager->isHidden());
    EXPECT_FALSE(w.btnEnvia->isEnabled());
    EXPECT_FALSE(w.verificarCertificadoVencido(QStringLiteral("OK")));
    EXPECT_TRUE(w.pnlStatusComunicacaoManager->isHidden());
    EXPECT_TRUE(w.btnEnvia->isEnabled());
}

// Reenvia Email on the CT-e tab writes to the service taker the CT-e names by its role: the
// sender (0), the shipper (1), the receiver (2), the recipient (3) or the taker itself (4).
TEST_F(CTeJanela, ReenviaEmailWritesToTheServiceTakerOfTheCTesRole)
{
    const struct {
        int papel;
        const char* nome;
    } casos[] = {{0, "REMETENTE DA CARGA"}, {1, "EXPEDIDOR DA CARGA"}, {2, "RECEBEDOR DA CARGA"},
                 {3, "DESTINATARIO DA CARGA"}, {4, "TOMADOR DO SERVICO"}};
    // none of these entities has an address, so each resend stops at its red line
    executa(QStringLiteral("UPDATE talvo_fis.cte SET remetente_id_entidade = 99100, remetente_razao_social = 'REMETENTE DA CARGA', "
                           "expedidor_id_entidade = 99101, expedidor_razao_social = 'EXPEDIDOR DA CARGA', "
                           "recebedor_id_entidade = 99102, recebedor_razao_social = 'RECEBEDOR DA CARGA', "
                           "destinatario_id_entidade = 99103, destinatario_razao_social = 'DESTINATARIO DA CARGA', "
                           "tomador_id_entidade = 99104, tomador_razao_social = 'TOMADOR DO SERVICO' WHERE id_cte = 905"));
    for (const auto& c : casos) {
        SCOPED_TRACE(c.papel);
        executa(QStringLiteral("UPDATE talvo_fis.cte SET tomador_papel = %1 WHERE id_cte = 905").arg(c.papel));
        ui::testing::ScriptedAnswerer respostas;
        TF_eDoc w;
        ASSERT_TRUE(w.abrirCTe());
        for (w.Q_Cte->First(); !w.Q_Cte->Eof(); w.Q_Cte->Next()) {
            w.Q_Cte->Edit();
            w.Q_Cte->FieldByName(QStringLiteral("SEL"))->SetAsInteger(w.Q_Cte->FieldByName(QStringLiteral("ID_CTE"))->AsInteger() == 905);
            w.Q_Cte->Post();
        }
        respostas.answerMessage(ui::mrYes);
        w.btnReenviaClick(w.btnReenvia);
        ASSERT_EQ(respostas.messages().size(), 1u);
        EXPECT_EQ(respostas.messages()[0].text, QStringLiteral("Deseja reenviar o email da CTe?"));
        EXPECT_EQ(w.RichProgresso->toPlainText().trimmed().section(u'\n', -1).toStdString(),
                  std::string("Não existe email cadastrado para destinatário: ") + c.nome + ", cte :14");
    }
}
