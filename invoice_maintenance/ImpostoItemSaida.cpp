/*
 * Calculates the taxes of one sale item: ICMS, ST, the exemption value, monophasic fuel ICMS, the
 * line total and DIFAL. The routines read the item and invoice rows, write amounts to the item row
 * only, and return a text when a change or calculation is refused, empty when it is accepted.
 * EstadoImpostoItemSaida carries settings between them: CarregaBeneficioFiscal fills the
 * resolution flag and adjustment code that CalculaDesoneracaoICMS reads.
 * CarregaParametrosMonofasicos puts the ad rem rates and percentages on the item, so it has to run
 * before CalculaICMSMonofasico multiplies them by quantities. SaiAliquotaReducao joins both
 * worlds, taking either the monophasic path or the ordinary base calculation followed by the
 * exemption.
 */
#include "invoice_maintenance/ImpostoItemSaida.h"

#include "frame/U_RotinasBanco.h"
#include "frame/U_Utilitarios.h"
#include "invoice_maintenance/CamposItem.h"
#include "invoice_maintenance/ImpostoItemDevolucao.h"

#include <QDateTime>

#include <algorithm>

namespace talvo::invoice_maintenance {

namespace {

using namespace campos;

// Used for money amounts and for the monophasic retention base; ad rem rates and the
// mixture-adjusted quantity keep four decimals through round4.
double round2(double v) { return frame::Arredonda(2, v); }
double round4(double v) { return frame::Arredonda(4, v); }

// The exemption value may be held under either of two column names, so it is reached through this
// helper rather than by a fixed name.
db::Field* valorDesoneracao(db::DataSet& item) { return campo(item, {"VALOR_DESONERACAO_ICMS", "VALOR_DESONERACAO"}); }

// The region of the invoice customer's state (ICMS group lines are kept by region).
const char* const kRegiaoCliente =
    "(SELECT E.CODIGO_REGIAO_UF FROM TALVO_FIN.CLIENTE C JOIN TALVO_MAT.ESTADO E ON E.UF = C.UF"
    " WHERE C.CODIGO_CLIENTE = :CODIGO_CLIENTE)";

} // namespace

// Compares the kind of situation the item had with the kind of the new code. "002" to "061"
// passes, "015" to "061" is refused by the last test, and "000" to "002" by the second.
QString ValidaSituacaoMonofasica(bool eraMonofasica, bool era015, const QString& novaSituacao)
{
    const bool novaMonofasica = devolucao::SituacaoMonofasica(novaSituacao);
    if (eraMonofasica && !novaMonofasica)
        return QStringLiteral("Não é possível gravar! A Situação Tributária de ICMS deste item é de Tributação "
                              "Monofásica e não pode ser modificada para outra que não seja do mesmo tipo!");
    if (!eraMonofasica && novaMonofasica)
        return QStringLiteral("Não é possível gravar! A Situação Tributária de ICMS deste item NÃO é de Tributação "
                              "Monofásica e não pode ser modificada para uma que seja do tipo Monofásico. A alteração "
                              "deve ser feita para uma situação tributária do mesmo tipo.");
    // Both sides are known to be monophasic here when novaMonofasica is true, so this test only
    // separates "015" from the other three, in both directions.
    if (novaMonofasica && era015 != (novaSituacao == QLatin1String("015")))
        return QStringLiteral("Não é permitido alterar a situação Tributária do item quando ela reflete no Valor Total "
                              "da Nota!.");
    return {};
}

// Base times rate, less the deferred share, stored unrounded. With a base of 1000, a rate of 18
// and a deferral of 50, the value is 180 and then 90. Nothing is written unless the row is in
// edit.
void calculaICMS(db::DataSet& item)
{
    if (!emEdicao(item))
        return;
    double valor = num(item, "BASE_CALCULO_ICMS") * num(item, "ALIQUOTA_ICMS_NFE") / 100;
    valor = (1 - num(item, "ICMS_DIFERIDO") / 100) * valor;
    poe(item, "VALOR_ICMS_NFE", valor);
}

// Runs when the reduction rate is left. The monophasic path recalculates only if the rate changed;
// the ordinary path recalculates base and value on each call and limits just the exemption to a
// changed rate. The caller keeps old_aliquota_reducao between calls.
QString SaiAliquotaReducao(db::DataSet& item, db::DataSet& nota, const EstadoImpostoItemSaida& estado,
                           const QString& metodo, bool painelMonofasico, const CalculoIcmsNota& calculo,
                           double& old_aliquota_reducao)
{
    const double reducao = num(item, "ALIQUOTA_REDUCAO");
    // Called even after a refusal, so leaving the field again with the same positive rate does not
    // repeat the calculation or its message. Negative rates are remembered as 0.
    const auto lembra = [&] { old_aliquota_reducao = reducao > 0 ? reducao : 0; };
    if (painelMonofasico && frame::CSTMonofasica(txt(item, "SITUACAO_TRIBUTARIA_ICMS"))) {
        QString recusa;
        if (reducao != old_aliquota_reducao) {
            recusa = CalculaICMSMonofasico(item);
            lembra();
        }
        return recusa;
    }
    // Items measured by "P" are priced by weight, the others by quantity, and the merchandise
    // value below depends on that choice.
    const double quantidade = txt(item, "TIPO_UNIDADE_MEDIDA") == QLatin1String("P") ? num(item, "PESO")
                                                                                       : num(item, "QUANTIDADE");
    // The higher of the two unit prices counts: 5 units at 10 with a VALOR_UNITARIO_PAUTA of 12
    // give 60, not 50.
    const double mercadoria = quantidade * std::max(num(item, "VALOR_UNITARIO"), num(item, "VALOR_UNITARIO_PAUTA"));
    // IPI enters the calculation only when the item's flag is exactly 1; otherwise 0 is passed.
    const double ipi = campo(item, {"AGREGAR_IPI_ICMS", "AGREGA_IPI_BASE_ICMS"})->AsFloat() == 1 ? num(item, "VALOR_IPI_NFE") : 0;
    // The callback takes its last six arguments by reference, so they need local variables seeded
    // from the row. Only the base and the ICMS value are copied back; whatever it does to the
    // rate, reduction, discount or expenses is dropped.
    double valorIcms = num(item, "VALOR_ICMS_NFE");
    double despesasItem = 0;
    double descontoItem = num(item, "DESCONTO");
    double base = num(item, "BASE_CALCULO_ICMS");
    double reducaoIcms = reducao;
    double aliquota = num(item, "ALIQUOTA_ICMS_NFE");
    calculo(num(nota, "DESCONTO"), mercadoria, num(nota, "TOTAL_PRODUTOS"), num(nota, "DESPESAS_ACESSORIAS"),
            campo(item, {"VALOR_FRETE", "FRETE"})->AsFloat(), ipi, num(item, "CODIGO_TIPO_TRIBUTACAO_ICMS"), true, true,
            aliquota, reducaoIcms, base, descontoItem, despesasItem, valorIcms);
    // The base must reach the row before CalculaDesoneracaoICMS runs, because that routine reads
    // BASE_CALCULO_ICMS from the item and not from this local.
    poe(item, "BASE_CALCULO_ICMS", base);
    poe(item, "VALOR_ICMS_NFE", valorIcms);
    QString recusa;
    if (reducao != old_aliquota_reducao) {
        recusa = CalculaDesoneracaoICMS(item, nota, estado, metodo);
        lembra();
    }
    return recusa;
}

// Only the existence of a row for this company and situation matters; the benefit code itself is
// not used.
bool VerificaBeneficioICMS(const QString& situacaoTributaria, double codigoEmpresa)
{
    auto q = abre({"SELECT CODIGO_BENEFICIO FROM TALVO_FIS.EMPRESA_BENEFICIO_ICMS",
                   " WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA AND CODIGO_SITUACAO_TRIBUTARIA = :CODIGO_SITUACAO_TRIBUTARIA"},
                  [&](db::Query& c) {
                      c.ParamByName("CODIGO_EMPRESA")->SetAsFloat(codigoEmpresa);
                      c.ParamByName("CODIGO_SITUACAO_TRIBUTARIA")->SetAsString(situacaoTributaria);
                  });
    return !q->IsEmpty();
}

// Works in two stages: the method, the invoice and the state select an action, then the switch
// applies it. Nothing is written during selection, so the refusal for a rate of 100 leaves the
// item as it was. A method name not tested here ends in Manter and changes nothing.
QString CalculaDesoneracaoICMS(db::DataSet& item, db::DataSet& nota, const EstadoImpostoItemSaida& estado,
                               const QString& metodo)
{
    const double a = num(item, "ALIQUOTA_DESONERACAO");
    const double r = num(item, "ALIQUOTA_REDUCAO");
    const double P = num(item, "PRECO_NOTA_FISCAL");
    const double B = num(item, "BASE_CALCULO_ICMS");
    db::Field* valor = valorDesoneracao(item);

    // Manter touches nothing and Limpar removes a positive exemption. F1, F2 and F3 each store the
    // formula of the same name, and SplitH2 stores F2 or keeps the present value while stamping
    // the reason and adjustment again.
    enum class Acao { Manter, Limpar, F1, F2, F3, SplitH2 };
    int motivo = 9;
    const int D = estado.V_Diferimento;
    const int RT = estado.V_CodigoTipoReducao;
    // Chooses by deferral and reduction type. D = 0 with RT of 1 or more gives F3 if both rates
    // are positive. Any other combination gives F2 only for D = 1 with a positive exemption rate.
    // So D = 1, a = 12 gives F2, while D = 0, RT = 0 clears.
    const auto split = [&]() {
        if (D != 0 || RT < 1)
            return a > 0 && D == 1 ? Acao::F2 : Acao::Limpar;
        return a > 0 && r > 0 ? Acao::F3 : Acao::Limpar;
    };

    const bool suframa = !txt(nota, "SUFRAMA").trimmed().isEmpty();
    Acao acao = Acao::Manter;
    bool especial = false;
    // Only these two methods have the special route for a SUFRAMA registration or a public body.
    // When it applies, the benefit lookup further down is skipped altogether.
    if (metodo == QLatin1String("METODO_M") || metodo == QLatin1String("METODO_H")) {
        db::Field* validade = nota.FieldByName(QStringLiteral("DATA_VALIDADE_SUFRAMA"));
        // The null test comes first so that a missing validity date never reaches the comparison.
        // Only the date parts are compared, so an invoice leaving on the day of expiry still
        // qualifies. Operation "B" never does.
        const bool suframaValida = suframa && !validade->IsNull() &&
                                   nota.FieldByName(QStringLiteral("DATA_SAIDA"))->AsDateTime().date() <=
                                       validade->AsDateTime().date() &&
                                   txt(nota, "OPERACAO") != QLatin1String("B");
        const bool orgaoPublico = num(nota, "ORGAO_PUBLICO") == 1;
        if (suframaValida || orgaoPublico) {
            especial = true;
            acao = Acao::F1;
            // Reason 8 needs a public body with no registration text at all. A public body that
            // has one gets 7, even when the registration itself did not qualify.
            motivo = orgaoPublico && !suframa ? 8 : 7;
        }
    }
    if (!especial) {
        // These two methods take part only when the invoice has no SUFRAMA registration; with one,
        // the action stays Manter and the existing exemption is kept.
        const bool outros = metodo == QLatin1String("METODO_O") || metodo == QLatin1String("METODO_P");
        const bool conhecido = metodo == QLatin1String("METODO_M") || metodo == QLatin1String("METODO_E") ||
                               metodo == QLatin1String("METODO_H") || (outros && !suframa);
        if (conhecido) {
            // The tests are ordered so that the database is queried only when the invoice requires
            // the benefit and the exemption rate is positive.
            const bool ben = num(nota, "EXIGE_BENEFICIO_FISCAL_ICMS") == 1 && a > 0 &&
                             VerificaBeneficioICMS(estado.V_CodigoSituacaoTributaria, num(nota, "CODIGO_EMPRESA"));
            const int T = estado.V_CodigoTipoTributacao;
            // Without the benefit, an exemption calculated earlier must not remain on the item,
            // hence clearing instead of keeping.
            if (!ben)
                acao = Acao::Limpar;
            else if (estado.V_PossuiResolucaoSefaz_33 == 1) {
                // With the resolution flag set, a tax type other than 1 goes straight to F2. For
                // type 1, METODO_H uses the common split only with D = 0 and RT of 1 or more, and
                // SplitH2 otherwise; the other methods use the split every time.
                if (T != 1)
                    acao = Acao::F2;
                else if (metodo != QLatin1String("METODO_H"))
                    acao = split();
                else if (D == 0 && RT >= 1)
                    acao = split();
                else
                    acao = Acao::SplitH2;
            } else
                acao = metodo == QLatin1String("METODO_M") ? Acao::F1 : Acao::Manter;
        }
    }

    // F2 and F3 divide by 1 - a / 100, which is 0 at a rate of 100. F1 has no such division and
    // stays allowed at 100, as does SplitH2 when it would only keep the current value.
    if ((acao == Acao::F2 || acao == Acao::F3 || (acao == Acao::SplitH2 && a > 0 && D == 1)) && a == 100)
        return QStringLiteral("Não é possível calcular a desoneração do ICMS com a Alíquota Desoneração de 100%! "
                              "Os valores do item não foram alterados.");

    // With a = 20, B = 1000, P = 800 and r = 50: f1 is 200; f2 is 800 / 0.8 * 0.2 = 200; f3 is 0.9
    // * 800 / 0.8 - 800 = 100. All three are computed before the choice is applied. At a = 100 the
    // divisions yield no usable number, but the check above keeps those results from being stored.
    const double f1 = a / 100 * B;
    const double f2 = P / (1 - a / 100) * (a / 100);
    const double f3 = (1 - a / 100 * (1 - r / 100)) * P / (1 - a / 100) - P;
    // The value is stored in every case, but the reason and the adjustment code only accompany a
    // positive one. F1 passes false and so leaves the adjustment code alone.
    const auto define = [&](double v, bool ajuste) {
        valor->SetAsFloat(v);
        if (v > 0) {
            item.FieldByName(QStringLiteral("MOTIVO_DESONERACAO_ICMS"))->SetAsFloat(motivo);
            // An empty adjustment code is stored as null rather than as an empty text.
            if (ajuste)
                item.FieldByName(QStringLiteral("COD_AJUSTE_ICMS_DESONERADO"))->SetValue(estado.V_CodigoAjusteIcmsDesonerado.isEmpty() ? QVariant() : QVariant(estado.V_CodigoAjusteIcmsDesonerado));
        }
    };
    switch (acao) {
    case Acao::Manter:
        break;
    case Acao::Limpar:
        // The reason and adjustment are cleared only together with a positive value; if the value
        // is already 0, these fields are not touched.
        if (valor->AsFloat() > 0) {
            valor->SetAsFloat(0);
            item.FieldByName(QStringLiteral("MOTIVO_DESONERACAO_ICMS"))->Clear();
            item.FieldByName(QStringLiteral("COD_AJUSTE_ICMS_DESONERADO"))->Clear();
        }
        break;
    case Acao::F1:
        define(f1, false);
        break;
    case Acao::F2:
        define(f2, true);
        break;
    case Acao::F3:
        define(f3, true);
        break;
    case Acao::SplitH2:
        // F2 replaces the value only for a positive rate with D = 1. In the other cases the value
        // already on the item is kept and, if positive, goes through define again to receive the
        // reason and the adjustment code.
        if (a > 0 && D == 1)
            valor->SetAsFloat(f2);
        if (valor->AsFloat() > 0) {
            motivo = 9;
            define(valor->AsFloat(), true);
        }
        break;
    }
    return {};
}

// ST rate on the ST base, less the item's own ICMS after its proportional annulment. Own ICMS of
// 12 on 1000 is 120, and an annulment of 25 leaves 90 to deduct; ST of 18 on 1400 is 252, giving
// 162. The result is not rounded, and a rate of 0 or less leaves the stored value untouched.
void CalculaValorIcmsST(db::DataSet& item)
{
    const double aliquotaSt = num(item, "ALIQUOTA_ICMS_ST");
    if (aliquotaSt <= 0)
        return;
    const double proprio = num(item, "ALIQUOTA_ICMS") / 100 * num(item, "BASE_CALCULO_ICMS");
    const double valor = aliquotaSt / 100 * campo(item, {"BASE_CALCULO_ICMS_ST", "BASE_CALCULO_ST"})->AsFloat() -
                         (proprio - proprio * num(item, "ANULACAO_PROPORCIONAL") / 100);
    poe(item, "VALOR_ICMS_ST", valor);
}

// Loads the benefit of type 'ID' from the ICMS group line that matches the product, the customer's
// region and the order category. If several match, the lowest benefit id wins; if none does, the
// state stays as the caller passed it.
void CarregaBeneficioFiscal(db::DataSet& item, db::DataSet& nota, EstadoImpostoItemSaida& estado)
{
    const QString regiao = frame::RegiaoUFCliente(num(nota, "CODIGO_CLIENTE"));
    auto q = abre({"SELECT NVL(B.POSSUI_RESOLUCAO_SEFAZ_33, 0) POSSUI_RESOLUCAO_SEFAZ_33, B.ALIQUOTA_BENEFICIO_FISCAL,",
                   "       B.REDUCAO_BENEFICIO_FISCAL, B.CODIGO_AJUSTE",
                   "  FROM TALVO_VEN.PRODUTO P",
                   "  JOIN TALVO_VEN.ITEM_GRUPO_ICMS IG ON IG.SEQUENCIAL_GRUPO_ICMS = P.SEQUENCIAL_GRUPO_ICMS",
                   "  JOIN TALVO_VEN.GRUPO_ICMS_BENEFICIO_FISCAL B ON B.SEQUENCIAL_ITEM_GRUPO_ICMS = IG.SEQUENCIAL_ITEM_GRUPO_ICMS",
                   " WHERE P.SEQUENCIAL_PRODUTO = :SEQUENCIAL_PRODUTO",
                   "   AND IG.DESTINO = :DESTINO",
                   "   AND IG.SEQUENCIAL_CATEGORIA_PEDIDO = :SEQUENCIAL_CATEGORIA_PEDIDO",
                   "   AND B.BENEFICIO_FISCAL = 'ID'",
                   " ORDER BY B.ID_GRUPO_ICMS_BENEFICIO_FISCAL"},
                  [&](db::Query& c) {
                      c.ParamByName("SEQUENCIAL_PRODUTO")->SetAsFloat(num(item, "SEQUENCIAL_PRODUTO"));
                      c.ParamByName("DESTINO")->SetAsString(regiao);
                      c.ParamByName("SEQUENCIAL_CATEGORIA_PEDIDO")->SetAsFloat(num(nota, "SEQUENCIAL_CATEGORIA_PEDIDO"));
                  });
    if (q->IsEmpty())
        return;
    estado.V_PossuiResolucaoSefaz_33 = int(q->FieldByName("POSSUI_RESOLUCAO_SEFAZ_33")->AsFloat());
    estado.V_AliquotaBeneficioFiscal = q->FieldByName("ALIQUOTA_BENEFICIO_FISCAL")->AsFloat();
    estado.V_ReducaoBeneficioFiscal = q->FieldByName("REDUCAO_BENEFICIO_FISCAL")->AsFloat();
    // The code is kept only when the resolution flag is not 0. An empty one later makes
    // CalculaDesoneracaoICMS store null.
    estado.V_CodigoAjusteIcmsDesonerado =
        estado.V_PossuiResolucaoSefaz_33 == 0 ? QString() : q->FieldByName("CODIGO_AJUSTE")->AsString();
}

// First loads the group's ad rem settings into the state, which happens even outside edit, then
// writes the item's defaults for its situation. The amounts themselves are left to
// CalculaICMSMonofasico.
void CarregaParametrosMonofasicos(db::DataSet& item, db::DataSet& nota, EstadoImpostoItemSaida& estado)
{
    // These start from neutral values so that an item with no matching group line does not take
    // them over from the item handled before. The 9 is also what the query gives for a null
    // MOTREDADREM.
    estado.V_AliquotaAdRemICMSRetidoAnteriormente = 0;
    estado.V_AliquotaReducaoAdRemICMS = 0;
    estado.V_AliquotaICMSDiferido = 0;
    estado.V_AliquotaAdRemICMS = 0;
    estado.V_IndiceMistura = 0;
    estado.V_AliquotaDestino = 0;
    estado.V_MotivoReducaoAdRem = 9;

    const QString situacao = txt(item, "SITUACAO_TRIBUTARIA_ICMS");
    const QString regiao = frame::RegiaoUFCliente(num(nota, "CODIGO_CLIENTE"));
    // Every product of the item's material shares the group lines; the item's own product first.
    auto q = abre({"SELECT NVL(IG.ADREMICMSRETEN, 0) ADREMICMSRETEN, NVL(IG.ADREMICMSRET, 0) ADREMICMSRET,",
                   "       NVL(IG.REDUCAO, 0) REDUCAO, NVL(IG.ICMS_DIFERIDO, 0) ICMS_DIFERIDO,",
                   "       NVL(IG.ALIQUOTA_DESTINO, 0) ALIQUOTA_DESTINO, IG.ALIQUOTA, NVL(IG.MOTREDADREM, 9) MOTREDADREM,",
                   "       NVL(P.INDICE_MISTURA, 0) INDICE_MISTURA",
                   "  FROM TALVO_VEN.PRODUTO P",
                   "  JOIN TALVO_MAT.MATERIAL M ON M.CODIGO_MATERIAL = P.CODIGO_MATERIAL",
                   "  JOIN TALVO_VEN.ITEM_GRUPO_ICMS IG ON IG.SEQUENCIAL_GRUPO_ICMS = P.SEQUENCIAL_GRUPO_ICMS",
                   " WHERE M.CODIGO_MATERIAL = (SELECT X.CODIGO_MATERIAL FROM TALVO_VEN.PRODUTO X",
                   "                             WHERE X.SEQUENCIAL_PRODUTO = :SEQUENCIAL_PRODUTO)",
                   "   AND IG.DESTINO = :DESTINO",
                   "   AND IG.CODIGO_SITUACAO_TRIBUTARIA = :CODIGO_SITUACAO_TRIBUTARIA",
                   " ORDER BY CASE WHEN P.SEQUENCIAL_PRODUTO = :SEQUENCIAL_PRODUTO THEN 0 ELSE 1 END,",
                   "          P.SEQUENCIAL_PRODUTO, IG.SEQUENCIAL_ITEM_GRUPO_ICMS"},
                  [&](db::Query& c) {
                      c.ParamByName("SEQUENCIAL_PRODUTO")->SetAsFloat(num(item, "SEQUENCIAL_PRODUTO"));
                      c.ParamByName("DESTINO")->SetAsString(regiao);
                      c.ParamByName("CODIGO_SITUACAO_TRIBUTARIA")->SetAsString(situacao);
                  });
    // Only the first row is read, so the query's ordering decides which product's rates and
    // mixture index are used.
    if (!q->IsEmpty()) {
        estado.V_AliquotaAdRemICMSRetencao = q->FieldByName("ADREMICMSRETEN")->AsFloat();
        estado.V_AliquotaAdRemICMSRetidoAnteriormente = q->FieldByName("ADREMICMSRET")->AsFloat();
        estado.V_AliquotaReducaoAdRemICMS = q->FieldByName("REDUCAO")->AsFloat();
        estado.V_MotivoReducaoAdRem = int(q->FieldByName("MOTREDADREM")->AsFloat());
        estado.V_AliquotaICMSDiferido = q->FieldByName("ICMS_DIFERIDO")->AsFloat();
        estado.V_AliquotaAdRemICMS = q->FieldByName("ALIQUOTA")->AsFloat();
        estado.V_AliquotaDestino = q->FieldByName("ALIQUOTA_DESTINO")->AsFloat();
        estado.V_IndiceMistura = q->FieldByName("INDICE_MISTURA")->AsFloat();
    }
    if (!emEdicao(item))
        return;

    const auto zera = [&](std::initializer_list<const char*> nomes) {
        for (const char* n : nomes)
            poe(item, n, 0);
    };
    // Both rate columns have to move together: the monophasic calculation reads ALIQUOTA_ICMS_NFE,
    // while CalculaValorIcmsST reads ALIQUOTA_ICMS.
    const auto aliquota = [&](double v) {
        poe(item, "ALIQUOTA_ICMS_NFE", v);
        poe(item, "ALIQUOTA_ICMS", v);
    };
    // An item outside the monophasic situations loses its monophasic values and also gets 0 in
    // both rates, so an ordinary rate has to be set after this call, not before.
    if (!frame::CSTMonofasica(situacao)) {
        aliquota(0);
        zera({"QBCMONORETEN", "ADREMICMSRETEN", "VICMSMONORETEN", "PERCENTUAL_INDICE_MISTURA", "PERCENTUAL_DESTINO",
              "QBCMONORET", "ADREMICMSRET", "VICMSMONORET", "VICMSMONOOP", "VICMSMONODIF"});
        poe(item, "MOTREDADREM", 9);
        return;
    }
    // Only the last two characters select the branch, so the first one plays no part: "002" and
    // "102" are handled alike.
    const QString final = situacao.right(2);
    if (final == QLatin1String("02")) {
        aliquota(estado.V_AliquotaAdRemICMS);
        zera({"QBCMONORETEN", "ADREMICMSRETEN", "VICMSMONORETEN", "QBCMONORET", "ADREMICMSRET", "VICMSMONORET",
              "VICMSMONOOP", "VICMSMONODIF", "PERCENTUAL_INDICE_MISTURA", "PERCENTUAL_DESTINO"});
        poe(item, "MOTREDADREM", 9);
    } else if (final == QLatin1String("15")) {
        // The item's own rate is reduced but the retention rate is not: an ad rem rate of 1.5 with
        // a reduction of 20 gives 1.2 here and 1.5 in ADREMICMSRETEN. The retention base and value
        // are not zeroed because CalculaICMSMonofasico writes both for this situation.
        aliquota(round4(estado.V_AliquotaAdRemICMS - estado.V_AliquotaAdRemICMS * estado.V_AliquotaReducaoAdRemICMS / 100));
        poe(item, "ADREMICMSRETEN", round4(estado.V_AliquotaAdRemICMS));
        poe(item, "ALIQUOTA_REDUCAO", estado.V_AliquotaReducaoAdRemICMS);
        poe(item, "MOTREDADREM", estado.V_MotivoReducaoAdRem);
        poe(item, "PERCENTUAL_INDICE_MISTURA", estado.V_IndiceMistura);
        poe(item, "PERCENTUAL_DESTINO", estado.V_AliquotaDestino);
        zera({"QBCMONORET", "ADREMICMSRET", "VICMSMONORET", "VICMSMONOOP", "VICMSMONODIF"});
    } else if (final == QLatin1String("53")) {
        // The full rate is kept here and the deferral goes to its own field, because the later
        // calculation needs the operation's whole value before it splits off the deferred part.
        aliquota(estado.V_AliquotaAdRemICMS);
        poe(item, "ALIQUOTA_REDUCAO", estado.V_AliquotaReducaoAdRemICMS);
        poe(item, "ICMS_DIFERIDO", estado.V_AliquotaICMSDiferido);
        poe(item, "MOTREDADREM", 9);
        zera({"PERCENTUAL_INDICE_MISTURA", "PERCENTUAL_DESTINO", "QBCMONORETEN", "ADREMICMSRETEN", "VICMSMONORETEN",
              "QBCMONORET", "ADREMICMSRET", "VICMSMONORET", "VICMSMONOOP", "VICMSMONODIF"});
    } else if (final == QLatin1String("61")) {
        // The item has no ICMS of its own in this situation; only the rate of the ICMS retained
        // earlier is filled in.
        aliquota(0);
        poe(item, "ADREMICMSRET", estado.V_AliquotaAdRemICMSRetidoAnteriormente);
        poe(item, "MOTREDADREM", 9);
        zera({"PERCENTUAL_INDICE_MISTURA", "PERCENTUAL_DESTINO", "QBCMONORETEN", "ADREMICMSRETEN", "VICMSMONORETEN",
              "VICMSMONOOP", "VICMSMONODIF"});
    }
}

// Converts the item's quantity to the unit in which its product is taxed, comparing units without
// regard to case. 2500 KG become 2.5 for TON, or 2500000 for G. A pair with no rule returns the
// quantity unchanged, and a quantity of 0 or less returns before the unit is looked up.
double QuantidadeTributavel(db::DataSet& item, double sequencialProduto)
{
    const double quantidade = num(item, "QUANTIDADE");
    if (quantidade <= 0)
        return quantidade;
    const QString unidade = txt(item, "CODIGO_UNIDADE_MEDIDA").toUpper();
    const QString tributavel = frame::UnidadeTributavelProduto(sequencialProduto).toUpper();
    if (unidade == tributavel)
        return quantidade;
    if (tributavel == QLatin1String("TON") && unidade == QLatin1String("KG"))
        return quantidade / 1000;
    if (tributavel == QLatin1String("G") && unidade == QLatin1String("KG"))
        return quantidade * 1000;
    // This pair yields 0 rather than the raw quantity, so the bases and values that depend on it
    // also become 0.
    if (tributavel == QLatin1String("KG") && unidade == QLatin1String("MC"))
        return 0;
    return quantidade;
}

// Monophasic ICMS is a rate per unit, so the bases written here are quantities, not money. The
// rates must already be on the item. A missing product or a situation of another kind returns an
// empty text and writes nothing.
QString CalculaICMSMonofasico(db::DataSet& item)
{
    if (item.FieldByName(QStringLiteral("SEQUENCIAL_PRODUTO"))->IsNull())
        return {};
    const QString situacao = txt(item, "SITUACAO_TRIBUTARIA_ICMS");
    const double q = QuantidadeTributavel(item, num(item, "SEQUENCIAL_PRODUTO"));
    if (!frame::CSTMonofasica(situacao))
        return {};
    const QString final = situacao.right(2);
    const double aliquota = num(item, "ALIQUOTA_ICMS_NFE");
    if (final == QLatin1String("02")) {
        poe(item, "BASE_CALCULO_ICMS", q);
        poe(item, "VALOR_ICMS_NFE", round2(aliquota * q));
        poe(item, "BASE_CALCULO", q);
    } else if (final == QLatin1String("15")) {
        const double mistura = num(item, "PERCENTUAL_INDICE_MISTURA");
        // The retention base divides by 1 - mistura / 100, which reaches 0 at 100. The refusal
        // comes before the first write of this branch.
        if (mistura >= 100)
            return QStringLiteral("Não é possível calcular o ICMS monofásico com o Índice de Mistura de %1%! "
                                  "Os valores do item não foram alterados.")
                .arg(mistura);
        // The mixture share is taken out here and recovered for the retention below. With 1000
        // units and an index of 14, the base is 860 and the retention base is 860 / 0.86 * 0.14 =
        // 140.
        const double base = round4(q - q * mistura / 100);
        poe(item, "BASE_CALCULO_ICMS", base);
        poe(item, "VALOR_ICMS_NFE", round2(aliquota * base));
        const double baseRetencao = round2(base / (1 - mistura / 100) * (mistura / 100));
        poe(item, "QBCMONORETEN", baseRetencao);
        double retencao = round2(num(item, "ADREMICMSRETEN") * baseRetencao);
        const double destino = num(item, "PERCENTUAL_DESTINO");
        const double anp = num(item, "CODIGO_PRODUTO_ANP");
        // Only these three product codes share the retention with the destination. The share may
        // be given as a percentage or a factor: above 2 it is divided by 100, up to 2 it
        // multiplies as it is. On a retention of 200, both 50 and 0.5 give 100.
        if (destino > 0 && (anp == 420102004 || anp == 420102005 || anp == 420105001))
            retencao = round2(retencao * destino / (destino > 2 ? 100 : 1));
        poe(item, "VICMSMONORETEN", retencao);
        poe(item, "BASE_CALCULO", base);
    } else if (final == QLatin1String("53")) {
        poe(item, "BASE_CALCULO_ICMS", q);
        // The operation value is rounded before the deferral is taken from it, so the three stored
        // amounts agree. 1000 units at 1.2 with a deferral of 50 give 1200 for the operation, 600
        // deferred and 600 of ICMS.
        const double operacao = round2(aliquota * q);
        poe(item, "VICMSMONOOP", operacao);
        const double diferido = num(item, "ICMS_DIFERIDO");
        const double valorDiferido = diferido <= 0 ? 0 : round2(diferido / 100 * operacao);
        poe(item, "VICMSMONODIF", valorDiferido);
        poe(item, "VALOR_ICMS_NFE", round2(operacao - valorDiferido));
        poe(item, "BASE_CALCULO", q);
    } else if (final == QLatin1String("61")) {
        // The item's own base and value are cleared, and the whole quantity goes to the fields of
        // the ICMS retained earlier.
        poe(item, "BASE_CALCULO_ICMS", 0);
        poe(item, "VALOR_ICMS_NFE", 0);
        poe(item, "BASE_CALCULO", 0);
        poe(item, "QBCMONORET", q);
        poe(item, "VICMSMONORET", round2(num(item, "ADREMICMSRET") * q));
    }
    return {};
}

// Gross value less the percentage discount, rounded once at the end: 10 units at 5 with a discount
// of 10 give 45. It does nothing unless the row is in edit and the caller passes autorizado.
void Valor_Total(db::DataSet& item, double codigoEmpresa, bool autorizado)
{
    if (!emEdicao(item) || !autorizado)
        return;
    const double unitario = num(item, "VALOR_UNITARIO");
    // Weight is used only when the company's branch is "FRIG" and the item is also measured by
    // "P"; either condition alone leaves the quantity in use.
    const double bruto = frame::RamoAtividadeEmpresa(codigoEmpresa) == QLatin1String("FRIG") &&
                                 txt(item, "TIPO_UNIDADE_MEDIDA") == QLatin1String("P")
                             ? unitario * num(item, "PESO")
                             : unitario * num(item, "QUANTIDADE");
    const double desconto = num(item, "QUANTIDADE") * unitario * num(item, "DESCONTO") / 100;
    poe(item, "VALOR_TOTAL", round2(bruto - desconto));
}

// Returns the DIFAL form set on the ICMS group line for the product, order category and customer's
// region. A missing line and a null setting both come back as "N", and among several lines the
// lowest sequence counts.
QString BuscaFormaDifalConsumidorFinal(db::DataSet& item, db::DataSet& nota)
{
    auto q = abre({"SELECT /*PRG# 4489*/ NVL(IG.FORMA_DIFAL_CONSUMIDOR_FINAL, 'N') FORMA_DIFAL_CONSUMIDOR_FINAL",
                   "  FROM TALVO_VEN.PRODUTO P",
                   "  JOIN TALVO_VEN.ITEM_GRUPO_ICMS IG ON IG.SEQUENCIAL_GRUPO_ICMS = P.SEQUENCIAL_GRUPO_ICMS",
                   " WHERE P.CODIGO_PRODUTO = :CODIGO_PRODUTO",
                   "   AND IG.SEQUENCIAL_CATEGORIA_PEDIDO = :SEQUENCIAL_CATEGORIA_PEDIDO",
                   QStringLiteral("   AND IG.DESTINO = ") + QLatin1String(kRegiaoCliente),
                   " ORDER BY IG.SEQUENCIAL_ITEM_GRUPO_ICMS"},
                  [&](db::Query& c) {
                      c.ParamByName("CODIGO_PRODUTO")->SetAsString(txt(item, "CODIGO_PRODUTO"));
                      c.ParamByName("SEQUENCIAL_CATEGORIA_PEDIDO")->SetAsFloat(num(nota, "SEQUENCIAL_CATEGORIA_PEDIDO"));
                      c.ParamByName("CODIGO_CLIENTE")->SetAsFloat(num(nota, "CODIGO_CLIENTE"));
                  });
    return q->IsEmpty() ? QStringLiteral("N") : q->FieldByName("FORMA_DIFAL_CONSUMIDOR_FINAL")->AsString();
}

// One half serves customers and the other suppliers, each switched on by its own code being above
// 0, so the caller passes 0 for the party that does not apply. For types J and F, a blank
// registration or "isento" in any case gives indicator 2, another registration gives 1. Suppliers
// always report CONSUMIDOR_FINAL as 0, so CalcularDIFAL cannot treat them as contributing final
// consumers.
QString SqlEntidadeContribuinte()
{
    return QStringLiteral(
        "SELECT CASE WHEN NVL(E.NAO_CONTRIBUINTE_ICMS, 0) = 1 OR E.UF = 'EX' THEN 9"
        " WHEN E.TIPO_ENTIDADE IN ('J', 'F') THEN"
        " CASE WHEN TRIM(E.RG_INSCRICAO) IS NULL OR UPPER(TRIM(E.RG_INSCRICAO)) = 'ISENTO' THEN 2 ELSE 1 END"
        " ELSE 9 END INDICADOR,"
        " NVL(E.NAO_CONTRIBUINTE_ICMS, 0) NAO_CONTRIBUINTE_ICMS, NVL(C.CONSUMIDOR_FINAL, 0) CONSUMIDOR_FINAL"
        " FROM TALVO_FIN.CLIENTE C JOIN TALVO_VEN.ENTIDADE E ON E.ID_ENTIDADE = C.ID_ENTIDADE"
        " WHERE :CODIGO_CLIENTE > 0 AND C.CODIGO_CLIENTE = :CODIGO_CLIENTE"
        " UNION ALL "
        "SELECT CASE WHEN NVL(E.NAO_CONTRIBUINTE_ICMS, 0) = 1 OR E.UF = 'EX' THEN 9"
        " WHEN E.TIPO_ENTIDADE IN ('J', 'F') THEN"
        " CASE WHEN TRIM(E.RG_INSCRICAO) IS NULL OR UPPER(TRIM(E.RG_INSCRICAO)) = 'ISENTO' THEN 2 ELSE 1 END"
        " ELSE 9 END INDICADOR,"
        " NVL(E.NAO_CONTRIBUINTE_ICMS, 0) NAO_CONTRIBUINTE_ICMS, 0 CONSUMIDOR_FINAL"
        " FROM TALVO_MAT.FORNECEDOR F JOIN TALVO_VEN.ENTIDADE E ON E.ID_ENTIDADE = F.ID_ENTIDADE"
        " WHERE :CODIGO_FORNECEDOR > 0 AND F.CODIGO_FORNECEDOR = :CODIGO_FORNECEDOR");
}

// Splits the rate difference between the destination and origin states. Missing rates zero the
// amounts at once. Otherwise the entity and the group's form lead to a single base, a double base
// with gross-up, or no DIFAL. Except on refusal, the form is stored last, because the result can
// still change it to "N".
ResultadoDifal CalcularDIFAL(db::DataSet& item, db::DataSet& nota, db::DataSet& entidade)
{
    ResultadoDifal resultado;
    QString forma = BuscaFormaDifalConsumidorFinal(item, nota);
    // Captures forma by reference, so it stores the value held at the moment of the call, not the
    // one first read from the group.
    const auto fim = [&] { item.FieldByName(QStringLiteral("FORMA_CALCULO_DIFAL"))->SetAsString(forma); };

    db::Field* partilha = item.FieldByName(QStringLiteral("PERCENTUAL_ICMS_INTER_PART"));
    const double interna = num(item, "ALIQ_ICMS_INTERNA_UF_DESTINO");
    const double aliquotaNota = num(item, "ALIQUOTA_ICMS_NFE");
    // A null share means that the whole difference goes to the destination, and that 100 is also
    // written to the item.
    const double part = partilha->IsNull() ? 100 : partilha->AsFloat();
    const auto zeraDifal = [&] {
        poe(item, "VALOR_ICMS_INTER_UF_REM", 0);
        poe(item, "VALOR_ICMS_INTER_UF_DESTINO", 0);
        poe(item, "VALOR_COMBATE_POBREZA", 0);
    };
    // Without a positive internal rate, invoice rate and share there is nothing to split. The
    // amounts are zeroed, but the destination base and the fund percentage stay as they were.
    if (!(interna > 0 && aliquotaNota > 0 && part > 0)) {
        partilha->SetAsFloat(part);
        zeraDifal();
        fim();
        return resultado;
    }

    // An empty entity row makes each flag read as 0, which matches neither kind of customer and so
    // ends without DIFAL.
    const bool temEntidade = !entidade.IsEmpty();
    const auto daEntidade = [&](const char* nome) {
        return temEntidade ? entidade.FieldByName(QLatin1String(nome))->AsFloat() : 0.0;
    };
    const bool naoContribuinte = daEntidade("NAO_CONTRIBUINTE_ICMS") == 1;
    const bool contribuinteFinal = daEntidade("INDICADOR") == 1 && daEntidade("CONSUMIDOR_FINAL") == 1;
    const double fundo = num(item, "PERCENTUAL_COMBATE_POBREZA") > 0 ? num(item, "PERCENTUAL_COMBATE_POBREZA") : 0;
    const double reducaoDestino = num(item, "ALIQ_INT_REDUCAO_DEST_DIFAL");
    // A non-contributor gets the single base whatever the group's form says. A contributor must be
    // a final consumer and follows the form: "U" for single, "D" for double.
    const bool baseSimples = naoContribuinte || (forma == QLatin1String("U") && contribuinteFinal);
    const bool baseDupla = !baseSimples && forma == QLatin1String("D") && contribuinteFinal;

    // The gross-up rate includes the poverty fund unless that would bring it to 1 or more while
    // the internal rate alone is below 100. An internal rate of 98 with a fund of 2 therefore uses
    // 0.98.
    double k = (interna + fundo) / 100;
    if (k >= 1 && interna < 100)
        k = interna / 100;
    // The gross-up divides by 1 - k, which an internal rate of 100 or more leaves at 0 or
    // below: refuse before anything of the item changes.
    if (baseDupla && k >= 1) {
        resultado.recusa = QStringLiteral(
            "Não é possível calcular o DIFAL: com a Alíquota Interna da UF de destino de 100% ou mais não há base de "
            "cálculo! Os valores da aba DIFAL não foram alterados.");
        return resultado;
    }

    // From here on the item is changed, so anything that can refuse has to stay above. A negative
    // fund percentage is stored as 0.
    partilha->SetAsFloat(part);
    poe(item, "PERCENTUAL_COMBATE_POBREZA", fundo);
    poe(item, "ALIQUOTA_ICMS_INTER", aliquotaNota);

    if (!baseSimples) {
        if (!baseDupla) {
            poe(item, "BASE_CALCULO_ICMS_UF_DESTINO", 0);
            zeraDifal();
            // The message appears only when the group's form is blank or "N". With another form
            // that simply does not fit this customer, the amounts become 0 without a message.
            if (forma.trimmed().isEmpty() || forma == QLatin1String("N"))
                resultado.informacao = QStringLiteral(
                    "Não é possível realizar esta operação porque o Grupo de ICMS está configurado para não calcular "
                    "DIFAL para cliente Consumidor Final Contribuinte de ICMS!");
            forma = QStringLiteral("N");
        } else {
            const double total = num(item, "VALOR_TOTAL");
            // Double base: the ICMS leaves the total and the internal tax is then built in. With a
            // total of 1000, ICMS of 120, internal rate 18, fund 2 and invoice rate 12: 880 / 0.8
            // = 1100 is the base, 220 the destination tax and 120 the interstate tax. Of the
            // difference of 100, 20 is the fund and 80 is left to share.
            double v = round2(total - num(item, "VALOR_ICMS_NFE"));
            if (reducaoDestino > 0)
                v = round2(v - reducaoDestino * v / 100);
            const double base = round2(v / (1 - k));
            poe(item, "BASE_CALCULO_ICMS_UF_DESTINO", base);
            const double icmsDestino = round2(k * base);
            const double icmsInter = round2(aliquotaNota * total / 100);
            const double pobreza = fundo > 0 ? round2(fundo / 100 * total) : 0;
            poe(item, "VALOR_COMBATE_POBREZA", pobreza);
            const double diferenca = icmsDestino - icmsInter;
            const double destino = round2((diferenca - pobreza) * part / 100);
            poe(item, "VALOR_ICMS_INTER_UF_DESTINO", destino);
            // The origin's part is what remains after the destination's rounded part, so the two
            // add up to the amount shared.
            poe(item, "VALOR_ICMS_INTER_UF_REM", round2(diferenca - pobreza - destino));
        }
        // Read back from the row so that one test serves both branches: when nothing is due to the
        // destination, the stored form is "N".
        if (num(item, "VALOR_ICMS_INTER_UF_DESTINO") == 0)
            forma = QStringLiteral("N");
        fim();
        return resultado;
    }

    // Single base: the internal rate is applied to the item's own ICMS base and the invoice's ICMS
    // is deducted. A base of 1000 at 18 less 120 leaves 60; a share of 60 gives 36 to the
    // destination and 24 to the origin.
    forma = QStringLiteral("U");
    const double base = num(item, "BASE_CALCULO_ICMS");
    poe(item, "BASE_CALCULO_ICMS_UF_DESTINO", base);
    const double b = reducaoDestino > 0 ? round2(base - reducaoDestino * base / 100) : base;
    const double diferenca = round2(interna / 100 * b) - num(item, "VALOR_ICMS_NFE");
    const double destino = round2(part / 100 * diferenca);
    poe(item, "VALOR_ICMS_INTER_UF_DESTINO", destino);
    poe(item, "VALOR_ICMS_INTER_UF_REM", round2(diferenca * (100 - part) / 100));
    // The fund is calculated on the base before the destination reduction and, unlike in the
    // double base, is not deducted from the difference being shared.
    poe(item, "VALOR_COMBATE_POBREZA", fundo > 0 ? round2(fundo / 100 * base) : 0);
    if (destino == 0)
        forma = QStringLiteral("N");
    fim();
    return resultado;
}

// Collects the default rates for a product from its ICMS group line for the order category and
// customer's region, lowest sequence first. The caller has to check encontrado, which is set only
// when a line exists.
PadroesGrupoIcms PadroesGrupoIcmsItem(double sequencialProduto, db::DataSet& nota, int simplesNacional,
                                      int consumidorFinal)
{
    PadroesGrupoIcms p;
    // The poverty fund percentage comes from a scalar subquery, so the customer's state and the
    // product's fiscal classification may match at most one row there.
    auto q = abre({"SELECT /*PRG #6754*/ IG.*, P.ID_CLASSIFICACAO_FISCAL ID_CLASSIFICACAO_PRODUTO,",
                   "       (SELECT F.PERCENTUAL_FUNDO_POBREZA FROM TALVO_VEN.ALIQUOTA_FUNDO_POBREZA F",
                   "         JOIN TALVO_FIN.CLIENTE C ON C.UF = F.UF",
                   "        WHERE C.CODIGO_CLIENTE = :CODIGO_CLIENTE",
                   "          AND F.ID_CLASSIFICACAO_FISCAL = P.ID_CLASSIFICACAO_FISCAL) PERCENTUAL_FUNDO_POBREZA",
                   "  FROM TALVO_VEN.PRODUTO P",
                   "  JOIN TALVO_VEN.ITEM_GRUPO_ICMS IG ON IG.SEQUENCIAL_GRUPO_ICMS = P.SEQUENCIAL_GRUPO_ICMS",
                   " WHERE P.SEQUENCIAL_PRODUTO = :SEQUENCIAL_PRODUTO",
                   "   AND IG.SEQUENCIAL_CATEGORIA_PEDIDO = :SEQUENCIAL_CATEGORIA_PEDIDO",
                   QStringLiteral("   AND IG.DESTINO = ") + QLatin1String(kRegiaoCliente),
                   " ORDER BY IG.SEQUENCIAL_ITEM_GRUPO_ICMS"},
                  [&](db::Query& c) {
                      c.ParamByName("SEQUENCIAL_PRODUTO")->SetAsFloat(sequencialProduto);
                      c.ParamByName("SEQUENCIAL_CATEGORIA_PEDIDO")->SetAsFloat(num(nota, "SEQUENCIAL_CATEGORIA_PEDIDO"));
                      c.ParamByName("CODIGO_CLIENTE")->SetAsFloat(num(nota, "CODIGO_CLIENTE"));
                  });
    if (q->IsEmpty())
        return p;
    p.encontrado = true;
    const auto f = [&](const char* nome) { return q->FieldByName(QLatin1String(nome)); };
    const bool sn = simplesNacional == 1;
    const bool excecao = sn && f("POSSUI_EXCEC_SIMPLES_NACIONAL")->AsFloat() == 1;
    const bool cf = consumidorFinal == 1;
    // The Simples Nacional exception comes first, then the final consumer, then the common column.
    // Only the consumer column falls back when null: with a common rate of 18, a null consumer
    // rate gives 18 but a consumer rate of 0 gives 0.
    const auto escolhe = [&](const char* simples, const char* consumidor, const char* comum) {
        if (excecao)
            return f(simples)->AsFloat();
        if (cf)
            return f(consumidor)->IsNull() ? f(comum)->AsFloat() : f(consumidor)->AsFloat();
        return f(comum)->AsFloat();
    };
    p.aliquota = escolhe("ALIQUOTA_SIMPLES_NACIONAL", "ALIQUOTA_CONSUMIDOR_FINAL", "ALIQUOTA");
    p.reducao = escolhe("REDUCAO_SIMPLES_NACIONAL", "REDUCAO_CONSUMIDOR_FINAL", "REDUCAO");
    p.icmsDiferido = escolhe("ICMS_DIFERIDO_SIMPLES_NACIONAL", "ICMS_DIFERIDO_CONSUMIDOR_FINAL", "ICMS_DIFERIDO");
    p.codigoNaturezaOperacao = f("CODIGO_NATUREZA_OPERACAO")->Value();
    p.aliquotaInternaDestDifal = f("ALIQUOTA_INTERNA_DEST_DIFAL")->AsFloat();
    p.aliqIntReducaoDestDifal = f("ALIQ_INT_REDUCAO_DEST_DIFAL")->AsFloat();
    p.tipoFundoPobrezaDifal = f("TIPO_FUNDO_POBREZA_DIFAL")->AsString();
    // Type "G" takes the fund percentage from the group line itself; any other type uses the one
    // found by state and fiscal classification.
    p.aliquotaFundoPobreza = p.tipoFundoPobrezaDifal == QLatin1String("G") ? f("ALIQUOTA_FUNDO_POBREZA_DIFAL")->AsFloat()
                                                                           : f("PERCENTUAL_FUNDO_POBREZA")->AsFloat();
    return p;
}

} // namespace talvo::invoice_maintenance
