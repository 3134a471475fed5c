/*
 * Stores the bands of a report body and the components in them, and finds both by name. A body
 * keeps one owning slot per ungrouped band kind, while each group owns its header and footer.
 * Lookups walk bands() in print order and go down through sub-reports, whose bodies repeat the
 * same search. The pointers and references handed out do not own anything and end with the band or
 * component they refer to.
 */
#include "platform/report/Band.h"

#include <algorithm>

namespace talvo::report {

Component& Band::add(std::unique_ptr<Component> component)
{
    // The component lives on the heap, so the returned reference survives later growth of the
    // vector.
    components_.push_back(std::move(component));
    return *components_.back();
}

bool Band::remove(const Component* component)
{
    auto it = std::find_if(components_.begin(), components_.end(),
                           [component](const auto& c) { return c.get() == component; });
    if (it == components_.end())
        return false;
    components_.erase(it);
    return true;
}

Component* Band::find(const QString& name) const
{
    // Two passes, so a component of this band wins over one of the same name inside a sub-report,
    // even when the sub-report was added earlier.
    for (const auto& c : components_)
        if (c->name.compare(name, Qt::CaseInsensitive) == 0)
            return c.get();
    for (const auto& c : components_)
        if (c->kind() == ComponentKind::SubReport)
            if (Component* found = static_cast<SubReport&>(*c).body().find(name))
                return found;
    return nullptr;
}

Band* Band::findBand(const QString& bandName)
{
    if (name.compare(bandName, Qt::CaseInsensitive) == 0)
        return this;
    for (const auto& c : components_)
        if (c->kind() == ComponentKind::SubReport)
            if (Band* found = static_cast<SubReport&>(*c).body().findBand(bandName))
                return found;
    return nullptr;
}

// Both bands are created here, unnamed and with height 0, so header() and footer() can dereference
// without a check.
Group::Group(QString name, QString field)
    : name(std::move(name)),
      field(std::move(field)),
      header_(std::make_unique<Band>(BandKind::GroupHeader, QString(), 0)),
      footer_(std::make_unique<Band>(BandKind::GroupFooter, QString(), 0))
{
}

std::unique_ptr<Band>& Body::slot(BandKind kind)
{
    switch (kind) {
    case BandKind::Title: return title_;
    case BandKind::PageHeader: return pageHeader_;
    case BandKind::ColumnHeader: return columnHeader_;
    case BandKind::Detail: return detail_;
    case BandKind::Summary: return summary_;
    case BandKind::PageFooter: return pageFooter_;
    case BandKind::GroupHeader:
    case BandKind::GroupFooter:
        break;
    }
    // band(), addBand() and removeBand() all come through here, so they throw for the two group
    // kinds too.
    throw std::invalid_argument("group bands belong to their group");
}

Band* Body::band(BandKind kind) const
{
    return const_cast<Body*>(this)->slot(kind).get();
}

Band& Body::addBand(BandKind kind, const QString& name, double height)
{
    auto& s = slot(kind);
    // The assignment frees any earlier band of this kind with its components, so references to
    // them end here.
    s = std::make_unique<Band>(kind, name, height);
    return *s;
}

void Body::removeBand(BandKind kind)
{
    slot(kind).reset();
}

void Body::clear()
{
    for (auto* s : {&title_, &pageHeader_, &columnHeader_, &detail_, &summary_, &pageFooter_})
        s->reset();
    groups_.clear();
    dataSource = nullptr;
    dataSourceName.clear();
    masterLinks.clear();
}

Group& Body::addGroup(const QString& name, const QString& field)
{
    groups_.push_back(std::make_unique<Group>(name, field));
    return *groups_.back();
}

std::vector<Band*> Body::bands() const
{
    std::vector<Band*> all;
    for (Band* b : {title_.get(), pageHeader_.get(), columnHeader_.get()})
        if (b)
            all.push_back(b);
    for (const auto& g : groups_)
        all.push_back(&g->header());
    if (detail_)
        all.push_back(detail_.get());
    // Footers run in reverse so that groups nest: with groups A and B the order is header A,
    // header B, detail, footer B, footer A.
    for (auto it = groups_.rbegin(); it != groups_.rend(); ++it)
        all.push_back(&(*it)->footer());
    for (Band* b : {summary_.get(), pageFooter_.get()})
        if (b)
            all.push_back(b);
    return all;
}

Component* Body::find(const QString& name) const
{
    for (Band* b : bands())
        if (Component* c = b->find(name))
            return c;
    return nullptr;
}

Band* Body::findBand(const QString& name) const
{
    for (Band* b : bands())
        if (Band* found = b->findBand(name))
            return found;
    return nullptr;
}

} // namespace talvo::report
