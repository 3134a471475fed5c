#pragma once
// TF_eDoc_Impressao_Comprovantes: which delivery documents to print or preview; the
// caller prints what is checked when the dialog ends with OK.

#include "framework/C_Print_Form5.h"

class QCheckBox;

namespace talvo::edoc {

class TF_eDoc_Impressao_Comprovantes : public framework::TF_Print_Form5 {
    Q_OBJECT
public:
    explicit TF_eDoc_Impressao_Comprovantes(QWidget* parent = nullptr);

    QCheckBox* cbxComprovanteEntrega;
    QCheckBox* cbxRelacaoCanhotos;
    bool vVisualiza = false;

    void FormShow(QObject* Sender) override;
    void B_ImprimeClick(QObject* Sender) override;
    void B_VisualizaClick(QObject* Sender) override;
    void B_SairClick(QObject* Sender) override;

private:
    void escolher(bool visualiza);
};

} // namespace talvo::edoc
