#pragma once
// The register of the reasons for which customers return goods
// (TALVO_VEN.MOTIVO_DEVOLUCAO_VENDA): the list, with a switch between the active and
// the inactive reasons. The goods-return wizard opens it modally from its reason step.

#include "framework/C_EntryGrid2.h"
#include "platform/dataaware/DataSource.h"
#include "platform/dataaware/StdCtrls.h"
#include "platform/db/UpdateSQL.h"

namespace talvo::invoicing {

class TF_MotivoDevolucaoDetalhe;

class TF_MotivoDevolucao : public framework::TF_EntryGrid2 {
    Q_OBJECT
public:
    explicit TF_MotivoDevolucao(QWidget* parent = nullptr);
    ~TF_MotivoDevolucao() override;

    db::Query* Q_MotivoDevolucao;
    db::UpdateSQL* Upd_MotivoDevolucao;
    dataaware::DataSource* DS_MotivoDevolucao;
    dataaware::TRadioGroup* rdgAtivos;
    dataaware::TDBGrid* DBGrid1;
    TF_MotivoDevolucaoDetalhe* F_MotivoDevolucaoDetalhe = nullptr;

    void FormShow(QObject* Sender) override;
    void B_NovoClick(QObject* Sender);
    void B_AlteraClick(QObject* Sender) override;
    void B_ExcluiClick(QObject* Sender) override;
    void B_PrintClick(QObject* Sender) override;
    void rdgAtivosClick(QObject* Sender);
    void Q_MotivoDevolucaoAfterInsert(db::DataSet& DataSet);
    void Q_MotivoDevolucaoBeforePost(db::DataSet& DataSet);

    // Reopens the list with the reasons of the chosen switch (active or inactive).
    void AbreMotivos();
};

} // namespace talvo::invoicing
