#pragma once
// TF_Acompanhamento_Titulo_Receber ("Acompanhamento de Cobrança"): the editor of one
// collection follow-up comment of a title (the title editor's Q_Comentario), with an
// optional date of the next follow-up.

#include "framework/C_DetailGrid5.h"
#include "platform/dataaware/DBControls.h"
#include "platform/dataaware/DataSource.h"

#include <QCheckBox>

namespace talvo::finance {

class TF_Acompanhamento_Titulo_Receber : public framework::TF_DetailGrid5 {
    Q_OBJECT
public:
    TF_Acompanhamento_Titulo_Receber(QWidget* parent, dataaware::DataSource* comentario);

    dataaware::TDBMemo* DBRichEdit1;             // COMENTARIO
    QCheckBox* cbProxAcompanhamento;
    dataaware::TDBDateEdit* DBEDATA_PROX_OCORRENCIA;

    void FormShow(QObject* Sender) override;
    // Unticking keeps a date already entered; it is saved with the comment.
    void cbProxAcompanhamentoClick();
};

} // namespace talvo::finance
