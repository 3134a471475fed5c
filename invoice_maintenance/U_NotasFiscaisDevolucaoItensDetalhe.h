/*
 * Declares the window that edits the tax fields of one return item, with its controls grouped by
 * tax page. The controls are public members, while the access to the item row and the invoice
 * header stays private behind item() and nota(). FormShow and configurarDief replace the base
 * window's virtual methods, and the click and exit handlers are ordinary methods taking the
 * sender. Between events the window carries the earlier tax situations, the old and new monophasic
 * rates and one calculation state, estado.
 */
#pragma once
// TF_NotasFiscaisDevolucaoItensDetalhe ("Detalhes Itens Devolução - Faturamento"): the tax
// data of one material item of a goods-return invoice, edited in place on the detail
// window's return item row (saved by the framework). The calculations are
// ImpostoItemDevolucao's; roundings go through the database.

#include "invoice_maintenance/ImpostoItemDevolucao.h"
#include "invoice_maintenance/ItensNotaFiscal.h"
#include "platform/dataaware/DBControls.h"
#include "platform/dataaware/DBExtraControls.h"
#include "platform/dataaware/DataSource.h"

#include <QGroupBox>
#include <QLabel>
#include <QTabWidget>

namespace talvo::invoice_maintenance {

// The override markers below make a changed signature in the base class a compile error instead of
// a method that silently stops being called.
class TF_NotasFiscaisDevolucaoItensDetalhe : public TF_ItemNotaFiscalDetalhe {
    Q_OBJECT
public:
    // Explicit, so a detail window pointer is not converted into this form by accident.
    explicit TF_NotasFiscaisDevolucaoItensDetalhe(TF_NotasFiscaisDetalhe* detalhe);

    // None of the control pointers has an initialiser, so each is indeterminate until the
    // constructor assigns it. A control added here must be created there before any handler or
    // layout touches it.
    dataaware::TDBEdit* DBEditNCM;
    dataaware::TDBEdit* DBEditCFOP;
    dataaware::TSpeedButton* b_natureza;
    dataaware::TDBText* DBTextNatureza;
    dataaware::TDBNumEdit* DBEditPercDevolvida;
    dataaware::TDBNumEdit* DBEditIpiDevolvido;
    QTabWidget* PageControl1;
    QWidget* TsIcms;
    QWidget* TsIcmsSt;
    QWidget* TsIpi;
    QWidget* TsPisCofins;
    QWidget* TsDifal;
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
    dataaware::TDBNumEdit* DBEditIcmsDestacado;
    dataaware::TDBCheckBox* CbEstornoDebito;
    QGroupBox* Pn_TributacaoMonofasica;
    dataaware::TDBNumEdit* Edt_qBCMonoReten;
    dataaware::TDBNumEdit* Edt_PercentualDestino;
    dataaware::TDBNumEdit* Edt_adRemICMSReten;
    dataaware::TDBNumEdit* Edt_vICMSMonoReten;
    dataaware::TcxDBRadioGroup* Rg_MotRedAdRem;
    dataaware::TDBNumEdit* Edt_qBCMonoRet;
    dataaware::TDBNumEdit* Edt_adRemICMSRet;
    dataaware::TDBNumEdit* Edt_vICMSMonoRet;
    // ICMS ST
    dataaware::TcxDBRadioGroup* RgModalidadeSt;
    dataaware::TDBNumEdit* DBEditBaseSt;
    dataaware::TDBNumEdit* DBEditAliquotaSt;
    dataaware::TDBNumEdit* DBEditValorSt;
    dataaware::TDBLookupComboBox* lkpcb_Dief;
    // IPI (shown only)
    dataaware::TDBEdit* DBEditSituacaoIpi;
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
    // DIFAL
    dataaware::TDBNumEdit* DBEditDifalBase;
    dataaware::TDBNumEdit* DBEditDifalAliquota;
    dataaware::TDBNumEdit* DBEditDifalPartilha;
    dataaware::TDBNumEdit* DBEditDifalInicio;
    dataaware::TDBNumEdit* DBEditDifalDestino;
    dataaware::TDBNumEdit* DBEditDifalPobreza;
    dataaware::TDBNumEdit* DBEditDifalValorPobreza;
    dataaware::TDBNumEdit* DBEditDifalReducao;
    dataaware::TDBNumEdit* DBEditDifalInterestadual;
    dataaware::TSpeedButton* btnCalcularDifal;

    db::Query* qryDief;
    dataaware::DataSource* dsDief;

    // Both texts start empty, so until a situation is stored they compare equal to a blank one.
    QString situacaoTributariaICMSAnterior;
    QString situacaoTributariaPISCOFINSAnterior;
    // Each monophasic figure is kept as an old and a new value, and all of them start at 0.
    double old_adRemICMSReten = 0, adRemICMSReten_New = 0;
    double old_adRemICMSRet = 0, adRemICMSRet_New = 0;
    double PercentualDestino_Old = 0, PercentualDestino_New = 0;
    // Held by value: the state lives and dies with the window, and its full type must be known
    // here.
    devolucao::EstadoImpostoItemDevolucao estado;

    void FormShow(QObject* Sender) override;
    void configurarDief(const QString& p_operacao, const QString& p_localOperacao, double p_valorImposto) override;
    // The order is ICMS, IPI, COFINS, PIS, whereas verifica_situacao of the outgoing-item window
    // takes PIS before COFINS. All four are strings, so the compiler does not notice a swap.
    void AplicaSituacoesTributarias(const QString& situacaoIcms, const QString& situacaoIpi,
                                    const QString& situacaoCofins, const QString& situacaoPis);
    void HabilitaIcmsDestacado(int tipoTributacao);
    void HabilitaAbaDifal();
    void ExibePainelMonofasico(bool produtoMonofasico);
    void AjustaRotulosMonofasico(bool monofasica);
    // In the outgoing-item window the method of this name receives the last two digits of the tax
    // situation, such as 53 for 053.
    void HabilitaCamposMonofasicos(const QString& sufixo);

    void b_situacaoClick(QObject* Sender);
    void SituacaoIcmsExit(QObject* Sender);
    void b_situacao_pisClick(QObject* Sender);
    void SituacaoPisExit(QObject* Sender);
    void b_naturezaClick(QObject* Sender);
    void CfopExit(QObject* Sender);
    void btnCalcularDifalClick(QObject* Sender);

private:
    // Returned by reference, so a write through it changes the row itself and not a copy.
    db::DataSet& item();
    db::DataSet& nota();
    void aplica();
    void preparaMonofasico();
    bool produtoMonofasico();
    QString refrescaUF();
    devolucao::CalculoIcmsNota calculoIcms();

    // A plain pointer that the class does not delete; the detail window has to outlive this one.
    TF_NotasFiscaisDetalhe* detalhe_;
};

} // namespace talvo::invoice_maintenance
