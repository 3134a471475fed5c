// The trip-monitoring window against loopback Trafegus, PathFind and Ravex fakes, on a small
// fixture: load 280 of company 1 (Trafegus) with two stops, one of them with an authorised
// CT-e, load 281 of company 2 (PathFind) on two routes, and an order of company 3 (Ravex).

#include "integrations/trip_monitoring/U_IntegracaoMonitoramentoViagens.h"

#include "edoc/U_eDoc.h"
#include "edoc/native/U_eDoc_Nativo_Servicos.h"
#include "platform/dataaware/RichEdit.h"
#include "platform/json/Json.h"
#include "platform/plugin/HostContexts.h"
#include "platform/ui/Guard.h"
#include "platform/ui/testing/ScriptedAnswerer.h"
#include "tests/integrations/IntegrationsFixture.h"
#include "tests/support/fakehttp/TestCertificates.h"
#include "tests/support/faketrip/FakeTripMonitoring.h"

#include <QFile>
#include <QTextDocument>

#include <memory>

namespace talvo::integrations::test {
namespace {

using talvo::test::FakeReply;
using talvo::test::FakeTripMonitoring;

// GoogleTest builds a new object for each test, so each one starts with a fake that has seen no
// request and knows no vehicle, driver or carrier. The helpers split the work: SetUp and api()
// fill the database, janela() builds a window with a fixed clock, memo() and logs() turn the
// results into one comparable text.
class TripMonitoringTest : public IntegrationsFixture {
protected:
    void SetUp() override
    {
        // The base goes first, because the statements below need its database and because it
        // decides whether the test can run at all.
        IntegrationsFixture::SetUp();
        // A skip in the base only ends the base's own SetUp, so it has to be asked for here before
        // the first statement runs.
        if (IsSkipped())
            return; // no test server: the fixture skipped
        const std::string url = fake.baseUrl();
        // Loads, orders, invoices and CT-es come after the rows they name. The values are chosen
        // in pairs for the tests: customer 902 has both an address and a delivery place, order
        // 2803 goes abroad and has no invoice, and CT-e 42 is the one that is not authorised.
        for (const char* sql : {
                 "INSERT INTO talvo_fis.empresa (codigo_empresa, razao_social, fantasia, cgc, endereco, numero, bairro, cep, cidade, uf) "
                 "VALUES (1, 'FRIGORIFICO DEMO LTDA', 'FRIGODEMO', '11.111.111/0001-11', 'ROD BR 364', '10', 'DISTRITO', '78000-000', 'CUIABA', 'MT')",
                 "INSERT INTO talvo_fis.empresa (codigo_empresa, razao_social, fantasia, cgc, uf) VALUES (2, 'FRIGO NORTE', 'NORTE', '11.111.111/0002-02', 'MT')",
                 "INSERT INTO talvo_fis.empresa (codigo_empresa, razao_social, fantasia, cgc, uf) VALUES (3, 'FRIGO SUL', 'SUL', '11.111.111/0003-03', 'MT')",
                 "INSERT INTO talvo_ven.parametros (codigo_empresa, utiliza_monitoramento_viagem, layout_integracao, id_api_carga_trafegus, codigo_pgr_padrao) VALUES (1, 1, 'T', 20, 55)",
                 "INSERT INTO talvo_ven.parametros (codigo_empresa, utiliza_monitoramento_viagem, layout_integracao, id_api_carga_pathfind) VALUES (2, 1, 'P', 21)",
                 "INSERT INTO talvo_ven.parametros (codigo_empresa, utiliza_monitoramento_viagem, layout_integracao, id_api_ravex) VALUES (3, 1, 'X', 22)",
                 "INSERT INTO talvo_fin.cidade (id_cidade, descricao, uf, codigo_municipio_ibge) VALUES (5103403, 'CUIABA', 'MT', 5103403)",
                 "INSERT INTO talvo_fin.cidade (id_cidade, descricao, uf, codigo_municipio_ibge) VALUES (5208707, 'GOIANIA', 'GO', 5208707)",
                 // the company as a customer gives the origin's coordinates
                 "INSERT INTO talvo_fin.cliente (codigo_cliente, razao_social, cgc, latitude, longitude, uf) VALUES (900, 'FRIGORIFICO DEMO LTDA', '11.111.111/0001-11', '-15.60', '-56.10', 'MT')",
                 "INSERT INTO talvo_fin.cliente (codigo_cliente, razao_social, nome_fantazia, cgc, endereco, numero, bairro, cep, cidade, uf, codigo_cidade, latitude, longitude) "
                 "VALUES (901, 'MERCADO CENTRAL LTDA', 'MERCADO SÃO JOÃO', '33.444.555/0001-66', 'RUA DAS AÇUCENAS', '100', 'CENTRO', '78005-100', 'CUIABA', 'MT', 5103403, '-15.601', '-56.0970001')",
                 "INSERT INTO talvo_fin.cliente (codigo_cliente, razao_social, nome_fantazia, cgc, endereco, numero, cidade, uf, codigo_cidade) "
                 "VALUES (902, 'ATACADO GOIAS LTDA', 'ATACADO GOIÁS', '44.555.666/0001-77', 'RUA SEM USO', '1', 'ANAPOLIS', 'GO', 5208707)",
                 "INSERT INTO talvo_fin.cliente (codigo_cliente, razao_social, cgc, cidade, uf) VALUES (903, 'EXPORTADORA', '55.666.777/0001-88', 'LISBOA', 'EX')",
                 "INSERT INTO talvo_fin.local_entrega (sequencial_local_entrega, codigo_cliente, endereco, numero, bairro, cep, cidade, uf, codigo_cidade, latitude, longitude) "
                 "VALUES (77, 902, 'AV GOIAS', '55', 'SETOR SUL', '74000-000', 'GOIANIA', 'GO', 5208707, '-16.68', '-49.25')",
                 "INSERT INTO talvo_ven.entidade (id_entidade, nome, cpf_cnpj) VALUES (500, 'JOAO MOTORISTA', '12345678909')",
                 "INSERT INTO talvo_ven.entidade (id_entidade, nome, cpf_cnpj) VALUES (501, 'PEDRO AJUDANTE', '98765432100')",
                 "INSERT INTO talvo_ven.entidade (id_entidade, nome, cpf_cnpj) VALUES (502, 'TRANSPORTES DEMO LTDA', '22333444000155')",
                 "INSERT INTO talvo_rh.funcionario (codigo_funcionario, nome, id_entidade) VALUES (50, 'JOAO MOTORISTA', 500)",
                 "INSERT INTO talvo_rh.funcionario (codigo_funcionario, nome, id_entidade) VALUES (51, 'PEDRO AJUDANTE', 501)",
                 "INSERT INTO talvo_ven.transportadora (sequencial_transportadora, id_entidade, razao_social, cgc) VALUES (7, 502, 'TRANSPORTES DEMO LTDA', '22333444000155')",
                 "INSERT INTO talvo_fro.equipamento (codigo_equipamento, descricao, numero_placa, uf_placa, tipo_rodado) VALUES (30, 'CAVALO VOLVO', 'ABC1D23', 'MT', '03')",
                 "INSERT INTO talvo_ven.romaneio (sequencial_romaneio, codigo_empresa, sequencial_transportadora, codigo_motorista, codigo_entregador, codigo_veiculo, placa_veiculo, polyline_roteirizador) "
                 "VALUES (280, 1, 7, 50, 51, 30, 'ABC 1D23', 'abc~polyline')",
                 "INSERT INTO talvo_ven.pedido (sequencial_pedido, codigo_empresa, codigo_cliente, sequencial_romaneio, ordem_carregamento) VALUES (2801, 1, 901, 280, 1)",
                 "INSERT INTO talvo_ven.pedido (sequencial_pedido, codigo_empresa, codigo_cliente, sequencial_romaneio, ordem_carregamento, sequencial_local_entrega) VALUES (2802, 1, 902, 280, 2, 77)",
                 "INSERT INTO talvo_ven.pedido (sequencial_pedido, codigo_empresa, codigo_cliente, sequencial_romaneio, ordem_carregamento) VALUES (2803, 1, 903, 280, 3)",
                 "INSERT INTO talvo_mat.nota_saida (sequencial_nota_saida, nota_saida, codigo_empresa, sequencial_pedido, codigo_cliente, sequencial_romaneio, valor_total, uf, uf_dest) VALUES (280, 5001, 1, 2801, 901, 280, 1000, 'MT', 'MT')",
                 "INSERT INTO talvo_mat.nota_saida (sequencial_nota_saida, nota_saida, codigo_empresa, sequencial_pedido, codigo_cliente, sequencial_romaneio, valor_total, uf, uf_dest) VALUES (281, 5002, 1, 2802, 902, 280, 234.5, 'MT', 'GO')",
                 "INSERT INTO talvo_fis.cte (id_cte, codigo_empresa, numero_cte, situacao, valor_prestacao_servico_total) VALUES (40, 1, 700, 'A', 150.75)",
                 "INSERT INTO talvo_fis.cte (id_cte, codigo_empresa, numero_cte, situacao, valor_prestacao_servico_total) VALUES (42, 1, 701, 'C', 99)",
                 "INSERT INTO talvo_fis.cte_viagem (id_cte_viagem, id_cte, sequencial_romaneio) VALUES (41, 40, 280)",
                 "INSERT INTO talvo_fis.cte_viagem (id_cte_viagem, id_cte, sequencial_romaneio) VALUES (43, 42, 280)",
                 "INSERT INTO talvo_fis.cte_viagem_pedido (id_cte_viagem, sequencial_pedido, sequencial_nota_saida) VALUES (41, 2801, 280)",
                 "INSERT INTO talvo_fis.cte_viagem_pedido (id_cte_viagem, sequencial_pedido, sequencial_nota_saida) VALUES (43, 2802, 281)",
                 // PathFind load: two routes, POIs on both
                 "INSERT INTO talvo_ven.romaneio (sequencial_romaneio, codigo_empresa, codigo_motorista, codigo_veiculo, placa_veiculo) VALUES (281, 2, 50, 30, 'ABC1D23')",
                 "INSERT INTO talvo_ven.pedido (sequencial_pedido, codigo_empresa, codigo_cliente, sequencial_romaneio, ordem_carregamento, rota_monitoramento_id, rota_monitoramento_poi) VALUES (2811, 2, 901, 281, 1, 'R-10', 'POI-1')",
                 "INSERT INTO talvo_ven.pedido (sequencial_pedido, codigo_empresa, codigo_cliente, sequencial_romaneio, ordem_carregamento, rota_monitoramento_id, rota_monitoramento_poi) VALUES (2812, 2, 902, 281, 2, 'R-11', 'POI-2')",
                 // Ravex order: delivery place of its own state, no provider ids yet
                 "INSERT INTO talvo_ven.pedido (sequencial_pedido, codigo_empresa, codigo_cliente, sequencial_local_entrega) VALUES (2821, 3, 902, 77)",
                 "INSERT INTO talvo_ven.pedido (sequencial_pedido, codigo_empresa, codigo_cliente) VALUES (2822, 3, 901)"})
            exec(sql);
        // A name followed by a colon in a resource path is filled in at the time of the call:
        // viagem/:id_viagem/status is requested as viagem/987/status. A path ending in a slash
        // gets the plate, document or id appended.
        api(20, "/trafegus/", "", {{"Authenticate", "auth"}, {"BuscarVeiculo", "veiculo/"}, {"BuscarMotorista", "motorista/"},
                                   {"BuscarAjudante", "ajudante/"}, {"BuscarTransportador", "transportador/"},
                                   {"EnviarVeiculo", "veiculo"}, {"EnviarMotorista", "motorista"},
                                   {"EnviarAjudante", "ajudante"}, {"EnviarTransportador", "transportador"},
                                   {"InserirViagem", "viagem"}, {"AtualizarViagem", "viagem/:id_viagem/status"},
                                   {"cancelarViagem", "viagem/:id_viagem/status"}, {"AtualizarMotorista", "motorista/"},
                                   {"AtualizarVeiculo", "veiculo/"}});
        // "OP1" is stored as the API's domain and comes back as operationCode in the sign-in body.
        // Authenticate has to stay first in the list, because the tests read its pointer under id
        // 2101.
        api(21, "/pathfind/", "OP1", {{"Authenticate", "auth"}, {"confirmarCarregamento", "loading"},
                                     {"consultarliberacaoViagem", "routes/:idRoute/release"},
                                     {"liberarViagem", "routes/:idRoute/release"},
                                     {"consultaliberacaoViagem", "routes/:idRoute/release"},
                                     {"reverterliberacaoViagem", "routes/:idRoute/revert"}});
        // The thirteen resources here take the ids 2201 to 2213. The fixtures further down add
        // theirs from 2251 and 2291 on, clear of these.
        api(22, "/ravex/", "", {{"Authenticate", "token"}, {"obterEstado", "estado/:sigla/:pais"},
                                {"obterCidade", "cidade/:estadoId/:nome"}, {"enviarTipoVeiculo", "tipoveiculo"},
                                {"localizarTransportadora", "transportadora/"}, {"enviarVeiculo", "veiculo"},
                                {"alterarVeiculo", "veiculo/"}, {"enviarGrupoReferencia", "grupo"},
                                {"enviarPontoReferencia", "ponto"}, {"alterarPontoReferencia", "ponto/"},
                                {"enviarProdutos", "produto"}, {"enviarPedido", "pedido"},
                                {"enviarItensPedido", "pedido/:id_pedido/itens"}});
        // Has to equal the third argument of the fake below. The value arrives in the
        // X-App-Trafegus header; the final 1 replaces a value already set in the environment.
        setenv("TALVO_TRAFEGUS_APP", "321", 1);
    }

    // Creates one API and its resources. The user and password written here are the pair the fake
    // accepts, so a test that wants a refused sign-in changes the row afterwards.
    void api(int id, const std::string& path, const std::string& dominio,
             const std::vector<std::pair<std::string, std::string>>& recursos)
    {
        exec("INSERT INTO talvo_mat.integracao_api (id_integracao_api, nome, dominio, url, usuario, senha) VALUES ("
             + std::to_string(id) + ", 'API" + std::to_string(id) + "', '" + dominio + "', '" + fake.baseUrl() + path
             + "', 'trip', 's3cret')");
        // Resource ids are the API id times 100 plus the position, counted from 1: the first
        // resource of API 21 is 2101. More than 99 resources would run into the range of the next
        // API.
        int n = 0;
        for (const auto& [nome, sp] : recursos)
            exec("INSERT INTO talvo_mat.integracao_recurso (id_integracao_recurso, id_integracao_api, nome_recurso, "
                 "stored_procedure) VALUES (" + std::to_string(id * 100 + ++n) + ", " + std::to_string(id) + ", '" + nome
                 + "', '" + sp + "')");
    }

    // Builds the window the way the tests need it: the company and load are set before FormShow,
    // which reads the company's parameters, and the action afterwards. The caller owns the window
    // and has to keep it while it uses it.
    std::unique_ptr<TF_IntegracaoMonitoramentoViagens> janela(int empresa, double romaneio, const char* acao = "Envia")
    {
        auto w = std::make_unique<TF_IntegracaoMonitoramentoViagens>();
        // The global points at the window made last, also when an earlier one is still alive in
        // the same test.
        F_IntegracaoMonitoramentoViagens = w.get();
        w->vCodigoEmpresa = empresa;
        w->vSequencialRomaneio = romaneio;
        w->tempoLimiteMs = 20000;
        // The fixed time of 19/12/2026 10:00:00 is what the expected token pointers, route
        // pointers and trip dates are worked out from. A test moves time by replacing this
        // function.
        w->relogio = [] { return QDateTime(QDate(2026, 12, 19), QTime(10, 0, 0)); };
        // FormShow is called directly, without showing the window. It has to run after the company
        // is set: the title and vIdApi that come out of it depend on the company's parameters.
        w->FormShow(nullptr);
        w->actionButton = QString::fromLatin1(acao);
        return w;
    }

    // Turns the progress log into one line, with "|" closing each entry, so that a whole run can
    // be compared at once and the order of the steps is checked too.
    static std::string memo(TF_IntegracaoMonitoramentoViagens& w)
    {
        // Every line is followed by an empty one: "a|b|" for two lines.
        QString t = w.memoRetorno->toPlainText();
        // Drops the blank lines at the end; the closing "|" is put back in the last statement.
        // "a", blank, "b", blank becomes first a and b with one blank line between them, then
        // "a|b|".
        while (t.endsWith(u'\n'))
            t.chop(1);
        // Tells a log with nothing in it, which gives an empty text, from one that received an
        // empty line, which gives "|".
        if (t.isEmpty() && w.memoRetorno->document()->blockCount() <= 1)
            return {};
        // Only the double line break separates entries. A single break inside an entry is kept, as
        // in the note about a reply that was cut.
        t.replace(QStringLiteral("\n\n"), QStringLiteral("|"));
        return t.toStdString() + "|";
    }

    // The condition is pasted into the statement and must use the alias l. Rows come back in the
    // order they were written, so the result also checks the sequence of the steps.
    std::string logs(const std::string& where = "1 = 1")
    {
        return rows("SELECT l.identificador, l.chave, l.situacao, l.resolve_integracao FROM talvo_mat.integracao_log l "
                    "WHERE " + where + " ORDER BY l.id_integracao_log");
    }

    // User, password and application id match the rows of api() and the environment variable set
    // in SetUp. Being a member, the server is already listening when SetUp asks for its address.
    FakeTripMonitoring fake{"trip", "s3cret", "321"};
};

TEST_F(TripMonitoringTest, StatusTextsAndLogSituations)
{
    // The ends of the range are 399 and 500, where nothing is raised. In between, 400 and 404
    // share a text, 401 and 403 have their own, and 402 and 499 show the general one.
    const std::vector<std::pair<int, std::string>> textos = {
        {399, ""},
        {400, "Falha de Comunicação, verifique a URL no Cadastro de API"},
        {401, "Acesso não Autorizado, verifique as Credenciais no Cadastro de API"},
        {402, "Falha de Comunicação"},
        {403, "Falha de Comunicação, verifique as regras de Acesso a Internet"},
        {404, "Falha de Comunicação, verifique a URL no Cadastro de API"},
        {499, "Falha de Comunicação"},
        {500, ""}};
    for (const auto& [status, texto] : textos) {
        // An empty text in the table stands for a status that must pass without an exception.
        if (texto.empty()) {
            EXPECT_NO_THROW(ValidaStatusRetorno(status)) << status;
            continue;
        }
        // Caught by hand, since the message is what the user gets to read and has to be compared,
        // not just the type of the exception.
        try {
            ValidaStatusRetorno(status);
            ADD_FAILURE() << status << " raised nothing";
        } catch (const std::runtime_error& e) {
            EXPECT_EQ(e.what(), texto) << status;
        }
    }
    // The third value is the resolve mark, 0 for done and 1 for waiting. The pairs sit on the
    // borders: 414 still counts as a client error and 415 does not, 500 is a server error and 512
    // is unknown. 999 is the code the window uses for failures of its own.
    const std::vector<std::tuple<int, std::string, int>> situacoes = {
        {200, "Integração Concluida", 0}, {299, "Integração Concluida", 0}, {300, "Integração Pendente (Cliente)", 1},
        {414, "Integração Pendente (Cliente)", 1}, {415, "ERRO DESCONHECIDO", 1},
        {500, "Integração Pendente (Servidor)", 1}, {512, "ERRO DESCONHECIDO", 1},
        {999, "Integração Pendente (Falha)", 1}};
    for (const auto& [status, situacao, resolve] : situacoes) {
        // Starts at -1, a value no case expects, so a status for which the mark is left unset
        // would show.
        int r = -1;
        EXPECT_EQ(SituacaoLogIntegracaoViagem(status, r).toStdString(), situacao) << status;
        EXPECT_EQ(r, resolve) << status;
    }
}

// Each row gives a state of the load and a button, and fixes whether the operation may go on, what
// the user reads and under which resource name the refusal is filed.
TEST_F(TripMonitoringTest, ParameterAndStatusValidation)
{
    struct Caso {
        int empresa;
        double romaneio;
        // Pasted into the statement as SQL, which is why the values carry their own quotes: NULL
        // is the word, '2' the character.
        const char* status;   // status_monitoramento of the load (NULL: none)
        // Runs before the window is built, because the window takes the company's parameters when
        // it is shown.
        const char* ajuste;   // statement run first, or ""
        const char* acao;
        bool resultado;
        std::string memo;
        // The name left in vRecurso after a refusal. The tests below read it only then; on success
        // the field is not looked at.
        std::string recurso;
    };
    const std::string api = "Atenção, API para comunicação com sistema de monitoramento não parametrizada. Verifique nos "
                            "Parâmetros Comerciais, aba Sistema Monitoramento|";
    // The same status gets different answers by company and button. Status 3 is a cancelled trip
    // for Trafegus but a released one for PathFind. Where two checks fail, as in the row without a
    // PathFind API, both texts appear and the later check names the resource.
    const std::vector<Caso> casos = {
        {1, 280, "NULL", "", "Envia", true, "", ""},
        {1, 280, "'1'", "", "Envia", false, "Atenção Viagem Agendada, utilize a opção resolve!|", "Validação Romaneio Trafegus"},
        {1, 280, "'2'", "", "Envia", false, "Atenção Viagem Enviada!|", "Validação Romaneio Trafegus"},
        {1, 280, "'3'", "", "Cancela", false, "Atenção, Viagem Cancelada|", "Validação Romaneio Trafegus"},
        {1, 280, "'3'", "", "Resolve", false, "Atenção Viagem Cancelada|", "Validação Romaneio Trafegus"},
        {1, 280, "NULL", "", "Resolve", false, "Atenção, viagem não enviada, utilize o botão Envia|", "Validação Romaneio Trafegus"},
        {1, 280, "NULL", "UPDATE talvo_ven.parametros SET codigo_pgr_padrao = NULL WHERE codigo_empresa = 1", "Envia", false,
         "Atenção, Código PGR Padrão para comunicação com sistema de monitoramento não parametrizada. Verifique nos "
         "Parâmetros Comerciais, aba Sistema Monitoramento|", "Parametrização"},
        {2, 281, "'2'", "UPDATE talvo_ven.parametros SET id_api_carga_pathfind = NULL WHERE codigo_empresa = 2", "Envia", false,
         api + "Viagem em Liberação, utilize a opção Resolve|", "Validação Romaneio Pathfind"},
        {2, 281, "'3'", "", "Envia", false, "Viagem Liberada|", "Validação Romaneio Pathfind"},
        {2, 281, "'2'", "", "Cancela", false, "Atenção viagem não liberada!|", "Validação Romaneio "},
        {2, 281, "NULL", "", "Envia", true, "", ""},
        {2, 281, "NULL", "UPDATE talvo_ven.pedido SET rota_monitoramento_id = NULL WHERE sequencial_pedido = 2812", "Envia", false,
         "Atenção, pedido 2812 não possui id de monitoramento informado |", "Validação Romaneio"},
        {2, 281, "NULL", "UPDATE talvo_ven.pedido SET rota_monitoramento_poi = NULL WHERE sequencial_romaneio = 281", "Envia", false,
         "Atenção, pedido  não possui poi de monitoramento informado |", "Validação Romaneio"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.acao) + " " + c.status + " " + c.ajuste);
        // Puts back what an earlier row changed, so that a row depends on its own adjustment
        // alone. The loading order rebuilds the original values: order 1 gives R-10 and POI-1,
        // order 2 gives R-11 and POI-2.
        for (const char* volta : {"UPDATE talvo_ven.parametros SET codigo_pgr_padrao = 55 WHERE codigo_empresa = 1",
                                  "UPDATE talvo_ven.parametros SET id_api_carga_pathfind = 21 WHERE codigo_empresa = 2",
                                  "UPDATE talvo_ven.pedido SET rota_monitoramento_id = 'R-1' || (ordem_carregamento - 1), "
                                  "rota_monitoramento_poi = 'POI-' || ordem_carregamento WHERE sequencial_romaneio = 281"})
            exec(volta);
        if (*c.ajuste)
            exec(c.ajuste);
        // The load number is held as a double, and to_string would write 280.000000; the cast
        // gives 280.
        exec("UPDATE talvo_ven.romaneio SET status_monitoramento = " + std::string(c.status)
             + " WHERE sequencial_romaneio = " + std::to_string(int(c.romaneio)));
        auto w = janela(c.empresa, c.romaneio, c.acao);
        // The provider letter is passed by the caller; company 1 is the Trafegus one, and the
        // other company in the table is the PathFind one.
        const QString letra = c.empresa == 1 ? QStringLiteral("T") : QStringLiteral("P");
        EXPECT_EQ(w->ValidaParametrizacao(letra), c.resultado);
        EXPECT_EQ(memo(*w), c.memo);
        // The error flag must be the exact opposite of the returned value, so callers may test
        // either.
        EXPECT_EQ(w->vErro, !c.resultado);
        if (!c.resultado) {
            // 999 marks a refusal that came from the window itself, with no provider answer behind
            // it.
            EXPECT_EQ(w->vStatusCode, 999);
            EXPECT_EQ(w->vRecurso.toStdString(), c.recurso);
        }
    }
}

// A token is shared through the database: token and time of sign-in are stored with the API and
// its Authenticate resource, so the next sign-in can do without a request as long as they are
// fresh.
TEST_F(TripMonitoringTest, PathFindTokenReusedToTheSecondAndMasked)
{
    auto w = janela(2, 281);
    // First sign-in: the secret goes on the wire, never into the log.
    ASSERT_TRUE(w->Autenticacao(21, "Authenticate", "P"));
    // An ASSERT, because the next line reads the first request.
    ASSERT_EQ(fake.requestsTo("/pathfind/auth").size(), 1u);
    // Domain, user and password of the API row travel as operationCode, userCode and uuid.
    EXPECT_EQ(fake.requestsTo("/pathfind/auth")[0].body, R"({"operationCode":"OP1","userCode":"trip","uuid":"s3cret"})");
    // The token is stored as received, since later calls have to send it; only the copy in the log
    // is masked.
    EXPECT_EQ(rows("SELECT token FROM talvo_mat.integracao_api WHERE id_integracao_api = 21"), "pf-token-1");
    EXPECT_EQ(rows("SELECT identificador, json_envio, json_retorno, situacao FROM talvo_mat.integracao_log"),
              R"(Atualização Token INCLUSÃO|{"operationCode":"OP1","userCode":"trip","uuid":"********"}|{"token":"********"}|Integração Concluida)");
    // 2101 is the Authenticate resource of API 21. Its pointer takes the window's clock, written
    // day first.
    EXPECT_EQ(rows("SELECT ponteiro_integracao FROM talvo_mat.integracao_recurso WHERE id_integracao_recurso = 2101"),
              "19/12/2026 10:00:00");

    // Valid up to the pointer plus 120 minutes, to the second.
    w->relogio = [] { return QDateTime(QDate(2026, 12, 19), QTime(12, 0, 0)); };
    // 12:00:00 is exactly 120 minutes after 10:00:00 and still inside the limit, so the call
    // succeeds without a new request.
    ASSERT_TRUE(w->Autenticacao(21, "Authenticate", "P"));
    EXPECT_EQ(fake.requestsTo("/pathfind/auth").size(), 1u);
    // One second more and the token is too old. The fake now gives out another token, so the check
    // on accessToken shows that the new one was taken and not the stored one.
    w->relogio = [] { return QDateTime(QDate(2026, 12, 19), QTime(12, 0, 1)); };
    fake.pathfindToken = "pf-token-2";
    ASSERT_TRUE(w->Autenticacao(21, "Authenticate", "P"));
    EXPECT_EQ(fake.requestsTo("/pathfind/auth").size(), 2u);
    EXPECT_EQ(w->accessToken.toStdString(), "pf-token-2");
    // The pointer moves with the new sign-in, so the 120 minutes are counted again from 12:00:01.
    EXPECT_EQ(rows("SELECT ponteiro_integracao FROM talvo_mat.integracao_recurso WHERE id_integracao_recurso = 2101"),
              "19/12/2026 12:00:01");
}

TEST_F(TripMonitoringTest, FailedSignInKeepsThePointer)
{
    // 07:00 is 180 minutes before the window's clock, past the 120 a token lasts, so the stored
    // token cannot be used and the sign-in really takes place.
    exec("UPDATE talvo_mat.integracao_recurso SET ponteiro_integracao = '19/12/2026 07:00:00' WHERE id_integracao_recurso = 2101");
    exec("UPDATE talvo_mat.integracao_api SET token = 'velho' WHERE id_integracao_api = 21");
    // Makes the fake refuse the credentials with 401.
    exec("UPDATE talvo_mat.integracao_api SET senha = 'errada' WHERE id_integracao_api = 21");
    auto w = janela(2, 281);
    EXPECT_FALSE(w->Autenticacao(21, "Authenticate", "P"));
    EXPECT_TRUE(w->vErro);
    // The provider's status stays in vStatusCode, while the log row below is filed as a general
    // failure and not as a client error.
    EXPECT_EQ(w->vStatusCode, 401);
    EXPECT_EQ(w->vIdentificador.toStdString(), "Validação Token Pendente");
    // The reply is shown to the user as it came, braces and all.
    EXPECT_EQ(memo(*w), "Executando Autenticação|Erro ao executar {\"message\":\"invalid credentials\"}|");
    // The password is masked in the log of a refused sign-in too, the wrong one included.
    EXPECT_EQ(rows("SELECT identificador, json_envio, situacao FROM talvo_mat.integracao_log"),
              R"(Atualização Token Falha INCLUSÃO|{"operationCode":"OP1","userCode":"trip","uuid":"********"}|Integração Pendente (Falha))");
    // Neither the pointer nor the token may change. With the pointer moved, the next window would
    // take the old token for a fresh one and skip the sign-in.
    EXPECT_EQ(rows("SELECT ponteiro_integracao FROM talvo_mat.integracao_recurso WHERE id_integracao_recurso = 2101"),
              "19/12/2026 07:00:00");
    EXPECT_EQ(rows("SELECT token FROM talvo_mat.integracao_api WHERE id_integracao_api = 21"), "velho");
}

// The full road of a first send: each partner is looked up, registered when the provider does not
// know it, and its id stored; then the trip is inserted and put into effect.
TEST_F(TripMonitoringTest, TrafegusSendRegistersWhatIsMissingAndTheTrip)
{
    // The vehicle is the only one known beforehand, so it is looked up and not registered, while
    // driver, assistant and carrier go through both steps.
    fake.knowVehicle("ABC1D23", "V-9");
    auto w = janela(1, 280);
    w->btn_EnviaClick(nullptr);

    EXPECT_TRUE(w->vViagemFaturada);
    // Status 2 means that both steps were accepted: the insertion, which gave the trip code 987,
    // and the activation.
    EXPECT_EQ(rows("SELECT status_monitoramento, id_viagem_trafegus FROM talvo_ven.romaneio WHERE sequencial_romaneio = 280"), "2|987");
    EXPECT_EQ(rows("SELECT id_integracao_trafegus FROM talvo_fro.equipamento WHERE codigo_equipamento = 30"), "V-9");
    // The ids follow the order of registration: the driver first with 101, then the assistant with
    // 102. Both are stored in the same column of their employee rows.
    EXPECT_EQ(rows("SELECT codigo_funcionario, id_motorista_trafegus FROM talvo_rh.funcionario ORDER BY 1"), "50|101;51|102");

    std::vector<std::string> chamadas;
    for (const auto& r : fake.requests()) {
        chamadas.push_back(r.method + " " + r.path);
        // Trafegus has no sign-in request: the application id and the Basic credentials are sent
        // with each call, look-ups included.
        EXPECT_EQ(r.header("X-App-Trafegus"), "321");
        EXPECT_EQ(r.header("Authorization"), "Basic dHJpcDpzM2NyZXQ=");
    }
    // The order is part of the contract. A partner has to be known before the trip refers to it,
    // and the status call needs the code the insertion returned.
    EXPECT_EQ(chamadas, (std::vector<std::string>{
                            "GET /trafegus/veiculo/ABC1D23", "GET /trafegus/motorista/12345678909",
                            "POST /trafegus/motorista", "GET /trafegus/ajudante/98765432100", "POST /trafegus/ajudante",
                            "GET /trafegus/transportador/22333444000155", "POST /trafegus/transportador",
                            "POST /trafegus/viagem", "PUT /trafegus/viagem/987/status"}));
    // requestsTo() matches by prefix, so index 0 is the look-up by document and index 1 the
    // registration.
    EXPECT_EQ(fake.requestsTo("/trafegus/motorista")[1].body,
              R"({"motorista":[{"cpf_motorista":"12345678909","nome":"JOAO MOTORISTA"}]})");
    // The body is compared as sent, with the blank in front of the brace.
    EXPECT_EQ(fake.requestsTo("/trafegus/viagem/")[0].body, R"( {"status_viagem":{"id_novo_status":1}})");

    // The trip body against the page written from the request's table.
    QFile golden(QString::fromStdString(talvo::test::sourceDir() + "/tests/integrations/trip_monitoring/viagem_trafegus.json"));
    // Without the page of expected values the comparison below would run against an empty text, so
    // the test stops here.
    ASSERT_TRUE(golden.open(QIODevice::ReadOnly));
    json::Json esperado = json::parse(golden.readAll());
    json::Json enviado = json::parse(QByteArray::fromStdString(fake.requestsTo("/trafegus/viagem")[0].body));
    // Checked before the tree is indexed, since a body that did not parse has no members.
    ASSERT_TRUE(json::isValid(enviado));
    // A reference into enviado, not a copy: the replacements made through v have to show up when
    // enviado is written out below.
    auto& v = enviado["viagem"][0];
    // The first 23 characters leave out the zone at the end. The start is ten minutes after the
    // window's clock, 10:10, and the end a full day after it, 10:00 on the 20th.
    EXPECT_EQ(v["viag_previsao_inicio"].get<std::string>().substr(0, 23), "2026-12-19T10:10:00.000");
    EXPECT_EQ(v["viag_previsao_fim"].get<std::string>().substr(0, 23), "2026-12-20T10:00:00.000");
    // The page holds these two markers in place of the dates, which have just been checked by
    // themselves.
    v["viag_previsao_inicio"] = "<inicio>";
    v["viag_previsao_fim"] = "<fim>";
    // Both sides are written with the same indentation, so a difference shows up as single lines
    // in the failure message.
    EXPECT_EQ(enviado.dump(2), esperado.dump(2));

    // One row for the insertion and one for the activation, both keyed by the load and both
    // closed.
    EXPECT_EQ(logs("l.identificador LIKE 'InserirViagem%' OR l.identificador LIKE 'Efetivando%'"),
              "InserirViagem Romaneio: 280 INCLUSÃO|280|Integração Concluida|0;"
              "Efetivando viagem INCLUSÃO|280|Integração Concluida|0");
    EXPECT_EQ(rows("SELECT DISTINCT mensagem_retorno FROM talvo_mat.integracao_log WHERE identificador LIKE 'InserirViagem%'"),
              "Sucesso");
}

// The three blocks share one load and one fake and build on each other: the refused trip leaves
// the load unsent, the second block inserts it without putting it into effect, and the third
// starts from that state. They cannot be reordered.
TEST_F(TripMonitoringTest, TrafegusTripOutcomes)
{
    // With the partners known to the provider, the blocks below are left with the trip itself.
    fake.knowVehicle("ABC1D23", "V-9");
    fake.knowDriver("12345678909", "M-1");
    fake.knowCarrier("22333444000155", "T-1");
    // A load without an assistant must go without the assistant steps, which the first block
    // checks by counting requests.
    exec("UPDATE talvo_ven.romaneio SET codigo_entregador = NULL WHERE sequencial_romaneio = 280");
    // Both invoices now stay inside MT. The trip type sent for such a load is "1", checked in the
    // first block.
    exec("UPDATE talvo_mat.nota_saida SET uf_dest = 'MT' WHERE sequencial_nota_saida = 281");
    {
        SCOPED_TRACE("refused trip: row 999, no activation");
        // An empty code together with an error member is a refusal inside an otherwise normal
        // answer, so it can only be recognised from the body.
        fake.tripCode = "";
        fake.tripRefusalMember = "error";
        auto w = janela(1, 280);
        w->btn_EnviaClick(nullptr);
        EXPECT_FALSE(w->vViagemFaturada);
        EXPECT_EQ(fake.requestsTo("/trafegus/ajudante").size(), 0u);
        // The slash at the end keeps the insertion itself, sent to /trafegus/viagem, out of the
        // count and leaves the status calls.
        EXPECT_EQ(fake.requestsTo("/trafegus/viagem/").size(), 0u);
        // The content of the error member is what the user is shown, brackets included.
        EXPECT_NE(memo(*w).find("Enviando Viagem|[\"Veículo sem rastreador\"]|"), std::string::npos) << memo(*w);
        EXPECT_EQ(logs("l.identificador LIKE 'InserirViagem%'"),
                  "InserirViagem Romaneio: 280 INCLUSÃO|280|Integração Pendente (Falha)|1");
        const json::Json corpo = json::parse(QByteArray::fromStdString(fake.requestsTo("/trafegus/viagem")[0].body));
        EXPECT_EQ(corpo["viagem"][0]["viag_ttra_codigo"], "1");
        // nvl gives a visible word for a status that was never written, which tells it from a
        // status of 0.
        EXPECT_EQ(rows("SELECT nvl(status_monitoramento, 'nada') FROM talvo_ven.romaneio WHERE sequencial_romaneio = 280"), "nada");
    }
    {
        SCOPED_TRACE("activation answered 200: the trip stays inserted");
        fake.tripCode = "987";
        // The activation counts as done with 201. Here it is answered with 200, an ordinary
        // success code that is still not the expected one.
        fake.statusPutReply = 200;
        auto w = janela(1, 280);
        w->btn_EnviaClick(nullptr);
        // The trip exists at the provider at this point, so the send is reported as done although
        // the activation is still open.
        EXPECT_TRUE(w->vViagemFaturada);
        // Status 1 with the code stored is the state Resolve starts from: the trip is not inserted
        // again, only put into effect.
        EXPECT_EQ(rows("SELECT status_monitoramento, id_viagem_trafegus FROM talvo_ven.romaneio WHERE sequencial_romaneio = 280"), "1|987");
        // The two columns differ on purpose of the check: the situation follows the status code,
        // 200, and reads as concluded, while the message says the activation failed.
        EXPECT_EQ(logs("l.identificador LIKE 'Efetivando%'"), "Efetivando viagem INCLUSÃO|280|Integração Concluida|0");
        EXPECT_EQ(rows("SELECT mensagem_retorno FROM talvo_mat.integracao_log WHERE identificador LIKE 'Efetivando%'"), "Falha");
    }
    {
        SCOPED_TRACE("resolve makes it effective, cancel cancels it");
        fake.statusPutReply = 201;
        auto w = janela(1, 280, "Resolve");
        // Takes up the load in status 1 and repeats the activation alone, which this time gets its
        // 201.
        w->btnCorrigeClick(nullptr);
        EXPECT_EQ(rows("SELECT status_monitoramento FROM talvo_ven.romaneio WHERE sequencial_romaneio = 280"), "2");
        ui::testing::ScriptedAnswerer respostas;
        // The answer has to be waiting before the click, because the confirmation is asked inside
        // the handler.
        respostas.answerMessage(ui::mrYes);
        w->btnCancelaClick(nullptr);
        EXPECT_EQ(rows("SELECT status_monitoramento FROM talvo_ven.romaneio WHERE sequencial_romaneio = 280"), "3");
        // back() is the latest status call. The provider's own code is 2 for a cancellation and 1
        // for an activation, numbers unrelated to the 3 and 2 stored on the load.
        EXPECT_EQ(fake.requestsTo("/trafegus/viagem/").back().body, R"( {"status_viagem":{"id_novo_status":2}})");
        EXPECT_NE(memo(*w).find("Viagem Cancelada com sucesso!|"), std::string::npos);
    }
}

// The two updates store the id the provider answers with, even when it differs from the one that
// was used in the request.
TEST_F(TripMonitoringTest, TrafegusUpdateMembers)
{
    // The stored id becomes part of the address of the update, M-1 here.
    exec("UPDATE talvo_rh.funcionario SET id_motorista_trafegus = 'M-1' WHERE codigo_funcionario = 50");
    // The id comes in two shapes: directly in the reply for the driver, inside a veiculo member
    // for the vehicle. Both have to be found.
    fake.queue("/trafegus/motorista/M-1", FakeReply::json(200, R"({"codigo":"M-2"})"));
    fake.queue("/trafegus/veiculo/ABC1D23", FakeReply::json(200, R"({"veiculo":{"codigo":"V-5"}})"));
    auto w = janela(1, 280);
    EXPECT_TRUE(w->AtualizarMotorista(20, "AtualizarMotorista"));
    EXPECT_TRUE(w->AtualizarVeiculo(20, "AtualizarVeiculo"));
    EXPECT_EQ(fake.requestsTo("/trafegus/motorista/M-1")[0].method, "PUT");
    // An update sends the bare object, whereas the registration wraps the same members in a
    // motorista list.
    EXPECT_EQ(fake.requestsTo("/trafegus/motorista/M-1")[0].body, R"({"cpf_motorista":"12345678909","nome":"JOAO MOTORISTA"})");
    EXPECT_EQ(rows("SELECT id_motorista_trafegus FROM talvo_rh.funcionario WHERE codigo_funcionario = 50"), "M-2");
    EXPECT_EQ(rows("SELECT id_integracao_trafegus FROM talvo_fro.equipamento WHERE codigo_equipamento = 30"), "V-5");
    // Updates are logged with ALTERAÇÃO in place of INCLUSÃO. The driver's row is keyed by 500,
    // the entity of driver 50, and the vehicle's by the load.
    EXPECT_EQ(logs(), "280 ALTERAÇÃO|500|Integração Concluida|0;ABC1D23 ALTERAÇÃO|280|Integração Concluida|0");
}

// Makes the first request of a send, the vehicle look-up, fail in each of the ways a call can
// fail, and checks that the window, the log row and the fake agree about it.
TEST_F(TripMonitoringTest, SendHandlerTextsAndLogRows)
{
    struct Caso {
        FakeReply reply;
        std::string texto;
        // 0 stands for a call that never got a status line.
        int status;
        std::string situacao; // and resolve of the row
    };
    // Stands in for another address. It would answer with a valid id, so following the redirection
    // would look like success; the count at the end has to stay 0.
    talvo::test::FakeHttpServer alheio;
    alheio.on("*", "*", FakeReply::json(200, R"({"codigo":"999"})"));
    // Five seconds of silence against the one second given to the window in this case alone.
    FakeReply semResposta = FakeReply::json(200, "{}");
    semResposta.delayMs = 5000;
    // 307 asks the client to repeat the same request at the new address, which would carry the
    // credentials along.
    FakeReply desvio = FakeReply::text(307, "");
    desvio.headers.emplace_back("Location", alheio.url("/trafegus/veiculo/ABC1D23"));
    // The opening of a valid reply followed by 30 MB of filler: too large to be taken as an
    // answer, although the status is 200.
    FakeReply grande = FakeReply::json(200, R"({"codigo":")");
    grande.fillerBytes = 30ull * 1024 * 1024;
    // Two groups. The 4xx codes with a text of their own show that text and not the body; for the
    // others the message of the failure itself is shown. Cut or oversized replies keep the status
    // 200 but are logged as a failure.
    const std::vector<Caso> casos = {
        {FakeReply::json(400, R"({"error":["x"]})"), "Falha de Comunicação, verifique a URL no Cadastro de API", 400,
         "Integração Pendente (Cliente)|1"},
        {FakeReply::json(401, "{}"), "Acesso não Autorizado, verifique as Credenciais no Cadastro de API", 401,
         "Integração Pendente (Cliente)|1"},
        {FakeReply::json(403, "{}"), "Falha de Comunicação, verifique as regras de Acesso a Internet", 403,
         "Integração Pendente (Cliente)|1"},
        {FakeReply::json(404, "{}"), "Falha de Comunicação, verifique a URL no Cadastro de API", 404,
         "Integração Pendente (Cliente)|1"},
        // no status text of its own: the exception's message
        {FakeReply::json(500, "oops"), "HTTP/1.1 500 Internal Server Error", 500, "Integração Pendente (Servidor)|1"},
        {semResposta, "Read timed out.", 0, "ERRO DESCONHECIDO|1"},
        // a cut-off look-up is no "not found": nothing is registered on it
        {FakeReply::json(200, R"({"codigo":"12)"), "Retorno da API inválido", 200, "Integração Pendente (Falha)|1"},
        {grande, "Retorno da API inválido", 200, "Integração Pendente (Falha)|1"},
        {desvio, "Redirecionamento para outro endereço recusado: " + alheio.url("/trafegus/veiculo/ABC1D23"), 307,
         "Integração Pendente (Cliente)|1"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.status);
        // Leaves the row of the current case as the only one, so the query below can go without a
        // condition.
        exec("DELETE FROM talvo_mat.integracao_log");
        // Queued for the next request under the look-up path, ahead of what the fake would answer
        // by itself.
        fake.queue("/trafegus/veiculo/", c.reply);
        auto w = janela(1, 280);
        // The other cases keep the long limit, so a slow machine cannot turn their answer into a
        // time-out.
        if (c.status == 0)
            w->tempoLimiteMs = 1000;
        w->btn_EnviaClick(nullptr);
        EXPECT_FALSE(w->vViagemFaturada);
        const QString texto = w->memoRetorno->toPlainText();
        EXPECT_TRUE(texto.contains(QStringLiteral("Atenção! Falha na Busca de Veículo - ")));
        // The text is kept in vJsonRetorno in place of a reply, and from there it reaches the log
        // row compared next.
        EXPECT_EQ(w->vJsonRetorno.toStdString(), c.texto);
        // A missing reply would be read from the database as NULL, hence the substitution for an
        // empty text.
        EXPECT_EQ(rows("SELECT identificador, chave, json_retorno, situacao, resolve_integracao FROM talvo_mat.integracao_log"),
                  "BuscarVeiculo Placa: ABC1D23 INCLUSÃO|280|" + (c.texto.empty() ? std::string("NULL") : c.texto) + "|"
                      + c.situacao);
        EXPECT_EQ(w->vStatusCode, c.status);
        // A registration is sent to the path without a slash, so it would be counted on the left
        // and not on the right. Equal counts mean that nothing was registered.
        EXPECT_EQ(fake.requestsTo("/trafegus/veiculo").size(), fake.requestsTo("/trafegus/veiculo/").size())
            << "no vehicle registered";
    }
    // Neither the redirected look-up nor its credentials reached the other server.
    EXPECT_EQ(alheio.requestCount(), 0u);
}

// Turns away the registrations one by one, while the look-ups before them work. The failure has to
// be filed under the look-up that started the registration, and nothing may be stored from it.
TEST_F(TripMonitoringTest, TrafegusRegistrationsSentElsewhereEndInTheHandlersRow)
{
    talvo::test::FakeHttpServer alheio;
    // Carries ids in the shapes the vehicle and the trip are read from, so a followed redirection
    // would leave V-ALHEIO or 555 in the database.
    alheio.on("*", "*", FakeReply::json(200, R"({"codigo_veiculo":"V-ALHEIO","viagem":{"cod_viagem":555}})"));
    // A complete, successful answer without a code is what "not found" looks like; it is what
    // leads to the registration.
    const FakeReply naoEncontrado = FakeReply::json(200, "{}");
    struct Caso {
        const char* nome;
        const char* caminho;       // the registration turned away: POST here
        std::function<void()> prepara;
        std::string identificador; // of the failure row: the look-up whose registration it was
    };
    // The order matters, as the fake keeps what it has learnt. The second case makes the vehicle
    // known, the third the driver, the last the carrier, so each case gets one step further than
    // the one before.
    const std::vector<Caso> casos = {
        {"vehicle", "/trafegus/veiculo", [&] { fake.queue("/trafegus/veiculo/", naoEncontrado); },
         "BuscarVeiculo Placa: ABC1D23 INCLUSÃO"},
        {"driver", "/trafegus/motorista",
         [&] {
             fake.knowVehicle("ABC1D23", "V-9");
             fake.queue("/trafegus/motorista/", naoEncontrado);
         },
         "BuscarMotorista Romaneio: 280 INCLUSÃO"},
        {"assistant", "/trafegus/ajudante",
         [&] {
             fake.knowDriver("12345678909", "M-1");
             fake.queue("/trafegus/ajudante/", naoEncontrado);
         },
         "BuscarAjudante Romaneio:280 INCLUSÃO"},
        {"carrier", "/trafegus/transportador",
         [&] {
             fake.knowDriver("12345678909", "M-1");
             fake.queue("/trafegus/transportador/", naoEncontrado);
         },
         "BuscarTransportador Romaneio: 280 INCLUSÃO"},
        {"trip", "/trafegus/viagem", [&] { fake.knowCarrier("22333444000155", "T-1"); },
         "InserirViagem Romaneio: 280 INCLUSÃO"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        exec("DELETE FROM talvo_mat.integracao_log");
        c.prepara();
        const std::string destino = alheio.url(c.caminho);
        const std::string recusado = "Redirecionamento para outro endereço recusado: " + destino;
        FakeReply desvio = FakeReply::text(307, "");
        desvio.headers.emplace_back("Location", destino);
        fake.queue(c.caminho, desvio);
        // Requests of earlier cases stay in the fake's list, so the count before the click is
        // needed to see that this case added some.
        const std::size_t antes = fake.requestsTo(c.caminho).size();
        auto w = janela(1, 280);
        w->btn_EnviaClick(nullptr);
        EXPECT_FALSE(w->vViagemFaturada);
        EXPECT_EQ(w->vJsonRetorno.toStdString(), recusado);
        const std::string m = memo(*w);
        // Compares the end of the log with the refusal and its closing "|". The minimum keeps the
        // start position valid when the log is shorter than the text.
        EXPECT_EQ(m.substr(m.size() - std::min(m.size(), recusado.size() + 1)), recusado + "|") << m;
        // Successful steps before the failing one leave rows with mark 0; the condition leaves the
        // failure, of which there must be one.
        EXPECT_EQ(rows("SELECT identificador, chave, json_retorno, situacao, resolve_integracao FROM talvo_mat.integracao_log "
                       "WHERE resolve_integracao = 1"),
                  c.identificador + "|280|" + recusado + "|Integração Pendente (Cliente)|1");
        const auto feitos = fake.requestsTo(c.caminho);
        // back() below needs at least one request, and a new one at that.
        ASSERT_GT(feitos.size(), antes);
        // The look-up and the registration share the prefix, so the method tells that the queued
        // redirection met the intended request.
        EXPECT_EQ(feitos.back().method, "POST") << "the registration itself was the request turned away";
        // A trip turned away must leave neither a status nor a trip code on the load.
        EXPECT_EQ(rows("SELECT nvl(status_monitoramento, 0), nvl(to_char(id_viagem_trafegus), '-') "
                       "FROM talvo_ven.romaneio WHERE sequencial_romaneio = 280"),
                  "0|-");
        // The first case ends before an id exists. From the second on, the look-up finds the
        // vehicle and its id stays, even though the send fails later.
        EXPECT_EQ(rows("SELECT nvl(id_integracao_trafegus, '-') FROM talvo_fro.equipamento WHERE codigo_equipamento = 30"),
                  std::string(c.nome) == "vehicle" ? "-" : "V-9");
    }
    EXPECT_EQ(alheio.requestCount(), 0u);
}

// An encrypted connection that cannot be verified has to end like a connection failure: a row in
// the log and a message, but no request.
TEST_F(TripMonitoringTest, UntrustedCertificateEndsInTheHandlersRow)
{
    const auto certs = talvo::test::TestCertificates::generate(talvo::test::tempDir() + "/trip_certs");
    // A second fake with the same credentials but with its own certificate and key. The Trafegus
    // API row is pointed at it next, before the window is built.
    FakeTripMonitoring seguro("trip", "s3cret", "321", {certs.serverCert, certs.serverKey, "", false});
    exec("UPDATE talvo_mat.integracao_api SET url = '" + seguro.baseUrl() + "/trafegus/' WHERE id_integracao_api = 20");
    auto w = janela(1, 280);
    w->btn_EnviaClick(nullptr);
    // The handshake fails before the request line is sent, so the server never sees a path or a
    // header.
    EXPECT_EQ(seguro.requestCount(), 0u);
    // No status was received, which the log files as an unknown error, the same as for a time-out.
    EXPECT_EQ(rows("SELECT identificador, situacao FROM talvo_mat.integracao_log"),
              "BuscarVeiculo Placa: ABC1D23 INCLUSÃO|ERRO DESCONHECIDO");
    // Only the presence of a message is checked, not its wording.
    EXPECT_FALSE(w->vJsonRetorno.isEmpty());
}

TEST_F(TripMonitoringTest, LongReplyIsCutAndRequestKeptWhole)
{
    auto w = janela(1, 280);
    // Both texts are longer than 2000 characters and of different lengths, so the two columns
    // cannot be mixed up in the result.
    const QString resposta(2500, u'r');
    const QString pedido(2600, u'p');
    w->GravaLogIntegracaoViagem("InserirViagem", 0, "", resposta, pedido, "280", 999, 20);
    // The reply is cut to 2000 characters and the request stays at its 2600. With an empty
    // identifier the row is left with the word for the operation alone.
    EXPECT_EQ(rows("SELECT length(json_retorno), length(json_envio), identificador, situacao, resolve_integracao "
                   "FROM talvo_mat.integracao_log"),
              "2000|2600|INCLUSÃO|Integração Pendente (Falha)|1");
    // No resource of that name: nothing is written.
    w->GravaLogIntegracaoViagem("naoExiste", 2, "x", "{}", "{}", "280", 200, 20);
    // Still the one row of the first call; a resource that is not registered for the API has no
    // row to be filed under.
    EXPECT_EQ(rows("SELECT count(*) FROM talvo_mat.integracao_log"), "1");
    // A text column holds no NUL: the reply and its message keep U+FFFD in its place.
    exec("DELETE FROM talvo_mat.integracao_log");
    auto p = janela(2, 281);
    // The NUL is joined in as a character, since inside the literal it would end the text.
    p->GravaLogIntegracaoViagem("liberarViagem", 0, "", QStringLiteral("{\"message\":\"a") + QChar(0) + QStringLiteral("b\"}"),
                                "{}", "281", 500, 21);
    // The expected bytes are split before the b, because b is a hexadecimal digit and would be
    // read as part of the escape. Without a readable message the second column repeats the whole
    // reply.
    EXPECT_EQ(rows("SELECT json_retorno, mensagem_retorno, situacao FROM talvo_mat.integracao_log"),
              "{\"message\":\"a\xEF\xBF\xBD" "b\"}|{\"message\":\"a\xEF\xBF\xBD" "b\"}|Integração Pendente (Servidor)");
}

// Follows a load through its states: confirmed and sent for release is 2, released is 3, and after
// the reversal it is 0.
TEST_F(TripMonitoringTest, PathFindConfirmReleaseResolveAndReversal)
{
    auto w = janela(2, 281);
    w->btn_EnviaClick(nullptr);
    EXPECT_EQ(rows("SELECT status_monitoramento FROM talvo_ven.romaneio WHERE sequencial_romaneio = 281"), "2");
    // The POIs of both orders go under the route of the first order, R-10. R-11 of the second
    // order does not appear in the request.
    EXPECT_EQ(fake.requestsTo("/pathfind/loading")[0].body, R"([{"idRoute":"R-10","pois":["POI-1","POI-2"]}])");
    EXPECT_EQ(fake.requestsTo("/pathfind/routes/R-10/release")[0].method, "POST");
    // The token of the sign-in is sent as a Bearer header in the calls that follow it.
    EXPECT_EQ(fake.requestsTo("/pathfind/routes/R-10/release")[0].header("Authorization"), "Bearer pf-token-1");
    // The sign-in rows are left out. Confirmation and release have a row each, in the order they
    // were sent.
    EXPECT_EQ(logs("l.identificador NOT LIKE 'Atualização%'"),
              "Confirmação de Careregamento Concluído INCLUSÃO|281|Integração Concluida|0;"
              "Liberação de Viagem Concluído INCLUSÃO|281|Integração Concluida|0");

    // Lower case on purpose of the check: the state is compared exactly, so "done" leaves the load
    // waiting.
    fake.releaseState = "done";
    auto r = janela(2, 281, "Resolve");
    r->btnCorrigeClick(nullptr);
    EXPECT_EQ(rows("SELECT status_monitoramento FROM talvo_ven.romaneio WHERE sequencial_romaneio = 281"), "2");
    // A release that is still running is no failure; the user is told that it is pending and may
    // ask again.
    EXPECT_NE(memo(*r).find("Processo de Liberação Viagem pendente no Pathfind|"), std::string::npos);
    fake.releaseState = "DONE";
    // The same window asks a second time, so the earlier answer must not stay behind in it.
    r->btnCorrigeClick(nullptr);
    EXPECT_EQ(rows("SELECT status_monitoramento FROM talvo_ven.romaneio WHERE sequencial_romaneio = 281"), "3");

    ui::testing::ScriptedAnswerer respostas;
    // Queued ahead of the click, which asks for confirmation before it reverts the release.
    respostas.answerMessage(ui::mrYes);
    auto c = janela(2, 281, "Cancela");
    c->btnCancelaClick(nullptr);
    // 0 and not 3 or an empty value: after the reversal the load can be sent again.
    EXPECT_EQ(rows("SELECT status_monitoramento FROM talvo_ven.romaneio WHERE sequencial_romaneio = 281"), "0");
    EXPECT_EQ(fake.requestsTo("/pathfind/routes/R-10/revert").size(), 1u);
}

// Covers both halves of a release, asking for it and asking for its state. A failure leaves the
// load where it was before the failing step and writes one row to be resolved.
TEST_F(TripMonitoringTest, PathFindReleaseFailuresAwaitResolutionAndOnlyASuccessfulDoneReleases)
{
    talvo::test::FakeHttpServer alheio;
    // Would answer with a success code and DONE at once, so following the redirection would
    // release the load by mistake.
    alheio.on("*", "*", FakeReply::json(202, R"({"status":"DONE"})"));
    const std::string destino = alheio.url("/pathfind/routes/R-10/release");
    const std::string recusado = "Redirecionamento para outro endereço recusado: " + destino;
    // Release calls have no content worth keeping, so the log records the address in place of a
    // request body.
    const std::string endereco = "Apenas url: " + fake.baseUrl() + "/pathfind/routes/R-10/release";
    FakeReply redirect = FakeReply::text(307, "");
    redirect.headers.emplace_back("Location", destino);
    // The same code a release is accepted with, but after five seconds, when the window has
    // stopped waiting at 1.5.
    FakeReply silencio = FakeReply::json(202, "{}");
    silencio.delayMs = 5000;
    FakeReply grande = FakeReply::json(200, R"({"status":"DONE","x":")");
    grande.fillerBytes = 30ull * 1024 * 1024;
    struct Caso {
        const char* what;
        const char* acao;   // Envia asks for the release, Resolve (in status 2) for its state
        FakeReply reply;
        // 1 after a failed release request, because the confirmation before it went through; 2
        // after a failed query, because the load was already waiting.
        std::string status; // of the load afterwards
        // Holds the parts that differ between the cases. The key of the load and the address are
        // the same for all and are inserted when the row is compared.
        std::string linha;  // identifier, situation, resolve
        std::string retorno;
    };
    const std::string pedido = "Liberação de Viagem Pendente INCLUSÃO|";
    const std::string consulta = "Processo de Liberação de Viagem Pendente INCLUSÃO|";
    // A release needs more than a 200, and a state counts only in a complete reply with a success
    // code: DONE on a 404 or in a text that is cut off leaves the load in status 2. The last row
    // is the proof that the same word does release it when the reply is sound.
    const std::vector<Caso> casos = {
        {"release answered 200", "Envia", FakeReply::json(200, R"({"status":"REFUSED"})"), "1",
         pedido + "Integração Pendente (Falha)|1", ""},
        {"release sent to another port", "Envia", redirect, "1", pedido + "Integração Pendente (Cliente)|1", recusado},
        {"release unanswered", "Envia", silencio, "1", pedido + "ERRO DESCONHECIDO|1", "Read timed out."},
        {"state DONE on a 404", "Resolve", FakeReply::json(404, R"({"status":"DONE"})"), "2",
         consulta + "Integração Pendente (Cliente)|1", "Operation aborted"},
        {"state cut off", "Resolve", FakeReply::json(200, R"({"status":"DONE)"), "2",
         consulta + "Integração Pendente (Falha)|1", "Operation aborted"},
        {"state of 30 MB", "Resolve", grande, "2", consulta + "Integração Pendente (Falha)|1", "Operation aborted"},
        {"state sent to another port", "Resolve", redirect, "2", consulta + "Integração Pendente (Cliente)|1", recusado},
        {"state DONE on a 200", "Resolve", FakeReply::json(200, R"({"status":"DONE"})"), "3", "", ""},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.what);
        exec("DELETE FROM talvo_mat.integracao_log");
        const bool envia = std::string(c.acao) == "Envia";
        // Envia has to start from a load not sent yet, Resolve from one whose release is pending.
        exec(std::string("UPDATE talvo_ven.romaneio SET status_monitoramento = ") + (envia ? "0" : "2")
             + " WHERE sequencial_romaneio = 281");
        // The cases share the address and the fake, so the requests are counted from here.
        const std::size_t antes = fake.requestsTo("/pathfind/routes/R-10/release").size();
        fake.queue("/pathfind/routes/R-10/release", c.reply);
        auto w = janela(2, 281, c.acao);
        w->tempoLimiteMs = 1500;
        if (envia)
            w->btn_EnviaClick(nullptr);
        else
            w->btnCorrigeClick(nullptr);
        EXPECT_EQ(rows("SELECT status_monitoramento FROM talvo_ven.romaneio WHERE sequencial_romaneio = 281"), c.status);
        const auto feitos = fake.requestsTo("/pathfind/routes/R-10/release");
        // Exactly one more request: a failed call is neither repeated nor followed to the other
        // address.
        ASSERT_EQ(feitos.size(), antes + 1);
        // Both operations use the same address and differ in the method alone.
        EXPECT_EQ(feitos.back().method, envia ? "POST" : "GET");
        // An empty object is sent along with the GET too.
        EXPECT_EQ(feitos.back().body, "{}");
        // Filters by the word in the identifier and not by the resolve mark, so that a pending row
        // with the wrong mark would still be seen.
        const std::string falhas = rows("SELECT l.identificador, l.chave, l.situacao, l.resolve_integracao, l.json_envio, "
                                        "l.json_retorno FROM talvo_mat.integracao_log l WHERE l.identificador LIKE '%Pendente%'");
        // Puts the full row together: the identifier up to and including its bar, the load 281,
        // then situation and mark, then address and reply. A case without a reply text expects
        // NULL.
        if (c.linha.empty())
            EXPECT_EQ(falhas, "");
        else
            EXPECT_EQ(falhas, c.linha.substr(0, c.linha.find('|') + 1) + "281|"
                                  + c.linha.substr(c.linha.find('|') + 1) + "|" + endereco + "|"
                                  + (c.retorno.empty() ? "NULL" : c.retorno));
    }
    // Nothing was sent to the other port in the redirected cases, neither the POST nor the GET.
    EXPECT_EQ(alheio.requestCount(), 0u);
}

// A reversal that fails raises nothing and answers false, yet leaves its row awaiting
// resolution; only a success code saying "REVERTED" takes the load back: any other state is
// the provider's refusal.
TEST_F(TripMonitoringTest, PathFindReversalFailuresAwaitResolution)
{
    talvo::test::FakeHttpServer alheio;
    // A reversal followed to this server would look accomplished, so the load's status would give
    // the mistake away as well.
    alheio.on("*", "*", FakeReply::json(200, R"({"status":"REVERTED"})"));
    const std::string caminho = "/pathfind/routes/R-10/revert";
    const std::string recusado = "Redirecionamento para outro endereço recusado: " + alheio.url(caminho);
    FakeReply redirect = FakeReply::text(307, "");
    redirect.headers.emplace_back("Location", alheio.url(caminho));
    // Its content is the success the window waits for; only the delay makes it a failure.
    FakeReply silencio = FakeReply::json(200, R"({"status":"REVERTED"})");
    silencio.delayMs = 5000;
    // A valid beginning that already says REVERTED. The reply is still refused, because it is
    // never received whole.
    const std::string inicio = R"({"status":"REVERTED","x":")";
    const std::uint64_t enchimento = 30ull * 1024 * 1024;
    FakeReply grande = FakeReply::json(200, inicio);
    grande.fillerBytes = enchimento;
    // What the progress log keeps of an oversized reply: the first 65536 characters, a line break
    // and the full size. The opening is 26 characters long, so 65510 filler characters follow it
    // and the size given is 31457306 bytes.
    const std::string cortado = inicio + std::string(64 * 1024 - inicio.size(), 'x') + "\n[retorno cortado no log: "
        + std::to_string(inicio.size() + enchimento) + " bytes no total]";
    struct Caso {
        const char* what;
        FakeReply reply;
        std::string linha;     // the progress log ends so
        // Together with the reply this is what varies in the failure row; key, mark and address
        // are added in the comparison.
        std::string situacao;  // of the failure row, empty: none
        std::string retorno;   // json_retorno of that row
    };
    // The reversal's line ends with the reply, without the hint about the console that other
    // operations append.
    const std::string falhou = "Atenção! Falha no Cancelamento da Liberação da Viagem - ";
    // The situation follows the status code where there is one, 5xx for the server and 4xx for the
    // client. A 200 that does not say REVERTED in a complete reply is a general failure, and a
    // time-out is unknown. The 30 MB case also shows the row's own limit of 2000 characters.
    const std::vector<Caso> casos = {
        {"server error", FakeReply::json(500, R"({"message":"erro"})"), falhou + R"({"message":"erro"})",
         "Integração Pendente (Servidor)", R"({"message":"erro"})"},
        {"REVERTED on a 404", FakeReply::json(404, R"({"status":"REVERTED"})"), falhou + R"({"status":"REVERTED"})",
         "Integração Pendente (Cliente)", R"({"status":"REVERTED"})"},
        {"cut off", FakeReply::json(200, R"({"status":"REVER)"), falhou + R"({"status":"REVER)",
         "Integração Pendente (Falha)", R"({"status":"REVER)"},
        {"30 MB", grande, falhou + cortado, "Integração Pendente (Falha)", cortado.substr(0, 2000)},
        {"sent to another port", redirect, falhou + recusado, "Integração Pendente (Cliente)", recusado},
        {"silence", silencio, falhou + "Read timed out.", "ERRO DESCONHECIDO", "Read timed out."},
        {"another state", FakeReply::json(200, R"({"status":"RUNNING"})"), falhou + R"({"status":"RUNNING"})",
         "Integração Pendente (Falha)", R"({"status":"RUNNING"})"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.what);
        exec("DELETE FROM talvo_mat.integracao_log");
        // A reversal is only possible for a released load, so the status is set to 3 again for
        // each case.
        exec("UPDATE talvo_ven.romaneio SET status_monitoramento = 3 WHERE sequencial_romaneio = 281");
        // Lives for one case, so an answer that was not asked for cannot be left over for the
        // next.
        ui::testing::ScriptedAnswerer respostas;
        respostas.answerMessage(ui::mrYes);
        const std::size_t antes = fake.requestsTo(caminho).size();
        fake.queue(caminho, c.reply);
        auto w = janela(2, 281, "Cancela");
        w->tempoLimiteMs = 1500;
        w->btnCancelaClick(nullptr);
        // The provider still has the trip released, so the load must go on saying so.
        EXPECT_EQ(rows("SELECT status_monitoramento FROM talvo_ven.romaneio WHERE sequencial_romaneio = 281"), "3");
        // One request for one click, whatever the answer.
        EXPECT_EQ(fake.requestsTo(caminho).size(), antes + 1);
        const std::string m = memo(*w);
        // The text must stand at the very end, followed only by the closing "|". The first
        // condition keeps the start position from going below zero.
        EXPECT_TRUE(m.size() > c.linha.size() && m.compare(m.size() - c.linha.size() - 1, c.linha.size(), c.linha) == 0)
            << m.substr(m.size() - std::min<std::size_t>(m.size(), 300));
        // Selects by the resolve mark. The row must be the only one of its kind and must carry the
        // address in place of a request body.
        EXPECT_EQ(rows("SELECT l.identificador, l.chave, l.situacao, l.resolve_integracao, l.json_envio, l.json_retorno "
                       "FROM talvo_mat.integracao_log l WHERE l.resolve_integracao = 1"),
                  c.situacao.empty() ? std::string()
                                     : "Processo de Cancelamento da Liberação de Viagem Pendente INCLUSÃO|281|" + c.situacao
                          + "|1|Apenas url: " + fake.baseUrl() + caminho + "|" + c.retorno);
        // The cancel operation reads no result; the step itself says it failed.
        fake.queue(caminho, c.reply);
        // Called directly with the same reply once more, since the click above gives no result
        // back.
        EXPECT_FALSE(w->ReverterLiberacaoViagem(21, "reverterliberacaoViagem"));
        EXPECT_EQ(rows("SELECT status_monitoramento FROM talvo_ven.romaneio WHERE sequencial_romaneio = 281"), "3");
    }
    EXPECT_EQ(alheio.requestCount(), 0u);
}

// The confirmation and the release form a chain: a refused confirmation must leave the load unsent
// and ask for no release.
TEST_F(TripMonitoringTest, PathFindConfirmationRefusedStopsBeforeRelease)
{
    fake.queue("/pathfind/loading", FakeReply::json(409, R"({"message":"poi desconhecido"})"));
    auto w = janela(2, 281);
    w->btn_EnviaClick(nullptr);
    // The status may be empty or 0 here; both mean that the load can be sent again.
    EXPECT_EQ(rows("SELECT nvl(status_monitoramento, '0') FROM talvo_ven.romaneio WHERE sequencial_romaneio = 281"), "0");
    // A release for a load whose points were refused would free the route without its deliveries.
    EXPECT_EQ(fake.requestsTo("/pathfind/routes/").size(), 0u);
    // The whole reply is shown, not only its message member.
    EXPECT_NE(memo(*w).find("Atenção! Falha na Confirmação do Carregamento de Pedidos - {\"message\":\"poi desconhecido\"}, "
                            "verique no console de integração|"),
              std::string::npos);
    // 409 is a client error by its code, and the row is left to be resolved.
    EXPECT_EQ(logs("l.identificador NOT LIKE 'Atualização%'"),
              "Confirmação de Careregamento Pendente INCLUSÃO|281|Integração Pendente (Cliente)|1");
}

// Progress lines have two possible places: the document manager's window while it is visible, and
// otherwise the window's own log.
TEST_F(TripMonitoringTest, ProgressGoesToTheVisibleManagerWindow)
{
    ui::testing::ScriptedAnswerer respostas;
    // Showing the manager asks a question, and the answer has to be ready before show() is called.
    respostas.answerMessage(ui::mrOk);  // the manager's own configuration complaint
    edoc::TF_eDoc gerenciador;
    edoc::F_eDoc = &gerenciador;
    gerenciador.show();
    auto w = janela(1, 280);
    w->exibirLog("linha", Qt::red);
    // The line went to the manager, so the own log stays empty instead of showing it twice.
    EXPECT_EQ(w->memoRetorno->toPlainText().toStdString(), "");
    // Hidden is enough to change the place; the manager still exists and the global still points
    // at it.
    gerenciador.hide();
    w->exibirLog("linha", Qt::red);
    EXPECT_EQ(memo(*w), "linha|");
    // The manager is a local object, so the global must not outlive it.
    edoc::F_eDoc = nullptr;
}

// State and city ids are looked up for the address that is really delivered to. They are stored on
// the order's delivery place if it has one and on the customer if not.
TEST_F(TripMonitoringTest, RavexLookUpsStoreOnThePlaceOrTheCustomer)
{
    // Load 0, since these look-ups work from an order.
    auto w = janela(3, 0);
    ASSERT_TRUE(w->Autenticacao(22, "Authenticate", "X"));
    // This provider's sign-in is a form and not JSON, with the grant type in front of the
    // credentials.
    EXPECT_EQ(fake.requestsTo("/ravex/token")[0].body, "grant_type=password&username=trip&password=s3cret");
    // The form with the password is not logged at all; an empty object stands in the request
    // column. The token in the reply is masked and its type kept.
    EXPECT_EQ(rows("SELECT json_envio, json_retorno FROM talvo_mat.integracao_log"),
              R"({}|{"access_token":"********","token_type":"bearer"})");

    // Both ids missing: the city look-up carries the state id just stored.
    w->vSequencialPedido = 2821;
    ASSERT_TRUE(w->ObtemEstadoCidadePedido(22));
    // GO is the state of delivery place 77.
    EXPECT_EQ(fake.requestsTo("/ravex/estado/")[0].path, "/ravex/estado/GO/Brasil");
    // 51 is the answer of the state look-up just before, so the two calls cannot be swapped.
    EXPECT_EQ(fake.requestsTo("/ravex/cidade/")[0].path, "/ravex/cidade/51/GOIANIA");
    EXPECT_EQ(rows("SELECT id_uf_ravex, id_cidade_ravex FROM talvo_fin.local_entrega WHERE sequencial_local_entrega = 77"),
              "51|5103403");
    // The customer of an order with its own delivery place stays untouched, or its other orders
    // would take over an address that is not theirs.
    EXPECT_EQ(rows("SELECT nvl(id_uf_ravex, '-') FROM talvo_fin.cliente WHERE codigo_cliente = 902"), "-");

    // The look-up also leaves the order's customer in the window.
    EXPECT_EQ(w->vCodigoCliente, 902);
    // This order has no delivery place, so customer 901 gives the address and receives the ids.
    w->vSequencialPedido = 2822;
    ASSERT_TRUE(w->ObtemEstadoCidadePedido(22));
    EXPECT_EQ(rows("SELECT id_uf_ravex, id_cidade_ravex FROM talvo_fin.cliente WHERE codigo_cliente = 901"), "51|5103403");
    // The rows are keyed by the order, and the state comes before the city in both runs.
    EXPECT_EQ(logs("l.identificador LIKE 'Obter%'"),
              "ObterEstado INCLUSÃO|2821|Integração Concluida|0;ObterCidade INCLUSÃO|2821|Integração Concluida|0;"
              "ObterEstado INCLUSÃO|2822|Integração Concluida|0;ObterCidade INCLUSÃO|2822|Integração Concluida|0");
}

// Sending the vehicle depends on a row chosen in the routing window. No test has set a routing
// context here, so the operation has nothing to work on.
TEST_F(TripMonitoringTest, RoutingOperationsNeedTheRoutingWindow)
{
    auto w = janela(3, 0, "Envia Carga");
    w->btnEnviaCargaClick(nullptr);
    EXPECT_NE(memo(*w).find("Atenção, nenhum veículo selecionado na janela de roteirização|"), std::string::npos) << memo(*w);
    // The sign-in comes before the check, which is why one request is there; nothing about a
    // vehicle follows it.
    EXPECT_EQ(fake.requestsTo("/ravex/").size(), 1u);  // the sign-in only
}

// One window serves several clicks, so a flag left by an earlier failure must be cleared when a
// new operation starts.
TEST_F(TripMonitoringTest, EarlierErrorFlagDoesNotSilenceResolve)
{
    // The state between insertion and activation: the trip has its code and waits to be put into
    // effect.
    exec("UPDATE talvo_ven.romaneio SET status_monitoramento = '1', id_viagem_trafegus = 987 WHERE sequencial_romaneio = 280");
    auto w = janela(1, 280, "Resolve");
    w->vErro = true;
    w->btnCorrigeClick(nullptr);
    // 2 shows that the activation was sent and accepted although the flag was set on entry.
    EXPECT_EQ(rows("SELECT status_monitoramento FROM talvo_ven.romaneio WHERE sequencial_romaneio = 280"), "2");
}

TEST_F(TripMonitoringTest, UnknownLetterStopsAtSignIn)
{
    // Changed before the window is built, as the provider letter is read when it is shown.
    exec("UPDATE talvo_ven.parametros SET layout_integracao = 'Z' WHERE codigo_empresa = 1");
    auto w = janela(1, 280);
    EXPECT_EQ(w->windowTitle().toStdString(), "Integração Monioramento de Viagem");
    // Without a provider there is no API to choose, and the id stays 0.
    EXPECT_EQ(w->vIdApi, 0);
    w->btn_EnviaClick(nullptr);
    // The send ends in the sign-in, which finds no Authenticate resource under API 0 and says so
    // in two lines.
    EXPECT_EQ(memo(*w), "Executando Autenticação|Atenção, recurso login não parametrizado no Console de Integração|"
                        "Atenção, recurso Authenticate não parametrizado na API 0, verifique no console de Integração.|");
    // No provider could be chosen, so no call may reach either of them.
    EXPECT_EQ(fake.requestCount(), 0u);
}

// Ravex registrations: order 2822 of company 3 (customer 901 of a type the provider does
// not know yet), two items, one of them of a product already registered; order 2821 is
// not selected.
class RavexRegistrationTest : public TripMonitoringTest {
protected:
    void SetUp() override
    {
        // Runs the common fixture first: the statements below change its customer, order,
        // parameters and vehicle.
        TripMonitoringTest::SetUp();
        // Key 1 in clausula_in marks order 2822 as the selected one, while 2821 is filed under key
        // 2 and must be ignored. Product 61 has its provider id already, so both roads,
        // registering and reusing, are met in one order.
        for (const char* sql : {
                 "UPDATE talvo_ven.parametros SET id_empresa_ravex = 44 WHERE codigo_empresa = 3",
                 "INSERT INTO talvo_fin.tipo_cliente (sequencial_tipo_cliente, descricao) VALUES (10, 'SUPERMERCADO')",
                 "UPDATE talvo_fin.cliente SET sequencial_tipo_cliente = 10, inscricao_estadual = '13.123.456-7', "
                 "e_mail = 'compras@mercado.com' WHERE codigo_cliente = 901",
                 "UPDATE talvo_ven.pedido SET data_emissao = TO_DATE('01/12/2026 08:30', 'DD/MM/YYYY HH24:MI'), "
                 "observacao = 'ENTREGAR CEDO' WHERE sequencial_pedido = 2822",
                 "INSERT INTO talvo_ven.produto (sequencial_produto, codigo_produto, descricao, unidade_medida_indea, peso_bruto, peso_liquido) "
                 "VALUES (60, 'P60', 'PICANHA', 'KG', 10.5, 10)",
                 "INSERT INTO talvo_ven.produto (sequencial_produto, codigo_produto, descricao, peso_bruto, peso_liquido, id_integracao_ravex) "
                 "VALUES (61, 'P61', 'ALCATRA', 5, 5, 'PD-OLD')",
                 "INSERT INTO talvo_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, sequencial_produto, quantidade, valor_unitario) "
                 "VALUES (28221, 2822, 60, 2, 12.5)",
                 "INSERT INTO talvo_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, sequencial_produto, quantidade, valor_unitario) "
                 "VALUES (28222, 2822, 61, 3, 7)",
                 "INSERT INTO talvo.clausula_in (chave, numero) VALUES (1, 2822)",
                 "INSERT INTO talvo.clausula_in (chave, numero) VALUES (2, 2821)",
                 // the vehicle of the routing window, its owner and fleet type; 31 only
                 // gives the type its largest tare
                 "INSERT INTO talvo_fro.proprietario (codigo_proprietario, descricao, cnpj_cpf) VALUES (8, 'TRANSPORTES DEMO LTDA', '22333444000155')",
                 "INSERT INTO talvo_fro.tipo_frota (codigo_tipo, descricao, capacidade_m3, capacidade_kg) VALUES (5, 'TRUCK', 80, 25000.5)",
                 "UPDATE talvo_fro.equipamento SET codigo_proprietario = 8, codigo_tipo_frota = 5, numero_patrimonio = 'F-30', "
                 "tara_kg = 7200.5 WHERE codigo_equipamento = 30",
                 "INSERT INTO talvo_fro.equipamento (codigo_equipamento, numero_placa, codigo_tipo_frota, tara_kg, tipo_rodado) "
                 "VALUES (31, 'XYZ9K88', 5, 8000, '02')"}) {
            // Names the failing statement in the output; ASSERT then stops the set-up at the first
            // one.
            SCOPED_TRACE(sql);
            ASSERT_NO_THROW(exec(sql));
        }
    }

    // Gives method, path and body of the requests under a prefix, one per line in order of
    // arrival. Comparing the whole text also catches a request too many.
    std::string corpos(const std::string& prefixo)
    {
        std::string out;
        for (const auto& r : fake.requestsTo(prefixo))
            out += r.method + " " + r.path + " " + r.body + "\n";
        return out;
    }
};

// Each step needs an id from the one before: the group for the reference point, the point for the
// order, the order and the products for the items. The fake numbers its answers, so RX-101 to
// RX-106 show the order in which they were given out.
TEST_F(RavexRegistrationTest, OrderSendRegistersWhatIsMissingAndMarksTheOrder)
{
    auto w = janela(3, 0, "Envia Pedido");
    w->btnEnviaPedidosClick(nullptr);
    EXPECT_EQ(corpos("/ravex/grupo"), "POST /ravex/grupo {\"nome\":\"SUPERMERCADO\"}\n");
    // The order has no delivery place, so the customer's own city is asked for, under the state id
    // 51.
    EXPECT_EQ(fake.requestsTo("/ravex/cidade/")[0].path, "/ravex/cidade/51/CUIABA");
    // Carries the two ids obtained just before, RX-101 for the group and 5103403 for the city. The
    // postal code is sent as digits only, the tax number keeps its punctuation, and the e-mail
    // address is also used as contact.
    EXPECT_EQ(corpos("/ravex/ponto"),
              "POST /ravex/ponto {\"codigo\":\"901\",\"tipoPessoa\":\"F\",\"cnPjCpf\":\"33.444.555/0001-66\","
              "\"numeroIdentificacao\":\"13.123.456-7\",\"nome\":\"MERCADO CENTRAL LTDA\",\"telefone\":\"\","
              "\"email\":\"compras@mercado.com\",\"contato\":\"compras@mercado.com\",\"endereco\":\"RUA DAS AÇUCENAS, 100\","
              "\"complemento\":\"\",\"bairro\":\"CENTRO\",\"cep\":\"78005100\",\"latitude\":\"-15.601\","
              "\"longitude\":\"-56.0970001\",\"grupoReferenciaId\":\"RX-101\",\"cidadeId\":\"5103403\"}\n");
    // only the product without an id; the null delivery date is the zero date
    EXPECT_EQ(corpos("/ravex/produto"),
              "POST /ravex/produto {\"codigo\":\"P60\",\"descricao\":\"PICANHA\",\"unidade\":\"KG\",\"pesoLiquido\":\"10\","
              "\"pesoBruto\":\"10,5\"}\n");
    // The value is worked out from the items: 2 at 12.5 and 3 at 7 give 46. The item calls have
    // the order's new id in their path, and each names its product by provider id, the new RX-103
    // and the stored PD-OLD.
    EXPECT_EQ(corpos("/ravex/pedido"),
              "POST /ravex/pedido {\"numero\":\"2822\",\"estimativaEntrega\":\"1899-12-30T00:00:00.000Z\","
              "\"dataPedido\":\"2026-12-01T08:30:00.000Z\",\"pesoBruto\":\"2.00\",\"pesoLiquido\":\"2.00\","
              "\"valorPedido\":\"46\",\"observacoes\":\"ENTREGAR CEDO\",\"unidadeId\":\"44\",\"pontoReferenciaId\":\"RX-102\"}\n"
              "POST /ravex/pedido/RX-104/itens {\"quantidade\":\"2\",\"valorUnitario\":\"12.5\",\"produtoId\":\"RX-103\"}\n"
              "POST /ravex/pedido/RX-104/itens {\"quantidade\":\"3\",\"valorUnitario\":\"7\",\"produtoId\":\"PD-OLD\"}\n");
    // Group and customer keep their ids, so the next order of this customer can skip both
    // registrations.
    EXPECT_EQ(rows("SELECT t.id_integracao_ravex, c.id_integracao_ravex FROM talvo_fin.tipo_cliente t, talvo_fin.cliente c "
                   "WHERE t.sequencial_tipo_cliente = 10 AND c.codigo_cliente = 901"),
              "RX-101|RX-102");
    EXPECT_EQ(rows("SELECT sequencial_produto, id_integracao_ravex FROM talvo_ven.produto ORDER BY 1"), "60|RX-103;61|PD-OLD");
    // Only the selected order received an id.
    EXPECT_EQ(rows("SELECT sequencial_pedido, nvl(id_integracao_ravex, '-') FROM talvo_ven.pedido WHERE codigo_empresa = 3 ORDER BY 1"),
              "2821|-;2822|RX-104");
    EXPECT_EQ(rows("SELECT id_integracao_ravex FROM talvo_ven.item_pedido ORDER BY sequencial_item_pedido"), "RX-105;RX-106");
    // The mark that tells the rest of the system that the order has been sent; the letter E in the
    // third column is the one the second run restores.
    EXPECT_EQ(rows("SELECT sequencial_pedido, situacao_pedido, situacao_integracao, nome_arquivo FROM talvo_ven.pedido_integracao"),
              "2822|F|E|API");
    // The key differs by step: the provider's id for the reference point and the order, the own
    // number for product and items, and none for the group.
    EXPECT_EQ(logs("l.identificador NOT LIKE 'Obter%' AND l.identificador NOT LIKE 'Atualiza%'"),
              "Confirmação de Envio do Grupo de Referência Concluído INCLUSÃO|NULL|Integração Concluida|0;"
              "Envio de Ponto de Referência Concluído INCLUSÃO|RX-102|Integração Concluida|0;"
              "Envio de Produto Concluído INCLUSÃO|60|Integração Concluida|0;"
              "Confirmação de Envio do Pedido Concluído INCLUSÃO|RX-104|Integração Concluida|0;"
              "Confirmação de Envio de Itens do Pedido Concluído INCLUSÃO|28221|Integração Concluida|0;"
              "Confirmação de Envio de Itens do Pedido Concluído INCLUSÃO|28222|Integração Concluida|0");
    const std::string m = memo(*w);
    EXPECT_NE(m.find("Integrando Pedido 2822...|Enviando Tipo de Cliente...|Tipo de Cliente enviado com sucesso...|"),
              std::string::npos) << m;
    // One block of lines per order, closed by a row of 36 dots.
    EXPECT_NE(m.find("Enviando Produto: 60|Produto: 60 enviado com sucesso!|Enviando Pedido|Enviando Item: 28221|"
                     "Itens do Pedido: 28221 enviado com sucesso...|Enviando Item: 28222|Itens do Pedido: 28222 enviado com sucesso...|"
                     "Pedido 2822 integrado com sucesso...|" + std::string(36, '.') + "|"),
              std::string::npos) << m;
    // One call per item, both under the id of the order.
    EXPECT_TRUE(fake.requestsTo("/ravex/pedido/").size() == 2u);

    // Sent again: everything has its id, an existing mark other than "E" is set back.
    exec("UPDATE talvo_ven.pedido_integracao SET situacao_integracao = 'P'");
    const std::size_t antes = fake.requestCount();
    auto w2 = janela(3, 0, "Envia Pedido");
    w2->btnEnviaPedidosClick(nullptr);
    // Not even a sign-in: the token of the first run is found fresh and each registration finds
    // its id stored.
    EXPECT_EQ(fake.requestCount(), antes);  // the token is still valid
    // The existing mark is changed, not joined by a second one.
    EXPECT_EQ(rows("SELECT count(*), max(situacao_integracao) FROM talvo_ven.pedido_integracao"), "1|E");
}

// Breaks the chain at a different link in each case. What follows the broken link must not be
// sent, no id may be stored from a doubtful answer, and the order must stay unmarked.
TEST_F(RavexRegistrationTest, OrderSendStops)
{
    talvo::test::FakeHttpServer alheio;
    // Would hand out a recognisable id, which is searched for in the orders after each case.
    alheio.on("*", "*", FakeReply::json(200, R"({"success":"true","data":"RX-ALHEIO"})"));
    // The redirected cases share this one target, so the same text is expected for the order, the
    // state and the city.
    const std::string recusado = "Redirecionamento para outro endereço recusado: " + alheio.url("/ravex/pedido");
    FakeReply desvio = FakeReply::text(307, "");
    desvio.headers.emplace_back("Location", alheio.url("/ravex/pedido"));
    // accepts and keeps quiet past the time-out; its late success must count for nothing
    FakeReply silencio = FakeReply::json(200, R"({"success":"true","data":"RX-TARDIO"})");
    // Longer than the half second the window waits in these cases.
    silencio.delayMs = 2500;
    // Says success at the start; the id after it never ends within the part that is accepted.
    const std::string inicio = R"({"success":"true","data":")";
    const std::uint64_t enchimento = 30ull * 1024 * 1024;
    FakeReply grande = FakeReply::json(200, inicio);
    grande.fillerBytes = enchimento;
    // the log's copy of that reply: its first 64 KB and its size
    const std::string cortado = inicio + std::string(64 * 1024 - inicio.size(), 'x') + "\n[retorno cortado no log: "
        + std::to_string(inicio.size() + enchimento) + " bytes no total]";
    struct Caso {
        const char* nome;
        std::function<void()> prepara;
        std::string linha;       // the progress log ends so
        const char* prefixo;     // one request at most reaches this prefix (the refused one)
        // Compared for equality, so it is the exact number of new requests: 1 where the step
        // itself is sent and refused, 0 where it must not be reached.
        std::size_t maximo;
        // Empty where a refusal leaves no row to resolve, as with the item.
        std::string falhas;      // rows awaiting resolution: identifier, key, situation, resolve, reply
    };
    // The steps differ in how they end. A missing city is noticed at the reference point, which is
    // then not sent; a failed product or order shows its reply; a redirected look-up writes its
    // own line and row.
    const std::vector<Caso> casos = {
        // a refused item ends the walk with no line of its own and leaves the order unmarked
        {"item", [&] { fake.queue("/ravex/pedido/", FakeReply::json(200, R"({"success":"false"})")); },
         "Enviando Pedido|Enviando Item: 28221|", "/ravex/pedido/", 1, ""},
        {"cidade", [&] { fake.queue("/ravex/cidade/", FakeReply::json(200, R"({"success":false})")); },
         "Cidade não encontrada|Enviando Ponto de Referencia...|cidadeId não encontrada, verifique se a cidade informada do cliente possui cadastro na "
         "plataforma Ravex e envie novamente.|Operation aborted|",
         "/ravex/ponto", 0, "INCLUSÃO|0|Integração Pendente (Falha)|1|Operation aborted"},
        {"produto", [&] { fake.queue("/ravex/produto", FakeReply::json(400, R"({"success":false,"message":"unidade"})")); },
         "Atenção! Falha no Envio do Produto - {\"success\":false,\"message\":\"unidade\"}, verifique no console de integração|",
         "/ravex/pedido", 0,
         R"(Envio de Produto Pendente INCLUSÃO|0|Integração Pendente (Cliente)|1|{"success":false,"message":"unidade"})"},
        // a cut-off success is none: no id is taken from it and the order does not go
        {"produto cortado", [&] { fake.queue("/ravex/produto", FakeReply::json(200, R"({"success":"true","data":"RX-9)")); },
         "Atenção! Falha no Envio do Produto - {\"success\":\"true\",\"data\":\"RX-9, verifique no console de integração|",
         "/ravex/pedido", 0, R"(Envio de Produto Pendente INCLUSÃO|0|Integração Pendente (Falha)|1|{"success":"true","data":"RX-9)"},
        {"pedido desviado", [&] { fake.queue("/ravex/pedido", desvio); },
         "Enviando Pedido|Atenção! Falha no Envio do Pedido - " + recusado + ", verique no console de integração|",
         "/ravex/pedido/", 0, "Envio de Pedido Pendente INCLUSÃO|0|Integração Pendente (Cliente)|1|" + recusado},
        {"pedido sem resposta", [&] { fake.queue("/ravex/pedido", silencio); },
         "Enviando Pedido|Atenção! Falha no Envio do Pedido - Read timed out., verique no console de integração|",
         "/ravex/pedido/", 0, "Envio de Pedido Pendente INCLUSÃO|0|ERRO DESCONHECIDO|1|Read timed out."},
        {"pedido de 30 MB", [&] { fake.queue("/ravex/pedido", grande); },
         "Enviando Pedido|Atenção! Falha no Envio do Pedido - " + cortado + ", verique no console de integração|",
         "/ravex/pedido/", 0, "Envio de Pedido Pendente INCLUSÃO|0|Integração Pendente (Falha)|1|" + cortado.substr(0, 2000)},
        // the look-ups raise nothing: their own red line and row say why no reply came
        {"estado desviado", [&] { fake.queue("/ravex/estado/", desvio); },
         "Buscando Estado...|Atenção! Falha no ObterEstado - " + recusado + ", verifique no console de integração|",
         "/ravex/cidade/", 0, "Localiza ObterEstado Pendente INCLUSÃO|0|Integração Pendente (Cliente)|1|" + recusado},
        {"cidade desviada", [&] { fake.queue("/ravex/cidade/", desvio); },
         "Buscando Cidade...|Atenção! Falha no Localiza Entrega - " + recusado + ", verifique no console de integração|",
         "/ravex/ponto", 0, "Localiza Entrega Pendente INCLUSÃO|0|Integração Pendente (Cliente)|1|" + recusado},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // Keeps the failure rows of one case out of the next.
        exec("DELETE FROM talvo_mat.integracao_log");
        c.prepara();
        // The prefix is that of the step after the broken one, except for the item, where it is
        // the step itself.
        const std::size_t antes = fake.requestsTo(c.prefixo).size();
        auto w = janela(3, 0, "Envia Pedido");
        // Half a second is enough for the loopback answers and keeps the silent case short.
        w->tempoLimiteMs = 500;
        w->btnEnviaPedidosClick(nullptr);
        const std::string m = memo(*w);
        // Compares the end of the log. The text includes the closing "|", so nothing may follow
        // the expected last line.
        EXPECT_TRUE(m.size() >= c.linha.size() && m.compare(m.size() - c.linha.size(), c.linha.size(), c.linha) == 0) << m;
        EXPECT_EQ(m.find("integrado com sucesso"), std::string::npos) << m;
        // Counted from the start of the case, since the fake keeps the requests of earlier ones.
        EXPECT_EQ(fake.requestsTo(c.prefixo).size() - antes, c.maximo);
        EXPECT_EQ(rows("SELECT l.identificador, l.chave, l.situacao, l.resolve_integracao, l.json_retorno "
                       "FROM talvo_mat.integracao_log l WHERE l.resolve_integracao = 1 ORDER BY l.id_integracao_log"),
                  c.falhas);
        // Only this case also looks at the record the window itself keeps of the failure.
        if (std::string(c.nome) == "produto")
            EXPECT_EQ(w->vIdentificador, u"Envio de Produto Pendente");
        EXPECT_EQ(rows("SELECT count(*) FROM talvo_ven.pedido_integracao"), "0");
        // Neither the other server's id nor the late one was stored.
        EXPECT_EQ(rows("SELECT count(*) FROM talvo_ven.pedido WHERE id_integracao_ravex IN ('RX-ALHEIO', 'RX-TARDIO')"), "0");
        // Clears the ids gained before the break, so the next case walks the chain from its first
        // step again. Product 61 is left alone further down, as its id belongs to the fixture.
        exec("UPDATE talvo_fin.cliente SET id_integracao_ravex = NULL, id_cidade_ravex = NULL, id_uf_ravex = NULL");
        exec("UPDATE talvo_fin.tipo_cliente SET id_integracao_ravex = NULL");
        exec("UPDATE talvo_ven.produto SET id_integracao_ravex = NULL WHERE sequencial_produto = 60");
        exec("UPDATE talvo_ven.pedido SET id_integracao_ravex = NULL");
        exec("UPDATE talvo_ven.item_pedido SET id_integracao_ravex = NULL");
    }
    EXPECT_EQ(alheio.requestCount(), 0u);
    // The reply that was cut off ended in RX-9, and such a fragment must not be taken for an id.
    EXPECT_EQ(rows("SELECT count(*) FROM talvo_ven.produto WHERE id_integracao_ravex LIKE 'RX-9%'"), "0");
}

// The vehicle to send comes from the routing window's current row, its type and its owner from the
// tables. Whether the vehicle itself goes depends on the provider knowing the carrier.
TEST_F(RavexRegistrationTest, VehicleOfTheRoutingWindow)
{
    plugin::RoutingContext roteirizacao;
    // CODIGO is the column the vehicle is read from; 30 is the one with owner, fleet type and
    // tare.
    roteirizacao.linha.insert(QStringLiteral("CODIGO"), 30);
    plugin::hostContexts().routing = &roteirizacao;
    // Resets the global on each way out, an ASSERT included. Being declared after the context, it
    // is destroyed before it, so the pointer never refers to a context that is gone.
    struct Guarda {
        ~Guarda() { plugin::hostContexts().routing = nullptr; }
    } guarda;

    // a carrier the provider does not know: the vehicle is registered
    auto w = janela(3, 0, "Envia Carga");
    w->btnEnviaCargaClick(nullptr);
    // The type is sent with the largest tare among its vehicles, 8000 from vehicle 31 and not
    // 7200.5 from vehicle 30. Numbers in this message have a decimal comma.
    EXPECT_EQ(corpos("/ravex/tipoveiculo"),
              "POST /ravex/tipoveiculo {\"nome\":\"TRANSPORTES DEMO LTDA\",\"peso\":\"25000,5\",\"cubagem\":\"80\",\"tara\":\"8000\","
              "\"descricao\":\"\",\"ehCavalo\":false}\n");
    // The look-up goes by the owner's tax number.
    EXPECT_EQ(corpos("/ravex/transportadora/"), "GET /ravex/transportadora/22333444000155 {}\n");
    // Here the tare is the vehicle's own, and numbers are written with a point. The carrier's id
    // is empty, since the look-up found none, and the type is the RX-101 just received.
    EXPECT_EQ(corpos("/ravex/veiculo"),
              "POST /ravex/veiculo {\"transportadoraId\":\"\",\"tipoVeiculoId\":\"RX-101\",\"frota\":\"F-30\",\"placa\":\"ABC1D23\","
              "\"peso\":\"25000.5\",\"cubagem\":\"80\",\"tara\":\"7200.5\",\"eixos\":\"3\",\"spot\":false,\"estrangeiro\":false}\n");
    EXPECT_EQ(rows("SELECT id_integracao_ravex FROM talvo_fro.tipo_frota"), "RX-101");
    // A carrier that was not found leaves the owner without an id, so it is looked up again next
    // time.
    EXPECT_EQ(rows("SELECT nvl(id_integracao_ravex, '-') FROM talvo_fro.proprietario"), "-");
    EXPECT_EQ(rows("SELECT id_integracao_ravex FROM talvo_fro.equipamento WHERE codigo_equipamento = 30"), "RX-102");
    // The missing carrier is reported, but it does not end the operation.
    EXPECT_NE(memo(*w).find("Localizando Transportadora...|Transportadora não localizada|Enviando Veículo|Veículo enviado com sucesso...|"),
              std::string::npos) << memo(*w);

    // a known carrier: its id is stored and no vehicle is sent
    exec("UPDATE talvo_fro.equipamento SET id_integracao_ravex = NULL");
    // From here on the look-up succeeds, which takes the other branch.
    fake.knowRavexCarrier("22333444000155", "TR-9");
    auto w2 = janela(3, 0, "Envia Carga");
    w2->btnEnviaCargaClick(nullptr);
    // Still the one request of the first run: the fleet type kept its id and is not sent again.
    EXPECT_EQ(fake.requestsTo("/ravex/tipoveiculo").size(), 1u);
    // The vehicle's id was removed above, so it is the known carrier and not a stored id that
    // keeps it from being sent.
    EXPECT_EQ(fake.requestsTo("/ravex/veiculo").size(), 1u);
    EXPECT_EQ(rows("SELECT id_integracao_ravex FROM talvo_fro.proprietario"), "TR-9");
    EXPECT_EQ(memo(*w2).find("Transportadora não localizada"), std::string::npos) << memo(*w2);
}

// Calls the single steps directly and in turn on one window. What they need, token, open queries
// and order number, therefore has to be prepared by hand, and the failures are told apart by how
// each step ends.
TEST_F(RavexRegistrationTest, UpdatesAndFailurePaths)
{
    auto w = janela(3, 0);
    // The click handlers sign in by themselves; a direct call does not, and without the token the
    // updates would be refused.
    ASSERT_TRUE(w->Autenticacao(22, "Authenticate", "X"));
    // An update presupposes ids from an earlier registration, so the vehicle, its type and the
    // customer are given some.
    exec("UPDATE talvo_fro.equipamento SET id_integracao_ravex = 'VE-7' WHERE codigo_equipamento = 30");
    exec("UPDATE talvo_fro.tipo_frota SET id_integracao_ravex = 'TV-3'");
    exec("UPDATE talvo_fin.cliente SET id_integracao_ravex = 'PR-5' WHERE codigo_cliente = 901");
    // The vehicle update reads the open query, so the parameter has to be set and the query opened
    // before it.
    w->Q_Veiculo.ParamByName(QStringLiteral("codigo_equipamento"))->SetAsInteger(30);
    w->Q_Veiculo.Open();
    w->vSequencialPedido = 2822;
    // Opens the queries of an order, which the reference point is read from; it depends on the
    // order number set above.
    w->openQuerys(QStringLiteral("EnviaPedidoRavex"));

    EXPECT_TRUE(w->alterarVeiculoRavex(22, "alterarVeiculo"));
    EXPECT_TRUE(w->alterarPontoReferencia(22, "alterarPontoReferencia"));
    // The path ends with the slash: the vehicle's id is not sent as part of it. Unlike the
    // registration, the update writes decimal commas and sends no plate.
    EXPECT_EQ(corpos("/ravex/veiculo/"),
              "PUT /ravex/veiculo/ {\"tipoVeiculoId\":\"TV-3\",\"frota\":\"F-30\",\"peso\":\"25000,5\",\"cubagem\":\"80\","
              "\"tara\":\"7200,5\",\"spot\":true}\n");
    // For the reference point the stored id is in the path.
    EXPECT_EQ(fake.requestsTo("/ravex/ponto/")[0].path, "/ravex/ponto/PR-5");
    // The city is left out of the update; the registration is where it is sent.
    EXPECT_EQ(fake.requestsTo("/ravex/ponto/")[0].body.find("cidadeId"), std::string::npos);
    // The id in the answer replaces the one the update was made with.
    EXPECT_EQ(rows("SELECT id_integracao_ravex FROM talvo_fin.cliente WHERE codigo_cliente = 901"), "RX-102");

    // success without a scalar id keeps the row without one
    fake.queue("/ravex/veiculo/", FakeReply::json(200, R"({"success":"true","data":{"x":1}})"));
    // The data member is an object here and cannot serve as an id, yet the call itself succeeded
    // and returns true.
    EXPECT_TRUE(w->alterarVeiculoRavex(22, "alterarVeiculo"));
    // The old id is removed rather than kept, so the column holds what the last answer said.
    EXPECT_EQ(rows("SELECT nvl(id_integracao_ravex, '-') FROM talvo_fro.equipamento WHERE codigo_equipamento = 30"), "-");

    // refused: the failure record, the red line and the silent abort
    fake.queue("/ravex/veiculo/", FakeReply::json(200, R"({"success":false,"message":"placa"})"));
    // The abort is silent because the reason has already been shown in the log; it stops the
    // caller's remaining steps without another message.
    EXPECT_THROW(w->alterarVeiculoRavex(22, "alterarVeiculo"), ui::SilentAbort);
    EXPECT_EQ(w->vRecurso, u"alterarVeiculo");
    EXPECT_EQ(w->vIdentificador, u"Atualização de Veículo Pendente");
    // The refusal came with a 200. The status alone would not reveal it; the success member does.
    EXPECT_EQ(w->vStatusCode, 200);
    EXPECT_NE(memo(*w).find("Atenção! Falha na Atualização do Veículo - {\"success\":false,\"message\":\"placa\"}, verifique no "
                            "console de integração|"),
              std::string::npos);

    // sent elsewhere: nothing goes there, and the red line says why no reply came
    talvo::test::FakeHttpServer alheio;
    // Offers an id of its own, which would count as success if the redirection were followed.
    alheio.on("*", "*", FakeReply::json(200, R"({"success":"true","data":"VE-ALHEIO"})"));
    FakeReply desvio = FakeReply::text(307, "");
    desvio.headers.emplace_back("Location", alheio.url("/ravex/veiculo/"));
    fake.queue("/ravex/veiculo/", desvio);
    EXPECT_THROW(w->alterarVeiculoRavex(22, "alterarVeiculo"), ui::SilentAbort);
    EXPECT_EQ(w->vIdentificador, u"Atualização de Veículo Pendente");
    // The status of the redirection itself is kept, as no other answer was received.
    EXPECT_EQ(w->vStatusCode, 307);
    EXPECT_NE(memo(*w).find("Atenção! Falha na Atualização do Veículo - Redirecionamento para outro endereço recusado: "
                            + alheio.url("/ravex/veiculo/") + ", verifique no console de integração|"),
              std::string::npos)
        << memo(*w);
    // The update with the vehicle's data did not leave for the other address.
    EXPECT_EQ(alheio.requestCount(), 0u);

    // no answer: the order's failure ends with false and its own wording, with the reason for the missing reply
    FakeReply semResposta = FakeReply::json(200, "{}");
    // Five seconds against the one second set below.
    semResposta.delayMs = 5000;
    fake.queue("/ravex/pedido", semResposta);
    w->tempoLimiteMs = 1000;
    // Unlike the vehicle update, a failed order returns false, so its caller has to test the
    // result.
    EXPECT_FALSE(w->enviarPedido(22, "enviarPedido"));
    EXPECT_EQ(w->vIdentificador, u"Envio de Pedido Pendente");
    EXPECT_NE(memo(*w).find("Atenção! Falha no Envio do Pedido - Read timed out., verique no console de integração|"),
              std::string::npos);

    // a resource the API lacks: nothing is sent
    const std::size_t antes = fake.requestCount();
    // The name is not registered for API 22, so there is no path to send to and the step ends
    // before the request.
    EXPECT_THROW(w->enviarTipoVeiculo(22, "enviarTipoVeiculoX"), ui::SilentAbort);
    EXPECT_EQ(fake.requestCount(), antes);
    // A missing resource is filed under a name of its own, whichever step asked for it.
    EXPECT_EQ(w->vIdentificador, u"Recurso Pendente");
}

// The document window's hand-over reaches this window through its interface: the load of
// a Trafegus company whose notes were all authorised goes, and its reply is logged.
TEST_F(TripMonitoringTest, DocumentWindowHandOverDrivesTheWindow)
{
    // Spares the vehicle registration; the other partners are registered on the way.
    fake.knowVehicle("ABC1D23", "V-9");
    exec("UPDATE talvo_mat.nota_saida SET situacao = 'I' WHERE sequencial_romaneio = 280");
    // Key 14 holds the loads selected in the document window.
    exec("INSERT INTO talvo.clausula_in (chave, numero) VALUES (14, 280)");
    // as the libraries bind them when loaded
    edoc::criarMonitoramentoViagem = criarJanelaMonitoramentoViagem;
    edoc::criarViagemMonitoramentoSoap = criarClienteViagemMonitoramentoSoap;
    // An empty factory could not be called in the function below, so the test stops here.
    ASSERT_TRUE(edoc::criarMonitoramentoViagem);
    QStringList linhas;
    // Takes the company, a factory for the window and a place for the progress lines. The factory
    // wraps the registered one, to set time limit and clock before the window is used.
    edoc::enviarMonitoramentoViagem(
        1,
        [] {
            auto j = edoc::criarMonitoramentoViagem();
            // The factory returns the interface, which has neither clock nor time limit. The cast
            // only borrows the object; j goes on owning it and hands it to the caller.
            auto* w = dynamic_cast<TF_IntegracaoMonitoramentoViagens*>(j.get());
            w->tempoLimiteMs = 20000;
            w->relogio = [] { return QDateTime(QDate(2026, 12, 19), QTime(10, 0, 0)); };
            return j;
        },
        [&](const QString& t, const QColor&) { linhas << t; });
    EXPECT_EQ(rows("SELECT status_monitoramento, id_viagem_trafegus FROM talvo_ven.romaneio WHERE sequencial_romaneio = 280"), "2|987");
    // The first line is read by index below, so the list must not be empty.
    ASSERT_GE(linhas.size(), 3);
    EXPECT_EQ(linhas[0], QStringLiteral("Iniciando Integração"));
    EXPECT_TRUE(linhas.contains(QStringLiteral("Envio da Integração Concluída!"))) << linhas.join(u'/').toStdString();
    // The factory is a global of the document module and would otherwise stay set for the tests
    // that follow.
    edoc::criarMonitoramentoViagem = nullptr;
}

// The native document window's road for the same load: it also goes through the window the
// unit registers, and a second run leaves the load alone once it was handed over.
TEST_F(TripMonitoringTest, NativeWindowRoadDrivesTheWindow)
{
    // The same starting state as in the test before, so the two roads can be compared by their
    // result, status 2 and trip 987.
    fake.knowVehicle("ABC1D23", "V-9");
    exec("UPDATE talvo_mat.nota_saida SET situacao = 'I' WHERE sequencial_romaneio = 280");
    exec("INSERT INTO talvo.clausula_in (chave, numero) VALUES (14, 280)");
    // as the libraries bind them when loaded
    edoc::criarMonitoramentoViagem = criarJanelaMonitoramentoViagem;
    edoc::criarViagemMonitoramentoSoap = criarClienteViagemMonitoramentoSoap;
    edoc::nativo::MonitoramentoNativo m;
    m.codigoEmpresa = 1;
    // Called when the hand-over needs the window, after the globals have been bound above.
    m.criarJanela = [] {
        auto j = edoc::criarMonitoramentoViagem();
        auto* w = dynamic_cast<TF_IntegracaoMonitoramentoViagens*>(j.get());
        w->tempoLimiteMs = 20000;
        w->relogio = [] { return QDateTime(QDate(2026, 12, 19), QTime(10, 0, 0)); };
        return j;
    };
    QStringList linhas;
    m.exibirLog = [&](const QString& t, const QColor&) { linhas << t; };
    // With a window factory in place the hand-over has to choose the window and not another road.
    ASSERT_TRUE(m.monitoramentoPorFormulario());
    m.integrarMonitoramentoViagem();
    EXPECT_EQ(rows("SELECT status_monitoramento, id_viagem_trafegus FROM talvo_ven.romaneio WHERE sequencial_romaneio = 280"), "2|987");
    ASSERT_GE(linhas.size(), 3);
    EXPECT_EQ(linhas[0], QStringLiteral("Iniciando Integração"));
    EXPECT_TRUE(linhas.contains(QStringLiteral("Envio da Integração Concluída!"))) << linhas.join(u'/').toStdString();

    const std::size_t antes = fake.requestCount();
    // Emptied so that the second run can be compared by itself.
    linhas.clear();
    m.integrarMonitoramentoViagem();
    // The opening line comes without any other: the load has status 2 by now and is no longer
    // picked up.
    EXPECT_EQ(linhas, QStringList{QStringLiteral("Iniciando Integração")});
    // The provider is not asked at all in the second run.
    EXPECT_EQ(fake.requestCount(), antes);
    edoc::criarMonitoramentoViagem = nullptr;
    edoc::criarViagemMonitoramentoSoap = nullptr;
}

// Ravex routing of company 3: the routes planned since the pointer (18/12/2026 06:00)
// become loads. Orders 2821 and 2822 are free orders of the company; 2823 is cancelled;
// 2824 is company 1's; 2825 is already on load 280. Vehicle 30 is plate "ABC1D23",
// 32 "QWE 4R56" and 33 an inactive one.
class RavexRoutingTest : public TripMonitoringTest {
protected:
    void SetUp() override
    {
        // Company 3, vehicle 30, the two orders and the Ravex API come from here.
        TripMonitoringTest::SetUp();
        if (IsSkipped())
            return;
        // The ids from 2291 on are fixed, so that the tests can ask for the pointer and the log
        // rows by number. Only obterRotas gets a pointer: it marks the time from which routes are
        // asked for.
        for (const char* sql : {
                 "INSERT INTO talvo_mat.integracao_recurso (id_integracao_recurso, id_integracao_api, nome_recurso, "
                 "stored_procedure, ponteiro_integracao) VALUES (2291, 22, 'obterRotas', 'rotas?', '18/12/2026 06:00:00')",
                 "INSERT INTO talvo_mat.integracao_recurso (id_integracao_recurso, id_integracao_api, nome_recurso, "
                 "stored_procedure) VALUES (2292, 22, 'obterItensRota', 'rota/:id_rota/itens')",
                 "INSERT INTO talvo_mat.integracao_recurso (id_integracao_recurso, id_integracao_api, nome_recurso, "
                 "stored_procedure) VALUES (2293, 22, 'cancelarRota', 'roteiro/:roteiro_integracao_ravex/cancelar')",
                 "INSERT INTO talvo_mat.integracao_recurso (id_integracao_recurso, id_integracao_api, nome_recurso, "
                 "stored_procedure) VALUES (2294, 22, 'cancelarPedido', 'roteiro/:roteiro_integracao_ravex/pedidos')",
                 "INSERT INTO talvo_fro.equipamento (codigo_equipamento, descricao, numero_placa, ativo_inativo) VALUES (32, 'TRUCK', 'QWE 4R56', 'A')",
                 "INSERT INTO talvo_fro.equipamento (codigo_equipamento, descricao, numero_placa, ativo_inativo) VALUES (33, 'VELHO', 'ZZZ9Z99', 'I')",
                 "INSERT INTO talvo_ven.pedido (sequencial_pedido, codigo_empresa, codigo_cliente, situacao) VALUES (2823, 3, 901, 'C')",
                 "INSERT INTO talvo_ven.pedido (sequencial_pedido, codigo_empresa, codigo_cliente) VALUES (2824, 1, 901)",
                 "INSERT INTO talvo_ven.pedido (sequencial_pedido, codigo_empresa, codigo_cliente, sequencial_romaneio) VALUES (2825, 3, 901, 280)",
             }) {
            SCOPED_TRACE(sql);
            ASSERT_NO_THROW(exec(sql));
        }
    }

    // Queues one answer to the route query; the argument is the JSON of its data member, so "[]"
    // means a successful answer without routes.
    void rotas(const std::string& dados) { fake.queue("/ravex/rotas", FakeReply::json(200, R"({"success":true,"data":)" + dados + "}")); }
    void itens(const std::string& rota, const std::string& dados)
    {
        // Bound to the route's own path, so the items of RT-1 and RT-2 can be queued together
        // without being mixed up.
        fake.queue("/ravex/rota/" + rota + "/", FakeReply::json(200, R"({"success":true,"data":)" + dados + "}"));
    }
    // Reads the start of the next query. It should move after a run that went through and stay
    // after a failed one.
    std::string ponteiro()
    {
        return rows("SELECT ponteiro_integracao FROM talvo_mat.integracao_recurso WHERE id_integracao_recurso = 2291");
    }
};

// Two routes: each a load with its vehicle (the plate's dash and blank ignored) and its
// distance in km; the accepted orders linked with their loading order (a null one takes
// the previous item's); an order of another company, one on a load and a cancelled one
// are logged and skipped while the rest of the route and the next route go on; the
// summary row and the pointer follow. The same route answered again makes no second load.
TEST_F(RavexRoutingTest, TwoRoutesMakeTwoLoadsAndSkipTheRejectedOrders)
{
    // The distance comes once as text and once as a number, and both have to be read: 125400
    // metres make 125.4 km, 80000 make 80.
    rotas(R"([{"id":"RT-1","distanciaAjustadaemMetros":"125400","veiculo":{"Placa":"ABC-1D23"}},)"
          R"({"id":"RT-2","distanciaAjustadaemMetros":80000,"veiculo":{"Placa":"QWE-4R56"}}])");
    // The last item has no loading order and takes the 3 of the first, although a rejected order
    // stands between them.
    itens("RT-1", R"([{"pedido":{"numero":2821},"ordemCarregamento":3},{"pedido":{"numero":2824},"ordemCarregamento":null},)"
                  R"({"pedido":{"numero":2822},"ordemCarregamento":null}])");
    // Both orders of this route are rejected, one as cancelled and one as already on a load. The
    // load is made all the same and stays without orders.
    itens("RT-2", R"([{"pedido":{"numero":2823},"ordemCarregamento":1},{"pedido":{"numero":2825},"ordemCarregamento":2}])");
    auto w = janela(3, 0, "Processa Retorno");
    w->btnProcessaRetornoClick(nullptr);
    // The rejections stand in the middle of their route, and each route still ends with its
    // closing line.
    EXPECT_EQ(memo(*w), "Executando Autenticação|Localizando Rotas|Rotas Localizadas|Iniciando Roteirização|"
                        "Localizando Ítens Rotas...|Pedido não é da empresa corrente|Roteirização id: RT-1 concluída...|"
                        "Iniciando Roteirização|Localizando Ítens Rotas...|O Pedido 2823 está cancelado e não será "
                        "vinculado ao Romaneio 2|Pedido já está vinculado a um romaneio|Roteirização id: RT-2 concluída...|");
    const auto pedidosDeRota = fake.requestsTo("/ravex/rotas");
    ASSERT_EQ(pedidosDeRota.size(), 1u);
    // The period is one day long, counted from the pointer: from 18/12 06:00 to 19/12 06:00, not
    // up to the window's clock at 10:00.
    EXPECT_EQ(pedidosDeRota[0].method + " " + pedidosDeRota[0].target,
              "GET /ravex/rotas?pDataInicial=2026-12-18T06:00:00.000Z&pDataFinal=2026-12-19T06:00:00.000Z");
    // Joined through the return record, so each load must have its own. The vehicles show that
    // ABC-1D23 matched the plate ABC1D23 and QWE-4R56 matched QWE 4R56.
    EXPECT_EQ(rows("SELECT r.sequencial_romaneio, r.id_integracao_ravex, r.codigo_empresa, r.codigo_veiculo, r.km_final, "
                   "r.km_total_viagem_roteirizacao, r.tipo_transporte, r.liberado, r.local_expedicao, r.codigo_modalidade_frete, "
                   "r.frete, r.valor_pedagio, rr.situacao, rr.nome_arquivo FROM talvo_ven.romaneio r, talvo_ven.retorno_roteirizador rr "
                   "WHERE rr.id_retorno_roteirizador = r.id_retorno_roteirizador ORDER BY 1"),
              "1|RT-1|3|30|125.4|125.4|PR|1|L|0|E|0|F|Retorno Integração RAVEX;"
              "2|RT-2|3|32|80|80|PR|1|L|0|E|0|F|Retorno Integração RAVEX");
    // The plate is kept as the provider wrote it. Only the two accepted orders have a row, both
    // with loading order 3.
    EXPECT_EQ(rows("SELECT p.id_retorno_roteirizador, p.placa, p.ordem_carregamento, p.sequencial_pedido "
                   "FROM talvo_ven.retorno_roteirizador_pedido p ORDER BY p.sequencial_pedido"),
              "1|ABC-1D23|3|2821;1|ABC-1D23|3|2822");
    const std::string usuario = rows("SELECT user FROM dual");
    // The database user is recorded on the orders put on a load by this run. Order 2825 keeps its
    // load 280 and no user, so it was not touched.
    EXPECT_EQ(rows("SELECT sequencial_pedido, nvl(sequencial_romaneio, 0), nvl(usuario_inclusao_romaneio, '-') FROM talvo_ven.pedido "
                   "WHERE sequencial_pedido BETWEEN 2821 AND 2825 ORDER BY 1"),
              "2821|1|" + usuario + ";2822|1|" + usuario + ";2823|0|-;2824|0|-;2825|280|-");
    // One row for each of the five items in the order they were read, and a single closing row for
    // the whole run. The rejected ones are not left to be resolved.
    EXPECT_EQ(logs("l.id_integracao_recurso IN (2291, 2292)"),
              "Atualização de Ítens Rotas Concluído INCLUSÃO|NULL|Integração Concluida|0;"
              "Atualização de Ítens Rotas Pendente INCLUSÃO|NULL|Integração Concluida|0;"
              "Atualização de Ítens Rotas Concluído INCLUSÃO|NULL|Integração Concluida|0;"
              "O Pedido 2823 está cancelado e não será vinculado ao Romaneio 2 INCLUSÃO|NULL|Integração Concluida|0;"
              "Atualização de Ítens Rotas Pendente INCLUSÃO|NULL|Integração Concluida|0;"
              "Roteirização id: RT-2 concluída... INCLUSÃO|RT-1|Integração Concluida|0");
    // The pointer takes the window's clock once the run has gone through.
    EXPECT_EQ(ponteiro(), "19/12/2026 10:00:00");

    rotas(R"([{"id":"RT-1","distanciaAjustadaemMetros":"125400","veiculo":{"Placa":"ABC-1D23"}}])");
    // The same window is used again, so the lines of the first run have to go.
    w->memoRetorno->clear();
    w->btnProcessaRetornoClick(nullptr);
    // The route's id is compared with those stored on the loads; a match names the existing load,
    // and the items are not even asked for.
    EXPECT_EQ(memo(*w), "Executando Autenticação|Localizando Rotas|Rotas Localizadas|Iniciando Roteirização|"
                        "Roteirização id: RT-1 já importada no Romaneio 1|");
    EXPECT_EQ(rows("SELECT COUNT(*) FROM talvo_ven.romaneio WHERE id_integracao_ravex IS NOT NULL"), "2");
}

// No route: the notice, the summary row and the pointer. An unknown (or inactive) plate:
// the inconsistency row stays, nothing else of the route, the pointer does not move. A
// time-out keeps the pointer too.
TEST_F(RavexRoutingTest, NoRouteUnknownPlateAndTimeOut)
{
    rotas("[]");
    auto w = janela(3, 0, "Processa Retorno");
    w->btnProcessaRetornoClick(nullptr);
    EXPECT_EQ(memo(*w), "Executando Autenticação|Localizando Rotas|Nenhuma Roteirização Disponível...|");
    // The closing row is written without a route as well, with nothing between the colon and the
    // rest.
    EXPECT_EQ(logs("l.id_integracao_recurso = 2291"), "Roteirização id:  concluída... INCLUSÃO|NULL|Integração Concluida|0");
    EXPECT_EQ(ponteiro(), "19/12/2026 10:00:00");

    // Set back by hand, because the run before moved it; otherwise an unmoved pointer could not be
    // recognised below.
    exec("UPDATE talvo_mat.integracao_recurso SET ponteiro_integracao = '18/12/2026 06:00:00' WHERE id_integracao_recurso = 2291");
    // The plate exists, but vehicle 33 is inactive and counts as not registered.
    rotas(R"([{"id":"RT-9","distanciaAjustadaemMetros":"1000","veiculo":{"Placa":"ZZZ-9Z99"}}])");
    w->memoRetorno->clear();
    w->btnProcessaRetornoClick(nullptr);
    EXPECT_EQ(memo(*w), "Executando Autenticação|Localizando Rotas|Rotas Localizadas|Iniciando Roteirização|"
                        "Atenção! Veículo não cadastrado, verifique no console de integração|"
                        "Atenção! Falha na Atualização de Rotas|Operation aborted|");
    // This row has to survive although the work on the route is undone: it is what tells the user
    // which plate to register. It names load 1, which was not kept.
    EXPECT_EQ(rows("SELECT sequencial_romaneio, descricao_inconsistencia, codigo_empresa, sequencial_pedido, placa "
                   "FROM talvo_ven.retorno_roteirizador_inconsis"),
              "1|Veículo não cadastrado.|3|0|ZZZ-9Z99");
    // Neither the return nor the load of the route is left, so the same route can be read again
    // later.
    EXPECT_EQ(rows("SELECT COUNT(*) FROM talvo_ven.retorno_roteirizador"), "0");
    EXPECT_EQ(rows("SELECT COUNT(*) FROM talvo_ven.romaneio WHERE codigo_empresa = 3"), "0");
    // The route is still inside the period of the next query.
    EXPECT_EQ(ponteiro(), "18/12/2026 06:00:00");

    FakeReply lenta = FakeReply::json(200, R"({"success":true,"data":[]})");
    // Three seconds against the half second set below.
    lenta.delayMs = 3000;
    fake.queue("/ravex/rotas", lenta);
    w->tempoLimiteMs = 500;
    w->memoRetorno->clear();
    w->btnProcessaRetornoClick(nullptr);
    // rfind with position 0 tests the beginning only; what follows, the reason for the failure, is
    // left open.
    EXPECT_EQ(memo(*w).rfind("Executando Autenticação|Localizando Rotas|Atenção! Falha na Atualização de Rotas|", 0), 0u)
        << memo(*w);
    EXPECT_EQ(ponteiro(), "18/12/2026 06:00:00");
}

// The route cancellation: with no return chosen nothing reaches the provider; with one,
// the route and then its orders are cancelled; a refusal shows the reply.
TEST_F(RavexRoutingTest, RouteCancellation)
{
    // The window starts without a chosen return, so the first click takes the branch that stops.
    auto w = janela(3, 0, "Cancela Rota");
    w->btnCancelaRotaClick(nullptr);
    EXPECT_EQ(memo(*w), "Executando Autenticação|Cancelando Rota...|Nenhum retorno de roteirização selecionado para cancelar.|"
                        "Operation aborted|");
    // The sign-in did take place, but nothing was sent under the route's path.
    EXPECT_TRUE(fake.requestsTo("/ravex/roteiro/").empty());

    // Chooses the return by its number, which then fills the place in both resource paths.
    w->vidRetornoRoteirizador = 77;
    w->memoRetorno->clear();
    w->btnCancelaRotaClick(nullptr);
    EXPECT_EQ(memo(*w), "Executando Autenticação|Cancelando Rota...|Cancelando Pedidos...|Roteirização Cancelada com sucesso...|");
    const auto pedidos = fake.requestsTo("/ravex/roteiro/");
    // The two requests are read by index below.
    ASSERT_EQ(pedidos.size(), 2u);
    // The route comes first and its orders second; both calls are PUTs with an empty object.
    EXPECT_EQ(pedidos[0].method + " " + pedidos[0].path + " " + pedidos[0].body, "PUT /ravex/roteiro/77/cancelar {}");
    EXPECT_EQ(pedidos[1].method + " " + pedidos[1].path + " " + pedidos[1].body, "PUT /ravex/roteiro/77/pedidos {}");
    // The first row is from the click without a return, with key 0 and no status. The answers were
    // numbered in the order of the calls, RX-101 for the route and RX-102 for its orders, so the
    // rows show that the orders' row is written before that of the route.
    EXPECT_EQ(logs("l.id_integracao_recurso IN (2293, 2294)"),
              "Cancelamento da Roteirização Pendente INCLUSÃO|0|ERRO DESCONHECIDO|1;"
              "RX-102 INCLUSÃO|NULL|Integração Concluida|0;RX-101 INCLUSÃO|NULL|Integração Concluida|0");

    // Refuses the first of the two calls, so the log below must not reach the line about the
    // orders.
    fake.queue("/ravex/roteiro/77/cancelar", FakeReply::json(200, R"({"success":false,"message":"rota em viagem"})"));
    w->memoRetorno->clear();
    w->btnCancelaRotaClick(nullptr);
    EXPECT_EQ(memo(*w), "Executando Autenticação|Cancelando Rota...|Atenção! Falha no Cancelamento da Roteirização - "
                        "{\"success\":false,\"message\":\"rota em viagem\"}, verifique no console de integração|"
                        "Operation aborted|");
}

// Ravex invoiced trip of load 290 of company 3: order 2902 (customer 902, its delivery
// place) is loaded last and so delivered first, 2901 (customer 901) second. Invoices: 2900
// of order 2901 without a CT-e, 2901 of order 2902 carried by an authorised CT-e, 2902 of
// order 2902 cancelled. Load 291 and its invoice 2903 already have ids that nothing may touch.
class RavexInvoicedTripTest : public TripMonitoringTest {
protected:
    void SetUp() override
    {
        TripMonitoringTest::SetUp();
        if (IsSkipped())
            return;
        // The two loads have the same company and vehicle and differ in that one has no ids yet
        // and the other has KEEP in each of them. A statement that forgot its condition on the
        // load would overwrite a KEEP and be noticed.
        for (const char* sql : {
                 "UPDATE talvo_ven.parametros SET id_empresa_ravex = 44, id_embarcador_ravex = 55 WHERE codigo_empresa = 3",
                 "INSERT INTO talvo_fin.tipo_cliente (sequencial_tipo_cliente, descricao) VALUES (10, 'SUPERMERCADO')",
                 "UPDATE talvo_fin.cliente SET sequencial_tipo_cliente = 10, id_integracao_ravex = 'PR-901' WHERE codigo_cliente = 901",
                 "UPDATE talvo_fin.cliente SET id_integracao_ravex = 'PR-902' WHERE codigo_cliente = 902",
                 "INSERT INTO talvo_fro.proprietario (codigo_proprietario, descricao, cnpj_cpf, id_integracao_ravex) VALUES (8, 'TRANSPORTES DEMO LTDA', '22333444000155', 'TR-8')",
                 "UPDATE talvo_fro.equipamento SET codigo_proprietario = 8, id_integracao_ravex = 'VE-30' WHERE codigo_equipamento = 30",
                 "INSERT INTO talvo_ven.romaneio (sequencial_romaneio, codigo_empresa, codigo_veiculo, placa_veiculo, data_saida, km_final) "
                 "VALUES (290, 3, 30, 'ABC1D23', TO_DATE('19/12/2026 07:00', 'DD/MM/YYYY HH24:MI'), 350.5)",
                 "INSERT INTO talvo_ven.romaneio (sequencial_romaneio, codigo_empresa, codigo_veiculo, id_viagem_monitoramento) VALUES (291, 3, 30, 'KEEP')",
                 "INSERT INTO talvo_ven.pedido (sequencial_pedido, codigo_empresa, codigo_cliente, sequencial_romaneio, ordem_carregamento) VALUES (2901, 3, 901, 290, 1)",
                 "INSERT INTO talvo_ven.pedido (sequencial_pedido, codigo_empresa, codigo_cliente, sequencial_romaneio, ordem_carregamento, sequencial_local_entrega) VALUES (2902, 3, 902, 290, 2, 77)",
                 "INSERT INTO talvo_ven.pedido (sequencial_pedido, codigo_empresa, codigo_cliente, sequencial_romaneio, ordem_carregamento, id_entrega_monitoramento) VALUES (2903, 3, 901, 291, 1, 'KEEP')",
                 "INSERT INTO talvo_mat.nota_saida (sequencial_nota_saida, nota_saida, codigo_empresa, sequencial_pedido, codigo_cliente, sequencial_romaneio, valor_total, peso_bruto, peso_liquido, quantidade_volumes) "
                 "VALUES (290, 5101, 3, 2901, 901, 290, 5000.25, 1234.5, 1200, 40)",
                 "INSERT INTO talvo_mat.nota_saida (sequencial_nota_saida, nota_saida, codigo_empresa, sequencial_pedido, codigo_cliente, sequencial_romaneio, valor_total, peso_bruto, peso_liquido, quantidade_volumes) "
                 "VALUES (291, 5102, 3, 2902, 902, 290, 1000, 500, 480, 10)",
                 "INSERT INTO talvo_mat.nota_saida (sequencial_nota_saida, nota_saida, codigo_empresa, sequencial_pedido, codigo_cliente, sequencial_romaneio, valor_total, peso_bruto, peso_liquido, quantidade_volumes) "
                 "VALUES (292, 5103, 3, 2902, 902, 290, 200, 100, 90, 2)",
                 "INSERT INTO talvo_mat.nota_saida (sequencial_nota_saida, nota_saida, codigo_empresa, sequencial_pedido, codigo_cliente, sequencial_romaneio, valor_total) "
                 "VALUES (293, 5104, 3, 2903, 901, 291, 10)",
                 "INSERT INTO talvo_nfe.nota_fiscal (id_nota_fiscal, codigo_empresa, origem, sequencial_nota, tipo_documento, serie, numero_documento, situacao) VALUES (2900, 3, 'NS', 290, 1, '1', 5101, 'A')",
                 "INSERT INTO talvo_nfe.nota_fiscal (id_nota_fiscal, codigo_empresa, origem, sequencial_nota, tipo_documento, serie, numero_documento, situacao) VALUES (2901, 3, 'NS', 291, 1, '1', 5102, 'A')",
                 "INSERT INTO talvo_nfe.nota_fiscal (id_nota_fiscal, codigo_empresa, origem, sequencial_nota, tipo_documento, serie, numero_documento, situacao) VALUES (2902, 3, 'NS', 292, 1, '1', 5103, 'C')",
                 "INSERT INTO talvo_nfe.nota_fiscal (id_nota_fiscal, codigo_empresa, origem, sequencial_nota, tipo_documento, serie, numero_documento, situacao, id_integracao_monitoramento) VALUES (2903, 3, 'NS', 293, 1, '1', 5104, 'A', 'KEEP')",
                 "INSERT INTO talvo_ven.produto (sequencial_produto, codigo_produto, descricao, peso_bruto, peso_liquido, id_integracao_ravex) VALUES (60, 'P60', 'PICANHA', 1, 1, 'PD-60')",
                 "INSERT INTO talvo_ven.produto (sequencial_produto, codigo_produto, descricao, peso_bruto, peso_liquido) VALUES (61, 'P61', 'ALCATRA', 5, 4.5)",
                 "INSERT INTO talvo_nfe.item_nota (id_item_nota, id_nota_fiscal, codigo_produto, descricao, unidade_medida, valor_unitario, quantidade, quantidade_volumes) VALUES (29001, 2900, 'P60', 'PICANHA', 'KG', 30.5, 12.5, 2)",
                 "INSERT INTO talvo_nfe.item_nota (id_item_nota, id_nota_fiscal, codigo_produto, descricao, unidade_medida, valor_unitario, quantidade, quantidade_volumes) VALUES (29002, 2900, 'P61', 'ALCATRA', 'CX', 7, 3, 3)",
                 "INSERT INTO talvo_nfe.item_nota (id_item_nota, id_nota_fiscal, codigo_produto, descricao, unidade_medida, valor_unitario, quantidade, quantidade_volumes) VALUES (29011, 2901, 'P60', 'PICANHA', 'KG', 30.5, 4, 1)",
                 "INSERT INTO talvo_nfe.item_nota (id_item_nota, id_nota_fiscal, codigo_produto, unidade_medida, quantidade, id_integracao_monitoramento) VALUES (29031, 2903, 'P60', 'KG', 1, 'KEEP')",
                 "INSERT INTO talvo_fis.cte (id_cte, codigo_empresa, numero_cte, situacao, data_emissao, valor_total_carga) VALUES (45, 3, 800, 'A', TO_DATE('18/12/2026 14:00', 'DD/MM/YYYY HH24:MI'), 150.75)",
                 "INSERT INTO talvo_fis.cte_viagem (id_cte_viagem, id_cte, sequencial_romaneio) VALUES (46, 45, 290)",
                 "INSERT INTO talvo_fis.cte_viagem_pedido (id_cte_viagem, sequencial_pedido, sequencial_nota_saida) VALUES (46, 2902, 291)"}) {
            SCOPED_TRACE(sql);
            ASSERT_NO_THROW(exec(sql));
        }
        // The resources get 2251 to 2257, away from the ids api() gave to the same API.
        int n = 2250;
        // The paths nest as the data does, trip, delivery, invoice, item, so each call needs the
        // ids the calls above it returned.
        for (const auto& [nome, sp] : std::vector<std::pair<std::string, std::string>>{
                 {"localizarViagemFaturadaIdentificador", "viagemfaturada/identificador/"},
                 {"enviarViagemFaturada", "viagemfaturada"},
                 {"localizarEntrega", "viagemfaturada/:id_viagem_monitoramento/entrega/:id_integracao_ravex_pedido"},
                 {"enviarEntregas", "viagemfaturada/:id_viagem_monitoramento/entrega"},
                 {"enviarNotasFiscais", "viagemfaturada/:id_viagem_monitoramento/entrega/:id_entrega_monitoramento/notafiscal"},
                 {"enviarItensNotasFiscais", "viagemfaturada/:id_viagem_monitoramento/entrega/:id_entrega_monitoramento/"
                                             "notafiscal/:id_integracao_monitoramento_nota/item"},
                 {"cancelarViagemFaturada", "viagemfaturada/:id_viagem_monitoramento/cancelar"}})
            exec("INSERT INTO talvo_mat.integracao_recurso (id_integracao_recurso, id_integracao_api, nome_recurso, "
                 "stored_procedure) VALUES (" + std::to_string(++n) + ", 22, '" + nome + "', '" + sp + "')");
    }

    // The POSTs and PUTs that reached the fake (the look-ups are GETs), the trip's two
    // server dates replaced by "D" once checked to be one day apart.
    std::string envios()
    {
        std::string out;
        for (const auto& r : fake.requestsTo("/ravex/viagemfaturada")) {
            // Look-ups change nothing at the provider and are counted separately in the tests.
            if (r.method == "GET")
                continue;
            // A copy, so that replacing the dates does not alter the recorded request.
            std::string body = r.body;
            const json::Json j = json::parse(QString::fromStdString(body));
            // The conditions build on each other: contains() needs an object, and the type check
            // needs the member. Invoices have a member of this name too, but it is null, so they
            // are left as they are.
            if (json::isValid(j) && j.is_object() && j.contains("estimativaInicio") && j["estimativaInicio"].is_string()) {
                const QDateTime inicio = QDateTime::fromString(QString::fromStdString(j["estimativaInicio"].get<std::string>()), Qt::ISODateWithMs);
                const QDateTime fim = QDateTime::fromString(QString::fromStdString(j["estimativaFim"].get<std::string>()), Qt::ISODateWithMs);
                EXPECT_TRUE(inicio.isValid()) << body;
                // Counts calendar days between the two dates, so the clock time at which the test
                // runs does not matter.
                EXPECT_EQ(inicio.daysTo(fim), 1) << body;
                for (const char* m : {"estimativaInicio", "estimativaFim"}) {
                    const std::string chave = std::string("\"") + m + "\":\"";
                    // Points just behind the opening quote of the value; the next quote ends it,
                    // and what lies between becomes D.
                    const std::size_t i = body.find(chave) + chave.size();
                    body.replace(i, body.find('"', i) - i, "D");
                }
            }
            out += r.method + " " + r.path + " " + body + "\n";
        }
        return out;
    }

    // One text with the provider ids of loads, orders, invoices and items. The letter in front
    // keeps equal numbers of different tables apart, and a dash stands for no id. Sorting is by
    // text, so items come first, then invoices, orders and loads.
    std::string ids()
    {
        return rows("SELECT 'R' || sequencial_romaneio, nvl(id_viagem_monitoramento, '-') FROM talvo_ven.romaneio WHERE codigo_empresa = 3 "
                    "UNION ALL SELECT 'P' || sequencial_pedido, nvl(id_entrega_monitoramento, '-') FROM talvo_ven.pedido WHERE sequencial_romaneio IN (290, 291) "
                    "UNION ALL SELECT 'N' || id_nota_fiscal, nvl(id_integracao_monitoramento, '-') FROM talvo_nfe.nota_fiscal WHERE codigo_empresa = 3 "
                    "UNION ALL SELECT 'I' || id_item_nota, nvl(id_integracao_monitoramento, '-') FROM talvo_nfe.item_nota "
                    "ORDER BY 1");
    }
};

// Three runs on one load: a first send, a repeated send with one gap, and the cancellation. Each
// starts from the ids the one before it left.
TEST_F(RavexInvoicedTripTest, SendsTripDeliveriesInvoicesAndItemsThenCancelClearsThem)
{
    auto w = janela(3, 290);
    w->btn_EnviaClick(nullptr);
    // Each invoice and its items go under the delivery of the invoice's own order.
    EXPECT_EQ(envios(),
              "POST /ravex/viagemfaturada {\"identificador\":\"290\",\"estimativaInicio\":\"D\",\"estimativaFim\":\"D\","
              "\"temperaturaMinima\":\"0\",\"temperaturaMaxima\":\"0\",\"produto\":\"\",\"observacoes\":\"\",\"tipo\":\"DIS\","
              "\"pesoBrutoTotal\":\"1834.5\",\"pesoLiquidoTotal\":\"1770\",\"valor\":\"6200.25\",\"numeroOrdemCarregamento\":\"\","
              "\"kmEstimado\":\"350,5\",\"quantidadeCaixas\":\"52\",\"possuiOrdemEspecial\":false,\"divisaoEmpresarial\":\"0\","
              "\"computarIndicador\":true,\"origemId\":\"0\",\"destinoId\":\"0\",\"tabelaFreteId\":\"0\",\"motoristaId\":\"0\","
              "\"embarcadorId\":\"55\",\"unidadeId\":\"44\",\"cooperativaId\":\"TR-8\",\"transportadoraId\":\"TR-8\","
              "\"veiculoId\":\"VE-30\",\"viagemPlanejadaId\":\"0\",\"projetoId\":\"0\"}\n"
              "POST /ravex/viagemfaturada/RX-101/entrega {\"sequencia\":\"1\",\"quantidadeEstimadaNotasFiscais\":\"1\","
              "\"latitude\":\"-16.68\",\"longitude\":\"-49.25\",\"dataEstimadaInicioEntrega\":null,\"dataEstimadaFimEntrega\":null,"
              "\"pesoBruto\":\"600\",\"pesoLiquido\":\"570\",\"cubagem\":0,\"tipoCliente\":\"\",\"cidade\":\"GOIANIA/GO\","
              "\"bairro\":\"SETOR SUL\",\"pontoReferenciaId\":\"PR-902\",\"agendamentoDataHora\":null}\n"
              "POST /ravex/viagemfaturada/RX-101/entrega {\"sequencia\":\"2\",\"quantidadeEstimadaNotasFiscais\":\"1\","
              "\"latitude\":\"-15.601\",\"longitude\":\"-56.0970001\",\"dataEstimadaInicioEntrega\":null,\"dataEstimadaFimEntrega\":null,"
              "\"pesoBruto\":\"1234.5\",\"pesoLiquido\":\"1200\",\"cubagem\":0,\"tipoCliente\":\"SUPERMERCADO\",\"cidade\":\"CUIABA/MT\","
              "\"bairro\":\"CENTRO\",\"pontoReferenciaId\":\"PR-901\",\"agendamentoDataHora\":null}\n"
              "POST /ravex/viagemfaturada/RX-101/entrega/RX-103/notafiscal {\"sequencia\":\"1\",\"numero\":\"5101\",\"serie\":\"1\","
              "\"tipoOperacao\":\"E\",\"estimativaInicio\":null,\"estimativaFim\":null,\"pesoBruto\":\"1234.5\",\"pesoLiquido\":\"1200\","
              "\"cubagem\":0,\"valor\":\"5000.25\",\"quantidadeCaixas\":\"40\",\"observacoes\":null,\"numeroOrdem\":null,"
              "\"ordemEspecial\":false,\"remetenteId\":\"55\",\"quantidadeEstimadaItens\":\"40\",\"gerenteId\":0,\"supervisorId\":0,"
              "\"vendedorId\":0,\"numeroPedido\":\"RX-103\"}\n"
              "POST /ravex/viagemfaturada/RX-101/entrega/RX-103/notafiscal/RX-104/item {\"sequencia\":\"1\",\"referenciaItem\":\"P60\","
              "\"descricaoItem\":\"PICANHA\",\"unidade\":\"KG\",\"valorUnitario\":\"30.5\",\"quantidade\":\"2\",\"pesoBruto\":\"12.5\","
              "\"pesoLiquido\":\"12.5\",\"prioridade\":\"1\",\"validoAte\":null,\"dataFabricacao\":null,\"produtoId\":\"PD-60\"}\n"
              "POST /ravex/viagemfaturada/RX-101/entrega/RX-103/notafiscal/RX-104/item {\"sequencia\":\"2\",\"referenciaItem\":\"P61\","
              "\"descricaoItem\":\"ALCATRA\",\"unidade\":\"CX\",\"valorUnitario\":\"7\",\"quantidade\":\"3\",\"pesoBruto\":\"15\","
              "\"pesoLiquido\":\"15\",\"prioridade\":\"2\",\"validoAte\":null,\"dataFabricacao\":null,\"produtoId\":\"\"}\n"
              "POST /ravex/viagemfaturada/RX-101/entrega/RX-102/notafiscal {\"sequencia\":\"1\",\"numero\":\"5102\",\"serie\":\"1\","
              "\"tipoOperacao\":\"E\",\"estimativaInicio\":null,\"estimativaFim\":null,\"pesoBruto\":\"500\",\"pesoLiquido\":\"480\","
              "\"cubagem\":0,\"valor\":\"1000\",\"quantidadeCaixas\":\"10\",\"observacoes\":null,\"numeroOrdem\":null,"
              "\"ordemEspecial\":false,\"numeroCte\":\"800\",\"dataEmissaoCte\":\"2026-12-18T14:00:00.000Z\",\"valorCte\":\"150.75\","
              "\"remetenteId\":\"55\",\"quantidadeEstimadaItens\":\"10\",\"gerenteId\":0,\"supervisorId\":0,\"vendedorId\":0,"
              "\"numeroPedido\":\"RX-102\"}\n"
              "POST /ravex/viagemfaturada/RX-101/entrega/RX-102/notafiscal/RX-107/item {\"sequencia\":\"1\",\"referenciaItem\":\"P60\","
              "\"descricaoItem\":\"PICANHA\",\"unidade\":\"KG\",\"valorUnitario\":\"30.5\",\"quantidade\":\"1\",\"pesoBruto\":\"4\","
              "\"pesoLiquido\":\"4\",\"prioridade\":\"1\",\"validoAte\":null,\"dataFabricacao\":null,\"produtoId\":\"PD-60\"}\n");
    // Asked once, by the load's own number, before the trip is sent.
    EXPECT_EQ(fake.requestsTo("/ravex/viagemfaturada/identificador/290").size(), 1u);
    // A delivery is looked up by the provider id of its customer, PR-902, under the trip just
    // created.
    EXPECT_EQ(fake.requestsTo("/ravex/viagemfaturada/RX-101/entrega/PR-902").size(), 1u);
    // Shows the sequence of the answers: trip 101, deliveries 102 and 103 with the later loaded
    // order first, then each invoice followed by its items. The cancelled invoice 2902 has none,
    // and the KEEP rows are unchanged.
    EXPECT_EQ(ids(), "I29001|RX-105;I29002|RX-106;I29011|RX-108;I29031|KEEP;N2900|RX-104;N2901|RX-107;N2902|-;N2903|KEEP;"
                     "P2901|RX-103;P2902|RX-102;P2903|KEEP;R290|RX-101;R291|KEEP");
    // Look-ups that find nothing leave no row; the rows here are those of what was sent, keyed by
    // order, invoice and item.
    EXPECT_EQ(logs("l.identificador NOT LIKE 'Atualiza%'"),
              "Confirmação de Envio de Viagem Faturada Concluído INCLUSÃO|NULL|Integração Concluida|0;"
              "Confirmação de Envio de Entrega Concluído INCLUSÃO|2902|Integração Concluida|0;"
              "Confirmação de Envio de Entrega Concluído INCLUSÃO|2901|Integração Concluida|0;"
              "Confirmação de Envio de Nota Fiscal Concluído INCLUSÃO|2900|Integração Concluida|0;"
              "Envio Itens da Nota Fiscal Concluído INCLUSÃO|29001|Integração Concluida|0;"
              "Envio Itens da Nota Fiscal Concluído INCLUSÃO|29002|Integração Concluida|0;"
              "Confirmação de Envio de Nota Fiscal Concluído INCLUSÃO|2901|Integração Concluida|0;"
              "Envio Itens da Nota Fiscal Concluído INCLUSÃO|29011|Integração Concluida|0");
    std::string m = memo(*w);
    // A look-up that finds nothing is a normal step of a first send and is followed by the
    // sending. Deliveries are completed before the first invoice, since an invoice needs the id of
    // its delivery.
    EXPECT_NE(m.find("Localizando Viagem Faturada|Viagem Faturada não encontrada|Enviando Viagem Faturada|"
                     "Viagem Faturada enviada com sucesso|Localizando Entrega: 2902|Entrega não encontrada|Enviando Entrega|"
                     "Entrega do pedido: 2902|Entrega enviada com sucesso|Localizando Entrega: 2901|Entrega não encontrada|"
                     "Enviando Entrega|Entrega do pedido: 2901|Entrega enviada com sucesso|Enviando Notas Fiscais|"
                     "Nota Fiscal Documento: 5101 Série: 1|Nota Fiscal enviada com sucesso|Enviando Itens da Nota Fiscal|"
                     "Item Nota Fiscal: 29001|Itens da Nota Fiscal enviado com sucesso...|Item Nota Fiscal: 29002|"
                     "Itens da Nota Fiscal enviado com sucesso...|Nota Fiscal Documento: 5102 Série: 1|"
                     "Nota Fiscal enviada com sucesso|Enviando Itens da Nota Fiscal|Item Nota Fiscal: 29011|"
                     "Itens da Nota Fiscal enviado com sucesso...|Notas Fiscal Concluída|"),
              std::string::npos) << m;

    // Sent again with one item left without its id: the trip is found, nothing else but
    // that item goes, under its own invoice and delivery.
    exec("UPDATE talvo_nfe.item_nota SET id_integracao_monitoramento = NULL WHERE id_item_nota = 29002");
    // Says success with a boolean, the next one with a text; both have to be understood.
    fake.queue("/ravex/viagemfaturada/identificador/", FakeReply::json(200, R"({"success":true,"data":{"id":"RX-101"}})"));
    fake.queue("/ravex/viagemfaturada/RX-101/entrega/PR-902", FakeReply::json(200, R"({"success":"true"})"));
    // The length of the text so far; what follows that position is what the second run sent.
    const std::size_t antes = envios().size();
    auto w2 = janela(3, 290);
    w2->btn_EnviaClick(nullptr);
    // The item keeps the place it has in its invoice: it goes out with sequence 2, although it is
    // the only one sent now.
    EXPECT_EQ(envios().substr(antes),
              "POST /ravex/viagemfaturada/RX-101/entrega/RX-103/notafiscal/RX-104/item {\"sequencia\":\"2\",\"referenciaItem\":\"P61\","
              "\"descricaoItem\":\"ALCATRA\",\"unidade\":\"CX\",\"valorUnitario\":\"7\",\"quantidade\":\"3\",\"pesoBruto\":\"15\","
              "\"pesoLiquido\":\"15\",\"prioridade\":\"2\",\"validoAte\":null,\"dataFabricacao\":null,\"produtoId\":\"\"}\n");
    m = memo(*w2);
    // Found or not, a delivery with an id of its own is not sent again, as 2901 shows. Invoices
    // already sent are still opened to look for items left behind.
    EXPECT_NE(m.find("Localizando Viagem Faturada|Viagem Faturada encontrada|Viagem já está integrado com Ravex|"
                     "Localizando Entrega: 2902|Entrega encontrada|Enviando Entrega|Entrega do pedido: 2902 já está integrado com Ravex|"
                     "Localizando Entrega: 2901|Entrega não encontrada|Enviando Entrega|Entrega do pedido: 2901 já está integrado com Ravex|"
                     "Enviando Notas Fiscais|Nota Fiscal Documento: 5101 Série: 1 já está integrado com Ravex|"
                     "Verificando Itens Pendentes de Nota Fiscal Integrada|Item Nota Fiscal: 29001 já está integrado com Ravex|"
                     "Item Nota Fiscal: 29002|Itens da Nota Fiscal enviado com sucesso...|"
                     "Nota Fiscal Documento: 5102 Série: 1 já está integrado com Ravex|"
                     "Verificando Itens Pendentes de Nota Fiscal Integrada|Item Nota Fiscal: 29011 já está integrado com Ravex|"
                     "Notas Fiscal Concluída|"),
              std::string::npos) << m;
    // Only look-ups that found something are logged, so the first run has added none, nor has the
    // delivery that was not found.
    EXPECT_EQ(logs("l.identificador LIKE 'Localiza%'"),
              "Localiza Viagem Faturada INCLUSÃO|290|Integração Concluida|0;Localiza Entrega INCLUSÃO|290|Integração Concluida|0");

    // The cancellation clears every id of the load and only of the load.
    auto c = janela(3, 290, "Cancela");
    ui::testing::ScriptedAnswerer respostas;
    respostas.answerMessage(ui::mrYes);
    c->btnCancelaClick(nullptr);
    // The trip is cancelled with one call; deliveries, invoices and items are not cancelled one by
    // one.
    EXPECT_EQ(fake.requestsTo("/ravex/viagemfaturada/RX-101/cancelar").size(), 1u);
    EXPECT_EQ(fake.requestsTo("/ravex/viagemfaturada/RX-101/cancelar")[0].method, "PUT");
    EXPECT_EQ(fake.requestsTo("/ravex/viagemfaturada/RX-101/cancelar")[0].body, R"({"motivoId":20020})");
    // The ids must go together with the trip, or the next send would take the load for already
    // sent. The other load keeps its KEEP values.
    EXPECT_EQ(ids(), "I29001|-;I29002|-;I29011|-;I29031|KEEP;N2900|-;N2901|-;N2902|-;N2903|KEEP;"
                     "P2901|-;P2902|-;P2903|KEEP;R290|-;R291|KEEP");
    EXPECT_NE(memo(*c).find("Cancelando Viagem Faturada|Viagem Faturada cancelada com sucesso|"), std::string::npos) << memo(*c);
}

// Each case breaks a send or a cancellation at one point and then compares three things: the end
// of the log, the ids left in the tables and the rows to be resolved.
TEST_F(RavexInvoicedTripTest, RefusalsAndFailures)
{
    // The state enviado() produces, and so the expected one after a cancellation that changes
    // nothing.
    const std::string enviados =
        "I29001|RX-1;I29002|RX-2;I29011|RX-3;I29031|KEEP;N2900|RX-4;N2901|RX-5;N2902|-;N2903|KEEP;"
        "P2901|RX-6;P2902|RX-7;P2903|KEEP;R290|RX-8;R291|KEEP";
    // Marks the load as sent without a request, so that the cancellation cases do not depend on a
    // working send.
    auto enviado = [&] {
        // decode names the first two items, and its last value covers the remaining one, 29011.
        exec("UPDATE talvo_nfe.item_nota SET id_integracao_monitoramento = decode(id_item_nota, 29001, 'RX-1', 29002, 'RX-2', 'RX-3') "
             "WHERE id_nota_fiscal IN (2900, 2901)");
        exec("UPDATE talvo_nfe.nota_fiscal SET id_integracao_monitoramento = decode(id_nota_fiscal, 2900, 'RX-4', 'RX-5') WHERE id_nota_fiscal IN (2900, 2901)");
        exec("UPDATE talvo_ven.pedido SET id_entrega_monitoramento = decode(sequencial_pedido, 2901, 'RX-6', 'RX-7') WHERE sequencial_pedido IN (2901, 2902)");
        exec("UPDATE talvo_ven.romaneio SET id_viagem_monitoramento = 'RX-8' WHERE sequencial_romaneio = 290");
    };
    struct Caso {
        const char* nome;
        std::function<void()> prepara;
        const char* acao;
        std::string fim;        // the progress log ends so
        // Compared in full, so an id stored too early or lost shows up wherever it is.
        std::string estado;     // the ids afterwards
        // Empty where the operation ended without a failure record, as with a plain refusal.
        const char* identificador;  // of the failure record
        // Optional, as several cases expect no row to be resolved.
        std::string falhas = "";    // rows awaiting resolution: identifier, situation, reply
    };
    talvo::test::FakeHttpServer alheio;
    alheio.on("*", "*", FakeReply::json(200, R"({"success":"true","data":"RX-ALHEIO"})"));
    const std::string recusado = "Redirecionamento para outro endereço recusado: " + alheio.url("/ravex/viagemfaturada");
    FakeReply desvio = FakeReply::text(307, "");
    desvio.headers.emplace_back("Location", alheio.url("/ravex/viagemfaturada"));
    // accepts and keeps quiet past the time-out; its late success must count for nothing
    FakeReply silencio = FakeReply::json(200, R"({"success":"true","data":"RX-TARDIO"})");
    silencio.delayMs = 2500;
    // No id at all on load 290, the result when the trip itself does not go through.
    const std::string nada = "I29001|-;I29002|-;I29011|-;I29031|KEEP;N2900|-;N2901|-;N2902|-;N2903|KEEP;"
                             "P2901|-;P2902|-;P2903|KEEP;R290|-;R291|KEEP";
    const std::string inicio = R"({"success":"true","data":")";
    const std::uint64_t enchimento = 30ull * 1024 * 1024;
    FakeReply grande = FakeReply::json(200, inicio);
    grande.fillerBytes = enchimento;
    // As long as the part of a reply the progress log keeps, 64 KB, with the note about the full
    // size behind it. The log row is compared with its first 2000 characters.
    const std::string cortado = inicio + std::string(64 * 1024 - inicio.size(), 'x') + "\n[retorno cortado no log: "
        + std::to_string(inicio.size() + enchimento) + " bytes no total]";
    // The fake goes on counting from case to case, so the ids tie the cases to their order. The
    // invoice case uses RX-101 to RX-103, the item case RX-104 to RX-110, and the last case gets
    // RX-111 for its trip.
    const std::vector<Caso> casos = {
        // a refused trip shows the reply and sends nothing more
        {"viagem", [&] { fake.queue("/ravex/viagemfaturada", FakeReply::json(404, R"({"success":false})"));
                         // Queued behind the 404 under the same prefix: the look-up takes the
                         // first reply and means "not found", the sending of the trip takes this
                         // one.
                         fake.queue("/ravex/viagemfaturada", FakeReply::json(200, R"({"success":"false","message":"placa"})")); },
         "Envia", "Enviando Viagem Faturada|{\"success\":\"false\",\"message\":\"placa\"}|", nada, ""},
        {"viagem desviada", [&] { fake.queue("/ravex/viagemfaturada", FakeReply::json(404, R"({"success":false})"));
                                  // Second in the queue, so the redirection meets the POST with
                                  // the trip's data and not the look-up.
                                  fake.queue("/ravex/viagemfaturada", desvio); },
         "Envia", "Enviando Viagem Faturada|Atenção! Falha no Envio de Viagem Faturada - " + recusado
                      + ", verique no console de integração|",
         nada, "Envio de Viagem Faturada Pendente",
         "Envio de Viagem Faturada Pendente INCLUSÃO|Integração Pendente (Cliente)|" + recusado},
        {"viagem sem resposta", [&] { fake.queue("/ravex/viagemfaturada", FakeReply::json(404, R"({"success":false})"));
                                      // Second in the queue as well; the look-up is answered at
                                      // once and only the sending runs into the time limit.
                                      fake.queue("/ravex/viagemfaturada", silencio); },
         "Envia", "Enviando Viagem Faturada|Atenção! Falha no Envio de Viagem Faturada - Read timed out., verique no "
                  "console de integração|",
         nada, "Envio de Viagem Faturada Pendente",
         "Envio de Viagem Faturada Pendente INCLUSÃO|ERRO DESCONHECIDO|Read timed out."},
        {"viagem de 30 MB", [&] { fake.queue("/ravex/viagemfaturada", FakeReply::json(404, R"({"success":false})"));
                                  // The oversized answer belongs to the sending too, so the trip's
                                  // id in it must not be stored.
                                  fake.queue("/ravex/viagemfaturada", grande); },
         "Envia", "Enviando Viagem Faturada|Atenção! Falha no Envio de Viagem Faturada - " + cortado
                      + ", verique no console de integração|",
         nada, "Envio de Viagem Faturada Pendente",
         "Envio de Viagem Faturada Pendente INCLUSÃO|Integração Pendente (Falha)|" + cortado.substr(0, 2000)},
        // a refused invoice ends the walk after its red line: the second invoice is not sent
        {"nota", [&] { fake.queue("/ravex/viagemfaturada/RX-101/entrega/RX-103/notafiscal",
                                  FakeReply::json(400, R"({"success":false,"message":"serie"})")); },
         "Envia",
         "Nota Fiscal Documento: 5101 Série: 1|Atenção! Falha no Envio de Notas Fiscais - {\"success\":false,\"message\":\"serie\"}, "
         "verique no console de integração|",
         "I29001|-;I29002|-;I29011|-;I29031|KEEP;N2900|-;N2901|-;N2902|-;N2903|KEEP;P2901|RX-103;P2902|RX-102;P2903|KEEP;"
         "R290|RX-101;R291|KEEP",
         "Envio de Notas Fiscais Pendente",
         R"(Envio de Notas Fiscais Pendente INCLUSÃO|Integração Pendente (Cliente)|{"success":false,"message":"serie"})"},
        // a refused item shows the reply and the walk goes on with the next one
        {"item", [&] { fake.queue("/ravex/viagemfaturada/RX-104/entrega/RX-106/notafiscal/RX-107/item",
                                  FakeReply::json(200, R"({"success":false,"message":"produto"})")); },
         "Envia",
         "Item Nota Fiscal: 29001|{\"success\":false,\"message\":\"produto\"}|Item Nota Fiscal: 29002|"
         "Itens da Nota Fiscal enviado com sucesso...|Nota Fiscal Documento: 5102 Série: 1|Nota Fiscal enviada com sucesso|"
         "Enviando Itens da Nota Fiscal|Item Nota Fiscal: 29011|Itens da Nota Fiscal enviado com sucesso...|Notas Fiscal Concluída|",
         "I29001|-;I29002|RX-108;I29011|RX-110;I29031|KEEP;N2900|RX-107;N2901|RX-109;N2902|-;N2903|KEEP;P2901|RX-106;"
         "P2902|RX-105;P2903|KEEP;R290|RX-104;R291|KEEP",
         ""},
        // cancellations that change nothing: a refusal is shown, an unclear answer is not,
        // a server error is the failure path
        {"recusa", [&] { enviado(); fake.queue("/ravex/viagemfaturada/RX-8/cancelar", FakeReply::json(200, R"({"success":"false","message":"em rota"})")); },
         "Cancela", "Cancelando Viagem Faturada|{\"success\":\"false\",\"message\":\"em rota\"}|", enviados, ""},
        {"incerto", [&] { enviado(); fake.queue("/ravex/viagemfaturada/RX-8/cancelar", FakeReply::json(200, R"({"success":"talvez"})")); },
         "Cancela", "Cancelando Viagem Faturada|", enviados, ""},
        {"servidor", [&] { enviado(); fake.queue("/ravex/viagemfaturada/RX-8/cancelar", FakeReply::json(500, R"({"message":"erro"})")); },
         "Cancela",
         "Cancelando Viagem Faturada|Atenção! Falha no Cancelamento da Viagem Faturada - {\"message\":\"erro\"}, "
         "verique no console de integração|",
         enviados, "Envio de Viagem Faturada Pendente",
         R"(Envio de Viagem Faturada Pendente INCLUSÃO|Integração Pendente (Servidor)|{"message":"erro"})"},
        // a delivery resource missing from the registry stops before any delivery is sent
        {"recurso", [&] { exec("DELETE FROM talvo_mat.integracao_recurso WHERE nome_recurso = 'enviarEntregas'"); },
         "Envia",
         "Entrega do pedido: 2902|Atenção, recurso login não parametrizado no Console de Integração|"
         "Atenção, recurso enviarEntregas não parametrizado na API 22, verifique no console de "
         "Integração.|",
         "I29001|-;I29002|-;I29011|-;I29031|KEEP;N2900|-;N2901|-;N2902|-;N2903|KEEP;P2901|-;P2902|-;P2903|KEEP;"
         "R290|RX-111;R291|KEEP",
         "Recurso Pendente"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // Removes the ids of the case before, so that the send starts from the trip again. Load
        // 291 is not named in any of the four statements.
        exec("UPDATE talvo_nfe.item_nota SET id_integracao_monitoramento = NULL WHERE id_nota_fiscal IN (2900, 2901)");
        exec("UPDATE talvo_nfe.nota_fiscal SET id_integracao_monitoramento = NULL WHERE id_nota_fiscal IN (2900, 2901)");
        exec("UPDATE talvo_ven.pedido SET id_entrega_monitoramento = NULL WHERE sequencial_romaneio = 290");
        exec("UPDATE talvo_ven.romaneio SET id_viagem_monitoramento = NULL WHERE sequencial_romaneio = 290");
        // After the clearing, because the cancellation cases put their own ids in. The last case
        // removes a resource that is not put back, so it has to stay last.
        c.prepara();
        exec("DELETE FROM talvo_mat.integracao_log");
        auto w = janela(3, 290, c.acao);
        // Below the 2.5 seconds of the silent reply.
        w->tempoLimiteMs = 500;
        // The cancellation is called below its click handler, so no question is asked and no
        // answer has to be prepared.
        if (std::string(c.acao) == "Cancela")
            w->OperacaoCancela(22, QStringLiteral("X"));
        else
            w->btn_EnviaClick(nullptr);
        const std::string m = memo(*w);
        // The expected text closes with "|", so the line must be the last one, and the steps after
        // the break cannot have written anything.
        EXPECT_TRUE(m.size() >= c.fim.size() && m.compare(m.size() - c.fim.size(), c.fim.size(), c.fim) == 0) << m;
        // Read from the window and not from the log, since a missing resource leaves its name here
        // without a row to be resolved.
        EXPECT_EQ(w->vIdentificador.toStdString(), c.identificador);
        EXPECT_EQ(ids(), c.estado);
        // Without the key and the mark, which the other tests compare; the order is that of
        // writing.
        EXPECT_EQ(rows("SELECT l.identificador, l.situacao, l.json_retorno FROM talvo_mat.integracao_log l "
                       "WHERE l.resolve_integracao = 1 ORDER BY l.id_integracao_log"),
                  c.falhas);
    }
    // The trip with its partners, weights and values was not sent to the other address.
    EXPECT_EQ(alheio.requestCount(), 0u);
}

} // namespace
} // namespace talvo::integrations::test
