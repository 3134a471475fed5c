#pragma once
// TF_Nota_Avulsa_Detalhe_Tributacao ("Tributação Nota Avulsa"): the small editor of one
// tax line of a stand-alone note, on the header editor's Q_Tributacao. The dataset's
// defaults and save checks belong to the header editor; this window keeps the nature,
// the tax type, the treatment and the amounts consistent while the user types.

#include "framework/C_DetailGrid2.h"
#include "platform/dataaware/DBControls.h"

#include <QLabel>

namespace talvo::standalone_invoice {

class TF_Nota_Avulsa_Detalhe;

class TF_Nota_Avulsa_Detalhe_Tributacao : public framework::TF_DetailGrid2 {
    Q_OBJECT
public:
    explicit TF_Nota_Avulsa_Detalhe_Tributacao(TF_Nota_Avulsa_Detalhe* detalhe);

    dataaware::TDBEdit* DBEdit1; // nature of operation
    dataaware::TSpeedButton* b_nop;
    dataaware::TDBEdit* DBText1;
    dataaware::TDBEdit* DBEdit3; // tax type
    dataaware::TSpeedButton* b_imposto;
    dataaware::TDBEdit* DBText3;
    dataaware::TDBRadioGroup* VuvoduDBRadioGroup2; // treatment
    QLabel* Label4;
    dataaware::TDBNumEdit* DBEdit4; // base
    dataaware::TDBNumEdit* DBEdit5; // rate
    dataaware::TDBNumEdit* DBEdit2; // amount
    dataaware::TDBNumEdit* DBEdit6; // corresponding ICMS rate
    dataaware::TDBEdit* DBEdit7;    // remarks

    void FormShow(QObject* Sender) override;
    void b_nopClick(QObject* Sender);
    void DBEdit1Exit(QObject* Sender);
    void b_impostoClick(QObject* Sender);
    void DBEdit3Exit(QObject* Sender);
    void VuvoduDBRadioGroup2Click(QObject* Sender);
    void VuvoduDBRadioGroup2Exit(QObject* Sender);
    void DBEdit5Exit(QObject* Sender);
    void HabilitaDesabilita();

private:
    TF_Nota_Avulsa_Detalhe* detalhe_;
    db::Query* linha() const;
    void marcaTributado();
};

} // namespace talvo::standalone_invoice
