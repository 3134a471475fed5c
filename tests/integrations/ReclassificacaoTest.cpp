// The reclassification of a document posted to the webhook service: which documents and
// items each kind finds, the body of the data model, and when nothing is sent.

#include "tests/integrations/IntegrationsFixture.h"

#include "integrations/webhook/Webhooks_API_Reclassificacao.h"

namespace talvo::integrations::test {
namespace {

using talvo::test::FakeReply;

// Seeds one load that mixes orders and lots that count with others that must be left out, so a
// query that loses one of its conditions changes the expected company, date, quantities or
// weights. Product numbers 1 to 4 are CARC, TRAS, DIAN and MIUD; the tests refer to them by
// number, by product code or by material code.
class Reclassificacao : public IntegrationsFixture {
protected:
    void SetUp() override
    {
        IntegrationsFixture::SetUp();
        // host is null after a skip, so the inserts below could not run.
        if (IsSkipped())
            return; // no test server: the fixture skipped
        // The rows go in as listed, parents before the rows that point to them. Several are there
        // to be ignored: order 9004 has the earliest date of load 500, but its item is offal; lot
        // 4 is CARC on a CARC item, so nothing changes class; lot 7 belongs to load 501; item 6
        // gives order 9001 a second item without lots, which must add nothing to the totals.
        for (const char* sql : {
                 "INSERT INTO talvo_fis.tipo_item_efd (id_tipo_item_efd, codigo, descricao) VALUES (1, '04', 'PRODUTO ACABADO')",
                 "INSERT INTO talvo_mat.material (codigo_material, descricao, id_tipo_item_efd) VALUES (100, 'CARCACA', 1)",
                 "INSERT INTO talvo_mat.material (codigo_material, descricao, id_tipo_item_efd) VALUES (102, 'TRASEIRO', 1)",
                 "INSERT INTO talvo_mat.material (codigo_material, descricao, id_tipo_item_efd) VALUES (103, 'DIANTEIRO', 1)",
                 "INSERT INTO talvo_mat.material (codigo_material, descricao) VALUES (104, 'MIUDOS')",
                 "INSERT INTO talvo_ven.produto (sequencial_produto, codigo_produto, codigo_material) VALUES (1, 'CARC', 100)",
                 "INSERT INTO talvo_ven.produto (sequencial_produto, codigo_produto, codigo_material) VALUES (2, 'TRAS', 102)",
                 "INSERT INTO talvo_ven.produto (sequencial_produto, codigo_produto, codigo_material) VALUES (3, 'DIAN', 103)",
                 "INSERT INTO talvo_ven.produto (sequencial_produto, codigo_produto, codigo_material) VALUES (4, 'MIUD', 104)",
                 // entry stock accounts: of the carcass (reclassified), of offal (no EFD type)
                 "INSERT INTO talvo_ven.conta_corrente_produto (sequencial_conta_corrente, sequencial_produto) VALUES (70, 1)",
                 "INSERT INTO talvo_ven.conta_corrente_produto (sequencial_conta_corrente, sequencial_produto) VALUES (71, 4)",
                 // load 500: three orders that count, one whose item is offal; load 501 apart
                 "INSERT INTO talvo_ven.pedido (sequencial_pedido, codigo_empresa, codigo_cliente, data_emissao, sequencial_romaneio) "
                 "VALUES (9001, 1, 1, TO_DATE('02/03/2024 10:00', 'DD/MM/YYYY HH24:MI'), 500)",
                 "INSERT INTO talvo_ven.pedido (sequencial_pedido, codigo_empresa, codigo_cliente, data_emissao, sequencial_romaneio) "
                 "VALUES (9002, 2, 1, TO_DATE('01/03/2024 08:30', 'DD/MM/YYYY HH24:MI'), 500)",
                 "INSERT INTO talvo_ven.pedido (sequencial_pedido, codigo_empresa, codigo_cliente, data_emissao, sequencial_romaneio) "
                 "VALUES (9003, 1, 1, TO_DATE('03/03/2024 09:00', 'DD/MM/YYYY HH24:MI'), 500)",
                 "INSERT INTO talvo_ven.pedido (sequencial_pedido, codigo_empresa, codigo_cliente, data_emissao, sequencial_romaneio) "
                 "VALUES (9004, 3, 1, TO_DATE('01/01/2024', 'DD/MM/YYYY'), 500)",
                 "INSERT INTO talvo_ven.pedido (sequencial_pedido, codigo_empresa, codigo_cliente, data_emissao, sequencial_romaneio) "
                 "VALUES (9005, 1, 1, TO_DATE('01/01/2024', 'DD/MM/YYYY'), 501)",
                 "INSERT INTO talvo_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, sequencial_produto, seq_conta_corrente_entrada) VALUES (1, 9001, 1, 70)",
                 "INSERT INTO talvo_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, sequencial_produto, seq_conta_corrente_entrada) VALUES (2, 9002, 1, 70)",
                 "INSERT INTO talvo_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, sequencial_produto, seq_conta_corrente_entrada) VALUES (3, 9003, 1, 70)",
                 "INSERT INTO talvo_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, sequencial_produto, seq_conta_corrente_entrada) VALUES (4, 9004, 4, 71)",
                 "INSERT INTO talvo_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, sequencial_produto, seq_conta_corrente_entrada) VALUES (5, 9005, 1, 70)",
                 "INSERT INTO talvo_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, sequencial_produto, seq_conta_corrente_entrada) VALUES (6, 9001, 1, 70)",
                 "INSERT INTO talvo_ven.item_pedido_lote (id_item_pedido_lote, sequencial_item_pedido, sequencial_produto, peso, codigo_almoxarifado) VALUES (1, 1, 2, 100.5, 3)",
                 "INSERT INTO talvo_ven.item_pedido_lote (id_item_pedido_lote, sequencial_item_pedido, sequencial_produto, peso, codigo_almoxarifado) VALUES (2, 1, 3, 80, 3)",
                 "INSERT INTO talvo_ven.item_pedido_lote (id_item_pedido_lote, sequencial_item_pedido, sequencial_produto, peso, codigo_almoxarifado) VALUES (3, 2, 2, 99.5, 3)",
                 "INSERT INTO talvo_ven.item_pedido_lote (id_item_pedido_lote, sequencial_item_pedido, sequencial_produto, peso, codigo_almoxarifado) VALUES (4, 2, 1, 50, 3)",
                 "INSERT INTO talvo_ven.item_pedido_lote (id_item_pedido_lote, sequencial_item_pedido, sequencial_produto, peso, codigo_almoxarifado) VALUES (5, 3, 2, 101, 4)",
                 "INSERT INTO talvo_ven.item_pedido_lote (id_item_pedido_lote, sequencial_item_pedido, sequencial_produto, peso, codigo_almoxarifado) VALUES (6, 4, 2, 10, 3)",
                 "INSERT INTO talvo_ven.item_pedido_lote (id_item_pedido_lote, sequencial_item_pedido, sequencial_produto, peso, codigo_almoxarifado) VALUES (7, 5, 3, 1, 3)",
             })
            exec(sql);
    }

    // Builds a new TReclassificacao for each call, so no open query or parameter passes from one
    // post to the next. The result is the text that the tests compare: OK, or a message.
    QString posta(const QString& id, const QString& letra, const QString& tipo)
    {
        TReclassificacao reclassificacao;
        return reclassificacao.Post_Reclassificacao(id, letra, tipo, QStringLiteral("N"));
    }
};

TEST_F(Reclassificacao, AnUndoneLoadPostsItsEarliestOrderAndTheItemsOfAllOrders)
{
    EXPECT_EQ(posta("500", "D", "FAT"), "OK");
    // Stops the test here if nothing was posted, since front() on an empty list is undefined.
    ASSERT_EQ(webhook.requestCount(), 1u);
    const auto pedido = webhook.requests().front();
    EXPECT_EQ(pedido.method, "POST") << "always a POST, whatever the letter";
    EXPECT_EQ(pedido.path, "/webhooks/reclassificacao");
    // The header is that of order 9002, company 2, dated 1 March: 9001 and 9003 are later, and
    // 9004, dated 1 January, does not count. Lots are grouped by origin product and warehouse.
    // TRAS in warehouse 3 takes lots 1 and 3, 100.5 + 99.5 = 200 with quantity 2; lot 6, of the
    // offal item, would have made it 210 with 3. TRAS in warehouse 4 stays a group of its own. The
    // comparison also fixes the order of the items: DIAN, TRAS in 3, TRAS in 4.
    EXPECT_EQ(pedido.body,
              R"({"documento":"Reclassificacao","operacao":"delete","id_integracao":500,)"
              R"("dados":{"codigo_empresa":2,"data":"2024-03-01 08:30:00","documento":"ROM500","itens":[)"
              R"({"codigo_produto_origem":"DIAN","codigo_almoxarifado_origem":3,"id_endereco_origem":" ",)"
              R"("codigo_produto_destino":"CARC","codigo_almoxarifado_destino":3,"id_endereco_destino":" ","quantidade":1,"peso":80},)"
              R"({"codigo_produto_origem":"TRAS","codigo_almoxarifado_origem":3,"id_endereco_origem":" ",)"
              R"("codigo_produto_destino":"CARC","codigo_almoxarifado_destino":3,"id_endereco_destino":" ","quantidade":2,"peso":200},)"
              R"({"codigo_produto_origem":"TRAS","codigo_almoxarifado_origem":4,"id_endereco_origem":" ",)"
              R"("codigo_produto_destino":"CARC","codigo_almoxarifado_destino":4,"id_endereco_destino":" ","quantidade":1,"peso":101}]}})");
    // The letter D is logged as EXCLUSÃO, with the id that was passed in as the key.
    EXPECT_EQ(rows("select identificador, chave, situacao from talvo_mat.integracao_log"),
              "EXCLUSÃO|500|Integração Concluida");
}

TEST_F(Reclassificacao, NothingIsSentWhenThereIsNothingToDeliver)
{
    // OK is also the answer when there was nothing to send, so the result alone does not show
    // whether a post took place; each case checks the request count too. Only the last one gives a
    // message: load 500 still has its document, but with every lot turned into product 1 each
    // would go from CARC to CARC, and no item is left.
    struct Case {
        const char* what;
        // Statement run before the post to spoil one precondition; an empty string means the
        // seeded data is used as it is.
        const char* preparo;
        QString id, tipo;
        QString resultado;
    } cases[] = {
        {"no document of the kind for the id", "", "502", "FAT", "OK"},
        {"an id that is no number", "", "ROM500", "FAT", "OK"},
        {"a kind that is none of the four", "", "500", "XX", "OK"},
        {"resource not registered", "UPDATE talvo_mat.integracao_recurso SET nome_recurso = 'Outro'", "500", "FAT", "OK"},
        {"API without address", "UPDATE talvo_mat.integracao_api SET url = NULL", "500", "FAT", "OK"},
        {"document without items: every lot is of the carcass itself",
         "UPDATE talvo_ven.item_pedido_lote SET sequencial_produto = 1", "500", "FAT",
         "Não foi encontrado o item para a Reclassificacao informada: 500"},
    };
    for (const auto& c : cases) {
        // Each preparo is undone before the next case. Otherwise the resource renamed to 'Outro'
        // would stay renamed, and the last case would end with OK for want of a resource instead
        // of reaching the message about items.
        host->savepoint("caso");
        if (*c.preparo)
            exec(c.preparo);
        EXPECT_EQ(posta(c.id, "D", c.tipo), c.resultado) << c.what;
        // The count runs over the whole test, so checking it inside the loop ties an unexpected
        // post to the case that caused it.
        EXPECT_EQ(webhook.requestCount(), 0u) << c.what;
        host->rollbackTo("caso");
    }
    EXPECT_EQ(webhook.requestCount(), 0u);
    EXPECT_EQ(rows("select count(*) from talvo_mat.integracao_log"), "0");
}

TEST_F(Reclassificacao, TheServicesRefusalComesBackAsTheResult)
{
    // An HTTP 200 is not enough for success: the status inside the body decides, and its message
    // comes back alone, without the JSON around it.
    webhook.queue(FakeReply::json(200, R"({"status":"Erro","message":"Romaneio 500 já reclassificado"})"));
    EXPECT_EQ(posta("500", "D", "FAT"), "Romaneio 500 já reclassificado");
    // A failed HTTP call with a plain text body takes another path: the text becomes the message
    // of a JSON object whose errorCode is 404, although the fake answers 500.
    webhook.queue(FakeReply::text(500, "Servidor indisponível"));
    EXPECT_EQ(posta("500", "D", "FAT"), R"({"errorCode":"404","status":"Erro","message":"Servidor indisponível"})");
}

TEST_F(Reclassificacao, EachKindFindsItsOwnDocumentAndItems)
{
    // Tables 40 and 41 both have an order, a table item and an entry lot, and differ in operacao,
    // C against P; that is what keeps 41 out. Movement 82 has a type classified N, not R, and
    // reception 2 repeats the number and series of invoice 60 under another entity, so neither may
    // reach the totals.
    for (const char* sql : {
             // production table 40: order of the carcass, table items of the cuts with entry lots
             "INSERT INTO talvo_pcp.tabela_pcp (id_tabela_pcp, codigo_empresa, data_criacao, operacao) VALUES (40, 1, TO_DATE('05/03/2024 06:00', 'DD/MM/YYYY HH24:MI'), 'C')",
             "INSERT INTO talvo_pcp.tabela_pcp (id_tabela_pcp, codigo_empresa, data_criacao, operacao) VALUES (41, 1, TO_DATE('05/03/2024', 'DD/MM/YYYY'), 'P')",
             "INSERT INTO talvo_pcp.ordem_producao (id_ordem_producao, id_tabela_pcp, sequencial_produto, codigo_almoxarifado) VALUES (400, 40, 1, 8)",
             "INSERT INTO talvo_pcp.ordem_producao (id_ordem_producao, id_tabela_pcp, sequencial_produto, codigo_almoxarifado) VALUES (410, 41, 1, 8)",
             "INSERT INTO talvo_pcp.item_tabela_pcp (id_item_tabela_pcp, id_tabela_pcp, sequencial_produto) VALUES (1, 40, 2)",
             "INSERT INTO talvo_pcp.item_tabela_pcp (id_item_tabela_pcp, id_tabela_pcp, sequencial_produto) VALUES (2, 41, 2)",
             "INSERT INTO talvo_pcp.lote_entrada (id_lote_entrada, id_tabela_pcp, sequencial_produto, peso, codigo_almoxarifado) VALUES (1, 40, 2, 20.25, 5)",
             "INSERT INTO talvo_pcp.lote_entrada (id_lote_entrada, id_tabela_pcp, sequencial_produto, peso, codigo_almoxarifado) VALUES (2, 40, 2, 19.75, 5)",
             "INSERT INTO talvo_pcp.lote_entrada (id_lote_entrada, id_tabela_pcp, sequencial_produto, peso, codigo_almoxarifado) VALUES (3, 41, 2, 7, 5)",
             // deboning of table 40: the carcass is the parent of the cuts
             "INSERT INTO talvo_ven.composicao (sequencial_produto, sequencial_produto_filho, quantidade) VALUES (1, 2, 2)",
             "INSERT INTO talvo_ven.composicao (sequencial_produto, sequencial_produto_filho, quantidade) VALUES (1, 3, 2)",
             "INSERT INTO talvo_pec.pesagem_desossa (id_pesagem_desossa, id_ordem_producao, peso) VALUES (1, 400, 30.5)",
             "INSERT INTO talvo_pec.pesagem_desossa (id_pesagem_desossa, id_ordem_producao, peso) VALUES (2, 400, 29.5)",
             "INSERT INTO talvo_pec.pesagem_desossa (id_pesagem_desossa, id_ordem_producao, peso) VALUES (3, 400, 1)",
             "INSERT INTO talvo_mat.tipo_movimentacao (codigo_tipo_movimentacao, classificacao) VALUES (1, 'R')",
             "INSERT INTO talvo_mat.tipo_movimentacao (codigo_tipo_movimentacao, classificacao) VALUES (2, 'N')",
             "INSERT INTO talvo_ven.conta_corrente_produto (sequencial_conta_corrente, sequencial_produto, codigo_tipo_movimentacao, operacao, documento, quantidade, peso, id_pesagem_desossa) VALUES (80, 3, 1, 'S', 40, 1, 30.5, 1)",
             "INSERT INTO talvo_ven.conta_corrente_produto (sequencial_conta_corrente, sequencial_produto, codigo_tipo_movimentacao, operacao, documento, quantidade, peso, id_pesagem_desossa) VALUES (81, 3, 1, 'S', 40, 1, 29.5, 2)",
             "INSERT INTO talvo_ven.conta_corrente_produto (sequencial_conta_corrente, sequencial_produto, codigo_tipo_movimentacao, operacao, documento, quantidade, peso, id_pesagem_desossa) VALUES (82, 3, 2, 'S', 40, 1, 1, 3)",
             // entry invoice 60 of supplier 10 (entity 51), received as reception 1 of cuts
             "INSERT INTO talvo_mat.fornecedor (codigo_fornecedor, razao_social, id_entidade) VALUES (10, 'FAZENDA', 51)",
             "INSERT INTO talvo_mat.nota_entrada (sequencial_nota_entrada, codigo_empresa, codigo_fornecedor, serie, numero_nota, data_entrada) "
             "VALUES (60, 1, 10, '1', 321, TO_DATE('04/03/2024 14:00', 'DD/MM/YYYY HH24:MI'))",
             "INSERT INTO talvo_mat.item_entrada (sequencial_item_entrada, sequencial_nota_entrada, codigo_material) VALUES (1, 60, 100)",
             "INSERT INTO talvo_ven.recepcao_produto (id_recepcao_produto, id_entidade, numero_nota, serie) VALUES (1, 51, 321, '1')",
             "INSERT INTO talvo_ven.recepcao_produto (id_recepcao_produto, id_entidade, numero_nota, serie) VALUES (2, 52, 321, '1')",
             "INSERT INTO talvo_ven.item_recepcao_produto (id_item_recepcao_produto, id_recepcao_produto, sequencial_produto, quantidade, peso, codigo_almoxarifado) VALUES (1, 1, 2, 3, 12.5, 6)",
             "INSERT INTO talvo_ven.item_recepcao_produto (id_item_recepcao_produto, id_recepcao_produto, sequencial_produto, quantidade, peso, codigo_almoxarifado) VALUES (2, 1, 3, 0, 7.5, 6)",
             "INSERT INTO talvo_ven.item_recepcao_produto (id_item_recepcao_produto, id_recepcao_produto, sequencial_produto, quantidade, peso, codigo_almoxarifado) VALUES (3, 2, 2, 9, 99, 6)",
             "UPDATE talvo_ven.produto SET apuracao_quantidade_expedida = 1 WHERE sequencial_produto IN (2, 3)",
         })
        exec(sql);
    // An empty documento or itens means that the query must return no rows. FAT with id 40 is such
    // a case: 40 is a production table and no load has that number, so the kind decides where the
    // id is looked up.
    struct Case {
        QString tipo, id;
        // Company, date and document, joined by bars. The prefix of the document follows the kind:
        // OP, NE for NF, EP.
        std::string documento;
        // Origin product, warehouse, destination product, quantity and weight. OP 40 adds two
        // entry lots, 20.25 + 19.75 = 40, in their warehouse 5, not the order's 8. EP 40 runs the
        // other way, from cut to carcass, in the order's warehouse 8: 30.5 + 29.5 = 60 with
        // quantity 2, where movement 82 would have made it 61 with 3. NF 60 shows both sides by
        // material code, and the line received with quantity 0 comes out as 1. EP uses the
        // material code for the origin only.
        std::string itens;
    } cases[] = {
        {"OP", "40", "1|05/03/2024 06:00|OP40", "CARC|5|TRAS|2|40"},
        {"OP", "41", "", ""},
        {"NF", "60", "1|04/03/2024 14:00|NE60", "100|6|102|3|12,5;100|6|103|1|7,5"},
        {"EP", "40", "1|05/03/2024 06:00|EP40", "103|8|CARC|2|60"},
        {"EP", "41", "", ""},
        {"FAT", "40", "", ""},
    };
    for (const auto& c : cases) {
        TReclassificacao r;
        // Opens the two queries directly, without posting, so the rows are seen before any JSON is
        // built. Both take the same two parameters, and the items are read even when no document
        // is found; for table 41 each query has to come back empty by itself.
        for (db::Query* q : {&r.TReclassificacao_, &r.TItemReclassificacao}) {
            q->ParamByName("id_reclassificacao")->SetAsFloat(c.id.toDouble());
            q->ParamByName("tipo")->SetAsString(c.tipo);
            q->Open();
        }
        // An empty result joins to an empty string, which is how the cases write it.
        QStringList documentos, itens;
        for (; !r.TReclassificacao_.Eof(); r.TReclassificacao_.Next())
            documentos << r.TReclassificacao_.FieldByName("codigo_empresa")->AsString() + "|"
                    + r.TReclassificacao_.FieldByName("data")->AsDateTime().toString("dd/MM/yyyy hh:mm") + "|"
                    + r.TReclassificacao_.FieldByName("documento")->AsString();
        for (; !r.TItemReclassificacao.Eof(); r.TItemReclassificacao.Next()) {
            auto& q = r.TItemReclassificacao;
            // Both warehouses must be equal, so the text built below carries just the origin's.
            EXPECT_EQ(q.FieldByName("codigo_almoxarifado_origem")->AsString(),
                      q.FieldByName("codigo_almoxarifado_destino")->AsString());
            EXPECT_EQ(q.FieldByName("id_endereco_origem")->AsString(), " ");
            // AsString writes weights with a decimal comma, hence 12,5 in the cases, while the
            // posted JSON uses a point.
            itens << q.FieldByName("codigo_produto_origem")->AsString() + "|"
                    + q.FieldByName("codigo_almoxarifado_origem")->AsString() + "|"
                    + q.FieldByName("codigo_produto_destino")->AsString() + "|"
                    + q.FieldByName("quantidade")->AsString() + "|" + q.FieldByName("peso")->AsString();
        }
        // The kind and id are added to the failure text because all the cases share these two
        // checks.
        EXPECT_EQ(documentos.join(';').toStdString(), c.documento) << c.tipo.toStdString() << c.id.toStdString();
        EXPECT_EQ(itens.join(';').toStdString(), c.itens) << c.tipo.toStdString() << c.id.toStdString();
    }
}

} // namespace
} // namespace talvo::integrations::test
