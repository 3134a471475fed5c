#pragma once
// TF_Faturamento_Nota_Saida ("Detalhes Nota Fiscal"): the modal editor of one outgoing
// note of a load, over the invoiced-notes window's note query: its items and
// weighings (through the item editor), discounts, taxes, transport, totals and its
// receivable titles.

#include "framework/C_DetailGrid2.h"
#include "platform/dataaware/DBControls.h"
#include "platform/dataaware/DBGrid.h"
#include "platform/dataaware/DataSource.h"
#include "platform/db/UpdateSQL.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>

#include <functional>

namespace talvo::invoicing {

class TF_Nota_Faturada;
class TF_Faturamento_Nota_Saida_Item;

// What the editor reads of the invoiced-notes window and its load.
struct CargaNotaSaida {
    db::Query* Q_Nota_Fiscal = nullptr;   // the note query (the editor's MainTable)
    double sequencial_romaneio = 0;
    double codigo_empresa = 0;
    double marchant = 0;
    QString distribuir;
    // Distributed batches of the load already invoiced (the list's count).
    std::function<double()> distribuidos;
    // The list's closing step: clear its new-note flag and show the load total.
    std::function<void()> aoFechar;
};

class TF_Faturamento_Nota_Saida : public framework::TF_DetailGrid2 {
    Q_OBJECT
public:
    TF_Faturamento_Nota_Saida(QWidget* owner, CargaNotaSaida carga);
    ~TF_Faturamento_Nota_Saida() override;

    const CargaNotaSaida& Carga() const { return carga_; }
    db::Query* Nota() const { return carga_.Q_Nota_Fiscal; }

    dataaware::DataSource* DS_Nota_Fiscal;
    db::Query* Q_Item_Saida;
    db::UpdateSQL* Upd_Item_Saida;
    dataaware::DataSource* DS_Item_Saida;
    db::Query* Q_Desconto_Nota;
    db::UpdateSQL* Upd_Desconto_Nota;
    dataaware::DataSource* DS_Desconto_Nota;
    db::Query* Q_Tributacao_Saida;
    dataaware::DataSource* DS_Tributacao_Saida;
    db::Query* Q_Total_Desconto;
    db::Query* Q_ValidaPedido;
    db::Query* Q_Titulos;
    dataaware::DataSource* DS_Titulos;

    // Header.
    dataaware::TDBEdit* DBEdit1;   // number
    dataaware::TDBEdit* DBEdit2;   // species
    dataaware::TDBEdit* DBEdit3;   // series
    dataaware::TDBEdit* DBEdit6;   // issue date
    dataaware::TDBEdit* DBEdit7;   // exit date
    dataaware::TDBEdit* DBEdit4;   // order
    dataaware::TSpeedButton* b_pedido;
    dataaware::TDBEdit* DBEdit5;   // customer
    dataaware::TSpeedButton* b_cliente;
    dataaware::TDBEdit* DBEdit8;   // customer name
    dataaware::TDBEdit* DBEdit11;  // category
    dataaware::TSpeedButton* b_categoria;
    dataaware::TDBEdit* DBEdit9;   // category name
    dataaware::TDBEdit* DBEditSeloNumero;
    dataaware::TDBEdit* DBEditSeloDigito;
    dataaware::TDBEdit* DBEditSeloSerie;
    QLabel* LabelSelo;
    QLabel* LabelSeloSerie;
    QWidget* PanelCabecalho;
    int alturaCabecalho = 0;       // design height of the header panel

    QTabWidget* PageControl1;
    QWidget* TabItens;
    QWidget* TabTransporte;
    QWidget* TabValores;
    QWidget* TabTitulos;

    // Items.
    dataaware::TDBGrid* DBGrid1;
    QWidget* PanelItens;
    dataaware::TSpeedButton* B_Adiciona;
    dataaware::TSpeedButton* B_Modifica;
    dataaware::TSpeedButton* B_Exclui;
    dataaware::TDBMemo* DBMemoCorpo;

    // Transport.
    dataaware::TDBEdit* DBEdit12;  // carrier
    dataaware::TSpeedButton* b_transportadora;
    dataaware::TDBEdit* DBEdit13;  // carrier name
    dataaware::TDBEdit* DBEditFrete;
    dataaware::TDBEdit* DBEditAliquotaFrete;
    dataaware::TDBRadioGroup* RadioTipoFrete;
    dataaware::TDBEdit* DBEditEspecieVolumes;
    dataaware::TDBEdit* DBEditQuantidadeVolumes;
    dataaware::TDBEdit* DBEditMarca;
    dataaware::TDBEdit* DBEditPesoLiquido;
    dataaware::TDBEdit* DBEditPesoBruto;

    // Values.
    QLabel* LabelProdutos;
    QLabel* LabelDescontos;
    QLabel* LabelTotal;
    dataaware::TDBGrid* DBGrid3;   // discounts
    dataaware::TDBComboBox* ComboTipoDesconto;
    dataaware::TDBEdit* DBEditValorDesconto;
    QWidget* PanelDescontos;
    dataaware::TSpeedButton* B_AdicionaDesconto;
    dataaware::TSpeedButton* B_ModificaDesconto;
    dataaware::TSpeedButton* B_ExcluiDesconto;
    dataaware::TDBGrid* DBGrid2;   // taxes
    dataaware::TSpeedButton* B_Gerar;
    dataaware::TDBEdit* DBEditNatureza;
    dataaware::TDBEdit* DBEditDescricaoNatureza;
    dataaware::TDBMemo* DBMemoObservacoes;

    // Titles.
    QLineEdit* Edit1;   // collection species
    dataaware::TSpeedButton* b_especie_cobranca;
    QLabel* Label24;
    QLineEdit* Edit2;   // sales agent
    dataaware::TSpeedButton* b_agente;
    QLabel* Label25;
    QLineEdit* Edit3;   // payment condition code
    dataaware::TSpeedButton* b_condicao;
    QLabel* Label27;
    dataaware::TSpeedButton* B_GerarTitulos;
    dataaware::TSpeedButton* B_AdicionarTitulos;
    dataaware::TSpeedButton* B_ModificarTitulos;
    dataaware::TDBGrid* DBGrid4;

    TF_Faturamento_Nota_Saida_Item* F_Faturamento_Nota_Saida_Item = nullptr;

    QString Log_Talvo;
    QString numero_pedido;
    int plano_contas_unificado = 0;
    double item_saida = 0;

    QString Ramo() const { return ramo_; }
    QString Metodo() const { return metodo_; }
    bool Frigorifico() const;

    void FormShow(QObject* Sender) override;
    void FormClose(QObject* Sender, framework::TCloseAction& Action) override;
    // A new note of the FRIG/SOAP branch keeps a free number of its series.
    void Grava() override;

    void Atualiza_Totais();
    void DesabilitaAlteracoes();
    bool ClienteBloqueado();
    void SaiPedido();
    void SaiCliente();
    void SaiCategoria();
    void SaiTransportadora();
    void b_pedidoClick();
    void b_clienteClick();
    void b_categoriaClick();
    void b_transportadoraClick();

    void B_AdicionaClick();
    void B_ModificaClick();
    void B_ExcluiClick();
    void CalculaPesoB();

    void B_AdicionaDescontoClick();
    void B_ModificaDescontoClick();
    void B_ExcluiDescontoClick();
    void B_GerarClick();

    // Titles tab.
    void AbreTitulos();
    void SaiEspecieCobranca();
    void SaiAgente();
    void SaiCondicao();
    void b_especie_cobrancaClick();
    void b_agenteClick();
    void b_condicaoClick();
    void B_GerarTitulosClick();
    void B_AdicionarTitulosClick();
    void B_ModificarTitulosClick();

    // The weighing editor adds a weighing's change to the note's net weight.
    void AcrescentaPesoLiquido(double variacao);
    void EditaNota();
    // Saves the note when it is being edited or inserted and puts it back into edit.
    void GravaEEdita();

protected:
    void AntesDeAplicar() override;

private:
    bool numeraNaGravacao_ = false; // the save being run numbers a new FRIG/SOAP note
    void auditoria(const QString& texto, const QString& acao);
    void abreItens();
    void abreDescontos();
    // "Descontos" of the totals box, from Q_Total_Desconto.
    void mostraTotalDesconto();
    void abreTributacao();
    void aplicaDescontos();
    QString textoItem(const QString& prefixo);

    CargaNotaSaida carga_;
    QString ramo_;
    QString metodo_;
};

// The editor over the invoiced-notes window's note query and load.
TF_Faturamento_Nota_Saida* CriaEditorNotaSaida(TF_Nota_Faturada* lista);

} // namespace talvo::invoicing
