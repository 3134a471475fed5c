/*
 * Builds and drives the editor for one item of a stand-alone note, covering product or service
 * data, discounts and taxes. The constructor binds the controls to the item data source of the
 * parent editor and wires their events, and FormShow then reads the configuration, category and
 * client to choose the pages and the calculation mode. When a value field is left, its handler
 * usually goes through Recalcula to aplica, which copies the record into a plain structure, runs a
 * rule function and writes back what changed. The flags and old values set by FormShow feed those
 * calculations, so it must run before them.
 */
#include "standalone_invoice/U_Nota_Avulsa_Detalhe_Item.h"

#include "frame/U_DataModule_Library.h"
#include "frame/U_RotinasBanco.h"
#include "framework/C_PesquisaGlobal5.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Guard.h"
#include "platform/ui/Keys.h"
#include "standalone_invoice/RegrasItemNotaAvulsa.h"
#include "standalone_invoice/U_Nota_Avulsa.h"
#include "standalone_invoice/U_Nota_Avulsa_Detalhe.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QVBoxLayout>

namespace talvo::standalone_invoice {

using dataaware::TDBEdit;
using dataaware::TSpeedButton;

namespace {

// Creates a query on the shared connection without opening it. The query belongs to dono and lives
// as long as dono unless it is deleted earlier, as FormShow and DBEdit15Exit do with their
// temporary ones.
db::Query* consulta(QObject* dono, const char* nome, const QStringList& linhas)
{
    auto* q = new db::Query(dono);
    q->setObjectName(QString::fromLatin1(nome));
    q->SetDatabase(&frame::Data_Base());
    q->SQL().setLines(linhas);
    return q;
}

const QColor clWindow(Qt::white);
const QColor clMenu(0xF0, 0xF0, 0xF0);
const QColor clInactiveBorder(0xF4, 0xF7, 0xFC);

// Enables or disables a field and sets its background in one step, so that a locked field also
// looks locked. The two arguments are independent, so callers must pass a matching pair: clWindow
// with true, clMenu with false.
void pinta(QWidget* w, bool habilitado, const QColor& cor)
{
    w->setEnabled(habilitado);
    QPalette p = w->palette();
    p.setColor(QPalette::Base, cor);
    w->setPalette(p);
}

// A null dataset, a missing column and a NULL value all read as 0. Code that must tell NULL from
// zero, such as the discount exits, has to look at the field itself.
double numero(const db::DataSet* d, const char* campo)
{
    const db::Field* f = d ? d->FindField(QString::fromLatin1(campo)) : nullptr;
    return f && !f->IsNull() ? f->AsFloat() : 0;
}

// A null dataset or a missing column gives an empty text, so callers can test isEmpty without
// checking for the column first.
QString texto(const db::DataSet* d, const char* campo)
{
    const db::Field* f = d ? d->FindField(QString::fromLatin1(campo)) : nullptr;
    return f ? f->AsString() : QString();
}

// Skips a column the dataset lacks, without any error. The dataset must not be null and must
// already be in edit or insert state, which the callers check with editando().
void escreve(db::DataSet* d, const char* campo, double valor)
{
    if (db::Field* f = d->FindField(QString::fromLatin1(campo)))
        f->SetAsFloat(valor);
}

} // namespace

// Builds the controls, the queries and the event wiring, and opens no query in the code below. The
// parent editor must already have created DS_Item_Servico, because the bound controls take that
// pointer here.
TF_Nota_Avulsa_Detalhe_Item::TF_Nota_Avulsa_Detalhe_Item(TF_Nota_Avulsa_Detalhe* detalhe)
    : framework::TF_DetailGrid2(detalhe), detalhe_(detalhe)
{
    setObjectName(QStringLiteral("F_Nota_Avulsa_Detalhe_Item"));
    setWindowTitle(QStringLiteral("Detalhes Serviços"));
    dataaware::DataSource* ds = detalhe->DS_Item_Servico;

    auto edit = [ds](QWidget* dono, const char* nome, const char* campo, int largura = 0) {
        auto* e = new TDBEdit(dono);
        e->setObjectName(QString::fromLatin1(nome));
        e->SetDataSource(ds);
        e->SetDataField(QString::fromLatin1(campo));
        if (largura > 0)
            e->setMaximumWidth(largura);
        return e;
    };
    // Besides refusing input, the field takes no focus by Tab or mouse, so the user moves only
    // between the fields that can be typed.
    auto somenteLeitura = [&](QWidget* dono, const char* nome, const char* campo, int largura = 0) {
        auto* e = edit(dono, nome, campo, largura);
        e->SetReadOnly(true);
        e->setFocusPolicy(Qt::NoFocus);
        return e;
    };
    auto pesquisa = [](QWidget* dono, const char* nome) {
        auto* b = new TSpeedButton(QString::fromLatin1(nome), QStringLiteral("..."), QStringLiteral("Pesquisa (F3)"), dono);
        b->setMaximumWidth(26);
        return b;
    };
    // Stores the texts "1" and "0". leItem reads the same BASE_..._MANUAL columns as numbers, so
    // other texts here would break the calculation's view of the flag.
    auto marca = [ds](QWidget* dono, const char* nome, const char* campo) {
        auto* c = new dataaware::TDBCheckBox(dono);
        c->setObjectName(QString::fromLatin1(nome));
        c->setText(QStringLiteral("Liberar Base"));
        c->SetDataSource(ds);
        c->SetDataField(QString::fromLatin1(campo));
        c->SetValueChecked(QStringLiteral("1"));
        c->SetValueUnchecked(QStringLiteral("0"));
        return c;
    };
    // Uses two grid columns, the label at c and the control at c + 1, so pairs on one row start at
    // columns 0, 2 and 4. The span widens only the control: DBMemo1 with span 5 covers columns 1
    // to 5.
    auto linha = [](QGridLayout* g, int l, int c, const QString& rotulo, QWidget* w, int span = 1) {
        g->addWidget(new QLabel(rotulo), l, c);
        g->addWidget(w, l, c + 1, 1, span);
    };
    // Adding the two controls to this layout makes the new box their parent, in place of the
    // widget given when they were created. Code that asks for the parentWidget of such a field
    // gets the box and not the page.
    auto comBotao = [](QWidget* e, QWidget* b) {
        auto* caixa = new QWidget;
        auto* h = new QHBoxLayout(caixa);
        h->setContentsMargins(0, 0, 0, 0);
        h->setSpacing(2);
        h->addWidget(e);
        h->addWidget(b);
        h->addStretch();
        return caixa;
    };

    auto* topo = new QWidget(this);
    auto* g = new QGridLayout(topo);
    g->setContentsMargins(8, 6, 8, 6);
    g->setVerticalSpacing(4);
    VuvoduDBRadioGroup1 = new dataaware::TDBRadioGroup(topo);
    VuvoduDBRadioGroup1->setObjectName(QStringLiteral("VuvoduDBRadioGroup1"));
    VuvoduDBRadioGroup1->setTitle(QStringLiteral("Tipo"));
    VuvoduDBRadioGroup1->SetItems({QStringLiteral("Produto"), QStringLiteral("Serviço")});
    VuvoduDBRadioGroup1->SetValues({QStringLiteral("P"), QStringLiteral("S")});
    VuvoduDBRadioGroup1->SetColumns(2);
    VuvoduDBRadioGroup1->SetDataSource(ds);
    VuvoduDBRadioGroup1->SetDataField(QStringLiteral("TIPO"));
    g->addWidget(VuvoduDBRadioGroup1, 0, 0, 1, 4);
    LabelCodigo = new QLabel(QStringLiteral("Produto"), topo);
    LabelCodigo->setObjectName(QStringLiteral("LabelCodigo"));
    // Starts bound to the product code. FormShow binds the same field to CODIGO_MATERIAL when the
    // item is a service.
    DBEdit9 = edit(topo, "DBEdit9", "CODIGO_PRODUTO", 110);
    b_produto = pesquisa(topo, "b_produto");
    g->addWidget(LabelCodigo, 1, 0);
    g->addWidget(comBotao(DBEdit9, b_produto), 1, 1);
    DBMemo1 = new dataaware::TDBMemo(topo);
    DBMemo1->setObjectName(QStringLiteral("DBMemo1"));
    DBMemo1->SetDataSource(ds);
    DBMemo1->SetDataField(QStringLiteral("DESCRICAO"));
    DBMemo1->setToolTip(QStringLiteral("Para mudar de linha pressione as teclas <Ctrl> + <Enter>"));
    DBMemo1->setMaximumHeight(48);
    linha(g, 2, 0, QStringLiteral("Descrição"), DBMemo1, 5);
    DBEdit11 = somenteLeitura(topo, "DBEdit11", "CODIGO_UNIDADE_MEDIDA", 60);
    DBEdit11->setEnabled(false);
    linha(g, 1, 2, QStringLiteral("Unidade"), DBEdit11);
    edtAlmoxarifado = edit(topo, "edtAlmoxarifado", "CODIGO_ALMOXARIFADO", 70);
    btnAlmoxarifadoEstoque = pesquisa(topo, "btnAlmoxarifadoEstoque");
    g->addWidget(new QLabel(QStringLiteral("Almoxarifado")), 1, 4);
    g->addWidget(comBotao(edtAlmoxarifado, btnAlmoxarifadoEstoque), 1, 5);
    DBEdit2 = edit(topo, "DBEdit2", "QUANTIDADE", 110);
    DBEdit7 = edit(topo, "DBEdit7", "PESO", 110);
    DBEdit3 = edit(topo, "DBEdit3", "VALOR_UNITARIO", 130);
    txtPercentualDesconto = edit(topo, "txtPercentualDesconto", "DESCONTO_PERCENTUAL", 90);
    txtValorDesconto = edit(topo, "txtValorDesconto", "DESCONTO_VALOR", 110);
    DBEdit16 = edit(topo, "DBEdit16", "VALOR_TOTAL", 130);
    linha(g, 3, 0, QStringLiteral("Quantidade"), DBEdit2);
    linha(g, 3, 2, QStringLiteral("Peso"), DBEdit7);
    linha(g, 3, 4, QStringLiteral("Valor Unitário"), DBEdit3);
    linha(g, 4, 0, QStringLiteral("% Desconto"), txtPercentualDesconto);
    linha(g, 4, 2, QStringLiteral("Valor Desconto"), txtValorDesconto);
    linha(g, 4, 4, QStringLiteral("Valor Total"), DBEdit16);
    DBTextPauta = new dataaware::TDBText(QStringLiteral("DBTextPauta"), topo);
    DBTextPauta->SetDataSource(ds);
    DBTextPauta->SetDataField(QStringLiteral("VALOR_UNITARIO_PAUTA"));
    DBTextDespesas = new dataaware::TDBText(QStringLiteral("DBTextDespesas"), topo);
    DBTextDespesas->SetDataSource(ds);
    DBTextDespesas->SetDataField(QStringLiteral("DESPESAS_ACESSORIAS"));
    linha(g, 5, 0, QStringLiteral("Valor Pauta"), DBTextPauta);
    linha(g, 5, 2, QStringLiteral("Despesas Acessórias"), DBTextDespesas);

    PageControl1 = new QTabWidget(this);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    auto pagina = [this](QTabWidget* pc, const char* nome, const char* legenda) {
        auto* p = new QWidget;
        p->setObjectName(QString::fromLatin1(nome));
        pc->addTab(p, QString::fromUtf8(legenda));
        return p;
    };
    // Three of these pages have the caption "Impostos". FormShow leaves only one of them visible
    // once it has found the category, so the user sees a single tax tab.
    tsImpostos = pagina(PageControl1, "tsImpostos", "Impostos");
    TabSheetExport = pagina(PageControl1, "TabSheetExport", "Exportação");
    tsPatrimonio = pagina(PageControl1, "tsPatrimonio", "Patrimônio");
    TabSheetComplemento = pagina(PageControl1, "TabSheetComplemento", "Impostos");
    TabSheetNFSE = pagina(PageControl1, "TabSheetNFSE", "Impostos");

    {
        auto* v = new QVBoxLayout(tsImpostos);
        auto* cab = new QGridLayout;
        DBEdit15 = edit(tsImpostos, "DBEdit15", "CODIGO_NATUREZA_OPERACAO", 80);
        b_NaturezaOperacao = pesquisa(tsImpostos, "b_NaturezaOperacao");
        cab->addWidget(new QLabel(QStringLiteral("Natureza Operação")), 0, 0);
        cab->addWidget(comBotao(DBEdit15, b_NaturezaOperacao), 0, 1);
        DBEditNCM = somenteLeitura(tsImpostos, "DBEditNCM", "CODIGO_NCM", 110);
        linha(cab, 0, 2, QStringLiteral("NCM"), DBEditNCM);
        v->addLayout(cab);
        PageControl2 = new QTabWidget(tsImpostos);
        PageControl2->setObjectName(QStringLiteral("PageControl2"));
        v->addWidget(PageControl2, 1);
        auto* icms = pagina(PageControl2, "tsICMSItem", "ICMS");
        auto* gi = new QGridLayout(icms);
        DBEdit25 = edit(icms, "DBEdit25", "CODIGO_SITUACAO_TRIBUTARIA", 60);
        DBEdit6 = edit(icms, "DBEdit6", "ICMS", 90);
        DBEdit5 = edit(icms, "DBEdit5", "REDUCAO_BASE_ICMS", 90);
        DBEdit51 = edit(icms, "DBEdit51", "BASE_CALCULO_ICMS", 120);
        DBEdit4icmsdiferido = edit(icms, "DBEdit4icmsdiferido", "ICMS_DIFERIDO", 90);
        DBEditValorICMS = somenteLeitura(icms, "DBEditValorICMS", "VALOR_ICMS_NFE", 120);
        chkLiberadaBaseICMS = marca(icms, "chkLiberadaBaseICMS", "BASE_ICMS_MANUAL");
        auto rotulo = [](QWidget* dono, const char* nome, const QString& texto) {
            auto* l = new QLabel(texto, dono);
            l->setObjectName(QString::fromLatin1(nome));
            return l;
        };
        // Has no data source, unlike the other TDBText controls here. FormShow looks up the
        // description and sets the text.
        DBTextSituacao = new dataaware::TDBText(QStringLiteral("DBTextSituacao"), icms);
        DBTextSituacao->setFixedWidth(238);
        Label11 = rotulo(icms, "Label11", QStringLiteral("Alíquota"));
        Label12 = rotulo(icms, "Label12", QStringLiteral("%"));
        Label90 = rotulo(icms, "Label90", QStringLiteral("Base Cálculo"));
        Label84 = rotulo(icms, "Label84", QStringLiteral("Valor Imposto"));
        b_situacao = pesquisa(icms, "b_situacao");
        gi->addWidget(new QLabel(QStringLiteral("Situação Tributária")), 0, 0);
        gi->addWidget(comBotao(DBEdit25, b_situacao), 0, 1);
        gi->addWidget(DBTextSituacao, 0, 2, 1, 3);
        gi->addWidget(Label11, 1, 0);
        gi->addWidget(DBEdit6, 1, 1);
        gi->addWidget(Label12, 1, 2);
        linha(gi, 2, 0, QStringLiteral("Redução Base"), DBEdit5);
        gi->addWidget(Label90, 2, 2);
        gi->addWidget(DBEdit51, 2, 3);
        gi->addWidget(chkLiberadaBaseICMS, 2, 4);
        linha(gi, 3, 0, QStringLiteral("% ICMS Diferido"), DBEdit4icmsdiferido);
        gi->addWidget(Label84, 3, 2);
        gi->addWidget(DBEditValorICMS, 3, 3);
        tsICMSST = pagina(PageControl2, "tsICMSST", "ICMS ST");
        auto* ipi = pagina(PageControl2, "tsIPIItem", "IPI");
        auto* gp = new QGridLayout(ipi);
        DBEdit18 = edit(ipi, "DBEdit18", "SITUACAO_TRIBUTARIA_IPI", 60);
        SpeedButton4 = pesquisa(ipi, "SpeedButton4");
        DBEdit1 = edit(ipi, "DBEdit1", "IPI", 90);
        DBEdit13 = edit(ipi, "DBEdit13", "IPI_VALOR", 120);
        gp->addWidget(new QLabel(QStringLiteral("Situação Tributária")), 0, 0);
        gp->addWidget(comBotao(DBEdit18, SpeedButton4), 0, 1);
        linha(gp, 1, 0, QStringLiteral("Alíquota"), DBEdit1);
        linha(gp, 1, 2, QStringLiteral("Valor IPI"), DBEdit13);
        gp->setRowStretch(2, 1);
        auto* pis = pagina(PageControl2, "tsPISCOFINSItem", "PIS/COFINS");
        auto* gc = new QGridLayout(pis);
        DBEdit43 = edit(pis, "DBEdit43", "SITUACAO_TRIBUTARIA_PIS", 60);
        DBEdit44 = edit(pis, "DBEdit44", "ALIQUOTA_PERCENTUAL_PIS", 90);
        DBEdit45 = edit(pis, "DBEdit45", "ALIQUOTA_PERCENTUAL_COFINS", 90);
        DBEdt_BaseCalculoPIS = edit(pis, "DBEdt_BaseCalculoPIS", "BASE_CALCULO_PIS", 120);
        DBEdt_BaseCalculoCOFINS = edit(pis, "DBEdt_BaseCalculoCOFINS", "BASE_CALCULO_COFINS", 120);
        chkLiberadaBasePIS = marca(pis, "chkLiberadaBasePIS", "BASE_PIS_MANUAL");
        chkLiberadaBaseCofins = marca(pis, "chkLiberadaBaseCofins", "BASE_COFINS_MANUAL");
        SpeedButton7 = pesquisa(pis, "SpeedButton7");
        gc->addWidget(new QLabel(QStringLiteral("Situação Tributária")), 0, 0);
        gc->addWidget(comBotao(DBEdit43, SpeedButton7), 0, 1);
        linha(gc, 1, 0, QStringLiteral("Alíquota PIS"), DBEdit44);
        linha(gc, 1, 2, QStringLiteral("Base PIS"), DBEdt_BaseCalculoPIS);
        gc->addWidget(chkLiberadaBasePIS, 1, 4);
        linha(gc, 2, 0, QStringLiteral("Alíquota COFINS"), DBEdit45);
        linha(gc, 2, 2, QStringLiteral("Base COFINS"), DBEdt_BaseCalculoCOFINS);
        gc->addWidget(chkLiberadaBaseCofins, 2, 4);
        gc->setRowStretch(3, 1);
        auto* outros = pagina(PageControl2, "tsOutrosImpostos", "Outros Impostos");
        auto* go = new QGridLayout(outros);
        DBEditINSS = edit(outros, "DBEditINSS", "INSS", 90);
        DBEditIRRF = edit(outros, "DBEditIRRF", "IRRF", 90);
        linha(go, 0, 0, QStringLiteral("INSS %"), DBEditINSS);
        linha(go, 0, 2, QStringLiteral("IRRF %"), DBEditIRRF);
        go->setRowStretch(1, 1);
        TabDIFAL = pagina(PageControl2, "TabDIFAL", "DIFAL");
    }
    {
        auto* gc = new QGridLayout(TabSheetComplemento);
        // This page edits the same columns as tsImpostos, the operation nature and the manual base
        // flags, through controls of its own. A handler that moves the focus must first find out
        // which of the two pages is visible, as focaNatureza does.
        DBEdit46 = edit(TabSheetComplemento, "DBEdit46", "CODIGO_NATUREZA_OPERACAO", 80);
        B_CFOPComplemento = pesquisa(TabSheetComplemento, "B_CFOPComplemento");
        gc->addWidget(new QLabel(QStringLiteral("Natureza Operação")), 0, 0);
        gc->addWidget(comBotao(DBEdit46, B_CFOPComplemento), 0, 1);
        chkLiberadaBaseICMS2 = marca(TabSheetComplemento, "chkLiberadaBaseICMS2", "BASE_ICMS_MANUAL");
        chkLiberadaBasePIS2 = marca(TabSheetComplemento, "chkLiberadaBasePIS2", "BASE_PIS_MANUAL");
        chkLiberadaBaseCofins2 = marca(TabSheetComplemento, "chkLiberadaBaseCofins2", "BASE_COFINS_MANUAL");
        pcImpostosComplemento = new QTabWidget(TabSheetComplemento);
        pcImpostosComplemento->setObjectName(QStringLiteral("pcImpostosComplemento"));
        gc->addWidget(pcImpostosComplemento, 1, 0, 1, 3);
        gc->setRowStretch(1, 1);
    }
    {
        auto* v = new QVBoxLayout(TabSheetNFSE);
        auto* grupo = new QGroupBox(QStringLiteral("ISS"), TabSheetNFSE);
        auto* gs = new QGridLayout(grupo);
        DBEditBaseISSValor = somenteLeitura(grupo, "DBEditBaseISSValor", "BASE_CALCULO_ISS", 120);
        // Despite its name, this field edits the ISS rate. The base is shown in DBEditBaseISSValor
        // and is read-only.
        DBEditBaseISS = edit(grupo, "DBEditBaseISS", "ISS", 90);
        DBEditValorISS = somenteLeitura(grupo, "DBEditValorISS", "VALOR_ISS", 120);
        linha(gs, 0, 0, QStringLiteral("Base Cálculo"), DBEditBaseISSValor);
        linha(gs, 0, 2, QStringLiteral("Alíquota"), DBEditBaseISS);
        linha(gs, 0, 4, QStringLiteral("Valor ISS"), DBEditValorISS);
        v->addWidget(grupo);
        v->addStretch();
    }

    auto* todo = new QWidget(this);
    auto* coluna = new QVBoxLayout(todo);
    coluna->setContentsMargins(4, 2, 4, 4);
    coluna->addWidget(topo);
    coluna->addWidget(PageControl1, 1);
    formLayout()->addWidget(todo, 1);
    montaImpostos(ds);
    montaComplemento(ds);
    resize(760, 600);
    FirstTabField = DBEdit9;

    Q_ConfigTalvo = consulta(this, "Q_ConfigTalvo",
                             {"SELECT /*PRG# 4489*/ CODIGO_PAIS_EMPRESA, MOEDA_NACIONAL FROM TALVO.CONFIG_TALVO"});
    // The CASE stops at its first match, so the non-contributor flag and UF 'EX' win over the
    // registration tests. A client of type 'J' with a blank registration and neither of those
    // conditions gets 2, because the blank is read as 'ISENTO'; with a registration number it gets
    // 1. A null or zero client code returns no row.
    Q_Entidade = consulta(this, "Q_Entidade", {
        "SELECT /*PRG# 4489*/ CASE WHEN NVL(E.NAO_CONTRIBUINTE_ICMS,0) = 1 THEN 9",
        "            WHEN E.UF = 'EX' THEN 9",
        "            WHEN E.TIPO_ENTIDADE IN ('J','F') AND NVL(TRIM(E.RG_INSCRICAO),'ISENTO') = 'ISENTO' THEN 2",
        "            WHEN E.TIPO_ENTIDADE IN ('J','F') THEN 1",
        "            ELSE 9 END INDICADOR,",
        "       NVL(E.NAO_CONTRIBUINTE_ICMS,0) NAO_CONTRIBUINTE_ICMS,",
        "       NVL(C.CONSUMIDOR_FINAL,0) CONSUMIDOR_FINAL",
        "  FROM TALVO_VEN.ENTIDADE E, TALVO_FIN.CLIENTE C",
        " WHERE E.ID_ENTIDADE = C.ID_ENTIDADE",
        "   AND C.CODIGO_CLIENTE = :CODIGO_CLIENTE",
        "   AND NVL(:CODIGO_CLIENTE,0) > 0",
    });
    // The parameter is called ID_ITEM_NOTA_SERVICO_BEM but is compared with
    // SEQUENCIAL_ITEM_NOTA_SERVICO, so it must receive the key of the item and not that of the
    // asset link.
    Q_Bens = consulta(this, "Q_Bens", {
        "SELECT /*PRG# 4489*/ A.ID_ITEM_NOTA_SERVICO_BEM, A.SEQUENCIAL_ITEM_NOTA_SERVICO, A.ID_BEM, B.DESCRICAO, B.CODIGO_BEM",
        "  FROM TALVO_MAT.ITEM_NOTA_SERVICO_BEM A INNER JOIN TALVO_FIS.BEM B ON B.ID_BEM = A.ID_BEM",
        " WHERE A.SEQUENCIAL_ITEM_NOTA_SERVICO = :ID_ITEM_NOTA_SERVICO_BEM",
    });
    montaPatrimonio(ds);
    // Lists the taxes of the items of the referenced invoice, in item order. The ICMS and IPI
    // codes are padded to three digits, so '40' becomes '040', while PIS and COFINS get one
    // leading zero, so '01' becomes '001'.
    Q_ImpostosNotaComplemento = consulta(this, "Q_ImpostosNotaComplemento", {
        "SELECT /*PRG# 4489*/ I.CODIGO_PRODUTO, I.CFOP, LPAD(I.CST_ICMS, 3, '0') CST_ICMS, LPAD(I.CST_IPI, 3, '0') CST_IPI,",
        "       '0' || I.CST_PIS CST_PIS, '0' || I.CST_COFINS CST_COFINS, I.ALIQUOTA_ICMS, I.ALIQUOTA_REDUCAO,",
        "       I.MODALIDADE_ICMS, I.ICMS_DIFERIDO, I.MODALIDADE_ICMS_ST, I.ALIQUOTA_ICMS_ST, I.ALIQUOTA_REDUCAO_ST,",
        "       I.ALIQUOTA_IPI, I.ALIQUOTA_PIS, I.ALIQUOTA_COFINS, I.IVA_INCISO, I.ALIQ_ICMS_INTERNA_UF_DESTINO,",
        "       I.PERCENTUAL_ICMS_INTER_PART, I.ALIQ_INT_REDUCAO_DEST_DIFAL, I.ALIQUOTA_ICMS_INTER, I.PERCENTUAL_COMBATE_POBREZA",
        "  FROM TALVO_NFE.ITEM_NOTA I",
        " WHERE I.ID_NOTA_FISCAL = :ID_NOTA_FISCAL",
        " ORDER BY I.ID_ITEM_NOTA",
    });

    // Exits of the nature and of the values.
    DBEdit15->OnEnter = [this](QObject*) { old_cfop = texto(MainTable, "CODIGO_NATUREZA_OPERACAO"); };
    // Both nature fields edit the same column, so they share their handlers. The code held on
    // entry lets DBEdit15Exit see whether it has changed.
    DBEdit46->OnEnter = DBEdit15->OnEnter;
    DBEdit15->OnExit = [this](QObject* s) { DBEdit15Exit(s); };
    DBEdit46->OnExit = DBEdit15->OnExit;
    b_NaturezaOperacao->OnClick = [this](QObject* s) { b_NaturezaOperacaoClick(s); };
    B_CFOPComplemento->OnClick = [this](QObject* s) { b_NaturezaOperacaoClick(s); };
    DBEdit2->OnEnter = [this](QObject*) { old_quantidade = numero(MainTable, "QUANTIDADE"); };
    DBEdit2->OnExit = [this](QObject*) {
        // Must be set before Recalcula, because contexto compares the new_ values with those kept
        // on entry to fill valoresAlterados. The weight and unit price fields follow the same
        // pattern.
        new_quantidade = numero(MainTable, "QUANTIDADE");
        Recalcula();
        CalculaISS();
        CalculaValorDesoneracao();
    };
    DBEdit7->OnEnter = [this](QObject*) { old_peso = numero(MainTable, "PESO"); };
    DBEdit7->OnExit = [this](QObject*) {
        new_peso = numero(MainTable, "PESO");
        Recalcula();
        CalculaValorDesoneracao();
    };
    DBEdit3->OnEnter = [this](QObject*) { old_unitario = numero(MainTable, "VALOR_UNITARIO"); };
    DBEdit3->OnExit = [this](QObject*) {
        new_unitario = numero(MainTable, "VALOR_UNITARIO");
        // Calls Valor_Total directly and not through Recalcula, which returns at once for
        // complementary notes. A price typed there still updates the total.
        if (editando()) {
            Valor_Total();
            CalculaISS();
            CalculaValorDesoneracao();
        }
        // With neither quantity nor weight the total doesn't follow from the price, so the total
        // field is opened for typing even when the category normally locks it.
        if (numero(MainTable, "QUANTIDADE") == 0 && numero(MainTable, "PESO") == 0)
            pinta(DBEdit16, true, clWindow);
    };
    DBEdit16->OnExit = [this](QObject*) {
        if (editando()) {
            Valor_Unitario();
            CalculaISS();
            CalculaValorDesoneracao();
        }
        // The reverse case: once a total is typed without quantity or weight, the unit price is
        // opened for typing.
        if (numero(MainTable, "QUANTIDADE") == 0 && numero(MainTable, "PESO") == 0)
            pinta(DBEdit3, true, clWindow);
    };
    DBEdit13->OnExit = [this](QObject*) {
        if (editando())
            Recalcula();
    };
    txtPercentualDesconto->OnExit = [this](QObject* s) { txtPercentualDescontoExit(s); };
    txtValorDesconto->OnExit = [this](QObject* s) { txtValorDescontoExit(s); };
    // These exits need no state check of their own, because Recalcula returns when the record
    // isn't being edited.
    for (auto* e : {DBEdit6, DBEdit51, DBEdit4icmsdiferido, DBEdt_BaseCalculoPIS, DBEdt_BaseCalculoCOFINS, DBEdit1,
                    DBEdit44, DBEdit45})
        e->OnExit = [this](QObject*) { Recalcula(); };
    // The reduction of the ICMS base is edited in DBEdit5, although its two handlers are named
    // after DBEdit10.
    DBEdit5->OnEnter = [this](QObject* s) { DBEdit10Enter(s); };
    DBEdit5->OnExit = [this](QObject* s) { DBEdit10Exit(s); };
    DBEdit25->OnEnter = [this](QObject* s) { DBEdit25Enter(s); };
    DBEdit25->OnExit = [this](QObject* s) { DBEdit25Exit(s); };
    chkLiberadaBaseICMS->OnClick = [this](QObject* s) { chkLiberadaBaseICMSClick(s); };
    VuvoduDBRadioGroup1->OnClick = [this](QObject* s) { VuvoduDBRadioGroup1Click(s); };
    VuvoduDBRadioGroup1->OnExit = [this](QObject* s) { VuvoduDBRadioGroup1Exit(s); };
    b_produto->OnClick = [this](QObject* s) { b_produtoClick(s); };
    DBEdit9->OnEnter = [this](QObject* s) { DBEdit9Enter(s); };
    DBEdit9->OnExit = [this](QObject* s) { DBEdit9Exit(s); };
    DBEdit43->OnExit = [this](QObject* s) { DBEdit43Exit(s); };
    btnAlmoxarifadoEstoque->OnClick = [this](QObject* s) { btnAlmoxarifadoEstoqueClick(s); };
    edtAlmoxarifado->OnExit = [this](QObject* s) { edtAlmoxarifadoExit(s); };
    DBEditBaseISS->OnExit = [this](QObject*) { CalculaISS(); };

    // F3 in an edit clicks the search button beside it.
    auto f3 = [](TDBEdit* e, TSpeedButton* b, bool soHabilitado) {
        // With soHabilitado set, as for the complement page's nature field alone, the key does
        // nothing while the button is disabled. The pointers are captured by value, because the
        // lambda outlives this call.
        e->OnKeyDown = [b, soHabilitado](QObject*, ui::Word& Key, ui::TShiftState) {
            if (Key == ui::VK_F3 && (!soHabilitado || b->isEnabled()))
                b->Click();
        };
    };
    f3(DBEdit9, b_produto, false);
    f3(DBEdit15, b_NaturezaOperacao, false);
    f3(DBEdit46, B_CFOPComplemento, true);
    f3(edtAlmoxarifado, btnAlmoxarifadoEstoque, false);
    f3(DBEdit18, SpeedButton4, false);
    f3(DBEdit25, b_situacao, false);
    f3(DBEdit43, SpeedButton7, false);
    b_situacao->OnClick = [this](QObject* s) { b_situacaoClick(s); };
    SpeedButton4->OnClick = [this](QObject* s) { SpeedButton4Click(s); };
    SpeedButton7->OnClick = [this](QObject* s) { SpeedButton7Click(s); };
    DBEdit18->OnExit = [this](QObject* s) { DBEdit18Exit(s); };
    for (auto* c : {chkLiberadaBasePIS, chkLiberadaBaseCofins})
        c->OnClick = [this](QObject*) { liberaBasesPisCofins(); };
    // Qt sends this signal for changes made by code as well as by the user, so the
    // setCurrentIndex(0) in FormShow can also reach it.
    QObject::connect(PageControl2, &QTabWidget::currentChanged, this, [this](int) {
        if (PageControl2->currentWidget() == TabDIFAL) {
            if (DBEditBaseDifal->isEnabled() && DBEditBaseDifal->isVisible())
                DBEditBaseDifal->setFocus();
        } else if (PageControl2->currentWidget() == DBEdit44->parentWidget()) {
            // No member holds the PIS/COFINS page, so it is recognised as the parent of DBEdit44.
            // That holds while the field sits directly on the page; if it were wrapped with
            // comBotao, its parent would be the box and this branch would no longer run.
            liberaBasesPisCofins();
            Recalcula();
        }
    });
}

// Tells whether item fields may be written. gravaItem and escreve don't check the state
// themselves, so the handlers ask here first. A null dataset counts as not editing.
bool TF_Nota_Avulsa_Detalhe_Item::editando() const
{
    return MainTable && (MainTable->State() == db::dsEdit || MainTable->State() == db::dsInsert);
}

// Hides the tab without removing the page, so the page pointers and the bound controls stay valid.
// The widget must be a page of PageControl1, since indexOf gives -1 for any other.
void TF_Nota_Avulsa_Detalhe_Item::mostraPagina(QWidget* pagina, bool visivel)
{
    PageControl1->setTabVisible(PageControl1->indexOf(pagina), visivel);
}

// Prepares the state for the current item: calculation mode, visible pages, client data and the
// old values that later exits compare with. The configuration is opened and two calculation values
// are reset before the inherited FormShow, so whatever that call triggers already finds them
// ready.
void TF_Nota_Avulsa_Detalhe_Item::FormShow(QObject* Sender)
{
    metodo_pis_cofins = frame::ValorConfiguracao(QStringLiteral("metodo_pis_cofins")).toString();
    v_base_cheia = 0;
    Q_ConfigTalvo->Close();
    Q_ConfigTalvo->Open();
    V_SomaIpiBaseCalculoIcms = 0;
    framework::TF_DetailGrid2::FormShow(Sender);

    // Reset on each show, so that a category without the flag, or no category at all, leaves the
    // mode in which the unit price is typed.
    v_lancar_item_valor_total = 0;
    db::Query* nota = detalhe_->lista()->Q_Nota_Saida;
    auto* categoria = consulta(this, "Q_Categoria", {
        "SELECT /*PRG# 4489*/ * FROM TALVO_VEN.CATEGORIA_PEDIDO",
        " WHERE SEQUENCIAL_CATEGORIA_PEDIDO = :SEQUENCIAL_CATEGORIA_PEDIDO",
    });
    categoria->ParamByName(QStringLiteral("SEQUENCIAL_CATEGORIA_PEDIDO"))
        ->SetValue(nota ? nota->FieldByName(QStringLiteral("SEQUENCIAL_CATEGORIA_PEDIDO"))->Value() : QVariant());
    categoria->Open();
    if (!categoria->Eof()) {
        v_nota_complementar = static_cast<int>(numero(categoria, "NOTA_COMPLEMENTO"));
        nota_servico_eletronica = numero(categoria, "NOTA_SERVICO_ELETRONICA");
        // The category decides which value is typed: the total, with the unit price locked, or the
        // price, with the total locked. Recalcula reads the same flag, so the locked field and the
        // direction of the calculation must change together.
        if (numero(categoria, "LANCAR_ITEM_VALOR_TOTAL") != 0) {
            v_lancar_item_valor_total = 1;
            pinta(DBEdit3, false, clMenu);
            pinta(DBEdit16, true, clWindow);
        } else {
            pinta(DBEdit3, true, clWindow);
            pinta(DBEdit16, false, clMenu);
        }
        ConfiguraAbasIVA(numero(Q_ConfigTalvo, "CODIGO_PAIS_EMPRESA") == 5860);
        // With this country code only TabSheetComplemento stays visible for taxes, and the choice
        // by note type in the other branch is skipped.
        if (numero(Q_ConfigTalvo, "CODIGO_PAIS_EMPRESA") == 5860) {
            for (auto* p : {tsImpostos, TabSheetExport, tsPatrimonio, TabSheetNFSE})
                mostraPagina(p, false);
            mostraPagina(TabSheetComplemento, true);
        } else {
            mostraPagina(TabSheetExport, true);
            // The asset page needs both conditions: a category with asset control and a note that
            // isn't an electronic service note.
            if (numero(categoria, "CONTROLE_PATRIMONIAL") == 1 && nota_servico_eletronica == 0) {
                v_controle_patrimonial = 1;
                mostraPagina(tsPatrimonio, true);
                mostraPagina(TabSheetNFSE, false);
                operacao_controle_patrimonial = texto(categoria, "OPERACAO_CONTROLE_PATRIMONIAL");
            } else {
                v_controle_patrimonial = 0;
                mostraPagina(tsPatrimonio, false);
            }
            // The electronic service test comes first, so a category with both
            // nota_servico_eletronica and NOTA_COMPLEMENTO equal to 1 shows TabSheetNFSE. The loop
            // below compares each page with this choice, which leaves exactly one of the three
            // visible.
            QWidget* impostos = nota_servico_eletronica != 0 ? TabSheetNFSE
                : v_nota_complementar == 1                  ? TabSheetComplemento
                                                            : tsImpostos;
            for (auto* p : {tsImpostos, TabSheetComplemento, TabSheetNFSE})
                mostraPagina(p, p == impostos);
            PageControl1->setCurrentWidget(impostos);
        }
        v_operacao = texto(categoria, "OPERACAO");
    }
    // The form owns this query and FormShow creates a new one each time, so without the delete
    // they would pile up until the form is destroyed.
    delete categoria;

    const bool servico = texto(MainTable, "TIPO") == QLatin1String("S");
    LabelCodigo->setText(servico ? QStringLiteral("Serviço") : QStringLiteral("Produto"));
    // One edit field serves two columns, and binding it to the wrong one would store a service
    // code as a product code.
    DBEdit9->SetDataField(servico ? QStringLiteral("CODIGO_MATERIAL") : QStringLiteral("CODIGO_PRODUTO"));
    HabilitaLiberacaoBases();
    verifica_situacao();
    HabilitaDescontos();
    // An electronic service note takes services only, so the type is fixed to 'S' and the choice
    // locked. The value is written only if the record is already being edited, so merely viewing
    // an item doesn't change it.
    if (nota_servico_eletronica == 1) {
        if (editando())
            MainTable->FieldByName(QStringLiteral("TIPO"))->SetAsString(QStringLiteral("S"));
        VuvoduDBRadioGroup1->setEnabled(false);
    }
    // Loads the client's indicator and final consumer flag, which contexto passes to every
    // calculation run by aplica. Reopening is needed because the note, and with it the client, may
    // differ from the last time the form was shown.
    Q_Entidade->Close();
    Q_Entidade->ParamByName(QStringLiteral("CODIGO_CLIENTE"))
        ->SetValue(nota ? nota->FieldByName(QStringLiteral("CODIGO_CLIENTE"))->Value() : QVariant());
    Q_Entidade->Open();
    if (PageControl1->isTabVisible(PageControl1->indexOf(tsImpostos)))
        PageControl2->setCurrentIndex(0);
    ConfiguraAbaDifal();
    old_reducao_base_icms = numero(MainTable, "REDUCAO_BASE_ICMS");
    ConfiguraDesoneracao();
    CarregaBeneficioFiscalSefaz33();
    // The column is checked first because numero returns 0 for a missing one, which would
    // overwrite the member with a value that was not read from the record.
    if (MainTable && MainTable->FindField(QStringLiteral("POSSUI_RESOLUCAO_ICMS_SEFAZ")))
        V_PossuiResolucaoSefaz_33 = static_cast<int>(numero(MainTable, "POSSUI_RESOLUCAO_ICMS_SEFAZ"));
    // Kept as the starting point, so that a later change of the tax situation can be recognised.
    situacaoTributariaICMSAnterior = texto(MainTable, "CODIGO_SITUACAO_TRIBUTARIA");
    DBTextSituacao->setText(frame::BuscaCampoTabela(QStringLiteral("TALVO_FIS.Situacao_Tributaria"),
                                                    QStringLiteral("Descricao"),
                                                    QStringLiteral("Codigo_Situacao_Tributaria"), QString(),
                                                    situacaoTributariaICMSAnterior)
                                .toString());
    old_adRemICMSReten = numero(MainTable, "ADREMICMSRETEN");
    old_adRemICMSRet = numero(MainTable, "ADREMICMSRET");
    // The conditions stop early: a service, or an item without a product, gives false without
    // asking the database about the product.
    ExibeTributacaoMonofasica(!servico && !texto(MainTable, "SEQUENCIAL_PRODUTO").isEmpty()
                              && frame::TributacaoMonofasicaProduto(QStringLiteral("P"),
                                                                    numero(MainTable, "SEQUENCIAL_PRODUTO")) == 1);
    ConfiguraAbaExportacao();
    CarregaDeducoesPisCofins();
    ConfiguraAbaPatrimonio();
    // Loads the taxes of the invoice this note refers to. The parameter is null when no note
    // dataset is available, and then no row matches.
    Q_ImpostosNotaComplemento->Close();
    Q_ImpostosNotaComplemento->ParamByName(QStringLiteral("ID_NOTA_FISCAL"))
        ->SetValue(nota ? nota->FieldByName(QStringLiteral("ID_NOTA_FISCAL_REFERENCIA"))->Value() : QVariant());
    Q_ImpostosNotaComplemento->Open();
}

void TF_Nota_Avulsa_Detalhe_Item::HabilitaDescontos()
{
    pinta(txtPercentualDesconto, true, clWindow);
    pinta(txtValorDesconto, true, clWindow);
}

// The bases may be released while the note's SITUACAO is empty or 'D'. The test reads the note and
// not the item, so all items of a note get the same answer.
bool TF_Nota_Avulsa_Detalhe_Item::basesLiberadas() const
{
    const QString situacao = texto(detalhe_->lista()->Q_Nota_Saida, "SITUACAO");
    return situacao.isEmpty() || situacao == QLatin1String("D");
}

// Covers the boxes of both tax pages, because either page can be the visible one. Only the right
// to click changes; flags already stored in the item keep their values.
void TF_Nota_Avulsa_Detalhe_Item::HabilitaLiberacaoBases()
{
    const bool liberadas = basesLiberadas();
    for (auto* c : {chkLiberadaBaseICMS, chkLiberadaBaseICMS2, chkLiberadaBasePIS, chkLiberadaBasePIS2,
                    chkLiberadaBaseCofins, chkLiberadaBaseCofins2})
        c->setEnabled(liberadas);
}

// A refused quantity turns the action into caNone, which keeps the form open. The inherited close
// is not called in that case, so none of its steps run.
void TF_Nota_Avulsa_Detalhe_Item::FormClose(QObject* Sender, framework::TCloseAction& Action)
{
    if (!ValidaQuantidadeExportada()) {
        Action = framework::caNone;
        return;
    }
    framework::TF_DetailGrid2::FormClose(Sender, Action);
}

// Makes the same check as closing does, because starting a new item also leaves the current one.
void TF_Nota_Avulsa_Detalhe_Item::B_NovoClick(QObject* Sender)
{
    if (!ValidaQuantidadeExportada())
        return;
    framework::TF_DetailGrid2::B_NovoClick(Sender);
}

// The checks run from left to right and stop at the first refusal, so the export quantity isn't
// examined when the ICMS ST check fails. The inherited save runs only if both pass.
void TF_Nota_Avulsa_Detalhe_Item::B_GravaClick(QObject* Sender)
{
    if (!ValidaICMSSTComplemento() || !ValidaQuantidadeExportada())
        return;
    framework::TF_DetailGrid2::B_GravaClick(Sender);
}

// A plain Enter in the description is swallowed here: the key is cleared and the inherited handler
// never sees it. In every other control the key goes on to the base form.
void TF_Nota_Avulsa_Detalhe_Item::FormKeyPress(QObject* Sender, QChar& Key)
{
    if (Key == QChar(u'\r') && focusWidget() == DBMemo1) {
        Key = QChar();
        return;
    }
    framework::TF_DetailGrid2::FormKeyPress(Sender, Key);
}

// Copies the item into a plain structure, so that the rule functions work without the dataset.
// NULL columns arrive as 0, and gravaItem relies on that same reading when it looks for changes.
ValoresItem TF_Nota_Avulsa_Detalhe_Item::leItem() const
{
    const db::DataSet* d = MainTable;
    ValoresItem v;
    v.TIPO = texto(d, "TIPO");
    v.CODIGO_UNIDADE_MEDIDA = texto(d, "CODIGO_UNIDADE_MEDIDA");
    v.CODIGO_SITUACAO_TRIBUTARIA = texto(d, "CODIGO_SITUACAO_TRIBUTARIA");
    v.SEQUENCIAL_PRODUTO = texto(d, "SEQUENCIAL_PRODUTO");
// The macro uses one name for both the member and the column, so LE(PESO) becomes v.PESO =
// numero(d, "PESO"). The two must be spelled alike, and a column missing from the dataset reads as
// 0 without any error.
#define LE(c) v.c = numero(d, #c)
    LE(QUANTIDADE); LE(PESO); LE(VALOR_UNITARIO); LE(VALOR_TOTAL); LE(DESCONTO_PERCENTUAL); LE(DESCONTO_VALOR);
    LE(DESPESAS_ACESSORIAS); LE(IPI); LE(IPI_VALOR); LE(BASE_CALCULO_IPI); LE(ICMS); LE(REDUCAO_BASE_ICMS);
    LE(BASE_CALCULO_ICMS); LE(VALOR_ICMS_NFE); LE(ICMS_DIFERIDO); LE(BASE_ICMS_MANUAL); LE(BASE_PIS_MANUAL);
    LE(BASE_COFINS_MANUAL); LE(BASE_CALCULO_PIS); LE(ALIQUOTA_PERCENTUAL_PIS); LE(VALOR_PIS_NFE);
    LE(BASE_CALCULO_COFINS); LE(ALIQUOTA_PERCENTUAL_COFINS); LE(VALOR_COFINS_NFE); LE(BASE_CALCULO_ICMS_UF_DESTINO);
    LE(ALIQ_ICMS_INTERNA_UF_DESTINO); LE(PERCENTUAL_COMBATE_POBREZA); LE(VALOR_ICMS_INTER_UF_DESTINO);
    LE(VALOR_COMBATE_POBREZA); LE(ISS); LE(BASE_CALCULO_ISS); LE(VALOR_ISS);
#undef LE
    return v;
}

// Writes back only the columns listed here. Inputs such as QUANTIDADE, PESO and the tax rates IPI
// and ICMS are not among them, so a rule that changed one of those in the structure would not
// change the record.
void TF_Nota_Avulsa_Detalhe_Item::gravaItem(const ValoresItem& v)
{
    db::DataSet* d = MainTable;
    // Read again from the record as the basis for comparison. A NULL column reads as 0, so a
    // computed 0 leaves it NULL, while a computed 12.50 is written.
    const ValoresItem antes = leItem();
    // Only what the computation changed is written, so untouched columns stay as stored.
#define GRAVA(c) if (v.c != antes.c) escreve(d, #c, v.c)
    GRAVA(VALOR_UNITARIO); GRAVA(VALOR_TOTAL); GRAVA(DESCONTO_PERCENTUAL); GRAVA(DESCONTO_VALOR);
    GRAVA(DESPESAS_ACESSORIAS); GRAVA(IPI_VALOR); GRAVA(BASE_CALCULO_IPI); GRAVA(BASE_CALCULO_ICMS);
    GRAVA(VALOR_ICMS_NFE); GRAVA(BASE_CALCULO_PIS); GRAVA(VALOR_PIS_NFE); GRAVA(BASE_CALCULO_COFINS);
    GRAVA(VALOR_COFINS_NFE); GRAVA(BASE_CALCULO_ICMS_UF_DESTINO); GRAVA(PERCENTUAL_COMBATE_POBREZA);
    GRAVA(ALIQ_ICMS_INTERNA_UF_DESTINO); GRAVA(BASE_CALCULO_ISS); GRAVA(VALOR_ISS);
#undef GRAVA
}

// Collects what the rules need from outside the item: totals of the note, the company's line of
// business, client flags, mode flags and rounding. It is built anew for each calculation, so it
// reflects the note as it stands at that moment.
ContextoItem TF_Nota_Avulsa_Detalhe_Item::contexto()
{
    ContextoItem c;
    const db::DataSet* nota = detalhe_->lista()->Q_Nota_Saida;
    c.totalProdutosNota = numero(nota, "TOTAL_PRODUTOS");
    c.despesasNota = numero(nota, "DESPESAS_ACESSORIAS");
    const QString pdv = texto(nota, "NOTA_PDV");
    c.notaPdv = pdv.isEmpty() ? QStringLiteral("0") : pdv;
    c.ramoAtividade = frame::RamoAtividadeEmpresa(numero(nota, "CODIGO_EMPRESA"));
    c.notaComplementar = v_nota_complementar;
    c.notaServicoEletronica = nota_servico_eletronica;
    c.nfeTransferenciaIcms = detalhe_->NFE_transferencia_icms;
    c.somaIpiBaseIcms = V_SomaIpiBaseCalculoIcms;
    // Without a client row the two values keep the defaults of ContextoItem, so a note without a
    // client can still be calculated.
    if (Q_Entidade->Active() && !Q_Entidade->Eof()) {
        c.indicador = static_cast<int>(numero(Q_Entidade, "INDICADOR"));
        c.consumidorFinal = static_cast<int>(numero(Q_Entidade, "CONSUMIDOR_FINAL"));
    }
    c.valoresAlterados = new_quantidade != old_quantidade || new_peso != old_peso || new_unitario != old_unitario;
    c.deducoes = deducoes;
    // Uses the same three inputs as ArredondaNoBanco. If one place changes, the other must follow,
    // or the rules would assume other decimal places than the database applies.
    c.casasBanco = CasasArredondaNoBanco(static_cast<int>(numero(Q_ConfigTalvo, "CODIGO_PAIS_EMPRESA")),
                                         static_cast<int>(numero(nota, "CODIGO_INDICE")),
                                         static_cast<int>(numero(Q_ConfigTalvo, "MOEDA_NACIONAL")));
    // The second argument is ignored, because ArredondaNoBanco works out the decimal places
    // itself. The lambda holds this, so the context must not outlive the form.
    c.arredondaNoBanco = [this](double valor, int) { return ArredondaNoBanco(valor); };
    return c;
}

// Lets the database round the value, so the result follows its ROUND and not the local
// floating-point rounding. With two places, 10.126 comes back as 10.13. Each call costs one query.
double TF_Nota_Avulsa_Detalhe_Item::ArredondaNoBanco(double valor)
{
    const db::DataSet* nota = detalhe_->lista()->Q_Nota_Saida;
    const int casas = CasasArredondaNoBanco(static_cast<int>(numero(Q_ConfigTalvo, "CODIGO_PAIS_EMPRESA")),
                                            static_cast<int>(numero(nota, "CODIGO_INDICE")),
                                            static_cast<int>(numero(Q_ConfigTalvo, "MOEDA_NACIONAL")));
    db::Query q;
    q.SetDatabase(&frame::Data_Base());
    q.SQL().setLines({QStringLiteral("SELECT ROUND(:VALOR,:CASAS) VALOR_ARREDONDADO FROM DUAL")});
    q.ParamByName(QStringLiteral("VALOR"))->SetValue(valor);
    q.ParamByName(QStringLiteral("CASAS"))->SetValue(casas);
    q.Open();
    return q.FieldByName(QStringLiteral("VALOR_ARREDONDADO"))->AsFloat();
}

// The common path of the value calculations: read the item, run the rule on the copy, write the
// changes and then start the follow-up calculations it asked for. The caller must make sure the
// record is being edited, because the write here does not check.
void TF_Nota_Avulsa_Detalhe_Item::aplica(
    const std::function<SeguimentoCalculo(ValoresItem&, const ContextoItem&, EstadoCalculoItem&)>& calculo)
{
    ValoresItem v = leItem();
    const ContextoItem ctx = contexto();
    // Filled by position, so the order must match the members of EstadoCalculoItem. The last three
    // values are copied back to the form afterwards; campoDesconto only goes in.
    EstadoCalculoItem estado{campoDesconto, valorTotalProdutosNota, v_base_cheia, V_CSTTributacaoMonofasica};
    SeguimentoCalculo seguimento;
    try {
        seguimento = calculo(v, ctx, estado);
    } catch (const ErroCalculoItem& e) {
        // What the rule had computed before it failed is still written to the record. The abort
        // then ends the handler, so the state values and the follow-up calculations below are left
        // out.
        gravaItem(v);
        ui::MessageDlg(e.mensagem, ui::mtError, {ui::mbOK});
        ui::Abort();
    }
    gravaItem(v);
    valorTotalProdutosNota = estado.valorTotalProdutosNota;
    v_base_cheia = estado.v_base_cheia;
    V_CSTTributacaoMonofasica = estado.V_CSTTributacaoMonofasica;
    // The follow-ups come after gravaItem, so they find the new values already in the record.
    if (seguimento.calculaDifal)
        CalculaDifal();
    if (seguimento.calculaMonofasico)
        CalculaICMSMonofasico();
}

void TF_Nota_Avulsa_Detalhe_Item::Valor_Total()
{
    // The qualified name selects the rule function of the namespace; without it the name would
    // mean this method.
    aplica(&standalone_invoice::Valor_Total);
}

void TF_Nota_Avulsa_Detalhe_Item::Valor_Unitario()
{
    aplica(&standalone_invoice::Valor_Unitario);
}

// Works only for electronic service notes with the record in edit. It needs neither the context
// nor follow-up calculations, so it reads and writes the item directly without aplica.
void TF_Nota_Avulsa_Detalhe_Item::CalculaISS()
{
    if (nota_servico_eletronica != 1 || !editando())
        return;
    ValoresItem v = leItem();
    standalone_invoice::CalculaISS(v, nota_servico_eletronica);
    gravaItem(v);
}

// The usual entry point after a value changes. Complementary notes are left as typed. Otherwise
// the mode set by FormShow picks the direction: Valor_Unitario when the total is the typed value,
// Valor_Total when the unit price is.
void TF_Nota_Avulsa_Detalhe_Item::Recalcula()
{
    if (v_nota_complementar != 0 || !editando())
        return;
    if (v_lancar_item_valor_total != 0)
        Valor_Unitario();
    else
        Valor_Total();
}

// A NULL or negative percentage is ignored, and the last discount choice stays in force. An
// accepted one marks the percentage as the typed side of the discount, which aplica hands to the
// rule.
void TF_Nota_Avulsa_Detalhe_Item::txtPercentualDescontoExit(QObject*)
{
    const db::Field* f = MainTable->FindField(QStringLiteral("DESCONTO_PERCENTUAL"));
    if (!f || f->IsNull() || f->AsFloat() < 0)
        return;
    campoDesconto = QStringLiteral("PERC");
    if (!editando())
        return;
    // Clears the amount as well, so that a discount removed through the percentage doesn't leave
    // its old value behind.
    if (f->AsFloat() == 0)
        escreve(MainTable, "DESCONTO_VALOR", 0);
    Recalcula();
    CalculaValorDesoneracao();
}

// The mirror of txtPercentualDescontoExit: the amount becomes the typed side, and a zero amount
// also clears the percentage. Whichever of the two fields was last left with an accepted value
// decides campoDesconto.
void TF_Nota_Avulsa_Detalhe_Item::txtValorDescontoExit(QObject*)
{
    const db::Field* f = MainTable->FindField(QStringLiteral("DESCONTO_VALOR"));
    if (!f || f->IsNull() || f->AsFloat() < 0)
        return;
    campoDesconto = QStringLiteral("VALOR");
    if (!editando())
        return;
    if (f->AsFloat() == 0)
        escreve(MainTable, "DESCONTO_PERCENTUAL", 0);
    Recalcula();
    CalculaValorDesoneracao();
}

// Picks the nature field of the visible page, DBEdit15 when tsImpostos is shown and DBEdit46
// otherwise. The page is brought to the front first, because a control on a hidden tab can't take
// the focus.
void TF_Nota_Avulsa_Detalhe_Item::focaNatureza()
{
    TDBEdit* e = PageControl1->isTabVisible(PageControl1->indexOf(tsImpostos)) ? DBEdit15 : DBEdit46;
    PageControl1->setCurrentWidget(e == DBEdit15 ? tsImpostos : TabSheetComplemento);
    if (e->isEnabled())
        e->setFocus();
}

void TF_Nota_Avulsa_Detalhe_Item::b_NaturezaOperacaoClick(QObject*)
{
    focaNatureza();
    // Refreshes Q_UF before the client's state is compared below, since the client of the note may
    // have changed in the meantime.
    detalhe_->ReabreUF();
    QString sql = QStringLiteral("SELECT /*PRG# 4489*/ CODIGO_NATUREZA_OPERACAO \"Código\", UPPER(NOME) \"%1\""
                                 " FROM TALVO_MAT.NATUREZA_OPERACAO WHERE OPERACAO = 'S'");
    QString titulo = QStringLiteral("Descrição");
    if (detalhe_->valida_cfop == 1) {
        const QString ufEmpresa = texto(detalhe_->lista()->Q_Empresa, "UF");
        const QString ufDestino = texto(detalhe_->Q_UF, "UF_CLIENTE_FORNECEDOR");
        // 'EX' must be tested first, because it also differs from the company's state and would
        // otherwise get 'FE'. A company in SP with a client in RJ lists the 'FE' natures, and with
        // a client in SP the 'DE' ones.
        if (ufDestino == QLatin1String("EX"))
            sql += QStringLiteral(" AND TIPO_NATUREZA = 'EI'");
        else if (ufEmpresa != ufDestino)
            sql += QStringLiteral(" AND TIPO_NATUREZA = 'FE'");
        else {
            sql += QStringLiteral(" AND TIPO_NATUREZA = 'DE'");
            titulo = QStringLiteral("Nome");
        }
    }
    sql = sql.arg(titulo) + QStringLiteral(" ORDER BY NOME");
    const QVariant escolhido =
        framework::F_PesquisaGlobal5->Open(sql, 1, 2, 1, framework::pgWordSearch, QString());
    // A null result means nothing was chosen. Outside edit state the search still opens, but the
    // choice is not written.
    if (escolhido.isNull() || !editando())
        return;
    MainTable->FieldByName(QStringLiteral("CODIGO_NATUREZA_OPERACAO"))->SetValue(escolhido);
    // Runs the exit check at once, so that a code chosen from the list is validated and named like
    // a typed one, without waiting for the focus to move.
    DBEdit15Exit(DBEdit15);
}

// Checks the typed nature and stores its name in the item. A refused code shows a message, returns
// the focus to the field and aborts, so the PIS/COFINS step at the end is not reached. An empty
// code, or a record not in edit, skips the check but still gets to that step.
void TF_Nota_Avulsa_Detalhe_Item::DBEdit15Exit(QObject*)
{
    const QString cfop = texto(MainTable, "CODIGO_NATUREZA_OPERACAO");
    if (editando() && !cfop.isEmpty()) {
        detalhe_->ReabreUF();
        auto* q = consulta(this, "Q_Natureza", {
            "SELECT /*PRG# 4489*/ TIPO_NATUREZA, UPPER(NOME) NOME FROM TALVO_MAT.NATUREZA_OPERACAO",
            " WHERE CODIGO_NATUREZA_OPERACAO = :CODIGO_NATUREZA_OPERACAO AND OPERACAO = 'S'",
        });
        q->ParamByName(QStringLiteral("CODIGO_NATUREZA_OPERACAO"))->SetValue(cfop.toDouble());
        q->Open();
        const bool existe = !q->Eof();
        QString mensagem;
        // That the code exists is always required. The comparison of its type with the two states
        // applies only when valida_cfop is 1.
        if (!existe)
            mensagem = RecusaNaturezaOperacao(false, {}, {}, {});
        else if (detalhe_->valida_cfop == 1)
            mensagem = RecusaNaturezaOperacao(true, texto(q, "TIPO_NATUREZA"), texto(detalhe_->lista()->Q_Empresa, "UF"),
                                              texto(detalhe_->Q_UF, "UF_CLIENTE_FORNECEDOR"));
        const QString nome = texto(q, "NOME");
        // Everything needed from the query has been copied by now. It is deleted before the
        // refusal below, because the abort leaves the method and the form would keep the query
        // until its own end.
        delete q;
        if (!mensagem.isEmpty()) {
            // Called here as well, because the abort below prevents the call that follows a
            // successful check.
            ConfiguraAbaDifal();
            ui::MessageDlg(mensagem, ui::mtError, {ui::mbOK});
            focaNatureza();
            ui::Abort();
        }
        if (db::Field* f = MainTable->FindField(QStringLiteral("DESCRICAO_NATUREZA_OPERACAO")))
            f->SetAsString(nome);
        ConfiguraAbaDifal();
    }
    // Compares with the code held when the field was entered, so passing through it unchanged
    // leaves these parameters alone. Clearing the code counts as a change.
    if (cfop != old_cfop)
        parametros_pis_cofins_metodo_b();
}

} // namespace talvo::standalone_invoice
