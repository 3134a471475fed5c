/*
 * Prints stand-alone invoices on a continuous form by handing one fixed table of cells, rows and
 * switches to ImprimeNotaAvulsaContinua. No printing logic lives here, so a change of position is
 * made in the table alone.
 */
#include "layouts/standalone/U_ImpressaoNotaAvulsaCalvesaTirolim.h"

#include "layouts/standalone/NotaAvulsaContinua.h"

namespace talvo::layouts {

using namespace textprint;

namespace {

// Cells are {row, column} pairs, and the named entries must keep the order in which
// FormularioContinuo declares them, or the table does not compile. Rows 18 to 24 give the seven
// titles. caixas and asteriscos agree cell for cell except {68, 123} against {68, 125}, so moving
// a box means editing both lists. The zero among the item columns belongs to the weight, which
// this form leaves out.
const FormularioContinuo kFormulario{
    .repassa4e5 = false,
    .marca = {3, 107}, .numero = {3, 147}, .numeroCanhoto = {83, 147}, .natureza = {9, 1},
    .cfop = {9, 62}, .nome = {12, 1}, .documento = {12, 112}, .emissao = {12, 142},
    .saida = {14, 142}, .endereco = {14, 1}, .bairro = {14, 83}, .cep = {14, 120},
    .cidade = {16, 1}, .fone = {16, 72}, .uf = {16, 101}, .hora = {16, 142},
    .inscricao = {16, 107},
    .estiloNumero = negrito | comp12, .estiloNatureza = {},
    .linhaExtenso = 19,
    .primeiroTitulo = 18, .ultimoTitulo = 24, .colunasTitulo = {107, 130, 149},
    .primeiraLinhaCorpo = 23, .limite = 32,
    // code, quantity, classification, CST, unit, weight, unit value, value, ICMS, IPI, description
    .item = {1, 85, 66, 73, 79, 0, 104, 136, 150, 157, 10},
    .mascaraQuantidade = "000#.###",
    .colunaIcms = 11,
    .colunaFrete = 11,
    .caixas = {{59, 17}, {59, 50}, {59, 82}, {59, 115}, {59, 150}, {61, 17}, {61, 50}, {61, 82}, {61, 115}, {61, 150},
        {64, 3}, {64, 101}, {64, 107}, {64, 135}, {66, 3}, {66, 76}, {66, 129}, {66, 135}, {68, 5}, {68, 27}, {68, 123},
        {68, 150}},
    .asteriscos = {{59, 17}, {59, 50}, {59, 82}, {59, 115}, {59, 150}, {61, 17}, {61, 50}, {61, 82}, {61, 115},
        {61, 150}, {64, 3}, {64, 101}, {64, 107}, {64, 135}, {66, 3}, {66, 76}, {66, 129}, {66, 135}, {68, 5}, {68, 27},
        {68, 125}, {68, 150}},
    .produzido = ProduzidoContinuo::SempreRazaoSocial,
    .linhaProduzido = 71,
    .linhaAdicionais = 72,
    .linhaTributacao = 0,
    .colunasTributacao = {},
    .legenda = LegendaContinua::Nenhuma,
    .linhaLegenda = 0,
    .canhotoCliente = {83, 35}, .canhotoValor = {83, 100}, .numeroSimples = {0, 0},
};

} // namespace

void ImprimeNotaAvulsaCalvesaTirolim(void* owner, void* printer)
{
    ImprimeNotaAvulsaContinua(owner, printer, kFormulario);
}

} // namespace talvo::layouts
