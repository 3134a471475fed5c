/*
 * Edits one collection follow-up: a comment and an optional date for the next one, both bound to
 * the data source given to the constructor. The check box is not bound to a field; its state is
 * derived from the date when the form is shown, and it then decides whether the date can be
 * edited.
 */
#include "finance/receivables/titles/U_Acompanhamento_Titulo_Receber.h"

#include <QGridLayout>
#include <QLabel>

namespace talvo::finance {

TF_Acompanhamento_Titulo_Receber::TF_Acompanhamento_Titulo_Receber(QWidget* parent, dataaware::DataSource* comentario)
    : framework::TF_DetailGrid5(parent)
{
    setObjectName(QStringLiteral("F_Acompanhamento_Titulo_Receber"));
    SetCaption(QStringLiteral("Acompanhamento de Cobrança"));
    auto* corpo = new QWidget(this);
    auto* g = new QGridLayout(corpo);
    DBRichEdit1 = new dataaware::TDBMemo(corpo);
    DBRichEdit1->setObjectName(QStringLiteral("DBRichEdit1"));
    DBRichEdit1->SetDataSource(comentario);
    DBRichEdit1->SetDataField(QStringLiteral("COMENTARIO"));
    cbProxAcompanhamento = new QCheckBox(QStringLiteral("Próximo Acompanhamento em"), corpo);
    cbProxAcompanhamento->setObjectName(QStringLiteral("cbProxAcompanhamento"));
    DBEDATA_PROX_OCORRENCIA = new dataaware::TDBDateEdit(corpo);
    DBEDATA_PROX_OCORRENCIA->setObjectName(QStringLiteral("DBEDATA_PROX_OCORRENCIA"));
    DBEDATA_PROX_OCORRENCIA->SetDataSource(comentario);
    DBEDATA_PROX_OCORRENCIA->SetDataField(QStringLiteral("DATA_PROX_OCORRENCIA"));
    g->addWidget(new QLabel(QStringLiteral("Comentários"), corpo), 0, 0, 1, 2);
    g->addWidget(DBRichEdit1, 1, 0, 1, 2);
    g->addWidget(cbProxAcompanhamento, 2, 0);
    g->addWidget(DBEDATA_PROX_OCORRENCIA, 2, 1, Qt::AlignLeft);
    g->setRowStretch(1, 1);
    formLayout()->addWidget(corpo, 1);
    FirstTabField = DBRichEdit1;
    // clicked fires for the user's clicks but not for setChecked, which is why FormShow calls the
    // handler itself.
    connect(cbProxAcompanhamento, &QCheckBox::clicked, this, [this] { cbProxAcompanhamentoClick(); });
    resize(560, 360);
}

void TF_Acompanhamento_Titulo_Receber::FormShow(QObject* Sender)
{
    TF_DetailGrid5::FormShow(Sender);
    // Without a table, without the field or with a null date the box starts unticked and the date
    // editor disabled.
    const db::Field* data = MainTable ? MainTable->FindField(QStringLiteral("DATA_PROX_OCORRENCIA")) : nullptr;
    cbProxAcompanhamento->setChecked(data && !data->IsNull());
    cbProxAcompanhamentoClick();
}

// Changes only the editor's state and background, white or light grey; the date held by the
// dataset is not touched here.
void TF_Acompanhamento_Titulo_Receber::cbProxAcompanhamentoClick()
{
    const bool on = cbProxAcompanhamento->isChecked();
    DBEDATA_PROX_OCORRENCIA->setEnabled(on);
    QPalette p = DBEDATA_PROX_OCORRENCIA->palette();
    p.setColor(QPalette::Base, on ? QColor(Qt::white) : QColor(240, 240, 240));
    DBEDATA_PROX_OCORRENCIA->setPalette(p);
}

} // namespace talvo::finance
