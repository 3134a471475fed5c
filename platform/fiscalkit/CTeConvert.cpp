// TX2 to CT-e 4.00.
#include "platform/fiscalkit/ConvertCommon.h"
#include "platform/fiscalkit/KitError.h"
namespace talvo::fiscalkit {
std::string convertCTe(const QString&, const ConvertOptions&) { throw KitError("CT-e ainda não disponível."); }
}
