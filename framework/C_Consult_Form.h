#pragma once
// TF_Consult_Form: the first generation's consult view: detail and print buttons
// (legend and chart hidden until a subclass shows them) and a printer dialog.
// Subclasses bind the buttons.

#include "framework/C_Form.h"
#include "platform/ui/Dialogs.h"

namespace talvo::framework {

class TF_Consult_Form : public TF_Single_Form {
    Q_OBJECT
public:
    explicit TF_Consult_Form(QWidget* parent = nullptr);

    dataaware::TToolButton* ToolButton1;
    dataaware::TSpeedButton* b_legenda;
    dataaware::TSpeedButton* b_grafico;
    dataaware::TSpeedButton* b_detalhe;
    dataaware::TSpeedButton* b_imprime;
    ui::PrintDialog* PrintDialog1;
};

} // namespace talvo::framework
