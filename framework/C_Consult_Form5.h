#pragma once
// TF_Consult_Form5: the fifth generation's consult view: locate, detail, print
// (chart hidden) and a printer dialog; "&Localizar" first commits the field being
// typed in, and a click on a grid title sorts the grid's query by that column.
// Base of the export window and the bank-slip views.

#include "framework/C_Form5.h"
#include "platform/dataaware/DBGrid.h"
#include "platform/ui/Dialogs.h"

namespace talvo::framework {

class TF_Consult_Form5 : public TF_Single_Form5 {
    Q_OBJECT
public:
    explicit TF_Consult_Form5(QWidget* parent = nullptr);

    dataaware::TToolButton* ToolButton1;
    dataaware::TSpeedButton* B_Localiza;
    dataaware::TSpeedButton* b_detalhe;
    dataaware::TSpeedButton* b_imprime;
    dataaware::TSpeedButton* b_grafico;
    ui::PrintDialog* PrintDialog1;

    // Clears the active control, so the edit being typed in writes its value and
    // runs its exit handler. A subclass's search calls this first.
    virtual void B_LocalizaClick(QObject* Sender);
    // Title-click sort of a grid over a query, the same as the editor's: the
    // statement's ORDER BY block is replaced by the column and the query reopened.
    void CliqueTitulo(dataaware::TColumn* Column);
};

} // namespace talvo::framework
