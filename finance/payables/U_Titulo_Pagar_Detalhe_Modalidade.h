#pragma once
// TF_Titulo_Pagar_Detalhe_Modalidade ("Modalidade de Pagamento"): the dialog that edits
// one payment modality row of a payable title, the current row of the title editor's
// Q_Titulo_Modalidade. A page per paying bank with its sub-pages; which of them, which
// panels and which fields show follow the page rules, applied here by control name.

#include "finance/payables/PaginaModalidadeRegras.h"
#include "framework/C_DetailGrid2.h"
#include "platform/dataaware/DBControls.h"
#include "platform/dataaware/DataSource.h"
#include "platform/dataaware/StdCtrls.h"

#include <QLabel>

#include <vector>

namespace talvo::finance::payables {

class TF_Titulo_Pagar_Detalhe;

class TF_Titulo_Pagar_Detalhe_Modalidade : public framework::TF_DetailGrid2 {
    Q_OBJECT
public:
    explicit TF_Titulo_Pagar_Detalhe_Modalidade(TF_Titulo_Pagar_Detalhe* editor);

    // The paying bank's remittance layout ("CNAB 240"), which the row's checks read.
    QString leiaute_pagfor;
    // The bill's bank last settled by the bill-bank checks.
    double NovoCodBanco = 0;

    dataaware::TSpeedButton* B_AtualizaCadForn;
    dataaware::TSpeedButton* B_Leitor;
    QWidget* Panel1;
    dataaware::TDBEdit* DBEdit2; // paying bank
    dataaware::TDBEdit* DBText2;
    dataaware::TSpeedButton* SpeedButton6;
    dataaware::TSpeedButton* SpeedButton7;
    dataaware::TPageControl* PageControl1;
    db::Query* Q_EmpresaLocal;
    // The parameter lists of the banks whose payment forms come from the database.
    dataaware::DataSource* DS_ModalidadePagFor = nullptr;
    dataaware::DataSource* DS_FinalidadeDocPagto = nullptr;
    dataaware::DataSource* DS_CompTipoServicoPagto = nullptr;
    dataaware::DataSource* DS_FinalidadeTedPagto = nullptr;

    void FormShow(QObject* Sender) override;
    void B_GravaClick(QObject* Sender) override;
    void Grava() override;
    void PageControl1Change(QObject* Sender);

    void MostraTabBanco();
    void ConfiguraPaginaBanco();
    void AbreParametrosBanco();
    // The effects of a page rule on the window's controls, found by name.
    void AplicaEfeitos(const EfeitosPaginaModalidade& e);

private:
    db::Query* modalidade() const;
    db::Query* titulo() const;
    EntradaPaginaModalidade entrada() const;
    void criaPaginas();
    QWidget* garante(QWidget* dono, const QString& nome);
    void bloqueiaFavorecido(bool bloqueia);

    TF_Titulo_Pagar_Detalhe* editor_;
    dataaware::DataSource* ds_;
    QString V_ModalidadePagamento;
    std::vector<db::Query*> parametros_;
};

} // namespace talvo::finance::payables
