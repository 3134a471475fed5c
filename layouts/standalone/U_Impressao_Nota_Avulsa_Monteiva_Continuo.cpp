/*
 * Supplies the Monteiva record of positions and options to the shared continuous-form printer,
 * ImprimeNotaAvulsaContinua, and has no printing logic of its own. Layout changes belong in the
 * record; changes to paging or printing belong in the shared routine.
 */
#include "layouts/standalone/U_Impressao_Nota_Avulsa_Monteiva_Continuo.h"

#include "layouts/standalone/NotaAvulsaContinua.h"

namespace talvo::layouts {

using namespace textprint;

namespace {

// Rows hang together: titles take 21 to 24, and 25 body lines from row 27 end at 51, above the
// first boxes at 57. The lists caixas and asteriscos pair up cell by cell but differ in rows 65
// and 67 ({65, 130} against {65, 133}), so a cell that moves needs a look at both.
const FormularioContinuo kFormulario{
    .repassa4e5 = true,
    .marca = {3, 103}, .numero = {4, 149}, .numeroCanhoto = {85, 149}, .natureza = {10, 3},
    .cfop = {10, 55}, .nome = {13, 3}, .documento = {13, 104}, .emissao = {13, 150},
    .saida = {15, 150}, .endereco = {15, 3}, .bairro = {15, 90}, .cep = {15, 119},
    .cidade = {17, 3}, .fone = {17, 66}, .uf = {17, 95}, .hora = {17, 150},
    .inscricao = {17, 103},
    .estiloNumero = comp12, .estiloNatureza = {},
    .linhaExtenso = 20,
    .primeiroTitulo = 21, .ultimoTitulo = 24, .colunasTitulo = {107, 130, 149},
    .primeiraLinhaCorpo = 27, .limite = 25,
    // code, quantity, classification, CST, unit, weight, unit value, value, ICMS, IPI, description
    .item = {2, 61, 71, 79, 89, 100, 120, 140, 153, 157, 14},
    .mascaraQuantidade = "00#.###",
    .colunaIcms = 14,
    .colunaFrete = 11,
    .caixas = {{57, 19}, {57, 50}, {57, 85}, {57, 115}, {57, 145}, {59, 19}, {59, 50}, {59, 85}, {59, 115}, {59, 145},
        {63, 3}, {63, 99}, {63, 107}, {63, 133}, {65, 3}, {65, 96}, {65, 127}, {65, 130}, {67, 11}, {67, 23}, {67, 125},
        {67, 149}},
    .asteriscos = {{57, 19}, {57, 50}, {57, 85}, {57, 115}, {57, 145}, {59, 19}, {59, 50}, {59, 85}, {59, 115},
        {59, 145}, {63, 3}, {63, 99}, {63, 107}, {63, 133}, {65, 3}, {65, 96}, {65, 126}, {65, 133}, {67, 5}, {67, 23},
        {67, 128}, {67, 151}},
    .produzido = ProduzidoContinuo::PorEmpresa,
    .linhaProduzido = 71,
    .linhaAdicionais = 72,
    .linhaTributacao = 72,
    .colunasTributacao = {87, 93, 110, 125, 143},
    .legenda = LegendaContinua::QuatroPorLinha,
    .linhaLegenda = 76,
    .canhotoCliente = {85, 40}, .canhotoValor = {85, 108}, .numeroSimples = {0, 0},
};

} // namespace

void ImprimeNotaAvulsaMonteivaContinuo(void* owner, void* printer)
{
    ImprimeNotaAvulsaContinua(owner, printer, kFormulario);
}

} // namespace talvo::layouts
