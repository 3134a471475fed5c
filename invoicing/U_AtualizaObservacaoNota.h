#pragma once
// The body observation of the selected notes of the invoiced-notes window: replaces
// it or appends to it, only on notes not printed yet.

#include "framework/C_Filter.h"

#include <QPlainTextEdit>
#include <QRadioButton>

namespace talvo::invoicing {

class TF_Nota_Faturada;

class TF_AtualizaObservacaoNota : public framework::TFilter {
    Q_OBJECT
public:
    TF_AtualizaObservacaoNota(TF_Nota_Faturada& notas, QWidget* parent = nullptr);

    QRadioButton* VuvoduRadioButton1;
    QRadioButton* VuvoduRadioButton2;
    QPlainTextEdit* Memo1;

    void FormShow(QObject* Sender);
    void B_OKClick(QObject* Sender) override;

private:
    TF_Nota_Faturada& notas_;
};

} // namespace talvo::invoicing
