#pragma once
// TF_eDocValidaNumeroNota: before notes go to pre-printed forms the user confirms the
// number of the next form; only the expected number closes the dialog with OK.

#include "framework/C_Filter5.h"

class QGroupBox;

namespace talvo::dataaware {
class TEdit;
}

namespace talvo::edoc {

class TF_eDocValidaNumeroNota : public framework::TFilter5 {
    Q_OBJECT
public:
    explicit TF_eDocValidaNumeroNota(QWidget* parent = nullptr);

    QGroupBox* GroupBox1;
    dataaware::TEdit* Edit1;
    double v_numero_nota = 0;

    void SpeedButton2Click(QObject* Sender) override;
};

} // namespace talvo::edoc
