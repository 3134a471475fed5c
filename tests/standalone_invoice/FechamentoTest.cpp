// Closing, reopening and cancelling a note from its editor.

#include "tests/standalone_invoice/NotaAvulsaFixture.h"

namespace talvo::test {
namespace {

using standalone_invoice::TF_Nota_Avulsa;
using standalone_invoice::TF_Nota_Avulsa_Detalhe;
using ui::testing::ScriptedAnswerer;

// Closes, reopens and cancels notes with the editor's own button and menu entry, then reads the
// note, its divergences and its fiscal documents back from the database. One list serves a whole
// test: SetUp creates it, abre shows it, searches again and opens the editor on the wanted note,
// and TearDown destroys it ahead of the base fixture. The answerer comes from the test and not
// from abre, so a step can queue answers while the editor is open. Rows changed with exec must be
// in place before abre, which rereads the list.
class Fechamento : public NotaAvulsaFixture {
protected:
    void SetUp() override
    {
        // The base class goes first, because the inserts below need the database it prepares.
        NotaAvulsaFixture::SetUp();
        // Note 101 agrees with its item; note 102 has none.
        exec("INSERT INTO talvo_mat.item_nota_servico (sequencial_item_nota_servico, sequencial_nota_saida, contador, valor_total) VALUES (1, 1, 1, 100)");
        // Both documents belong to note 1 and share number and series; they differ in
        // tipo_documento. The closing test expects the first to change and the second to stay at
        // D.
        exec("INSERT INTO talvo_nfe.nota_fiscal (id_nota_fiscal, codigo_empresa, sequencial_nota, tipo_documento, serie, numero_documento, situacao) VALUES (1, 1, 1, 1, '1', 101, 'D')");
        exec("INSERT INTO talvo_nfe.nota_fiscal (id_nota_fiscal, codigo_empresa, sequencial_nota, tipo_documento, serie, numero_documento, situacao) VALUES (2, 1, 1, 0, '1', 101, 'D')");
        for (auto* c : lista_().caixasSituacao())
            c->setChecked(true);
    }
    void TearDown() override
    {
        // The list and its open datasets go before the base class takes down what they work on.
        lista.reset();
        NotaAvulsaFixture::TearDown();
    }
    // The first call comes from SetUp and makes the list; later calls hand back the same one until
    // TearDown resets it.
    TF_Nota_Avulsa& lista_()
    {
        if (!lista)
            lista = std::make_unique<TF_Nota_Avulsa>();
        return *lista;
    }
    // Opens the note in the editor and hands the editor to `passo`.
    void abre(int numero, std::function<void(TF_Nota_Avulsa_Detalhe&)> passo, ScriptedAnswerer& respostas)
    {
        if (!lista_().isVisible())
            lista_().show();
        // The list stays open between calls, so the search is run again to pick up what the test
        // has changed in the tables since.
        lista_().B_Localiza->click();
        ASSERT_TRUE(lista_().Q_Nota_Saida->Locate("NOTA_SAIDA", numero));
        // The step was taken by value and is not needed here again, so it is moved into the
        // answerer.
        respostas.driveModal<TF_Nota_Avulsa_Detalhe>(std::move(passo));
        lista_().B_Altera->click();
    }
    // Held by pointer so that TearDown can end it. A plain member would live until the fixture's
    // destructor, which runs after TearDown.
    std::unique_ptr<TF_Nota_Avulsa> lista;
};

TEST_F(Fechamento, ClosingGivesEmissionIssuedOrDivergentByTheValidation)
{
    // nota is the situation and the number of divergences, so NULL|2 is an open note with two of
    // them. documentos lists key and situation of both documents.
    const struct {
        const char* nome;
        const char* preparo;
        int numero;
        const char* nota;
        const char* documentos;
        bool continuaAberto;
    } casos[] = {
        {"sem divergencia", "", 101, "G|0", "1|D;2|D", false},
        {"transmitida fora do sistema", "UPDATE talvo_mat.nota_saida SET sequencial_categoria_pedido = 15 WHERE sequencial_nota_saida = 1",
         101, "I|0", "1|A;2|D", false},
        {"divergencias", "", 102, "NULL|2", "1|D;2|D", true},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        // The fixture is not rebuilt between cases. The category given to note 1 in the second
        // case stays, which does not matter to the third because it works on note 2.
        if (*c.preparo)
            exec(c.preparo);
        ScriptedAnswerer respostas;
        // Set inside the step, because the editor has closed in either outcome by the time abre
        // returns.
        bool aberto = false;
        abre(c.numero, [&](TF_Nota_Avulsa_Detalhe& e) {
            EXPECT_EQ(e.b_conferir_nota->Caption(), "Fec&har");
            e.b_conferir_nota->click();
            aberto = e.isVisible();
            // A successful closing also closes the editor. With divergences it stays open on their
            // page, and the step has to leave it itself or the modal run would not end.
            if (aberto) {
                EXPECT_EQ(e.PageControl1->currentWidget(), e.TabSheet5);
                EXPECT_EQ(e.MainTable->FieldByName("SITUACAO_NOTA")->AsString(), "D");
                // A note without items breaks both rules at once, which gives the two rows counted
                // in NULL|2.
                EXPECT_EQ(column(*e.Q_Divergencias, "DESCRICAO"), "Nota sem itens.,Total dos produtos da nota (A) difere da soma dos itens (B).");
                e.B_Sair->click();
            }
        }, respostas);
        EXPECT_EQ(aberto, c.continuaAberto);
        // The numbers run parallel to the keys: 102 - 100 = 2.
        const int seq = c.numero - 100;
        // NVL turns the empty situation of an open note into a text that can be compared.
        EXPECT_EQ(rows(QStringLiteral("SELECT NVL(situacao, 'NULL'), (SELECT COUNT(1) FROM talvo_mat.nota_saida_divergencia d "
                                      "WHERE d.sequencial_nota_saida = n.sequencial_nota_saida) FROM talvo_mat.nota_saida n "
                                      "WHERE sequencial_nota_saida = %1").arg(seq)),
                  c.nota);
        EXPECT_EQ(rows("SELECT id_nota_fiscal, situacao FROM talvo_nfe.nota_fiscal ORDER BY 1"), c.documentos);
        // Note 1 is opened again and the documents go back to D, so that the next case starts from
        // an unclosed note. Note 2 needs no such step, as its refused closing leaves the situation
        // empty.
        exec("UPDATE talvo_mat.nota_saida SET situacao = NULL WHERE sequencial_nota_saida = 1");
        exec("UPDATE talvo_nfe.nota_fiscal SET situacao = 'D'");
    }
    EXPECT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
}

// The note has divergences and stays open, yet its items carry their share of the freight
// afterwards.
TEST_F(Fechamento, TheFreightIsSpreadOverTheItemsAfterTheValidationWhateverItsOutcome)
{
    exec("INSERT INTO talvo_mat.item_nota_servico (sequencial_item_nota_servico, sequencial_nota_saida, contador, valor_total) VALUES (2, 2, 1, 30)");
    exec("INSERT INTO talvo_mat.item_nota_servico (sequencial_item_nota_servico, sequencial_nota_saida, contador, valor_total) VALUES (3, 2, 2, 60)");
    exec("UPDATE talvo_mat.nota_saida SET frete = 10 WHERE sequencial_nota_saida = 2");
    ScriptedAnswerer respostas;
    abre(102, [&](TF_Nota_Avulsa_Detalhe& e) {
        e.b_conferir_nota->click();
        EXPECT_TRUE(e.isVisible()) << "the note does not agree: it stays open";
        e.B_Sair->click();
    }, respostas);
    // The freight of 10 is shared by item value: 10 * 30 / 90 = 3.33 and 10 * 60 / 90 = 6.67,
    // which add up to 10 again. Item 1 belongs to the other note and keeps its null.
    EXPECT_EQ(rows("SELECT sequencial_item_nota_servico, frete FROM talvo_mat.item_nota_servico ORDER BY 1"),
              "1|NULL;2|3,33;3|6,67");
    // Note 101 has no freight, so its closing leaves the item's freight null and does not write a
    // zero. The editor closes by itself here, hence no B_Sair.
    abre(101, [&](TF_Nota_Avulsa_Detalhe& e) { e.b_conferir_nota->click(); }, respostas);
    EXPECT_EQ(rows("SELECT frete FROM talvo_mat.item_nota_servico WHERE sequencial_item_nota_servico = 1"), "NULL");
}

TEST_F(Fechamento, ReopeningUnlocksTheNote)
{
    ScriptedAnswerer respostas;
    abre(103, [&](TF_Nota_Avulsa_Detalhe& e) {
        EXPECT_EQ(e.b_conferir_nota->Caption(), "&Reabrir");
        EXPECT_EQ(e.b_conferir_nota->Hint(), "Reabri a Nota Fiscal");
        EXPECT_EQ(e.Fechar1->Caption(), "&Reabrir");
        EXPECT_TRUE(e.DBEdit1->ReadOnly());
        // Reopened through the menu entry and not the button. Both must change their captions
        // together, since they offer the same action.
        e.Fechar1->Click();
        EXPECT_EQ(e.b_conferir_nota->Caption(), "Fec&har");
        EXPECT_EQ(e.b_conferir_nota->Hint(), "Efetua o Fechamento da Nota Fiscal");
        EXPECT_EQ(e.Fechar1->Caption(), "Fecha&r");
        EXPECT_FALSE(e.DBEdit1->ReadOnly());
        EXPECT_EQ(e.MainTable->FieldByName("SITUACAO_NOTA")->AsString(), "P");
        e.B_Sair->click();
    }, respostas);
    // An open note has a null situation in the table, while the dataset shows P in SITUACAO_NOTA.
    EXPECT_EQ(rows("SELECT NVL(situacao, 'aberta') FROM talvo_mat.nota_saida WHERE sequencial_nota_saida = 3"), "aberta");
}

TEST_F(Fechamento, AnIssuedNoteOpensReadOnlyAndCannotBeReopenedThroughTheMenu)
{
    ScriptedAnswerer respostas;
    abre(104, [&](TF_Nota_Avulsa_Detalhe& e) {
        EXPECT_FALSE(e.b_conferir_nota->Enabled());
        EXPECT_FALSE(e.B_Grava->Enabled());
        EXPECT_FALSE(e.B_Cancela->Visible());
        // The button is disabled but the menu entry can still be called, so its handler has to
        // refuse an issued note on its own.
        e.Fechar1->Click();
        e.B_Sair->click();
    }, respostas);
    EXPECT_EQ(rows("SELECT situacao FROM talvo_mat.nota_saida WHERE sequencial_nota_saida = 4"), "I");
    // The one modal window is the editor itself, so the click on the menu opened no other.
    EXPECT_EQ(respostas.modalWindows().size(), 1u);
}

TEST_F(Fechamento, CancellingANoteTransmittedOutsideCancelsItsDocument)
{
    // The previous test finds B_Cancela hidden on this same note; with the category, the linked
    // document and nota_manual at 0 it shows.
    exec("UPDATE talvo_mat.nota_saida SET sequencial_categoria_pedido = 15, id_nota_fiscal = 1 WHERE sequencial_nota_saida = 4");
    // The document has to be at A first: the database refuses to cancel one that is not
    // authorised, as the last test shows.
    exec("UPDATE talvo_nfe.nota_fiscal SET situacao = 'A' WHERE id_nota_fiscal = 1");
    exec("UPDATE talvo_mat.nota_saida SET nota_manual = 0");
    ScriptedAnswerer respostas;
    // Through the list's change, an issued note is shown locked.
    abre(104, [&](TF_Nota_Avulsa_Detalhe& e) {
        // The answers are used up in the order they were queued: No for the first click, Yes for
        // the second.
        respostas.answerMessage(ui::mrNo);
        respostas.answerMessage(ui::mrYes);
        EXPECT_TRUE(e.B_Cancela->Visible());
        // click() does nothing on a disabled button, so it is enabled by hand to reach the
        // handler.
        e.B_Cancela->SetEnabled(true);
        e.B_Cancela->click(); // No
        EXPECT_TRUE(e.isVisible());
        e.B_Cancela->click(); // Yes
        EXPECT_FALSE(e.isVisible());
    }, respostas);
    EXPECT_EQ(respostas.messages()[0], ui::dialogMessage("Deseja Cancelar a Nota Fiscal?", ui::mtConfirmation, ui::mbYesNo));
    // the document keeps who cancelled it: the document windows' "Feito por" shows it
    EXPECT_EQ(rows("SELECT situacao, justificativa_cancelamento, TRUNC(data_cancelamento) - TRUNC(SYSDATE), "
                   "usuario_cancelamento FROM talvo_nfe.nota_fiscal WHERE id_nota_fiscal = 1"),
              "C|Erro na Digitação da Nota Fiscal|0|VENDAS");
    // The user who cancelled is kept on the note as well as on the document.
    EXPECT_EQ(rows("SELECT situacao, usuario_cancelamento FROM talvo_mat.nota_saida WHERE sequencial_nota_saida = 4"), "C|VENDAS");
    EXPECT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
}

TEST_F(Fechamento, CancellingAnOpenNoteClosesItFirstAndCancelsEvenWithDivergences)
{
    // Note 102 has no items: its closing finds divergences.
    exec("UPDATE talvo_mat.nota_saida SET sequencial_categoria_pedido = 15, id_nota_fiscal = 1 WHERE sequencial_nota_saida = 2");
    exec("UPDATE talvo_nfe.nota_fiscal SET situacao = 'A' WHERE id_nota_fiscal = 1");
    ScriptedAnswerer respostas;
    abre(102, [&](TF_Nota_Avulsa_Detalhe& e) {
        respostas.answerMessage(ui::mrYes);
        EXPECT_EQ(e.b_conferir_nota->Caption(), "Fec&har");
        // The handler is called directly with the button as its sender, so the result does not
        // depend on whether the button is visible or enabled.
        e.B_CancelaClick(e.B_Cancela);
        EXPECT_FALSE(e.isVisible());
    }, respostas);
    // The two divergences are stored, which shows that the closing ran, and the document is
    // cancelled all the same.
    EXPECT_EQ(rows("SELECT (SELECT COUNT(1) FROM talvo_mat.nota_saida_divergencia WHERE sequencial_nota_saida = 2), "
                   "situacao FROM talvo_nfe.nota_fiscal WHERE id_nota_fiscal = 1"),
              "2|C");
    EXPECT_EQ(rows("SELECT situacao FROM talvo_mat.nota_saida WHERE sequencial_nota_saida = 2"), "C");
    EXPECT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
}

// The document is still at D from SetUp, so the database raises an error, whose text has to reach
// the caller.
TEST_F(Fechamento, ACancellationTheDatabaseRefusesKeepsItsMessage)
{
    exec("UPDATE talvo_mat.nota_saida SET sequencial_categoria_pedido = 15, id_nota_fiscal = 1 WHERE sequencial_nota_saida = 4");
    // The editor is taken from the list and its method called without opening the window, so the
    // row has to be located by hand.
    TF_Nota_Avulsa& l = lista_();
    l.show();
    l.Q_Nota_Saida->Locate("NOTA_SAIDA", 104);
    TF_Nota_Avulsa_Detalhe& e = *l.F_Nota_Avulsa_Detalhe;
    try {
        e.cancelarNfeSistema(1, QDateTime::currentDateTime());
        FAIL() << "cancelled";
    } catch (const std::exception& ex) {
        // The text is searched for and not compared whole, which leaves room for what surrounds it
        // in the error.
        EXPECT_TRUE(QString::fromUtf8(ex.what()).contains("Somente uma NF-e autorizada pode ser cancelada.")) << ex.what();
    }
    EXPECT_EQ(rows("SELECT situacao FROM talvo_nfe.nota_fiscal WHERE id_nota_fiscal = 1"), "D");
}

} // namespace
} // namespace talvo::test
