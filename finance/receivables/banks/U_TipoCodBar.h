#pragma once
// Bar-code types of a bank and their fields: where each column of a payment modality
// row sits in a supplier's bar code or digitable line. The type editor, its field
// editor and the dialog that copies a type with its fields to another bank.

#include "framework/C_DetailGrid2.h"
#include "framework/C_Filter.h"
#include "platform/dataaware/CxGrid.h"
#include "platform/dataaware/DBControls.h"
#include "platform/dataaware/DataSource.h"
#include "platform/dataaware/StdCtrls.h"
#include "platform/db/UpdateSQL.h"

#include <QLabel>

namespace talvo::finance {

class TF_Banco_Detalhe;
class TF_Config_Boleto;

// Whether the name is a column of TALVO_FIN.TITULO_PAGAR_MODALIDADE in the dictionary.
bool CampoModalidadeValido(const QString& nomeCampo);

class TF_TipoCodBar : public framework::TF_DetailGrid2 {
    Q_OBJECT
public:
    explicit TF_TipoCodBar(TF_Banco_Detalhe* banco);
    ~TF_TipoCodBar() override;

    dataaware::DataSource* DS_TipoCodBar;
    dataaware::TDBEdit* DBEdit1; // id, shown
    dataaware::TDBEdit* DBEdit2; // description
    dataaware::TDBCheckBox* DBCheckBox1;
    db::Query* Q_Config_Boleto;
    db::UpdateSQL* Upd_Config_Boleto;
    dataaware::DataSource* DS_Config_Boleto;
    dataaware::TcxGridDBTableView* cxGridConfigBoleto;
    dataaware::TSpeedButton* bt_Adiciona;
    dataaware::TSpeedButton* bt_Modifica;
    dataaware::TSpeedButton* bt_Exclui;
    TF_Config_Boleto* F_Config_Boleto = nullptr;

    void FormShow(QObject* Sender) override;
    void ChamaCadastroConfigBoleto(QObject* Sender);
    void Q_Config_BoletoAfterInsert(db::DataSet& DataSet);
    void Q_Config_BoletoBeforePost(db::DataSet& DataSet);
    void AbreCampos();

private:
    TF_Banco_Detalhe* banco_;
};

class TF_Config_Boleto : public framework::TF_DetailGrid2 {
    Q_OBJECT
public:
    explicit TF_Config_Boleto(TF_TipoCodBar* tipo);

    dataaware::DataSource* DS_Config_Boleto;
    dataaware::TDBEdit* edOrdem;
    dataaware::TDBEdit* edCampo;
    dataaware::TSpeedButton* b_Campo;
    dataaware::TDBEdit* edDescricao;
    dataaware::TDBEdit* edPosicao;
    dataaware::TDBEdit* edTamanho;
    dataaware::TDBRadioGroup* rgTipo;

    void b_CampoClick();
    void edCampoExit(QObject* Sender);
};

class TF_Copia_Config_Boleto : public framework::TFilter {
    Q_OBJECT
public:
    explicit TF_Copia_Config_Boleto(QWidget* parent = nullptr);

    double codigoBancoOrigem = 0;
    double idTipoCodBarOrigem = 0;
    QLabel* L_BancoOrigem;
    QLabel* L_TipoCodBarOrigem;
    dataaware::TEdit* edtBanco;
    dataaware::TSpeedButton* b_Banco;
    QLabel* L_BancoDestino;

    void B_OKClick(QObject* Sender) override;
    void b_BancoClick();
    void edtBancoExit();
};

} // namespace talvo::finance
