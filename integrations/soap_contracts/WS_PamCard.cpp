#include "integrations/soap_contracts/WS_PamCard.h"

#include <QSettings>

namespace WS_PamCard {

using talvo::soap::Opt;

TALVO_REMOTABLE_CLASS(fieldTO, talvo::soap::TRemotable, TALVO_PROP(key, Opt), TALVO_PROP(value, Opt))
TALVO_REMOTABLE_CLASS(requestTO, talvo::soap::TRemotable, TALVO_PROP(context, Opt),
                      TALVO_PROP(fields, Opt | talvo::soap::Unbounded))
TALVO_SOAP_ARRAY_INFO(responseTO)
TALVO_SOAP_ARRAY_INFO(ArrayOffieldTO)

const talvo::soap::InterfaceInfo WSTransacional{"WSTransacional", "{A6A849BF-5D18-B19D-674A-39B261FB9539}",
                                                {{"execute", {"arg0"}}}};

QString NamespacePamCard()
{
    const QSettings settings;
    return settings.value(QStringLiteral("integracoes/pamcard_namespace"), QStringLiteral("http://webservice.pamcard.com.br/"))
        .toString();
}

void RegistraWS_PamCard()
{
    const std::string ns = NamespacePamCard().toStdString();
    auto& inv = talvo::soap::invRegistry();
    inv.RegisterInterface(WSTransacional, ns, {});
    inv.RegisterDefaultSOAPAction(WSTransacional, {});
    inv.RegisterInvokeOptions(WSTransacional, talvo::soap::ioDocument);
    inv.RegisterMethodInfo(WSTransacional, "execute", {}, "[ReturnName=\"return\"]", Opt);
    inv.RegisterParamInfo(WSTransacional, "execute", "arg0", {}, {});
    inv.RegisterParamInfo(WSTransacional, "execute", "return", {}, "[ArrayItemName=\"fields\"]");
    auto& tipos = talvo::soap::remTypeRegistry();
    tipos.RegisterXSInfo(talvoTypeInfo(static_cast<const responseTO*>(nullptr)), ns, "responseTO");
    tipos.RegisterXSClass(requestTO::staticClassInfo(), ns, "requestTO");
    tipos.RegisterExternalPropName(requestTO::staticClassInfo(), "fields", "[ArrayItemName=\"fields\"]");
    tipos.RegisterXSClass(fieldTO::staticClassInfo(), ns, "fieldTO");
}

} // namespace WS_PamCard
