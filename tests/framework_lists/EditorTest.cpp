// The record editors: saving in one transaction, the close question, the read-only
// opening and deleting.

#include "tests/framework_lists/ListsFixture.h"
#include "tests/framework_lists/TestWindows.h"

#include <QTest>

#include <stdexcept>

namespace talvo::test {
namespace {

using ui::testing::ScriptedAnswerer;
using Editor2 = ClienteDetalhe<framework::TF_DetailGrid2>;
using Editor5 = ClienteDetalhe<framework::TF_DetailGrid5>;

// Each test opens the customer list over the fixture's rows and works through its buttons or
// directly on an editor. What happens inside an editor is registered with a ScriptedAnswerer
// beforehand, together with the answers to its questions, because the call that opens the editor
// returns only after it has closed. Checks inside the callback see the open editor, and checks
// after the call see what it left behind. The table is read with SQL, so that stored data is told
// apart from what a data set holds.
class Editors : public ListsFixture {
protected:
    void SetUp() override
    {
        ListsFixture::SetUp();
        lista = std::make_unique<Clientes2>();
        lista->show();
    }
    void TearDown() override
    {
        // The list goes before the fixture's own teardown, the reverse of the order in SetUp.
        lista.reset();
        ListsFixture::TearDown();
    }
    // Writes through the data set without typing, so no control has to have the focus. CIDADE is
    // not set, so a record filled only by this is stored with a NULL city.
    void preenche(framework::DetailGridBase& e, int codigo, const char* nome)
    {
        e.MainTable->FieldByName("CODIGO")->SetAsInteger(codigo);
        e.MainTable->FieldByName("NOME")->SetAsString(QString::fromLatin1(nome));
    }
    std::unique_ptr<Clientes2> lista;
};

TEST_F(Editors, NewRecordSavedAndCommitted)
{
    ScriptedAnswerer respostas;
    respostas.driveModal<Editor2>([&](Editor2& e) {
        EXPECT_EQ(e.MainTable->State(), db::dsInsert);
        preenche(e, 10, "ELIAS");
        activate(e);
        e.DBEdit2->setFocus();
        QTest::keyClicks(e.DBEdit2, "CORUMBA"); // typed, not yet left: the save takes it
        e.B_Grava->click();
    });
    lista->B_Novo->click();
    // rows() joins the columns with | and the rows with ;, and writes NULL for a null value.
    EXPECT_EQ(rows("SELECT codigo, nome, cidade FROM talvo_ven.cliente WHERE codigo = 10"), "10|ELIAS|CORUMBA");
    // The list's query has to be out of the insertion and hold no change still to be applied, or a
    // later save could send it again.
    EXPECT_EQ(lista->Q_Cliente->State(), db::dsBrowse);
    EXPECT_FALSE(lista->Q_Cliente->UpdatesPending());
    EXPECT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
}

TEST_F(Editors, FailingSaveRollsBackKeepsTheInputAndSavesOnRetry)
{
    db->StartTransaction(); // the caller's own transaction is used and finished by the save
    exec("UPDATE talvo_ven.cliente SET cidade = 'MIRANDA' WHERE codigo = 1");
    // The exception comes from the commit handler, so the save fails by way of the window's own
    // code and not through an SQL error.
    lista->editor.OnCommit = [](int) { throw std::runtime_error("falha no recalculo"); };
    lista->Q_Cliente->Locate("CODIGO", 2);
    ScriptedAnswerer respostas;
    respostas.driveModal<Editor2>([&](Editor2& e) {
        e.MainTable->FieldByName("NOME")->SetAsString("BRUNO ALTERADO");
        e.B_Grava->click();
        EXPECT_TRUE(e.isVisible());
        EXPECT_EQ(e.MainTable->State(), db::dsEdit);
        EXPECT_EQ(e.MainTable->FieldByName("NOME")->AsString(), "BRUNO ALTERADO");
        // The table still has the old name while the editor shows the new one: the save was undone
        // but the input was kept.
        EXPECT_EQ(rows("SELECT nome FROM talvo_ven.cliente WHERE codigo = 2"), "BRUNO");
        EXPECT_FALSE(db->InTransaction());
        // With a handler that does nothing, a second click saves the same input without its being
        // typed again.
        e.OnCommit = [](int) {};
        e.B_Grava->click();
    });
    lista->B_Altera->click();
    EXPECT_EQ(errors, QStringList{"falha no recalculo"});
    EXPECT_EQ(rows("SELECT nome FROM talvo_ven.cliente WHERE codigo = 2"), "BRUNO ALTERADO");
    // The rollback took the caller's pending change too.
    EXPECT_EQ(rows("SELECT cidade FROM talvo_ven.cliente WHERE codigo = 1"), "CAMPO GRANDE");
}

TEST_F(Editors, TheCallersOpenTransactionIsCommittedBySave)
{
    db->StartTransaction();
    exec("UPDATE talvo_ven.cliente SET cidade = 'MIRANDA' WHERE codigo = 1");
    ScriptedAnswerer respostas;
    respostas.driveModal<Editor2>([&](Editor2& e) {
        preenche(e, 12, "GILDA");
        e.B_Grava->click();
    });
    lista->B_Novo->click();
    EXPECT_FALSE(db->InTransaction());
    // Both changes are in the table: the city set before the save in the caller's transaction, and
    // the new record, whose city was never filled.
    EXPECT_EQ(rows("SELECT cidade FROM talvo_ven.cliente WHERE codigo IN (1, 12) ORDER BY codigo"), "MIRANDA;NULL");
}

TEST_F(Editors, CloseQuestionPaths)
{
    // respostas holds one answer for each click on B_Sair, in order, and gravado is the name the
    // table must have afterwards.
    const struct {
        const char* caso;
        std::vector<int> respostas;
        const char* gravado;
    } casos[] = {
        {"Yes saves", {ui::mrYes}, "ANA ALTERADA"},
        {"No discards", {ui::mrNo}, "ANA"},
        {"Cancel stays open, then No", {ui::mrCancel, ui::mrNo}, "ANA"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        lista->Q_Cliente->Locate("CODIGO", 1);
        ScriptedAnswerer respostas;
        respostas.driveModal<Editor2>([&](Editor2& e) {
            e.MainTable->FieldByName("NOME")->SetAsString("ANA ALTERADA");
            for (std::size_t i = 0; i < c.respostas.size(); ++i) {
                e.B_Sair->click();
                // Only Cancel keeps the window open. In the third case the first click leaves it
                // visible with the input intact, and the second, answered No, closes it.
                const bool aberta = c.respostas[i] == ui::mrCancel;
                EXPECT_EQ(e.isVisible(), aberta);
                if (aberta) {
                    EXPECT_EQ(e.MainTable->FieldByName("NOME")->AsString(), "ANA ALTERADA");
                }
            }
        });
        // The answers are queued before the click on B_Altera, since the whole dialogue takes
        // place inside that click.
        for (int r : c.respostas)
            respostas.answerMessage(r);
        lista->B_Altera->click();
        for (const ui::Message& m : respostas.messages()) {
            EXPECT_EQ(m.text, "Dados alterados. Deseja gravar o registro?");
            EXPECT_EQ(m.buttons, ui::mbYesNoCancel);
        }
        EXPECT_EQ(rows("SELECT nome FROM talvo_ven.cliente WHERE codigo = 1"), QString::fromLatin1(c.gravado));
        // The Yes case stores the new name, so the row is set back and the query reopened to read
        // it. Otherwise the next case would start from ANA ALTERADA and not from ANA.
        exec("UPDATE talvo_ven.cliente SET nome = 'ANA' WHERE codigo = 1");
        lista->Q_Cliente->Close();
        lista->Q_Cliente->Open();
    }
}

TEST_F(Editors, NothingTypedClosesWithoutAsking)
{
    ScriptedAnswerer respostas;
    // One callback for each opening below: the first serves B_Altera, the second B_Novo.
    respostas.driveModal<Editor2>([](Editor2& e) { e.B_Sair->click(); });
    respostas.driveModal<Editor2>([](Editor2& e) { e.B_Sair->click(); });
    lista->B_Altera->click();
    lista->editor.FirstTabField = nullptr;
    lista->B_Novo->click();
    EXPECT_TRUE(respostas.messages().empty());
    // The insertion begun by B_Novo is dropped on closing, so the four rows of the fixture remain.
    EXPECT_EQ(lista->Q_Cliente->RecordCount(), 4);
}

TEST_F(Editors, ANewRowHoldingOnlyDefaultsStillAsksOnClose)
{
    // A value set by the handler counts as a change, so closing asks although the user typed
    // nothing. An insertion that nobody touched, as in the test before, closes without the
    // question.
    lista->Q_Cliente->AfterInsert = [](db::DataSet& ds) { ds.FieldByName("LIMITE")->SetAsInteger(0); };
    ScriptedAnswerer respostas;
    respostas.driveModal<Editor2>([](Editor2& e) {
        e.B_Sair->click();
        EXPECT_FALSE(e.isVisible());
    });
    respostas.answerMessage(ui::mrNo);
    lista->B_Novo->click();
    ASSERT_EQ(respostas.messages().size(), 1u);
    EXPECT_EQ(respostas.messages()[0].text, "Dados alterados. Deseja gravar o registro?");
    EXPECT_EQ(lista->Q_Cliente->RecordCount(), 4);
    EXPECT_EQ(rows("SELECT COUNT(*) FROM talvo_ven.cliente"), "4");
}

TEST_F(Editors, ReadOnlyOpeningDisablesUntilTheNextInsertion)
{
    // Under these rights B_Altera opens the editor for reading only; the call with three zeros
    // further down lifts that.
    direitos(0, 1, 0);
    auto verificaSomenteLeitura = [](Editor2& e) {
        EXPECT_FALSE(e.B_Grava->Enabled());
        EXPECT_FALSE(e.B_Novo->Enabled());
        EXPECT_TRUE(e.B_Sair->Enabled());
        EXPECT_FALSE(e.Grava1->Enabled());
        EXPECT_FALSE(e.Novo1->Enabled());
        EXPECT_FALSE(e.Adiciona1->Enabled());
        EXPECT_TRUE(e.Sair1->Enabled());
        EXPECT_TRUE(e.DBGrid1->ReadOnly());
        EXPECT_FALSE(e.DBEdit1->ReadOnly()); // only the exact classes are switched
        EXPECT_EQ(e.MainTable->State(), db::dsEdit);
        // The row is in edit state and can still be written from code. The change is made to show
        // that closing drops it: no question comes and row 1 keeps ANA.
        e.MainTable->FieldByName("NOME")->SetAsString("NAO GRAVA");
        e.Sair1->trigger(); // Esc: closes without the question
        EXPECT_FALSE(e.isVisible());
    };
    ScriptedAnswerer respostas;
    respostas.driveModal<Editor2>(verificaSomenteLeitura);
    respostas.driveModal<Editor2>(verificaSomenteLeitura);
    lista->B_Altera->click();
    lista->B_Altera->click();
    EXPECT_EQ(lista->editor.mostrado, 2);
    EXPECT_EQ(rows("SELECT nome FROM talvo_ven.cliente WHERE codigo = 1"), "ANA");

    direitos(0, 0, 0);
    respostas.driveModal<Editor2>([](Editor2& e) {
        EXPECT_TRUE(e.B_Grava->Enabled());
        EXPECT_TRUE(e.B_Novo->Enabled());
        EXPECT_TRUE(e.Grava1->Enabled());
        EXPECT_FALSE(e.DBGrid1->ReadOnly());
        // Cancels the insertion first, so that closing finds nothing changed and the check for no
        // messages holds.
        e.MainTable->Cancel();
        e.B_Sair->click();
    });
    lista->B_Novo->click();
    EXPECT_EQ(lista->editor.mostrado, 3); // the detached OnShow came back
    EXPECT_TRUE(respostas.messages().empty());
}

TEST_F(Editors, ReadOnlyOpeningLeavesTheWindowsItOwnsAlone)
{
    // A window the editor owns keeps its own buttons and menu items.
    direitos(0, 1, 0);
    // The editor owns this window and deletes it. Its buttons and menu items have the same names
    // as the editor's own, so code that switched everything found below the editor would reach
    // them too.
    auto* propria = new framework::TF_DetailGrid2(&lista->editor);
    ScriptedAnswerer respostas;
    respostas.driveModal<Editor2>([&](Editor2& e) {
        EXPECT_FALSE(e.B_Grava->Enabled());
        EXPECT_TRUE(propria->B_Sair->Enabled());
        EXPECT_TRUE(propria->Sair1->Enabled());
        EXPECT_TRUE(propria->B_Grava->Enabled());
        EXPECT_TRUE(propria->Grava1->Enabled());
        e.Sair1->trigger();
    });
    lista->B_Altera->click();
    EXPECT_EQ(lista->editor.mostrado, 1);
}

TEST_F(Editors, NewButtonSavesAndStartsAnotherRecord)
{
    ScriptedAnswerer respostas;
    respostas.driveModal<Editor2>([&](Editor2& e) {
        preenche(e, 20, "HELENA");
        // This click saves HELENA before it starts the next insertion, so the table ends up with
        // both records although B_Grava is clicked only for IVO.
        e.B_Novo->click();
        EXPECT_EQ(e.MainTable->State(), db::dsInsert);
        // The count rises to 2 while the window stays open, so the second record goes through the
        // same step as a fresh opening.
        EXPECT_EQ(e.mostrado, 2);
        preenche(e, 21, "IVO");
        e.B_Grava->click();
    });
    lista->B_Novo->click();
    EXPECT_EQ(rows("SELECT nome FROM talvo_ven.cliente WHERE codigo >= 20 ORDER BY codigo"), "HELENA;IVO");
}

TEST_F(Editors, DeleteAsksAndFailureBringsTheRowBack)
{
    Editor2 editor;
    db::Query* q = lista->Q_Cliente;
    q->Locate("CODIGO", 2);
    {
        // The block ends this answerer before the next one is made. Its answers are used in order:
        // the first call gets No and keeps the row, the second gets Yes.
        ScriptedAnswerer respostas;
        respostas.answerMessage(ui::mrNo).answerMessage(ui::mrYes);
        editor.ExcluiRegistro(q);
        EXPECT_EQ(rows("SELECT COUNT(*) FROM talvo_ven.cliente"), "4");
        editor.ExcluiRegistro(q);
        EXPECT_EQ(respostas.messages().at(0).text, "Deseja excluir registro?");
    }
    EXPECT_EQ(rows("SELECT COUNT(*) FROM talvo_ven.cliente WHERE codigo = 2"), "0");
    EXPECT_EQ(q->RecordCount(), 3);

    // The table named here does not exist, so the deletion fails at the server after the question
    // has been answered Yes.
    lista->Upd_Cliente->DeleteSQL().setLines({"DELETE FROM talvo_ven.nao_existe WHERE codigo = :OLD_CODIGO"});
    q->Locate("CODIGO", 3);
    ScriptedAnswerer respostas;
    respostas.answerMessage(ui::mrYes);
    EXPECT_THROW(editor.ExcluiRegistro(q), std::exception);
    // Three rows were left after the first deletion, so 3 means that the row of the failed one
    // came back. No pending update may remain either, or a later save would try the deletion
    // again.
    EXPECT_EQ(q->RecordCount(), 3);
    EXPECT_TRUE(q->Locate("CODIGO", 3));
    EXPECT_FALSE(q->UpdatesPending());
}

TEST_F(Editors, Generation5DeleteWithTheCallersAnswer)
{
    Editor5 editor;
    db::Query* q = lista->Q_Cliente;
    q->Locate("CODIGO", 4);
    // The answer is passed as an argument, so no ScriptedAnswerer is set up: mrNo keeps all four
    // rows and mrYes removes code 4.
    editor.ExcluiRegistro(q, false, ui::mrNo);
    EXPECT_EQ(rows("SELECT COUNT(*) FROM talvo_ven.cliente"), "4");
    editor.ExcluiRegistro(q, false, ui::mrYes);
    EXPECT_EQ(rows("SELECT COUNT(*) FROM talvo_ven.cliente WHERE codigo = 4"), "0");
}

TEST_F(Editors, Generation5SaveRunsTheExitHandlerFirst)
{
    Editor5 editor;
    int saidas = 0;
    // The handler writes a second field, so the city reaches the table only if the exit runs
    // before the record is saved.
    editor.DBEdit1->OnExit = [&](QObject*) {
        ++saidas;
        editor.MainTable->FieldByName("CIDADE")->SetAsString("PONTA PORA");
    };
    ScriptedAnswerer respostas;
    respostas.driveModal<Editor5>([&](Editor5& e) {
        e.MainTable->FieldByName("CODIGO")->SetAsInteger(30);
        activate(e);
        e.DBEdit1->setFocus();
        QTest::keyClicks(e.DBEdit1, "JULIA");
        e.B_Grava->click();
    });
    db::Query* q = lista->Q_Cliente;
    // Opens the editor directly on the list's query, without the list's button; the callback above
    // runs inside this call.
    editor.NovoRegistro(q);
    EXPECT_EQ(saidas, 1);
    EXPECT_EQ(rows("SELECT nome, cidade FROM talvo_ven.cliente WHERE codigo = 30"), "JULIA|PONTA PORA");
}

TEST_F(Editors, ConsultOpensWithoutSavingButtons)
{
    ScriptedAnswerer respostas;
    respostas.driveModal<Editor2>([](Editor2& e) {
        EXPECT_FALSE(e.B_Grava->Enabled());
        EXPECT_FALSE(e.Novo1->Enabled());
        EXPECT_EQ(e.MainTable->State(), db::dsBrowse);
        e.B_Sair->click();
    });
    lista->editor.ConsultaRegistro(lista->MainTable);
    // The same editor object serves the next opening, so what was disabled for the consultation
    // has to be enabled again once it closes.
    EXPECT_TRUE(lista->editor.B_Grava->Enabled());
    EXPECT_TRUE(lista->editor.Novo1->Enabled());
}

} // namespace
} // namespace talvo::test
