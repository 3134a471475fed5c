/*
 * Binds one invoice item's fields to tabbed tax controls and keeps the working state their
 * handlers share between events. FormShow, FormClose and B_NovoClick override the base form's
 * hooks, so the base form can drive the window's life cycle through them. The click and exit
 * handlers are public members, while the helpers that switch groups, take an edited rate or reach
 * the datasets are private. Values that must outlast a single event sit in the plain members and
 * in estado, so the order of show, edit and exit matters to anything that reads them.
 */
#pragma once
// TF_NotasFiscaisFaturamentoItensDetalhe ("Detalhes Item Saída - Faturamento"): corrects
// one item of an invoiced order in place: its nature of operation and its tax situations
// and values. Product, quantity, price and weight are shown only. The row is the detail
// window's sale item; the framework saves it. The tax formulas are ImpostoItemSaida's.

#include "invoice_maintenance/ImpostoItemSaida.h"
#include "invoice_maintenance/ItensNotaFiscal.h"
#include "platform/dataaware/DBControls.h"
#include "platform/dataaware/DBExtraControls.h"
#include "platform/dataaware/DataSource.h"

#include <QGroupBox>
#include <QLabel>
#include <QTabWidget>

#include <memory>

namespace talvo::invoice_maintenance {

class TF_NotasFiscaisFaturamentoItensDetalhe : public TF_ItemNotaFiscalDetalhe {
    Q_OBJECT
public:
    explicit TF_NotasFiscaisFaturamentoItensDetalhe(TF_NotasFiscaisDetalhe* detalhe);

    // None of these control pointers has an initializer, so each is indeterminate until it is
    // assigned; a new one must be set before any handler can touch it. The class declares no
    // destructor and the implicit one deletes nothing through a raw pointer, so lifetime has to
    // come from elsewhere, such as Qt parent ownership.
    dataaware::TDBEdit* DBEdit1; // product
    dataaware::TSpeedButton* b_produto;
    dataaware::TDBText* DBText2;
    dataaware::TDBNumEdit* DBEdit3; // quantity
    dataaware::TDBNumEdit* DBEdit2; // weight
    dataaware::TDBNumEdit* DBEdit4; // unit price
    dataaware::TcxDBRadioGroup* VuvoduDBRadioGroup1;
    dataaware::TDBText* DBText5;
    dataaware::TDBText* DBText1;
    dataaware::TDBEdit* DBEdit7; // NCM
    dataaware::TDBEdit* DBEdit5; // nature of operation
    dataaware::TSpeedButton* SpeedButton1;
    dataaware::TDBText* DBText3;
    QTabWidget* PageControl1;
    QWidget* TsIcms;
    QWidget* TsIcmsSt;
    QWidget* TsIpi;
    QWidget* TsPisCofins;
    QWidget* TsDifal;
    // ICMS
    dataaware::TDBEdit* DBEdit47;
    dataaware::TSpeedButton* b_situacao;
    dataaware::TDBText* DBText15;
    dataaware::TcxDBRadioGroup* cxDBRadioGroup2;
    QLabel* LbBaseIcms;
    QLabel* LbAliquotaIcms;
    QLabel* LbPercentualIcms;
    QLabel* LbValorIcms;
    dataaware::TDBNumEdit* DBEdit19;
    dataaware::TDBNumEdit* DBEdit21;
    dataaware::TDBNumEdit* DBEdit30;
    dataaware::TDBNumEdit* DBEdit20;
    dataaware::TDBNumEdit* DBEditdiferido;
    dataaware::TDBNumEdit* edtAliquotaDesoneracao;
    dataaware::TDBNumEdit* edtValorDesoneracao;
    QGroupBox* Pn_TributacaoMonofasica;
    dataaware::TDBNumEdit* BEdt_qBCMonoReten;
    dataaware::TDBNumEdit* BEdt_adRemICMSReten;
    dataaware::TDBNumEdit* Edt_vICMSMonoReten;
    dataaware::TDBNumEdit* Edt_qBCMonoRet;
    dataaware::TDBNumEdit* Edt_adRemICMSRet;
    dataaware::TDBNumEdit* Edt_vICMSMonoRet;
    // ICMS ST
    QGroupBox* GbComCredito;
    QGroupBox* GbSemCredito;
    dataaware::TcxDBRadioGroup* cxDBRadioGroup1;
    dataaware::TDBNumEdit* DBEdit22;
    dataaware::TDBNumEdit* DBEdit41;
    dataaware::TDBNumEdit* DBEdit42;
    dataaware::TDBNumEdit* DBEdit23;
    dataaware::TDBNumEdit* EdtAnulacao;
    dataaware::TDBLookupComboBox* DBLKFormato;
    dataaware::TDBNumEdit* DBEBaseCalculo;
    dataaware::TDBNumEdit* DBEAliquota;
    dataaware::TDBNumEdit* DBEAliqReducao;
    dataaware::TDBNumEdit* DBEValor;
    dataaware::TDBLookupComboBox* lkpcb_Dief;
    // IPI
    dataaware::TDBEdit* DBEdit48;
    dataaware::TSpeedButton* SpeedButton4;
    dataaware::TDBText* DBText16;
    dataaware::TDBNumEdit* DBEdit37;
    dataaware::TDBNumEdit* DBEdit38;
    dataaware::TDBNumEdit* DBEdit39;
    // PIS/COFINS
    dataaware::TDBEdit* DBEdit29;
    dataaware::TSpeedButton* b_situacao_pis;
    dataaware::TDBText* DBText7;
    dataaware::TDBNumEdit* DBEdit31;
    dataaware::TDBNumEdit* DBEdit32;
    dataaware::TDBNumEdit* DBEdit33;
    dataaware::TDBNumEdit* DBEdit6;
    dataaware::TDBNumEdit* DBEdit35;
    dataaware::TDBNumEdit* DBEdit36;
    dataaware::TDBEdit* edtNaturezaReceita;
    dataaware::TSpeedButton* btnNaturezaReceita;
    dataaware::TDBText* txtNaturezaReceita;
    // DIFAL
    dataaware::TDBNumEdit* DB_BaseCalcUFTermino;
    dataaware::TDBNumEdit* Db_AliquotaUFTermino;
    dataaware::TDBNumEdit* DB_AliquotaReducaoUFTermino;
    dataaware::TDBNumEdit* DB_PercentualPartilha;
    dataaware::TDBNumEdit* DB_ValorICMSInicio;
    dataaware::TDBNumEdit* DB_ValorICMSTermino;
    dataaware::TDBNumEdit* DB_PercentualCombatePobreza;
    dataaware::TDBNumEdit* DB_ValorCombatePobreza;
    dataaware::TDBNumEdit* DB_AliquotaInterEstadual;
    dataaware::TSpeedButton* btnCalculoDifal1;

    // Raw pointers again, with the same need to be assigned before use. Two of the four queries
    // have a DataSource of matching name below, the type through which data-aware controls are
    // fed.
    db::Query* Q_Item_Lote;
    db::Query* Q_Formato;
    db::Query* qryDief;
    db::Query* Q_Entidade;
    dataaware::DataSource* DS_Formato;
    dataaware::DataSource* dsDief;

    // Window state, reset at every show.
    QString situacaoTributariaICMSAnterior;
    // The tax situation last held for PIS and COFINS shares one string in this state, although
    // verifica_situacao takes the two separately.
    QString situacaoTributariaIPIAnterior;
    QString situacaoTributariaPISCOFINSAnterior;
    // The initializers give the flags and numbers defined values even before the first show. Being
    // members, they would otherwise carry one item's values into the next.
    bool Old_SituacaoTributariaIcms_015 = false;
    bool V_SituacaoTributariaIcmsOrigemMonofasica = false;
    double Old_BaseCalculoICMS = 0;
    double old_adRemICMSReten = 0;
    double old_adRemICMSRet = 0;
    double old_aliquota_desoneracao = 0;
    double old_aliquota_reducao = 0;
    double vicmsDiferidoGrupoICMS = 0;
    // Held by value, so its complete type must be visible here; a forward declaration would not be
    // enough.
    EstadoImpostoItemSaida estado;

    void FormShow(QObject* Sender) override;
    // Action arrives by non-const reference, so what is written to it goes back to the caller.
    void FormClose(QObject* Sender, framework::TCloseAction& Action) override;
    void B_NovoClick(QObject* Sender) override;

    // All four arguments have the same type, so swapping two still compiles. Keep the order ICMS,
    // IPI, PIS, COFINS.
    void verifica_situacao(const QString& situacao_icms, const QString& situacao_ipi, const QString& situacao_pis,
                           const QString& situacao_cofins);
    void configurarDief(const QString& p_operacao, const QString& p_localOperacao, double p_valorImposto) override;
    void habilitarDIFAL();
    void existeProduto(bool exit);
    // False (after the message, the row back in edit) when the weighings and the quantity differ.
    bool Verifica_Pesagens();

    // These handlers are not declared as slots. Connect them by member pointer or lambda, since a
    // string-based SLOT() connection would not find them at run time.
    void SpeedButton1Click(QObject* Sender);
    void DBEdit5Exit(QObject* Sender);
    void b_situacaoClick(QObject* Sender);
    void DBEdit47Exit(QObject* Sender);
    void b_situacao_pisClick(QObject* Sender);
    void DBEdit29Exit(QObject* Sender);
    void DBEdit48Exit(QObject* Sender);
    void btnNaturezaReceitaClick(QObject* Sender);
    void edtNaturezaReceitaExit(QObject* Sender);
    void btnCalculoDifal1Click(QObject* Sender);

private:
    void HabilitaGruposST(const QString& situacao);
    // Takes the group as an argument, so one routine can serve any of the three QGroupBox members.
    void HabilitaEdicoesGrupo(QGroupBox* grupo, bool habilitado);
    void gruposST();
    void AjustaTelaMonofasica(bool produtoMonofasico);
    // The parameter name is legal because final is special only in certain declaration positions.
    // It is text, unlike the bool that AjustaTelaMonofasica takes.
    void HabilitaCamposMonofasicos(const QString& final);
    void legendas(bool monofasica);
    void saiAliquotaReducao();
    void saiAliquotaDesoneracao();
    // Both doubles are non-const references, so the call can update the remembered rate and the
    // one in the calculation state. Pass the pair that belongs to campo; a mismatched pair would
    // compile just as well.
    void saiAdRem(const char* campo, double& antigo, double& estadoAliquota);
    // Two flags select among four cases: (false, true) means PIS by its rate, and (true, false)
    // means COFINS by something other than its rate. Swapping them compiles but picks another
    // case.
    void saiPisCofins(bool cofins, bool aliquota);
    void mostra(const QString& recusa);
    // Returns a reference, so callers have no null to test; a dataset must exist whenever this or
    // nota() is called.
    db::DataSet& item();
    db::DataSet& nota();
    CalculoIcmsNota calculoIcms();

    TF_NotasFiscaisDetalhe* detalhe_;
};

} // namespace talvo::invoice_maintenance
