// The native window's coupon operations against the fake manager: where they part from the
// manager window's (the text they post, when a send counts as done, the status parsers, the
// CDATA wrapper, a discard that fails after a resolve) and the flows the point of sale runs.

#include "database/demo/Demo.h"
#include "database/packages/Packages.h"
#include "edoc/native/U_eDoc_Nativo_Cupom.h"
#include "platform/db/Database.h"
#include "platform/db/Field.h"
#include "platform/db/Query.h"
#include "platform/plugin/ExportTable.h"
#include "platform/plsql/Block.h"
#include "platform/ui/Guard.h"
#include "platform/ui/testing/ScriptedAnswerer.h"
#include "tests/support/FixtureSql.h"
#include "tests/support/TestPaths.h"
#include "tests/support/fakeedoc/FakeEdocManager.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTextDocument>

#include <gtest/gtest.h>

using namespace talvo;
using namespace talvo::edoc;
using talvo::test::DocumentoManager;
using talvo::test::FakeEdocManager;

// The status texts are cut by a fixed count and not at a separator: the NFC-e parser drops 4
// characters after SCAN= and NORMAL=, the NF-e parser 13. So "(homologacao)Parado" gives
// "ologacao)Parado" in the first and "Parado" in the second, and "107|Serviço em Operação" loses
// all up to the "m".
TEST(StatusNativo, BothParsersWithTheirCounts)
{
    struct Caso {
        QString nome, retorno;
        bool nfe;
        // Given in the order environment, SCAN status, SEFAZ status and mode.
        TStatusNFCe esperado;
    };
    // Modo 7 comes in: a mode text the parser does not know leaves it.
    const std::vector<Caso> casos{
        {"NFC-e reply", "AMBIENTE=Homologacao|MODOATUAL=Normal|SCAN=[1]xOperando|NORMAL=[1]xEm operação|[Estatística]Lotes=3", false,
         {"Homologacao", "Operando", "Em operação", 0}},
        // Without "AMBIENTE=" the first 8 characters go all the same.
        {"NFC-e without AMBIENTE=", "12345678MODOATUAL=FS|SCAN=[1]xA|NORMAL=[1]xB|[Estatística]", false, {"", "A", "B", 1}},
        {"NFC-e SVCAN", "AMBIENTE=Produção;MODOATUAL=SVCAN;SCAN=(homologacao)Parado;NORMAL=(homologacao)Operando;[Estatística]", false,
         {"Produção", "ologacao)Parado", "ologacao)Operando", 7}},
        {"NF-e SVCAN", "AMBIENTE=Produção;MODOATUAL=SVCAN;SCAN=(homologacao)Parado;NORMAL=(homologacao)Operando;[Estatística]", true,
         {"Produção", "Parado", "Operando", 4}},
        {"NF-e lines", "AMBIENTE=2 - Homologação\r\nMODOATUAL=SVCRS\r\nSCAN=107|Serviço em Operação\r\nNORMAL=107|Serviço em "
                       "Operação\r\n[Estatística]",
         true, {"2 - Homologação", "m Operação", "m Operação", 5}},
        {"NF-e EPEC", "AMBIENTE=1MODOATUAL=EPECSCAN=0123456789012xNORMAL=0123456789012y[Estatística]", true, {"1", "x", "y", 4}},
    };
    // No mode text in the cases maps to 7, so a 7 coming out means the earlier value was kept.
    // That happens to SVCAN in the NFC-e parser; the NF-e parser knows it and gives 4, the same
    // number as for EPEC.
    TStatusNFCe anterior;
    anterior.Modo = 7;
    for (const Caso& c : casos) {
        const TStatusNFCe st = c.nfe ? ValidarStatusNFeParametrosNativo(c.retorno, anterior) : ValidarStatusNFCeNativo(c.retorno, anterior);
        EXPECT_EQ(st.Ambiente, c.esperado.Ambiente) << c.nome.toStdString();
        EXPECT_EQ(st.SitScan, c.esperado.SitScan) << c.nome.toStdString();
        EXPECT_EQ(st.SitSefaz, c.esperado.SitSefaz) << c.nome.toStdString();
        EXPECT_EQ(st.Modo, c.esperado.Modo) << c.nome.toStdString();
    }
}

TEST(CDATANativo, TheOpenerGoesWhereItStands)
{
    // The opener is nine characters long, and so is the prefix in the second case: cutting a fixed
    // nine from the start would lose the digits and leave the opener. The third case shows that
    // the opener is found in lower case too, and that the line delimiter mark before the closer
    // goes with it.
    const std::vector<std::pair<QString, QString>> casos{
        {QStringLiteral("<![CDATA[<nfeProc>..</nfeProc>]]>"), QStringLiteral("<nfeProc>..</nfeProc>")},
        {QStringLiteral("123456789<![CDATA[<a/>]]>"), QStringLiteral("123456789<a/>")},
        {QStringLiteral("OK|<![cdata[<a/>\\\\linedelimiter]]>"), QStringLiteral("OK|<a/>")},
        // Without the opener only the closer goes.
        {QStringLiteral("<a/>]]>"), QStringLiteral("<a/>")},
        {QStringLiteral("<nfeProc/>"), QStringLiteral("<nfeProc/>")},
        {QString(), QString()},
    };
    for (const auto& [entrada, saida] : casos)
        EXPECT_EQ(removerCDATA(entrada), saida) << entrada.toStdString();
}

namespace {

// Access keys of coupons 101 and 102. Both have a 1 at position 35, where the off-line key used in
// the send test has a 9.
const QString K101 = QStringLiteral("50261212345678000195650010000088011100088014");
const QString K102 = QStringLiteral("50261212345678000195650010000088021100088020");

// Runs the coupon operations over real HTTP against a fake manager. The port of the fake is stored
// in the terminal's parameters, the operations read it from there, and the tests then look at both
// ends: the coupon's row and tape here, the requests and lots at the fake.
class CupomNativo : public ::testing::Test {
protected:
    void SetUp() override
    {
        database::registerPackages();
        plsql::install();
        static int n = 0;
        const QString dir = QString::fromStdString(test::tempDir()) + QStringLiteral("/edoc_nativo_cupons_%1").arg(++n);
        QDir(dir).removeRecursively();
        QDir().mkpath(dir);
        banco.SetDatabaseName(QStringLiteral("PDV_Nativo_Cupons"));
        banco.Params() << QStringLiteral("SERVER NAME=") + dir + QStringLiteral("/pdv.db") << QStringLiteral("USER NAME=CAIXA");
        banco.Open();
        database::applySchema(banco.connection());
        test::runFixtureFile(banco, QStringLiteral("edoc/fixtures/cupons_nfce.sql"));
        // Has to be written before sessao() at the end, which passes the parameters on to the
        // coupon object.
        banco.Execute(QStringLiteral("UPDATE talvo_pdv.parametros SET edoc_porta = '%1'").arg(fake.porta()));
        cupons = std::make_unique<CupomNFCeNativo>(&banco);
        cupons->sessaoCompartilhada = &banco;
        cupons->lblAmbiente = QStringLiteral("Homologação");
        cupons->pastaTemporaria = pasta.path();
        // Opening and printing are replaced by functions that just report success, so a test run
        // starts no viewer and no printer.
        cupons->abrirArquivo = [](const QString&) { return true; };
        cupons->imprimirArquivo = [](const QString&) { return true; };
        sessao();
    }

    // Called again after each change to the parameters table in these tests; without it the object
    // would go on with the layout or the port it had before.
    void sessao() { cupons->setarParametrosEDocNFCe(1, TTipoConexao::tcDBE, 3, TOrigemEnvio_Log::oePDV); }

    // Gives each row as one text, its fields joined by a bar, so a test can compare several
    // columns at once. A null column shows as nothing between the bars, as in "6||", and a query
    // without rows gives an empty list.
    QStringList linhas(const QString& sql)
    {
        db::Query q;
        q.SetDatabase(&banco);
        q.SQL().setLines({sql});
        q.Open();
        QStringList r;
        for (; !q.Eof(); q.Next()) {
            QStringList campos;
            for (int i = 0; i < q.FieldCount(); ++i)
                campos << q.Fields()[i]->AsString();
            r << campos.join(u'|');
        }
        return r;
    }

    // value(0) gives an empty text when there is no such coupon, so a wrong id fails the
    // comparison and does not read past the list.
    QString situacao(double id) { return linhas(QStringLiteral("SELECT situacao FROM talvo_pdv.cupom WHERE id_cupom = %1").arg(id)).value(0); }

    // Method and path without the query, in the order the requests came.
    QStringList caminhos()
    {
        QStringList r;
        for (const auto& q : fake.servidor().requests())
            r << QString::fromStdString(q.method + " " + q.path);
        return r;
    }

    // The query is kept as it was sent, still encoded, which is what lets a test see a %26.
    QStringList consultas(const QString& caminho)
    {
        QStringList r;
        for (const auto& q : fake.servidor().requests())
            if (QString::fromStdString(q.path) == caminho)
                r << QString::fromStdString(q.query);
        return r;
    }

    static TFormaEmissao forma(qint16 codigo, const QString& descricao, const QString& motivo = QStringLiteral("Sem internet na loja"))
    {
        TFormaEmissao f;
        f.codigo = codigo;
        f.descricao = descricao;
        f.MotivoContingencia = motivo;
        return f;
    }

    // The order of the members matters: cupons is destroyed before the database whose address it
    // holds, and the fake, declared first, is still there until both are gone.
    FakeEdocManager fake;
    QTemporaryDir pasta;
    db::Database banco;
    std::unique_ptr<CupomNFCeNativo> cupons;
    // Answers the message boxes. An answer has to be queued before the call that opens the box,
    // and the texts shown are kept for checking.
    ui::testing::ScriptedAnswerer respostas;
};

} // namespace

TEST_F(CupomNativo, TheSendPostsTheNativeBodyAndCountsOnlyWhatTheManagerTook)
{
    // A terminal on NF-e layout 3.10 posts the change after "SALVAR" (the manager window
    // follows the NFC-e layout, 4.00 here, and writes none); this kit's manager takes 4.00 only.
    banco.Execute(QStringLiteral("UPDATE talvo_pdv.parametros SET versao_xml = '3.10'"));
    sessao();
    FitaDocumento fita;
    // The post goes out and the answer is still false: what counts is whether the manager took the
    // coupon, not whether the request was made.
    EXPECT_FALSE(cupons->EnviarNFCe(101, &fita, forma(1, QStringLiteral("Normal"), QString()), TTipoEnvioNFCe::teNFCE));
    EXPECT_TRUE(caminhos().contains(QStringLiteral("POST /ManagerAPIWeb/nfce/envia")));
    // The body is stored with the coupon even though the send was refused, so the text can be read
    // back from there.
    const QString tx2 = linhas(QStringLiteral("SELECT txt2 FROM talvo_pdv.cupom WHERE id_cupom = 101")).value(0);
    EXPECT_TRUE(tx2.startsWith(QStringLiteral("Formato=tx2\r\nNumLote=1\r\nINCLUIR\r\n"))) << tx2.left(60).toStdString();
    EXPECT_TRUE(tx2.endsWith(QStringLiteral("\r\nImpressora=BALCAO\r\nSALVAR\r\nValorTroco=2.60\r\n"))) << tx2.right(60).toStdString();
    // Back to 4.00, or the refusal of the layout would hide the outcomes that the cases below are
    // about.
    banco.Execute(QStringLiteral("UPDATE talvo_pdv.parametros SET versao_xml = '4.00'"));
    sessao();
    // The terminal made an off-line contingency key (9 at position 35).
    const QString chave = QStringLiteral("50261212345678000195650010000088019100088010");
    banco.Execute(QStringLiteral("UPDATE talvo_pdv.cupom SET chave_acesso = '%1' WHERE id_cupom = 101").arg(chave));

    struct Caso {
        std::string nome;
        double cupom;
        TFormaEmissao forma;
        TTipoEnvioNFCe tipo;
        QString palavra; // the manager's word for the coupon ("" keeps the fake's default)
        bool numeracaoAutomatica;
        bool esperado;
        QString situacao;
        bool postado;
    };
    // Most cases share coupon 101 and form code 9 and change one thing each: the word of the
    // manager, the numbering or the kind. The last two cases of form FSDA show that the same form
    // sends nothing for the SAT's kind and ends in P for the NFC-e.
    const std::vector<Caso> casos{
        // Registered off-line: the coupon goes back to D and the send is done.
        {"offline registered", 101, forma(9, "OFFLINE"), TTipoEnvioNFCe::teNFCE, "REGISTRADA", false, true, "D", true},
        // Rejected in a contingency form: discarded there, D, not done.
        {"offline rejected", 101, forma(9, "OFFLINE"), TTipoEnvioNFCe::teNFCE, "REJEITADA", false, false, "D", true},
        // The manager numbers the coupons itself: nothing posted, not done, even in contingency.
        {"numbering refused", 101, forma(9, "FSDA"), TTipoEnvioNFCe::teNFCE, "", true, false, "D", false},
        // The SAT's kind sends nothing through the manager.
        {"SAT kind", 101, forma(9, "FSDA"), TTipoEnvioNFCe::TeCFE, "", false, false, "D", false},
        // FS-DA pending at the manager: P, done.
        {"FSDA pending", 101, forma(9, "FSDA"), TTipoEnvioNFCe::teNFCE, "ENVIADA", false, true, "P", true},
    };
    for (const Caso& c : casos) {
        // Each round starts from D, whatever the round before left, and so a D at the end can be
        // told from a leftover P.
        banco.Execute(QStringLiteral("UPDATE talvo_pdv.cupom SET situacao = 'D' WHERE id_cupom = 101"));
        DocumentoManager d;
        // Without a word the document keeps its default values. The rejection code and text are
        // filled in along with any word, even REGISTRADA, so the outcome has to follow the word
        // and not the code.
        if (!c.palavra.isEmpty()) {
            d.situacao = c.palavra;
            d.cstat = QStringLiteral("999");
            d.motivo = QStringLiteral("Rejeicao: emitida fora do prazo");
        }
        fake.definir(chave, d);
        fake.setNumeracaoAutomatica(c.numeracaoAutomatica);
        // The requests of the round before are dropped, as the check on the post looks through the
        // whole list.
        fake.servidor().clearRequests();
        FitaDocumento f;
        EXPECT_EQ(cupons->EnviarNFCe(c.cupom, &f, c.forma, c.tipo), c.esperado) << c.nome << f.linhasComEstilo().join(u'\n').toStdString();
        EXPECT_EQ(situacao(c.cupom), c.situacao) << c.nome;
        EXPECT_EQ(caminhos().contains(QStringLiteral("POST /ManagerAPIWeb/nfce/envia")), c.postado) << c.nome;
    }
}

// Four managers are used in turn, each behaving in its own way towards a resolve. The parts are
// not independent: coupon 102 enters the stand-by part still in P, as the failed discard of the
// first part left it.
TEST_F(CupomNativo, ResolveResendAndADiscardThatFails)
{
    // The resolve fails and so does the discard: the caller learns it, the coupon stays P.
    banco.Execute(QStringLiteral("UPDATE talvo_pdv.cupom SET situacao = 'P' WHERE id_cupom IN (101, 102)"));
    DocumentoManager enviada;
    enviada.situacao = QStringLiteral("ENVIADA");
    enviada.motivo = QStringLiteral("Aguardando");
    fake.definir(K102, enviada);
    fake.excecao(QStringLiteral("/ManagerAPIWeb/nfce/resolve"), QStringLiteral("EspdManException"), QStringLiteral("Falha"));
    // Both calls are made to fail. The exception that reaches the caller is the one of the
    // discard, "Travado", and not the "Falha" of the resolve.
    fake.excecao(QStringLiteral("/ManagerAPIWeb/nfce/descarta"), QStringLiteral("EspdManException"), QStringLiteral("Travado"));
    FitaDocumento f1;
    try {
        cupons->ResolverNFCe(102, K102, &f1, TTipoEnvioNFCe::teNFCE);
        // Reached only when nothing was thrown; without it the test would pass in silence.
        ADD_FAILURE() << "no exception";
    } catch (const ErroManager& e) {
        EXPECT_EQ(e.texto(), QStringLiteral("Problemas ao descartar no Manager e-Doc! EspdManException Travado"));
    }
    EXPECT_EQ(situacao(102), QStringLiteral("P"));
    // The tape still gets its closing rule although the operation ends in an exception.
    EXPECT_EQ(f1.documento().toPlainText().split(u'\n').last(), QStringLiteral("   ----------------------------------------"));

    // Stand-by: nothing discarded, D, and a pending resend clears the off-line flag.
    FakeEdocManager espera;
    espera.definir(K102, enviada);
    espera.excecao(QStringLiteral("/ManagerAPIWeb/nfce/resolve"), QStringLiteral("EspdManNFCeStandByException"),
                   QStringLiteral("Manager em espera"));
    banco.Execute(QStringLiteral("UPDATE talvo_pdv.parametros SET edoc_porta = '%1'").arg(espera.porta()));
    // From here on the requests go to the second fake, so its list of discards holds only what the
    // stand-by part did.
    sessao();
    banco.Execute(QStringLiteral("UPDATE talvo_pdv.cupom SET resolver_contingencia_offline = 1, chave_acesso = '%1' WHERE id_cupom = 102").arg(K102));
    FitaDocumento f2;
    // The answer is false and the coupon ends in D, with exceptionStandBy set: that flag is how
    // the caller tells a manager on stand-by from another failure.
    EXPECT_FALSE(cupons->ReenviarNFCe(102, &f2, forma(1, QStringLiteral("Normal")), QStringLiteral("CAIXA"), TTipoEnvioNFCe::teNFCE, 1));
    EXPECT_TRUE(cupons->exceptionStandBy);
    EXPECT_EQ(espera.descartadas(), QStringList());
    EXPECT_EQ(linhas(QStringLiteral("SELECT situacao, resolver_contingencia_offline FROM talvo_pdv.cupom WHERE id_cupom = 102")),
              QStringList{QStringLiteral("D|0")});

    // Unknown there and P here: back to D and sent again.
    FakeEdocManager vazio;
    banco.Execute(QStringLiteral("UPDATE talvo_pdv.parametros SET edoc_porta = '%1'").arg(vazio.porta()));
    sessao();
    banco.Execute(QStringLiteral("UPDATE talvo_pdv.cupom SET situacao = 'P' WHERE id_cupom = 101"));
    FitaDocumento f3;
    EXPECT_TRUE(cupons->ReenviarNFCe(101, &f3, forma(1, QStringLiteral("Normal")), QStringLiteral("CAIXA"), TTipoEnvioNFCe::teNFCE, 0));
    EXPECT_EQ(situacao(101), QStringLiteral("A"));
    EXPECT_EQ(vazio.lotes().size(), 1);

    // No answer at all to the resolve: the coupon waits in P and nothing is discarded.
    FakeEdocManager mudo;
    mudo.definir(K102, enviada);
    // The answer is held for 20 seconds while the client gives up after 1.5, so the call ends by
    // timeout. Keep the first well above the second if either changes.
    mudo.atraso(QStringLiteral("/ManagerAPIWeb/nfce/resolve"), 20000);
    banco.Execute(QStringLiteral("UPDATE talvo_pdv.parametros SET edoc_porta = '%1'").arg(mudo.porta()));
    sessao();
    cupons->manager().tempoTotalMs = 1500;
    banco.Execute(QStringLiteral("UPDATE talvo_pdv.cupom SET situacao = 'P' WHERE id_cupom = 102"));
    FitaDocumento f4;
    // Silence is not treated like the error reply of the first part: no exception, an empty result
    // and no discard, since the manager may still be working on the coupon.
    EXPECT_EQ(cupons->ResolverNFCe(102, K102, &f4, TTipoEnvioNFCe::teNFCE), QString());
    EXPECT_EQ(situacao(102), QStringLiteral("P"));
    EXPECT_EQ(mudo.descartadas(), QStringList());
}

TEST_F(CupomNativo, KeysTravelEncodedInTheConsults)
{
    TRetornoManager r;
    // The key carries an ampersand and a second Visao. Sent bare, it would add a parameter to the
    // query and ask for another view; encoded, it stays inside the filter, with only the equals
    // sign after "chave" left as it is.
    cupons->consultarNFCeManager(QStringLiteral("123&Visao=TspdNFe"), TTipoEnvioNFCe::teNFCE, r, 101);
    const QStringList q = consultas(QStringLiteral("/ManagerAPIWeb/nfce/consulta"));
    ASSERT_EQ(q.size(), 1);
    EXPECT_TRUE(q[0].endsWith(QStringLiteral("&Visao=TspdNFCe&Filtro=chave=123%26Visao%3DTspdNFe"))) << q[0].toStdString();
    // No document has this key, so the situation comes back empty.
    EXPECT_EQ(r.situacao, QString());
}

TEST_F(CupomNativo, CancellationAndVoidingThroughTheWindow)
{
    // Both coupons start out authorised and created at 09:00. The hour matters further down, where
    // the cash is closed at 10:00 the same day.
    for (const QString& k : {K101, K102}) {
        banco.Execute(QStringLiteral("UPDATE talvo_pdv.cupom SET situacao = 'A', criacao_data = TO_DATE('18/12/2026 09:00:00', "
                                     "'DD/MM/YYYY HH24:MI:SS') WHERE chave_acesso = '%1'")
                          .arg(k));
        fake.definir(k, DocumentoManager{});
    }
    const QString justificativa = QStringLiteral("Cliente desistiu da compra & pediu o estorno");
    // The SAT's kind asks for no consult: no status, rolled back.
    FitaDocumento f1;
    cupons->CancelarNFCe(102, K102, justificativa, &f1, QStringLiteral("CAIXA"), TTipoEnvioNFCe::TeCFE);
    EXPECT_EQ(situacao(102), QStringLiteral("A"));
    // The situation alone would not show a transaction left open, which would then take in the
    // statements that follow.
    EXPECT_FALSE(banco.InTransaction());
    // Accepted: C with the protocol of the consult.
    FitaDocumento f2;
    cupons->CancelarNFCe(101, K101, justificativa, &f2, QStringLiteral("CAIXA"), TTipoEnvioNFCe::teNFCE);
    // The protocol is a 9 followed by 14 digits of the key from index 25: for K101 these are
    // 00000880111000, giving 900000880111000.
    EXPECT_EQ(linhas(QStringLiteral("SELECT situacao, cancelamento_motivo, cancelamento_user, cancelamento_protocolo "
                                    "FROM talvo_pdv.cupom WHERE id_cupom = 101")),
              QStringList{QStringLiteral("C|") + justificativa + QStringLiteral("|CAIXA|9") + K101.mid(25, 14)});
    EXPECT_TRUE(f2.linhasComEstilo().contains(QStringLiteral("      Evento Registrado e Vinculado a NFCe!|008000*")));

    // The cash of the terminal closed after the coupon: the box, the red line, silent abort.
    banco.Execute(QStringLiteral("UPDATE talvo_pdv.cupom SET situacao = 'A' WHERE id_cupom = 101"));
    banco.Execute(QStringLiteral("INSERT INTO talvo_pdv.fechamento (id_fechamento, sequencial_pdv, data_fechamento) VALUES "
                                 "(3, 3, TO_DATE('18/12/2026 10:00:00', 'DD/MM/YYYY HH24:MI:SS'))"));
    respostas.answerMessage(ui::mrOk);
    FitaDocumento f3;
    // The user has already read the reason in the box, so the exception that stops the operation
    // carries no second message.
    EXPECT_THROW(cupons->CancelarNFCe(101, K101, justificativa, &f3, QStringLiteral("CAIXA"), TTipoEnvioNFCe::teNFCE), ui::SilentAbort);
    // Checked with an assert because the next line reads the first message.
    ASSERT_EQ(respostas.messages().size(), 1u);
    EXPECT_EQ(respostas.messages()[0].text, QStringLiteral("Ocorreu um erro durante o cancelamento do Cupom! Fechamento de caixa já realizado."));
    EXPECT_TRUE(f3.linhasComEstilo().contains(QStringLiteral("      Fechamento de caixa já realizado.|0000FF*")));
    EXPECT_EQ(situacao(101), QStringLiteral("A"));

    // A homologated voiding ("|102|") is raised when asked to show it, and parsed otherwise.
    const TRetornoManager r = cupons->InutilizarNFCe(QStringLiteral("1"), QStringLiteral("8810"), QStringLiteral("8812"),
                                                     QStringLiteral("Numeração pulada pelo caixa"), false, TTipoEnvioNFCe::teNFCE);
    EXPECT_EQ(r.codigoRetorno, QStringLiteral("102"));
    try {
        cupons->InutilizarNFCe(QStringLiteral("1"), QStringLiteral("8813"), QStringLiteral("8813"), QStringLiteral("Numeração pulada pelo caixa"),
                               true, TTipoEnvioNFCe::teNFCE);
        ADD_FAILURE() << "no exception";
    } catch (const ErroManager& e) {
        EXPECT_EQ(e.texto(), QStringLiteral("Inutilização de número homologado"));
    }
}

TEST_F(CupomNativo, ManagerModesAndTheTerminalsEmissionLog)
{
    struct Caso {
        QString codigo, enviado;
    };
    // Code 5 becomes FSDA and code 9 becomes 10. Code 2 has no mode of its own, and the request
    // still goes out with an empty value.
    for (const Caso& c : std::vector<Caso>{{"1", "modo=1"}, {"5", "modo=FSDA"}, {"9", "modo=10"}, {"2", "modo="}}) {
        fake.servidor().clearRequests();
        cupons->SetarModoManagerNFCe(c.codigo);
        // Comparing the whole list also proves that each call makes exactly one request.
        EXPECT_EQ(consultas(QStringLiteral("/ManagerAPIWeb/nfce/modo")), QStringList{c.enviado}) << c.codigo.toStdString();
    }
    // One answer for each of the two mode changes below, since each ends in a message box.
    respostas.answerMessage(ui::mrOk);
    respostas.answerMessage(ui::mrOk);
    fake.servidor().clearRequests();
    cupons->AlterarModoNFeParametros(QStringLiteral("FS-DA"));
    cupons->AlterarModoNFeParametros(QStringLiteral("normal"));
    // For the NF-e the parameter is written with a capital, unlike the NFC-e one above, and
    // "FS-DA" loses its hyphen on the way while "normal" goes as it was given.
    EXPECT_EQ(consultas(QStringLiteral("/ManagerAPIWeb/nfe/modo")), (QStringList{QStringLiteral("Modo=FSDA"), QStringLiteral("Modo=normal")}));
    ASSERT_EQ(respostas.messages().size(), 2u);
    // The FS-DA message ends in a carriage return and the other does not; both are compared to the
    // last character.
    EXPECT_EQ(respostas.messages()[0].text, QStringLiteral("Modo de Emissão alterado com sucesso para Contingência FS-DA\r"));
    EXPECT_EQ(respostas.messages()[1].text, QStringLiteral("Modo de Emissão alterado com sucesso para normal"));
    EXPECT_TRUE(cupons->verificarManagerAtivoNFCe());

    // Terminals 3 and 4 on line, 5 off line, 6 inactive; the motive keeps its apostrophe.
    banco.Execute(QStringLiteral("UPDATE talvo_pdv.pdv SET ativo = 1, modo_integracao = 'ONLINE' WHERE sequencial_pdv = 3"));
    banco.Execute(QStringLiteral("INSERT INTO talvo_pdv.pdv (sequencial_pdv, codigo_empresa, ativo, modo_integracao) VALUES (4, 1, 1, 'ONLINE')"));
    banco.Execute(QStringLiteral("INSERT INTO talvo_pdv.pdv (sequencial_pdv, codigo_empresa, ativo, modo_integracao) VALUES (5, 1, 1, 'OFFLINE')"));
    banco.Execute(QStringLiteral("INSERT INTO talvo_pdv.pdv (sequencial_pdv, codigo_empresa, ativo, modo_integracao) VALUES (6, 1, 0, 'ONLINE')"));
    // The apostrophe would end a quoted SQL text early. It has to come back unchanged from both
    // tables, alone and inside the longer sentence of the log.
    const QString motivo = QStringLiteral("Queda d'água na SEFAZ");
    cupons->AtualizarTipoEmissaoPDVs(QStringLiteral("9"), TTipoConexao::tcDBE, 1, motivo,
                                     QDateTime(QDate(2026, 12, 18), QTime(10, 0)));
    // The log call is given no date, and yet its rows show 10:00, the time passed to the call
    // before it. The order of the two calls therefore matters.
    cupons->InserirLogTipoEmissao(3, 9, 77, 1, motivo, QStringLiteral("ANA"), QStringLiteral("OFFLINE"), TTipoConexao::tcDBE);
    // The new form reaches every active terminal, on line or not, so 5 changes as well. Terminal 6
    // is inactive and keeps its empty columns.
    EXPECT_EQ(linhas(QStringLiteral("SELECT sequencial_pdv, tipo_emissao, contingencia_motivo FROM talvo_pdv.pdv ORDER BY 1")),
              (QStringList{QStringLiteral("3|9|") + motivo, QStringLiteral("4|9|") + motivo, QStringLiteral("5|9|") + motivo,
                           QStringLiteral("6||")}));
    // The log is narrower than the update: besides terminal 3, which made the change, it gets a
    // row for 4 but none for 5, which is off line. The row of 4 names terminal 3 as the origin
    // ahead of the motive.
    EXPECT_EQ(linhas(QStringLiteral("SELECT sequencial_pdv, motivo, tipo_emissao, usuario, id_usuario, contingencia_forma, "
                                    "TO_CHAR(data, 'DD/MM/YYYY HH24:MI') FROM talvo_pdv.pdv_log_tipo_emissao ORDER BY 1")),
              (QStringList{QStringLiteral("3|") + motivo + QStringLiteral("|9|ANA|77|OFFLINE|18/12/2026 10:00"),
                           QStringLiteral("4|Tipo Emissão Alterado pelo PDV:  3 Motivo: ") + motivo
                               + QStringLiteral("|9|ANA|77|OFFLINE|18/12/2026 10:00")}));
}

// The coupon operations print nothing of the library's own: its export table is empty.
namespace talvo::plugin {

const ExportTable& ownExports()
{
    // Built on the first call and kept for the whole run, as the caller receives a reference to
    // it.
    static const ExportTable nenhuma({});
    return nenhuma;
}

} // namespace talvo::plugin
