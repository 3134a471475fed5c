#pragma once
// TF_Consult_Form5: the fifth generation's consult view: locate, detail, print
// (chart hidden) and a printer dialog. Base of the export window and the
// bank-slip views.

#include "framework/C_Form5.h"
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
};

} // namespace talvo::framework
