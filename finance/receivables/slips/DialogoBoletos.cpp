#include "finance/receivables/slips/DialogoBoletos.h"

namespace talvo::finance {

FabricaBoletos& fabricaBoletos()
{
    static FabricaBoletos fabrica;
    return fabrica;
}

} // namespace talvo::finance
