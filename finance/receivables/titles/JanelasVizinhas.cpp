#include "finance/receivables/titles/JanelasVizinhas.h"

namespace talvo::finance {

JanelasVizinhas& Vizinhas()
{
    static JanelasVizinhas v;
    return v;
}

} // namespace talvo::finance
