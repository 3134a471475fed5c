/*
 * Describes the Praxedo variant as one record of positions and options and leaves the printing to
 * ImprimeNotaAvulsaContinua. No value is worked out here, so a layout change is a change to the
 * record alone.
 */
#include "layouts/standalone/U_Impressao_Nota_Avulsa_Monteiva_Praxedo.h"

#include "layouts/standalone/NotaAvulsaContinua.h"

namespace talvo::layouts {

using namespace textprint;

namespace {

// A zero turns a part off: linhaExtenso drops the amount in words and colunaFrete the CIF line.
// Titles take rows 22 to 25, and 24 body lines from row 27 end at 50, above the boxes at 53.
// caixas and asteriscos differ in two cells, {60, 3} against {60, 2} and {65, 11} against {65, 5},
// so a change to one list needs a look at the other.
const FormularioContinuo kFormulario{
    .repassa4e5 = true,
    .marca = {3, 104}, .numero = {1, 147}, .numeroCanhoto = {81, 147}, .natureza = {9, 2},
    .cfop = {9, 48}, .nome = {13, 3}, .documento = {13, 104}, .emissao = {13, 150},
    .saida = {16, 150}, .endereco = {16, 3}, .bairro = {16, 90}, .cep = {16, 119},
    .cidade = {19, 3}, .fone = {19, 66}, .uf = {19, 95}, .hora = {19, 150},
    .inscricao = {19, 103},
    .estiloNumero = comp12, .estiloNatureza = comp20,
    .linhaExtenso = 0,
    .primeiroTitulo = 22, .ultimoTitulo = 25, .colunasTitulo = {22, 34, 63},
    .primeiraLinhaCorpo = 27, .limite = 24,
    // code, quantity, classification, CST, unit, weight, unit value, value, ICMS, IPI, description
    .item = {1, 53, 64, 70, 75, 79, 88, 110, 132, 136, 10},
    .mascaraQuantidade = "00#.###",
    .colunaIcms = 10,
    .colunaFrete = 0,
    .caixas = {{53, 18}, {53, 45}, {53, 80}, {53, 110}, {53, 145}, {56, 19}, {56, 45}, {56, 80}, {56, 110}, {56, 145},
        {60, 3}, {60, 92}, {60, 98}, {60, 133}, {62, 3}, {62, 80}, {62, 119}, {62, 133}, {65, 11}, {65, 23}, {65, 117},
        {65, 145}},
    .asteriscos = {{53, 18}, {53, 45}, {53, 80}, {53, 110}, {53, 145}, {56, 19}, {56, 45}, {56, 80}, {56, 110},
        {56, 145}, {60, 2}, {60, 92}, {60, 98}, {60, 133}, {62, 3}, {62, 80}, {62, 119}, {62, 133}, {65, 5}, {65, 23},
        {65, 117}, {65, 145}},
    .produzido = ProduzidoContinuo::PorEmpresa,
    .linhaProduzido = 68,
    .linhaAdicionais = 70,
    .linhaTributacao = 71,
    .colunasTributacao = {3, 10, 26, 44, 60},
    .legenda = LegendaContinua::UmaPorLinha,
    .linhaLegenda = 73,
    .canhotoCliente = {84, 2}, .canhotoValor = {84, 68}, .numeroSimples = {0, 0},
};

} // namespace

void ImprimeNotaAvulsaMonteivaPraxedo(void* owner, void* printer)
{
    ImprimeNotaAvulsaContinua(owner, printer, kFormulario);
}

} // namespace talvo::layouts
