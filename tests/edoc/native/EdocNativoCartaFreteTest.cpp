// The native window's freight letters: which selected CT-e give a letter, which letters
// are new and which go to the second-copy path, the letter's rows as the report reads
// them, and the records written only by real prints.

#include "database/demo/Demo.h"
#include "database/packages/Packages.h"
#include "edoc/native/U_eDoc_Nativo_CTeCartaFrete.h"
#include "frame/U_RotinasBanco.h"
#include "platform/db/Database.h"
#include "platform/db/Field.h"
#include "platform/db/Query.h"
#include "platform/plsql/Block.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Guard.h"
#include "tests/support/TestPaths.h"

#include <QDir>
#include <gtest/gtest.h>

using namespace talvo;
using namespace talvo::edoc;
using namespace talvo::edoc::nativo;

namespace {

// Stands in for the database side of the letters: its answers come from the fields below and its
// writes are only collected, so a test sees what would have been recorded. Letters and CT-e have
// different ids here: registraEmissaoCartaFrete and temNotaEntrada take the letter's number
// (8501), gerarNotaEntradaCartaFrete the CT-e's id (8401).
class BancoGravado : public BancoCartaFrete {
public:
    // Denied by default, so a test has to grant the permission before a printed letter can come
    // out as anything but a draft.
    bool podeSegundaVia = false;
    QList<double> emissoes;
    QList<double> comNota;
    QList<double> notasGeradas;
    bool usuarioPodeSegundaVia() override { return podeSegundaVia; }
    int retirarCabecalhoCartaFrete(double) override { return 0; }
    void registraEmissaoCartaFrete(double s) override { emissoes << s; }
    bool temNotaEntrada(double s) override { return comNota.contains(s); }
    void gerarNotaEntradaCartaFrete(double idCte) override { notasGeradas << idCte; }
};

// The database is shared by the whole suite, while googletest builds a new fixture object for each
// test. The recorded lists, the selection and the scripted answers therefore start fresh each
// time, but rows written to the database stay until something deletes them.
class CartaFreteNativaTest : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        database::registerPackages();
        plsql::install();
        // The database file is this path plus ".db", so it lies beside the folder and not inside
        // it; mkpath also creates the parent directories the file needs.
        const QString pasta = QString::fromStdString(test::tempDir()) + QStringLiteral("/carta_frete_nativa");
        QDir().mkpath(pasta);
        db = new db::Database();
        db->SetDatabaseName(QStringLiteral("Data_Base"));
        // The user name has to match the username of employee 8010 inserted below: that employee's
        // name, ANA DA EXPEDICAO, is what the first test expects in FUNCINARIO.
        db->Params() << QStringLiteral("SERVER NAME=") + pasta + QStringLiteral(".db") << QStringLiteral("USER NAME=VENDAS");
        db->Open();
        // The tables have to exist before the inserts below run.
        database::applySchema(db->connection());
        // %1 takes the whole value list, so the values passed below must follow this column order:
        // id, company, series, number, status, emission form, key, the three entities, payer role,
        // trip order, CIOT, product, cargo value.
        const QString cte = QStringLiteral(
            "INSERT INTO talvo_fis.cte (id_cte, codigo_empresa, serie, numero_cte, situacao, forma_emissao, chave_acesso,"
            " emitente_id_entidade, remetente_id_entidade, recebedor_id_entidade, tomador_papel, id_cte_viagem_pedido,"
            " registro_ciot, produto_predominante, valor_total_carga) VALUES (%1)");
        // The last three values are the advance, the agreed amount and the other discounts; only
        // letter 8501 fills them.
        const QString carta = QStringLiteral(
            "INSERT INTO talvo_fis.cte_carta_frete (sequencial_carta_frete, id_cte, subcontratado_id_entidade, valor_adiantamento,"
            " valor_combinado, outros_descontos) VALUES (%1)");
        // CT-e 8401 carries the full data for the row test, and the others differ in one point
        // each: 8402 has an emission row already, 8403 has status D, 8404 status P with form 5,
        // 8405 goes to the own carrier, 8406 has no trip order, and 8407 is sound but never
        // selected. Driver 8602 is inserted before 8601, so the expected driver cannot come from
        // insertion order.
        for (const QString& sql : {
                 QStringLiteral("INSERT INTO talvo_fis.empresa (codigo_empresa, razao_social, cnpj) VALUES (1, 'TRANSPORTES SERRA VERDE', '11222333000181')"),
                 QStringLiteral("INSERT INTO talvo_fin.cidade (id_cidade, descricao, uf) VALUES (8001, 'MARINGA', 'PR')"),
                 QStringLiteral("INSERT INTO talvo_ven.entidade (id_entidade, nome, cpf_cnpj, endereco, numero, cep, id_cidade, uf)"
                                " VALUES (8001, 'TRANSPORTES SERRA VERDE', '11222333000181', 'RUA DAS PALMEIRAS', '100', '87000-000', 8001, 'PR')"),
                 QStringLiteral("INSERT INTO talvo_ven.entidade (id_entidade, nome, cpf_cnpj, endereco, numero) VALUES (8002, 'FRIGORIFICO DO VALE', '22333444000181', 'ROD PR 317', 'KM 5')"),
                 QStringLiteral("INSERT INTO talvo_ven.entidade (id_entidade, nome, endereco, numero) VALUES (8003, 'MERCADO CENTRAL', 'AV BRASIL', '900')"),
                 QStringLiteral("INSERT INTO talvo_ven.entidade (id_entidade, nome, cpf_cnpj, rg_inscricao, endereco, numero, id_cidade, uf, fone)"
                                " VALUES (8004, 'JOSE AGREGADO', '12345678909', '1234567', 'RUA B', '7', 8001, 'PR', '44 9999-0000')"),
                 QStringLiteral("INSERT INTO talvo_ven.entidade (id_entidade, nome, cpf_cnpj) VALUES (8005, 'FROTA PROPRIA', '11222333000181')"),
                 QStringLiteral("INSERT INTO talvo_ven.entidade (id_entidade, nome, cpf_cnpj, rg_inscricao) VALUES (8006, 'JOAO DA ESTRADA', '98765432100', '7654321')"),
                 // the company's own carrier: a letter to it is no subcontracting
                 QStringLiteral("INSERT INTO talvo_ven.transportadora (sequencial_transportadora, id_entidade, razao_social, cgc) VALUES (8760, 8005, 'FROTA PROPRIA', '11222333000181')"),
                 QStringLiteral("INSERT INTO talvo_rh.funcionario (codigo_funcionario, nome, username) VALUES (8010, 'ANA DA EXPEDICAO', 'VENDAS')"),
                 QStringLiteral("INSERT INTO talvo_rh.funcionario (codigo_funcionario, nome, id_entidade, numero_habilitacao, numero_pis) VALUES (8011, 'JOAO DA ESTRADA', 8006, '0123456789', '12030045006')"),
                 QStringLiteral("INSERT INTO talvo_fro.marca (codigo_marca, descricao) VALUES (8300, 'SCANIA')"),
                 QStringLiteral("INSERT INTO talvo_fro.equipamento (codigo_equipamento, descricao, numero_placa, uf_placa, id_cidade_placa, codigo_marca)"
                                " VALUES (8200, 'CAVALO', 'ABC1D23', 'PR', 8001, 8300)"),
                 QStringLiteral("INSERT INTO talvo_fro.equipamento (codigo_equipamento, descricao, numero_placa, uf_placa)"
                                " VALUES (8201, 'SEMIRREBOQUE FRIGORIFICO TRES EIXOS', 'XYZ9K88', 'SC')"),
                 QStringLiteral("INSERT INTO talvo_fis.cte_viagem (id_cte_viagem, codigo_veiculo1, codigo_veiculo2) VALUES (8100, 8200, 8201)"),
                 QStringLiteral("INSERT INTO talvo_fis.cte_viagem_pedido (id_cte_viagem, sequencial_pedido, id_cte_viagem_pedido, total_subcontratacao,"
                                " carta_frete_seguro_valor, carta_frete_pedagio_valor, valor_inss_subcontratado, valor_sest_senat_subcontratado,"
                                " valor_irrf_subcontratado) VALUES (8100, 1, 8110, 5000, 40, 84.5, 110, 25.5, 60)"),
                 QStringLiteral("INSERT INTO talvo_fis.cte_viagem_pedido (id_cte_viagem, sequencial_pedido, id_cte_viagem_pedido) VALUES (8100, 2, 8111)"),
                 cte.arg("8401, 1, '1', 2345, 'A', 1, '41260311222333000181570010000023451000023455', 8001, 8002, 8003, 0, 8110, '123456789012', 'CARNE BOVINA', 80000"),
                 cte.arg("8402, 1, '1', 2346, 'A', 1, NULL, 8001, 8002, 8003, 0, 8111, NULL, NULL, NULL"),
                 cte.arg("8403, 1, '1', 2347, 'D', 1, NULL, 8001, 8002, 8003, 0, 8111, NULL, NULL, NULL"),
                 cte.arg("8404, 1, '1', 2348, 'P', 5, NULL, 8001, 8002, 8003, 0, 8111, NULL, NULL, NULL"),
                 cte.arg("8405, 1, '1', 2349, 'A', 1, NULL, 8001, 8002, 8003, 0, 8111, NULL, NULL, NULL"),
                 cte.arg("8406, 1, '1', 2350, 'A', 1, NULL, 8001, 8002, 8003, 0, NULL, NULL, NULL, NULL"),
                 cte.arg("8407, 1, '1', 2351, 'A', 1, NULL, 8001, 8002, 8003, 0, 8111, NULL, NULL, NULL"),
                 carta.arg("8501, 8401, 8004, 2000, 5200, 150"),
                 carta.arg("8502, 8402, 8004, NULL, NULL, NULL"),
                 carta.arg("8503, 8403, 8004, NULL, NULL, NULL"),
                 carta.arg("8504, 8404, 8004, NULL, NULL, NULL"),
                 carta.arg("8505, 8405, 8005, NULL, NULL, NULL"),
                 carta.arg("8506, 8406, 8004, NULL, NULL, NULL"),
                 carta.arg("8507, 8407, 8004, NULL, NULL, NULL"),
                 QStringLiteral("INSERT INTO talvo_fis.cte_motorista (id_cte_motorista, id_cte, nome, codigo_funcionario) VALUES (8602, 8401, 'SEGUNDO MOTORISTA', NULL)"),
                 QStringLiteral("INSERT INTO talvo_fis.cte_motorista (id_cte_motorista, id_cte, nome, codigo_funcionario) VALUES (8601, 8401, 'JOAO', 8011)"),
                 QStringLiteral("INSERT INTO talvo_fis.cte_carga (id_cte_carga, id_cte, codigo_unidade, tipo_medida, quantidade) VALUES (8701, 8401, '01', 'KG', 24000)"),
                 QStringLiteral("INSERT INTO talvo_fis.cte_carga (id_cte_carga, id_cte, codigo_unidade, tipo_medida, quantidade) VALUES (8702, 8401, '03', 'CAIXAS', 1200)"),
                 QStringLiteral("INSERT INTO talvo_fis.cte_documento (id_cte_documento, id_cte, numero, nfe_chave_acesso) VALUES (8801, 8401, NULL, '41260322333444000181550010000456781000045678')"),
                 QStringLiteral("INSERT INTO talvo_fis.cte_documento (id_cte_documento, id_cte, numero) VALUES (8802, 8401, '777')"),
                 QStringLiteral("INSERT INTO talvo_fis.cte_carta_frete_emissao (id_cte_carta_frete_emissao, sequencial_carta_frete, usuario) VALUES (8901, 8502, 'VENDAS')")})
            db->Execute(sql);
    }
    static void TearDownTestSuite()
    {
        delete db;
        db = nullptr;
    }

    // Replaces the window's callbacks with recorders. They capture the fixture and read its fields
    // when called, so a test may change the selection or the answers after this has run.
    void SetUp() override
    {
        // The lists outlive a test. Without this, 8401 left in list 6 by the row test would give a
        // letter in the test that expects none.
        for (int chave : {1, 5, 6})
            frame::LimpaClausulaIn(chave);
        // List 1 holds the CT-e selected in the window. 8407 is left out on purpose, so a test can
        // put it in list 6 alone.
        for (double id : {8401, 8402, 8403, 8404, 8405, 8406})
            frame::InsereClausulaIn(1, id);
        c.avisar = [this](const QString& t) { avisos << t; };
        // Each call becomes two digits, the first argument and then the second: "00" is both off,
        // "10" only the first on.
        c.habilitaBotoes = [this](bool h, bool e) { botoes << QStringLiteral("%1%2").arg(int(h)).arg(int(e)); };
        c.selecionarCTe = [this] { return selecao; };
        // Nothing is printed: each send becomes one line with the medium, the letter numbers and
        // the draft mark. The result stands for "really printed", so a preview answers false.
        c.carta.enviar = [this](report::Report&, bool imprimir) {
            QStringList numeros;
            // The numbers are taken at the moment of sending, because the same report object
            // serves the new letters and then the second copies.
            for (const LinhaCartaFrete& l : relatorio.linhasCarregadas())
                numeros << l.value(QStringLiteral("NUMERO_CARTA_FRETE")).toString();
            envios << (imprimir ? QStringLiteral("impressora ") : QStringLiteral("tela ")) + numeros.join(u',')
                          + (relatorio.ppCartaFrete.findComponent(QStringLiteral("pplblSemValor1"))->visible ? " sem valor" : "");
            return imprimir;
        };
        // The answer has two parts: the returned button, and the draft choice handed back through
        // the reference.
        c.carta.confirmarReimpressao = [this](const QString& texto, bool& rascunho) {
            perguntas << texto;
            rascunho = rascunhoRespondido;
            return respostaReimpressao;
        };
    }

    // Status, form and printed flag are given by hand and have to agree with the rows of the suite
    // setup; only 8402, the one with an emission row, is passed as printed.
    static CTeCartaFreteSelecionado sel(double id, const char* numero, const char* situacao, int forma, bool impressa)
    {
        return {id, QString::fromLatin1(numero), QString::fromLatin1(situacao), forma, 8001, impressa};
    }

    // Reads a list back from the table itself, ordered by number, so the comparison does not
    // depend on the order of insertion.
    static QStringList chave(int n)
    {
        db::Query q;
        q.SetDatabase(db);
        q.SQL().setLines({QStringLiteral("SELECT NUMERO FROM TALVO.CLAUSULA_IN WHERE CHAVE = %1 ORDER BY NUMERO").arg(n)});
        q.Open();
        QStringList out;
        for (; !q.Eof(); q.Next())
            out << q.Fields()[0]->AsString();
        return out;
    }

    // Static because the suite setup runs without a fixture object; it is already open when the
    // members below are built with it.
    static db::Database* db;
    BancoGravado banco;
    RelatorioCartaFrete relatorio;
    // Has to stay below banco and relatorio: members are built in declaration order, and this one
    // is handed both.
    CartaFreteNativa c{banco, relatorio, db};
    std::vector<CTeCartaFreteSelecionado> selecao{sel(8401, "2345", "A", 1, false), sel(8402, "2346", "A", 1, true),
                                                  sel(8403, "2347", "D", 1, false), sel(8404, "2348", "P", 5, false),
                                                  sel(8405, "2349", "A", 1, false), sel(8406, "2350", "A", 1, false)};
    QStringList avisos, botoes, envios, perguntas;
    // By default the reprint question is declined and a draft is chosen, so a real second copy
    // needs both values changed.
    int respostaReimpressao = ui::mrNo;
    bool rascunhoRespondido = true;
};

db::Database* CartaFreteNativaTest::db = nullptr;

} // namespace

TEST_F(CartaFreteNativaTest, TheLetterRowsAsTheReportReadsThem)
{
    // List 6 is filled by hand, so the query is tested without the choice imprimeCartaFrete makes.
    frame::InsereClausulaIn(6, 8401.0);
    const std::vector<LinhaCartaFrete> linhas = lerCartasFrete(6, db);
    // Stops the test here if the count is wrong, as linhas[0] would otherwise read past the end.
    ASSERT_EQ(linhas.size(), 1u);
    const LinhaCartaFrete& l = linhas[0];
    QStringList campos;
    // Each field becomes "name=value", so one comparison shows every difference; the order has to
    // match the expected list. A field without a value leaves nothing after the sign, as EXPEDIDOR
    // does.
    for (const char* n : {"NUMERO_CARTA_FRETE", "FUNCINARIO", "EMITENTE_LOGRADOURO_NUMERO", "EMITENTE_CEP_CIDADE_NUMERO",
                          "TOMADOR_RAZAO_SOCIAL", "MOTORISTA_NOME", "MOTORISTA_CPF", "MOTORISTA_HABILITACAO", "NUMERO_PIS",
                          "SUBCONTRATADO_NOME", "SUBCONTRATADO_CIDADE", "EXPEDIDOR", "RECEBEDOR", "QUANTIDADE", "NOTA_FISCAL",
                          "MARCA_VEICULO1", "CIDADE_PLACA1", "MARCA_VEICULO2", "NUMERO_PLACA2", "REGISTRO_CIOT"})
        campos << QStringLiteral("%1=%2").arg(QString::fromLatin1(n), l.value(QString::fromLatin1(n)).toString());
    // The letter number is CT-e 2345 with a 1 before it, zero-filled to 13 digits. Payer role 0
    // gives the sender. The driver's name is the full JOAO DA ESTRADA, not the JOAO of the CT-e's
    // driver row. The document without a number shows digits 26 to 34 of its access key,
    // 000045678. Vehicle 8201 has no brand, so its description stands in, cut to 30 characters,
    // which leaves a trailing blank.
    EXPECT_EQ(campos, (QStringList{"NUMERO_CARTA_FRETE=0000000012345", "FUNCINARIO=ANA DA EXPEDICAO",
                                   "EMITENTE_LOGRADOURO_NUMERO=RUA DAS PALMEIRAS - 100",
                                   "EMITENTE_CEP_CIDADE_NUMERO=87000-000 - MARINGA - 100", "TOMADOR_RAZAO_SOCIAL=FRIGORIFICO DO VALE",
                                   "MOTORISTA_NOME=JOAO DA ESTRADA", "MOTORISTA_CPF=98765432100", "MOTORISTA_HABILITACAO=0123456789",
                                   "NUMERO_PIS=12030045006", "SUBCONTRATADO_NOME=JOSE AGREGADO", "SUBCONTRATADO_CIDADE=MARINGA",
                                   "EXPEDIDOR=", "RECEBEDOR=MERCADO CENTRAL - AV BRASIL - 900", "QUANTIDADE=24000 KG",
                                   "NOTA_FISCAL=000045678,777", "MARCA_VEICULO1=SCANIA", "CIDADE_PLACA1=MARINGA",
                                   "MARCA_VEICULO2=SEMIRREBOQUE FRIGORIFICO TRES ", "NUMERO_PLACA2=XYZ9K88",
                                   "REGISTRO_CIOT=123456789012"}));
    // 5000 less INSS 110, SEST/SENAT 25.5, advance 2000, toll 84.5, IRRF 60, insurance 40 and "Outros" 150
    EXPECT_DOUBLE_EQ(l.value(QStringLiteral("SALDO_RECEBER")).toDouble(), 2530.0);
    // The agreed 5200 comes from the letter itself and differs from the trip order's 5000, the
    // start of the balance, so a mix-up of the two would show.
    EXPECT_DOUBLE_EQ(l.value(QStringLiteral("VALOR_COMBINADO")).toDouble(), 5200.0);
}

// Each CT-e fails for a reason of its own: 8405 by its carrier, 8406 by its empty trip order, and
// 8407 because it is in list 6 but not in list 1, which the query therefore also checks.
TEST_F(CartaFreteNativaTest, LettersLeftOutOfTheQuery)
{
    // not selected, no trip order, the company's own carrier: none appears
    for (double id : {8405, 8406, 8407})
        frame::InsereClausulaIn(6, id);
    EXPECT_TRUE(lerCartasFrete(6, db).empty());
}

// Runs a preview and then a real print on one fixture. Only the sends are cleared between them, so
// the button record at the end covers both runs.
TEST_F(CartaFreteNativaTest, NewLettersRecordedOnlyOnARealPrintThenTheSecondCopyQuestion)
{
    c.imprimeCartaFrete(false);
    // The refused CT-e is reported and dropped, and the run goes on with the others. 8404 passes
    // although its status is P, as its form is 5.
    EXPECT_EQ(avisos, QStringList{"O CT-e 2347 Não esta com situação Autorizada! Por favor Verifique."});
    // 8405 and 8406 enter the list of new letters here; it is the query that leaves them out,
    // which is why only two numbers are sent.
    EXPECT_EQ(chave(6), (QStringList{"8401", "8404", "8405", "8406"}));
    EXPECT_EQ(chave(5), QStringList{"8402"});
    // without second-copy permission the printed letter comes as a draft, unasked
    EXPECT_EQ(envios, (QStringList{"tela 0000000012345,0000000012348", "tela 0000000012346 sem valor"}));
    EXPECT_TRUE(banco.emissoes.isEmpty());
    EXPECT_TRUE(perguntas.isEmpty());
    envios.clear();

    // Permission, a yes and "not a draft" together make the second copy a valid one.
    banco.podeSegundaVia = true;
    respostaReimpressao = ui::mrYes;
    rascunhoRespondido = false;
    c.imprimeCartaFrete(true);
    EXPECT_EQ(envios, (QStringList{"impressora 0000000012345,0000000012348", "impressora 0000000012346"}));
    // The question shows the number without the leading zeros, and is asked once, for the only
    // letter already printed.
    EXPECT_EQ(perguntas, QStringList{"Carta Frete  Nº [12346] já impressa.\rDeseja reimprimir?"});
    // The new letters are recorded first and the reprint after them, by letter number and not by
    // CT-e id.
    EXPECT_EQ(banco.emissoes, (QList<double>{8501, 8504, 8502}));
    // Each of the two runs turns the buttons off and then gives the first one back.
    EXPECT_EQ(botoes, (QStringList{"00", "10", "00", "10"}));

    // Letter 8502 already has its entry note, so CT-e 8402 gets no second one.
    banco.comNota = {8502};
    c.geraNotaEntradaCartaFrete();
    EXPECT_EQ(banco.notasGeradas, (QList<double>{8401, 8404}));
}

// The second half of the printing path alone: with nothing new selected, the only send is the
// second copy.
TEST_F(CartaFreteNativaTest, APrintedLetterWithoutPermissionIsADraft)
{
    selecao = {sel(8402, "2346", "A", 1, true)};
    c.imprimeCartaFrete(true);
    EXPECT_EQ(envios, QStringList{"impressora 0000000012346 sem valor"});
    EXPECT_TRUE(perguntas.isEmpty());
    // The send did answer "printed" here, so it is the draft that keeps the emission from being
    // recorded.
    EXPECT_TRUE(banco.emissoes.isEmpty());
}

TEST_F(CartaFreteNativaTest, NoSelectionWarnsAndGivesTheButtonsBack)
{
    // Works after SetUp because the callback returns the field as it stands when called.
    selecao.clear();
    // The warning is given through the callback, and the abort then leaves the method.
    EXPECT_THROW(c.imprimeCartaFrete(true), ui::SilentAbort);
    EXPECT_EQ(avisos, QStringList{"Nenhum Documento Selecionado para ser Impresso!"});
    // The closing "10" shows that the button is given back even when the run ends by an exception.
    EXPECT_EQ(botoes, (QStringList{"00", "10"}));
    EXPECT_TRUE(envios.isEmpty());
}
