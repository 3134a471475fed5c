/*
 * Prints the selection on the Tremora template with a cell map of its own, without looking at the
 * company first. The entry point only binds that constant map to the shared routine, so a change
 * of position belongs in the map and a change of behaviour in the template.
 */
#include "layouts/standalone/U_Impressao_Nota_Avulsa_TremoraDuo.h"

#include "layouts/standalone/NotaAvulsaTremora.h"

namespace talvo::layouts {

namespace {

// Ten item rows from row 24 end on row 33, which keeps them clear of the ICMS lines at 35 and the
// observations at 38. The first two numbers of each asteriscos triple must follow totais and the
// carrier cells: {47, 2, 16} sits on transportadora {47, 2}. Both IPI columns of the item are 0,
// while its other ten columns are real positions.
const FormularioTremora kTremoraDuo{
    .setup = false, .limite = 10, .primeiraLinha = 24, .linhaQuebra = 24,
    .itens = ItensTremora::Todos, .pedacos = 5,
    .marca = {8, 102}, .numero = {4, 144}, .natureza = {14, 2}, .cfop = {14, 49}, .nome = {17, 2},
        .documento = {17, 104}, .emissao = {17, 148}, .endereco = {19, 4}, .bairro = {19, 79}, .cep = {19, 124},
        .saida = {19, 148}, .cidade = {21, 4}, .fone = {21, 66}, .uf = {21, 95}, .inscricao = {21, 106},
    // code, description, weight, classification, CST, unit, quantity, unit value, value, ICMS, IPI, IPI value
    .item = {2, 12, 72, 83, 88, 94, 99, 119, 145, 156, 0, 0},
    .mascaraAliquota = "#0.0", .ipiValorAlinhado = true,
    .regimeDecreto = false, .inicioIcms = 35,
    .totais = {{42, 12}, {42, 44}, {42, 80}, {42, 110}, {42, 138}, {44, 12}, {44, 44}, {44, 80}, {44, 110}, {44, 138}},
    .observacao1 = {38, 2}, .observacao2 = {39, 2},
    .transportadora = {47, 2}, .tipoFrete = {47, 98}, .placa = {47, 102}, .cgc = {47, 128}, .endereco2 = {49, 2},
        .cidade2 = {49, 82}, .uf2 = {49, 120}, .inscricao2 = {49, 128}, .volumes = {51, 12}, .especie = {51, 20},
        .bruto = {51, 116}, .liquido = {51, 142},
    .cabecalhoTributacao = {53, 2}, .linhaAposTributacao = 59,
    .colunaAdicionais = 2, .adicionais = AdicionaisTremora::CincoOuQuatro,
    .vencimentos = {0, 0},
    .linhaLegenda = 60, .colunasLegenda = {2, 18, 34, 50},
    .canhotoCliente = {64, 30}, .canhotoValor = {64, 95},
    .numeroRodape = {63, 144},
    .asteriscos = {{42, 12, 6}, {42, 44, 6}, {42, 80, 6}, {42, 110, 6}, {42, 138, 6}, {44, 12, 6}, {44, 44, 6},
        {44, 80, 6}, {44, 110, 6}, {44, 138, 6}, {47, 2, 16}, {47, 98, 2}, {47, 102, 8}, {47, 128, 8}, {49, 2, 16},
        {49, 82, 16}, {49, 120, 3}, {49, 128, 9}, {51, 12, 3}, {51, 20, 5}, {51, 116, 7}, {51, 142, 7}},
};

} // namespace

void ImprimeNotaAvulsaTremoraDuo(void*, void* printer)
{
    ImprimeNotaAvulsaTremoraForm(printer, kTremoraDuo);
}

} // namespace talvo::layouts
