#pragma once
// Numbering of the replacement order a goods return produces: the company's order
// sequence and the order's occurrence row.

#include <QDate>
#include <QString>
#include <QVariant>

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

// What the return order entry leaves behind when it closes.
struct FechamentoPedidoDevolucao {
    double pedido = 0;            // the order being entered
    double idDevolucao = 0;       // the return it is linked to
    bool efetivado = false;       // "&Grava" was pressed: a load list is built
    double empresa = 0;
    QDate dataEmissao;
    QVariant sequencialRegiaoVenda;
    QString observacoesRomaneio;
    QString placaVeiculo;
    QString numeroLacre;
    double sequencialTransportadora = 0;
};

// An order without items is removed with its link rows; one with a zero-priced item
// is removed with its items after the user agrees (false: he did not, the window
// stays open); after "&Grava" a load list takes the orders of key 0. Returns the load
// list built, 0 when none.
bool FechaPedidoDevolucao(const FechamentoPedidoDevolucao& f, double* romaneio = nullptr);

} // namespace talvo::invoicing
