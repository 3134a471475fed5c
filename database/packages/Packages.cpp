#include "database/packages/Packages.h"
#include "database/packages/PackageSupport.h"

#include <mutex>

namespace talvo::database {

QVariant scalar(oracle::Connection& connection, const std::string& sql, const QVariantList& binds)
{
    oracle::KeptStatement st(connection, sql);
    for (int i = 0; i < binds.size(); ++i)
        st->bind(i + 1, binds[i]);
    return st->step() ? st->value(0) : QVariant();
}

void registerPackages()
{
    static std::once_flag once;
    std::call_once(once, [] {
        auto& r = oracle::Registry::instance();
        registerSetNlsParameters(r);
        registerPkgTalvo(r);
        registerPkgErro(r);
        registerPkgRpl(r);
        registerPkgInconsistenciaContabil(r);
        registerPkgTituloPagar(r);
        registerPkgTituloReceber(r);
        registerPkgProdutoOrigemCombustivel(r);
        registerPkgItemNotaServico(r);
        registerPkgFinanceiro(r);
        registerPkgContaContabil(r);
        registerPermissaoEmpresa(r);
        registerValorTituloLucroPerda(r);
        registerDescricaoSituacao(r);
        registerGerarNumeroNfe(r);
        registerPkgNotaSaida(r);
        registerPkgPedido(r);
        registerPkgNotaSaidaVendas(r);
        registerPkgEmissaoReceituario(r);
        registerPkgNotaSaidaFaturamento(r);
        registerPkgNotaFiscal(r);
        registerPkgNotaFiscalEdoc(r);
        registerPkgTributacaoSaida(r);
        registerNaturezaNota(r);
        registerSoNumero(r);
        registerPos(r);
        registerFormataCnpj(r);
        registerFormataRgInscricao(r);
        registerExtenso(r);
        registerExtensoEspanhol(r);
        registerValorIndice(r);
        registerDescricaoTitulo(r);
        registerPkgFreteCtrc(r);
        registerGerarNumeroCte(r);
        registerDescricaoEquipamento(r);
        registerPkgEntidade(r);
        registerPkgRemessa(r);
        registerPkgChequePre(r);
        registerPkgTipoBaixa(r);
        registerParcela(r);
        registerRetiraEspacosEnter(r);
        registerCodigoUfIbge(r);
        registerCompletarIe(r);
        registerChaveAcessoNfe(r);
        registerConcatenaCfopSaida(r);
        registerBaseIcms(r);
        registerValorIcms(r);
        registerBaseIcmsSubstituicao(r);
        registerValorIcmsSubstituicao(r);
        registerFBaseIcms(r);
        registerFValorIcms(r);
        registerFAliquotaIcms(r);
        registerBaseIcmsSubstituicaoEntr(r);
        registerValorIcmsSubstituicaoEntr(r);
        registerConcatenaCfopEntrada(r);
        registerNaturezaDevolucao(r);
        registerFNaturezaOperacao(r);
        registerPkgItemPedidoLote(r);
        registerPkgDevolucaoPedido(r);
        registerSaldoProdutoNsExpLote(r);
        registerPkgNotaSaidaTitulo(r);
        registerPkgTabelaPreco(r);
        registerPkgItemSaidaProduto(r);
        registerPkgDevolucaoClienteItem(r);
        registerPkgInstrucaoCobranca(r);
        registerSituacaoFornecedor(r);
        registerPkgOrdemCompraEntregue(r);
        registerProcuraContaEmpenho(r);
        registerPkgNotaEntradaCusto(r);
        registerPkgTabelaRateioItem(r);
        registerValorIpi(r);
        registerNumeroContrato(r);
        registerPkgItemEntrada(r);
        registerDataVigenciaNotaTecnica(r);
        registerDescricaoSituacaoPdv(r);
        registerPkgAcerto(r);
        registerPkgItemNota(r);
        registerFuncoesNFCe(r);
        registerPkgOcorrenciaPagar(r);
        registerPkgHistoricoPlugBoleto(r);
        registerPkgCteMdfeDescricoes(r);
        registerNotasPedido(r);
        registerPkgCte(r);
        registerFormataCpf(r);
        registerValorLiquidoPagar(r);
        registerCarteiraAtual(r);
        registerPkgSerasaPefinItem(r);
        registerChaveAcessoContingencia(r);
        registerPkgSupplierPay(r);
    });
}

} // namespace talvo::database
