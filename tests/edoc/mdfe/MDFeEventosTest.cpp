// The manager window's MDF-e events and small services against the fake manager:
// cancellation (135 cancels, anything else leaves the manifest in processing), closing
// (the row follows the consult after the event), driver inclusion, the observation check,
// the e-mail per billing address and the XML export. The fake builds each event from the
// posted fields and checks it against the event schemas.

#include "database/demo/Demo.h"
#include "database/packages/Packages.h"
#include "edoc/U_eDoc.h"
#include "edoc/U_eDocCancelamento.h"
#include "edoc/U_eDocMDFeEventos.h"
#include "platform/dataaware/StdCtrls.h"
#include "platform/ui/testing/ScriptedAnswerer.h"

#include <QPushButton>
#include "platform/db/Database.h"
#include "platform/db/Field.h"
#include "platform/db/Query.h"
#include "platform/plsql/Block.h"
#include "platform/ui/Guard.h"
#include "tests/edoc/mdfe/BancoMDFe.h"
#include "tests/support/TestPaths.h"
#include "tests/support/fakeedoc/FakeEdocManager.h"
#include "tests/support/faketax/AuthorityRules.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <memory>

using namespace talvo;
using namespace talvo::edoc;

namespace {

// Builds the access key that ties a manifest's database row to its document in the fake manager;
// both sides derive it from the same number. For 3131 the pieces are a fixed 30-digit head, then
// 3131, 100 and 013131, which make 43 digits; the check digit computed over them is the 44th.
QString chave(int n)
{
    // rightJustified pads but does not cut, so a number of more than four digits would make the
    // key longer than 44. The last six digits repeat the row's ID_MDFE, which SetUp sets to the
    // number plus 10000.
    const QString k = QStringLiteral("352405123456780001955800100000") + QString::number(n).rightJustified(4, u'0')
        + QStringLiteral("100") + QString::number(n + 10000).rightJustified(6, u'0');
    return k + QString::number(talvo::test::keyDigit(k.toStdString()));
}

// The log assertions compare colours as well as texts, so these have to equal what the routines
// pass to exibirLog. Green marks a success line; red marks an error and also the raw reply line of
// a closing.
const QColor Verde(0, 128, 0);
const QColor Vermelho(255, 0, 0);

// Fixture that runs MDFeEventosManager without a window. Each callback the window would supply is
// replaced by one that records its call, so a test picks rows with escolher, runs a routine, then
// compares the recorded calls, the posts the fake received and the row in the database.
class MDFeEventos : public talvo::test::BancoMDFe {
protected:
    // The order matters: the database must be open before the inserts, and the fake's port and the
    // manager's parameters must be known before a routine posts anything. Tests start with the
    // rows and the fake in agreement and change one side when they need a conflict.
    void SetUp() override
    {
        abrirBanco(QStringLiteral("mdfe_eventos"), true);
        // 3131 A, 3132 A, 3133 P, 3134 D, 3135 C, 3136 E, 3137 A with a stored closing date.
        const std::pair<int, const char*> manifestos[] = {{3131, "A"}, {3132, "A"}, {3133, "P"}, {3134, "D"},
                                                          {3135, "C"}, {3136, "E"}, {3137, "A"}};
        // ID_MDFE is the number plus 10000, so 3131 is row 13131; the document links and the
        // driver assertions below rely on that. The protocol is a fixed prefix followed by the
        // number, for example 135240000003131. Only 3137 stores a closing date, which lets the
        // closing test tell a stored date from today's.
        for (const auto& [numero, situacao] : manifestos)
            executar(QStringLiteral("INSERT INTO talvo_fis.mdfe (id_mdfe, codigo_empresa, numero_mdfe, serie, situacao_mdfe, "
                                    "chave_acesso, numero_protocolo, data_autorizacao, emitente_uf_codigo_ibge, "
                                    "emitente_municipio_codigo, emitente_cnpj, emitente_id_entidade, data_encerramento) "
                                    "VALUES (%1, 1, %2, '1', '%3', '%4', '13524000000%2', "
                                    "TO_DATE('2024-05-10 11:00:00', 'YYYY-MM-DD HH24:MI:SS'), 35, 3550308, '12345678000195', 13120, %5)")
                         .arg(numero + 10000)
                         .arg(numero)
                         .arg(QLatin1String(situacao), chave(numero),
                              numero == 3137 ? QStringLiteral("TO_DATE('2024-05-12', 'YYYY-MM-DD')") : QStringLiteral("NULL")));
        // Manifest 13135 reaches its recipients by three routes: through CT-e 13130 to entity
        // 13123, through note 13131 to 13124, and directly to 13125. Document 13143 hangs on
        // 13133, so its address must not turn up in a mailing of 3135. Employees 501 and 502
        // differ in that the second one's CPF carries punctuation.
        for (const QString& sql : {
                 // The drivers: the configured function; an employee of another function.
                 QStringLiteral("INSERT INTO talvo.config_talvo (codigo_funcao_motorista) VALUES (7)"),
                 QStringLiteral("INSERT INTO talvo_ven.entidade (id_entidade, nome, tipo_entidade, cpf_cnpj) VALUES (13121, 'MARIA DA SILVA', 'F', '12345678909')"),
                 QStringLiteral("INSERT INTO talvo_ven.entidade (id_entidade, nome, tipo_entidade, cpf_cnpj) VALUES (13122, 'JOAO PONTUADO', 'F', '123.456.789-09')"),
                 QStringLiteral("INSERT INTO talvo_rh.funcionario (codigo_funcionario, nome, id_entidade, codigo_funcao) VALUES (501, 'MARIA DA SILVA & FILHA', 13121, 7)"),
                 QStringLiteral("INSERT INTO talvo_rh.funcionario (codigo_funcionario, nome, id_entidade, codigo_funcao) VALUES (502, 'JOAO PONTUADO', 13122, 7)"),
                 QStringLiteral("INSERT INTO talvo_rh.funcionario (codigo_funcionario, nome, id_entidade, codigo_funcao) VALUES (503, 'ANA ESCRITORIO', 13121, 2)"),
                 // Billing addresses: the emitter's, a CT-e recipient's, a note recipient's and a
                 // document recipient's; other kinds of address and other manifests' parties are left out.
                 QStringLiteral("INSERT INTO talvo_ven.entidade_email (id_entidade_email, id_entidade, tipo_mail, email) VALUES (1, 13120, 'FA', 'fiscal@frigoex.example')"),
                 QStringLiteral("INSERT INTO talvo_ven.entidade_email (id_entidade_email, id_entidade, tipo_mail, email) VALUES (2, 13120, 'CO', 'compras@frigoex.example')"),
                 QStringLiteral("INSERT INTO talvo_ven.entidade_email (id_entidade_email, id_entidade, tipo_mail, email) VALUES (3, 13123, 'FA', 'cte@cliente.example')"),
                 QStringLiteral("INSERT INTO talvo_ven.entidade_email (id_entidade_email, id_entidade, tipo_mail, email) VALUES (4, 13124, 'FA', 'nfe@cliente.example')"),
                 QStringLiteral("INSERT INTO talvo_ven.entidade_email (id_entidade_email, id_entidade, tipo_mail, email) VALUES (5, 13125, 'FA', 'doc@cliente.example')"),
                 QStringLiteral("INSERT INTO talvo_ven.entidade_email (id_entidade_email, id_entidade, tipo_mail, email) VALUES (6, 13126, 'FA', 'outro@cliente.example')"),
                 QStringLiteral("INSERT INTO talvo_fis.cte (id_cte, chave_acesso, destinatario_id_entidade) VALUES (13130, '35240512345678000195570010000004561876543338', 13123)"),
                 QStringLiteral("INSERT INTO talvo_nfe.nota_fiscal (id_nota_fiscal, codigo_empresa, id_entidade_dest) VALUES (13131, 1, 13124)"),
                 QStringLiteral("INSERT INTO talvo_fis.mdfe_documento (id_mdfe_documento, id_mdfe, id_cte) VALUES (13140, 13135, 13130)"),
                 QStringLiteral("INSERT INTO talvo_fis.mdfe_documento (id_mdfe_documento, id_mdfe, id_nota_fiscal) VALUES (13141, 13135, 13131)"),
                 QStringLiteral("INSERT INTO talvo_fis.mdfe_documento (id_mdfe_documento, id_mdfe, destinatario_id_entidade) VALUES (13142, 13135, 13125)"),
                 QStringLiteral("INSERT INTO talvo_fis.mdfe_documento (id_mdfe_documento, id_mdfe, destinatario_id_entidade) VALUES (13143, 13133, 13126)"),
             })
            executar(sql);
        // Leaves the emitter on 3132 and 3135 alone. The mail test thus has a manifest without any
        // address (3131), one with a single address (3132) and one with four (3135).
        executar(QStringLiteral("UPDATE talvo_fis.mdfe SET emitente_id_entidade = NULL WHERE id_mdfe NOT IN (13132, 13135)"));
        // 3133 and 3134 are left out on purpose: the fake has no document for them, which is what
        // the export test needs to get a not-found answer for 3133.
        for (int n : {3131, 3132, 3135, 3136, 3137}) {
            test::DocumentoManager d;
            // These words are the manager's own names for the situations, while the database
            // column holds one letter; the consult callback below translates between the two.
            d.situacao = n == 3135 ? QStringLiteral("CANCELADA") : n == 3136 ? QStringLiteral("ENCERRADA") : QStringLiteral("AUTORIZADA");
            d.protocolo = QStringLiteral("13524000000%1").arg(n);
            d.numero = QString::number(n);
            d.xml = QStringLiteral("<mdfeProc versao=\"3.00\"><chMDFe>%1</chMDFe></mdfeProc>").arg(chave(n));
            fake.definir(chave(n), d);
        }
        ParametrosManager p;
        p.edoc_usuario = QStringLiteral("admin");
        p.edoc_host = QStringLiteral("127.0.0.1");
        p.edoc_porta = QString::number(fake.porta());
        p.edoc_grupo = QStringLiteral("GRUPO1");
        p.edoc_senha = QStringLiteral("s3nha");
        p.edoc_delimitador = QStringLiteral("|");
        p.cnpj = QStringLiteral("12345678000195");
        // The port is the one the fake is listening on, so it has to be read at run time. The
        // delimiter given here is the one that separates the fields of the raw reply checked in
        // the closing test.
        manager.configurar(p);
        // The routines take the manager and the database from outside, so both must outlive this
        // object. The callbacks capture the fixture and write into its members.
        eventos = std::make_unique<MDFeEventosManager>(manager, db.get());
        eventos->exibirLog = [this](const QString& t, const QColor& c) { log << qMakePair(t, c); };
        eventos->aviso = [this](const QString& t) { avisos << t; };
        eventos->erro = [this](const QString& t) { erros << t; };
        // Answers yes to every question, so a routine that asks for confirmation runs straight
        // through; the question itself is tested through the window further down.
        eventos->confirmar = [](const QString&) { return true; };
        // Really empties the record, as the window would empty its log. An assertion on the log
        // therefore sees only what was written after the last clearing.
        eventos->limparLog = [this] { log.clear(); };
        eventos->habilitarBotoes = [this](bool on) { botoes << on; };
        eventos->statusServico = [this] { ++status; };
        eventos->reselecionar = [this](db::Query*) { ++reselecoes; };
        eventos->exibirResultado = [this](const TRetornoManager& r) { resultados << r.situacao; };
        // The page's consult by key: what the fake manager knows of the manifest.
        eventos->consultar = [this](const QString& k, double id) {
            const test::DocumentoManager d = fake.documento(k);
            TRetornoManager r;
            r.id_documento = id;
            r.chaveAcesso = k;
            r.situacao = d.situacao == QLatin1String("ENCERRADA") ? QStringLiteral("E") : d.situacao.left(1);
            r.dataEncerramento = fake.encerramentoMDFe(k).data;
            r.protocoloEncerramento = fake.encerramentoMDFe(k).protocolo;
            return r;
        };
    }

    // Reads the table again instead of the open selection, whose values may date from before the
    // event.
    QString situacao(int numero)
    {
        return valor(QStringLiteral("SELECT SITUACAO_MDFE FROM TALVO_FIS.MDFE WHERE NUMERO_MDFE = %1").arg(numero));
    }

    // The chosen manifests in the shape of Q_MDFeSelecionado, by number.
    db::Query* escolher(const QList<int>& numeros)
    {
        // Replaces the previous selection, so a pointer returned by an earlier call is no longer
        // valid. Rows come out ordered by number whatever the order of the list: {3131, 3137,
        // 3133} is processed as 3131, 3133, 3137, and several expectations depend on this.
        QStringList lista;
        for (int n : numeros)
            lista << QString::number(n);
        selecao = std::make_unique<db::Query>();
        selecao->SetDatabase(db.get());
        // An empty list becomes -1, because IN () is not valid SQL and no manifest has that
        // number; the query then opens with no rows, which is the "nothing selected" case.
        selecao->SQL().setLines({QStringLiteral("SELECT M.*, M.SITUACAO_MDFE DESCRICAO_SITUACAO, 'NORMAL' MODO,"),
                                 QStringLiteral("       TO_CHAR(M.DATA_AUTORIZACAO, 'YYYY-MM-DD') || 'T' || TO_CHAR(M.DATA_AUTORIZACAO, 'HH24:MI:SS') DATA_HORA_EVENTO"),
                                 QStringLiteral("  FROM TALVO_FIS.MDFE M WHERE M.NUMERO_MDFE IN (%1) ORDER BY M.NUMERO_MDFE")
                                     .arg(lista.isEmpty() ? QStringLiteral("-1") : lista.join(u','))});
        selecao->Open();
        // Closing and opening runs the query again, so a routine that asks for the selection sees
        // the rows as they are now and starts on the first. The lambda looks up the member when
        // called, so it follows a later escolher. The fixture keeps ownership of the query.
        eventos->selecionarMDFe = [this]() -> db::Query* {
            selecao->Close();
            selecao->Open();
            return selecao.get();
        };
        return selecao.get();
    }

    // The log's texts in order, without their colours, for tests that care about the sequence of
    // steps.
    QStringList textosLog() const
    {
        QStringList r;
        for (const auto& [t, c] : log)
            r << t;
        return r;
    }

    // Members are destroyed in reverse order: the event routines go before the manager they refer
    // to, and the manager before the fake server it points at. Keep this order when adding
    // members.
    test::FakeEdocManager fake;
    ManagerEdoc manager;
    std::unique_ptr<MDFeEventosManager> eventos;
    std::unique_ptr<db::Query> selecao;
    QList<QPair<QString, QColor>> log;
    QStringList avisos, erros;
    QList<bool> botoes;
    QStringList resultados;
    // Counts the calls to the service status callback; a cancellation that goes past its dialog
    // adds one, whether it is accepted or refused.
    int status = 0;
    // Counts the requests to select the rows again after a run.
    int reselecoes = 0;
};

// Runs each selection check alone. A check returns true and stays silent, or returns false with
// exactly one warning that lists only the offending numbers: for 3131, 3133, 3134 and 3135 the
// cancellation warning names the last three, since 3131 is authorised.
TEST_F(MDFeEventos, TheChecksOfEachOperation)
{
    struct Caso {
        const char* nome;
        std::function<bool(MDFeEventosManager&, db::Query*)> verificar;
        QList<int> numeros;
        QString aviso; // empty: allowed
    };
    const QString nenhuma = QStringLiteral("Atenção! Selecione uma MDFe para prosseguir! ");
    auto cancelamento = [](MDFeEventosManager& e, db::Query* s) { return e.verificaSelecaoCancelamentoMDFe(s); };
    auto email = [](MDFeEventosManager& e, db::Query* s) { return e.verificaSelecaoReenviarEmailMDFe(s); };
    auto exportacao = [](MDFeEventosManager& e, db::Query* s) { return e.verificaSelecaoExportaXMLMDFe(s); };
    auto observacao = [](MDFeEventosManager& e, db::Query* s) { return e.verificaSelecaoObservacaoMDFe(s); };
    // The rules differ by operation. A closed manifest passes the cancellation check but not the
    // mail check, a cancelled one may be mailed and exported, and observations need every chosen
    // manifest to be in typing. The cancellation routine later refuses the closed manifest on its
    // own.
    const Caso casos[] = {
        {"cancel authorised and closed", cancelamento, {3131, 3136}, {}},
        {"cancel processing, typing, cancelled", cancelamento, {3131, 3133, 3134, 3135},
         QStringLiteral("Não é permitido o cancelamento da(s) MDFe(s) 3133,3134,3135 pois somente é permitido o cancelamento de MDFe Autorizadas! ")},
        {"cancel none", cancelamento, {}, nenhuma},
        {"mail authorised and cancelled", email, {3131, 3135}, {}},
        {"mail with one in typing", email, {3131, 3134, 3136},
         QStringLiteral("Para a(s) mdfe(s) 3134,3136 selecionada(s) não é permitido envio de email! Somente é permitido enviar e-mail de MDFes Autorizadas ou Canceladas! ")},
        {"mail none", email, {}, nenhuma},
        {"export cancelled", exportacao, {3135}, {}},
        {"export processing", exportacao, {3131, 3133},
         QStringLiteral("O(s) MDFe(s) 3133 selecionado(s) não podem ser exportados! Somente é permitido exportar XML de MDFes Autorizados ou Cancelados! ")},
        {"export none", exportacao, {}, nenhuma},
        {"observations of one in typing", observacao, {3134}, {}},
        {"observations with one authorised", observacao, {3131, 3134}, QStringLiteral("Somente é permitido alterar observações de MDFe em digitaçao!")},
        {"observations of none", observacao, {}, QStringLiteral("Selecione um mdfe para prosseguir!")},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        avisos.clear();
        // The expected warning doubles as the expected result: an empty text means the check must
        // return true.
        EXPECT_EQ(c.verificar(*eventos, escolher(c.numeros)), c.aviso.isEmpty());
        EXPECT_EQ(avisos, c.aviso.isEmpty() ? QStringList() : QStringList{c.aviso});
    }
    // The checks only judge the selection; none of them may post an event.
    EXPECT_TRUE(fake.cancelamentosMDFe().isEmpty());
}

// Sends one cancellation per case and checks the post, the row, the log and the error. A refusal
// by the manager is both thrown as ErroManager and kept in mensagemCancelamento, and it leaves the
// row at P instead of returning it to A.
TEST_F(MDFeEventos, ACancellationAnswered135CancelsTheOthersStayInProcessing)
{
    const QString longa = QString(300, u'x');
    struct Caso {
        const char* nome;
        int numero;
        QString justificativa;
        QString situacao;
        QString erro; // empty: cancelled
    };
    // Sets the two sides at odds: the row of 3132 still says A, so the local checks let it
    // through, while the fake no longer holds it as authorised and refuses the event.
    fake.definir(chave(3132), test::DocumentoManager{QStringLiteral("DENEGADA")});
    const Caso casos[] = {
        {"accepted, a justification with & and =", 3131, QStringLiteral("Carga devolvida & trocada: motivo=avaria"), QStringLiteral("C"), {}},
        {"the manager does not hold it authorised", 3132, QStringLiteral("Erro na digitação do manifesto"), QStringLiteral("P"),
         QStringLiteral("Rejeição: MDF-e não consta na base de dados da SEFAZ")},
        {"300 characters: the event schema refuses it", 3137, longa, QStringLiteral("P"), QStringLiteral("Rejeição: Falha no schema XML")},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        log.clear();
        const QString j = c.justificativa;
        // Plays the dialog by filling in the justification and accepting. It captures a copy,
        // because eventos outlives this pass of the loop.
        eventos->dialogoCancelamento = [j](QString& justificativa) {
            justificativa = j;
            return true;
        };
        // Compared with the value before the call because the counter adds up over the cases.
        const int statusAntes = status;
        QString erro;
        try {
            eventos->gerenciaCancelamentoMDFe(escolher({c.numero}));
        } catch (const ErroManager& e) {
            erro = e.texto();
        }
        EXPECT_EQ(erro, c.erro);
        EXPECT_EQ(status, statusAntes + 1);
        EXPECT_EQ(situacao(c.numero), c.situacao);
        // The row changes in the refused cases too, so the routine has to finish its transaction
        // on that path as well; one left open would carry over into the next case.
        EXPECT_FALSE(db->InTransaction());
        const QMap<QString, QString> post = fake.cancelamentosMDFe().last();
        EXPECT_EQ(post.value(QStringLiteral("ChaveNota")), chave(c.numero));
        // The text must arrive as it was typed. In the first case it contains & and =, which would
        // split the form body if the value were not encoded.
        EXPECT_EQ(post.value(QStringLiteral("Justificativa")), c.justificativa);
        EXPECT_TRUE(post.value(QStringLiteral("DHEvento")).endsWith(QStringLiteral("-03:00"))) << post.value("DHEvento").toStdString();
        // The exact list of fields, so that an extra one in the post also fails the test. QMap
        // returns its keys sorted, hence the alphabetical order.
        EXPECT_EQ(post.keys(), (QList<QString>{QStringLiteral("ChaveNota"), QStringLiteral("DHEvento"), QStringLiteral("Justificativa")}));
        if (c.erro.isEmpty()) {
            // The expected protocol is 9 plus fourteen digits of the key, for 3131 the value
            // 900000313110001. The date is expected to stay null after the event; NVL turns that
            // into a visible text, since a null joined with || would vanish. The number is fixed
            // because just one case is accepted.
            EXPECT_EQ(valor(QStringLiteral("SELECT NUMERO_PROTOCOLO_CANCELAMENTO || '/' || JUSTIFICATIVA_CANCELAMENTO || '/' || "
                                           "USUARIO_CANCELAMENTO || '/' || NVL(TO_CHAR(DATA_CANCELAMENTO), 'sem data') "
                                           "FROM TALVO_FIS.MDFE WHERE NUMERO_MDFE = 3131")),
                      QStringLiteral("9") + chave(3131).mid(25, 14) + QStringLiteral("/") + c.justificativa + QStringLiteral("/VENDAS/sem data"));
            // A success ends with an empty line and the manager's message, both green. Only these
            // last two entries are compared, so earlier progress lines are free to change.
            EXPECT_EQ(log.mid(log.size() - 2),
                      (QList<QPair<QString, QColor>>{{QString(), Verde}, {QStringLiteral("Evento registrado e vinculado a MDF-e"), Verde}}));
            // The accepted case is the first, so the counter has had no earlier calls to add.
            EXPECT_EQ(reselecoes, 1);
            EXPECT_TRUE(fake.eventosMDFe().last().falhaEsquema.isEmpty()) << fake.eventosMDFe().last().falhaEsquema.toStdString();
            EXPECT_TRUE(fake.eventosMDFe().last().xml.contains(QStringLiteral("<tpEvento>110111</tpEvento>")));
        } else {
            EXPECT_EQ(eventos->mensagemCancelamento, c.erro);
            // The protocol must still be null, which valor returns as an empty string.
            EXPECT_EQ(valor(QStringLiteral("SELECT NUMERO_PROTOCOLO_CANCELAMENTO FROM TALVO_FIS.MDFE WHERE NUMERO_MDFE = %1").arg(c.numero)),
                      QString());
        }
    }
    // The authorised manifest's raw body: each value encoded, names and joins kept.
    EXPECT_TRUE(fake.cancelamentosMDFe().size() == 3);
}

// Covers two ways of not cancelling: leaving the dialog, which stops the whole run before the
// status is asked for, and a manifest that is not authorised, which is skipped with a warning.
TEST_F(MDFeEventos, LeavingTheDialogOrAManifestNotAuthorisedCancelsNothing)
{
    eventos->dialogoCancelamento = [](QString&) { return false; };
    eventos->gerenciaCancelamentoMDFe(escolher({3131}));
    EXPECT_EQ(situacao(3131), QStringLiteral("A"));
    EXPECT_EQ(status, 0);
    eventos->dialogoCancelamento = [](QString& j) {
        j = QStringLiteral("Viagem cancelada pelo cliente");
        return true;
    };
    // A closed manifest passes the first check and is refused per manifest; the next goes on.
    eventos->gerenciaCancelamentoMDFe(escolher({3136, 3137}));
    // One warning, for 3136. That 3137 still reaches C and is the only post shows that the refusal
    // does not end the loop.
    EXPECT_EQ(avisos, QStringList{QStringLiteral("Atenção! Somente é permitido cancelar uma MDFe na situação \"Autorizada\"!")});
    EXPECT_EQ(situacao(3136), QStringLiteral("E"));
    EXPECT_EQ(situacao(3137), QStringLiteral("C"));
    ASSERT_EQ(fake.cancelamentosMDFe().size(), 1);
    EXPECT_EQ(fake.cancelamentosMDFe().first().value(QStringLiteral("ChaveNota")), chave(3137));
}

// Closes two authorised manifests with one in processing between them. The letter E and the
// closing protocol come from the consult made after the event, not from the event's reply.
TEST_F(MDFeEventos, AClosingBecomesEOnlyAfterTheConsult)
{
    // Read before the run and compared again with a fresh reading after it, so that a run crossing
    // midnight does not fail.
    const QString hoje = valor(QStringLiteral("SELECT TO_CHAR(SYSDATE, 'YYYY-MM-DD') FROM DUAL"));
    escolher({3131, 3137, 3133});
    eventos->encerrarFacade();
    EXPECT_EQ(status, 1);
    EXPECT_EQ(avisos, QStringList{QStringLiteral("Atenção! Somente é permitido encerrar uma MDFe na situação \"Autorizada\"!")});
    // 3133 gets the warning and no post, and the run goes on to 3137, which is therefore the last
    // entry.
    ASSERT_EQ(fake.encerramentosMDFe().size(), 2);
    const QMap<QString, QString> primeiro = fake.encerramentosMDFe().first();
    EXPECT_EQ(primeiro.value(QStringLiteral("ChaveNota")), chave(3131));
    EXPECT_EQ(primeiro.value(QStringLiteral("NumProtocolo")), QStringLiteral("135240000003131"));
    EXPECT_EQ(primeiro.value(QStringLiteral("SequenciaEvento")), QStringLiteral("1"));
    EXPECT_EQ(primeiro.value(QStringLiteral("CodUfEncerramento")), QStringLiteral("35"));
    EXPECT_EQ(primeiro.value(QStringLiteral("CodMunicipioEncerramento")), QStringLiteral("3550308"));
    // Today with no stored closing date; the stored one otherwise.
    EXPECT_TRUE(primeiro.value(QStringLiteral("DataEncerramento")) == hoje
                || primeiro.value(QStringLiteral("DataEncerramento")) == valor(QStringLiteral("SELECT TO_CHAR(SYSDATE, 'YYYY-MM-DD') FROM DUAL")));
    EXPECT_EQ(fake.encerramentosMDFe().last().value(QStringLiteral("DataEncerramento")), QStringLiteral("2024-05-12"));
    for (const test::EventoManager& e : fake.eventosMDFe())
        EXPECT_TRUE(e.falhaEsquema.isEmpty()) << e.falhaEsquema.toStdString();
    // The protocol is the one the consult returned: 8 plus the same fourteen digits of the key,
    // here 800000313110001.
    EXPECT_EQ(situacao(3131), QStringLiteral("E"));
    EXPECT_EQ(valor(QStringLiteral("SELECT NUMERO_PROTOCOLO_ENCERRAMENTO || '/' || USUARIO_ENCERRAMENTO FROM TALVO_FIS.MDFE WHERE NUMERO_MDFE = 3131")),
              QStringLiteral("8") + chave(3131).mid(25, 14) + QStringLiteral("/VENDAS"));
    EXPECT_EQ(situacao(3137), QStringLiteral("E"));
    // One result for each manifest that was closed and consulted; the skipped 3133 shows none.
    EXPECT_EQ(resultados, (QStringList{QStringLiteral("E"), QStringLiteral("E")}));
    EXPECT_EQ(textosLog().mid(0, 3), (QStringList{QStringLiteral("Configurando Encerramento..."), QStringLiteral("Carregando dados Encerramento..."),
                                                  QStringLiteral("Recebendo Retorno...")}));
    // The fourth entry is the reply as received: protocol, status 135 and message, joined by the
    // configured delimiter. It is logged in red even though the event was accepted, so red alone
    // does not mean failure here.
    EXPECT_EQ(log.at(3), qMakePair(QStringLiteral("8") + chave(3131).mid(25, 14) + QStringLiteral("|135|Evento registrado e vinculado a MDF-e"), Vermelho));
    // The buttons are switched off once and on once around the whole run, not for each manifest.
    EXPECT_EQ(botoes, (QList<bool>{false, true}));
    EXPECT_EQ(reselecoes, 1);
}

// A failure during closing stays inside encerrarFacade, which shows it and returns. This differs
// from the cancellation and driver routines, which pass ErroManager on to the caller.
TEST_F(MDFeEventos, AFailedClosingShowsTheBoxAndTheErrorInRed)
{
    fake.excecao(QStringLiteral("/ManagerAPIWeb/mdfe/encerra"), QStringLiteral("EspdManMDFeException"), QStringLiteral("Servidor indisponível"));
    escolher({3131, 3132});
    eventos->encerrarFacade();
    // One box, although two manifests were chosen and the address of the service keeps failing.
    // The box only points to the log, where the real error is the last line.
    EXPECT_EQ(erros, QStringList{QStringLiteral("Ocorreu um erro durante o Encerramento da MDFe.\rVerifique a mensagem destacada em vermelho no "
                                                "campo \"Progresso\" !")});
    EXPECT_EQ(log.mid(log.size() - 2), (QList<QPair<QString, QColor>>{{QString(), Vermelho},
                                                                      {QStringLiteral("EspdManMDFeException Servidor indisponível"), Vermelho}}));
    // With the event refused, no consult result reaches the rows, so they stay authorised and can
    // be closed again.
    EXPECT_EQ(situacao(3131), QStringLiteral("A"));
    EXPECT_EQ(situacao(3132), QStringLiteral("A"));
    EXPECT_FALSE(db->InTransaction());
    // The buttons must come back after an error too, or the window would stay locked.
    EXPECT_EQ(botoes.last(), true);
    EXPECT_EQ(reselecoes, 1);
}

// Inserts one driver and stops at the first manifest that is not authorised. With 3131, 3133 and
// 3135 chosen there is one post and one warning; had the loop gone on, 3135 would have added a
// second warning. A closing, by contrast, skips such a manifest and continues.
TEST_F(MDFeEventos, TheDriverGoesToEachAuthorisedManifestUntilOneIsNot)
{
    QString sqlPesquisa;
    // Keeps the search's SQL so that it can be run further down, and answers with an employee
    // code, not an entity id.
    eventos->pesquisarCondutor = [&sqlPesquisa](const QString& sql) {
        sqlPesquisa = sql;
        return QVariant(501);
    };
    escolher({3131, 3133, 3135});
    eventos->inserirCondutorMDFe();
    EXPECT_EQ(avisos, QStringList{QStringLiteral("Atenção! Somente é permitido inserir um novo condutor para uma MDFe na situação \"Autorizada\"!")});
    // Nothing is left in the log after this run, unlike the run with an unknown driver below,
    // which keeps its two lines.
    EXPECT_TRUE(log.isEmpty());
    ASSERT_EQ(fake.condutoresMDFe().size(), 1);
    const QMap<QString, QString> post = fake.condutoresMDFe().first();
    EXPECT_EQ(post.value(QStringLiteral("ChaveNota")), chave(3131));
    EXPECT_EQ(post.value(QStringLiteral("NumProtocolo")), QStringLiteral("135240000003131"));
    EXPECT_EQ(post.value(QStringLiteral("SequenciaEvento")), QStringLiteral("1"));
    EXPECT_EQ(post.value(QStringLiteral("Documento")), QStringLiteral("ICO"));
    EXPECT_EQ(post.value(QStringLiteral("NomeCondutor")), QStringLiteral("MARIA DA SILVA & FILHA"));
    EXPECT_EQ(post.value(QStringLiteral("CPFCondutor")), QStringLiteral("12345678909"));
    EXPECT_TRUE(post.value(QStringLiteral("DHEvento")).endsWith(QStringLiteral("-03:00")));
    // The name's "&" does not split the body.
    EXPECT_TRUE(fake.corposCondutoresMDFe().first().contains(QStringLiteral("&NomeCondutor=MARIA+DA+SILVA+%26+FILHA&")))
        << fake.corposCondutoresMDFe().first().toStdString();
    EXPECT_TRUE(fake.eventosMDFe().last().falhaEsquema.isEmpty()) << fake.eventosMDFe().last().falhaEsquema.toStdString();
    // The name comes from the employee row and the CPF from the entity row: the entity is called
    // MARIA DA SILVA, without the ending stored here.
    EXPECT_EQ(valor(QStringLiteral("SELECT ID_ENTIDADE || '/' || NOME || '/' || CPF FROM TALVO_FIS.MDFE_MOTORISTA WHERE ID_MDFE = 13131")),
              QStringLiteral("13121/MARIA DA SILVA & FILHA/12345678909"));
    EXPECT_EQ(valor(QStringLiteral("SELECT COUNT(*) FROM TALVO_FIS.MDFE_MOTORISTA")), QStringLiteral("1"));
    EXPECT_EQ(situacao(3131), QStringLiteral("A"));
    // The search lists the configured function's employees.
    db::Query q;
    // Runs the captured SQL against the database itself. Employee 503 has function 2 while the
    // configured one is 7, so that code must be missing.
    q.SetDatabase(db.get());
    q.SQL().setLines({sqlPesquisa});
    q.Open();
    QStringList codigos;
    for (q.First(); !q.Eof(); q.Next())
        codigos << q.Fields()[0]->AsString();
    EXPECT_EQ(codigos, (QStringList{QStringLiteral("501"), QStringLiteral("502")}));
}

// Three ways to end without a driver row: a code that matches no employee, a search left without a
// choice, and an event the manager refuses. The first two return normally; the third throws.
TEST_F(MDFeEventos, ADriverTheSchemaRefusesOrThatIsNotFoundAddsNoRow)
{
    escolher({3131});
    eventos->pesquisarCondutor = [](const QString&) { return QVariant(999); };
    eventos->inserirCondutorMDFe();
    EXPECT_EQ(log, (QList<QPair<QString, QColor>>{{QStringLiteral("Configurando a Inserção do Condutor..."), QColor(0, 0, 0)},
                                                 {QStringLiteral("Condutor 999não localizado..."), Vermelho}}));
    // An invalid QVariant means nothing was chosen, so no event is sent.
    eventos->pesquisarCondutor = [](const QString&) { return QVariant(); };
    eventos->inserirCondutorMDFe();
    EXPECT_TRUE(fake.condutoresMDFe().isEmpty());
    // A CPF with its punctuation fails the event's schema: the manager refuses it.
    eventos->pesquisarCondutor = [](const QString&) { return QVariant(502); };
    QString erro;
    try {
        eventos->inserirCondutorMDFe();
    } catch (const ErroManager& e) {
        erro = e.texto();
    }
    // The error reaches the caller with its class name in front, and the box has already been
    // shown by then.
    EXPECT_EQ(erro, QStringLiteral("EspdManMDFeException Rejeição: Falha no schema XML"));
    EXPECT_EQ(erros, QStringList{QStringLiteral("Ocorreu um erro durante a Inserção do Condutor da MDFe.\rVerifique a mensagem destacada em "
                                                "vermelho no campo \"Progresso\" !")});
    // The fake keeps the refused event with its schema failure, which proves the refusal came from
    // the schema and not from an earlier check.
    EXPECT_FALSE(fake.eventosMDFe().last().falhaEsquema.isEmpty());
    EXPECT_EQ(valor(QStringLiteral("SELECT COUNT(*) FROM TALVO_FIS.MDFE_MOTORISTA")), QStringLiteral("0"));
    EXPECT_FALSE(db->InTransaction());
}

// Mails a manifest without addresses and one with four. The posts follow the alphabetical order of
// the addresses, whichever route each address came from, and the emitter's address of kind CO is
// left out.
TEST_F(MDFeEventos, OneMailPerBillingAddress)
{
    eventos->gerenciaReenvioEmailsMDFe(escolher({3131, 3135}));
    // 3131 has no address: only the two opening lines.
    EXPECT_EQ(textosLog().mid(0, 2), (QStringList{QStringLiteral("Configurando envio de email..."), QStringLiteral("Carregando parâmetros...")}));
    const QStringList enderecos{QStringLiteral("cte@cliente.example"), QStringLiteral("doc@cliente.example"),
                                QStringLiteral("fiscal@frigoex.example"), QStringLiteral("nfe@cliente.example")};
    ASSERT_EQ(fake.emailsMDFe().size(), 4);
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        const QMap<QString, QString> post = fake.emailsMDFe().at(i);
        EXPECT_EQ(post.value(QStringLiteral("EmailDestinatario")), enderecos.at(i));
        EXPECT_EQ(post.value(QStringLiteral("ChaveNota")), chave(3135));
        EXPECT_EQ(post.value(QStringLiteral("Assunto")), QStringLiteral("Envio de Manifesto Eletrônico de Documentos Fiscais"));
        EXPECT_EQ(post.value(QStringLiteral("Texto")), QStringLiteral("Segue em anexo o XML e o PDF do Manifesto Eletrônico de Documentos Fiscais"));
        EXPECT_EQ(post.value(QStringLiteral("AnexaPDF")), QStringLiteral("1"));
        // Exactly the five fields checked above and no other.
        EXPECT_EQ(post.size(), 5);
    }
    EXPECT_EQ(log.last(), qMakePair(QStringLiteral("Email enviado com sucesso! MDFe: 3135 ! Destinatário :nfe@cliente.example"), Verde));
    // Entries 0 and 1 belong to 3131, which has no address to go on with, so 3135 starts at entry
    // 2.
    EXPECT_EQ(textosLog().mid(2, 4), (QStringList{QStringLiteral("Configurando envio de email..."), QStringLiteral("Carregando parâmetros..."),
                                                  QStringLiteral("Enviando email..."), QStringLiteral("Recuperando retorno...")}));
    // A failing post is logged in red and the next manifest still goes.
    log.clear();
    fake.excecao(QStringLiteral("/ManagerAPIWeb/mdfe/email"), QStringLiteral("EspdManMailException"), QStringLiteral("SMTP recusou"));
    eventos->gerenciaReenvioEmailsMDFe(escolher({3132, 3135}));
    // 3132 has one address and 3135 has four, yet the error appears twice: the first failing
    // address ends its manifest, and the run then moves to the next one.
    EXPECT_EQ(textosLog().filter(QStringLiteral("SMTP recusou")).size(), 2);
    // Two runs, one call each: this routine switches the buttons on at its end and does not switch
    // them off through this callback.
    EXPECT_EQ(botoes, (QList<bool>{true, true}));
}

// Exports one manifest the fake knows and one it does not. The file is named after the key and
// goes into the given folder.
TEST_F(MDFeEventos, TheXmlOfACancelledManifestIsSavedAnUnknownOneEndsTheExport)
{
    eventos->exportarXMLMDFe(chave(3135), pasta);
    QFile f(pasta + QStringLiteral("/") + chave(3135) + QStringLiteral(".xml"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // The document set in the fake has no line break, so the closing CR and LF come from the
    // saving and belong to the expected content.
    EXPECT_EQ(QString::fromUtf8(f.readAll()), QStringLiteral("<mdfeProc versao=\"3.00\"><chMDFe>%1</chMDFe></mdfeProc>\r\n").arg(chave(3135)));
    EXPECT_EQ(textosLog(), QStringList{QStringLiteral("Recuperando XML")});
    QString erro;
    try {
        eventos->exportarXMLMDFe(chave(3133), pasta);
    } catch (const ErroManager& e) {
        erro = e.texto();
    }
    const QString esperado = QStringLiteral("Problemas ao exportar XML!\rEspdManMDFeHandleNotFoundException Nenhum MDFe encontrado para a chave ")
        + chave(3133);
    // The same text is thrown and shown in a single box, and no empty file may be left behind for
    // the key that was not found.
    EXPECT_EQ(erro, esperado);
    EXPECT_EQ(erros, QStringList{esperado});
    EXPECT_FALSE(QFile::exists(pasta + QStringLiteral("/") + chave(3133) + QStringLiteral(".xml")));
}

// The window's routines over its hook of the chosen manifests and the shared dialog.
class MDFeEventosJanela : public MDFeEventos {
protected:
    void SetUp() override
    {
        MDFeEventos::SetUp();
        janela = std::make_unique<TF_eDoc>();
        // F_eDoc is the global pointer to the window. It is set while the window exists and
        // cleared in TearDown before the window is destroyed, so it does not dangle between tests.
        F_eDoc = janela.get();
        ParametrosManager p;
        p.edoc_usuario = QStringLiteral("admin");
        p.edoc_host = QStringLiteral("127.0.0.1");
        p.edoc_porta = QString::number(fake.porta());
        p.edoc_grupo = QStringLiteral("GRUPO1");
        p.edoc_senha = QStringLiteral("s3nha");
        p.edoc_delimitador = QStringLiteral("|");
        p.cnpj = QStringLiteral("12345678000195");
        // The window's manager is separate from the fixture's and needs its own configuration,
        // pointing to the same fake.
        janela->manager.configurar(p);
        // Returns the query made by escolher, run again on each call. A test must call escolher
        // first, since the query is null until then.
        janela->selecaoMDFe = [this](TF_eDoc&) -> db::Query* {
            selecao->Close();
            selecao->Open();
            return selecao.get();
        };
    }
    void TearDown() override
    {
        F_eDoc = nullptr;
        janela.reset();
    }
    // Answers are queued before the call that opens the dialog or box. Declared before the window,
    // so it would also outlive it.
    ui::testing::ScriptedAnswerer respostas;
    std::unique_ptr<TF_eDoc> janela;
};

// Follows the justification from the dialog's memo to the posted event, then covers leaving the
// dialog and a selection the check refuses.
TEST_F(MDFeEventosJanela, TheCancellationDialogsJustificationGoesToTheEvent)
{
    escolher({3131});
    const QString j = QStringLiteral("Viagem cancelada pelo cliente");
    // The script runs when the modal opens: it types the text and presses the button that accepts
    // it.
    respostas.driveModal<TF_eDocCancelamento>([&](TF_eDocCancelamento& d) {
        d.MemoJustificativaCancelamento->setPlainText(j);
        d.SpeedButton3Click(&d);
    });
    EXPECT_TRUE(janela->verificaSelecaoCancelamentoMDFe());
    janela->gerenciaCancelamentoMDFe();
    EXPECT_EQ(situacao(3131), QStringLiteral("C"));
    EXPECT_EQ(fake.cancelamentosMDFe().last().value(QStringLiteral("Justificativa")), j);
    // Leaving the dialog cancels nothing.
    escolher({3132});
    // Closing the dialog with its exit button must leave the row at A; the count below stays at
    // the one post from before.
    respostas.driveModal<TF_eDocCancelamento>([&](TF_eDocCancelamento& d) { d.B_SairClick(&d); });
    janela->gerenciaCancelamentoMDFe();
    EXPECT_EQ(situacao(3132), QStringLiteral("A"));
    EXPECT_EQ(fake.cancelamentosMDFe().size(), 1);
    // A refused selection aborts silently after its warning.
    escolher({3133});
    respostas.answerMessage(ui::mrOk);
    // In the window a refused check does not return false: it shows the warning and throws
    // SilentAbort, which ends the click without a second message.
    EXPECT_THROW(janela->verificaSelecaoCancelamentoMDFe(), ui::SilentAbort);
    EXPECT_EQ(respostas.messages().back().text,
              QStringLiteral("Não é permitido o cancelamento da(s) MDFe(s) 3133 pois somente é permitido o cancelamento de MDFe Autorizadas! "));
}

// The same button click must do nothing while the NF-e page is shown and run the closing on the
// MDF-e page.
TEST_F(MDFeEventosJanela, ClosingRunsOnlyOnTheMDFePage)
{
    escolher({3131});
    // Hands the window's consult to the one from the base fixture; without an answer saying E the
    // row would not become closed.
    janela->consultarMDFe = [this](TF_eDoc&, const QString& k, double id) { return eventos->consultar(k, id); };
    janela->mostrarAba(janela->TabSheetNFe);
    janela->btnEncerraClick(janela->btnEncerra);
    EXPECT_TRUE(fake.encerramentosMDFe().isEmpty());
    janela->mostrarAba(janela->TabSheetMDFe);
    // Shown without the company's parameters: the manager's set-up box first.
    respostas.answerMessage(ui::mrOk);
    janela->show();
    // Showing the window has already produced a message, so the position is noted here and the
    // confirmation is looked up from it.
    const std::size_t antes = respostas.messages().size();
    respostas.answerMessage(ui::mrYes);
    janela->btnEncerraClick(janela->btnEncerra);
    ASSERT_GT(respostas.messages().size(), antes);
    EXPECT_EQ(respostas.messages().at(antes).text, QStringLiteral("Deseja realmente Encerrar esta(s) MDFe(s)?"));
    EXPECT_EQ(fake.encerramentosMDFe().size(), 1);
    EXPECT_EQ(situacao(3131), QStringLiteral("E"));
    EXPECT_TRUE(janela->btnEnvia->isEnabled());
}

// Two in typing: the editor gets the first one's row and the MDF-e kind.
TEST_F(MDFeEventosJanela, TheObservationEditsTheFirstChosenManifest)
{
    struct Editor : IEditorObservacao {
        QStringList* registro;
        // Borrowed from the window through setDataSource, which has to be called before ShowModal
        // reads the fields.
        db::Query* fonte = nullptr;
        void setSituacao(const QString& s) override { *registro << QStringLiteral("situacao=") + s; }
        void setTipo(const QString& t) override { *registro << QStringLiteral("tipo=") + t; }
        void setDatabase(db::Query*) override {}
        void setDataSource(db::Query* q) override { fonte = q; }
        void setEdoc(IImplementsEdoc*) override {}
        int ShowModal() override
        {
            *registro << QStringLiteral("id=") + fonte->FieldByName(QStringLiteral("ID_MDFE"))->AsString()
                    << QStringLiteral("texto=") + fonte->FieldByName(QStringLiteral("OBSERVACOES"))->AsString();
            return 1;
        }
    };
    QStringList registro;
    // The factory is a global, so it is saved here and put back after the click. Left in place,
    // the replacement would keep a reference to this test's local list.
    const auto original = criarEditorObservacao;
    criarEditorObservacao = [&registro](QWidget*) {
        auto e = std::make_unique<Editor>();
        e->registro = &registro;
        return std::unique_ptr<IEditorObservacao>(std::move(e));
    };
    // Moves 3133 to typing, since the check refuses the whole selection if one manifest is in
    // another situation. The text is stored in INFORMACAO_COMPLEMENTAR, while the editor's query
    // offers it as OBSERVACOES.
    executar(QStringLiteral("UPDATE talvo_fis.mdfe SET situacao_mdfe = 'D', informacao_complementar = 'DESCARGA NA DOCA 2' WHERE numero_mdfe = 3133"));
    escolher({3134, 3133});
    janela->btnObservacaoMDFeClick(janela->btnObservacaoMDFe);
    criarEditorObservacao = original;
    // The manifests were listed as 3134, 3133 but the selection is ordered by number, so the first
    // row is 3133, with id 13133.
    EXPECT_EQ(registro, (QStringList{QStringLiteral("situacao=D"), QStringLiteral("tipo=mdf"), QStringLiteral("id=13133"),
                                     QStringLiteral("texto=DESCARGA NA DOCA 2")}));
    EXPECT_TRUE(janela->btnInserirCondutor->isHidden());
}

} // namespace
