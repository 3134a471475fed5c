#pragma once
// TF_GerarParcelasContasPagar ("Gerar Parcelas Contas Pagar"): creates further payable
// titles from the one open in the title editor. Each installment is a copy of the
// title with its own key, number, due date and value (and the forecast origin when
// asked), written and committed on its own with a copy of the title's cost split, so a
// stop in the middle keeps the installments already made. The editor creates the
// dialog once and reuses it; it reads v_new_sequencial when the dialog closes.

#include "framework/C_Form.h"
#include "platform/dataaware/StdCtrls.h"

#include <QDate>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>

namespace talvo::finance::payables {

class TF_Titulo_Pagar_Detalhe;

// The parts of a title number the numbering continues from.
struct PartesNumeroParcela {
    QString prefixo;
    QString sufixo;
    QString parcela;
};

// The counter of the first new installment: the number's installment part plus one,
// or 1 when that part is not a whole number.
int PrimeiraParcelaPagar(const QString& parcela);
// PREFIXO + "-" + counter, then "/" + SUFIXO when there is one.
QString NumeroParcelaPagar(const PartesNumeroParcela& partes, int contador);

class TF_GerarParcelasContasPagar : public framework::TF_Single_Form {
    Q_OBJECT
public:
    explicit TF_GerarParcelasContasPagar(TF_Titulo_Pagar_Detalhe* editor);

    QLineEdit* Edit1;                          // "Parcelas"
    QLabel* Label4;                            // "Valor Parcela"
    QLabel* Label7;                            // the installment's value
    QLabel* Label5;                            // "Valor Total Parcela"
    QLabel* Label6;                            // "Valor Contrato"
    QLabel* Label8;
    QLabel* DBText1;
    dataaware::TRadioGroup* VuvoduRadioGroup1; // "Data Fixa" / "Dia Fixo" / "Projeção Dias"
    QDateEdit* cxDateEdit1;                    // the reference due date
    QLineEdit* edtDiaFixo;
    QLineEdit* Edit2;                          // days between installments
    dataaware::TcxRadioGroup* cxRadioGroup1;   // "Manter  Origem" / "Previsão"
    QWidget* Panel2;                           // the forecast's place and emission
    QLineEdit* EditEmpresaLocal;
    dataaware::TSpeedButton* B_Local;
    QLabel* Label10;
    QDateEdit* cxDateEdit2;                    // emission of forecast installments; empty at its minimum
    dataaware::TSpeedButton* B_OK;

    // Key of the installment made last in this showing; 0 when none was.
    double v_new_sequencial = 0;
    QString v_numero_titulo;

    void FormShow(QObject* Sender) override;
    void VuvoduRadioGroup1Click();
    void cxRadioGroup1Click();
    void Edit1Exit();
    void B_LocalClick(QObject* Sender);
    void EditEmpresaLocalExit();
    void B_OKClick(QObject* Sender);

    static bool DataVazia(const QDateEdit* e) { return e->date() == e->minimumDate(); }

private:
    void CopiaRateioParcela(double valor, double novo, double origem);
    PartesNumeroParcela divideNumero(double sequencial);
    TF_Titulo_Pagar_Detalhe* editor_;
};

} // namespace talvo::finance::payables
