// The window's small services: emission modes at the manager, the status parse, the
// certificate's days, the authority's paralysis, the billing-date check and the validity
// of a technical note.

#include "database/demo/Demo.h"
#include "database/packages/Packages.h"
#include "edoc/U_eDocServicos.h"
#include "platform/db/Database.h"
#include "platform/plsql/Block.h"
#include "tests/support/TestPaths.h"
#include "tests/support/fakeedoc/FakeEdocManager.h"

#include <QDir>

#include <gtest/gtest.h>

using namespace talvo;
using namespace talvo::edoc;
using talvo::test::FakeEdocManager;

namespace {

struct Conectado {
    FakeEdocManager fake;
    ManagerEdoc m;
    Conectado()
    {
        ParametrosManager p;
        p.edoc_usuario = QStringLiteral("admin");
        p.edoc_host = QStringLiteral("127.0.0.1");
        p.edoc_porta = QString::number(fake.porta());
        p.edoc_grupo = QStringLiteral("GRUPO1");
        p.edoc_senha = QStringLiteral("s3nha");
        p.edoc_delimitador = QStringLiteral("|");
        p.cnpj = QStringLiteral("12345678000190");
        m.configurar(p);
    }
    std::string alvo() { return fake.servidor().lastRequest().target; }
};

} // namespace

TEST(StatusNFeParametros, EachModeTextAndTheFieldsAroundIt)
{
    struct Caso {
        QString modo;
        int esperado;
    };
    const std::vector<Caso> casos{{QStringLiteral("Normal"), 0}, {QStringLiteral("FSDA"), 1}, {QStringLiteral("FS"), 1},
                                  {QStringLiteral("DPEC"), 2},   {QStringLiteral("SCAN"), 3}, {QStringLiteral("SVCAN"), 4},
                                  {QStringLiteral("EPEC"), 4},   {QStringLiteral("SVCRS"), 5},
                                  // unknown, and the comparison keeps the letter case: the previous mode stays
                                  {QStringLiteral("Contingencia"), 2}, {QStringLiteral("NORMAL"), 2}};
    for (const auto& c : casos) {
        const QString retorno = QStringLiteral("AMBIENTE=2 - Homologação|\r\nMODOATUAL=") + c.modo
                              + QStringLiteral(";\r\nSCAN=000000000107 Scan em Operação|\r\n"
                                               "NORMAL=000000000107 Serviço em Operação;\r\n[Estatística]\r\nTempoMedio=1");
        TStatusNFCe anterior;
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
    const std::vector<Caso> casos{
        {QStringLiteral("108|Servico Paralisado Momentaneamente (curto prazo)"), true,
         QStringLiteral("SEFAZ: Serviço paralizado Momentaneamente")},
        {QStringLiteral("108|Lote em processamento"), false, {}},
        {QStringLiteral("109|Servico Paralisado sem Previsao"), true, QStringLiteral("SEFAZ: Serviço paralizado sem Previsão")},
        {QStringLiteral("107|Servico em Operacao"), false, {}},
    };
    for (const auto& c : casos) {
        QStringList log;
        EXPECT_EQ(verificaParalisacaoSefaz(c.retorno, [&](const QString& l) { log << l; }), c.paralisado)
            << c.retorno.toStdString();
        EXPECT_EQ(log, c.log.isEmpty() ? QStringList() : QStringList{c.log});
    }
}

TEST(ModoEmissao, NFCeSwitchTranslatesThePointOfSaleCodeAndReportsErrors)
{
    Conectado c;
    const std::vector<std::pair<QString, std::string>> casos{{QStringLiteral("1"), "1"},
                                                             {QStringLiteral("5"), "FSDA"},
                                                             {QStringLiteral("9"), "10"},
                                                             {QStringLiteral("2"), ""}};
    for (const auto& [modo, enviado] : casos) {
        const ResultadoModo r = SetarModoManagerNFCe(c.m, modo);
        EXPECT_TRUE(r.ok);
        EXPECT_EQ(c.alvo(), "/ManagerAPIWeb/nfce/modo?modo=" + enviado);
    }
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
    const std::vector<Caso> casos{
        {QStringLiteral("FS-DA"), "/ManagerAPIWeb/nfe/modo?Modo=FSDA",
         QStringLiteral("Modo de Emissão alterado com sucesso para Contingência FS-DA\r")},
        {QStringLiteral("EPEC"), "/ManagerAPIWeb/nfe/modo?Modo=EPEC",
         QStringLiteral("Modo de Emissão alterado com sucesso para Contingência EPEC\r")},
        {QStringLiteral("normal"), "/ManagerAPIWeb/nfe/modo?Modo=normal",
         QStringLiteral("Modo de Emissão alterado com sucesso para normal")},
    };
    for (const auto& k : casos) {
        const ResultadoModo r = AlterarModoNFeParametros(c.m, k.modo);
        EXPECT_TRUE(r.ok);
        EXPECT_EQ(r.mensagem, k.mensagem);
        EXPECT_EQ(c.alvo(), k.alvo);
    }
    // The last switch left the manager in that mode.
    EXPECT_TRUE(ConsultaFormaEmissaoNFE(c.m).contains(QStringLiteral("MODOOPERACAO=normal")));
    EXPECT_EQ(c.alvo(), "/ManagerAPIWeb/nfe/modo?GetConfig=1");
    ConsultaFormaEmissaoNFCE(c.m);
    EXPECT_EQ(c.alvo(), "/ManagerAPIWeb/nfce/modo?GetConfig=1");
    EXPECT_TRUE(verificarManagerAtivoNFCe(c.m));

    c.fake.servidor().clearRequests();
    EXPECT_TRUE(AlterarModoNFeParametros(c.m, QString()).ok);
    EXPECT_EQ(c.fake.servidor().requestCount(), 0u);

    c.fake.excecao(QStringLiteral("/ManagerAPIWeb/nfe/modo"), QStringLiteral("EspdManModoException"),
                   QStringLiteral("Modo inválido"));
    const ResultadoModo r = AlterarModoNFeParametros(c.m, QStringLiteral("SCAN"));
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.mensagem, QStringLiteral("Problemas ao alterar Modo!\rEspdManModoException Modo inválido"));
}

TEST(ModoEmissao, CTeModeInContingencyCarriesTheEnvironment)
{
    Conectado c;
    EXPECT_EQ(retornaModoCTe(c.m).modo, QStringLiteral("NORMAL"));
    EXPECT_EQ(c.alvo(), "/ManagerAPIWeb/cte/modo?getconfig");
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
    const QDate hoje(2026, 12, 18);
    struct Caso {
        QString resposta;
        QVariant limite;
        QString info;
        bool vermelha;
    };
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
        p.qtd_dias_notificacao = k.limite;
        const AvisoCertificado a = VerificaVencimentoCertificado(c.m, QStringLiteral("nfe"), p, hoje);
        EXPECT_EQ(a.info, k.info) << k.resposta.toStdString();
        EXPECT_EQ(a.dataVermelha, k.vermelha) << k.resposta.toStdString();
        EXPECT_EQ(a.data, k.resposta);
        EXPECT_EQ(a.erro, QString());
    }
    EXPECT_EQ(c.alvo(), "/ManagerAPIWeb/nfe/modo?GETVENCIMENTOCERTIFICADO&Grupo=GRUPO1&CNPJ=12345678000190");

    const QString prefixo =
        QStringLiteral("Não foi possível localizar o certificado digital. Favor verifique o cadastro no Manager eDoc!\r");
    c.fake.setVencimentoCertificado(QStringLiteral("amanhã"));
    EXPECT_EQ(VerificaVencimentoCertificado(c.m, QStringLiteral("cte"), p, hoje).erro,
              prefixo + QStringLiteral("'amanhã' não é uma data válida"));
    c.fake.excecao(QStringLiteral("/ManagerAPIWeb/mdfe/modo"), QStringLiteral("EspdManCertificadoException"),
                   QStringLiteral("Certificado não cadastrado"));
    const AvisoCertificado a = VerificaVencimentoCertificado(c.m, QStringLiteral("mdfe"), p, hoje);
    EXPECT_EQ(a.erro, prefixo + QStringLiteral("EspdManCertificadoException Certificado não cadastrado"));
    EXPECT_EQ(a.info, QString());
}

TEST(VencimentoCertificado, GroupTaxNumberAndCityGoEncoded)
{
    ParametrosCertificado p;
    p.edoc_grupo = QStringLiteral("GRUPO 1&CNPJ=9");
    p.cnpj = QStringLiteral("12345678000190");
    p.cidade = QStringLiteral("São Gabriel");
    EXPECT_EQ(caminhoVencimentoCertificado(QStringLiteral("nfse"), p),
              QStringLiteral("/ManagerAPIWeb/nfse/modo?GETVENCIMENTOCERTIFICADO&nomecidade=S%C3%A3o+Gabriel"
                             "&Grupo=GRUPO+1%26CNPJ%3D9&CNPJ=12345678000190"));
    EXPECT_EQ(caminhoVencimentoCertificado(QStringLiteral("cte"), p),
              QStringLiteral("/ManagerAPIWeb/cte/modo?GETVENCIMENTOCERTIFICADO&Grupo=GRUPO+1%26CNPJ%3D9&CNPJ=12345678000190"));
}

TEST(DataFaturamento, SituationAndDatesOfTheControlRow)
{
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

TEST(DataFaturamento, ReadsTheRowOfThatDateAndCompany)
{
    database::registerPackages();
    plsql::install();
    const QString pasta = QString::fromStdString(test::tempDir()) + QStringLiteral("/edoc_data_faturamento");
    QDir(pasta).removeRecursively();
    QDir().mkpath(pasta);
    db::Database banco;
    banco.SetDatabaseName(QStringLiteral("Data_Base"));
    banco.Params() << QStringLiteral("SERVER NAME=") + pasta + QStringLiteral("/talvo.db") << QStringLiteral("USER NAME=VENDAS");
    banco.Open();
    database::applySchema(banco.connection());
    // Open on the 18th for company 1; the same date is closed for company 2, the 17th closed for 1.
    banco.Execute(QStringLiteral("INSERT INTO talvo_fis.controle_data_faturamento (data_faturamento, codigo_empresa, situacao) "
                                 "VALUES (TO_DATE('18/12/2026','DD/MM/YYYY'), 1, 'A')"));
    banco.Execute(QStringLiteral("INSERT INTO talvo_fis.controle_data_faturamento (data_faturamento, codigo_empresa, situacao) "
                                 "VALUES (TO_DATE('18/12/2026','DD/MM/YYYY'), 2, 'F')"));
    banco.Execute(QStringLiteral("INSERT INTO talvo_fis.controle_data_faturamento (data_faturamento, codigo_empresa, situacao) "
                                 "VALUES (TO_DATE('17/12/2026','DD/MM/YYYY'), 1, 'F')"));
    EXPECT_EQ(validaDataFaturamento(QStringLiteral("18/12/2026"), QStringLiteral("18/12/2026"), 1), QString());
    EXPECT_EQ(validaDataFaturamento(QStringLiteral("18/12/2026"), QStringLiteral("18/12/2026"), 2),
              QStringLiteral("Operação não permitida! A Data de Faturamento escolhida está Fechada! "));
    EXPECT_EQ(validaDataFaturamento(QStringLiteral("16/12/2026"), QStringLiteral("16/12/2026"), 1),
              QStringLiteral("Operação não permitida! A Data de Faturamento escolhida não foi aberta! "));
}

TEST(NotaTecnica, InForceAfterTheFirstOf2021AndNotAfterTheServerDate)
{
    const QDate servidor(2026, 12, 18);
    const std::vector<std::pair<QDate, bool>> casos{{QDate(2021, 1, 1), false},
                                                    {QDate(2021, 1, 2), true},
                                                    {QDate(2026, 12, 18), true},
                                                    {QDate(2026, 12, 19), false}};
    for (const auto& [vigencia, vigente] : casos)
        EXPECT_EQ(notaTecnicaVigente(vigencia, servidor), vigente) << vigencia.toString(Qt::ISODate).toStdString();
}
