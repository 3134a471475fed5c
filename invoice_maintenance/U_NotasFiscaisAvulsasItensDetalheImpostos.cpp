// The stand-alone item window's tax tabs: ICMS with the relief, ICMS ST, PIS/COFINS,
// the monophasic fuel ICMS panel and the DIFAL tab, with their edit handlers.

#include "invoice_maintenance/U_NotasFiscaisAvulsasItensDetalhe.h"

#include "frame/U_Desktop.h"
#include "frame/U_RotinasBanco.h"
#include "invoice_maintenance/CamposItem.h"
#include "invoice_maintenance/ComponentesItem.h"
#include "invoice_maintenance/ImpostoItemSaida.h"
#include "invoice_maintenance/U_NotasFiscaisDetalhe.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Guard.h"

#include <QGridLayout>
#include <QVBoxLayout>

namespace talvo::invoice_maintenance {

using campos::emEdicao;
using campos::num;
using campos::poe;
using campos::txt;

namespace {

// Compares the full three-character code, so "15" or an empty situation gives false. Callers that
// need the two-digit form cut it from the code separately.
bool situacaoMonofasica(const QString& s)
{
    return s == QLatin1String("002") || s == QLatin1String("015") || s == QLatin1String("053") ||
           s == QLatin1String("061");
}

// Used for the remembered old values: a blank or negative number becomes 0, so a field holding -2
// is remembered as 0 and counts as changed on exit.
double positivo(double v) { return v > 0 ? v : 0; }

} // namespace

// Creates the controls of the six tax pages and lays them out. The pages must already exist, since
// each is the parent of its controls, and the method is meant for a single run: Qt refuses a
// second layout on a widget that already has one.
void TF_NotasFiscaisAvulsasItensDetalhe::criaImpostos()
{
    // The helper holds the data source, so each call below needs to name just the parent page, the
    // object name and the row's field.
    const CamposItem c(detalhe_->DS_Item_Servico, 90);
    const auto rotulo = &CamposItem::rotulo;
    auto linha = [](std::initializer_list<QWidget*> ws) { return CamposItem::linha(ws); };
    const QStringList simNao{QStringLiteral("Sim"), QStringLiteral("Não")};
    // Matched by position with simNao: "Sim" stands for the stored value "1" and "Não" for "3".
    // Both modality groups, ICMS and ICMS ST, use the pair, so the two lists must keep the same
    // order and length.
    const QStringList umTres{QStringLiteral("1"), QStringLiteral("3")};

    // ICMS, with the monophasic panel at its right.
    DBEditSituacaoIcms = c.texto(TsIcms, "DBEditSituacaoIcms", "CODIGO_SITUACAO_TRIBUTARIA");
    DBEditSituacaoIcms->setFixedWidth(50);
    b_situacao = CamposItem::pesquisa(TsIcms, "b_situacao");
    DBTextSituacaoIcms = c.exibe(TsIcms, "DBTextSituacaoIcms", "DESCRICAO_SITUACAO_ICMS");
    DBTextSituacaoIcms->setWordWrap(true);
    RgModalidade = c.radio(TsIcms, "RgModalidade", "Base ICMS calculada com Pauta", "MODALIDADE_ICMS", simNao, umTres);
    // The ICMS modality is displayed but cannot be changed here, unlike RgModalidadeSt on the next
    // page, which is left enabled.
    RgModalidade->setEnabled(false);
    DBEditBaseIcms = c.numero(TsIcms, "DBEditBaseIcms", "BASE_CALCULO_ICMS", 2);
    DBEditAliquotaIcms = c.numero(TsIcms, "DBEditAliquotaIcms", "ALIQUOTA_ICMS_NFE", 4);
    DBEditReducao = c.numero(TsIcms, "DBEditReducao", "REDUCAO_BASE_ICMS", 4);
    DBEditDiferido = c.numero(TsIcms, "DBEditDiferido", "ICMS_DIFERIDO", 4);
    DBEditValorIcms = c.numero(TsIcms, "DBEditValorIcms", "VALOR_ICMS_NFE", 2);
    edtAliquotaDesoneracao = c.numero(TsIcms, "edtAliquotaDesoneracao", "ALIQUOTA_DESONERACAO", 4);
    edtValorDesoneracao = c.numero(TsIcms, "edtValorDesoneracao", "VALOR_DESONERACAO", 2);
    // The false flag is the same one HabilitaCamposMonofasicos passes to switch a field off, so
    // the base and the tax value start closed to typing.
    Pinta(DBEditBaseIcms, false, clBtnFace);
    Pinta(DBEditValorIcms, false, clBtnFace);
    LbBaseIcms = rotulo(TsIcms, "Base Cálculo");
    LbAliquotaIcms = rotulo(TsIcms, "Aliq.");
    LbPercentualIcms = rotulo(TsIcms, "%");
    LbValorIcms = rotulo(TsIcms, "Valor Imposto");
    // Created without a parent because the page's real layout is the horizontal one made further
    // down; adding the grid to that layout is what gives it an owner.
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
    gi->addLayout(linha({DBEditReducao, rotulo(TsIcms, " % ")}), 4, 1);
    gi->addWidget(rotulo(TsIcms, "ICMS Diferido"), 5, 0);
    gi->addLayout(linha({DBEditDiferido, rotulo(TsIcms, " % ")}), 5, 1);
    gi->addWidget(LbValorIcms, 6, 0);
    gi->addWidget(DBEditValorIcms, 6, 1);
    gi->addWidget(rotulo(TsIcms, "Alíquota Desoneração"), 2, 2);
    gi->addLayout(linha({edtAliquotaDesoneracao, rotulo(TsIcms, " % ")}), 2, 3);
    gi->addWidget(rotulo(TsIcms, "Valor Desoneração"), 3, 2);
    gi->addWidget(edtValorDesoneracao, 3, 3);
    // The fields fill rows 0 to 6, so the empty row 7 takes the spare height and keeps them
    // together at the top.
    gi->setRowStretch(7, 1);

    Pn_TributacaoMonofasica = new QGroupBox(QStringLiteral("Tributação Monofásica"), TsIcms);
    Pn_TributacaoMonofasica->setObjectName(QStringLiteral("Pn_TributacaoMonofasica"));
    auto* reten = new QGroupBox(QStringLiteral("ICMS sujeito a Retenção"), Pn_TributacaoMonofasica);
    auto* ret = new QGroupBox(QStringLiteral("ICMS Retido Anteriormente"), Pn_TributacaoMonofasica);
    Edt_qBCMonoReten = c.numero(reten, "Edt_qBCMonoReten", "QBCMONORETEN", 4);
    Edt_adRemICMSReten = c.numero(reten, "Edt_adRemICMSReten", "ADREMICMSRETEN", 4);
    Edt_vICMSMonoReten = c.numero(reten, "Edt_vICMSMonoReten", "VICMSMONORETEN", 2);
    Edt_qBCMonoRet = c.numero(ret, "Edt_qBCMonoRet", "QBCMONORET", 4);
    Edt_adRemICMSRet = c.numero(ret, "Edt_adRemICMSRet", "ADREMICMSRET", 4);
    Edt_vICMSMonoRet = c.numero(ret, "Edt_vICMSMonoRet", "VICMSMONORET", 2);
    // Both values are results of the monophasic calculation. No branch of
    // HabilitaCamposMonofasicos switches them on again, so they stay closed while the ad rem rates
    // beside them open and close.
    CamposItem::desliga({Edt_vICMSMonoReten, Edt_vICMSMonoRet});
    // Lays out one three-row group: base, ad rem rate and value. The flag adds a "%" label after
    // the rate, which the first group has and the second does not.
    auto grupoMono = [&](QGroupBox* g, QWidget* base, QWidget* adrem, bool percentual, QWidget* valor) {
        auto* l = new QGridLayout(g);
        l->addWidget(rotulo(g, "Base Cálculo"), 0, 0);
        l->addWidget(base, 0, 1);
        l->addWidget(rotulo(g, "Valor ad rem"), 1, 0);
        l->addLayout(percentual ? linha({adrem, rotulo(g, "%")}) : linha({adrem}), 1, 1);
        l->addWidget(rotulo(g, "Valor ICMS"), 2, 0);
        l->addWidget(valor, 2, 1);
    };
    grupoMono(reten, Edt_qBCMonoReten, Edt_adRemICMSReten, true, Edt_vICMSMonoReten);
    grupoMono(ret, Edt_qBCMonoRet, Edt_adRemICMSRet, false, Edt_vICMSMonoRet);
    auto* vm = new QVBoxLayout(Pn_TributacaoMonofasica);
    vm->addWidget(reten);
    vm->addWidget(ret);
    vm->addStretch(1);
    // Becomes the layout of the page and takes over the grid. The stretch of 1 gives spare width
    // to the fields, so the panel keeps its natural width and can be hidden without rearranging
    // the grid.
    auto* hi = new QHBoxLayout(TsIcms);
    hi->setContentsMargins(4, 4, 4, 4);
    hi->addLayout(gi, 1);
    hi->addWidget(Pn_TributacaoMonofasica);

    // ICMS ST.
    RgModalidadeSt = c.radio(TsIcmsSt, "RgModalidadeSt", "Base ICMS calculada com Pauta", "MODALIDADE_ICMS_ST", simNao, umTres);
    DBEditBaseSt = c.numero(TsIcmsSt, "DBEditBaseSt", "BASE_CALCULO_ICMS_ST", 2);
    DBEditAliquotaSt = c.numero(TsIcmsSt, "DBEditAliquotaSt", "ALIQUOTA_ICMS_ST", 4);
    DBEditReducaoSt = c.numero(TsIcmsSt, "DBEditReducaoSt", "REDUCAO_BASE_ICMS_ST", 4);
    DBEditValorSt = c.numero(TsIcmsSt, "DBEditValorSt", "VALOR_ICMS_ST", 2);
    lkpcb_Dief = new dataaware::TDBLookupComboBox(TsIcmsSt);
    lkpcb_Dief->setObjectName(QStringLiteral("lkpcb_Dief"));
    // The CODIGO of the chosen entry is what goes into the item's OPERACAO_ST_DIEF; DESCRITIVO is
    // the text the user sees in the list.
    lkpcb_Dief->SetKeyField(QStringLiteral("CODIGO"));
    lkpcb_Dief->SetListField(QStringLiteral("DESCRITIVO"));
    lkpcb_Dief->SetDataSource(detalhe_->DS_Item_Servico);
    lkpcb_Dief->SetDataField(QStringLiteral("OPERACAO_ST_DIEF"));
    lkpcb_Dief->setMinimumWidth(300);
    auto* lst = new QGridLayout(TsIcmsSt);
    lst->addWidget(RgModalidadeSt, 0, 0, 1, 2);
    // Row 0 already holds the modality group. The counter advances in the second addWidget of each
    // pass, after the label has used the same row, so the five fields take rows 1 to 5 and the
    // stretch lands on row 6.
    int r = 1;
    for (auto [t, w] : std::initializer_list<std::pair<const char*, QWidget*>>{
             {"Base Cálculo", DBEditBaseSt}, {"Aliq. %", DBEditAliquotaSt}, {"Aliq. Redução %", DBEditReducaoSt},
             {"Valor Imposto", DBEditValorSt}, {"Operação DIEF", lkpcb_Dief}}) {
        lst->addWidget(rotulo(TsIcmsSt, t), r, 0);
        lst->addWidget(w, r++, 1, Qt::AlignLeft);
    }
    lst->setRowStretch(r, 1);

    // IPI: shown only.
    DBEditSituacaoIpi = c.texto(TsIpi, "DBEditSituacaoIpi", "SITUACAO_TRIBUTARIA_IPI");
    DBEditSituacaoIpi->setFixedWidth(50);
    b_situacao_ipi = CamposItem::pesquisa(TsIpi, "b_situacao_ipi");
    DBTextSituacaoIpi = c.exibe(TsIpi, "DBTextSituacaoIpi", "DESCRICAO_SITUACAO_IPI");
    DBEditBaseIpi = c.numero(TsIpi, "DBEditBaseIpi", "BASE_CALCULO_IPI", 2);
    DBEditAliquotaIpi = c.numero(TsIpi, "DBEditAliquotaIpi", "ALIQUOTA_IPI_NFE", 4);
    DBEditValorIpi = c.numero(TsIpi, "DBEditValorIpi", "VALOR_IPI_NFE", 2);
    // The search button is switched off along with the fields, and ligaImpostos attaches nothing
    // to this page, so no recalculation starts from here.
    CamposItem::desliga({DBEditSituacaoIpi, b_situacao_ipi, DBEditBaseIpi, DBEditAliquotaIpi, DBEditValorIpi});
    auto* lipi = new QGridLayout(TsIpi);
    lipi->addWidget(rotulo(TsIpi, "Situação Tributária IPI"), 0, 0);
    lipi->addLayout(linha({DBEditSituacaoIpi, b_situacao_ipi, DBTextSituacaoIpi}), 0, 1);
    lipi->addWidget(rotulo(TsIpi, "Base Cálculo"), 1, 0);
    lipi->addWidget(DBEditBaseIpi, 1, 1);
    lipi->addWidget(rotulo(TsIpi, "Aliq. %"), 2, 0);
    lipi->addWidget(DBEditAliquotaIpi, 2, 1);
    lipi->addWidget(rotulo(TsIpi, "Valor Imposto"), 3, 0);
    lipi->addWidget(DBEditValorIpi, 3, 1);
    lipi->setRowStretch(4, 1);

    // PIS/COFINS: one situation for both.
    DBEditSituacaoPis = c.texto(TsPisCofins, "DBEditSituacaoPis", "SITUACAO_TRIBUTARIA_PIS");
    DBEditSituacaoPis->setFixedWidth(50);
    b_situacao_pis = CamposItem::pesquisa(TsPisCofins, "b_situacao_pis");
    DBTextSituacaoPis = c.exibe(TsPisCofins, "DBTextSituacaoPis", "DESCRICAO_SITUACAO_PIS");
    DBEditBasePis = c.numero(TsPisCofins, "DBEditBasePis", "BASE_CALCULO_PIS", 2);
    DBEditAliquotaPis = c.numero(TsPisCofins, "DBEditAliquotaPis", "ALIQUOTA_PERCENTUAL_PIS", 4);
    DBEditValorPis = c.numero(TsPisCofins, "DBEditValorPis", "VALOR_PIS_NFE", 2);
    DBEditBaseCofins = c.numero(TsPisCofins, "DBEditBaseCofins", "BASE_CALCULO_COFINS", 2);
    DBEditAliquotaCofins = c.numero(TsPisCofins, "DBEditAliquotaCofins", "ALIQUOTA_PERCENTUAL_COFINS", 4);
    DBEditValorCofins = c.numero(TsPisCofins, "DBEditValorCofins", "VALOR_COFINS_NFE", 2);
    // PIS and COFINS values are calculated from the bases and rates when one of those four fields
    // is left, so they are closed to typing.
    Pinta(DBEditValorPis, false, clBtnFace);
    Pinta(DBEditValorCofins, false, clBtnFace);
    edtNaturezaReceita = c.texto(TsPisCofins, "edtNaturezaReceita", "CODIGO_NATUREZA_RECEITA");
    edtNaturezaReceita->setFixedWidth(50);
    btnNaturezaReceita = CamposItem::pesquisa(TsPisCofins, "btnNaturezaReceita");
    txtNaturezaReceita = c.exibe(TsPisCofins, "txtNaturezaReceita", "DESCRICAO_NATUREZA_RECEITA");
    auto* lpc = new QGridLayout(TsPisCofins);
    lpc->addWidget(rotulo(TsPisCofins, "Situação Tributária"), 0, 0);
    lpc->addLayout(linha({DBEditSituacaoPis, b_situacao_pis, DBTextSituacaoPis}), 0, 1, 1, 3);
    lpc->addWidget(rotulo(TsPisCofins, "Base Cálculo PIS"), 1, 0);
    lpc->addWidget(DBEditBasePis, 1, 1);
    lpc->addWidget(rotulo(TsPisCofins, "Base Cálculo COFINS"), 1, 2);
    lpc->addWidget(DBEditBaseCofins, 1, 3);
    lpc->addWidget(rotulo(TsPisCofins, "Aliquota PIS %"), 2, 0);
    lpc->addWidget(DBEditAliquotaPis, 2, 1);
    lpc->addWidget(rotulo(TsPisCofins, "Aliquota COFINS %"), 2, 2);
    lpc->addWidget(DBEditAliquotaCofins, 2, 3);
    lpc->addWidget(rotulo(TsPisCofins, "Valor PIS"), 3, 0);
    lpc->addWidget(DBEditValorPis, 3, 1);
    lpc->addWidget(rotulo(TsPisCofins, "Valor COFINS"), 3, 2);
    lpc->addWidget(DBEditValorCofins, 3, 3);
    lpc->addWidget(rotulo(TsPisCofins, "Natureza Receita"), 4, 0);
    lpc->addLayout(linha({edtNaturezaReceita, btnNaturezaReceita, txtNaturezaReceita}), 4, 1, 1, 3);
    lpc->setRowStretch(5, 1);

    // Other taxes.
    DBEditINSS = c.numero(TsOutros, "DBEditINSS", "INSS", 2);
    DBEditIRRF = c.numero(TsOutros, "DBEditIRRF", "IRRF", 2);
    DBEditISS = c.numero(TsOutros, "DBEditISS", "ISS", 2);
    auto* lo = new QGridLayout(TsOutros);
    // Reuses the counter from the ST page, so it has to restart at 0. After the three fields it is
    // 3, the first empty row, which takes the stretch.
    r = 0;
    for (auto [t, w] : std::initializer_list<std::pair<const char*, QWidget*>>{
             {"INSS", DBEditINSS}, {"IRRF", DBEditIRRF}, {"ISS", DBEditISS}}) {
        lo->addWidget(rotulo(TsOutros, t), r, 0);
        lo->addLayout(linha({w, rotulo(TsOutros, "%")}), r++, 1);
    }
    lo->setRowStretch(r, 1);

    // DIFAL.
    DB_BaseCalcUFTermino = c.numero(TabDIFAL, "DB_BaseCalcUFTermino", "BASE_CALCULO_ICMS_UF_DESTINO", 2);
    Db_AliquotaUFTermino = c.numero(TabDIFAL, "Db_AliquotaUFTermino", "ALIQ_ICMS_INTERNA_UF_DESTINO", 4);
    DB_AliquotaReducaoUFTermino = c.numero(TabDIFAL, "DB_AliquotaReducaoUFTermino", "ALIQ_INT_REDUCAO_DEST_DIFAL", 4);
    DB_AliquotaInterEstadual = c.numero(TabDIFAL, "DB_AliquotaInterEstadual", "ALIQUOTA_ICMS_INTER", 4);
    // Disabled as well as hidden further down, so it could not be edited even if the row were made
    // visible.
    DB_AliquotaInterEstadual->setEnabled(false);
    DB_PercentualPartilha = c.numero(TabDIFAL, "DB_PercentualPartilha", "PERCENTUAL_ICMS_INTER_PART", 4);
    DB_ValorICMSInicio = c.numero(TabDIFAL, "DB_ValorICMSInicio", "VALOR_ICMS_INTER_UF_REM", 2);
    DB_ValorICMSTermino = c.numero(TabDIFAL, "DB_ValorICMSTermino", "VALOR_ICMS_INTER_UF_DESTINO", 2);
    DB_PercentualCombatePobreza = c.numero(TabDIFAL, "DB_PercentualCombatePobreza", "PERCENTUAL_COMBATE_POBREZA", 4);
    DB_ValorCombatePobreza = c.numero(TabDIFAL, "DB_ValorCombatePobreza", "VALOR_COMBATE_POBREZA", 2);
    btnCalculoDifal1 = new dataaware::TSpeedButton(QStringLiteral("btnCalculoDifal1"), QStringLiteral("Calcular"), QString(),
                                                   TabDIFAL);
    auto* ld = new QGridLayout(TabDIFAL);
    r = 0;
    // Adds one label and field pair at the current row, starting at the given column, and moves
    // the shared counter on. The label is returned so that a caller can hide it, since hiding the
    // field alone would leave its title behind.
    auto campoDifal = [&](int col, const char* titulo, QWidget* w, bool percentual) {
        QLabel* l = rotulo(TabDIFAL, titulo);
        ld->addWidget(l, r, col);
        ld->addLayout(percentual ? linha({w, rotulo(TabDIFAL, " % ")}) : linha({w}), r++, col + 1);
        return l;
    };
    campoDifal(0, "Base Calc. UF Término", DB_BaseCalcUFTermino, false);
    campoDifal(0, "Aliquota UF Término", Db_AliquotaUFTermino, true);
    campoDifal(0, "Aliquota Redução UF Término", DB_AliquotaReducaoUFTermino, true);
    campoDifal(0, "Percentual Partilha", DB_PercentualPartilha, true);
    // Shown only as the calculation writes it: the row stays hidden.
    campoDifal(0, "Aliquota InterEstadual", DB_AliquotaInterEstadual, false)->hide();
    DB_AliquotaInterEstadual->hide();
    // Starts the right-hand column again at the top. The left one used rows 0 to 4, counting the
    // hidden row.
    r = 0;
    campoDifal(2, "Valor ICMS Início", DB_ValorICMSInicio, false);
    campoDifal(2, "Valor ICMS Término", DB_ValorICMSTermino, false);
    campoDifal(2, "Percentual Combate Pobreza", DB_PercentualCombatePobreza, true);
    campoDifal(2, "Valor Combate Pobreza", DB_ValorCombatePobreza, false);
    // The four fields of the right-hand column leave the counter at 4, which puts the button
    // directly below them in the field column. Row 6 lies below everything on the page and takes
    // the spare height.
    ld->addWidget(btnCalculoDifal1, r, 3);
    ld->setRowStretch(6, 1);
}

// Attaches the enter and exit handlers of the tax fields, the DIFAL button and the tab change. The
// controls and PageControl1 must exist first, because they are dereferenced at once. Each enter
// handler records the value that its exit handler later compares.
void TF_NotasFiscaisAvulsasItensDetalhe::ligaImpostos()
{
    DBEditBaseIcms->OnExit = [this](QObject*) { calculaICMS(); };
    // The monophasic calculation needs a product row (TIPO "P") as well as an active panel; a
    // service or raw material row takes the ordinary ICMS path.
    DBEditAliquotaIcms->OnExit = [this](QObject*) {
        if (txt(item(), "TIPO") == QLatin1String("P") && monofasicoAtivo())
            CalculaIcmsMonofasico();
        else
            calculaICMS();
    };
    DBEditDiferido->OnExit = [this](QObject*) {
        if (monofasicoAtivo())
            CalculaIcmsMonofasico();
        else
            calculaICMS();
    };
    // Reads the stored value from the row before the user types, which gives the exit handler its
    // point of comparison.
    DBEditReducao->OnEnter = [this](QObject*) { old_reducao_base_icms = positivo(num(item(), "REDUCAO_BASE_ICMS")); };
    DBEditReducao->OnExit = [this](QObject* s) { DBEditReducaoExit(s); };
    edtAliquotaDesoneracao->OnEnter = [this](QObject*) {
        old_aliquota_desoneracao = positivo(num(item(), "ALIQUOTA_DESONERACAO"));
    };
    edtAliquotaDesoneracao->OnExit = [this](QObject* s) { edtAliquotaDesoneracaoExit(s); };
    // One handler serves all three inputs because the ST value is calculated from the whole row,
    // whichever of them was left.
    for (dataaware::TDBNumEdit* e : {DBEditAliquotaSt, DBEditBaseSt, DBEditReducaoSt})
        e->OnExit = [this](QObject*) { avulsa::CalculaValorIcmsST(item()); };
    // The first flag selects the tax, false for PIS and true for COFINS. The second tells which
    // field was left, false for the base and true for the rate. Leaving the COFINS rate therefore
    // passes true, true.
    DBEditBasePis->OnExit = [this](QObject*) { avulsa::CalculaValorPisCofins(item(), false, false); };
    DBEditAliquotaPis->OnExit = [this](QObject*) { avulsa::CalculaValorPisCofins(item(), false, true); };
    DBEditBaseCofins->OnExit = [this](QObject*) { avulsa::CalculaValorPisCofins(item(), true, false); };
    DBEditAliquotaCofins->OnExit = [this](QObject*) { avulsa::CalculaValorPisCofins(item(), true, true); };
    Edt_adRemICMSReten->OnEnter = [this](QObject*) { old_adRemICMSReten = positivo(num(item(), "ADREMICMSRETEN")); };
    Edt_adRemICMSReten->OnExit = [this](QObject* s) { Edt_adRemICMSRetenExit(s); };
    Edt_adRemICMSRet->OnEnter = [this](QObject*) { old_adRemICMSRet = positivo(num(item(), "ADREMICMSRET")); };
    Edt_adRemICMSRet->OnExit = [this](QObject* s) { Edt_adRemICMSRetExit(s); };
    btnCalculoDifal1->OnClick = [this](QObject* s) { btnCalculoDifal1Click(s); };
    // Qt sends this signal when the current tab changes, by a click or from code, and not when the
    // selected tab is clicked again. Using this window as the context object ends the connection
    // when the window is destroyed.
    QObject::connect(PageControl1, &QTabWidget::currentChanged, this, [this](int) {
        if (PageControl1->currentWidget() == TabDIFAL)
            TabDIFALShow(TabDIFAL);
    });
}

// Decides between the two ICMS calculations. The panel and the situation are both needed: a fuel
// item with an ordinary situation shows the panel but still uses the ordinary calculation.
bool TF_NotasFiscaisAvulsasItensDetalhe::monofasicoAtivo()
{
    // isVisibleTo ignores whether the window itself is on screen yet, which isVisible would not; a
    // hidden parent between the panel and the window still makes it false.
    return Pn_TributacaoMonofasica->isVisibleTo(this) && situacaoMonofasica(txt(item(), "CODIGO_SITUACAO_TRIBUTARIA"));
}

// The avulsa qualifier is required, since the plain name would find this member instead of the
// free function.
void TF_NotasFiscaisAvulsasItensDetalhe::calculaICMS() { avulsa::calculaICMS(item()); }

// Needs the invoice and the shared state besides the item, and passes the returned text straight
// to mostra.
void TF_NotasFiscaisAvulsasItensDetalhe::CalculaDesoneracao() { mostra(avulsa::CalculaDesoneracao(item(), nota(), estado)); }

// Takes the ICMS defaults of the product's group into the window. The argument is ignored. A
// reduction already in the row wins: with 5 in the row and 10 in the group, 5 stays; with 0 in the
// row, 10 is written if the other conditions hold.
void TF_NotasFiscaisAvulsasItensDetalhe::exitProduto(bool)
{
    db::DataSet& i = item();
    // Outside edit mode the row cannot take a default, so the shared state is left as it was too.
    if (!emEdicao(i))
        return;
    const avulsa::GrupoIcmsItem g = avulsa::GrupoIcmsProdutoBase(i, nota());
    if (!g.encontrado)
        return;
    // Stored before the reduction is considered, so the deferral reaches later calculations even
    // when no default is written.
    estado.vicmsDiferidoGrupoICMS = g.icmsDiferido;
    // The enabled test matters: HabilitaCamposMonofasicos closes the reduction field for the four
    // monophasic situations, and the group's default must not slip in behind a closed field.
    if (estado.V_PossuiResolucaoSefaz_33 == 1 && num(i, "REDUCAO_BASE_ICMS") == 0 && g.reducao > 0 &&
        DBEditReducao->isEnabled())
        poe(i, "REDUCAO_BASE_ICMS", g.reducao);
}

// Recalculates when the reduction really changed. Entering with 10 and leaving with 10 does
// nothing; leaving with 12 runs the monophasic or the relief calculation and then remembers 12.
void TF_NotasFiscaisAvulsasItensDetalhe::DBEditReducaoExit(QObject*)
{
    // Reads the row, so it depends on the edit having written its value there before OnExit runs.
    const double v = num(item(), "REDUCAO_BASE_ICMS");
    if (v == old_reducao_base_icms)
        return;
    if (monofasicoAtivo())
        CalculaIcmsMonofasico();
    else
        CalculaDesoneracao();
    // Comes last, so a calculation that throws leaves the earlier value in place and the change is
    // not taken as handled.
    old_reducao_base_icms = positivo(v);
}

// Works like the reduction handler but without a monophasic branch, because this field is switched
// off for the four monophasic situations.
void TF_NotasFiscaisAvulsasItensDetalhe::edtAliquotaDesoneracaoExit(QObject*)
{
    const double v = num(item(), "ALIQUOTA_DESONERACAO");
    if (v == old_aliquota_desoneracao)
        return;
    CalculaDesoneracao();
    old_aliquota_desoneracao = positivo(v);
}

// Brings the ICMS page in line with the item: panel, widths, labels and, for fuel, the open
// fields. It also serves as the callback of the monophasic calculations, so it must tolerate being
// called repeatedly for the same row.
void TF_NotasFiscaisAvulsasItensDetalhe::ExibePainelMonofasico(bool combustivel)
{
    // The description gives up width when the panel is shown, 193 instead of 439, so that both fit
    // beside each other in the window.
    DBTextSituacaoIcms->setFixedWidth(combustivel ? 193 : 439);
    Pn_TributacaoMonofasica->setVisible(combustivel);
    // The hidden panel must leave the layout's minimum before the narrower width is set.
    layout()->activate();
    // Changes just the width, 785 with the panel and 666 without it; the height the window has at
    // that moment is kept.
    resize(combustivel ? 785 : 666, height());
    const QString situacao = txt(item(), "CODIGO_SITUACAO_TRIBUTARIA");
    // The labels follow the situation and not the product, so they are adjusted even when the
    // panel is hidden.
    ajustaRotulos(situacaoMonofasica(situacao));
    if (combustivel)
        HabilitaCamposMonofasicos(situacao.right(2));
}

// Opens and closes the ICMS fields by situation. For the four codes handled, reduction and relief
// are closed; 53 opens the deferral, 15 the ad rem rate subject to withholding, 61 the rate
// withheld earlier, and 2 opens none of the six panel fields.
void TF_NotasFiscaisAvulsasItensDetalhe::HabilitaCamposMonofasicos(const QString& sufixo)
{
    const std::initializer_list<QWidget*> seis{Edt_qBCMonoReten, Edt_adRemICMSReten, Edt_vICMSMonoReten,
                                               Edt_qBCMonoRet, Edt_adRemICMSRet, Edt_vICMSMonoRet};
    auto liga = [](QWidget* w, bool on) { Pinta(w, on, frame::clMenu); };
    // This test uses the code in the row, not the suffix argument. An ordinary situation reopens
    // the ICMS rate and the relief fields and closes the whole panel.
    if (!frame::CSTMonofasica(txt(item(), "CODIGO_SITUACAO_TRIBUTARIA"))) {
        for (QWidget* w : {static_cast<QWidget*>(DBEditAliquotaIcms), static_cast<QWidget*>(edtAliquotaDesoneracao),
                           static_cast<QWidget*>(edtValorDesoneracao)})
            liga(w, true);
        for (QWidget* w : seis)
            liga(w, false);
        return;
    }
    bool ok = false;
    const int s = sufixo.toInt(&ok);
    // An empty or non-numeric suffix fails the conversion, and it and other numbers leave the
    // fields exactly as they were.
    if (!ok || (s != 2 && s != 15 && s != 53 && s != 61))
        return;
    if (s == 61)
        liga(DBEditAliquotaIcms, false);
    liga(DBEditReducao, false);
    liga(DBEditDiferido, s == 53);
    liga(edtAliquotaDesoneracao, false);
    liga(edtValorDesoneracao, false);
    // All six are closed first and the one allowed rate is opened afterwards; in the reverse order
    // this loop would close it again.
    for (QWidget* w : seis)
        liga(w, false);
    liga(Edt_adRemICMSReten, s == 15);
    liga(Edt_adRemICMSRet, s == 61);
}

// Stops a change of situation that the shared state does not allow. An empty text means the change
// is accepted and nothing is shown.
void TF_NotasFiscaisAvulsasItensDetalhe::ValidaTrocaSituacaoIcms()
{
    const QString recusa = avulsa::ValidaTrocaSituacaoIcms(estado, txt(item(), "CODIGO_SITUACAO_TRIBUTARIA"));
    if (recusa.isEmpty())
        return;
    ui::MessageDlg(recusa, ui::mtInformation, {ui::mbOK});
    // The focus returns to the code field before ui::Abort, which cuts the current action short,
    // so the user can correct the code at once.
    DBEditSituacaoIcms->setFocus();
    ui::Abort();
}

// Hands over the panel refresh as a callback, so the calculation decides when it happens.
// produtoCombustivel is evaluated when the callback runs, not when it is passed.
void TF_NotasFiscaisAvulsasItensDetalhe::PreparaIcmsMonofasico()
{
    avulsa::PreparaIcmsMonofasico(item(), nota(), estado, [this] { ExibePainelMonofasico(produtoCombustivel()); });
}

// Unlike the preparation, this receives neither the invoice nor estado, so what it needs must
// already be in the item row.
void TF_NotasFiscaisAvulsasItensDetalhe::CalculaIcmsMonofasico()
{
    avulsa::CalculaIcmsMonofasico(item(), [this] { ExibePainelMonofasico(produtoCombustivel()); });
}

// Runs the monophasic calculation for a new positive rate. Going from 1.5 to 0 just remembers 0
// and returns, so typing 1.5 again later counts as a change and calculates.
void TF_NotasFiscaisAvulsasItensDetalhe::Edt_adRemICMSRetenExit(QObject*)
{
    const double v = num(item(), "ADREMICMSRETEN");
    if (v == old_adRemICMSReten)
        return;
    if (v <= 0) {
        old_adRemICMSReten = 0;
        return;
    }
    // Recorded before the calculation, unlike in the reduction handler, so a repeated exit with
    // the same rate returns early even while the panel is being refreshed.
    old_adRemICMSReten = v;
    CalculaIcmsMonofasico();
}

void TF_NotasFiscaisAvulsasItensDetalhe::Edt_adRemICMSRetExit(QObject*)
{
    const double v = num(item(), "ADREMICMSRET");
    if (v == old_adRemICMSRet)
        return;
    if (v <= 0) {
        old_adRemICMSRet = 0;
        return;
    }
    old_adRemICMSRet = v;
    // Keeps the typed rate in the shared state as well, where PreparaIcmsMonofasico can find it;
    // the calculation on the next line does not receive that state.
    estado.V_AliquotaAdRemICMSRetidoAnteriormente = v;
    CalculaIcmsMonofasico();
}

// Shows the DIFAL tab for codes such as 6102 or 7102 and hides it for 5102. An empty code matches
// neither digit, so the tab is hidden.
void TF_NotasFiscaisAvulsasItensDetalhe::habilitarDIFAL()
{
    const QString natureza = item().FieldByName(QStringLiteral("CODIGO_NATUREZA_OPERACAO"))->AsString();
    const bool difal = natureza.startsWith(u'6') || natureza.startsWith(u'7');
    TabDIFAL->setEnabled(difal);
    // The position is looked up from the page, so the tabs can be reordered without touching this
    // method.
    PageControl1->setTabVisible(PageControl1->indexOf(TabDIFAL), difal);
}

// Called from the tab change handler to place the cursor in the first field; the test avoids
// asking for focus on a field that cannot take it.
void TF_NotasFiscaisAvulsasItensDetalhe::TabDIFALShow(QObject*)
{
    if (DB_BaseCalcUFTermino->isEnabled() && DB_BaseCalcUFTermino->isVisible())
        DB_BaseCalcUFTermino->setFocus();
}

void TF_NotasFiscaisAvulsasItensDetalhe::btnCalculoDifal1Click(QObject*)
{
    db::DataSet& i = item();
    // The question is asked when at least one of the three amounts is above zero. With all of them
    // at 0 nothing would be overwritten, so the calculation starts at once.
    if (num(i, "VALOR_ICMS_INTER_UF_REM") > 0 || num(i, "VALOR_ICMS_INTER_UF_DESTINO") > 0 ||
        num(i, "VALOR_COMBATE_POBREZA") > 0) {
        // Any answer other than Yes leaves the existing amounts untouched.
        if (ui::MessageBox(QStringLiteral("Deseja recalcular o DIFAL? Os valores da aba DIFAL serão atualizados."), QString(),
                           ui::MB_YESNO | ui::MB_ICONQUESTION) != ui::IDYES)
            return;
    }
    CalcularDIFAL();
}

QString TF_NotasFiscaisAvulsasItensDetalhe::BuscaFormaDifalConsumidorFinal()
{
    // The namespace is written out because the member has the same name and would otherwise be
    // found first.
    return invoice_maintenance::BuscaFormaDifalConsumidorFinal(item(), nota());
}

// Calculates DIFAL for the current item and reports the outcome. It needs the row in edit mode and
// returns silently otherwise, even after the user has confirmed the recalculation.
void TF_NotasFiscaisAvulsasItensDetalhe::CalcularDIFAL()
{
    if (!emEdicao(item()))
        return;
    // Must be open before the call below, which receives the query by reference. A query that is
    // already active is reused without being read again.
    if (!Q_Entidade->Active())
        Q_Entidade->Open();
    const ResultadoDifal r = invoice_maintenance::CalcularDIFAL(item(), nota(), *Q_Entidade);
    // Information and refusal are independent: when both are filled, the information appears first
    // and the refusal is passed on afterwards.
    if (!r.informacao.isEmpty())
        ui::MessageDlg(r.informacao, ui::mtInformation, {ui::mbOK});
    mostra(r.recusa);
}

} // namespace talvo::invoice_maintenance
