/*
 * Edits a report layout in a dialog with three linked views: a tree of bands and components, a
 * drawing to scale, and a panel of properties. Changes go straight into relatorio_, with
 * modificado_ marking that closing must ask about saving. Seleciona keeps the views on the same
 * band and component, mostraPropriedades copies the selection into the editors, and
 * AplicaPropriedades copies the editors back. Adding, removing or loading something calls
 * Recarrega, because the tree items hold raw pointers into the report. While code fills the
 * widgets, preenchendo_ is true so that their signals are not taken for edits by the user.
 */
#include "invoicing/U_LayoutDesigner.h"

#include "platform/report/Report.h"
#include "platform/report/ReportError.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Guard.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFile>
#include <QFileDialog>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QScrollArea>
#include <QSplitter>
#include <QToolBar>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace talvo::invoicing {

namespace {

// nome becomes the name of a new band and is decoded as Latin-1, so it stays plain ASCII; legenda
// is shown to the user and is decoded as UTF-8, so it may carry accents.
struct TipoBanda {
    report::BandKind tipo;
    const char* nome;
    const char* legenda;
};
// The order here is the order of the band combo. Group headers and footers are left out, so the
// combo does not offer them, though a loaded layout may contain them.
constexpr TipoBanda kBandas[] = {
    {report::BandKind::Title, "Titulo", "Título"},
    {report::BandKind::PageHeader, "Cabecalho", "Cabeçalho"},
    {report::BandKind::ColumnHeader, "CabecalhoColunas", "Cabeçalho de Colunas"},
    {report::BandKind::Detail, "Detalhe", "Detalhe"},
    {report::BandKind::Summary, "Sumario", "Sumário"},
    {report::BandKind::PageFooter, "Rodape", "Rodapé"},
};

// Kinds missing from kBandas get a group caption: GroupHeader by test, and whatever else is left
// counts as a group footer. A new band kind therefore needs a row in kBandas, or it will be shown
// as a group footer.
QString legendaBanda(const report::Band& b)
{
    for (const auto& t : kBandas)
        if (t.tipo == b.kind())
            return QString::fromUtf8(t.legenda);
    return b.kind() == report::BandKind::GroupHeader ? QStringLiteral("Cabeçalho de Grupo") : QStringLiteral("Rodapé de Grupo");
}

// Gives the text that stands for a component in the drawing and in the tree. Bound components show
// their binding instead of data: source Q_Peso and field PESO give "[Q_Peso.PESO]". A shape gives
// an empty string.
QString textoComponente(const report::Component& c)
{
    switch (c.kind()) {
    case report::ComponentKind::Label: return static_cast<const report::Label&>(c).text;
    case report::ComponentKind::Memo: {
        const auto& m = static_cast<const report::Memo&>(c);
        // A memo can be bound or free; a filled field name wins over its fixed text.
        return m.field.isEmpty() ? m.text : QStringLiteral("[%1.%2]").arg(m.dataSource, m.field);
    }
    case report::ComponentKind::DBText: {
        const auto& d = static_cast<const report::DBText&>(c);
        return QStringLiteral("[%1.%2]").arg(d.dataSource, d.field);
    }
    case report::ComponentKind::SystemData: return QStringLiteral("<%1>").arg(static_cast<const report::SystemData&>(c).text);
    default: return {};
    }
}

// Geometry in the report is in millimetres and the drawing converts at this one rate, so a 10 mm
// band is 30 pixels tall.
constexpr double kEscala = 3.0; // pixels per millimetre
constexpr int kFaixaNome = 120; // left strip with the band names

} // namespace

// The page drawn to scale: each band a strip as tall as the band, its components as
// boxes; a click selects, a drag moves the selected component.
class DesenhoLayout : public QWidget {
public:
    // The constructor already reads the report through the designer, so the designer must have its
    // relatorio_ set before it creates this widget.
    explicit DesenhoLayout(TF_LayoutDesigner& designer) : QWidget(&designer), designer_(designer)
    {
        setObjectName(QStringLiteral("DesenhoLayout"));
        setMouseTracking(false);
        atualizaTamanho();
    }

    // Call this after a band's height or the set of bands changes, so that the scroll area can
    // reach the whole page; for other changes a plain update() is enough.
    void atualizaTamanho()
    {
        double altura = 0;
        for (report::Band* b : designer_.Relatorio().body.bands())
            altura += b->height + 6 / kEscala;
        // The gap of 6 pixels after a band is added above as 2 mm and scaled back here. Bands of
        // 10 and 20 mm give (12 + 22) * 3 + 10 = 112 pixels. The gap must match the step used in
        // acerto and paintEvent.
        setMinimumSize(kFaixaNome + int(designer_.Relatorio().page.printableWidth() * kEscala) + 10, int(altura * kEscala) + 10);
        update();
    }

    // What lies under a point. Below the last band both pointers are null; on an empty part of a
    // strip only componente is null.
    struct Acerto {
        report::Band* banda = nullptr;
        report::Component* componente = nullptr;
        QPointF origem; // the band's top-left corner on screen
    };

    // Walks down the bands with the same steps as paintEvent, so a click finds what was drawn
    // there. The x position is not tested for the band, so a click on its name at the left selects
    // it too.
    Acerto acerto(const QPoint& p) const
    {
        Acerto a;
        double y = 0;
        for (report::Band* b : designer_.Relatorio().body.bands()) {
            const double altura = b->height * kEscala;
            // The 6 pixel gap under a band counts as part of that band.
            if (p.y() >= y && p.y() < y + altura + 6) {
                a.banda = b;
                a.origem = QPointF(kFaixaNome, y);
                // Components are painted first to last, so the search runs backwards and the one
                // drawn on top wins where boxes overlap.
                for (auto it = b->components().rbegin(); it != b->components().rend(); ++it) {
                    const QRectF r = caixa(**it, a.origem);
                    // Two pixels of tolerance on each side make thin lines easier to hit: a box 1
                    // mm tall is 3 pixels on screen but answers over 7.
                    if (r.adjusted(-2, -2, 2, 2).contains(p)) {
                        a.componente = it->get();
                        break;
                    }
                }
                return a;
            }
            y += altura + 6;
        }
        return a;
    }

    // Converts a component's box, relative to its band, into widget pixels. With the origin at
    // (120, 0), a box at 2, 1 of 40 by 5 mm lands at 126, 3 with 120 by 15 pixels. The floor of 2
    // pixels keeps a component of zero width or height visible.
    static QRectF caixa(const report::Component& c, const QPointF& origem)
    {
        return QRectF(origem.x() + c.geometry.left() * kEscala, origem.y() + c.geometry.top() * kEscala,
                      std::max(2.0, c.geometry.width() * kEscala), std::max(2.0, c.geometry.height() * kEscala));
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.fillRect(rect(), QColor(0xe8, 0xe8, 0xe8));
        const double largura = designer_.Relatorio().page.printableWidth() * kEscala;
        double y = 0;
        for (report::Band* b : designer_.Relatorio().body.bands()) {
            const double altura = b->height * kEscala;
            const QRectF faixa(kFaixaNome, y, largura, altura);
            p.fillRect(faixa, Qt::white);
            // The band's frame turns blue only when the band itself is selected; with a component
            // selected, the blue goes to the component.
            p.setPen(b == designer_.BandaSelecionada() && !designer_.ComponenteSelecionado() ? QColor(Qt::blue) : QColor(Qt::gray));
            p.drawRect(faixa);
            p.setPen(Qt::black);
            // At least 14 pixels are given to the name, so that a very low band still shows its
            // caption.
            p.drawText(QRectF(4, y, kFaixaNome - 8, std::max(altura, 14.0)), Qt::AlignLeft | Qt::AlignTop,
                       legendaBanda(*b));
            for (const auto& c : b->components()) {
                const QRectF r = caixa(*c, faixa.topLeft());
                const bool selecionado = c.get() == designer_.ComponenteSelecionado();
                if (c->kind() == report::ComponentKind::Shape) {
                    const auto& s = static_cast<const report::Shape&>(*c);
                    p.setPen(QPen(selecionado ? Qt::blue : Qt::black, 1));
                    // Lines run through the middle of their box, so the thickness of the box gives
                    // room for the mouse without changing the stroke.
                    if (s.shape == report::ShapeKind::HorizontalLine)
                        p.drawLine(QPointF(r.left(), r.center().y()), QPointF(r.right(), r.center().y()));
                    else if (s.shape == report::ShapeKind::VerticalLine)
                        p.drawLine(QPointF(r.center().x(), r.top()), QPointF(r.center().x(), r.bottom()));
                    else if (s.shape == report::ShapeKind::Ellipse)
                        p.drawEllipse(r);
                    else
                        p.drawRect(r);
                } else {
                    // The dotted grey frame is an aid of the designer that shows where a text box
                    // ends; the selected one gets a solid blue frame.
                    p.setPen(QPen(selecionado ? Qt::blue : QColor(0x90, 0x90, 0x90), 1, selecionado ? Qt::SolidLine : Qt::DotLine));
                    p.drawRect(r);
                    p.setPen(Qt::black);
                    QFont f = font();
                    f.setPointSizeF(7);
                    p.setFont(f);
                    p.drawText(r.adjusted(2, 0, -2, 0), Qt::AlignLeft | Qt::AlignVCenter, textoComponente(*c));
                }
            }
            y += altura + 6;
        }
    }

    // Selects whatever is under the mouse, or clears the selection below the last band, and
    // records where the drag starts. A drag begins only on a component, so bands cannot be moved
    // this way.
    void mousePressEvent(QMouseEvent* e) override
    {
        const Acerto a = acerto(e->pos());
        designer_.Seleciona(a.banda, a.componente);
        arrastando_ = a.componente != nullptr;
        inicio_ = e->pos();
        if (a.componente)
            geometriaInicial_ = a.componente->geometry;
    }

    // Mouse tracking is off, so moves arrive only with a button held down. The selection is read
    // again on each move and checked for null, in case the component is no longer selected.
    void mouseMoveEvent(QMouseEvent* e) override
    {
        report::Component* c = designer_.ComponenteSelecionado();
        if (!arrastando_ || !c)
            return;
        // The distance is measured from the press and added to the starting geometry, not to the
        // current one; otherwise moves smaller than a snap step would be rounded away and the
        // component would lag behind the mouse.
        const QPointF d = QPointF(e->pos() - inicio_) / kEscala;
        // Snaps to half millimetres and stops at the band's left and top edges. From 2.0 mm, a
        // drag of 4 pixels is 1.33 mm; 3.33 * 2 rounds to 7, which gives 3.5 mm. There is no limit
        // at the right or bottom.
        const double left = std::max(0.0, std::round((geometriaInicial_.left() + d.x()) * 2) / 2);
        const double top = std::max(0.0, std::round((geometriaInicial_.top() + d.y()) * 2) / 2);
        // Within one snap step nothing changes, so the report is not marked as modified by a click
        // that trembles.
        if (left == c->geometry.left() && top == c->geometry.top())
            return;
        c->geometry.moveTo(left, top);
        designer_.SetModificado(true);
        // Selecting the same component again refreshes the position boxes and repaints the
        // drawing.
        designer_.Seleciona(designer_.BandaSelecionada(), c);
    }

    void mouseReleaseEvent(QMouseEvent*) override { arrastando_ = false; }

private:
    TF_LayoutDesigner& designer_;
    bool arrastando_ = false;
    QPoint inicio_;
    // The component's geometry at the press, in millimetres; the whole drag is computed from it.
    QRectF geometriaInicial_;
};

// Builds the widgets, connects them and ends with Recarrega. The order matters: the handlers and
// Recarrega use the member widgets, so these must exist before the first fill.
TF_LayoutDesigner::TF_LayoutDesigner(report::Report& relatorio, QWidget* parent) : QDialog(parent), relatorio_(relatorio)
{
    setObjectName(QStringLiteral("TF_LayoutDesigner"));
    setWindowTitle(QStringLiteral("Gerador de Relatórios"));
    auto* vertical = new QVBoxLayout(this);
    auto* barra = new QToolBar(this);
    barra->setObjectName(QStringLiteral("BarraDesigner"));
    ComboTipoBanda = new QComboBox(barra);
    ComboTipoBanda->setObjectName(QStringLiteral("ComboTipoBanda"));
    // The band kind travels as an int in the item data; AdicionaBanda casts it back.
    for (const auto& t : kBandas)
        ComboTipoBanda->addItem(QString::fromUtf8(t.legenda), int(t.tipo));
    barra->addWidget(ComboTipoBanda);
    barra->addWidget(new QLabel(QStringLiteral(" Dados: "), barra));
    ComboDadosRelatorio = new QComboBox(barra);
    ComboDadosRelatorio->setObjectName(QStringLiteral("ComboDadosRelatorio"));
    ComboDadosRelatorio->setMinimumWidth(180);
    barra->addWidget(ComboDadosRelatorio);
    connect(ComboDadosRelatorio, &QComboBox::currentTextChanged, this, [this](const QString& fonte) {
        // Recarrega empties and refills this combo, which emits the same signal; without the flag,
        // that would overwrite the report's data source with an empty name.
        if (preenchendo_ || relatorio_.body.dataSourceName == fonte)
            return;
        relatorio_.body.dataSourceName = fonte;
        modificado_ = true;
    });
    // Adds a toolbar button whose action runs inside ui::guarded. The inner lambda holds f by
    // value because it outlives this constructor, while the outer one may capture by reference
    // since it is used only here.
    const auto acao = [&](const QString& texto, const char* nome, std::function<void()> f) {
        QAction* a = barra->addAction(texto);
        a->setObjectName(QString::fromLatin1(nome));
        connect(a, &QAction::triggered, this, [f] { ui::guarded(f); });
    };
    acao(QStringLiteral("Adicionar Banda"), "AcaoBanda", [this] { AdicionaBanda(ComboTipoBanda->currentData().toInt()); });
    barra->addSeparator();
    acao(QStringLiteral("Rótulo"), "AcaoRotulo", [this] { AdicionaComponente(QStringLiteral("label")); });
    acao(QStringLiteral("Campo"), "AcaoCampo", [this] { AdicionaComponente(QStringLiteral("dbText")); });
    acao(QStringLiteral("Texto"), "AcaoMemo", [this] { AdicionaComponente(QStringLiteral("memo")); });
    acao(QStringLiteral("Linha"), "AcaoLinha", [this] { AdicionaComponente(QStringLiteral("line")); });
    acao(QStringLiteral("Retângulo"), "AcaoRetangulo", [this] { AdicionaComponente(QStringLiteral("rectangle")); });
    acao(QStringLiteral("Página"), "AcaoPagina", [this] { AdicionaComponente(QStringLiteral("pageNumber")); });
    barra->addSeparator();
    acao(QStringLiteral("Excluir"), "AcaoExcluir", [this] { RemoveSelecionado(); });
    barra->addSeparator();
    acao(QStringLiteral("Visualizar"), "AcaoVisualizar", [this] { Visualizar(); });
    acao(QStringLiteral("Abrir Arquivo..."), "AcaoAbrir", [this] { AbrirArquivo(); });
    acao(QStringLiteral("Salvar em Arquivo..."), "AcaoSalvarArquivo", [this] { SalvarArquivo(); });
    vertical->addWidget(barra);

    auto* divisor = new QSplitter(this);
    ArvoreBandas = new QTreeWidget(divisor);
    ArvoreBandas->setObjectName(QStringLiteral("ArvoreBandas"));
    ArvoreBandas->setHeaderLabels({QStringLiteral("Banda / Componente"), QStringLiteral("Conteúdo")});
    connect(ArvoreBandas, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem* item) {
        // The flag matters most while Recarrega clears the tree: items may then still hold
        // pointers to a band or component that has just been removed, and they must not reach
        // Seleciona.
        if (preenchendo_ || !item)
            return;
        // The band is stored in the first user role and the component in the next one, null for a
        // band's own item. Both are raw pointers, valid only until the report's structure changes.
        auto* banda = static_cast<report::Band*>(item->data(0, Qt::UserRole).value<void*>());
        auto* componente = static_cast<report::Component*>(item->data(0, Qt::UserRole + 1).value<void*>());
        Seleciona(banda, componente);
    });
    auto* rolagem = new QScrollArea(divisor);
    Desenho = new DesenhoLayout(*this);
    rolagem->setWidget(Desenho);
    rolagem->setWidgetResizable(false);

    auto* painel = new QWidget(divisor);
    auto* form = new QFormLayout(painel);
    LabelSelecao = new QLabel(painel);
    LabelSelecao->setObjectName(QStringLiteral("LabelSelecao"));
    form->addRow(LabelSelecao);
    // Makes a box for millimetres with one decimal, starting at zero. The signal is connected
    // after the range is set, so the setup itself applies nothing.
    const auto numero = [&](const char* nome, double maximo) {
        auto* s = new QDoubleSpinBox(painel);
        s->setObjectName(QString::fromLatin1(nome));
        s->setDecimals(1);
        s->setRange(0, maximo);
        s->setSuffix(QStringLiteral(" mm"));
        connect(s, &QDoubleSpinBox::valueChanged, this, [this] { ui::guarded([this] { AplicaPropriedades(); }); });
        return s;
    };
    EditAlturaBanda = numero("EditAlturaBanda", 300);
    form->addRow(QStringLiteral("Altura da banda"), EditAlturaBanda);
    EditNome = new QLineEdit(painel);
    EditNome->setObjectName(QStringLiteral("EditNome"));
    form->addRow(QStringLiteral("Nome"), EditNome);
    EditEsquerda = numero("EditEsquerda", 1000);
    EditTopo = numero("EditTopo", 1000);
    EditLargura = numero("EditLargura", 1000);
    EditAltura = numero("EditAltura", 1000);
    form->addRow(QStringLiteral("Esquerda"), EditEsquerda);
    form->addRow(QStringLiteral("Topo"), EditTopo);
    form->addRow(QStringLiteral("Largura"), EditLargura);
    form->addRow(QStringLiteral("Altura"), EditAltura);
    EditTexto = new QLineEdit(painel);
    EditTexto->setObjectName(QStringLiteral("EditTexto"));
    form->addRow(QStringLiteral("Texto"), EditTexto);
    ComboFonte = new QComboBox(painel);
    ComboFonte->setObjectName(QStringLiteral("ComboFonte"));
    ComboFonte->setEditable(true);
    form->addRow(QStringLiteral("Fonte de dados"), ComboFonte);
    ComboCampo = new QComboBox(painel);
    ComboCampo->setObjectName(QStringLiteral("ComboCampo"));
    ComboCampo->setEditable(true);
    form->addRow(QStringLiteral("Campo"), ComboCampo);
    connect(EditNome, &QLineEdit::editingFinished, this, [this] { ui::guarded([this] { AplicaPropriedades(); }); });
    connect(EditTexto, &QLineEdit::editingFinished, this, [this] { ui::guarded([this] { AplicaPropriedades(); }); });
    connect(ComboFonte, &QComboBox::currentTextChanged, this, [this](const QString& fonte) {
        if (preenchendo_)
            return;
        ui::guarded([this, fonte] {
            // Clearing and refilling the field list changes the combo's text several times. The
            // flag holds those changes back, so the typed field name survives and source and field
            // are applied together afterwards.
            preenchendo_ = true;
            const QString campo = ComboCampo->currentText();
            ComboCampo->clear();
            if (CamposDaFonte)
                ComboCampo->addItems(CamposDaFonte(fonte));
            ComboCampo->setEditText(campo);
            preenchendo_ = false;
            AplicaPropriedades();
        });
    });
    connect(ComboCampo, &QComboBox::currentTextChanged, this, [this] {
        if (!preenchendo_)
            ui::guarded([this] { AplicaPropriedades(); });
    });
    divisor->addWidget(ArvoreBandas);
    divisor->addWidget(rolagem);
    divisor->addWidget(painel);
    divisor->setStretchFactor(1, 1);
    divisor->setSizes({240, 620, 240});
    vertical->addWidget(divisor, 1);
    auto* botoes = new QHBoxLayout;
    auto* fechar = new QPushButton(QStringLiteral("&Fechar"), this);
    fechar->setObjectName(QStringLiteral("B_Fechar"));
    connect(fechar, &QPushButton::clicked, this, &QDialog::close);
    botoes->addStretch(1);
    botoes->addWidget(fechar);
    vertical->addLayout(botoes);
    resize(1100, 640);
    // Fontes is read inside this call, so sources put into the list later reach the combos only at
    // the next Recarrega.
    Recarrega();
}

TF_LayoutDesigner::~TF_LayoutDesigner() = default;

// Rebuilds the tree and the source combos from the report while keeping the selection, which it
// finds again by pointer. banda_ and componente_ must therefore be null or point into the current
// report before the call.
void TF_LayoutDesigner::Recarrega()
{
    preenchendo_ = true;
    ArvoreBandas->clear();
    QTreeWidgetItem* atual = nullptr;
    for (report::Band* b : relatorio_.body.bands()) {
        auto* item = new QTreeWidgetItem(ArvoreBandas, {legendaBanda(*b), b->name});
        item->setData(0, Qt::UserRole, QVariant::fromValue<void*>(b));
        item->setData(0, Qt::UserRole + 1, QVariant::fromValue<void*>(nullptr));
        if (b == banda_ && !componente_)
            atual = item;
        for (const auto& c : b->components()) {
            auto* filho = new QTreeWidgetItem(item, {c->name, textoComponente(*c)});
            filho->setData(0, Qt::UserRole, QVariant::fromValue<void*>(b));
            filho->setData(0, Qt::UserRole + 1, QVariant::fromValue<void*>(c.get()));
            if (c.get() == componente_)
                atual = filho;
        }
    }
    ArvoreBandas->expandAll();
    if (atual)
        ArvoreBandas->setCurrentItem(atual);
    // Clearing the editable combo also drops its text; mostraPropriedades below puts back the
    // source of the selected component.
    ComboFonte->clear();
    ComboFonte->addItems(Fontes);
    ComboDadosRelatorio->clear();
    // The empty entry lets the user leave the report without a main data source.
    ComboDadosRelatorio->addItem(QString());
    ComboDadosRelatorio->addItems(Fontes);
    // This combo is not editable, so setCurrentText has no effect for a name that is not listed. A
    // layout naming C when Fontes holds A and B gets C added, and the combo shows it instead of
    // another source.
    if (ComboDadosRelatorio->findText(relatorio_.body.dataSourceName) < 0)
        ComboDadosRelatorio->addItem(relatorio_.body.dataSourceName);
    ComboDadosRelatorio->setCurrentText(relatorio_.body.dataSourceName);
    preenchendo_ = false;
    mostraPropriedades();
    Desenho->atualizaTamanho();
}

// Both the tree and the drawing come through here. Either pointer may be null, but a component
// must come with the band that holds it, as AdicionaComponente and RemoveSelecionado work through
// banda_.
void TF_LayoutDesigner::Seleciona(report::Band* banda, report::Component* componente)
{
    banda_ = banda;
    componente_ = componente;
    mostraPropriedades();
    if (!preenchendo_) {
        // Moving the tree's current item emits currentItemChanged, which would call back into this
        // method; the flag stops that loop.
        preenchendo_ = true;
        for (int i = 0; i < ArvoreBandas->topLevelItemCount(); ++i) {
            QTreeWidgetItem* item = ArvoreBandas->topLevelItem(i);
            if (item->data(0, Qt::UserRole).value<void*>() != banda)
                continue;
            // With a null component no child matches, since a child item always holds its
            // component, and the band's own item stays the target.
            QTreeWidgetItem* alvo = item;
            for (int j = 0; j < item->childCount(); ++j)
                if (item->child(j)->data(0, Qt::UserRole + 1).value<void*>() == componente)
                    alvo = item->child(j);
            ArvoreBandas->setCurrentItem(alvo);
        }
        preenchendo_ = false;
    }
    Desenho->update();
}

// Copies the selection into the editors and enables those that apply to its type. The editors'
// signals are held back meanwhile; otherwise the first value set would make AplicaPropriedades
// write the remaining, still old, values into the new selection.
void TF_LayoutDesigner::mostraPropriedades()
{
    // The former value is restored at the end instead of false, so a caller that is itself filling
    // widgets stays protected.
    const bool antes = preenchendo_;
    preenchendo_ = true;
    EditAlturaBanda->setEnabled(banda_);
    EditAlturaBanda->setValue(banda_ ? banda_->height : 0);
    const bool temComp = componente_ != nullptr;
    for (QWidget* w : std::initializer_list<QWidget*>{EditNome, EditEsquerda, EditTopo, EditLargura, EditAltura})
        w->setEnabled(temComp);
    LabelSelecao->setText(temComp ? componente_->name : banda_ ? legendaBanda(*banda_) : QString());
    QString texto, fonte, campo;
    bool comTexto = false, comCampo = false;
    if (temComp) {
        EditNome->setText(componente_->name);
        EditEsquerda->setValue(componente_->geometry.left());
        EditTopo->setValue(componente_->geometry.top());
        EditLargura->setValue(componente_->geometry.width());
        EditAltura->setValue(componente_->geometry.height());
        // A shape matches none of these casts, so its text, source and field editors are emptied
        // and disabled.
        if (auto* l = dynamic_cast<report::Label*>(componente_)) {
            texto = l->text;
            comTexto = true;
        } else if (auto* m = dynamic_cast<report::Memo*>(componente_)) {
            texto = m->text;
            fonte = m->dataSource;
            campo = m->field;
            comTexto = comCampo = true;
        } else if (auto* d = dynamic_cast<report::DBText*>(componente_)) {
            fonte = d->dataSource;
            campo = d->field;
            comCampo = true;
        } else if (auto* s = dynamic_cast<report::SystemData*>(componente_)) {
            texto = s->text;
            comTexto = true;
        }
    } else {
        EditNome->clear();
    }
    EditTexto->setEnabled(comTexto);
    EditTexto->setText(texto);
    ComboFonte->setEnabled(comCampo);
    ComboCampo->setEnabled(comCampo);
    ComboFonte->setEditText(fonte);
    ComboCampo->clear();
    if (comCampo && CamposDaFonte)
        ComboCampo->addItems(CamposDaFonte(fonte));
    // Adding items to an empty combo makes the first one current, so the component's real field
    // name has to be set after the list is filled. Names that are not in the list are kept, as the
    // combo is editable.
    ComboCampo->setEditText(campo);
    preenchendo_ = antes;
}

// Writes all editors that belong to the selected type, not just the one that changed. This relies
// on mostraPropriedades having filled them from the same selection.
void TF_LayoutDesigner::AplicaPropriedades()
{
    if (preenchendo_)
        return;
    bool mudou = false;
    // Assigns only on a difference. editingFinished also fires when a field merely loses the
    // focus, and that must not mark the layout as modified.
    const auto poe = [&](auto& destino, const auto& valor) {
        if (destino != valor) {
            destino = valor;
            mudou = true;
        }
    };
    if (banda_ && !componente_)
        poe(banda_->height, EditAlturaBanda->value());
    if (componente_) {
        const QString nome = EditNome->text().trimmed();
        // An empty name is ignored and the component keeps the one it has.
        if (!nome.isEmpty())
            poe(componente_->name, nome);
        poe(componente_->geometry, QRectF(EditEsquerda->value(), EditTopo->value(), EditLargura->value(), EditAltura->value()));
        if (auto* l = dynamic_cast<report::Label*>(componente_)) {
            poe(l->text, EditTexto->text());
        } else if (auto* m = dynamic_cast<report::Memo*>(componente_)) {
            poe(m->text, EditTexto->text());
            poe(m->dataSource, ComboFonte->currentText());
            poe(m->field, ComboCampo->currentText());
        } else if (auto* d = dynamic_cast<report::DBText*>(componente_)) {
            poe(d->dataSource, ComboFonte->currentText());
            poe(d->field, ComboCampo->currentText());
        } else if (auto* s = dynamic_cast<report::SystemData*>(componente_)) {
            poe(s->text, EditTexto->text());
        }
    }
    if (!mudou)
        return;
    modificado_ = true;
    // The tree item is updated in place instead of calling Recarrega, which would rebuild the tree
    // and refill the editors while the user is typing in them.
    if (QTreeWidgetItem* item = ArvoreBandas->currentItem(); item && componente_) {
        item->setText(0, componente_->name);
        item->setText(1, textoComponente(*componente_));
    }
    Desenho->atualizaTamanho();
}

// Tries 1, 2, 3 and so on until the whole report, not just the band, has no component of that
// name. With Rotulo1 and Rotulo3 present, the next label is Rotulo2.
QString TF_LayoutDesigner::nomeNovo(const QString& base) const
{
    for (int n = 1;; ++n) {
        const QString nome = base + QString::number(n);
        if (!relatorio_.findComponent(nome))
            return nome;
    }
}

// A report holds one band of each kind added here: asking for an existing kind selects that band
// and changes nothing.
report::Band* TF_LayoutDesigner::AdicionaBanda(int tipo)
{
    const auto kind = static_cast<report::BandKind>(tipo);
    if (report::Band* existente = relatorio_.body.band(kind)) {
        Seleciona(existente, nullptr);
        return existente;
    }
    QString nome;
    for (const auto& t : kBandas)
        if (t.tipo == kind)
            nome = QString::fromLatin1(t.nome);
    // The new band is 10 mm tall. Selecting it before Recarrega makes the rebuilt tree open on it.
    report::Band& b = relatorio_.body.addBand(kind, nome, 10);
    modificado_ = true;
    banda_ = &b;
    componente_ = nullptr;
    Recarrega();
    return &b;
}

// A component goes without a question, a band only after confirmation, since its components go
// with it. After a component is removed its band stays selected, ready for another.
void TF_LayoutDesigner::RemoveSelecionado()
{
    if (componente_ && banda_) {
        banda_->remove(componente_);
        // The pointer must be cleared before Recarrega, because mostraPropriedades reads the
        // component through it.
        componente_ = nullptr;
    } else if (banda_) {
        if (ui::MessageDlg(QStringLiteral("Excluir a banda com seus componentes?"), ui::mtConfirmation, ui::mbYesNo) != ui::mrYes)
            return;
        // The kind is read from the band before banda_ is cleared; removal goes by kind, not by
        // pointer.
        relatorio_.body.removeBand(banda_->kind());
        banda_ = nullptr;
    } else {
        return;
    }
    modificado_ = true;
    Recarrega();
}

// Adds a component of the given type to the selected band, under a free name, and selects it.
// Returns null, with the report unchanged, when no band is selected or the type is unknown.
report::Component* TF_LayoutDesigner::AdicionaComponente(const QString& tipo)
{
    if (!banda_) {
        ui::MessageDlg(QStringLiteral("Selecione a banda que receberá o componente."), ui::mtInformation, {ui::mbOK});
        return nullptr;
    }
    const QRectF caixa(2, 1, 40, 5);
    report::Component* c = nullptr;
    if (tipo == QLatin1String("label")) {
        auto& l = banda_->add<report::Label>(nomeNovo(QStringLiteral("Rotulo")), caixa);
        l.text = QStringLiteral("Texto");
        c = &l;
    } else if (tipo == QLatin1String("dbText")) {
        auto& d = banda_->add<report::DBText>(nomeNovo(QStringLiteral("Campo")), caixa);
        // value(0) gives an empty name when there are no sources, where indexing the list would
        // fail.
        d.dataSource = Fontes.value(0);
        c = &d;
    } else if (tipo == QLatin1String("memo")) {
        c = &banda_->add<report::Memo>(nomeNovo(QStringLiteral("Texto")), QRectF(2, 1, 80, 10));
    } else if (tipo == QLatin1String("line")) {
        // The box is 1 mm tall, and the line is drawn through its middle.
        auto& s = banda_->add<report::Shape>(nomeNovo(QStringLiteral("Linha")), QRectF(0, 0, 100, 1));
        s.shape = report::ShapeKind::HorizontalLine;
        c = &s;
    } else if (tipo == QLatin1String("rectangle")) {
        c = &banda_->add<report::Shape>(nomeNovo(QStringLiteral("Retangulo")), QRectF(0, 0, 60, 10));
    } else if (tipo == QLatin1String("pageNumber")) {
        auto& s = banda_->add<report::SystemData>(nomeNovo(QStringLiteral("Pagina")), caixa);
        s.system = report::SystemKind::PageOfCount;
        s.text = QStringLiteral("Pág.: ");
        c = &s;
    } else {
        return nullptr;
    }
    modificado_ = true;
    componente_ = c;
    Recarrega();
    return c;
}

void TF_LayoutDesigner::Visualizar()
{
    // The preview shows the layout over the data sources the report knows.
    if (AntesDeVisualizar && !AntesDeVisualizar())
        return;
    relatorio_.deviceType = report::DeviceType::Screen;
    relatorio_.print();
}

// Writes a copy of the layout to a file. modificado_ stays as it is, because this does not run
// OnSalvar, so closing still asks about unsaved changes.
void TF_LayoutDesigner::SalvarArquivo()
{
    ui::FileDialog dialogo(ui::FileRequest::Save, this);
    dialogo.setTitle(QStringLiteral("Salvar layout"));
    dialogo.setFilter(QStringLiteral("Layout (*.json)|*.json"));
    dialogo.setDefaultExt(QStringLiteral("json"));
    dialogo.setFileName(relatorio_.name);
    if (!dialogo.Execute())
        return;
    const QString caminho = dialogo.FileName();
    QFile f(caminho);
    // Started from the toolbar, this exception ends in ui::guarded.
    if (!f.open(QIODevice::WriteOnly))
        throw std::runtime_error(QStringLiteral("Não foi possível gravar o arquivo %1").arg(caminho).toStdString());
    f.write(relatorio_.saveTemplate());
}

void TF_LayoutDesigner::AbrirArquivo()
{
    ui::FileDialog dialogo(ui::FileRequest::Open, this);
    dialogo.setTitle(QStringLiteral("Abrir layout"));
    dialogo.setFilter(QStringLiteral("Layout (*.json)|*.json"));
    if (!dialogo.Execute())
        return;
    const QString caminho = dialogo.FileName();
    QFile f(caminho);
    if (!f.open(QIODevice::ReadOnly))
        throw std::runtime_error(QStringLiteral("Não foi possível ler o arquivo %1").arg(caminho).toStdString());
    relatorio_.loadTemplate(f.readAll());
    // The selection pointed into the former layout, so it is dropped before Recarrega and
    // mostraPropriedades use it.
    banda_ = nullptr;
    componente_ = nullptr;
    // A loaded layout counts as a change, so closing offers to save it.
    modificado_ = true;
    Recarrega();
}

// Asks before closing with unsaved changes. Answering No closes the window but undoes nothing: the
// edits are already in the report object, and just OnSalvar is skipped.
void TF_LayoutDesigner::closeEvent(QCloseEvent* event)
{
    if (!modificado_) {
        event->accept();
        return;
    }
    const int r = ui::MessageDlg(QStringLiteral("Deseja salvar as alterações?"), ui::mtConfirmation, {ui::mbYes, ui::mbNo, ui::mbCancel});
    if (r == ui::mrCancel) {
        event->ignore();
        return;
    }
    if (r == ui::mrYes && OnSalvar) {
        // An exception must not pass through Qt's event handling, so it is shown here. The window
        // stays open and modificado_ stays true, and the user can try again.
        try {
            OnSalvar();
        } catch (...) {
            event->ignore();
            ui::handleException(std::current_exception());
            return;
        }
    }
    modificado_ = false;
    event->accept();
}

// QDialog turns the Escape key into reject(); passing it to close() brings it to closeEvent and
// its question. closeEvent in turn must not call the QDialog version, which can call reject()
// again.
void TF_LayoutDesigner::reject()
{
    close();
}

} // namespace talvo::invoicing
