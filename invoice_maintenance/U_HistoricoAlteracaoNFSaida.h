#pragma once
// TF_HistoricoAlteracaoNFSaida: the changes made to one outgoing invoice after it was
// issued, field by field; read only, sorted by a click on a column title.

#include "framework/C_Form5.h"
#include "platform/dataaware/DBGrid.h"
#include "platform/db/Query.h"

namespace talvo::invoice_maintenance {

class TF_HistoricoAlteracaoNFSaida : public framework::TF_Single_Form5 {
    Q_OBJECT
public:
    explicit TF_HistoricoAlteracaoNFSaida(QWidget* parent = nullptr);

    db::Query* Q_Historico;
    dataaware::DataSource* DS_Historico;
    dataaware::TDBGrid* DBGrid1;

    double SequencialNota() const { return FSequencialNota; }
    void SetSequencialNota(double valor) { FSequencialNota = valor; }

    void FormShow(QObject* Sender) override;
    void Q_HistoricoBeforeOpen(db::DataSet& DataSet);
    void DBGrid1TitleClick(dataaware::TColumn* Column);

private:
    double FSequencialNota = 0;
};

} // namespace talvo::invoice_maintenance
