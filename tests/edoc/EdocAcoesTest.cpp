// Cancellation, XML export and e-mail resend of the manager-mode window over the demo
// database and the fake document manager, which builds and checks every cancellation event.

#include "edoc/U_eDocAcoes.h"
#include "edoc/U_eDoc.h"
#include "platform/ui/testing/ScriptedAnswerer.h"
#include "database/demo/Demo.h"
#include "database/packages/Packages.h"
#include "edoc/U_eDocPlugBoleto.h"
#include "edoc/U_eDocTX2Banco.h"
#include "platform/db/Database.h"
#include "platform/db/Field.h"
#include "platform/db/Query.h"
#include "platform/oracle/Registry.h"
#include "database/packages/PackageSupport.h"
#include "platform/plsql/Block.h"
#include "platform/ui/Guard.h"
#include "tests/support/FixtureSql.h"
#include "tests/support/TestPaths.h"
#include "tests/support/fakeedoc/FakeEdocManager.h"
#include "tests/support/faketax/AuthorityRules.h"

#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextEdit>

#include <gtest/gtest.h>

#include <memory>

using namespace talvo;
using namespace talvo::edoc;
using talvo::test::DocumentoManager;
using talvo::test::RpsManager;

namespace {

// Access key of demo note 1, which is number 1001. The fake manager is primed under this key and
// the code asks with the key stored on the note, so the two must stay equal. Exported files are
// also named after it.
const QString kChave1001 = QStringLiteral("50250312345678000195550010000010011100079199");
// At 43 characters this sits between the 15 the event schema asks for and the 255 the note's
// column holds, so a test that uses it fails for some other reason than the text's length.
const QString kJustificativa = QStringLiteral("Pedido desfeito pelo cliente antes da saida");

// Gives a test its own copy of the model database, its own fake manager and an AcoesEDoc wired to
// both. The callbacks a window would supply are replaced by lambdas that append to string lists,
// so a test runs one action and then compares the lists, the rows in the database and the events
// the fake received.
class AcoesEDocTest : public ::testing::Test {
protected:
    // Path of the prepared database, held in a function static so that the suites derived from
    // this class share one model.
    static QString& modelo()
    {
        static QString caminho;
        return caminho;
    }

    // Derived suites inherit this and googletest runs it once for each suite, hence the check that
    // leaves early when an earlier suite has already built the model file.
    static void SetUpTestSuite()
    {
        // Registration comes before the early return and before the model is built, so the
        // packages are in place whichever way this function ends.
        database::registerPackages();
        plsql::install();
        if (!modelo().isEmpty() && QFile::exists(modelo()))
            return;
        // The callback runs on the model itself, so the rows added here are found in the copies
        // made later by SetUp.
        modelo() = test::buildDemoModel(QStringLiteral("edoc_acoes_modelo"), [](db::Database& banco) {
            test::runFixtureFile(banco, QStringLiteral("edoc/fixtures/nfse_nativo.sql"));
            // Note 1001's receivables: one open, one paid in part; another note's open title.
            for (const char* sql : {
                     "INSERT INTO talvo_fin.titulo_receber (sequencial_titulo_receber, codigo_empresa, numero_titulo, codigo_cliente,"
                     " sequencial_nota_saida, data_vencimento, valor, situacao) VALUES (13291, 1, '1001-1', 1, 1, TO_DATE('10/04/2025', 'DD/MM/YYYY'), 27221, 'A')",
                     "INSERT INTO talvo_fin.titulo_receber (sequencial_titulo_receber, codigo_empresa, numero_titulo, codigo_cliente,"
                     " sequencial_nota_saida, data_vencimento, valor, valor_recebido, situacao) VALUES (13292, 1, '1001-2', 1, 1, TO_DATE('10/05/2025', 'DD/MM/YYYY'), 27221, 100, 'A')",
                     "INSERT INTO talvo_fin.titulo_receber (sequencial_titulo_receber, codigo_empresa, numero_titulo, codigo_cliente,"
                     " sequencial_nota_saida, data_vencimento, valor, situacao) VALUES (13293, 1, '1002-1', 2, 2, TO_DATE('10/04/2025', 'DD/MM/YYYY'), 500, 'A')",
                     "UPDATE talvo_fis.empresa SET cidade = 'BIRIGUI' WHERE codigo_empresa = 2",
                 })
                banco.Execute(QString::fromLatin1(sql));
        });
    }

    // Builds from the bottom up: open database, configured manager, data access, flow, and then
    // the actions that refer to them. One test also calls it by hand, after TearDown, to start
    // again inside its loop.
    void SetUp() override
    {
        // A private copy lets tests cancel notes and change parameters without affecting the next
        // test.
        const QString arquivo = test::copyOfModel(modelo(), QStringLiteral("edoc_acoes"));
        db = std::make_unique<db::Database>();
        db->SetDatabaseName(QStringLiteral("Data_Base"));
        db->Params() << QStringLiteral("SERVER NAME=") + arquivo << QStringLiteral("USER NAME=TALVO");
        db->Open();
        ParametrosManager p;
        p.edoc_usuario = QStringLiteral("talvo");
        p.edoc_host = QStringLiteral("127.0.0.1");
        // Takes the port from the fake so that requests go to this test's server.
        p.edoc_porta = int(fake.porta());
        p.edoc_grupo = QStringLiteral("SERRAAZUL");
        p.edoc_senha = QStringLiteral("demo");
        p.edoc_delimitador = QStringLiteral("|");
        p.cnpj = QStringLiteral("12345678000195");
        manager.configurar(p);
        banco = std::make_unique<BancoNFeOracle>(db.get());
        fonte = std::make_unique<FonteTX2NFeBanco>(db.get());
        fluxo = std::make_unique<FluxoNFe>(manager, *banco, *fonte);
        acoes = std::make_unique<AcoesEDoc>(manager, *banco, *db);
        acoes->cnpj = QStringLiteral("12345678000195");
        acoes->grupo = QStringLiteral("SERRAAZUL");
        acoes->cidade = QStringLiteral("DOURADOS");
        // The colour becomes a prefix of the text, so one list comparison checks wording, order
        // and colour together. A success line "ok" is stored as "[verde] ok".
        acoes->exibirLog = [this](const QString& t, const QColor& c) { log << cor(c) + t; };
        acoes->avisar = [this](const QString& t) { avisos << t; };
        acoes->informar = [this](const QString& t) { informacoes << t; };
        acoes->erro = [this](const QString& t) { erros << t; };
        // Writes the two flags as digits, so a call with true and true is stored as "11".
        acoes->habilitaBotoes = [this](bool h, bool e) { botoes << QStringLiteral("%1%2").arg(int(h)).arg(int(e)); };
        // Sends the manager's reply through the real NF-e flow, so the final situation in most
        // cancellation tests comes from that flow and not from a canned answer.
        acoes->validaRetornoCancelamento = [this](const QString& r, const QString& chave, TRetornoManager& res, double id) {
            return fluxo->validaRetornoCancelamento(r, chave, res, id);
        };
        // A fixed server date keeps results independent of the day the tests run.
        acoes->dataServidor = [] { return QStringLiteral("20/12/2026"); };
        // Plays the cancellation dialog: it records the flag received, writes the answers into the
        // actions object and returns whether the user confirmed. The confirmado field and the
        // return value are kept equal.
        acoes->dialogoCancelamento = [this](const QString& notaSaida) {
            flagsDialogo << notaSaida;
            acoes->justificativa = justificativaDialogo;
            acoes->motivo = QStringLiteral("D");
            acoes->confirmado = confirmarDialogo;
            return confirmarDialogo;
        };
    }

    // Releases in the reverse order of SetUp, because the later objects were given pointers or
    // references to the earlier ones. The database goes last.
    void TearDown() override
    {
        acoes.reset();
        fluxo.reset();
        fonte.reset();
        banco.reset();
        db.reset();
    }

    // A colour that is neither the error nor the success one reads as black, so plain progress
    // lines need no constant of their own.
    static QString cor(const QColor& c)
    {
        return c == kCorErro ? QStringLiteral("[vermelho] ") : c == kCorSucesso ? QStringLiteral("[verde] ") : QStringLiteral("[preto] ");
    }

    // Returns the first column of the first row. No row gives an empty QVariant, which isNull()
    // also reports as null, so a caller that must tell an absent row from a NULL column has to
    // check separately.
    QVariant valor(const QString& sql)
    {
        db::Query q;
        q.SetDatabase(db.get());
        q.SQL().setLines({sql});
        q.Open();
        return q.IsEmpty() ? QVariant() : q.Fields()[0]->Value();
    }

    // For statements that return no rows. It uses the fixture's connection, the one the actions
    // work on.
    void executa(const QString& sql)
    {
        db::Query q;
        q.SetDatabase(db.get());
        q.SQL().setLines({sql});
        q.ExecSQL();
    }

    // Takes a snapshot of the note's row; a later UPDATE does not reach it, which is why tests
    // call this again after changing the situation. The row must exist, since the fields are read
    // without an empty check. Reception and destination order are not filled in here.
    DocumentoAcao nota(int id)
    {
        db::Query q;
        q.SetDatabase(db.get());
        // The fields below are read by position, so a change in this column order must be repeated
        // in the indexes.
        q.SQL().setLines({QStringLiteral("SELECT id_nota_fiscal, numero_documento, serie, situacao, chave_acesso, forma_emissao,"
                                         " tipo_documento, nome_dest, id_entidade_dest FROM talvo_nfe.nota_fiscal"
                                         " WHERE id_nota_fiscal = %1").arg(id)});
        q.Open();
        DocumentoAcao d;
        d.id = q.Fields()[0]->AsInteger();
        d.numero_documento = q.Fields()[1]->AsString();
        d.serie = q.Fields()[2]->AsString();
        d.situacao = q.Fields()[3]->AsString();
        d.chave_acesso = q.Fields()[4]->AsString();
        d.forma_emissao = q.Fields()[5]->AsString();
        d.tipo_documento = q.Fields()[6]->AsInteger();
        d.nome_dest = q.Fields()[7]->AsString();
        d.id_entidade_dest = q.Fields()[8]->AsInteger();
        return d;
    }

    // Reads the situation from the database, not from a snapshot. The tests work with D for a note
    // in typing, A authorised, P in processing and C cancelled.
    QString situacao(int id)
    {
        return valor(QStringLiteral("SELECT situacao FROM talvo_nfe.nota_fiscal WHERE id_nota_fiscal = %1").arg(id)).toString();
    }

    // Situation of a receivable title by its sequence number; in these tests an open title reads A
    // and a cancelled one C.
    QString situacaoTitulo(int seq)
    {
        return valor(QStringLiteral("SELECT situacao FROM talvo_fin.titulo_receber WHERE sequencial_titulo_receber = %1").arg(seq))
            .toString();
    }

    // Runs a check and tells whether it stopped silently.
    template <typename F>
    bool parou(F&& f)
    {
        // Catches the silent abort alone. Another exception, such as ErroManager, passes through
        // and fails the test instead of counting as a stop.
        try {
            f();
        } catch (const ui::SilentAbort&) {
            return true;
        }
        return false;
    }

    std::unique_ptr<db::Database> db;
    // The fake, the manager and the lists below are plain members, so they survive a TearDown and
    // SetUp called by hand. Events and log lines then pile up unless the test clears them or looks
    // at the last one.
    test::FakeEdocManager fake;
    ManagerEdoc manager;
    std::unique_ptr<BancoNFeOracle> banco;
    std::unique_ptr<FonteTX2NFeBanco> fonte;
    std::unique_ptr<FluxoNFe> fluxo;
    std::unique_ptr<AcoesEDoc> acoes;
    QStringList log, avisos, informacoes, erros, botoes, flagsDialogo;
    // Answers the scripted dialog gives. They are read when the dialog is called, so a test may
    // change them at any point before that.
    QString justificativaDialogo = kJustificativa;
    bool confirmarDialogo = true;
};

// The cut has to drop the CDATA wrapper and whatever follows the closing tag, and to yield an
// empty text when there is no complete document.
TEST(RecorteXmlCancelamento, CutsAfterTheEventOrTheOlderReply)
{
    struct Caso {
        QString retorno;
        QString esperado;
    };
    // In the first case the opening CDATA mark and the final "]]>" go and the event stays whole.
    // In the second, the older reply also loses the delimiter that follows its closing tag.
    const std::vector<Caso> casos{
        {QStringLiteral("<![CDATA[<procEventoNFe><a/></procEventoNFe>]]>"), QStringLiteral("<procEventoNFe><a/></procEventoNFe>")},
        {QStringLiteral("<![CDATA[<procCancNFe><b/></procCancNFe>\\\\linedelimiter]]>"), QStringLiteral("<procCancNFe><b/></procCancNFe>")},
        // a stub that never closes stores nothing
        {QStringLiteral("<![CDATA[<procEventoNFe><a/>"), QString()},
        {QString(), QString()},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(recortarXmlCancelamento(c.retorno).toStdString(), c.esperado.toStdString()) << c.retorno.toStdString();
}

// An address is accepted when its scheme is http or https and its host and port equal those of the
// base.
TEST(EnderecosDoManager, OnlyHttpOnTheManagersHostAndPort)
{
    const QString base = QStringLiteral("http://127.0.0.1:8080");
    struct Caso {
        QString endereco;
        bool aceito;
    };
    // Blanks and a line break around the address do not matter, and https passes although the base
    // says http. Port 9090 against 8080, another host, another scheme and a path with no host are
    // refused.
    const std::vector<Caso> casos{
        {QStringLiteral("http://127.0.0.1:8080/arquivos/1.pdf"), true},
        {QStringLiteral(" http://127.0.0.1:8080/arquivos/1.xml\r\n"), true},
        {QStringLiteral("https://127.0.0.1:8080/arquivos/1.pdf"), true},
        {QStringLiteral("http://127.0.0.1:9090/arquivos/1.pdf"), false},
        {QStringLiteral("http://10.0.0.5:8080/arquivos/1.pdf"), false},
        {QStringLiteral("file:///etc/passwd"), false},
        {QStringLiteral("ftp://127.0.0.1:8080/1.pdf"), false},
        {QStringLiteral("/arquivos/1.pdf"), false},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(enderecoDoManager(base, c.endereco), c.aceito) << c.endereco.toStdString();
    // Exported files are named after the key, so its shape matters: the full 44 digits pass, while
    // a path or the first 43 digits do not.
    EXPECT_TRUE(chaveAcessoValida(kChave1001));
    EXPECT_FALSE(chaveAcessoValida(QStringLiteral("../../etc/passwd")));
    EXPECT_FALSE(chaveAcessoValida(kChave1001.left(43)));
}

// Walks through the refusals of the selection check. A refusal consists of one warning followed by
// a silent abort, and the last part confirms that the same authorised note passes when nothing
// stands in its way.
TEST_F(AcoesEDocTest, TheCancellationCheckRefusesInOrder)
{
    DocumentoAcao autorizada = nota(1);
    DocumentoAcao digitacao = nota(2);
    // Only the copy in memory changes its emission form; the row keeps its own. That is enough
    // because the check works on the list it is given.
    DocumentoAcao scan = autorizada;
    scan.forma_emissao = QStringLiteral("3");
    struct Caso {
        std::vector<DocumentoAcao> notas;
        bool sigsif;
        bool guia;
        QString aviso;
    };
    // The first case mixes an authorised note with one in typing, and the message names 1002
    // alone. The remaining cases use an empty selection or a single authorised note, so one
    // condition at a time is put to the test.
    const std::vector<Caso> casos{
        {{autorizada, digitacao}, false, false,
         QStringLiteral("Não é permitido o cancelamento da(s) nota(s) 1002 pois somente é permitido o cancelamento de notas "
                        "fiscais Autorizadas! ")},
        {{}, false, false, QStringLiteral("Atenção! Selecione uma nota para prosseguir! ")},
        {{scan}, false, false,
         QStringLiteral("Atenção! Para prosseguir altere o modo de emissão para SCAN, pois existe NFe selecionada transmitida "
                        "em Contigência SCAN ")},
        {{autorizada}, true, false,
         QStringLiteral("Atenção! Operação não permitida, Data de Abate está fechada na Apuração do Mapa de Abate SIGSIF. "
                        "Caso seja necessário reabra a apuração.!")},
        {{autorizada}, false, true,
         QStringLiteral("Atenção! Operação não permitida, Nota(s) de Entrada de Acerto selecionada(s) possui(em) Guia(s) de "
                        "Recolhimento de ICMS vinculada(s). Deverá excluir todas as Guia Recolhimento ICMS Antes de "
                        "prosseguir com o cancelamento.")},
    };
    for (const Caso& c : casos) {
        // Warnings accumulate across the loop, and the comparison below expects exactly the one
        // from this case.
        avisos.clear();
        // Both flags are written on each round, so a condition raised by one case does not carry
        // over to the next.
        acoes->apuracaoAbateFechada = c.sigsif;
        acoes->existeGuiaRecolhimento = c.guia;
        QString flag;
        EXPECT_TRUE(parou([&] { acoes->verificaSelecaoCancelamento(c.notas, flag); })) << c.aviso.toStdString();
        EXPECT_EQ(avisos, QStringList{c.aviso});
    }
    acoes->apuracaoAbateFechada = acoes->existeGuiaRecolhimento = false;
    // With both flags down the check returns normally and fills its output with "1", the value the
    // other tests hand to gerenciaCancelamento and that reaches the dialog.
    QString flag;
    EXPECT_FALSE(parou([&] { acoes->verificaSelecaoCancelamento({autorizada}, flag); }));
    EXPECT_EQ(flag, QStringLiteral("1"));
}

// A skipped note is reported through informar, not avisar, and the check goes on. Since nothing is
// left to count, the warning about an empty selection follows.
TEST_F(AcoesEDocTest, ANoteWithADevolutionOccurrenceIsReportedAndSkipped)
{
    // The occurrence item refers to the order, not to the note, so the order number comes from the
    // outgoing note. A null here would make the INSERT meaningless, hence the assertion.
    const QVariant pedido = valor(QStringLiteral("SELECT sequencial_pedido FROM talvo_mat.nota_saida WHERE id_nota_fiscal = 1"));
    ASSERT_FALSE(pedido.isNull());
    executa(QStringLiteral("INSERT INTO talvo_ven.boletim_ocorrencia_dev_item (id_boletim_ocorrencia_dev_item, sequencial_pedido)"
                           " VALUES (13291, %1)").arg(pedido.toString()));
    fake.definir(QStringLiteral("50250312345678000195550010000010031100237570"), DocumentoManager{});
    QString flag;
    EXPECT_TRUE(parou([&] { acoes->verificaSelecaoCancelamento({nota(1)}, flag); }));
    // The number is shown padded to eight digits, 1001 as 00001001, and a carriage return splits
    // the message.
    EXPECT_EQ(informacoes, QStringList{QStringLiteral("Nota fiscal [00001001] \rcontem Ocorrencia de Devolução não podendo ser cancelada!")});
    // only the skipped note: nothing counted
    EXPECT_EQ(avisos, QStringList{QStringLiteral("Atenção! Selecione uma nota para prosseguir! ")});
    // Running the cancellation itself with the same note must also leave it authorised and send no
    // event.
    acoes->gerenciaCancelamento({nota(1)}, flag);
    EXPECT_EQ(situacao(1), QStringLiteral("A"));
    EXPECT_TRUE(fake.eventos().isEmpty());
}

// Follows a successful cancellation from end to end: dialog, event, reply, stored XML, titles and
// log.
TEST_F(AcoesEDocTest, AnAuthorisedNoteGoesThroughProcessingToCancelledWithTheEventTheManagerChecked)
{
    // The manager must know the key before the cancellation asks about it.
    fake.definir(kChave1001, DocumentoManager{});
    acoes->gerenciaCancelamento({nota(1)}, QStringLiteral("1"));

    EXPECT_EQ(flagsDialogo, QStringList{QStringLiteral("1")});
    EXPECT_EQ(situacao(1), QStringLiteral("C"));
    // The NF-e row and the outgoing note are separate records, and both have to end as cancelled.
    EXPECT_EQ(valor(QStringLiteral("SELECT situacao FROM talvo_mat.nota_saida WHERE id_nota_fiscal = 1")).toString(),
              QStringLiteral("C"));
    EXPECT_EQ(valor(QStringLiteral("SELECT justificativa_cancelamento FROM talvo_nfe.nota_fiscal WHERE id_nota_fiscal = 1")).toString(),
              kJustificativa);
    // the event the manager built from the posted fields passed the schema
    ASSERT_EQ(fake.eventos().size(), 1);
    // An empty falhaEsquema means the event passed the schema; otherwise it holds the failure
    // text, which is printed.
    EXPECT_TRUE(fake.eventos().first().falhaEsquema.isEmpty()) << fake.eventos().first().falhaEsquema.toStdString();
    EXPECT_TRUE(fake.eventos().first().xml.contains(QStringLiteral("<xJust>") + kJustificativa + QStringLiteral("</xJust>")));
    // what the manager checked is what the note keeps, cut after the event
    const QString xml = valor(QStringLiteral("SELECT xml_cancelamento FROM talvo_nfe.nota_fiscal WHERE id_nota_fiscal = 1")).toString();
    // The stored text begins at the event tag, so the wrapper around the reply is gone. The space
    // after the tag name shows that its attributes were kept.
    EXPECT_TRUE(xml.startsWith(QStringLiteral("<procEventoNFe "))) << xml.left(40).toStdString();
    EXPECT_TRUE(xml.endsWith(QStringLiteral("</procEventoNFe>"))) << xml.right(40).toStdString();
    EXPECT_TRUE(xml.contains(QStringLiteral("<xJust>") + kJustificativa + QStringLiteral("</xJust>")));
    // the open title is cancelled once, the part-paid one and another note's are left
    EXPECT_EQ(situacaoTitulo(13291), QStringLiteral("C"));
    // The fixture records 100 already received out of 27221, which keeps this title open, while
    // 13293 is spared because it belongs to outgoing note 2.
    EXPECT_EQ(situacaoTitulo(13292), QStringLiteral("A"));
    EXPECT_EQ(situacaoTitulo(13293), QStringLiteral("A"));
    // Three progress lines, then two in the success colour, the first of them empty. The
    // comparison also rules out extra or repeated lines.
    EXPECT_EQ(log, (QStringList{QStringLiteral("[preto] Configurando Cancelamento..."),
                                QStringLiteral("[preto] Carregando dados Cancelamento..."), QStringLiteral("[preto] Recebendo Retorno..."),
                                QStringLiteral("[verde] "), QStringLiteral("[verde] Evento registrado e vinculado a NF-e")}));
    EXPECT_TRUE(erros.isEmpty());
}

// Breaks the cancellation at three points: the event schema, the database reversal and the call to
// the manager. In each the note has already moved to processing and stays there, while titles and
// stored XML remain as they were.
TEST_F(AcoesEDocTest, ARefusalOrAFailureLeavesTheNoteInProcessingWithNothingReversed)
{
    // excecao says whether an ErroManager must come out of the call. An empty ultimaLinha means
    // the log is not examined for that case.
    struct Caso {
        const char* nome;
        QString justificativa;
        bool excecao;
        QStringList erros;
        QString ultimaLinha;
    };
    const QString erroCaixa = QStringLiteral("Ocorreu um erro durante o cancelamento da NFe.\rVerifique a mensagem destacada em "
                                             "vermelho no campo \"Progresso\" !");
    // "Erro digitado" has 13 characters, two short of the minimum, and this comes back as an
    // ordinary refusal in the log. The other two cases raise an exception and also show the error
    // box.
    const std::vector<Caso> casos{
        // under 15 characters: the event schema refuses it and the manager answers 215
        {"schema", QStringLiteral("Erro digitado"), false, {}, QStringLiteral("[verde] Rejeição: Falha no schema XML")},
        // 300 characters: the note's column takes 255, the reversal fails before the manager is asked
        {"longa", QString(300, u'x'), true, {erroCaixa}, QString()},
        {"manager", kJustificativa, true, {erroCaixa}, QString()},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // A fresh database copy is needed because the previous case left note 1 in processing. The
        // object created here is released by the TearDown that googletest calls at the end.
        TearDown();
        SetUp();
        erros.clear();
        log.clear();
        fake.definir(kChave1001, DocumentoManager{});
        // Armed for both exception cases. In the "longa" case the error must still name the
        // database column, which shows that the reversal failed before the manager's own error
        // could arise.
        if (c.excecao)
            fake.excecao(QStringLiteral("/ManagerAPIWeb/nfe/cancela"), QStringLiteral("EspdManException"), QStringLiteral("Serviço fora do ar"));
        justificativaDialogo = c.justificativa;
        bool lancou = false;
        try {
            acoes->gerenciaCancelamento({nota(1)}, QStringLiteral("1"));
        } catch (const ErroManager& e) {
            lancou = true;
            // The expected text depends on where the failure happened: the manager's message for
            // its own exception, the column name for the oversized justification.
            EXPECT_TRUE(e.texto().contains(std::string(c.nome) == "manager" ? QStringLiteral("Serviço fora do ar")
                                                                             : QStringLiteral("JUSTIFICATIVA_CANCELAMENTO")))
                << e.texto().toStdString();
        }
        // Checks both directions: a refusal must not throw, and a failure must not be swallowed
        // after the error box is shown.
        EXPECT_EQ(lancou, c.excecao);
        EXPECT_EQ(erros, c.erros);
        EXPECT_EQ(situacao(1), QStringLiteral("P"));
        EXPECT_EQ(valor(QStringLiteral("SELECT situacao FROM talvo_mat.nota_saida WHERE id_nota_fiscal = 1")).toString(),
                  QStringLiteral("I"));
        EXPECT_EQ(situacaoTitulo(13291), QStringLiteral("A"));
        EXPECT_TRUE(valor(QStringLiteral("SELECT xml_cancelamento FROM talvo_nfe.nota_fiscal WHERE id_nota_fiscal = 1")).isNull());
        // Whatever the outcome, the transaction must be closed, or the next operation on this
        // connection would run inside it.
        EXPECT_FALSE(db->InTransaction());
        if (!c.ultimaLinha.isEmpty()) {
            ASSERT_FALSE(log.isEmpty());
            EXPECT_EQ(log.last(), c.ultimaLinha) << log.join(u'\n').toStdString();
            // The fake is not recreated between cases, so its event list may hold earlier ones;
            // the last is the one to look at. Its failure must name xJust, the justification
            // element.
            ASSERT_FALSE(fake.eventos().isEmpty());
            EXPECT_TRUE(fake.eventos().last().falhaEsquema.contains(QStringLiteral("xJust"))) << fake.eventos().last().falhaEsquema.toStdString();
        }
    }
}

// Calls cancelarDocumentoManager directly, past the selection check, to show that it makes its own
// tests of the situation and of linked manifests. It warns and returns instead of aborting.
TEST_F(AcoesEDocTest, OnlyAnAuthorisedNoteOutsideAnActiveManifestIsCancelled)
{
    fake.definir(kChave1001, DocumentoManager{});
    // a note in processing
    executa(QStringLiteral("UPDATE talvo_nfe.nota_fiscal SET situacao = 'P' WHERE id_nota_fiscal = 1"));
    acoes->cancelarDocumentoManager(nota(1));
    EXPECT_EQ(avisos, QStringList{QStringLiteral("Atenção! Somente é permitido cancelar uma nota fiscal eletrônica na situação "
                                                 "\"Autorizada\"!")});
    EXPECT_EQ(situacao(1), QStringLiteral("P"));

    // authorised, on an authorised manifest; a closed or typing manifest does not count
    executa(QStringLiteral("UPDATE talvo_nfe.nota_fiscal SET situacao = 'A' WHERE id_nota_fiscal = 1"));
    // The closed manifest is linked first and tested alone, so the result below can come from
    // nothing else.
    executa(QStringLiteral("INSERT INTO talvo_fis.mdfe (id_mdfe, codigo_empresa, numero_mdfe, situacao_mdfe) VALUES (13291, 1, 91, 'C')"));
    executa(QStringLiteral("INSERT INTO talvo_fis.mdfe_documento (id_mdfe_documento, id_mdfe, id_nota_fiscal) VALUES (13291, 13291, 1)"));
    QString descricao;
    EXPECT_FALSE(mdfeVinculadoAtivo(*db, 0, 1, descricao));
    // The note is now on two manifests, one closed and one authorised, and the closed one must not
    // hide the other.
    executa(QStringLiteral("INSERT INTO talvo_fis.mdfe (id_mdfe, codigo_empresa, numero_mdfe, situacao_mdfe) VALUES (13292, 1, 92, 'A')"));
    executa(QStringLiteral("INSERT INTO talvo_fis.mdfe_documento (id_mdfe_documento, id_mdfe, id_nota_fiscal) VALUES (13292, 13292, 1)"));
    avisos.clear();
    acoes->cancelarDocumentoManager(nota(1));
    ASSERT_EQ(avisos.size(), 1);
    // The description of the manifest's situation stands between the quotes, so the test fixes the
    // text before and after it and leaves the description itself open.
    EXPECT_TRUE(avisos.first().startsWith(QStringLiteral("Atenção! A Nota Fiscal não poderá ser cancelada pois está ligada a um MDFe "
                                                         "que está com a situação \"")))
        << avisos.first().toStdString();
    EXPECT_TRUE(avisos.first().endsWith(QStringLiteral("\"!")));
    EXPECT_EQ(situacao(1), QStringLiteral("A"));
    EXPECT_TRUE(fake.eventos().isEmpty());
}

// A service note is cancelled through the city's service, so there is neither an NF-e event nor a
// cancellation XML to keep.
TEST_F(AcoesEDocTest, AServiceNoteIsCancelledAtTheCityWithItsOwnMessage)
{
    executa(QStringLiteral("UPDATE talvo_nfe.nota_fiscal SET situacao = 'A' WHERE id_nota_fiscal = 11301"));
    // The tab and the city are what this test changes to move the same actions object from NF-e to
    // service notes.
    acoes->aba = AbaEdoc::NFSe;
    acoes->cidade = QStringLiteral("BIRIGUI");
    // Replaces the real flow with a consult that still reports A. The note must end as C all the
    // same, and the log must carry the service note's own message instead of the text returned
    // here.
    acoes->validaRetornoCancelamento = [](const QString&, const QString&, TRetornoManager& r, double) {
        r.situacao = QStringLiteral("A"); // whatever the consult says, the city's answer decides
        return QStringLiteral("Evento registrado e vinculado a NF-e");
    };
    acoes->gerenciaCancelamento({nota(11301)}, QStringLiteral("1"));
    EXPECT_EQ(situacao(11301), QStringLiteral("C"));
    EXPECT_TRUE(valor(QStringLiteral("SELECT xml_cancelamento FROM talvo_nfe.nota_fiscal WHERE id_nota_fiscal = 11301")).isNull());
    EXPECT_EQ(log.last(), QStringLiteral("[verde] Cancelamento de NFSe feito com sucesso!"));
    EXPECT_TRUE(fake.eventos().isEmpty());
}

// Covers the selection checks for notes and CT-es, then one real export of an NF-e and one of a
// service note.
TEST_F(AcoesEDocTest, ExportRefusesNotesNotAuthorisedAndWritesEachKindsFile)
{
    // Note 1 is authorised, so the refusal names 1002 alone even though the whole selection is
    // stopped.
    EXPECT_TRUE(parou([&] { acoes->verificaSelecaoExportaXml({nota(1), nota(2)}); }));
    EXPECT_EQ(avisos, QStringList{QStringLiteral("A(s) nota(s) 1002 selecionada(s) não podem ser exportadas! Somente é permitido "
                                                 "exportar XML de notas fiscais Autorizadas ou Canceladas! ")});
    avisos.clear();
    // The check looks at the list it is given, so a CT-e built in memory is enough and needs no
    // row.
    DocumentoAcao cte;
    cte.numero_documento = QStringLiteral("77");
    cte.situacao = QStringLiteral("D");
    EXPECT_TRUE(parou([&] { acoes->verificaSelecaoExportaXMLCTe({cte}); }));
    EXPECT_EQ(avisos, QStringList{QStringLiteral("A(s) CTe(s) 77 selecionada(s) não podem ser exportadas! Somente é permitido "
                                                 "exportar XML de CTes Autorizadas ou Canceladas! ")});

    // The folder and the files in it are deleted when this object goes out of scope.
    QTemporaryDir pasta;
    fake.definir(kChave1001, DocumentoManager{});
    acoes->exportarXmlNFe(nota(1), pasta.path());
    QFile nfe(pasta.filePath(kChave1001 + QStringLiteral(".xml")));
    ASSERT_TRUE(nfe.open(QIODevice::ReadOnly));
    EXPECT_TRUE(nfe.readAll().contains(kChave1001.toUtf8()));

    // a service note: its own number and the company's city, downloaded from the manager
    acoes->aba = AbaEdoc::NFSe;
    acoes->cidade = QStringLiteral("DOURADOS");
    acoes->exportarXmlNFe(nota(11302), pasta.path());
    ASSERT_EQ(fake.exportacoesNFSe().size(), 1);
    const auto campos = fake.exportacoesNFSe().first();
    // The manager exports service notes by number range, so a single note is asked for with the
    // same number at both ends, here 16 to 16.
    EXPECT_EQ(campos.value(QStringLiteral("NInicial")), QStringLiteral("16"));
    EXPECT_EQ(campos.value(QStringLiteral("NFinal")), QStringLiteral("16"));
    EXPECT_EQ(campos.value(QStringLiteral("NomeCidade")), QStringLiteral("DOURADOS"));
    EXPECT_EQ(campos.value(QStringLiteral("DtInicial")), QStringLiteral("10/11/2026"));
    // A service note's file is named after its number, while an NF-e's is named after its access
    // key.
    QFile nfse(pasta.filePath(QStringLiteral("16.xml")));
    ASSERT_TRUE(nfse.open(QIODevice::ReadOnly));
    // Decoding from UTF-8 before comparing proves that the accented letters reached the file
    // intact.
    EXPECT_TRUE(QString::fromUtf8(nfse.readAll()).contains(QStringLiteral("<Numero>16</Numero><Servico>Abate e desossa de bovinos à façã")));
}

// The failure is shown to the user and also thrown on, so a caller exporting several notes stops
// at this one.
TEST_F(AcoesEDocTest, AnExportFailureIsShownAndStopsTheRest)
{
    QTemporaryDir pasta;
    acoes->aba = AbaEdoc::NFe;
    // a key the manager never received
    EXPECT_THROW(acoes->exportarXmlNFe(nota(3), pasta.path()), ErroManager);
    ASSERT_EQ(erros.size(), 1);
    EXPECT_TRUE(erros.first().startsWith(QStringLiteral("Problemas ao exportar XML!\r"))) << erros.first().toStdString();
    // The one button call made is the one that turns both groups on, so the window stays usable
    // after the failure.
    EXPECT_EQ(botoes, QStringList{QStringLiteral("11")});
    // A failed export must not leave an empty or partial file under the note's name.
    EXPECT_FALSE(QFile::exists(pasta.filePath(nota(3).chave_acesso + QStringLiteral(".xml"))));
}

// A download is checked twice, first by its address and then by its content, and a refusal at
// either point leaves no file behind.
TEST_F(AcoesEDocTest, ADownloadElsewhereOrNotAPdfIsRefused)
{
    QTemporaryDir pasta;
    const QString destino = pasta.filePath(QStringLiteral("x.pdf"));
    const QString base = QStringLiteral("http://127.0.0.1:%1").arg(fake.porta());
    // The last argument asks for a PDF. The same value is used below with an XML file, which is
    // then refused.
    EXPECT_NO_THROW(acoes->baixarArquivo(base + QStringLiteral("/arquivos/") + kChave1001 + QStringLiteral(".pdf"), destino, true));
    EXPECT_TRUE(QFile::exists(destino));
    struct Caso {
        QString endereco;
        QString inicio;
    };
    // The first address keeps the fake's port and changes the host alone. The second is on the
    // right server but delivers XML, so it gets past the address check and fails on content.
    const std::vector<Caso> casos{
        {QStringLiteral("http://127.0.0.2:%1/arquivos/1.pdf").arg(fake.porta()),
         QStringLiteral("Endereço recusado: o arquivo não está no servidor do Manager e-Doc (")},
        {base + QStringLiteral("/arquivos/16.xml"), QStringLiteral("O arquivo recebido não é um PDF: ")},
    };
    for (const Caso& c : casos) {
        // The successful download above left a file here. Without removing it, the check at the
        // end of the round would find that one.
        QFile::remove(destino);
        try {
            acoes->baixarArquivo(c.endereco, destino, true);
            // Reached when the call did not throw, which is itself a failure of the test.
            ADD_FAILURE() << c.endereco.toStdString();
        } catch (const ErroManager& e) {
            // The rest of the message varies with the address or the file, so its beginning is
            // compared.
            EXPECT_TRUE(e.texto().startsWith(c.inicio)) << e.texto().toStdString();
        }
        EXPECT_FALSE(QFile::exists(destino));
    }
}

// Covers resending mail for CT-e and NF-e: which addresses are used, how the manager's reply is
// shown, and the refusal of a note in typing.
TEST_F(AcoesEDocTest, MailGoesToEachBillingAddressWithoutTheOkMarks)
{
    // entity 11300 has two FA addresses and one FI; 11301 none
    acoes->reenviarEmailCTe(kChave1001, QStringLiteral("CLINICA"), QStringLiteral("123"), 11300);
    acoes->reenviarEmailCTe(kChave1001, QStringLiteral("HARAS"), QStringLiteral("124"), 11301);
    ASSERT_EQ(fake.emailsCTe().size(), 2);
    // The two billing addresses get separate messages rather than one with a joined list. The FI
    // address appears in neither, and entity 11301 adds no message.
    EXPECT_EQ(fake.emailsCTe().at(0).value(QStringLiteral("EmailDestinatario")), QStringLiteral("contas@pantanal.vet"));
    EXPECT_EQ(fake.emailsCTe().at(1).value(QStringLiteral("EmailDestinatario")), QStringLiteral("fiscal@pantanal.vet"));
    EXPECT_EQ(fake.emailsCTe().at(0).value(QStringLiteral("Assunto")),
              QStringLiteral("Envio de Conhecimento Transporte Eletrônico CT-e: 123"));
    EXPECT_EQ(fake.emailsCTe().at(0).value(QStringLiteral("AnexaPDF")), QStringLiteral("1"));
    // Setup and parameters are logged once per call, while the sending and reply lines repeat for
    // each address. An entity without an address stops after the parameters with a red line.
    EXPECT_EQ(log, (QStringList{
                       QStringLiteral("[preto] Configurando envio de email..."), QStringLiteral("[preto] Carregando parâmetros..."),
                       QStringLiteral("[preto] Enviando email..."), QStringLiteral("[preto] Recuperando retorno..."),
                       QStringLiteral("[verde] Email enviado! CTe: 123 ! Destinatário :CLINICA"),
                       QStringLiteral("[preto] Enviando email..."), QStringLiteral("[preto] Recuperando retorno..."),
                       QStringLiteral("[verde] Email enviado! CTe: 123 ! Destinatário :CLINICA"),
                       QStringLiteral("[preto] Configurando envio de email..."), QStringLiteral("[preto] Carregando parâmetros..."),
                       QStringLiteral("[vermelho] Não existe email cadastrado para destinatário: HARAS, cte :124"),
                   }));
    // every "OK," of the manager's reply goes, not only the first
    log.clear();
    // Both marks are removed, so "OK,OK,E-mail enviado" becomes "E-mail enviado" and the note and
    // recipient are added after it.
    fake.respostaEmailNFe(QStringLiteral("OK,OK,E-mail enviado"));
    acoes->reenviarEmailNFe(kChave1001, QStringLiteral("CLINICA"), QStringLiteral("17"), 11300);
    EXPECT_EQ(log, (QStringList{
                       QStringLiteral("[preto] Configurando envio de email..."), QStringLiteral("[preto] Carregando parâmetros..."),
                       QStringLiteral("[preto] Enviando email..."), QStringLiteral("[preto] Recuperando retorno..."),
                       QStringLiteral("[verde] E-mail enviado! Nota: 17 ! Destinatário :CLINICA"),
                       QStringLiteral("[preto] Enviando email..."), QStringLiteral("[preto] Recuperando retorno..."),
                       QStringLiteral("[verde] E-mail enviado! Nota: 17 ! Destinatário :CLINICA"),
                   }));
    log.clear();
    acoes->reenviarEmailNFe(kChave1001, QStringLiteral("HARAS"), QStringLiteral("17"), 11301);
    EXPECT_EQ(log.last(), QStringLiteral("[vermelho] Não  existe email cadastrado para destinatário: HARAS, nota :17"));

    EXPECT_TRUE(parou([&] { acoes->verificaSelecaoReenviarEmail({nota(2)}); }));
    EXPECT_EQ(avisos.last(), QStringLiteral("Para a(s) nota(s) 1002 selecionada(s) não é permitido envio de email! Somente é "
                                            "permitido enviar e-mail de notas fiscais Autorizadas ou Canceladas! "));
}

// The XML of a received document is read from the database, with no request to the manager.
TEST_F(AcoesEDocTest, AReceivedDocumentsXmlComesFromTheManifestStore)
{
    // QString::arg replaces every occurrence of %1, so one argument fills both the key and the
    // name.
    executa(QStringLiteral("INSERT INTO talvo_fis.mde_xmlnfe (id_mde_xmlnfe, chave, arquivo_zip_nome, arquivo_xml)"
                           " VALUES (13291, '%1', 'NFe%1', '<nfeProc/>')").arg(kChave1001));
    executa(QStringLiteral("INSERT INTO talvo_fis.mde_xmlnfe (id_mde_xmlnfe, chave, arquivo_zip_nome) VALUES (13292, '%1', 'vazio')")
                .arg(nota(3).chave_acesso));
    // The result is optional: a value carries the stored name and the XML bytes, and an empty one
    // means that nothing can be exported.
    const auto xml = acoes->xmlMDeExportado(kChave1001);
    ASSERT_TRUE(xml.has_value());
    EXPECT_EQ(xml->arquivo, QStringLiteral("NFe") + kChave1001);
    EXPECT_EQ(xml->xml, QByteArray("<nfeProc/>"));
    // stored without its XML yet: not available
    EXPECT_FALSE(acoes->xmlMDeExportado(nota(3).chave_acesso).has_value());
}

// Looks at the arguments that reach the package procedure, not at the effect of cancelling. Its
// subject is where the reception and the destination order are taken from.
TEST_F(AcoesEDocTest, TheDatabaseCancellationGetsTheDialogsAnswersOrTheNotesOrNull)
{
    // Static because the registered procedure is a lambda without captures, and such a lambda can
    // still reach a static local.
    static QList<QVariantList> chamadas;
    // Overrides the procedure in the shared registry with one that records its arguments and
    // changes nothing.
    oracle::Registry::instance().addProcedure("TALVO_NFE.PKG_NOTA_FISCAL.CANCELAR_NFE", [](oracle::CallContext&, QVariantList& a) {
        chamadas << a;
    });
    // the package is put back whatever happens here
    struct Volta {
        // Running from a destructor, this also takes effect when an ASSERT leaves the test early,
        // so later tests find the real package again.
        ~Volta() { database::registerPkgNotaFiscal(oracle::Registry::instance()); }
    } volta;
    struct Caso {
        int janelaRecepcao, notaRecepcao, janelaPedido, notaPedido;
        bool varios;
        QVariant recepcao, pedido;
    };
    // With both window values at zero, both arguments are NULL. With reception 7 and order 0 in
    // the window, the call gets 7 and 0, and the note's order 5 is ignored. In the mode for
    // several documents the note's own 9 and 5 win over the window's 7 and 3.
    const std::vector<Caso> casos{
        {0, 0, 0, 0, false, QVariant(), QVariant()},
        {7, 0, 0, 5, false, 7, 0},
        {7, 9, 3, 5, true, 9, 5},
    };
    DocumentoAcao n = nota(1);
    for (const Caso& c : casos) {
        chamadas.clear();
        acoes->id_recepcao_produto = c.janelaRecepcao;
        acoes->sequencial_pedido_destino = c.janelaPedido;
        acoes->vVariosDocumentosComLeitor = c.varios;
        n.id_recepcao_produto = c.notaRecepcao;
        n.sequencial_pedido_destino = c.notaPedido;
        // Emptied on each round so that the fallback for the justification is the path taken.
        acoes->justificativa.clear();
        acoes->cancelarNFeBanco(n, QDateTime(QDate(2026, 12, 20), QTime(9, 30)));
        ASSERT_EQ(chamadas.size(), 1);
        const QVariantList a = chamadas.first();
        // Positions in the procedure's parameter list: 0 is the note, 2 the justification, 5 the
        // reception and 6 the destination order.
        EXPECT_EQ(a.value(0).toInt(), 1);
        // a blank justification takes the note's, which demo note 1001 lacks
        EXPECT_EQ(a.value(2).toString(), QStringLiteral("Erro na Digitação da Nota Fiscal"));
        // Whether the argument is NULL is compared apart from its number, because toInt() turns a
        // NULL into 0 and would hide the difference between the first two cases.
        EXPECT_EQ(a.value(5).isNull(), c.recepcao.isNull());
        if (!c.recepcao.isNull())
            EXPECT_EQ(a.value(5).toInt(), c.recepcao.toInt());
        EXPECT_EQ(a.value(6).isNull(), c.pedido.isNull());
        if (!c.pedido.isNull())
            EXPECT_EQ(a.value(6).toInt(), c.pedido.toInt());
    }
}

// Adds the CT-e objects and three CT-es on top of the base fixture, and reuses its database, fake
// manager and lists. The CT-e callbacks write to the same lists as the NF-e ones.
class CancelamentoCTeTest : public AcoesEDocTest {
protected:
    // Builds a valid 44-digit key for a CT-e number: 30 fixed digits, the number padded to 4, 9
    // more fixed digits and the check digit.
    static QString chave(int n)
    {
        // The trailing digits are joined after arg() has run. Written straight after the marker,
        // "%1100009191" would be read by Qt as marker %11.
        const QString k = QStringLiteral("502612123456780001955700100000%1").arg(n, 4, 10, QLatin1Char('0'))
            + QStringLiteral("100009191");
        // The check digit is computed over the 43 digits before it, so changing n still gives a
        // consistent key.
        return k + QString::number(talvo::test::keyDigit(k.toStdString()));
    }
    void SetUp() override
    {
        AcoesEDocTest::SetUp();
        // This category marks a CT-e as issued outside the system. CT-e 9193 gets it in the loop
        // below, the other two get category 1.
        executa(QStringLiteral("INSERT INTO talvo_fis.categoria_cte (id_categoria_cte, descricao, documento_manual,"
                               " documento_emitido_fora_sistema) VALUES (13291, 'CTE EMITIDO FORA', 0, 1)"));
        // The three differ in one respect each: 9191 is plain, 9192 is given a received title
        // further down, and 9193 has the outside category. All start authorised and known to the
        // fake.
        for (int n : {9191, 9192, 9193}) {
            executa(QStringLiteral("INSERT INTO talvo_fis.cte (id_cte, codigo_empresa, numero_documento, serie, chave_acesso,"
                                   " situacao, fechado, id_categoria_cte, emitente_id_entidade, justificativa_cancelamento)"
                                   " VALUES (%1, 1, %1, '1', '%2', 'A', 1, %3, 1, NULL)")
                        .arg(n)
                        .arg(chave(n))
                        .arg(n == 9193 ? 13291 : 1));
            fake.definir(chave(n), DocumentoManager{});
        }
        // CT-e 9192 has a title already received
        executa(QStringLiteral("INSERT INTO talvo_fin.titulo_receber (sequencial_titulo_receber, codigo_empresa, numero_titulo,"
                               " codigo_cliente, data_vencimento, valor, valor_recebido, data_baixa, situacao)"
                               " VALUES (13294, 1, 'CTE-9192', 1, TO_DATE('10/04/2025', 'DD/MM/YYYY'), 800, 800,"
                               " TO_DATE('15/04/2025', 'DD/MM/YYYY'), 'B')"));
        // The title has no CT-e column of its own here; this link row is what ties it to CT-e
        // 9192.
        executa(QStringLiteral("INSERT INTO talvo_fis.cte_titulo_receber (id_cte_titulo_receber, sequencial_titulo_receber, id_cte)"
                               " VALUES (13291, 13294, 9192)"));
        // The receipt matches the title's 800 and its settlement date, so the two records tell the
        // same story.
        executa(QStringLiteral("INSERT INTO talvo_fin.recebimento_titulo (sequencial_recebimento_titulo, sequencial_titulo_receber, data,"
                               " valor, codigo_tipo_baixa, moeda_recebimento) VALUES (13291, 13294, TO_DATE('15/04/2025', 'DD/MM/YYYY'),"
                               " 800, 1, 1)"));
        bancoCTe = std::make_unique<BancoCTeOracle>(db.get());
        fluxoCTe = std::make_unique<FluxoCTe>(manager, *bancoCTe);
        // The flow and the cancellation have separate log callbacks. Pointing both to one list
        // keeps their lines in the order they were written.
        fluxoCTe->exibirLog = [this](const QString& t, const QColor& c) { log << cor(c) + t; };
        cte = std::make_unique<CancelamentoCTe>(manager, *fluxoCTe, *bancoCTe, *db);
        cte->grupo = QStringLiteral("SERRAAZUL");
        cte->exibirLog = [this](const QString& t, const QColor& c) { log << cor(c) + t; };
        cte->avisar = [this](const QString& t) { avisos << t; };
        cte->erro = [this](const QString& t) { erros << t; };
        cte->dialogoCancelamento = [this] {
            cte->justificativa = kJustificativa;
            cte->confirmado = true;
            return true;
        };
    }
    // The CT-e objects go first, because the base TearDown closes the database they were built on.
    void TearDown() override
    {
        cte.reset();
        fluxoCTe.reset();
        bancoCTe.reset();
        AcoesEDocTest::TearDown();
    }
    QString situacaoCTe(int id)
    {
        return valor(QStringLiteral("SELECT situacao FROM talvo_fis.cte WHERE id_cte = %1").arg(id)).toString();
    }
    std::unique_ptr<BancoCTeOracle> bancoCTe;
    std::unique_ptr<FluxoCTe> fluxoCTe;
    std::unique_ptr<CancelamentoCTe> cte;
};

// One call receives three CT-es with different outcomes, which also shows that the refusal of the
// second does not stop the third.
TEST_F(CancelamentoCTeTest, AnAcceptedEventCancelsTheCTeAReceivedTitleRefusesAnOutsideOneCommitsAtOnce)
{
    const int antes = fake.eventos().size();
    cte->gerenciaCancelamentoCTe({{9191, QStringLiteral("9191"), QStringLiteral("1"), QStringLiteral("A"), chave(9191), 1},
                                  {9192, QStringLiteral("9192"), QStringLiteral("1"), QStringLiteral("A"), chave(9192), 1},
                                  {9193, QStringLiteral("9193"), QStringLiteral("1"), QStringLiteral("A"), chave(9193), 1}});
    EXPECT_EQ(situacaoCTe(9191), QStringLiteral("C"));
    // The refusal comes before the CT-e changes situation, so it stays authorised instead of being
    // left in processing.
    EXPECT_EQ(situacaoCTe(9192), QStringLiteral("A"));
    EXPECT_EQ(avisos, QStringList{QStringLiteral("Atenção! O CTe não poderá ser cancelado pois existe titulo receber baixado. Por "
                                                 "favor cancele a baixa do Titulo se quiser continuar o Cancelamento!")});
    // issued outside the system: reversed and kept without asking the manager
    EXPECT_EQ(situacaoCTe(9193), QStringLiteral("C"));
    EXPECT_FALSE(db->InTransaction());
    // one event only, the first CT-e's, checked against the CT-e event schemas
    ASSERT_EQ(fake.eventos().size(), antes + 1);
    // Together with the count above, this proves that neither the refused CT-e nor the one issued
    // outside reached the manager.
    EXPECT_EQ(fake.eventos().last().chave, chave(9191));
    EXPECT_TRUE(fake.eventos().last().falhaEsquema.isEmpty()) << fake.eventos().last().falhaEsquema.toStdString();
    EXPECT_TRUE(erros.isEmpty());
}

// The CT-e counterpart of the schema refusal: the CT-e stays in processing, and a second attempt
// is then stopped by the selection check.
TEST_F(CancelamentoCTeTest, ARefusedEventLeavesTheCTeInProcessing)
{
    cte->dialogoCancelamento = [this] {
        cte->justificativa = QStringLiteral("curta"); // under the schema's 15 characters
        cte->confirmado = true;
        return true;
    };
    cte->gerenciaCancelamentoCTe({{9191, QStringLiteral("9191"), QStringLiteral("1"), QStringLiteral("A"), chave(9191), 1}});
    EXPECT_EQ(situacaoCTe(9191), QStringLiteral("P"));
    EXPECT_FALSE(db->InTransaction());
    ASSERT_GE(log.size(), 2);
    // Here the rejection is logged in red, while the NF-e flow logs the same text in green.
    EXPECT_EQ(log.mid(log.size() - 2), (QStringList{QStringLiteral("[verde] "), QStringLiteral("[vermelho] Rejeição: Falha no schema XML")}));

    avisos.clear();
    EXPECT_TRUE(parou([&] {
        // The row passed in says P, matching what the refusal left in the database, and the check
        // names the CT-e's number.
        cte->verificaSelecaoCancelamentoCTe({{9191, QStringLiteral("9191"), QStringLiteral("1"), QStringLiteral("P"), chave(9191), 1}});
    }));
    EXPECT_EQ(avisos, QStringList{QStringLiteral("Não é permitido o cancelamento da(s) CTe(s) 9191 pois somente é permitido o "
                                                 "cancelamento de CTe Autorizadas! ")});
}

// The window's buttons over a copy of the same database.
class JanelaAcoes : public AcoesEDocTest {
protected:
    // The window reads the manager's settings from the database, so the fake's port has to be
    // stored there before a test creates a TF_eDoc.
    void SetUp() override
    {
        AcoesEDocTest::SetUp();
        executa(QStringLiteral("UPDATE talvo_nfe.parametros SET edoc_porta = '%1' WHERE codigo_empresa = 1").arg(fake.porta()));
    }
    // Returns the progress box one text block per line. Colours are not kept, so the window tests
    // compare wording only.
    static QStringList linhasLog(const TF_eDoc& w)
    {
        QStringList r;
        for (QTextBlock b = w.RichProgresso->document()->begin(); b.isValid(); b = b.next())
            r << b.text();
        return r;
    }
};

// Takes the cancel button from the question to the log, then exports the note in its new
// situation.
TEST_F(JanelaAcoes, CancelaOnTheNFeTabAsksThenCancelsAndShowsTheCancellation)
{
    fake.definir(kChave1001, DocumentoManager{});
    ui::testing::ScriptedAnswerer respostas;
    TF_eDoc w;
    ASSERT_TRUE(w.abrirNFe(1));
    // Called by hand because the window is not shown, so no show event would run it.
    w.FormShow(&w);
    QStringList flags;
    // Takes the place of the modal dialog: notes the flag, hands the answers to the window through
    // dadosCancelamento and reports a confirmation.
    w.mostrarCancelamento = [&flags](TF_eDoc& j, const QString& notaSaida) {
        flags << notaSaida;
        j.dadosCancelamento(kJustificativa, QStringLiteral("D"), 0, 0, 0, true);
        return true;
    };
    // Must be queued before the click, since the question is asked and answered while the handler
    // runs.
    respostas.answerMessage(ui::mrYes);
    w.btnCancelaClick(w.btnCancela);
    ASSERT_EQ(respostas.messages().size(), 1u);
    EXPECT_EQ(respostas.messages().front().text, QStringLiteral("Deseja realmente Cancelar esta(s) NFe(s)?"));
    EXPECT_EQ(flags, QStringList{QStringLiteral("1")});
    EXPECT_EQ(valor(QStringLiteral("SELECT situacao FROM talvo_nfe.nota_fiscal WHERE id_nota_fiscal = 1")).toString(),
              QStringLiteral("C"));
    EXPECT_TRUE(linhasLog(w).contains(QStringLiteral("Evento registrado e vinculado a NF-e"))) << linhasLog(w).join(u'\n').toStdString();
    // isHidden() tells whether the group itself was hidden. isVisible() would be false here in any
    // case, as the window has not been shown.
    EXPECT_FALSE(w.GroupCancelamento->isHidden());
    EXPECT_TRUE(w.btnCancela->isEnabled());
    // Writes a picture into the source tree, and does so only when the environment variable is
    // set, so ordinary runs leave the tree alone.
    if (qEnvironmentVariableIsSet("TALVO_EDOC_SCREENSHOT")) {
        w.show();
        w.grab().save(QString::fromStdString(test::sourceDir()) + QStringLiteral("/docs/edoc/TF_eDoc_cancelamento.png"));
    }

    // cancelled now: the export takes it, a mail resend asks first
    QTemporaryDir pasta;
    // The export asks a question and then for a folder, so both answers are queued before the
    // click.
    respostas.answerMessage(ui::mrYes).answerFolder(pasta.path());
    w.btnExportaClick(w.btnExporta);
    EXPECT_TRUE(QFile::exists(pasta.filePath(kChave1001 + QStringLiteral(".xml"))));
    EXPECT_EQ(linhasLog(w).last(), QStringLiteral("Xml gerado com Sucesso no caminho: ") + pasta.path());
}

// Whether a note goes to the manager or to the paper cancellation is read again when the
// cancellation runs: a company that stopped using NF-e after the window opened gets the
// paper cancellation, and the manager is not asked.
TEST_F(JanelaAcoes, CancelaReadsTheCompanysNFeSettingWhenItRuns)
{
    // papel holds the numbers of the notes sent to paper cancellation, empty for none, and
    // situacao is how note 1 must end.
    struct Caso {
        int utilizaNFe;
        const char* papel;
        const char* situacao;
    };
    // The order matters because both rounds share one database. The paper round leaves note 1
    // authorised for the second; the other way round it would already be cancelled.
    for (const Caso c : {Caso{0, "1001", "A"}, Caso{1, "", "C"}}) {
        SCOPED_TRACE(c.utilizaNFe);
        fake.definir(kChave1001, DocumentoManager{});
        ui::testing::ScriptedAnswerer respostas;
        TF_eDoc w;
        ASSERT_TRUE(w.abrirNFe(1));
        w.FormShow(&w);
        // Changed after the window is open, so a value read at opening time would send the note
        // down the wrong path.
        executa(QStringLiteral("UPDATE talvo_ven.parametros SET utiliza_nfe = %1 WHERE codigo_empresa = 1").arg(c.utilizaNFe));
        // the other company's setting is not the one read
        executa(QStringLiteral("UPDATE talvo_ven.parametros SET utiliza_nfe = %1 WHERE codigo_empresa = 2").arg(1 - c.utilizaNFe));
        QStringList papel;
        // Records the number and cancels nothing, which is why the note is still authorised after
        // the paper round.
        w.cancelarNotaPapel = [&papel](TF_eDoc&, const DocumentoAcao& n) { papel << n.numero_documento; };
        w.mostrarCancelamento = [](TF_eDoc& j, const QString&) {
            j.dadosCancelamento(kJustificativa, QStringLiteral("D"), 0, 0, 0, true);
            return true;
        };
        respostas.answerMessage(ui::mrYes);
        w.btnCancelaClick(w.btnCancela);
        EXPECT_EQ(papel.join(u',').toStdString(), c.papel);
        EXPECT_EQ(valor(QStringLiteral("SELECT situacao FROM talvo_nfe.nota_fiscal WHERE id_nota_fiscal = 1")).toString().toStdString(),
                  c.situacao);
    }
}

// The three buttons share one pattern: the selection check shows a message naming the note, and
// the silent abort leaves the handler.
TEST_F(JanelaAcoes, ANoteInTypingIsRefusedByExportAndMailNamingItsNumber)
{
    ui::testing::ScriptedAnswerer respostas;
    TF_eDoc w;
    ASSERT_TRUE(w.abrirNFe(2));
    w.FormShow(&w);
    // One answer for each message box the three clicks will open, queued in advance.
    respostas.answerMessage(ui::mrOk).answerMessage(ui::mrOk).answerMessage(ui::mrOk);
    EXPECT_TRUE(parou([&] { w.btnExportaClick(w.btnExporta); }));
    EXPECT_TRUE(parou([&] { w.btnReenviaClick(w.btnReenvia); }));
    EXPECT_TRUE(parou([&] { w.btnCancelaClick(w.btnCancela); }));
    ASSERT_EQ(respostas.messages().size(), 3u);
    EXPECT_EQ(respostas.messages()[0].text, QStringLiteral("A(s) nota(s) 1002 selecionada(s) não podem ser exportadas! Somente é "
                                                          "permitido exportar XML de notas fiscais Autorizadas ou Canceladas! "));
    EXPECT_EQ(respostas.messages()[1].text, QStringLiteral("Para a(s) nota(s) 1002 selecionada(s) não é permitido envio de email! "
                                                          "Somente é permitido enviar e-mail de notas fiscais Autorizadas ou "
                                                          "Canceladas! "));
    EXPECT_EQ(respostas.messages()[2].text, QStringLiteral("Não é permitido o cancelamento da(s) nota(s) 1002 pois somente é "
                                                          "permitido o cancelamento de notas fiscais Autorizadas! "));
    // An abort in the middle of the handler must not leave the export button disabled.
    EXPECT_TRUE(w.btnExporta->isEnabled());
    EXPECT_EQ(valor(QStringLiteral("SELECT situacao FROM talvo_nfe.nota_fiscal WHERE id_nota_fiscal = 2")).toString(),
              QStringLiteral("D"));
}

} // namespace

namespace {

// The slips of a mail resend go through the window's own slip sender, as after a send.
TEST_F(JanelaAcoes, ReenviaEmailAsksForTheSlipsAndSendsThemAgain)
{
    // Replacing the row, rather than updating it, makes sure company 1 has exactly one set of
    // parameters with slip mailing turned on.
    executa(QStringLiteral("DELETE FROM talvo_fin.parametros WHERE codigo_empresa = 1"));
    executa(QStringLiteral("INSERT INTO talvo_fin.parametros (codigo_empresa, enviar_email_boleto) VALUES (1, 1)"));
    fake.definir(kChave1001, DocumentoManager{});
    ui::testing::ScriptedAnswerer respostas;
    TF_eDoc w;
    ASSERT_TRUE(w.abrirNFe(1));
    w.FormShow(&w);
    QStringList locais;
    w.boletos().homologacaoBoletos = [] { return true; };
    // Records the call instead of producing slips. The text "1 op1 - [1]" reads as company 1,
    // operation 1, not a devolution, and note 1 in the selection list.
    w.boletos().gerarBoletosLocais = [this, &locais](double empresa, int operacao, bool devolucao) {
        locais << QStringLiteral("%1 op%2 %3 [%4]")
                      .arg(empresa)
                      .arg(operacao)
                      .arg(devolucao ? "DE" : "-")
                      .arg(valor(QStringLiteral("SELECT numero FROM talvo.clausula_in WHERE chave = 9")).toString());
        return true;
    };
    // The first Yes answers the mail question, the second the one about the slips.
    respostas.answerMessage(ui::mrYes).answerMessage(ui::mrYes);
    w.btnReenviaClick(w.btnReenvia);
    ASSERT_EQ(respostas.messages().size(), 2u);
    EXPECT_EQ(respostas.messages()[1].text, QStringLiteral("Deseja reenviar o email dos boletos das nota Fiscal eletrônica?"));
    // outgoing note 1 with its two open titles, resent (operation 1)
    EXPECT_EQ(locais, QStringList{QStringLiteral("1 op1 - [1]")});
    EXPECT_EQ(linhasLog(w).mid(linhasLog(w).size() - 2),
              (QStringList{QStringLiteral("Iniciando geração e envio dos Boletos..."), QStringLiteral("Geração dos Boletos Concluída...")}));
    EXPECT_TRUE(w.btnReenvia->isEnabled());

    // answered No, nothing goes again
    locais.clear();
    // The mail question gets Yes again and the slips No, so an empty list shows that the second
    // answer alone holds them back.
    respostas.answerMessage(ui::mrYes).answerMessage(ui::mrNo);
    w.btnReenviaClick(w.btnReenvia);
    EXPECT_TRUE(locais.isEmpty());
}

// Several notes with reader items: the dialog leaves each note's reception and destination
// order on its row, and the package gets those, not the (empty) single-note fields.
TEST_F(JanelaAcoes, ListModeCancellationGivesEachNoteItsOwnReceptionAndOrder)
{
    static QList<QVariantList> chamadas;
    // The list is static and outlives the test, so it is emptied in case the test is repeated in
    // the same process.
    chamadas.clear();
    oracle::Registry::instance().addProcedure("TALVO_NFE.PKG_NOTA_FISCAL.CANCELAR_NFE", [](oracle::CallContext&, QVariantList& a) {
        chamadas << a;
    });
    struct Volta {
        // Puts the real procedure back in the shared registry on the way out, also after a failed
        // assertion.
        ~Volta() { database::registerPkgNotaFiscal(oracle::Registry::instance()); }
    } volta;
    fake.definir(kChave1001, DocumentoManager{});
    ui::testing::ScriptedAnswerer respostas;
    TF_eDoc w;
    ASSERT_TRUE(w.abrirNFe(1));
    w.FormShow(&w);
    // The dialog's single values stay at zero and the numbers go to the rows of the selection. A
    // call that took the wrong source would then carry 0 or NULL instead of 9 and 5.
    w.mostrarCancelamento = [](TF_eDoc& j, const QString&) {
        j.dadosCancelamento(kJustificativa, QStringLiteral("D"), 0, 0, 0, true);
        // This state is held outside the window object, so it is set directly and not through j.
        estadoCancelamento.vVariosDocumentosComLeitor = true;
        db::Query* s = j.Q_NFeSelecionada;
        for (s->First(); !s->Eof(); s->Next()) {
            // Edit opens the row for change and Post stores both values before the cursor moves
            // on.
            s->Edit();
            s->FieldByName(QStringLiteral("ID_RECEPCAO_PRODUTO"))->SetAsInteger(9);
            s->FieldByName(QStringLiteral("SEQUENCIAL_PEDIDO_DESTINO"))->SetAsInteger(5);
            s->Post();
        }
        return true;
    };
    respostas.answerMessage(ui::mrYes);
    w.btnCancelaClick(w.btnCancela);
    // the stand-in package leaves the note as it was, so the reply's step calls it again
    ASSERT_FALSE(chamadas.isEmpty()) << linhasLog(w).join(u'\n').toStdString();
    // Every recorded call is checked, since the later one must carry the same reception and order
    // as the first.
    for (const QVariantList& a : chamadas) {
        EXPECT_EQ(a.value(0).toInt(), 1);
        EXPECT_EQ(a.value(5), QVariant(9));
        EXPECT_EQ(a.value(6), QVariant(5));
    }
}

} // namespace

