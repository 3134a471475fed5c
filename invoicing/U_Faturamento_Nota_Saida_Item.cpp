/*
 * Edits one item of an outgoing note together with its weighings. The item row belongs to the note
 * editor's query, reached through item(), while the weighings live in this window's own cached
 * query. Posting a weighing first adjusts the note's net weight and then writes the row to the
 * database, whereas a delete writes first and adjusts the weight afterwards. Starting another
 * item, or closing the window, posts a pending weighing before the stored weighings are compared
 * with the item's quantity. The line value is worked out again when its inputs are left or the
 * unit choice is clicked.
 */
#include "invoicing/U_Faturamento_Nota_Saida_Item.h"

#include "frame/U_DataModule_Library.h"
#include "frame/U_RotinasBanco.h"
#include "framework/C_PesquisaGlobal.h"
#include "invoicing/U_Faturamento_Nota_Saida.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Guard.h"

#include <QGridLayout>
#include <QRadioButton>
#include <QHBoxLayout>
#include <QShortcut>
#include <QVBoxLayout>

#include <memory>

namespace talvo::invoicing {

// The note editor is both the Qt parent and the source of the item data. Its item query and
// DS_Item_Saida must already exist, because the controls built here are bound to them straight
// away.
TF_Faturamento_Nota_Saida_Item::TF_Faturamento_Nota_Saida_Item(TF_Faturamento_Nota_Saida* nota)
    : framework::TF_DetailGrid2(nota), nota_(nota)
{
    setObjectName(QStringLiteral("F_Faturamento_Nota_Saida_Item"));
    SetCaption(QStringLiteral("Detalhes Item"));
    DS_Item_Saida = nota->DS_Item_Saida;

    Q_Item_Lote = new db::Query(this);
    Q_Item_Lote->setObjectName(QStringLiteral("Q_Item_Lote"));
    Q_Item_Lote->SetDatabase(&frame::Data_Base());
    Q_Item_Lote->SQL().setLines({QStringLiteral("SELECT i.*"), QStringLiteral("  FROM TALVO_VEN.ITEM_SAIDA_PRODUTO_LOTE i"),
                                 QStringLiteral(" WHERE i.id_item_saida_produto = :id_item_saida_produto")});
    // With cached updates, a post or delete changes only the local rows. Nothing reaches the table
    // until aplicaPesagens sends it through the three statements of Upd_Item_Lote.
    Q_Item_Lote->SetCachedUpdates(true);
    Upd_Item_Lote = new db::UpdateSQL(this);
    Upd_Item_Lote->InsertSQL().setLines(
        {QStringLiteral("insert into TALVO_VEN.ITEM_SAIDA_PRODUTO_LOTE (ID_ITEM_SAIDA_PRODUTO_LOTE, ID_ITEM_SAIDA_PRODUTO, ID_LOTE,"),
         QStringLiteral("  PESO, NUMERO_CAIXA, DATA_PRODUCAO) values (:ID_ITEM_SAIDA_PRODUTO_LOTE, :ID_ITEM_SAIDA_PRODUTO, :ID_LOTE,"),
         QStringLiteral("  :PESO, :NUMERO_CAIXA, :DATA_PRODUCAO)")});
    // The OLD_ parameter carries the key as it was read, so the row is still found even though the
    // statement also assigns the key column.
    Upd_Item_Lote->ModifySQL().setLines(
        {QStringLiteral("update TALVO_VEN.ITEM_SAIDA_PRODUTO_LOTE set ID_ITEM_SAIDA_PRODUTO_LOTE = :ID_ITEM_SAIDA_PRODUTO_LOTE,"),
         QStringLiteral("  ID_ITEM_SAIDA_PRODUTO = :ID_ITEM_SAIDA_PRODUTO, ID_LOTE = :ID_LOTE, PESO = :PESO,"),
         QStringLiteral("  NUMERO_CAIXA = :NUMERO_CAIXA, DATA_PRODUCAO = :DATA_PRODUCAO"),
         QStringLiteral(" where ID_ITEM_SAIDA_PRODUTO_LOTE = :OLD_ID_ITEM_SAIDA_PRODUTO_LOTE")});
    Upd_Item_Lote->DeleteSQL().setLines({QStringLiteral(
        "delete from TALVO_VEN.ITEM_SAIDA_PRODUTO_LOTE where ID_ITEM_SAIDA_PRODUTO_LOTE = :OLD_ID_ITEM_SAIDA_PRODUTO_LOTE")});
    Q_Item_Lote->SetUpdateObject(Upd_Item_Lote);
    // The format is set after each opening, when the fields are there to receive it. A weight of
    // 2.5 shows as three decimals, 2.500 or 2,500 by locale.
    Q_Item_Lote->AfterOpen = [](db::DataSet& d) {
        if (auto* f = d.FieldByName(QStringLiteral("PESO")))
            f->SetDisplayFormat(QStringLiteral(",0.000"));
    };
    // The key comes from the sequence and the link from the current item, so the item must already
    // have its ID_ITEM_SAIDA_PRODUTO when a weighing is appended. The grid shows neither value,
    // only the lot and the weight.
    Q_Item_Lote->AfterInsert = [this](db::DataSet& d) {
        d.FieldByName(QStringLiteral("ID_ITEM_SAIDA_PRODUTO_LOTE"))
            ->SetValue(double(frame::ProximoValorSequencia(QStringLiteral("talvo_ven.sq_item_saida_produto_lote"))));
        d.FieldByName(QStringLiteral("ID_ITEM_SAIDA_PRODUTO"))->SetValue(item()->FieldByName(QStringLiteral("ID_ITEM_SAIDA_PRODUTO"))->Value());
    };
    // The note's net weight follows the weighing's change: its weight when new, the
    // difference when changed.
    Q_Item_Lote->BeforePost = [this](db::DataSet& d) {
        // This has to run before the post, while the state still tells a new row from a changed
        // one and OldValue still holds the earlier weight. Changing 12.500 to 12.300 lowers the
        // note's weight by 0.200; a new weighing of 12.300 raises it by 12.300.
        auto* peso = d.FieldByName(QStringLiteral("PESO"));
        const double novo = peso->AsFloat();
        if (d.State() == db::dsInsert)
            nota_->AcrescentaPesoLiquido(variacaoPesoNota(MudancaPesagem::Inclusao, novo, 0));
        else
            nota_->AcrescentaPesoLiquido(variacaoPesoNota(MudancaPesagem::Alteracao, novo, peso->OldValue().toDouble()));
    };
    // Each posted weighing is written at once, which is what lets Verifica_Pesagens count and sum
    // the rows in the database rather than in the grid.
    Q_Item_Lote->AfterPost = [this](db::DataSet&) { aplicaPesagens(); };
    DS_Item_Lote = new dataaware::DataSource(this);
    DS_Item_Lote->SetDataSet(Q_Item_Lote);
    // Typing in the grid does not start an edit by itself. Changes go through the buttons, which
    // call Append or Edit explicitly.
    DS_Item_Lote->SetAutoEdit(false);

    auto* corpo = new QWidget(this);
    auto* vertical = new QVBoxLayout(corpo);
    auto* campos = new QGridLayout;
    const auto edita = [&](const char* nome, const char* coluna) {
        auto* e = new dataaware::TDBEdit(corpo);
        e->setObjectName(QString::fromLatin1(nome));
        e->SetDataSource(DS_Item_Saida);
        e->SetDataField(QString::fromLatin1(coluna));
        return e;
    };
    DBEdit1 = edita("DBEdit1", "CODIGO_PRODUTO");
    DBEdit1->setMaximumWidth(90);
    b_produto = new dataaware::TSpeedButton(QStringLiteral("b_produto"), QStringLiteral("..."), QStringLiteral("Pesquisa Produto (F3)"), corpo);
    DBEditDescricao = edita("DBEditDescricao", "DESCRICAO_PRODUTO");
    DBEditDescricao->SetReadOnly(true);
    DBEdit3 = edita("DBEdit3", "QUANTIDADE");
    DBEdit4 = edita("DBEdit4", "VALOR_UNITARIO");
    DBEdit5 = edita("DBEdit5", "DESCONTO");
    DBEdit2 = edita("DBEdit2", "PESO");
    // Starts disabled; FormShow enables it just for the FRIG branch, where the weighings group is
    // hidden and the weight is typed directly.
    DBEdit2->setEnabled(false);
    DBEditValorTotal = edita("DBEditValorTotal", "VALOR_TOTAL");
    DBEditValorTotal->SetReadOnly(true);
    DBEditPauta = edita("DBEditPauta", "VALOR_UNITARIO_PAUTA");
    DBEditPauta->SetReadOnly(true);
    LabelDesconto = new QLabel(QStringLiteral("Desconto"), corpo);
    LabelPercentual = new QLabel(QStringLiteral("%"), corpo);
    VuvoduDBRadioGroup1 = new dataaware::TDBRadioGroup(corpo);
    VuvoduDBRadioGroup1->setObjectName(QStringLiteral("VuvoduDBRadioGroup1"));
    // Items and values are parallel lists: index 0 is Peso, stored as P, and index 1 is Unidade,
    // stored as U. Valor_Total and Verifica_Pesagens test for index 1, so changing the order here
    // would invert both.
    VuvoduDBRadioGroup1->SetItems({QStringLiteral("Peso"), QStringLiteral("Unidade")});
    VuvoduDBRadioGroup1->SetValues({QStringLiteral("P"), QStringLiteral("U")});
    VuvoduDBRadioGroup1->SetColumns(2);
    VuvoduDBRadioGroup1->SetDataSource(DS_Item_Saida);
    VuvoduDBRadioGroup1->SetDataField(QStringLiteral("TIPO_UNIDADE_MEDIDA"));
    campos->addWidget(new QLabel(QStringLiteral("Produto"), corpo), 0, 0);
    auto* linhaProduto = new QHBoxLayout;
    linhaProduto->addWidget(DBEdit1);
    linhaProduto->addWidget(b_produto);
    linhaProduto->addWidget(DBEditDescricao, 1);
    campos->addLayout(linhaProduto, 0, 1, 1, 5);
    campos->addWidget(new QLabel(QStringLiteral("Quantidade"), corpo), 1, 0);
    campos->addWidget(DBEdit3, 1, 1);
    campos->addWidget(new QLabel(QStringLiteral("Valor Unitário"), corpo), 1, 2);
    campos->addWidget(DBEdit4, 1, 3);
    campos->addWidget(LabelDesconto, 1, 4);
    auto* linhaDesc = new QHBoxLayout;
    linhaDesc->addWidget(DBEdit5);
    linhaDesc->addWidget(LabelPercentual);
    campos->addLayout(linhaDesc, 1, 5);
    campos->addWidget(new QLabel(QStringLiteral("Peso"), corpo), 2, 0);
    campos->addWidget(DBEdit2, 2, 1);
    campos->addWidget(new QLabel(QStringLiteral("Valor Total"), corpo), 2, 2);
    campos->addWidget(DBEditValorTotal, 2, 3);
    campos->addWidget(new QLabel(QStringLiteral("Valor Unit. Pauta"), corpo), 3, 0);
    campos->addWidget(DBEditPauta, 3, 1);
    campos->addWidget(VuvoduDBRadioGroup1, 3, 2, 1, 4);
    vertical->addLayout(campos);

    GroupPesagens = new QGroupBox(QStringLiteral("Pesagens"), corpo);
    GroupPesagens->setObjectName(QStringLiteral("GroupPesagens"));
    auto* pesagens = new QVBoxLayout(GroupPesagens);
    DBGridPesagens = new dataaware::TDBGrid(GroupPesagens);
    DBGridPesagens->setObjectName(QStringLiteral("DBGridPesagens"));
    DBGridPesagens->SetDataSource(DS_Item_Lote);
    DBGridPesagens->SetColumns({{QStringLiteral("ID_LOTE"), QStringLiteral("Lote")}, {QStringLiteral("PESO"), QStringLiteral("Peso")}});
    pesagens->addWidget(DBGridPesagens, 1);
    auto* botoes = new QHBoxLayout;
    B_AdicionaPesagem = new dataaware::TSpeedButton(QStringLiteral("B_AdicionaPesagem"), QStringLiteral("Adiciona"), QStringLiteral("Adiciona"), GroupPesagens);
    B_ModificaPesagem = new dataaware::TSpeedButton(QStringLiteral("B_ModificaPesagem"), QStringLiteral("Modifica"), QStringLiteral("Modifica"), GroupPesagens);
    B_ExcluiPesagem = new dataaware::TSpeedButton(QStringLiteral("B_ExcluiPesagem"), QStringLiteral("Exclui"), QStringLiteral("Exclui"), GroupPesagens);
    for (auto* b : {B_AdicionaPesagem, B_ModificaPesagem, B_ExcluiPesagem})
        botoes->addWidget(b);
    botoes->addStretch(1);
    pesagens->addLayout(botoes);
    vertical->addWidget(GroupPesagens, 1);
    formLayout()->addWidget(corpo, 1);

    for (auto* e : {DBEdit3, DBEdit4, DBEdit5})
        e->OnExit = [this](QObject*) { Valor_Total(); };
    DBEdit1->OnExit = [this](QObject*) { SaiProduto(); };
    // A button may be missing, hence the null test. The slot goes through ui::guarded because Qt
    // does not support exceptions leaving a slot.
    for (int i = 0; i < 2; ++i)
        if (auto* b = VuvoduDBRadioGroup1->Buttons(i))
            connect(b, &QAbstractButton::clicked, this, [this] { ui::guarded([this] { Valor_Total(); }); });
    b_produto->OnClick = [this](QObject*) { b_produtoClick(); };
    B_AdicionaPesagem->OnClick = [this](QObject*) { B_AdicionaPesagemClick(); };
    B_ModificaPesagem->OnClick = [this](QObject*) { B_ModificaPesagemClick(); };
    B_ExcluiPesagem->OnClick = [this](QObject*) { B_ExcluiPesagemClick(); };
    // The weighings' context menu: add and delete; changing is the button's only.
    Adiciona1->OnClick = [this](QObject*) {
        if (B_AdicionaPesagem->isEnabled())
            B_AdicionaPesagemClick();
    };
    Exclui1->OnClick = [this](QObject*) {
        if (B_ExcluiPesagem->isEnabled())
            B_ExcluiPesagemClick();
    };
    Modifica1->setVisible(false);
    Modifica1->SetEnabled(false);
    // Qt emits customContextMenuRequested only under this policy. For a scrolling view the point
    // is relative to the viewport, so the viewport, not the grid, maps it to the screen.
    DBGridPesagens->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(DBGridPesagens, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& p) { PopupMenu2->popup(DBGridPesagens->viewport()->mapToGlobal(p)); });
    // The widget context limits F3 to when the product code has the focus. For an existing item
    // that field is disabled, so the key cannot change its product.
    auto* f3 = new QShortcut(QKeySequence(Qt::Key_F3), DBEdit1, nullptr, nullptr, Qt::WidgetShortcut);
    connect(f3, &QShortcut::activated, this, [this] { ui::guarded([this] { b_produtoClick(); }); });
    resize(560, 440);
    // Keeps the full height, since FormShow shrinks the window for FRIG and needs this value to
    // restore it. It must match the height given to resize just above.
    alturaDesenho_ = 440;
}

db::Query* TF_Faturamento_Nota_Saida_Item::item() const
{
    return nota_->Q_Item_Saida;
}

// The query is closed and opened again so that it runs with the current item's key. The item row
// must be positioned, or inserted with its key, before this is called.
void TF_Faturamento_Nota_Saida_Item::abrePesagens()
{
    Q_Item_Lote->Close();
    Q_Item_Lote->ParamByName(QStringLiteral("id_item_saida_produto"))
        ->SetValue(item()->FieldByName(QStringLiteral("ID_ITEM_SAIDA_PRODUTO"))->Value());
    Q_Item_Lote->Open();
}

// Sends the cached weighing changes to the database, joining a transaction that is already open or
// else running its own. An error is passed on to the caller with the changes still in the cache.
void TF_Faturamento_Nota_Saida_Item::aplicaPesagens()
{
    db::Database& banco = frame::Data_Base();
    // Only the call that started the transaction may commit or roll it back. Inside an outer one,
    // both steps are left to whoever opened it.
    const bool minha = !banco.InTransaction();
    if (minha)
        banco.StartTransaction();
    try {
        Q_Item_Lote->ApplyUpdates();
        if (minha)
            banco.Commit();
        // The cache is cleared only after the writes, and the own commit, have succeeded. Clearing
        // it earlier would leave B_ExcluiPesagemClick nothing to restore when the database refuses
        // a delete.
        Q_Item_Lote->CommitUpdates();
    } catch (...) {
        if (minha && banco.InTransaction())
            banco.Rollback();
        throw;
    }
}

// Adapts the window to the branch and to whether the item is new. FRIG gets a height of 218
// without weighings; other branches get the full 440 with them.
void TF_Faturamento_Nota_Saida_Item::FormShow(QObject* Sender)
{
    const bool frig = nota_->Ramo() == QLatin1String("FRIG");
    resize(width(), frig ? 218 : alturaDesenho_);
    GroupPesagens->setVisible(!frig);
    DBEdit2->setEnabled(frig);
    // An item already in edit keeps its product: the code and its search button are locked, and
    // the quantity becomes the first field instead.
    const bool existente = item()->State() == db::dsEdit;
    DBEdit1->setEnabled(!existente);
    b_produto->setEnabled(!existente);
    FirstTabField = existente ? static_cast<QWidget*>(DBEdit3) : DBEdit1;
    TF_DetailGrid2::FormShow(Sender);
    abrePesagens();
    // The discount is hidden in all branches, but its field remains bound and Valor_Total still
    // passes its value to the calculation.
    for (QWidget* w : std::initializer_list<QWidget*>{LabelDesconto, LabelPercentual, DBEdit5})
        w->setVisible(false);
}

void TF_Faturamento_Nota_Saida_Item::Valor_Total()
{
    db::Query* q = item();
    // A field can be assigned only while the row is being edited or inserted. Leaving a control in
    // browse state therefore changes nothing.
    if (q->State() != db::dsEdit && q->State() != db::dsInsert)
        return;
    LinhaItem l;
    l.ramo = nota_->Ramo();
    l.tipoUnidade = q->FieldByName(QStringLiteral("TIPO_UNIDADE_MEDIDA"))->AsString();
    // The rule receives both the stored unit type and the choice shown on screen, along with the
    // branch; valorTotalItem decides how they combine.
    l.escolhaUnidade = VuvoduDBRadioGroup1->ItemIndex() == 1;
    l.quantidade = q->FieldByName(QStringLiteral("QUANTIDADE"))->AsFloat();
    l.peso = q->FieldByName(QStringLiteral("PESO"))->AsFloat();
    l.valorUnitario = q->FieldByName(QStringLiteral("VALOR_UNITARIO"))->AsFloat();
    l.desconto = q->FieldByName(QStringLiteral("DESCONTO"))->AsFloat();
    q->FieldByName(QStringLiteral("VALOR_TOTAL"))->SetAsFloat(valorTotalItem(l));
}

// Compares the stored weighings with the item's quantity, by count or by weight sum as the unit
// choice says. A mismatch is shown and ends in an abort, so callers must have posted pending
// weighings first and must expect the exception.
void TF_Faturamento_Nota_Saida_Item::Verifica_Pesagens()
{
    if (DBEdit1->isEnabled())
        DBEdit1->setFocus();
    // An item without weighings is accepted as it is, whatever its quantity.
    if (Q_Item_Lote->IsEmpty())
        return;
    const QVariant chave = item()->FieldByName(QStringLiteral("ID_ITEM_SAIDA_PRODUTO"))->Value();
    const int quantidade = frame::BuscaCampoTabela(QStringLiteral("TALVO_VEN.Item_Saida_Produto_Lote"), QStringLiteral("COUNT(1)"),
                                                   QStringLiteral("id_item_saida_produto"), QString(), chave)
                               .toInt();
    const double soma = frame::BuscaCampoTabela(QStringLiteral("TALVO_VEN.Item_Saida_Produto_Lote"), QStringLiteral("SUM(Peso)"),
                                                QStringLiteral("id_item_saida_produto"), QString(), chave)
                            .toDouble();
    const auto erro = verificaPesagens(VuvoduDBRadioGroup1->ItemIndex() == 1, quantidade, soma,
                                       item()->FieldByName(QStringLiteral("QUANTIDADE"))->AsFloat());
    if (!erro)
        return;
    ui::MessageDlg(*erro, ui::mtError, {ui::mbOK});
    // The item goes back into edit before the abort, so the user can correct the quantity at once.
    if (item()->State() != db::dsEdit && item()->State() != db::dsInsert)
        item()->Edit();
    ui::Abort();
}

void TF_Faturamento_Nota_Saida_Item::B_NovoClick(QObject* Sender)
{
    // A weighing still being typed is not in the database yet. Posting it writes it, so that the
    // check below counts it; if the check aborts, no new item is started.
    if (Q_Item_Lote->State() == db::dsEdit || Q_Item_Lote->State() == db::dsInsert)
        Q_Item_Lote->Post();
    Verifica_Pesagens();
    TF_DetailGrid2::B_NovoClick(Sender);
}

void TF_Faturamento_Nota_Saida_Item::FormClose(QObject* Sender, framework::TCloseAction& Action)
{
    TF_DetailGrid2::FormClose(Sender, Action);
    // The base class may refuse the close. In that case the weighings are left alone and the item
    // query is not reopened.
    if (Action == framework::caNone)
        return;
    if (Q_Item_Lote->State() == db::dsEdit || Q_Item_Lote->State() == db::dsInsert)
        Q_Item_Lote->Post();
    // METODO_C notes close without the check. For the others, a failed check has already shown its
    // message, so the silent abort is turned into caNone and the window stays open.
    if (nota_->Metodo() != QLatin1String("METODO_C")) {
        try {
            Verifica_Pesagens();
        } catch (const ui::SilentAbort&) {
            Action = framework::caNone;
            return;
        }
    }
    // Reopening runs the item query again, so the note editor's list shows the rows as they are
    // stored.
    item()->Close();
    item()->Open();
}

void TF_Faturamento_Nota_Saida_Item::b_produtoClick()
{
    QStringList sql{QStringLiteral("SELECT descricao \"Descrição\", Codigo_Produto \"Código\""),
                    QStringLiteral("  FROM TALVO_VEN.PRODUTO"), QStringLiteral(" WHERE descricao like :wordsearch ")};
    const QVariant pedido = nota_->Nota()->FieldByName(QStringLiteral("SEQUENCIAL_PEDIDO"))->Value();
    // With an order on the note, and a method other than METODO_C, the search offers only products
    // that appear among that order's items. Otherwise all products can be found.
    const bool doPedido = nota_->Metodo() != QLatin1String("METODO_C") && !pedido.isNull();
    if (doPedido)
        sql << QStringLiteral(" AND EXISTS (select 1 from talvo_ven.item_pedido i ")
            << QStringLiteral("              where i.sequencial_produto = produto.sequencial_produto ")
            << QStringLiteral("                and i.sequencial_pedido = :sequencial_pedido )");
    // The shared search window is used when there is one. If not, a temporary one is created, and
    // propria destroys it on every way out of the method.
    std::unique_ptr<framework::TF_PesquisaGlobal> propria;
    framework::TF_PesquisaGlobal* janela = framework::F_PesquisaGlobal;
    if (!janela) {
        propria = std::make_unique<framework::TF_PesquisaGlobal>();
        janela = propria.get();
    }
    janela->Query->Close();
    janela->Query->SQL().setLines(sql);
    // The parameter exists only when the order condition was added to the statement, so it is set
    // under the same test and after the SQL text.
    if (doPedido)
        janela->Query->ParamByName(QStringLiteral("sequencial_pedido"))->SetValue(pedido);
    // The second column, the product code, is what the search returns; the first is the
    // description being searched. Reordering the SELECT requires changing this number.
    janela->ResultField = 2;
    janela->WordSearch = true;
    const QVariant v = janela->Open();
    if (v.isNull())
        return;
    if (item()->State() != db::dsEdit && item()->State() != db::dsInsert)
        item()->Edit();
    item()->FieldByName(QStringLiteral("CODIGO_PRODUTO"))->SetValue(v);
    // Setting the field from code does not leave the edit control, so its exit handler is called
    // by hand to fill in the description.
    SaiProduto();
}

void TF_Faturamento_Nota_Saida_Item::SaiProduto()
{
    db::Query* q = item();
    if (q->State() != db::dsEdit && q->State() != db::dsInsert)
        return;
    q->FieldByName(QStringLiteral("DESCRICAO_PRODUTO"))
        ->SetValue(frame::BuscaCampoTabela(QStringLiteral("TALVO_VEN.Produto"), QStringLiteral("Descricao"),
                                           QStringLiteral("Codigo_Produto"), QString(),
                                           q->FieldByName(QStringLiteral("CODIGO_PRODUTO"))->Value()));
}

void TF_Faturamento_Nota_Saida_Item::B_AdicionaPesagemClick()
{
    DBGridPesagens->setFocus();
    if (item()->State() == db::dsEdit || item()->State() == db::dsInsert) {
        // A weighing is written as soon as it is posted and refers to the item's key, so the item
        // is saved first. It then returns to edit so the user can go on changing it.
        Grava();
        item()->Edit();
    }
    Q_Item_Lote->Append();
}

void TF_Faturamento_Nota_Saida_Item::B_ModificaPesagemClick()
{
    if (Q_Item_Lote->IsEmpty())
        return;
    DBGridPesagens->setFocus();
    Q_Item_Lote->Edit();
}

void TF_Faturamento_Nota_Saida_Item::B_ExcluiPesagemClick()
{
    if (Q_Item_Lote->IsEmpty())
        return;
    if (ui::MessageDlg(QStringLiteral("Deseja excluir registro?"), ui::mtConfirmation, ui::mbYesNo) != ui::mrYes)
        return;
    // Key and weight are read before the delete, because afterwards the cursor no longer stands on
    // this row.
    const QVariant chave = Q_Item_Lote->FieldByName(QStringLiteral("ID_ITEM_SAIDA_PRODUTO_LOTE"))->Value();
    const double peso = Q_Item_Lote->FieldByName(QStringLiteral("PESO"))->AsFloat();
    Q_Item_Lote->Delete();
    try {
        aplicaPesagens();
    } catch (const std::exception& e) {
        // The weighing comes back and the user learns why it stayed.
        Q_Item_Lote->CancelUpdates();
        Q_Item_Lote->Locate(QStringLiteral("ID_ITEM_SAIDA_PRODUTO_LOTE"), chave);
        ui::MessageDlg(QString::fromUtf8(e.what()), ui::mtError, {ui::mbOK});
        return;
    }
    // Reached only when the delete was written. A refused delete returns earlier and leaves the
    // note's weight unchanged.
    nota_->AcrescentaPesoLiquido(variacaoPesoNota(MudancaPesagem::Exclusao, 0, peso));
}

} // namespace talvo::invoicing
