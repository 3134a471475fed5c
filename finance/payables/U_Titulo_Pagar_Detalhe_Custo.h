#pragma once
// TF_Titulo_Pagar_Detalhe_Custo ("Distribuição Financeira"): the dialog that edits one
// row of a payable title's cost split, the current row of the title editor's split
// dataset, checks its commitment, cost object and history codes, shows the ledger
// account it books to and keeps that account's facts for the editor's validation.

#include "finance/payables/EditorTituloPagar.h"
#include "framework/C_DetailGrid2.h"
#include "platform/dataaware/DBControls.h"
#include "platform/dataaware/DataSource.h"

#include <QLabel>

namespace talvo::finance::payables {

class TF_Titulo_Pagar_Detalhe_Custo : public framework::TF_DetailGrid2 {
    Q_OBJECT
public:
    explicit TF_Titulo_Pagar_Detalhe_Custo(EditorTituloPagar* editor);

    // The configuration's unified chart of accounts, read at every show (1 = on).
    int plano_contas_unificado = 0;

    dataaware::DataSource* DS_Custo;
    dataaware::TDBEdit* DBEdit1; // value
    dataaware::TDBEdit* DBEdit3; // commitment or ledger account
    QLabel* LabelEmpenho;
    dataaware::TSpeedButton* b_empenho;
    dataaware::TDBEdit* DBText2;
    dataaware::TDBEdit* DBEdit2; // cost object
    dataaware::TSpeedButton* b_objeto;
    dataaware::TDBEdit* DBText1;
    QLabel* L_Conta_Contabil;
    dataaware::TDBMemo* DBMemo1;
    QWidget* Panelhistorico;
    dataaware::TDBEdit* DBEdit4; // history code
    dataaware::TSpeedButton* btn_historico;
    dataaware::TDBEdit* DBText4;
    dataaware::TDBEdit* DBTextDistribuido;
    dataaware::TDBEdit* DBTextADistribuir;

    // Account facts of the row's commitment: possui_centro_custo, possui_objeto_custo,
    // codigo_objeto_custo (when exactly one), descricao, codigo_conta_contabil.
    db::Query* Q_ContaContabil;

    // Loads the account facts and sets the cost-object field up from them.
    void verifica_conta_contabil(double codigoEmpenho);
    // A fact of the account as a number; 0 when no account was found.
    double FatoConta(const char* coluna) const;

    void FormShow(QObject* Sender) override;
    void FormClose(QObject* Sender, framework::TCloseAction& Action) override;
    void B_GravaClick(QObject* Sender) override;
    void DBEdit3Exit(QObject* Sender);
    void DBEdit2Exit(QObject* Sender);
    void DBEdit4Exit(QObject* Sender);
    void b_empenhoClick(QObject* Sender);
    void b_objetoClick(QObject* Sender);
    void btn_historicoClick(QObject* Sender);

private:
    db::Query* custo() const;
    double empresaTitulo() const;
    void preencheContaContabil(bool comEmpenhoConta);
    // The query of a check, bound with the title's company, the row's commitment and object.
    bool existe(const QStringList& sql) const;

    EditorTituloPagar* editor_;
};

} // namespace talvo::finance::payables
