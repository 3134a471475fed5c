#pragma once
// Freight-payment service (document style): registered when the library loads; nothing calls
// it. Its namespace is the vendor's (setting "integracoes/pamcard_namespace").

#include "platform/soap/Registry.h"

namespace WS_PamCard {

class fieldTO : public talvo::soap::TRemotable {
    TALVO_REMOTABLE(fieldTO)
public:
    talvo::soap::Member<QString> key;
    talvo::soap::Member<QString> value;
};

TALVO_SOAP_ARRAY(responseTO, fieldTO*)
TALVO_SOAP_ARRAY(ArrayOffieldTO, fieldTO*)

class requestTO : public talvo::soap::TRemotable {
    TALVO_REMOTABLE(requestTO)
public:
    talvo::soap::Member<QString> context;
    talvo::soap::Member<ArrayOffieldTO> fields; // each entry an element "fields"
};

// execute(arg0: requestTO): responseTO
extern const talvo::soap::InterfaceInfo WSTransacional;

QString NamespacePamCard();
void RegistraWS_PamCard();

} // namespace WS_PamCard
