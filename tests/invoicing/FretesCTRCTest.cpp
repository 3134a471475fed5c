// The freight bills list: filter, the commands each state allows, delete, cancel,
// return to pending, issue and release, and the save rules.

#include "invoicing/U_Fretes_CTRC.h"
#include "invoicing/U_Fretes_CTRC_Detalhe.h"
#include "invoicing/U_Fretes_CTRC_Titulo.h"
#include "invoicing/U_Frete_CTRC_Nota.h"
#include "invoicing/U_GerarFrete.h"
#include "invoicing/U_ManifestoCarga.h"
#include "invoicing/U_ManifestoCargaDetalhe.h"
#include "invoicing/U_Nota_Faturada_CTRC.h"
#include "platform/textprint/Sink.h"
#include "platform/plugin/ExportMacros.h"
#include "tests/database/DemoOnTargets.h"
#include "tests/invoicing/FreteFixture.h"
#include "tests/platform/oracle/OracleFixture.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>

#include <vector>

namespace {

// A configured freight bill routine: the window variable, read back through it.
std::vector<QString> rotinaChamadas;

// Stands in for a print routine set up by the company. It is handed the address of the window
// variable, not the window, and notes how many bills are selected, which shows that the routine
// can reach the list that called it.
void rotinaCtrc(void* variavel)
{
    // The argument must point at a variable of exactly this pointer type. The void pointer hides
    // the type, so passing the window itself would compile and then read garbage.
    auto* janela = *static_cast<talvo::invoicing::TF_Fretes_CTRC**>(variavel);
    rotinaChamadas.push_back(QStringLiteral("%1 fretes").arg(janela->DBGrid1->SelectedRows().Count()));
}

} // namespace

TALVO_PRINT_EXPORT_A(ex_impressao_ctrc_teste, rotinaCtrc)

namespace talvo::plugin {

// Gives the plugin code the routines this test program exports, so that a routine name stored in
// the configuration can be found here without a separate library. The print test relies on the
// name in this table.
const ExportTable& ownExports()
{
    // Built on the first call and kept for the life of the program, so the returned reference
    // stays valid.
    static const ExportTable table({TALVO_PRINT_ENTRY(ex_impressao_ctrc_teste, PrintA, rotinaCtrc)});
    return table;
}

} // namespace talvo::plugin

namespace talvo::test {
namespace {

using invoicing::TF_Fretes_CTRC;
using ui::testing::ScriptedAnswerer;

// Adds to the fixture what the list tests share: opening the list, choosing bills in its grid and
// building the dialogs to compare with. The demo bills 1 to 5 start as P, I, C, P and I, and their
// numbers equal their ids.
class FretesCTRC : public FreteFixture {
protected:
    // The list over the plant with every state ticked.
    std::unique_ptr<TF_Fretes_CTRC> lista(bool todos = true)
    {
        // Showing the window loads the list. An exception raised there may end in the fixture's
        // handler instead of reaching the test, so the collected errors are checked before
        // anything relies on the rows.
        auto l = std::make_unique<TF_Fretes_CTRC>();
        l->show();
        EXPECT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
        if (todos) {
            // Pending is already ticked when the window opens, so these two complete the states.
            // FiltrarTipo runs after both, so that the rows are read with the full choice.
            l->cbImpressos->setChecked(true);
            l->cbCancelados->setChecked(true);
            l->FiltrarTipo();
        }
        return l;
    }

    // Builds the dialog the window is expected to raise. Comparing whole messages checks the icon
    // and the buttons along with the text.
    static ui::Message info(const QString& texto) { return ui::dialogMessage(texto, ui::mtInformation, {ui::mbOK}); }
    static ui::Message pergunta(const QString& texto) { return ui::dialogMessage(texto, ui::mtConfirmation, ui::mbYesNo); }

    // Reads the stored states ordered by id, "1|P;2|I;3|C;4|P;5|I" for the untouched demo data. It
    // goes to the table and not to the list, so it shows what was really written.
    QString situacoes() { return rows("SELECT id_frete_ctrc, situacao FROM talvo_pec.frete_ctrc ORDER BY 1"); }

    // Marks the given bills and leaves the cursor on the last one. That matters to callers,
    // because some commands start from the bill under the cursor. The bills must be in the list
    // under its present filter.
    static void seleciona(TF_Fretes_CTRC& l, std::initializer_list<int> ids)
    {
        l.DBGrid1->SelectedRows().Clear();
        for (int id : ids) {
            // In a helper this ends only the helper: the test is marked as failed but goes on with
            // the bills selected so far.
            ASSERT_TRUE(l.Q_Fretes->Locate("ID_FRETE_CTRC", id)) << id;
            l.DBGrid1->SelectedRows().SetCurrentRowSelected(true);
        }
    }
};

TEST_F(FretesCTRC, ListShowsTheTicksStatesOfTheCompanyToday)
{
    auto l = lista(false);
    EXPECT_EQ(l->windowTitle(), "Conhecimento de Transportes Rodoviário de Cargas");
    // Only pending bills are listed at first. Ticking the issued ones adds 2 and 5, while bill 3,
    // which is cancelled, stays out because its tick is never set here.
    EXPECT_EQ(column(*l->Q_Fretes, "NUMERO_CTRC"), "1,4");
    l->cbImpressos->setChecked(true);
    l->FiltrarTipo();
    EXPECT_EQ(column(*l->Q_Fretes, "NUMERO_CTRC"), "1,2,4,5");
    l->cbPendentes->setChecked(false);
    l->cbImpressos->setChecked(false);
    l->FiltrarTipo();
    // With no state ticked the list is empty; it does not fall back to showing everything.
    EXPECT_EQ(column(*l->Q_Fretes, "NUMERO_CTRC"), "");
    EXPECT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
}

TEST_F(FretesCTRC, DeleteChecksEveryBillAndDeletesAllOrNone)
{
    auto l = lista();
    const QString antes = situacoes();
    {
        // A bill already issued in the selection: nothing is deleted.
        seleciona(*l, {1, 2});
        ScriptedAnswerer r;
        // The answers are used up in order: Yes to the question, then OK to the refusal.
        r.answerMessage(ui::mrYes).answerMessage(ui::mrOk);
        l->ExcluirFretes();
        ASSERT_EQ(r.messages().size(), 2u);
        EXPECT_EQ(r.messages()[0], pergunta("Deseja excluir registro?"));
        EXPECT_EQ(r.messages()[1], info("O CTRC 2 não está pendente e não pode ser excluído!"));
        // Bill 1 is pending and comes first in the selection, yet it is still there. The states of
        // all selected bills are checked before the first one is deleted.
        EXPECT_EQ(situacoes(), antes);
    }
    {
        // The second delete fails in the database: the first comes back as well.
        l->upd_Fretes->DeleteSQL().setLines(
            {"BEGIN", "  DELETE FROM TALVO_PEC.FRETE_CTRC WHERE ID_FRETE_CTRC = :OLD_ID_FRETE_CTRC;",
             "  IF :OLD_ID_FRETE_CTRC = 4 THEN RAISE_APPLICATION_ERROR(-20001, 'frete em uso'); END IF;", "END;"});
        // The delete statement now raises an error for bill 4 but lets bill 1 go. Both bills are
        // pending, so the state check passes and the failure comes halfway through the writing.
        seleciona(*l, {1, 4});
        ScriptedAnswerer r;
        r.answerMessage(ui::mrYes);
        // The method is called directly and not through a click, so its exception reaches the test
        // instead of the handler.
        EXPECT_ANY_THROW(l->ExcluirFretes());
        EXPECT_EQ(situacoes(), antes);
        // The list must recover as well as the table. Otherwise bill 1 would be missing on screen
        // while it still exists in the database.
        EXPECT_EQ(column(*l->Q_Fretes, "NUMERO_CTRC"), "1,2,3,4,5");
    }
    {
        // Puts a plain delete back, so that the same two bills that just failed now go together.
        l->upd_Fretes->DeleteSQL().setLines({"DELETE FROM TALVO_PEC.FRETE_CTRC WHERE ID_FRETE_CTRC = :OLD_ID_FRETE_CTRC"});
        seleciona(*l, {1, 4});
        ScriptedAnswerer r;
        r.answerMessage(ui::mrYes);
        l->ExcluirFretes();
        EXPECT_EQ(situacoes(), "2|I;3|C;5|I");
        EXPECT_EQ(column(*l->Q_Fretes, "NUMERO_CTRC"), "2,3,5");
    }
}

TEST_F(FretesCTRC, CancelAndReturnToPendingActOnTheStoredStateOfEachBill)
{
    // The cases run in order on one database and build on each other: bill 3 is refused a cancel
    // while it is C and is then returned to P. The last column is the stored state after the
    // command, which for a refused command is the state before it.
    const struct {
        int id;
        const char* comando;
        std::vector<int> respostas;
        const char* recusa; // empty: the command acts
        const char* depois;
    } casos[] = {
        {2, "cancela", {ui::mrYes}, "", "C"},
        {1, "cancela", {ui::mrYes, ui::mrOk}, "O CTRC 1 não está impresso e não pode ser cancelado!", "P"},
        {3, "cancela", {ui::mrYes, ui::mrOk}, "O CTRC 3 não está impresso e não pode ser cancelado!", "C"},
        {3, "libera", {ui::mrYes}, "", "P"},
        {5, "libera", {ui::mrYes}, "", "P"},
        {1, "libera", {ui::mrYes, ui::mrOk}, "O CTRC 1 já está pendente!", "P"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(c.comando) + " " + std::to_string(c.id));
        // A new list for each case, so that it reads what the cases before it stored.
        auto l = lista();
        seleciona(*l, {c.id});
        ScriptedAnswerer r;
        for (int resposta : c.respostas)
            r.answerMessage(resposta);
        // QByteArray compares the text. Comparing the two char pointers directly would compare
        // addresses.
        if (QByteArray(c.comando) == "cancela")
            l->B_CancelaClick(l->B_Cancela);
        else
            l->B_LiberaClick(l->B_Libera);
        // The refusal is the last message, because the confirmation question comes before it.
        if (*c.recusa)
            EXPECT_EQ(r.messages().back(), info(QString::fromUtf8(c.recusa)));
        EXPECT_EQ(rows(QStringLiteral("SELECT situacao FROM talvo_pec.frete_ctrc WHERE id_frete_ctrc = %1").arg(c.id)),
                  c.depois);
    }
    // Cancelling bill 2 cancelled its title; returning it to pending removes its notes and titles.
    EXPECT_EQ(rows("SELECT situacao FROM talvo_fin.titulo_pagar WHERE id_frete_ctrc = 2"), "C");
    {
        auto l = lista();
        seleciona(*l, {2});
        ScriptedAnswerer r;
        r.answerMessage(ui::mrYes);
        // Bill 2 was cancelled by the first case, so this returns a cancelled bill to pending,
        // with its cancelled title still in the table.
        l->B_LiberaClick(l->B_Libera);
    }
    // The bill is marked as changed and loses its link to the freight note. The title and the
    // entry note are removed altogether, not just cancelled, so issuing it again starts clean.
    EXPECT_EQ(rows("SELECT situacao, alterado, sequencial_nota_saida_frete FROM talvo_pec.frete_ctrc WHERE id_frete_ctrc = 2"),
              "P|1|NULL");
    EXPECT_EQ(rows("SELECT COUNT(*) FROM talvo_fin.titulo_pagar WHERE id_frete_ctrc = 2"), "0");
    EXPECT_EQ(rows("SELECT COUNT(*) FROM talvo_mat.nota_entrada WHERE id_frete_ctrc = 2"), "0");
    EXPECT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
}

TEST_F(FretesCTRC, PrintIssuesTheBillsAndPrintsTheBuiltInLayoutOrTheConfiguredRoutine)
{
    // One sink stays in place for the whole test, so the delivery count runs on from block to
    // block: 1 after the print, 2 after the preview, and still 2 when the configured routine takes
    // over.
    textprint::CaptureSink sink;
    textprint::ScopedPrintSink instala(sink);
    {
        auto l = lista();
        seleciona(*l, {1});
        // The same handler serves both buttons, and the button passed to it decides between
        // issuing with a print and a mere preview.
        l->B_PrintClick(l->B_Print);
        ASSERT_EQ(sink.deliveries.size(), 1u);
        EXPECT_FALSE(sink.deliveries[0].settings.preview.Preview);
        const QStringList linhas = textprint::pageLines(sink.deliveries[0].job.pages.at(0));
        EXPECT_EQ(linhas[2].mid(76), "000001");
        EXPECT_EQ(rows("SELECT situacao FROM talvo_pec.frete_ctrc WHERE id_frete_ctrc = 1"), "I");
        // Its freight note and entry note are written; no title data were asked for, so no titles.
        EXPECT_EQ(rows("SELECT n.especie, n.valor_total FROM talvo_pec.frete_ctrc f, talvo_mat.nota_saida n "
                       "WHERE f.id_frete_ctrc = 1 AND n.sequencial_nota_saida = f.sequencial_nota_saida_frete"),
                  "CTRC|276,77");
        EXPECT_EQ(rows("SELECT COUNT(*) FROM talvo_mat.nota_entrada WHERE id_frete_ctrc = 1"), "1");
        EXPECT_EQ(rows("SELECT COUNT(*) FROM talvo_fin.titulo_pagar WHERE id_frete_ctrc = 1"), "0");
        // Preview changes nothing.
        seleciona(*l, {4});
        l->B_PrintClick(l->B_Visualiza);
        ASSERT_EQ(sink.deliveries.size(), 2u);
        EXPECT_TRUE(sink.deliveries[1].settings.preview.Preview);
        // The print button of the preview is off, so a bill that is still pending cannot be put on
        // paper from there.
        EXPECT_EQ(sink.deliveries[1].settings.preview.BotaoImprimir, textprint::Inativo);
        EXPECT_EQ(rows("SELECT situacao FROM talvo_pec.frete_ctrc WHERE id_frete_ctrc = 4"), "P");
    }
    // The name is stored with spaces around it and must still find the routine.
    exec("UPDATE talvo.config_talvo SET imprime_ctrc = ' ex_impressao_ctrc_teste '");
    {
        auto l = lista();
        seleciona(*l, {4});
        rotinaChamadas.clear();
        l->B_PrintClick(l->B_Print);
        EXPECT_EQ(rotinaChamadas, std::vector<QString>{"1 fretes"});
        // No new delivery: with a routine configured, the built-in layout is not printed as well.
        EXPECT_EQ(sink.deliveries.size(), 2u);
    }
    exec("UPDATE talvo.config_talvo SET imprime_ctrc = 'ex_impressao_ctrc_inexistente'");
    // Bill 1 was issued in the first block. It is put back to pending by hand so that it can be
    // issued again.
    exec("UPDATE talvo_pec.frete_ctrc SET situacao = 'P' WHERE id_frete_ctrc = 1");
    {
        auto l = lista();
        seleciona(*l, {1});
        ScriptedAnswerer r;
        r.answerMessage(ui::mrOk);
        l->B_PrintClick(l->B_Print);
        EXPECT_EQ(r.messages().at(0),
                  ui::dialogMessage("Não foi possível executar a impressão do(s) Conhecimento(s) de Transportes "
                                    "Rodoviário de Cargas!",
                                    ui::mtError, {ui::mbOK}));
        // The bill stays issued.
        EXPECT_EQ(rows("SELECT situacao FROM talvo_pec.frete_ctrc WHERE id_frete_ctrc = 1"), "I");
    }
    EXPECT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
}

TEST_F(FretesCTRC, ABillNumberReadByTwoDesktopsIsStoredOnce)
{
    auto l = lista();
    invoicing::TF_Fretes_CTRC_Detalhe editor(l.get());
    // The demo bills use the numbers 1 to 5, so the next one offered is 6. Reading the number does
    // not reserve it, and that is the gap this test is about.
    EXPECT_EQ(editor.NumeroCTRC().toInt(), 6);
    // Another desktop saves bill 6 while this one is still typing its own.
    auto outra = abre(QStringLiteral("Outra"));
    // Written through a second session, so that the first one meets the number as stored by
    // somebody else and not as its own pending row.
    outra->Execute("INSERT INTO talvo_pec.frete_ctrc (id_frete_ctrc, codigo_empresa, numero_ctrc, serie, data_emissao, "
                   "situacao, id_entidade_remetente, id_entidade_destinatario, id_cidade_coleta, id_cidade_entrega, "
                   "id_natureza_carga, codigo_natureza_operacao) VALUES (90, 1, 6, 'U', TRUNC(SYSDATE), 'P', 2, 1, 1, 3, 1, 6353)");
    db::Query* q = l->Q_Fretes;
    q->Insert();
    const QVariantMap valores{{"ID_FRETE_CTRC", 91}, {"NUMERO_CTRC", 6}, {"SERIE", "U"},
                              {"DATA_EMISSAO", QDate::currentDate().startOfDay()}, {"ID_ENTIDADE_REMETENTE", 2},
                              {"ID_ENTIDADE_DESTINATARIO", 1}, {"ID_NATUREZA_CARGA", 1}, {"ID_CIDADE_COLETA", 1},
                              {"ID_CIDADE_ENTREGA", 3}, {"CODIGO_NATUREZA_OPERACAO", 6353}, {"QUEMPAGA", 0}};
    for (auto it = valores.begin(); it != valores.end(); ++it)
        q->FieldByName(it.key())->SetValue(it.value());
    ScriptedAnswerer r;
    r.answerMessage(ui::mrOk);
    // The check runs when the row is posted. The user has already seen the message, so the abort
    // is the silent kind, which carries no further text.
    EXPECT_THROW(q->Post(), ui::SilentAbort);
    EXPECT_EQ(r.messages().at(0), info("O número de CTRC 6 já foi usado em outro frete!"));
    // A refused post leaves the row open with its values, so it is enough to correct the number
    // and post again.
    q->FieldByName("NUMERO_CTRC")->SetValue(7);
    q->Post();
    // Posting only puts the row in the update cache. ApplyUpdates writes it inside the
    // transaction, and CommitUpdates empties the cache after the commit; emptied earlier, the
    // cache could not be applied again if the commit failed.
    db->StartTransaction();
    q->ApplyUpdates();
    db->Commit();
    q->CommitUpdates();
    // Both bills are stored, the other desktop's under 6 and this one's under 7.
    EXPECT_EQ(rows("SELECT id_frete_ctrc, situacao, observacao FROM talvo_pec.frete_ctrc WHERE numero_ctrc IN (6, 7) ORDER BY 1"),
              "90|P|NULL;91|P|NULL");
}

TEST_F(FretesCTRC, GeneratingFreightFromSelectedNotesWritesTheBillsTheListShows)
{
    invoicing::TF_GerarFrete g;
    g.sequencial_romaneio = 1;
    g.frete_romaneio = "C";
    g.Notas = {{1, 1, 1}, {2, 2, 1}};
    g.show();
    // The "C" given as the load's freight preselects the second option, index 1.
    EXPECT_EQ(g.VuvoduRadioGroup1->ItemIndex(), 1);
    EXPECT_FALSE(g.NumEdit1->isEnabled()); // the sender is the company's own entity
    EXPECT_EQ(g.NumEdit4->text(), g.NumEdit5->text());
    g.NumEdit2->setText("1");
    // Setting the text from code does not count as leaving the field, so the exit step that looks
    // up the price is called by hand. Price 1 fills in 185,00.
    g.SaiPreco();
    EXPECT_EQ(g.NumEdit6->text(), "185,00");
    g.NumEdit3->setText("1");
    g.Edit1->setText("1");
    g.NumEdit5->setText("2000");
    ScriptedAnswerer r;
    // The script has to be in place before the click, because generating opens the list as a modal
    // window and the click does not return until that window is closed.
    r.driveModal<TF_Fretes_CTRC>([&](TF_Fretes_CTRC& l) {
        // The list shows the pending bills, so the two new ones, 6 and 7, stand beside the old 1
        // and 4.
        EXPECT_EQ(column(*l.Q_Fretes, "NUMERO_CTRC"), "1,4,6,7");
        l.Close();
    });
    g.B_GerarFreteClick(g.B_GerarFrete);
    // Each selected note becomes a bill of its own, 1001 for addressee 1 and 1002 for addressee 2.
    // The demo bills end at id 5, so a greater id picks out the new ones.
    EXPECT_EQ(rows("SELECT numero_ctrc, situacao, id_entidade_destinatario, quempaga, transportadora, notas_manifesto, "
                   "id_natureza_carga FROM talvo_pec.frete_ctrc WHERE id_frete_ctrc > 5 ORDER BY 1"),
              "6|P|1|1|1|1001|1;7|P|2|1|1|1002|1");
    EXPECT_EQ(rows("SELECT f.numero_ctrc, n.numero_documento, n.modelo_nf FROM talvo_pec.frete_ctrc f, "
                   "talvo_pec.frete_ctrc_nota n WHERE n.id_frete_ctrc = f.id_frete_ctrc AND f.id_frete_ctrc > 5 ORDER BY 1"),
              "6|1001|55;7|1002|55");
    EXPECT_EQ(rows("SELECT numero FROM talvo.clausula_in WHERE chave = 1 ORDER BY 1"), "1;2");
    EXPECT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
}

TEST_F(FretesCTRC, EditorGridShowsTheProductsAndTheNoteTotals)
{
    auto l = lista();
    invoicing::TF_Fretes_CTRC_Detalhe editor(l.get());
    // Title and field are checked in pairs, because with two totals side by side a swap would
    // still look right on screen.
    EXPECT_EQ(editor.DBGrid1->Columns(6)->Title(), "Total Produtos");
    EXPECT_EQ(editor.DBGrid1->Columns(6)->FieldName(), "VALOR_PRODUTOS");
    EXPECT_EQ(editor.DBGrid1->Columns(7)->Title(), "Total Nota");
    EXPECT_EQ(editor.DBGrid1->Columns(7)->FieldName(), "VALOR_TOTAL_NF");
}

TEST_F(FretesCTRC, TheBillPageShowsEveryTextWholeAndNothingOverAnother)
{
    auto l = lista();
    ASSERT_TRUE(l->Q_Fretes->Locate(QStringLiteral("ID_FRETE_CTRC"), 1));
    invoicing::TF_Fretes_CTRC_Detalhe editor(l.get());
    // The editor works on the list's own query. The table is assigned and put in edit before the
    // window is shown, so that the labels are filled from bill 1 when the page is measured.
    editor.MainTable = l->Q_Fretes;
    l->Q_Fretes->Edit();
    editor.show();
    QApplication::processEvents();
    EXPECT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
    // The edit is dropped before the ASSERT lines, which may leave the test at once and would
    // otherwise leave the row open.
    l->Q_Fretes->Cancel();
    // Empty labels are skipped further down, so without these two checks a page that failed to
    // load its texts would pass.
    ASSERT_FALSE(editor.Rotulos[QStringLiteral("lbCNPJDestinatario")]->text().isEmpty());
    ASSERT_FALSE(editor.Rotulos[QStringLiteral("lbCidadePlaca")]->text().isEmpty());

    // The page's own texts, edits and buttons, where the page places them.
    struct Caixa {
        // The widget is kept with its rectangle only to name the pair when two of them overlap.
        QWidget* w;
        QRect r;
    };
    std::vector<Caixa> caixas;
    for (QWidget* w : editor.TabCTRC->findChildren<QWidget*>()) {
        // Only labels, edits and buttons count. A panel or group box always covers its own
        // children and would be reported as lying over them.
        const bool folha = qobject_cast<QLabel*>(w) || qobject_cast<QLineEdit*>(w) || qobject_cast<QAbstractButton*>(w);
        if (!folha || !w->isVisibleTo(editor.TabCTRC) || w->width() <= 0)
            continue;
        if (auto* r = qobject_cast<QLabel*>(w)) {
            if (r->text().isEmpty())
                continue;
            // A label narrower than its text in its own font would cut it on screen.
            EXPECT_GE(r->width(), r->fontMetrics().horizontalAdvance(r->text()))
                << r->objectName().toStdString() << " cut: " << r->text().toStdString();
        }
        // A widget's position is relative to its parent, so all are mapped to the page. Without
        // that, widgets in different panels could not be compared.
        caixas.push_back({w, QRect(w->mapTo(editor.TabCTRC, QPoint(0, 0)), w->size())});
    }
    // Each pair is compared once. QRect counts whole pixels, so neighbours that merely touch do
    // not intersect.
    for (std::size_t i = 0; i < caixas.size(); ++i)
        for (std::size_t j = i + 1; j < caixas.size(); ++j)
            EXPECT_FALSE(caixas[i].r.intersects(caixas[j].r))
                << caixas[i].w->objectName().toStdString() << " over " << caixas[j].w->objectName().toStdString();
}

// A printer that fails as the job reaches it.
class ImpressoraComDefeito : public textprint::PrintSink {
public:
    // The job is already laid out when it arrives here, so the failure comes at the last step,
    // after everything the window does to build the pages.
    void deliver(const textprint::Job&, const textprint::JobSettings&) override
    {
        throw std::runtime_error("impressora desligada");
    }
};

TEST_F(FretesCTRC, AManifestBecomesPrintedOnlyWhenItsJobPrinted)
{
    invoicing::TF_ManifestoCarga m;
    m.show();
    ASSERT_TRUE(m.Q_ManifestoCarga->Locate("ID_MANIFESTO_CARGA", 3));
    {
        ImpressoraComDefeito defeito;
        // The inner block ends the failing sink's turn before the capturing one is installed
        // below.
        textprint::ScopedPrintSink instala(defeito);
        EXPECT_THROW(m.B_PrintClick(m.B_Print), std::runtime_error);
    }
    // The state is written after the delivery. Were it written before, the manifest would now
    // count as printed although no paper came out.
    EXPECT_EQ(rows("SELECT situacao FROM talvo_pec.manifesto_carga WHERE id_manifesto_carga = 3"), "G");
    textprint::CaptureSink sink;
    textprint::ScopedPrintSink instala(sink);
    ASSERT_TRUE(m.Q_ManifestoCarga->Locate("ID_MANIFESTO_CARGA", 3));
    m.B_PrintClick(m.B_Print);
    ASSERT_EQ(sink.deliveries.size(), 1u);
    // Manifest 3 is now printed, and 1 and 2 keep the states they had.
    EXPECT_EQ(rows("SELECT situacao FROM talvo_pec.manifesto_carga ORDER BY id_manifesto_carga"), "I;C;I");
}

TEST_F(FretesCTRC, CheckReportListsActiveManifestsAndMarksOnlyThose)
{
    textprint::CaptureSink sink;
    textprint::ScopedPrintSink instala(sink);
    // Puts manifest 1 back to not yet printed. Manifest 3 is in that state too, so the final check
    // can tell the manifest that was listed from one that merely could have been.
    exec("UPDATE talvo_pec.manifesto_carga SET situacao = 'G' WHERE id_manifesto_carga = 1");
    auto l = lista();
    seleciona(*l, {2});
    l->SpeedButton2Click(l->SpeedButton2);
    ASSERT_EQ(sink.deliveries.size(), 1u);
    EXPECT_TRUE(sink.deliveries[0].settings.preview.Preview);
    // Manifest 2 is cancelled: its item (note 1005 again) is not listed and it stays cancelled.
    const QStringList linhas = textprint::pageLines(sink.deliveries[0].job.pages.at(0));
    QStringList notas;
    for (int i = 8; i < 41; ++i)
        if (linhas.value(i).size() > 24)
            notas << linhas[i].mid(24, 4);
    EXPECT_EQ(notas, QStringList({"1005"}));
    // Manifest 1 is marked as printed even though the report came up as a preview. Manifest 3
    // belongs to no selected bill and stays G.
    EXPECT_EQ(rows("SELECT id_manifesto_carga, situacao FROM talvo_pec.manifesto_carga ORDER BY 1"), "1|I;2|C;3|G");
}

TEST_F(FretesCTRC, TitleDataAreAskedOncePerDecisionAndEachBillGetsItsOwn)
{
    // Titles are generated; the freight-title supplier is the plant itself, so a bill
    // the plant pays (bill 4) is group freight and a bill the customer pays (bill 1) is not.
    exec("UPDATE talvo.config_talvo SET gerar_titulo_frete_ctrc = 1");
    exec("UPDATE talvo_mat.fornecedor SET id_entidade = 7 WHERE codigo_fornecedor = 1");
    // With payer 0 bill 4 is paid by entity 7, the one the supplier was just linked to. Bill 1
    // keeps its payer, so the two bills call for different decisions.
    exec("UPDATE talvo_pec.frete_ctrc SET quempaga = 0 WHERE id_frete_ctrc = 4");
    textprint::CaptureSink sink;
    textprint::ScopedPrintSink instala(sink);
    auto l = lista();
    // The order matters: the cursor ends on bill 4, and that is the bill the first dialog is
    // about.
    seleciona(*l, {1, 4});
    const QDate vencimento = QDate::currentDate().addDays(20);
    std::vector<QString> pedidos;
    ScriptedAnswerer r;
    // Exactly two dialogs are scripted, one for each decision. With a dialog per bill the count
    // would be the same here, so the order noted in pedidos is what shows which bill each one was
    // opened for.
    for (int vez = 0; vez < 2; ++vez)
        r.driveModal<invoicing::TF_Fretes_CTRC_Titulo>([&](invoicing::TF_Fretes_CTRC_Titulo& t) {
            pedidos.push_back(l->Q_Fretes->FieldByName("NUMERO_CTRC")->AsString());
            // The 2 typed here comes back below as the collection kind of the receivable title.
            // The due dates lie 20 days ahead because the dialog refuses today.
            t.Edit3->setText("2");
            t.Vencimento_Pagar->setDate(vencimento);
            t.Vencimento_Receber->setDate(vencimento);
            t.B_OK->click();
        });
    l->B_PrintClick(l->B_Print);
    // First for the bill under the cursor, then for the bill whose decision differs.
    EXPECT_EQ(pedidos, (std::vector<QString>{"4", "1"}));
    EXPECT_EQ(rows("SELECT id_frete_ctrc, situacao FROM talvo_pec.frete_ctrc WHERE id_frete_ctrc IN (1, 4) ORDER BY 1"),
              "1|I;4|I");
    // Both bills get a payable title on budget item 4101, but only the group bill carries the cost
    // object.
    EXPECT_EQ(rows("SELECT id_frete_ctrc, codigo_empenho, codigo_objeto_custo FROM talvo_fin.titulo_pagar "
                   "WHERE id_frete_ctrc IN (1, 4) ORDER BY 1"),
              "1|4101|NULL;4|4101|1");
    // Only the group bill with titles switched on gets a receivable title.
    EXPECT_EQ(rows("SELECT id_frete_ctrc, id_especie_cobranca FROM talvo_fin.titulo_receber WHERE id_frete_ctrc IS NOT NULL"),
              "4|2");
    // The two bills go out as one job of two pages, not as two jobs.
    EXPECT_EQ(sink.deliveries.size(), 1u);
    EXPECT_EQ(sink.deliveries[0].job.pages.size(), 2u);
    EXPECT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
}

TEST_F(FretesCTRC, ManifestNumbersStartAtOneAndNotesAreLoadedOnce)
{
    // The items go before the manifests they belong to, so that none is left pointing at a deleted
    // manifest.
    exec("DELETE FROM talvo_pec.item_manifesto_carga");
    exec("DELETE FROM talvo_pec.manifesto_carga");
    invoicing::TF_ManifestoCarga m;
    m.show();
    ScriptedAnswerer r;
    r.driveModal<invoicing::TF_ManifestoCargaDetalhe>([&](invoicing::TF_ManifestoCargaDetalhe& e) {
        // With no manifest left there is no highest number to add to, and numbering must start at
        // 1.
        EXPECT_EQ(e.MainTable->FieldByName("NUMERO_MANIFESTO")->AsInteger(), 1);
        e.MainTable->FieldByName("NUMERO_CTRC")->SetValue(1);
        e.MainTable->FieldByName("OBSERVACAO")->SetValue("entregar pela manha");
        // Loaded twice on purpose: the second call must recognise note 1001 and not add it again.
        e.CarregaNotas();
        e.CarregaNotas();
        EXPECT_EQ(column(*e.Q_ManifestoCargaItem, "NOTA_SAIDA"), "1001");
        e.B_Grava->click();
    });
    // The click opens the editor as a modal window and returns after the script above has saved.
    m.B_Novo->click();
    // The bill number typed was turned into the link to bill 1, the remark is stored in capitals,
    // and the company comes from the session.
    EXPECT_EQ(rows("SELECT numero_manifesto, situacao, id_frete_ctrc, observacao, codigo_empresa FROM talvo_pec.manifesto_carga"),
              "1|G|1|ENTREGAR PELA MANHA|1");
    EXPECT_EQ(rows("SELECT COUNT(*) FROM talvo_pec.item_manifesto_carga"), "1");
    EXPECT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
}

TEST_F(FretesCTRC, TitleDialogPresetsFromTheParametersAndTheCargoNature)
{
    auto l = lista();
    // Bill 4 comes with the cost object filled and locked, while for bill 1 the field is open for
    // typing.
    const struct {
        int frete;
        const char* objetoPagar;
        bool objetoPagarLivre;
    } casos[] = {{1, "", true}, {4, "1", false}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.frete);
        ASSERT_TRUE(l->Q_Fretes->Locate("ID_FRETE_CTRC", c.frete));
        invoicing::TF_Fretes_CTRC_Titulo t(l.get());
        // The presets are in place once the window is shown, so nothing is read before this.
        t.show();
        EXPECT_EQ(t.windowTitle(), "Informações para o Título");
        EXPECT_EQ(t.LabelContaReceber->text(), "Empenho");
        EXPECT_EQ(t.Edit5->text(), "4101");
        EXPECT_EQ(t.Label13->text(), "FRETES SOBRE VENDAS");
        // The sender's state is not of the "DE" region: the outer-state revenue account.
        EXPECT_EQ(t.Edit4->text(), "3102");
        EXPECT_EQ(t.Label10->text(), "RECEITA DE FRETE FORA DO ESTADO");
        EXPECT_EQ(t.Edit2->text(), "2");
        EXPECT_EQ(t.Label6->text(), "DUPLICATA EM CARTEIRA");
        EXPECT_EQ(t.Edit1->text(), c.objetoPagar);
        EXPECT_EQ(t.Edit1->isEnabled(), c.objetoPagarLivre);
        EXPECT_EQ(t.SpeedButton17->isEnabled(), c.objetoPagarLivre);
        EXPECT_FALSE(t.Panel1->isHidden());
        EXPECT_FALSE(t.Panel2->isHidden());
        t.close();
    }
    ASSERT_TRUE(l->Q_Fretes->Locate("ID_FRETE_CTRC", 1));
    // A new dialog on bill 1, the one whose cost object may be typed, for the exit rules that
    // follow.
    invoicing::TF_Fretes_CTRC_Titulo t(l.get());
    t.show();
    {
        // A disabled budget item warns; an unknown one is emptied silently.
        ScriptedAnswerer r;
        r.answerMessage(ui::mrOk);
        t.Edit5->setText("4102");
        // The letter picks the side of the dialog, P for payable. The exit step is called
        // directly, since setting the text does not move the focus.
        t.SaiConta(u'P');
        EXPECT_EQ(r.messages().at(0), ui::dialogMessage("Empenho Desativado!!", ui::mtWarning, {ui::mbOK}));
        t.Edit2->setText("99");
        t.SaiObjetoCusto(t.Edit2, t.Label4);
        EXPECT_EQ(t.Edit2->text(), "");
        // A due date of today is refused.
        r.answerMessage(ui::mrOk);
        t.Vencimento_Pagar->setDate(QDate::currentDate());
        EXPECT_FALSE(t.ConfereVencimento(t.Vencimento_Pagar));
        EXPECT_EQ(r.messages().back(), info("Data Inválida para o Vencimento"));
    }
    // Under the unified chart the account's single cost object fills and locks the side.
    t.plano_contas_unificado = 1;
    // Cleared first, so that the 1 found afterwards can only have come from the rule.
    t.Edit1->clear();
    t.RegraCentroCusto(u'P', "4101");
    EXPECT_EQ(t.Edit1->text(), "1");
    EXPECT_EQ(t.Label2->text(), "EXPEDICAO");
    // The field is read-only and its search button is off, so neither typing nor the look-up can
    // replace the account's object.
    EXPECT_TRUE(t.Edit1->isReadOnly());
    EXPECT_FALSE(t.SpeedButton17->isEnabled());
}

TEST_F(FretesCTRC, TransportedInvoicesOfABillShareOneModel)
{
    auto l = lista();
    ASSERT_TRUE(l->Q_Fretes->Locate("ID_FRETE_CTRC", 4));
    invoicing::TF_Fretes_CTRC_Detalhe e(l.get());
    // Opens the notes of the bill the list stands on, so the list must be on bill 4 first.
    e.AbreNotas();
    EXPECT_EQ(column(*e.Q_FreteCTRCNota, "MODELO_DESCRICAO"), "NF Modelo 1A");
    db::Query* notas = e.Q_FreteCTRCNota;
    notas->Insert();
    // A new note starts as model 55 and is already linked to the bill. Bill 4 holds a 1A note, so
    // the default itself breaks the rule and the first post is refused.
    EXPECT_EQ(notas->FieldByName("MODELO_NF")->AsString(), "55");
    EXPECT_EQ(notas->FieldByName("ID_FRETE_CTRC")->AsInteger(), 4);
    ScriptedAnswerer r;
    r.answerMessage(ui::mrOk);
    EXPECT_THROW(notas->Post(), ui::SilentAbort);
    EXPECT_EQ(r.messages().at(0),
              ui::dialogMessage("Não é possível inserir a nota com a espécie informada, pois já existe(m) nota(s) "
                                "cadastras com a espécie NF Modelo 1A!\rSomente é possível inserir notas com a mesma "
                                "espécie.",
                                ui::mtError, {ui::mbOK}));
    // Matching the model already present is enough for the same row to be accepted.
    notas->FieldByName("MODELO_NF")->SetAsString("1A");
    notas->FieldByName("NUMERO_DOCUMENTO")->SetAsInteger(3321);
    notas->Post();
    EXPECT_EQ(notas->FieldByName("NOTA_FISCAL_PROPRIA")->AsInteger(), 0);
    // The posted note exists only in the update cache. Dropping the cache leaves bill 4 in the
    // database as it was.
    notas->Cancel();
    notas->CancelUpdates();
}

TEST_F(FretesCTRC, ANewBillTakesTheNextNumberTheSeriesAndTheDefaults)
{
    auto l = lista();
    ScriptedAnswerer r;
    r.driveModal<invoicing::TF_Fretes_CTRC_Detalhe>([&](invoicing::TF_Fretes_CTRC_Detalhe& e) {
        // Reads a field of the new bill as text, whatever its type.
        const auto v = [&](const char* c) { return e.MainTable->FieldByName(c)->AsString(); };
        // The demo data end at id 5 and number 5, so both counters give 6.
        EXPECT_EQ(v("ID_FRETE_CTRC"), "6");
        EXPECT_EQ(v("NUMERO_CTRC"), "6");
        EXPECT_EQ(v("SERIE"), "U");
        EXPECT_EQ(v("QUEMPAGA"), "0");
        EXPECT_EQ(v("TIPO_PRECO"), "3");
        EXPECT_EQ(v("SITUACAO_CTE"), "D");
        EXPECT_EQ(v("TIPO_VIAGEM"), "I");
        EXPECT_EQ(e.MainTable->FieldByName("DATA_EMISSAO")->AsDateTime().date(), QDate::currentDate());
        // The price fills the value per ton; the freight value follows the weight.
        e.MainTable->FieldByName("PESO_FRETE")->SetAsFloat(2410);
        // A value set from code does not fire the exit step, so SaiCampo is called for each field
        // as if the user had left it. Without the call the price would not be looked up.
        e.MainTable->FieldByName("ID_PRECO_FRETE")->SetAsInteger(2);
        e.SaiCampo("ID_PRECO_FRETE");
        EXPECT_EQ(e.Valor_Frete, 152.5);
        EXPECT_EQ(v("TIPO_PRECO"), "1");
        // The subtotal comes before the total, which is built on it. 2410 kg at 152.5 per ton is
        // 367.525, a tie that goes to the even 367.52.
        e.CalculaSubtotal();
        e.Calcula_Total();
        EXPECT_EQ(e.MainTable->FieldByName("VALOR_SUBTOTAL")->AsFloat(), 367.52);
        // The CFOP follows the states of sender and addressee.
        e.MainTable->FieldByName("ID_ENTIDADE_REMETENTE")->SetAsInteger(7);
        e.SaiCampo("ID_ENTIDADE_REMETENTE");
        e.MainTable->FieldByName("ID_ENTIDADE_DESTINATARIO")->SetAsInteger(1);
        e.SaiCampo("ID_ENTIDADE_DESTINATARIO");
        EXPECT_EQ(v("UF_DESTINATARIO"), "SP");
        e.MainTable->FieldByName("ID_NATUREZA_CARGA")->SetAsInteger(1);
        e.SaiCampo("ID_NATUREZA_CARGA");
        // A CFOP that begins with 6 is for an operation between states, which fits a sender and an
        // addressee in different ones. The code is read after the cargo nature, the last of the
        // three fields to be set.
        EXPECT_EQ(v("CODIGO_NATUREZA_OPERACAO"), "6353");
        // The insert is dropped before the window closes, so no bill is written and the count
        // below stays at five.
        e.MainTable->Cancel();
        e.close();
    });
    l->B_Novo->click();
    EXPECT_EQ(rows("SELECT COUNT(*) FROM talvo_pec.frete_ctrc"), "5");
}

TEST_F(FretesCTRC, ReleaseForIssuanceAndTakingBackForChange)
{
    exec("UPDATE talvo_ven.parametros SET utiliza_cte = 1 WHERE codigo_empresa = 1");
    {
        auto l = lista();
        EXPECT_FALSE(l->b_liberar_emissao->isHidden());
        ASSERT_TRUE(l->Q_Fretes->Locate("ID_FRETE_CTRC", 1));
        EXPECT_EQ(l->b_liberar_emissao->Caption(), "Libera&r p/ Emissão");
        // No answers are scripted in this block: releasing a bill asks nothing, unlike taking it
        // back.
        l->b_liberar_emissaoClick(l->b_liberar_emissao);
        // Releasing sets liberado and leaves the bill pending, but its entry note is already
        // written at this point and not only when it is printed.
        EXPECT_EQ(rows("SELECT situacao, liberado, situacao_cte FROM talvo_pec.frete_ctrc WHERE id_frete_ctrc = 1"), "P|1|D");
        EXPECT_EQ(rows("SELECT COUNT(*) FROM talvo_mat.nota_entrada WHERE id_frete_ctrc = 1"), "1");
    }
    // Taking a bill back for change undoes its notes.
    {
        // Bill 5's document is authorised: the bills before it are taken back, it stays released.
        auto l = lista();
        seleciona(*l, {1, 4, 5});
        // Selecting left the cursor on bill 5. It is moved to bill 4 because the caption is
        // checked for the bill under the cursor.
        ASSERT_TRUE(l->Q_Fretes->Locate("ID_FRETE_CTRC", 4));
        ASSERT_EQ(l->b_liberar_emissao->Caption(), "Libera&r p/ Alteração");
        ScriptedAnswerer r;
        r.answerMessage(ui::mrYes).answerMessage(ui::mrOk);
        l->b_liberar_emissaoClick(l->b_liberar_emissao);
        EXPECT_EQ(r.messages().at(1), ui::dialogMessage("Não é possível Alterar o CTRC, pois o CTRC já está autorizado!",
                                                        ui::mtError, {ui::mbOK}));
        // Unlike delete, this is not all or nothing. Bills 1 and 4 keep the change made before
        // bill 5 was refused, so a caller cannot take the error to mean that nothing was written.
        EXPECT_EQ(rows("SELECT id_frete_ctrc, situacao, liberado, alterado FROM talvo_pec.frete_ctrc "
                       "WHERE id_frete_ctrc IN (1, 4, 5) ORDER BY 1"),
                  "1|P|0|1;4|P|0|1;5|I|1|0");
        EXPECT_EQ(rows("SELECT COUNT(*) FROM talvo_mat.nota_entrada WHERE id_frete_ctrc = 1"), "0");
    }
    EXPECT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
}

TEST_F(FretesCTRC, LoadFreightOptionsEditTheBillsOfTheLoad)
{
    invoicing::TF_Nota_Faturada_CTRC d;
    d.sequencial_romaneio = 1;
    // The freight kind and the notes are read from load 1, the same load set on the line above.
    // The dialog needs all three before it is shown.
    d.frete_romaneio = invoicing::FreteDaCarga(1);
    d.Notas = invoicing::NotasDaCarga(1);
    EXPECT_EQ(d.Notas.size(), 3);
    d.show();
    EXPECT_EQ(d.windowTitle(), "Opções");
    EXPECT_EQ(d.cxRadioGroup1->ItemIndex(), 0);
    ScriptedAnswerer r;
    r.driveModal<TF_Fretes_CTRC>([&](TF_Fretes_CTRC& l) {
        EXPECT_TRUE(l.editar_frete);
        EXPECT_TRUE(l.cbCancelados->isChecked());
        // Bill 3 is cancelled and listed all the same, which is why the cancelled tick has to be
        // on. Bills 4 and 5 do not belong to the load.
        EXPECT_EQ(column(*l.Q_Fretes, "NUMERO_CTRC"), "1,2,3");
        l.Close();
    });
    d.B_OK->click();
    EXPECT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
}

TEST_F(FretesCTRC, AnOwnNotesAccessKeyIsReadByTheNoteTheLookUpChose)
{
    // Another company's note with the same number, read first by number.
    exec("INSERT INTO talvo_nfe.nota_fiscal (id_nota_fiscal, codigo_empresa, numero_documento, chave_acesso, situacao) "
         "VALUES (0, 2, 1005, '50250312345678000276550010000010051100000004', 'A')");
    // Ties the other company's sale note 90 to that electronic note. Number 1005 now exists twice:
    // as sequence 5 of the plant and as sequence 90 of company 2.
    exec("INSERT INTO talvo_mat.nota_saida (sequencial_nota_saida, nota_saida, codigo_empresa, situacao, id_nota_fiscal) "
         "VALUES (90, 1005, 2, 'I', 0)");
    auto l = lista();
    ASSERT_TRUE(l->Q_Fretes->Locate("ID_FRETE_CTRC", 2));
    invoicing::TF_Fretes_CTRC_Detalhe e(l.get());
    e.AbreNotas();
    db::Query* notas = e.Q_FreteCTRCNota;
    notas->First();
    notas->Edit();
    e.F_Frete_CTRC_Nota->DBEdit1->setText("1005");
    // The row still carries sequence 5 from the stored note, so the access key must be read
    // through it. Searching by the typed number would bring the other company's key.
    e.F_Frete_CTRC_Nota->SaiNumero();
    EXPECT_EQ(notas->FieldByName("CHAVE_ACESSO")->AsString(), "50250312345678000195550010000010051100395952");
    EXPECT_EQ(notas->FieldByName("SEQUENCIAL_NOTA_SAIDA")->AsInteger(), 5);
    // Without a chosen note the typed number finds the first one.
    notas->FieldByName("SEQUENCIAL_NOTA_SAIDA")->Clear();
    e.F_Frete_CTRC_Nota->SaiNumero();
    // With the sequence cleared the number is all there is to go by, and the first match is note
    // 90.
    EXPECT_EQ(notas->FieldByName("SEQUENCIAL_NOTA_SAIDA")->AsInteger(), 90);
    notas->Cancel();
}


// The editor with another desktop storing its bill between this one's checks and its
// write: what two desktops saving at once come to.
class EditorComOutraMesa final : public invoicing::TF_Fretes_CTRC_Detalhe {
public:
    // The callback is kept and runs later, in the middle of the save, so everything it captures by
    // reference must outlive the editor.
    EditorComOutraMesa(TF_Fretes_CTRC* lista, std::function<void()> outraMesa)
        : TF_Fretes_CTRC_Detalhe(lista), outraMesa_(std::move(outraMesa))
    {
    }

protected:
    // The other desktop goes first, then the base class carries on with its own step. By now the
    // number has passed the editor's check, so only the database can still notice the clash.
    void AntesDeAplicar() override
    {
        outraMesa_();
        TF_Fretes_CTRC_Detalhe::AntesDeAplicar();
    }

private:
    // Runs each time the editor is about to write. A second save would insert the same row again,
    // so the tests save once.
    std::function<void()> outraMesa_;
};

// The manifest editor with another desktop storing its manifest between this one's
// checks and its write.
class ManifestoComOutraMesa final : public invoicing::TF_ManifestoCargaDetalhe {
public:
    // Works as the bill editor above does, with the same demand that the captured objects outlive
    // it.
    ManifestoComOutraMesa(invoicing::TF_ManifestoCarga* lista, std::function<void()> outraMesa)
        : TF_ManifestoCargaDetalhe(lista), outraMesa_(std::move(outraMesa))
    {
    }

protected:
    // The insert has to come before the base step, for the number must be taken after the editor's
    // checks and before its own write.
    void AntesDeAplicar() override
    {
        outraMesa_();
        TF_ManifestoCargaDetalhe::AntesDeAplicar();
    }

private:
    std::function<void()> outraMesa_;
};

// The freight windows on the demo database of a target, logged in as DEMO on the plant.
class FretesNosAlvos : public ::testing::TestWithParam<oracle::Target> {
protected:
    // Does what the other fixture does, but the database depends on the target and comes from
    // demoOn, not from a file copied for each test. The ids and numbers the tests insert (900,
    // 990, 90) are chosen well away from the demo rows.
    void SetUp() override
    {
        if (GetParam() == oracle::Target::Postgres)
            TALVO_REQUIRE_PG_TEST();
        database::registerPackages();
        plsql::install();
        const auto& demo = demoOn(GetParam(), "frete_alvos.db");
        // If the demo database could not be made, the test ends here with the reason instead of
        // failing later on a connection.
        ASSERT_EQ(demo.error, "");
        // Must be set before abre, which reads the target and the connection from it.
        options = demo.options;
        db = abre(QStringLiteral("Data_Base"));
        previousHandler = ui::setExceptionHandler([this](std::exception_ptr e) {
            try {
                std::rethrow_exception(e);
            } catch (const std::exception& ex) {
                errors << QString::fromUtf8(ex.what());
            }
        });
    }

    void TearDown() override
    {
        ui::setExceptionHandler(previousHandler);
        // The database may be missing here, because TearDown also runs when SetUp stopped before
        // opening it.
        if (db)
            EXPECT_FALSE(db->InTransaction()) << "a transaction was left open";
    }

    std::unique_ptr<db::Database> abre(const QString& nome)
    {
        auto d = std::make_unique<db::Database>();
        d->SetDatabaseName(nome);
        // PostgreSQL takes a connection text, while the embedded target takes the path of its file
        // as the server name.
        if (options.target == oracle::Target::Postgres)
            d->Params() << QStringLiteral("TARGET=POSTGRES")
                        << QStringLiteral("CONNECTION=") + QString::fromStdString(options.connection);
        else
            d->Params() << QStringLiteral("SERVER NAME=") + QString::fromStdString(options.path);
        d->Params() << QStringLiteral("USER NAME=DEMO");
        d->Open();
        // The company belongs to the session, so the second desktop's session needs it as much as
        // the first.
        d->Execute(QStringLiteral("BEGIN talvo.pkg_talvo.set_empresa(1); END;"));
        return d;
    }

    oracle::Options options;
    std::unique_ptr<db::Database> db;
    QStringList errors;
    ui::ExceptionHandler previousHandler;
};

// On the embedded file the other desktop waits for this one's write and gives up (ORA-00054):
// the two only meet at the unique index on the shared server.
INSTANTIATE_TEST_SUITE_P(Alvos, FretesNosAlvos, ::testing::Values(oracle::Target::Postgres), oracle::test::TargetNames());

// A blank series (CT-e production without SERIE_CTE) is no series at all: the number is
// still the company's once, and the second desktop to store it is refused.
TEST_P(FretesNosAlvos, TwoDesktopsStoringOneNumberWithoutSeriesTheSecondIsRefused)
{
    auto l = std::make_unique<TF_Fretes_CTRC>();
    l->show();
    ASSERT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
    auto outra = abre(QStringLiteral("Outra"));
    const int numero = 90;
    // Nothing is inserted here: the statement runs when the save reaches AntesDeAplicar. The
    // session it uses is declared before the editor and so outlives it.
    EditorComOutraMesa editor(l.get(), [&] {
        outra->Execute(QStringLiteral(
            "INSERT INTO talvo_pec.frete_ctrc (id_frete_ctrc, codigo_empresa, numero_ctrc, serie, data_emissao, situacao, "
            "id_entidade_remetente, id_entidade_destinatario, id_cidade_coleta, id_cidade_entrega, id_natureza_carga, "
            "codigo_natureza_operacao) VALUES (900, 1, %1, NULL, TRUNC(SYSDATE), 'P', 2, 1, 1, 3, 1, 6353)")
                           .arg(numero));
    });
    ScriptedAnswerer r;
    r.driveModal<invoicing::TF_Fretes_CTRC_Detalhe>([&](invoicing::TF_Fretes_CTRC_Detalhe& e) {
        db::Query* q = e.MainTable;
        // The series is set to null on purpose. A plain PostgreSQL unique index treats nulls as
        // different from one another, so the refusal below proves that the index in use does not
        // let two blank series pass.
        const QVariantMap valores{{"NUMERO_CTRC", numero}, {"SERIE", QVariant()}, {"ID_ENTIDADE_REMETENTE", 2},
                                  {"ID_ENTIDADE_DESTINATARIO", 1}, {"ID_NATUREZA_CARGA", 1}, {"ID_CIDADE_COLETA", 1},
                                  {"ID_CIDADE_ENTREGA", 3}, {"CODIGO_NATUREZA_OPERACAO", 6353}, {"QUEMPAGA", 0}};
        for (auto it = valores.begin(); it != valores.end(); ++it)
            q->FieldByName(it.key())->SetValue(it.value());
        e.B_Grava->click();
        // The save starts from a click, so its exception ends in the handler's list and is not
        // thrown here. The text has the Oracle form although the server is PostgreSQL.
        EXPECT_EQ(errors, QStringList{QStringLiteral("ORA-00001: unique constraint (TALVO_PEC.IX_FRETE_CTRC_NUMERO) violated")});
        // The row was already posted when the write failed, so the editor reopens it for editing;
        // it does not go back to an insert.
        EXPECT_EQ(q->State(), db::dsEdit) << "the bill stays in the editor to be corrected";
        // Drops the open edit and then the cached row. Otherwise the refused bill would still be
        // waiting to be written when the window closes.
        q->Cancel();
        q->CancelUpdates();
        e.close();
    });
    // Opens the editor as a modal window, so the script above must already be registered. It
    // returns once the script has closed it.
    editor.NovoRegistro(l->MainTable);
    db::Query c;
    c.SetDatabase(db.get());
    c.SQL().Add(QStringLiteral("SELECT id_frete_ctrc FROM talvo_pec.frete_ctrc WHERE numero_ctrc = %1").arg(numero));
    c.Open();
    // The bill that stays is the other desktop's, id 900, and the step to the next row shows that
    // there is no second one.
    EXPECT_EQ(c.FieldByName(QStringLiteral("ID_FRETE_CTRC"))->AsInteger(), 900);
    c.Next();
    EXPECT_TRUE(c.Eof()) << "one bill holds the number";
}
// The manifest numbers are one series: the second desktop to store a number is refused
// by its unique key, and its manifest is left in the editor, written nowhere.
TEST_P(FretesNosAlvos, TwoDesktopsStoringOneManifestNumberTheSecondIsRefused)
{
    invoicing::TF_ManifestoCarga m;
    m.show();
    ASSERT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
    auto outra = abre(QStringLiteral("Outra"));
    // Still empty when the editor is built. The callback holds it by reference, and the script
    // fills it with the number the editor proposes before saving, so both desktops store the same
    // one.
    QVariant numero;
    ManifestoComOutraMesa editor(&m, [&] {
        outra->Execute(QStringLiteral("INSERT INTO talvo_pec.manifesto_carga (id_manifesto_carga, numero_manifesto, "
                                      "data_emissao, situacao, codigo_empresa) VALUES (990, %1, TRUNC(SYSDATE), 'G', 1)")
                           .arg(numero.toString()));
    });
    ScriptedAnswerer r;
    r.driveModal<invoicing::TF_ManifestoCargaDetalhe>([&](invoicing::TF_ManifestoCargaDetalhe& e) {
        db::Query* q = e.MainTable;
        // Must be read before the click, since the click is what runs the other desktop's insert.
        numero = q->FieldByName(QStringLiteral("NUMERO_MANIFESTO"))->Value();
        e.B_Grava->click();
        EXPECT_EQ(errors,
                  QStringList{QStringLiteral("ORA-00001: unique constraint (TALVO_PEC.IX_MANIFESTO_CARGA_NUMERO) violated")});
        EXPECT_EQ(q->State(), db::dsEdit) << "the manifest stays in the editor to be corrected";
        // The refused manifest is dropped from the edit and from the cache before the window
        // closes, so that it cannot be written afterwards.
        q->Cancel();
        q->CancelUpdates();
        e.close();
    });
    db::Query* lista = m.Q_ManifestoCarga;
    editor.NovoRegistro(lista);
    db::Query c;
    c.SetDatabase(db.get());
    c.SQL().Add(QStringLiteral("SELECT id_manifesto_carga FROM talvo_pec.manifesto_carga WHERE numero_manifesto = %1")
                    .arg(numero.toString()));
    c.Open();
    // Id 990 is the row of the other desktop: the first to store the number keeps it.
    EXPECT_EQ(c.FieldByName(QStringLiteral("ID_MANIFESTO_CARGA"))->AsInteger(), 990);
    c.Next();
    EXPECT_TRUE(c.Eof()) << "one manifest holds the number";
}

} // namespace
} // namespace talvo::test
