#pragma once
// Postal-code service (RPC/encoded): registered when the library loads; nothing calls it.

#include "platform/soap/Registry.h"

namespace WS_CEP {

class CepStruct : public talvo::soap::TRemotable {
    TALVO_REMOTABLE(CepStruct)
public:
    talvo::soap::Member<QString> cod_munic;
    talvo::soap::Member<QString> cep;
    talvo::soap::Member<QString> endereco;
    talvo::soap::Member<QString> uf;
    talvo::soap::Member<QString> nome_munic;
    talvo::soap::Member<QString> bairro;
};

TALVO_SOAP_ARRAY(CepStructArray, CepStruct*)

// The seven application-server calls, then ConsultaCep(pHashAut, cep, pInfo): CepStructArray
// and ConsultaEndereco(pHashAut, endereco, bairro, nome_munic, uf, limit, pInfo): CepStructArray.
extern const talvo::soap::InterfaceInfo IKRVCep;

void RegistraWS_CEP();

} // namespace WS_CEP
