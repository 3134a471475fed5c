// Cached updates written back through update statements or a live query.

#include "DbFixture.h"

#include "platform/db/UpdateSQL.h"
#include "platform/ui/Guard.h"

using namespace talvo::db;
using talvo::db::test::column;
using talvo::db::test::allTargets;
using talvo::db::test::DbFixture;
using talvo::db::test::TargetNames;

namespace {

// Posted changes to q stay in memory until ApplyUpdates sends them through upd, while stored()
// sees just what the database holds. The tests compare the two sides.
class Cache : public DbFixture {
protected:
    void SetUp() override
    {
        DbFixture::SetUp();
        if (!db)
            return;
        // DESCRICAO is computed: no statement names it, so it is never written.
        q = query("select c.codigo, c.nome, c.valor, c.nome || '/' || c.cidade descricao from cliente c order by c.codigo");
        q->SetCachedUpdates(true);
        upd.setObjectName("UPD_Cliente");
        // The new key goes into the set clause and the key as read into the where clause. For the
        // change made in changeAll this means codigo = 7 where codigo = 1; with :CODIGO in both
        // places no row would match.
        upd.ModifySQL().SetText("update cliente set codigo = :CODIGO, nome = :NOME, valor = :VALOR\n"
                                "where codigo = :OLD_CODIGO");
        upd.InsertSQL().SetText("insert into cliente (codigo, nome, valor) values (:CODIGO, :NOME, :VALOR)");
        upd.DeleteSQL().SetText("delete from cliente where codigo = :OLD_CODIGO");
        q->SetUpdateObject(&upd);
        q->Open();
    }

    // The stored rows as "codigo:nome:valor".
    QStringList stored()
    {
        // A fresh query reads past the cache of q. Fields are joined as text, so numbers carry a
        // decimal comma and a null leaves its place empty: "2:BRUNO:".
        auto s = query("select codigo, nome, valor from cliente order by codigo");
        s->Open();
        QStringList out;
        for (s->First(); !s->Eof(); s->Next())
            out << s->Fields()[0]->AsString() + ":" + s->Fields()[1]->AsString() + ":" + s->Fields()[2]->AsString();
        return out;
    }

    // Makes one change of each kind and leaves records 3 and 4 alone: 1 is modified, 2 deleted, 9
    // inserted. Applied in full, this turns original into changed.
    void changeAll()
    {
        q->Locate("CODIGO", 1);
        q->Edit();
        q->FieldByName("CODIGO")->SetAsInteger(7); // the key itself: found again by OLD_CODIGO
        q->FieldByName("NOME")->SetAsString("ANA PAULA");
        q->FieldByName("DESCRICAO")->SetAsString("só na tela");
        q->Post();
        q->Locate("CODIGO", 2);
        q->Delete();
        q->Append();
        q->FieldByName("CODIGO")->SetAsInteger(9);
        q->FieldByName("NOME")->SetAsString("NOVO");
        q->FieldByName("VALOR")->SetAsFloat(1.5);
        q->Post();
    }

    const QStringList original{"1:ANA:10,5", "2:BRUNO:", "3:ana maria:3,25", "4:CARLOS:0"};
    // Ordered by the new keys, so the former record 1 comes third. Its VALOR was not edited and is
    // written back as read, 10,5.
    const QStringList changed{"3:ana maria:3,25", "4:CARLOS:0", "7:ANA PAULA:10,5", "9:NOVO:1,5"};
    UpdateSQL upd;
    std::unique_ptr<Query> q;
};

TEST_P(Cache, ChangesWaitInTheCacheUntilApplied)
{
    changeAll();
    EXPECT_TRUE(q->UpdatesPending());
    EXPECT_EQ(stored(), original);
    // The cache does not sort again: the record now keyed 7 keeps the first place, although the
    // database will return it after 4.
    EXPECT_EQ(column(*q, "CODIGO"), QStringList({"7", "3", "4", "9"}));
    q->ApplyUpdates();
    EXPECT_EQ(stored(), changed);
    EXPECT_TRUE(q->UpdatesPending()) << "kept until committed";
    q->CommitUpdates();
    EXPECT_FALSE(q->UpdatesPending());
    EXPECT_FALSE(db->InTransaction());
}

TEST_P(Cache, OldValuesAreTheOnesRead)
{
    q->Locate("CODIGO", 1);
    q->Edit();
    q->FieldByName("NOME")->SetAsString("X");
    q->Post();
    q->Edit();
    q->FieldByName("NOME")->SetAsString("Y");
    // Two edits lie between the value read and the current one. The old value must remain ANA, not
    // the X posted in between, because ANA is what the database still holds.
    EXPECT_EQ(q->FieldByName("NOME")->OldValue().toString(), "ANA");
    q->Post();
    EXPECT_EQ(q->GetUpdateStatus(), usModified);
    q->ApplyUpdates();
    q->CommitUpdates();
    EXPECT_EQ(q->FieldByName("NOME")->OldValue().toString(), "Y");
    EXPECT_EQ(stored().first(), "1:Y:10,5");
}

TEST_P(Cache, CancelBringsBackWhatWasRead)
{
    changeAll();
    q->CancelUpdates();
    EXPECT_FALSE(q->UpdatesPending());
    EXPECT_EQ(column(*q, "CODIGO"), QStringList({"1", "2", "3", "4"}));
    q->First();
    EXPECT_EQ(q->FieldByName("NOME")->AsString(), "ANA");
    EXPECT_EQ(stored(), original);
}

TEST_P(Cache, AFailedApplyWritesNothingAndCanBeRepeated)
{
    changeAll();
    // The repeated key comes last, after three changes that succeed on their own, so the failure
    // finds work to undo.
    q->Append();
    q->FieldByName("CODIGO")->SetAsInteger(3); // already stored
    q->FieldByName("NOME")->SetAsString("REPETIDO");
    q->Post();
    try {
        q->ApplyUpdates();
        FAIL() << "a repeated key was applied";
    } catch (const DatabaseError& e) {
        EXPECT_TRUE(e.message().startsWith("ORA-")) << e.message().toStdString();
        EXPECT_TRUE(e.statement().contains(":CODIGO")) << e.statement().toStdString();
    }
    EXPECT_EQ(stored(), original) << "the rows before the failing one were rolled back too";
    EXPECT_FALSE(db->InTransaction());
    ASSERT_TRUE(q->Locate("NOME", QString("REPETIDO")));
    // This record was never stored, so dropping it must cancel the insertion and send no delete. A
    // delete for key 3 would take away "3:ana maria", which changed still contains.
    q->Delete();
    q->ApplyUpdates();
    q->CommitUpdates();
    EXPECT_EQ(stored(), changed);
}

TEST_P(Cache, TheEditorsSaveRollsBackAndAppliesAgain)
{
    changeAll();
    // The editor's protocol: its own transaction, apply, and on error roll back with the cache intact.
    db->StartTransaction();
    // Inside a transaction of the caller, ApplyUpdates must leave the ending to the caller; had it
    // committed, the Rollback below would undo nothing.
    q->ApplyUpdates();
    db->Rollback();
    EXPECT_EQ(stored(), original);
    EXPECT_TRUE(q->UpdatesPending());
    {
        Transaction t(*db);
        q->ApplyUpdates();
        t.commit();
    }
    // The cache is committed after the database, because from then on the changes are no longer
    // pending and could not be applied again.
    q->CommitUpdates();
    EXPECT_EQ(stored(), changed);
}

TEST_P(Cache, UpdateErrorHandlerDecides)
{
    changeAll();
    db->Execute("delete from cliente where codigo = 1"); // someone else removed the row being changed
    QString seenName;
    // The update for record 1 matches no row, and that counts as an error. uaSkip passes over this
    // record and lets the others go on, so the deletion of 2 and the insertion of 9 are still
    // written.
    q->OnUpdateError = [&](DataSet& ds, const DatabaseError&, UpdateKind kind, UpdateAction& action) {
        EXPECT_EQ(kind, ukModify);
        seenName = ds.FieldByName("NOME")->AsString();
        action = uaSkip;
    };
    q->ApplyUpdates();
    EXPECT_EQ(seenName, "ANA PAULA") << "the fields show the record being written";
    EXPECT_EQ(stored(), QStringList({"3:ana maria:3,25", "4:CARLOS:0", "9:NOVO:1,5"}));

    q->CancelUpdates();
    q->Locate("CODIGO", 3);
    q->Edit();
    q->FieldByName("NOME")->SetAsString("Z");
    q->Post();
    db->Execute("delete from cliente where codigo = 3");
    q->OnUpdateError = [](DataSet&, const DatabaseError& e, UpdateKind, UpdateAction&) {
        throw std::runtime_error("Erro: " + std::string(e.what()));
    };
    EXPECT_THROW(q->ApplyUpdates(), std::runtime_error);
    // The pending change fails each time and stays in the cache, which is why several ways of
    // failing can be tried in a row. uaAbort ends in a SilentAbort instead of a DatabaseError.
    q->OnUpdateError = [](DataSet&, const DatabaseError&, UpdateKind, UpdateAction& action) { action = uaAbort; };
    EXPECT_THROW(q->ApplyUpdates(), talvo::ui::SilentAbort);
    q->OnUpdateError = nullptr;
    try {
        q->ApplyUpdates();
        FAIL();
    } catch (const DatabaseError& e) {
        EXPECT_TRUE(e.message().startsWith("Update failed")) << e.message().toStdString();
    }
    EXPECT_TRUE(q->UpdatesPending());
}

TEST_P(Cache, StatementsCanBeSwappedAtRunTime)
{
    // Reloading a row from the database without writing it: a harmless modify statement.
    const QString kept = upd.ModifySQL().Text();
    // The statement sets the key to itself: it finds its row, which counts as success, yet changes
    // nothing.
    upd.ModifySQL().SetText("update cliente set codigo = codigo where codigo = :OLD_CODIGO");
    q->Locate("CODIGO", 1);
    q->Edit();
    q->FieldByName("NOME")->SetAsString("DA TELA");
    q->ApplyUpdates();
    q->CommitUpdates();
    upd.ModifySQL().SetText(kept);
    EXPECT_EQ(stored(), original);
    EXPECT_EQ(q->FieldByName("NOME")->AsString(), "DA TELA");
    EXPECT_FALSE(q->UpdatesPending());
}

TEST_P(Cache, WithoutCachedUpdatesAPostWritesAtOnce)
{
    q->SetCachedUpdates(false);
    q->Locate("CODIGO", 4);
    q->Edit();
    q->FieldByName("VALOR")->SetAsFloat(8);
    q->Post();
    EXPECT_EQ(stored().last(), "4:CARLOS:8");
    q->Delete();
    EXPECT_EQ(stored().size(), 3);
    db->Execute("delete from cliente where codigo = 3");
    q->Locate("CODIGO", 3);
    q->Edit();
    q->FieldByName("VALOR")->SetAsFloat(1);
    EXPECT_THROW(q->Post(), DatabaseError);
    EXPECT_EQ(q->State(), dsEdit) << "a refused row stays in the editor";
}

TEST_P(DbFixture, PlaceholderStatementsLetAnEmptyQueryHoldRows)
{
    // An in-memory criteria table: nothing is ever written.
    auto crit = query("select ' ' CONECTOR, ' ' CAMPO, ' ' VALOR1\n  from dual\n where 1 = 0");
    UpdateSQL placeholders;
    // Statements made of a comment alone leave nothing to run, but each kind of change has a text,
    // and the query accepts new rows.
    placeholders.ModifySQL().SetText("/* inserido para permitir alterar */");
    placeholders.InsertSQL().SetText("/* inserido para permitir inserir */");
    placeholders.DeleteSQL().SetText("/* inserido para permitir excluir */");
    crit->SetCachedUpdates(true);
    crit->SetUpdateObject(&placeholders);
    crit->Open();
    EXPECT_TRUE(crit->IsEmpty());
    for (const char* campo : {"NOME", "CIDADE"}) {
        crit->Append();
        crit->FieldByName("CONECTOR")->SetAsString("E");
        crit->FieldByName("CAMPO")->SetAsString(campo);
        crit->Post();
    }
    EXPECT_EQ(column(*crit, "CAMPO"), QStringList({"NOME", "CIDADE"}));
    // Must not fail although no row is affected, unlike the missed updates in the tests above.
    crit->ApplyUpdates();
    EXPECT_EQ(crit->RecordCount(), 2);
}

class Live : public DbFixture {};

TEST_P(Live, ASingleTableQueryWritesItself)
{
    auto q = query("select * from cliente where codigo >= :c order by codigo");
    q->SetRequestLive(true);
    q->ParamByName("c")->SetAsInteger(2);
    q->Open();
    EXPECT_EQ(q->liveTable(), "cliente");
    // The parameter leaves out client 1, so the cursor stands on 2 after opening.
    q->Edit();
    q->FieldByName("CIDADE")->SetAsString("PONTA PORÃ");
    q->Post();
    q->Append();
    q->FieldByName("CODIGO")->SetAsInteger(5);
    q->FieldByName("NOME")->SetAsString("DORA");
    q->Post();
    q->Locate("CODIGO", 4);
    q->Delete();
    EXPECT_EQ(scalar("select cidade from cliente where codigo = 2").toString(), "PONTA PORÃ");
    EXPECT_EQ(scalar("select nome from cliente where codigo = 5").toString(), "DORA");
    EXPECT_TRUE(scalar("select nome from cliente where codigo = 4").isNull());

    // Key-only lookup finds the row although another column changed underneath.
    db->Execute("update cliente set valor = 99 where codigo = 3");
    q->SetUpdateMode(upWhereKeyOnly);
    // Marks CODIGO as the key. With upWhereKeyOnly the changed VALOR, 99 against the 3,25 read,
    // plays no part in finding the row.
    q->FieldByName("CODIGO")->SetProviderFlags(ProviderFlags(pfInUpdate) | pfInWhere | pfInKey);
    q->Locate("CODIGO", 3);
    q->Edit();
    q->FieldByName("NOME")->SetAsString("ANA M.");
    q->Post();
    EXPECT_EQ(scalar("select nome from cliente where codigo = 3").toString(), "ANA M.");
    // Looked up by every old value, a row changed by someone else is not found.
    q->SetUpdateMode(upWhereAll);
    // q still holds DORA as the old NOME. The key alone would find the row; a where clause that
    // also asks for DORA finds none.
    db->Execute("update cliente set nome = 'OUTRO' where codigo = 5");
    q->Locate("CODIGO", 5);
    q->Edit();
    q->FieldByName("VALOR")->SetAsFloat(1);
    EXPECT_THROW(q->Post(), DatabaseError);
}

TEST_P(Live, AJoinIsNotLive)
{
    auto q = query("select c.codigo, d.dummy from cliente c, dual d");
    q->SetRequestLive(true);
    q->Open();
    EXPECT_TRUE(q->liveTable().isEmpty());
    EXPECT_THROW(q->Edit(), DatabaseError);
}

INSTANTIATE_TEST_SUITE_P(Targets, Cache, allTargets(), TargetNames());
// The placeholder test uses DbFixture itself as its suite, so that name needs an instantiation of
// its own.
INSTANTIATE_TEST_SUITE_P(Targets, DbFixture, allTargets(), TargetNames());
INSTANTIATE_TEST_SUITE_P(Targets, Live, allTargets(), TargetNames());

} // namespace
