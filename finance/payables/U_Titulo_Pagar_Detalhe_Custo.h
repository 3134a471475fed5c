#pragma once
// The interface of the cost split row dialog of the payable title editor: the editor
// creates it once, when it is created, and releases it in its destruction. What the
// window does belongs to its own unit.

#include "framework/C_Form.h"

namespace talvo::finance::payables {

class TF_Titulo_Pagar_Detalhe_Custo : public framework::TF_Single_Form {
public:
    explicit TF_Titulo_Pagar_Detalhe_Custo(QWidget* parent = nullptr) : framework::TF_Single_Form(parent)
    {
        setObjectName(QStringLiteral("F_Titulo_Pagar_Detalhe_Custo"));
        SetCaption(QStringLiteral("Distribuição Financeira"));
    }
};

} // namespace talvo::finance::payables
