/*
 * Feeds the Ruvel positions and options to ImprimeNotaAvulsaContinua, the routine shared by the
 * continuous forms. The record is constant and read by name, so a cell is moved here without
 * touching any code.
 */
#include "layouts/standalone/U_Impressao_Nota_Avulsa_Monteiva_Ruvel.h"

#include "layouts/standalone/NotaAvulsaContinua.h"

namespace talvo::layouts {

using namespace textprint;

namespace {

// The words and the first title both start at row 19, with the title columns beginning at 107; six
// titles end at row 24. The 25 body lines from row 26 end at 50, above the boxes at 52. The zero
// in the item columns stands in the IPI place and leaves that rate out. caixas and asteriscos
// differ in row 60, at 127 against 126 and 130 against 133.
const FormularioContinuo kFormulario{
    .repassa4e5 = true,
    .marca = {2, 102}, .numero = {3, 147}, .numeroCanhoto = {83, 147}, .natureza = {9, 3},
    .cfop = {9, 55}, .nome = {12, 3}, .documento = {12, 104}, .emissao = {12, 150},
    .saida = {14, 150}, .endereco = {14, 3}, .bairro = {14, 90}, .cep = {14, 119},
    .cidade = {16, 3}, .fone = {16, 66}, .uf = {16, 95}, .hora = {16, 150},
    .inscricao = {16, 103},
    .estiloNumero = comp12, .estiloNatureza = {},
    .linhaExtenso = 19,
    .primeiroTitulo = 19, .ultimoTitulo = 24, .colunasTitulo = {107, 130, 149},
    .primeiraLinhaCorpo = 26, .limite = 25,
    // code, quantity, classification, CST, unit, weight, unit value, value, ICMS, IPI, description
    .item = {2, 61, 71, 79, 89, 100, 120, 140, 153, 0, 14},
    .mascaraQuantidade = "00#.###",
    .colunaIcms = 14,
    .colunaFrete = 11,
    .caixas = {{52, 19}, {52, 50}, {52, 85}, {52, 115}, {52, 145}, {54, 19}, {54, 50}, {54, 85}, {54, 115}, {54, 145},
        {58, 3}, {58, 99}, {58, 107}, {58, 133}, {60, 3}, {60, 96}, {60, 127}, {60, 130}, {62, 11}, {62, 23}, {62, 125},
        {62, 149}},
    .asteriscos = {{52, 19}, {52, 50}, {52, 85}, {52, 115}, {52, 145}, {54, 19}, {54, 50}, {54, 85}, {54, 115},
        {54, 145}, {58, 3}, {58, 99}, {58, 107}, {58, 133}, {60, 3}, {60, 96}, {60, 126}, {60, 133}, {62, 11}, {62, 23},
        {62, 125}, {62, 149}},
    .produzido = ProduzidoContinuo::PorEmpresaComNove,
    .linhaProduzido = 64,
    .linhaAdicionais = 66,
    .linhaTributacao = 69,
    .colunasTributacao = {3, 12, 26, 46, 65},
    .legenda = LegendaContinua::UmaPorLinha,
    .linhaLegenda = 71,
    .canhotoCliente = {84, 40}, .canhotoValor = {84, 108}, .numeroSimples = {69, 108},
};

} // namespace

void ImprimeNotaAvulsaMonteivaRuvel(void* owner, void* printer)
{
    ImprimeNotaAvulsaContinua(owner, printer, kFormulario);
}

} // namespace talvo::layouts
