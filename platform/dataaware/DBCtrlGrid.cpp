/*
 * Shows a window of consecutive records as a column of like panels, with only the current record's
 * panel bound to the real data source. The model drives everything: its reloaded signal rebuilds
 * the panels, and its row and value signals lead to refresh, which settles the first record shown,
 * the scroll bar, the bindings and the colours. Clicks and keys only ask the model to move, and
 * the panels follow from its signals. Scrolling sets the window first and then pulls the current
 * record along. The refreshing_ flag stops the scroll bar updates made by refresh from coming back
 * as user scrolling.
 */
#include "platform/dataaware/DBCtrlGrid.h"

#include <QApplication>

#include "platform/dataaware/FieldBinder.h"
#include "platform/db/ClientDataSet.h"
#include "platform/ui/Guard.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QScrollBar>
#include <QVBoxLayout>
#include <QWheelEvent>

#include <algorithm>

namespace talvo::dataaware {

// One panel with the copy of the record it shows while it is not the current one.
struct TDBCtrlGrid::Slot {
    // Owned through its Qt parent, so code that drops a slot must also delete the panel.
    QFrame* panel = nullptr;
    // Null when the panel was built while there was no dataset. The copy is declared before
    // copySource so that the source pointing at it is destroyed first.
    std::unique_ptr<db::ClientDataSet> copy;
    std::unique_ptr<DataSource> copySource;
    // The dataset row shown, or -1 when the panel lies past the last record and is hidden.
    int record = -1;
};

TDBCtrlGrid::TDBCtrlGrid(QWidget* parent)
    : QFrame(parent), model_(new DataSetModel(this)), scrollBar_(new QScrollBar(Qt::Vertical, this)),
      panels_(new QWidget(this))
{
    setFrameShape(QFrame::StyledPanel);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(1, 1, 1, 1);
    row->setSpacing(0);
    column_ = new QVBoxLayout(panels_);
    column_->setContentsMargins(0, 0, 0, 0);
    column_->setSpacing(0);
    row->addWidget(panels_, 1);
    row->addWidget(scrollBar_);
    setFocusPolicy(Qt::StrongFocus);
    // Its scroll bar spans every record.
    model_->setReadsOnDemand(false);
    connect(model_, &DataSetModel::reloaded, this, &TDBCtrlGrid::rebuildPanels);
    connect(model_, &DataSetModel::currentRowChanged, this, &TDBCtrlGrid::refresh);
    connect(model_, &DataSetModel::valuesChanged, this, &TDBCtrlGrid::refresh);
    // Setting the range or value in refresh also emits valueChanged, so only changes made outside
    // refresh count as scrolling.
    connect(scrollBar_, &QScrollBar::valueChanged, this, [this](int v) {
        if (!refreshing_)
            scrollTo(v);
    });
    ui::attachKeyEvents(*this, *this);
}

TDBCtrlGrid::TDBCtrlGrid(const QString& name, QWidget* parent) : TDBCtrlGrid(parent)
{
    setObjectName(name);
}

// The slots_ member is destroyed right after this body, but Qt deletes child widgets later, in the
// QWidget destructor. Without the explicit delete the panels would outlive their copies. A deleted
// child leaves its parent's list, so it is not deleted twice.
TDBCtrlGrid::~TDBCtrlGrid()
{
    // The panels' controls unbind before the copies they show go.
    for (auto& s : slots_)
        delete s->panel;
}

void TDBCtrlGrid::SetDataSource(DataSource* source)
{
    model_->setDataSource(source);
}

// Controls are created only while panels are built, so a new builder takes effect through a full
// rebuild.
void TDBCtrlGrid::SetPanelBuilder(PanelBuilder builder)
{
    builder_ = std::move(builder);
    rebuildPanels();
}

// Zero or a negative count becomes one panel, so the window arithmetic can rely on rowCount_ being
// at least 1.
void TDBCtrlGrid::SetRowCount(int rows)
{
    rowCount_ = std::max(1, rows);
    rebuildPanels();
}

// Resizes the existing panels in place, since no control has to be made again; later rebuilds read
// panelHeight_.
void TDBCtrlGrid::SetPanelHeight(int height)
{
    panelHeight_ = std::max(8, height);
    for (auto& s : slots_)
        s->panel->setFixedHeight(panelHeight_);
}

void TDBCtrlGrid::SetSelectedColor(const QColor& color)
{
    selectedColor_ = color;
    refresh();
}

// Retires every panel and makes rowCount_ new ones, each with its own one-record copy when a
// dataset exists. The panels get their records and bindings only in the closing refresh.
void TDBCtrlGrid::rebuildPanels()
{
    // Without a dataset (closed, or freed while its window is being destroyed) the
    // panels stay as they are and hide: no widget is made then.
    if (!model_->dataSet() && !slots_.empty()) {
        for (auto& s : slots_)
            s->panel->hide();
        return;
    }
    // The old panels go once control returns to the event loop: a rebuild may come from
    // a signal of one of their own controls (a combo's change reloading the dataset),
    // which must not be deleted under itself. Their copies go with them.
    for (auto& s : slots_) {
        QFrame* panel = s->panel;
        panel->hide();
        std::shared_ptr<db::ClientDataSet> copy(std::move(s->copy));
        std::shared_ptr<DataSource> copySource(std::move(s->copySource));
        // The empty handler exists for its captures: they keep the copy and its source alive until
        // the panel, and the controls bound to them, are destroyed. Shared pointers are used
        // because slots_ is cleared long before that.
        connect(panel, &QObject::destroyed, [copy, copySource] {});
        if (panel->isAncestorOf(QApplication::focusWidget()))
            setFocus();
        panel->deleteLater();
    }
    slots_.clear();
    // Null here only when there were no panels before. The panels then get no copy, and the
    // builder binds them straight to the model's source.
    db::DataSet* ds = model_->dataSet();
    for (int i = 0; i < rowCount_; ++i) {
        auto slot = std::make_unique<Slot>();
        slot->panel = new QFrame(panels_);
        slot->panel->setObjectName(QStringLiteral("%1_Panel%2").arg(objectName()).arg(i));
        slot->panel->setFrameShape(QFrame::Box);
        slot->panel->setFixedHeight(panelHeight_);
        slot->panel->setAutoFillBackground(true);
        slot->panel->installEventFilter(this);
        if (ds) {
            // A copy with the dataset's fields and their formats, holding one record.
            slot->copy = std::make_unique<db::ClientDataSet>();
            // The field definitions must be in place before CreateDataSet, and the formats can be
            // copied only after it, when the copy's fields can be looked up by name.
            auto& defs = slot->copy->GetFieldDefs();
            for (const auto& f : ds->Fields())
                defs.Add(f->FieldName(), f->DataType(), f->Size());
            slot->copy->CreateDataSet();
            for (const auto& f : ds->Fields()) {
                db::Field* c = slot->copy->FieldByName(f->FieldName());
                c->SetDisplayFormat(f->DisplayFormat());
                c->SetEditMask(f->EditMask());
                c->SetDisplayLabel(f->DisplayLabel());
            }
            slot->copySource = std::make_unique<DataSource>();
            slot->copySource->SetDataSet(slot->copy.get());
            slot->copySource->SetAutoEdit(false);
        }
        if (builder_)
            builder_(*slot->panel, slot->copySource ? slot->copySource.get() : model_->dataSource());
        // Runs after the builder because findChildren sees only controls that already exist. The
        // filter on each of them lets a click on a control count as a click on its panel.
        for (QWidget* w : slot->panel->findChildren<QWidget*>())
            w->installEventFilter(this);
        column_->addWidget(slot->panel);
        slots_.push_back(std::move(slot));
    }
    column_->addStretch(1);
    refresh();
}

// Replaces the copy's single record with the values of the given row, matched by field name. The
// slot must have a copy; refresh checks that first.
void TDBCtrlGrid::fillCopy(Slot& slot, int record)
{
    db::ClientDataSet& c = *slot.copy;
    c.EmptyDataSet();
    c.Append();
    for (const auto& f : c.Fields())
        f->SetValue(model_->value(record, f->FieldName()));
    c.Post();
}

// Moves the window no further than needed to show the current record. With 3 panels, top_ 0 and
// current record 5, top_ becomes 3 and records 3 to 5 are shown. The clamp then keeps the window
// within the data: 4 records allow a top_ of at most 1.
void TDBCtrlGrid::refresh()
{
    if (refreshing_)
        return;
    refreshing_ = true;
    const int records = model_->rowCount();
    const int current = model_->currentRow();
    if (current >= 0 && current < top_)
        top_ = current;
    else if (current >= top_ + rowCount_)
        top_ = current - rowCount_ + 1;
    top_ = std::clamp(top_, 0, std::max(0, records - rowCount_));
    scrollBar_->setRange(0, std::max(0, records - rowCount_));
    scrollBar_->setPageStep(rowCount_);
    scrollBar_->setValue(top_);
    for (int i = 0; i < int(slots_.size()); ++i) {
        Slot& s = *slots_[std::size_t(i)];
        const int record = top_ + i;
        s.record = record < records ? record : -1;
        s.panel->setVisible(s.record >= 0);
        if (s.record < 0 || !s.copy)
            continue;
        // The live panel's copy is left as it was. It is filled again when another record becomes
        // current, before the controls are bound back to it.
        const bool live = record == current;
        if (!live)
            fillCopy(s, record);
        DataSource* bindTo = live ? model_->dataSource() : s.copySource.get();
        for (FieldBinder* b : s.panel->findChildren<FieldBinder*>())
            b->setDataSource(bindTo);
        // The normal colour comes from the grid's palette, since the panel's own may still hold
        // the selected colour from when it was live.
        QPalette p = s.panel->palette();
        p.setColor(QPalette::Window, live ? selectedColor_ : palette().color(QPalette::Window));
        s.panel->setPalette(p);
    }
    refreshing_ = false;
}

// Moves the window, and the current record only if it would drop out of view. With 3 panels and
// current record 0, scrolling to 2 makes record 2 current; with current record 9, scrolling to 4
// makes it 6.
void TDBCtrlGrid::scrollTo(int top)
{
    const int records = model_->rowCount();
    top = std::clamp(top, 0, std::max(0, records - rowCount_));
    if (top == top_)
        return;
    // The current record follows the scroll as far as it must to stay in view.
    const int current = model_->currentRow();
    // Set before moveTo, so that a refresh caused by the move finds the new record already in
    // view. If the move fails, the last refresh brings the window back to the record that is still
    // current.
    top_ = top;
    if (current >= 0 && (current < top || current >= top + rowCount_))
        ui::guarded([&] { model_->moveTo(current < top ? top : top + rowCount_ - 1); });
    refresh();
}

// Computed from the window: with top_ 3 and current record 5 the answer is 2.
int TDBCtrlGrid::PanelIndex() const
{
    const int current = model_->currentRow();
    return current >= 0 ? current - top_ : -1;
}

int TDBCtrlGrid::PanelCount() const
{
    return int(std::count_if(slots_.begin(), slots_.end(), [](const auto& s) { return s->record >= 0; }));
}

QWidget* TDBCtrlGrid::Panel(int index) const
{
    return index >= 0 && index < int(slots_.size()) ? slots_[std::size_t(index)]->panel : nullptr;
}

int TDBCtrlGrid::RecordOfPanel(int index) const
{
    return index >= 0 && index < int(slots_.size()) ? slots_[std::size_t(index)]->record : -1;
}

// Makes the clicked panel's record current before the control under the mouse gets the press. It
// returns false throughout, so the press still reaches that control.
bool TDBCtrlGrid::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::MouseButtonPress || !watched->isWidgetType())
        return false;
    for (const auto& s : slots_) {
        auto* w = static_cast<QWidget*>(watched);
        if (w != s->panel && !s->panel->isAncestorOf(w))
            continue;
        if (s->record >= 0 && s->record != model_->currentRow()) {
            // Taken by value because moving the record can lead to a rebuild that clears slots_.
            const int record = s->record;
            ui::guarded([&] { model_->moveTo(record); });
        }
        if (OnPanelClick)
            ui::guarded([this] { OnPanelClick(this); });
        // The loop must end here: the move or the handler may have replaced the slots it walks
        // through.
        break;
    }
    return false;
}

void TDBCtrlGrid::keyPressEvent(QKeyEvent* event)
{
    const int current = model_->currentRow();
    int to = current;
    switch (event->key()) {
    case Qt::Key_Up: to = current - 1; break;
    case Qt::Key_Down: to = current + 1; break;
    case Qt::Key_PageUp: to = current - rowCount_; break;
    case Qt::Key_PageDown: to = current + rowCount_; break;
    default:
        QFrame::keyPressEvent(event);
        return;
    }
    // Stops at both ends: with 3 panels and 10 records, Page Down from record 8 asks for 11 and
    // gets 9. With no current record nothing moves, yet the key is still accepted.
    to = std::clamp(to, 0, std::max(0, model_->rowCount() - 1));
    if (current >= 0 && to != current)
        ui::guarded([&] { model_->moveTo(to); });
    event->accept();
}

// One wheel event moves the window by one record, whatever the size of the turn; scrollTo keeps it
// in range.
void TDBCtrlGrid::wheelEvent(QWheelEvent* event)
{
    scrollTo(top_ + (event->angleDelta().y() < 0 ? 1 : -1));
    event->accept();
}

} // namespace talvo::dataaware
