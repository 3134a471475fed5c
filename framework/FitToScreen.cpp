#include "framework/FitToScreen.h"

#include <QBoxLayout>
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

} // namespace

QSize roomOnScreen(const QWidget& window)
{
    const QScreen* screen = window.screen();
    if (!screen)
        return QSize();
    QMargins frame;
    if (const QWindow* handle = window.windowHandle())
        frame = handle->frameMargins();
    if (frame.isNull()) {
        const int title = std::max(30, window.style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, &window));
        frame = QMargins(4, title, 4, 4);
    }
    return screen->availableGeometry().size().shrunkBy(frame);
}

void fitToScreen(QWidget& window)
{
    if (!window.isWindow() || window.property(kFitted).toBool())
        return;
    window.setProperty(kFitted, true);
    const QSize room = roomOnScreen(window);
    if (room.isEmpty())
        return;
    QSize wanted = window.testAttribute(Qt::WA_Resized) || window.isVisible() ? window.size() : window.sizeHint();
    wanted = wanted.expandedTo(window.minimumSizeHint()).expandedTo(window.minimumSize());
    // The screens these windows meet are short (768 high) rather than narrow: a window as
    // high as its room is left as designed, however wide (its entry points size it).
    if (wanted.height() <= room.height())
        return;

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
    if (window.testAttribute(Qt::WA_Moved)) {
        // A window placed by hand comes back inside the screen, frame and all.
        const QRect available = window.screen()->availableGeometry();
        const QSize frame = available.size() - room;
        const int right = available.right() + 1 - size.width() - frame.width();
        const int bottom = available.bottom() + 1 - size.height() - frame.height();
        const QPoint at(std::clamp(window.x(), available.left(), std::max(available.left(), right)),
                        std::clamp(window.y(), available.top(), std::max(available.top(), bottom)));
        window.move(at);
    }
}

} // namespace talvo::framework
