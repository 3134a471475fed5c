#pragma once
// TF_NotasFiscaisDetalhe ("Detalhes Nota Fiscal"): the editor of one outgoing invoice
// the list window chose. The header controls are bound to the list's own invoice query,
// which this window edits as its MainTable and saves through the list's update
// statement; the tax summary and discount rows are written when each row is saved,
// never by the invoice's save.

#include "framework/C_DetailGrid5.h"
#include "platform/dataaware/DBControls.h"
#include "platform/dataaware/DBGrid.h"
#include "platform/db/Query.h"
#include "platform/db/StoredProc.h"

#include <QGroupBox>
#include <QLabel>
#include <QTabWidget>

#include <functional>

namespace talvo::invoice_maintenance {

class TF_NotasFiscais;
class TF_NotasFiscaisTributacaoDetalhe;
class TF_ItemNotaFiscalDetalhe;

// Text of a taxation kind code in the tax summary; empty outside 1 to 5.
QString TextoTipoTributacao(int codigo);
// Code of a discount type's text; empty for an unknown one.
QString CodigoTipoDesconto(const QString& texto);

class TF_NotasFiscaisDetalhe : public framework::TF_DetailGrid5 {
    Q_OBJECT
public:
    explicit TF_NotasFiscaisDetalhe(TF_NotasFiscais* lista);
    TF_NotasFiscais* lista() const { return lista_; }
    ~TF_NotasFiscaisDetalhe() override;

    // Header.
    QWidget* PanelCabecalho; // 148 high with the rural property panel, else 128
    dataaware::TPanel* Panel1;
    dataaware::TPanel* panel_propriedade;
    dataaware::TDBEdit* DBEditPropriedade;
    dataaware::TSpeedButton* b_propriedade;
    QLabel* LabelClienteFornecedor;
    dataaware::TDBEdit* DBEdit5; // customer or supplier code
    dataaware::TDBEdit* DBTextClienteFornecedor;
    dataaware::TSpeedButton* b_cliente;
    dataaware::TDBEdit* DBEditEmpresa;
    dataaware::TDBEdit* DBEditCodigoPdv;
    // Code fields whose name comes from another table, with their search buttons.
    dataaware::TSpeedButton* b_empresa;
    dataaware::TDBEdit* DBEditUF;
    dataaware::TSpeedButton* b_uf;
    dataaware::TDBEdit* DBEditCategoria;
    dataaware::TSpeedButton* b_categoria;
    dataaware::TDBEdit* DBEditTransportadora;
    dataaware::TSpeedButton* b_transportadora;
    dataaware::TDBEdit* DBEditIndice;
    dataaware::TSpeedButton* b_indice;
    dataaware::TDBEdit* DBEditChaveAcesso;
    QTabWidget* PageControl1;
    QWidget* TbCorpoNota;
    QWidget* tbTransporte;
    QWidget* tbValores;
    QWidget* TabDocumentosReferenciados;
    QGroupBox* PainelNotaReferencia;
    QGroupBox* PainelCupomFiscal;
    dataaware::TDBEdit* DBEditNotaReferenciada;
    dataaware::TSpeedButton* b_notaReferencia;
    dataaware::TDBLookupComboBox* DBLookupModalidadeFrete;
    dataaware::TDBNumEdit* DBEditValorIcmsFrete;
    QLabel* LabelFrete;
    dataaware::TDBNumEdit* DBEditFrete;
    dataaware::TDBNumEdit* DBEditAliquotaFrete;
    dataaware::TDBDateEdit* DBEditSaida;
    dataaware::TDBDateEdit* DBEditEmissao;
    QGroupBox* GrupoLivroFiscal;
    dataaware::TDBNumEdit* DBEditTotalProdutos;
    dataaware::TDBNumEdit* DBEditValorTotal;

    // Values page: tax summary.
    db::Query* Q_Parametros;
    db::Query* Q_ModalidadeFrete;
    db::Query* Q_NotaSaidaDocumentos;
    dataaware::DataSource* DsNotaSaidaDocumentos;
    dataaware::TDBGrid* GridDocumentos;
    dataaware::DataSource* DS_ModalidadeFrete;
    db::Query* Q_Tributacao_Saida;
    db::UpdateSQL* updtTributacao_Saida;
    dataaware::DataSource* DS_Tributacao_Saida;
    dataaware::TDBGrid* DBGridTributacao;
    dataaware::TSpeedButton* B_Adiciona_Trib;
    dataaware::TSpeedButton* B_Modifica_Trib;
    dataaware::TSpeedButton* B_Exclui_Trib;

    // Values page: discounts, edited in the grid and written row by row.
    db::Query* Q_Desconto_Nota;
    db::UpdateSQL* Upd_Desconto_Nota;
    dataaware::DataSource* DS_Desconto_Nota;
    dataaware::TDBGrid* DBGridDesconto;
    dataaware::TSpeedButton* B_Modifica_Desc;

    db::StoredProc* SP_CalculoIcms;

    // Item pages: one visible, by the kind of invoice. Each list is read-only; a row is
    // changed in its item window, which edits this window's dataset in place.
    QWidget* tbItensAvulsa;
    QWidget* tbItensFaturamento;
    QWidget* tbItensDevolucao;
    QWidget* tbItensGado;
    db::Query* Q_Item_Saida;
    db::UpdateSQL* Upd_Item_Saida;
    dataaware::DataSource* DS_Item_Saida;
    dataaware::TDBGrid* DBGridItemSaida;
    dataaware::TSpeedButton* B_Modifica_Saida;
    db::Query* Q_Item_Servico;
    db::UpdateSQL* Upd_Item_Servico;
    dataaware::DataSource* DS_Item_Servico;
    dataaware::TDBGrid* DBGridItemServico;
    dataaware::TSpeedButton* B_Modifica_Servico;
    db::Query* Q_Item_Devolucao;
    db::UpdateSQL* Upd_Item_Devolucao;
    dataaware::DataSource* DS_Item_Devolucao;
    dataaware::TDBGrid* DBGridItemDevolucao;
    dataaware::TSpeedButton* B_Modifica_Devolucao;
    db::Query* Q_Item_Gado;
    db::UpdateSQL* Upd_Item_Gado;
    dataaware::DataSource* DS_Item_Gado;
    dataaware::TDBGrid* DBGridItemGado;
    dataaware::TSpeedButton* B_Modifica_Gado;
    db::Query* Q_UF;
    // The invoice's totals as stored when the window was shown.
    db::Query* Q_Totais;
    dataaware::DataSource* DS_Totais;
    dataaware::TDBNumEdit* DBEditDescontos;
    db::Query* QValidarUNMedida;
    // The hidden pop-up entries of the window.
    dataaware::TMenuItem* Itens1;
    dataaware::TMenuItem* Transporte1;
    dataaware::TMenuItem* Valores1;
    dataaware::TMenuItem* Titulos1;

    // The item windows, made once with this window; nullptr for a kind whose window
    // is not there.
    TF_ItemNotaFiscalDetalhe* F_NotasFiscaisFaturamentoItensDetalhe = nullptr;
    TF_ItemNotaFiscalDetalhe* F_NotasFiscaisAvulsasItensDetalhe = nullptr;
    TF_ItemNotaFiscalDetalhe* F_NotasFiscaisDevolucaoItensDetalhe = nullptr;
    TF_ItemNotaFiscalDetalhe* F_NotasFiscaisGadoItensDetalhe = nullptr;
    QString Log_Talvo;

    TF_NotasFiscaisTributacaoDetalhe* F_NotasFiscaisTributacaoDetalhe = nullptr;

    QString v_calculo_faturamento;
    double utiliza_nfe = 0;
    bool alterou_tributacao = false;
    int valida_cfop = 0;
    double NFE_transferencia_icms = 0;

    void FormShow(QObject* Sender) override;
    void FormClose(QObject* Sender, framework::TCloseAction& Action) override;

    bool Usuario_Autorizado_Alterar_Notas();
    // The order category's flags: reference panels, window height, referenced-documents
    // page, the ICMS transfer flag and the return's reversal flag.
    void validaCategoria();
    // Leaving the freight value or rate: the freight's ICMS, unrounded.
    void CalculaIcmsFrete(QObject* Sender);
    // Customer or supplier code typed or found: its name and state, or the refusal.
    void DBEdit5Exit(QObject* Sender);
    void b_clienteClick(QObject* Sender);
    // "Equipamento ECF" typed: its id and name for the invoice's company.
    void DBEditCodigoPdvExit(QObject* Sender);
    // Rural property typed: its name, unless the invoice was already issued ("I").
    void DBEditPropriedadeExit(QObject* Sender);
    // The properties of the invoice's customer: code, producer registration, name, address.
    void b_propriedadeClick(QObject* Sender);
    QString sqlPropriedadesRurais() const;
    // The customer's latest block entry (latest date, then highest id) blocks it.
    static bool ClienteBloqueado(const QVariant& codigoCliente);
    // The invoice this one refers to, chosen among the company's invoices to the same tax
    // number or head office; the search window gets its size back afterwards.
    void b_notaReferenciaClick(QObject* Sender);
    // The referenced invoice by typed number, species and series.
    void DBEditNotaReferenciadaExit(QObject* Sender);
    void habilitaCampos();
    void desabilitaCampos();
    // Rebuilds the invoice's tax summary in the database and reloads the list.
    void GerarTributacao(double sequencial_nota);
    // The item windows' ICMS through the database; the last six are read and updated.
    void CalculoIcms(double p_descontos, double p_valor_mercadoria, double p_total_produtos,
                     double p_despesas_acessorias_nota, double p_valor_frete, double p_valor_ipi,
                     double p_tipo_tributacao_icms, bool p_atualiza_base, bool p_atualiza_valor_imposto,
                     double& p_aliquota_icms, double& p_reducao_icms, double& p_base_calculo_icms,
                     double& p_valor_desconto, double& p_despesas_acessorias_item, double& p_valor_icms_nfe);

    // Vr rounded to Casas places, ties to even.
    static double ArredondaValores(double Vr, unsigned char Casas);
    // "O" when items of that PIS/COFINS situation must name a revenue nature, else "N".
    static QString obrigaNaturezaReceitaNTributada(const QString& codigoSituacaoPisCofins);
    // Aborts with a message when the NCM (digits compared) is not registered.
    static void validaNCM(const QString& NCM);
    // Warns about the return's materials whose units diverge from their product's.
    void validaUnidadeMedida(double ID_NOTA_DEVOLUCAO);

    void B_Modifica_SaidaClick(QObject* Sender);
    void B_Modifica_ServicoClick(QObject* Sender);
    void B_Modifica_DevolucaoClick(QObject* Sender);
    void B_Modifica_GadoClick(QObject* Sender);
    void Q_Item_SaidaBeforePost(db::DataSet& DataSet);
    void Q_Item_SaidaAfterPost(db::DataSet& DataSet);
    void Q_Item_ServicoBeforePost(db::DataSet& DataSet);
    void Q_Item_ServicoAfterPost(db::DataSet& DataSet);
    void Q_Item_DevolucaoBeforePost(db::DataSet& DataSet);
    void Q_Item_DevolucaoAfterPost(db::DataSet& DataSet);
    void Q_Item_GadoAfterPost(db::DataSet& DataSet);

    void B_Adiciona_TribClick(QObject* Sender);
    void B_Modifica_TribClick(QObject* Sender);
    void B_Exclui_TribClick(QObject* Sender);
    void B_Modifica_DescClick(QObject* Sender);
    // Keys typed in the discount grid: in the "Tipo" column C, E, P and T choose the type
    // and nothing else is taken.
    void DBGridDescontoKeyPress(QObject* Sender, QChar& Key);

private:
    void criaTributacao();
    void criaItens();
    void criaJanelasItens();
    // Step 8 of the showing: the item list of the invoice's kind, its page alone visible.
    void escolheItens(const QString& ramo);
    void reabreItens(db::Query* itens, const QString& chave, const QVariant& valor);
    void reabreTotais();
    // The guideline price of a product (by id, or by code through the product table);
    // 0 when the price table has none.
    double precoPauta(const QString& condicaoProduto, const QVariant& produto);
    // The deferred-ICMS percentage check of every item kind.
    static void validaIcmsDiferido(db::DataSet& d);
    static void validaIcmsStNegativo(db::DataSet& d);
    static void zeraDifalNegativo(db::DataSet& d);
    // Re-reads the invoice's weights into the header without touching its other changes.
    void atualizaPesosCabecalho();
    void abreItem(TF_ItemNotaFiscalDetalhe* janela, db::Query* itens, bool gravaCabecalho);
    void notificaDief(TF_ItemNotaFiscalDetalhe* janela, db::DataSet& itens, db::Field* campo, bool retido);
    // A code field's search (word search, no order) and its exit step: the name column
    // from `tabela`, then `depois` when given.
    void ligaConsulta(dataaware::TDBEdit* campo, dataaware::TSpeedButton* botao, const QString& sql, int resultado,
                      const QString& nome, const QString& tabela, const QString& coluna, const QString& chave,
                      std::function<void()> depois = {});
    // Whether the invoice's customer has a relationship of the given entity type.
    bool clienteTemRelacionamento(int codigoTipoEntidade);
    void mostraPropriedadeRural(const QString& ramo);
    void criaDescontos();
    void reabreDescontos();
    void reabreModalidadesFrete();
    // Copies the referenced invoice's columns; false when the statement found none.
    bool preencheReferencia(db::Query& nota);
    void reabreTributacao();
    void gravaEMantemEdicao();
    void Q_Tributacao_SaidaAfterInsert(db::DataSet& d);
    void Q_Tributacao_SaidaBeforePost(db::DataSet& d);
    void campoIdentidade(QWidget* w, bool habilitado);
    TF_NotasFiscais* lista_;
};

} // namespace talvo::invoice_maintenance
