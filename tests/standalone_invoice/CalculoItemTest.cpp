// Item values and note totals of a stand-alone invoice, each expected value worked
// out by hand from the computation's rules.

#include "standalone_invoice/CalculoItemNotaAvulsa.h"

#include <gtest/gtest.h>

#include <functional>

namespace talvo::standalone_invoice {
namespace {

// Absorbs binary floating-point error only. It is far smaller than a cent, so an amount left
// unrounded, such as 8.766 where 8.77 is expected, still fails.
constexpr double eps = 1e-9;

TEST(CalculoItem, TruncarRoundsHalfUpAtTheThirdDecimal)
{
    // 1.005 has no exact binary form and is stored slightly below the half, so a plain multiply by
    // 100 and round would give 1.00; the function must still return 1.01. 0.125 is an exact half.
    // 12.3449 shows that rounding happens once: going through 12.345 first would end at 12.35.
    // 99.999 carries into the integer part.
    const struct {
        double valor, esperado;
    } casos[] = {{2.345, 2.35}, {2.344, 2.34}, {1.005, 1.01}, {0.125, 0.13}, {99.999, 100.00}, {12.3449, 12.34}, {7, 7}};
    for (const auto& c : casos)
        EXPECT_NEAR(Truncar(c.valor), c.esperado, eps) << c.valor;
}

TEST(CalculoItem, RedondaValoresTiesToEvenAndBankDecimals)
{
    // A half goes to the even neighbour: 12.345 stays at 12.34 because 4 is even, 12.355 moves up
    // to 12.36 because 5 is odd. Truncar would raise both, so swapping the two functions moves
    // amounts by a cent. 69.993 is no tie and rounds to the nearest.
    EXPECT_NEAR(RedondaValores(12.345, 2), 12.34, eps);
    EXPECT_NEAR(RedondaValores(12.355, 2), 12.36, eps);
    EXPECT_NEAR(RedondaValores(69.993, 2), 69.99, eps);
    // Zero decimals come out for 5860 with 1 and 1. Changing either the country or the second
    // argument brings back two decimals, so both conditions have to hold together.
    EXPECT_EQ(CasasArredondaNoBanco(5860, 1, 1), 0);
    EXPECT_EQ(CasasArredondaNoBanco(5860, 2, 1), 2);
    EXPECT_EQ(CasasArredondaNoBanco(1058, 1, 1), 2);
}

// One row of the Valor_Total table. The loop at the end of the test builds default objects, lets
// prepara change them, runs the calculation and hands the results to confere, so a row states just
// what differs from the defaults.
struct CasoTotal {
    const char* nome;
    // All three objects are writable because the inputs are spread over them: the item's own
    // values, the note's context and, in the state, which discount field the user left last.
    std::function<void(ValoresItem&, ContextoItem&, EstadoCalculoItem&)> prepara;
    // Also receives what Valor_Total returned, since the follow-up computations it asks for are
    // not stored in the item or the state.
    std::function<void(const ValoresItem&, const EstadoCalculoItem&, const SeguimentoCalculo&)> confere;
};

// Builds a whole item, with the other fields at their defaults. The rows assign it over the item
// they receive, so it must come first in prepara: a field set before it would be lost.
ValoresItem itemUN(double quantidade, double unitario)
{
    ValoresItem i;
    i.CODIGO_UNIDADE_MEDIDA = QStringLiteral("UN");
    i.QUANTIDADE = quantidade;
    i.VALOR_UNITARIO = unitario;
    return i;
}

TEST(CalculoItem, ValorTotalTableOfCases)
{
    const CasoTotal casos[] = {
        {"quantity times price, ICMS rounded by the bank, PIS and COFINS as computed",
         [](ValoresItem& i, ContextoItem& c, EstadoCalculoItem&) {
             i = itemUN(10, 12.5);
             i.ICMS = 12;
             i.ALIQUOTA_PERCENTUAL_PIS = 1.65;
             i.ALIQUOTA_PERCENTUAL_COFINS = 7.6;
             c.totalProdutosNota = 125;
         },
         [](const ValoresItem& i, const EstadoCalculoItem& e, const SeguimentoCalculo&) {
             EXPECT_NEAR(i.VALOR_TOTAL, 125, eps);
             EXPECT_NEAR(i.BASE_CALCULO_IPI, 125, eps);
             EXPECT_NEAR(i.BASE_CALCULO_ICMS, 125, eps);
             EXPECT_NEAR(i.VALOR_ICMS_NFE, 15, eps);
             EXPECT_NEAR(i.BASE_CALCULO_PIS, 125, eps);
             // 125 x 1.65% is kept at four decimals. The bank's two decimals apply to the ICMS,
             // not to PIS and COFINS; rounding here would give 2.06.
             EXPECT_NEAR(i.VALOR_PIS_NFE, 2.0625, eps);
             EXPECT_NEAR(i.VALOR_COFINS_NFE, 9.5, eps);
             EXPECT_NEAR(e.v_base_cheia, 125, eps);
         }},
        {"unit kg in lower case: weight times price cut at cents",
         [](ValoresItem& i, ContextoItem&, EstadoCalculoItem&) {
             i = itemUN(3, 1);
             i.CODIGO_UNIDADE_MEDIDA = QStringLiteral("kg");
             // 1.005 x 1 gives 1.005, which becomes 1.01. The quantity of 3 is there to be
             // ignored: multiplying by it would give 3.
             i.PESO = 1.005;
         },
         [](const ValoresItem& i, const EstadoCalculoItem&, const SeguimentoCalculo&) {
             EXPECT_NEAR(i.VALOR_TOTAL, 1.01, eps);
             EXPECT_NEAR(i.BASE_CALCULO_ICMS, 1.01, eps);
             EXPECT_EQ(i.VALOR_ICMS_NFE, 0);
         }},
        {"AGRI company: quantity times price whatever the unit",
         [](ValoresItem& i, ContextoItem& c, EstadoCalculoItem&) {
             i = itemUN(2, 3);
             i.CODIGO_UNIDADE_MEDIDA = QStringLiteral("KG");
             // A total by weight would be 7 x 3 = 21. The expected 6 is 2 x 3, so the company's
             // line of business is decisive even when the unit is KG.
             i.PESO = 7;
             c.ramoAtividade = QStringLiteral("AGRI");
         },
         [](const ValoresItem& i, const EstadoCalculoItem&, const SeguimentoCalculo&) {
             EXPECT_NEAR(i.VALOR_TOTAL, 6, eps);
         }},
        {"percentage discount, share of the note's expenses, IPI over gross plus expenses less discount",
         [](ValoresItem& i, ContextoItem& c, EstadoCalculoItem& e) {
             i = itemUN(4, 25);
             i.DESCONTO_PERCENTUAL = 10;
             i.DESCONTO_VALOR = 3; // replaced: the percentage was left last
             i.IPI = 10;
             i.ICMS = 12;
             c.totalProdutosNota = 400;
             c.despesasNota = 39;
             // Selects which of the two discount fields is the source; the other is derived from
             // it. With PERC, 10% of the gross 100 gives 10 and overwrites the 3.
             e.campoDesconto = QStringLiteral("PERC");
         },
         [](const ValoresItem& i, const EstadoCalculoItem& e, const SeguimentoCalculo&) {
             EXPECT_NEAR(i.DESCONTO_VALOR, 10, eps);
             EXPECT_NEAR(i.DESCONTO_PERCENTUAL, 10, eps);
             // The note's 400 less this item's discount of 10. The expenses are shared over this
             // net total, so it has to be updated before the share is taken.
             EXPECT_NEAR(e.valorTotalProdutosNota, 390, eps);
             // 39 x 90 / 390: the item's net value over the note's net product total. Using the
             // gross figures would give 39 x 100 / 400 = 9.75.
             EXPECT_NEAR(i.DESPESAS_ACESSORIAS, 9, eps);
             // 10% of 100 + 9 - 10 = 99. The expenses share therefore has to be known before the
             // IPI is computed.
             EXPECT_NEAR(i.IPI_VALOR, 9.9, eps);
             EXPECT_NEAR(i.BASE_CALCULO_IPI, 99, eps);
             EXPECT_NEAR(i.VALOR_TOTAL, 90, eps);
             // Net value 90 plus the expenses share 9. The IPI of 9.9 stays out because
             // somaIpiBaseIcms is not set in this row.
             EXPECT_NEAR(i.BASE_CALCULO_ICMS, 99, eps);
             EXPECT_NEAR(i.VALOR_ICMS_NFE, 11.88, eps);
             // The PIS base is the net value alone; unlike the ICMS base it takes no share of the
             // expenses.
             EXPECT_NEAR(i.BASE_CALCULO_PIS, 90, eps);
         }},
        {"discount amount on a note with a referenced coupon: the total stays gross",
         [](ValoresItem& i, ContextoItem& c, EstadoCalculoItem& e) {
             i = itemUN(2, 25);
             i.DESCONTO_VALOR = 5;
             // A filled coupon number is what keeps VALOR_TOTAL at the gross 2 x 25 = 50. The
             // discount is still worked out, 5 / 50 = 10%, and still leaves the PIS base at 45.
             c.notaPdv = QStringLiteral("123");
             e.campoDesconto = QStringLiteral("VALOR");
         },
         [](const ValoresItem& i, const EstadoCalculoItem&, const SeguimentoCalculo&) {
             EXPECT_NEAR(i.DESCONTO_PERCENTUAL, 10, eps);
             EXPECT_NEAR(i.DESCONTO_VALOR, 5, eps);
             EXPECT_NEAR(i.VALOR_TOTAL, 50, eps);
             EXPECT_NEAR(i.BASE_CALCULO_PIS, 45, eps);
         }},
        {"IPI rate 0 keeps the typed amount, which enters the ICMS base; reduction ties to even",
         [](ValoresItem& i, ContextoItem& c, EstadoCalculoItem&) {
             i = itemUN(1, 90);
             i.IPI_VALOR = 10;
             i.REDUCAO_BASE_ICMS = 12.345;
             i.ICMS = 10;
             // Adds the IPI to the ICMS base: 90 + 10 = 100 before the reduction. The reduction of
             // 12.345 is then a tie and goes to 12.34; rounding halves up would take off 12.35 and
             // leave 87.65.
             c.somaIpiBaseIcms = 1;
         },
         [](const ValoresItem& i, const EstadoCalculoItem& e, const SeguimentoCalculo&) {
             EXPECT_NEAR(i.IPI_VALOR, 10, eps);
             EXPECT_NEAR(e.v_base_cheia, 100, eps);
             EXPECT_NEAR(i.BASE_CALCULO_ICMS, 87.66, eps); // 100 - 12.34
             EXPECT_NEAR(i.VALOR_ICMS_NFE, 8.77, eps);     // 8.766 by the bank
         }},
        {"IPI rate replaces a typed amount; reduced base with the IPI part",
         [](ValoresItem& i, ContextoItem& c, EstadoCalculoItem&) {
             i = itemUN(1, 200);
             i.IPI = 5;
             i.IPI_VALOR = 99;
             i.REDUCAO_BASE_ICMS = 33.33;
             i.ICMS = 7;
             // The rate gives 200 x 5% = 10, so the full base is 210 and the reduction 210 x
             // 33.33% = 69.993, rounded to 69.99. Reducing the 200 alone would take off 66.66, so
             // the IPI must be added first.
             c.somaIpiBaseIcms = 1;
         },
         [](const ValoresItem& i, const EstadoCalculoItem&, const SeguimentoCalculo&) {
             EXPECT_NEAR(i.IPI_VALOR, 10, eps);
             EXPECT_NEAR(i.BASE_CALCULO_ICMS, 140.01, eps); // 210 - 69.99
             EXPECT_NEAR(i.VALOR_ICMS_NFE, 9.80, eps);
         }},
        {"released ICMS base is kept; the amount is rounded half away from zero",
         [](ValoresItem& i, ContextoItem&, EstadoCalculoItem&) {
             i = itemUN(1, 50);
             // Marks the base as entered by the user: the 10.1 is not recomputed from the total of
             // 50. The PIS base ignores the mark and still follows the total.
             i.BASE_ICMS_MANUAL = 1;
             i.BASE_CALCULO_ICMS = 10.1;
             i.ICMS = 5;
         },
         [](const ValoresItem& i, const EstadoCalculoItem&, const SeguimentoCalculo&) {
             EXPECT_NEAR(i.BASE_CALCULO_ICMS, 10.1, eps);
             // 10.1 x 5% = 0.505, a tie that goes up to 0.51. Ties to even would give 0.50, so the
             // released base takes a different rounding from a computed one.
             EXPECT_NEAR(i.VALOR_ICMS_NFE, 0.51, eps);
             EXPECT_NEAR(i.BASE_CALCULO_PIS, 50, eps);
         }},
        {"country 5860 in the national currency: whole units",
         [](ValoresItem& i, ContextoItem& c, EstadoCalculoItem&) {
             i = itemUN(3, 33.35);
             i.ICMS = 12;
             // The decimals come from the same function the first tests check, here 0. The total
             // of 3 x 33.35 = 100.05 then gives a base of 100 and an ICMS of 12.
             c.casasBanco = CasasArredondaNoBanco(5860, 1, 1);
         },
         [](const ValoresItem& i, const EstadoCalculoItem&, const SeguimentoCalculo&) {
             EXPECT_NEAR(i.BASE_CALCULO_ICMS, 100, eps);
             EXPECT_NEAR(i.VALOR_ICMS_NFE, 12, eps);
         }},
        {"deferred ICMS lowers the rounded amount without rounding again",
         [](ValoresItem& i, ContextoItem&, EstadoCalculoItem&) {
             i = itemUN(1, 100.1);
             i.ICMS = 12;
             i.ICMS_DIFERIDO = 50;
         },
         [](const ValoresItem& i, const EstadoCalculoItem&, const SeguimentoCalculo&) {
             // 100.1 x 12% = 12.012 is rounded to 12.01 first and halved afterwards. The third
             // decimal is expected to survive; a second rounding would lose it.
             EXPECT_NEAR(i.VALOR_ICMS_NFE, 6.005, eps); // 12.01 x 0.5
         }},
        {"monophasic situation: no bank rounding, monophasic computation follows",
         [](ValoresItem& i, ContextoItem& c, EstadoCalculoItem&) {
             i = itemUN(10, 10);
             i.CODIGO_SITUACAO_TRIBUTARIA = QStringLiteral("061");
             i.SEQUENCIAL_PRODUTO = QStringLiteral("7");
             i.ICMS = 1.2345;
             c.painelMonofasicoVisivel = true;
         },
         [](const ValoresItem& i, const EstadoCalculoItem& e, const SeguimentoCalculo& s) {
             EXPECT_TRUE(e.V_CSTTributacaoMonofasica);
             // 100 x 1.2345% keeps its four decimals; the bank's rounding would have cut it to
             // 1.23.
             EXPECT_NEAR(i.VALOR_ICMS_NFE, 1.2345, eps);
             EXPECT_TRUE(s.calculaMonofasico);
         }},
        {"company deducts ICMS from the PIS and COFINS bases",
         [](ValoresItem& i, ContextoItem& c, EstadoCalculoItem&) {
             i = itemUN(1, 100);
             i.ICMS = 12;
             i.ALIQUOTA_PERCENTUAL_PIS = 1.65;
             i.ALIQUOTA_PERCENTUAL_COFINS = 7.6;
             // PIS and COFINS have separate flags, so both are set to have the ICMS of 12 taken
             // from each base: 100 - 12 = 88.
             c.deducoes.empresaIcmsPis = 1;
             c.deducoes.empresaIcmsCofins = 1;
         },
         [](const ValoresItem& i, const EstadoCalculoItem&, const SeguimentoCalculo&) {
             EXPECT_NEAR(i.BASE_CALCULO_PIS, 88, eps);
             EXPECT_NEAR(i.VALOR_PIS_NFE, 1.452, eps);
             EXPECT_NEAR(i.BASE_CALCULO_COFINS, 88, eps);
             EXPECT_NEAR(i.VALOR_COFINS_NFE, 6.688, eps);
         }},
        {"ICMS group exception: its flags replace the company's (FCP from PIS only)",
         [](ValoresItem& i, ContextoItem& c, EstadoCalculoItem&) {
             i = itemUN(1, 100);
             i.ICMS = 12;
             i.VALOR_COMBATE_POBREZA = 2;
             i.ALIQUOTA_PERCENTUAL_PIS = 1;
             c.deducoes.empresaIcmsPis = 1;
             c.deducoes.empresaIcmsCofins = 1;
             // Turns the company's flags off altogether instead of adding to them. Both company
             // flags are set, yet the PIS base loses only the 2 of grupoFecpPis and the COFINS
             // base stays at 100; added together, the PIS base would be 86.
             c.deducoes.grupoPossuiExcecao = 1;
             c.deducoes.grupoFecpPis = 1;
         },
         [](const ValoresItem& i, const EstadoCalculoItem&, const SeguimentoCalculo&) {
             EXPECT_NEAR(i.BASE_CALCULO_PIS, 98, eps);
             EXPECT_NEAR(i.VALOR_PIS_NFE, 0.98, eps);
             EXPECT_NEAR(i.BASE_CALCULO_COFINS, 100, eps);
         }},
        {"deduction flag with nothing to deduct leaves the bases",
         [](ValoresItem& i, ContextoItem& c, EstadoCalculoItem&) {
             i = itemUN(1, 100);
             // Neither ICMS nor poverty-fund amount is filled in, so the flags subtract zero and
             // the bases must equal the total.
             c.deducoes.empresaIcmsPis = 1;
             c.deducoes.empresaFecpCofins = 1;
         },
         [](const ValoresItem& i, const EstadoCalculoItem&, const SeguimentoCalculo&) {
             EXPECT_NEAR(i.BASE_CALCULO_PIS, 100, eps);
             EXPECT_NEAR(i.BASE_CALCULO_COFINS, 100, eps);
         }},
        {"complement note without value keeps its stored ICMS base and amount",
         [](ValoresItem& i, ContextoItem& c, EstadoCalculoItem&) {
             i = itemUN(0, 0);
             i.ICMS = 12;
             i.BASE_CALCULO_ICMS = 40;
             i.VALOR_ICMS_NFE = 4.8;
             i.BASE_CALCULO_PIS = 30;
             // With quantity and price 0 the usual path would set the bases to 0. On a complement
             // note without value the stored figures must survive, the PIS base included.
             c.notaComplementar = 1;
         },
         [](const ValoresItem& i, const EstadoCalculoItem&, const SeguimentoCalculo&) {
             EXPECT_NEAR(i.BASE_CALCULO_ICMS, 40, eps);
             EXPECT_NEAR(i.VALOR_ICMS_NFE, 4.8, eps);
             EXPECT_NEAR(i.BASE_CALCULO_PIS, 30, eps);
         }},
        {"changed quantity refreshes the destination base for a final consumer",
         [](ValoresItem& i, ContextoItem& c, EstadoCalculoItem&) {
             i = itemUN(1, 100);
             i.ICMS = 12;
             // A stale value: the recalculation has to replace it with 110. The next row starts
             // from the same 1 and leaves valoresAlterados unset, so there it must remain.
             i.BASE_CALCULO_ICMS_UF_DESTINO = 1;
             i.ALIQ_ICMS_INTERNA_UF_DESTINO = 18;
             i.PERCENTUAL_COMBATE_POBREZA = 2;
             c.valoresAlterados = true;
             c.indicador = 1;
             c.consumidorFinal = 1;
         },
         [](const ValoresItem& i, const EstadoCalculoItem&, const SeguimentoCalculo&) {
             // The divisor is 1 - (18 + 2) / 100: the poverty-fund percentage is added to the
             // destination's internal rate before dividing.
             EXPECT_NEAR(i.BASE_CALCULO_ICMS_UF_DESTINO, 110, eps); // (100 - 12) / 0.8
         }},
        {"unchanged values keep the destination base",
         [](ValoresItem& i, ContextoItem& c, EstadoCalculoItem&) {
             i = itemUN(1, 100);
             i.BASE_CALCULO_ICMS_UF_DESTINO = 1;
             i.ALIQ_ICMS_INTERNA_UF_DESTINO = 18;
             c.indicador = 1;
             c.consumidorFinal = 1;
         },
         [](const ValoresItem& i, const EstadoCalculoItem&, const SeguimentoCalculo&) {
             EXPECT_NEAR(i.BASE_CALCULO_ICMS_UF_DESTINO, 1, eps);
         }},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.nome);
        // Created anew on each pass: the calculation writes to the item and the state, so sharing
        // them would let one row's discount or flags leak into the next.
        ValoresItem item;
        ContextoItem ctx;
        EstadoCalculoItem estado;
        caso.prepara(item, ctx, estado);
        const auto seguimento = Valor_Total(item, ctx, estado);
        caso.confere(item, estado, seguimento);
    }
}

TEST(CalculoItem, DivisionsByZeroAskTheUserToCorrectTheItem)
{
    // The gross total is 0 x 10 = 0, so turning the amount of 5 into a percentage would divide by
    // zero. The calculation must throw before storing an infinite percentage.
    ValoresItem item = itemUN(0, 10);
    item.DESCONTO_VALOR = 5;
    ContextoItem ctx;
    EstadoCalculoItem estado;
    estado.campoDesconto = QStringLiteral("VALOR");
    try {
        Valor_Total(item, ctx, estado);
        // FAIL leaves the test function, so the blocks below do not run once this one has failed.
        FAIL() << "a discount over a zero total was accepted";
    } catch (const ErroCalculoItem& e) {
        EXPECT_EQ(e.mensagem, "Não é possível aplicar um desconto a um item sem valor. Informe a quantidade e o "
                              "valor unitário ou retire o desconto.");
    }

    item = itemUN(1, 100);
    item.BASE_CALCULO_ICMS_UF_DESTINO = 1;
    // 98 + 2 makes the divisor 1 - 100 / 100 = 0. The three context flags set below are what
    // brings the calculation to this division, as in the destination-base row of the table.
    item.ALIQ_ICMS_INTERNA_UF_DESTINO = 98;
    item.PERCENTUAL_COMBATE_POBREZA = 2;
    ctx.valoresAlterados = true;
    ctx.indicador = 1;
    ctx.consumidorFinal = 1;
    // The state is reused from the first block, where the discount amount was the chosen field.
    // Emptying it keeps that choice out of this calculation.
    estado.campoDesconto.clear();
    try {
        Valor_Total(item, ctx, estado);
        FAIL() << "rates adding up to 100% were accepted";
    } catch (const ErroCalculoItem& e) {
        EXPECT_EQ(e.mensagem, "A soma do percentual de combate à pobreza com a alíquota interna da UF de destino "
                              "não pode ser 100%. Por favor verifique!");
    }

    // A zero product total on the note with a zero item shares no expenses.
    item = itemUN(0, 0);
    // Drops the flags of the previous block, so the destination base is not refreshed here. Unlike
    // the two cases above, this zero divisor is no user error: an exception would fail the test.
    ctx = ContextoItem();
    ctx.despesasNota = 50;
    Valor_Total(item, ctx, estado);
    EXPECT_EQ(item.DESPESAS_ACESSORIAS, 0);
}

// Runs the calculation backwards, from an entered total to the unit price. Each block has its own
// item, context and state, so their order does not matter.
TEST(CalculoItem, ValorUnitarioFromTheEnteredTotal)
{
    {
        SCOPED_TRACE("amount discount and expenses share go back into the unit price");
        ValoresItem item = itemUN(4, 0);
        item.VALOR_TOTAL = 90;
        item.DESCONTO_VALOR = 10;
        item.IPI = 10;
        item.ICMS = 12;
        item.BASE_CALCULO_ICMS = 7;
        ContextoItem ctx;
        ctx.despesasNota = 39;
        EstadoCalculoItem estado;
        estado.campoDesconto = QStringLiteral("VALOR");
        // Here the note's product total is given through the state, whereas the Valor_Total rows
        // give it through the context. It is the divisor of the expenses share: 39 x 90 / 390 = 9.
        estado.valorTotalProdutosNota = 390;
        Valor_Unitario(item, ctx, estado);
        // 10 / 90: in this direction the percentage is taken over the entered net total, not over
        // the gross 100, so it is 11.11% and not 10%.
        EXPECT_NEAR(item.DESCONTO_PERCENTUAL, 100.0 / 9, eps);
        EXPECT_NEAR(item.DESPESAS_ACESSORIAS, 9, eps);
        EXPECT_NEAR(item.VALOR_UNITARIO, 22.75, eps); // (10 + 90 - 9) / 4
        // 10% of 91, which is 4 x 22.75.
        EXPECT_NEAR(item.IPI_VALOR, 9.1, eps);
        EXPECT_NEAR(item.BASE_CALCULO_ICMS, 7, eps); // no ICMS in this mode
    }
    {
        SCOPED_TRACE("kg: by the weight, cut at cents; empty product total becomes the item's");
        ValoresItem item;
        item.CODIGO_UNIDADE_MEDIDA = QStringLiteral("KG");
        item.VALOR_TOTAL = 100;
        // 100 / 3 is cut to 33.33, so price times weight gives back 99.99 and not the entered 100.
        // No quantity is set, which shows that the weight is the divisor.
        item.PESO = 3;
        ContextoItem ctx;
        EstadoCalculoItem estado;
        Valor_Unitario(item, ctx, estado);
        EXPECT_NEAR(item.VALOR_UNITARIO, 33.33, eps);
        EXPECT_NEAR(estado.valorTotalProdutosNota, 100, eps);
    }
    {
        SCOPED_TRACE("zero divisor keeps the price; AGRI divides by the quantity");
        ValoresItem item = itemUN(0, 8);
        item.VALOR_TOTAL = 100;
        ContextoItem ctx;
        ctx.ramoAtividade = QStringLiteral("AGRI");
        EstadoCalculoItem estado;
        Valor_Unitario(item, ctx, estado);
        EXPECT_NEAR(item.VALOR_UNITARIO, 8, eps);
        // The same item goes on with a quantity of 4: 100 / 4 = 25. Its unit is now KG but no
        // weight was set, so dividing by the weight could not produce this price.
        item.QUANTIDADE = 4;
        item.CODIGO_UNIDADE_MEDIDA = QStringLiteral("KG");
        Valor_Unitario(item, ctx, estado);
        EXPECT_NEAR(item.VALOR_UNITARIO, 25, eps);
    }
    {
        SCOPED_TRACE("ICMS transfer note changes nothing but the monophasic flag");
        ValoresItem item = itemUN(2, 8);
        item.VALOR_TOTAL = 100;
        item.CODIGO_SITUACAO_TRIBUTARIA = QStringLiteral("002");
        ContextoItem ctx;
        // Stops the price calculation: 100 / 2 would give 50, yet the 8 stays. The monophasic flag
        // must therefore be set from the tax situation before the method leaves.
        ctx.nfeTransferenciaIcms = 1;
        EstadoCalculoItem estado;
        Valor_Unitario(item, ctx, estado);
        EXPECT_NEAR(item.VALOR_UNITARIO, 8, eps);
        EXPECT_TRUE(estado.V_CSTTributacaoMonofasica);
    }
    {
        SCOPED_TRACE("electronic service note: ISS on the total; destination base refreshed and DIFAL asked");
        ValoresItem item = itemUN(1, 0);
        item.TIPO = QStringLiteral("S");
        item.VALOR_TOTAL = 1000;
        item.ISS = 5;
        item.BASE_CALCULO_ICMS_UF_DESTINO = 3;
        item.ALIQ_ICMS_INTERNA_UF_DESTINO = 18;
        item.VALOR_ICMS_INTER_UF_DESTINO = 1;
        ContextoItem ctx;
        ctx.notaServicoEletronica = 1;
        ctx.valoresAlterados = true;
        EstadoCalculoItem estado;
        // Stands for the full base left by an earlier calculation. The destination base is taken
        // from here, 950, and not from the entered total of 1000.
        estado.v_base_cheia = 950;
        const auto s = Valor_Unitario(item, ctx, estado);
        EXPECT_NEAR(item.BASE_CALCULO_ISS, 1000, eps);
        EXPECT_NEAR(item.VALOR_ISS, 50, eps);
        // The rate of 18 is not divided out in this direction; 950 / 0.82 would give about
        // 1158.54. Valor_Total does divide by it.
        EXPECT_NEAR(item.BASE_CALCULO_ICMS_UF_DESTINO, 950, eps);
        EXPECT_TRUE(s.calculaDifal);
    }
}

TEST(CalculoItem, CalculaISSOnlyForElectronicServiceNotes)
{
    ValoresItem item;
    item.VALOR_TOTAL = 200;
    item.ISS = 2;
    // With the flag at 0 the item must be left untouched, so the base still has its initial 0.
    CalculaISS(item, 0);
    EXPECT_EQ(item.BASE_CALCULO_ISS, 0);
    CalculaISS(item, 1);
    EXPECT_NEAR(item.VALOR_ISS, 4, eps);
    item.ISS = -1;
    CalculaISS(item, 1);
    // The item still held 4 from the call before, so a negative rate has to write a zero and not
    // merely skip the calculation.
    EXPECT_EQ(item.VALOR_ISS, 0);
}

ItemTotais itemTotal(const char* unidade, double quantidade, double peso, double unitario)
{
    ItemTotais i;
    i.CODIGO_UNIDADE_MEDIDA = QString::fromLatin1(unidade);
    i.QUANTIDADE = quantidade;
    i.PESO = peso;
    i.VALOR_UNITARIO = unitario;
    // Left unrounded on purpose of the table: 2.345 goes in as it is, and any rounding to cents
    // seen in the results was done by Calcula_Valores. The comparison is exact, so only KG in
    // capitals goes by weight here.
    i.VALOR_TOTAL = QString::fromLatin1(unidade) == "KG" ? peso * unitario : quantidade * unitario;
    return i;
}

TEST(CalculoItem, NoteTotalsTableOfCases)
{
    struct Caso {
        const char* nome;
        std::vector<ItemTotais> itens;
        // Filled by position in the rows. As the rows show, the first number is the sum of the
        // note's discount rows, the second makes the company bear the ISS, and the last two are
        // set together for a complement note by total value.
        ContextoTotais ctx;
        CabecalhoTotais cab;
        // Also filled by position, in this order; a value inserted in the middle would shift the
        // expected results of every row.
        double produtos, ipi, total, desconto, peso, quantidade;
    };
    // Takes the item by value and returns the changed copy, so a row can be written in one
    // expression.
    auto comIrrf = [](ItemTotais i, double irrf) { i.IRRF = irrf; return i; };
    auto comDesconto = [](ItemTotais i, double perc) { i.DESCONTO_PERCENTUAL = perc; return i; };
    ItemTotais servico = itemTotal("UN", 1, 0, 1000);
    servico.ISS = 5;
    ItemTotais comImpostos = itemTotal("UN", 10, 0, 10);
    comImpostos.IPI = 10;
    comImpostos.INSS = 11;
    comImpostos.VALOR_ICMS_ST = 5;
    comImpostos.VICMSMONORETEN = 3;
    ItemTotais ipiDigitado = itemTotal("UN", 1, 0, 50);
    ipiDigitado.IPI_VALOR = 2.5;
    ItemTotais porValor = itemTotal("UN", 0, 0, 0);
    // Quantity and price are 0, so quantity times price would add nothing; the 30 can reach the
    // note only through the item's own total.
    porValor.VALOR_TOTAL = 30;
    CabecalhoTotais despesas;
    despesas.DESPESAS_ACESSORIAS = 7;
    CabecalhoTotais digitado;
    digitado.TOTAL_PRODUTOS = 100;

    // The IRRF rows fix the limit: 1.5% of 600 is 9.00 and of 700 is 10.50, and 10.00 exactly is
    // still not deducted, so the comparison is strictly greater than 10. In the kg row 2.345
    // becomes 2.35 by weight and 2.34 by quantity, 4.69 together. The row with all the taxes adds
    // 150 + 12.5 + 5 + 7 + 3 and takes off the INSS of 11, giving 166.5.
    const Caso casos[] = {
        {"IRRF 9.00 is not deducted", {comIrrf(itemTotal("UN", 6, 0, 100), 1.5)}, {}, {}, 600, 0, 600, 0, 0, 6},
        {"IRRF 10.50 is deducted", {comIrrf(itemTotal("UN", 7, 0, 100), 1.5)}, {}, {}, 700, 0, 689.5, 0, 0, 7},
        {"IRRF of exactly 10.00 is not deducted", {comIrrf(itemTotal("UN", 10, 0, 100), 1)}, {}, {}, 1000, 0, 1000, 0, 0, 10},
        {"kg cut at cents, other units ties to even",
         {itemTotal("KG", 0, 2.345, 1), itemTotal("UN", 2.345, 0, 1)}, {}, {}, 4.69, 0, 4.69, 0, 2.345, 2.345},
        {"percentage discounts by unit plus the note's discount rows",
         {comDesconto(itemTotal("UN", 5, 0, 20), 10), comDesconto(itemTotal("KG", 0, 2, 20), 10)},
         {1, 0, 0, 0}, {}, 140, 0, 125, 15, 2, 5},
        {"products typed by hand are kept when the items are worth nothing",
         {itemTotal("UN", 0, 0, 0)}, {}, digitado, 100, 0, 100, 0, 0, 0},
        {"ISS deducted when the company bears it", {servico}, {0, 1, 0, 0}, {}, 1000, 0, 950, 0, 0, 1},
        {"ISS not deducted otherwise", {servico}, {0, 0, 0, 0}, {}, 1000, 0, 1000, 0, 0, 1},
        {"negative total stored as 0", {itemTotal("UN", 1, 0, 100)}, {500, 0, 0, 0}, {}, 100, 0, 0, 500, 0, 1},
        {"IPI by rate and typed, INSS, ST, expenses and monophasic additions",
         {comImpostos, ipiDigitado}, {}, despesas, 150, 12.5, 166.5, 0, 0, 11},
        {"complement note by total value adds the item totals", {porValor}, {0, 0, 1, 1}, {}, 30, 0, 30, 0, 0, 0},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        // Calcula_Valores reads the header, for typed products and expenses, and writes its
        // results into it, so it works on a copy of the constant row.
        CabecalhoTotais cab = c.cab;
        Calcula_Valores(c.itens, c.ctx, cab);
        EXPECT_NEAR(cab.TOTAL_PRODUTOS, c.produtos, eps);
        EXPECT_NEAR(cab.VALOR_IPI, c.ipi, eps);
        EXPECT_NEAR(cab.VALOR_TOTAL, c.total, eps);
        EXPECT_NEAR(cab.DESCONTO_VALOR, c.desconto, eps);
        // No separate tare is involved: gross and net weight are both expected to be the sum of
        // the items' weights.
        EXPECT_NEAR(cab.PESO_BRUTO, c.peso, eps);
        EXPECT_NEAR(cab.PESO_LIQUIDO, c.peso, eps);
        EXPECT_NEAR(cab.QUANTIDADE_VOLUMES, c.quantidade, eps);
    }
    // A second run for the two header totals that the table has no column for.
    CabecalhoTotais cab = despesas;
    Calcula_Valores({comImpostos}, {}, cab);
    EXPECT_NEAR(cab.VALOR_ICMS_ST, 5, eps);
    EXPECT_NEAR(cab.VICMSMONORETEN, 3, eps);
}

} // namespace
} // namespace talvo::standalone_invoice
