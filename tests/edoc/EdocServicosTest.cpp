// The window's small services: emission modes at the manager, the status parse, the
// certificate's days, the authority's paralysis, the billing-date check and the validity
// of a technical note.

#include "database/demo/Demo.h"
#include "database/packages/Packages.h"
#include "edoc/U_eDocServicos.h"
#include "platform/db/Database.h"
#include "platform/db/Field.h"
#include "platform/db/Query.h"
#include "platform/plsql/Block.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/testing/ScriptedAnswerer.h"
#include "tests/support/TestPaths.h"
#include "tests/support/fakeedoc/FakeEdocManager.h"

#include <QComboBox>
#include <QDir>

#include <gtest/gtest.h>

using namespace talvo;
using namespace talvo::edoc;
using talvo::test::FakeEdocManager;

namespace {

// Joins a fake manager listening on the loopback address with a real ManagerEdoc client set up to
// call it. A test builds one, calls a service with m, and then reads alvo() to see which request
// left the client. The fake is declared before m, so it is constructed first and destroyed last,
// and it outlives the client that talks to it.
struct Conectado {
    FakeEdocManager fake;
    ManagerEdoc m;
    Conectado()
    {
        ParametrosManager p;
        p.edoc_usuario = QStringLiteral("admin");
        p.edoc_host = QStringLiteral("127.0.0.1");
        // The port is known once the fake exists, so it is read here in the constructor body,
        // after both members are built, and must be in the parameters before configurar.
        p.edoc_porta = QString::number(fake.porta());
        p.edoc_grupo = QStringLiteral("GRUPO1");
        p.edoc_senha = QStringLiteral("s3nha");
        p.edoc_delimitador = QStringLiteral("|");
        p.cnpj = QStringLiteral("12345678000190");
        m.configurar(p);
    }
    // Gives the target of the latest request, path and query together. A call that sends nothing
    // leaves the earlier target in place, so tests that expect no traffic use clearRequests and
    // requestCount instead.
    std::string alvo() { return fake.servidor().lastRequest().target; }
};

} // namespace

TEST(StatusNFeParametros, EachModeTextAndTheFieldsAroundIt)
{
    struct Caso {
        QString modo;
        int esperado;
    };
    // Different texts can share a number: FSDA and FS both give 1, SVCAN and EPEC both give 4. The
    // number therefore cannot be turned back into the text that produced it.
    const std::vector<Caso> casos{{QStringLiteral("Normal"), 0}, {QStringLiteral("FSDA"), 1}, {QStringLiteral("FS"), 1},
                                  {QStringLiteral("DPEC"), 2},   {QStringLiteral("SCAN"), 3}, {QStringLiteral("SVCAN"), 4},
                                  {QStringLiteral("EPEC"), 4},   {QStringLiteral("SVCRS"), 5},
                                  // unknown, and the comparison keeps the letter case: the previous mode stays
                                  {QStringLiteral("Contingencia"), 2}, {QStringLiteral("NORMAL"), 2}};
    for (const auto& c : casos) {
        // The reply mixes its delimiters: AMBIENTE and SCAN end in a bar, MODOATUAL and NORMAL in
        // a semicolon. In the SCAN case the same word is both the value of MODOATUAL and the key
        // of the next line, and the parser must still take each from its own place. The twelve
        // digits and the space before a situation text are not part of the expected result.
        const QString retorno = QStringLiteral("AMBIENTE=2 - Homologação|\r\nMODOATUAL=") + c.modo
                              + QStringLiteral(";\r\nSCAN=000000000107 Scan em Operação|\r\n"
                                               "NORMAL=000000000107 Serviço em Operação;\r\n[Estatística]\r\nTempoMedio=1");
        TStatusNFCe anterior;
        // The parse starts from a previous status, and 2 is the value the unknown texts must keep.
        // It is built anew for each case so that one result cannot carry over into the next.
        anterior.Modo = 2;
        const TStatusNFCe st = ValidarStatusNFeParametros(retorno, anterior);
        EXPECT_EQ(st.Modo, c.esperado) << c.modo.toStdString();
        EXPECT_EQ(st.Ambiente, QStringLiteral("2 - Homologação"));
        EXPECT_EQ(st.SitScan, QStringLiteral("Scan em Operação"));
        EXPECT_EQ(st.SitSefaz, QStringLiteral("Serviço em Operação"));
    }
}

TEST(ParalisacaoSefaz, MomentaryAndWithoutForecastNeedTheWord)
{
    struct Caso {
        QString retorno;
        bool paralisado;
        QString log;
    };
    // The number alone does not decide: 108 with the paralysis text counts, 108 with a batch still
    // in process does not. The replies come without accents while the expected log lines have
    // them, so the log text is the service's own wording and not a copy of the reply.
    const std::vector<Caso> casos{
        {QStringLiteral("108|Servico Paralisado Momentaneamente (curto prazo)"), true,
         QStringLiteral("SEFAZ: Serviço paralizado Momentaneamente")},
        {QStringLiteral("108|Lote em processamento"), false, {}},
        {QStringLiteral("109|Servico Paralisado sem Previsao"), true, QStringLiteral("SEFAZ: Serviço paralizado sem Previsão")},
        {QStringLiteral("107|Servico em Operacao"), false, {}},
    };
    for (const auto& c : casos) {
        // A fresh list per case lets the comparison below demand exactly one line for a paralysed
        // service and no call to the logger at all otherwise.
        QStringList log;
        EXPECT_EQ(verificaParalisacaoSefaz(c.retorno, [&](const QString& l) { log << l; }), c.paralisado)
            << c.retorno.toStdString();
        EXPECT_EQ(log, c.log.isEmpty() ? QStringList() : QStringList{c.log});
    }
}

TEST(ModoEmissao, NFCeSwitchTranslatesThePointOfSaleCodeAndReportsErrors)
{
    Conectado c;
    // Pairs of the code the point of sale uses and the value the manager receives: 5 goes out as
    // FSDA and 9 as 10. Code 2 has no translation; the request is still sent, with an empty modo,
    // and the result is still ok.
    const std::vector<std::pair<QString, std::string>> casos{{QStringLiteral("1"), "1"},
                                                             {QStringLiteral("5"), "FSDA"},
                                                             {QStringLiteral("9"), "10"},
                                                             {QStringLiteral("2"), ""}};
    for (const auto& [modo, enviado] : casos) {
        const ResultadoModo r = SetarModoManagerNFCe(c.m, modo);
        EXPECT_TRUE(r.ok);
        EXPECT_EQ(c.alvo(), "/ManagerAPIWeb/nfce/modo?modo=" + enviado);
    }
    // From here on the fake answers this path with an exception. The switch must turn it into ok =
    // false, with the exception's class and text after a fixed first line, and
    // verificarManagerAtivoNFCe must report false instead of throwing.
    c.fake.excecao(QStringLiteral("/ManagerAPIWeb/nfce/modo"), QStringLiteral("EspdManModoException"),
                   QStringLiteral("Modo inválido"));
    const ResultadoModo r = SetarModoManagerNFCe(c.m, QStringLiteral("9"));
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.mensagem, QStringLiteral("Problemas ao alterar Modo!\rEspdManModoException Modo inválido"));
    EXPECT_FALSE(verificarManagerAtivoNFCe(c.m));
}

TEST(ModoEmissao, NFeSwitchSendsTheManagerNameAndAnErrorReplyIsNoSuccess)
{
    Conectado c;
    struct Caso {
        QString modo;
        std::string alvo;
        QString mensagem;
    };
    // The value sent and the text shown are separate: FS-DA loses its hyphen in the request but
    // keeps it in the message. A text with no contingency name, here normal in small letters, is
    // sent and shown as it came. The two contingency messages end in a carriage return and the
    // other does not, and the comparison is exact.
    const std::vector<Caso> casos{
        {QStringLiteral("FS-DA"), "/ManagerAPIWeb/nfe/modo?Modo=FSDA",
         QStringLiteral("Modo de Emissão alterado com sucesso para Contingência FS-DA\r")},
        {QStringLiteral("EPEC"), "/ManagerAPIWeb/nfe/modo?Modo=EPEC",
         QStringLiteral("Modo de Emissão alterado com sucesso para Contingência EPEC\r")},
        {QStringLiteral("normal"), "/ManagerAPIWeb/nfe/modo?Modo=normal",
         QStringLiteral("Modo de Emissão alterado com sucesso para normal")},
    };
    for (const auto& k : casos) {
        // The parameter is written Modo here and modo in the NFC-e switch. The targets are
        // compared as plain text, so a change of letter case in either service fails its test.
        const ResultadoModo r = AlterarModoNFeParametros(c.m, k.modo);
        EXPECT_TRUE(r.ok);
        EXPECT_EQ(r.mensagem, k.mensagem);
        EXPECT_EQ(c.alvo(), k.alvo);
    }
    // The last switch left the manager in that mode.
    EXPECT_TRUE(ConsultaFormaEmissaoNFE(c.m).contains(QStringLiteral("MODOOPERACAO=normal")));
    // Reading the configuration uses the same path as the switch and differs in the query, which
    // is why the tests compare the whole target and not just the path.
    EXPECT_EQ(c.alvo(), "/ManagerAPIWeb/nfe/modo?GetConfig=1");
    ConsultaFormaEmissaoNFCE(c.m);
    EXPECT_EQ(c.alvo(), "/ManagerAPIWeb/nfce/modo?GetConfig=1");
    EXPECT_TRUE(verificarManagerAtivoNFCe(c.m));
    // The point-of-sale status reply parses as the NF-e one does.
    const TStatusNFCe st = ValidarStatusNFeParametros(c.m.get(QStringLiteral("/ManagerAPIWeb/nfce/status")));
    EXPECT_EQ(st.Ambiente, QStringLiteral("2 - Homologação"));

    // Emptying the record first makes the zero below count this one call. An empty mode is
    // answered with ok and never reaches the manager.
    c.fake.servidor().clearRequests();
    EXPECT_TRUE(AlterarModoNFeParametros(c.m, QString()).ok);
    EXPECT_EQ(c.fake.servidor().requestCount(), 0u);

    c.fake.excecao(QStringLiteral("/ManagerAPIWeb/nfe/modo"), QStringLiteral("EspdManModoException"),
                   QStringLiteral("Modo inválido"));
    // Same failure text as the NFC-e switch gives, so a caller can show either message in the same
    // way.
    const ResultadoModo r = AlterarModoNFeParametros(c.m, QStringLiteral("SCAN"));
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.mensagem, QStringLiteral("Problemas ao alterar Modo!\rEspdManModoException Modo inválido"));
}

TEST(ModoEmissao, CTeModeInContingencyCarriesTheEnvironment)
{
    Conectado c;
    // In normal mode the text comes back as NORMAL. The CT-e query is getconfig in small letters
    // with no value, unlike the GetConfig=1 of the other kinds.
    EXPECT_EQ(retornaModoCTe(c.m).modo, QStringLiteral("NORMAL"));
    EXPECT_EQ(c.alvo(), "/ManagerAPIWeb/cte/modo?getconfig");
    // The mode is changed inside the fake, not through a client request, as if another program had
    // switched the manager. FSDA must come back under the general name CONTINGENCIA, together with
    // the environment's text without its number.
    c.fake.setModo(QStringLiteral("FSDA"));
    const ModoCTe m = retornaModoCTe(c.m);
    EXPECT_EQ(m.modo, QStringLiteral("CONTINGENCIA"));
    EXPECT_EQ(m.ambiente, QStringLiteral("Homologação"));
}

TEST(VencimentoCertificado, DaysLeftAgainstTheWarningLimit)
{
    Conectado c;
    ParametrosCertificado p;
    p.qtd_dias_notificacao = 30;
    p.edoc_grupo = QStringLiteral("GRUPO1");
    p.cnpj = QStringLiteral("12345678000190");
    // The current day is passed in, so the expected day counts do not depend on the clock of the
    // machine that runs the test.
    const QDate hoje(2026, 12, 18);
    struct Caso {
        QString resposta;
        QVariant limite;
        QString info;
        bool vermelha;
    };
    // The limit itself gives no warning: 17/01/2027 is 13 + 17 = 30 days after 18/12/2026 and
    // stays silent, while the day before leaves 29 and warns. Days are counted by date and the
    // hour is ignored, so 19/12 at midnight is 1 day away and 18/12 at 23:00 is today. For the
    // null limit, 05/02/2027 is 13 + 31 + 5 = 49 days away, just under 50. An empty date has a
    // message but no red.
    const std::vector<Caso> casos{
        {QStringLiteral("17/01/2027 23:59:59"), 30, QString(), false},
        {QStringLiteral("16/01/2027 08:00:00"), 30, QStringLiteral("Faltam 29 Dia(s) para vencer o Certificado Digital!"), true},
        {QStringLiteral("19/12/2026 00:00:00"), 30, QStringLiteral("Faltam 1 Dia(s) para vencer o Certificado Digital!"), true},
        {QStringLiteral("18/12/2026 23:00:00"), 30, QStringLiteral("O Certificado Digital Vence Hoje!"), true},
        {QStringLiteral("10/12/2026 12:00:00"), 30, QStringLiteral("O Certificado Digital expirou!"), true},
        // Null limit: 50 days of warning
        {QStringLiteral("05/02/2027 12:00:00"), QVariant(), QStringLiteral("Faltam 49 Dia(s) para vencer o Certificado Digital!"), true},
        {QString(), 30, QStringLiteral("Data de Validade do Certificado não encontrada!"), false},
    };
    for (const auto& k : casos) {
        c.fake.setVencimentoCertificado(k.resposta);
        // The limit is a QVariant so that a null one can be told from zero; the null case falls
        // back to the default number of days.
        p.qtd_dias_notificacao = k.limite;
        const AvisoCertificado a = VerificaVencimentoCertificado(c.m, QStringLiteral("nfe"), p, hoje);
        EXPECT_EQ(a.info, k.info) << k.resposta.toStdString();
        EXPECT_EQ(a.dataVermelha, k.vermelha) << k.resposta.toStdString();
        EXPECT_EQ(a.data, k.resposta);
        EXPECT_EQ(a.erro, QString());
    }
    // No city was set in p, and the query goes straight from the command to the group.
    EXPECT_EQ(c.alvo(), "/ManagerAPIWeb/nfe/modo?GETVENCIMENTOCERTIFICADO&Grupo=GRUPO1&CNPJ=12345678000190");

    const QString prefixo =
        QStringLiteral("Não foi possível localizar o certificado digital. Favor verifique o cadastro no Manager eDoc!\r");
    // A reply that is not a date goes to erro, with the conversion's own message after the fixed
    // first line. An empty reply, in the table above, is instead a plain notice in info with erro
    // left empty.
    c.fake.setVencimentoCertificado(QStringLiteral("amanhã"));
    EXPECT_EQ(VerificaVencimentoCertificado(c.m, QStringLiteral("cte"), p, hoje).erro,
              prefixo + QStringLiteral("'amanhã' não é uma data válida"));
    // The exception is tied to the mdfe path. The manager's error takes the same field and first
    // line as the bad date, and info stays empty so that no day count appears beside an error.
    c.fake.excecao(QStringLiteral("/ManagerAPIWeb/mdfe/modo"), QStringLiteral("EspdManCertificadoException"),
                   QStringLiteral("Certificado não cadastrado"));
    const AvisoCertificado a = VerificaVencimentoCertificado(c.m, QStringLiteral("mdfe"), p, hoje);
    EXPECT_EQ(a.erro, prefixo + QStringLiteral("EspdManCertificadoException Certificado não cadastrado"));
    EXPECT_EQ(a.info, QString());

    // A manager that cannot be reached is a communication failure, not a certificate error.
    ParametrosManager pm;
    // The same client is configured again, now for a port where nobody listens, to show that the
    // next call uses the new parameters. The failure goes to falhaComunicacao and leaves erro
    // empty, so a caller has to look at both fields before it uses the date.
    pm.edoc_usuario = pm.edoc_grupo = pm.edoc_senha = QStringLiteral("x");
    pm.edoc_host = QStringLiteral("127.0.0.1");
    pm.edoc_porta = QString::number(test::unusedLoopbackPort());
    pm.edoc_delimitador = QStringLiteral("|");
    c.m.configurar(pm);
    const AvisoCertificado fora = VerificaVencimentoCertificado(c.m, QStringLiteral("nfe"), p, hoje);
    EXPECT_EQ(fora.erro, QString());
    EXPECT_TRUE(fora.falhaComunicacao.startsWith(QStringLiteral("Socket Error # 10061"))) << fora.falhaComunicacao.toStdString();
}

TEST(VencimentoCertificado, GroupTaxNumberAndCityGoEncoded)
{
    ParametrosCertificado p;
    // The group holds a space, an ampersand and an equals sign on purpose. Left as they are, they
    // would end the group and start a second CNPJ parameter; encoded, GRUPO 1&CNPJ=9 becomes
    // GRUPO+1%26CNPJ%3D9 and remains one value. The ã of the city goes as its two UTF-8 bytes, C3
    // A3.
    p.edoc_grupo = QStringLiteral("GRUPO 1&CNPJ=9");
    p.cnpj = QStringLiteral("12345678000190");
    p.cidade = QStringLiteral("São Gabriel");
    EXPECT_EQ(caminhoVencimentoCertificado(QStringLiteral("nfse"), p),
              QStringLiteral("/ManagerAPIWeb/nfse/modo?GETVENCIMENTOCERTIFICADO&nomecidade=S%C3%A3o+Gabriel"
                             "&Grupo=GRUPO+1%26CNPJ%3D9&CNPJ=12345678000190"));
    // The city is still set in p, yet the CT-e path leaves it out; of the two kinds tried here,
    // nfse carries it.
    EXPECT_EQ(caminhoVencimentoCertificado(QStringLiteral("cte"), p),
              QStringLiteral("/ManagerAPIWeb/cte/modo?GETVENCIMENTOCERTIFICADO&Grupo=GRUPO+1%26CNPJ%3D9&CNPJ=12345678000190"));
}

TEST(DataFaturamento, SituationAndDatesOfTheControlRow)
{
    // The space at the end of this text and the next is part of the expected message, since the
    // comparison is exact.
    const QString naoAberta = QStringLiteral("Operação não permitida! A Data de Faturamento escolhida não foi aberta! ");
    const QString fechada = QStringLiteral("Operação não permitida! A Data de Faturamento escolhida está Fechada! ");
    const QString antes = QStringLiteral("Operação não permitida! A nota selecionada não pertence a mesma data de faturamento "
                                         "escolhida na tela principal! (Data Saída Nota: 17/12/2026 Data de Faturamento: 18/12/2026)");
    const QString depois = QStringLiteral("A Data Movimento 19/12/2026 maior que a Data do Faturamento 18/12/2026");
    struct Caso {
        QVariant situacao;
        QString saida;
        QString mensagem;
    };
    // The situation is looked at before the dates. Null, P and a blank all count as not opened,
    // and F as closed. With A the note's date has to equal the billing date: against 18/12/2026,
    // the 17th and the 19th are refused with different messages and the 18th gives an empty text,
    // which means allowed.
    const std::vector<Caso> casos{
        {QVariant(), QStringLiteral("18/12/2026"), naoAberta},
        {QStringLiteral("P"), QStringLiteral("18/12/2026"), naoAberta},
        {QStringLiteral(" "), QStringLiteral("18/12/2026"), naoAberta},
        {QStringLiteral("F"), QStringLiteral("18/12/2026"), fechada},
        {QStringLiteral("A"), QStringLiteral("17/12/2026"), antes},
        {QStringLiteral("A"), QStringLiteral("18/12/2026"), QString()},
        {QStringLiteral("A"), QStringLiteral("19/12/2026"), depois},
    };
    for (const auto& c : casos)
        EXPECT_EQ(mensagemDataFaturamento(c.situacao, QStringLiteral("18/12/2026"), c.saida), c.mensagem)
            << c.situacao.toString().toStdString() << ' ' << c.saida.toStdString();
}

// Gives each test an empty database with the schema applied, plus helpers to run statements and to
// read a query back as text. Tests pass banco to the services that take a connection, so both
// sides see the same rows.
class BancoServicos : public ::testing::Test {
protected:
    void SetUp() override
    {
        database::registerPackages();
        plsql::install();
        // Static, because the fixture object is rebuilt for every test: the count goes on through
        // the run and gives each test its own folder.
        static int n = 0;
        const QString pasta = QString::fromStdString(test::tempDir()) + QStringLiteral("/edoc_servicos_%1").arg(++n);
        // The numbers start again at 1 in every run, so a folder left by an earlier run could have
        // the same name. Without this removal its file would be opened with the old rows still in
        // it.
        QDir(pasta).removeRecursively();
        QDir().mkpath(pasta);
        banco.SetDatabaseName(QStringLiteral("Data_Base"));
        // The parameters must be in place before Open, which uses them to find the file, and the
        // schema can be applied only after Open, when there is a connection.
        banco.Params() << QStringLiteral("SERVER NAME=") + pasta + QStringLiteral("/talvo.db") << QStringLiteral("USER NAME=VENDAS");
        banco.Open();
        database::applySchema(banco.connection());
    }

    void executar(const QStringList& sqls)
    {
        for (const QString& sql : sqls)
            banco.Execute(sql);
    }

    // Turns each row into one string with the fields joined by a bar, so a whole result can be
    // compared with a list. A null field comes out as empty text, as in 14|1||, and looks the same
    // as an empty string. Queries that return several rows need an ORDER BY for the comparison to
    // be stable.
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

    db::Database banco;
};

TEST_F(BancoServicos, BillingDateReadsTheRowOfThatDateAndCompany)
{
    // Open on the 18th for company 1; the same date is closed for company 2, the 17th closed for 1.
    executar({QStringLiteral("INSERT INTO talvo_fis.controle_data_faturamento (data_faturamento, codigo_empresa, situacao) "
                             "VALUES (TO_DATE('18/12/2026','DD/MM/YYYY'), 1, 'A')"),
              QStringLiteral("INSERT INTO talvo_fis.controle_data_faturamento (data_faturamento, codigo_empresa, situacao) "
                             "VALUES (TO_DATE('18/12/2026','DD/MM/YYYY'), 2, 'F')"),
              QStringLiteral("INSERT INTO talvo_fis.controle_data_faturamento (data_faturamento, codigo_empresa, situacao) "
                             "VALUES (TO_DATE('17/12/2026','DD/MM/YYYY'), 1, 'F')")});
    // The first two calls have the same dates and differ in the company alone: company 1 finds its
    // open row and company 2 its closed one. A query that left out the company could not satisfy
    // both.
    EXPECT_EQ(validaDataFaturamento(QStringLiteral("18/12/2026"), QStringLiteral("18/12/2026"), 1), QString());
    EXPECT_EQ(validaDataFaturamento(QStringLiteral("18/12/2026"), QStringLiteral("18/12/2026"), 2),
              QStringLiteral("Operação não permitida! A Data de Faturamento escolhida está Fechada! "));
    // There is no row for the 16th, and that gives the same message as a row whose situation is
    // null or P.
    EXPECT_EQ(validaDataFaturamento(QStringLiteral("16/12/2026"), QStringLiteral("16/12/2026"), 1),
              QStringLiteral("Operação não permitida! A Data de Faturamento escolhida não foi aberta! "));
}

TEST_F(BancoServicos, EmissionTypeReachesTheActiveTerminalsAndLogsTheOnlineOnes)
{
    // Company 1: 10-12 on line, 13 off line, 14 inactive; company 2: 20.
    executar({QStringLiteral("INSERT INTO talvo_pdv.pdv (sequencial_pdv, codigo_empresa, ativo, modo_integracao, tipo_emissao) "
                             "VALUES (10, 1, 1, 'ONLINE', '1')"),
              QStringLiteral("INSERT INTO talvo_pdv.pdv (sequencial_pdv, codigo_empresa, ativo, modo_integracao, tipo_emissao) "
                             "VALUES (11, 1, 1, 'ONLINE', '1')"),
              QStringLiteral("INSERT INTO talvo_pdv.pdv (sequencial_pdv, codigo_empresa, ativo, modo_integracao, tipo_emissao) "
                             "VALUES (12, 1, 1, 'ONLINE', '1')"),
              QStringLiteral("INSERT INTO talvo_pdv.pdv (sequencial_pdv, codigo_empresa, ativo, modo_integracao, tipo_emissao) "
                             "VALUES (13, 1, 1, 'OFFLINE', '1')"),
              QStringLiteral("INSERT INTO talvo_pdv.pdv (sequencial_pdv, codigo_empresa, ativo, modo_integracao, tipo_emissao) "
                             "VALUES (14, 1, 0, 'ONLINE', '1')"),
              QStringLiteral("INSERT INTO talvo_pdv.pdv (sequencial_pdv, codigo_empresa, ativo, modo_integracao, tipo_emissao) "
                             "VALUES (20, 2, 1, 'ONLINE', '1')")});
    // Being active and of company 1 is what counts here: terminal 13 is changed although it is off
    // line, while 14 (inactive) and 20 (company 2) keep type 1 with no reason or date.
    AtualizarTipoEmissaoPDVs(QStringLiteral("9"), TTipoConexao::tcBDE, 1, QStringLiteral("Sem internet"),
                             QDateTime(QDate(2026, 12, 18), QTime(9, 30)));
    EXPECT_EQ(linhas(QStringLiteral("SELECT sequencial_pdv, tipo_emissao, contingencia_motivo, "
                                    "TO_CHAR(contingencia_data, 'DD/MM/YYYY HH24:MI') FROM talvo_pdv.pdv ORDER BY 1")),
              (QStringList{QStringLiteral("10|9|Sem internet|18/12/2026 09:30"), QStringLiteral("11|9|Sem internet|18/12/2026 09:30"),
                           QStringLiteral("12|9|Sem internet|18/12/2026 09:30"), QStringLiteral("13|9|Sem internet|18/12/2026 09:30"),
                           QStringLiteral("14|1||"), QStringLiteral("20|1||")}));

    // The call takes no date, yet the log rows show 18/12/2026 09:30, the contingency date stored
    // by the update above, so the update has to run first. Terminal 11, where the change was made,
    // logs the bare reason; 10 and 12 log it with a prefix that names terminal 11. Terminal 13 was
    // updated but is not on line, so it gets no row.
    InserirLogTipoEmissao(11, 9, 5, 1, QStringLiteral("Sem internet"), QStringLiteral("ANA"), QStringLiteral("OFFLINE"),
                          TTipoConexao::tcBDE);
    EXPECT_EQ(linhas(QStringLiteral("SELECT sequencial_pdv, TO_CHAR(data, 'DD/MM/YYYY HH24:MI'), motivo, tipo_emissao, usuario, "
                                    "id_usuario, contingencia_forma FROM talvo_pdv.pdv_log_tipo_emissao ORDER BY 1")),
              (QStringList{QStringLiteral("10|18/12/2026 09:30|Tipo Emissão Alterado pelo PDV:  11 Motivo: Sem internet|9|ANA|5|OFFLINE"),
                           QStringLiteral("11|18/12/2026 09:30|Sem internet|9|ANA|5|OFFLINE"),
                           QStringLiteral("12|18/12/2026 09:30|Tipo Emissão Alterado pelo PDV:  11 Motivo: Sem internet|9|ANA|5|OFFLINE")}));
    // One call inserts several rows, so this checks that each of the three got its own identifier.
    EXPECT_EQ(linhas(QStringLiteral("SELECT COUNT(DISTINCT id_pdv_log_tipo_emissao) FROM talvo_pdv.pdv_log_tipo_emissao")),
              QStringList{QStringLiteral("3")});

    // Back to normal: the date goes; the point-of-sale connection is the caller's.
    try {
        // With tcDBE the service does not look for a connection by itself; without one it must
        // throw before it changes anything, and reaching the next line is a failure.
        AtualizarTipoEmissaoPDVs(QStringLiteral("1"), TTipoConexao::tcDBE, 1, QString(), QDateTime());
        ADD_FAILURE() << "no connection";
    } catch (const ErroManager& e) {
        EXPECT_EQ(e.texto(), QStringLiteral("Conexão do PDV não informada!"));
    }
    // An invalid QDateTime is stored as null. The count is 6 because the four terminals of company
    // 1 that are active go back to type 1 with no date, and 14 and 20 were never changed.
    AtualizarTipoEmissaoPDVs(QStringLiteral("1"), TTipoConexao::tcDBE, 1, QString(), QDateTime(), &banco);
    EXPECT_EQ(linhas(QStringLiteral("SELECT COUNT(*) FROM talvo_pdv.pdv WHERE contingencia_data IS NULL AND tipo_emissao = '1'")),
              QStringList{QStringLiteral("6")});
}

TEST_F(BancoServicos, RetainedStUnitsGoBackToTheFirstOtherNoteOfTheSameItem)
{
    // Incoming note 500: material 7 (100 units) used by outgoing 900, 901 and 902; material 8
    // (5 units) used up by 900 and 903. Note 501's row of material 7 is another incoming note.
    executar({QStringLiteral("INSERT INTO talvo_mat.item_entrada (sequencial_item_entrada, sequencial_nota_entrada, codigo_material, "
                             "quantidade) VALUES (1, 500, 7, 100)"),
              QStringLiteral("INSERT INTO talvo_mat.item_entrada (sequencial_item_entrada, sequencial_nota_entrada, codigo_material, "
                             "quantidade) VALUES (2, 500, 8, 5)"),
              QStringLiteral("INSERT INTO talvo_mat.item_entrada (sequencial_item_entrada, sequencial_nota_entrada, codigo_material, "
                             "quantidade) VALUES (3, 501, 7, 40)")});
    // The values are, in order, the row's id, the incoming note, the material, the outgoing note,
    // the units used and the units available. All rows start with 0 available, so any other number
    // afterwards was written by the service.
    for (const QString& linha : {QStringLiteral("1, 500, 7, 900, 30, 0"), QStringLiteral("2, 500, 7, 901, 20, 0"),
                                 QStringLiteral("3, 500, 7, 902, 10, 0"), QStringLiteral("4, 500, 8, 900, 3, 0"),
                                 QStringLiteral("5, 500, 8, 903, 5, 0"), QStringLiteral("6, 501, 7, 904, 10, 0")})
        banco.Execute(QStringLiteral("INSERT INTO talvo_ven.controle_icmsst_retido (id_controle_icmsst_retido, "
                                     "sequencial_nota_entrada, codigo_material, sequencial_nota_saida, unidades_utilizadas, "
                                     "unidades_disponiveis) VALUES (")
                      + linha + u')');
    const QString consulta =
        QStringLiteral("SELECT id_controle_icmsst_retido, unidades_disponiveis FROM talvo_ven.controle_icmsst_retido ORDER BY 1");
    // Kept as the reference for the two cases that must leave the table as it was: the rollback
    // and the note without rows.
    const QStringList antes = linhas(consulta);

    // Inside the caller's transaction nothing is committed: a later failure undoes it.
    banco.StartTransaction();
    // The service must notice the open transaction and neither commit nor close it. If it
    // committed, the rollback below would have nothing to undo and the rows would differ from
    // antes.
    liberaICMSSTRetido(QStringLiteral("900"), &banco);
    EXPECT_TRUE(banco.InTransaction());
    banco.Rollback();
    EXPECT_EQ(linhas(consulta), antes);

    liberaICMSSTRetido(QStringLiteral("999"), &banco); // no rows of its own
    EXPECT_EQ(linhas(consulta), antes);

    // Now there is no transaction from the caller, and none may be left open afterwards. For
    // material 7 the row of note 901 receives 100 - (20 + 10) = 70, the incoming quantity less
    // what the other notes use. For material 8, note 903 already uses all 5, so 5 - 5 = 0. The
    // rows of note 900 stay in the table, and row 6 is untouched because it belongs to incoming
    // note 501.
    liberaICMSSTRetido(QStringLiteral("900"), &banco);
    EXPECT_FALSE(banco.InTransaction());
    EXPECT_EQ(linhas(consulta), (QStringList{QStringLiteral("1|0"), QStringLiteral("2|70"), QStringLiteral("3|0"),
                                             QStringLiteral("4|0"), QStringLiteral("5|0"), QStringLiteral("6|0")}));
}

TEST(NotaTecnica, InForceAfterTheFirstOf2021AndNotAfterTheServerDate)
{
    const QDate servidor(2026, 12, 18);
    // Both edges are tested with neighbouring days: the lower one is exclusive, so 1 January 2021
    // is out and 2 January is in, and the upper one is inclusive, so the server's own date is in
    // and the next day is out.
    const std::vector<std::pair<QDate, bool>> casos{{QDate(2021, 1, 1), false},
                                                    {QDate(2021, 1, 2), true},
                                                    {QDate(2026, 12, 18), true},
                                                    {QDate(2026, 12, 19), false}};
    for (const auto& [vigencia, vigente] : casos)
        EXPECT_EQ(notaTecnicaVigente(vigencia, servidor), vigente) << vigencia.toString(Qt::ISODate).toStdString();
}

TEST(ModoEmissao, AutomaticNumberingPerKindAndTheTaxableUnitPrint)
{
    Conectado c;
    c.fake.setNumeracaoAutomatica(true);
    for (const auto& [tipo, alvo] : std::vector<std::pair<QString, std::string>>{
             {"NFCE", "/ManagerAPIWeb/nfce/modo?GetConfig=1"}, {"NFE", "/ManagerAPIWeb/nfe/modo?GetConfig=1"},
             {"MDFE", "/ManagerAPIWeb/mdfe/modo?GetConfig=1"}, {"CTE", "/ManagerAPIWeb/cte/modo?GetConfig=1"}}) {
        EXPECT_EQ(consultaNumeroAutomatico(c.m, tipo), QStringLiteral("1"));
        EXPECT_EQ(c.alvo(), alvo);
    }
    // NFSE has no automatic numbering query. The result is empty, and the zero count shows that
    // the manager was not asked, which the target alone could not prove.
    c.fake.servidor().clearRequests();
    EXPECT_EQ(consultaNumeroAutomatico(c.m, QStringLiteral("NFSE")), QString());
    EXPECT_EQ(c.fake.servidor().requestCount(), 0u);

    // Either condition is enough to send 1: the flag in the second row, or the name in the third,
    // where the flag is false. The first row has neither and sends 0.
    for (const auto& [diferente, nome, valor] : std::vector<std::tuple<bool, QString, std::string>>{
             {false, "TALVO", "0"}, {true, "TALVO", "1"}, {false, "PENDRIX", "1"}}) {
        configuraImpressaoUnidadeTributada(c.m, diferente, nome);
        EXPECT_EQ(c.alvo(), "/ManagerAPIWeb/nfe/modo?ImprimirUnidadeTributada=" + valor);
    }
    // Unlike the mode switches, this service returns no result object, so the manager's error
    // reaches the caller as ErroManager and has to be caught there.
    c.fake.excecao(QStringLiteral("/ManagerAPIWeb/nfe/modo"), QStringLiteral("EspdManException"), QStringLiteral("Sem permissão"));
    try {
        configuraImpressaoUnidadeTributada(c.m, true, QString());
        ADD_FAILURE() << "the manager's error passes";
    } catch (const ErroManager& e) {
        EXPECT_EQ(e.texto(), QStringLiteral("EspdManException Sem permissão"));
    }
}

TEST(ModoEmissao, DisabledItemIsMarkedOnce)
{
    // A QComboBox is a widget, and Qt requires a QApplication to exist before one is created, so
    // the test program has to provide it.
    QComboBox lista;
    lista.addItems({QStringLiteral("Normal"), QStringLiteral("FS-DA"), QStringLiteral("SCAN"), QStringLiteral("EPEC")});
    lista.setCurrentIndex(1);
    lista.setProperty("tag", 1);
    // The last two arguments say whether the rule applies and whether the mode is allowed. An item
    // is marked only when the first is true and the second false. Index 4 is outside this list of
    // four items, whose last index is 3, and must be ignored.
    desabilitaItemModo(&lista, 1, true, true);  // allowed
    desabilitaItemModo(&lista, 1, false, false); // not applied
    desabilitaItemModo(&lista, 4, true, false);  // past the end
    EXPECT_EQ(lista.itemText(1), QStringLiteral("FS-DA"));
    EXPECT_EQ(lista.property("tag").toInt(), 1);
    // Called twice with the same arguments to show that the suffix is not added again. The tag,
    // which held the selected index 1, becomes -1, and the item's data becomes 1.
    desabilitaItemModo(&lista, 1, true, false);
    desabilitaItemModo(&lista, 1, true, false);
    EXPECT_EQ(lista.itemText(1), QStringLiteral("FS-DA (Desabilitado)"));
    EXPECT_EQ(lista.property("tag").toInt(), -1);
    EXPECT_EQ(lista.itemData(1).toInt(), 1);
    // A null list must be accepted and do nothing; there is no result to compare, so getting past
    // this line is the check.
    desabilitaItemModo(nullptr, 1, true, false);
}

TEST_F(BancoServicos, SingleStatementServices)
{
    executar({QStringLiteral("INSERT INTO talvo_ven.controle_icmsst_retido (id_controle_icmsst_retido, sequencial_nota_saida) VALUES (1, 900)"),
              QStringLiteral("INSERT INTO talvo_ven.controle_icmsst_retido (id_controle_icmsst_retido, sequencial_nota_saida) VALUES (2, 900)"),
              QStringLiteral("INSERT INTO talvo_ven.controle_icmsst_retido (id_controle_icmsst_retido, sequencial_nota_saida) VALUES (3, 901)"),
              QStringLiteral("INSERT INTO talvo_pdv.cupom (id_cupom, situacao) VALUES (1, 'A')"),
              QStringLiteral("INSERT INTO talvo_pdv.cupom (id_cupom, situacao) VALUES (2, 'A')")});
    // Deleting the control rows joins the undo's transaction.
    banco.StartTransaction();
    // Rows are deleted by outgoing note: 1 and 2 belong to 900 and go, 3 belongs to 901 and stays.
    // The rollback then brings all three back, which works only if the service does not commit
    // inside the caller's transaction.
    excluiControleICMSSTRetido(900, &banco);
    EXPECT_EQ(linhas(QStringLiteral("SELECT id_controle_icmsst_retido FROM talvo_ven.controle_icmsst_retido ORDER BY 1")),
              QStringList{QStringLiteral("3")});
    banco.Rollback();
    EXPECT_EQ(linhas(QStringLiteral("SELECT COUNT(*) FROM talvo_ven.controle_icmsst_retido")), QStringList{QStringLiteral("3")});

    marcaCupomNaoTransmitido(2, TTipoConexao::tcDBE, &banco);
    EXPECT_EQ(linhas(QStringLiteral("SELECT id_cupom, situacao FROM talvo_pdv.cupom ORDER BY 1")),
              (QStringList{QStringLiteral("1|A"), QStringLiteral("2|B")}));

    // The text holds quotes, a parenthesis, a semicolon and a comment mark. It has to be stored
    // exactly as it came; if it were joined into the statement, its first quote would end the
    // literal. The count of coupons below confirms that nothing in it was executed.
    Registra_Log_Retorno(QStringLiteral("TF_eDoc"), QStringLiteral("MDFe"), QStringLiteral("Rejeição: 'x'); DELETE FROM talvo_pdv.cupom; --"),
                         &banco);
    EXPECT_EQ(linhas(QStringLiteral("SELECT form, action, observacao FROM talvo.log_talvo")),
              QStringList{QStringLiteral("TF_eDoc|MDFe|Rejeição: 'x'); DELETE FROM talvo_pdv.cupom; --")});
    EXPECT_EQ(linhas(QStringLiteral("SELECT COUNT(*) FROM talvo_pdv.cupom")), QStringList{QStringLiteral("2")});
}

TEST_F(BancoServicos, CollectionGuidesTheCompanyOfACouponOrNoteAndTheLayoutFormat)
{
    // Company 1 informs guides, 2 does not, 3 has no parameter row; orders 10 and 30 have guides.
    executar({QStringLiteral("INSERT INTO talvo_pec.parametro_ordem_compra_gado (codigo_empresa, informar_guia_recolhimento) VALUES (1, 1)"),
              QStringLiteral("INSERT INTO talvo_pec.parametro_ordem_compra_gado (codigo_empresa, informar_guia_recolhimento) VALUES (2, 0)"),
              QStringLiteral("INSERT INTO talvo_pec.ordem_compra_guia_rec_icms (id_ordem_compra_guia_rec_icms, id_ordem_compra_gado, "
                             "numero_guia) VALUES (1, 10, 'G-1')"),
              QStringLiteral("INSERT INTO talvo_pec.ordem_compra_guia_rec_icms (id_ordem_compra_guia_rec_icms, id_ordem_compra_gado, "
                             "numero_guia) VALUES (2, 30, 'G-2')"),
              QStringLiteral("INSERT INTO talvo_pdv.cupom (id_cupom, codigo_empresa) VALUES (5, 2)"),
              QStringLiteral("INSERT INTO talvo_pdv.cupom (id_cupom) VALUES (6)"),
              QStringLiteral("INSERT INTO talvo_nfe.nota_fiscal (id_nota_fiscal, codigo_empresa) VALUES (98, 1)")});
    struct Caso {
        double ordem, empresa;
        bool existe;
    };
    // A guide is reported when the order has one and the company's parameter is on. Order 11 has
    // no guide, company 2 has the parameter off, and order 30 has a guide but company 3 has no
    // parameter row, which counts as off.
    for (const Caso& c : std::vector<Caso>{{10, 1, true}, {11, 1, false}, {10, 2, false}, {30, 3, false}})
        EXPECT_EQ(existeGuiaRecolhimento(c.ordem, c.empresa, &banco), c.existe) << c.ordem << ' ' << c.empresa;

    // Coupon 5 gives its company, 2. Coupon 6 exists without a company and coupon 7 does not
    // exist, and both give 0, so a caller cannot tell these two apart from the result.
    EXPECT_EQ(empresaCupom(5, TTipoConexao::tcDBE, &banco), 2);
    EXPECT_EQ(empresaCupom(6, TTipoConexao::tcDBE, &banco), 0);
    EXPECT_EQ(empresaCupom(7, TTipoConexao::tcDBE, &banco), 0);
    banco.Execute(QStringLiteral("INSERT INTO talvo_ven.layout_arquivo_exp_rec (id_layout_arquivo_exp_rec, formato) VALUES (3, 'CSV')"));
    EXPECT_EQ(retornaFormatoLayoutExportacao(3, &banco), QStringLiteral("CSV"));
    // A layout that does not exist gives an empty text, not an error.
    EXPECT_EQ(retornaFormatoLayoutExportacao(4, &banco), QString());
    EXPECT_EQ(empresaNotaFiscal(98, &banco), 1);
    EXPECT_EQ(empresaNotaFiscal(99, &banco), 0);
}

TEST(StatusNFeParametros, ExpiredCertificateLeavesTheResultEmpty)
{
    Conectado c;
    QStringList avisos;
    // The notice goes out through a callback, so the service can be tested without a message box.
    const auto anotar = [&](const QString& a) { avisos << a; };
    EXPECT_EQ(ValidarStatusNFeParametros(ConsultarStatusNFeParametros(c.m, anotar)).Ambiente, QStringLiteral("2 - Homologação"));
    EXPECT_TRUE(avisos.isEmpty());

    // For this exception the service does not throw. It returns an empty text and warns with the
    // first sentence alone, with Atenção! put before it and the advice about renewal cut off. The
    // dots and colons of the date and time must not be mistaken for the end of that sentence.
    c.fake.excecao(QStringLiteral("/ManagerAPIWeb/nfe/status"), QStringLiteral("EspdManException"),
                   QStringLiteral("Certificado vencido em 10/12/2026 23:59:59. Renove o certificado digital."));
    EXPECT_EQ(ConsultarStatusNFeParametros(c.m, anotar), QString());
    EXPECT_EQ(avisos, QStringList{QStringLiteral("Atenção! Certificado vencido em 10/12/2026 23:59:59.")});

    // Registering the path again replaces the earlier answer. An error that is not about an
    // expired certificate is neither hidden nor turned into a notice; it passes to the caller.
    c.fake.excecao(QStringLiteral("/ManagerAPIWeb/nfe/status"), QStringLiteral("EspdManException"), QStringLiteral("Sem serviço"));
    try {
        ConsultarStatusNFeParametros(c.m, anotar);
        ADD_FAILURE() << "the manager's error passes";
    } catch (const ErroManager& e) {
        EXPECT_EQ(e.texto(), QStringLiteral("EspdManException Sem serviço"));
    }
}

// Batches of a purchase count when their apuration of that slaughter day is closed and
// not reopened; an open one, a reopened one or one of another day leave it free.
TEST_F(BancoServicos, SigSifApurationClosesThePurchaseBatches)
{
    // Apurations: 1 closed, 2 open, 3 reopened ('A'), 4 closed on another day, 5 closed without situation.
    executar({QStringLiteral("INSERT INTO talvo_pcp.sigsif_apuracao_abate VALUES (1, 1, DATE '2026-11-02', DATE '2026-11-03', 'F')"),
              QStringLiteral("INSERT INTO talvo_pcp.sigsif_apuracao_abate VALUES (2, 1, DATE '2026-11-02', NULL, 'F')"),
              QStringLiteral("INSERT INTO talvo_pcp.sigsif_apuracao_abate VALUES (3, 1, DATE '2026-11-02', DATE '2026-11-03', 'A')"),
              QStringLiteral("INSERT INTO talvo_pcp.sigsif_apuracao_abate VALUES (4, 1, DATE '2026-11-05', DATE '2026-11-06', 'F')"),
              QStringLiteral("INSERT INTO talvo_pcp.sigsif_apuracao_abate VALUES (5, 1, DATE '2026-11-02', DATE '2026-11-03', NULL)")});
    struct Caso {
        int ordem;
        int apuracao; // 0: the batch is in no apuration
        bool fechada;
    };
    // Order 10 is closed: its apuration has an end date, the right day and situation F. Order 15
    // is closed as well, although its situation is null. In SQL a comparison such as situacao <>
    // 'A' is not true for null, so a query has to treat that case apart or order 15 would come out
    // free.
    const std::vector<Caso> casos{{10, 1, true}, {11, 2, false}, {12, 3, false}, {13, 4, false}, {14, 0, false}, {15, 5, true}};
    for (const Caso& c : casos) {
        // Ten times the order, so the batch numbers (100 for order 10, 150 for order 15) never
        // meet the order numbers, and a join on the wrong column finds nothing.
        const int lote = c.ordem * 10;
        executar({QStringLiteral("INSERT INTO talvo_pec.acerto (id_acerto, id_ordem_compra_gado) VALUES (%1, %1)").arg(c.ordem),
                  QStringLiteral("INSERT INTO talvo_pec.lote_abate (id_lote_abate, data_abate, id_ordem_compra_gado) "
                                 "VALUES (%1, DATE '2026-11-02', %2)").arg(lote).arg(c.ordem),
                  QStringLiteral("INSERT INTO talvo_pec.acerto_lote VALUES (%1, %2, %1)").arg(lote).arg(c.ordem)});
        if (c.apuracao)
            banco.Execute(QStringLiteral("INSERT INTO talvo_pcp.sigsif_apuracao_abate_lote VALUES (%1, %2, %1)").arg(lote).arg(c.apuracao));
    }
    // Checked in a second loop, when the rows of all orders are present, so a query that forgot to
    // filter by order would find the closed apurations of 10 or 15 for the others too.
    for (const Caso& c : casos)
        EXPECT_EQ(apuracaoSigSifFechada(c.ordem, &banco), c.fechada) << c.ordem;
    // An order with no settlement and no batch counts as free.
    EXPECT_FALSE(apuracaoSigSifFechada(99, &banco));
}

namespace {
// Stands in for the printing and notes what it was asked to print. The calls go to a vector
// outside the object, because the service receives the object through a unique_ptr and the test
// keeps no hold on it. The pointer starts null and must be set before the first print.
struct ImpressaoGravada : ImpressaoDocumento {
    std::vector<std::pair<double, QList<QPair<QString, QString>>>>* chamadas = nullptr;
    void ImprimeDocumentoSemTela(double id, const QList<QPair<QString, QString>>& parametros) override
    {
        chamadas->push_back({id, parametros});
    }
};
} // namespace

// The term goes once for the distinct romaneios of the chosen notes, one a line.
TEST_F(BancoServicos, CommitmentTermOfTheChosenNotesRomaneios)
{
    // Chosen notes are those listed under key 1. Of these, 1071 and 1073 lead to romaneio 124 and
    // 1072 to 123. Note 1074 is listed under key 2, and 1075 has origin M, so its number 74 must
    // not be taken for outgoing note 74, whose romaneio 125 would then appear in the term.
    executar({QStringLiteral("INSERT INTO talvo_mat.nota_saida (sequencial_nota_saida, nota_saida, codigo_empresa, sequencial_romaneio) "
                             "VALUES (71, 71, 1, 124)"),
              QStringLiteral("INSERT INTO talvo_mat.nota_saida (sequencial_nota_saida, nota_saida, codigo_empresa, sequencial_romaneio) "
                             "VALUES (72, 72, 1, 123)"),
              QStringLiteral("INSERT INTO talvo_mat.nota_saida (sequencial_nota_saida, nota_saida, codigo_empresa, sequencial_romaneio) "
                             "VALUES (73, 73, 1, 124)"),
              QStringLiteral("INSERT INTO talvo_mat.nota_saida (sequencial_nota_saida, nota_saida, codigo_empresa, sequencial_romaneio) "
                             "VALUES (74, 74, 1, 125)"),
              QStringLiteral("INSERT INTO talvo_nfe.nota_fiscal (id_nota_fiscal, codigo_empresa, origem, sequencial_nota) VALUES (1071, 1, 'S', 71)"),
              QStringLiteral("INSERT INTO talvo_nfe.nota_fiscal (id_nota_fiscal, codigo_empresa, origem, sequencial_nota) VALUES (1072, 1, 'S', 72)"),
              QStringLiteral("INSERT INTO talvo_nfe.nota_fiscal (id_nota_fiscal, codigo_empresa, origem, sequencial_nota) VALUES (1073, 1, 'S', 73)"),
              // Not chosen, and a stand-alone note under the same number.
              QStringLiteral("INSERT INTO talvo_nfe.nota_fiscal (id_nota_fiscal, codigo_empresa, origem, sequencial_nota) VALUES (1074, 1, 'S', 74)"),
              QStringLiteral("INSERT INTO talvo_nfe.nota_fiscal (id_nota_fiscal, codigo_empresa, origem, sequencial_nota) VALUES (1075, 1, 'M', 74)"),
              QStringLiteral("INSERT INTO talvo.clausula_in (chave, numero) VALUES (1, 1071)"),
              QStringLiteral("INSERT INTO talvo.clausula_in (chave, numero) VALUES (1, 1072)"),
              QStringLiteral("INSERT INTO talvo.clausula_in (chave, numero) VALUES (1, 1073)"),
              QStringLiteral("INSERT INTO talvo.clausula_in (chave, numero) VALUES (1, 1075)"),
              QStringLiteral("INSERT INTO talvo.clausula_in (chave, numero) VALUES (2, 1074)")});
    std::vector<std::pair<double, QList<QPair<QString, QString>>>> chamadas;
    // A factory and not a ready object, so the service creates the printer when it needs one. The
    // return converts to the base type, and the recorder is tied to chamadas before it is handed
    // over.
    const auto criar = [&] {
        auto j = std::make_unique<ImpressaoGravada>();
        j->chamadas = &chamadas;
        return std::unique_ptr<ImpressaoDocumento>(std::move(j));
    };
    EXPECT_TRUE(imprimirTermoCompromisso(QVariant(40), criar, &banco));
    ASSERT_EQ(chamadas.size(), 1u);
    EXPECT_EQ(chamadas[0].first, 40);
    // One parameter carries both numbers, split by a line break. 123 comes first although the
    // first chosen note has 124, and 124 appears once although two notes have it.
    EXPECT_EQ(chamadas[0].second, (QList<QPair<QString, QString>>{{QStringLiteral("SEQUENCIAL_ROMANEIO"), QStringLiteral("123\r\n124")}}));

    // Without the template: the warning and nothing printed; without romaneios: nothing either.
    ui::testing::ScriptedAnswerer respostas;
    // The answer has to be queued before the call that shows the message, since the call waits for
    // it.
    respostas.answerMessage(ui::mrOk);
    EXPECT_FALSE(imprimirTermoCompromisso(QVariant(), criar, &banco));
    ASSERT_EQ(respostas.messages().size(), 1u);
    EXPECT_EQ(respostas.messages()[0].text, QStringLiteral("É necessário parametrizar o documento referente ao Termo de Compromisso "
                                                           "nos Parâmetros Comerciais aba Faturamento. Verifique!"));
    // What remains under key 1 is 1075, the note of origin M, so there are no romaneios to print.
    // That is still a success: the result is true and the count of calls stays at 1, while a
    // missing template gives false.
    banco.Execute(QStringLiteral("DELETE FROM talvo.clausula_in WHERE chave = 1 AND numero <> 1075"));
    EXPECT_TRUE(imprimirTermoCompromisso(QVariant(40), criar, &banco));
    EXPECT_EQ(chamadas.size(), 1u);
}

TEST_F(BancoServicos, PointOfSaleDateTextAndTheTemporaryFolder)
{
    // A text without a time becomes midnight of that day. In Oracle an empty string is null, so
    // the third column uses NVL to make the null visible as a word instead of an empty field.
    EXPECT_EQ(linhas(QStringLiteral("SELECT TO_CHAR(TALVO_PDV.FORMAT_DATE_PDV('05/03/2024 10:20:30'), 'DD/MM/YYYY HH24:MI:SS'), "
                                    "TO_CHAR(TALVO_PDV.FORMAT_DATE_PDV('05/03/2024'), 'DD/MM/YYYY HH24:MI:SS'), "
                                    "NVL(TO_CHAR(TALVO_PDV.FORMAT_DATE_PDV(''), 'DD/MM/YYYY'), 'nula') FROM DUAL")),
              QStringList{QStringLiteral("05/03/2024 10:20:30|05/03/2024 00:00:00|nula")});
    // A day that does not exist must raise an error and not roll over into March.
    EXPECT_THROW(linhas(QStringLiteral("SELECT TALVO_PDV.FORMAT_DATE_PDV('31/02/2024') FROM DUAL")), std::exception);
    // The path has to end in the separator, so that a caller can add a file name directly to it.
    const QString temp = GetNomeDiretorioTemp();
    EXPECT_TRUE(temp.endsWith(QDir::separator())) << temp.toStdString();
    EXPECT_TRUE(QDir(temp).exists());
}
