#pragma once
// The tax calculations of the stand-alone (service) item window, without its widgets:
// they run on the service item row being edited and the invoice row, and write the
// item row only. Roundings are to even (the detail window's ArredondaValores).

#include "platform/db/DataSet.h"

#include <QString>

#include <functional>

namespace talvo::invoice_maintenance::avulsa {

// The window's fields these calculations read and keep (reset at every show).
struct EstadoImpostoItemAvulsa {
    double vicmsDiferidoGrupoICMS = 0;
    int V_PossuiResolucaoSefaz_33 = 0;
    int V_CodigoTipoTributacao = 0;
    int V_Diferimento = 0;
    int V_CodigoTipoReducao = 0;
    QString V_CodigoSituacaoTributaria;
    QString V_CodigoAjusteIcmsDesonerado;
    double V_AliquotaAdRemICMS = 0;
    double V_AliquotaReducaoAdRemICMS = 0;
    double V_AliquotaICMSDiferido = 0;
    double V_AliquotaDestino = 0;
    double V_AliquotaAdRemICMSRetidoAnteriormente = 0;
    double V_IndiceMistura = 0;
    int V_MotivoReducaoAdRem = 0;
    bool V_SituacaoTributariaIcmsOrigemMonofasica = false;
    bool Old_SituacaoTributariaIcms_015 = false;
};

// ICMS on its base less the deferred share; only while the row is edited (not inserted).
void calculaICMS(db::DataSet& item);
// ICMS ST on the reduced ST base less the own ICMS, when the ST rate is positive.
void CalculaValorIcmsST(db::DataSet& item);
// PIS (or COFINS) value: leaving the base needs base and rate above 0, leaving the rate not.
void CalculaValorPisCofins(db::DataSet& item, bool cofins, bool saiuAliquota);

// The region of the invoice customer's state, through the customer's state.
QString RegiaoCliente(db::DataSet& nota);
// The base product's ICMS group line by region and order category, with the customer's
// Simples Nacional and final-consumer choices.
struct GrupoIcmsItem {
    bool encontrado = false;
    double reducao = 0;
    double icmsDiferido = 0;
};
GrupoIcmsItem GrupoIcmsProdutoBase(db::DataSet& item, db::DataSet& nota);

// The relief adjustment code of the product's 'ID' benefit (empty without a resolution);
// without a benefit row the state is left as it was.
void CarregaBeneficioFiscal(db::DataSet& item, db::DataSet& nota, EstadoImpostoItemAvulsa& estado);
// Whether the company has a benefit for the ICMS situation.
bool VerificaBeneficioICMS(const QString& situacao, double codigoEmpresa);
// The value the relief is taken on: the total for a complementary invoice or a
// point-of-sale invoice without coupon nor discount, else the gross value.
double BaseDesoneracao(db::DataSet& item);
// The ICMS relief with its reason and adjustment code. A relief rate of 100 leaves the
// item as it was and returns the refusal to show.
QString CalculaDesoneracao(db::DataSet& item, db::DataSet& nota, const EstadoImpostoItemAvulsa& estado);

// The refusal of a change of the ICMS situation across the monophasic boundary or into
// or out of "015"; empty when accepted.
QString ValidaTrocaSituacaoIcms(const EstadoImpostoItemAvulsa& estado, const QString& situacao);
// The item's quantity in its product's taxable unit.
double QuantidadeUnidadeTributavel(db::DataSet& item, double sequencialProduto);
// The group line's fuel values into the state and, by the situation, into the item;
// `exibePainel` is the window's layout step between the two.
void PreparaIcmsMonofasico(db::DataSet& item, db::DataSet& nota, EstadoImpostoItemAvulsa& estado,
                           const std::function<void()>& exibePainel);
// The monophasic bases and values by the situation's suffix; a base typed by hand
// (BASE_ICMS_MANUAL) is kept. A blend index of 100 or more gives a retention base of 0.
void CalculaIcmsMonofasico(db::DataSet& item, const std::function<void()>& exibePainel);

} // namespace talvo::invoice_maintenance::avulsa
