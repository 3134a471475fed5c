/*
 * Runs a modal form that collects what a freight bill needs for a set of outgoing notes and hands
 * it to a database procedure, which does the generating. The caller fills Notas,
 * sequencial_romaneio and frete_romaneio before showing the form, because FormShow reads them to
 * pick the company, the mode and the starting values. A company parameter sets automatic_, which
 * decides which of two group boxes is shown and which fields are sent later. Leaving a code field
 * or picking from its lookup runs the matching Sai method, which refreshes the description beside
 * it. B_GerarFreteClick then lists the notes in a helper table, calls the procedure, opens the
 * freight bills list and closes the form.
 */
#include "invoicing/U_GerarFrete.h"

#include "frame/U_DataModule_Library.h"
#include "frame/U_RotinasBanco.h"
#include "invoicing/Pesquisa.h"
#include "invoicing/U_Fretes_CTRC.h"
#include "platform/format/Numbers.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Guard.h"

#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QShortcut>
#include <QVBoxLayout>

#include <memory>

namespace talvo::invoicing {

namespace {

// Builds a query that is bound to the shared database and owned by dono, so it is destroyed with
// the form and needs no delete. It is left closed: parameters must be set and Open called by
// whoever uses it.
db::Query* novaQuery(QObject* dono, const char* nome, const QStringList& linhas)
{
    auto* q = new db::Query(dono);
    q->setObjectName(QString::fromLatin1(nome));
    q->SetDatabase(&frame::Data_Base());
    q->SQL().setLines(linhas);
    return q;
}

// Runs a step whenever a field loses keyboard focus. The object is a child of the field it
// watches, so the bare new in the constructor below leaves nothing to free: the field destroys its
// filter along with itself.
class Saida : public QObject {
public:
    Saida(QWidget* campo, std::function<void()> passo) : QObject(campo), passo_(std::move(passo))
    {
        campo->installEventFilter(this);
    }
    bool eventFilter(QObject*, QEvent* e) override
    {
        // The step goes through ui::guarded because an exception must not travel out of an event
        // filter into Qt's event loop. SaiPreco relies on this, as it stops with Abort on a bad
        // code.
        if (e->type() == QEvent::FocusOut)
            ui::guarded(passo_);
        // False lets the focus event carry on to the field, which still needs it to hide the
        // cursor and repaint.
        return false;
    }

private:
    std::function<void()> passo_;
};

// Reads a number typed in Brazilian style. Dots are taken as thousands separators and dropped
// before converting, so "1.234,50" becomes "1234,50" and gives 1234.5. An empty field counts as 0,
// while other text that is not a number raises the conversion error.
double numero(const QLineEdit* e)
{
    const QString t = e->text().trimmed();
    return t.isEmpty() ? 0.0 : format::StrToFloat(QString(t).remove(u'.'));
}

// Writes v with a fixed number of decimals and no thousands separator, in a form that numero can
// read back. With casas = 3 the pattern is "0.000", so 1234.5 shows as 1234,500.
void poeNumero(QLineEdit* e, double v, int casas)
{
    // Zero decimals needs its own pattern, as the general one would end in a bare decimal point.
    e->setText(casas == 0 ? format::FormatFloat(QStringLiteral("0"), v)
                          : format::FormatFloat(QStringLiteral("0.") + QString(casas, u'0'), v));
}

} // namespace

// Lists the notes of a load in note number order. The order matters to code that treats the first
// note as the leading one, as EmpresaNota does with Notas. A load without matching notes gives an
// empty list.
QList<NotaSelecionada> NotasDaCarga(const QVariant& sequencialRomaneio)
{
    db::Query q;
    q.SetDatabase(&frame::Data_Base());
    // The three columns are read by position below, so their order must match the fields of
    // NotaSelecionada. Notes in situation C or R are left out, and so are those whose SITUACAO is
    // null, since NOT IN is not true for a null.
    q.SQL().setLines({QStringLiteral("SELECT SEQUENCIAL_NOTA_SAIDA, SEQUENCIAL_PEDIDO, CODIGO_EMPRESA FROM TALVO_MAT.NOTA_SAIDA"),
                      QStringLiteral(" WHERE SEQUENCIAL_ROMANEIO = :ROMANEIO AND SITUACAO NOT IN ('C', 'R')"),
                      QStringLiteral(" ORDER BY NOTA_SAIDA")});
    q.ParamByName(QStringLiteral("ROMANEIO"))->SetValue(sequencialRomaneio);
    q.Open();
    QList<NotaSelecionada> notas;
    for (q.First(); !q.Eof(); q.Next())
        notas.append({q.Fields()[0]->Value(), q.Fields()[1]->Value(), q.Fields()[2]->Value()});
    return notas;
}

// Looks up the FRETE column of one load and returns it as text. A null value comes back as an
// empty string.
QString FreteDaCarga(const QVariant& sequencialRomaneio)
{
    return frame::BuscaCampoTabela(QStringLiteral("TALVO_VEN.ROMANEIO"), QStringLiteral("FRETE"),
                                   QStringLiteral("SEQUENCIAL_ROMANEIO"), QString(), sequencialRomaneio)
        .toString();
}

TF_GerarFrete::TF_GerarFrete(QWidget* parent) : framework::TF_Single_Form(parent)
{
    setObjectName(QStringLiteral("F_GerarFrete"));
    SetCaption(QStringLiteral("Gerar Frete"));
    Q_Parametros = novaQuery(this, "Q_Parametros",
                             {QStringLiteral("SELECT /*PRG #6631*/ calcula_frete_automatico FROM TALVO_VEN.PARAMETROS"),
                              QStringLiteral(" WHERE codigo_empresa = :codigo_empresa")});
    // An aggregate without GROUP BY returns exactly one row, and NVL turns a missing sum into 0.
    // FormShow can therefore read both totals without testing for an empty result, even for a note
    // that has no items or is in situation C or R.
    Q_Peso = novaQuery(this, "Q_Peso", {
        QStringLiteral("SELECT /*PRG #6631*/ NVL(SUM(I.PESO), 0) PESO_NOTA, NVL(SUM(I.QUANTIDADE), 0) QTDE_ITENS"),
        QStringLiteral("  FROM TALVO_MAT.NOTA_SAIDA N, TALVO_VEN.ITEM_SAIDA_PRODUTO I"),
        QStringLiteral(" WHERE N.SEQUENCIAL_NOTA_SAIDA = :SEQUENCIAL_NOTA_SAIDA"),
        QStringLiteral("   AND N.SITUACAO NOT IN ('C', 'R')"),
        QStringLiteral("   AND I.SEQUENCIAL_NOTA_SAIDA = N.SEQUENCIAL_NOTA_SAIDA"),
    });
    // Gross weight of the orders listed under key 0: each item's weight plus its
    // product's tare per invoiced unit (none for 'CCO' products).
    Q_FretePedidoAutomatico = novaQuery(this, "Q_FretePedidoAutomatico", {
        QStringLiteral("SELECT /*PRG #6631*/ R.SEQUENCIAL_TRANSPORTADORA, COUNT(DISTINCT P.SEQUENCIAL_PEDIDO) QUANTIDADE_PEDIDO,"),
        QStringLiteral("       SUM(NVL(I.QUANTIDADE_PESO, 0) + DECODE(PR.TIPO_CLASSIFICACAO, 'CCO', 0,"),
        QStringLiteral("           (NVL(PR.EMBALAGEM_INDIVIDUAL, 0) * NVL(PR.QUANTIDADE_EMBALAGEM, 0) + NVL(PR.TARA_PRODUCAO, 0))"),
        QStringLiteral("           * NVL(I.QUANTIDADE_FATURAR, 0))) PESO_BRUTO_TOTAL,"),
        QStringLiteral("       (SELECT NVL(SUM(NVL(X.VALOR_FRETE, 0)), 0) FROM TALVO_VEN.PEDIDO X"),
        QStringLiteral("         WHERE X.SEQUENCIAL_PEDIDO IN (SELECT K.NUMERO FROM TALVO.CLAUSULA_IN K WHERE K.CHAVE = 0)) VALOR_FRETE_TOTAL"),
        QStringLiteral("  FROM TALVO_VEN.ROMANEIO R, TALVO_VEN.PEDIDO P, TALVO_VEN.ITEM_PEDIDO I, TALVO_VEN.PRODUTO PR"),
        QStringLiteral(" WHERE R.SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO"),
        QStringLiteral("   AND P.SEQUENCIAL_PEDIDO IN (SELECT K.NUMERO FROM TALVO.CLAUSULA_IN K WHERE K.CHAVE = 0)"),
        QStringLiteral("   AND I.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO"),
        QStringLiteral("   AND PR.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO"),
        QStringLiteral(" GROUP BY R.SEQUENCIAL_TRANSPORTADORA"),
    });
    // Shared by SaiTransportadora, which opens it, and InsereObservacaoTransporte, which then
    // reads the subcontract flag from the same row. Both columns must stay in the select.
    Q_Transportadora = novaQuery(this, "Q_Transportadora",
                                 {QStringLiteral("SELECT razao_social, aceita_obs_subcontrato FROM TALVO_VEN.TRANSPORTADORA"),
                                  QStringLiteral(" WHERE sequencial_transportadora = :sequencial_transportadora")});
    Q_Observacao = novaQuery(this, "Q_Observacao",
                             {QStringLiteral("SELECT marca_veiculo, placa_veiculo, uf_placa FROM TALVO_VEN.ROMANEIO"),
                              QStringLiteral(" WHERE sequencial_romaneio = :sequencial_romaneio")});
    Q_Observacao_CTRC = novaQuery(this, "Q_Observacao_CTRC",
                                  {QStringLiteral("SELECT observacao_ctrc FROM TALVO_VEN.PARAMETROS"),
                                   QStringLiteral(" WHERE codigo_empresa = :codigo_empresa")});

    // The fields start as children of the form. Adding them to a group's layout moves them under
    // that group, which is why hiding a group later hides its fields too.
    const auto edit = [this](const char* nome, int largura = 90) {
        auto* e = new QLineEdit(this);
        e->setObjectName(QString::fromLatin1(nome));
        e->setMaximumWidth(largura);
        e->setAlignment(Qt::AlignRight);
        return e;
    };
    const auto botao = [this](const char* nome) {
        auto* b = new dataaware::TSpeedButton(QString::fromLatin1(nome), QStringLiteral("..."), QString(), this);
        b->setFixedWidth(24);
        return b;
    };
    auto* corpo = new QWidget(this);
    auto* coluna = new QVBoxLayout(corpo);
    auto* remetente = new QGroupBox(QStringLiteral("Remetente"), corpo);
    auto* gRem = new QGridLayout(remetente);
    NumEdit1 = edit("NumEdit1");
    b_Entidade_Remetente = botao("b_Entidade_Remetente");
    LabelRemetente = new QLabel(remetente);
    LabelUF = new QLabel(remetente);
    gRem->addWidget(new QLabel(QStringLiteral("Entidade"), remetente), 0, 0);
    gRem->addWidget(NumEdit1, 0, 1);
    gRem->addWidget(b_Entidade_Remetente, 0, 2);
    gRem->addWidget(LabelRemetente, 0, 3);
    gRem->addWidget(new QLabel(QStringLiteral("UF"), remetente), 0, 4);
    gRem->addWidget(LabelUF, 0, 5);
    gRem->setColumnStretch(3, 1);
    coluna->addWidget(remetente);

    // Shown in manual mode only. NumEdit6 lives in this group, yet it is used in both modes: when
    // the group is hidden it still carries the freight value that FormShow loaded and
    // B_GerarFreteClick sends.
    GroupManual = new QGroupBox(QStringLiteral("Composição do Frete"), corpo);
    GroupManual->setObjectName(QStringLiteral("GroupManual"));
    auto* gMan = new QGridLayout(GroupManual);
    NumEdit2 = edit("NumEdit2");
    B_Cidade_Destino = botao("B_Cidade_Destino");
    LabelPreco = new QLabel(GroupManual);
    LabelTipoFrete = new QLabel(GroupManual);
    NumEdit6 = edit("NumEdit6");
    NumEdit3 = edit("NumEdit3");
    B_NaturezaCarga = botao("B_NaturezaCarga");
    LabelNatureza = new QLabel(GroupManual);
    gMan->addWidget(new QLabel(QStringLiteral("Preço Frete"), GroupManual), 0, 0);
    gMan->addWidget(NumEdit2, 0, 1);
    gMan->addWidget(B_Cidade_Destino, 0, 2);
    gMan->addWidget(LabelPreco, 0, 3);
    gMan->addWidget(new QLabel(QStringLiteral("Tipo Frete"), GroupManual), 0, 4);
    gMan->addWidget(LabelTipoFrete, 0, 5);
    gMan->addWidget(new QLabel(QStringLiteral("Valor / Tonelada"), GroupManual), 1, 0);
    gMan->addWidget(NumEdit6, 1, 1);
    gMan->addWidget(new QLabel(QStringLiteral("Natureza Carga"), GroupManual), 2, 0);
    gMan->addWidget(NumEdit3, 2, 1);
    gMan->addWidget(B_NaturezaCarga, 2, 2);
    gMan->addWidget(LabelNatureza, 2, 3, 1, 3);
    gMan->setColumnStretch(3, 1);
    coluna->addWidget(GroupManual);

    // Shown in automatic mode only. It has its own cargo nature field, NumEdit9, so the two modes
    // never share that input.
    GroupAutomatico = new QGroupBox(QStringLiteral("Composição do Frete"), corpo);
    GroupAutomatico->setObjectName(QStringLiteral("GroupAutomatico"));
    auto* gAut = new QGridLayout(GroupAutomatico);
    cxRadioGroup1 = new dataaware::TDBRadioGroup(GroupAutomatico);
    cxRadioGroup1->setObjectName(QStringLiteral("cxRadioGroup1"));
    cxRadioGroup1->setTitle(QStringLiteral("Tipo Frete"));
    // The order of the items is part of the contract with the database: index plus 1 is sent as
    // the freight type, which gives the same 1, 2, 3 that the price lookup decodes as CARNE,
    // FARINHA and SEBO.
    cxRadioGroup1->SetItems({QStringLiteral("Carne"), QStringLiteral("Farinha"), QStringLiteral("Sebo")});
    cxRadioGroup1->SetColumns(3);
    NumEdit9 = edit("NumEdit9");
    SpeedButton4 = botao("SpeedButton4");
    LabelNatureza2 = new QLabel(GroupAutomatico);
    gAut->addWidget(cxRadioGroup1, 0, 0, 1, 4);
    gAut->addWidget(new QLabel(QStringLiteral("Natureza Carga"), GroupAutomatico), 1, 0);
    gAut->addWidget(NumEdit9, 1, 1);
    gAut->addWidget(SpeedButton4, 1, 2);
    gAut->addWidget(LabelNatureza2, 1, 3);
    gAut->setColumnStretch(3, 1);
    coluna->addWidget(GroupAutomatico);

    auto* pesos = new QWidget(corpo);
    auto* gPes = new QGridLayout(pesos);
    gPes->setContentsMargins(0, 0, 0, 0);
    NumEdit4 = edit("NumEdit4");
    // The weight of the notes is fixed, whereas NumEdit5 starts with the same figure and may be
    // changed. Both go to the procedure, as peso_nota and considerar_peso.
    NumEdit4->setReadOnly(true);
    NumEdit7 = edit("NumEdit7");
    NumEdit7->setReadOnly(true);
    NumEdit5 = edit("NumEdit5");
    Edit1 = edit("Edit1");
    Edit1->setAlignment(Qt::AlignLeft);
    b_transportadora = botao("b_transportadora");
    LabelTransportadora = new QLabel(pesos);
    gPes->addWidget(new QLabel(QStringLiteral("Peso Notas"), pesos), 0, 0);
    gPes->addWidget(NumEdit4, 0, 1);
    gPes->addWidget(new QLabel(QStringLiteral("Qtde Itens"), pesos), 0, 2);
    gPes->addWidget(NumEdit7, 0, 3);
    gPes->addWidget(new QLabel(QStringLiteral("Considerar Peso"), pesos), 0, 4);
    gPes->addWidget(NumEdit5, 0, 5);
    gPes->addWidget(new QLabel(QStringLiteral("Transportadora"), pesos), 1, 0);
    gPes->addWidget(Edit1, 1, 1);
    gPes->addWidget(b_transportadora, 1, 2);
    gPes->addWidget(LabelTransportadora, 1, 3, 1, 3);
    VuvoduRadioGroup1 = new dataaware::TDBRadioGroup(pesos);
    VuvoduRadioGroup1->setObjectName(QStringLiteral("VuvoduRadioGroup1"));
    // The index itself is sent as quem_paga, 0 for Pago and 1 for A Pagar, so reordering these
    // items would change the stored meaning.
    VuvoduRadioGroup1->SetItems({QStringLiteral("Pago"), QStringLiteral("A Pagar")});
    VuvoduRadioGroup1->SetColumns(2);
    gPes->addWidget(VuvoduRadioGroup1, 2, 0, 1, 4);
    coluna->addWidget(pesos);

    auto* obs = new QGroupBox(QStringLiteral("Observações"), corpo);
    auto* gObs = new QVBoxLayout(obs);
    Memo1 = new QPlainTextEdit(obs);
    Memo1->setObjectName(QStringLiteral("Memo1"));
    Memo1->setMaximumHeight(70);
    // The limit also holds for text set by the two observation buttons, because setPlainText
    // raises textChanged as typing does. A text of 230 characters keeps its first 200.
    connect(Memo1, &QPlainTextEdit::textChanged, this, [this] {
        // At most 200 characters are typed.
        const QString t = Memo1->toPlainText();
        if (t.size() > 200) {
            // Without the blocker, setting the shortened text would raise textChanged and enter
            // this handler again.
            const QSignalBlocker b(Memo1);
            Memo1->setPlainText(t.left(200));
            // setPlainText puts the cursor back at the start, which would make the next typed
            // character land in front of the text.
            Memo1->moveCursor(QTextCursor::End);
        }
    });
    B_ObservacaoPadrao = new dataaware::TSpeedButton(QStringLiteral("B_ObservacaoPadrao"),
                                                     QStringLiteral("Insere Observação Padrão (F8)"), QString(), obs);
    B_ObservacaoTransporte = new dataaware::TSpeedButton(QStringLiteral("B_ObservacaoTransporte"),
                                                         QStringLiteral("Insere Observação de Transporte"), QString(), obs);
    for (auto* b : {B_ObservacaoPadrao, B_ObservacaoTransporte})
        b->setFixedWidth(b->fontMetrics().horizontalAdvance(b->text()) + 24);
    auto* linhaObs = new QHBoxLayout;
    linhaObs->addWidget(B_ObservacaoPadrao);
    linhaObs->addWidget(B_ObservacaoTransporte);
    linhaObs->addStretch();
    gObs->addWidget(Memo1);
    gObs->addLayout(linhaObs);
    coluna->addWidget(obs);
    formLayout()->addWidget(corpo, 1);

    B_GerarFrete = new dataaware::TSpeedButton(QStringLiteral("B_GerarFrete"), QStringLiteral("Gerar Frete"), QString(), this);
    B_GerarFrete->setFixedWidth(B_GerarFrete->fontMetrics().horizontalAdvance(B_GerarFrete->text()) + 24);
    ToolBar1->insertBefore(B_GerarFrete, B_Sair);

    // Each field with a description beside it gets a filter that refreshes it on leaving. The two
    // cargo nature fields share one method and differ only in the field and label passed.
    new Saida(NumEdit1, [this] { SaiRemetente(); });
    new Saida(NumEdit2, [this] { SaiPreco(); });
    new Saida(NumEdit3, [this] { SaiNatureza(NumEdit3, LabelNatureza); });
    new Saida(NumEdit9, [this] { SaiNatureza(NumEdit9, LabelNatureza2); });
    new Saida(Edit1, [this] { SaiTransportadora(); });
    B_GerarFrete->OnClick = [this](QObject* s) { B_GerarFreteClick(s); };
    B_ObservacaoPadrao->OnClick = [this](QObject*) { InsereObservacaoPadrao(); };
    B_ObservacaoTransporte->OnClick = [this](QObject*) { InsereObservacaoTransporte(); };
    // WidgetShortcut limits F8 to the moments when the memo itself has the focus, so the key does
    // nothing from the other fields.
    auto* f8 = new QShortcut(QKeySequence(Qt::Key_F8), Memo1, nullptr, nullptr, Qt::WidgetShortcut);
    // The button handlers are plain callbacks, but this one is a Qt slot, and exceptions must not
    // leave a slot. A failing query is therefore handled by the guard.
    connect(f8, &QShortcut::activated, this, [this] { ui::guarded([this] { InsereObservacaoPadrao(); }); });
    // Offers only entities whose type is allowed to the connected database user, through the setup
    // tables filtered by USER. DISTINCT is needed because an entity with several allowed
    // relationships would otherwise appear once for each.
    b_Entidade_Remetente->OnClick = [this](QObject*) {
        const QVariant v = PesquisaFrete(
            QStringLiteral("SELECT DISTINCT E.Id_Entidade \"Entidade\", E.nome \"Razão Social\", E.fantasia \"Fantasia\", "
                           "E.cpf_cnpj \"CPF / CNPJ\" FROM TALVO_VEN.ENTIDADE E, TALVO_VEN.RELACIONAMENTO_ENTIDADE R "
                           "WHERE R.ID_ENTIDADE = E.ID_ENTIDADE AND R.ID_TIPO_ENTIDADE IN (SELECT I.ID_TIPO_ENTIDADE FROM "
                           "TALVO_VEN.ITEM_SETUP_ENTIDADE I, TALVO_VEN.SETUP_ENTIDADE S WHERE S.ID_SETUP_ENTIDADE = "
                           "I.ID_SETUP_ENTIDADE AND S.USERNAME = USER) ORDER BY 2"),
            1, 2);
        // A null result leaves the field as it was. After a choice the check is called directly,
        // since setText changes the field without any loss of focus that would trigger it.
        if (!v.isNull()) {
            NumEdit1->setText(v.toString());
            SaiRemetente();
        }
    };
    // The company is worked out at each click, so the list follows the notes the form holds at
    // that time. SaiPreco filters by the same company, which means a price picked here is also
    // found there.
    B_Cidade_Destino->OnClick = [this](QObject*) {
        const QVariant v = PesquisaFrete(
            QStringLiteral("SELECT ID_PRECO_FRETE \"Código\", COMPLEMENTO_CIDADE \"Descrição\", DECODE(TIPO_FRETE, 1, "
                           "'CARNE', 2, 'FARINHA', 3, 'SEBO') \"Tipo Frete\" FROM TALVO_PEC.PRECO_FRETE WHERE "
                           "CODIGO_EMPRESA = %1 ORDER BY 2, 3")
                .arg(EmpresaNota().toLongLong()),
            1, 2);
        if (!v.isNull()) {
            NumEdit2->setText(v.toString());
            SaiPreco();
        }
    };
    // One lookup serves both modes. The caller passes the field to fill and the label that belongs
    // to it.
    const auto natureza = [this](QLineEdit* campo, QLabel* rotulo) {
        const QVariant v = PesquisaFrete(QStringLiteral("SELECT Id_Natureza_Carga \"Código\", DESCRICAO \"Descrição\" FROM "
                                                        "TALVO_PEC.NATUREZA_CARGA WHERE NVL(Situacao, 'A') <> 'I' ORDER BY 1"),
                                         1, 2);
        if (!v.isNull()) {
            campo->setText(v.toString());
            SaiNatureza(campo, rotulo);
        }
    };
    // The lookup is captured by value because it is a local of the constructor, which has ended by
    // the time a button is clicked.
    B_NaturezaCarga->OnClick = [this, natureza](QObject*) { natureza(NumEdit3, LabelNatureza); };
    SpeedButton4->OnClick = [this, natureza](QObject*) { natureza(NumEdit9, LabelNatureza2); };
    // Lists only carriers that accept the subcontract observation. A code typed by hand can name a
    // different carrier, so InsereObservacaoTransporte tests the flag itself.
    b_transportadora->OnClick = [this](QObject*) {
        // The code is the second column in this select, hence 2, 1 here where the other lookups
        // pass 1, 2.
        const QVariant v = PesquisaFrete(QStringLiteral("SELECT razao_social \"Razão Social\", Sequencial_Transportadora "
                                                        "\"Código\" FROM TALVO_VEN.TRANSPORTADORA WHERE "
                                                        "ACEITA_OBS_SUBCONTRATO = 1 ORDER BY 1"),
                                         2, 1);
        if (!v.isNull()) {
            Edit1->setText(v.toString());
            SaiTransportadora();
        }
    };
    resize(640, 536);
}

// Gives the company that parameters, prices and the sender are looked up for. Only the first note
// counts, so all notes in the list are treated as belonging to its company; with no notes the
// current company is used.
QVariant TF_GerarFrete::EmpresaNota() const
{
    return Notas.isEmpty() ? frame::EmpresaAtual() : Notas.first().codigo_empresa;
}

// Sets the mode and fills the starting values. The company and the notes must be known first,
// because the parameter row, the weights and the sender all depend on them.
void TF_GerarFrete::FormShow(QObject* Sender)
{
    TF_Single_Form::FormShow(Sender);
    Q_Parametros->Close();
    Q_Parametros->ParamByName(QStringLiteral("codigo_empresa"))->SetValue(EmpresaNota());
    Q_Parametros->Open();
    // A company without a parameter row falls into manual mode, the same as one whose flag is 0.
    automatico_ = !Q_Parametros->IsEmpty()
        && Q_Parametros->FieldByName(QStringLiteral("CALCULA_FRETE_AUTOMATICO"))->AsInteger() != 0;
    cxRadioGroup1->SetItemIndex(0);
    double peso = 0, itens = 0;
    if (automatico_) {
        // Key 0 of the helper table holds the orders that Q_FretePedidoAutomatico sums. It has to
        // be emptied first, or orders left from an earlier showing would be added to the weight.
        frame::LimpaClausulaIn(0);
        for (const NotaSelecionada& n : Notas) {
            Q_Peso->Close();
            Q_Peso->ParamByName(QStringLiteral("SEQUENCIAL_NOTA_SAIDA"))->SetValue(n.sequencial_nota_saida);
            Q_Peso->Open();
            // Only the item count is taken here. In automatic mode the weight comes from the
            // orders, so PESO_NOTA of the same row is not used.
            itens += Q_Peso->FieldByName(QStringLiteral("QTDE_ITENS"))->AsFloat();
            // A null order would turn into 0 and be listed as order number 0. Several notes may
            // share one order: the query tests membership with IN, so its items are still summed
            // once.
            if (!n.sequencial_pedido.isNull())
                frame::InsereClausulaIn(0, n.sequencial_pedido.toDouble());
        }
        Q_FretePedidoAutomatico->Close();
        Q_FretePedidoAutomatico->ParamByName(QStringLiteral("SEQUENCIAL_ROMANEIO"))->SetValue(sequencial_romaneio);
        Q_FretePedidoAutomatico->Open();
        // This query has a GROUP BY, so it returns no row when no listed order has items. The
        // weight then stays 0 and the carrier field is not filled.
        if (!Q_FretePedidoAutomatico->IsEmpty()) {
            // For example, an item weighing 500 with 10 units to invoice, packaging 0.2 times 5
            // and production tare 1 has a tare of 2 per unit, so it adds 500 + 20 = 520. A 'CCO'
            // product adds just the 500.
            peso = Q_FretePedidoAutomatico->FieldByName(QStringLiteral("PESO_BRUTO_TOTAL"))->AsFloat();
            // The total comes from a subselect over the orders alone. Summed in the main join, an
            // order with three items would count its freight value three times.
            poeNumero(NumEdit6, Q_FretePedidoAutomatico->FieldByName(QStringLiteral("VALOR_FRETE_TOTAL"))->AsFloat(), 2);
            Edit1->setText(Q_FretePedidoAutomatico->FieldByName(QStringLiteral("SEQUENCIAL_TRANSPORTADORA"))->AsString());
            SaiTransportadora();
        }
        poeNumero(NumEdit4, peso, 3);
        poeNumero(NumEdit5, peso, 3);
        GroupAutomatico->setVisible(true);
        GroupManual->setVisible(false);
        // 536 is the full height set in the constructor. The height of the hidden group is taken
        // off so that no gap is left: a group 110 high gives a form of 426.
        resize(width(), 536 - GroupManual->sizeHint().height());
    } else {
        // Manual mode needs no order list. Weight and item count are both added up note by note.
        for (const NotaSelecionada& n : Notas) {
            Q_Peso->Close();
            Q_Peso->ParamByName(QStringLiteral("SEQUENCIAL_NOTA_SAIDA"))->SetValue(n.sequencial_nota_saida);
            Q_Peso->Open();
            peso += Q_Peso->FieldByName(QStringLiteral("PESO_NOTA"))->AsFloat();
            itens += Q_Peso->FieldByName(QStringLiteral("QTDE_ITENS"))->AsFloat();
        }
        poeNumero(NumEdit4, peso, 3);
        poeNumero(NumEdit5, peso, 3);
        GroupManual->setVisible(true);
        GroupAutomatico->setVisible(false);
        resize(width(), 536 - GroupAutomatico->sizeHint().height());
    }
    poeNumero(NumEdit7, itens, 3);
    // Only the exact letter E preselects Pago. Any other value, an empty one included, preselects
    // A Pagar.
    VuvoduRadioGroup1->SetItemIndex(frete_romaneio == QLatin1String("E") ? 0 : 1);
    db::Query q;
    q.SetDatabase(&frame::Data_Base());
    // Finds the entity that stands for the company itself by matching tax numbers.
    q.SQL().setLines({QStringLiteral("SELECT E.ID_ENTIDADE FROM TALVO_VEN.ENTIDADE E, TALVO_FIS.EMPRESA F"),
                      QStringLiteral(" WHERE F.CODIGO_EMPRESA = :CODIGO_EMPRESA AND E.CPF_CNPJ = F.CGC")});
    q.ParamByName(QStringLiteral("CODIGO_EMPRESA"))->SetValue(EmpresaNota());
    q.Open();
    if (!q.IsEmpty()) {
        NumEdit1->setText(q.FieldByName(QStringLiteral("ID_ENTIDADE"))->AsString());
        SaiRemetente();
        // When the company has its own entity the sender is fixed and can no longer be changed.
        // Otherwise field and lookup stay open for the user to fill in.
        NumEdit1->setEnabled(false);
        b_Entidade_Remetente->SetEnabled(false);
    }
}

// Refreshes the sender's name and state. An empty or zero code clears both labels, and so does an
// unknown one, with no message; this differs from SaiPreco, which refuses a bad code.
void TF_GerarFrete::SaiRemetente()
{
    const QString t = NumEdit1->text().trimmed();
    if (t.isEmpty() || numero(NumEdit1) == 0) {
        LabelRemetente->clear();
        LabelUF->clear();
        return;
    }
    db::Query q;
    q.SetDatabase(&frame::Data_Base());
    // An entity may have several customer records, and a subselect in the column list may return
    // one row at most. MAX reduces them to one: customers in PR and SP give SP.
    q.SQL().setLines({QStringLiteral("SELECT E.NOME, (SELECT MAX(CI.UF) FROM TALVO_FIN.CLIENTE CL, TALVO_FIN.CEP CEP,"),
                      QStringLiteral("       TALVO_FIN.CIDADE CI WHERE CL.ID_ENTIDADE = E.ID_ENTIDADE AND CL.CEP = CEP.CEP"),
                      QStringLiteral("       AND CEP.CODIGO_CIDADE = CI.ID_CIDADE) UF"),
                      QStringLiteral("  FROM TALVO_VEN.ENTIDADE E WHERE E.ID_ENTIDADE = :ID_ENTIDADE")});
    q.ParamByName(QStringLiteral("ID_ENTIDADE"))->SetAsFloat(numero(NumEdit1));
    q.Open();
    LabelRemetente->setText(q.IsEmpty() ? QString() : q.FieldByName(QStringLiteral("NOME"))->AsString());
    LabelUF->setText(q.IsEmpty() ? QString() : q.FieldByName(QStringLiteral("UF"))->AsString());
}

// Checks the price code and loads its description, type and value. Leaving the field empty or at 0
// is allowed and resets the three.
void TF_GerarFrete::SaiPreco()
{
    if (numero(NumEdit2) == 0) {
        LabelPreco->clear();
        LabelTipoFrete->clear();
        NumEdit6->setText(QStringLiteral("0,00"));
        return;
    }
    db::Query q;
    q.SetDatabase(&frame::Data_Base());
    q.SQL().setLines({QStringLiteral("SELECT COMPLEMENTO_CIDADE, TIPO_FRETE, VALOR_FRETE FROM TALVO_PEC.PRECO_FRETE"),
                      QStringLiteral(" WHERE ID_PRECO_FRETE = :ID_PRECO_FRETE AND CODIGO_EMPRESA = :CODIGO_EMPRESA")});
    q.ParamByName(QStringLiteral("ID_PRECO_FRETE"))->SetAsFloat(numero(NumEdit2));
    q.ParamByName(QStringLiteral("CODIGO_EMPRESA"))->SetValue(EmpresaNota());
    q.Open();
    // The query also filters by company, so a code that exists only for another company is
    // rejected like an unknown one. A price without a description is refused as well.
    if (q.IsEmpty() || q.FieldByName(QStringLiteral("COMPLEMENTO_CIDADE"))->AsString().isEmpty()) {
        ui::MessageDlg(QStringLiteral("Código preço frete inválido!"), ui::mtError, {ui::mbOK});
        // Focus returns to the field before Abort ends the method, so the lines below never read
        // from a missing row.
        NumEdit2->setFocus(Qt::OtherFocusReason);
        ui::Abort();
    }
    LabelPreco->setText(q.FieldByName(QStringLiteral("COMPLEMENTO_CIDADE"))->AsString());
    static const QStringList tipos{QStringLiteral("CARNE"), QStringLiteral("FARINHA"), QStringLiteral("SEBO")};
    const int tipo = q.FieldByName(QStringLiteral("TIPO_FRETE"))->AsInteger();
    // Types are numbered from 1 and the list from 0: type 2 reads tipos[1], FARINHA. A value
    // outside 1 to 3 shows an empty label and never indexes past the list.
    LabelTipoFrete->setText(tipo >= 1 && tipo <= 3 ? tipos[tipo - 1] : QString());
    // The value is loaded again each time the check runs, so one typed by hand in NumEdit6 lasts
    // only until the price field is next left or picked.
    poeNumero(NumEdit6, q.FieldByName(QStringLiteral("VALOR_FRETE"))->AsFloat(), 2);
}

// Shows the description of a cargo nature for either mode. It reads and writes only the field and
// label it is given, and 0 or empty clears the label.
void TF_GerarFrete::SaiNatureza(QLineEdit* campo, QLabel* rotulo)
{
    if (numero(campo) == 0) {
        rotulo->clear();
        return;
    }
    rotulo->setText(frame::BuscaCampoTabela(QStringLiteral("TALVO_PEC.NATUREZA_CARGA"), QStringLiteral("DESCRICAO"),
                                            QStringLiteral("ID_NATUREZA_CARGA"), QString(), numero(campo))
                        .toString());
}

// Opens Q_Transportadora for the typed carrier and leaves it open on purpose, since
// InsereObservacaoTransporte reads another column of the row.
void TF_GerarFrete::SaiTransportadora()
{
    const QString t = Edit1->text().trimmed();
    if (t.isEmpty() || t == QLatin1String("0")) {
        LabelTransportadora->clear();
        return;
    }
    Q_Transportadora->Close();
    // Text that is not a number becomes -1 here and raises no error. B_GerarFreteClick converts
    // the same field strictly.
    Q_Transportadora->ParamByName(QStringLiteral("sequencial_transportadora"))->SetAsFloat(format::StrToFloatDef(t, -1));
    Q_Transportadora->Open();
    if (!Q_Transportadora->IsEmpty())
        LabelTransportadora->setText(Q_Transportadora->FieldByName(QStringLiteral("RAZAO_SOCIAL"))->AsString());
}

// Puts the company's standard observation in the memo. It replaces whatever was typed, unlike
// InsereObservacaoTransporte, which appends.
void TF_GerarFrete::InsereObservacaoPadrao()
{
    Q_Observacao_CTRC->Close();
    Q_Observacao_CTRC->ParamByName(QStringLiteral("codigo_empresa"))->SetValue(EmpresaNota());
    Q_Observacao_CTRC->Open();
    const QString padrao =
        Q_Observacao_CTRC->IsEmpty() ? QString() : Q_Observacao_CTRC->FieldByName(QStringLiteral("OBSERVACAO_CTRC"))->AsString();
    if (padrao.isEmpty())
        ui::MessageDlg(QStringLiteral("Observação não cadastrada"), ui::mtError, {ui::mbOK});
    else
        Memo1->setPlainText(padrao);
}

// Appends a sentence naming the subcontracted carrier and the vehicle recorded on the load. It
// needs a carrier in Edit1 and stops with a message when that carrier's flag is 0.
void TF_GerarFrete::InsereObservacaoTransporte()
{
    const QString t = Edit1->text().trimmed();
    if (t.isEmpty() || t == QLatin1String("0")) {
        ui::MessageDlg(QStringLiteral("Informe a Transportadora!"), ui::mtWarning, {ui::mbOK});
        Edit1->setFocus(Qt::OtherFocusReason);
        return;
    }
    // Brings the query and the name label in line with what Edit1 holds now, before either is used
    // below.
    SaiTransportadora();
    if (Q_Transportadora->Active() && !Q_Transportadora->IsEmpty()
        && Q_Transportadora->FieldByName(QStringLiteral("ACEITA_OBS_SUBCONTRATO"))->AsInteger() == 0) {
        ui::MessageDlg(QStringLiteral("Observação não permitida para esta Transportadora! "), ui::mtInformation, {ui::mbOK});
        Edit1->setFocus(Qt::OtherFocusReason);
        return;
    }
    Q_Observacao->Close();
    Q_Observacao->ParamByName(QStringLiteral("sequencial_romaneio"))->SetValue(sequencial_romaneio);
    Q_Observacao->Open();
    // With no row for the load each part is an empty string, so the sentence is still built, with
    // blanks for the vehicle.
    const auto c = [&](const char* n) {
        return Q_Observacao->IsEmpty() ? QString() : Q_Observacao->FieldByName(QString::fromLatin1(n))->AsString();
    };
    // The fixed words take 74 of the 200 characters the memo keeps, which leaves 126 for the
    // earlier text, the carrier's name and the vehicle. Anything beyond is cut from the end. No
    // separator is added after the earlier text.
    Memo1->setPlainText(Memo1->toPlainText() + QStringLiteral("TRANSPORTE SUBCONTRATADO COM ") + LabelTransportadora->text()
                        + QStringLiteral(", PROPRIETARIA DO VEICULO MARCA ") + c("MARCA_VEICULO")
                        + QStringLiteral(", PLACA ") + c("PLACA_VEICULO") + QStringLiteral(", UF ") + c("UF_PLACA"));
}

// Sends the form to the procedure, then shows the result. The notes are not parameters of the
// call: they go into the helper table under key 1, apart from the orders under key 0.
void TF_GerarFrete::B_GerarFreteClick(QObject*)
{
    // Clearing first also covers a second click after a failed attempt, which would otherwise find
    // the earlier notes still listed.
    frame::LimpaClausulaIn(1);
    for (const NotaSelecionada& n : Notas)
        frame::InsereClausulaIn(1, n.sequencial_nota_saida.toDouble());
    // The carrier must be a number; an empty one stops here with the conversion error.
    const double transportadora = format::StrToFloat(Edit1->text().trimmed(), QStringLiteral("Transportadora"));
    db::Query q;
    q.SetDatabase(&frame::Data_Base());
    // Call and COMMIT run in one block. An error raised in the procedure skips the COMMIT, since
    // control leaves the block at that point.
    q.SQL().setLines({
        QStringLiteral("begin"),
        QStringLiteral("  talvo_pec.pkg_frete_ctrc.gerar_frete(:sequencial_romaneio, :id_entidade_remetente, :id_preco_frete,"),
        QStringLiteral("    :id_natureza_carga, :quem_paga, :observacao, :sequencial_transportadora, :considerar_peso,"),
        QStringLiteral("    :valor_frete, :peso_nota, :tipo_frete);"),
        QStringLiteral("  COMMIT;"),
        QStringLiteral("end;"),
    });
    q.ParamByName(QStringLiteral("sequencial_romaneio"))->SetValue(sequencial_romaneio);
    q.ParamByName(QStringLiteral("id_entidade_remetente"))->SetAsFloat(numero(NumEdit1));
    // Automatic mode has no price row, so 0 is sent in place of a code, even if the hidden field
    // holds something.
    q.ParamByName(QStringLiteral("id_preco_frete"))->SetAsFloat(automatico_ ? 0.0 : numero(NumEdit2));
    q.ParamByName(QStringLiteral("id_natureza_carga"))->SetAsFloat(automatico_ ? numero(NumEdit9) : numero(NumEdit3));
    q.ParamByName(QStringLiteral("quem_paga"))->SetAsInteger(VuvoduRadioGroup1->ItemIndex());
    q.ParamByName(QStringLiteral("observacao"))->SetAsString(Memo1->toPlainText());
    q.ParamByName(QStringLiteral("sequencial_transportadora"))->SetAsFloat(transportadora);
    q.ParamByName(QStringLiteral("considerar_peso"))->SetAsFloat(numero(NumEdit5));
    // The meaning depends on the mode: the orders' total freight in automatic mode, the value per
    // tonne in manual mode.
    q.ParamByName(QStringLiteral("valor_frete"))->SetAsFloat(numero(NumEdit6));
    q.ParamByName(QStringLiteral("peso_nota"))->SetAsFloat(numero(NumEdit4));
    // With Farinha chosen the index is 1 and 2 is sent. Manual mode sends the constant 1.
    q.ParamByName(QStringLiteral("tipo_frete"))->SetAsInteger(automatico_ ? cxRadioGroup1->ItemIndex() + 1 : 1);
    q.ExecSQL();
    {
        // The inner block destroys the list as soon as its modal run ends, before this form
        // closes.
        std::unique_ptr<TF_Fretes_CTRC> lista(new TF_Fretes_CTRC());
        lista->ShowModal();
    }
    Close();
}

} // namespace talvo::invoicing
