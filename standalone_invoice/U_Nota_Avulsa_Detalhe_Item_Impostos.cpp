// The item editor's tax pages: situation rules, ICMS relief, DIFAL, monophasic fuel
// ICMS and the export page. The computations themselves are in ImpostosItemNotaAvulsa.

#include "frame/U_DataModule_Library.h"
#include "frame/U_RotinasBanco.h"
#include "framework/C_PesquisaGlobal.h"
#include "framework/C_PesquisaGlobal5.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Guard.h"
#include "platform/ui/Keys.h"
#include "standalone_invoice/U_Nota_Avulsa.h"
#include "standalone_invoice/U_Nota_Avulsa_Detalhe.h"
#include "standalone_invoice/U_Nota_Avulsa_Detalhe_Item.h"
#include "standalone_invoice/U_Nota_Avulsa_Detalhe_Item_Exportacao.h"
#include "platform/db/UpdateSQL.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QTabBar>
#include <QVBoxLayout>

#include "platform/dataaware/DBGrid.h"
#include "platform/dataaware/DataSource.h"

#include <map>
#include <memory>

namespace talvo::standalone_invoice {

using dataaware::TDBEdit;

namespace {

// White marks an edit the user may type in. The two greys mark a closed one: clInactiveBorder is
// the default in pinta(), and clMenu is passed for the deferral edit and for the monophasic rules.
const QColor clWindow(Qt::white);
const QColor clMenu(0xF0, 0xF0, 0xF0);
const QColor clInactiveBorder(0xF4, 0xF7, 0xFC);

// Switches an edit on or off and recolours its background in one step, so that the two cannot
// disagree. Enabling ignores `inativo`, so a caller that passes clMenu still gets white for an
// open edit.
void pinta(QWidget* w, bool habilitado, const QColor& inativo = clInactiveBorder)
{
    w->setEnabled(habilitado);
    QPalette p = w->palette();
    p.setColor(QPalette::Base, habilitado ? clWindow : inativo);
    w->setPalette(p);
}

// A null dataset, a missing column and a null value all read as 0. Callers can therefore read a
// lookup that found no row without testing for it, but they cannot tell null from a stored zero;
// where that matters the code tests texto(...).isEmpty() instead.
double numero(const db::DataSet* d, const char* campo)
{
    const db::Field* f = d ? d->FindField(QString::fromLatin1(campo)) : nullptr;
    return f && !f->IsNull() ? f->AsFloat() : 0;
}

// A null dataset or a missing column reads as an empty string, so the callers' isEmpty() tests
// need no check that the column exists.
QString texto(const db::DataSet* d, const char* campo)
{
    const db::Field* f = d ? d->FindField(QString::fromLatin1(campo)) : nullptr;
    return f ? f->AsString() : QString();
}

// Writes just when the value differs, so repeating a rule does not touch an unchanged field. A
// null field counts as different even from 0, so writing 0 turns null into a stored zero. A
// missing column is skipped silently. The dataset pointer itself must not be null, and the callers
// in this class test editando() before they come here.
void escreve(db::DataSet* d, const char* campo, double valor)
{
    if (db::Field* f = d->FindField(QString::fromLatin1(campo)))
        if (f->IsNull() || f->AsFloat() != valor)
            f->SetAsFloat(valor);
}

// Text counterpart of escreve(): an empty string is stored as null through Clear(), not as empty
// text, and a field that is already null is left alone.
void escreveTexto(db::DataSet* d, const char* campo, const QString& valor)
{
    if (db::Field* f = d->FindField(QString::fromLatin1(campo))) {
        if (valor.isEmpty()) {
            if (!f->IsNull())
                f->Clear();
        } else if (f->AsString() != valor) {
            f->SetAsString(valor);
        }
    }
}

// One select on the application's database, opened with its parameters.
std::unique_ptr<db::Query> abre(const QStringList& linhas, const std::map<QString, QVariant>& parametros)
{
    // The caller owns the returned query, and it closes with the unique_ptr at the end of the
    // caller's scope. The SQL goes in before the values because the parameters are looked up by
    // name. The names in the map must match those in the text, without the colon. An empty result
    // is not an error here: callers test Eof() or let numero() and texto() supply 0 and empty
    // text.
    auto q = std::make_unique<db::Query>();
    q->SetDatabase(&frame::Data_Base());
    q->SQL().setLines(linhas);
    for (const auto& [nome, valor] : parametros)
        q->ParamByName(nome)->SetValue(valor);
    q->Open();
    return q;
}

// Reopens a reference query for the item, with its quantities shown to thousandths.
void reabreReferencias(db::Query* q, double item)
{
    // The query is closed first so that the new key takes effect with Open(). The display format
    // is applied after each opening, and a column the query lacks is passed over, which lets one
    // helper serve both reference queries.
    q->Close();
    q->ParamByName(QStringLiteral("sequencial_item_nota_servico"))->SetValue(item);
    q->Open();
    for (const char* c : {"QUANTIDADE_EXPORTADA", "QUANTIDADE"})
        if (db::Field* f = q->FindField(QString::fromLatin1(c)))
            f->SetDisplayFormat(QStringLiteral("###,###0.000"));
}

// Tells whether the tab is offered to the user, not whether it is the current one. A page that is
// not in the tab widget has index -1, for which Qt answers false.
bool visivelNaAba(QTabWidget* pc, QWidget* pagina)
{
    return pc->isTabVisible(pc->indexOf(pagina));
}

} // namespace

// The company comes from the note's header row in the list form, not from the item. It reads as 0
// when the header has no value there.
double TF_Nota_Avulsa_Detalhe_Item::empresaNota() const
{
    return numero(detalhe_->lista()->Q_Nota_Saida, "CODIGO_EMPRESA");
}

double TF_Nota_Avulsa_Detalhe_Item::clienteNota() const
{
    return numero(detalhe_->lista()->Q_Nota_Saida, "CODIGO_CLIENTE");
}

// Builds the tax controls, the two reference queries and their editors, and wires the events.
// DBEdit6 with its grid layout, the pages tsICMSST, TabDIFAL and TabSheetExport, and DBEdit9
// belong to the form and must be in place first: the pages are used at once, DBEdit9 when the
// entry-note editor asks for its text.
void TF_Nota_Avulsa_Detalhe_Item::montaImpostos(dataaware::DataSource* ds)
{
    // Every edit made here goes through this helper, which binds it to a column of the item's data
    // source. Values typed by the user and values written by the rules with escreve() thus meet in
    // the same dataset row.
    auto edit = [ds](QWidget* dono, const char* nome, const char* campo, int largura = 110) {
        auto* e = new TDBEdit(dono);
        e->setObjectName(QString::fromLatin1(nome));
        e->SetDataSource(ds);
        e->SetDataField(QString::fromLatin1(campo));
        e->setMaximumWidth(largura);
        return e;
    };
    auto rotulo = [](QWidget* dono, const QString& t) { return new QLabel(t, dono); };

    // Relief and monophasic panel under the ICMS page's edits.
    QWidget* icms = DBEdit6->parentWidget();
    // The cast is unchecked, so the ICMS page has to keep a QGridLayout. Rows 4 to 7 of that grid
    // are taken here: two for the relief edits, one for the monophasic panel and an empty
    // stretching one that pushes the rest up.
    auto* gi = static_cast<QGridLayout*>(icms->layout());
    lblAliqDeson = rotulo(icms, QStringLiteral("Alíquota Desoneração"));
    DBEditaliqdeson = edit(icms, "DBEditaliqdeson", "ALIQUOTA_DESONERACAO", 90);
    lblPercDeson = rotulo(icms, QStringLiteral("%"));
    lblValorDeson = rotulo(icms, QStringLiteral("Valor Desoneração"));
    DBEditvldeson = edit(icms, "DBEditvldeson", "VALOR_DESONERACAO", 120);
    gi->addWidget(lblAliqDeson, 4, 0);
    gi->addWidget(DBEditaliqdeson, 4, 1);
    gi->addWidget(lblPercDeson, 4, 2);
    gi->addWidget(lblValorDeson, 5, 0);
    gi->addWidget(DBEditvldeson, 5, 1);

    auto* painel = new QGroupBox(QStringLiteral("Tributação Monofásica"), icms);
    painel->setObjectName(QStringLiteral("Pn_TributacaoMonofasica"));
    // The panel is kept under its own member because its visibility is also used as a condition:
    // chkLiberadaBaseICMSClick and DBEdit25Exit ask whether it is showing before they recalculate.
    Pn_TributacaoMonofasica = painel;
    auto* hp = new QHBoxLayout(painel);
    auto* reten = new QGroupBox(QStringLiteral("ICMS sujeito a Retenção"), painel);
    auto* gr = new QGridLayout(reten);
    BEdt_qBCMonoReten = edit(reten, "BEdt_qBCMonoReten", "QBCMONORETEN");
    BEdt_adRemICMSReten = edit(reten, "BEdt_adRemICMSReten", "ADREMICMSRETEN");
    Edt_vICMSMonoReten = edit(reten, "Edt_vICMSMonoReten", "VICMSMONORETEN");
    gr->addWidget(rotulo(reten, QStringLiteral("Quantidade Base")), 0, 0);
    gr->addWidget(BEdt_qBCMonoReten, 0, 1);
    gr->addWidget(rotulo(reten, QStringLiteral("Valor ad rem")), 1, 0);
    gr->addWidget(BEdt_adRemICMSReten, 1, 1);
    gr->addWidget(rotulo(reten, QStringLiteral("Valor ICMS")), 2, 0);
    gr->addWidget(Edt_vICMSMonoReten, 2, 1);
    auto* ret = new QGroupBox(QStringLiteral("ICMS Retido Anteriormente"), painel);
    auto* gt = new QGridLayout(ret);
    Edt_qBCMonoRet = edit(ret, "Edt_qBCMonoRet", "QBCMONORET");
    Edt_adRemICMSRet = edit(ret, "Edt_adRemICMSRet", "ADREMICMSRET");
    Edt_vICMSMonoRet = edit(ret, "Edt_vICMSMonoRet", "VICMSMONORET");
    gt->addWidget(rotulo(ret, QStringLiteral("Quantidade Base")), 0, 0);
    gt->addWidget(Edt_qBCMonoRet, 0, 1);
    gt->addWidget(rotulo(ret, QStringLiteral("Valor ad rem")), 1, 0);
    gt->addWidget(Edt_adRemICMSRet, 1, 1);
    gt->addWidget(rotulo(ret, QStringLiteral("Valor ICMS")), 2, 0);
    gt->addWidget(Edt_vICMSMonoRet, 2, 1);
    hp->addWidget(reten);
    hp->addWidget(ret);
    gi->addWidget(painel, 6, 0, 1, 5);
    gi->setRowStretch(7, 1);
    // The panel starts hidden, as no item has been examined yet. ExibeTributacaoMonofasica shows
    // it once the situation and the product call for it.
    painel->hide();
    // The two tax values are results of CalculaICMSMonofasico, so they start closed to typing.
    // HabilitaCamposMonofasicos sets their state again later along with the rest of the panel.
    pinta(Edt_vICMSMonoReten, false, clMenu);
    pinta(Edt_vICMSMonoRet, false, clMenu);
    // Entering keeps the rate and leaving compares it, so tabbing through the edit without a
    // change does not recalculate. With 1.5 on entry and 1.5 on exit nothing happens; with 1.6 on
    // exit CalculaICMSMonofasico runs. A negative rate is remembered as 0, and a null one reads as
    // 0 too, so null to 0 is no change.
    BEdt_adRemICMSReten->OnEnter = [this](QObject*) {
        old_adRemICMSReten = std::max(0.0, numero(MainTable, "ADREMICMSRETEN"));
    };
    BEdt_adRemICMSReten->OnExit = [this](QObject*) {
        New_adRemICMSReten = numero(MainTable, "ADREMICMSRETEN");
        if (old_adRemICMSReten != New_adRemICMSReten)
            CalculaICMSMonofasico();
    };
    // Same pattern for the rate withheld earlier, with its own pair of remembered values so that
    // the two edits do not disturb each other.
    Edt_adRemICMSRet->OnEnter = [this](QObject*) { old_adRemICMSRet = std::max(0.0, numero(MainTable, "ADREMICMSRET")); };
    Edt_adRemICMSRet->OnExit = [this](QObject*) {
        New_adRemICMSRet = numero(MainTable, "ADREMICMSRET");
        if (old_adRemICMSRet != New_adRemICMSRet)
            CalculaICMSMonofasico();
    };
    // Unlike the ad rem edits this one has no comparison with the former value: each exit while
    // editing works the relief out again.
    DBEditaliqdeson->OnExit = [this](QObject*) {
        if (editando())
            CalculaValorDesoneracao();
    };

    // ICMS substitution page.
    {
        auto* gs = new QGridLayout(tsICMSST);
        // Name, column and caption of the substitution edits. The order of the rows decides the
        // place on the page, because the position below is worked out from the index.
        const struct {
            const char* nome;
            const char* campo;
            const char* legenda;
        } st[] = {
            {"DBEditBaseST", "BASE_CALCULO_ICMS_ST", "Base Cálculo ST"},
            {"DBEditReducaoST", "REDUCAO_BASE_ICMS_ST", "Redução Base ST"},
            {"DBEditAliquotaST", "ALIQUOTA_ICMS_ST", "Alíquota ST"},
            {"DBEditValorST", "VALOR_ICMS_ST", "Valor ICMS ST"},
            {"DBEditFormatoSTRetido", "FORMATO_ICMS_ST_RETIDO", "Formato ST Retido"},
            {"DBEditBaseSTRetido", "BASE_CALCULO_ICMS_ST_RETIDO", "Base ST Retido"},
            {"DBEditReducaoSTRetido", "ALIQUOTA_RED_ICMS_ST_RETIDO", "Redução ST Retido"},
            {"DBEditAliquotaSTRetido", "ALIQUOTA_ICMS_ST_RETIDO", "Alíquota ST Retido"},
            {"DBEditValorSTRetido", "VALOR_ICMS_ST_RETIDO", "Valor ST Retido"},
        };
        int n = 0;
        // Five rows per pair of columns, captions in the even columns and edits in the odd ones.
        // Index 6, the withheld reduction, lands in row 6 % 5 = 1 with its caption in column (6 /
        // 5) * 2 = 2 and its edit in column 3.
        for (const auto& e : st) {
            auto* w = edit(tsICMSST, e.nome, e.campo, 120);
            gs->addWidget(rotulo(tsICMSST, QString::fromUtf8(e.legenda)), n % 5, (n / 5) * 2);
            gs->addWidget(w, n % 5, (n / 5) * 2 + 1);
            // The edits are collected so that verifica_situacao can open or close the whole page
            // with one rule.
            editsIcmsSt.push_back(w);
            ++n;
        }
        gs->setRowStretch(5, 1);
    }

    // DIFAL page.
    auto* gd = new QGridLayout(TabDIFAL);
    DBEditBaseDifal = edit(TabDIFAL, "DBEditBaseDifal", "BASE_CALCULO_ICMS_UF_DESTINO", 120);
    // Places a caption in column c and its edit in c + 1, so each row of the page holds two pairs,
    // starting at columns 0 and 2.
    auto linhaDifal = [&](int l, int c, const QString& legenda, QWidget* w) {
        gd->addWidget(rotulo(TabDIFAL, legenda), l, c);
        gd->addWidget(w, l, c + 1);
    };
    linhaDifal(0, 0, QStringLiteral("Base Calc. UF Término"), DBEditBaseDifal);
    linhaDifal(0, 2, QStringLiteral("Alíquota UF Término"), edit(TabDIFAL, "DBEditAliqDifal", "ALIQ_ICMS_INTERNA_UF_DESTINO", 90));
    linhaDifal(1, 0, QStringLiteral("Alíquota Redução UF Término"),
               edit(TabDIFAL, "DBEditReducaoDifal", "ALIQ_INT_REDUCAO_DEST_DIFAL", 90));
    linhaDifal(1, 2, QStringLiteral("Percentual Partilha"), edit(TabDIFAL, "DBEditPartilha", "PERCENTUAL_ICMS_INTER_PART", 90));
    linhaDifal(2, 0, QStringLiteral("Valor ICMS Início"), edit(TabDIFAL, "DBEditDifalRem", "VALOR_ICMS_INTER_UF_REM", 120));
    linhaDifal(2, 2, QStringLiteral("Valor ICMS Término"), edit(TabDIFAL, "DBEditDifalDest", "VALOR_ICMS_INTER_UF_DESTINO", 120));
    linhaDifal(3, 0, QStringLiteral("Percentual Combate Pobreza"),
               edit(TabDIFAL, "DBEditPercFcp", "PERCENTUAL_COMBATE_POBREZA", 90));
    linhaDifal(3, 2, QStringLiteral("Valor Combate Pobreza"), edit(TabDIFAL, "DBEditValorFcp", "VALOR_COMBATE_POBREZA", 120));
    // This rate is bound but not shown. CalculaDifal reads and writes its column directly on the
    // dataset, without going through the edit.
    auto* inter = edit(TabDIFAL, "DBEditAliqInter", "ALIQUOTA_ICMS_INTER", 90);
    inter->hide();
    inter->setEnabled(false);
    btnCalculoDifal1 = new dataaware::TSpeedButton(QStringLiteral("btnCalculoDifal1"), QStringLiteral("Calcular"),
                                                   QString(), TabDIFAL);
    // The button of the complement layout calls the same handler, so both pages share one
    // confirmation and one calculation.
    btnCalculoDifal1->OnClick = [this](QObject* s) { btnCalculoDifal1Click(s); };
    gd->addWidget(btnCalculoDifal1, 4, 3);
    gd->setRowStretch(5, 1);

    // Export page.
    auto* ve = new QVBoxLayout(TabSheetExport);
    auto* cabecalho = new QHBoxLayout;
    DBEditDrawnback = edit(TabSheetExport, "DBEditDrawnback", "NUMERO_DRAWNBACK", 160);
    cabecalho->addWidget(rotulo(TabSheetExport, QStringLiteral("Drawnback")));
    cabecalho->addWidget(DBEditDrawnback);
    cabecalho->addStretch();
    ve->addLayout(cabecalho);
    pgExportacao = new QTabWidget(TabSheetExport);
    pgExportacao->setObjectName(QStringLiteral("pgExportacao"));
    tbNotaEntrada = new QWidget;
    tbNotaEntrada->setObjectName(QStringLiteral("tbNotaEntrada"));
    tbNotaSaidaRef = new QWidget;
    tbNotaSaidaRef->setObjectName(QStringLiteral("tbNotaSaidaRef"));
    // pgExportacaoChange tells the two tabs apart by page pointer and not by index, so their order
    // can change without touching it.
    pgExportacao->addTab(tbNotaEntrada, QStringLiteral("Nota Entrada Referênciada(Exportação Indireta)"));
    pgExportacao->addTab(tbNotaSaidaRef, QStringLiteral("Nota Saída Referênciada (Remessa Formação Lote)"));
    ve->addWidget(pgExportacao, 1);

    // Both reference queries read the same table, item_nota_exportacao. The inner join on the
    // entry note's key leaves in this one the rows that point at an entry note. The purchased
    // quantity comes from the entry item with the same material as the reference.
    Q_ItemExportacao = new db::Query(this);
    Q_ItemExportacao->setObjectName(QStringLiteral("Q_ItemExportacao"));
    Q_ItemExportacao->SetDatabase(&frame::Data_Base());
    Q_ItemExportacao->SQL().setLines({
        "select t.id_item_nota_exportacao, t.sequencial_item_nota_servico, t.sequencial_nota_entrada, t.codigo_material,",
        "       t.quantidade_exportada, n.nota_entrada, n.especie, n.serie, n.data_entrada,",
        "       f.codigo_fornecedor ||'-'||f.razao_social fornecedor, T.Numero_Re, i.quantidade, n.data_emissao",
        "  from talvo_mat.item_nota_exportacao t, talvo_mat.nota_entrada n, talvo_mat.fornecedor f, talvo_mat.item_entrada i",
        " where n.sequencial_nota_entrada = t.sequencial_nota_entrada",
        "   and f.codigo_fornecedor = n.codigo_fornecedor",
        "   and i.sequencial_nota_entrada = n.sequencial_nota_entrada",
        "   and i.codigo_material = t.codigo_material",
        "   and t.sequencial_item_nota_servico = :sequencial_item_nota_servico",
        "order by t.id_item_nota_exportacao",
    });
    // Counterpart for references that point at an outgoing note. The quantity of the lot is worked
    // out in the database by a package function, which also receives the reference's own id. The
    // joins through the item and its product require the reference's material to be that of the
    // product on the item.
    Q_ItemExportacaoSaida = new db::Query(this);
    Q_ItemExportacaoSaida->setObjectName(QStringLiteral("Q_ItemExportacaoSaida"));
    Q_ItemExportacaoSaida->SetDatabase(&frame::Data_Base());
    Q_ItemExportacaoSaida->SQL().setLines({
        "select t.id_item_nota_exportacao, t.sequencial_item_nota_servico, t.sequencial_nota_saida, t.codigo_material,",
        "       t.quantidade_exportada, t.numero_re, n.nota_saida, n.especie, n.serie, n.data_saida,",
        "       c.codigo_cliente ||'-'||c.razao_social cliente, i.quantidade, n.data_emissao,",
        "       talvo_mat.pkg_nota_saida.saldo_produto_ns_exp_lote(n.sequencial_nota_saida, t.codigo_material,",
        "                                                          t.id_item_nota_exportacao) quantidade_lote",
        "  from talvo_mat.item_nota_exportacao t, talvo_mat.nota_saida n, talvo_fin.cliente c, talvo_ven.produto pr,",
        "       talvo_mat.item_nota_servico i",
        " where n.sequencial_nota_saida = t.sequencial_nota_saida",
        "   and c.codigo_cliente = n.codigo_cliente",
        "   and i.sequencial_item_nota_servico = t.sequencial_item_nota_servico",
        "   and pr.codigo_produto = i.codigo_produto",
        "   and pr.codigo_material = t.codigo_material",
        "   and t.sequencial_item_nota_servico = :sequencial_item_nota_servico",
        "order by  n.data_emissao",
    });
    // Builds one reference page: a read-only grid over the query and a column of buttons with the
    // delete button in it. Changes go through the editors, not through grid cells. It returns the
    // grid and the button so that the caller can keep both in members.
    auto grade = [this](QWidget* pagina, const char* nome, db::Query* q, const char* botaoExclui,
                        const std::vector<dataaware::ColumnSpec>& colunas) {
        auto* h = new QHBoxLayout(pagina);
        auto* g = new dataaware::TDBGrid(pagina);
        g->setObjectName(QString::fromLatin1(nome));
        auto* fonte = new dataaware::DataSource(this);
        fonte->SetDataSet(q);
        g->SetDataSource(fonte);
        g->SetReadOnly(true);
        g->SetColumns(colunas);
        h->addWidget(g, 1);
        auto* b = new dataaware::TSpeedButton(QString::fromLatin1(botaoExclui), QStringLiteral("Excluir"),
                                              QStringLiteral("Excluir referência"), pagina);
        // The query is captured by value as a pointer, so each page's button deletes from its own
        // list through the one shared method.
        b->OnClick = [this, q](QObject*) { ExcluiReferenciaExportacao(q); };
        auto* v = new QVBoxLayout;
        // The name is what botaoReferencia searches for later to put its buttons in this column.
        // Renaming it on one side alone would leave the new buttons out of the layout.
        v->setObjectName(QStringLiteral("botoes"));
        v->addWidget(b);
        v->addStretch();
        h->addLayout(v);
        return std::pair{g, b};
    };
    std::tie(grdNotaEntrada, btnexcluiItemExp) = grade(tbNotaEntrada, "grdNotaEntrada", Q_ItemExportacao, "btnexcluiItemExp", {
        {QStringLiteral("ESPECIE"), QStringLiteral("Espécie")},
        {QStringLiteral("SERIE"), QStringLiteral("Série")},
        {QStringLiteral("NOTA_ENTRADA"), QStringLiteral("Documento")},
        {QStringLiteral("FORNECEDOR"), QStringLiteral("Fornecedor")},
        {QStringLiteral("DATA_ENTRADA"), QStringLiteral("Emissão")},
        {QStringLiteral("QUANTIDADE"), QStringLiteral("Qtd. Compra")},
        {QStringLiteral("QUANTIDADE_EXPORTADA"), QStringLiteral("Qtd. Exportada")},
        {QStringLiteral("NUMERO_RE"), QStringLiteral("Nro. RE")},
    });
    std::tie(grdNotaSaida, btnExcluirRemessaLote) = grade(tbNotaSaidaRef, "grdNotaSaida", Q_ItemExportacaoSaida, "btnExcluirRemessaLote", {
        {QStringLiteral("ESPECIE"), QStringLiteral("Espécie")},
        {QStringLiteral("SERIE"), QStringLiteral("Série")},
        {QStringLiteral("NOTA_SAIDA"), QStringLiteral("Documento")},
        {QStringLiteral("CLIENTE"), QStringLiteral("Cliente")},
        {QStringLiteral("DATA_EMISSAO"), QStringLiteral("Emissão")},
        {QStringLiteral("QUANTIDADE_LOTE"), QStringLiteral("Qtde Lote")},
        {QStringLiteral("QUANTIDADE_EXPORTADA"), QStringLiteral("Qtde Exportada")},
        {QStringLiteral("NUMERO_RE"), QStringLiteral("Nro. RE")},
    });
    // Entry-note references are typed in their own editor and stored at once.
    Q_ItemExportacao->SetCachedUpdates(true);
    // The select is a join, so the statements spell out which columns of the one reference table
    // are stored. The row is found by the OLD_ value of its id. This insert fills the entry note's
    // key, and the one for outgoing notes fills theirs, which is how a row ends up in one list or
    // the other.
    auto* upd = new db::UpdateSQL(this);
    upd->setObjectName(QStringLiteral("Upd_ItemExportacao"));
    upd->InsertSQL().setLines({"insert into talvo_mat.item_nota_exportacao (ID_ITEM_NOTA_EXPORTACAO, SEQUENCIAL_NOTA_ENTRADA,",
                               "  CODIGO_MATERIAL, SEQUENCIAL_ITEM_NOTA_SERVICO, QUANTIDADE_EXPORTADA, NUMERO_RE)",
                               "values (:ID_ITEM_NOTA_EXPORTACAO, :SEQUENCIAL_NOTA_ENTRADA, :CODIGO_MATERIAL,",
                               "  :SEQUENCIAL_ITEM_NOTA_SERVICO, :QUANTIDADE_EXPORTADA, :NUMERO_RE)"});
    upd->ModifySQL().setLines({"update talvo_mat.item_nota_exportacao set SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA,",
                               "  CODIGO_MATERIAL = :CODIGO_MATERIAL, SEQUENCIAL_ITEM_NOTA_SERVICO = :SEQUENCIAL_ITEM_NOTA_SERVICO,",
                               "  QUANTIDADE_EXPORTADA = :QUANTIDADE_EXPORTADA, NUMERO_RE = :NUMERO_RE",
                               " where ID_ITEM_NOTA_EXPORTACAO = :OLD_ID_ITEM_NOTA_EXPORTACAO"});
    upd->DeleteSQL().setLines({"delete from talvo_mat.item_nota_exportacao",
                               " where ID_ITEM_NOTA_EXPORTACAO = :OLD_ID_ITEM_NOTA_EXPORTACAO"});
    Q_ItemExportacao->SetUpdateObject(upd);
    auto* fonteReferencia = new dataaware::DataSource(this);
    fonteReferencia->SetDataSet(Q_ItemExportacao);
    // The editor receives a function instead of a value, so it reads DBEdit9's text at the moment
    // it asks and not the text present while the form is being built.
    F_Nota_Avulsa_Detalhe_item_exportacao = new TF_Nota_Avulsa_Detalhe_item_exportacao(
        this, fonteReferencia, [this] { return DBEdit9->text().trimmed(); });
    // Same arrangement for references to outgoing notes, differing in the note's key column. A new
    // column in the reference table that both lists should store has to be added to both sets of
    // statements.
    auto* updSaida = new db::UpdateSQL(this);
    updSaida->setObjectName(QStringLiteral("upt_ItemExportacaoSaida"));
    updSaida->InsertSQL().setLines({"insert into talvo_mat.item_nota_exportacao (ID_ITEM_NOTA_EXPORTACAO, SEQUENCIAL_NOTA_SAIDA,",
                                    "  CODIGO_MATERIAL, SEQUENCIAL_ITEM_NOTA_SERVICO, QUANTIDADE_EXPORTADA, NUMERO_RE)",
                                    "values (:ID_ITEM_NOTA_EXPORTACAO, :SEQUENCIAL_NOTA_SAIDA, :CODIGO_MATERIAL,",
                                    "  :SEQUENCIAL_ITEM_NOTA_SERVICO, :QUANTIDADE_EXPORTADA, :NUMERO_RE)"});
    updSaida->ModifySQL().setLines({"update talvo_mat.item_nota_exportacao set SEQUENCIAL_NOTA_SAIDA = :SEQUENCIAL_NOTA_SAIDA,",
                                    "  CODIGO_MATERIAL = :CODIGO_MATERIAL, SEQUENCIAL_ITEM_NOTA_SERVICO = :SEQUENCIAL_ITEM_NOTA_SERVICO,",
                                    "  QUANTIDADE_EXPORTADA = :QUANTIDADE_EXPORTADA, NUMERO_RE = :NUMERO_RE",
                                    " where ID_ITEM_NOTA_EXPORTACAO = :OLD_ID_ITEM_NOTA_EXPORTACAO"});
    updSaida->DeleteSQL().setLines({"delete from talvo_mat.item_nota_exportacao",
                                    " where ID_ITEM_NOTA_EXPORTACAO = :OLD_ID_ITEM_NOTA_EXPORTACAO"});
    Q_ItemExportacaoSaida->SetCachedUpdates(true);
    Q_ItemExportacaoSaida->SetUpdateObject(updSaida);
    auto* fonteLote = new dataaware::DataSource(this);
    fonteLote->SetDataSet(Q_ItemExportacaoSaida);
    F_NotaAvulsaDetalheItemExportacaoRemessa = new TF_NotaAvulsaDetalheItemExportacaoRemessa(this, fonteLote);

    // Completes a new reference with what the user does not type: its id, the item it belongs to
    // and the item's material. The id is drawn from the sequence at insertion, so an abandoned
    // insertion leaves a gap in the numbering.
    auto novaReferencia = [this](db::DataSet& d) {
        d.FieldByName(QStringLiteral("ID_ITEM_NOTA_EXPORTACAO"))
            ->SetAsFloat(static_cast<double>(frame::ProximoValorSequencia(QStringLiteral("talvo_mat.sq_item_nota_exportacao"))));
        // The key is read from the item at the time of insertion. The include button stores an
        // item under edit first, so that this key refers to an existing row.
        d.FieldByName(QStringLiteral("SEQUENCIAL_ITEM_NOTA_SERVICO"))
            ->SetAsFloat(numero(MainTable, "SEQUENCIAL_ITEM_NOTA_SERVICO"));
        auto material = abre({"select codigo_material   ", "  from talvo_ven.produto ",
                              " where codigo_produto = :codigo_produto "},
                             {{"codigo_produto", texto(MainTable, "CODIGO_PRODUTO")}});
        // A product code that is not found leaves the material unset rather than writing a blank
        // one.
        if (!material->Eof())
            d.FieldByName(QStringLiteral("CODIGO_MATERIAL"))->SetValue(material->Fields()[0]->Value());
    };
    Q_ItemExportacao->AfterInsert = novaReferencia;
    Q_ItemExportacaoSaida->AfterInsert = novaReferencia;
    // The validation hangs on the query and not on a button, so it runs before a Post whichever
    // control caused it. The editors are read through the members when the event fires.
    Q_ItemExportacao->BeforePost = [this](db::DataSet&) { F_Nota_Avulsa_Detalhe_item_exportacao->ValidaReferencia(); };
    Q_ItemExportacaoSaida->BeforePost = [this](db::DataSet&) { F_NotaAvulsaDetalheItemExportacaoRemessa->ValidaReferencia(); };
    // Makes the include and change buttons for both lists. `novo` chooses between a new record and
    // the current one, and also the button's place in the column.
    auto botaoReferencia = [this](QWidget* pagina, const char* nome, const QString& legenda, db::Query* consulta,
                                  framework::DetailGridBase* editor, bool novo) {
        auto* b = new dataaware::TSpeedButton(QString::fromLatin1(nome), legenda, legenda, pagina);
        b->OnClick = [this, consulta, editor, novo](QObject*) {
            // The item must exist in the database before a reference points at it.
            if (editando()) {
                // Grava stores the item, and Edit() then puts it back into editing, so the user
                // can go on with it after the reference has been dealt with.
                Grava();
                MainTable->Edit();
            }
            db::Query* q = consulta;
            if (novo)
                editor->NovoRegistro(q);
            else if (q->Active() && !q->Eof())
                editor->AlteraRegistro(q);
            // The list is read again in either case, even if the editor was not opened because
            // there was no row to change. The key is taken from the item afresh, after a possible
            // Grava.
            reabreReferencias(consulta, numero(MainTable, "SEQUENCIAL_ITEM_NOTA_SERVICO"));
        };
        // The column already holds the delete button. Include goes to position 0 and change to
        // position 1, and as the include button is made first on both pages the result is include,
        // change, delete.
        if (auto* botoes = pagina->findChild<QVBoxLayout*>(QStringLiteral("botoes")))
            botoes->insertWidget(novo ? 0 : 1, b);
        return b;
    };
    btnincluiNEEXP = botaoReferencia(tbNotaEntrada, "btnincluiNEEXP", QStringLiteral("Incluir"), Q_ItemExportacao,
                                     F_Nota_Avulsa_Detalhe_item_exportacao, true);
    btnAlteraItemExp = botaoReferencia(tbNotaEntrada, "btnAlteraItemExp", QStringLiteral("Alterar"), Q_ItemExportacao,
                                       F_Nota_Avulsa_Detalhe_item_exportacao, false);
    btnAddNFRemessaLote = botaoReferencia(tbNotaSaidaRef, "btnAddNFRemessaLote", QStringLiteral("Incluir"),
                                          Q_ItemExportacaoSaida, F_NotaAvulsaDetalheItemExportacaoRemessa, true);
    btnAlterarSaidaRef = botaoReferencia(tbNotaSaidaRef, "btnAlterarSaidaRef", QStringLiteral("Alterar"),
                                         Q_ItemExportacaoSaida, F_NotaAvulsaDetalheItemExportacaoRemessa, false);
    // Goes through the button's Click(), so a double click stores the item and reopens the list
    // just as the button does.
    grdNotaSaida->OnDblClick = [this](QObject*) { btnAlterarSaidaRef->Click(); };

    QObject::connect(pgExportacao, &QTabWidget::currentChanged, this, [this](int) { pgExportacaoChange(pgExportacao); });
}

// ---- Situation rules ----

void TF_Nota_Avulsa_Detalhe_Item::verifica_situacao()
{
    // Applies the tax situation codes of the item to the form. It looks up the type of each code,
    // lets AvaliaSituacao turn them into a set of flags, and then acts on the flags in a fixed
    // order. Opening and closing edits happens in browsing too; fields change just while the item
    // is being edited.
    if (!MainTable || !MainTable->Active())
        return;
    const QString sIcms = texto(MainTable, "CODIGO_SITUACAO_TRIBUTARIA");
    TiposSituacao t;
    {
        auto q = abre({"SELECT /*PRG# 4489*/ st.codigo_tipo_tributacao tipo_tributacao_icms, st.codigo_tipo_reducao "
                       "tipo_reducao_icms, st.substituicao_tributaria",
                       "  FROM talvo_fis.situacao_tributaria st WHERE st.codigo_situacao_tributaria = :situacao_icms"},
                      {{"situacao_icms", sIcms}});
        // A code that is empty or not registered finds no row, and the types then stay at 0
        // through numero().
        t.TT = static_cast<int>(numero(q.get(), "TIPO_TRIBUTACAO_ICMS"));
        t.TR = static_cast<int>(numero(q.get(), "TIPO_REDUCAO_ICMS"));
        t.ST = static_cast<int>(numero(q.get(), "SUBSTITUICAO_TRIBUTARIA"));
    }
    {
        auto q = abre({"SELECT /*PRG# 4489*/ codigo_tipo_tributacao, tributado_aliquota_zero",
                       "  FROM talvo_fis.situacao_tributaria_ipi WHERE codigo_situacao_ipi = :situacao_ipi"},
                      {{"situacao_ipi", texto(MainTable, "SITUACAO_TRIBUTARIA_IPI")}});
        t.TI = static_cast<int>(numero(q.get(), "CODIGO_TIPO_TRIBUTACAO"));
        t.ZI = static_cast<int>(numero(q.get(), "TRIBUTADO_ALIQUOTA_ZERO"));
    }
    // PIS and COFINS share one table of situations, so one lookup fills the type and the zero-rate
    // flag for either of them.
    auto pisCofins = [](const QString& situacao, int& tipo, int& zero) {
        auto q = abre({"SELECT /*PRG# 4489*/ codigo_tipo_tributacao, tributado_aliquota_zero",
                       "  FROM talvo_fis.situacao_tributaria_pis_cofins WHERE codigo_situacao_pis_cofins = :situacao"},
                      {{"situacao", situacao}});
        tipo = static_cast<int>(numero(q.get(), "CODIGO_TIPO_TRIBUTACAO"));
        zero = static_cast<int>(numero(q.get(), "TRIBUTADO_ALIQUOTA_ZERO"));
    };
    pisCofins(texto(MainTable, "SITUACAO_TRIBUTARIA_PIS"), t.TP, t.ZP);
    pisCofins(texto(MainTable, "SITUACAO_TRIBUTARIA_COFINS"), t.TC, t.ZC);
    // These are kept beyond this call because CalculaDesoneracaoSefaz33 reads them. It must
    // therefore run after the situation has been evaluated for the current code.
    V_CodigoTipoReducao = t.TR;
    V_CodigoTipoTributacao = t.TT;
    V_CodigoSituacaoTributaria = sIcms;

    // The decision is made in one place from the types, the code, the PIS/COFINS method, the kind
    // of note and the current ICMS rate. A caller that changes the rate has to do so before
    // calling this method, as DBEdit25Exit does.
    const RegrasSituacao r = AvaliaSituacao(t, sIcms, metodo_pis_cofins, v_nota_complementar,
                                            detalhe_->NFE_transferencia_icms, numero(MainTable, "ICMS"));
    const bool grava = editando();
    // A second condition on the boxes that release a base for typing: the situation rule must
    // allow it and the bases must be released as well.
    const bool liberadas = basesLiberadas();
    aplicaComplemento(r, t);
    pinta(DBEdit5, r.reducaoIcms);
    pinta(DBEdit6, r.aliquotaIcms);
    chkLiberadaBaseICMS->setEnabled(r.liberaBaseIcms && liberadas);
    chkLiberadaBaseICMS2->setEnabled(r.liberaBaseIcms && liberadas);
    // The remembered reduction follows the field when a rule empties it. If it stayed at 10, say,
    // while the field went to 0, the next exit from the reduction edit would see a change the user
    // did not make and work out the relief again.
    if (r.zeraReducao || r.zeraIcms)
        old_reducao_base_icms = 0;
    if (grava) {
        if (r.zeraReducao)
            escreve(MainTable, "REDUCAO_BASE_ICMS", 0);
        if (r.zeraBaseManual)
            escreve(MainTable, "BASE_ICMS_MANUAL", 0);
        // Clearing ICMS takes the reduction with it, as a reduction without rate or value would be
        // left over from the former situation.
        if (r.zeraIcms)
            for (const char* c : {"ICMS", "VALOR_ICMS_NFE", "REDUCAO_BASE_ICMS", "ALIQUOTA_ICMS_NFE"})
                escreve(MainTable, c, 0);
        // Substitution applies but no rate is given yet: the related fields get a definite 0 in
        // place of null or leftovers. A rate above 0 skips this, so figures already entered stay
        // when the rules run again.
        if (r.substituicao && numero(MainTable, "ALIQUOTA_ICMS_ST") <= 0)
            for (const char* c : {"ALIQUOTA_ICMS_ST", "REDUCAO_BASE_ICMS_ST", "VALOR_ICMS_ST", "VALOR_ICMS_ST_RETIDO"})
                escreve(MainTable, c, 0);
        // The substitution modality takes the ICMS one just when it is still empty and there is
        // something to copy, so a chosen modality is not replaced.
        if (r.substituicao && texto(MainTable, "MODALIDADE_ICMS_ST").isEmpty()
            && !texto(MainTable, "MODALIDADE_ICMS").isEmpty())
            escreve(MainTable, "MODALIDADE_ICMS_ST", numero(MainTable, "MODALIDADE_ICMS"));
        if (r.zeraReducaoSt)
            escreve(MainTable, "REDUCAO_BASE_ICMS_ST", 0);
        if (r.zeraAliquotaSt)
            for (const char* c : {"ALIQUOTA_ICMS_ST", "REDUCAO_BASE_ICMS_ST", "VALOR_ICMS_ST"})
                escreve(MainTable, c, 0);
        if (r.zeraSt)
            for (const char* c : {"BASE_CALCULO_ICMS_ST", "ALIQUOTA_ICMS_ST", "REDUCAO_BASE_ICMS_ST", "VALOR_ICMS_ST"})
                escreve(MainTable, c, 0);
    }

    for (auto* e : editsIcmsSt)
        pinta(e, r.substituicao);
    // Reads the rate again after the writes above, which may have set it to 0, so the withheld
    // fields are cleared in that case too. Moving this block up would make it test the former
    // rate.
    if (grava && r.substituicao && numero(MainTable, "ALIQUOTA_ICMS_ST") <= 0)
        for (const char* c : {"BASE_CALCULO_ICMS_ST_RETIDO", "ALIQUOTA_RED_ICMS_ST_RETIDO", "ALIQUOTA_ICMS_ST_RETIDO"})
            escreve(MainTable, c, 0);
    pinta(DBEdit1, r.ipi);
    pinta(DBEdit13, r.ipi);
    if (r.zeraIpi && grava) {
        // Whether there was any IPI must be asked before the fields are cleared. Recalcula then
        // runs just when a value was really removed: an item with IPI 5 is recalculated once, and
        // the next pass finds zeros and skips it.
        const bool mudou = numero(MainTable, "IPI") != 0 || numero(MainTable, "IPI_VALOR") != 0;
        for (const char* c : {"IPI", "IPI_VALOR", "VALOR_IPI_NFE", "ALIQUOTA_IPI_NFE"})
            escreve(MainTable, c, 0);
        if (mudou)
            Recalcula();
    }

    pinta(DBEdit43, r.situacaoPisCofinsEditavel);
    pinta(DBEdit44, r.aliquotaPis);
    pinta(DBEdit45, r.aliquotaCofins);
    chkLiberadaBasePIS->setEnabled(r.liberaBasePis && liberadas);
    // The PIS and COFINS boxes of the complement layout have flags of their own, as the two
    // layouts can differ for the same situation.
    chkLiberadaBasePIS2->setEnabled(r.liberaBasePis2 && liberadas);
    chkLiberadaBaseCofins->setEnabled(r.liberaBaseCofins && liberadas);
    chkLiberadaBaseCofins2->setEnabled(r.liberaBaseCofins2 && liberadas);
    // Rates and values are cleared separately from the bases, because a situation can call for one
    // without the other.
    if (grava) {
        if (r.zeraPis)
            for (const char* c : {"ALIQUOTA_PERCENTUAL_PIS", "VALOR_PIS_NFE"})
                escreve(MainTable, c, 0);
        if (r.zeraBasePis)
            escreve(MainTable, "BASE_CALCULO_PIS", 0);
        if (r.zeraCofins)
            for (const char* c : {"ALIQUOTA_PERCENTUAL_COFINS", "VALOR_COFINS_NFE"})
                escreve(MainTable, c, 0);
        if (r.zeraBaseCofins)
            escreve(MainTable, "BASE_CALCULO_COFINS", 0);
    }

    // This exception has to stay after the general rules, since it opens again what they may have
    // closed, without regard to `liberadas`. Calling the click handler brings the base edit into
    // line with the box.
    if (r.transferencia090) {
        pinta(DBEdit51, true);
        pinta(DBEdit6, true);
        chkLiberadaBaseICMS->setEnabled(true);
        chkLiberadaBaseICMSClick(chkLiberadaBaseICMS);
    }

    // The code alone is not enough for the panel: the line must not be of type "S", and the
    // product itself must be marked as monophasic. An item without a product key skips the lookup
    // and hides the panel.
    V_CSTTributacaoMonofasica = SituacaoMonofasica(sIcms);
    if (texto(MainTable, "TIPO") != QLatin1String("S") && V_CSTTributacaoMonofasica) {
        const QString produto = texto(MainTable, "SEQUENCIAL_PRODUTO");
        const bool visivel = !produto.isEmpty()
            && frame::TributacaoMonofasicaProduto(QStringLiteral("P"), numero(MainTable, "SEQUENCIAL_PRODUTO")) == 1;
        ExibeTributacaoMonofasica(visivel);
        if (visivel)
            CalculaICMSMonofasico();
    }
}

// Runs both on a click and from verifica_situacao. The base edit is open when the box is both
// ticked and enabled, so a ticked box closed by the rules does not release it. The colour is set
// in browsing as well, while the recalculation needs an item under edit.
void TF_Nota_Avulsa_Detalhe_Item::chkLiberadaBaseICMSClick(QObject*)
{
    pinta(DBEdit51, chkLiberadaBaseICMS->isChecked() && chkLiberadaBaseICMS->isEnabled());
    if (!editando())
        return;
    V_CSTTributacaoMonofasica = SituacaoMonofasica(texto(MainTable, "CODIGO_SITUACAO_TRIBUTARIA"));
    // isVisibleTo asks whether the panel would show once the form does, so the answer does not
    // depend on the form being on screen already. The recalculation is needed because
    // CalculaICMSMonofasico takes the state of this box as an input.
    if (texto(MainTable, "TIPO") != QLatin1String("S") && Pn_TributacaoMonofasica->isVisibleTo(this)
        && V_CSTTributacaoMonofasica && !texto(MainTable, "SEQUENCIAL_PRODUTO").isEmpty())
        CalculaICMSMonofasico();
}

namespace {

// Runs a select in the shared search form and returns the chosen code. The selects passed here put
// the code first and the description second. A null result means nothing to apply, which is also
// the answer when the search form does not exist. Since the form's query is shared, it is closed
// before its text is replaced.
QVariant pesquisaSituacao(const QString& sql)
{
    framework::TF_PesquisaGlobal* pesquisa = framework::F_PesquisaGlobal;
    if (!pesquisa)
        return {};
    pesquisa->Query->Close();
    pesquisa->Query->SQL().setLines({sql});
    pesquisa->ResultField = 1;
    pesquisa->WordSearch = false;
    return pesquisa->Open();
}

} // namespace

// Choosing a code has to have the same effect as typing it. The value is written straight to the
// field, which does not pass through the edit, so the exit handler is called by hand to bring
// description, rules and captions up to date.
void TF_Nota_Avulsa_Detalhe_Item::b_situacaoClick(QObject*)
{
    DBEdit25->setFocus();
    const QVariant escolhido = pesquisaSituacao(QStringLiteral(
        "SELECT /*PRG# 4489*/ Codigo_Situacao_Tributaria \"Situação Tributária\", Descricao \"Descrição\""
        " FROM TALVO_FIS.Situacao_Tributaria"));
    if (escolhido.isNull() || !editando())
        return;
    MainTable->FieldByName(QStringLiteral("CODIGO_SITUACAO_TRIBUTARIA"))->SetAsString(escolhido.toString());
    DBEdit25Exit(DBEdit25);
}

// IPI version of the look-up. The list is limited to codes whose operation is 'S', the same filter
// DBEdit18Exit uses to fetch the description, so a code chosen here is one that the handler can
// find.
void TF_Nota_Avulsa_Detalhe_Item::SpeedButton4Click(QObject*)
{
    DBEdit18->setFocus();
    const QVariant escolhido = pesquisaSituacao(QStringLiteral(
        "SELECT /*PRG #7424*/ S.CODIGO_SITUACAO_IPI \"Situação Tributária\", S.DESCRICAO \"Descrição\""
        " FROM TALVO_FIS.SITUACAO_TRIBUTARIA_IPI S WHERE S.OPERACAO = 'S' ORDER BY \"Situação Tributária\""));
    if (escolhido.isNull() || !editando())
        return;
    MainTable->FieldByName(QStringLiteral("SITUACAO_TRIBUTARIA_IPI"))->SetAsString(escolhido.toString());
    DBEdit18Exit(DBEdit18);
}

// PIS version, through the other search form. As with the other codes, no choice or an item that
// is not under edit leaves everything as it was, and the exit handler is called by hand after the
// write.
void TF_Nota_Avulsa_Detalhe_Item::SpeedButton7Click(QObject*)
{
    DBEdit43->setFocus();
    const QVariant escolhido = framework::F_PesquisaGlobal5->Open(
        QStringLiteral("SELECT /*PRG #4489*/ cst.codigo_situacao_pis_cofins \"Código\", cst.descricao \"Descrição\""
                       " FROM talvo_fis.situacao_tributaria_pis_cofins cst WHERE cst.operacao = 'S' ORDER BY \"Código\""),
        1, 2, 1, framework::pgWordSearch, QString());
    if (escolhido.isNull() || !editando())
        return;
    MainTable->FieldByName(QStringLiteral("SITUACAO_TRIBUTARIA_PIS"))->SetAsString(escolhido.toString());
    DBEdit43Exit(DBEdit43);
}

// The description is stored in the item just while editing, but the rules are applied either way,
// so the edits also take the right state when browsing. A code without a description clears the
// stored one.
void TF_Nota_Avulsa_Detalhe_Item::DBEdit18Exit(QObject*)
{
    if (editando())
        escreveTexto(MainTable, "DESCRICAO_SITUACAO_IPI",
                     frame::BuscaCampoTabela(QStringLiteral("talvo_fis.situacao_tributaria_ipi"), QStringLiteral("Descricao"),
                                             QStringLiteral("codigo_situacao_ipi"), QStringLiteral("operacao = 'S'"),
                                             texto(MainTable, "SITUACAO_TRIBUTARIA_IPI"))
                         .toString());
    verifica_situacao();
}

// A base is open for typing when its box is ticked and also enabled. verifica_situacao can disable
// a box that stays ticked, and both conditions together keep the base closed then.
void TF_Nota_Avulsa_Detalhe_Item::liberaBasesPisCofins()
{
    pinta(DBEdt_BaseCalculoPIS, chkLiberadaBasePIS->isChecked() && chkLiberadaBasePIS->isEnabled());
    pinta(DBEdt_BaseCalculoCOFINS, chkLiberadaBaseCofins->isChecked() && chkLiberadaBaseCofins->isEnabled());
}

// Remembers the code on entry so that DBEdit25Exit can tell a real change from a mere visit to the
// edit.
void TF_Nota_Avulsa_Detalhe_Item::DBEdit25Enter(QObject*)
{
    situacaoTributariaICMSAnterior = texto(MainTable, "CODIGO_SITUACAO_TRIBUTARIA");
}

// Works in two parts. Description, deferral and rules are refreshed on each exit; the relief, the
// monophasic parameters and the captions follow just when the code differs from the one remembered
// on entry. The order inside is deliberate: the fields are settled before verifica_situacao reads
// them.
void TF_Nota_Avulsa_Detalhe_Item::DBEdit25Exit(QObject*)
{
    if (!MainTable || !MainTable->Active())
        return;
    const QString situacao = texto(MainTable, "CODIGO_SITUACAO_TRIBUTARIA");
    auto q = abre({"SELECT /*PRG# 4489*/ T.descricao, T.diferimento, T.codigo_tipo_tributacao, T.codigo_tipo_reducao",
                   "  FROM TALVO_FIS.situacao_tributaria T WHERE T.codigo_situacao_tributaria = :codigo_situacao_tributaria"},
                  {{"codigo_situacao_tributaria", situacao}});
    DBTextSituacao->setText(texto(q.get(), "DESCRICAO"));
    // These members feed the relief calculation further down. An unknown code gives 0 for all
    // three, which also means no deferral.
    V_Diferimento = static_cast<int>(numero(q.get(), "DIFERIMENTO"));
    V_CodigoTipoTributacao = static_cast<int>(numero(q.get(), "CODIGO_TIPO_TRIBUTACAO"));
    V_CodigoTipoReducao = static_cast<int>(numero(q.get(), "CODIGO_TIPO_REDUCAO"));
    V_CodigoSituacaoTributaria = situacao;
    const bool grava = editando();
    if (V_Diferimento != 1) {
        if (grava)
            escreve(MainTable, "ICMS_DIFERIDO", 0);
        pinta(DBEdit4icmsdiferido, false, clMenu);
    } else {
        pinta(DBEdit4icmsdiferido, true);
        // Back to a deferral situation: the group's deferral and rate return where empty.
        if (grava && numero(MainTable, "ICMS_DIFERIDO") == 0)
            escreve(MainTable, "ICMS_DIFERIDO", vicmsDiferidoGrupoICMS);
        if (grava && numero(MainTable, "ICMS") == 0)
            escreve(MainTable, "ICMS", V_aliquota_ICMS);
    }
    // Comes after the deferral block so that it wins: a transfer note ends with rate and value at
    // 0 even if the group's rate has just been put back. It also comes before verifica_situacao,
    // which passes the rate on to the rules.
    if (grava && detalhe_->NFE_transferencia_icms == 1) {
        escreve(MainTable, "ICMS", 0);
        escreve(MainTable, "VALOR_ICMS_NFE", 0);
    }
    verifica_situacao();
    // Without this stop, leaving the edit unchanged would load the group's monophasic parameters
    // again over figures entered in the item.
    if (situacao == situacaoTributariaICMSAnterior)
        return;
    // The benefit's reduction fills in for an empty one just where a reduction may be typed.
    // DBEdit5 was opened or closed a moment ago by verifica_situacao, so this test has to follow
    // that call.
    if (grava && V_PossuiResolucaoSefaz_33 == 1 && numero(MainTable, "REDUCAO_BASE_ICMS") == 0
        && V_ReducaoBeneficioFiscal > 0 && DBEdit5->isEnabled())
        escreve(MainTable, "REDUCAO_BASE_ICMS", V_ReducaoBeneficioFiscal);
    // Uses the reduction that may have just been written and the situation types set above, so it
    // cannot move ahead of them.
    CalculaDesoneracaoSefaz33();
    // The new code becomes the remembered one, so a second call for the same code, without
    // entering the edit again, stops at the comparison.
    situacaoTributariaICMSAnterior = situacao;
    V_CSTTributacaoMonofasica = SituacaoMonofasica(situacao);
    const bool produto = texto(MainTable, "TIPO") != QLatin1String("S");
    const bool monofasica = CSTMonofasica(situacao, V_CSTTributacaoMonofasica);
    if (grava) {
        // The item left the monophasic regime or is of type "S". The values start from a blank
        // structure that carries just the ICMS rate, and the result replaces what the former
        // situation left in the monophasic columns. The rate itself is not written back here.
        if (!produto || !monofasica) {
            ValoresMonofasicos v;
            v.ICMS = numero(MainTable, "ICMS");
            PreencheParametrosMonofasicos(v, situacao, false, {});
            for (auto [c, x] : {std::pair{"QBCMONORETEN", v.QBCMONORETEN}, {"ADREMICMSRETEN", v.ADREMICMSRETEN},
                                {"VICMSMONORETEN", v.VICMSMONORETEN}, {"QBCMONORET", v.QBCMONORET},
                                {"ADREMICMSRET", v.ADREMICMSRET}, {"VICMSMONORET", v.VICMSMONORET},
                                {"VICMSMONOOP", v.VICMSMONOOP}, {"VICMSMONODIF", v.VICMSMONODIF},
                                {"PERCENTUAL_INDICE_MISTURA", v.PERCENTUAL_INDICE_MISTURA},
                                {"PERCENTUAL_DESTINO", v.PERCENTUAL_DESTINO}, {"MOTREDADREM", 9.0}})
                escreve(MainTable, c, x);
            for (auto* e : {BEdt_qBCMonoReten, BEdt_adRemICMSReten, Edt_vICMSMonoReten, Edt_qBCMonoRet,
                            Edt_adRemICMSRet, Edt_vICMSMonoRet})
                pinta(e, false, clMenu);
        } else if (Pn_TributacaoMonofasica->isVisibleTo(this)) {
            escreve(MainTable, "BASE_ICMS_MANUAL", 0);
            CarregaParametrosMonofasicos();
            CalculaICMSMonofasico();
        } else {
            CarregaParametrosMonofasicos();
        }
    }
    // The captions are set here as well as in ExibeTributacaoMonofasica because that method is not
    // reached for situations outside the monophasic regime, and they too need their own wording.
    const LegendasIcms l = LegendasSituacaoIcms(situacao);
    Label11->setText(l.aliquota);
    Label12->setText(l.percentual);
    Label90->setText(l.base);
    Label84->setText(l.valor);
}

// ---- ICMS relief ----

void TF_Nota_Avulsa_Detalhe_Item::ConfiguraDesoneracao()
{
    // Shows or hides the relief controls of both layouts by the company's setting, so both have to
    // be built before this runs. A company without a row gives 0 and hides them. The result
    // reaches further than the display: CalculaValorDesoneracao chooses its branch by which of
    // these edits is visible.
    auto q = abre({"SELECT nvl(P.exige_beneficio_fiscal_icms,0) exige_beneficio_fiscal_icms   ",
                   "  FROM TALVO_FIS.EMPRESA P ",
                   " WHERE P.CODIGO_EMPRESA   = :CODIGO_EMPRESA                     "},
                  {{"CODIGO_EMPRESA", empresaNota()}});
    V_exige_beneficio_fiscal_icms = static_cast<int>(numero(q.get(), "EXIGE_BENEFICIO_FISCAL_ICMS"));
    const bool visivel = V_exige_beneficio_fiscal_icms == 1;
    for (QWidget* w : std::initializer_list<QWidget*>{lblAliqDeson, lblPercDeson, lblValorDeson, DBEditaliqdeson,
                                                      DBEditvldeson, lblAliquotaDesoneracao, edtAliquotaDesoneracao,
                                                      lblPercentualDesoneracao, lblValorDesoneracao, edtValorDesoneracao})
        w->setVisible(visivel);
}

// Loads the product's benefit for the customer's region and the note's category. Without a product
// code or a matching row the method leaves before the assignments, and the three members keep the
// values they had.
void TF_Nota_Avulsa_Detalhe_Item::CarregaBeneficioFiscalSefaz33()
{
    const QString produto = texto(MainTable, "CODIGO_PRODUTO");
    if (produto.isEmpty())
        return;
    // The adjustment code comes back null when the benefit has no resolution, so
    // V_CodigoAjusteIcmsDesonerado is empty then, even if the table holds a code. If several rows
    // match, the first is used.
    auto q = abre({"SELECT /*PRG# 4489*/ nvl(f.possui_resolucao_sefaz_33,0) possui_resolucao_sefaz_33,",
                   "       f.reducao_beneficio_fiscal,",
                   "       decode(nvl(f.possui_resolucao_sefaz_33,0),0,null,f.codigo_ajuste) codigo_ajuste",
                   "  FROM talvo_ven.item_grupo_icms i",
                   " INNER JOIN talvo_ven.grupo_icms_beneficio_fiscal f ON i.sequencial_item_grupo_icms = f.sequencial_item_grupo_icms",
                   " INNER JOIN talvo_ven.produto p ON i.sequencial_grupo_icms = p.sequencial_grupo_icms",
                   " WHERE p.codigo_produto = :codigo_produto",
                   "   AND f.beneficio_fiscal = 'ID'",
                   "   AND i.destino = :destino",
                   "   AND i.sequencial_categoria_pedido = :sequencial_categoria_pedido"},
                  {{"codigo_produto", produto},
                   {"destino", frame::RegiaoUFCliente(clienteNota())},
                   {"sequencial_categoria_pedido",
                    numero(detalhe_->lista()->Q_Nota_Saida, "SEQUENCIAL_CATEGORIA_PEDIDO")}});
    if (q->Eof())
        return;
    V_PossuiResolucaoSefaz_33 = static_cast<int>(numero(q.get(), "POSSUI_RESOLUCAO_SEFAZ_33"));
    V_ReducaoBeneficioFiscal = numero(q.get(), "REDUCAO_BENEFICIO_FISCAL");
    V_CodigoAjusteIcmsDesonerado = texto(q.get(), "CODIGO_AJUSTE");
}

// Only the existence of a row counts: the company has a benefit registered for this situation. The
// benefit's code is not used.
bool TF_Nota_Avulsa_Detalhe_Item::VerificaBeneficioICMS(const QString& situacao, double codigoEmpresa)
{
    auto q = abre({"SELECT codigo_beneficio FROM talvo_fis.empresa_beneficio_icms",
                   " WHERE codigo_empresa = :codigo_empresa AND codigo_situacao_tributaria = :codigo_situacao_tributaria"},
                  {{"codigo_empresa", codigoEmpresa}, {"codigo_situacao_tributaria", situacao}});
    return !q->Eof();
}

// Collects what the calculation needs from two places: the note's point of sale, coupon and
// category from the database, and quantities and values from the item as it stands in the form,
// including changes not stored yet.
double TF_Nota_Avulsa_Detalhe_Item::ValorOperacaoItem()
{
    auto q = abre({"SELECT n.sequencial_pdv, n.sequencial_ponto_venda, n.id_cupom,",
                   "       NVL(n.sequencial_pdv, n.sequencial_ponto_venda) ponto_venda, c.nota_complemento",
                   "  FROM talvo_mat.nota_saida n",
                   " INNER JOIN talvo_ven.categoria_pedido c ON c.sequencial_categoria_pedido = n.sequencial_categoria_pedido",
                   " WHERE n.sequencial_nota_saida = :sequencial_nota_saida"},
                  {{"sequencial_nota_saida", numero(detalhe_->lista()->Q_Nota_Saida, "SEQUENCIAL_NOTA_SAIDA")}});
    NotaValorOperacao n;
    // The calculation is told whether the note was found, since 0 and empty texts alone would look
    // the same as a stored note without point of sale or coupon.
    n.encontrada = !q->Eof();
    n.notaComplemento = static_cast<int>(numero(q.get(), "NOTA_COMPLEMENTO"));
    n.pontoVenda = texto(q.get(), "PONTO_VENDA");
    n.idCupom = texto(q.get(), "ID_CUPOM");
    // The qualified name is required: inside the class the bare name finds this method, not the
    // free function that does the calculation.
    return standalone_invoice::ValorOperacaoItem(n, texto(MainTable, "CODIGO_UNIDADE_MEDIDA"),
                                                 numero(MainTable, "QUANTIDADE"), numero(MainTable, "PESO"),
                                                 numero(MainTable, "VALOR_UNITARIO"), numero(MainTable, "VALOR_TOTAL"),
                                                 numero(MainTable, "DESCONTO_VALOR"));
}

// The argument is not used. The quantity is read from the item and converted from its unit to the
// product's taxable unit by the free function of the same name.
double TF_Nota_Avulsa_Detalhe_Item::QuantidadeUnidadeTributavel(double)
{
    const QString t = frame::UnidadeTributavelProduto(numero(MainTable, "SEQUENCIAL_PRODUTO"));
    return standalone_invoice::QuantidadeUnidadeTributavel(texto(MainTable, "CODIGO_UNIDADE_MEDIDA"), t,
                                                           numero(MainTable, "QUANTIDADE"));
}

// Gathers the inputs, has the relief worked out and stores value, reason and adjustment code. It
// does nothing for an item without a positive total, so the stored relief then stays as it is. The
// situation types, the deferral and the benefit come from members, so those must be loaded for the
// current code and product beforehand.
void TF_Nota_Avulsa_Detalhe_Item::CalculaDesoneracaoSefaz33()
{
    if (!editando() || numero(MainTable, "VALOR_TOTAL") <= 0)
        return;
    EntradaDesoneracao e;
    e.valorTotal = numero(MainTable, "VALOR_TOTAL");
    e.aliquota = numero(MainTable, "ALIQUOTA_DESONERACAO");
    e.reducao = numero(MainTable, "REDUCAO_BASE_ICMS");
    e.exigeBeneficio = V_exige_beneficio_fiscal_icms;
    e.possuiResolucao = V_PossuiResolucaoSefaz_33;
    e.tipoTributacao = V_CodigoTipoTributacao;
    e.diferimento = V_Diferimento;
    e.tipoReducao = V_CodigoTipoReducao;
    e.codigoAjuste = V_CodigoAjusteIcmsDesonerado;
    // The two extra lookups are made just when they can matter. With no relief rate, or a company
    // that does not require the benefit, no query runs; the operation's value is fetched only if
    // the situation has a benefit and the product a resolution.
    if (e.exigeBeneficio == 1 && e.aliquota > 0) {
        e.beneficioDaSituacao = VerificaBeneficioICMS(V_CodigoSituacaoTributaria, empresaNota());
        if (e.beneficioDaSituacao && e.possuiResolucao == 1)
            e.valorOperacao = ValorOperacaoItem();
    }
    // Starts from the values already in the item. Whatever the calculation does not change goes
    // back as it came, and escreve() then finds nothing to write.
    DesoneracaoItem d{numero(MainTable, "VALOR_DESONERACAO"), texto(MainTable, "MOTIVO_DESONERACAO_ICMS"),
                      texto(MainTable, "COD_AJUSTE_ICMS_DESONERADO")};
    try {
        standalone_invoice::CalculaDesoneracaoSefaz33(d, e);
    } catch (const ErroCalculoItem& erro) {
        // The error is shown and the operation is given up at this point, ahead of the three
        // writes, so the item does not receive a half-finished result.
        ui::MessageDlg(erro.mensagem, ui::mtError, {ui::mbOK});
        ui::Abort();
    }
    escreve(MainTable, "VALOR_DESONERACAO", d.VALOR_DESONERACAO);
    escreveTexto(MainTable, "MOTIVO_DESONERACAO_ICMS", d.MOTIVO_DESONERACAO_ICMS);
    escreveTexto(MainTable, "COD_AJUSTE_ICMS_DESONERADO", d.COD_AJUSTE_ICMS_DESONERADO);
}

// Decides which of two relief calculations applies. The customer's data, the exit date and the
// operation may call for the flat one; otherwise a product with a resolution goes to
// CalculaDesoneracaoSefaz33, and one without it falls back to the flat one.
void TF_Nota_Avulsa_Detalhe_Item::CalculaValorDesoneracao()
{
    if (!editando())
        return;
    db::DataSet* nota = detalhe_->lista()->Q_Nota_Saida;
    auto q = abre({"SELECT C.SUFRAMA, C.DATA_VALIDADE_SUFRAMA, C.ORGAO_PUBLICO FROM TALVO_FIN.CLIENTE C",
                   " WHERE C.CODIGO_CLIENTE = :CODIGO_CLIENTE"},
                  {{"CODIGO_CLIENTE", clienteNota()}});
    ClienteDesoneracao c;
    c.suframa = texto(q.get(), "SUFRAMA");
    // The date is set just when there is one, so a null column leaves an invalid QDate, which can
    // be told apart from a real expiry date. The note's exit date below is handled likewise.
    if (const db::Field* f = q->FindField(QStringLiteral("DATA_VALIDADE_SUFRAMA")); f && !f->IsNull())
        c.validadeSuframa = f->AsDateTime().date();
    c.orgaoPublico = static_cast<int>(numero(q.get(), "ORGAO_PUBLICO"));
    QDate saida;
    if (const db::Field* f = nota->FindField(QStringLiteral("DATA_SAIDA")); f && !f->IsNull())
        saida = f->AsDateTime().date();
    const bool plana = DesoneracaoPlana(c, saida, v_operacao);
    if (!plana && V_PossuiResolucaoSefaz_33 != 0) {
        CalculaDesoneracaoSefaz33();
        return;
    }
    const double total = numero(MainTable, "VALOR_TOTAL");
    const double aliquota = numero(MainTable, "ALIQUOTA_DESONERACAO");
    // The base depends on the layout in use: the main ICMS page takes the item's total, the
    // complement page the ICMS base. With a rate of 10, an item of total 500 and base 400 passes
    // 500 to the calculation on the first and 400 on the second. If neither edit is usable nothing
    // is written.
    if (DBEditvldeson->isVisibleTo(this) && DBEditvldeson->isEnabled() && total > 0)
        escreve(MainTable, "VALOR_DESONERACAO", ValorDesoneracaoPlana(aliquota, total));
    else if (edtAliquotaDesoneracao->isVisibleTo(this) && edtValorDesoneracao->isEnabled())
        escreve(MainTable, "VALOR_DESONERACAO", ValorDesoneracaoPlana(aliquota, numero(MainTable, "BASE_CALCULO_ICMS")));
}

// Keeps the reduction for the comparison on exit, with a negative one counted as 0. The reduction
// edit of the complement layout uses the same handler and the same member.
void TF_Nota_Avulsa_Detalhe_Item::DBEdit10Enter(QObject*)
{
    old_reducao_base_icms = std::max(0.0, numero(MainTable, "REDUCAO_BASE_ICMS"));
}

void TF_Nota_Avulsa_Detalhe_Item::DBEdit10Exit(QObject*)
{
    // The item is recalculated first, so the relief below starts from current figures. The
    // reduction is read after that, and the relief follows just if it differs from the value on
    // entry. Updating the remembered value keeps a second exit from repeating the work.
    Recalcula();
    const double reducao = numero(MainTable, "REDUCAO_BASE_ICMS");
    if (reducao != old_reducao_base_icms) {
        CalculaDesoneracaoSefaz33();
        old_reducao_base_icms = std::max(0.0, reducao);
    }
}

// ---- DIFAL ----

void TF_Nota_Avulsa_Detalhe_Item::ConfiguraAbaDifal()
{
    // There are two DIFAL pages, one per layout. The one to adjust is chosen by whether the main
    // taxes tab is visible, which ConfiguraAbasIVA changes. This method therefore has to run after
    // it, or it would act on the page of the former layout.
    if (!MainTable || !MainTable->Active())
        return;
    const bool visivel = PaginaDifalVisivel(texto(MainTable, "CODIGO_NATUREZA_OPERACAO"));
    QTabWidget* abas = visivelNaAba(PageControl1, tsImpostos) ? PageControl2 : pcImpostosComplemento;
    const int i = abas->indexOf(abas == PageControl2 ? TabDIFAL : TabSheetDifal);
    abas->setTabEnabled(i, visivel);
    abas->setTabVisible(i, visivel);
}

QString TF_Nota_Avulsa_Detalhe_Item::BuscaFormaDifalConsumidorFinal()
{
    // Looks in the product's tax group for the customer's region and the note's category. A null
    // value and a missing row both give 'N', so the calculation receives a definite form.
    auto q = abre({"select nvl(i.forma_difal_consumidor_final,'N') forma_difal_consumidor_final",
                   "  from talvo_ven.item_grupo_icms i, talvo_ven.produto p",
                   " where p.sequencial_grupo_icms = i.sequencial_grupo_icms",
                   "   and p.codigo_produto = :produto",
                   "   and i.destino = :destino",
                   "   and i.sequencial_categoria_pedido = :categoria_pedido"},
                  {{"produto", texto(MainTable, "CODIGO_PRODUTO")},
                   {"destino", frame::RegiaoUFCliente(clienteNota())},
                   {"categoria_pedido", numero(detalhe_->lista()->Q_Nota_Saida, "SEQUENCIAL_CATEGORIA_PEDIDO")}});
    return q->Eof() ? QStringLiteral("N") : texto(q.get(), "FORMA_DIFAL_CONSUMIDOR_FINAL");
}

// Copies the item's figures into a structure, has the free function of the same name calculate,
// and writes the results back. The customer's query is opened here if nothing has done so yet, as
// the recipient's flags come from it.
void TF_Nota_Avulsa_Detalhe_Item::CalculaDifal()
{
    if (!editando())
        return;
    if (!Q_Entidade->Active())
        Q_Entidade->Open();
    const QString forma = BuscaFormaDifalConsumidorFinal();
    ValoresDifal v;
// The macro uses one name both as the member and as the column, so a member of ValoresDifal that
// is read here must keep the exact name of its column. A column missing from the dataset would
// read as 0 without a warning.
#define LE(c) v.c = numero(MainTable, #c)
    LE(BASE_CALCULO_ICMS); LE(VALOR_ICMS_NFE); LE(VALOR_TOTAL); LE(ICMS); LE(BASE_CALCULO_ICMS_UF_DESTINO);
    LE(ALIQ_ICMS_INTERNA_UF_DESTINO); LE(ALIQ_INT_REDUCAO_DEST_DIFAL); LE(ALIQUOTA_ICMS_INTER);
    LE(PERCENTUAL_ICMS_INTER_PART); LE(VALOR_ICMS_INTER_UF_DESTINO); LE(VALOR_ICMS_INTER_UF_REM);
    LE(PERCENTUAL_COMBATE_POBREZA); LE(VALOR_COMBATE_POBREZA);
#undef LE
    DestinatarioDifal d;
    d.naoContribuinte = static_cast<int>(numero(Q_Entidade, "NAO_CONTRIBUINTE_ICMS"));
    d.indicador = static_cast<int>(numero(Q_Entidade, "INDICADOR"));
    d.consumidorFinal = static_cast<int>(numero(Q_Entidade, "CONSUMIDOR_FINAL"));
    QString mensagem;
    try {
        // The function has two ways to report. An exception means there is no result, and the
        // operation stops before the writes. A returned text is a notice: the values are stored
        // first and the text is shown at the end.
        mensagem = standalone_invoice::CalculaDifal(v, forma, d);
    } catch (const ErroCalculoItem& e) {
        ui::MessageDlg(e.mensagem, ui::mtError, {ui::mbOK});
        ui::Abort();
    }
// Just the results go back. The inputs, such as the item's total, its ICMS base and the
// destination rates, were read above but are not written.
#define GRAVA(c) escreve(MainTable, #c, v.c)
    GRAVA(BASE_CALCULO_ICMS_UF_DESTINO); GRAVA(ALIQUOTA_ICMS_INTER); GRAVA(PERCENTUAL_ICMS_INTER_PART);
    GRAVA(VALOR_ICMS_INTER_UF_DESTINO); GRAVA(VALOR_ICMS_INTER_UF_REM); GRAVA(PERCENTUAL_COMBATE_POBREZA);
    GRAVA(VALOR_COMBATE_POBREZA);
#undef GRAVA
    escreveTexto(MainTable, "FORMA_CALCULO_DIFAL", v.FORMA_CALCULO_DIFAL);
    if (!mensagem.isEmpty())
        ui::MessageDlg(mensagem, ui::mtInformation, {ui::mbOK});
}

// Asks before replacing amounts that are already there. If the two state shares and the poverty
// fund amount are all 0 or null, there is nothing to lose and the calculation starts at once.
void TF_Nota_Avulsa_Detalhe_Item::btnCalculoDifal1Click(QObject*)
{
    if (numero(MainTable, "VALOR_ICMS_INTER_UF_REM") > 0 || numero(MainTable, "VALOR_ICMS_INTER_UF_DESTINO") > 0
        || numero(MainTable, "VALOR_COMBATE_POBREZA") > 0) {
        if (ui::MessageDlg(QStringLiteral("Deseja recalcular o DIFAL? Os valores da aba DIFAL serão atualizados."),
                           ui::mtConfirmation, {ui::mbYes, ui::mbNo})
            != ui::mrYes)
            return;
    }
    CalculaDifal();
}

// ---- Monophasic fuel ICMS ----

void TF_Nota_Avulsa_Detalhe_Item::ExibeTributacaoMonofasica(bool visivel)
{
    // The description starts from its full width each time. HabilitaCamposMonofasicos narrows it
    // for monophasic codes, so without this reset it would stay narrow after a change to another
    // code.
    DBTextSituacao->setFixedWidth(238);
    Pn_TributacaoMonofasica->setVisible(visivel);
    const QString situacao = texto(MainTable, "CODIGO_SITUACAO_TRIBUTARIA");
    const LegendasIcms l = LegendasSituacaoIcms(situacao);
    Label11->setText(l.aliquota);
    Label12->setText(l.percentual);
    Label90->setText(l.base);
    Label84->setText(l.valor);
    // The edits are adjusted just when the panel is shown. Hiding it leaves their state alone.
    if (visivel)
        HabilitaCamposMonofasicos(SufixoSituacao(situacao));
}

// Opens and closes edits by the suffix of the situation code, following the table in the free
// function of the same name. When that reports no change for the suffix, the method leaves the
// form exactly as the general rules set it.
void TF_Nota_Avulsa_Detalhe_Item::HabilitaCamposMonofasicos(const QString& sufixo)
{
    const QString situacao = texto(MainTable, "CODIGO_SITUACAO_TRIBUTARIA");
    const bool monofasica = CSTMonofasica(situacao, SituacaoMonofasica(situacao));
    const HabilitacaoMonofasica h = standalone_invoice::HabilitaCamposMonofasicos(monofasica, sufixo);
    if (!h.alterado)
        return;
    if (monofasica)
        DBTextSituacao->setFixedWidth(170);
    // The rate's state is optional: if the rule has no say on it, the edit keeps what
    // verifica_situacao decided.
    if (h.aliquotaIcms)
        pinta(DBEdit6, *h.aliquotaIcms, clMenu);
    // Reduction, deferral and relief belong to the ordinary ICMS page and are touched for
    // monophasic codes alone. The panel's own edits below are set in either case.
    if (monofasica) {
        pinta(DBEdit5, h.reducao, clMenu);
        pinta(DBEdit4icmsdiferido, h.diferimento, clMenu);
        pinta(DBEditaliqdeson, h.desoneracao, clMenu);
        pinta(DBEditvldeson, h.desoneracao, clMenu);
    }
    pinta(BEdt_adRemICMSReten, h.adRemRetencao, clMenu);
    pinta(Edt_adRemICMSRet, h.adRemRetidoAnteriormente, clMenu);
    for (auto* e : {BEdt_qBCMonoReten, Edt_vICMSMonoReten, Edt_qBCMonoRet, Edt_vICMSMonoRet})
        pinta(e, h.outrosPainel, clMenu);
}

namespace {

// Takes a snapshot of the item's monophasic figures for the calculations to work on. The dataset
// is not changed until gravaMonofasicos, so an error halfway leaves the item as it was.
ValoresMonofasicos leMonofasicos(const db::DataSet* d)
{
    ValoresMonofasicos v;
#define LE(c) v.c = numero(d, #c)
    LE(ICMS); LE(BASE_CALCULO_ICMS); LE(VALOR_ICMS_NFE); LE(REDUCAO_BASE_ICMS); LE(ICMS_DIFERIDO);
    LE(PERCENTUAL_INDICE_MISTURA); LE(PERCENTUAL_DESTINO); LE(QBCMONORETEN); LE(ADREMICMSRETEN); LE(VICMSMONORETEN);
    LE(QBCMONORET); LE(ADREMICMSRET); LE(VICMSMONORET); LE(VICMSMONOOP); LE(VICMSMONODIF);
#undef LE
    // The reason is an integer and the product code a text, so these two are read outside the
    // macro, which handles the decimal fields.
    v.MOTREDADREM = static_cast<int>(numero(d, "MOTREDADREM"));
    v.CODIGO_PRODUTO_ANP = texto(d, "CODIGO_PRODUTO_ANP");
    return v;
}

// Writes the snapshot back and has to list the same fields as leMonofasicos: a field calculated
// but not listed here would be lost. Columns that were null come back as 0, because the snapshot
// cannot hold null.
void gravaMonofasicos(db::DataSet* d, const ValoresMonofasicos& v)
{
#define GRAVA(c) escreve(d, #c, v.c)
    GRAVA(ICMS); GRAVA(BASE_CALCULO_ICMS); GRAVA(VALOR_ICMS_NFE); GRAVA(REDUCAO_BASE_ICMS); GRAVA(ICMS_DIFERIDO);
    GRAVA(PERCENTUAL_INDICE_MISTURA); GRAVA(PERCENTUAL_DESTINO); GRAVA(QBCMONORETEN); GRAVA(ADREMICMSRETEN);
    GRAVA(VICMSMONORETEN); GRAVA(QBCMONORET); GRAVA(ADREMICMSRET); GRAVA(VICMSMONORET); GRAVA(VICMSMONOOP);
    GRAVA(VICMSMONODIF);
#undef GRAVA
    escreve(d, "MOTREDADREM", v.MOTREDADREM);
    escreveTexto(d, "CODIGO_PRODUTO_ANP", v.CODIGO_PRODUTO_ANP);
}

} // namespace

// Brings the tax group's monophasic parameters into the form and, while editing, into the item.
// The member is emptied first, so nothing remains of the product or situation examined before.
void TF_Nota_Avulsa_Detalhe_Item::CarregaParametrosMonofasicos()
{
    parametrosMonofasicos = ParametrosMonofasicos{};
    const QString situacao = texto(MainTable, "CODIGO_SITUACAO_TRIBUTARIA");
    // The group is not taken from the item's product alone: `pr` is the product on the item and
    // `p` stands for the products with the same material, whose group, region and situation must
    // match. The first row found is used.
    auto q = abre({"SELECT nvl(i.adremicmsret,0) adremicmsret, nvl(i.reducao,0) reducao, i.aliquota,",
                   "       nvl(i.motredadrem,9) motredadrem, nvl(i.icms_diferido,0) icms_diferido,",
                   "       nvl(i.aliquota_destino,0) aliquota_destino, nvl(p.indice_mistura,0) indice_mistura,",
                   "       p.codigo_produto_anp",
                   "  FROM talvo_ven.item_grupo_icms i, talvo_ven.produto p, talvo_ven.produto pr, talvo_mat.material ma",
                   " WHERE p.sequencial_grupo_icms = i.sequencial_grupo_icms",
                   "   AND pr.codigo_material = ma.codigo_material",
                   "   AND p.codigo_material = ma.codigo_material",
                   "   AND pr.codigo_produto = :codigo_produto",
                   "   AND i.destino = :destino",
                   "   AND i.codigo_situacao_tributaria = :codigo_situacao_tributaria"},
                  {{"codigo_produto", texto(MainTable, "CODIGO_PRODUTO")},
                   {"destino", frame::RegiaoUFCliente(clienteNota())},
                   {"codigo_situacao_tributaria", situacao}});
    if (!q->Eof()) {
        ParametrosMonofasicos& p = parametrosMonofasicos;
        p.adRemRetidoAnteriormente = numero(q.get(), "ADREMICMSRET");
        p.reducaoAdRem = numero(q.get(), "REDUCAO");
        // The rate is the one numeric column without nvl in the select; numero() turns a null into
        // 0 here.
        p.adRem = numero(q.get(), "ALIQUOTA");
        p.motivoReducaoAdRem = static_cast<int>(numero(q.get(), "MOTREDADREM"));
        p.icmsDiferido = numero(q.get(), "ICMS_DIFERIDO");
        p.aliquotaDestino = numero(q.get(), "ALIQUOTA_DESTINO");
        p.indiceMistura = numero(q.get(), "INDICE_MISTURA");
        p.codigoProdutoAnp = texto(q.get(), "CODIGO_PRODUTO_ANP");
    } else {
        // With no matching row the product code becomes "0" and the remaining parameters keep
        // their defaults from the reset above.
        parametrosMonofasicos.codigoProdutoAnp = QStringLiteral("0");
    }
    // The panel is updated before the check for editing, so it also shows correctly when an item
    // is just being viewed.
    ExibeTributacaoMonofasica(
        frame::TributacaoMonofasicaProduto(QStringLiteral("P"), numero(MainTable, "SEQUENCIAL_PRODUTO")) == 1);
    if (!editando())
        return;
    ValoresMonofasicos v = leMonofasicos(MainTable);
    // The structure is read, filled from the parameters and written as a whole. The flag tells the
    // function whether the situation is monophasic, so it can also deal with codes that are not.
    PreencheParametrosMonofasicos(v, situacao, CSTMonofasica(situacao, SituacaoMonofasica(situacao)),
                                  parametrosMonofasicos);
    gravaMonofasicos(MainTable, v);
}

// Works out the monophasic tax from the rates already in the item. Codes outside the regime and
// items without a product leave at once, so callers need not test for that themselves.
void TF_Nota_Avulsa_Detalhe_Item::CalculaICMSMonofasico()
{
    const QString situacao = texto(MainTable, "CODIGO_SITUACAO_TRIBUTARIA");
    if (!CSTMonofasica(situacao, SituacaoMonofasica(situacao)) || texto(MainTable, "SEQUENCIAL_PRODUTO").isEmpty())
        return;
    ExibeTributacaoMonofasica(
        frame::TributacaoMonofasicaProduto(QStringLiteral("P"), numero(MainTable, "SEQUENCIAL_PRODUTO")) == 1);
    if (!editando())
        return;
    // The quantity is in the product's taxable unit, not in the unit on the item, because an ad
    // rem rate is an amount per unit. The argument 0 has no effect.
    const double q = QuantidadeUnidadeTributavel(0);
    ValoresMonofasicos v = leMonofasicos(MainTable);
    try {
        // The box that releases the base is passed on, which is why a click on it triggers this
        // method again. An error ends the operation before gravaMonofasicos, so no partial figures
        // are stored.
        standalone_invoice::CalculaICMSMonofasico(v, SufixoSituacao(situacao), q, chkLiberadaBaseICMS->isChecked());
    } catch (const ErroCalculoItem& e) {
        ui::MessageDlg(e.mensagem, ui::mtError, {ui::mbOK});
        ui::Abort();
    }
    gravaMonofasicos(MainTable, v);
}

// ---- Export page ----

void TF_Nota_Avulsa_Detalhe_Item::ConfiguraAbaExportacao()
{
    // A page that is already hidden stays so for a company whose country code is 5860, and the two
    // queries below are saved.
    if (!visivelNaAba(PageControl1, TabSheetExport) && numero(Q_ConfigTalvo, "CODIGO_PAIS_EMPRESA") == 5860)
        return;
    auto config = abre({"select utiliza_exportacao ", "  from talvo.config_talvo "}, {});
    auto categoria = abre({"select venda_exportacao_indireta, venda_exportacao_lote,  SUB_OPERACAO ",
                           "  from talvo_ven.categoria_pedido ",
                           " where sequencial_categoria_pedido = :sequencial_categoria_pedido "},
                          {{"sequencial_categoria_pedido",
                            numero(detalhe_->lista()->Q_Nota_Saida, "SEQUENCIAL_CATEGORIA_PEDIDO")}});
    // The decision takes the general setting and the note's category together. The result has
    // separate flags for the page, the block of references and each of its two tabs.
    const ConfiguracaoExportacao c = standalone_invoice::ConfiguraAbaExportacao(
        numero(config.get(), "UTILIZA_EXPORTACAO"), texto(categoria.get(), "SUB_OPERACAO"),
        numero(categoria.get(), "VENDA_EXPORTACAO_INDIRETA"), numero(categoria.get(), "VENDA_EXPORTACAO_LOTE"));
    PageControl1->setTabVisible(PageControl1->indexOf(TabSheetExport), c.pagina);
    pgExportacao->setVisible(c.referencias);
    pgExportacao->setTabVisible(pgExportacao->indexOf(tbNotaEntrada), c.notaEntrada);
    pgExportacao->setTabVisible(pgExportacao->indexOf(tbNotaSaidaRef), c.notaSaida);
    // A list is opened just if its tab is offered, so notes without references do not pay for the
    // queries.
    if (c.notaEntrada)
        reabreReferencias(Q_ItemExportacao, numero(MainTable, "SEQUENCIAL_ITEM_NOTA_SERVICO"));
    if (c.notaSaida)
        reabreReferencias(Q_ItemExportacaoSaida, numero(MainTable, "SEQUENCIAL_ITEM_NOTA_SERVICO"));
}

// Reloads the list of the tab that has just come to the front, so it shows the stored rows for the
// current item, including what was changed since the tab was last seen.
void TF_Nota_Avulsa_Detalhe_Item::pgExportacaoChange(QObject*)
{
    QWidget* pagina = pgExportacao->currentWidget();
    reabreReferencias(pagina == tbNotaSaidaRef ? Q_ItemExportacaoSaida : Q_ItemExportacao,
                      numero(MainTable, "SEQUENCIAL_ITEM_NOTA_SERVICO"));
}

// Deletes the current reference of either list. Both lists are kept in one table with one id, so a
// single statement serves both.
void TF_Nota_Avulsa_Detalhe_Item::ExcluiReferenciaExportacao(db::Query* q)
{
    if (!q->Active() || q->Eof())
        return;
    // The item is stored first, as every reference button does.
    if (editando()) {
        // This happens before the question, so the item has been stored even if the user then
        // answers no.
        Grava();
        MainTable->Edit();
    }
    if (ui::MessageDlg(QStringLiteral("Deseja excluir registro?"), ui::mtConfirmation, {ui::mbYes, ui::mbNo}) != ui::mrYes)
        return;
    // The row is removed with a statement of its own and committed at once, past the cached
    // updates of the list. The commit applies to the shared connection and thus to whatever else
    // is pending on it.
    db::Query apaga;
    apaga.SetDatabase(&frame::Data_Base());
    apaga.SQL().setLines({"DELETE FROM talvo_mat.item_nota_exportacao WHERE id_item_nota_exportacao = :old_id_item_nota_exportacao"});
    apaga.ParamByName(QStringLiteral("old_id_item_nota_exportacao"))->SetValue(numero(q, "ID_ITEM_NOTA_EXPORTACAO"));
    apaga.ExecSQL();
    frame::Data_Base().Commit();
    // The deleted row is still in the opened query, and reading the list again is what removes it
    // from the grid.
    reabreReferencias(q, numero(MainTable, "SEQUENCIAL_ITEM_NOTA_SERVICO"));
}

// Compares the quantity referenced for export with what the item can export. An item whose export
// page or block of references is not offered passes without a check.
bool TF_Nota_Avulsa_Detalhe_Item::ValidaQuantidadeExportada()
{
    if (!MainTable || !visivelNaAba(PageControl1, TabSheetExport) || !pgExportacao->isVisibleTo(TabSheetExport))
        return true;
    const double Q = QuantidadeExportavel(texto(MainTable, "CODIGO_UNIDADE_MEDIDA"), numero(MainTable, "QUANTIDADE"),
                                          numero(MainTable, "PESO"));
    // The sum covers references to entry notes and to outgoing notes together, as they share the
    // table. It counts stored rows, not ones still open in an editor. Rounding to three decimals
    // matches the precision of the lists and keeps tiny residues from counting as a difference; no
    // references gives 0.
    auto q = abre({"SELECT NVL(ROUND(SUM(T.QUANTIDADE_EXPORTADA), 3), 0) TOTALITEM",
                   "  FROM TALVO_MAT.ITEM_NOTA_EXPORTACAO T",
                   " WHERE T.SEQUENCIAL_ITEM_NOTA_SERVICO = :SEQUENCIAL_ITEM_NOTA_SERVICO"},
                  {{"SEQUENCIAL_ITEM_NOTA_SERVICO", numero(MainTable, "SEQUENCIAL_ITEM_NOTA_SERVICO")}});
    const QString mensagem = MensagemQuantidadeExportada(numero(q.get(), "TOTALITEM"), Q);
    // An empty message is the sign that the quantities agree. Otherwise the text is shown and
    // false is left for the caller to act on.
    if (mensagem.isEmpty())
        return true;
    ui::MessageDlg(mensagem, ui::mtError, {ui::mbOK});
    return false;
}

} // namespace talvo::standalone_invoice

// ---- Complement and IVA layout ----

namespace talvo::standalone_invoice {

// Builds the second tax layout, one tab per tax. Its edits are bound to the same columns as the
// main layout, so both show the same item and share the handlers. The tab widget and the second
// set of base boxes must exist before this runs.
void TF_Nota_Avulsa_Detalhe_Item::montaComplemento(dataaware::DataSource* ds)
{
    auto edit = [ds](QWidget* dono, const char* nome, const char* campo, int largura = 110) {
        auto* e = new TDBEdit(dono);
        e->setObjectName(QString::fromLatin1(nome));
        e->SetDataSource(ds);
        e->SetDataField(QString::fromLatin1(campo));
        e->setMaximumWidth(largura);
        return e;
    };
    auto pagina = [this](const char* nome, const QString& legenda) {
        auto* p = new QWidget;
        p->setObjectName(QString::fromLatin1(nome));
        pcImpostosComplemento->addTab(p, legenda);
        return p;
    };
    // The caption is created without a parent. Adding it to the grid gives it to the page that
    // owns the layout, so the page frees it.
    auto linha = [](QGridLayout* g, int l, int c, const QString& legenda, QWidget* w) {
        g->addWidget(new QLabel(legenda), l, c);
        g->addWidget(w, l, c + 1);
    };
    {
        QWidget* p = pagina("tsComplementoICMS", QStringLiteral("ICMS"));
        auto* g = new QGridLayout(p);
        DBEdit47 = edit(p, "DBEdit47", "CODIGO_SITUACAO_TRIBUTARIA", 60);
        DBEdit21 = edit(p, "DBEdit21", "ICMS", 90);
        DBEdit30 = edit(p, "DBEdit30", "REDUCAO_BASE_ICMS", 90);
        DBEdit19 = edit(p, "DBEdit19", "BASE_CALCULO_ICMS", 120);
        DBEdit20 = edit(p, "DBEdit20", "VALOR_ICMS_NFE", 120);
        linha(g, 0, 0, QStringLiteral("Situação Tributária"), DBEdit47);
        linha(g, 1, 0, QStringLiteral("Alíquota"), DBEdit21);
        linha(g, 1, 2, QStringLiteral("Redução Base"), DBEdit30);
        linha(g, 2, 0, QStringLiteral("Base Cálculo"), DBEdit19);
        // The box is made elsewhere and just placed here; the grid makes this page its parent. The
        // PIS and COFINS boxes are placed the same way on their tabs.
        g->addWidget(chkLiberadaBaseICMS2, 2, 2);
        linha(g, 3, 0, QStringLiteral("Valor ICMS"), DBEdit20);
        lblAliquotaDesoneracao = new QLabel(QStringLiteral("Alíquota Desoneração"), p);
        edtAliquotaDesoneracao = edit(p, "edtAliquotaDesoneracao", "ALIQUOTA_DESONERACAO", 90);
        lblPercentualDesoneracao = new QLabel(QStringLiteral("%"), p);
        lblValorDesoneracao = new QLabel(QStringLiteral("Valor Desoneração"), p);
        edtValorDesoneracao = edit(p, "edtValorDesoneracao", "VALOR_DESONERACAO", 120);
        g->addWidget(lblAliquotaDesoneracao, 4, 0);
        g->addWidget(edtAliquotaDesoneracao, 4, 1);
        g->addWidget(lblPercentualDesoneracao, 4, 2);
        g->addWidget(lblValorDesoneracao, 5, 0);
        g->addWidget(edtValorDesoneracao, 5, 1);
        g->setRowStretch(6, 1);
    }
    {
        QWidget* p = pagina("tsComplementoICMSST", QStringLiteral("ICMS ST"));
        auto* g = new QGridLayout(p);
        DBEdit22 = edit(p, "DBEdit22", "BASE_CALCULO_ICMS_ST", 120);
        DBEdit42 = edit(p, "DBEdit42", "REDUCAO_BASE_ICMS_ST", 90);
        DBEditAliqST2 = edit(p, "DBEditAliqST2", "ALIQUOTA_ICMS_ST", 90);
        DBEditValorST2 = edit(p, "DBEditValorST2", "VALOR_ICMS_ST", 120);
        linha(g, 0, 0, QStringLiteral("Base Cálculo"), DBEdit22);
        linha(g, 0, 2, QStringLiteral("Redução Base"), DBEdit42);
        linha(g, 1, 0, QStringLiteral("Alíquota"), DBEditAliqST2);
        linha(g, 1, 2, QStringLiteral("Valor ICMS ST"), DBEditValorST2);
        g->setRowStretch(2, 1);
    }
    {
        QWidget* p = pagina("tsComplementoIPI", QStringLiteral("IPI"));
        auto* g = new QGridLayout(p);
        DBEdit48 = edit(p, "DBEdit48", "SITUACAO_TRIBUTARIA_IPI", 60);
        DBEditIPI2 = edit(p, "DBEditIPI2", "IPI", 90);
        linha(g, 0, 0, QStringLiteral("Situação Tributária"), DBEdit48);
        linha(g, 1, 0, QStringLiteral("Alíquota"), DBEditIPI2);
        g->setRowStretch(2, 1);
    }
    {
        QWidget* p = pagina("tsComplementoPIS", QStringLiteral("PIS"));
        auto* g = new QGridLayout(p);
        DBEdit29 = edit(p, "DBEdit29", "SITUACAO_TRIBUTARIA_PIS", 60);
        DBEdit31 = edit(p, "DBEdit31", "BASE_CALCULO_PIS", 120);
        DBEditAliqPIS2 = edit(p, "DBEditAliqPIS2", "ALIQUOTA_PERCENTUAL_PIS", 90);
        linha(g, 0, 0, QStringLiteral("Situação Tributária"), DBEdit29);
        linha(g, 1, 0, QStringLiteral("Base Cálculo"), DBEdit31);
        g->addWidget(chkLiberadaBasePIS2, 1, 2);
        linha(g, 2, 0, QStringLiteral("Alíquota"), DBEditAliqPIS2);
        g->setRowStretch(3, 1);
    }
    {
        QWidget* p = pagina("tsComplementoCOFINS", QStringLiteral("COFINS"));
        auto* g = new QGridLayout(p);
        DBEdit40 = edit(p, "DBEdit40", "SITUACAO_TRIBUTARIA_COFINS", 60);
        DBEdit34 = edit(p, "DBEdit34", "BASE_CALCULO_COFINS", 120);
        DBEditAliqCOFINS2 = edit(p, "DBEditAliqCOFINS2", "ALIQUOTA_PERCENTUAL_COFINS", 90);
        linha(g, 0, 0, QStringLiteral("Situação Tributária"), DBEdit40);
        linha(g, 1, 0, QStringLiteral("Base Cálculo"), DBEdit34);
        g->addWidget(chkLiberadaBaseCofins2, 1, 2);
        linha(g, 2, 0, QStringLiteral("Alíquota"), DBEditAliqCOFINS2);
        g->setRowStretch(3, 1);
    }
    pagina("tsComplementoOutros", QStringLiteral("OUTROS"));
    {
        tsComplementoIVA = pagina("tsComplementoIVA", QStringLiteral("IVA"));
        auto* g = new QGridLayout(tsComplementoIVA);
        // The IVA page has no columns of its own: the code lives in the ICMS situation column and
        // the rate in the ICMS rate column. What is typed here is therefore what the ICMS edits of
        // the other layouts show.
        edtRubro = edit(tsComplementoIVA, "edtRubro", "CODIGO_SITUACAO_TRIBUTARIA", 60);
        DBEditIVA = edit(tsComplementoIVA, "DBEditIVA", "ICMS", 90);
        linha(g, 0, 0, QStringLiteral("Rubro"), edtRubro);
        linha(g, 1, 0, QStringLiteral("Alíquota IVA"), DBEditIVA);
        g->setRowStretch(2, 1);
    }
    {
        TabSheetDifal = pagina("TabSheetDifal", QStringLiteral("DIFAL"));
        auto* g = new QGridLayout(TabSheetDifal);
        DBEditBaseDifal2 = edit(TabSheetDifal, "DBEditBaseDifal2", "BASE_CALCULO_ICMS_UF_DESTINO", 120);
        linha(g, 0, 0, QStringLiteral("Base Calc. UF Término"), DBEditBaseDifal2);
        linha(g, 0, 2, QStringLiteral("Alíquota UF Término"), edit(TabSheetDifal, "DBEditAliqDifal2", "ALIQ_ICMS_INTERNA_UF_DESTINO", 90));
        linha(g, 1, 0, QStringLiteral("Valor ICMS Término"), edit(TabSheetDifal, "DBEditDifalDest2", "VALOR_ICMS_INTER_UF_DESTINO", 120));
        linha(g, 1, 2, QStringLiteral("Valor Combate Pobreza"), edit(TabSheetDifal, "DBEditValorFcp2", "VALOR_COMBATE_POBREZA", 120));
        auto* b = new dataaware::TSpeedButton(QStringLiteral("btnCalculoDifal2"), QStringLiteral("Calcular"), QString(), TabSheetDifal);
        b->OnClick = [this](QObject* s) { btnCalculoDifal1Click(s); };
        g->addWidget(b, 2, 3);
        g->setRowStretch(3, 1);
    }

    // Look-ups of the complement layout, each beside its edit; F3 in the edit clicks it.
    auto comBusca = [this](TDBEdit* e, const char* nome, std::function<void()> clique) {
        auto* b = new dataaware::TSpeedButton(QString::fromLatin1(nome), QStringLiteral("..."), QStringLiteral("Pesquisa (F3)"),
                                              e->parentWidget());
        b->setMaximumWidth(26);
        if (auto* g = qobject_cast<QGridLayout*>(e->parentWidget()->layout())) {
            // Finds the edit's cell and puts the button one column further. DBEdit47 sits in row
            // 0, column 1, so its button goes to row 0, column 2, which has to be free on the
            // page.
            const int i = g->indexOf(e);
            int linha = 0, coluna = 0, ls = 0, cs = 0;
            g->getItemPosition(i, &linha, &coluna, &ls, &cs);
            g->addWidget(b, linha, coluna + 1, Qt::AlignRight);
        }
        // The edit and the action are captured by value, as the handler outlives this function.
        // Focus goes to the edit before the search opens; for the ICMS code this lets the entry
        // handler remember the former code before it is replaced.
        b->OnClick = [e, clique](QObject*) {
            e->setFocus();
            clique();
        };
        e->OnKeyDown = [b](QObject*, ui::Word& Key, ui::TShiftState) {
            if (Key == ui::VK_F3)
                b->Click();
        };
        return b;
    };
    // Makes the action for one code: search, write the choice, then run the edit's exit steps,
    // which a direct write to the field does not trigger. `campo` is kept as a bare pointer, so it
    // must be a string literal or something else that lives as long as the button.
    auto situacao = [this](const char* campo, const QString& sql, std::function<void()> saida) {
        return [this, campo, sql, saida] {
            const QVariant escolhido = pesquisaSituacao(sql);
            if (escolhido.isNull() || !editando())
                return;
            MainTable->FieldByName(QString::fromLatin1(campo))->SetAsString(escolhido.toString());
            saida();
        };
    };
    const QString sqlIcms = QStringLiteral("SELECT /*PRG# 4489*/ Codigo_Situacao_Tributaria \"Situação Tributária\", "
                                           "Descricao \"Descrição\" FROM TALVO_FIS.Situacao_Tributaria");
    const QString sqlPisCofins = QStringLiteral("SELECT /*PRG# 4489*/ CODIGO_SITUACAO_PIS_COFINS \"Situação Tributária\", "
                                                "DESCRICAO \"Descrição\" FROM TALVO_FIS.SITUACAO_TRIBUTARIA_PIS_COFINS "
                                                "WHERE OPERACAO = 'S'");
    comBusca(DBEdit47, "SpeedButton8", situacao("CODIGO_SITUACAO_TRIBUTARIA", sqlIcms, [this] { DBEdit25Exit(DBEdit47); }));
    comBusca(DBEdit48, "SpeedButton9",
             situacao("SITUACAO_TRIBUTARIA_IPI",
                      QStringLiteral("SELECT /*PRG #7424*/ S.CODIGO_SITUACAO_IPI \"Situação Tributária\", S.DESCRICAO "
                                     "\"Descrição\" FROM TALVO_FIS.SITUACAO_TRIBUTARIA_IPI S WHERE S.OPERACAO = 'S' "
                                     "ORDER BY \"Situação Tributária\""),
                      [this] { DBEdit18Exit(DBEdit48); }));
    comBusca(DBEdit29, "b_situacao_pis",
             situacao("SITUACAO_TRIBUTARIA_PIS", sqlPisCofins, [this] { DBEdit29->OnExit(DBEdit29); }));
    comBusca(DBEdit40, "b_situacao_cofins",
             situacao("SITUACAO_TRIBUTARIA_COFINS", sqlPisCofins, [this] { DBEdit40->OnExit(DBEdit40); }));
    comBusca(edtRubro, "btnRubro", situacao("CODIGO_SITUACAO_TRIBUTARIA", sqlIcms, [this] { edtRubroExit(edtRubro); }));

    // The ICMS code shares the handlers of the main layout, including the remembered former code,
    // so a change here has the same consequences as one there.
    DBEdit47->OnEnter = [this](QObject* s) { DBEdit25Enter(s); };
    DBEdit47->OnExit = [this](QObject* s) { DBEdit25Exit(s); };
    DBEdit48->OnExit = [this](QObject* s) { DBEdit18Exit(s); };
    // One handler serves both codes and refreshes both descriptions, whichever edit was left. The
    // rules run afterwards, also when the item is not under edit.
    for (auto* e : {DBEdit29, DBEdit40})
        e->OnExit = [this](QObject*) {
            if (editando()) {
                escreveTexto(MainTable, "DESCRICAO_SITUACAO_PIS",
                             frame::BuscaCampoTabela(QStringLiteral("TALVO_FIS.Situacao_Tributaria_pis_cofins"),
                                                     QStringLiteral("Descricao"), QStringLiteral("Codigo_Situacao_pis_cofins"),
                                                     QStringLiteral("operacao = 'S' "), texto(MainTable, "SITUACAO_TRIBUTARIA_PIS"))
                                 .toString());
                escreveTexto(MainTable, "DESCRICAO_SITUACAO_COFINS",
                             frame::BuscaCampoTabela(QStringLiteral("TALVO_FIS.Situacao_Tributaria_pis_cofins"),
                                                     QStringLiteral("Descricao"), QStringLiteral("Codigo_Situacao_pis_cofins"),
                                                     QStringLiteral("operacao = 'S' "), texto(MainTable, "SITUACAO_TRIBUTARIA_COFINS"))
                                 .toString());
            }
            verifica_situacao();
        };
    // Entry is shared with the main layout, but the exit is a method of its own because a
    // complementary note works out its base differently.
    DBEdit30->OnEnter = [this](QObject* s) { DBEdit10Enter(s); };
    DBEdit30->OnExit = [this](QObject* s) { DBEdit30Exit(s); };
    DBEdit19->OnExit = [this](QObject*) {
        if (editando())
            CalculaValorDesoneracao();
    };
    // Takes over the handler assigned just above, so this line has to follow it. Leaving the base
    // or the relief rate thus works out the relief again.
    edtAliquotaDesoneracao->OnExit = DBEdit19->OnExit;
    edtRubro->OnExit = [this](QObject* s) { edtRubroExit(s); };
    QObject::connect(pcImpostosComplemento, &QTabWidget::currentChanged, this, [this](int) {
        QWidget* p = pcImpostosComplemento->currentWidget();
        // One edit for each of the five tax tabs that start with one. The test on the parent picks
        // the one on the current page, and a closed or hidden edit does not take the focus. The
        // remaining tabs leave it where it is.
        for (auto* e : {DBEdit47, DBEdit22, DBEdit48, DBEdit29, DBEdit40})
            if (e->parentWidget() == p && e->isEnabled() && e->isVisible())
                e->setFocus();
    });
}

// Switches the form between the Brazilian tax pages and the single IVA page. With `iva` the
// complement page becomes the only place for taxes, and without it that page is hidden and the
// others return.
void TF_Nota_Avulsa_Detalhe_Item::ConfiguraAbasIVA(bool iva)
{
    auto aba = [this](QWidget* p, bool visivel) { PageControl1->setTabVisible(PageControl1->indexOf(p), visivel); };
    for (auto* p : {tsImpostos, tsPatrimonio, TabSheetNFSE})
        aba(p, !iva);
    aba(TabSheetComplemento, iva);
    for (int i = 0; i < pcImpostosComplemento->count(); ++i) {
        QWidget* p = pcImpostosComplemento->widget(i);
        // The DIFAL tab is left out because ConfiguraAbaDifal decides about it, by the operation
        // code. Setting it here would overrule that decision.
        if (p == TabSheetDifal)
            continue;
        // With `iva` the loop hides the tabs, the IVA one included, which is shown again below.
        // Without it, the IVA tab is the one left hidden.
        pcImpostosComplemento->setTabVisible(i, iva ? false : p != tsComplementoIVA);
    }
    if (iva) {
        pcImpostosComplemento->setTabVisible(pcImpostosComplemento->indexOf(tsComplementoIVA), true);
        pcImpostosComplemento->setCurrentWidget(tsComplementoIVA);
        // With one page in use the tab bar has no purpose, and document mode drops the frame as
        // well, so the IVA fields look like part of the page around them. Both are undone when
        // `iva` is false.
        pcImpostosComplemento->tabBar()->hide();
    } else {
        pcImpostosComplemento->tabBar()->show();
    }
    pcImpostosComplemento->setDocumentMode(iva);
}

// Checks the code typed on the IVA page and stores its description. An empty code is accepted and
// clears the description.
void TF_Nota_Avulsa_Detalhe_Item::edtRubroExit(QObject*)
{
    if (!editando())
        return;
    const QString rubro = texto(MainTable, "CODIGO_SITUACAO_TRIBUTARIA").trimmed();
    if (rubro.isEmpty()) {
        escreveTexto(MainTable, "DESCRICAO_SITUACAO_TRIBUTARIA", QString());
        return;
    }
    const QString descricao =
        frame::BuscaCampoTabela(QStringLiteral("TALVO_FIS.Situacao_Tributaria"), QStringLiteral("Descricao"),
                                QStringLiteral("Codigo_Situacao_Tributaria"), QString(), rubro)
            .toString();
    // The description is written before the check, so an unknown code does not keep the text of
    // the former one. After the warning the focus returns to the edit, and Abort() ends the
    // operation under way.
    escreveTexto(MainTable, "DESCRICAO_SITUACAO_TRIBUTARIA", descricao);
    if (descricao.isEmpty()) {
        ui::MessageDlg(QStringLiteral("Rubro inválido ou não cadastrado!"), ui::mtWarning, {ui::mbOK});
        if (edtRubro->isEnabled() && edtRubro->isVisible())
            edtRubro->setFocus();
        ui::Abort();
    }
}

// Exit from the reduction edit of the complement layout. For a complementary note the base is set
// here directly instead of through Recalcula; for other notes it behaves like DBEdit10Exit.
void TF_Nota_Avulsa_Detalhe_Item::DBEdit30Exit(QObject*)
{
    if (v_nota_complementar == 1) {
        const double total = numero(MainTable, "VALOR_TOTAL");
        // The base is the total less the reduction, with the reduction rounded to cents before it
        // is taken off: a total of 1000 with 10 percent gives 1000 - 100 = 900. A base entered by
        // hand is respected, and a total of 0 leaves the base alone.
        if (editando() && total != 0 && numero(MainTable, "BASE_ICMS_MANUAL") == 0)
            escreve(MainTable, "BASE_CALCULO_ICMS",
                    total - RedondaValores(numero(MainTable, "REDUCAO_BASE_ICMS") * total / 100, 2));
    } else {
        Recalcula();
    }
    const double reducao = numero(MainTable, "REDUCAO_BASE_ICMS");
    if (reducao != old_reducao_base_icms) {
        // Runs after the base has been settled, and just when the reduction differs from the value
        // kept on entry, as in the main layout.
        CalculaDesoneracaoSefaz33();
        old_reducao_base_icms = std::max(0.0, reducao);
    }
}

bool TF_Nota_Avulsa_Detalhe_Item::ValidaICMSSTComplemento()
{
    // The enabled state of the reduction edit stands for the rule: aplicaComplemento opens it when
    // the situation calls for a reduction of the substitution base. The check covers the
    // complement page alone and tests this one field; a null counts as 0 and fails.
    if (DBEdit42->isEnabled() && visivelNaAba(PageControl1, TabSheetComplemento)
        && numero(MainTable, "REDUCAO_BASE_ICMS_ST") <= 0) {
        ui::MessageDlg(QStringLiteral("Os Valores do ICMS ST Devem ser Preenchidos Para a Situação Tributária ICMS "
                                      "Selecionada."),
                       ui::mtInformation, {ui::mbOK});
        return false;
    }
    return true;
}

// The complement layout's edits by the situation rules.
void TF_Nota_Avulsa_Detalhe_Item::aplicaComplemento(const RegrasSituacao& r, const TiposSituacao& t)
{
    // Called from verifica_situacao with the flags it has just obtained, so both layouts follow
    // the same evaluation. It changes the state of edits alone and writes no field, which makes it
    // fit for browsing as well.
    pinta(DBEdit21, r.aliquotaIcms);
    pinta(DBEdit30, r.reducaoIcms);
    pinta(DBEdit19, r.complementoBase);
    pinta(DBEdit20, r.complementoValor);
    // Base, rate and value of the substitution need two things: the situation has substitution,
    // and its ICMS type is 1. The reduction has a flag of its own, so it can be open while the
    // other three are closed.
    const bool stTributado = r.substituicao && t.TT == 1;
    pinta(DBEdit42, r.reducaoStComplemento);
    for (auto* e : {DBEdit22, DBEditAliqST2, DBEditValorST2})
        pinta(e, stTributado);
    pinta(DBEditIPI2, r.ipi);
    // In this layout the PIS and COFINS bases open together with their codes, by one flag.
    for (auto* e : {DBEdit29, DBEdit31, DBEdit40, DBEdit34})
        pinta(e, r.situacaoPisCofinsEditavel);
    pinta(DBEditAliqPIS2, r.aliquotaPis);
    pinta(DBEditAliqCOFINS2, r.aliquotaCofins);
    // The IVA rate depends on the type of the code alone, which comes from the same lookup as the
    // ICMS situation, since both use that column.
    pinta(DBEditIVA, t.TT == 1);
}

} // namespace talvo::standalone_invoice
