// The entry-tax routines on a small fixture: a diesel blend valid over a period, an
// expired fuel and one without an end date, a product in another unit, parameter
// rows of different specificity, a classification exception and suppliers with and
// without a form of their own.

#include "invoice_maintenance/RotinasImpostoEntrada.h"
#include "tests/invoice_maintenance/NotasFiscaisFixture.h"

namespace talvo::test {
namespace {

using namespace invoice_maintenance;

// Checks the entry-tax routines in three steps: the ad rem rate and blend of a fuel on a date, the
// form in which the DIFAL is calculated, and the base and value each form leads to. SetUp adds
// fuels, suppliers and parameter rows to what the base fixture provides. The form cases also
// rewrite the configuration row before each call, because it decides whether the parameter rows
// are consulted. The calculation test takes its rates and amounts from its arguments.
class RotinasImpostoEntradaTest : public NotasFiscaisFixture {
protected:
    void SetUp() override
    {
        NotasFiscaisFixture::SetUp();
        // Several rows compete for the same question. Fuel 420102004 has two validity periods that
        // meet between 30/06 and 01/07/2026, and parameter rows 1 and 2 both fit SP to MS,
        // category 1, during 2026, so the more specific one has to be chosen. A new row that fits
        // the same keys can change the expected results of both table tests.
        for (const char* sql : {
                 "INSERT INTO talvo_fis.classificacao_fiscal (id_classificacao_fiscal, codigo_ncm) VALUES (70, '27101921')",
                 "INSERT INTO talvo_fis.classificacao_fiscal (id_classificacao_fiscal, codigo_ncm, forma_calculo_difal, possui_excecao_regra_difal) "
                 "VALUES (71, '02013000', 'D', 1)",
                 "INSERT INTO talvo_fis.classificacao_fiscal (id_classificacao_fiscal, codigo_ncm, forma_calculo_difal, possui_excecao_regra_difal) "
                 "VALUES (72, '02023000', 'D', 0)",
                 "INSERT INTO talvo_mat.material (codigo_material, descricao, codigo_unidade_medida, id_classificacao_fiscal) VALUES (900, 'OLEO DIESEL B S10', 'LT', 70)",
                 "INSERT INTO talvo_mat.material (codigo_material, descricao, codigo_unidade_medida, id_classificacao_fiscal) VALUES (901, 'GASOLINA VENCIDA', 'LT', 70)",
                 "INSERT INTO talvo_mat.material (codigo_material, descricao, codigo_unidade_medida, id_classificacao_fiscal) VALUES (902, 'CARNE COM EXCECAO', 'KG', 71)",
                 "INSERT INTO talvo_mat.material (codigo_material, descricao, codigo_unidade_medida, id_classificacao_fiscal) VALUES (903, 'CARNE SEM EXCECAO', 'KG', 72)",
                 // The diesel also sold by the drum: that product must not be read.
                 "INSERT INTO talvo_ven.produto (sequencial_produto, codigo_produto, codigo_material, codigo_unidade_medida, codigo_produto_anp, indice_mistura) "
                 "VALUES (9000, 'DSL', 900, 'LT', 420102004, 12)",
                 "INSERT INTO talvo_ven.produto (sequencial_produto, codigo_produto, codigo_material, codigo_unidade_medida, codigo_produto_anp, indice_mistura) "
                 "VALUES (9001, 'DSL-TB', 900, 'TB', 420102005, 99)",
                 "INSERT INTO talvo_ven.produto (sequencial_produto, codigo_produto, codigo_material, codigo_unidade_medida, codigo_produto_anp, indice_mistura) "
                 "VALUES (9002, 'GAS', 901, 'LT', 320102001, 27)",
                 "INSERT INTO talvo_fis.combustiveis_trib_monofasic (codigo_produto_anp, adrem_icms, inicio_vigencia, fim_vigencia) "
                 "VALUES (420102004, 1.0635, TO_DATE('01/02/2026 10:00', 'DD/MM/YYYY HH24:MI'), TO_DATE('30/06/2026 08:00', 'DD/MM/YYYY HH24:MI'))",
                 "INSERT INTO talvo_fis.combustiveis_trib_monofasic (codigo_produto_anp, adrem_icms, inicio_vigencia, fim_vigencia) "
                 "VALUES (420102004, 1.1200, TO_DATE('01/07/2026', 'DD/MM/YYYY'), NULL)",
                 "INSERT INTO talvo_fis.combustiveis_trib_monofasic (codigo_produto_anp, adrem_icms, inicio_vigencia, fim_vigencia) "
                 "VALUES (420102005, 9.9, NULL, NULL)",
                 "INSERT INTO talvo_fis.combustiveis_trib_monofasic (codigo_produto_anp, adrem_icms, inicio_vigencia, fim_vigencia) "
                 "VALUES (320102001, 1.47, TO_DATE('01/01/2026', 'DD/MM/YYYY'), TO_DATE('31/03/2026', 'DD/MM/YYYY'))",
                 "INSERT INTO talvo_mat.fornecedor (codigo_fornecedor, razao_social, forma_calculo_difal) VALUES (6, 'FORNECEDOR DUPLA', 'D')",
                 "INSERT INTO talvo_mat.fornecedor (codigo_fornecedor, razao_social, forma_calculo_difal) VALUES (7, 'OUTRO FORNECEDOR', 'X')",
                 // Parameters SP -> MS, category 1: nature only (P), nature+enq+class (T), another category,
                 // another origin, out of the period; they differ in the form they give.
                 "INSERT INTO talvo_fis.parametro_imp_ent_icms (id_parametro_imp_ent_icms, difal_forma_calculo, natureza_estabelecimento, "
                 "uf_origem, uf_destino, sequencial_categoria_entrada, data_inicial) VALUES (1, 'P', 3, 'SP', 'MS', 1, TO_DATE('01/01/2026', 'DD/MM/YYYY'))",
                 "INSERT INTO talvo_fis.parametro_imp_ent_icms (id_parametro_imp_ent_icms, difal_forma_calculo, natureza_estabelecimento, "
                 "enquadramento_estabelecimento, id_classificacao_fiscal, codigo_situacao_tributaria, uf_origem, uf_destino, sequencial_categoria_entrada, data_final) "
                 "VALUES (2, 'T', 3, 4, 70, '000', 'SP', 'MS', 1, TO_DATE('31/12/2026', 'DD/MM/YYYY'))",
                 "INSERT INTO talvo_fis.parametro_imp_ent_icms (id_parametro_imp_ent_icms, difal_forma_calculo, uf_origem, uf_destino, sequencial_categoria_entrada) "
                 "VALUES (3, 'K', 'SP', 'MS', 2)",
                 "INSERT INTO talvo_fis.parametro_imp_ent_icms (id_parametro_imp_ent_icms, difal_forma_calculo, uf_origem, uf_destino, sequencial_categoria_entrada) "
                 "VALUES (4, 'O', 'PR', 'MS', 1)",
                 "INSERT INTO talvo_fis.parametro_imp_ent_icms (id_parametro_imp_ent_icms, difal_forma_calculo, uf_origem, uf_destino, sequencial_categoria_entrada, "
                 "data_inicial, data_final) VALUES (5, 'V', 'SP', 'MS', 1, TO_DATE('01/01/2025', 'DD/MM/YYYY'), TO_DATE('31/12/2025', 'DD/MM/YYYY'))",
             })
            exec(QString::fromUtf8(sql));
    }

    // Replaces the configuration by a single row, so that a case does not see the settings of the
    // one before it. A null inicio is stored as SQL NULL; other text is quoted as it stands, so
    // the two blanks of one case reach the insert as blanks.
    void ligaImpostoAutomatico(int unificada, const char* inicio)
    {
        exec("DELETE FROM talvo.config_talvo");
        exec(QStringLiteral("INSERT INTO talvo.config_talvo (ativa_nota_entrada_unificada, inicio_imposto_entrada_auto) VALUES (%1, %2)")
                 .arg(unificada)
                 .arg(inicio ? QStringLiteral("'%1'").arg(QLatin1String(inicio)) : QStringLiteral("NULL")));
    }

    // The text has to follow this format exactly. Any other shape gives an invalid QDateTime
    // without an error, and the case would then test something else.
    static QDateTime dia(const char* texto)
    {
        return QDateTime::fromString(QLatin1String(texto), QStringLiteral("dd/MM/yyyy HH:mm"));
    }
};

// The first period of material 900 starts at 10:00 and ends at 08:00, yet 08:00 on its first day
// and 23:59 on its last are both expected to fall inside it: the calendar day counts and the hour
// does not.
TEST_F(RotinasImpostoEntradaTest, AdRemDoCombustivelPelaVigenciaEmDias)
{
    struct Caso {
        const char* data;
        int material;
        double adRem;
        double mistura;
    } casos[] = {
        {"01/02/2026 08:00", 900, 1.0635, 12}, // start day, earlier hour
        {"30/06/2026 23:59", 900, 1.0635, 12}, // end day, later hour
        {"31/01/2026 23:59", 900, 0, 0},       // before any validity
        {"15/09/2030 12:00", 900, 1.12, 12},   // open end
        {"01/04/2026 00:00", 901, 0, 0},       // ended the day before
        {"31/03/2026 18:00", 901, 1.47, 27},
        {"01/04/2026 00:00", 902, 0, 0},       // not a fuel
    };
    for (const auto& c : casos) {
        // Neither output may keep -1. When no validity matches, the routine is expected to write 0
        // to both, and an untouched variable would fail the comparison.
        double adRem = -1, mistura = -1;
        BuscaAdRemICMSCombustivel(dia(c.data), c.material, adRem, mistura);
        EXPECT_DOUBLE_EQ(adRem, c.adRem) << c.data << " " << c.material;
        // The blend of 12 for material 900 comes from its product in LT, the material's own unit.
        // The TB product of the same material would give 99.
        EXPECT_DOUBLE_EQ(mistura, c.mistura) << c.data << " " << c.material;
    }
}

// The cases show the order of the sources. With unified entry on and a start date set, a matching
// parameter row decides; next comes a classification whose exception flag is 1, then the supplier,
// and U when none of them exists. Material 903 has form D in its classification but flag 0, so the
// supplier's X is taken.
TEST_F(RotinasImpostoEntradaTest, FormaDoDifalPelaOrigemMaisEspecifica)
{
    struct Caso {
        const char* descricao;
        int unificada;
        // Null or blank turns the parameter rows off. The case expecting V is dated June 2025 with
        // a start in January 2026, so the start is not held against the date of the document.
        const char* inicio;
        const char* situacao;
        const char* origem;
        const char* data;
        // A 0 is a criterion not given, which also fits rows that do set it; a value such as
        // nature 8 excludes the rows that ask for 3. A row that leaves a criterion null accepts
        // any value, as K does for nature 8.
        double natureza, enquadramento, classificacao, categoria;
        int material;
        // Supplier 6 has form D and supplier 7 has X. A supplier without a form ends in an empty
        // text, while supplier 99, which is not found, ends in U.
        double fornecedor;
        const char* forma;
    } casos[] = {
        {"the fuller row wins", 1, "01/01/2026", "000", "SP", "10/05/2026 10:00", 3, 4, 70, 1, 900, 6, "T"},
        {"nothing given matches every set criterion", 1, "01/01/2026", "", "SP", "10/05/2026 10:00", 0, 0, 0, 1, 900, 6, "T"},
        {"another situation leaves the nature row", 1, "01/01/2026", "060", "SP", "10/05/2026 10:00", 3, 4, 70, 1, 900, 6, "P"},
        {"another nature leaves both: supplier", 1, "01/01/2026", "000", "SP", "10/05/2026 10:00", 8, 4, 70, 1, 900, 6, "D"},
        {"other category row", 1, "01/01/2026", "000", "SP", "10/05/2026 10:00", 8, 4, 70, 2, 900, 6, "K"},
        {"other origin row", 1, "01/01/2026", "000", "PR", "10/05/2026 10:00", 3, 4, 70, 1, 900, 6, "O"},
        {"after the fuller row's end: nature row", 1, "01/01/2026", "000", "SP", "10/01/2027 10:00", 3, 4, 70, 1, 900, 7, "P"},
        {"within the closed period only", 1, "01/01/2026", "000", "SP", "10/06/2025 10:00", 8, 4, 70, 1, 900, 7, "V"},
        {"unified entry off: classification exception", 0, "01/01/2026", "000", "SP", "10/05/2026 10:00", 3, 4, 70, 1, 902, 7, "D"},
        {"blank start: supplier", 1, "  ", "000", "SP", "10/05/2026 10:00", 3, 4, 70, 1, 903, 7, "X"},
        {"supplier without a form of its own", 0, nullptr, "000", "SP", "10/05/2026 10:00", 3, 4, 70, 1, 900, 5, ""},
        {"no source at all", 0, nullptr, "000", "SP", "10/05/2026 10:00", 3, 4, 70, 1, 900, 99, "U"},
    };
    for (const auto& c : casos) {
        ligaImpostoAutomatico(c.unificada, c.inicio);
        // The marker shows whether the routine wrote its output; the case that expects an empty
        // text would otherwise pass on an untouched string.
        QString forma = QStringLiteral("?");
        BuscaFormaCalculoDifalEntrada(QLatin1String(c.situacao), QLatin1String(c.origem), QStringLiteral("MS"), dia(c.data),
                                      0, c.classificacao, c.enquadramento, c.natureza, c.categoria, c.material,
                                      c.fornecedor, forma);
        EXPECT_EQ(forma, QLatin1String(c.forma)) << c.descricao;
    }
}

TEST_F(RotinasImpostoEntradaTest, DiferencialEBaseEValorNoServidor)
{
    // The order of the two rates does not matter, since the difference comes out positive either
    // way. A null rate counts as 0, so null and 17 give 17.
    EXPECT_DOUBLE_EQ(DiferencialAliquota(12.0, 18.0), 6);
    EXPECT_DOUBLE_EQ(DiferencialAliquota(18.0, 12.0), 6);
    EXPECT_DOUBLE_EQ(DiferencialAliquota(QVariant(), 17.0), 17);
    EXPECT_DOUBLE_EQ(DiferencialAliquota(4.0, QVariant()), 4);

    // Single base: the goods (or the released base) times the difference.
    EXPECT_DOUBLE_EQ(CalculaBaseDifAliquota("U", 1000, 6, 12, 18, 0, 500), 1000);
    // The flag 1 swaps the goods value of 1000 for the released base of 500; with 0 the released
    // amount is ignored.
    EXPECT_DOUBLE_EQ(CalculaBaseDifAliquota("U", 1000, 6, 12, 18, 1, 500), 500);
    // 1000 x 6 % = 60. In the single form the two rates passed last do not change the result.
    EXPECT_DOUBLE_EQ(CalculaValorDifAliquota("U", 1000, 1000, 6, 18, 12), 60);
    // Double base: 1000 less 12 % = 880, grossed up by 20 % = 1100; 1100 x 20 % - 120 = 100.
    EXPECT_DOUBLE_EQ(CalculaBaseDifAliquota("D", 1000, 8, 12, 20, 0, 0), 1100);
    EXPECT_DOUBLE_EQ(CalculaValorDifAliquota("D", 1000, 1100, 8, 20, 12), 100);
    // An internal rate of 100 has no gross-up.
    EXPECT_DOUBLE_EQ(CalculaBaseDifAliquota("D", 1000, 88, 12, 100, 0, 0), 0);
    // The gross-up would divide by 1 - 100 % = 0, so the base is expected as 0. The value has to
    // stop at 0 as well: the double-base formula would give 0 x 100 % - 120 = -120.
    EXPECT_DOUBLE_EQ(CalculaValorDifAliquota("D", 1000, 0, 88, 100, 12), 0);
}

} // namespace
} // namespace talvo::test
