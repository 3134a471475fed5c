#pragma once
// The component's set-up window: printer model, system printer, copies, pages and preview.

#include <QDialog>

class QCheckBox;
class QComboBox;
class QRadioButton;
class QSpinBox;

namespace talvo::textprint {

class TRDprint;

class TRDprintSetup : public QDialog {
    Q_OBJECT

public:
    explicit TRDprintSetup(TRDprint& printer, QWidget* parent = nullptr);

    // Writes the choices into the component (done by Setup when confirmed).
    void apply();

private:
    TRDprint& printer_;
    QComboBox* model_;
    QComboBox* printers_;
    QSpinBox* copies_;
    QRadioButton* allPages_;
    QRadioButton* pageRange_;
    QSpinBox* firstPage_;
    QSpinBox* lastPage_;
    QCheckBox* preview_;
};

} // namespace talvo::textprint
