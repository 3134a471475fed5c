#pragma once
// The editor of one stand-alone invoice: the header row of the list's Q_Nota_Saida
// (it has no header dataset of its own) and the lists that hang from it on eight
// pages. Created once by the list, hidden, and shown modally many times; every show
// reads the parameters and the category again and reopens every list. A closed or
// finished note (SITUACAO 'G', 'I', 'C', 'R') is shown locked and the closing button
// reads "&Reabrir".

#include "framework/C_DetailGrid2.h"
#include "platform/dataaware/DBControls.h"
#include "platform/dataaware/DBGrid.h"
#include "platform/dataaware/DataSource.h"
#include "platform/db/UpdateSQL.h"

#include <QDateTime>
#include <QLabel>
#include <QTabWidget>

namespace talvo::standalone_invoice {

class TF_Nota_Avulsa;
class TF_Nota_Avulsa_Detalhe_Item;
class TF_Nota_Avulsa_Detalhe_Tributacao;
class TF_Nota_Avulsa_Detalhe_Container;

class TF_Nota_Avulsa_Detalhe : public framework::TF_DetailGrid2 {
    Q_OBJECT
public:
    explicit TF_Nota_Avulsa_Detalhe(TF_Nota_Avulsa* lista);

    QString serie_inicial;
    QString especie_inicial;
    double nota_inicial = 0;
    int utiliza_nfe = 0;
    int tipo_ambiente = 0;
    int valida_cfop = 0;
    double NOTA_SERVICO_ELETRONICA = 0;
    double NFE_PRODUTOR_RURAL = 0;
    double NFE_transferencia_icms = 0;
    int vObrigatorioTituloReceber = 0;
    int vCategoria = 0;
    QVariant OldCategoria;
    QVariant NewCategoria;
    QVariant pesagemAnterior;
    // Set by the list when it opens a transfer note with only some fields editable:
    // the show step's unlock of an open note must not undo that.
    bool bloqueadoPelaLista = false;

    dataaware::DataSource* DS_Nota_Saida; // the list's, by its name
    dataaware::TSpeedButton* b_conferir_nota;
    dataaware::TSpeedButton* B_Cancela;
    dataaware::TMenuItem* N2;
    dataaware::TMenuItem* Fechar1;

    // Header.
    dataaware::TPanel* Panel1;
    dataaware::TDBEdit* DBEdit17; // category
    dataaware::TSpeedButton* b_categoria;
    dataaware::TDBEdit* DBText1;  // category description
    dataaware::TDBEdit* DBEdit4;  // species
    dataaware::TDBEdit* DBEdit5;  // series
    dataaware::TDBEdit* DBEdit2;  // number
    QLabel* Label25;
    dataaware::TDBEdit* DBEdit21; // complement number
    dataaware::TDBCheckBox* DBCheckBox1;
    QLabel* LabelPedido;
    dataaware::TDBEdit* DBEditPedido;
    dataaware::TSpeedButton* b_pedido;
    dataaware::TDBEdit* DBTextPedido;
    dataaware::TDBEdit* DBEdit1; // client
    dataaware::TSpeedButton* b_cliente;
    dataaware::TDBEdit* DBText3; // client name
    dataaware::TDBEdit* DBEdit13; // rural property
    dataaware::TSpeedButton* SpeedButton1;
    dataaware::TDBEdit* DBText2;
    dataaware::TDBEdit* DBEdit_ChaveAcessoNFe;
    dataaware::TPanel* pnlAtividadeServico;
    dataaware::TDBEdit* DBCodigoAtividade;
    dataaware::TSpeedButton* B_pesqCodigoAtividade;

    QTabWidget* PageControl1;
    QWidget* TabSheet1;
    QWidget* TabSheetTrans;
    QWidget* TabSheet2;
    QWidget* TabTitulos;
    QWidget* TabSheet4;
    QWidget* TabSheet5;
    QWidget* TabDocumentosReferenciados;
    QWidget* tbsContainer;

    // Body page.
    dataaware::TPanel* PainelCupomFiscal;
    dataaware::TDBDateEdit* cxDBDateEdit1; // coupon date
    dataaware::TDBEdit* DBEdit26;          // coupon equipment (PDV)
    dataaware::TSpeedButton* b_ecf;
    dataaware::TDBEdit* DBEdit25;          // coupon number
    dataaware::TSpeedButton* btnPesquisaCupom;
    dataaware::TSpeedButton* B_Nota_Referencia;
    dataaware::TPanel* PainelNotaReferencia;
    QWidget* GroupBox2;
    dataaware::TDBEdit* DBEdtNotaRef;
    dataaware::TDBEdit* DBEdtEspecieRef;
    dataaware::TDBEdit* DBEdtSerieRef;
    dataaware::TDBEdit* DBEdtDataRef;
    dataaware::TDBRadioGroup* rgpFinEmissao;
    dataaware::TPanel* Panel3;
    dataaware::TDBEdit* DBEdit3;  // currency
    dataaware::TSpeedButton* b_moeda;
    dataaware::TSpeedButton* b_condicao;
    dataaware::TSpeedButton* b_especie;
    dataaware::TDBEdit* DBText4;
    dataaware::TDBDateEdit* DBDataSaida;
    dataaware::TDBDateEdit* DBDataEmissao;
    dataaware::TDBCurrencyEdit* DBTotalProdutos;
    dataaware::TDBCurrencyEdit* DBValorTotal;
    dataaware::TDBCurrencyEdit* DBFrete;
    dataaware::TDBCurrencyEdit* DBValorIPI;
    dataaware::TDBNumEdit* DBAliquotaFrete;
    dataaware::TDBCurrencyEdit* DBDespesas;
    dataaware::TDBCurrencyEdit* DBValorICMSST;
    QLabel* LabelDesconto;
    dataaware::TDBCurrencyEdit* DBDescontoValor;
    QLabel* LabelSelo;
    dataaware::TDBEdit* DBSeloFiscal;
    dataaware::TDBEdit* DBCondicao;
    dataaware::TDBEdit* DBTextCondicao;
    dataaware::TDBEdit* DBEspecieCobranca;
    dataaware::TDBEdit* DBTextEspecieCobranca;
    dataaware::TDBMemo* DBMemo1;
    dataaware::TDBMemo* DBMemo2;

    // Carrier page.
    dataaware::TDBEdit* DBEdit7; // carrier
    dataaware::TSpeedButton* b_transportadora;
    dataaware::TDBEdit* DBText5;
    dataaware::TDBEdit* DBEspecieVolumes;
    dataaware::TDBEdit* edtPesagem; // weighing
    dataaware::TSpeedButton* btnPesagem;
    dataaware::TDBEdit* DBPlaca;
    dataaware::TDBEdit* DBUFPlaca;
    dataaware::TDBNumEdit* DBQuantidadeVolumes;
    dataaware::TDBNumEdit* DBPesoLiquido;
    dataaware::TDBNumEdit* DBPesoBruto;
    dataaware::TPanel* pnlEmbarque;
    dataaware::TDBEdit* DBPorto;
    dataaware::TSpeedButton* btnportoEmbarque;
    dataaware::TDBEdit* DBTextPorto;
    dataaware::TDBLookupComboBox* DBLookupComboBox2;

    // List pages.
    dataaware::TDBGrid* DBGrid1;
    dataaware::TSpeedButton* b_add_item;
    dataaware::TSpeedButton* b_modifica_item;
    dataaware::TSpeedButton* b_exclui_item;
    dataaware::TDBGrid* DBGrid2;
    dataaware::TSpeedButton* b_add_titulo;
    dataaware::TSpeedButton* b_modifica_titulo;
    dataaware::TSpeedButton* b_exclui_titulo;
    dataaware::TDBGrid* DBGrid3;
    dataaware::TSpeedButton* B_Adiciona_Trib;
    dataaware::TSpeedButton* B_Modifica_Trib;
    dataaware::TSpeedButton* B_Exclui_Trib;
    dataaware::TSpeedButton* b_ReprocessaTributacao;
    dataaware::TDBGrid* DBGrid4;
    dataaware::TDBGrid* GridDocumentos;
    dataaware::TSpeedButton* bAdicionaDocumentosReferenciados;
    dataaware::TSpeedButton* bExcluiDocumentosReferenciados;
    dataaware::TDBGrid* GridContainer;
    dataaware::TSpeedButton* b_AddContainer;
    dataaware::TSpeedButton* b_ModificaContainer;
    dataaware::TSpeedButton* b_ExcluiContainer;

    // Grid menus: items (PopupMenu2 of the base), titles, tax lines, documents.
    dataaware::TPopupMenu* PopupMenu3;
    dataaware::TMenuItem* Adiciona2;
    dataaware::TMenuItem* Modifica2;
    dataaware::TMenuItem* Exclui2;
    dataaware::TPopupMenu* PopupMenu4;
    dataaware::TMenuItem* Adiciona3;
    dataaware::TMenuItem* Modifica3;
    dataaware::TMenuItem* Exclui3;
    dataaware::TMenuItem* Reprocessar1;
    dataaware::TPopupMenu* PopupMenu5;
    dataaware::TMenuItem* Adiciona4;
    dataaware::TMenuItem* Exclui4;

    db::Query* Q_Item_Servico;
    db::UpdateSQL* Upd_Item_Servico;
    dataaware::DataSource* DS_Item_Servico;
    db::Query* Q_Tributacao;
    db::UpdateSQL* UPD_Tributacao;
    dataaware::DataSource* DS_Tributacao;
    db::Query* Q_Gera_Tributacao;
    db::Query* Q_Titulo_Receber;
    dataaware::DataSource* DS_Titulo_Receber;
    db::Query* Q_Gera_Titulo;
    db::Query* Q_Divergencias;
    dataaware::DataSource* DS_Divergencias;
    db::Query* Q_NotaSaidaDocumentos;
    db::UpdateSQL* UPDNotaSaidaDocumentos;
    dataaware::DataSource* DsNotaSaidaDocumentos;
    db::Query* Q_Container;
    db::UpdateSQL* UPD_Container;
    dataaware::DataSource* DS_Container;
    db::Query* Q_Parametros;
    db::Query* Q_UF;
    db::Query* Q_ModalidadeFrete;
    dataaware::DataSource* DS_ModalidadeFrete;

    void FormShow(QObject* Sender) override;
    void FormClose(QObject* Sender, framework::TCloseAction& Action) override;
    void B_GravaClick(QObject* Sender) override;
    void B_NovoClick(QObject* Sender) override;
    void PageControl1Change(QObject* Sender);
    void Fechar1Click(QObject* Sender);
    void habilita_campos_transportadora();
    void AtivaDesativaTela(bool Status);

    // Closing, reopening and cancellation.
    void b_conferir_notaClick(QObject* Sender);
    void B_CancelaClick(QObject* Sender);
    void Verifica_Divergencias();
    bool NFeTrasmitidaForaSistema();
    void AutorizaNFeForaSistema();
    void cancelarNfeSistema(int idNotaFiscal, const QDateTime& data_cancelamento);

    // Activates a page without running the change-of-tab rules, as setting the
    // page from code does.
    void AtivaPagina(QWidget* pagina);

    // Header fields and look-ups.
    void DBEdit17Enter(QObject* Sender);
    void DBEdit17Exit(QObject* Sender);
    void ConfiguraTelaCategoria();
    bool InformaOSTerceiro(const QVariant& categoria);
    void SugereNumeroNota();
    void DBEdit1Exit(QObject* Sender);
    void DBEdit13Exit(QObject* Sender);
    void DBEditPedidoExit(QObject* Sender);
    void DBEdit3Exit(QObject* Sender);
    void DBCondicaoExit(QObject* Sender);
    void DBEspecieCobrancaExit(QObject* Sender);
    void DBEdit7Exit(QObject* Sender);
    void DBPortoExit(QObject* Sender);
    void DBCodigoAtividadeExit(QObject* Sender);
    void edtPesagemEnter(QObject* Sender);
    void edtPesagemExit(QObject* Sender);
    void b_categoriaClick(QObject* Sender);
    void b_clienteClick(QObject* Sender);
    void SpeedButton1Click(QObject* Sender);
    void b_pedidoClick(QObject* Sender);
    void b_moedaClick(QObject* Sender);
    void b_condicaoClick(QObject* Sender);
    void b_especieClick(QObject* Sender);
    void b_transportadoraClick(QObject* Sender);
    void btnportoEmbarqueClick(QObject* Sender);
    void B_pesqCodigoAtividadeClick(QObject* Sender);
    void btnPesagemClick(QObject* Sender);

    // Referenced coupon and referenced note.
    void b_ecfClick(QObject* Sender);
    void DBEdit26Exit(QObject* Sender);
    void btnPesquisaCupomClick(QObject* Sender);
    void DBEdit25Exit(QObject* Sender);
    void B_Nota_ReferenciaClick(QObject* Sender);
    void DBEdtNotaRefExit(QObject* Sender);

    // Receivable titles.
    void VerificaTitulosCliente();
    void GeraTitulosPagina();
    void OfereceGerarTitulos();
    void Total_Titulo();
    void b_add_tituloClick(QObject* Sender);
    void b_modifica_tituloClick(QObject* Sender);
    void b_exclui_tituloClick(QObject* Sender);
    void Q_Titulo_ReceberAfterOpen(db::DataSet& DataSet);
    void TituloReceberAfterInsert(db::DataSet& DataSet);

    // Tax lines.
    TF_Nota_Avulsa_Detalhe_Tributacao* F_Nota_Avulsa_Detalhe_Tributacao = nullptr;
    void GerarTributacaoNota(int reprocesso);
    void B_Adiciona_TribClick(QObject* Sender);
    void B_Modifica_TribClick(QObject* Sender);
    void B_Exclui_TribClick(QObject* Sender);
    void b_ReprocessaTributacaoClick(QObject* Sender);
    void Q_TributacaoAfterInsert(db::DataSet& DataSet);
    void Q_TributacaoBeforePost(db::DataSet& DataSet);
    void Q_TributacaoAfterScroll(db::DataSet& DataSet);

    // Containers and referenced documents.
    TF_Nota_Avulsa_Detalhe_Container* F_Nota_Avulsa_Detalhe_Container = nullptr;
    void b_AddContainerClick(QObject* Sender);
    void b_ModificaContainerClick(QObject* Sender);
    void b_ExcluiContainerClick(QObject* Sender);
    void Q_ContainerAfterInsert(db::DataSet& DataSet);
    void Q_ContainerBeforePost(db::DataSet& DataSet);
    void Q_ContainerAfterOpen(db::DataSet& DataSet);
    void bAdicionaDocumentosReferenciadosClick(QObject* Sender);
    void bExcluiDocumentosReferenciadosClick(QObject* Sender);

    // Items page: the item editor, the events of Q_Item_Servico and the note totals.
    TF_Nota_Avulsa_Detalhe_Item* F_Nota_Avulsa_Detalhe_Item = nullptr;
    void b_add_itemClick(QObject* Sender);
    void Q_Item_ServicoAfterInsert(db::DataSet& DataSet);
    void Q_Item_ServicoBeforePost(db::DataSet& DataSet);
    void Q_Item_ServicoBeforeDelete(db::DataSet& DataSet);
    // The commit hook of the item editor while the items list has it open.
    void RefrescaItens();
    void Calcula_Valores();
    // Q_UF reopened for the note: the recipient's state stored with it.
    void ReabreUF();
    TF_Nota_Avulsa* lista() const { return lista_; }
    // Step of the discount unit.
    virtual void RateioValorDesconto() {}

protected:
    void AntesDeAplicar() override;

    TF_Nota_Avulsa* lista_;

private:
    void criaItens();
    void criaCabecalho();
    void criaTitulos();
    void criaTributacao();
    void criaPaginas();
    // Saves the header row with the base's save and puts it back in edit state.
    void gravaEMantemEdicao();
    // The editor closes once the outermost handler has finished, so the rest of a
    // handler still works on the same header row.
    void fechaAoTerminar();
    // Counts the handlers in progress: the editor closes when the outermost one ends.
    struct Manipulador {
        TF_Nota_Avulsa_Detalhe& f;
        explicit Manipulador(TF_Nota_Avulsa_Detalhe& f) : f(f) { ++f.manipuladores_; }
        ~Manipulador()
        {
            if (--f.manipuladores_ == 0 && f.fecharPendente_) {
                f.fecharPendente_ = false;
                f.Close();
            }
        }
    };
    int manipuladores_ = 0;
    bool fecharPendente_ = false;
};

// The list's editor, while the list exists.
extern TF_Nota_Avulsa_Detalhe* F_Nota_Avulsa_Detalhe;

} // namespace talvo::standalone_invoice
