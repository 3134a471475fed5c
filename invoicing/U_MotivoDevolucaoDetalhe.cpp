/*
 * Edits one return reason directly in the query of the list that owns it, so there is no copy of
 * the row to bring back. Each showing decides whether the weight-loss box may be changed and loads
 * the sectors offered in the combo box. A real closing releases the sectors and makes the list
 * reopen, which moves a reason out of view when its active switch was changed.
 */
#include "invoicing/U_MotivoDevolucaoDetalhe.h"

#include "frame/U_DataModule_Library.h"
#include "invoicing/U_MotivoDevolucao.h"

#include <QGridLayout>
#include <QLabel>

namespace talvo::invoicing {

// The list must have created Q_MotivoDevolucao before it builds this editor, because the data
// source is tied to it at once.
TF_MotivoDevolucaoDetalhe::TF_MotivoDevolucaoDetalhe(TF_MotivoDevolucao* lista)
    : framework::TF_DetailGrid2(lista), lista_(lista)
{
    setObjectName(QStringLiteral("F_MotivoDevolucaoDetalhe"));
    SetCaption(QStringLiteral("Motivo Devolução Detalhe"));

    // A source of the editor's own over the shared query. The list's source has automatic editing
    // switched off; this one keeps the default.
    DS_MotivoDevolucao = new dataaware::DataSource(this);
    DS_MotivoDevolucao->setObjectName(QStringLiteral("DS_MotivoDevolucao"));
    DS_MotivoDevolucao->SetDataSet(lista->Q_MotivoDevolucao);
    Q_SetorOcorrenciaDevolucao = new db::Query(this);
    Q_SetorOcorrenciaDevolucao->setObjectName(QStringLiteral("Q_SetorOcorrenciaDevolucao"));
    Q_SetorOcorrenciaDevolucao->SetDatabase(&frame::Data_Base());
    Q_SetorOcorrenciaDevolucao->SQL().setLines({
        QStringLiteral("SELECT ID_SETOR_OCORRENCIA_DEVOLUCAO, DESCRICAO"),
        QStringLiteral("  FROM TALVO_VEN.SETOR_OCORRENCIA_DEVOLUCAO"),
        QStringLiteral(" ORDER BY DESCRICAO"),
    });
    DS_SetorOcorrenciaDevolucao = new dataaware::DataSource(this);
    DS_SetorOcorrenciaDevolucao->setObjectName(QStringLiteral("DS_SetorOcorrenciaDevolucao"));
    DS_SetorOcorrenciaDevolucao->SetDataSet(Q_SetorOcorrenciaDevolucao);

    auto* corpo = new QWidget(this);
    auto* grade = new QGridLayout(corpo);
    grade->setContentsMargins(12, 10, 12, 12);
    grade->setVerticalSpacing(8);
    DBEdit2 = new dataaware::TDBEdit(corpo);
    DBEdit2->setObjectName(QStringLiteral("DBEdit2"));
    DBEdit2->SetDataSource(DS_MotivoDevolucao);
    DBEdit2->SetDataField(QStringLiteral("CODIGO_MOTIVO_DEVOLUCAO_VENDA"));
    DBEdit2->SetReadOnly(true);
    // The code comes from the sequence, so the field neither accepts typing nor takes the focus.
    DBEdit2->setFocusPolicy(Qt::NoFocus);
    DBEdit2->setMaximumWidth(90);
    DBEdit1 = new dataaware::TDBEdit(corpo);
    DBEdit1->setObjectName(QStringLiteral("DBEdit1"));
    DBEdit1->SetDataSource(DS_MotivoDevolucao);
    DBEdit1->SetDataField(QStringLiteral("DESCRICAO"));
    // Shows the sector's description but stores its id in the reason: the key field belongs to the
    // sector query, the data field to the reason.
    cmbSetorOcorrenciaDevolucao = new dataaware::TDBLookupComboBox(corpo);
    cmbSetorOcorrenciaDevolucao->setObjectName(QStringLiteral("cmbSetorOcorrenciaDevolucao"));
    cmbSetorOcorrenciaDevolucao->SetDataSource(DS_MotivoDevolucao);
    cmbSetorOcorrenciaDevolucao->SetDataField(QStringLiteral("ID_SETOR_OCORRENCIA_DEVOLUCAO"));
    cmbSetorOcorrenciaDevolucao->SetListSource(DS_SetorOcorrenciaDevolucao);
    cmbSetorOcorrenciaDevolucao->SetKeyField(QStringLiteral("ID_SETOR_OCORRENCIA_DEVOLUCAO"));
    cmbSetorOcorrenciaDevolucao->SetListField(QStringLiteral("DESCRICAO"));
    // Builds a check box bound to a numeric column: ticked stores 1, cleared stores 0.
    auto marca = [&](const char* nome, const QString& texto, const char* campo) {
        auto* c = new dataaware::TDBCheckBox(corpo);
        c->setObjectName(QString::fromLatin1(nome));
        c->setText(texto);
        c->SetDataSource(DS_MotivoDevolucao);
        c->SetDataField(QString::fromLatin1(campo));
        c->SetValueChecked(QStringLiteral("1"));
        c->SetValueUnchecked(QStringLiteral("0"));
        return c;
    };
    chkQuebraPeso = marca("chkQuebraPeso", QStringLiteral("&Quebra de Peso"), "QUEBRA_PESO");
    chkConfirmarMotivo = marca("chkConfirmarMotivo", QStringLiteral("&Confirmar Motivo na Recepção Física"), "CONFIRMAR_MOTIVO");
    chkAtivo = marca("chkAtivo", QStringLiteral("A&tivo"), "ATIVO");

    auto rotulo = [&](const QString& texto, QWidget* dono) {
        auto* l = new QLabel(texto, corpo);
        // The buddy makes the letter after the ampersand in a label move the focus to its field.
        l->setBuddy(dono);
        return l;
    };
    grade->addWidget(rotulo(QStringLiteral("Código"), DBEdit2), 0, 0);
    grade->addWidget(DBEdit2, 0, 1, Qt::AlignLeft);
    grade->addWidget(rotulo(QStringLiteral("&Descrição"), DBEdit1), 1, 0);
    grade->addWidget(DBEdit1, 1, 1);
    grade->addWidget(rotulo(QStringLiteral("Setor &Ocorrência"), cmbSetorOcorrenciaDevolucao), 2, 0);
    grade->addWidget(cmbSetorOcorrenciaDevolucao, 2, 1);
    grade->addWidget(chkQuebraPeso, 3, 1);
    grade->addWidget(chkConfirmarMotivo, 4, 1);
    grade->addWidget(chkAtivo, 5, 1);
    grade->setColumnStretch(1, 1);
    grade->setRowStretch(6, 1);
    formLayout()->addWidget(corpo, 1);
    // The description is the first field that can take the focus, as the code above it refuses it.
    FirstTabField = DBEdit1;
    resize(460, 260);
}

// A reason already stored with QUEBRA_PESO = 1 cannot have that switch cleared here: the box turns
// read-only. While a row is being inserted the box stays free even when ticked, and so it does for
// a stored 0. The state is worked out at each showing because one editor serves all rows of the
// list.
void TF_MotivoDevolucaoDetalhe::FormShow(QObject* Sender)
{
    TF_DetailGrid2::FormShow(Sender);
    const bool armazenadoComQuebra = MainTable && MainTable->State() != db::dsInsert
        && MainTable->FieldByName(QStringLiteral("QUEBRA_PESO"))->AsInteger() == 1;
    chkQuebraPeso->SetReadOnly(armazenadoComQuebra);
    // Reopened at each showing so that sectors added meanwhile are offered.
    Q_SetorOcorrenciaDevolucao->Close();
    Q_SetorOcorrenciaDevolucao->Open();
}

void TF_MotivoDevolucaoDetalhe::FormClose(QObject* Sender, framework::TCloseAction& Action)
{
    TF_DetailGrid2::FormClose(Sender, Action);
    // Only when the window really closes: reopening the list under a row still being
    // edited would throw the user's input away.
    if (Action == framework::caNone)
        return;
    Q_SetorOcorrenciaDevolucao->Close();
    // The reopening applies the list's status filter again, so a reason just made inactive leaves
    // the list of active ones.
    lista_->AbreMotivos();
    lista_->DBGrid1->setFocus(Qt::OtherFocusReason);
}

} // namespace talvo::invoicing
