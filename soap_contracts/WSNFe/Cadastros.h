#pragma once
// The NF-e service unit's own classes of the records the fiscal units share: loads, ships
// and ports, drivers, parties, vehicles, freight values and taxes (member tables in
// soap_contracts/). Their definitions and registration are split over a few .cpp files.

#include "soap_contracts/Cargas.h"
#include "soap_contracts/Financeiro.h"
#include "soap_contracts/Manifestos.h"
#include "soap_contracts/Pessoas.h"
#include "soap_contracts/WSNFe/Localidades.h"
#include "soap_contracts/WSNFe/Tipos.h"

namespace WSNFe {

// Loads, ships and ports, containers and drivers, defined by Cargas.cpp.
#define TALVO_CADASTROS_CARGAS_WSNFE(X) \
    TALVO_TABELAS_CARGAS(X) \
    TALVO_TABELAS_CONTAINERES(X) \
    TALVO_TABELAS_PEDIDO_CARGA(X) \
    X(Motorista2, Motorista, TALVO_MEMBROS_MOTORISTA, ClrCarga, "Motorista")

// Parties, the fleet and its result centre, defined by Pessoas.cpp.
#define TALVO_CADASTROS_PESSOAS_WSNFE(X) \
    TALVO_TABELAS_PESSOAS(X) \
    TALVO_TABELAS_FROTA(X) \
    X(Empresa3, Empresa, TALVO_MEMBROS_EMPRESA_PESSOAS, ClrPessoas, "Empresa") \
    X(CentroResultado2, CentroResultado, TALVO_MEMBROS_CENTRO_RESULTADO_FINANCEIRO, ClrFinanceiro, "CentroResultado")

// Freight values and taxes, finance and accounting records, defined by Financeiro.cpp.
#define TALVO_CADASTROS_FINANCEIRO_WSNFE(X) \
    TALVO_TABELAS_FRETE(X) \
    X(PlanoDeConta2, PlanoDeConta, TALVO_MEMBROS_PLANO_DE_CONTA, ClrFinanceiro, "PlanoDeConta") \
    X(ValePedagio2, ValePedagio, TALVO_MEMBROS_VALE_PEDAGIO, ClrMDFe, "ValePedagio")

// All of them; every class is named first, so that records which refer to each other or to
// one further down compile.
#define TALVO_CADASTROS_WSNFE(X) \
    TALVO_CADASTROS_CARGAS_WSNFE(X) \
    TALVO_CADASTROS_PESSOAS_WSNFE(X) \
    TALVO_CADASTROS_FINANCEIRO_WSNFE(X)
TALVO_CADASTROS_WSNFE(TALVO_ANUNCIA_CONTRATO)

// What the shared tables call the member types whose class names are this unit's own.
using EmpresaPessoas = Empresa3;
using CentroResultadoFinanceiro = CentroResultado2;
using EnumUnidadeMedida = UnidadeMedida;
using ArrayOfMotoristaCarga = ArrayOfMotorista;
using ArrayOfVeiculoFrota = ArrayOfVeiculo;

TALVO_CADASTROS_WSNFE(TALVO_DECLARA_CONTRATO)

// RegisterXSClass of each contract and element class above, with the item names of its arrays.
void RegistraTiposCargasWSNFe(talvo::soap::TRemotableTypeRegistry& registry);
void RegistraTiposPessoasWSNFe(talvo::soap::TRemotableTypeRegistry& registry);
void RegistraTiposFinanceiroWSNFe(talvo::soap::TRemotableTypeRegistry& registry);

} // namespace WSNFe
