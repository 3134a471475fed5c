#pragma once
// The control grid (TDBCtrlGrid): one panel of data-aware controls repeated for
// each record, RowCount panels at a time, with a scroll bar over the records.
// The current record's panel holds the live controls, bound to the grid's data
// source; every other panel shows a read-only copy of its record. A click on a
// panel makes its record the current one; the arrow keys move through the records.

#include "platform/dataaware/DataSetModel.h"
#include "platform/ui/Keys.h"

#include <QColor>
#include <QFrame>

#include <functional>
#include <memory>
#include <vector>

class QScrollBar;
class QVBoxLayout;

namespace talvo::db {
class ClientDataSet;
}

namespace talvo::dataaware {

class TDBCtrlGrid : public QFrame, public ui::KeyEvents {
    Q_OBJECT
public:
    explicit TDBCtrlGrid(QWidget* parent = nullptr);
    TDBCtrlGrid(const QString& name, QWidget* parent);
    ~TDBCtrlGrid() override;

    DataSource* GetDataSource() const { return model_->dataSource(); }
    void SetDataSource(DataSource* source);

    // Builds the controls of one panel, bound to `source` (the panels are built
    // again when RowCount changes).
    using PanelBuilder = std::function<void(QWidget& Panel, DataSource* source)>;
    void SetPanelBuilder(PanelBuilder builder);

    // Panels shown at once.
    int RowCount() const { return rowCount_; }
    void SetRowCount(int rows);
    int PanelHeight() const { return panelHeight_; }
    void SetPanelHeight(int height);
    QColor SelectedColor() const { return selectedColor_; }
    void SetSelectedColor(const QColor& color);

    // The panel of the current record; -1 when the dataset is empty or closed.
    int PanelIndex() const;
    // Panels holding a record now, and the record (dataset row) of each.
    int PanelCount() const;
    QWidget* Panel(int index) const;
    int RecordOfPanel(int index) const;
    // The first record shown.
    int TopRecord() const { return top_; }

    std::function<void(QObject* Sender)> OnPanelClick;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    // Up, Down, Page Up and Page Down move through the records.
    void keyPressEvent(QKeyEvent* event) override;

private:
    struct Slot;
    void rebuildPanels();
    void refresh();
    void scrollTo(int top);
    void fillCopy(Slot& slot, int record);

    DataSetModel* model_;
    QVBoxLayout* column_;
    QScrollBar* scrollBar_;
    QWidget* panels_;
    PanelBuilder builder_;
    std::vector<std::unique_ptr<Slot>> slots_;
    int rowCount_ = 3;
    int panelHeight_ = 72;
    int top_ = 0;
    QColor selectedColor_ = QColor(255, 255, 225);
    bool refreshing_ = false;
};

} // namespace talvo::dataaware
