// The installment generator of the payable title editor: numbering, the three due-date
// rules, the entry invoice's rest on the last round, the forecast origin, the copied
// cost split, the duplicate stop and the insert right.

#include "finance/payables/TituloPagarRegras.h"
#include "finance/payables/U_GerarParcelasContasPagar.h"
#include "finance/payables/U_Titulo_Pagar.h"
#include "finance/payables/U_Titulo_Pagar_Detalhe.h"
#include "tests/finance/payables/PayablesFixture.h"

#include <functional>

namespace talvo::test {
namespace {

using finance::payables::TF_GerarParcelasContasPagar;
using finance::payables::TF_Titulo_Pagar;
using finance::payables::TF_Titulo_Pagar_Detalhe;
using ui::testing::ScriptedAnswerer;

// Fixture for the installment generator. Tests fill the generator dialog opened from title 1 and
// then read the titles created, which are told apart from the prepared ones by keys of 50 and
// above.
class PayableInstallments : public PayablesFixture {
protected:
    // Pins title 1's due date, from which the day projection counts. Expected dates such as
    // 09/02/2027, thirty days after 10/01/2027, would otherwise change with the day of the run.
    void SetUp() override
    {
        PayablesFixture::SetUp();
        exec("UPDATE talvo_fin.titulo_pagar SET data_vencimento_original = TO_DATE('10/01/2027','DD/MM/YYYY'), "
             "data_vencimento = TO_DATE('10/01/2027','DD/MM/YYYY') WHERE sequencial_titulo_pagar = 1");
    }

    // Opens title 1, presses "G&erar Parcelas", lets `prepara` fill the dialog and
    // presses "&OK" with the messages answered by `respostasOk`; returns the key the
    // editor shows afterwards.
    double gera(const std::function<void(TF_GerarParcelasContasPagar&)>& prepara, ScriptedAnswerer& respostas,
                const std::vector<int>& respostasOk = {ui::mrYes, ui::mrOk})
    {
        // -1 matches no title key, so an editor script that did not run shows up in the comparison
        // of the returned key.
        double mostrado = -1;
        editaTitulo(1, respostas, [&](TF_Titulo_Pagar&, TF_Titulo_Pagar_Detalhe& e) {
            respostas.driveModal<TF_GerarParcelasContasPagar>([&](TF_GerarParcelasContasPagar& d) {
                prepara(d);
                // The answers are queued after `prepara` and right before OK, so the first one
                // goes to the first message that OK raises. A test that stops earlier passes a
                // shorter list.
                for (int r : respostasOk)
                    respostas.answerMessage(r);
                d.B_OK->click();
                // The dialog is left through its exit button in every test, also after a refusal,
                // so the same script serves success and failure.
                d.B_Sair->click();
            });
            e.b_parcela->click();
            // Read after the generator has closed, because a successful run moves the editor to
            // the last title made.
            mostrado = e.MainTable->FieldByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR"))->AsFloat();
        });
        return mostrado;
    }

    // Lists the generated titles in key order, which is the order they were made in, and gives an
    // empty text when there are none. A title prepared by a test must have a key below 50 to stay
    // out.
    QString novos()
    {
        return rows(QStringLiteral("SELECT numero_titulo, TO_CHAR(data_vencimento,'DD/MM/YYYY'), "
                                   "TO_CHAR(data_vencimento_original,'DD/MM/YYYY'), valor, origem FROM "
                                   "talvo_fin.titulo_pagar WHERE sequencial_titulo_pagar >= 50 ORDER BY "
                                   "sequencial_titulo_pagar"));
    }
};

// Each case generates from title 1 and compares number, both due dates, value and origin of every
// new title, then the messages, then the key the editor ends on.
TEST_F(PayableInstallments, NumbersDatesAndValuesOfEachRule)
{
    struct Caso {
        const char* nome;
        const char* numero;
        const char* preparo; // run before the editor opens; "" for none
        const char* quantidade;
        int regra;           // 0 "Data Fixa", 1 "Dia Fixo", 2 "Projeção Dias"
        const char* vencimento; // reference date typed for "Data Fixa" and "Dia Fixo"
        QString esperado;
    };
    // The number is cut at the separators and its second part counted up, then joined with "-" and
    // "/": NF10/1/3 gives NF10-2/3. A part that is not a number counts from 0, so A-B-C gives
    // A-1/C. Without a separator the first part is empty, and 12345 becomes -12346. With an
    // invoice, the last round takes what the title and earlier rounds leave: 2500 - 1000 - 1000 =
    // 500. When nothing is left, as with 2000, the value stays 1000.
    const std::vector<Caso> casos = {
        {"three by 30 days", "NF10-1", "", "3", 2, nullptr,
         "NF10-2|09/02/2027|09/02/2027|1000|D;NF10-3|11/03/2027|11/03/2027|1000|D;"
         "NF10-4|10/04/2027|10/04/2027|1000|D"},
        {"a suffix after the installment", "NF10/1/3", "", "2", 2, nullptr,
         "NF10-2/3|09/02/2027|09/02/2027|1000|D;NF10-3/3|11/03/2027|11/03/2027|1000|D"},
        {"no separator", "12345", "", "1", 2, nullptr, "-12346|09/02/2027|09/02/2027|1000|D"},
        {"a non-numeric installment part", "A-B-C", "", "2", 2, nullptr,
         "A-1/C|09/02/2027|09/02/2027|1000|D;A-2/C|11/03/2027|11/03/2027|1000|D"},
        {"fixed day from the last of January", "NF10-1", "", "2", 1, "31/01/2027",
         "NF10-2|28/02/2027|28/02/2027|1000|D;NF10-3|31/03/2027|31/03/2027|1000|D"},
        {"fixed date", "NF10-1", "", "2", 0, "15/05/2027",
         "NF10-2|15/05/2027|15/05/2027|1000|D;NF10-3|15/05/2027|15/05/2027|1000|D"},
        {"count 0", "NF10-1", "", "0", 2, nullptr, ""},
        {"an invoice of 2500: its rest on the last round", "NF10-1",
         "INSERT INTO talvo_mat.nota_entrada (sequencial_nota_entrada, valor_total) VALUES (70, 2500); "
         "UPDATE talvo_fin.titulo_pagar SET sequencial_nota_entrada = 70 WHERE sequencial_titulo_pagar = 1",
         "2", 2, nullptr, "NF10-2|09/02/2027|09/02/2027|1000|D;NF10-3|11/03/2027|11/03/2027|500|D"},
        {"an invoice of 3500", "NF10-1",
         "INSERT INTO talvo_mat.nota_entrada (sequencial_nota_entrada, valor_total) VALUES (71, 3500); "
         "UPDATE talvo_fin.titulo_pagar SET sequencial_nota_entrada = 71 WHERE sequencial_titulo_pagar = 1",
         "2", 2, nullptr, "NF10-2|09/02/2027|09/02/2027|1000|D;NF10-3|11/03/2027|11/03/2027|1500|D"},
        {"a fully covered invoice", "NF10-1",
         "INSERT INTO talvo_mat.nota_entrada (sequencial_nota_entrada, valor_total) VALUES (72, 2000); "
         "UPDATE talvo_fin.titulo_pagar SET sequencial_nota_entrada = 72 WHERE sequencial_titulo_pagar = 1",
         "2", 2, nullptr, "NF10-2|09/02/2027|09/02/2027|1000|D;NF10-3|11/03/2027|11/03/2027|1000|D"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        exec(QStringLiteral("DELETE FROM talvo_fin.titulo_pagar WHERE sequencial_titulo_pagar >= 50"));
        // Clearing the invoice link matters as much as setting the number: the link made by one
        // invoice case would otherwise set the last value of the next.
        exec(QStringLiteral("UPDATE talvo_fin.titulo_pagar SET numero_titulo = '%1', sequencial_nota_entrada = NULL "
                            "WHERE sequencial_titulo_pagar = 1")
                 .arg(QString::fromLatin1(c.numero)));
        // Runs after the reset above, which would undo its link. The statements are split at "; ",
        // so that pair of characters must not occur inside one of them.
        if (*c.preparo)
            for (const QString& sql : QString::fromUtf8(c.preparo).split(QStringLiteral("; ")))
                exec(sql);
        ScriptedAnswerer respostas;
        const double mostrado = gera(
            [&](TF_GerarParcelasContasPagar& d) {
                d.Edit1->setText(QString::fromLatin1(c.quantidade));
                // "Dia Fixo" keeps the day of the reference date, cut to the length of each month:
                // from 31/01/2027 it gives 28/02 and then 31/03, not 28/03. "Data Fixa" gives
                // every installment the same date, and "Projeção Dias" adds 30 days a round, so
                // the reference date is left unset for it.
                d.VuvoduRadioGroup1->SetItemIndex(c.regra);
                if (c.vencimento)
                    d.cxDateEdit1->setDate(QDate::fromString(QString::fromLatin1(c.vencimento), QStringLiteral("dd/MM/yyyy")));
            },
            respostas);
        EXPECT_EQ(novos(), c.esperado);
        EXPECT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
        errors.clear();
        // Both messages are expected in every case, count 0 included: it creates no title, yet
        // asks for confirmation and reports success like the others.
        const std::vector<ui::Message> esperadas = {
            ui::dialogMessage(QStringLiteral("Confirma a criação das parcelas?"), ui::mtInformation, ui::mbYesNo),
            ui::dialogMessage(QStringLiteral("Parcelas geradas com sucesso !"), ui::mtInformation, {ui::mbOK})};
        EXPECT_EQ(respostas.messages(), esperadas);
        // The editor shows the last installment made, or the title itself.
        const QString ultimo = rows(QStringLiteral("SELECT NVL(MAX(sequencial_titulo_pagar), 1) FROM "
                                                   "talvo_fin.titulo_pagar WHERE sequencial_titulo_pagar >= 50"));
        // With no title made the query falls back to 1, the key of the title being edited, which
        // is what count 0 must show.
        EXPECT_EQ(QString::number(mostrado), ultimo);
        exec("DELETE FROM talvo_mat.nota_entrada");
    }
}

// Choosing the second origin opens a panel with the company place and the emission date. The new
// title takes both from there, has origin P instead of D, and still gets supplier 10 from title 1.
TEST_F(PayableInstallments, AForecastTakesThePlaceAndEmissionChosen)
{
    ScriptedAnswerer respostas;
    gera(
        [&](TF_GerarParcelasContasPagar& d) {
            d.Edit1->setText(QStringLiteral("1"));
            d.cxRadioGroup1->SetItemIndex(1);
            EXPECT_FALSE(d.Panel2->isHidden());
            EXPECT_EQ(d.EditEmpresaLocal->text(), QStringLiteral("1"));
            EXPECT_EQ(d.Label10->text(), QStringLiteral("FRIGORIFICO UM"));
            d.EditEmpresaLocal->setText(QStringLiteral("2"));
            // Setting the text does not fire the exit event, so it is called by hand; it looks up
            // the name for the new code and changes the label from FRIGORIFICO UM to AGRO DOIS.
            d.EditEmpresaLocalExit();
            EXPECT_EQ(d.Label10->text(), QStringLiteral("AGRO DOIS"));
            d.cxDateEdit2->setDate(QDate(2027, 1, 5));
        },
        respostas);
    EXPECT_EQ(rows(QStringLiteral("SELECT numero_titulo, origem, TO_CHAR(data_emissao,'DD/MM/YYYY'), "
                                  "codigo_empresa_local, codigo_fornecedor, usuario_criacao FROM talvo_fin.titulo_pagar "
                                  "WHERE sequencial_titulo_pagar >= 50")),
              QStringLiteral("A-101|P|05/01/2027|2|10|VENDAS"));
}

// The emission date is checked after the confirmation, so the user answers Yes first and then
// meets the error. The second mrOk therefore closes the error message, not the one for success.
TEST_F(PayableInstallments, AForecastWithoutEmissionCreatesNothing)
{
    ScriptedAnswerer respostas;
    gera(
        [&](TF_GerarParcelasContasPagar& d) {
            d.Edit1->setText(QStringLiteral("2"));
            d.cxRadioGroup1->SetItemIndex(1);
            // The minimum date of the edit is how an empty emission is expressed here.
            d.cxDateEdit2->setDate(d.cxDateEdit2->minimumDate());
        },
        respostas, {ui::mrYes, ui::mrOk});
    EXPECT_EQ(novos(), QString());
    // An ASSERT, because the next line reads element 1 and would go past the end of a shorter
    // list.
    ASSERT_EQ(respostas.messages().size(), 2u);
    EXPECT_EQ(respostas.messages()[1],
              ui::dialogMessage(QStringLiteral("É necessário informar data de Emissão!  "), ui::mtError, {ui::mbOK}));
}

// Each installment of 1000 gets its own copy of title 1's cost split, and the copied rows must add
// up to 1000 even when the original rows do not.
TEST_F(PayableInstallments, TheSplitCopyAddsUpToTheInstallmentOnItsLastRow)
{
    struct Caso {
        const char* nome;
        int primeira, segunda; // values of the split rows of the title of 1000
        const char* esperado;
    };
    // The last row takes the difference: 700 + 200 gives 700 and 1000 - 700 = 300. With 1400 and
    // 600 the first row alone exceeds 1000, so shares are used: 1400 / 2000 * 1000 = 700, and the
    // rest is 300. All four cases therefore end in the same rows.
    const std::vector<Caso> casos = {
        {"a split short of the value", 700, 200, "A-101|1000|5|100|700;A-101|1000|6|101|300;A-102|1000|5|100|700;A-102|1000|6|101|300"},
        {"a split over the value", 700, 500, "A-101|1000|5|100|700;A-101|1000|6|101|300;A-102|1000|5|100|700;A-102|1000|6|101|300"},
        {"a split that matches", 700, 300, "A-101|1000|5|100|700;A-101|1000|6|101|300;A-102|1000|5|100|700;A-102|1000|6|101|300"},
        // the first row alone passes the instalment: the last would take 600 - 1000;
        // each row takes its share of the instalment instead
        {"a row past the instalment", 1400, 600, "A-101|1000|5|100|700;A-101|1000|6|101|300;A-102|1000|5|100|700;A-102|1000|6|101|300"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        exec("DELETE FROM talvo_fin.titulo_pagar WHERE sequencial_titulo_pagar >= 50");
        // Empties the whole split table, copies made for the previous case included, so the fixed
        // ids 1 to 3 can be inserted again.
        exec("DELETE FROM talvo_fin.custo_titulo_pagar");
        exec("INSERT INTO talvo_fin.custo_titulo_pagar (id_custo_titulo_pagar, sequencial_titulo_pagar, codigo_empenho, "
             "codigo_objeto_custo, valor, origem) VALUES (1, 1, 5, 100, " + QString::number(c.primeira) + ", 'A')");
        exec(QStringLiteral("INSERT INTO talvo_fin.custo_titulo_pagar (id_custo_titulo_pagar, sequencial_titulo_pagar, "
                            "codigo_empenho, codigo_objeto_custo, valor, origem) VALUES (2, 1, 6, 101, %1, 'A')")
                 .arg(c.segunda));
        // Another title's split stays out of the copy.
        exec("INSERT INTO talvo_fin.custo_titulo_pagar (id_custo_titulo_pagar, sequencial_titulo_pagar, codigo_empenho, "
             "codigo_objeto_custo, valor) VALUES (3, 2, 7, 100, 2000)");
        // The prepared rows use ids 1 to 3 without the sequence. Restarting it at 10 keeps the ids
        // of the copies clear of them and gives each case the same starting point.
        exec("DROP SEQUENCE talvo_fin.sq_custo_titulo_pagar");
        exec("CREATE SEQUENCE talvo_fin.sq_custo_titulo_pagar START WITH 10");
        ScriptedAnswerer respostas;
        gera([](TF_GerarParcelasContasPagar& d) { d.Edit1->setText(QStringLiteral("2")); }, respostas);
        EXPECT_EQ(rows(QStringLiteral("SELECT t.numero_titulo, t.valor, c.codigo_empenho, c.codigo_objeto_custo, c.valor "
                                      "FROM talvo_fin.titulo_pagar t, talvo_fin.custo_titulo_pagar c WHERE "
                                      "c.sequencial_titulo_pagar = t.sequencial_titulo_pagar AND "
                                      "t.sequencial_titulo_pagar >= 50 ORDER BY c.id_custo_titulo_pagar")),
                  QString::fromLatin1(c.esperado));
        EXPECT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
        errors.clear();
    }
}

// Checks the split rule as a plain function, without database or windows. Rows before the last
// keep their values as long as their sum does not pass the total; the last one is replaced by the
// difference, whatever it held before.
TEST(PayableInstallmentSplit, TheLastRowTakesTheDifferenceWithoutGoingBelowZero)
{
    // At a total of 700 the first row exactly fills the installment, so it is kept and the last
    // becomes 0. At 333.33 it no longer fits: 700 / 1000 * 333.33 is 233.33 after rounding,
    // leaving 100. Three equal rows of 100 show the rounding cent going to the last, 33.34. An
    // empty split stays empty.
    const struct {
        std::vector<double> valores;
        double total;
        std::vector<double> esperado;
    } casos[] = {
        {{700, 300}, 1000, {700, 300}},
        {{700, 200}, 1000, {700, 300}},
        {{700, 300}, 800, {700, 100}},
        {{700, 300}, 700, {700, 0}},
        // the others pass the instalment: shares of 333.33, the last the rest
        {{700, 300}, 333.33, {233.33, 100}},
        {{100, 100, 100}, 100, {33.33, 33.33, 33.34}},
        {{}, 500, {}},
    };
    // The vectors are compared exactly, with no tolerance, so a share left unrounded, such as
    // 233.331, would fail.
    for (const auto& c : casos)
        EXPECT_EQ(finance::payables::RateioParcela(c.valores, c.total), c.esperado) << c.total;
}

// Three installments are asked for and the second number, A-102, is already taken. A-101 stays
// saved, the run stops there, A-103 is not tried, and the editor remains on title 1 instead of
// moving to the title made.
TEST_F(PayableInstallments, ADuplicateNumberStopsAndKeepsTheEarlierInstallments)
{
    // Key 20 lies below the 50 that novos() starts from, so the prepared title is not listed among
    // the generated ones.
    titulo(20, 1, 10, 1, "A-102", 40, QVariant(), 50);
    ScriptedAnswerer respostas;
    const double mostrado = gera([](TF_GerarParcelasContasPagar& d) { d.Edit1->setText(QStringLiteral("3")); },
                                 respostas, {ui::mrYes, ui::mrOk});
    EXPECT_EQ(novos(), QStringLiteral("A-101|09/02/2027|09/02/2027|1000|D"));
    EXPECT_EQ(mostrado, 1);
    EXPECT_EQ(respostas.messages().back(),
              ui::dialogMessage(QStringLiteral("Operação não permitida! Já existe um título a pagar com este mesmo "
                                               "número, fornecedor, espécie e empresa!"),
                                ui::mtWarning, {ui::mbOK}));
}

// Three ways to end without a new title, each stopped at a different point: by the dialog before
// it asks, by the user's No, and by the editor before the dialog opens.
TEST_F(PayableInstallments, RefusalsBeforeAnythingIsCreated)
{
    {
        SCOPED_TRACE("empty count");
        ScriptedAnswerer respostas;
        // An empty count is an error raised before the confirmation, so one answer is enough. This
        // differs from the count "0", which is accepted and simply makes nothing.
        gera([](TF_GerarParcelasContasPagar& d) { d.Edit1->clear(); }, respostas, {ui::mrOk});
        EXPECT_EQ(respostas.messages(), (std::vector<ui::Message>{ui::dialogMessage(
                                            QStringLiteral("Digite a quantidade de parcelas !"), ui::mtError, {ui::mbOK})}));
    }
    {
        SCOPED_TRACE("answered No");
        ScriptedAnswerer respostas;
        gera([](TF_GerarParcelasContasPagar& d) { d.Edit1->setText(QStringLiteral("2")); }, respostas, {ui::mrNo});
        EXPECT_EQ(respostas.messages().size(), 1u);
    }
    EXPECT_EQ(novos(), QString());
    {
        SCOPED_TRACE("no insert right");
        // Placed last, because the missing insert right stays in force for the rest of the test
        // and would stop the two blocks above from reaching the generator.
        exec("INSERT INTO talvo.usuario_permissao (username, form, no_insert, no_update, no_delete) VALUES "
             "('VENDAS', '*', 1, 0, 0)");
        ScriptedAnswerer respostas;
        editaTitulo(1, respostas, [&](TF_Titulo_Pagar&, TF_Titulo_Pagar_Detalhe& e) {
            respostas.answerMessage(ui::mrOk);
            // The handler is called directly and not through click(), which does nothing on a
            // disabled button, so the check inside the handler is tested whatever the state of the
            // button.
            e.b_parcelaClick(e.b_parcela);
            EXPECT_EQ(e.gerou_parcela, 0);
        });
        // The one modal window is the editor itself; a second would mean the generator had opened
        // in spite of the missing right.
        EXPECT_TRUE(respostas.modalWindows().size() == 1u) << "the generator was shown";
        EXPECT_EQ(respostas.messages().back(),
                  ui::dialogMessage(QStringLiteral("Usuário sem permissão para incluir títulos a pagar: as parcelas não "
                                                   "podem ser geradas."),
                                    ui::mtWarning, {ui::mbOK}));
    }
    EXPECT_EQ(novos(), QString());
}

} // namespace
} // namespace talvo::test
