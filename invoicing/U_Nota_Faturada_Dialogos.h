#pragma once
// The small dialogs of the invoiced-notes window: the volumes editor over its list,
// the first form number of a print run and the two-line message box of invoicing.

#include "framework/C_DetailGrid2.h"
#include "framework/C_Filter.h"
#include "platform/dataaware/Controls.h"
#include "platform/dataaware/DBGrid.h"

#include <QLabel>
#include <QLineEdit>

namespace talvo::invoicing {

class TF_Nota_Faturada;

// The volumes of the list's notes, typed in the grid; saving posts through the list's
// update object.
class TF_Nota_Faturada_Volumes : public framework::TF_DetailGrid2 {
    Q_OBJECT
public:
    TF_Nota_Faturada_Volumes(TF_Nota_Faturada& notas, QWidget* parent = nullptr);

    dataaware::TDBGrid* DBGrid1;

    void FormShow(QObject* Sender) override;
};

// The first form number: shows the expected number, leaves the typed one in the
// window's v_aux and whether it was confirmed in `ok`.
class TF_Numero_Nota : public framework::TFilter {
    Q_OBJECT
public:
    TF_Numero_Nota(TF_Nota_Faturada& notas, QWidget* parent = nullptr);

    QLineEdit* CurrencyEdit1;
    bool ok = false;

    void FormShow(QObject* Sender);
    void B_OKClick(QObject* Sender) override;
    void B_CancelaClick(QObject* Sender) override;

private:
    TF_Nota_Faturada& notas_;
};

// A borderless box of two centred lines; the caller fills the lines and sets the
// buttons' captions, places and colours.
class TF_Faturamento_Mensagem : public framework::FrameworkForm {
    Q_OBJECT
public:
    explicit TF_Faturamento_Mensagem(QWidget* parent = nullptr);

    QLabel* Label1;
    QLabel* Label2;
    dataaware::TSpeedButton* BitBtn3; // "&Sim"
    dataaware::TSpeedButton* BitBtn2; // "&Não"
    bool confirma = false;

protected:
    void keyPressEvent(QKeyEvent* event) override;
};

} // namespace talvo::invoicing
