#pragma once
// The cargo service unit's own classes of the records it shares with the fiscal units: loads,
// ships and ports, containers, order records, drivers, parties, the fleet, freight values and
// taxes, the financial and accounting result centres, invoice and product parts, the load
// protocol (member tables in soap_contracts/). Definitions and registration are split over
// four .cpp files.

#include "soap_contracts/Cargas.h"
#include "soap_contracts/Financeiro.h"
#include "soap_contracts/NotasFiscais.h"
#include "soap_contracts/Pessoas.h"
#include "soap_contracts/WSCargas/Localidades.h"
#include "soap_contracts/WSCargas/Tipos.h"

namespace WSCargas {

// Loads, ships and ports, containers and order records, defined by Cargas.cpp.
#define TALVO_CADASTROS_CARGAS_WSCARGAS(X) \
    TALVO_TABELAS_CARGAS(X) \
    TALVO_TABELAS_CONTAINERES(X) \
    TALVO_TABELAS_PEDIDO_CARGA(X) \
    X(Motorista6, Motorista3, TALVO_MEMBROS_MOTORISTA, ClrCarga, "Motorista")

// Parties, their firm, the fleet and the financial result centre, defined by Pessoas.cpp.
#define TALVO_CADASTROS_PESSOAS_WSCARGAS(X) \
    TALVO_TABELAS_PESSOAS(X) \
    X(Veiculo4, Veiculo2, TALVO_MEMBROS_VEICULO, ClrFrota, "Veiculo") \
    TALVO_TABELAS_FROTA_REGISTROS(X) \
    X(Empresa3, Empresa, TALVO_MEMBROS_EMPRESA_PESSOAS, ClrPessoas, "Empresa") \
    X(CentroResultado3, CentroResultado, TALVO_MEMBROS_CENTRO_RESULTADO_FINANCEIRO, ClrFinanceiro, "CentroResultado")

// Freight values and taxes, finance and accounting records, defined by Financeiro.cpp.
#define TALVO_CADASTROS_FINANCEIRO_WSCARGAS(X) \
    TALVO_TABELAS_FRETE(X) \
    X(PlanoDeConta2, PlanoDeConta, TALVO_MEMBROS_PLANO_DE_CONTA, ClrFinanceiro, "PlanoDeConta") \
    X(CentroResultado4, CentroResultado2, TALVO_MEMBROS_CENTRO_RESULTADO_CONTABIL, ClrContabil, "CentroResultado") \
    X(ContaContabil2, ContaContabil, TALVO_MEMBROS_CONTA_CONTABIL, ClrContabil, "ContaContabil")

// Invoice parts, receipts, product parts and the load protocol, defined by NotasFiscais.cpp.
#define TALVO_CADASTROS_NOTAS_FISCAIS_WSCARGAS(X) \
    X(NotaFiscalContabilizacao2, NotaFiscalContabilizacao, TALVO_MEMBROS_NOTA_FISCAL_CONTABILIZACAO, ClrEmbarcadorNFe, "NotaFiscalContabilizacao") \
    X(Volume2, Volume, TALVO_MEMBROS_VOLUME, ClrEmbarcadorNFe, "Volume") \
    X(Lote2, Lote, TALVO_MEMBROS_LOTE, ClrEmbarcadorNFe, "Lote") \
    X(Canhoto2, Canhoto, TALVO_MEMBROS_CANHOTO, ClrEmbarcadorNFe, "Canhoto") \
    X(MarcaProduto2, MarcaProduto, TALVO_MEMBROS_MARCA_PRODUTO, ClrPedido, "MarcaProduto") \
    X(TipoEmbalagem2, TipoEmbalagem, TALVO_MEMBROS_TIPO_EMBALAGEM, ClrPedido, "TipoEmbalagem") \
    X(FinalidadeProduto2, FinalidadeProduto, TALVO_MEMBROS_FINALIDADE_PRODUTO, ClrPedido, "FinalidadeProduto") \
    X(ProdutoDivisaoCapacidade2, ProdutoDivisaoCapacidade, TALVO_MEMBROS_PRODUTO_DIVISAO_CAPACIDADE, ClrPedido, "ProdutoDivisaoCapacidade") \
    X(Filiais2, Filiais, TALVO_MEMBROS_FILIAIS, ClrWebServicePedido, "Filiais") \
    X(Organizacao2, Organizacao, TALVO_MEMBROS_ORGANIZACAO, ClrWebServicePedido, "Organizacao") \
    X(Protocolos4, Protocolos2, TALVO_MEMBROS_PROTOCOLOS, ClrWebServiceCarga, "Protocolos")

// All of them; every class is named first, so that records which refer to each other or to
// one further down compile.
#define TALVO_CADASTROS_WSCARGAS(X) \
    TALVO_CADASTROS_CARGAS_WSCARGAS(X) \
    TALVO_CADASTROS_PESSOAS_WSCARGAS(X) \
    TALVO_CADASTROS_FINANCEIRO_WSCARGAS(X) \
    TALVO_CADASTROS_NOTAS_FISCAIS_WSCARGAS(X)
TALVO_CADASTROS_WSCARGAS(TALVO_ANUNCIA_CONTRATO)

// What the shared tables call the member types whose class names are this unit's own.
using EmpresaPessoas = Empresa3;
using CentroResultadoFinanceiro = CentroResultado3;
using EnumUnidadeMedida = UnidadeMedida2;
using ArrayOfMotoristaCarga = ArrayOfMotorista2;
using ArrayOfVeiculoFrota = ArrayOfVeiculo2;

TALVO_CADASTROS_WSCARGAS(TALVO_DECLARA_CONTRATO)

// RegisterXSClass of each contract and element class above, with the item names of its arrays.
void RegistraTiposCargasWSCargas(talvo::soap::TRemotableTypeRegistry& registry);
void RegistraTiposPessoasWSCargas(talvo::soap::TRemotableTypeRegistry& registry);
void RegistraTiposFinanceiroWSCargas(talvo::soap::TRemotableTypeRegistry& registry);
void RegistraTiposNotasFiscaisWSCargas(talvo::soap::TRemotableTypeRegistry& registry);

} // namespace WSCargas
