// The stand-alone item's tax calculations on an item row and an invoice row held in
// memory, over a small fixture: invoice 2 with an ordinary and a complementary order
// category, a company benefit for situation '020', a diesel product with its taxable
// unit and monophasic situations.

#include "invoice_maintenance/ImpostoItemAvulsa.h"
#include "platform/db/ClientDataSet.h"
#include "tests/invoice_maintenance/NotasFiscaisFixture.h"

#include <QDateTime>

namespace talvo::test {
namespace {

using namespace invoice_maintenance::avulsa;

// Renders a double with four fixed decimals so that results can be compared as text; floating
// point residue beyond the fourth decimal, as in 22.2222, does not fail a test.
QString n4(double v) { return QString::number(v, 'f', 4); }

// The item and invoice rows live in memory, while order categories, benefits, products and taxable
// units come from the database that SetUp fills. A calculation may read both sides, so a test
// changes an in-memory field with poe or poeNota and a stored one with exec; changing one side
// does not update the other.
class ImpostoItemAvulsaTest : public NotasFiscaisFixture {
protected:
    void SetUp() override
    {
        // The base fixture has to run first: the statements below include an UPDATE of invoice 2,
        // which would match nothing, without an error, if that row did not exist yet.
        NotasFiscaisFixture::SetUp();
        // Products 9100, 9101 and 9102 are taxed in LT, TON and KG, one for each unit path of the
        // quantity test. Situations '020' and '040' have a benefit for company 1 and '090' has
        // none, which is what separates a granted relief from a cleared one.
        for (const char* sql : {
                 "INSERT INTO talvo_ven.categoria_pedido (sequencial_categoria_pedido, descricao, operacao, nota_complemento) VALUES (1, 'VENDA', 'V', 0)",
                 "INSERT INTO talvo_ven.categoria_pedido (sequencial_categoria_pedido, descricao, operacao, nota_complemento) VALUES (2, 'COMPLEMENTO', 'V', 1)",
                 "UPDATE talvo_mat.nota_saida SET sequencial_categoria_pedido = 1 WHERE sequencial_nota_saida = 2",
                 "INSERT INTO talvo_fis.situacao_tributaria (codigo_situacao_tributaria, codigo_tipo_tributacao) VALUES ('020', 1)",
                 "INSERT INTO talvo_fis.situacao_tributaria (codigo_situacao_tributaria, codigo_tipo_tributacao) VALUES ('040', 2)",
                 "INSERT INTO talvo_fis.situacao_tributaria (codigo_situacao_tributaria, codigo_tipo_tributacao, tributacao_monofasica) VALUES ('002', 1, 1)",
                 "INSERT INTO talvo_fis.situacao_tributaria (codigo_situacao_tributaria, codigo_tipo_tributacao, tributacao_monofasica) VALUES ('015', 1, 1)",
                 "INSERT INTO talvo_fis.situacao_tributaria (codigo_situacao_tributaria, codigo_tipo_tributacao, tributacao_monofasica) VALUES ('053', 1, 1)",
                 "INSERT INTO talvo_fis.situacao_tributaria (codigo_situacao_tributaria, codigo_tipo_tributacao, tributacao_monofasica) VALUES ('061', 1, 1)",
                 "INSERT INTO talvo_fis.empresa_beneficio_icms (codigo_empresa, codigo_situacao_tributaria, codigo_beneficio) VALUES (1, '020', 'MS10')",
                 "INSERT INTO talvo_fis.empresa_beneficio_icms (codigo_empresa, codigo_situacao_tributaria, codigo_beneficio) VALUES (1, '040', 'MS11')",
                 "INSERT INTO talvo_fis.classificacao_fiscal (id_classificacao_fiscal, codigo_ncm, unidade_tributavel) VALUES (80, '27101921', 'LT')",
                 "INSERT INTO talvo_fis.classificacao_fiscal (id_classificacao_fiscal, codigo_ncm, unidade_tributavel) VALUES (81, '31021010', 'TON')",
                 "INSERT INTO talvo_fis.classificacao_fiscal (id_classificacao_fiscal, codigo_ncm, unidade_tributavel) VALUES (82, '02013000', 'KG')",
                 "INSERT INTO talvo_ven.produto (sequencial_produto, codigo_produto, id_classificacao_fiscal) VALUES (9100, 'DSL', 80)",
                 "INSERT INTO talvo_ven.produto (sequencial_produto, codigo_produto, id_classificacao_fiscal) VALUES (9101, 'UREIA', 81)",
                 "INSERT INTO talvo_ven.produto (sequencial_produto, codigo_produto, id_classificacao_fiscal) VALUES (9102, 'CARNE', 82)",
             })
            exec(QString::fromUtf8(sql));

        // Columns have to be defined before CreateDataSet builds the dataset. The numeric ones,
        // flags and numeric codes included, are ftFloat, and valores chooses its format from that
        // type.
        auto& i = item.GetFieldDefs();
        for (const char* c : {"SEQUENCIAL_NOTA_SAIDA", "SEQUENCIAL_PRODUTO", "QUANTIDADE", "PESO", "VALOR_UNITARIO",
                              "VALOR_TOTAL", "DESCONTO_VALOR", "BASE_CALCULO_ICMS", "ALIQUOTA_ICMS_NFE", "REDUCAO_BASE_ICMS",
                              "ICMS_DIFERIDO", "VALOR_ICMS_NFE", "BASE_CALCULO_ICMS_ST", "REDUCAO_BASE_ICMS_ST",
                              "ALIQUOTA_ICMS_ST", "VALOR_ICMS_ST", "BASE_CALCULO_PIS", "ALIQUOTA_PERCENTUAL_PIS",
                              "VALOR_PIS_NFE", "BASE_CALCULO_COFINS", "ALIQUOTA_PERCENTUAL_COFINS", "VALOR_COFINS_NFE",
                              "ALIQUOTA_DESONERACAO", "VALOR_DESONERACAO", "QBCMONORETEN", "ADREMICMSRETEN",
                              "VICMSMONORETEN", "QBCMONORET", "ADREMICMSRET", "VICMSMONORET", "VICMSMONOOP",
                              "VICMSMONODIF", "MOTREDADREM", "PERCENTUAL_INDICE_MISTURA", "PERCENTUAL_DESTINO",
                              "CODIGO_PRODUTO_ANP", "BASE_ICMS_MANUAL"})
            i.Add(QLatin1String(c), db::ftFloat);
        // Situation codes are text because their leading zeros count: '020' stored as a number
        // would come back as 20.
        for (const char* c : {"CODIGO_SITUACAO_TRIBUTARIA", "CODIGO_UNIDADE_MEDIDA", "CODIGO_PRODUTO",
                              "COD_AJUSTE_ICMS_DESONERADO", "MOTIVO_DESONERACAO_ICMS"})
            i.Add(QLatin1String(c), db::ftString, 20);
        item.CreateDataSet();
        // The row is posted and reopened so that it is in edit state, not insert state.
        // calculaICMS skips a row that is being inserted, so without this Post and Edit its
        // results would stay null.
        item.Append();
        // This key is how a calculation that receives just the item row finds the stored invoice
        // and its order category.
        poe("SEQUENCIAL_NOTA_SAIDA", 2);
        item.Post();
        item.Edit();

        auto& n = nota.GetFieldDefs();
        for (const char* c : {"CODIGO_EMPRESA", "CODIGO_CLIENTE", "SEQUENCIAL_CATEGORIA_PEDIDO", "ORGAO_PUBLICO",
                              "EXIGE_BENEFICIO_FISCAL_ICMS"})
            n.Add(QLatin1String(c), db::ftFloat);
        n.Add(QStringLiteral("SUFRAMA"), db::ftString, 20);
        n.Add(QStringLiteral("OPERACAO"), db::ftString, 1);
        n.Add(QStringLiteral("DATA_SAIDA"), db::ftDateTime);
        n.Add(QStringLiteral("DATA_VALIDADE_SUFRAMA"), db::ftDateTime);
        nota.CreateDataSet();
        nota.Append();
        poeNota("CODIGO_EMPRESA", 1);
        poeNota("CODIGO_CLIENTE", 1);
        poeNota("SEQUENCIAL_CATEGORIA_PEDIDO", 1);
        poeNota("EXIGE_BENEFICIO_FISCAL_ICMS", 1);
        poeNota("OPERACAO", QStringLiteral("V"));
        // The exit has a time of day, while the SUFRAMA validity in the tests is set at midnight,
        // so a validity on the day of the exit checks that dates are compared without their time.
        nota.FieldByName(QStringLiteral("DATA_SAIDA"))->SetAsDateTime(QDateTime(QDate(2026, 6, 10), QTime(15, 0)));
        nota.Post();
        nota.Edit();
    }

    // Writes to the current row, so the dataset must be in edit or insert state when this is
    // called.
    void poe(const char* campo, const QVariant& v) { item.FieldByName(QLatin1String(campo))->SetValue(v); }
    void poeNota(const char* campo, const QVariant& v) { nota.FieldByName(QLatin1String(campo))->SetValue(v); }
    // Joins the named columns with a bar. A null is written as NULL, which keeps a cleared column
    // apart from a computed 0.0000; numbers go through n4 and text is taken as it is.
    QString valores(std::initializer_list<const char*> campos)
    {
        QStringList out;
        for (const char* c : campos) {
            db::Field* f = item.FieldByName(QLatin1String(c));
            out << (f->IsNull() ? QStringLiteral("NULL") : f->DataType() == db::ftFloat ? n4(f->AsFloat()) : f->AsString());
        }
        return out.join(u'|');
    }

    db::ClientDataSet item;
    db::ClientDataSet nota;
};

TEST_F(ImpostoItemAvulsaTest, IcmsStAndPisCofinsValues)
{
    // 1000 at 12% is 120, and deferring 25% of it leaves 90. The order matters for the next step,
    // because the ST value subtracts the VALOR_ICMS_NFE left here.
    poe("BASE_CALCULO_ICMS", 1000);
    poe("ALIQUOTA_ICMS_NFE", 12);
    poe("ICMS_DIFERIDO", 25);
    calculaICMS(item);
    EXPECT_EQ(valores({"VALOR_ICMS_NFE"}), "90.0000");

    // 1000 reduced by 10% is 900, 18% of that is 162, and taking off the 90 of the item's own ICMS
    // gives 72.
    poe("BASE_CALCULO_ICMS_ST", 1000);
    poe("REDUCAO_BASE_ICMS_ST", 10);
    poe("ALIQUOTA_ICMS_ST", 18);
    CalculaValorIcmsST(item);
    EXPECT_EQ(valores({"VALOR_ICMS_ST"}), "72.0000");
    poe("ALIQUOTA_ICMS_ST", 0);
    // The larger base would change the result if the calculation ran, so the unchanged 72 proves
    // that it was skipped.
    poe("BASE_CALCULO_ICMS_ST", 5000);
    CalculaValorIcmsST(item);
    EXPECT_EQ(valores({"VALOR_ICMS_ST"}), "72.0000") << "an ST rate of 0 leaves the value";

    // Leaving a base needs both base and rate; leaving the rate always computes.
    poe("BASE_CALCULO_PIS", 1000);
    // In the calls below the first flag selects COFINS instead of PIS and the second tells that
    // the rate was left. The old value 5 separates the outcomes: a skip keeps 5, a computation
    // with a zero rate writes 0.
    poe("ALIQUOTA_PERCENTUAL_PIS", 0);
    poe("VALOR_PIS_NFE", 5);
    CalculaValorPisCofins(item, false, false);
    EXPECT_EQ(valores({"VALOR_PIS_NFE"}), "5.0000");
    CalculaValorPisCofins(item, false, true);
    EXPECT_EQ(valores({"VALOR_PIS_NFE"}), "0.0000");
    poe("BASE_CALCULO_COFINS", 1000);
    poe("ALIQUOTA_PERCENTUAL_COFINS", 7.6);
    // Base and rate are both present, so leaving the base is enough: 1000 at 7.6% is 76.
    CalculaValorPisCofins(item, true, false);
    EXPECT_EQ(valores({"VALOR_COFINS_NFE"}), "76.0000");

    // Only a row being changed is computed: an inserted one keeps its value.
    item.Post();
    // Append opens a new row in insert state with null fields. The same base with the same rate
    // gave a value while the first row was in edit state, so the state alone explains the null.
    item.Append();
    poe("BASE_CALCULO_ICMS", 1000);
    poe("ALIQUOTA_ICMS_NFE", 12);
    calculaICMS(item);
    EXPECT_EQ(valores({"VALOR_ICMS_NFE"}), "NULL");
    // Discards the unposted row.
    item.Cancel();
}

// BaseDesoneracao gets just the item row and takes the kind of invoice from the database, which is
// why the steps alternate between poe and exec. Each step builds on the state left by the ones
// before it, so they cannot be reordered.
TEST_F(ImpostoItemAvulsaTest, ReliefBaseByInvoiceKind)
{
    // The possible bases are all different, so a result names its branch: 10 units at 100 give
    // 1000, a weight of 8 at 100 gives 800, and the item total is 900.
    poe("QUANTIDADE", 10);
    poe("PESO", 8);
    poe("VALOR_UNITARIO", 100);
    poe("VALOR_TOTAL", 900);
    poe("DESCONTO_VALOR", 100);
    poe("CODIGO_UNIDADE_MEDIDA", QStringLiteral("CX"));
    EXPECT_EQ(BaseDesoneracao(item), 1000) << "an ordinary invoice with a discount: the gross value";
    // The unit is in lower case here, so the comparison with kilograms has to ignore case.
    poe("CODIGO_UNIDADE_MEDIDA", QStringLiteral("kg"));
    EXPECT_EQ(BaseDesoneracao(item), 800) << "by weight for kilograms";
    exec("UPDATE talvo_mat.nota_saida SET sequencial_ponto_venda = 3 WHERE sequencial_nota_saida = 2");
    EXPECT_EQ(BaseDesoneracao(item), 800) << "a discount keeps the gross value at the point of sale";
    // Without a discount the point of sale takes the total, 900, instead of 8 x 100.
    poe("DESCONTO_VALOR", 0);
    EXPECT_EQ(BaseDesoneracao(item), 900) << "point of sale without coupon nor discount: the total";
    // A coupon brings the gross value by weight back, even though the discount is still 0.
    exec("UPDATE talvo_mat.nota_saida SET id_cupom = 7 WHERE sequencial_nota_saida = 2");
    EXPECT_EQ(BaseDesoneracao(item), 800);
    // The invoice still has its point of sale and coupon and gets a discount again, all of which
    // would give 800; the complementary category outranks them.
    exec("UPDATE talvo_mat.nota_saida SET sequencial_categoria_pedido = 2 WHERE sequencial_nota_saida = 2");
    poe("DESCONTO_VALOR", 100);
    EXPECT_EQ(BaseDesoneracao(item), 900) << "a complementary invoice: the total";
    // Category 99 has no row in categoria_pedido. The result is 0, not an error, and the item
    // total is not used as a substitute.
    exec("UPDATE talvo_mat.nota_saida SET sequencial_categoria_pedido = 99 WHERE sequencial_nota_saida = 2");
    EXPECT_EQ(BaseDesoneracao(item), 0) << "no order category, no row";
}

TEST_F(ImpostoItemAvulsaTest, ReliefByCustomerResolutionAndSituation)
{
    // Before the call the row holds 33, motive 5 and ANTIGO. So 33.0000|5|ANTIGO means untouched,
    // 70.0000|5|ANTIGO means that just the value was written, and 0.0000|NULL|NULL means that the
    // relief was cleared.
    struct Caso {
        const char* nome;
        int resolucao, tipo, diferimento, tipoReducao;
        double aliquota, reducao;
        const char* suframa;
        int orgao;
        const char* situacao;
        const char* esperado; // value|motive|adjustment code
    } casos[] = {
        {"SUFRAMA customer", 0, 1, 0, 1, 7, 0, "SUF123", 0, "020", "70.0000|5|ANTIGO"},
        {"SUFRAMA with a resolution: nothing", 1, 1, 0, 1, 7, 0, "SUF123", 0, "020", "33.0000|5|ANTIGO"},
        {"public body", 0, 1, 0, 1, 7, 0, "", 1, "020", "70.0000|5|ANTIGO"},
        {"no resolution", 0, 1, 0, 1, 7, 0, "", 0, "020", "70.0000|5|ANTIGO"},
        {"resolution, reduction type", 1, 1, 0, 1, 10, 20, "", 0, "020", "22.2222|9|SP810001"},
        {"resolution, reduction type without reduction", 1, 1, 0, 1, 10, 0, "", 0, "020", "0.0000|NULL|NULL"},
        {"resolution, deferral 1", 1, 1, 1, 0, 10, 0, "", 0, "020", "111.1111|9|SP810001"},
        {"resolution, deferral 2", 1, 1, 2, 0, 10, 0, "", 0, "020", "0.0000|NULL|NULL"},
        {"resolution, untaxed", 1, 2, 0, 0, 10, 0, "", 0, "040", "111.1111|9|SP810001"},
        {"resolution 2: nothing", 2, 1, 0, 1, 10, 20, "", 0, "020", "33.0000|5|ANTIGO"},
        {"no company benefit", 1, 1, 0, 1, 10, 20, "", 0, "090", "0.0000|NULL|NULL"},
    };
    // Without a resolution the relief is the plain rate: 1000 at 7% is 70. With resolution 1 the
    // base is grossed up first: 1000 / (1 - 0.10) is 1111.11 and 10% of it is 111.1111. Deferral 1
    // and the untaxed type take all of that, while the reduction type takes its 20%, 22.2222.
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        // All cases share one row and the call overwrites the relief columns, so inputs and old
        // results are written again in each pass.
        poe("QUANTIDADE", 10);
        poe("VALOR_UNITARIO", 100);
        poe("VALOR_TOTAL", 1000);
        poe("ALIQUOTA_DESONERACAO", c.aliquota);
        poe("REDUCAO_BASE_ICMS", c.reducao);
        poe("VALOR_DESONERACAO", 33);
        poe("MOTIVO_DESONERACAO_ICMS", QStringLiteral("5"));
        poe("COD_AJUSTE_ICMS_DESONERADO", QStringLiteral("ANTIGO"));
        poeNota("SUFRAMA", QString::fromLatin1(c.suframa));
        // A QDateTime built with a null QTime is at midnight, hours before the exit on the same
        // day. The case with SUFRAMA and resolution 1 needs the registration to count as valid: an
        // ordinary customer with those numbers would end as 0.0000|NULL|NULL.
        nota.FieldByName(QStringLiteral("DATA_VALIDADE_SUFRAMA"))->SetAsDateTime(QDateTime(QDate(2026, 6, 10), QTime()));
        poeNota("ORGAO_PUBLICO", c.orgao);
        EstadoImpostoItemAvulsa e;
        e.V_PossuiResolucaoSefaz_33 = c.resolucao;
        e.V_CodigoTipoTributacao = c.tipo;
        e.V_Diferimento = c.diferimento;
        e.V_CodigoTipoReducao = c.tipoReducao;
        e.V_CodigoSituacaoTributaria = QString::fromLatin1(c.situacao);
        // This code reaches the row together with motive 9; the cases without a resolution keep
        // ANTIGO although the state holds it.
        e.V_CodigoAjusteIcmsDesonerado = QStringLiteral("SP810001");
        // An empty message means that nothing was refused. It is also the answer when the call
        // leaves the row as it was.
        EXPECT_EQ(CalculaDesoneracao(item, nota, e), QString());
        EXPECT_EQ(valores({"VALOR_DESONERACAO", "MOTIVO_DESONERACAO_ICMS", "COD_AJUSTE_ICMS_DESONERADO"}), c.esperado);
    }

    // A SUFRAMA registration expired before the exit, or an operation 'B', is an ordinary customer.
    poe("ALIQUOTA_DESONERACAO", 10);
    // Quantity, price and the public body flag carry over from the last case, so the base is still
    // 1000.
    poe("REDUCAO_BASE_ICMS", 20);
    poeNota("SUFRAMA", QStringLiteral("SUF123"));
    // No adjustment code is put in this state, so the checks below compare just the value and the
    // motive.
    EstadoImpostoItemAvulsa e;
    e.V_PossuiResolucaoSefaz_33 = 1;
    e.V_CodigoTipoTributacao = 1;
    e.V_CodigoTipoReducao = 1;
    e.V_CodigoSituacaoTributaria = QStringLiteral("020");
    // The validity ends the day before the exit. A valid registration with resolution 1 would have
    // left the row alone; the result is instead that of the reduction case above.
    nota.FieldByName(QStringLiteral("DATA_VALIDADE_SUFRAMA"))->SetAsDateTime(QDateTime(QDate(2026, 6, 9), QTime()));
    CalculaDesoneracao(item, nota, e);
    EXPECT_EQ(valores({"VALOR_DESONERACAO", "MOTIVO_DESONERACAO_ICMS"}), "22.2222|9");

    // A rate of 100 leaves the gross-up without a value: refused, the relief as it was.
    poe("ALIQUOTA_DESONERACAO", 100);
    // The gross-up would divide by 1 - 1.00, which is 0. The check after it shows that the refusal
    // comes before any write to the row.
    EXPECT_EQ(CalculaDesoneracao(item, nota, e),
              QStringLiteral("Não é possível calcular a desoneração do ICMS com a Alíquota Desoneração de 100%! "
                             "Os valores do item não foram alterados."));
    EXPECT_EQ(valores({"VALOR_DESONERACAO", "MOTIVO_DESONERACAO_ICMS"}), "22.2222|9");
}

TEST_F(ImpostoItemAvulsaTest, TaxableQuantityByUnits)
{
    struct Caso {
        double produto;
        const char* unidade;
        double quantidade, esperado;
    } casos[] = {
        {9101, "kg", 2500, 2.5}, {9101, "KG", 0, 0}, {9100, "LT", 1000, 1000},
        {9102, "MC", 10, 0},     {9102, "UN", 7, 7}, {9999, "KG", 3, 3},
    };
    // 2500 KG of a product taxed in TON is 2.5, equal units pass through, and 7 UN of a product
    // taxed in KG stay 7. MC against KG gives 0 here, unlike the return item's function of the
    // same name, which keeps 5 MC as 5. Product 9999 has no row and keeps its quantity.
    for (const auto& c : casos) {
        SCOPED_TRACE(c.unidade);
        poe("CODIGO_UNIDADE_MEDIDA", QString::fromLatin1(c.unidade));
        poe("QUANTIDADE", c.quantidade);
        EXPECT_DOUBLE_EQ(QuantidadeUnidadeTributavel(item, c.produto), c.esperado);
    }
}

TEST_F(ImpostoItemAvulsaTest, MonophasicValuesBySituation)
{
    int exibido = 0;
    // Counts the calls of the display callback, so that the test can tell whether it ran at all.
    const auto exibe = [&] { ++exibido; };
    poe("SEQUENCIAL_PRODUTO", 9100);
    poe("CODIGO_UNIDADE_MEDIDA", QStringLiteral("LT"));
    poe("QUANTIDADE", 1000);
    poe("CODIGO_SITUACAO_TRIBUTARIA", QStringLiteral("015"));
    poe("PERCENTUAL_INDICE_MISTURA", 25);
    poe("ALIQUOTA_ICMS_NFE", 1.2);
    poe("ADREMICMSRETEN", 1.5);
    poe("CODIGO_PRODUTO_ANP", 420102004);
    // The array behind this initializer_list lives as long as the variable, so the same column
    // list can be passed to valores again and again.
    const auto campos = {"BASE_CALCULO_ICMS", "VALOR_ICMS_NFE", "QBCMONORETEN", "VICMSMONORETEN"};
    // A blend of 25% leaves 750 of the 1000 litres, and 750 x 1.2 is 900. The retention base is
    // grossed up from that base, 750 / 0.75 x 0.25 = 250, and 250 x 1.5 is 375. The rates are
    // amounts per unit, not percentages.
    CalculaIcmsMonofasico(item, exibe);
    EXPECT_EQ(valores(campos), "750.0000|900.0000|250.0000|375.0000");
    EXPECT_EQ(exibido, 1) << "the panel follows the product first";
    // The destination share is accepted as a percentage or as a fraction: 40 and 0.4 both turn 375
    // into 150.
    for (double destino : {40.0, 0.4}) {
        poe("PERCENTUAL_DESTINO", destino);
        CalculaIcmsMonofasico(item, exibe);
        EXPECT_EQ(valores({"VICMSMONORETEN"}), "150.0000") << destino;
    }
    // The share of 0.4 is still in the row, so just the fuel code decides that the full 375 comes
    // back.
    poe("CODIGO_PRODUTO_ANP", 420301002);
    CalculaIcmsMonofasico(item, exibe);
    EXPECT_EQ(valores({"VICMSMONORETEN"}), "375.0000") << "other fuels take no destination share";

    // A base typed by hand stays; the values follow it.
    poe("BASE_ICMS_MANUAL", 1);
    // The chain starts from the typed base: 600 x 1.2 = 720, then 600 / 0.75 x 0.25 = 200 and 200
    // x 1.5 = 300. The quantity of 1000 plays no part.
    poe("BASE_CALCULO_ICMS", 600);
    CalculaIcmsMonofasico(item, exibe);
    EXPECT_EQ(valores(campos), "600.0000|720.0000|200.0000|300.0000");

    // A blend of 100 leaves nothing to gross up: no retention base, no division.
    poe("BASE_ICMS_MANUAL", 0);
    // The base becomes 1000 x 0 and the gross-up would be 0 / 0, so the test expects plain zeros
    // and not NaN.
    poe("PERCENTUAL_INDICE_MISTURA", 100);
    CalculaIcmsMonofasico(item, exibe);
    EXPECT_EQ(valores(campos), "0.0000|0.0000|0.0000|0.0000");

    // '053' takes the whole quantity: 1000 x 1.2 = 1200 as the operation's ICMS. Deferring 100% of
    // it moves all 1200 to VICMSMONODIF and leaves 0 to charge.
    poe("CODIGO_SITUACAO_TRIBUTARIA", QStringLiteral("053"));
    poe("ICMS_DIFERIDO", 100);
    CalculaIcmsMonofasico(item, exibe);
    EXPECT_EQ(valores({"BASE_CALCULO_ICMS", "VICMSMONOOP", "VICMSMONODIF", "VALOR_ICMS_NFE"}),
              "1000.0000|1200.0000|1200.0000|0.0000");
    // With a typed base of 10 and no deferral the operation's ICMS and the item's value are the
    // same 12.
    poe("BASE_ICMS_MANUAL", 1);
    poe("BASE_CALCULO_ICMS", 10);
    poe("ICMS_DIFERIDO", 0);
    CalculaIcmsMonofasico(item, exibe);
    EXPECT_EQ(valores({"BASE_CALCULO_ICMS", "VICMSMONOOP", "VICMSMONODIF", "VALOR_ICMS_NFE"}),
              "10.0000|12.0000|0.0000|12.0000");

    // '002' follows the same flag: the typed 10 stays while BASE_ICMS_MANUAL is 1, and clearing it
    // brings back the quantity of 1000.
    poe("CODIGO_SITUACAO_TRIBUTARIA", QStringLiteral("002"));
    CalculaIcmsMonofasico(item, exibe);
    EXPECT_EQ(valores({"BASE_CALCULO_ICMS", "VALOR_ICMS_NFE"}), "10.0000|12.0000");
    poe("BASE_ICMS_MANUAL", 0);
    CalculaIcmsMonofasico(item, exibe);
    EXPECT_EQ(valores({"BASE_CALCULO_ICMS", "VALOR_ICMS_NFE"}), "1000.0000|1200.0000");

    // With '061' the tax was retained earlier, so the item's own base and value go to 0 and the
    // quantity moves to QBCMONORET: 1000 x 0.5 = 500.
    poe("CODIGO_SITUACAO_TRIBUTARIA", QStringLiteral("061"));
    poe("ADREMICMSRET", 0.5);
    CalculaIcmsMonofasico(item, exibe);
    EXPECT_EQ(valores({"BASE_CALCULO_ICMS", "VALOR_ICMS_NFE", "QBCMONORET", "VICMSMONORET"}),
              "0.0000|0.0000|1000.0000|500.0000");

    // Not a monophasic situation, or no product: nothing is computed.
    poe("CODIGO_SITUACAO_TRIBUTARIA", QStringLiteral("020"));
    // The values checked next are the ones '061' left, so they show that '020' neither computes
    // nor clears.
    CalculaIcmsMonofasico(item, exibe);
    EXPECT_EQ(valores({"VALOR_ICMS_NFE", "QBCMONORET"}), "0.0000|1000.0000");
    // The counter restarts because the earlier calls raised it; without a product not even the
    // display callback runs.
    exibido = 0;
    item.FieldByName(QStringLiteral("SEQUENCIAL_PRODUTO"))->Clear();
    CalculaIcmsMonofasico(item, exibe);
    EXPECT_EQ(exibido, 0);
}

TEST_F(ImpostoItemAvulsaTest, MonophasicDefaultsOfTheGroupLine)
{
    for (const char* sql : {
             "UPDATE talvo_mat.estado SET codigo_regiao_uf = 'CO' WHERE uf = 'MS'",
             "INSERT INTO talvo_mat.material (codigo_material, descricao) VALUES (910, 'OLEO DIESEL')",
             "UPDATE talvo_ven.produto SET codigo_material = 910, indice_mistura = 12 WHERE sequencial_produto = 9100",
             "INSERT INTO talvo_ven.produto (sequencial_produto, codigo_produto, codigo_material, sequencial_grupo_icms, indice_mistura) VALUES (9103, 'DSL-TB', 910, 50, 12)",
             "INSERT INTO talvo_ven.item_grupo_icms (sequencial_item_grupo_icms, sequencial_grupo_icms, destino, codigo_situacao_tributaria, "
             "aliquota, reducao, icms_diferido, aliquota_destino, adremicmsret, adremicmsreten, motredadrem) VALUES (501, 50, 'CO', '015', 1.2, 10, 30, 60, 0.5, 1.3, 3)",
             "INSERT INTO talvo_ven.item_grupo_icms (sequencial_item_grupo_icms, sequencial_grupo_icms, destino, codigo_situacao_tributaria, "
             "aliquota, reducao, icms_diferido) VALUES (502, 50, 'CO', '053', 1.1, 5, 40)",
             "INSERT INTO talvo_ven.item_grupo_icms (sequencial_item_grupo_icms, sequencial_grupo_icms, destino, codigo_situacao_tributaria, "
             "aliquota) VALUES (503, 50, 'SE', '015', 9.9)",
         })
        exec(QString::fromUtf8(sql));
    // The row names the product by its code alone; SEQUENCIAL_PRODUTO stays null in this test.
    poe("CODIGO_PRODUTO", QStringLiteral("DSL"));
    const auto campos = {"ALIQUOTA_ICMS_NFE", "ADREMICMSRETEN", "REDUCAO_BASE_ICMS", "ICMS_DIFERIDO", "MOTREDADREM",
                         "PERCENTUAL_INDICE_MISTURA", "PERCENTUAL_DESTINO", "ADREMICMSRET", "QBCMONORET"};
    struct Caso {
        const char* situacao;
        const char* esperado;
    } casos[] = {
        {"015", "1.0800|1.2000|10.0000|7.0000|3.0000|12.0000|60.0000|0.0000|0.0000"},
        {"053", "1.1000|0.0000|5.0000|40.0000|9.0000|0.0000|0.0000|0.0000|0.0000"},
        {"061", "0.0000|0.0000|5.0000|7.0000|9.0000|0.0000|0.0000|0.0000|8.0000"},
        {"020", "0.0000|0.0000|5.0000|7.0000|9.0000|0.0000|0.0000|0.0000|0.0000"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.situacao);
        poe("CODIGO_SITUACAO_TRIBUTARIA", QString::fromLatin1(c.situacao));
        // These old values show what gets overwritten: the deferral of 7 gives way to a line's
        // value just for '053', and the 8 in QBCMONORET survives just for '061'.
        poe("ICMS_DIFERIDO", 7);
        poe("ADREMICMSRET", 4);
        poe("QBCMONORET", 8);
        EstadoImpostoItemAvulsa e;
        bool exibido = false;
        // The display callback runs for '020' too, although that situation is not monophasic.
        PreparaIcmsMonofasico(item, nota, e, [&] { exibido = true; });
        EXPECT_TRUE(exibido);
        if (QLatin1String(c.situacao) == QLatin1String("061"))
            EXPECT_EQ(e.V_AliquotaAdRemICMSRetidoAnteriormente, 0) << "no '061' line: the defaults";
        EXPECT_EQ(valores(campos), c.esperado);
    }
}

TEST_F(ImpostoItemAvulsaTest, SituationChangesAcrossTheMonophasicBoundary)
{
    const QString fora = QStringLiteral("Não é possível gravar! A Situação Tributária de ICMS deste item é de Tributação "
                                        "Monofásica e não pode ser modificada para outra que não seja do mesmo tipo!");
    const QString dentro = QStringLiteral(
        "Não é possível gravar! A Situação Tributária de ICMS deste item NÃO é de Tributação Monofásica e não pode ser "
        "modificada para uma que seja do tipo Monofásico. A alteração deve ser feita para uma situação tributária do "
        "mesmo tipo.");
    // This refusal covers a change where '015' is on one side only, as in 015 to 002 or 002 to
    // 015. Changing 015 to 015 is accepted.
    const QString total =
        QStringLiteral("Não é permitido alterar a situação Tributária do item quando ela reflete no Valor Total da Nota!.");
    struct Caso {
        const char* de;
        const char* para;
        QString recusa;
    } casos[] = {
        {"015", "002", total}, {"002", "015", total}, {"002", "053", {}}, {"053", "061", {}},
        {"061", "000", fora},  {"000", "061", dentro}, {"000", "020", {}}, {"015", "015", {}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(c.de) + " -> " + c.para);
        EstadoImpostoItemAvulsa e;
        // The shortcut holds because '000' is the one origin in the table that is not monophasic;
        // a new case with another ordinary origin would need a different test here.
        e.V_SituacaoTributariaIcmsOrigemMonofasica = QLatin1String(c.de) != QLatin1String("000");
        e.Old_SituacaoTributariaIcms_015 = QLatin1String(c.de) == QLatin1String("015");
        // An empty message accepts the change. The texts are compared in full, so rewording one in
        // the calculation means changing it here too.
        EXPECT_EQ(ValidaTrocaSituacaoIcms(e, QString::fromLatin1(c.para)), c.recusa);
    }
}

} // namespace
} // namespace talvo::test
