#include "finance/receivables/slips/JanelasEDoc.h"

namespace talvo::finance {

JanelasEDoc& EDoc()
{
    static JanelasEDoc janelas;
    return janelas;
}

} // namespace talvo::finance
