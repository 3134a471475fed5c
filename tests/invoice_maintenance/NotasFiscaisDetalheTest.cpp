// The invoice detail window opened from the list's "&Altera": what its show steps lock
// and label, the tax summary with its rows typed in the tax window, and the closing
// validation after a tax change.

#include "tests/invoice_maintenance/NotasFiscaisFixture.h"

#include "invoice_maintenance/U_NotasFiscais.h"
#include "invoice_maintenance/U_NotasFiscaisDetalhe.h"
#include "framework/C_PesquisaGlobal5.h"
#include "invoice_maintenance/U_NotasFiscaisTributacaoDetalhe.h"

#include "platform/dataaware/DBControls.h"

#include <QApplication>
#include <QLayout>

#include <functional>

namespace talvo::test {
namespace {

using invoice_maintenance::TF_NotasFiscais;
using invoice_maintenance::TF_NotasFiscaisDetalhe;
using invoice_maintenance::TF_NotasFiscaisTributacaoDetalhe;
using ui::testing::ScriptedAnswerer;

// Adds to the base fixture the tax, nature and discount rows that the detail window reads, plus
// the helpers to open that window and read back what it wrote. Invoices are addressed in two ways
// here: abre takes the printed number, such as 1001, while tributacao and the raw SQL take the
// sequential key, such as 1 for that same invoice.
class NotasFiscaisDetalhe : public NotasFiscaisFixture {
protected:
    // The base set-up runs first because the UPDATE on empresa needs the company row to be there
    // already, and the tax and discount rows refer to invoices that are not inserted here.
    void SetUp() override
    {
        NotasFiscaisFixture::SetUp();
        // Country 1, the company's, is linked to tax types 1, 2, 5 and 7, and country 2 to type 6.
        // Type 7 also has saida 0. So type 6 fails on the country, type 7 fails on the direction
        // although its country matches, and type 5 passes both. Sequential keys stop at 4 in the
        // tax table, which leaves 50 and up free for rows added by a test.
        for (const char* sql : {
                 "INSERT INTO talvo_fis.pais (id_pais, codigo_pais, nome) VALUES (1, '1058', 'BRASIL')",
                 "INSERT INTO talvo_fis.pais (id_pais, codigo_pais, nome) VALUES (2, '0639', 'ARGENTINA')",
                 "UPDATE talvo_fis.empresa SET id_pais = 1",
                 "INSERT INTO talvo_fis.tipo_imposto (codigo_tipo_imposto, descricao, saida) VALUES (1, 'ICMS', 1)",
                 "INSERT INTO talvo_fis.tipo_imposto (codigo_tipo_imposto, descricao, saida) VALUES (2, 'IPI', 1)",
                 "INSERT INTO talvo_fis.tipo_imposto (codigo_tipo_imposto, descricao, saida) VALUES (5, 'PIS', 1)",
                 "INSERT INTO talvo_fis.tipo_imposto (codigo_tipo_imposto, descricao, saida) VALUES (6, 'IVA', 1)",
                 "INSERT INTO talvo_fis.tipo_imposto (codigo_tipo_imposto, descricao, saida) VALUES (7, 'ENTRADA', 0)",
                 "INSERT INTO talvo_fis.pais_tipo_imposto (id_pais, codigo_tipo_imposto) VALUES (1, 1)",
                 "INSERT INTO talvo_fis.pais_tipo_imposto (id_pais, codigo_tipo_imposto) VALUES (1, 2)",
                 "INSERT INTO talvo_fis.pais_tipo_imposto (id_pais, codigo_tipo_imposto) VALUES (1, 5)",
                 "INSERT INTO talvo_fis.pais_tipo_imposto (id_pais, codigo_tipo_imposto) VALUES (1, 7)",
                 "INSERT INTO talvo_fis.pais_tipo_imposto (id_pais, codigo_tipo_imposto) VALUES (2, 6)",
                 "INSERT INTO talvo_mat.natureza_operacao (codigo_natureza_operacao, nome, operacao, tipo_natureza) VALUES (5101, 'VENDA', 'S', 'DE')",
                 "INSERT INTO talvo_mat.natureza_operacao (codigo_natureza_operacao, nome, operacao, tipo_natureza) VALUES (6101, 'VENDA FORA', 'S', 'FE')",
                 "INSERT INTO talvo_ven.parametros (codigo_empresa, utiliza_nfe) VALUES (1, 0)",
                 // Invoice 1: ICMS taxed and IPI exempt; a row of a nature that no longer
                 // exists is not listed; invoice 2's row belongs to another invoice.
                 "INSERT INTO talvo_fis.tributacao_saida (sequencial_tributacao_saida, sequencial_nota_saida, codigo_tipo_imposto, codigo_tipo_tributacao, codigo_natureza_operacao, base_calculo, aliquota, imposto_debitado) "
                 "VALUES (1, 1, 2, 2, 5101, 300, 0, 0)",
                 "INSERT INTO talvo_fis.tributacao_saida (sequencial_tributacao_saida, sequencial_nota_saida, codigo_tipo_imposto, codigo_tipo_tributacao, codigo_natureza_operacao, base_calculo, aliquota, imposto_debitado) "
                 "VALUES (2, 1, 1, 1, 5101, 1000, 12, 120)",
                 "INSERT INTO talvo_fis.tributacao_saida (sequencial_tributacao_saida, sequencial_nota_saida, codigo_tipo_imposto, codigo_tipo_tributacao, codigo_natureza_operacao, base_calculo, aliquota, imposto_debitado) "
                 "VALUES (3, 1, 1, 1, 9999, 10, 12, 1.2)",
                 "INSERT INTO talvo_fis.tributacao_saida (sequencial_tributacao_saida, sequencial_nota_saida, codigo_tipo_imposto, codigo_tipo_tributacao, codigo_natureza_operacao, base_calculo, aliquota, imposto_debitado) "
                 "VALUES (4, 2, 1, 1, 5101, 200, 12, 24)",
                 "INSERT INTO talvo_mat.nota_saida_desconto (id_nota_saida_desconto, sequencial_nota_saida, tipo, valor, percentual) VALUES (1, 1, 'SF', 10, 0)",
                 "INSERT INTO talvo_mat.nota_saida_desconto (id_nota_saida_desconto, sequencial_nota_saida, tipo, valor, percentual) VALUES (2, 1, 'PR', 5, 1)",
                 "INSERT INTO talvo_mat.nota_saida_desconto (id_nota_saida_desconto, sequencial_nota_saida, tipo, valor, percentual) VALUES (3, 4, 'PR', 7, 0)",
             })
            host->execute(sql);
    }

    // The list on every situation, the given invoice opened with "&Altera" and handed to
    // the step; the step closes the window.
    void abre(int nota, ScriptedAnswerer& respostas, const std::function<void(TF_NotasFiscaisDetalhe&)>& passo)
    {
        // The window opened by "&Altera" is modal, so the click further down returns after that
        // window has closed. The step therefore has to be registered before the click, and it runs
        // from inside it.
        auto w = std::make_unique<TF_NotasFiscais>();
        w->show();
        QApplication::processEvents();
        w->VuvoduDateTimeEdit1->setDate(QDate::currentDate().addDays(-10));
        // The list filters on the situation, so each box is ticked to keep an invoice from being
        // hidden by the state it happens to be in.
        for (QCheckBox* c : w->caixasSituacao())
            c->setChecked(true);
        w->B_Localiza->click();
        // A failed ASSERT leaves just this helper, before a step is registered or the button is
        // clicked. Printing the number tells which invoice the list did not show.
        ASSERT_TRUE(w->Query1->Locate(QStringLiteral("NOTA_SAIDA"), nota)) << nota;
        // The expectations live inside the step, so a window that did not open would run none of
        // them and the test would pass for nothing. This flag turns that case into a failure.
        bool aberta = false;
        respostas.driveModal<TF_NotasFiscaisDetalhe>([&](TF_NotasFiscaisDetalhe& d) {
            aberta = true;
            EXPECT_EQ(d.windowTitle(), "Detalhes Nota Fiscal");
            passo(d);
        });
        w->B_Altera->click();
        EXPECT_TRUE(aberta);
    }

    // Takes the sequential key, not the printed number. Columns come back joined by a bar and rows
    // by a semicolon, with a decimal comma, as in "1|1|9999|10|12|1,2". The row's own key is left
    // out of the text but decides the order, so a row added later is expected at the end.
    QString tributacao(int nota)
    {
        return rows(QStringLiteral("SELECT codigo_tipo_imposto, codigo_tipo_tributacao, codigo_natureza_operacao, "
                                   "base_calculo, aliquota, imposto_debitado FROM talvo_fis.tributacao_saida "
                                   "WHERE sequencial_nota_saida = %1 ORDER BY sequencial_tributacao_saida")
                        .arg(nota));
    }

    // Builds the whole expected message, with type and button as well as text, so comparing
    // against it also fails when the right words come in the wrong kind of dialog. The text is
    // read as UTF-8 because the expected messages carry accents.
    static ui::Message erro(const char* texto)
    {
        return ui::dialogMessage(QString::fromUtf8(texto), ui::mtError, {ui::mbOK});
    }
};

TEST_F(NotasFiscaisDetalhe, ShowStepsFollowTheInvoiceAndTheRights)
{
    // Each case changes one circumstance and lists the full set of visible effects, so a rule that
    // also moved an unrelated control would be caught. A fresh window is opened per case because
    // these effects come from the steps that run on showing it.
    struct Caso {
        const char* nome;
        int nota;
        // SQL run after the common reset and before the window opens; nullptr leaves the reset
        // state as it is.
        const char* preparo;
        const char* rotulo;       // customer/supplier label
        const char* campo;        // its code field
        bool chaveBloqueada;      // NF-e text already made
        bool totaisLiberados;     // employee right
        bool botoesTributacao;    // company without NF-e
        const char* legendaFrete;
    } casos[] = {
        {"sale, nothing special", 1001, nullptr, "Cliente", "CODIGO_CLIENTE", false, false, true, "Valor Frete"},
        {"stand-alone with NF-e text", 1002, "INSERT INTO talvo_mat.arquivo_texto_nfe (sequencial_nota_saida, nfe) VALUES (2, 'X')",
         "Cliente", "CODIGO_CLIENTE", true, false, true, "Valor Frete"},
        {"return, employee may change totals",
         1004, "INSERT INTO talvo_rh.funcionario (codigo_funcionario, nome, username, alterar_valor_nota) VALUES (1, 'T', 'TALVO', 1)",
         "Fornecedor", "CODIGO_FORNECEDOR", false, true, true, "Valor Frete"},
        {"employee row without the right", 1001,
         "INSERT INTO talvo_rh.funcionario (codigo_funcionario, nome, username) VALUES (1, 'T', 'TALVO')", "Cliente",
         "CODIGO_CLIENTE", false, false, true, "Valor Frete"},
        {"company issues NF-e", 1001, "UPDATE talvo_ven.parametros SET utiliza_nfe = 1", "Cliente", "CODIGO_CLIENTE",
         false, false, false, "Valor Frete"},
        {"no NF-e flag at all", 1001, "UPDATE talvo_ven.parametros SET utiliza_nfe = NULL", "Cliente", "CODIGO_CLIENTE",
         false, false, true, "Valor Frete"},
        {"freight base under METODO_C", 1001, "INSERT INTO talvo.config_talvo (calculo_faturamento) VALUES ('METODO_C')",
         "Cliente", "CODIGO_CLIENTE", false, false, true, "Base de Cálculo Frete"},
    };
    for (const auto& c : casos) {
        // The name of the case is attached to failures, also to those raised inside the step,
        // since the trace is still in scope while the modal window runs.
        SCOPED_TRACE(c.nome);
        // Puts back the neutral state before each case: no NF-e text, no employee, no billing
        // method and a company without NF-e. Without it the employee of the third case would clash
        // with the one inserted in the fourth, and the NF-e flag set to 1 or NULL would carry
        // over.
        exec("DELETE FROM talvo_mat.arquivo_texto_nfe");
        exec("DELETE FROM talvo_rh.funcionario");
        exec("DELETE FROM talvo.config_talvo");
        exec("UPDATE talvo_ven.parametros SET utiliza_nfe = 0");
        if (c.preparo)
            exec(QString::fromUtf8(c.preparo));
        ScriptedAnswerer respostas;
        abre(c.nota, respostas, [&](TF_NotasFiscaisDetalhe& d) {
            EXPECT_EQ(d.LabelClienteFornecedor->text(), c.rotulo);
            EXPECT_EQ(d.DBEdit5->DataField(), c.campo);
            EXPECT_EQ(d.DBEditChaveAcesso->isReadOnly(), c.chaveBloqueada);
            // The right belongs to the employee row. With no row, or with a row that does not set
            // alterar_valor_nota, both totals stay disabled; the value 1 enables them.
            EXPECT_EQ(d.DBEditValorTotal->isEnabled(), c.totaisLiberados);
            EXPECT_EQ(d.DBEditTotalProdutos->isEnabled(), c.totaisLiberados);
            // The tax buttons follow utiliza_nfe: 0 and NULL both leave them enabled, and 1
            // disables the three of them.
            for (auto* b : {d.B_Adiciona_Trib, d.B_Modifica_Trib, d.B_Exclui_Trib})
                EXPECT_EQ(b->isEnabled(), c.botoesTributacao);
            EXPECT_EQ(d.LabelFrete->text(), QString::fromUtf8(c.legendaFrete));
            EXPECT_FALSE(d.Panel1->isEnabled()) << "identity fields are locked once shown";
            EXPECT_FALSE(d.DBEditFrete->isEnabled());
            EXPECT_EQ(d.PageControl1->currentWidget(), d.TbCorpoNota);
            // The flag has to start false, since it is what later decides whether closing the
            // window brings the validation.
            EXPECT_FALSE(d.alterou_tributacao);
            d.B_Sair->click();
        });
        EXPECT_TRUE(errors.isEmpty()) << errors.join(u'\n').toStdString();
    }
}

// Reads the summary as the window presents it. Of the three tax rows stored for invoice 1 two are
// listed, because the one with nature 9999 finds no matching nature.
TEST_F(NotasFiscaisDetalhe, TaxSummaryListsTheInvoicesRowsWithTheirTexts)
{
    ScriptedAnswerer respostas;
    abre(1001, respostas, [&](TF_NotasFiscaisDetalhe& d) {
        // ICMS comes first although its row has key 2 and the IPI row key 1, so the order of the
        // summary is not that of insertion.
        EXPECT_EQ(column(*d.Q_Tributacao_Saida, "DESCRICAO_TIPO_IMPOSTO"), "ICMS,IPI");
        EXPECT_EQ(column(*d.Q_Tributacao_Saida, "TIPO_TRIBUTACAO"), "Tributado,Isentas");
        d.Q_Tributacao_Saida->First();
        // DisplayText gives the formatted value, unlike AsFloat: two decimals for the base and
        // four for the rate, with a decimal comma.
        EXPECT_EQ(d.Q_Tributacao_Saida->FieldByName(QStringLiteral("BASE_CALCULO"))->DisplayText(), "1000,00");
        EXPECT_EQ(d.Q_Tributacao_Saida->FieldByName(QStringLiteral("ALIQUOTA"))->DisplayText(), "12,0000");
        d.B_Sair->click();
    });
    // These codes have no seeded row, so the function is called directly. An unknown code such as
    // 6 gives an empty text instead of failing.
    EXPECT_EQ(invoice_maintenance::TextoTipoTributacao(4), "Diferença");
    EXPECT_EQ(invoice_maintenance::TextoTipoTributacao(5), "Substituição");
    EXPECT_EQ(invoice_maintenance::TextoTipoTributacao(6), "");
}

// A row added in the tax window: defaults, the tax type check, and the closing
// validation that a real change brings.
TEST_F(NotasFiscaisDetalhe, TaxRowAddedByHandIsCheckedWrittenAndValidated)
{
    // The two refusals reach the same message by different roads: type 6 is linked to another
    // country, and type 7 is linked to the right one but is not marked for outgoing documents.
    struct Caso {
        const char* nome;
        int imposto;
        // nullptr means the row is accepted, which also selects the branches below for the flag,
        // the validation and the final table contents.
        const char* recusa;
    } casos[] = {
        {"tax type of another country", 6, "Tipo imposto inválido !"},
        {"tax type not for outgoing documents", 7, "Tipo imposto inválido !"},
        {"PIS of the company's country", 5, nullptr},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        // The accepted case leaves a row behind, and each case expects its new row to get key 50.
        // Deleting from 50 upwards keeps the seeded rows, and recreating the sequence makes the
        // next key predictable even after a refused row has used one up.
        exec("DELETE FROM talvo_fis.tributacao_saida WHERE sequencial_tributacao_saida >= 50");
        host->execute("DROP SEQUENCE talvo_fis.sq_tributacao_saida");
        host->execute("CREATE SEQUENCE talvo_fis.sq_tributacao_saida START WITH 50");
        ScriptedAnswerer respostas;
        bool validada = false;
        abre(1001, respostas, [&](TF_NotasFiscaisDetalhe& d) {
            // The tax window opens on top of the detail window, so its step is registered from
            // within the outer step, before the button that opens it is clicked.
            respostas.driveModal<TF_NotasFiscaisTributacaoDetalhe>([&](TF_NotasFiscaisTributacaoDetalhe& t) {
                EXPECT_EQ(t.windowTitle(), "Detalhe Tributação de Impostos");
                db::DataSet* q = t.MainTable;
                // The new row already has its kind, its invoice and its key before anything is
                // typed: taxed, invoice 1 and key 50, the last taken from the sequence recreated
                // above.
                EXPECT_EQ(q->FieldByName("CODIGO_TIPO_TRIBUTACAO")->AsInteger(), 1);
                EXPECT_EQ(q->FieldByName("SEQUENCIAL_NOTA_SAIDA")->AsInteger(), 1);
                EXPECT_EQ(q->FieldByName("SEQUENCIAL_TRIBUTACAO_SAIDA")->AsInteger(), 50);
                q->FieldByName("CODIGO_NATUREZA_OPERACAO")->SetAsInteger(5101);
                // Setting a field from code moves no focus, so the exit handler that looks up the
                // nature's name is called by hand. The same holds for the tax type below.
                t.DBEdit1Exit(&t);
                EXPECT_EQ(q->FieldByName("NOME")->AsString(), "VENDA");
                q->FieldByName("CODIGO_TIPO_IMPOSTO")->SetAsInteger(c.imposto);
                t.DBEdit2Exit(&t);
                q->FieldByName("BASE_CALCULO")->SetAsFloat(500);
                q->FieldByName("ALIQUOTA")->SetAsFloat(1.65);
                // While adding, the calculation does not fill the value in, although 500 at 1.65%
                // would give 8.25. That amount is then entered by hand, as a user would have to.
                t.CalculaImpostoDebitado();
                EXPECT_EQ(q->FieldByName("IMPOSTO_DEBITADO")->AsFloat(), 0) << "adding leaves the value alone";
                q->FieldByName("IMPOSTO_DEBITADO")->SetAsFloat(8.25);
                t.B_Grava->click();
                // After a refusal the row is still pending and the window still open, so the step
                // drops the row and leaves. An accepted save needs nothing more from the step.
                if (c.recusa) {
                    t.MainTable->Cancel();
                    t.B_Sair->click();
                }
            });
            // The answer must be scripted before the click, because the refusal appears while the
            // click is still running. For the accepted case nothing is scripted, as no message is
            // expected.
            if (c.recusa)
                respostas.answerMessage(ui::mrOk);
            d.B_Adiciona_Trib->click();
            // The flag of the detail window follows the outcome: a saved row raises it, a refused
            // one leaves it down.
            EXPECT_EQ(d.alterou_tributacao, c.recusa == nullptr);
            if (!c.recusa) {
                // The summary must already show the new row without reopening the window, and with
                // the text of its kind filled in.
                ASSERT_TRUE(d.Q_Tributacao_Saida->Locate(QStringLiteral("SEQUENCIAL_TRIBUTACAO_SAIDA"), 50));
                EXPECT_EQ(d.Q_Tributacao_Saida->FieldByName(QStringLiteral("TIPO_TRIBUTACAO"))->AsString(), "Tributado");
                // A negative value makes the validation refuse; the window stays open.
                exec("UPDATE talvo_fis.tributacao_saida SET imposto_debitado = -1 WHERE sequencial_tributacao_saida = 50");
                // Because a tax row was changed, closing first validates the invoice. The refusal
                // arrives as a collected error and not as a scripted message, and the window must
                // still be visible afterwards.
                d.B_Sair->click();
                EXPECT_TRUE(d.isVisible());
                ASSERT_EQ(errors.size(), 1);
                EXPECT_TRUE(errors[0].contains("VALIDAR_NOTA: a tributação da nota tem base ou valor negativo")) << errors[0].toStdString();
                // The expected error is taken out once it has been checked, so that it is not left
                // among the collected ones.
                errors.clear();
                // With the value back at 8.25 the validation has nothing to refuse, and the next
                // click on the same button can close the window.
                exec("UPDATE talvo_fis.tributacao_saida SET imposto_debitado = 8.25 WHERE sequencial_tributacao_saida = 50");
                validada = true;
            }
            // For the accepted row this is the second attempt to close. For a refused row it is
            // the first, and no validation is due because the flag is still false.
            d.B_Sair->click();
        });
        if (c.recusa) {
            ASSERT_EQ(respostas.messages().size(), 1u);
            EXPECT_EQ(respostas.messages()[0], erro(c.recusa));
            // The table still holds its three seeded rows. The one with nature 9999 appears here,
            // since this reads the table itself and not the window's summary.
            EXPECT_EQ(tributacao(1), "2|2|5101|300|0|0;1|1|5101|1000|12|120;1|1|9999|10|12|1,2");
        } else {
            EXPECT_TRUE(validada);
            EXPECT_EQ(tributacao(1), "2|2|5101|300|0|0;1|1|5101|1000|12|120;1|1|9999|10|12|1,2;5|1|5101|500|1,65|8,25");
        }
        // Whatever happened to invoice 1, the row of invoice 2 has to be untouched.
        EXPECT_EQ(tributacao(2), "1|1|5101|200|12|24");
    }
}



TEST_F(NotasFiscaisDetalhe, DiscountsAreTypedByKeyAndWrittenAtOnce)
{
    // Reads the discounts of all invoices, so a write that hit a wrong row would show. Row 3
    // belongs to invoice 4 and must stay "3|PR|7" throughout.
    auto linhas = [this] {
        return rows("SELECT id_nota_saida_desconto, tipo, valor FROM talvo_mat.nota_saida_desconto ORDER BY 1");
    };
    ScriptedAnswerer respostas;
    abre(1001, respostas, [&](TF_NotasFiscaisDetalhe& d) {
        EXPECT_EQ(column(*d.Q_Desconto_Nota, "DESCRICAO_TIPO"), "Suframa,Promocional");
        EXPECT_TRUE(d.B_Modifica_Desc->isEnabled());
        // Only the value of the Suframa row changes: its type stays SF.
        ASSERT_TRUE(d.Q_Desconto_Nota->Locate(QStringLiteral("ID_NOTA_SAIDA_DESCONTO"), 1));
        // The button puts the current row in edit, which is why Locate comes first.
        d.B_Modifica_Desc->click();
        d.Q_Desconto_Nota->FieldByName(QStringLiteral("VALOR"))->SetAsFloat(12);
        d.Q_Desconto_Nota->Post();
        // The detail window is still open and its own record has not been saved, so finding 12 in
        // the table shows that posting the discount row is enough to store it.
        EXPECT_EQ(linhas(), "1|SF|12;2|PR|5;3|PR|7") << "written without the invoice's save";

        ASSERT_TRUE(d.Q_Desconto_Nota->Locate(QStringLiteral("ID_NOTA_SAIDA_DESCONTO"), 2));
        d.B_Modifica_Desc->click();
        // Column 0 of the grid is the type, where a key chooses a whole text instead of being
        // typed.
        d.DBGridDesconto->SetSelectedIndex(0);
        // The key is passed by reference and set to null to swallow it. 'c' selects "Concedido",
        // while 'x' before it and 'X' after it select nothing, so the choice made by 'c' must
        // survive the last key.
        for (char tecla : {'x', 'c', 'X'}) {
            QChar k = QLatin1Char(tecla);
            d.DBGridDescontoKeyPress(d.DBGridDesconto, k);
            EXPECT_TRUE(k.isNull()) << "no key reaches the type column";
        }
        EXPECT_EQ(d.Q_Desconto_Nota->FieldByName(QStringLiteral("DESCRICAO_TIPO"))->AsString(), "Concedido");
        // Outside the type column the handler must leave the key alone, or no value could be typed
        // there.
        d.DBGridDesconto->SetSelectedIndex(2);
        QChar digito = QLatin1Char('9');
        d.DBGridDescontoKeyPress(d.DBGridDesconto, digito);
        EXPECT_EQ(digito, QLatin1Char('9')) << "other columns take their keys";
        // Closing with the row still in edit: it is posted and so written.
        d.B_Sair->click();
    });
    // The text "Concedido" is stored as the code CO. The value of row 2 is still 5, as the '9' was
    // handed to the key handler alone and not typed into the grid.
    EXPECT_EQ(linhas(), "1|SF|12;2|CO|5;3|PR|7");
    EXPECT_TRUE(errors.isEmpty()) << errors.join(u'\n').toStdString();
}

// Two data sets are left with unsaved changes, the discount row and the invoice itself, and one
// question has to settle both in the same way.
TEST_F(NotasFiscaisDetalhe, ClosingAnswersCoverThePendingDiscountRow)
{
    struct Caso {
        const char* nome;
        int resposta;
        // Whether the window is still visible right after the answer, read before the test closes
        // it for good.
        bool aberta;
        // Expected in the table after the window has closed. In the cancel case the pending
        // changes are dropped by the test itself, which is why its values equal those of the
        // answer "no".
        const char* desconto;
        const char* marca;
    } casos[] = {
        {"yes saves both", ui::mrYes, false, "CO", "NOVA"},
        {"no drops both", ui::mrNo, false, "PR", "NULL"},
        {"cancel keeps the window and both pending", ui::mrCancel, true, "PR", "NULL"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        // The first case really saves, so both columns go back to their starting values before
        // each pass.
        exec("UPDATE talvo_mat.nota_saida_desconto SET tipo = 'PR' WHERE id_nota_saida_desconto = 2");
        exec("UPDATE talvo_mat.nota_saida SET marca = NULL WHERE sequencial_nota_saida = 1");
        ScriptedAnswerer respostas;
        bool aberta = false;
        abre(1001, respostas, [&](TF_NotasFiscaisDetalhe& d) {
            ASSERT_TRUE(d.Q_Desconto_Nota->Locate(QStringLiteral("ID_NOTA_SAIDA_DESCONTO"), 2));
            d.B_Modifica_Desc->click();
            d.Q_Desconto_Nota->FieldByName(QStringLiteral("DESCRICAO_TIPO"))->SetAsString(QStringLiteral("Concedido"));
            d.MainTable->FieldByName(QStringLiteral("MARCA"))->SetAsString(QStringLiteral("NOVA"));
            respostas.answerMessage(c.resposta);
            d.B_Sair->click();
            // Read immediately after the click: yes and no close the window, cancel does not.
            aberta = d.isVisible();
            // After a cancel both changes are still pending. They are dropped here one by one so
            // that the second close asks nothing; the check for exactly one message below depends
            // on it.
            if (aberta) {
                d.Q_Desconto_Nota->Cancel();
                d.Cancela();
                d.MainTable->Cancel();
                d.B_Sair->click();
            }
        });
        EXPECT_EQ(aberta, c.aberta);
        EXPECT_EQ(rows("SELECT tipo FROM talvo_mat.nota_saida_desconto WHERE id_nota_saida_desconto = 2"), c.desconto);
        EXPECT_EQ(rows("SELECT marca FROM talvo_mat.nota_saida WHERE sequencial_nota_saida = 1"), c.marca);
        // One message in total proves that the discount row does not bring a question of its own,
        // and that the second close in the cancel case was silent.
        ASSERT_EQ(respostas.messages().size(), 1u);
        EXPECT_EQ(respostas.messages()[0].text, "Dados alterados. Deseja gravar o registro?");
    }
}

TEST_F(NotasFiscaisDetalhe, FiscalSealIsShownEditedAndSaved)
{
    // Invoice 1 holds a seal; invoice 2's must not leak into it.
    exec("UPDATE talvo_mat.nota_saida SET selo_fiscal_numero = 1234567, selo_fiscal_digito = 8, selo_fiscal_serie = 'AB' "
         "WHERE sequencial_nota_saida = 1");
    exec("UPDATE talvo_mat.nota_saida SET selo_fiscal_numero = 999, selo_fiscal_digito = 1, selo_fiscal_serie = 'ZZ' "
         "WHERE sequencial_nota_saida = 2");
    ScriptedAnswerer respostas;
    abre(1001, respostas, [&](TF_NotasFiscaisDetalhe& d) {
        // Finds the edit by its object name, and returns a readable text when there is none, so
        // the comparison fails with a clear message instead of dereferencing a null pointer.
        auto texto = [&](const char* nome) {
            auto* e = d.findChild<dataaware::TDBEdit*>(QLatin1String(nome));
            return e ? e->text() : QStringLiteral("(no edit)");
        };
        EXPECT_EQ(texto("DBEditSeloNumero"), "1234567");
        EXPECT_EQ(texto("DBEditSeloDigito"), "8");
        EXPECT_EQ(texto("DBEditSeloSerie"), "AB");
        // The record is put in edit, given the three values and saved through the window's own
        // Grava. After that nothing is pending and the window closes without a question.
        d.MainTable->Edit();
        d.MainTable->FieldByName(QStringLiteral("SELO_FISCAL_NUMERO"))->SetAsInteger(7654321);
        d.MainTable->FieldByName(QStringLiteral("SELO_FISCAL_DIGITO"))->SetAsInteger(3);
        d.MainTable->FieldByName(QStringLiteral("SELO_FISCAL_SERIE"))->SetAsString(QStringLiteral("CD"));
        d.Grava();
        d.B_Sair->click();
    });
    // Both invoices are read from the table: invoice 1 must have the new seal, and invoice 2 the
    // one it was given above.
    EXPECT_EQ(rows("SELECT sequencial_nota_saida, selo_fiscal_numero, selo_fiscal_digito, selo_fiscal_serie "
                   "FROM talvo_mat.nota_saida WHERE sequencial_nota_saida IN (1, 2) ORDER BY 1"),
              "1|7654321|3|CD;2|999|1|ZZ");
    EXPECT_TRUE(errors.isEmpty()) << errors.join(u'\n').toStdString();
}

TEST_F(NotasFiscaisDetalhe, InvoiceWithoutDiscountsHasTheGridDisabled)
{
    ScriptedAnswerer respostas;
    abre(1002, respostas, [&](TF_NotasFiscaisDetalhe& d) {
        // Invoice 1002 has key 2, and the seeded discounts belong to keys 1 and 4. With nothing to
        // list, the grid and its edit button are both disabled.
        EXPECT_TRUE(d.Q_Desconto_Nota->IsEmpty());
        EXPECT_FALSE(d.DBGridDesconto->isEnabled());
        EXPECT_FALSE(d.B_Modifica_Desc->isEnabled());
        d.B_Sair->click();
    });
    // The label must match exactly: with its leading space it gives IC, without it an empty code.
    // Trimming the text on the way would lose the code.
    EXPECT_EQ(invoice_maintenance::CodigoTipoDesconto(" ICMS Dispensado"), "IC");
    EXPECT_EQ(invoice_maintenance::CodigoTipoDesconto("ICMS Dispensado"), "");
}

TEST_F(NotasFiscaisDetalhe, RuralPropertyPanelByBillingMethodAndActivity)
{
    // The key of an entity type is ten times its code here, 50 for 5 and 90 for 9, so code and key
    // cannot be mixed up unnoticed. The insert for the customer relies on this when it multiplies
    // by 10.
    exec("INSERT INTO talvo_ven.tipo_entidade (id_tipo_entidade, codigo_tipo_entidade, descricao) VALUES (50, 5, 'PRODUTOR')");
    exec("INSERT INTO talvo_ven.tipo_entidade (id_tipo_entidade, codigo_tipo_entidade, descricao) VALUES (90, 9, 'PRODUTOR RURAL')");
    // The cases separate three rules. Under METODO_A type 9 decides, even for FRIG; otherwise FRIG
    // needs type 5; and AGRI shows the panel with no relationship at all. An activity outside
    // these, such as COME, does not show it even with type 5.
    struct Caso {
        const char* nome;
        const char* metodo; // nullptr: no configuration row
        const char* ramo;
        int tipoCliente;    // entity type of the customer's relationship, 0 none
        bool mostra;
    } casos[] = {
        {"METODO_A with type 9", "METODO_A", "FRIG", 9, true},
        {"METODO_A with type 5 only", "METODO_A", "FRIG", 5, false},
        {"FRIG with type 5", "METODO_B", "FRIG", 5, true},
        {"SOAP without a relationship", nullptr, "SOAP", 0, false},
        {"FRIG with type 9 only", nullptr, "FRIG", 9, false},
        {"AGRI whatever the relationships", nullptr, "AGRI", 0, true},
        {"other activity with type 5", nullptr, "COME", 5, false},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        // The configuration and the relationships are rebuilt for each case, since a leftover
        // billing method or entity type would decide the next one.
        exec("DELETE FROM talvo.config_talvo");
        exec("DELETE FROM talvo_ven.relacionamento_entidade");
        if (c.metodo)
            exec(QStringLiteral("INSERT INTO talvo.config_talvo (calculo_faturamento) VALUES ('%1')").arg(QLatin1String(c.metodo)));
        exec(QStringLiteral("UPDATE talvo_fis.empresa SET ramo_atividade = '%1' WHERE codigo_empresa = 1").arg(QLatin1String(c.ramo)));
        // 0 stands for a customer without a relationship, so no row is inserted. For type 9 the
        // key inserted is 90.
        if (c.tipoCliente)
            exec(QStringLiteral("INSERT INTO talvo_ven.relacionamento_entidade (id_entidade, id_tipo_entidade) VALUES (1, %1)")
                     .arg(c.tipoCliente * 10));
        // Another entity's relationship never counts.
        exec("INSERT INTO talvo_ven.relacionamento_entidade (id_entidade, id_tipo_entidade) VALUES (3, 90)");
        // Entity 3 has both types in every case, so a lookup that forgot to filter by the
        // invoice's customer would show the panel in cases that expect it hidden.
        exec("INSERT INTO talvo_ven.relacionamento_entidade (id_entidade, id_tipo_entidade) VALUES (3, 50)");
        ScriptedAnswerer respostas;
        abre(1001, respostas, [&](TF_NotasFiscaisDetalhe& d) {
            // Visibility is asked relative to the window, which tells whether the panel itself is
            // hidden and does not depend on the window's own state.
            EXPECT_EQ(d.panel_propriedade->isVisibleTo(&d), c.mostra);
            // The header needs at least 20 pixels more when the panel is shown, 148 against 128.
            // Greater heights are accepted, since the layout may ask for more.
            EXPECT_GE(d.PanelCabecalho->height(), c.mostra ? 148 : 128);
            // the header's rows are never cut at its bottom
            d.PanelCabecalho->layout()->activate();
            // Each visible control's lower edge is converted to the header's coordinates, because
            // nested controls report positions relative to their own parent. An edge below the
            // header's height means that the row is cut off.
            for (QWidget* w : d.PanelCabecalho->findChildren<QWidget*>())
                if (w->isVisibleTo(&d))
                    EXPECT_LE(w->mapTo(d.PanelCabecalho, QPoint(0, w->height())).y(), d.PanelCabecalho->height())
                        << w->objectName().toStdString();
            d.B_Sair->click();
        });
    }
}

TEST_F(NotasFiscaisDetalhe, IcmsOfAnItemComesBackFromTheDatabase)
{
    // The item is 600 of 1000, a share of 0.6. Taxed, the base is 600 - 60 + 12 + 30 = 582, and
    // 12% of it is 69.84. With the 10% reduction the base is 523.8 and the value 62.856, rounded
    // to 62.86. A transfer takes no discount off, so 642 gives 77.04. An exempt item has base and
    // value 0 but still reports its shares of discount and expenses.
    struct Caso {
        const char* nome;
        double tipo, transferencia, reducao;
        const char* esperado; // rate|reduction|base|discount|expenses|value
    } casos[] = {
        // Item of 600 in an invoice of 1000: 60 of the 100 discount, 12 of the 20 expenses, 30 of the 50 freight.
        {"taxed", 1, 0, 0, "12|0|582|60|12|69.84"},
        {"taxed with a 10% reduction", 1, 0, 10, "12|10|523.8|60|12|62.86"},
        {"transfer carries no discount", 1, 1, 0, "12|0|642|0|12|77.04"},
        {"exempt", 2, 0, 0, "12|0|0|60|12|0"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        ScriptedAnswerer respostas;
        abre(1001, respostas, [&](TF_NotasFiscaisDetalhe& d) {
            // Set directly on the window, so the transfer rule can be tested without an order
            // category that would otherwise supply it.
            d.NFE_transferencia_icms = c.transferencia;
            // These variables receive the results. Base and value start at 999 so that a result
            // left unwritten shows up, above all in the exempt case, where 0 is expected.
            double aliquota = 12, reducao = c.reducao, base = 999, desconto = 0, despesas = 0, valor = 999;
            d.CalculoIcms(100, 600, 1000, 20, 50, 0, c.tipo, true, true, aliquota, reducao, base, desconto, despesas, valor);
            // Written this way numbers have a decimal point, unlike the texts read through rows,
            // which have a comma.
            EXPECT_EQ(QStringLiteral("%1|%2|%3|%4|%5|%6").arg(aliquota).arg(reducao).arg(base).arg(desconto).arg(despesas).arg(valor),
                      QString::fromLatin1(c.esperado));
            d.B_Sair->click();
        });
    }
}

TEST_F(NotasFiscaisDetalhe, TaxSummaryRegeneratedFromTheItems)
{
    // Items 1 and 2 share nature 5101 and the 12% rate, so they should merge. Item 3 has a total
    // but no tax base, and item 1 alone carries IPI.
    for (const char* sql : {
             "INSERT INTO talvo_mat.item_nota_servico (sequencial_item_nota_servico, sequencial_nota_saida, codigo_natureza_operacao, valor_total, base_calculo_icms, aliquota_icms_nfe, valor_icms_nfe, base_calculo_ipi, aliquota_ipi_nfe, valor_ipi_nfe) "
             "VALUES (1, 1, 5101, 100, 100, 12, 12, 100, 5, 5)",
             "INSERT INTO talvo_mat.item_nota_servico (sequencial_item_nota_servico, sequencial_nota_saida, codigo_natureza_operacao, valor_total, base_calculo_icms, aliquota_icms_nfe, valor_icms_nfe) "
             "VALUES (2, 1, 5101, 50, 50, 12, 6)",
             "INSERT INTO talvo_mat.item_nota_servico (sequencial_item_nota_servico, sequencial_nota_saida, codigo_natureza_operacao, valor_total) "
             "VALUES (3, 1, 6101, 30)",
             // Another invoice's item is left out.
             "INSERT INTO talvo_mat.item_nota_servico (sequencial_item_nota_servico, sequencial_nota_saida, codigo_natureza_operacao, valor_total, base_calculo_icms, aliquota_icms_nfe, valor_icms_nfe) "
             "VALUES (4, 2, 5101, 999, 999, 12, 119.88)",
         })
        exec(QString::fromLatin1(sql));
    ScriptedAnswerer respostas;
    abre(1001, respostas, [&](TF_NotasFiscaisDetalhe& d) {
        d.GerarTributacao(1);
        // The summary is refreshed by the generation itself, without reopening the window. The
        // kinds belong to ICMS on 5101, ICMS on 6101 and IPI on 5101, in that order.
        EXPECT_EQ(column(*d.Q_Tributacao_Saida, "TIPO_TRIBUTACAO"), "Tributado,Isentas,Tributado");
        d.B_Sair->click();
    });
    // Items 1 and 2 add up to base 100 + 50 = 150 and value 12 + 6 = 18. Item 3 becomes an exempt
    // row over its total of 30, and the IPI row has base 100 and value 5. The previous rows are
    // gone, including the one with nature 9999, so generating replaces and does not append.
    EXPECT_EQ(tributacao(1), "1|1|5101|150|12|18;1|2|6101|30|0|0;2|1|5101|100|5|5");
    EXPECT_EQ(tributacao(2), "1|1|5101|200|12|24");
}

TEST_F(NotasFiscaisDetalhe, OrderCategoryDecidesPanelsHeightAndReferencedDocuments)
{
    // The first case has both the complement and the coupon flag set: the complement's panel wins
    // and the height stays at 701. The coupon panel alone makes the window 40 pixels taller.
    struct Caso {
        const char* nome;
        const char* flags; // complemento, informar_ref_nfe, transferencia, cupom; nullptr: no category
        int altura;
        bool nota, cupom, documentos;
        double transferencia;
    } casos[] = {
        {"complement wins over coupon", "1, 0, 0, 1", 701, true, false, false, 0},
        {"fiscal coupon", "0, 0, 1, 1", 741, false, true, false, 1},
        {"referenced documents asked", "0, 1, 0, 0", 701, false, false, true, 0},
        {"plain category", "0, 0, 0, 0", 701, false, false, false, 0},
        {"no category", nullptr, 701, false, false, false, 0},
    };
    // Invoice 1 references two documents; invoice 2's reference is left out.
    exec("UPDATE talvo_nfe.nota_fiscal SET tipo_documento = 1, numero_documento = 1002 WHERE id_nota_fiscal = 102");
    // A document type of 1 is shown as "Saída" and 0 as "Entrada". The references are linked by
    // the fiscal document's id, 102 and 104, while the window lists the numbers set here, 1002 and
    // 1004.
    exec("UPDATE talvo_nfe.nota_fiscal SET tipo_documento = 0, numero_documento = 1004 WHERE id_nota_fiscal = 104");
    exec("INSERT INTO talvo_mat.nota_saida_documentos (id_nota_saida_documentos, sequencial_nota_saida, id_nota_fiscal) VALUES (1, 1, 102)");
    exec("INSERT INTO talvo_mat.nota_saida_documentos (id_nota_saida_documentos, sequencial_nota_saida, id_nota_fiscal) VALUES (2, 1, 104)");
    exec("INSERT INTO talvo_mat.nota_saida_documentos (id_nota_saida_documentos, sequencial_nota_saida, id_nota_fiscal) VALUES (3, 2, 101)");
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        // The category is dropped and inserted again with the flags of the case. Without flags it
        // stays absent while the invoice still points to key 70, which must behave like a plain
        // category.
        exec("DELETE FROM talvo_ven.categoria_pedido WHERE sequencial_categoria_pedido = 70");
        if (c.flags)
            exec(QStringLiteral("INSERT INTO talvo_ven.categoria_pedido (sequencial_categoria_pedido, descricao, nota_complemento, "
                                "informar_ref_nfe, nota_transferencia_icms, cupom_fiscal_referenciado) VALUES (70, 'CAT', %1)")
                     .arg(QLatin1String(c.flags)));
        // The coupon number is set in every case, so that the check further down can tell whether
        // showing the window cleared it.
        exec("UPDATE talvo_mat.nota_saida SET sequencial_categoria_pedido = 70, numero_cupom_fiscal = 55 WHERE sequencial_nota_saida = 1");
        ScriptedAnswerer respostas;
        abre(1001, respostas, [&](TF_NotasFiscaisDetalhe& d) {
            EXPECT_EQ(d.height(), c.altura);
            EXPECT_EQ(d.PainelNotaReferencia->isVisibleTo(&d), c.nota);
            EXPECT_EQ(d.PainelCupomFiscal->isVisibleTo(&d), c.cupom);
            // The tab is hidden through the page control, so it is looked up by index and not
            // asked for its own visibility.
            EXPECT_EQ(d.PageControl1->isTabVisible(d.PageControl1->indexOf(d.TabDocumentosReferenciados)), c.documentos);
            EXPECT_EQ(d.NFE_transferencia_icms, c.transferencia);
            EXPECT_EQ(column(*d.Q_NotaSaidaDocumentos, "TIPO_DOCUMENTO"), "Saída,Entrada");
            EXPECT_EQ(column(*d.Q_NotaSaidaDocumentos, "NUMERO_DOCUMENTO"), "1002,1004");
            // A coupon category keeps the 55 stored above. The other cases find the field empty,
            // also where the complement flag overrides the coupon flag.
            EXPECT_EQ(d.MainTable->FieldByName(QStringLiteral("NUMERO_CUPOM_FISCAL"))->IsNull(), !c.cupom)
                << "the coupon columns are cleared unless the category references a coupon";
            // Clearing the coupon columns changes the record in memory. It is cancelled here so
            // that the window can close without asking to save.
            d.MainTable->Cancel();
            d.Cancela();
            d.B_Sair->click();
        });
    }
}

TEST_F(NotasFiscaisDetalhe, FreightModesByXmlVersionAndFreightIcms)
{
    // Each mode's description repeats its code, since arg replaces both places of the same marker:
    // 4 gives 'MODO 4'. That lets the text be checked against the code below.
    for (int m : {0, 1, 2, 3, 4, 5, 9})
        exec(QStringLiteral("INSERT INTO talvo_fis.modalidade_frete_nfe (codigo_modalidade_frete, descricao) VALUES (%1, 'MODO %1')").arg(m));
    struct Caso {
        const char* versao; // nullptr: not set
        const char* codigos;
    } casos[] = {{nullptr, "C,F,2,3,4,9"}, {"3.10", "C,F,2,3,4,9"}, {"4.00", "C,F,2,3,4,5,9"}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.versao ? c.versao : "null");
        exec(c.versao ? QStringLiteral("UPDATE talvo_ven.parametros SET versao_xml_nfe = '%1'").arg(QLatin1String(c.versao))
                      : QStringLiteral("UPDATE talvo_ven.parametros SET versao_xml_nfe = NULL"));
        ScriptedAnswerer respostas;
        abre(1001, respostas, [&](TF_NotasFiscaisDetalhe& d) {
            EXPECT_EQ(column(*d.Q_ModalidadeFrete, "CODIGO"), c.codigos);
            d.Q_ModalidadeFrete->First();
            // The code column has the letter C, but the description keeps the number from the
            // table in front of its text.
            EXPECT_EQ(d.Q_ModalidadeFrete->FieldByName(QStringLiteral("DESCRICAO"))->AsString(), "0 - MODO 0");
            d.MainTable->FieldByName(QStringLiteral("FRETE"))->SetAsFloat(1000);
            d.MainTable->FieldByName(QStringLiteral("ALIQUOTA_FRETE"))->SetAsFloat(12.5);
            d.CalculaIcmsFrete(d.DBEditFrete);
            // 12.5% of a freight of 1000 is 125.
            EXPECT_DOUBLE_EQ(d.MainTable->FieldByName(QStringLiteral("VALOR_ICMS_FRETE"))->AsFloat(), 125);
            d.MainTable->Cancel();
            d.Cancela();
            d.B_Sair->click();
        });
    }
}

// Customers 2 to 5 with block histories: the latest date decides, and on the same date the
// highest id.
class ConsultasCabecalho : public NotasFiscaisDetalhe {
protected:
    // The inherited set-up runs first and brings invoices, taxes and discounts; the rows here add
    // the customers that the lookups must accept or refuse.
    void SetUp() override
    {
        NotasFiscaisDetalhe::SetUp();
        // For customer 4 the blocking entry, id 6, is inserted before the unblocking one, id 5, so
        // neither insertion order nor date can give the right answer by chance. Customer 5 has no
        // link to representative 30, unlike customers 1 to 4.
        for (const char* sql : {
                 "INSERT INTO talvo_fin.cliente (codigo_cliente, razao_social, uf) VALUES (2, 'BLOQUEADO', 'SP')",
                 "INSERT INTO talvo_fin.cliente (codigo_cliente, razao_social, uf) VALUES (3, 'DESBLOQUEADO', 'PR')",
                 "INSERT INTO talvo_fin.cliente (codigo_cliente, razao_social, uf) VALUES (4, 'MESMO DIA BLOQUEADO', 'MT')",
                 "INSERT INTO talvo_fin.cliente (codigo_cliente, razao_social, uf) VALUES (5, 'OUTRO REPRESENTANTE', 'MS')",
                 "INSERT INTO talvo_fin.historico_bloqueio_cliente (id_historico_bloqueio, codigo_cliente, data, tipo) VALUES (1, 2, DATE '2026-01-01', 'D')",
                 "INSERT INTO talvo_fin.historico_bloqueio_cliente (id_historico_bloqueio, codigo_cliente, data, tipo) VALUES (2, 2, DATE '2026-02-01', 'B')",
                 "INSERT INTO talvo_fin.historico_bloqueio_cliente (id_historico_bloqueio, codigo_cliente, data, tipo) VALUES (3, 3, DATE '2026-01-01', 'B')",
                 "INSERT INTO talvo_fin.historico_bloqueio_cliente (id_historico_bloqueio, codigo_cliente, data, tipo) VALUES (4, 3, DATE '2026-02-01', 'D')",
                 "INSERT INTO talvo_fin.historico_bloqueio_cliente (id_historico_bloqueio, codigo_cliente, data, tipo) VALUES (6, 4, DATE '2026-02-01', 'B')",
                 "INSERT INTO talvo_fin.historico_bloqueio_cliente (id_historico_bloqueio, codigo_cliente, data, tipo) VALUES (5, 4, DATE '2026-02-01', 'D')",
                 "INSERT INTO talvo_fin.cliente_representante (codigo_cliente, codigo_representante) VALUES (1, 30)",
                 "INSERT INTO talvo_fin.cliente_representante (codigo_cliente, codigo_representante) VALUES (2, 30)",
                 "INSERT INTO talvo_fin.cliente_representante (codigo_cliente, codigo_representante) VALUES (3, 30)",
                 "INSERT INTO talvo_fin.cliente_representante (codigo_cliente, codigo_representante) VALUES (4, 30)",
             })
            exec(QString::fromLatin1(sql));
    }
};

TEST_F(ConsultasCabecalho, CustomerAndSupplierChecks)
{
    // A blocked customer keeps the typed code but not the rest: name, combined code and state
    // remain those of customer 1. An unknown code empties codes and name, yet leaves the state of
    // the earlier customer in place. Supplier codes fill the supplier column and leave the
    // customer column empty.
    struct Caso {
        const char* nome;
        int nota;
        int codigo;
        const char* mensagem; // nullptr: accepted
        const char* resultado; // CODIGO_CLIENTE|CODIGO_FORNECEDOR|CODIGO_CLIENTE_FORNECEDOR|NOME_CLIENTE_FORNECEDOR|ESTADO_CLIENTE
    } casos[] = {
        {"latest entry blocks", 1001, 2, "Não é possível realizar esta operação com um cliente bloqueado !", "2||1|CLIENTE UM LTDA|MS"},
        {"latest entry unblocks", 1001, 3, nullptr, "3||3|DESBLOQUEADO|PR"},
        {"same date, highest id blocks", 1001, 4, "Não é possível realizar esta operação com um cliente bloqueado !", "4||1|CLIENTE UM LTDA|MS"},
        {"unknown customer", 1001, 99, "Cliente Não Cadastrado !", "||||MS"},
        {"supplier found", 1004, 5, nullptr, "|5|5|FORNECEDOR CINCO SA|SP"},
        {"unknown supplier", 1004, 98, "Fornecedor Não Cadastrado !", "||||"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        ScriptedAnswerer respostas;
        QString resultado;
        abre(c.nota, respostas, [&](TF_NotasFiscaisDetalhe& d) {
            if (c.mensagem)
                respostas.answerMessage(ui::mrOk);
            // The field is taken from the edit's own binding, so the same line types a customer
            // code on invoice 1001 and a supplier code on invoice 1004. The exit handler is then
            // called by hand because no focus moves.
            d.MainTable->FieldByName(d.DBEdit5->DataField())->SetAsInteger(c.codigo);
            d.DBEdit5Exit(d.DBEdit5);
            QStringList v;
            for (const char* n : {"CODIGO_CLIENTE", "CODIGO_FORNECEDOR", "CODIGO_CLIENTE_FORNECEDOR", "NOME_CLIENTE_FORNECEDOR", "ESTADO_CLIENTE"})
                v << d.MainTable->FieldByName(QString::fromLatin1(n))->AsString();
            // The values are collected while the window is open, before the cancel below restores
            // the record, and compared after it has closed.
            resultado = v.join(u'|');
            d.MainTable->Cancel();
            d.Cancela();
            d.B_Sair->click();
        });
        if (c.mensagem) {
            // Exactly one message also shows that closing after the cancel asked nothing.
            ASSERT_EQ(respostas.messages().size(), 1u);
            EXPECT_EQ(respostas.messages()[0], erro(c.mensagem));
        } else {
            EXPECT_TRUE(respostas.messages().empty());
        }
        EXPECT_EQ(resultado, QString::fromUtf8(c.resultado));
    }
}

TEST_F(ConsultasCabecalho, CustomerSearchLeavesOutBlockedAndOtherRepresentativesCustomers)
{
    // Customers 2 and 4 are blocked and are missing under both methods. Customer 5 is left out
    // under METODO_B for lack of a link to the representative, and is listed under METODO_C, where
    // that restriction does not apply.
    struct Caso {
        const char* metodo;
        const char* codigos;
    } casos[] = {{"METODO_B", "1,3"}, {"METODO_C", "1,3,5"}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.metodo);
        exec("DELETE FROM talvo.config_talvo");
        exec(QStringLiteral("INSERT INTO talvo.config_talvo (calculo_faturamento) VALUES ('%1')").arg(QLatin1String(c.metodo)));
        ScriptedAnswerer respostas;
        QString codigos;
        abre(1001, respostas, [&](TF_NotasFiscaisDetalhe& d) {
            respostas.driveModal<framework::TF_PesquisaGlobal5>([&](framework::TF_PesquisaGlobal5& p) {
                QStringList lista;
                // The code is the third column of the search. The list is sorted before joining
                // because the order of the rows is not what is being tested.
                for (p.Query->First(); !p.Query->Eof(); p.Query->Next())
                    lista << p.Query->Fields()[2]->AsString();
                lista.sort();
                codigos = lista.join(u',');
                // Closing without a choice leaves the invoice unchanged, so the detail window can
                // close right after.
                p.close();
            });
            d.b_cliente->Click();
            d.B_Sair->click();
        });
        EXPECT_EQ(codigos, c.codigos);
    }
}

TEST_F(ConsultasCabecalho, EquipmentCheck)
{
    exec("INSERT INTO talvo_fin.pdv (sequencial_pdv, codigo_pdv, nome_pdv, codigo_empresa) VALUES (7, 'ECF1', 'CAIXA 1', 1)");
    exec("INSERT INTO talvo_fin.pdv (sequencial_pdv, codigo_pdv, nome_pdv, codigo_empresa) VALUES (8, 'ECF2', 'OUTRA EMPRESA', 2)");
    // ECF1 belongs to the invoice's company and is accepted. ECF2 exists but belongs to company 2,
    // so it is treated as not registered. An empty code clears the equipment without a warning.
    struct Caso {
        const char* codigo;
        bool aviso;
        const char* resultado; // SEQUENCIAL_PDV|NOME_PDV
    } casos[] = {{"ECF1", false, "7|CAIXA 1"}, {"ECF2", true, "|"}, {"", false, "|"}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.codigo);
        ScriptedAnswerer respostas;
        QString resultado;
        abre(1001, respostas, [&](TF_NotasFiscaisDetalhe& d) {
            // Old values are planted first, so that empty fields at the end prove a real clearing
            // and not a record that was empty all along.
            d.MainTable->FieldByName(QStringLiteral("SEQUENCIAL_PDV"))->SetAsInteger(99);
            d.MainTable->FieldByName(QStringLiteral("NOME_PDV"))->SetAsString(QStringLiteral("ANTIGO"));
            d.MainTable->FieldByName(QStringLiteral("CODIGO_PDV"))->SetAsString(QString::fromLatin1(c.codigo));
            if (c.aviso)
                respostas.answerMessage(ui::mrOk);
            bool abortou = false;
            // A refused code ends the handler with a SilentAbort after the message. Calling the
            // handler directly means that the exception has to be caught here, or it would leave
            // the step before the window is closed.
            try {
                d.DBEditCodigoPdvExit(d.DBEditCodigoPdv);
            } catch (const ui::SilentAbort&) {
                abortou = true;
            }
            EXPECT_EQ(abortou, c.aviso);
            // For a refused code both fields must be empty although the handler ended with an
            // exception, so the clearing takes effect regardless of the abort.
            resultado = d.MainTable->FieldByName(QStringLiteral("SEQUENCIAL_PDV"))->AsString() + u'|'
                      + d.MainTable->FieldByName(QStringLiteral("NOME_PDV"))->AsString();
            d.MainTable->Cancel();
            d.Cancela();
            d.B_Sair->click();
        });
        EXPECT_EQ(resultado, QString::fromLatin1(c.resultado));
        if (c.aviso) {
            ASSERT_EQ(respostas.messages().size(), 1u);
            EXPECT_EQ(respostas.messages()[0],
                      ui::dialogMessage(QStringLiteral("ATENÇÃO: Equipamento ECF não cadastro. Por favor verifique!"), ui::mtWarning, {ui::mbOK}));
        }
    }
}

TEST_F(ConsultasCabecalho, CodeFieldsFetchTheirNamesAndTheCategoryItsPanels)
{
    exec("INSERT INTO talvo_ven.transportadora (sequencial_transportadora, razao_social) VALUES (8, 'TRANSPORTES OITO')");
    exec("INSERT INTO talvo_fin.indice (codigo_indice, descricao) VALUES (2, 'DOLAR')");
    exec("INSERT INTO talvo_pec.propriedade_rural (id_propriedade_rural, id_entidade, descricao) VALUES (3, 1, 'FAZENDA TRES')");
    exec("INSERT INTO talvo_ven.categoria_pedido (sequencial_categoria_pedido, descricao, cupom_fiscal_referenciado) VALUES (71, 'CUPOM', 1)");
    ScriptedAnswerer respostas;
    abre(1001, respostas, [&](TF_NotasFiscaisDetalhe& d) {
        // Reads the record and not the edit, so the checks see what the lookup stored.
        auto nome = [&](const char* c) { return d.MainTable->FieldByName(QString::fromLatin1(c))->AsString(); };
        d.MainTable->FieldByName(QStringLiteral("SEQUENCIAL_TRANSPORTADORA"))->SetAsInteger(8);
        // Goes through the event attached to the edit instead of a named method, so it also proves
        // that the lookup is connected to that field.
        d.DBEditTransportadora->OnExit(d.DBEditTransportadora);
        EXPECT_EQ(nome("RAZAO_SOCIAL_TRANSPORTADORA"), "TRANSPORTES OITO");
        d.MainTable->FieldByName(QStringLiteral("SEQUENCIAL_TRANSPORTADORA"))->SetAsInteger(9);
        // The same field now has a code with no row. The name of the earlier carrier must not stay
        // beside it.
        d.DBEditTransportadora->OnExit(d.DBEditTransportadora);
        EXPECT_EQ(nome("RAZAO_SOCIAL_TRANSPORTADORA"), "") << "an unknown code empties the name";

        // The currency chosen in the search.
        respostas.driveModal<framework::TF_PesquisaGlobal5>([&](framework::TF_PesquisaGlobal5& p) {
            EXPECT_EQ(column(*p.Query, "Código"), "1,2");
            ASSERT_TRUE(p.Query->Locate(QStringLiteral("Código"), 2));
            p.B_OK->click();
        });
        // The search step is registered before the click because the search window is modal.
        // Confirming the row brings both the code and the description into the invoice.
        d.b_indice->Click();
        EXPECT_EQ(nome("CODIGO_INDICE"), "2");
        EXPECT_EQ(nome("DESCRICAO_INDICE"), "DOLAR");

        d.MainTable->FieldByName(QStringLiteral("UF"))->SetAsString(QStringLiteral("MS"));
        d.DBEditUF->OnExit(d.DBEditUF);
        EXPECT_EQ(nome("DESCRICAO_UF"), "MATO GROSSO DO SUL");

        // The rural property is named only while the invoice is not issued.
        d.MainTable->FieldByName(QStringLiteral("ID_PROPRIEDADE_RURAL"))->SetAsInteger(3);
        d.DBEditPropriedadeExit(nullptr);
        EXPECT_EQ(nome("DESCRICAO"), "") << "invoice 1 is issued";
        // With situation G the very same code is resolved, so the situation alone makes the
        // difference between the two calls.
        d.MainTable->FieldByName(QStringLiteral("SITUACAO"))->SetAsString(QStringLiteral("G"));
        d.DBEditPropriedadeExit(nullptr);
        EXPECT_EQ(nome("DESCRICAO"), "FAZENDA TRES");

        d.MainTable->FieldByName(QStringLiteral("SEQUENCIAL_CATEGORIA_PEDIDO"))->SetAsInteger(71);
        // Choosing the category by hand must have the same effect as opening an invoice that
        // already has it: the coupon panel appears and the height goes to 741.
        d.DBEditCategoria->OnExit(d.DBEditCategoria);
        EXPECT_EQ(nome("DESCRICAO_CATEGORIA"), "CUPOM");
        EXPECT_EQ(d.height(), 741);
        EXPECT_TRUE(d.PainelCupomFiscal->isVisibleTo(&d));
        // Many fields were changed without the intention of saving them, so the record is
        // cancelled before closing.
        d.MainTable->Cancel();
        d.Cancela();
        d.B_Sair->click();
    });
}

TEST_F(ConsultasCabecalho, ReferenceNoteSearchAndNumberCheck)
{
    // Customer 3 names customer 1's registration as its head office, so the two belong together,
    // while customer 5 is unrelated. Invoice 1011 of customer 3 should therefore be offered and
    // 1012 of customer 5 should not. Invoice 1013 is customer 1's own, but its situation R keeps
    // it out.
    exec("UPDATE talvo_fin.cliente SET cgc = '12.345.678/0001-00' WHERE codigo_cliente = 1");
    exec("UPDATE talvo_fin.cliente SET cgc = '12.345.678/0002-91', cgc_matriz = '12.345.678/0001-00' WHERE codigo_cliente = 3");
    exec("UPDATE talvo_fin.cliente SET cgc = '99.999.999/0001-99' WHERE codigo_cliente = 5");
    exec("INSERT INTO talvo_mat.nota_saida (sequencial_nota_saida, nota_saida, codigo_empresa, codigo_cliente, especie, serie, situacao, id_nota_fiscal) VALUES (11, 1011, 1, 3, 'NFE', '1', 'I', 111)");
    exec("INSERT INTO talvo_mat.nota_saida (sequencial_nota_saida, nota_saida, codigo_empresa, codigo_cliente, especie, serie, situacao, id_nota_fiscal) VALUES (12, 1012, 1, 5, 'NFE', '1', 'I', 112)");
    exec("INSERT INTO talvo_mat.nota_saida (sequencial_nota_saida, nota_saida, codigo_empresa, codigo_cliente, especie, serie, situacao, id_nota_fiscal) VALUES (13, 1013, 1, 1, 'NFE', '1', 'R', 113)");
    ScriptedAnswerer respostas;
    abre(1001, respostas, [&](TF_NotasFiscaisDetalhe& d) {
        // The search window is one shared object, so its size before the call is noted. This
        // search enlarges it, and other searches would inherit that size if it were not restored.
        framework::TF_PesquisaGlobal5* janela = framework::F_PesquisaGlobal5;
        ASSERT_NE(janela, nullptr);
        const QSize antes = janela->size();
        const int palavraAntes = janela->Word_Search->width();
        // The cancelled search comes first, so that the choice made in the second pass is what the
        // later checks find. The size must be restored in both passes.
        for (bool escolhe : {false, true}) {
            SCOPED_TRACE(escolhe ? "chosen" : "cancelled");
            QString ids;
            respostas.driveModal<framework::TF_PesquisaGlobal5>([&](framework::TF_PesquisaGlobal5& p) {
                // The layout keeps the window at least as wide as its controls need.
                EXPECT_EQ(p.height(), 513);
                EXPECT_GE(p.width(), 693);
                EXPECT_EQ(p.Word_Search->width(), 439);
                QStringList lista;
                for (p.Query->First(); !p.Query->Eof(); p.Query->Next())
                    lista << p.Query->FieldByName(QStringLiteral("Id Nota"))->AsString();
                lista.sort();
                ids = lista.join(u',');
                if (escolhe) {
                    ASSERT_TRUE(p.Query->Locate(QStringLiteral("Id Nota"), 104));
                    p.B_OK->click();
                } else {
                    p.close();
                }
            });
            d.b_notaReferenciaClick(nullptr);
            // Ids 101 to 104 come from the base data and 111 from customer 3. The unrelated 112
            // and the 113 in situation R are absent.
            EXPECT_EQ(ids, "101,102,103,104,111");
            EXPECT_EQ(janela->size(), antes);
            EXPECT_EQ(janela->Word_Search->width(), palavraAntes);
        }
        // Joins the three typed parts of the reference and the id they resolve to, so each step
        // can be checked in one comparison.
        auto referencia = [&] {
            QStringList v;
            for (const char* n : {"ESPECIE_REFERENCIADA", "SERIE_REFERENCIADA", "NUMERO_NOTA_REFERENCIADA", "ID_NOTA_FISCAL_REFERENCIA"})
                v << d.MainTable->FieldByName(QString::fromLatin1(n))->AsString();
            return v.join(u'|');
        };
        EXPECT_EQ(referencia(), "NFE|1|1004|104");
        // The search leaves its registration numbers in this table under key 0. Finding a single
        // row after two searches shows that they do not pile up.
        EXPECT_EQ(rows("SELECT caracter FROM talvo.clausula_in WHERE chave = 0"), "12.345.678/0001-00");

        // Typed number with species and series: found, then not found.
        d.MainTable->FieldByName(QStringLiteral("NUMERO_NOTA_REFERENCIADA"))->SetAsInteger(1002);
        // Species and series are still those of the chosen invoice, so changing the number alone
        // to 1002 is enough to resolve id 102.
        d.DBEditNotaReferenciadaExit(nullptr);
        EXPECT_EQ(referencia(), "NFE|1|1002|102");
        d.MainTable->FieldByName(QStringLiteral("NUMERO_NOTA_REFERENCIADA"))->SetAsInteger(9999);
        respostas.answerMessage(ui::mrOk);
        // The failed lookup tells the user and keeps both the typed 9999 and the earlier id 102;
        // the answer has to be scripted before the call.
        d.DBEditNotaReferenciadaExit(nullptr);
        EXPECT_EQ(referencia(), "NFE|1|9999|102") << "a number not found leaves the reference as it was";
        ASSERT_EQ(respostas.messages().size(), 1u);
        EXPECT_EQ(respostas.messages()[0],
                  ui::dialogMessage(QStringLiteral("Nota de Referência não encontrada!"), ui::mtInformation, {ui::mbOK}));
        // An empty number is not a failed search: the id is cleared as well, species and series
        // stay, and no message is expected.
        d.MainTable->FieldByName(QStringLiteral("NUMERO_NOTA_REFERENCIADA"))->Clear();
        d.DBEditNotaReferenciadaExit(nullptr);
        EXPECT_EQ(referencia(), "NFE|1||");
        d.MainTable->Cancel();
        d.Cancela();
        d.B_Sair->click();
    });
}

// The tax window on invoice 1's ICMS row with the given tax type and kind.
class TributacaoDetalhe : public NotasFiscaisDetalhe {
protected:
    // The row is changed in the table before the window opens, because the show step reads tax
    // type and kind from there. Whatever the step does afterwards is cancelled, so a step may
    // alter fields freely and the detail window closes without a validation.
    void naLinha(int imposto, int tributacao, const std::function<void(TF_NotasFiscaisTributacaoDetalhe&)>& passo)
    {
        exec(QStringLiteral("UPDATE talvo_fis.tributacao_saida SET codigo_tipo_imposto = %1, codigo_tipo_tributacao = %2 "
                            "WHERE sequencial_tributacao_saida = 2")
                 .arg(imposto)
                 .arg(tributacao));
        ScriptedAnswerer respostas;
        abre(1001, respostas, [&](TF_NotasFiscaisDetalhe& d) {
            // Registered before the button is clicked, since the tax window is modal and runs
            // inside that click.
            respostas.driveModal<TF_NotasFiscaisTributacaoDetalhe>([&](TF_NotasFiscaisTributacaoDetalhe& t) {
                passo(t);
                t.MainTable->Cancel();
                t.B_Sair->click();
            });
            // The button acts on the current row of the summary, so the ICMS row with key 2 must
            // be made current first.
            ASSERT_TRUE(d.Q_Tributacao_Saida->Locate(QStringLiteral("SEQUENCIAL_TRIBUTACAO_SAIDA"), 2));
            d.B_Modifica_Trib->click();
            d.B_Sair->click();
        });
    }
    // Base is the palette role for the background of text entry widgets, which is where the edits
    // show their state.
    static QColor cor(QWidget* w) { return w->palette().color(QPalette::Base); }
};

TEST_F(TributacaoDetalhe, ShowEnablesTheFieldsByKindAndTaxType)
{
    const QColor branco{255, 255, 255}, menu{240, 240, 240}, borda{244, 247, 252};
    struct Caso {
        // The kind is a stored code, while the radio position counts from 0 and skips a code: 1, 2
        // and 3 give positions 0, 1 and 2, but 5 gives position 3.
        int imposto, tributacao;
        int posicao;           // after the show
        const char* legenda;
        // The corresponding rate is enabled for ICMS and IPI when the kind is 2 or 3. The
        // substitution option is available for ICMS and disabled for the other taxes tried here.
        bool aliquota, valor, correspondente, substituicao;
        QColor corAliquota;
    } casos[] = {
        {1, 1, 0, "Base Cálculo", true, true, false, true, branco},
        {1, 2, 1, "Valor Isentas", false, false, true, true, menu},
        {2, 3, 2, "Valor Outras", false, false, true, false, menu},
        {1, 5, 3, "Base Cálculo", false, true, false, true, borda},
        // IPI cannot be under substitution: back to "Tributado", the rate as position 3 left it.
        {2, 5, 0, "Base Cálculo", false, true, false, false, borda},
        // Other taxes leave the corresponding rate as built.
        {5, 2, 1, "Valor Isentas", false, false, false, false, menu},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(testing::Message() << c.imposto << "/" << c.tributacao);
        naLinha(c.imposto, c.tributacao, [&](TF_NotasFiscaisTributacaoDetalhe& t) {
            // For IPI stored with kind 5 this is 0 and not 3, as the show step moves the choice
            // back while the rate keeps the state and colour of the earlier position.
            EXPECT_EQ(t.DBRadioGroup1->ItemIndex(), c.posicao);
            EXPECT_EQ(t.LabelBase->text(), QString::fromUtf8(c.legenda));
            EXPECT_EQ(t.DBEditAliquota->isEnabled(), c.aliquota);
            EXPECT_EQ(cor(t.DBEditAliquota), c.corAliquota);
            EXPECT_EQ(t.DBEditValor->isEnabled(), c.valor);
            EXPECT_EQ(t.DBEditAliquotaCorresp->isEnabled(), c.correspondente);
            EXPECT_EQ(t.DBRadioGroup1->ItemEnabled(3), c.substituicao);
        });
    }
}

TEST_F(TributacaoDetalhe, ClicksZeroTheValuesAndDifferFromTheShowRules)
{
    const QColor menu{240, 240, 240};
    naLinha(1, 1, [&](TF_NotasFiscaisTributacaoDetalhe& t) {
        db::DataSet* q = t.MainTable;
        // Editing a taxed row: the value follows the rate at once, unrounded.
        q->FieldByName("ALIQUOTA")->SetAsFloat(12.345);
        t.CalculaImpostoDebitado();
        EXPECT_DOUBLE_EQ(q->FieldByName("IMPOSTO_DEBITADO")->AsFloat(), 123.45);

        // Changing the position from code is followed by an explicit call to the click event, so
        // that the rules of a user's click run and not just those of the show step.
        auto clica = [&](int posicao) {
            t.DBRadioGroup1->SetItemIndex(posicao);
            t.DBRadioGroup1->OnClick(t.DBRadioGroup1);
        };
        // From "Tributado" straight to "Outras": rate and value become 0, but the rate edit stays
        // enabled. The show step with the same kind would have disabled it, so the result of a
        // click depends on the position before it.
        clica(2);
        EXPECT_EQ(t.LabelBase->text(), "Valor Outras");
        EXPECT_EQ(q->FieldByName("ALIQUOTA")->AsFloat(), 0);
        EXPECT_EQ(q->FieldByName("IMPOSTO_DEBITADO")->AsFloat(), 0);
        EXPECT_TRUE(t.DBEditAliquota->isEnabled()) << "Outras leaves the rate as Tributado left it";
        EXPECT_FALSE(t.DBEditValor->isEnabled());
        EXPECT_TRUE(t.DBEditAliquotaCorresp->isEnabled()) << "ICMS with Outras";

        // A value is put in first so that the next click has something to clear.
        q->FieldByName("ALIQUOTA_ICMS_CORRESP")->SetAsFloat(7);
        clica(3);
        EXPECT_FALSE(t.DBEditAliquota->isEnabled());
        EXPECT_EQ(cor(t.DBEditAliquota), menu) << "the click colours it clMenu, the show another colour";
        EXPECT_TRUE(t.DBEditValor->isEnabled());
        EXPECT_FALSE(t.DBEditAliquotaCorresp->isEnabled());
        EXPECT_TRUE(q->FieldByName("ALIQUOTA_ICMS_CORRESP")->IsNull()) << "cleared outside Isentas/Outras";

        // Returning to "Tributado" enables the rate again, undoing what the substitution click
        // disabled.
        clica(0);
        EXPECT_TRUE(t.DBEditAliquota->isEnabled());
        q->FieldByName("BASE_CALCULO")->SetAsFloat(50);
        q->FieldByName("CODIGO_TIPO_TRIBUTACAO")->SetAsInteger(3);
        t.CalculaImpostoDebitado();
        EXPECT_EQ(q->FieldByName("IMPOSTO_DEBITADO")->AsFloat(), 0) << "only a taxed row has a value";
    });
}

// The customer's state selects the kind of nature: MS gives the one marked DE, SP the one marked
// FE and EX the one marked EI. Nature 1101 is marked DE as well but is an incoming operation, so
// its absence from the MS case shows that the direction is filtered too.
TEST_F(TributacaoDetalhe, NatureSearchListsTheNaturesOfTheInvoicesStates)
{
    exec("INSERT INTO talvo_mat.natureza_operacao (codigo_natureza_operacao, nome, operacao, tipo_natureza) VALUES (7101, 'EXPORTACAO', 'S', 'EI')");
    exec("INSERT INTO talvo_mat.natureza_operacao (codigo_natureza_operacao, nome, operacao, tipo_natureza) VALUES (1101, 'COMPRA', 'E', 'DE')");
    struct Caso {
        const char* ufCliente;
        const char* codigos;
        // The first column of the search is named differently, "Nome" for MS and "Descrição" for
        // the other two, so the title also tells which form of the search was opened.
        const char* titulo;
    } casos[] = {{"MS", "5101", "Nome"}, {"SP", "6101", "Descrição"}, {"EX", "7101", "Descrição"}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.ufCliente);
        exec(QStringLiteral("UPDATE talvo_fin.cliente SET uf = '%1'").arg(QString::fromLatin1(c.ufCliente)));
        naLinha(1, 1, [&](TF_NotasFiscaisTributacaoDetalhe& t) {
            // The answerer inside naLinha is not reachable from the step, so the search window
            // gets one of its own, set up before the click.
            ScriptedAnswerer pesquisa;
            QString codigos, titulo;
            pesquisa.driveModal<framework::TF_PesquisaGlobal5>([&](framework::TF_PesquisaGlobal5& p) {
                codigos = column(*p.Query, "Código");
                titulo = p.Query->Fields()[0]->FieldName();
                p.close();
            });
            t.b_natureza->Click();
            EXPECT_EQ(codigos, c.codigos);
            EXPECT_EQ(titulo, QString::fromUtf8(c.titulo));
            // The row had nature 5101 on opening and must still have it, also in the cases where
            // the search did not list that nature.
            EXPECT_EQ(t.MainTable->FieldByName("CODIGO_NATUREZA_OPERACAO")->AsInteger(), 5101) << "a cancelled search changes nothing";
        });
    }
}

TEST_F(TributacaoDetalhe, SavingWithoutAChangeAsksForNoValidation)
{
    ScriptedAnswerer respostas;
    abre(1001, respostas, [&](TF_NotasFiscaisDetalhe& d) {
        respostas.driveModal<TF_NotasFiscaisTributacaoDetalhe>([&](TF_NotasFiscaisTributacaoDetalhe& t) {
            // Saves at once with no field changed; this is the step's last act.
            t.B_Grava->click();
        });
        ASSERT_TRUE(d.Q_Tributacao_Saida->Locate(QStringLiteral("SEQUENCIAL_TRIBUTACAO_SAIDA"), 2));
        d.B_Modifica_Trib->click();
        // The flag follows a real change and not the use of the save button, so closing brings no
        // validation.
        EXPECT_FALSE(d.alterou_tributacao);
        d.B_Sair->click();
    });
    // The rows must read exactly as they were seeded, which shows that the save without a change
    // altered nothing.
    EXPECT_EQ(tributacao(1), "2|2|5101|300|0|0;1|1|5101|1000|12|120;1|1|9999|10|12|1,2");
}

} // namespace
} // namespace talvo::test
