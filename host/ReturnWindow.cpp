/*
 * Keeps one return context in step with what is chosen in the window. The choices cascade: a
 * company loads its orders, the current order loads its items, and every path ends in
 * preencheContexto, which rebuilds the context and publishes its address in
 * hostContexts().goodsReturn. The type, scope and weight controls enter at that last step, since
 * they change neither the order nor its items. The item data set and the context are members of
 * the window and are shared by address, so readers see later changes and must not outlive the
 * window. The wizard runs modally on that same context, and the result label is read back from it
 * afterwards.
 */
#include "host/ReturnWindow.h"

#include "finance/receivables/settlement/ConsultaLiquidacao.h"

#include "frame/U_DataModule_Library.h"
#include "invoicing/U_DevolucaoMercadoriaAssistente.h"
#include "platform/dataaware/DBGrid.h"
#include "platform/dataaware/DataSource.h"
#include "platform/dataaware/StdCtrls.h"
#include "platform/db/Query.h"
#include "platform/ui/Guard.h"

#include <cmath>
#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace talvo::host {

namespace {

// Prepares a query on the frame's database without opening it. Parameters have to be bound between
// this call and Open, because the SQL that names them is set here. The returned pointer is the
// caller's own object, so it is valid only as long as that object.
db::Query* consulta(db::Query& q, const QStringList& sql)
{
    q.SetDatabase(&frame::Data_Base());
    q.SQL().setLines(sql);
    return &q;
}

// The open receivable titles of an order, as the wizard's instruction and settlement
// windows list them.
const QString kSqlTitulos = QStringLiteral(
    "SELECT T.SEQUENCIAL_TITULO_RECEBER \"Chave\", T.NUMERO_TITULO \"Numero\", T.CODIGO_EMPRESA \"Codigo Empresa\",\n"
    "       T.CODIGO_ESPECIE \"Especie\", T.FAVORECIDO \"Favorecido\", T.DATA_VENCIMENTO \"Vencimento\",\n"
    "       T.VALOR \"Valor\", T.CODIGO_CLIENTE \"Codigo Cliente\", T.DATA_EMISSAO \"Data Emissão\", T.ORIGEM \"Origem\",\n"
    "       T.CODIGO_BANCO \"Codigo Banco\", T.ABATIMENTO, T.NUMERO_TITULO_BANCO,\n"
    "       TALVO_FIN.PKG_TITULO_RECEBER.VALOR_ABERTO(T.SEQUENCIAL_TITULO_RECEBER) VALOR_ABERTO\n"
    "  FROM TALVO_FIN.V_TITULO_RECEBER T\n"
    " WHERE T.DATA_BAIXA IS NULL\n"
    "   AND T.SEQUENCIAL_TITULO_RECEBER IN (SELECT R.SEQUENCIAL_TITULO_RECEBER\n"
    "                                        FROM TALVO_FIN.RELACIONAMENTO_TITULO_RECEBER R\n"
    "                                       WHERE R.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO)");

} // namespace

// Builds the controls first, then loads data, with the order of the last steps mattering:
// companies are filled before any signal is connected, so selecting the initial company triggers
// no load, and carregaPedidos is then called once by hand to run the whole cascade.
ReturnWindow::ReturnWindow(int company, QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("F_Devolucao"));
    setWindowTitle(QStringLiteral("Devolução de Produtos"));
    CB_Empresa = new QComboBox(this);
    CB_Empresa->setObjectName(QStringLiteral("CB_Empresa"));
    CB_Pedido = new QComboBox(this);
    CB_Pedido->setObjectName(QStringLiteral("CB_Pedido"));
    // The position of a caption is its value: preencheContexto copies ItemIndex straight into
    // tipoDevolucao, so "Devolução" is 0 and "Devolução com Abatimento Outra Venda" is 8.
    // Reordering or inserting captions changes the number the context carries for those after
    // them.
    VuvoduRadioGroup1 = new dataaware::TRadioGroup(
        QStringLiteral("VuvoduRadioGroup1"), QStringLiteral("Tipo"),
        {QStringLiteral("Devolução"), QStringLiteral("Refaturamento"), QStringLiteral("Instruções"),
         QStringLiteral("Bonificação"), QStringLiteral("Retorno de Bonificação"), QStringLiteral("Devolução Rejeitada"),
         QStringLiteral("Classificação"), QStringLiteral("Devolução com Título a Pagar"),
         QStringLiteral("Devolução com Abatimento Outra Venda")},
        3, this);
    VuvoduRadioGroup1->SetItemIndex(0);
    // As with the type, the index itself goes into the context, as abrangencia: 0 for "Parcial", 1
    // for "Integral".
    VuvoduRadioGroup2 = new dataaware::TRadioGroup(QStringLiteral("VuvoduRadioGroup2"), QStringLiteral("Devolução"),
                                                   {QStringLiteral("Parcial"), QStringLiteral("Integral")}, 2, this);
    VuvoduRadioGroup2->SetItemIndex(0);
    CheckBox1 = new QCheckBox(QStringLiteral("Quebra de Peso"), this);
    CheckBox1->setObjectName(QStringLiteral("CheckBox1"));
    L_Pedido = new QLabel(this);
    L_Pedido->setObjectName(QStringLiteral("L_Pedido"));
    L_Resultado = new QLabel(this);
    L_Resultado->setObjectName(QStringLiteral("L_Resultado"));

    // The field definitions must be complete before CreateDataSet builds the data set from them.
    // carregaItens writes each of these fields by name, so a renamed field has to be changed there
    // too.
    Itens.GetFieldDefs().Add(QStringLiteral("SEQUENCIAL_PRODUTO"), db::ftFloat);
    Itens.GetFieldDefs().Add(QStringLiteral("CODIGO_PRODUTO"), db::ftString, 20);
    Itens.GetFieldDefs().Add(QStringLiteral("DESCRICAO"), db::ftString, 200);
    Itens.GetFieldDefs().Add(QStringLiteral("QUANTIDADE"), db::ftFloat);
    Itens.GetFieldDefs().Add(QStringLiteral("QUANTIDADE_CAIXAS"), db::ftFloat);
    Itens.GetFieldDefs().Add(QStringLiteral("DESCONTO"), db::ftFloat);
    Itens.GetFieldDefs().Add(QStringLiteral("TIPO_UNIDADE_MEDIDA"), db::ftString, 1);
    Itens.GetFieldDefs().Add(QStringLiteral("VALOR_UNITARIO"), db::ftFloat);
    Itens.CreateDataSet();
    DS_Itens = new dataaware::DataSource(this);
    DS_Itens->SetDataSet(&Itens);
    DBGrid1 = new dataaware::TDBGrid(this);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    DBGrid1->SetDataSource(DS_Itens);
    // Quantities and prices cannot be typed over in the grid; rows change through carregaItens and
    // the context's desfazItem.
    DBGrid1->SetReadOnly(true);
    DBGrid1->SetColumns({
        {QStringLiteral("CODIGO_PRODUTO"), QStringLiteral("Produto")},
        {QStringLiteral("DESCRICAO"), QStringLiteral("Descrição")},
        {QStringLiteral("QUANTIDADE"), QStringLiteral("Quantidade")},
        {QStringLiteral("QUANTIDADE_CAIXAS"), QStringLiteral("Caixas")},
        {QStringLiteral("VALOR_UNITARIO"), QStringLiteral("Unitário")},
    });

    B_Assistente = new QPushButton(QStringLiteral("&Assistente"), this);
    B_Assistente->setObjectName(QStringLiteral("B_Assistente"));
    connect(B_Assistente, &QPushButton::clicked, this, [this] { ui::guarded([&] { abreAssistente(); }); });

    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("Empresa"), CB_Empresa);
    form->addRow(QStringLiteral("Pedido"), CB_Pedido);
    form->addRow(QString(), L_Pedido);
    auto* opcoes = new QHBoxLayout;
    opcoes->addWidget(VuvoduRadioGroup1, 3);
    auto* direita = new QVBoxLayout;
    direita->addWidget(VuvoduRadioGroup2);
    direita->addWidget(CheckBox1);
    direita->addStretch();
    opcoes->addLayout(direita, 1);
    auto* botoes = new QHBoxLayout;
    botoes->addWidget(B_Assistente);
    botoes->addWidget(L_Resultado, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addLayout(opcoes);
    layout->addWidget(DBGrid1, 1);
    layout->addLayout(botoes);

    // The undo of an item: the return of the item is given up and it leaves the list.
    contexto.desfazItem = [this] {
        // Delete acts on the current row, so the caller has to be positioned on the item to undo;
        // with no rows left the call does nothing. The totals in the context keep their values
        // until preencheContexto runs again, and the row stays out until carregaItens reloads the
        // order.
        if (!Itens.IsEmpty())
            Itens.Delete();
    };
    carregaEmpresas(company);
    connect(CB_Empresa, &QComboBox::currentIndexChanged, this, [this] { ui::guarded([&] { carregaPedidos(); }); });
    connect(CB_Pedido, &QComboBox::currentIndexChanged, this, [this] { ui::guarded([&] { carregaItens(); }); });
    VuvoduRadioGroup1->OnClick = [this](QObject*) { preencheContexto(); };
    VuvoduRadioGroup2->OnClick = [this](QObject*) { preencheContexto(); };
    connect(CheckBox1, &QCheckBox::toggled, this, [this] { preencheContexto(); });
    carregaPedidos();
    resize(720, 480);
}

// Withdraws the registration only when it still points to this window's context, so a context
// registered by someone else meanwhile is left alone. Without this the global pointer would dangle
// once the member is destroyed.
ReturnWindow::~ReturnWindow()
{
    if (plugin::hostContexts().goodsReturn == &contexto)
        plugin::hostContexts().goodsReturn = nullptr;
}

void ReturnWindow::carregaEmpresas(int company)
{
    db::Query q;
    consulta(q, {QStringLiteral("select codigo_empresa, razao_social from talvo_fis.empresa order by codigo_empresa")});
    for (q.Open(); !q.Eof(); q.Next())
        CB_Empresa->addItem(QStringLiteral("%1 - %2").arg(q.Fields()[0]->AsInteger()).arg(q.Fields()[1]->AsString()),
                            q.Fields()[0]->AsInteger());
    // The company code is stored as item data, so the lookup does not depend on the caption. A
    // code that is not in the list gives -1 and leaves the combo on its first row, which Qt
    // selected when it was added.
    const int i = CB_Empresa->findData(company);
    if (i >= 0)
        CB_Empresa->setCurrentIndex(i);
}

// Lists the orders of the chosen company that have at least one note whose situacao is not 'C',
// then loads the items of the one that ends up current.
void ReturnWindow::carregaPedidos()
{
    // Clearing and refilling would otherwise emit currentIndexChanged and load items for passing
    // selections; the explicit carregaItens at the end does it once, also when the list ends up
    // empty.
    const QSignalBlocker bloqueio(CB_Pedido);
    CB_Pedido->clear();
    db::Query q;
    consulta(q, {QStringLiteral("select p.sequencial_pedido, n.nota_saida, c.razao_social"),
                 QStringLiteral("  from talvo_ven.pedido p, talvo_mat.nota_saida n, talvo_fin.cliente c"),
                 QStringLiteral(" where n.sequencial_pedido = p.sequencial_pedido"),
                 QStringLiteral("   and c.codigo_cliente = p.codigo_cliente"),
                 QStringLiteral("   and n.situacao <> 'C'"),
                 QStringLiteral("   and p.codigo_empresa = :empresa"),
                 QStringLiteral(" order by p.sequencial_pedido, n.nota_saida")});
    q.ParamByName(QStringLiteral("empresa"))->SetAsInteger(CB_Empresa->currentData().toInt());
    for (q.Open(); !q.Eof(); q.Next()) {
        const int ped = q.Fields()[0]->AsInteger();
        // An order with several notes comes back as several rows, and only the first is kept.
        // Order 10 with notes 5 and 7 yields one entry showing note 5, the same note
        // preencheContexto picks, as both queries sort by nota_saida.
        if (CB_Pedido->findData(ped) >= 0)
            continue;
        // The two texts go in through one arg call, so a percent sign followed by a digit in the
        // note or customer name is not taken for a placeholder.
        CB_Pedido->addItem(QStringLiteral("Pedido %1 - nota %2 - %3")
                               .arg(ped)
                               .arg(q.Fields()[1]->AsString(), q.Fields()[2]->AsString()),
                           ped);
    }
    carregaItens();
}

double ReturnWindow::pedido() const
{
    // An empty combo has no current data and converts to 0, the value the other methods test for
    // "no order".
    return CB_Pedido->currentData().toDouble();
}

// Replaces the item rows with those of the current order and refreshes the context. With no order
// the list just stays empty, and preencheContexto still runs so that the old registration is
// dropped.
void ReturnWindow::carregaItens()
{
    Itens.EmptyDataSet();
    if (pedido() > 0) {
        db::Query q;
        // The loop below reads these columns by position, 0 to 6, so a change in the select list
        // must be carried over to the indexes.
        consulta(q, {QStringLiteral("select i.sequencial_produto, p.codigo_produto, p.descricao, i.quantidade,"),
                     QStringLiteral("       nvl(i.desconto, 0) desconto, i.valor_unitario, p.codigo_unidade_medida"),
                     QStringLiteral("  from talvo_ven.item_pedido i, talvo_ven.produto p"),
                     QStringLiteral(" where p.sequencial_produto = i.sequencial_produto"),
                     QStringLiteral("   and i.sequencial_pedido = :pedido"),
                     QStringLiteral(" order by i.sequencial_item_pedido")});
        q.ParamByName(QStringLiteral("pedido"))->SetAsFloat(pedido());
        for (q.Open(); !q.Eof(); q.Next()) {
            Itens.Append();
            Itens.FieldByName(QStringLiteral("SEQUENCIAL_PRODUTO"))->SetAsFloat(q.Fields()[0]->AsFloat());
            Itens.FieldByName(QStringLiteral("CODIGO_PRODUTO"))->SetAsString(q.Fields()[1]->AsString());
            Itens.FieldByName(QStringLiteral("DESCRICAO"))->SetAsString(q.Fields()[2]->AsString());
            Itens.FieldByName(QStringLiteral("QUANTIDADE"))->SetAsFloat(q.Fields()[3]->AsFloat());
            // The box count receives the same ordered quantity as QUANTIDADE; an item of 12 shows
            // 12 in both columns.
            Itens.FieldByName(QStringLiteral("QUANTIDADE_CAIXAS"))->SetAsFloat(q.Fields()[3]->AsFloat());
            Itens.FieldByName(QStringLiteral("DESCONTO"))->SetAsFloat(q.Fields()[4]->AsFloat());
            Itens.FieldByName(QStringLiteral("VALOR_UNITARIO"))->SetAsFloat(q.Fields()[5]->AsFloat());
            // Products measured in "KG" become "P"; each other unit code becomes "U".
            Itens.FieldByName(QStringLiteral("TIPO_UNIDADE_MEDIDA"))
                ->SetAsString(q.Fields()[6]->AsString() == QLatin1String("KG") ? QStringLiteral("P") : QStringLiteral("U"));
            Itens.Post();
        }
        // Appending leaves the cursor on the last row, so it goes back to the first for the grid
        // and the context's readers.
        Itens.First();
    }
    preencheContexto();
}

// Rebuilds the context from the controls, the database and the item rows. It can be called
// repeatedly; a side effect is that the item cursor ends on the first row.
void ReturnWindow::preencheContexto()
{
    const double ped = pedido();
    B_Assistente->setEnabled(ped > 0);
    if (ped <= 0) {
        L_Pedido->setText(QStringLiteral("A empresa não tem pedidos faturados."));
        // The context still holds the values of an earlier order, so it is unregistered rather
        // than left visible to readers.
        plugin::hostContexts().goodsReturn = nullptr;
        return;
    }
    contexto.tipoDevolucao = VuvoduRadioGroup1->ItemIndex();
    contexto.abrangencia = VuvoduRadioGroup2->ItemIndex();
    contexto.quebraPeso = CheckBox1->isChecked();
    contexto.empresa = CB_Empresa->currentData().toDouble();
    contexto.pedido = ped;
    // The live data set is handed over, not a copy: a row removed through the context disappears
    // from this window's grid as well.
    contexto.itens = &Itens;
    // Passed on as text and not run here; its :SEQUENCIAL_PEDIDO parameter is left for whoever
    // opens it to bind.
    contexto.sqlTitulos = kSqlTitulos;
    contexto.sqlTituloAberto = finance::liquidacao::SqlTituloAberto().join(u'\n');
    contexto.database = &frame::Data_Base();
    db::Query q;
    // The outer joins keep the order's row when no supplier shares the customer's CGC or the order
    // has no romaneio. Several rows are possible, one per note for instance, and only the first is
    // read, hence the sort by note.
    consulta(q, {QStringLiteral("select n.sequencial_nota_saida, n.nota_saida, p.codigo_cliente, c.razao_social,"),
                 QStringLiteral("       n.valor_total, f.codigo_fornecedor, p.sequencial_romaneio, r.placa_veiculo,"),
                 QStringLiteral("       r.numero_lacre, r.sequencial_transportadora"),
                 QStringLiteral("  from talvo_ven.pedido p"),
                 QStringLiteral("  join talvo_mat.nota_saida n on n.sequencial_pedido = p.sequencial_pedido and n.situacao <> 'C'"),
                 QStringLiteral("  join talvo_fin.cliente c on c.codigo_cliente = p.codigo_cliente"),
                 QStringLiteral("  left join talvo_mat.fornecedor f on f.cgc = c.cgc"),
                 QStringLiteral("  left join talvo_ven.romaneio r on r.sequencial_romaneio = p.sequencial_romaneio"),
                 QStringLiteral(" where p.sequencial_pedido = :pedido"),
                 QStringLiteral(" order by n.nota_saida")});
    q.ParamByName(QStringLiteral("pedido"))->SetAsFloat(ped);
    q.Open();
    contexto.notaSaida = q.FieldByName(QStringLiteral("SEQUENCIAL_NOTA_SAIDA"))->AsFloat();
    contexto.cliente = q.FieldByName(QStringLiteral("CODIGO_CLIENTE"))->AsFloat();
    contexto.favorecido = q.FieldByName(QStringLiteral("CODIGO_FORNECEDOR"))->AsFloat();
    // This is the total of the whole note, whichever scope is chosen and whatever rows remain in
    // the item list; the totals further down come from the rows instead.
    contexto.valorDevolucao = q.FieldByName(QStringLiteral("VALOR_TOTAL"))->AsFloat();
    contexto.placaVeiculo = q.FieldByName(QStringLiteral("PLACA_VEICULO"))->AsString();
    contexto.numeroLacre = q.FieldByName(QStringLiteral("NUMERO_LACRE"))->AsString();
    contexto.sequencialTransportadora = q.FieldByName(QStringLiteral("SEQUENCIAL_TRANSPORTADORA"))->AsFloat();
    contexto.pedidoAgrupado = 0;
    // The stand-in has no discount columns: the returned goods' value stands for each total.
    double total = 0;
    for (Itens.First(); !Itens.Eof(); Itens.Next())
        total += Itens.FieldByName(QStringLiteral("QUANTIDADE"))->AsFloat()
            * Itens.FieldByName(QStringLiteral("VALOR_UNITARIO"))->AsFloat();
    Itens.First();
    // Rounding to cents is done once, on the sum and not per item: 1.5 at 2.25 plus 2 at 10 gives
    // 23.375, stored as 23.38 in all three totals.
    contexto.totalDesconto = contexto.totalDesconto2 = contexto.totalGeral = std::round(total * 100) / 100;
    contexto.totalValorIcmsSt = 0;
    contexto.descontoSobrepreco = 0;
    {
        db::Query r;
        consulta(r, {QStringLiteral("select tc.composicao from talvo_ven.pedido p"),
                     QStringLiteral("  join talvo_fin.representante_comissao rc on rc.codigo_representante = p.codigo_representante"),
                     QStringLiteral("  join talvo_fin.tipo_comissao tc on tc.codigo_tipo_comissao = rc.codigo_tipo_comissao"),
                     QStringLiteral(" where p.sequencial_pedido = :pedido")});
        r.ParamByName(QStringLiteral("pedido"))->SetAsFloat(ped);
        r.Open();
        // A representative without a commission type yields no row, and the field is then emptied
        // so that the previous order's value does not remain.
        contexto.composicao = r.IsEmpty() ? QString() : r.Fields()[0]->AsString();
    }
    // Registered after the queries have succeeded, so if one throws, the global pointer stays as
    // it was.
    plugin::hostContexts().goodsReturn = &contexto;
    L_Pedido->setText(QStringLiteral("Nota %1, cliente %2 - %3")
                          .arg(q.FieldByName(QStringLiteral("NOTA_SAIDA"))->AsString())
                          .arg(q.FieldByName(QStringLiteral("CODIGO_CLIENTE"))->AsInteger())
                          .arg(q.FieldByName(QStringLiteral("RAZAO_SOCIAL"))->AsString()));
}

void ReturnWindow::abreAssistente()
{
    // Refilling just before the run rereads the note and recomputes the totals from the rows now
    // in the list, which may have shrunk through desfazItem in an earlier run.
    preencheContexto();
    invoicing::TF_DevolucaoMercadoriaAssistente assistente(this);
    // The wizard receives the address of the member context before it is shown; what it writes
    // there is what mostraResultado reads once the modal run has ended.
    assistente.setContexto(&contexto);
    assistente.ShowModal();
    mostraResultado();
}

void ReturnWindow::mostraResultado()
{
    // An id above 0 means a return was recorded, even if it was not finished: id 12 with concluido
    // false shows "Devolução 12 não concluída".
    L_Resultado->setText(contexto.idDevolucaoPedido > 0
                             ? QStringLiteral("Devolução %1 %2").arg(contexto.idDevolucaoPedido)
                                   .arg(contexto.concluido ? QStringLiteral("concluída") : QStringLiteral("não concluída"))
                             : QStringLiteral("Nenhuma devolução registrada."));
}

} // namespace talvo::host
