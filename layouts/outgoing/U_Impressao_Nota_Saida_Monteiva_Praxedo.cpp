/*
 * Describes the Praxedo form as changes to a default FormularioContinuo and prints it through the
 * shared ImprimeNotaContinuaMonteiva.
 */
#include "layouts/outgoing/U_Impressao_Nota_Saida_Monteiva_Praxedo.h"

#include "layouts/outgoing/NotaContinuaMonteiva.h"

namespace talvo::layouts {

namespace {

// Fields not assigned here keep the defaults of FormularioContinuo, which are the firm's own
// continuous form.
FormularioContinuo praxedo()
{
    FormularioContinuo f;
    f.leEstado = false;
    f.cab = {3, 104, 1, 147, 81, 147, 9, 2, 9, 48, 13, 3, 13, 104, 13, 150, 16, 3, 16, 90, 16, 119,
             16, 150, 19, 3, 19, 66, 19, 95, 19, 103, 19, 150};
    f.naturezaComp20 = true;
    f.linhaCabecalho = 27;
    f.limiteCorpo = 24;
    f.extenso = 0;
    f.titulos = FormularioContinuo::Titulos::DuasColunas;
    f.colItem = {1, 10, 53, 64, 70, 75, 79, 88, 110, 132};
    f.colTextoDescricao = 10;
    f.colTotalTexto = 140;
    f.colObservacao = 10;
    f.frete = FormularioContinuo::Frete::Nenhum;
    f.totais1 = 53;
    f.totais2 = 56;
    f.colTotais1 = {18, 45, 80, 110, 145};
    f.colTotais2 = {19, 45, 80, 110, 145};
    f.transp1 = 60;
    f.transp2 = 62;
    f.colTransp = {3, 92, 98, 133, 3, 80, 119, 133};
    f.volumes = 65;
    f.colVolumes = {11, 23, 55, 117, 145};
    f.pedido = 67;
    f.colPedido = 23;
    f.sif = 68;
    f.suframa = 69;
    f.resumo = 70;
    f.colResumo = {3, 10, 26, 44, 60};
    f.pauta = 72;
    f.pautaLimite = 72;
    f.legenda = 73;
    f.colLegenda = 3;
    f.legendaEmColuna = true;
    f.motorista = 76;
    f.canhoto = 84;
    f.colCliente = 2;
    f.colValor = 68;
    // These repeat the rows of totais1, totais2, transp1, transp2 and volumes (53, 56, 60, 62,
    // 65), so a block that is moved must be changed in both places. In the same way mascara1 and
    // mascara2 repeat colTotais1 and colTotais2.
    f.mascaraLinhas = {53, 56, 60, 62, 65};
    f.mascara1 = {18, 45, 80, 110, 145};
    f.mascara2 = {19, 45, 80, 110, 145};
    f.mascara3 = {2, 92, 98, 133};
    f.mascara4 = {3, 80, 119, 133};
    f.mascara5 = {5, 23, 117, 145};
    return f;
}

} // namespace

void ImprimeNotaSaidaMonteivaPraxedo(void* formVariable)
{
    // Built on the first call and kept for later ones; being const, it cannot carry changes from
    // one job to the next.
    static const FormularioContinuo formulario = praxedo();
    ImprimeNotaContinuaMonteiva(formVariable, formulario);
}

} // namespace talvo::layouts
