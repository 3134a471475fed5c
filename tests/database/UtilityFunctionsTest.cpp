// The TALVO routines many areas call inside their SQL, run through the statements
// that call them, on the schema with the demo companies.

#include "database/demo/Demo.h"
#include "database/packages/Packages.h"
#include "platform/oracle/Engine.h"
#include "tests/database/DemoOnTargets.h"
#include "tests/platform/oracle/OracleFixture.h"
#include "tests/support/TestPaths.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QStringList>

#include <memory>
#include <string>

namespace {

using talvo::oracle::Connection;

using talvo::oracle::Target;

class UtilityFunctions : public ::testing::TestWithParam<Target> {
protected:
    void SetUp() override
    {
        if (GetParam() == Target::Postgres) {
            TALVO_REQUIRE_PG_TEST();
            if (talvo::test::demoPendingOnPostgres(talvo::oracle::test::currentTestName()))
                GTEST_SKIP() << "waits for the PostgreSQL dialect";
        }
        talvo::database::registerPackages();
        const auto& demo = talvo::test::demoOn(GetParam(), "utility.db");
        ASSERT_EQ(demo.error, "");
        options_ = demo.options;
        db = open("TALVO");
    }

    std::unique_ptr<Connection> open(const QString& user) const
    {
        talvo::oracle::Options o = options_;
        o.user = user;
        return Connection::open(o);
    }

    static std::string query(Connection& c, const std::string& sql)
    {
        auto st = c.prepare(sql);
        QStringList rows;
        while (st->step()) {
            QStringList cols;
            for (int i = 0; i < st->columnCount(); ++i)
                cols << (st->value(i).isNull() ? QStringLiteral("NULL") : st->value(i).toString());
            rows << cols.join('|');
        }
        return rows.join(';').toStdString();
    }

    talvo::oracle::Options options_;
    std::unique_ptr<Connection> db;
};

struct Case {
    const char* sql;
    const char* rows;
};

TEST_P(UtilityFunctions, TextAndNumberRoutinesGiveWhatTheirCallersPrint)
{
    const Case cases[] = {
        // the digits of a text
        {"select talvo.so_numero('12.345.678/0001-95'), talvo.so_numero('abc'), talvo.so_numero(null) from dual",
         "12345678000195|NULL|NULL"},
        {"select count(*) from talvo_fis.empresa e where talvo.so_numero(e.cgc) = talvo.so_numero('12345678000195')",
         "1"},
        // the invoice numbering keeps a title number's part from its first "-" on
        {"select to_char(987) || substr('1234-2', talvo.pos('1234-2', '-'), length('1234-2')), talvo.pos('12-3-4', '-'), "
         "talvo.pos('1234', '-'), talvo.pos(null, '-') from dual",
         "987-2|3|0|NULL"},
        // counted in characters, as SUBSTR counts them: one beyond the basic plane before the dash
        {"select substr('A\U0001D11E1-7', talvo.pos('A\U0001D11E1-7', '-'), 9), talvo.pos('\U0001D11E-\U0001D11E-', '-') "
         "from dual",
         "-7|2"},
        // tax numbers as printed
        {"select talvo.formata_cnpj('12345678000195'), talvo.formata_cnpj('12.345.678/0001-95'), "
         "talvo.formata_cnpj('12345678909'), talvo.formata_cnpj('345678000195'), talvo.formata_cnpj(null) from dual",
         "12.345.678/0001-95|12.345.678/0001-95|123.456.789-09|00.345.678/0001-95|NULL"},
        {"select talvo.formata_rg_inscricao('283456781', 'J', 'MS'), talvo.formata_rg_inscricao('110042490114', 'J', "
         "'SP'), talvo.formata_rg_inscricao('ISENTO', 'J', 'MS'), talvo.formata_rg_inscricao('1234567', 'F', 'MS'), "
         "talvo.formata_rg_inscricao('12345', 'J', 'MS'), talvo.formata_rg_inscricao(null, 'J', 'MS') from dual",
         "28.345.678-1|110.042.490.114|ISENTO|1234567|12345|NULL"},
        // amounts in words
        {"select talvo.extenso(1234.5), talvo.extenso(1), talvo.extenso(0.01), talvo.extenso(1100) from dual",
         "mil duzentos e trinta e quatro reais e cinquenta centavos|um real|um centavo|mil e cem reais"},
        {"select talvo.extenso(2000000), talvo.extenso(101.1), talvo.extenso(0), talvo.extenso(null) from dual",
         "dois milhões de reais|cento e um reais e dez centavos|zero reais|NULL"},
        {"select talvo.extenso_espanhol(1250000, null), talvo.extenso_espanhol(21001.5, null), "
         "talvo.extenso_espanhol(100, null), talvo.extenso_espanhol(null, 1) from dual",
         "UN MILLÓN DOSCIENTOS CINCUENTA MIL|VEINTIÚN MIL UNO CON 50/100|CIEN|NULL"},
        {"select talvo.extenso_ingles(1234.56), talvo.extenso_ingles(1000000), talvo.extenso_ingles(90.011), "
         "talvo.extenso_ingles(null) from dual",
         "ONE THOUSAND TWO HUNDRED THIRTY-FOUR DOLLARS AND FIFTY-SIX CENTS|ONE MILLION DOLLARS|NINETY DOLLARS AND ONE "
         "CENT|NULL"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(query(*db, c.sql), c.rows) << c.sql;
}

// The companies a user may work with: those listed for the user, or every company
// for a user without a list.
TEST_P(UtilityFunctions, PermittedCompaniesFollowTheUsersList)
{
    const std::string all = query(*db, "select codigo_empresa from talvo_fis.empresa order by 1");
    ASSERT_NE(all.find(';'), std::string::npos) << "the demo has several companies";
    db->execute("insert into talvo.usuario_empresa (username, codigo_empresa) values ('DEMO', 2)");
    auto demo = open("DEMO");
    const struct {
        Connection* session;
        const char* sql;
        std::string rows;
    } cases[] = {
        {db.get(), "select codigo_empresa from talvo.empresas_permitidas order by 1", all},
        {db.get(), "select talvo.permissao_empresa(1), talvo.permissao_empresa(2), talvo.permissao_empresa(999) "
                   "from dual",
         "1|1|0"},
        {demo.get(), "select codigo_empresa from talvo.empresas_permitidas order by 1", "2"},
        {demo.get(), "select talvo.permissao_empresa(1), talvo.permissao_empresa(2) from dual", "0|1"},
        {demo.get(), "select * from talvo.empresas_permitidas where codigo_empresa = 1", ""},
        {demo.get(), "select codigo_empresa from talvo_fis.empresa where codigo_empresa in "
                     "(select * from talvo.empresas_permitidas)",
         "2"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(query(*c.session, c.sql), c.rows) << c.sql;
    db->execute("delete from talvo.usuario_empresa");
}

TEST_P(UtilityFunctions, SetUsuarioNamesTheSessionsActingUser)
{
    auto st = db->prepare("BEGIN TALVO.PKG_TALVO.SET_USUARIO(USER); END;");
    st->step();
    EXPECT_EQ(db->session().applicationUser, "TALVO");
    db->execute("BEGIN talvo.pkg_talvo.set_usuario('operador'); END;");
    EXPECT_EQ(db->session().applicationUser, "OPERADOR");
    auto other = open("DEMO");
    EXPECT_TRUE(other->session().applicationUser.isEmpty()) << "each session has its own";
}

// The clerk's sentence for a database error: an over-long text names its column and
// both lengths, as the server's error gives them; the other errors keep their sentence.
TEST_P(UtilityFunctions, ErrorMessagesNameWhatWasWrong)
{
    std::string longo;
    try {
        db->execute("update talvo_fis.empresa set razao_social = rpad('X', 101, 'X') where codigo_empresa = 1");
    } catch (const std::exception& e) {
        longo = e.what();
    }
    ASSERT_NE(longo.find("ORA-12899"), std::string::npos) << longo;
    // The text as a literal, as the error window's statement gets it from its caller.
    const auto traduz = [&](const std::string& texto) {
        const QString literal = QString::fromStdString(texto).replace(u'\'', QStringLiteral("''"));
        return query(*db, ("select talvo.pkg_erro.mensagem_erro('" + literal + "') from dual").toStdString());
    };
    EXPECT_EQ(traduz(longo), "Valor maior que o permitido para o campo RAZAO_SOCIAL: 101 caracteres, o máximo é 100.");
    const Case cases[] = {
        {"ORA-12899: value too large for column \"TALVO_MAT\".\"PRODUTO\".\"DESCRICAO\" (actual: 41, maximum: 40)",
         "Valor maior que o permitido para o campo DESCRICAO: 41 caracteres, o máximo é 40."},
        // a server that does not say which column keeps the general sentence
        {"ORA-12899: value too large for column", "Valor maior que o permitido para o campo."},
        {"ORA-01438: value larger than specified precision allowed for this column",
         "Valor maior que o permitido para o campo."},
        {"ORA-20001: Cliente bloqueado\nORA-06512: at line 1", "Cliente bloqueado"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(traduz(c.sql), c.rows) << c.sql;
}

INSTANTIATE_TEST_SUITE_P(Targets, UtilityFunctions, talvo::oracle::test::allTargets(),
                         talvo::oracle::test::TargetNames());

} // namespace
