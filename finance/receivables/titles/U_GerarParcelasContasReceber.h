#pragma once
// TF_GerarParcelasContasReceber ("Gerar Parcelas Contas Receber"): splits the title
// open in the title editor into instalments. Each instalment is a copy of the title
// with the next instalment number and its own due date, written and committed on its
// own and listed under key 33 of TALVO.CLAUSULA_IN. In contract mode the title is the
// first instalment and the instalments must add up to the contract's value.

#include "framework/C_Form.h"
#include "platform/dataaware/StdCtrls.h"

#include <QDate>
#include <QLabel>
#include <QLineEdit>

namespace talvo::finance {

class TF_Titulo_Receber_Novo_Detalhe;

class TF_GerarParcelasContasReceber : public framework::TF_Single_Form {
    Q_OBJECT
public:
    explicit TF_GerarParcelasContasReceber(TF_Titulo_Receber_Novo_Detalhe* editor);

    QLineEdit* Edit1;                         // "Parcelas"
    dataaware::TRadioGroup* VuvoduRadioGroup1; // "Fixo" / "Projeção Dias"
    QLineEdit* Edit2;                         // "Prazo"
    QLabel* Label3;                           // the base due date
    QLabel* Label4;                           // "Valor Parcela"
    QLabel* Label5;                           // "Valor Total Parcela"
    QLabel* Label6;                           // "Valor Contrato"
    QLabel* Label7;                           // the title's value
    QLabel* Label8;                           // count x value
    QLabel* DBText1;                          // the contract's value
    dataaware::TSpeedButton* B_OK;

    QString v_numero_titulo;
    double v_new_sequencial = 0;

    // What the opener sets before showing it: the normal mode ("Projeção Dias", one
    // instalment) and the contract mode ("Fixo", with the contract's value).
    void PreparaNormal(const QDate& vencimentoOriginal, double valor);
    void PreparaContrato(const QDate& vencimentoOriginal, double valor, double valorContrato);

    void FormShow(QObject* Sender) override;
    void VuvoduRadioGroup1Click();
    void Edit1Exit();
    void B_OKClick(QObject* Sender);

private:
    bool modoContrato() const;
    TF_Titulo_Receber_Novo_Detalhe* editor_;
    double valorContrato_ = 0;
};

// The window in contract mode over one title of a titles list made for it (hidden,
// released with the window): how the host opens it, with a contract's value, since
// no window of this system does.
TF_GerarParcelasContasReceber* ParcelasContrato(double chave, double valorContrato);

} // namespace talvo::finance
