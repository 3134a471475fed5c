// The bank-slip layouts: kind C, the addresses of the print-detail window's slip query
// and print component.

#include "plugins/patchmod_2/LayoutExports.h"

#include "layouts/bankslip/U_Impressao_Boleto_Ormelo.h"
#include "layouts/bankslip/U_Imprime_Boletos_Nota_Saida_Banco_do_Brasil.h"
#include "layouts/bankslip/U_Imprime_Boletos_Nota_Saida_Bradesco.h"
#include "layouts/bankslip/U_Imprime_Boletos_Nota_Saida_Credinosp.h"
#include "layouts/bankslip/U_Imprime_Boletos_Nota_Saida_Real.h"
#include "platform/plugin/ExportMacros.h"

using namespace talvo::layouts;

TALVO_PRINT_EXPORT_C(ex_impressao_boleto_ormelo, ImprimeBoletoOrmelo)
TALVO_PRINT_EXPORT_C(ex_imprime_boletos_nota_saida_banco_do_brasil, ImprimeBoletosNotaSaidaBancoDoBrasil)
TALVO_PRINT_EXPORT_C(ex_imprime_boletos_nota_saida_bradesco, ImprimeBoletosNotaSaidaBradesco)
TALVO_PRINT_EXPORT_C(ex_imprime_boletos_nota_saida_credinosp, ImprimeBoletosNotaSaidaCredinosp)
TALVO_PRINT_EXPORT_C(ex_imprime_boletos_nota_saida_real, ImprimeBoletosNotaSaidaReal)

namespace talvo::plugin {

std::vector<ExportEntry> entradasBoletos()
{
    return {
        TALVO_PRINT_ENTRY(ex_impressao_boleto_ormelo, PrintC, ImprimeBoletoOrmelo),
        TALVO_PRINT_ENTRY(ex_imprime_boletos_nota_saida_banco_do_brasil, PrintC, ImprimeBoletosNotaSaidaBancoDoBrasil),
        TALVO_PRINT_ENTRY(ex_imprime_boletos_nota_saida_bradesco, PrintC, ImprimeBoletosNotaSaidaBradesco),
        TALVO_PRINT_ENTRY(ex_imprime_boletos_nota_saida_credinosp, PrintC, ImprimeBoletosNotaSaidaCredinosp),
        TALVO_PRINT_ENTRY(ex_imprime_boletos_nota_saida_real, PrintC, ImprimeBoletosNotaSaidaReal),
    };
}

} // namespace talvo::plugin
