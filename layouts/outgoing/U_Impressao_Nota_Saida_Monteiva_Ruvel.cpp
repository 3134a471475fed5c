/*
 * Describes the Ruvel form as changes to a default FormularioContinuo and prints it through the
 * shared ImprimeNotaContinuaMonteiva.
 */
#include "layouts/outgoing/U_Impressao_Nota_Saida_Monteiva_Ruvel.h"

#include "layouts/outgoing/NotaContinuaMonteiva.h"

namespace talvo::layouts {

namespace {

// Fields not assigned here, colItem and colTotais1 among them, keep the defaults of
// FormularioContinuo.
FormularioContinuo ruvel()
{
    FormularioContinuo f;
    f.leEstado = false;
    f.cab = {2, 102, 3, 145, 83, 145, 9, 3, 9, 55, 12, 3, 12, 104, 12, 150, 14, 3, 14, 90, 14, 119,
             14, 150, 16, 3, 16, 64, 16, 93, 16, 103, 16, 150};
    f.linhaCabecalho = 26;
    f.limiteCorpo = 25;
    f.extenso = 18;
    // The titles may use rows 18 to 24, which ends them before linhaCabecalho on row 26.
    f.linhaTitulos = 18;
    f.ultimaTitulos = 24;
    f.frete = FormularioContinuo::Frete::Cif;
    f.totais1 = 52;
    f.totais2 = 54;
    f.transp1 = 58;
    f.transp2 = 60;
    f.colTransp = {3, 99, 107, 133, 3, 96, 126, 133};
    f.volumes = 62;
    f.colVolumes = {11, 23, 55, 125, 149};
    f.pedido = 65;
    f.colPedido = 3;
    f.sif = 66;
    f.sifTorvena = true;
    f.suframa = 67;
    f.resumo = 68;
    f.colResumo = {3, 12, 26, 46, 65};
    f.pauta = 71;
    f.pautaLimite = 71;
    f.legenda = 70;
    f.colLegenda = 3;
    f.legendaEmColuna = true;
    f.motorista = 75;
    f.canhoto = 84;
    f.colCliente = 40;
    f.colValor = 108;
    f.numeroCanhoto = 69;
    f.colNumeroCanhoto = 108;
    // The same rows as totais1, totais2, transp1, transp2 and volumes (52, 54, 58, 60, 62); they
    // have to move together.
    f.mascaraLinhas = {52, 54, 58, 60, 62};
    f.mascara1 = {19, 50, 85, 115, 145};
    f.mascara2 = {19, 50, 85, 115, 145};
    f.mascara3 = {2, 99, 107, 133};
    f.mascara4 = {3, 96, 126, 133};
    f.mascara5 = {5, 23, 125, 149};
    return f;
}

} // namespace

void ImprimeNotaSaidaMonteivaRuvel(void* formVariable)
{
    // Built once, on the first call, and shared unchanged by later calls.
    static const FormularioContinuo formulario = ruvel();
    ImprimeNotaContinuaMonteiva(formVariable, formulario);
}

} // namespace talvo::layouts
