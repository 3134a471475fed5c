#pragma once
// The checks a return's replacement order passes before every post: customer,
// representative, region, sales team, category, price table, payment condition,
// collection species and commercial section. A refusal shows its message and ends in
// a silent abort; the values the checks settle are written into the order.

#include <QVariantMap>

namespace talvo::invoicing {

// What the checks read of the order-entry window.
struct JanelaPedidoDevolucao {
    QString filtroDigitacao;           // "R" by sales region, "E" by sales team
    int especiePagamentoCliente = 0;   // 1: the species come from the customer
    bool tabelaPrecoHabilitada = false;
    int visualizarPedidos = 0;         // the user's right: 0 limits the agents to his regions
};

// `pedido`: the order's columns by upper-case name (CODIGO_EMPRESA, CODIGO_CLIENTE,
// CODIGO_REPRESENTANTE, SEQUENCIAL_REGIAO_VENDA, CODIGO_EQUIPE_VENDA,
// SEQUENCIAL_CATEGORIA_PEDIDO, NUMERO_TABELA, CODIGO_CONDICAO_PAGAMENTO,
// ID_ESPECIE_COBRANCA, ID_SECAO_COMERCIAL, SEQUENCIAL_PEDIDO, CODIGO_ENTIDADE_REPRESENTANTE,
// CODIGO_ENTIDADE_CLIENTE ...). `inserindo`: a new
// order (only then the same-day question is asked).
void VerificaPedidoDevolucao(QVariantMap& pedido, bool inserindo, const JanelaPedidoDevolucao& janela);

} // namespace talvo::invoicing
