/*
 * Builds and drives the dialog that edits the tax data of one item of a return invoice. The
 * constructor binds the controls to the item row held by the parent detail form, so the dialog
 * keeps no copy of the row, and wires the edits to handlers that recalculate taxes through the
 * devolucao routines. Showing the form, or changing a tax situation, runs aplica, which looks the
 * situation up, opens or closes the dependent edits and refreshes estado. The calculations take
 * that same estado, so aplica has to run before them after a change of situation. A CFOP change
 * goes another way: it is validated against the states involved, then decides whether the DIFAL
 * tab shows and what the DIEF list offers.
 */
#include "invoice_maintenance/U_NotasFiscaisDevolucaoItensDetalhe.h"

#include "frame/U_Desktop.h"
#include "frame/U_RotinasBanco.h"
#include "invoice_maintenance/CamposItem.h"
#include "invoice_maintenance/Componentes.h"
#include "invoice_maintenance/ComponentesItem.h"
#include "invoice_maintenance/OperacoesDief.h"
#include "invoice_maintenance/RotinasImpostoEntrada.h"
#include "invoice_maintenance/U_NotasFiscaisDetalhe.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Guard.h"
#include "standalone_invoice/PesquisaNotaAvulsa.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLayout>
#include <QVBoxLayout>

namespace talvo::invoice_maintenance {

using campos::num;
using campos::poe;
using campos::txt;
using standalone_invoice::AbreConsulta;
using standalone_invoice::CorFundo;
namespace dev = devolucao;

namespace {

// Guards the writes that can run while the row is only being browsed, such as those reached from
// FormShow, so that merely opening the dialog does not try to alter fields outside an edit or
// insert.
bool emEdicao(db::DataSet& d) { return d.State() == db::dsEdit || d.State() == db::dsInsert; }

// Takes a widget, whether it is open, and a colour; the situation rules below go through it so
// that state and look change together.
const auto pinta = &Pinta;

} // namespace

// Builds every control in code, tab by tab, then the layouts, and wires the events last, when the
// controls they capture exist. The parent form is kept as a plain pointer and is used by every
// later access to the data, so it must outlive this dialog.
TF_NotasFiscaisDevolucaoItensDetalhe::TF_NotasFiscaisDevolucaoItensDetalhe(TF_NotasFiscaisDetalhe* detalhe)
    : TF_ItemNotaFiscalDetalhe(nullptr), detalhe_(detalhe)
{
    setObjectName(QStringLiteral("F_NotasFiscaisDevolucaoItensDetalhe"));
    SetCaption(QStringLiteral("Detalhes Itens Devolução - Faturamento"));
    B_Novo->SetVisible(false);
    // The source belongs to the parent form, so whatever is typed here lands directly in the
    // parent's item row and the parent's own controls on that source see it too.
    dataaware::DataSource* fonte = detalhe->DS_Item_Devolucao;

    // The short lambdas below pass this builder the owner widget, the object name and the field,
    // which keeps each control to one line.
    const CamposItem c(fonte, 80);
    auto texto = [&](QWidget* dono, const char* nome, const char* campo) { return c.texto(dono, nome, campo); };
    auto numero = [&](QWidget* dono, const char* nome, const char* campo, int casas) {
        return c.numero(dono, nome, campo, casas);
    };
    auto exibe = [&](QWidget* dono, const char* nome, const char* campo) { return c.exibe(dono, nome, campo); };
    auto radio = [&](QWidget* dono, const char* nome, const char* titulo, const char* campo, QStringList itens,
                     QStringList valores) { return c.radio(dono, nome, titulo, campo, itens, valores); };
    const auto pesquisa = &CamposItem::pesquisa;
    const auto rotulo = &CamposItem::rotulo;
    auto linha = [](std::initializer_list<QWidget*> ws) { return CamposItem::linha(ws); };
    const auto desliga = &CamposItem::desliga;

    // Top: the item, shown only, and its NCM.
    auto* material = texto(this, "DBEditMaterial", "CODIGO_MATERIAL");
    auto* almox = texto(this, "DBEditAlmoxarifado", "CODIGO_ALMOXARIFADO");
    auto* qtdDigitada = numero(this, "DBEditQuantidadeDigitada", "QUANTIDADE_DIGITADA", 3);
    auto* unidade = texto(this, "DBEditUnidadeDigitada", "CODIGO_UNIDADE_DIGITADA");
    auto* quantidade = numero(this, "DBEditQuantidade", "QUANTIDADE", 3);
    for (QWidget* w : std::initializer_list<QWidget*>{material, almox, unidade})
        w->setFixedWidth(70);
    // The three search buttons are created inside this call and not kept in variables. The grid
    // below finds them again with findChild by object name, so a button renamed here must be
    // renamed there too, or a null widget goes into the row.
    desliga({material, almox, qtdDigitada, unidade, quantidade, pesquisa(this, "b_material"), pesquisa(this, "b_almoxarifado"),
             pesquisa(this, "b_unidade")});
    DBEditNCM = texto(this, "DBEditNCM", "NCM");
    // An NCM code has eight digits.
    DBEditNCM->setMaxLength(8);
    DBEditNCM->setFixedWidth(90);
    auto* topo = new QGridLayout;
    topo->setContentsMargins(8, 6, 8, 2);
    topo->addWidget(rotulo(this, "Material"), 0, 0);
    topo->addLayout(linha({material, findChild<QWidget*>(QStringLiteral("b_material")), exibe(this, "DBTextMaterial", "NOME_MATERIAL")}), 0, 1, 1, 3);
    topo->addWidget(rotulo(this, "Almox."), 1, 0);
    topo->addLayout(linha({almox, findChild<QWidget*>(QStringLiteral("b_almoxarifado"))}), 1, 1);
    topo->addWidget(rotulo(this, "Nota Entrada"), 1, 2);
    topo->addWidget(exibe(this, "DBTextNotaEntrada", "NOTA_ENTRADA"), 1, 3);
    topo->addWidget(rotulo(this, "Quantidade Digitada"), 2, 0);
    topo->addWidget(qtdDigitada, 2, 1);
    topo->addWidget(rotulo(this, "Quantidade"), 2, 2);
    topo->addWidget(quantidade, 2, 3);
    topo->addWidget(rotulo(this, "Unidade Medida Digitada"), 3, 0);
    topo->addLayout(linha({unidade, findChild<QWidget*>(QStringLiteral("b_unidade")), exibe(this, "DBTextUnidade", "UNIDADE_MEDIDA")}), 3, 1, 1, 3);
    topo->addWidget(rotulo(this, "Valor Unitário"), 4, 0);
    topo->addWidget(exibe(this, "DBTextValorUnitario", "VALOR_UNITARIO"), 4, 1);
    topo->addWidget(rotulo(this, "Valor Total"), 4, 2);
    topo->addWidget(exibe(this, "DBTextValorTotal", "VALOR_TOTAL"), 4, 3);
    topo->addWidget(rotulo(this, "NCM"), 5, 0);
    topo->addWidget(DBEditNCM, 5, 1);

    DBEditCFOP = texto(this, "DBEditCFOP", "CODIGO_NATUREZA_DEVOLUCAO");
    DBEditCFOP->setFixedWidth(80);
    b_natureza = pesquisa(this, "b_natureza");
    DBTextNatureza = exibe(this, "DBTextNatureza", "DESCRICAO_NATUREZA_OPERACAO");
    DBEditPercDevolvida = numero(this, "DBEditPercDevolvida", "PERC_MERCADORIA_DEVOLVIDA", 2);
    // The returned percentage cannot be typed, while the returned IPI value next to it stays open
    // and has its own exit handler.
    desliga({DBEditPercDevolvida});
    DBEditIpiDevolvido = numero(this, "DBEditIpiDevolvido", "VALOR_IPI_DEVOLVIDO", 2);
    auto* faixa = new QGridLayout;
    faixa->setContentsMargins(8, 2, 8, 2);
    faixa->addWidget(rotulo(this, "CFOP"), 0, 0);
    faixa->addLayout(linha({DBEditCFOP, b_natureza, DBTextNatureza}), 0, 1, 1, 3);
    faixa->addWidget(rotulo(this, "Perc. Mercadoria Devolvida"), 1, 0);
    faixa->addLayout(linha({DBEditPercDevolvida, rotulo(this, "%")}), 1, 1);
    faixa->addWidget(rotulo(this, "Valor IPI Devolvido"), 1, 2);
    faixa->addWidget(DBEditIpiDevolvido, 1, 3);

    PageControl1 = new QTabWidget(this);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    // Adds the page and its tab in call order. Other code finds a page by its widget and not by
    // its number, so pages can be reordered here without touching HabilitaAbaDifal.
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

    // ICMS tab.
    DBEditSituacaoIcms = texto(TsIcms, "DBEditSituacaoIcms", "SITUACAO_TRIBUTARIA_ICMS");
    DBEditSituacaoIcms->setFixedWidth(50);
    b_situacao = pesquisa(TsIcms, "b_situacao");
    DBTextSituacaoIcms = exibe(TsIcms, "DBTextSituacaoIcms", "DESCRICAO_SITUACAO_ICMS");
    // ExibePainelMonofasico fixes this text at 187 or 325 pixels, so long descriptions have to
    // wrap.
    DBTextSituacaoIcms->setWordWrap(true);
    // The radio stores the codes and not the captions: "Sim" writes 1 and "Não" writes 3. The
    // group is disabled below, so it reports the row's choice without letting the user change it.
    RgModalidade = radio(TsIcms, "RgModalidade", "Base ICMS calculada com Pauta", "MODALIDADE_BASE_CALCULO",
                         {QStringLiteral("Sim"), QStringLiteral("Não")}, {QStringLiteral("1"), QStringLiteral("3")});
    RgModalidade->setEnabled(false);
    DBEditBaseIcms = numero(TsIcms, "DBEditBaseIcms", "BASE_CALCULO_ICMS", 2);
    DBEditAliquotaIcms = numero(TsIcms, "DBEditAliquotaIcms", "ALIQUOTA_ICMS_NFE", 4);
    DBEditReducao = numero(TsIcms, "DBEditReducao", "REDUCAO_BASE_ICMS", 4);
    DBEditDiferido = numero(TsIcms, "DBEditDiferido", "ICMS_DIFERIDO", 4);
    DBEditValorIcms = numero(TsIcms, "DBEditValorIcms", "VALOR_ICMS_NFE", 2);
    DBEditIcmsDestacado = numero(TsIcms, "DBEditIcmsDestacado", "VALOR_ICMS_DESTACADO_NFE", 2);
    // Base and value come from the calculations that run when the rate, reduction or deferral is
    // left, so they are closed to typing.
    desliga({DBEditBaseIcms, DBEditValorIcms});
    CbEstornoDebito = new dataaware::TDBCheckBox(TsIcms);
    CbEstornoDebito->setObjectName(QStringLiteral("CbEstornoDebito"));
    CbEstornoDebito->setText(QStringLiteral("Gera Estorno de Débito Indevido na Apuração"));
    // The field holds 1 or 0; FormShow treats any value above zero as a reason to show this box.
    CbEstornoDebito->SetValueChecked(QStringLiteral("1"));
    CbEstornoDebito->SetValueUnchecked(QStringLiteral("0"));
    CbEstornoDebito->SetDataSource(fonte);
    CbEstornoDebito->SetDataField(QStringLiteral("GERA_ESTORNO_DEBITO_INDEVIDO"));
    // These four labels are kept as members because AjustaRotulosMonofasico rewrites or hides them
    // when the situation changes.
    LbBaseIcms = rotulo(TsIcms, "Base Cálculo");
    LbAliquotaIcms = rotulo(TsIcms, "Aliq.");
    LbPercentualIcms = rotulo(TsIcms, " % ");
    LbValorIcms = rotulo(TsIcms, "Valor Imposto");
    auto* gi = new QGridLayout;
    auto* situacao = new QVBoxLayout;
    situacao->setSpacing(1);
    situacao->addWidget(rotulo(TsIcms, "Situação Tributária ICMS"));
    situacao->addLayout(linha({DBEditSituacaoIcms, b_situacao, DBTextSituacaoIcms}));
    gi->addLayout(situacao, 0, 0, 1, 4);
    gi->addWidget(RgModalidade, 1, 0, 1, 2);
    gi->addWidget(LbBaseIcms, 2, 0);
    gi->addWidget(DBEditBaseIcms, 2, 1);
    gi->addWidget(LbAliquotaIcms, 3, 0);
    gi->addLayout(linha({DBEditAliquotaIcms, LbPercentualIcms}), 3, 1);
    gi->addWidget(rotulo(TsIcms, "Aliq. Redução"), 4, 0);
    gi->addWidget(DBEditReducao, 4, 1);
    gi->addWidget(rotulo(TsIcms, "ICMS Diferido"), 2, 2);
    gi->addLayout(linha({DBEditDiferido, rotulo(TsIcms, " % ")}), 2, 3);
    gi->addWidget(LbValorIcms, 3, 2);
    gi->addWidget(DBEditValorIcms, 3, 3);
    gi->addWidget(rotulo(TsIcms, "ICMS Destacado Nota"), 4, 2);
    gi->addWidget(DBEditIcmsDestacado, 4, 3);
    gi->addWidget(CbEstornoDebito, 5, 0, 1, 4);
    // The empty row below the last control takes the spare height, which keeps the fields together
    // at the top.
    gi->setRowStretch(6, 1);

    Pn_TributacaoMonofasica = new QGroupBox(QStringLiteral("Tributação Monofásica"), TsIcms);
    Pn_TributacaoMonofasica->setObjectName(QStringLiteral("Pn_TributacaoMonofasica"));
    auto* reten = new QGroupBox(QStringLiteral("ICMS sujeito a Retenção"), Pn_TributacaoMonofasica);
    auto* ret = new QGroupBox(QStringLiteral("ICMS Retido Anteriormente"), Pn_TributacaoMonofasica);
    Edt_qBCMonoReten = numero(reten, "Edt_qBCMonoReten", "QBCMONORETEN", 4);
    Edt_PercentualDestino = numero(reten, "Edt_PercentualDestino", "PERCENTUAL_DESTINO", 4);
    Edt_adRemICMSReten = numero(reten, "Edt_adRemICMSReten", "ADREMICMSRETEN", 4);
    Edt_vICMSMonoReten = numero(reten, "Edt_vICMSMonoReten", "VICMSMONORETEN", 2);
    // "Transporte coletivo de passageiros" is stored as 1 and "Outros" as 9, with nothing in
    // between. HabilitaCamposMonofasicos opens this group for suffix 15 alone.
    Rg_MotRedAdRem = radio(reten, "Rg_MotRedAdRem", "Motivo Redução ad rem", "MOTREDADREM",
                           {QStringLiteral("Transporte coletivo de passageiros"), QStringLiteral("Outros")},
                           {QStringLiteral("1"), QStringLiteral("9")});
    Rg_MotRedAdRem->SetColumns(1);
    Edt_qBCMonoRet = numero(ret, "Edt_qBCMonoRet", "QBCMONORET", 4);
    Edt_adRemICMSRet = numero(ret, "Edt_adRemICMSRet", "ADREMICMSRET", 4);
    Edt_vICMSMonoRet = numero(ret, "Edt_vICMSMonoRet", "VICMSMONORET", 2);
    auto* lr = new QGridLayout(reten);
    int r = 0;
    // The label uses r and the control uses r++, so both share a row before the counter moves on.
    // After the four pairs r is 4, which is the row the radio group then takes across both
    // columns.
    for (auto [t, w] : std::initializer_list<std::pair<const char*, QWidget*>>{
             {"Base Cálculo", Edt_qBCMonoReten}, {"Perc. Destino %", Edt_PercentualDestino},
             {"Valor ad rem", Edt_adRemICMSReten}, {"Valor ICMS", Edt_vICMSMonoReten}}) {
        lr->addWidget(rotulo(reten, t), r, 0);
        lr->addWidget(w, r++, 1);
    }
    lr->addWidget(Rg_MotRedAdRem, r, 0, 1, 2);
    auto* lt = new QGridLayout(ret);
    // The counter is shared by several grids, so it must be reset before each one.
    r = 0;
    for (auto [t, w] : std::initializer_list<std::pair<const char*, QWidget*>>{
             {"Base Cálculo", Edt_qBCMonoRet}, {"Valor ad rem", Edt_adRemICMSRet}, {"Valor ICMS", Edt_vICMSMonoRet}}) {
        lt->addWidget(rotulo(ret, t), r, 0);
        lt->addWidget(w, r++, 1);
    }
    for (QGridLayout* l : {lr, lt})
        l->setContentsMargins(4, 4, 4, 4);
    auto* vm = new QVBoxLayout(Pn_TributacaoMonofasica);
    vm->setContentsMargins(4, 4, 4, 4);
    vm->addWidget(reten);
    vm->addWidget(ret);
    vm->addStretch(1);
    gi->setHorizontalSpacing(4);
    auto* hi = new QHBoxLayout(TsIcms);
    hi->setContentsMargins(4, 4, 4, 4);
    // The tax grid has stretch 1 and the panel none, so extra width goes to the grid, also when
    // the panel is hidden.
    hi->addLayout(gi, 1);
    hi->addWidget(Pn_TributacaoMonofasica);

    // ICMS ST tab.
    RgModalidadeSt = radio(TsIcmsSt, "RgModalidadeSt", "Base ICMS calculada com Pauta", "MODALIDADE_BASE_CALCULO_ST",
                           {QStringLiteral("Sim"), QStringLiteral("Não")}, {QStringLiteral("1"), QStringLiteral("3")});
    // Starts closed; AplicaSituacoesTributarias opens it when the situation has both tax
    // substitution and taxation type 1.
    RgModalidadeSt->setEnabled(false);
    DBEditBaseSt = numero(TsIcmsSt, "DBEditBaseSt", "BASE_CALCULO_ICMS_ST", 2);
    DBEditAliquotaSt = numero(TsIcmsSt, "DBEditAliquotaSt", "ALIQUOTA_ICMS_ST", 4);
    DBEditValorSt = numero(TsIcmsSt, "DBEditValorSt", "VALOR_ICMS_ST", 2);
    // These two are closed only to begin with: AplicaSituacoesTributarias opens or closes them
    // together with the rate, depending on the situation.
    desliga({DBEditBaseSt, DBEditValorSt});
    // The list query has its own data source, separate from the item row. configurarDief reopens
    // it with the operation, the nature type and the ST value whenever these are set or changed.
    qryDief = novaConsulta(this, "qryDief", {SqlOperacoesDief()});
    dsDief = new dataaware::DataSource(this);
    dsDief->SetDataSet(qryDief);
    lkpcb_Dief = new dataaware::TDBLookupComboBox(TsIcmsSt);
    lkpcb_Dief->setObjectName(QStringLiteral("lkpcb_Dief"));
    // The list side offers CODIGO and DESCRITIVO from the query, while the data side writes the
    // chosen code to OPERACAO_ST_DIEF in the item row.
    lkpcb_Dief->SetListSource(dsDief);
    lkpcb_Dief->SetKeyField(QStringLiteral("CODIGO"));
    lkpcb_Dief->SetListField(QStringLiteral("DESCRITIVO"));
    lkpcb_Dief->SetDataSource(fonte);
    lkpcb_Dief->SetDataField(QStringLiteral("OPERACAO_ST_DIEF"));
    lkpcb_Dief->setMinimumWidth(300);
    auto* lst = new QGridLayout(TsIcmsSt);
    lst->addWidget(RgModalidadeSt, 0, 0, 1, 2);
    // Row 0 is taken by the radio group, so the four pairs fill rows 1 to 4 and the stretch goes
    // to row 5.
    r = 1;
    for (auto [t, w] : std::initializer_list<std::pair<const char*, QWidget*>>{
             {"Base Cálculo", DBEditBaseSt}, {"Aliq. %", DBEditAliquotaSt}, {"Valor Imposto", DBEditValorSt},
             {"Operação DIEF", lkpcb_Dief}}) {
        lst->addWidget(rotulo(TsIcmsSt, t), r, 0);
        lst->addWidget(w, r++, 1, Qt::AlignLeft);
    }
    lst->setRowStretch(r, 1);

    // IPI tab, shown only.
    DBEditSituacaoIpi = texto(TsIpi, "DBEditSituacaoIpi", "SITUACAO_TRIBUTARIA_IPI");
    DBEditSituacaoIpi->setFixedWidth(50);
    DBTextSituacaoIpi = exibe(TsIpi, "DBTextSituacaoIpi", "DESCRICAO_SITUACAO_IPI");
    DBEditBaseIpi = numero(TsIpi, "DBEditBaseIpi", "BASE_CALCULO_IPI", 2);
    DBEditAliquotaIpi = numero(TsIpi, "DBEditAliquotaIpi", "ALIQUOTA_IPI_NFE", 4);
    DBEditValorIpi = numero(TsIpi, "DBEditValorIpi", "VALOR_IPI_NFE", 2);
    // No control on this tab gets an event handler; the IPI figures come from the row as they
    // stand.
    desliga({DBEditSituacaoIpi, DBEditBaseIpi, DBEditAliquotaIpi, DBEditValorIpi});
    auto* lipi = new QGridLayout(TsIpi);
    lipi->addWidget(rotulo(TsIpi, "Situação Tributária IPI"), 0, 0);
    lipi->addLayout(linha({DBEditSituacaoIpi, DBTextSituacaoIpi}), 0, 1);
    r = 1;
    for (auto [t, w] : std::initializer_list<std::pair<const char*, QWidget*>>{
             {"Base Cálculo", DBEditBaseIpi}, {"Aliq. %", DBEditAliquotaIpi}, {"Valor Imposto", DBEditValorIpi}}) {
        lipi->addWidget(rotulo(TsIpi, t), r, 0);
        lipi->addWidget(w, r++, 1);
    }
    lipi->setRowStretch(r, 1);

    // PIS/COFINS tab: one situation for both.
    DBEditSituacaoPis = texto(TsPisCofins, "DBEditSituacaoPis", "SITUACAO_TRIBUTARIA_PIS");
    DBEditSituacaoPis->setFixedWidth(50);
    b_situacao_pis = pesquisa(TsPisCofins, "b_situacao_pis");
    DBTextSituacaoPis = exibe(TsPisCofins, "DBTextSituacaoPis", "DESCRICAO_SITUACAO_PIS");
    DBEditBasePis = numero(TsPisCofins, "DBEditBasePis", "BASE_CALCULO_PIS", 2);
    DBEditAliquotaPis = numero(TsPisCofins, "DBEditAliquotaPis", "ALIQUOTA_PIS", 4);
    DBEditValorPis = numero(TsPisCofins, "DBEditValorPis", "VALOR_PIS_NFE", 2);
    DBEditBaseCofins = numero(TsPisCofins, "DBEditBaseCofins", "BASE_CALCULO_COFINS", 2);
    DBEditAliquotaCofins = numero(TsPisCofins, "DBEditAliquotaCofins", "ALIQUOTA_COFINS", 4);
    DBEditValorCofins = numero(TsPisCofins, "DBEditValorCofins", "VALOR_COFINS_NFE", 2);
    // The two values are results. The bases stay open, and the two rates are opened or closed by
    // the type of the PIS/COFINS situation.
    desliga({DBEditValorPis, DBEditValorCofins});
    auto* lpc = new QGridLayout(TsPisCofins);
    lpc->addWidget(rotulo(TsPisCofins, "Situação Tributária"), 0, 0);
    lpc->addLayout(linha({DBEditSituacaoPis, b_situacao_pis, DBTextSituacaoPis}), 0, 1, 1, 3);
    lpc->addWidget(rotulo(TsPisCofins, "Base Cálculo PIS"), 1, 0);
    lpc->addWidget(DBEditBasePis, 1, 1);
    lpc->addWidget(rotulo(TsPisCofins, "Base Cálculo COFINS"), 1, 2);
    lpc->addWidget(DBEditBaseCofins, 1, 3);
    lpc->addWidget(rotulo(TsPisCofins, "Aliquota PIS  % "), 2, 0);
    lpc->addWidget(DBEditAliquotaPis, 2, 1);
    lpc->addWidget(rotulo(TsPisCofins, "Aliquota COFINS  % "), 2, 2);
    lpc->addWidget(DBEditAliquotaCofins, 2, 3);
    lpc->addWidget(rotulo(TsPisCofins, "Valor PIS"), 3, 0);
    lpc->addWidget(DBEditValorPis, 3, 1);
    lpc->addWidget(rotulo(TsPisCofins, "Valor COFINS"), 3, 2);
    lpc->addWidget(DBEditValorCofins, 3, 3);
    lpc->setRowStretch(4, 1);

    // DIFAL tab, every edit open.
    DBEditDifalBase = numero(TsDifal, "DBEditDifalBase", "DIFAL_BASE_ICMS_DESTINO", 2);
    DBEditDifalAliquota = numero(TsDifal, "DBEditDifalAliquota", "DIFAL_ALIQUOTA_ICMS_DESTINO", 4);
    DBEditDifalPartilha = numero(TsDifal, "DBEditDifalPartilha", "DIFAL_PERCENTUAL_PARTILHA", 4);
    DBEditDifalInicio = numero(TsDifal, "DBEditDifalInicio", "DIFAL_VALOR_ICMS_INICIO", 2);
    DBEditDifalDestino = numero(TsDifal, "DBEditDifalDestino", "DIFAL_VALOR_ICMS_DESTINO", 2);
    DBEditDifalPobreza = numero(TsDifal, "DBEditDifalPobreza", "DIFAL_PERCENTUAL_POBREZA", 4);
    DBEditDifalValorPobreza = numero(TsDifal, "DBEditDifalValorPobreza", "DIFAL_VALOR_COMBATE_POBREZA", 2);
    DBEditDifalReducao = numero(TsDifal, "DBEditDifalReducao", "DIFAL_ALIQUOTA_REDUCAO_DESTINO", 4);
    DBEditDifalInterestadual = numero(TsDifal, "DBEditDifalInterestadual", "DIFAL_ALIQUOTA_INTERESTADUAL", 4);
    btnCalcularDifal = new dataaware::TSpeedButton(QStringLiteral("btnCalcularDifal"), QStringLiteral("Calcular"),
                                                   QString(), TsDifal);
    auto* ld = new QGridLayout(TsDifal);
    r = 0;
    // The nine edits are split over two pairs of columns. The first five fill rows 0 to 4 on the
    // left; the next four fill rows 0 to 3 on the right, so r ends at 4 and the button sits under
    // them, level with the last edit on the left.
    for (auto [t, w] : std::initializer_list<std::pair<const char*, QWidget*>>{
             {"Base Calc. UF Término", DBEditDifalBase}, {"Alíquota UF Término", DBEditDifalAliquota},
             {"Percentual Partilha", DBEditDifalPartilha}, {"Valor ICMS Início", DBEditDifalInicio},
             {"Valor ICMS Término", DBEditDifalDestino}}) {
        ld->addWidget(rotulo(TsDifal, t), r, 0);
        ld->addWidget(w, r++, 1);
    }
    r = 0;
    for (auto [t, w] : std::initializer_list<std::pair<const char*, QWidget*>>{
             {"% Combate Pobreza", DBEditDifalPobreza}, {"Valor Combate Pobreza", DBEditDifalValorPobreza},
             {"Alíq. Redução UF Término %", DBEditDifalReducao}, {"Alíquota InterEstadual %", DBEditDifalInterestadual}}) {
        ld->addWidget(rotulo(TsDifal, t), r, 2);
        ld->addWidget(w, r++, 3);
    }
    ld->addWidget(btnCalcularDifal, r, 3);
    ld->setRowStretch(5, 1);
    // Tab runs down the left column and then down the right one, instead of crossing from side to
    // side.
    setTabOrder(DBEditDifalBase, DBEditDifalAliquota);
    setTabOrder(DBEditDifalAliquota, DBEditDifalPartilha);
    setTabOrder(DBEditDifalPartilha, DBEditDifalInicio);
    setTabOrder(DBEditDifalInicio, DBEditDifalDestino);
    setTabOrder(DBEditDifalDestino, DBEditDifalPobreza);
    setTabOrder(DBEditDifalPobreza, DBEditDifalValorPobreza);
    setTabOrder(DBEditDifalValorPobreza, DBEditDifalReducao);
    setTabOrder(DBEditDifalReducao, DBEditDifalInterestadual);

    formLayout()->addLayout(topo);
    formLayout()->addLayout(faixa);
    // The stretch of 1 gives the tabs the extra height, and the two header grids above keep their
    // own.
    formLayout()->addWidget(PageControl1, 1);

    // Events.
    const auto f3 = &LigaF3;
    f3(DBEditSituacaoIcms, b_situacao);
    f3(DBEditSituacaoPis, b_situacao_pis);
    f3(DBEditCFOP, b_natureza);
    // Remembers the situation found on entry. SituacaoIcmsExit compares against it and returns at
    // once if nothing changed, so just passing through the edit does not recalculate or overwrite
    // values.
    DBEditSituacaoIcms->OnEnter = [this](QObject*) { situacaoTributariaICMSAnterior = txt(item(), "SITUACAO_TRIBUTARIA_ICMS"); };
    DBEditSituacaoIcms->OnExit = [this](QObject* s) { SituacaoIcmsExit(s); };
    b_situacao->OnClick = [this](QObject* s) { b_situacaoClick(s); };
    // Same idea as for ICMS, used by SituacaoPisExit.
    DBEditSituacaoPis->OnEnter = [this](QObject*) { situacaoTributariaPISCOFINSAnterior = txt(item(), "SITUACAO_TRIBUTARIA_PIS"); };
    DBEditSituacaoPis->OnExit = [this](QObject* s) { SituacaoPisExit(s); };
    b_situacao_pis->OnClick = [this](QObject* s) { b_situacao_pisClick(s); };
    DBEditCFOP->OnExit = [this](QObject* s) { CfopExit(s); };
    b_natureza->OnClick = [this](QObject* s) { b_naturezaClick(s); };
    btnCalcularDifal->OnClick = [this](QObject* s) { btnCalcularDifalClick(s); };

    // Under a monophasic situation the same edit holds an ad rem value and not a percentage, so
    // its exit needs the other calculation. The flag is read when the event fires, not now, so it
    // follows later changes of situation.
    auto saiAliquota = [this](QObject*) {
        if (estado.V_TributacaoMonofasica)
            dev::CalculaIcmsMonofasico(item());
        else
            dev::CalculaValorIcms(item(), nota(), estado, [this] { aplica(); });
    };
    DBEditAliquotaIcms->OnExit = saiAliquota;
    // A deferral under a monophasic situation first has the row and panel prepared again, and then
    // goes through the rate's exit for the calculation itself.
    DBEditDiferido->OnExit = [this, saiAliquota](QObject* s) {
        if (estado.V_TributacaoMonofasica) {
            preparaMonofasico();
            saiAliquota(s);
        } else {
            dev::CalculaValorIcms(item(), nota(), estado, [this] { aplica(); });
        }
    };
    // The reduction changes the base, so base and value are both recomputed, where the rate's exit
    // needs the value alone.
    DBEditReducao->OnExit = [this](QObject*) {
        dev::CalculaBaseValorIcms(item(), nota(), estado, calculoIcms(), [this] { preparaMonofasico(); });
    };
    DBEditBaseSt->OnExit = [this](QObject*) { dev::CalculaValorIcmsST(item()); };
    DBEditAliquotaSt->OnExit = [this](QObject*) { dev::CalculaValorIcmsST(item()); };
    // In these four handlers the first flag picks the tax, false for PIS and true for COFINS, and
    // the second says which edit was left, false for the base and true for the rate. Leaving the
    // COFINS base therefore passes true, false.
    DBEditBasePis->OnExit = [this](QObject*) { dev::CalculaValorPisCofins(item(), nota(), false, false); };
    DBEditAliquotaPis->OnExit = [this](QObject*) { dev::CalculaValorPisCofins(item(), nota(), false, true); };
    DBEditBaseCofins->OnExit = [this](QObject*) { dev::CalculaValorPisCofins(item(), nota(), true, false); };
    DBEditAliquotaCofins->OnExit = [this](QObject*) { dev::CalculaValorPisCofins(item(), nota(), true, true); };
    // The enter and exit routines share estado, so they must stay wired as a pair.
    DBEditIcmsDestacado->OnEnter = [this](QObject*) { dev::EntraIcmsDestacado(item(), estado); };
    DBEditIcmsDestacado->OnExit = [this](QObject*) { dev::SaiIcmsDestacado(item(), estado, [this] { aplica(); }); };
    DBEditIpiDevolvido->OnExit = [this](QObject*) { dev::SaiIpiDevolvido(item()); };
    // Wires one monophasic edit to its pair of entry and exit values. The doubles are captured by
    // reference after this lambda has returned, which works because the callers pass members of
    // the form; a local variable here would dangle. The field name is a kept pointer too, so it
    // must be a string literal.
    auto monofasico = [this](dataaware::TDBNumEdit* e, const char* campo, double& aoEntrar, double& aoSair) {
        e->OnEnter = [this, campo, &aoEntrar](QObject*) {
            // The last argument is false for PERCENTUAL_DESTINO and true for the two ad rem
            // fields.
            aoEntrar = dev::ValorAoEntrar(item(), campo, std::string_view(campo) != "PERCENTUAL_DESTINO");
        };
        // Recalculates only if the exit routine, given the value seen on entry, reports true.
        e->OnExit = [this, campo, &aoEntrar, &aoSair](QObject*) {
            if (dev::SaiValorMonofasico(item(), campo, aoEntrar, aoSair))
                dev::CalculaIcmsMonofasico(item());
        };
    };
    monofasico(Edt_adRemICMSReten, "ADREMICMSRETEN", old_adRemICMSReten, adRemICMSReten_New);
    monofasico(Edt_adRemICMSRet, "ADREMICMSRET", old_adRemICMSRet, adRemICMSRet_New);
    monofasico(Edt_PercentualDestino, "PERCENTUAL_DESTINO", PercentualDestino_Old, PercentualDestino_New);
    QObject::connect(PageControl1, &QTabWidget::currentChanged, this, [this](int) {
        // The page can be disabled or not yet on screen when the signal fires, so focus moves only
        // if the edit can take it.
        if (PageControl1->currentWidget() == TsDifal && DBEditDifalBase->isEnabled() && DBEditDifalBase->isVisible())
            DBEditDifalBase->setFocus();
    });

    // A starting size. The width is replaced on showing by ExibePainelMonofasico, which keeps the
    // height.
    resize(775, 565);
}

// Fetched from the parent on each call, never stored, so the handlers work on the dataset the
// parent holds at that moment.
db::DataSet& TF_NotasFiscaisDevolucaoItensDetalhe::item() { return *detalhe_->Q_Item_Devolucao; }

// The invoice header row, which gives the calculations what the item lacks, such as the entry date
// and the company's state.
db::DataSet& TF_NotasFiscaisDevolucaoItensDetalhe::nota() { return *detalhe_->MainTable; }

// Wraps the parent's CalculoIcms so that the devolucao routines can call it without knowing the
// form. The last six arguments are references passed straight through, so what CalculoIcms writes
// to them reaches the routine. The wrapper captures this and must not be kept beyond the life of
// the dialog.
dev::CalculoIcmsNota TF_NotasFiscaisDevolucaoItensDetalhe::calculoIcms()
{
    return [this](double a, double b, double c, double d, double e, double f, double g, bool h, bool i, double& j,
                  double& k, double& l, double& m, double& n, double& o) {
        detalhe_->CalculoIcms(a, b, c, d, e, f, g, h, i, j, k, l, m, n, o);
    };
}

// Runs the situation rules on what the row holds now. It is also handed to several calculations as
// a callback, so that they can have the edits and estado refreshed.
void TF_NotasFiscaisDevolucaoItensDetalhe::aplica()
{
    db::DataSet& i = item();
    AplicaSituacoesTributarias(txt(i, "SITUACAO_TRIBUTARIA_ICMS"), txt(i, "SITUACAO_TRIBUTARIA_IPI"),
                               txt(i, "SITUACAO_TRIBUTARIA_COFINS"), txt(i, "SITUACAO_TRIBUTARIA_PIS"));
}

// Asks about the product and not about the situation: the material code is first turned into a
// product sequence, and the answer 1 means monophasic. The two can differ, which is why the panel
// follows this result while the labels follow the situation.
bool TF_NotasFiscaisDevolucaoItensDetalhe::produtoMonofasico()
{
    return frame::TributacaoMonofasicaProduto(QStringLiteral("P"),
                                              dev::SequencialProdutoMaterial(num(item(), "CODIGO_MATERIAL"))) == 1;
}

// The row is prepared before the panel is shown, because the panel code reads the situation back
// from the row to set labels and open edits.
void TF_NotasFiscaisDevolucaoItensDetalhe::preparaMonofasico()
{
    dev::PreparaIcmsMonofasico(item(), nota(), estado);
    ExibePainelMonofasico(produtoMonofasico());
}

// Brings the dialog into line with the current row each time it is shown. The order matters: the
// situation rules come first, then the DIFAL tab, the DIEF list and the highlighted ICMS, and the
// monophasic panel afterwards, since it can close edits that the earlier steps opened.
void TF_NotasFiscaisDevolucaoItensDetalhe::FormShow(QObject* Sender)
{
    // Set before the base class runs, so that its FormShow already finds the field to start on.
    FirstTabField = DBEditNCM;
    TF_ItemNotaFiscalDetalhe::FormShow(Sender);
    db::DataSet& i = item();
    // The same dialog can be shown again for another item, so what the last one left in estado is
    // cleared before the row is read.
    estado.V_TributacaoMonofasica = false;
    estado.Old_SituacaoTributariaIcms_015 = false;
    estado.v_aliquota_adrem_icms = estado.v_indice_mistura = 0;
    const QString icms = txt(i, "SITUACAO_TRIBUTARIA_ICMS");
    estado.V_TributacaoMonofasica = dev::SituacaoMonofasica(icms);
    // Kept from the moment of opening; estado is later passed to ValidaTrocaSituacaoIcms, which
    // decides whether a new situation may replace the old one.
    estado.Old_SituacaoTributariaIcms_015 = icms == QLatin1String("015");
    aplica();
    // Refreshes the description from the code, but only in edit or insert and when there is a code
    // to look up.
    if (!DBEditSituacaoIcms->text().isEmpty() && emEdicao(i))
        i.FieldByName(QStringLiteral("DESCRICAO_SITUACAO_ICMS"))
            ->SetValue(frame::BuscaCampoTabela(QStringLiteral("TALVO_FIS.Situacao_Tributaria"), QStringLiteral("Descricao"),
                                               QStringLiteral("Codigo_Situacao_Tributaria"), QString(), icms));
    PageControl1->setCurrentIndex(0);
    HabilitaAbaDifal();
    configurarDief(txt(i, "OPERACAO"), txt(i, "TIPO_NATUREZA"), num(i, "VALOR_ICMS_ST"));
    // Hidden first and then shown if either the setting or the row asks for it. A row already
    // marked therefore keeps its box visible even when the setting is off.
    CbEstornoDebito->hide();
    if (Gera_Estorno_Debito_Indevido_Devolucao > 0 || num(i, "GERA_ESTORNO_DEBITO_INDEVIDO") > 0)
        CbEstornoDebito->show();
    // Takes the type stored in the row over the one aplica has just looked up. In edit mode they
    // agree, since aplica wrote it; on a browsed row the stored type wins.
    estado.V_CodigoTipoTributacao = i.FieldByName(QStringLiteral("CODIGO_TIPO_TRIBUTACAO_ICMS"))->AsInteger();
    HabilitaIcmsDestacado(estado.V_CodigoTipoTributacao);
    // Entry and exit values start equal to the row, so no edit looks changed before the user has
    // touched it.
    old_adRemICMSReten = adRemICMSReten_New = num(i, "ADREMICMSRETEN");
    old_adRemICMSRet = adRemICMSRet_New = num(i, "ADREMICMSRET");
    PercentualDestino_Old = PercentualDestino_New = num(i, "PERCENTUAL_DESTINO");
    // Must follow HabilitaIcmsDestacado: for the monophasic suffixes it closes the highlighted
    // ICMS again, even where the taxation type had opened it.
    ExibePainelMonofasico(produtoMonofasico());
    // Fetches the fuel's ad rem rate and mixture index for the entry date and material into
    // estado. Other situations keep the zeros set above.
    if (estado.V_TributacaoMonofasica)
        BuscaAdRemICMSCombustivel(nota().FieldByName(QStringLiteral("DATA_ENTRADA"))->AsDateTime(),
                                  i.FieldByName(QStringLiteral("CODIGO_MATERIAL"))->Value(), estado.v_aliquota_adrem_icms,
                                  estado.v_indice_mistura);
}

// Turns the situation codes into open or closed edits, zeroed fields and an up-to-date estado. The
// IPI and COFINS codes are accepted but not used; the PIS code governs both contributions. It is
// safe to repeat in the sense that it derives everything from the codes and the row, and it writes
// its zeros only in edit or insert.
void TF_NotasFiscaisDevolucaoItensDetalhe::AplicaSituacoesTributarias(const QString& situacaoIcms, const QString&,
                                                                      const QString&, const QString& situacaoPis)
{
    db::DataSet& i = item();
    const bool edita = emEdicao(i);
    // Clears amounts that no longer apply. On a browsed row it does nothing, so the edits close
    // while the stored figures remain.
    auto zera = [&](std::initializer_list<const char*> nomes) {
        if (edita)
            for (const char* n : nomes)
                poe(i, n, 0);
    };
    auto st = AbreConsulta({QStringLiteral(" select st.codigo_tipo_tributacao tipo_tributacao_icms, "),
                            QStringLiteral("        st.codigo_tipo_reducao tipo_reducao_icms, st.diferimento, "),
                            QStringLiteral("        st.substituicao_tributaria "),
                            QStringLiteral("   from talvo_fis.situacao_tributaria st "),
                            QStringLiteral(" where st.codigo_situacao_tributaria = :situacao_icms ")},
                           {{QStringLiteral("situacao_icms"), situacaoIcms}});
    // A code that is not in the table gives 0 for all four settings. Such an item is treated as
    // having no deferral, no taxation type 1 and no substitution, so its rate, reduction and ST
    // edits are closed.
    auto inteiro = [&](const char* c) { return st->IsEmpty() ? 0 : st->FieldByName(QLatin1String(c))->AsInteger(); };
    const int T = inteiro("tipo_tributacao_icms");
    const int R = inteiro("tipo_reducao_icms");
    const int S = inteiro("substituicao_tributaria");
    const int D = inteiro("diferimento");
    // Without deferral the percentage is zeroed as well as closed, so an old value cannot stay
    // behind in a closed edit.
    if (D != 1) {
        zera({"ICMS_DIFERIDO"});
        pinta(DBEditDiferido, false, frame::clMenu);
    } else {
        pinta(DBEditDiferido, true, frame::clMenu);
        // Rewrites a zero alone, so a percentage already entered survives.
        if (edita && num(i, "ICMS_DIFERIDO") == 0)
            poe(i, "ICMS_DIFERIDO", 0);
    }
    if (edita)
        i.FieldByName(QStringLiteral("CODIGO_TIPO_TRIBUTACAO_ICMS"))->SetAsInteger(T);
    // Callers read these two straight after the call to choose between the ordinary and the
    // monophasic calculation, so they are set on every path, in edit mode or not.
    this->estado.V_CodigoTipoTributacao = T;
    this->estado.V_TributacaoMonofasica = dev::SituacaoMonofasica(txt(i, "SITUACAO_TRIBUTARIA_ICMS"));

    auto pis = AbreConsulta({QStringLiteral(" select cf.codigo_tipo_tributacao tipo_tributacao_pis "),
                             QStringLiteral("   from talvo_fis.situacao_tributaria_pis_cofins cf "),
                             QStringLiteral("  where cf.codigo_situacao_pis_cofins = :situacao_pis ")},
                            {{QStringLiteral("situacao_pis"), situacaoPis}});
    const int P = pis->IsEmpty() ? 0 : pis->FieldByName(QStringLiteral("tipo_tributacao_pis"))->AsInteger();
    // Types 1 and 3 work with rates. With any other type, or an unknown code giving 0, both rate
    // edits close and both rates and values go to zero, while the bases are left alone.
    const bool taxas = P == 1 || P == 3;
    pinta(DBEditAliquotaPis, taxas, clBtnFace);
    pinta(DBEditAliquotaCofins, taxas, clBtnFace);
    if (!taxas)
        zera({"VALOR_PIS_NFE", "VALOR_COFINS_NFE", "ALIQUOTA_PIS", "ALIQUOTA_COFINS"});

    // Type 1 is the one that opens the ICMS rate. With T = 1 and R = 0 the rate opens but the
    // reduction is closed and zeroed; with T = 1 and R = 2 both open. Any other type closes both
    // and zeroes rate, reduction and value.
    if (T == 1) {
        pinta(DBEditReducao, R != 0, clInactiveBorder);
        if (R == 0)
            zera({"REDUCAO_BASE_ICMS"});
        pinta(DBEditAliquotaIcms, true, clInactiveBorder);
    } else {
        pinta(DBEditAliquotaIcms, false, clInactiveBorder);
        pinta(DBEditReducao, false, clInactiveBorder);
        zera({"ALIQUOTA_ICMS_NFE", "REDUCAO_BASE_ICMS", "VALOR_ICMS_NFE"});
    }

    // Without substitution the ST edits are closed, but unlike the ICMS branch above their amounts
    // are not zeroed.
    if (S != 1) {
        RgModalidadeSt->setEnabled(false);
        for (QWidget* w : std::initializer_list<QWidget*>{DBEditBaseSt, DBEditValorSt, DBEditAliquotaSt})
            pinta(w, false, clInactiveBorder);
    } else {
        // An ST item without a base mode inherits the one used for ICMS. The test for an empty
        // field keeps a mode already chosen from being replaced each time the rules run.
        if (edita && txt(i, "MODALIDADE_BASE_CALCULO_ST").isEmpty()) {
            RgModalidadeSt->SetItemIndex(RgModalidade->ItemIndex());
            i.FieldByName(QStringLiteral("MODALIDADE_BASE_CALCULO_ST"))
                ->SetValue(i.FieldByName(QStringLiteral("MODALIDADE_BASE_CALCULO"))->Value());
        }
        // Substitution alone is not enough: S = 1 with T = 1 opens the mode and the three edits,
        // while S = 1 with T = 0 leaves them closed.
        RgModalidadeSt->setEnabled(T == 1);
        for (QWidget* w : std::initializer_list<QWidget*>{DBEditAliquotaSt, DBEditBaseSt, DBEditValorSt})
            pinta(w, T == 1, clInactiveBorder);
    }
    // Runs last and on every path, after the rates and values above have been settled.
    dev::CalculaBasePisCofinsLiminar(i, nota());
}

// With type 1 the highlighted amount is not typed; with every other type the user can enter it.
// The edit is set disabled and read-only together, and the background shows which state holds.
void TF_NotasFiscaisDevolucaoItensDetalhe::HabilitaIcmsDestacado(int tipoTributacao)
{
    const bool on = tipoTributacao != 1;
    DBEditIcmsDestacado->setEnabled(on);
    DBEditIcmsDestacado->setReadOnly(!on);
    CorFundo(DBEditIcmsDestacado, on ? frame::clWhite : frame::clMenu);
}

// The return CFOP decides whether DIFAL applies. The page is disabled as well as hidden, and the
// focus code in the tab handler relies on that enabled state.
void TF_NotasFiscaisDevolucaoItensDetalhe::HabilitaAbaDifal()
{
    const bool on = dev::HabilitaAbaDifal(txt(item(), "CODIGO_NATUREZA_DEVOLUCAO"));
    TsDifal->setEnabled(on);
    PageControl1->setTabVisible(PageControl1->indexOf(TsDifal), on);
}

// Shows or hides the side panel and resizes the window to match: 781 wide with the panel and a 187
// pixel description, 573 without it and a 325 pixel one. The labels are set from the situation in
// both cases, but the edits are opened only for a monophasic product.
void TF_NotasFiscaisDevolucaoItensDetalhe::ExibePainelMonofasico(bool produto)
{
    DBTextSituacaoIcms->setFixedWidth(produto ? 187 : 325);
    Pn_TributacaoMonofasica->setVisible(produto);
    // The hidden panel must leave the layout's minimum before the narrower width is set.
    layout()->activate();
    resize(produto ? 781 : 573, height());
    const QString situacao = txt(item(), "SITUACAO_TRIBUTARIA_ICMS");
    AjustaRotulosMonofasico(dev::SituacaoMonofasica(situacao));
    if (produto)
        HabilitaCamposMonofasicos(situacao.right(2));
}

// The same three ICMS edits serve both regimes, so the captions change with the situation. The
// percent sign is hidden for ad rem, where the figure is a value and not a rate.
void TF_NotasFiscaisDevolucaoItensDetalhe::AjustaRotulosMonofasico(bool mono)
{
    LbBaseIcms->setText(mono ? QStringLiteral("Base ICMS Monofásico") : QStringLiteral("Base Cálculo"));
    LbAliquotaIcms->setText(mono ? QStringLiteral("Valor ad rem") : QStringLiteral("Aliq."));
    LbPercentualIcms->setVisible(!mono);
    LbValorIcms->setText(mono ? QStringLiteral("Valor ICMS") : QStringLiteral("Valor Imposto"));
}

// Opens the edits that belong to each monophasic case, given the last two digits of the situation.
// It overrides what AplicaSituacoesTributarias set for the ordinary ICMS edits, so it has to run
// after it.
void TF_NotasFiscaisDevolucaoItensDetalhe::HabilitaCamposMonofasicos(const QString& sufixo)
{
    const std::initializer_list<QWidget*> monofasicos{Edt_qBCMonoReten, Edt_adRemICMSReten, Edt_vICMSMonoReten,
                                                      Edt_PercentualDestino, Rg_MotRedAdRem, Edt_qBCMonoRet,
                                                      Edt_adRemICMSRet, Edt_vICMSMonoRet};
    // Line edits go through Pinta to have their colour changed as well; other controls, such as
    // the radio group, are simply enabled or disabled.
    auto liga = [](QWidget* w, bool on) {
        if (qobject_cast<QLineEdit*>(w))
            pinta(w, on, frame::clMenu);
        else
            w->setEnabled(on);
    };
    // A monophasic product can carry an ordinary situation. The panel's edits are then all closed
    // and the normal rate is opened, with nothing else touched.
    if (!frame::CSTMonofasica(txt(item(), "SITUACAO_TRIBUTARIA_ICMS"))) {
        for (QWidget* w : monofasicos)
            liga(w, false);
        liga(DBEditAliquotaIcms, true);
        return;
    }
    // Text that is not a number converts to 0, which is in none of the cases, so it leaves the
    // edits as they were. "02" converts to 2 and matches.
    const int s = sufixo.toInt();
    if (s != 2 && s != 15 && s != 53 && s != 61)
        return;
    // Reduction belongs to case 15 and deferral to case 53; cases 2 and 61 close both.
    liga(DBEditReducao, s == 15);
    liga(DBEditDiferido, s == 53);
    liga(DBEditIcmsDestacado, false);
    // Everything in the panel is closed first, so switching from case 15 to 61 leaves none of the
    // earlier edits open. Cases 2 and 53 stop at this state.
    for (QWidget* w : monofasicos)
        liga(w, false);
    if (s == 15) {
        liga(Edt_adRemICMSReten, true);
        liga(Edt_PercentualDestino, true);
        liga(Rg_MotRedAdRem, true);
    }
    // Here the tax was withheld earlier, so the ad rem rate of that withholding is entered and the
    // item's own rate is closed.
    if (s == 61) {
        liga(Edt_adRemICMSRet, true);
        liga(DBEditAliquotaIcms, false);
    }
}

// Lets the user pick a situation from a list and then runs the same exit handler as typing does,
// so both ways are validated and calculated alike.
void TF_NotasFiscaisDevolucaoItensDetalhe::b_situacaoClick(QObject*)
{
    // Focus goes to the edit before the list opens, so its enter handler can note the old
    // situation before the choice replaces it.
    if (DBEditSituacaoIcms->isEnabled())
        DBEditSituacaoIcms->setFocus();
    const QVariant escolha = standalone_invoice::Pesquisa5(
        QStringLiteral("SELECT /*PRG #6752*/ Descricao \"Descrição\", Codigo_Situacao_Tributaria \"Situação Tributária\"\n"
                       "  FROM TALVO_FIS.Situacao_Tributaria"),
        2, 2, 1, framework::pgWordSearch);
    // A null result means nothing was picked, and the row stays as it was.
    if (escolha.isNull())
        return;
    item().FieldByName(QStringLiteral("SITUACAO_TRIBUTARIA_ICMS"))->SetAsString(escolha.toString());
    SituacaoIcmsExit(DBEditSituacaoIcms);
}

// Validates a changed situation and recalculates the ICMS from it. The checks come first and leave
// through Abort, so a refused code never reaches the calculations.
void TF_NotasFiscaisDevolucaoItensDetalhe::SituacaoIcmsExit(QObject*)
{
    db::DataSet& i = item();
    const QString situacao = txt(i, "SITUACAO_TRIBUTARIA_ICMS");
    if (situacao == situacaoTributariaICMSAnterior)
        return;
    if (emEdicao(i)) {
        const QVariant descricao =
            frame::BuscaCampoTabela(QStringLiteral("TALVO_FIS.Situacao_Tributaria"), QStringLiteral("Descricao"),
                                    QStringLiteral("Codigo_Situacao_Tributaria"), QString(), situacao);
        i.FieldByName(QStringLiteral("DESCRICAO_SITUACAO_ICMS"))->SetValue(descricao);
        // An empty description is taken as proof that the code does not exist, and covers a blank
        // code too.
        if (descricao.toString().isEmpty()) {
            ui::MessageDlg(QStringLiteral("É necessário informar a situação tributária do ICMS!"), ui::mtError, {ui::mbOK});
            DBEditSituacaoIcms->setFocus();
            ui::Abort();
        }
    }
    // Has to run before aplica, because it judges the change against the old state in estado,
    // which aplica overwrites.
    const QString recusa = dev::ValidaTrocaSituacaoIcms(estado, situacao);
    if (!recusa.isEmpty()) {
        ui::MessageDlg(recusa, ui::mtInformation, {ui::mbOK});
        DBEditSituacaoIcms->setFocus();
        ui::Abort();
    }
    // The list's update writes the situation under its stored name.
    if (emEdicao(i))
        i.FieldByName(QStringLiteral("CODIGO_SITUACAO_TRIBUTARIA"))->SetAsString(situacao);
    // Recorded before the calculations, so a further exit with the same code does nothing. That
    // matters after the list, where the handler has already been called directly and the user then
    // leaves the edit.
    situacaoTributariaICMSAnterior = situacao;
    // Refreshes the taxation type and the monophasic flag first; the calculation below and the
    // branch after it both depend on them.
    aplica();
    dev::CalculaBaseValorIcms(i, nota(), estado, calculoIcms(), [this] { preparaMonofasico(); });
    if (estado.V_TributacaoMonofasica) {
        preparaMonofasico();
        dev::CalculaIcmsMonofasico(i);
    } else {
        // A new situation restarts the highlighted amount from the ICMS just calculated, replacing
        // whatever was typed under the old one.
        if (emEdicao(i))
            poe(i, "VALOR_ICMS_DESTACADO_NFE", num(i, "VALOR_ICMS_NFE"));
        dev::AtualizaIcmsDestacado(i, estado, [this] { aplica(); });
        // Comes last because the update before it may call aplica, which can set the taxation type
        // again.
        HabilitaIcmsDestacado(estado.V_CodigoTipoTributacao);
    }
}

// Works like the ICMS list: focus first, nothing on a null choice, then the exit handler by hand.
void TF_NotasFiscaisDevolucaoItensDetalhe::b_situacao_pisClick(QObject*)
{
    if (DBEditSituacaoPis->isEnabled())
        DBEditSituacaoPis->setFocus();
    const QVariant escolha = standalone_invoice::Pesquisa1(
        {QStringLiteral("SELECT Descricao \"Descrição\", Codigo_Situacao_pis_cofins \"Situação Tributária\" /*PRG# 4489*/"),
         QStringLiteral("FROM talvo_fis.situacao_tributaria_pis_cofins")},
        {}, 2, false);
    if (escolha.isNull())
        return;
    item().FieldByName(QStringLiteral("SITUACAO_TRIBUTARIA_PIS"))->SetAsString(escolha.toString());
    SituacaoPisExit(DBEditSituacaoPis);
}

// Validates the shared PIS/COFINS situation and reapplies the rules. An unchanged or blank code
// returns at once, so unlike ICMS a blank raises no error here.
void TF_NotasFiscaisDevolucaoItensDetalhe::SituacaoPisExit(QObject*)
{
    db::DataSet& i = item();
    const QString situacao = txt(i, "SITUACAO_TRIBUTARIA_PIS");
    if (situacao == situacaoTributariaPISCOFINSAnterior || DBEditSituacaoPis->text().trimmed().isEmpty())
        return;
    const QVariant descricao =
        frame::BuscaCampoTabela(QStringLiteral("TALVO_FIS.Situacao_Tributaria_pis_cofins"), QStringLiteral("Descricao"),
                                QStringLiteral("Codigo_Situacao_pis_cofins"), QString(), situacao);
    if (descricao.toString().isEmpty()) {
        ui::MessageDlg(QStringLiteral("Situação Tributária Inválida."), ui::mtError, {ui::mbOK});
        // An invalid code is removed from both contributions before focus returns, so they are not
        // left with different situations.
        if (emEdicao(i)) {
            i.FieldByName(QStringLiteral("SITUACAO_TRIBUTARIA_PIS"))->Clear();
            i.FieldByName(QStringLiteral("SITUACAO_TRIBUTARIA_COFINS"))->Clear();
        }
        DBEditSituacaoPis->setFocus();
        ui::Abort();
    }
    situacaoTributariaPISCOFINSAnterior = situacao;
    if (emEdicao(i)) {
        i.FieldByName(QStringLiteral("DESCRICAO_SITUACAO_PIS"))->SetValue(descricao);
        i.FieldByName(QStringLiteral("ST_NOTA_ENTRADA_PIS_COFINS"))->SetAsString(situacao);
    }
    // The new code is passed for both COFINS and PIS, since the tab has one edit for the two.
    AplicaSituacoesTributarias(txt(i, "SITUACAO_TRIBUTARIA_ICMS"), txt(i, "SITUACAO_TRIBUTARIA_IPI"), situacao, situacao);
}

// Reopens the parent's state query for the item's outgoing invoice and returns the state it finds.
// The CFOP code calls it each time instead of trusting an earlier result, because the parent's
// query is shared and may be on another invoice.
QString TF_NotasFiscaisDevolucaoItensDetalhe::refrescaUF()
{
    return ReabreUF(*detalhe_->Q_UF, item().FieldByName(QStringLiteral("SEQUENCIAL_NOTA_SAIDA"))->Value());
}

// Offers the list of CFOPs. The nature type is restricted only if valida_cfop is 1, in which case
// it is worked out from the company's state and the invoice's state; otherwise the type stays
// empty.
void TF_NotasFiscaisDevolucaoItensDetalhe::b_naturezaClick(QObject*)
{
    if (DBEditCFOP->isEnabled())
        DBEditCFOP->setFocus();
    const QString uf = refrescaUF();
    QString tipo;
    if (detalhe_->valida_cfop == 1)
        tipo = TipoNaturezaExigido(txt(nota(), "UF_EMPRESA"), uf);
    const QString sql = SqlPesquisaNatureza(QStringLiteral("/*PRG #6752*/"), tipo,
                                            tipo == QLatin1String("DE") ? QStringLiteral("Nome") : QStringLiteral("Descrição"));
    const QVariant escolha = standalone_invoice::Pesquisa5(sql, 2, 2, 1, framework::pgWordSearch);
    if (escolha.isNull())
        return;
    // The chosen code is written first, because CfopExit reads it back from the row for its query.
    item().FieldByName(QStringLiteral("CODIGO_NATUREZA_DEVOLUCAO"))->SetValue(escolha);
    CfopExit(DBEditCFOP);
}

// Checks the typed or chosen CFOP, fills in its description and adjusts what depends on it.
// Outside edit or insert, or with a blank code, it does nothing but refresh the DIFAL tab.
void TF_NotasFiscaisDevolucaoItensDetalhe::CfopExit(QObject*)
{
    // Its destructor updates the DIFAL tab on every way out: the early return, the normal end, and
    // an exception unwinding from a refusal. A plain call at the end would miss the first and the
    // last.
    struct Fim {
        TF_NotasFiscaisDevolucaoItensDetalhe* j;
        ~Fim() { j->HabilitaAbaDifal(); }
    } fim{this};
    db::DataSet& i = item();
    if (!emEdicao(i) || DBEditCFOP->text().trimmed().isEmpty())
        return;
    const QString uf = refrescaUF();
    // Only operations of kind 'S' are searched, so a CFOP that exists with another OPERACAO gets
    // the same "inexistente" refusal as an unknown one.
    auto q = AbreConsulta({QStringLiteral("SELECT /*PRG #6752*/ OPERACAO, TIPO_NATUREZA, NOME"),
                           QStringLiteral("  FROM TALVO_MAT.NATUREZA_OPERACAO"),
                           QStringLiteral(" WHERE CODIGO_NATUREZA_OPERACAO = :CODIGO_NATUREZA_OPERACAO"),
                           QStringLiteral("   AND OPERACAO      = 'S' ")},
                          {{QStringLiteral("CODIGO_NATUREZA_OPERACAO"),
                            i.FieldByName(QStringLiteral("CODIGO_NATUREZA_DEVOLUCAO"))->Value()}});
    // The lines after this read the query's row, so they count on the refusal leaving the handler.
    if (q->IsEmpty())
        RecusaCampo(DBEditCFOP, QStringLiteral("Natureza de Operação inexistente !"));
    const QString tipo = q->FieldByName(QStringLiteral("TIPO_NATUREZA"))->AsString();
    // The rule gets valida_cfop too, so it can depend on the same setting as the list. An empty
    // text means accepted.
    const QString recusa = RecusaNaturezaOperacao(detalhe_->valida_cfop, tipo, txt(nota(), "UF_EMPRESA"), uf);
    if (!recusa.isEmpty())
        RecusaCampo(DBEditCFOP, recusa);
    i.FieldByName(QStringLiteral("DESCRICAO_NATUREZA_OPERACAO"))->SetValue(q->FieldByName(QStringLiteral("NOME"))->Value());
    // Uses the operation and type just read from the table, not those stored in the item row,
    // since the row may still describe the previous CFOP.
    configurarDief(q->FieldByName(QStringLiteral("OPERACAO"))->AsString(), tipo, num(i, "VALOR_ICMS_ST"));
}

// The routine gets the question and aplica as callbacks, so it decides when to ask and when to
// refresh. It returns the reason for a refusal, and an empty text shows no message.
void TF_NotasFiscaisDevolucaoItensDetalhe::btnCalcularDifalClick(QObject*)
{
    const QString recusa = dev::CalcularDifalBotao(
        item(), nota(),
        [] {
            return ui::MessageBox(QStringLiteral("Deseja recalcular o DIFAL? Os valores da aba DIFAL serão atualizados."),
                                  QString(), ui::MB_YESNO | ui::MB_ICONQUESTION) == ui::IDYES;
        },
        [this] { aplica(); });
    if (!recusa.isEmpty())
        ui::MessageDlg(recusa, ui::mtError, {ui::mbOK});
}

// Offers the DIEF operation for nature type "DE" alone. For any other type the combo is closed and
// the stored operation is cleared, so the row does not keep a choice the user can no longer see or
// change. The list is reopened in both cases.
void TF_NotasFiscaisDevolucaoItensDetalhe::configurarDief(const QString& p_operacao, const QString& p_localOperacao,
                                                          double p_valorImposto)
{
    const bool dentro = p_localOperacao == QLatin1String("DE");
    lkpcb_Dief->setEnabled(dentro);
    // Clearing waits for edit or insert, because FormShow also comes through here with rows that
    // are only browsed.
    if (!dentro && emEdicao(item()))
        item().FieldByName(QStringLiteral("OPERACAO_ST_DIEF"))->Clear();
    ReabreOperacoesDief(*qryDief, p_operacao, p_localOperacao, p_valorImposto);
    // Reopening the list refreshes the combo, which takes its state from the row again.
    lkpcb_Dief->setEnabled(dentro);
}

} // namespace talvo::invoice_maintenance
