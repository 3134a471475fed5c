// The traceability export of a load: the XML of an order tied back to its carcasses, what
// is stored per load and per order, and the send through the service's library against a
// loopback service.

#include "tests/integrations/IntegrationsFixture.h"

#include "integrations/traceability/SafeTrace.h"
#include "integrations/traceability/WSIntegracaoSafeTrace.h"
#include "platform/ui/testing/ScriptedAnswerer.h"

#include <QDir>
#include <QRegularExpression>

namespace talvo::integrations::test {
namespace {

using talvo::test::FakeHttpServer;
using talvo::test::FakeReply;

// Seeds one load, sequencial_romaneio 77, with orders for three customers, and stands up a
// loopback service that keeps what the export posts. Derived fixtures change the database target
// or add a link first and then call this SetUp, so the same rows serve them too.
class SafeTrace : public IntegrationsFixture {
protected:
    void SetUp() override
    {
        // Runs first because exec below needs the database that the base fixture prepares.
        IntegrationsFixture::SetUp();
        // A skip raised inside the base SetUp only leaves that function, so it has to be asked for
        // again here; otherwise the inserts would run without a database.
        if (IsSkipped())
            return; // no test server: the fixture skipped
        // The handler reads resposta at the moment of the call, so a test may change the text
        // after SetUp and before the export. The status is 200 even for a failure text, which
        // means the export has to tell success from failure by the body.
        servico.on("POST", "/leitor", [this](const talvo::test::FakeRequest& r) {
            recebidos.push_back(r.body);
            // Pushed together with the body, so autorizacoes[i] belongs to recebidos[i].
            autorizacoes.push_back(r.header("Authorization"));
            return FakeReply::text(200, resposta);
        });
        // The export looks for its library under this folder. It is set again for each test
        // because one test points it at a folder without the library.
        frame::DataModule_Library->setHostProgramFolder(QString::fromStdString(talvo::test::buildDir()) + "/bin");
        // Order 700 holds boxes 501 and 502, order 701 box 503, and order 702 has no items. Box
        // 501 reaches its animals through table 40, production order 400, weighing 8001, lot 600
        // and quarters 1 and 2, down to slaughter records 900 and 901. Box 502 names no table, so
        // it adds no carcass. The user and password are stored with blanks around them to show
        // that they are trimmed before use. The element type is std::string because the parameters
        // row is joined at run time with the loopback address.
        for (const std::string& sql : std::vector<std::string>{
                 std::string("INSERT INTO talvo_fis.empresa (codigo_empresa, razao_social, sif, cnpj, uf, cidade) "
                             "VALUES (1, 'FRIGORIFICO MODELO', 4682, '12.345.678/0001-95', 'MS', 'CAMPO GRANDE')"),
                 "INSERT INTO talvo_ven.parametros (codigo_empresa, integra_safe_trace, url_safe_trace, usuario_safe_trace, "
                 "senha_safe_trace, destinatario_safe_trace) VALUES (1, 1, '" + servico.url("/leitor") +
                     "', ' rastreio ', ' s3gredo ', 'qualidade@frigorifico.test')",
                 // customers: 20 takes part; 21 is a branch of 20's group without its own flag; 22 apart
                 "INSERT INTO talvo_fin.cliente (codigo_cliente, razao_social, cgc, cgc_matriz, ativo_safe_trace) "
                 "VALUES (20, 'MERCADO CENTRAL', '98.765.432/0001-10', NULL, 1)",
                 "INSERT INTO talvo_fin.cliente (codigo_cliente, razao_social, cgc, cgc_matriz, ativo_safe_trace) "
                 "VALUES (21, 'MERCADO CENTRAL FILIAL', '98.765.432/0002-00', '98.765.432/0001-10', 0)",
                 "INSERT INTO talvo_fin.cliente (codigo_cliente, razao_social, cgc, ativo_safe_trace) "
                 "VALUES (22, 'OUTRO CLIENTE', '11.111.111/0001-11', 0)",
                 "INSERT INTO talvo_ven.pedido (sequencial_pedido, codigo_empresa, codigo_cliente, sequencial_romaneio) VALUES (700, 1, 20, 77)",
                 "INSERT INTO talvo_ven.pedido (sequencial_pedido, codigo_empresa, codigo_cliente, sequencial_romaneio) VALUES (701, 1, 21, 77)",
                 "INSERT INTO talvo_ven.pedido (sequencial_pedido, codigo_empresa, codigo_cliente, sequencial_romaneio) VALUES (702, 1, 22, 77)",
                 "INSERT INTO talvo_mat.nota_saida (sequencial_nota_saida, codigo_empresa, nota_saida, sequencial_pedido) VALUES (1, 1, 5501, 700)",
                 "INSERT INTO talvo_mat.nota_saida (sequencial_nota_saida, codigo_empresa, nota_saida, sequencial_pedido) VALUES (2, 1, 5502, 701)",
                 "INSERT INTO talvo_ven.produto (sequencial_produto, codigo_produto, descricao, codigo_barra) "
                 "VALUES (1, 'PIC', 'PICANHA BOVINA RESFRIADA A VACUO', '7891234567895')",
                 "INSERT INTO talvo_ven.produto (sequencial_produto, codigo_produto, descricao, codigo_barra) VALUES (2, 'ALC', 'ALCATRA', '789')",
                 "INSERT INTO talvo_ven.produto_ean (sequencial_produto, codigo_empresa, padrao, codigo_ean) VALUES (2, 1, '13', '7890000000017')",
                 "INSERT INTO talvo_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, sequencial_produto) VALUES (1, 700, 1)",
                 "INSERT INTO talvo_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, sequencial_produto) VALUES (2, 700, 2)",
                 "INSERT INTO talvo_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, sequencial_produto) VALUES (3, 701, 2)",
                 "INSERT INTO talvo_ven.item_pedido_lote (id_item_pedido_lote, sequencial_item_pedido, peso) VALUES (11, 1, 1234.5)",
                 "INSERT INTO talvo_ven.item_pedido_lote (id_item_pedido_lote, sequencial_item_pedido, peso) VALUES (12, 2, 20.25)",
                 "INSERT INTO talvo_ven.item_pedido_lote (id_item_pedido_lote, sequencial_item_pedido, peso) VALUES (13, 3, 5)",
                 // boxes: of table 40 (deboned from a slaughter) and of no production table
                 "INSERT INTO talvo_pcp.lote_entrada (id_lote_entrada, numero_caixa, codigo_sif, id_tabela_pcp, id_item_pedido_lote, "
                 "data_producao, data_abate, id_pallet_expedicao) VALUES (501, 'CX0000000000501XYZ', 4682, 40, 11, "
                 "TO_DATE('03/03/2024 07:30:00', 'DD/MM/YYYY HH24:MI:SS'), TO_DATE('01/03/2024', 'DD/MM/YYYY'), 9)",
                 "INSERT INTO talvo_pcp.lote_entrada (id_lote_entrada, numero_caixa, codigo_sif, id_item_pedido_lote, "
                 "data_producao) VALUES (502, 'CX502', 4682, 12, TO_DATE('04/03/2024 08:00:00', 'DD/MM/YYYY HH24:MI:SS'))",
                 "INSERT INTO talvo_pcp.lote_entrada (id_lote_entrada, numero_caixa, codigo_sif, id_item_pedido_lote, "
                 "data_producao) VALUES (503, 'CX503', 4682, 13, TO_DATE('04/03/2024 08:00:00', 'DD/MM/YYYY HH24:MI:SS'))",
                 // the deboning of table 40: its weighing of lot 600 holds quarters of two animals
                 "INSERT INTO talvo_pcp.familia (id_familia, descricao) VALUES (3, 'TRASEIRO')",
                 "INSERT INTO talvo_pcp.tabela_pcp (id_tabela_pcp, codigo_empresa, id_familia) VALUES (40, 1, 3)",
                 "INSERT INTO talvo_pcp.ordem_producao (id_ordem_producao, id_tabela_pcp) VALUES (400, 40)",
                 "INSERT INTO talvo_pcp.lote_entrada (id_lote_entrada, codigo_sif, id_tabela_pcp) VALUES (600, 4682, 39)",
                 "INSERT INTO talvo_pec.pesagem_desossa (id_pesagem_desossa, id_ordem_producao, id_lote_entrada, data_pesagem) "
                 "VALUES (8001, 400, 600, TO_DATE('02/03/2024 06:00:00', 'DD/MM/YYYY HH24:MI:SS'))",
                 "INSERT INTO talvo_pcp.quarteio (id_quarteio, id_lote_entrada, id_registro_abate, banda) VALUES (1, 600, 900, 1)",
                 "INSERT INTO talvo_pcp.quarteio (id_quarteio, id_lote_entrada, id_registro_abate, banda) VALUES (2, 600, 901, 2)",
                 "INSERT INTO talvo_pec.qualidade_carcaca (id_qualidade_carcaca, descricao) VALUES (1, 'MEDIANA')",
                 "INSERT INTO talvo_pec.carcaca_pesagem (id_carcaca_pesagem, id_qualidade_carcaca, peso1, peso2) VALUES (1, 1, 130.5, 128)",
                 "INSERT INTO talvo_pec.carcaca_pesagem (id_carcaca_pesagem, id_qualidade_carcaca, peso1, peso2) VALUES (2, 1, 140, 1139.25)",
                 "INSERT INTO talvo_pec.ordem_compra_gado (id_ordem_compra_gado, id_propriedade_rural) VALUES (60, 70)",
                 "INSERT INTO talvo_pec.lote_abate (id_lote_abate, sequencial_lote, data_abate, id_ordem_compra_gado) "
                 "VALUES (50, 12, TO_DATE('01/03/2024 05:00:00', 'DD/MM/YYYY HH24:MI:SS'), 60)",
                 "INSERT INTO talvo_pec.registro_abate (id_registro_abate, id_lote_abate, id_carcaca_pesagem, codigo_empresa, "
                 "sequencial_abate, sexo, qtde_dentes) VALUES (900, 50, 1, 1, 7, 'M', 4)",
                 "INSERT INTO talvo_pec.registro_abate (id_registro_abate, id_lote_abate, id_carcaca_pesagem, codigo_empresa, "
                 "sequencial_abate, sexo, qtde_dentes) VALUES (901, 50, 2, 1, 8, 'F', 2)",
                 // a property without a CNPJ, of an owner whose number is zeros: the 0 travels empty
                 "INSERT INTO talvo_ven.entidade (id_entidade, nome, cpf_cnpj) VALUES (80, 'JOAO PECUARISTA', '000.000.000-00')",
                 "INSERT INTO talvo_pec.propriedade_rural (id_propriedade_rural, id_entidade, nome, cep, nirf, car) "
                 "VALUES (70, 80, 'FAZENDA BOA VISTA', '79000-000', 'N123', 'MS-5000')",
                 "INSERT INTO talvo_fin.cidade (id_cidade, descricao, uf, latitude, longitude) VALUES (5, 'CAMPO GRANDE', 'MS', '-20.44', '-54.64')",
                 "INSERT INTO talvo_fin.cep (cep, codigo_cidade) VALUES ('79000-000', 5)",
                 "INSERT INTO talvo_pec.recebimento_gado (id_recebimento_gado, id_ordem_compra_gado) VALUES (61, 60)",
                 "INSERT INTO talvo_pec.gta (id_gta, id_recebimento_gado, numero) VALUES (1, 61, 33001)",
                 "INSERT INTO talvo_pec.gta (id_gta, id_recebimento_gado, numero) VALUES (2, 61, 33002)",
                 "INSERT INTO talvo_pec.nota_fiscal_produtor (id_nota_fiscal_produtor, id_ordem_compra_gado, numero) VALUES (1, 60, 444)",
                 "INSERT INTO talvo_pec.grupo_especie (id_grupo_especie, descricao) VALUES (1, 'BOVINO')",
                 "INSERT INTO talvo_pec.especie_gado (id_especie_gado, descricao, id_grupo_especie) VALUES (1, 'BOI', 1)",
                 "INSERT INTO talvo_pec.item_recebimento_gado (id_item_recebimento_gado, id_recebimento_gado, id_especie_gado) VALUES (1, 61, 1)",
             })
            exec(sql);
    }

    FakeHttpServer servico;
    // The text that counts as accepted: with it the load ends as E. A test replaces it before
    // calling the export to play a refusal.
    std::string resposta = "Recebido com sucesso";
    // Filled in order of arrival, so their size is also the number of calls that reached the
    // service.
    std::vector<std::string> recebidos, autorizacoes;
};

// The XML of order 700, written from the element table.
QString xmlDoPedido700()
{
    // The numeroPedido of an entry is the table's id, 40, while that of a box is the order's, 700.
    // The quarter's banda picks the weight: quarter 1 is banda 1 of carcass 1, so peso1, 130.500;
    // quarter 2 is banda 2 of carcass 2, so peso2, 1,139.250. Of the two GTA rows, 33001 and
    // 33002, the entry carries 33002. Times keep their stored hour and just gain the UTC suffix.
    // The owner's number of zeros becomes an empty cnpjPropriedade.
    return QStringLiteral(
           "<?xml version=\"1.0\"?>\n<pedido><tipoProteina>BOVINO</tipoProteina><numeroPedido>700</numeroPedido>"
           "<emailRetorno>qualidade@frigorifico.test</emailRetorno><sifFrigorifico>4682</sifFrigorifico>"
           "<siglaWebService>SAFETRACE</siglaWebService><entradas>"
           "<entrada><codigoArquivo>1</codigoArquivo><numeroPedido>40</numeroPedido><dataAbate>2024-03-01 05:00:00 UTC</dataAbate>"
           "<loteAbate>12</loteAbate><sequencialAbateLote>7</sequencialAbateLote><sexo>M</sexo><idBanda>1</idBanda>"
           "<qtdeDentes>4</qtdeDentes><acabamento>MEDIANA</acabamento><pesoCarcacaQuente>130.500</pesoCarcacaQuente>"
           "<dataDesossa>2024-03-02 06:00:00 UTC</dataDesossa><loteDesossa>8001</loteDesossa><nomeQuarto>TRASEIRO</nomeQuarto>"
           "<sifFrigorifico>4682</sifFrigorifico><razaosocialFrigorifico>FRIGORIFICO MODELO</razaosocialFrigorifico>"
           "<cnpjFrigorifico>12345678000195</cnpjFrigorifico><ufFrigorifico>MS</ufFrigorifico>"
           "<municipioFrigorifico>CAMPO GRANDE</municipioFrigorifico><nomePropriedade>FAZENDA BOA VISTA</nomePropriedade>"
           "<razaoSocialPropriedade>JOAO PECUARISTA</razaoSocialPropriedade><cnpjPropriedade/><ufPropriedade>MS</ufPropriedade>"
           "<nirfPropriedade>N123</nirfPropriedade><municipioPropriedade>CAMPO GRANDE</municipioPropriedade>"
           "<latitudePropriedade>-20.44</latitudePropriedade><longitudePropriedade>-54.64</longitudePropriedade>"
           "<CAR>MS-5000</CAR><codPropriedade>70</codPropriedade><nfPropriedade>444</nfPropriedade><GTA>33002</GTA>"
           "<sifDesossa>4682</sifDesossa></entrada>"
           "<entrada><codigoArquivo>1</codigoArquivo><numeroPedido>40</numeroPedido><dataAbate>2024-03-01 05:00:00 UTC</dataAbate>"
           "<loteAbate>12</loteAbate><sequencialAbateLote>8</sequencialAbateLote><sexo>F</sexo><idBanda>2</idBanda>"
           "<qtdeDentes>2</qtdeDentes><acabamento>MEDIANA</acabamento><pesoCarcacaQuente>1,139.250</pesoCarcacaQuente>"
           "<dataDesossa>2024-03-02 06:00:00 UTC</dataDesossa><loteDesossa>8001</loteDesossa><nomeQuarto>TRASEIRO</nomeQuarto>"
           "<sifFrigorifico>4682</sifFrigorifico><razaosocialFrigorifico>FRIGORIFICO MODELO</razaosocialFrigorifico>"
           "<cnpjFrigorifico>12345678000195</cnpjFrigorifico><ufFrigorifico>MS</ufFrigorifico>"
           "<municipioFrigorifico>CAMPO GRANDE</municipioFrigorifico><nomePropriedade>FAZENDA BOA VISTA</nomePropriedade>"
           "<razaoSocialPropriedade>JOAO PECUARISTA</razaoSocialPropriedade><cnpjPropriedade/><ufPropriedade>MS</ufPropriedade>"
           "<nirfPropriedade>N123</nirfPropriedade><municipioPropriedade>CAMPO GRANDE</municipioPropriedade>"
           "<latitudePropriedade>-20.44</latitudePropriedade><longitudePropriedade>-54.64</longitudePropriedade>"
           "<CAR>MS-5000</CAR><codPropriedade>70</codPropriedade><nfPropriedade>444</nfPropriedade><GTA>33002</GTA>"
           "<sifDesossa>4682</sifDesossa></entrada></entradas><caixas>"
           "<caixa><codigoArquivo>2</codigoArquivo><numeroPedido>700</numeroPedido><codigoProduto>7891234567895</codigoProduto>"
           "<nomeProduto>PICANHA BOVINA RESFRIADA </nomeProduto><pesoLiquidoProduto>1,234.500</pesoLiquidoProduto>"
           "<idCaixa>CX0000000000501</idCaixa><dataDesossa>2024-03-03 07:30:00 UTC</dataDesossa>"
           "<loteDesossa><inter>2024-03-01 UTC</inter></loteDesossa><sifFrigorifico>4682</sifFrigorifico>"
           "<numeroNota>5501</numeroNota><palete>9</palete><cnpjDestino>98765432000110</cnpjDestino></caixa>"
           "<caixa><codigoArquivo>2</codigoArquivo><numeroPedido>700</numeroPedido><codigoProduto>7890000000017</codigoProduto>"
           "<nomeProduto>ALCATRA</nomeProduto><pesoLiquidoProduto>20.250</pesoLiquidoProduto><idCaixa>CX502</idCaixa>"
           "<dataDesossa>2024-03-04 08:00:00 UTC</dataDesossa><loteDesossa><inter/></loteDesossa>"
           "<sifFrigorifico>4682</sifFrigorifico><numeroNota>5501</numeroNota><palete/><cnpjDestino>98765432000110</cnpjDestino>"
           "</caixa></caixas></pedido>\n");
}

// Runs the whole path once: which orders of the load are built, what is stored for them, and which
// one reaches the service with which credentials.
TEST_F(SafeTrace, AnOrdersXmlTiesEachBoxToItsCarcasses)
{
    // 1 is the company and 77 the load; the orders are found through their sequencial_romaneio.
    EnviarIntegracaoSafeTrace(true, 1, 77);
    // Box values are cut or replaced on the way. The 18 characters of CX0000000000501XYZ become
    // the first 15, and the product name is cut at 25 characters, which leaves a blank at its end.
    // Product 2 has the barcode 789, and its thirteen-digit code from produto_ean, 7890000000017,
    // is sent instead. Box 502 has neither pallet nor slaughter date, so palete and inter stay
    // empty.
    const QString esperado = xmlDoPedido700();
    // Compares the full text, so a change in element order, spacing or an empty element's form
    // fails here as much as a wrong value does.
    EXPECT_EQ(rows("select to_char(xml_remessa) from talvo_ven.safetrace_pedido where sequencial_pedido = 700"),
              esperado.toStdString());
    // Fatal on purpose: the next lines index element 0. Order 701 is built because customer 21's
    // cgc_matriz equals the cgc of customer 20, who takes part, although its own flag is 0.
    ASSERT_EQ(recebidos.size(), 1u) << "the branch's order is built and stored but not sent";
    // The body sent must equal the stored text, so what is kept per order is what the service
    // received.
    EXPECT_EQ(QString::fromStdString(recebidos[0]), esperado);
    // Basic authentication over the trimmed pair: ' rastreio ' and ' s3gredo ' are joined as
    // rastreio:s3gredo before the encoding.
    EXPECT_EQ(autorizacoes[0], "Basic " + QByteArray("rastreio:s3gredo").toBase64().toStdString());
    // Order 701 is also marked E although no body was posted for it, so E on an order row does not
    // by itself prove a send.
    EXPECT_EQ(rows("select sequencial_pedido, situacao from talvo_ven.safetrace_pedido order by 1"), "700|E;701|E");
    // The nvl turns a missing sender into '-', which would then show up as a plain mismatch with
    // TALVO.
    EXPECT_EQ(rows("select sequencial_romaneio, situacao, nvl(usuario_envio, '-') from talvo_ven.safetrace"), "77|E|TALVO");
    // Customer 22 has no flag and no cgc_matriz, so its order leaves no row at all, not even a
    // pending one.
    EXPECT_EQ(rows("select count(*) from talvo_ven.safetrace_pedido where sequencial_pedido = 702"), "0");
}

// Repeats the seed against the Postgres target; the rest of the fixture is inherited unchanged.
class SafeTraceNoServidor : public SafeTrace {
protected:
    void SetUp() override
    {
        // Has to come before SafeTrace::SetUp, which already prepares the database and inserts the
        // rows; set afterwards, it would come too late for them.
        alvo = oracle::Target::Postgres;
        SafeTrace::SetUp();
    }
};

// Uses the same expected text as the default target, so number format, date text, row order and
// the treatment of empty values must not depend on the database.
TEST_F(SafeTraceNoServidor, TheSameXmlIsBuiltStoredAndSent)
{
    EnviarIntegracaoSafeTrace(true, 1, 77);
    EXPECT_EQ(rows("select to_char(xml_remessa) from talvo_ven.safetrace_pedido where sequencial_pedido = 700"),
              xmlDoPedido700().toStdString());
    // Guards the index below: with no call received, recebidos[0] would read past the end.
    ASSERT_EQ(recebidos.size(), 1u);
    EXPECT_EQ(QString::fromStdString(recebidos[0]), xmlDoPedido700());
    EXPECT_EQ(rows("select sequencial_romaneio, situacao from talvo_ven.safetrace"), "77|E");
}

// Takes away the slaughter data in steps until the box's date and SIF can come only from the
// production order of its table.
TEST_F(SafeTrace, WithoutSlaughterRecordsTheBoxTakesItsRawMaterialsDateAndSif)
{
    // Quarters 1 and 2 stay but now point at animals that are gone, so the order gets no entries.
    exec("DELETE FROM talvo_pec.registro_abate");
    // In the seed, box 501 and the slaughter lot both give 1 March. The box's own date must go as
    // well, or it would hide the fallback.
    exec("UPDATE talvo_pcp.lote_entrada SET data_abate = NULL WHERE id_lote_entrada = 501");
    // Both values differ from the seed, 9999 against 4682 and 28 February against 1 March, so the
    // result shows where they were read from.
    exec("INSERT INTO talvo_pcp.ordem_producao (id_ordem_producao, id_tabela_pcp, sif, data_abate) "
         "VALUES (401, 40, 9999, TO_DATE('28/02/2024', 'DD/MM/YYYY'))");
    // Leaves 401 as the sole production order of table 40, so there is one possible source for the
    // date and the SIF. Weighing 8001 belonged to order 400 and no longer leads from the table to
    // lot 600.
    exec("DELETE FROM talvo_pcp.ordem_producao WHERE id_ordem_producao = 400");
    EnviarIntegracaoSafeTrace(true, 1, 77);
    const std::string xml = rows("select to_char(xml_remessa) from talvo_ven.safetrace_pedido where sequencial_pedido = 700");
    // Checks date and SIF in one search because they are neighbours in the same box: 28/02/2024
    // becomes 2024-02-28 UTC, and 9999 replaces the 4682 stored on box 501.
    EXPECT_NE(xml.find("<loteDesossa><inter>2024-02-28 UTC</inter></loteDesossa><sifFrigorifico>9999</sifFrigorifico>"),
              std::string::npos)
        << xml;
    // The protein type is taken from the animals' species group, so it goes empty together with
    // the entries.
    EXPECT_NE(xml.find("<tipoProteina/>"), std::string::npos) << "no entries, no protein";
    // An empty list is written as an opening and a closing tag, unlike an empty value such as
    // tipoProteina, which is a single closed tag. The search is for the exact text.
    EXPECT_NE(xml.find("<entradas></entradas>"), std::string::npos) << xml;
}

// A refusal has to do three things: reach the caller as an exception, leave the load marked P, and
// put one message in the notification queue.
TEST_F(SafeTrace, AFailedSendLeavesTheLoadPendingAndQueuesOneNotification)
{
    // The call still succeeds at HTTP level; this text alone makes it a failed send.
    resposta = "falha na estrutura do arquivo";
    // The notification's sender comes from remetente_default of this process, reached through the
    // text inserted next.
    exec("INSERT INTO talvo.processo_notificacao (id_processo_notificacao, descricao, remetente_default) "
         "VALUES (4, 'SAFETRACE', 'erp@frigorifico.test')");
    // The subject is NULL so that the built-in one must be used, and the message holds a
    // placeholder that the export fills with the load's number.
    exec("INSERT INTO talvo.auto_texto (id_auto_texto, id_processo_notificacao, assunto, mensagem) "
         "VALUES (9, 4, NULL, 'Romaneio <sequencial_romaneio>: ')");
    // Links the company to text 9. No WHERE is needed, as the seed has a single row of parameters.
    exec("UPDATE talvo_ven.parametros SET id_auto_texto_safe_trace = 9");
    try {
        EnviarIntegracaoSafeTrace(true, 1, 77);
        // Records the failure and goes on, so a missing exception does not hide the results of the
        // checks on the tables below.
        ADD_FAILURE() << "no failure";
    } catch (const std::exception& e) {
        // The service's own text is passed on between a fixed prefix and the number of the order
        // that failed.
        EXPECT_EQ(QString::fromUtf8(e.what()),
                  "Falha no envio do XML. Erro: falha na estrutura do arquivo Pedido: 700");
    }
    // The load's row outlives the exception, which is what keeps it known as pending.
    EXPECT_EQ(rows("select situacao from talvo_ven.safetrace"), "P");
    // Expecting a single row also proves that only one notification was queued. In the message,
    // <sequencial_romaneio> has become 77 and the service's text follows the template. The 0 in
    // enviado shows that it is queued, not mailed.
    EXPECT_EQ(rows("select remetente, destinatario, assunto, to_char(mensagem), tabela, enviado from talvo.notificacao"),
              "erp@frigorifico.test|qualidade@frigorifico.test|Falha envio/estrutura Integração Safe Trace|"
              "Romaneio 77: falha na estrutura do arquivo|TALVO_VEN.SAFETRACE|0");
}

// Two kinds of stop: a bad parameter ends the export before anything is stored, while a missing
// library shows up only at the send, with the load already stored.
TEST_F(SafeTrace, StopsWithoutTheLibraryOrAParameterAndDoesNothingForADisabledCompany)
{
    // The folder is created but gets no library, so the error is about the missing library and not
    // about a missing path.
    const std::string semBiblioteca = talvo::test::tempDir() + "/sem-biblioteca";
    QDir().mkpath(QString::fromStdString(semBiblioteca));
    // An empty erro means that the export must return without an exception, as for the disabled
    // company. The user made of two blanks shows that a value is trimmed before it is tested for
    // being there.
    struct Case {
        const char* what;
        std::string preparo;
        QString erro;
    } cases[] = {
        {"no address", "UPDATE talvo_ven.parametros SET url_safe_trace = NULL", "URL do webservice não está parametrizado!"},
        {"no user", "UPDATE talvo_ven.parametros SET usuario_safe_trace = '  '", "O Usuário do webservice não está parametrizado!"},
        {"no password", "UPDATE talvo_ven.parametros SET senha_safe_trace = NULL", "A Senha do webservice não está parametrizado!"},
        {"no recipient", "UPDATE talvo_ven.parametros SET destinatario_safe_trace = NULL",
         "O email do destinatário de Notificação em caso de falha de envio/estrutura não está parametrizado!"},
        {"disabled company", "UPDATE talvo_ven.parametros SET integra_safe_trace = 0", ""},
    };
    for (const auto& c : cases) {
        // Each case breaks one parameter of the full seed and is then undone. This relies on the
        // export stopping before a commit, since a commit would discard the savepoint.
        host->savepoint("caso");
        exec(c.preparo);
        // Declared inside the loop so that a message from the previous case cannot stand in for
        // one that was not thrown.
        QString erro;
        try {
            EnviarIntegracaoSafeTrace(true, 1, 77);
        } catch (const std::exception& e) {
            erro = QString::fromUtf8(e.what());
        }
        EXPECT_EQ(erro, c.erro) << c.what;
        // The parameters are checked before the load is recorded, so not even a pending row may be
        // left.
        EXPECT_EQ(rows("select count(*) from talvo_ven.safetrace"), "0") << c.what;
        host->rollbackTo("caso");
    }
    // Checked once after the loop, as the list would have kept a call from any of the cases.
    EXPECT_TRUE(recebidos.empty());
    // Ends the transaction that held the savepoints; the parameters are back to their seeded
    // values for the second half.
    host->commit();

    // The folder is held by the shared library module and not by this fixture, so the change lasts
    // until a later SetUp sets it again.
    frame::DataModule_Library->setHostProgramFolder(QString::fromStdString(semBiblioteca));
    try {
        EnviarIntegracaoSafeTrace(true, 1, 77);
        ADD_FAILURE() << "no failure";
    } catch (const std::exception& e) {
        // Carries the prefix of a failed send, unlike the parameter errors above, because the
        // library is looked for only when the XML is due to go out.
        EXPECT_EQ(QString::fromUtf8(e.what()),
                  "Falha no envio do XML. Erro: DLLSafeTrace não localizada na raiz da aplicação! Por favor verifique.");
    }
    // The load was stored before the send was tried and remains pending.
    EXPECT_EQ(rows("select situacao from talvo_ven.safetrace"), "P");
}

// Order 700's deboned lot also holds a quarter of an animal slaughtered at a second plant,
// whose slaughter records live behind that plant's database link.
class SafeTraceOutraPlanta : public SafeTrace {
protected:
    // Builds the second plant's database first, registers it as a link, and only then runs the
    // common SetUp, so the link is known when the main database is prepared.
    void SetUp() override
    {
        oracle::Options planta;
        // The counter and the test's name together give each test its own file, so rows of an
        // earlier test cannot clash with these inserts.
        planta.path = talvo::test::tempDir() + "/planta2_" + std::to_string(++n_) + "_"
            + ::testing::UnitTest::GetInstance()->current_test_info()->name() + ".db";
        {
            // The connection ends with this block, so the plant's file is no longer held open here
            // when the link comes into use.
            auto remota = oracle::Connection::open(planta);
            // The same schema as the main database, so a query can read the same tables on either
            // side of the link.
            oracle::applySchemaFiles(*remota, talvo::test::sourceDir() + "/database/schema");
            // Animal 902 with the rows its entry needs: carcass, quality, slaughter lot, company,
            // purchase, property and owner. Its ids differ from those of the main database, so a
            // join that mixed the two sides would find nothing.
            for (const char* sql : {
                     "INSERT INTO talvo_pec.registro_abate (id_registro_abate, id_lote_abate, id_carcaca_pesagem, "
                     "codigo_empresa, sequencial_abate, sexo, qtde_dentes) VALUES (902, 56, 3, 7, 9, 'M', 6)",
                     "INSERT INTO talvo_pec.carcaca_pesagem (id_carcaca_pesagem, id_qualidade_carcaca, peso1, peso2) "
                     "VALUES (3, 2, 150, 151)",
                     "INSERT INTO talvo_pec.qualidade_carcaca (id_qualidade_carcaca, descricao) VALUES (2, 'BOA')",
                     "INSERT INTO talvo_pec.lote_abate (id_lote_abate, sequencial_lote, data_abate, id_ordem_compra_gado) "
                     "VALUES (56, 21, TO_DATE('27/02/2024 04:00:00', 'DD/MM/YYYY HH24:MI:SS'), 66)",
                     "INSERT INTO talvo_fis.empresa (codigo_empresa, razao_social, sif, cnpj, uf, cidade) "
                     "VALUES (7, 'FRIGORIFICO PARCEIRO', 999, '11.222.333/0001-81', 'MT', 'CUIABA')",
                     "INSERT INTO talvo_pec.ordem_compra_gado (id_ordem_compra_gado, id_propriedade_rural) VALUES (66, 76)",
                     "INSERT INTO talvo_pec.propriedade_rural (id_propriedade_rural, id_entidade, nome, nirf, car) "
                     "VALUES (76, 86, 'FAZENDA LONGE', 'N9', 'MT-1')",
                     "INSERT INTO talvo_ven.entidade (id_entidade, nome, cpf_cnpj) VALUES (86, 'MARIA CRIADORA', '123.456.789-09')",
                 })
                remota->execute(sql);
        }
        // Registered in capitals, while the unit below stores planta2 in small letters: the lookup
        // must ignore case.
        options.links["PLANTA2"] = planta.path;
        SafeTrace::SetUp();
        // A third quarter in lot 600, whose animal 902 is absent from the local slaughter records;
        // read locally alone, it would yield no entry.
        exec("INSERT INTO talvo_pcp.quarteio (id_quarteio, id_lote_entrada, id_registro_abate, banda) VALUES (3, 600, 902, 1)");
        exec("INSERT INTO talvo.unidade (codigo_unidade, descricao, dblink) VALUES (2, 'PLANTA 2', 'planta2')");
        // Ties order 700 to unit 2. This is how the export gets from an order to the link of
        // another plant.
        exec("INSERT INTO talvo_ven.consistencia_item_recepcao (id_consistencia_item_recepcao, sequencial_pedido, "
             "codigo_unidade) VALUES (1, 700, 2)");
    }

    // Shortens the stored XML of an order to one "sequence company" pair per entry, joined by
    // semicolons. An order without a row or without entries gives an empty string.
    std::string entradas(qlonglong pedido)
    {
        const QString xml = QString::fromStdString(
            rows("select to_char(xml_remessa) from talvo_ven.safetrace_pedido where sequencial_pedido = " + std::to_string(pedido)));
        QStringList out;
        // The lazy gaps stop at the nearest following tag, so each match stays within one entry.
        // The pattern counts on sequencialAbateLote being written before razaosocialFrigorifico.
        static const QRegularExpression entrada(
            QStringLiteral("<entrada>.*?<sequencialAbateLote>(\\d+)</sequencialAbateLote>.*?"
                           "<razaosocialFrigorifico>([^<]*)</razaosocialFrigorifico>.*?</entrada>"));
        for (auto it = entrada.globalMatch(xml); it.hasNext();) {
            const auto m = it.next();
            // The first entry, for example, gives "7 FRIGORIFICO MODELO".
            out << m.captured(1) + " " + m.captured(2);
        }
        return out.join(';').toStdString();
    }

    // Static because the test framework creates a new fixture object for each test; an ordinary
    // member would start at 0 every time.
    static inline int n_ = 0;
};

// One deboned lot with animals from two plants must give a single list of entries, each with the
// company of the plant that slaughtered it.
TEST_F(SafeTraceOutraPlanta, TheOtherPlantsCarcassesAreReadThroughItsLinkBesideTheOwnOnes)
{
    EnviarIntegracaoSafeTrace(true, 1, 77);
    // The plant's own animals 7 and 8 come first, and the linked one, 9, follows under its own
    // company's name.
    EXPECT_EQ(entradas(700), "7 FRIGORIFICO MODELO;8 FRIGORIFICO MODELO;9 FRIGORIFICO PARCEIRO");
    EXPECT_EQ(rows("select situacao from talvo_ven.safetrace"), "E");
}

// The link name has to match a configured link as a whole. The last two names begin with the valid
// planta2 and continue with SQL text, so matching just the beginning would let them through to the
// query.
TEST_F(SafeTraceOutraPlanta, ALinkNameThatIsNotAConfiguredLinkFailsTheOrderUnread)
{
    for (const char* nome : {"planta3", "planta2 p, talvo_fin.cliente", "planta2--"}) {
        // Updates without a WHERE because the fixture inserts a single unit.
        exec(std::string("UPDATE talvo.unidade SET dblink = '") + nome + "'");
        QString erro;
        try {
            EnviarIntegracaoSafeTrace(true, 1, 77);
        } catch (const std::exception& e) {
            erro = QString::fromUtf8(e.what());
        }
        // The name is quoted back exactly as stored, so whoever reads the message can find the
        // wrong entry in the unit's record.
        EXPECT_EQ(erro, QStringLiteral("Falha no envio do XML. Erro: Erro na geração dos dados de Integração Safe Trace: "
                                       "O link de banco de dados \"%1\" da unidade do pedido 700 não está configurado.")
                            .arg(QString::fromUtf8(nome)));
        // Order 701 uses no link, yet it must not be stored either: the bad name stops the whole
        // load.
        EXPECT_EQ(rows("select count(*) from talvo_ven.safetrace_pedido"), "0") << nome << ": nothing built, nothing stored";
    }
    EXPECT_TRUE(recebidos.empty());
}

// The weight format used in the XML: always three decimals after a point, with a comma between
// groups of three digits, whatever the machine's regional settings.
TEST(PesoSafeTrace, PointDecimalsAndCommaGroups)
{
    EXPECT_EQ(PesoSafeTrace(1234.5), "1,234.500");
    // Zero keeps its leading digit and its decimals instead of becoming empty.
    EXPECT_EQ(PesoSafeTrace(0), "0.000");
    EXPECT_EQ(PesoSafeTrace(20.25), "20.250");
    // Seven digits before the point need two commas, which shows that the grouping repeats.
    EXPECT_EQ(PesoSafeTrace(1234567.25), "1,234,567.250");
}

} // namespace
} // namespace talvo::integrations::test
