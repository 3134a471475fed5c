#pragma once
// The tax computations of the billing-item editor, without its widgets: each works on
// the item row being edited (the detail window's sale item dataset), on the invoice row
// of the list window and on the editor's state, and writes the item row only (saving
// is the framework's). Rounding is half to even, as in the rest of the sale window.
// Routines that could divide by zero refuse instead and return the message to show;
// the item keeps the values it had.

#include "platform/db/DataSet.h"

#include <QString>
#include <QVariant>

#include <functional>

namespace talvo::invoice_maintenance {

// Properties of the current ICMS situation and of the product's ICMS group line the
// editor keeps while it is open (reset at every show).
struct EstadoImpostoItemSaida {
    int V_CodigoTipoTributacao = 0;
    int V_Diferimento = 0;
    int V_CodigoTipoReducao = 0;
    int V_PossuiResolucaoSefaz_33 = 0;
    QString V_CodigoSituacaoTributaria;
    double V_AliquotaBeneficioFiscal = 0;
    double V_ReducaoBeneficioFiscal = 0;
    QString V_CodigoAjusteIcmsDesonerado;
    double V_AliquotaAdRemICMS = 0;
    double V_AliquotaReducaoAdRemICMS = 0;
    double V_AliquotaAdRemICMSRetencao = 0;
    double V_AliquotaAdRemICMSRetidoAnteriormente = 0;
    double V_AliquotaICMSDiferido = 0;
    double V_AliquotaDestino = 0;
    double V_IndiceMistura = 0;
    int V_MotivoReducaoAdRem = 9;
};

// The detail window's ICMS through the database, as its CalculoIcms takes it.
using CalculoIcmsNota = std::function<void(double p_descontos, double p_valor_mercadoria, double p_total_produtos,
                                           double p_despesas_acessorias_nota, double p_valor_frete, double p_valor_ipi,
                                           double p_tipo_tributacao_icms, bool p_atualiza_base,
                                           bool p_atualiza_valor_imposto, double& p_aliquota_icms,
                                           double& p_reducao_icms, double& p_base_calculo_icms,
                                           double& p_valor_desconto, double& p_despesas_acessorias_item,
                                           double& p_valor_icms_nfe)>;

// The refusal of an ICMS situation change across the monophasic boundary ("002", "015",
// "053", "061"), or into or out of "015"; empty when accepted. `eraMonofasica` and
// `era015` describe the situation the item had before.
QString ValidaSituacaoMonofasica(bool eraMonofasica, bool era015, const QString& novaSituacao);

// The item's own ICMS (rate on base, less the deferred share); only while in edit.
void calculaICMS(db::DataSet& item);

// Leaving the reduction rate: the monophasic ICMS when the panel is shown for a
// monophasic situation, else the ICMS through `calculo` and, when the reduction
// changed, the relief. `old_aliquota_reducao` follows the accepted rate.
QString SaiAliquotaReducao(db::DataSet& item, db::DataSet& nota, const EstadoImpostoItemSaida& estado,
                           const QString& metodo, bool painelMonofasico, const CalculoIcmsNota& calculo,
                           double& old_aliquota_reducao);

// The ICMS relief, its motive and adjustment code, by billing method ("calculo_faturamento").
// A relief rate of 100 leaves everything as it was and returns the refusal.
QString CalculaDesoneracaoICMS(db::DataSet& item, db::DataSet& nota, const EstadoImpostoItemSaida& estado,
                               const QString& metodo);

// Whether the company has a benefit for the ICMS situation.
bool VerificaBeneficioICMS(const QString& situacaoTributaria, double codigoEmpresa);

// The ST value, only when the ST rate is positive.
void CalculaValorIcmsST(db::DataSet& item);

// The relief settings of the product's ICMS group line ('ID' benefit rows) for the
// customer's region and the order category; without a row the state is left alone.
void CarregaBeneficioFiscal(db::DataSet& item, db::DataSet& nota, EstadoImpostoItemSaida& estado);

// The monophasic parameters of the group line of the material's products; while in
// edit they are written into the item by its situation. The editor adjusts its layout.
void CarregaParametrosMonofasicos(db::DataSet& item, db::DataSet& nota, EstadoImpostoItemSaida& estado);

// The item's quantity in the product's taxable unit.
double QuantidadeTributavel(db::DataSet& item, double sequencialProduto);

// The monophasic ICMS by the situation's last two digits (ad rem rates on quantities).
// A blend index of 100 or more in "…15" refuses and leaves the item as it was.
QString CalculaICMSMonofasico(db::DataSet& item);

// The item total (only in edit and when the user may change invoices).
void Valor_Total(db::DataSet& item, double codigoEmpresa, bool autorizado);

// The DIFAL form of the product's group line for a taxpayer final consumer ('N' without a line).
QString BuscaFormaDifalConsumidorFinal(db::DataSet& item, db::DataSet& nota);

// The statement of the invoice entity's ICMS taxpayer indicator (:CODIGO_CLIENTE,
// :CODIGO_FORNECEDOR): INDICADOR, NAO_CONTRIBUINTE_ICMS, CONSUMIDOR_FINAL.
QString SqlEntidadeContribuinte();

struct ResultadoDifal {
    QString informacao; // shown as information, the computation went on
    QString recusa;     // the computation was refused, values unchanged
};

// The interstate difference and the poverty fund; `entidade` is the open taxpayer query.
ResultadoDifal CalcularDIFAL(db::DataSet& item, db::DataSet& nota, db::DataSet& entidade);

// Defaults of the product's ICMS group line for the customer (Simples Nacional and
// final-consumer choices).
struct PadroesGrupoIcms {
    bool encontrado = false;
    QVariant codigoNaturezaOperacao;
    double aliquota = 0;
    double reducao = 0;
    double icmsDiferido = 0;
    double aliquotaInternaDestDifal = 0;
    double aliqIntReducaoDestDifal = 0;
    QString tipoFundoPobrezaDifal;
    double aliquotaFundoPobreza = 0;
};
PadroesGrupoIcms PadroesGrupoIcmsItem(double sequencialProduto, db::DataSet& nota, int simplesNacional,
                                      int consumidorFinal);

} // namespace talvo::invoice_maintenance
