/*
 * Keeps a grid of radio buttons in step with a list of captions. A button's id in the group is its
 * item index, so the checked id is the selected index and -1 means none. SetItems() and
 * SetColumns() both go through rebuild(), which deletes and recreates the buttons: pointers from
 * Buttons() do not survive that, while the selection does as long as its index still exists.
 */
#include "platform/dataaware/RadioItems.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QRadioButton>

#include <stdexcept>
#include <string>

namespace talvo::dataaware {

RadioItems::RadioItems(QGroupBox& box, QObject* focusWatcher)
    : box_(box), focusWatcher_(focusWatcher), group_(new QButtonGroup(&box)), grid_(new QGridLayout(&box))
{
    grid_->setContentsMargins(8, 4, 8, 4);
}

void RadioItems::SetItems(const QStringList& items)
{
    items_ = items;
    // Sized before rebuild(), which reads one flag per item; new items all start enabled.
    disabled_.assign(std::size_t(items.size()), false);
    rebuild();
}

void RadioItems::SetColumns(int n)
{
    // At least 1, since rebuild() divides by it.
    columns_ = std::max(1, n);
    rebuild();
}

void RadioItems::rebuild()
{
    const int keep = ItemIndex();
    for (QAbstractButton* b : group_->buttons()) {
        group_->removeButton(b);
        delete b;
    }
    // Column by column, as the original fills them.
    const int rows = (int(items_.size()) + columns_ - 1) / columns_;
    // Rows are rounded up: 7 items in 3 columns give (7 + 2) / 3 = 3 rows, so item 4 lands in row
    // 1, column 1.
    for (int i = 0; i < items_.size(); ++i) {
        auto* b = new QRadioButton(items_[i], &box_);
        b->setObjectName(QStringLiteral("%1_%2").arg(box_.objectName()).arg(i));
        if (focusWatcher_)
            b->installEventFilter(focusWatcher_);
        b->setEnabled(!disabled_[std::size_t(i)]);
        group_->addButton(b, i);
        grid_->addWidget(b, rows ? i % rows : 0, rows ? i / rows : 0);
    }
    if (keep >= 0 && keep < items_.size())
        group_->button(keep)->setChecked(true);
}

int RadioItems::ItemIndex() const
{
    return group_->checkedId();
}

void RadioItems::SetItemIndex(int index)
{
    if (QAbstractButton* b = group_->button(index)) {
        b->setChecked(true);
        return;
    }
    // An exclusive group refuses to uncheck its checked button, so exclusivity is lifted while all
    // are cleared.
    group_->setExclusive(false);
    for (QAbstractButton* b : group_->buttons())
        b->setChecked(false);
    group_->setExclusive(true);
}

QString RadioItems::valueOf(int index) const
{
    if (index < 0)
        return {};
    // With items A and B and the single value 1, index 0 gives 1 and index 1 gives B.
    return index < values_.size() ? values_[index] : items_.value(index);
}

int RadioItems::indexOfValue(const QString& value) const
{
    for (int i = 0; i < items_.size(); ++i)
        if (valueOf(i) == value)
            return i;
    return -1;
}

bool RadioItems::ItemEnabled(int index) const
{
    return index >= 0 && index < int(disabled_.size()) && !disabled_[std::size_t(index)];
}

void RadioItems::SetItemEnabled(int index, bool on)
{
    if (index < 0 || index >= int(disabled_.size()))
        throw std::out_of_range("List index out of bounds (" + std::to_string(index) + ")");
    disabled_[std::size_t(index)] = !on;
    group_->button(index)->setEnabled(on);
}

QRadioButton* RadioItems::Buttons(int index) const
{
    return qobject_cast<QRadioButton*>(group_->button(index));
}

} // namespace talvo::dataaware
