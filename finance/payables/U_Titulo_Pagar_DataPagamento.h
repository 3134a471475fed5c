#pragma once
// The payment-date dialog of the payable title list (the receipt and payment-date
// reports). The list creates it with itself and releases it with itself; what the
// dialog shows and prints belongs to its own unit.

#include "framework/C_Form.h"

namespace talvo::finance::payables {

class TF_Titulo_Pagar_DataPagamento : public framework::TF_Single_Form {
public:
    explicit TF_Titulo_Pagar_DataPagamento(QWidget* parent = nullptr) : framework::TF_Single_Form(parent)
    {
        setObjectName(QStringLiteral("F_Titulo_Pagar_DataPagamento"));
        SetCaption(QStringLiteral("Data de Pagamento"));
    }
};

} // namespace talvo::finance::payables
