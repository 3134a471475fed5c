// Cargo-insurance registration of CT-e: the provider's SOAP interface on the wire, the
// reading of its answers, which CT-e are sent at all, and what each answer stores on the
// CT-e's, the trip orders' and the MDF-e's insurance rows; against the fake insurer.

#include "database/demo/Demo.h"
#include "database/packages/Packages.h"
#include "edoc/U_AverbacaoSeguro.h"
#include "edoc/U_eDocAverbacao.h"
#include "edoc/native/U_eDoc_Nativo_CTe.h"
#include "platform/db/Database.h"
#include "platform/db/Field.h"
#include "platform/db/Query.h"
#include "platform/net/HttpLog.h"
#include "platform/plsql/Block.h"
#include "tests/support/TestPaths.h"
#include "tests/support/fakehttp/TestCertificates.h"
#include "tests/support/fakeinsurer/FakeInsurer.h"

#include <QDir>
#include <QSettings>

#include <gtest/gtest.h>

#include <memory>

using namespace talvo;
using namespace talvo::edoc;
using Resposta = talvo::test::FakeInsurer::Resposta;

namespace {

// The number is what lets a test follow a CT-e through the run: it comes back in the answer and
// ends the fake's protocol, so 101 gives 99120000101. The accented observation is there for the
// encoding test, which looks for its bytes on the wire.
QString xmlCTe(int numero)
{
    return QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?><cteProc><CTe><infCte><ide><serie>1</serie><nCT>%1</nCT>"
                          "</ide><emit><CNPJ>12345678000190</CNPJ><xNome>TRANSPORTES CERRADO LTDA</xNome></emit>"
                          "<compl><xObs>Carga refrigerada, manuseio com atenção</xObs></compl>"
                          "</infCte></CTe></cteProc>")
        .arg(numero);
}

// The event type 110111 is the text by which the tests tell a cancellation from a registration, as
// both go through the same operation.
QString xmlCancelamento(int numero)
{
    return QStringLiteral("<procEventoCTe><eventoCTe><infEvento><tpEvento>110111</tpEvento><serie>1</serie><nCT>%1</nCT>"
                          "<CNPJ>12345678000190</CNPJ></infEvento></eventoCTe></procEventoCTe>")
        .arg(numero);
}

// Each test gets a new database with ten CT-e, one for each reason to send or to leave out, and a
// fake insurer that records its calls. The tests run the registration code against both, then read
// the log, the calls and the stored rows.
class Averbacao : public ::testing::Test {
protected:
    void SetUp() override
    {
        database::registerPackages();
        plsql::install();
        // Counts the set-ups of the process, so no two tests of one run share a database; the file
        // stands beside the numbered folder, not in it.
        static int n = 0;
        const QString pasta = QString::fromStdString(test::tempDir()) + QStringLiteral("/averbacao_%1").arg(++n);
        QDir().mkpath(pasta);
        db = std::make_unique<db::Database>();
        db->SetDatabaseName(QStringLiteral("Data_Base"));
        // The user name given here is the one the runs store as usuario_averbacao and
        // usuario_cancelamento, so the expected rows below contain FATURAMENTO.
        db->Params() << QStringLiteral("SERVER NAME=") + pasta + QStringLiteral(".db") << QStringLiteral("USER NAME=FATURAMENTO");
        db->Open();
        // Schema without demo data, so the small ids below are free and counts over whole tables
        // see only this fixture's rows.
        database::applySchema(db->connection());
        // Every proxy built by the code under test takes its address from this setting. It holds
        // the base address; the service path is added by the code.
        QSettings().setValue(QStringLiteral("soap/ATMWebSvr/url"), QString::fromStdString(fake.baseUrl()));
        // insurer 1 on the service and retrying for 10 days, 2 off the service, 3 not retrying
        executa({
            QStringLiteral("INSERT INTO talvo_fis.seguradora (id_seguradora, nome, utiliza_web_service, codigo_atm, usuario_web_service, senha_web_service, bo_enviar_averbacao_pendente, numero_dia_envio) VALUES (1, 'PAMPA SEGUROS', 1, '1122334', 'cerrado.transp', 'Pw#Cerrado77', 1, 10)"),
            QStringLiteral("INSERT INTO talvo_fis.seguradora (id_seguradora, nome, utiliza_web_service, bo_enviar_averbacao_pendente, numero_dia_envio) VALUES (2, 'MANUAL SEGUROS', 0, 1, 10)"),
            QStringLiteral("INSERT INTO talvo_fis.seguradora (id_seguradora, nome, utiliza_web_service, codigo_atm, usuario_web_service, senha_web_service, bo_enviar_averbacao_pendente, numero_dia_envio) VALUES (3, 'SUL SEGUROS', 1, '55', 'sul', 'x', 0, 10)"),
        });
        // 1 authorised; 2 insured by another party; 3 a complement; 4 registration cancelled;
        // 5 at the insurer off the service; 6 cancelled and pending; 7 pending at an insurer
        // that does not retry; 8 pending but emitted too long ago; 9 pending without a
        // registration answer; 10 cancelled and already cancelled at the insurer
        struct Cte {
            // tipo goes to tipo_cte, where 1 is the complement that is not sent.
            int id, tipo;
            // State of the CT-e itself, A or C. It also decides below whether a cancellation event
            // is stored.
            const char* situacao;
            // dias is the age of the CT-e in days, compared with the insurer's 10. responsavel 4
            // is the value whose CT-e are sent; the row with 1 is insured by another party.
            int dias, responsavel, seguradora;
            // State of the registration at the insurer, separate from that of the CT-e: number 10
            // is C in both, number 6 is cancelled but still P here.
            const char* averbacao;
            // Whether an earlier registration answer is stored. Without one a cancelled CT-e has
            // nothing to cancel at the insurer, which is what separates number 9 from number 6.
            bool retorno;
        };
        // Of the cancelled rows just number 6 meets every condition for a retry. Numbers 7 to 10
        // each miss one: the insurer does not retry, 30 days exceed its 10, no answer is stored,
        // or the registration is already cancelled.
        const Cte ctes[] = {
            {1, 0, "A", 1, 4, 1, "P", false}, {2, 0, "A", 1, 1, 1, "P", false}, {3, 1, "A", 1, 4, 1, "P", false},
            {4, 0, "A", 1, 4, 1, "C", true},  {5, 0, "A", 1, 4, 2, "P", false}, {6, 0, "C", 3, 4, 1, "P", true},
            {7, 0, "C", 3, 4, 3, "P", true},  {8, 0, "C", 30, 4, 1, "P", true}, {9, 0, "C", 3, 4, 1, "P", false},
            {10, 0, "C", 3, 4, 1, "C", true},
        };
        for (const Cte& c : ctes) {
            // Document numbers are 100 plus the id, so CT-e 6 is number 106; the tests rely on
            // this when they compute the expected answer.
            executa({QStringLiteral("INSERT INTO talvo_fis.cte (id_cte, codigo_empresa, numero_documento, serie, situacao, tipo_cte, fechado, data_emissao) VALUES (%1, 1, %2, '1', '%3', %4, 1, TRUNC(SYSDATE) - %5)")
                         .arg(c.id).arg(100 + c.id).arg(QLatin1String(c.situacao)).arg(c.tipo).arg(c.dias)});
            // The XML goes in through memo parameters rather than as part of the SQL text, so its
            // quotes need no escaping.
            db::Query q;
            q.SetDatabase(db.get());
            q.SQL().setLines({QStringLiteral("UPDATE talvo_fis.cte SET arquivo_cte = :xml, xml_cancelamento = :canc WHERE id_cte = :id")});
            q.ParamByName(QStringLiteral("xml"))->SetAsMemo(xmlCTe(100 + c.id));
            // Only cancelled CT-e get an event; for the others the column receives an empty text.
            q.ParamByName(QStringLiteral("canc"))->SetAsMemo(QString::fromLatin1(c.situacao) == QLatin1String("C") ? xmlCancelamento(100 + c.id) : QString());
            q.ParamByName(QStringLiteral("id"))->SetAsFloat(c.id);
            q.ExecSQL();
            // The insurance row's id is ten times the CT-e's, which keeps the two kinds of id
            // apart: a query that mixed them up would not find the expected row. The stored answer
            // is passed with its own quotes so that NULL can go in unquoted.
            executa({QStringLiteral("INSERT INTO talvo_fis.cte_seguro (id_cte_seguro, id_cte, responsavel_seguro, id_seguradora, situacao_averbacao, xml_retorno_averbacao) VALUES (%1, %2, %3, %4, '%5', %6)")
                         .arg(c.id * 10).arg(c.id).arg(c.responsavel).arg(c.seguradora).arg(QLatin1String(c.averbacao))
                         .arg(c.retorno ? QStringLiteral("'<Response><AVERBADO/></Response>'") : QStringLiteral("NULL"))});
        }
        // CT-e 1 travels on MDF-e 50 and its trip order 90 is insured twice; CT-e 6 on MDF-e 60,
        // whose insurance lists its registration
        executa({
            QStringLiteral("INSERT INTO talvo_fis.cte_viagem_pedido (id_cte_viagem, sequencial_pedido, id_cte, id_cte_viagem_pedido) VALUES (9, 1, 1, 90)"),
            QStringLiteral("INSERT INTO talvo_fis.cte_viagem_pedido (id_cte_viagem, sequencial_pedido, id_cte, id_cte_viagem_pedido) VALUES (9, 2, 2, 91)"),
            QStringLiteral("INSERT INTO talvo_fis.cte_viagem_pedido_seguro (id_cte_viagem_pedido_seguro, id_cte_viagem_pedido, id_seguradora) VALUES (1, 90, 1)"),
            QStringLiteral("INSERT INTO talvo_fis.cte_viagem_pedido_seguro (id_cte_viagem_pedido_seguro, id_cte_viagem_pedido, id_seguradora) VALUES (2, 90, 2)"),
            QStringLiteral("INSERT INTO talvo_fis.cte_viagem_pedido_seguro (id_cte_viagem_pedido_seguro, id_cte_viagem_pedido, id_seguradora) VALUES (3, 91, 1)"),
            QStringLiteral("INSERT INTO talvo_fis.mdfe_documento (id_mdfe_documento, id_mdfe, id_cte) VALUES (1, 50, 1)"),
            QStringLiteral("INSERT INTO talvo_fis.mdfe_documento (id_mdfe_documento, id_mdfe, id_cte) VALUES (2, 60, 6)"),
            QStringLiteral("INSERT INTO talvo_fis.mdfe_seguro (id_mdfe_seguro, id_mdfe, id_seguradora) VALUES (500, 50, 1)"),
            QStringLiteral("INSERT INTO talvo_fis.mdfe_seguro (id_mdfe_seguro, id_mdfe, id_seguradora) VALUES (600, 60, 1)"),
            QStringLiteral("INSERT INTO talvo_fis.mdfe_seguro_averbacao (id_mdfe_seguro_averbacao, id_mdfe_seguro, numero_averbacao) VALUES (700, 600, '99120000106')"),
            QStringLiteral("INSERT INTO talvo_fis.mdfe_seguro_averbacao (id_mdfe_seguro_averbacao, id_mdfe_seguro, numero_averbacao) VALUES (701, 600, 'OUTRA-CARGA')"),
        });
    }
    // Removes the process-wide address so that no later test calls this fixture's stopped server.
    // Removing a key that a test has already removed does nothing.
    void TearDown() override { QSettings().remove(QStringLiteral("soap/ATMWebSvr/url")); }

    void executa(std::initializer_list<QString> sqls)
    {
        for (const QString& sql : sqls) {
            db::Query q;
            q.SetDatabase(db.get());
            q.SQL().setLines({sql});
            q.ExecSQL();
        }
    }
    // Returns one string per row with its columns joined by "|". A null column reads as empty, so
    // "2|" is row 2 without a number, while a query without rows gives an empty list.
    QStringList linhas(const QString& sql)
    {
        db::Query q;
        q.SetDatabase(db.get());
        q.SQL().setLines({sql});
        q.Open();
        QStringList r;
        for (q.First(); !q.Eof(); q.Next()) {
            QStringList campos;
            for (int i = 0; i < q.FieldCount(); ++i)
                campos << q.Fields()[i]->AsString();
            r << campos.join(u'|');
        }
        return r;
    }
    // The seven columns are state, origin, number, then user and time of the registration, then
    // user and time of the cancellation. A registration therefore ends in "||", its last two
    // columns being empty.
    QStringList seguro(int idCte)
    {
        return linhas(QStringLiteral("SELECT situacao_averbacao, origem_averbacao, numero_averbacao, usuario_averbacao,"
                                     " to_char(data_averbacao, 'dd/mm/yyyy hh24:mi:ss'), usuario_cancelamento,"
                                     " to_char(data_cancelamento, 'dd/mm/yyyy hh24:mi:ss')"
                                     " FROM talvo_fis.cte_seguro WHERE id_cte = %1 ORDER BY id_cte_seguro")
                          .arg(idCte));
    }
    // Runs the CT-e through a new AverbacaoCTe and returns what it logged, text with colour. An
    // answer that is reported adds two entries, an empty line and then the text, which is why the
    // tests look at log[1]. An exception from the run passes through and the log is lost with it.
    std::vector<std::pair<QString, QColor>> roda(std::vector<CTeSelecionado> ctes)
    {
        std::vector<std::pair<QString, QColor>> log;
        AverbacaoCTe a(db.get());
        a.exibirLog = [&log](const QString& t, const QColor& c) { log.emplace_back(t, c); };
        a.averbaCTes(ctes);
        return log;
    }

    // Running before SetUp asks for its address, and destroyed after db because it is declared
    // first.
    test::FakeInsurer fake;
    std::unique_ptr<db::Database> db;
};

// The fields repeat the row inserted for the CT-e: id, number, series and state. They have to
// agree with it, since the log line prints the number given here while the XML comes from the
// database.
const CTeSelecionado kCte1{1, QStringLiteral("101"), QStringLiteral("1"), QStringLiteral("A"), {}};
const CTeSelecionado kCte6{6, QStringLiteral("106"), QStringLiteral("1"), QStringLiteral("C"), {}};

} // namespace

TEST(AverbacaoInterface, IsRegisteredWithItsNamespaceEncodingActionAndSevenOperations)
{
    // Needs no database or server: the interface description is registered with the program and is
    // only looked up here.
    const auto* e = soap::invRegistry().entry(ATMWebSvrPortType_Info);
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->ns, "urn:ATMWebSvr");
    EXPECT_EQ(e->encoding, "ISO-8859-1");
    EXPECT_EQ(e->soapAction("averbaCTe"), "urn:ATMWebSvr#averbaCTe");
    std::vector<std::string> nomes;
    for (const auto& m : ATMWebSvrPortType_Info.methods)
        nomes.emplace_back(m.name);
    // Compares order as well as names; the checks below rely on averbaATM being the fifth method.
    EXPECT_EQ(nomes, (std::vector<std::string>{"averbaCTe", "averbaCTe20", "averbaNFe", "averbaNFe20", "averbaATM",
                                               "listaErros", "AddBackMail"}));
    // The number of parameters and the last name together catch one that was dropped, added at the
    // end or moved there from the long list.
    EXPECT_EQ(ATMWebSvrPortType_Info.methods[4].params.size(), 49u);
    EXPECT_STREQ(ATMWebSvrPortType_Info.methods[4].params.back(), "TipoDeViagem");
}

TEST(AverbacaoInterface, ReadsEachKindOfAnswer)
{
    using test::FakeInsurer;
    // Fields left empty are expected to be empty in the result, so a case also shows what an
    // answer of its kind must not fill in.
    struct Caso {
        Resposta resposta;
        TTipoRetorno tipo;
        QString protocolo, data, codigo, descricao, limite;
    };
    const Caso casos[] = {
        {Resposta::Averbado, trAverbado, QStringLiteral("P-77"), QStringLiteral("18/12/2026"), {}, {}, {}},
        {Resposta::Teste, trTeste, QStringLiteral("P-77"), QStringLiteral("18/12/2026"), {}, {}, {}},
        {Resposta::Erro, trErroAverbacao, {}, {}, QStringLiteral("702"),
         QStringLiteral("Valor da mercadoria acima do limite da apólice"), QStringLiteral("500000,00")},
        // already registered: the earlier registration's protocol, the code kept
        {Resposta::JaAverbado, trAverbado, QStringLiteral("P-77"), QStringLiteral("18/12/2026"), QStringLiteral("001"),
         QStringLiteral("Documento já averbado"), {}},
        {Resposta::SemData, trAverbado, QStringLiteral("P-77"), {}, {}, {}, {}},
    };
    for (const Caso& c : casos) {
        // The answer text is built by the fake's static function, without a server or a call, so
        // this test covers the reading alone.
        const QString texto = QString::fromStdString(FakeInsurer::retorno(c.resposta, "101", "1", "12345678000190", "P-77"));
        const TXMLAverbacao r = LeRetornoAverbacao(texto);
        SCOPED_TRACE(texto.toStdString());
        EXPECT_EQ(r.tipoRetorno, c.tipo);
        EXPECT_EQ(r.XML, texto);
        EXPECT_EQ(r.NumDoc, QStringLiteral("101"));
        EXPECT_EQ(r.SerieDoc, QStringLiteral("1"));
        EXPECT_EQ(r.FilialDoc, QStringLiteral("1"));
        EXPECT_EQ(r.CNPJEmissor, QStringLiteral("12345678000190"));
        EXPECT_EQ(r.ProtocoloAverbacao, c.protocolo);
        EXPECT_EQ(r.DataAverbacao, c.data);
        // The time is expected exactly when a date is: an answer without a date must not give half
        // a moment.
        EXPECT_EQ(r.HoraAverbacao, c.data.isEmpty() ? QString() : QStringLiteral("14:25:36"));
        EXPECT_EQ(r.CodigoErro, c.codigo);
        EXPECT_EQ(r.DescCompletaErro, c.descricao);
        EXPECT_EQ(r.Limite, c.limite);
    }
}

TEST(AverbacaoInterface, AMarkerInLowerCasePassesTheKindTestButFindsNoElement)
{
    // the kind test ignores case, the element names do not
    try {
        // Lower case gets past the first test, so the failure has to come from the missing
        // element, with its own message, rather than from an unknown kind of answer.
        LeRetornoAverbacao(QStringLiteral("<Response><averbado><NUMDOC>1</NUMDOC></averbado></Response>"));
        FAIL() << "no exception";
    } catch (const std::exception& e) {
        EXPECT_STREQ(e.what(), "Retorno da averbação sem o elemento AVERBADO.");
    }
    // Plain text with no marker at all must raise as well, so that an insurer's notice is not
    // taken for a result.
    EXPECT_THROW(LeRetornoAverbacao(QStringLiteral("Serviço em manutenção")), std::exception);
}

TEST_F(Averbacao, CallsGoOutInIso88591WithTheOperationsAction)
{
    std::unique_ptr<ATMWebSvrPortType> s = CriaServicoATM();
    // The proxy's address is the base address of the setting with the service path added to it.
    EXPECT_EQ(s->HTTPRIO().URL, QString::fromStdString(fake.baseUrl()) + QStringLiteral("/index.soap"));
    // Called directly on the proxy with made-up credentials, so neither the database rows nor the
    // rules for choosing a CT-e play a part.
    const QString resposta = s->averbaCTe(QStringLiteral("u"), QStringLiteral("p"), QStringLiteral("c"), xmlCTe(555));
    EXPECT_EQ(LeRetornoAverbacao(resposta).ProtocoloAverbacao, QStringLiteral("99120000555"));
    const auto chamadas = fake.chamadas();
    ASSERT_EQ(chamadas.size(), 1u);
    EXPECT_EQ(chamadas[0].operacao, "averbaCTe");
    EXPECT_EQ(chamadas[0].soapAction, "urn:ATMWebSvr#averbaCTe");
    EXPECT_NE(chamadas[0].contentType.find("charset=ISO-8859-1"), std::string::npos) << chamadas[0].contentType;
    // rfind with position 0 tests whether the body starts with this text. The envelope must
    // declare the same encoding as the content type, or the receiver would misread the accents.
    EXPECT_EQ(chamadas[0].corpo.rfind("<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>", 0), 0u);
    // the "ç" of the observation travels as one Latin-1 byte
    EXPECT_NE(chamadas[0].corpo.find("aten\xe7\xe3o"), std::string::npos);
}

TEST_F(Averbacao, SendsOnlyNormalCTeInsuredByTheIssuerAndNotCancelledAtTheInsurer)
{
    // operacao 0 registers and 1 cancels. Cases 2, 3 and 4 give the same kind for three different
    // reasons: another party's insurance, a complement, and a registration that is already
    // cancelled. Case 5 has its own kind, because it has an insurer, just not one on the service.
    struct Caso {
        int id, operacao;
        TTipoRetorno tipo;
        const char* xmlEnviado; // empty: nothing sent
    };
    const Caso casos[] = {
        {1, 0, trAverbado, "<nCT>101</nCT>"},
        {2, 0, trNaoPossuiSeguradora, ""},
        {3, 0, trNaoPossuiSeguradora, ""},
        {4, 0, trNaoPossuiSeguradora, ""},
        {5, 0, trNaoUtilizaWebService, ""},
        // a cancellation sends the cancellation event through the same operation
        {6, 1, trAverbado, "<tpEvento>110111</tpEvento>"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.id);
        // The fake keeps its calls across the loop, so each case compares with the count taken
        // before it instead of with 0 or 1.
        const std::size_t antes = fake.chamadas().size();
        const TXMLAverbacao r = AverbarSeguroCTe(c.operacao, c.id, db.get());
        EXPECT_EQ(r.tipoRetorno, c.tipo);
        const auto chamadas = fake.chamadas();
        // An empty expected text means that no request may go out; the checks on the last call are
        // skipped, as that call would belong to an earlier case.
        if (std::string(c.xmlEnviado).empty()) {
            EXPECT_EQ(chamadas.size(), antes);
            EXPECT_TRUE(r.XML.isEmpty());
            continue;
        }
        ASSERT_EQ(chamadas.size(), antes + 1);
        const auto& ch = chamadas.back();
        EXPECT_EQ(ch.operacao, "averbaCTe20");
        EXPECT_EQ(ch.soapAction, "urn:ATMWebSvr#averbaCTe20");
        EXPECT_EQ(ch.usuario, "cerrado.transp");
        EXPECT_EQ(ch.senha, "Pw#Cerrado77");
        // what a request log would get of the call keeps the password out
        const QString registrado = net::redactBody(QString::fromLatin1(ch.corpo), QString::fromStdString(ch.contentType));
        EXPECT_FALSE(registrado.contains(QStringLiteral("Pw#Cerrado77"))) << registrado.toStdString();
        EXPECT_TRUE(registrado.contains(QStringLiteral("cerrado.transp")));
        EXPECT_EQ(ch.codatm, "1122334");
        EXPECT_NE(ch.xml.find(c.xmlEnviado), std::string::npos) << ch.xml;
        // The answer names the document it belongs to: CT-e 6 must come back as 106.
        EXPECT_EQ(r.NumDoc, QString::number(100 + c.id));
    }
}

TEST_F(Averbacao, FailuresOfTheCallAreRaisedWithoutThePassword)
{
    // Applies to the first call below. The whole message is compared, so a password or any other
    // addition to it would fail the test.
    fake.responder({Resposta::Falha});
    try {
        AverbarSeguroCTe(0, 1, db.get());
        FAIL() << "no exception";
    } catch (const std::exception& e) {
        EXPECT_STREQ(e.what(), "Servidor de averbação indisponível");
    }
    // Without an address the call must fail before it reaches the network; the count further down
    // stays at 1, the call that got the fault.
    QSettings().remove(QStringLiteral("soap/ATMWebSvr/url"));
    try {
        AverbarSeguroCTe(0, 1, db.get());
        FAIL() << "no exception";
    } catch (const std::exception& e) {
        EXPECT_STREQ(e.what(), "Endereço do serviço de averbação não configurado (soap/ATMWebSvr/url).");
    }
    EXPECT_EQ(fake.chamadas().size(), 1u);
    // a WSDL-located proxy names the description, service and port
    const std::unique_ptr<ATMWebSvrPortType> s = CriaServicoATM(true, QStringLiteral("https://seguro.exemplo/index.soap?wsdl"));
    // Only the fields of the proxy are read. No call is made, so the address needs no server
    // behind it.
    EXPECT_EQ(s->WSDLLocation, QStringLiteral("https://seguro.exemplo/index.soap?wsdl"));
    EXPECT_EQ(s->Service, QStringLiteral("ATMWebSvr"));
    EXPECT_EQ(s->Port, QStringLiteral("ATMWebSvrPort"));
}

TEST_F(Averbacao, AnInsurerWhoseCertificateDoesNotChainIsRefused)
{
    // The server's certificate is signed by a generated authority that the client does not know
    // until its file is named in the settings.
    const test::TestCertificates certs = test::TestCertificates::generate(test::tempDir() + "/averbacao-certs");
    test::FakeInsurer tls(test::FakeTlsOptions{certs.serverCert, certs.serverKey, {}, false});
    // Points the setting at the second, encrypted server; the fixture's own fake takes no part in
    // this test.
    QSettings().setValue(QStringLiteral("soap/ATMWebSvr/url"), QString::fromStdString(tls.baseUrl()));
    EXPECT_THROW(AverbarSeguroCTe(0, 1, db.get()), soap::SoapTransportError);
    // The connection is refused during the handshake, so neither the XML nor the password has been
    // sent.
    EXPECT_TRUE(tls.chamadas().empty());
    // trusted, it goes through
    QSettings().setValue(QStringLiteral("net/tls/caFile"), QString::fromStdString(certs.caCert));
    EXPECT_EQ(AverbarSeguroCTe(0, 1, db.get()).tipoRetorno, trAverbado);
    // TearDown removes just the address, so this setting has to be undone here; otherwise later
    // tests in the process would go on accepting the test authority.
    QSettings().remove(QStringLiteral("net/tls/caFile"));
    EXPECT_EQ(tls.chamadas().size(), 1u);
}

TEST_F(Averbacao, ARegistrationStoresItsProtocolOnTheCTeTheTripOrderAndTheMDFe)
{
    const auto log = roda({kCte1});
    ASSERT_EQ(log.size(), 2u);
    EXPECT_EQ(log[0].first, QString());
    EXPECT_EQ(log[1].first, QStringLiteral("Averbação Seguro. CTe 101 Averbado com Sucesso! Protocolo Averbação: 99120000101"));
    EXPECT_EQ(log[1].second, kCorSucesso);
    // Registration state A and origin A, the protocol, the database user and the date from the
    // answer. The two cancellation columns stay empty.
    EXPECT_EQ(seguro(1), QStringList{QStringLiteral("A|A|99120000101|FATURAMENTO|18/12/2026 14:25:36||")});
    EXPECT_EQ(linhas(QStringLiteral("SELECT count(*) FROM talvo_fis.cte_seguro WHERE id_cte = 1 AND xml_retorno_averbacao LIKE '%<AVERBADO>%'")),
              QStringList{QStringLiteral("1")});
    // only the trip order's insurance by the CT-e's own insurer
    EXPECT_EQ(linhas(QStringLiteral("SELECT id_cte_viagem_pedido_seguro, numero_averbacao FROM talvo_fis.cte_viagem_pedido_seguro ORDER BY 1")),
              (QStringList{QStringLiteral("1|99120000101"), QStringLiteral("2|"), QStringLiteral("3|")}));
    // The set-up lists no number for insurance 500, so the row found here was inserted by the run.
    // It is reached through MDF-e 50, on which CT-e 1 travels.
    const QString mdfe = QStringLiteral("SELECT id_mdfe_seguro, numero_averbacao FROM talvo_fis.mdfe_seguro_averbacao WHERE id_mdfe_seguro = 500");
    EXPECT_EQ(linhas(mdfe), QStringList{QStringLiteral("500|99120000101")});
    // registered again: the MDF-e already lists the number
    roda({kCte1});
    // One row after the second run as well: a number already on the MDF-e must not be inserted
    // again.
    EXPECT_EQ(linhas(mdfe), QStringList{QStringLiteral("500|99120000101")});
}

TEST_F(Averbacao, EachAnswerIsStoredAsItsKindSays)
{
    struct Caso {
        Resposta resposta;
        // The cases share one row and their order matters. The refusal follows an accepted answer
        // and is expected to turn A into P while number, user and date of the earlier registration
        // stay. Run first, it would leave those columns empty.
        QString seguro;       // the CT-e's row after the run
        QString linha;        // the log's text line
        QColor cor;
    };
    const Caso casos[] = {
        {Resposta::Teste, QStringLiteral("A|A|99120000101|FATURAMENTO|18/12/2026 14:25:36||"),
         QStringLiteral("Averbação Seguro. CTe 101 Averbado com Sucesso! Protocolo Averbação: 99120000101"), kCorSucesso},
        {Resposta::Erro, QStringLiteral("P|A|99120000101|FATURAMENTO|18/12/2026 14:25:36||"),
         QStringLiteral("Averbação Seguro. CTe 101. Erro: 702 | Valor da mercadoria acima do limite da apólice"), kCorErro},
    };
    for (const Caso& c : casos) {
        fake.responder({c.resposta});
        const auto log = roda({kCte1});
        ASSERT_EQ(log.size(), 2u);
        EXPECT_EQ(log[0].first, QString());
        // The empty line carries the colour of the text that follows it.
        EXPECT_EQ(log[0].second, c.cor);
        EXPECT_EQ(log[1].first, c.linha);
        EXPECT_EQ(log[1].second, c.cor);
        EXPECT_EQ(seguro(1), QStringList{c.seguro});
    }
    // already registered: logged in red, nothing stored
    executa({QStringLiteral("UPDATE talvo_fis.cte_seguro SET situacao_averbacao = 'P', numero_averbacao = NULL, origem_averbacao = NULL, usuario_averbacao = NULL, data_averbacao = NULL WHERE id_cte = 1")});
    const QString mdfe = QStringLiteral("SELECT numero_averbacao FROM talvo_fis.mdfe_seguro_averbacao WHERE id_mdfe_seguro = 500");
    // Insurance 500 already lists the number from the first case, so the list is compared with its
    // own earlier state and not with an empty one.
    const QStringList mdfeAntes = linhas(mdfe);
    const QString antes = seguro(1).join(u';');
    // This answer reads as trAverbado but also carries code 001. This run goes by the code and
    // reports an error, while the native run further down stores the same answer as a
    // registration.
    fake.responder({Resposta::JaAverbado});
    const auto log = roda({kCte1});
    ASSERT_EQ(log.size(), 2u);
    EXPECT_EQ(log[1].first, QStringLiteral("Averbação Seguro. CTe 101. Erro: 001 | Documento já averbado"));
    EXPECT_EQ(log[1].second, kCorErro);
    EXPECT_EQ(seguro(1).join(u';'), antes);
    EXPECT_EQ(linhas(mdfe), mdfeAntes);
    // off the service and without insurer data: no line at all
    EXPECT_TRUE(roda({{5, QStringLiteral("105"), QStringLiteral("1"), QStringLiteral("A"), {}},
                      {2, QStringLiteral("102"), QStringLiteral("1"), QStringLiteral("A"), {}}})
                    .empty());
}

TEST_F(Averbacao, AnAnswerWithoutADateStoresTheServersTime)
{
    // The answer carries a protocol but no date, and data_averbacao must still be filled.
    fake.responder({Resposta::SemData});
    roda({kCte1});
    // Date differences count in days, so 1/24 allows one hour either way; the exact moment can't
    // be predicted. A null or distant date gives an empty column instead of "agora".
    EXPECT_EQ(linhas(QStringLiteral("SELECT situacao_averbacao, numero_averbacao, CASE WHEN ABS(data_averbacao - SYSDATE) < 1/24 THEN 'agora' END"
                                    " FROM talvo_fis.cte_seguro WHERE id_cte = 1")),
              QStringList{QStringLiteral("A|99120000101|agora")});
}

TEST_F(Averbacao, ACancellationStoresCAndRemovesTheNumberFromTheMDFe)
{
    const auto log = roda({kCte6});
    ASSERT_EQ(log.size(), 2u);
    EXPECT_EQ(log[1].first,
              QStringLiteral("Averbação Seguro. CTe 106 Cancelamento Averbação com Sucesso! Protocolo Averbação: 99120000106"));
    // Number and date go with the cancellation columns, while the registration's user and date
    // stay as empty as the set-up left them.
    EXPECT_EQ(seguro(6), QStringList{QStringLiteral("C||99120000106|||FATURAMENTO|18/12/2026 14:25:36")});
    EXPECT_EQ(linhas(QStringLiteral("SELECT count(*) FROM talvo_fis.cte_seguro WHERE id_cte = 6 AND xml_retorno_cancelamento LIKE '%<AVERBADO>%'")),
              QStringList{QStringLiteral("1")});
    // Row 700 held 99120000106, the protocol that the cancellation of CT-e 106 returns, and is
    // gone. Row 701 belongs to the same insurance but has another number, so the removal must go
    // by number and not by insurance.
    EXPECT_EQ(linhas(QStringLiteral("SELECT id_mdfe_seguro_averbacao FROM talvo_fis.mdfe_seguro_averbacao ORDER BY 1")),
              QStringList{QStringLiteral("701")});
    // a refused cancellation leaves it pending
    executa({QStringLiteral("UPDATE talvo_fis.cte_seguro SET situacao_averbacao = 'A' WHERE id_cte = 6")});
    fake.responder({Resposta::Erro});
    roda({kCte6});
    EXPECT_EQ(linhas(QStringLiteral("SELECT situacao_averbacao FROM talvo_fis.cte_seguro WHERE id_cte = 6")), QStringList{QStringLiteral("P")});
}

TEST_F(Averbacao, PendingCancellationsAreRetriedWithinTheInsurersDays)
{
    AverbacaoCTe a(db.get());
    const std::vector<double> pendentes = a.ctesPendentesAverbacao();
    // Just CT-e 6. Numbers 1, 2, 3 and 5 are also P but not cancelled, and 7 to 10 each miss one
    // condition for the retry. The ids are doubles because the code handles them as floating-point
    // fields.
    EXPECT_EQ(pendentes, (std::vector<double>{6}));
}

TEST_F(Averbacao, AFaultStopsTheRunAndReachesTheCaller)
{
    fake.responder({Resposta::Falha});
    AverbacaoCTe a(db.get());
    // The fault answers CT-e 1, the first of the two, and leaves averbaCTes as a SoapFault; the
    // native run below catches it instead.
    EXPECT_THROW(a.averbaCTes({kCte1, kCte6}), soap::SoapFault);
    // CT-e 6 was not sent, although the fake had no second fault prepared and would have accepted
    // it.
    EXPECT_EQ(fake.chamadas().size(), 1u);
    EXPECT_EQ(linhas(QStringLiteral("SELECT situacao_averbacao FROM talvo_fis.cte_seguro WHERE id_cte IN (1, 6) ORDER BY id_cte")),
              (QStringList{QStringLiteral("P"), QStringLiteral("P")}));
}

// The native window's run: the user's CT-e, then the pending cancellations; the list is marked
// again with the user's CT-e, not with the pending ones key 1 holds afterwards.
TEST_F(Averbacao, TheNativeRunRetriesThePendingAndMarksTheUsersSelection)
{
    // The window's side is replaced by three callbacks that record the log, the reopening of the
    // list and the marks, so the run needs no window.
    nativo::AverbacaoCTeNativa a(db.get());
    std::vector<std::pair<QString, QColor>> log;
    std::vector<double> marcados;
    int reaberturas = 0;
    a.exibirLog = [&log](const QString& t, const QColor& c) { log.emplace_back(t, c); };
    a.reabrirSelecao = [&reaberturas] { ++reaberturas; };
    a.atualizarSelecao = [&marcados](const std::vector<CTeSelecionado>& s) {
        for (const CTeSelecionado& c : s)
            marcados.push_back(c.id_cte);
    };
    a.processarAverbacaoCTe({kCte1});
    // Two entries for each CT-e: the selected 101 first, then the pending cancellation of 106 that
    // the run found by itself.
    ASSERT_EQ(log.size(), 4u);
    EXPECT_EQ(log[1].first, QStringLiteral("Averbação Seguro. CTe 101 Averbado com Sucesso! Protocolo Averbação: 99120000101"));
    EXPECT_EQ(log[3].first,
              QStringLiteral("Averbação Seguro. CTe 106 Cancelamento Averbação com Sucesso! Protocolo Averbação: 99120000106"));
    EXPECT_EQ(seguro(1), QStringList{QStringLiteral("A|A|99120000101|FATURAMENTO|18/12/2026 14:25:36||")});
    EXPECT_EQ(linhas(QStringLiteral("SELECT situacao_averbacao FROM talvo_fis.cte_seguro WHERE id_cte = 6")), QStringList{QStringLiteral("C")});
    // The retry has replaced the selection under key 1 with its own, so the marks can't be taken
    // from there; the run must keep the user's CT-e apart.
    EXPECT_EQ(linhas(QStringLiteral("SELECT numero FROM talvo.clausula_in WHERE chave = 1")), QStringList{QStringLiteral("6")});
    // The list is reopened once for the whole run, not once for each of its two parts.
    EXPECT_EQ(reaberturas, 1);
    EXPECT_EQ(marcados, (std::vector<double>{1}));

    // a fault: logged in red, the user's CT-e marked again, nothing raised
    log.clear();
    // The callbacks go on adding to the same variables, so what the first run left has to be
    // cleared before the second is checked.
    marcados.clear();
    fake.responder({Resposta::Falha});
    a.processarAverbacaoCTe({kCte1});
    // A fault gives one entry, without the empty line that goes before an answer.
    ASSERT_EQ(log.size(), 1u);
    EXPECT_EQ(log[0].second, kCorErro);
    // The marks are restored after a failure as well, so the user can try again without selecting
    // anew.
    EXPECT_EQ(marcados, (std::vector<double>{1}));
}

// The native window stores an "already registered" answer as the registration it carries.
TEST_F(Averbacao, TheNativeRunStoresAnAlreadyRegisteredAnswerAsARegistration)
{
    nativo::AverbacaoCTeNativa a(db.get());
    std::vector<std::pair<QString, QColor>> log;
    a.exibirLog = [&log](const QString& t, const QColor& c) { log.emplace_back(t, c); };
    fake.responder({Resposta::JaAverbado});
    // The inner object is called directly here, without processarAverbacaoCTe, so it has to be
    // given the log callback by hand.
    a.averbacao.exibirLog = a.exibirLog;
    a.averbacao.averbaCTes({kCte1});
    ASSERT_EQ(log.size(), 2u);
    // The same answer that EachAnswerIsStoredAsItsKindSays expects in red as error 001 is a
    // success here, with the protocol of the earlier registration.
    EXPECT_EQ(log[1].first, QStringLiteral("Averbação Seguro. CTe 101 Averbado com Sucesso! Protocolo Averbação: 99120000101"));
    EXPECT_EQ(log[1].second, kCorSucesso);
    EXPECT_EQ(linhas(QStringLiteral("SELECT situacao_averbacao, numero_averbacao FROM talvo_fis.cte_seguro WHERE id_cte = 1")),
              QStringList{QStringLiteral("A|99120000101")});
    // Insurance 500 starts without a number, so this one shows that the native run carries the
    // registration through to the MDF-e as well as to the CT-e.
    EXPECT_EQ(linhas(QStringLiteral("SELECT numero_averbacao FROM talvo_fis.mdfe_seguro_averbacao WHERE id_mdfe_seguro = 500")),
              QStringList{QStringLiteral("99120000101")});
}
