#pragma once
// The Apisul trip-monitoring service interface ISMP (SOAP 1.1, document style with wrapped
// parameters, WCF basic HTTP binding), its proxy getter and its registration.
//
// Every operation takes the provider's access token first. A call returns the reply object
// (the caller's from then on) or null when the reply carried no result element; transport
// errors, HTTP errors and faults come out as exceptions of the SOAP client.

#include "integrations/soap_contracts/SMP.h"

#include "platform/soap/Client.h"

#include <memory>

namespace talvo::integrations::smp {

extern const soap::InterfaceInfo ISMP_Info;

class ISMP {
public:
    // rio is the remote object the calls go through; owned is set when the getter made it.
    ISMP(soap::THTTPRIO& rio, std::unique_ptr<soap::THTTPRIO> owned);

    std::unique_ptr<RetornoInsereSMP2> InsereSMP(I32 token, SMPModeloIntegracao2* smp);
    std::unique_ptr<RetornoBuscaSMP2> BuscaSMP(I32 token, BuscaSMPModeloIntegracao2* buscaSMPModeloIntegracao);
    std::unique_ptr<RetornoBuscaListaSMP2> BuscaListaSMP(I32 token);
    std::unique_ptr<RetornoCancelaSMP2> CancelaSMP(I32 token, CancelaSMPModeloIntegracao2* cancelaSMPModeloIntegracao);
    std::unique_ptr<RetornoInserePontoSMP2> InserePontoSMP(I32 token, const ArrayOfSMPPontoModeloIntegracao& listPontoSMP,
                                                           I64 idSMP);
    std::unique_ptr<RetornoFinalizaSMP2> FinalizaSMP(I32 token, FinalizaSMPModeloIntegracao2* finalizaSMPModeloIntegracao);
    std::unique_ptr<RetornoBuscaTiposCarga2> BuscaTiposCarga(I32 token,
                                                             BuscaTiposCargaModeloIntegracao2* buscaTiposCargaModeloIntegracao);
    std::unique_ptr<RetornoBuscaTipoCarga2> BuscaTipoCarga(I32 token,
                                                           BuscaTipoCargaModeloIntegracao2* buscaTipoCargaModeloIntegracao);
    std::unique_ptr<RetornoBuscaSMPPlanoViagem2> BuscaSMPPlanoViagem(I32 token,
                                                                     BuscaSMPPlanoViagemModeloIntegracao2* buscaSMPPlanoViagem);
    std::unique_ptr<RetornoAtualizaPreSMPCarregamento2> AtualizaPreSMPCarregamento(
        I32 token, PreSMPCarregamentoModeloIntegracao2* preSMPModeloIntegracao);
    std::unique_ptr<RetornoReprogramaSMP2> ReprogramaSMP(I32 token,
                                                         ReprogramaSMPModeloIntegracao2* reprogramacaoModeloIntegracao);
    std::unique_ptr<RetornoInserePreSMP2> InserePreSMP(I32 token, PreSMPModeloIntegracao2* preSMP);

    soap::THTTPRIO& HTTPRIO() const { return rio_; }
    // Set when the getter was asked for the service description.
    QString WSDLLocation, Service, Port;

private:
    soap::THTTPRIO& rio_;
    std::unique_ptr<soap::THTTPRIO> owned_;
};

// The service address: the setting "soap/ISMP/url" (scheme and host included; plain HTTP
// only where it says so), else "https://" + the setting "integracoes/apisul_smp_host" + the
// service path; empty when neither is set.
QString EnderecoServicoSMP();
// The service address with "?singleWsdl" (empty when there is no address).
QString EnderecoWSDLSMP();

// An ISMP on rio (or on a remote object of its own when rio is null). With UseWSDL the
// address (the WSDL address when empty) becomes the WSDL location with service "SMP" and
// port "BasicHttpBinding_ISMP"; without it, the address (the service address when empty)
// becomes the URL. Our SOAP client reads no service description, so a WSDL-located proxy
// keeps an empty URL and its calls fail until one is given.
std::unique_ptr<ISMP> GetISMP(bool UseWSDL = false, const QString& Addr = {}, soap::THTTPRIO* HTTPRIO = nullptr);

// Registers ISMP (namespace, action, document style, operations), then the contracts.
void RegistraSMP();

} // namespace talvo::integrations::smp
