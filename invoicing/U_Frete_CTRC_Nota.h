#pragma once
// One invoice carried by a freight bill: an own electronic note, another issuer's
// electronic note by its access key, or a paper note of model 1A. Edits the freight
// bill editor's query of transported invoices.

#include "framework/C_DetailGrid2.h"
#include "platform/dataaware/DBControls.h"
#include "platform/dataaware/DataSource.h"

#include <QLabel>

#include <map>

namespace talvo::invoicing {

class TF_Fretes_CTRC_Detalhe;

class TF_Frete_CTRC_Nota : public framework::TF_DetailGrid2 {
    Q_OBJECT
public:
    explicit TF_Frete_CTRC_Nota(TF_Fretes_CTRC_Detalhe* editor);

    dataaware::DataSource* DS_FreteCTRCNota;
    dataaware::TDBRadioGroup* rgEspecie;
    dataaware::TDBCheckBox* cbNotaPropria;
    dataaware::TDBEdit* DBEdit1;
    dataaware::TSpeedButton* b_nota_saida;
    QLabel* lbChaveAcesso;
    QWidget* PanelPropria;
    QWidget* PanelTerceiros;
    QWidget* Panel1A;
    std::map<QString, dataaware::TDBEdit*> Campos;

    void FormShow(QObject* Sender) override;
    void FormClose(QObject* Sender, framework::TCloseAction& Action) override;
    // The fields of the chosen species (and, for an electronic note, of its issuer).
    void AjustaLayout();
    void rgEspecieChange();
    void b_nota_saidaClick(QObject* Sender);
    // The access key of the own note: by the note key the look-up set, else by the typed number.
    void SaiNumero();

private:
    TF_Fretes_CTRC_Detalhe* editor_;
};

} // namespace talvo::invoicing
