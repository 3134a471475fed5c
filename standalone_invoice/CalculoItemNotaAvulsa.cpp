/*
 * Computes the amounts of one invoice item in either direction, from unit price to total or from
 * an entered total back to the unit price, and sums the items into the note totals. The functions
 * hold no state of their own: the caller passes the row, the note's inputs and the working state.
 * Valor_Total leaves the note's product total and the full ICMS base in EstadoCalculoItem, where
 * Valor_Unitario picks them up. The monophasic and DIFAL computations are only requested, through
 * the returned flags. A value the user must correct is thrown as ErroCalculoItem.
 */
#include "standalone_invoice/CalculoItemNotaAvulsa.h"

#include "frame/U_Utilitarios.h"
#include "platform/format/Rounding.h"

#include <cmath>
#include <cstdint>

namespace talvo::standalone_invoice {

// Works on the fraction alone, so the 16-bit cents stay between -99 and 100 however large the
// value is. 1.005 gives 0.5001 hundredths, thus 0 cents and a third digit of 5, and comes back as
// 1.01. A negative value has a negative third digit and is cut towards zero: -1.239 becomes -1.23.
double Truncar(double Valor)
{
    const double f = Valor - std::trunc(Valor);
    const double w = Valor - f;
    const double a = f * 100 + 0.0001;
    const auto c = static_cast<std::int16_t>(std::trunc(a));
    const double d = std::trunc((a - std::trunc(a)) * 10);
    double resultado = w + c / 100.0;
    if (d >= 5)
        resultado += 0.01;
    return resultado;
}

double RedondaValores(double Vr, int Casas)
{
    // RoundTo takes the power of ten to round at, so two decimals are passed as -2.
    return format::RoundTo(Vr, -Casas);
}

int CasasArredondaNoBanco(int codigoPaisEmpresa, int codigoIndice, int moedaNacional)
{
    return codigoPaisEmpresa == 5860 && codigoIndice == moedaNacional ? 0 : 2;
}

ErroCalculoItem::ErroCalculoItem(const QString& m) : std::runtime_error(m.toStdString()), mensagem(m) {}

bool SituacaoMonofasica(const QString& situacao)
{
    // The whole three-character code must match, so "102" is not monophasic here, whereas
    // CSTMonofasica compares the last two characters.
    return situacao == QLatin1String("002") || situacao == QLatin1String("015") || situacao == QLatin1String("053")
        || situacao == QLatin1String("061");
}

namespace {

bool unidadeKg(const QString& unidade)
{
    return unidade.toUpper() == QLatin1String("KG");
}

double arredondaNoBanco(const ContextoItem& ctx, double valor)
{
    // An empty std::function must not be called, so without a database routine the rounding is
    // done locally to the same number of decimals.
    if (ctx.arredondaNoBanco)
        return ctx.arredondaNoBanco(valor, ctx.casasBanco);
    return format::roundHalfAwayFromZero(valor, ctx.casasBanco);
}

// The discount pair from the field left last, over the gross value `bruto`. A
// discount amount on an item worth nothing has no percentage: the user corrects it.
double aplicaDesconto(ValoresItem& item, const EstadoCalculoItem& estado, double bruto)
{
    double percentual = 0;
    double desconto = 0;
    // The field edited last is the source and the other one is derived: 10 off 200 gives 5%, and
    // 5% of 200 gives 10. With any other marker both fields are written back as 0.
    if (estado.campoDesconto == QLatin1String("VALOR")) {
        desconto = item.DESCONTO_VALOR;
        if (desconto > 0) {
            // The throw comes before either discount field is written, so what the user typed is
            // still in the row.
            if (bruto == 0)
                throw ErroCalculoItem(QStringLiteral(
                    "Não é possível aplicar um desconto a um item sem valor. Informe a quantidade e o valor unitário ou retire o desconto."));
            percentual = desconto * 100 / bruto;
        }
    } else if (estado.campoDesconto == QLatin1String("PERC")) {
        percentual = item.DESCONTO_PERCENTUAL;
        desconto = percentual > 0 ? percentual * bruto / 100 : 0;
    }
    item.DESCONTO_PERCENTUAL = percentual;
    item.DESCONTO_VALOR = desconto;
    return desconto;
}

double parteDespesas(double despesasNota, double valor, double totalProdutos)
{
    // With expenses of 50, an item of 200 in a product total of 1000 has a share of 20% and
    // carries 10. A zero item or a zero total carries nothing, which also avoids the division by
    // zero.
    const double share = valor != 0 && totalProdutos != 0 ? valor * 100 / totalProdutos : 0;
    return despesasNota * share / 100;
}

// The ICMS or FCP deducted from the PIS and COFINS bases, then their amounts again.
void deduzBasesPisCofins(ValoresItem& item, const DeducoesPisCofins& d)
{
    // The group's four switches replace the company's as a set; the two sources are never mixed.
    const bool grupo = d.grupoPossuiExcecao == 1;
    const int icmsPis = grupo ? d.grupoIcmsPis : d.empresaIcmsPis;
    const int fecpPis = grupo ? d.grupoFecpPis : d.empresaFecpPis;
    const int icmsCofins = grupo ? d.grupoIcmsCofins : d.empresaIcmsCofins;
    const int fecpCofins = grupo ? d.grupoFecpCofins : d.empresaFecpCofins;
    const double xp = (icmsPis == 1 ? item.VALOR_ICMS_NFE : 0) + (fecpPis == 1 ? item.VALOR_COMBATE_POBREZA : 0);
    const double xc = (icmsCofins == 1 ? item.VALOR_ICMS_NFE : 0) + (fecpCofins == 1 ? item.VALOR_COMBATE_POBREZA : 0);
    // A manual base is kept, but the amount is still computed again. With a base of 100, ICMS of
    // 18 and a rate of 1.65, the base drops to 82 and the PIS to 1.353. Without a deduction both
    // stay as they were.
    if (xp > 0) {
        if (item.BASE_PIS_MANUAL == 0)
            item.BASE_CALCULO_PIS -= xp;
        item.VALOR_PIS_NFE = item.ALIQUOTA_PERCENTUAL_PIS * item.BASE_CALCULO_PIS / 100;
    }
    if (xc > 0) {
        if (item.BASE_COFINS_MANUAL == 0)
            item.BASE_CALCULO_COFINS -= xc;
        item.VALOR_COFINS_NFE = item.ALIQUOTA_PERCENTUAL_COFINS * item.BASE_CALCULO_COFINS / 100;
    }
}

bool calculaMonofasico(const ValoresItem& item, const ContextoItem& ctx, const EstadoCalculoItem& estado)
{
    return item.TIPO == QLatin1String("P") && ctx.painelMonofasicoVisivel && estado.V_CSTTributacaoMonofasica
        && !item.SEQUENCIAL_PRODUTO.isEmpty();
}

} // namespace

SeguimentoCalculo Valor_Total(ValoresItem& item, const ContextoItem& ctx, EstadoCalculoItem& estado)
{
    // Reloaded from the note on each run, because the adjustment below would otherwise add up from
    // one run to the next.
    estado.valorTotalProdutosNota = ctx.totalProdutosNota;

    double G;
    if (ctx.ramoAtividade == QLatin1String("AGRI"))
        G = item.QUANTIDADE * item.VALOR_UNITARIO;
    else if (unidadeKg(item.CODIGO_UNIDADE_MEDIDA))
        G = Truncar(item.PESO * item.VALOR_UNITARIO);
    else
        G = item.QUANTIDADE * item.VALOR_UNITARIO;
    item.VALOR_TOTAL = G;

    estado.V_CSTTributacaoMonofasica = SituacaoMonofasica(item.CODIGO_SITUACAO_TRIBUTARIA);

    // Example for the steps below, for a note whose only item is 10 units at 20 with a discount of
    // 5%: gross G is 200, discount D 10 and net N 190. Expenses of 50 go wholly to this item (E),
    // and IPI of 10% on 200 + 50 - 10 is 24 (I). The full ICMS base F is 240, or 264 when the IPI
    // is part of it.
    const double D = aplicaDesconto(item, estado, G);
    const double N = G - D;

    // The item counts at its net value in the total its expenses share is measured against. For an
    // undiscounted item on a note whose stored total is still 0 the result is 0, so its own gross
    // stands in and it takes the whole expenses.
    estado.valorTotalProdutosNota = estado.valorTotalProdutosNota + N - G;
    if (estado.valorTotalProdutosNota == 0)
        estado.valorTotalProdutosNota = G;

    const double E = parteDespesas(ctx.despesasNota, N, estado.valorTotalProdutosNota);
    // A rate of 0 means the IPI amount was entered directly, and it is kept.
    const double I = item.IPI != 0 ? item.IPI / 100 * (G + E - D) : item.IPI_VALOR;

    // The gross set further up is replaced by the net, except on a note with notaPdv other than
    // "0", where the total stays gross.
    item.VALOR_TOTAL = ctx.notaPdv != QLatin1String("0") ? G : N;

    const double J = ctx.somaIpiBaseIcms == 1 ? I : 0;
    const double F = N + E + J;

    // A complementary note skips this block, so its IPI, PIS and COFINS bases stay as entered
    // before the deductions at the end.
    if (ctx.notaComplementar == 0) {
        item.BASE_CALCULO_IPI = G + E - D;
        item.IPI_VALOR = I;
        estado.v_base_cheia = F;
        // Only the reduction is rounded: with F of 240 and a reduction of 10% the base is 240 - 24
        // = 216. A manual base is left alone, and the amount follows whichever base results.
        if (item.BASE_ICMS_MANUAL == 0)
            item.BASE_CALCULO_ICMS = F - RedondaValores(item.REDUCAO_BASE_ICMS * F / 100, 2);
        item.VALOR_ICMS_NFE = item.ICMS * item.BASE_CALCULO_ICMS / 100;
        // Starting again from the net value on each run keeps the ICMS deduction made at the end
        // from being applied twice.
        if (item.BASE_PIS_MANUAL == 0)
            item.BASE_CALCULO_PIS = N;
        item.VALOR_PIS_NFE = item.ALIQUOTA_PERCENTUAL_PIS * item.BASE_CALCULO_PIS / 100;
        if (item.BASE_COFINS_MANUAL == 0)
            item.BASE_CALCULO_COFINS = N;
        item.VALOR_COFINS_NFE = item.ALIQUOTA_PERCENTUAL_COFINS * item.BASE_CALCULO_COFINS / 100;

        if ((item.BASE_CALCULO_ICMS_UF_DESTINO > 0 || item.ALIQ_ICMS_INTERNA_UF_DESTINO > 0) && ctx.valoresAlterados) {
            item.BASE_CALCULO_ICMS_UF_DESTINO = estado.v_base_cheia;
            // Takes the item's own ICMS out of the base and puts the destination's rates in: a
            // base of 240 with ICMS of 28.80, an internal rate of 18% and 2% for poverty relief
            // gives 211.20 / 0.80 = 264.
            if (ctx.indicador == 1 && ctx.consumidorFinal == 1) {
                const double divisor =
                    1 - (item.PERCENTUAL_COMBATE_POBREZA + item.ALIQ_ICMS_INTERNA_UF_DESTINO) / 100;
                if (divisor == 0)
                    throw ErroCalculoItem(QStringLiteral(
                        "A soma do percentual de combate à pobreza com a alíquota interna da UF de destino não pode ser 100%. Por favor verifique!"));
                item.BASE_CALCULO_ICMS_UF_DESTINO =
                    (item.BASE_CALCULO_ICMS_UF_DESTINO - item.VALOR_ICMS_NFE) / divisor;
            }
        }
        // The deferral must follow the destination base, which takes off the ICMS before deferral.
        if (item.ICMS_DIFERIDO > 0)
            item.VALOR_ICMS_NFE = item.VALOR_ICMS_NFE * (1 - item.ICMS_DIFERIDO / 100);
    }

    // Second pass for ordinary situations: it replaces the unrounded ICMS base and amount with
    // values rounded as the database does. Monophasic items are left out, since the caller
    // computes their ICMS when the returned flag asks for it.
    if (!estado.V_CSTTributacaoMonofasica) {
        if (item.ICMS == 0) {
            item.VALOR_ICMS_NFE = 0;
            if (item.BASE_ICMS_MANUAL == 0)
                item.BASE_CALCULO_ICMS =
                    arredondaNoBanco(ctx, F - RedondaValores(item.REDUCAO_BASE_ICMS * F / 100, 2));
            estado.v_base_cheia = F;
        } else if (ctx.notaComplementar == 0 || G > 0) {
            if (item.BASE_ICMS_MANUAL != 0) {
                item.VALOR_ICMS_NFE = arredondaNoBanco(ctx, item.ICMS * item.BASE_CALCULO_ICMS / 100);
            } else {
                // The amount comes from the unrounded base R. With whole units, R of 104.60 at 10%
                // gives a base of 105 and ICMS of 10, where the rounded base would have given 11.
                const double R = F - RedondaValores(item.REDUCAO_BASE_ICMS * F / 100, 2);
                item.BASE_CALCULO_ICMS = arredondaNoBanco(ctx, R);
                item.VALOR_ICMS_NFE = arredondaNoBanco(ctx, item.ICMS * R / 100);
            }
            // The amount was just computed afresh from the rate, so the deferral of the first pass
            // is not applied a second time.
            if (item.ICMS_DIFERIDO > 0)
                item.VALOR_ICMS_NFE = item.VALOR_ICMS_NFE * (1 - item.ICMS_DIFERIDO / 100);
            estado.v_base_cheia = F;
        }
    }

    // Has to run after the ICMS is final, because the deduction uses the amount after rounding and
    // deferral.
    deduzBasesPisCofins(item, ctx.deducoes);
    item.DESPESAS_ACESSORIAS = E;

    SeguimentoCalculo seguimento;
    seguimento.calculaMonofasico = calculaMonofasico(item, ctx, estado);
    return seguimento;
}

SeguimentoCalculo Valor_Unitario(ValoresItem& item, const ContextoItem& ctx, EstadoCalculoItem& estado)
{
    estado.V_CSTTributacaoMonofasica = SituacaoMonofasica(item.CODIGO_SITUACAO_TRIBUTARIA);
    SeguimentoCalculo seguimento;
    // On these notes the unit price is not derived: the row stays untouched and both flags stay
    // false.
    if (ctx.nfeTransferenciaIcms == 1)
        return seguimento;

    const double T = item.VALOR_TOTAL;
    const double D = aplicaDesconto(item, estado, T);
    // Uses the product total left in the state by an earlier run; without one the item's own total
    // stands in, so it bears all the expenses.
    if (estado.valorTotalProdutosNota == 0)
        estado.valorTotalProdutosNota = T;
    const double E = parteDespesas(ctx.despesasNota, T, estado.valorTotalProdutosNota);

    // Undoes the steps of Valor_Total: an entered total of 190 with a discount of 10 and no
    // expenses gives 200, which over 10 units is a price of 20. A quantity or weight of 0 leaves
    // the old price in place.
    const double U = D + T - E;
    if (ctx.ramoAtividade == QLatin1String("AGRI")) {
        if (item.QUANTIDADE != 0)
            item.VALOR_UNITARIO = U / item.QUANTIDADE;
    } else if (!unidadeKg(item.CODIGO_UNIDADE_MEDIDA)) {
        if (item.QUANTIDADE != 0)
            item.VALOR_UNITARIO = U / item.QUANTIDADE;
    } else if (item.PESO != 0) {
        item.VALOR_UNITARIO = Truncar(U / item.PESO);
    }
    if (item.IPI != 0)
        item.IPI_VALOR = U * item.IPI / 100;
    item.DESPESAS_ACESSORIAS = E;
    CalculaISS(item, ctx.notaServicoEletronica);

    if (item.BASE_CALCULO_ICMS_UF_DESTINO > 0 && ctx.valoresAlterados) {
        // The full base is the one stored by the last Valor_Total run, as no ICMS base is computed
        // here.
        item.BASE_CALCULO_ICMS_UF_DESTINO = estado.v_base_cheia;
        seguimento.calculaDifal = item.ALIQ_ICMS_INTERNA_UF_DESTINO > 0 && item.VALOR_ICMS_INTER_UF_DESTINO > 0;
    }
    seguimento.calculaMonofasico = calculaMonofasico(item, ctx, estado);
    return seguimento;
}

void CalculaISS(ValoresItem& item, double notaServicoEletronica)
{
    if (notaServicoEletronica != 1)
        return;
    // The base is stored even when the rate is 0; at 5% a total of 200 gives a tax of 10.
    item.BASE_CALCULO_ISS = item.VALOR_TOTAL;
    item.VALOR_ISS = item.ISS > 0 ? item.ISS / 100 * item.VALOR_TOTAL : 0;
}

namespace {

// The item's value by its unit: weight times price cut at cents for 'KG', quantity
// times price rounded to cents for any other unit.
double valorPorUnidade(const ItemTotais& item)
{
    if (item.CODIGO_UNIDADE_MEDIDA == QLatin1String("KG"))
        return Truncar(item.PESO * item.VALOR_UNITARIO);
    return frame::Arredonda(2, item.QUANTIDADE * item.VALOR_UNITARIO);
}

} // namespace

void Calcula_Valores(const std::vector<ItemTotais>& itens, const ContextoTotais& ctx, CabecalhoTotais& cab)
{
    // The discount starts from the note's own discount rows, and the items' discounts are added on
    // top.
    double produtos = 0, desconto = ctx.descontosNota, peso = 0, quantidade = 0;
    double inss = 0, irrf = 0, iss = 0, ipi = 0, icmsSt = 0, monofasico = 0;
    for (const auto& item : itens) {
        if (ctx.lancarItemValorTotal == 1 && ctx.notaComplementar == 1)
            produtos += item.VALOR_TOTAL;
        else
            produtos += valorPorUnidade(item);

        // The amount wins over the percentage, so a discount held in both fields counts once.
        if (item.DESCONTO_VALOR > 0)
            desconto += item.DESCONTO_VALOR;
        else if (item.DESCONTO_PERCENTUAL > 0)
            desconto += item.DESCONTO_PERCENTUAL / 100 * valorPorUnidade(item);

        peso += item.PESO;
        quantidade += item.QUANTIDADE;

        if (item.INSS > 0)
            inss += item.INSS / 100 * item.VALOR_TOTAL;
        if (item.IRRF > 0)
            irrf += item.IRRF / 100 * item.VALOR_TOTAL;
        if (item.ISS > 0)
            iss += item.ISS / 100 * item.VALOR_TOTAL;

        // The rate is applied to weight or quantity times price, without discount or expenses; the
        // item's stored IPI amount counts only when there is no rate.
        if (item.IPI > 0) {
            const double base = item.CODIGO_UNIDADE_MEDIDA == QLatin1String("KG") ? item.PESO : item.QUANTIDADE;
            ipi += item.IPI / 100 * base * item.VALOR_UNITARIO;
        } else {
            ipi += item.IPI_VALOR;
        }
        icmsSt += item.VALOR_ICMS_ST;
        monofasico += item.VICMSMONORETEN;
    }

    // Without items, or with a sum of 0, the header keeps its stored product total and the rest of
    // the computation uses it.
    if (produtos > 0)
        cab.TOTAL_PRODUTOS = produtos;
    else
        produtos = cab.TOTAL_PRODUTOS;
    if (ipi >= 0)
        cab.VALOR_IPI = ipi;

    // IRRF is taken off only when its sum is above 10. Products of 1000, IPI of 50 and INSS of 110
    // give 925 with IRRF of 15, but 940 with IRRF of 10.
    const double base = irrf > 10 ? produtos + ipi - irrf - inss - desconto : cab.VALOR_IPI + produtos - inss - desconto;
    double total = base - (ctx.incideIss == 1 ? iss : 0);
    if (icmsSt > 0)
        total += icmsSt;
    cab.VALOR_TOTAL = cab.DESPESAS_ACESSORIAS > 0 ? total + cab.DESPESAS_ACESSORIAS : total;
    cab.VICMSMONORETEN = monofasico;
    if (monofasico > 0)
        cab.VALOR_TOTAL += monofasico;
    // Discounts and withholdings can exceed the products, and the note total is then held at 0.
    if (cab.VALOR_TOTAL < 0)
        cab.VALOR_TOTAL = 0;
    if (desconto > 0)
        cab.DESCONTO_VALOR = desconto;
    cab.PESO_BRUTO = peso;
    cab.PESO_LIQUIDO = peso;
    cab.QUANTIDADE_VOLUMES = quantidade;
    cab.VALOR_ICMS_ST = icmsSt;
}

} // namespace talvo::standalone_invoice
