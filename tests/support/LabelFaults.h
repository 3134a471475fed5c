#pragma once
// What keeps a person from reading the labels of a part of a window: a label (or a group's
// title) cut short of its text by the widgets around it, or two of them lying one over the
// other. One line per fault, empty when every label reads whole.

#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QList>
#include <QStringList>
#include <QWidget>

namespace talvo::test {

// The part of the widget the window shows, in the window's coordinates: its rectangle
// clipped by every parent on the way up.
inline QRect shownPart(const QWidget* w, const QWidget* window)
{
    QRect r = w->rect();
    for (const QWidget* p = w; p != window; p = p->parentWidget()) {
        r.translate(p->pos());
        r &= p->parentWidget()->rect();
    }
    return r;
}

inline QStringList labelFaults(const QWidget* area, const QWidget* window)
{
    QList<const QWidget*> labels;
    for (const QLabel* l : area->findChildren<QLabel*>())
        if (l->isVisible() && !l->text().isEmpty())
            labels << l;
    for (const QGroupBox* g : area->findChildren<QGroupBox*>())
        if (g->isVisible() && !g->title().isEmpty())
            labels << g;
    const auto text = [](const QWidget* w) {
        auto* l = qobject_cast<const QLabel*>(w);
        return l ? l->text() : static_cast<const QGroupBox*>(w)->title();
    };
    QStringList faults;
    for (const QWidget* w : labels) {
        const QRect seen = shownPart(w, window);
        const QFontMetrics fm(w->font());
        if (seen.width() < fm.horizontalAdvance(text(w)) || seen.height() < fm.height())
            faults << QStringLiteral("\"%1\" cut to %2x%3").arg(text(w)).arg(seen.width()).arg(seen.height());
    }
    for (int i = 0; i < labels.size(); ++i)
        for (int j = i + 1; j < labels.size(); ++j) {
            const QWidget* a = labels[i];
            const QWidget* b = labels[j];
            // a group holds its own labels
            if (a->isAncestorOf(b) || b->isAncestorOf(a))
                continue;
            if (shownPart(a, window).intersects(shownPart(b, window)))
                faults << QStringLiteral("\"%1\" over \"%2\"").arg(text(a), text(b));
        }
    return faults;
}

} // namespace talvo::test
