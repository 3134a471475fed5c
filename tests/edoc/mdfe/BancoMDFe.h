#pragma once
// The emulated database the MDF-e cases run on: the session in Brasília time (as the
// authority stamps), the packages and the schema, a file of its own per case, and the
// statements and technical-note dates the cases set up.

#include "database/demo/Demo.h"
#include "database/packages/Packages.h"
#include "platform/db/Database.h"
#include "platform/db/Field.h"
#include "platform/db/Query.h"
#include "platform/plsql/Block.h"
#include "tests/support/TestPaths.h"

#include <QDir>
#include <QString>

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <memory>
#include <utility>

namespace talvo::test {

class BancoMDFe : public ::testing::Test {
protected:
    // `db` over <temp>/<nome>_<n>.db beside the folder `pasta` (<temp>/<nome>_<n>, emptied
    // first with `limpar`).
    void abrirBanco(const QString& nome, bool limpar = false)
    {
        setenv("TZ", "<-03>3", 1);
        tzset();
        database::registerPackages();
        plsql::install();
        static int n = 0;
        pasta = QString::fromStdString(tempDir()) + QLatin1Char('/') + nome + QStringLiteral("_%1").arg(++n);
        if (limpar)
            QDir(pasta).removeRecursively();
        QDir().mkpath(pasta);
        db = std::make_unique<db::Database>();
        db->SetDatabaseName(QStringLiteral("Data_Base"));
        db->Params() << QStringLiteral("SERVER NAME=") + pasta + QStringLiteral(".db") << QStringLiteral("USER NAME=VENDAS");
        db->Open();
        database::applySchema(db->connection());
    }

    void executar(const QString& sql)
    {
        db::Query q;
        q.SetDatabase(db.get());
        q.SQL().setLines({sql});
        q.ExecSQL();
    }

    // The first column of the first row; empty without a row or with a null.
    QString valor(const QString& sql)
    {
        db::Query q;
        q.SetDatabase(db.get());
        q.SQL().setLines({sql});
        q.Open();
        return q.Eof() || q.Fields()[0]->IsNull() ? QString() : q.Fields()[0]->AsString();
    }

    // Start dates of the three notes for company 1, model 58, homologation.
    void vigencias(const QString& d2021001, const QString& d2021002, const QString& d2022001)
    {
        executar(QStringLiteral("DELETE FROM talvo_pdv.nota_tecnica_vigencia"));
        const std::pair<QString, QString> notas[] = {{QStringLiteral("'2021.001', 1.01"), d2021001},
                                                     {QStringLiteral("'2021.002', 1.02"), d2021002},
                                                     {QStringLiteral("'2022.001', 1.00"), d2022001}};
        for (const auto& [nota, data] : notas)
            executar(QStringLiteral("INSERT INTO talvo_pdv.nota_tecnica_vigencia (codigo_nota_tecnica, versao, modelo_documento, "
                                    "ambiente, codigo_empresa, data_vigencia) VALUES (%1, '58', 'H', 1, %2)")
                         .arg(nota, data));
    }

    QString pasta;
    std::unique_ptr<db::Database> db;
};

} // namespace talvo::test
