#pragma once
// The modal editor of one payable title. It edits the record of the list window
// (its MainTable is the list's Q_TituloPagar, whose events hold the record rules),
// opens in one of five ways (new, change, view, delete through the list, and the
// goods-return mode in which the wizard inserts and shows it directly), sets which
// fields may be edited from the title's state, approval and origin, and saves only
// the title row; the child rows are saved by their own dialogs.

#include "finance/payables/EditorTituloPagar.h"
#include "framework/C_DetailGrid2.h"
#include "platform/dataaware/DBControls.h"
#include "platform/dataaware/DBGrid.h"
#include "platform/dataaware/DataSource.h"

#include <QColor>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>

namespace talvo::finance::payables {

class TF_Titulo_Pagar;
class TF_Titulo_Pagar_Detalhe_Custo;
class TF_Titulo_Pagar_Detalhe_Modalidade;
class TF_GerarParcelasContasPagar;
class TF_Titulo_Pagar_Detalhe_Ocorrencia;
class TF_Titulo_Pagar_Detalhe_Anexos;

class TF_Titulo_Pagar_Detalhe : public framework::TF_DetailGrid2, public EditorTituloPagar {
    Q_OBJECT
public:
    explicit TF_Titulo_Pagar_Detalhe(TF_Titulo_Pagar* lista);
    ~TF_Titulo_Pagar_Detalhe() override;

    // Set by the opener before the show: true, the editing controls are active;
    // false, view only.
    bool AtivaOuDesativa = true;
    bool altera_distribuicao = false;
    int plano_contas_unificado = 0;
    int gerou_parcela = 0;
    QString sql_baixa;
    int oldOrigem = -1;

    dataaware::DataSource* DS_TituloPagar;
    dataaware::TToolButton* ToolButton1;
    dataaware::TSpeedButton* b_parcela;

    // Header.
    QWidget* Panel1;
    dataaware::TDBRadioGroup* RG_Origem;
    dataaware::TDBEdit* DBEdit13; // collection place
    dataaware::TSpeedButton* B_Local;
    dataaware::TDBEdit* DBEdit20; // company
    dataaware::TSpeedButton* b_Empresa;
    dataaware::TDBEdit* DBEdit15; // species
    dataaware::TSpeedButton* B_Especie;
    dataaware::TDBEdit* DBEdit1; // number
    dataaware::TDBEdit* DBEdit2; // supplier
    dataaware::TSpeedButton* b_Fornecedor;
    dataaware::TDBEdit* DBEdit18; // contract
    dataaware::TSpeedButton* B_Contrato;
    dataaware::TSpeedButton* b_Matricula;
    QLabel* lblOrdemVenda;

    // Tabs.
    QTabWidget* PageControl1;
    QWidget* TabSheet1;
    QWidget* TabSheet2;
    QWidget* tbFavorecido;
    QWidget* TabSheet4;
    QWidget* TabSheet3;
    QWidget* TabSheet5;
    QWidget* tabAnexos;
    QWidget* TabSheet6;
    QWidget* TabSheet7;
    QWidget* tbs_Conversao;
    QWidget* tabTitulosAdiantamento;
    QWidget* tbHistoricoCancelamentoBaixa;
    QWidget* tbsHistoricoAprovacao;

    // "Documento".
    QLabel* Label6;  // emission
    QLabel* Label32; // entry invoice
    QLabel* Label45; // rate of the day
    dataaware::TDBEdit* DBText28;
    dataaware::TDBDateEdit* DBDateEdit1; // emission
    dataaware::TDBDateEdit* DBDateEdit2; // original due date
    dataaware::TDBDateEdit* DBDateEdit3; // due date
    dataaware::TDBDateEdit* DBDateEdit4; // discount date
    dataaware::TDBEdit* DBEdit7;         // value
    dataaware::TDBEdit* DBEdit4;         // index
    dataaware::TSpeedButton* b_indice;
    dataaware::TDBEdit* dbMultaPerc;
    dataaware::TDBEdit* dbMoraPerc;
    dataaware::TDBEdit* DBEdit12;
    dataaware::TDBEdit* DBEdit8;
    dataaware::TDBEdit* DBEdit9;
    dataaware::TDBEdit* DBEdit16;
    dataaware::TDBEdit* DBEdit10; // bank
    dataaware::TSpeedButton* b_Banco;
    dataaware::TDBEdit* DBEdit11; // bank title number
    dataaware::TDBEdit* DBEdit14;
    dataaware::TDBEdit* dbEdtTaxaBoleto;
    dataaware::TDBEdit* VuvoduDBCalcEdit4; // discount
    dataaware::TDBComboBox* DBComboBox1;    // discount type
    dataaware::TDBEdit* dbdtDocumento;
    QTabWidget* pgcObservacao;
    dataaware::TDBMemo* edmObservacao;
    dataaware::TDBMemo* edmObservacaoPagEletronico;
    QLabel* LbNacional;
    QLabel* LbEstrangeira1;
    QLabel* LbEstrangeira2;
    QLabel* lbMoedaNacional;
    QLabel* lbMoedaEstrangeira;

    // Child grids and their buttons.
    dataaware::TDBGrid* DBGrid2; // cost split
    dataaware::TSpeedButton* b_adiciona;
    dataaware::TSpeedButton* b_modifica;
    dataaware::TSpeedButton* b_exclui;
    QWidget* Panel12;
    dataaware::TDBGrid* DBGrid3; // modalities
    dataaware::TSpeedButton* SpeedButton1;
    dataaware::TSpeedButton* SpeedButton2;
    dataaware::TSpeedButton* SpeedButton3;
    dataaware::TDBGrid* DBGrid1; // payment history
    dataaware::TSpeedButton* b_imprimir;
    dataaware::TDBGrid* DBGrid4; // occurrences
    dataaware::TSpeedButton* b_add_ocorrencia;
    dataaware::TSpeedButton* b_del_ocorrencia;
    dataaware::TcxGrid* cxGridAnexos;

    // Datasets of the editor (parameters by the title's key).
    db::Query* Q_Total;
    db::Query* Q_Baixa;
    db::Query* Q_Custo_Titulo_Pagar;
    db::Query* Q_Titulo_Modalidade;
    db::UpdateSQL* Upd_Titulo_Modalidade;
    dataaware::DataSource* DS_Titulo_Modalidade;
    db::Query* Q_Total_Modalidade;
    db::Query* Q_HistoricoOcorrencia;
    db::Query* Q_TituloPagarAnexos;
    db::Query* Q_HistoricoCancelamentoPagFor;
    db::Query* Q_Parametros;
    db::Query* Q_HistoricoAprovacao;
    db::Query* Q_NotaEntrada;
    db::Query* Q_TipoBaixa;
    db::Query* Q_Conversao;
    db::Query* Q_ConversaoOrigem;
    db::Query* Q_ConversaoDestino;
    db::Query* Q_TitulosAdiantamento;

    TF_Titulo_Pagar_Detalhe_Custo* F_Titulo_Pagar_Detalhe_Custo = nullptr;
    TF_Titulo_Pagar_Detalhe_Modalidade* F_Titulo_Pagar_Detalhe_Modalidade = nullptr;
    TF_GerarParcelasContasPagar* F_GerarParcelasContasPagar = nullptr;
    TF_Titulo_Pagar_Detalhe_Ocorrencia* F_Titulo_Pagar_Detalhe_Ocorrencia = nullptr;
    TF_Titulo_Pagar_Detalhe_Anexos* F_Titulo_Pagar_Detalhe_Anexos = nullptr;

    void FormShow(QObject* Sender) override;
    void FormClose(QObject* Sender, framework::TCloseAction& Action) override;
    void B_GravaClick(QObject* Sender) override;
    void B_NovoClick(QObject* Sender) override;
    void PageControl1Change(QObject* Sender);

    // Post, apply, commit the cache, back into edit; no transaction of its own.
    void Gravar(db::Query*& MTable);
    void AtivaDesativaControle();
    void RecarregaTitulo();
    // Generates installments of the title (the generator dialog), then shows the last one made.
    void b_parcelaClick(QObject* Sender);
    TF_Titulo_Pagar* Lista() const { return lista_; }
    static double ArredondaValor(unsigned char Casas, double Valor);
    void MostraPaineisMoeda(bool Estrangeira);
    void HabilitaDataEmissao();

    // Services of the tabs (cost split, origin, header fields, values, currency), run by
    // the show, the close and the record rules; see U_Titulo_Pagar_Detalhe_Abas.cpp.
    void GeraCustoTituloPagar();
    void Verifica_Rateio();
    void desabilita_origem_avulso();
    void AplicaLocalCobrancaUsuario();
    void AtualizaPainelFechamentoCambio();
    void MostraOrdemVendaCompensacao();

    // Position of an origin in RG_Origem (by its value), -1 when absent.
    int PosicaoOrigem(const QString& valor) const;
    void HabilitaItemOrigem(const QString& valor, bool habilitado);
    bool ItemOrigemHabilitado(const QString& valor) const;

    // Whether the list serves the goods-return wizard.
    bool ModoDevolucao() const;
    // The opening shows the title only: nothing of it is ever written.
    bool SomenteVisualizacao() const;

    // The face the modality and cost split dialogs see.
    QWidget* janelaEditor() override { return this; }
    db::Query* tituloEditado() const override { return MainTable; }
    dataaware::DataSource* fonteTitulo() const override { return DS_TituloPagar; }
    db::Query* modalidadesTitulo() const override { return Q_Titulo_Modalidade; }
    dataaware::DataSource* fonteModalidades() const override { return DS_Titulo_Modalidade; }
    db::Query* custosTitulo() const override { return Q_Custo_Titulo_Pagar; }
    dataaware::DataSource* fonteTotalCusto() const override { return DS_Total_Custo; }
    void reabreTotalCusto() override { ReabreTotalCusto(); }
    db::Query* anexosTitulo() const override { return Q_TituloPagarAnexos; }
    dataaware::DataSource* fonteAnexos() const override { return DS_TituloPagarAnexos; }
    dataaware::DataSource* fonteOcorrencias() const override { return DS_HistoricoOcorrencia; }
    bool editaDevolucao() const override { return ModoDevolucao(); }

    // ---- header fields and the favoured party ----
    dataaware::TDBEdit* DBText2; // supplier name
    QLabel* Label40;
    QLabel* lblDocumento;
    dataaware::TDBEdit* DBText26; // abatement
    dataaware::TDBEdit* DBText7;  // updated value
    dataaware::TDBEdit* edtFavorecido;
    dataaware::TSpeedButton* btnFavorecido;
    QLabel* lblCNPJ;
    dataaware::TDBEdit* DBTextRazaoFavorecido;
    dataaware::TDBEdit* DBTextCGCFavorecido;
    dataaware::TDBEdit* DBTextBancoFavorecido;
    dataaware::TDBEdit* DBTextAgenciaFavorecido;
    dataaware::TDBEdit* DBTextContaFavorecido;
    db::Query* Q_Aux;

    // The company must be one the user may work with: else `controle` takes the
    // focus and "Empresa não permitida!" is raised.
    void ValidaEmpresaPermitida(double codigoEmpresa, QWidget* controle);
    void DBEdit20Exit(QObject* Sender);
    void DBEdit13Exit(QObject* Sender);
    void DBEdit15Exit(QObject* Sender);
    void DBEdit1Exit(QObject* Sender);
    void DBEdit2Exit(QObject* Sender);
    void DBEdit10Exit(QObject* Sender);
    void DBDateEdit2Exit(QObject* Sender);
    void DBDateEdit3Exit(QObject* Sender);
    void DBEdit7Exit(QObject* Sender);
    void DBEdit12Exit(QObject* Sender);
    void DBEdit9Exit(QObject* Sender);
    void DBEdit16Exit(QObject* Sender);
    void DBComboBox1Exit(QObject* Sender);
    void edtFavorecidoExit(QObject* Sender);
    void btnFavorecidoClick(QObject* Sender);
    void b_EmpresaClick(QObject* Sender);
    void B_LocalClick(QObject* Sender);
    void b_FornecedorClick(QObject* Sender);
    void B_EspecieClick(QObject* Sender);
    void b_BancoClick(QObject* Sender);
    void b_indiceClick(QObject* Sender);
    // "CNPJ" or "CPF" and the configured mask of the favoured party's number.
    void AplicaMascaraFavorecido(const QString& tipoPessoa);

    // ---- values, penalties and settlements ----
    db::Query* Q_ValorAtualizado;
    db::Query* Q_ConfigTalvo;
    db::Query* Q_Resumo;
    dataaware::TDBEdit* DBText11; // open value
    dataaware::DataSource* DS_Baixa;
    double ApuraValorLiquido();
    void Calcula_Valor_Liquido();
    double ValorBaixadoSemModalidade();
    void dbMultaPercExit(QObject* Sender);
    void dbMoraPercExit(QObject* Sender);
    void DBEdit8Exit(QObject* Sender);
    void VuvoduDBCalcEdit4Exit(QObject* Sender);
    void dbEdtTaxaBoletoExit(QObject* Sender);
    void Q_BaixaAfterOpen();
    QWidget* pnlOrdemVenda;
    QLineEdit* edtOrdemExp;
    dataaware::TSpeedButton* btnOrdemVenda;

    // ---- currency ----
    QWidget* pnlFechamentoCambio;
    dataaware::TDBDateEdit* DBDateEdit5; // exchange-closing date
    dataaware::TDBEdit* DBEdit3;         // exchange-closing value
    db::Query* Q_Cotacao;
    dataaware::TDBGrid* dbg_Origem;
    dataaware::TDBGrid* dbg_Destino;
    void DBEdit4Exit(QObject* Sender);
    QString BuscaCifraIndice(double codigoMoeda);
    double CotacaoIndiceHoje(double indice);
    // How a conversion grid paints a row: the current title navy and bold.
    struct EstiloLinha {
        QColor cor;
        bool negrito;
    };
    EstiloLinha EstiloLinhaConversao(double chaveLinha, bool selecionadaComFoco) const;

    // ---- payment modality rows ----
    // The share of the title no row covers (stored on the open title), the add button
    // and the favoured-party lock.
    void Q_Titulo_ModalidadeAfterOpen();
    void Q_Titulo_ModalidadeAfterInsert();
    // Every check of a row before it is stored; a refusal shows its message and aborts.
    void Q_Titulo_ModalidadeBeforePost();
    // Add, change and delete a modality row through the modality editor (in the
    // goods-return wizard's mode without a transaction of their own).
    dataaware::TPopupMenu* PopupMenu3; // the modality list's menu
    dataaware::TMenuItem* MenuItem1;
    dataaware::TMenuItem* MenuItem2;
    dataaware::TMenuItem* MenuItem3;
    void SpeedButton1Click(QObject* Sender);
    void SpeedButton2Click(QObject* Sender);
    void SpeedButton3Click(QObject* Sender);

    // ---- occurrences and cancelled settlements ----
    db::UpdateSQL* Upd_HistoricoOcorrencia;
    dataaware::DataSource* DS_HistoricoOcorrencia;
    dataaware::TPopupMenu* PopupMenu4;
    db::Query* Q_HistoricoCancelamento;
    dataaware::DataSource* dsHistoricoCancelamento;
    dataaware::TcxGrid* grdHistorico;
    void b_add_ocorrenciaClick(QObject* Sender);
    // Each refusal shows its message and aborts.
    void b_del_ocorrenciaClick(QObject* Sender);
    void Q_HistoricoOcorrenciaAfterInsert();
    void Q_HistoricoOcorrenciaBeforePost();
    void Q_HistoricoOcorrenciaBeforeDelete();
    void Q_HistoricoCancelamentoAfterOpen();
    void AbreHistoricoCancelamento();
    // A click on the "Descrição" cell shows the row's observation.
    void DBGrid4CellClick(QObject* Sender);

    // ---- payment history, its print and the history tabs ----
    QWidget* Panel3;
    QFrame* pLegenda;
    QFrame* pMoedaNacional;
    QFrame* pCotacao;
    QFrame* pMoedaEstrangeira;
    QLabel* Label42;
    dataaware::TDBEdit* DBText27;
    dataaware::TDBEdit* DBText15;
    dataaware::TDBEdit* DBText35;
    dataaware::TDBEdit* DBText41;
    dataaware::TDBEdit* DBText42;
    dataaware::TDBEdit* DBText43;
    dataaware::TPopupMenu* PopupMenu5;
    dataaware::TMenuItem* MenuItem6;
    dataaware::TcxGrid* grdCancelamentoPagFor;
    dataaware::TcxGrid* grdHistoricoAprovacao;
    // The summary's rows and captions for the currencies of the title (show step).
    void AplicaLayoutMoeda();
    void b_imprimirClick(QObject* Sender);

    // ---- attachments ----
    db::UpdateSQL* UPD_TituloPagarAnexos;
    dataaware::DataSource* DS_TituloPagarAnexos;
    dataaware::TSpeedButton* B_AdicionaAnexos;
    dataaware::TSpeedButton* B_ModificaAnexos;
    dataaware::TSpeedButton* B_ExcluiAnexos;
    dataaware::TPopupMenu* PopupMenu7;
    dataaware::TMenuItem* MenuItem4;
    dataaware::TMenuItem* MenuItem5;
    dataaware::TMenuItem* MenuItem7;
    void tabAnexosShow();
    void Q_TituloPagarAnexosAfterOpen();
    void Q_TituloPagarAnexosAfterInsert();
    // A row without file or description is refused (message, silent abort).
    void Q_TituloPagarAnexosBeforePost();
    // Writes the row, then the chosen file's bytes by their own statement.
    void Q_TituloPagarAnexosAfterPost();
    void B_AdicionaAnexosClick(QObject* Sender);
    void B_ModificaAnexosClick(QObject* Sender);
    void B_ExcluiAnexosClick(QObject* Sender);
    void cxGridAnexosDBTVDblClick(QObject* Sender);
    // Writes the attachment into the user's attachment folder and opens it.
    void cxGridAnexosDBTVNOME_ARQUIVOPropertiesStartClick(QObject* Sender);
    void B_AnexosNotaEntradaClick(QObject* Sender);

    // ---- cost split ----
    db::UpdateSQL* Upd_Custo_Titulo_Pagar;
    db::Query* Q_Total_Custo;
    dataaware::DataSource* DS_Total_Custo;
    dataaware::TDBEdit* DBTextValorTitulo;
    dataaware::TDBEdit* DBTextDistribuido;
    dataaware::TDBEdit* DBTextADistribuir;
    QLineEdit* Edit2; // split table
    dataaware::TSpeedButton* SpeedButton4;
    dataaware::TSpeedButton* SpeedButton5;
    QLabel* Label44;
    // Action 0 add, 1 change, 2 delete; a refusal shows its message and aborts.
    bool VerificaPermissaoDistribuicao(int acao);
    void b_adicionaClick(QObject* Sender);
    void b_modificaClick(QObject* Sender);
    void b_excluiClick(QObject* Sender);
    void SpeedButton4Click(QObject* Sender);
    void SpeedButton5Click(QObject* Sender);
    void MostraTabelaRateio();
    void ReabreTotalCusto();
    // The checks of a split row before it is stored.
    void Q_Custo_Titulo_PagarBeforePost();
    // The title comes from an entry invoice whose split the cost system keeps.
    bool RateioTravadoPelaNota();

    // ---- origin ----
    void RG_OrigemEnter(QObject* Sender);
    void RG_OrigemClick(QObject* Sender);
    void RG_OrigemChange(QObject* Sender);
    void RG_OrigemExit(QObject* Sender);
    void habilita_origem_previsao();
    void DBEdit18Exit(QObject* Sender);
    void B_ContratoClick(QObject* Sender);
    void b_MatriculaClick(QObject* Sender);
    void btnOrdemVendaClick(QObject* Sender);
    void edtOrdemExpExit(QObject* Sender);
    void SpeedButton6Click(QObject* Sender);
    // The opening rules of the origin that the show applies in its order (tab layout,
    // payroll titles, pending forecasts, shown rows).
    void AplicaLayoutAbaNotaEntrada();
    void BloqueiaFolhaPagamento();
    QWidget* gbNotaEntrada;
    dataaware::TcxGrid* cxGrid2;
    dataaware::TSpeedButton* SpeedButton6;
    dataaware::TSpeedButton* B_AnexosNotaEntrada;
    QWidget* p_Total;
    QWidget* gbTipoBaixa;
    dataaware::TDBGrid* DBGridTipoBaixa;

private:
    // The controls, datasets and events of the tabs' own rules.
    void criaControlesAbas();
    void criaControlesRateio();
    // The title's value is the one stored in the database.
    bool valorIgualAoGravado();
    void criaControlesOrigem();
    void criaControlesModalidade();
    void criaControlesOcorrencia();
    void criaControlesAnexos();
    void criaControlesHistorico();
    void gravaTituloParaAnexo();
    void gravaTituloParaOcorrencia();
    void gravaTituloParaModalidade();
    void reabreModalidades();
    // The entry-invoice links were removed in a transaction of the editor's own, which
    // the title's save commits and leaving without saving rolls back.
    bool desvinculoPendente_ = false;
    void habilita(QWidget* w, bool on);
    void habilitaCampo(dataaware::TDBEdit* e, dataaware::TSpeedButton* b, bool on);
    void regraReplicacaoEmpresa();
    void reabreChave(db::Query* q, const QString& parametro);
    double chave() const;

    TF_Titulo_Pagar* lista_;
    bool podeGravarDevolucao_ = true;
};

} // namespace talvo::finance::payables
