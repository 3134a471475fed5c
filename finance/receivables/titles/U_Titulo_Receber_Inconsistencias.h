#pragma once
// TF_Titulo_Receber_Inconsistencias ("Detalhes Inconsistência"): why the current
// title of the titles window got no slip in its last slip run, one row a reason.

#include "framework/C_DetailGrid7.h"
#include "platform/dataaware/DBGrid.h"
#include "platform/dataaware/DataSource.h"
#include "platform/db/Query.h"

namespace talvo::finance {

class TF_Titulo_Receber_Inconsistencias : public framework::TCF_DetailGrid7 {
    Q_OBJECT
public:
    // `titulo`: the title whose rows are listed (the titles window's current one).
    TF_Titulo_Receber_Inconsistencias(QWidget* parent, double titulo);

    db::Query* Q_Inconsistencias;
    dataaware::DataSource* DS_Inconsistencias;
    dataaware::TDBGrid* grdInconsistencias;

    void FormShow(QObject* Sender);

private:
    double titulo_;
};

} // namespace talvo::finance
