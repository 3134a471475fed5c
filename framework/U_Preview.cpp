/*
 * Shows a report in a modal window around a scrolling page area. Execute lends the report to the
 * window and opens it; FormShow sets the zoom and focuses the page box, which has the document
 * generated into the viewer. Page changes from buttons, box or keys go through GotoPage, and the
 * viewer's signals bring the new page and status back to the box and the label. Printing runs the
 * report itself again, not the document on view. The functions at the end connect this window to
 * the library's reports.
 */
#include "framework/U_Preview.h"

#include "platform/report/PreviewSave.h"

#include "frame/U_DataModule_Library.h"

#include <utility>

#include "platform/ui/Dialogs.h"
#include "platform/ui/Guard.h"

#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIntValidator>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>
#include <QVBoxLayout>

namespace talvo::framework {

TF_Preview* F_Preview = nullptr;

// ---- viewer ----------------------------------------------------------------------------

VisualizadorRelatorio::VisualizadorRelatorio(QWidget* parent) : QScrollArea(parent), pageLabel_(new QLabel)
{
    setObjectName(QStringLiteral("ppViewer1"));
    pageLabel_->setAlignment(Qt::AlignCenter);
    setWidget(pageLabel_);
    setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    setBackgroundRole(QPalette::Dark);
}

// The page is set to 0 first so that going to page 1 counts as a change: pageChanged is then
// emitted even if the previous document was also on page 1.
void VisualizadorRelatorio::setDocument(std::shared_ptr<const report::Document> document)
{
    document_ = std::move(document);
    page_ = 0;
    GotoPage(1);
}

// With 5 pages, a request for 9 gives 5 and one for 0 gives 1. No pages gives 0, decided before
// the clamp, whose upper bound must not be below its lower one. The page is drawn again even when
// the number stays the same, since the document may be a new one.
void VisualizadorRelatorio::GotoPage(int page)
{
    const int n = PageCount();
    const int alvo = n == 0 ? 0 : std::clamp(page, 1, n);
    const bool mudou = alvo != page_;
    page_ = alvo;
    render();
    if (mudou)
        emit pageChanged(page_);
    setStatus(n == 0 ? QStringLiteral("Nenhuma página") : QStringLiteral("Página %1 de %2").arg(page_).arg(n));
}

void VisualizadorRelatorio::setZoomSetting(ZoomSetting setting)
{
    zoomSetting_ = setting;
    render();
}

void VisualizadorRelatorio::setZoomPercentage(int percentage)
{
    zoomPercentage_ = percentage;
    zoomSetting_ = ZoomSetting::Percentage;
    render();
}

// Page sizes come in millimetres and are turned into pixels at 96 per inch. A page 210 mm wide is
// about 794 pixels, so in a viewport 1000 wide PageWidth gives 992 / 794, about 1.25. Eight pixels
// are kept free in each direction, and 0.05 is the floor when the viewport is tiny.
double VisualizadorRelatorio::scale() const
{
    if (!document_ || page_ == 0)
        return zoomPercentage_ / 100.0;
    const QSizeF mm = document_->pageSize(page_ - 1);
    const double largura = mm.width() * 96.0 / 25.4;
    const double altura = mm.height() * 96.0 / 25.4;
    const QSize area = viewport()->size() - QSize(8, 8);
    switch (zoomSetting_) {
    case ZoomSetting::PageWidth:
        return std::max(0.05, area.width() / largura);
    case ZoomSetting::WholePage:
        return std::max(0.05, std::min(area.width() / largura, area.height() / altura));
    case ZoomSetting::Percentage:
        break;
    }
    return zoomPercentage_ / 100.0;
}

void VisualizadorRelatorio::render()
{
    // With nothing to show, the label fills the viewport, so no scroll bars remain from an earlier
    // page.
    if (!document_ || page_ == 0) {
        pageLabel_->clear();
        pageLabel_->resize(viewport()->size());
        return;
    }
    // The document counts pages from 0, the viewer from 1. The scroll area does not resize its
    // widget by itself, so the label takes the image's size and the scroll bars follow from that.
    const QImage imagem = document_->pageImage(page_ - 1, scale());
    pageLabel_->setPixmap(QPixmap::fromImage(imagem));
    pageLabel_->resize(imagem.size());
}

void VisualizadorRelatorio::setStatus(const QString& status)
{
    // An unchanged text emits nothing.
    if (status == status_)
        return;
    status_ = status;
    emit statusChanged(status_);
}

void VisualizadorRelatorio::resizeEvent(QResizeEvent* event)
{
    QScrollArea::resizeEvent(event);
    // A fixed percentage does not depend on the viewport, so only the two fitting settings need a
    // new drawing.
    if (zoomSetting_ != ZoomSetting::Percentage)
        render();
}

// ---- window ----------------------------------------------------------------------------

TF_Preview::TF_Preview(QWidget* parent) : FrameworkForm(parent)
{
    setObjectName(QStringLiteral("F_Preview"));
    SetCaption(QStringLiteral("Visualização"));
    const ToolBarStrip s = buildToolBarStrip(56);
    using dataaware::TSpeedButton;
    B_Sair = new TSpeedButton(QStringLiteral("B_Sair"), QStringLiteral("&Sair"), QStringLiteral("Fechar a janela"),
                              s.ToolBar1);
    B_Imprime = new TSpeedButton(QStringLiteral("B_Imprime"), QStringLiteral("&Imprime"),
                                 QStringLiteral("Imprimir o relatório"), s.ToolBar1);

    B_Salva = new TSpeedButton(QStringLiteral("B_Salva"), QStringLiteral("Sal&va"),
                               QStringLiteral("Salvar o relatório em arquivo PDF"), s.ToolBar1);
    // Stays hidden unless ComoVisualizacaoDeListagem is called.
    B_Salva->setVisible(false);

    GroupPaginacao = new QGroupBox(QStringLiteral("Paginação"), s.ToolBar1);
    GroupPaginacao->setObjectName(QStringLiteral("GroupPaginacao"));
    auto* paginas = new QHBoxLayout(GroupPaginacao);
    paginas->setContentsMargins(4, 0, 4, 0);
    B_Primeira = new TSpeedButton(QStringLiteral("B_Primeira"), QStringLiteral("|<"), QStringLiteral("Primeira página"),
                                  GroupPaginacao);
    B_Anterior = new TSpeedButton(QStringLiteral("B_Anterior"), QStringLiteral("<"), QStringLiteral("Página anterior"),
                                  GroupPaginacao);
    NumEdit1 = new QLineEdit(GroupPaginacao);
    NumEdit1->setObjectName(QStringLiteral("NumEdit1"));
    NumEdit1->setToolTip(QStringLiteral("Ir para a página ..."));
    // Limits typing to digits in this range; the real page limit is applied by GotoPage.
    NumEdit1->setValidator(new QIntValidator(0, 999999, NumEdit1));
    NumEdit1->setFixedWidth(60);
    B_Proxima = new TSpeedButton(QStringLiteral("B_Proxima"), QStringLiteral(">"), QStringLiteral("Próxima página"),
                                 GroupPaginacao);
    B_Ultima = new TSpeedButton(QStringLiteral("B_Ultima"), QStringLiteral(">|"), QStringLiteral("Última página"),
                                GroupPaginacao);
    for (QWidget* w : {static_cast<QWidget*>(B_Primeira), static_cast<QWidget*>(B_Anterior),
                       static_cast<QWidget*>(NumEdit1), static_cast<QWidget*>(B_Proxima),
                       static_cast<QWidget*>(B_Ultima)})
        paginas->addWidget(w);

    GroupZoom = new QGroupBox(QStringLiteral("Zoom"), s.ToolBar1);
    GroupZoom->setObjectName(QStringLiteral("GroupZoom"));
    auto* zoom = new QHBoxLayout(GroupZoom);
    zoom->setContentsMargins(4, 0, 4, 0);
    cbZoom = new QComboBox(GroupZoom);
    cbZoom->setObjectName(QStringLiteral("cbZoom"));
    // The order is tied to cbZoomChange: positions 0 to 2 are handled by index, and from 3 on the
    // text must be a whole number followed by one percent sign. zoomInicial_ is an index into this
    // list too.
    cbZoom->addItems({QStringLiteral("Largura da Página"), QStringLiteral("Página Inteira"),
                      QStringLiteral("Tamanho Normal"), QStringLiteral("10%"), QStringLiteral("25%"),
                      QStringLiteral("50%"), QStringLiteral("75%"), QStringLiteral("100%"), QStringLiteral("150%")});
    zoom->addWidget(cbZoom);

    s.ToolBar1->add(B_Sair);
    s.ToolBar1->add(B_Imprime);
    s.ToolBar1->add(B_Salva);
    s.ToolBar1->add(GroupPaginacao);
    s.ToolBar1->add(GroupZoom);

    ppViewer1 = new VisualizadorRelatorio(this);
    L_Status = new QLabel(this);
    L_Status->setObjectName(QStringLiteral("L_Status"));
    formLayout()->addWidget(ppViewer1, 1);
    formLayout()->addWidget(L_Status);

    PopupMenu1 = new dataaware::TPopupMenu(QStringLiteral("PopupMenu1"), this);
    Imprime1 = PopupMenu1->add(new dataaware::TMenuItem(QStringLiteral("Imprime1"), QStringLiteral("Imprime"),
                                                        QKeySequence(Qt::CTRL | Qt::Key_P), this));
    IrPagina1 = PopupMenu1->add(new dataaware::TMenuItem(QStringLiteral("IrPagina1"), QStringLiteral("Ir para página ..."),
                                                         QKeySequence(Qt::CTRL | Qt::Key_G), this));
    Zoom1 = PopupMenu1->add(
        new dataaware::TMenuItem(QStringLiteral("Zoom1"), QStringLiteral("Zoom"), QKeySequence(Qt::CTRL | Qt::Key_Z), this));
    Sair1 = PopupMenu1->add(
        new dataaware::TMenuItem(QStringLiteral("Sair1"), QStringLiteral("Sair"), QKeySequence(Qt::Key_Escape), this));
    SetPopupMenu(PopupMenu1);

    B_Sair->OnClick = [this](QObject* s) { B_SairClick(s); };
    Sair1->OnClick = [this](QObject* s) { B_SairClick(s); };
    B_Imprime->OnClick = [this](QObject* s) { B_ImprimeClick(s); };
    B_Salva->OnClick = [this](QObject* s) { B_SalvaClick(s); };
    Imprime1->OnClick = [this](QObject* s) { B_ImprimeClick(s); };
    IrPagina1->OnClick = [this](QObject*) { NumEdit1->setFocus(); };
    Zoom1->OnClick = [this](QObject*) { cbZoom->setFocus(); };
    B_Primeira->OnClick = [this](QObject*) { ppViewer1->FirstPage(); };
    B_Anterior->OnClick = [this](QObject*) { ppViewer1->PriorPage(); };
    B_Proxima->OnClick = [this](QObject*) { ppViewer1->NextPage(); };
    B_Ultima->OnClick = [this](QObject*) { ppViewer1->LastPage(); };
    // The activated signal comes only from a choice by the user, not from setCurrentIndex, which
    // is why FormShow calls cbZoomChange itself.
    connect(cbZoom, &QComboBox::activated, this, [this](int i) { ui::guarded(this, [&] { cbZoomChange(i); }); });
    connect(ppViewer1, &VisualizadorRelatorio::pageChanged, this,
            [this](int page) { NumEdit1->setText(QString::number(page)); });
    connect(ppViewer1, &VisualizadorRelatorio::statusChanged, L_Status, &QLabel::setText);
    connect(NumEdit1, &QLineEdit::editingFinished, this, [this] { ui::guarded(this, [this] { NumEdit1Exit(); }); });
    // Focus and key events of the page box reach this window through eventFilter, which starts the
    // generation and the keyboard scrolling.
    NumEdit1->installEventFilter(this);
    OnShow = [this](QObject* s) { FormShow(s); };
    resize(900, 700);
}

void TF_Preview::Execute(report::Report& Report)
{
    report_ = &Report;
    // The report belongs to the caller, so the pointer is cleared when the modal showing ends, by
    // return or by exception. With it null, neither generating nor printing does anything.
    struct Solta {
        report::Report*& r;
        ~Solta() { r = nullptr; }
    } solta{report_};
    ShowModal();
}

// Has to be called before Execute, because FormShow reads the initial zoom when the window opens.
void TF_Preview::ComoVisualizacaoDeListagem()
{
    zoomInicial_ = 1; // "Página Inteira"
    B_Salva->setVisible(true);
}

void TF_Preview::B_SalvaClick(QObject*)
{
    // Saves the document on view; before one has been generated the click does nothing.
    if (const report::Document* documento = ppViewer1->document())
        report::PreviewSave::Execute(*documento);
}

void TF_Preview::FormShow(QObject*)
{
    setWindowState(windowState() | Qt::WindowMaximized);
    // Clearing the flag lets each showing generate afresh. The zoom is set before the focus moves,
    // so the first page is already drawn at the right scale.
    Executed = false;
    cbZoom->setCurrentIndex(zoomInicial_);
    cbZoomChange(zoomInicial_);
    // The page box is the first control to take the focus: the report is generated then.
    NumEdit1->setFocus();
    // Called directly as well, in case the focus event does not arrive at this point. If it
    // already has, Executed turns this call into a no-op.
    NumEdit1Enter();
}

void TF_Preview::NumEdit1Enter()
{
    if (Executed || !report_)
        return;
    // Set before generating, so a focus event arriving meanwhile does not start a second run. The
    // flag is cleared again only by FormShow.
    Executed = true;
    ++geracoes_;
    ppViewer1->setDocument(std::make_shared<report::Document>(report_->generate()));
    NumEdit1->setText(QString::number(ppViewer1->AbsolutePageNo()));
}

// Text that is no number leaves the page alone. The box is rewritten in both cases: typing 99 on
// the last page of 5 changes no page and emits no signal, so only this line puts the 5 back.
void TF_Preview::NumEdit1Exit()
{
    bool ok = false;
    const int pagina = NumEdit1->text().toInt(&ok);
    if (ok)
        ppViewer1->GotoPage(pagina);
    NumEdit1->setText(QString::number(ppViewer1->AbsolutePageNo()));
}

void TF_Preview::cbZoomChange(int index)
{
    switch (index) {
    case 0:
        ppViewer1->setZoomSetting(ZoomSetting::PageWidth);
        break;
    case 1:
        ppViewer1->setZoomSetting(ZoomSetting::WholePage);
        break;
    case 2:
        ppViewer1->setZoomPercentage(100);
        break;
    default: {
        // "75%" loses its last character and becomes 75.
        QString texto = cbZoom->itemText(index);
        texto.chop(1); // "%"
        ppViewer1->setZoomPercentage(texto.toInt());
    }
    }
    // Focus returns to the page box because the scrolling keys are handled there.
    NumEdit1->setFocus();
}

void TF_Preview::B_ImprimeClick(QObject*)
{
    if (!report_)
        return;
    // The same report on its own print settings: the printer it names, and the
    // printer dialog only when the report asks for it.
    struct Volta {
        report::Report& r;
        report::DeviceType antes;
        ~Volta() { r.deviceType = antes; }
    } volta{*report_, report_->deviceType};
    // With the device still set to the screen, print() would lead back to a preview. The
    // destructor above restores the caller's device afterwards, also when printing throws.
    report_->deviceType = report::DeviceType::Printer;
    report_->print();
}

void TF_Preview::B_SairClick(QObject*)
{
    Close();
}

// True means the key is used up and the line edit never sees it. The arrows, Home and End
// therefore scroll the page instead of moving the text cursor; digits and other keys return false
// and are typed as usual.
bool TF_Preview::NumEdit1KeyDown(int key, Qt::KeyboardModifiers shift)
{
    QScrollBar* v = ppViewer1->verticalScrollBar();
    QScrollBar* h = ppViewer1->horizontalScrollBar();
    // Keys on the numeric pad carry an extra modifier, which is masked out so that Ctrl+Home works
    // from there too.
    const bool soCtrl = (shift & ~Qt::KeypadModifier) == Qt::ControlModifier;
    switch (key) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        NumEdit1Exit();
        return true;
    case Qt::Key_PageUp:
        // Scrolls up within the page until its top, then goes to the bottom of the previous page,
        // so reading continues without a jump. On page 1 the number does not change and the scroll
        // bar stays put.
        if (v->value() <= v->minimum()) {
            const int antes = ppViewer1->AbsolutePageNo();
            ppViewer1->PriorPage();
            if (ppViewer1->AbsolutePageNo() != antes)
                v->setValue(v->maximum());
        } else {
            v->setValue(v->value() - 10 * v->singleStep());
        }
        return true;
    case Qt::Key_PageDown:
        // The mirror case: at the bottom it goes on to the top of the next page, and on the last
        // page nothing moves. A page that fits whole has equal minimum and maximum, so each press
        // turns one page.
        if (v->value() >= v->maximum()) {
            const int antes = ppViewer1->AbsolutePageNo();
            ppViewer1->NextPage();
            if (ppViewer1->AbsolutePageNo() != antes)
                v->setValue(v->minimum());
        } else {
            v->setValue(v->value() + 10 * v->singleStep());
        }
        return true;
    case Qt::Key_Home:
        if (soCtrl)
            ppViewer1->FirstPage();
        else
            v->setValue(v->minimum());
        return true;
    case Qt::Key_End:
        if (soCtrl)
            ppViewer1->LastPage();
        else
            v->setValue(v->maximum());
        return true;
    case Qt::Key_Left:
        h->setValue(h->value() - h->singleStep());
        return true;
    case Qt::Key_Right:
        h->setValue(h->value() + h->singleStep());
        return true;
    case Qt::Key_Up:
        v->setValue(v->value() - v->singleStep());
        return true;
    case Qt::Key_Down:
        v->setValue(v->value() + v->singleStep());
        return true;
    default:
        return false;
    }
}

bool TF_Preview::eventFilter(QObject* watched, QEvent* event)
{
    // The focus event is passed on after NumEdit1Enter, since the line edit needs it itself. Only
    // a key that NumEdit1KeyDown took stops here.
    if (watched == NumEdit1) {
        if (event->type() == QEvent::FocusIn)
            ui::guarded(this, [this] { NumEdit1Enter(); });
        else if (event->type() == QEvent::KeyPress) {
            auto* k = static_cast<QKeyEvent*>(event);
            bool tratada = false;
            ui::guarded(this, [&] { tratada = NumEdit1KeyDown(k->key(), k->modifiers()); });
            if (tratada)
                return true;
        }
    }
    return FrameworkForm::eventFilter(watched, event);
}

// Returns only when the modal window has closed. The guard frees the window even if Execute
// throws, and clears F_Preview only while it still names this window, so a preview opened later
// keeps its entry.
void VisualizaRelatorio(report::Report& Report)
{
    auto* janela = new TF_Preview();
    F_Preview = janela;
    struct Libera {
        TF_Preview* janela;
        ~Libera()
        {
            if (F_Preview == janela)
                F_Preview = nullptr;
            delete janela;
        }
    } libera{janela};
    janela->Execute(Report);
}

void RemoveVisualizacaoRelatorios()
{
    // An empty handler under the same token replaces the one set by InstalaVisualizacaoRelatorios.
    report::Report::setScreenHandler(frame::Biblioteca(), {});
}

void InstalaVisualizacaoRelatorios()
{
    report::Report::setScreenHandler(frame::Biblioteca(), VisualizaRelatorio);
}

} // namespace talvo::framework
