#pragma once
// TF_Titulo_Receber_Novo_Detalhe ("Detalhes do Título a Receber"): the modal editor
// of one receivable title, the current row of the titles window's list. This is the
// window shell: opening, what the show loads, which fields may be typed in, the
// instalment action, saving (observations and title in one transaction) and
// closing. The pages' own behaviour comes through PaginasTitulo.

#include "finance/receivables/titles/EdicaoTitulo.h"
#include "finance/receivables/titles/PaginasTitulo.h"
#include "framework/C_DetailGrid2.h"
#include "platform/dataaware/DBControls.h"
#include "platform/dataaware/DBGrid.h"
#include "platform/dataaware/DataSource.h"
#include "platform/db/UpdateSQL.h"

#include "platform/dataaware/DBExtraControls.h"

#include <QCheckBox>
#include <QLabel>
#include <QRadioButton>

#include <functional>
#include <QPointer>
#include <QTabWidget>

#include <memory>

namespace talvo::frame {
class TEntidade;
}

namespace talvo::finance {

class TF_Titulo_Receber_Novo;
class TF_Titulo_Receber_Novo_Detalhe_Instrucao;
class TF_Acompanhamento_Titulo_Receber;
class TF_Titulo_Receber_Novo_Detalhe_Boleto;

class TF_Titulo_Receber_Novo_Detalhe : public framework::TF_DetailGrid2 {
    Q_OBJECT
public:
    explicit TF_Titulo_Receber_Novo_Detalhe(TF_Titulo_Receber_Novo* titulos);
    ~TF_Titulo_Receber_Novo_Detalhe() override;

    TF_Titulo_Receber_Novo* Titulos() const { return titulos_; }

    // Header.
    dataaware::TDBEdit* DBEdit1;   // number
    dataaware::TDBEdit* edtChave;  // key (display)
    dataaware::TDBEdit* DBEdit2;   // customer
    dataaware::TSpeedButton* b_cliente;
    dataaware::TDBEdit* edtRazaoCliente;
    QLabel* Label32;               // customer's tax number
    dataaware::TDBEdit* edtCedente;
    dataaware::TSpeedButton* btnCedente;
    dataaware::TDBEdit* edtRazaoCedente;
    QLabel* lblEmpenho;
    dataaware::TDBEdit* DBEdit3;   // account item
    dataaware::TSpeedButton* b_empenho;
    dataaware::TDBEdit* edtDescricaoEmpenho;
    QLabel* lblObjetoCusto;
    dataaware::TDBEdit* DBEdit15;  // cost object
    dataaware::TSpeedButton* b_objeto_custo;
    dataaware::TDBEdit* edtDescricaoObjetoCusto;
    dataaware::TDBEdit* DBEdit30;  // company
    dataaware::TSpeedButton* b_empresa;
    dataaware::TDBEdit* edtRazaoEmpresa;
    dataaware::TDBEdit* DBEdit11;  // local company
    dataaware::TSpeedButton* b_Local;
    dataaware::TDBEdit* edtRazaoLocal;
    dataaware::TDBEdit* DBEdit12;  // species
    dataaware::TSpeedButton* B_Especie;
    dataaware::TDBEdit* edtDescricaoEspecie;
    dataaware::TDBEdit* DBEdit16;  // agent
    dataaware::TSpeedButton* b_representante;
    dataaware::TDBEdit* edtRazaoRepresentante;
    dataaware::TDBEdit* DBEdit14;  // issuer
    dataaware::TSpeedButton* b_emitente;
    dataaware::TDBEdit* edtEmitente;
    dataaware::TDBEdit* DBEdit8;   // collection species
    dataaware::TSpeedButton* b_Especie_Cobranca;
    dataaware::TDBEdit* edtDescricaoEspecieCobranca;
    dataaware::TDBEdit* DBEdit27;  // bank
    dataaware::TSpeedButton* b_banco;
    dataaware::TDBEdit* edtNomeBanco;
    QLabel* lblContaCorrente;
    dataaware::TDBEdit* DBEdit17;  // account number
    dataaware::TSpeedButton* b_conta_corrente;
    dataaware::TDBEdit* edtNomeContaCorrente;
    QLabel* lblDocumentoOrigem;
    QLabel* lblNumeroDocumento;
    dataaware::TDBRadioGroup* VuvoduDBRadioGroup1;
    dataaware::TPanel* Panel8;
    dataaware::TPanel* pnlSituacaoAprovacao;
    dataaware::TDBEdit* edtSituacaoAprovacao;

    // Pages.
    QTabWidget* PageControl1;
    QWidget* TabSheet1;
    QWidget* TabSheet5;
    QWidget* TabBoleto;
    QWidget* TabSheet4;
    QWidget* TabSheet2;
    QWidget* TabConversao;
    QWidget* TabSerasa;
    QWidget* TabSheet7;
    QWidget* TabSheet3;
    QWidget* TabSheet6;
    QWidget* TabSheet8;
    QWidget* TabSheet9;

    // "Documento" page.
    QLabel* lblEmissao;
    dataaware::TDBDateEdit* DBDateEdit1; // issue
    dataaware::TDBDateEdit* VuvoduDBDateTimeEdit2; // original due date
    dataaware::TDBDateEdit* DBDateEdit3; // due date
    dataaware::TDBEdit* DBEdit4;         // value
    dataaware::TDBEdit* DBEdit5;         // fine
    dataaware::TDBEdit* DBEdit6;         // daily interest
    dataaware::TDBEdit* DBEdit7;         // discount
    dataaware::TDBDateEdit* DBDateEdit4; // discount until
    dataaware::TDBEdit* DBEdit9;         // expenses
    dataaware::TDBEdit* edtAbatimento;
    dataaware::TDBEdit* edtValorAtualizado;
    dataaware::TDBEdit* DBEdit10;        // bank's number, always disabled
    dataaware::TDBEdit* DBEdit13;        // index
    dataaware::TSpeedButton* b_indice;
    dataaware::TDBEdit* edtDescricaoIndice;
    dataaware::TDBMemo* DBMemo1;         // observation
    dataaware::TPanel* pnNotaEntrada;
    dataaware::TPanel* pnCotacaoDia;

    // Tool bar.
    dataaware::TSpeedButton* b_parcela;
    dataaware::TSpeedButton* B_EnviarAprovacao;

    // Queries of the shell.
    db::Query* Q_Documento;
    db::Query* Q_Parametros;
    db::Query* Q_Parametro;
    db::Query* Q_ParametrosVenda;
    db::Query* Q_Baixa;
    db::Query* Q_Bordero;
    db::Query* Q_Observacao;
    db::UpdateSQL* Upd_Observacao;
    db::Query* qryTituloReceberBoleto;

    // State.
    bool PesquisarConta = false;
    double NewCodBanco = 0, OldCodBanco = 0;
    double old_banco = 0, new_banco = 0, old_conta = 0, new_conta = 0;
    double mora = 0, multa = 0;
    int gerou_parcela = 0;
    int gerou_abatimento_integral = 0;
    int plano_contas_unificado = 0;
    int nUtilizaEmpresaLocal = 0;
    bool ImpressaoBoletoPelaTelaTituloReceber = false;
    bool vErroHomologacao = false;
    bool vMostrouTelaImpressaoBoleto = false;

    // What the later pages do; never null.
    std::unique_ptr<PaginasTitulo> Paginas;

    // ---- The pages' own components (U_Titulo_Receber_Novo_Detalhe_Paginas.cpp) ----
    // Amounts and currency ("Documento").
    db::Query* Q_ContaContabil;
    db::Query* Q_Cotacao;
    db::Query* Q_ConfigTalvo;
    db::Query* Q_Resumo;
    dataaware::TPanel* pMoedaNacional;
    dataaware::TPanel* pCotacao;
    dataaware::TPanel* pMoedaEstrangeira;
    QLabel* lbMoedaNacional;
    QLabel* lbMoedaEstrangeira;
    QLabel* LbEstrangeira1;
    QLabel* LbEstrangeira2;
    QLabel* Label45;               // "Cotação Dia"
    dataaware::TDBText* DBTextMoeda1;
    dataaware::TDBText* DBTextMoeda2;
    QLabel* Label36;               // "Aprovação" / "Reprovação"
    // "Lucros e Perdas".
    db::Query* Q_IndiceLucroPerda;
    dataaware::TDBDateEdit* DBDateEdit5;
    dataaware::TDBLookupComboBox* DBLookupComboBox1;
    dataaware::TDBEdit* DBEdit19;
    // "Instruções".
    db::Query* Q_Instrucao;
    db::UpdateSQL* Upd_Instrucao;
    dataaware::DataSource* DSQ_Instrucao_Titulo;
    dataaware::TDBGrid* DBGrid2;
    dataaware::TSpeedButton* b_add_instrucao;
    dataaware::TSpeedButton* b_mod_Instrucao;
    dataaware::TSpeedButton* b_del_instrucao;
    dataaware::TMenuItem* AdicionaInstrucao1;
    dataaware::TMenuItem* ExcluiInstrucao1;
    TF_Titulo_Receber_Novo_Detalhe_Instrucao* F_Titulo_Receber_Novo_Detalhe_Instrucao;
    // "Observações".
    dataaware::TDBGrid* DBGrid3;
    dataaware::TSpeedButton* b_add_observacao;
    dataaware::TSpeedButton* b_mod_observacao;
    dataaware::TSpeedButton* b_del_observacao;
    // "Comentários".
    db::Query* Q_Comentario;
    db::UpdateSQL* Upd_Comentario;
    dataaware::DataSource* Ds_Comentario;
    db::Query* QParametroVenda;
    dataaware::TDBGrid* DBGrid4;
    dataaware::TSpeedButton* b_add_comentario;
    dataaware::TSpeedButton* b_mod_comentario;
    dataaware::TSpeedButton* b_del_comentario;
    TF_Acompanhamento_Titulo_Receber* F_Acompanhamento_Titulo_Receber = nullptr;
    // "Boleto" (U_Titulo_Receber_Novo_Detalhe_PaginaBoleto.cpp).
    db::UpdateSQL* updTituloReceberBoleto;
    dataaware::DataSource* dsTituloReceberBoleto;
    dataaware::TDBGrid* grdBoleto;
    dataaware::TPanel* pnlBoletoBotao;
    dataaware::TSpeedButton* btnVisualizaBoleto;
    dataaware::TSpeedButton* btnEnvia;
    dataaware::TSpeedButton* btnNovoBoleto;
    dataaware::TSpeedButton* btnComplementar;
    dataaware::TSpeedButton* btnSubstituirBoleto;
    db::Query* Q_InstrucaoValor;
    db::Query* Q_VerficaConversao;
    db::Query* Q_RetiradaBanco;
    // Negotiation, receipts, conversions, PEFIN, commission and cancelled
    // settlements (U_Titulo_Receber_Novo_Detalhe_PaginasHistorico.cpp).
    dataaware::DataSource* DS_Bordero;
    QCheckBox* cbRetornadoCarteira;
    QRadioButton* rbBanco;
    QRadioButton* rbFactoring;
    dataaware::DataSource* DS_Baixa;
    dataaware::TDBGrid* grdBaixa;
    db::Query* Q_Conversao;
    db::Query* Q_Origem;
    db::Query* Q_Destino;
    dataaware::TDBGrid* grdOrigem;
    dataaware::TDBGrid* grdDestino;
    db::Query* Q_OrigemSerasa;
    db::Query* Q_BoletoSerasa;
    db::UpdateSQL* Upd_BoletoSerasa;
    dataaware::TDBGrid* grdOrigemSerasa;
    dataaware::TDBGrid* grdBoletoSerasa;
    dataaware::TSpeedButton* btnVisualizaBoletoSerasa;
    db::Query* Q_Comissao;
    db::Query* Q_Comissao_Transferida;
    dataaware::TDBGrid* grdComissao;
    dataaware::TPanel* Pnl_ComissaoConversao;
    QLabel* lblComissaoConversao;
    db::Query* Q_HistCancelamentoBaixa;
    dataaware::TDBGrid* grdHistCancelamentoBaixa;

    // Look-ups and checks of the header.
    void b_clienteClick(QObject* Sender);
    void btnCedenteClick(QObject* Sender);
    void b_emitenteClick(QObject* Sender);
    void b_representanteClick(QObject* Sender);
    void b_empresaClick(QObject* Sender);
    void b_LocalClick(QObject* Sender);
    void B_EspecieClick(QObject* Sender);
    void b_Especie_CobrancaClick(QObject* Sender);
    void b_indiceClick(QObject* Sender);
    void b_bancoClick(QObject* Sender);
    void b_empenhoClick(QObject* Sender);
    void b_objeto_custoClick(QObject* Sender);
    void DBEdit2Exit(QObject* Sender);
    void edtCedenteExit(QObject* Sender);
    void DBEdit14Exit(QObject* Sender);
    void DBEdit16Exit(QObject* Sender);
    void DBEdit30Exit(QObject* Sender);
    void DBEdit11Exit(QObject* Sender);
    void DBEdit12Exit(QObject* Sender);
    void DBEdit3Exit(QObject* Sender);
    void DBEdit15Exit(QObject* Sender);
    void verifica_conta_contabil(double codigo_empenho);
    void VuvoduDBRadioGroup1Change(QObject* Sender);
    // Current account.
    void DBEdit27Enter(QObject* Sender);
    void DBEdit27Exit(QObject* Sender);
    void DBEdit17Change(QObject* Sender);
    void DBEdit17Exit(QObject* Sender);
    void b_conta_correnteClick(QObject* Sender);
    QVariant pesquisaContaCorrente(int colunaRetorno);
    void ValidaContaCorrente();
    void LimpaContaTitulo();
    // Amounts, interest, fine, discount and currency.
    void DBEdit8Exit(QObject* Sender);
    void DBEdit4Exit(QObject* Sender);
    void DBEdit7Enter(QObject* Sender);
    void DBEdit7Exit(QObject* Sender);
    void VuvoduDBDateTimeEdit2Exit(QObject* Sender);
    void DBEdit13Exit(QObject* Sender);
    void DBLookupComboBox1Exit(QObject* Sender);
    double CotacaoIndiceHoje(double indice);
    QString CifraMoeda(double indice);
    void AjustaDataDesconto();
    void HabilitaDesconto(bool habilita);
    void ExibePainelMoedaEstrangeira(bool exibe);
    void MostraSimboloNacional();
    void MontaResumo();
    void ZeraCotacaoLiquidado();
    // Manual approval.
    void ExibeAprovacao();
    void CorSituacaoAprovacao();
    void B_EnviarAprovacaoClick(QObject* Sender);
    // Instructions, observations and comments.
    bool PossuiInstrucaoCampo(const QString& campo);
    void HabilitaEmpresaLocal(bool habilita);
    void TravaPorInstrucoes();
    void AbreInstrucoes();
    void b_add_instrucaoClick(QObject* Sender);
    void b_mod_InstrucaoClick(QObject* Sender);
    void b_del_instrucaoClick(QObject* Sender);
    void DBGrid2DblClick(QObject* Sender);
    void b_add_observacaoClick(QObject* Sender);
    void b_mod_observacaoClick(QObject* Sender);
    void b_del_observacaoClick(QObject* Sender);
    void AbreComentarios();
    void b_add_comentarioClick(QObject* Sender);
    void b_mod_comentarioClick(QObject* Sender);
    void b_del_comentarioClick(QObject* Sender);
    // Bank slips of the title.
    void btnVisualizaBoletoClick(QObject* Sender);
    void btnNovoBoletoClick(QObject* Sender);
    void btnEnviaClick(QObject* Sender);
    void btnComplementarClick(QObject* Sender);
    void btnSubstituirBoletoClick(QObject* Sender);
    // Passes when the title's electronic invoice is authorised (or it has none);
    // otherwise raises in a batch run, tells the user and aborts otherwise.
    void VerificaSituacaoNota(double chave);
    // The customer of the current title as the slip's mail notice addresses it, with the
    // slip's file `anexo` listed.
    std::shared_ptr<frame::TEntidade> EntidadeAvisoBoleto(const QString& anexo) const;
    // The five slip buttons for the current title, then the restrictions.
    void HabilitaBotoesBoleto();
    void RestringeBotoesBoleto();
    // Reopens the slip list for the current title.
    void AbreBoletos();
    // The title has rows in its receipt history.
    bool PossuiRecebimento(double chave);
    // The history pages as they are selected.
    void AbreBordero();
    void AbreConversao();
    void AbreSerasa();
    void AbreComissao();
    void MostraComissaoTransferida();
    void AbreCancelamentoBaixa();
    void TipoBordero();
    void btnVisualizaBoletoSerasaClick(QObject* Sender);
    // The slip window of a batch run, kept between rows.
    TF_Titulo_Receber_Novo_Detalhe_Boleto* F_Titulo_Receber_Novo_Detalhe_Boleto = nullptr;
    // Reloads the list's current title from the database into its cache, writing
    // nothing; the title stays in edit.
    void AtualizaTituloAposInstrucao(int Tipo);

    void FormShow(QObject* Sender) override;
    void FormActivate(QObject* Sender) override;
    void FormClose(QObject* Sender, framework::TCloseAction& Action) override;
    void B_NovoClick(QObject* Sender) override;
    void B_GravaClick(QObject* Sender) override;
    void B_SairClick(QObject* Sender) override;
    void b_parcelaClick(QObject* Sender);
    void PageControl1Change();

    void LiberaEdicao(bool libera);
    void DesabilitaEdicao();
    void FocaPrimeiroCampo();
    // Gives each named control its state: editable (white, enabled) or locked (grey).
    void AplicaEditaveis(const Editaveis& e);
    bool Editavel(const QString& nome) const;
    // The situation of the current row for the editability rules.
    SituacaoEdicao Situacao() const;
    // The return wizard that exists drives this title (return mode).
    bool ModoDevolucao() const;
    // Items of the origin group that may be chosen.
    bool OrigemHabilitada(int item) const;
    // The cost-object text typed in the editor.
    QString ObjetoCustoDigitado() const;

private:
    void criaPaginas();
    void criaPaginaBoleto();
    void criaPaginasHistorico();
    void atualizaBoletoLote();
    void abreComplementar(const QString& origem);
    bool semBoletoPergunta();
    void nomeDaTabela(const char* coluna, const QString& sql, const QVariant& chave);
    void verificaEntidade(const QString& tabela, const QString& chaveTabela, const QVariant& codigo,
                          const QString& mensagem);
    QVariant pesquisa(const QStringList& sql, int resultado, bool palavra, const QString& coluna, QWidget* edit,
                      const std::function<void()>& saida);
    bool editando() const;
    void habilitaOrigem(int item, bool on);
    void trava(QWidget* w, bool editavel);
    void reabreParametros();

    TF_Titulo_Receber_Novo* titulos_;
    dataaware::DataSource* DS_Titulo_Receber;
    dataaware::DataSource* DS_Observacao;
    QString calculoFaturamento_;
    // What the last read-only opening disabled, given back at the next showing.
    QList<QPointer<QWidget>> desabilitados_;
};

extern TF_Titulo_Receber_Novo_Detalhe* F_Titulo_Receber_Novo_Detalhe;

class TF_eDocImpressaoBoleto;
// The PEFIN item's slip made by the generation engine for the temporary title under
// key 10 (origin "M", stored on the item). Tests record it.
std::function<void(TF_eDocImpressaoBoleto&, const QDate& DataBase)>& BoletoPefin();

} // namespace talvo::finance
