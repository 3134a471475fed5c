#pragma once
// The CT-e service unit's own classes of the records the fiscal units share: loads, ships
// and ports, drivers, parties, vehicles, freight values and taxes (member tables in
// soap_contracts/). Their definitions and registration are split over a few .cpp files.

#include "soap_contracts/Cargas.h"
#include "soap_contracts/Financeiro.h"
#include "soap_contracts/Pessoas.h"
#include "soap_contracts/WSCTe/Localidades.h"
#include "soap_contracts/WSCTe/Tipos.h"

namespace WSCTe {

// Loads, ships and ports, containers and drivers, defined by Cargas.cpp.
#define TALVO_CADASTROS_CARGAS_WSCTE(X) \
    TALVO_TABELAS_CARGAS(X) \
    TALVO_TABELAS_CONTAINERES(X) \
    X(Motorista4, Motorista2, TALVO_MEMBROS_MOTORISTA, ClrCarga, "Motorista")

// Parties, the fleet and its result centre, defined by Pessoas.cpp.
#define TALVO_CADASTROS_PESSOAS_WSCTE(X) \
    TALVO_TABELAS_PESSOAS(X) \
    TALVO_TABELAS_FROTA(X) \
    X(Empresa2, Empresa, TALVO_MEMBROS_EMPRESA_PESSOAS, ClrPessoas, "Empresa") \
    X(CentroResultado4, CentroResultado2, TALVO_MEMBROS_CENTRO_RESULTADO_FINANCEIRO, ClrFinanceiro, "CentroResultado")

// Freight values and taxes, finance and accounting records, defined by Financeiro.cpp.
#define TALVO_CADASTROS_FINANCEIRO_WSCTE(X) \
    TALVO_TABELAS_FRETE(X) \
    X(CentroResultado3, CentroResultado, TALVO_MEMBROS_CENTRO_RESULTADO_CONTABIL, ClrContabil, "CentroResultado") \
    X(ContaContabil2, ContaContabil, TALVO_MEMBROS_CONTA_CONTABIL, ClrContabil, "ContaContabil") \
    X(RetornoIntegracaoPagamento2, RetornoIntegracaoPagamento, TALVO_MEMBROS_RETORNO_INTEGRACAO_PAGAMENTO, ClrEscrituracao, "RetornoIntegracaoPagamento") \
    X(Ocorrencia2, Ocorrencia, TALVO_MEMBROS_OCORRENCIA, ClrOcorrencia, "Ocorrencia") \
    X(Pedido2, Pedido, TALVO_MEMBROS_PEDIDO_OCORRENCIA, ClrOcorrencia, "Pedido")

// All of them; every class is named first, so that records which refer to each other or to
// one further down compile.
#define TALVO_CADASTROS_WSCTE(X) \
    TALVO_CADASTROS_CARGAS_WSCTE(X) \
    TALVO_CADASTROS_PESSOAS_WSCTE(X) \
    TALVO_CADASTROS_FINANCEIRO_WSCTE(X)
TALVO_CADASTROS_WSCTE(TALVO_ANUNCIA_CONTRATO)

// What the shared tables call the member types whose class names are this unit's own.
using EmpresaPessoas = Empresa2;
using CentroResultadoFinanceiro = CentroResultado4;
using EnumUnidadeMedida = UnidadeMedida2;
using ArrayOfMotoristaCarga = ArrayOfMotorista;
using ArrayOfVeiculoFrota = ArrayOfVeiculo;

TALVO_CADASTROS_WSCTE(TALVO_DECLARA_CONTRATO)

// RegisterXSClass of each contract and element class above, with the item names of its arrays.
void RegistraTiposCargasWSCTe(talvo::soap::TRemotableTypeRegistry& registry);
void RegistraTiposPessoasWSCTe(talvo::soap::TRemotableTypeRegistry& registry);
void RegistraTiposFinanceiroWSCTe(talvo::soap::TRemotableTypeRegistry& registry);

} // namespace WSCTe
