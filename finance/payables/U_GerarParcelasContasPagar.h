#pragma once
// The interface of the installment generator of the payable title editor: the editor
// creates it once, when it is created, and releases it in its destruction. What the
// window does belongs to its own unit.

#include "framework/C_Form.h"

namespace talvo::finance::payables {

class TF_GerarParcelasContasPagar : public framework::TF_Single_Form {
public:
    explicit TF_GerarParcelasContasPagar(QWidget* parent = nullptr) : framework::TF_Single_Form(parent)
    {
        setObjectName(QStringLiteral("F_GerarParcelasContasPagar"));
        SetCaption(QStringLiteral("Gerar Parcelas Contas Pagar"));
    }

    // The key of the last title the generator made; reset when the split check fails.
    double v_new_sequencial = 0;
};

} // namespace talvo::finance::payables
