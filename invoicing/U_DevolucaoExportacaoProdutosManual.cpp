/*
 * Loads the items of one order into an editable grid and writes back the dispatched quantity and
 * weight row by row. An order number reaches EditPedido by typing, by the search or from the key
 * table when the window shows, and EditPedidoExit turns it into the reopened item query. Posting a
 * row is what stores it, through the AfterPost handler, so whatever replaces or closes the dataset
 * first calls gravaPendente. There is no save button and no undo of a row already left.
 */
#include "invoicing/U_DevolucaoExportacaoProdutosManual.h"

#include "frame/U_DataModule_Library.h"
#include "framework/C_PesquisaGlobal2.h"
#include "platform/ui/Guard.h"
#include "platform/ui/Keys.h"

#include <QHBoxLayout>
#include <QIntValidator>
#include <QLabel>
#include <QVBoxLayout>

namespace talvo::invoicing {

TF_DevolucaoExportacaoProdutosManual::TF_DevolucaoExportacaoProdutosManual(QWidget* parent)
    : framework::TF_Single_Form(parent)
{
    setObjectName(QStringLiteral("F_DevolucaoExportacaoProdutosManual"));
    SetCaption(QStringLiteral("Exportação dos Produtos Expedidos - Manual"));
    Q_Item_Pedido = new db::Query(this);
    Q_Item_Pedido->setObjectName(QStringLiteral("Q_Item_Pedido"));
    Q_Item_Pedido->SetDatabase(&frame::Data_Base());
    // With cached updates a Post changes only the local copy; the AfterPost handler below carries
    // it to the database.
    Q_Item_Pedido->SetCachedUpdates(true);
    Q_Item_Pedido->SQL().setLines({
        QStringLiteral("SELECT pr.codigo_produto,"),
        QStringLiteral("       pr.descricao,"),
        QStringLiteral("       ip.sequencial_item_pedido,"),
        QStringLiteral("       ip.quantidade_expedido,"),
        QStringLiteral("       ip.quantidade_peso,"),
        QStringLiteral("       ip.quantidade_faturar"),
        QStringLiteral("  FROM talvo_ven.item_pedido ip, talvo_ven.produto pr"),
        QStringLiteral(" WHERE ip.sequencial_produto = pr.sequencial_produto"),
        QStringLiteral("   AND ip.sequencial_pedido = :sequencial_pedido"),
        QStringLiteral(" ORDER BY pr.codigo_produto"),
    });
    Upd_Item = new db::UpdateSQL(this);
    // The quantity to invoice follows the dispatched one: typing 12.5 stores 12.5 in both columns,
    // whatever QUANTIDADE_FATURAR held when the row was read. The OLD_ parameter finds the row by
    // the key it was loaded with.
    Upd_Item->ModifySQL().setLines({
        QStringLiteral("UPDATE talvo_ven.item_pedido"),
        QStringLiteral("   SET QUANTIDADE_EXPEDIDO = :QUANTIDADE_EXPEDIDO,"),
        QStringLiteral("       QUANTIDADE_PESO = :QUANTIDADE_PESO,"),
        QStringLiteral("       QUANTIDADE_FATURAR = :QUANTIDADE_EXPEDIDO"),
        QStringLiteral(" WHERE SEQUENCIAL_ITEM_PEDIDO = :OLD_SEQUENCIAL_ITEM_PEDIDO"),
    });
    Q_Item_Pedido->SetUpdateObject(Upd_Item);
    // Zero stands for no order chosen yet, so the query can be opened at the end of the
    // constructor before a number is known.
    Q_Item_Pedido->ParamByName(QStringLiteral("sequencial_pedido"))->SetAsFloat(0);
    // Runs again on each reopening, that is for each order loaded. The format changes only what is
    // shown, not the stored decimals.
    Q_Item_Pedido->AfterOpen = [this](db::DataSet&) {
        for (const char* f : {"QUANTIDADE_EXPEDIDO", "QUANTIDADE_PESO"})
            Q_Item_Pedido->FieldByName(QString::fromLatin1(f))->SetDisplayFormat(QStringLiteral(",0.00"));
    };
    // Only the existing items are edited: a new row goes away at once.
    Q_Item_Pedido->AfterInsert = [this](db::DataSet& d) { d.Delete(); };
    // ApplyUpdates must come first: it runs the update statement for the changed row, and
    // CommitUpdates then clears the cache so that the same change is not sent again with the next
    // row.
    Q_Item_Pedido->AfterPost = [this](db::DataSet&) {
        Q_Item_Pedido->ApplyUpdates();
        Q_Item_Pedido->CommitUpdates();
    };
    DS_Item_Pedido = new dataaware::DataSource(this);
    DS_Item_Pedido->SetDataSet(Q_Item_Pedido);

    EditPedido = new dataaware::TEdit(this);
    EditPedido->setObjectName(QStringLiteral("EditPedido"));
    // The validator limits typing only; numbers set by code through setText do not pass it.
    EditPedido->setValidator(new QIntValidator(0, 999999999, EditPedido));
    EditPedido->setMaximumWidth(120);
    b_pedido = new dataaware::TSpeedButton(QStringLiteral("b_pedido"), QStringLiteral("..."), QString(), this);
    Label4 = new dataaware::TLabel(this);
    Label4->setObjectName(QStringLiteral("Label4"));
    DBGrid1 = new dataaware::TDBGrid(this);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    DBGrid1->SetDataSource(DS_Item_Pedido);
    DBGrid1->SetOptions(dataaware::dgEditing | dataaware::dgTitles | dataaware::dgIndicator | dataaware::dgColumnResize);
    // Code and description serve to identify the row. The update statement has no place for them,
    // so only the quantity and weight columns can reach the order item.
    DBGrid1->SetColumns({
        {QStringLiteral("CODIGO_PRODUTO"), QStringLiteral("Código"), {}, true},
        {QStringLiteral("DESCRICAO"), QStringLiteral("Produto"), {}, true},
        {QStringLiteral("QUANTIDADE_EXPEDIDO"), QStringLiteral("Quantidade")},
        {QStringLiteral("QUANTIDADE_PESO"), QStringLiteral("Peso")},
    });
    auto* corpo = new QWidget(this);
    auto* coluna = new QVBoxLayout(corpo);
    auto* linha = new QHBoxLayout;
    linha->addWidget(new QLabel(QStringLiteral("Pedido"), corpo));
    linha->addWidget(EditPedido);
    linha->addWidget(b_pedido);
    linha->addWidget(Label4, 1);
    coluna->addLayout(linha);
    coluna->addWidget(DBGrid1, 1);
    formLayout()->addWidget(corpo, 1);
    EditPedido->OnExit = [this](QObject*) { ui::guarded([&] { EditPedidoExit(); }); };
    b_pedido->OnClick = [this](QObject*) { ui::guarded([&] { b_pedidoClick(); }); };
    EditPedido->OnKeyDown = [this](QObject*, ui::Word& key, ui::TShiftState) {
        if (key == ui::VK_F3)
            ui::guarded([&] { b_pedidoClick(); });
    };
    Q_Item_Pedido->Open();
    resize(640, 420);
}

// Proposes an order from key 0 of the key table. With several orders there the first row returned
// is taken, in no set order; with none the field gets "0", which EditPedidoExit ignores.
void TF_DevolucaoExportacaoProdutosManual::FormShow(QObject* Sender)
{
    TF_Single_Form::FormShow(Sender);
    db::Query q;
    q.SetDatabase(&frame::Data_Base());
    q.SQL().setLines({QStringLiteral("SELECT SEQUENCIAL_PEDIDO FROM TALVO_VEN.PEDIDO "),
                      QStringLiteral(" WHERE SEQUENCIAL_PEDIDO IN (SELECT numero FROM talvo.clausula_in WHERE chave = 0) ")});
    q.Open();
    if (!q.IsEmpty()) {
        EditPedido->setText(q.Fields()[0]->AsString());
        EditPedidoExit();
    } else
        EditPedido->setText(QStringLiteral("0"));
}

// Does nothing unless a row is being edited, so it can be called at any moment. The Post fires
// AfterPost, and the row is in the database when this returns.
void TF_DevolucaoExportacaoProdutosManual::gravaPendente()
{
    if (Q_Item_Pedido->State() == db::dsEdit || Q_Item_Pedido->State() == db::dsInsert)
        Q_Item_Pedido->Post();
}

void TF_DevolucaoExportacaoProdutosManual::EditPedidoExit()
{
    // Must precede the Close below, or the edit still open in the grid would be lost when the
    // dataset moves to another order.
    gravaPendente();
    const QString texto = EditPedido->text().trimmed();
    if (texto.isEmpty() || texto.toDouble() == 0)
        return;
    // The customer's name also proves that the order exists. When no row comes back, the label and
    // the items on screen stay those of the order loaded before.
    db::Query q;
    q.SetDatabase(&frame::Data_Base());
    q.SQL().setLines({QStringLiteral("SELECT c.razao_social FROM talvo_ven.pedido p, talvo_fin.cliente c "),
                      QStringLiteral(" WHERE p.codigo_cliente = c.codigo_cliente AND p.sequencial_pedido = :sequencial_pedido")});
    q.ParamByName(QStringLiteral("sequencial_pedido"))->SetAsFloat(texto.toDouble());
    q.Open();
    if (q.IsEmpty())
        return;
    Label4->SetCaption(q.Fields()[0]->AsString());
    // The new parameter value takes effect only when the query is opened again, hence the close,
    // set, open sequence.
    Q_Item_Pedido->Close();
    Q_Item_Pedido->ParamByName(QStringLiteral("sequencial_pedido"))->SetAsFloat(texto.toDouble());
    Q_Item_Pedido->Open();
}

void TF_DevolucaoExportacaoProdutosManual::b_pedidoClick()
{
    EditPedido->setFocus();
    const QVariant v = framework::F_PesquisaGlobal2->Open(
        QStringLiteral("select p.sequencial_pedido \"Pedido\", p.data_emissao \"Data Emissão\", c.razao_social \"Cliente\""
                       " from talvo_ven.pedido p, talvo_fin.cliente c where p.codigo_cliente = c.codigo_cliente"
                       " and p.sequencial_pedido in (select numero from talvo.clausula_in where chave = 0)"),
        1, 1, 4, framework::pgWordSearch);
    if (v.isNull())
        return;
    // Setting the text does not fire the exit event, so the load is called directly.
    EditPedido->setText(v.toString());
    EditPedidoExit();
}

void TF_DevolucaoExportacaoProdutosManual::closeEvent(QCloseEvent* event)
{
    // The last edited row has not been left yet when the window is closed from within the grid; it
    // is posted before the base class handles the event.
    ui::guarded([&] { gravaPendente(); });
    TF_Single_Form::closeEvent(event);
}

} // namespace talvo::invoicing
