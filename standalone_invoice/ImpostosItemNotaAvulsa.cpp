/*
 * Holds the tax rules of an invoice item that go beyond its plain value computation: ICMS relief,
 * DIFAL, monophasic fuel ICMS, which fields a tax situation opens or clears, the choice of the
 * PIS/COFINS rule, and export checks. The functions work only on their arguments and hand back
 * values, flags or message texts, and an empty message means there is nothing to report. For
 * monophasic fuel, PreencheParametrosMonofasicos loads the rates first and CalculaICMSMonofasico
 * then derives the amounts from them. Rates that would make a formula divide by zero end in
 * ErroCalculoItem.
 */
#include "standalone_invoice/ImpostosItemNotaAvulsa.h"

#include "platform/format/Numbers.h"

#include <cmath>

namespace talvo::standalone_invoice {

namespace {

double r2(double v)
{
    return RedondaValores(v, 2);
}

double r4(double v)
{
    // Four decimals are for the ad rem rates, which are amounts per unit and would lose too much
    // at two.
    return RedondaValores(v, 4);
}

} // namespace

// ---- ICMS relief ----

bool DesoneracaoPlana(const ClienteDesoneracao& c, const QDate& dataSaida, const QString& operacaoCategoria)
{
    // Both dates are checked for validity because an invalid QDate sorts before valid ones and
    // would pass as early enough. The expiry day itself still counts.
    const bool suframa = !c.suframa.trimmed().isEmpty() && c.validadeSuframa.isValid() && dataSaida.isValid()
        && dataSaida <= c.validadeSuframa && operacaoCategoria != QLatin1String("B");
    return suframa || c.orgaoPublico == 1;
}

double ValorDesoneracaoPlana(double aliquota, double base)
{
    // A rate of 7 on a base of 1000 gives 70.
    return r2(aliquota * base / 100);
}

// Three outcomes: the item stays untouched (no total, or no resolution), its relief is cleared (no
// benefit, or no formula for the case), or a new value is stored. The value is stored unrounded.
void CalculaDesoneracaoSefaz33(DesoneracaoItem& item, const EntradaDesoneracao& e)
{
    if (e.valorTotal <= 0)
        return;
    const double M = e.valorOperacao, A = e.aliquota, R = e.reducao;
    const bool beneficio = e.exigeBeneficio == 1 && A > 0 && e.beneficioDaSituacao;
    auto limpa = [&] {
        // Reason and adjustment code are dropped together with a positive value; an item without
        // relief keeps its texts.
        if (item.VALOR_DESONERACAO > 0) {
            item.VALOR_DESONERACAO = 0;
            item.MOTIVO_DESONERACAO_ICMS.clear();
            item.COD_AJUSTE_ICMS_DESONERADO.clear();
        }
    };
    if (!beneficio) {
        limpa();
        return;
    }
    if (e.possuiResolucao != 1)
        return;
    // Empty and 0 differ here: empty clears the relief, while 0 for a rate of 100 or more only
    // skips the division and leads to the error further down.
    std::optional<double> valor; // empty: clear
    if (e.tipoTributacao == 1 && e.diferimento == 0 && e.tipoReducao > 0) {
        // Relief for a reduced base: the value with the full rate inside it less the value with
        // the reduced rate. For M of 1000, A of 20 and R of 50 this is 1000 * 0.9 / 0.8 - 1000 =
        // 125.
        if (A > 0 && R > 0)
            valor = A >= 100 ? 0 : M * (1 - A / 100 * (1 - R / 100)) / (1 - A / 100) - M;
    } else if (e.tipoTributacao != 1 || e.diferimento == 1) {
        // Relief for the whole tax, with the rate contained in the price: 1000 / 0.8 * 0.2 = 250.
        valor = A >= 100 ? 0 : M / (1 - A / 100) * A / 100;
    }
    if (!valor) {
        limpa();
        return;
    }
    // Every formula divides by (1 - A/100): a rate of 100 or more has no value.
    if (A >= 100)
        throw ErroCalculoItem(QStringLiteral("A alíquota de desoneração deve ser menor que 100%. Por favor verifique!"));
    item.VALOR_DESONERACAO = *valor;
    // Reason and adjustment code go only with a positive relief.
    if (item.VALOR_DESONERACAO > 0) {
        item.MOTIVO_DESONERACAO_ICMS = QStringLiteral("9");
        item.COD_AJUSTE_ICMS_DESONERADO = e.codigoAjuste;
    }
}

// ---- DIFAL ----

const char* const kMensagemDifalGrupoNaoCalcula =
    "Não é possível realizar esta operação porque o Grupo de ICMS está configurado para não calcular DIFAL para "
    "cliente Consumidor Final Contribuinte de ICMS!";

// Computes on a copy and assigns it at the end, so an error leaves the item as it was. The
// returned text reports a group set not to calculate; the item is updated in that case too, with
// zero amounts and form "N".
QString CalculaDifal(ValoresDifal& item, const QString& formaGrupo, const DestinatarioDifal& d)
{
    ValoresDifal v = item;
    QString mensagem;
    QString F = formaGrupo;
    // A missing share means the destination state gets the whole difference.
    if (v.PERCENTUAL_ICMS_INTER_PART <= 0)
        v.PERCENTUAL_ICMS_INTER_PART = 100;
    // Without an internal rate or an ICMS rate there is no difference to compute. The amounts are
    // cleared and the form is "N", but no message is given and the destination base stays as it
    // is.
    if (!(v.ALIQ_ICMS_INTERNA_UF_DESTINO > 0 && v.ICMS > 0 && v.PERCENTUAL_ICMS_INTER_PART > 0)) {
        v.VALOR_ICMS_INTER_UF_REM = 0;
        v.VALOR_ICMS_INTER_UF_DESTINO = 0;
        v.VALOR_COMBATE_POBREZA = 0;
        v.FORMA_CALCULO_DIFAL = QStringLiteral("N");
        item = v;
        return {};
    }
    if (v.PERCENTUAL_COMBATE_POBREZA <= 0)
        v.PERCENTUAL_COMBATE_POBREZA = 0;
    v.ALIQUOTA_ICMS_INTER = v.ICMS;
    const double r = v.ALIQ_INT_REDUCAO_DEST_DIFAL;
    const bool contribuinteFinal = d.indicador == 1 && d.consumidorFinal == 1;
    // Single base: both rates apply to the same base. With a base of 1000, an internal rate of 18%
    // and ICMS of 120, the difference is 180 - 120 = 60. A recipient who is not a contributor
    // takes this way whatever form the group has.
    if (d.naoContribuinte == 1 || (F == QLatin1String("U") && contribuinteFinal)) {
        F = QStringLiteral("U");
        double B = v.BASE_CALCULO_ICMS;
        v.BASE_CALCULO_ICMS_UF_DESTINO = B;
        // The reduction lowers only the internal tax, since the item's ICMS is taken as it stands:
        // 10% off 1000 gives 900, a tax of 162 and a difference of 42.
        if (r > 0) {
            B = r2(B - r * B / 100);
            v.BASE_CALCULO_ICMS_UF_DESTINO = B;
        }
        const double T = r2(v.ALIQ_ICMS_INTERNA_UF_DESTINO / 100 * B);
        const double dif = T - v.VALOR_ICMS_NFE;
        v.VALOR_ICMS_INTER_UF_DESTINO = r2(v.PERCENTUAL_ICMS_INTER_PART / 100 * dif);
        v.VALOR_ICMS_INTER_UF_REM = r2((100 - v.PERCENTUAL_ICMS_INTER_PART) / 100 * dif);
        v.VALOR_COMBATE_POBREZA = v.PERCENTUAL_COMBATE_POBREZA > 0
            ? r2(v.BASE_CALCULO_ICMS_UF_DESTINO * v.PERCENTUAL_COMBATE_POBREZA / 100)
            : 0;
    } else if (F == QLatin1String("D") && contribuinteFinal) {
        if (v.PERCENTUAL_ICMS_INTER_PART == 0)
            v.PERCENTUAL_ICMS_INTER_PART = 100;
        // Double base: the item's ICMS comes out and the destination's rates go in. A total of
        // 1000 with ICMS of 120 leaves 880; with 18% plus 2% for poverty relief the base is 880 /
        // 0.8 = 1100. The difference is 220 - 120 = 100, of which 20 is poverty relief and 80 is
        // DIFAL.
        double P = r2(v.VALOR_TOTAL - v.VALOR_ICMS_NFE);
        if (r > 0) {
            P = r2(P - r * P / 100);
            v.BASE_CALCULO_ICMS_UF_DESTINO = P;
        }
        double k = (v.PERCENTUAL_COMBATE_POBREZA + v.ALIQ_ICMS_INTERNA_UF_DESTINO) / 100;
        // When the two rates together reach 100% but the internal rate alone does not, only the
        // internal rate is used: 99 and 2 give k of 0.99 instead of 1.01.
        if (k >= 1 && v.ALIQ_ICMS_INTERNA_UF_DESTINO < 100)
            k = v.ALIQ_ICMS_INTERNA_UF_DESTINO / 100;
        // What still arrives here has an internal rate of 100% or more, for which the base has no
        // finite positive value.
        if (1 - k <= 0)
            throw ErroCalculoItem(QStringLiteral(
                "A alíquota interna da UF de destino deve ser menor que 100% para o cálculo do DIFAL. Por favor verifique!"));
        const double BD = r2(P / (1 - k));
        v.BASE_CALCULO_ICMS_UF_DESTINO = BD;
        const double Q = r2(BD * k) - r2(v.ALIQUOTA_ICMS_INTER * v.VALOR_TOTAL / 100);
        v.VALOR_COMBATE_POBREZA =
            v.PERCENTUAL_COMBATE_POBREZA > 0 ? r2(v.VALOR_TOTAL * v.PERCENTUAL_COMBATE_POBREZA / 100) : 0;
        v.VALOR_ICMS_INTER_UF_DESTINO = r2(v.PERCENTUAL_ICMS_INTER_PART * (Q - v.VALOR_COMBATE_POBREZA) / 100);
        // Taken as the remainder, not from its own percentage, so that the two shares add up to
        // the amount being split.
        v.VALOR_ICMS_INTER_UF_REM = r2((Q - v.VALOR_COMBATE_POBREZA) - v.VALOR_ICMS_INTER_UF_DESTINO);
    } else {
        v.BASE_CALCULO_ICMS_UF_DESTINO = 0;
        v.VALOR_ICMS_INTER_UF_DESTINO = 0;
        v.VALOR_ICMS_INTER_UF_REM = 0;
        v.VALOR_COMBATE_POBREZA = 0;
        // Only a group without a form, or with form "N", gives the message. A group with "U" or
        // "D" whose recipient does not qualify is cleared silently.
        if (F.isEmpty() || F == QLatin1String("N"))
            mensagem = QString::fromUtf8(kMensagemDifalGrupoNaoCalcula);
        F = QStringLiteral("N");
    }
    // The form has to agree with the amounts: a difference that comes to 0 is recorded as not
    // calculated, even if a formula ran.
    if (v.VALOR_ICMS_INTER_UF_DESTINO == 0)
        F = QStringLiteral("N");
    v.FORMA_CALCULO_DIFAL = F;
    item = v;
    return mensagem;
}

bool PaginaDifalVisivel(const QString& cfop)
{
    // The empty check must come first, because at(0) on an empty string is not allowed.
    return !cfop.isEmpty() && QStringLiteral("6,7").contains(cfop.at(0));
}

// ---- Monophasic fuel ICMS ----

QString SufixoSituacao(const QString& situacao)
{
    return situacao.right(2);
}

bool CSTMonofasica(const QString& situacao, bool flagMonofasica)
{
    // Needs the caller's flag as well as the code. The first character is ignored, so "102" and
    // "002" both count, and a bare "02" is refused for being too short.
    if (!flagMonofasica || situacao.size() < 3)
        return false;
    const QString s = SufixoSituacao(situacao);
    return s == QLatin1String("02") || s == QLatin1String("15") || s == QLatin1String("53") || s == QLatin1String("61");
}

namespace {

// Clears the retention, operation and deferral fields and sets the reduction reason to 9. The
// rate, the bases, the base reduction and the product code are kept, so callers may set those
// before or after.
void reinicia(ValoresMonofasicos& v)
{
    v.QBCMONORETEN = v.ADREMICMSRETEN = v.VICMSMONORETEN = 0;
    v.QBCMONORET = v.ADREMICMSRET = v.VICMSMONORET = 0;
    v.VICMSMONOOP = v.VICMSMONODIF = 0;
    v.PERCENTUAL_INDICE_MISTURA = v.PERCENTUAL_DESTINO = 0;
    v.MOTREDADREM = 9;
}

} // namespace

// Sets the rates for CalculaICMSMonofasico and clears the fields the situation does not use. An
// item that is not monophasic is only reset, and a suffix other than the four handled changes
// nothing.
void PreencheParametrosMonofasicos(ValoresMonofasicos& v, const QString& situacao, bool cstMonofasica,
                                   const ParametrosMonofasicos& p)
{
    if (!cstMonofasica) {
        reinicia(v);
        return;
    }
    const QString s = SufixoSituacao(situacao);
    if (s == QLatin1String("02")) {
        v.ICMS = p.adRem;
        reinicia(v);
    } else if (s == QLatin1String("15")) {
        // The own rate is lowered by the reduction while the retained rate stays full: 1.50 with a
        // reduction of 10 gives 1.35 and 1.50.
        v.ICMS = r4(p.adRem - p.adRem * p.reducaoAdRem / 100);
        v.ADREMICMSRETEN = r4(p.adRem);
        v.REDUCAO_BASE_ICMS = p.reducaoAdRem;
        v.MOTREDADREM = p.motivoReducaoAdRem;
        v.PERCENTUAL_INDICE_MISTURA = p.indiceMistura;
        v.PERCENTUAL_DESTINO = p.aliquotaDestino;
        v.CODIGO_PRODUTO_ANP = p.codigoProdutoAnp;
        v.QBCMONORET = v.ADREMICMSRET = v.VICMSMONORET = v.VICMSMONOOP = v.VICMSMONODIF = 0;
    } else if (s == QLatin1String("53")) {
        v.ICMS = p.adRem;
        v.REDUCAO_BASE_ICMS = p.reducaoAdRem;
        v.ICMS_DIFERIDO = p.icmsDiferido;
        reinicia(v);
    } else if (s == QLatin1String("61")) {
        // The fuel was taxed at an earlier stage, so its own rate is 0 and only the previously
        // retained rate is kept.
        v.ICMS = 0;
        v.ADREMICMSRET = p.adRemRetidoAnteriormente;
        v.MOTREDADREM = 9;
        v.QBCMONORETEN = v.ADREMICMSRETEN = v.VICMSMONORETEN = v.VICMSMONOOP = v.VICMSMONODIF = 0;
        v.PERCENTUAL_INDICE_MISTURA = v.PERCENTUAL_DESTINO = 0;
    }
}

// Expects the two-character suffix; a full code such as "002" matches no branch and leaves the
// item unchanged. The rates are amounts per unit, so they multiply the quantity without a division
// by 100. With baseLiberada the base already in the item is kept and the amounts follow it.
void CalculaICMSMonofasico(ValoresMonofasicos& item, const QString& s, double q, bool baseLiberada)
{
    ValoresMonofasicos v = item;
    if (s == QLatin1String("02")) {
        if (!baseLiberada)
            v.BASE_CALCULO_ICMS = q;
        v.VALOR_ICMS_NFE = r2(v.ICMS * v.BASE_CALCULO_ICMS);
    } else if (s == QLatin1String("15")) {
        const double indice = v.PERCENTUAL_INDICE_MISTURA;
        // Both the retained quantity and its tax divide by this factor. The item is assigned only
        // at the end, so the error leaves it unchanged.
        if (1 - indice / 100 == 0)
            throw ErroCalculoItem(QStringLiteral(
                "O índice de mistura do produto não pode ser 100% para o ICMS monofásico com retenção. "
                "Por favor verifique!"));
        // The mixture share is taken out of the quantity: 1000 with an index of 20 gives a base of
        // 800, taxed at 1.35 for 1080.
        if (!baseLiberada)
            v.BASE_CALCULO_ICMS = r2(q - q * indice / 100);
        v.VALOR_ICMS_NFE = r2(v.ICMS * v.BASE_CALCULO_ICMS);
        // Recovers the mixture quantity from the base, so it also fits a base entered by hand: 800
        // / 0.8 * 20 / 100 = 200, and at a retained rate of 1.50 the tax is 300.
        v.QBCMONORETEN = r2(v.BASE_CALCULO_ICMS / (1 - indice / 100) * indice / 100);
        v.VICMSMONORETEN = r2(v.ADREMICMSRETEN * v.QBCMONORETEN);
        const QString anp = v.CODIGO_PRODUTO_ANP.trimmed();
        if (v.PERCENTUAL_DESTINO > 0
            && (anp == QLatin1String("420102004") || anp == QLatin1String("420102005")
                || anp == QLatin1String("420105001"))) {
            // Shares up to 2 are stored as fractions.
            const double d = v.PERCENTUAL_DESTINO > 2 ? 100 : 1;
            // For these products only the destination's share is retained: 60 and 0.6 both turn
            // 300 into 180.
            v.VICMSMONORETEN = r2(v.VICMSMONORETEN * v.PERCENTUAL_DESTINO / d);
        }
    } else if (s == QLatin1String("53")) {
        if (!baseLiberada)
            v.BASE_CALCULO_ICMS = q;
        // The full operation tax is stored next to its deferred part: 1000 units at 1.50 give
        // 1500, a deferral of 30% is 450, and 1050 remains as the item's ICMS.
        v.VICMSMONOOP = r2(v.ICMS * v.BASE_CALCULO_ICMS);
        v.VICMSMONODIF = v.ICMS_DIFERIDO > 0 ? r2(v.ICMS_DIFERIDO / 100 * v.VICMSMONOOP) : 0;
        v.VALOR_ICMS_NFE = r2(v.VICMSMONOOP - v.VICMSMONODIF);
    } else if (s == QLatin1String("61")) {
        v.BASE_CALCULO_ICMS = 0;
        v.VALOR_ICMS_NFE = 0;
        // The quantity goes into the previously retained fields, and the item shows no ICMS of its
        // own.
        v.QBCMONORET = q;
        v.VICMSMONORET = r2(v.ADREMICMSRET * v.QBCMONORET);
    }
    item = v;
}

HabilitacaoMonofasica HabilitaCamposMonofasicos(bool cstMonofasica, const QString& sufixo)
{
    HabilitacaoMonofasica h;
    // Outside the monophasic situations only the ICMS rate is opened; the other switches keep the
    // structure's defaults.
    if (!cstMonofasica) {
        h.aliquotaIcms = true;
        h.alterado = true;
        return h;
    }
    bool ok = false;
    const int s = sufixo.toInt(&ok);
    // An unreadable or different suffix returns the structure as constructed, without marking it
    // as changed.
    if (!ok || (s != 2 && s != 15 && s != 53 && s != 61))
        return h;
    h.alterado = true;
    h.reducao = false;
    h.diferimento = s == 53;
    h.desoneracao = false;
    h.adRemRetencao = s == 15;
    h.adRemRetidoAnteriormente = s == 61;
    if (s == 61)
        h.aliquotaIcms = false;
    return h;
}

LegendasIcms LegendasSituacaoIcms(const QString& situacao)
{
    // Monophasic tax is an amount per unit, so the rate's caption changes and its percent sign
    // disappears.
    if (SituacaoMonofasica(situacao))
        return {QStringLiteral("Valor ad rem"), QString(), QStringLiteral("Base ICMS Monofásico"),
                QStringLiteral("Valor ICMS")};
    return {QStringLiteral("Alíquota"), QStringLiteral("%"), QStringLiteral("Base Cálculo"),
            QStringLiteral("Valor Imposto")};
}

// ---- Situation rules ----

RegrasSituacao AvaliaSituacao(const TiposSituacao& tipos, const QString& situacaoIcms, const QString& metodo,
                              int C, double X, double icms)
{
    // A copy, because the METODO_A branch overwrites one of the types and the caller's values must
    // not change.
    TiposSituacao t = tipos;
    RegrasSituacao r;
    if (t.TT == 1) {
        r.reducaoIcms = t.TR != 0;
        r.zeraReducao = t.TR == 0;
        r.aliquotaIcms = true;
        r.liberaBaseIcms = true;
        r.complementoBase = r.complementoValor = C == 1;
    } else {
        r.zeraBaseManual = true;
        r.complementoBase = C == 1;
        // The ICMS is kept only when X is 1 and it already has a value.
        r.zeraIcms = !(X == 1 && icms > 0);
    }

    if (t.ST == 1) {
        r.substituicao = true;
        if (t.TT == 1) {
            r.reducaoStComplemento = t.TR != 0;
            r.zeraReducaoSt = t.TR == 0;
        } else {
            r.zeraAliquotaSt = true;
        }
    } else {
        r.zeraSt = true;
    }

    r.ipi = t.TI == 1 && t.ZI != 1;
    // The two flags are opposites, so the IPI is either opened or cleared.
    r.zeraIpi = !r.ipi;

    const bool pisTributado = t.TP == 1 && t.ZP == 0;
    // In this method PIS and COFINS are judged one after the other. Types 2 and 3 clear the tax,
    // and the remaining cases clear its base too. A TP of 4, for example, clears PIS and its base,
    // is copied to TC, and so clears COFINS and its base as well; the copy must therefore come
    // before the COFINS test.
    if (metodo == QLatin1String("METODO_A")) {
        r.situacaoPisCofinsEditavel = true;
        if (pisTributado) {
            r.aliquotaPis = r.liberaBasePis = r.liberaBasePis2 = true;
        } else if (t.TP == 2 || t.TP == 3) {
            r.zeraPis = true;
        } else {
            r.zeraPis = r.zeraBasePis = true;
            t.TC = t.TP; // the COFINS follows the PIS here
        }
        if (t.TC == 1 && t.ZC == 0) {
            r.aliquotaCofins = r.liberaBaseCofins = r.liberaBaseCofins2 = true;
        } else if (t.TC == 2 || t.TC == 3) {
            r.zeraCofins = true;
        } else {
            r.zeraCofins = r.zeraBaseCofins = true;
        }
    } else if (C != 0) {
        r.situacaoPisCofinsEditavel = true;
        r.aliquotaPis = t.ZP != 1;
        r.aliquotaCofins = t.ZC != 1;
        r.liberaBasePis = t.ZP != 1;
        r.liberaBasePis2 = r.liberaBaseCofins = r.liberaBaseCofins2 = pisTributado;
    } else {
        r.liberaBasePis = r.liberaBasePis2 = r.liberaBaseCofins = r.liberaBaseCofins2 = pisTributado;
    }

    r.transferencia090 = situacaoIcms == QLatin1String("090") && X == 1;
    return r;
}

// ---- PIS/COFINS method B ----

const char* const kMensagemSemClassificacao =
    "Classificação Fiscal não informada para o produto selecionado, deve ser informada no Cadastro do produto! "
    "Verifique também se o almoxarifado padrão está preenchido!";

// The first match wins: the customer's rule, then the CFOP's, then the fiscal classification's. A
// final consumer or individual is offered only the rules made for them, with no fallback to the
// general ones, so the result can be empty. The returned copy carries the number of its origin,
// which MensagemRegraSemSituacao uses to choose the text.
std::optional<RegraPisCofins> EscolheRegraPisCofins(const CandidatosPisCofins& c)
{
    auto com = [](RegraPisCofins r, int regra, int consumidor) {
        r.regra = regra;
        r.consumidor = consumidor;
        return std::optional<RegraPisCofins>(r);
    };
    if (c.cliente)
        return com(*c.cliente, 1, 0);
    if (c.consumidorOuFisica && c.cfopFisica)
        return com(*c.cfopFisica, 2, 1);
    if (!c.consumidorOuFisica && c.cfop)
        return com(*c.cfop, 3, 0);
    if (c.consumidorOuFisica && c.classificacaoFisica)
        return com(*c.classificacaoFisica, 4, 1);
    if (!c.consumidorOuFisica && c.classificacao)
        return com(*c.classificacao, 4, 0);
    return std::nullopt;
}

MensagemPisCofins MensagemRegraSemSituacao(const RegraPisCofins& r, const QString& C, const QString& cliente,
                                           const QString& cfop)
{
    const QString primeiro = QStringLiteral(
        "O Código da situação tributária para PIS/COFINS deve ser preenchido no cadastro classificação fiscal: ");
    const QString terceiro = QStringLiteral(
        "O Código da situação tributária para PIS/COFINS deve ser preenchido no cadastro de classificação fiscal: ");
    // The number set by EscolheRegraPisCofins selects the register page named in the text; origin
    // 4 lands in the default branch, where the consumer mark picks the wording. The flag is true
    // for origins 1 and 2 only.
    switch (r.regra) {
    case 1:
        return {primeiro + C + QStringLiteral("na Aba \"Clientes\" para o cliente: ") + cliente, true};
    case 2:
        return {primeiro + C
                    + QStringLiteral("na Aba (PIS/COFINS - Consumidor Final/Pessoa Física) para variação por cfop: ")
                    + cfop,
                true};
    case 3:
        return {terceiro + C + QStringLiteral(" para variação por cfop: ") + cfop, false};
    default:
        if (r.consumidor > 0)
            return {QStringLiteral("O Código da situação tributária para (PIS/COFINS - Consumidor Final/Pessoa Física) "
                                   "deve ser preenchido no cadastro de classificação fiscal: ")
                        + C,
                    false};
        return {terceiro + C, false};
    }
}

// ---- Product choice ----

ColunasGrupoIcms ColunasGrupoIcmsCliente(const LinhaGrupoIcms& l, int S, int C)
{
    const int E = l.excecaoSimplesNacional;
    auto nvl = [](const std::optional<double>& v, double alt = 0) { return v ? *v : alt; };
    ColunasGrupoIcms c;
    // The Simples Nacional columns have no fallback: a null rate or reduction becomes 0, even if
    // the general column has a value.
    if (S == 1 && E == 1) {
        c.situacao = l.cstSimplesNacional;
        c.aliquota = nvl(l.aliquotaSimplesNacional);
        c.reducao = nvl(l.reducaoSimplesNacional);
    } else if (C == 1) {
        c.situacao = l.cstConsumidorFinal.isEmpty() ? l.cst : l.cstConsumidorFinal;
        // Null and 0 differ here: with a general rate of 18, a null consumer rate gives 18, while
        // a consumer rate of 0 stays 0.
        c.aliquota = nvl(l.aliquotaConsumidorFinal, nvl(l.aliquota));
        c.reducao = nvl(l.reducaoConsumidorFinal, nvl(l.reducao));
    } else {
        c.situacao = l.cst;
        c.aliquota = nvl(l.aliquota);
        c.reducao = nvl(l.reducao);
    }
    const double consumidor = nvl(l.icmsDiferidoConsumidorFinal, nvl(l.icmsDiferido));
    // The deferral is chosen apart from the rate, but with the same precedence. For S other than 0
    // or 1 it keeps the structure's default.
    if (S == 1)
        c.icmsDiferido = E == 1 ? nvl(l.icmsDiferidoSimplesNacional) : C == 1 ? consumidor : nvl(l.icmsDiferido);
    else if (S == 0)
        c.icmsDiferido = C == 1 ? consumidor : nvl(l.icmsDiferido);
    return c;
}

QString MensagemCreditoPresumido(const QString& uf, const QString& codigoAjuste, const QString& codigoAjusteApuracao,
                                 const QString& idHistorico, const QString& observacao)
{
    // Reports only the first gap in this order, so several gaps show up one at a time. Blanks
    // count as empty, and with the four fields filled the result is empty.
    QString falta;
    if (codigoAjuste.trimmed().isEmpty())
        falta = QStringLiteral(", porém não foi informado o Código Ajuste Doc. Fiscal da Apuração e EFD");
    else if (codigoAjusteApuracao.trimmed().isEmpty())
        falta = QStringLiteral(", porém não foi informado o Código Ajuste Apuração ICMS da Apuração e EFD ");
    else if (idHistorico.trimmed().isEmpty())
        falta = QStringLiteral(", porém não foi informado o Histórico da Apuração e EFD");
    else if (observacao.trimmed().isEmpty())
        falta = QStringLiteral(", porém não foi informado a Observação da Apuração e EFD");
    else
        return {};
    return QStringLiteral("ATENÇÃO: Grupo de ICMS possui alíquota de Crédito Presumido informada para o estado de ") + uf
        + falta + QStringLiteral("Por favor, corrija a parametrização ou contacte o Suporte!");
}

void DefaultsMonofasicosProduto(ValoresMonofasicos& v, const QString& situacao, const MonofasicoGrupoIcms& g)
{
    v.ADREMICMSRETEN = g.adRemReten;
    v.ADREMICMSRET = g.adRemRet;
    v.MOTREDADREM = g.motivoReducao;
    // A newly chosen product has no quantities yet, so amounts of the previous one must not
    // remain. A situation that is not monophasic ends here, with its rate and reduction untouched.
    v.QBCMONORETEN = v.VICMSMONORETEN = v.QBCMONORET = v.VICMSMONORET = 0;
    if (!SituacaoMonofasica(situacao))
        return;
    v.ICMS = g.aliquotaMonofasica;
    v.REDUCAO_BASE_ICMS = g.aliquotaBeneficio;
    if (situacao == QLatin1String("015")) {
        const double A = g.aliquotaMonofasica;
        v.ICMS = A - A * g.adRemReten / 100;
        v.ADREMICMSRETEN = A;
        v.PERCENTUAL_INDICE_MISTURA = g.indiceMistura;
        v.PERCENTUAL_DESTINO = g.aliquotaDestino;
        v.CODIGO_PRODUTO_ANP = g.codigoProdutoAnp;
    } else if (situacao == QLatin1String("061")) {
        v.ICMS = 0;
    }
}

// ---- Value routines ----

double ValorOperacaoItem(const NotaValorOperacao& n, const QString& unidade, double quantidade, double peso,
                         double valorUnitario, double valorTotal, double descontoValor)
{
    if (!n.encontrada)
        return 0;
    if (n.notaComplemento == 1)
        return valorTotal;
    // A sale from a point of sale with no coupon and no discount keeps its entered total; with a
    // discount or a coupon the value is built again from price and weight or quantity.
    if (!n.pontoVenda.isEmpty() && n.idCupom.isEmpty() && descontoValor == 0)
        return valorTotal;
    if (unidade.toUpper() == QLatin1String("KG"))
        return peso * valorUnitario;
    return quantidade * valorUnitario;
}

// Only the item's unit is put into upper case, so the taxable unit must arrive that way. 2500 KG
// become 2.5 TON and 2.5 KG become 2500 G. Other pairs return the quantity unconverted, except MC
// to KG, which gives 0.
double QuantidadeUnidadeTributavel(const QString& unidadeItem, const QString& t, double quantidade)
{
    const QString u = unidadeItem.toUpper();
    if (u == t)
        return quantidade;
    if (t == QLatin1String("TON") && u == QLatin1String("KG"))
        return quantidade > 0 ? quantidade / 1000 : 0;
    if (t == QLatin1String("G") && u == QLatin1String("KG"))
        return quantidade > 0 ? quantidade * 1000 : 0;
    if (t == QLatin1String("KG") && u == QLatin1String("MC"))
        return 0;
    return quantidade;
}

// ---- Export ----

ConfiguracaoExportacao ConfiguraAbaExportacao(double utilizaExportacao, const QString& subOperacao, double indireta,
                                              double lote)
{
    ConfiguracaoExportacao c;
    // The page needs both conditions; its references additionally need an indirect export or a
    // lot, and either one opens its own kind of note.
    if (utilizaExportacao != 0 || subOperacao != QLatin1String("EXP"))
        return c;
    c.pagina = true;
    if (indireta != 1 && lote != 1)
        return c;
    c.referencias = true;
    c.notaEntrada = indireta == 1;
    c.notaSaida = lote == 1;
    return c;
}

double QuantidadeExportavel(const QString& unidade, double quantidade, double peso)
{
    return unidade == QLatin1String("KG") ? peso : quantidade;
}

QString MensagemQuantidadeExportada(double totalReferencias, double Q)
{
    // The sum counts to thousandths; quantities are stored with four decimals.
    const auto total = std::llround(std::round(totalReferencias * 1000) * 10);
    // Both sides are compared as whole ten-thousandths, so binary noise cannot cause a false
    // warning: references of 0.1 and 0.2 and an item of 0.3 are both 3000.
    const auto item = std::llround(Q * 10000);
    if (total == item)
        return {};
    const QString totalTexto = format::FloatToStr(std::round(totalReferencias * 1000) / 1000);
    return QStringLiteral("Atenção! Na aba exportação, a quantidade informada que será exportada está %1 que a "
                          "quantidade do item da Nota! Quantidade exportada:")
               .arg(total > item ? QStringLiteral("maior") : QStringLiteral("menor"))
        + totalTexto + QStringLiteral(", Quantidade do item:") + format::FloatToStr(Q)
        + QStringLiteral(".  Por Favor verifique!");
}

// Returns the first reason for refusal, or an empty text when the reference is acceptable. The
// available quantity is checked for lots only, and using it up exactly is allowed.
QString RecusaReferenciaExportacao(const QString& numeroRe, double quantidadeExportada, bool lote,
                                   double quantidadeLote)
{
    if (numeroRe.trimmed().isEmpty())
        return QStringLiteral(
            "Atenção! É obrigatório informar o Número Registro de Exportação (R.E.)! Por favor verifique!");
    if (quantidadeExportada <= 0)
        return QStringLiteral("Atenção! A quantidade exportada deve ser maior que zero! Por favor verifique!");
    if (lote && quantidadeLote < quantidadeExportada)
        return QStringLiteral("Atenção! A quantidade exportada não poderá ser maior que a quantidade disponível no "
                              "lote! Por favor verifique!");
    return {};
}

} // namespace talvo::standalone_invoice
