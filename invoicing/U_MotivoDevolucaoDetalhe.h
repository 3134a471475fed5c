#pragma once
// The editor of one return reason: description, the sector charged with the
// occurrence, and the weight-loss, confirmation and active switches.

#include "framework/C_DetailGrid2.h"
#include "platform/dataaware/DBControls.h"
#include "platform/dataaware/DataSource.h"

namespace talvo::invoicing {

class TF_MotivoDevolucao;

class TF_MotivoDevolucaoDetalhe : public framework::TF_DetailGrid2 {
    Q_OBJECT
public:
    // The editor works on the list's query.
    explicit TF_MotivoDevolucaoDetalhe(TF_MotivoDevolucao* lista);

    dataaware::DataSource* DS_MotivoDevolucao;
    dataaware::TDBEdit* DBEdit2; // code, read-only
    dataaware::TDBEdit* DBEdit1; // description
    dataaware::TDBLookupComboBox* cmbSetorOcorrenciaDevolucao;
    dataaware::TDBCheckBox* chkQuebraPeso;
    dataaware::TDBCheckBox* chkConfirmarMotivo;
    dataaware::TDBCheckBox* chkAtivo;
    db::Query* Q_SetorOcorrenciaDevolucao;
    dataaware::DataSource* DS_SetorOcorrenciaDevolucao;

    void FormShow(QObject* Sender) override;
    void FormClose(QObject* Sender, framework::TCloseAction& Action) override;

private:
    TF_MotivoDevolucao* lista_;
};

} // namespace talvo::invoicing
