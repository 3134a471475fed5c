#pragma once
// What the package files share: their registration entry points and a scalar query
// on the calling session.

#include "platform/oracle/Registry.h"

#include <functional>
#include <optional>

namespace talvo::database {

// The amount argument of the words-of-an-amount functions: none for null, ORA-01722
// for what is not a number.
std::optional<double> amountArgument(const QVariant& value);

// Runs a statement on the calling session with its binds (?1, ?2, ...) to its end.
void executa(oracle::Connection& connection, const std::string& sql, const QVariantList& binds = {});

void registerSetNlsParameters(oracle::Registry& registry);
void registerPkgTalvo(oracle::Registry& registry);
void registerPkgErro(oracle::Registry& registry);
void registerPkgRpl(oracle::Registry& registry);
void registerPkgInconsistenciaContabil(oracle::Registry& registry);
void registerPkgTituloPagar(oracle::Registry& registry);
void registerPkgTituloReceber(oracle::Registry& registry);
void registerPkgProdutoOrigemCombustivel(oracle::Registry& registry);
void registerDataVigenciaNotaTecnica(oracle::Registry& registry);
void registerDescricaoSituacaoPdv(oracle::Registry& registry);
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
void registerPkgEmissaoReceituario(oracle::Registry& registry);
void registerPkgNotaSaidaFaturamento(oracle::Registry& registry);
void registerPkgNotaFiscal(oracle::Registry& registry);
void registerPkgNotaFiscalEdoc(oracle::Registry& registry);
void registerPkgTributacaoSaida(oracle::Registry& registry);
void registerNaturezaNota(oracle::Registry& registry);
void registerSoNumero(oracle::Registry& registry);
void registerSoAlfanumerico(oracle::Registry& registry);
void registerPos(oracle::Registry& registry);
void registerFormataCnpj(oracle::Registry& registry);
void registerFormataRgInscricao(oracle::Registry& registry);
void registerExtenso(oracle::Registry& registry);
void registerExtensoEspanhol(oracle::Registry& registry);
void registerExtensoIngles(oracle::Registry& registry);

// The digits of a text; the text formatting functions share it.
QString soNumero(const QString& text);
// The digits and letters of a tax number, upper case; a number of digits only padded
// with zeros to the width (TALVO.SO_ALFANUMERICO).
QString soAlfanumerico(const QString& text, int width);
void registerValorIndice(oracle::Registry& registry);
void registerDescricaoTitulo(oracle::Registry& registry);
void registerPkgFreteCtrc(oracle::Registry& registry);
void registerGerarNumeroCte(oracle::Registry& registry);
void registerDescricaoEquipamento(oracle::Registry& registry);
void registerPkgEntidade(oracle::Registry& registry);
void registerPkgAcerto(oracle::Registry& registry);
void registerPkgRemessa(oracle::Registry& registry);
void registerPkgChequePre(oracle::Registry& registry);
void registerPkgTipoBaixa(oracle::Registry& registry);
void registerParcela(oracle::Registry& registry);
void registerCarteiraAtual(oracle::Registry& registry);
void registerPkgSerasaPefinItem(oracle::Registry& registry);
void registerPkgOcorrenciaPagar(oracle::Registry& registry);
void registerNotasPedido(oracle::Registry& registry);
void registerRetiraEspacosEnter(oracle::Registry& registry);
// The NF-e export's functions: access key, UF code, registration, nature text, ICMS totals.
void registerCodigoUfIbge(oracle::Registry& registry);
void registerCompletarIe(oracle::Registry& registry);
void registerChaveAcessoNfe(oracle::Registry& registry);
void registerConcatenaCfopSaida(oracle::Registry& registry);
void registerBaseIcms(oracle::Registry& registry);
void registerValorIcms(oracle::Registry& registry);
void registerBaseIcmsSubstituicao(oracle::Registry& registry);
void registerValorIcmsSubstituicao(oracle::Registry& registry);
void registerFBaseIcms(oracle::Registry& registry);
void registerFValorIcms(oracle::Registry& registry);
void registerFAliquotaIcms(oracle::Registry& registry);
void registerBaseIcmsSubstituicaoEntr(oracle::Registry& registry);
void registerValorIcmsSubstituicaoEntr(oracle::Registry& registry);
void registerConcatenaCfopEntrada(oracle::Registry& registry);
void registerNaturezaDevolucao(oracle::Registry& registry);
void registerFNaturezaOperacao(oracle::Registry& registry);
QString completarIe(const QString& inscricao, const QString& uf, const QString& tipoPessoa);
// The modulo-11 check digit of an access key (and of the FS-DA bar code), each character
// worth its code minus 48, so a letter of an alphanumeric CNPJ counts as the rule counts it.
QString digitoChaveNFe(const QString& chave43);
void registerPkgItemPedidoLote(oracle::Registry& registry);
void registerPkgDevolucaoPedido(oracle::Registry& registry);
void registerSaldoProdutoNsExpLote(oracle::Registry& registry);
void registerPkgNotaSaidaTitulo(oracle::Registry& registry);
void registerPkgTabelaPreco(oracle::Registry& registry);
void registerPkgItemSaidaProduto(oracle::Registry& registry);
void registerPkgDevolucaoClienteItem(oracle::Registry& registry);
void registerPkgInstrucaoCobranca(oracle::Registry& registry);
void registerSituacaoFornecedor(oracle::Registry& registry);
void registerPkgOrdemCompraEntregue(oracle::Registry& registry);
void registerProcuraContaEmpenho(oracle::Registry& registry);
void registerPkgNotaEntradaCusto(oracle::Registry& registry);
void registerPkgTabelaRateioItem(oracle::Registry& registry);
void registerValorIpi(oracle::Registry& registry);
void registerNumeroContrato(oracle::Registry& registry);
void registerPkgItemEntrada(oracle::Registry& registry);
// NF-e rebuilt from its source note: PKG_NOTA_FISCAL.GERAR_NFE and PKG_ITEM_NOTA.GERAR_ITEM_NFE.
void registerPkgItemNota(oracle::Registry& registry);
// The NF-e of a stand-alone note closed without divergences: row, lines, number and key.
void geraNFeNotaAvulsa(oracle::CallContext& c, const QVariant& sequencialNotaSaida);
// TALVO_PDV's NFC-e formatting functions (FORMAT_VALOR_NFCE, FORMAT_DATE_NFCE, SO_NUMERO, RETORNA_FORMA_PGTO_NFCE).
void registerFuncoesNFCe(oracle::Registry& registry);
void registerPkgHistoricoPlugBoleto(oracle::Registry& registry);
// Status, form and issuer words of the CT-e and MDF-e lists.
void registerPkgCteMdfeDescricoes(oracle::Registry& registry);

void registerPkgCte(oracle::Registry& registry);
// The payable receipts' functions: TALVO.FORMATA_CPF and TALVO_FIN.VALOR_LIQUIDO_PAGAR.
void registerFormataCpf(oracle::Registry& registry);
void registerValorLiquidoPagar(oracle::Registry& registry);

void registerChaveAcessoContingencia(oracle::Registry& registry);
// The Supplier Pay credit line of a note: revalidation, invoicing, slips, cancellation.
void registerPkgSupplierPay(oracle::Registry& registry);

// Runs `work` in the caller's transaction; outside one, in a transaction of its own,
// committed at the end and rolled back on an error, so a numbering lock taken inside
// is held only as long as the work.
void naTransacao(oracle::Connection& connection, const std::function<void()>& work);

// The first column of the first row, or null when there is none. Runs in the
// caller's transaction.
QVariant scalar(oracle::Connection& connection, const std::string& sql, const QVariantList& binds = {});

} // namespace talvo::database
