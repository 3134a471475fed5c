#pragma once
// TF_Titulo_Receber_Novo_Detalhe_Instrucao ("Detalhes Instrução"): the editor of one
// collection instruction of a title, a row of the title editor's Q_Instrucao. The
// title editor owns it, sets its commit callback and opens it with NovoRegistro,
// AlteraRegistro or ExcluiRegistro; the row's checks before a post are the editor's.

#include "framework/C_DetailGrid2.h"
#include "platform/dataaware/DBControls.h"
#include "platform/dataaware/DBExtraControls.h"
#include "platform/dataaware/DataSource.h"

namespace talvo::finance {

class TF_Titulo_Receber_Novo_Detalhe;

class TF_Titulo_Receber_Novo_Detalhe_Instrucao : public framework::TF_DetailGrid2 {
    Q_OBJECT
public:
    TF_Titulo_Receber_Novo_Detalhe_Instrucao(TF_Titulo_Receber_Novo_Detalhe* editor, dataaware::DataSource* fonte);

    dataaware::TDBDateEdit* VuvoduDBDateTimeEdit1; // DATA
    dataaware::TDBEdit* DBEdit1;                   // CODIGO_INSTRUCAO_COBRANCA
    dataaware::TSpeedButton* b_instrucao;
    dataaware::TDBText* DBText3;                   // DESCRICAO
    dataaware::TDBEdit* DBEdit2;                   // COMPLEMENTO
    dataaware::TDBMemo* DBMemo1;                   // OBSERVACAO

    // Appends instead of inserting at the cursor.
    void Novo() override;
    void B_NovoClick(QObject* Sender) override;
    void FormShow(QObject* Sender) override;
    void b_instrucaoClick(QObject* Sender);
    void DBEdit1Exit(QObject* Sender);

private:
    void habilita(QWidget* w, bool on);
    TF_Titulo_Receber_Novo_Detalhe* editor_;
};

} // namespace talvo::finance
