/*
 * Chooses between two plants' forms by the current return's company and leaves all printing to
 * them.
 */
#include "layouts/return/U_Impressao_Nota_Devolucao_Monteiva_Continuo.h"

#include "layouts/return/DevolucaoFrame.h"
#include "layouts/return/U_Impressao_Nota_Devolucao_Monteiva_Casteno.h"
#include "layouts/return/U_Impressao_Nota_Devolucao_Monteiva_Morvale.h"

namespace talvo::layouts {

void ImprimeNotaDevolucaoMonteivaContinuo(void* owner, void* printer)
{
    // The code is cut to an int for an exact comparison; whatever is not 4 takes the else branch.
    const int empresa = int(EmpresaDevolucaoCorrente(ContextoDevolucao(), true, QStringLiteral("/*PRG #7956*/ ")));
    if (empresa == 4)
        ImprimeNotaDevolucaoMonteivaMorvale(owner, printer);
    else
        ImprimeNotaDevolucaoMonteivaCasteno(owner, printer);
}

} // namespace talvo::layouts
