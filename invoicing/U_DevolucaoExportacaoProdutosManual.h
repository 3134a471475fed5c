#pragma once
// The dispatched quantities of a return's replacement order typed by hand: the items
// of one of the orders posted from the return order entry (key 0 of the key table),
// each change written to the order item as soon as the row is left.

#include "framework/C_Form.h"
#include "platform/dataaware/DBGrid.h"
#include "platform/dataaware/DataSource.h"
#include "platform/dataaware/StdCtrls.h"
#include "platform/db/Query.h"
#include "platform/db/UpdateSQL.h"

namespace talvo::invoicing {

class TF_DevolucaoExportacaoProdutosManual : public framework::TF_Single_Form {
    Q_OBJECT
public:
    explicit TF_DevolucaoExportacaoProdutosManual(QWidget* parent = nullptr);

    db::Query* Q_Item_Pedido;
    db::UpdateSQL* Upd_Item;
    dataaware::DataSource* DS_Item_Pedido;
    dataaware::TDBGrid* DBGrid1;
    dataaware::TEdit* EditPedido;
    dataaware::TSpeedButton* b_pedido;
    dataaware::TLabel* Label4;

    void FormShow(QObject* Sender) override;
    void EditPedidoExit();
    void b_pedidoClick();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void gravaPendente();
};

} // namespace talvo::invoicing
