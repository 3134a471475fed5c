#pragma once
// How a grid cell is drawn after its handler had its say: the text, colours,
// weight and icon, and the kind of cell (plain, memo, button, hyperlink). Both
// grids draw their cells through CellLookDelegate.

#include <QColor>
#include <QIcon>
#include <QStyledItemDelegate>

#include <functional>
#include <optional>
#include <vector>

namespace talvo::dataaware {

enum TcxCellKind { ckText, ckMemo, ckButton, ckHyperLink };

struct CellLook {
    QString Text;
    QColor Background; // invalid: the grid's own
    QColor FontColor;
    bool Bold = false;
    QIcon Icon;        // drawn left of the text
    Qt::Alignment Alignment = {};
    TcxCellKind Kind = ckText;
};

// The width a column needs so that none of the given cells cuts its text, as the
// view's delegate draws each cell (format, handler's text, weight, icon, margins).
int contentWidth(const QAbstractItemView& view, const std::vector<QModelIndex>& cells);

// The rows a column fit measures: those on screen, or the first ones while the view
// is not shown yet; never more than `limit`, however long the list.
constexpr int kFitRowLimit = 100;

class CellLookDelegate : public QStyledItemDelegate {
public:
    // nullopt: the cell is drawn the default way (group rows, check boxes).
    using LookOf = std::function<std::optional<CellLook>(const QModelIndex& index)>;
    CellLookDelegate(QAbstractItemView& view, LookOf lookOf);

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

private:
    QAbstractItemView& view_;
    LookOf lookOf_;
};

} // namespace talvo::dataaware
