/*
 * Shows the rows of a DataSetModel as a tree that can be sorted, grouped and given group footers.
 * GroupedRowsModel builds nodes over the source's record numbers and passes record cells through
 * to the source; the view holds the sort, group, footer and band settings the model reads. A
 * change to sorting, grouping or group footers must be followed by rebuild(), which replaces the
 * nodes. The view and the dataset keep each other's current record in step, with syncing_ stopping
 * the echo. Column widths are fitted later, from the event loop.
 */
#include "platform/dataaware/CxGrid.h"

#include "platform/ui/Guard.h"

#include <QApplication>
#include <QDateTime>
#include <QHeaderView>
#include <QMouseEvent>
#include <QPainter>
#include <QResizeEvent>
#include <QScrollBar>
#include <QTimer>
#include <QSet>

#include <algorithm>
#include <unordered_map>

namespace talvo::dataaware {

namespace {

// Nulls first, then numbers, dates and texts in their own order.
int compareValues(const QVariant& a, const QVariant& b)
{
    // Null against 5 gives 0 - 1 = -1, so the null comes first; two nulls give 0 and fall into the
    // same group.
    if (a.isNull() || b.isNull())
        return int(!a.isNull()) - int(!b.isNull());
    const auto numeric = [](const QVariant& v) {
        switch (v.typeId()) {
        case QMetaType::Int:
        case QMetaType::UInt:
        case QMetaType::LongLong:
        case QMetaType::ULongLong:
        case QMetaType::Double:
        case QMetaType::Float:
            return true;
        default:
            return false;
        }
    };
    // Different numeric types compare by value, so an integer 2 equals a double 2.0.
    if (numeric(a) && numeric(b)) {
        const double x = a.toDouble(), y = b.toDouble();
        return x < y ? -1 : (x > y ? 1 : 0);
    }
    if (a.typeId() == QMetaType::QDateTime && b.typeId() == QMetaType::QDateTime) {
        const QDateTime x = a.toDateTime(), y = b.toDateTime();
        return x < y ? -1 : (x > y ? 1 : 0);
    }
    // Everything else compares as text in the user's locale, mixed pairs included, such as a
    // number against a string.
    return QString::localeAwareCompare(a.toString(), b.toString());
}

} // namespace

// ---- the rows as the view shows them: a tree of groups, records and group footers ---

class GroupedRowsModel : public QAbstractItemModel {
public:
    // One row of the tree. Model indexes carry a pointer to their Node, so nodes are held by
    // unique_ptr and keep their address while the children vector grows. The record number stays
    // -1 except on Record rows.
    struct Node {
        enum Kind { Root, Group, Record, Footer };
        Kind kind = Root;
        int record = -1;
        int column = -1; // group rows: the grouping column
        QVariant key;
        QString keyText;
        std::vector<int> records; // group rows: every record under the group
        Node* parent = nullptr;
        // Position among the parent's children, kept so that indexOf() need not search for it.
        int row = 0;
        std::vector<std::unique_ptr<Node>> children;
    };

    GroupedRowsModel(TcxGridDBTableView& view, DataSetModel& source)
        : QAbstractItemModel(&view), view_(view), source_(source)
    {
        connect(&source, &QAbstractItemModel::modelReset, this, &GroupedRowsModel::rebuild);
        connect(&source, &QAbstractItemModel::rowsInserted, this,
                [this](const QModelIndex&, int first, int last) { sourceRowsInserted(first, last); });
        // Repaints a changed record where it stands. It is neither sorted nor grouped again until
        // the next rebuild().
        connect(&source, &QAbstractItemModel::dataChanged, this,
                [this](const QModelIndex& from, const QModelIndex& to) {
                    for (int r = from.row(); r <= to.row(); ++r)
                        if (auto it = byRecord_.find(r); it != byRecord_.end())
                            emit dataChanged(indexOf(it->second, 0), indexOf(it->second, columnCount() - 1));
                });
    }

    const Node& root() const { return root_; }

    Node* node(const QModelIndex& index) const
    {
        // An invalid index stands for the root, as in any item model, so callers can pass a parent
        // index without testing it.
        return index.isValid() ? static_cast<Node*>(index.internalPointer()) : const_cast<Node*>(&root_);
    }

    QModelIndex indexOf(const Node* n, int column) const
    {
        if (!n || n == &root_)
            return {};
        return createIndex(n->row, column, const_cast<Node*>(n));
    }

    QModelIndex indexOfRecord(int record) const
    {
        auto it = byRecord_.find(record);
        return it == byRecord_.end() ? QModelIndex() : indexOf(it->second, 0);
    }

    // Unsorted and ungrouped, the rows are read as the view scrolls; a sort, a group or
    // a group footer needs every row.
    bool flat() const
    {
        return view_.groupColumns_.empty() && (view_.sortColumn_ < 0 || view_.sortOrder_ == soNone);
    }

    bool canFetchMore(const QModelIndex& parent) const override
    {
        // Only the top level grows on demand. A sorted or grouped tree has already asked for all
        // its rows in rebuild().
        return !parent.isValid() && flat() && source_.canFetchMore();
    }

    void fetchMore(const QModelIndex& parent) override
    {
        // The rows come back through the source's rowsInserted signal, and sourceRowsInserted()
        // adds the nodes.
        if (!parent.isValid())
            source_.fetchMore();
    }

    void sourceRowsInserted(int first, int last)
    {
        // The fetchAll() inside rebuild() raises this signal too; without the flag, each batch it
        // reads would start another rebuild.
        if (rebuilding_)
            return;
        // Rows read further down join the end of a flat list; anything else is built again.
        if (!flat() || first != int(root_.children.size())) {
            rebuild();
            return;
        }
        // Plain append: with 50 nodes present, source rows 50 to 99 arrive with first = 50 and
        // become tree rows 50 to 99, so record and row numbers stay equal.
        beginInsertRows({}, first, last);
        for (int r = first; r <= last; ++r) {
            auto n = std::make_unique<Node>();
            n->kind = Node::Record;
            n->record = r;
            byRecord_[r] = add(root_, std::move(n));
        }
        endInsertRows();
    }

    // Replaces the whole tree from the source's rows and the view's current settings. Node
    // pointers and model indexes taken before the call are invalid after it.
    void rebuild()
    {
        if (!flat()) {
            rebuilding_ = true;
            // Whether the fetch succeeded is not examined: the tree is built from the rows the
            // source holds afterwards.
            ui::guarded(&view_, [this] { source_.fetchAll(); });
            rebuilding_ = false;
        }
        // Must be read before the reset, while the old nodes exist and the view still knows which
        // of them are open.
        const QSet<QString> expanded = expandedGroups();
        beginResetModel();
        root_.children.clear();
        byRecord_.clear();
        std::vector<int> records(std::size_t(source_.rowCount()));
        for (std::size_t r = 0; r < records.size(); ++r)
            records[r] = int(r);
        const int sortColumn = view_.sortColumn_;
        if (sortColumn >= 0 && view_.sortOrder_ != soNone) {
            const bool down = view_.sortOrder_ == soDescending;
            // A stable sort on record numbers, so equal values keep the dataset's order.
            // Descending uses c > 0 instead of reversing the result, which keeps that order for
            // ties as well: values 5, 7, 5 in records 0, 1, 2 give 1, 0, 2.
            std::stable_sort(records.begin(), records.end(), [&](int a, int b) {
                const int c = compareValues(source_.value(a, sortColumn), source_.value(b, sortColumn));
                return down ? c > 0 : c < 0;
            });
        }
        build(root_, records, 0);
        endResetModel();
        // Comes after endResetModel(), because the view drops its expansion and span state during
        // the reset.
        restore(root_, expanded, QString());
    }

    QModelIndex index(int row, int column, const QModelIndex& parent = {}) const override
    {
        const Node* p = node(parent);
        if (row < 0 || row >= int(p->children.size()) || column < 0 || column >= columnCount())
            return {};
        return createIndex(row, column, p->children[std::size_t(row)].get());
    }

    QModelIndex parent(const QModelIndex& index) const override
    {
        if (!index.isValid())
            return {};
        return indexOf(node(index)->parent, 0);
    }

    int rowCount(const QModelIndex& parent = {}) const override
    {
        // Children hang under column 0 only, the usual convention for tree models.
        if (parent.column() > 0)
            return 0;
        return int(node(parent)->children.size());
    }

    int columnCount(const QModelIndex& = {}) const override { return source_.columnCount(); }

    QVariant data(const QModelIndex& index, int role) const override
    {
        const Node* n = node(index);
        switch (n->kind) {
        case Node::Record:
            // Looked up by record number, not by tree row, since the two differ once the view is
            // sorted or grouped.
            return source_.data(source_.index(n->record, index.column()), role);
        case Node::Group:
            if (role == Qt::DisplayRole && index.column() == 0)
                return groupText(*n);
            if (role == Qt::FontRole) {
                QFont f = view_.font();
                f.setBold(true);
                return f;
            }
            return {};
        case Node::Footer:
            if (role == Qt::DisplayRole)
                return footerCell(*n->parent, index.column());
            if (role == Qt::TextAlignmentRole)
                return int(Qt::AlignRight | Qt::AlignVCenter);
            if (role == Qt::BackgroundRole)
                return view_.palette().color(QPalette::Button);
            if (role == Qt::FontRole) {
                QFont f = view_.font();
                f.setBold(true);
                return f;
            }
            return {};
        case Node::Root:
            break;
        }
        return {};
    }

    bool setData(const QModelIndex& index, const QVariant& value, int role) override
    {
        const Node* n = node(index);
        // Group and footer rows refuse edits.
        return n->kind == Node::Record && source_.setData(source_.index(n->record, index.column()), value, role);
    }

    Qt::ItemFlags flags(const QModelIndex& index) const override
    {
        const Node* n = node(index);
        if (n->kind == Node::Record)
            return source_.flags(source_.index(n->record, index.column()));
        return index.isValid() ? Qt::ItemIsEnabled | Qt::ItemIsSelectable : Qt::NoItemFlags;
    }

    QVariant headerData(int section, Qt::Orientation orientation, int role) const override
    {
        return source_.headerData(section, orientation, role);
    }

    QString groupText(const Node& n) const
    {
        const QString caption = source_.headerData(n.column, Qt::Horizontal, Qt::DisplayRole).toString();
        // Reads like "State : SP (12)". The count covers all records below the group, those in
        // nested groups included.
        return QStringLiteral("%1 : %2 (%3)").arg(caption, n.keyText).arg(n.records.size());
    }

    QString footerCell(const Node& group, int column) const
    {
        // Matched by field name regardless of case; the first footer item for the field is used,
        // and a column without one stays blank.
        const QString field = source_.shownColumn(column).fieldName;
        for (const FooterItem& item : view_.groupFooter_)
            if (item.fieldName.compare(field, Qt::CaseInsensitive) == 0)
                return footerText(source_, group.records, item);
        return {};
    }

private:
    // Splits the records by the grouping column of this level and calls itself for each part. Past
    // the last level the records become leaf rows, so with no grouping columns the root holds them
    // directly. The order within a part is the order in which the records came in.
    void build(Node& parent, const std::vector<int>& records, std::size_t level)
    {
        const auto& groups = view_.groupColumns_;
        if (level >= groups.size()) {
            for (int r : records) {
                auto n = std::make_unique<Node>();
                n->kind = Node::Record;
                n->record = r;
                add(parent, std::move(n));
                byRecord_[r] = parent.children.back().get();
            }
            return;
        }
        const int column = groups[level];
        // Groups in the order of their values (the column's own sort order), records
        // inside each in the order the view sorts them.
        std::vector<std::pair<QVariant, std::vector<int>>> parts;
        for (int r : records) {
            const QVariant v = source_.value(r, column);
            // A linear search through the distinct values found so far, by the same comparison as
            // the sort, so values that compare equal share a group. Its cost grows with records
            // times distinct values.
            auto it = std::find_if(parts.begin(), parts.end(),
                                   [&](const auto& p) { return compareValues(p.first, v) == 0; });
            if (it == parts.end())
                parts.push_back({v, {r}});
            else
                it->second.push_back(r);
        }
        // Groups run upwards unless this very column is sorted descending; a sort on another
        // column orders the records inside the groups.
        const bool down = view_.sortColumn_ == column && view_.sortOrder_ == soDescending;
        std::stable_sort(parts.begin(), parts.end(), [&](const auto& a, const auto& b) {
            const int c = compareValues(a.first, b.first);
            return down ? c > 0 : c < 0;
        });
        for (auto& [key, rows] : parts) {
            auto g = std::make_unique<Node>();
            g->kind = Node::Group;
            g->column = column;
            g->key = key;
            // The heading takes the text of the group's first record. A part is created with one
            // record in it, so front() is valid.
            g->keyText = source_.displayText(rows.front(), column);
            g->records = rows;
            Node* group = add(parent, std::move(g));
            build(*group, rows, level + 1);
            // Added after the group's content, so the footer is its last row. With two levels,
            // each inner group ends with its own footer and the outer footer follows the last of
            // them.
            if (!view_.groupFooter_.empty()) {
                auto f = std::make_unique<Node>();
                f->kind = Node::Footer;
                add(*group, std::move(f));
            }
        }
    }

    Node* add(Node& parent, std::unique_ptr<Node> child)
    {
        child->parent = &parent;
        // The size before the push is the new child's position. Children are appended or cleared
        // together, so stored rows stay right.
        child->row = int(parent.children.size());
        parent.children.push_back(std::move(child));
        return parent.children.back().get();
    }

    static QString pathOf(const QString& parentPath, const Node& n)
    {
        // Identifies a group across rebuilds by the column and text of each level, as node
        // pointers do not survive. Column 2 "SP" holding column 4 "Santos" gives "2=SP" and
        // "4=Santos", each preceded by the separator character 0x1f.
        return parentPath + QChar(0x1f) + QString::number(n.column) + u'=' + n.keyText;
    }

    QSet<QString> expandedGroups() const
    {
        QSet<QString> out;
        std::function<void(const Node&, const QString&)> walk = [&](const Node& p, const QString& path) {
            for (const auto& c : p.children)
                if (c->kind == Node::Group) {
                    const QString mine = pathOf(path, *c);
                    if (view_.isExpanded(indexOf(c.get(), 0)))
                        out.insert(mine);
                    walk(*c, mine);
                }
        };
        walk(root_, QString());
        return out;
    }

    void restore(const Node& p, const QSet<QString>& expanded, const QString& path)
    {
        for (const auto& c : p.children)
            if (c->kind == Node::Group) {
                const QString mine = pathOf(path, *c);
                const QModelIndex i = indexOf(c.get(), 0);
                // Spans are lost with the old indexes, so they are set again for each group row to
                // let its heading run across the columns.
                view_.setFirstColumnSpanned(c->row, indexOf(&p, 0), true);
                if (expanded.contains(mine))
                    view_.setExpanded(i, true);
                // Visits closed groups too, so an open group inside a closed one is still open
                // when its parent is expanded later.
                restore(*c, expanded, mine);
            }
    }

    TcxGridDBTableView& view_;
    DataSetModel& source_;
    Node root_;
    // Finds a record's node without a search. The pointers are borrowed from the tree, so this map
    // is cleared whenever the nodes are.
    std::unordered_map<int, Node*> byRecord_;
    bool rebuilding_ = false;
};

using Node = GroupedRowsModel::Node;

// ---- columns ------------------------------------------------------------------------

QString TcxGridColumn::FieldName() const
{
    return view_.source().shownColumn(index_).fieldName;
}

QString TcxGridColumn::Caption() const
{
    return view_.source().headerData(index_, Qt::Horizontal, Qt::DisplayRole).toString();
}

db::Field* TcxGridColumn::Field() const
{
    return view_.source().columnField(index_);
}

bool TcxGridColumn::Visible() const
{
    return visible_;
}

void TcxGridColumn::SetVisible(bool on)
{
    // Remembered apart from the header's hidden state, because a grouped column is hidden as well
    // and must return to this setting when ungrouped.
    visible_ = on;
    view_.applyHidden(index_);
}

int TcxGridColumn::Width() const
{
    return view_.columnWidth(index_);
}

void TcxGridColumn::SetWidth(int w)
{
    view_.setColumnWidth(index_, w);
}

int TcxGridColumn::GroupIndex() const
{
    const auto& g = view_.groupColumns_;
    const auto it = std::find(g.begin(), g.end(), index_);
    return it == g.end() ? -1 : int(it - g.begin());
}

void TcxGridColumn::SetGroupIndex(int index)
{
    std::vector<int> g = view_.groupColumns_;
    // The column is taken out first and then inserted into what remains: with groups {2, 5},
    // moving column 2 to index 1 gives {5, 2}. An index past the end appends, and a negative one
    // leaves the column ungrouped.
    g.erase(std::remove(g.begin(), g.end(), index_), g.end());
    if (index >= 0)
        g.insert(g.begin() + std::min<std::size_t>(std::size_t(index), g.size()), index_);
    view_.SetGroupColumns(g);
}

TcxSortOrder TcxGridColumn::SortOrder() const
{
    return view_.sortColumn_ == index_ ? view_.sortOrder_ : soNone;
}

void TcxGridColumn::SetSortOrder(TcxSortOrder order)
{
    view_.SortBy(index_, order);
}

void TcxGridColumn::SetKind(TcxCellKind kind)
{
    kind_ = kind;
    view_.viewport()->update();
}

void TcxGridColumn::SetBandIndex(int band)
{
    band_ = band;
    view_.header()->viewport()->update();
}

QVariant TcxCustomDrawCellInfo::Value(const QString& fieldName) const
{
    return View ? View->source().value(RecordIndex, fieldName) : QVariant();
}

// ---- drawing ------------------------------------------------------------------------

// Column headers under their band headers.
class TcxGridDBTableView::BandHeader : public QHeaderView {
public:
    explicit BandHeader(TcxGridDBTableView& view) : QHeaderView(Qt::Horizontal, &view), view_(view) {}

    QSize sizeHint() const override
    {
        QSize s = QHeaderView::sizeHint();
        // Twice the normal height once bands exist: captions above, column titles below.
        if (!view_.bands_.isEmpty())
            s.setHeight(s.height() * 2);
        return s;
    }

protected:
    void paintSection(QPainter* p, const QRect& rect, int logicalIndex) const override
    {
        if (view_.bands_.isEmpty()) {
            QHeaderView::paintSection(p, rect, logicalIndex);
            return;
        }
        // Titles move to the lower half; paintEvent() fills the upper half afterwards.
        QHeaderView::paintSection(p, rect.adjusted(0, rect.height() / 2, 0, 0), logicalIndex);
    }

    void paintEvent(QPaintEvent* e) override
    {
        QHeaderView::paintEvent(e);
        if (view_.bands_.isEmpty())
            return;
        QPainter p(viewport());
        const int half = height() / 2;
        for (int b = 0; b < view_.bands_.size(); ++b) {
            // A band stretches from its leftmost to its rightmost visible column: sections at 0
            // and 100, 100 and 60 wide, give a caption from 0 to 160. If none is visible, left
            // stays above right and the band is skipped.
            int left = INT_MAX, right = INT_MIN;
            for (int c = 0; c < count(); ++c) {
                if (isSectionHidden(c) || view_.Columns(c)->BandIndex() != b)
                    continue;
                left = std::min(left, sectionViewportPosition(c));
                right = std::max(right, sectionViewportPosition(c) + sectionSize(c));
            }
            if (left > right)
                continue;
            QStyleOptionHeader opt;
            initStyleOption(&opt);
            opt.rect = QRect(left, 0, right - left, half);
            opt.text = view_.bands_[b];
            opt.textAlignment = Qt::AlignCenter;
            opt.section = b;
            style()->drawControl(QStyle::CE_Header, &opt, &p, this);
        }
    }

private:
    TcxGridDBTableView& view_;
};

// ---- the view -----------------------------------------------------------------------

TcxGridDBTableView::TcxGridDBTableView(QWidget* parent)
    : QTreeView(parent), source_(new DataSetModel(this)), model_(new GroupedRowsModel(*this, *source_)),
      bandHeader_(new BandHeader(*this))
{
    setHeader(bandHeader_);
    setModel(model_);
    setItemDelegate(new CellLookDelegate(*this, [this](const QModelIndex& index) -> std::optional<CellLook> {
        const Node* n = model_->node(index);
        // Group and footer rows are drawn the default way, from the model's own roles.
        if (n->kind != Node::Record)
            return std::nullopt;
        return cellLook(n->record, index.column());
    }));
    setUniformRowHeights(false);
    setAlternatingRowColors(true);
    setAllColumnsShowFocus(true);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setExpandsOnDoubleClick(true);
    header()->setSectionsClickable(true);
    header()->setSectionsMovable(false);
    header()->setStretchLastSection(false);
    header()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    connect(header(), &QHeaderView::sectionClicked, this, [this](int section) {
        // The first click on a column sorts it ascending, the next descending, then ascending
        // again. A header click does not return to the unsorted state.
        const TcxSortOrder next = sortColumn_ == section && sortOrder_ == soAscending ? soDescending : soAscending;
        SortBy(section, next);
    });
    connect(this, &QAbstractItemView::clicked, this, &TcxGridDBTableView::cellClicked);
    connect(source_, &DataSetModel::reloaded, this, &TcxGridDBTableView::rebuildColumns);
    connect(source_, &DataSetModel::currentRowChanged, this, [this](int row) { followDataSet(row); });
    // After the event that set things up: a window's AfterOpen sets its widths after
    // the rows load.
    connect(source_, &DataSetModel::reloaded, this, &TcxGridDBTableView::scheduleFit);
    connect(source_, &DataSetModel::valuesChanged, this, &TcxGridDBTableView::scheduleFit);
    connect(model_, &QAbstractItemModel::rowsInserted, this, &TcxGridDBTableView::scheduleFit);
    connect(model_, &QAbstractItemModel::modelReset, this, &TcxGridDBTableView::scheduleFit);
    connect(this, &QTreeView::expanded, this, &TcxGridDBTableView::scheduleFit);
    connect(verticalScrollBar(), &QScrollBar::valueChanged, this, &TcxGridDBTableView::scheduleFit);
    connect(header(), &QHeaderView::sectionResized, this, [this] {
        // A width a person drags is theirs; one a window sets is followed by the fit.
        if (!fitting_ && QApplication::mouseButtons() == Qt::NoButton)
            scheduleFit();
    });
    ui::attachKeyEvents(*this, *this);
}

TcxGridDBTableView::~TcxGridDBTableView() = default;

DataSource* TcxGridDBTableView::GetDataSource() const
{
    return source_->dataSource();
}

void TcxGridDBTableView::SetDataSource(DataSource* source)
{
    source_->setDataSource(source);
}

void TcxGridDBTableView::SetColumns(const std::vector<ColumnSpec>& columns)
{
    source_->setColumns(columns);
}

void TcxGridDBTableView::rebuildColumns()
{
    const int n = source_->columnCountShown();
    // The column objects survive a reload with the same number of columns. When the number
    // changes, pointers from Columns() become invalid, and grouping is dropped because its indexes
    // refer to the old set.
    if (int(columns_.size()) != n) {
        columns_.clear();
        groupColumns_.clear();
        for (int i = 0; i < n; ++i)
            columns_.push_back(std::make_unique<TcxGridColumn>(*this, i));
        if (sortColumn_ >= n)
            sortColumn_ = -1;
        // The old tree may still be grouped by the indexes just cleared.
        model_->rebuild();
    }
    const QFontMetrics fm(font());
    for (int c = 0; c < n; ++c) {
        const db::Field* f = source_->columnField(c);
        const int chars = f ? std::clamp(f->DisplayWidth(), 4, 40) : 10;
        const int title = fm.horizontalAdvance(source_->headerData(c, Qt::Horizontal, Qt::DisplayRole).toString());
        // Applies to columns still at zero or at the header's default width, so widths set
        // elsewhere are kept. With digits 7 pixels wide, a display width of 60 is cut to 40 and
        // gives 40 * 7 + 12 = 292, or more if the title is longer.
        if (columnWidth(c) <= 0 || columnWidth(c) == header()->defaultSectionSize())
            setColumnWidth(c, std::max(fm.horizontalAdvance(u'0') * chars, title) + 12);
        applyHidden(c);
    }
}

void TcxGridDBTableView::scheduleFit()
{
    // Several signals can ask for a fit during one event; the flag merges them into a single run.
    if (fitPending_)
        return;
    fitPending_ = true;
    QTimer::singleShot(0, this, [this] {
        // Cleared before the fit, so a request made during it can be scheduled. With the view as
        // the timer's context, nothing runs after the view is destroyed.
        fitPending_ = false;
        FitColumnsToContent();
    });
}

// Widens columns to the content of the measured rows and never narrows them, so scrolling does not
// make widths jump back and forth.
void TcxGridDBTableView::FitColumnsToContent()
{
    const int n = model_->columnCount();
    if (n == 0)
        return;
    // The rows on screen; before the view shows, the first ones.
    std::vector<QModelIndex> rows;
    QModelIndex i = isVisible() ? indexAt(QPoint(1, 1)) : model_->index(0, 0);
    const int bottom = viewport()->height();
    for (; i.isValid() && int(rows.size()) < kFitRowLimit; i = indexBelow(i)) {
        if (isVisible() && visualRect(i).top() >= bottom)
            break;
        // A spanned heading runs across the columns, so its length must not widen the first one.
        if (!isFirstColumnSpanned(i.row(), i.parent()))
            rows.push_back(i);
    }
    // The walk above goes through the view's layout; if it yields nothing before the view is
    // shown, top-level rows are taken straight from the model.
    if (!isVisible() && rows.empty())
        for (int r = 0; r < std::min(model_->rowCount(), kFitRowLimit); ++r)
            if (!isFirstColumnSpanned(r, {}))
                rows.push_back(model_->index(r, 0));
    // setColumnWidth() below emits sectionResized, whose handler would otherwise schedule another
    // fit.
    fitting_ = true;
    for (int c = 0; c < n; ++c) {
        if (isColumnHidden(c) || columnWidth(c) <= 0)
            continue;
        std::vector<QModelIndex> cells;
        int indent = 0;
        for (const QModelIndex& r : rows) {
            cells.push_back(r.siblingAtColumn(c));
            // The first column also carries the tree's indentation. A record inside two groups
            // with root decoration has depth 3, so at 20 pixels a level it needs 60 more.
            if (c == header()->logicalIndex(0)) {
                int depth = rootIsDecorated() ? 1 : 0;
                for (QModelIndex p = r.parent(); p.isValid(); p = p.parent())
                    ++depth;
                indent = std::max(indent, depth * indentation());
            }
        }
        int need = contentWidth(*this, cells) + indent;
        if (!header()->isHidden())
            need = std::max(need, header()->sectionSizeHint(c));
        if (columnWidth(c) < need)
            setColumnWidth(c, need);
    }
    fitting_ = false;
}

void TcxGridDBTableView::resizeEvent(QResizeEvent* event)
{
    QTreeView::resizeEvent(event);
    // A taller view uncovers rows that have not been measured yet.
    if (event->size().height() > event->oldSize().height())
        scheduleFit();
}

void TcxGridDBTableView::applyHidden(int column)
{
    const TcxGridColumn* c = Columns(column);
    // A column used for grouping is hidden even when set visible, since the group heading already
    // shows its value.
    if (c)
        setColumnHidden(column, !c->Visible() || c->GroupIndex() >= 0);
}

TcxGridColumn* TcxGridDBTableView::Columns(int index) const
{
    if (index < 0 || index >= int(columns_.size()))
        return nullptr;
    return columns_[std::size_t(index)].get();
}

TcxGridColumn* TcxGridDBTableView::GetColumnByFieldName(const QString& fieldName) const
{
    for (const auto& c : columns_)
        if (c->FieldName().compare(fieldName, Qt::CaseInsensitive) == 0)
            return c.get();
    return nullptr;
}

void TcxGridDBTableView::SetGroupColumns(const std::vector<int>& columns)
{
    groupColumns_.clear();
    // Indexes outside the current columns are dropped silently; the order of the rest sets the
    // nesting, outermost first.
    for (int c : columns)
        if (c >= 0 && c < ColumnCount())
            groupColumns_.push_back(c);
    for (int c = 0; c < ColumnCount(); ++c)
        applyHidden(c);
    setRootIsDecorated(!groupColumns_.empty());
    model_->rebuild();
    // The reset loses the current row, so it is set again from the dataset, without scrolling or
    // opening groups.
    followDataSet(source_->currentRow(), false);
}

void TcxGridDBTableView::FullExpand()
{
    expandAll();
}

void TcxGridDBTableView::FullCollapse()
{
    collapseAll();
}

void TcxGridDBTableView::SortBy(int column, TcxSortOrder order)
{
    if (column < 0 || column >= ColumnCount())
        return;
    // Sorting by soNone stores -1, which lets flat() see the view as unsorted.
    sortColumn_ = order == soNone ? -1 : column;
    sortOrder_ = order;
    header()->setSortIndicatorShown(order != soNone);
    header()->setSortIndicator(column, order == soDescending ? Qt::DescendingOrder : Qt::AscendingOrder);
    model_->rebuild();
    followDataSet(source_->currentRow(), false);
    // Called after the rebuild, so a handler that walks the rows meets them in the new order.
    if (OnSortChanged)
        ui::guarded([this] { OnSortChanged(this); });
}

// Collects rows from top to bottom, depth first, entering open nodes only; what a closed group
// holds is left out.
void TcxGridDBTableView::visibleRows(const QModelIndex& parent, std::vector<QModelIndex>& out) const
{
    for (int r = 0; r < model_->rowCount(parent); ++r) {
        const QModelIndex i = model_->index(r, 0, parent);
        out.push_back(i);
        if (isExpanded(i))
            visibleRows(i, out);
    }
}

// Row numbers used by Rows(), RowValue() and the other row methods are positions in this list. It
// is built anew on each call, so expanding or collapsing a group shifts the numbers after it.
std::vector<QModelIndex> TcxGridDBTableView::shownRows() const
{
    // The rows as a handler walks them: every one of the result.
    source_->fetchAll();
    std::vector<QModelIndex> out;
    visibleRows({}, out);
    return out;
}

int TcxGridDBTableView::RowCount() const
{
    return int(shownRows().size());
}

TcxGridRow TcxGridDBTableView::Rows(int index) const
{
    const std::vector<QModelIndex> rows = shownRows();
    // Rows() throws for a bad index, whereas RowValue() and RowDisplayText() return an empty
    // result.
    if (index < 0 || index >= int(rows.size()))
        throw std::out_of_range("List index out of bounds (" + std::to_string(index) + ")");
    const QModelIndex i = rows[std::size_t(index)];
    const Node* n = model_->node(i);
    TcxGridRow row;
    row.IsGroup = n->kind == Node::Group;
    row.IsFooter = n->kind == Node::Footer;
    // Level counts the groups above the row: 0 for an outermost group, 2 for a record inside two
    // groups.
    for (const Node* p = n->parent; p && p->kind != Node::Root; p = p->parent)
        ++row.Level;
    row.RecordIndex = n->record;
    row.Expanded = row.IsGroup && isExpanded(i);
    if (row.IsGroup)
        row.GroupText = model_->groupText(*n);
    return row;
}

QVariant TcxGridDBTableView::RowValue(int index, int column) const
{
    const std::vector<QModelIndex> rows = shownRows();
    if (index < 0 || index >= int(rows.size()))
        return {};
    const Node* n = model_->node(rows[std::size_t(index)]);
    if (n->kind == Node::Record)
        return source_->value(n->record, column);
    // A group row has a value in its own grouping column alone: the key its records share.
    if (n->kind == Node::Group && n->column == column)
        return n->key;
    return {};
}

QString TcxGridDBTableView::RowDisplayText(int index, int column) const
{
    const std::vector<QModelIndex> rows = shownRows();
    if (index < 0 || index >= int(rows.size()))
        return {};
    const Node* n = model_->node(rows[std::size_t(index)]);
    if (n->kind == Node::Record)
        return source_->displayText(n->record, column);
    if (n->kind == Node::Group)
        return n->column == column ? n->keyText : QString();
    return n->kind == Node::Footer ? model_->footerCell(*n->parent, column) : QString();
}

void TcxGridDBTableView::SetRowExpanded(int index, bool on)
{
    const std::vector<QModelIndex> rows = shownRows();
    if (index >= 0 && index < int(rows.size()))
        setExpanded(rows[std::size_t(index)], on);
}

// Unlike shownRows(), this walks the node tree itself, so records in closed groups are included
// and the result does not depend on what is expanded.
std::vector<int> TcxGridDBTableView::RecordsInDisplayOrder() const
{
    source_->fetchAll();
    std::vector<int> out;
    std::function<void(const Node&)> walk = [&](const Node& p) {
        for (const auto& c : p.children) {
            if (c->kind == Node::Record)
                out.push_back(c->record);
            walk(*c);
        }
    };
    walk(model_->root());
    return out;
}

int TcxGridDBTableView::RowOfRecord(int record)
{
    source_->fetchAll();
    const QModelIndex i = model_->indexOfRecord(record);
    if (!i.isValid())
        return -1;
    // The enclosing groups are opened before the rows are listed, or a record in a closed group
    // would not be found. Asking for the row therefore changes the display.
    for (QModelIndex p = i.parent(); p.isValid(); p = p.parent())
        expand(p);
    const std::vector<QModelIndex> rows = shownRows();
    const auto it = std::find(rows.begin(), rows.end(), i);
    return it == rows.end() ? -1 : int(it - rows.begin());
}

void TcxGridDBTableView::SetGroupFooter(const std::vector<FooterItem>& items)
{
    groupFooter_ = items;
    // Footers are rows of the tree, so adding or removing them takes a rebuild.
    model_->rebuild();
}

QString TcxGridDBTableView::GroupFooterText(int groupRow, const QString& fieldName) const
{
    const std::vector<QModelIndex> rows = shownRows();
    if (groupRow < 0 || groupRow >= int(rows.size()))
        return {};
    const Node* n = model_->node(rows[std::size_t(groupRow)]);
    if (n->kind != Node::Group)
        return {};
    for (const FooterItem& item : groupFooter_)
        if (item.fieldName.compare(fieldName, Qt::CaseInsensitive) == 0)
            return footerText(*source_, n->records, item);
    return {};
}

void TcxGridDBTableView::SetBands(const QStringList& captions)
{
    bands_ = captions;
    // The header's height depends on whether bands exist, so its geometry and the view's are
    // recomputed before it is repainted.
    header()->updateGeometry();
    updateGeometries();
    header()->viewport()->update();
}

// Gathers the source's text and colours first and hands them to OnCustomDrawCell last, so the
// handler can override them. The delegate calls this for measuring as well as painting, so the
// handler can run many times for one cell.
TcxCustomDrawCellInfo TcxGridDBTableView::cellLook(int record, int column) const
{
    TcxCustomDrawCellInfo info;
    info.View = this;
    info.RecordIndex = record;
    info.Column = Columns(column);
    info.Kind = info.Column ? info.Column->Kind() : ckText;
    // A check-box column gets no text, as the box already shows the value.
    info.Text = source_->shownColumn(column).checkBox ? QString() : source_->displayText(record, column);
    const QModelIndex i = source_->index(record, column);
    info.Background = source_->data(i, Qt::BackgroundRole).value<QColor>();
    info.FontColor = source_->data(i, Qt::ForegroundRole).value<QColor>();
    if (OnCustomDrawCell)
        ui::guarded([&] { OnCustomDrawCell(info); });
    return info;
}

void TcxGridDBTableView::currentChanged(const QModelIndex& current, const QModelIndex& previous)
{
    QTreeView::currentChanged(current, previous);
    if (syncing_ || !current.isValid())
        return;
    const Node* n = model_->node(current);
    // Moving onto a group or footer row leaves the dataset where it is.
    if (n->kind != Node::Record || n->record == source_->currentRow())
        return;
    // The user moved to another record: the dataset follows (posting a pending edit).
    syncing_ = true;
    // syncing_ is set because the move makes the dataset report a new current row, and
    // followDataSet() would then act on the view in the middle of its own change.
    const bool moved = ui::guarded([&] { source_->moveTo(n->record); });
    syncing_ = false;
    // The move was refused, so the selection returns to the dataset's record. The flag must
    // already be down here, or followDataSet() would return at once.
    if (!moved)
        followDataSet(source_->currentRow());
}

// Selects the tree row of a dataset row; a negative row or one without a node clears the current
// index. With reveal false, automatic scrolling is off during the change, so the view stays where
// the user left it.
void TcxGridDBTableView::followDataSet(int row, bool reveal)
{
    if (syncing_)
        return;
    syncing_ = true;
    const QModelIndex i = row >= 0 ? model_->indexOfRecord(row) : QModelIndex();
    if (i.isValid()) {
        // The view scrolls to a new current row by itself, opening its groups.
        const bool scrolls = hasAutoScroll();
        setAutoScroll(reveal && scrolls);
        selectionModel()->setCurrentIndex(i, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
        setAutoScroll(scrolls);
        if (reveal)
            scrollTo(i);
    } else {
        selectionModel()->clearCurrentIndex();
    }
    syncing_ = false;
}

// A button or hyperlink handler runs first, then OnCellClick for any row. Neither the node nor the
// index is used after the first handler, which may have rebuilt the tree.
void TcxGridDBTableView::cellClicked(const QModelIndex& index)
{
    const Node* n = model_->node(index);
    if (n->kind == Node::Record) {
        TcxGridColumn* column = Columns(index.column());
        if (column && column->Kind() == ckButton && OnButtonClick)
            ui::guarded([&] { OnButtonClick(column, n->record); });
        else if (column && column->Kind() == ckHyperLink && OnHyperLinkClick)
            ui::guarded([&] { OnHyperLinkClick(column, n->record, source_->displayText(n->record, index.column())); });
    }
    if (OnCellClick)
        ui::guarded([&] { OnCellClick(this); });
}

void TcxGridDBTableView::mouseDoubleClickEvent(QMouseEvent* event)
{
    // The base class goes first, so a double-clicked group has already opened or closed when the
    // handler runs.
    QTreeView::mouseDoubleClickEvent(event);
    if (OnDblClick)
        ui::guarded([&] { OnDblClick(this); });
}

} // namespace talvo::dataaware
