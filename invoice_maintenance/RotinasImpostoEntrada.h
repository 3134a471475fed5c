#pragma once
// Entry-tax routines the item windows share: the ad rem ICMS of a monophasic fuel,
// the form of the DIFAL calculation and the rate difference with its base and value
// (the last two computed by the server's TALVO_MAT.PKG_ITEM_ENTRADA). Each opens its
// own query on "Data_Base" and frees it before returning; database errors reach the
// caller, missing rows give the defaults (0, "U").

#include <QDateTime>
#include <QString>
#include <QVariant>

namespace talvo::invoice_maintenance {

void BuscaAdRemICMSCombustivel(const QDateTime& dataEntrada, const QVariant& codigoMaterial, double& adRemIcms,
                               double& indiceMistura);

void BuscaFormaCalculoDifalEntrada(const QString& situacaoTributaria, const QString& ufOrigem,
                                   const QString& ufDestino, const QDateTime& dataEntrada,
                                   double codigoNaturezaOperacao, double idClassificacaoFiscal,
                                   double enquadramentoEstabelecimento, double naturezaEstabelecimento,
                                   double categoriaEntrada, const QVariant& codigoMaterial,
                                   double codigoFornecedor, QString& formaCalculo);

double DiferencialAliquota(const QVariant& aliquotaIcmsOrigem, const QVariant& aliquotaIcms);

double CalculaBaseDifAliquota(const QString& forma, double valorMercadoria, double diferencialAliquota,
                              double aliquotaEstadoOrigem, double aliquotaIcmsInterno, double liberaBase,
                              double baseDiferencialAliquota);

double CalculaValorDifAliquota(const QString& forma, double valorMercadoria, double baseDiferencialAliquota,
                               double diferencialAliquota, double aliquotaIcmsInterno, double aliquotaEstadoOrigem);

} // namespace talvo::invoice_maintenance
