// Tax routines of a stand-alone invoice item, each expected value worked out by
// hand from the rules of the relief, DIFAL, monophasic, situation and export checks.

#include "standalone_invoice/ImpostosItemNotaAvulsa.h"

#include <gtest/gtest.h>

#include <functional>

// Checks the tax routines of a stand-alone invoice item by feeding small literal tables to free
// functions and comparing the outcome with hand-worked figures. Most tests build an input row, let
// a lambda change what the case needs, call the routine, and compare the columns it wrote into
// that row or the structure it returned. Columns are often seeded with odd leftovers beforehand,
// so that cleared, recomputed and untouched values can be told apart. Refused input is expected as
// an ErroCalculoItem that leaves the checked columns as they were. The PrintTo overload stands
// outside the namespace so that GoogleTest finds it by argument-dependent lookup and shows a
// QString as quoted text in failure messages.
inline void PrintTo(const QString& text, std::ostream* os)
{
    *os << '"' << text.toStdString() << '"';
}

namespace talvo::standalone_invoice {
namespace {

// Absolute tolerance, far below a cent. It absorbs floating-point noise but still tells a rounded
// result from an unrounded one, such as 86.42 from 86.4192.
constexpr double eps = 1e-9;

// ---- Relief ----

TEST(Desoneracao, PlainCaseForValidSuframaOutsideOperationBAndForPublicBodies)
{
    // The first two cases sit on either side of this day: a registration valid until 10 March
    // still counts on the exit day, one valid until 9 March does not. The date comparison must
    // therefore stay inclusive.
    const QDate saida(2025, 3, 10);
    const struct {
        const char* nome;
        ClienteDesoneracao cliente;
        QString operacao;
        bool plana;
    } casos[] = {
        {"SUFRAMA valid on the exit day", {"123", QDate(2025, 3, 10), 0}, "V", true},
        {"SUFRAMA expired the day before", {"123", QDate(2025, 3, 9), 0}, "V", false},
        {"SUFRAMA on operation B", {"123", QDate(2026, 1, 1), 0}, "B", false},
        {"SUFRAMA blank", {"  ", QDate(2026, 1, 1), 0}, "V", false},
        {"public body", {"", QDate(), 1}, "B", true},
        {"ordinary client", {"", QDate(), 0}, "V", false},
    };
    // The public body passes with an empty SUFRAMA, a null date and operation B, so that flag has
    // to decide before the registration checks do. A SUFRAMA made of blanks counts as absent even
    // with a later date.
    for (const auto& c : casos)
        EXPECT_EQ(DesoneracaoPlana(c.cliente, saida, c.operacao), c.plana) << c.nome;
    // 7 percent of 1234.56 is 86.4192, so the routine has to round to two decimals to give 86.42.
    EXPECT_NEAR(ValorDesoneracaoPlana(7, 1234.56), 86.42, eps);
    EXPECT_NEAR(ValorDesoneracaoPlana(10, 1000), 100, eps);
}

// The formulas, traced with a value of 1000: reduction type with rate 10 and reduction 20 gives
// 1000 × 0.92 / 0.9 − 1000 = 22.2222…; type 2, or a taxed item with deferral, at rate 12 gives
// 1000 / 0.88 × 0.12 = 136.3636…; another type at rate 20 with an operation value of 500 gives 500
// / 0.8 × 0.2 = 125.
TEST(Desoneracao, ResolutionFormulasByTaxationTypeSetClearOrLeaveTheRelief)
{
    // Starts with the conditions for relief met, so a case that expects none has to switch off the
    // one it is about. The rate, taxation type, deferral and reduction are left to the cases.
    EntradaDesoneracao base;
    base.valorTotal = 1000;
    base.valorOperacao = 1000;
    base.exigeBeneficio = 1;
    base.possuiResolucao = 1;
    base.beneficioDaSituacao = true;
    base.codigoAjuste = "MS020001";
    // Non-empty leftovers separate two outcomes that would look alike on a fresh item: a relief
    // that is cleared becomes {0, "", ""}, while a routine that returns without acting leaves
    // these three values in place.
    const DesoneracaoItem anterior{50, "9", "ANTIGO"};
    const struct {
        const char* nome;
        std::function<void(EntradaDesoneracao&)> muda;
        DesoneracaoItem esperado;
    } casos[] = {
        {"taxed with reduction type, A 10 R 20",
         [](EntradaDesoneracao& e) { e.tipoTributacao = 1; e.tipoReducao = 1; e.aliquota = 10; e.reducao = 20; },
         {1000 * (1 - 0.1 * 0.8) / 0.9 - 1000, "9", "MS020001"}},
        {"taxed with reduction type but no reduction",
         [](EntradaDesoneracao& e) { e.tipoTributacao = 1; e.tipoReducao = 1; e.aliquota = 10; }, {0, "", ""}},
        {"type 2, A 12", [](EntradaDesoneracao& e) { e.tipoTributacao = 2; e.aliquota = 12; },
         {1000 / 0.88 * 0.12, "9", "MS020001"}},
        {"taxed with deferral", [](EntradaDesoneracao& e) { e.tipoTributacao = 1; e.diferimento = 1; e.aliquota = 12; },
         {1000 / 0.88 * 0.12, "9", "MS020001"}},
        {"taxed without deferral or reduction type",
         [](EntradaDesoneracao& e) { e.tipoTributacao = 1; e.aliquota = 12; }, {0, "", ""}},
        {"another type, operation value 500",
         [](EntradaDesoneracao& e) { e.tipoTributacao = 4; e.aliquota = 20; e.valorOperacao = 500; },
         {125, "9", "MS020001"}},
        {"situation not in the company's benefit list",
         [](EntradaDesoneracao& e) { e.tipoTributacao = 2; e.aliquota = 12; e.beneficioDaSituacao = false; },
         {0, "", ""}},
        {"company without the benefit",
         [](EntradaDesoneracao& e) { e.tipoTributacao = 2; e.aliquota = 12; e.exigeBeneficio = 0; }, {0, "", ""}},
        {"benefit but resolution flag 0: nothing at all",
         [](EntradaDesoneracao& e) { e.tipoTributacao = 2; e.aliquota = 12; e.possuiResolucao = 0; }, anterior},
        {"item without total: nothing",
         [](EntradaDesoneracao& e) { e.tipoTributacao = 2; e.aliquota = 12; e.valorTotal = 0; }, anterior},
    };
    // Input and item are rebuilt for every case, because the lambda changes the former and the
    // routine writes into the latter.
    for (const auto& c : casos) {
        EntradaDesoneracao e = base;
        c.muda(e);
        DesoneracaoItem item = anterior;
        CalculaDesoneracaoSefaz33(item, e);
        // The expected amounts are not rounded: 22.2222… would miss this tolerance if the routine
        // cut it to 22.22. This differs from ValorDesoneracaoPlana, which does round.
        EXPECT_NEAR(item.VALOR_DESONERACAO, c.esperado.VALOR_DESONERACAO, eps) << c.nome;
        // Reason and adjustment code move together with the amount. A zero relief must blank both,
        // otherwise the item would carry a reason for a relief it does not have.
        EXPECT_EQ(item.MOTIVO_DESONERACAO_ICMS, c.esperado.MOTIVO_DESONERACAO_ICMS) << c.nome;
        EXPECT_EQ(item.COD_AJUSTE_ICMS_DESONERADO, c.esperado.COD_AJUSTE_ICMS_DESONERADO) << c.nome;
    }
}

TEST(Desoneracao, ARateOf100OrMoreIsRefusedWhereAFormulaWouldDivideByIt)
{
    // One tuple for each of the three branches that divide by 1 − rate/100. A rate of 100 makes
    // that divisor zero and 120 makes it −0.2, which would turn the relief negative.
    for (const auto& [tipo, diferimento, tipoReducao, aliquota] :
         {std::tuple{2, 0, 0, 100.0}, std::tuple{1, 1, 0, 120.0}, std::tuple{1, 0, 1, 100.0}}) {
        EntradaDesoneracao e;
        e.valorTotal = e.valorOperacao = 1000;
        e.exigeBeneficio = e.possuiResolucao = 1;
        e.beneficioDaSituacao = true;
        e.tipoTributacao = tipo;
        e.diferimento = diferimento;
        e.tipoReducao = tipoReducao;
        e.aliquota = aliquota;
        // Needed by the third tuple: with a reduction type but a reduction of 0 the relief is
        // simply cleared, so the dividing formula, and with it the refusal, would not be reached.
        e.reducao = 20;
        DesoneracaoItem item{50, "9", "X"};
        try {
            CalculaDesoneracaoSefaz33(item, e);
            // ADD_FAILURE does not leave the test, so the remaining tuples and the checks on the
            // untouched item still run.
            ADD_FAILURE() << "type " << tipo << " accepted a rate of " << aliquota;
        } catch (const ErroCalculoItem& erro) {
            EXPECT_EQ(erro.mensagem, "A alíquota de desoneração deve ser menor que 100%. Por favor verifique!");
        }
        // The refusal has to come before the first write to the item, otherwise a caller that
        // catches the error would be left with a half-changed row.
        EXPECT_EQ(item.VALOR_DESONERACAO, 50);
        EXPECT_EQ(item.COD_AJUSTE_ICMS_DESONERADO, "X");
    }
}

// ---- DIFAL ----

ValoresDifal difal1000()
{
    // Shared starting row for the DIFAL cases. The amounts agree with each other: 120 is 12
    // percent of 1000, and the internal rate of 18 leaves a difference of 6 points.
    ValoresDifal v;
    v.BASE_CALCULO_ICMS = 1000;
    v.VALOR_TOTAL = 1000;
    v.ICMS = 12;
    v.VALOR_ICMS_NFE = 120;
    v.ALIQ_ICMS_INTERNA_UF_DESTINO = 18;
    v.PERCENTUAL_ICMS_INTER_PART = 100;
    v.PERCENTUAL_COMBATE_POBREZA = 2;
    // The outputs start at 9, a figure that no computed case produces. An expected 0 thus proves
    // clearing, and an expected base of 9 proves that the routine left the column alone.
    v.VALOR_ICMS_INTER_UF_DESTINO = 9;
    v.VALOR_ICMS_INTER_UF_REM = 9;
    v.VALOR_COMBATE_POBREZA = 9;
    v.BASE_CALCULO_ICMS_UF_DESTINO = 9;
    return v;
}

// Single base: 1000 × (18 − 12)% = 60, with a fund of 20. A reduction of 10 gives 900 × 18% − 120
// = 42 and a fund of 18. Double base: (1000 − 120) / (1 − 0.18 − 0.02) = 1100, then 1100 × 20% −
// 120 − 20 = 80. Here the fund stays at 2 percent of 1000, even when a reduction lowers the base
// to 990 and the destination amount to 58.
TEST(Difal, SingleAndDoubleBaseWithAndWithoutPovertyFund)
{
    // The two contributors differ in the last field alone, and that decides whether form "U"
    // computes anything. For the non-contributor the group's form does not matter in this way: "N"
    // still computes and is written back as "U".
    const DestinatarioDifal naoContribuinte{1, 9, 1};
    const DestinatarioDifal contribuinteFinal{0, 1, 1};
    const DestinatarioDifal contribuinte{0, 1, 0};
    const struct {
        const char* nome;
        std::function<void(ValoresDifal&)> muda;
        QString forma;
        DestinatarioDifal destinatario;
        double base, destino, origem, fcp, partilha;
        QString formaFinal, mensagem;
    } casos[] = {
        {"single base, non-contributor", [](ValoresDifal&) {}, "N", naoContribuinte, 1000, 60, 0, 20, 100, "U", ""},
        {"single base, share 0 stored", [](ValoresDifal& v) { v.PERCENTUAL_ICMS_INTER_PART = 0; }, "N",
         naoContribuinte, 1000, 60, 0, 20, 100, "U", ""},
        {"single base, share 60", [](ValoresDifal& v) { v.PERCENTUAL_ICMS_INTER_PART = 60; }, "N", naoContribuinte,
         1000, 36, 24, 20, 60, "U", ""},
        {"single base, destination reduction 10", [](ValoresDifal& v) { v.ALIQ_INT_REDUCAO_DEST_DIFAL = 10; }, "U",
         contribuinteFinal, 900, 42, 0, 18, 100, "U", ""},
        {"single base without poverty fund", [](ValoresDifal& v) { v.PERCENTUAL_COMBATE_POBREZA = -1; }, "U",
         contribuinteFinal, 1000, 60, 0, 0, 100, "U", ""},
        {"single base, internal rate equal to the interstate", [](ValoresDifal& v) { v.ALIQ_ICMS_INTERNA_UF_DESTINO = 12; },
         "U", contribuinteFinal, 1000, 0, 0, 20, 100, "N", ""},
        {"double base with poverty fund", [](ValoresDifal&) {}, "D", contribuinteFinal, 1100, 80, 0, 20, 100, "D", ""},
        {"double base without poverty fund", [](ValoresDifal& v) { v.PERCENTUAL_COMBATE_POBREZA = 0; }, "D",
         contribuinteFinal, 1073.17, 73.17, 0, 0, 100, "D", ""},
        {"double base, share 40", [](ValoresDifal& v) { v.PERCENTUAL_ICMS_INTER_PART = 40; }, "D", contribuinteFinal,
         1100, 32, 48, 20, 40, "D", ""},
        {"double base, destination reduction 10", [](ValoresDifal& v) { v.ALIQ_INT_REDUCAO_DEST_DIFAL = 10; }, "D",
         contribuinteFinal, 990, 58, 0, 20, 100, "D", ""},
        {"double base, rates summing over 100 fall back to the internal rate",
         [](ValoresDifal& v) { v.ALIQ_ICMS_INTERNA_UF_DESTINO = 90; v.PERCENTUAL_COMBATE_POBREZA = 20; }, "D",
         contribuinteFinal, 8800, 7600, 0, 200, 100, "D", ""},
        {"contributor not a final consumer", [](ValoresDifal&) {}, "U", contribuinte, 0, 0, 0, 0, 100, "N", ""},
        {"contributor final consumer, group does not compute", [](ValoresDifal&) {}, "N", contribuinteFinal, 0, 0, 0, 0,
         100, "N", QString::fromUtf8(kMensagemDifalGrupoNaoCalcula)},
        {"contributor final consumer, group form empty", [](ValoresDifal&) {}, "", contribuinteFinal, 0, 0, 0, 0, 100,
         "N", QString::fromUtf8(kMensagemDifalGrupoNaoCalcula)},
        {"internal rate 0", [](ValoresDifal& v) { v.ALIQ_ICMS_INTERNA_UF_DESTINO = 0; }, "U", naoContribuinte, 9, 0, 0, 0,
         100, "N", ""},
        {"ICMS rate 0", [](ValoresDifal& v) { v.ICMS = 0; }, "D", contribuinteFinal, 9, 0, 0, 0, 100, "N", ""},
    };
    // With rates of 90 and 20 the sum exceeds 100, so the divisor falls back to 1 − 0.9 and the
    // base becomes 880 / 0.1 = 8800. The amount then uses the internal rate alone: 8800 × 90% −
    // 120 − 200 = 7600.
    for (const auto& c : casos) {
        ValoresDifal v = difal1000();
        c.muda(v);
        // The routine reports in two ways: results go into the row, and the returned text is empty
        // unless the group's form keeps a contributor who is a final consumer from being computed.
        const QString mensagem = CalculaDifal(v, c.forma, c.destinatario);
        // A rate of 0, internal or ICMS, leaves the old base of 9 while the amounts go to 0. A
        // contributor who is not a final consumer, or whose group does not compute, gets a base of
        // 0 instead.
        EXPECT_NEAR(v.BASE_CALCULO_ICMS_UF_DESTINO, c.base, eps) << c.nome;
        // The share splits the difference between the two states without changing their sum: share
        // 60 turns 60 into 36 and 24, share 40 turns 80 into 32 and 48.
        EXPECT_NEAR(v.VALOR_ICMS_INTER_UF_DESTINO, c.destino, eps) << c.nome;
        EXPECT_NEAR(v.VALOR_ICMS_INTER_UF_REM, c.origem, eps) << c.nome;
        // A fund percentage of −1 behaves like 0 and must not produce a negative amount. The share
        // does not touch the fund, which stays at 20 under shares of 60 and 40.
        EXPECT_NEAR(v.VALOR_COMBATE_POBREZA, c.fcp, eps) << c.nome;
        // The share is an output too: a stored 0 is read as 100 and written back as 100.
        EXPECT_NEAR(v.PERCENTUAL_ICMS_INTER_PART, c.partilha, eps) << c.nome;
        // The form ends as "N" whenever no difference is due, even if a base was computed: with
        // equal rates of 12 the base is 1000 and the fund 20, yet the form is "N".
        EXPECT_EQ(v.FORMA_CALCULO_DIFAL, c.formaFinal) << c.nome;
        EXPECT_EQ(mensagem, c.mensagem) << c.nome;
    }
}

TEST(Difal, DoubleBaseWithAnInternalRateOf100IsRefusedAndChangesNothing)
{
    ValoresDifal v = difal1000();
    // Together with the fund of 2 this exceeds 100, but the fallback to the internal rate alone
    // does not help here: 1 − 1 is still zero, so the double base cannot be computed.
    v.ALIQ_ICMS_INTERNA_UF_DESTINO = 100;
    try {
        CalculaDifal(v, "D", {0, 1, 1});
        ADD_FAILURE() << "an internal rate of 100 was accepted";
    } catch (const ErroCalculoItem& e) {
        EXPECT_EQ(e.mensagem,
                  "A alíquota interna da UF de destino deve ser menor que 100% para o cálculo do DIFAL. Por favor verifique!");
    }
    EXPECT_EQ(v.VALOR_ICMS_INTER_UF_DESTINO, 9);
    EXPECT_EQ(v.BASE_CALCULO_ICMS_UF_DESTINO, 9);
    // The starting row never sets this column, so 0 is its initial value. Finding it unchanged
    // shows that the check comes before the interstate rate is filled in.
    EXPECT_EQ(v.ALIQUOTA_ICMS_INTER, 0);
}

TEST(Difal, PageOnlyForCfopsBeginningWith6Or7)
{
    // The first digit decides. The empty CFOP is included because a routine that reads that digit
    // must cope with a string that has none.
    for (const auto& [cfop, visivel] : {std::pair{"5102", false}, std::pair{"6108", true}, std::pair{"7101", true},
                                        std::pair{"", false}, std::pair{"1202", false}})
        EXPECT_EQ(PaginaDifalVisivel(cfop), visivel) << cfop;
}

// ---- Monophasic ----

TEST(Monofasico, SituationSuffixAndFlagDecide)
{
    // Both conditions are needed: the flag, and a three-character situation ending in 02, 15, 53
    // or 61. The leading digit is free, as "102" shows, whereas a bare "02" is refused even though
    // it matches the ending.
    const struct {
        const char* situacao;
        bool flag, esperado;
    } casos[] = {{"002", true, true}, {"015", true, true}, {"053", true, true}, {"061", true, true},
                 {"102", true, true}, {"02", true, false}, {"015", false, false}, {"060", true, false}};
    for (const auto& c : casos)
        EXPECT_EQ(CSTMonofasica(c.situacao, c.flag), c.esperado) << c.situacao << ' ' << c.flag;
}

// The computation takes the two-digit suffix, unlike CSTMonofasica and
// PreencheParametrosMonofasicos, which take the three-digit situation. In these cases the rates
// are amounts per unit of quantity, so a base is a quantity and not a sum of money.
TEST(Monofasico, EachSituationComputesItsBasesAndAmounts)
{
    const struct {
        const char* nome;
        QString sufixo;
        double q;
        bool liberada;
        std::function<void(ValoresMonofasicos&)> prepara;
        std::function<void(const ValoresMonofasicos&)> confere;
    } casos[] = {
        {"02", "02", 1000, false, [](ValoresMonofasicos& v) { v.ICMS = 1.2345; },
         [](const ValoresMonofasicos& v) {
             // With the base locked, the quantity is copied into it and the tax follows: 1000 ×
             // 1.2345 = 1234.50.
             EXPECT_NEAR(v.BASE_CALCULO_ICMS, 1000, eps);
             EXPECT_NEAR(v.VALOR_ICMS_NFE, 1234.50, eps);
         }},
        {"02 with the base released", "02", 1000, true,
         [](ValoresMonofasicos& v) { v.ICMS = 1.2345; v.BASE_CALCULO_ICMS = 800; },
         [](const ValoresMonofasicos& v) {
             // A released base belongs to the user: the 800 survives although the quantity is
             // 1000, and the tax follows it, 800 × 1.2345 = 987.60.
             EXPECT_NEAR(v.BASE_CALCULO_ICMS, 800, eps);
             EXPECT_NEAR(v.VALOR_ICMS_NFE, 987.60, eps);
         }},
        {"15 without destination share", "15", 1000, false,
         [](ValoresMonofasicos& v) { v.ICMS = 1.1; v.ADREMICMSRETEN = 1.2; v.PERCENTUAL_INDICE_MISTURA = 12; },
         [](const ValoresMonofasicos& v) {
             // The blend index of 12 splits the quantity: 880 stays with the item's own tax at
             // 1.1, giving 968, and 120 goes to the retained tax at 1.2, giving 144.
             EXPECT_NEAR(v.BASE_CALCULO_ICMS, 880, eps);
             EXPECT_NEAR(v.VALOR_ICMS_NFE, 968, eps);
             EXPECT_NEAR(v.QBCMONORETEN, 120, eps);
             EXPECT_NEAR(v.VICMSMONORETEN, 144, eps);
         }},
        {"15, ANP 420102004, share 50", "15", 1000, false,
         [](ValoresMonofasicos& v) {
             // The destination share applies to the retained amount for this ANP code: 144 × 50% =
             // 72.
             v.ICMS = 1.1; v.ADREMICMSRETEN = 1.2; v.PERCENTUAL_INDICE_MISTURA = 12;
             v.PERCENTUAL_DESTINO = 50; v.CODIGO_PRODUTO_ANP = "420102004";
         },
         [](const ValoresMonofasicos& v) { EXPECT_NEAR(v.VICMSMONORETEN, 72, eps); }},
        {"15, ANP 420105001, share 0.5 as a fraction", "15", 1000, false,
         [](ValoresMonofasicos& v) {
             // For this code 0.5 has the same effect as 50 had for the previous one. Reading it as
             // half a percent would give 0.72 instead of 72.
             v.ICMS = 1.1; v.ADREMICMSRETEN = 1.2; v.PERCENTUAL_INDICE_MISTURA = 12;
             v.PERCENTUAL_DESTINO = 0.5; v.CODIGO_PRODUTO_ANP = "420105001";
         },
         [](const ValoresMonofasicos& v) { EXPECT_NEAR(v.VICMSMONORETEN, 72, eps); }},
        {"15, another ANP code ignores the share", "15", 1000, false,
         [](ValoresMonofasicos& v) {
             // The share is filled in on purpose: for a code outside the two above it must have no
             // effect, so the full 144 remains.
             v.ICMS = 1.1; v.ADREMICMSRETEN = 1.2; v.PERCENTUAL_INDICE_MISTURA = 12;
             v.PERCENTUAL_DESTINO = 50; v.CODIGO_PRODUTO_ANP = "320102001";
         },
         [](const ValoresMonofasicos& v) { EXPECT_NEAR(v.VICMSMONORETEN, 144, eps); }},
        {"53 with deferral 40", "53", 1000, false,
         [](ValoresMonofasicos& v) { v.ICMS = 1.2345; v.ICMS_DIFERIDO = 40; },
         [](const ValoresMonofasicos& v) {
             EXPECT_NEAR(v.BASE_CALCULO_ICMS, 1000, eps);
             // The full tax is kept here before deferral. 40 percent of it, 493.80, is deferred,
             // and the remaining 740.70 becomes the note's ICMS, so the last two always add up to
             // this one.
             EXPECT_NEAR(v.VICMSMONOOP, 1234.50, eps);
             EXPECT_NEAR(v.VICMSMONODIF, 493.80, eps);
             EXPECT_NEAR(v.VALOR_ICMS_NFE, 740.70, eps);
         }},
        {"53 without deferral", "53", 1000, false, [](ValoresMonofasicos& v) { v.ICMS = 1.2345; v.VICMSMONODIF = 5; },
         [](const ValoresMonofasicos& v) {
             // The 5 left over from an earlier computation has to be cleared, otherwise the item
             // would show a deferral that its own ICMS does not reflect.
             EXPECT_NEAR(v.VICMSMONODIF, 0, eps);
             EXPECT_NEAR(v.VALOR_ICMS_NFE, 1234.50, eps);
         }},
        {"61", "61", 500, false,
         [](ValoresMonofasicos& v) { v.ADREMICMSRET = 1.5; v.BASE_CALCULO_ICMS = 10; v.VALOR_ICMS_NFE = 3; },
         [](const ValoresMonofasicos& v) {
             // Under 61 the tax was retained earlier, so the ordinary base and ICMS are emptied
             // even if they held values. The quantity goes to the retained base instead: 500 × 1.5
             // = 750.
             EXPECT_NEAR(v.BASE_CALCULO_ICMS, 0, eps);
             EXPECT_NEAR(v.VALOR_ICMS_NFE, 0, eps);
             EXPECT_NEAR(v.QBCMONORET, 500, eps);
             EXPECT_NEAR(v.VICMSMONORET, 750, eps);
         }},
    };
    for (const auto& c : casos) {
        // The expectations sit inside the lambdas and do not print the case name; this trace adds
        // it to their failure messages.
        SCOPED_TRACE(c.nome);
        ValoresMonofasicos v;
        c.prepara(v);
        // Runs after prepara, because the routine reads its rates, shares and any released base
        // from the same row that it writes.
        CalculaICMSMonofasico(v, c.sufixo, c.q, c.liberada);
        c.confere(v);
    }
}

TEST(Monofasico, ABlendIndexOf100IsRefusedAndChangesNothing)
{
    ValoresMonofasicos v;
    v.ICMS = 1.1;
    // At 100 the whole quantity would be blend and nothing would be left for the item's own base,
    // so situation 15 refuses it.
    v.PERCENTUAL_INDICE_MISTURA = 100;
    v.BASE_CALCULO_ICMS = 7;
    try {
        CalculaICMSMonofasico(v, "15", 1000, false);
        ADD_FAILURE() << "a blend index of 100 was accepted";
    } catch (const ErroCalculoItem& e) {
        EXPECT_EQ(e.mensagem, "O índice de mistura do produto não pode ser 100% para o ICMS monofásico com retenção. "
                              "Por favor verifique!");
    }
    // The 7 would have become 0 or another computed base if the check came after the first
    // assignment.
    EXPECT_EQ(v.BASE_CALCULO_ICMS, 7);
}

TEST(Monofasico, LoadedParametersFillTheRowBySituation)
{
    // The loaded values differ from the leftovers in the row below, so each expectation shows
    // which source a column was taken from.
    ParametrosMonofasicos p;
    p.adRem = 10;
    p.reducaoAdRem = 2.5;
    p.adRemRetidoAnteriormente = 1.5;
    p.icmsDiferido = 40;
    p.aliquotaDestino = 50;
    p.indiceMistura = 12;
    p.motivoReducaoAdRem = 1;
    p.codigoProdutoAnp = "420102004";
    // Simulates an item that already went through another situation. Its retained pair is
    // consistent, 80 × 1.5 = 120, which matters for 061, where that pair must survive.
    ValoresMonofasicos sujo;
    sujo.ICMS = 3;
    sujo.QBCMONORET = 80;
    sujo.VICMSMONORET = 120;
    sujo.QBCMONORETEN = 5;
    sujo.MOTREDADREM = 2;

    ValoresMonofasicos v = sujo;
    PreencheParametrosMonofasicos(v, "015", true, p);
    // For 015 the reduction is taken off the rate: 10 × (1 − 2.5%) = 9.75. The retention rate on
    // the next line keeps the full 10.
    EXPECT_NEAR(v.ICMS, 9.75, eps);
    EXPECT_NEAR(v.ADREMICMSRETEN, 10, eps);
    EXPECT_NEAR(v.REDUCAO_BASE_ICMS, 2.5, eps);
    EXPECT_EQ(v.MOTREDADREM, 1);
    EXPECT_NEAR(v.PERCENTUAL_INDICE_MISTURA, 12, eps);
    EXPECT_NEAR(v.PERCENTUAL_DESTINO, 50, eps);
    EXPECT_EQ(v.CODIGO_PRODUTO_ANP, "420102004");
    EXPECT_EQ(v.QBCMONORET, 0);
    // This call prepares the row for CalculaICMSMonofasico, so the base belonging to the situation
    // is left alone while the one belonging to 061 is cleared.
    EXPECT_EQ(v.QBCMONORETEN, 5) << "kept for the computation";

    v = sujo;
    PreencheParametrosMonofasicos(v, "053", true, p);
    // Under 053 the loaded reduction of 2.5 is not applied to the rate, and the reason becomes 9
    // instead of the loaded 1 or the old 2.
    EXPECT_NEAR(v.ICMS, 10, eps);
    EXPECT_NEAR(v.ICMS_DIFERIDO, 40, eps);
    EXPECT_EQ(v.QBCMONORET, 0);
    EXPECT_EQ(v.MOTREDADREM, 9);

    v = sujo;
    PreencheParametrosMonofasicos(v, "061", true, p);
    // The opposite of 015: the ordinary rate is cleared, the previously retained rate is loaded,
    // the retained base and amount stay, and the 015 base is dropped.
    EXPECT_EQ(v.ICMS, 0);
    EXPECT_NEAR(v.ADREMICMSRET, 1.5, eps);
    EXPECT_EQ(v.QBCMONORET, 80) << "the retained base is kept";
    EXPECT_EQ(v.VICMSMONORET, 120);
    EXPECT_EQ(v.QBCMONORETEN, 0);

    v = sujo;
    PreencheParametrosMonofasicos(v, "000", false, p);
    // The reset runs before the situation is looked at, so an ordinary item also loses its
    // monophasic leftovers, but its own ICMS rate of 3 must not be overwritten by the loaded 10.
    EXPECT_EQ(v.ICMS, 3) << "not monophasic: only the reset";
    EXPECT_EQ(v.QBCMONORET, 0);
    EXPECT_EQ(v.MOTREDADREM, 9);
}

// The flag outranks the suffix: "15" without the flag opens the ordinary fields and keeps the
// retention rate closed. With the flag but the unlisted suffix "40", nothing is marked as altered,
// although the reduction, deferral and relief fields are open.
TEST(Monofasico, EditsEnabledBySuffix)
{
    const struct {
        bool monofasica;
        QString sufixo;
        // Three-valued on purpose: nullopt means that the function takes no decision about the
        // ICMS rate field, which a caller must not confuse with false. Among these cases false
        // appears for 61 alone.
        std::optional<bool> aliquota;
        bool reducao, diferimento, desoneracao, reten, ret, alterado;
    } casos[] = {
        {true, "02", std::nullopt, false, false, false, false, false, true},
        {true, "15", std::nullopt, false, false, false, true, false, true},
        {true, "53", std::nullopt, false, true, false, false, false, true},
        {true, "61", false, false, false, false, false, true, true},
        {true, "40", std::nullopt, true, true, true, false, false, false},
        {false, "15", true, true, true, true, false, false, true},
    };
    for (const auto& c : casos) {
        const HabilitacaoMonofasica h = HabilitaCamposMonofasicos(c.monofasica, c.sufixo);
        EXPECT_EQ(h.aliquotaIcms, c.aliquota) << c.sufixo.toStdString();
        EXPECT_EQ(h.reducao, c.reducao) << c.sufixo.toStdString();
        EXPECT_EQ(h.diferimento, c.diferimento) << c.sufixo.toStdString();
        EXPECT_EQ(h.desoneracao, c.desoneracao) << c.sufixo.toStdString();
        EXPECT_EQ(h.adRemRetencao, c.reten) << c.sufixo.toStdString();
        EXPECT_EQ(h.adRemRetidoAnteriormente, c.ret) << c.sufixo.toStdString();
        EXPECT_EQ(h.alterado, c.alterado) << c.sufixo.toStdString();
    }
    // The captions follow the situation as well: for 015 the rate is an amount per unit, so it is
    // not labelled as a percentage.
    EXPECT_EQ(LegendasSituacaoIcms("015").aliquota, "Valor ad rem");
    EXPECT_EQ(LegendasSituacaoIcms("015").base, "Base ICMS Monofásico");
    EXPECT_EQ(LegendasSituacaoIcms("000").valor, "Valor Imposto");
}

// ---- Situation rules ----

TEST(Situacao, IcmsIpiAndPisCofinsRules)
{
    // The nine type values are positional. As the cases use them: taxation, reduction type,
    // substitution, a value that stays 1 throughout, IPI at rate zero, PIS type, PIS at rate zero,
    // COFINS type and COFINS at rate zero.
    const struct {
        const char* nome;
        TiposSituacao t;
        QString situacao, metodo;
        int complementar;
        double transferencia, icms;
        std::function<void(const RegrasSituacao&)> confere;
    } casos[] = {
        {"taxed without reduction type", {1, 0, 0, 1, 0, 1, 0, 1, 0}, "000", "METODO_A", 0, 0, 12,
         [](const RegrasSituacao& r) {
             // Closing the reduction field is not enough: the stored percentage must be cleared as
             // well, or a value the user can no longer see would still reduce the base.
             EXPECT_FALSE(r.reducaoIcms);
             EXPECT_TRUE(r.zeraReducao);
             EXPECT_TRUE(r.aliquotaIcms);
             EXPECT_FALSE(r.zeraIcms);
         }},
        {"taxed with reduction type", {1, 1, 0, 1, 0, 1, 0, 1, 0}, "020", "METODO_A", 0, 0, 12,
         [](const RegrasSituacao& r) {
             EXPECT_TRUE(r.reducaoIcms);
             EXPECT_FALSE(r.zeraReducao);
         }},
        {"not taxed, transfer note keeps the rate", {2, 0, 0, 1, 0, 1, 0, 1, 0}, "040", "METODO_A", 0, 1, 5,
         [](const RegrasSituacao& r) {
             // The field is closed, but the stored rate of 5 survives because the note is a
             // transfer and the rate is above zero. The next two cases remove one of these
             // conditions at a time, and the rate is then cleared.
             EXPECT_FALSE(r.aliquotaIcms);
             EXPECT_FALSE(r.zeraIcms);
             EXPECT_TRUE(r.zeraBaseManual);
         }},
        {"not taxed, ordinary note clears the rate", {2, 0, 0, 1, 0, 1, 0, 1, 0}, "040", "METODO_A", 0, 0, 5,
         [](const RegrasSituacao& r) { EXPECT_TRUE(r.zeraIcms); }},
        {"not taxed, transfer note without ICMS clears it", {2, 0, 0, 1, 0, 1, 0, 1, 0}, "040", "METODO_A", 0, 1, 0,
         [](const RegrasSituacao& r) { EXPECT_TRUE(r.zeraIcms); }},
        {"090 on a transfer note is typed by hand", {2, 0, 0, 1, 0, 1, 0, 1, 0}, "090", "METODO_A", 0, 1, 0,
         [](const RegrasSituacao& r) { EXPECT_TRUE(r.transferencia090); }},
        {"substitution, taxed without reduction type", {1, 0, 1, 1, 0, 1, 0, 1, 0}, "010", "METODO_A", 0, 0, 12,
         [](const RegrasSituacao& r) {
             // The one reduction type governs both sides: without it the substitution reduction is
             // cleared too, while the other ST columns are kept because substitution applies.
             EXPECT_TRUE(r.substituicao);
             EXPECT_TRUE(r.zeraReducaoSt);
             EXPECT_FALSE(r.zeraSt);
         }},
        {"no substitution clears the ST columns", {1, 0, 0, 1, 0, 1, 0, 1, 0}, "000", "METODO_A", 0, 0, 12,
         [](const RegrasSituacao& r) { EXPECT_TRUE(r.zeraSt); }},
        {"IPI at rate zero", {1, 0, 0, 1, 1, 1, 0, 1, 0}, "000", "METODO_A", 0, 0, 12,
         [](const RegrasSituacao& r) {
             EXPECT_FALSE(r.ipi);
             EXPECT_TRUE(r.zeraIpi);
         }},
        {"method A, PIS type 4 takes the COFINS along", {1, 0, 0, 1, 0, 4, 0, 1, 0}, "000", "METODO_A", 0, 0, 12,
         [](const RegrasSituacao& r) {
             // The COFINS type is 1 here, so on its own it would be taxed. PIS type 4 overrules it
             // and clears the COFINS rate and base as well.
             EXPECT_TRUE(r.zeraPis);
             EXPECT_TRUE(r.zeraBasePis);
             EXPECT_FALSE(r.aliquotaCofins);
             EXPECT_TRUE(r.zeraCofins);
             EXPECT_TRUE(r.zeraBaseCofins);
         }},
        {"method A, PIS taxed and COFINS type 2", {1, 0, 0, 1, 0, 1, 0, 2, 0}, "000", "METODO_A", 0, 0, 12,
         [](const RegrasSituacao& r) {
             // In this direction there is no carry-over: COFINS type 2 clears its own amounts and
             // leaves PIS taxed. Its base is also kept, unlike under PIS type 4.
             EXPECT_TRUE(r.aliquotaPis);
             EXPECT_TRUE(r.liberaBasePis);
             EXPECT_TRUE(r.zeraCofins);
             EXPECT_FALSE(r.zeraBaseCofins);
         }},
        {"method B on a normal note", {1, 0, 0, 1, 0, 1, 0, 1, 0}, "000", "METODO_B", 0, 0, 12,
         [](const RegrasSituacao& r) {
             // Under method B situation and rate come from a rule and not from the user, so they
             // are closed while both bases stay open.
             EXPECT_FALSE(r.situacaoPisCofinsEditavel);
             EXPECT_FALSE(r.aliquotaPis);
             EXPECT_TRUE(r.liberaBasePis);
             EXPECT_TRUE(r.liberaBaseCofins);
         }},
        {"method B, PIS at rate zero", {1, 0, 0, 1, 0, 1, 1, 1, 1}, "000", "METODO_B", 0, 0, 12,
         [](const RegrasSituacao& r) {
             // A PIS at rate zero closes both bases, even though the type is still the taxed one.
             EXPECT_FALSE(r.liberaBasePis);
             EXPECT_FALSE(r.liberaBaseCofins);
         }},
        {"method B on a complement note", {1, 0, 0, 1, 0, 1, 1, 1, 0}, "000", "METODO_B", 1, 0, 12,
         [](const RegrasSituacao& r) {
             // A complement note lifts the lock on the situation. The rates then follow their own
             // flags: PIS is at rate zero and stays closed, COFINS is not and opens, yet the
             // second COFINS base remains closed.
             EXPECT_TRUE(r.situacaoPisCofinsEditavel);
             EXPECT_FALSE(r.aliquotaPis);
             EXPECT_TRUE(r.aliquotaCofins);
             EXPECT_FALSE(r.liberaBasePis);
             EXPECT_FALSE(r.liberaBaseCofins2);
         }},
        // The PIS base box follows the rate-zero flag alone; the other three need a taxed PIS.
        {"method B on a complement note, PIS not taxed", {1, 0, 0, 1, 0, 2, 0, 1, 0}, "000", "METODO_B", 1, 0, 12,
         [](const RegrasSituacao& r) {
             EXPECT_TRUE(r.liberaBasePis);
             EXPECT_FALSE(r.liberaBasePis2);
             EXPECT_FALSE(r.liberaBaseCofins);
             EXPECT_FALSE(r.liberaBaseCofins2);
         }},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        c.confere(AvaliaSituacao(c.t, c.situacao, c.metodo, c.complementar, c.transferencia, c.icms));
    }
}

// ---- PIS/COFINS method B ----

TEST(PisCofinsMetodoB, FirstRuleThatAppliesWins)
{
    // Each candidate has its own situation code, so the code in the result identifies the winner.
    // The two leading zeros are the rule number and the consumer mark, which the choice itself has
    // to fill in: the same client candidate comes back as rule 1.
    const RegraPisCofins cliente{0, 0, "01", 1.65, 7.6, "", ""};
    const RegraPisCofins cfopFisica{0, 0, "02", 2, 9, "", ""};
    const RegraPisCofins cfop{0, 0, "03", 3, 10, "", ""};
    const RegraPisCofins classificacao{0, 0, "04", 4, 11, "", ""};
    const RegraPisCofins classificacaoFisica{0, 0, "05", 5, 12, "", ""};
    const struct {
        const char* nome;
        // The candidates are listed as client, CFOP for consumers, CFOP, classification,
        // classification for consumers, then the final consumer mark. This order is not the order
        // of precedence.
        CandidatosPisCofins c;
        int regra, consumidor;
        QString situacao;
    } casos[] = {
        {"client exception even for a final consumer", {cliente, cfopFisica, cfop, classificacao, classificacaoFisica, true},
         1, 0, "01"},
        {"final consumer by CFOP", {std::nullopt, cfopFisica, cfop, classificacao, classificacaoFisica, true}, 2, 1, "02"},
        {"ordinary client by CFOP", {std::nullopt, cfopFisica, cfop, classificacao, classificacaoFisica, false}, 3, 0, "03"},
        {"final consumer falls to the classification's consumer columns",
         {std::nullopt, std::nullopt, cfop, classificacao, classificacaoFisica, true}, 4, 1, "05"},
        {"ordinary client falls to the classification",
         {std::nullopt, cfopFisica, std::nullopt, classificacao, classificacaoFisica, false}, 4, 0, "04"},
    };
    for (const auto& c : casos) {
        const auto r = EscolheRegraPisCofins(c.c);
        // Fatal on purpose: the lines below dereference the optional, which is undefined behaviour
        // when it is empty.
        ASSERT_TRUE(r) << c.nome;
        // A final consumer without a consumer rule by CFOP skips the ordinary CFOP rule, although
        // one is present, and ends at rule 4 with "05". The two client kinds never borrow each
        // other's CFOP rule.
        EXPECT_EQ(r->regra, c.regra) << c.nome;
        EXPECT_EQ(r->consumidor, c.consumidor) << c.nome;
        EXPECT_EQ(r->situacao, c.situacao) << c.nome;
    }
    // With no candidate at all the answer is an empty optional and not a rule with an empty
    // situation; the latter is what MensagemRegraSemSituacao deals with.
    EXPECT_FALSE(EscolheRegraPisCofins({}));
}

TEST(PisCofinsMetodoB, MessageOfARuleWithoutSituation)
{
    const struct {
        int regra, consumidor;
        QString texto;
        bool informacao;
    } casos[] = {
        {1, 0,
         "O Código da situação tributária para PIS/COFINS deve ser preenchido no cadastro classificação fiscal: 15na Aba "
         "\"Clientes\" para o cliente: 42",
         true},
        {2, 1,
         "O Código da situação tributária para PIS/COFINS deve ser preenchido no cadastro classificação fiscal: 15na Aba "
         "(PIS/COFINS - Consumidor Final/Pessoa Física) para variação por cfop: 5102",
         true},
        {3, 0,
         "O Código da situação tributária para PIS/COFINS deve ser preenchido no cadastro de classificação fiscal: 15 para "
         "variação por cfop: 5102",
         false},
        {4, 1,
         "O Código da situação tributária para (PIS/COFINS - Consumidor Final/Pessoa Física) deve ser preenchido no cadastro "
         "de classificação fiscal: 15",
         false},
        {4, 0, "O Código da situação tributária para PIS/COFINS deve ser preenchido no cadastro de classificação fiscal: 15",
         false},
    };
    for (const auto& c : casos) {
        RegraPisCofins r;
        r.regra = c.regra;
        r.consumidor = c.consumidor;
        // The rule number selects which of the three values appear: the classification 15 is in
        // every text, the client 42 in that of rule 1, and the CFOP 5102 in those of rules 2 and
        // 3. The texts are compared character by character, spacing included.
        const MensagemPisCofins m = MensagemRegraSemSituacao(r, "15", "42", "5102");
        EXPECT_EQ(m.texto, c.texto);
        // Rules 1 and 2 are marked as information, rules 3 and 4 are not, so this depends on the
        // rule and not on the consumer mark, which is 1 for both rule 2 and a rule 4 case.
        EXPECT_EQ(m.informacao, c.informacao) << c.regra;
    }
}

// ---- Product choice ----

TEST(GrupoIcms, RegimeOfTheClientChoosesTheGroupItemColumns)
{
    // The three column sets hold different situations and rates, so mixing columns from two sets
    // would show.
    LinhaGrupoIcms l;
    l.cst = "000";
    l.cstSimplesNacional = "101";
    l.cstConsumidorFinal = "020";
    l.aliquota = 12;
    l.aliquotaSimplesNacional = 4;
    l.aliquotaConsumidorFinal = 17;
    l.reducao = 0;
    l.reducaoSimplesNacional = 10;
    l.icmsDiferido = 33;
    l.icmsDiferidoSimplesNacional = 20;
    // A stored 0 counts as a value: the final consumer gets a deferral of 0 and not the general
    // 33. The general column is used when the consumer columns are empty, as in the next row.
    l.icmsDiferidoConsumidorFinal = 0;
    LinhaGrupoIcms semConsumidor = l;
    semConsumidor.cstConsumidorFinal.clear();
    semConsumidor.aliquotaConsumidorFinal.reset();
    semConsumidor.reducaoConsumidorFinal.reset();
    semConsumidor.icmsDiferidoConsumidorFinal.reset();
    const struct {
        const char* nome;
        LinhaGrupoIcms linha;
        int excecao, simples, consumidor;
        ColunasGrupoIcms esperado;
    } casos[] = {
        {"simplified regime with the exception", l, 1, 1, 0, {"101", 4, 10, 20}},
        {"simplified regime and final consumer with the exception", l, 1, 1, 1, {"101", 4, 10, 20}},
        {"simplified regime without the exception", l, 0, 1, 0, {"000", 12, 0, 33}},
        {"simplified final consumer without the exception", l, 0, 1, 1, {"020", 17, 0, 0}},
        {"final consumer", l, 0, 0, 1, {"020", 17, 0, 0}},
        {"final consumer, group without consumer columns", semConsumidor, 0, 0, 1, {"000", 12, 0, 33}},
        {"ordinary client", l, 1, 0, 0, {"000", 12, 0, 33}},
    };
    // Copied, not referenced, because the exception flag is written into the case's own row before
    // the call.
    for (auto c : casos) {
        c.linha.excecaoSimplesNacional = c.excecao;
        // Precedence as the cases show it: the simplified regime wins if the group has the
        // exception, even over the final consumer; next come the consumer columns, if filled; then
        // the general ones. The exception has no effect on a client outside the simplified regime.
        const ColunasGrupoIcms r = ColunasGrupoIcmsCliente(c.linha, c.simples, c.consumidor);
        EXPECT_EQ(r.situacao, c.esperado.situacao) << c.nome;
        EXPECT_EQ(r.aliquota, c.esperado.aliquota) << c.nome;
        EXPECT_EQ(r.reducao, c.esperado.reducao) << c.nome;
        EXPECT_EQ(r.icmsDiferido, c.esperado.icmsDiferido) << c.nome;
    }
}

// The checks stop at the first gap, so the user sees one message at a time. With all four empty,
// the first code is the one reported.
TEST(GrupoIcms, PresumedCreditNeedsItsFourCodesInOrder)
{
    const QString inicio =
        "ATENÇÃO: Grupo de ICMS possui alíquota de Crédito Presumido informada para o estado de MT";
    const QString fim = "Por favor, corrija a parametrização ou contacte o Suporte!";
    EXPECT_EQ(MensagemCreditoPresumido("MT", "", "", "", ""),
              inicio + ", porém não foi informado o Código Ajuste Doc. Fiscal da Apuração e EFD" + fim);
    // A code made of blanks counts as missing.
    EXPECT_EQ(MensagemCreditoPresumido("MT", "MT1", " ", "", ""),
              inicio + ", porém não foi informado o Código Ajuste Apuração ICMS da Apuração e EFD " + fim);
    EXPECT_EQ(MensagemCreditoPresumido("MT", "MT1", "MT2", "", "OBS"),
              inicio + ", porém não foi informado o Histórico da Apuração e EFD" + fim);
    EXPECT_EQ(MensagemCreditoPresumido("MT", "MT1", "MT2", "7", ""),
              inicio + ", porém não foi informado a Observação da Apuração e EFD" + fim);
    // An empty text means that the setup is complete and nothing is to be shown.
    EXPECT_EQ(MensagemCreditoPresumido("MT", "MT1", "MT2", "7", "OBS"), "");
}

// For 015 the rate is 2.5 less 10 percent, 2.25, the 10 being adRemReten, and the retention column
// takes the unreduced 2.5. Situations 002 and 053 take 2.5 directly, 061 has no ordinary rate, and
// 000 keeps its earlier rate of 7 and reduction of 5.
TEST(GrupoIcms, MonophasicDefaultsOfANewProductItem)
{
    MonofasicoGrupoIcms g;
    g.aliquotaMonofasica = 2.5;
    g.adRemReten = 10;
    g.adRemRet = 1.5;
    g.aliquotaBeneficio = 3;
    g.indiceMistura = 12;
    g.aliquotaDestino = 50;
    g.motivoReducao = 1;
    g.codigoProdutoAnp = "420102004";
    const struct {
        const char* situacao;
        double icms, reducao, adRemReten, indice;
    } casos[] = {
        {"015", 2.25, 3, 2.5, 12}, {"002", 2.5, 3, 10, 0}, {"053", 2.5, 3, 10, 0}, {"061", 0, 3, 10, 0}, {"000", 7, 5, 10, 0},
    };
    for (const auto& c : casos) {
        ValoresMonofasicos v;
        v.ICMS = 7;
        v.REDUCAO_BASE_ICMS = 5;
        v.QBCMONORET = 9;
        DefaultsMonofasicosProduto(v, c.situacao, g);
        EXPECT_NEAR(v.ICMS, c.icms, eps) << c.situacao;
        EXPECT_NEAR(v.REDUCAO_BASE_ICMS, c.reducao, eps) << c.situacao;
        EXPECT_NEAR(v.ADREMICMSRETEN, c.adRemReten, eps) << c.situacao;
        // The blend index is filled for 015 and left at 0 elsewhere, which matches
        // CalculaICMSMonofasico using it to split the quantity for suffix 15.
        EXPECT_NEAR(v.PERCENTUAL_INDICE_MISTURA, c.indice, eps) << c.situacao;
        // These last columns do not depend on the situation: even the ordinary 000 gets the
        // retained rate and the group's reason, and loses the old retained base.
        EXPECT_NEAR(v.ADREMICMSRET, 1.5, eps) << c.situacao;
        EXPECT_EQ(v.MOTREDADREM, 1) << c.situacao;
        EXPECT_EQ(v.QBCMONORET, 0) << c.situacao;
    }
}

// ---- Value routines ----

TEST(ValoresItem, OperationValueAndTaxableQuantity)
{
    // The fields are: note found, complement note, the code that is "3" for a point of sale, and
    // the coupon number. The arguments after the unit are quantity 2, weight 10, price 3, total 25
    // and the discount, so KG gives 10 × 3 = 30 and UN gives 2 × 3 = 6. A point-of-sale note uses
    // the total of 25 unless it has a coupon or a discount.
    const NotaValorOperacao comum{true, 0, "", ""};
    const struct {
        const char* nome;
        NotaValorOperacao nota;
        QString unidade;
        double descontoValor, esperado;
    } casos[] = {
        {"ordinary note in KG: weight × price", comum, "KG", 0, 30},
        {"lower-case kg too", comum, "kg", 0, 30},
        {"ordinary note in UN: quantity × price", comum, "UN", 0, 6},
        {"note not found", {false, 0, "", ""}, "KG", 0, 0},
        {"complement note: total", {true, 1, "", ""}, "KG", 0, 25},
        {"point of sale without coupon: total", {true, 0, "3", ""}, "KG", 0, 25},
        {"point of sale with coupon: gross", {true, 0, "3", "77"}, "KG", 0, 30},
        {"point of sale with a discount: gross", {true, 0, "3", ""}, "KG", 5, 30},
    };
    for (const auto& c : casos)
        EXPECT_NEAR(ValorOperacaoItem(c.nota, c.unidade, 2, 10, 3, 25, c.descontoValor), c.esperado, eps) << c.nome;

    // From KG the factor depends on the target: 2500 becomes 2.5 TON or 2500000 G, whatever the
    // case of the source unit. Other pairs are not converted: LT to M3 passes 40 through, while MC
    // to KG yields 0.
    const struct {
        QString unidade, tributavel;
        double quantidade, esperado;
    } unidades[] = {
        {"KG", "TON", 2500, 2.5}, {"kg", "G", 2500, 2500000}, {"KG", "KG", 2500, 2500}, {"kg", "KG", 2500, 2500},
        {"KG", "TON", 0, 0},      {"MC", "KG", 40, 0},        {"LT", "M3", 40, 40},
    };
    for (const auto& u : unidades)
        EXPECT_NEAR(QuantidadeUnidadeTributavel(u.unidade, u.tributavel, u.quantidade), u.esperado, eps)
            << u.unidade.toStdString() << "->" << u.tributavel.toStdString();
}

// ---- Export ----

TEST(Exportacao, PageArrangementByConfigurationAndCategory)
{
    // The page needs a configuration other than 1 and the category "EXP". With both flags at 0 it
    // still appears, for drawback, but without references; the indirect flag then adds the entry
    // note and the lot flag the exit note, independently of each other.
    const struct {
        const char* nome;
        double utiliza;
        QString sub;
        double indireta, lote;
        bool pagina, referencias, entrada, saida;
    } casos[] = {
        {"configuration 1 hides it", 1, "EXP", 1, 1, false, false, false, false},
        {"not an export category", 0, "VEN", 1, 1, false, false, false, false},
        {"export, both flags 0: drawback only", 0, "EXP", 0, 0, true, false, false, false},
        {"indirect export", 0, "EXP", 1, 0, true, true, true, false},
        {"lot", 0, "EXP", 0, 1, true, true, false, true},
        {"both", 0, "EXP", 1, 1, true, true, true, true},
    };
    for (const auto& c : casos) {
        const ConfiguracaoExportacao r = ConfiguraAbaExportacao(c.utiliza, c.sub, c.indireta, c.lote);
        EXPECT_EQ(r.pagina, c.pagina) << c.nome;
        EXPECT_EQ(r.referencias, c.referencias) << c.nome;
        EXPECT_EQ(r.notaEntrada, c.entrada) << c.nome;
        EXPECT_EQ(r.notaSaida, c.saida) << c.nome;
    }
}

// Three steps are covered: which quantity of the item counts, whether the references add up to it,
// and whether a single reference may be entered at all.
TEST(Exportacao, ReferencesMustAddUpToTheItemQuantity)
{
    // Unit "KG" selects the weight of 1000.5, anything else the quantity of 40. The match is
    // case-sensitive, unlike in ValorOperacaoItem, where "kg" counts as KG.
    EXPECT_EQ(QuantidadeExportavel("KG", 40, 1000.5), 1000.5);
    EXPECT_EQ(QuantidadeExportavel("kg", 40, 1000.5), 40);
    EXPECT_EQ(MensagemQuantidadeExportada(1000.5, 1000.5), "");
    // A gap of 0.0004 is accepted, so sums of several references do not fail over tiny remainders.
    // The 0.25 further down is reported.
    EXPECT_EQ(MensagemQuantidadeExportada(99.9996, 100), "");
    EXPECT_EQ(MensagemQuantidadeExportada(0, 0), "");
    // The wording changes between smaller and larger with the direction of the gap. Having no
    // reference at all counts as smaller and is refused as soon as the item has a quantity.
    EXPECT_EQ(MensagemQuantidadeExportada(0, 40),
              "Atenção! Na aba exportação, a quantidade informada que será exportada está menor que a quantidade do item "
              "da Nota! Quantidade exportada:0, Quantidade do item:40.  Por Favor verifique!");
    // Quantities are written with a decimal comma and without trailing zeros: 1000,75 and 1000,5.
    EXPECT_EQ(MensagemQuantidadeExportada(1000.75, 1000.5),
              "Atenção! Na aba exportação, a quantidade informada que será exportada está maior que a quantidade do item "
              "da Nota! Quantidade exportada:1000,75, Quantidade do item:1000,5.  Por Favor verifique!");

    EXPECT_EQ(RecusaReferenciaExportacao(" ", 10, false, 0),
              "Atenção! É obrigatório informar o Número Registro de Exportação (R.E.)! Por favor verifique!");
    EXPECT_EQ(RecusaReferenciaExportacao("RE1", 0, false, 0),
              "Atenção! A quantidade exportada deve ser maior que zero! Por favor verifique!");
    // The available quantity is checked when the third argument marks a lot; 10 against 9.5 is
    // then too much.
    EXPECT_EQ(RecusaReferenciaExportacao("RE1", 10, true, 9.5),
              "Atenção! A quantidade exportada não poderá ser maior que a quantidade disponível no lote! Por favor "
              "verifique!");
    // Using up the lot exactly is allowed, so the comparison must be strictly greater. On the next
    // line the available 0 is ignored because there is no lot.
    EXPECT_EQ(RecusaReferenciaExportacao("RE1", 10, true, 10), "");
    EXPECT_EQ(RecusaReferenciaExportacao("RE1", 10, false, 0), "");
}

} // namespace
} // namespace talvo::standalone_invoice
