#pragma once
// The move of dispatched boxes (batches of TALVO_VEN.ITEM_PEDIDO_LOTE) from the
// items of one order to the matching items of another, in the local database, in
// the master one (link MASTER) or across the two: the box-transfer window's four
// buttons all end here. One transaction on the shared connection holds the moves,
// the recalculation of the items and the control rows of both databases.

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariantList>

namespace talvo::invoicing {

inline const QString kLinkLocal = QStringLiteral("LOCAL");
inline const QString kLinkRemoto = QStringLiteral("REMOTO");

// One row of a box list, as the lists of the window read it.
struct CaixaTransferencia {
    double idItemPedidoLote = 0;
    double sequencialItemPedido = 0;   // the box's item on the source order
    double sequencialProdutoExpedido = 0;
    QString numeroCaixa;
    QString produto;                   // "00000012 - DESCRIÇÃO", for the message of unmoved boxes
};

struct TransferenciaCaixas {
    QList<CaixaTransferencia> caixas; // the selected rows, in selection order
    bool listaVazia = false;          // the source list holds no row at all
    bool todas = false;               // ">>" or "<<": every box of the source list
    double pedidoOrigem = 0;          // source and target of this move
    double pedidoDestino = 0;
    double itemDestino = 0;           // 0: any item of the target order
    QString linkOrigem = kLinkLocal;
    QString linkDestino = kLinkLocal;
    double itemOrigemJanela = 0;      // the window's origin and destination item boxes
    double itemDestinoJanela = 0;
    bool devolucao = false;           // run by the goods-return wizard
    bool cancelamentoNFe = false;     // run by the cancellation of an invoice
    bool desfazendo = false;          // undoing a cancellation's transfer
};

struct ResultadoTransferencia {
    int movidas = 0;
    QString naoMovidas; // the message listing the products that could not move; empty when all moved
};

// Runs the checks (each refusal shows its message and ends in a silent abort), then
// the move. Any database error rolls everything back and is raised again with the
// same text. The unmoved boxes' message is shown as information.
ResultadoTransferencia TransfereCaixas(const TransferenciaCaixas& t);

// Deletes the control row of a box that links the two orders (either way round);
// true when it found one.
bool ExcluiControleEtiqueta(const QString& numeroCaixa, double pedidoDestino, double pedidoOrigem);

// Where an order lives for a move: kLinkLocal, kLinkRemoto (through MASTER, when this
// desktop names that link) or empty when neither database holds it under `situacao`
// (conditions on the order p, each line starting with "   AND"). `linha` gets the
// customer's name and the order's company.
QString LocalizaPedido(double pedido, const QString& situacao, QVariantList* linha = nullptr);

// The box list of an order on one side: the local statement or the one that reads
// the order tables through MASTER. Parameters sequencial_pedido and codigo_produto.
QString SqlListaCaixas(bool remoto);

} // namespace talvo::invoicing
