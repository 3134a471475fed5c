#pragma once
// The NF-e service unit's invoices, delivery receipts and products, the load protocol, the
// order and its invoice (member tables in soap_contracts/NotasFiscais.h).

#include "soap_contracts/NotasFiscais.h"
#include "soap_contracts/WSNFe/Cadastros.h"

namespace WSNFe {

// What the shared tables call the root firm.
using EmpresaRaiz = Empresa4;

// X(contract class, element class, members, CLR namespace, XML type). The unit has two
// "NotaFiscal": the invoice of the shipper's namespace and the order's invoice.
#define TALVO_NOTAS_FISCAIS_WSNFE(X) \
    X(NotaFiscal4, NotaFiscal2, TALVO_MEMBROS_NOTA_FISCAL, ClrEmbarcadorNFe, "NotaFiscal") \
    X(NotaFiscalContabilizacao2, NotaFiscalContabilizacao, TALVO_MEMBROS_NOTA_FISCAL_CONTABILIZACAO, ClrEmbarcadorNFe, "NotaFiscalContabilizacao") \
    X(Volume2, Volume, TALVO_MEMBROS_VOLUME, ClrEmbarcadorNFe, "Volume") \
    X(Lote2, Lote, TALVO_MEMBROS_LOTE, ClrEmbarcadorNFe, "Lote") \
    X(NotaFiscalChave2, NotaFiscalChave, TALVO_MEMBROS_NOTA_FISCAL_CHAVE, ClrEmbarcadorNFe, "NotaFiscalChave") \
    X(TokenNF2, TokenNF, TALVO_MEMBROS_TOKEN_NF, ClrEmbarcadorNFe, "TokenNF") \
    X(Canhoto2, Canhoto, TALVO_MEMBROS_CANHOTO, ClrEmbarcadorNFe, "Canhoto") \
    X(CanhotoAvulso2, CanhotoAvulso, TALVO_MEMBROS_CANHOTO_AVULSO, ClrEmbarcadorNFe, "CanhotoAvulso") \
    X(CanhotoNotaFiscal2, CanhotoNotaFiscal, TALVO_MEMBROS_CANHOTO_NOTA_FISCAL, ClrEmbarcadorNFe, "CanhotoNotaFiscal") \
    X(DadosNotaFiscal2, DadosNotaFiscal, TALVO_MEMBROS_DADOS_NOTA_FISCAL, ClrWebServiceNFe, "DadosNotaFiscal") \
    X(Produto2, Produto, TALVO_MEMBROS_PRODUTO, ClrPedido, "Produto") \
    X(MarcaProduto2, MarcaProduto, TALVO_MEMBROS_MARCA_PRODUTO, ClrPedido, "MarcaProduto") \
    X(TipoEmbalagem2, TipoEmbalagem, TALVO_MEMBROS_TIPO_EMBALAGEM, ClrPedido, "TipoEmbalagem") \
    X(LinhaSeparacao2, LinhaSeparacao, TALVO_MEMBROS_LINHA_SEPARACAO, ClrPedido, "LinhaSeparacao") \
    X(FinalidadeProduto2, FinalidadeProduto, TALVO_MEMBROS_FINALIDADE_PRODUTO, ClrPedido, "FinalidadeProduto") \
    X(ProdutoDivisaoCapacidade2, ProdutoDivisaoCapacidade, TALVO_MEMBROS_PRODUTO_DIVISAO_CAPACIDADE, ClrPedido, "ProdutoDivisaoCapacidade") \
    X(EnderecoProduto2, EnderecoProduto, TALVO_MEMBROS_ENDERECO_PRODUTO, ClrProdutos, "EnderecoProduto") \
    X(Filial2, Filial, TALVO_MEMBROS_FILIAL, ClrFilial, "Filial") \
    X(Filiais2, Filiais, TALVO_MEMBROS_FILIAIS, ClrWebServicePedido, "Filiais") \
    X(Organizacao2, Organizacao, TALVO_MEMBROS_ORGANIZACAO, ClrWebServicePedido, "Organizacao") \
    X(Protocolos4, Protocolos, TALVO_MEMBROS_PROTOCOLOS, ClrWebServiceCarga, "Protocolos") \
    X(NotaFiscal3, NotaFiscal, TALVO_MEMBROS_NOTA_FISCAL_PEDIDO, ClrWebServiceCarga, "NotaFiscal") \
    X(Pedido2, Pedido, TALVO_MEMBROS_PEDIDO, ClrWebServiceCarga, "Pedido")
TALVO_NOTAS_FISCAIS_WSNFE(TALVO_ANUNCIA_CONTRATO)
// What the shared tables call the shipper's branch, the fleet vehicle and the order's invoices.
using FilialEmbarcador = Filial2;
using VeiculoFrota = Veiculo2;
using ArrayOfNotaFiscalPedido = ArrayOfNotaFiscal2;
TALVO_NOTAS_FISCAIS_WSNFE(TALVO_DECLARA_CONTRATO)

// RegisterXSClass of each contract and element class above, with the item names of its arrays.
void RegistraTiposNotasFiscaisWSNFe(talvo::soap::TRemotableTypeRegistry& registry);

} // namespace WSNFe
