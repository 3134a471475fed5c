/*
 * Runs a small modal dialog with two check boxes, both checked at the start, and passes the choice
 * back through two callbacks. perguntar shows it; the print and preview buttons both go through
 * escolher, which stores the preview flag and ends the modal run with OK. Only after that does
 * perguntar call the callback of each checked box.
 */
#include "edoc/U_eDoc_Impressao_Comprovantes.h"

#include "platform/dataaware/Controls.h"
#include "platform/ui/Dialogs.h"

#include <QCheckBox>
#include <QVBoxLayout>

namespace talvo::edoc {

TF_eDoc_Impressao_Comprovantes::TF_eDoc_Impressao_Comprovantes(QWidget* parent) : framework::TF_Print_Form5(parent)
{
    setObjectName(QStringLiteral("F_eDoc_Impressao_Comprovantes"));
    SetCaption(QStringLiteral("Impressão Comprovantes"));
    B_Imprime->SetCaption(QStringLiteral("Im&prime"));
    auto* corpo = new QWidget(this);
    auto* v = new QVBoxLayout(corpo);
    cbxComprovanteEntrega = new QCheckBox(QStringLiteral("Comprovante de Entrega"), corpo);
    cbxComprovanteEntrega->setObjectName(QStringLiteral("cbxComprovanteEntrega"));
    cbxComprovanteEntrega->setChecked(true);
    cbxRelacaoCanhotos = new QCheckBox(QStringLiteral("Relação de Canhotos"), corpo);
    cbxRelacaoCanhotos->setObjectName(QStringLiteral("cbxRelacaoCanhotos"));
    cbxRelacaoCanhotos->setChecked(true);
    v->addWidget(cbxComprovanteEntrega);
    v->addWidget(cbxRelacaoCanhotos);
    v->addStretch(1);
    formLayout()->addWidget(corpo, 1);
    resize(320, 160);
}

void TF_eDoc_Impressao_Comprovantes::FormShow(QObject* Sender)
{
    framework::TF_Print_Form5::FormShow(Sender);
    // The modal run starts with no result; any close but the two buttons answers Cancel.
    vVisualiza = false;
}

void TF_eDoc_Impressao_Comprovantes::escolher(bool visualiza)
{
    // With neither box checked the method returns before a modal result is set, so the dialog
    // stays open and the user can choose again.
    if (!cbxComprovanteEntrega->isChecked() && !cbxRelacaoCanhotos->isChecked()) {
        ui::MessageDlg(QStringLiteral("Não foi selecionado uma opção para impressão!"), ui::mtWarning, {ui::mbOK});
        return;
    }
    // Stored before the modal result, because perguntar reads it as soon as ShowModal returns.
    vVisualiza = visualiza;
    setModalResult(ui::mrOk);
}

void TF_eDoc_Impressao_Comprovantes::B_ImprimeClick(QObject*)
{
    escolher(false);
}

void TF_eDoc_Impressao_Comprovantes::B_VisualizaClick(QObject*)
{
    escolher(true);
}

void TF_eDoc_Impressao_Comprovantes::B_SairClick(QObject*)
{
    setModalResult(ui::mrCancel);
}

void TF_eDoc_Impressao_Comprovantes::perguntar(QWidget* dono, const std::function<void(bool)>& comprovante,
                                               const std::function<void(bool)>& canhotos)
{
    // A local dialog outlives its modal run, so its boxes and flag can still be read below.
    // Receipts run before stubs, and an exception from the first callback skips the second.
    TF_eDoc_Impressao_Comprovantes escolha(dono);
    if (escolha.ShowModal() != ui::mrOk)
        return;
    if (escolha.cbxComprovanteEntrega->isChecked())
        comprovante(escolha.vVisualiza);
    if (escolha.cbxRelacaoCanhotos->isChecked())
        canhotos(escolha.vVisualiza);
}

} // namespace talvo::edoc
