#pragma once
// The price rules every item of a return's replacement order passes before it is
// stored: the product must be in the order's price table, the unit value must reach
// the prices of the price-table function, and the table value kept with the item.

#include <QDate>
#include <QString>

namespace talvo::invoicing {

// Vr rounded to Casas places, ties to the even neighbour.
double ArredondaValores(int Casas, double Vr);

// The order header and the item as the rules read them.
struct ItemPrecoDevolucao {
    double sequencialTabelaPreco = 0;
    double codigoEmpresa = 0;
    double codigoCliente = 0;
    double sequencialCondicaoPagamento = 0;
    QDate dataEmissao;
    double sequencialRegiaoVenda = 0;
    double codigoRepresentante = 0;
    double idEspecieCobranca = 0;
    double idSecaoComercial = 0;
    double sequencialProduto = 0;
    QString codigoProduto;
    double sequencialLinha = 0;   // the item's product line
    QString tipoUnidade;          // stored code: "U" per unit, "P" per weight
    double quantidade = 0;
    double pesoBruto = 0;         // the product's gross weight
    double valorUnitario = 0;
    double valorUnitarioTabela = 0;
    int tipoDevolucao = 0;        // the return's kind; 1 is "Refaturamento"
};

struct PrecoItemDevolucao {
    double valorUnitarioTabela = 0;
    double valorUnitarioMinimo = 0;
    double pesoMinimoNegociado = 0;
    bool calculado = false;       // the price-table rules ran (UTILIZA_TABELA_PRECO = 1)
};

// Runs the rules; a refusal shows its message and ends in a silent abort.
PrecoItemDevolucao RegrasPrecoItemDevolucao(const ItemPrecoDevolucao& item);

} // namespace talvo::invoicing
