/*
 * Declares a window whose tax controls are bound to one item row: an edit changes the row, and the
 * exit handlers then calculate from the row's fields. The calculations are free functions that
 * receive the item, sometimes the invoice, and the shared estado, and hand back a refusal text or
 * call back to refresh the monophasic panel. The old_ members hold values taken on entering a
 * field, so leaving it unchanged costs nothing. The controls must be created by criaImpostos
 * before ligaImpostos attaches handlers to them, because the pointers have no initial value.
 */
#pragma once
// TF_NotasFiscaisAvulsasItensDetalhe ("Detalhes Item Saída - Serviços"): the tax data of
// one item of a stand-alone invoice (product, service or raw material), edited in place
// on the detail window's service item row and saved by the framework. The identity,
// quantities and values are shown only. The calculations are ImpostoItemAvulsa's; the
// window's own steps are split by subject: situations and nature of operation here,
// ICMS, relief, monophasic fuel ICMS and DIFAL in U_NotasFiscaisAvulsasItensDetalheImpostos.

#include "invoice_maintenance/ImpostoItemAvulsa.h"
#include "invoice_maintenance/ItensNotaFiscal.h"
#include "platform/dataaware/DBControls.h"
#include "platform/dataaware/DBExtraControls.h"
#include "platform/dataaware/DataSource.h"

#include <QGroupBox>
#include <QLabel>
#include <QTabWidget>

namespace talvo::invoice_maintenance {

class TF_NotasFiscaisAvulsasItensDetalhe : public TF_ItemNotaFiscalDetalhe {
    Q_OBJECT
public:
    explicit TF_NotasFiscaisAvulsasItensDetalhe(TF_NotasFiscaisDetalhe* detalhe);

    // Top: shown only.
    dataaware::TcxDBRadioGroup* RgTipo;
    QLabel* LbCodigo;
    dataaware::TDBEdit* DBEditCodigo;
    dataaware::TSpeedButton* b_codigo;
    dataaware::TDBMemo* DBMemoDescricao;
    dataaware::TDBEdit* DBEditUnidade;
    dataaware::TSpeedButton* b_unidade;
    dataaware::TDBText* DBTextUnidade;
    dataaware::TDBNumEdit* DBEditQuantidade;
    dataaware::TDBNumEdit* DBEditPeso;
    dataaware::TDBNumEdit* DBEditValorUnitario;
    dataaware::TDBNumEdit* DBEditValorPauta;
    dataaware::TDBNumEdit* DBEditDescontoPercentual;
    dataaware::TDBNumEdit* DBEditDescontoValor;
    dataaware::TDBNumEdit* DBEditValorTotal;
    dataaware::TDBNumEdit* DBEditDespesas;
    dataaware::TDBEdit* DBEditNCM;
    // CFOP strip.
    dataaware::TDBEdit* DBEditCFOP;
    dataaware::TSpeedButton* b_natureza;
    dataaware::TDBText* DBTextNatureza;
    QTabWidget* PageControl1;
    QWidget* TsIcms;
    QWidget* TsIcmsSt;
    QWidget* TsIpi;
    QWidget* TsPisCofins;
    QWidget* TsOutros;
    // Enabled and visible while the item's nature-of-operation code starts with 6 or 7;
    // habilitarDIFAL decides this again each time it is called.
    QWidget* TabDIFAL;
    // ICMS
    dataaware::TDBEdit* DBEditSituacaoIcms;
    dataaware::TSpeedButton* b_situacao;
    dataaware::TDBText* DBTextSituacaoIcms;
    dataaware::TcxDBRadioGroup* RgModalidade;
    QLabel* LbBaseIcms;
    QLabel* LbAliquotaIcms;
    QLabel* LbPercentualIcms;
    QLabel* LbValorIcms;
    dataaware::TDBNumEdit* DBEditBaseIcms;
    dataaware::TDBNumEdit* DBEditAliquotaIcms;
    dataaware::TDBNumEdit* DBEditReducao;
    dataaware::TDBNumEdit* DBEditDiferido;
    dataaware::TDBNumEdit* DBEditValorIcms;
    dataaware::TDBNumEdit* edtAliquotaDesoneracao;
    dataaware::TDBNumEdit* edtValorDesoneracao;
    // Its visibility is more than appearance: monofasicoAtivo tests it, so showing or hiding the
    // panel also changes which ICMS calculation the exit handlers choose.
    QGroupBox* Pn_TributacaoMonofasica;
    dataaware::TDBNumEdit* Edt_qBCMonoReten;
    dataaware::TDBNumEdit* Edt_adRemICMSReten;
    dataaware::TDBNumEdit* Edt_vICMSMonoReten;
    dataaware::TDBNumEdit* Edt_qBCMonoRet;
    dataaware::TDBNumEdit* Edt_adRemICMSRet;
    dataaware::TDBNumEdit* Edt_vICMSMonoRet;
    // ICMS ST
    dataaware::TcxDBRadioGroup* RgModalidadeSt;
    dataaware::TDBNumEdit* DBEditBaseSt;
    dataaware::TDBNumEdit* DBEditAliquotaSt;
    dataaware::TDBNumEdit* DBEditReducaoSt;
    dataaware::TDBNumEdit* DBEditValorSt;
    dataaware::TDBLookupComboBox* lkpcb_Dief;
    // IPI (shown only)
    dataaware::TDBEdit* DBEditSituacaoIpi;
    dataaware::TSpeedButton* b_situacao_ipi;
    dataaware::TDBText* DBTextSituacaoIpi;
    dataaware::TDBNumEdit* DBEditBaseIpi;
    dataaware::TDBNumEdit* DBEditAliquotaIpi;
    dataaware::TDBNumEdit* DBEditValorIpi;
    // PIS/COFINS
    dataaware::TDBEdit* DBEditSituacaoPis;
    dataaware::TSpeedButton* b_situacao_pis;
    dataaware::TDBText* DBTextSituacaoPis;
    dataaware::TDBNumEdit* DBEditBasePis;
    dataaware::TDBNumEdit* DBEditAliquotaPis;
    dataaware::TDBNumEdit* DBEditValorPis;
    dataaware::TDBNumEdit* DBEditBaseCofins;
    dataaware::TDBNumEdit* DBEditAliquotaCofins;
    dataaware::TDBNumEdit* DBEditValorCofins;
    dataaware::TDBEdit* edtNaturezaReceita;
    dataaware::TSpeedButton* btnNaturezaReceita;
    dataaware::TDBText* txtNaturezaReceita;
    // Other taxes
    dataaware::TDBNumEdit* DBEditINSS;
    dataaware::TDBNumEdit* DBEditIRRF;
    dataaware::TDBNumEdit* DBEditISS;
    // DIFAL
    dataaware::TDBNumEdit* DB_BaseCalcUFTermino;
    dataaware::TDBNumEdit* Db_AliquotaUFTermino;
    dataaware::TDBNumEdit* DB_AliquotaReducaoUFTermino;
    // Created disabled and hidden together with its label. It stays bound to ALIQUOTA_ICMS_INTER,
    // so it takes no part in the tab's visible layout.
    dataaware::TDBNumEdit* DB_AliquotaInterEstadual;
    dataaware::TDBNumEdit* DB_PercentualPartilha;
    dataaware::TDBNumEdit* DB_ValorICMSInicio;
    dataaware::TDBNumEdit* DB_ValorICMSTermino;
    dataaware::TDBNumEdit* DB_PercentualCombatePobreza;
    dataaware::TDBNumEdit* DB_ValorCombatePobreza;
    dataaware::TSpeedButton* btnCalculoDifal1;

    db::Query* qryDief;
    dataaware::DataSource* dsDief;
    // Opened by CalcularDIFAL the first time it is needed and left open by it, so later
    // calculations reuse the same result set unless something closes the query.
    db::Query* Q_Entidade;

    // Window state, reset at every show.
    QString situacaoTributariaICMSAnterior;
    QString situacaoTributariaPISCOFINSAnterior;
    // Rate found in the row when the field was entered, with negatives stored as 0. The exit
    // handler compares against it and replaces it after recalculating, so a second exit with the
    // same positive rate does nothing.
    double old_aliquota_desoneracao = 0;
    double old_reducao_base_icms = 0;
    double Old_BaseCalculoICMS = 0;
    double old_adRemICMSReten = 0;
    double old_adRemICMSRet = 0;
    // Carries results from one step to later ones. For example, exitProduto stores the product
    // group's deferral here and Edt_adRemICMSRetExit stores the previously withheld ad rem rate,
    // while the relief, the situation check and the monophasic preparation receive the whole
    // structure.
    avulsa::EstadoImpostoItemAvulsa estado;

    void FormShow(QObject* Sender) override;
    void configurarDief(const QString& p_operacao, const QString& p_localOperacao, double p_valorImposto) override;
    QWidget* campoNaturezaOperacao() override { return DBEditCFOP; }
    // Returns what the edit currently displays, whereas habilitarDIFAL reads the code from the
    // row; the two can be compared only once the edit has written its text.
    QString textoNaturezaOperacao() override { return DBEditCFOP->text(); }

    void verifica_situacao(const QString& situacao_icms, const QString& situacao_ipi, const QString& situacao_pis);
    void b_situacaoClick(QObject* Sender);
    void DBEditSituacaoIcmsExit(QObject* Sender);
    void b_situacao_pisClick(QObject* Sender);
    void DBEditSituacaoPisExit(QObject* Sender);
    void btnNaturezaReceitaClick(QObject* Sender);
    void edtNaturezaReceitaExit(QObject* Sender);
    void b_naturezaClick(QObject* Sender);
    void DBEditCFOPExit(QObject* Sender);

    // ICMS, ST, PIS/COFINS and the relief.
    void exitProduto(bool exit);
    void calculaICMS();
    void CalculaDesoneracao();
    void DBEditReducaoExit(QObject* Sender);
    void edtAliquotaDesoneracaoExit(QObject* Sender);
    // Monophasic fuel ICMS.
    void ExibePainelMonofasico(bool combustivel);
    void HabilitaCamposMonofasicos(const QString& sufixo);
    void ValidaTrocaSituacaoIcms();
    void PreparaIcmsMonofasico();
    void CalculaIcmsMonofasico();
    void Edt_adRemICMSRetenExit(QObject* Sender);
    void Edt_adRemICMSRetExit(QObject* Sender);
    // DIFAL.
    void habilitarDIFAL();
    void TabDIFALShow(QObject* Sender);
    void btnCalculoDifal1Click(QObject* Sender);
    QString BuscaFormaDifalConsumidorFinal();
    void CalcularDIFAL();

private:
    void criaImpostos();
    void ligaImpostos();
    // The monophasic panel is shown and the situation is one of the four.
    bool monofasicoAtivo();
    bool produtoCombustivel();
    void ajustaRotulos(bool monofasica);
    // Receives the refusal text of a calculation. CalculaDesoneracao and CalcularDIFAL pass it on
    // without testing for an empty string, so that case has to be handled inside.
    void mostra(const QString& recusa);
    // The handlers call this each time they run instead of keeping a reference between events.
    db::DataSet& item();
    db::DataSet& nota();

    // Source of DS_Item_Servico, to which criaImpostos binds the tax controls. It is a plain
    // pointer, so the detail window must still exist whenever it is used.
    TF_NotasFiscaisDetalhe* detalhe_;
};

} // namespace talvo::invoice_maintenance
