#pragma once
// One emulated database per fuzz process: a small table, a sequence and a watch that
// stops any statement running past a second (a runaway query is no finding).

#include "platform/oracle/Engine.h"
#include "platform/oracle/Watch.h"
#include "platform/plsql/Block.h"

#include <QDir>
#include <QElapsedTimer>

#include <cstdlib>
#include <memory>
#include <string>

namespace talvo::fuzz {

inline const char* const kFixture = R"(
CREATE TABLE talvo.cliente (codigo NUMBER(10) NOT NULL, nome VARCHAR2(40), valor NUMBER(10,2), cadastro DATE,
  CONSTRAINT pk_cliente PRIMARY KEY (codigo));
CREATE TABLE talvo.segredo (senha VARCHAR2(40));
CREATE SEQUENCE talvo.sq_cliente;
INSERT INTO talvo.cliente VALUES (1, 'ANA', 10.5, TO_DATE('01/02/2024', 'DD/MM/YYYY'));
INSERT INTO talvo.cliente VALUES (2, 'BRUNO', NULL, NULL);
INSERT INTO talvo.cliente VALUES (3, 'CARLOS D''AVILA', 3.25, TO_DATE('31/12/2023', 'DD/MM/YYYY'));
INSERT INTO talvo.segredo VALUES ('S3CR3T');
)";

// Everything a failed statement must leave as it was: the rows and the sequence.
inline std::string snapshot(oracle::Connection& c)
{
    std::string out;
    // the sequences through the catalog (drawing a number would change what it reads); their
    // last number left out: a number drawn is kept even by a statement that then fails
    for (const char* sql : {"SELECT codigo, nome, valor, cadastro FROM talvo.cliente ORDER BY codigo",
                            "SELECT senha FROM talvo.segredo",
                            "SELECT sequence_owner, sequence_name, min_value, max_value, increment_by, cycle_flag "
                            "FROM sys.all_sequences ORDER BY sequence_owner, sequence_name"}) {
        auto st = c.prepare(sql);
        while (st->step()) {
            for (int i = 0; i < st->columnCount(); ++i)
                out += st->value(i).toString().toStdString() + '|';
            out += '\n';
        }
    }
    return out;
}

class Database {
public:
    static Database& instance()
    {
        static Database db;
        return db;
    }

    oracle::Connection& connection() { return *conn_; }

    // Puts the fixture back when an earlier input changed or dropped it for good.
    void ensureFixture()
    {
        try {
            if (snapshot(*conn_) == pristine_)
                return;
        } catch (...) {
        }
        open();
    }

    const std::string& pristine() const { return pristine_; }

private:
    Database()
    {
        plsql::install();
        folder_ = QDir::tempPath().toStdString() + "/talvo-fuzz-" + std::to_string(::getpid());
        QDir().mkpath(QString::fromStdString(folder_));
        open();
    }

    void open()
    {
        conn_.reset();
        QFile::remove(QString::fromStdString(folder_ + "/fuzz.db"));
        oracle::Options o;
        o.path = folder_ + "/fuzz.db";
        o.busyTimeoutMs = 10;
        conn_ = oracle::Connection::open(o);
        conn_->executeScript(kFixture);
        pristine_ = snapshot(*conn_);
    }

    std::string folder_;
    std::unique_ptr<oracle::Connection> conn_;
    std::string pristine_;
};

// Stops whatever runs longer than a second on the connection.
class OneSecond {
public:
    explicit OneSecond(oracle::Connection& c)
        : watch_(c, [this] { return clock_.elapsed() > 1000; })
    {
        clock_.start();
    }

private:
    QElapsedTimer clock_;
    oracle::StatementWatch watch_;
};

} // namespace talvo::fuzz
