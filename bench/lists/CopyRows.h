#pragma once
// Growing a copy of the demo database for the list benchmarks.

#include "platform/oracle/Engine.h"

#include <QString>
#include <QStringList>

#include <algorithm>
#include <utility>
#include <vector>

namespace talvo::bench {

// Copies the rows of `table` whose `key` is in `shown`, under keys past the largest,
// until there are `target` of them: a copy differs from its row by its key alone, so
// a list showing the row shows the copy too.
inline void copyRows(oracle::Connection& c, const QString& table, const QString& key, std::vector<qlonglong> shown,
                     int target)
{
    const auto [owner, name] = std::pair(table.section(u'.', 0, 0), table.section(u'.', 1, 1));
    std::sort(shown.begin(), shown.end());
    if (shown.empty())
        return;
    QStringList cols;
    {
        auto st = c.prepare(QStringLiteral("SELECT COLUMN_NAME FROM SYS.ALL_TAB_COLUMNS WHERE OWNER = '%1' AND "
                                           "TABLE_NAME = '%2' ORDER BY COLUMN_ID").arg(owner, name).toStdString());
        while (st->step())
            cols << st->value(0).toString();
    }
    const QString keys = owner + QStringLiteral(".BENCH_CHAVES_") + name;
    c.execute(QStringLiteral("CREATE TABLE %1 (K NUMBER(15) PRIMARY KEY)").arg(keys).toStdString());
    c.startTransaction();
    for (std::size_t i = 0; i < shown.size(); i += 500) {
        QStringList part;
        for (std::size_t j = i; j < std::min(shown.size(), i + 500); ++j)
            part << QString::number(shown[j]);
        c.execute(QStringLiteral("INSERT INTO %1 (K) SELECT %2 FROM %3 WHERE %2 IN (%4)")
                      .arg(keys, key, table, part.join(u','))
                      .toStdString());
    }
    QStringList select = cols;
    while (int(shown.size()) < target) {
        auto top = c.prepare(QStringLiteral("SELECT MAX(%1) FROM %2").arg(key, table).toStdString());
        top->step();
        const qlonglong offset = top->value(0).toLongLong();
        const std::size_t take = std::min(shown.size(), std::size_t(target) - shown.size());
        const qlonglong upTo = shown[take - 1];
        select[cols.indexOf(key)] = QStringLiteral("%1 + %2").arg(key).arg(offset);
        c.execute(QStringLiteral("INSERT INTO %1 (%2) SELECT %3 FROM %1 WHERE %4 IN (SELECT K FROM %5 WHERE K <= %6)")
                      .arg(table, cols.join(u','), select.join(u','), key, keys)
                      .arg(upTo)
                      .toStdString());
        c.execute(QStringLiteral("INSERT INTO %1 (K) SELECT K + %2 FROM %1 WHERE K <= %3").arg(keys).arg(offset).arg(upTo)
                      .toStdString());
        for (std::size_t i = 0; i < take; ++i)
            shown.push_back(shown[i] + offset);
    }
    c.commit();
}

} // namespace talvo::bench
