#pragma once
// Numbering of the replacement order a goods return produces: the company's order
// sequence and the order's occurrence row.

#include <QString>

namespace talvo::invoicing {

// A plain sequence name, optionally with its schema ("Talvo_Ven.SQ_Pedido"); nothing
// else may reach the statement that takes the next value.
bool NomeSequenciaValido(const QString& nome);

// The sequence that numbers the company's orders: SQ_PEDIDO of TALVO_VEN.PARAMETROS,
// "Talvo_Ven.SQ_Pedido" when empty. A stored value that is not a plain sequence name
// is refused with a message (silent abort after it).
QString SequenciaPedido(double empresa);

// The next order number of the company.
double ProximoPedido(double empresa);

// The order's occurrence row, written only when CONTROLA_NUMERACAO_PEDIDO of
// TALVO.CONFIG_TALVO is 1; returns that value.
int GravaOcorrenciaPedido(double pedido, double empresa);

// The order rights of the connected user (VISUALIZAR_PEDIDOS, ALTERAR_PEDIDOS of
// TALVO_RH.FUNCIONARIO); no employee row counts as 0.
struct PermissaoPedidos {
    int visualizarPedidos = 0;
    int alterarPedidos = 0;
};
PermissaoPedidos VerificaPermissaoPedidos();

} // namespace talvo::invoicing
