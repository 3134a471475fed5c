// The shared database routines on a small fixture: generic readers, configuration,
// session values, sequences, the key table, the hand-over rows and the look-ups.

#include "tests/frame/FrameFixture.h"

#include "frame/U_RotinasBanco.h"

#include "platform/db/DbError.h"
#include "platform/oracle/Registry.h"
#include "platform/ui/Guard.h"

#include <QBuffer>

namespace talvo::frame::test {
namespace {

using RotinasBanco = FrameFixture;

QString erroDe(const std::function<void()>& passo)
{
    try {
        passo();
    } catch (const std::exception& e) {
        return QString::fromUtf8(e.what());
    }
    return QStringLiteral("(sem erro)");
}

TEST_F(RotinasBanco, BuscaCampoTabelaBindsTheKeyAsTextAndAddsTheCondition)
{
    exec("CREATE TABLE talvo_mat.serie (codigo VARCHAR2(10), descricao VARCHAR2(20), ativa NUMBER(1))");
    exec("INSERT INTO talvo_mat.serie VALUES ('10', 'Dez', 1)");
    exec("INSERT INTO talvo_mat.serie VALUES ('10,5', 'Dez e meio', 0)");
    struct Case {
        const char* what;
        QString condicao;
        QVariant chave;
        QVariant esperado;
    } cases[] = {
        {"integer key as the text 10", "", QVariant(10), "Dez"},
        {"double key in the program's text form", "", QVariant(10.5), "Dez e meio"},
        {"condition holds", "ATIVA = 1", QVariant(10), "Dez"},
        {"condition fails: Null", "ATIVA = 0", QVariant(10), QVariant()},
        {"no row: Null", "", QVariant("11"), QVariant()},
    };
    for (const auto& c : cases)
        EXPECT_EQ(BuscaCampoTabela("TALVO_MAT.SERIE", "DESCRICAO", "CODIGO", c.condicao, c.chave), c.esperado) << c.what;
}

TEST_F(RotinasBanco, BuscaRegistroTabelaGivesTextParametersAndNoneWithoutARow)
{
    exec("UPDATE talvo_fis.empresa SET ramo_atividade = NULL WHERE codigo_empresa = 7");
    exec("CREATE TABLE talvo_fis.filial (codigo NUMBER(4), peso NUMBER(12,3))");
    exec("INSERT INTO talvo_fis.filial VALUES (7, NULL)");
    auto registro = BuscaRegistroTabela("TALVO_FIS.EMPRESA", "RAZAO_SOCIAL, RAMO_ATIVIDADE", "CODIGO_EMPRESA", "", 7);
    ASSERT_NE(registro, nullptr);
    ASSERT_EQ(registro->Count(), 2);
    auto filial = BuscaRegistroTabela("TALVO_FIS.FILIAL", "PESO", "CODIGO", "", 7);
    ASSERT_NE(filial, nullptr);
    EXPECT_EQ(filial->ParamByName("PESO")->AsString(), "") << "a Null number";
    EXPECT_EQ(registro->ParamByName("RAZAO_SOCIAL")->AsString(), "Agro Sete");
    const db::Param* ramo = registro->ParamByName("RAMO_ATIVIDADE");
    EXPECT_FALSE(ramo->IsNull());
    EXPECT_EQ(ramo->AsString(), "");
    EXPECT_EQ(ramo->GetParamType(), db::ptInputOutput);
    EXPECT_EQ(BuscaRegistroTabela("TALVO_FIS.EMPRESA", "RAZAO_SOCIAL", "CODIGO_EMPRESA", "", 99), nullptr);
}

TEST_F(RotinasBanco, ValorConfiguracaoReadsOnlyColumnsOfTheConfigurationTable)
{
    EXPECT_TRUE(ValorConfiguracao("calculo_faturamento").isNull()) << "no configuration row";
    exec("INSERT INTO talvo.config_talvo (ativa_log_auditoria, calculo_faturamento, data_sistema_custo_ne) "
         "VALUES (0, 'METODO_B', to_date('01/02/2024', 'DD/MM/YYYY'))");
    EXPECT_EQ(ValorConfiguracao("calculo_faturamento").toString(), "METODO_B");
    EXPECT_EQ(ValorConfiguracao("CALCULO_FATURAMENTO").toString(), "METODO_B");
    EXPECT_EQ(ValorConfiguracao("Data_Sistema_Custo_NE").toDateTime().date(), QDate(2024, 2, 1));
    EXPECT_EQ(ValorConfiguracao("ativa_log_auditoria").toInt(), 0);

    for (const char* nome : {"nao_existe", "1 FROM DUAL UNION SELECT USER", "calculo_faturamento FROM talvo.log_talvo --"}) {
        try {
            ValorConfiguracao(nome);
            ADD_FAILURE() << "accepted " << nome;
        } catch (const db::DatabaseError& e) {
            EXPECT_EQ(e.code(), 904) << nome;
            EXPECT_TRUE(e.message().startsWith("ORA-00904")) << e.message().toStdString();
        }
    }
}

TEST_F(RotinasBanco, CompanyUserAndServerValues)
{
    EXPECT_EQ(EmpresaAtual().toInt(), 1);
    DataModule_Library->SetEmpresa(7);
    EXPECT_EQ(EmpresaAtual().toInt(), 7);
    EXPECT_EQ(NomeEmpresa(7), "AGRO SETE");
    EXPECT_EQ(NomeEmpresa(8), "");
    EXPECT_EQ(RamoAtividadeEmpresa(1), "FRIG");
    EXPECT_EQ(RamoAtividadeEmpresa(8), "");
    EXPECT_EQ(UsuarioBanco(), "TALVO");
    EXPECT_EQ(CodigoUsuarioBanco(), 0);
    host->session().fixedNow = QDateTime(QDate(2024, 3, 15), QTime(14, 30, 5));
    EXPECT_EQ(DataServidor(), QDateTime(QDate(2024, 3, 15), QTime(14, 30, 5)));
    exec("INSERT INTO talvo.parameters VALUES ('talvo_prod')");
    exec("INSERT INTO talvo.parameters VALUES ('zeta')");
    EXPECT_EQ(NomeParametros(), "TALVO_PROD");
}

TEST_F(RotinasBanco, NomeEmpresaOfNoCompanyNeverTouchesTheDatabase)
{
    auto& banco = DataModule_Library->Database1;
    banco.SetHandle(nullptr);
    banco.SetParams({"SERVER NAME=/nonexistent/folder/talvo.db"});
    EXPECT_EQ(NomeEmpresa(0), "<Todas>");
    EXPECT_EQ(NomeEmpresa(-1), "<Todas>");
    EXPECT_FALSE(banco.Connected());
}

TEST_F(RotinasBanco, LogotipoEmpresaGivesNoneWithoutALogo)
{
    EXPECT_EQ(LogotipoEmpresa(), nullptr) << "null logo";
    QImage logo(4, 2, QImage::Format_RGB32);
    logo.fill(Qt::red);
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    logo.save(&buffer, "PNG");
    auto st = host->prepare("UPDATE talvo_fis.empresa SET logotipo = ?1 WHERE codigo_empresa = 1");
    st->bind(1, png);
    st->step();
    auto lido = LogotipoEmpresa();
    ASSERT_NE(lido, nullptr);
    EXPECT_EQ(lido->size(), QSize(4, 2));
    exec("DROP TABLE talvo_fis.empresa");
    EXPECT_EQ(LogotipoEmpresa(), nullptr) << "an error gives none";
}

TEST_F(RotinasBanco, ProximoValorSequenciaTrimsTheNameAndNamesAMissingSequence)
{
    EXPECT_EQ(ProximoValorSequencia("  talvo_mat.sq_nota_saida "), 41);
    EXPECT_EQ(ProximoValorSequencia("talvo_mat.sq_nota_saida"), 42);
    EXPECT_EQ(erroDe([] { ProximoValorSequencia(" talvo_mat.sq_nada "); }), "Sequence talvo_mat.sq_nada não existe!");
}

TEST_F(RotinasBanco, InsereClausulaInPicksTheColumnByTheValuesType)
{
    struct Case {
        const char* what;
        QVariant valor;
        const char* linha; // NUMERO|DATA|CARACTER
    } cases[] = {
        {"int", QVariant(int(1234)), "1234|NULL|NULL"},
        {"short", QVariant::fromValue<short>(12), "12|NULL|NULL"},
        {"byte", QVariant::fromValue<uchar>(7), "7|NULL|NULL"},
        {"double with decimals", QVariant(10.25), "10.25|NULL|NULL"},
        {"float", QVariant(2.5f), "2.5|NULL|NULL"},
        {"date", QVariant(QDate(2024, 2, 29)), "NULL|29/02/2024 00:00:00|NULL"},
        {"date and time", QVariant(QDateTime(QDate(2024, 2, 29), QTime(8, 5, 9))), "NULL|29/02/2024 08:05:09|NULL"},
        {"Unicode string", QVariant(QStringLiteral("AÇÃO")), "NULL|NULL|AÇÃO"},
    };
    for (const auto& c : cases) {
        LimpaClausulaIn(3);
        InsereClausulaIn(3, c.valor);
        EXPECT_EQ(rows("select numero, data, caracter from talvo.clausula_in where chave = 3"), c.linha) << c.what;
    }

    struct Invalid {
        const char* what;
        QVariant valor;
    } invalid[] = {
        {"64-bit integer", QVariant(qlonglong(5))},
        {"unsigned", QVariant(uint(5))},
        {"Boolean", QVariant(true)},
        {"Null", QVariant()},
        {"null string", QVariant(QMetaType::fromType<QString>())},
    };
    LimpaClausulaIn(3);
    for (const auto& c : invalid)
        EXPECT_EQ(erroDe([&] { InsereClausulaIn(3, c.valor); }), "Tipo de dado inválido!") << c.what;
    EXPECT_EQ(rows("select count(*) from talvo.clausula_in"), "0") << "nothing written";
}

TEST_F(RotinasBanco, LimpaClausulaInClearsOnlyItsKeyAndTheListFiltersSql)
{
    LimpaClausulaIn(0);
    for (int n : {5, 9})
        InsereClausulaIn(0, n);
    InsereClausulaIn(1, 9);
    LimpaClausulaIn(1);
    exec("CREATE TABLE talvo_mat.nota (numero NUMBER(6))");
    for (int n : {5, 7, 9})
        exec("INSERT INTO talvo_mat.nota VALUES (" + std::to_string(n) + ")");
    EXPECT_EQ(rows("select numero from talvo_mat.nota where numero in (SELECT NUMERO FROM TALVO.CLAUSULA_IN WHERE "
                   "CHAVE = 0) order by 1"),
              "5;9");
    EXPECT_EQ(rows("select count(*) from talvo.clausula_in where chave = 1"), "0");
}

TEST_F(RotinasBanco, LeParametrosSessaoGivesTheLinesInOrderAndDeletesTheRows)
{
    exec("INSERT INTO talvo.talvo_session VALUES ('*BDE*LANGUAGE', 2, '3')");
    exec("INSERT INTO talvo.talvo_session VALUES ('*BDE*SERVER NAME', 1, 'prod')");
    exec("INSERT INTO talvo.talvo_session VALUES ('*BDE*PASSWORD', 3, NULL)");
    exec("INSERT INTO talvo.talvo_session VALUES ('OUTRA', 4, 'fica')");
    EXPECT_EQ(LeParametrosSessao(), "SERVER NAME=prod\nLANGUAGE=3\nPASSWORD=");
    EXPECT_EQ(rows("select name from talvo.talvo_session"), "OUTRA");
    EXPECT_EQ(LeParametrosSessao(), "");
}

TEST_F(RotinasBanco, TraduzMensagemFallsBackToTheMessage)
{
    EXPECT_EQ(TraduzMensagem("Nota gravada"), "Nota gravada") << "the package answers Null";
    EXPECT_EQ(TraduzMensagem("ORA-20005: Pedido bloqueado\nORA-06512: at line 3"), "Pedido bloqueado");
    auto& registry = oracle::Registry::instance();
    const oracle::DbFunction original = *registry.function("TALVO.PKG_ERRO.MENSAGEM_PKG");
    registry.addFunction("TALVO.PKG_ERRO.MENSAGEM_PKG",
                         [](oracle::CallContext&, const QVariantList&) { return QVariant("   "); });
    EXPECT_EQ(TraduzMensagem("ORA-20005: x"), "ORA-20005: x") << "blanks";
    registry.addFunction("TALVO.PKG_ERRO.MENSAGEM_PKG", original);
}

TEST_F(RotinasBanco, BusinessLookUps)
{
    // Single-phase: flagged in the register and ending in 02, 15, 53 or 61.
    for (const char* linha : {"('102', 1)", "('115', 1)", "('253', 1)", "('061', 1)", "('154', 1)", "('101', 1)",
                              "('10', 1)", "('215', 0)", "('002', NULL)"})
        exec(std::string("INSERT INTO talvo_fis.situacao_tributaria VALUES ") + linha);
    struct Cst {
        const char* codigo;
        bool monofasica;
    } csts[] = {{"102", true},  {"115", true},  {"253", true},  {"061", true},  {"154", false}, {"101", false},
                {"10", false},  {"215", false}, {"002", false}, {"153", false}, {"361", false}};
    for (const auto& c : csts)
        EXPECT_EQ(CSTMonofasica(c.codigo), c.monofasica) << c.codigo;

    exec("INSERT INTO talvo_fin.cliente VALUES (3, 'SP', 1)");
    exec("INSERT INTO talvo_fin.cliente VALUES (1, 'MS', 1)");
    exec("INSERT INTO talvo_fin.cliente VALUES (2, NULL, 0)");
    exec("INSERT INTO talvo_mat.estado VALUES ('SP', 'SE')");
    exec("INSERT INTO talvo_mat.estado VALUES ('MS', 'CO')");
    EXPECT_EQ(RegiaoUFCliente(1), "CO");
    EXPECT_EQ(RegiaoUFCliente(3), "SE");
    exec("CREATE TABLE talvo_ven.produto (sequencial_produto NUMBER(8), codigo_produto VARCHAR2(20))");
    exec("INSERT INTO talvo_ven.produto VALUES (30, 'P30')");
    EXPECT_EQ(SomaIPIBaseICMS("P30", 0, 2), 1) << "a final consumer";
    EXPECT_EQ(SomaIPIBaseICMS("P30", 0, 1), 0) << "a taxpayer";
    EXPECT_EQ(SomaIPIBaseICMS("X", 0, 2), 0) << "no such product";
    exec("DROP TABLE talvo_mat.estado");
    EXPECT_EQ(RegiaoUFCliente(2), "") << "only the first query runs";
}

TEST_F(RotinasBanco, LookUpsAnswerTheirValueOrTheirDefaultWithoutARow)
{
    host->session().fixedNow = QDateTime(QDate(2024, 3, 15), QTime(10, 0));
    host->executeScript(R"(
        CREATE TABLE talvo_mat.natureza_operacao (codigo_natureza_operacao NUMBER(6), tipo_natureza VARCHAR2(2),
          operacao_st_dief VARCHAR2(4), operacao_st_dief_sem VARCHAR2(4));
        INSERT INTO talvo_mat.natureza_operacao VALUES (5102, 'DE', 'C2', 'S2');
        INSERT INTO talvo_mat.natureza_operacao VALUES (5101, 'DE', 'C1', 'S1');
        CREATE TABLE talvo_ven.entidade (id_entidade NUMBER(8), ativa NUMBER(1));
        INSERT INTO talvo_ven.entidade VALUES (6, 0);
        INSERT INTO talvo_ven.entidade VALUES (4, 1);
        CREATE TABLE talvo_mat.integracao_api (id_integracao_api NUMBER(6), nome VARCHAR2(60), url VARCHAR2(200));
        CREATE TABLE talvo_mat.integracao_recurso (id_integracao_api NUMBER(6), nome_recurso VARCHAR2(60));
        INSERT INTO talvo_mat.integracao_api VALUES (1, 'Monitoramento Trafegus', 'http://127.0.0.1:1');
        INSERT INTO talvo_mat.integracao_recurso VALUES (1, 'Viagem');
        INSERT INTO talvo_mat.integracao_api VALUES (2, 'Checkout', NULL);
        INSERT INTO talvo_mat.integracao_recurso VALUES (2, 'Pagamento');
        CREATE TABLE talvo_ven.produto (sequencial_produto NUMBER(8), codigo_produto VARCHAR2(20),
          id_classificacao_fiscal NUMBER(6));
        CREATE TABLE talvo_fis.classificacao_fiscal (id_classificacao_fiscal NUMBER(6), unidade_tributavel VARCHAR2(6));
        INSERT INTO talvo_ven.produto VALUES (32, 'P32', 8);
        INSERT INTO talvo_ven.produto VALUES (30, 'P30', 9);
        INSERT INTO talvo_fis.classificacao_fiscal VALUES (8, 'UN');
        INSERT INTO talvo_fis.classificacao_fiscal VALUES (9, 'KG');
        CREATE TABLE talvo_ven.produto_origem_combustivel (sequencial_produto NUMBER(8), tipo VARCHAR2(10));
        INSERT INTO talvo_ven.produto_origem_combustivel VALUES (30, 'PIS');
        CREATE TABLE talvo_fin.liberacao_vencimento_pagar (codigo_empresa NUMBER(4), codigo_fornecedor NUMBER(8),
          numero_titulo VARCHAR2(20), usuario_liberado VARCHAR2(30), data_vencimento DATE);
        INSERT INTO talvo_fin.liberacao_vencimento_pagar VALUES (1, 8, 'T1', 'MARIA', to_date('01/03/2024', 'DD/MM/YYYY'));
    )");
    struct Case {
        const char* what;
        std::function<QVariant()> call;
        QVariant expected;
    } cases[] = {
        {"ST operation with tax", [] { return OperacaoSTDief("'DE'", 5101, 10); }, "C1"},
        {"ST operation of the other nature", [] { return OperacaoSTDief("'DE'", 5102, 10); }, "C2"},
        {"ST operation without tax", [] { return OperacaoSTDief("'DE','DS'", 5101, 0); }, "S1"},
        {"ST operation of another nature type", [] { return OperacaoSTDief("'DS'", 5101, 0); }, QVariant()},
        {"active entity", [] { return QVariant(EntidadeAtiva(4)); }, 1},
        {"unknown entity", [] { return QVariant(EntidadeAtiva(5)); }, 0},
        {"inactive entity", [] { return QVariant(EntidadeAtiva(6)); }, 0},
        {"integration resource", [] { return QVariant(RecursoIntegracaoCadastrado("trafegus", "VIAGEM")); }, true},
        {"integration without address",
         [] { return QVariant(RecursoIntegracaoCadastrado("checkout", "Pagamento")); }, false},
        {"taxable unit", [] { return QVariant(UnidadeTributavelProduto(30)); }, "KG"},
        {"taxable unit of another product", [] { return QVariant(UnidadeTributavelProduto(32)); }, "UN"},
        {"taxable unit of no product", [] { return QVariant(UnidadeTributavelProduto(31)); }, ""},
        {"single-phase product", [] { return QVariant(TributacaoMonofasicaProduto("pis", 30)); }, 1},
        {"not single-phase for COFINS", [] { return QVariant(TributacaoMonofasicaProduto("COFINS", 30)); }, 0},
        {"title number with instalment",
         [] { return QVariant(ObtemNumeroTituloFormatado("123", "/", "00", 1, 3)); }, QVariant()},
        {"due date from today on", [] {
             return QVariant(ConsultaLiberacaoVencimento("T2", "JOSE", 1, 8, QDateTime(QDate(2024, 3, 15), QTime())));
         }, 1},
        {"past due date released", [] {
             return QVariant(ConsultaLiberacaoVencimento("T1", "maria", 1, 8, QDateTime(QDate(2024, 3, 1), QTime())));
         }, 1},
        {"past due date not released", [] {
             return QVariant(ConsultaLiberacaoVencimento("T1", "JOSE", 1, 8, QDateTime(QDate(2024, 3, 1), QTime())));
         }, 0},
    };
    for (const auto& c : cases) {
        const QVariant got = c.call();
        if (c.expected.isNull())
            EXPECT_TRUE(got.isNull() || got.toString().isEmpty()) << c.what << ": " << got.toString().toStdString();
        else
            EXPECT_EQ(got.toString(), c.expected.toString()) << c.what;
    }
    exec("INSERT INTO talvo.config_talvo (ativa_log_auditoria) VALUES (1)");
    EXPECT_EQ(ObtemNumeroTituloFormatado("123", "/", "00", 1, 3), "123/03");
}

TEST_F(RotinasBanco, AbreConsultaHandsTheOpenQueryToTheCaller)
{
    db::Query* consulta = nullptr;
    std::unique_ptr<db::Query> aberta(AbreConsulta(consulta, "select razao_social from talvo_fis.empresa order by 1"));
    EXPECT_EQ(aberta.get(), consulta);
    EXPECT_TRUE(consulta->Active());
    EXPECT_EQ(consulta->RecordCount(), 2);
    db::Query* falha = aberta.get();
    EXPECT_THROW(AbreConsulta(falha, "select x from talvo_mat.nao_existe"), db::DatabaseError);
    EXPECT_EQ(falha, nullptr) << "no variable left naming a freed query";
}

TEST_F(RotinasBanco, RightsOfTheUserComeFromTheGeneralRow)
{
    const std::string direitos = "SELECT NVL(talvo.pkg_talvo.get_NO_INSERT,0) NO_INSERT, "
                                 "NVL(talvo.pkg_talvo.get_NO_UPDATE,0) NO_UPDATE, "
                                 "NVL(talvo.pkg_talvo.get_NO_DELETE,0) NO_DELETE from DUAL";
    EXPECT_EQ(rows(direitos), "0|0|0") << "no row: every right";
    exec("INSERT INTO talvo.usuario_permissao VALUES ('TALVO', '*', 0, 1, 1)");
    exec("INSERT INTO talvo.usuario_permissao VALUES ('MARIA', '*', 1, 0, 0)");
    EXPECT_EQ(rows(direitos), "0|1|1");
    host->session().user = "MARIA";
    EXPECT_EQ(rows(direitos), "1|0|0");
}

TEST_F(RotinasBanco, CategoriaPedidoAtivaTellsWhyItRefuses)
{
    exec("INSERT INTO talvo_ven.categoria_pedido VALUES (1, 1)");
    exec("INSERT INTO talvo_ven.categoria_pedido VALUES (2, 0)");
    ui::testing::ScriptedAnswerer dialogs;
    dialogs.answerMessage(ui::mrOk).answerMessage(ui::mrOk);
    EXPECT_TRUE(CategoriaPedidoAtiva(0));
    EXPECT_TRUE(CategoriaPedidoAtiva(1));
    EXPECT_FALSE(CategoriaPedidoAtiva(2));
    EXPECT_FALSE(CategoriaPedidoAtiva(3));
    ASSERT_EQ(dialogs.messages().size(), 2u);
    EXPECT_EQ(dialogs.messages()[0].text, "Atenção! Esta categoria está desativada!");
    EXPECT_EQ(dialogs.messages()[0].icon, ui::MessageIcon::Error);
    EXPECT_EQ(dialogs.messages()[0].caption, "Atenção");
    EXPECT_EQ(dialogs.messages()[1].text, "Categoria não cadastrada!");
    EXPECT_EQ(dialogs.messages()[1].icon, ui::MessageIcon::Warning);
}

TEST_F(RotinasBanco, VerificaPermissaoManifestarCTeStopsAUserWithoutTheRight)
{
    // Only the user's own row counts: another user's refusal or right is left out.
    exec("CREATE TABLE talvo_rh.funcionario (username VARCHAR2(30), cte_permitir_faturar NUMBER(1))");
    exec("INSERT INTO talvo_rh.funcionario VALUES ('OUTRO', 0)");
    ui::testing::ScriptedAnswerer dialogs;
    dialogs.answerMessage(ui::mrOk);
    EXPECT_THROW(VerificaPermissaoManifestarCTe(), ui::SilentAbort) << "no row of the user";
    ASSERT_EQ(dialogs.messages().size(), 1u);
    const ui::Message& m = dialogs.messages()[0];
    EXPECT_EQ(m.text, "O seu Usuário não tem Permissão para Manifestar um CTe (Cadastro de Funcionário aba "
                      "\"Permissões\" sub-aba \"CTe\". Por Favor Verifique!");
    EXPECT_EQ(m.icon, ui::MessageIcon::Warning);
    EXPECT_EQ(m.caption, "Aviso");
    EXPECT_EQ(m.buttons, ui::MsgDlgButtons({ui::mbOK}));

    exec("INSERT INTO talvo_rh.funcionario VALUES ('TALVO', NULL)");
    EXPECT_NO_THROW(VerificaPermissaoManifestarCTe()) << "no value is the right";
    exec("UPDATE talvo_rh.funcionario SET cte_permitir_faturar = 1 WHERE username = 'TALVO'");
    exec("UPDATE talvo_rh.funcionario SET cte_permitir_faturar = 0 WHERE username = 'OUTRO'");
    EXPECT_NO_THROW(VerificaPermissaoManifestarCTe());

    exec("UPDATE talvo_rh.funcionario SET cte_permitir_faturar = 1 WHERE username = 'OUTRO'");
    exec("UPDATE talvo_rh.funcionario SET cte_permitir_faturar = 0 WHERE username = 'TALVO'");
    dialogs.answerMessage(ui::mrOk);
    EXPECT_THROW(VerificaPermissaoManifestarCTe(), ui::SilentAbort);
    EXPECT_EQ(dialogs.messages().size(), 2u);
}

} // namespace
} // namespace talvo::frame::test
