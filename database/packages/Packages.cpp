#include "database/packages/Packages.h"
#include "database/packages/CallMemo.h"
#include "database/packages/PackageSupport.h"
#include "platform/oracle/Sqlite.h"

#include <sqlite3.h>

#include <mutex>

namespace talvo::database {

DataStamp dataStamp(oracle::Connection& connection)
{
    sqlite3* db = oracle::sqliteHandle(connection);
    const std::uint64_t schema = connection.schemaVersion();
    if (!db || !schema || connection.inTransaction() || !sqlite3_get_autocommit(db))
        return {};
    // Only while a statement reads: its snapshot shows no other session's commit, and a
    // write of this session would hold a write transaction.
    if (sqlite3_txn_state(db, "main") != SQLITE_TXN_READ || sqlite3_txn_state(db, nullptr) == SQLITE_TXN_WRITE)
        return {};
    DataStamp s;
    s.handle = db;
    s.schema = schema;
    s.changes = sqlite3_total_changes64(db);
    // Every attached file counts (a link's side reads its own).
    for (int i = 0; const char* name = sqlite3_db_name(db, i); ++i) {
        unsigned v = 0;
        if (sqlite3_file_control(db, name, SQLITE_FCNTL_DATA_VERSION, &v) != SQLITE_OK && i != 1)
            return {};
        s.version = s.version * 31u + v;
    }
    return s;
}

QVariant scalar(oracle::Connection& connection, const std::string& sql, const QVariantList& binds)
{
    oracle::KeptStatement st(connection, sql);
    for (int i = 0; i < binds.size(); ++i)
        st->bind(i + 1, binds[i]);
    return st->step() ? st->value(0) : QVariant();
}

void naTransacao(oracle::Connection& connection, const std::function<void()>& work)
{
    const bool propria = !connection.inTransaction();
    if (propria)
        connection.startTransaction();
    try {
        work();
        if (propria)
            connection.commit();
    } catch (...) {
        if (propria && connection.inTransaction())
            connection.rollback();
        throw;
    }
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
        registerSoAlfanumerico(r);
        registerPos(r);
        registerFormataCnpj(r);
        registerFormataRgInscricao(r);
        registerExtenso(r);
        registerExtensoEspanhol(r);
        registerExtensoIngles(r);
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
