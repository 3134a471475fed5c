#pragma once
// Freight generation for invoices of a load: the sender, price, cargo nature,
// weights, value, carrier, payer and remarks; the package TALVO_PEC.PKG_FRETE_CTRC
// writes the bills from the notes listed under key 1 of the session's key table.
//
// The invoiced-notes window opens it with its load and its selected notes; it can
// also be opened on a load alone, with every note of the load that is in force.

#include "framework/C_Form.h"
#include "platform/dataaware/DBControls.h"
#include "platform/db/Query.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QList>
#include <QPlainTextEdit>

namespace talvo::invoicing {

// One note chosen in the invoiced-notes grid, in the order it was chosen.
struct NotaSelecionada {
    QVariant sequencial_nota_saida;
    QVariant sequencial_pedido;
    QVariant codigo_empresa;
};

// The load's notes in force (not cancelled or returned), in note order.
QList<NotaSelecionada> NotasDaCarga(const QVariant& sequencialRomaneio);
// The load's freight mode ("E": paid by the company).
QString FreteDaCarga(const QVariant& sequencialRomaneio);

class TF_GerarFrete : public framework::TF_Single_Form {
    Q_OBJECT
public:
    explicit TF_GerarFrete(QWidget* parent = nullptr);

    // Set by the opener before showing.
    QVariant sequencial_romaneio;
    QString frete_romaneio;
    QList<NotaSelecionada> Notas;

    QLineEdit* NumEdit1; // sender
    dataaware::TSpeedButton* b_Entidade_Remetente;
    QLabel* LabelRemetente;
    QLabel* LabelUF;
    QGroupBox* GroupManual;
    QLineEdit* NumEdit2; // price
    dataaware::TSpeedButton* B_Cidade_Destino;
    QLabel* LabelPreco;
    QLabel* LabelTipoFrete;
    QLineEdit* NumEdit6; // value per ton
    QLineEdit* NumEdit3; // cargo nature (manual)
    dataaware::TSpeedButton* B_NaturezaCarga;
    QLabel* LabelNatureza;
    QLineEdit* NumEdit4; // weight of the notes
    QLineEdit* NumEdit7; // quantity of items
    QLineEdit* NumEdit5; // weight to charge
    QLineEdit* Edit1;    // carrier
    dataaware::TSpeedButton* b_transportadora;
    QLabel* LabelTransportadora;
    dataaware::TDBRadioGroup* VuvoduRadioGroup1; // payer
    QGroupBox* GroupAutomatico;
    dataaware::TDBRadioGroup* cxRadioGroup1;     // price type
    QLineEdit* NumEdit9; // cargo nature (automatic)
    dataaware::TSpeedButton* SpeedButton4;
    QLabel* LabelNatureza2;
    QPlainTextEdit* Memo1;
    dataaware::TSpeedButton* B_ObservacaoPadrao;
    dataaware::TSpeedButton* B_ObservacaoTransporte;
    dataaware::TSpeedButton* B_GerarFrete;
    db::Query* Q_Parametros;
    db::Query* Q_Peso;
    db::Query* Q_FretePedidoAutomatico;
    db::Query* Q_Transportadora;
    db::Query* Q_Observacao;
    db::Query* Q_Observacao_CTRC;

    void FormShow(QObject* Sender) override;
    void B_GerarFreteClick(QObject* Sender);
    void SaiRemetente();
    void SaiPreco();
    void SaiNatureza(QLineEdit* campo, QLabel* rotulo);
    void SaiTransportadora();
    void InsereObservacaoPadrao();
    void InsereObservacaoTransporte();
    bool Automatico() const { return automatico_; }
    QVariant EmpresaNota() const;

private:
    bool automatico_ = false;
};

} // namespace talvo::invoicing
