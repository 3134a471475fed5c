// Every window of the host on a laptop's 1366 x 768 screen: it opens inside the screen,
// every control of every page can be brought into view (scrolled to where the window
// is capped), no button cuts its caption and no grid cuts the text of a cell on screen.

#include "host/Catalog.h"
#include "host/BusinessWindows.h"
#include "host/HeadlessDialogs.h"
#include "host/Host.h"
#include "host/MainWindow.h"
#include "host/ShowFinanceDialogs.h"

#include "platform/dataaware/CxGrid.h"
#include "platform/dataaware/DBGrid.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Guard.h"
#include "tests/support/TestPaths.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QCalendarWidget>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QRegularExpression>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTextEdit>
#include <QTableView>
#include <QToolButton>
#include <QTreeView>
#include <QWindow>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

using namespace talvo;

namespace {

bool isControl(const QWidget* w)
{
    return qobject_cast<const QAbstractButton*>(w) || qobject_cast<const QLineEdit*>(w) ||
           qobject_cast<const QAbstractSpinBox*>(w) || qobject_cast<const QComboBox*>(w) ||
           qobject_cast<const QAbstractItemView*>(w) || qobject_cast<const QTextEdit*>(w) ||
           qobject_cast<const QPlainTextEdit*>(w) || (qobject_cast<const QLabel*>(w) && !static_cast<const QLabel*>(w)->text().isEmpty());
}

// A piece of another control (a combo's edit, a grid's header, a tab bar's arrows), not a
// control a person reaches on its own.
bool partOfAnotherControl(const QWidget* w, const QWidget* window)
{
    for (const QWidget* p = w->parentWidget(); p && p != window; p = p->parentWidget())
        if (isControl(p) || qobject_cast<const QTabBar*>(p) || qobject_cast<const QCalendarWidget*>(p))
            return true;
    return false;
}

// The part of the window on the screen, in the window's coordinates.
QRect onScreen(const QWidget* window)
{
    const QRect available = window->screen()->availableGeometry();
    return QRect(window->mapFromGlobal(available.topLeft()), available.size()) & window->rect();
}

// The part of the control the window shows, in the window's coordinates: its rectangle
// clipped by every parent on the way up and by the screen.
QRect shownPart(const QWidget* control, const QWidget* window)
{
    QRect r = control->rect();
    for (const QWidget* w = control; w != window; w = w->parentWidget()) {
        r.translate(w->pos());
        r &= w->parentWidget()->rect();
    }
    return r & onScreen(window);
}

// Scrolls the area so that the control's whole rectangle shows (its top left where it is
// larger than the area), as a person drags the bars.
void scrollTo(QScrollArea* area, const QWidget* control)
{
    const QRect r(control->mapTo(area->widget(), QPoint()), control->size());
    const QRect seen(-area->widget()->pos(), area->viewport()->size());
    const auto bring = [](QScrollBar* bar, int from, int to, int seenFrom, int extent) {
        if (to - from > extent || from < seenFrom)
            bar->setValue(from);
        else if (to > seenFrom + extent)
            bar->setValue(to - extent);
    };
    bring(area->horizontalScrollBar(), r.left(), r.right() + 1, seen.left(), seen.width());
    bring(area->verticalScrollBar(), r.top(), r.bottom() + 1, seen.top(), seen.height());
}

QString describe(const QWidget* w)
{
    QString name = w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className()) : w->objectName();
    if (auto* b = qobject_cast<const QAbstractButton*>(w); b && !b->text().isEmpty())
        name += QStringLiteral(" \"%1\"").arg(b->text());
    return name;
}

// What stops a person from using the control: it cannot be brought into view, or its
// caption is wider than it. Empty when nothing does.
QString fault(QWidget* control, QWidget* window)
{
    // The scroll areas it sits in, innermost first, scroll to it.
    QSize room = onScreen(window).size();
    bool inner = true;
    for (QWidget* p = control->parentWidget(); p && p != window; p = p->parentWidget())
        if (auto* area = qobject_cast<QScrollArea*>(p)) {
            scrollTo(area, control);
            if (inner)
                room = area->viewport()->size();
            inner = false;
        }
    const QRect shown = shownPart(control, window);
    // A control larger than its room (a long grid) need only fill it.
    if (shown.width() < std::min(control->width(), room.width()) ||
        shown.height() < std::min(control->height(), room.height()))
        return QStringLiteral("%1 cannot be brought into view (%2x%3 at %4,%5, shown %6x%7)")
            .arg(describe(control))
            .arg(control->width())
            .arg(control->height())
            .arg(control->mapTo(window, QPoint()).x())
            .arg(control->mapTo(window, QPoint()).y())
            .arg(shown.width())
            .arg(shown.height());
    if (auto* b = qobject_cast<QAbstractButton*>(control); b && !b->text().isEmpty()) {
        QString caption = b->text();
        caption.remove(QRegularExpression(QStringLiteral("&(?!&)")));
        int needed = b->fontMetrics().horizontalAdvance(caption);
        if (qobject_cast<QToolButton*>(b) && !b->icon().isNull() &&
            static_cast<QToolButton*>(b)->toolButtonStyle() == Qt::ToolButtonTextBesideIcon)
            needed += b->iconSize().width();
        if (needed > b->width())
            return QStringLiteral("%1 is %2 wide, its caption %3").arg(describe(b)).arg(b->width()).arg(needed);
    }
    return QString();
}

// The rows of a grid on screen.
std::vector<QModelIndex> rowsOnScreen(QAbstractItemView* view)
{
    std::vector<QModelIndex> rows;
    const int h = view->viewport()->height();
    if (auto* tree = qobject_cast<QTreeView*>(view)) {
        for (QModelIndex i = tree->indexAt(QPoint(1, 1)); i.isValid() && tree->visualRect(i).top() < h;
             i = tree->indexBelow(i))
            rows.push_back(i);
    } else if (auto* table = qobject_cast<QTableView*>(view)) {
        const int first = table->rowAt(0);
        const int last = table->rowAt(h - 1) < 0 ? view->model()->rowCount() - 1 : table->rowAt(h - 1);
        for (int r = first; r >= 0 && r <= last; ++r)
            rows.push_back(view->model()->index(r, 0));
    }
    return rows;
}

// The cells on screen of a data grid whose text, as the grid formats it, is wider than
// the cell.
void cutCells(QAbstractItemView* view, QWidget* window, QStringList& faults)
{
    if (!qobject_cast<dataaware::DataGrid*>(view) && !qobject_cast<dataaware::TcxGridDBTableView*>(view))
        return;
    const QAbstractItemModel* model = view->model();
    if (!model)
        return;
    const int margin = 2 * (view->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, view) + 1);
    auto* tree = qobject_cast<QTreeView*>(view);
    for (const QModelIndex& row : rowsOnScreen(view))
        for (int c = 0; c < model->columnCount(row.parent()); ++c) {
            // A group's caption spans its row.
            if (tree && tree->isFirstColumnSpanned(row.row(), row.parent()))
                break;
            const QModelIndex i = row.siblingAtColumn(c);
            const int width = view->visualRect(i).width();
            const QString text = i.data(Qt::DisplayRole).toString();
            if (width <= 0 || text.isEmpty() || text.contains(u'\n') || i.data(Qt::CheckStateRole).isValid())
                continue;
            const QVariant font = i.data(Qt::FontRole);
            const QFontMetrics fm(font.isValid() ? font.value<QFont>() : view->font());
            const int needed = fm.horizontalAdvance(text) + margin;
            if (needed > width) {
                const QString f = QStringLiteral("%1: grid %2 column \"%3\" cuts \"%4\" (%5 wide, the text %6)")
                                      .arg(describe(window), describe(view),
                                           model->headerData(c, Qt::Horizontal, Qt::DisplayRole).toString(), text)
                                      .arg(width)
                                      .arg(needed);
                faults << f;
                return; // one cut cell names the grid
            }
        }
}

int checkControls(QWidget* under, QWidget* window, QStringList& faults)
{
    int shown = 0;
    for (QWidget* c : under->findChildren<QWidget*>()) {
        if (!isControl(c) || c->window() != window || !c->isVisibleTo(window) || c->width() == 0 || c->height() == 0 ||
            partOfAnotherControl(c, window))
            continue;
        ++shown;
        const QString f = fault(c, window);
        if (!f.isEmpty() && !faults.contains(f))
            faults << f;
        if (auto* view = qobject_cast<QAbstractItemView*>(c)) {
            QStringList cut;
            cutCells(view, window, cut);
            for (const QString& x : cut)
                if (!faults.contains(x))
                    faults << x;
        }
    }
    return shown;
}

// Shows the page of every tab widget that holds `w`, outermost first.
void bringPageForward(QWidget* w)
{
    QList<std::pair<QTabWidget*, QWidget*>> path;
    for (QWidget* p = w; p && p->parentWidget(); p = p->parentWidget())
        if (auto* tabs = qobject_cast<QTabWidget*>(p->parentWidget() ? p->parentWidget()->parentWidget() : nullptr);
            tabs && tabs->indexOf(p) >= 0)
            path.prepend({tabs, p});
    for (const auto& [tabs, page] : path)
        tabs->setCurrentWidget(page);
}

// Whether the window opens on a desktop with its whole frame on the screen. The frame a
// window manager draws is the platform's, but never thinner than a title bar and borders
// (the test's platform draws two pixels, a desktop's title bar is some thirty high). A
// window the program does not place opens wherever the window manager likes (cascaded
// under the last window, its foot off the screen).
QString placementFault(const QWidget* window)
{
    // A maximized window's frame is the window manager's to fit.
    if (window->isMaximized())
        return QString();
    const QRect available = window->screen()->availableGeometry();
    QMargins m = window->windowHandle() ? window->windowHandle()->frameMargins() : QMargins();
    m = QMargins(std::max(m.left(), 4), std::max(m.top(), 30), std::max(m.right(), 4), std::max(m.bottom(), 4));
    if (!window->testAttribute(Qt::WA_Moved))
        return QStringLiteral("the window (%1x%2) is left for the window manager to place")
            .arg(window->width())
            .arg(window->height());
    // A window the program places has its frame's corner where it was put.
    const QRect frame(window->pos(), window->size().grownBy(m));
    if (!available.contains(frame))
        return QStringLiteral("the window (%1x%2 at %3,%4 with its frame) leaves the screen's %5x%6")
            .arg(frame.width())
            .arg(frame.height())
            .arg(frame.x())
            .arg(frame.y())
            .arg(available.width())
            .arg(available.height());
    return QString();
}

// The faults of a window on every page of every tab widget it holds.
QStringList faultsOf(QWidget* window)
{
    QStringList faults;
    const QString placement = placementFault(window);
    if (!placement.isEmpty())
        faults << placement;
    if (checkControls(window, window, faults) == 0)
        faults << QStringLiteral("the window shows no control");
    for (QTabWidget* tabs : window->findChildren<QTabWidget*>()) {
        // Not the pages of a window it owns (an editor that waits hidden).
        if (tabs->window() != window)
            continue;
        bringPageForward(tabs);
        const int was = tabs->currentIndex();
        for (int i = 0; i < tabs->count(); ++i) {
            if (!tabs->isTabVisible(i) || !tabs->isTabEnabled(i))
                continue;
            tabs->setCurrentIndex(i);
            QApplication::processEvents();
            checkControls(tabs->widget(i), window, faults);
        }
        tabs->setCurrentIndex(was);
    }
    return faults;
}

} // namespace

TEST(HostOnALaptopScreen, EveryWindowFitsAndEveryControlCanBeReached)
{
    // The screen the test program runs on is the laptop's (the platform's configuration).
    ASSERT_EQ(QApplication::primaryScreen()->geometry(), QRect(0, 0, 1366, 768));

    host::HostOptions o;
    o.pluginDir = QString::fromStdString(test::buildDir() + "/plugins");
    o.dataDir = QString::fromStdString(test::tempDir()) + QStringLiteral("/host_screen");
    auto h = std::make_unique<host::Host>(o);
    QStringList messages;
    host::HeadlessDialogs dialogs{[&](const QString& line) { messages << line; }};
    ui::ScopedDialogBackend scoped{dialogs};
    {
        host::MainWindow main(*h);
        main.show();
        QApplication::processEvents();
        EXPECT_EQ(faultsOf(&main).join(u'\n').toStdString(), "");
        for (const auto& e : main.catalog()) {
            if (e.kind == host::EntryKind::PrintA || e.kind == host::EntryKind::PrintB ||
                e.kind == host::EntryKind::PrintC)
                continue;
            SCOPED_TRACE(e.name.toStdString());
            QPointer<QWidget> opened = main.open(e);
            QApplication::processEvents();
            ASSERT_FALSE(opened.isNull());
            EXPECT_EQ(faultsOf(opened).join(u'\n').toStdString(), "") << opened->windowTitle().toStdString();
            if (opened && e.kind != host::EntryKind::PluginWindow)
                opened->close();
            QApplication::processEvents();
        }
    }
    host::releaseBusinessWindows();
    h->unloadAll();
}

// A framework window a handler shows by itself (an editor over its list) is capped as it shows.
TEST(HostOnALaptopScreen, AWindowShownByItsHandlerIsCappedAsItShows)
{
    ASSERT_EQ(QApplication::primaryScreen()->geometry(), QRect(0, 0, 1366, 768));
    host::HostOptions o;
    o.pluginDir = QString::fromStdString(test::buildDir() + "/plugins");
    o.dataDir = QString::fromStdString(test::tempDir()) + QStringLiteral("/host_screen_handler");
    auto h = std::make_unique<host::Host>(o);
    QStringList messages;
    host::HeadlessDialogs dialogs{[&](const QString& line) { messages << line; }};
    ui::ScopedDialogBackend scoped{dialogs};
    {
        h->writeHandOver();
        host::bindHostFrame(h->sessionHandle());
        std::unique_ptr<QWidget> editor(host::createBusinessWindow(QStringLiteral("TF_Titulo_Receber_Novo_Detalhe"), h->connection()));
        ASSERT_NE(editor, nullptr);
        editor->show();
        QApplication::processEvents();
        EXPECT_EQ(faultsOf(editor.get()).join(u'\n').toStdString(), "");
        editor->close();
        QApplication::processEvents();
    }
    host::releaseBusinessWindows();
    h->unloadAll();
}

// The dialogs and detail windows a list's button opens (the ones `show` opens by name),
// which the main window's catalogue does not hold.
TEST(HostOnALaptopScreen, EveryDialogAListOpensFitsAndEveryControlCanBeReached)
{
    ASSERT_EQ(QApplication::primaryScreen()->geometry(), QRect(0, 0, 1366, 768));
    host::HostOptions o;
    o.pluginDir = QString::fromStdString(test::buildDir() + "/plugins");
    o.dataDir = QString::fromStdString(test::tempDir()) + QStringLiteral("/host_screen_dialogs");
    auto h = std::make_unique<host::Host>(o);
    QStringList messages;
    host::HeadlessDialogs dialogs{[&](const QString& line) { messages << line; }};
    ui::ScopedDialogBackend scoped{dialogs};
    {
        h->writeHandOver();
        const QStringList names = host::financeDialogNames();
        ASSERT_FALSE(names.isEmpty());
        for (const QString& name : names) {
            SCOPED_TRACE(name.toStdString());
            std::unique_ptr<QWidget> window(host::createBusinessWindow(name, h->connection()));
            ASSERT_NE(window, nullptr);
            window->show();
            QApplication::processEvents();
            EXPECT_EQ(faultsOf(window.get()).join(u'\n').toStdString(), "") << window->windowTitle().toStdString();
            window->close();
            QApplication::processEvents();
        }
    }
    host::releaseBusinessWindows();
    h->unloadAll();
}
