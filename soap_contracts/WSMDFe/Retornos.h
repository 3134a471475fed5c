#pragma once
// The WSMDFe service unit's answers: the envelopes every fiscal unit declares and those of its
// manifests, manual-manifest protocols and manifest states, with their pages.

#include "soap_contracts/Retornos.h"
#include "soap_contracts/WSMDFe/Cadastros.h"

namespace WSMDFe {

// X(contract class, element class, members, CLR namespace, XML type); each page before the
// envelope around it.
#define TALVO_RETORNOS_WSMDFE(X) \
    TALVO_RETORNOS_COMUNS(X) \
    X(RetornoOfMDFeUBGeyIFJ2, RetornoOfMDFeUBGeyIFJ, TALVO_MEMBROS_RETORNO_MDFE, ClrZEVWebService, "RetornoOfMDFeUBGeyIFJ") \
    X(RetornoOfProtocoloMDFeManualUBGeyIFJ2, RetornoOfProtocoloMDFeManualUBGeyIFJ, TALVO_MEMBROS_RETORNO_PROTOCOLO_MDFE_MANUAL, ClrZEVWebService, "RetornoOfProtocoloMDFeManualUBGeyIFJ") \
    X(RetornoOfStatusMDFeCgwIm_SdB2, RetornoOfStatusMDFeCgwIm_SdB, TALVO_MEMBROS_RETORNO_STATUS_MDFE, ClrZEVWebService, "RetornoOfStatusMDFeCgwIm_SdB") \
    X(PaginacaoOfMDFeUBGeyIFJ2, PaginacaoOfMDFeUBGeyIFJ, TALVO_MEMBROS_PAGINACAO_MDFE, ClrZEVWebService, "PaginacaoOfMDFeUBGeyIFJ") \
    X(RetornoOfPaginacaoOfMDFeUBGeyIFJ51p1vPsU2, RetornoOfPaginacaoOfMDFeUBGeyIFJ51p1vPsU, TALVO_MEMBROS_RETORNO_PAGINACAO_MDFE, ClrZEVWebService, "RetornoOfPaginacaoOfMDFeUBGeyIFJ51p1vPsU")
TALVO_RETORNOS_WSMDFE(TALVO_ANUNCIA_CONTRATO)
TALVO_RETORNOS_WSMDFE(TALVO_DECLARA_CONTRATO)

// RegisterXSClass of each contract and element class above, with the item names of its arrays.
void RegistraTiposRetornosWSMDFe(talvo::soap::TRemotableTypeRegistry& registry);

} // namespace WSMDFe
