/*
 * Draws and measures grid cells from a CellLook that a callback supplies for each index. paint()
 * lays the look over the standard item option and lets the view's style draw it, while sizeHint()
 * applies the same text, weight and icon so that the measured size matches the drawing.
 * contentWidth() asks each cell's delegate for that size and keeps the widest. A change to what
 * paint() draws usually needs its twin in sizeHint().
 */
#include "platform/dataaware/CellDrawing.h"

#include <QAbstractItemView>
#include <QPainter>

#include <algorithm>

namespace talvo::dataaware {

// The view is also the delegate's QObject parent, so the delegate is destroyed with it and the
// view_ reference stays valid. lookOf runs on every paint and every measurement.
CellLookDelegate::CellLookDelegate(QAbstractItemView& view, LookOf lookOf)
    : QStyledItemDelegate(&view), view_(view), lookOf_(std::move(lookOf))
{
}

void CellLookDelegate::paint(QPainter* p, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    const std::optional<CellLook> look = lookOf_(index);
    if (!look) {
        QStyledItemDelegate::paint(p, option, index);
        return;
    }
    QStyleOptionViewItem opt = option;
    initStyleOption(&opt, index);
    // A check-box cell keeps the text initStyleOption() gave it.
    if (!(opt.features & QStyleOptionViewItem::HasCheckIndicator))
        opt.text = look->Text;
    // A selected cell keeps the selection colour, or the current row would not stand out among
    // coloured ones.
    if (look->Background.isValid() && !(opt.state & QStyle::State_Selected))
        opt.backgroundBrush = look->Background;
    // Both roles are set so that the handler's colour also holds while the row is selected.
    if (look->FontColor.isValid()) {
        opt.palette.setColor(QPalette::Text, look->FontColor);
        opt.palette.setColor(QPalette::HighlightedText, look->FontColor);
    }
    opt.font.setBold(look->Bold);
    if (look->Alignment)
        opt.displayAlignment = look->Alignment | Qt::AlignVCenter;
    if (!look->Icon.isNull()) {
        opt.icon = look->Icon;
        opt.features |= QStyleOptionViewItem::HasDecoration;
        opt.decorationSize = QSize(16, 16);
    }
    QStyle* style = view_.style();
    switch (look->Kind) {
    case ckMemo:
        // Runs after the look's alignment was applied and replaces it: wrapped text starts at the
        // top left.
        opt.features |= QStyleOptionViewItem::WrapText;
        opt.displayAlignment = Qt::AlignLeft | Qt::AlignTop;
        break;
    case ckHyperLink:
        opt.font.setUnderline(true);
        if (!look->FontColor.isValid())
            opt.palette.setColor(QPalette::Text, QColor(0, 0, 238));
        break;
    case ckButton: {
        // The item panel goes first, so the row's background and selection show around the button,
        // which is inset by one pixel. The early return keeps the cell text from being drawn over
        // it.
        style->drawPrimitive(QStyle::PE_PanelItemViewItem, &opt, p, &view_);
        QStyleOptionButton button;
        button.rect = opt.rect.adjusted(1, 1, -1, -1);
        button.text = look->Text.isEmpty() ? QStringLiteral("...") : look->Text;
        button.state = QStyle::State_Enabled | QStyle::State_Raised;
        button.palette = opt.palette;
        style->drawControl(QStyle::CE_PushButton, &button, p, &view_);
        return;
    }
    case ckText:
        break;
    }
    style->drawControl(QStyle::CE_ItemViewItem, &opt, p, &view_);
}

QSize CellLookDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    const std::optional<CellLook> look = lookOf_(index);
    if (!look)
        return QStyledItemDelegate::sizeHint(option, index);
    // Sized by what paint() draws: the handler's text, weight and icon.
    QStyleOptionViewItem opt = option;
    initStyleOption(&opt, index);
    if (!(opt.features & QStyleOptionViewItem::HasCheckIndicator))
        opt.text = look->Text;
    opt.font.setBold(look->Bold);
    if (look->Kind == ckHyperLink)
        opt.font.setUnderline(true);
    // The metrics copied from the option belong to the unchanged font; without this, bold text
    // would be measured too narrow.
    opt.fontMetrics = QFontMetrics(opt.font);
    if (!look->Icon.isNull()) {
        opt.icon = look->Icon;
        opt.features |= QStyleOptionViewItem::HasDecoration;
        opt.decorationSize = QSize(16, 16);
    }
    QSize s = view_.style()->sizeFromContents(QStyle::CT_ItemViewItem, &opt, QSize(), &view_);
    if (look && look->Kind == ckMemo) {
        // Counts explicit line breaks, not wrapped lines, and stops at four: a text with six
        // breaks has seven lines but gets the height of four. With a 15-pixel font that is 4 * 15
        // + 6 = 66.
        const int lines = std::clamp(int(look->Text.count(u'\n')) + 1, 1, 4);
        s.setHeight(std::max(s.height(), lines * option.fontMetrics.height() + 6));
    }
    return s;
}

int contentWidth(const QAbstractItemView& view, const std::vector<QModelIndex>& cells)
{
    // No paint event supplies an option here, so one is filled from the view. An empty cell list
    // gives width 0.
    QStyleOptionViewItem option;
    option.initFrom(&view);
    option.font = view.font();
    option.fontMetrics = view.fontMetrics();
    option.state |= QStyle::State_Active | QStyle::State_Enabled;
    option.features = QStyleOptionViewItem::None;
    option.showDecorationSelected = true;
    option.widget = &view;
    int width = 0;
    for (const QModelIndex& i : cells)
        if (QAbstractItemDelegate* d = view.itemDelegateForIndex(i))
            width = std::max(width, d->sizeHint(option, i).width());
    return width;
}

} // namespace talvo::dataaware
