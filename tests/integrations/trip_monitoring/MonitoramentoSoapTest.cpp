// The layout-R trip send and cancel of a romaneio against a loopback fake of the Ravex
// service, on a small fixture: romaneio 700 of company 5 with a load transshipped from it
// (701), a load handed over with no transshipment mark (702, left out), two orders of one
// customer without delivery place, an order with a place, and a cancelled invoice.

#include "integrations/trip_monitoring/U_IntegracaoMonitoramento.h"

#include "integrations/soap_contracts/WSIntegracaoRavex.h"

#include "frame/U_RotinasBanco.h"
#include "tests/integrations/IntegrationsFixture.h"
#include "tests/support/fakehttp/FakeHttpServer.h"
#include "tests/support/fakehttp/TestCertificates.h"

#include <QFile>
#include <QRegularExpression>
#include <QTextBlock>
#include <QTextEdit>

namespace talvo::integrations::test {
namespace {

using talvo::test::FakeHttpServer;
using talvo::test::FakeReply;
using talvo::test::FakeRequest;

// The stored service url and the routes registered on the fakes share this path, so a request
// reaches its canned reply only while both are built from this constant.
const char* const kCaminho = "/sivirafull/Service.asmx";

// Wraps membros in the response and result elements that SOAP names after the operation: op
// "CancelarViagem" gives CancelarViagemResponse around CancelarViagemResult, in the Ravex
// namespace. membros goes in unescaped, so it must already be well-formed XML.
std::string resposta(const std::string& op, const std::string& membros)
{
    return "<soap:Envelope xmlns:soap=\"http://schemas.xmlsoap.org/soap/envelope/\"><soap:Body><" + op
        + "Response xmlns=\"" + ravex::NamespaceRavex().toStdString() + "\"><" + op + "Result>" + membros + "</"
        + op + "Result></" + op + "Response></soap:Body></soap:Envelope>";
}

// The status is a parameter because a SOAP fault travels with HTTP 500 while ordinary answers use
// 200; both carry the same XML content type.
FakeReply xml(int status, const std::string& corpo)
{
    return FakeReply::text(status, corpo, "text/xml; charset=utf-8");
}

// Base of the layout-R tests. SetUp fills the tables and points company 5 at the fake, each test
// registers the reply it wants, envia() or cancela() makes the call, and estado() shows what the
// call left in the database.
class MonitoramentoSoap : public IntegrationsFixture {
protected:
    // Runs once, before the first test of the suite, so the Ravex types are registered by the time
    // any test sends.
    static void SetUpTestSuite() { ravex::RegistraRavex(); }

    void SetUp() override
    {
        IntegrationsFixture::SetUp();
        // A skip raised in the base SetUp returns from that function alone. Without this check the
        // inserts below would still run on a fixture that was not set up.
        if (IsSkipped())
            return;
        // Must come before the list below, because the parametros row embeds this url.
        url = fake.url(kCaminho);
        // The range is a braced list, so its elements must share one type. That is why plain
        // literals are wrapped in std::string; the parametros statement already becomes one by
        // concatenation with url. Several rows exist for contrast: company 6 has no parametros
        // row, item 8011 has two lots with different expiry dates while 8012 has none, and invoice
        // 9005 has situacao 'C' where the others have 'I'.
        for (const std::string& sql : {
                 std::string("INSERT INTO talvo_fis.empresa (codigo_empresa, razao_social, cgc, cep) VALUES "
                             "(5, 'FRIGO RAVEX', '33.333.333/0001-33', '79000-000')"),
                 std::string("INSERT INTO talvo_fis.empresa (codigo_empresa, razao_social) VALUES (6, 'SEM PARAMETROS')"),
                 std::string("INSERT INTO talvo_fin.cep (cep, codigo_cidade) VALUES ('79000-000', 50)"),
                 std::string("INSERT INTO talvo_fin.cidade (id_cidade, descricao, uf, codigo_municipio_ibge) VALUES "
                             "(50, 'CAMPO GRANDE', 'MS', 5002704)"),
                 "INSERT INTO talvo_ven.parametros (codigo_empresa, utiliza_monitoramento_viagem, layout_integracao, "
                 "web_service_host, web_service_url, web_service_usuario, web_service_senha, codigo_cancelamento, "
                 "tipo_monitoramento, temperatura_minima, temperatura_maxima) VALUES (5, 1, 'R', '127.0.0.1', '"
                     + url + "', 'ravexuser', 's3gredo', 'CANC01', 'REFRIGERADO', -18, -12)",
                 std::string("INSERT INTO talvo_fin.regiao_venda (sequencial_regiao_venda, nome) VALUES (7, 'CENTRO-OESTE')"),
                 std::string("INSERT INTO talvo_ven.entidade (id_entidade, nome, fone) VALUES (400, 'JOAO', '67 99999-0000')"),
                 std::string("INSERT INTO talvo_rh.funcionario (codigo_funcionario, nome, id_entidade) VALUES "
                             "(40, 'JOAO MOTORISTA', 400)"),
                 std::string("INSERT INTO talvo_pec.pesagem (id_pesagem, peso_bruto) VALUES (90, 12500.5)"),
                 std::string("INSERT INTO talvo_ven.romaneio (sequencial_romaneio, codigo_empresa, sequencial_transportadora, "
                             "codigo_motorista, placa_veiculo, sequencial_regiao_venda, id_pesagem, "
                             "possui_romaneio_transbordo, status_monitoramento) VALUES (700, 5, 33, 40, 'ABC1D23', 7, 90, 0, 'P')"),
                 std::string("INSERT INTO talvo_ven.romaneio (sequencial_romaneio, codigo_empresa, sequencial_romaneio_mestre, "
                             "transbordo_carga) VALUES (701, 5, 700, 1)"),
                 std::string("INSERT INTO talvo_ven.romaneio (sequencial_romaneio, codigo_empresa, sequencial_romaneio_mestre, "
                             "transbordo_carga, status_monitoramento) VALUES (702, 5, 700, 0, 'P')"),
                 std::string("INSERT INTO talvo_fin.cliente (codigo_cliente, razao_social, cgc, endereco, numero, bairro, cidade, "
                             "latitude, longitude) VALUES (501, 'CLIENTE UM LTDA', '22.222.222/0001-22', 'RUA A', '100', "
                             "'CENTRO', 'CAMPO GRANDE', '-20.46', '-54.62')"),
                 std::string("INSERT INTO talvo_fin.cliente (codigo_cliente, razao_social, cgc, latitude, longitude) VALUES "
                             "(502, 'CLIENTE DOIS SA', '44.444.444/0001-44', '-1', '-1')"),
                 std::string("INSERT INTO talvo_fin.local_entrega (sequencial_local_entrega, codigo_cliente, codigo_local, "
                             "endereco, numero, bairro, cidade) VALUES (60, 502, 'LE-60', 'AV B', '200', 'VILA', 'DOURADOS')"),
                 std::string("INSERT INTO talvo_fin.representante (codigo_representante, razao_social, fone, e_mail) VALUES "
                             "(9, 'VENDEDOR NOVE', '67 3333-4444', 'v9@demo.br')"),
                 std::string("INSERT INTO talvo_ven.pedido (sequencial_pedido, codigo_empresa, codigo_cliente, "
                             "codigo_representante, sequencial_romaneio, ordem_carregamento, data_entrega) VALUES "
                             "(801, 5, 501, 9, 700, 1, TO_DATE('20/12/2026 08:00', 'DD/MM/YYYY HH24:MI'))"),
                 std::string("INSERT INTO talvo_ven.pedido (sequencial_pedido, codigo_empresa, codigo_cliente, "
                             "codigo_representante, sequencial_romaneio, ordem_carregamento) VALUES (802, 5, 501, 9, 701, 2)"),
                 std::string("INSERT INTO talvo_ven.pedido (sequencial_pedido, codigo_empresa, codigo_cliente, "
                             "codigo_representante, sequencial_romaneio, ordem_carregamento, sequencial_local_entrega, "
                             "data_entrega) VALUES (803, 5, 502, 9, 700, 3, 60, TO_DATE('21/12/2026 10:30', 'DD/MM/YYYY HH24:MI'))"),
                 std::string("INSERT INTO talvo_ven.pedido (sequencial_pedido, codigo_empresa, codigo_cliente, "
                             "codigo_representante, sequencial_romaneio, ordem_carregamento, data_entrega) VALUES "
                             "(804, 5, 501, 9, 702, 9, TO_DATE('25/12/2026 10:30', 'DD/MM/YYYY HH24:MI'))"),
                 std::string("INSERT INTO talvo_ven.pedido (sequencial_pedido, codigo_empresa, codigo_cliente, "
                             "codigo_representante, sequencial_romaneio, ordem_carregamento, data_entrega) VALUES "
                             "(805, 5, 501, 9, 700, 8, TO_DATE('26/12/2026 10:30', 'DD/MM/YYYY HH24:MI'))"),
                 std::string("INSERT INTO talvo_mat.nota_saida (sequencial_nota_saida, codigo_empresa, sequencial_pedido, "
                             "sequencial_romaneio, nota_saida, serie, situacao, valor_total, peso_bruto, peso_liquido, "
                             "data_saida, observacoes_corpo, observacoes_adicionais) VALUES (9001, 5, 801, 700, 1001, '1', "
                             "'I', 1000.27, 500.5, 480, TO_DATE('19/12/2026 07:00', 'DD/MM/YYYY HH24:MI'), 'OBS1', 'ADIC')"),
                 std::string("INSERT INTO talvo_mat.nota_saida (sequencial_nota_saida, codigo_empresa, sequencial_pedido, "
                             "sequencial_romaneio, nota_saida, serie, situacao, valor_total, peso_bruto, peso_liquido, "
                             "data_saida) VALUES (9002, 5, 802, 701, 1002, '1', 'I', 200.10, 100, 95, "
                             "TO_DATE('19/12/2026 07:00', 'DD/MM/YYYY HH24:MI'))"),
                 std::string("INSERT INTO talvo_mat.nota_saida (sequencial_nota_saida, codigo_empresa, sequencial_pedido, "
                             "sequencial_romaneio, nota_saida, serie, situacao, valor_total, peso_bruto, peso_liquido, "
                             "data_saida) VALUES (9003, 5, 803, 700, 1003, '1', 'I', 300, 150.26, 140, "
                             "TO_DATE('19/12/2026 07:00', 'DD/MM/YYYY HH24:MI'))"),
                 std::string("INSERT INTO talvo_mat.nota_saida (sequencial_nota_saida, codigo_empresa, sequencial_pedido, "
                             "sequencial_romaneio, nota_saida, serie, situacao, valor_total, peso_bruto, data_saida) VALUES "
                             "(9004, 5, 804, 702, 1004, '1', 'I', 999, 999, TO_DATE('19/12/2026 07:00', 'DD/MM/YYYY HH24:MI'))"),
                 std::string("INSERT INTO talvo_mat.nota_saida (sequencial_nota_saida, codigo_empresa, sequencial_pedido, "
                             "sequencial_romaneio, nota_saida, serie, situacao, valor_total, peso_bruto, data_saida) VALUES "
                             "(9005, 5, 805, 700, 1005, '1', 'C', 888, 888, TO_DATE('19/12/2026 07:00', 'DD/MM/YYYY HH24:MI'))"),
                 std::string("INSERT INTO talvo_mat.unidade_medida (codigo_unidade_medida, descricao) VALUES ('KG', 'QUILOGRAMA')"),
                 std::string("INSERT INTO talvo_mat.unidade_medida (codigo_unidade_medida, descricao) VALUES ('CX', 'CAIXA')"),
                 std::string("INSERT INTO talvo_ven.embalagem (sequencial_embalagem, descricao, peso) VALUES (3, 'CAIXA', 0.75)"),
                 std::string("INSERT INTO talvo_ven.produto (sequencial_produto, codigo_produto, descricao, codigo_unidade_medida) "
                             "VALUES (70, 'P70', 'PICANHA', 'KG')"),
                 std::string("INSERT INTO talvo_ven.produto (sequencial_produto, codigo_produto, descricao, codigo_unidade_medida, "
                             "embalagem_individual, quantidade_embalagem, tara_producao, sequencial_embalagem) VALUES "
                             "(71, 'P71', 'COSTELA', 'CX', 0.5, 2, 0.25, 3)"),
                 std::string("INSERT INTO talvo_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, sequencial_produto, "
                             "modo_embarque, quantidade_peso, quantidade_faturar) VALUES (8011, 801, 70, 'P', 100, 10)"),
                 std::string("INSERT INTO talvo_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, sequencial_produto, "
                             "modo_embarque, quantidade_peso, quantidade_faturar) VALUES (8012, 801, 71, 'P', 40, 4)"),
                 std::string("INSERT INTO talvo_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, sequencial_produto, "
                             "modo_embarque, quantidade_peso_bruto, quantidade_peso, quantidade_faturar) VALUES "
                             "(8031, 803, 70, 'B', 21.5, 20, 2)"),
                 std::string("INSERT INTO talvo_ven.item_pedido_lote (id_item_pedido_lote, sequencial_item_pedido, "
                             "sequencial_pedido, peso) VALUES (1, 8011, 801, 50)"),
                 std::string("INSERT INTO talvo_ven.item_pedido_lote (id_item_pedido_lote, sequencial_item_pedido, "
                             "sequencial_pedido, peso) VALUES (2, 8011, 801, 50.5)"),
                 std::string("INSERT INTO talvo_pcp.lote_entrada (id_lote_entrada, id_item_pedido_lote, data_producao, "
                             "data_validade, tara_total, quantidade) VALUES (1, 1, TO_DATE('01/12/2026', 'DD/MM/YYYY'), "
                             "TO_DATE('01/03/2027', 'DD/MM/YYYY'), 2, 5)"),
                 std::string("INSERT INTO talvo_pcp.lote_entrada (id_lote_entrada, id_item_pedido_lote, data_producao, "
                             "data_validade, tara_total, quantidade) VALUES (2, 2, TO_DATE('05/12/2026', 'DD/MM/YYYY'), "
                             "TO_DATE('15/02/2027', 'DD/MM/YYYY'), 1.5, 4)"),
                 std::string("INSERT INTO talvo_ven.item_saida_produto (id_item_saida_produto, sequencial_nota_saida, "
                             "sequencial_produto, quantidade, valor_unitario, peso, codigo_unidade_medida) VALUES "
                             "(1, 9001, 70, 10, 45.9, 100.5, 'KG')"),
                 std::string("INSERT INTO talvo_ven.item_saida_produto (id_item_saida_produto, sequencial_nota_saida, "
                             "sequencial_produto, quantidade, valor_unitario, peso) VALUES (2, 9001, 71, 4, 20, 40)"),
                 std::string("INSERT INTO talvo_ven.item_saida_produto (id_item_saida_produto, sequencial_nota_saida, "
                             "sequencial_produto, quantidade, valor_unitario, peso, codigo_unidade_medida) VALUES "
                             "(3, 9003, 70, 2, 45.9, 20, 'KG')"),
             })
            exec(sql);
    }

    // Takes the raw text of a SET list, so several columns can be changed in one call when
    // separated by commas. Only the row of company 5 is touched, and the change lasts until
    // another call puts the values back.
    void parametros(const std::string& atribuicoes) { exec("UPDATE talvo_ven.parametros SET " + atribuicoes + " WHERE codigo_empresa = 5"); }

    // Gathers the output arguments of a send or a cancel. codigo starts at 99, a value no test
    // expects, so a call that returned without setting it would show up instead of passing as -1
    // or 0.
    struct Envio {
        QString xmlEnvio, xmlRetorno, mensagem;
        int codigo = 99;
    };
    // Sends with the store flag on, so the outcome is also written to the romaneio. A test that
    // wants the flag off has to call EnviarViagemMonitoramento directly.
    Envio envia(double romaneio = 700, double empresa = 5)
    {
        Envio e;
        EnviarViagemMonitoramento(romaneio, empresa, true, e.xmlEnvio, e.xmlRetorno, e.codigo, e.mensagem);
        return e;
    }
    // The cancel has no output for the request, so xmlEnvio stays empty here and tests look at the
    // fake's last request instead. The identifier is fixed at 700, the romaneio that estado()
    // reads; id is the trip number given by the service.
    Envio cancela(int id, double empresa = 5)
    {
        Envio e;
        CancelarViagemMonitoramento(id, QStringLiteral("700"), QString(), empresa, true, e.xmlRetorno, e.codigo, e.mensagem);
        return e;
    }

    // The monitoring columns of romaneio 700 (dates and user as set or NULL).
    std::string estado()
    {
        // Dates and XML copies are reduced to the markers D, E and R, since their content changes
        // from run to run; user and protocol are shown as they are. The order is status, send
        // date, send user, protocol, sent copy, returned copy, cancel date, cancel user. A fresh
        // fixture therefore reads "P" followed by seven NULLs.
        return rows("SELECT status_monitoramento, NVL2(data_envio_monitoramento, 'D', 'NULL'), "
                    "NVL(usuario_envio_monitoramento, 'NULL'), NVL(TO_CHAR(protocolo_envio_moni), 'NULL'), "
                    "NVL2(xml_envio_monitoramento, 'E', 'NULL'), NVL2(xml_retorno_monitoramento, 'R', 'NULL'), "
                    "NVL2(data_cancelamento_moni, 'D', 'NULL'), NVL(usuario_cancelamento_moni, 'NULL') "
                    "FROM talvo_ven.romaneio WHERE sequencial_romaneio = 700");
    }

    // Whole days from now to midnight at the start of validade. The integer division drops the
    // fraction towards zero: at noon, a date of tomorrow is 43200 seconds away and gives 0, and
    // one 36 hours in the past gives -1. The result moves with the clock, so the golden file holds
    // placeholders for it.
    static QString dias(const QDate& validade)
    {
        return QString::number(QDateTime::currentDateTime().secsTo(QDateTime(validade, QTime(0, 0))) / 86400);
    }

    // Built with the test object, before SetUp runs, so its url is already known there. GoogleTest
    // creates a new fixture object for each test, which is why request counts start from zero.
    FakeHttpServer fake;
    // Full address of the fake's service. It is kept because the expected XML copies and the
    // restored parameters need the same text that was inserted.
    std::string url;
};

// One element a line in the golden file; the copy itself is one line.
QString semQuebras(const QString& texto)
{
    // Trimming removes the indentation and a carriage return left by Windows line ends, and
    // joining with nothing leaves the elements touching. Blanks at the start or end of a line are
    // lost, so a value that depends on them cannot be written next to a line break in the golden
    // file.
    QStringList linhas;
    for (const QString& l : texto.split('\n'))
        linhas << l.trimmed();
    return linhas.join(QString());
}

// Follows an accepted send through its four results: the values handed back, the copy of the
// request, the request the fake received and the columns of the romaneio.
TEST_F(MonitoramentoSoap, SendWritesTheTripCopiesAndTheAcceptedTripId)
{
    // A non-zero Id means acceptance. It comes back as codigo, is joined to Mensagem as "123 -
    // Viagem importada" and ends up in the protocol column.
    fake.on("POST", kCaminho,
            xml(200, resposta("ImportarViagem", "<Id>123</Id><Mensagem>Viagem importada</Mensagem><Identificador>700</Identificador>")));
    const Envio e = envia();
    EXPECT_EQ(e.codigo, 123);
    EXPECT_EQ(e.mensagem, "123 - Viagem importada");

    QFile golden(QString::fromStdString(talvo::test::sourceDir())
                 + "/tests/integrations/trip_monitoring/golden/viagem_ravex_envio.xml");
    // Fatal on purpose: with the file missing, the comparison would run against empty text and
    // hide the real cause.
    ASSERT_TRUE(golden.open(QIODevice::ReadOnly));
    QString esperado = semQuebras(QString::fromUtf8(golden.readAll()));
    // Fills in what differs between runs. The lot placeholder uses 15/02/2027, the earlier expiry
    // of the two lots of item 8011 (the other is 01/03/2027). The one for items without a lot
    // counts to 30/12/1899, the zero day of OLE dates, so it is a large negative number.
    esperado.replace("{URL}", QString::fromStdString(url))
        .replace("{DIAS_LOTE}", dias(QDate(2027, 2, 15)))
        .replace("{DIAS_SEM_LOTE}", dias(QDate(1899, 12, 30)));
    EXPECT_EQ(e.xmlEnvio.toStdString(), esperado.toStdString());
    // The copy is stored in the database and returned to the caller, so the password must not
    // appear in it, although the request itself has to carry it.
    EXPECT_FALSE(e.xmlEnvio.contains("s3gredo"));
    // The returned copy declares the configured service url as its namespace, not the Ravex
    // namespace that the reply used.
    const QString ns = QString::fromStdString(url);
    // The copy is rebuilt rather than being the bytes received: Body has no prefix, and the inner
    // element repeats the name ImportarViagemResponse where the wire said ImportarViagemResult.
    // Changing either detail changes what is stored.
    EXPECT_EQ(e.xmlRetorno.toStdString(),
              ("<?xml version=\"1.0\" encoding=\"utf-8\"?><soap:Envelope xmlns:soap=\"http://schemas.xmlsoap.org/soap/envelope/\" "
               "xmlns:xsd=\"http://www.w3.org/2001/XMLSchema\" xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\"><Body>"
               "<ImportarViagemResponse xmlns=\"" + ns + "\"><ImportarViagemResponse><Id>123</Id><Mensagem>Viagem importada"
               "</Mensagem><Identificador>700</Identificador></ImportarViagemResponse></ImportarViagemResponse></Body>"
               "</soap:Envelope>").toStdString());

    // The wire request: the password travels, the left-out load does not.
    const FakeRequest pedido = fake.lastRequest();
    // The header value includes the double quotes, and the action is the namespace, a slash and
    // the operation name.
    EXPECT_EQ(pedido.header("SOAPAction"), "\"" + ravex::NamespaceRavex().toStdString() + "/ImportarViagem\"");
    EXPECT_NE(pedido.body.find("<Login>ravexuser</Login><Senha>s3gredo</Senha><Viagem><Identificador>700</Identificador>"),
              std::string::npos);
    // Invoice 1004 belongs to load 702, whose transbordo_carga is 0, and 1005 is the cancelled one
    // of load 700 itself. Each is left out by a different condition, so both numbers are checked.
    EXPECT_EQ(pedido.body.find("1004"), std::string::npos);
    EXPECT_EQ(pedido.body.find("1005"), std::string::npos);

    // The status moves from P to A, the date and database user of the send are filled, and 123 is
    // kept as the protocol. The cancel columns stay empty.
    EXPECT_EQ(estado(), "A|D|" + frame::UsuarioBanco().toStdString() + "|123|E|R|NULL|NULL");
    // What is stored must be the very text returned to the caller, so the password is absent from
    // the database as well.
    EXPECT_EQ(rows("SELECT xml_envio_monitoramento FROM talvo_ven.romaneio WHERE sequencial_romaneio = 700"),
              e.xmlEnvio.toStdString());
    // The invoices of 701 travel inside the trip of 700, yet its own row gets no status, and 702
    // keeps its P. Sorting by the text puts "NULL" before "P", which fixes the order of the
    // answer.
    EXPECT_EQ(rows("SELECT NVL(status_monitoramento, 'NULL') FROM talvo_ven.romaneio WHERE sequencial_romaneio IN (701, 702) "
                   "ORDER BY 1"),
              "NULL;P");
}

// A refusal is an answer, not a failure: codigo is 0 and both copies are stored for consultation,
// but the romaneio must not look sent.
TEST_F(MonitoramentoSoap, RefusedSendKeepsTheCopiesAndLeavesTheTripPending)
{
    // Leaves traces of an earlier send first. Without them the NULLs expected at the end would
    // also hold if the refusal cleared nothing.
    exec("UPDATE talvo_ven.romaneio SET protocolo_envio_moni = 5, usuario_envio_monitoramento = 'X', "
         "data_envio_monitoramento = SYSDATE WHERE sequencial_romaneio = 700");
    fake.on("POST", kCaminho, xml(200, resposta("ImportarViagem", "<Id>0</Id><Mensagem>Placa sem contrato</Mensagem>")));
    const Envio e = envia();
    EXPECT_EQ(e.codigo, 0);
    EXPECT_EQ(e.mensagem, "0 - Placa sem contrato");
    EXPECT_EQ(estado(), "P|NULL|NULL|NULL|E|R|NULL|NULL");
}

// No row matches romaneio 999, and the call goes on with a trip whose fields are empty instead of
// stopping.
TEST_F(MonitoramentoSoap, RomaneioNotFoundStillSendsAnEmptyTrip)
{
    // The reply has no Mensagem, so the text built from it is the Id, the separator and nothing
    // more: "0 - ".
    fake.on("POST", kCaminho, xml(200, resposta("ImportarViagem", "<Id>0</Id>")));
    Envio e;
    EnviarViagemMonitoramento(999, 5, false, e.xmlEnvio, e.xmlRetorno, e.codigo, e.mensagem);
    EXPECT_EQ(e.mensagem, "0 - ");
    const FakeRequest pedido = fake.lastRequest();
    // On the wire the missing identifier is left out altogether, making EstimativaInicio the first
    // child of Viagem, whereas the copy checked next writes it as an empty element. The tag is
    // searched without its closing bracket so that attributes on it do not matter.
    EXPECT_NE(pedido.body.find("<Viagem><EstimativaInicio"), std::string::npos) << pedido.body;
    EXPECT_NE(e.xmlEnvio.indexOf("<Viagem><Identificador/><EstimativaInicio/><EstimativaFim/><IdCliente>0</IdCliente>"), -1)
        << e.xmlEnvio.toStdString();
    EXPECT_NE(e.xmlEnvio.indexOf("<Entregas/>"), -1);
    EXPECT_EQ(estado(), "P|NULL|NULL|NULL|NULL|NULL|NULL|NULL"); // store flag cleared
}

// Covers the checks made before any connection. Send and cancel must answer alike in each case.
TEST_F(MonitoramentoSoap, ParametersDecideWhetherAndWhatIsAnswered)
{
    // One variation: the SET text applied to company 5, the company the call is made for, and the
    // whole message expected.
    struct Caso {
        const char* ajuste;
        double empresa;
        const char* mensagem;
    };
    // The first three mean that the company does not use this integration: no parameter row for
    // company 6 (the SET text there changes nothing), monitoring switched off, or another layout.
    // They give -1 with no message. The last three do use it but lack a setting, so the message
    // names what is missing.
    const Caso casos[] = {
        {"codigo_empresa = 5", 6, ""},
        {"utiliza_monitoramento_viagem = 0", 5, ""},
        {"layout_integracao = 'X'", 5, ""},
        {"web_service_url = NULL", 5, "URL do webservice não está parametrizado!"},
        {"web_service_usuario = NULL", 5, "O Usuário do webservice não está parametrizado!"},
        {"web_service_senha = NULL", 5, "A Senha do webservice não está parametrizado!"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.ajuste);
        parametros(c.ajuste);
        Envio e = envia(700, c.empresa);
        EXPECT_EQ(e.codigo, -1);
        EXPECT_EQ(e.mensagem.toStdString(), c.mensagem);
        EXPECT_TRUE(e.xmlEnvio.isEmpty() && e.xmlRetorno.isEmpty());
        e = cancela(123, c.empresa);
        EXPECT_EQ(e.codigo, -1);
        EXPECT_EQ(e.mensagem.toStdString(), c.mensagem);
        // Puts back each column a case may have changed, so that the next one differs from the
        // good setup in a single point. A new case on another column needs that column added here.
        parametros("codigo_empresa = 5, utiliza_monitoramento_viagem = 1, layout_integracao = 'R', web_service_url = '" + url
                   + "', web_service_usuario = 'ravexuser', web_service_senha = 's3gredo'");
    }
    EXPECT_EQ(fake.requestCount(), 0u);
    EXPECT_EQ(estado(), "P|NULL|NULL|NULL|NULL|NULL|NULL|NULL");
}

// Runs the send and the cancel against each way the exchange can break. All must end in -1 with
// the same message prefix and leave the romaneio as it was.
TEST_F(MonitoramentoSoap, FailuresAreReportedAndNothingIsStored)
{
    struct Caso {
        const char* nome;
        FakeReply resposta;
        std::string mensagem; // whole, or its start when it ends with "..."
    };
    FakeReply caiu;
    caiu.dropConnection = true;
    // A second server on its own port, answering any method and path. If a redirect were followed,
    // the request would be counted here.
    FakeHttpServer alheio;
    alheio.on("*", "*", xml(200, "<soap:Envelope xmlns:soap=\"http://schemas.xmlsoap.org/soap/envelope/\"><soap:Body/>"
                                 "</soap:Envelope>"));
    // Status 307 asks the client to repeat the POST with the same body, which would carry login
    // and password to the other address. The expected message names the refused target.
    FakeReply desvio = FakeReply::text(307, "");
    desvio.headers.emplace_back("Location", alheio.url(kCaminho));
    // The body opens an envelope and is then padded with 30 MB without closing it, so neither its
    // size nor its content lets it be read as an answer.
    FakeReply enorme = xml(200, "<soap:Envelope xmlns:soap=\"http://schemas.xmlsoap.org/soap/envelope/\"><soap:Body>");
    enorme.fillerBytes = 30ull * 1024 * 1024;
    // accepts and keeps quiet past the time-out; its late acceptance must count for nothing
    FakeReply calado = xml(200, resposta("ImportarViagem", "<Id>123</Id><Mensagem>Viagem importada</Mensagem>"));
    calado.delayMs = 2500;
    // The time-out is shared by the whole process, so it is saved here and put back after the
    // loop. With 500 ms against the 2500 ms delay, the quiet server is given up on long before it
    // answers. The checks in the loop are EXPECTs, which do not leave the function, so the restore
    // is reached.
    const int tempoAntes = tempoLimiteMonitoramentoMs;
    tempoLimiteMonitoramentoMs = 500;
    const Caso casos[] = {
        {"sent to another port", desvio,
         "Falha no envio do XML. Erro: Redirecionamento para outro endereço recusado: " + alheio.url(kCaminho)},
        {"30 MB that never closes", enorme, "Falha no envio do XML. Erro: ..."},
        {"fault",
         xml(500, "<soap:Envelope xmlns:soap=\"http://schemas.xmlsoap.org/soap/envelope/\"><soap:Body><soap:Fault>"
                  "<faultcode>soap:Server</faultcode><faultstring>Login ou senha inválidos</faultstring></soap:Fault>"
                  "</soap:Body></soap:Envelope>"),
         "Falha no envio do XML. Erro: Login ou senha inválidos"},
        {"malformed", xml(200, "<soap:Envelope><soap:Body><Importar"), "Falha no envio do XML. Erro: ..."},
        {"no answer", caiu, "Falha no envio do XML. Erro: ..."},
        {"silence", calado, "Falha no envio do XML. Erro: ..."},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // Registering the same route again replaces its reply, and the send and the cancel below
        // both meet the reply of the current case.
        fake.on("POST", kCaminho, c.resposta);
        Envio e = envia();
        EXPECT_EQ(e.codigo, -1);
        // For an open ending the three dots are cut off and the rest must be the start of the
        // message, with something after it. "Falha no envio do XML. Erro: ..." leaves a prefix of
        // 29 characters, so a message of exactly 29, with no cause given, fails.
        if (c.mensagem.ends_with("..."))
            EXPECT_TRUE(e.mensagem.startsWith(QString::fromStdString(c.mensagem.substr(0, c.mensagem.size() - 3)))
                        && e.mensagem.size() > int(c.mensagem.size()) - 3)
                << e.mensagem.toStdString();
        else
            EXPECT_EQ(e.mensagem.toStdString(), c.mensagem);
        EXPECT_FALSE(e.xmlEnvio.isEmpty()); // the request copy had been made
        EXPECT_TRUE(e.xmlRetorno.isEmpty());
        e = cancela(123);
        EXPECT_EQ(e.codigo, -1);
        EXPECT_TRUE(e.mensagem.startsWith("Falha no envio do XML. Erro: ")) << e.mensagem.toStdString();
    }
    tempoLimiteMonitoramentoMs = tempoAntes;
    // The caller did get the request copy, but it must not reach the table: a failed exchange
    // keeps even the sent copy out, unlike a refusal.
    EXPECT_EQ(estado(), "P|NULL|NULL|NULL|NULL|NULL|NULL|NULL");
    EXPECT_EQ(alheio.requestCount(), 0u);
}

// The certificate is generated for the test and is not among those the client trusts, so the TLS
// handshake must fail.
TEST_F(MonitoramentoSoap, UntrustedCertificateFailsTheSendBeforeAnythingGoes)
{
    const auto certs = talvo::test::TestCertificates::generate(talvo::test::tempDir() + "/ravex_certs");
    FakeHttpServer seguro(talvo::test::FakeTlsOptions{certs.serverCert, certs.serverKey, "", false});
    // An accepting reply is ready, so a client that went ahead in spite of the certificate would
    // return 1 and not -1.
    seguro.on("POST", kCaminho, xml(200, resposta("ImportarViagem", "<Id>1</Id>")));
    parametros("web_service_url = '" + seguro.url(kCaminho) + "'");
    const Envio e = envia();
    EXPECT_EQ(e.codigo, -1);
    EXPECT_TRUE(e.mensagem.startsWith("Falha no envio do XML. Erro: ")) << e.mensagem.toStdString();
    // The request follows the handshake, so zero requests shows that the credentials were not
    // sent.
    EXPECT_EQ(seguro.requestCount(), 0u);
    EXPECT_EQ(estado(), "P|NULL|NULL|NULL|NULL|NULL|NULL|NULL");
}

TEST_F(MonitoramentoSoap, CancelMarksTheRomaneioOnlyWhenAccepted)
{
    // Puts the romaneio in the state an accepted send leaves behind, as far as status and protocol
    // go, without making one.
    exec("UPDATE talvo_ven.romaneio SET status_monitoramento = 'A', protocolo_envio_moni = 123 WHERE sequencial_romaneio = 700");
    fake.on("POST", kCaminho, xml(200, resposta("CancelarViagem", "<Id>0</Id><Mensagem>Viagem em rota</Mensagem>")));
    Envio e = cancela(123);
    EXPECT_EQ(e.codigo, 0);
    EXPECT_EQ(e.mensagem, "0 - Viagem em rota");
    // A refused cancel changes nothing, and unlike a refused send it does not store the returned
    // copy either.
    EXPECT_EQ(estado(), "A|NULL|NULL|123|NULL|NULL|NULL|NULL");
    const FakeRequest pedido = fake.lastRequest();
    EXPECT_EQ(pedido.header("SOAPAction"), "\"" + ravex::NamespaceRavex().toStdString() + "/CancelarViagem\"");
    // The anomaly code comes from codigo_cancelamento in the company's parameters. Cnpj is sent
    // empty rather than left out.
    EXPECT_NE(pedido.body.find("<Login>ravexuser</Login><Senha>s3gredo</Senha><IdViagem>123</IdViagem>"
                               "<Identificador>700</Identificador><Cnpj/><Anomalia>CANC01</Anomalia>"),
              std::string::npos)
        << pedido.body;

    fake.on("POST", kCaminho, xml(200, resposta("CancelarViagem", "<Id>123</Id><Mensagem>Cancelada</Mensagem>")));
    e = cancela(123);
    EXPECT_EQ(e.codigo, 123);
    EXPECT_EQ(e.mensagem, "123 - Cancelada");
    // The reply carried no Identificador, and the copy still writes it as an empty element, so its
    // shape does not depend on what the service left out.
    EXPECT_EQ(e.xmlRetorno.toStdString(),
              "<?xml version=\"1.0\" encoding=\"utf-8\"?><soap:Envelope xmlns:soap=\"http://schemas.xmlsoap.org/soap/envelope/\" "
              "xmlns:xsd=\"http://www.w3.org/2001/XMLSchema\" xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\"><Body>"
              "<CancelarViagemResponse xmlns=\"" + url + "\"><CancelarViagemResponse><Id>123</Id><Mensagem>Cancelada"
              "</Mensagem><Identificador/></CancelarViagemResponse></CancelarViagemResponse></Body></soap:Envelope>");
    // The protocol of the send survives the cancel, and the returned XML goes to the caller but
    // not into the column of the send's answer.
    EXPECT_EQ(estado(), "C|NULL|NULL|123|NULL|NULL|D|" + frame::UsuarioBanco().toStdString());
}

// Checks the text and then the formatting, since plain text alone would not show a lost colour.
TEST_F(MonitoramentoSoap, LogLinesTakeTheirColourAndWeight)
{
    QTextEdit log;
    ExibirLogMonitoramento(&log, QStringLiteral("Iniciando o envio do XML da Viagem... Romaneio: 700"), Qt::black);
    ExibirLogMonitoramento(&log, QStringLiteral("Envio do XML Concluído!"), Qt::darkGreen);
    ExibirLogMonitoramento(&log, QStringLiteral("Erro: 0 - recusada"), Qt::red);
    EXPECT_EQ(log.toPlainText(),
              "Iniciando o envio do XML da Viagem... Romaneio: 700\nEnvio do XML Concluído!\nErro: 0 - recusada");
    const QColor cores[] = {Qt::black, Qt::darkGreen, Qt::red};
    const bool negrito[] = {false, true, true};
    int i = 0;
    // Each log call must yield exactly one text block, so the counter doubles as the index into
    // the expected colours and weights and has to end at 3, with no empty block before or after.
    // Black lines are normal weight, the green and red ones bold.
    for (QTextBlock b = log.document()->begin(); b.isValid(); b = b.next(), ++i) {
        const QTextCharFormat f = b.begin().fragment().charFormat();
        EXPECT_EQ(f.foreground().color(), cores[i]) << i;
        EXPECT_EQ(f.fontWeight() == QFont::Bold, negrito[i]) << i;
    }
    EXPECT_EQ(i, 3);
}


// The same statements on the shared server: the four queries, the CLOB copies and the
// typed nulls of a refused send.
class MonitoramentoSoapNoServidor : public MonitoramentoSoap {
protected:
    void SetUp() override
    {
        // Has to be set before the inherited SetUp, which prepares the fixture and runs the
        // inserts; set later, the rows would already have gone to the default target.
        alvo = oracle::Target::Postgres;
        MonitoramentoSoap::SetUp();
    }
};

// One romaneio goes through refusal, acceptance and cancel in turn, so each step starts from the
// columns the previous one wrote.
TEST_F(MonitoramentoSoapNoServidor, SendRefusalAndCancelKeepTheirRows)
{
    fake.on("POST", kCaminho, xml(200, resposta("ImportarViagem", "<Id>0</Id><Mensagem>recusada</Mensagem>")));
    Envio e = envia();
    EXPECT_EQ(e.mensagem, "0 - recusada");
    EXPECT_EQ(estado(), "P|NULL|NULL|NULL|E|R|NULL|NULL");
    const FakeRequest pedido = fake.lastRequest();
    // Invoice 1002 belongs to the transshipped load 701, the other two to 700 itself, so finding
    // the three shows that both loads were read.
    for (const char* nota : {"<Numero>1001</Numero>", "<Numero>1002</Numero>", "<Numero>1003</Numero>"})
        EXPECT_NE(pedido.body.find(nota), std::string::npos) << nota;
    // The figure agrees with the fixture's 100.5 of product 70 on the first invoice plus the tares
    // of its two lots, 2 and 1.5: 100.5 + 3.5 = 104.
    EXPECT_NE(pedido.body.find("<PesoTotalBruto>104</PesoTotalBruto>"), std::string::npos) << pedido.body;
    EXPECT_EQ(rows("SELECT to_char(xml_envio_monitoramento) FROM talvo_ven.romaneio WHERE sequencial_romaneio = 700"),
              e.xmlEnvio.toStdString());

    // The second send must overwrite the NULLs left by the refusal and turn P into A, so a refused
    // trip can be sent again.
    fake.on("POST", kCaminho, xml(200, resposta("ImportarViagem", "<Id>321</Id><Mensagem>ok</Mensagem>")));
    e = envia();
    EXPECT_EQ(estado(), "A|D|" + frame::UsuarioBanco().toStdString() + "|321|E|R|NULL|NULL");
    fake.on("POST", kCaminho, xml(200, resposta("CancelarViagem", "<Id>321</Id><Mensagem>ok</Mensagem>")));
    e = cancela(321);
    EXPECT_EQ(e.mensagem, "321 - ok");
    // The cancel adds its own date and user and sets C, while the send's date, user, protocol and
    // both copies remain.
    EXPECT_EQ(estado(), "C|D|" + frame::UsuarioBanco().toStdString() + "|321|E|R|D|" + frame::UsuarioBanco().toStdString());
}

// The demo's layout-R company, pointed at the fake: its load goes with the invoice of the
// load transshipped from it.
class MonitoramentoSoapDemo : public IntegrationsFixture {
protected:
    static void SetUpTestSuite() { ravex::RegistraRavex(); }
    void SetUp() override
    {
        // Like the database target, this has to be chosen before the base SetUp runs. None of the
        // small fixture's rows are inserted here, as this class derives directly from
        // IntegrationsFixture.
        demo = true;
        IntegrationsFixture::SetUp();
    }
    FakeHttpServer fake;
};

TEST_F(MonitoramentoSoapDemo, DemoLoadGoesWithItsTransshippedLoad)
{
    const std::string url = fake.url(kCaminho);
    // Only the address is replaced; the remaining parameters of company 33 are the demo's own, so
    // the test also depends on them being complete.
    exec("UPDATE talvo_ven.parametros SET web_service_url = '" + url + "' WHERE codigo_empresa = 33");
    fake.on("POST", kCaminho, xml(200, resposta("ImportarViagem", "<Id>4521</Id><Mensagem>OK</Mensagem>")));
    QString envio, retorno, mensagem;
    int codigo = 0;
    EnviarViagemMonitoramento(20, 33, true, envio, retorno, codigo, mensagem);
    EXPECT_EQ(mensagem, "4521 - OK");
    const FakeRequest pedido = fake.lastRequest();
    // The request must list both invoices, which shows the master and the transshipped load joined
    // in one trip on the demo's data too.
    EXPECT_NE(pedido.body.find("<Numero>3220</Numero>"), std::string::npos) << pedido.body;
    EXPECT_NE(pedido.body.find("<Numero>3221</Numero>"), std::string::npos) << pedido.body;
    EXPECT_NE(pedido.body.find("<Destino>GRANDE CAMPO GRANDE</Destino>"), std::string::npos);
    EXPECT_EQ(rows("SELECT status_monitoramento, protocolo_envio_moni FROM talvo_ven.romaneio WHERE sequencial_romaneio = 20"),
              "A|4521");
}

} // namespace
} // namespace talvo::integrations::test
