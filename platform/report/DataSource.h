#pragma once
// What a report reads its rows from. A report walks a source with first/next/eof and
// asks the current row for values by field name; the database layer's datasets plug in
// through an adapter of this interface, the tests through MemoryDataSource.

#include <QString>
#include <QStringList>
#include <QVariant>

#include <vector>

namespace talvo::report {

class DataSource {
public:
    virtual ~DataSource() = default;

    virtual void first() = 0;
    virtual void next() = 0;
    virtual bool eof() const = 0;

    virtual bool hasField(const QString& name) const = 0;
    // The current row's value; a null QVariant for a null field.
    virtual QVariant value(const QString& name) const = 0;
    // The value as printed. The default applies formatValue; a dataset adapter may
    // answer with its field's own display text when the format is empty.
    virtual QString displayText(const QString& name, const QString& displayFormat) const;
};

// Text of a value under a display format, in the system's fixed regional settings:
// numbers through FormatFloat masks, dates through FormatDateTime masks. Without a
// format: integers plain, other numbers as FloatToStr, dates "dd/mm/yyyy" (with the
// time when there is one), byte arrays empty, a null value empty.
QString formatValue(const QVariant& value, const QString& displayFormat);

// Rows held in memory, with field names matched without case.
class MemoryDataSource : public DataSource {
public:
    MemoryDataSource() = default;
    explicit MemoryDataSource(QStringList fields) : fields_(std::move(fields)) {}

    void setFields(const QStringList& fields) { fields_ = fields; }
    const QStringList& fields() const { return fields_; }
    // One value per field, in field order; missing trailing values are null.
    void addRow(const QVariantList& values);
    void clear() { rows_.clear(); pos_ = 0; }
    int rowCount() const { return int(rows_.size()); }
    int position() const { return pos_; }

    void first() override { pos_ = 0; }
    void next() override { if (pos_ < int(rows_.size())) ++pos_; }
    bool eof() const override { return pos_ >= int(rows_.size()); }
    bool hasField(const QString& name) const override { return indexOf(name) >= 0; }
    QVariant value(const QString& name) const override;

private:
    int indexOf(const QString& name) const;

    QStringList fields_;
    std::vector<QVariantList> rows_;
    int pos_ = 0;
};

} // namespace talvo::report
