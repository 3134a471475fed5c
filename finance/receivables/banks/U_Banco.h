#pragma once
// The bank register: the list of talvo_fin.banco and its editor, with the electronic
// payment settings, the cheque print layout, the bar-code types by which payables cut
// a supplier's slip, the statement history mapping and the financial products. The
// payables modality window opens the list modally.

#include "framework/C_DetailGrid2.h"
#include "framework/C_EntryGrid2.h"
#include "platform/dataaware/DBControls.h"
#include "platform/dataaware/DataSource.h"
#include "platform/dataaware/StdCtrls.h"
#include "platform/db/UpdateSQL.h"

#include <QLabel>

namespace talvo::finance {

class TF_Banco_Detalhe;
class TF_TipoCodBar;
class TF_Banco_Detalhe_Extrato_Bancario;

// The columns the register writes; the slip and collection columns are other
// programs' and are read only.
const QStringList& ColunasBancoGravadas();

// A start number of the electronic-payment remittance below 1 (or none) is 1.
double NumeroInicialRemessa(const QVariant& valor);

// Whether a slip configuration of the bank was homologated: a homologation row for an
// account of one of its agencies, or for an account whose correspondent account is of one.
bool Possui_Homologacao_Boleto(int codigoBanco);

class TF_Banco : public framework::TF_EntryGrid2 {
    Q_OBJECT
public:
    explicit TF_Banco(QWidget* parent = nullptr);
    ~TF_Banco() override;

    db::Query* Q_Banco;
    db::UpdateSQL* Upd_Banco;
    dataaware::DataSource* DS_Banco;
    dataaware::TDBGrid* DBGrid1;
    TF_Banco_Detalhe* F_Banco_Detalhe = nullptr;

    void FormShow(QObject* Sender) override;
    void B_NovoClick(QObject* Sender);
    void B_AlteraClick(QObject* Sender) override;
    void B_ExcluiClick(QObject* Sender) override;
    void B_PrintClick(QObject* Sender) override;
    void Q_BancoAfterInsert(db::DataSet& DataSet);
    void Q_BancoBeforePost(db::DataSet& DataSet);
};

// The register as the payables modality window opens it, while it is open.
extern TF_Banco* F_Banco;

class TF_Banco_Detalhe : public framework::TF_DetailGrid2 {
    Q_OBJECT
public:
    explicit TF_Banco_Detalhe(TF_Banco* lista);
    ~TF_Banco_Detalhe() override;

    TF_Banco* lista() const { return lista_; }

    // Header.
    dataaware::TDBEdit* DBEdit1; // code
    dataaware::TDBEdit* DBEdit2; // name
    dataaware::TDBEdit* DBEdit3; // home page
    dataaware::TDBCheckBox* DBCheckBox1;
    dataaware::TPageControl* PageControl1;
    dataaware::TTabSheet* tsPagamentoEletronico;
    dataaware::TTabSheet* tsCheque;
    dataaware::TTabSheet* tsTipoCodBar;
    dataaware::TTabSheet* tsExtratoBancario;
    dataaware::TTabSheet* tsProdutoFinanceiro;

    // "Pagamento Eletrônico".
    dataaware::TDBEdit* edRemessa;
    dataaware::TDBEdit* edRetorno;
    dataaware::TDBComboBox* cbLeiaute;
    dataaware::TDBEdit* edCodigoISPB;
    dataaware::TDBEdit* edVersaoLeiaute;
    dataaware::TDBEdit* edDensidade;
    dataaware::TDBEdit* edNumeroInicial;

    // "Cheque".
    dataaware::TDBEdit* edQuantidadeLinhas;
    dataaware::TDBEdit* edLargura;
    dataaware::TDBEdit* edDigitoImpressora;
    dataaware::TDBEdit* edQuantidadeCheques;
    dataaware::TSpeedButton* b_valor;
    dataaware::TSpeedButton* b_extenso1;
    dataaware::TSpeedButton* b_extenso2;
    dataaware::TSpeedButton* b_nominal;
    dataaware::TSpeedButton* b_cidade;
    dataaware::TSpeedButton* b_ano;
    dataaware::TSpeedButton* btVencimento;

    // "Tipos de Códigos de Barra".
    db::Query* Q_TipoCodBar;
    db::UpdateSQL* Upd_TipoCodBar;
    dataaware::DataSource* DS_TipoCodBar;
    dataaware::TDBGrid* DBGridTipoCodBar;
    dataaware::TSpeedButton* bt_AdicionaTpCodBar;
    dataaware::TSpeedButton* bt_ModificaTpCodBar;
    dataaware::TSpeedButton* bt_ExcluirTpCodBar;
    dataaware::TSpeedButton* b_copiaTpCodBar;
    dataaware::TPopupMenu* PopupTipoCodBar;
    QLabel* lblCodigoBarraPadrao;

    // "Extrato Bancário".
    db::Query* Q_HistConcBanco;
    db::UpdateSQL* Upd_HistConcBanco;
    dataaware::DataSource* DS_HistConcBanco;
    dataaware::TDBGrid* DBGridExtrato;
    dataaware::TSpeedButton* b_adiciona;
    dataaware::TSpeedButton* b_modifica;
    dataaware::TSpeedButton* b_exclui;
    dataaware::TPopupMenu* PopupExtrato;

    // "Produtos Financeiros".
    db::Query* Q_ProdutoFinanceiro;
    db::UpdateSQL* Upd_ProdutoFinanceiro;
    dataaware::DataSource* DS_ProdutoFinanceiro;
    dataaware::TDBGrid* DBGridProduto;
    dataaware::TSpeedButton* SpeedButton2;
    dataaware::TSpeedButton* SpeedButton4;

    TF_TipoCodBar* F_TipoCodBar = nullptr;
    TF_Banco_Detalhe_Extrato_Bancario* F_Banco_Detalhe_Extrato_Bancario = nullptr;

    void FormShow(QObject* Sender) override;
    void DBEdit1Exit(QObject* Sender);
    void edCodigoISPBKeyPress(QChar& Key);

    void SpeedButton2Click();
    void SpeedButton4Click();

    void bt_AdicionaTpCodBarClick();
    void bt_ModificaTpCodBarClick();
    void bt_ExcluirTpCodBarClick();
    void b_copiaTpCodBarClick();
    void Q_TipoCodBarAfterInsert(db::DataSet& DataSet);
    void Q_TipoCodBarBeforePost(db::DataSet& DataSet);
    // Reopens the bank's bar-code types.
    void AbreTipoCodBar();

    void b_adicionaClick();
    void b_modificaClick();
    void b_excluiClick();
    void Q_HistConcBancoAfterInsert(db::DataSet& DataSet);
    void Q_HistConcBancoBeforePost(db::DataSet& DataSet);

    void b_valorClick();
    void b_extenso1Click();
    void b_extenso2Click();
    void b_nominalClick();
    void b_cidadeClick();
    void b_anoClick();
    void btVencimentoClick();

    void Habilita_Dados_Banco(bool on);

    // The type whose fields go with it when the type editor deletes it.
    QVariant tipoComCampos;

private:
    // A bank being inserted or edited is saved and put back into edit, so the child
    // rows always refer to a stored bank.
    void gravaBancoAntes();
    bool Existe_Outro_Padrao(double codigoBanco, double idTipoCodBar);
    template <typename Editor>
    void abreEditorCheque();

    QVariant ultimoCodigo_;
    TF_Banco* lista_;
};

} // namespace talvo::finance
