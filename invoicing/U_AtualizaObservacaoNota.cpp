/*
 * Writes one text into the body observation of the notes selected in the invoiced-notes grid.
 * FormShow fills the memo from the current note, and B_OKClick walks the selection, updating the
 * notes in situation "G" with the memo alone or with the old text followed by it. The dialog works
 * on the notes window's own dataset by reference, so that window must outlive it.
 */
#include "invoicing/U_AtualizaObservacaoNota.h"

#include "invoicing/U_Nota_Faturada.h"
#include "platform/db/Query.h"

#include <QGroupBox>
#include <QLabel>
#include <QVBoxLayout>

namespace talvo::invoicing {

TF_AtualizaObservacaoNota::TF_AtualizaObservacaoNota(TF_Nota_Faturada& notas, QWidget* parent)
    : framework::TFilter(parent), notas_(notas)
{
    setObjectName(QStringLiteral("F_AtualizaObservacaoNota"));
    SetCaption(QStringLiteral("Atualizar Observação das Notas "));
    auto* corpo = new QWidget(this);
    auto* coluna = new QVBoxLayout(corpo);
    coluna->addWidget(new QLabel(QStringLiteral("Opção"), corpo));
    VuvoduRadioButton1 = new QRadioButton(QStringLiteral("Sobrepor"), corpo);
    VuvoduRadioButton1->setObjectName(QStringLiteral("VuvoduRadioButton1"));
    VuvoduRadioButton1->setChecked(true);
    VuvoduRadioButton2 = new QRadioButton(QStringLiteral("Acrescentar"), corpo);
    VuvoduRadioButton2->setObjectName(QStringLiteral("VuvoduRadioButton2"));
    coluna->addWidget(VuvoduRadioButton1);
    coluna->addWidget(VuvoduRadioButton2);
    auto* grupo = new QGroupBox(QStringLiteral("Observação Corpo"), corpo);
    auto* g = new QVBoxLayout(grupo);
    Memo1 = new QPlainTextEdit(grupo);
    Memo1->setObjectName(QStringLiteral("Memo1"));
    g->addWidget(Memo1);
    coluna->addWidget(grupo, 1);
    formLayout()->addWidget(corpo, 1);
    OnShow = [this](QObject* s) { FormShow(s); };
    resize(460, 300);
}

void TF_AtualizaObservacaoNota::FormShow(QObject*)
{
    // An empty observation leaves the memo as it is.
    const QString atual = notas_.Q_Nota_Fiscal->FieldByName(QStringLiteral("OBSERVACOES_CORPO"))->AsString();
    if (!atual.isEmpty())
        Memo1->setPlainText(atual);
}

void TF_AtualizaObservacaoNota::B_OKClick(QObject* Sender)
{
    db::Query q;
    // Uses the connection of the notes dataset, so the update goes to the database the notes were
    // read from.
    q.SetDatabase(notas_.Q_Nota_Fiscal->GetDatabase());
    q.SQL().setLines({QStringLiteral("UPDATE /*PRG#6320*/ TALVO_MAT.NOTA_SAIDA"), QStringLiteral("SET"),
                      QStringLiteral("OBSERVACOES_CORPO = :OBSERVACOES_CORPO"), QStringLiteral("WHERE"),
                      QStringLiteral("SEQUENCIAL_NOTA_SAIDA = :SEQUENCIAL_NOTA_SAIDA")});
    auto& selecao = notas_.DBGrid1->SelectedRows();
    for (int i = 0; i < selecao.Count(); ++i) {
        // The field reads below take the current row, so the dataset has to stand on the selected
        // note first. The cursor stays on the last one visited.
        notas_.Q_Nota_Fiscal->GotoBookmark(selecao.Items(i));
        auto campo = [this](const char* nome) { return notas_.Q_Nota_Fiscal->FieldByName(QString::fromLatin1(nome)); };
        // Notes in another situation are skipped without a message.
        if (campo("SITUACAO")->AsString() != QLatin1String("G"))
            continue;
        q.ParamByName(QStringLiteral("SEQUENCIAL_NOTA_SAIDA"))->SetAsFloat(campo("SEQUENCIAL_NOTA_SAIDA")->AsFloat());
        // Appending joins with one space: "A" and "B" give "A B".
        q.ParamByName(QStringLiteral("OBSERVACOES_CORPO"))
            ->SetAsString(VuvoduRadioButton1->isChecked()
                              ? Memo1->toPlainText()
                              : campo("OBSERVACOES_CORPO")->AsString() + u' ' + Memo1->toPlainText());
        q.ExecSQL();
    }
    TFilter::B_OKClick(Sender);
}

} // namespace talvo::invoicing
