/*
 * Builds a demo database file on the first SetUp and gives each test a copy in a folder of its
 * own, opened as db.
 */
#pragma once
// The native window's fixture over a copy of one demo database made once per program:
// each test gets the demo fresh without building it again.

#include "tests/edoc/native/EdocNativoFixture.h"

namespace talvo::test {

class JanelaNativaDemo : public JanelaEdocNativo {
protected:
    // Takes the place of the base SetUp without calling it, so packages and PL/SQL support are
    // registered here, before a database is opened.
    void SetUp() override
    {
        database::registerPackages();
        plsql::install();
        static const QString modelo = [] {
            const QString arquivo = QString::fromStdString(tempDir()) + QStringLiteral("/edoc_nativo_viagem_modelo.db");
            QFile::remove(arquivo);
            db::Database base;
            base.SetDatabaseName(QStringLiteral("Data_Base"));
            base.Params() << QStringLiteral("SERVER NAME=") + arquivo << QStringLiteral("USER NAME=TALVO");
            base.Open();
            database::applySchema(base.connection());
            database::applyDemoData(base.connection());
            // Closed before copying, so that the file is complete on disk.
            base.Close();
            return arquivo;
        }();
        // The counter keeps a test that is repeated in one run from reusing its folder.
        static int n = 0;
        const QString nome = QString::fromLatin1(::testing::UnitTest::GetInstance()->current_test_info()->name());
        pasta = QString::fromStdString(tempDir()) + QStringLiteral("/edoc_nativo_viagem_%1_%2").arg(nome).arg(++n);
        QDir(pasta).removeRecursively();
        QDir().mkpath(pasta);
        ASSERT_TRUE(QFile::copy(modelo, pasta + QStringLiteral("/talvo.db")));
        db = std::make_unique<db::Database>();
        db->SetDatabaseName(QStringLiteral("Data_Base"));
        db->Params() << QStringLiteral("SERVER NAME=") + pasta + QStringLiteral("/talvo.db") << QStringLiteral("USER NAME=TALVO");
        db->Open();
    }
};

} // namespace talvo::test
