#pragma once
// TF_Titulo_Receber_Novo_Observacao_Instrucao ("Observação Instrução"): the observation
// of the current instruction of a title, to read. Its only button is "&Sair".

#include "framework/C_Filter.h"
#include "platform/dataaware/DBControls.h"
#include "platform/dataaware/DataSource.h"

namespace talvo::finance {

class TF_Titulo_Receber_Novo_Observacao_Instrucao : public framework::TFilter {
    Q_OBJECT
public:
    TF_Titulo_Receber_Novo_Observacao_Instrucao(QWidget* parent, dataaware::DataSource* instrucao);

    dataaware::TDBMemo* DBMemo1; // OBSERVACAO

    // A long observation (over 500 characters) gets a vertical scroll bar.
    void FormShow(QObject* Sender);
};

} // namespace talvo::finance
