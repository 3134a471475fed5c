#pragma once
// The cancellation of the current note of the invoiced-notes window: the reason, the
// option to generate a new note for a reprint, and the cancel itself, all or nothing.

#include "framework/C_Filter.h"

#include <QCheckBox>
#include <QLineEdit>

namespace talvo::invoicing {

class TF_Nota_Faturada;

class TF_Nota_Fiscal_Cancela : public framework::TFilter {
    Q_OBJECT
public:
    TF_Nota_Fiscal_Cancela(TF_Nota_Faturada& notas, QWidget* parent = nullptr);

    QLineEdit* Edit1;
    QCheckBox* CheckBox1;

    void FormShow(QObject* Sender);
    void B_OKClick(QObject* Sender) override;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    TF_Nota_Faturada& notas_;
};

} // namespace talvo::invoicing
