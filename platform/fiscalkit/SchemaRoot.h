#pragma once
// Where the authorities' schemas are: the folder TALVO_FISCAL_SCHEMAS names in the environment
// (CI points it at the shared copy), else the copy kept with the kit. A folder named there but
// missing is not replaced by the kit's copy: the check then fails naming the schema file.

#include <cstdlib>
#include <string>

namespace talvo::fiscalkit {

inline std::string schemaRoot()
{
    const char* env = std::getenv("TALVO_FISCAL_SCHEMAS");
    return env && *env ? std::string(env) : std::string(TALVO_FISCAL_SCHEMAS);
}

} // namespace talvo::fiscalkit
