#pragma once
// One row of a bank's statement history mapping: the description as the statement
// writes it and the bank histories of its credits and debits.

#include "framework/C_DetailGrid2.h"
#include "platform/dataaware/DBControls.h"
#include "platform/dataaware/DBExtraControls.h"
#include "platform/dataaware/DataSource.h"

namespace talvo::finance {

class TF_Banco_Detalhe;

class TF_Banco_Detalhe_Extrato_Bancario : public framework::TF_DetailGrid2 {
    Q_OBJECT
public:
    explicit TF_Banco_Detalhe_Extrato_Bancario(TF_Banco_Detalhe* banco);

    dataaware::DataSource* DS_HistConcBanco;
    dataaware::TDBEdit* DBEdit1; // statement description
    dataaware::TDBEdit* DBEdit2; // credit history
    dataaware::TSpeedButton* b_banco;
    dataaware::TDBText* DBText1;
    dataaware::TDBEdit* DBEdit3; // debit history
    dataaware::TSpeedButton* b_bancoDeb;
    dataaware::TDBText* DBText2;
    dataaware::TDBCheckBox* DBCheckBox1;
    dataaware::TDBRadioGroup* DBRadioGroup1;

    void FormShow(QObject* Sender) override;
    void B_NovoClick(QObject* Sender) override;
    void b_bancoClick();
    void b_bancoDebClick();
    void DBEdit2Exit(QObject* Sender);
    void DBEdit3Exit(QObject* Sender);

private:
    void pesquisaHistorico(const QString& tipo, dataaware::TDBEdit* edit, const QString& campo);
    void verificaHistorico(dataaware::TDBEdit* edit, const QString& campo, const QString& descricao,
                           const QString& tipo, const QString& mensagem);
};

} // namespace talvo::finance
