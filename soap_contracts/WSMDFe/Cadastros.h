#pragma once
// The MDF-e service unit's own classes of the records the fiscal units share: loads, ships
// and ports, drivers, parties, vehicles, freight values and taxes, manifests (member tables in
// soap_contracts/). Their definitions and registration are split over a few .cpp files.

#include "soap_contracts/Cargas.h"
#include "soap_contracts/Financeiro.h"
#include "soap_contracts/Manifestos.h"
#include "soap_contracts/Pessoas.h"
#include "soap_contracts/WSMDFe/Localidades.h"
#include "soap_contracts/WSMDFe/Tipos.h"

namespace WSMDFe {

// Loads, ships and ports, containers and drivers, defined by Cargas.cpp.
#define TALVO_CADASTROS_CARGAS_WSMDFE(X) \
    TALVO_TABELAS_CARGAS(X) \
    X(Motorista2, Motorista, TALVO_MEMBROS_MOTORISTA, ClrCarga, "Motorista")

// Parties, the fleet and its result centre, defined by Pessoas.cpp.
#define TALVO_CADASTROS_PESSOAS_WSMDFE(X) \
    TALVO_TABELAS_PESSOAS(X) \
    TALVO_TABELAS_FROTA(X) \
    X(Empresa4, Empresa2, TALVO_MEMBROS_EMPRESA_PESSOAS, ClrPessoas, "Empresa") \
    X(CentroResultado2, CentroResultado, TALVO_MEMBROS_CENTRO_RESULTADO_FINANCEIRO, ClrFinanceiro, "CentroResultado")

// The manifest records, defined by Manifestos.cpp.
#define TALVO_CADASTROS_MANIFESTOS_WSMDFE(X) \
    X(MDFe2, MDFe, TALVO_MEMBROS_MDFE, ClrWebServiceMDFe, "MDFe") \
    X(MDFeManual2, MDFeManual, TALVO_MEMBROS_MDFE_MANUAL, ClrWebServiceMDFe, "MDFeManual") \
    X(MDFeAquaviario2, MDFeAquaviario, TALVO_MEMBROS_MDFE_AQUAVIARIO, ClrWebServiceMDFe, "MDFeAquaviario") \
    X(ProtocoloMDFeManual2, ProtocoloMDFeManual, TALVO_MEMBROS_PROTOCOLO_MDFE_MANUAL, ClrWebServiceMDFe, "ProtocoloMDFeManual") \
    X(CIOT2, CIOT, TALVO_MEMBROS_CIOT, ClrMDFe, "CIOT") \
    X(ValePedagio2, ValePedagio, TALVO_MEMBROS_VALE_PEDAGIO, ClrMDFe, "ValePedagio")

// All of them; every class is named first, so that records which refer to each other or to
// one further down compile.
#define TALVO_CADASTROS_WSMDFE(X) \
    TALVO_CADASTROS_CARGAS_WSMDFE(X) \
    TALVO_CADASTROS_PESSOAS_WSMDFE(X) \
    TALVO_CADASTROS_MANIFESTOS_WSMDFE(X)
TALVO_CADASTROS_WSMDFE(TALVO_ANUNCIA_CONTRATO)

// What the shared tables call the member types whose class names are this unit's own.
using EmpresaPessoas = Empresa4;
using CentroResultadoFinanceiro = CentroResultado2;
using EnumUnidadeMedida = UnidadeMedida;
using ArrayOfMotoristaCarga = ArrayOfMotorista;
using ArrayOfVeiculoFrota = ArrayOfVeiculo;

TALVO_CADASTROS_WSMDFE(TALVO_DECLARA_CONTRATO)

// RegisterXSClass of each contract and element class above, with the item names of its arrays.
void RegistraTiposCargasWSMDFe(talvo::soap::TRemotableTypeRegistry& registry);
void RegistraTiposPessoasWSMDFe(talvo::soap::TRemotableTypeRegistry& registry);
void RegistraTiposManifestosWSMDFe(talvo::soap::TRemotableTypeRegistry& registry);

} // namespace WSMDFe
