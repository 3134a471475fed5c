/*
 * Shows, read only, the receivable title behind a return, together with its order, instructions,
 * returned items and commission account. The constructor builds closed queries and binds the
 * controls to them; FormShow then picks the keys and opens the queries. The titulo_historico flag
 * decides where those keys come from: the datasets lent by an order's history, or the approval
 * list, whose title leads to the order through Q_Detalhes. The flag and the pointers that go with
 * it must therefore be set before the window is shown. From here the user can open the title in
 * the receivable list's own editor, locked for reading, or the return order through a registered
 * function.
 */
#include "finance/payables/U_AprovacaoTituloPagarDetalhe.h"

#include "finance/receivables/titles/U_Titulo_Receber_Novo.h"
#include "finance/receivables/titles/U_Titulo_Receber_Novo_Detalhe.h"
#include "frame/U_DataModule_Library.h"
#include "frame/U_Desktop.h"
#include "frame/U_RotinasBanco.h"
#include "platform/ui/Guard.h"
#include "platform/ui/Timer.h"

#include <QGridLayout>
#include <QLabel>
#include <QVBoxLayout>

#include <memory>

namespace talvo::finance::payables {

// Points to the viewer constructed last; the constructor fills it and the destructor clears it.
TF_AprovacaoTituloPagarDetalhe* F_AprovacaoTituloPagarDetalhe = nullptr;

// Hands out the stored function by reference, so one side can register it here and b_imprimeClick
// can call it. The function-local static is built on the first call, which lets a registration run
// during start-up in whatever order the source files are initialised. Until something is
// registered it holds an empty function, and calling that throws std::bad_function_call, so test
// it first.
AbrePedidoDevolucaoFn& AbrePedidoDevolucao()
{
    static AbrePedidoDevolucaoFn fn;
    return fn;
}

namespace {

const QString kFormato = QStringLiteral("##,###,##0.00");

// Builds a query on the application's database without opening it. The dono object owns it as its
// Qt parent, so nobody deletes it by hand. Opening waits for FormShow, which has to bind the key
// first.
db::Query* consulta(QObject* dono, const char* nome, const QStringList& sql)
{
    auto* q = new db::Query(dono);
    q->setObjectName(QString::fromLatin1(nome));
    q->SetDatabase(&frame::Data_Base());
    q->SQL().setLines(sql);
    return q;
}

// Gives the shared number format to those of the listed fields that the dataset has; a name
// FindField does not know is passed over. The names are read as UTF-8 because "Desc. Comissão"
// holds an accent, and read as Latin-1 it would turn into another name and match nothing.
void formata(db::DataSet& ds, std::initializer_list<const char*> campos)
{
    for (const char* nome : campos)
        if (db::Field* f = ds.FindField(QString::fromUtf8(nome)))
            f->SetDisplayFormat(kFormato);
}

// Reads a field from the row the dataset stands on. Without a dataset the result is a null
// QVariant; bound to a query parameter, that null equals no key in SQL, so the query finds no rows
// instead of failing.
QVariant campoAtual(db::DataSet* ds, const QString& nome)
{
    return ds ? ds->FieldByName(nome)->Value() : QVariant();
}

// The title list on one title, every status filter on (a settled title is found too),
// and its editor made read only; then the editor shown through the list's B_Altera.
void mostraTituloLeitura(TF_Titulo_Receber_Novo& lista, const QVariant& empresa, const QVariant& titulo)
{
    db::Query* q = lista.Q_Titulo_Receber;
    // Closed before the parameters change, because rows already fetched would still belong to the
    // previous title.
    q->Close();
    q->ParamByName(QStringLiteral("EMPRESA"))->SetValue(empresa);
    q->ParamByName(QStringLiteral("CHAVE"))->SetValue(titulo);
    for (const char* n : {"ABERTO", "LIQUIDADO", "VENCIDO"})
        q->ParamByName(QString::fromLatin1(n))->SetAsString(QStringLiteral("S"));
    q->Open();
    TF_Titulo_Receber_Novo_Detalhe* editor = lista.F_Detalhe;
    // The order matters here: the whole editor is switched off first, and B_Sair is switched on
    // again afterwards so that the user can still leave the window.
    frame::HabilitaControles(editor, false);
    editor->B_Sair->SetEnabled(true);
    editor->Novo1->setVisible(false);
    editor->Grava1->setVisible(false);
    editor->b_parcela->setVisible(false);
    editor->VuvoduDBRadioGroup1->SetReadOnly(true);
    // The locks above must be in place before this click, which shows the editor along the same
    // path as a click by the user. Both callers delete the list as soon as this function returns,
    // so nothing may keep a pointer to the list or to its editor.
    lista.B_Altera->Click();
}

} // namespace

void AbreTituloReceberAprovacao(ListaAprovacaoTitulo& L)
{
    // The guard is declared before the window is created, so its destructor also runs when the
    // constructor or the opening of the query throws. In that case the pointer may still be null,
    // and deleting null does nothing. Without the guard an error would leave the list's timer
    // stopped.
    struct Fim {
        ListaAprovacaoTitulo& L;
        ~Fim()
        {
            delete F_Titulo_Receber_Novo;
            // Cleared because the test below builds a new window only when this pointer is null; a
            // stale address would be used as if the window still existed.
            F_Titulo_Receber_Novo = nullptr;
            if (ui::TTimer* t = L.Timer())
                t->SetEnabled(true);
        }
    } fim{L};
    // A title list that is already there is reused, and the guard deletes that one as well. A new
    // one belongs to the owner the approval list names, not to this viewer.
    if (!F_Titulo_Receber_Novo)
        F_Titulo_Receber_Novo = new TF_Titulo_Receber_Novo(L.Dono());
    mostraTituloLeitura(*F_Titulo_Receber_Novo, campoAtual(L.Empresa(), QStringLiteral("CODIGO_EMPRESA")),
                        campoAtual(L.Titulo(), QStringLiteral("SEQUENCIAL_TITULO_RECEBER")));
}

// Builds the window in order of dependence: queries, then data sources on them, then the controls
// that read the sources. No data is read here. The inherited detail and print buttons are
// relabelled and get the actions of this window.
TF_AprovacaoTituloPagarDetalhe::TF_AprovacaoTituloPagarDetalhe(QWidget* parent) : framework::TF_Consult_Form(parent)
{
    setObjectName(QStringLiteral("F_AprovacaoTituloPagarDetalhe"));
    SetCaption(QStringLiteral("Detalhes da Devolução"));
    b_detalhe->SetCaption(QStringLiteral("&Título Receber"));
    b_imprime->SetCaption(QStringLiteral("&Pedido"));
    b_detalhe->setFixedWidth(100);
    b_legenda->hide();
    b_grafico->hide();

    // The inner DISTINCT drops repeated links between a title and an order before NOTAS_PEDIDO is
    // called on what remains. The left join keeps a title that has no order: its row still comes
    // back, with a null SEQUENCIAL_PEDIDO. A title linked to several orders gives one row per
    // order, and the header shows the current row.
    Q_Detalhes = consulta(this, "Q_Detalhes", {
        QStringLiteral("SELECT X.SEQUENCIAL_TITULO_RECEBER, X.NUMERO_TITULO, X.SEQUENCIAL_PEDIDO, X.REPRESENTANTE,"),
        QStringLiteral("       SUBSTR(TALVO_VEN.NOTAS_PEDIDO(X.SEQUENCIAL_PEDIDO), 1, 100) NOTA_SAIDA"),
        QStringLiteral("  FROM (SELECT DISTINCT T.SEQUENCIAL_TITULO_RECEBER, T.NUMERO_TITULO, R.SEQUENCIAL_PEDIDO,"),
        QStringLiteral("               TO_CHAR(A.CODIGO_REPRESENTANTE, '00000000') || ' - ' || A.RAZAO_SOCIAL REPRESENTANTE"),
        QStringLiteral("          FROM TALVO_FIN.TITULO_RECEBER T"),
        QStringLiteral("         INNER JOIN TALVO_FIN.REPRESENTANTE A ON A.CODIGO_REPRESENTANTE = T.CODIGO_REPRESENTANTE"),
        QStringLiteral("          LEFT JOIN TALVO_FIN.RELACIONAMENTO_TITULO_RECEBER R"),
        QStringLiteral("            ON R.SEQUENCIAL_TITULO_RECEBER = T.SEQUENCIAL_TITULO_RECEBER AND R.SEQUENCIAL_PEDIDO IS NOT NULL"),
        QStringLiteral("         WHERE T.SEQUENCIAL_TITULO_RECEBER = :sequencial_titulo_receber) X"),
    });
    // The left joins keep an instruction that has no remittance or bank return yet; those columns
    // are then null. The grid uses OBSERVACAO_MOSTRAR, the first 250 characters, while OBSERVACAO
    // carries the full text.
    Q_Instrucao = consulta(this, "Q_Instrucao", {
        QStringLiteral("SELECT I.SEQUENCIAL_INSTRUCAO_RECEBER, C.DESCRICAO, I.DATA, I.CODIGO_INSTRUCAO_COBRANCA, I.USUARIO,"),
        QStringLiteral("       I.COMPLEMENTO, I.USUARIO_CRIACAO USERNAME, RM.NUMERO_REMESSA, RM.DATA_REMESSA,"),
        QStringLiteral("       RT.DATA_RETORNO, RT.SEQUENCIAL_RETORNO, I.OBSERVACAO, SUBSTR(I.OBSERVACAO, 1, 250) OBSERVACAO_MOSTRAR"),
        QStringLiteral("  FROM TALVO_FIN.INSTRUCAO_TITULO I"),
        QStringLiteral(" INNER JOIN TALVO_FIN.INSTRUCAO_COBRANCA C ON C.CODIGO_INSTRUCAO_COBRANCA = I.CODIGO_INSTRUCAO_COBRANCA"),
        QStringLiteral("  LEFT JOIN TALVO_FIN.REMESSA RM ON RM.SEQUENCIAL_REMESSA = I.SEQUENCIAL_REMESSA"),
        QStringLiteral("  LEFT JOIN TALVO_FIN.RETORNO RT ON RT.SEQUENCIAL_RETORNO = I.SEQUENCIAL_RETORNO"),
        QStringLiteral(" WHERE I.SEQUENCIAL_TITULO_RECEBER = :SEQUENCIAL_TITULO_RECEBER"),
        QStringLiteral(" ORDER BY I.DATA, I.SEQUENCIAL_INSTRUCAO_RECEBER"),
    });
    // The reason and kind come from the order's latest return.
    Q_Comissao = consulta(this, "Q_Comissao", {
        QStringLiteral("SELECT P.DESCRICAO \"Produto\", I.QUANTIDADE_DEVOLVIDA \"Qtd Devolvida\", I.DESCONTO \"Desconto\","),
        QStringLiteral("       (SELECT SUM(X.DESCONTO) FROM TALVO_VEN.ITEM_PEDIDO X"),
        QStringLiteral("         WHERE X.SEQUENCIAL_PEDIDO = I.SEQUENCIAL_PEDIDO AND NVL(X.DESCONTO, 0) <> 0) TOTAL_DESCONTO,"),
        QStringLiteral("       M.DESCRICAO \"Motivo\","),
        QStringLiteral("       NVL((SELECT SUM(C.VALOR) FROM TALVO_FIN.CONTA_CORRENTE_AGENTE C"),
        QStringLiteral("              LEFT JOIN TALVO_FIN.ESPECIE_COMISSAO E ON E.CODIGO_ESPECIE_COMISSAO = C.CODIGO_ESPECIE_COMISSAO"),
        QStringLiteral("             WHERE C.SEQUENCIAL_PEDIDO = I.SEQUENCIAL_PEDIDO AND NVL(E.OPERACAO, 'D') = 'D'), 0) \"Desc. Comissão\","),
        QStringLiteral("       DECODE(D.TIPO_DEVOLUCAO, 'D', 'Devolução', 'B', 'Bonificação', 'Q', 'Quebra de Peso',"),
        QStringLiteral("              'R', 'Refaturamento') \"TIPO_DEVOLUÇÃO\""),
        QStringLiteral("  FROM TALVO_VEN.ITEM_PEDIDO I"),
        QStringLiteral(" INNER JOIN TALVO_VEN.PRODUTO P ON P.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO"),
        QStringLiteral("  LEFT JOIN TALVO_VEN.DEVOLUCAO_PEDIDO D ON D.SEQUENCIAL_PEDIDO = I.SEQUENCIAL_PEDIDO"),
        QStringLiteral("       AND D.ID_DEVOLUCAO_PEDIDO = (SELECT MAX(Y.ID_DEVOLUCAO_PEDIDO) FROM TALVO_VEN.DEVOLUCAO_PEDIDO Y"),
        QStringLiteral("                                     WHERE Y.SEQUENCIAL_PEDIDO = I.SEQUENCIAL_PEDIDO)"),
        QStringLiteral("  LEFT JOIN TALVO_VEN.MOTIVO_DEVOLUCAO_VENDA M ON M.CODIGO_MOTIVO_DEVOLUCAO_VENDA = D.CODIGO_MOTIVO_DEVOLUCAO"),
        QStringLiteral(" WHERE I.SEQUENCIAL_PEDIDO = :sequencial_pedido"),
        QStringLiteral("   AND NVL(I.DESCONTO, 0) <> 0"),
        QStringLiteral(" ORDER BY I.SEQUENCIAL_ITEM_PEDIDO"),
    });
    // The three totals are computed per order and repeated on each row, so the footer can read
    // them from whichever row is current. A null TIPO_LIBERACAO counts as a credit in both the
    // type column and the sums. With rows of 100 (null), 50 ('C') and 30 ('D'), VALOR_COMISSAO is
    // 150 and EXTORNO_COMISSAO is 30. VALOR_PEDIDO adds up the base values of the credit rows in
    // the same way.
    Q_ContaCorrente = consulta(this, "Q_ContaCorrente", {
        QStringLiteral("SELECT DECODE(C.TIPO_LIBERACAO, 'D', 'D', 'C') TIPO, C.DATA_CRIACAO, C.USUARIO, C.DATA, C.DOCUMENTO,"),
        QStringLiteral("       C.VALOR, C.VALOR_BASE, C.ALIQUOTA_COMISSAO,"),
        QStringLiteral("       (SELECT NVL(SUM(X.VALOR_BASE), 0) FROM TALVO_FIN.CONTA_CORRENTE_AGENTE X"),
        QStringLiteral("         WHERE X.SEQUENCIAL_PEDIDO = C.SEQUENCIAL_PEDIDO AND NVL(X.TIPO_LIBERACAO, 'C') <> 'D') VALOR_PEDIDO,"),
        QStringLiteral("       (SELECT NVL(SUM(X.VALOR), 0) FROM TALVO_FIN.CONTA_CORRENTE_AGENTE X"),
        QStringLiteral("         WHERE X.SEQUENCIAL_PEDIDO = C.SEQUENCIAL_PEDIDO AND NVL(X.TIPO_LIBERACAO, 'C') <> 'D') VALOR_COMISSAO,"),
        QStringLiteral("       (SELECT NVL(SUM(X.VALOR), 0) FROM TALVO_FIN.CONTA_CORRENTE_AGENTE X"),
        QStringLiteral("         WHERE X.SEQUENCIAL_PEDIDO = C.SEQUENCIAL_PEDIDO AND X.TIPO_LIBERACAO = 'D') EXTORNO_COMISSAO"),
        QStringLiteral("  FROM TALVO_FIN.CONTA_CORRENTE_AGENTE C"),
        QStringLiteral(" WHERE C.SEQUENCIAL_PEDIDO = :sequencial_pedido"),
        QStringLiteral(" ORDER BY C.DATA_CRIACAO, C.ID_CONTA_CORRENTE_AGENTE"),
    });
    // The queries are opened again each time the window is shown, so the display formats are
    // applied from AfterOpen instead of once here.
    Q_Comissao->AfterOpen = [this](db::DataSet& d) { Q_ComissaoAfterOpen(d); };
    Q_ContaCorrente->AfterOpen = [this](db::DataSet& d) { Q_ContaCorrenteAfterOpen(d); };
    auto fonte = [this](const char* nome, db::Query* q) {
        auto* ds = new dataaware::DataSource(this);
        ds->setObjectName(QString::fromLatin1(nome));
        ds->SetDataSet(q);
        return ds;
    };
    DS_Detalhes = fonte("DS_Detalhes", Q_Detalhes);
    DS_Instrucao = fonte("DS_Instrucao", Q_Instrucao);
    DS_Comissao = fonte("DS_Comissao", Q_Comissao);
    DS_ContaCorrente = fonte("DS_ContaCorrente", Q_ContaCorrente);

    auto texto = [](QWidget* dono, const char* nome, dataaware::DataSource* ds, const char* campo) {
        auto* t = new dataaware::TDBText(dono);
        t->setObjectName(QString::fromLatin1(nome));
        t->SetDataSource(ds);
        t->SetDataField(QString::fromLatin1(campo));
        t->setMinimumWidth(90);
        return t;
    };
    auto* cabecalho = new QWidget(this);
    {
        auto* g = new QGridLayout(cabecalho);
        g->setContentsMargins(8, 6, 8, 6);
        DBTextPedido = texto(cabecalho, "DBTextPedido", DS_Detalhes, "SEQUENCIAL_PEDIDO");
        DBTextNota = texto(cabecalho, "DBTextNota", DS_Detalhes, "NOTA_SAIDA");
        DBTextTitulo = texto(cabecalho, "DBTextTitulo", DS_Detalhes, "NUMERO_TITULO");
        DBTextAgente = texto(cabecalho, "DBTextAgente", DS_Detalhes, "REPRESENTANTE");
        g->addWidget(new QLabel(QStringLiteral("Pedido"), cabecalho), 0, 0);
        g->addWidget(DBTextPedido, 0, 1);
        g->addWidget(new QLabel(QStringLiteral("Nota Fiscal"), cabecalho), 0, 2);
        g->addWidget(DBTextNota, 0, 3);
        g->addWidget(new QLabel(QStringLiteral("Título"), cabecalho), 1, 0);
        g->addWidget(DBTextTitulo, 1, 1);
        g->addWidget(new QLabel(QStringLiteral("Agente"), cabecalho), 1, 2);
        g->addWidget(DBTextAgente, 1, 3);
        g->setColumnStretch(3, 1);
    }

    PageControl1 = new dataaware::TPageControl(QStringLiteral("PageControl1"), this);
    tsInstrucoes = new dataaware::TTabSheet(QStringLiteral("tsInstrucoes"), QStringLiteral("Instruções"), PageControl1);
    tsItens = new dataaware::TTabSheet(QStringLiteral("tsItens"), QStringLiteral("Itens Devolvidos"), PageControl1);
    tsContaCorrente = new dataaware::TTabSheet(QStringLiteral("tsContaCorrente"), QStringLiteral("Conta Corrente"), PageControl1);
    // Makes a read-only grid with a fixed column list and lets it fill its page. The layout takes
    // the page as its parent, so this must be called once per page: a widget holds a single
    // layout.
    auto grade = [](QWidget* aba, const char* nome, dataaware::DataSource* ds, const std::vector<dataaware::ColumnSpec>& colunas) {
        auto* g = new dataaware::TcxGrid(aba);
        g->setObjectName(QString::fromLatin1(nome));
        g->SetDataSource(ds);
        g->SetReadOnly(true);
        g->SetColumns(colunas);
        (new QVBoxLayout(aba))->addWidget(g);
        return g;
    };
    grdInstrucao = grade(tsInstrucoes, "grdInstrucao", DS_Instrucao,
                         {{QStringLiteral("DATA"), QStringLiteral("Data")},
                          {QStringLiteral("USERNAME"), QStringLiteral("Usuário")},
                          {QStringLiteral("DESCRICAO"), QStringLiteral("Descrição")},
                          {QStringLiteral("COMPLEMENTO"), QStringLiteral("Complemento")},
                          {QStringLiteral("OBSERVACAO_MOSTRAR"), QStringLiteral("Observação")}});
    // The first name in each pair is a field of Q_Comissao and must equal the quoted alias in its
    // SQL, spaces and accents included. Renaming an alias there means renaming it here and in
    // Q_ComissaoAfterOpen.
    grdComissao = grade(tsItens, "grdComissao", DS_Comissao,
                        {{QStringLiteral("Produto"), QStringLiteral("Produto")},
                         {QStringLiteral("Qtd Devolvida"), QStringLiteral("Qtde Devolvida")},
                         {QStringLiteral("Desconto"), QStringLiteral("Desconto")},
                         {QStringLiteral("Motivo"), QStringLiteral("Motivo")},
                         {QStringLiteral("TIPO_DEVOLUÇÃO"), QStringLiteral("Tipo")}});
    grdContaCorrente = grade(tsContaCorrente, "grdContaCorrente", DS_ContaCorrente,
                             {{QStringLiteral("TIPO"), QStringLiteral("Tipo")},
                              {QStringLiteral("DATA_CRIACAO"), QStringLiteral("Data Criação")},
                              {QStringLiteral("USUARIO"), QStringLiteral("Usuário")},
                              {QStringLiteral("DATA"), QStringLiteral("Liberação")},
                              {QStringLiteral("DOCUMENTO"), QStringLiteral("Documento")},
                              {QStringLiteral("VALOR"), QStringLiteral("Comissão")},
                              {QStringLiteral("VALOR_BASE"), QStringLiteral("Valor Base")},
                              {QStringLiteral("ALIQUOTA_COMISSAO"), QStringLiteral("Alíquota")}});

    auto* rodape = new QWidget(this);
    {
        auto* g = new QGridLayout(rodape);
        g->setContentsMargins(8, 4, 8, 6);
        // These texts share the source of the account grid and follow its current row; because the
        // query repeats the totals on each row, moving through the grid does not change them.
        DBTextValorPedido = texto(rodape, "DBTextValorPedido", DS_ContaCorrente, "VALOR_PEDIDO");
        DBTextComissao = texto(rodape, "DBTextComissao", DS_ContaCorrente, "VALOR_COMISSAO");
        DBTextExtorno = texto(rodape, "DBTextExtorno", DS_ContaCorrente, "EXTORNO_COMISSAO");
        int coluna = 0;
        // Labels and values alternate along one row: labels in columns 0, 2 and 4, values in 1, 3
        // and 5. The counter ends at 6, and the stretch given to that empty column keeps the three
        // pairs together on the left.
        for (auto [rotulo, valor] : {std::pair<const char*, QWidget*>{"Total Valor Base", DBTextValorPedido},
                                     {"Comissão", DBTextComissao},
                                     {"Extorno Comissão", DBTextExtorno}}) {
            g->addWidget(new QLabel(QString::fromUtf8(rotulo), rodape), 0, coluna++);
            g->addWidget(valor, 0, coluna++);
        }
        g->setColumnStretch(coluna, 1);
    }
    formLayout()->addWidget(cabecalho);
    formLayout()->addWidget(PageControl1, 1);
    formLayout()->addWidget(rodape);

    PopupMenu1 = new dataaware::TPopupMenu(QStringLiteral("PopupMenu1"), this);
    TituloReceber1 = PopupMenu1->add(new dataaware::TMenuItem(QStringLiteral("TituloReceber1"), QStringLiteral("Título Receber"),
                                                             QKeySequence(Qt::CTRL | Qt::Key_T), this));
    // "Pedido" has no action, in either mode.
    Pedido1 = PopupMenu1->add(
        new dataaware::TMenuItem(QStringLiteral("Pedido1"), QStringLiteral("Pedido"), QKeySequence(Qt::CTRL | Qt::Key_P), this));
    // Adding the items to the window as well makes Ctrl+T and Ctrl+P work there without the popup
    // menu being open.
    addAction(TituloReceber1);
    addAction(Pedido1);
    for (QWidget* w : std::initializer_list<QWidget*>{grdInstrucao, grdComissao, grdContaCorrente})
        SetControlPopupMenu(w, PopupMenu1);
    TituloReceber1->OnClick = [this](QObject* s) { b_detalheClick(s); };
    b_detalhe->OnClick = [this](QObject* s) { b_detalheClick(s); };
    b_imprime->OnClick = [this](QObject* s) { b_imprimeClick(s); };
    resize(1040, 520);
    F_AprovacaoTituloPagarDetalhe = this;
}

TF_AprovacaoTituloPagarDetalhe::~TF_AprovacaoTituloPagarDetalhe()
{
    // A viewer built later may have taken over the pointer, so it is cleared only while it still
    // refers to this object.
    if (F_AprovacaoTituloPagarDetalhe == this)
        F_AprovacaoTituloPagarDetalhe = nullptr;
}

// Reloads everything for the keys that are current now, so the same window can be shown again for
// another title. The base class runs first, then the four queries, then the first page and the
// print button are set.
void TF_AprovacaoTituloPagarDetalhe::FormShow(QObject* Sender)
{
    framework::TF_Consult_Form::FormShow(Sender);
    // Close, bind, open: the new key takes effect with the Open, and a query left open from an
    // earlier showing would keep its old rows.
    auto abre = [](db::Query* q, const char* parametro, const QVariant& valor) {
        q->Close();
        q->ParamByName(QString::fromLatin1(parametro))->SetValue(valor);
        q->Open();
    };
    if (titulo_historico) {
        const QVariant titulo = campoAtual(TituloHistorico, QStringLiteral("SEQUENCIAL_TITULO_RECEBER"));
        // In history mode the order comes from the return order entry itself, not from the link
        // that Q_Detalhes finds.
        const QVariant pedido = campoAtual(PedidoHistorico, QStringLiteral("SEQUENCIAL_PEDIDO"));
        abre(Q_Detalhes, "sequencial_titulo_receber", titulo);
        abre(Q_Instrucao, "SEQUENCIAL_TITULO_RECEBER", titulo);
        abre(Q_Comissao, "sequencial_pedido", pedido);
        abre(Q_ContaCorrente, "sequencial_pedido", pedido);
    } else {
        abre(Q_Detalhes, "sequencial_titulo_receber",
             campoAtual(ListaAprovacao ? ListaAprovacao->Titulo() : nullptr, QStringLiteral("SEQUENCIAL_TITULO_RECEBER")));
        // The approval list supplies just the title, so Q_Detalhes has to be open before the other
        // queries: its row supplies the title key here and the order for the items and the
        // account.
        abre(Q_Instrucao, "SEQUENCIAL_TITULO_RECEBER", Q_Detalhes->FieldByName(QStringLiteral("SEQUENCIAL_TITULO_RECEBER"))->Value());
        const QVariant pedido = Q_Detalhes->FieldByName(QStringLiteral("SEQUENCIAL_PEDIDO"))->Value();
        abre(Q_Comissao, "sequencial_pedido", pedido);
        abre(Q_ContaCorrente, "sequencial_pedido", pedido);
    }
    PageControl1->SetActivePage(tsInstrucoes);
    // In history mode the viewer was opened from the order, so there is no button to open it once
    // more; b_imprimeClick tests the same flag.
    b_imprime->SetEnabled(!titulo_historico);
}

// Serves both the button and the popup item. In approval mode the work goes to
// AbreTituloReceberAprovacao, which also restarts the list's timer. In history mode there is no
// such list, so the company comes from the frame and the title from the history dataset.
void TF_AprovacaoTituloPagarDetalhe::b_detalheClick(QObject*)
{
    if (!titulo_historico) {
        if (ListaAprovacao)
            AbreTituloReceberAprovacao(*ListaAprovacao);
        return;
    }
    // Declared before the window is created, so the list is deleted and the pointer cleared on an
    // error too. No timer is involved in this mode.
    struct Fim {
        ~Fim()
        {
            delete F_Titulo_Receber_Novo;
            F_Titulo_Receber_Novo = nullptr;
        }
    } fim;
    F_Titulo_Receber_Novo = new TF_Titulo_Receber_Novo(this);
    mostraTituloLeitura(*F_Titulo_Receber_Novo, frame::EmpresaAtual(),
                        campoAtual(TituloHistorico, QStringLiteral("SEQUENCIAL_TITULO_RECEBER")));
}

void TF_AprovacaoTituloPagarDetalhe::b_imprimeClick(QObject*)
{
    if (titulo_historico)
        return;
    // While no function is registered the click does nothing. The order key travels as a double,
    // which holds whole numbers exactly up to 2^53.
    if (AbrePedidoDevolucao())
        AbrePedidoDevolucao()(this, Q_Detalhes->FieldByName(QStringLiteral("SEQUENCIAL_PEDIDO"))->AsFloat());
}

void TF_AprovacaoTituloPagarDetalhe::Q_ComissaoAfterOpen(db::DataSet& DataSet)
{
    formata(DataSet, {"Qtd Devolvida", "Desconto", "Desc. Comissão", "TOTAL_DESCONTO"});
}

void TF_AprovacaoTituloPagarDetalhe::Q_ContaCorrenteAfterOpen(db::DataSet& DataSet)
{
    formata(DataSet, {"VALOR", "VALOR_BASE", "ALIQUOTA_COMISSAO", "VALOR_PEDIDO", "VALOR_COMISSAO", "EXTORNO_COMISSAO"});
}

} // namespace talvo::finance::payables
