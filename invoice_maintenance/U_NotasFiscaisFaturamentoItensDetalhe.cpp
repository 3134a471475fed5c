/*
 * Builds the window that edits the tax data of one outgoing invoice item and recalculates the
 * taxes as fields are left. The constructor binds the controls to the detail window's item row and
 * wires the events; handlers then read and write that row through item() and the invoice header
 * through nota(). The arithmetic sits largely in free functions that share estado and answer with
 * a refusal text, which mostra displays. FormShow has to run before any editing, because it resets
 * the remembered values and fills estado for the current item. verifica_situacao is the hub: from
 * the tax situation codes it decides which fields are open and which are zeroed. Closing the
 * window can be vetoed when the lot weighings do not match the item's quantity.
 */
#include "invoice_maintenance/U_NotasFiscaisFaturamentoItensDetalhe.h"

#include "frame/U_Desktop.h"
#include "frame/U_RotinasBanco.h"
#include "invoice_maintenance/CamposItem.h"
#include "invoice_maintenance/Componentes.h"
#include "invoice_maintenance/ComponentesItem.h"
#include "invoice_maintenance/OperacoesDief.h"
#include "invoice_maintenance/U_NotasFiscaisDetalhe.h"
#include "platform/format/Numbers.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Guard.h"
#include "standalone_invoice/PesquisaNotaAvulsa.h"

#include <QGridLayout>
#include <QLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include <cmath>

namespace talvo::invoice_maintenance {

using campos::num;
using campos::poe;
using campos::txt;
using standalone_invoice::AbreConsulta;
using standalone_invoice::CorFundo;

namespace {

// Tells whether the row is open for writing. Handlers that also run on a mere focus change ask
// this first, so tabbing through an item that is only being viewed leaves it unchanged.
bool emEdicao(db::DataSet& d) { return d.State() == db::dsEdit || d.State() == db::dsInsert; }

// Takes a plain QWidget so that edits and search buttons can be switched in the same loop.
void habilita(QWidget* w, bool on) { Pinta(w, on, clBtnFace); }

// Compares the whole three-character code, leading zero included. FormShow uses it to record
// whether the item was opened with a monophasic situation; the other tests go through
// frame::CSTMonofasica.
bool situacaoMonofasica(const QString& s)
{
    return s == QLatin1String("002") || s == QLatin1String("015") || s == QLatin1String("053") ||
           s == QLatin1String("061");
}

} // namespace

// The detail window must not be null, as its data source is read straight away. The order inside
// is controls, then layouts, then queries and events, because each later step uses pointers set by
// an earlier one.
TF_NotasFiscaisFaturamentoItensDetalhe::TF_NotasFiscaisFaturamentoItensDetalhe(TF_NotasFiscaisDetalhe* detalhe)
    : TF_ItemNotaFiscalDetalhe(nullptr), detalhe_(detalhe)
{
    setObjectName(QStringLiteral("F_NotasFiscaisFaturamentoItensDetalhe"));
    SetCaption(QStringLiteral("Detalhes Item Saída - Faturamento"));
    B_Novo->SetVisible(false);
    // The bound controls share this one source, so a value that a calculation writes to the row
    // belongs to the same record the controls show.
    dataaware::DataSource* fonte = detalhe->DS_Item_Saida;

    const CamposItem c(fonte, 100);
    // These helpers capture c and one another by reference and are valid only while the
    // constructor runs. The event handlers further down therefore capture nothing but this.
    auto texto = [&](QWidget* dono, const char* nome, const char* campo) { return c.texto(dono, nome, campo); };
    // The last argument is the number of decimals: 8 for the unit price, 3 for quantity and
    // weight, 4 for rates and 2 for tax amounts.
    auto numero = [&](QWidget* dono, const char* nome, const char* campo, int casas) {
        return c.numero(dono, nome, campo, casas);
    };
    auto exibe = [&](QWidget* dono, const char* nome, const char* campo) { return c.exibe(dono, nome, campo); };
    // Captions and stored values pair up by position: choosing Sim stores 1 and choosing Não
    // stores 3.
    auto radio = [&](QWidget* dono, const char* nome, const char* titulo, const char* campo) {
        return c.radio(dono, nome, titulo, campo, {QStringLiteral("Sim"), QStringLiteral("Não")},
                       {QStringLiteral("1"), QStringLiteral("3")});
    };
    const auto pesquisa = &CamposItem::pesquisa;
    const auto rotulo = &CamposItem::rotulo;
    // A lambda rather than a function pointer like the two above, because a pointer carries no
    // default argument and the calls below leave estica out.
    auto linha = [](std::initializer_list<QWidget*> ws, bool estica = true) { return CamposItem::linha(ws, estica); };

    // Top: the product, shown only.
    DBEdit1 = texto(this, "DBEdit1", "CODIGO_PRODUTO");
    DBEdit1->setFixedWidth(90);
    b_produto = pesquisa(this, "b_produto");
    DBText2 = exibe(this, "DBText2", "DESCRICAO_PRODUTO");
    DBEdit3 = numero(this, "DBEdit3", "QUANTIDADE", 3);
    DBEdit2 = numero(this, "DBEdit2", "PESO", 3);
    DBEdit4 = numero(this, "DBEdit4", "VALOR_UNITARIO", 8);
    VuvoduDBRadioGroup1 = new dataaware::TcxDBRadioGroup(this);
    VuvoduDBRadioGroup1->setObjectName(QStringLiteral("VuvoduDBRadioGroup1"));
    // The order matters: Verifica_Pesagens takes index 1, Unidade, to mean that lots are counted,
    // and anything else to mean that weights are summed.
    VuvoduDBRadioGroup1->SetItems({QStringLiteral("Peso"), QStringLiteral("Unidade")});
    VuvoduDBRadioGroup1->SetValues({QStringLiteral("P"), QStringLiteral("U")});
    VuvoduDBRadioGroup1->SetColumns(2);
    VuvoduDBRadioGroup1->SetDataSource(fonte);
    VuvoduDBRadioGroup1->SetDataField(QStringLiteral("TIPO_UNIDADE_MEDIDA"));
    DBText5 = exibe(this, "DBText5", "VALOR_UNITARIO_PAUTA");
    DBText1 = exibe(this, "DBText1", "VALOR_TOTAL");
    DBEdit7 = texto(this, "DBEdit7", "CODIGO_NCM");
    DBEdit7->setFixedWidth(90);
    DBEdit5 = texto(this, "DBEdit5", "CODIGO_NATUREZA_OPERACAO");
    DBEdit5->setFixedWidth(90);
    SpeedButton1 = pesquisa(this, "SpeedButton1");
    DBText3 = exibe(this, "DBText3", "NATUREZA_OPERACAO");
    // No later step of this window opens these controls again, whatever the tax situation.
    for (QWidget* w : std::initializer_list<QWidget*>{DBEdit1, b_produto, DBEdit3, DBEdit2, DBEdit4, VuvoduDBRadioGroup1})
        habilita(w, false);

    auto* topo = new QGridLayout;
    topo->setContentsMargins(8, 6, 8, 2);
    topo->addWidget(rotulo(this, "Produto"), 0, 0);
    topo->addLayout(linha({DBEdit1, b_produto, DBText2}), 0, 1, 1, 5);
    topo->addWidget(rotulo(this, "Quantidade"), 1, 0);
    topo->addWidget(DBEdit3, 1, 1);
    topo->addWidget(rotulo(this, "Peso"), 1, 2);
    topo->addWidget(DBEdit2, 1, 3);
    topo->addWidget(VuvoduDBRadioGroup1, 1, 4, 2, 2);
    topo->addWidget(rotulo(this, "Valor Unitário"), 2, 0);
    topo->addWidget(DBEdit4, 2, 1);
    topo->addWidget(rotulo(this, "Valor Unit. Pauta"), 2, 2);
    topo->addWidget(DBText5, 2, 3);
    topo->addWidget(rotulo(this, "Valor Total"), 3, 0);
    topo->addWidget(DBText1, 3, 1);
    topo->addWidget(rotulo(this, "NCM"), 3, 2);
    topo->addWidget(DBEdit7, 3, 3);
    topo->addWidget(rotulo(this, "Código Natureza Operação"), 4, 0, 1, 2);
    topo->addLayout(linha({DBEdit5, SpeedButton1, DBText3}), 4, 2, 1, 4);

    PageControl1 = new QTabWidget(this);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    // Pages are numbered in the order they are added, so ICMS gets index 0, the page FormShow
    // selects.
    auto pagina = [&](const char* nome, const char* titulo) {
        auto* p = new QWidget(PageControl1);
        p->setObjectName(QString::fromLatin1(nome));
        PageControl1->addTab(p, QString::fromUtf8(titulo));
        return p;
    };
    TsIcms = pagina("TsIcms", "ICMS");
    TsIcmsSt = pagina("TsIcmsSt", "ICMS ST");
    TsIpi = pagina("TsIpi", "IPI");
    TsPisCofins = pagina("TsPisCofins", "PIS/COFINS");
    TsDifal = pagina("TsDifal", "DIFAL");

    // ICMS page, with the monophasic panel at its right.
    DBEdit47 = texto(TsIcms, "DBEdit47", "SITUACAO_TRIBUTARIA_ICMS");
    DBEdit47->setFixedWidth(50);
    b_situacao = pesquisa(TsIcms, "b_situacao");
    DBText15 = exibe(TsIcms, "DBText15", "DESCRICAO_SITUACAO_ICMS");
    DBText15->setWordWrap(true);
    cxDBRadioGroup2 = radio(TsIcms, "cxDBRadioGroup2", "Base ICMS calculada com Pauta", "MODALIDADE_BASE_CALCULO");
    // Stays closed here, but its choice is still used: verifica_situacao copies it to the ICMS ST
    // group when that one is blank.
    cxDBRadioGroup2->setEnabled(false);
    DBEdit19 = numero(TsIcms, "DBEdit19", "BASE_CALCULO_ICMS", 2);
    DBEdit21 = numero(TsIcms, "DBEdit21", "ALIQUOTA_ICMS_NFE", 4);
    DBEdit30 = numero(TsIcms, "DBEdit30", "ALIQUOTA_REDUCAO", 4);
    DBEdit20 = numero(TsIcms, "DBEdit20", "VALOR_ICMS_NFE", 2);
    DBEditdiferido = numero(TsIcms, "DBEditdiferido", "ICMS_DIFERIDO", 4);
    edtAliquotaDesoneracao = numero(TsIcms, "edtAliquotaDesoneracao", "ALIQUOTA_DESONERACAO", 4);
    edtValorDesoneracao = numero(TsIcms, "edtValorDesoneracao", "VALOR_DESONERACAO", 2);
    // Base and amount are closed for typing, and no tax situation opens them. They display what
    // the calculations leave in the row.
    habilita(DBEdit19, false);
    habilita(DBEdit20, false);
    // These four labels are members, unlike the other captions, because legendas rewrites them
    // when the situation becomes monophasic or ceases to be.
    LbBaseIcms = rotulo(TsIcms, "Base Cálculo");
    LbAliquotaIcms = rotulo(TsIcms, "Aliq.");
    LbPercentualIcms = rotulo(TsIcms, "%");
    LbValorIcms = rotulo(TsIcms, "Valor Imposto");
    auto* gi = new QGridLayout;
    auto* situacaoIcms = new QVBoxLayout;
    situacaoIcms->setSpacing(1);
    situacaoIcms->addWidget(rotulo(TsIcms, "Situação Tributária ICMS"));
    situacaoIcms->addLayout(linha({DBEdit47, b_situacao, DBText15}));
    gi->addLayout(situacaoIcms, 0, 0, 1, 4);
    gi->addWidget(cxDBRadioGroup2, 1, 0, 1, 2);
    gi->addWidget(LbBaseIcms, 2, 0);
    gi->addWidget(DBEdit19, 2, 1);
    gi->addWidget(LbAliquotaIcms, 3, 0);
    gi->addLayout(linha({DBEdit21, LbPercentualIcms}), 3, 1);
    gi->addWidget(rotulo(TsIcms, "Aliq. Redução"), 4, 0);
    gi->addLayout(linha({DBEdit30, rotulo(TsIcms, "%")}), 4, 1);
    gi->addWidget(rotulo(TsIcms, "ICMS Diferido"), 5, 0);
    gi->addLayout(linha({DBEditdiferido, rotulo(TsIcms, "%")}), 5, 1);
    gi->addWidget(LbValorIcms, 6, 0);
    gi->addWidget(DBEdit20, 6, 1);
    gi->addWidget(rotulo(TsIcms, "Alíquota Desoneração"), 2, 2);
    gi->addLayout(linha({edtAliquotaDesoneracao, rotulo(TsIcms, "%")}), 2, 3);
    gi->addWidget(rotulo(TsIcms, "Valor Desoneração"), 3, 2);
    gi->addWidget(edtValorDesoneracao, 3, 3);
    gi->setRowStretch(7, 1);

    // The visibility of this panel doubles as a flag. AjustaTelaMonofasica shows it for a
    // monophasic product, and the handlers test it to choose between the ordinary and the
    // monophasic calculation.
    Pn_TributacaoMonofasica = new QGroupBox(QStringLiteral("Tributação Monofásica"), TsIcms);
    Pn_TributacaoMonofasica->setObjectName(QStringLiteral("Pn_TributacaoMonofasica"));
    auto* reten = new QGroupBox(QStringLiteral("ICMS sujeito a Retenção"), Pn_TributacaoMonofasica);
    auto* ret = new QGroupBox(QStringLiteral("ICMS Retido Anteriormente"), Pn_TributacaoMonofasica);
    BEdt_qBCMonoReten = numero(reten, "BEdt_qBCMonoReten", "QBCMONORETEN", 4);
    BEdt_adRemICMSReten = numero(reten, "BEdt_adRemICMSReten", "ADREMICMSRETEN", 4);
    Edt_vICMSMonoReten = numero(reten, "Edt_vICMSMonoReten", "VICMSMONORETEN", 2);
    Edt_qBCMonoRet = numero(ret, "Edt_qBCMonoRet", "QBCMONORET", 4);
    Edt_adRemICMSRet = numero(ret, "Edt_adRemICMSRet", "ADREMICMSRET", 4);
    Edt_vICMSMonoRet = numero(ret, "Edt_vICMSMonoRet", "VICMSMONORET", 2);
    // Both groups have the same three rows, so one helper lays them out and differs only in the
    // edits it is given.
    auto grupoMono = [&](QGroupBox* g, QWidget* base, QWidget* adrem, QWidget* valor) {
        auto* l = new QGridLayout(g);
        l->addWidget(rotulo(g, "Base Cálculo"), 0, 0);
        l->addWidget(base, 0, 1);
        l->addWidget(rotulo(g, "Valor ad rem"), 1, 0);
        l->addWidget(adrem, 1, 1);
        l->addWidget(rotulo(g, "Valor ICMS"), 2, 0);
        l->addWidget(valor, 2, 1);
    };
    grupoMono(reten, BEdt_qBCMonoReten, BEdt_adRemICMSReten, Edt_vICMSMonoReten);
    grupoMono(ret, Edt_qBCMonoRet, Edt_adRemICMSRet, Edt_vICMSMonoRet);
    auto* vm = new QVBoxLayout(Pn_TributacaoMonofasica);
    vm->addWidget(reten);
    vm->addWidget(ret);
    vm->addStretch(1);
    auto* hi = new QHBoxLayout(TsIcms);
    hi->addLayout(gi, 1);
    hi->addWidget(Pn_TributacaoMonofasica);

    // ICMS ST page.
    GbComCredito = new QGroupBox(QStringLiteral("Aproveitamento de Crédito"), TsIcmsSt);
    GbSemCredito = new QGroupBox(QStringLiteral("Sem Aproveitamento de Crédito"), TsIcmsSt);
    cxDBRadioGroup1 = radio(GbComCredito, "cxDBRadioGroup1", "Base ICMS ST calculada com Pauta", "MODALIDADE_BASE_CALCULO_ST");
    DBEdit22 = numero(GbComCredito, "DBEdit22", "BASE_CALCULO_ST", 2);
    DBEdit41 = numero(GbComCredito, "DBEdit41", "ALIQUOTA_ICMS_ST", 4);
    DBEdit42 = numero(GbComCredito, "DBEdit42", "ALIQUOTA_REDUCAO_ICMS_ST", 4);
    DBEdit23 = numero(GbComCredito, "DBEdit23", "VALOR_ICMS_ST", 2);
    EdtAnulacao = numero(GbComCredito, "EdtAnulacao", "ANULACAO_PROPORCIONAL", 4);
    auto* lc = new QGridLayout(GbComCredito);
    lc->addWidget(cxDBRadioGroup1, 0, 0, 1, 2);
    // The row counter is shared by the tables of this and the DIFAL page and reset before each. It
    // grows in the second addWidget, so a label and its field land on the same row.
    int r = 1;
    for (auto [t, w] : std::initializer_list<std::pair<const char*, QWidget*>>{
             {"Base Cálculo", DBEdit22}, {"Aliq. %", DBEdit41}, {"Aliq. Redução %", DBEdit42},
             {"Valor Imposto", DBEdit23}, {"Anulação Proporcional %", EdtAnulacao}}) {
        lc->addWidget(rotulo(GbComCredito, t), r, 0);
        lc->addWidget(w, r++, 1);
    }
    // The first row has a null code, which gives the user a blank entry for taking the format
    // back. FormShow opens the query.
    Q_Formato = novaConsulta(this, "Q_Formato",
                             {QStringLiteral("SELECT NULL CODIGO, '' DESCRICAO FROM DUAL"), QStringLiteral("UNION ALL"),
                              QStringLiteral("SELECT F.CODIGO, F.DESCRICAO FROM TALVO_FIS.VW_FORMATO_ICMS_ST_RETIDO F")});
    DS_Formato = new dataaware::DataSource(this);
    DS_Formato->SetDataSet(Q_Formato);
    DBLKFormato = new dataaware::TDBLookupComboBox(GbSemCredito);
    DBLKFormato->setObjectName(QStringLiteral("DBLKFormato"));
    DBLKFormato->SetListSource(DS_Formato);
    DBLKFormato->SetKeyField(QStringLiteral("CODIGO"));
    DBLKFormato->SetListField(QStringLiteral("DESCRICAO"));
    DBLKFormato->SetDataSource(fonte);
    DBLKFormato->SetDataField(QStringLiteral("FORMATO_ICMS_ST_RETIDO"));
    DBEBaseCalculo = numero(GbSemCredito, "DBEBaseCalculo", "BASE_CALCULO_ICMS_ST_RETIDO", 2);
    DBEAliquota = numero(GbSemCredito, "DBEAliquota", "ALIQUOTA_ICMS_ST_RETIDO", 4);
    DBEAliqReducao = numero(GbSemCredito, "DBEAliqReducao", "ALIQUOTA_RED_ICMS_ST_RETIDO", 4);
    DBEValor = numero(GbSemCredito, "DBEValor", "VALOR_ICMS_ST_RETIDO", 2);
    auto* ls = new QGridLayout(GbSemCredito);
    r = 0;
    for (auto [t, w] : std::initializer_list<std::pair<const char*, QWidget*>>{
             {"Formato", DBLKFormato}, {"Base Cálculo", DBEBaseCalculo}, {"Aliq. %", DBEAliquota},
             {"Aliq. Redução %", DBEAliqReducao}, {"Valor", DBEValor}}) {
        ls->addWidget(rotulo(GbSemCredito, t), r, 0);
        ls->addWidget(w, r++, 1);
    }
    // Only prepared here. configurarDief runs it with the operation, the place and the tax amount.
    qryDief = novaConsulta(this, "qryDief", {SqlOperacoesDief()});
    dsDief = new dataaware::DataSource(this);
    dsDief->SetDataSet(qryDief);
    // Its parent is the page and not one of the credit groups, so switching those groups leaves it
    // alone; configurarDief decides whether it is open.
    lkpcb_Dief = new dataaware::TDBLookupComboBox(TsIcmsSt);
    lkpcb_Dief->setObjectName(QStringLiteral("lkpcb_Dief"));
    lkpcb_Dief->SetListSource(dsDief);
    lkpcb_Dief->SetKeyField(QStringLiteral("CODIGO"));
    lkpcb_Dief->SetListField(QStringLiteral("DESCRITIVO"));
    lkpcb_Dief->SetDataSource(fonte);
    lkpcb_Dief->SetDataField(QStringLiteral("OPERACAO_ST_DIEF"));
    lkpcb_Dief->setMinimumWidth(300);
    auto* vst = new QVBoxLayout(TsIcmsSt);
    auto* hst = new QHBoxLayout;
    hst->addWidget(GbComCredito);
    hst->addWidget(GbSemCredito);
    vst->addLayout(hst);
    vst->addLayout(linha({rotulo(TsIcmsSt, "Operação DIEF"), lkpcb_Dief}));
    vst->addStretch(1);

    // IPI page: shown only.
    DBEdit48 = texto(TsIpi, "DBEdit48", "SITUACAO_TRIBUTARIA_IPI");
    DBEdit48->setFixedWidth(50);
    SpeedButton4 = pesquisa(TsIpi, "SpeedButton4");
    DBText16 = exibe(TsIpi, "DBText16", "DESCRICAO_SITUACAO_IPI");
    DBEdit37 = numero(TsIpi, "DBEdit37", "BASE_CALCULO_IPI", 2);
    DBEdit38 = numero(TsIpi, "DBEdit38", "ALIQUOTA_IPI_NFE", 4);
    DBEdit39 = numero(TsIpi, "DBEdit39", "VALOR_IPI_NFE", 2);
    // The IPI controls are closed once and stay so, since verifica_situacao changes none of them.
    for (QWidget* w : std::initializer_list<QWidget*>{DBEdit48, SpeedButton4, DBEdit37, DBEdit38, DBEdit39})
        habilita(w, false);
    auto* lipi = new QGridLayout(TsIpi);
    lipi->addWidget(rotulo(TsIpi, "Situação Tributária IPI"), 0, 0);
    lipi->addLayout(linha({DBEdit48, SpeedButton4, DBText16}), 0, 1);
    lipi->addWidget(rotulo(TsIpi, "Base Cálculo"), 1, 0);
    lipi->addWidget(DBEdit37, 1, 1);
    lipi->addWidget(rotulo(TsIpi, "Aliq. %"), 2, 0);
    lipi->addWidget(DBEdit38, 2, 1);
    lipi->addWidget(rotulo(TsIpi, "Valor Imposto"), 3, 0);
    lipi->addWidget(DBEdit39, 3, 1);
    lipi->setRowStretch(4, 1);

    // PIS/COFINS page.
    DBEdit29 = texto(TsPisCofins, "DBEdit29", "SITUACAO_TRIBUTARIA_PIS");
    DBEdit29->setFixedWidth(50);
    b_situacao_pis = pesquisa(TsPisCofins, "b_situacao_pis");
    DBText7 = exibe(TsPisCofins, "DBText7", "DESCRICAO_SITUACAO_PIS");
    DBEdit31 = numero(TsPisCofins, "DBEdit31", "BASE_CALCULO_PIS", 2);
    DBEdit32 = numero(TsPisCofins, "DBEdit32", "ALIQUOTA_PIS", 4);
    DBEdit33 = numero(TsPisCofins, "DBEdit33", "VALOR_PIS_NFE", 2);
    DBEdit6 = numero(TsPisCofins, "DBEdit6", "BASE_CALCULO_COFINS", 2);
    DBEdit35 = numero(TsPisCofins, "DBEdit35", "ALIQUOTA_COFINS", 4);
    DBEdit36 = numero(TsPisCofins, "DBEdit36", "VALOR_COFINS_NFE", 2);
    // The two amounts are results: saiPisCofins works them out from base and rate.
    habilita(DBEdit33, false);
    habilita(DBEdit36, false);
    edtNaturezaReceita = texto(TsPisCofins, "edtNaturezaReceita", "CODIGO_NATUREZA_RECEITA");
    edtNaturezaReceita->setFixedWidth(50);
    btnNaturezaReceita = pesquisa(TsPisCofins, "btnNaturezaReceita");
    txtNaturezaReceita = exibe(TsPisCofins, "txtNaturezaReceita", "DESCRICAO_NATUREZA_RECEITA");
    auto* lpc = new QGridLayout(TsPisCofins);
    lpc->addWidget(rotulo(TsPisCofins, "Situação Tributária"), 0, 0);
    lpc->addLayout(linha({DBEdit29, b_situacao_pis, DBText7}), 0, 1, 1, 3);
    lpc->addWidget(rotulo(TsPisCofins, "Base Cálculo PIS"), 1, 0);
    lpc->addWidget(DBEdit31, 1, 1);
    lpc->addWidget(rotulo(TsPisCofins, "Base Cálculo COFINS"), 1, 2);
    lpc->addWidget(DBEdit6, 1, 3);
    lpc->addWidget(rotulo(TsPisCofins, "Aliquota PIS %"), 2, 0);
    lpc->addWidget(DBEdit32, 2, 1);
    lpc->addWidget(rotulo(TsPisCofins, "Aliquota COFINS %"), 2, 2);
    lpc->addWidget(DBEdit35, 2, 3);
    lpc->addWidget(rotulo(TsPisCofins, "Valor PIS"), 3, 0);
    lpc->addWidget(DBEdit33, 3, 1);
    lpc->addWidget(rotulo(TsPisCofins, "Valor COFINS"), 3, 2);
    lpc->addWidget(DBEdit36, 3, 3);
    lpc->addWidget(rotulo(TsPisCofins, "Natureza Receita"), 4, 0);
    lpc->addLayout(linha({edtNaturezaReceita, btnNaturezaReceita, txtNaturezaReceita}), 4, 1, 1, 3);
    lpc->setRowStretch(5, 1);

    // DIFAL page.
    DB_BaseCalcUFTermino = numero(TsDifal, "DB_BaseCalcUFTermino", "BASE_CALCULO_ICMS_UF_DESTINO", 2);
    Db_AliquotaUFTermino = numero(TsDifal, "Db_AliquotaUFTermino", "ALIQ_ICMS_INTERNA_UF_DESTINO", 4);
    DB_AliquotaReducaoUFTermino = numero(TsDifal, "DB_AliquotaReducaoUFTermino", "ALIQ_INT_REDUCAO_DEST_DIFAL", 4);
    DB_PercentualPartilha = numero(TsDifal, "DB_PercentualPartilha", "PERCENTUAL_ICMS_INTER_PART", 4);
    DB_ValorICMSInicio = numero(TsDifal, "DB_ValorICMSInicio", "VALOR_ICMS_INTER_UF_REM", 2);
    DB_ValorICMSTermino = numero(TsDifal, "DB_ValorICMSTermino", "VALOR_ICMS_INTER_UF_DESTINO", 2);
    DB_PercentualCombatePobreza = numero(TsDifal, "DB_PercentualCombatePobreza", "PERCENTUAL_COMBATE_POBREZA", 4);
    DB_ValorCombatePobreza = numero(TsDifal, "DB_ValorCombatePobreza", "VALOR_COMBATE_POBREZA", 2);
    DB_AliquotaInterEstadual = numero(TsDifal, "DB_AliquotaInterEstadual", "ALIQUOTA_ICMS_INTER", 4);
    // This field is in no layout, so if it were visible it would sit over the top left corner of
    // the page.
    DB_AliquotaInterEstadual->hide();
    btnCalculoDifal1 = new dataaware::TSpeedButton(QStringLiteral("btnCalculoDifal1"), QStringLiteral("Calcular"),
                                                   QString(), TsDifal);
    auto* ld = new QGridLayout(TsDifal);
    r = 0;
    for (auto [t, w] : std::initializer_list<std::pair<const char*, QWidget*>>{
             {"Base Calc. UF Término", DB_BaseCalcUFTermino}, {"Alíquota UF Término %", Db_AliquotaUFTermino},
             {"Alíq. Redução UF Término %", DB_AliquotaReducaoUFTermino}, {"Percentual Partilha %", DB_PercentualPartilha}}) {
        ld->addWidget(rotulo(TsDifal, t), r, 0);
        ld->addWidget(w, r++, 1);
    }
    // Restarts at row 0 in the next pair of columns. Four rows later r is 4, so the button goes to
    // row 4 and the stretch to row 5.
    r = 0;
    for (auto [t, w] : std::initializer_list<std::pair<const char*, QWidget*>>{
             {"Valor ICMS Início", DB_ValorICMSInicio}, {"Valor ICMS Término", DB_ValorICMSTermino},
             {"% Combate Pobreza", DB_PercentualCombatePobreza}, {"Valor Combate Pobreza", DB_ValorCombatePobreza}}) {
        ld->addWidget(rotulo(TsDifal, t), r, 2);
        ld->addWidget(w, r++, 3);
    }
    ld->addWidget(btnCalculoDifal1, r, 3);
    ld->setRowStretch(r + 1, 1);

    formLayout()->addLayout(topo);
    formLayout()->addWidget(PageControl1, 1);

    Q_Item_Lote = novaConsulta(this, "Q_Item_Lote",
                               {QStringLiteral("SELECT i.* FROM TALVO_VEN.Item_Saida_Produto_Lote i"),
                                QStringLiteral(" WHERE i.id_item_saida_produto = :id_item_saida_produto")});
    // With cached updates a Post settles the edited lot in the query's cache instead of writing it
    // to the table at once.
    Q_Item_Lote->SetCachedUpdates(true);
    Q_Entidade = novaConsulta(this, "Q_Entidade", {SqlEntidadeContribuinte()});

    // Events.
    const auto f3 = &LigaF3;
    f3(DBEdit5, SpeedButton1);
    f3(DBEdit47, b_situacao);
    f3(DBEdit29, b_situacao_pis);
    f3(DBEdit48, SpeedButton4);
    f3(edtNaturezaReceita, btnNaturezaReceita);
    SpeedButton1->OnClick = [this](QObject* s) { SpeedButton1Click(s); };
    DBEdit5->OnExit = [this](QObject* s) { DBEdit5Exit(s); };
    // The situation is noted on entry so that the exit handler can tell a real change from a mere
    // pass through the field. The PIS and IPI fields work the same way.
    DBEdit47->OnEnter = [this](QObject*) { situacaoTributariaICMSAnterior = txt(item(), "SITUACAO_TRIBUTARIA_ICMS"); };
    DBEdit47->OnExit = [this](QObject* s) { DBEdit47Exit(s); };
    b_situacao->OnClick = [this](QObject* s) { b_situacaoClick(s); };
    DBEdit29->OnEnter = [this](QObject*) { situacaoTributariaPISCOFINSAnterior = txt(item(), "SITUACAO_TRIBUTARIA_PIS"); };
    DBEdit29->OnExit = [this](QObject* s) { DBEdit29Exit(s); };
    b_situacao_pis->OnClick = [this](QObject* s) { b_situacao_pisClick(s); };
    DBEdit48->OnEnter = [this](QObject*) { situacaoTributariaIPIAnterior = txt(item(), "SITUACAO_TRIBUTARIA_IPI"); };
    DBEdit48->OnExit = [this](QObject* s) { DBEdit48Exit(s); };
    SpeedButton4->OnClick = [this](QObject*) {
        // As with the other searches, a cancelled search comes back null and leaves the row as it
        // was.
        const QVariant escolha = standalone_invoice::Pesquisa5(
            QStringLiteral("SELECT /*PRG #7424*/ CODIGO_SITUACAO_IPI \"Código\", DESCRICAO \"Descrição\"\n"
                           "  FROM TALVO_FIS.SITUACAO_TRIBUTARIA_IPI\n"
                           " ORDER BY CODIGO_SITUACAO_IPI"),
            1, 1, 1, framework::pgWordSearch);
        if (escolha.isNull())
            return;
        item().FieldByName(QStringLiteral("SITUACAO_TRIBUTARIA_IPI"))->SetAsString(escolha.toString());
        // Writing the field from code does not make the edit lose focus, so the exit handler is
        // called by hand to refresh the description.
        DBEdit48Exit(DBEdit48);
    };
    btnNaturezaReceita->OnClick = [this](QObject* s) { btnNaturezaReceitaClick(s); };
    edtNaturezaReceita->OnExit = [this](QObject* s) { edtNaturezaReceitaExit(s); };
    btnCalculoDifal1->OnClick = [this](QObject* s) { btnCalculoDifal1Click(s); };

    // Both conditions must hold for the monophasic calculation: the panel is shown and the
    // situation is monophasic. Qt reports a widget as visible only while all its ancestors are
    // visible too, so the first test also requires the ICMS page to be the current one.
    auto icmsOuMonofasico = [this](QObject*) {
        if (Pn_TributacaoMonofasica->isVisible() && frame::CSTMonofasica(txt(item(), "SITUACAO_TRIBUTARIA_ICMS")))
            mostra(CalculaICMSMonofasico(item()));
        else
            calculaICMS(item());
    };
    // Each OnExit receives its own copy of the handler, so the local variable may go out of scope.
    DBEdit21->OnExit = icmsOuMonofasico;
    DBEditdiferido->OnExit = icmsOuMonofasico;
    DBEdit19->OnExit = [this](QObject*) {
        if (Pn_TributacaoMonofasica->isVisible()) {
            CarregaParametrosMonofasicos(item(), nota(), estado);
            mostra(CalculaICMSMonofasico(item()));
        } else {
            calculaICMS(item());
        }
    };
    DBEdit30->OnEnter = [this](QObject*) {
        const double v = num(item(), "ALIQUOTA_REDUCAO");
        // A negative rate is remembered as 0, the same rule FormShow applies.
        old_aliquota_reducao = v > 0 ? v : 0;
    };
    DBEdit30->OnExit = [this](QObject*) { saiAliquotaReducao(); };
    edtAliquotaDesoneracao->OnEnter = [this](QObject*) {
        const double v = num(item(), "ALIQUOTA_DESONERACAO");
        old_aliquota_desoneracao = v > 0 ? v : 0;
    };
    edtAliquotaDesoneracao->OnExit = [this](QObject*) { saiAliquotaDesoneracao(); };
    // The remembered rate and the matching rate in estado are handed over by reference, which lets
    // one method serve both groups. Pairing the field with the other group's variables would
    // compile just as well.
    BEdt_adRemICMSReten->OnExit = [this](QObject*) {
        saiAdRem("ADREMICMSRETEN", old_adRemICMSReten, estado.V_AliquotaAdRemICMSRetencao);
    };
    Edt_adRemICMSRet->OnExit = [this](QObject*) {
        saiAdRem("ADREMICMSRET", old_adRemICMSRet, estado.V_AliquotaAdRemICMSRetidoAnteriormente);
    };
    // The first flag picks COFINS over PIS, the second says that the rate was left and not the
    // base. So true, false means the COFINS base.
    DBEdit31->OnExit = [this](QObject*) { saiPisCofins(false, false); };
    DBEdit32->OnExit = [this](QObject*) { saiPisCofins(false, true); };
    DBEdit6->OnExit = [this](QObject*) { saiPisCofins(true, false); };
    DBEdit35->OnExit = [this](QObject*) { saiPisCofins(true, true); };
    for (dataaware::TDBNumEdit* e : {DBEdit22, DBEdit41, DBEdit42, EdtAnulacao})
        e->OnExit = [this](QObject*) {
            // Without a positive ST rate nothing is recalculated and the amount in the row stays
            // as it is.
            if (num(item(), "ALIQUOTA_ICMS_ST") > 0)
                CalculaValorIcmsST(item());
        };
    for (dataaware::TDBNumEdit* e : {DBEdit3, DBEdit4, DBEdit2})
        e->OnExit = [this](QObject*) {
            Valor_Total(item(), num(nota(), "CODIGO_EMPRESA"), detalhe_->Usuario_Autorizado_Alterar_Notas());
        };
    // With true, existeProduto refreshes the product description and returns before the tax
    // group's defaults, so leaving these fields changes no rate.
    DB_PercentualPartilha->OnExit = [this](QObject*) { existeProduto(true); };
    DB_AliquotaInterEstadual->OnExit = [this](QObject*) { existeProduto(true); };

    // The width for an ordinary product, the same 643 that AjustaTelaMonofasica sets when the
    // monophasic panel is hidden.
    resize(643, 560);
}

// Dereferenced anew on each call and without a null check, so the detail window and its query must
// exist for as long as events can arrive here.
db::DataSet& TF_NotasFiscaisFaturamentoItensDetalhe::item() { return *detalhe_->Q_Item_Saida; }

db::DataSet& TF_NotasFiscaisFaturamentoItensDetalhe::nota() { return *detalhe_->MainTable; }

// Wraps the detail window's method in a callable, so the free calculation functions can use it
// without knowing the window. The first seven numbers and two flags are inputs; the six references
// carry results back. It captures this and must not be kept beyond the window.
CalculoIcmsNota TF_NotasFiscaisFaturamentoItensDetalhe::calculoIcms()
{
    return [this](double a, double b, double c, double d, double e, double f, double g, bool h, bool i, double& j,
                  double& k, double& l, double& m, double& n, double& o) {
        detalhe_->CalculoIcms(a, b, c, d, e, f, g, h, i, j, k, l, m, n, o);
    };
}

// An empty text means the calculation went through, so callers can pass a result straight in
// without testing it.
void TF_NotasFiscaisFaturamentoItensDetalhe::mostra(const QString& recusa)
{
    if (!recusa.isEmpty())
        ui::MessageDlg(recusa, ui::mtError, {ui::mbOK});
}

// Prepares the window for the current item in a fixed order: forget the previous state, run the
// base class, reopen the queries, apply the tax situation, then remember the starting values. The
// remembered values are members, so anything not reset here would carry over from an earlier
// showing.
void TF_NotasFiscaisFaturamentoItensDetalhe::FormShow(QObject* Sender)
{
    situacaoTributariaICMSAnterior.clear();
    situacaoTributariaIPIAnterior.clear();
    situacaoTributariaPISCOFINSAnterior.clear();
    V_SituacaoTributariaIcmsOrigemMonofasica = false;
    Old_BaseCalculoICMS = old_adRemICMSReten = old_adRemICMSRet = 0;
    old_aliquota_desoneracao = old_aliquota_reducao = 0;
    // Replaced as a whole, so no tax code or rate from another item reaches a calculation.
    estado = EstadoImpostoItemSaida{};
    estado.V_MotivoReducaoAdRem = 0;
    // Set before the base FormShow is called, so that it is in place while that runs.
    FirstTabField = DBEdit7;
    TF_ItemNotaFiscalDetalhe::FormShow(Sender);
    db::DataSet& i = item();
    const QString icms = txt(i, "SITUACAO_TRIBUTARIA_ICMS");
    // Taken from the situation on opening and not updated afterwards: DBEdit47Exit judges each
    // later change against where the item started.
    Old_SituacaoTributariaIcms_015 = icms == QLatin1String("015");
    // Must be cleared before verifica_situacao below, which would otherwise copy another item's
    // deferral rate into a deferred situation whose rate is 0.
    vicmsDiferidoGrupoICMS = 0;

    // Closed first so that the new item id takes effect when the query runs again; the lots loaded
    // here are those Verifica_Pesagens adds up.
    Q_Item_Lote->Close();
    Q_Item_Lote->ParamByName(QStringLiteral("id_item_saida_produto"))->SetValue(
        i.FieldByName(QStringLiteral("ID_ITEM_SAIDA_PRODUTO"))->Value());
    Q_Item_Lote->Open();
    // Loaded with both the client and the supplier code of the invoice. The DIFAL button later
    // passes this query on to its calculation.
    Q_Entidade->Close();
    Q_Entidade->ParamByName(QStringLiteral("CODIGO_CLIENTE"))->SetAsFloat(num(nota(), "CODIGO_CLIENTE"));
    Q_Entidade->ParamByName(QStringLiteral("CODIGO_FORNECEDOR"))->SetAsFloat(num(nota(), "CODIGO_FORNECEDOR"));
    Q_Entidade->Open();

    // Comes before verifica_situacao, which may zero the ST amount of a row being edited. The DIEF
    // list is thus chosen with the amount as stored, ordinary and withheld ST added: 80 and 20
    // give 100.
    configurarDief(txt(i, "OPERACAO"), txt(i, "TIPO_NATUREZA"),
                   num(i, "VALOR_ICMS_ST") + num(i, "VALOR_ICMS_ST_RETIDO"));
    verifica_situacao(icms, txt(i, "SITUACAO_TRIBUTARIA_IPI"), txt(i, "SITUACAO_TRIBUTARIA_PIS"),
                      txt(i, "SITUACAO_TRIBUTARIA_COFINS"));
    PageControl1->setCurrentIndex(0);
    habilitarDIFAL();
    Q_Formato->Close();
    Q_Formato->Open();
    // Runs after verifica_situacao and has the last word on the edits of the two credit groups,
    // because both methods switch them.
    gruposST();

    const double desoneracao = num(i, "ALIQUOTA_DESONERACAO");
    const double reducao = num(i, "ALIQUOTA_REDUCAO");
    // These are the values the exit handlers compare with; a rate that is not positive counts as
    // 0.
    old_aliquota_desoneracao = desoneracao > 0 ? desoneracao : 0;
    old_aliquota_reducao = reducao > 0 ? reducao : 0;
    CarregaBeneficioFiscal(i, nota(), estado);
    // existeProduto offers the group's reduction rate only while this is 1.
    estado.V_PossuiResolucaoSefaz_33 = i.FieldByName(QStringLiteral("POSSUI_RESOLUCAO_ICMS_SEFAZ"))->AsInteger();
    V_SituacaoTributariaIcmsOrigemMonofasica = situacaoMonofasica(icms);
    // DBEdit47Exit puts this base back after a change to a situation that does not take the
    // monophasic path.
    Old_BaseCalculoICMS = num(i, "BASE_CALCULO_ICMS");
    old_adRemICMSReten = num(i, "ADREMICMSRETEN");
    old_adRemICMSRet = num(i, "ADREMICMSRET");
    // Comes last because it adjusts fields that verifica_situacao has already switched, such as
    // the deferral rate. The choice depends on the product, not on the situation the item
    // currently has.
    AjustaTelaMonofasica(frame::TributacaoMonofasicaProduto(QStringLiteral("P"), num(i, "SEQUENCIAL_PRODUTO")) == 1);
}

// A blank situation closes both groups without asking the database; any other is looked up by
// HabilitaGruposST.
void TF_NotasFiscaisFaturamentoItensDetalhe::gruposST()
{
    const QString icms = txt(item(), "SITUACAO_TRIBUTARIA_ICMS");
    if (icms.isEmpty()) {
        HabilitaEdicoesGrupo(GbComCredito, false);
        HabilitaEdicoesGrupo(GbSemCredito, false);
    } else {
        HabilitaGruposST(icms);
    }
}

// Searches the group at all depths but switches only numeric and text edits. Labels, radio groups
// and lookup combos keep their state, which is why HabilitaGruposST sets the format combo itself.
void TF_NotasFiscaisFaturamentoItensDetalhe::HabilitaEdicoesGrupo(QGroupBox* grupo, bool habilitado)
{
    for (QWidget* w : grupo->findChildren<QWidget*>()) {
        if (qobject_cast<dataaware::TDBNumEdit*>(w) || qobject_cast<dataaware::TDBEdit*>(w)) {
            w->setEnabled(habilitado);
            CorFundo(w, habilitado ? frame::clWhite : clBtnFace);
        }
    }
}

void TF_NotasFiscaisFaturamentoItensDetalhe::HabilitaGruposST(const QString& situacao)
{
    auto q = AbreConsulta({QStringLiteral("SELECT SUBSTITUICAO_TRIBUTARIA FROM TALVO_FIS.SITUACAO_TRIBUTARIA WHERE "
                                          "CODIGO_SITUACAO_TRIBUTARIA = :SITUACAO_TRIBUTARIA")},
                          {{QStringLiteral("SITUACAO_TRIBUTARIA"), situacao.trimmed()}});
    // A situation missing from the table counts as one without tax substitution, so both groups
    // are closed.
    const bool st = !q->IsEmpty() && q->FieldByName(QStringLiteral("SUBSTITUICAO_TRIBUTARIA"))->AsInteger() == 1;
    HabilitaEdicoesGrupo(GbComCredito, st);
    HabilitaEdicoesGrupo(GbSemCredito, st);
    DBLKFormato->setEnabled(st);
}

// Applies the rules of the tax situations: it reads the codes of the ICMS and PIS situations,
// stores the ICMS ones in estado, opens or closes fields and zeroes those that do not apply. The
// IPI and COFINS arguments are unnamed and have no effect; the COFINS fields follow the PIS
// situation.
void TF_NotasFiscaisFaturamentoItensDetalhe::verifica_situacao(const QString& situacao_icms, const QString&,
                                                               const QString& situacao_pis, const QString&)
{
    db::DataSet& i = item();
    const bool edita = emEdicao(i);
    // Fields are opened and closed in any state, but values are zeroed only while the row is being
    // edited. Viewing an item therefore does not alter its figures.
    auto zera = [&](std::initializer_list<const char*> nomes) {
        if (edita)
            for (const char* n : nomes)
                poe(i, n, 0);
    };
    auto st = AbreConsulta({QStringLiteral("SELECT codigo_tipo_tributacao, diferimento, codigo_tipo_reducao, "
                                           "substituicao_tributaria"),
                            QStringLiteral("  FROM talvo_fis.situacao_tributaria"),
                            QStringLiteral(" WHERE codigo_situacao_tributaria = :situacao")},
                           {{QStringLiteral("situacao"), situacao_icms}});
    // An unknown situation yields 0 for every code. It is then treated as not deferred, not taxed
    // and without substitution, and the matching fields are closed and zeroed.
    auto inteiro = [&](const char* c) { return st->IsEmpty() ? 0 : st->FieldByName(QLatin1String(c))->AsInteger(); };
    const int tipo = inteiro("codigo_tipo_tributacao");
    const int diferimento = inteiro("diferimento");
    const int tipoReducao = inteiro("codigo_tipo_reducao");
    const int substituicao = inteiro("substituicao_tributaria");
    // Stored before any recalculation, since the functions called afterwards receive estado and
    // not the situation's own record.
    estado.V_CodigoTipoTributacao = tipo;
    estado.V_Diferimento = diferimento;
    estado.V_CodigoTipoReducao = tipoReducao;
    estado.V_CodigoSituacaoTributaria = situacao_icms;
    if (edita)
        i.FieldByName(QStringLiteral("CODIGO_TIPO_TRIBUTACAO_ICMS"))->SetAsInteger(tipo);

    if (diferimento != 1) {
        zera({"ICMS_DIFERIDO"});
        habilita(DBEditdiferido, false);
    } else {
        habilita(DBEditdiferido, true);
        // The product group's rate fills in only a missing one. If the group gave 10, a field at 0
        // becomes 10, while a field at 5 stays 5.
        if (edita && num(i, "ICMS_DIFERIDO") == 0)
            poe(i, "ICMS_DIFERIDO", vicmsDiferidoGrupoICMS);
    }

    auto pis = AbreConsulta({QStringLiteral("SELECT codigo_tipo_tributacao FROM talvo_fis.situacao_tributaria_pis_cofins"),
                             QStringLiteral(" WHERE codigo_situacao_pis_cofins = :situacao")},
                            {{QStringLiteral("situacao"), situacao_pis}});
    const int tipoPis = pis->IsEmpty() ? 0 : pis->FieldByName(QStringLiteral("codigo_tipo_tributacao"))->AsInteger();
    // Only types 1 and 3 have editable rates. For the others the rates and amounts of both PIS and
    // COFINS go to 0, while the two bases are left in place.
    const bool taxasPis = tipoPis == 1 || tipoPis == 3;
    habilita(DBEdit32, taxasPis);
    habilita(DBEdit35, taxasPis);
    if (!taxasPis)
        zera({"VALOR_PIS_NFE", "VALOR_COFINS_NFE", "ALIQUOTA_PIS", "ALIQUOTA_COFINS"});

    const bool natureza = TF_NotasFiscaisDetalhe::obrigaNaturezaReceitaNTributada(situacao_pis) != QLatin1String("N");
    habilita(edtNaturezaReceita, natureza);
    btnNaturezaReceita->setEnabled(natureza);
    // Id, code and description describe a single record, so they are cleared together; clearing
    // the code alone would leave a stale id in the row.
    if (!natureza && edita)
        for (const char* c : {"ID_NATUREZA_RECEITA_PIS_COFINS", "CODIGO_NATUREZA_RECEITA", "DESCRICAO_NATUREZA_RECEITA"})
            i.FieldByName(QLatin1String(c))->Clear();

    // Only type 1 has an ICMS rate to type, and its reduction opens only when the reduction type
    // is not 0. With type 1 and reduction type 0 the rate stays open and the reduction is zeroed;
    // with another type, rate, reduction and amount are all zeroed.
    if (tipo == 1) {
        habilita(DBEdit21, true);
        habilita(DBEdit30, tipoReducao != 0);
        if (tipoReducao == 0) {
            zera({"ALIQUOTA_REDUCAO"});
            // The remembered reduction follows the field to 0, so a later comparison does not take
            // this reset for something the user typed.
            old_aliquota_desoneracao = old_aliquota_reducao = 0;
        }
    } else {
        habilita(DBEdit21, false);
        habilita(DBEdit30, false);
        zera({"ALIQUOTA_ICMS_NFE", "ALIQUOTA_REDUCAO", "VALOR_ICMS_NFE"});
        old_aliquota_desoneracao = old_aliquota_reducao = 0;
    }

    // Gives a blank ST mode the mode of the ICMS itself and moves the radio group to match. A mode
    // already chosen is left alone.
    auto modalidade = [&] {
        if (edita && txt(i, "MODALIDADE_BASE_CALCULO_ST").isEmpty()) {
            i.FieldByName(QStringLiteral("MODALIDADE_BASE_CALCULO_ST"))
                ->SetValue(i.FieldByName(QStringLiteral("MODALIDADE_BASE_CALCULO"))->Value());
            cxDBRadioGroup1->SetItemIndex(cxDBRadioGroup2->ItemIndex());
        }
    };
    const std::initializer_list<QWidget*> edicoesSt{DBEdit41, DBEdit22, DBEdit23, EdtAnulacao};
    // Three cases follow. Without substitution everything is closed and the base is zeroed too.
    // With substitution and type 1 the fields open. With substitution and another type they close
    // and the rates and the amount go to 0, but the ST base is kept.
    if (substituicao != 1) {
        cxDBRadioGroup1->setEnabled(false);
        for (QWidget* w : edicoesSt)
            habilita(w, false);
        habilita(DBEdit42, false);
        zera({"BASE_CALCULO_ST", "ALIQUOTA_ICMS_ST", "ALIQUOTA_REDUCAO_ICMS_ST", "VALOR_ICMS_ST", "ANULACAO_PROPORCIONAL"});
    } else if (tipo == 1) {
        habilita(DBEdit42, tipoReducao != 0);
        if (tipoReducao == 0) {
            zera({"ALIQUOTA_REDUCAO"});
            old_aliquota_desoneracao = old_aliquota_reducao = 0;
        }
        modalidade();
        cxDBRadioGroup1->setEnabled(true);
        for (QWidget* w : edicoesSt)
            habilita(w, true);
    } else {
        modalidade();
        cxDBRadioGroup1->setEnabled(false);
        for (QWidget* w : edicoesSt)
            habilita(w, false);
        habilita(DBEdit42, false);
        zera({"ALIQUOTA_ICMS_ST", "ALIQUOTA_REDUCAO_ICMS_ST", "VALOR_ICMS_ST", "ANULACAO_PROPORCIONAL"});
    }
}

void TF_NotasFiscaisFaturamentoItensDetalhe::SpeedButton1Click(QObject*)
{
    QString tipo;
    // The list is narrowed to the type that the two states require under the same condition in
    // which DBEdit5Exit checks it, so the search and the typed code follow one rule.
    if (detalhe_->valida_cfop == 1)
        tipo = TipoNaturezaExigido(txt(nota(), "UF_EMPRESA"),
                                   ReabreUF(*detalhe_->Q_UF, item().FieldByName(QStringLiteral("SEQUENCIAL_NOTA_SAIDA"))->Value()));
    const QString sql = SqlPesquisaNatureza(QString(), tipo, QStringLiteral("Nome"));
    const QVariant escolha = standalone_invoice::Pesquisa5(sql, 2, 2, 1, framework::pgWordSearch);
    if (escolha.isNull())
        return;
    // The chosen code is written like a typed one and then put through the exit handler, which
    // checks it and fills in the name.
    item().FieldByName(QStringLiteral("CODIGO_NATUREZA_OPERACAO"))->SetValue(escolha);
    DBEdit5Exit(DBEdit5);
}

// Checks an operation code that was typed or picked, then copies its name and refreshes the DIEF
// list. The DIFAL page is brought up to date on every way out.
void TF_NotasFiscaisFaturamentoItensDetalhe::DBEdit5Exit(QObject*)
{
    db::DataSet& i = item();
    // The destructor does the work: it runs on each return below and also when an exception leaves
    // the method, so the DIFAL page matches the code now in the row. The instance must keep its
    // name, since an unnamed one would be destroyed at once.
    struct Fim {
        TF_NotasFiscaisFaturamentoItensDetalhe* j;
        ~Fim() { j->habilitarDIFAL(); }
    } fim{this};
    db::Field* codigo = i.FieldByName(QStringLiteral("CODIGO_NATUREZA_OPERACAO"));
    // Nothing is looked up for a row that is not being edited, a blank field, or a code equal to
    // the one the row had before editing.
    if (!emEdicao(i) || DBEdit5->text().trimmed().isEmpty() || codigo->Value() == codigo->OldValue())
        return;
    // Restricted to outgoing operations, so a code that exists only with another operation is
    // refused as nonexistent.
    auto q = AbreConsulta({QStringLiteral("SELECT /*PRG #6754*/ TIPO_NATUREZA, NOME, OPERACAO"),
                           QStringLiteral("  FROM TALVO_MAT.NATUREZA_OPERACAO"),
                           QStringLiteral(" WHERE CODIGO_NATUREZA_OPERACAO = :CODIGO_NATUREZA_OPERACAO"),
                           QStringLiteral("   AND OPERACAO = 'S'")},
                          {{QStringLiteral("CODIGO_NATUREZA_OPERACAO"), codigo->Value()}});
    if (q->IsEmpty())
        RecusaCampo(DBEdit5, QStringLiteral("Natureza de Operação inexistente !"));
    const QString tipo = q->FieldByName(QStringLiteral("TIPO_NATUREZA"))->AsString();
    // The states are compared before anything is copied, so the name of a refused code is not
    // written to the row.
    if (detalhe_->valida_cfop == 1) {
        const QString uf = ReabreUF(*detalhe_->Q_UF, i.FieldByName(QStringLiteral("SEQUENCIAL_NOTA_SAIDA"))->Value());
        const QString recusa = RecusaNaturezaOperacao(1, tipo, txt(nota(), "UF_EMPRESA"), uf);
        if (!recusa.isEmpty())
            RecusaCampo(DBEdit5, recusa);
    }
    i.FieldByName(QStringLiteral("NATUREZA_OPERACAO"))->SetValue(q->FieldByName(QStringLiteral("NOME"))->Value());
    // The list depends on the operation and its place, both of which may have changed with the
    // code.
    configurarDief(q->FieldByName(QStringLiteral("OPERACAO"))->AsString(), tipo,
                   num(i, "VALOR_ICMS_ST") + num(i, "VALOR_ICMS_ST_RETIDO"));
}

void TF_NotasFiscaisFaturamentoItensDetalhe::b_situacaoClick(QObject*)
{
    // Focusing the edit first fires its OnEnter when it did not already have the focus, which
    // notes the present situation before the search overwrites it. A disabled edit is skipped.
    if (DBEdit47->isEnabled())
        DBEdit47->setFocus();
    const QVariant escolha = standalone_invoice::Pesquisa1(
        {QStringLiteral("SELECT Codigo_Situacao_Tributaria \"Situação Tributária\", Descricao \"Descrição\""),
         QStringLiteral("  FROM TALVO_FIS.Situacao_Tributaria")},
        {}, 1, false);
    if (escolha.isNull())
        return;
    item().FieldByName(QStringLiteral("SITUACAO_TRIBUTARIA_ICMS"))->SetAsString(escolha.toString());
    DBEdit47Exit(DBEdit47);
}

// Handles a new ICMS situation: refuse or accept it, refresh the description, reapply the field
// rules, then recalculate. The order matters, because the calculations read codes that
// verifica_situacao puts in estado.
void TF_NotasFiscaisFaturamentoItensDetalhe::DBEdit47Exit(QObject*)
{
    db::DataSet& i = item();
    const QString situacao = txt(i, "SITUACAO_TRIBUTARIA_ICMS");
    // Judged against the situation the item was opened with, not the previous one typed. Several
    // changes in a row are thus measured from the same starting point.
    const QString recusa =
        ValidaSituacaoMonofasica(V_SituacaoTributariaIcmsOrigemMonofasica, Old_SituacaoTributariaIcms_015, situacao);
    if (!recusa.isEmpty()) {
        ui::MessageDlg(recusa, ui::mtInformation, {ui::mbOK});
        DBEdit47->setFocus();
        // Leaves the handler at once, so none of the rules or calculations below run for a refused
        // code; the focus is already back on the field.
        ui::Abort();
    }
    const bool mudou = situacao != situacaoTributariaICMSAnterior;
    if (mudou) {
        if (emEdicao(i)) {
            i.FieldByName(QStringLiteral("DESCRICAO_SITUACAO_ICMS"))
                ->SetValue(frame::BuscaCampoTabela(QStringLiteral("TALVO_FIS.Situacao_Tributaria"),
                                                   QStringLiteral("Descricao"),
                                                   QStringLiteral("Codigo_Situacao_Tributaria"), QString(), situacao));
        }
        verifica_situacao(situacao, txt(i, "SITUACAO_TRIBUTARIA_IPI"), txt(i, "SITUACAO_TRIBUTARIA_PIS"),
                          txt(i, "SITUACAO_TRIBUTARIA_COFINS"));
        // Needs the reduction type just stored, and sees a reduction that verifica_situacao may
        // have set to 0.
        saiAliquotaReducao();
    }
    // These two run even when the situation is the same. Only the recalculation after them is
    // skipped.
    gruposST();
    existeProduto(false);
    if (!mudou)
        return;
    mostra(CalculaDesoneracaoICMS(i, nota(), estado, detalhe_->v_calculo_faturamento));
    // Remembered now, so leaving the field again with the same code does not recalculate.
    situacaoTributariaICMSAnterior = situacao;
    const bool monofasica = frame::CSTMonofasica(situacao);
    // A monophasic situation loads its parameters first and then calculates. In any other case an
    // edited row gets back the ICMS base it was opened with, and the monophasic figures go to 0.
    if (Pn_TributacaoMonofasica->isVisible() && monofasica) {
        CarregaParametrosMonofasicos(i, nota(), estado);
        mostra(CalculaICMSMonofasico(i));
    } else if (emEdicao(i)) {
        poe(i, "BASE_CALCULO_ICMS", Old_BaseCalculoICMS);
        for (const char* c : {"QBCMONORETEN", "ADREMICMSRETEN", "VICMSMONORETEN", "QBCMONORET", "ADREMICMSRET",
                              "VICMSMONORET", "VICMSMONOOP", "VICMSMONODIF"})
            poe(i, c, 0);
        // Kept apart from the loop because its reset value is 9 and not 0.
        poe(i, "MOTREDADREM", 9);
        // Reopens the two exemption fields, which HabilitaCamposMonofasicos closes for a
        // monophasic situation, and closes the six fields of the panel.
        habilita(edtAliquotaDesoneracao, true);
        habilita(edtValorDesoneracao, true);
        for (QWidget* w : std::initializer_list<QWidget*>{BEdt_qBCMonoReten, BEdt_adRemICMSReten, Edt_vICMSMonoReten,
                                                          Edt_qBCMonoRet, Edt_adRemICMSRet, Edt_vICMSMonoRet})
            habilita(w, false);
    }
    legendas(monofasica);
}

// An ad rem rate is an amount of money per unit and not a percentage, so the percent sign goes
// away together with the change of captions.
void TF_NotasFiscaisFaturamentoItensDetalhe::legendas(bool monofasica)
{
    LbAliquotaIcms->setText(monofasica ? QStringLiteral("Valor ad rem") : QStringLiteral("Aliq."));
    LbPercentualIcms->setText(monofasica ? QString() : QStringLiteral("%"));
    LbBaseIcms->setText(monofasica ? QStringLiteral("Base ICMS Monofásico") : QStringLiteral("Base Cálculo"));
    LbValorIcms->setText(monofasica ? QStringLiteral("Valor ICMS") : QStringLiteral("Valor Imposto"));
}

// Used both when the reduction field is left and when the ICMS situation changes. The panel's
// visibility, the remembered rate and the invoice calculation are passed in because the free
// function has no access to the window.
void TF_NotasFiscaisFaturamentoItensDetalhe::saiAliquotaReducao()
{
    mostra(SaiAliquotaReducao(item(), nota(), estado, detalhe_->v_calculo_faturamento,
                              Pn_TributacaoMonofasica->isVisible(), calculoIcms(), old_aliquota_reducao));
}

// Recalculates the exemption only when the rate differs from the remembered one: going from 12 to
// 18 calculates, leaving 12 as it was does not.
void TF_NotasFiscaisFaturamentoItensDetalhe::saiAliquotaDesoneracao()
{
    const double v = num(item(), "ALIQUOTA_DESONERACAO");
    if (v == old_aliquota_desoneracao)
        return;
    const QString recusa = CalculaDesoneracaoICMS(item(), nota(), estado, detalhe_->v_calculo_faturamento);
    // Stored even when the calculation is refused, so leaving a positive rate unchanged a second
    // time does not bring the same message back.
    old_aliquota_desoneracao = v > 0 ? v : 0;
    mostra(recusa);
}

void TF_NotasFiscaisFaturamentoItensDetalhe::saiAdRem(const char* campo, double& antigo, double& estadoAliquota)
{
    const double v = num(item(), campo);
    if (v == antigo)
        return;
    if (v > 0) {
        antigo = v;
        estadoAliquota = v;
        mostra(CalculaICMSMonofasico(item()));
    } else {
        antigo = 0;
    }
}

// Amount is base times rate over 100: a base of 1000 at 1.65 gives 16.50. Leaving the rate
// recalculates in every case, so a rate of 0 brings the amount to 0. Leaving the base does so only
// when base and rate are both positive; otherwise the amount stays.
void TF_NotasFiscaisFaturamentoItensDetalhe::saiPisCofins(bool cofins, bool aliquota)
{
    db::DataSet& i = item();
    if (!emEdicao(i))
        return;
    const double base = num(i, cofins ? "BASE_CALCULO_COFINS" : "BASE_CALCULO_PIS");
    const double taxa = num(i, cofins ? "ALIQUOTA_COFINS" : "ALIQUOTA_PIS");
    if (aliquota || (base > 0 && taxa > 0))
        poe(i, cofins ? "VALOR_COFINS_NFE" : "VALOR_PIS_NFE", base * taxa / 100);
}

void TF_NotasFiscaisFaturamentoItensDetalhe::b_situacao_pisClick(QObject*)
{
    if (DBEdit29->isEnabled())
        DBEdit29->setFocus();
    // The code is the second column of this query, hence the 2; the ICMS search has it first and
    // passes 1.
    const QVariant escolha = standalone_invoice::Pesquisa1(
        {QStringLiteral("SELECT Descricao \"Descrição\", Codigo_Situacao_pis_cofins \"Situação Tributária\""),
         QStringLiteral("  FROM talvo_fis.situacao_tributaria_pis_cofins")},
        {}, 2, false);
    if (escolha.isNull())
        return;
    item().FieldByName(QStringLiteral("SITUACAO_TRIBUTARIA_PIS"))->SetAsString(escolha.toString());
    DBEdit29Exit(DBEdit29);
}

// Works like the ICMS exit but has no refusal and no recalculation of its own. An unchanged
// situation ends it at once.
void TF_NotasFiscaisFaturamentoItensDetalhe::DBEdit29Exit(QObject*)
{
    db::DataSet& i = item();
    const QString situacao = txt(i, "SITUACAO_TRIBUTARIA_PIS");
    if (situacao == situacaoTributariaPISCOFINSAnterior)
        return;
    if (emEdicao(i))
        i.FieldByName(QStringLiteral("DESCRICAO_SITUACAO_PIS"))
            ->SetValue(frame::BuscaCampoTabela(QStringLiteral("talvo_fis.situacao_tributaria_pis_cofins"),
                                               QStringLiteral("Descricao"), QStringLiteral("Codigo_Situacao_pis_cofins"),
                                               QString(), situacao));
    situacaoTributariaPISCOFINSAnterior = situacao;
    // The other situations are read from the row and passed along, since the rules are applied for
    // the whole item at each call.
    verifica_situacao(txt(i, "SITUACAO_TRIBUTARIA_ICMS"), txt(i, "SITUACAO_TRIBUTARIA_IPI"), situacao,
                      txt(i, "SITUACAO_TRIBUTARIA_COFINS"));
    // Takes the user on to the PIS base, unless that field is closed or its page is not showing.
    if (DBEdit31->isEnabled() && DBEdit31->isVisible())
        DBEdit31->setFocus();
}

// Refreshes the description for a changed IPI situation and reapplies the item's field rules.
// Rates and amounts of the IPI itself are left as they are.
void TF_NotasFiscaisFaturamentoItensDetalhe::DBEdit48Exit(QObject*)
{
    db::DataSet& i = item();
    const QString situacao = txt(i, "SITUACAO_TRIBUTARIA_IPI");
    if (situacao == situacaoTributariaIPIAnterior)
        return;
    if (emEdicao(i))
        i.FieldByName(QStringLiteral("DESCRICAO_SITUACAO_IPI"))
            ->SetValue(frame::BuscaCampoTabela(QStringLiteral("TALVO_FIS.SITUACAO_TRIBUTARIA_IPI"),
                                               QStringLiteral("Descricao"), QStringLiteral("codigo_situacao_ipi"),
                                               QString(), situacao));
    situacaoTributariaIPIAnterior = situacao;
    verifica_situacao(txt(i, "SITUACAO_TRIBUTARIA_ICMS"), situacao, txt(i, "SITUACAO_TRIBUTARIA_PIS"),
                      txt(i, "SITUACAO_TRIBUTARIA_COFINS"));
}

void TF_NotasFiscaisFaturamentoItensDetalhe::btnNaturezaReceitaClick(QObject*)
{
    if (edtNaturezaReceita->isEnabled())
        edtNaturezaReceita->setFocus();
    // Only natures belonging to the current PIS situation are offered, matching the condition with
    // which edtNaturezaReceitaExit looks the code up.
    const QVariant escolha = standalone_invoice::Pesquisa1(
        {QStringLiteral("SELECT codigo_natureza_receita \"Código\", descricao \"Descrição\""),
         QStringLiteral("  FROM talvo_fis.natureza_receita_pis_cofins"),
         QStringLiteral(" WHERE codigo_situacao_pis_cofins = :situacao")},
        {{QStringLiteral("situacao"), txt(item(), "SITUACAO_TRIBUTARIA_PIS")}}, 1, false);
    if (escolha.isNull())
        return;
    item().FieldByName(QStringLiteral("CODIGO_NATUREZA_RECEITA"))->SetAsString(escolha.toString());
    edtNaturezaReceitaExit(edtNaturezaReceita);
}

// Turns the typed code into id and description. A blank code, or one that does not exist for the
// current PIS situation, clears all three fields without a message, so the row does not keep the
// id of one nature beside the code of another.
void TF_NotasFiscaisFaturamentoItensDetalhe::edtNaturezaReceitaExit(QObject*)
{
    db::DataSet& i = item();
    if (!emEdicao(i))
        return;
    const QString codigo = txt(i, "CODIGO_NATUREZA_RECEITA").trimmed();
    auto limpa = [&] {
        for (const char* c : {"ID_NATUREZA_RECEITA_PIS_COFINS", "CODIGO_NATUREZA_RECEITA", "DESCRICAO_NATUREZA_RECEITA"})
            i.FieldByName(QLatin1String(c))->Clear();
    };
    if (codigo.isEmpty()) {
        limpa();
        return;
    }
    auto q = AbreConsulta({QStringLiteral("SELECT id_natureza_receita_pis_cofins, descricao"),
                           QStringLiteral("  FROM talvo_fis.natureza_receita_pis_cofins"),
                           QStringLiteral(" WHERE codigo_natureza_receita = :codigo"),
                           QStringLiteral("   AND codigo_situacao_pis_cofins = :situacao")},
                          {{QStringLiteral("codigo"), codigo}, {QStringLiteral("situacao"), txt(i, "SITUACAO_TRIBUTARIA_PIS")}});
    if (q->IsEmpty()) {
        limpa();
        return;
    }
    i.FieldByName(QStringLiteral("ID_NATUREZA_RECEITA_PIS_COFINS"))
        ->SetValue(q->FieldByName(QStringLiteral("id_natureza_receita_pis_cofins"))->Value());
    i.FieldByName(QStringLiteral("DESCRICAO_NATUREZA_RECEITA"))->SetValue(q->FieldByName(QStringLiteral("descricao"))->Value());
}

// Fills in defaults from the product's ICMS group. With exit true it only refreshes the
// description. With false it goes on, provided the operation code, the ICMS rate and the reduction
// are not null.
void TF_NotasFiscaisFaturamentoItensDetalhe::existeProduto(bool exit)
{
    db::DataSet& i = item();
    if (!emEdicao(i))
        return;
    if (exit)
        i.FieldByName(QStringLiteral("DESCRICAO_PRODUTO"))
            ->SetValue(frame::BuscaCampoTabela(QStringLiteral("TALVO_VEN.Produto"), QStringLiteral("Descricao"),
                                               QStringLiteral("Codigo_Produto"), QString(), txt(i, "CODIGO_PRODUTO")));
    // The left join keeps a client that has no linked entity, and NVL turns missing flags into 0.
    // No client at all also gives 0 for both.
    auto cliente = AbreConsulta({QStringLiteral("SELECT NVL(E.SIMPLES_NACIONAL, 0) SIMPLES_NACIONAL, "
                                                "NVL(C.CONSUMIDOR_FINAL, 0) CONSUMIDOR_FINAL"),
                                 QStringLiteral("  FROM TALVO_FIN.CLIENTE C"),
                                 QStringLiteral("  LEFT JOIN TALVO_VEN.ENTIDADE E ON E.ID_ENTIDADE = C.ID_ENTIDADE"),
                                 QStringLiteral(" WHERE C.CODIGO_CLIENTE = :CODIGO_CLIENTE")},
                                {{QStringLiteral("CODIGO_CLIENTE"), num(nota(), "CODIGO_CLIENTE")}});
    const int simples = cliente->IsEmpty() ? 0 : cliente->FieldByName(QStringLiteral("SIMPLES_NACIONAL"))->AsInteger();
    const int consumidor = cliente->IsEmpty() ? 0 : cliente->FieldByName(QStringLiteral("CONSUMIDOR_FINAL"))->AsInteger();
    if (exit || i.FieldByName(QStringLiteral("CODIGO_NATUREZA_OPERACAO"))->IsNull() ||
        i.FieldByName(QStringLiteral("ALIQUOTA_ICMS_NFE"))->IsNull() ||
        i.FieldByName(QStringLiteral("ALIQUOTA_REDUCAO"))->IsNull())
        return;
    const PadroesGrupoIcms grupo = PadroesGrupoIcmsItem(num(i, "SEQUENCIAL_PRODUTO"), nota(), simples, consumidor);
    if (!grupo.encontrado)
        return;
    // Kept for verifica_situacao, which copies it into a deferred item whose own rate is 0 the
    // next time it runs.
    vicmsDiferidoGrupoICMS = grupo.icmsDiferido;
    // A reduction typed by the user is not overwritten. With the resolution flag at 1, a rate of 0
    // and a group rate of 30, the field becomes 30, but only if the situation allows a reduction
    // and the edit is therefore open.
    if (estado.V_PossuiResolucaoSefaz_33 == 1 && num(i, "ALIQUOTA_REDUCAO") == 0 && grupo.reducao > 0 &&
        DBEdit30->isEnabled())
        poe(i, "ALIQUOTA_REDUCAO", grupo.reducao);
}

// The base class decides first, and if it keeps the window open nothing more is done. Otherwise a
// failed weighing check turns the action back to caNone, which holds the window open.
void TF_NotasFiscaisFaturamentoItensDetalhe::FormClose(QObject* Sender, framework::TCloseAction& Action)
{
    TF_ItemNotaFiscalDetalhe::FormClose(Sender, Action);
    if (Action == framework::caNone)
        return;
    // A lot still being edited is posted first, so that the check works on the values just typed.
    if (Q_Item_Lote->State() == db::dsEdit || Q_Item_Lote->State() == db::dsInsert)
        Q_Item_Lote->Post();
    // Under this calculation method the weighings are not compared with the quantity.
    if (frame::ValorConfiguracao(QStringLiteral("calculo_faturamento")).toString() == QLatin1String("METODO_C"))
        return;
    if (!Verifica_Pesagens())
        Action = framework::caNone;
}

// Starting another item is held back by the same check as closing, because the lots compared
// belong to the item being left.
void TF_NotasFiscaisFaturamentoItensDetalhe::B_NovoClick(QObject* Sender)
{
    if (Q_Item_Lote->State() == db::dsEdit || Q_Item_Lote->State() == db::dsInsert)
        Q_Item_Lote->Post();
    if (!Verifica_Pesagens())
        return;
    TF_ItemNotaFiscalDetalhe::B_NovoClick(Sender);
}

// Compares the item's lots with its quantity: number of lots when sold by unit, sum of weights
// otherwise. An item without lots passes. On a mismatch it shows both totals, opens the row for
// correction and returns false.
bool TF_NotasFiscaisFaturamentoItensDetalhe::Verifica_Pesagens()
{
    db::DataSet& i = item();
    if (!Q_Item_Lote->Active() || Q_Item_Lote->IsEmpty())
        return true;
    const QVariant id = i.FieldByName(QStringLiteral("ID_ITEM_SAIDA_PRODUTO"))->Value();
    const double quantidade = num(i, "QUANTIDADE");
    QString lotes, esperado;
    if (VuvoduDBRadioGroup1->ItemIndex() == 1) {
        auto q = AbreConsulta({QStringLiteral("SELECT COUNT(1) QTDE FROM TALVO_VEN.Item_Saida_Produto_Lote"),
                               QStringLiteral(" WHERE id_item_saida_produto = :id")},
                              {{QStringLiteral("id"), id}});
        lotes = format::FormatFloat(QStringLiteral(",0"), q->FieldByName(QStringLiteral("QTDE"))->AsFloat());
        // Lots are whole, so the fraction of the quantity is cut off and not rounded: 12.7 is
        // compared as 12.
        esperado = format::FormatFloat(QStringLiteral(",0"), std::trunc(quantidade));
    } else {
        double soma = 0;
        // Walks the query itself, so the lot cursor is left at the end.
        for (Q_Item_Lote->First(); !Q_Item_Lote->Eof(); Q_Item_Lote->Next())
            soma += Q_Item_Lote->FieldByName(QStringLiteral("PESO"))->AsFloat();
        lotes = format::FormatFloat(QStringLiteral(",0.000"), soma);
        esperado = format::FormatFloat(QStringLiteral(",0.000"), quantidade);
    }
    // Comparing the formatted texts ignores differences beyond the third decimal. Weights of 0.1
    // and 0.2 add up to slightly more than 0.3 in binary, yet both sides read as 0.3 with three
    // decimals.
    if (lotes == esperado)
        return true;
    ui::MessageDlg(QStringLiteral("O total de pesagens ( ") + lotes + QStringLiteral(" ), não confere com a quantidade do item ( ") +
                       esperado + QStringLiteral(" ) !"),
                   ui::mtError, {ui::mbOK});
    if (!emEdicao(i))
        i.Edit();
    return false;
}

// Offers the DIFAL page by the first digit of the operation code: in the CFOP table 6 marks sales
// to another state and 7 sales abroad. So 6102 shows the page and 5102 hides it, as does a blank
// code.
void TF_NotasFiscaisFaturamentoItensDetalhe::habilitarDIFAL()
{
    const QString natureza = item().FieldByName(QStringLiteral("CODIGO_NATUREZA_OPERACAO"))->AsString();
    const bool difal = natureza.startsWith(u'6') || natureza.startsWith(u'7');
    TsDifal->setEnabled(difal);
    // The page's position is looked up instead of assumed, so adding or moving pages does not hide
    // the wrong one.
    PageControl1->setTabVisible(PageControl1->indexOf(TsDifal), difal);
}

void TF_NotasFiscaisFaturamentoItensDetalhe::btnCalculoDifal1Click(QObject*)
{
    db::DataSet& i = item();
    // The question is asked only when an earlier result would be overwritten. With all three
    // amounts at 0 the calculation starts directly, and any answer other than yes leaves the
    // figures alone.
    if (num(i, "VALOR_ICMS_INTER_UF_REM") > 0 || num(i, "VALOR_ICMS_INTER_UF_DESTINO") > 0 ||
        num(i, "VALOR_COMBATE_POBREZA") > 0) {
        if (ui::MessageBox(QStringLiteral("Deseja recalcular o DIFAL? Os valores da aba DIFAL serão atualizados."),
                           QString(), ui::MB_YESNO | ui::MB_ICONQUESTION) != ui::IDYES)
            return;
    }
    // The result can carry an information text and a refusal at once, and each one present is
    // shown in its own message.
    const ResultadoDifal r = CalcularDIFAL(i, nota(), *Q_Entidade);
    if (!r.informacao.isEmpty())
        ui::MessageDlg(r.informacao, ui::mtInformation, {ui::mbOK});
    mostra(r.recusa);
}

// Only the place code DE allows a DIEF operation. For any other the combo is closed and, while the
// row is being edited, its stored value is cleared so that no operation remains that the user
// could no longer change.
void TF_NotasFiscaisFaturamentoItensDetalhe::configurarDief(const QString& p_operacao, const QString& p_localOperacao,
                                                            double p_valorImposto)
{
    const bool dentro = p_localOperacao == QLatin1String("DE");
    lkpcb_Dief->setEnabled(dentro);
    if (!dentro && emEdicao(item()))
        item().FieldByName(QStringLiteral("OPERACAO_ST_DIEF"))->Clear();
    ReabreOperacoesDief(*qryDief, p_operacao, p_localOperacao, p_valorImposto);
    // Reopening the list refreshes the combo, which takes its state from the row again.
    lkpcb_Dief->setEnabled(dentro);
}

// Fits the window to the product: a monophasic one gets the extra panel, a narrower description
// and a wider window. The height the user may have set is kept.
void TF_NotasFiscaisFaturamentoItensDetalhe::AjustaTelaMonofasica(bool produtoMonofasico)
{
    DBText15->setFixedWidth(produtoMonofasico ? 189 : 399);
    Pn_TributacaoMonofasica->setVisible(produtoMonofasico);
    // The hidden panel must leave the layout's minimum before the narrower width is set.
    layout()->activate();
    resize(produtoMonofasico ? 781 : 643, height());
    const QString situacao = txt(item(), "SITUACAO_TRIBUTARIA_ICMS");
    // The captions follow the situation and not the product, so a monophasic product under an
    // ordinary situation keeps the ordinary captions beside the visible panel.
    legendas(frame::CSTMonofasica(situacao));
    if (produtoMonofasico)
        HabilitaCamposMonofasicos(situacao.right(2));
}

// Decides which monophasic fields can be typed in. It first closes everything and then opens what
// the ending allows, so a field opened for an earlier situation does not stay open.
void TF_NotasFiscaisFaturamentoItensDetalhe::HabilitaCamposMonofasicos(const QString& final)
{
    const std::initializer_list<QWidget*> seis{BEdt_qBCMonoReten, BEdt_adRemICMSReten, Edt_vICMSMonoReten,
                                               Edt_qBCMonoRet, Edt_adRemICMSRet, Edt_vICMSMonoRet};
    // An ordinary situation closes the six panel fields and opens the ICMS rate and the two
    // exemption fields; the ending is not looked at.
    if (!frame::CSTMonofasica(txt(item(), "SITUACAO_TRIBUTARIA_ICMS"))) {
        habilita(DBEdit21, true);
        habilita(edtAliquotaDesoneracao, true);
        habilita(edtValorDesoneracao, true);
        for (QWidget* w : seis)
            habilita(w, false);
        return;
    }
    for (QWidget* w : std::initializer_list<QWidget*>{DBEdit30, edtAliquotaDesoneracao, edtValorDesoneracao})
        habilita(w, false);
    for (QWidget* w : seis)
        habilita(w, false);
    // Replaces the state set from the situation's deferral code: under a monophasic situation only
    // ending 53 leaves the deferral rate open.
    habilita(DBEditdiferido, final == QLatin1String("53"));
    // Ending 15 opens the ad rem rate subject to retention, and ending 61 the one retained
    // earlier, closing the item's own rate. Ending 02 opens none of the six. Bases and amounts
    // stay closed in every case.
    if (final == QLatin1String("15"))
        habilita(BEdt_adRemICMSReten, true);
    if (final == QLatin1String("61")) {
        habilita(DBEdit21, false);
        habilita(Edt_adRemICMSRet, true);
    }
}

} // namespace talvo::invoice_maintenance
