#pragma once
// TF_Recebimento_Titulo_Banco_Detalhe ("Detalhes Recebimento Título"): one title of a
// settlement, the current row of the settlement window's title query: gross and net
// value, two additions and two discounts with their ledger accounts, the date and a
// note. Grava writes the row through the query's update object (the work row, or
// the accounts of a posted settlement), so what is typed here is what is posted.

#include "framework/C_DetailGrid2.h"
#include "platform/dataaware/DBControls.h"
#include "platform/dataaware/DBExtraControls.h"
#include "platform/dataaware/DataSource.h"
#include "platform/dataaware/StdCtrls.h"

#include <QLabel>
#include <QRadioButton>

namespace talvo::finance {

class TF_Recebimento_Titulo;

class TF_Recebimento_Titulo_Banco_Detalhe : public framework::TF_DetailGrid2 {
    Q_OBJECT
public:
    TF_Recebimento_Titulo_Banco_Detalhe(TF_Recebimento_Titulo* liquidacao, QWidget* parent);

    // 1 after Grava, 0 after Sair.
    int Tag = 0;

    dataaware::TDBDateEdit* VuvoduDBDateTimeEdit1;
    dataaware::TDBText* DBText1;
    dataaware::TDBText* DBText2;
    dataaware::TDBText* DBText3;
    dataaware::TDBText* DBText4;
    dataaware::TDBText* DBText5;
    QRadioButton* Radio_Bruto;
    QRadioButton* Radio_Liquido;
    dataaware::TDBEdit* DBEdit1;  // gross
    dataaware::TDBEdit* DBEdit6;  // net
    dataaware::TDBEdit* DBEdit7;  // addition 1
    dataaware::TDBEdit* DBEdit11; // its account
    dataaware::TSpeedButton* b_ca1;
    QLabel* Label22;
    dataaware::TDBEdit* DBEdit8;
    dataaware::TDBEdit* DBEdit12;
    dataaware::TSpeedButton* b_ca2;
    QLabel* Label1;
    dataaware::TDBEdit* DBEdit9;
    dataaware::TDBEdit* DBEdit13;
    dataaware::TSpeedButton* b_cd1;
    QLabel* Label2;
    dataaware::TDBEdit* DBEdit10;
    dataaware::TDBEdit* DBEdit14;
    dataaware::TSpeedButton* b_cd2;
    QLabel* Label3;
    dataaware::TDBMemo* DBMemo1;

    void Atualiza_Valor();
    void Verifica_Opcao();
    void FormShow(QObject* Sender) override;
    void B_GravaClick(QObject* Sender) override;
    void B_SairClick(QObject* Sender) override;
    void FormClose(QObject* Sender, framework::TCloseAction& Action) override;

    // The eight switches of the settlement's company (1 allows), as the window reads them.
    struct Permissoes {
        bool contaCA1 = false, contaCA2 = false, valorCA1 = false, valorCA2 = false;
        bool contaCD1 = false, contaCD2 = false, valorCD1 = false, valorCD2 = false;
    };
    static Permissoes LePermissoesEmpresa(int empresa);

private:
    struct Conta {
        dataaware::TDBEdit* edit;
        dataaware::TSpeedButton* botao;
        QLabel* descricao;
    };
    db::Query* linha() const;
    void descreveConta(const Conta& c);
    void pesquisaConta(const Conta& c);
    void saiDoControle();

    TF_Recebimento_Titulo* liquidacao_;
    dataaware::DataSource* DS_Recebimento_Titulo;
    Conta contas_[4];
};

extern TF_Recebimento_Titulo_Banco_Detalhe* F_Recebimento_Titulo_Banco_Detalhe;

} // namespace talvo::finance
