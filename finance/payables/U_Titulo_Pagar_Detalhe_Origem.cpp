// The payable title's origin: which origins may still be chosen, the entry-invoice
// tab, the contract, enrolment and sale-order rows, and the unlinking of the entry
// invoices when the origin no longer pays them.

#include "finance/payables/DetalheApoio.h"
#include "finance/payables/U_Titulo_Pagar.h"
#include "finance/payables/U_Titulo_Pagar_Detalhe.h"
#include "finance/payables/U_Titulo_Pagar_Vencimentos_Notas_Entrada.h"
#include "framework/C_PesquisaGlobal5.h"
#include "platform/dataaware/CxGrid.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Guard.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QVBoxLayout>

namespace talvo::finance::payables {

using namespace apoio;

namespace {

// Names are read as Latin-1, which suits the plain field names used here; accented captions go
// through fromUtf8 instead.
db::Field* campo(db::DataSet* d, const char* nome)
{
    return d->FieldByName(QString::fromLatin1(nome));
}

} // namespace

// Fills TabSheet6 and wires the origin handlers. It needs the queries, the page and the origin
// controls to exist already, because it assigns events on them directly; it is meant to run once,
// as a second call would build a second set of widgets.
void TF_Titulo_Pagar_Detalhe::criaControlesOrigem()
{
    // "Nota Entrada" / "Compensação": the entry invoices, and for an advance its totals
    // and the titles paid with it.
    auto* l = new QVBoxLayout(TabSheet6);
    p_Total = new QWidget(TabSheet6);
    p_Total->setObjectName(QStringLiteral("p_Total"));
    {
        auto* ds = new dataaware::DataSource(this);
        ds->SetDataSet(Q_Total);
        auto* h = new QHBoxLayout(p_Total);
        // Each pair is a caption and a field name, and the field name also serves as the edit's
        // object name.
        for (auto [rotulo, nome] : {std::pair{"Valor Título", "VALOR_ADIANTAMENTO"}, std::pair{"Compensado", "T_COMPENSADO"},
                                    std::pair{"Ressarcido", "T_RESARCIDO"}, std::pair{"Saldo", "SALDO"}}) {
            auto* e = texto(p_Total, nome, ds, nome);
            h->addWidget(new QLabel(QString::fromUtf8(rotulo), p_Total));
            h->addWidget(e);
        }
    }
    auto* grupoNota = new QGroupBox(QStringLiteral("Nota Entrada"), TabSheet6);
    gbNotaEntrada = grupoNota;
    gbNotaEntrada->setObjectName(QStringLiteral("gbNotaEntrada"));
    cxGrid2 = new dataaware::TcxGrid(gbNotaEntrada);
    cxGrid2->setObjectName(QStringLiteral("cxGrid2"));
    auto* dsNota = new dataaware::DataSource(this);
    dsNota->setObjectName(QStringLiteral("DS_NotaEntrada"));
    dsNota->SetDataSet(Q_NotaEntrada);
    cxGrid2->SetDataSource(dsNota);
    cxGrid2->SetColumns({{QStringLiteral("NOTA_ENTRADA"), QStringLiteral("Nota Entrada")},
                         {QStringLiteral("ESPECIE"), QStringLiteral("Espécie")},
                         {QStringLiteral("SERIE"), QStringLiteral("Série")},
                         {QStringLiteral("DATA_ENTRADA"), QStringLiteral("Data Entrada")},
                         {QStringLiteral("DATA_EMISSAO"), QStringLiteral("Data Emissão")},
                         {QStringLiteral("DESC_CATEGORIA"), QStringLiteral("Categoria")},
                         {QStringLiteral("VALOR_TOTAL"), QStringLiteral("Valor Total")},
                         {QStringLiteral("VALOR_PAGO"), QStringLiteral("Valor Pago")},
                         {QStringLiteral("ADIANTAMENTO"), QStringLiteral("Valor Adiantamento")},
                         {QStringLiteral("ORDEM_COMPRA"), QStringLiteral("Ordem Compra")}});
    const QString somaPaga = QStringLiteral(",0.00;,0.00;,0.00");
    cxGrid2->SetFooter({{QStringLiteral("VALOR_PAGO"), dataaware::skSum, somaPaga}});
    SpeedButton6 = new dataaware::TSpeedButton(QStringLiteral("SpeedButton6"), QStringLiteral("&Vencimentos"), QString(),
                                               gbNotaEntrada);
    B_AnexosNotaEntrada = new dataaware::TSpeedButton(QStringLiteral("B_AnexosNotaEntrada"), QStringLiteral(" &Anexos"),
                                                      QString(), gbNotaEntrada);
    {
        auto* v = new QVBoxLayout(gbNotaEntrada);
        auto* h = new QHBoxLayout;
        h->addWidget(SpeedButton6);
        h->addWidget(B_AnexosNotaEntrada);
        h->addStretch();
        v->addLayout(h);
        v->addWidget(cxGrid2, 1);
    }
    auto* grupoBaixa = new QGroupBox(QStringLiteral("Tipo Baixa"), TabSheet6);
    gbTipoBaixa = grupoBaixa;
    gbTipoBaixa->setObjectName(QStringLiteral("gbTipoBaixa"));
    DBGridTipoBaixa = new dataaware::TDBGrid(gbTipoBaixa);
    DBGridTipoBaixa->setObjectName(QStringLiteral("DBGridTipoBaixa"));
    {
        auto* ds = new dataaware::DataSource(this);
        ds->SetDataSet(Q_TipoBaixa);
        DBGridTipoBaixa->SetDataSource(ds);
        DBGridTipoBaixa->SetReadOnly(true);
        DBGridTipoBaixa->SetColumns({{QStringLiteral("SEQUENCIAL_TITULO_PAGAR"), QStringLiteral("Chave")},
                                     {QStringLiteral("NUMERO_TITULO"), QStringLiteral("Número")},
                                     {QStringLiteral("RAZAO_SOCIAL"), QStringLiteral("Fornecedor")},
                                     {QStringLiteral("DATA_BAIXA"), QStringLiteral("Data Baixa")},
                                     {QStringLiteral("VALOR_PAGO"), QStringLiteral("Valor Pago")}});
        DBGridTipoBaixa->SetFooter({{QStringLiteral("VALOR_PAGO"), dataaware::skSum, somaPaga}});
        (new QVBoxLayout(gbTipoBaixa))->addWidget(DBGridTipoBaixa);
    }
    // Both groups start with stretch 1. AplicaLayoutAbaNotaEntrada later changes the share of
    // gbNotaEntrada and hides what the origin does not need.
    l->addWidget(p_Total);
    l->addWidget(gbNotaEntrada, 1);
    l->addWidget(gbTipoBaixa, 1);

    // The title key is bound on each open, so a plain Close and Open, as in RG_OrigemClick,
    // reloads the invoices of the current title without the caller setting the parameter.
    Q_NotaEntrada->BeforeOpen = [this](db::DataSet&) {
        Q_NotaEntrada->ParamByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR"))->SetAsFloat(chave());
    };
    // The formats are applied again at each open, when the three fields are there to be found. The
    // attachments button needs a row to work on, so it follows whether the result is empty, here
    // and again on each scroll.
    Q_NotaEntrada->AfterOpen = [this](db::DataSet&) {
        for (const char* nome : {"VALOR_TOTAL", "VALOR_PAGO", "ADIANTAMENTO"})
            campo(Q_NotaEntrada, nome)->SetDisplayFormat(QStringLiteral(",0.00"));
        B_AnexosNotaEntrada->SetEnabled(!Q_NotaEntrada->IsEmpty());
    };
    Q_NotaEntrada->AfterScroll = [this](db::DataSet&) { B_AnexosNotaEntrada->SetEnabled(!Q_NotaEntrada->IsEmpty()); };
    SpeedButton6->OnClick = [this](QObject* s) { SpeedButton6Click(s); };
    // The grid's menu: "&Vencimentos" clicks its button while that is enabled.
    auto* menu = new dataaware::TPopupMenu(QStringLiteral("PopupMenu6"), this);
    menu->add(dataaware::TMenuItem::separator(QStringLiteral("N6"), menu));
    auto* vencimentos = menu->add(new dataaware::TMenuItem(QStringLiteral("Vencimentos1"), QStringLiteral("&Vencimentos"),
                                                           QKeySequence(QStringLiteral("Alt+V")), menu));
    vencimentos->OnClick = [this](QObject*) {
        if (SpeedButton6->Enabled())
            SpeedButton6->Click();
    };
    // Adding the action to the grid registers Alt+V with Qt, so the shortcut works without the
    // menu having been opened.
    cxGrid2->addAction(vencimentos);
    cxGrid2->setContextMenuPolicy(Qt::CustomContextMenu);
    // For a scroll area Qt reports the click in viewport coordinates, so the point is mapped
    // through the viewport; mapping through the grid itself could shift the menu by its header or
    // frame.
    connect(cxGrid2, &QWidget::customContextMenuRequested, this,
            [this, menu](const QPoint& p) { menu->popup(cxGrid2->viewport()->mapToGlobal(p)); });

    // The three events work as a set: entering remembers the current choice, clicking applies a
    // new one or returns to the remembered one, and leaving moves on to the contract when one is
    // expected.
    RG_Origem->OnEnter = [this](QObject* s) { RG_OrigemEnter(s); };
    RG_Origem->OnClick = [this](QObject* s) { RG_OrigemClick(s); };
    RG_Origem->OnExit = [this](QObject* s) { RG_OrigemExit(s); };
    B_Contrato->OnClick = [this](QObject* s) { B_ContratoClick(s); };
    DBEdit18->OnExit = [this](QObject* s) { DBEdit18Exit(s); };
    b_Matricula->OnClick = [this](QObject* s) { b_MatriculaClick(s); };
    btnOrdemVenda->OnClick = [this](QObject* s) { btnOrdemVendaClick(s); };
    f3(*DBEdit18, B_Contrato);
    f3(*dbdtDocumento, b_Matricula);
    // This is handled as a plain Qt line edit, whose editingFinished comes on Enter as well as on
    // loss of focus, so the lookup may run twice for one entry. The guard wrapper is there because
    // Qt does not support exceptions leaving a slot.
    connect(edtOrdemExp, &QLineEdit::editingFinished, this, [this] { ui::guarded([this] { edtOrdemExpExit(edtOrdemExp); }); });
    // Hidden until RG_OrigemChange shows the group that the chosen origin calls for.
    for (QWidget* w : std::initializer_list<QWidget*>{Label40, DBEdit18, B_Contrato, lblDocumento, dbdtDocumento, b_Matricula})
        w->setVisible(false);
}

void TF_Titulo_Pagar_Detalhe::RG_OrigemEnter(QObject*)
{
    // Holds the choice from when the group got the focus, not from the last click; RG_OrigemClick
    // returns to it if the user declines the unlinking.
    oldOrigem = RG_Origem->ItemIndex();
}

// Works in three stages: set the controls for the new origin, ask when invoices would be lost,
// then unlink them in the database. The first stage is already done when the question appears, so
// a refusal has to undo it.
void TF_Titulo_Pagar_Detalhe::RG_OrigemClick(QObject*)
{
    db::Query* t = MainTable;
    const int i = RG_Origem->ItemIndex();
    const bool comNota = i == 0 || i == 1 || i == 2;
    PageControl1->setTabVisible(PageControl1->indexOf(TabSheet6), comNota);
    DBEdit20->setEnabled(!comNota);
    if (i == 0 && editando(t))
        campo(t, "ORIGEM")->SetAsString(QStringLiteral("M"));
    // For an existing row the replication setting replaces the rule just applied. With index 4,
    // for example, DBEdit20 was enabled above, but it is disabled again here when replication is
    // on.
    if (t->State() == db::dsEdit) {
        const bool replica = configuracao("utiliza_replicacao_dados", "1");
        DBEdit20->setEnabled(!replica);
        b_Empresa->SetEnabled(!replica);
        DBEdit20->SetReadOnly(replica);
    }
    // Takes the look from isEnabled, so it must come after the last change to DBEdit20 above.
    for (dataaware::TDBEdit* e : {DBEdit2, DBEdit20})
        dataaware::showReadOnlyLook(e, !e->isEnabled());
    AplicaLocalCobrancaUsuario();
    RG_OrigemChange(RG_Origem);
    // Only index 3 and up give up the invoices. Index 1 leaves here; index 4 leaves too when no
    // invoice is loaded, and with two loaded it goes on to the question.
    if (i <= 2 || Q_NotaEntrada->IsEmpty())
        return;
    if (ui::MessageDlg(QStringLiteral("As notas relacionadas ao título serão excluidas!\rConfirma a exclusão?"),
                       ui::mtWarning, ui::mbYesNo)
        != ui::mrYes) {
        // Undoes the first stage: if the group was entered at index 2 and 4 was refused, index 2
        // comes back, ORIGEM is rewritten from it while editing, and RG_OrigemChange brings back
        // the tab and fields that the refused choice had hidden.
        RG_Origem->SetItemIndex(oldOrigem);
        if (editando(t))
            campo(t, "ORIGEM")->SetAsString(RG_Origem->Value());
        RG_Origem->update();
        RG_Origem->setFocus(Qt::OtherFocusReason);
        RG_OrigemChange(RG_Origem);
        return;
    }
    // The links go with the title's save, or stay when the editor is left without it.
    db::Database& base = frame::Data_Base();
    // The flag is set only when the transaction is started here, which tells it apart from one
    // that somebody else opened and has to end. In both cases the two statements below run inside
    // a transaction.
    if (!base.InTransaction()) {
        base.StartTransaction();
        desvinculoPendente_ = true;
    }
    // Both statements name their parameter alike, so one loop can bind the title key to each. The
    // title's own reference is emptied first, then its instalment links are deleted.
    for (const QStringList& sql :
         {QStringList{QStringLiteral("UPDATE TALVO_FIN.TITULO_PAGAR"), QStringLiteral("   SET SEQUENCIAL_NOTA_ENTRADA = NULL"),
                      QStringLiteral(" WHERE SEQUENCIAL_TITULO_PAGAR = :SEQUENCIAL_TITULO_PAGAR")},
          QStringList{QStringLiteral("DELETE FROM TALVO_MAT.VENCIMENTOS_NOTA"),
                      QStringLiteral("WHERE SEQUENCIAL_TITULO_PAGAR = :SEQUENCIAL_TITULO_PAGAR")}}) {
        db::Query q;
        q.SetDatabase(&base);
        q.SQL().setLines(sql);
        q.ParamByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR"))->SetAsFloat(chave());
        q.ExecSQL();
    }
    // The row in memory still holds the old invoice key; left there, a later save of the title
    // could write back the link just removed.
    if (editando(t))
        campo(t, "SEQUENCIAL_NOTA_ENTRADA")->Clear();
    Q_NotaEntrada->Close();
    Q_NotaEntrada->Open();
}

// Derives visibility from the group's value alone, so it can be called again at any time, as after
// a refused change. With value T and CONTRATO_CAMBIO 0, both the invoice tab and the contract
// fields show; with CONTRATO_CAMBIO 15, only the tab does. Value C shows the enrolment fields.
void TF_Titulo_Pagar_Detalhe::RG_OrigemChange(QObject*)
{
    const QString valor = RG_Origem->Value();
    const bool comNota = valor == QLatin1String("M") || valor == QLatin1String("T") || valor == QLatin1String("A");
    Label32->setVisible(comNota);
    PageControl1->setTabVisible(PageControl1->indexOf(TabSheet6), comNota);
    const bool contrato = valor == QLatin1String("T") && campo(MainTable, "CONTRATO_CAMBIO")->AsFloat() == 0;
    for (QWidget* w : std::initializer_list<QWidget*>{Label40, DBEdit18, B_Contrato})
        w->setVisible(contrato);
    const bool documento = valor == QLatin1String("C");
    for (QWidget* w : std::initializer_list<QWidget*>{lblDocumento, dbdtDocumento, b_Matricula})
        w->setVisible(documento);
}

void TF_Titulo_Pagar_Detalhe::RG_OrigemExit(QObject*)
{
    // The same test that makes DBEdit18 visible in RG_OrigemChange. Keep the two in step, or the
    // focus could be sent to a hidden edit.
    if (RG_Origem->Value() == QLatin1String("T") && campo(MainTable, "CONTRATO_CAMBIO")->AsFloat() == 0)
        DBEdit18->setFocus(Qt::OtherFocusReason);
}

// A stand-alone expense or a forecast can only stay or become "Outras Despesas".
void TF_Titulo_Pagar_Detalhe::desabilita_origem_avulso()
{
    // The rule depends on the row in the list form, so nothing is restricted while that form is
    // hidden or its query is closed.
    if (!lista_->isVisible() || !lista_->Q_TituloPagar->Active())
        return;
    // Taken from the stored row rather than from the radio group, so a click on another origin
    // does not change the outcome.
    const QString origem = campo(lista_->Q_TituloPagar, "ORIGEM")->AsString();
    if (origem != QLatin1String("D") && origem != QLatin1String("P"))
        return;
    // Each index is checked against the number of items, so a shorter group is accepted.
    for (int i : {0, 1, 2, 4, 5, 6})
        if (i < RG_Origem->Items().size())
            RG_Origem->SetItemEnabled(i, false);
    RG_Origem->SetItemEnabled(3, true);
}

// A pending or only seen forecast opened for change may be changed and become an
// expense; an approved or refused one may not.
void TF_Titulo_Pagar_Detalhe::habilita_origem_previsao()
{
    db::Query* t = lista_->Q_TituloPagar;
    const QString situacao = campo(t, "SITUACAO_APROVACAO")->AsString();
    // All three conditions must hold. A row being inserted leaves here even if it is a forecast,
    // because only dsEdit is accepted.
    if (t->State() != db::dsEdit || RG_Origem->Value() != QLatin1String("P")
        || (situacao != QLatin1String("N") && situacao != QLatin1String("V")))
        return;
    for (dataaware::TDBEdit* e : {DBEdit7, DBEdit1, DBEdit15}) {
        e->setEnabled(true);
        dataaware::showReadOnlyLook(e, false);
    }
    for (QWidget* w : std::initializer_list<QWidget*>{DBDateEdit2, DBDateEdit3, B_Especie, b_adiciona, b_modifica, b_exclui,
                                                       RG_Origem})
        w->setEnabled(true);
    // Qt keeps read-only apart from enabled, so the two memos are opened for typing by their own
    // flag.
    edmObservacao->setReadOnly(false);
    edmObservacaoPagEletronico->setReadOnly(false);
    // The group as a whole was enabled just above, so its items are now narrowed until only index
    // 3 can be clicked.
    for (int i : {0, 1, 2, 4, 5, 6})
        if (i < RG_Origem->Items().size())
            RG_Origem->SetItemEnabled(i, false);
    RG_Origem->SetItemEnabled(3, true);
}

// Reads ORIGEM from the dataset, not from the radio group, so it has to run after the field holds
// the origin to be shown. It sets both layouts in full, which lets the same form go from an
// advance to another title and back.
void TF_Titulo_Pagar_Detalhe::AplicaLayoutAbaNotaEntrada()
{
    const bool adiantamento = campo(MainTable, "ORIGEM")->AsString() == QLatin1String("A");
    p_Total->setVisible(adiantamento);
    gbTipoBaixa->setVisible(adiantamento);
    // For an advance the invoice group gets stretch 0 and at most 132 pixels, which leaves the
    // remaining height to the settlement grid. Otherwise it gets stretch 1, and QWIDGETSIZE_MAX
    // lifts the cap that an earlier advance may have left.
    if (auto* l = qobject_cast<QVBoxLayout*>(TabSheet6->layout()))
        l->setStretchFactor(gbNotaEntrada, adiantamento ? 0 : 1);
    gbNotaEntrada->setMaximumHeight(adiantamento ? 132 : QWIDGETSIZE_MAX);
    // A hidden Qt tab keeps its index, so the caption can be set whether or not the tab is
    // showing.
    PageControl1->setTabText(PageControl1->indexOf(TabSheet6),
                             adiantamento ? QStringLiteral("Compensação") : QStringLiteral("Nota Entrada"));
}

// Payroll titles are read-only here but for the electronic-payment note.
void TF_Titulo_Pagar_Detalhe::BloqueiaFolhaPagamento()
{
    // Works one way only: with another origin it returns without enabling anything again, so the
    // controls must get their normal state elsewhere.
    if (campo(MainTable, "ORIGEM")->AsString() != QLatin1String("L"))
        return;
    for (QWidget* w : std::initializer_list<QWidget*>{
             RG_Origem, DBEdit1, DBEdit2, DBEdit13, DBEdit15, DBEdit18, DBEdit20, DBEdit4, DBEdit7, dbMultaPerc, dbMoraPerc,
             DBEdit12, DBEdit8, DBEdit9, DBEdit14, DBEdit11, DBEdit16, DBEdit10, dbEdtTaxaBoleto, dbdtDocumento, DBComboBox1,
             VuvoduDBCalcEdit4, DBDateEdit1, DBDateEdit2, DBDateEdit3, DBDateEdit4, B_Local, b_Empresa, B_Especie,
             b_Fornecedor, B_Contrato, b_Matricula, b_indice, b_Banco, edmObservacao})
        w->setEnabled(false);
    // Left out of the list above and opened explicitly, since it may have been disabled or
    // read-only before this call.
    edmObservacaoPagEletronico->setEnabled(true);
    edmObservacaoPagEletronico->setReadOnly(false);
}

void TF_Titulo_Pagar_Detalhe::SpeedButton6Click(QObject*)
{
    // The order of the tests matters: the key is read only once the query is known to be open and
    // to have a row. A key below 1 is taken as no invoice.
    if (!Q_NotaEntrada->Active() || Q_NotaEntrada->IsEmpty()
        || campo(Q_NotaEntrada, "SEQUENCIAL_NOTA_ENTRADA")->AsFloat() < 1)
        return;
    TF_Titulo_Pagar_Vencimentos_Notas_Entrada dialogo;
    // The dialog gets its key before ShowModal, which does not return until the dialog is closed.
    dialogo.pb_Sequencial_Nota_Entrada = campo(Q_NotaEntrada, "SEQUENCIAL_NOTA_ENTRADA")->AsInteger();
    dialogo.ShowModal();
}

void TF_Titulo_Pagar_Detalhe::B_ContratoClick(QObject*)
{
    DBEdit18->setFocus(Qt::OtherFocusReason);
    // The number is put into the SQL as text, so it goes through an integer first: 10000000 stays
    // 10000000, whereas QString::number on the double would give 1e+07.
    const QString fornecedor = QString::number(qlonglong(campo(MainTable, "CODIGO_FORNECEDOR")->AsFloat()));
    // One arg call fills both places marked %1. The NVL lets contracts without a supplier of their
    // own through for any supplier, and the name shown for them comes from the contract type. The
    // 2 after the SQL matches the position of the contract key among the columns.
    const QVariant contrato = framework::F_PesquisaGlobal5->Open(
        QStringLiteral("SELECT /*PRG #4044*/ C.codigo_empresa \"Empresa\", C.id_contrato \"Contrato\", F.razao_social "
                       "\"Fornecedor\", C.data \"Emissão\", C.data_vencimento \"Vencimento\", C.valor \"Valor\" FROM "
                       "talvo_fin.contrato C, talvo_fin.tipo_contrato T, talvo_mat.fornecedor F WHERE C.id_tipo_contrato "
                       "= T.id_tipo_contrato AND NVL(C.codigo_fornecedor,T.CODIGO_FORNECEDOR_TIT) = F.codigo_fornecedor "
                       "AND T.tipo IN ('FO','DP','CG') AND NVL(C.codigo_fornecedor, %1) = %1 ORDER BY id_contrato")
            .arg(fornecedor),
        2, 1, 1, framework::pgWordSearch, QString());
    // A choice made while the title is not being edited is dropped; this handler does not open the
    // row for editing.
    if (!contrato.isNull() && editando(MainTable))
        campo(MainTable, "ID_CONTRATO")->SetValue(contrato);
}

void TF_Titulo_Pagar_Detalhe::DBEdit18Exit(QObject*)
{
    // The edit's text only decides whether to check at all; the values checked come from the
    // dataset fields below. Blank text passes, so this handler does not make the contract
    // mandatory.
    if (RG_Origem->Value() != QLatin1String("T") || DBEdit18->text().trimmed().isEmpty())
        return;
    db::Query q;
    q.SetDatabase(&frame::Data_Base());
    // Repeats the type and supplier conditions of the search in B_ContratoClick, so that a typed
    // contract is judged like a picked one. A change to one query belongs in the other too.
    q.SQL().setLines({QStringLiteral("SELECT /*PRG #4044*/ id_contrato FROM talvo_fin.contrato C, talvo_fin.tipo_contrato T"),
                      QStringLiteral("WHERE C.id_tipo_contrato = T.id_tipo_contrato AND T.tipo IN ('FO','DP','CG')"),
                      QStringLiteral("AND C.id_contrato = :p_id_contrato"),
                      QStringLiteral("AND NVL(C.codigo_fornecedor,:p_fornecedor) = :p_fornecedor")});
    q.ParamByName(QStringLiteral("p_id_contrato"))->SetValue(campo(MainTable, "ID_CONTRATO")->Value());
    // A contract without a supplier matches any supplier on the title. If the title has none, the
    // comparison is with NULL, no row comes back and the warning appears.
    q.ParamByName(QStringLiteral("p_fornecedor"))->SetValue(campo(MainTable, "CODIGO_FORNECEDOR")->Value());
    q.Open();
    if (!q.IsEmpty())
        return;
    ui::MessageDlg(QStringLiteral("Este contrato não pertence a este fornecedor !"), ui::mtWarning, {ui::mbOK});
    // The focus is put back before the abort, because nothing after Abort runs.
    DBEdit18->setFocus(Qt::OtherFocusReason);
    ui::Abort();
}

void TF_Titulo_Pagar_Detalhe::b_MatriculaClick(QObject*)
{
    dbdtDocumento->setFocus(Qt::OtherFocusReason);
    // Enrolments are limited to the title's company through class and course, with the company
    // number turned into integer text as in B_ContratoClick. The key is the first column here,
    // hence the 1 after the SQL.
    const QVariant matricula = framework::F_PesquisaGlobal5->Open(
        QStringLiteral("SELECT /*PRG #4044*/ M.Id_Matricula \"Matricula\", M.ano \"Ano\", M.id_pessoa_matriculada "
                       "\"Código\", P.Nome \"Aluno\", M.Situacao \"Situação\" FROM talvo_acad.matricula M, "
                       "talvo_acad.pessoa P, talvo_acad.serie S, talvo_acad.curso C WHERE m.id_pessoa_matriculada = "
                       "p.id_pessoa AND M.Id_Serie = S.Id_Serie AND S.Id_Curso = C.id_curso AND C.Codigo_Empresa = %1 "
                       "ORDER BY P.nome, M.ano")
            .arg(QString::number(qlonglong(campo(MainTable, "CODIGO_EMPRESA")->AsFloat()))),
        1, 1, 1, framework::pgWordSearch, QString());
    if (!matricula.isNull() && editando(MainTable))
        campo(MainTable, "DOCUMENTO")->SetAsString(matricula.toString());
}

void TF_Titulo_Pagar_Detalhe::btnOrdemVendaClick(QObject*)
{
    edtOrdemExp->setFocus(Qt::OtherFocusReason);
    const QVariant ordem = framework::F_PesquisaGlobal5->Open(
        QStringLiteral("SELECT /*PRG #7801*/ O.Descricao \"Descrição\", o.id_ordem_venda \"Nº Orden de Venda\", "
                       "O.numero_referencia_frigorifico \"N° Ref. Frigorífico\", O.numero_referencia_cliente \"N° Ref. "
                       "Cliente\" FROM talvo_ven.ordem_venda O"),
        2, 1, 1, framework::pgWordSearch, QString());
    // Cancelling the search keeps the order number and description already on screen.
    if (ordem.isNull())
        return;
    edtOrdemExp->setText(ordem.toString());
    // In Qt setText does not emit editingFinished, so the description lookup is called by hand.
    edtOrdemExpExit(edtOrdemExp);
}

void TF_Titulo_Pagar_Detalhe::edtOrdemExpExit(QObject*)
{
    // Serves both typed and picked numbers. A null result becomes an empty string, so the label is
    // cleared instead of keeping the description of the previous order.
    lblOrdemVenda->setText(buscaCampo(QStringLiteral("talvo_ven.ordem_venda"), QStringLiteral("Descricao"),
                                      QStringLiteral("id_ordem_Venda"), edtOrdemExp->text())
                               .toString());
}

} // namespace talvo::finance::payables
