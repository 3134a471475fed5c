/*
 * Collects what is needed to cancel the selected notes: a justification, a reason and, depending
 * on the reason, a physical reception or a destination order. The base class builds the widgets
 * and applies the rules over the dataset that selecionadas() returns; the derived class ties it to
 * the manager window F_eDoc and hands the answer back through dadosCancelamento. On showing, the
 * reader documents are counted first, then the panels are chosen from the counts and the sales
 * parameters, then the reason and transfer controls are adjusted, each step reading what the one
 * before left. Shipped boxes are moved by an object from an installable factory, and the moves are
 * undone when the reason or the order changes or the window closes unconfirmed.
 */
#include "edoc/U_eDocCancelamento.h"

#include "edoc/U_eDoc.h"
#include "frame/U_DataModule_Library.h"
#include "framework/C_PesquisaGlobal5.h"
#include "platform/dataaware/Controls.h"
#include "platform/dataaware/CxGrid.h"
#include "platform/dataaware/DataSource.h"
#include "platform/dataaware/StdCtrls.h"
#include "platform/db/Field.h"
#include "platform/db/Query.h"
#include "platform/format/Numbers.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Keys.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>
#include <QVBoxLayout>

namespace talvo::edoc {

// Returns a reference, so another module installs its factory by assigning to the result. Until
// that happens the factory is empty; calling an empty one must be avoided, so the users below test
// it first. Being a function-local static, it exists on first use whatever the initialization
// order of the other units.
FabricaTransferenciaExpedicao& criarTransferenciaExpedicao()
{
    static FabricaTransferenciaExpedicao fabrica;
    return fabrica;
}
TF_eDocCancelamento* F_eDocCancelamento = nullptr;

namespace {

// Set in FormShow only after the counts are taken, because verificaItensLeitor and
// limpaDadosDocumentos walk the whole selection. removerFiltro switches it off again.
const QString kFiltroLeitor = QStringLiteral("qtd_itens_leitor >= 1");
// These names are used both to reach the dataset fields and to recognize grid columns. The grid
// handlers convert the column's field name to upper case before comparing, so the constants have
// to stay in upper case.
const QString kColRecepcao = QStringLiteral("ID_RECEPCAO_PRODUTO");
const QString kColDestino = QStringLiteral("SEQUENCIAL_PEDIDO_DESTINO");
const QString kColFinalizada = QStringLiteral("FINALIZADA_TRANFERENCIA_PEDIDO");
const QString kColBotao = QStringLiteral("BOTAO_TRANFERENCIA_PEDIDO");

// The conditions a reception must meet for the note: closed, type N, with items, of
// this very note, whose order has items shipped by reader, in the same company.
const QString kCondicoesRecepcao = QStringLiteral(
    " WHERE RP.TIPO_RECEPCAO = 'N'"
    "   AND RP.DATA_ENCERRAMENTO IS NOT NULL"
    "   AND RP.CODIGO_EMPRESA = :CODIGO_EMPRESA"
    "   AND EXISTS (SELECT 1 FROM TALVO_VEN.ITEM_PEDIDO P, TALVO_MAT.NOTA_SAIDA N"
    "                WHERE N.SEQUENCIAL_NOTA_SAIDA = RP.SEQUENCIAL_NOTA_SAIDA"
    "                  AND P.SEQUENCIAL_PEDIDO = N.SEQUENCIAL_PEDIDO"
    "                  AND P.MODO_EMBARQUE = 'L'"
    "                  AND N.SEQUENCIAL_NOTA_SAIDA = :SEQUENCIAL_NOTA)"
    "   AND EXISTS (SELECT 1 FROM TALVO_VEN.ITEM_RECEPCAO_PRODUTO IRP"
    "                WHERE IRP.ID_RECEPCAO_PRODUTO = RP.ID_RECEPCAO_PRODUTO)");

QString aspas(const QString& s)
{
    return QLatin1Char('"') + s + QLatin1Char('"');
}

// A null counts as 0, which the callers read as "nothing informed". Going through double accepts
// integer and floating columns alike and drops the fraction, so 7.0 gives 7.
int inteiroDaVariante(const QVariant& v)
{
    return v.isNull() ? 0 : int(v.toDouble());
}

} // namespace

// The search window receives plain SQL text, so the two parameters of the shared conditions are
// replaced by their numbers here. For note 812 the condition ends as "N.SEQUENCIAL_NOTA_SAIDA =
// 812"; the column names themselves are not touched because the searched text includes the colon.
// Sharing kCondicoesRecepcao keeps this list in step with ValidarRecepcaoFisica.
QString sqlPesquisaRecepcao(int codigoEmpresa, int sequencialNota)
{
    QString condicoes = kCondicoesRecepcao;
    condicoes.replace(QStringLiteral(":CODIGO_EMPRESA"), QString::number(codigoEmpresa));
    condicoes.replace(QStringLiteral(":SEQUENCIAL_NOTA"), QString::number(sequencialNota));
    return QStringLiteral("SELECT RP.ID_RECEPCAO_PRODUTO \"Nº Recepção Física\", RP.DATA_RECEPCAO \"Data Recepção\""
                          "  FROM TALVO_VEN.RECEPCAO_PRODUTO RP")
        + condicoes + QStringLiteral(" ORDER BY RP.ID_RECEPCAO_PRODUTO DESC");
}

// Lists orders in situation 'A' that have a romaneio and no lot row on any of their items, newest
// first. The list is only a help: a number can also be typed, so ValidaPedidoDestino checks the
// order again.
QString sqlPesquisaPedidoDestino(int codigoEmpresa)
{
    return QStringLiteral("SELECT P.SEQUENCIAL_PEDIDO \"Nº Pedido Destino\", P.CODIGO_CLIENTE \"Cliente\","
                          " E.FANTASIA \"Nome Fantasia\", P.DATA_EMISSAO \"Data Emissao\""
                          "  FROM TALVO_VEN.PEDIDO P, TALVO_VEN.ENTIDADE E"
                          " WHERE P.CODIGO_CLIENTE = E.CODIGO_ENTIDADE"
                          "   AND P.SITUACAO = 'A'"
                          "   AND P.SEQUENCIAL_ROMANEIO IS NOT NULL"
                          "   AND P.CODIGO_EMPRESA = %1"
                          "   AND NOT EXISTS (SELECT 1 FROM TALVO_VEN.ITEM_PEDIDO I, TALVO_VEN.ITEM_PEDIDO_LOTE L"
                          "                    WHERE I.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO"
                          "                      AND L.SEQUENCIAL_ITEM_PEDIDO = I.SEQUENCIAL_ITEM_PEDIDO)"
                          " ORDER BY P.SEQUENCIAL_PEDIDO DESC")
        .arg(codigoEmpresa);
}

// Stacks every panel in one column and wires the events. Which panels show is not settled here:
// configuraPaineis, ajustaMotivo and ajustaTransferencia decide it when the form is shown, so all
// the widgets have to exist by the end of the constructor.
TF_eDocCancelamentoBase::TF_eDocCancelamentoBase(QWidget* parent) : framework::TF_Single_Form5(parent)
{
    setObjectName(QStringLiteral("F_eDocCancelamento"));
    SetCaption(QStringLiteral("Cancelamento"));
    B_Sair->SetCaption(QStringLiteral("&OK"));
    B_Sair->SetHint(QStringLiteral("Confirma os dados"));
    // The handlers are crossed with the button names. The inherited B_Sair is relabelled "OK" and
    // runs SpeedButton3Click, which validates and confirms, while the added SpeedButton3 reads
    // "Sair" and runs B_SairClick, which leaves without confirming.
    B_Sair->OnClick = [this](QObject* s) { SpeedButton3Click(s); };
    SpeedButton3 = new dataaware::TSpeedButton(QStringLiteral("SpeedButton3"), QStringLiteral("&Sair"),
                                               QStringLiteral("Fecha a tela"), ToolBar1);
    ToolBar1->add(SpeedButton3);
    SpeedButton3->OnClick = [this](QObject* s) { B_SairClick(s); };

    auto* corpo = new QWidget(this);
    auto* v = new QVBoxLayout(corpo);
    v->setContentsMargins(4, 4, 4, 4);
    auto painel = [&](const char* nome) {
        auto* p = new dataaware::TPanel(QString::fromLatin1(nome), corpo);
        v->addWidget(p);
        return p;
    };
    auto linha = [](QWidget* p) {
        auto* h = new QHBoxLayout(p);
        h->setContentsMargins(0, 0, 0, 0);
        return h;
    };

    pnlJustificativa = painel("pnlJustificativa");
    {
        auto* l = new QVBoxLayout(pnlJustificativa);
        l->setContentsMargins(0, 0, 0, 0);
        l->addWidget(new QLabel(QStringLiteral("Justificativa"), pnlJustificativa));
        MemoJustificativaCancelamento = new dataaware::TMemo(pnlJustificativa);
        MemoJustificativaCancelamento->setObjectName(QStringLiteral("MemoJustificativaCancelamento"));
        l->addWidget(MemoJustificativaCancelamento);
    }
    pnlMotivoCancelamento = painel("pnlMotivoCancelamento");
    {
        auto* h = linha(pnlMotivoCancelamento);
        h->addWidget(new QLabel(QStringLiteral("Motivo"), pnlMotivoCancelamento));
        rdbDesistenciaVenda = new QRadioButton(QStringLiteral("Desistência da Venda"), pnlMotivoCancelamento);
        rdbDesistenciaVenda->setObjectName(QStringLiteral("rdbDesistenciaVenda"));
        rdbDesistenciaVenda->setChecked(true);
        rdbNovoFaturamento = new QRadioButton(QStringLiteral("Novo Faturamento"), pnlMotivoCancelamento);
        rdbNovoFaturamento->setObjectName(QStringLiteral("rdbNovoFaturamento"));
        h->addWidget(rdbDesistenciaVenda);
        h->addWidget(rdbNovoFaturamento);
        h->addStretch(1);
    }
    auto campo = [&](QWidget* pai, const char* nome) {
        auto* e = new dataaware::TEdit(pai);
        e->setObjectName(QString::fromLatin1(nome));
        e->setMaximumWidth(120);
        return e;
    };
    pnlRecepcaoFisica = painel("pnlRecepcaoFisica");
    {
        auto* h = linha(pnlRecepcaoFisica);
        h->addWidget(new QLabel(QStringLiteral("Recepção Física"), pnlRecepcaoFisica));
        edtRecepcaoFisica = campo(pnlRecepcaoFisica, "edtRecepcaoFisica");
        spBtnPesquisaRecepFisica = new dataaware::TSpeedButton(QStringLiteral("spBtnPesquisaRecepFisica"),
                                                               QStringLiteral("..."), QString(), pnlRecepcaoFisica);
        h->addWidget(edtRecepcaoFisica);
        h->addWidget(spBtnPesquisaRecepFisica);
        h->addStretch(1);
    }
    pnlPedidoDestino = painel("pnlPedidoDestino");
    {
        auto* h = linha(pnlPedidoDestino);
        h->addWidget(new QLabel(QStringLiteral("Pedido Destino"), pnlPedidoDestino));
        edtPedidoDestino = campo(pnlPedidoDestino, "edtPedidoDestino");
        spBtnPesquisaPedidoDestino = new dataaware::TSpeedButton(QStringLiteral("spBtnPesquisaPedidoDestino"),
                                                                 QStringLiteral("..."), QString(), pnlPedidoDestino);
        btnTranferenciaExpedicao = new dataaware::TSpeedButton(
            QStringLiteral("btnTranferenciaExpedicao"), QStringLiteral("Transferir Expedição"),
            QStringLiteral("Transferir Expedição do Pedido Origem para o Pedido Destino"), pnlPedidoDestino);
        h->addWidget(edtPedidoDestino);
        h->addWidget(spBtnPesquisaPedidoDestino);
        h->addWidget(btnTranferenciaExpedicao);
        h->addStretch(1);
    }
    pnlRealizouTransferencia = painel("pnlRealizouTransferencia");
    {
        auto* h = linha(pnlRealizouTransferencia);
        ckbRealizaTransferencia =
            new QCheckBox(QStringLiteral("Realizou Transferência dos Produtos Expedidos"), pnlRealizouTransferencia);
        ckbRealizaTransferencia->setObjectName(QStringLiteral("ckbRealizaTransferencia"));
        // The user cannot tick this box. It mirrors the transfer object's result, and
        // validaTransferenciaConcluida relies on it as proof that the shipped items were moved.
        ckbRealizaTransferencia->setEnabled(false);
        h->addWidget(ckbRealizaTransferencia);
    }
    pnlDocumentosItensLeitor = painel("pnlDocumentosItensLeitor");
    {
        auto* l = new QVBoxLayout(pnlDocumentosItensLeitor);
        l->setContentsMargins(0, 0, 0, 0);
        grpBoxVariasNotasSelecionadas =
            new QGroupBox(QStringLiteral(" Documentos com Leitor "), pnlDocumentosItensLeitor);
        grpBoxVariasNotasSelecionadas->setObjectName(QStringLiteral("grpBoxVariasNotasSelecionadas"));
        auto* g = new QVBoxLayout(grpBoxVariasNotasSelecionadas);
        // Starts without a dataset; FormShow connects it to the selection when the window opens.
        dtsDocumentosComLeitor = new dataaware::DataSource(this);
        dtsDocumentosComLeitor->setObjectName(QStringLiteral("dtsDocumentosComLeitor"));
        cxGrid2Level1NotasFat = new dataaware::TcxGridDBTableView(grpBoxVariasNotasSelecionadas);
        cxGrid2Level1NotasFat->setObjectName(QStringLiteral("cxGrid2Level1NotasFat"));
        cxGrid2Level1NotasFat->setSelectionMode(QAbstractItemView::ExtendedSelection);
        cxGrid2Level1NotasFat->SetDataSource(dtsDocumentosComLeitor);
        g->addWidget(cxGrid2Level1NotasFat);
        l->addWidget(grpBoxVariasNotasSelecionadas);
    }
    v->addStretch(1);
    formLayout()->addWidget(corpo, 1);
    resize(560, 420);

    // F3 acts as a click on the search button, but only while that button is enabled. ajustaMotivo
    // disables it for the reason that does not use the field, which therefore blocks the shortcut
    // too.
    edtRecepcaoFisica->OnKeyDown = [this](QObject*, ui::Word& Key, ui::TShiftState) {
        if (Key == ui::VK_F3 && spBtnPesquisaRecepFisica->isEnabled())
            spBtnPesquisaRecepFisica->Click();
    };
    edtPedidoDestino->OnKeyDown = [this](QObject*, ui::Word& Key, ui::TShiftState) {
        if (Key == ui::VK_F3 && spBtnPesquisaPedidoDestino->isEnabled())
            spBtnPesquisaPedidoDestino->Click();
    };
    edtRecepcaoFisica->OnExit = [this](QObject* s) { edtRecepcaoFisicaExit(s); };
    edtPedidoDestino->OnExit = [this](QObject* s) { edtPedidoDestinoExit(s); };
    spBtnPesquisaRecepFisica->OnClick = [this](QObject* s) { spBtnPesquisaRecepFisicaClick(s); };
    spBtnPesquisaPedidoDestino->OnClick = [this](QObject* s) { spBtnPesquisaPedidoDestinoClick(s); };
    btnTranferenciaExpedicao->OnClick = [this](QObject* s) { btnTranferenciaExpedicaoClick(s); };
    // Listens to clicked and not to toggled: Qt emits clicked for a user's action but not for
    // setChecked, so code can move the selection without running these handlers.
    // rdbDesistenciaVendaClick depends on this when it puts the old reason back.
    connect(rdbDesistenciaVenda, &QRadioButton::clicked, this, [this] { ui::guarded(this, [this] { rdbDesistenciaVendaClick(rdbDesistenciaVenda); }); });
    connect(rdbNovoFaturamento, &QRadioButton::clicked, this, [this] { ui::guarded(this, [this] { rdbNovoFaturamentoClick(rdbNovoFaturamento); }); });
    // Validates the reception of the current row as the data changes. Rows without a reception
    // leave ValidarRecepcaoFisica before it runs its query, so moving over them shows no message.
    dtsDocumentosComLeitor->OnDataChange = [this](QObject*, db::Field*) {
        if (rdbDesistenciaVenda->isChecked())
            ValidarRecepcaoFisica();
    };
    // Chooses the action by field name and not by column position, so reordering the columns does
    // not break the buttons.
    cxGrid2Level1NotasFat->OnButtonClick = [this](dataaware::TcxGridColumn* coluna, int registro) {
        const QString f = coluna->FieldName().toUpper();
        if (f == kColRecepcao)
            colunaRecepcaoBotao(registro);
        else if (f == kColDestino)
            colunaPedidoDestinoBotao(registro);
        else if (f == kColBotao)
            colunaTransferenciaBotao(registro);
    };
    // Zeroing Key tells the grid that Enter was consumed. In a column that does not belong to the
    // chosen reason the handler returns false and the key keeps its usual effect.
    cxGrid2Level1NotasFat->OnKeyDown = [this](QObject*, ui::Word& Key, ui::TShiftState) {
        if (Key != ui::VK_RETURN)
            return;
        const QModelIndex i = cxGrid2Level1NotasFat->currentIndex();
        dataaware::TcxGridColumn* c = i.isValid() ? cxGrid2Level1NotasFat->Columns(i.column()) : nullptr;
        if (c && cxGrid2Level1NotasFatEnter(c->FieldName()))
            Key = 0;
    };
    OnClose = [this](QObject* s, framework::TCloseAction& a) { FormClose(s, a); };
    montarColunas();
}

TF_eDocCancelamentoBase::~TF_eDocCancelamentoBase() = default;

// The positions matter: ajustaMotivo and ajustaTransferencia address the columns by index, 1 for
// the reception, 2 for the destination, 3 for the finished mark and 4 for the transfer button.
// After a rebuild both must run again to set the visibility, which is the order FormShow and the
// reason handlers follow.
void TF_eDocCancelamentoBase::montarColunas()
{
    using dataaware::ColumnSpec;
    std::vector<ColumnSpec> colunas;
    colunas.push_back({QStringLiteral("NUMERO_DOCUMENTO"), QStringLiteral("Documento"), {}, true});
    colunas.push_back({kColRecepcao, QStringLiteral("Recepção Física"), {}, !recepcaoEditavel_});
    colunas.push_back({kColDestino, QStringLiteral("Pedido Destino"), {}, false});
    ColumnSpec fin{kColFinalizada, QStringLiteral("Transferência Expedição"), {}, true, true};
    // Matches the 1 or 0 that transferirLinha and desfazTransferencias write to the field.
    fin.valueChecked = QStringLiteral("1");
    fin.valueUnchecked = QStringLiteral("0");
    colunas.push_back(fin);
    colunas.push_back({kColBotao, QString(QLatin1Char(' ')), {}, true});
    cxGrid2Level1NotasFat->SetColumns(colunas);
    // With automatic reception the column only displays the number, so it gets no search button;
    // colunaRecepcaoBotao tests the same flag.
    cxGrid2Level1NotasFat->Columns(1)->SetKind(recepcaoEditavel_ ? dataaware::ckButton : dataaware::ckText);
    cxGrid2Level1NotasFat->Columns(2)->SetKind(dataaware::ckButton);
    cxGrid2Level1NotasFat->Columns(4)->SetKind(dataaware::ckButton);
}

// Climbs from the widget to the form and fails at the first hidden ancestor. It uses isHidden
// because isVisible is false for every child while the form itself is not yet on screen, and
// FormShow needs an answer about the panels' own state.
bool TF_eDocCancelamentoBase::visivel(const QWidget* w) const
{
    for (const QWidget* p = w; p && p != this; p = p->parentWidget())
        if (p->isHidden())
            return false;
    return true;
}

// Requires the whole chain up to the form to be shown and enabled. Besides guarding setFocus, it
// serves limparDestino and desfazTransferencias as the test for whether the single-note
// destination field is the one in use.
bool TF_eDocCancelamentoBase::podeFocar(const QWidget* w) const
{
    if (!visivel(w))
        return false;
    for (const QWidget* p = w; p && p != this; p = p->parentWidget())
        if (!p->isEnabled())
            return false;
    return true;
}

// False both when there is no dataset, as when the manager window does not exist, and when it is
// closed.
bool TF_eDocCancelamentoBase::abertas() const
{
    const db::Query* q = selecionadas();
    return q && q->Active();
}

void TF_eDocCancelamentoBase::removerFiltro()
{
    if (db::Query* q = selecionadas())
        q->SetFiltered(false);
}

// The caller must make sure that selecionadas() is not null, since it is dereferenced without a
// test. Reads the current row, so the position of the cursor decides the answer.
int TF_eDocCancelamentoBase::inteiroDe(const QString& campo) const
{
    return inteiroDaVariante(selecionadas()->FieldByName(campo)->Value());
}

// The order of the steps matters. The counts need the unfiltered selection, configuraPaineis reads
// the counts, ajustaMotivo reads the flags set by configuraPaineis, and ajustaTransferencia comes
// last because it asks whether the list panel ended up visible.
void TF_eDocCancelamentoBase::FormShow(QObject* Sender)
{
    framework::TF_Single_Form5::FormShow(Sender);
    oldPedido = 0;
    newPedido = 0;
    edtRecepcaoFisica->clear();
    edtPedidoDestino->clear();
    ckbRealizaTransferencia->setChecked(false);
    // Destinations remembered from an earlier showing would otherwise make the grid's Enter
    // handler undo transfers that do not belong to this one.
    destinoPostado_.clear();
    verificaItensLeitor();
    limpaDadosDocumentos();
    configuraPaineis();
    ajustaMotivo();
    if (db::Query* q = selecionadas()) {
        dtsDocumentosComLeitor->SetDataSet(q);
        q->SetFilter(kFiltroLeitor);
        q->SetFiltered(true);
        q->First();
    }
    ajustaTransferencia();
}

// Stops at the first document with at least one reader item. With a closed dataset the flag keeps
// its value, which has no effect on the reason controls because configuraPaineis then leaves
// vNotaFaturamento false.
void TF_eDocCancelamentoBase::verificaItensLeitor()
{
    if (!abertas())
        return;
    db::Query* q = selecionadas();
    vExistePedidoItensLeitor = false;
    for (q->First(); !q->Eof(); q->Next()) {
        vExistePedidoItensLeitor = inteiroDe(QStringLiteral("QTD_ITENS_LEITOR")) >= 1;
        if (vExistePedidoItensLeitor)
            break;
    }
}

// Blanks the reception and destination of every selected document, so answers given in an earlier
// showing do not return, and then counts the documents with reader items. Quantities of 0, 3 and 1
// give a count of 2. Ends on the first row, whose company configuraPaineis uses.
void TF_eDocCancelamentoBase::limpaDadosDocumentos()
{
    if (!abertas())
        return;
    db::Query* q = selecionadas();
    vQtdNfeSelecComLeitor = 0;
    for (q->First(); !q->Eof(); q->Next()) {
        q->Edit();
        q->FieldByName(kColRecepcao)->Clear();
        q->FieldByName(kColDestino)->Clear();
        q->Post();
    }
    for (q->First(); !q->Eof(); q->Next())
        if (inteiroDe(QStringLiteral("QTD_ITENS_LEITOR")) > 0)
            ++vQtdNfeSelecComLeitor;
    q->First();
}

// Turns the counts and the company's parameters into the set of visible panels. One reader
// document uses the separate fields, several use the grid. The flags are cleared first, so a
// closed dataset or a company without a parameter row leaves the demands switched off.
void TF_eDocCancelamentoBase::configuraPaineis()
{
    vNotaFaturamento = false;
    vExigeRecepcaoFisicaDesistencia = false;
    vRecepcaoAutomatica = false;
    vVariosDocumentosComLeitor = false;
    auto esconderTodos = [this] {
        pnlMotivoCancelamento->setVisible(false);
        pnlRecepcaoFisica->setVisible(false);
        pnlPedidoDestino->setVisible(false);
        pnlDocumentosItensLeitor->setVisible(false);
    };
    if (!abertas()) {
        esconderTodos();
        return;
    }
    db::Query p;
    p.SetDatabase(&frame::Data_Base());
    p.SQL().setLines({QStringLiteral("SELECT EXIGE_RECEPCAO_CANCELAMENTO, REALIZA_RECEPCAO_AUTO"),
                      QStringLiteral("  FROM TALVO_VEN.PARAMETROS"),
                      QStringLiteral(" WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA")});
    p.ParamByName(QStringLiteral("CODIGO_EMPRESA"))->SetValue(selecionadas()->FieldByName(QStringLiteral("CODIGO_EMPRESA"))->Value());
    p.Open();
    // Without the manager's romaneio tab the four panels are hidden at the end, and confirming
    // asks for the justification only.
    vNotaFaturamento = abaRomaneioVisivel();
    vExigeRecepcaoFisicaDesistencia = !p.Eof() && p.FieldByName(QStringLiteral("EXIGE_RECEPCAO_CANCELAMENTO"))->AsInteger() == 1;
    vRecepcaoAutomatica = !p.Eof() && p.FieldByName(QStringLiteral("REALIZA_RECEPCAO_AUTO"))->AsInteger() == 1;

    // With a reception demanded, one reader document shows the reception and destination fields,
    // and three show the grid instead. With none demanded, the grid stays hidden here and
    // ajustaMotivo may still show it.
    const bool unico = vExistePedidoItensLeitor && vQtdNfeSelecComLeitor == 1;
    const bool recepcao = vExigeRecepcaoFisicaDesistencia && unico;
    pnlRecepcaoFisica->setVisible(recepcao);
    pnlRecepcaoFisica->setEnabled(recepcao);
    edtRecepcaoFisica->setEnabled(recepcao);
    spBtnPesquisaRecepFisica->setEnabled(recepcao);
    pnlPedidoDestino->setVisible(unico);
    pnlMotivoCancelamento->setVisible(vExistePedidoItensLeitor);
    pnlDocumentosItensLeitor->setVisible(vExigeRecepcaoFisicaDesistencia && vQtdNfeSelecComLeitor > 1);
    // Tells ValidarRecepcaoFisica and ValidaPedidoDestino to take the number from the current grid
    // row and not from the edit fields.
    vVariosDocumentosComLeitor = !pnlDocumentosItensLeitor->isHidden();
    if (!vNotaFaturamento)
        esconderTodos();
}

// Disables both fields and their search buttons first and then enables only those of the chosen
// reason, so no path leaves the other reason's field open. Must run after configuraPaineis, whose
// flags it reads, and before ajustaTransferencia.
void TF_eDocCancelamentoBase::ajustaMotivo()
{
    edtRecepcaoFisica->setEnabled(false);
    edtPedidoDestino->setEnabled(false);
    spBtnPesquisaRecepFisica->setEnabled(false);
    spBtnPesquisaPedidoDestino->setEnabled(false);
    if (!(vNotaFaturamento && vExistePedidoItensLeitor))
        return;
    const bool desistencia = rdbDesistenciaVenda->isChecked();
    const bool novo = rdbNovoFaturamento->isChecked();
    if (vQtdNfeSelecComLeitor == 1) {
        if (desistencia) {
            // Drops the number typed for the other reason, together with the transfer mark that
            // belonged to it.
            if (!edtPedidoDestino->text().isEmpty())
                edtPedidoDestino->clear();
            ckbRealizaTransferencia->setChecked(false);
            // The panel is shown under this reason even when no reception is demanded, but its
            // field then stays disabled.
            pnlRecepcaoFisica->setVisible(true);
            if (vExigeRecepcaoFisicaDesistencia) {
                edtRecepcaoFisica->setEnabled(true);
                spBtnPesquisaRecepFisica->setEnabled(true);
            }
        } else if (novo) {
            if (!edtRecepcaoFisica->text().isEmpty())
                edtRecepcaoFisica->clear();
            edtPedidoDestino->setEnabled(true);
            spBtnPesquisaPedidoDestino->setEnabled(true);
        }
        return;
    }
    // Reached only with two or more reader documents, since a count of one returned above and none
    // left at the first test. A new invoicing needs a destination for each row, so the grid always
    // shows; a withdrawal needs it only when receptions are demanded or made automatically.
    pnlDocumentosItensLeitor->setVisible(novo || (desistencia && (vExigeRecepcaoFisicaDesistencia || vRecepcaoAutomatica)));
    // The column is editable exactly when reception is not automatic, so equal values mean the
    // grid still has the other layout. Rebuilding only then keeps the columns as they are on
    // ordinary reason changes. The visibility lines below have to follow the rebuild.
    if (recepcaoEditavel_ == vRecepcaoAutomatica) {
        recepcaoEditavel_ = !vRecepcaoAutomatica;
        montarColunas();
    }
    cxGrid2Level1NotasFat->Columns(1)->SetVisible(desistencia);
    cxGrid2Level1NotasFat->Columns(2)->SetVisible(novo);
}

// Offers the transfer in one place at a time: the button and the check box for a single document,
// or columns 3 and 4 when the list is shown. Under "Desistência da Venda" all four are hidden. The
// result depends on the list panel's visibility, so ajustaMotivo must have run already.
void TF_eDocCancelamentoBase::ajustaTransferencia()
{
    const bool lista = visivel(pnlDocumentosItensLeitor);
    const bool novo = rdbNovoFaturamento->isChecked();
    btnTranferenciaExpedicao->setVisible(!lista && novo);
    pnlRealizouTransferencia->setVisible(!lista && novo);
    cxGrid2Level1NotasFat->Columns(3)->SetVisible(lista && novo);
    cxGrid2Level1NotasFat->Columns(4)->SetVisible(lista && novo);
}

// Fills the answer from the fields and zeroes the number that does not belong to the reason. A
// withdrawal with reception 512 gives "D", 512 and destination 0. Blank or non-numeric text
// becomes 0. desfazTransferencias later relies on the vPedidoDestino left here.
void TF_eDocCancelamentoBase::carregaDadosCancelamento()
{
    const bool desistencia = rdbDesistenciaVenda->isChecked();
    vMotivoCancelamento = desistencia ? QStringLiteral("D") : QStringLiteral("N");
    vRecepcaoFisica = desistencia ? format::StrToIntDef(edtRecepcaoFisica->text(), 0) : 0;
    vPedidoDestino = !desistencia ? format::StrToIntDef(edtPedidoDestino->text(), 0) : 0;
}

// Text of 14 characters is refused and 15 is accepted. Nothing is trimmed, so spaces count towards
// the length.
bool TF_eDocCancelamentoBase::validaJustificativa(const QString& justificativa)
{
    if (justificativa.size() < 15) {
        ui::MessageDlg(QStringLiteral("A justificativa deve conter mais de 15 caracteres!"), ui::mtError, {ui::mbOK});
        return false;
    }
    return true;
}

// Checks that the reception meets the same conditions as the search list. True also means "nothing
// to check": an empty selection or no number passes, because whether a reception is mandatory is
// decided in SpeedButton3Click.
bool TF_eDocCancelamentoBase::ValidarRecepcaoFisica()
{
    if (!abertas())
        return true;
    db::Query* s = selecionadas();
    if (s->IsEmpty())
        return true;
    // The edit is used only outside the several-documents mode and when it has text; otherwise the
    // number comes from the current row.
    const int r = (!vVariosDocumentosComLeitor && !edtRecepcaoFisica->text().isEmpty())
        ? format::StrToInt(edtRecepcaoFisica->text())
        : inteiroDe(kColRecepcao);
    if (r == 0)
        return true;
    db::Query q;
    q.SetDatabase(&frame::Data_Base());
    q.SQL().setLines({QStringLiteral("SELECT COUNT(*) TOTAL FROM TALVO_VEN.RECEPCAO_PRODUTO RP"), kCondicoesRecepcao,
                      QStringLiteral("   AND RP.ID_RECEPCAO_PRODUTO = :ID_RECEPCAO_PRODUTO")});
    q.ParamByName(QStringLiteral("CODIGO_EMPRESA"))->SetValue(s->FieldByName(QStringLiteral("CODIGO_EMPRESA"))->Value());
    q.ParamByName(QStringLiteral("SEQUENCIAL_NOTA"))->SetValue(s->FieldByName(QStringLiteral("SEQUENCIAL_NOTA"))->Value());
    q.ParamByName(QStringLiteral("ID_RECEPCAO_PRODUTO"))->SetAsInteger(r);
    q.Open();
    // COUNT(*) without grouping always yields one row, so the field can be read without testing
    // for the end of the dataset.
    if (q.FieldByName(QStringLiteral("TOTAL"))->AsInteger() > 0)
        return true;
    const QString resto = QStringLiteral("não será possível cancelar a Nota porque a Recepção Física informada não foi "
                                         "Encerrado! Por favor, verifique!");
    // With several documents the message names the current one, since the user cannot otherwise
    // tell which row was refused.
    if (vVariosDocumentosComLeitor)
        ui::MessageDlg(QStringLiteral("Documento Nº ") + s->FieldByName(QStringLiteral("NUMERO_DOCUMENTO"))->AsString()
                           + QStringLiteral(", ") + resto,
                       ui::mtWarning, {ui::mbOK});
    else
        ui::MessageDlg(QStringLiteral("Não é possível cancelar a Nota porque a Recepção Física informada não foi "
                                      "Encerrado! Por favor, verifique!"),
                       ui::mtWarning, {ui::mbOK});
    return false;
}

// Confirms the cancellation. Every check that fails returns with the window still open and nothing
// handed over, so the answer is sent only once the justification, the reason, its data and the
// transfers have all passed.
void TF_eDocCancelamentoBase::SpeedButton3Click(QObject*)
{
    if (!validaJustificativa(MemoJustificativaCancelamento->toPlainText()))
        return;
    if (vNotaFaturamento) {
        const bool desistencia = rdbDesistenciaVenda->isChecked();
        const bool novo = rdbNovoFaturamento->isChecked();
        if (!desistencia && !novo) {
            ui::MessageDlg(QStringLiteral("ATENÇÃO! Informe o Motivo do Cancelamento. Por favor verifique!"),
                           ui::mtWarning, {ui::mbOK});
            return;
        }
        // In the grid each row must carry the number its reason asks for. The loop returns at the
        // first incomplete row and leaves the cursor there, so the row named in the message is the
        // current one.
        if (visivel(pnlDocumentosItensLeitor)) {
            db::Query* q = selecionadas();
            for (q->First(); !q->Eof(); q->Next()) {
                const QString doc = q->FieldByName(QStringLiteral("NUMERO_DOCUMENTO"))->AsString();
                if (desistencia && q->FieldByName(kColRecepcao)->IsNull() && vExigeRecepcaoFisicaDesistencia) {
                    ui::MessageDlg(QStringLiteral("ATENÇÃO!\rPara o motivo ") + aspas(QStringLiteral("Desistência da Venda"))
                                       + QStringLiteral(" é obrigatório informar uma Recepção Física encerrada para "
                                                        "Documento Nº ")
                                       + doc + QStringLiteral(",\r e a mesma se encontra sem preenchimento! Por favor, "
                                                              "verifique!"),
                                   ui::mtWarning, {ui::mbOK});
                    return;
                }
                if (novo && q->FieldByName(kColDestino)->IsNull()) {
                    ui::MessageDlg(QStringLiteral("ATENÇÃO!\rPara o motivo ") + aspas(QStringLiteral("Novo Faturamento"))
                                       + QStringLiteral(" é obrigatório informar um Pedido de Destino para Documento Nº ")
                                       + doc + QStringLiteral(",\r e o mesmo se encontra sem preenchimento! Por favor, "
                                                              "verifique!"),
                                   ui::mtWarning, {ui::mbOK});
                    return;
                }
            }
        } else if (desistencia) {
            // The reception is demanded only if there are reader items and the company's parameter
            // asks for it; otherwise a withdrawal goes on without one.
            if (vExistePedidoItensLeitor && vExigeRecepcaoFisicaDesistencia && edtRecepcaoFisica->text().isEmpty()) {
                ui::MessageDlg(QStringLiteral("ATENÇÃO! Para o motivo ") + aspas(QStringLiteral("Desistência da Venda"))
                                   + QStringLiteral(" é obrigatório informar uma Recepção Física encerrada e a mesma se "
                                                    "encontra sem preenchimento! Por favor, verifique!"),
                               ui::mtWarning, {ui::mbOK});
                if (podeFocar(edtRecepcaoFisica))
                    edtRecepcaoFisica->setFocus();
                return;
            }
        } else if (edtPedidoDestino->text().isEmpty()) {
            ui::MessageDlg(QStringLiteral("ATENÇÃO! Para o motivo ") + aspas(QStringLiteral("Novo Faturamento"))
                               + QStringLiteral(" é obrigatório informar uma Pedido de Destino e o mesmo se encontra sem "
                                                "preenchimento! Por favor, verifique!"),
                           ui::mtWarning, {ui::mbOK});
            if (podeFocar(edtPedidoDestino))
                edtPedidoDestino->setFocus();
            return;
        }
        // Comes after the data checks, so a missing destination is reported before an unfinished
        // transfer.
        if (!validaTransferenciaConcluida())
            return;
    }
    // Restores the full selection before the answer goes out, so documents without reader items
    // are visible again to whoever reads the dataset next.
    removerFiltro();
    // The print option is forced to 0 when the sales parameters have UTILIZA_NFE equal to 1. A
    // missing, closed or empty parameter dataset leaves it as it was.
    if (db::Query* p = parametrosVendas(); p && p->Active() && !p->IsEmpty()
        && p->FieldByName(QStringLiteral("UTILIZA_NFE"))->AsInteger() == 1)
        imprime = 0;
    carregaDadosCancelamento();
    responderConfirmado();
    // Must be set before Close. FormClose calls desfazTransferencias, which does nothing once this
    // flag is on; without it the transfers just confirmed would be undone.
    vConfirma = true;
    Close();
}

void TF_eDocCancelamentoBase::FormClose(QObject*, framework::TCloseAction& Action)
{
    // When a transfer cannot be undone the close is refused, so the user does not leave with boxes
    // sitting on the destination order of a cancellation that was not confirmed.
    if (!desfazTransferencias())
        Action = framework::caNone;
}

// Uses the shared search window when it exists and a temporary one otherwise. The callers treat a
// null result as no choice and leave their field unchanged.
QVariant TF_eDocCancelamentoBase::pesquisar(const QString& sql, int colunaPadrao)
{
    if (framework::F_PesquisaGlobal5)
        return framework::F_PesquisaGlobal5->Open(sql, 1, colunaPadrao, 3, framework::pgWordSearch, QString());
    framework::TF_PesquisaGlobal5 pesquisa(this);
    return pesquisa.Open(sql, 1, colunaPadrao, 3, framework::pgWordSearch, QString());
}

QString TF_eDocCancelamentoBase::sqlPesquisaRecepcao() const
{
    const db::Query* s = selecionadas();
    // The namespace is needed: inside the class the plain name finds this member, which takes no
    // arguments, and hides the free function.
    return edoc::sqlPesquisaRecepcao(s->FieldByName(QStringLiteral("CODIGO_EMPRESA"))->AsInteger(),
                                     s->FieldByName(QStringLiteral("SEQUENCIAL_NOTA"))->AsInteger());
}

QString TF_eDocCancelamentoBase::sqlPesquisaPedidoDestino() const
{
    return edoc::sqlPesquisaPedidoDestino(selecionadas()->FieldByName(QStringLiteral("CODIGO_EMPRESA"))->AsInteger());
}

void TF_eDocCancelamentoBase::spBtnPesquisaRecepFisicaClick(QObject*)
{
    if (!abertas())
        return;
    if (podeFocar(edtRecepcaoFisica))
        edtRecepcaoFisica->setFocus();
    const QVariant r = pesquisar(sqlPesquisaRecepcao(), 1);
    if (r.isNull())
        return;
    edtRecepcaoFisica->setText(r.toString());
    // Setting the text by code does not make the field lose focus, so the exit handler is called
    // directly to validate the chosen number at once.
    edtRecepcaoFisicaExit(edtRecepcaoFisica);
}

void TF_eDocCancelamentoBase::spBtnPesquisaPedidoDestinoClick(QObject*)
{
    if (!abertas())
        return;
    if (podeFocar(edtPedidoDestino))
        edtPedidoDestino->setFocus();
    const QVariant r = pesquisar(sqlPesquisaPedidoDestino(), 2);
    if (r.isNull())
        return;
    edtPedidoDestino->setText(r.toString());
    // Called directly for the same reason as in the reception search, and here it also records the
    // order in newPedido and oldPedido.
    edtPedidoDestinoExit(edtPedidoDestino);
}

void TF_eDocCancelamentoBase::colunaRecepcaoBotao(int registro)
{
    db::Query* q = selecionadas();
    if (!abertas() || !recepcaoEditavel_)
        return;
    // The grid counts records from 0 and the dataset from 1, so record 0 becomes RecNo 1. A
    // negative record keeps the current row.
    if (registro >= 0)
        q->SetRecNo(registro + 1);
    const QVariant r = pesquisar(sqlPesquisaRecepcao(), 1);
    if (r.isNull())
        return;
    // The row is left in edit state; cxGrid2Level1NotasFatEnter posts it when Enter is pressed in
    // the column.
    q->Edit();
    q->FieldByName(kColRecepcao)->SetValue(r);
}

// Only writes the chosen order into the row. Checking it, and undoing a transfer made to the order
// it replaces, are left to the Enter handler, which compares the row with destinoPostado_.
void TF_eDocCancelamentoBase::colunaPedidoDestinoBotao(int registro)
{
    db::Query* q = selecionadas();
    if (!abertas())
        return;
    if (registro >= 0)
        q->SetRecNo(registro + 1);
    const QVariant r = pesquisar(sqlPesquisaPedidoDestino(), 1);
    if (r.isNull())
        return;
    // A previous search may have left the row in edit state, in which case it goes on being
    // edited.
    if (q->State() != db::dsEdit)
        q->Edit();
    q->FieldByName(kColDestino)->SetValue(r);
}

void TF_eDocCancelamentoBase::edtRecepcaoFisicaExit(QObject*)
{
    ValidarRecepcaoFisica();
}

void TF_eDocCancelamentoBase::rdbDesistenciaVendaClick(QObject*)
{
    // Must come before ajustaMotivo, which disables the destination field: desfazTransferencias
    // recognizes the single-note case by that field being focusable. On failure the old reason is
    // selected again, and since setChecked does not emit clicked, no handler runs and the panels
    // stay as they were.
    if (!desfazTransferencias()) {
        rdbNovoFaturamento->setChecked(true);
        return;
    }
    ajustaMotivo();
    ajustaTransferencia();
}

// Nothing has to be undone here, because both ways of starting a transfer need this reason to be
// selected already.
void TF_eDocCancelamentoBase::rdbNovoFaturamentoClick(QObject*)
{
    ajustaMotivo();
    ajustaTransferencia();
}

// ---- Destination order and box transfer ----

TF_eDocCancelamentoBase::EstadoDestino TF_eDocCancelamentoBase::estadoDestino(int pedido, const QVariant& empresa) const
{
    // Sums up the state of an order in a single row, as aggregates without grouping always return
    // one. A total of 0 means the order does not exist, is not in situation 'A', has no romaneio
    // or belongs to another company. EXPEDIDO_PEDIDO counts lot rows of the other orders in the
    // same romaneio, and EXPEDIDO_PEDIDO_ATUAL those of the order itself. If order 900 has no lots
    // but shares its romaneio with order 901, which has 4, they give 4 and 0.
    db::Query q;
    q.SetDatabase(&frame::Data_Base());
    q.SQL().setLines({
        QStringLiteral("SELECT COUNT(*) TOTAL, MAX(R.EXPEDIDO) EXPEDIDO,"),
        QStringLiteral("       MAX((SELECT COUNT(*) FROM TALVO_VEN.ITEM_PEDIDO_LOTE L, TALVO_VEN.ITEM_PEDIDO I, TALVO_VEN.PEDIDO O"),
        QStringLiteral("             WHERE L.SEQUENCIAL_ITEM_PEDIDO = I.SEQUENCIAL_ITEM_PEDIDO"),
        QStringLiteral("               AND I.SEQUENCIAL_PEDIDO = O.SEQUENCIAL_PEDIDO"),
        QStringLiteral("               AND O.SEQUENCIAL_ROMANEIO = P.SEQUENCIAL_ROMANEIO"),
        QStringLiteral("               AND O.SEQUENCIAL_PEDIDO <> P.SEQUENCIAL_PEDIDO)) EXPEDIDO_PEDIDO,"),
        QStringLiteral("       MAX((SELECT COUNT(*) FROM TALVO_VEN.ITEM_PEDIDO_LOTE L, TALVO_VEN.ITEM_PEDIDO I"),
        QStringLiteral("             WHERE L.SEQUENCIAL_ITEM_PEDIDO = I.SEQUENCIAL_ITEM_PEDIDO"),
        QStringLiteral("               AND I.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO)) EXPEDIDO_PEDIDO_ATUAL"),
        QStringLiteral("  FROM TALVO_VEN.PEDIDO P, TALVO_VEN.ROMANEIO R"),
        QStringLiteral(" WHERE P.SEQUENCIAL_ROMANEIO = R.SEQUENCIAL_ROMANEIO"),
        QStringLiteral("   AND P.SITUACAO = 'A'"),
        QStringLiteral("   AND P.SEQUENCIAL_ROMANEIO IS NOT NULL"),
        QStringLiteral("   AND P.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO"),
        QStringLiteral("   AND P.CODIGO_EMPRESA = :CODIGO_EMPRESA"),
    });
    q.ParamByName(QStringLiteral("SEQUENCIAL_PEDIDO"))->SetAsInteger(pedido);
    q.ParamByName(QStringLiteral("CODIGO_EMPRESA"))->SetValue(empresa);
    q.Open();
    // The values are matched to the members of EstadoDestino by position, so this order and the
    // struct's must change together.
    return {q.FieldByName(QStringLiteral("TOTAL"))->AsInteger(), q.FieldByName(QStringLiteral("EXPEDIDO"))->AsInteger(),
            q.FieldByName(QStringLiteral("EXPEDIDO_PEDIDO"))->AsInteger(),
            q.FieldByName(QStringLiteral("EXPEDIDO_PEDIDO_ATUAL"))->AsInteger()};
}

// Clears the refused destination where it came from: the edit field if it is usable and filled,
// together with its transfer mark, or else the current grid row. The row is not posted here, which
// leaves that to the caller.
void TF_eDocCancelamentoBase::limparDestino()
{
    if (podeFocar(edtPedidoDestino) && !edtPedidoDestino->text().isEmpty()) {
        edtPedidoDestino->clear();
        ckbRealizaTransferencia->setChecked(false);
        return;
    }
    db::Query* q = selecionadas();
    if (!q->FieldByName(kColDestino)->IsNull()) {
        if (q->State() != db::dsEdit)
            q->Edit();
        q->FieldByName(kColDestino)->Clear();
    }
}

// Decides whether boxes can be moved automatically to the informed order. No selection or no
// number passes, since a missing destination is reported on confirmation. Two of the refusals also
// clear the number; the others leave it in the field to be corrected.
bool TF_eDocCancelamentoBase::ValidaPedidoDestino()
{
    if (!abertas() || selecionadas()->IsEmpty())
        return true;
    db::Query* s = selecionadas();
    const int d = (!vVariosDocumentosComLeitor && !edtPedidoDestino->text().isEmpty())
        ? format::StrToInt(edtPedidoDestino->text())
        : inteiroDe(kColDestino);
    if (d == 0)
        return true;
    // An order whose transfer is finished is not examined again: the items it has just received
    // could count as its own shipping and have it refused.
    if (visivel(rdbNovoFaturamento) && rdbNovoFaturamento->isChecked()) {
        if (!vVariosDocumentosComLeitor && visivel(pnlRealizouTransferencia) && ckbRealizaTransferencia->isChecked())
            return true;
        if (vVariosDocumentosComLeitor && inteiroDe(kColFinalizada) > 0)
            return true;
    }
    const EstadoDestino e = estadoDestino(d, s->FieldByName(QStringLiteral("CODIGO_EMPRESA"))->Value());
    if (e.total == 0) {
        ui::MessageDlg(QStringLiteral("Não é possível cancelar a Nota porque o Pedido informado não é valido, não possui "
                                      "Romaneio ou não está na situação de Aprovado! Por favor, verifique!"),
                       ui::mtWarning, {ui::mbOK});
        return false;
    }
    // Both tests need the romaneio marked as shipped. With EXPEDIDO 0, an order that has 4 lot
    // rows passes here; ValidaPedido is stricter and refuses it by the lot rows alone.
    if (e.expedido == 1 && e.expedidoPedido > 0) {
        ui::MessageDlg(QStringLiteral("Não é possível cancelar a Nota porque o Pedido informado possui Romaneio "
                                      "Expedido! Por favor, verifique!"),
                       ui::mtWarning, {ui::mbOK});
        limparDestino();
        return false;
    }
    if (e.expedido == 1 && e.expedidoPedidoAtual > 0) {
        ui::MessageDlg(QStringLiteral("Não é possível cancelar a Nota porque o Pedido informado possui expedição! Por "
                                      "favor, verifique!"),
                       ui::mtWarning, {ui::mbOK});
        limparDestino();
        return false;
    }
    // Looks for products of the order that belong to a group, or that a group product lists as
    // PRODUTO_SUBSTITUIDO. One row is enough to refuse the automatic transfer. The parameter
    // appears in both halves of the union under one name and is set once.
    db::Query similares;
    similares.SetDatabase(&frame::Data_Base());
    similares.SQL().setLines({
        QStringLiteral("SELECT /*PRG #6174*/ PR.SEQUENCIAL_PRODUTO, P.SEQUENCIAL_PEDIDO"),
        QStringLiteral("  FROM TALVO_VEN.PEDIDO P, TALVO_VEN.ITEM_PEDIDO I, TALVO_VEN.GRUPO_PRODUTO PR"),
        QStringLiteral(" WHERE I.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO"),
        QStringLiteral("   AND P.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO"),
        QStringLiteral("   AND PR.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO"),
        QStringLiteral("UNION"),
        QStringLiteral("SELECT PR.SEQUENCIAL_PRODUTO, P.SEQUENCIAL_PEDIDO"),
        QStringLiteral("  FROM TALVO_VEN.PEDIDO P, TALVO_VEN.ITEM_PEDIDO I, TALVO_VEN.GRUPO_PRODUTO PR"),
        QStringLiteral(" WHERE I.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO"),
        QStringLiteral("   AND P.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO"),
        QStringLiteral("   AND PR.PRODUTO_SUBSTITUIDO = I.SEQUENCIAL_PRODUTO"),
    });
    similares.ParamByName(QStringLiteral("SEQUENCIAL_PEDIDO"))->SetAsInteger(d);
    similares.Open();
    if (!similares.IsEmpty()) {
        ui::MessageDlg(QStringLiteral("O Pedido de Destino informado possui itens de Composição ou Similares e será "
                                      "obrigado a fazer a transferência de produtos Expedidos manualmente! "),
                       ui::mtWarning, {ui::mbOK});
        return false;
    }
    db::Query composicao;
    composicao.SetDatabase(&frame::Data_Base());
    composicao.SQL().setLines({
        QStringLiteral("SELECT /*PRG #6174*/ PR.SEQUENCIAL_PRODUTO, PR.ROMANEIO_COMPOSICAO,"),
        QStringLiteral("       TALVO_MAT.COMPOSICAO_VIRTUAL(PR.CODIGO_MATERIAL) COMPOSICAO_VIRTUAL"),
        QStringLiteral("  FROM TALVO_VEN.PEDIDO P, TALVO_VEN.ITEM_PEDIDO I, TALVO_VEN.PRODUTO PR"),
        QStringLiteral(" WHERE PR.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO"),
        QStringLiteral("   AND I.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO"),
        QStringLiteral("   AND P.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO"),
    });
    composicao.ParamByName(QStringLiteral("SEQUENCIAL_PEDIDO"))->SetAsInteger(d);
    composicao.Open();
    if (!composicao.IsEmpty()
        && (composicao.FieldByName(QStringLiteral("ROMANEIO_COMPOSICAO"))->AsInteger() == 1
            || composicao.FieldByName(QStringLiteral("COMPOSICAO_VIRTUAL"))->AsInteger() == 1)) {
        ui::MessageDlg(QStringLiteral("O Pedido de Destino informado possui itens de Composição ou Similares e será "
                                      "obrigado a fazer a transferência de produtos Expedidos manualmente!"),
                       ui::mtWarning, {ui::mbOK});
        return false;
    }
    return true;
}

// Refuses a destination equal to the origin and a newly chosen one that already has shipped items.
// With origin 100, destination 200 and old destination 200 the second test is skipped, as the
// order was accepted before and may by now hold the boxes transferred to it.
bool TF_eDocCancelamentoBase::ValidaPedido(double vOrigem, double vDestino, double vOldDestino)
{
    const bool diferente = vOrigem != vDestino;
    if (!diferente) {
        ui::MessageDlg(QStringLiteral("O Pedido de Destino informado não pode ser o mesmo que o Pedido Origem! "),
                       ui::mtWarning, {ui::mbOK});
        return false;
    }
    if (vDestino != vOldDestino) {
        const EstadoDestino e =
            estadoDestino(int(vDestino), selecionadas()->FieldByName(QStringLiteral("CODIGO_EMPRESA"))->Value());
        if (e.expedidoPedidoAtual > 0) {
            ui::MessageDlg(QStringLiteral("Não é possível cancelar a Nota porque o Pedido informado já esta expedido! Por "
                                          "favor, verifique!"),
                           ui::mtWarning, {ui::mbOK});
            return false;
        }
    }
    return true;
}

// Accepts the typed destination and undoes the transfer made to the one before. If 200 was
// recorded and 300 is typed, a valid 300 becomes newPedido, the boxes leave 200 and 300 is
// recorded. If ValidaPedido refuses it, newPedido returns to 200 and nothing is undone.
void TF_eDocCancelamentoBase::edtPedidoDestinoExit(QObject*)
{
    if (!ValidaPedidoDestino())
        return;
    newPedido = edtPedidoDestino->text().isEmpty() ? 0 : format::StrToInt(edtPedidoDestino->text());
    if (newPedido > 0 && !ValidaPedido(inteiroDe(QStringLiteral("SEQUENCIAL_PEDIDO")), newPedido, oldPedido))
        newPedido = oldPedido;
    // An emptied field counts as a change too, since newPedido is then 0. If undoing fails, the
    // old number goes back to the field because the boxes are still on that order.
    if (oldPedido > 0 && oldPedido != newPedido && !desfazTransferencias()) {
        // The order is held as a double, and formatting that directly would show 1234567 as
        // "1.23457e+06"; the integer cast keeps every digit.
        edtPedidoDestino->setText(QString::number(qint64(oldPedido)));
        newPedido = oldPedido;
    }
    oldPedido = newPedido;
}

// Runs the transfer for a single note. carregaDadosCancelamento comes first because it reads the
// destination from the field; with the other reason selected it gives 0 and nothing happens.
void TF_eDocCancelamentoBase::btnTranferenciaExpedicaoClick(QObject*)
{
    carregaDadosCancelamento();
    if (vPedidoDestino <= 0 || !abertas() || !criarTransferenciaExpedicao())
        return;
    {
        std::unique_ptr<ITransferenciaExpedicao> t = criarTransferenciaExpedicao()(this);
        // The pair of orders has to be set before the result is read. The inner block ends the
        // transfer object's life before the messages appear.
        t->SetarPedidoOrigemDestino(inteiroDe(QStringLiteral("SEQUENCIAL_PEDIDO")), vPedidoDestino);
        ckbRealizaTransferencia->setChecked(t->vFinalizadaTransferencia());
    }
    // Recorded even when the transfer is incomplete, so that changing the destination afterwards
    // also undoes the part already moved.
    oldPedido = vPedidoDestino;
    if (ckbRealizaTransferencia->isChecked())
        ui::MessageDlg(QStringLiteral("Transferência Concluída"), ui::mtInformation, {ui::mbOK});
    else
        ui::MessageDlg(QStringLiteral("Não é possível prosseguir com o Cancelamento porque restaram itens da expedição "
                                      "pra serem transferidos para o Pedido de Destino! Por favor, clique novamente em ")
                           + aspas(QStringLiteral("Transferência Expedição")),
                       ui::mtWarning, {ui::mbOK});
}

void TF_eDocCancelamentoBase::colunaTransferenciaBotao(int registro)
{
    if (!abertas())
        return;
    db::Query* q = selecionadas();
    if (registro >= 0)
        q->SetRecNo(registro + 1);
    transferirLinha();
}

// Runs the transfer for the current grid row and stores the result in it. Under the other reason
// the destination is taken as 0, so the method returns without touching the row.
void TF_eDocCancelamentoBase::transferirLinha()
{
    db::Query* q = selecionadas();
    vPedidoDestino = rdbNovoFaturamento->isChecked() ? inteiroDe(kColDestino) : 0;
    if (vPedidoDestino <= 0 || !criarTransferenciaExpedicao())
        return;
    bool finalizada = false;
    {
        std::unique_ptr<ITransferenciaExpedicao> t = criarTransferenciaExpedicao()(this);
        t->SetarPedidoOrigemDestino(inteiroDe(QStringLiteral("SEQUENCIAL_PEDIDO")), vPedidoDestino);
        finalizada = t->vFinalizadaTransferencia();
    }
    if (finalizada)
        ui::MessageDlg(QStringLiteral("Transferência Concluída"), ui::mtInformation, {ui::mbOK});
    if (q->State() != db::dsEdit)
        q->Edit();
    // An incomplete transfer writes 0, which makes validaTransferenciaConcluida refuse the
    // confirmation until the row is transferred again.
    q->FieldByName(kColFinalizada)->SetAsInteger(finalizada ? 1 : 0);
    q->Post();
    // Remembers, by note, which order received the boxes, so that cxGrid2Level1NotasFatEnter can
    // undo this transfer if the destination is later replaced.
    destinoPostado_[inteiroDe(QStringLiteral("SEQUENCIAL_NOTA"))] = vPedidoDestino;
}

// Returns the boxes to their origin orders. True means the caller may go on, which includes having
// nothing to undo: outside the romaneio case, with a closed selection, after confirmation or
// without a factory. False makes the callers keep the old reason, the old order or the open
// window.
bool TF_eDocCancelamentoBase::desfazTransferencias()
{
    if (!vNotaFaturamento || !abertas() || vConfirma || !criarTransferenciaExpedicao())
        return true;
    db::Query* q = selecionadas();
    // The single-note case. It depends on the field still being enabled and on vPedidoDestino
    // still holding the order of the last transfer, so callers undo before changing either.
    if (podeFocar(edtPedidoDestino) && vPedidoDestino > 0) {
        std::unique_ptr<ITransferenciaExpedicao> t = criarTransferenciaExpedicao()(this);
        const bool ok = t->DesfazerTransferenciaPedidoOrigemDestino(inteiroDe(QStringLiteral("SEQUENCIAL_PEDIDO")),
                                                                    vPedidoDestino);
        // The boxes are back on the origin: a new destination needs a new transfer.
        if (ok)
            ckbRealizaTransferencia->setChecked(false);
        return ok;
    }
    if (!visivel(pnlDocumentosItensLeitor))
        return true;
    std::unique_ptr<ITransferenciaExpedicao> t = criarTransferenciaExpedicao()(this);
    bool ok = true;
    const bool novo = rdbNovoFaturamento->isChecked();
    // Stops at the first failure; the rows already undone keep their mark at 0.
    for (q->First(); !q->Eof() && ok; q->Next()) {
        // A row transferred under "Novo Faturamento" is undone also after the reason changed.
        vPedidoDestino = (novo || inteiroDe(kColFinalizada) == 1) ? inteiroDe(kColDestino) : 0;
        // Under "Novo Faturamento" any row with a destination is undone, which also covers a
        // transfer left incomplete. Under the other reason only rows marked 1 are: a row with
        // destination 300 and mark 0 gives 0 here and is skipped.
        if (vPedidoDestino <= 0)
            continue;
        ok = t->DesfazerTransferenciaPedidoOrigemDestino(inteiroDe(QStringLiteral("SEQUENCIAL_PEDIDO")), vPedidoDestino);
        if (ok) {
            // Clearing the mark as each row succeeds keeps the grid true to where the boxes are,
            // even if a later row fails.
            q->Edit();
            q->FieldByName(kColFinalizada)->SetAsInteger(0);
            q->Post();
        }
    }
    return ok;
}

// Undoes the transfer of one pair of orders, for a grid row whose destination was replaced. It
// takes the destination first, while the transfer object takes the origin first. A pair with a
// missing number has nothing to undo and passes.
bool TF_eDocCancelamentoBase::desfazTransferenciaPedido(double destino, double origem)
{
    if (!vNotaFaturamento || !abertas() || vConfirma || destino <= 0 || origem <= 0 || !criarTransferenciaExpedicao())
        return true;
    std::unique_ptr<ITransferenciaExpedicao> t = criarTransferenciaExpedicao()(this);
    return t->DesfazerTransferenciaPedidoOrigemDestino(origem, destino);
}

// Tells whether the shipped items have all been moved, and warns if not. When neither transfer
// control applies, as in a withdrawal, the answer stays true.
bool TF_eDocCancelamentoBase::validaTransferenciaConcluida()
{
    bool r = true;
    try {
        if (visivel(pnlRealizouTransferencia) && vNotaFaturamento)
            r = ckbRealizaTransferencia->isChecked();
        else if (visivel(pnlDocumentosItensLeitor) && rdbNovoFaturamento->isChecked() && abertas()) {
            db::Query* q = selecionadas();
            // One row without the mark 1 is enough to refuse, and the cursor stays on it.
            for (q->First(); !q->Eof(); q->Next())
                if (inteiroDe(kColFinalizada) != 1) {
                    r = false;
                    break;
                }
        }
    } catch (const std::exception&) {
        // If the state cannot be read the transfer counts as unfinished, so an error blocks the
        // confirmation instead of letting it through.
        r = false;
    }
    if (!r)
        ui::MessageDlg(QStringLiteral("ATENÇÃO!\rNão é possível prosseguir com o Cancelamento porque restaram itens da "
                                      "expedição pra serem transferidos para o Pedido de Destino! Por favor, clique "
                                      "novamente em ")
                           + QLatin1Char('"') + QStringLiteral("Transferência Expedição."),
                       ui::mtWarning, {ui::mbOK});
    return r;
}

// Handles Enter in the column of the chosen reason: posts the row, settles a replaced destination,
// validates and moves to the same column of the next document. False means the column belongs to
// the other reason, and the grid keeps the key.
bool TF_eDocCancelamentoBase::cxGrid2Level1NotasFatEnter(const QString& campo)
{
    const QString coluna = campo.toUpper();
    const QString doMotivo = rdbDesistenciaVenda->isChecked() ? kColRecepcao : kColDestino;
    if (coluna != doMotivo)
        return false;
    if (abertas()) {
        db::Query* q = selecionadas();
        if (coluna == kColDestino) {
            const int nota = inteiroDe(QStringLiteral("SEQUENCIAL_NOTA"));
            const int novo = inteiroDe(kColDestino);
            // The previous order counts only if it differs from the one now in the row. If note 55
            // was posted with 300 and now shows 400, anterior is 300; if it still shows 300, or
            // has no entry, anterior is 0 and nothing is undone.
            const auto postado = destinoPostado_.find(nota);
            const int anterior = (postado != destinoPostado_.end() && postado->second > 0 && postado->second != novo)
                ? postado->second
                : 0;
            // The typed value is posted before the undo, so the row is in a settled state when it
            // is opened again to record the outcome.
            if (q->State() == db::dsEdit || q->State() == db::dsInsert)
                q->Post();
            if (anterior > 0) {
                q->Edit();
                // If the boxes cannot leave the previous order, the row goes back to it, because
                // that is where they still are.
                if (!desfazTransferenciaPedido(anterior, inteiroDe(QStringLiteral("SEQUENCIAL_PEDIDO"))))
                    q->FieldByName(kColDestino)->SetAsInteger(anterior);
                else
                    // The boxes went back: the new destination needs its own transfer.
                    q->FieldByName(kColFinalizada)->SetAsInteger(0);
                q->Post();
            }
            // Read again from the row, because a failed undo may have put the previous order back.
            destinoPostado_[nota] = inteiroDe(kColDestino);
        }
        // May clear the destination and leave the row in edit state, so the post below has to come
        // after it.
        ValidaPedidoDestino();
        if (q->State() == db::dsEdit)
            q->Post();
        // The column is read before moving on, since changing the record can move the grid's
        // current cell.
        const int col = cxGrid2Level1NotasFat->currentIndex().column();
        q->Next();
        if (!q->Eof()) {
            // RecNo counts from 1 and the grid's records from 0. The record is then translated to
            // a view row, and a negative answer leaves the current cell where it is.
            const int linha = cxGrid2Level1NotasFat->RowOfRecord(q->RecNo() - 1);
            if (linha >= 0 && col >= 0)
                cxGrid2Level1NotasFat->setCurrentIndex(cxGrid2Level1NotasFat->model()->index(linha, col));
        }
    }
    return true;
}

// ---- The manager window's variant ----

TF_eDocCancelamento::TF_eDocCancelamento(QWidget* parent) : TF_eDocCancelamentoBase(parent) {}

// Done here and not in the base destructor: there, selecionadas() would no longer reach this
// class's override. It leaves the manager's selection unfiltered even if the window is destroyed
// without passing through either button.
TF_eDocCancelamento::~TF_eDocCancelamento()
{
    removerFiltro();
}

// Null while the manager window does not exist; abertas() turns that into "not open" for the base
// class.
db::Query* TF_eDocCancelamento::selecionadas() const
{
    return F_eDoc ? F_eDoc->Q_NFeSelecionada : nullptr;
}

db::Query* TF_eDocCancelamento::parametrosVendas() const
{
    return F_eDoc ? F_eDoc->Q_ParametrosVendas : nullptr;
}

// Without the manager window the answer is false, which makes configuraPaineis hide the panels and
// the confirmation ask for the justification only.
bool TF_eDocCancelamento::abaRomaneioVisivel() const
{
    return F_eDoc && F_eDoc->PageControl1->isTabVisible(F_eDoc->PageControl1->indexOf(F_eDoc->TabSheetRomaneio));
}

// The last argument marks the answer as confirmed. SpeedButton3Click calls this after
// carregaDadosCancelamento, which fills the fields passed here.
void TF_eDocCancelamento::responderConfirmado()
{
    if (F_eDoc)
        F_eDoc->dadosCancelamento(MemoJustificativaCancelamento->toPlainText(), vMotivoCancelamento, imprime,
                                  vRecepcaoFisica, vPedidoDestino, true);
}

// Leaves without confirming: the manager receives the data with printing at 0 and the last
// argument false. vConfirma is not set, so Close goes through FormClose and undoes the transfers
// made meanwhile.
void TF_eDocCancelamento::B_SairClick(QObject*)
{
    carregaDadosCancelamento();
    if (F_eDoc)
        F_eDoc->dadosCancelamento(MemoJustificativaCancelamento->toPlainText(), vMotivoCancelamento, 0, vRecepcaoFisica,
                                  vPedidoDestino, false);
    // With the filter off, the undo on closing also walks the documents without reader items;
    // FormShow blanked their destination, so they count as 0 and are skipped.
    removerFiltro();
    Close();
}

} // namespace talvo::edoc
