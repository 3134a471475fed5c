/*
 * Edits one settlement title, the row on which the settlement window's title query currently
 * stands. The bound controls write straight into that row, so the amounts are not copied into
 * members and the settlement must outlive this window. Showing the form opens or closes the fields
 * from eight company switches; leaving an amount field then recomputes whichever of gross and net
 * the radio buttons do not select. Grava and Sair both start with the same exit step, and Grava
 * goes on to total the additions and discounts, require an account for a positive amount and store
 * the row. The opener can tell the two ways out apart by Tag.
 */
#include "finance/receivables/settlement/ComponentesLiquidacao.h"
#include "finance/receivables/settlement/U_Recebimento_Titulo_Banco_Detalhe.h"

#include "finance/receivables/settlement/RegrasLiquidacao.h"
#include "finance/receivables/settlement/U_Recebimento_Titulo.h"
#include "frame/U_DataModule_Library.h"
#include "frame/U_Desktop.h"
#include "framework/C_PesquisaGlobal.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Guard.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include <memory>

namespace talvo::finance {

// The window that creates the editor sets this pointer; the cheque window does so in its
// constructor and clears it in its destructor if it still points at its own editor.
TF_Recebimento_Titulo_Banco_Detalhe* F_Recebimento_Titulo_Banco_Detalhe = nullptr;

namespace {

using liquidacao::edit;
using liquidacao::texto;

// Enabled fields are white, the others take the menu colour; a disabled value keeps
// black text, so the cashier still reads what to collect.
void cor(QWidget* w, bool habilitado, const QColor& desligado = frame::clMenu)
{
    w->setEnabled(habilitado);
    QPalette p = w->palette();
    // Given without a colour group, the Base colour applies to the disabled state too, so the grey
    // or menu colour shows on a closed field. The black text below is set for the disabled group
    // alone.
    p.setColor(QPalette::Base, habilitado ? frame::clWhite : desligado);
    p.setColor(QPalette::Disabled, QPalette::Text, QColor(Qt::black));
    w->setPalette(p);
}

double valor(db::Query* q, const char* campo)
{
    return q->FieldByName(QString::fromLatin1(campo))->AsFloat();
}

} // namespace

// Builds the form on a four-column grid and wires the handlers. The bindings take the data source
// pointer as it is now, so the settlement must have created DS_Recebimento_Titulo before this
// runs.
TF_Recebimento_Titulo_Banco_Detalhe::TF_Recebimento_Titulo_Banco_Detalhe(TF_Recebimento_Titulo* liquidacao,
                                                                         QWidget* parent)
    : framework::TF_DetailGrid2(parent), liquidacao_(liquidacao)
{
    setObjectName(QStringLiteral("F_Recebimento_Titulo_Banco_Detalhe"));
    SetCaption(QStringLiteral("Detalhes Recebimento Título"));
    DS_Recebimento_Titulo = liquidacao->DS_Recebimento_Titulo;

    auto* corpo = new QWidget(this);
    auto* g = new QGridLayout(corpo);
    VuvoduDBDateTimeEdit1 = new dataaware::TDBDateEdit(corpo);
    VuvoduDBDateTimeEdit1->setObjectName(QStringLiteral("VuvoduDBDateTimeEdit1"));
    VuvoduDBDateTimeEdit1->SetDataSource(DS_Recebimento_Titulo);
    VuvoduDBDateTimeEdit1->SetDataField(QStringLiteral("DATA"));
    // The date starts closed; FormShow tests isEnabled() before choosing it as the first field.
    VuvoduDBDateTimeEdit1->setEnabled(false);
    DBText1 = texto(corpo, "DBText1", DS_Recebimento_Titulo, "CODIGO_ESPECIE");
    DBText2 = texto(corpo, "DBText2", DS_Recebimento_Titulo, "NUMERO_TITULO");
    DBText3 = texto(corpo, "DBText3", DS_Recebimento_Titulo, "DATA_VENCIMENTO");
    DBText4 = texto(corpo, "DBText4", DS_Recebimento_Titulo, "VALOR");
    DBText5 = texto(corpo, "DBText5", DS_Recebimento_Titulo, "VALOR_ABERTO");
    g->addWidget(new QLabel(QStringLiteral("Data"), corpo), 0, 0);
    g->addWidget(VuvoduDBDateTimeEdit1, 0, 1);
    g->addWidget(new QLabel(QStringLiteral("Título"), corpo), 0, 2);
    {
        auto* h = new QHBoxLayout;
        h->addWidget(DBText1);
        h->addWidget(DBText2, 1);
        g->addLayout(h, 0, 3);
    }
    g->addWidget(new QLabel(QStringLiteral("Vencimento"), corpo), 1, 0);
    g->addWidget(DBText3, 1, 1);
    g->addWidget(new QLabel(QStringLiteral("Valor"), corpo), 1, 2);
    g->addWidget(DBText4, 1, 3);
    g->addWidget(new QLabel(QStringLiteral("Valor em Aberto"), corpo), 2, 2);
    g->addWidget(DBText5, 2, 3);

    Radio_Bruto = new QRadioButton(QStringLiteral("&Bruto"), corpo);
    Radio_Bruto->setObjectName(QStringLiteral("Radio_Bruto"));
    // Gross is the starting choice. FormShow reads the buttons but does not reset them, so a later
    // show of the same window keeps the last selection.
    Radio_Bruto->setChecked(true);
    Radio_Liquido = new QRadioButton(QStringLiteral("&Líquido"), corpo);
    Radio_Liquido->setObjectName(QStringLiteral("Radio_Liquido"));
    DBEdit1 = edit(corpo, "DBEdit1", DS_Recebimento_Titulo, "VALOR_BRUTO");
    DBEdit6 = edit(corpo, "DBEdit6", DS_Recebimento_Titulo, "VALOR_LIQUIDO");
    g->addWidget(Radio_Bruto, 3, 0);
    g->addWidget(DBEdit1, 3, 1);
    g->addWidget(Radio_Liquido, 3, 2);
    g->addWidget(DBEdit6, 3, 3);

    // Builds one amount row with its account, search button and description, and returns the four
    // widgets through the reference parameters. The first call, for example, puts ACRESCIMO1 in
    // DBEdit7 and CONTA_CA1 in DBEdit11 on grid row 4.
    auto linhaConta = [&](int linha, const QString& rotulo, const char* nValor, const char* campoValor,
                          const char* nConta, const char* campoConta, const char* nBotao, const char* nLabel,
                          dataaware::TDBEdit*& eValor, dataaware::TDBEdit*& eConta, dataaware::TSpeedButton*& b,
                          QLabel*& l) {
        eValor = edit(corpo, nValor, DS_Recebimento_Titulo, campoValor);
        eConta = edit(corpo, nConta, DS_Recebimento_Titulo, campoConta);
        b = new dataaware::TSpeedButton(QString::fromLatin1(nBotao), QStringLiteral("..."), QString(), corpo);
        l = new QLabel(corpo);
        l->setObjectName(QString::fromLatin1(nLabel));
        g->addWidget(new QLabel(rotulo, corpo), linha, 0);
        g->addWidget(eValor, linha, 1);
        auto* h = new QHBoxLayout;
        h->addWidget(eConta);
        h->addWidget(b);
        h->addWidget(l, 1);
        g->addLayout(h, linha, 2, 1, 2);
    };
    linhaConta(4, QStringLiteral("Acréscimo"), "DBEdit7", "ACRESCIMO1", "DBEdit11", "CONTA_CA1", "b_ca1", "Label22",
               DBEdit7, DBEdit11, b_ca1, Label22);
    linhaConta(5, QStringLiteral("Acréscimo"), "DBEdit8", "ACRESCIMO2", "DBEdit12", "CONTA_CA2", "b_ca2", "Label1",
               DBEdit8, DBEdit12, b_ca2, Label1);
    linhaConta(6, QStringLiteral("Desconto"), "DBEdit9", "DESCONTO1", "DBEdit13", "CONTA_CD1", "b_cd1", "Label2",
               DBEdit9, DBEdit13, b_cd1, Label2);
    linhaConta(7, QStringLiteral("Desconto"), "DBEdit10", "DESCONTO2", "DBEdit14", "CONTA_CD2", "b_cd2", "Label3",
               DBEdit10, DBEdit14, b_cd2, Label3);
    DBMemo1 = new dataaware::TDBMemo(corpo);
    DBMemo1->setObjectName(QStringLiteral("DBMemo1"));
    DBMemo1->SetDataSource(DS_Recebimento_Titulo);
    DBMemo1->SetDataField(QStringLiteral("OBSERVACAO"));
    DBMemo1->setMaximumHeight(70);
    g->addWidget(new QLabel(QStringLiteral("Observações"), corpo), 8, 0);
    g->addWidget(DBMemo1, 8, 1, 1, 3);
    g->setColumnStretch(3, 1);
    formLayout()->addWidget(corpo, 1);

    // The order is fixed: additions 1 and 2, then discounts 1 and 2. FormShow pairs these entries
    // by index with its list of account permissions, so both must change together.
    contas_[0] = {DBEdit11, b_ca1, Label22};
    contas_[1] = {DBEdit12, b_ca2, Label1};
    contas_[2] = {DBEdit13, b_cd1, Label2};
    contas_[3] = {DBEdit14, b_cd2, Label3};
    for (const Conta& c : contas_) {
        // The handlers capture the entry by value, because the loop reference is gone when they
        // run. A copy is enough: it holds three widget pointers.
        c.edit->OnExit = [this, c](QObject*) { descreveConta(c); };
        c.botao->OnClick = [this, c](QObject*) { pesquisaConta(c); };
        c.edit->OnKeyDown = [c](QObject*, ui::Word& key, ui::TShiftState) {
            // The key obeys the button's state, so an account closed by the company switch cannot
            // be searched with F3 either.
            if (key == ui::VK_F3 && c.botao->isEnabled())
                c.botao->Click();
        };
    }
    // Gross and net are in the list with the four adjustments, since a change to the selected side
    // must move the other one.
    for (auto* e : {DBEdit1, DBEdit6, DBEdit7, DBEdit8, DBEdit9, DBEdit10})
        e->OnExit = [this](QObject*) { Atualiza_Valor(); };
    connect(Radio_Bruto, &QRadioButton::clicked, this, [this] { Verifica_Opcao(); });
    connect(Radio_Liquido, &QRadioButton::clicked, this, [this] { Verifica_Opcao(); });
    QWidget* ordem[] = {VuvoduDBDateTimeEdit1, Radio_Bruto, DBEdit1, Radio_Liquido, DBEdit6, DBEdit7, DBEdit11,
                        DBEdit8, DBEdit12, DBEdit9, DBEdit13, DBEdit10, DBEdit14, DBMemo1};
    // setTabOrder links two widgets at a time, so the chain is built from neighbouring pairs,
    // starting at index 1.
    for (std::size_t i = 1; i < std::size(ordem); ++i)
        setTabOrder(ordem[i - 1], ordem[i]);
    resize(560, 360);
}

// Asks the settlement for its query at each call, so this window keeps no second pointer to it.
db::Query* TF_Recebimento_Titulo_Banco_Detalhe::linha() const
{
    return liquidacao_->Q_Recebimento_Titulo;
}

// Reads the switches by column position. The SELECT list and the members of Permissoes must keep
// the same order: accounts of additions 1 and 2, their values, then the same for discounts. A row
// 1,0,1,1,0,0,1,0 allows the account of addition 1, both addition values and the value of discount
// 1.
TF_Recebimento_Titulo_Banco_Detalhe::Permissoes TF_Recebimento_Titulo_Banco_Detalhe::LePermissoesEmpresa(int empresa)
{
    db::Query q;
    q.SetDatabase(&frame::Data_Base());
    q.SQL().setLines({QStringLiteral("SELECT Rec_Acrescimo1_Permite_Conta, Rec_Acrescimo2_Permite_Conta,"),
                      QStringLiteral("       Rec_Acrescimo1_Permite_Valor, Rec_Acrescimo2_Permite_Valor,"),
                      QStringLiteral("       Rec_Desconto1_Permite_Conta, Rec_Desconto2_Permite_Conta,"),
                      QStringLiteral("       Rec_Desconto1_Permite_Valor, Rec_Desconto2_Permite_Valor"),
                      QStringLiteral("  FROM Talvo_Fin.Parametros"), QStringLiteral(" WHERE codigo_empresa = :empresa")});
    q.ParamByName(QStringLiteral("empresa"))->SetValue(empresa);
    q.Open();
    // Without a parameter row the defaults stand, so the four adjustments and their accounts stay
    // closed.
    Permissoes p;
    if (q.IsEmpty())
        return p;
    auto um = [&](int i) { return q.Fields()[i]->AsInteger() == 1; };
    p = {um(0), um(1), um(2), um(3), um(4), um(5), um(6), um(7)};
    return p;
}

void TF_Recebimento_Titulo_Banco_Detalhe::FormShow(QObject* Sender)
{
    cor(DBEdit6, true);
    // With the date closed, the first field is the open one of the pair: gross when Radio_Bruto is
    // checked, otherwise net. It is chosen before the base FormShow runs at the end.
    FirstTabField = VuvoduDBDateTimeEdit1->isEnabled() ? static_cast<QWidget*>(VuvoduDBDateTimeEdit1)
                    : Radio_Bruto->isChecked()         ? static_cast<QWidget*>(DBEdit1)
                                                       : static_cast<QWidget*>(DBEdit6);
    B_Novo->SetEnabled(false);
    cor(DBEdit6, !Radio_Bruto->isChecked(), QColor(192, 192, 192));
    cor(DBEdit1, Radio_Bruto->isChecked(), QColor(192, 192, 192));
    const Permissoes p = LePermissoesEmpresa(liquidacao_->empresa_liquidacao);
    cor(DBEdit7, p.valorCA1, QColor(192, 192, 192));
    cor(DBEdit8, p.valorCA2, QColor(192, 192, 192));
    cor(DBEdit9, p.valorCD1, QColor(192, 192, 192));
    cor(DBEdit10, p.valorCD2, QColor(192, 192, 192));
    // Same order as contas_; a swap here would open the wrong account.
    const bool permiteConta[] = {p.contaCA1, p.contaCA2, p.contaCD1, p.contaCD2};
    for (int i = 0; i < 4; ++i) {
        cor(contas_[i].edit, permiteConta[i], QColor(192, 192, 192));
        contas_[i].botao->SetEnabled(permiteConta[i]);
    }
    // The descriptions are plain labels, not bound to the row, so without this they would still
    // show the previous title's accounts.
    for (const Conta& c : contas_)
        descreveConta(c);
    framework::TF_DetailGrid2::FormShow(Sender);
}

// Keeps exactly one of gross and net open. It changes no amount; the other side is recomputed at
// the next call of Atualiza_Valor.
void TF_Recebimento_Titulo_Banco_Detalhe::Verifica_Opcao()
{
    const bool bruto = Radio_Bruto->isChecked();
    cor(DBEdit1, bruto);
    cor(DBEdit6, !bruto);
}

// Copies the six amounts into a work record, lets the settlement rule compute the missing side and
// writes back just that side. With Radio_Bruto checked, VALOR_BRUTO is input and VALOR_LIQUIDO is
// replaced; with Radio_Liquido it is the reverse. The typed side is left as entered.
void TF_Recebimento_Titulo_Banco_Detalhe::Atualiza_Valor()
{
    db::Query* q = linha();
    if (!q->Active() || q->IsEmpty())
        return;
    liquidacao::LinhaTrabalho l;
    l.valorBruto = valor(q, "VALOR_BRUTO");
    l.valorLiquido = valor(q, "VALOR_LIQUIDO");
    l.acrescimo1 = valor(q, "ACRESCIMO1");
    l.acrescimo2 = valor(q, "ACRESCIMO2");
    l.desconto1 = valor(q, "DESCONTO1");
    l.desconto2 = valor(q, "DESCONTO2");
    const bool bruto = Radio_Bruto->isChecked();
    liquidacao::AtualizaValor(l, bruto);
    // A row already being edited or inserted keeps its state; otherwise it is opened for editing
    // before the write.
    if (q->State() != db::dsEdit && q->State() != db::dsInsert)
        q->Edit();
    if (bruto)
        q->FieldByName(QStringLiteral("VALOR_LIQUIDO"))->SetAsFloat(l.valorLiquido);
    else
        q->FieldByName(QStringLiteral("VALOR_BRUTO"))->SetAsFloat(l.valorBruto);
}

// Looks up the account text within the settlement's company and blanks the label when the control
// has no field.
void TF_Recebimento_Titulo_Banco_Detalhe::descreveConta(const Conta& c)
{
    db::Field* f = c.edit->Field();
    c.descricao->setText(f ? liquidacao::DescricaoConta(frame::Data_Base(), f->Value(), liquidacao_->empresa_liquidacao)
                           : QString());
}

// Lets the user pick an account among those of the settlement's company and of the companies that
// list it as a branch. The shared search window is used if there is one; otherwise a local one
// lives until this method returns.
void TF_Recebimento_Titulo_Banco_Detalhe::pesquisaConta(const Conta& c)
{
    c.edit->setFocus(Qt::OtherFocusReason);
    std::unique_ptr<framework::TF_PesquisaGlobal> propria;
    framework::TF_PesquisaGlobal* janela = framework::F_PesquisaGlobal;
    if (!janela) {
        propria = std::make_unique<framework::TF_PesquisaGlobal>();
        janela = propria.get();
    }
    // The shared window may still hold another search, so its query is closed before the text is
    // replaced.
    janela->Query->Close();
    janela->Query->SQL().setLines(
        {QStringLiteral("SELECT Descricao \"Descrição\", Conta \"Conta Contábil\""),
         QStringLiteral("  FROM TALVO_FIS.Conta_Contabil"), QStringLiteral(" WHERE Descricao like :wordsearch"),
         QStringLiteral("   AND (    (codigo_empresa = :empresa)"),
         QStringLiteral("         OR (codigo_empresa IN (SELECT e.codigo_empresa"),
         QStringLiteral("FROM talvo_fis.filial e"), QStringLiteral("WHERE e.codigo_empresa_filial = :empresa))"),
         QStringLiteral("       )")});
    janela->Query->ParamByName(QStringLiteral("empresa"))->SetValue(liquidacao_->empresa_liquidacao);
    // Column 2 of the SELECT is the account; column 1 is its description.
    janela->ResultField = 2;
    janela->WordSearch = true;
    const QVariant conta = janela->Open();
    if (conta.isNull())
        return;
    db::Query* q = linha();
    if (q->State() != db::dsEdit && q->State() != db::dsInsert)
        q->Edit();
    c.edit->Field()->SetValue(conta);
    // The value was set by code, not by leaving the field, so the description is refreshed here.
    descreveConta(c);
}

// Runs ExecutaOnExit before the recompute, so the amounts that follow include what an exit handler
// wrote.
void TF_Recebimento_Titulo_Banco_Detalhe::saiDoControle()
{
    ExecutaOnExit();
    Atualiza_Valor();
}

// The order matters: recompute, total, check, store. Additions of 10 and 5 give ACRESCIMOS 15.
// Atualiza_Valor has already opened the row for editing, which the two totals written here rely
// on.
void TF_Recebimento_Titulo_Banco_Detalhe::B_GravaClick(QObject*)
{
    saiDoControle();
    db::Query* q = linha();
    q->FieldByName(QStringLiteral("ACRESCIMOS"))->SetAsFloat(valor(q, "ACRESCIMO1") + valor(q, "ACRESCIMO2"));
    q->FieldByName(QStringLiteral("DESCONTOS"))->SetAsFloat(valor(q, "DESCONTO1") + valor(q, "DESCONTO2"));
    const struct {
        const char* valor;
        dataaware::TDBEdit* conta;
        const char* mensagem;
    } faltas[] = {
        {"ACRESCIMO1", DBEdit11, "Falta Conta Acréscimo 1 !"},
        {"ACRESCIMO2", DBEdit12, "Falta Conta Acréscimo 2 !"},
        {"DESCONTO1", DBEdit13, "Falta Conta Desconto 1 !"},
        {"DESCONTO2", DBEdit14, "Falta Conta Desconto 2 !"},
    };
    // A zero amount needs no account, and blanks do not count as one. DESCONTO1 = 3 with DBEdit13
    // empty shows the message for discount 1; Abort then ends the handler before Grava and Close.
    for (const auto& f : faltas)
        if (valor(q, f.valor) > 0 && f.conta->text().trimmed().isEmpty()) {
            ui::MessageDlg(QString::fromUtf8(f.mensagem), ui::mtError, {ui::mbOK});
            ui::Abort();
        }
    // The row is written through the query's update object (the work row, or the
    // accounts of a posted settlement) and committed before the window closes.
    Grava();
    // Set after Grava has returned, so a failed save does not report success.
    Tag = 1;
    Close();
}

// Leaves without storing. The recompute may have opened the row for editing, and this method
// neither posts nor cancels it.
void TF_Recebimento_Titulo_Banco_Detalhe::B_SairClick(QObject*)
{
    saiDoControle();
    Tag = 0;
    Close();
}

void TF_Recebimento_Titulo_Banco_Detalhe::FormClose(QObject*, framework::TCloseAction&)
{
    // Leaving asks nothing: what was not saved with Grava is dropped by the opener.
}

} // namespace talvo::finance
