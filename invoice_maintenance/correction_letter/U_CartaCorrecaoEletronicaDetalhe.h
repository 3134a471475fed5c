#pragma once
// TF_CartaCorrecaoEletronicaDetalhe: the correction text is typed here and the progress of
// its send shown; OK sends through the window of the company's messenger mode and closes
// once the letter is registered.

#include "framework/C_Form5.h"
#include "platform/dataaware/RichEdit.h"
#include "platform/dataaware/StdCtrls.h"

namespace talvo::invoice_maintenance {

class TF_CartaCorrecaoEletronicaDetalhe : public framework::TF_Single_Form5 {
    Q_OBJECT
public:
    explicit TF_CartaCorrecaoEletronicaDetalhe(QWidget* parent = nullptr);

    int vEmpresa = 0;
    dataaware::TSpeedButton* B_Grava;
    dataaware::TMemo* cxMemoTextoCorrecao;
    dataaware::TRichEdit* logProgresso;

    void limparFormulario();
    void habilitarControles(bool habilitar);
    void B_GravaClick(QObject* Sender);
};

extern TF_CartaCorrecaoEletronicaDetalhe* F_CartaCorrecaoEletronicaDetalhe;

} // namespace talvo::invoice_maintenance
