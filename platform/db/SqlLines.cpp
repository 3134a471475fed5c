/*
 * Keeps a statement's lines and reports edits to one callback. Each mutator alters lines_ before
 * it calls changed(), so the callback already sees the new text. Inside BeginUpdate and EndUpdate
 * the reports shrink to one flag, which the outermost EndUpdate turns into a single call.
 */
#include "platform/db/SqlLines.h"

#include "platform/db/DbError.h"

namespace talvo::db {

namespace {

void checkIndex(int i, int count)
{
    if (i < 0 || i >= count)
        throw DatabaseError(QStringLiteral("List index out of bounds (%1)").arg(i));
}

} // namespace

void SqlLines::changed()
{
    if (updating_ > 0) {
        pending_ = true;
        return;
    }
    if (onChange_)
        onChange_();
}

void SqlLines::EndUpdate()
{
    if (updating_ > 0 && --updating_ == 0 && pending_) {
        pending_ = false;
        changed();
    }
}

void SqlLines::SetStrings(int i, const QString& line)
{
    checkIndex(i, Count());
    lines_[i] = line;
    changed();
}

void SqlLines::Add(const QString& line)
{
    lines_ << line;
    changed();
}

void SqlLines::Insert(int i, const QString& line)
{
    // An index equal to Count() is allowed here and appends; checkIndex would refuse it, so it is
    // called only to throw.
    if (i < 0 || i > Count())
        checkIndex(i, Count());
    lines_.insert(i, line);
    changed();
}

void SqlLines::Delete(int i)
{
    checkIndex(i, Count());
    lines_.removeAt(i);
    changed();
}

void SqlLines::Clear()
{
    if (lines_.isEmpty())
        return;
    lines_.clear();
    changed();
}

QString SqlLines::Text() const
{
    QString out;
    for (const QString& l : lines_)
        out += l + '\n';
    return out;
}

void SqlLines::SetText(const QString& text)
{
    QString t = text;
    t.replace(QLatin1String("\r\n"), QLatin1String("\n")).replace('\r', '\n');
    QStringList lines = t.split('\n');
    // Text() ends every line with a break, so "a\nb\n" splits into "a", "b" and "", and that last
    // piece is dropped. Only one goes: "a\n\n" keeps a blank second line.
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    setLines(lines);
}

void SqlLines::setLines(const QStringList& lines)
{
    lines_ = lines;
    changed();
}

} // namespace talvo::db
