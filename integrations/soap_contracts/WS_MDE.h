#pragma once
// Recipient NF-e documents service (RPC/encoded): registered when the library loads; nothing
// calls it.

#include "platform/soap/Registry.h"

#include <cstdint>

namespace WS_MDE {

class NFeStruct : public talvo::soap::TRemotable {
    TALVO_REMOTABLE(NFeStruct)
public:
    talvo::soap::Member<QString> chave;
    talvo::soap::Member<QString> situacao;
    talvo::soap::Member<QString> serie;
    talvo::soap::Member<QString> dtautorizacao;
    talvo::soap::Member<QString> dtemissao;
    talvo::soap::Member<QString> dtcancelamento;
    talvo::soap::Member<QString> docdestinatario;
    talvo::soap::Member<QString> nomedestinatario;
    talvo::soap::Member<QString> cnpj;
    talvo::soap::Member<std::int32_t> nnf;
    talvo::soap::Member<std::int32_t> codnf;
    talvo::soap::Member<QString> xmldestinatario;
    talvo::soap::Member<std::int32_t> eventos;
    talvo::soap::Member<QString> email;
};

TALVO_SOAP_ARRAY(NFeStructArray, NFeStruct*)

// The seven application-server calls, then XmlArmazenado(grupo, chave): unsignedByte and
// ConsultaNotasDestinadas(grupo, cnpj, datainicial, datafinal, limit, customwhere): NFeStructArray.
extern const talvo::soap::InterfaceInfo IKRV;

void RegistraWS_MDE();

} // namespace WS_MDE
