#include "integrations/soap_contracts/WS_MDE.h"

#include "integrations/soap_contracts/AppServer.h"

namespace WS_MDE {

using talvo::soap::Req;

TALVO_REMOTABLE_CLASS(NFeStruct, talvo::soap::TRemotable, TALVO_PROP(chave, Req), TALVO_PROP(situacao, Req),
                      TALVO_PROP(serie, Req), TALVO_PROP(dtautorizacao, Req), TALVO_PROP(dtemissao, Req),
                      TALVO_PROP(dtcancelamento, Req), TALVO_PROP(docdestinatario, Req),
                      TALVO_PROP(nomedestinatario, Req), TALVO_PROP(cnpj, Req), TALVO_PROP(nnf, Req),
                      TALVO_PROP(codnf, Req), TALVO_PROP(xmldestinatario, Req), TALVO_PROP(eventos, Req),
                      TALVO_PROP(email, Req))
TALVO_SOAP_ARRAY_INFO(NFeStructArray)

namespace {

talvo::soap::InterfaceInfo declara()
{
    talvo::soap::InterfaceInfo info{"IKRV", "{6607CE3B-B9F4-6F4A-23F9-A2B5F01AC181}",
                                    talvo::integrations::ChamadasServidorAplicacao()};
    info.methods.push_back({"XmlArmazenado", {"grupo", "chave"}});
    info.methods.push_back(
        {"ConsultaNotasDestinadas", {"grupo", "cnpj", "datainicial", "datafinal", "limit", "customwhere"}});
    return info;
}

} // namespace

const talvo::soap::InterfaceInfo IKRV = declara();

void RegistraWS_MDE()
{
    auto& inv = talvo::soap::invRegistry();
    inv.RegisterInterface(IKRV, "urn:U_KRV-IKRV", "utf-8");
    inv.RegisterDefaultSOAPAction(IKRV, "urn:U_KRV-IKRV#%operationName%");
    auto& tipos = talvo::soap::remTypeRegistry();
    tipos.RegisterXSClass(NFeStruct::staticClassInfo(), "urn:U_KRV", "NFeStruct");
    tipos.RegisterXSInfo(talvoTypeInfo(static_cast<const NFeStructArray*>(nullptr)), "urn:U_KRV", "NFeStructArray");
}

} // namespace WS_MDE
