// The outgoing-note editor over the demo database: totals per branch and billing
// method, the weighings and the note weight, discount types and a failing delete,
// the titles the server generates, and the item rules without a window.

#include "finance/receivables/titles/U_Titulo_Receber_Novo_Detalhe.h"
#include "invoicing/U_Faturamento_Nota_Saida.h"
#include "invoicing/U_Faturamento_Nota_Saida_Item.h"
#include "invoicing/U_Faturamento_Nota_Saida_Regras.h"
#include "platform/plugin/ExportTable.h"
#include "tests/invoicing/FreteFixture.h"

#include <QTemporaryDir>
#include <stdexcept>

namespace talvo::test {
namespace {

using namespace invoicing;

// Note 3201 on load 3201 of the agribusiness company: a weighed item (3 weighings,
// 18 kg at 54.00), a unit item (10 at 3.50), discounts 'CO' 7.00 and 'SF' 5.00, an
// ICMS line, no titles, payment condition 30/60.
const char* const kNota3201[] = {
    "INSERT INTO talvo_ven.romaneio (sequencial_romaneio, codigo_empresa, data_emissao, data_saida, "
    "situacao, frete, marchant, distribuir, tipo_transporte, expedido, efetivado, liberado, "
    "transbordo_carga) VALUES (3201, 2, TO_DATE('14/03/2025', 'DD/MM/YYYY'), TO_DATE('14/03/2025', "
    "'DD/MM/YYYY'), 'F', 'C', 0, 'N', 'RODOVIARIO', 1, 1, 1, 0)",
    "INSERT INTO talvo_mat.nota_saida (sequencial_nota_saida, nota_saida, codigo_cliente, "
    "codigo_empresa, especie, serie, data_saida, data_emissao, total_produtos, valor_total, frete, "
    "aliquota_frete, quantidade_volumes, especie_volumes, marca, peso_bruto, peso_liquido, situacao, "
    "sequencial_romaneio, tipo_frete, sequencial_categoria_pedido, sequencial_condicao_pagamento, "
    "codigo_indice, origem, nota_manual, uf, observacoes_corpo) VALUES (3201, 3201, 4, 2, 'NF', '1', "
    "TO_DATE('14/03/2025', 'DD/MM/YYYY'), TO_DATE('14/03/2025', 'DD/MM/YYYY'), 1007.00, 995.00, 0, 0, "
    "28, 'CAIXA', 'SERRA AZUL', 19.500, 18.000, 'G', 3201, 'F', 1, 3201, 1, 'F', 0, 'MS', "
    "'MERCADORIA PESADA NA EXPEDICAO')",
    "INSERT INTO talvo_ven.item_saida_produto (id_item_saida_produto, sequencial_nota_saida, "
    "sequencial_produto, quantidade, peso, valor_unitario, valor_unitario_pauta, tipo_unidade_medida, "
    "desconto, codigo_natureza_operacao, aliquota_icms, aliquota_reducao) VALUES (3201, 3201, 2, 18.000, "
    "18.000, 54.00, 0, 'P', 0, 5101, 17, 0)",
    "INSERT INTO talvo_ven.item_saida_produto (id_item_saida_produto, sequencial_nota_saida, "
    "sequencial_produto, quantidade, peso, valor_unitario, valor_unitario_pauta, tipo_unidade_medida, "
    "desconto, codigo_natureza_operacao, aliquota_icms, aliquota_reducao) VALUES (3202, 3201, 7, 10, 0, "
    "3.50, 0, 'U', 0, 5101, 17, 0)",
    "INSERT INTO talvo_ven.item_saida_produto_lote (id_item_saida_produto_lote, id_item_saida_produto, "
    "id_lote, peso, numero_caixa, data_producao) VALUES (3201, 3201, 88101, 6.200, 1, "
    "TO_DATE('12/03/2025', 'DD/MM/YYYY'))",
    "INSERT INTO talvo_ven.item_saida_produto_lote (id_item_saida_produto_lote, id_item_saida_produto, "
    "id_lote, peso, numero_caixa, data_producao) VALUES (3202, 3201, 88102, 6.300, 2, "
    "TO_DATE('12/03/2025', 'DD/MM/YYYY'))",
    "INSERT INTO talvo_ven.item_saida_produto_lote (id_item_saida_produto_lote, id_item_saida_produto, "
    "id_lote, peso, numero_caixa, data_producao) VALUES (3203, 3201, 88103, 5.500, 3, "
    "TO_DATE('12/03/2025', 'DD/MM/YYYY'))",
    "INSERT INTO talvo_mat.nota_saida_desconto (id_nota_saida_desconto, sequencial_nota_saida, tipo, "
    "valor) VALUES (3201, 3201, 'CO', 7.00)",
    "INSERT INTO talvo_mat.nota_saida_desconto (id_nota_saida_desconto, sequencial_nota_saida, tipo, "
    "valor) VALUES (3202, 3201, 'SF', 5.00)",
    "INSERT INTO talvo_fis.tributacao_saida (sequencial_tributacao_saida, sequencial_nota_saida, "
    "codigo_tipo_imposto, codigo_tipo_tributacao, codigo_natureza_operacao, base_calculo, aliquota, "
    "imposto_debitado, origem) VALUES (3201, 3201, 1, 1, 5101, 1007.00, 17, 171.19, 'A')",
};

// Fixture for the tests that need the database. It adds note 3201 to the demo data, opens it in
// `notas` and leaves creation of the editor to each test, so a test can change rows, parameters or
// the company's branch before the editor first reads them.
class NotaSaida : public FreteFixture {
protected:
    void SetUp() override
    {
        // The base set-up has to run first, because the inserts below already need the connection.
        // They run in array order, parents before children: load, note, items, weighings, then
        // discounts and the tax line. Keep that order when adding rows.
        FreteFixture::SetUp();
        for (const char* sql : kNota3201)
            exec(QString::fromUtf8(sql));
        notas = std::make_unique<db::Query>();
        notas->SetDatabase(db.get());
        // The outer joins keep the note's row when a related row is missing; note 3201 has neither
        // an order nor a carrier, so inner joins would return nothing. The two CAST(NULL ...)
        // columns give the row fields of a fixed type for the operation nature without joining a
        // table for them.
        notas->SQL().setLines({
            QStringLiteral("SELECT N.*, P.NUMERO_PEDIDO, C.RAZAO_SOCIAL, CP.DESCRICAO DESCRICAO_CATEGORIA,"),
            QStringLiteral("       T.RAZAO_SOCIAL RAZAO_SOCIAL_TRANSPORTADORA,"),
            QStringLiteral("       CAST(NULL AS NUMBER) CODIGO_NATUREZA_OPERACAO, CAST(NULL AS VARCHAR2(60)) DESCRICAO_NATUREZA_OPERACAO"),
            QStringLiteral("  FROM TALVO_MAT.NOTA_SAIDA N, TALVO_VEN.PEDIDO P, TALVO_FIN.CLIENTE C,"),
            QStringLiteral("       TALVO_VEN.CATEGORIA_PEDIDO CP, TALVO_VEN.TRANSPORTADORA T"),
            QStringLiteral(" WHERE N.SEQUENCIAL_NOTA_SAIDA = :nota AND P.SEQUENCIAL_PEDIDO(+) = N.SEQUENCIAL_PEDIDO"),
            QStringLiteral("   AND C.CODIGO_CLIENTE(+) = N.CODIGO_CLIENTE"),
            QStringLiteral("   AND CP.SEQUENCIAL_CATEGORIA_PEDIDO(+) = N.SEQUENCIAL_CATEGORIA_PEDIDO"),
            QStringLiteral("   AND T.SEQUENCIAL_TRANSPORTADORA(+) = N.SEQUENCIAL_TRANSPORTADORA"),
        });
        // Edits posted to the note stay in the query's cache until they are applied through the
        // update object below. Tests on the note's weight or total therefore read the field in
        // `notas`, not the table.
        notas->SetCachedUpdates(true);
        upd = std::make_unique<db::UpdateSQL>();
        // An applied change writes these three columns and no others, so a test that edits another
        // field of an existing note will not find it in the table. The :OLD_ parameter takes the
        // key as it was before the edit.
        upd->ModifySQL().setLines({QStringLiteral("UPDATE TALVO_MAT.NOTA_SAIDA SET PESO_LIQUIDO = :PESO_LIQUIDO,"),
                                   QStringLiteral("  VALOR_TOTAL = :VALOR_TOTAL, TOTAL_PRODUTOS = :TOTAL_PRODUTOS"),
                                   QStringLiteral(" WHERE SEQUENCIAL_NOTA_SAIDA = :OLD_SEQUENCIAL_NOTA_SAIDA")});
        // New notes get these seven columns, with the status fixed to 'G'. The tests that insert a
        // note fill the other six themselves before saving.
        upd->InsertSQL().setLines({QStringLiteral("INSERT INTO TALVO_MAT.NOTA_SAIDA (SEQUENCIAL_NOTA_SAIDA, NOTA_SAIDA, SERIE,"),
                                   QStringLiteral("  CODIGO_EMPRESA, CODIGO_CLIENTE, SEQUENCIAL_ROMANEIO, SITUACAO) VALUES"),
                                   QStringLiteral("  (:SEQUENCIAL_NOTA_SAIDA, :NOTA_SAIDA, :SERIE, :CODIGO_EMPRESA, :CODIGO_CLIENTE,"),
                                   QStringLiteral("   :SEQUENCIAL_ROMANEIO, 'G')")});
        notas->SetUpdateObject(upd.get());
        notas->ParamByName(QStringLiteral("nota"))->SetAsFloat(3201);
        // The query opens after its SQL, update object and parameter are set. A test that wants
        // another note closes it, binds the new key and opens it again.
        notas->Open();
    }

    void TearDown() override
    {
        // The editor works on `notas` through a raw pointer, so it goes first, while the query
        // still exists. The rollback then ends any transaction a failed test left open, before the
        // base class takes its own things down.
        editor.reset();
        if (db->InTransaction())
            db->Rollback();
        FreteFixture::TearDown();
    }

    // Opens the editor on the note `notas` currently holds. The defaults fit note 3201; a test on
    // another note must pass that note's load and company as well. The returned reference lasts
    // until the next call or TearDown, since both destroy the editor behind it.
    TF_Faturamento_Nota_Saida& abreEditor(double romaneio = 3201, double empresa = 2)
    {
        CargaNotaSaida carga;
        carga.Q_Nota_Fiscal = notas.get();
        carga.sequencial_romaneio = romaneio;
        carga.codigo_empresa = empresa;
        editor = std::make_unique<TF_Faturamento_Nota_Saida>(nullptr, carga);
        // The note must be in edit state before the window is shown: the editor writes the net
        // weight and the totals into this row, and a dataset in browse state does not accept field
        // changes.
        notas->Edit();
        editor->FormShow(editor.get());
        return *editor;
    }

    // Reads the weight from the note's current row in memory, including changes that have not
    // reached the table.
    double pesoLiquido() { return notas->FieldByName(QStringLiteral("PESO_LIQUIDO"))->AsFloat(); }

    std::unique_ptr<db::Query> notas;
    std::unique_ptr<db::UpdateSQL> upd;
    std::unique_ptr<TF_Faturamento_Nota_Saida> editor;
};

// Products are 18 x 54.00 + 10 x 3.50 = 972 + 35 = 1007. Discounts are 7 + 5 = 12, or 112 with the
// 'ES' row. The seeded ICMS line of 171.19 enters none of the expected values, which shows that
// plain ICMS is not added to the note.
TEST_F(NotaSaida, TotaisPorRamoEMetodo)
{
    // Freight 50, two IPI rows (only the first counts), an ICMS-ST row and an 'ES'
    // discount only the FRIG/SOAP text leaves out.
    exec("INSERT INTO talvo_fis.tributacao_saida (sequencial_tributacao_saida, sequencial_nota_saida, codigo_tipo_imposto, "
         "codigo_tipo_tributacao, imposto_debitado) VALUES (9001, 3201, 2, 1, 20)");
    // With this second IPI row summed in, the tax would be 119 instead of 20, and each case that
    // adds IPI would be 99 too high.
    exec("INSERT INTO talvo_fis.tributacao_saida (sequencial_tributacao_saida, sequencial_nota_saida, codigo_tipo_imposto, "
         "codigo_tipo_tributacao, imposto_debitado) VALUES (9002, 3201, 2, 1, 99)");
    // Same tax type as the seeded ICMS line but tributation type 5 instead of 1; that difference
    // is what makes its 8.00 count towards the note.
    exec("INSERT INTO talvo_fis.tributacao_saida (sequencial_tributacao_saida, sequencial_nota_saida, codigo_tipo_imposto, "
         "codigo_tipo_tributacao, imposto_debitado) VALUES (9003, 3201, 1, 5, 8)");
    exec("INSERT INTO talvo_mat.nota_saida_desconto (id_nota_saida_desconto, sequencial_nota_saida, tipo, valor) "
         "VALUES (9001, 3201, 'ES', 100)");
    // Another note's rows stay out.
    exec("INSERT INTO talvo_mat.nota_saida_desconto (id_nota_saida_desconto, sequencial_nota_saida, tipo, valor) "
         "VALUES (9002, 2, 'PR', 1000)");
    struct Caso {
        const char* ramo;
        const char* metodo;
        double categoria;
        // Expected amounts; the note value is written out as a sum so that each case shows which
        // parts enter it.
        double produtos, descontos, nota;
    };
    // In the AGRI cases METODO_A and an empty method add the freight (1007 - 112 + 50 = 945),
    // while METODO_D adds IPI instead (915). FRIG and SOAP add IPI and ICMS-ST in each case here,
    // with freight under METODO_A and METODO_D (1073) and without it under METODO_C (1023).
    // Categories 2 and 99 give the same result under METODO_C.
    const Caso casos[] = {
        {"AGRI", "METODO_A", 1, 1007, 112, 1007 - 112 + 50},
        {"AGRI", "", 1, 1007, 112, 1007 - 112 + 50},
        {"AGRI", "METODO_D", 1, 1007, 112, 1007 - 112 + 20},
        {"FRIG", "METODO_A", 1, 1007, 12, 1007 - 12 + 50 + 20 + 8},
        {"SOAP", "METODO_D", 1, 1007, 12, 1007 - 12 + 50 + 20 + 8},
        {"FRIG", "METODO_C", 2, 1007, 12, 1007 - 12 + 20 + 8},
        {"FRIG", "METODO_C", 99, 1007, 12, 1007 - 12 + 20 + 8},
    };
    for (const Caso& c : casos) {
        // The freight of 50 is handed in by the caller; the stored note has freight 0. The
        // calculation must use the value passed, so that a freight typed but not yet saved counts.
        EntradaTotais e{QString::fromLatin1(c.ramo), QString::fromLatin1(c.metodo), 3201, 50, c.categoria};
        const Totais t = calculaTotais(*db, e);
        SCOPED_TRACE(std::string(c.ramo) + " " + c.metodo + " " + std::to_string(c.categoria));
        EXPECT_DOUBLE_EQ(t.produtos, c.produtos);
        EXPECT_DOUBLE_EQ(t.descontos, c.descontos);
        EXPECT_DOUBLE_EQ(t.nota, c.nota);
    }
}

TEST_F(NotaSaida, NotaSemItensNemDescontosTotalizaFreteEImpostos)
{
    // The weighings hang on the items, so they go first. This statement clears the weighings of
    // every note, while the two after it touch note 3201 alone.
    exec("DELETE FROM talvo_ven.item_saida_produto_lote");
    exec("DELETE FROM talvo_ven.item_saida_produto WHERE sequencial_nota_saida = 3201");
    exec("DELETE FROM talvo_mat.nota_saida_desconto WHERE sequencial_nota_saida = 3201");
    // A SQL sum over no rows is null, so this checks that missing items and discounts come out as
    // 0 and leave the freight of 30 as the whole note value. The ICMS line is still there and adds
    // nothing.
    const Totais t = calculaTotais(*db, {QStringLiteral("AGRI"), QStringLiteral("METODO_A"), 3201, 30, 1});
    EXPECT_DOUBLE_EQ(t.produtos, 0);
    EXPECT_DOUBLE_EQ(t.descontos, 0);
    EXPECT_DOUBLE_EQ(t.nota, 30);
}

TEST_F(NotaSaida, ItensMostramSomaDasPesagensNoTextoPadrao)
{
    auto& e = abreEditor();
    // `column` joins the values of all rows with commas, so this is 18 for the weighed item and 10
    // for the unit item, not the decimal 18,10. The 18 equals the weighings 6.2 + 6.3 + 5.5.
    EXPECT_EQ(column(*e.Q_Item_Saida, QStringLiteral("QUANTIDADE")), QStringLiteral("18,10"));
    // Again two rows: 18 x 54.00 = 972 and 10 x 3.50 = 35.
    EXPECT_EQ(column(*e.Q_Item_Saida, QStringLiteral("VALOR_TOTAL")), QStringLiteral("972,35"));
    // The table stores the codes 'CO' and 'SF'; the query shows their descriptions.
    EXPECT_EQ(column(*e.Q_Desconto_Nota, QStringLiteral("DESCRICAO_TIPO")), QStringLiteral("Concedido,Suframa"));
}

// The note's weight is moved by the difference each weighing makes instead of being summed again.
// Starting from 18, the steps give 20.5 after the insert, 20.3 after the change and 14.8 after the
// delete.
TEST_F(NotaSaida, PesagensMovemOPesoDaNotaPelaSuaVariacao)
{
    ui::testing::ScriptedAnswerer respostas;
    auto& e = abreEditor();
    auto* item = e.F_Faturamento_Nota_Saida_Item;
    ASSERT_TRUE(e.Q_Item_Saida->Locate(QStringLiteral("ID_ITEM_SAIDA_PRODUTO"), 3201));
    e.Q_Item_Saida->Edit();
    // The item window edits the editor's own item dataset, so it needs that dataset, positioned on
    // the right item and in edit state, before FormShow loads the weighings.
    item->MainTable = e.Q_Item_Saida;
    item->FormShow(item);
    ASSERT_EQ(item->Q_Item_Lote->RecordCount(), 3);
    // Taken after both windows have opened, so that anything opening them does to the weight is
    // not counted as the effect of a weighing.
    const double inicial = pesoLiquido();

    item->Q_Item_Lote->Append();
    item->Q_Item_Lote->FieldByName(QStringLiteral("PESO"))->SetAsFloat(2.5);
    item->Q_Item_Lote->Post();
    // A tolerance is used because sums of decimal fractions such as 6.2 and 0.2 are not exact in
    // binary.
    EXPECT_NEAR(pesoLiquido(), inicial + 2.5, 1e-9);

    ASSERT_TRUE(item->Q_Item_Lote->Locate(QStringLiteral("ID_ITEM_SAIDA_PRODUTO_LOTE"), 3201));
    item->Q_Item_Lote->Edit();
    // Weighing 3201 goes from 6.2 to 6.0, so the note must lose 0.2. Adding the new weight without
    // taking off the old one would raise it by 6.
    item->Q_Item_Lote->FieldByName(QStringLiteral("PESO"))->SetAsFloat(6.0);
    item->Q_Item_Lote->Post();
    EXPECT_NEAR(pesoLiquido(), inicial + 2.5 - 0.2, 1e-9);

    // Answers are queued in advance: the delete asks for confirmation inside the click, and the
    // test cannot reply while that call is running.
    respostas.answerMessage(ui::mrYes);
    ASSERT_TRUE(item->Q_Item_Lote->Locate(QStringLiteral("ID_ITEM_SAIDA_PRODUTO_LOTE"), 3203));
    item->B_ExcluiPesagemClick();
    EXPECT_NEAR(pesoLiquido(), inicial + 2.5 - 0.2 - 5.5, 1e-9);
    // The weighings are already in the table although the note itself has not been saved. `rows`
    // separates rows with ';' and writes a decimal comma, so this is 6, 6.3 and 2.5, with the
    // added weighing last because its id is the greatest.
    EXPECT_EQ(rows(QStringLiteral("SELECT PESO FROM talvo_ven.item_saida_produto_lote WHERE id_item_saida_produto = 3201 "
                                  "ORDER BY id_item_saida_produto_lote")),
              QStringLiteral("6;6,3;2,5"));
}

TEST_F(NotaSaida, PesagemQueNaoSaiContinuaComMensagem)
{
    ui::testing::ScriptedAnswerer respostas;
    auto& e = abreEditor();
    auto* item = e.F_Faturamento_Nota_Saida_Item;
    ASSERT_TRUE(e.Q_Item_Saida->Locate(QStringLiteral("ID_ITEM_SAIDA_PRODUTO"), 3201));
    e.Q_Item_Saida->Edit();
    item->MainTable = e.Q_Item_Saida;
    item->FormShow(item);
    // Read before the delete is attempted, as the value that must still stand after the failure.
    const double inicial = pesoLiquido();
    // A table that does not exist makes the delete statement fail on the server, while the
    // confirmation and the rest of the click run as usual.
    item->Upd_Item_Lote->DeleteSQL().setLines({QStringLiteral("DELETE FROM talvo_ven.tabela_inexistente WHERE id = :OLD_PESO")});
    // Two messages are expected, in this order: the confirmation, then the error.
    respostas.answerMessage(ui::mrYes).answerMessage(ui::mrOk);
    item->B_ExcluiPesagemClick();
    ASSERT_EQ(respostas.messages().size(), 2u);
    EXPECT_EQ(respostas.messages()[1].icon, ui::MessageIcon::Error);
    // After the failure the row is back in the list and the weight is unchanged. A weight lowered
    // without the row being gone would leave the note out of step with its weighings.
    EXPECT_EQ(item->Q_Item_Lote->RecordCount(), 3);
    EXPECT_DOUBLE_EQ(pesoLiquido(), inicial);
}

// The type code is derived from the description when a discount is posted. An edit that touches
// the value alone must keep the stored code, and a new description must replace it.
TEST_F(NotaSaida, DescontoAlteradoMantemSeuTipo)
{
    auto& e = abreEditor();
    ASSERT_TRUE(e.Q_Desconto_Nota->Locate(QStringLiteral("ID_NOTA_SAIDA_DESCONTO"), 3202));
    e.B_ModificaDescontoClick();
    // The description is left as it was, so this discount has to stay 'SF'.
    e.Q_Desconto_Nota->FieldByName(QStringLiteral("VALOR"))->SetAsFloat(6.5);
    e.Q_Desconto_Nota->Post();
    ASSERT_TRUE(e.Q_Desconto_Nota->Locate(QStringLiteral("ID_NOTA_SAIDA_DESCONTO"), 3201));
    e.B_ModificaDescontoClick();
    // "Troca" maps to 'TR', while the value of 7.00 is not touched.
    e.Q_Desconto_Nota->FieldByName(QStringLiteral("DESCRICAO_TIPO"))->SetAsString(QStringLiteral("Troca"));
    e.Q_Desconto_Nota->Post();
    // Both changes are in the table right after Post, without a save of the note. The discounts
    // now add up to 7 + 6.5 = 13.5.
    EXPECT_EQ(rows(QStringLiteral("SELECT ID_NOTA_SAIDA_DESCONTO, TIPO, VALOR FROM talvo_mat.nota_saida_desconto "
                                  "WHERE sequencial_nota_saida = 3201 ORDER BY 1")),
              QStringLiteral("3201|TR|7;3202|SF|6,5"));
    // The totals follow at once.
    EXPECT_DOUBLE_EQ(notas->FieldByName(QStringLiteral("VALOR_TOTAL"))->AsFloat(), 1007 - 13.5);
}

TEST_F(NotaSaida, DescontosDoQuadroSomamTodosOsDescontosAposRecalcular)
{
    // A meat plant's note value leaves the 'ES' discount out; the "Descontos" figure
    // is every discount of the note.
    exec("UPDATE talvo_fis.empresa SET ramo_atividade = 'FRIG' WHERE codigo_empresa = 2");
    // This row and the change of branch must be in place before the editor opens, because the
    // label is checked as soon as it is shown.
    exec("INSERT INTO talvo_mat.nota_saida_desconto (id_nota_saida_desconto, sequencial_nota_saida, tipo, valor) "
         "VALUES (9001, 3201, 'ES', 100)");
    auto& e = abreEditor();
    // 7 + 5 + 100 = 112. The note value below takes off 12, so the label cannot be filled from the
    // discount that the note calculation uses.
    EXPECT_EQ(e.LabelDescontos->text(), "112,00");
    // Calling the exit handler by hand stands for the user leaving the freight field, which
    // recalculates the totals. The label must survive that with the same figure.
    e.DBEditFrete->OnExit(e.DBEditFrete);
    EXPECT_EQ(e.LabelDescontos->text(), "112,00");
    EXPECT_DOUBLE_EQ(notas->FieldByName(QStringLiteral("VALOR_TOTAL"))->AsFloat(), 1007 - 12);
    // Visits each tab, since a tab change may refresh the figures too; the streamed index tells
    // which tab broke the label.
    for (int aba = 0; aba < e.PageControl1->count(); ++aba) {
        e.PageControl1->setCurrentIndex(aba);
        EXPECT_EQ(e.LabelDescontos->text(), "112,00") << aba;
    }
}

// The description decides, whatever the current code is: "Especial" over 'PR' gives 'ES'. An empty
// description keeps the current code ('IC' stays 'IC'), and with neither of them the result is
// 'PR'.
TEST_F(NotaSaida, TiposDeDescontoPelaDescricao)
{
    struct Caso {
        const char* descricao;
        const char* atual;
        const char* tipo;
    };
    for (const Caso& c : {Caso{"Promocional", "SF", "PR"}, Caso{"Especial", "PR", "ES"}, Caso{"Concedido", "", "CO"},
                          Caso{"Troca", "IC", "TR"}, Caso{"Suframa", "SF", "SF"}, Caso{"ICMS Dispensado", "IC", "IC"},
                          Caso{"", "IC", "IC"}, Caso{"", "", "PR"}})
        EXPECT_EQ(tipoDesconto(QString::fromUtf8(c.descricao), QString::fromLatin1(c.atual)), QLatin1String(c.tipo))
            << c.descricao << "/" << c.atual;
    // The opposite direction, from the stored code to the text shown.
    EXPECT_EQ(descricaoTipoDesconto(QStringLiteral("IC")), QStringLiteral("ICMS Dispensado"));
}

TEST_F(NotaSaida, ExclusaoDeDescontoQueFalhaMostraOErroEMantemALinha)
{
    ui::testing::ScriptedAnswerer respostas;
    auto& e = abreEditor();
    // The delete is pointed at a missing table so that the server refuses it after the user has
    // confirmed.
    e.Upd_Desconto_Nota->DeleteSQL().setLines(
        {QStringLiteral("DELETE FROM talvo_mat.tabela_inexistente WHERE id = :OLD_ID_NOTA_SAIDA_DESCONTO")});
    ASSERT_TRUE(e.Q_Desconto_Nota->Locate(QStringLiteral("ID_NOTA_SAIDA_DESCONTO"), 3202));
    respostas.answerMessage(ui::mrYes).answerMessage(ui::mrOk);
    e.B_ExcluiDescontoClick();
    ASSERT_EQ(respostas.messages().size(), 2u);
    EXPECT_EQ(respostas.messages()[0].text, QStringLiteral("Deseja excluir registro?"));
    EXPECT_EQ(respostas.messages()[1].icon, ui::MessageIcon::Error);
    // The row must remain in the grid as well as in the table. Checking one alone would miss a
    // line that vanishes from the screen while it still counts in the database.
    EXPECT_EQ(column(*e.Q_Desconto_Nota, QStringLiteral("ID_NOTA_SAIDA_DESCONTO")), QStringLiteral("3201,3202"));
    EXPECT_EQ(rows(QStringLiteral("SELECT COUNT(1) FROM talvo_mat.nota_saida_desconto WHERE sequencial_nota_saida = 3201")),
              QStringLiteral("2"));
}

// The three amounts must add up to the cent. 995 / 3 is 331.666..., so the first two titles are
// cut to 331.66 and the last takes the rest: 995 - 663.32 = 331.68.
TEST_F(NotaSaida, TitulosGeradosSomamOTotalDaNota)
{
    // The last argument selects a payment condition with three instalments, not the note's own
    // 30/60. The due dates fall 30, 60 and 90 days after the note's date of 14/03/2025.
    exec("BEGIN TALVO_VEN.PKG_NOTA_SAIDA.GERA_TITULO(3201, 1, 1, 3203); END;");
    EXPECT_EQ(rows(QStringLiteral("SELECT T.NUMERO_TITULO, T.VALOR, TO_CHAR(T.DATA_VENCIMENTO, 'DD/MM/YYYY') "
                                  "FROM talvo_fin.titulo_receber T, talvo_fin.relacionamento_titulo_receber R "
                                  "WHERE R.SEQUENCIAL_TITULO_RECEBER = T.SEQUENCIAL_TITULO_RECEBER "
                                  "AND R.SEQUENCIAL_NOTA_SAIDA = 3201 ORDER BY T.NUMERO_TITULO")),
              QStringLiteral("3201-1|331,66|13/04/2025;3201-2|331,66|13/05/2025;3201-3|331,68|12/06/2025"));
    // This sum goes by the note key on the title itself, while the query above goes through the
    // relationship table, so both links must be filled.
    EXPECT_EQ(rows(QStringLiteral("SELECT SUM(T.VALOR) FROM talvo_fin.titulo_receber T WHERE T.SEQUENCIAL_NOTA_SAIDA = 3201")),
              QStringLiteral("995"));
    // A note that has titles gets no second set.
    EXPECT_THROW(exec("BEGIN TALVO_VEN.PKG_NOTA_SAIDA.GERA_TITULO(3201, 1, 1, 3203); END;"), std::exception);
}

TEST_F(NotaSaida, GeracaoPelaAbaDeTitulos)
{
    ui::testing::ScriptedAnswerer respostas;
    auto& e = abreEditor();
    // Generation is offered while the note has no titles; the end of the test checks that it is
    // withdrawn once they exist.
    EXPECT_TRUE(e.B_GerarTitulos->isEnabled());
    // The fields are filled on opening from the note's payment condition.
    EXPECT_EQ(e.Edit3->text(), QStringLiteral("30/60"));
    EXPECT_EQ(e.Label27->text(), QStringLiteral("30/60 DIAS"));
    struct Caso {
        const char *agente, *especie, *condicao, *mensagem;
    };
    // Each case spoils one field and keeps the others valid, so the message can be tied to that
    // field. "0" counts as not filled in; "45" is filled in but matches no payment condition.
    for (const Caso& c : {Caso{"0", "1", "30/60", "Agente de Vendas deve ser informado!"},
                          Caso{"1", "0", "30/60", "Espécie de cobrança deve ser informada!"},
                          Caso{"1", "1", "0", "Condição de Pagamento deve ser informada!"},
                          Caso{"1", "1", "45", "Condição de Pagamento não cadastrada!"}}) {
        e.Edit2->setText(QString::fromLatin1(c.agente));
        e.Edit1->setText(QString::fromLatin1(c.especie));
        e.Edit3->setText(QString::fromLatin1(c.condicao));
        respostas.answerMessage(ui::mrOk);
        // The check shows its message and then leaves the handler with SilentAbort, so nothing
        // after it runs and no titles are generated.
        EXPECT_THROW(e.B_GerarTitulosClick(), ui::SilentAbort);
        // The messages pile up over the loop, so the latest one belongs to this case.
        EXPECT_EQ(respostas.messages().back().text, QString::fromUtf8(c.mensagem));
    }
    e.Edit2->setText(QStringLiteral("1"));
    e.Edit1->setText(QStringLiteral("1"));
    e.Edit3->setText(QStringLiteral("30/60"));
    e.B_GerarTitulosClick();
    // The condition 30/60 has two terms, hence two titles, numbered with the note number and the
    // instalment.
    EXPECT_EQ(column(*e.Q_Titulos, QStringLiteral("NUMERO_TITULO")), QStringLiteral("3201-1,3201-2"));
    EXPECT_FALSE(e.B_GerarTitulos->isEnabled());
    EXPECT_FALSE(e.Edit1->isEnabled());
}

TEST_F(NotaSaida, PrimeiroTituloManualDoFrigorificoTomaAParcela1)
{
    // The meat plant's note 2 without its title (nor the order's return title, which the
    // tab lists too): the first one typed is "1002-1".
    exec("DELETE FROM talvo_fin.relacionamento_titulo_receber WHERE sequencial_nota_saida = 2"
         " OR (sequencial_nota_saida IS NULL AND sequencial_pedido = 2)");
    // The parameter takes effect when the query opens, so it is closed and reopened on note 2. The
    // editor is then created with that note's load and company.
    notas->Close();
    notas->ParamByName(QStringLiteral("nota"))->SetAsFloat(2);
    notas->Open();
    ui::testing::ScriptedAnswerer respostas;
    auto& e = abreEditor(1, 1);
    // Guards the starting point: a title left in the list would change the number proposed for the
    // first manual one.
    ASSERT_EQ(e.Q_Titulos->RecordCount(), 0);
    e.Edit1->setText(QStringLiteral("1"));
    e.Edit2->setText(QStringLiteral("1"));
    QString numero, origem;
    double valor = 0;
    // Starts with the opposite of the expected value, so the test fails if the window never opens
    // and the callback does not run.
    bool origemHabilitada = true;
    // The window is modal and blocks the click, so what to do inside it has to be registered
    // beforehand. The callback must also close it, or the click would not return.
    respostas.driveModal<finance::TF_Titulo_Receber_Novo_Detalhe>([&](finance::TF_Titulo_Receber_Novo_Detalhe& d) {
        db::Query& t = *d.MainTable;
        numero = t.FieldByName(QStringLiteral("NUMERO_TITULO"))->AsString();
        origem = t.FieldByName(QStringLiteral("ORIGEM"))->AsString();
        valor = t.FieldByName(QStringLiteral("VALOR"))->AsFloat();
        origemHabilitada = d.VuvoduDBRadioGroup1->isEnabled();
        // The proposed title is dropped instead of stored. Its values were copied out above
        // because the new row is gone once the click returns.
        t.Cancel();
        d.close();
    });
    e.B_AdicionarTitulosClick();
    EXPECT_EQ(numero, QStringLiteral("1002-1"));
    EXPECT_EQ(origem, QStringLiteral("F"));
    EXPECT_DOUBLE_EQ(valor, 12244.43);
    EXPECT_FALSE(origemHabilitada);
}

TEST_F(NotaSaida, NotaNovaDoFrigorificoGuardaUmNumeroLivreDaSerie)
{
    // 1002 was taken by another session meanwhile and gives way to the series' next free
    // number (after whatever the demo scripts issued); 7777 is free and stays.
    const double proximo =
        rows(QStringLiteral("SELECT MAX(NOTA_SAIDA) + 1 FROM talvo_mat.nota_saida WHERE codigo_empresa = 1 AND serie = '1'"))
            .toDouble();
    struct Caso {
        double chave, proposto, gravado;
    };
    // The order matters. The expected number is read once before the loop, and 7777, once saved,
    // would raise the highest number of the series and with it the next one the first case gets.
    for (const Caso& c : {Caso{9101, 1002, proximo}, Caso{9102, 7777, 7777}}) {
        notas->Insert();
        // These fields and the series are the ones the insert statement writes; the fixture's SQL
        // supplies the status.
        for (auto [campo, valor] : {std::pair{"SEQUENCIAL_NOTA_SAIDA", c.chave}, std::pair{"NOTA_SAIDA", c.proposto},
                                    std::pair{"CODIGO_EMPRESA", 1.0}, std::pair{"CODIGO_CLIENTE", 2.0},
                                    std::pair{"SEQUENCIAL_ROMANEIO", 1.0}})
            notas->FieldByName(QString::fromLatin1(campo))->SetAsFloat(valor);
        notas->FieldByName(QStringLiteral("SERIE"))->SetAsString(QStringLiteral("1"));
        CargaNotaSaida carga;
        carga.Q_Nota_Fiscal = notas.get();
        carga.sequencial_romaneio = 1;
        carga.codigo_empresa = 1;
        // A separate editor for each case, destroyed at the end of the pass while the query it
        // points to lives on for the next one.
        TF_Faturamento_Nota_Saida e(nullptr, carga);
        e.FormShow(&e);
        // The renumbering checked here is that of a meat plant, so the test stops if company 1 is
        // no longer one.
        ASSERT_TRUE(e.Frigorifico());
        e.Grava();
        EXPECT_EQ(rows(QStringLiteral("SELECT NOTA_SAIDA FROM talvo_mat.nota_saida WHERE sequencial_nota_saida = %1")
                           .arg(c.chave)),
                  QString::number(c.gravado));
    }
}

// Another session saves a note with the number a new meat-plant note was offered, at a
// point of that note's save where it has not been written yet: the note takes the
// series' next number, and its row shows it.
TEST_F(NotaSaida, NotaNovaDoFrigorificoNaoRepeteONumeroQueOutraSessaoGravou)
{
    struct Caso {
        const char* nome;
        bool falhaAntes; // true: the first save fails after its post and the other session saves before the second
    };
    // Each pass uses two keys: 9103 and 9104, then 9105 and 9106. They follow the keys of the test
    // above.
    double chave = 9103;
    for (const Caso& c : {Caso{"during the post, whose audit entry commits", false},
                          Caso{"between a failed save and the next", true}}) {
        SCOPED_TRACE(c.nome);
        // Read again in each pass, because the previous one saved two more notes. The maximum is
        // taken over all companies of the series, so the number offered is unused at this point.
        const double proximo =
            rows(QStringLiteral("SELECT MAX(NOTA_SAIDA) + 1 FROM talvo_mat.nota_saida WHERE serie = '1'")).toDouble();
        const double minha = chave++, dela = chave++;
        // A connection of its own, so the competing insert is not part of the transaction of the
        // note being saved.
        auto outra = abre(QStringLiteral("Outra_Sessao"));
        auto outraGrava = [&] {
            outra->Execute(QStringLiteral("INSERT INTO talvo_mat.nota_saida (sequencial_nota_saida, nota_saida, serie, "
                                          "codigo_empresa, situacao) VALUES (%1, %2, '1', 1, 'G')")
                               .arg(dela)
                               .arg(proximo));
        };
        notas->Insert();
        for (auto [campo, valor] : {std::pair{"SEQUENCIAL_NOTA_SAIDA", minha}, std::pair{"NOTA_SAIDA", proximo},
                                    std::pair{"CODIGO_EMPRESA", 1.0}, std::pair{"CODIGO_CLIENTE", 2.0},
                                    std::pair{"SEQUENCIAL_ROMANEIO", 1.0}})
            notas->FieldByName(QString::fromLatin1(campo))->SetAsFloat(valor);
        notas->FieldByName(QStringLiteral("SERIE"))->SetAsString(QStringLiteral("1"));
        int auditorias = 0;
        // Runs inside the save, after the note is posted to the cache and before it is written to
        // the table. It either fails the first save or lets the other session in at that moment.
        notas->AfterPost = [&](db::DataSet&) {
            ++auditorias;
            if (c.falhaAntes && auditorias == 1)
                throw std::runtime_error("falha depois do post");
            // A commit inside the block ends the session's transaction, and with it any lock the
            // save had taken. A number chosen before this point is no longer protected and has to
            // be checked again before the write.
            exec(QStringLiteral("BEGIN COMMIT; END;"));
            if (!c.falhaAntes)
                outraGrava();
        };
        CargaNotaSaida carga;
        carga.Q_Nota_Fiscal = notas.get();
        carga.sequencial_romaneio = 1;
        carga.codigo_empresa = 1;
        TF_Faturamento_Nota_Saida e(nullptr, carga);
        e.FormShow(&e);
        if (c.falhaAntes) {
            // The first save has offered its number and failed. The other session then takes that
            // number, so the second save must not rely on what the first one found.
            EXPECT_THROW(e.Grava(), std::runtime_error);
            outraGrava();
        }
        e.Grava();
        // The handler refers to locals of this pass by reference, so it is removed before they go
        // out of scope.
        notas->AfterPost = nullptr;
        // The other note keeps the disputed number and this one gets the next. This note comes
        // first because its key is the lower of the two.
        EXPECT_EQ(rows(QStringLiteral("SELECT SEQUENCIAL_NOTA_SAIDA, NOTA_SAIDA FROM talvo_mat.nota_saida "
                                      "WHERE SEQUENCIAL_NOTA_SAIDA IN (%1, %2) ORDER BY 1")
                           .arg(minha)
                           .arg(dela)),
                  QStringLiteral("%1|%2;%3|%4").arg(minha).arg(proximo + 1).arg(dela).arg(proximo));
        // The row in memory must show the number that was really stored, not the one first
        // offered.
        EXPECT_EQ(notas->FieldByName(QStringLiteral("NOTA_SAIDA"))->AsFloat(), proximo + 1);
        // One post for each call to Grava: giving the note its new number must not post it again,
        // which would repeat the audit entry.
        EXPECT_EQ(auditorias, c.falhaAntes ? 2 : 1);
        // A save that succeeds leaves no transaction open, even when an earlier attempt failed or
        // a handler committed in the middle.
        EXPECT_FALSE(db->InTransaction());
    }
}

TEST_F(NotaSaida, ItemNovoTomaNaturezaEAliquotasDoGrupoIcms)
{
    ui::testing::ScriptedAnswerer respostas;
    auto& e = abreEditor();
    db::Query& itens = *e.Q_Item_Saida;
    // Just the product code and the quantity are typed; posting the item looks up the product and
    // fills in its key, unit, operation nature and ICMS rate.
    itens.Append();
    itens.FieldByName(QStringLiteral("CODIGO_PRODUTO"))->SetAsString(QStringLiteral("1001"));
    itens.FieldByName(QStringLiteral("QUANTIDADE"))->SetAsFloat(2);
    itens.Post();
    // Customer 4 lives in MS (region CO): the group's row of category 1 for CO.
    EXPECT_EQ(itens.FieldByName(QStringLiteral("CODIGO_NATUREZA_OPERACAO"))->AsString(), QStringLiteral("5101"));
    EXPECT_DOUBLE_EQ(itens.FieldByName(QStringLiteral("ALIQUOTA_ICMS"))->AsFloat(), 17);
    EXPECT_EQ(itens.FieldByName(QStringLiteral("SEQUENCIAL_PRODUTO"))->AsInteger(), 1);
    EXPECT_EQ(itens.FieldByName(QStringLiteral("DESCRICAO_TIPO_UNIDADE"))->AsString(), QStringLiteral("Peso"));
    // A complete lookup is silent; a message here would mean that one of the rules had objected.
    EXPECT_TRUE(respostas.messages().empty());

    // Category 3 has no row: the item stays in insert, with the missing ICMS group message.
    notas->FieldByName(QStringLiteral("SEQUENCIAL_CATEGORIA_PEDIDO"))->SetAsFloat(3);
    itens.Append();
    itens.FieldByName(QStringLiteral("CODIGO_PRODUTO"))->SetAsString(QStringLiteral("1001"));
    respostas.answerMessage(ui::mrOk);
    // The post is stopped before the item is stored, and the user can correct the row because the
    // dataset stays in insert.
    EXPECT_THROW(itens.Post(), ui::SilentAbort);
    EXPECT_EQ(itens.State(), db::dsInsert);
    ASSERT_EQ(respostas.messages().size(), 1u);
    EXPECT_EQ(respostas.messages()[0].text, QStringLiteral("Grupo Icms não encontrado para o produto!"));
    // Drops the unfinished item so that it is not left pending when the editor is destroyed.
    itens.Cancel();
}

TEST_F(NotaSaida, ClienteBloqueadoPelaUltimaLinhaDoHistorico)
{
    // Customer 3: two rows on the latest date, the greater id blocks. Customer 4: the
    // greater id of the latest date releases, an older block does not count.
    exec("DELETE FROM talvo_fin.historico_bloqueio_cliente");
    // Columns are id, customer, date and type, with 'B' blocking and 'D' releasing. Rows 9003 and
    // 9006 have their customer's greatest id but an older date, so ranking by id before date would
    // turn both answers round.
    for (const char* linha : {"9001, 3, TO_DATE('01/02/2025', 'DD/MM/YYYY'), 'D'", "9002, 3, TO_DATE('01/02/2025', 'DD/MM/YYYY'), 'B'",
                              "9003, 3, TO_DATE('01/01/2025', 'DD/MM/YYYY'), 'D'", "9004, 4, TO_DATE('01/02/2025', 'DD/MM/YYYY'), 'B'",
                              "9005, 4, TO_DATE('01/02/2025', 'DD/MM/YYYY'), 'D'", "9006, 4, TO_DATE('05/01/2025', 'DD/MM/YYYY'), 'B'"})
        exec(QStringLiteral("INSERT INTO talvo_fin.historico_bloqueio_cliente (id_historico_bloqueio, codigo_cliente, data, tipo) "
                            "VALUES (%1)").arg(QLatin1String(linha)));
    EXPECT_TRUE(clienteBloqueado(*db, 3));
    EXPECT_FALSE(clienteBloqueado(*db, 4));
    // Customer 2 has no history row left, and no history means not blocked.
    EXPECT_FALSE(clienteBloqueado(*db, 2));
}

// 10.125 and 10.375 are exact in binary, so they are true ties: rounding to the even cent gives
// 10.12 and 10.38, where rounding half up would give 10.13 for the first.
TEST(RegrasItemNotaSaida, ValorDaLinhaArredondaEmpatesParaOPar)
{
    struct Caso {
        const char* ramo;
        const char* tipo;
        bool unidade;
        double q, w, u, d, valor;
    };
    // AGRI and SOAP multiply the price by the quantity, even when a weight is given: 3 x 2 = 6.
    // FRIG does so when the type is 'U' and the flag is set; otherwise it uses the weight, 7 x 2 =
    // 14. The discount is a percentage: 4 x 10 less 10 % is 36, not 30.
    for (const Caso& c : {Caso{"AGRI", "P", false, 1, 99, 10.125, 0, 10.12}, Caso{"AGRI", "P", false, 1, 0, 10.375, 0, 10.38},
                          Caso{"AGRI", "U", true, 4, 2, 10, 10, 36}, Caso{"SOAP", "P", false, 3, 7, 2, 0, 6},
                          Caso{"FRIG", "U", true, 3, 7, 2, 0, 6}, Caso{"FRIG", "U", false, 3, 7, 2, 0, 14},
                          Caso{"FRIG", "P", true, 3, 7, 2, 0, 14}}) {
        LinhaItem l{QString::fromLatin1(c.ramo), QString::fromLatin1(c.tipo), c.unidade, c.q, c.w, c.u, c.d};
        EXPECT_DOUBLE_EQ(valorTotalItem(l), c.valor) << c.ramo << " " << c.tipo << " " << c.unidade << " " << c.u;
    }
}

TEST(RegrasItemNotaSaida, PesagensConferemComAQuantidade)
{
    // An empty result means no objection. Without weighings there is nothing to compare, so a
    // quantity of 77 passes.
    EXPECT_FALSE(verificaPesagens(true, 0, 0, 77));
    // For unit items the number of weighings is compared with the rounded quantity: 3.4 rounds to
    // 3 and agrees, while 3.6 rounds to 4 and does not. The message still shows the quantity
    // unrounded.
    EXPECT_FALSE(verificaPesagens(true, 3, 0, 3.4));
    EXPECT_EQ(verificaPesagens(true, 3, 0, 3.6).value_or(QString()),
              QStringLiteral("O total de pesagens ( 3 ), não confere com a quantidade do item ( 3,6 ) !"));
    // For weighed items the sum is compared at three decimals: 12.3454 becomes 12.345 and agrees,
    // 12.3456 becomes 12.346 and is refused.
    EXPECT_FALSE(verificaPesagens(false, 2, 12.3454, 12.345));
    EXPECT_EQ(verificaPesagens(false, 2, 12.3456, 12.345).value_or(QString()),
              QStringLiteral("O total de pesagens ( 12,346 ), não confere com a quantidade do item ( 12,345 ) !"));
}

TEST(RegrasItemNotaSaida, PesoDaNotaPorMudancaDePesagem)
{
    // The arguments are the new and the old weight, and the result is what must be added to the
    // note: 4.5 for an insert, 4.5 - 6 = -1.5 for a change and -6 for a delete.
    EXPECT_DOUBLE_EQ(variacaoPesoNota(MudancaPesagem::Inclusao, 4.5, 0), 4.5);
    EXPECT_DOUBLE_EQ(variacaoPesoNota(MudancaPesagem::Alteracao, 4.5, 6), -1.5);
    EXPECT_DOUBLE_EQ(variacaoPesoNota(MudancaPesagem::Exclusao, 0, 6), -6);
    // The first title added by hand takes instalment 1.
    EXPECT_EQ(numeroTituloManual(QStringLiteral("1002"), 0), QStringLiteral("1002-1"));
    // The second argument is the count of titles already there, so the next instalment is that
    // count plus one.
    EXPECT_EQ(numeroTituloManual(QStringLiteral("1002"), 2), QStringLiteral("1002-3"));
}

} // namespace
} // namespace talvo::test

namespace talvo::plugin {

// These tests run no configured print routine.
const ExportTable& ownExports()
{
    // Static because the function returns a reference, which must stay valid after the call. The
    // table is built empty on the first call and shared by later ones.
    static const ExportTable nenhuma({});
    return nenhuma;
}

} // namespace talvo::plugin
