#pragma once
// TF_Nota_Avulsa_Detalhe_Desconto ("Detalhes Desconto"): type, percentage and value of
// a discount of a stand-alone note; the value follows the percentage of the note's
// products total. The caller gives the data source of the discount row.

#include "framework/C_DetailGrid2.h"
#include "platform/dataaware/DBControls.h"
#include "platform/dataaware/DataSource.h"

namespace talvo::standalone_invoice {

class TF_Nota_Avulsa_Detalhe;

class TF_Nota_Avulsa_Detalhe_Desconto : public framework::TF_DetailGrid2 {
    Q_OBJECT
public:
    TF_Nota_Avulsa_Detalhe_Desconto(TF_Nota_Avulsa_Detalhe* detalhe, dataaware::DataSource* DS_Desconto);

    dataaware::TDBRadioGroup* VuvoduDBRadioGroup1;
    dataaware::TDBNumEdit* txtPercentualDesconto;
    dataaware::TDBNumEdit* txtValorDesconto;

    void FormShow(QObject* Sender) override;
    void txtPercentualDescontoExit(QObject* Sender);
    void CalculaValorDesconto();

private:
    TF_Nota_Avulsa_Detalhe* detalhe_;
    dataaware::DataSource* fonte_;
};

} // namespace talvo::standalone_invoice
