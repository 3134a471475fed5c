/*
 * Relays a dataset's notices to the links of bound controls and then to the owner's handlers. The
 * source is a single listener on the dataset; a notice goes through each(), which calls the
 * matching DataLink method, and where there is a handler for it, such as OnDataChange, that runs
 * after the links. Links are not owned: addLink() and removeLink() keep links_ and a link's
 * source_ in step, and either side may die first.
 */
#include "platform/dataaware/DataSource.h"

#include <algorithm>

namespace talvo::dataaware {

DataLink::~DataLink()
{
    if (source_)
        source_->removeLink(this);
}

DataSource::DataSource(QObject* parent) : QObject(parent) {}

DataSource::~DataSource()
{
    detach();
    // Without this a link that outlives the source would call removeLink() on a dead object from
    // its destructor.
    for (DataLink* l : links_)
        l->source_ = nullptr;
}

void DataSource::detach()
{
    if (dataSet_)
        dataSet_->removeListener(this);
    // If the old connection stayed, the end of the old dataset would clear dataSet_ even when it
    // already names a new one.
    disconnect(destroyed_);
    dataSet_ = nullptr;
}

void DataSource::SetDataSet(db::DataSet* dataSet)
{
    if (dataSet == dataSet_)
        return;
    detach();
    dataSet_ = dataSet;
    if (dataSet) {
        dataSet->addListener(this);
        // A dataset freed before its source leaves the controls empty, not dangling.
        destroyed_ = connect(dataSet, &QObject::destroyed, this, [this] {
            dataSet_ = nullptr;
            each([](DataLink* l) { l->activeChanged(); });
        });
    }
    each([](DataLink* l) { l->activeChanged(); });
    if (OnStateChange)
        OnStateChange(this);
}

void DataSource::SetEnabled(bool on)
{
    if (on == enabled_)
        return;
    enabled_ = on;
    each([](DataLink* l) { l->activeChanged(); });
}

bool DataSource::active() const
{
    return enabled_ && dataSet_ && dataSet_->Active();
}

db::DataSetState DataSource::State() const
{
    return dataSet_ && enabled_ ? dataSet_->State() : db::dsInactive;
}

bool DataSource::Edit()
{
    if (!active())
        return false;
    const auto s = dataSet_->State();
    // An edit already under way counts as success, even with AutoEdit off.
    if (s == db::dsEdit || s == db::dsInsert)
        return true;
    if (!autoEdit_ || !dataSet_->CanModify())
        return false;
    dataSet_->Edit();
    return dataSet_->State() == db::dsEdit || dataSet_->State() == db::dsInsert;
}

void DataSource::addLink(DataLink* link)
{
    // A link listed twice would be told everything twice; one that belongs to another source is
    // moved.
    if (link->source_ == this)
        return;
    if (link->source_)
        link->source_->removeLink(link);
    link->source_ = this;
    links_.push_back(link);
}

void DataSource::removeLink(DataLink* link)
{
    links_.erase(std::remove(links_.begin(), links_.end(), link), links_.end());
    if (link->source_ == this)
        link->source_ = nullptr;
}

template <typename F>
void DataSource::each(F f)
{
    // A link may go away while we tell the others (a control freed by a handler).
    const auto copy = links_;
    // A copied pointer is only compared until links_ confirms it, so a freed link is not touched.
    // Links added meanwhile wait for the next notice.
    for (DataLink* l : copy)
        if (std::find(links_.begin(), links_.end(), l) != links_.end())
            f(l);
}

void DataSource::dataSetChanged(db::DataSet&)
{
    each([](DataLink* l) { l->dataSetChanged(); });
    if (OnDataChange)
        OnDataChange(this, nullptr);
}

void DataSource::dataSetScrolled(db::DataSet&)
{
    each([](DataLink* l) { l->dataSetScrolled(); });
    if (OnDataChange)
        OnDataChange(this, nullptr);
}

void DataSource::recordChanged(db::DataSet&, db::Field* field)
{
    each([field](DataLink* l) { l->recordChanged(field); });
    if (OnDataChange)
        OnDataChange(this, field);
}

void DataSource::stateChanged(db::DataSet&)
{
    each([](DataLink* l) { l->editingChanged(); });
    if (OnStateChange)
        OnStateChange(this);
}

void DataSource::layoutChanged(db::DataSet&)
{
    each([](DataLink* l) { l->layoutChanged(); });
}

void DataSource::updateRecord(db::DataSet&)
{
    // An exception from a link goes on to the caller; the remaining links and OnUpdateData are
    // then not run.
    each([](DataLink* l) { l->updateData(); });
    if (OnUpdateData)
        OnUpdateData(this);
}

} // namespace talvo::dataaware
