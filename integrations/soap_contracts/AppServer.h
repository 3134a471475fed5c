#pragma once
// The seven calls of the remote data-set provider protocol that the application-server
// interfaces (postal code, recipient documents) declare before their own operations.

#include "platform/soap/Registry.h"

#include <vector>

namespace talvo::integrations {

inline std::vector<soap::InterfaceInfo::Method> ChamadasServidorAplicacao()
{
    return {
        {"AS_ApplyUpdates", {"ProviderName", "Delta", "MaxErrors", "OwnerData", "ErrorCount"}},
        {"AS_GetRecords", {"ProviderName", "Count", "Options", "CommandText", "Params", "OwnerData", "RecsOut"}},
        {"AS_DataRequest", {"ProviderName", "Data"}},
        {"AS_GetProviderNames", {}},
        {"AS_GetParams", {"ProviderName", "OwnerData"}},
        {"AS_RowRequest", {"ProviderName", "Row", "RequestType", "OwnerData"}},
        {"AS_Execute", {"ProviderName", "CommandText", "Params", "OwnerData"}},
    };
}

} // namespace talvo::integrations
