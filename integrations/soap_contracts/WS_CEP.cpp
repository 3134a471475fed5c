#include "integrations/soap_contracts/WS_CEP.h"

#include "integrations/soap_contracts/AppServer.h"

namespace WS_CEP {

using talvo::soap::Req;

TALVO_REMOTABLE_CLASS(CepStruct, talvo::soap::TRemotable, TALVO_PROP(cod_munic, Req), TALVO_PROP(cep, Req),
                      TALVO_PROP(endereco, Req), TALVO_PROP(uf, Req), TALVO_PROP(nome_munic, Req),
                      TALVO_PROP(bairro, Req))
TALVO_SOAP_ARRAY_INFO(CepStructArray)

namespace {

talvo::soap::InterfaceInfo declara()
{
    talvo::soap::InterfaceInfo info{"IKRVCep", "{FBC15975-7967-BAC4-3087-4AD43087F34B}",
                                    talvo::integrations::ChamadasServidorAplicacao()};
    info.methods.push_back({"ConsultaCep", {"pHashAut", "cep", "pInfo"}});
    info.methods.push_back({"ConsultaEndereco", {"pHashAut", "endereco", "bairro", "nome_munic", "uf", "limit", "pInfo"}});
    return info;
}

} // namespace

const talvo::soap::InterfaceInfo IKRVCep = declara();

void RegistraWS_CEP()
{
    auto& inv = talvo::soap::invRegistry();
    inv.RegisterInterface(IKRVCep, "urn:U_KRV-IKRVCep", "utf-8");
    inv.RegisterDefaultSOAPAction(IKRVCep, "urn:U_KRV-IKRVCep#%operationName%");
    auto& tipos = talvo::soap::remTypeRegistry();
    tipos.RegisterXSClass(CepStruct::staticClassInfo(), "urn:ActionWebService", "CepStruct");
    tipos.RegisterXSInfo(talvoTypeInfo(static_cast<const CepStructArray*>(nullptr)), "urn:ActionWebService",
                         "CepStructArray");
}

} // namespace WS_CEP
