#pragma once
// The text of a statement held as lines, as the business code builds it line by line.
// Every change tells the owner, which closes and re-reads its parameters.

#include <QStringList>

#include <functional>

namespace talvo::db {

class SqlLines {
public:
    SqlLines() = default;
    explicit SqlLines(std::function<void()> onChange) : onChange_(std::move(onChange)) {}
    SqlLines(const SqlLines&) = delete;
    SqlLines& operator=(const SqlLines&) = delete;

    int Count() const { return int(lines_.size()); }
    const QString& operator[](int i) const { return lines_.at(i); }
    const QString& Strings(int i) const { return lines_.at(i); }
    void SetStrings(int i, const QString& line); // replaces one line
    void Add(const QString& line);
    void Insert(int i, const QString& line);
    void Delete(int i);
    void Clear();
    int IndexOf(const QString& line) const { return int(lines_.indexOf(line)); }

    // Each line followed by a line break, as a text file holds them.
    QString Text() const;
    // Splits at line breaks; restores a text saved with Text().
    void SetText(const QString& text);
    void Assign(const SqlLines& other) { setLines(other.lines_); }
    const QStringList& lines() const { return lines_; }
    void setLines(const QStringList& lines);

    // Several changes, one notice.
    void BeginUpdate() { ++updating_; }
    void EndUpdate();

private:
    void changed();

    QStringList lines_;
    std::function<void()> onChange_;
    int updating_ = 0;
    bool pending_ = false;
};

} // namespace talvo::db
