/*
 * Shows the shipped boxes of two orders side by side and moves them from one order to the other.
 * Both sides share the same handlers: PedidoExit checks the order, ItemExit lists its boxes, and
 * Move packs the chosen boxes for TransfereCaixas and then reopens the lists. A document
 * cancellation fills the fields by code and runs those handlers through passosExibicao, steered by
 * executandoCancelamentoNFe, vDesfazerTransferenciaPedido and vSimilarComposicao. Closing the
 * window works out vFinalizadaTransferencia, which the cancellation reads through an adapter
 * registered at program start.
 */
#include "invoicing/U_ExportacaoProdutosExpedidos.h"

#include "edoc/U_eDocCancelamento.h"
#include "frame/U_DataModule_Library.h"
#include "framework/C_PesquisaGlobal2.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Guard.h"
#include "platform/ui/Keys.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIntValidator>
#include <QLabel>
#include <QVBoxLayout>

namespace talvo::invoicing {

namespace {

// Focus goes back to the field before Abort, because nothing after it runs. Does not return to the
// caller.
void recusa(QWidget* foco, const QString& mensagem)
{
    ui::MessageDlg(mensagem, ui::mtError, {ui::mbOK});
    if (foco)
        foco->setFocus();
    ui::Abort();
}

// Empty or non-numeric text gives 0, which the window treats as no order chosen.
double valor(const dataaware::TEdit* e)
{
    return e->text().trimmed().toDouble();
}

// Fifteen significant digits keep order numbers whole. With the default of six, 1234567 would come
// out as 1.23457e+06.
QString numero(double v)
{
    return QString::number(v, 'g', 15);
}

// One row of a lookup on the local database or through MASTER; false when none.
bool busca(const QString& sql, const QVariantMap& params, QVariantList& linha)
{
    db::Query q;
    q.SetDatabase(&frame::Data_Base());
    q.SQL().Add(sql);
    for (auto it = params.begin(); it != params.end(); ++it) {
        // Product codes must stay text, because ItemExit compares :codigo with '0'. Everything
        // else, such as order numbers, is bound as a number.
        if (it.value().typeId() == QMetaType::QString)
            q.ParamByName(it.key())->SetAsString(it.value().toString());
        else
            q.ParamByName(it.key())->SetAsFloat(it.value().toDouble());
    }
    q.Open();
    if (q.IsEmpty())
        return false;
    // The list is replaced only once a row exists, so on false the caller's list is untouched.
    // Callers start with an empty list and read it with value(i), which accepts a missing
    // position.
    linha.clear();
    for (int i = 0; i < q.FieldCount(); ++i)
        linha << q.Fields()[i]->Value();
    return true;
}

} // namespace

// Builds both sides first and the four transfer buttons after them. The box queries have to stay
// closed until the buttons exist, because opening one calls AtualizaBotoes, which uses all four.
TF_ExportacaoProdutosExpedidos::TF_ExportacaoProdutosExpedidos(QWidget* parent) : framework::TF_Single_Form(parent)
{
    setObjectName(QStringLiteral("F_ExportacaoProdutosExpedidos"));
    SetCaption(QStringLiteral("Exportação de Produtos Expedidos"));
    auto* corpo = new QWidget(this);
    auto* linha = new QHBoxLayout(corpo);
    auto* grupoOrigem = new QGroupBox(QStringLiteral(" Origem "), corpo);
    auto* grupoDestino = new QGroupBox(QStringLiteral(" Destino "), corpo);
    montaLado(Origem, true, grupoOrigem);
    montaLado(Destino, false, grupoDestino);
    auto* meio = new QVBoxLayout;
    meio->addStretch();
    auto mover = [&](const char* nome, const char* texto, const char* dica, bool paraDestino, bool todas) {
        auto* b = new dataaware::TSpeedButton(QString::fromLatin1(nome), QString::fromLatin1(texto),
                                              QString::fromUtf8(dica), corpo);
        // The direction and the scope are copied into the handler, since it outlives this
        // constructor. An abort raised in Move reaches ui::guarded before it can reach Qt's event
        // loop.
        b->OnClick = [this, paraDestino, todas](QObject*) { ui::guarded([&] { Move(paraDestino, todas); }); };
        meio->addWidget(b);
        return b;
    };
    btnOrigemDestino = mover("btnOrigemDestino", ">", "Insere o registro selecionado", true, false);
    btnOrigemDestinoTodos = mover("btnOrigemDestinoTodos", ">>", "Insere todos registros", true, true);
    btnDestinoOrigem = mover("btnDestinoOrigem", "<", "Retorna o registro selecionado", false, false);
    btnDestinoOrigemTodos = mover("btnDestinoOrigemTodos", "<<", "Retorna todos registros", false, true);
    meio->addStretch();
    linha->addWidget(grupoOrigem, 1);
    linha->addLayout(meio);
    linha->addWidget(grupoDestino, 1);
    formLayout()->addWidget(corpo, 1);
    resize(1000, 560);
}

// Builds either side from the same code. The suffix gives distinct object names such as
// nedtPedOrigem and nedtPedDestino, and the captured origem flag tells the shared handlers which
// side called them.
void TF_ExportacaoProdutosExpedidos::montaLado(Lado& l, bool origem, QWidget* pai)
{
    const QString sufixo = origem ? QStringLiteral("Origem") : QStringLiteral("Destino");
    auto* grade = new QGridLayout(pai);
    l.pedido = new dataaware::TEdit(pai);
    l.pedido->setObjectName(QStringLiteral("nedtPed") + sufixo);
    l.pedido->setValidator(new QIntValidator(0, 999999999, l.pedido));
    l.pedido->setText(QStringLiteral("0"));
    l.pesquisaPedido = new dataaware::TSpeedButton(QStringLiteral("btnPesquisaPedido") + sufixo, QStringLiteral("..."),
                                                   QString(), pai);
    l.cliente = new dataaware::TLabel(pai);
    l.cliente->SetCaption(QStringLiteral("-"));
    l.item = new dataaware::TEdit(pai);
    l.item->setObjectName(QStringLiteral("Edt_Item") + sufixo);
    l.item->setText(QStringLiteral("0"));
    l.pesquisaItem = new dataaware::TSpeedButton(QStringLiteral("btnPesquisaItem") + sufixo, QStringLiteral("..."),
                                                 QString(), pai);
    l.descricaoItem = new dataaware::TLabel(pai);
    l.descricaoItem->SetCaption(QStringLiteral("<Todos>"));
    l.caixas = new db::Query(this);
    l.caixas->setObjectName(QStringLiteral("Q_Caixas") + sufixo);
    l.caixas->SetDatabase(&frame::Data_Base());
    l.fonte = new dataaware::DataSource(this);
    l.fonte->SetDataSet(l.caixas);
    l.grade = new dataaware::TDBGrid(pai);
    l.grade->setObjectName(QStringLiteral("grd") + sufixo);
    l.grade->SetDataSource(l.fonte);
    l.grade->SetReadOnly(true);
    // Multiple selection is what lets Move collect several marked rows for the single-arrow
    // buttons.
    l.grade->SetOptions(dataaware::dgTitles | dataaware::dgIndicator | dataaware::dgColumnResize
                        | dataaware::dgRowSelect | dataaware::dgMultiSelect);
    l.grade->SetColumns({
        {QStringLiteral("NUMERO_CAIXA"), QStringLiteral("Número Caixa")},
        {QStringLiteral("PRODUTO"), QStringLiteral("Produto")},
        {QStringLiteral("DATA_PRODUCAO"), QStringLiteral("Data Produção")},
        {QStringLiteral("PESO"), QStringLiteral("Peso")},
        {QStringLiteral("QUANTIDADE"), QStringLiteral("Qtde")},
        {QStringLiteral("CODIGO_SIF"), QStringLiteral("SIF")},
        {QStringLiteral("ID_ITEM_PEDIDO_LOTE"), QStringLiteral("Seq Item Lote")},
    });
    grade->addWidget(new QLabel(QStringLiteral("Pedido"), pai), 0, 0);
    grade->addWidget(l.pedido, 0, 1);
    grade->addWidget(l.pesquisaPedido, 0, 2);
    grade->addWidget(l.cliente, 0, 3);
    grade->addWidget(new QLabel(QStringLiteral("Item"), pai), 1, 0);
    grade->addWidget(l.item, 1, 1);
    grade->addWidget(l.pesquisaItem, 1, 2);
    grade->addWidget(l.descricaoItem, 1, 3);
    grade->addWidget(l.grade, 2, 0, 1, 4);
    grade->setColumnStretch(3, 1);
    l.pedido->OnExit = [this, origem](QObject*) { ui::guarded([&] { PedidoExit(origem); }); };
    l.item->OnExit = [this, origem](QObject*) { ui::guarded([&] { ItemExit(origem); }); };
    l.pesquisaPedido->OnClick = [this, origem](QObject*) { ui::guarded([&] { PesquisaPedido(origem); }); };
    l.pesquisaItem->OnClick = [this, origem](QObject*) { ui::guarded([&] { PesquisaItem(origem); }); };
    // F3 in either field opens the same search as the "..." button beside it.
    l.pedido->OnKeyDown = [this, origem](QObject*, ui::Word& key, ui::TShiftState) {
        if (key == ui::VK_F3)
            ui::guarded([&] { PesquisaPedido(origem); });
    };
    l.item->OnKeyDown = [this, origem](QObject*, ui::Word& key, ui::TShiftState) {
        if (key == ui::VK_F3)
            ui::guarded([&] { PesquisaItem(origem); });
    };
    // The button states depend on both lists, so either query refreshes them when it opens or its
    // cursor moves.
    l.caixas->AfterOpen = [this](db::DataSet&) { AtualizaBotoes(); };
    l.caixas->AfterScroll = [this](db::DataSet&) { AtualizaBotoes(); };
}

void TF_ExportacaoProdutosExpedidos::FormShow(QObject* Sender)
{
    TF_Single_Form::FormShow(Sender);
    // Disabled before passosExibicao, which may open lists and so enable some of them again.
    for (auto* b : {btnOrigemDestino, btnOrigemDestinoTodos, btnDestinoOrigem, btnDestinoOrigemTodos})
        b->SetEnabled(false);
    passosExibicao();
}

// Brings the window to its starting state from the values already in the fields. FormShow calls it
// when the window appears, and the undo path calls it directly because it shows no window.
void TF_ExportacaoProdutosExpedidos::passosExibicao()
{
    for (bool origem : {true, false}) {
        Lado& l = lado(origem);
        // An order filled in by code is checked like a typed one and then locked, so the user
        // cannot switch to another.
        if (valor(l.pedido) != 0) {
            PedidoExit(origem);
            l.pedido->setEnabled(false);
        }
    }
    // Ordinary use ends here. So does an undo, which lists the boxes and moves them back itself.
    if (!executandoCancelamentoNFe || vDesfazerTransferenciaPedido)
        return;
    if (!vSimilarComposicao) {
        // Without composed or similar products the whole transfer runs unattended: list the
        // origin, move everything, then list the destination. ItemExit(false) comes last so that
        // the destination list already contains the moved boxes.
        ItemExit(true);
        btnOrigemDestinoTodos->SetEnabled(true);
        if (Origem.caixas->Active() && !Origem.caixas->IsEmpty())
            Move(true, true);
        ItemExit(false);
    }
    // After an automatic transfer the item fields and grids are locked. With similar or composed
    // products they stay open, because the user has to transfer item by item. Order search is off
    // in both cases.
    for (Lado* l : {&Origem, &Destino}) {
        l->pedido->setEnabled(vSimilarComposicao);
        l->item->setEnabled(vSimilarComposicao);
        l->pesquisaItem->SetEnabled(vSimilarComposicao);
        l->grade->setEnabled(vSimilarComposicao);
        l->pesquisaPedido->SetEnabled(false);
    }
    // Must come after the lists are opened, because each opening lets AtualizaBotoes set these
    // buttons by its own rule.
    for (auto* b : {btnOrigemDestino, btnOrigemDestinoTodos, btnDestinoOrigem, btnDestinoOrigemTodos})
        b->SetEnabled(vSimilarComposicao);
}

// Counts the origin's items whose product is composed or belongs to a group, as product or as
// substitute. One such item is enough to require manual transfer, since ItemExit refuses to list
// all items of that order together.
void TF_ExportacaoProdutosExpedidos::decideModo(double origem)
{
    QVariantList r;
    busca(QStringLiteral("SELECT COUNT(1) FROM talvo_ven.item_pedido i, talvo_ven.produto p\n"
                         " WHERE p.sequencial_produto = i.sequencial_produto AND i.sequencial_pedido = :pedido\n"
                         "   AND (p.romaneio_composicao = 1 OR TALVO_MAT.COMPOSICAO_VIRTUAL(p.codigo_material) = 1\n"
                         "        OR EXISTS (SELECT 1 FROM talvo_ven.grupo_produto g WHERE g.sequencial_produto = p.sequencial_produto\n"
                         "                   OR g.produto_substituido = p.sequencial_produto))"),
          {{QStringLiteral("pedido"), origem}}, r);
    vSimilarComposicao = r.value(0).toInt() > 0;
}

// Entry point of a cancellation. Nothing happens if either order is 0. During an undo it just
// fills the fields and picks the mode; otherwise it stays in the modal window until the user
// closes it.
void TF_ExportacaoProdutosExpedidos::SetarPedidoOrigemDestino(double AOrigem, double ADestino)
{
    if (AOrigem == 0 || ADestino == 0)
        return;
    executandoCancelamentoNFe = true;
    vSimilarComposicao = false;
    nedtPedOrigem->setText(numero(AOrigem));
    nedtPedDestino->setText(numero(ADestino));
    Origem.item->setText(QStringLiteral("0"));
    Destino.item->setText(QStringLiteral("0"));
    decideModo(AOrigem);
    if (!vDesfazerTransferenciaPedido)
        ShowModal();
}

// True lets the cancellation go on, and false means boxes are still on the destination. With an
// order number of 0 there is nothing to undo, so the answer is true.
bool TF_ExportacaoProdutosExpedidos::DesfazerTransferenciaPedidoOrigemDestino(double AOrigem, double ADestino)
{
    if (AOrigem == 0 || ADestino == 0)
        return true;
    // Set before SetarPedidoOrigemDestino, which would otherwise open the modal window.
    vDesfazerTransferenciaPedido = true;
    executandoCancelamentoNFe = true;
    vSimilarComposicao = false;
    SetarPedidoOrigemDestino(AOrigem, ADestino);
    // No window is shown here, so the order checks that normally follow FormShow are run by hand.
    // They also fill each side's link, which Move needs.
    passosExibicao();
    if (vSimilarComposicao) {
        QVariantList r;
        // Boxes of composed or similar products are not moved back automatically. Two lots left on
        // the destination give false with the message; none gives true.
        busca(QStringLiteral("SELECT COUNT(1) FROM talvo_ven.item_pedido_lote l, talvo_ven.item_pedido i\n"
                             " WHERE l.sequencial_item_pedido = i.sequencial_item_pedido AND i.sequencial_pedido = :pedido"),
              {{QStringLiteral("pedido"), ADestino}}, r);
        if (r.value(0).toInt() > 0) {
            ui::MessageDlg(QStringLiteral("Não é possível prosseguir com o Cancelamento porque restaram itens da expedição "
                                          "pra serem transferidos para o Pedido de Destino! Por favor, clique novamente em "
                                          "\"Transferência Expedição\" de todos os Pedidos de Destino"),
                           ui::mtError, {ui::mbOK});
            return false;
        }
        return true;
    }
    // Both lists are opened before the move because Move reads the boxes from the destination's
    // open list. A refusal raised here is outside the try block and goes on to the caller.
    ItemExit(true);
    ItemExit(false);
    btnDestinoOrigemTodos->SetEnabled(true);
    try {
        Move(false, true);
    } catch (const ui::SilentAbort&) {
        // nothing on the destination: nothing to undo
    }
    return true;
}

// Finished means that the origin has no boxes left. The flag stays false outside a cancellation or
// without an origin order.
void TF_ExportacaoProdutosExpedidos::fechamento()
{
    vFinalizadaTransferencia = false;
    if (!executandoCancelamentoNFe || valor(nedtPedOrigem) == 0)
        return;
    if (vSimilarComposicao) {
        QStringList codigos;
        db::Query q;
        q.SetDatabase(&frame::Data_Base());
        q.SQL().Add(QStringLiteral("SELECT p.codigo_produto FROM talvo_ven.item_pedido i, talvo_ven.produto p "
                                   "WHERE p.sequencial_produto = i.sequencial_produto AND i.sequencial_pedido = :pedido"));
        q.ParamByName(QStringLiteral("pedido"))->SetAsFloat(valor(nedtPedOrigem));
        for (q.Open(); !q.Eof(); q.Next())
            codigos << q.Fields()[0]->AsString();
        // An order without items starts as not finished; the loop below would otherwise leave it
        // true without having looked at any list.
        vFinalizadaTransferencia = !codigos.isEmpty();
        // ItemExit refuses the "all items" listing for these products, so each code is listed on
        // its own. With boxes 0, 3 and 0 the flag goes true, false, false: once false, it is not
        // tested again, and a later empty list cannot turn it back.
        for (const QString& codigo : codigos) {
            Origem.item->setText(codigo);
            ItemExit(true);
            if (vFinalizadaTransferencia)
                vFinalizadaTransferencia = Origem.caixas->IsEmpty();
        }
        return;
    }
    Origem.item->setText(QStringLiteral("0"));
    ItemExit(true);
    vFinalizadaTransferencia = Origem.caixas->IsEmpty();
}

void TF_ExportacaoProdutosExpedidos::closeEvent(QCloseEvent* event)
{
    // Runs before the base class handles the event, so the result is ready when ShowModal returns
    // to the cancellation.
    ui::guarded([&] { fechamento(); });
    TF_Single_Form::closeEvent(event);
}

// Checks the order when its field is left. An unchanged number skips the lookup, because
// pedidoAntigo is updated on the last line, after all checks. A refused number is therefore looked
// up again next time.
void TF_ExportacaoProdutosExpedidos::PedidoExit(bool origem)
{
    Lado& l = lado(origem);
    const double ped = valor(l.pedido);
    if (ped == 0)
        l.cliente->SetCaption(QStringLiteral("-"));
    else if (ped != l.pedidoAntigo) {
        // The old order's boxes and link are dropped before the lookup, so a refusal cannot leave
        // them showing beside the new number.
        l.caixas->Close();
        l.link.clear();
        // The origin must not be in situation 'F', except during a cancellation, which works on
        // such orders. The destination must be in neither 'F' nor 'C' in both cases.
        const QString situacao = origem ? (executandoCancelamentoNFe ? QString() : QStringLiteral("   AND p.situacao <> 'F'\n"))
                                        : QStringLiteral("   AND p.situacao NOT IN ('F', 'C')\n");
        QVariantList r;
        // An empty link means that no order was found. Otherwise the link is kept for Move, and
        // the first value of the row is shown as the customer.
        l.link = LocalizaPedido(ped, situacao, &r);
        if (l.link.isEmpty()) {
            l.cliente->SetCaption(QString());
            recusa(l.pedido, origem ? QStringLiteral("Pedido Inexistente ou já Faturado!")
                                    : QStringLiteral("Pedido Inexistente, Cancelado ou já Faturado!"));
        }
        l.cliente->SetCaption(r.value(0).toString());
    }
    if (!origem && ped == valor(Origem.pedido))
        recusa(l.pedido, QStringLiteral("Pedido de Origem e Destino iguais, verifique!"));
    l.pedidoAntigo = ped;
}

// Finds the item, then lists the order's boxes for it. The local tables are tried first and MASTER
// second, and the place where the item was found decides where the boxes are read from. Does
// nothing while the side has no order.
void TF_ExportacaoProdutosExpedidos::ItemExit(bool origem)
{
    Lado& l = lado(origem);
    const double ped = valor(l.pedido);
    if (ped == 0)
        return;
    // A blank field is treated as "0", that is, all items.
    const QString codigo = l.item->text().trimmed().isEmpty() ? QStringLiteral("0") : l.item->text().trimmed();
    auto sql = [&](const QString& link, bool externo) {
        // Used for the destination. MAX without grouping returns one row whatever the joins find,
        // so a destination order that lacks the product still passes. The plain joins below give
        // no row in that case, which is how a missing item on the origin is noticed.
        if (externo)
            return QStringLiteral("SELECT MAX(pr.descricao), NVL(MAX(i.sequencial_item_pedido), 0)\n"
                                  "  FROM talvo_ven.pedido%1 p\n"
                                  "  LEFT JOIN talvo_ven.item_pedido%1 i ON i.sequencial_pedido = p.sequencial_pedido\n"
                                  "  LEFT JOIN talvo_ven.produto%1 pr ON pr.sequencial_produto = i.sequencial_produto\n"
                                  "   AND (pr.codigo_produto = :codigo OR :codigo = '0')\n"
                                  " WHERE p.sequencial_pedido = :pedido")
                .arg(link);
        return QStringLiteral("SELECT pr.descricao, i.sequencial_item_pedido\n"
                              "  FROM talvo_ven.item_pedido%1 i, talvo_ven.produto%1 pr\n"
                              " WHERE pr.sequencial_produto = i.sequencial_produto AND i.sequencial_pedido = :pedido\n"
                              "   AND (pr.codigo_produto = :codigo OR :codigo = '0')")
            .arg(link);
    };
    const QVariantMap params{{QStringLiteral("pedido"), ped}, {QStringLiteral("codigo"), codigo}};
    QVariantList r;
    bool remoto = false;
    if (!busca(sql(QString(), !origem), params, r)) {
        // MASTER is queried only if the connection has that link; the test comes first so that no
        // statement names a link that does not exist.
        if (!frame::Data_Base().connection().link("MASTER") || !busca(sql(QStringLiteral("@MASTER"), false), params, r)) {
            l.descricaoItem->SetCaption(QString());
            recusa(l.item, QStringLiteral("Item Pedido inexistente!"));
        }
        remoto = true;
    }
    if (codigo != QLatin1String("0")) {
        l.descricaoItem->SetCaption(r.value(0).toString());
        l.sequencialItem = r.value(1).toDouble();
    } else {
        l.descricaoItem->SetCaption(QStringLiteral("<Todos>"));
        l.sequencialItem = 0;
        // Listing all items is refused on the origin when one of them is composed or similar. The
        // two counts are separate so that each case gets its own message; the destination is not
        // tested.
        if (origem) {
            const QString ln = remoto ? QStringLiteral("@MASTER") : QString();
            QVariantList c;
            busca(QStringLiteral("SELECT COUNT(1) FROM talvo_ven.item_pedido%1 i, talvo_ven.produto%1 p\n"
                                 " WHERE p.sequencial_produto = i.sequencial_produto AND i.sequencial_pedido = :pedido\n"
                                 "   AND (p.romaneio_composicao = 1 OR TALVO_MAT.COMPOSICAO_VIRTUAL(p.codigo_material) = 1)")
                      .arg(ln),
                  {{QStringLiteral("pedido"), ped}}, c);
            if (c.value(0).toInt() > 0)
                recusa(l.item, QStringLiteral("O Pedido Origem possui itens com produto composto! É necessário transferir item a item!"));
            busca(QStringLiteral("SELECT COUNT(1) FROM talvo_ven.item_pedido%1 i\n"
                                 " WHERE i.sequencial_pedido = :pedido AND EXISTS (SELECT 1 FROM talvo_ven.grupo_produto%1 g\n"
                                 "   WHERE g.sequencial_produto = i.sequencial_produto OR g.produto_substituido = i.sequencial_produto)")
                      .arg(ln),
                  {{QStringLiteral("pedido"), ped}}, c);
            if (c.value(0).toInt() > 0)
                recusa(l.item, QStringLiteral("O Pedido Origem possui itens com produto similar! É necessário transferir item a item!"));
        }
    }
    // The query is closed before its text changes, and the parameters are set after the text
    // because they belong to it. Opening it also refreshes the transfer buttons through AfterOpen.
    l.caixas->Close();
    l.caixas->SQL().Clear();
    l.caixas->SQL().Add(SqlListaCaixas(remoto));
    l.caixas->ParamByName(QStringLiteral("sequencial_pedido"))->SetAsFloat(ped);
    l.caixas->ParamByName(QStringLiteral("codigo_produto"))->SetAsString(codigo);
    l.caixas->Open();
    // Focus moves on to the destination only in a visible window; during an undo this runs without
    // one.
    if (origem && isVisible())
        Destino.pedido->setFocus();
}

void TF_ExportacaoProdutosExpedidos::PesquisaPedido(bool origem)
{
    Lado& l = lado(origem);
    // The origin search leaves out situation 'F' except during a cancellation, in line with the
    // rule PedidoExit applies.
    const QString sql = origem
        ? QStringLiteral("select p.sequencial_pedido \"Pedido\", p.numero_pedido \"Nr. Pedido\", p.data_emissao \"Data Emissão\","
                         " c.razao_social \"Cliente\" from talvo_ven.pedido p, talvo_fin.cliente c"
                         " where c.codigo_cliente = p.codigo_cliente")
            + (executandoCancelamentoNFe ? QString() : QStringLiteral(" and p.situacao <> 'F'"))
        : QStringLiteral("select p.sequencial_pedido \"Pedido\", p.data_emissao \"Data Emissão\", c.razao_social \"Cliente\""
                         " from talvo_ven.pedido p, talvo_fin.cliente c"
                         " where c.codigo_cliente = p.codigo_cliente and p.situacao <> 'F'");
    const QVariant v = framework::F_PesquisaGlobal2->Open(sql, 1, 1, 4, framework::pgWordSearch);
    if (v.isNull())
        return;
    l.pedido->setText(v.toString());
    // Setting the text does not leave the field, so the check that normally runs on exit is called
    // here. A cancelled search returns earlier and changes nothing.
    PedidoExit(origem);
}

void TF_ExportacaoProdutosExpedidos::PesquisaItem(bool origem)
{
    Lado& l = lado(origem);
    // The order number goes into the text itself, after passing through valor and numero. An empty
    // order field becomes 0.
    const QVariant v = framework::F_PesquisaGlobal2->Open(
        QStringLiteral("select pr.codigo_produto \"Produto\", pr.descricao \"Descrição\" from talvo_ven.item_pedido i,"
                       " talvo_ven.produto pr where pr.sequencial_produto = i.sequencial_produto"
                       " and i.sequencial_pedido = ")
            + numero(valor(l.pedido)),
        1, 1, 4, framework::pgWordSearch);
    if (v.isNull())
        return;
    l.item->setText(v.toString());
    ItemExit(origem);
}

// Sending needs both lists open and at least one box on the sending side. With three boxes on the
// origin and an open, empty destination, the two buttons toward the destination are enabled and
// the two back are not.
void TF_ExportacaoProdutosExpedidos::AtualizaBotoes()
{
    const bool origemAberta = Origem.caixas->Active(), destinoAberto = Destino.caixas->Active();
    const bool vaiPara = origemAberta && !Origem.caixas->IsEmpty() && destinoAberto;
    const bool volta = destinoAberto && !Destino.caixas->IsEmpty() && origemAberta;
    btnOrigemDestino->SetEnabled(vaiPara);
    btnOrigemDestinoTodos->SetEnabled(vaiPara);
    btnDestinoOrigem->SetEnabled(volta);
    btnDestinoOrigemTodos->SetEnabled(volta);
}

// Moves the marked boxes or the whole list in the given direction. It gathers orders, links and
// boxes into one TransferenciaCaixas, hands that to TransfereCaixas and then refreshes the lists.
void TF_ExportacaoProdutosExpedidos::Move(bool paraDestino, bool todas)
{
    // 0 for marked boxes, 1 for all toward the destination, 2 for all back to the origin.
    nTodos = !todas ? 0 : paraDestino ? 1 : 2;
    // Moving all boxes during a cancellation skips the question, since that move is started by the
    // program.
    if (!(todas && executandoCancelamentoNFe)) {
        const QString pergunta = todas
            ? QStringLiteral("Deseja transferir todas caixas e atualizar as quantidades dos itens de pedido origem/destino ?")
            : QStringLiteral("Deseja transferir as caixas selecionadas e atualizar as quantidades dos itens de pedido origem/destino ?");
        if (ui::MessageBox(pergunta, QStringLiteral(".:: Confirmação ::."), ui::MB_YESNO | ui::MB_ICONQUESTION) != ui::IDYES)
            return;
    }
    // From here on "de" and "para" follow the direction of the move. For a move back,
    // t.pedidoOrigem is therefore the order shown on the Destino side.
    Lado& de = paraDestino ? Origem : Destino;
    Lado& para = paraDestino ? Destino : Origem;
    TransferenciaCaixas t;
    t.pedidoOrigem = valor(de.pedido);
    t.pedidoDestino = valor(para.pedido);
    t.itemDestino = para.sequencialItem;
    t.linkOrigem = de.link;
    t.linkDestino = para.link;
    // These two stay with the window's sides whatever the direction, unlike itemDestino above.
    t.itemOrigemJanela = Origem.sequencialItem;
    t.itemDestinoJanela = Destino.sequencialItem;
    t.devolucao = executandoDevolucao;
    t.cancelamentoNFe = executandoCancelamentoNFe;
    t.todas = todas;
    t.desfazendo = vDesfazerTransferenciaPedido;
    // Separates a list with nothing in it from a list where nothing is marked: the second case
    // leaves this false and t.caixas empty.
    t.listaVazia = !de.caixas->Active() || de.caixas->IsEmpty();
    // Copies the values of the current row, so the boxes no longer depend on the query once it
    // moves or is reopened.
    auto caixa = [&](db::DataSet& ds) {
        CaixaTransferencia c;
        c.idItemPedidoLote = ds.FieldByName(QStringLiteral("ID_ITEM_PEDIDO_LOTE"))->AsFloat();
        c.sequencialItemPedido = ds.FieldByName(QStringLiteral("SEQUENCIAL_ITEM_PEDIDO"))->AsFloat();
        c.sequencialProdutoExpedido = ds.FieldByName(QStringLiteral("PRODUTO_EXPEDIDO"))->AsFloat();
        c.numeroCaixa = ds.FieldByName(QStringLiteral("NUMERO_CAIXA"))->AsString();
        c.produto = ds.FieldByName(QStringLiteral("PRODUTO"))->AsString();
        return c;
    };
    if (!t.listaVazia) {
        if (todas) {
            for (de.caixas->First(); !de.caixas->Eof(); de.caixas->Next())
                t.caixas << caixa(*de.caixas);
        } else {
            // Each bookmark moves the query's cursor to its marked row before that row is copied.
            auto& marcadas = de.grade->SelectedRows();
            for (int i = 0; i < marcadas.Count(); ++i) {
                de.caixas->GotoBookmark(marcadas.Items(i));
                t.caixas << caixa(*de.caixas);
            }
        }
    }
    // Reruns the lists that were open, with the same text and parameters. The selection is cleared
    // first because its bookmarks belong to the result being closed.
    auto reabre = [&] {
        for (Lado* l : {&Origem, &Destino})
            if (l->caixas->Active()) {
                l->grade->SelectedRows().Clear();
                l->caixas->Close();
                l->caixas->Open();
            }
    };
    try {
        TransfereCaixas(t);
    } catch (const ui::SilentAbort&) {
        // A silent abort passes through with the lists and the selection as they were. Any other
        // error reloads the lists before going on, so they show what the database holds.
        throw;
    } catch (...) {
        reabre();
        throw;
    }
    reabre();
}

TF_ExportacaoProdutosExpedidos* F_ExportacaoProdutosExpedidos = nullptr;

namespace {

// The electronic-document cancellation reaches this window through its interface (edoc
// cannot see invoicing); the unit's global holds the window while it lives.
class TransferenciaExpedicao : public edoc::ITransferenciaExpedicao {
public:
    // The window is a member and is complete before this body runs, so the global never points to
    // one still being built.
    explicit TransferenciaExpedicao(QWidget* dono) : janela_(dono) { F_ExportacaoProdutosExpedidos = &janela_; }
    ~TransferenciaExpedicao() override
    {
        // Cleared only if it still points to this window, because a later instance may have taken
        // the global over.
        if (F_ExportacaoProdutosExpedidos == &janela_)
            F_ExportacaoProdutosExpedidos = nullptr;
    }
    void SetarPedidoOrigemDestino(double AOrigem, double ADestino) override
    {
        janela_.SetarPedidoOrigemDestino(AOrigem, ADestino);
    }
    bool DesfazerTransferenciaPedidoOrigemDestino(double AOrigem, double ADestino) override
    {
        return janela_.DesfazerTransferenciaPedidoOrigemDestino(AOrigem, ADestino);
    }
    // Has a meaningful value once the window has closed, as fechamento computes it then. An undo
    // does not go through that step.
    bool vFinalizadaTransferencia() const override { return janela_.vFinalizadaTransferencia; }

private:
    TF_ExportacaoProdutosExpedidos janela_;
};

// The constant exists for its initializer, which stores the factory in edoc at program start. The
// factory returns a unique_ptr, so the caller owns the adapter and, with it, the window.
const bool registrada = [] {
    edoc::criarTransferenciaExpedicao() = [](QWidget* dono) -> std::unique_ptr<edoc::ITransferenciaExpedicao> {
        return std::make_unique<TransferenciaExpedicao>(dono);
    };
    return true;
}();

} // namespace

} // namespace talvo::invoicing
