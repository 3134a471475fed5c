#pragma once
// The interface of the payment modality editor of the payable title editor: the editor
// creates it once, when it is created, and releases it in its destruction. What the
// window does belongs to its own unit.

#include "framework/C_Form.h"

namespace talvo::finance::payables {

class TF_Titulo_Pagar_Detalhe_Modalidade : public framework::TF_Single_Form {
public:
    explicit TF_Titulo_Pagar_Detalhe_Modalidade(QWidget* parent = nullptr) : framework::TF_Single_Form(parent)
    {
        setObjectName(QStringLiteral("F_Titulo_Pagar_Detalhe_Modalidade"));
        SetCaption(QStringLiteral("Modalidade de Pagamento"));
    }

    // The paying bank's remittance layout ("CNAB 240"), which the row's checks read.
    QString leiaute_pagfor;
};

} // namespace talvo::finance::payables
