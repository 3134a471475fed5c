#pragma once
// TF_Recebimento_Titulo_Banco ("Recebimento Título"): records the receipt of the
// settlement's titles as one movement of a current account. The user confirms the
// account, history, species, date and document, may change or drop a title, and OK
// writes the movement and one receipt per title together, or nothing.

#include "framework/C_Filter.h"
#include "platform/dataaware/DBGrid.h"
#include "platform/dataaware/StdCtrls.h"
#include "platform/db/Query.h"

#include <QDateEdit>
#include <QLabel>

namespace talvo::finance {

class TF_Recebimento_Titulo;
class TF_Recebimento_Titulo_Banco_Detalhe;

class TF_Recebimento_Titulo_Banco : public framework::TFilter {
    Q_OBJECT
public:
    explicit TF_Recebimento_Titulo_Banco(TF_Recebimento_Titulo* liquidacao);
    ~TF_Recebimento_Titulo_Banco() override;

    double seq_conta = 0;
    double seq_movimento_bancario = 0;
    QString operacao;

    dataaware::TDBGrid* DBGrid1;
    dataaware::TSpeedButton* b_modifica;
    dataaware::TSpeedButton* b_exclui;
    dataaware::TPopupMenu* PopupMenu2;
    dataaware::TMenuItem* Modifica1;
    dataaware::TMenuItem* Exclui1;
    dataaware::TEdit* Edit3;
    dataaware::TSpeedButton* b_conta;
    QLabel* Label12;
    QLabel* Label6;
    QLabel* Label22;
    QLabel* Label16;
    QLabel* Label11;
    dataaware::TEdit* Edit5;
    dataaware::TSpeedButton* b_historico;
    QLabel* Label13;
    dataaware::TEdit* Edit6;
    dataaware::TSpeedButton* b_especie;
    dataaware::TEdit* Edit7;
    QDateEdit* DateEdit1;
    QLabel* Label9;
    QLabel* Label14;
    db::Query* Q_Work_Recebimento;

    void FormShow();
    void Edit3Exit(QObject* Sender);
    void Edit5Exit(QObject* Sender);
    void Edit7Exit(QObject* Sender);
    void b_contaClick();
    void b_historicoClick();
    void b_especieClick();
    void b_modificaClick();
    void b_excluiClick();
    void B_OKClick(QObject* Sender) override;
    void B_CancelaClick(QObject* Sender) override;

    // The sum of the net values of the title query, formatted.
    void AtualizaTotal();

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    int empresa() const;
    int tipoBaixa() const;
    bool geraDocumento() const;

    TF_Recebimento_Titulo* liquidacao_;
    TF_Recebimento_Titulo_Banco_Detalhe* detalhe_;
};

extern TF_Recebimento_Titulo_Banco* F_Recebimento_Titulo_Banco;

} // namespace talvo::finance
