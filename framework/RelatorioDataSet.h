#pragma once
// A dataset of the database layer as the rows of a report. The rows are read once
// per run, at first(), with the controls held still and the current record put back
// afterwards, so printing never moves the grid the report was built from.

#include "platform/db/DataSet.h"
#include "platform/report/DataSource.h"

#include <QPointer>

#include <vector>

namespace talvo::framework {

class RelatorioDataSet : public report::DataSource {
public:
    explicit RelatorioDataSet(db::DataSet* dataSet = nullptr) : dataSet_(dataSet) {}

    db::DataSet* dataSet() const { return dataSet_.data(); }
    void setDataSet(db::DataSet* dataSet) { dataSet_ = dataSet; }

    void first() override;
    void next() override;
    bool eof() const override;
    bool hasField(const QString& name) const override;
    QVariant value(const QString& name) const override;
    // Without a format, the field's own display text.
    QString displayText(const QString& name, const QString& displayFormat) const override;

private:
    void read();
    int indexOf(const QString& name) const;

    QPointer<db::DataSet> dataSet_;
    QStringList fields_;
    struct Row {
        std::vector<QVariant> values;
        QStringList texts;
    };
    std::vector<Row> rows_;
    std::size_t pos_ = 0;
};

} // namespace talvo::framework
