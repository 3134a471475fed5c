#pragma once
// TF_Faturamento_Nota_Saida_Item ("Detalhes Item"): the modal editor of one item of
// an outgoing note, over the note editor's item query: the line value, the item's
// weighings ("Pesagens") and the check that they match the item's quantity.

#include "framework/C_DetailGrid2.h"
#include "invoicing/U_Faturamento_Nota_Saida_Regras.h"
#include "platform/dataaware/DBControls.h"
#include "platform/dataaware/DBGrid.h"
#include "platform/dataaware/DataSource.h"
#include "platform/db/UpdateSQL.h"

#include <QGroupBox>
#include <QLabel>

namespace talvo::invoicing {

class TF_Faturamento_Nota_Saida;

class TF_Faturamento_Nota_Saida_Item : public framework::TF_DetailGrid2 {
    Q_OBJECT
public:
    explicit TF_Faturamento_Nota_Saida_Item(TF_Faturamento_Nota_Saida* nota);

    dataaware::DataSource* DS_Item_Saida;
    db::Query* Q_Item_Lote;
    db::UpdateSQL* Upd_Item_Lote;
    dataaware::DataSource* DS_Item_Lote;

    dataaware::TDBEdit* DBEdit1;   // product code
    dataaware::TSpeedButton* b_produto;
    dataaware::TDBEdit* DBEditDescricao;
    dataaware::TDBEdit* DBEdit3;   // quantity
    dataaware::TDBEdit* DBEdit4;   // unit value
    QLabel* LabelDesconto;
    QLabel* LabelPercentual;
    dataaware::TDBEdit* DBEdit5;   // discount
    dataaware::TDBEdit* DBEdit2;   // weight
    dataaware::TDBEdit* DBEditValorTotal;
    dataaware::TDBEdit* DBEditPauta;
    dataaware::TDBRadioGroup* VuvoduDBRadioGroup1;
    QGroupBox* GroupPesagens;
    dataaware::TDBGrid* DBGridPesagens;
    dataaware::TSpeedButton* B_AdicionaPesagem;
    dataaware::TSpeedButton* B_ModificaPesagem;
    dataaware::TSpeedButton* B_ExcluiPesagem;

    void FormShow(QObject* Sender) override;
    void FormClose(QObject* Sender, framework::TCloseAction& Action) override;
    void B_NovoClick(QObject* Sender) override;

    void Valor_Total();
    void Verifica_Pesagens();
    void b_produtoClick();
    void SaiProduto();
    void B_AdicionaPesagemClick();
    void B_ModificaPesagemClick();
    void B_ExcluiPesagemClick();

private:
    db::Query* item() const;
    void abrePesagens();
    void aplicaPesagens();
    TF_Faturamento_Nota_Saida* nota_;
    int alturaDesenho_ = 0;
};

} // namespace talvo::invoicing
