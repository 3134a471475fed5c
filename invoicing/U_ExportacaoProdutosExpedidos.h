#pragma once
// Moves dispatched boxes between the items of two orders (origin and destination),
// each looked up in the local database or, failing that, in the master one through
// the link MASTER. The move itself is TransfereCaixas.

#include "framework/C_Form.h"
#include "invoicing/TransferenciaCaixas.h"
#include "platform/dataaware/DBGrid.h"
#include "platform/dataaware/DataSource.h"
#include "platform/dataaware/StdCtrls.h"
#include "platform/db/Query.h"

namespace talvo::invoicing {

class TF_ExportacaoProdutosExpedidos : public framework::TF_Single_Form {
    Q_OBJECT
public:
    explicit TF_ExportacaoProdutosExpedidos(QWidget* parent = nullptr);

    // One side of the window.
    struct Lado {
        dataaware::TEdit* pedido;     // nedtPedOrigem / nedtPedDestino
        dataaware::TSpeedButton* pesquisaPedido;
        dataaware::TLabel* cliente;
        dataaware::TEdit* item;       // Edt_ItemOrigem / Edt_ItemDestino (product code, 0 = all)
        dataaware::TSpeedButton* pesquisaItem;
        dataaware::TLabel* descricaoItem;
        db::Query* caixas;
        dataaware::DataSource* fonte;
        dataaware::TDBGrid* grade;
        QString link;                 // "LOCAL", "REMOTO" or empty
        double pedidoAntigo = -1;
        double sequencialItem = 0;
    };
    Lado Origem;
    Lado Destino;
    dataaware::TEdit*& nedtPedOrigem = Origem.pedido;
    dataaware::TEdit*& nedtPedDestino = Destino.pedido;
    dataaware::TSpeedButton* btnOrigemDestino;       // ">"
    dataaware::TSpeedButton* btnOrigemDestinoTodos;  // ">>"
    dataaware::TSpeedButton* btnDestinoOrigem;       // "<"
    dataaware::TSpeedButton* btnDestinoOrigemTodos;  // "<<"

    bool executandoDevolucao = false;
    bool executandoCancelamentoNFe = false;
    // After a close in cancellation mode: no box is left on the origin order.
    bool vFinalizadaTransferencia = false;
    double nTodos = 0;

    // Invoice cancellation: moves every box of the origin order to the destination
    // at once (item by item by the user for composite or similar products), showing
    // the window modally; afterwards vFinalizadaTransferencia tells whether all moved.
    void SetarPedidoOrigemDestino(double AOrigem, double ADestino);
    // Undoing a cancellation: the boxes go back from ADestino to AOrigem without the
    // window. False when a composite or similar order still has boxes on the destination.
    bool DesfazerTransferenciaPedidoOrigemDestino(double AOrigem, double ADestino);

    void FormShow(QObject* Sender) override;
    // Leaving an order box: the order's customer and where it lives.
    void PedidoExit(bool origem);
    // Leaving an item box: the item and the side's box list.
    void ItemExit(bool origem);
    void PesquisaPedido(bool origem);
    void PesquisaItem(bool origem);
    // The four move buttons: from origin to destination or back, selected boxes or all.
    void Move(bool paraDestino, bool todas);
    void AtualizaBotoes();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    bool vSimilarComposicao = true;
    bool vDesfazerTransferenciaPedido = false;
    void decideModo(double origem);
    void passosExibicao();
    void fechamento();
    Lado& lado(bool origem) { return origem ? Origem : Destino; }
    void montaLado(Lado& l, bool origem, QWidget* pai);
};

// The window while the cancellation dialog of the electronic documents uses it.
extern TF_ExportacaoProdutosExpedidos* F_ExportacaoProdutosExpedidos;

} // namespace talvo::invoicing
