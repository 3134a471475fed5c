#pragma once
// A fresh database per test with the product's schemas (or a copy of the demo), the
// library started on it as after DBSync, and the webhook API of the integration registry
// pointing at a loopback fake service.

#include "frame_windows/U_Biblioteca.h"
#include "frame/U_DataModule_Library.h"

#include "database/demo/Demo.h"
#include "database/packages/Packages.h"
#include "database/packages/server/ServerForms.h"
#include "platform/oracle/Engine.h"
#include "platform/plsql/Block.h"
#include "tests/support/TargetDatabase.h"
#include "tests/support/TestPaths.h"
#include "tests/support/fakewebhook/FakeWebhook.h"

#include <gtest/gtest.h>
#include <libpq-fe.h>

#include <QDateTime>
#include <QFile>
#include <QStringList>

#include <cstdlib>
#include <memory>

namespace talvo::integrations::test {

class IntegrationsFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        setenv("TALVO_ROLE_PASSWORD", "SENHADETESTE1", 1);
        database::registerPackages();
        plsql::install();
        static int n = 0;
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        if (!talvo::test::freshDatabaseOn(alvo, false,
                                          talvo::test::tempDir() + "/" + info->test_suite_name() + "_" + info->name()
                                              + "_" + std::to_string(++n) + ".db",
                                          options))
            return;
        if (demo)
            QFile::copy(QString::fromStdString(bancoDemo()), QString::fromStdString(options.path));
        host = oracle::Connection::open(options);
        if (demo)
            exec("DELETE FROM talvo.talvo_session WHERE name LIKE '*BDE*%'");
        else
            oracle::applySchemaFiles(*host, talvo::test::sourceDir() + "/database/schema");
        if (alvo == oracle::Target::Postgres)
            instalaFormasDoServidor();
        int ordem = 0;
        QList<QPair<QString, QString>> parametros{{"USER NAME", "TALVO"}, {"DEFAULT COMPANY", "1"}, {"LANGUAGE", "1"}};
        if (alvo == oracle::Target::Postgres)
            parametros << qMakePair(QStringLiteral("TARGET"), QStringLiteral("POSTGRES"))
                       << qMakePair(QStringLiteral("CONNECTION"), QString::fromStdString(options.connection));
        else
            parametros << qMakePair(QStringLiteral("SERVER NAME"), QString::fromStdString(options.path));
        for (const auto& [nome, valor] : parametros) {
            auto st = host->prepare("INSERT INTO talvo.talvo_session (name, n_value, c_value) VALUES (?1, ?2, ?3)");
            st->bind(1, "*BDE*" + nome);
            st->bind(2, ++ordem);
            st->bind(3, valor);
            st->step();
        }
        frame::IniciaBiblioteca();
        frame::DBSync(host.get());
        if (!demo)
            registraApi(webhook.baseUrl() + "/");
    }

    // The server's own forms of the routines that statements call with column arguments.
    void instalaFormasDoServidor()
    {
        std::unique_ptr<PGconn, decltype(&PQfinish)> pg(PQconnectdb(options.connection.c_str()), &PQfinish);
        PQsetNoticeProcessor(pg.get(), [](void*, const char*) {}, nullptr);
        std::unique_ptr<PGresult, decltype(&PQclear)> r(PQexec(pg.get(), database::serverRoutineForms().c_str()),
                                                        &PQclear);
        ASSERT_TRUE(PQresultStatus(r.get()) == PGRES_COMMAND_OK || PQresultStatus(r.get()) == PGRES_TUPLES_OK)
            << PQresultErrorMessage(r.get());
    }

    void TearDown() override
    {
        if (host)
            frame::LibExit();
    }

    // The webhook API (name "MervaneWebhooks", user and password with blanks around,
    // as clerks type them) and its reclassification resource.
    void registraApi(const std::string& url)
    {
        exec("INSERT INTO talvo_mat.integracao_api (id_integracao_api, nome, url, usuario, senha) VALUES (1, "
             "'MervaneWebhooks', " + (url.empty() ? std::string("NULL") : "'" + url + "'")
             + ", ' integra ', ' s3nha ')");
        exec("INSERT INTO talvo_mat.integracao_recurso (id_integracao_recurso, id_integracao_api, nome_recurso, "
             "stored_procedure) VALUES (10, 1, 'Reclassificacao', 'webhooks/reclassificacao')");
    }

    // Rows of a statement on the host's session, as "a|b;c|d" (NULL for a null).
    std::string rows(const std::string& sql)
    {
        auto st = host->prepare(sql);
        QStringList out;
        while (st->step()) {
            QStringList cols;
            for (int i = 0; i < st->columnCount(); ++i) {
                const QVariant v = st->value(i);
                cols << (v.isNull() ? QStringLiteral("NULL") : v.toString());
            }
            out << cols.join('|');
        }
        return out.join(';').toStdString();
    }

    void exec(const std::string& sql) { host->execute(sql); }

    // The demo database, made once per run.
    static std::string bancoDemo()
    {
        static const std::string caminho = [] {
            const std::string c = talvo::test::tempDir() + "/integracoes_demo.db";
            QFile::remove(QString::fromStdString(c));
            database::createDemoDatabase(c);
            return c;
        }();
        return caminho;
    }

    oracle::Target alvo = oracle::Target::Embedded; // set by a fixture of the shared server before SetUp
    bool demo = false;                               // start from a copy of the demo database
    oracle::Options options;
    std::unique_ptr<oracle::Connection> host;
    talvo::test::FakeWebhook webhook{"integra", "s3nha"};
};

} // namespace talvo::integrations::test
