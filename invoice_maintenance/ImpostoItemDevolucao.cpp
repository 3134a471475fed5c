/*
 * Calculates the ICMS, ICMS ST, PIS, COFINS, returned IPI and DIFAL amounts of one return item,
 * reading the item and invoice rows and writing results back to the item row. Ordinary ICMS feeds
 * the highlighted ICMS, which, for a supplier with the liminar flag set, is one of the amounts
 * that can be taken off the PIS and COFINS bases. Monophasic ICMS works in two stages:
 * PreparaIcmsMonofasico puts the rates on the item, then CalculaIcmsMonofasico multiplies them by
 * the quantity, so the order matters. The state struct carries what must survive between calls,
 * and the Passo callbacks hand control back to the caller at fixed points. Supplier, company and
 * product settings are queried again on each call, not cached.
 */
#include "invoice_maintenance/ImpostoItemDevolucao.h"

#include "frame/U_RotinasBanco.h"
#include "invoice_maintenance/CamposItem.h"
#include "invoice_maintenance/ImpostoItemSaida.h"
#include "invoice_maintenance/RotinasImpostoEntrada.h"

#include <algorithm>

namespace talvo::invoice_maintenance::devolucao {

namespace {

using namespace campos;

// The rate is looked up under two candidate field names. The PIS and COFINS calculations below go
// through these two helpers, so they work on the same field.
db::Field* aliquotaPis(db::DataSet& item) { return campo(item, {"ALIQUOTA_PERCENTUAL_PIS", "ALIQUOTA_PIS"}); }
db::Field* aliquotaCofins(db::DataSet& item) { return campo(item, {"ALIQUOTA_PERCENTUAL_COFINS", "ALIQUOTA_COFINS"}); }

// Runs the supplier query each time it is called; only a flag of exactly 1 counts as set.
bool temLiminar(db::DataSet& nota) { return LiminarExcluirIcmsBasePis(num(nota, "CODIGO_FORNECEDOR")) == 1; }

} // namespace

// The rounding is done by the database, so ties follow its rule and not that of a C++ function.
// Each call runs a query, which adds up in methods that round several values.
double ArredondaNoBanco(int casas, double valor)
{
    auto q = abre({"select round(:valor,:casas_decimais) valor from dual "}, [&](db::Query& c) {
        c.ParamByName("valor")->SetAsFloat(valor);
        c.ParamByName("casas_decimais")->SetAsFloat(casas);
    });
    return q->FieldByName("valor")->AsFloat();
}

// An unknown supplier and a null flag both give 0, which callers treat as no liminar.
int LiminarExcluirIcmsBasePis(double codigoFornecedor)
{
    auto q = abre({"SELECT NVL(LIMINAR_EXCLUIR_ICMS_BASE_PIS,0)LIMINAR_EXCLUIR_ICMS_BASE_PIS ",
                   "  FROM TALVO_MAT.FORNECEDOR WHERE CODIGO_FORNECEDOR = :CODIGO_FORNECEDOR"},
                  [&](db::Query& c) { c.ParamByName("CODIGO_FORNECEDOR")->SetAsFloat(codigoFornecedor); });
    return q->IsEmpty() ? 0 : int(q->FieldByName("LIMINAR_EXCLUIR_ICMS_BASE_PIS")->AsFloat());
}

// Several products can share one material. The ordering makes the choice repeatable: the lowest
// sequence number wins, and 0 means no product was found.
double SequencialProdutoMaterial(double codigoMaterial)
{
    auto q = abre({"SELECT SEQUENCIAL_PRODUTO FROM TALVO_VEN.PRODUTO WHERE CODIGO_MATERIAL = :CODIGO_MATERIAL",
                   " ORDER BY SEQUENCIAL_PRODUTO"},
                  [&](db::Query& c) { c.ParamByName("CODIGO_MATERIAL")->SetAsFloat(codigoMaterial); });
    return q->IsEmpty() ? 0 : q->FieldByName("SEQUENCIAL_PRODUTO")->AsFloat();
}

// ICMS is rate times base, less the deferred share, and is not rounded here. A base of 1000 at 18
// with 50 deferred gives 180, then 90. The value has to be written before the highlighted ICMS is
// refreshed, because AtualizaIcmsDestacado copies it from the row.
void CalculaValorIcms(db::DataSet& item, db::DataSet& nota, EstadoImpostoItemDevolucao& estado,
                      const Passo& aplicaSituacoes)
{
    if (!emEdicao(item))
        return;
    double valor = num(item, "ALIQUOTA_ICMS_NFE") * num(item, "BASE_CALCULO_ICMS") / 100;
    valor = (1 - num(item, "ICMS_DIFERIDO") / 100) * valor;
    poe(item, "VALOR_ICMS_NFE", valor);
    if (temLiminar(nota))
        AtualizaIcmsDestacado(item, estado, aplicaSituacoes);
}

// Loads the current figures into locals, lets calculo work on them and writes back only base and
// value. Whatever calculo does to rate, reduction, discount or expenses is dropped.
void CalculaBaseValorIcms(db::DataSet& item, db::DataSet& nota, const EstadoImpostoItemDevolucao& estado,
                          const CalculoIcmsNota& calculo, const Passo& preparaMonofasico)
{
    double aliquota = num(item, "ALIQUOTA_ICMS_NFE");
    double reducao = num(item, "REDUCAO_BASE_ICMS");
    double base = num(item, "BASE_CALCULO_ICMS");
    double desconto = 0;
    double despesas = num(item, "DESPESAS_ACESSORIAS");
    double valor = num(item, "VALOR_ICMS_NFE");
    // IPI enters the calculation only when the item is flagged to include it in the ICMS base;
    // otherwise 0 is passed.
    const double ipi = num(item, "DESTACA_IPI_BASE_CALCULO_ICMS") == 1 ? num(item, "VALOR_IPI_NFE") : 0;
    calculo(num(nota, "DESCONTO"), num(item, "VALOR_TOTAL"), num(nota, "TOTAL_PRODUTOS"),
            num(nota, "DESPESAS_ACESSORIAS"), num(item, "VALOR_FRETE"), ipi, num(item, "CODIGO_TIPO_TRIBUTACAO_ICMS"),
            true, true, aliquota, reducao, base, desconto, despesas, valor);
    // For a monophasic item the figures from calculo are discarded, since base and value there
    // come from quantity and a per-unit rate. The callback takes over and the two fields are not
    // written here.
    if (estado.V_TributacaoMonofasica) {
        preparaMonofasico();
        return;
    }
    poe(item, "BASE_CALCULO_ICMS", base);
    poe(item, "VALOR_ICMS_NFE", valor);
}

// ST is the tax on the ST base less the item's own ICMS, so VALOR_ICMS_NFE must be up to date
// first. An ST base of 1500 at 18 gives 270; with own ICMS of 180, the result is 90. Without a
// positive rate the stored ST value stays as it is.
void CalculaValorIcmsST(db::DataSet& item)
{
    const double aliquota = num(item, "ALIQUOTA_ICMS_ST");
    if (aliquota <= 0)
        return;
    poe(item, "VALOR_ICMS_ST",
        campo(item, {"BASE_CALCULO_ICMS_ST", "BASE_CALCULO_ST"})->AsFloat() * aliquota / 100 - num(item, "VALOR_ICMS_NFE"));
}

void CalculaValorPisCofins(db::DataSet& item, db::DataSet& nota, bool cofins, bool saiuAliquota)
{
    db::Field* aliquota = cofins ? aliquotaCofins(item) : aliquotaPis(item);
    const double base = num(item, cofins ? "BASE_CALCULO_COFINS" : "BASE_CALCULO_PIS");
    // Leaving the rate field always recalculates, so clearing the rate brings the value to 0.
    // Leaving the base field needs both numbers above 0, otherwise the stored value is kept.
    if (saiuAliquota || (base > 0 && aliquota->AsFloat() > 0))
        poe(item, cofins ? "VALOR_COFINS_NFE" : "VALOR_PIS_NFE", aliquota->AsFloat() * base / 100);
    // With highlighted ICMS present, the liminar calculation may then replace the base used above,
    // and it handles PIS and COFINS together whichever one was edited.
    if (num(item, "VALOR_ICMS_DESTACADO_NFE") > 0)
        CalculaBasePisCofinsLiminar(item, nota);
}

// Remembers the value on entry for SaiIcmsDestacado to compare with. SaiIcmsDestacado does not
// move the old value forward, so this has to run again on each entry to the field.
void EntraIcmsDestacado(db::DataSet& item, EstadoImpostoItemDevolucao& estado)
{
    estado.Valor_Icms_Destacado_Nfe_Old = num(item, "VALOR_ICMS_DESTACADO_NFE");
}

void SaiIcmsDestacado(db::DataSet& item, EstadoImpostoItemDevolucao& estado, const Passo& aplicaSituacoes)
{
    estado.Valor_Icms_Destacado_Nfe_New = num(item, "VALOR_ICMS_DESTACADO_NFE");
    // The situations are reapplied only after a real change, so passing through the field has no
    // effect on the item.
    if (estado.Valor_Icms_Destacado_Nfe_New != estado.Valor_Icms_Destacado_Nfe_Old)
        aplicaSituacoes();
}

// The highlighted value follows the calculated ICMS only for taxation type 1 outside monophasic
// taxation; in other cases the stored amount is kept. The callback runs either way.
void AtualizaIcmsDestacado(db::DataSet& item, const EstadoImpostoItemDevolucao& estado, const Passo& aplicaSituacoes)
{
    if (estado.V_CodigoTipoTributacao == 1 && !estado.V_TributacaoMonofasica)
        poe(item, "VALOR_ICMS_DESTACADO_NFE", num(item, "VALOR_ICMS_NFE"));
    aplicaSituacoes();
}

// Keeps the returned percentage in step with the returned IPI. A percentage already present is not
// overwritten, a zero IPI clears a positive percentage, and a negative IPI changes nothing.
void SaiIpiDevolvido(db::DataSet& item)
{
    const double ipi = num(item, "VALOR_IPI_DEVOLVIDO");
    if (ipi != 0) {
        if (ipi > 0 && num(item, "PERC_MERCADORIA_DEVOLVIDA") == 0)
            CalculaPercentualMercadoriaDevolvida(item);
    } else if (num(item, "PERC_MERCADORIA_DEVOLVIDA") > 0)
        poe(item, "PERC_MERCADORIA_DEVOLVIDA", 0);
}

// The percentage is the typed quantity over the quantity of the original entry, found through the
// return's link to the entry invoice. Returning 3 of 12 gives 25.00. If the material occurs on
// several entry items, the one with the lowest sequence is used.
void CalculaPercentualMercadoriaDevolvida(db::DataSet& item)
{
    auto q = abre({" SELECT NVL(IE.QUANTIDADE,0)QUANTIDADE   ",
                   "   FROM TALVO_MAT.ENTRADA_NOTA_DEVOLUCAO EN",
                   "  INNER JOIN TALVO_MAT.ITEM_ENTRADA IE ON IE.SEQUENCIAL_NOTA_ENTRADA = EN.SEQUENCIAL_NOTA_ENTRADA",
                   "  WHERE IE.CODIGO_MATERIAL = :CODIGO_MATERIAL",
                   "    AND EN.ID_ENTRADA_NOTA_DEVOLUCAO = :ID_ENTRADA_NOTA_DEVOLUCAO",
                   "  ORDER BY IE.SEQUENCIAL_ITEM_ENTRADA"},
                  [&](db::Query& c) {
                      c.ParamByName("CODIGO_MATERIAL")->SetAsFloat(num(item, "CODIGO_MATERIAL"));
                      c.ParamByName("ID_ENTRADA_NOTA_DEVOLUCAO")->SetAsFloat(num(item, "ID_ENTRADA_NOTA_DEVOLUCAO"));
                  });
    const double entrada = q->IsEmpty() ? 0 : q->FieldByName("QUANTIDADE")->AsFloat();
    const double digitada = num(item, "QUANTIDADE_DIGITADA");
    // A missing entry item leaves entrada at 0, and this test then prevents the division and keeps
    // the stored percentage.
    if (entrada > 0 && digitada > 0 && num(item, "VALOR_IPI_DEVOLVIDO") > 0)
        poe(item, "PERC_MERCADORIA_DEVOLVIDA", ArredondaNoBanco(2, digitada / entrada * 100));
}

// Rebuilds both bases from the ICMS base, taking off highlighted ICMS and poverty fund as the
// flags allow. With 1000, 180 and 20 and both PIS flags set, the PIS base is 800, and a rate of
// 1.65 gives 13.20.
void CalculaBasePisCofinsLiminar(db::DataSet& item, db::DataSet& nota)
{
    if (!temLiminar(nota))
        return;
    db::Query q;
    q.SetDatabase(&frame::Data_Base());
    q.SQL().Add(QStringLiteral("SELECT NVL(S.DEDUZ_ICMS_BASE_PIS,0) ICMS_PIS, NVL(S.DEDUZ_ICMS_BASE_COFINS,0) ICMS_COFINS,"));
    q.SQL().Add(QStringLiteral("       NVL(S.DEDUZ_FECP_BASE_PIS,0) FECP_PIS, NVL(S.DEDUZ_FECP_BASE_COFINS,0) FECP_COFINS,"));
    q.SQL().Add(QStringLiteral("       NVL(S.POSSUI_EXCECAO_BASE_PIS_COFINS,0) POSSUI_EXCECAO_BASE_PIS_COFINS"));
    q.SQL().Add(QStringLiteral("  FROM TALVO_FIS.SITUACAO_TRIBUTARIA_PIS_COFINS S"));
    q.SQL().Add(QStringLiteral(" WHERE CODIGO_SITUACAO_PIS_COFINS = :CODIGO_SITUACAO_PIS_COFINS"));
    q.ParamByName("CODIGO_SITUACAO_PIS_COFINS")
        ->SetAsString(campo(item, {"ST_NOTA_ENTRADA_PIS_COFINS", "SITUACAO_TRIBUTARIA_PIS"})->AsString());
    q.Open();
    // The deduction flags come from the PIS/COFINS situation only when it is marked as an
    // exception; otherwise the company's flags apply. Both statements use the same column aliases,
    // so the code below can read either result.
    if (q.IsEmpty() || q.FieldByName("POSSUI_EXCECAO_BASE_PIS_COFINS")->AsFloat() != 1) {
        q.Close();
        // The first statement has to be cleared, or the company query would be appended to its
        // text.
        q.SQL().Clear();
        q.SQL().Add(QStringLiteral("SELECT NVL(E.DEDUZ_ICMS_PIS,0) ICMS_PIS, NVL(E.DEDUZ_ICMS_COFINS,0) ICMS_COFINS,"));
        q.SQL().Add(QStringLiteral("       NVL(E.DEDUZ_FECP_BASE_PIS,0) FECP_PIS, NVL(E.DEDUZ_FECP_BASE_COFINS,0) FECP_COFINS"));
        q.SQL().Add(QStringLiteral("  FROM TALVO_FIS.EMPRESA E"));
        q.SQL().Add(QStringLiteral(" WHERE E.CODIGO_EMPRESA = :CODIGO_EMPRESA"));
        q.ParamByName("CODIGO_EMPRESA")->SetAsFloat(num(nota, "CODIGO_EMPRESA"));
        q.Open();
    }
    // If the company query also finds no row, each flag reads as false and nothing is deducted.
    const auto flag = [&](const char* nome) { return !q.IsEmpty() && q.FieldByName(QLatin1String(nome))->AsFloat() == 1; };
    const double baseIcms = num(item, "BASE_CALCULO_ICMS");
    const double destacado = num(item, "VALOR_ICMS_DESTACADO_NFE");
    const double fundo = num(item, "DIFAL_VALOR_COMBATE_POBREZA");
    // Floored at 0, so deductions larger than the ICMS base cannot produce a negative base.
    const double basePis =
        std::max(0.0, baseIcms - (flag("ICMS_PIS") ? destacado : 0) - (flag("FECP_PIS") ? fundo : 0));
    const double baseCofins =
        std::max(0.0, baseIcms - (flag("ICMS_COFINS") ? destacado : 0) - (flag("FECP_COFINS") ? fundo : 0));
    poe(item, "BASE_CALCULO_PIS", basePis);
    poe(item, "BASE_CALCULO_COFINS", baseCofins);
    if (basePis > 0 && aliquotaPis(item)->AsFloat() > 0)
        poe(item, "VALOR_PIS_NFE", basePis * aliquotaPis(item)->AsFloat() / 100);
    if (baseCofins > 0 && aliquotaCofins(item)->AsFloat() > 0)
        poe(item, "VALOR_COFINS_NFE", baseCofins * aliquotaCofins(item)->AsFloat() / 100);
}

// Matches the whole three-character code, so "102" is not accepted here. The calculations below
// use frame::CSTMonofasica and then branch on the last two characters.
bool SituacaoMonofasica(const QString& situacao)
{
    return situacao == QLatin1String("002") || situacao == QLatin1String("015") || situacao == QLatin1String("053") ||
           situacao == QLatin1String("061");
}

// Converts the item's quantity to the unit the per-unit rate is based on: 2500 KG becomes 2.5 for
// TON, and 2.5 KG becomes 2500 for G. Pairs not listed pass through unchanged. The converting
// branches turn a negative quantity into 0, while equal units return it as it stands.
double QuantidadeUnidadeTributavel(db::DataSet& item, double codigoMaterial)
{
    const double q = num(item, "QUANTIDADE");
    const QString unidade = txt(item, "CODIGO_UNIDADE_MEDIDA").toUpper();
    const QString tributavel = frame::UnidadeTributavelProduto(SequencialProdutoMaterial(codigoMaterial));
    if (unidade == tributavel)
        return q;
    if (tributavel == QLatin1String("TON") && unidade == QLatin1String("KG"))
        return q > 0 ? q / 1000 : 0;
    if (tributavel == QLatin1String("G") && unidade == QLatin1String("KG"))
        return q > 0 ? q * 1000 : 0;
    if (tributavel == QLatin1String("KG") && unidade == QLatin1String("MC"))
        return q > 0 ? q : 0;
    return q;
}

// Sets rates and percentages only; quantities and amounts come later in CalculaIcmsMonofasico. The
// item's inputs are read into locals before the first write, so clearing a field cannot disturb a
// value still needed. The rate lookup comes before the edit check and so runs for a row that is
// not being edited too.
void PreparaIcmsMonofasico(db::DataSet& item, db::DataSet& nota, EstadoImpostoItemDevolucao& estado)
{
    const QString situacao = txt(item, "SITUACAO_TRIBUTARIA_ICMS");
    const QString sufixo = situacao.right(2);
    BuscaAdRemICMSCombustivel(nota.FieldByName(QStringLiteral("DATA_ENTRADA"))->AsDateTime(),
                              item.FieldByName(QStringLiteral("CODIGO_MATERIAL"))->Value(), estado.v_aliquota_adrem_icms,
                              estado.v_indice_mistura);
    const double A = estado.v_aliquota_adrem_icms;
    const double I = estado.v_indice_mistura;
    const double R = num(item, "REDUCAO_BASE_ICMS");
    const double D = num(item, "ICMS_DIFERIDO");
    const double M = num(item, "MOTREDADREM");
    const double P = num(item, "PERCENTUAL_DESTINO");
    // A previously retained rate already on the item takes precedence; the looked-up rate is only
    // the fallback.
    const double RA = num(item, "ADREMICMSRET") > 0 ? num(item, "ADREMICMSRET") : A;
    if (!emEdicao(item))
        return;
    const auto zera = [&](std::initializer_list<const char*> nomes) {
        for (const char* n : nomes)
            poe(item, n, 0);
    };
    // Leaving monophasic taxation wipes its fields, so no retention or deferral amounts remain
    // from an earlier situation. The ICMS rate is cleared too, as it may hold a per-unit amount
    // instead of a percentage.
    if (!frame::CSTMonofasica(situacao)) {
        zera({"ALIQUOTA_ICMS_NFE", "QBCMONORETEN", "ADREMICMSRETEN", "VICMSMONORETEN", "QBCMONORET", "ADREMICMSRET",
              "VICMSMONORET", "VICMSMONOOP", "VICMSMONODIF", "PERCENTUAL_INDICE_MISTURA", "PERCENTUAL_DESTINO"});
        poe(item, "MOTREDADREM", 9);
        return;
    }
    // Monophasic items carry no highlighted ICMS. At 0 it also keeps CalculaValorPisCofins from
    // starting the liminar recalculation.
    poe(item, "VALOR_ICMS_DESTACADO_NFE", 0);
    if (sufixo == QLatin1String("02")) {
        poe(item, "ALIQUOTA_ICMS_NFE", A);
        poe(item, "MOTREDADREM", 9);
        zera({"QBCMONORETEN", "ADREMICMSRETEN", "VICMSMONORETEN", "QBCMONORET", "ADREMICMSRET", "VICMSMONORET",
              "VICMSMONOOP", "VICMSMONODIF", "PERCENTUAL_INDICE_MISTURA", "PERCENTUAL_DESTINO"});
    } else if (sufixo == QLatin1String("15")) {
        // The item's own rate is reduced while the retention rate stays full: 1.5 with a reduction
        // of 10 gives 1.35 and 1.5. This is the one situation that keeps the item's reduction
        // reason; the other branches overwrite it with 9.
        poe(item, "ALIQUOTA_ICMS_NFE", ArredondaNoBanco(4, A - A * R / 100));
        poe(item, "ADREMICMSRETEN", ArredondaNoBanco(4, A));
        poe(item, "REDUCAO_BASE_ICMS", R);
        poe(item, "MOTREDADREM", M);
        poe(item, "PERCENTUAL_INDICE_MISTURA", I);
        poe(item, "PERCENTUAL_DESTINO", P);
        zera({"QBCMONORET", "ADREMICMSRET", "VICMSMONORET", "VICMSMONOOP", "VICMSMONODIF"});
    } else if (sufixo == QLatin1String("53")) {
        poe(item, "ALIQUOTA_ICMS_NFE", A);
        poe(item, "REDUCAO_BASE_ICMS", R);
        poe(item, "ICMS_DIFERIDO", D);
        poe(item, "MOTREDADREM", 9);
        zera({"QBCMONORETEN", "ADREMICMSRETEN", "VICMSMONORETEN", "QBCMONORET", "ADREMICMSRET", "VICMSMONORET",
              "VICMSMONOOP", "VICMSMONODIF", "PERCENTUAL_INDICE_MISTURA", "PERCENTUAL_DESTINO"});
    } else if (sufixo == QLatin1String("61")) {
        // The tax was retained earlier, so the item's own rate is 0 and only the retained rate is
        // kept.
        poe(item, "ALIQUOTA_ICMS_NFE", 0);
        poe(item, "ADREMICMSRET", RA);
        poe(item, "MOTREDADREM", 9);
        zera({"QBCMONORETEN", "ADREMICMSRETEN", "VICMSMONORETEN", "VICMSMONOOP", "VICMSMONODIF",
              "PERCENTUAL_INDICE_MISTURA", "PERCENTUAL_DESTINO"});
    }
}

// Turns the rates left by PreparaIcmsMonofasico into bases and amounts. Nothing is written for
// other situations or for an item without material, which the unit conversion needs.
void CalculaIcmsMonofasico(db::DataSet& item)
{
    const QString situacao = txt(item, "SITUACAO_TRIBUTARIA_ICMS");
    if (!frame::CSTMonofasica(situacao) || item.FieldByName(QStringLiteral("CODIGO_MATERIAL"))->IsNull())
        return;
    const QString sufixo = situacao.right(2);
    const double Q = QuantidadeUnidadeTributavel(item, num(item, "CODIGO_MATERIAL"));
    const double aliquota = num(item, "ALIQUOTA_ICMS_NFE");
    if (sufixo == QLatin1String("02")) {
        poe(item, "BASE_CALCULO_ICMS", Q);
        poe(item, "VALOR_ICMS_NFE", ArredondaNoBanco(2, aliquota * Q));
    } else if (sufixo == QLatin1String("15")) {
        const double mistura = num(item, "PERCENTUAL_INDICE_MISTURA");
        // The blended share is taken out of the own base and becomes the retention base. With 1000
        // units and an index of 20, the own base is 800 and the retention base is 0.2 * (800 /
        // 0.8) = 200.
        const double base = ArredondaNoBanco(4, Q - Q * mistura / 100);
        poe(item, "BASE_CALCULO_ICMS", base);
        poe(item, "VALOR_ICMS_NFE", ArredondaNoBanco(2, aliquota * base));
        // Nothing is left to retain once the mixture reaches 100%.
        const double baseRetencao = mistura >= 100 ? 0 : ArredondaNoBanco(2, mistura / 100 * (base / (1 - mistura / 100)));
        poe(item, "QBCMONORETEN", baseRetencao);
        double retencao = ArredondaNoBanco(2, num(item, "ADREMICMSRETEN") * baseRetencao);
        const double destino = num(item, "PERCENTUAL_DESTINO");
        const double anp = num(item, "CODIGO_PRODUTO_ANP");
        // For these product codes the retention is scaled by the destination share. A share above
        // 2 is read as a percentage and a smaller one as a factor, so 60 and 0.6 both turn 200.00
        // into 120.00.
        if (destino > 0 && (anp == 420102004 || anp == 420102005 || anp == 420105001))
            retencao = ArredondaNoBanco(2, retencao * destino / (destino > 2 ? 100 : 1));
        poe(item, "VICMSMONORETEN", retencao);
    } else if (sufixo == QLatin1String("53")) {
        poe(item, "BASE_CALCULO_ICMS", Q);
        // The full operation value is stored first and the deferred part is split off. A rate of
        // 1.5 on 1000 units gives 1500.00; with 20 deferred, 300.00 is deferred and 1200.00 is the
        // ICMS value.
        const double operacao = ArredondaNoBanco(2, aliquota * Q);
        poe(item, "VICMSMONOOP", operacao);
        const double diferido = num(item, "ICMS_DIFERIDO");
        const double valorDiferido = diferido > 0 ? ArredondaNoBanco(2, diferido / 100 * operacao) : 0;
        poe(item, "VICMSMONODIF", valorDiferido);
        poe(item, "VALOR_ICMS_NFE", ArredondaNoBanco(2, operacao - valorDiferido));
    } else if (sufixo == QLatin1String("61")) {
        // Own base and value are cleared because the quantity counts only towards the tax retained
        // earlier.
        poe(item, "BASE_CALCULO_ICMS", 0);
        poe(item, "VALOR_ICMS_NFE", 0);
        poe(item, "QBCMONORET", Q);
        poe(item, "VICMSMONORET", ArredondaNoBanco(2, num(item, "ADREMICMSRET") * Q));
    }
}

QString ValidaTrocaSituacaoIcms(const EstadoImpostoItemDevolucao& estado, const QString& novaSituacao)
{
    // The same guard as the sale window's, on the situation before the change.
    return ValidaSituacaoMonofasica(estado.V_TributacaoMonofasica, estado.Old_SituacaoTributariaIcms_015, novaSituacao);
}

// Gives the starting value that the caller later passes to SaiValorMonofasico. With soPositivo, a
// negative stored value is reported as 0, so the later comparison sees a change even if nobody
// typed.
double ValorAoEntrar(db::DataSet& item, const char* campo, bool soPositivo)
{
    const double v = num(item, campo);
    return soPositivo && v <= 0 ? 0 : v;
}

// Recalculates only when the field differs from its value on entry, and returns whether it did.
// valorAoSair is filled in both cases.
bool SaiValorMonofasico(db::DataSet& item, const char* campo, double valorAoEntrar, double& valorAoSair)
{
    valorAoSair = num(item, campo);
    if (valorAoSair == valorAoEntrar)
        return false;
    CalculaIcmsMonofasico(item);
    return true;
}

bool HabilitaAbaDifal(const QString& codigoNaturezaDevolucao)
{
    const QString primeiro = codigoNaturezaDevolucao.trimmed().left(1);
    // The empty test is needed because contains returns true for an empty string. A code such as
    // "6202" enables the tab, while "5202" does not.
    return !primeiro.isEmpty() && QStringLiteral("6,7").contains(primeiro);
}

// Splits the rate difference between origin and destination states and returns a refusal text, or
// an empty string when there is nothing to report. An empty result does not prove that values were
// written, as an item without merchandise value returns early.
QString CalculaDifal(db::DataSet& item, db::DataSet& nota)
{
    QString forma = txt(item, "FORMA_CALCULO_DIFAL");
    // A calculation form already on the item is kept; the lookup runs only for a blank one.
    if (forma.trimmed().isEmpty())
        BuscaFormaCalculoDifalEntrada(txt(item, "CODIGO_SITUACAO_TRIBUTARIA"), txt(nota, "UF_CLIENTE_FORNECEDOR"),
                                      txt(nota, "UF_EMPRESA"), nota.FieldByName(QStringLiteral("DATA_ENTRADA"))->AsDateTime(),
                                      num(item, "CODIGO_NATUREZA_OPERACAO"), num(item, "ID_CLASSIFICACAO_FISCAL"),
                                      num(nota, "ENQUADRAMENTO"), int(num(nota, "NATUREZA_ESTABELECIMENTO")),
                                      int(num(nota, "SEQUENCIAL_CATEGORIA_ENTRADA")),
                                      item.FieldByName(QStringLiteral("CODIGO_MATERIAL"))->Value(),
                                      num(nota, "CODIGO_FORNECEDOR"), forma);
    // Holds references to item and forma, so it must be declared after forma to be destroyed
    // before it.
    struct GravaForma {
        db::DataSet& item;
        const QString& forma;
        // Written on every way out, a database error included.
        ~GravaForma()
        {
            // An exception leaving a destructor would end the program, so a failed write is
            // swallowed here.
            try {
                item.FieldByName(QStringLiteral("FORMA_CALCULO_DIFAL"))->SetAsString(forma);
            } catch (...) {
            }
        }
    } gravaForma{item, forma};

    // Without a share, the whole difference goes to the destination state.
    if (num(item, "DIFAL_PERCENTUAL_PARTILHA") <= 0)
        poe(item, "DIFAL_PERCENTUAL_PARTILHA", 100);
    if (num(item, "DIFAL_PERCENTUAL_POBREZA") <= 0)
        poe(item, "DIFAL_PERCENTUAL_POBREZA", 0);
    const double PP = num(item, "DIFAL_PERCENTUAL_PARTILHA");
    const double FP = num(item, "DIFAL_PERCENTUAL_POBREZA");
    const double AD = num(item, "DIFAL_ALIQUOTA_ICMS_DESTINO");
    const double AI = num(item, "DIFAL_ALIQUOTA_INTERESTADUAL");
    const double RD = num(item, "DIFAL_ALIQUOTA_REDUCAO_DESTINO");
    // Both rates are needed for a difference, so the three amounts are zeroed to avoid leaving
    // results of earlier rates.
    if (!(AD > 0 && AI > 0)) {
        poe(item, "DIFAL_VALOR_ICMS_INICIO", 0);
        poe(item, "DIFAL_VALOR_ICMS_DESTINO", 0);
        poe(item, "DIFAL_VALOR_COMBATE_POBREZA", 0);
        return {};
    }
    if (num(item, "VALOR_MERCADORIA") <= 0)
        return {};

    const double base = num(item, "BASE_CALCULO_ICMS");
    const double t = DiferencialAliquota(AD, AI);
    const double B = CalculaBaseDifAliquota(forma, base, t, AI, AD, 0, 0);
    double V = CalculaValorDifAliquota(forma, base, B, t, AD, AI);
    // The interstate ICMS already due on the operation, deducted from the destination tax below. A
    // base of 1000 at 12 gives 120.00.
    const double O = ArredondaNoBanco(2, base * AI / 100);

    if (forma == QLatin1String("U")) {
        poe(item, "DIFAL_BASE_ICMS_DESTINO", B);
        // The reduction applies to the destination tax only. With B at 1000, a reduction of 20 and
        // a destination rate of 18, the tax on 800 is 144.00, less 120.00 leaves 24.00. In this
        // form the poverty fund is calculated on B and is not taken out of V.
        if (RD > 0) {
            const double r = ArredondaNoBanco(2, B - B * RD / 100);
            V = ArredondaNoBanco(2, AD / 100 * r) - O;
        }
        poe(item, "DIFAL_VALOR_ICMS_DESTINO", ArredondaNoBanco(2, PP / 100 * V));
        poe(item, "DIFAL_VALOR_ICMS_INICIO", ArredondaNoBanco(2, (100 - PP) / 100 * V));
        poe(item, "DIFAL_VALOR_COMBATE_POBREZA", FP > 0 ? ArredondaNoBanco(2, FP / 100 * B) : 0);
        return {};
    }

    if (RD <= 0 && FP <= 0) {
        poe(item, "DIFAL_BASE_ICMS_DESTINO", B);
    } else {
        // The destination tax is part of its own base, so the base net of interstate ICMS is
        // divided by 1 - d. With 1000, an interstate rate of 12, a destination rate of 18 and a
        // fund of 2, 880 / 0.8 gives 1100.00, and V is 220.00 - 120.00 = 100.00.
        double d = (AD + FP) / 100;
        // If the fund pushes the combined rate to 100% or more, it is left out of the gross-up: 99
        // plus 2 falls back to 0.99. This keeps the divisor above 0.
        if (d >= 1 && AD < 100)
            d = AD / 100;
        // Tested before the first calculated amount is written, so a refusal leaves the earlier
        // amounts in place.
        if (d >= 1)
            return QStringLiteral("Não é possível calcular o DIFAL: com a Alíquota UF Término de %1% não há base de "
                                  "cálculo por dentro! Os valores da aba DIFAL não foram alterados.")
                .arg(AD);
        double r = ArredondaNoBanco(2, base - O);
        if (RD > 0)
            r = ArredondaNoBanco(2, r - RD * r / 100);
        const double destino = ArredondaNoBanco(2, r / (1 - d));
        poe(item, "DIFAL_BASE_ICMS_DESTINO", destino);
        V = ArredondaNoBanco(2, destino * d) - O;
    }
    // The fund is taken out of V before the split. Continuing the example, 2% of 1000 is 20.00,
    // leaving 80.00 to share.
    const double pobreza = FP > 0 ? ArredondaNoBanco(2, FP / 100 * base) : 0;
    poe(item, "DIFAL_VALOR_COMBATE_POBREZA", pobreza);
    const double parteDestino = ArredondaNoBanco(2, PP * (V - pobreza) / 100);
    poe(item, "DIFAL_VALOR_ICMS_DESTINO", parteDestino);
    // The origin part is the remainder, not a second percentage, so both parts add up to the
    // total. A share of 60 on 80.01 gives 48.01 and 32.00.
    poe(item, "DIFAL_VALOR_ICMS_INICIO", ArredondaNoBanco(2, (V - pobreza) - parteDestino));
    return {};
}

QString CalcularDifalBotao(db::DataSet& item, db::DataSet& nota, const std::function<bool()>& confirma,
                           const Passo& aplicaSituacoes)
{
    QString recusa;
    const bool semValores = num(item, "DIFAL_VALOR_ICMS_INICIO") <= 0 && num(item, "DIFAL_VALOR_ICMS_DESTINO") <= 0 &&
                            num(item, "DIFAL_VALOR_COMBATE_POBREZA") <= 0;
    // Confirmation is requested only when a positive amount would be replaced; an item without
    // amounts is calculated at once.
    if (semValores || confirma())
        recusa = CalculaDifal(item, nota);
    // Runs even after a declined confirmation or a refusal, and only after CalculaDifal, which may
    // have changed the poverty fund amount that the liminar calculation can deduct.
    if (temLiminar(nota) && num(item, "VALOR_ICMS_DESTACADO_NFE") > 0)
        aplicaSituacoes();
    return recusa;
}

} // namespace talvo::invoice_maintenance::devolucao
