#pragma once
// The editor of one entry-note reference of an export item: the entry note the
// exported goods were bought on (CFOP 1501 or 2501), the export registration number
// and the quantity exported against it. Saves its row at once.

#include "framework/C_DetailGrid5.h"
#include "platform/dataaware/DBControls.h"
#include "platform/dataaware/DBExtraControls.h"

namespace talvo::standalone_invoice {

class TF_Nota_Avulsa_Detalhe_item_exportacao : public framework::TF_DetailGrid5 {
    Q_OBJECT
public:
    // `produto` gives the item's product code (the code edit's trimmed text).
    TF_Nota_Avulsa_Detalhe_item_exportacao(QWidget* dono, dataaware::DataSource* fonte, std::function<QString()> produto);

    dataaware::TDBEdit* DBEditnota;
    dataaware::TSpeedButton* btnNE;
    dataaware::TDBEdit* DBEditRE;
    dataaware::TDBEdit* DBEditqtd;

    void btnNEClick(QObject* Sender);
    void DBEditnotaExit(QObject* Sender);
    // Before the reference is posted: R.E. and a quantity above 0.
    void ValidaReferencia();

private:
    std::function<QString()> produto_;
};

// The editor of one lot reference: an authorised remittance note for lot formation
// with a balance of the item's material.
class TF_NotaAvulsaDetalheItemExportacaoRemessa : public framework::TF_DetailGrid5 {
    Q_OBJECT
public:
    TF_NotaAvulsaDetalheItemExportacaoRemessa(QWidget* dono, dataaware::DataSource* fonte);

    dataaware::TDBEdit* DBEditnota;
    dataaware::TSpeedButton* btnNE;
    dataaware::TDBEdit* DBEditRE;
    dataaware::TDBEdit* DBEditqtd;
    QVariant vOldSequencialNotaSaida;

    void FormShow(QObject* Sender) override;
    // The lot-formation CFOPs joined with commas; "0" when there is none.
    static QString CFOPsRemessaFormacaoLote();
    void btnNEClick(QObject* Sender);
    void DBEditnotaExit(QObject* Sender);
    void ValidaReferencia();
};

} // namespace talvo::standalone_invoice
