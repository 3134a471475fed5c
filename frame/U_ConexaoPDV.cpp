#include "frame/U_ConexaoPDV.h"

namespace talvo::frame {

TConexaoPDV& ConexaoPDV()
{
    static TConexaoPDV conexao;
    return conexao;
}

} // namespace talvo::frame
