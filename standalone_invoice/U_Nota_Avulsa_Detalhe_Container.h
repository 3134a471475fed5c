#pragma once
// TF_Nota_Avulsa_Detalhe_Container ("Detalhes Container"): one service order and
// container of a stand-alone note, on the header editor's Q_Container.

#include "framework/C_DetailGrid2.h"
#include "platform/dataaware/DBControls.h"
#include "platform/dataaware/DataSource.h"

namespace talvo::standalone_invoice {

class TF_Nota_Avulsa_Detalhe;

class TF_Nota_Avulsa_Detalhe_Container : public framework::TF_DetailGrid2 {
    Q_OBJECT
public:
    explicit TF_Nota_Avulsa_Detalhe_Container(TF_Nota_Avulsa_Detalhe* detalhe);

    dataaware::TDBEdit* DBEdit1; // service order
    dataaware::TDBEdit* DBEdit2; // container
    dataaware::TDBLookupComboBox* DBLookupComboBox1;
    db::Query* Q_TipoContainer;
    dataaware::DataSource* DS_TipoContainer;

    void FormShow(QObject* Sender) override;
};

} // namespace talvo::standalone_invoice
