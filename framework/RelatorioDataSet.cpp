/*
 * Copies an open dataset into memory and serves the copy to the report row by row. first() takes
 * the copy and rewinds, next() and eof() move and test an index over it, and the look-ups read the
 * row at that index. A change made in the dataset afterwards shows only after another first().
 */
#include "framework/RelatorioDataSet.h"

namespace talvo::framework {

void RelatorioDataSet::read()
{
    rows_.clear();
    fields_.clear();
    db::DataSet* ds = dataSet_.data();
    if (!ds || !ds->Active())
        return;
    for (const auto& f : ds->Fields())
        fields_ << f->FieldName();
    const db::Bookmark volta = ds->GetBookmark();
    ds->DisableControls();
    // The destructor also runs when reading a field throws. The record goes back before the
    // controls are enabled, so they don't follow the scan.
    struct Religa {
        db::DataSet* ds;
        db::Bookmark volta;
        ~Religa()
        {
            if (!volta.isNull() && ds->BookmarkValid(volta))
                ds->GotoBookmark(volta);
            ds->EnableControls();
        }
    } religa{ds, volta};
    rows_.reserve(std::size_t(ds->RecordCount()));
    for (ds->First(); !ds->Eof(); ds->Next()) {
        Row r;
        r.values.reserve(std::size_t(ds->FieldCount()));
        for (const auto& f : ds->Fields()) {
            r.values.push_back(f->Value());
            r.texts << f->DisplayText();
        }
        rows_.push_back(std::move(r));
    }
}

void RelatorioDataSet::first()
{
    read();
    pos_ = 0;
}

void RelatorioDataSet::next()
{
    // The index stops at the row count, which is the end position.
    if (pos_ < rows_.size())
        ++pos_;
}

bool RelatorioDataSet::eof() const
{
    return pos_ >= rows_.size();
}

int RelatorioDataSet::indexOf(const QString& name) const
{
    for (int i = 0; i < fields_.size(); ++i)
        if (fields_[i].compare(name, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

bool RelatorioDataSet::hasField(const QString& name) const
{
    // Before the first read there are no copied names, so the live dataset answers.
    if (fields_.isEmpty() && dataSet_ && dataSet_->Active())
        return dataSet_->FindField(name) != nullptr;
    return indexOf(name) >= 0;
}

QVariant RelatorioDataSet::value(const QString& name) const
{
    const int i = indexOf(name);
    if (i < 0 || eof())
        return {};
    return rows_[pos_].values[std::size_t(i)];
}

QString RelatorioDataSet::displayText(const QString& name, const QString& displayFormat) const
{
    if (!displayFormat.isEmpty())
        return report::DataSource::displayText(name, displayFormat);
    // Past the last row, or for an unknown field, the text is empty.
    const int i = indexOf(name);
    if (i < 0 || eof())
        return {};
    return rows_[pos_].texts[i];
}

} // namespace talvo::framework
