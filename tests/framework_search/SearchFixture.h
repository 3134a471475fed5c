/*
 * Gives each test its own database file with six customers, opened under the name the look-up
 * windows search for. SetUp creates the table and fills it through cliente(), with bound
 * parameters. tabela() and coluna() turn rows into string lists so that tests can compare them in
 * one step. The answerer holds the scripted replies for windows and messages, which a test has to
 * register before the call that opens them.
 */
#pragma once
// A fresh database named "Data_Base" per test with a handful of customers, as the
// look-up windows find it through the data module.

#include "platform/db/Database.h"
#include "platform/db/Query.h"
#include "platform/ui/testing/ScriptedAnswerer.h"
#include "tests/support/TestPaths.h"

#include <gtest/gtest.h>

#include <memory>
#include <ostream>

// Readable texts in failure reports.
inline void PrintTo(const QString& text, std::ostream* os)
{
    *os << '"' << text.toStdString() << '"';
}

namespace talvo::framework::test {

class SearchFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        static int n = 0;
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        // Names of parameterised tests contain slashes, which would read as directories in the
        // path. The running number keeps a repeated test from meeting its old file.
        path = QString::fromStdString(talvo::test::tempDir())
            + QStringLiteral("/search_%1_%2.db").arg(QString::fromLatin1(info->name()).replace('/', '_')).arg(++n);
        db = std::make_unique<db::Database>();
        db->SetDatabaseName(QStringLiteral("Data_Base"));
        db->Params() << "SERVER NAME=" + path;
        db->Open();
        db->Execute("CREATE TABLE cliente (codigo NUMBER(6) PRIMARY KEY, nome VARCHAR2(40), cidade VARCHAR2(30), "
                    "ativo NUMBER(1))");
        // Each row serves an edge case: a lower-case name for the case options, a missing city for
        // nulls, an apostrophe for quoting, and two rows with ativo 0 for the situation filter.
        cliente(1, "ANA", "CAMPO GRANDE", 1);
        cliente(2, "BRUNO", "DOURADOS", 1);
        cliente(3, "ana maria", "CAMPO GRANDE", 0);
        cliente(4, "CARLOS", QVariant(), 1);
        cliente(5, "JOAO D'AVILA", "BONITO", 1);
        cliente(6, "MARIANA", "DOURADOS", 0);
    }

    void cliente(int codigo, const QString& nome, const QVariant& cidade, int ativo)
    {
        db::Query q;
        q.SetDatabase(db.get());
        q.SQL().Add("insert into cliente (codigo, nome, cidade, ativo) values (:codigo, :nome, :cidade, :ativo)");
        q.ParamByName("codigo")->SetAsInteger(codigo);
        q.ParamByName("nome")->SetAsString(nome);
        // The type is stated because an empty QVariant, as for customer 4, carries none of its
        // own.
        q.ParamByName("cidade")->SetDataType(db::ftString);
        q.ParamByName("cidade")->SetValue(cidade);
        q.ParamByName("ativo")->SetAsInteger(ativo);
        q.ExecSQL();
    }

    // The table as text, row by row, to prove a search changed nothing.
    QStringList tabela()
    {
        db::Query q;
        q.SetDatabase(db.get());
        q.SQL().Add("select codigo, nome, cidade, ativo from cliente order by codigo");
        q.Open();
        QStringList out;
        for (q.First(); !q.Eof(); q.Next())
            out << QStringLiteral("%1|%2|%3|%4")
                       .arg(q.Fields()[0]->AsString(), q.Fields()[1]->AsString(), q.Fields()[2]->AsString(),
                            q.Fields()[3]->AsString());
        return out;
    }

    // Every value of one field of an open dataset, in row order.
    static QStringList coluna(db::DataSet& ds, const QString& campo)
    {
        QStringList out;
        // Moves the dataset's own cursor and leaves it at the end. A test that needs a current row
        // afterwards has to position it again.
        for (ds.First(); !ds.Eof(); ds.Next())
            out << ds.FieldByName(campo)->AsString();
        return out;
    }

    QString path;
    std::unique_ptr<db::Database> db;
    ui::testing::ScriptedAnswerer answerer;
};

} // namespace talvo::framework::test
