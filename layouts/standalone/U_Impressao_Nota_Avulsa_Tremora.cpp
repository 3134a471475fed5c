/*
 * Chooses between two cell maps of one invoice template by the company of the selection and hands
 * the chosen map, with the printer, to the shared routine that prints. Both maps are constants of
 * the same type, so the two forms differ in data alone and no printing logic lives here. The
 * choice is made once for the whole selection, before anything is printed. After a hand-over to
 * company 6's map, control must not come back to the default one.
 */
#include "layouts/standalone/U_Impressao_Nota_Avulsa_Tremora.h"

#include "layouts/standalone/NotaAvulsaTremora.h"

#include "platform/ui/Guard.h"

namespace talvo::layouts {

namespace {

// Pairs are row, then column. Twelve item rows from row 20 end on row 31, which leaves row 32 free
// for the ICMS lines and row 35 for the observations. The first two numbers of each asteriscos
// triple repeat a cell of totais or of the carrier block, such as {44, 2, 16} for transportadora
// {44, 2}, so a cell moved in one place has to move in the other.
const FormularioTremora kTremora{
    .setup = true, .limite = 12, .primeiraLinha = 20, .linhaQuebra = 20,
    .itens = ItensTremora::ProdutoOuTexto, .pedacos = 10,
    .marca = {4, 106}, .numero = {4, 144}, .natureza = {9, 2}, .cfop = {9, 49}, .nome = {12, 2}, .documento = {12, 104},
        .emissao = {12, 148}, .endereco = {14, 4}, .bairro = {14, 90}, .cep = {14, 124}, .saida = {14, 148},
        .cidade = {16, 4}, .fone = {16, 66}, .uf = {16, 95}, .inscricao = {16, 106},
    // code, description, weight, classification, CST, unit, quantity, unit value, value, ICMS, IPI, IPI value
    .item = {2, 12, 58, 70, 75, 81, 87, 100, 120, 136, 142, 150},
    .mascaraAliquota = "#0.0", .ipiValorAlinhado = true,
    .regimeDecreto = false, .inicioIcms = 32,
    .totais = {{39, 12}, {39, 44}, {39, 80}, {39, 110}, {39, 138}, {41, 12}, {41, 44}, {41, 80}, {41, 110}, {41, 138}},
    .observacao1 = {35, 2}, .observacao2 = {36, 2},
    .transportadora = {44, 2}, .tipoFrete = {44, 98}, .placa = {44, 102}, .cgc = {44, 128}, .endereco2 = {46, 2},
        .cidade2 = {46, 82}, .uf2 = {46, 120}, .inscricao2 = {46, 128}, .volumes = {48, 12}, .especie = {48, 20},
        .bruto = {48, 116}, .liquido = {48, 142},
    .cabecalhoTributacao = {50, 2}, .linhaAposTributacao = 53,
    .colunaAdicionais = 2, .adicionais = AdicionaisTremora::PorLinhaLimite,
    .vencimentos = {0, 0},
    .linhaLegenda = 57, .colunasLegenda = {2, 18, 34, 50},
    .canhotoCliente = {61, 30}, .canhotoValor = {61, 95},
    .numeroRodape = {62, 142},
    .asteriscos = {{39, 12, 6}, {39, 44, 6}, {39, 80, 6}, {39, 110, 6}, {39, 138, 6}, {41, 12, 6}, {41, 44, 6},
        {41, 80, 6}, {41, 110, 6}, {41, 138, 6}, {44, 2, 16}, {44, 98, 2}, {44, 102, 8}, {44, 128, 8}, {46, 2, 16},
        {46, 82, 16}, {46, 120, 3}, {46, 128, 9}, {48, 12, 3}, {48, 20, 5}, {48, 116, 7}, {48, 142, 7}},
};

// Thirteen item rows from row 20 end on row 32, still above the observations on row 35. Designated
// initialisers must stay in the order in which the struct declares its members, and a member left
// out takes its default without an error.
const FormularioTremora kEmpresa6{
    .setup = false, .limite = 13, .primeiraLinha = 20, .linhaQuebra = 19,
    .itens = ItensTremora::Todos, .pedacos = 5,
    .marca = {4, 108}, .numero = {4, 144}, .natureza = {9, 5}, .cfop = {9, 50}, .nome = {12, 5}, .documento = {12, 105},
        .emissao = {12, 148}, .endereco = {14, 5}, .bairro = {14, 90}, .cep = {14, 124}, .saida = {14, 148},
        .cidade = {16, 5}, .fone = {16, 66}, .uf = {16, 96}, .inscricao = {16, 106},
    // code, description, weight, classification, CST, unit, quantity, unit value, value, ICMS, IPI, IPI value
    .item = {6, 22, 0, 63, 67, 75, 82, 97, 112, 135, 142, 150},
    .mascaraAliquota = "#0", .ipiValorAlinhado = false,
    .regimeDecreto = true, .inicioIcms = 0,
    .totais = {{39, 12}, {39, 44}, {39, 80}, {39, 110}, {39, 138}, {41, 12}, {41, 44}, {41, 80}, {41, 110}, {41, 138}},
    .observacao1 = {35, 4}, .observacao2 = {36, 4},
    .transportadora = {44, 4}, .tipoFrete = {44, 100}, .placa = {44, 104}, .cgc = {44, 128}, .endereco2 = {46, 4},
        .cidade2 = {46, 84}, .uf2 = {46, 122}, .inscricao2 = {46, 128}, .volumes = {48, 12}, .especie = {48, 22},
        .bruto = {48, 118}, .liquido = {48, 144},
    .cabecalhoTributacao = {51, 3}, .linhaAposTributacao = 54,
    .colunaAdicionais = 3, .adicionais = AdicionaisTremora::PorLinhaLimite,
    .vencimentos = {56, 5},
    .linhaLegenda = 57, .colunasLegenda = {3, 18, 34, 50},
    .canhotoCliente = {62, 31}, .canhotoValor = {62, 96},
    .numeroRodape = {62, 142},
    .asteriscos = {{39, 12, 6}, {39, 44, 6}, {39, 80, 6}, {39, 110, 6}, {39, 138, 6}, {41, 12, 6}, {41, 44, 6},
        {41, 80, 6}, {41, 110, 6}, {41, 138, 6}, {44, 4, 16}, {44, 100, 2}, {44, 104, 8}, {44, 128, 8}, {46, 4, 16},
        {46, 84, 16}, {46, 122, 3}, {46, 128, 9}, {48, 12, 3}, {48, 22, 5}, {48, 118, 7}, {48, 144, 7}},
};

} // namespace

void ImprimeNotaAvulsaTremora(void* owner, void* printer)
{
    if (EmpresaDaSelecao() == 6) {
        ImprimeNotaAvulsaTremoraEmpresa6(owner, printer);
        // Abort has to leave the function here: were it to return, the call below would print the
        // same selection a second time, on kTremora.
        ui::Abort();
    }
    ImprimeNotaAvulsaTremoraForm(printer, kTremora);
}

void ImprimeNotaAvulsaTremoraEmpresa6(void*, void* printer)
{
    ImprimeNotaAvulsaTremoraForm(printer, kEmpresa6);
}

} // namespace talvo::layouts
