#pragma once
// TF_Titulo_Pagar_Detalhe_Modalidade ("Modalidade de Pagamento"): the dialog that edits
// one payment modality row of a payable title, the current row of the title editor's
// Q_Titulo_Modalidade. A page per paying bank with its sub-pages; which of them, which
// panels and which fields show follow the page rules, applied here by control name.

#include "finance/payables/EditorTituloPagar.h"
#include "finance/payables/PaginaModalidadeRegras.h"
#include "framework/C_DetailGrid2.h"
#include "platform/dataaware/DBControls.h"
#include "platform/dataaware/DataSource.h"
#include "platform/dataaware/StdCtrls.h"
#include "platform/db/UpdateSQL.h"
#include "platform/ui/Keys.h"
#include "platform/serial/ComPort.h"

#include <QLabel>

#include <vector>

namespace talvo::finance::payables {

class TF_Titulo_Pagar_Detalhe_Modalidade : public framework::TF_DetailGrid2 {
    Q_OBJECT
public:
    explicit TF_Titulo_Pagar_Detalhe_Modalidade(EditorTituloPagar* editor);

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
    // The field grid of the bill sub-pages: never written to the database.
    db::Query* Q_Grid;
    dataaware::DataSource* DS_Grid;
    db::UpdateSQL* Upd_Grid;

    void FormShow(QObject* Sender) override;
    void B_GravaClick(QObject* Sender) override;
    void Grava() override;
    void PageControl1Change(QObject* Sender);
    void TabBrasilShow(QObject* Sender);
    void TabRealShow(QObject* Sender);
    void TabCreditoCCBBShow(QObject* Sender);

    // The payment-form combos of the fixed-list pages.
    void dbFormaLancamentoChange(QObject* Sender);
    void dbFormaLancamentoRealChange(QObject* Sender);
    void dbFormaLancamentoUnbChange(QObject* Sender);
    void dbFormaLancamentoCtbChange(QObject* Sender);
    void dbFormaLancamentoItauChange(QObject* Sender);
    void dbFormaLancamentoSantanderChange(QObject* Sender);
    void DBCBFormaLancamentoBradescoChange(QObject* Sender);
    void DBComboBox1Change(QObject* Sender);
    void DBComboBox2Change(QObject* Sender);

    // The field grid: rebuilt from the bar-code type's layout for the page's layout
    // choice; its values go back into the row (all rows, or the current one).
    void AtualizaGridCampos();
    void SetaValorCampoBoleto(bool todosCampos);
    void Q_GridBeforeInsert();
    void Q_GridBeforeScroll();
    void Q_GridAfterScroll();

    // The slip code box of the paying bank's page cut into the row by its layout.
    void SetarCodBarraBoleto();
    void B_AtualizaCadFornClick(QObject* Sender);
    // The serial bar-code reader of the station.
    serial::TComPort* ComPortLeitor;
    serial::TComDataPacket* ComDataPacketLeitor;
    db::Query* Q_ParametroPerifericos;
    void B_LeitorClick(QObject* Sender);
    void ComDataPacketLeitorPacket(const QString& Str);

    // Exit checks of the code edits and the look-ups that end in them.
    void DBEdit2Exit(QObject* Sender);
    void DBEdit11Exit(QObject* Sender);
    void dbeFilialCitiBankExit(QObject* Sender);
    void bancoFavorecidoExit(const QString& edit);
    void bancoTituloExit(const QString& edit);
    void tipoCodBarExit(const QString& edit);
    void codigoPagamentoExit();
    // Banrisul's account boxes are typed only for a key of kind "Dados Bancários" (or none).
    void ckb_Banrisul_tipo_chave_pixClick(QObject* Sender);
    // Account-type defaults of the HSBC credit and the older Bradesco DDA sub-pages.
    void VuvoduDBRadioGroup6Exit(QObject* Sender);
    // Small defaults of the favoured's person type, the DOC purpose and the DOC/TED kind.
    void DBEdit32Exit(QObject* Sender);
    void DBEdit5Exit(QObject* Sender);
    void VuvoduDBDateTimeEdit4Exit(QObject* Sender);
    void cxDBRadioGroup10Exit(QObject* Sender);
    // Opens the bank register modally (every "Cadastrar Bancos" button).
    void SpeedButton5Click(QObject* Sender);
    void buscaNumerica(dataaware::TDBEdit* edit, const QString& campo, int variante, dataaware::TDBEdit* editBanco);
    void buscaTexto(dataaware::TDBEdit* edit, const QString& campo, const QString& sql, int coluna);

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
    // The choice of entry `posicao` of a fixed-list combo (its current entry without one).
    void escolheForma(const QString& combo, int posicao);
    void escolheForma(const QString& combo);
    // The bills-and-taxes page of the paying bank in entry mode "B" or "L".
    void AlternaModoEntrada(const QString& modo);
    void criaGrades();
    void criaPaineis();
    // The code boxes, bills-and-taxes boxes and Pix key boxes with their handlers.
    void ligaCodigos();
    void ConfiguraLeitorCodBar();
    void ligaEscolhas();
    void ligaBuscas();
    dataaware::TDBEdit* editBusca(const QString& pagina, const QString& sub, const QString& nome,
                                  const QString& alternativo, const QString& rotulo, const QString& campo);
    dataaware::TSpeedButton* botaoBusca(QWidget* edit, const QString& pagina, const QString& nome,
                                        const QString& alternativo, const QString& legenda, const QString& dica);
    QLabel* rotuloBusca(QWidget* junto, const QString& nome);
    void ligaF3(QWidget* edit, dataaware::TSpeedButton* botao, int condicao);
    QString nomeBanco(const QVariant& codigo) const;
    void rgpBanrisulCamaraCompensacaoClick(QObject* Sender);
    void codigoBoletoKeyDown(const QString& caixa, ui::Word key);
    void codigoBoletoExit(const QString& caixa);
    void codigoArrecadacaoExit(int banco);
    void blocoArrecadacaoExit(int banco, int bloco);
    void tipoChavePixChange(const QString& escolha, const QString& chave, bool esvazia);
    void chavePixKeyPress(const QString& escolha, QChar& tecla);
    void chavePixExit(const QString& escolha, const QString& chave);

    EditorTituloPagar* editor_;
    dataaware::DataSource* ds_;
    QString V_ModalidadePagamento;
    QString SQL_Boleto;
    bool copiando_ = false; // the grid moves by code: its scrolls copy nothing
    std::vector<db::Query*> parametros_;
};

} // namespace talvo::finance::payables
