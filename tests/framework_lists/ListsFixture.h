/*
 * Gives each list-framework test its own database file, logged-in connection and seeded rows, and
 * collects the exceptions the user interface would otherwise show. SetUp opens the database first,
 * then creates the tables and inserts four customers, and last swaps in an exception handler that
 * appends to errors. TearDown puts the earlier handler back and checks that the test closed its
 * transactions. The SQL helpers run on the same connection, so a test can prepare data, drive a
 * window and then compare what was stored as plain text.
 */
#pragma once
// A fresh emulated database named "Data_Base" per test, logged in as VENDAS, with the
// rights table, the audit tables, a small customer table for the generic windows and
// the return-reason tables taken from the server's schema file.

#include "database/packages/Packages.h"
#include "platform/db/Database.h"
#include "platform/db/Query.h"
#include "platform/plsql/Block.h"
#include "platform/ui/Guard.h"
#include "platform/ui/testing/ScriptedAnswerer.h"
#include "tests/support/TestPaths.h"

#include <QApplication>
#include <QFile>
#include <QRegularExpression>
#include <QStringList>

#include <gtest/gtest.h>

#include <memory>
#include <ostream>

// Declared in the global namespace, where QString lives, so that googletest finds it by argument
// lookup and prints failed comparisons as quoted text instead of raw bytes.
inline void PrintTo(const QString& text, std::ostream* os)
{
    *os << '"' << text.toStdString() << '"';
}

namespace talvo::test {

class ListsFixture : public ::testing::Test {
public:
    // Sets the active window explicitly, so focus does not depend on a window manager, and then
    // drains the event queue so that the show and focus events have been delivered before the test
    // goes on.
    static void activate(QWidget& w)
    {
        w.show();
        w.activateWindow();
        QApplication::setActiveWindow(&w);
        QApplication::processEvents();
    }

protected:
    void SetUp() override
    {
        database::registerPackages();
        plsql::install();
        // Counts the databases opened in this process, so two tests with the same name in
        // different suites still get separate files. Googletest puts a slash in the names of
        // parameterized tests, which would read as a directory: a test "Abre/0" set up third gets
        // lists_Abre_0_3.db.
        static int n = 0;
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        const QString path = QString::fromStdString(tempDir())
            + QStringLiteral("/lists_%1_%2.db").arg(QString::fromLatin1(info->name()).replace(u'/', u'_')).arg(++n);
        db = std::make_unique<db::Database>();
        db->SetDatabaseName(QStringLiteral("Data_Base"));
        db->Params() << QStringLiteral("SERVER NAME=") + path << QStringLiteral("USER NAME=VENDAS");
        db->Open();
        for (const char* sql : {
                 "CREATE TABLE talvo.usuario_permissao (username VARCHAR2(30), form VARCHAR2(100), no_insert NUMBER(1), "
                 "no_update NUMBER(1), no_delete NUMBER(1))",
                 "CREATE TABLE talvo.config_talvo (ativa_log_auditoria NUMBER(1))",
                 "CREATE TABLE talvo.log_talvo (usuario VARCHAR2(30), data DATE, form VARCHAR2(100), action VARCHAR2(20), "
                 "observacao VARCHAR2(4000))",
                 "CREATE TABLE talvo_ven.cliente (codigo NUMBER(6) PRIMARY KEY, nome VARCHAR2(40) NOT NULL, "
                 "cidade VARCHAR2(30), cadastro DATE, limite NUMBER(12,2))",
             })
            db->Execute(QString::fromLatin1(sql));
        // The statements run in the order of the schema file, not in the order of this list, so a
        // table that depends on another must come later in the file.
        for (const QString& sql : schemaStatements(QStringLiteral("talvo_ven.sql"),
                                                   {QStringLiteral("setor_ocorrencia_devolucao"),
                                                    QStringLiteral("motivo_devolucao_venda")}))
            db->Execute(sql);
        cliente(1, "ANA", "CAMPO GRANDE", "2024-01-10", 1500);
        cliente(2, "BRUNO", "DOURADOS", "2024-02-05", 800);
        // The apostrophe is there on purpose: it exercises quoting in any test that filters or
        // searches by name.
        cliente(3, "CARLOS D'AVILA", "BONITO", "2024-03-01", 0);
        cliente(4, "DALVA", "CAMPO GRANDE", "2023-12-20", 2200.5);
        previousHandler = ui::setExceptionHandler([this](std::exception_ptr e) {
            try {
                std::rethrow_exception(e);
            } catch (const std::exception& ex) {
                errors << QString::fromUtf8(ex.what());
            }
        });
    }

    void TearDown() override
    {
        // The installed handler captures this, so it must be removed before the fixture is
        // destroyed.
        ui::setExceptionHandler(previousHandler);
        EXPECT_FALSE(db->InTransaction()) << "a transaction was left open";
    }

    // The CREATE statements of the schema file that name one of the tables.
    static QStringList schemaStatements(const QString& file, const QStringList& tables)
    {
        QFile f(QString::fromStdString(sourceDir()) + QStringLiteral("/database/schema/") + file);
        EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << file.toStdString();
        QString text = QString::fromUtf8(f.readAll());
        // Comments go before the split, because a semicolon inside one would cut a statement in
        // two.
        text.remove(QRegularExpression(QStringLiteral("--[^\n]*")));
        QStringList out;
        for (const QString& st : text.split(u';')) {
            // A name counts only when followed by a space or at the end of the statement, so
            // motivo_devolucao_venda does not pull in a longer name that begins the same way. The
            // sq_ form picks up the matching sequences. The break keeps a statement that names
            // both tables from being returned, and executed, twice.
            for (const QString& t : tables)
                if (st.contains(QStringLiteral("talvo_ven.") + t + u' ') || st.trimmed().endsWith(t)
                    || st.contains(QStringLiteral("sq_") + t + u' ')) {
                    out << st.trimmed();
                    break;
                }
        }
        return out;
    }

    // Doubles apostrophes so the name survives as an SQL literal: CARLOS D'AVILA is sent as CARLOS
    // D''AVILA. The limit is formatted with six significant digits, enough for values such as
    // 2200.5.
    void cliente(int codigo, const char* nome, const char* cidade, const char* cadastro, double limite)
    {
        exec(QStringLiteral("INSERT INTO talvo_ven.cliente VALUES (%1, '%2', '%3', TO_DATE('%4', 'YYYY-MM-DD'), %5)")
                 .arg(codigo)
                 .arg(QString::fromUtf8(nome).replace(u'\'', QStringLiteral("''")), QString::fromUtf8(cidade),
                      QString::fromLatin1(cadastro))
                 .arg(limite));
    }

    // Replaces all stored rights with a single row for VENDAS, so a test may call it repeatedly. A
    // 1 forbids the action: direitos(0, 1, 0) blocks only updates.
    void direitos(int noInsert, int noUpdate, int noDelete)
    {
        exec(QStringLiteral("DELETE FROM talvo.usuario_permissao"));
        exec(QStringLiteral("INSERT INTO talvo.usuario_permissao VALUES ('VENDAS', '*', %1, %2, %3)")
                 .arg(noInsert)
                 .arg(noUpdate)
                 .arg(noDelete));
    }

    void exec(const QString& sql) { db->Execute(sql); }

    // Rows of a statement as "a|b;c|d".
    QString rows(const QString& sql)
    {
        db::Query q;
        q.SetDatabase(db.get());
        q.SQL().Add(sql);
        q.Open();
        QStringList out;
        for (q.First(); !q.Eof(); q.Next()) {
            QStringList cols;
            // A null is written as NULL to keep it apart from empty text; a statement without rows
            // gives an empty string.
            for (int i = 0; i < q.FieldCount(); ++i)
                cols << (q.Fields()[i]->IsNull() ? QStringLiteral("NULL") : q.Fields()[i]->AsString());
            out << cols.join(u'|');
        }
        return out.join(u';');
    }

    // Every value of one field of an open dataset, in row order.
    static QString column(db::DataSet& ds, const QString& field)
    {
        QStringList out;
        for (ds.First(); !ds.Eof(); ds.Next())
            out << ds.FieldByName(field)->AsString();
        return out.join(u',');
    }

    std::unique_ptr<db::Database> db;
    QStringList errors; // exceptions that reached the error window
    ui::ExceptionHandler previousHandler;
};

} // namespace talvo::test
