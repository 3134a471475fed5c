#pragma once
// The items of a radio group (plain or data-aware): radio buttons in a group box.

#include <QGroupBox>
#include <QStringList>

#include <vector>

class QButtonGroup;
class QGridLayout;
class QRadioButton;

namespace talvo::dataaware {

// Radio buttons in a group box, laid out column by column. The item's value is
// Values[i], or its caption when Values has no such line. An item can be disabled
// on its own.
class RadioItems {
public:
    RadioItems(QGroupBox& box, QObject* focusWatcher);
    const QStringList& Items() const { return items_; }
    void SetItems(const QStringList& items);
    const QStringList& Values() const { return values_; }
    void SetValues(const QStringList& values) { values_ = values; }
    int Columns() const { return columns_; }
    void SetColumns(int n);
    int ItemIndex() const;
    void SetItemIndex(int index);
    QString valueOf(int index) const;
    int indexOfValue(const QString& value) const;
    bool ItemEnabled(int index) const;
    void SetItemEnabled(int index, bool on);
    QRadioButton* Buttons(int index) const;
    QButtonGroup& group() const { return *group_; }

private:
    void rebuild();

    QGroupBox& box_;
    QObject* focusWatcher_;
    QStringList items_, values_;
    std::vector<bool> disabled_;
    int columns_ = 1;
    QButtonGroup* group_;
    QGridLayout* grid_;
};

} // namespace talvo::dataaware
