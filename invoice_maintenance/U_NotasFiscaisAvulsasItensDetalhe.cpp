/*
 * Edits the tax side of one outgoing invoice item, while its quantities, prices and product code
 * are shown locked. The controls are bound to the item dataset of the invoice editor passed to the
 * constructor, and item() and nota() reach that editor's data for everything else. FormShow resets
 * the per-item state and remembers starting values. Entering a situation edit notes its code;
 * leaving it with a different code leads to verifica_situacao, which opens, locks and zeroes the
 * dependent fields. The search buttons write the choice into the row and call the same exit
 * handlers, so typed and picked codes take one path.
 */
#include "invoice_maintenance/U_NotasFiscaisAvulsasItensDetalhe.h"

#include "frame/U_Desktop.h"
#include "frame/U_RotinasBanco.h"
#include "invoice_maintenance/CamposItem.h"
#include "invoice_maintenance/Componentes.h"
#include "invoice_maintenance/ComponentesItem.h"
#include "invoice_maintenance/ImpostoItemSaida.h"
#include "invoice_maintenance/OperacoesDief.h"
#include "invoice_maintenance/U_NotasFiscaisDetalhe.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Guard.h"
#include "standalone_invoice/PesquisaNotaAvulsa.h"

#include <QGridLayout>
#include <QVBoxLayout>

namespace talvo::invoice_maintenance {

using campos::emEdicao;
using campos::num;
using campos::poe;
using campos::txt;
using standalone_invoice::AbreConsulta;

namespace {

// The match is on the full three-character code: "061" is monophasic here, a bare "61" is not.
// Callers therefore pass the code as the row holds it and cut it down only afterwards, as
// verifica_situacao does with right(2).
bool situacaoMonofasica(const QString& s)
{
    return s == QLatin1String("002") || s == QLatin1String("015") || s == QLatin1String("053") ||
           s == QLatin1String("061");
}

} // namespace

// Builds and wires the window once; what depends on the item waits for FormShow. The detalhe
// pointer must not be null and its DS_Item_Servico must already exist, since the controls are
// bound to it here. The editor must also outlive the use of this window, because item() and nota()
// go through it at each call.
TF_NotasFiscaisAvulsasItensDetalhe::TF_NotasFiscaisAvulsasItensDetalhe(TF_NotasFiscaisDetalhe* detalhe)
    : TF_ItemNotaFiscalDetalhe(nullptr), detalhe_(detalhe)
{
    setObjectName(QStringLiteral("F_NotasFiscaisAvulsasItensDetalhe"));
    SetCaption(QStringLiteral("Detalhes Item Saída - Serviços"));
    B_Novo->SetVisible(false);
    const CamposItem c(detalhe->DS_Item_Servico, 80);
    const auto rotulo = &CamposItem::rotulo;
    auto linha = [](std::initializer_list<QWidget*> ws) { return CamposItem::linha(ws); };

    // Top: the item, shown only, and its NCM.
    RgTipo = c.radio(this, "RgTipo", "", "TIPO",
                     {QStringLiteral("Produto"), QStringLiteral("Serviço"), QStringLiteral("Matéria - Prima")},
                     {QStringLiteral("P"), QStringLiteral("S"), QStringLiteral("M")});
    RgTipo->SetColumns(3);
    LbCodigo = rotulo(this, "Produto");
    DBEditCodigo = c.texto(this, "DBEditCodigo", "CODIGO_PRODUTO");
    DBEditCodigo->setFixedWidth(90);
    b_codigo = CamposItem::pesquisa(this, "b_codigo");
    DBMemoDescricao = new dataaware::TDBMemo(this);
    DBMemoDescricao->setObjectName(QStringLiteral("DBMemoDescricao"));
    DBMemoDescricao->SetDataSource(detalhe->DS_Item_Servico);
    DBMemoDescricao->SetDataField(QStringLiteral("DESCRICAO"));
    DBMemoDescricao->setToolTip(QStringLiteral("Para mudar de linha pressione as teclas <Ctrl> + <Enter>"));
    DBMemoDescricao->setFixedHeight(44);
    DBEditUnidade = c.texto(this, "DBEditUnidade", "CODIGO_UNIDADE_MEDIDA");
    DBEditUnidade->setFixedWidth(50);
    b_unidade = CamposItem::pesquisa(this, "b_unidade");
    DBTextUnidade = c.exibe(this, "DBTextUnidade", "UNIDADE_MEDIDA");
    DBEditQuantidade = c.numero(this, "DBEditQuantidade", "QUANTIDADE", 2);
    DBEditPeso = c.numero(this, "DBEditPeso", "PESO", 3);
    DBEditValorUnitario = c.numero(this, "DBEditValorUnitario", "VALOR_UNITARIO", 8);
    DBEditValorPauta = c.numero(this, "DBEditValorPauta", "VALOR_UNITARIO_PAUTA", 2);
    DBEditDescontoPercentual = c.numero(this, "DBEditDescontoPercentual", "DESCONTO_PERCENTUAL", 2);
    DBEditDescontoValor = c.numero(this, "DBEditDescontoValor", "DESCONTO_VALOR", 2);
    DBEditValorTotal = c.numero(this, "DBEditValorTotal", "VALOR_TOTAL", 2);
    DBEditDespesas = c.numero(this, "DBEditDespesas", "DESPESAS_ACESSORIAS", 2);
    // These come from the commercial side of the invoice and are not edited here, so the first
    // field left for the user in this block is the NCM.
    CamposItem::desliga({RgTipo, DBEditCodigo, b_codigo, DBMemoDescricao, DBEditUnidade, b_unidade, DBEditQuantidade,
                         DBEditPeso, DBEditValorUnitario, DBEditValorPauta, DBEditDescontoPercentual,
                         DBEditDescontoValor, DBEditValorTotal, DBEditDespesas});
    DBEditNCM = c.texto(this, "DBEditNCM", "CODIGO_NCM");
    DBEditNCM->SetMaxLength(8);
    DBEditNCM->setFixedWidth(90);
    auto* topo = new QGridLayout;
    topo->setContentsMargins(8, 4, 8, 2);
    topo->addWidget(RgTipo, 0, 0, 1, 4);
    topo->addWidget(LbCodigo, 1, 0);
    topo->addLayout(linha({DBEditCodigo, b_codigo}), 1, 1);
    topo->addWidget(rotulo(this, "NCM"), 1, 2);
    topo->addWidget(DBEditNCM, 1, 3);
    topo->addWidget(rotulo(this, "Descrição"), 2, 0);
    topo->addWidget(DBMemoDescricao, 2, 1, 1, 5);
    topo->addWidget(rotulo(this, "Unidade Medida"), 3, 0);
    topo->addLayout(linha({DBEditUnidade, b_unidade, DBTextUnidade}), 3, 1, 1, 3);
    // The column is shared by all calls of par and wraps after three label and control pairs: 0,
    // 2, 4, then 0 again. The row is passed by hand, so a full row needs exactly three calls; a
    // pair inserted in the middle shifts the ones after it and calls for new row numbers.
    int coluna = 0;
    auto par = [&](int fila, const char* titulo, QWidget* w) {
        topo->addWidget(rotulo(this, titulo), fila, coluna);
        topo->addWidget(w, fila, coluna + 1);
        coluna = (coluna + 2) % 6;
    };
    par(4, "Quantidade", DBEditQuantidade);
    par(4, "Peso", DBEditPeso);
    par(4, "Valor Unitário", DBEditValorUnitario);
    par(5, "Valor Unit. Pauta", DBEditValorPauta);
    par(5, "Desconto %", DBEditDescontoPercentual);
    par(5, "Desconto", DBEditDescontoValor);
    par(6, "Valor Total", DBEditValorTotal);
    par(6, "Despesas Acessórias", DBEditDespesas);

    DBEditCFOP = c.texto(this, "DBEditCFOP", "CODIGO_NATUREZA_OPERACAO");
    DBEditCFOP->setFixedWidth(80);
    b_natureza = CamposItem::pesquisa(this, "b_natureza");
    DBTextNatureza = c.exibe(this, "DBTextNatureza", "DESCRICAO_NATUREZA_OPERACAO");
    auto* faixa = new QHBoxLayout;
    faixa->setContentsMargins(8, 2, 8, 2);
    faixa->addWidget(rotulo(this, "CFOP"));
    faixa->addLayout(linha({DBEditCFOP, b_natureza, DBTextNatureza}), 1);

    PageControl1 = new QTabWidget(this);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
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
    TsOutros = pagina("TsOutros", "Outros Impostos");
    TabDIFAL = pagina("TabDIFAL", "DIFAL");
    // The pages must exist before this call, and lkpcb_Dief must exist once the list source is set
    // further down.
    criaImpostos();

    // Both layouts were created without a parent; addLayout hands them to the form's layout, which
    // owns them from here on. The tab control gets the stretch factor and so takes the spare
    // height.
    formLayout()->addLayout(topo);
    formLayout()->addLayout(faixa);
    formLayout()->addWidget(PageControl1, 1);

    qryDief = novaConsulta(this, "qryDief", {SqlOperacoesDief()});
    dsDief = new dataaware::DataSource(this);
    dsDief->SetDataSet(qryDief);
    lkpcb_Dief->SetListSource(dsDief);
    Q_Entidade = novaConsulta(this, "Q_Entidade", {SqlEntidadeContribuinte()});

    LigaF3(DBEditSituacaoIcms, b_situacao);
    LigaF3(DBEditSituacaoPis, b_situacao_pis);
    LigaF3(edtNaturezaReceita, btnNaturezaReceita);
    LigaF3(DBEditCFOP, b_natureza);
    // The code is noted on entry so that the exit handler can tell a real change from merely
    // tabbing through. Without it each pass over the field would recalculate the item and zero
    // values.
    DBEditSituacaoIcms->OnEnter = [this](QObject*) { situacaoTributariaICMSAnterior = txt(item(), "CODIGO_SITUACAO_TRIBUTARIA"); };
    DBEditSituacaoIcms->OnExit = [this](QObject* s) { DBEditSituacaoIcmsExit(s); };
    b_situacao->OnClick = [this](QObject* s) { b_situacaoClick(s); };
    DBEditSituacaoPis->OnEnter = [this](QObject*) { situacaoTributariaPISCOFINSAnterior = txt(item(), "SITUACAO_TRIBUTARIA_PIS"); };
    DBEditSituacaoPis->OnExit = [this](QObject* s) { DBEditSituacaoPisExit(s); };
    b_situacao_pis->OnClick = [this](QObject* s) { b_situacao_pisClick(s); };
    edtNaturezaReceita->OnExit = [this](QObject* s) { edtNaturezaReceitaExit(s); };
    btnNaturezaReceita->OnClick = [this](QObject* s) { btnNaturezaReceitaClick(s); };
    DBEditCFOP->OnExit = [this](QObject* s) { DBEditCFOPExit(s); };
    b_natureza->OnClick = [this](QObject* s) { b_naturezaClick(s); };
    ligaImpostos();

    resize(779, 644);
}

// Returned by reference: whatever is written through it lands in the invoice editor's own item
// row, not in a copy held by this window.
db::DataSet& TF_NotasFiscaisAvulsasItensDetalhe::item() { return *detalhe_->Q_Item_Servico; }

db::DataSet& TF_NotasFiscaisAvulsasItensDetalhe::nota() { return *detalhe_->MainTable; }

// An empty text means nothing was refused and no message appears, so a caller can pass a check's
// result straight on.
void TF_NotasFiscaisAvulsasItensDetalhe::mostra(const QString& recusa)
{
    if (!recusa.isEmpty())
        ui::MessageDlg(recusa, ui::mtError, {ui::mbOK});
}

// Prepares the window for the item that is current in the editor. The order matters: estado is
// reset first, verifica_situacao then fills part of it and may zero fields, and only after that
// are the starting values read and the fiscal benefit loaded.
void TF_NotasFiscaisAvulsasItensDetalhe::FormShow(QObject* Sender)
{
    // A fresh state at each showing keeps the flags and the deferred amount of the item shown
    // before from leaking into this one.
    estado = avulsa::EstadoImpostoItemAvulsa{};
    situacaoTributariaICMSAnterior.clear();
    situacaoTributariaPISCOFINSAnterior.clear();
    FirstTabField = DBEditNCM;
    TF_ItemNotaFiscalDetalhe::FormShow(Sender);
    db::DataSet& i = item();
    const QString icms = txt(i, "CODIGO_SITUACAO_TRIBUTARIA");
    estado.Old_SituacaoTributariaIcms_015 = icms == QLatin1String("015");
    // The contributor query depends on the invoice's client and supplier, so it is closed, given
    // both codes and opened again at each showing.
    Q_Entidade->Close();
    Q_Entidade->ParamByName(QStringLiteral("CODIGO_CLIENTE"))->SetAsFloat(num(nota(), "CODIGO_CLIENTE"));
    Q_Entidade->ParamByName(QStringLiteral("CODIGO_FORNECEDOR"))->SetAsFloat(num(nota(), "CODIGO_FORNECEDOR"));
    Q_Entidade->Open();
    estado.vicmsDiferidoGrupoICMS = 0;

    // The code shown is the one of the item's type.
    const QString tipo = txt(i, "TIPO");
    // Anything other than "S" or "M", an empty type included, counts as a product. An item of type
    // "M" gives index 2: the label reads "Matéria - Prima" and the code edit shows
    // ID_ESPECIE_GADO. The two tables below must keep the same order as these indexes.
    const int indice = tipo == QLatin1String("S") ? 1 : tipo == QLatin1String("M") ? 2 : 0;
    static const char* const kRotulos[] = {"Produto", "Serviço", "Matéria - Prima"};
    static const char* const kCampos[] = {"CODIGO_PRODUTO", "CODIGO_MATERIAL", "ID_ESPECIE_GADO"};
    LbCodigo->setText(QString::fromUtf8(kRotulos[indice]));
    // The edit was created on CODIGO_PRODUTO and is bound again at each showing, since the
    // previous item may have been of another type.
    DBEditCodigo->SetDataField(QString::fromLatin1(kCampos[indice]));

    verifica_situacao(icms, txt(i, "SITUACAO_TRIBUTARIA_IPI"), txt(i, "SITUACAO_TRIBUTARIA_PIS"));
    PageControl1->setCurrentIndex(0);
    configurarDief(txt(i, "OPERACAO"), txt(i, "TIPO_NATUREZA"), num(i, "VALOR_ICMS_ST"));
    habilitarDIFAL();
    // Read after verifica_situacao, which can zero the base reduction of an untaxed item. Read
    // earlier, the remembered value could differ from what the row now holds.
    old_aliquota_desoneracao = num(i, "ALIQUOTA_DESONERACAO");
    old_reducao_base_icms = num(i, "REDUCAO_BASE_ICMS");
    avulsa::CarregaBeneficioFiscal(i, nota(), estado);
    estado.V_PossuiResolucaoSefaz_33 = i.FieldByName(QStringLiteral("POSSUI_RESOLUCAO_ICMS_SEFAZ"))->AsInteger();
    // Kept so that DBEditSituacaoIcmsExit can put this base back when the item ends up outside the
    // monophasic handling.
    Old_BaseCalculoICMS = num(i, "BASE_CALCULO_ICMS");
    estado.V_SituacaoTributariaIcmsOrigemMonofasica = situacaoMonofasica(icms);
    old_adRemICMSReten = num(i, "ADREMICMSRETEN");
    old_adRemICMSRet = num(i, "ADREMICMSRET");
    // The index test comes first, so services and raw material never reach the product lookup and
    // have the panel switched off.
    ExibePainelMonofasico(indice == 0 && produtoCombustivel());
}

// An item without a product sequence is not a fuel, and the null test also spares the lookup in
// that case.
bool TF_NotasFiscaisAvulsasItensDetalhe::produtoCombustivel()
{
    db::Field* produto = item().FieldByName(QStringLiteral("SEQUENCIAL_PRODUTO"));
    return !produto->IsNull() && frame::TributacaoMonofasicaProduto(QStringLiteral("P"), produto->AsFloat()) == 1;
}

// Sets which tax fields are open for the given ICMS and PIS situations and zeroes those that no
// longer apply. Opening and locking happen in any dataset state, but values are written only while
// the row is being edited, so merely viewing an invoice changes nothing in it. The IPI situation
// is accepted but not used. The results also go to estado, which is why FormShow calls this before
// loading the fiscal benefit.
void TF_NotasFiscaisAvulsasItensDetalhe::verifica_situacao(const QString& situacao_icms, const QString&,
                                                           const QString& situacao_pis)
{
    db::DataSet& i = item();
    const bool edita = emEdicao(i);
    auto zera = [&](std::initializer_list<const char*> nomes) {
        if (edita)
            for (const char* n : nomes)
                poe(i, n, 0);
    };
    auto st = AbreConsulta({QStringLiteral(" select st.codigo_tipo_tributacao tipo_tributacao_icms, "),
                            QStringLiteral("        st.codigo_tipo_reducao tipo_reducao_icms, "),
                            QStringLiteral("        st.substituicao_tributaria, "),
                            QStringLiteral("        st.diferimento  "),
                            QStringLiteral("   from talvo_fis.situacao_tributaria st "),
                            QStringLiteral(" where st.codigo_situacao_tributaria = :situacao_icms ")},
                           {{QStringLiteral("situacao_icms"), situacao_icms}});
    // A situation code that is empty or not in the table gives no row and so zero for each
    // setting: the item is then handled as not taxed, without substitution and without deferral.
    auto inteiro = [&](const char* c) { return st->IsEmpty() ? 0 : st->FieldByName(QLatin1String(c))->AsInteger(); };
    const int T = inteiro("tipo_tributacao_icms");
    const int R = inteiro("tipo_reducao_icms");
    const int S = inteiro("substituicao_tributaria");
    const double D = st->IsEmpty() ? 0 : st->FieldByName(QStringLiteral("diferimento"))->AsFloat();

    if (D != 1) {
        zera({"ICMS_DIFERIDO"});
        Pinta(DBEditDiferido, false, frame::clMenu);
    } else {
        Pinta(DBEditDiferido, true, frame::clMenu);
        // The group's deferred amount only fills a zero. A value of 35.00 already on the row
        // stays, even if estado holds another figure.
        if (edita && num(i, "ICMS_DIFERIDO") == 0)
            poe(i, "ICMS_DIFERIDO", estado.vicmsDiferidoGrupoICMS);
    }
    estado.V_CodigoTipoTributacao = T;
    estado.V_Diferimento = int(D);
    estado.V_CodigoTipoReducao = R;
    estado.V_CodigoSituacaoTributaria = situacao_icms;

    auto categoria = AbreConsulta({QStringLiteral(" select c.nota_complemento from talvo_ven.categoria_pedido c "),
                                   QStringLiteral("  where c.sequencial_categoria_pedido = :sequencial_categoria ")},
                                  {{QStringLiteral("sequencial_categoria"), num(nota(), "SEQUENCIAL_CATEGORIA_PEDIDO")}});
    const int C = categoria->IsEmpty() ? 0 : categoria->FieldByName(QStringLiteral("nota_complemento"))->AsInteger();

    auto pis = AbreConsulta({QStringLiteral(" select cf.codigo_tipo_tributacao tipo_tributacao_pis "),
                             QStringLiteral("   from talvo_fis.situacao_tributaria_pis_cofins cf "),
                             QStringLiteral("  where cf.codigo_situacao_pis_cofins = :situacao_pis ")},
                            {{QStringLiteral("situacao_pis"), situacao_pis}});
    // Only types 1 and 3 open the PIS and COFINS rates. With type 2, or a situation not found,
    // both rates are locked and the two rates and two values go to zero if the row is in edit.
    const int P = pis->IsEmpty() ? 0 : pis->FieldByName(QStringLiteral("tipo_tributacao_pis"))->AsInteger();
    const bool taxas = P == 1 || P == 3;
    Pinta(DBEditAliquotaPis, taxas, clBtnFace);
    Pinta(DBEditAliquotaCofins, taxas, clBtnFace);
    if (!taxas)
        zera({"VALOR_PIS_NFE", "VALOR_COFINS_NFE", "ALIQUOTA_PERCENTUAL_PIS", "ALIQUOTA_PERCENTUAL_COFINS"});

    // Tests the situation on the row, not the parameter; the callers take the parameter from that
    // same field, so the two agree. Any answer other than "N" opens the revenue nature.
    const bool natureza =
        TF_NotasFiscaisDetalhe::obrigaNaturezaReceitaNTributada(txt(i, "SITUACAO_TRIBUTARIA_PIS")) != QLatin1String("N");
    Pinta(edtNaturezaReceita, natureza, frame::clMenu);
    btnNaturezaReceita->setEnabled(natureza);
    // Cleared to null rather than zeroed: an identifier of 0 would stand for a record, while null
    // says that there is none.
    if (!natureza && edita)
        for (const char* c : {"ID_NATUREZA_RECEITA_PIS_COFINS", "CODIGO_NATUREZA_RECEITA", "DESCRICAO_NATUREZA_RECEITA"})
            i.FieldByName(QLatin1String(c))->Clear();

    // Type 1 means taxed here: the rate opens, and the reduction opens only if the situation also
    // has a reduction type. T = 1 with R = 0 gives an open rate and a locked reduction.
    if (T == 1) {
        Pinta(DBEditReducao, R != 0, clInactiveBorder);
        Pinta(DBEditAliquotaIcms, true, clInactiveBorder);
    } else {
        Pinta(DBEditAliquotaIcms, false, clInactiveBorder);
        Pinta(DBEditReducao, false, clInactiveBorder);
        // An ICMS transfer keeps a rate that was given.
        if (!(detalhe_->NFE_transferencia_icms == 1 && num(i, "ALIQUOTA_ICMS_NFE") > 0)) {
            // In an ICMS transfer a rate of 12 skips this and stays on the row, although its edit
            // is locked. That covers a rate present when the window is shown; after a change of
            // situation DBEditSituacaoIcmsExit has already set the rate to 0, so this runs.
            zera({"ALIQUOTA_ICMS_NFE", "VALOR_ICMS_NFE", "REDUCAO_BASE_ICMS"});
            old_aliquota_desoneracao = old_reducao_base_icms = 0;
        }
    }

    // Under substitution the ST base mode starts as a copy of the ICMS mode. Only a null is
    // filled, so a mode chosen earlier survives, and the radio group is set along with the field
    // to keep the two in step.
    auto modalidadeSt = [&] {
        if (edita && i.FieldByName(QStringLiteral("MODALIDADE_ICMS_ST"))->IsNull()) {
            RgModalidadeSt->SetItemIndex(RgModalidade->ItemIndex());
            i.FieldByName(QStringLiteral("MODALIDADE_ICMS_ST"))->SetValue(i.FieldByName(QStringLiteral("MODALIDADE_ICMS"))->Value());
        }
    };
    // Substitution on a taxed item opens the ST fields. The reduction follows the same rule as for
    // ICMS: with R = 0 it is locked and also zeroed, so that no old percentage stays behind a
    // closed edit.
    if (S == 1 && T == 1) {
        Pinta(DBEditReducaoSt, R != 0, clInactiveBorder);
        if (R == 0)
            zera({"REDUCAO_BASE_ICMS_ST"});
        modalidadeSt();
        RgModalidadeSt->setEnabled(true);
        for (QWidget* w : std::initializer_list<QWidget*>{DBEditAliquotaSt, DBEditBaseSt, DBEditValorSt})
            Pinta(w, true, clInactiveBorder);
    } else if (S == 1) {
        modalidadeSt();
        RgModalidadeSt->setEnabled(false);
        for (QWidget* w : std::initializer_list<QWidget*>{DBEditAliquotaSt, DBEditReducaoSt, DBEditBaseSt, DBEditValorSt})
            Pinta(w, false, clInactiveBorder);
        // The ST base is not in this list: an untaxed item under substitution keeps
        // BASE_CALCULO_ICMS_ST, while an item without substitution loses it in the branch below.
        zera({"ALIQUOTA_ICMS_ST", "REDUCAO_BASE_ICMS_ST", "VALOR_ICMS_ST"});
    } else {
        RgModalidadeSt->setEnabled(false);
        for (QWidget* w : std::initializer_list<QWidget*>{DBEditBaseSt, DBEditValorSt, DBEditAliquotaSt, DBEditReducaoSt})
            Pinta(w, false, clInactiveBorder);
        zera({"BASE_CALCULO_ICMS_ST", "ALIQUOTA_ICMS_ST", "REDUCAO_BASE_ICMS_ST", "VALOR_ICMS_ST"});
    }

    // The transfer case is tested before the complementary one and wins if both hold. It accepts
    // the code with or without the leading zero, and it leaves RgModalidade as it was.
    if (detalhe_->NFE_transferencia_icms == 1 &&
        (situacao_icms == QLatin1String("090") || situacao_icms == QLatin1String("90"))) {
        for (QWidget* w : std::initializer_list<QWidget*>{DBEditBaseIcms, DBEditAliquotaIcms, DBEditValorIcms})
            Pinta(w, true, clBtnFace);
    } else if (C == 1) {
        // A complementary invoice gives its base (and, when taxed, its value) by hand.
        RgModalidade->setEnabled(true);
        Pinta(DBEditBaseIcms, true, clBtnFace);
        // With C = 1 and T = 2, for example, the base can be typed but the value stays locked.
        Pinta(DBEditValorIcms, T == 1, clBtnFace);
    } else {
        RgModalidade->setEnabled(false);
        Pinta(DBEditBaseIcms, false, clBtnFace);
        Pinta(DBEditValorIcms, false, clBtnFace);
    }

    if (Pn_TributacaoMonofasica->isVisibleTo(this) && situacaoMonofasica(txt(i, "CODIGO_SITUACAO_TRIBUTARIA")))
        HabilitaCamposMonofasicos(txt(i, "CODIGO_SITUACAO_TRIBUTARIA").right(2));
}

// Focus moves to the edit before the search opens, so that its entry handler notes the current
// code while the row still has it; the exit handler can then see the change. Cancelling the search
// returns null and leaves the row alone.
void TF_NotasFiscaisAvulsasItensDetalhe::b_situacaoClick(QObject*)
{
    DBEditSituacaoIcms->setFocus();
    const QVariant escolha = standalone_invoice::Pesquisa5(
        QStringLiteral("SELECT /*PRG #6752*/ Descricao \"Descrição\", Codigo_Situacao_Tributaria \"Situação Tributária\"\n"
                       "  FROM TALVO_FIS.Situacao_Tributaria"),
        2, 2, 1, framework::pgWordSearch);
    if (escolha.isNull())
        return;
    item().FieldByName(QStringLiteral("CODIGO_SITUACAO_TRIBUTARIA"))->SetAsString(escolha.toString());
    // Called directly because focus is still in the edit. It remembers the new code at its end, so
    // really leaving the field later finds no difference and does not repeat the work.
    DBEditSituacaoIcmsExit(DBEditSituacaoIcms);
}

// Carries a changed ICMS situation through the whole item. The check on the change runs at each
// exit, before the comparison; everything after it runs only when the code differs from the
// remembered one. The row's values are adjusted first, then the fields are opened or locked, and
// the relief is calculated on the result.
void TF_NotasFiscaisAvulsasItensDetalhe::DBEditSituacaoIcmsExit(QObject*)
{
    db::DataSet& i = item();
    ValidaTrocaSituacaoIcms();
    const QString situacao = txt(i, "CODIGO_SITUACAO_TRIBUTARIA");
    if (situacao == situacaoTributariaICMSAnterior)
        return;
    if (emEdicao(i)) {
        const QVariant descricao =
            frame::BuscaCampoTabela(QStringLiteral("TALVO_FIS.Situacao_Tributaria"), QStringLiteral("Descricao"),
                                    QStringLiteral("Codigo_Situacao_Tributaria"), QString(), situacao);
        i.FieldByName(QStringLiteral("DESCRICAO_SITUACAO_ICMS"))->SetValue(descricao);
        if (descricao.toString().isEmpty()) {
            // Told, not refused: the rest of the handling still runs.
            ui::MessageDlg(QStringLiteral("É necessário informar a situação tributária do ICMS!"), ui::mtError, {ui::mbOK});
            DBEditSituacaoIcms->setFocus();
        }
    }
    exitProduto(false);
    // A transfer drops the old rate before verifica_situacao runs, because that method would
    // otherwise keep any rate above zero under the new situation.
    if (detalhe_->NFE_transferencia_icms == 1 && emEdicao(i)) {
        poe(i, "ALIQUOTA_ICMS_NFE", 0);
        poe(i, "VALOR_ICMS_NFE", 0);
    }
    verifica_situacao(situacao, txt(i, "SITUACAO_TRIBUTARIA_IPI"), txt(i, "SITUACAO_TRIBUTARIA_PIS"));
    // Under a state resolution the group's reduction counts once the edit is open.
    if (estado.V_PossuiResolucaoSefaz_33 == 1)
        exitProduto(false);
    CalculaDesoneracao();
    situacaoTributariaICMSAnterior = situacao;
    const bool M = situacaoMonofasica(situacao);
    // Taken by any item that is not a product and by any situation that is not monophasic. A
    // product with a monophasic code takes the other branch only if the panel is shown; with the
    // panel hidden neither branch runs and just the labels change.
    if (txt(i, "TIPO") != QLatin1String("P") || !M) {
        if (emEdicao(i)) {
            // The remembered base replaces whatever the monophasic handling left. An item shown
            // with a base of 1000.00, changed to "061" and then to "000", ends with 1000.00 again
            // and with its monophasic quantities, rates and values at zero.
            poe(i, "BASE_CALCULO_ICMS", Old_BaseCalculoICMS);
            for (const char* c : {"QBCMONORETEN", "ADREMICMSRETEN", "VICMSMONORETEN", "QBCMONORET", "ADREMICMSRET",
                                  "VICMSMONORET", "VICMSMONOOP", "VICMSMONODIF"})
                poe(i, c, 0);
            poe(i, "MOTREDADREM", 9);
        }
        Pinta(edtAliquotaDesoneracao, true, frame::clMenu);
        Pinta(edtValorDesoneracao, true, frame::clMenu);
        for (QWidget* w : std::initializer_list<QWidget*>{Edt_qBCMonoReten, Edt_adRemICMSReten, Edt_vICMSMonoReten,
                                                          Edt_qBCMonoRet, Edt_adRemICMSRet, Edt_vICMSMonoRet})
            Pinta(w, false, frame::clMenu);
    } else if (Pn_TributacaoMonofasica->isVisibleTo(this)) {
        PreparaIcmsMonofasico();
        // The manual-base mark is taken off before the calculation, so CalculaIcmsMonofasico
        // already finds it at 0 when the row is in edit.
        if (emEdicao(i))
            poe(i, "BASE_ICMS_MANUAL", 0);
        CalculaIcmsMonofasico();
    }
    // The labels follow the situation code alone, so an item of another type with a monophasic
    // code gets the same captions.
    ajustaRotulos(M);
}

// An ad rem rate is an amount per unit and not a percentage, hence the caption without a percent
// sign. Both sets of texts are written in full, so the method can be called repeatedly and in
// either direction.
void TF_NotasFiscaisAvulsasItensDetalhe::ajustaRotulos(bool monofasica)
{
    LbAliquotaIcms->setText(monofasica ? QStringLiteral("Valor ad rem") : QStringLiteral("Aliq."));
    LbPercentualIcms->setText(monofasica ? QString() : QStringLiteral("%"));
    LbBaseIcms->setText(monofasica ? QStringLiteral("Base ICMS Monofásico") : QStringLiteral("Base Cálculo"));
    LbValorIcms->setText(monofasica ? QStringLiteral("Valor ICMS") : QStringLiteral("Valor Imposto"));
}

// Offers only the situations for outgoing operations. As with the ICMS search, focus goes to the
// edit first so that the previous code is noted before the row changes.
void TF_NotasFiscaisAvulsasItensDetalhe::b_situacao_pisClick(QObject*)
{
    DBEditSituacaoPis->setFocus();
    const QVariant escolha = standalone_invoice::Pesquisa1(
        {QStringLiteral("SELECT Descricao \"Descrição\", Codigo_Situacao_pis_cofins \"Situação Tributária\" /*PRG# 4489*/"),
         QStringLiteral("FROM talvo_fis.situacao_tributaria_pis_cofins"), QStringLiteral("WHERE operacao = 'S'")},
        {}, 2, false);
    if (escolha.isNull())
        return;
    item().FieldByName(QStringLiteral("SITUACAO_TRIBUTARIA_PIS"))->SetAsString(escolha.toString());
    DBEditSituacaoPisExit(DBEditSituacaoPis);
}

// Does nothing for an unchanged code. Otherwise the description is looked up again, the COFINS
// situation is set and the rates and revenue nature are opened or locked to suit.
void TF_NotasFiscaisAvulsasItensDetalhe::DBEditSituacaoPisExit(QObject*)
{
    db::DataSet& i = item();
    const QString situacao = txt(i, "SITUACAO_TRIBUTARIA_PIS");
    if (situacao == situacaoTributariaPISCOFINSAnterior)
        return;
    if (emEdicao(i)) {
        i.FieldByName(QStringLiteral("DESCRICAO_SITUACAO_PIS"))
            ->SetValue(frame::BuscaCampoTabela(QStringLiteral("TALVO_FIS.Situacao_Tributaria_pis_cofins"),
                                               QStringLiteral("Descricao"), QStringLiteral("Codigo_Situacao_pis_cofins"),
                                               QString(), situacao));
        // The user gives a single code for both contributions; COFINS takes the PIS value here, so
        // the two cannot drift apart through this edit.
        i.FieldByName(QStringLiteral("SITUACAO_TRIBUTARIA_COFINS"))->SetValue(i.FieldByName(QStringLiteral("SITUACAO_TRIBUTARIA_PIS"))->Value());
    }
    verifica_situacao(txt(i, "CODIGO_SITUACAO_TRIBUTARIA"), txt(i, "SITUACAO_TRIBUTARIA_IPI"), situacao);
}

// Lists only the revenue natures of the item's current PIS situation. The chosen code is written
// alone; the exit handler called at the end adds its identifier and description.
void TF_NotasFiscaisAvulsasItensDetalhe::btnNaturezaReceitaClick(QObject*)
{
    edtNaturezaReceita->setFocus();
    // The situation is bound, never written into the statement.
    const QVariant escolha = Pesquisa5Vinculada(
        QStringLiteral("SELECT codigo_natureza_receita \"Código\", descricao \"Descrição\"\n"
                       "  FROM TALVO_FIS.NATUREZA_RECEITA_PIS_COFINS\n"
                       " WHERE CODIGO_SITUACAO_PIS_COFINS = :CODIGO_SITUACAO_PIS_COFINS"),
        {{QStringLiteral("CODIGO_SITUACAO_PIS_COFINS"), txt(item(), "SITUACAO_TRIBUTARIA_PIS")}}, 1, 2, 1);
    if (escolha.isNull())
        return;
    item().FieldByName(QStringLiteral("CODIGO_NATUREZA_RECEITA"))->SetAsString(escolha.toString());
    edtNaturezaReceitaExit(edtNaturezaReceita);
}

// Keeps code, identifier and description together: either a match fills in the missing two, or all
// three become null. An empty code and a code unknown for the item's PIS situation both fall
// through to the clearing at the end.
void TF_NotasFiscaisAvulsasItensDetalhe::edtNaturezaReceitaExit(QObject*)
{
    db::DataSet& i = item();
    if (!emEdicao(i))
        return;
    const QString codigo = txt(i, "CODIGO_NATUREZA_RECEITA");
    if (!codigo.isEmpty()) {
        // The code is looked up together with the PIS situation, so one that exists only under
        // another situation counts as not found.
        auto q = AbreConsulta({QStringLiteral("SELECT id_natureza_receita_pis_cofins, "), QStringLiteral("       descricao "),
                               QStringLiteral("  FROM talvo_fis.natureza_receita_pis_cofins "),
                               QStringLiteral(" WHERE codigo_situacao_pis_cofins = :codigo_situacao_pis_cofins "),
                               QStringLiteral("   AND codigo_natureza_receita = :codigo_natureza_receita ")},
                              {{QStringLiteral("codigo_situacao_pis_cofins"), txt(i, "SITUACAO_TRIBUTARIA_PIS")},
                               {QStringLiteral("codigo_natureza_receita"), codigo}});
        if (!q->IsEmpty()) {
            i.FieldByName(QStringLiteral("ID_NATUREZA_RECEITA_PIS_COFINS"))
                ->SetAsString(q->FieldByName(QStringLiteral("id_natureza_receita_pis_cofins"))->AsString());
            i.FieldByName(QStringLiteral("DESCRICAO_NATUREZA_RECEITA"))->SetValue(q->FieldByName(QStringLiteral("descricao"))->Value());
            // Leaves before the clearing loop, which would otherwise wipe the values just written.
            return;
        }
    }
    for (const char* c : {"ID_NATUREZA_RECEITA_PIS_COFINS", "CODIGO_NATUREZA_RECEITA", "DESCRICAO_NATUREZA_RECEITA"})
        i.FieldByName(QLatin1String(c))->Clear();
}

// The state query is reopened for this item's invoice so that the required kind of nature can be
// derived. tipo stays empty unless valida_cfop is 1, and the heading of the name column depends on
// whether the kind is "DE".
void TF_NotasFiscaisAvulsasItensDetalhe::b_naturezaClick(QObject*)
{
    DBEditCFOP->setFocus();
    const QString uf = ReabreUF(*detalhe_->Q_UF, item().FieldByName(QStringLiteral("SEQUENCIAL_NOTA_SAIDA"))->Value());
    QString tipo;
    if (detalhe_->valida_cfop == 1)
        tipo = TipoNaturezaExigido(txt(nota(), "UF_EMPRESA"), uf);
    const QString sql = SqlPesquisaNatureza(QStringLiteral("/*PRG #6752*/"), tipo,
                                            tipo == QLatin1String("DE") ? QStringLiteral("Nome") : QStringLiteral("Descrição"));
    const QVariant escolha = standalone_invoice::Pesquisa5(sql, 2, 2, 1, framework::pgWordSearch);
    if (escolha.isNull())
        return;
    item().FieldByName(QStringLiteral("CODIGO_NATUREZA_OPERACAO"))->SetValue(escolha);
    DBEditCFOPExit(DBEditCFOP);
}

void TF_NotasFiscaisAvulsasItensDetalhe::DBEditCFOPExit(QObject*)
{
    db::DataSet& i = item();
    // A blank code leaves before the guard below exists, so in that case the DIFAL tab is not
    // touched either.
    if (DBEditCFOP->text().trimmed().isEmpty())
        return;
    // The DIFAL tab follows the nature shown, refused or not.
    struct Fim {
        // The destructor does the work on each way out from here on: the return outside edit, a
        // refusal and the normal end. Since destructors do not let exceptions through by default,
        // habilitarDIFAL must not throw, or the program ends.
        TF_NotasFiscaisAvulsasItensDetalhe* j;
        ~Fim() { j->habilitarDIFAL(); }
    } fim{this};
    if (!emEdicao(i))
        return;
    const QString uf = ReabreUF(*detalhe_->Q_UF, i.FieldByName(QStringLiteral("SEQUENCIAL_NOTA_SAIDA"))->Value());
    auto q = AbreConsulta({QStringLiteral("SELECT /*PRG #6752*/ OPERACAO, TIPO_NATUREZA, NOME"),
                           QStringLiteral("  FROM TALVO_MAT.NATUREZA_OPERACAO"),
                           QStringLiteral(" WHERE CODIGO_NATUREZA_OPERACAO = :CODIGO_NATUREZA_OPERACAO"),
                           QStringLiteral("   AND OPERACAO = 'S'")},
                          {{QStringLiteral("CODIGO_NATUREZA_OPERACAO"), num(i, "CODIGO_NATUREZA_OPERACAO")}});
    // The rest relies on a refusal not coming back from RecusaCampo, as it goes on to read the row
    // found.
    if (q->IsEmpty())
        RecusaCampo(DBEditCFOP, QStringLiteral("Natureza de Operação inexistente !"));
    const QString tipo = q->FieldByName(QStringLiteral("TIPO_NATUREZA"))->AsString();
    const QString recusa = RecusaNaturezaOperacao(detalhe_->valida_cfop, tipo, txt(nota(), "UF_EMPRESA"), uf);
    if (!recusa.isEmpty())
        RecusaCampo(DBEditCFOP, recusa);
    i.FieldByName(QStringLiteral("DESCRICAO_NATUREZA_OPERACAO"))->SetValue(q->FieldByName(QStringLiteral("NOME"))->Value());
    // Passes the operation and kind just read from the table, because this method does not update
    // OPERACAO and TIPO_NATUREZA on the item, which may still describe the previous CFOP.
    configurarDief(q->FieldByName(QStringLiteral("OPERACAO"))->AsString(), tipo, num(i, "VALOR_ICMS_ST"));
}

// Only natures of kind "DE" take a DIEF operation. For any other kind the combo is locked and, in
// edit, the stored choice becomes null, so that no earlier operation stays behind a closed
// control. The list is reopened in both cases.
void TF_NotasFiscaisAvulsasItensDetalhe::configurarDief(const QString& p_operacao, const QString& p_localOperacao,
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

} // namespace talvo::invoice_maintenance
