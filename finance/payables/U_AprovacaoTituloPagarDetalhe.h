#pragma once
// TF_AprovacaoTituloPagarDetalhe ("Detalhes da Devolução"): read only, the return behind
// a payment: the receivable title it produced with its order, invoice and agent, the
// title's collection instructions, the returned items and the agent's commission
// account of the order. Opened by the return order entry from an order's history
// (titulo_historico true) or by a payable-approval list (false).

#include "framework/C_Consult_Form.h"
#include "platform/dataaware/DBExtraControls.h"
#include "platform/dataaware/DBGrid.h"
#include "platform/dataaware/DataSource.h"
#include "platform/dataaware/StdCtrls.h"
#include "platform/db/Query.h"

#include <functional>

namespace talvo::ui {
class TTimer;
}

namespace talvo::finance::payables {

// What a payable-approval list lends the viewer: its current company (CODIGO_EMPRESA)
// and receivable title (SEQUENCIAL_TITULO_RECEBER), and the timer it stopped, which must
// run again once the receivable title window closes.
class ListaAprovacaoTitulo {
public:
    virtual ~ListaAprovacaoTitulo() = default;
    virtual db::DataSet* Empresa() = 0;
    virtual db::DataSet* Titulo() = 0;
    virtual ui::TTimer* Timer() = 0;
    // The owner of the windows opened for the list.
    virtual QWidget* Dono() = 0;
};

// Opens the return order read only (the goods-return wizard's order in the return order
// entry). The order entry lives above this library and registers it.
using AbrePedidoDevolucaoFn = std::function<void(QWidget* dono, double sequencialPedido)>;
AbrePedidoDevolucaoFn& AbrePedidoDevolucao();

// Opens one receivable title read only for the approval list: the title list on L's
// company and title with every status filter on, its editor read only, then the list
// released and L's timer started again, also on error.
void AbreTituloReceberAprovacao(ListaAprovacaoTitulo& L);

class TF_AprovacaoTituloPagarDetalhe : public framework::TF_Consult_Form {
    Q_OBJECT
public:
    explicit TF_AprovacaoTituloPagarDetalhe(QWidget* parent = nullptr);
    ~TF_AprovacaoTituloPagarDetalhe() override;

    bool titulo_historico = false;
    // History mode: the title dataset (SEQUENCIAL_TITULO_RECEBER) and the return order
    // entry's MainTable (SEQUENCIAL_PEDIDO), current rows read at showing time.
    db::DataSet* TituloHistorico = nullptr;
    db::DataSet* PedidoHistorico = nullptr;
    // Approval mode.
    ListaAprovacaoTitulo* ListaAprovacao = nullptr;

    db::Query* Q_Detalhes;
    db::Query* Q_Instrucao;
    db::Query* Q_Comissao;
    db::Query* Q_ContaCorrente;
    dataaware::DataSource* DS_Detalhes;
    dataaware::DataSource* DS_Instrucao;
    dataaware::DataSource* DS_Comissao;
    dataaware::DataSource* DS_ContaCorrente;

    dataaware::TDBText* DBTextPedido;
    dataaware::TDBText* DBTextNota;
    dataaware::TDBText* DBTextTitulo;
    dataaware::TDBText* DBTextAgente;
    dataaware::TPageControl* PageControl1;
    dataaware::TTabSheet* tsInstrucoes;
    dataaware::TTabSheet* tsItens;
    dataaware::TTabSheet* tsContaCorrente;
    dataaware::TcxGrid* grdInstrucao;
    dataaware::TcxGrid* grdComissao;
    dataaware::TcxGrid* grdContaCorrente;
    dataaware::TDBText* DBTextValorPedido;
    dataaware::TDBText* DBTextComissao;
    dataaware::TDBText* DBTextExtorno;
    dataaware::TPopupMenu* PopupMenu1;
    dataaware::TMenuItem* TituloReceber1;
    dataaware::TMenuItem* Pedido1;

    void FormShow(QObject* Sender) override;
    void b_detalheClick(QObject* Sender);
    void b_imprimeClick(QObject* Sender);
    void Q_ComissaoAfterOpen(db::DataSet& DataSet);
    void Q_ContaCorrenteAfterOpen(db::DataSet& DataSet);
};

extern TF_AprovacaoTituloPagarDetalhe* F_AprovacaoTituloPagarDetalhe;

} // namespace talvo::finance::payables
