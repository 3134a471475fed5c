#pragma once
// The order a goods return produces, typed by the user: the header of the wizard's
// order (customer, agent, price table, payment) and its items, which come from the
// returned goods and are then priced and weighed here.

#include "framework/C_DetailGrid2.h"
#include "platform/dataaware/DBControls.h"
#include "platform/dataaware/DBGrid.h"
#include "platform/dataaware/DataSource.h"
#include "platform/dataaware/StdCtrls.h"
#include "platform/db/Query.h"
#include "platform/db/UpdateSQL.h"

namespace talvo::plugin {
class ReturnContext;
}

namespace talvo::invoicing {

class TF_DevolucaoMercadoriaAssistente;

// The wizard's order dataset: one order by :SEQUENCIAL_PEDIDO with the names and
// totals the entry shows, and the statements that store its header.
db::Query* CriaQueryPedidoDevolucao(QObject* dono, db::UpdateSQL** update);

// The return order sequencialPedido shown read only in the return order entry, through
// a goods-return wizard of its own; both are released when the entry closes.
void MostraPedidoDevolucaoLeitura(QWidget* dono, double sequencialPedido);

class TF_DevolucaoDigitacaoPedido : public framework::TF_DetailGrid2 {
    Q_OBJECT
public:
    TF_DevolucaoDigitacaoPedido(TF_DevolucaoMercadoriaAssistente* assistente, db::Query* pedido,
                                QWidget* parent = nullptr);
    ~TF_DevolucaoDigitacaoPedido() override;

    db::Query* Q_Pedido;
    dataaware::DataSource* DS_Pedido;
    // Header.
    dataaware::TDBEdit* DBEdit8;      // order number
    dataaware::TDBEdit* DBEdit2;      // company
    dataaware::TSpeedButton* SpeedButton1;
    dataaware::TDBEdit* DBEdit7;      // sales region
    dataaware::TSpeedButton* SpeedButton2;
    dataaware::TDBEdit* dbEquipeVenda;
    dataaware::TSpeedButton* b_EquipeVenda;
    dataaware::TDBEdit* DBEdit1;      // agent
    dataaware::TSpeedButton* b_representante;
    dataaware::TDBEdit* DBEdit4;      // customer
    dataaware::TSpeedButton* b_Cliente;
    dataaware::TDBEdit* DBEdit9;      // commercial section
    dataaware::TSpeedButton* b_secao;
    dataaware::TDBEdit* DBEdit3;      // category
    dataaware::TSpeedButton* B_Categoria;
    dataaware::TDBEdit* DBEdit5;      // price table
    dataaware::TSpeedButton* B_TabelaPreco;
    dataaware::TDBEdit* DBEdit6;      // payment condition
    dataaware::TSpeedButton* B_CondicaoPagamento;
    dataaware::TDBEdit* DBEdit11;     // payment species
    dataaware::TSpeedButton* B_EspeciePagamento;
    dataaware::TCheckBox* cbDataEntrega;
    dataaware::TDBEdit* dbDataEntrega;
    QWidget* pnlEquipe;
    QWidget* pnlRegiao;
    QWidget* pnlSecao;
    dataaware::TPageControl* PageControl1;
    QWidget* tsDescontos;
    dataaware::TDBEdit* edtDescontoPromocional;
    dataaware::TDBEdit* edtDescontoDuplicata;
    dataaware::TDBEdit* edtDescontoEspecial;
    dataaware::TMemo* mmObsRomaneio;
    // Customer's credit.
    db::Query* Q_Credito_Cliente;
    dataaware::TLabel* lbLimitePedido;
    dataaware::TLabel* lbLimiteCredito;
    dataaware::TLabel* lbDebito;
    dataaware::TLabel* lbSaldo;
    // Items.
    db::Query* Q_Item_Pedido;
    db::UpdateSQL* UpdQ_Item_Pedido;
    dataaware::DataSource* DS_Item_Pedido;
    db::Query* Q_Peso;
    dataaware::TDBGrid* DBGrid1;
    dataaware::TSpeedButton* b_adiciona;
    dataaware::TSpeedButton* b_Composicao;
    dataaware::TSpeedButton* SpeedButton4;
    dataaware::TSpeedButton* b_devolucao;
    dataaware::TLabel* lbValorTotal;
    dataaware::TLabel* lbPesoTotal;

    QString vFiltro_digitacao_pedido;
    int vFiltroCategoriaVenda = 0;
    int especie_pagamento_cliente = 0;
    int tabela_preco_descentralizada = 0;
    int LimiteItensPedido = 0;
    bool efetivado = false;
    bool Historico_Pedido = false;
    int visualizarPedidos = 0;
    bool vRepresentanteDigitando = false;
    QString vTipoRepresentante;

    void FormShow(QObject* Sender) override;
    void FormClose(QObject* Sender, framework::TCloseAction& Action) override;
    void B_NovoClick(QObject* Sender) override;
    void B_GravaClick(QObject* Sender) override;

    // Exit routines of the header's look-up fields.
    void EmpresaExit();
    void RegiaoExit();
    void EquipeVendaExit();
    void RepresentanteExit();
    void SecaoExit();
    void CategoriaExit();
    void ClienteExit();
    void TabelaPrecoExit();
    void CondicaoPagamentoExit();
    void EspeciePagamentoExit();
    void Visualiza_Descontos();
    void DataEntregaClick();

    void b_adicionaClick();
    void b_ComposicaoClick();
    void SpeedButton4Click();
    // "&Devolução" of an order's history: the return details of the receivable title
    // the history names, for this order.
    void b_devolucaoClick();
    // The "Und" column: G, K, P give "KG"; N, U give "UN".
    void UnidadeTecla(QChar tecla);
    // The shown total of the current row by the stored rule (net weight for "UN").
    void RecalculaTotalLinha();
    void ReabreItens();

private:
    plugin::ReturnContext* contexto() const;
    bool editandoCabecalho() const;
    void gravaCabecalho();
    void QPedidoAfterInsert();
    void QPedidoBeforePost();
    void QItemBeforePost();
    void abreCredito();
    void representanteConectado(bool novo);
    QString sqlCategorias(bool pesquisa) const;
    void mostraTotais();
    void pesquisa(dataaware::TDBEdit* campo, const QString& sql, int resultado, int padrao, int operador,
                  void (TF_DevolucaoDigitacaoPedido::*saida)());

    TF_DevolucaoMercadoriaAssistente* assistente_;
};

} // namespace talvo::invoicing
