#pragma once
// A fresh emulated database with a handful of products and titles.

#include "platform/oracle/Engine.h"
#include "tests/support/TestPaths.h"

#include <gtest/gtest.h>

#include <QStringList>

#include <memory>
#include <string>
#include <vector>

namespace talvo::oracle::test {

inline QString show(const QVariant& v)
{
    if (v.isNull() || !v.isValid())
        return "NULL";
    if (v.typeId() == QMetaType::QDateTime)
        return v.toDateTime().toString("yyyy-MM-dd HH:mm:ss");
    if (v.typeId() == QMetaType::Double)
        return QString::number(v.toDouble(), 'g', 15);
    return v.toString();
}

// What readRow delivers, as QVariants.
struct RecordingSink final : ValueSink {
    std::vector<QVariant> values;
    void null() override { values.emplace_back(); }
    void integer(qlonglong v) override { values.emplace_back(v); }
    void real(double v) override { values.emplace_back(v); }
    void text(QString&& v) override { values.emplace_back(std::move(v)); }
    void date(const QDateTime& v) override { values.emplace_back(v); }
    void bytes(QByteArray&& v) override { values.emplace_back(std::move(v)); }
};

// Rows as "a|b;c|d". Every row is also read whole through readRow, which must give
// the same values, of the same types, as value() column by column.
inline std::string rowsOf(Statement& st)
{
    QStringList rows;
    while (st.step()) {
        QStringList cols;
        RecordingSink whole;
        st.readRow(whole);
        EXPECT_EQ(int(whole.values.size()), st.columnCount());
        for (int i = 0; i < st.columnCount(); ++i) {
            const QVariant v = st.value(i);
            if (i < int(whole.values.size())) {
                EXPECT_EQ(whole.values[i].typeId(), v.typeId()) << "column " << i;
                EXPECT_EQ(whole.values[i], v) << "column " << i;
            }
            cols << show(v);
        }
        rows << cols.join('|');
    }
    return rows.join(';').toStdString();
}

inline std::string query(Connection& c, const std::string& sql)
{
    auto st = c.prepare(sql);
    return rowsOf(*st);
}

class OracleFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        dir = talvo::test::tempDir();
        options.path = dir + "/talvo.db";
        options.busyTimeoutMs = 200;
        options.lockWaitMs = 300;
        db = Connection::open(options);
        db->session().fixedNow = QDateTime(QDate(2024, 3, 15), QTime(14, 30, 0));
        db->executeScript(R"(
            CREATE TABLE talvo_mat.produto (
              codigo NUMBER(10) NOT NULL,
              descricao VARCHAR2(40),
              preco NUMBER(15,2),
              data_cadastro DATE,
              CONSTRAINT pk_produto PRIMARY KEY (codigo));
            CREATE TABLE talvo_fin.titulo (
              id NUMBER(10) PRIMARY KEY,
              codigo_produto NUMBER(10),
              valor NUMBER(15,2),
              vencimento DATE);
            CREATE SEQUENCE talvo_mat.sq_produto START WITH 100 INCREMENT BY 1 NOCACHE;
            INSERT INTO talvo_mat.produto VALUES (2, 'Osso', 0.20, to_date('29/02/2024', 'DD/MM/YYYY'));
            INSERT INTO talvo_mat.produto VALUES (3, 'Couro', NULL, NULL);
            INSERT INTO talvo_mat.produto VALUES (1, 'Carne', 10.10, to_date('31/01/2024 10:15:00', 'DD/MM/YYYY HH24:MI:SS'));
            INSERT INTO talvo_fin.titulo VALUES (1, 1, 10.10, to_date('10/04/2024', 'DD/MM/YYYY'));
            INSERT INTO talvo_fin.titulo VALUES (2, 1, 20.20, to_date('10/05/2024', 'DD/MM/YYYY'));
            INSERT INTO talvo_fin.titulo VALUES (3, 2, 0.10, to_date('10/04/2024', 'DD/MM/YYYY'));
            INSERT INTO talvo_fin.titulo VALUES (4, 2, 0.20, NULL);
        )");
    }

    std::unique_ptr<Connection> second(int lockWaitMs = -1)
    {
        Options o = options;
        if (lockWaitMs >= 0)
            o.lockWaitMs = lockWaitMs;
        auto c = Connection::open(o);
        c->session().fixedNow = db->session().fixedNow;
        return c;
    }

    std::string dir;
    Options options;
    std::unique_ptr<Connection> db;
};

} // namespace talvo::oracle::test
