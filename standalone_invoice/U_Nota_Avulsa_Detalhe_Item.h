#pragma once
// The item editor of a stand-alone invoice: edits the current row of the header
// editor's Q_Item_Servico in place (its MainTable), a product or a service with its
// quantities, prices, discount, nature of operation and taxes. Created once by the
// header editor and shown modally for every item; every show lays out the pages
// again from the note's order category.

#include "framework/C_DetailGrid2.h"
#include "platform/dataaware/DBControls.h"
#include "platform/dataaware/DBExtraControls.h"
#include "platform/dataaware/DBGrid.h"
#include "standalone_invoice/CalculoItemNotaAvulsa.h"
#include "standalone_invoice/ImpostosItemNotaAvulsa.h"

#include <QLabel>
#include <QTabWidget>

#include <vector>

namespace talvo::standalone_invoice {

class TF_Nota_Avulsa_Detalhe;
class TF_Nota_Avulsa_Detalhe_item_exportacao;
class TF_NotaAvulsaDetalheItemExportacaoRemessa;

class TF_Nota_Avulsa_Detalhe_Item : public framework::TF_DetailGrid2 {
    Q_OBJECT
public:
    explicit TF_Nota_Avulsa_Detalhe_Item(TF_Nota_Avulsa_Detalhe* detalhe);

    // Working fields.
    QString campoDesconto;
    QString old_produto, old_cfop;
    double new_peso = 0, old_peso = 0, new_quantidade = 0, old_quantidade = 0, new_unitario = 0, old_unitario = 0;
    int v_lancar_item_valor_total = 0;
    int v_nota_complementar = 0;
    double nota_servico_eletronica = 0;
    int v_controle_patrimonial = 0;
    QString operacao_controle_patrimonial;
    QString v_operacao;
    QString metodo_pis_cofins;
    double valorTotalProdutosNota = 0;
    double v_base_cheia = 0;
    double old_reducao_base_icms = 0;
    int V_SomaIpiBaseCalculoIcms = 0;
    bool V_CSTTributacaoMonofasica = false;
    DeducoesPisCofins deducoes;

    // Of the ICMS situation, the relief benefit and the monophasic parameters.
    int V_CodigoTipoTributacao = 0, V_CodigoTipoReducao = 0, V_Diferimento = 0;
    QString V_CodigoSituacaoTributaria, situacaoTributariaICMSAnterior;
    int V_exige_beneficio_fiscal_icms = 0, V_PossuiResolucaoSefaz_33 = 0;
    double V_ReducaoBeneficioFiscal = 0;
    QString V_CodigoAjusteIcmsDesonerado;
    ParametrosMonofasicos parametrosMonofasicos;
    double old_adRemICMSReten = 0, New_adRemICMSReten = 0, old_adRemICMSRet = 0, New_adRemICMSRet = 0;

    // Top area.
    dataaware::TDBRadioGroup* VuvoduDBRadioGroup1;
    QLabel* LabelCodigo;
    dataaware::TDBEdit* DBEdit9;
    dataaware::TSpeedButton* b_produto;
    dataaware::TDBMemo* DBMemo1;
    dataaware::TDBEdit* DBEdit11;
    dataaware::TDBEdit* edtAlmoxarifado;
    dataaware::TSpeedButton* btnAlmoxarifadoEstoque;
    dataaware::TDBEdit* DBEdit2;  // quantity
    dataaware::TDBEdit* DBEdit7;  // weight
    dataaware::TDBEdit* DBEdit3;  // unit price
    dataaware::TDBEdit* txtPercentualDesconto;
    dataaware::TDBEdit* txtValorDesconto;
    dataaware::TDBEdit* DBEdit16; // total
    dataaware::TDBText* DBTextPauta;
    dataaware::TDBText* DBTextDespesas;

    QTabWidget* PageControl1;
    QWidget* tsImpostos;
    QWidget* TabSheetExport;
    QWidget* tsPatrimonio;
    QWidget* TabSheetComplemento;
    QWidget* TabSheetNFSE;

    // Taxes page.
    dataaware::TDBEdit* DBEdit15; // nature
    dataaware::TSpeedButton* b_NaturezaOperacao;
    dataaware::TDBEdit* DBEditNCM;
    QTabWidget* PageControl2;
    dataaware::TDBEdit* DBEdit25; // ICMS situation
    dataaware::TDBEdit* DBEdit6;  // ICMS rate
    dataaware::TDBEdit* DBEdit5;  // ICMS base reduction
    dataaware::TDBEdit* DBEdit51; // ICMS base
    dataaware::TDBEdit* DBEdit4icmsdiferido;
    dataaware::TDBEdit* DBEditValorICMS;
    dataaware::TDBCheckBox* chkLiberadaBaseICMS;
    QLabel* Label11;
    QLabel* Label12;
    QLabel* Label90;
    QLabel* Label84;
    // ICMS substitution page: base, reduction, rate and amount, and those of the ST retained earlier.
    QWidget* tsICMSST;
    std::vector<dataaware::TDBEdit*> editsIcmsSt;
    // Relief.
    QLabel* lblAliqDeson;
    QLabel* lblPercDeson;
    QLabel* lblValorDeson;
    dataaware::TDBEdit* DBEditaliqdeson;
    dataaware::TDBEdit* DBEditvldeson;
    // Monophasic fuel panel.
    QWidget* Pn_TributacaoMonofasica;
    dataaware::TDBEdit* BEdt_qBCMonoReten;
    dataaware::TDBEdit* BEdt_adRemICMSReten;
    dataaware::TDBEdit* Edt_vICMSMonoReten;
    dataaware::TDBEdit* Edt_qBCMonoRet;
    dataaware::TDBEdit* Edt_adRemICMSRet;
    dataaware::TDBEdit* Edt_vICMSMonoRet;
    dataaware::TDBText* DBTextSituacao; // description of the ICMS situation
    dataaware::TDBEdit* DBEdit18; // IPI situation
    dataaware::TSpeedButton* SpeedButton4;
    dataaware::TDBEdit* DBEdit1;  // IPI rate
    dataaware::TDBEdit* DBEdit13; // IPI amount
    dataaware::TDBEdit* DBEdit43; // PIS/COFINS situation
    dataaware::TDBEdit* DBEdit44; // PIS rate
    dataaware::TDBEdit* DBEdit45; // COFINS rate
    dataaware::TDBEdit* DBEdt_BaseCalculoPIS;
    dataaware::TDBEdit* DBEdt_BaseCalculoCOFINS;
    dataaware::TDBCheckBox* chkLiberadaBasePIS;
    dataaware::TDBCheckBox* chkLiberadaBaseCofins;
    dataaware::TDBEdit* DBEditINSS;
    dataaware::TDBEdit* DBEditIRRF;

    // DIFAL page.
    QWidget* TabDIFAL;
    dataaware::TDBEdit* DBEditBaseDifal;
    dataaware::TSpeedButton* btnCalculoDifal1;

    // Export page.
    QTabWidget* pgExportacao;
    QWidget* tbNotaEntrada;
    QWidget* tbNotaSaidaRef;
    dataaware::TDBEdit* DBEditDrawnback;
    dataaware::TDBGrid* grdNotaEntrada;
    dataaware::TDBGrid* grdNotaSaida;
    dataaware::TSpeedButton* btnexcluiItemExp;
    dataaware::TSpeedButton* btnincluiNEEXP;
    dataaware::TSpeedButton* btnAlteraItemExp;
    TF_Nota_Avulsa_Detalhe_item_exportacao* F_Nota_Avulsa_Detalhe_item_exportacao = nullptr;
    dataaware::TSpeedButton* btnAddNFRemessaLote;
    dataaware::TSpeedButton* btnAlterarSaidaRef;
    TF_NotaAvulsaDetalheItemExportacaoRemessa* F_NotaAvulsaDetalheItemExportacaoRemessa = nullptr;
    dataaware::TSpeedButton* btnExcluirRemessaLote;
    db::Query* Q_ItemExportacao;
    db::Query* Q_ItemExportacaoSaida;

    // Complement page.
    dataaware::TDBEdit* DBEdit46;
    dataaware::TSpeedButton* B_CFOPComplemento;
    QTabWidget* pcImpostosComplemento;
    QWidget* tsComplementoIVA;
    QWidget* TabSheetDifal;
    dataaware::TDBEdit* DBEdit47; // ICMS situation
    dataaware::TDBEdit* DBEdit21; // ICMS rate
    dataaware::TDBEdit* DBEdit30; // ICMS base reduction
    dataaware::TDBEdit* DBEdit19; // ICMS base
    dataaware::TDBEdit* DBEdit20; // ICMS amount
    dataaware::TDBEdit* edtAliquotaDesoneracao;
    dataaware::TDBEdit* edtValorDesoneracao;
    QLabel* lblAliquotaDesoneracao;
    QLabel* lblPercentualDesoneracao;
    QLabel* lblValorDesoneracao;
    dataaware::TDBEdit* DBEdit22; // ST base
    dataaware::TDBEdit* DBEdit42; // ST reduction
    dataaware::TDBEdit* DBEditAliqST2;
    dataaware::TDBEdit* DBEditValorST2;
    dataaware::TDBEdit* DBEdit48; // IPI situation
    dataaware::TDBEdit* DBEditIPI2;
    dataaware::TDBEdit* DBEdit29; // PIS situation
    dataaware::TDBEdit* DBEdit31; // PIS base
    dataaware::TDBEdit* DBEditAliqPIS2;
    dataaware::TDBEdit* DBEdit40; // COFINS situation
    dataaware::TDBEdit* DBEdit34; // COFINS base
    dataaware::TDBEdit* DBEditAliqCOFINS2;
    dataaware::TDBEdit* edtRubro;
    dataaware::TDBEdit* DBEditIVA;
    dataaware::TDBEdit* DBEditBaseDifal2;
    void montaComplemento(dataaware::DataSource* ds);
    // With true only the IVA page's content is visible, with flat buttons.
    void ConfiguraAbasIVA(bool iva);
    void edtRubroExit(QObject* Sender);
    void DBEdit30Exit(QObject* Sender);
    void aplicaComplemento(const RegrasSituacao& r, const TiposSituacao& t);
    dataaware::TDBCheckBox* chkLiberadaBaseICMS2;
    dataaware::TDBCheckBox* chkLiberadaBasePIS2;
    dataaware::TDBCheckBox* chkLiberadaBaseCofins2;

    // Service tax page.
    dataaware::TDBEdit* DBEditBaseISSValor; // base, read only
    dataaware::TDBEdit* DBEditBaseISS;      // rate
    dataaware::TDBEdit* DBEditValorISS;     // amount, read only

    // Asset and warehouse look-ups.
    dataaware::TSpeedButton* SpeedButton1;
    dataaware::TSpeedButton* SpeedButton5;
    dataaware::TSpeedButton* SpeedButton3;
    dataaware::TSpeedButton* SpeedButton6;

    db::Query* Q_ConfigTalvo;
    db::Query* Q_Entidade;
    db::Query* Q_Bens;

    void FormShow(QObject* Sender) override;
    void FormClose(QObject* Sender, framework::TCloseAction& Action) override;
    void B_NovoClick(QObject* Sender) override;
    void B_GravaClick(QObject* Sender) override;
    // Enter in the description is swallowed: a new line there takes Ctrl+Enter.
    void FormKeyPress(QObject* Sender, QChar& Key) override;

    static double Truncar(double Valor) { return standalone_invoice::Truncar(Valor); }
    void Valor_Total();
    void Valor_Unitario();
    void CalculaISS();
    void Recalcula();
    double ArredondaNoBanco(double valor);

    // The complement ST reduction must be typed when its edit is open.
    virtual bool ValidaICMSSTComplemento();
    virtual bool ValidaQuantidadeExportada();
    // Product and service choice.
    virtual bool ValidaProdutoServico();
    void VuvoduDBRadioGroup1Click(QObject* Sender);
    void VuvoduDBRadioGroup1Exit(QObject* Sender);
    void b_produtoClick(QObject* Sender);
    void DBEdit9Enter(QObject* Sender);
    void DBEdit9Exit(QObject* Sender);
    // Working values of the product's ICMS group item.
    double vicmsDiferidoGrupoICMS = 0, V_aliquota_ICMS = 0;
    int V_ProdutoMonofasico = 0;
    // PIS/COFINS of method B and the base deductions.
    virtual void parametros_pis_cofins_metodo_b();
    void CarregaDeducoesPisCofins();
    // A new item of a complement note takes the taxes of the referenced document's item.
    void CarregaImpostosNotaComplemento(const QString& codigo_produto);
    db::Query* Q_ImpostosNotaComplemento = nullptr;
    void DBEdit43Exit(QObject* Sender);
    // Warehouse of the item.
    void btnAlmoxarifadoEstoqueClick(QObject* Sender);
    void edtAlmoxarifadoExit(QObject* Sender);

    // Tax situation rules: which tax edits may be typed, which columns are cleared.
    virtual void verifica_situacao();
    void DBEdit25Enter(QObject* Sender);
    void DBEdit25Exit(QObject* Sender);
    void chkLiberadaBaseICMSClick(QObject* Sender);
    dataaware::TSpeedButton* b_situacao;
    dataaware::TSpeedButton* SpeedButton7;
    void b_situacaoClick(QObject* Sender);
    void SpeedButton4Click(QObject* Sender);
    void SpeedButton7Click(QObject* Sender);
    void DBEdit18Exit(QObject* Sender);
    // The PIS and COFINS base edits follow their release check boxes.
    void liberaBasesPisCofins();

    // ICMS relief.
    void ConfiguraDesoneracao();
    void CarregaBeneficioFiscalSefaz33();
    bool VerificaBeneficioICMS(const QString& situacao, double codigoEmpresa);
    virtual void CalculaValorDesoneracao();
    void CalculaDesoneracaoSefaz33();
    void DBEdit10Enter(QObject* Sender);
    void DBEdit10Exit(QObject* Sender);

    // DIFAL.
    virtual void ConfiguraAbaDifal();
    virtual void CalculaDifal();
    QString BuscaFormaDifalConsumidorFinal();
    void btnCalculoDifal1Click(QObject* Sender);

    // Monophasic fuel ICMS.
    void ExibeTributacaoMonofasica(bool visivel);
    void HabilitaCamposMonofasicos(const QString& sufixo);
    void CarregaParametrosMonofasicos();
    virtual void CalculaICMSMonofasico();

    // Value routines of the relief and of the monophasic ICMS.
    double ValorOperacaoItem();
    double QuantidadeUnidadeTributavel(double);

    // Fixed-asset page.
    QTabWidget* pgPatrimonio;
    QWidget* tsBens;
    QWidget* tsBaixa;
    QWidget* tsLocalizacao;
    dataaware::TDBGrid* grdAdiantamento;
    dataaware::TSpeedButton* B_AdicionaAdiantamento;
    dataaware::TSpeedButton* B_ExcluiAdiantamento;
    dataaware::TDBEdit* DBEdit26; // write-off type
    dataaware::TDBEdit* DBEdit27; // cost object
    dataaware::TDBEdit* DBEdit28; // location
    dataaware::TDBEdit* DBEdit8;  // responsible
    void montaPatrimonio(dataaware::DataSource* ds);
    void ConfiguraAbaPatrimonio();
    void DBEdit26Exit(QObject* Sender);
    void DBEdit27Exit(QObject* Sender);
    void DBEdit28Exit(QObject* Sender);
    void B_AdicionaAdiantamentoClick(QObject* Sender);
    void B_ExcluiAdiantamentoClick(QObject* Sender);

    // Export page.
    void ConfiguraAbaExportacao();
    void pgExportacaoChange(QObject* Sender);
    // Removes the current reference of `q` after the user confirms.
    void ExcluiReferenciaExportacao(db::Query* q);

    // Nature of operation (search and exit check) and the value exits.
    void b_NaturezaOperacaoClick(QObject* Sender);
    void DBEdit15Exit(QObject* Sender);
    void txtPercentualDescontoExit(QObject* Sender);
    void txtValorDescontoExit(QObject* Sender);

    // The item row is in dsEdit or dsInsert.
    bool editando() const;

protected:
    TF_Nota_Avulsa_Detalhe* detalhe_;

private:
    void montaImpostos(dataaware::DataSource* ds);
    bool basesLiberadas() const;
    double empresaNota() const;
    double clienteNota() const;
    void HabilitaDescontos();
    void HabilitaLiberacaoBases();
    void mostraPagina(QWidget* pagina, bool visivel);
    void focaNatureza();
    ValoresItem leItem() const;
    void gravaItem(const ValoresItem& v);
    ContextoItem contexto();
    void aplica(const std::function<SeguimentoCalculo(ValoresItem&, const ContextoItem&, EstadoCalculoItem&)>& calculo);
};

} // namespace talvo::standalone_invoice
