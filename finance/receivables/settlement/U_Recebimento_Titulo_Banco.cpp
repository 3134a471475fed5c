/*
 * Runs the window that turns a prepared settlement into one bank movement. Showing it loads the
 * account and history defaults of the settlement type, and the exit handlers then resolve what the
 * user types into descriptions, permissions and the account key `seq_conta`. The title rows are
 * not held here: grid, total and confirmation all work on the settlement window's
 * `Q_Recebimento_Titulo`, and edits to a row go through the detail window. Confirming repeats the
 * account and document checks in that order, fills a `Movimento`, hands it to `GravaMovimento` and
 * refreshes the open-title list. Closing rolls back a transaction that is still open.
 */
#include "finance/receivables/settlement/ComponentesLiquidacao.h"
#include "finance/receivables/settlement/U_Recebimento_Titulo_Banco.h"

#include "finance/receivables/settlement/RegrasLiquidacao.h"
#include "finance/receivables/settlement/U_Recebimento_Titulo.h"
#include "finance/receivables/settlement/U_Recebimento_Titulo_Banco_Detalhe.h"
#include "frame/U_DataModule_Library.h"
#include "frame/U_Desktop.h"
#include "frame/U_RotinasBanco.h"
#include "framework/C_PesquisaGlobal.h"
#include "platform/format/Format.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Guard.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QShowEvent>
#include <QVBoxLayout>

#include <memory>

namespace talvo::finance {

// Points to the window constructed last; the destructor clears it.
TF_Recebimento_Titulo_Banco* F_Recebimento_Titulo_Banco = nullptr;

namespace {

using liquidacao::cor;
using liquidacao::rotulo;
using liquidacao::pesquisa;

// The company filter of the account check and search.
const char* kFiltroEmpresa = "   AND (c.codigo_empresa = :codigo_empresa OR c.codigo_empresa IN (SELECT f.codigo_empresa "
                             "FROM talvo_fis.filial f WHERE f.codigo_empresa_filial = :codigo_empresa))";

} // namespace

// Keeps a plain pointer to the settlement window, which also serves as parent. The settlement
// type, the company and the title rows are read through that pointer at each use, so the
// settlement window has to outlive this one.
TF_Recebimento_Titulo_Banco::TF_Recebimento_Titulo_Banco(TF_Recebimento_Titulo* liquidacao)
    : framework::TFilter(liquidacao), liquidacao_(liquidacao)
{
    setObjectName(QStringLiteral("F_Recebimento_Titulo_Banco"));
    SetCaption(QStringLiteral("Recebimento Título"));
    // Changing window flags hides a widget that is already visible, so this belongs here, before
    // the first show.
    setWindowFlags(windowFlags() & ~Qt::WindowCloseButtonHint);
    F_Recebimento_Titulo_Banco = this;
    detalhe_ = new TF_Recebimento_Titulo_Banco_Detalhe(liquidacao, this);
    F_Recebimento_Titulo_Banco_Detalhe = detalhe_;

    auto* grupo = new QGroupBox(QStringLiteral("Títulos Selecionados"), this);
    auto* vg = new QVBoxLayout(grupo);
    DBGrid1 = new dataaware::TDBGrid(grupo);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    // The grid is bound to the settlement window's data source, so moving the cursor of that query
    // anywhere also moves the row selected here.
    DBGrid1->SetDataSource(liquidacao->DS_Recebimento_Titulo);
    DBGrid1->SetReadOnly(true);
    DBGrid1->SetColumns({{QStringLiteral("CODIGO_ESPECIE"), QStringLiteral("Espécie")},
                         {QStringLiteral("NUMERO_TITULO"), QStringLiteral("Título")},
                         {QStringLiteral("VALOR_BRUTO"), QStringLiteral("Bruto")},
                         {QStringLiteral("ACRESCIMOS"), QStringLiteral("Acréscimos")},
                         {QStringLiteral("DESCONTOS"), QStringLiteral("Descontos")},
                         {QStringLiteral("VALOR_LIQUIDO"), QStringLiteral("Líquido")}});
    vg->addWidget(DBGrid1, 1);
    auto* hb = new QHBoxLayout;
    b_modifica = new dataaware::TSpeedButton(QStringLiteral("b_modifica"), QStringLiteral("Modifica"), QString(), grupo);
    b_exclui = new dataaware::TSpeedButton(QStringLiteral("b_exclui"), QStringLiteral("Exclui"), QString(), grupo);
    hb->addStretch(1);
    hb->addWidget(b_modifica);
    hb->addWidget(b_exclui);
    vg->addLayout(hb);
    formLayout()->addWidget(grupo, 1);
    PopupMenu2 = new dataaware::TPopupMenu(QStringLiteral("PopupMenu2"), this);
    Modifica1 = PopupMenu2->add(new dataaware::TMenuItem(QStringLiteral("Modifica1"), QStringLiteral("&Modifica"),
                                                         QKeySequence(Qt::Key_Return), this));
    Exclui1 = PopupMenu2->add(new dataaware::TMenuItem(QStringLiteral("Exclui1"), QStringLiteral("&Exclui"),
                                                       QKeySequence(Qt::CTRL | Qt::Key_Delete), this));
    // With `WidgetShortcut` the keys act only while the grid itself has the focus. A wider context
    // would let Return in one of the edits below open the selected title.
    for (auto* m : {Modifica1, Exclui1}) {
        m->setShortcutContext(Qt::WidgetShortcut);
        DBGrid1->addAction(m);
    }

    auto* baixo = new QWidget(this);
    auto* g = new QGridLayout(baixo);
    auto botao = [baixo](const char* nome) {
        return new dataaware::TSpeedButton(QString::fromLatin1(nome), QStringLiteral("..."), QString(), baixo);
    };
    Edit3 = new dataaware::TEdit(QStringLiteral("Edit3"), baixo);
    b_conta = botao("b_conta");
    Label12 = rotulo(baixo, "Label12");
    Label6 = rotulo(baixo, "Label6");
    Label22 = rotulo(baixo, "Label22");
    Label16 = rotulo(baixo, "Label16");
    Label11 = rotulo(baixo, "Label11");
    Edit5 = new dataaware::TEdit(QStringLiteral("Edit5"), baixo);
    b_historico = botao("b_historico");
    Label13 = rotulo(baixo, "Label13");
    Edit6 = new dataaware::TEdit(QStringLiteral("Edit6"), baixo);
    b_especie = botao("b_especie");
    Edit7 = new dataaware::TEdit(QStringLiteral("Edit7"), baixo);
    // This dash stays as the document text unless the user replaces it or `FormShow` writes a
    // generated number over it.
    Edit7->SetText(QStringLiteral("-"));
    DateEdit1 = new QDateEdit(baixo);
    DateEdit1->setObjectName(QStringLiteral("DateEdit1"));
    DateEdit1->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    DateEdit1->setCalendarPopup(true);
    Label9 = new QLabel(baixo);
    Label9->setObjectName(QStringLiteral("Label9"));
    Label9->setStyleSheet(QStringLiteral("color: blue; font-weight: bold"));
    Label14 = rotulo(baixo, "Label14");
    // Puts a caption in column 0 of row `l` and the given widgets side by side in column 1, with
    // the stretch keeping them to the left. For example, `linha(1, "Banco", {Label6, Label22})`
    // shows the bank code and the bank name on the second row. The caption is created without a
    // parent because the layout gives it one.
    auto linha = [g](int l, const QString& texto, std::initializer_list<QWidget*> ws) {
        g->addWidget(new QLabel(texto), l, 0);
        auto* h = new QHBoxLayout;
        for (QWidget* w : ws)
            h->addWidget(w);
        h->addStretch(1);
        g->addLayout(h, l, 1);
    };
    linha(0, QStringLiteral("Conta"), {Edit3, b_conta, Label12});
    linha(1, QStringLiteral("Banco"), {Label6, Label22});
    linha(2, QStringLiteral("Agência"), {Label16, Label11});
    linha(3, QStringLiteral("Histórico"), {Edit5, b_historico, Label13});
    linha(4, QStringLiteral("Espécie"), {Edit6, b_especie});
    linha(5, QStringLiteral("Documento"), {Edit7});
    linha(6, QStringLiteral("Data"), {DateEdit1});
    linha(7, QStringLiteral("Total"), {Label9, Label14});
    formLayout()->addWidget(baixo);

    Q_Work_Recebimento = new db::Query(this);
    Q_Work_Recebimento->setObjectName(QStringLiteral("Q_Work_Recebimento"));
    Q_Work_Recebimento->SetDatabase(&frame::Data_Base());
    Q_Work_Recebimento->SQL().setLines({QStringLiteral("SELECT SEQUENCIAL_MOVIMENTO_BANCARIO, SEQUENCIAL_TITULO_RECEBER,"),
                                        QStringLiteral("CONTA_ACRESCIMO1, CODIGO_TIPO_BAIXA, VALOR_BRUTO, VALOR_LIQUIDO,"),
                                        QStringLiteral("ACRESCIMO1, ACRESCIMO2, DESCONTO1, DESCONTO2, DATA, CONTA_ACRESCIMO2,"),
                                        QStringLiteral("CONTA_DESCONTO1, CONTA_DESCONTO2 FROM WORK_RECEBIMENTO")});

    // F3 in a field acts as its "..." button, but only while that button is enabled. This way a
    // field locked by the settlement type or by the history cannot be searched from the keyboard
    // either.
    auto f3 = [](dataaware::TEdit* e, dataaware::TSpeedButton* b) {
        e->OnKeyDown = [b](QObject*, ui::Word& key, ui::TShiftState) {
            if (key == ui::VK_F3 && b->isEnabled())
                b->Click();
        };
    };
    f3(Edit3, b_conta);
    f3(Edit5, b_historico);
    f3(Edit6, b_especie);
    // The handlers can throw, through `ui::Abort` or a database error, and Qt does not support
    // exceptions passing through its event loop, so each one runs inside `ui::guarded`. The
    // function is copied into the closure because the callback outlives this call.
    auto guarda = [this](std::function<void()> f) { return [this, f](QObject*) { ui::guarded(this, f); }; };
    Edit3->OnExit = guarda([this] { Edit3Exit(Edit3); });
    Edit5->OnExit = guarda([this] { Edit5Exit(Edit5); });
    Edit7->OnExit = guarda([this] { Edit7Exit(Edit7); });
    b_conta->OnClick = guarda([this] { b_contaClick(); });
    b_historico->OnClick = guarda([this] { b_historicoClick(); });
    b_especie->OnClick = guarda([this] { b_especieClick(); });
    b_modifica->OnClick = guarda([this] { b_modificaClick(); });
    b_exclui->OnClick = guarda([this] { b_excluiClick(); });
    Modifica1->OnClick = [this](QObject*) { b_modifica->Click(); };
    // The menu item is not disabled together with the button, so the button's state is checked
    // here. Going through `Click` also keeps the guard that was set on the button.
    Exclui1->OnClick = [this](QObject*) {
        if (b_exclui->Enabled())
            b_exclui->Click();
    };
    DBGrid1->OnDblClick = [this](QObject*) { b_modifica->Click(); };
    resize(620, 520);
}

// Each global is cleared only if it still points to this window's objects. If a second window was
// built before this one is destroyed, the globals already belong to the second one and must stay.
TF_Recebimento_Titulo_Banco::~TF_Recebimento_Titulo_Banco()
{
    if (F_Recebimento_Titulo_Banco_Detalhe == detalhe_)
        F_Recebimento_Titulo_Banco_Detalhe = nullptr;
    if (F_Recebimento_Titulo_Banco == this)
        F_Recebimento_Titulo_Banco = nullptr;
}

int TF_Recebimento_Titulo_Banco::empresa() const
{
    return liquidacao_->empresa_liquidacao;
}

// The type comes from `Edit3` of the settlement window, not from the `Edit3` here, which holds the
// account number. Empty or non-numeric text gives 0.
int TF_Recebimento_Titulo_Banco::tipoBaixa() const
{
    return liquidacao_->Edit3->Text().trimmed().toInt();
}

// This setting drives three places that have to agree: `FormShow` takes a sequence number,
// `Edit7Exit` looks for a duplicate document, and `B_OKClick` passes the number as the movement
// key instead of 0.
bool TF_Recebimento_Titulo_Banco::geraDocumento() const
{
    return frame::ValorConfiguracao(QStringLiteral("gera_doc_sequencial_bancario")).toInt() == 1;
}

void TF_Recebimento_Titulo_Banco::showEvent(QShowEvent* event)
{
    framework::TFilter::showEvent(event);
    // Spontaneous show events come from the window system, for instance when a minimised window is
    // restored. Running `FormShow` for them would take another sequence number and overwrite the
    // account and history already typed.
    if (!event->spontaneous()) {
        ui::guarded(this, [this] { FormShow(); });
        liquidacao::alargaParaGrade(this, DBGrid1);
    }
}

// Whatever has to be kept must be committed before the close event arrives, since a transaction
// still open at that point is undone.
void TF_Recebimento_Titulo_Banco::closeEvent(QCloseEvent* event)
{
    db::Database& base = frame::Data_Base();
    if (base.InTransaction())
        base.Rollback();
    framework::TFilter::closeEvent(event);
}

// Prepares the fields from the settlement type. It fills in the account number but does not
// resolve it: `seq_conta` and the bank and branch labels are set only when `Edit3Exit` runs, at
// the latest from `B_OKClick`.
void TF_Recebimento_Titulo_Banco::FormShow()
{
    if (geraDocumento()) {
        // The number is taken at each opening, before the user confirms. It serves both as the
        // document text and as the key of the movement, and a double holds whole numbers exactly
        // up to 2^53.
        seq_movimento_bancario = double(frame::ProximoValorSequencia(QStringLiteral("talvo_fin.sq_movimento_bancario")));
        Edit7->SetText(QString::number(qlonglong(seq_movimento_bancario)));
    }
    // This has to come before the history is loaded below, because `Edit5Exit` then sets
    // `b_especie` again from the history's own permission.
    if (operacao == QLatin1String("N")) {
        for (QWidget* w : std::initializer_list<QWidget*>{Edit3, Edit6, DateEdit1, b_especie, b_exclui})
            w->setEnabled(true);
    }
    db::Query q;
    q.SetDatabase(&frame::Data_Base());
    // The outer join keeps the row of a type that has no default account. The account number is
    // then empty, while the permissions and the default history are still read.
    q.SQL().setLines({QStringLiteral("SELECT c.numero_conta, b.permite_alterar_conta, b.codigo_historico_bancario,"),
                      QStringLiteral("       b.permite_alterar_historico"),
                      QStringLiteral("  FROM talvo_fin.tipo_baixa b, talvo_fin.conta_corrente c"),
                      QStringLiteral(" WHERE c.sequencial_conta_corrente(+) = b.sequencial_conta_corrente"),
                      QStringLiteral("   AND b.codigo_tipo_baixa = :codigo_tipo_baixa")});
    q.ParamByName(QStringLiteral("codigo_tipo_baixa"))->SetValue(tipoBaixa());
    q.Open();
    const bool alteraConta = q.FieldByName(QStringLiteral("PERMITE_ALTERAR_CONTA"))->AsInteger() != 0;
    const bool alteraHistorico = q.FieldByName(QStringLiteral("PERMITE_ALTERAR_HISTORICO"))->AsInteger() != 0;
    Edit3->SetText(q.FieldByName(QStringLiteral("NUMERO_CONTA"))->AsString());
    cor(Edit3, alteraConta);
    Edit5->SetText(q.FieldByName(QStringLiteral("CODIGO_HISTORICO_BANCARIO"))->AsString());
    // The null sender suppresses the error message, so a type without a default history opens
    // quietly with the focus on the history field.
    Edit5Exit(nullptr);
    cor(Edit5, alteraHistorico);
    b_historico->SetEnabled(alteraHistorico);
    b_conta->SetEnabled(alteraConta);
}

// Turns the typed account number into `seq_conta` and the descriptive labels. The account is
// looked up together with the settlement type and company, so the same number may be valid for one
// settlement and refused for another. On failure `seq_conta` keeps its previous value, and the
// abort stops the caller from using it.
void TF_Recebimento_Titulo_Banco::Edit3Exit(QObject*)
{
    const bool local = frame::ValorConfiguracao(QStringLiteral("utiliza_empresa_local")).toInt() == 1;
    const auto c = liquidacao::LeContaCorrente(frame::Data_Base(), Edit3->Text(), tipoBaixa(), empresa(), local);
    if (!c) {
        ui::MessageDlg(QStringLiteral("Número de Conta Corrente Inválido !"), ui::mtError, {ui::mbOK});
        Edit3->setFocus(Qt::OtherFocusReason);
        // Execution must not continue past this call, because `c` is dereferenced right below.
        ui::Abort();
    }
    seq_conta = c->sequencial.toDouble();
    Label12->setText(c->nome);
    Label6->setText(c->banco);
    Label16->setText(c->agencia);
    Label22->setText(c->nomeBanco);
    Label11->setText(c->nomeAgencia);
}

// Loads the description and the movement species of a history code. Unlike `Edit3Exit` it does not
// abort. An unknown code gives no message here, but it empties `Edit6` and disables the species
// search, and `B_OKClick` refuses an empty species.
void TF_Recebimento_Titulo_Banco::Edit5Exit(QObject* Sender)
{
    const QString codigo = Edit5->Text().trimmed();
    if (codigo.isEmpty()) {
        if (Sender)
            ui::MessageDlg(QStringLiteral("Histórico Inexistente !"), ui::mtError, {ui::mbOK});
        Label13->setText(QStringLiteral("-"));
        Edit5->setFocus(Qt::OtherFocusReason);
        return;
    }
    db::Query q;
    q.SetDatabase(&frame::Data_Base());
    q.SQL().setLines({QStringLiteral("SELECT descricao, codigo_especie_movimento, permite_alterar_especie"),
                      QStringLiteral("  FROM talvo_fin.historico_bancario"),
                      QStringLiteral(" WHERE codigo_historico = :codigo")});
    q.ParamByName(QStringLiteral("codigo"))->SetAsString(codigo);
    q.Open();
    // The fields are read by position: 0 is the description, 1 the species, 2 the permission to
    // change it. A column inserted into the SELECT shifts these indexes.
    Label13->setText(q.IsEmpty() ? QString() : q.Fields()[0]->AsString());
    Edit6->SetText(q.IsEmpty() ? QString() : q.Fields()[1]->AsString());
    const bool altera = !q.IsEmpty() && q.Fields()[2]->AsInteger() != 0;
    cor(Edit6, altera);
    b_especie->SetEnabled(altera);
}

// Looks for the same document number under the current account and species, so `seq_conta` must
// already be resolved; `B_OKClick` calls `Edit3Exit` first for that reason. With generated numbers
// switched off nothing is checked.
void TF_Recebimento_Titulo_Banco::Edit7Exit(QObject*)
{
    if (!geraDocumento())
        return;
    if (liquidacao::DocumentoUsado(frame::Data_Base(), seq_conta, Edit7->Text(), Edit6->Text())) {
        ui::MessageDlg(QStringLiteral("ATENÇÃO: Já existe este nº de documento para esta espécie e conta bancária !"),
                       ui::mtError, {ui::mbOK});
        Edit7->setFocus(Qt::OtherFocusReason);
        ui::Abort();
    }
}

void TF_Recebimento_Titulo_Banco::b_contaClick()
{
    Edit3->setFocus(Qt::OtherFocusReason);
    const bool local = frame::ValorConfiguracao(QStringLiteral("utiliza_empresa_local")).toInt() == 1;
    QStringList sql{QStringLiteral("SELECT c.numero_conta \"Conta\", c.nome \"Nome\", a.codigo_agencia \"Agência\""),
                    QStringLiteral("  FROM talvo_fin.conta_corrente c, talvo_fin.agencia a"),
                    QStringLiteral(" WHERE a.sequencial_agencia(+) = c.sequencial_agencia"),
                    QStringLiteral("   AND c.ativa = 1 AND c.nome like :wordsearch"),
                    QStringLiteral("   AND talvo_fin.pkg_tipo_baixa.permissao_conta_corrente(:tipo_baixa, "
                                   "c.sequencial_conta_corrente) = 1")};
    QVariantMap params{{QStringLiteral("tipo_baixa"), tipoBaixa()}};
    // The clause and its parameter are added together, as the statement has no `:codigo_empresa`
    // without the clause. It accepts accounts of the company itself and of companies that have it
    // as a branch: if company 3 is registered as a branch of company 1, a settlement of company 3
    // lists the accounts of both.
    if (local) {
        sql << QString::fromLatin1(kFiltroEmpresa);
        params.insert(QStringLiteral("codigo_empresa"), empresa());
    }
    const QVariant conta = pesquisa(sql, params, 1, true);
    if (conta.isNull())
        return;
    Edit3->SetText(conta.toString());
    // Runs the exit check at once, so that the key and the labels match the chosen account without
    // waiting for the focus to leave the field.
    Edit3Exit(b_conta);
}

void TF_Recebimento_Titulo_Banco::b_historicoClick()
{
    Edit5->setFocus(Qt::OtherFocusReason);
    // The 2 picks the column whose value comes back, counted from 1: here the code, which stands
    // after the description. The account search passes 1 because its number comes first.
    const QVariant codigo = pesquisa({QStringLiteral("SELECT descricao \"Descrição\", codigo_historico \"Código\""),
                                      QStringLiteral("  FROM TALVO_FIN.Historico_Bancario"),
                                      QStringLiteral(" WHERE descricao like :wordsearch")},
                                     {}, 2, true);
    if (codigo.isNull())
        return;
    Edit5->SetText(codigo.toString());
    Edit5Exit(b_historico);
}

// Offers only species whose `tipo` is 'C'. A cancelled search leaves the current species in place,
// and the document check that depends on the species is repeated on confirmation.
void TF_Recebimento_Titulo_Banco::b_especieClick()
{
    Edit6->setFocus(Qt::OtherFocusReason);
    const QVariant especie =
        pesquisa({QStringLiteral("SELECT codigo_especie_movimento \"Espécie\", tipo \"Tipo\""),
                  QStringLiteral("  FROM TALVO_FIN.Especie_Movimento"), QStringLiteral(" WHERE tipo = 'C'")},
                 {}, 1, false);
    if (!especie.isNull())
        Edit6->SetText(especie.toString());
}

// Adds up the net values of the title rows; a closed query shows a zero total. The loop moves the
// shared cursor to the end, so callers cannot count on the selected title afterwards.
void TF_Recebimento_Titulo_Banco::AtualizaTotal()
{
    db::Query* q = liquidacao_->Q_Recebimento_Titulo;
    double total = 0;
    if (q->Active())
        for (q->First(); !q->Eof(); q->Next())
            total += q->FieldByName(QStringLiteral("VALOR_LIQUIDO"))->AsFloat();
    Label9->setText(format::FormatFloat(QStringLiteral("#,###,###,##0.00"), total));
}

void TF_Recebimento_Titulo_Banco::b_modificaClick()
{
    db::Query* q = liquidacao_->Q_Recebimento_Titulo;
    if (!q->Active() || q->IsEmpty())
        return;
    detalhe_->AlteraRegistro(q);
    // Reopening reads the rows again, so the grid and the total show the values as stored. The
    // detail window must therefore have written its change by the time `AlteraRegistro` returns.
    q->Close();
    q->Open();
    AtualizaTotal();
}

void TF_Recebimento_Titulo_Banco::b_excluiClick()
{
    db::Query* q = liquidacao_->Q_Recebimento_Titulo;
    if (!q->Active() || q->IsEmpty())
        return;
    // The query is not reopened here as it is after a change; the total is summed from the rows it
    // holds once `ExcluiRegistro` returns.
    detalhe_->ExcluiRegistro(q);
    AtualizaTotal();
}

// Validates, builds the movement and records it. The account check comes first because it sets the
// `seq_conta` used by the document check and by the movement. An abort in either check, or the
// early return for missing data, leaves before anything is recorded and before the base class
// handles the confirmation.
void TF_Recebimento_Titulo_Banco::B_OKClick(QObject* Sender)
{
    Edit3Exit(Sender);
    Edit7Exit(Sender);
    if (Edit3->Text().trimmed().isEmpty() || Edit6->Text().trimmed().isEmpty() || !DateEdit1->date().isValid()
        || Edit5->Text().trimmed().isEmpty()) {
        ui::MessageDlg(QStringLiteral("Falta Dados !"), ui::mtError, {ui::mbOK});
        return;
    }
    db::Query* titulos = liquidacao_->Q_Recebimento_Titulo;
    liquidacao::Movimento m;
    m.chave = geraDocumento() ? qlonglong(seq_movimento_bancario) : 0;
    // The movement belongs to the titles' company.
    if (titulos->Active() && !titulos->IsEmpty()) {
        // The cursor may be on any row, or past the last one after `AtualizaTotal`, so it is moved
        // to the first title before the company is read.
        titulos->First();
        m.empresa = titulos->FieldByName(QStringLiteral("CODIGO_EMPRESA"))->AsInteger();
    } else {
        m.empresa = empresa();
    }
    m.contaCorrente = seq_conta;
    m.data = DateEdit1->date();
    // `toInt` returns 0 for text that is not a number, so the flag is needed to tell the two
    // apart. A code such as "12a" raises an error here instead of being recorded as history 0.
    bool inteiro = false;
    const int historico = Edit5->Text().trimmed().toInt(&inteiro);
    if (!inteiro)
        throw std::runtime_error(QStringLiteral("'%1' is not a valid integer value").arg(Edit5->Text()).toStdString());
    m.historico = historico;
    m.especie = Edit6->Text();
    m.documento = Edit7->Text();
    // Recording comes before the refresh so that the list is read after the settlement. If it
    // throws, neither the refresh nor the base class confirmation runs.
    liquidacao::GravaMovimento(frame::Data_Base(), m);
    liquidacao_->Reativa_Sql();
    framework::TFilter::B_OKClick(Sender);
}

// Drops the cached changes that have not been applied to the title rows. The query belongs to the
// settlement window and stays in use there, so they would otherwise remain pending in it.
void TF_Recebimento_Titulo_Banco::B_CancelaClick(QObject* Sender)
{
    framework::TFilter::B_CancelaClick(Sender);
    db::Query* q = liquidacao_->Q_Recebimento_Titulo;
    if (q->Active())
        q->CancelUpdates();
}

} // namespace talvo::finance
