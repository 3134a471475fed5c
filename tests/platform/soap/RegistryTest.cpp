/*
 * Checks what the two registries answer, with no XML or network. The type registry maps classes to
 * XML names and back and holds the item names of array members; the invokable registry holds
 * namespace, action, options and parameter details for an interface. The order of registration
 * matters throughout: repeated names keep their first registration, while invoke options add up.
 */
#include "tests/platform/soap/TestContracts.h"

#include <gtest/gtest.h>

using namespace talvo::soap;

namespace {

TEST(TypeRegistry, LookupByNamespaceAndNameFirstRegistrationWins)
{
    TRemotableTypeRegistry r;
    tc::registerTypes(r);
    // Contract before element class: the lookup yields the contract class.
    EXPECT_EQ(r.find(tc::PedidoNs, "Pedido"), &tc::Pedido2::staticClassInfo());
    EXPECT_EQ(r.find(tc::BaseNs, "Pedido"), nullptr);
    EXPECT_EQ(r.xmlNameOf(tc::Pedido::staticClassInfo()), "Pedido");
    EXPECT_EQ(r.xmlNameOf(tc::Pedido2::staticClassInfo()), "Pedido");
    // A second registration of a class changes nothing.
    const std::size_t before = r.size();
    // The class is already known, so the new namespace and name are both ignored: the count stays,
    // the old namespace stays, and the new name finds nothing.
    r.RegisterXSClass(tc::Pedido2::staticClassInfo(), "urn:outro", "Pedido2", "Outro");
    EXPECT_EQ(r.size(), before);
    EXPECT_EQ(r.nsOf(tc::Pedido2::staticClassInfo()), tc::PedidoNs);
    EXPECT_EQ(r.find("urn:outro", "Outro"), nullptr);
}

TEST(TypeRegistry, ItemNamesWalkToTheBaseAndNeedTheClassRegistered)
{
    TRemotableTypeRegistry r;
    // The class is not registered yet, so this item name is dropped. The later one from
    // registerTypes takes effect, and Pedido finds it through its base Pedido2.
    r.RegisterExternalPropName(tc::Pedido2::staticClassInfo(), "Itens", "[ArrayItemName=\"Cedo\"]");
    tc::registerTypes(r);
    ASSERT_NE(r.itemName(tc::Pedido::staticClassInfo(), "Itens"), nullptr);
    EXPECT_EQ(*r.itemName(tc::Pedido::staticClassInfo(), "Itens"), "Item");
    EXPECT_EQ(r.itemName(tc::Pedido::staticClassInfo(), "Codigo"), nullptr);
}

TEST(TypeRegistry, OptionsText)
{
    // The comma inside the quotes belongs to the value; the one outside separates two options.
    const auto o = parseOptions(R"([Namespace="http://x/a,b", ArrayItemName="int"])");
    EXPECT_EQ(o.at("Namespace"), "http://x/a,b");
    EXPECT_EQ(o.at("ArrayItemName"), "int");
    EXPECT_EQ(parseOptions(R"([ReturnName="XResult"])").at("ReturnName"), "XResult");
    EXPECT_TRUE(parseOptions("").empty());
}

const InterfaceInfo ITeste{"ITeste", "{00000000-0000-0000-0000-000000000001}", {{"Buscar", {"protocolo"}}}};

TEST(InvokableRegistry, ActionPatternOptionsAndParameters)
{
    TInvokableClassRegistry r;
    r.RegisterInterface(ITeste, "http://tempuri.org/", "utf-8");
    // The interface is already registered, so this call does not change its namespace.
    r.RegisterInterface(ITeste, "urn:outro", "ISO-8859-1");
    r.RegisterDefaultSOAPAction(ITeste, "http://tempuri.org/ITeste/%operationName%");
    r.RegisterInvokeOptions(ITeste, ioDocument);
    // The second option joins the first instead of replacing it, as the combined flags below show.
    r.RegisterInvokeOptions(ITeste, ioSOAP12);
    r.RegisterMethodInfo(ITeste, "Buscar", "", "[ReturnName=\"BuscarResult\"]", OptNil);
    // lista is not among the parameters ITeste declares for Buscar, and its details are kept all
    // the same.
    r.RegisterParamInfo(ITeste, "Buscar", "lista", "", "[Namespace=\"urn:arrays\", ArrayItemName=\"int\"]", Nil);
    const auto* e = r.entry(ITeste);
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->ns, "http://tempuri.org/");
    EXPECT_EQ(e->invokeOptions, unsigned(ioDocument | ioSOAP12));
    EXPECT_EQ(e->soapAction("Buscar"), "http://tempuri.org/ITeste/Buscar");
    const auto* m = e->method("Buscar");
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->returnName, "BuscarResult");
    EXPECT_EQ(m->returnFlags, unsigned(OptNil));
    const auto* p = m->param("lista");
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->ns, "urn:arrays");
    EXPECT_EQ(p->itemName, "int");
    EXPECT_EQ(p->flags, unsigned(Nil));
}

} // namespace
