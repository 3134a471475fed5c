// The receivable and payable lists' statements, opened through the dataset as their
// windows open them, over the demo data: the PostgreSQL server gives the rows and the
// amounts of the embedded file (the package functions there run in their server forms,
// the day parameter typed as a date).

#include "database/packages/Packages.h"
#include "finance/payables/TituloPagarRegras.h"
#include "finance/payables/TituloPagarSql.h"
#include "finance/receivables/titles/ConsultaTitulos.h"
#include "frame/U_RotinasBanco.h"
#include "platform/db/Database.h"
#include "platform/db/Query.h"
#include "platform/oracle/Sqlite.h"
#include "tests/database/DemoOnTargets.h"
#include "tests/platform/oracle/OracleFixture.h"
#include "tests/support/SqlitePlan.h"

#include <gtest/gtest.h>

#include <QDate>

#include <functional>
#include <string>
#include <vector>

namespace {

using talvo::oracle::Target;

// A fixed day: both targets see the same one whatever the clock says.
const QDate kHoje(2026, 3, 16);

void abreReceber(talvo::db::Query& q)
{
    q.SQL().setLines(talvo::finance::TextoConsultaTitulos());
    talvo::finance::IniciaParametrosTitulos(q);
    talvo::finance::AberturaTitulos a;
    a.hoje = kHoje;
    a.usuario = QStringLiteral("TALVO");
    talvo::finance::PreparaAberturaTitulos(q, a);
}

void abrePagar(talvo::db::Query& q)
{
    namespace pay = talvo::finance::payables;
    q.SQL().setLines(pay::sqlTituloPagar());
    for (const char* nome : {"HOJE", "DATA_EMISSAO", "DATA_VENCIMENTO", "DATA_BAIXA"})
        q.ParamByName(QString::fromLatin1(nome))->SetDataType(talvo::db::ftDateTime);
    for (const char* nome : {"EMPRESA", "CHAVE", "VALOR"})
        q.ParamByName(QString::fromLatin1(nome))->SetDataType(talvo::db::ftFloat);
    q.ParamByName(QStringLiteral("RETORNO_PAGFOR"))->SetDataType(talvo::db::ftInteger);
    for (const char* nome : {"USUARIO", "ABERTO", "LIQUIDADO", "VENCIDO", "NUMERO_TITULO", "CODIGO_ESPECIE",
                             "NUMERO_TITULO_BANCO", "FAVORECIDO", "NOME_FANTASIA", "NUMERO_ORDEM_VENDA",
                             "NUMERO_REFERENCIA_FRIGORIFICO", "NUMERO_REFERENCIA_CLIENTE", "CODIGO_FORNECEDOR"})
        q.ParamByName(QString::fromLatin1(nome))->SetDataType(talvo::db::ftString);
    q.ParamByName(QStringLiteral("EMPRESA"))->SetAsFloat(0);
    q.ParamByName(QStringLiteral("CHAVE"))->SetAsFloat(0);
    q.ParamByName(QStringLiteral("RETORNO_PAGFOR"))->SetAsInteger(0);
    q.ParamByName(QStringLiteral("ABERTO"))->SetAsString(QStringLiteral("S"));
    q.ParamByName(QStringLiteral("LIQUIDADO"))->SetAsString(QStringLiteral("S"));
    q.ParamByName(QStringLiteral("VENCIDO"))->SetAsString(QStringLiteral("S"));
    talvo::frame::AlternaTrechosSQL(q, pay::blocosCriterio(), false);
    q.ParamByName(QStringLiteral("HOJE"))->SetAsDateTime(QDateTime(kHoje, QTime(0, 0)));
    q.ParamByName(QStringLiteral("USUARIO"))->SetAsString(QStringLiteral("TALVO"));
    talvo::frame::AlternaTrechosSQL(q, {QStringLiteral("CRITERIO-U2")}, true);
    talvo::frame::AlternaTrechosSQL(q, pay::blocosStatus(QStringLiteral("S"), QStringLiteral("S"), QStringLiteral("S")),
                                    true);
}

// The payable header's supplier search: active suppliers with an entity row.
void abreFornecedores(talvo::db::Query& q)
{
    q.SQL().setLines({QStringLiteral("SELECT F.codigo_fornecedor CODIGO FROM TALVO_MAT.Fornecedor F, talvo_ven.v_entidade e"),
                      QStringLiteral(" where F.situacao = 'A' and F.id_entidade = e.id_entidade ORDER BY F.codigo_fornecedor")});
}

struct Lista {
    const char* janela;
    std::function<void(talvo::db::Query&)> abre;
    QStringList colunas; // the key first, then the amounts the package functions give
};

// Every row as "key: amount; amount; ...", in the list's order.
QStringList linhas(Target alvo, const Lista& l)
{
    const auto& demo = talvo::test::demoOn(alvo, "listas_alvos.db");
    EXPECT_EQ(demo.error, "");
    talvo::db::Database db;
    db.SetDatabaseName(QStringLiteral("Data_Base"));
    if (alvo == Target::Postgres)
        db.Params() << QStringLiteral("TARGET=POSTGRES")
                    << QStringLiteral("CONNECTION=") + QString::fromStdString(demo.options.connection);
    else
        db.Params() << QStringLiteral("SERVER NAME=") + QString::fromStdString(demo.options.path);
    db.Params() << QStringLiteral("USER NAME=TALVO");
    db.Open();
    talvo::db::Query q;
    q.SetDatabase(&db);
    l.abre(q);
    q.Open();
    QStringList out;
    for (q.First(); !q.Eof(); q.Next()) {
        QStringList valores;
        for (const QString& c : l.colunas.mid(1))
            valores << QString::number(q.FieldByName(c)->AsFloat(), 'f', 2);
        out << q.FieldByName(l.colunas.first())->AsString() + QStringLiteral(": ") + valores.join(QStringLiteral("; "));
    }
    return out;
}

TEST(ListasNosAlvos, PostgresGivesTheRowsAndAmountsOfTheEmbeddedFile)
{
    TALVO_REQUIRE_PG_TEST();
    talvo::database::registerPackages();
    const Lista listas[] = {
        {"TF_Titulo_Receber_Novo", abreReceber,
         {"CHAVE", "VALOR_ATUALIZADO", "VALOR_ABERTO", "VALOR_ATUALIZADO_DOLAR", "VALOR_ABERTO_DOLAR"}},
        {"TF_Titulo_Pagar", abrePagar, {"SEQUENCIAL_TITULO_PAGAR", "VALOR_TITULO", "VALOR_LIQUIDO", "VALOR_ATUALIZADO", "VALOR_ATUALIZADO_DOLAR",
          "VALOR_ABERTO"}},
        {"b_Fornecedor", abreFornecedores, {"CODIGO"}},
    };
    for (const Lista& l : listas) {
        SCOPED_TRACE(l.janela);
        QStringList embutido, servidor;
        try {
            embutido = linhas(Target::Embedded, l);
            servidor = linhas(Target::Postgres, l);
        } catch (const talvo::db::DatabaseError& e) {
            ADD_FAILURE() << e.message().toStdString();
            continue;
        }
        EXPECT_FALSE(embutido.isEmpty()) << "the demo's titles show";
        EXPECT_EQ(servidor, embutido);
    }
}

// A list reads years of titles: on the embedded file no lookup it makes per row
// scans a table (each key has its index), and the payable list comes in its index's
// order, without sorting the rows it has already computed.
TEST(ListasNosAlvos, OnTheEmbeddedFileEveryRowsLookupsUseIndexes)
{
    talvo::database::registerPackages();
    struct Plano {
        const char* janela;
        std::function<void(talvo::db::Query&)> abre;
        bool ordemDoIndice;
    };
    const Plano planos[] = {{"TF_Titulo_Receber_Novo", abreReceber, false}, {"TF_Titulo_Pagar", abrePagar, true}};
    const auto& demo = talvo::test::demoOn(Target::Embedded, "listas_alvos.db");
    ASSERT_EQ(demo.error, "");
    talvo::db::Database db;
    db.SetDatabaseName(QStringLiteral("Data_Base"));
    db.Params() << QStringLiteral("SERVER NAME=") + QString::fromStdString(demo.options.path)
                << QStringLiteral("USER NAME=TALVO");
    db.Open();
    sqlite3* h = talvo::oracle::sqliteHandle(db.connection());
    ASSERT_NE(h, nullptr);
    for (const Plano& p : planos) {
        SCOPED_TRACE(p.janela);
        talvo::db::Query q;
        q.SetDatabase(&db);
        p.abre(q);
        q.Prepare();
        const std::string lista = talvo::test::longestPrepared(h);
        ASSERT_FALSE(lista.empty());
        const talvo::test::SqlitePlan plano = talvo::test::planOf(h, lista);
        ASSERT_FALSE(plano.steps.empty()) << lista;
        EXPECT_EQ(plano.perRowScans(), std::vector<std::string>{}) << plano.text;
        EXPECT_EQ(plano.joinScans(), std::vector<std::string>{}) << plano.text;
        if (p.ordemDoIndice) {
            EXPECT_EQ(plano.topSteps("TEMP B-TREE FOR"), std::vector<std::string>{}) << plano.text;
        }
        q.UnPrepare();
    }
}

} // namespace
