// The fifth generation's consult window: "&Localizar" commits the field being typed
// in before a subclass searches, and a click on a grid title sorts the grid's query
// by that column.

#include "framework/C_Consult_Form5.h"
#include "platform/dataaware/DBControls.h"
#include "platform/dataaware/DBGrid.h"
#include "platform/db/ClientDataSet.h"
#include "platform/db/Database.h"
#include "platform/db/Query.h"
#include "tests/support/TestPaths.h"

#include <QApplication>
#include <QFile>
#include <QLayout>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>
#include <ostream>

// These tests drive a TF_Consult_Form5 with key events, button clicks and direct calls to
// CliqueTitulo. The first types into a bound edit and uses the passos list to compare the order of
// the edit's exit and the search. The others share a fixture that makes a new database file for
// each test and puts a grid over a query on the form. They compare the lines of the query's SQL
// and the rows it then returns.
inline void PrintTo(const QString& text, std::ostream* os)
{
    *os << '"' << text.toStdString() << '"';
}

namespace talvo::framework {
namespace {

// Focus changes reach the fields only in an active window, so the pending events are handled here
// before a test calls setFocus.
void activate(QWidget& w)
{
    w.show();
    w.activateWindow();
    QApplication::setActiveWindow(&w);
    QApplication::processEvents();
}

// A consult whose search notes the steps it sees.
class Consulta : public TF_Consult_Form5 {
public:
    QStringList passos;
    void B_LocalizaClick(QObject* Sender) override
    {
        // The base handler runs before the step is noted, so an exit it causes lands in passos
        // ahead of "busca".
        TF_Consult_Form5::B_LocalizaClick(Sender);
        passos << QStringLiteral("busca");
    }
};

TEST(ConsultForm5Localiza, CommitsTheFieldBeingTypedInBeforeTheSearch)
{
    db::ClientDataSet ds;
    ds.GetFieldDefs().Add("NUMERO", db::ftInteger);
    ds.CreateDataSet();
    ds.Append();
    dataaware::DataSource source;
    source.SetDataSet(&ds);
    // Declared after ds and source, so it is destroyed before both, while the edit bound to them
    // can still reach them.
    Consulta form;
    auto* edit = new dataaware::TDBEdit(&form);
    form.layout()->addWidget(edit);
    edit->SetDataSource(&source);
    edit->SetDataField("NUMERO");
    // The note reads the field and not the edit's text, so "saida 42" proves that the typed number
    // was already in the data set when the exit handler ran.
    edit->OnExit = [&](QObject*) { form.passos << "saida " + ds.FieldByName("NUMERO")->AsString(); };
    activate(form);
    edit->setFocus();
    QTest::keyClicks(edit, "42");

    form.B_Localiza->Click();
    EXPECT_EQ(form.passos, QStringList({"saida 42", "busca"}));
    form.B_Localiza->Click();
    EXPECT_EQ(form.passos, QStringList({"saida 42", "busca", "busca"})) << "nothing left to commit";

    TF_Consult_Form5 base;
    auto* outro = new dataaware::TDBEdit(&base);
    base.layout()->addWidget(outro);
    outro->SetDataSource(&source);
    outro->SetDataField("NUMERO");
    int saidas = 0;
    outro->OnExit = [&](QObject*) { ++saidas; };
    activate(base);
    outro->setFocus();
    // The field still holds 42 from the first part. With the whole text selected the 7 replaces
    // it; typed beside it the value would be 427 or 742.
    outro->selectAll();
    QTest::keyClicks(outro, "7");
    base.B_Localiza->Click();
    EXPECT_EQ(saidas, 1) << "the base alone binds the button";
    EXPECT_EQ(ds.FieldByName("NUMERO")->AsInteger(), 7);
}

// A consult over a few customers, its grid showing a query.
class ConsultForm5Titulo : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The counter gives each test of one run its own file, consult_form5_1.db, then
        // consult_form5_2.db. It starts over in the next run, so a file left there is removed
        // before CREATE TABLE would meet the old table.
        static int n = 0;
        const QString path = QString::fromStdString(test::tempDir()) + QStringLiteral("/consult_form5_%1.db").arg(++n);
        QFile::remove(path);
        db.Params() << QStringLiteral("SERVER NAME=") + path;
        db.Open();
        db.Execute("CREATE TABLE cliente (codigo NUMBER(6), nome VARCHAR2(40), cidade VARCHAR2(30))");
        // The first three rows sort differently by each column: DALVA,ANA,CARLOS by code,
        // ANA,CARLOS,DALVA by name and CARLOS,DALVA,ANA by city, so the result shows which column
        // was used. BRUNO has no city and drops out under the filter.
        for (const char* row : {"1, 'DALVA', 'BONITO'", "2, 'ANA', 'DOURADOS'", "3, 'CARLOS', 'AQUIDAUANA'",
                                "4, 'BRUNO', NULL"})
            db.Execute(QStringLiteral("INSERT INTO cliente VALUES (%1)").arg(QString::fromLatin1(row)));
        q.SetDatabase(&db);
        source.SetDataSet(&q);
        grid = new dataaware::TDBGrid(&form);
        grid->SetDataSource(&source);
        form.layout()->addWidget(grid);
    }

    void open(const QStringList& sql)
    {
        q.Close();
        q.SQL().SetText(sql.join(u'\n'));
        q.Open();
        // Set on each opening, so an index means the same column in every test: 0 CODIGO, 1 NOME,
        // 2 CIDADE.
        grid->SetColumns({{"CODIGO", "Código"}, {"NOME", "Nome"}, {"CIDADE", "Cidade"}});
    }

    // Walks the query from its first row to the end and leaves the cursor there.
    QString column(const QString& field)
    {
        QStringList out;
        for (q.First(); !q.Eof(); q.Next())
            out << q.FieldByName(field)->AsString();
        return out.join(u',');
    }

    // Members are destroyed from last to first: the form goes with the grid it owns, then the
    // source, the query and the database they depend on.
    db::Database db;
    db::Query q;
    dataaware::DataSource source;
    TF_Consult_Form5 form;
    dataaware::TDBGrid* grid = nullptr;
};

TEST_F(ConsultForm5Titulo, SortsByTheClickedColumnKeepingTheFilter)
{
    const QStringList select = {"select codigo, nome, cidade", "from cliente"};
    const QStringList filtro = {"/* Clausula WHERE */", "where cidade is not null"};
    struct Case {
        const char* what;
        QStringList sql;
        int coluna;
        QStringList esperado;
        QString nomes;
    } cases[] = {
        {"an ORDER BY block is replaced", select + filtro + QStringList{"/* Clausula ORDER BY */", "order by codigo"}, 1,
         select + filtro + QStringList{"/* Clausula ORDER BY */", "ORDER BY \"NOME\""}, "ANA,CARLOS,DALVA"},
        {"without a block the WHERE marker comes first", select + QStringList{"where codigo < 4"}, 2,
         select + QStringList{"where codigo < 4", "/* Clausula WHERE */", "/* Clausula ORDER BY */",
                              "ORDER BY \"CIDADE\""},
         "CARLOS,DALVA,ANA"},
    };
    // In the second case codigo < 4 keeps three rows, and their cities put CARLOS (AQUIDAUANA)
    // before DALVA (BONITO) and ANA (DOURADOS). The query's own where line stays as it is,
    // followed by an empty WHERE marker and then the order block.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        open(c.sql);
        form.CliqueTitulo(grid->Columns(c.coluna));
        EXPECT_EQ(q.SQL().lines(), c.esperado);
        EXPECT_TRUE(q.Active());
        EXPECT_EQ(column("NOME"), c.nomes);
    }

    // A second click replaces the first order instead of adding to it.
    form.CliqueTitulo(grid->Columns(0));
    EXPECT_EQ(q.SQL().lines().mid(q.SQL().Count() - 2), QStringList({"/* Clausula ORDER BY */", "ORDER BY \"CODIGO\""}));
    // The quote in the searched text keeps the marker line, which also holds the words ORDER BY,
    // out of the count.
    EXPECT_EQ(q.SQL().Text().count("ORDER BY \""), 1);
    EXPECT_EQ(column("CODIGO"), "1,2,3");
}

TEST_F(ConsultForm5Titulo, LeavesOtherDataSetsAloneAndRestoresTheCursorOnError)
{
    db::ClientDataSet memoria;
    memoria.GetFieldDefs().Add("NOME", db::ftString, 20);
    memoria.CreateDataSet();
    dataaware::DataSource fonte;
    fonte.SetDataSet(&memoria);
    dataaware::TDBGrid outra;
    outra.SetDataSource(&fonte);
    outra.SetColumns({{"NOME", "Nome"}});
    EXPECT_NO_THROW(form.CliqueTitulo(outra.Columns(0))) << "not a query";
    EXPECT_NO_THROW(form.CliqueTitulo(nullptr));

    open({"select codigo, nome, cidade", "from cliente"});
    // The query is already open, so the missing table is met only when the click runs the sorted
    // statement.
    db.Execute("DROP TABLE cliente");
    EXPECT_ANY_THROW(form.CliqueTitulo(grid->Columns(1)));
    // Qt gives null here when no override cursor is set, so a wait cursor left behind by the
    // failed sort would show.
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

} // namespace
} // namespace talvo::framework
