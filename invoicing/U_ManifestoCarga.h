#pragma once
// Cargo manifests of one company, by state: each lists the invoices carried under one
// freight bill and prints on a dot-matrix form. The freight bills list uses this
// window unseen to make one new manifest for its bill under the cursor.

#include "framework/C_EntryGrid2.h"
#include "invoicing/CaixaEmpresa.h"
#include "platform/dataaware/DBControls.h"
#include "platform/dataaware/DataSource.h"
#include "platform/db/UpdateSQL.h"
#include "platform/textprint/TRDprint.h"

#include <QCheckBox>

namespace talvo::invoicing {

class TF_ManifestoCarga : public framework::TF_EntryGrid2 {
    Q_OBJECT
public:
    explicit TF_ManifestoCarga(QWidget* parent = nullptr);

    db::Query* Q_ManifestoCarga;
    db::UpdateSQL* Upd_ManifestoCarga;
    dataaware::DataSource* DS_ManifestoCarga;
    db::Query* Q_Empresa;
    dataaware::DataSource* DS_Empresa;
    db::Query* Q_Relatorio;
    dataaware::TDBGrid* DBGrid1;
    CaixaEmpresa* DBLookupComboBox1;
    QCheckBox* cbGeradas;
    QCheckBox* cbImpressos;
    QCheckBox* cbCancelados;
    dataaware::TSpeedButton* B_Cancelar;
    dataaware::TSpeedButton* B_Liberar;
    textprint::TRDprint* RDprint;

    // Freight-bill mode: a new manifest takes the bill under the freight list's cursor.
    bool frete = false;

    void FormShow(QObject* Sender) override;
    void B_NovoClick(QObject* Sender);
    void B_AlteraClick(QObject* Sender) override;
    void B_ExcluiClick(QObject* Sender) override;
    void B_PrintClick(QObject* Sender) override;
    void B_CancelarClick(QObject* Sender);
    void B_LiberarClick(QObject* Sender);
    void Atualizar();
    QString CidadeEmpresa() const;

private:
    void comandos();
};

} // namespace talvo::invoicing
