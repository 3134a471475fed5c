#pragma once
// What the package files share: their registration entry points and a scalar query
// on the calling session.

#include "platform/oracle/Registry.h"

namespace talvo::database {

void registerSetNlsParameters(oracle::Registry& registry);
void registerPkgTalvo(oracle::Registry& registry);
void registerPkgErro(oracle::Registry& registry);
void registerPkgRpl(oracle::Registry& registry);
void registerPkgInconsistenciaContabil(oracle::Registry& registry);
void registerPkgTituloPagar(oracle::Registry& registry);
void registerPkgTituloReceber(oracle::Registry& registry);
void registerPkgProdutoOrigemCombustivel(oracle::Registry& registry);
void registerPkgItemNotaServico(oracle::Registry& registry);
void registerPkgFinanceiro(oracle::Registry& registry);
void registerPkgContaContabil(oracle::Registry& registry);
void registerPermissaoEmpresa(oracle::Registry& registry);
void registerValorTituloLucroPerda(oracle::Registry& registry);
void registerDescricaoSituacao(oracle::Registry& registry);
void registerGerarNumeroNfe(oracle::Registry& registry);
void registerPkgNotaSaida(oracle::Registry& registry);
void registerPkgPedido(oracle::Registry& registry);
void registerPkgNotaSaidaVendas(oracle::Registry& registry);
void registerPkgNotaFiscal(oracle::Registry& registry);
void registerPkgTributacaoSaida(oracle::Registry& registry);
void registerNaturezaNota(oracle::Registry& registry);
void registerSoNumero(oracle::Registry& registry);
void registerPos(oracle::Registry& registry);
void registerFormataCnpj(oracle::Registry& registry);
void registerFormataRgInscricao(oracle::Registry& registry);
void registerExtenso(oracle::Registry& registry);
void registerExtensoEspanhol(oracle::Registry& registry);

// The digits of a text; the text formatting functions share it.
QString soNumero(const QString& text);
void registerValorIndice(oracle::Registry& registry);
void registerDescricaoTitulo(oracle::Registry& registry);
void registerPkgFreteCtrc(oracle::Registry& registry);
void registerGerarNumeroCte(oracle::Registry& registry);
void registerPermissaoEmpresa(oracle::Registry& registry);
void registerDescricaoEquipamento(oracle::Registry& registry);
void registerPkgContaContabil(oracle::Registry& registry);
void registerPkgRemessa(oracle::Registry& registry);
void registerParcela(oracle::Registry& registry);
void registerRetiraEspacosEnter(oracle::Registry& registry);
void registerPkgItemPedidoLote(oracle::Registry& registry);
void registerPkgDevolucaoPedido(oracle::Registry& registry);
void registerPkgTabelaPreco(oracle::Registry& registry);

// The first column of the first row, or null when there is none. Runs in the
// caller's transaction.
QVariant scalar(oracle::Connection& connection, const std::string& sql, const QVariantList& binds = {});

} // namespace talvo::database
