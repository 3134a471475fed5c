// TX2 to MDF-e 3.00.
#include "platform/fiscalkit/ConvertCommon.h"
#include "platform/fiscalkit/KitError.h"
namespace talvo::fiscalkit {
std::string convertMDFe(const QString&, const ConvertOptions&) { throw KitError("MDF-e ainda não disponível."); }
}
