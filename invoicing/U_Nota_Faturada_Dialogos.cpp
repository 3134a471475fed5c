/*
 * Three dialogs that hand their results back through shared state instead of return values. The
 * volumes grid works straight on the notes window's data source. The form-number dialog reads
 * v_numero_aux from that window and writes v_aux back, with ok telling whether it was confirmed;
 * it keeps a reference, so the window must outlive it. The message box leaves its answer in
 * confirma.
 */
#include "invoicing/U_Nota_Faturada_Dialogos.h"

#include "invoicing/U_Nota_Faturada.h"
#include "platform/format/Numbers.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QIntValidator>
#include <QKeyEvent>
#include <QVBoxLayout>

namespace talvo::invoicing {

TF_Nota_Faturada_Volumes::TF_Nota_Faturada_Volumes(TF_Nota_Faturada& notas, QWidget* parent)
    : framework::TF_DetailGrid2(parent)
{
    setObjectName(QStringLiteral("F_Nota_Faturada_Volumes"));
    SetCaption(QStringLiteral("Alterar Volumes Nota Fiscal Saída"));
    DBGrid1 = new dataaware::TDBGrid(this);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    DBGrid1->SetDataSource(notas.DS_Nota_Fiscal);
    DBGrid1->SetColumns({
        {QStringLiteral("NUMERO_PEDIDO"), QStringLiteral("No. Pedido"), {}, true},
        {QStringLiteral("NOTA_SAIDA"), QStringLiteral("No. Nota"), {}, true},
        {QStringLiteral("RAZAO_SOCIAL"), QStringLiteral("Razão Social Cliente"), {}, true},
        {QStringLiteral("QUANTIDADE_VOLUMES"), QStringLiteral("Volume")},
    });
    DBGrid1->SetOptions(DBGrid1->Options() | dataaware::dgEditing);
    formLayout()->addWidget(DBGrid1, 1);
    B_Novo->SetVisible(false);
    resize(560, 320);
}

// FirstTabField is set before the base handler runs, so the base already finds the grid there.
void TF_Nota_Faturada_Volumes::FormShow(QObject* Sender)
{
    FirstTabField = DBGrid1;
    TF_DetailGrid2::FormShow(Sender);
}

TF_Numero_Nota::TF_Numero_Nota(TF_Nota_Faturada& notas, QWidget* parent)
    : framework::TFilter(parent), notas_(notas)
{
    setObjectName(QStringLiteral("F_Numero_Nota"));
    SetCaption(QStringLiteral("Formulário Inicial"));
    auto* corpo = new QWidget(this);
    auto* linha = new QHBoxLayout(corpo);
    linha->addWidget(new QLabel(QStringLiteral("Número do formulário Inicial:"), corpo));
    CurrencyEdit1 = new QLineEdit(corpo);
    CurrencyEdit1->setObjectName(QStringLiteral("CurrencyEdit1"));
    CurrencyEdit1->setAlignment(Qt::AlignRight);
    linha->addWidget(CurrencyEdit1);
    formLayout()->addWidget(corpo);
    // FormShow is not an override in this class, so it runs on show only through this assignment.
    OnShow = [this](QObject* s) { FormShow(s); };
    resize(340, 100);
}

void TF_Numero_Nota::FormShow(QObject*)
{
    CurrencyEdit1->setText(format::FormatFloat(QStringLiteral("0"), notas_.v_numero_aux));
    // Cleared at each showing, so an earlier confirmation cannot carry over when the dialog is
    // shown again.
    ok = false;
}

void TF_Numero_Nota::B_OKClick(QObject* Sender)
{
    TFilter::B_OKClick(Sender);
    notas_.v_aux = CurrencyEdit1->text();
    ok = true;
}

void TF_Numero_Nota::B_CancelaClick(QObject* Sender)
{
    TFilter::B_CancelaClick(Sender);
    // Cancel writes the text to v_aux as well, so the caller has to test ok and not whether v_aux
    // changed.
    notas_.v_aux = CurrencyEdit1->text();
    ok = false;
}

TF_Faturamento_Mensagem::TF_Faturamento_Mensagem(QWidget* parent)
    : framework::FrameworkForm(parent)
{
    setObjectName(QStringLiteral("F_Faturamento_Mensagem"));
    // Without a frame there is no title-bar close button, which leaves the two buttons and the
    // keyboard.
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    setFixedSize(592, 146);
    auto* painel = new QFrame(this);
    painel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    painel->setGeometry(0, 0, 592, 146);
    Label1 = new QLabel(painel);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setWordWrap(true);
    Label1->setAlignment(Qt::AlignCenter);
    Label1->setGeometry(8, 14, 576, 36);
    Label2 = new QLabel(painel);
    Label2->setObjectName(QStringLiteral("Label2"));
    Label2->setAlignment(Qt::AlignCenter);
    Label2->setGeometry(8, 54, 576, 20);
    BitBtn3 = new dataaware::TSpeedButton(QStringLiteral("BitBtn3"), QStringLiteral("&Sim"), QString(), painel);
    BitBtn3->setGeometry(148, 100, 120, 30);
    BitBtn2 = new dataaware::TSpeedButton(QStringLiteral("BitBtn2"), QStringLiteral("&Não"), QString(), painel);
    BitBtn2->setGeometry(320, 100, 120, 30);
    // confirma is set before Close, so the answer is in place when the caller gets control back.
    // Closing in another way leaves the value it had, false at first.
    BitBtn3->OnClick = [this](QObject*) {
        confirma = true;
        Close();
    };
    BitBtn2->OnClick = [this](QObject*) {
        confirma = false;
        Close();
    };
}

void TF_Faturamento_Mensagem::keyPressEvent(QKeyEvent* event)
{
    // Enter while "&Sim" is hidden leaves without confirming.
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && !BitBtn3->Visible()) {
        confirma = false;
        Close();
        return;
    }
    // Other keys, and Enter while "&Sim" is visible, keep the base form's handling.
    framework::FrameworkForm::keyPressEvent(event);
}

} // namespace talvo::invoicing
