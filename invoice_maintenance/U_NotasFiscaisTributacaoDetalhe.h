#pragma once
// TF_NotasFiscaisTributacaoDetalhe ("Detalhe Tributação de Impostos"): edits one tax
// summary row of the invoice detail window in place. The row is written by the detail
// window's dataset when it is saved; a real change marks the invoice for validation.

#include "framework/C_DetailGrid5.h"
#include "platform/dataaware/DBControls.h"

#include <QLabel>

namespace talvo::invoice_maintenance {

class TF_NotasFiscaisDetalhe;

class TF_NotasFiscaisTributacaoDetalhe : public framework::TF_DetailGrid5 {
    Q_OBJECT
public:
    explicit TF_NotasFiscaisTributacaoDetalhe(TF_NotasFiscaisDetalhe* detalhe);

    dataaware::TDBEdit* DBEdit1; // nature of operation
    dataaware::TSpeedButton* b_natureza;
    dataaware::TDBEdit* DBText1;
    dataaware::TDBEdit* DBEdit2; // tax type
    dataaware::TSpeedButton* b_imposto;
    dataaware::TDBEdit* DBText2;
    dataaware::TDBRadioGroup* DBRadioGroup1; // kind of taxation
    QLabel* LabelBase;
    dataaware::TDBNumEdit* DBEditBase;
    dataaware::TDBNumEdit* DBEditAliquota;
    dataaware::TDBNumEdit* DBEditAliquotaCorresp;
    dataaware::TDBNumEdit* DBEditValor;
    dataaware::TDBEdit* DBEditObservacoes;

    void FormShow(QObject* Sender) override;
    void B_GravaClick(QObject* Sender) override;
    void b_naturezaClick(QObject* Sender);
    void DBEdit1Exit(QObject* Sender);
    void b_impostoClick(QObject* Sender);
    void DBEdit2Exit(QObject* Sender);
    void DBRadioGroup1Click(QObject* Sender);
    void HabilitaDesabilita();
    // On every change of the rate: the value of a taxed row being edited (not added).
    void CalculaImpostoDebitado();

private:
    TF_NotasFiscaisDetalhe* detalhe_;
    db::Query* linha() const;

};

} // namespace talvo::invoice_maintenance
