#pragma once
// TF_Titulo_Pagar_Vencimentos_Notas_Entrada ("Vencimentos da Nota de Entrada"): every
// payable title of one entry invoice, directly linked or through its due-date rows.

#include "framework/C_Form5.h"
#include "platform/dataaware/DBGrid.h"
#include "platform/db/Query.h"

namespace talvo::finance::payables {

// The statement of the dialog, for :SEQUENCIAL_NOTA_ENTRADA.
QStringList sqlVencimentosNotaEntrada();

class TF_Titulo_Pagar_Vencimentos_Notas_Entrada : public framework::TF_Single_Form5 {
    Q_OBJECT
public:
    explicit TF_Titulo_Pagar_Vencimentos_Notas_Entrada(QWidget* parent = nullptr);

    // Set by the caller before the show.
    int pb_Sequencial_Nota_Entrada = 0;
    db::Query* Q_VencimentosNotaEntrada;
    dataaware::TDBGrid* DBGrid1;

    void FormShow(QObject* Sender) override;
};

} // namespace talvo::finance::payables
