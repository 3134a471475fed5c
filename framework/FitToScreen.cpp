#include "framework/FitToScreen.h"

#include <QBoxLayout>
#include <QEvent>
#include <QScreen>
#include <QScrollArea>
#include <QSizeGrip>
#include <QStyle>
#include <QWidget>
#include <QWindow>

#include <algorithm>

namespace talvo::framework {

namespace {

const char* const kFitted = "talvo_fitted_to_screen";

// The leading tool-bar strips of the window's layout: they stay in sight above the scroll.
QList<QWidget*> stripsOnTop(QLayout* layout)
{
    QList<QWidget*> strips;
    auto* box = qobject_cast<QBoxLayout*>(layout);
    for (int i = 0; box && i < box->count(); ++i) {
        QWidget* w = box->itemAt(i)->widget();
        if (!w || w->objectName() != QLatin1String("Panel_ToolBar"))
            break;
        strips << w;
    }
    return strips;
}

int heightOf(const QWidget* w)
{
    if (w->isHidden())
        return 0;
    return std::clamp(std::max(w->height(), w->sizeHint().height()), w->minimumHeight(), w->maximumHeight());
}

// Puts the window where its frame is on the screen. A window manager takes the position of
// a window from the program only when the program sets one (the centre Qt works out for a
// window it was not told where to put is not one); the others it places itself, cascaded
// under the last window, their foot off the screen. So a window is centred here, frame and
// all, and one placed by hand (or already on the screen, `mapped`) comes back inside it.
void place(QWidget& window, QSize size, bool mapped = false)
{
    // The window manager fits a maximized window's frame to the screen itself.
    if (!window.screen() || window.windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen))
        return;
    const QRect available = window.screen()->availableGeometry();
    const QSize frame = size.grownBy(frameOnScreen(window));
    const int right = std::max(available.left(), available.right() + 1 - frame.width());
    const int bottom = std::max(available.top(), available.bottom() + 1 - frame.height());
    if (window.testAttribute(Qt::WA_Moved) || mapped) {
        const QPoint at(std::clamp(window.x(), available.left(), right), std::clamp(window.y(), available.top(), bottom));
        if (at != window.pos())
            window.move(at);
        return;
    }
    // The position of a window is its frame's corner.
    window.move((available.left() + right) / 2, (available.top() + bottom) / 2);
}

// A window its own code resizes once it is shown (a page that grows with the category
// typed) stays on the screen: capped to its room, its frame brought back inside.
class KeepOnScreen : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        auto* window = qobject_cast<QWidget*>(watched);
        if (event->type() == QEvent::Resize && window && window->isVisible()
            && !(window->windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen))) {
            const QSize room = roomOnScreen(*window);
            if (!room.isEmpty() && (window->width() > room.width() || window->height() > room.height()))
                window->resize(window->size().boundedTo(room));
            place(*window, window->size(), window->testAttribute(Qt::WA_Mapped));
        }
        return false;
    }
};

} // namespace

QSize roomOnScreen(const QWidget& window)
{
    const QScreen* screen = window.screen();
    if (!screen)
        return QSize();
    return screen->availableGeometry().size().shrunkBy(frameOnScreen(window));
}

QMargins frameOnScreen(const QWidget& window)
{
    // Before the window maps its frame is not known, and some platforms draw a thin one of
    // their own: a title bar's and borders' worth at least.
    const int title = std::max(30, window.style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, &window));
    QMargins frame(4, title, 4, 4);
    if (const QWindow* handle = window.windowHandle()) {
        const QMargins known = handle->frameMargins();
        frame = QMargins(std::max(frame.left(), known.left()), std::max(frame.top(), known.top()),
                         std::max(frame.right(), known.right()), std::max(frame.bottom(), known.bottom()));
    }
    return frame;
}

void fitToScreen(QWidget& window)
{
    if (!window.isWindow())
        return;
    // Shown again (an editor that waits hidden over its list), it keeps its size; where it
    // opens is looked at each time.
    if (window.property(kFitted).toBool()) {
        place(window, window.size());
        return;
    }
    window.setProperty(kFitted, true);
    window.installEventFilter(new KeepOnScreen(&window));
    const QSize room = roomOnScreen(window);
    if (room.isEmpty())
        return;
    QSize wanted = window.testAttribute(Qt::WA_Resized) || window.isVisible() ? window.size() : window.sizeHint();
    wanted = wanted.expandedTo(window.minimumSizeHint()).expandedTo(window.minimumSize());
    // The screens these windows meet are short (768 high) rather than narrow: a window as
    // high as its room is left as designed, however wide (its entry points size it).
    if (wanted.height() <= room.height()) {
        place(window, wanted);
        return;
    }

    QLayout* layout = window.layout();
    const QSize least = (layout ? layout->totalMinimumSize() : wanted).expandedTo(window.minimumSize());
    if (least.width() > room.width() || least.height() > room.height()) {
        // The content keeps its designed size inside a scroll area the window's size.
        const QList<QWidget*> strips = stripsOnTop(layout);
        int stripsHeight = 0;
        for (QWidget* s : strips) {
            layout->removeWidget(s);
            stripsHeight += heightOf(s);
        }
        auto* content = new QWidget;
        content->setObjectName(QStringLiteral("ScrollBox_Conteudo"));
        // The layout takes the controls it places with it; those placed by hand follow.
        if (layout)
            content->setLayout(layout);
        for (QObject* o : window.children()) {
            auto* w = qobject_cast<QWidget*>(o);
            if (!w || w == content || w->isWindow() || strips.contains(w) || qobject_cast<QSizeGrip*>(w))
                continue;
            const QRect at = w->geometry();
            w->setParent(content);
            w->setGeometry(at);
        }
        content->setMinimumSize(wanted.width(), std::max(0, wanted.height() - stripsHeight));
        auto* area = new QScrollArea(&window);
        // First among the window's children, where its controls were: a search by name
        // finds the window's own control before a like-named one of a window it owns.
        area->lower();
        area->setObjectName(QStringLiteral("ScrollBox_Janela"));
        area->setFrameShape(QFrame::NoFrame);
        area->setWidgetResizable(true);
        area->setWidget(content);
        auto* outer = new QVBoxLayout(&window);
        outer->setContentsMargins(0, 0, 0, 0);
        outer->setSpacing(0);
        for (QWidget* s : strips)
            outer->addWidget(s);
        outer->addWidget(area, 1);
        // Fitted as it shows, the window's children were shown already: the area joins them.
        if (window.isVisible())
            area->show();
        // A window cut at the foot gets the width of its bar, so that it needs no other one;
        // one cut at the side keeps its height (the entry points size it).
        if (wanted.height() > room.height())
            wanted.rwidth() += window.style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, area);
    }
    window.setMinimumSize(window.minimumSize().boundedTo(room));
    const QSize size = wanted.boundedTo(room);
    window.resize(size);
    place(window, size);
}

} // namespace talvo::framework
