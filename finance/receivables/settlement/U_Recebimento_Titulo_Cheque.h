/*
 * Two windows that work as a pair: the cheque list holds a pointer to the cheque editor, and the
 * editor holds one back to the list. Both also keep a pointer to the same settlement window, so
 * the three act on shared state. Control enters through button, field-exit and show or close
 * handlers, while the editor has a second input path, from the serial port through a packet
 * component to a handler.
 */
#pragma once
// TF_Recebimento_Titulo_Cheque ("Detalhes Recebimento"): receives the settlement's
// titles by one or more post-dated cheques. Each cheque is stored as it is saved in
// the cheque detail; OK, once the cheques add up to the titles, links every title to
// every cheque; Cancel deletes the cheques recorded here again.
// TF_Recebimento_Titulo_Cheque_Detalhe ("Detalhe Recebimento Cheque") edits one cheque.

#include "framework/C_DetailGrid2.h"
#include "framework/C_Filter.h"
#include "platform/dataaware/DBControls.h"
#include "platform/dataaware/DBExtraControls.h"
#include "platform/dataaware/DBGrid.h"
#include "platform/dataaware/StdCtrls.h"
#include "platform/db/Query.h"
#include "platform/serial/ComPort.h"

#include <QLabel>

namespace talvo::finance {

// Forward declarations are enough here because only pointers to these classes appear. The list
// class must be named before the editor, whose constructor takes a pointer to it.
class TF_Recebimento_Titulo;
class TF_Recebimento_Titulo_Banco_Detalhe;
class TF_Recebimento_Titulo_Cheque;

class TF_Recebimento_Titulo_Cheque_Detalhe : public framework::TF_DetailGrid2 {
    Q_OBJECT
public:
    TF_Recebimento_Titulo_Cheque_Detalhe(TF_Recebimento_Titulo* liquidacao, TF_Recebimento_Titulo_Cheque* cheques);

    int utiliza_leitor_cheque = 0;
    bool mostra_valor = false;
    QString Tipo_Leitor;

    // None of the control pointers has an initialiser, so they must be assigned before any handler
    // reads them.
    dataaware::TDBEdit* DBEdit1;  // bank
    dataaware::TSpeedButton* b_banco;
    dataaware::TDBText* DBText1;
    dataaware::TDBEdit* DBEdit7;  // agency
    dataaware::TDBEdit* DBEdit2;  // account
    dataaware::TDBEdit* DBEdit12; // species
    dataaware::TSpeedButton* B_Especie;
    dataaware::TDBText* DBText15;
    dataaware::TDBEdit* DBEdit3;  // cheque number
    dataaware::TDBEdit* DBEdit4;  // bar code
    dataaware::TSpeedButton* B_CodigoBarra;
    dataaware::TDBDateEdit* DBDateEdit1;
    dataaware::TDBDateEdit* DBDateEdit2;
    dataaware::TDBEdit* DBEdit5;
    dataaware::TDBEdit* DBEdit9;
    dataaware::TDBText* DBText2;
    QLabel* Label11;
    QLabel* Label6;
    dataaware::TDBText* DBText3;
    dataaware::TDBText* DBText4;
    // The cheque reader: the port, its framing, its lamp and its set-up button.
    serial::TComPort* ComPort;
    serial::TComDataPacket* ComDataPacket1;
    serial::TComLed* ComLed1;
    dataaware::TSpeedButton* B_Porta;
    db::Query* Q_ParametroPerifericos;

    void FormShow(QObject* Sender) override;
    void B_GravaClick(QObject* Sender) override;
    void B_NovoClick(QObject* Sender) override;
    // Action is a non-const reference, so what the handler writes to it reaches the caller.
    void FormClose(QObject* Sender, framework::TCloseAction& Action) override;
    // There is no slots section, so Qt's string-based SLOT() connections cannot find these
    // handlers; connect them by member pointer or lambda.
    void DBEdit1Exit();
    void DBEdit12Exit();
    void DBDateEdit1Exit();
    void DBDateEdit2Exit();
    void b_bancoClick();
    void B_EspecieClick();
    void ConfiguraLeitor();
    void ComDataPacket1Packet(const QString& Str);
    void B_PortaClick();
    void B_CodigoBarraClick();
    void DBEdit4Exit();

private:
    // The const covers only this window: the returned query is mutable, so callers can still
    // change it.
    db::Query* cheque() const;
    // Raw pointers release nothing on destruction, and both windows must stay alive while the
    // editor uses them.
    TF_Recebimento_Titulo* liquidacao_;
    TF_Recebimento_Titulo_Cheque* cheques_;
};

class TF_Recebimento_Titulo_Cheque : public framework::TFilter {
    Q_OBJECT
public:
    explicit TF_Recebimento_Titulo_Cheque(TF_Recebimento_Titulo* liquidacao);
    ~TF_Recebimento_Titulo_Cheque() override;

    QString operacao;
    QString operacao_cheque;

    dataaware::TEdit* Edit3;
    dataaware::TSpeedButton* b_conta;
    QLabel* Label12;
    QLabel* Label6;
    QLabel* Label22;
    QLabel* Label16;
    QLabel* Label11;
    dataaware::TDBGrid* DBGrid1;
    dataaware::TSpeedButton* b_modifica;
    dataaware::TSpeedButton* b_exclui;
    dataaware::TDBText* DBText1;
    dataaware::TDBGrid* DBGrid2;
    dataaware::TSpeedButton* SpeedButton1;
    dataaware::TSpeedButton* SpeedButton2;
    dataaware::TSpeedButton* SpeedButton3;
    // A plain label, not a data-bound one, so its text stays as it was until code sets it again.
    QLabel* lbTotalCheque;
    db::Query* Q_Sequence;
    db::Query* Q_Total;
    dataaware::DataSource* DS_Total;

    // Hands out the stored pointer itself, so callers work on the same editor as this window.
    TF_Recebimento_Titulo_Cheque_Detalhe* detalheCheque() const { return detalheCheque_; }

    void FormShow();
    void Edit3Exit(QObject* Sender);
    void b_contaClick();
    void SpeedButton1Click();
    void SpeedButton2Click();
    void SpeedButton3Click();
    void b_modificaClick();
    void b_excluiClick();
    void Valor_Total_Cheque();
    void B_OKClick(QObject* Sender) override;
    void B_CancelaClick(QObject* Sender) override;
    void Cancelar_Operacao();

protected:
    // Qt also sends a show event when a minimised window is restored, so this can run more than
    // once per window.
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void regraAdiciona();
    TF_Recebimento_Titulo* liquidacao_;
    TF_Recebimento_Titulo_Banco_Detalhe* detalheTitulo_;
    TF_Recebimento_Titulo_Cheque_Detalhe* detalheCheque_;
    // Starts false for each new window. Being private, it cannot be set by the editor or the
    // settlement window.
    bool podeFechar_ = false;
};

// Declarations only: each pointer needs exactly one definition in a source file.
extern TF_Recebimento_Titulo_Cheque* F_Recebimento_Titulo_Cheque;
extern TF_Recebimento_Titulo_Cheque_Detalhe* F_Recebimento_Titulo_Cheque_Detalhe;

} // namespace talvo::finance
