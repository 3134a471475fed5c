// Pictures of the payable title editor's tabs over the demo database, for the
// documentation: run with TALVO_DOCS_PAYABLES set to the folder that takes them.

#include "finance/payables/U_AprovacaoTituloPagarDetalhe.h"
#include "finance/payables/U_GerarParcelasContasPagar.h"
#include "finance/payables/U_Titulo_Pagar_Detalhe_Custo.h"
#include "finance/payables/U_Titulo_Pagar_Detalhe_Modalidade.h"
#include "platform/dataaware/StdCtrls.h"
#include "tests/finance/payables/PayablesFixture.h"

#include <QDir>
#include <QPixmap>

namespace talvo::test {
namespace {

using finance::payables::TF_Titulo_Pagar_Detalhe;

// Produces documentation pictures by opening the payable forms over a demo database, bringing up a
// tab or dialog, and saving a grab of it as PNG. Without the folder variable the tests skip
// themselves. Editor and row dialogs are modal, so what happens inside them is queued in a
// ScriptedAnswerer before the click or call that opens them. After a picture the pending changes
// are cancelled and the form is left through its own exit button, so one picture does not alter
// the data of the next.
TEST(PayableScreens, EditorTabsOverTheDemo)
{
    // The folder has to exist already, because saving a pixmap does not create directories.
    const QString pasta = qEnvironmentVariable("TALVO_DOCS_PAYABLES");
    if (pasta.isEmpty())
        GTEST_SKIP() << "TALVO_DOCS_PAYABLES names the folder of the pictures";
    db::Database base;
    abreBaseDemo(base, "payables_screens.db");
    finance::payables::TF_Titulo_Pagar l;
    l.show();
    l.CheckBox2->setChecked(true);
    l.CheckBox3->setChecked(true);
    l.B_PesquisaClick(l.B_Pesquisa);
    struct Tela {
        // Key of the title to open, object name of the tab to bring up, and file name of the
        // picture. The same tab can appear twice with different titles, as TabSheet6 does with 3
        // and 13.
        int chave;
        const char* aba;
        const char* arquivo;
    };
    for (const Tela& t : {Tela{9, "TabSheet1", "payable-editor-documento.png"},
                          Tela{3, "tbFavorecido", "payable-editor-favorecido.png"},
                          Tela{3, "TabSheet2", "payable-editor-distribuicao.png"},
                          Tela{2, "TabSheet3", "payable-editor-historico-pagamento.png"},
                          Tela{3, "TabSheet6", "payable-editor-nota-entrada.png"},
                          Tela{13, "TabSheet6", "payable-editor-compensacao.png"},
                          Tela{16, "tbs_Conversao", "payable-editor-conversao.png"}}) {
        // A title missing from the list ends the test here instead of giving a picture of
        // whichever row happens to be current.
        ASSERT_TRUE(l.Q_TituloPagar->Locate(QStringLiteral("SEQUENCIAL_TITULO_PAGAR"), t.chave));
        ui::testing::ScriptedAnswerer respostas;
        // Queued now and run only once the editor opens from the click at the end of the loop
        // body. Capturing by reference works because that click returns before t and respostas go
        // out of scope.
        respostas.driveModal<TF_Titulo_Pagar_Detalhe>([&](TF_Titulo_Pagar_Detalhe& e) {
            e.PageControl1->setCurrentWidget(e.PageControl1->findChild<QWidget*>(QString::fromLatin1(t.aba)));
            e.grab().save(QDir(pasta).filePath(QString::fromLatin1(t.arquivo)));
            if (QLatin1String(t.aba) == QLatin1String("TabSheet2")) {
                // Opens the row dialog on top of the editor, which is still inside its own
                // callback; the dialog's driver was queued right after the editor's.
                e.F_Titulo_Pagar_Detalhe_Custo->AlteraRegistro(e.Q_Custo_Titulo_Pagar);
            }
            // Cancel drops the row being edited and CancelUpdates drops changes already cached.
            // Both come before the exit button, as no answer is queued for a question about saving
            // the title.
            e.MainTable->Cancel();
            e.MainTable->CancelUpdates();
            e.B_Sair->click();
        });
        if (QLatin1String(t.aba) == QLatin1String("TabSheet2"))
            respostas.driveModal<finance::payables::TF_Titulo_Pagar_Detalhe_Custo>(
                [&](finance::payables::TF_Titulo_Pagar_Detalhe_Custo& d) {
                    d.grab().save(QDir(pasta).filePath(QStringLiteral("payable-split-row-dialog.png")));
                    d.B_Sair->click();
                });
        // Leaving the row dialog asks to keep what its show wrote; the picture keeps nothing.
        if (QLatin1String(t.aba) == QLatin1String("TabSheet2"))
            respostas.answerMessage(ui::mrNo);
        // Opens the editor and blocks until its callback has closed it, so drivers and answers
        // must all be queued by this point.
        l.B_Altera->click();
    }
}


// The modality editor on each bank page of the demo's title 17, with its row's sub-page.
TEST(PayableScreens, ModalityEditorOnEachBankPage)
{
    const QString pasta = qEnvironmentVariable("TALVO_DOCS_PAYABLES");
    if (pasta.isEmpty())
        GTEST_SKIP() << "TALVO_DOCS_PAYABLES names the folder of the pictures";
    db::Database base;
    abreBaseDemo(base, "payables_modality_screens.db");
    finance::payables::TF_Titulo_Pagar l;
    l.show();
    l.CheckBox2->setChecked(true);
    l.CheckBox3->setChecked(true);
    l.B_PesquisaClick(l.B_Pesquisa);
    ASSERT_TRUE(l.Q_TituloPagar->Locate(QStringLiteral("SEQUENCIAL_TITULO_PAGAR"), 17));
    ui::testing::ScriptedAnswerer respostas;
    respostas.driveModal<TF_Titulo_Pagar_Detalhe>([&](TF_Titulo_Pagar_Detalhe& e) {
        e.PageControl1->setCurrentWidget(e.TabSheet4);
        // The page-change handler is called explicitly, so that its work for this page is done
        // before the modality query is walked.
        e.PageControl1Change(e.PageControl1);
        db::Query* m = e.Q_Titulo_Modalidade;
        for (m->First(); !m->Eof(); m->Next()) {
            // The name comes from the row's bank and modality: bank 341 with modality 31 gives
            // payable-modality-341-31.png. Two rows with the same pair would write to the same
            // file.
            const QString nome = QStringLiteral("payable-modality-%1-%2.png")
                                     .arg(m->FieldByName(QStringLiteral("CODIGO_BANCO_MODALIDADE"))->AsInteger())
                                     .arg(m->FieldByName(QStringLiteral("MODALIDADE_PAGAMENTO"))->AsString());
            // Queued afresh for each row, just before the call that opens the dialog, so the file
            // name captured by reference is the one of this row.
            respostas.driveModal<finance::payables::TF_Titulo_Pagar_Detalhe_Modalidade>(
                [&](finance::payables::TF_Titulo_Pagar_Detalhe_Modalidade& j) {
                    // A form that makes no sub-page active keeps the one shown before; the
                    // picture shows the tab the user would click, as the row's own.
                    for (auto* pc : j.findChildren<dataaware::TPageControl*>())
                        if (pc->currentIndex() >= 0 && !pc->isTabVisible(pc->currentIndex()))
                            for (int i = 0; i < pc->count(); ++i)
                                if (pc->isTabVisible(i)) {
                                    // Takes the first visible tab and stops; page controls whose
                                    // current tab is visible are left alone.
                                    pc->setCurrentIndex(i);
                                    break;
                                }
                    j.grab().save(QDir(pasta).filePath(nome));
                    j.MainTable->Cancel();
                    j.B_Sair->click();
                });
            db::Query* atual = m;
            // The place is remembered because editing a row may move the query; going back to it
            // lets Next continue from this row without skipping or repeating any.
            const db::Bookmark linha = m->GetBookmark();
            e.F_Titulo_Pagar_Detalhe_Modalidade->AlteraRegistro(atual);
            m->GotoBookmark(linha);
        }
        // Both the modality rows and the title may hold changes from opening the dialogs. The open
        // edit is cancelled first, then the cached changes, each only when there is something to
        // drop.
        for (db::Query* q : {m, e.MainTable}) {
            if (q->State() != db::dsBrowse)
                q->Cancel();
            if (q->UpdatesPending())
                q->CancelUpdates();
        }
        e.B_Sair->click();
    });
    l.B_Altera->click();
}

// A bill sub-page with the code typed and its field grid filled by the demo layout, and
// the bills-and-taxes sub-page of the demo's Santander row.
TEST(PayableScreens, ModalityCodeEntryPages)
{
    const QString pasta = qEnvironmentVariable("TALVO_DOCS_PAYABLES");
    if (pasta.isEmpty())
        GTEST_SKIP() << "TALVO_DOCS_PAYABLES names the folder of the pictures";
    db::Database base;
    abreBaseDemo(base, "payables_code_screens.db");
    finance::payables::TF_Titulo_Pagar l;
    l.show();
    l.CheckBox2->setChecked(true);
    l.CheckBox3->setChecked(true);
    l.B_PesquisaClick(l.B_Pesquisa);
    ASSERT_TRUE(l.Q_TituloPagar->Locate(QStringLiteral("SEQUENCIAL_TITULO_PAGAR"), 17));
    ui::testing::ScriptedAnswerer respostas;
    respostas.driveModal<TF_Titulo_Pagar_Detalhe>([&](TF_Titulo_Pagar_Detalhe& e) {
        e.PageControl1->setCurrentWidget(e.TabSheet4);
        e.PageControl1Change(e.PageControl1);
        db::Query* m = e.Q_Titulo_Modalidade;
        for (int id : {6, 3}) {
            ASSERT_TRUE(m->Locate(QStringLiteral("ID_TITULO_PAGAR_MODALIDADE"), id));
            respostas.driveModal<finance::payables::TF_Titulo_Pagar_Detalhe_Modalidade>(
                [&](finance::payables::TF_Titulo_Pagar_Detalhe_Modalidade& j) {
                    // Name for row 3; the branch for row 6 replaces it.
                    QString nome = QStringLiteral("payable-modality-33-11-contas-tributos.png");
                    if (id == 6) {
                        nome = QStringLiteral("payable-modality-341-31-codigo-barras.png");
                        // The code type is chosen before the code is entered, so it is already in
                        // the row when the Enter handler runs.
                        j.MainTable->FieldByName(QStringLiteral("ID_TIPO_CODBAR"))->SetAsInteger(1);
                        auto* caixa = j.findChild<dataaware::TEdit*>(QStringLiteral("edtCodBarItau"));
                        caixa->setText(QStringLiteral("23796100000000150001234567890123456789012345"));
                        ui::Word enter = 13;
                        // 13 is the Enter key. The handler is called directly because no real key
                        // press takes place; setting the text does not send one.
                        caixa->OnKeyDown(caixa, enter, {});
                    }
                    j.grab().save(QDir(pasta).filePath(nome));
                    // The typed code serves the picture alone, so the edit is dropped before the
                    // dialog closes.
                    j.MainTable->Cancel();
                    j.B_Sair->click();
                });
            e.F_Titulo_Pagar_Detalhe_Modalidade->AlteraRegistro(m);
        }
        for (db::Query* q : {m, e.MainTable}) {
            if (q->State() != db::dsBrowse)
                q->Cancel();
            if (q->UpdatesPending())
                q->CancelUpdates();
        }
        e.B_Sair->click();
    });
    l.B_Altera->click();
}

// The occurrence, attachment and payment-history tabs, and the installment dialog.
TEST(PayableScreens, OccurrencesAttachmentsHistoryAndInstallments)
{
    const QString pasta = qEnvironmentVariable("TALVO_DOCS_PAYABLES");
    if (pasta.isEmpty())
        GTEST_SKIP() << "TALVO_DOCS_PAYABLES names the folder of the pictures";
    db::Database base;
    abreBaseDemo(base, "payables_screens2.db");
    finance::payables::TF_Titulo_Pagar l;
    l.show();
    l.CheckBox2->setChecked(true);
    l.CheckBox3->setChecked(true);
    l.B_PesquisaClick(l.B_Pesquisa);
    struct Tela {
        int chave;
        // Null means the picture is of the installment dialog and not of an editor tab.
        const char* aba;
        const char* arquivo;
    };
    for (const Tela& t : {Tela{1, "TabSheet5", "payable-editor-ocorrencias.png"},
                          Tela{1, "tabAnexos", "payable-editor-anexos.png"},
                          Tela{9, "TabSheet3", "payable-editor-historico-moeda.png"},
                          Tela{1, nullptr, "payable-installments-dialog.png"}}) {
        ASSERT_TRUE(l.Q_TituloPagar->Locate(QStringLiteral("SEQUENCIAL_TITULO_PAGAR"), t.chave));
        ui::testing::ScriptedAnswerer respostas;
        respostas.driveModal<TF_Titulo_Pagar_Detalhe>([&](TF_Titulo_Pagar_Detalhe& e) {
            if (t.aba) {
                e.PageControl1->setCurrentWidget(e.PageControl1->findChild<QWidget*>(QString::fromLatin1(t.aba)));
                e.grab().save(QDir(pasta).filePath(QString::fromLatin1(t.arquivo)));
            } else {
                // The dialog belongs to the editor and is grabbed without being shown modally, so
                // it needs no driver of its own.
                finance::payables::TF_GerarParcelasContasPagar& d = *e.F_GerarParcelasContasPagar;
                d.Edit1->setText(QStringLiteral("3"));
                d.VuvoduRadioGroup1->SetItemIndex(2);
                // The click handler is called by hand after the index is set, so the dialog takes
                // up the choice before the second group is set and the picture taken.
                d.VuvoduRadioGroup1Click();
                d.cxRadioGroup1->SetItemIndex(1);
                d.grab().save(QDir(pasta).filePath(QString::fromLatin1(t.arquivo)));
            }
            e.MainTable->Cancel();
            e.MainTable->CancelUpdates();
            e.B_Sair->click();
        });
        l.B_Altera->click();
    }
}

// Shows the details form directly, without list or editor. It is opened with show(), which returns
// at once, so its pages can be switched and grabbed in plain sequence.
TEST(PayableScreens, ReturnDetailsOfTheDemoReturn)
{
    const QString pasta = qEnvironmentVariable("TALVO_DOCS_PAYABLES");
    if (pasta.isEmpty())
        GTEST_SKIP() << "TALVO_DOCS_PAYABLES names the folder of the pictures";
    db::Database base;
    abreBaseDemo(base, "payables_return_screens.db");
    db::Query titulo;
    titulo.SetDatabase(&base);
    // The form takes a query and not a number, so a one-row select from DUAL supplies the key 95
    // under the expected column name. The order query below does the same with 2.
    titulo.SQL().Add(QStringLiteral("SELECT 95 SEQUENCIAL_TITULO_RECEBER FROM DUAL"));
    titulo.Open();
    db::Query pedido;
    pedido.SetDatabase(&base);
    pedido.SQL().Add(QStringLiteral("SELECT 2 SEQUENCIAL_PEDIDO FROM DUAL"));
    pedido.Open();
    // Declared after the database and both queries, so it is destroyed first and its pointers stay
    // valid for its whole life.
    finance::payables::TF_AprovacaoTituloPagarDetalhe v;
    // The flag and both queries are set before show(), so they are in place by the time the form
    // appears.
    v.titulo_historico = true;
    v.TituloHistorico = &titulo;
    v.PedidoHistorico = &pedido;
    v.show();
    for (auto [pagina, arquivo] : {std::pair<int, const char*>{0, "payable-return-details-instrucoes.png"},
                                   {1, "payable-return-details-itens.png"},
                                   {2, "payable-return-details-conta-corrente.png"}}) {
        v.PageControl1->setCurrentIndex(pagina);
        v.grab().save(QDir(pasta).filePath(QString::fromLatin1(arquivo)));
    }
}

} // namespace
} // namespace talvo::test
