/*
 * Expands the tables of SMP.h a second time, first into class and array type information, then
 * into the registry calls of RegistraContratosSMP.
 */
#include "integrations/soap_contracts/SMP.h"

#include "soap_contracts/ContractNamespaces.h"
#include "soap_contracts/Contratos.h"

namespace talvo::integrations::smp {

#define SMP_DEFINE(C, E, Base, MEMBERS, clr, xml) \
    TALVO_REMOTABLE_CLASS(C, Base, MEMBERS(TALVO_TABLE_PROP)) TALVO_REMOTABLE_ELEMENT(E, C)
#define SMP_ARRAY_INFO(A, Item, clr) TALVO_SOAP_ARRAY_INFO(A)

SMP_ARRAYS(SMP_ARRAY_INFO)
SMP_CONTRATOS(SMP_DEFINE)

#undef SMP_DEFINE
#undef SMP_ARRAY_INFO

void RegistraContratosSMP(soap::TRemotableTypeRegistry& registry)
{
// The null pointer only carries the type A, so no array is built. #A makes the class name the XML
// type name: renaming the class renames the type.
#define SMP_REGISTRA_ARRAY(A, Item, clr) \
    registry.RegisterXSInfo(talvoTypeInfo(static_cast<const A*>(nullptr)), dataContractNamespace(clr), #A);
    SMP_ARRAYS(SMP_REGISTRA_ARRAY)
#undef SMP_REGISTRA_ARRAY
#define SMP_PAR(C, E, Base, MEMBERS, clr, xml) ContratosSOAP::par<C, E>(clr, xml, {MEMBERS(TALVO_ITEM_ARRAY)}),
    ContratosSOAP::RegistraPares(registry, {SMP_CONTRATOS(SMP_PAR)});
#undef SMP_PAR
}

} // namespace talvo::integrations::smp
