#pragma once
// TF_eDoc_Impressao_Comprovantes: which delivery documents to print or preview; the
// caller prints what is checked when the dialog ends with OK.

#include "framework/C_Print_Form5.h"

#include <functional>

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

    // Shows the dialog owned by `dono`; on OK runs what is checked, with the preview flag.
    static void perguntar(QWidget* dono, const std::function<void(bool visualiza)>& comprovante,
                          const std::function<void(bool visualiza)>& canhotos);

private:
    void escolher(bool visualiza);
};

} // namespace talvo::edoc
