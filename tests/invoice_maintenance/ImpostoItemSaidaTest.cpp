// The sale item's tax computations on an item row and an invoice row held in memory,
// over a small fixture: a diesel (ANP 420102004) sold in two products of one material,
// ICMS group lines for two regions and two order categories, relief benefit rows of
// both kinds, a taxpayer final consumer and a non-taxpayer in another state.

#include "invoice_maintenance/ImpostoItemSaida.h"
#include "platform/db/ClientDataSet.h"
#include "tests/invoice_maintenance/NotasFiscaisFixture.h"

#include <QDateTime>

namespace talvo::test {
namespace {

using namespace invoice_maintenance;

// Float results are compared as text with four fixed decimals, so 111.11111 matches "111.1111" and
// binary rounding beyond the fourth place cannot fail a case.
QString n4(double v) { return QString::number(v, 'f', 4); }

// Every test works on the two in-memory rows item and nota, both left open for assignment by
// SetUp, while the functions under test read products, group lines, customers and benefits from
// the database rows inserted here. A test that needs another configuration updates those rows with
// exec and calls the function again.
class ImpostoItemSaidaTest : public NotasFiscaisFixture {
protected:
    // Reference rows go in first, then the field definitions and the single row of each dataset.
    // Tests rely on customer 1, category 1 and operation 'V' being set unless they say otherwise.
    void SetUp() override
    {
        // Must run before the statements below: the first of them updates the 'MS' row of estado
        // instead of inserting it, so that row has to exist already.
        NotasFiscaisFixture::SetUp();
        for (const char* sql : {
                 "UPDATE talvo_mat.estado SET codigo_regiao_uf = 'CO' WHERE uf = 'MS'",
                 "INSERT INTO talvo_mat.estado (uf, nome, codigo_regiao_uf) VALUES ('SP', 'SAO PAULO', 'SE')",
                 "INSERT INTO talvo_fis.situacao_tributaria (codigo_situacao_tributaria, codigo_tipo_tributacao, tributacao_monofasica) VALUES ('002', 1, 1)",
                 "INSERT INTO talvo_fis.situacao_tributaria (codigo_situacao_tributaria, codigo_tipo_tributacao, tributacao_monofasica) VALUES ('015', 1, 1)",
                 "INSERT INTO talvo_fis.situacao_tributaria (codigo_situacao_tributaria, codigo_tipo_tributacao, tributacao_monofasica) VALUES ('053', 1, 1)",
                 "INSERT INTO talvo_fis.situacao_tributaria (codigo_situacao_tributaria, codigo_tipo_tributacao, tributacao_monofasica) VALUES ('061', 1, 1)",
                 "INSERT INTO talvo_fis.situacao_tributaria (codigo_situacao_tributaria, codigo_tipo_tributacao) VALUES ('020', 1)",
                 "INSERT INTO talvo_fis.empresa_beneficio_icms (codigo_empresa, codigo_situacao_tributaria, codigo_beneficio) VALUES (1, '020', 'MS10')",
                 "INSERT INTO talvo_fis.empresa_beneficio_icms (codigo_empresa, codigo_situacao_tributaria, codigo_beneficio) VALUES (2, '040', 'MT10')",
                 "INSERT INTO talvo_fis.classificacao_fiscal (id_classificacao_fiscal, codigo_ncm, unidade_tributavel) VALUES (80, '27101921', 'LT')",
                 "INSERT INTO talvo_fis.classificacao_fiscal (id_classificacao_fiscal, codigo_ncm, unidade_tributavel) VALUES (81, '02013000', 'KG')",
                 "INSERT INTO talvo_mat.material (codigo_material, descricao) VALUES (910, 'OLEO DIESEL B S10')",
                 // The drum product shares the diesel's material; its own group line is read for the litre product too.
                 "INSERT INTO talvo_ven.produto (sequencial_produto, codigo_produto, codigo_material, codigo_unidade_medida, "
                 "codigo_produto_anp, indice_mistura, id_classificacao_fiscal) VALUES (9100, 'DSL', 910, 'LT', 420102004, 12, 80)",
                 "INSERT INTO talvo_ven.produto (sequencial_produto, codigo_produto, codigo_material, codigo_unidade_medida, "
                 "codigo_produto_anp, indice_mistura, sequencial_grupo_icms, id_classificacao_fiscal) "
                 "VALUES (9101, 'DSL-TB', 910, 'TB', 420102004, 12, 50, 80)",
                 "INSERT INTO talvo_ven.produto (sequencial_produto, codigo_produto, sequencial_grupo_icms, id_classificacao_fiscal) "
                 "VALUES (9200, 'PICANHA', 60, 81)",
                 "INSERT INTO talvo_ven.item_grupo_icms (sequencial_item_grupo_icms, sequencial_grupo_icms, destino, sequencial_categoria_pedido, "
                 "codigo_situacao_tributaria, aliquota, reducao, icms_diferido, aliquota_destino, adremicmsret, adremicmsreten, motredadrem) "
                 "VALUES (501, 50, 'CO', 1, '015', 1.12, 10, 0, 60, 0.5, 1.3, 3)",
                 "INSERT INTO talvo_ven.item_grupo_icms (sequencial_item_grupo_icms, sequencial_grupo_icms, destino, sequencial_categoria_pedido, "
                 "codigo_situacao_tributaria, aliquota, reducao, icms_diferido, aliquota_destino, adremicmsret, adremicmsreten, motredadrem) "
                 "VALUES (502, 50, 'SE', 1, '015', 9.99, 99, 99, 99, 9.9, 9.9, 1)",
                 "INSERT INTO talvo_ven.item_grupo_icms (sequencial_item_grupo_icms, sequencial_grupo_icms, destino, sequencial_categoria_pedido, "
                 "codigo_situacao_tributaria, aliquota, reducao, icms_diferido, aliquota_simples_nacional, aliquota_consumidor_final, "
                 "reducao_simples_nacional, reducao_consumidor_final, icms_diferido_simples_nacional, icms_diferido_consumidor_final, "
                 "possui_excec_simples_nacional, codigo_natureza_operacao, aliquota_interna_dest_difal, aliq_int_reducao_dest_difal, "
                 "tipo_fundo_pobreza_difal, aliquota_fundo_pobreza_difal, forma_difal_consumidor_final) "
                 "VALUES (601, 60, 'SE', 1, '020', 12, 10, 30, 7, 17, 0, 20, 40, NULL, 1, 6102, 18, 5, 'G', 2, 'D')",
                 "INSERT INTO talvo_ven.item_grupo_icms (sequencial_item_grupo_icms, sequencial_grupo_icms, destino, sequencial_categoria_pedido, "
                 "codigo_situacao_tributaria, aliquota, forma_difal_consumidor_final) VALUES (602, 60, 'SE', 2, '020', 4, 'U')",
                 "INSERT INTO talvo_ven.item_grupo_icms (sequencial_item_grupo_icms, sequencial_grupo_icms, destino, sequencial_categoria_pedido, "
                 "codigo_situacao_tributaria, aliquota, forma_difal_consumidor_final) VALUES (603, 60, 'CO', 1, '020', 17, 'U')",
                 "INSERT INTO talvo_ven.aliquota_fundo_pobreza (uf, id_classificacao_fiscal, percentual_fundo_pobreza) VALUES ('SP', 81, 2.5)",
                 "INSERT INTO talvo_ven.aliquota_fundo_pobreza (uf, id_classificacao_fiscal, percentual_fundo_pobreza) VALUES ('MS', 81, 1)",
                 // Relief benefits of line 601: the 'CP' row must not be read.
                 "INSERT INTO talvo_ven.grupo_icms_beneficio_fiscal (id_grupo_icms_beneficio_fiscal, sequencial_item_grupo_icms, beneficio_fiscal, "
                 "possui_resolucao_sefaz_33, aliquota_beneficio_fiscal, reducao_beneficio_fiscal, codigo_ajuste) VALUES (1, 601, 'CP', 0, 3, 3, 'SP000003')",
                 "INSERT INTO talvo_ven.grupo_icms_beneficio_fiscal (id_grupo_icms_beneficio_fiscal, sequencial_item_grupo_icms, beneficio_fiscal, "
                 "possui_resolucao_sefaz_33, aliquota_beneficio_fiscal, reducao_beneficio_fiscal, codigo_ajuste) VALUES (2, 601, 'ID', 1, 7, 41.67, 'SP810001')",
                 "INSERT INTO talvo_ven.entidade (id_entidade, nome, tipo_entidade, rg_inscricao, uf) VALUES (41, 'MERCADO CONTRIBUINTE', 'J', '110.042.490.114', 'SP')",
                 "INSERT INTO talvo_ven.entidade (id_entidade, nome, tipo_entidade, rg_inscricao, uf, nao_contribuinte_icms) VALUES (42, 'HOSPITAL NAO CONTRIBUINTE', 'J', '', 'SP', 1)",
                 "INSERT INTO talvo_ven.entidade (id_entidade, nome, tipo_entidade, rg_inscricao, uf) VALUES (43, 'PRODUTOR ISENTO', 'F', ' isento ', 'SP')",
                 "INSERT INTO talvo_ven.entidade (id_entidade, nome, tipo_entidade, rg_inscricao, uf) VALUES (44, 'IMPORTADORA', 'J', '123', 'EX')",
                 "INSERT INTO talvo_fin.cliente (codigo_cliente, id_entidade, razao_social, uf, consumidor_final) VALUES (41, 41, 'MERCADO CONTRIBUINTE', 'SP', 1)",
                 "INSERT INTO talvo_fin.cliente (codigo_cliente, id_entidade, razao_social, uf, consumidor_final) VALUES (42, 42, 'HOSPITAL', 'SP', 1)",
                 "INSERT INTO talvo_fin.cliente (codigo_cliente, id_entidade, razao_social, uf, consumidor_final) VALUES (43, 43, 'PRODUTOR', 'SP', 0)",
                 "INSERT INTO talvo_fin.cliente (codigo_cliente, id_entidade, razao_social, uf) VALUES (44, 44, 'IMPORTADORA', 'EX')",
                 "INSERT INTO talvo_mat.fornecedor (codigo_fornecedor, razao_social, id_entidade) VALUES (45, 'MERCADO COMO FORNECEDOR', 41)",
             })
            exec(QString::fromUtf8(sql));

        // Definitions have to be complete before CreateDataSet. A function under test that starts
        // using another item field needs it added here.
        auto& i = item.GetFieldDefs();
        // Codes and flags are floats here too, such as the motive and the ANP code, which is why a
        // motive of 9 reads "9.0000" in the expected texts.
        for (const char* c : {"SEQUENCIAL_PRODUTO", "QUANTIDADE", "PESO", "VALOR_UNITARIO", "VALOR_UNITARIO_PAUTA", "VALOR_TOTAL",
                              "DESCONTO", "PRECO_NOTA_FISCAL", "FRETE", "AGREGA_IPI_BASE_ICMS", "VALOR_IPI_NFE",
                              "CODIGO_TIPO_TRIBUTACAO_ICMS", "BASE_CALCULO_ICMS", "ALIQUOTA_ICMS_NFE", "ALIQUOTA_ICMS",
                              "ALIQUOTA_REDUCAO", "VALOR_ICMS_NFE", "ICMS_DIFERIDO", "BASE_CALCULO", "ALIQUOTA_DESONERACAO",
                              "VALOR_DESONERACAO", "MOTIVO_DESONERACAO_ICMS", "BASE_CALCULO_ST", "ALIQUOTA_ICMS_ST",
                              "VALOR_ICMS_ST", "ANULACAO_PROPORCIONAL", "QBCMONORETEN", "ADREMICMSRETEN", "VICMSMONORETEN",
                              "QBCMONORET", "ADREMICMSRET", "VICMSMONORET", "VICMSMONOOP", "VICMSMONODIF", "MOTREDADREM",
                              "PERCENTUAL_INDICE_MISTURA", "PERCENTUAL_DESTINO", "CODIGO_PRODUTO_ANP",
                              "BASE_CALCULO_ICMS_UF_DESTINO", "ALIQ_ICMS_INTERNA_UF_DESTINO", "ALIQ_INT_REDUCAO_DEST_DIFAL",
                              "PERCENTUAL_ICMS_INTER_PART", "VALOR_ICMS_INTER_UF_REM", "VALOR_ICMS_INTER_UF_DESTINO",
                              "PERCENTUAL_COMBATE_POBREZA", "VALOR_COMBATE_POBREZA", "ALIQUOTA_ICMS_INTER"})
            i.Add(QLatin1String(c), db::ftFloat);
        // Text fields are compared as they are stored, without the four decimals. The tax
        // situation must be text because its leading zeros count, as in "020".
        for (const char* c : {"SITUACAO_TRIBUTARIA_ICMS", "TIPO_UNIDADE_MEDIDA", "CODIGO_UNIDADE_MEDIDA",
                              "COD_AJUSTE_ICMS_DESONERADO", "FORMA_CALCULO_DIFAL", "CODIGO_PRODUTO"})
            i.Add(QLatin1String(c), db::ftString, 20);
        // The row created by Append stays unposted, so tests can assign fields at once. The fields
        // start as null, which some cases rely on to prove that nothing was written.
        item.CreateDataSet();
        item.Append();

        auto& n = nota.GetFieldDefs();
        // The customer or the supplier on this row, together with the order category, selects the
        // group line, so changing CODIGO_CLIENTE in a test also changes the destination region.
        for (const char* c : {"CODIGO_EMPRESA", "CODIGO_CLIENTE", "CODIGO_FORNECEDOR", "SEQUENCIAL_CATEGORIA_PEDIDO",
                              "ORGAO_PUBLICO", "EXIGE_BENEFICIO_FISCAL_ICMS", "DESCONTO", "TOTAL_PRODUTOS",
                              "DESPESAS_ACESSORIAS"})
            n.Add(QLatin1String(c), db::ftFloat);
        n.Add(QStringLiteral("SUFRAMA"), db::ftString, 20);
        n.Add(QStringLiteral("OPERACAO"), db::ftString, 1);
        n.Add(QStringLiteral("DATA_SAIDA"), db::ftDateTime);
        n.Add(QStringLiteral("DATA_VALIDADE_SUFRAMA"), db::ftDateTime);
        nota.CreateDataSet();
        nota.Append();
        // The defaults lead to region 'CO' and category 1: the customer is in MS, whose region was
        // set above. Tests that need region 'SE' switch to customers 41 to 43, who are in SP.
        poeNota("CODIGO_EMPRESA", 1);
        poeNota("CODIGO_CLIENTE", 1);
        poeNota("SEQUENCIAL_CATEGORIA_PEDIDO", 1);
        nota.FieldByName(QStringLiteral("OPERACAO"))->SetAsString(QStringLiteral("V"));
        // The exit has a time of day on purpose. A SUFRAMA registration valid until midnight of 10
        // June still counts for this exit at 15:00, so the comparison has to be by day.
        nota.FieldByName(QStringLiteral("DATA_SAIDA"))->SetAsDateTime(QDateTime(QDate(2026, 6, 10), QTime(15, 0)));
        // Posting and reopening leaves the invoice as a stored row in edit state, so poeNota can
        // go on assigning without further calls.
        nota.Post();
        nota.Edit();
    }

    // An empty QVariant stores null, which is how a test clears a field. The dataset must be in
    // insert or edit state, so this cannot be used after item.Post() without reopening the row.
    void poe(const char* campo, const QVariant& v) { item.FieldByName(QLatin1String(campo))->SetValue(v); }
    void poeNota(const char* campo, const QVariant& v) { nota.FieldByName(QLatin1String(campo))->SetValue(v); }
    // Null is kept apart from zero: "NULL" means cleared or never written, "0.0000" means that a
    // zero was stored. Many cases differ in just that.
    QString valor(const char* campo)
    {
        db::Field* f = item.FieldByName(QLatin1String(campo));
        if (f->IsNull())
            return QStringLiteral("NULL");
        return f->DataType() == db::ftFloat ? n4(f->AsFloat()) : f->AsString();
    }
    // Joins the values in the order given, so one comparison covers a whole group of fields and a
    // failure shows all of them side by side.
    QString valores(std::initializer_list<const char*> campos)
    {
        QStringList out;
        for (const char* c : campos)
            out << valor(c);
        return out.join(u'|');
    }

    // Plays the sale item being edited. Functions take their input from its fields and write their
    // results back to it.
    db::ClientDataSet item;
    // Plays the invoice header. It supplies customer, category, operation, dates and totals.
    db::ClientDataSet nota;
};

// With a = 0.10, r = 0.20 and P = 1000 the three amounts are F1 = 800 × a = 80, F2 = P / (1 − a) −
// P = 111.1111 and F3 = (1 − a × (1 − r)) × P / (1 − a) − P = 920 / 0.9 − 1000 = 22.2222. The rows
// state which of them a method picks, or whether the value is zeroed or left alone.
TEST_F(ImpostoItemSaidaTest, DesoneracaoPorMetodoTributacaoBeneficioEResolucao)
{
    // The first integers go into the state object, apart from ben, which goes to the invoice flag
    // EXIGE_BENEFICIO_FISCAL_ICMS. The expected text tells three outcomes apart: a computed
    // amount, a clearing (zero with a null motive) and an untouched item (5 with motive 3).
    struct Caso {
        const char* metodo;
        int T, ben, R, D, RT;
        double a;
        double base;
        const char* suframa;
        int validadeDias; // suframa validity relative to the exit day
        const char* operacao;
        int orgao;
        const char* esperado; // valor|motivo|ajuste
    };
    // a = 10, r = 20, P = 1000: F1 = 80 (on base 800), F2 = 111.1111, F3 = 22.2222.
    const Caso casos[] = {
        {"METODO_M", 2, 1, 0, 0, 1, 10, 800, "", 0, "V", 0, "80.0000|9.0000|NULL"},
        {"METODO_M", 2, 1, 1, 0, 1, 10, 800, "", 0, "V", 0, "111.1111|9.0000|SP810001"},
        {"METODO_M", 2, 0, 1, 0, 1, 10, 800, "", 0, "V", 0, "0.0000|NULL|NULL"},
        {"METODO_M", 1, 1, 1, 0, 1, 10, 800, "", 0, "V", 0, "22.2222|9.0000|SP810001"},
        {"METODO_M", 1, 1, 1, 1, 0, 10, 800, "", 0, "V", 0, "111.1111|9.0000|SP810001"},
        {"METODO_M", 1, 1, 1, 2, 1, 10, 800, "", 0, "V", 0, "0.0000|NULL|NULL"},
        {"METODO_M", 3, 1, 0, 0, 1, 10, 800, "", 0, "V", 0, "80.0000|9.0000|NULL"},
        // A result of 0 is stored but leaves the motive as it was.
        {"METODO_M", 2, 1, 0, 0, 1, 10, 0, "", 0, "V", 0, "0.0000|3.0000|NULL"},
        {"METODO_E", 1, 1, 0, 0, 1, 10, 800, "", 0, "V", 0, "5.0000|3.0000|NULL"},
        {"METODO_E", 3, 1, 1, 0, 1, 10, 800, "", 0, "V", 0, "111.1111|9.0000|SP810001"},
        {"METODO_E", 1, 0, 0, 0, 1, 10, 800, "", 0, "V", 0, "0.0000|NULL|NULL"},
        {"METODO_H", 1, 1, 1, 1, 0, 10, 800, "", 0, "V", 0, "111.1111|9.0000|SP810001"},
        {"METODO_H", 1, 1, 1, 0, 1, 10, 800, "", 0, "V", 0, "22.2222|9.0000|SP810001"},
        // Deferral other than 1: nothing is cleared, the value kept gets motive 9 and the code.
        {"METODO_H", 1, 1, 1, 2, 0, 10, 800, "", 0, "V", 0, "5.0000|9.0000|SP810001"},
        {"METODO_H", 2, 0, 0, 0, 1, 10, 800, "", 0, "B", 1, "80.0000|8.0000|NULL"},
        {"METODO_M", 2, 1, 1, 0, 1, 10, 800, "200123456", 0, "V", 0, "80.0000|7.0000|NULL"},
        {"METODO_M", 2, 1, 1, 0, 1, 10, 800, "200123456", 5, "V", 1, "80.0000|7.0000|NULL"},
        // Expired registration, or an operation 'B': the table applies.
        {"METODO_M", 2, 1, 1, 0, 1, 10, 800, "200123456", -1, "V", 0, "111.1111|9.0000|SP810001"},
        {"METODO_M", 2, 1, 1, 0, 1, 10, 800, "200123456", 5, "B", 0, "111.1111|9.0000|SP810001"},
        // SUFRAMA under METODO_E is no special case.
        {"METODO_E", 2, 0, 1, 0, 1, 10, 800, "200123456", 5, "V", 0, "0.0000|NULL|NULL"},
        {"METODO_O", 2, 0, 1, 0, 1, 10, 800, "200123456", 5, "V", 0, "5.0000|3.0000|NULL"},
        {"METODO_O", 2, 0, 1, 0, 1, 10, 800, "", 0, "V", 0, "0.0000|NULL|NULL"},
        {"METODO_P", 1, 1, 1, 0, 1, 10, 800, "", 0, "V", 0, "22.2222|9.0000|SP810001"},
        {"METODO_C", 2, 0, 1, 0, 1, 10, 800, "", 0, "V", 1, "5.0000|3.0000|NULL"},
        // Without a relief rate there is no benefit.
        {"METODO_M", 2, 1, 1, 0, 1, 0, 800, "", 0, "V", 0, "0.0000|NULL|NULL"},
    };
    // Precedence shown by the rows: under METODO_M a valid SUFRAMA registration on an operation
    // other than 'B' gives F1 with motive 7 and no adjustment code, even when R is 1 or the
    // customer is a public body. For METODO_H a public body gets F1 with motive 8 although no
    // benefit is in force. Elsewhere a computed relief has motive 9, and the code accompanies it
    // only when R is 1.
    for (const Caso& c : casos) {
        // Names the case in a failure message, since all rows run through the same two
        // expectations.
        SCOPED_TRACE(std::string(c.metodo) + " T" + std::to_string(c.T) + " ben" + std::to_string(c.ben) + " R" +
                     std::to_string(c.R) + " D" + std::to_string(c.D) + " " + c.esperado);
        poe("ALIQUOTA_DESONERACAO", c.a);
        poe("ALIQUOTA_REDUCAO", 20);
        poe("PRECO_NOTA_FISCAL", 1000);
        poe("BASE_CALCULO_ICMS", c.base);
        // The starting values 5 and 3 are not results of any formula here, so finding them
        // afterwards proves that the function left the field alone. They are set again in each
        // pass because the previous case overwrote them.
        poe("VALOR_DESONERACAO", 5);
        poe("MOTIVO_DESONERACAO_ICMS", 3);
        // Null at the start, so a code found afterwards was written by this call and not by the
        // case before.
        poe("COD_AJUSTE_ICMS_DESONERADO", QVariant());
        poeNota("EXIGE_BENEFICIO_FISCAL_ICMS", c.ben);
        poeNota("SUFRAMA", QString::fromLatin1(c.suframa));
        // Validity is stored at midnight. An offset of 0 is the exit day itself and still valid, 5
        // is in the future, and -1 has expired, which sends the case back to the ordinary table.
        poeNota("DATA_VALIDADE_SUFRAMA", QDateTime(QDate(2026, 6, 10).addDays(c.validadeDias), QTime(0, 0)));
        poeNota("OPERACAO", QString::fromLatin1(c.operacao));
        poeNota("ORGAO_PUBLICO", c.orgao);
        // A new state object per case keeps flags of one row from reaching the next.
        EstadoImpostoItemSaida e;
        e.V_CodigoTipoTributacao = c.T;
        e.V_PossuiResolucaoSefaz_33 = c.R;
        e.V_Diferimento = c.D;
        e.V_CodigoTipoReducao = c.RT;
        e.V_CodigoSituacaoTributaria = QStringLiteral("020");
        // Filled just for R = 1, the same pairing that CarregaBeneficioFiscal produces, where the
        // code stays empty without the resolution flag.
        e.V_CodigoAjusteIcmsDesonerado = c.R == 1 ? QStringLiteral("SP810001") : QString();
        // The return value is the refusal text. Empty means that the call went through, including
        // the cases where it left the values as they were.
        EXPECT_EQ(CalculaDesoneracaoICMS(item, nota, e, QString::fromLatin1(c.metodo)), QString());
        EXPECT_EQ(valores({"VALOR_DESONERACAO", "MOTIVO_DESONERACAO_ICMS", "COD_AJUSTE_ICMS_DESONERADO"}),
                  QString::fromLatin1(c.esperado));
    }

    // The company's benefit is looked up for the situation: another situation has none.
    EXPECT_TRUE(VerificaBeneficioICMS(QStringLiteral("020"), 1));
    // Both parts of the key count. Situation 040 has a benefit row, but for company 2, and the row
    // of 020 belongs to company 1.
    EXPECT_FALSE(VerificaBeneficioICMS(QStringLiteral("040"), 1));
    EXPECT_FALSE(VerificaBeneficioICMS(QStringLiteral("020"), 2));
}

// F2 divides by 1 − a, which is zero at a rate of 100. The function has to detect this before it
// writes anything, so that value, motive and code all stay as the user had them.
TEST_F(ImpostoItemSaidaTest, DesoneracaoComAliquotaCemRecusaSemAlterar)
{
    poe("ALIQUOTA_DESONERACAO", 100);
    poe("ALIQUOTA_REDUCAO", 20);
    poe("PRECO_NOTA_FISCAL", 1000);
    poe("BASE_CALCULO_ICMS", 800);
    poe("VALOR_DESONERACAO", 5);
    poe("MOTIVO_DESONERACAO_ICMS", 3);
    poeNota("EXIGE_BENEFICIO_FISCAL_ICMS", 1);
    EstadoImpostoItemSaida e;
    e.V_CodigoTipoTributacao = 2;
    // This flag selects the formula on the price, the one with the division. Resetting it further
    // down switches the same item to the formula on the base.
    e.V_PossuiResolucaoSefaz_33 = 1;
    e.V_CodigoSituacaoTributaria = QStringLiteral("020");
    e.V_CodigoAjusteIcmsDesonerado = QStringLiteral("SP810001");
    EXPECT_EQ(CalculaDesoneracaoICMS(item, nota, e, QStringLiteral("METODO_M")),
              QStringLiteral("Não é possível calcular a desoneração do ICMS com a Alíquota Desoneração de 100%! "
                             "Os valores do item não foram alterados."));
    EXPECT_EQ(valores({"VALOR_DESONERACAO", "MOTIVO_DESONERACAO_ICMS", "COD_AJUSTE_ICMS_DESONERADO"}),
              QStringLiteral("5.0000|3.0000|NULL"));
    // On the base (R not 1) a rate of 100 divides nothing.
    e.V_PossuiResolucaoSefaz_33 = 0;
    // The same rate is accepted now: 800 × 100% = 800. The refusal thus depends on the formula
    // chosen and not on the rate alone.
    EXPECT_EQ(CalculaDesoneracaoICMS(item, nota, e, QStringLiteral("METODO_M")), QString());
    EXPECT_EQ(valor("VALOR_DESONERACAO"), QStringLiteral("800.0000"));
}

// Three calculations share one item row, so later steps see the fields left by earlier ones, such
// as the rate of 12 in ALIQUOTA_ICMS_NFE.
TEST_F(ImpostoItemSaidaTest, IcmsProprioValorStEReducaoPeloCalculoDaNota)
{
    poe("BASE_CALCULO_ICMS", 1000);
    poe("ALIQUOTA_ICMS_NFE", 12);
    poe("ICMS_DIFERIDO", 25);
    // 1000 × 12% = 120, and the 25% deferred is taken off the tax: 120 × 0.75 = 90.
    calculaICMS(item);
    EXPECT_EQ(valor("VALOR_ICMS_NFE"), QStringLiteral("90.0000"));

    // Own tax is 800 × 12% = 96 and the substitution tax before credit is 1000 × 18% = 180.
    // Without annulment the result is 180 − 96 = 84. With 50% annulled only half the credit
    // counts: 180 − 48 = 132. At a substitution rate of 0 the old value 7 stays.
    struct Caso {
        double aliquotaSt, anulacao;
        const char* esperado;
    } casos[] = {{18, 0, "84.0000"}, {18, 50, "132.0000"}, {0, 0, "7.0000"}};
    for (const auto& c : casos) {
        // Set back to 7 in each pass, so that the case with rate 0 proves the value was kept and
        // not computed.
        poe("VALOR_ICMS_ST", 7);
        poe("ALIQUOTA_ICMS_ST", c.aliquotaSt);
        poe("BASE_CALCULO_ST", 1000);
        poe("ALIQUOTA_ICMS", 12);
        poe("BASE_CALCULO_ICMS", 800);
        poe("ANULACAO_PROPORCIONAL", c.anulacao);
        CalculaValorIcmsST(item);
        EXPECT_EQ(valor("VALOR_ICMS_ST"), QString::fromLatin1(c.esperado)) << c.aliquotaSt << " " << c.anulacao;
    }

    // Leaving the reduction: the invoice's calculation gets the goods at the guideline price when
    // it is higher, the weight for an item by weight, the IPI only when it adds to the base.
    poe("TIPO_UNIDADE_MEDIDA", "P");
    // The goods value must come out as 50 × 12 = 600. Using the quantity would give 24 and using
    // the unit price 500, so the figure shows which two fields were multiplied.
    poe("PESO", 50);
    poe("QUANTIDADE", 2);
    poe("VALOR_UNITARIO", 10);
    poe("VALOR_UNITARIO_PAUTA", 12);
    poe("AGREGA_IPI_BASE_ICMS", 0);
    // Filled while the flag above is 0: the first call must pass 0 for the IPI. The second call,
    // with the flag at 1, must pass 33.
    poe("VALOR_IPI_NFE", 33);
    poe("FRETE", 4);
    poe("DESCONTO", 1.5);
    poe("CODIGO_TIPO_TRIBUTACAO_ICMS", 1);
    poe("ALIQUOTA_REDUCAO", 20);
    poe("ALIQUOTA_DESONERACAO", 10);
    poe("PRECO_NOTA_FISCAL", 600);
    poe("SITUACAO_TRIBUTARIA_ICMS", "020");
    poeNota("DESCONTO", 9);
    poeNota("TOTAL_PRODUTOS", 5000);
    poeNota("DESPESAS_ACESSORIAS", 70);
    QStringList chamadas;
    // Stands in for the invoice's calculation, which SaiAliquotaReducao receives as a callback. It
    // records what it was given and returns fixed results through the reference parameters.
    const CalculoIcmsNota calculo = [&](double descontos, double mercadoria, double total, double despesas, double frete,
                                        double ipi, double tipo, bool base, bool valorImposto, double& aliquota,
                                        double& reducao, double& baseIcms, double& desconto, double& despesasItem,
                                        double& valorIcms) {
        // Recorded as two strings per call: the nine values passed in, then the four reference
        // parameters as they are on entry. This must happen before the outputs are assigned.
        chamadas << QStringLiteral("%1 %2 %3 %4 %5 %6 %7 %8 %9")
                        .arg(descontos).arg(mercadoria).arg(total).arg(despesas).arg(frete).arg(ipi).arg(tipo)
                        .arg(int(base)).arg(int(valorImposto))
                 << QStringLiteral("%1 %2 %3 %4").arg(aliquota).arg(reducao).arg(desconto).arg(despesasItem);
        // Fixed figures consistent with the inputs: 600 less 20% is 480, and 12% of that is 57.6.
        // The test checks that they reach the item, not how they are computed.
        baseIcms = 480;
        valorIcms = 57.6;
    };
    EstadoImpostoItemSaida e;
    e.V_CodigoTipoTributacao = 1;
    e.V_CodigoTipoReducao = 1;
    e.V_PossuiResolucaoSefaz_33 = 1;
    e.V_CodigoSituacaoTributaria = QStringLiteral("020");
    poeNota("EXIGE_BENEFICIO_FISCAL_ICMS", 1);
    // Equal to the item's current reduction, so the first call sees no change and must leave the
    // relief at 0 while still refreshing base and tax.
    double old = 20;
    poe("VALOR_DESONERACAO", 0);
    // The last argument is passed by reference and holds the reduction last dealt with. It decides
    // whether the relief is recomputed, so a caller has to keep it between calls.
    EXPECT_EQ(SaiAliquotaReducao(item, nota, e, QStringLiteral("METODO_M"), false, calculo, old), QString());
    // Invoice discount 9, goods 600, products 5000, expenses 70, freight 4, no IPI, tax type 1 and
    // both flags on. Then rate 12, reduction 20, item discount 1.5 and item expenses 0. A single
    // pair also proves there was just one callback.
    EXPECT_EQ(chamadas.join(u';'), QStringLiteral("9 600 5000 70 4 0 1 1 1;12 20 1.5 0"));
    EXPECT_EQ(valores({"BASE_CALCULO_ICMS", "VALOR_ICMS_NFE", "VALOR_DESONERACAO"}),
              QStringLiteral("480.0000|57.6000|0.0000"));
    // A changed reduction also recomputes the relief (F3 on the price) and becomes the old one.
    poe("ALIQUOTA_REDUCAO", 30);
    poe("AGREGA_IPI_BASE_ICMS", 1);
    // Emptied so that position 0 below belongs to the second call. If no call were made, value(0)
    // would return an empty string and the comparison would fail without an out-of-range access.
    chamadas.clear();
    EXPECT_EQ(SaiAliquotaReducao(item, nota, e, QStringLiteral("METODO_M"), false, calculo, old), QString());
    EXPECT_EQ(chamadas.value(0), QStringLiteral("9 600 5000 70 4 33 1 1 1"));
    // F3 with a = 0.1, r = 0.3 and P = 600: 0.93 × 600 / 0.9 − 600 = 620 − 600 = 20.
    EXPECT_EQ(valor("VALOR_DESONERACAO"), n4((1 - 0.1 * 0.7) * 600 / 0.9 - 600));
    // The new reduction has been handed back, so leaving the field again at 30 would count as
    // unchanged.
    EXPECT_EQ(old, 30);
}

TEST_F(ImpostoItemSaidaTest, ParametrosMonofasicosPelaLinhaDoMaterialERegiao)
{
    poe("SEQUENCIAL_PRODUTO", 9100);
    poe("SITUACAO_TRIBUTARIA_ICMS", "015");
    // Seeded with 4 so that the reset of amounts from an earlier situation is visible as 0 in the
    // check below.
    for (const char* c : {"QBCMONORET", "ADREMICMSRET", "VICMSMONORET", "VICMSMONOOP", "VICMSMONODIF"})
        poe(c, 4);
    EstadoImpostoItemSaida e;
    CarregaParametrosMonofasicos(item, nota, e);
    // The state holds the line's figures unreduced: rate 1.12, reduction 10, retention 1.3,
    // retained earlier 0.5. The blend index 12 is the product's, not the line's.
    EXPECT_EQ(QStringLiteral("%1 %2 %3 %4 %5 %6 %7 %8")
                  .arg(e.V_AliquotaAdRemICMS).arg(e.V_AliquotaReducaoAdRemICMS).arg(e.V_AliquotaAdRemICMSRetencao)
                  .arg(e.V_AliquotaAdRemICMSRetidoAnteriormente).arg(e.V_AliquotaICMSDiferido).arg(e.V_AliquotaDestino)
                  .arg(e.V_IndiceMistura).arg(e.V_MotivoReducaoAdRem),
              QStringLiteral("1.12 10 1.3 0.5 0 60 12 3"));
    // For situation 015 the item's rate already has the reduction in it: 1.12 × 0.90 = 1.0080. The
    // retention rate on the item is expected at 1.1200, while the state keeps 1.3.
    EXPECT_EQ(valores({"ALIQUOTA_ICMS_NFE", "ALIQUOTA_ICMS", "ADREMICMSRETEN", "ALIQUOTA_REDUCAO", "MOTREDADREM",
                       "PERCENTUAL_INDICE_MISTURA", "PERCENTUAL_DESTINO", "QBCMONORET", "VICMSMONOOP"}),
              QStringLiteral("1.0080|1.0080|1.1200|10.0000|3.0000|12.0000|60.0000|0.0000|0.0000"));

    // Starting values of 4 for the deferral and 60 for the destination share tell a kept field
    // from a rewritten one. Situation 053 takes the line's deferral of 0, the others keep 4.
    // Situation 061 has no current rate and just the 0.5 retained earlier. Outside 015 the
    // reduction is not applied, so 002 shows 1.1200, and the motive is 9.
    struct Caso {
        const char* situacao;
        const char* esperado; // ALIQUOTA_ICMS_NFE|ICMS_DIFERIDO|ADREMICMSRET|MOTREDADREM|PERCENTUAL_DESTINO
    } casos[] = {
        {"002", "1.1200|4.0000|0.0000|9.0000|0.0000"},
        {"053", "1.1200|0.0000|0.0000|9.0000|0.0000"},
        {"061", "0.0000|4.0000|0.5000|9.0000|0.0000"},
        // A situation that is not monophasic clears it all.
        {"020", "0.0000|4.0000|0.0000|9.0000|0.0000"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.situacao);
        // Line and item get the same situation in each pass. The deferral of the line is set to 0
        // so that it differs from the item's 4.
        exec(QStringLiteral("UPDATE talvo_ven.item_grupo_icms SET codigo_situacao_tributaria = '%1', icms_diferido = 0 "
                            "WHERE sequencial_item_grupo_icms = 501")
                 .arg(QLatin1String(c.situacao)));
        poe("SITUACAO_TRIBUTARIA_ICMS", c.situacao);
        poe("ICMS_DIFERIDO", 4);
        poe("PERCENTUAL_DESTINO", 60);
        CarregaParametrosMonofasicos(item, nota, e);
        EXPECT_EQ(valores({"ALIQUOTA_ICMS_NFE", "ICMS_DIFERIDO", "ADREMICMSRET", "MOTREDADREM", "PERCENTUAL_DESTINO"}),
                  QString::fromLatin1(c.esperado));
    }

    // Another region has no line: the state is reset, and outside edit the item keeps its values.
    poeNota("CODIGO_CLIENTE", 41);
    // A value that none of the calculations yields. It has to be assigned before the row is
    // posted, since posting ends the state in which fields can be set.
    poe("ALIQUOTA_ICMS_NFE", 7);
    // Takes the item out of edit state. The load may then refresh the state object but must not
    // touch the row.
    item.Post();
    CarregaParametrosMonofasicos(item, nota, e);
    // The item is still on situation 020 from the last case, and the customer now belongs to
    // region 'SE'. The state has to fall back to rate 0 and motive 9, not hold 501's figures or
    // take 502's 9.99 and 1.
    EXPECT_EQ(e.V_AliquotaAdRemICMS, 0);
    EXPECT_EQ(e.V_MotivoReducaoAdRem, 9);
    EXPECT_EQ(valor("ALIQUOTA_ICMS_NFE"), QStringLiteral("7.0000"));
}

// For 1000 litres with a blend of 12% the base is 880 and the tax 880 × 1.12 = 985.60. The
// remaining 120 litres are the retention base, at 1.3 giving 156. Situation 053 computes 1120,
// defers 40% (448) and leaves 672. Situation 061 has no current base and just reports 1000 × 0.5 =
// 500 as retained earlier.
TEST_F(ImpostoItemSaidaTest, IcmsMonofasicoPorSituacao)
{
    // The first four rows differ in destination share and ANP code, which change the retained tax
    // alone: 156 with no share, 312 for a share of 2 on 420102004, 93.60 (60% of 156) for
    // 420105001, and 156 again for 320102001 in spite of its share of 60.
    struct Caso {
        const char* situacao;
        double mistura, destino, anp;
        const char* esperado; // base|valor|qBCMonoReten|vICMSMonoReten|vICMSMonoOp|vICMSMonoDif|qBCMonoRet|vICMSMonoRet|base_calculo
    } casos[] = {
        {"015", 12, 0, 420102004, "880.0000|985.6000|120.0000|156.0000|0.0000|0.0000|0.0000|0.0000|880.0000"},
        {"015", 12, 2, 420102004, "880.0000|985.6000|120.0000|312.0000|0.0000|0.0000|0.0000|0.0000|880.0000"},
        {"015", 12, 60, 420105001, "880.0000|985.6000|120.0000|93.6000|0.0000|0.0000|0.0000|0.0000|880.0000"},
        {"015", 12, 60, 320102001, "880.0000|985.6000|120.0000|156.0000|0.0000|0.0000|0.0000|0.0000|880.0000"},
        {"002", 0, 0, 0, "1000.0000|1120.0000|0.0000|0.0000|0.0000|0.0000|0.0000|0.0000|1000.0000"},
        {"053", 0, 0, 0, "1000.0000|672.0000|0.0000|0.0000|1120.0000|448.0000|0.0000|0.0000|1000.0000"},
        {"061", 0, 0, 0, "0.0000|0.0000|0.0000|0.0000|0.0000|0.0000|1000.0000|500.0000|0.0000"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(c.situacao) + " " + std::to_string(c.destino));
        // All outputs are zeroed between cases, so that an amount belonging to one situation
        // cannot be mistaken for a result of the next.
        for (const char* f : {"BASE_CALCULO_ICMS", "VALOR_ICMS_NFE", "QBCMONORETEN", "VICMSMONORETEN", "VICMSMONOOP",
                              "VICMSMONODIF", "QBCMONORET", "VICMSMONORET", "BASE_CALCULO"})
            poe(f, 0);
        poe("SEQUENCIAL_PRODUTO", 9100);
        // Lower case on purpose: it has to match the classification's 'LT', so that the 1000
        // litres are used without conversion.
        poe("CODIGO_UNIDADE_MEDIDA", "lt");
        poe("QUANTIDADE", 1000);
        poe("SITUACAO_TRIBUTARIA_ICMS", c.situacao);
        poe("ALIQUOTA_ICMS_NFE", 1.12);
        poe("ADREMICMSRETEN", 1.3);
        poe("ADREMICMSRET", 0.5);
        poe("ICMS_DIFERIDO", 40);
        poe("PERCENTUAL_INDICE_MISTURA", c.mistura);
        poe("PERCENTUAL_DESTINO", c.destino);
        poe("CODIGO_PRODUTO_ANP", c.anp);
        EXPECT_EQ(CalculaICMSMonofasico(item), QString());
        EXPECT_EQ(valores({"BASE_CALCULO_ICMS", "VALOR_ICMS_NFE", "QBCMONORETEN", "VICMSMONORETEN", "VICMSMONOOP",
                           "VICMSMONODIF", "QBCMONORET", "VICMSMONORET", "BASE_CALCULO"}),
                  QString::fromLatin1(c.esperado));
    }

    // A blend index of 100 would divide the retention base by zero: nothing changes.
    poe("SITUACAO_TRIBUTARIA_ICMS", "015");
    // At 100% the factor 1 − 1 is zero. The check must come before the first assignment, because
    // the fields seeded with 3 and 2 have to survive the refusal.
    poe("PERCENTUAL_INDICE_MISTURA", 100);
    poe("BASE_CALCULO_ICMS", 3);
    poe("QBCMONORETEN", 2);
    EXPECT_EQ(CalculaICMSMonofasico(item),
              QStringLiteral("Não é possível calcular o ICMS monofásico com o Índice de Mistura de 100%! "
                             "Os valores do item não foram alterados."));
    EXPECT_EQ(valores({"BASE_CALCULO_ICMS", "QBCMONORETEN"}), QStringLiteral("3.0000|2.0000"));
}

// Mass units are converted between each other: 2500 kg are 2.5 tonnes and 2 kg are 2000 g. Equal
// units return the quantity as it is.
TEST_F(ImpostoItemSaidaTest, QuantidadeNaUnidadeTributavel)
{
    // Edge cases among the rows: a pair without a conversion, KG from MC, yields 0, whereas a
    // taxable unit of LT returns the 10 unchanged although the item is in KG. A negative quantity
    // comes back unconverted, -3 and not -0.003.
    struct Caso {
        const char* tributavel;
        const char* unidade;
        double quantidade, esperado;
    } casos[] = {
        {"TON", "KG", 2500, 2.5}, {"G", "kg", 2, 2000}, {"KG", "MC", 5, 0}, {"KG", "KG", 7, 7},
        {"TON", "KG", -3, -3},    {"KG", "MC", 0, 0},   {"LT", "KG", 10, 10},
    };
    for (const auto& c : casos) {
        // Classification 81 is the one of product 9200, which the call below names, so changing
        // its taxable unit changes what the function converts to.
        exec(QStringLiteral("UPDATE talvo_fis.classificacao_fiscal SET unidade_tributavel = '%1' WHERE id_classificacao_fiscal = 81")
                 .arg(QLatin1String(c.tributavel)));
        poe("CODIGO_UNIDADE_MEDIDA", c.unidade);
        poe("QUANTIDADE", c.quantidade);
        EXPECT_EQ(QuantidadeTributavel(item, 9200), c.esperado) << c.tributavel << " " << c.unidade << " " << c.quantidade;
    }
}

// The discount of 10 is a percentage of the unit price, 2 per unit, applied to the quantity of 3
// and therefore 6 in all. By weight the total is 10.5 × 20 − 6 = 204, by unit 3 × 20 − 6 = 54.
TEST_F(ImpostoItemSaidaTest, ValorTotalDoItem)
{
    poe("VALOR_UNITARIO", 20);
    poe("PESO", 10.5);
    poe("QUANTIDADE", 3);
    poe("DESCONTO", 10);
    poe("TIPO_UNIDADE_MEDIDA", "P");
    // With the flag off an item by weight gets no total at all. The field was never assigned, so
    // null shows that it was left alone and not set to zero.
    Valor_Total(item, 1, false);
    EXPECT_EQ(valor("VALOR_TOTAL"), QStringLiteral("NULL"));
    // A meat plant sells by weight; the discount is always on the quantity.
    Valor_Total(item, 1, true);
    EXPECT_EQ(valor("VALOR_TOTAL"), QStringLiteral("204.0000"));
    poe("TIPO_UNIDADE_MEDIDA", "U");
    Valor_Total(item, 1, true);
    EXPECT_EQ(valor("VALOR_TOTAL"), QStringLiteral("54.0000"));
}

// Each expected text is indicator, non-taxpayer flag and final consumer flag. The registration '
// isento ' must be recognised despite blanks and case and gives 2. A foreign entity gives 9 even
// though it has a registration number.
TEST_F(ImpostoItemSaidaTest, EntidadeContribuinte)
{
    struct Caso {
        int cliente, fornecedor;
        const char* esperado;
    } casos[] = {
        {41, 0, "1|0|1"}, {42, 0, "9|1|1"}, {43, 0, "2|0|0"}, {44, 0, "9|0|0"}, {0, 45, "1|0|0"}, {0, 0, ""},
    };
    // Supplier 45 shares entity 41 with customer 41, yet its final consumer flag is 0, because
    // that flag is stored on the customer. With both codes at 0 the query returns no row.
    for (const auto& c : casos) {
        // A new query per case, so no parameter or open result is carried over.
        db::Query q;
        q.SetDatabase(&frame::Data_Base());
        q.SQL().Add(SqlEntidadeContribuinte());
        q.ParamByName("CODIGO_CLIENTE")->SetAsFloat(c.cliente);
        q.ParamByName("CODIGO_FORNECEDOR")->SetAsFloat(c.fornecedor);
        q.Open();
        // Rows are joined with ';', so a join that returned an entity twice would fail the
        // comparison, and no row gives an empty string.
        QStringList linhas;
        for (; !q.Eof(); q.Next())
            linhas << q.FieldByName("INDICADOR")->AsString() + u'|' + q.FieldByName("NAO_CONTRIBUINTE_ICMS")->AsString() +
                          u'|' + q.FieldByName("CONSUMIDOR_FINAL")->AsString();
        EXPECT_EQ(linhas.join(u';'), QString::fromLatin1(c.esperado)) << c.cliente << " " << c.fornecedor;
    }
}

// The base case is 1000 × (18% − 12%) = 60. The form decides between the single base 'U', the
// double base 'D' and no calculation 'N'. For a non-taxpayer the group's form is ignored and 'U'
// is used.
TEST_F(ImpostoItemSaidaTest, Difal)
{
    // CalcularDIFAL reads the customer's status from an open query that the caller owns. It has to
    // be opened again whenever the customer on the invoice changes, as the test does with e.
    const auto entidade = [&](int cliente) {
        auto q = std::make_unique<db::Query>();
        q->SetDatabase(&frame::Data_Base());
        q->SQL().Add(SqlEntidadeContribuinte());
        q->ParamByName("CODIGO_CLIENTE")->SetAsFloat(cliente);
        q->ParamByName("CODIGO_FORNECEDOR")->SetAsFloat(0);
        q->Open();
        return q;
    };
    const auto prepara = [&](int cliente, const char* forma) {
        poeNota("CODIGO_CLIENTE", cliente);
        // A null form needs the SQL word NULL without quotes, hence the two branches. It must
        // behave like 'N'.
        exec(QStringLiteral("UPDATE talvo_ven.item_grupo_icms SET forma_difal_consumidor_final = %1 "
                            "WHERE sequencial_item_grupo_icms = 601")
                 .arg(forma ? QStringLiteral("'%1'").arg(QLatin1String(forma)) : QStringLiteral("NULL")));
        // The form is looked up by this code: the test does not set SEQUENCIAL_PRODUTO on the
        // item.
        poe("CODIGO_PRODUTO", "PICANHA");
        poe("VALOR_TOTAL", 1000);
        poe("BASE_CALCULO_ICMS", 1000);
        poe("ALIQUOTA_ICMS_NFE", 12);
        poe("VALOR_ICMS_NFE", 120);
        poe("ALIQ_ICMS_INTERNA_UF_DESTINO", 18);
        poe("ALIQ_INT_REDUCAO_DEST_DIFAL", 0);
        // Left null to show the default: the calculation writes 100, so the whole difference goes
        // to the destination state.
        poe("PERCENTUAL_ICMS_INTER_PART", QVariant());
        poe("PERCENTUAL_COMBATE_POBREZA", QVariant());
        // The outputs start at 1 and the form at 'X', values that no calculation here produces, so
        // an untouched tab can be told from a cleared one.
        for (const char* f : {"BASE_CALCULO_ICMS_UF_DESTINO", "VALOR_ICMS_INTER_UF_REM", "VALOR_ICMS_INTER_UF_DESTINO",
                              "VALOR_COMBATE_POBREZA"})
            poe(f, 1);
        poe("FORMA_CALCULO_DIFAL", "X");
    };
    // Order of the text: base, amount for the destination, amount for the origin, fund amount,
    // destination share, form.
    const auto resultado = [&] {
        return valores({"BASE_CALCULO_ICMS_UF_DESTINO", "VALOR_ICMS_INTER_UF_DESTINO", "VALOR_ICMS_INTER_UF_REM",
                        "VALOR_COMBATE_POBREZA", "PERCENTUAL_ICMS_INTER_PART", "FORMA_CALCULO_DIFAL"});
    };

    // Non-taxpayer: single base on the ICMS base, whatever the group's form.
    prepara(42, "D");
    auto e = entidade(42);
    ResultadoDifal r = CalcularDIFAL(item, nota, *e);
    EXPECT_EQ(r.informacao + r.recusa, QString());
    EXPECT_EQ(resultado(), QStringLiteral("1000.0000|60.0000|0.0000|0.0000|100.0000|U"));
    // Shared with the origin and with a fund on the base.
    prepara(42, "D");
    poe("PERCENTUAL_ICMS_INTER_PART", 80);
    poe("PERCENTUAL_COMBATE_POBREZA", 2);
    // The 60 is split 80 to 20 into 48 and 12. The fund is 2% of 1000 = 20 on top and is not
    // shared.
    CalcularDIFAL(item, nota, *e);
    EXPECT_EQ(resultado(), QStringLiteral("1000.0000|48.0000|12.0000|20.0000|80.0000|U"));

    // Taxpayer final consumer, group form 'N' (or none): nothing to compute, the user is told.
    e = entidade(41);
    for (const char* forma : {"N", static_cast<const char*>(nullptr)}) {
        prepara(41, forma);
        // The message comes back as information and not as a refusal, and the tab is rewritten:
        // amounts and base at zero, share at 100, form 'N'.
        r = CalcularDIFAL(item, nota, *e);
        EXPECT_EQ(r.informacao,
                  QStringLiteral("Não é possível realizar esta operação porque o Grupo de ICMS está configurado para "
                                 "não calcular DIFAL para cliente Consumidor Final Contribuinte de ICMS!"));
        EXPECT_EQ(resultado(), QStringLiteral("0.0000|0.0000|0.0000|0.0000|100.0000|N"));
    }
    // Form 'U' for that customer: single base.
    prepara(41, "U");
    r = CalcularDIFAL(item, nota, *e);
    EXPECT_EQ(r.informacao, QString());
    EXPECT_EQ(resultado(), QStringLiteral("1000.0000|60.0000|0.0000|0.0000|100.0000|U"));
    // Form 'D': double base, grossed up by rate and fund.
    prepara(41, "D");
    poe("PERCENTUAL_COMBATE_POBREZA", 2);
    // Double base: (1000 − 120) / (1 − 0.18 − 0.02) = 880 / 0.80 = 1100. At 20% that is 220, less
    // 120 leaves 100, of which 20 is the fund and 80 the difference. The fund amount is 2% of
    // 1000, not of 1100.
    r = CalcularDIFAL(item, nota, *e);
    EXPECT_EQ(r.informacao + r.recusa, QString());
    EXPECT_EQ(resultado(), QStringLiteral("1100.0000|80.0000|0.0000|20.0000|100.0000|D"));

    // An internal rate of 100 leaves the gross-up without a base: refused, nothing changed.
    prepara(41, "D");
    // With 100% the divisor 1 − 1 is zero. The refusal must come before any field is written,
    // including the share and the form, which would otherwise be filled with defaults.
    poe("ALIQ_ICMS_INTERNA_UF_DESTINO", 100);
    r = CalcularDIFAL(item, nota, *e);
    EXPECT_EQ(r.recusa, QStringLiteral("Não é possível calcular o DIFAL: com a Alíquota Interna da UF de destino de "
                                       "100% ou mais não há base de cálculo! Os valores da aba DIFAL não foram alterados."));
    EXPECT_EQ(resultado(), QStringLiteral("1.0000|1.0000|1.0000|1.0000|NULL|X"));

    // Another order category finds the line of 'U'; without an internal rate only the values are cleared.
    prepara(43, "D");
    poeNota("SEQUENCIAL_CATEGORIA_PEDIDO", 2);
    EXPECT_EQ(BuscaFormaDifalConsumidorFinal(item, nota), QStringLiteral("U"));
    // Group 60 has no line for category 3. A missing line must give 'N' and not the form of
    // another category.
    poeNota("SEQUENCIAL_CATEGORIA_PEDIDO", 3);
    EXPECT_EQ(BuscaFormaDifalConsumidorFinal(item, nota), QStringLiteral("N"));
    poe("ALIQ_ICMS_INTERNA_UF_DESTINO", 0);
    e = entidade(43);
    // Category 3 is still set, so the form is 'N'. The rate of 0 ends the calculation early: the
    // amounts are cleared and the share gets its default, but the base keeps its 1.
    CalcularDIFAL(item, nota, *e);
    EXPECT_EQ(resultado(), QStringLiteral("1.0000|0.0000|0.0000|0.0000|100.0000|N"));
}

TEST_F(ImpostoItemSaidaTest, BeneficioFiscalEPadroesDoGrupo)
{
    poe("SEQUENCIAL_PRODUTO", 9200);
    EstadoImpostoItemSaida e;
    poeNota("CODIGO_CLIENTE", 41);
    CarregaBeneficioFiscal(item, nota, e);
    EXPECT_EQ(QStringLiteral("%1 %2 %3 %4").arg(e.V_PossuiResolucaoSefaz_33).arg(e.V_AliquotaBeneficioFiscal)
                  .arg(e.V_ReducaoBeneficioFiscal).arg(e.V_CodigoAjusteIcmsDesonerado),
              QStringLiteral("1 7 41.67 SP810001"));
    // A null flag counts as 0, and the adjustment code is then left empty although the row still
    // holds SP810001.
    exec("UPDATE talvo_ven.grupo_icms_beneficio_fiscal SET possui_resolucao_sefaz_33 = NULL WHERE id_grupo_icms_beneficio_fiscal = 2");
    CarregaBeneficioFiscal(item, nota, e);
    EXPECT_EQ(QStringLiteral("%1 [%2]").arg(e.V_PossuiResolucaoSefaz_33).arg(e.V_CodigoAjusteIcmsDesonerado),
              QStringLiteral("0 []"));
    // The customer in MS: line 603 has no benefit row, the state is left alone.
    e.V_AliquotaBeneficioFiscal = 99;
    poeNota("CODIGO_CLIENTE", 1);
    CarregaBeneficioFiscal(item, nota, e);
    EXPECT_EQ(e.V_AliquotaBeneficioFiscal, 99);

    struct Caso {
        int simples, consumidor, excecao;
        const char* esperado; // rate|reduction|deferral
    } casos[] = {
        {1, 0, 1, "7 0 40"}, {1, 1, 1, "7 0 40"}, {0, 1, 1, "17 20 30"}, {0, 0, 1, "12 10 30"},
        {1, 0, 0, "12 10 30"}, {1, 1, 0, "17 20 30"},
    };
    poeNota("CODIGO_CLIENTE", 41);
    for (const auto& c : casos) {
        exec(QStringLiteral("UPDATE talvo_ven.item_grupo_icms SET possui_excec_simples_nacional = %1 "
                            "WHERE sequencial_item_grupo_icms = 601")
                 .arg(c.excecao));
        const PadroesGrupoIcms p = PadroesGrupoIcmsItem(9200, nota, c.simples, c.consumidor);
        EXPECT_EQ(QStringLiteral("%1 %2 %3").arg(p.aliquota).arg(p.reducao).arg(p.icmsDiferido),
                  QString::fromLatin1(c.esperado))
            << c.simples << c.consumidor << c.excecao;
    }
    PadroesGrupoIcms p = PadroesGrupoIcmsItem(9200, nota, 0, 0);
    // For fund type 'G' the rate is the line's own 2, although a state rate of 2.5 exists for the
    // same classification.
    EXPECT_EQ(QStringLiteral("%1 %2 %3 %4 %5 %6").arg(p.encontrado ? "true" : "false").arg(p.codigoNaturezaOperacao.toDouble())
                  .arg(p.aliquotaInternaDestDifal).arg(p.aliqIntReducaoDestDifal).arg(p.tipoFundoPobrezaDifal)
                  .arg(p.aliquotaFundoPobreza),
              QStringLiteral("true 6102 18 5 G 2"));
    // Any other fund type takes the state's rate for the product's classification.
    exec("UPDATE talvo_ven.item_grupo_icms SET tipo_fundo_pobreza_difal = 'E' WHERE sequencial_item_grupo_icms = 601");
    // The rate is found by the customer's state and the product's classification: SP and 81 give
    // 2.5. Reading the MS row would give 1.
    EXPECT_EQ(PadroesGrupoIcmsItem(9200, nota, 0, 0).aliquotaFundoPobreza, 2.5);
    poeNota("SEQUENCIAL_CATEGORIA_PEDIDO", 9);
    // Callers have to check encontrado before using the other members, because category 9 has no
    // line to fill them.
    EXPECT_FALSE(PadroesGrupoIcmsItem(9200, nota, 0, 0).encontrado);
}

// Two rules are combined: a change may not cross between single-phase and other situations, and
// within the single-phase ones it may not enter or leave 015, because that would alter the invoice
// total.
TEST_F(ImpostoItemSaidaTest, TrocaDeSituacaoDoItemMonofasico)
{
    const QString valorTotal =
        QStringLiteral("Não é permitido alterar a situação Tributária do item quando ela reflete no Valor Total da Nota!.");
    // The item's former situation is given by two flags and not by its code, so one row such as
    // true and false stands for any single-phase situation other than 015.
    struct Caso {
        bool eraMonofasica, era015;
        const char* nova;
        QString esperado;
    } casos[] = {
        {true, true, "015", QString()},
        {true, true, "053", valorTotal},
        {true, false, "015", valorTotal},
        {true, false, "061", QString()},
        {true, false, "020",
         QStringLiteral("Não é possível gravar! A Situação Tributária de ICMS deste item é de Tributação Monofásica e "
                        "não pode ser modificada para outra que não seja do mesmo tipo!")},
        {false, false, "002",
         QStringLiteral("Não é possível gravar! A Situação Tributária de ICMS deste item NÃO é de Tributação Monofásica "
                        "e não pode ser modificada para uma que seja do tipo Monofásico. A alteração deve ser feita para "
                        "uma situação tributária do mesmo tipo.")},
        {false, false, "040", QString()},
    };
    // The function just returns the message for the user, empty when the change is allowed. No
    // item or invoice row takes part.
    for (const auto& c : casos)
        EXPECT_EQ(ValidaSituacaoMonofasica(c.eraMonofasica, c.era015, QString::fromLatin1(c.nova)), c.esperado)
            << c.eraMonofasica << c.era015 << c.nova;
}

} // namespace
} // namespace talvo::test
