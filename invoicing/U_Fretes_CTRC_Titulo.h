#pragma once
// The data of the financial titles a freight bill generates when it is issued: the
// payable title (or entry note) and the receivable title. Preset from the sales
// parameters and the cargo nature, checked against the chart of accounts; OK copies
// the values into the freight bills list. Nothing is written to the database.

#include "framework/C_Filter.h"
#include "platform/db/Query.h"

#include <QDateEdit>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>

namespace talvo::invoicing {

class TF_Fretes_CTRC;

class TF_Fretes_CTRC_Titulo : public framework::TFilter {
    Q_OBJECT
public:
    explicit TF_Fretes_CTRC_Titulo(TF_Fretes_CTRC* lista);

    QGroupBox* Panel1; // payable
    QGroupBox* Panel2; // receivable
    QLineEdit* Edit5;  // payable account
    QLineEdit* Edit1;  // payable cost object
    QPlainTextEdit* Memo1;
    QDateEdit* Vencimento_Pagar;
    QLineEdit* Edit4;  // receivable account
    QLineEdit* Edit2;  // receivable cost object
    QLineEdit* Edit3;  // collection species
    QDateEdit* Vencimento_Receber;
    QPlainTextEdit* Memo2;
    QLabel* Label13;
    QLabel* Label2;
    QLabel* Label10;
    QLabel* Label4;
    QLabel* Label6;
    QLabel* LabelContaReceber;
    QLabel* LabelVencimentoPagar;
    dataaware::TSpeedButton* SpeedButton4;
    dataaware::TSpeedButton* SpeedButton17;
    dataaware::TSpeedButton* SpeedButton3;
    dataaware::TSpeedButton* SpeedButton1;
    dataaware::TSpeedButton* SpeedButton2;
    db::Query* Q_Parametro_Receber;
    db::Query* Q_FreteCTRC;
    db::Query* Q_NaturezaCarga;
    db::Query* Q_ContaContabil;

    int plano_contas_unificado = 0;
    bool Confirmado = false;

    void FormShow(QObject* Sender);
    void B_OKClick(QObject* Sender) override;
    void B_CancelaClick(QObject* Sender) override;

    void SaiObjetoCusto(QLineEdit* campo, QLabel* rotulo);
    void SaiEspecie();
    // Side 'P' or 'R'.
    void SaiConta(QChar lado);
    void RegraCentroCusto(QChar lado, const QString& conta);
    void PesquisaObjetoCusto(QChar lado);
    void PesquisaEspecie();
    void PesquisaConta(QChar lado);
    // False (after its message) when the date is before the server's date and time.
    bool ConfereVencimento(QDateEdit* campo);

protected:
    void showEvent(QShowEvent* event) override;

private:
    TF_Fretes_CTRC* lista_;
    bool mostrado_ = false;
};

} // namespace talvo::invoicing
