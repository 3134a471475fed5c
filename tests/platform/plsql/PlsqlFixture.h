/*
 * Block tests derive from PlsqlFixture, send their PL/SQL through run and compare the outcome as
 * text: query for the rows left behind, errorOf for the error raised. SetUp has to open db before
 * anything else works, then it pins the session's clock, fills the tables and registers the
 * routines. Those routines live in the shared Registry rather than in the fixture, and reach the
 * caller's session and connection through the CallContext they are handed.
 */
#pragma once
// A fresh emulated database per test, on each target, with a few tables the blocks work
// on, and small routines registered under the names the product's blocks call.

#include "platform/oracle/Engine.h"
#include "platform/oracle/Registry.h"
#include "platform/plsql/Block.h"
#include "tests/platform/oracle/OracleFixture.h"
#include "tests/platform/plsql/PlsqlPending.h"
#include "tests/support/TargetDatabase.h"
#include "tests/support/TestPaths.h"

#include <gtest/gtest.h>

#include <QStringList>

#include <memory>
#include <string>

namespace talvo::plsql::test {

inline QString show(const QVariant& v)
{
    // A null QVariant can still carry a type, so this check comes before the type checks; a null
    // double would otherwise show as 0.
    if (v.isNull() || !v.isValid())
        return "NULL";
    if (v.typeId() == QMetaType::QDateTime)
        return v.toDateTime().toString("yyyy-MM-dd HH:mm:ss");
    // Fifteen significant digits hide binary rounding: 0.1 + 0.2 shows as 0.3, not
    // 0.30000000000000004.
    if (v.typeId() == QMetaType::Double)
        return QString::number(v.toDouble(), 'g', 15);
    return v.toString();
}

// Rows as "a|b;c|d".
inline std::string query(oracle::Connection& c, const std::string& sql)
{
    auto st = c.prepare(sql);
    QStringList rows;
    // No rows give an empty string, while one row with a single null column gives "NULL", so the
    // two cases stay apart. Separators inside a value are not escaped.
    while (st->step()) {
        QStringList cols;
        for (int i = 0; i < st->columnCount(); ++i)
            cols << show(st->value(i));
        rows << cols.join('|');
    }
    return rows.join(';').toStdString();
}

// The error a call throws, as "code: text"; "" when it does not throw.
template <typename F>
std::string errorOf(F&& f)
{
    // Only OracleError becomes text; an exception of another type passes through to the test.
    try {
        f();
    } catch (const oracle::OracleError& e) {
        return std::to_string(e.code()) + ": " + e.what();
    }
    return {};
}

using oracle::test::allTargets;
using oracle::test::TargetNames;

// Tests over every target (TEST_P), instantiated in BlockTest.cpp.
class PlsqlFixture : public ::testing::TestWithParam<oracle::Target> {
protected:
    void SetUp() override
    {
        // When this returns false SetUp ends early and db stays null, with no tables and no
        // routines registered.
        if (!talvo::test::freshDatabaseOn(GetParam(), pendingOnPostgres(oracle::test::currentTestName()),
                                          talvo::test::tempDir() + "/talvo.db", options))
            return;
        // Both timeouts go into the kept options before the first open, so second() opens its
        // session with the same ones.
        options.busyTimeoutMs = 200;
        options.lockWaitMs = 5000;
        db = oracle::Connection::open(options);
        db->session().fixedNow = QDateTime(QDate(2024, 3, 15), QTime(14, 30, 0));
        // The titles add up to their notes: 100.25 + 50.25 = 150.50 for note 10, and 80 for note
        // 11. The number '0-1' occurs under both notes, so it does not identify a title by itself.
        // Setting valor_total to NULL breaks its NOT NULL constraint.
        db->executeScript(R"(
            CREATE TABLE talvo.log_talvo (
              usuario VARCHAR2(30), data DATE, form VARCHAR2(40), action VARCHAR2(20), observacao VARCHAR2(100));
            CREATE TABLE talvo_fis.inconsistencia_contabilizacao (
              codigo_empresa NUMBER(4), chave NUMBER(10), descricao_erro VARCHAR2(200));
            CREATE TABLE talvo_mat.nota_saida (
              sequencial_nota_saida NUMBER(10) PRIMARY KEY, situacao VARCHAR2(1), nota_saida NUMBER(10),
              valor_total NUMBER(15,2) NOT NULL);
            CREATE TABLE talvo_fin.titulo_receber (
              sequencial_titulo_receber NUMBER(10) PRIMARY KEY, sequencial_nota_saida NUMBER(10),
              numero_titulo VARCHAR2(20), valor NUMBER(15,2));
            CREATE TABLE talvo_fin.saldo_cliente (
              codigo_cliente NUMBER(10) PRIMARY KEY, saldo NUMBER(15,2));
            INSERT INTO talvo_mat.nota_saida VALUES (10, 'G', NULL, 150.50);
            INSERT INTO talvo_mat.nota_saida VALUES (11, 'G', NULL, 80);
            INSERT INTO talvo_fin.titulo_receber VALUES (1, 10, '0-1', 100.25);
            INSERT INTO talvo_fin.titulo_receber VALUES (2, 10, '0-2', 50.25);
            INSERT INTO talvo_fin.titulo_receber VALUES (3, 11, '0-1', 80);
            INSERT INTO talvo_fin.saldo_cliente VALUES (1, 10);
        )");
        registerRoutines();
    }

    // The lambdas capture nothing, so the registered entries do not depend on the fixture object
    // that added them.
    static void registerRoutines()
    {
        auto& r = oracle::Registry::instance();
        r.addProcedure("TALVO.SET_NLS_PARAMETERS", [](oracle::CallContext& c, QVariantList&) {
            c.session.nlsDateFormat = "DD/MM/RRRR";
            c.session.nlsNumericCharacters = ",.";
        });
        r.addProcedure("TALVO.PKG_TALVO.SET_EMPRESA", [](oracle::CallContext& c, QVariantList& a) {
            // A NULL or missing argument becomes company 0 here, because toInt gives 0 for it; no
            // error is raised.
            c.session.companyCode = a.value(0).toInt();
        });
        r.addFunction("TALVO.PKG_TALVO.GET_EMPRESA", [](oracle::CallContext& c, const QVariantList&) -> QVariant {
            return qlonglong(c.session.companyCode);
        });
        r.addProcedure("TALVO_FIS.PKG_INCONSISTENCIA_CONTABIL.GRAVA_INCONSISTENCIA", [](oracle::CallContext& c, QVariantList&) {
            // The company comes from the calling session, so the row shows which SET_EMPRESA was
            // in force. The table has no key, so repeated calls add further rows.
            c.connection.execute("insert into talvo_fis.inconsistencia_contabilizacao values "
                                 "(talvo.pkg_talvo.get_empresa, 1, 'CTB_ONLINE: conta sem plano')");
        });
        // Accepts the call and does nothing: rows written by GRAVA_INCONSISTENCIA stay in the
        // table.
        r.addProcedure("TALVO_FIS.PKG_INCONSISTENCIA_CONTABIL.ZERA_INCONSISTENCIA", [](oracle::CallContext&, QVariantList&) {});
        r.addProcedure("TALVO.PKG_RPL.ENABLE_REPLICATION_MODE",
                       [](oracle::CallContext& c, QVariantList&) { c.session.replicationMode = true; });
        r.addProcedure("TALVO.PKG_RPL.DISABLE_REPLICATION_MODE",
                       [](oracle::CallContext& c, QVariantList&) { c.session.replicationMode = false; });
        // Writes the note's total into its second argument (OUT).
        r.addProcedure("TALVO_MAT.PKG_NOTA_SAIDA.TOTAL_NOTA", [](oracle::CallContext& c, QVariantList& a) {
            auto st = c.connection.prepare("select valor_total from talvo_mat.nota_saida where sequencial_nota_saida = ?1");
            st->bind(1, a.value(0));
            // The caller must pass two arguments, since a[1] is assigned in place. Note 10 gives
            // 150.5; a note that does not exist gives NULL instead of an error.
            a[1] = st->step() ? st->value(0) : QVariant();
        });
        r.addProcedure("TALVO_FIN.PKG_TITULO.BAIXAR", [](oracle::CallContext& c, QVariantList& a) {
            // Parameters are bound by number, not by their place in the text. Paying 40 on title 1
            // leaves 100.25 - 40 = 60.25; an unknown title changes no row and raises nothing.
            auto st = c.connection.prepare("update talvo_fin.titulo_receber set valor = valor - ?2 where sequencial_titulo_receber = ?1");
            st->bind(1, a.value(0));
            st->bind(2, a.value(1));
            while (st->step()) {
            }
        });
        // The names must follow the order in which the routine reads its arguments: P_TITULO is
        // a[0] and P_VALOR is a[1].
        setParameterNames("TALVO_FIN.PKG_TITULO.BAIXAR", {"P_TITULO", "P_VALOR"});
        r.addProcedure("TALVO.PKG_TESTE.FALHA", [](oracle::CallContext&, QVariantList&) {
            throw oracle::makeError(20050, "Falha na rotina");
        });
    }

    // Another session on the same database, for tests that need two at once. Only the clock is
    // copied from db; company, NLS settings and replication mode are not.
    std::unique_ptr<oracle::Connection> second()
    {
        auto c = oracle::Connection::open(options);
        c->session().fixedNow = db->session().fixedNow;
        return c;
    }

    bool onPostgres() const { return GetParam() == oracle::Target::Postgres; }

    std::int64_t run(const QString& block, Binds binds = {})
    {
        // The block works on this copy, so values it assigns to binds are read from lastBinds
        // afterwards, until the next run replaces them.
        lastBinds = binds;
        return runBlock(*db, block, lastBinds);
    }

    oracle::Options options;
    std::unique_ptr<oracle::Connection> db;
    Binds lastBinds;
};

} // namespace talvo::plsql::test
