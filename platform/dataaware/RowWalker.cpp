/*
 * Visits a dataset's rows by moving its own cursor, and undoes the changes in the destructor of a
 * local object, so also when visit throws. The list in walking() names the datasets being moved:
 * it refuses a second walk of the same one and lets beingWalked() answer. It has no lock, so walks
 * must stay on one thread.
 */
#include "platform/dataaware/RowWalker.h"

#include <algorithm>
#include <vector>

namespace talvo::dataaware {

namespace {
std::vector<const db::DataSet*>& walking()
{
    static std::vector<const db::DataSet*> sets;
    return sets;
}
} // namespace

bool beingWalked(const db::DataSet* ds)
{
    const auto& w = walking();
    return std::find(w.begin(), w.end(), ds) != w.end();
}

bool walkRows(db::DataSet& ds, const std::function<void(int row)>& visit)
{
    if (ds.State() != db::dsBrowse || beingWalked(&ds))
        return false;
    auto before = std::move(ds.BeforeScroll);
    auto after = std::move(ds.AfterScroll);
    // A moved-from handler need not be empty, so both are cleared outright.
    ds.BeforeScroll = nullptr;
    ds.AfterScroll = nullptr;
    walking().push_back(&ds);
    ds.DisableControls();
    struct Restore {
        db::DataSet& ds;
        db::DataSet::NotifyEvent& before;
        db::DataSet::NotifyEvent& after;
        db::Bookmark mark;
        ~Restore()
        {
            // Done before the handlers come back, so the return raises neither of them; without a
            // valid bookmark the first row becomes current.
            if (!mark.isNull() && ds.BookmarkValid(mark))
                ds.GotoBookmark(mark);
            else if (ds.Active())
                ds.First();
            // The notice EnableControls sends is swallowed by the data sources: nothing changed.
            ds.EnableControls();
            // Taken off after EnableControls(), so beingWalked() still answers true during that
            // notice.
            auto& w = walking();
            w.erase(std::find(w.begin(), w.end(), &ds));
            ds.BeforeScroll = std::move(before);
            ds.AfterScroll = std::move(after);
        }
    } restore{ds, before, after, ds.GetBookmark()};
    int row = 0;
    ds.First();
    while (!ds.Eof()) {
        visit(row++);
        ds.Next();
    }
    return true;
}

} // namespace talvo::dataaware
