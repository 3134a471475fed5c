/*
 * Describes the test contracts through macros and registers them under their XML names and
 * namespaces. Properties are written in the order they are listed, after those of the base class.
 * An unset Opt or OptNil member is left out, while a Req or ReqNil member is written in any case.
 * registerTypes has to run on a registry before objects are converted with it.
 */
#include "tests/platform/soap/TestContracts.h"

namespace tc {

using talvo::soap::Opt;
using talvo::soap::OptNil;
using talvo::soap::Req;
using talvo::soap::ReqNil;

TALVO_SOAP_ENUM_INFO(Situacao)
TALVO_SOAP_ARRAY_INFO(ArrayOfItem)
TALVO_SOAP_ARRAY_INFO(ArrayOfstring)
TALVO_SOAP_ARRAY_INFO(ArrayOfSituacao)

TALVO_REMOTABLE_CLASS(Item2, talvo::soap::TRemotable,
    TALVO_PROP(Nome, OptNil),
    TALVO_PROP(Qtd, Opt))

TALVO_REMOTABLE_CLASS(Base2, talvo::soap::TRemotable,
    TALVO_PROP(Codigo, OptNil))

TALVO_REMOTABLE_CLASS(Pedido2, Base2,
    TALVO_PROP(Itens, OptNil),
    TALVO_PROP(Lacres, OptNil),
    TALVO_PROP(Historico, OptNil),
    TALVO_PROP(Estado, Opt),
    TALVO_PROP(Valor, Opt),
    TALVO_PROP(Data, Opt),
    TALVO_PROP(Principal, OptNil),
    TALVO_PROP(Ativo, Opt),
    TALVO_PROP(Peso, Opt),
    TALVO_PROP(Id, Opt),
    TALVO_PROP(Ano, Opt),
    TALVO_PROP(Extra, OptNil))
TALVO_REMOTABLE_ELEMENT(Pedido, Pedido2)

TALVO_REMOTABLE_CLASS(Reserva2, talvo::soap::TRemotable,
    TALVO_PROP(Numero, ReqNil),
    TALVO_PROP(Item, ReqNil),
    TALVO_PROP(Quantidade, Req))

void registerTypes(talvo::soap::TRemotableTypeRegistry& r)
{
    // The value serves to select the type description by its C++ type.
    r.RegisterXSInfo(talvoTypeInfo(Situacao{}), BaseNs, "Situacao");
    r.RegisterXSClass(Item2::staticClassInfo(), PedidoNs, "Item2", "Item");
    r.RegisterXSClass(Base2::staticClassInfo(), BaseNs, "Base2", "Base");
    r.RegisterXSClass(Pedido2::staticClassInfo(), PedidoNs, "Pedido2", "Pedido");
    // Item names are accepted for registered classes only, so these three calls have to follow the
    // registration of Pedido2.
    r.RegisterExternalPropName(Pedido2::staticClassInfo(), "Itens", "[ArrayItemName=\"Item\"]");
    r.RegisterExternalPropName(Pedido2::staticClassInfo(), "Lacres", "[ArrayItemName=\"string\"]");
    r.RegisterExternalPropName(Pedido2::staticClassInfo(), "Historico", "[ArrayItemName=\"Situacao\"]");
    // Shares its XML name and namespace with Pedido2 and comes after it, so a lookup by name
    // yields Pedido2.
    r.RegisterXSClass(Pedido::staticClassInfo(), PedidoNs, "Pedido", "");
    r.RegisterXSClass(Reserva2::staticClassInfo(), PedidoNs, "Reserva2", "Reserva");
    // The null pointer just carries the array's type; no array is built.
    r.RegisterXSInfo(talvoTypeInfo(static_cast<const ArrayOfstring*>(nullptr)), ArraysNs, "ArrayOfstring");
    r.RegisterXSInfo(talvoTypeInfo(static_cast<const ArrayOfItem*>(nullptr)), PedidoNs, "ArrayOfItem");
}

} // namespace tc
