// Datasets: fields, navigation, locating, filtering, bookmarks, states, events and
// what bound controls hear.

#include "DbFixture.h"

#include "platform/db/ClientDataSet.h"
#include "platform/db/UpdateSQL.h"
#include "platform/oracle/Sqlite.h"
#include "platform/ui/Guard.h"

#include <sqlite3.h>

using namespace talvo::db;
using talvo::db::test::column;
using talvo::db::test::currentTestName;
using talvo::db::test::allTargets;
using talvo::db::test::DbFixture;
using talvo::db::test::TargetNames;

namespace {

// Four clients, read by a query with neither a live request nor an update object, so the shared q
// is read-only. Its five columns are also the field positions 0 to 4 used below.
class Clientes : public DbFixture {
protected:
    void SetUp() override
    {
        DbFixture::SetUp();
        if (!db)
            return;
        q = query("select codigo, nome, cidade, valor, cadastro from cliente order by codigo");
        q->Open();
    }
    std::unique_ptr<Query> q;
};

TEST_P(Clientes, FieldsDescribeTheColumns)
{
    ASSERT_EQ(q->FieldCount(), 5);
    EXPECT_EQ(q->Fields()[0]->FieldName(), "CODIGO");
    EXPECT_EQ(q->FieldByName("codigo")->DataType(), ftInteger);
    EXPECT_EQ(q->FieldByName("Nome")->DataType(), ftString);
    EXPECT_EQ(q->FieldByName("NOME")->Size(), 40);
    EXPECT_EQ(q->FieldByName("VALOR")->DataType(), ftFloat);
    EXPECT_EQ(q->FieldByName("CADASTRO")->DataType(), ftDateTime);
    // The two lookups differ on a missing name: FindField answers null, FieldByName throws with
    // the dataset's name in front of the message.
    EXPECT_EQ(q->FindField("NAO_EXISTE"), nullptr);
    try {
        q->FieldByName("NAO_EXISTE");
        FAIL();
    } catch (const DatabaseError& e) {
        EXPECT_EQ(e.message(), "Q_Teste: Field 'NAO_EXISTE' not found");
        EXPECT_EQ(e.code(), 0);
    }
}

TEST_P(Clientes, ValuesReadAsEachType)
{
    const Field* valor = q->FieldByName("VALOR");
    EXPECT_EQ(q->FieldByName("CODIGO")->AsInteger(), 1);
    EXPECT_EQ(valor->AsFloat(), 10.5);
    EXPECT_EQ(valor->AsString(), "10,5");
    EXPECT_EQ(q->FieldByName("CADASTRO")->AsDateTime(), QDateTime(QDate(2024, 1, 5), QTime(0, 0)));
    EXPECT_EQ(q->FieldByName("CADASTRO")->AsString(), "05/01/2024");
    // valor is looked up once and follows the cursor: after this step the same Field reads the
    // second row, where VALOR is null.
    q->Next();
    EXPECT_TRUE(valor->IsNull());
    // A null reads as 0.0, so AsFloat cannot tell it from the real 0 stored for CARLOS; that takes
    // IsNull.
    EXPECT_EQ(valor->AsFloat(), 0.0);
    EXPECT_EQ(valor->AsString(), "");
    EXPECT_THROW(q->FieldByName("NOME")->AsInteger(), DatabaseError) << "'BRUNO' is no integer";
}

TEST_P(Clientes, DisplayFormatShapesTheShownText)
{
    Field* valor = q->FieldByName("VALOR");
    // The format is written with a comma for thousands and a point for decimals, while the text
    // shown uses the decimal comma: 10.5 becomes "10,50".
    valor->SetDisplayFormat(",0.00");
    q->FieldByName("CADASTRO")->SetDisplayFormat("dd/mm/yyyy");
    EXPECT_EQ(valor->DisplayText(), "10,50");
    EXPECT_EQ(q->FieldByName("CADASTRO")->DisplayText(), "05/01/2024");
    q->Close();
    q->Open();
    EXPECT_EQ(q->FieldByName("VALOR")->DisplayFormat(), ",0.00") << "the same columns keep their fields";
}

TEST_P(Clientes, RepeatedColumnNamesAreNumbered)
{
    auto d = query("select codigo, nome, codigo, codigo from cliente");
    d->Open();
    ASSERT_EQ(d->FieldCount(), 4);
    EXPECT_EQ(d->Fields()[2]->FieldName(), "CODIGO_1");
    EXPECT_EQ(d->Fields()[3]->FieldName(), "CODIGO_2");
}

TEST_P(Clientes, NavigationWalksEveryRowOnce)
{
    EXPECT_EQ(q->RecordCount(), 4);
    EXPECT_TRUE(q->Bof());
    EXPECT_EQ(column(*q, "CODIGO"), QStringList({"1", "2", "3", "4"}));
    EXPECT_TRUE(q->Eof());
    // The end is no place of its own: after the walk Eof is true while the last row, RecNo 4, is
    // still current. That is why Prior then goes to 3 and not to 4.
    EXPECT_EQ(q->RecNo(), 4);
    q->Prior();
    EXPECT_FALSE(q->Eof());
    EXPECT_EQ(q->RecNo(), 3);
    q->Last();
    EXPECT_TRUE(q->Eof());
    EXPECT_EQ(q->FieldByName("CODIGO")->AsInteger(), 4);
    q->First();
    q->Prior();
    EXPECT_TRUE(q->Bof());
    EXPECT_EQ(q->RecNo(), 1);
    EXPECT_EQ(q->MoveBy(10), 3);
    EXPECT_TRUE(q->Eof());
    q->SetRecNo(2);
    EXPECT_EQ(q->FieldByName("CODIGO")->AsInteger(), 2);
}

TEST_P(Clientes, AnEmptyResultIsBothEnds)
{
    auto e = query("select codigo from cliente where codigo < 0");
    e->Open();
    EXPECT_TRUE(e->IsEmpty());
    EXPECT_TRUE(e->Bof());
    EXPECT_TRUE(e->Eof());
    EXPECT_EQ(e->RecordCount(), 0);
    EXPECT_EQ(e->RecNo(), 0);
    EXPECT_TRUE(e->FieldByName("CODIGO")->IsNull());
}

TEST_P(Clientes, LocateFindsByOptions)
{
    struct Case {
        const char* fields;
        QVariant values;
        LocateOptions options;
        int found; // 0: not found
    };
    // The codes are also row positions. "ana" differs from ANA in case and matches nothing whole,
    // but as a prefix it finds "ana maria" in row 3. "AN" with both options stops at the first
    // match, row 1, although row 3 matches too. An empty QVariant looks for a null and finds the
    // missing city of row 4. Texts are compared as the type of the field, so "3,25" finds the
    // number 3.25.
    const Case cases[] = {
        {"NOME", QString("ANA"), {}, 1},
        {"NOME", QString("ana"), {}, 0},
        {"NOME", QString("ana"), loCaseInsensitive, 1},
        {"NOME", QString("ana"), loPartialKey, 3},
        {"NOME", QString("AN"), LocateOptions(loPartialKey) | loCaseInsensitive, 1},
        {"nome;cidade", QVariantList{QString("ana maria"), QString("CAMPO GRANDE")}, {}, 3},
        {"CODIGO", QString("3"), {}, 3},
        {"VALOR", 3.25, {}, 3},
        {"VALOR", QString("3,25"), {}, 3},
        {"CIDADE", QVariant(), {}, 4},
        {"CADASTRO", QString("10/02/2024"), {}, 2},
        {"CODIGO", 99, {}, 0},
    };
    for (const Case& c : cases) {
        // Starting from row 2 shows two things: a match in row 1 is found, so the search does not
        // begin at the cursor, and after a miss the cursor is still on 2.
        q->SetRecNo(2);
        const bool found = q->Locate(c.fields, c.values, c.options);
        EXPECT_EQ(found, c.found != 0) << c.fields << " " << c.values.toString().toStdString();
        EXPECT_EQ(q->FieldByName("CODIGO")->AsInteger(), c.found ? c.found : 2) << "not found: the row stays";
    }
    // Two field names need a list of two values; a single one is refused.
    EXPECT_THROW(q->Locate("NOME;CIDADE", QString("ANA")), DatabaseError);
}

TEST_P(Clientes, FilterShowsMatchingRowsOnly)
{
    struct Case {
        const char* filter;
        QStringList codes;
    };
    // Each entry pairs a filter with the codes it leaves visible. A null value fails an ordinary
    // comparison, so VALOR > 3 drops BRUNO as well as the 0 of CARLOS. Against the word NULL, <>
    // acts as IS NOT NULL and keeps 1, 3 and 4. A star at the end of a text makes = a prefix match
    // that respects case: 'AN*' takes ANA and leaves "ana maria".
    const Case cases[] = {
        {"CIDADE = 'CAMPO GRANDE'", {"1", "3"}},
        {"VALOR > 3", {"1", "3"}},
        {"valor >= 3,25", {"1", "3"}},
        {"CIDADE IS NULL", {"4"}},
        {"CIDADE IS NOT NULL AND NOT (CODIGO = 1)", {"2", "3"}},
        {"VALOR <> NULL", {"1", "3", "4"}},
        {"NOME = 'AN*'", {"1"}},
        {"NOME LIKE 'a%'", {"3"}},
        {"CODIGO = 2 OR (NOME = 'ANA' AND CIDADE = 'CAMPO GRANDE')", {"1", "2"}},
        {"CADASTRO < '01/01/2024'", {"4"}},
    };
    for (const Case& c : cases) {
        q->SetFilter(c.filter);
        q->SetFiltered(true);
        EXPECT_EQ(column(*q, "CODIGO"), c.codes) << c.filter;
        EXPECT_EQ(q->RecordCount(), c.codes.size()) << c.filter;
        q->SetFiltered(false);
    }
    EXPECT_EQ(q->RecordCount(), 4);
}

TEST_P(Clientes, ABadFilterIsRefused)
{
    // The text is accepted while the filter is off; the error comes when it is switched on.
    // Filtered then stays false and all four rows remain visible.
    q->SetFilter("CODIGO = ");
    EXPECT_THROW(q->SetFiltered(true), DatabaseError);
    EXPECT_FALSE(q->Filtered());
    q->SetFilter("NAO_EXISTE = 1");
    EXPECT_THROW(q->SetFiltered(true), DatabaseError);
    EXPECT_EQ(q->RecordCount(), 4);
}

TEST_P(Clientes, DeepOrLongFiltersAreRefusedOrEvaluatedWithoutExhaustingTheStack)
{
    const auto repete = [](const char* s, int n) { return QString::fromLatin1(s).repeated(n); };
    // Nesting past the limit is refused like bad syntax.
    for (const QString& filtro : {repete("(", 21260) + "CODIGO = 1" + repete(")", 21260),
                                  repete("NOT ", 100000) + "CODIGO = 1"}) {
        // Both texts nest very deep, one by 21260 parentheses, the other by 100000 NOTs. Unlimited
        // recursion over them could run out of stack, which no catch could handle.
        q->SetFilter(filtro);
        EXPECT_THROW(q->SetFiltered(true), DatabaseError);
        EXPECT_FALSE(q->Filtered());
    }
    // A long flat chain is no nesting: it is evaluated.
    q->SetFilter("CODIGO = 2" + repete(" OR CODIGO = 0", 21260));
    q->SetFiltered(true);
    EXPECT_EQ(column(*q, "CODIGO"), QStringList{"2"});
    // The filter is on at this point, so the new text takes effect at once, without another
    // SetFiltered.
    q->SetFilter(repete("CODIGO > 0 AND ", 21260) + "CODIGO < 2");
    EXPECT_EQ(column(*q, "CODIGO"), QStringList{"1"});
    q->SetFiltered(false);
    q->SetFilter(repete("(", 150) + "CODIGO = 3" + repete(")", 150));
    q->SetFiltered(true);
    EXPECT_EQ(column(*q, "CODIGO"), QStringList{"3"});
}

TEST_P(Clientes, BookmarksComeBackAlsoAfterAReopen)
{
    q->SetRecNo(3);
    const Bookmark b = q->GetBookmark();
    q->First();
    ASSERT_TRUE(q->BookmarkValid(b));
    q->GotoBookmark(b);
    EXPECT_EQ(q->FieldByName("CODIGO")->AsInteger(), 3);
    // The caller keeps the bookmark, but it is not valid while the dataset is closed. After Open
    // it leads to client 3 again, so it must not depend on anything that Close discards.
    q->Close();
    EXPECT_FALSE(q->BookmarkValid(b));
    q->Open();
    ASSERT_TRUE(q->BookmarkValid(b));
    q->GotoBookmark(b);
    EXPECT_EQ(q->FieldByName("CODIGO")->AsInteger(), 3);
    // The record still exists, but a hidden record cannot be made current. BookmarkValid says so
    // beforehand; GotoBookmark throws.
    q->SetFilter("CODIGO <> 3");
    q->SetFiltered(true);
    EXPECT_FALSE(q->BookmarkValid(b));
    EXPECT_THROW(q->GotoBookmark(b), DatabaseError);
}

TEST_P(Clientes, AReadOnlyQueryRefusesChanges)
{
    try {
        q->Edit();
        FAIL();
    } catch (const DatabaseError& e) {
        EXPECT_EQ(e.message(), "Q_Teste: Cannot modify a read-only dataset");
    }
    try {
        q->FieldByName("NOME")->SetAsString("X");
        FAIL();
    } catch (const DatabaseError& e) {
        EXPECT_EQ(e.message(), "Q_Teste: Dataset not in edit or insert mode");
    }
}

// Insert puts the new record in front of the current one, Append after the last; after
// Post the new record is current where it was shown, after Cancel the one that was.
// Every kind of dataset a window edits, with the cursor on the second of four rows.
enum class Kind { Memory, Live, UpdateObject, Cached };

// One way of inserting and its outcome. With the cursor on 2, insert and post gives RecNo 2, code
// 9 and the rows 1, 9, 2, 3, 4; append and cancel gives RecNo 2, code 2 and the four old rows.
struct InsertCase {
    Kind kind;
    bool append;
    bool post;
    int recNo;        // after Post or Cancel
    int codigo;       // of the current record then
    QStringList rows; // CODIGO of every row then
};

// The parameter is a pair of target and case, so the database is opened here with the first half,
// and the second half, read by kase(), chooses the dataset put into ds.
class Inserting : public ::testing::TestWithParam<std::tuple<talvo::oracle::Target, InsertCase>>,
                  public talvo::db::test::DbDatabase {
protected:
    void SetUp() override
    {
        open(std::get<0>(GetParam()), currentTestName());
        if (!db)
            return;
        const char* select = "select codigo, nome from cliente order by codigo";
        switch (kase().kind) {
        case Kind::Memory: {
            auto cds = std::make_unique<ClientDataSet>();
            cds->GetFieldDefs().Add("CODIGO", ftInteger);
            cds->GetFieldDefs().Add("NOME", ftString, 40);
            cds->CreateDataSet();
            for (int c = 1; c <= 4; ++c) {
                cds->Append();
                cds->FieldByName("CODIGO")->SetAsInteger(c);
                cds->Post();
            }
            ds = std::move(cds);
            break;
        }
        case Kind::Live: {
            auto q = query(select);
            q->SetRequestLive(true);
            ds = std::move(q);
            break;
        }
        case Kind::UpdateObject:
        case Kind::Cached: {
            auto q = query(select);
            // The insert statement is enough, as the test makes no other change. UpdateObject
            // writes at Post, Cached keeps the record in memory; both must place the row alike.
            upd.InsertSQL().SetText("insert into cliente (codigo, nome) values (:CODIGO, :NOME)");
            q->SetUpdateObject(&upd);
            q->SetCachedUpdates(kase().kind == Kind::Cached);
            ds = std::move(q);
            break;
        }
        }
        // The memory table is already open since CreateDataSet, and its four rows must survive
        // this call.
        ds->Open();
        ds->SetRecNo(2);
    }
    const InsertCase& kase() const { return std::get<1>(GetParam()); }
    UpdateSQL upd;
    std::unique_ptr<DataSet> ds;
};

TEST_P(Inserting, TheNewRecordIsCurrentWhereItWasPut)
{
    const InsertCase& c = kase();
    c.append ? ds->Append() : ds->Insert();
    // Counted from 0: in front of row 2 is position 1, after the last of four rows is 4. The new
    // record has no row yet, so RecordCount does not include it.
    EXPECT_EQ(ds->insertPosition(), c.append ? 4 : 1);
    EXPECT_EQ(ds->RecordCount(), 4);
    ds->FieldByName("CODIGO")->SetAsInteger(9);
    ds->FieldByName("NOME")->SetAsString("NOVO");
    c.post ? ds->Post() : ds->Cancel();
    EXPECT_EQ(ds->State(), dsBrowse);
    EXPECT_EQ(ds->insertPosition(), -1);
    EXPECT_EQ(ds->RecNo(), c.recNo);
    EXPECT_EQ(ds->FieldByName("CODIGO")->AsInteger(), c.codigo);
    EXPECT_EQ(column(*ds, "CODIGO"), c.rows);
}

const QStringList kPosted{"1", "9", "2", "3", "4"}, kAppended{"1", "2", "3", "4", "9"}, kKept{"1", "2", "3", "4"};

INSTANTIATE_TEST_SUITE_P(
    EveryDataSet, Inserting,
    ::testing::Combine(allTargets(), ::testing::Values(InsertCase{Kind::Memory, false, true, 2, 9, kPosted},
                      InsertCase{Kind::Memory, true, true, 5, 9, kAppended},
                      InsertCase{Kind::Memory, false, false, 2, 2, kKept},
                      InsertCase{Kind::Memory, true, false, 2, 2, kKept},
                      InsertCase{Kind::Live, false, true, 2, 9, kPosted},
                      InsertCase{Kind::Live, true, true, 5, 9, kAppended},
                      InsertCase{Kind::Live, false, false, 2, 2, kKept},
                      InsertCase{Kind::Live, true, false, 2, 2, kKept},
                      InsertCase{Kind::UpdateObject, false, true, 2, 9, kPosted},
                      InsertCase{Kind::UpdateObject, true, true, 5, 9, kAppended},
                      InsertCase{Kind::Cached, false, true, 2, 9, kPosted},
                      InsertCase{Kind::Cached, true, true, 5, 9, kAppended},
                      InsertCase{Kind::Cached, true, false, 2, 2, kKept})),
    [](const auto& info) {
        // Test names have to be unique and a case has no name of its own, so its index is added to
        // the target's.
        return std::string(talvo::oracle::test::targetName(std::get<0>(info.param))) + "_" + std::to_string(info.index);
    });

class Filtro : public DbFixture {};

TEST_P(Filtro, InsertingIntoAFilteredViewKeepsHiddenRecordsOutOfSight)
{
    auto live = query("select codigo, nome from cliente order by codigo");
    live->SetRequestLive(true);
    live->SetFilter("CODIGO > 1");
    live->SetFiltered(true);
    live->Open();
    live->SetRecNo(2); // CODIGO 3
    live->Insert();
    live->FieldByName("CODIGO")->SetAsInteger(0); // hidden by the filter once posted
    live->Post();
    EXPECT_EQ(live->FieldByName("CODIGO")->AsInteger(), 3) << "the cursor stays where it was";
    EXPECT_EQ(column(*live, "CODIGO"), QStringList({"2", "3", "4"}));
    live->Last();
    live->Insert();
    live->FieldByName("CODIGO")->SetAsInteger(5);
    live->Post();
    // Row 3 of the view had been client 4; 5 takes its place and pushes it to row 4. The hidden
    // records are not counted, and the view is not sorted again by codigo.
    EXPECT_EQ(live->RecNo(), 3);
    EXPECT_EQ(column(*live, "CODIGO"), QStringList({"2", "3", "5", "4"}));
}

// Rows read by position: no cursor move, no event, no notice to bound controls.
TEST_P(Clientes, RowsAreReadWithoutMovingTheCursor)
{
    class Deaf : public DataSetListener {
    public:
        void dataSetChanged(DataSet&) override { ++heard; }
        void dataSetScrolled(DataSet&) override { ++heard; }
        void recordChanged(DataSet&, Field*) override { ++heard; }
        void stateChanged(DataSet&) override { ++heard; }
        int heard = 0;
    } listener;
    int events = 0;
    q->SetRecNo(3);
    q->BeforeScroll = q->AfterScroll = [&](DataSet&) { ++events; };
    q->addListener(&listener);

    const int nome = q->FieldByName("NOME")->Index(), valor = q->FieldByName("VALOR")->Index();
    QStringList nomes;
    for (int r = 0; r < q->RecordCount(); ++r)
        nomes << q->rowValue(r, nome).toString();
    EXPECT_EQ(nomes, QStringList({"ANA", "BRUNO", "ana maria", "CARLOS"}));
    EXPECT_EQ(q->rowValue(0, valor), QVariant(10.5));
    EXPECT_TRUE(q->rowValue(1, valor).isNull());
    EXPECT_EQ(q->rowValue(0, q->FieldByName("CADASTRO")->Index()).typeId(), QMetaType::QDateTime);
    // With 4 rows and 5 fields the valid positions end at 3 and 4. One step outside on either side
    // gives an invalid QVariant, not an exception.
    for (const auto& [row, field] : {std::pair{-1, 0}, std::pair{4, 0}, std::pair{0, -1}, std::pair{0, 5}})
        EXPECT_FALSE(q->rowValue(row, field).isValid()) << row << "," << field;
    EXPECT_TRUE(q->rowBookmark(4).isNull());
    EXPECT_EQ(q->RecNo(), 3);
    EXPECT_EQ(events, 0);
    // The listener is a local object and q outlives the test body, so it has to be taken off
    // before the body ends.
    q->removeListener(&listener);
    EXPECT_EQ(listener.heard, 0);

    const Bookmark second = q->rowBookmark(1);
    q->GotoBookmark(second);
    EXPECT_EQ(q->FieldByName("CODIGO")->AsInteger(), 2);

    // The filter decides which records are rows, as for navigation.
    q->SetFilter("CIDADE = 'CAMPO GRANDE'");
    q->SetFiltered(true);
    ASSERT_EQ(q->RecordCount(), 2);
    EXPECT_EQ(q->rowValue(1, nome).toString(), "ana maria");
    // The cursor was on BRUNO, whom the filter hides. It has moved to the first visible row, which
    // is position 0.
    EXPECT_EQ(q->rowBookmark(0).record, q->GetBookmark().record);
}

// An in-memory table with an event log.
class Memoria : public ::testing::Test {
protected:
    void SetUp() override
    {
        cds.setObjectName("cdsMain");
        cds.GetFieldDefs().Add("ID", ftInteger, 0, true);
        cds.GetFieldDefs().Add("NOME", ftString, 20);
        cds.GetFieldDefs().Add("PRECO", ftFloat);
        cds.CreateDataSet();
        for (auto [id, nome] : {std::pair{1, "um"}, std::pair{2, "dois"}, std::pair{3, "tres"}}) {
            cds.Append();
            cds.FieldByName("ID")->SetAsInteger(id);
            cds.FieldByName("NOME")->SetAsString(nome);
            cds.Post();
        }
        // Makes a handler that notes its own name. The handlers are attached after the three rows
        // are loaded, so the loading leaves nothing in events.
        const auto log = [this](const char* what) { return [this, what](DataSet&) { events << what; }; };
        cds.BeforeInsert = log("BeforeInsert");
        cds.AfterInsert = log("AfterInsert");
        cds.AfterEdit = log("AfterEdit");
        cds.BeforePost = log("BeforePost");
        cds.AfterPost = log("AfterPost");
        cds.BeforeDelete = log("BeforeDelete");
        cds.AfterDelete = log("AfterDelete");
        cds.BeforeScroll = log("BeforeScroll");
        cds.AfterScroll = log("AfterScroll");
    }
    ClientDataSet cds;
    QStringList events;
};

TEST_F(Memoria, AppendInsertEditDeleteKeepTheOrder)
{
    EXPECT_EQ(column(cds, "NOME"), QStringList({"um", "dois", "tres"}));
    cds.SetRecNo(2);
    cds.Insert();
    cds.FieldByName("ID")->SetAsInteger(9);
    cds.FieldByName("NOME")->SetAsString("nove");
    cds.Post();
    EXPECT_EQ(cds.FieldByName("ID")->AsInteger(), 9) << "the new row is current";
    EXPECT_EQ(cds.RecNo(), 2);
    cds.Locate("ID", 3);
    cds.Edit();
    cds.FieldByName("PRECO")->SetAsString("2,5");
    cds.Post();
    cds.First();
    cds.Delete();
    EXPECT_EQ(column(cds, "NOME"), QStringList({"nove", "dois", "tres"}));
    // column() has walked to the end, so the current record is "tres", whose PRECO was set above.
    EXPECT_EQ(cds.FieldByName("PRECO")->AsFloat(), 2.5);
}

TEST_F(Memoria, EventsRunInTheirOrder)
{
    cds.First();
    events.clear();
    cds.Append();
    cds.FieldByName("ID")->SetAsInteger(4);
    cds.Post();
    cds.Edit();
    cds.FieldByName("NOME")->SetAsString("quatro");
    cds.Post();
    cds.Delete();
    // Append and Delete move the cursor as well, so each scroll event follows the matching insert
    // or delete event. Edit and Post bring no scroll, as the cursor stays on its record.
    EXPECT_EQ(events, QStringList({"BeforeInsert", "BeforeScroll", "AfterInsert", "AfterScroll", "BeforePost",
                                   "AfterPost", "AfterEdit", "BeforePost", "AfterPost", "BeforeDelete",
                                   "BeforeScroll", "AfterDelete", "AfterScroll"}));
}

TEST_F(Memoria, ARefusedPostKeepsTheRowInTheEditor)
{
    cds.BeforePost = [](DataSet& ds) {
        if (ds.FieldByName("NOME")->AsString() == "proibido")
            talvo::ui::silentAbort();
    };
    cds.First();
    cds.Edit();
    cds.FieldByName("NOME")->SetAsString("proibido");
    // The exception from the handler passes through Post, and the typed text must not be lost: the
    // field keeps the new value and OldValue the stored one until Cancel drops the edit.
    EXPECT_THROW(cds.Post(), talvo::ui::SilentAbort);
    EXPECT_EQ(cds.State(), dsEdit);
    EXPECT_EQ(cds.FieldByName("NOME")->AsString(), "proibido");
    EXPECT_EQ(cds.FieldByName("NOME")->OldValue().toString(), "um");
    cds.Cancel();
    EXPECT_EQ(cds.FieldByName("NOME")->AsString(), "um");

    cds.Append();
    cds.FieldByName("NOME")->SetAsString("sem id");
    try {
        cds.Post();
        FAIL();
    } catch (const DatabaseError& e) {
        EXPECT_EQ(e.message(), "cdsMain: Field 'ID' must have a value");
    }
    EXPECT_EQ(cds.State(), dsInsert);
    cds.Cancel();
    EXPECT_EQ(cds.RecordCount(), 3);
}

TEST_F(Memoria, NavigatingAwayPostsAChangedRowAndDropsAnUntouchedOne)
{
    cds.First();
    cds.Append();
    // No value was set, so the move drops the record instead of posting it; a post would fail for
    // the missing ID.
    cds.Next();
    EXPECT_EQ(cds.RecordCount(), 3) << "nothing typed: no row";
    cds.First();
    cds.Edit();
    cds.FieldByName("NOME")->SetAsString("UM");
    cds.Next();
    EXPECT_EQ(cds.State(), dsBrowse);
    cds.First();
    EXPECT_EQ(cds.FieldByName("NOME")->AsString(), "UM");
}

TEST_F(Memoria, EditingAnEmptyDataSetInserts)
{
    cds.EmptyDataSet();
    EXPECT_TRUE(cds.IsEmpty());
    // With no record to change, Edit begins an insertion, so callers have to expect dsInsert after
    // it.
    cds.Edit();
    EXPECT_EQ(cds.State(), dsInsert);
}

TEST_F(Memoria, FieldChangeHooksSeeTheNewValue)
{
    QStringList seen;
    // Runs before the value is taken over. Throwing leaves the field unmodified and OnChange
    // uncalled, so seen holds "y" but not "x".
    cds.FieldByName("NOME")->OnValidate = [](Field&, const QVariant& v) {
        if (v.toString() == "x")
            throw DatabaseError("nome inválido");
    };
    cds.FieldByName("NOME")->OnChange = [&](Field& f) { seen << f.AsString(); };
    cds.First();
    cds.Edit();
    EXPECT_THROW(cds.FieldByName("NOME")->SetAsString("x"), DatabaseError);
    EXPECT_FALSE(cds.FieldByName("NOME")->Modified());
    cds.FieldByName("NOME")->SetAsString("y");
    EXPECT_TRUE(cds.FieldByName("NOME")->Modified());
    EXPECT_EQ(seen, QStringList({"y"}));
    cds.FieldByName("NOME")->SetAsString("");
    EXPECT_TRUE(cds.FieldByName("NOME")->IsNull()) << "the empty string is null";
}

class Recorder : public DataSetListener {
public:
    void dataSetChanged(DataSet&) override { log << "changed"; }
    void dataSetScrolled(DataSet&) override { log << "scrolled"; }
    void recordChanged(DataSet&, Field* f) override { log << "record:" + (f ? f->FieldName() : QString("*")); }
    void stateChanged(DataSet& ds) override { log << QStringLiteral("state:%1").arg(int(ds.State())); }
    void updateRecord(DataSet&) override { log << "update"; }
    QStringList log;
};

TEST_F(Memoria, BoundControlsHearChangesButNotWhileDisabled)
{
    Recorder r;
    cds.addListener(&r);
    cds.Next();
    cds.Edit();
    cds.FieldByName("NOME")->SetAsString("DOIS");
    cds.Post();
    // "update" comes between the field change and the return to state 1: Post calls the controls
    // first, so one that still holds a value can hand it in before the record is stored.
    EXPECT_EQ(r.log, QStringList({"scrolled", "state:2", "record:NOME", "update", "state:1", "changed"}));
    r.log.clear();
    cds.DisableControls();
    cds.First();
    while (!cds.Eof())
        cds.Next();
    EXPECT_TRUE(r.log.isEmpty());
    cds.EnableControls();
    // However many moves were made while disabled, one "changed" stands for all of them.
    EXPECT_EQ(r.log, QStringList({"changed"}));
    cds.removeListener(&r);
    cds.First();
    EXPECT_EQ(r.log.size(), 1);
}

TEST_F(Memoria, AnEditedRowReadsAsStoredUntilPosted)
{
    const int nome = cds.FieldByName("NOME")->Index();
    cds.SetRecNo(2);
    cds.Edit();
    cds.FieldByName("NOME")->SetAsString("DOIS");
    // The edit is kept apart from the stored row. Reading by position gives "dois" until Post,
    // reading through the field gives "DOIS" at once.
    EXPECT_EQ(cds.rowValue(1, nome).toString(), "dois");
    EXPECT_EQ(cds.FieldByName("NOME")->AsString(), "DOIS");
    cds.Post();
    EXPECT_EQ(cds.rowValue(1, nome).toString(), "DOIS");
    cds.Insert();
    EXPECT_EQ(cds.RecordCount(), 3) << "the record being inserted is no stored row yet";
    EXPECT_EQ(cds.insertPosition(), 1);
}

// Texts as a query loads them into its rows: every field reads what the engine's
// statement gives for the cell, of the same type and null-ness, and the text written:
// accents, characters beyond Latin-1, long texts, texts repeated or never seen again,
// nulls, an expression's texts and, on the embedded file, an empty text stored as such.
TEST_P(Clientes, TextsReadAsTheStatementGivesThem)
{
    db->Execute("CREATE TABLE texto (id NUMBER(6), t VARCHAR2(4000))");
    // The text of 70 plain letters ends in an accent, so a look at its beginning alone would take
    // it for plain ASCII. QString() at index 7 is the null.
    const QString texts[] = {
        QStringLiteral("MS"),
        QStringLiteral("S\u00e3o Jo\u00e3o"),
        QStringLiteral("A\u00c7\u00c3O \u00bfpre\u00e7o?"),
        QStringLiteral("pre\u00e7o 10\u20ac"),
        QString::fromUtf8("\xE4\xB8\xAD\xE6\x96\x87 \xF0\x9F\x98\x80"),
        QString(70, QLatin1Char('L')) + QStringLiteral("\u00e9"),
        QString(3000, QLatin1Char('G')),
        QString(),
    };
    constexpr int kCount = int(std::size(texts));
    constexpr int kRows = 1500;
    const auto text = [&](int r) {
        // Every fifth row gets a text that occurs once; the others take turns through the list.
        // Row 12 has texts[4], row 14 its own "Cliente" text, row 7 the null.
        if (r % 5 == 4)
            return QStringLiteral("Cliente n\u00ba %1").arg(r);
        return texts[std::size_t(r % kCount)];
    };
    talvo::oracle::Connection& conn = db->connection();
    conn.startTransaction();
    auto ins = conn.prepare("insert into texto (id, t) values (?1, ?2)");
    for (int r = 0; r < kRows; ++r) {
        ins->reset();
        ins->bind(1, qlonglong(r));
        ins->bind(2, text(r).isNull() ? QVariant() : QVariant(text(r)));
        while (ins->step()) {
        }
    }
    conn.commit();
    const bool embedded = !onPostgres();
    if (embedded) {
        sqlite3* h = talvo::oracle::sqliteHandle(conn);
        ASSERT_NE(h, nullptr);
        sqlite3_stmt* st = nullptr;
        // The table is looked up by the end of its name, in any case, since the name in the file
        // may differ from the one created.
        ASSERT_EQ(sqlite3_prepare_v2(h, "select name from sqlite_schema where type = 'table' and upper(name) like '%TEXTO'", -1, &st, nullptr), SQLITE_OK);
        ASSERT_EQ(sqlite3_step(st), SQLITE_ROW);
        // Copied into a string, because SQLite's pointer is no longer valid after
        // sqlite3_finalize.
        const std::string table = reinterpret_cast<const char*>(sqlite3_column_text(st, 0));
        sqlite3_finalize(st);
        // Row 7 was loaded as null. The raw handle gives it an empty text, which SQLite keeps
        // apart from null.
        const std::string update = "update \"" + table + "\" set t = '' where id = 7";
        ASSERT_EQ(sqlite3_exec(h, update.c_str(), nullptr, nullptr, nullptr), SQLITE_OK);
    }
    const char* sql = "select id, t, substr(t, 1, 30) parte from texto order by id";
    // The same select is read twice side by side, by the engine's statement and by the dataset.
    // The order by id keeps both on the same row.
    auto statement = conn.prepare(sql);
    auto ds = query(QString::fromLatin1(sql));
    ds->Open();
    int r = 0;
    for (ds->First(); !ds->Eof(); ds->Next(), ++r) {
        ASSERT_TRUE(statement->step()) << r;
        ASSERT_EQ(ds->Fields()[0]->Value(), QVariant(qlonglong(r)));
        for (int c = 1; c < 3; ++c) {
            const QVariant want = statement->value(c);
            const QVariant got = ds->Fields()[c]->Value();
            ASSERT_EQ(got.typeId(), want.typeId()) << r << "," << c;
            ASSERT_EQ(got.isNull(), want.isNull()) << r << "," << c;
            // Comparing the texts is not enough: in Qt a null QString equals an empty one, so
            // null-ness is compared on its own.
            ASSERT_EQ(got.toString().isNull(), want.toString().isNull()) << r << "," << c;
            ASSERT_EQ(got.toString(), want.toString()) << r << "," << c;
        }
        const QVariant got = ds->Fields()[1]->Value();
        if (embedded && r == 7) {
            EXPECT_EQ(got.typeId(), QMetaType::QString);
            EXPECT_FALSE(got.toString().isNull());
            EXPECT_EQ(got.toString(), QString());
        } else if (text(r).isNull()) {
            EXPECT_FALSE(got.isValid()) << r;
        } else {
            EXPECT_EQ(got, QVariant(text(r))) << r;
            EXPECT_EQ(ds->Fields()[2]->Value(), QVariant(text(r).left(30))) << r;
        }
    }
    EXPECT_EQ(r, kRows);
    // The statement has to run out together with the dataset, or rows were lost in loading.
    EXPECT_FALSE(statement->step());
}

INSTANTIATE_TEST_SUITE_P(Targets, Clientes, allTargets(), TargetNames());
INSTANTIATE_TEST_SUITE_P(Targets, Filtro, allTargets(), TargetNames());

} // namespace
