/*
 * Builds the currency summary under a title's payment history, the printed version of that
 * history, and the grids for PagFor cancellations and approvals. LayoutResumoMoeda is a pure
 * decision: from the currency symbols it picks which foreign rows appear and where the "Em Aberto"
 * row sits. AplicaLayoutMoeda queries those symbols and applies the decision to the widgets that
 * criaControlesHistorico creates, so the controls must exist first. Printing then reads the
 * resulting widget visibility and captions and passes them to the report, which keeps screen and
 * paper in step.
 */
#include "finance/payables/U_Titulo_Pagar_Detalhe_Historico.h"

#include "finance/payables/DetalheApoio.h"
#include "finance/payables/U_Titulo_Pagar.h"
#include "finance/payables/U_Titulo_Pagar_Detalhe.h"
#include "finance/payables/U_Titulo_Pagar_Detalhe_Ocorrencia.h"
#include "frame/U_DataModule_Library.h"
#include "frame/U_RotinasBanco.h"
#include "framework/U_Preview.h"
#include "platform/ui/Dialogs.h"

#include <QFrame>
#include <QVBoxLayout>

#include <optional>

namespace talvo::finance::payables {

using namespace apoio;

namespace {

// The part after the semicolon formats negative amounts, so a reversal prints with a leading minus
// sign.
const QString kValor = QStringLiteral("#,0.00;-#,0.00");
// Design tops of the summary's rows and of the report's summary lines (mm).
const int kTopos[] = {23, 38, 53, 68, 81, 94};
// The lines are about 4.23 mm apart and 4 mm high, so the last one ends at 30.194, inside the
// summary band's 32 mm. defineResumo also uses the last two entries to close the gap left by a
// hidden line.
const double kLinhas[] = {9.260, 13.494, 17.727, 21.960, 26.194};

// Brings its own leading and trailing blank, because callers append it straight to a caption:
// "Liquidado" with "US$" becomes "Liquidado (US$) ".
QString sufixo(const QString& cifra)
{
    return QStringLiteral(" (") + cifra + QStringLiteral(") ");
}

} // namespace

// Touches no widget or query, so the cases can be reasoned about from the four inputs alone. A
// null pointer stands for a missing configuration row and gives the same default layout as a
// configuration without any foreign currency.
LayoutResumo LayoutResumoMoeda(const MoedasResumo* m)
{
    LayoutResumo l;
    if (!m)
        return l;
    // The plain case: no foreign currency configured, no international account and no payment in
    // another currency. All four conditions must hold; one payment currency is enough to move on
    // to the cases below.
    if (m->cifra_estrangeira1.isEmpty() && m->conta_moeda_internacional == 0 && m->cifra_internacional1.isEmpty()
        && m->cifra_internacional2.isEmpty())
        return l;
    // Only the configured foreign currency matters here, as no payment brought a currency of its
    // own. With "US$" configured and the flag at 0, the first foreign row shows " (US$) ", the
    // second stays off, and "Em Aberto" keeps its place at 94.
    if (m->conta_moeda_internacional != 1 && m->cifra_internacional1.isEmpty() && m->cifra_internacional2.isEmpty()) {
        l.caso = 'B';
        l.estrangeira1 = true;
        l.sufixoEstrangeira1 = sufixo(m->cifra_estrangeira1);
        l.topoEmAberto = 94;
        // "Em Aberto" starts at 94 and is 15 high, so it ends at 109 and fits.
        l.alturaPanel3 = 110;
        return l;
    }
    // Reached when the international account flag is 1 or a payment currency was found. Here the
    // rows follow the payment currencies and the configured foreign currency is no longer used.
    l.caso = 'C';
    l.sufixoMoedaEstrangeira = sufixo(m->cifra_internacional1);
    // The two rows are switched independently, so a symbol that is absent hides just its own row.
    l.estrangeira1 = !m->cifra_internacional1.isEmpty();
    l.estrangeira2 = !m->cifra_internacional2.isEmpty();
    if (l.estrangeira1)
        l.sufixoEstrangeira1 = sufixo(m->cifra_internacional1);
    if (l.estrangeira2)
        l.sufixoEstrangeira2 = sufixo(m->cifra_internacional2);
    // With both foreign rows hidden, "Em Aberto" moves up into the first one's place at 68 and
    // ends at 83, which is the shorter panel height. One visible foreign row is enough to keep it
    // at 94.
    l.topoEmAberto = l.estrangeira1 || l.estrangeira2 ? 94 : 68;
    // Tall enough for the "Em Aberto" row at 94, as in case B.
    l.alturaPanel3 = l.topoEmAberto == 94 ? 110 : 83;
    return l;
}

// ---- the printed payment history ----

QVariant LinhaAtualDataSet::value(const QString& name) const
{
    // At the end of the data there is no row to read, so an empty value is returned. An unknown
    // field name also gives an empty value instead of an error.
    if (eof())
        return {};
    db::Field* f = dataSet_->FindField(name);
    return f ? f->Value() : QVariant();
}

// The datasets are borrowed and must outlive the report. The report also registers the addresses
// of its own members as data sources, so a copied or moved object would still point into the old
// one.
RelatorioHistoricoPagamento::RelatorioHistoricoPagamento(db::DataSet* baixas, db::DataSet* titulo, db::DataSet* resumo)
    : baixas_(baixas), titulo_(titulo), resumo_(resumo), baixaAtual_(baixas)
{
    name = QStringLiteral("RB_Relatorio");
    title = QStringLiteral("Histórico Pagamento");
    page.setMargins(6.35, 6.35, 6.35, 6.35);
    body.dataSource = &baixas_;
    // These names are the keys that the header and summary fields use in their dataSource;
    // renaming one here means renaming it in the fields too.
    setDataSource(QStringLiteral("Titulo"), &titulo_);
    setDataSource(QStringLiteral("Resumo"), &resumo_);
    setDataSource(QStringLiteral("Baixa"), &baixaAtual_);
    QFont negrito = report::TextComponent::defaultFont();
    negrito.setBold(true);

    report::Band& cab = body.addBand(report::BandKind::PageHeader, QStringLiteral("ppHeaderBand1"), 40);
    ppImage1 = &cab.add<report::ImageComponent>(QStringLiteral("ppImage1"), QRectF(0, 0, 30, 15));
    auto& titulo_l = cab.add<report::Label>(QStringLiteral("ppTitulo"), QRectF(35, 2, 120, 7));
    titulo_l.text = title;
    titulo_l.font = negrito;
    titulo_l.font.setPointSizeF(12);
    // Places a bold caption and its value 25 further right. A pair at x = 35 has its value from 60
    // to 130, exactly where the second column of pairs begins, so widening the value would make
    // them overlap.
    auto campo = [&](const char* rotulo, const char* nome, double x, double y, const QString& formato = {}) {
        auto& l = cab.add<report::Label>(QString(), QRectF(x, y, 24, 5));
        l.text = QString::fromUtf8(rotulo);
        l.font = negrito;
        auto& t = cab.add<report::DBText>(QString(), QRectF(x + 25, y, 70, 5));
        t.dataSource = QStringLiteral("Titulo");
        t.field = QString::fromLatin1(nome);
        t.displayFormat = formato;
    };
    campo("Empresa:", "RAZAO_SOCIAL_EMPRESA", 35, 11);
    campo("N° Título:", "NUMERO_TITULO", 35, 17);
    campo("Fornecedor:", "RAZAO_SOCIAL_FORNECEDOR", 35, 23);
    campo("Vencimento:", "DATA_VENCIMENTO", 130, 17);
    campo("Valor:", "VALOR", 130, 23, kValor);
    struct Coluna {
        const char* titulo;
        const char* campo;
        double largura;
        bool valor;
    };
    // One table drives both the headings and the detail fields, so a column is added or resized in
    // one place. The widths add up to 197, the same right edge as the page number in the footer; a
    // new column has to take its width from the others.
    const Coluna colunas[] = {{"Conc.", "CONCILIADO", 9, false},      {"Data", "DATA", 16, false},
                              {"Tipo", "CODIGO_TIPO_BAIXA", 9, false}, {"Moeda", "CIFRA", 11, false},
                              {"Bruto", "VALOR_BRUTO", 17, true},      {"Acréscimos", "ACRESCIMOS", 17, true},
                              {"Descontos", "DESCONTOS", 17, true},    {"Líquido", "VALOR_LIQUIDO", 17, true},
                              {"Banco", "BANCO", 10, false},           {"Agência", "AGENCIA", 13, false},
                              {"Conta", "CONTA", 17, false},    {"Documento", "DOCUMENTO", 20, false},
                              {"Usuário", "USUARIO", 24, false}};
    double x = 0;
    for (const Coluna& c : colunas) {
        auto& l = cab.add<report::Label>(QString(), QRectF(x, 33, c.largura, 5));
        l.text = QString::fromUtf8(c.titulo);
        l.font = negrito;
        l.align = c.valor ? report::HAlign::Right : report::HAlign::Left;
        x += c.largura;
    }
    report::Band& det = body.addBand(report::BandKind::Detail, QStringLiteral("ppDetailBand1"), 5);
    // Restarts at the left edge and adds the same widths as the heading loop, which is what lines
    // the values up under their headings.
    x = 0;
    for (const Coluna& c : colunas) {
        auto& t = det.add<report::DBText>(QString(), QRectF(x, 0, c.largura, 4.5));
        t.field = QString::fromLatin1(c.campo);
        if (c.valor) {
            t.displayFormat = kValor;
            t.align = report::HAlign::Right;
        }
        x += c.largura;
    }

    report::Band& res = body.addBand(report::BandKind::Summary, QStringLiteral("ppSummaryBand1"), 32);
    // Adds one caption and amount at the row given by i and returns pointers to both. The band
    // holds the components; the pointers are kept only for lines that defineResumo changes later.
    auto linha = [&](const char* nome, const QString& rotulo, const char* fonte, const char* campoValor,
                     int i) -> std::pair<report::Label*, report::DBText*> {
        auto& l = res.add<report::Label>(QStringLiteral("ppLbl") + QString::fromLatin1(nome), QRectF(120, kLinhas[i], 30, 4));
        l.text = rotulo;
        l.font = negrito;
        auto& t = res.add<report::DBText>(QStringLiteral("pp") + QString::fromLatin1(nome), QRectF(150, kLinhas[i], 40, 4));
        t.dataSource = QString::fromLatin1(fonte);
        t.field = QString::fromLatin1(campoValor);
        t.displayFormat = kValor;
        t.align = report::HAlign::Right;
        return {&l, &t};
    };
    linha("Original", QStringLiteral("Original"), "Titulo", "VALOR", 0);
    linha("Atualizado", QStringLiteral("Atualizado"), "Titulo", "VALOR_LIQUIDO", 1);
    ppLblLiquidadoN = linha("LiquidadoN", QStringLiteral("Liquidado"), "Resumo", "VALOR_LIQUIDADO_N", 2).first;
    std::tie(ppLblLiquidadoE, ppLiquidadoE) = linha("LiquidadoE", QStringLiteral("Liquidado"), "Resumo", "VALOR_LIQUIDADO1_E", 3);
    // The open amount comes from the payment row, not from the summary query as the two settled
    // amounts do.
    std::tie(ppLblEmAberto, ppEmAberto) = linha("EmAberto", QStringLiteral("Em Aberto"), "Baixa", "VALOR_ABERTO", 4);

    report::Band& rod = body.addBand(report::BandKind::PageFooter, QStringLiteral("ppFooterBand1"), 8);
    auto& sistema = rod.add<report::Label>(QStringLiteral("ppSistema"), QRectF(0, 2, 70, 5));
    sistema.text = QStringLiteral("TALVO - Sistemas Corporativos (RB)");
    auto& emissao = rod.add<report::SystemData>(QStringLiteral("ppEmissao"), QRectF(90, 2, 60, 5));
    emissao.system = report::SystemKind::DateTime;
    emissao.text = QStringLiteral("Emissão : ");
    emissao.displayFormat = QStringLiteral("dd/mm/yyyy hh:nn:ss");
    auto& pagina = rod.add<report::SystemData>(QStringLiteral("ppPagina"), QRectF(160, 2, 37, 5));
    pagina.system = report::SystemKind::PageOfCount;
    pagina.align = report::HAlign::Right;
}

// Sets visibility, position and caption in both directions, so it can be called again with another
// choice. Without a foreign line, "Em Aberto" moves from 26.194 up to 21.960 and the national line
// takes the caption used on screen.
void RelatorioHistoricoPagamento::defineResumo(bool estrangeira1, const QString& captionNacional)
{
    ppLblLiquidadoE->visible = estrangeira1;
    ppLiquidadoE->visible = estrangeira1;
    const double topo = estrangeira1 ? kLinhas[4] : kLinhas[3];
    ppLblEmAberto->geometry.moveTop(topo);
    ppEmAberto->geometry.moveTop(topo);
    ppLblLiquidadoN->text = estrangeira1 ? QStringLiteral("Liquidado") : captionNacional;
}

void RelatorioHistoricoPagamento::RB_RelatorioBeforePrint(const std::function<QImage()>& logotipo)
{
    // A hidden image or a nonzero tag skips the logo lookup altogether.
    if (ppImage1->visible && ppImage1->tag == 0) {
        // The logo is optional: when loading it throws, the picture stays as it was and the report
        // still prints.
        try {
            ppImage1->picture = logotipo();
        } catch (...) {
        }
    }
}

// ---- the editor's history tabs ----

void TF_Titulo_Pagar_Detalhe::criaControlesHistorico()
{
    // The summary below the payment history: legend, national, exchange-rate and
    // foreign panels, placed by MostraPaineisMoeda.
    Panel3 = new QWidget(TabSheet3);
    Panel3->setObjectName(QStringLiteral("Panel3"));
    // Only a starting height; AplicaLayoutMoeda replaces it once the currencies are known. The
    // frames inside stay 112 high, so a lower Panel3 cuts off their unused bottom part.
    Panel3->setFixedHeight(112);
    // Returns the frame with its bold title label, so a caller can drop the title where the form
    // already has a label for that place.
    auto painel = [this](const char* nome, const QString& titulo, int esquerda, int largura) {
        auto* p = new QFrame(Panel3);
        p->setObjectName(QString::fromLatin1(nome));
        p->setFrameShape(QFrame::StyledPanel);
        p->setGeometry(esquerda, 0, largura, 112);
        auto* l = new QLabel(titulo, p);
        l->setGeometry(6, 4, largura - 12, 16);
        QFont f = l->font();
        f.setBold(true);
        l->setFont(f);
        return std::pair<QFrame*, QLabel*>(p, l);
    };
    pLegenda = painel("pLegenda", QStringLiteral("Legenda"), 0, 185).first;
    auto* liq = new QLabel(QStringLiteral("Liquidação"), pLegenda);
    liq->setGeometry(8, 23, 160, 15);
    auto* est = new QLabel(QStringLiteral("Estorno"), pLegenda);
    est->setGeometry(8, 38, 160, 15);
    est->setStyleSheet(QStringLiteral("color: red"));
    QLabel* titulo;
    // At full width this panel reaches from 185 to 793 and lies over the exchange-rate and foreign
    // panels, which start at 602 and 680. MostraPaineisMoeda narrows it when those two are needed.
    std::tie(pMoedaNacional, titulo) = painel("pMoedaNacional", QString(), 185, 608);
    // The form's own label takes the title's place, because AplicaLayoutMoeda later writes the
    // currency symbol into it.
    titulo->deleteLater();
    lbMoedaNacional->setParent(pMoedaNacional);
    lbMoedaNacional->setGeometry(6, 4, 300, 16);
    pCotacao = painel("pCotacao", QStringLiteral("Cotação"), 602, 78).first;
    std::tie(pMoedaEstrangeira, titulo) = painel("pMoedaEstrangeira", QString(), 680, 200);
    titulo->deleteLater();
    lbMoedaEstrangeira->setParent(pMoedaEstrangeira);
    lbMoedaEstrangeira->setGeometry(6, 4, 180, 16);
    // The left position depends on the panel's object name: 104 in the national panel, to leave
    // room for the row captions, and 4 in the others. Renaming that panel without changing this
    // test would put the amounts on top of the captions.
    auto valor = [](QWidget* dono, const char* nome, dataaware::DataSource* ds, const char* campo, int topo) {
        dataaware::TDBEdit* e = texto(dono, nome, ds, campo);
        e->setFrame(false);
        e->setAlignment(Qt::AlignRight);
        e->setGeometry(dono->objectName() == QLatin1String("pMoedaNacional") ? 104 : 4, topo, 70, 15);
        return e;
    };
    // Reuses a label the form already has, or creates one when given null. An empty text keeps the
    // existing caption, which matters for the "Liquidado" labels that later get a currency suffix.
    auto rotulo = [](QWidget* dono, QLabel* l, const QString& texto, int topo) {
        if (!l)
            l = new QLabel(texto, dono);
        l->setParent(dono);
        if (!texto.isEmpty())
            l->setText(texto);
        l->setGeometry(8, topo, 92, 15);
        return l;
    };
    auto* dsResumo = new dataaware::DataSource(this);
    dsResumo->setObjectName(QStringLiteral("DS_Resumo"));
    dsResumo->SetDataSet(Q_Resumo);
    rotulo(pMoedaNacional, nullptr, QStringLiteral("Original"), kTopos[0]);
    valor(pMoedaNacional, "DBText5", DS_TituloPagar, "VALOR_TITULO", kTopos[0]);
    rotulo(pMoedaNacional, nullptr, QStringLiteral("Atualizado"), kTopos[1]);
    valor(pMoedaNacional, "DBText6", DS_TituloPagar, "VALOR_ATUALIZADO", kTopos[1]);
    rotulo(pMoedaNacional, LbNacional, QString(), kTopos[2]);
    valor(pMoedaNacional, "DBText13", dsResumo, "VALOR_LIQUIDADO_N", kTopos[2]);
    rotulo(pMoedaNacional, LbEstrangeira1, QString(), kTopos[3]);
    DBText27 = valor(pMoedaNacional, "DBText27", dsResumo, "VALOR_LIQUIDADO1_E", kTopos[3]);
    rotulo(pMoedaNacional, LbEstrangeira2, QString(), kTopos[4]);
    DBText15 = valor(pMoedaNacional, "DBText15", dsResumo, "VALOR_LIQUIDADO2_E", kTopos[4]);
    Label42 = rotulo(pMoedaNacional, nullptr, QStringLiteral("Em Aberto"), kTopos[5]);
    Label42->setObjectName(QStringLiteral("Label42"));
    // This field already exists on the form, so it is moved into the panel and given the same left
    // edge and size as the amounts made by valor.
    DBText11->setParent(pMoedaNacional);
    DBText11->setGeometry(104, kTopos[5], 70, 15);
    valor(pCotacao, "DBText33", DS_TituloPagar, "VALOR_CAMBIO", kTopos[0]);
    valor(pCotacao, "DBText34", DS_TituloPagar, "COTACAO_HOJE", kTopos[1]);
    // Repeats today's rate beside "Em Aberto". It is kept in a member, unlike the two rates above,
    // because it has to move together with that row.
    DBText35 = valor(pCotacao, "DBText35", DS_TituloPagar, "COTACAO_HOJE", kTopos[5]);
    valor(pMoedaEstrangeira, "DBText39", DS_TituloPagar, "VALOR_TOTAL", kTopos[0]);
    valor(pMoedaEstrangeira, "DBText40", DS_TituloPagar, "VALOR_ATUALIZADO_DOLAR", kTopos[1]);
    DBText41 = valor(pMoedaEstrangeira, "DBText41", DS_TituloPagar, "VALOR_LIQUIDO_DOLAR", kTopos[3]);
    DBText43 = valor(pMoedaEstrangeira, "DBText43", DS_TituloPagar, "VALOR_LIQUIDO_DOLAR", kTopos[4]);
    DBText42 = valor(pMoedaEstrangeira, "DBText42", DS_TituloPagar, "VALOR_ATUALIZADO_DOLAR", kTopos[5]);
    if (auto* l = qobject_cast<QVBoxLayout*>(TabSheet3->layout()))
        l->addWidget(Panel3);

    // A reversal is red, also when selected in a grid without focus.
    DBGrid1->OnDrawColumnCell = [this](dataaware::TDrawCellInfo& info) {
        // White is used only for the selected row of a focused grid, where it overrides the red of
        // a reversal.
        if (info.Selected && info.Focused)
            info.FontColor = Qt::white;
        else
            info.FontColor = Q_Baixa->FieldByName(QStringLiteral("ESTORNO"))->AsInteger() == 1 ? QColor(Qt::red)
                                                                                              : QColor(Qt::black);
    };
    PopupMenu5 = new dataaware::TPopupMenu(QStringLiteral("PopupMenu5"), this);
    MenuItem6 = PopupMenu5->add(new dataaware::TMenuItem(QStringLiteral("MenuItem6"), QStringLiteral("Imprime"),
                                                         QKeySequence(Qt::CTRL | Qt::Key_P), this));
    MenuItem6->OnClick = [this](QObject*) {
        // Going through the button makes the menu and Ctrl+P obey its enabled state, so a disabled
        // button blocks printing by those ways too.
        if (b_imprimir->isEnabled())
            b_imprimir->Click();
    };
    SetControlPopupMenu(DBGrid1, PopupMenu5);
    b_imprimir->OnClick = [this](QObject* s) { b_imprimirClick(s); };

    // "Histórico Cancelamento PagFor" and "Histórico Aprovação".
    Q_HistoricoCancelamentoPagFor->SQL().setLines(
        {QStringLiteral("SELECT h.sequencial_pagamento, p.numero_pagamento, h.data_pagamento, h.id_titulo_pagar_modalidade,"),
         QStringLiteral("       DECODE(h.retorno,'E','Enviado','O','OK','R','Rejeitado','F','Finalizado') retorno,"),
         QStringLiteral("       h.usuario_cancelamento, h.data_cancelamento, m.modalidade_pagamento,"),
         QStringLiteral("       case when NVL(TO_NUMBER(TO_CHAR(h.data_baixa,'YYYY')),0) < 1900 then null else h.data_baixa "
                        "end data_baixa"),
         QStringLiteral("  FROM talvo_fin.historico_cancelamento_pagfor h, talvo_fin.pagamento_eletronico p,"),
         QStringLiteral("       talvo_fin.titulo_pagar_modalidade m"),
         QStringLiteral(" WHERE h.sequencial_titulo_pagar = :sequencial_titulo_pagar"),
         QStringLiteral("   AND h.sequencial_pagamento = p.sequencial_pagamento"),
         QStringLiteral("   AND h.Id_Titulo_Pagar_Modalidade = m.Id_Titulo_Pagar_Modalidade"),
         QStringLiteral(" order by h.data_cancelamento desc")});
    // Creates a read-only grid that fills the tab. It installs a new layout on the tab, and a Qt
    // widget accepts only one, so call it once per tab and only for a tab without a layout.
    auto grade = [this](QWidget* aba, const char* nome, db::Query* q, const std::vector<dataaware::ColumnSpec>& colunas) {
        auto* ds = new dataaware::DataSource(this);
        ds->SetDataSet(q);
        auto* g = new dataaware::TcxGrid(aba);
        g->setObjectName(QString::fromLatin1(nome));
        g->SetDataSource(ds);
        g->SetReadOnly(true);
        g->SetColumns(colunas);
        (new QVBoxLayout(aba))->addWidget(g);
        return g;
    };
    grdCancelamentoPagFor =
        grade(TabSheet7, "grdCancelamentoPagFor", Q_HistoricoCancelamentoPagFor,
              {{QStringLiteral("SEQUENCIAL_PAGAMENTO"), QStringLiteral("Chave")},
               {QStringLiteral("NUMERO_PAGAMENTO"), QStringLiteral("Número Pagamento")},
               {QStringLiteral("DATA_PAGAMENTO"), QStringLiteral("Data Pagamento")},
               {QStringLiteral("MODALIDADE_PAGAMENTO"), QStringLiteral("Modalidade")},
               {QStringLiteral("RETORNO"), QStringLiteral("Retorno")},
               {QStringLiteral("DATA_BAIXA"), QStringLiteral("Data Baixa")},
               {QStringLiteral("USUARIO_CANCELAMENTO"), QStringLiteral("Usuário")},
               {QStringLiteral("DATA_CANCELAMENTO"), QStringLiteral("Data")}});
    // The "Cancelamento" columns on light yellow.
    grdCancelamentoPagFor->OnDrawColumnCell = [](dataaware::TDrawCellInfo& info) {
        // Tied to the column order above: counting from 0, USUARIO_CANCELAMENTO is 6 and
        // DATA_CANCELAMENTO is 7. Inserting a column before them means raising this limit.
        if (info.Column && info.Column->Index() >= 6)
            info.Background = QColor(0xFF, 0xFF, 0xE1);
    };
    // The title's creation is added as a row of its own with the fixed id 1, so the ascending sort
    // puts it ahead of approvals with higher ids. A null or unlisted approval type falls through
    // DECODE to "Pendente".
    Q_HistoricoAprovacao->SQL().setLines(
        {QStringLiteral("select t.* from (select 'C' Tipo, 'Criação' tipo_descricao, tp.usuario_criacao usuario,"),
         QStringLiteral("       tp.data_criacao data, 1 id_titulo_pagar_aprovacao"),
         QStringLiteral("  from talvo_fin.titulo_pagar tp where tp.sequencial_titulo_pagar = :sequencial_titulo_pagar"),
         QStringLiteral("union all"),
         QStringLiteral("select tpa.tipo, decode(tpa.tipo, 'V', 'Visto', 'A', 'Aprovação', 'R', 'Redirecionada', 'N', "
                        "'Não Aprovado', 'Pendente') tipo_descricao,"),
         QStringLiteral("       tpa.usuario, tpa.data, tpa.id_titulo_pagar_aprovacao"),
         QStringLiteral("  from talvo_fin.titulo_pagar_aprovacao tpa where tpa.sequencial_titulo_pagar = "
                        ":sequencial_titulo_pagar) t"),
         QStringLiteral(" order by t.id_titulo_pagar_aprovacao, t.data")});
    grdHistoricoAprovacao = grade(tbsHistoricoAprovacao, "grdHistoricoAprovacao", Q_HistoricoAprovacao,
                                  {{QStringLiteral("TIPO_DESCRICAO"), QStringLiteral("Tipo")},
                                   {QStringLiteral("USUARIO"), QStringLiteral("Usuário")},
                                   {QStringLiteral("DATA"), QStringLiteral("Data")}});
    // A null or zero company makes the filter compare codigo_empresa with itself, so the maximum
    // is taken over all companies. A null setting counts as 1. Being an aggregate without
    // grouping, the query returns one row even if no company matches, and its value is then null.
    Q_Parametros->SQL().setLines(
        {QStringLiteral("select max(nvl(p.qtde_aprovacao_financeira,1)) qtde_aprovacao_financeira"),
         QStringLiteral("  from talvo_fin.parametros p"),
         QStringLiteral(" where p.codigo_empresa = decode(nvl(:codigo_empresa,0),0,p.codigo_empresa,:codigo_empresa)")});
}

void TF_Titulo_Pagar_Detalhe::MostraPaineisMoeda(bool Estrangeira)
{
    pLegenda->setVisible(true);
    pMoedaNacional->setVisible(true);
    pCotacao->setVisible(Estrangeira);
    pMoedaEstrangeira->setVisible(Estrangeira);
    if (Estrangeira) {
        // The national panel is raised last and so ends up on top of the other two.
        for (QWidget* p : {static_cast<QWidget*>(pCotacao), static_cast<QWidget*>(pMoedaEstrangeira),
                           static_cast<QWidget*>(pMoedaNacional)})
            p->raise();
        pCotacao->move(602, 0);
        pMoedaEstrangeira->move(680, 0);
        pMoedaNacional->move(185, 0);
        pLegenda->move(0, 0);
        // From 185 with a width of 409 the panel ends at 594, just short of the exchange-rate
        // panel at 602.
        pMoedaNacional->resize(409, pMoedaNacional->height());
    } else {
        // Takes back the full width, since the two panels to the right are hidden.
        pMoedaNacional->resize(608, pMoedaNacional->height());
    }
}

// Suffixes are appended to whatever the labels hold, so their captions must be the plain ones when
// this runs; a second run on the same captions would repeat the symbols.
void TF_Titulo_Pagar_Detalhe::AplicaLayoutMoeda()
{
    db::Query* t = MainTable;
    db::Query q;
    q.SetDatabase(&frame::Data_Base());
    auto cifra = [](const QString& moeda) {
        return QStringLiteral("(SELECT i.cifra FROM talvo_fin.indice i WHERE i.codigo_indice = ") + moeda
            + QStringLiteral(")");
    };
    // Payments in the national currency are left out. A title with a single foreign payment has no
    // row for reg = 2, so that subselect is null, no symbol is found for it and the second foreign
    // row stays hidden.
    auto internacional = [](int reg) {
        return QStringLiteral("(SELECT moeda_pagamento FROM (SELECT r.moeda_pagamento, ROWNUM reg FROM "
                              "talvo_fin.pagamento_titulo r, talvo.config_talvo c WHERE r.sequencial_titulo_pagar = "
                              ":sequencial_titulo_pagar AND r.moeda_pagamento <> c.moeda_nacional ORDER BY "
                              "r.sequencial_movimento_bancario) WHERE reg = %1)")
            .arg(reg);
    };
    q.SQL().setLines({QStringLiteral("select /*PRG #4044*/ ") + cifra(QStringLiteral("c.moeda_nacional"))
                          + QStringLiteral(" cifra_nacional,"),
                      QStringLiteral("       ") + cifra(QStringLiteral("c.moeda_estrangeira1")) + QStringLiteral(" cifra_estrangeira1,"),
                      QStringLiteral("       c.conta_moeda_internacional,"),
                      QStringLiteral("       ") + cifra(internacional(1)) + QStringLiteral(" cifra_internacional1,"),
                      QStringLiteral("       ") + cifra(internacional(2)) + QStringLiteral(" cifra_internacional2"),
                      QStringLiteral("  from talvo.config_talvo c")});
    // The parameter appears in both payment subselects and is bound by name before the query
    // opens.
    q.ParamByName(QStringLiteral("sequencial_titulo_pagar"))->SetAsFloat(chave());
    q.Open();
    // Stays unset when the configuration has no row. The titles and panels are then left as they
    // are and LayoutResumoMoeda receives null, which selects the default layout.
    std::optional<MoedasResumo> moedas;
    if (!q.IsEmpty()) {
        moedas = MoedasResumo{q.FieldByName(QStringLiteral("CIFRA_ESTRANGEIRA1"))->AsString(),
                              q.FieldByName(QStringLiteral("CONTA_MOEDA_INTERNACIONAL"))->AsInteger(),
                              q.FieldByName(QStringLiteral("CIFRA_INTERNACIONAL1"))->AsString(),
                              q.FieldByName(QStringLiteral("CIFRA_INTERNACIONAL2"))->AsString()};
        lbMoedaNacional->setText(lbMoedaNacional->text() + sufixo(q.FieldByName(QStringLiteral("CIFRA_NACIONAL"))->AsString()));
        lbMoedaEstrangeira->setText(t->FieldByName(QStringLiteral("CIFRA"))->AsString());
        const db::Field* indice = t->FieldByName(QStringLiteral("CODIGO_INDICE"));
        // The title counts as foreign when its index code differs from the configured national
        // currency. Both are compared as text, so they have to be written the same way.
        const bool estrangeira = indice->AsString() != frame::ValorConfiguracao(QStringLiteral("MOEDA_NACIONAL")).toString();
        MostraPaineisMoeda(estrangeira);
        if (estrangeira)
            lbMoedaEstrangeira->setText(BuscaCifraIndice(indice->AsFloat()));
    }
    const LayoutResumo l = LayoutResumoMoeda(moedas ? &*moedas : nullptr);
    // A foreign row is spread over two panels: caption and settled amount in the national one, its
    // counterpart in the foreign one. They must be switched together, or a figure would be left
    // without its caption.
    for (QWidget* w : std::initializer_list<QWidget*>{LbEstrangeira1, DBText27, DBText41})
        w->setVisible(l.estrangeira1);
    for (QWidget* w : std::initializer_list<QWidget*>{LbEstrangeira2, DBText15, DBText43})
        w->setVisible(l.estrangeira2);
    if (l.estrangeira1)
        LbEstrangeira1->setText(LbEstrangeira1->text() + l.sufixoEstrangeira1);
    if (l.estrangeira2)
        LbEstrangeira2->setText(LbEstrangeira2->text() + l.sufixoEstrangeira2);
    // Has to come after the title was set from the index symbol above, because it adds to that
    // text; done earlier, the suffix would be overwritten.
    if (l.caso == 'C')
        lbMoedaEstrangeira->setText(lbMoedaEstrangeira->text() + l.sufixoMoedaEstrangeira);
    // The "Em Aberto" row runs across three panels, so its parts move to the same top while
    // keeping their own left positions.
    for (QWidget* w : std::initializer_list<QWidget*>{Label42, DBText11, DBText35, DBText42})
        w->move(w->x(), l.topoEmAberto);
    Panel3->setFixedHeight(l.alturaPanel3);
}

void TF_Titulo_Pagar_Detalhe::b_imprimirClick(QObject*)
{
    // Active is tested first, so a query that was never opened is not asked whether it is empty.
    if (!Q_Baixa->Active() || Q_Baixa->IsEmpty()) {
        ui::MessageDlg(QStringLiteral("Não há Dados para Imprimir! "), ui::mtInformation, {ui::mbOK});
        return;
    }
    RelatorioHistoricoPagamento RB_Relatorio(Q_Baixa, MainTable, Q_Resumo);
    // isHidden reports whether the widget itself was switched off, whereas isVisible would also be
    // false while its tab is not showing. The report has one foreign line only, so the second
    // foreign currency is not passed on.
    RB_Relatorio.defineResumo(!LbEstrangeira1->isHidden() && !DBText27->isHidden(), LbNacional->text());
    RB_Relatorio.deviceType = report::DeviceType::Screen;
    // The callback holds a reference to the local report, so it is valid only as long as this
    // method runs. The preview is therefore created and executed here, before the report goes out
    // of scope.
    RB_Relatorio.beforePrint = [&RB_Relatorio](report::Report&) {
        RB_Relatorio.RB_RelatorioBeforePrint([] {
            const std::unique_ptr<QImage> logo = frame::LogotipoEmpresa();
            // Without a logo an empty image is handed over, so the null pointer is never
            // dereferenced.
            return logo ? *logo : QImage();
        });
    };
    framework::TF_Preview preview(this);
    preview.Execute(RB_Relatorio);
}

} // namespace talvo::finance::payables
