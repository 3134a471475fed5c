#pragma once
// The editor of one cargo manifest: number, issue date, remarks, the freight bill and
// the bill's invoices as manifest items.

#include "framework/C_DetailGrid2.h"
#include "platform/dataaware/DBControls.h"
#include "platform/dataaware/DBGrid.h"
#include "platform/dataaware/DataSource.h"
#include "platform/db/UpdateSQL.h"

namespace talvo::invoicing {

class TF_ManifestoCarga;

class TF_ManifestoCargaDetalhe : public framework::TF_DetailGrid2 {
    Q_OBJECT
public:
    explicit TF_ManifestoCargaDetalhe(TF_ManifestoCarga* lista);

    dataaware::DataSource* DS_ManifestoCarga;
    db::Query* Q_Numero;
    db::Query* Q_ManifestoCargaItem;
    db::UpdateSQL* Upd_ManifestoCargaItem;
    dataaware::DataSource* DS_ManifestoCargaItem;
    db::Query* Q_PesquisaNotas;
    db::Query* Q_Pesquisa;
    dataaware::TDBEdit* DBEdit1;     // number
    dataaware::TDBEdit* DBEdit2;     // issue date
    dataaware::TDBMemo* DBMemo1;     // remarks
    dataaware::TDBEdit* DBEdit3;     // freight bill number
    dataaware::TSpeedButton* B_PesquisaFrete;
    dataaware::TSpeedButton* B_CarregaNotas;
    dataaware::TDBGrid* DBGrid1;
    dataaware::TSpeedButton* B_ExcluiItem;
    QString notas;

    void FormShow(QObject* Sender) override;
    void FormClose(QObject* Sender, framework::TCloseAction& Action) override;
    void FormKeyPress(QObject* Sender, QChar& Key) override;
    // Leaving "Frete CTRC": the bill's note list and key.
    void SaiFrete();
    void CarregaNotas();
    void B_PesquisaFreteClick(QObject* Sender);
    void B_ExcluiItemClick(QObject* Sender);
    void AbreItens();

private:
    TF_ManifestoCarga* lista_;
};

} // namespace talvo::invoicing
