/*
 * Prints the firm's outgoing invoices by filling a PlantaMonteiva with the rows and columns of
 * this form and passing it to the shared ImprimeNotaPlantaMonteiva. Before that, the entry point
 * looks at the company of the current invoice: companies 4 and 5 go to the layouts of their own
 * plants and the run stops there.
 */
#include "layouts/outgoing/U_Impressao_Nota_Saida_Monteiva.h"

#include "layouts/outgoing/NotaPlantaMonteiva.h"
#include "layouts/outgoing/NotaSaidaFrame.h"
#include "layouts/outgoing/U_Impressao_Nota_Saida_Monteiva_Casteno.h"
#include "layouts/outgoing/U_Impressao_Nota_Saida_Monteiva_Morvale.h"

#include "platform/ui/Guard.h"

namespace talvo::layouts {

namespace {

// Starts from the defaults of PlantaMonteiva, which are Morvale's form, so a field left out here
// prints where Morvale has it.
PlantaMonteiva monteiva()
{
    PlantaMonteiva p;
    p.programa = QStringLiteral("/*PRG#7780*/");
    p.linhas = 86;
    p.colunas = 160;
    p.copiaItens = false;
    p.extenso = true;
    p.cab = {6, 98, 4, 98, 12, 1, 12, 51, 16, 1, 16, 96, 16, 140, 19, 1, 19, 83, 19, 112, 19, 140,
             21, 1, 21, 61, 21, 89, 21, 96, 21, 140};
    p.naturezaComp17 = true;
    p.linhaItens = 32;
    p.colCodigo = 1;
    p.colCorpo = 11;
    p.colQuantidade = 60;
    p.colClassificacao = 69;
    p.colSituacao = 76;
    p.colUnidade = 84;
    p.colPeso = 97;
    p.colUnitario = 113;
    p.colTotal = 135;
    p.colTotalTexto = 135;
    p.colAliquota = 149;
    p.pedacoCorpo = 143;
    p.totais1 = 56;
    p.totais2 = 59;
    p.substituicao = true;
    p.colTotais = {19, 50, 85, 115, 145};
    p.transp1 = 63;
    p.transp2 = {65, 65, 65, 65};
    p.placaComp12 = true;
    p.colTransp = {2, 95, 100, 126, 2, 90, 120, 126};
    p.volumes = {68, 68, 68, 68, 68};
    p.colVolumes = {11, 20, 51, 120, 146};
    p.pedido = 70;
    p.colPedido = 23;
    p.sif = 71;
    p.colSif = 2;
    p.pedacoSif = 0;
    p.linhaSuframa = 73;
    p.colSuframa = 2;
    p.resumo = 71;
    p.colResumo = {81, 90, 103, 128, 145};
    p.obsResumo = 22;
    p.pauta = 73;
    p.pautaUltima = 77;
    p.pautaColuna = 2;
    p.pautaPreco = 11;
    p.pautaPasso = 24;
    p.legenda = 76;
    p.colLegenda = 84;
    p.motorista = 78;
    p.colMotorista = 2;
    p.tamanhoMotorista = 80;
    p.canhoto = 86;
    return p;
}

} // namespace

void ImprimeNotaSaidaMonteiva(void* formVariable)
{
    plugin::PrintForm& forma = FormaChamadora(formVariable, kNotaFaturada);
    // The plants' own forms take the whole selection; this call then ends silently.
    const double empresa = EmpresaNotaCorrente(forma);
    // The company is read once, from the current invoice, and decides for the whole selection;
    // with 5 the inner test fails and the Casteno layout is taken.
    if (empresa == 4 || empresa == 5) {
        if (empresa == 4)
            ImprimeNotaSaidaMonteivaMorvale(formVariable);
        else
            ImprimeNotaSaidaMonteivaCasteno(formVariable);
        // Without this stop the flow would reach the call below and print the selection again on
        // the firm's own form.
        ui::Abort();
    }
    ImprimeNotaPlantaMonteiva(formVariable, monteiva());
}

} // namespace talvo::layouts
