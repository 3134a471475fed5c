/*
 * Computes the tax fields of an invoice item from the item row, the invoice row and the ICMS group
 * tables. Results go into the fields of the row, and posting it is left to the caller. Look-ups
 * leave their findings in EstadoImpostoItemAvulsa: CarregaBeneficioFiscal supplies the adjustment
 * code CalculaDesoneracao writes, and PreparaIcmsMonofasico loads the rates it then puts on the
 * row. CalculaIcmsMonofasico reads those rates from the row, so it has to run after the
 * preparation. The substitution tax likewise needs the item's own ICMS computed first.
 */
#include "invoice_maintenance/ImpostoItemAvulsa.h"

#include "frame/U_RotinasBanco.h"
#include "frame/U_Utilitarios.h"
#include "invoice_maintenance/CamposItem.h"
#include "invoice_maintenance/ImpostoItemDevolucao.h"
#include "invoice_maintenance/ImpostoItemSaida.h"

#include <QDateTime>

namespace talvo::invoice_maintenance::avulsa {

namespace {

using namespace campos;

double round2(double v) { return frame::Arredonda(2, v); }
double round4(double v) { return frame::Arredonda(4, v); }

void zera(db::DataSet& item, std::initializer_list<const char*> nomes)
{
    for (const char* n : nomes)
        poe(item, n, 0);
}

} // namespace

// A base of 1000 at 18% gives 180, and a deferral of 10% leaves 162. Only a row in dsEdit is
// changed; one being inserted keeps its value.
void calculaICMS(db::DataSet& item)
{
    if (item.State() != db::dsEdit)
        return;
    const double valor = num(item, "BASE_CALCULO_ICMS") * num(item, "ALIQUOTA_ICMS_NFE") / 100;
    poe(item, "VALOR_ICMS_NFE", (1 - num(item, "ICMS_DIFERIDO") / 100) * valor);
}

// The item's own ICMS is taken off the tax on the reduced base: base 1000 less 10% is 900, at 18%
// gives 162, and with an own ICMS of 100 the result is 62. VALOR_ICMS_NFE must therefore be up to
// date. With a rate of zero or less the old value stays.
void CalculaValorIcmsST(db::DataSet& item)
{
    const double aliquota = num(item, "ALIQUOTA_ICMS_ST");
    if (aliquota <= 0 || !emEdicao(item))
        return;
    const double base = num(item, "BASE_CALCULO_ICMS_ST");
    const double reduzida = base - num(item, "REDUCAO_BASE_ICMS_ST") * base / 100;
    poe(item, "VALOR_ICMS_ST", reduzida * aliquota / 100 - num(item, "VALOR_ICMS_NFE"));
}

void CalculaValorPisCofins(db::DataSet& item, bool cofins, bool saiuAliquota)
{
    if (!emEdicao(item))
        return;
    const double base = num(item, cofins ? "BASE_CALCULO_COFINS" : "BASE_CALCULO_PIS");
    const double aliquota = num(item, cofins ? "ALIQUOTA_PERCENTUAL_COFINS" : "ALIQUOTA_PERCENTUAL_PIS");
    // Without `saiuAliquota`, a zero base or rate leaves the present value alone. With it the
    // product is written even when it is zero, so clearing the rate also clears the tax. A base of
    // 200 at 1.65 gives 3.30.
    if (saiuAliquota || (base > 0 && aliquota > 0))
        poe(item, cofins ? "VALOR_COFINS_NFE" : "VALOR_PIS_NFE", base * aliquota / 100);
}

// Goes from the customer to its state and from the state to the region code, which the ICMS group
// items are matched against as DESTINO. A state that is not in the table gives an empty region.
QString RegiaoCliente(db::DataSet& nota)
{
    const QString uf = frame::BuscaCampoTabela(QStringLiteral("Talvo_Fin.Cliente"), QStringLiteral("uf"),
                                               QStringLiteral("codigo_cliente"), QString(), txt(nota, "CODIGO_CLIENTE"))
                           .toString();
    auto q = abre({"Select /*PRG #6752*/ codigo_regiao_uf from talvo_mat.estado ", " where uf = :uf "},
                  [&](db::Query& c) { c.ParamByName("uf")->SetAsString(uf); });
    return q->IsEmpty() ? QString() : q->FieldByName("codigo_regiao_uf")->AsString();
}

GrupoIcmsItem GrupoIcmsProdutoBase(db::DataSet& item, db::DataSet& nota)
{
    GrupoIcmsItem g;
    const QString regiao = RegiaoCliente(nota);
    auto cliente = abre({"SELECT /*PRG# 4489*/ NVL(ENT.SIMPLES_NACIONAL, 0) SIMPLES_NACIONAL,",
                         "       NVL(C.CONSUMIDOR_FINAL, 0) CONSUMIDOR_FINAL",
                         "  FROM TALVO_FIN.CLIENTE C, TALVO_VEN.ENTIDADE ENT",
                         " WHERE ENT.ID_ENTIDADE = C.ID_ENTIDADE",
                         "   AND C.CODIGO_CLIENTE = :CODIGO_CLIENTE"},
                        [&](db::Query& c) { c.ParamByName("CODIGO_CLIENTE")->SetAsInteger(int(num(nota, "CODIGO_CLIENTE"))); });
    // A customer without a row here counts as neither "Simples Nacional" nor final consumer, so
    // the common columns apply.
    const int S = cliente->IsEmpty() ? 0 : cliente->FieldByName("SIMPLES_NACIONAL")->AsInteger();
    const int F = cliente->IsEmpty() ? 0 : cliente->FieldByName("CONSUMIDOR_FINAL")->AsInteger();
    // The base product: same material as the item's product, in the material's unit, one to a box.
    auto q = abre({"SELECT /*PRG #6752*/ I.REDUCAO, I.REDUCAO_SIMPLES_NACIONAL, I.REDUCAO_CONSUMIDOR_FINAL,",
                   "       I.ICMS_DIFERIDO, I.ICMS_DIFERIDO_SIMPLES_NACIONAL, I.ICMS_DIFERIDO_CONSUMIDOR_FINAL,",
                   "       NVL(I.POSSUI_EXCEC_SIMPLES_NACIONAL, 0) POSSUI_EXCEC_SIMPLES_NACIONAL",
                   "  FROM TALVO_VEN.ITEM_GRUPO_ICMS I, TALVO_VEN.PRODUTO P, TALVO_MAT.MATERIAL M",
                   " WHERE I.SEQUENCIAL_GRUPO_ICMS = P.SEQUENCIAL_GRUPO_ICMS",
                   "   AND M.CODIGO_MATERIAL = P.CODIGO_MATERIAL",
                   "   AND P.CODIGO_UNIDADE_MEDIDA = M.CODIGO_UNIDADE_MEDIDA",
                   "   AND P.QUANTIDADE_CAIXA = 1",
                   "   AND P.CODIGO_MATERIAL = (SELECT PR.CODIGO_MATERIAL FROM TALVO_VEN.PRODUTO PR",
                   "                             WHERE PR.CODIGO_PRODUTO = :CODIGO_PRODUTO)",
                   "   AND I.DESTINO = :DESTINO",
                   "   AND I.SEQUENCIAL_CATEGORIA_PEDIDO = :SEQUENCIAL_CATEGORIA_PEDIDO",
                   " ORDER BY P.SEQUENCIAL_PRODUTO, I.SEQUENCIAL_ITEM_GRUPO_ICMS"},
                  [&](db::Query& c) {
                      c.ParamByName("CODIGO_PRODUTO")->SetAsString(txt(item, "CODIGO_PRODUTO"));
                      c.ParamByName("DESTINO")->SetAsString(regiao);
                      c.ParamByName("SEQUENCIAL_CATEGORIA_PEDIDO")->SetAsFloat(num(nota, "SEQUENCIAL_CATEGORIA_PEDIDO"));
                  });
    // `encontrado` stays false, which lets the caller tell a missing group item from one whose
    // percentages are zero. When several rows match, the ORDER BY decides which one is used.
    if (q->IsEmpty())
        return g;
    g.encontrado = true;
    const auto f = [&](const char* nome) { return q->FieldByName(QLatin1String(nome)); };
    // Both the customer's flag and the group item's exception are needed; "Simples Nacional" alone
    // falls through to the other columns.
    const bool excecao = S == 1 && f("POSSUI_EXCEC_SIMPLES_NACIONAL")->AsInteger() == 1;
    // The exception comes first, then the final consumer, then the common column. With a common
    // value of 10 and a consumer value of 4, a final consumer gets 4, or 10 when the consumer
    // column is null. A consumer value of 0 is a real value and is kept.
    const auto escolhe = [&](const char* simples, const char* consumidor, const char* comum) {
        if (excecao)
            return f(simples)->AsFloat();
        if (F == 1)
            return f(consumidor)->IsNull() ? f(comum)->AsFloat() : f(consumidor)->AsFloat();
        return f(comum)->AsFloat();
    };
    g.reducao = escolhe("REDUCAO_SIMPLES_NACIONAL", "REDUCAO_CONSUMIDOR_FINAL", "REDUCAO");
    // A flag other than 0 or 1 gives no deferral, while the reduction above is still chosen by the
    // same order.
    const bool flagsValidos = (S == 0 || S == 1) && (F == 0 || F == 1);
    g.icmsDiferido =
        flagsValidos ? escolhe("ICMS_DIFERIDO_SIMPLES_NACIONAL", "ICMS_DIFERIDO_CONSUMIDOR_FINAL", "ICMS_DIFERIDO") : 0;
    return g;
}

// The code comes back null when the benefit row has no resolution flag, and the row with the
// lowest id is the one used. If no row matches, `estado` is left as it was.
// V_PossuiResolucaoSefaz_33 is not set here.
void CarregaBeneficioFiscal(db::DataSet& item, db::DataSet& nota, EstadoImpostoItemAvulsa& estado)
{
    const QString regiao = frame::RegiaoUFCliente(num(nota, "CODIGO_CLIENTE"));
    auto q = abre({" Select nvl(f.possui_resolucao_sefaz_33,0) possui_resolucao_sefaz_33    ",
                   "    ,   decode(nvl(f.possui_resolucao_sefaz_33,0),0,null,f.codigo_ajuste) codigo_ajuste_icms_desonerado",
                   "   from talvo_ven.item_grupo_icms i, talvo_ven.grupo_icms_beneficio_fiscal f, talvo_ven.produto p ",
                   "  where f.sequencial_item_grupo_icms = i.sequencial_item_grupo_icms ",
                   "    and p.sequencial_grupo_icms = i.sequencial_grupo_icms ",
                   "    and p.codigo_produto = :codigo_produto ",
                   "    and f.beneficio_fiscal = 'ID' ",
                   "    and i.destino = :destino ",
                   "    and i.sequencial_categoria_pedido = :sequencial_categoria_pedido ",
                   "  order by f.id_grupo_icms_beneficio_fiscal "},
                  [&](db::Query& c) {
                      c.ParamByName("codigo_produto")->SetAsString(txt(item, "CODIGO_PRODUTO"));
                      c.ParamByName("destino")->SetAsString(regiao);
                      c.ParamByName("sequencial_categoria_pedido")->SetAsFloat(num(nota, "SEQUENCIAL_CATEGORIA_PEDIDO"));
                  });
    if (!q->IsEmpty())
        estado.V_CodigoAjusteIcmsDesonerado = q->FieldByName("codigo_ajuste_icms_desonerado")->AsString();
}

bool VerificaBeneficioICMS(const QString& situacao, double codigoEmpresa)
{
    // The qualified name is essential: unqualified, the call would find this same function and
    // recurse without end.
    return invoice_maintenance::VerificaBeneficioICMS(situacao, codigoEmpresa);
}

// Gives the amount the exemption is computed on, or 0 when the invoice is not found. An item in KG
// is priced by weight whatever its quantity: 12.5 kg at 8.00 gives 100.
double BaseDesoneracao(db::DataSet& item)
{
    auto q = abre({"SELECT /*PRG #6752*/ N.SEQUENCIAL_PDV, N.SEQUENCIAL_PONTO_VENDA, N.ID_CUPOM,",
                   "       NVL(N.SEQUENCIAL_PDV, N.SEQUENCIAL_PONTO_VENDA) PONTO_VENDA, C.NOTA_COMPLEMENTO",
                   "  FROM TALVO_MAT.NOTA_SAIDA N",
                   " INNER JOIN TALVO_VEN.CATEGORIA_PEDIDO C ON C.SEQUENCIAL_CATEGORIA_PEDIDO = N.SEQUENCIAL_CATEGORIA_PEDIDO",
                   " WHERE N.SEQUENCIAL_NOTA_SAIDA = :SEQUENCIAL_NOTA_SAIDA"},
                  [&](db::Query& c) { c.ParamByName("SEQUENCIAL_NOTA_SAIDA")->SetAsFloat(num(item, "SEQUENCIAL_NOTA_SAIDA")); });
    if (q->IsEmpty())
        return 0;
    const double total = num(item, "VALOR_TOTAL");
    if (q->FieldByName("NOTA_COMPLEMENTO")->AsInteger() == 1)
        return total;
    // A point-of-sale invoice with no coupon takes the item total, but only without a discount.
    // Otherwise the base is rebuilt from quantity or weight and the unit price.
    if (!q->FieldByName("PONTO_VENDA")->IsNull() && q->FieldByName("ID_CUPOM")->IsNull() && num(item, "DESCONTO_VALOR") == 0)
        return total;
    const double quantidade =
        txt(item, "CODIGO_UNIDADE_MEDIDA").toUpper() == QLatin1String("KG") ? num(item, "PESO") : num(item, "QUANTIDADE");
    return quantidade * num(item, "VALOR_UNITARIO");
}

// The returned text is a refusal to show. An empty text means no refusal, not that a value was
// written: several paths leave the item untouched.
QString CalculaDesoneracao(db::DataSet& item, db::DataSet& nota, const EstadoImpostoItemAvulsa& estado)
{
    if (!emEdicao(item))
        return {};
    const double aliquota = num(item, "ALIQUOTA_DESONERACAO");
    const double a = aliquota / 100;
    const double r = num(item, "REDUCAO_BASE_ICMS") / 100;
    const double total = num(item, "VALOR_TOTAL");
    const int R = estado.V_PossuiResolucaoSefaz_33;
    const bool exige = num(nota, "EXIGE_BENEFICIO_FISCAL_ICMS") == 1;
    db::Field* valor = item.FieldByName(QStringLiteral("VALOR_DESONERACAO"));
    const auto limpa = [&] {
        valor->SetAsFloat(0);
        item.FieldByName(QStringLiteral("MOTIVO_DESONERACAO_ICMS"))->Clear();
        item.FieldByName(QStringLiteral("COD_AJUSTE_ICMS_DESONERADO"))->Clear();
    };
    // When the value is already zero or less, the reason and the adjustment code are left as they
    // are.
    const auto limpaSePositivo = [&] {
        if (valor->AsFloat() > 0)
            limpa();
    };
    // Must run after the value is set, since reason and code are written only beside a positive
    // value.
    const auto marca = [&] {
        if (valor->AsFloat() <= 0)
            return;
        item.FieldByName(QStringLiteral("MOTIVO_DESONERACAO_ICMS"))->SetAsInteger(9);
        db::Field* ajuste = item.FieldByName(QStringLiteral("COD_AJUSTE_ICMS_DESONERADO"));
        if (estado.V_CodigoAjusteIcmsDesonerado.isEmpty())
            ajuste->Clear();
        else
            ajuste->SetAsString(estado.V_CodigoAjusteIcmsDesonerado);
    };

    db::Field* validade = nota.FieldByName(QStringLiteral("DATA_VALIDADE_SUFRAMA"));
    // Dates are compared without their time, so the registration still counts on its last day of
    // validity.
    const bool suframa = !txt(nota, "SUFRAMA").trimmed().isEmpty() && !validade->IsNull() &&
                         nota.FieldByName(QStringLiteral("DATA_SAIDA"))->AsDateTime().date() <= validade->AsDateTime().date() &&
                         txt(nota, "OPERACAO") != QLatin1String("B");
    // Each of these cases ends here. Only an invoice without the resolution that requires the
    // benefit gets a value, for example 90.00 on a total of 500 at 18%; the others keep what the
    // item has.
    if (suframa || num(nota, "ORGAO_PUBLICO") == 1 || R == 0) {
        // Special customers and invoices without a state resolution: the rate on the total.
        if (R == 0 && exige && total > 0)
            valor->SetAsFloat(round2(total * aliquota / 100));
        return {};
    }

    const double B = BaseDesoneracao(item);
    if (total <= 0)
        return {};
    const bool elegivel = exige && a > 0 && VerificaBeneficioICMS(estado.V_CodigoSituacaoTributaria, num(nota, "CODIGO_EMPRESA"));
    const int D = estado.V_Diferimento;
    const int RT = estado.V_CodigoTipoReducao;
    // Which formula runs: 1 the deferred gross-up, 2 the reduced one; both divide by 1 - a.
    int formula = 0;
    // This choice mirrors the branches that write the value further down, and it exists to find a
    // division by 1 - a before anything is written. A branch that divides has to be counted in
    // both places, or a rate of 100% would get past the test.
    if (elegivel && R == 1) {
        if (estado.V_CodigoTipoTributacao != 1)
            formula = 1;
        else if (D != 0 || RT < 1)
            formula = D == 1 ? 1 : 0;
        else if (r > 0)
            formula = 2;
    }
    // Tested ahead of every write, so the item really is unchanged, as the message says.
    if (formula != 0 && a == 1)
        return QStringLiteral("Não é possível calcular a desoneração do ICMS com a Alíquota Desoneração de 100%! "
                              "Os valores do item não foram alterados.");
    // Covers an invoice that does not require the benefit, a zero rate and a tax situation that is
    // not accepted: an amount left from an earlier calculation is removed.
    if (!elegivel) {
        limpaSePositivo();
        return {};
    }
    if (R != 1)
        return {};
    if (estado.V_CodigoTipoTributacao != 1) {
        // Grosses the base up to include the tax and takes the tax from that: 820 at 18% becomes
        // 820 / 0.82 = 1000, and the exemption is 180.
        valor->SetAsFloat(B / (1 - a) * a);
        marca();
    } else if (D != 0 || RT < 1) {
        if (D == 1) {
            valor->SetAsFloat(B / (1 - a) * a);
            marca();
        } else {
            limpa();
        }
    } else if (r <= 0) {
        limpaSePositivo();
    } else {
        // The difference between the grossed-up price that bears the reduced tax and the base.
        // With B 800, a 0.2 and r 0.5: 800 * 0.9 / 0.8 is 900, so the exemption is 100. A full
        // reduction (r 1) gives 200, the same as the plain gross-up.
        valor->SetAsFloat(B * (1 - a * (1 - r)) / (1 - a) - B);
        if (valor->AsFloat() <= 0)
            limpa();
        else
            marca();
    }
    return {};
}

QString ValidaTrocaSituacaoIcms(const EstadoImpostoItemAvulsa& estado, const QString& situacao)
{
    return ValidaSituacaoMonofasica(estado.V_SituacaoTributariaIcmsOrigemMonofasica, estado.Old_SituacaoTributariaIcms_015,
                                    situacao);
}

// 2500 KG of a product taxed in TON gives 2.5, and 0.3 KG of one taxed in G gives 300; in these
// two conversions a negative quantity gives 0. MC to KG gives 0, and any other pair returns the
// quantity unconverted.
double QuantidadeUnidadeTributavel(db::DataSet& item, double sequencialProduto)
{
    const QString U = txt(item, "CODIGO_UNIDADE_MEDIDA").toUpper();
    const QString T = frame::UnidadeTributavelProduto(sequencialProduto);
    const double Q = num(item, "QUANTIDADE");
    if (U == T)
        return Q;
    if (T == QLatin1String("TON") && U == QLatin1String("KG"))
        return Q > 0 ? Q / 1000 : 0;
    if (T == QLatin1String("G") && U == QLatin1String("KG"))
        return Q > 0 ? Q * 1000 : 0;
    if (T == QLatin1String("KG") && U == QLatin1String("MC"))
        return 0;
    return Q;
}

void PreparaIcmsMonofasico(db::DataSet& item, db::DataSet& nota, EstadoImpostoItemAvulsa& estado,
                           const std::function<void()>& exibePainel)
{
    // Reset before the query, so an item with no matching group row does not inherit the rates of
    // the one handled before it.
    estado.V_AliquotaAdRemICMSRetidoAnteriormente = estado.V_AliquotaReducaoAdRemICMS = estado.V_AliquotaICMSDiferido = 0;
    estado.V_AliquotaAdRemICMS = estado.V_IndiceMistura = estado.V_AliquotaDestino = 0;
    estado.V_MotivoReducaoAdRem = 9;
    const QString regiao = frame::RegiaoUFCliente(num(nota, "CODIGO_CLIENTE"));
    const QString situacao = txt(item, "CODIGO_SITUACAO_TRIBUTARIA");
    // Products are joined through the material, so the group may come from another product of the
    // same material. The first one by sequence wins.
    auto q = abre({"select nvl(i.adremicmsreten,0)adremicmsreten",
                   "     , nvl(i.adremicmsret,0) adremicmsret, nvl(i.reducao,0) reducao, i.aliquota",
                   "     , nvl(i.motredadrem,9) motredadrem, nvl(i.icms_diferido,0) aliquota_icms_diferido_ret",
                   "     , nvl(i.aliquota_destino,0) aliquota_destino, nvl(p.indice_mistura,0) indice_mistura",
                   "  from talvo_ven.item_grupo_icms i, talvo_ven.produto p, talvo_mat.material m, talvo_ven.produto pr",
                   " where i.sequencial_grupo_icms = p.sequencial_grupo_icms",
                   "   and m.codigo_material = p.codigo_material",
                   "   and pr.codigo_material = m.codigo_material",
                   "   and pr.codigo_produto = :codigo_produto",
                   "   and i.destino = :destino",
                   "   and i.codigo_situacao_tributaria = :codigo_situacao_tributaria",
                   " order by p.sequencial_produto, i.sequencial_item_grupo_icms"},
                  [&](db::Query& c) {
                      c.ParamByName("codigo_produto")->SetAsString(txt(item, "CODIGO_PRODUTO"));
                      c.ParamByName("destino")->SetAsString(regiao);
                      c.ParamByName("codigo_situacao_tributaria")->SetAsString(situacao);
                  });
    if (!q->IsEmpty()) {
        estado.V_AliquotaAdRemICMS = q->FieldByName("aliquota")->AsFloat();
        estado.V_AliquotaReducaoAdRemICMS = q->FieldByName("reducao")->AsFloat();
        estado.V_MotivoReducaoAdRem = q->FieldByName("motredadrem")->AsInteger();
        estado.V_AliquotaICMSDiferido = q->FieldByName("aliquota_icms_diferido_ret")->AsFloat();
        estado.V_AliquotaDestino = q->FieldByName("aliquota_destino")->AsFloat();
        estado.V_IndiceMistura = q->FieldByName("indice_mistura")->AsFloat();
        estado.V_AliquotaAdRemICMSRetidoAnteriormente = q->FieldByName("adremicmsret")->AsFloat();
    }
    // Called once the state is loaded and before the edit test, so the panel is refreshed for a
    // row that is only being viewed too.
    exibePainel();
    if (!emEdicao(item))
        return;
    // An ordinary tax situation clears all that the single-phase rules may have left.
    // ALIQUOTA_ICMS_NFE is among the fields, so an ordinary rate written before this call is lost.
    if (!frame::CSTMonofasica(situacao)) {
        zera(item, {"ALIQUOTA_ICMS_NFE", "QBCMONORETEN", "ADREMICMSRETEN", "VICMSMONORETEN", "PERCENTUAL_INDICE_MISTURA",
                    "PERCENTUAL_DESTINO", "QBCMONORET", "ADREMICMSRET", "VICMSMONORET", "VICMSMONOOP", "VICMSMONODIF"});
        poe(item, "MOTREDADREM", 9);
        return;
    }
    // Only the last two digits choose the rule: "015" and "115" both give "15". A suffix with no
    // branch below leaves the row as it is.
    const QString sufixo = situacao.right(2);
    if (sufixo == QLatin1String("02")) {
        poe(item, "ALIQUOTA_ICMS_NFE", estado.V_AliquotaAdRemICMS);
        poe(item, "MOTREDADREM", 9);
        zera(item, {"QBCMONORETEN", "ADREMICMSRETEN", "VICMSMONORETEN", "PERCENTUAL_INDICE_MISTURA", "PERCENTUAL_DESTINO",
                    "QBCMONORET", "ADREMICMSRET", "VICMSMONORET", "VICMSMONOOP", "VICMSMONODIF"});
    } else if (sufixo == QLatin1String("15")) {
        // The reduction lowers the item's own rate only: 1.5 less 10% is 1.35, while the retention
        // rate on the next line stays at 1.5.
        poe(item, "ALIQUOTA_ICMS_NFE", round4(estado.V_AliquotaAdRemICMS * (1 - estado.V_AliquotaReducaoAdRemICMS / 100)));
        poe(item, "ADREMICMSRETEN", round4(estado.V_AliquotaAdRemICMS));
        poe(item, "REDUCAO_BASE_ICMS", estado.V_AliquotaReducaoAdRemICMS);
        poe(item, "MOTREDADREM", estado.V_MotivoReducaoAdRem);
        poe(item, "PERCENTUAL_INDICE_MISTURA", estado.V_IndiceMistura);
        poe(item, "PERCENTUAL_DESTINO", estado.V_AliquotaDestino);
        zera(item, {"QBCMONORET", "ADREMICMSRET", "VICMSMONORET", "VICMSMONOOP", "VICMSMONODIF"});
    } else if (sufixo == QLatin1String("53")) {
        // The rate goes in whole. The deferral percentage set beside it is taken off later, when
        // CalculaIcmsMonofasico works out the amounts.
        poe(item, "ALIQUOTA_ICMS_NFE", estado.V_AliquotaAdRemICMS);
        poe(item, "REDUCAO_BASE_ICMS", estado.V_AliquotaReducaoAdRemICMS);
        poe(item, "ICMS_DIFERIDO", estado.V_AliquotaICMSDiferido);
        poe(item, "MOTREDADREM", 9);
        zera(item, {"PERCENTUAL_INDICE_MISTURA", "PERCENTUAL_DESTINO", "QBCMONORETEN", "ADREMICMSRETEN", "VICMSMONORETEN",
                    "QBCMONORET", "ADREMICMSRET", "VICMSMONORET", "VICMSMONOOP", "VICMSMONODIF"});
    } else if (sufixo == QLatin1String("61")) {
        // No tax is due on this operation itself; the rate retained earlier goes into its own
        // field instead.
        poe(item, "ALIQUOTA_ICMS_NFE", 0);
        poe(item, "ADREMICMSRET", estado.V_AliquotaAdRemICMSRetidoAnteriormente);
        poe(item, "MOTREDADREM", 9);
        zera(item, {"PERCENTUAL_INDICE_MISTURA", "PERCENTUAL_DESTINO", "QBCMONORETEN", "ADREMICMSRETEN", "VICMSMONORETEN",
                    "VICMSMONOOP", "VICMSMONODIF"});
    }
}

// The rates here are amounts per taxable unit, not percentages, so the ICMS base holds a quantity.
// An item without a product returns before the panel is refreshed.
void CalculaIcmsMonofasico(db::DataSet& item, const std::function<void()>& exibePainel)
{
    if (item.FieldByName(QStringLiteral("SEQUENCIAL_PRODUTO"))->IsNull())
        return;
    exibePainel();
    const double Q = QuantidadeUnidadeTributavel(item, num(item, "SEQUENCIAL_PRODUTO"));
    const QString situacao = txt(item, "CODIGO_SITUACAO_TRIBUTARIA");
    if (!frame::CSTMonofasica(situacao) || !emEdicao(item))
        return;
    // A base entered by hand is kept, and the tax is computed from it instead of the quantity.
    const bool manual = num(item, "BASE_ICMS_MANUAL") != 0;
    const double aliquota = num(item, "ALIQUOTA_ICMS_NFE");
    const QString sufixo = situacao.right(2);
    if (sufixo == QLatin1String("02")) {
        if (!manual)
            poe(item, "BASE_CALCULO_ICMS", Q);
        poe(item, "VALOR_ICMS_NFE", round2(aliquota * num(item, "BASE_CALCULO_ICMS")));
    } else if (sufixo == QLatin1String("15")) {
        const double mistura = num(item, "PERCENTUAL_INDICE_MISTURA");
        // The blended share is taken out of the base here and recovered for the retention below:
        // 1000 units with a blend of 20 give a base of 800, and 800 / 0.8 * 0.2 gives 200. The
        // retention starts from the base field, so a manual base changes it as well.
        if (!manual)
            poe(item, "BASE_CALCULO_ICMS", round4(Q - Q * mistura / 100));
        const double base = num(item, "BASE_CALCULO_ICMS");
        poe(item, "VALOR_ICMS_NFE", round2(aliquota * base));
        // A blend of 100 or more leaves nothing to gross up: no retention base.
        const double retencao = mistura >= 100 ? 0 : round2(base / (1 - mistura / 100) * (mistura / 100));
        poe(item, "QBCMONORETEN", retencao);
        double valor = round2(num(item, "ADREMICMSRETEN") * retencao);
        const double destino = num(item, "PERCENTUAL_DESTINO");
        const double anp = num(item, "CODIGO_PRODUTO_ANP");
        // For these three product codes a destination of up to 2 is a factor and a larger one a
        // percentage: a value of 300 becomes 450 with 1.5 and 150 with 50. A destination of zero
        // changes nothing.
        if (destino > 0 && (anp == 420102004 || anp == 420102005 || anp == 420105001))
            valor = round2(valor * destino / (destino <= 2 ? 1 : 100));
        poe(item, "VICMSMONORETEN", valor);
    } else if (sufixo == QLatin1String("53")) {
        if (!manual)
            poe(item, "BASE_CALCULO_ICMS", Q);
        // The operation's tax is rounded before the deferral is taken from it, so the three stored
        // amounts agree to the cent: 150.00 with 20% deferred gives 30.00 and leaves 120.00.
        const double operacao = round2(aliquota * num(item, "BASE_CALCULO_ICMS"));
        poe(item, "VICMSMONOOP", operacao);
        const double diferido = num(item, "ICMS_DIFERIDO");
        const double valorDiferido = diferido <= 0 ? 0 : round2(diferido / 100 * operacao);
        poe(item, "VICMSMONODIF", valorDiferido);
        poe(item, "VALOR_ICMS_NFE", round2(operacao - valorDiferido));
    } else if (sufixo == QLatin1String("61")) {
        poe(item, "VALOR_ICMS_NFE", 0);
        // Cleared even when the base was entered by hand. The quantity goes to QBCMONORET, where
        // the rate retained earlier is applied to it.
        poe(item, "BASE_CALCULO_ICMS", 0);
        poe(item, "QBCMONORET", Q);
        poe(item, "VICMSMONORET", round2(num(item, "ADREMICMSRET") * Q));
    }
}

} // namespace talvo::invoice_maintenance::avulsa
