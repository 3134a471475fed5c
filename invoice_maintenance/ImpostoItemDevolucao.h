#pragma once
// The tax calculations of the return item window, without its widgets: they run on
// the return item row being edited and the invoice row, and write the item row only.
// Roundings go through the database's ROUND (half away from zero), unlike the sale
// window's half to even.

#include "platform/db/DataSet.h"

#include <QString>

#include <functional>

namespace talvo::invoice_maintenance::devolucao {

// Window fields these calculations read and keep.
struct EstadoImpostoItemDevolucao {
    int V_CodigoTipoTributacao = 0;
    bool V_TributacaoMonofasica = false;
    double Valor_Icms_Destacado_Nfe_Old = 0;
    double Valor_Icms_Destacado_Nfe_New = 0;
    bool Old_SituacaoTributariaIcms_015 = false;
    double v_aliquota_adrem_icms = 0;
    double v_indice_mistura = 0;
};

// The window's steps these calculations hand over to (the situations applied again,
// the monophasic preparation).
using Passo = std::function<void()>;

// The detail window's ICMS through the database, as its CalculoIcms takes it.
using CalculoIcmsNota = std::function<void(double p_descontos, double p_valor_mercadoria, double p_total_produtos,
                                           double p_despesas_acessorias_nota, double p_valor_frete, double p_valor_ipi,
                                           double p_tipo_tributacao_icms, bool p_atualiza_base,
                                           bool p_atualiza_valor_imposto, double& p_aliquota_icms,
                                           double& p_reducao_icms, double& p_base_calculo_icms,
                                           double& p_valor_desconto, double& p_despesas_acessorias_item,
                                           double& p_valor_icms_nfe)>;

// `valor` rounded to `casas` decimals by the database.
double ArredondaNoBanco(int casas, double valor);
// 1 when a court injunction excludes ICMS from the supplier's PIS/COFINS base.
int LiminarExcluirIcmsBasePis(double codigoFornecedor);
// The product of a material, 0 when none.
double SequencialProdutoMaterial(double codigoMaterial);

// ICMS value with the deferral (unrounded), only in edit; with the injunction the
// highlighted ICMS follows.
void CalculaValorIcms(db::DataSet& item, db::DataSet& nota, EstadoImpostoItemDevolucao& estado,
                      const Passo& aplicaSituacoes);
// Leaving the base reduction: base and value through `calculo`; for a monophasic
// situation only `preparaMonofasico` runs and the results are dropped.
void CalculaBaseValorIcms(db::DataSet& item, db::DataSet& nota, const EstadoImpostoItemDevolucao& estado,
                          const CalculoIcmsNota& calculo, const Passo& preparaMonofasico);
// Leaving the ST base or rate.
void CalculaValorIcmsST(db::DataSet& item);
// Leaving the PIS (or COFINS) base or rate.
void CalculaValorPisCofins(db::DataSet& item, db::DataSet& nota, bool cofins, bool saiuAliquota);
// Entering and leaving the highlighted ICMS.
void EntraIcmsDestacado(db::DataSet& item, EstadoImpostoItemDevolucao& estado);
void SaiIcmsDestacado(db::DataSet& item, EstadoImpostoItemDevolucao& estado, const Passo& aplicaSituacoes);
void AtualizaIcmsDestacado(db::DataSet& item, const EstadoImpostoItemDevolucao& estado, const Passo& aplicaSituacoes);
// Leaving the returned IPI.
void SaiIpiDevolvido(db::DataSet& item);
void CalculaPercentualMercadoriaDevolvida(db::DataSet& item);
// PIS and COFINS bases less the highlighted ICMS and the poverty fund, by the
// situation's or the company's flags; only with the injunction.
void CalculaBasePisCofinsLiminar(db::DataSet& item, db::DataSet& nota);

// Whether the situation text is one of the four monophasic ones ("002", "015", "053", "061").
bool SituacaoMonofasica(const QString& situacao);
// The item's quantity in the taxable unit of its material's product.
double QuantidadeUnidadeTributavel(db::DataSet& item, double codigoMaterial);
// The monophasic defaults by the situation's suffix, with the fuel's ad rem rate and
// mixture index at the entry date (kept in the state); only while in edit. The window
// adjusts its layout.
void PreparaIcmsMonofasico(db::DataSet& item, db::DataSet& nota, EstadoImpostoItemDevolucao& estado);
// The monophasic values by suffix (ad rem rates on quantities). A mixture index of 100
// or more gives a retention base of 0.
void CalculaIcmsMonofasico(db::DataSet& item);
// The refusal of an ICMS situation change across the monophasic boundary, or into or out
// of "015"; empty when accepted.
QString ValidaTrocaSituacaoIcms(const EstadoImpostoItemDevolucao& estado, const QString& novaSituacao);
// An ad rem or destination-share edit: its value on entering (0 when not positive for
// the rates), and on leaving whether it changed, which recomputes the monophasic ICMS.
double ValorAoEntrar(db::DataSet& item, const char* campo, bool soPositivo);
bool SaiValorMonofasico(db::DataSet& item, const char* campo, double valorAoEntrar, double& valorAoSair);

// Whether the DIFAL tab is shown for the return's nature of operation (6… or 7…).
bool HabilitaAbaDifal(const QString& codigoNaturezaDevolucao);
// The DIFAL of the item by its stored form, else the entry parameters' form: single base
// or double base with the inside gross-up. A gross-up without a base (destination rate
// and fund of 100 or more) is refused: the values stay and the message is returned.
QString CalculaDifal(db::DataSet& item, db::DataSet& nota);
// "Calcular": asks through `confirma` before replacing values already there; with the
// injunction and a highlighted ICMS the situations are applied again in every case.
QString CalcularDifalBotao(db::DataSet& item, db::DataSet& nota, const std::function<bool()>& confirma,
                           const Passo& aplicaSituacoes);

} // namespace talvo::invoice_maintenance::devolucao
