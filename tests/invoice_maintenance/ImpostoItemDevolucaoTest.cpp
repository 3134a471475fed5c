// The return item's tax calculations on an item row held in memory, over a fixture
// with a supplier under a court injunction and one without, PIS/COFINS situations
// with and without their own deduction flags, and two entry notes of the return that
// both hold the returned material.

#include "frame/U_Utilitarios.h"
#include "invoice_maintenance/ImpostoItemDevolucao.h"
#include "platform/db/ClientDataSet.h"
#include "tests/invoice_maintenance/NotasFiscaisFixture.h"

#include <QDateTime>

#include <utility>

namespace talvo::test {
namespace {

using namespace invoice_maintenance::devolucao;

// Fixed four decimals for comparing as text. The unnamed namespace keeps this function apart from
// the one of the same name in the stand-alone item's tests.
QString n4(double v) { return QString::number(v, 'f', 4); }

// Supplier, company flags, PIS/COFINS situations, entry notes and fuel rates come from the
// database, the item and invoice rows from memory. Supplier 5 with the injunction is the default;
// a test switches to supplier 6 to see the same call without it.
class ImpostoItemDevolucaoTest : public NotasFiscaisFixture {
protected:
    void SetUp() override
    {
        NotasFiscaisFixture::SetUp();
        // Products 3002 and 3001 share material 300 and are inserted in descending order, so a
        // lookup that took the first one stored could be noticed. Material 301 has no product.
        // Material 300 is on both entry notes with different quantities, 120 and 999, so a result
        // shows which note was used.
        for (const char* sql : {
                 "UPDATE talvo_mat.fornecedor SET liminar_excluir_icms_base_pis = 1 WHERE codigo_fornecedor = 5",
                 "INSERT INTO talvo_mat.fornecedor (codigo_fornecedor, razao_social) VALUES (6, 'SEM LIMINAR')",
                 "UPDATE talvo_fis.empresa SET deduz_icms_pis = 0, deduz_icms_cofins = 1, deduz_fecp_base_pis = 0, "
                 "deduz_fecp_base_cofins = 0 WHERE codigo_empresa = 1",
                 "INSERT INTO talvo_fis.situacao_tributaria_pis_cofins (codigo_situacao_pis_cofins, possui_excecao_base_pis_cofins, "
                 "deduz_icms_base_pis, deduz_icms_base_cofins, deduz_fecp_base_pis, deduz_fecp_base_cofins) VALUES ('50', 1, 1, 1, 0, 1)",
                 // Flags of its own, but no exception: the company's count.
                 "INSERT INTO talvo_fis.situacao_tributaria_pis_cofins (codigo_situacao_pis_cofins, possui_excecao_base_pis_cofins, "
                 "deduz_icms_base_pis, deduz_icms_base_cofins, deduz_fecp_base_pis, deduz_fecp_base_cofins) VALUES ('51', 0, 1, 1, 1, 1)",
                 "INSERT INTO talvo_mat.material (codigo_material, descricao) VALUES (300, 'SAL GROSSO')",
                 "INSERT INTO talvo_mat.material (codigo_material, descricao) VALUES (301, 'EMBALAGEM')",
                 "INSERT INTO talvo_ven.produto (sequencial_produto, codigo_produto, codigo_material) VALUES (3002, 'SAL-B', 300)",
                 "INSERT INTO talvo_ven.produto (sequencial_produto, codigo_produto, codigo_material) VALUES (3001, 'SAL-A', 300)",
                 "INSERT INTO talvo_mat.entrada_nota_devolucao (sequencial_nota_devolucao, sequencial_nota_entrada, id_entrada_nota_devolucao) VALUES (1, 10, 7)",
                 "INSERT INTO talvo_mat.entrada_nota_devolucao (sequencial_nota_devolucao, sequencial_nota_entrada, id_entrada_nota_devolucao) VALUES (1, 11, 8)",
                 "INSERT INTO talvo_mat.item_entrada (sequencial_item_entrada, sequencial_nota_entrada, codigo_material, quantidade) VALUES (1, 10, 301, 50)",
                 "INSERT INTO talvo_mat.item_entrada (sequencial_item_entrada, sequencial_nota_entrada, codigo_material, quantidade) VALUES (2, 10, 300, 120)",
                 "INSERT INTO talvo_mat.item_entrada (sequencial_item_entrada, sequencial_nota_entrada, codigo_material, quantidade) VALUES (3, 11, 300, 999)",
                 // A diesel with an ad rem rate from June on.
                 "INSERT INTO talvo_fis.classificacao_fiscal (id_classificacao_fiscal, codigo_ncm, unidade_tributavel) VALUES (82, '27101921', 'LT')",
                 "INSERT INTO talvo_mat.material (codigo_material, descricao, codigo_unidade_medida) VALUES (920, 'OLEO DIESEL', 'LT')",
                 "INSERT INTO talvo_ven.produto (sequencial_produto, codigo_produto, codigo_material, codigo_unidade_medida, "
                 "codigo_produto_anp, indice_mistura, id_classificacao_fiscal) VALUES (9201, 'DSL', 920, 'LT', 420102004, 12, 82)",
                 "INSERT INTO talvo_fis.combustiveis_trib_monofasic (codigo_produto_anp, adrem_icms, inicio_vigencia) "
                 "VALUES (420102004, 1.2345, TO_DATE('01/06/2026', 'DD/MM/YYYY'))",
                 "INSERT INTO talvo_fis.situacao_tributaria (codigo_situacao_tributaria, tributacao_monofasica) VALUES ('002', 1)",
                 "INSERT INTO talvo_fis.situacao_tributaria (codigo_situacao_tributaria, tributacao_monofasica) VALUES ('015', 1)",
                 "INSERT INTO talvo_fis.situacao_tributaria (codigo_situacao_tributaria, tributacao_monofasica) VALUES ('053', 1)",
                 "INSERT INTO talvo_fis.situacao_tributaria (codigo_situacao_tributaria, tributacao_monofasica) VALUES ('061', 1)",
                 "INSERT INTO talvo_fis.situacao_tributaria (codigo_situacao_tributaria, tributacao_monofasica) VALUES ('000', 0)",
             })
            exec(QString::fromUtf8(sql));

        // CreateDataSet needs all columns defined beforehand. Quantities, rates, flags and numeric
        // codes are ftFloat, and valores relies on that.
        auto& i = item.GetFieldDefs();
        for (const char* c : {"ALIQUOTA_ICMS_NFE", "BASE_CALCULO_ICMS", "ICMS_DIFERIDO", "VALOR_ICMS_NFE", "REDUCAO_BASE_ICMS",
                              "VALOR_TOTAL", "VALOR_FRETE", "VALOR_IPI_NFE", "DESTACA_IPI_BASE_CALCULO_ICMS",
                              "CODIGO_TIPO_TRIBUTACAO_ICMS", "DESPESAS_ACESSORIAS", "BASE_CALCULO_ICMS_ST",
                              "ALIQUOTA_ICMS_ST", "VALOR_ICMS_ST", "BASE_CALCULO_PIS", "ALIQUOTA_PIS", "VALOR_PIS_NFE",
                              "BASE_CALCULO_COFINS", "ALIQUOTA_COFINS", "VALOR_COFINS_NFE", "VALOR_ICMS_DESTACADO_NFE",
                              "DIFAL_VALOR_COMBATE_POBREZA", "VALOR_IPI_DEVOLVIDO", "PERC_MERCADORIA_DEVOLVIDA",
                              "QUANTIDADE_DIGITADA", "CODIGO_MATERIAL", "ID_ENTRADA_NOTA_DEVOLUCAO",
                              "VALOR_MERCADORIA", "ID_CLASSIFICACAO_FISCAL", "CODIGO_NATUREZA_OPERACAO",
                              "DIFAL_BASE_ICMS_DESTINO", "DIFAL_ALIQUOTA_ICMS_DESTINO", "DIFAL_PERCENTUAL_PARTILHA",
                              "DIFAL_VALOR_ICMS_INICIO", "DIFAL_VALOR_ICMS_DESTINO", "DIFAL_PERCENTUAL_POBREZA",
                              "DIFAL_ALIQUOTA_REDUCAO_DESTINO", "DIFAL_ALIQUOTA_INTERESTADUAL", "QUANTIDADE",
                              "QBCMONORETEN", "ADREMICMSRETEN", "VICMSMONORETEN", "QBCMONORET", "ADREMICMSRET",
                              "VICMSMONORET", "VICMSMONOOP", "VICMSMONODIF", "MOTREDADREM", "PERCENTUAL_DESTINO",
                              "PERCENTUAL_INDICE_MISTURA", "CODIGO_PRODUTO_ANP"})
            i.Add(QLatin1String(c), db::ftFloat);
        // These codes are text so that '002' or '015' keep their zeros; the suffix tests depend on
        // the exact three characters.
        i.Add(QStringLiteral("ST_NOTA_ENTRADA_PIS_COFINS"), db::ftString, 3);
        i.Add(QStringLiteral("CODIGO_SITUACAO_TRIBUTARIA"), db::ftString, 3);
        i.Add(QStringLiteral("FORMA_CALCULO_DIFAL"), db::ftString, 1);
        i.Add(QStringLiteral("SITUACAO_TRIBUTARIA_ICMS"), db::ftString, 3);
        i.Add(QStringLiteral("CODIGO_UNIDADE_MEDIDA"), db::ftString, 6);
        item.CreateDataSet();
        // The row stays in insert state, and the calculations here do run on it. That differs from
        // the stand-alone item, where an inserted row is skipped; here it takes a Post to stop
        // them.
        item.Append();

        auto& n = nota.GetFieldDefs();
        for (const char* c : {"CODIGO_EMPRESA", "CODIGO_FORNECEDOR", "DESCONTO", "TOTAL_PRODUTOS", "DESPESAS_ACESSORIAS",
                              "SEQUENCIAL_CATEGORIA_ENTRADA", "NATUREZA_ESTABELECIMENTO", "ENQUADRAMENTO"})
            n.Add(QLatin1String(c), db::ftFloat);
        n.Add(QStringLiteral("UF_EMPRESA"), db::ftString, 2);
        n.Add(QStringLiteral("UF_CLIENTE_FORNECEDOR"), db::ftString, 2);
        n.Add(QStringLiteral("DATA_ENTRADA"), db::ftDateTime);
        nota.CreateDataSet();
        // The invoice row is not posted; the calculations read the current record, and tests can
        // go on changing its fields without reopening it.
        nota.Append();
        // Company 1 has deduz_icms_pis = 0 and deduz_icms_cofins = 1, so whenever the company's
        // flags count, the PIS and COFINS bases come out different.
        nota.FieldByName(QStringLiteral("CODIGO_EMPRESA"))->SetAsFloat(1);
        nota.FieldByName(QStringLiteral("CODIGO_FORNECEDOR"))->SetAsFloat(5);
        nota.FieldByName(QStringLiteral("UF_EMPRESA"))->SetAsString(QStringLiteral("MS"));
        nota.FieldByName(QStringLiteral("UF_CLIENTE_FORNECEDOR"))->SetAsString(QStringLiteral("SP"));
        // The date lies inside the period of the ad rem rate, so the fuel has a rate unless a test
        // moves the entry to an earlier day.
        nota.FieldByName(QStringLiteral("DATA_ENTRADA"))->SetAsDateTime(QDateTime(QDate(2026, 6, 10), QTime(0, 0)));
    }

    void poe(const char* campo, const QVariant& v) { item.FieldByName(QLatin1String(campo))->SetValue(v); }
    // Each column is read as a number here, so a text column such as FORMA_CALCULO_DIFAL has to be
    // read on its own. NULL stays distinct from 0.0000.
    QString valores(std::initializer_list<const char*> campos)
    {
        QStringList out;
        for (const char* c : campos) {
            db::Field* f = item.FieldByName(QLatin1String(c));
            out << (f->IsNull() ? QStringLiteral("NULL") : n4(f->AsFloat()));
        }
        return out.join(u'|');
    }

    db::ClientDataSet item;
    db::ClientDataSet nota;
    // Counts how often a calculation asked for the situations to be applied again. It adds up
    // within a test, so the expected numbers are running totals; googletest builds a new fixture
    // object for each test, which starts it at 0.
    int aplicadas = 0;
    const Passo aplica = [this] { ++aplicadas; };
};

TEST_F(ImpostoItemDevolucaoTest, ArredondaNoBancoLiminarEProdutoDoMaterial)
{
    // The database rounds half away from zero; the sale window ties to even.
    EXPECT_EQ(ArredondaNoBanco(2, 0.125), 0.13);
    // 0.125 and 2.5 are exact in binary, so these are true ties and the two rules really differ:
    // 0.13 against 0.12, and 3 against 2. A value such as 0.135 would not be an exact tie.
    EXPECT_EQ(frame::Arredonda(2, 0.125), 0.12);
    EXPECT_EQ(ArredondaNoBanco(0, 2.5), 3);
    EXPECT_EQ(frame::Arredonda(0, 2.5), 2);
    // -3 and not -2: the database rounds a negative tie away from zero, not upwards.
    EXPECT_EQ(ArredondaNoBanco(0, -2.5), -3);

    // Supplier 5 has the flag, supplier 6 was inserted without it, and 999 does not exist; a
    // missing flag and a missing row both read as 0.
    EXPECT_EQ(LiminarExcluirIcmsBasePis(5), 1);
    EXPECT_EQ(LiminarExcluirIcmsBasePis(6), 0);
    EXPECT_EQ(LiminarExcluirIcmsBasePis(999), 0);
    // The lowest product number of the material wins, not the first one inserted, which was 3002.
    // A material without a product gives 0.
    EXPECT_EQ(SequencialProdutoMaterial(300), 3001);
    EXPECT_EQ(SequencialProdutoMaterial(301), 0);
}

TEST_F(ImpostoItemDevolucaoTest, IcmsComDiferimentoEIcmsDestacado)
{
    EstadoImpostoItemDevolucao e;
    // The tax type and the monophasic flag are set in the state by hand, so no loading step has to
    // come before the calculation.
    e.V_CodigoTipoTributacao = 1;
    // 18% of 1000 is 180, with nothing deferred.
    poe("ALIQUOTA_ICMS_NFE", 18);
    poe("BASE_CALCULO_ICMS", 1000);
    poe("ICMS_DIFERIDO", 0);
    CalculaValorIcms(item, nota, e, aplica);
    // With the injunction the highlighted ICMS follows and the situations are applied again.
    EXPECT_EQ(valores({"VALOR_ICMS_NFE", "VALOR_ICMS_DESTACADO_NFE"}), QStringLiteral("180.0000|180.0000"));
    EXPECT_EQ(aplicadas, 1);
    poe("ICMS_DIFERIDO", 33.33);
    // 180 x (1 - 0.3333) is 120.006. Six decimals are compared to show that the value is not
    // rounded to cents, which would give 120.01.
    CalculaValorIcms(item, nota, e, aplica);
    EXPECT_EQ(QString::number(item.FieldByName(QStringLiteral("VALOR_ICMS_NFE"))->AsFloat(), 'f', 6),
              QStringLiteral("120.006000"));

    // A monophasic situation keeps the highlighted ICMS, the situations still apply.
    e.V_TributacaoMonofasica = true;
    // The 9 could not come from the calculation, which would write 120.006, so finding it again
    // proves that the column was skipped.
    poe("VALOR_ICMS_DESTACADO_NFE", 9);
    CalculaValorIcms(item, nota, e, aplica);
    EXPECT_EQ(valores({"VALOR_ICMS_DESTACADO_NFE"}), QStringLiteral("9.0000"));
    EXPECT_EQ(aplicadas, 3);
    // Without the injunction nothing but the value.
    nota.FieldByName(QStringLiteral("CODIGO_FORNECEDOR"))->SetAsFloat(6);
    // The monophasic flag is cleared again, so the missing injunction alone explains the untouched
    // 9 and the count staying at 3.
    e.V_TributacaoMonofasica = false;
    CalculaValorIcms(item, nota, e, aplica);
    EXPECT_EQ(valores({"VALOR_ICMS_DESTACADO_NFE"}), QStringLiteral("9.0000"));
    EXPECT_EQ(aplicadas, 3);

    // Entering and leaving the highlighted ICMS unchanged applies nothing.
    EntraIcmsDestacado(item, e);
    // EntraIcmsDestacado stores the value in the state and SaiIcmsDestacado compares the row with
    // it, so the two must be called as a pair around an edit. A leave without its enter would
    // compare with an older value.
    SaiIcmsDestacado(item, e, aplica);
    EXPECT_EQ(aplicadas, 3);
    EntraIcmsDestacado(item, e);
    // The change from 9 to 12 is applied although supplier 6 has no injunction: the leave step
    // does not receive the invoice and cannot test for it.
    poe("VALOR_ICMS_DESTACADO_NFE", 12);
    SaiIcmsDestacado(item, e, aplica);
    EXPECT_EQ(aplicadas, 4);

    // Outside edit the value is not computed.
    poe("VALOR_ICMS_NFE", 1);
    // After Post the row is neither in edit nor in insert state. The 1 stays, where a computation
    // would write 120.006.
    item.Post();
    CalculaValorIcms(item, nota, e, aplica);
    EXPECT_EQ(valores({"VALOR_ICMS_NFE"}), QStringLiteral("1.0000"));
}

TEST_F(ImpostoItemDevolucaoTest, BaseEValorPeloCalculoDaNota)
{
    // The numbers are all easy to tell apart in the recorded call, so a swapped argument shows up
    // in the text comparison. The old base 1 and the old value 2 also have to reach the callback.
    poe("ALIQUOTA_ICMS_NFE", 12);
    poe("REDUCAO_BASE_ICMS", 10);
    poe("BASE_CALCULO_ICMS", 1);
    poe("VALOR_ICMS_NFE", 2);
    poe("VALOR_TOTAL", 500);
    poe("VALOR_FRETE", 15);
    poe("VALOR_IPI_NFE", 25);
    poe("DESTACA_IPI_BASE_CALCULO_ICMS", 1);
    poe("CODIGO_TIPO_TRIBUTACAO_ICMS", 1);
    poe("DESPESAS_ACESSORIAS", 3);
    nota.FieldByName(QStringLiteral("DESCONTO"))->SetAsFloat(8);
    nota.FieldByName(QStringLiteral("TOTAL_PRODUTOS"))->SetAsFloat(4000);
    nota.FieldByName(QStringLiteral("DESPESAS_ACESSORIAS"))->SetAsFloat(60);
    QString chamada;
    // Stands in for the invoice's calculation. The last six parameters are references: they bring
    // the item's values in and carry results back, so they are recorded before two of them are
    // overwritten.
    const CalculoIcmsNota calculo = [&](double descontos, double mercadoria, double total, double despesas, double frete,
                                        double ipi, double tipo, bool base, bool valorImposto, double& aliquota,
                                        double& reducao, double& baseIcms, double& desconto, double& despesasItem,
                                        double& valorIcms) {
        chamada = QStringLiteral("%1 %2 %3 %4 %5 %6 %7 %8 %9 / %10 %11 %12 %13 %14 %15")
                      .arg(descontos).arg(mercadoria).arg(total).arg(despesas).arg(frete).arg(ipi).arg(tipo)
                      .arg(int(base)).arg(int(valorImposto)).arg(aliquota).arg(reducao).arg(baseIcms).arg(desconto)
                      .arg(despesasItem).arg(valorIcms);
        // The results are fixed whatever the arguments are, so the test checks the passing of
        // values and not the formula. They agree with the rate of 12: 12% of 486 is 58.32.
        baseIcms = 486;
        valorIcms = 58.32;
    };
    EstadoImpostoItemDevolucao e;
    int preparados = 0;
    CalculaBaseValorIcms(item, nota, e, calculo, [&] { ++preparados; });
    // Before the slash come the invoice's discount 8, the item total 500, the invoice's products
    // 4000 and expenses 60, then the item's freight 15 and IPI 25, the tax type and both request
    // flags. After it come rate, reduction, base, a discount starting at 0, the item's expenses 3
    // and the old value.
    EXPECT_EQ(chamada, QStringLiteral("8 500 4000 60 15 25 1 1 1 / 12 10 1 0 3 2"));
    EXPECT_EQ(valores({"BASE_CALCULO_ICMS", "VALOR_ICMS_NFE"}), QStringLiteral("486.0000|58.3200"));
    EXPECT_EQ(preparados, 0);
    // The IPI enters only when flagged; a monophasic item keeps nothing returned.
    poe("DESTACA_IPI_BASE_CALCULO_ICMS", 0);
    // Setting the base back to 1 is what makes the skip visible. The 58.32 checked below was
    // already in the row from the first call and proves nothing by itself.
    poe("BASE_CALCULO_ICMS", 1);
    e.V_TributacaoMonofasica = true;
    CalculaBaseValorIcms(item, nota, e, calculo, [&] { ++preparados; });
    EXPECT_TRUE(chamada.startsWith(QStringLiteral("8 500 4000 60 15 0 1")));
    EXPECT_EQ(valores({"BASE_CALCULO_ICMS", "VALOR_ICMS_NFE"}), QStringLiteral("1.0000|58.3200"));
    // The monophasic preparation runs just for the monophasic item, once, in place of storing what
    // the calculation returned.
    EXPECT_EQ(preparados, 1);
}

TEST_F(ImpostoItemDevolucaoTest, ValorStEPisCofins)
{
    struct CasoSt {
        double aliquota;
        const char* esperado;
    } casos[] = {{0, "7.0000"}, {12, "44.0000"}};
    // A rate of 0 keeps the old 7. With 12 the result is 1200 x 12% = 144 less the item's own ICMS
    // of 100, so 44.
    for (const auto& c : casos) {
        poe("VALOR_ICMS_ST", 7);
        poe("ALIQUOTA_ICMS_ST", c.aliquota);
        poe("BASE_CALCULO_ICMS_ST", 1200);
        poe("VALOR_ICMS_NFE", 100);
        CalculaValorIcmsST(item);
        EXPECT_EQ(valores({"VALOR_ICMS_ST"}), QString::fromLatin1(c.esperado)) << c.aliquota;
    }

    struct CasoPis {
        bool cofins, saiuAliquota;
        double base, aliquota;
        const char* esperado;
    } pis[] = {
        {false, false, 1000, 0, "5.0000"},  {false, true, 0, 1.65, "0.0000"}, {false, false, 1000, 1.65, "16.5000"},
        {false, true, -10, 1.65, "-0.1650"}, {true, false, 0, 7.6, "5.0000"},  {true, true, 1000, 7.6, "76.0000"},
    };
    // Leaving the base with a zero rate or a zero base keeps the old 5. Leaving the rate computes
    // in all cases, so a zero base writes 0 and a base of -10 at 1.65% writes -0.1650; negative
    // results are not cut off.
    for (const auto& c : pis) {
        const char* valor = c.cofins ? "VALOR_COFINS_NFE" : "VALOR_PIS_NFE";
        poe(valor, 5);
        poe(c.cofins ? "BASE_CALCULO_COFINS" : "BASE_CALCULO_PIS", c.base);
        poe(c.cofins ? "ALIQUOTA_COFINS" : "ALIQUOTA_PIS", c.aliquota);
        // The highlighted ICMS is still null in this test, so leaving the rate goes straight to
        // base times rate although supplier 5 has the injunction.
        CalculaValorPisCofins(item, nota, c.cofins, c.saiuAliquota);
        EXPECT_EQ(valores({valor}), QString::fromLatin1(c.esperado)) << c.cofins << c.saiuAliquota << c.base;
    }
}

TEST_F(ImpostoItemDevolucaoTest, BasesPisCofinsPelaLiminar)
{
    struct Caso {
        int fornecedor;
        const char* situacao;
        double destacado;
        const char* esperado; // base PIS|base COFINS|valor PIS|valor COFINS
    } casos[] = {
        {5, "50", 120, "880.0000|860.0000|14.5200|65.3600"},
        {5, "51", 120, "1000.0000|880.0000|16.5000|66.8800"},
        // A situation without a row takes the company's flags.
        {5, "99", 120, "1000.0000|880.0000|16.5000|66.8800"},
        {5, "50", 1200, "0.0000|0.0000|1.0000|2.0000"},
        {6, "50", 120, "700.0000|600.0000|1.0000|2.0000"},
    };
    // Situation '50' has its own flags: PIS deducts the ICMS, 1000 - 120 = 880, and COFINS also
    // the fund, 1000 - 120 - 20 = 860. At 1.65% and 7.6% that gives 14.52 and 65.36. '51' and '99'
    // fall back to the company: PIS keeps 1000 and COFINS becomes 880.
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(c.situacao) + " " + std::to_string(c.fornecedor));
        nota.FieldByName(QStringLiteral("CODIGO_FORNECEDOR"))->SetAsFloat(c.fornecedor);
        poe("ST_NOTA_ENTRADA_PIS_COFINS", c.situacao);
        poe("BASE_CALCULO_ICMS", 1000);
        // With 1200 highlighted the deduction exceeds the base of 1000. The base stops at 0
        // instead of going to -200, and the old PIS and COFINS values 1 and 2 then stay.
        poe("VALOR_ICMS_DESTACADO_NFE", c.destacado);
        poe("DIFAL_VALOR_COMBATE_POBREZA", 20);
        // These old bases and values are unlike any computed result, so supplier 6, without the
        // injunction, is seen to change nothing.
        poe("BASE_CALCULO_PIS", 700);
        poe("BASE_CALCULO_COFINS", 600);
        poe("ALIQUOTA_PIS", 1.65);
        poe("ALIQUOTA_COFINS", 7.6);
        poe("VALOR_PIS_NFE", 1);
        poe("VALOR_COFINS_NFE", 2);
        CalculaBasePisCofinsLiminar(item, nota);
        EXPECT_EQ(valores({"BASE_CALCULO_PIS", "BASE_CALCULO_COFINS", "VALOR_PIS_NFE", "VALOR_COFINS_NFE"}),
                  QString::fromLatin1(c.esperado));
    }
    // Leaving a PIS rate with a highlighted ICMS runs the injunction's bases.
    nota.FieldByName(QStringLiteral("CODIGO_FORNECEDOR"))->SetAsFloat(5);
    // The ICMS base of 1000 and the fund value of 20 are still in the row from the loop; the
    // supplier had to be set back because the last case used 6.
    poe("ST_NOTA_ENTRADA_PIS_COFINS", "50");
    poe("VALOR_ICMS_DESTACADO_NFE", 120);
    // Only the PIS rate was left, yet both bases come out new, because the injunction path works
    // on PIS and COFINS together.
    CalculaValorPisCofins(item, nota, false, true);
    EXPECT_EQ(valores({"BASE_CALCULO_PIS", "BASE_CALCULO_COFINS"}), QStringLiteral("880.0000|860.0000"));
}

TEST_F(ImpostoItemDevolucaoTest, PercentualDeMercadoriaDevolvida)
{
    struct Caso {
        double ipi, percentual, digitada, entrada;
        const char* esperado;
    } casos[] = {
        {10, 0, 30, 7, "25.0000"},   // 30 of the 120 entered on note 10 (not the 999 of note 11)
        {10, 0, 40, 7, "33.3300"},
        {10, 12, 30, 7, "12.0000"},  // already computed: kept
        {0, 25, 30, 7, "0.0000"},    // no returned IPI: reset
        {-5, 25, 30, 7, "25.0000"},  // negative: nothing
        {10, 0, 30, 9, "0.0000"},    // no entry item: unchanged
        {10, 0, 0, 7, "0.0000"},
    };
    // The percentage is the typed quantity over the quantity entered: 30 / 120 is 25, and 40 / 120
    // is cut to two decimals, 33.33. A percentage already above 0 is kept as long as there is a
    // returned IPI, and a typed quantity of 0 gives 0.
    for (const auto& c : casos) {
        poe("VALOR_IPI_DEVOLVIDO", c.ipi);
        poe("PERC_MERCADORIA_DEVOLVIDA", c.percentual);
        poe("QUANTIDADE_DIGITADA", c.digitada);
        poe("CODIGO_MATERIAL", 300);
        // This id leads to the entry note: 7 belongs to note 10 and 8 to note 11. Searching by
        // material alone could meet the 999 of note 11 and give about 3% instead of 25%.
        poe("ID_ENTRADA_NOTA_DEVOLUCAO", c.entrada);
        SaiIpiDevolvido(item);
        EXPECT_EQ(valores({"PERC_MERCADORIA_DEVOLVIDA"}), QString::fromLatin1(c.esperado))
            << c.ipi << " " << c.percentual << " " << c.digitada << " " << c.entrada;
    }
    // A null IPI counts like 0, so the percentage is reset and does not stay at 25.
    poe("VALOR_IPI_DEVOLVIDO", QVariant());
    poe("PERC_MERCADORIA_DEVOLVIDA", 25);
    SaiIpiDevolvido(item);
    EXPECT_EQ(valores({"PERC_MERCADORIA_DEVOLVIDA"}), QStringLiteral("0.0000"));
}

TEST_F(ImpostoItemDevolucaoTest, DifalPorFormaDeCalculo)
{
    // In this table a negative fund or share stands for null, not for a negative percentage. The
    // results show the defaults: a null fund becomes 0 and a null share becomes 100.
    struct Caso {
        const char* forma;
        double AD, AI, FP, RD, partilha, mercadoria;
        const char* esperado; // base destino|destino|inicio|pobreza|partilha|% pobreza|forma
    } casos[] = {
        {"U", 18, 12, -1, 0, -1, 1000, "1000.0000|60.0000|0.0000|0.0000|100.0000|0.0000|U"},
        {"U", 18, 12, 0, 0, 80, 1000, "1000.0000|48.0000|12.0000|0.0000|80.0000|0.0000|U"},
        {"U", 18, 12, 2, 0, 100, 1000, "1000.0000|60.0000|0.0000|20.0000|100.0000|2.0000|U"},
        {"U", 18, 12, 0, 10, 100, 1000, "1000.0000|42.0000|0.0000|0.0000|100.0000|0.0000|U"},
        {"D", 18, 12, 2, 0, 100, 1000, "1100.0000|80.0000|0.0000|20.0000|100.0000|2.0000|D"},
        // Neither reduction nor fund: the package's base and value as they come.
        {"D", 18, 12, 0, 0, 100, 1000, "1073.1700|73.1700|0.0000|0.0000|100.0000|0.0000|D"},
        {"D", 95, 12, 10, 0, 100, 1000, "17600.0000|16500.0000|0.0000|100.0000|100.0000|10.0000|D"},
        // Any form but "U" is a double base.
        {"X", 18, 12, 2, 0, 100, 1000, "1100.0000|80.0000|0.0000|20.0000|100.0000|2.0000|X"},
        // Without a stored form the supplier's (empty here) is taken: double-base rules on the
        // package's single base.
        {"", 18, 12, 0, 0, 100, 1000, "1000.0000|60.0000|0.0000|0.0000|100.0000|0.0000|"},
        // Missing rates zero the values (not the base); no merchandise changes nothing.
        {"D", 18, 0, -1, 0, -1, 1000, "5.0000|0.0000|0.0000|0.0000|100.0000|0.0000|D"},
        {"D", 18, 12, 2, 0, 100, 0, "5.0000|5.0000|5.0000|5.0000|100.0000|2.0000|D"},
    };
    // Single base "U": 18 - 12 = 6% of 1000 is 60, split by a share of 80 into 48 and 12. A
    // destination reduction of 10% makes 18 into 16.2, and 4.2% of 1000 is 42. The fund is 2% of
    // the merchandise, 20, and leaves the 60 as it is.
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(c.forma) + " " + c.esperado);
        poe("FORMA_CALCULO_DIFAL", c.forma);
        // With a double base and a fund of 2 the ICMS of 120 comes off first: (1000 - 120) / (1 -
        // 0.20) = 1100. Of that, 20% is 220, and less 120 and the fund's 20 it leaves 80. With 95
        // and 10 the sum passes 100, and the numbers follow 95 alone: 880 / 0.05 = 17600, then
        // 16720 - 120 - 100 = 16500.
        poe("BASE_CALCULO_ICMS", 1000);
        poe("VALOR_MERCADORIA", c.mercadoria);
        poe("DIFAL_ALIQUOTA_ICMS_DESTINO", c.AD);
        poe("DIFAL_ALIQUOTA_INTERESTADUAL", c.AI);
        // An empty QVariant stores a real null, which has to give the same result as a fund of 0.
        poe("DIFAL_PERCENTUAL_POBREZA", c.FP < 0 ? QVariant() : QVariant(c.FP));
        poe("DIFAL_ALIQUOTA_REDUCAO_DESTINO", c.RD);
        poe("DIFAL_PERCENTUAL_PARTILHA", c.partilha < 0 ? QVariant() : QVariant(c.partilha));
        // The old value 5 separates three outcomes: a missing rate zeroes the values but leaves
        // the base at 5, and a merchandise of 0 leaves all four at 5.
        for (const char* f : {"DIFAL_BASE_ICMS_DESTINO", "DIFAL_VALOR_ICMS_DESTINO", "DIFAL_VALOR_ICMS_INICIO",
                              "DIFAL_VALOR_COMBATE_POBREZA"})
            poe(f, 5);
        EXPECT_EQ(CalculaDifal(item, nota), QString());
        EXPECT_EQ(valores({"DIFAL_BASE_ICMS_DESTINO", "DIFAL_VALOR_ICMS_DESTINO", "DIFAL_VALOR_ICMS_INICIO",
                           "DIFAL_VALOR_COMBATE_POBREZA", "DIFAL_PERCENTUAL_PARTILHA", "DIFAL_PERCENTUAL_POBREZA"}) +
                      u'|' + item.FieldByName(QStringLiteral("FORMA_CALCULO_DIFAL"))->AsString(),
                  QString::fromLatin1(c.esperado));
    }

    // A destination rate of 100 with a fund leaves the gross-up without a base: refused.
    poe("FORMA_CALCULO_DIFAL", "");
    // The item's form is blank, so the supplier's is looked up; with 'D' stored there the double
    // base applies, and that is the one that can fail.
    exec("UPDATE talvo_mat.fornecedor SET forma_calculo_difal = 'D' WHERE codigo_fornecedor = 5");
    poe("VALOR_MERCADORIA", 1000);
    // The gross-up would divide by 1 - 1.00. The four 5s expected after the refusal were left by
    // the last case of the loop, whose merchandise of 0 changed nothing.
    poe("DIFAL_ALIQUOTA_ICMS_DESTINO", 100);
    poe("DIFAL_PERCENTUAL_POBREZA", 2);
    EXPECT_EQ(CalculaDifal(item, nota),
              QStringLiteral("Não é possível calcular o DIFAL: com a Alíquota UF Término de 100% não há base de cálculo "
                             "por dentro! Os valores da aba DIFAL não foram alterados."));
    EXPECT_EQ(valores({"DIFAL_BASE_ICMS_DESTINO", "DIFAL_VALOR_ICMS_DESTINO", "DIFAL_VALOR_ICMS_INICIO",
                       "DIFAL_VALOR_COMBATE_POBREZA"}),
              QStringLiteral("5.0000|5.0000|5.0000|5.0000"));
    // The form taken from the supplier is written to the item even though the calculation was
    // refused; just the amounts are left alone.
    EXPECT_EQ(item.FieldByName(QStringLiteral("FORMA_CALCULO_DIFAL"))->AsString(), QStringLiteral("D"));

    // The tab is shown for the natures starting with 6 and 7, not for the one starting with 5, and
    // not when the nature is still blank.
    for (const auto& [natureza, mostra] : {std::pair{"5102", false}, {"6102", true}, {"7101", true}, {"", false}})
        EXPECT_EQ(HabilitaAbaDifal(QString::fromLatin1(natureza)), mostra) << natureza;
}

TEST_F(ImpostoItemDevolucaoTest, BotaoCalcularDifal)
{
    // Share and fund stay null at first, so the first run uses a share of 100 and no fund: 6% of
    // 1000 is 60.
    poe("FORMA_CALCULO_DIFAL", "U");
    poe("BASE_CALCULO_ICMS", 1000);
    poe("VALOR_MERCADORIA", 1000);
    poe("DIFAL_ALIQUOTA_ICMS_DESTINO", 18);
    poe("DIFAL_ALIQUOTA_INTERESTADUAL", 12);
    poe("VALOR_ICMS_DESTACADO_NFE", 120);
    int perguntas = 0;
    bool resposta = false;
    // Plays the user's answer and counts the questions. It captures by reference, so changing
    // resposta later changes the answer of the following calls.
    const auto confirma = [&] {
        ++perguntas;
        return resposta;
    };
    // Nothing there yet: computed without asking; the injunction refreshes the PIS/COFINS bases.
    EXPECT_EQ(CalcularDifalBotao(item, nota, confirma, aplica), QString());
    EXPECT_EQ(perguntas, 0);
    EXPECT_EQ(aplicadas, 1);
    EXPECT_EQ(valores({"DIFAL_VALOR_ICMS_DESTINO"}), QStringLiteral("60.0000"));
    // Values present: "No" keeps them, and the bases are still refreshed.
    poe("DIFAL_PERCENTUAL_PARTILHA", 80);
    // With a share of 80 a computation would give 48, so the 60 that remains shows that the answer
    // was respected.
    CalcularDifalBotao(item, nota, confirma, aplica);
    EXPECT_EQ(perguntas, 1);
    EXPECT_EQ(aplicadas, 2);
    EXPECT_EQ(valores({"DIFAL_VALOR_ICMS_DESTINO"}), QStringLiteral("60.0000"));
    resposta = true;
    // Now the same data is computed: 60 x 80% is 48 and the other 12 go to the state of origin.
    // The counter reaches 3 with this call.
    CalcularDifalBotao(item, nota, confirma, aplica);
    EXPECT_EQ(valores({"DIFAL_VALOR_ICMS_DESTINO", "DIFAL_VALOR_ICMS_INICIO"}), QStringLiteral("48.0000|12.0000"));
    // Without the injunction nothing else runs.
    nota.FieldByName(QStringLiteral("CODIGO_FORNECEDOR"))->SetAsFloat(6);
    CalcularDifalBotao(item, nota, confirma, aplica);
    // Still 3: the last call was confirmed and computed, but without the injunction the callback
    // does not run.
    EXPECT_EQ(aplicadas, 3);
}

TEST_F(ImpostoItemDevolucaoTest, QuantidadeNaUnidadeTributavelDoMaterial)
{
    struct Caso {
        const char* tributavel;
        const char* unidade;
        double quantidade, esperado;
    } casos[] = {
        {"TON", "KG", 2500, 2.5}, {"TON", "KG", -5, 0}, {"G", "kg", 2, 2000}, {"KG", "MC", 5, 5},
        {"KG", "MC", -1, 0},      {"LT", "lt", 1000, 1000}, {"LT", "KG", 7, 7},
    };
    // 2500 KG is 2.5 TON and 2 kg is 2000 G. Units without a conversion here, such as KG for a
    // product taxed in LT, keep the quantity, and case does not matter. A negative quantity gives
    // 0, whether it would be converted or not.
    for (const auto& c : casos) {
        // All cases go through material 920, whose product 9201 points at classification 82, so
        // the taxable unit is changed in the database before each call.
        exec(QStringLiteral("UPDATE talvo_fis.classificacao_fiscal SET unidade_tributavel = '%1' WHERE id_classificacao_fiscal = 82")
                 .arg(QLatin1String(c.tributavel)));
        poe("CODIGO_UNIDADE_MEDIDA", c.unidade);
        poe("QUANTIDADE", c.quantidade);
        EXPECT_EQ(QuantidadeUnidadeTributavel(item, 920), c.esperado) << c.tributavel << " " << c.unidade << " " << c.quantidade;
    }
}

TEST_F(ImpostoItemDevolucaoTest, PadroesMonofasicosPorSufixo)
{
    struct Caso {
        const char* situacao;
        double adRemRet;
        // ALIQUOTA_ICMS_NFE|ADREMICMSRETEN|ADREMICMSRET|MOTREDADREM|PERCENTUAL_INDICE_MISTURA|PERCENTUAL_DESTINO|ICMS_DIFERIDO|VICMSMONOOP|VALOR_ICMS_DESTACADO_NFE
        const char* esperado;
    } casos[] = {
        {"002", 0, "1.2345|0.0000|0.0000|9.0000|0.0000|0.0000|40.0000|0.0000|0.0000"},
        {"015", 0, "1.2345|1.2345|0.0000|1.0000|12.0000|50.0000|40.0000|0.0000|0.0000"},
        {"053", 0, "1.2345|0.0000|0.0000|9.0000|0.0000|0.0000|40.0000|0.0000|0.0000"},
        {"061", 0, "0.0000|0.0000|1.2345|9.0000|0.0000|0.0000|40.0000|0.0000|0.0000"},
        {"061", 0.5, "0.0000|0.0000|0.5000|9.0000|0.0000|0.0000|40.0000|0.0000|0.0000"},
        {"000", 0.5, "0.0000|0.0000|0.0000|9.0000|0.0000|0.0000|40.0000|0.0000|77.0000"},
    };
    nota.FieldByName(QStringLiteral("DATA_ENTRADA"))->SetAsDateTime(QDateTime(QDate(2026, 6, 10), QTime(0, 0)));
    // '002' and '053' take the ad rem rate as the item's rate, '015' takes it for the retention as
    // well and brings the blend index, and '061' moves it to ADREMICMSRET. The deferral of 40 is
    // left alone for all of them, and the ordinary '000' clears the monophasic fields but keeps
    // its highlighted 77.
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(c.situacao) + " " + std::to_string(c.adRemRet));
        poe("SITUACAO_TRIBUTARIA_ICMS", c.situacao);
        // The rate is reached from the material: 920 leads to product 9201, its fuel code leads to
        // the rate, and the entry date selects the period.
        poe("CODIGO_MATERIAL", 920);
        poe("REDUCAO_BASE_ICMS", 0);
        poe("ICMS_DIFERIDO", 40);
        // Reason 1 and share 50 survive just for '015'; the other situations reset them to 9 and
        // 0.
        poe("MOTREDADREM", 1);
        poe("PERCENTUAL_DESTINO", 50);
        // A stored rate above 0 wins over the table for '061', so 0.5 stays and 0 is replaced by
        // 1.2345. For '000' even the 0.5 is cleared.
        poe("ADREMICMSRET", c.adRemRet);
        // Old values of 3 make sure that the zeros expected below were really written.
        for (const char* f : {"ADREMICMSRETEN", "VICMSMONOOP", "PERCENTUAL_INDICE_MISTURA"})
            poe(f, 3);
        poe("VALOR_ICMS_DESTACADO_NFE", 77);
        EstadoImpostoItemDevolucao e;
        PreparaIcmsMonofasico(item, nota, e);
        // Rate and index are loaded into the state for every situation in the table, '000'
        // included; what differs is how much of them reaches the row.
        EXPECT_EQ(QStringLiteral("%1 %2").arg(e.v_aliquota_adrem_icms).arg(e.v_indice_mistura), QStringLiteral("1.2345 12"));
        EXPECT_EQ(valores({"ALIQUOTA_ICMS_NFE", "ADREMICMSRETEN", "ADREMICMSRET", "MOTREDADREM", "PERCENTUAL_INDICE_MISTURA",
                           "PERCENTUAL_DESTINO", "ICMS_DIFERIDO", "VICMSMONOOP", "VALOR_ICMS_DESTACADO_NFE"}),
                  QString::fromLatin1(c.esperado));
    }
    // Before the rate's period the fuel has neither rate nor index.
    nota.FieldByName(QStringLiteral("DATA_ENTRADA"))->SetAsDateTime(QDateTime(QDate(2026, 5, 31), QTime(23, 0)));
    // The entry falls on the last day before the period starts, late in the evening, so a rate
    // picked without regard to the start of its period would show up as 1.2345.
    poe("SITUACAO_TRIBUTARIA_ICMS", "002");
    EstadoImpostoItemDevolucao e;
    PreparaIcmsMonofasico(item, nota, e);
    EXPECT_EQ(valores({"ALIQUOTA_ICMS_NFE"}), QStringLiteral("0.0000"));
    // Outside edit only the state is loaded.
    nota.FieldByName(QStringLiteral("DATA_ENTRADA"))->SetAsDateTime(QDateTime(QDate(2026, 6, 10), QTime(0, 0)));
    // After Post the row cannot be written. The state still has to be loaded: the call before it
    // ran without a rate, so the 1.2345 found next comes from this call.
    item.Post();
    PreparaIcmsMonofasico(item, nota, e);
    EXPECT_EQ(e.v_aliquota_adrem_icms, 1.2345);
    EXPECT_EQ(valores({"ALIQUOTA_ICMS_NFE"}), QStringLiteral("0.0000"));
}

TEST_F(ImpostoItemDevolucaoTest, IcmsMonofasicoPorSufixo)
{
    struct Caso {
        const char* situacao;
        double mistura, destino, anp, diferido;
        // base|valor|qBCMonoReten|vICMSMonoReten|vICMSMonoOp|vICMSMonoDif|qBCMonoRet|vICMSMonoRet; 9 untouched
        const char* esperado;
    } casos[] = {
        {"002", 0, 0, 0, 0, "1000.0000|1234.5000|9.0000|9.0000|9.0000|9.0000|9.0000|9.0000"},
        {"015", 12, 0, 420102004, 0, "880.0000|1086.3600|120.0000|148.1400|9.0000|9.0000|9.0000|9.0000"},
        {"015", 12, 50, 420102004, 0, "880.0000|1086.3600|120.0000|74.0700|9.0000|9.0000|9.0000|9.0000"},
        {"015", 12, 0.5, 420102005, 0, "880.0000|1086.3600|120.0000|74.0700|9.0000|9.0000|9.0000|9.0000"},
        {"015", 12, 50, 320102001, 0, "880.0000|1086.3600|120.0000|148.1400|9.0000|9.0000|9.0000|9.0000"},
        // All of it mixed: nothing left to retain (no division by zero).
        {"015", 100, 0, 420102004, 0, "0.0000|0.0000|0.0000|0.0000|9.0000|9.0000|9.0000|9.0000"},
        {"053", 0, 0, 0, 0, "1000.0000|1234.5000|9.0000|9.0000|1234.5000|0.0000|9.0000|9.0000"},
        {"053", 0, 0, 0, 40, "1000.0000|740.7000|9.0000|9.0000|1234.5000|493.8000|9.0000|9.0000"},
        {"061", 0, 0, 0, 0, "0.0000|0.0000|9.0000|9.0000|9.0000|9.0000|1000.0000|500.0000"},
        {"000", 0, 0, 0, 0, "9.0000|9.0000|9.0000|9.0000|9.0000|9.0000|9.0000|9.0000"},
    };
    // '015' with a blend of 12 keeps 880 of 1000 litres, 880 x 1.2345 = 1086.36, and retains on
    // 880 / 0.88 x 0.12 = 120, which gives 148.14. A share of 50, or 0.5 as a fraction, halves
    // that to 74.07, but not for fuel 320102001. '053' with 40% deferred splits 1234.50 into
    // 493.80 and 740.70.
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(c.situacao) + " " + c.esperado);
        // A 9 in the expected text means that the situation did not touch that column; '000'
        // leaves all eight alone.
        for (const char* f : {"BASE_CALCULO_ICMS", "VALOR_ICMS_NFE", "QBCMONORETEN", "VICMSMONORETEN", "VICMSMONOOP",
                              "VICMSMONODIF", "QBCMONORET", "VICMSMONORET"})
            poe(f, 9);
        poe("SITUACAO_TRIBUTARIA_ICMS", c.situacao);
        poe("CODIGO_MATERIAL", 920);
        // The unit equals the taxable unit LT, so the quantity of 1000 enters the formulas without
        // conversion.
        poe("CODIGO_UNIDADE_MEDIDA", "LT");
        poe("QUANTIDADE", 1000);
        // The rate is an amount per litre and is multiplied as it stands, without dividing by 100.
        poe("ALIQUOTA_ICMS_NFE", 1.2345);
        poe("ADREMICMSRETEN", 1.2345);
        poe("ADREMICMSRET", 0.5);
        poe("PERCENTUAL_INDICE_MISTURA", c.mistura);
        poe("PERCENTUAL_DESTINO", c.destino);
        poe("CODIGO_PRODUTO_ANP", c.anp);
        poe("ICMS_DIFERIDO", c.diferido);
        CalculaIcmsMonofasico(item);
        EXPECT_EQ(valores({"BASE_CALCULO_ICMS", "VALOR_ICMS_NFE", "QBCMONORETEN", "VICMSMONORETEN", "VICMSMONOOP",
                           "VICMSMONODIF", "QBCMONORET", "VICMSMONORET"}),
                  QString::fromLatin1(c.esperado));
    }

    // Leaving an ad rem edit unchanged recomputes nothing; a change does.
    poe("SITUACAO_TRIBUTARIA_ICMS", "002");
    poe("ADREMICMSRETEN", -1);
    // With the last argument true, a stored rate of -1 is read as 0.
    EXPECT_EQ(ValorAoEntrar(item, "ADREMICMSRETEN", true), 0);
    poe("ADREMICMSRET", 0.5);
    // This is the value to compare with on leaving. The caller has to keep it, since
    // SaiValorMonofasico receives it as an argument and does not read it from a state.
    const double antes = ValorAoEntrar(item, "ADREMICMSRET", true);
    poe("BASE_CALCULO_ICMS", 9);
    double depois = 0;
    // The rate is still 0.5, so the answer is false and the base of 9 written before is not
    // recomputed.
    EXPECT_FALSE(SaiValorMonofasico(item, "ADREMICMSRET", antes, depois));
    EXPECT_EQ(valores({"BASE_CALCULO_ICMS"}), QStringLiteral("9.0000"));
    poe("ADREMICMSRET", 0.7);
    // 0.5 became 0.7: the answer is true, the new rate comes back through depois, and the whole
    // monophasic calculation runs, which takes the base from 9 to the quantity of 1000.
    EXPECT_TRUE(SaiValorMonofasico(item, "ADREMICMSRET", antes, depois));
    EXPECT_EQ(depois, 0.7);
    EXPECT_EQ(valores({"BASE_CALCULO_ICMS"}), QStringLiteral("1000.0000"));
}

TEST_F(ImpostoItemDevolucaoTest, TrocaDeSituacaoMonofasica)
{
    const QString outroTipo = QStringLiteral(
        "Não é possível gravar! A Situação Tributária de ICMS deste item é de Tributação Monofásica e não pode ser "
        "modificada para outra que não seja do mesmo tipo!");
    const QString paraMonofasica = QStringLiteral(
        "Não é possível gravar! A Situação Tributária de ICMS deste item NÃO é de Tributação Monofásica e não pode ser "
        "modificada para uma que seja do tipo Monofásico. A alteração deve ser feita para uma situação tributária do "
        "mesmo tipo.");
    // Applies between monophasic situations when just one side is '015', in either direction; 015
    // to 015 passes.
    const QString valorTotal =
        QStringLiteral("Não é permitido alterar a situação Tributária do item quando ela reflete no Valor Total da Nota!.");
    struct Caso {
        bool monofasica, era015;
        const char* nova;
        QString esperado;
    } casos[] = {
        {true, true, "002", valorTotal}, {true, false, "053", QString()}, {true, false, "000", outroTipo},
        {false, false, "015", paraMonofasica}, {false, false, "020", QString()}, {true, false, "015", valorTotal},
        {true, true, "015", QString()}, {true, true, "15", outroTipo},
    };
    // Whether the new situation is monophasic comes from the fixture's table, whether the old one
    // was comes from the state. The code is matched exactly: '15' without its zero does not count
    // as '015' and is refused as a change of type, so that check takes precedence over the one for
    // the invoice total.
    for (const auto& c : casos) {
        EstadoImpostoItemDevolucao e;
        e.V_TributacaoMonofasica = c.monofasica;
        e.Old_SituacaoTributariaIcms_015 = c.era015;
        EXPECT_EQ(ValidaTrocaSituacaoIcms(e, QString::fromLatin1(c.nova)), c.esperado)
            << c.monofasica << c.era015 << c.nova;
    }
}

} // namespace
} // namespace talvo::test
