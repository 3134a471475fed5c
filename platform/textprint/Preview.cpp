/*
 * Shows a finished job one page at a time and can send it to print. The constructor builds and
 * wires the widgets, then draws the first page; after that showPage and setZoom only change page_
 * or zoom_ and leave the redraw to refresh. Printing goes back through the component's printJob
 * with this window's own copy of the settings, which openSetup replaces once a set-up is
 * confirmed. An exception that is not a printer error is parked in pending_ for whoever ran the
 * window.
 */
#include "platform/textprint/Preview.h"

#include "platform/textprint/Destination.h"
#include "platform/textprint/Graphic.h"
#include "platform/textprint/SetupDialog.h"
#include "platform/textprint/TRDprint.h"
#include "platform/ui/DialogBackend.h"
#include "platform/ui/Dialogs.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QStyle>
#include <QVBoxLayout>

#include <algorithm>

namespace talvo::textprint {

namespace {

constexpr double kScreenDpi = 96.0;
constexpr int kZooms[] = {50, 75, 100, 125, 150, 200};

QPushButton* button(QWidget* parent, const char* name, const QString& text, const QKeySequence& key = {})
{
    auto* b = new QPushButton(text, parent);
    b->setObjectName(QLatin1String(name));
    // Qt makes the push buttons of a dialog auto-default, which would let Enter press one of them.
    b->setAutoDefault(false);
    if (!key.isEmpty())
        b->setShortcut(key);
    return b;
}

} // namespace

// The job and settings are the window's own copies, but the component is held by reference and
// must outlive it. Both parameters are moved from here, so the body reads settings_ and not
// settings.
TRDprintPreview::TRDprintPreview(TRDprint& printer, Job job, JobSettings settings, QWidget* parent)
    : QDialog(parent), printer_(printer), job_(std::move(job)), settings_(std::move(settings))
{
    setObjectName(QStringLiteral("TRDprintPreview"));
    setWindowTitle(settings_.preview.caption);
    setModal(true);

    first_ = button(this, "B_Primeira", QStringLiteral("|<"), QKeySequence(Qt::CTRL | Qt::Key_Home));
    previous_ = button(this, "B_Anterior", QStringLiteral("<"), QKeySequence(Qt::Key_PageUp));
    next_ = button(this, "B_Proxima", QStringLiteral(">"), QKeySequence(Qt::Key_PageDown));
    last_ = button(this, "B_Ultima", QStringLiteral(">|"), QKeySequence(Qt::CTRL | Qt::Key_End));
    pageLabel_ = new QLabel(this);
    pageLabel_->setObjectName(QStringLiteral("L_Pagina"));
    zoomBox_ = new QComboBox(this);
    zoomBox_->setObjectName(QStringLiteral("CB_Zoom"));
    for (int z : kZooms)
        zoomBox_->addItem(QStringLiteral("%1%").arg(z), z);
    printButton_ = button(this, "B_Imprimir", QStringLiteral("&Imprimir"));
    setupButton_ = button(this, "B_Setup", QStringLiteral("&Configurar"));
    QPushButton* close = button(this, "B_Fechar", QStringLiteral("&Fechar"));

    // Ativo gives a working button and Invisivel hides it; with another value it is visible but
    // greyed.
    printButton_->setEnabled(settings_.preview.BotaoImprimir == Ativo);
    printButton_->setVisible(settings_.preview.BotaoImprimir != Invisivel);
    setupButton_->setVisible(settings_.preview.MostrarSETUP);

    image_ = new QLabel;
    image_->setObjectName(QStringLiteral("L_Imagem"));
    image_->setAlignment(Qt::AlignCenter);
    scroll_ = new QScrollArea(this);
    scroll_->setObjectName(QStringLiteral("SB_Pagina"));
    scroll_->setWidget(image_);
    scroll_->setAlignment(Qt::AlignCenter);
    scroll_->setBackgroundRole(QPalette::Dark);

    auto* bar = new QHBoxLayout;
    for (QWidget* w : {static_cast<QWidget*>(first_), static_cast<QWidget*>(previous_), static_cast<QWidget*>(pageLabel_),
                       static_cast<QWidget*>(next_), static_cast<QWidget*>(last_), static_cast<QWidget*>(zoomBox_)})
        bar->addWidget(w);
    bar->addStretch();
    bar->addWidget(printButton_);
    bar->addWidget(setupButton_);
    bar->addWidget(close);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(bar);
    layout->addWidget(scroll_, 1);

    connect(first_, &QPushButton::clicked, this, [this] { showPage(0); });
    connect(previous_, &QPushButton::clicked, this, [this] { showPage(page_ - 1); });
    connect(next_, &QPushButton::clicked, this, [this] { showPage(page_ + 1); });
    connect(last_, &QPushButton::clicked, this, [this] { showPage(pageCount() - 1); });
    // The activated signal comes only from a choice by the user, so the setCurrentIndex call in
    // setZoom does not call back into it.
    connect(zoomBox_, &QComboBox::activated, this, [this](int i) { setZoom(zoomBox_->itemData(i).toInt()); });
    connect(printButton_, &QPushButton::clicked, this, &TRDprintPreview::print);
    connect(setupButton_, &QPushButton::clicked, this, &TRDprintPreview::openSetup);
    connect(close, &QPushButton::clicked, this, &QDialog::accept);

    resize(1000, 760);
    // On a short screen (a laptop's 768) the window takes the screen, frame and title bar
    // included, and the page scrolls inside it.
    if (const QScreen* tela = screen()) {
        const int titulo = std::max(30, style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, this));
        // With an available area of 1366 x 768 and a title bar of 30, the limit is 1358 x 734, so
        // the window becomes 1000 x 734.
        resize(size().boundedTo(tela->availableGeometry().size().shrunkBy(QMargins(4, titulo, 4, 4))));
    }
    zoom_ = qBound(10, settings_.preview.zoom, 400);
    // The zoom asked for need not be in the list: 110 is kept as it is, findData gives -1 and the
    // box shows no selection. The first drawing calls refresh directly, because showPage(0) would
    // return early with page_ already 0.
    zoomBox_->setCurrentIndex(zoomBox_->findData(zoom_));
    refresh();
}

void TRDprintPreview::showPage(int index)
{
    const int bounded = qBound(0, index, pageCount() - 1);
    if (bounded == page_)
        return;
    page_ = bounded;
    refresh();
}

void TRDprintPreview::setZoom(int percent)
{
    zoom_ = qBound(10, percent, 400);
    zoomBox_->setCurrentIndex(zoomBox_->findData(zoom_));
    refresh();
}

void TRDprintPreview::refresh()
{
    const int count = pageCount();
    pageLabel_->setText(QStringLiteral("Página %1 de %2").arg(count ? page_ + 1 : 0).arg(count));
    first_->setEnabled(page_ > 0);
    previous_->setEnabled(page_ > 0);
    // Written as page_ + 1 < count so that an empty job, where count is 0, disables these two as
    // well.
    next_->setEnabled(page_ + 1 < count);
    last_->setEnabled(page_ + 1 < count);
    if (count == 0) {
        image_->clear();
        return;
    }
    // The zoom is applied by rendering at another resolution, not by stretching a picture: 150
    // percent draws the page at 144 dpi.
    const QImage page = pageImage(job_.pages[size_t(page_)], settings_, kScreenDpi * zoom_ / 100.0);
    image_->setPixmap(QPixmap::fromImage(page));
    // The scroll area leaves the size of its widget alone by default, so the label has to be given
    // the new image's size or the scroll bars would keep the old extent.
    image_->resize(page.size());
}

void TRDprintPreview::print()
{
    // printJob applies the page range in settings_, so fewer pages may print than the window
    // shows. A PrintError leaves the window open, and the user can change the set-up and try
    // again.
    try {
        printer_.printJob(job_, settings_);
    } catch (const PrintError& error) {
        ui::MessageDlg(error.message(), ui::mtWarning, {ui::mbOK});
    } catch (...) {
        // A cancel handler stops the layout: let Fechar raise it once this window is gone.
        pending_ = std::current_exception();
        // Qt does not support exceptions passing through its event loop. Closing the window ends
        // that loop first, and Fechar then finds the exception through pendingException.
        reject();
    }
}

void TRDprintPreview::openSetup()
{
    TRDprintSetup dialog(printer_, this);
    dialog.setResult(QDialog::Rejected);
    ui::runModal(dialog);
    if (dialog.result() != QDialog::Accepted)
        return;
    // The choices go into the component and so last beyond this window. Reading the settings back
    // also recomputes the derived ones: once a printer is named, outputFile is left empty and the
    // print goes to that printer.
    dialog.apply();
    // The preview options stay as this window was opened with, even if the user unticked the
    // preview in the set-up.
    const TOpcoesPreview options = settings_.preview;
    settings_ = printer_.settings();
    settings_.preview = options;
}

} // namespace talvo::textprint
