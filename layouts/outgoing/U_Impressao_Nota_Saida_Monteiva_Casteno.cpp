/*
 * Describes the Casteno form as a set of changes to a default PlantaMonteiva and prints it through
 * the shared ImprimeNotaPlantaMonteiva.
 */
#include "layouts/outgoing/U_Impressao_Nota_Saida_Monteiva_Casteno.h"

#include "layouts/outgoing/NotaPlantaMonteiva.h"

namespace talvo::layouts {

namespace {

// Fields not assigned here, linhas among them, keep the struct's defaults, so a change to those
// defaults moves this form too.
PlantaMonteiva casteno()
{
    PlantaMonteiva p;
    p.programa = QStringLiteral("/*PRG#7926*/");
    // One product a price-list column (heading on 60, last row 61): the twelfth column
    // ends at 322.
    p.colunas = 322;
    p.titulos = 4;
    p.copiaItens = false;
    p.cab = {2, 85, 2, 120, 7, 5, 7, 47, 10, 5, 11, 88, 11, 123, 12, 5, 13, 81, 13, 103, 13, 123,
             14, 5, 15, 61, 15, 81, 15, 92, 15, 123};
    p.linhaItens = 20;
    p.colQuantidade = 72;
    p.colSituacao = 83;
    p.colUnidade = 87;
    p.colUnitario = 100;
    p.colTotal = 118;
    p.colAliquota = 133;
    p.totais1 = 39;
    p.totais2 = 41;
    p.transp1 = 45;
    p.transp2 = {46, 47, 47, 47};
    p.volumes = {48, 48, 48, 49, 49};
    p.pedido = 50;
    p.sif = 51;
    p.resumo = 50;
    // The width in colunas was reckoned from this row; moving it changes how many products fit in
    // a column.
    p.pauta = 60;
    p.legenda = 58;
    p.motorista = 61;
    p.canhoto = 64;
    return p;
}

} // namespace

void ImprimeNotaSaidaMonteivaCasteno(void* formVariable)
{
    ImprimeNotaPlantaMonteiva(formVariable, casteno());
}

} // namespace talvo::layouts
