/*
 * Keeps the ordered table that pairs each SOAP unit's name with its registration function, and
 * runs through it front to back. A new unit needs a row at its place in the start-up order.
 */
#include "integrations/soap_contracts/UnidadesSOAP.h"

#include "integrations/soap_contracts/ISMP.h"
#include "integrations/soap_contracts/InvoiceCareServices1.h"
#include "integrations/soap_contracts/U_RoterizacaoVisilogWS.h"
#include "integrations/soap_contracts/WS_CEP.h"
#include "integrations/soap_contracts/WS_MDE.h"
#include "integrations/soap_contracts/WS_PamCard.h"
#include "integrations/traceability/WSIntegracaoSafeTrace.h"

namespace talvo::integrations {

const std::vector<UnidadeSOAP>& UnidadesSOAP()
{
    static const std::vector<UnidadeSOAP> unidades{
        {"ApisulLog.Integracao.SMP", &smp::RegistraSMP},
        {"WS_CEP", &WS_CEP::RegistraWS_CEP},
        {"WSIntegracaoSafeTrace", &safetrace::RegistraSafeTrace},
        {"WS_PamCard", &WS_PamCard::RegistraWS_PamCard},
        {"InvoiceCareServices1", &InvoiceCareServices1::RegistraInvoiceCareServices1},
        {"U_RoterizacaoVisilogWS", &U_RoterizacaoVisilogWS::RegistraU_RoterizacaoVisilogWS},
        {"WS_MDE", &WS_MDE::RegistraWS_MDE},
    };
    return unidades;
}

void RegistraUnidadesSOAP()
{
    // Initialising this static runs the loop. C++ does that once, even with concurrent callers; if
    // a registration throws, the next call starts again from the first unit.
    static const bool feito = [] {
        for (const auto& [nome, registra] : UnidadesSOAP())
            registra();
        return true;
    }();
    (void)feito;
}

} // namespace talvo::integrations
