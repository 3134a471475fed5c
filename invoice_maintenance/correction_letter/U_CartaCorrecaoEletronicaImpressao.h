#pragma once
// TF_CartaCorrecaoEletronicaImpressao: the print dialog of the manager-mode letter window:
// the letter goes to one of the document manager's printers, or its PDF to the default
// printer here.

#include "framework/C_Form5.h"

#include <QCheckBox>
#include <QComboBox>

namespace talvo::invoice_maintenance {

class TF_CartaCorrecaoEletronicaImpressao : public framework::TF_Single_Form5 {
    Q_OBJECT
public:
    explicit TF_CartaCorrecaoEletronicaImpressao(QWidget* parent = nullptr);
    ~TF_CartaCorrecaoEletronicaImpressao() override;

    int v_cte = 0;
    int vEmpresa = 0;
    dataaware::TSpeedButton* B_Print;
    QCheckBox* CheckUtilizaImpressaoEdoc;
    QComboBox* ComboBoxImpressoras;

    void FormShow(QObject* Sender) override;
    void CheckUtilizaImpressaoEdocClick();
    void CarregaImpressoras();
    // The manager's printer chosen: empty for its first entry or none (its own default).
    QString ImpressoraSelecionada() const;
    void B_PrintClick(QObject* Sender);
};

extern TF_CartaCorrecaoEletronicaImpressao* F_CartaCorrecaoEletronicaImpressao;

} // namespace talvo::invoice_maintenance
