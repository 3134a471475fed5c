// The header look-ups and the side pages of the stand-alone invoice editor: tax lines
// (generation, reprocessing, hand-made lines, the lock of generated lines), receivable
// titles, containers, referenced documents, the referenced coupon and the weighing.

#include "framework/C_PesquisaGlobal2.h"
#include "finance/receivables/titles/U_Titulo_Receber_Novo_Detalhe.h"
#include "standalone_invoice/RegrasNotaAvulsa.h"
#include "standalone_invoice/U_Nota_Avulsa_Cancela.h"
#include "standalone_invoice/U_Nota_Avulsa_Detalhe_Documentos_Referenciados.h"
#include "standalone_invoice/U_Nota_Avulsa_Detalhe_Tributacao.h"
#include "tests/standalone_invoice/NotaAvulsaFixture.h"

#include <functional>
#include <optional>

namespace talvo::test {
namespace {

using standalone_invoice::TF_Nota_Avulsa;
using standalone_invoice::TF_Nota_Avulsa_Detalhe;
using standalone_invoice::TF_Nota_Avulsa_Detalhe_Documentos_Referenciados;
using standalone_invoice::TF_Nota_Avulsa_Detalhe_Tributacao;
using ui::testing::ScriptedAnswerer;

// Plain TEST without the fixture, because these rules are free functions that need neither a
// database nor a window. The values sit on rounding ties and length limits, where a small change
// to a rule shows first.
TEST(RegrasPaginas, AmountsKeysAndTotals)
{
    using namespace standalone_invoice;
    // The rate is a percentage and the result is rounded to cents: 100.25 at 12 gives 12.03. The
    // same pair comes back in the hand-made line test, where the window has to reach the same
    // amount.
    EXPECT_DOUBLE_EQ(ImpostoDebitado(100.25, 12), 12.03);
    EXPECT_DOUBLE_EQ(ImpostoDebitado(0.125, 100), 0.12) << "the tie goes to the even cent";
    // Together with 0.125 this pins half-to-even rounding. Both values are exact in binary, so
    // they are true ties: 12.5 cents goes down to 12 and 37.5 cents goes up to 38. Rounding half
    // up would still pass here but fail the line before.
    EXPECT_DOUBLE_EQ(ImpostoDebitado(0.375, 100), 0.38);
    EXPECT_EQ(DescricaoTipoTributacao(5), "Substituicao");
    // Treatment codes have a gap. Code 5 has a description while 4 has none, and an unknown code
    // gives an empty text rather than an error.
    EXPECT_EQ(DescricaoTipoTributacao(4), "");
    // The key is cut by position: characters 21-22 are the model (55), 23-25 the series (001) and
    // 26-34 the number (000045678). The series keeps its leading zeros, while the number loses
    // them.
    const auto partes = PartesChaveAcesso("35251198765432000198550010000456781000456789");
    EXPECT_EQ(partes.modelo + "|" + partes.serie + "|" + partes.numero, "55|001|45678");
    // One key of 43 characters and one of 45. Any length other than 44 leaves all three parts
    // empty, so a key cut short never yields a half-right model or series.
    for (const char* curta : {"3525119876543200019855001000045678100045678", "352511987654320001985500100004567810004567890"})
        EXPECT_EQ(PartesChaveAcesso(curta).modelo + PartesChaveAcesso(curta).serie + PartesChaveAcesso(curta).numero, "");
    // Amounts are compared with a tolerance below one cent: a difference of 0.004 is accepted as
    // calculation noise, while a full cent already counts as a mismatch.
    EXPECT_TRUE(TitulosConferem(1000.004, 1000.00));
    EXPECT_FALSE(TitulosConferem(1000.01, 1000.00));
    EXPECT_EQ(FormataValorTitulo(1234567.5), "1.234.567,50");
    // The discount is a percentage of the amount and is not rounded: 10 percent of 1234.56 stays
    // 123.456. A caller that needs cents has to round it.
    EXPECT_DOUBLE_EQ(ValorDesconto(10, 1234.56), 123.456);
}

// Adds to the base fixture the natures, taxes, items and payment terms the side pages look up, and
// gives the tests abre() for running steps inside the modal editor. Tests that change these rows
// count on SetUp building them anew.
class Paginas : public NotaAvulsaFixture {
protected:
    void SetUp() override
    {
        // The base set-up goes first because it provides db and the notes, clients and parameters
        // that the statements below update or refer to. Without a connection there is nothing to
        // fill, so the method returns early.
        NotaAvulsaFixture::SetUp();
        if (!db)
            return;
        // The numbers are chosen to be traceable. Note 1 has items of 60 and 40 with ICMS of 10.2
        // and 6.8, so its generated tax line must read base 100, tax 17; item 3 belongs to note 2
        // and its 99 must stay out. Tax 7 gets no row in pais_tipo_imposto, which makes it invalid
        // for the country. Payment term 7, 30/60/90, yields three titles.
        for (const char* sql : {
                 "UPDATE talvo_mat.nota_saida SET uf = 'MS' WHERE sequencial_nota_saida = 1",
                 "INSERT INTO talvo_mat.natureza_operacao (codigo_natureza_operacao, nome, operacao, tipo_natureza) VALUES (5101, 'VENDA DENTRO', 'S', 'DE')",
                 "INSERT INTO talvo_mat.natureza_operacao (codigo_natureza_operacao, nome, operacao, tipo_natureza) VALUES (6101, 'VENDA FORA', 'S', 'FE')",
                 "INSERT INTO talvo_mat.natureza_operacao (codigo_natureza_operacao, nome, operacao, tipo_natureza) VALUES (7101, 'EXPORTACAO', 'S', 'EI')",
                 "INSERT INTO talvo_fis.tipo_imposto (codigo_tipo_imposto, descricao, saida) VALUES (1, 'ICMS', 1)",
                 "INSERT INTO talvo_fis.tipo_imposto (codigo_tipo_imposto, descricao, saida) VALUES (5, 'PIS', 1)",
                 "INSERT INTO talvo_fis.tipo_imposto (codigo_tipo_imposto, descricao, saida) VALUES (7, 'FUNRURAL', 1)",
                 "INSERT INTO talvo_fis.tipo_imposto (codigo_tipo_imposto, descricao, saida) VALUES (11, 'ISS', 1)",
                 "INSERT INTO talvo_fis.pais_tipo_imposto (id_pais, codigo_tipo_imposto) VALUES (1058, 1)",
                 "INSERT INTO talvo_fis.pais_tipo_imposto (id_pais, codigo_tipo_imposto) VALUES (1058, 5)",
                 "INSERT INTO talvo_fis.pais_tipo_imposto (id_pais, codigo_tipo_imposto) VALUES (1058, 11)",
                 // Note 101's items: two of nature 5101 bearing ICMS, one without.
                 "INSERT INTO talvo_mat.item_nota_servico (sequencial_item_nota_servico, sequencial_nota_saida, contador, tipo, valor_total, codigo_natureza_operacao, icms, valor_icms_nfe) VALUES (1, 1, 1, 'P', 60, 5101, 17, 10.2)",
                 "INSERT INTO talvo_mat.item_nota_servico (sequencial_item_nota_servico, sequencial_nota_saida, contador, tipo, valor_total, codigo_natureza_operacao, icms, valor_icms_nfe) VALUES (2, 1, 2, 'P', 40, 5101, 17, 6.8)",
                 "INSERT INTO talvo_mat.item_nota_servico (sequencial_item_nota_servico, sequencial_nota_saida, contador, tipo, valor_total, codigo_natureza_operacao, icms, valor_icms_nfe) VALUES (3, 2, 1, 'P', 99, 5101, 12, 11.88)",
                 "INSERT INTO talvo_fin.especie_titulo (sequencial_especie_titulo, codigo_especie, descricao) VALUES (1, 'DUP', 'DUPLICATA')",
                 "INSERT INTO talvo_fin.especie_cobranca (id_especie_cobranca, descricao, tipo) VALUES (1, 'CARTEIRA', 'CA')",
                 "INSERT INTO talvo_ven.condicao_pagamento (sequencial_condicao_pagamento, codigo_condicao_pagamento, descricao) VALUES (7, '30/60/90', '30/60/90 DIAS')",
             })
            exec(sql);
    }

    // The scenario is a member of the fixture so that the same steps and checks can run under
    // Paginas and under PaginasNoServidor, which differ only in their SetUp.
    void tituloDigitadoNaPagina();

    // Opens the note in the editor (change), hands the editor to `passo`, leaves it
    // without saving. `depois` queues the answers asked for while the editor is open.
    void abre(ScriptedAnswerer& respostas, int numero, const std::function<void(TF_Nota_Avulsa_Detalhe&)>& passo,
              const std::function<void()>& depois = {})
    {
        TF_Nota_Avulsa lista;
        // Every situation box is ticked before the list is shown, so that a note is found whatever
        // its situation. One test closes note 101 and still has to open it.
        for (auto* c : lista.caixasSituacao())
            c->setChecked(true);
        lista.show();
        // A failed ASSERT returns from abre() only. The calling test carries on with its own
        // checks, so one wrong note number can show up as several failures.
        ASSERT_TRUE(lista.Q_Nota_Saida->Locate("NOTA_SAIDA", numero));
        // The driver is registered before the click that opens the editor, since the modal window
        // does not return control until it is closed. `passo` therefore runs inside the click on
        // B_Altera at the end.
        respostas.driveModal<TF_Nota_Avulsa_Detalhe>([&](TF_Nota_Avulsa_Detalhe& e) {
            passo(e);
            // A pending edit or insert is dropped before leaving, so that the note's own changes
            // are not stored. What the tests find in the tables afterwards was written by the
            // pages themselves, independently of saving the note.
            if (e.MainTable->State() != db::dsBrowse)
                e.MainTable->Cancel();
            e.B_Sair->click();
        });
        // Runs after the editor's driver is registered and before the click, so the answers for
        // inner boxes and windows line up behind the editor in the order they will be needed.
        if (depois)
            depois();
        lista.B_Altera->click();
    }

    std::string linhasTributacao()
    {
        // Only lines of note 1 are read, as fields joined by a bar and rows joined by a semicolon,
        // with a decimal comma. NVL turns an empty origin into '-', which marks a hand-made line:
        // '1|A|100|17;5|-|100|0,65' is one generated line and one typed line.
        return rows("SELECT codigo_tipo_imposto, NVL(origem, '-'), base_calculo, imposto_debitado FROM talvo_fis.tributacao_saida "
                    "WHERE sequencial_nota_saida = 1 ORDER BY codigo_tipo_imposto, origem");
    }
};

// Runs the generation against an empty table and against one holding a typed line, for companies
// with and without the NF-e flag. It checks both when the question is asked and which lines
// survive.
TEST_F(Paginas, TaxLinesAreGeneratedAndReprocessedKeepingHandMadeLines)
{
    // The origin column is left out, and that is what makes the line a hand-made one: tax 5, 0.65
    // percent of 100, amount 0.65. Generation must leave it exactly so.
    const char* manual = "INSERT INTO talvo_fis.tributacao_saida (sequencial_tributacao_saida, sequencial_nota_saida, "
                         "codigo_tipo_imposto, codigo_tipo_tributacao, codigo_natureza_operacao, base_calculo, aliquota, "
                         "imposto_debitado) VALUES (900, 1, 5, 1, 5101, 100, 0.65, 0.65)";
    const struct {
        const char* nome;
        int utilizaNfe;
        bool comManual;
        // An empty optional means that no box may appear at all; the end of the loop then requires
        // an empty message list. With a value, the same code is queued as the answer to the
        // question.
        std::optional<int> resposta; // the reprocess question, when it is asked
        const char* esperado;
    } casos[] = {
        {"sem linhas, usuario recusa", 0, false, ui::mrNo, ""},
        {"sem linhas, usuario aceita", 0, false, ui::mrYes, "1|A|100|17"},
        {"linha manual: gera sem perguntar e a mantem", 0, true, std::nullopt, "1|A|100|17;5|-|100|0,65"},
        {"empresa NF-e gera sempre sem perguntar", 1, true, std::nullopt, "1|A|100|17;5|-|100|0,65"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        // Lines from the previous case would change whether the question is asked, so each case
        // starts from an empty table. The company flag is also written before the editor opens.
        exec("DELETE FROM talvo_fis.tributacao_saida");
        exec(QStringLiteral("UPDATE talvo_ven.parametros SET utiliza_nfe = %1").arg(c.utilizaNfe));
        if (c.comManual)
            exec(manual);
        ScriptedAnswerer respostas;
        abre(respostas, 101, [&](TF_Nota_Avulsa_Detalhe& e) {
            // In the accepting case only one answer is queued although the generation runs twice.
            // In the refusing case it runs once and must leave the table empty.
            e.GerarTributacaoNota(1);
            // Reprocessing again replaces the generated lines, never doubles them.
            if (!std::string(c.esperado).empty())
                e.GerarTributacaoNota(1);
            // Reads the page's own dataset while the editor is still open, so it proves that the
            // generation refreshed the grid. The table itself is checked later.
            EXPECT_EQ(column(*e.Q_Tributacao, "CODIGO_TIPO_IMPOSTO"),
                      std::string(c.esperado).empty() ? "" : (c.comManual ? "1,5" : "1"));
        }, [&] {
            if (c.resposta)
                respostas.answerMessage(*c.resposta);
        });
        // The editor was left without saving the note, so lines found here were stored by the
        // generation itself. The amount is the sum of the items' ICMS, 10.2 + 6.8 = 17, over the
        // base 60 + 40 = 100.
        EXPECT_EQ(linhasTributacao(), c.esperado);
        if (c.resposta)
            EXPECT_EQ(respostas.messages()[0],
                      ui::dialogMessage("Atenção! O sistema irá reprocessar a Tributação Saída! Deseja continuar?",
                                        ui::mtInformation, {ui::mbYes, ui::mbNo}));
        else
            EXPECT_TRUE(respostas.messages().empty());
    }
}

// The lock depends on the current line's origin, the company's NF-e flag and the note's situation,
// so the test varies one of them at a time and watches the buttons and the Modifica3 and Exclui3
// actions.
TEST_F(Paginas, GeneratedLinesOfAnNfeCompanyCannotBeChangedByHand)
{
    exec("INSERT INTO talvo_fis.tributacao_saida (sequencial_tributacao_saida, sequencial_nota_saida, codigo_tipo_imposto, "
         "codigo_tipo_tributacao, codigo_natureza_operacao, base_calculo, aliquota, imposto_debitado, origem) "
         "VALUES (1, 1, 1, 1, 5101, 100, 17, 17, 'A')");
    exec("INSERT INTO talvo_fis.tributacao_saida (sequencial_tributacao_saida, sequencial_nota_saida, codigo_tipo_imposto, "
         "codigo_tipo_tributacao, codigo_natureza_operacao, base_calculo, aliquota, imposto_debitado) "
         "VALUES (2, 1, 5, 1, 5101, 100, 0.65, 0.65)");
    // With the flag at 1 the generated line is locked and the typed one stays open; with 0 both
    // can be changed. The order matters further down, as the loop leaves the flag at 0.
    for (int nfe : {1, 0}) {
        SCOPED_TRACE(nfe);
        exec(QStringLiteral("UPDATE talvo_ven.parametros SET utiliza_nfe = %1").arg(nfe));
        ScriptedAnswerer respostas;
        abre(respostas, 101, [&](TF_Nota_Avulsa_Detalhe& e) {
            // Checked before any movement in the dataset, because a lock set only when the cursor
            // scrolls would leave the first line open when the page appears.
            EXPECT_EQ(e.B_Modifica_Trib->isEnabled(), nfe == 0) << "the first line, current without a scroll";
            ASSERT_TRUE(e.Q_Tributacao->Locate("SEQUENCIAL_TRIBUTACAO_SAIDA", 2));
            ASSERT_TRUE(e.Q_Tributacao->Locate("ORIGEM", "A"));
            EXPECT_EQ(e.B_Modifica_Trib->isEnabled(), nfe == 0);
            EXPECT_EQ(e.B_Exclui_Trib->isEnabled(), nfe == 0);
            EXPECT_EQ(e.Modifica3->isEnabled(), nfe == 0);
            // Leaving the locked line must also unlock the controls; a lock that is switched on
            // but not off again would fail here.
            ASSERT_TRUE(e.Q_Tributacao->Locate("SEQUENCIAL_TRIBUTACAO_SAIDA", 2));
            EXPECT_TRUE(e.B_Modifica_Trib->isEnabled());
            EXPECT_TRUE(e.Exclui3->isEnabled());
        });
    }
    // A closed note: no line is changed by hand, whatever its origin.
    exec("UPDATE talvo_mat.nota_saida SET situacao = 'G' WHERE sequencial_nota_saida = 1");
    ScriptedAnswerer respostas;
    abre(respostas, 101, [&](TF_Nota_Avulsa_Detalhe& e) {
        ASSERT_TRUE(e.Q_Tributacao->Locate("SEQUENCIAL_TRIBUTACAO_SAIDA", 2));
        EXPECT_FALSE(e.B_Modifica_Trib->isEnabled());
        EXPECT_FALSE(e.Exclui3->isEnabled());
    });
}

// Drives the tax line window from inside the editor: each refused value must give its own message
// and store nothing, and the valid line must be written with its calculated amount.
TEST_F(Paginas, HandMadeTaxLineChecks)
{
    // Each refusal has a different cause in the set-up data. Nature 9999 has no row, 6101 is of
    // type FE where this note takes DE, and tax 7 is not listed for the country. Tax 11 is listed,
    // so its refusal comes from the rule against typing it by hand.
    const struct {
        const char* nome;
        const char* natureza;
        int imposto;
        const char* recusa; // nullptr: stored
    } casos[] = {
        {"natureza inexistente", "9999", 5, "Natureza de Operação inexistente !"},
        {"natureza de fora do estado", "6101", 5, "Não pode utilizar esta Natureza de Operação, pois não é de Dentro do Estado!"},
        {"imposto de outro pais", "5101", 7, "Tipo imposto inválido !"},
        {"ISS nao se lanca a mao", "5101", 11, "Tipo imposto inválido, não é permitido cadastrar manualmente o imposto informado!"},
        {"linha valida", "5101", 5, nullptr},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        exec("DELETE FROM talvo_fis.tributacao_saida");
        ScriptedAnswerer respostas;
        // Declared outside the drivers because it is read inside the tax window and compared only
        // after that window and the editor are closed.
        QString descricao;
        abre(respostas, 101, [&](TF_Nota_Avulsa_Detalhe& e) {
            // The tax page is activated before the add button is used. The click then blocks in
            // the tax window, which is handled by the driver queued in the second lambda.
            e.AtivaPagina(e.TabSheet4);
            e.B_Adiciona_Trib->click();
        }, [&] { respostas.driveModal<TF_Nota_Avulsa_Detalhe_Tributacao>([&](TF_Nota_Avulsa_Detalhe_Tributacao& t) {
            db::DataSet* d = t.MainTable;
            // A new line starts as treatment 1 without the user choosing it; the cases rely on
            // this default and do not set the treatment themselves.
            EXPECT_EQ(d->FieldByName("CODIGO_TIPO_TRIBUTACAO")->AsInteger(), 1);
            d->FieldByName("CODIGO_NATUREZA_OPERACAO")->SetAsString(QString::fromLatin1(c.natureza));
            d->FieldByName("CODIGO_TIPO_IMPOSTO")->SetAsInteger(c.imposto);
            d->FieldByName("BASE_CALCULO")->SetAsFloat(100.25);
            d->FieldByName("ALIQUOTA")->SetAsFloat(12);
            // Values set through the fields cause no focus change, so the exit handler that
            // calculates the amount is called directly: 100.25 at 12 percent gives 12.03.
            t.DBEdit5Exit(&t);
            EXPECT_DOUBLE_EQ(d->FieldByName("IMPOSTO_DEBITADO")->AsFloat(), 12.03);
            t.B_Grava->click();
            // A refused save leaves the window open with the new line pending, so the line is
            // cancelled and the window closed by hand. An accepted save needs no further click.
            if (c.recusa) {
                t.MainTable->Cancel();
                t.B_Sair->click();
            } else {
                // The description is derived from the treatment code, 1 giving 'Tributado', and
                // can still be read from the dataset after the save.
                descricao = d->FieldByName("DESCRICAO_TIPO_TRIBUTACAO")->AsString();
            }
        });
        if (c.recusa)
            respostas.answerMessage(ui::mrOk); });
        if (c.recusa) {
            ASSERT_EQ(respostas.messages().size(), 1u);
            EXPECT_EQ(respostas.messages()[0], erro(c.recusa));
            EXPECT_EQ(linhasTributacao(), "");
        } else {
            // The line is in the table although the note itself was not saved. The '-' shows that
            // it carries no origin and so counts as hand-made for a later reprocessing.
            EXPECT_EQ(linhasTributacao(), "5|-|100,25|12,03");
            EXPECT_EQ(descricao, "Tributado");
        }
    }
}

// Follows one note through generating its titles, comparing totals and deleting the titles again,
// then opens a second note whose category forbids titles. The blocks share the database and depend
// on running in this order.
TEST_F(Paginas, TitlesGeneratedOnThePageAddUpToTheNote)
{
    // Both notes get the same term, charge type and a total of 100, so the category assigned to
    // note 2 below is what makes the second one generate nothing.
    exec("UPDATE talvo_mat.nota_saida SET sequencial_condicao_pagamento = 7, id_especie_cobranca = 1, valor_total = 100 "
         "WHERE sequencial_nota_saida IN (1, 2)");
    // The value 2 means that titles are forbidden for the category. It is the same value the
    // editor later shows in vObrigatorioTituloReceber.
    exec("UPDATE talvo_ven.categoria_pedido SET obrigatorio_titulo_receber = 2 WHERE sequencial_categoria_pedido = 18");
    exec("UPDATE talvo_mat.nota_saida SET sequencial_categoria_pedido = 18 WHERE sequencial_nota_saida = 2");
    {
        ScriptedAnswerer respostas;
        abre(respostas, 101, [&](TF_Nota_Avulsa_Detalhe& e) {
            // Switching the tab is what generates the titles; no button is pressed. Term 30/60/90
            // gives three of them.
            e.PageControl1->setCurrentWidget(e.TabTitulos);
            EXPECT_EQ(e.Q_Titulo_Receber->RecordCount(), 3);
            EXPECT_FALSE(e.DBEdit1->isEnabled()) << "the client is locked while the note has titles";
            e.Total_Titulo(); // no warning: they add up
            // A total that no longer matches is reported.
            e.MainTable->FieldByName("VALOR_TOTAL")->SetAsFloat(100.01);
            e.Total_Titulo();
        }, [&] { respostas.answerMessage(ui::mrOk); });
        ASSERT_EQ(respostas.messages().size(), 1u);
        EXPECT_EQ(respostas.messages()[0],
                  informacao("AVISO: O valor total das duplicatas ( 100,00 ) não confere com o total da nota ( 100,01 ) !"));
    }
    // 100 does not divide by three, so the cents left over go to the last title: 33.33 + 33.33 +
    // 33.34 = 100. The titles are found through the relation table, and they exist although the
    // editor was left with the note's changes cancelled.
    EXPECT_EQ(rows("SELECT t.numero_titulo, t.valor, t.origem FROM talvo_fin.titulo_receber t, "
                   "talvo_fin.relacionamento_titulo_receber r WHERE r.sequencial_titulo_receber = t.sequencial_titulo_receber "
                   "AND r.sequencial_nota_saida = 1 ORDER BY t.data_vencimento"),
              "101/1|33,33|F;101/2|33,33|F;101/3|33,34|F");
    // Deleting a title commits at once; the last one frees the client again.
    {
        ScriptedAnswerer respostas;
        abre(respostas, 101, [&](TF_Nota_Avulsa_Detalhe& e) {
            e.AtivaPagina(e.TabTitulos);
            e.VerificaTitulosCliente();
            // After each deletion the page must move on to the next title, because the loop only
            // clicks. Once the third is gone, the client edit opens again and the delete button is
            // disabled.
            for (int i = 0; i < 3; ++i)
                e.b_exclui_titulo->click();
            EXPECT_TRUE(e.DBEdit1->isEnabled());
            EXPECT_FALSE(e.b_exclui_titulo->isEnabled());
        }, [&] {
            // The order of the queue mirrors the order of the boxes. Each deletion first asks for
            // confirmation and then warns, since what is left, 66.67 at most, no longer matches
            // 100. A box more or less would shift every later answer.
            for (int i = 0; i < 3; ++i) {
                respostas.answerMessage(ui::mrYes);
                respostas.answerMessage(ui::mrOk); // the titles no longer add up to the note
            }
            // Refusing here keeps the table empty, which the count of 0 below relies on; accepting
            // would create the titles again.
            respostas.answerMessage(ui::mrNo); // closing offers to generate again
        });
    }
    EXPECT_EQ(rows("SELECT COUNT(*) FROM talvo_fin.titulo_receber WHERE sequencial_nota_saida = 1"), "0");
    // A category that forbids titles: the page generates nothing, the comparison says nothing.
    {
        ScriptedAnswerer respostas;
        abre(respostas, 102, [&](TF_Nota_Avulsa_Detalhe& e) {
            e.PageControl1->setCurrentWidget(e.TabTitulos);
            EXPECT_EQ(e.vObrigatorioTituloReceber, 2);
            // No titles against a total of 100 would normally be a mismatch, yet the comparison
            // must stay silent for this category. The one message allowed comes from the add
            // button.
            EXPECT_TRUE(e.Q_Titulo_Receber->IsEmpty());
            e.Total_Titulo();
            e.b_add_titulo->click();
        }, [&] { respostas.answerMessage(ui::mrOk); });
        ASSERT_EQ(respostas.messages().size(), 1u) << "no receivables window, only the warning";
        EXPECT_EQ(respostas.messages()[0],
                  ui::dialogMessage("Atenção! Para esta Categoria de Saída está configurado que não é permitido lançamento "
                                    "de Título a Receber! Verifique!",
                                    ui::mtWarning, {ui::mbOK}));
        // The one modal window is the editor itself, so the receivables window was not opened
        // behind the warning.
        EXPECT_EQ(respostas.modalWindows().size(), 1u);
    }
}

// Covers two sides of the same page: how the list shows model, series and number for the different
// kinds of reference, and what the picker offers and accepts. The cases build on each other,
// because accepted keys stay in the table.
TEST_F(Paginas, ReferencedDocumentsListCutsTheKeyAndThePickerChecksIt)
{
    exec("INSERT INTO talvo_fis.modelo_documento_efd (id_modelo_documento_efd, codigo, descricao) VALUES (1, '55', 'NF-E')");
    exec("UPDATE talvo_ven.entidade SET codigo_entidade = id_entidade");
    exec("INSERT INTO talvo_mat.nota_saida_documentos (id_nota_saida_documentos, sequencial_nota_saida, chave_acesso) "
         "VALUES (101, 1, '35251198765432000198550010000456781000456789')");
    // Only 25 characters, which already contain the model and the series. The list must still show
    // three empty columns for this row, because a key of the wrong length is not cut at all.
    exec("INSERT INTO talvo_mat.nota_saida_documentos (id_nota_saida_documentos, sequencial_nota_saida, chave_acesso) "
         "VALUES (102, 1, '3525119876543200019855001')");
    // The client's documents: one offered, one already referenced, the note's own.
    for (const char* sql : {
             "INSERT INTO talvo_nfe.nota_fiscal (id_nota_fiscal, codigo_empresa, sequencial_nota, tipo_documento, especie, serie, numero_documento, data_emissao, id_entidade_dest, id_modelo_documento_efd) VALUES (71, 1, 2, 1, 'NFE', '1', 7001, TRUNC(SYSDATE) - 2, 1, 1)",
             "INSERT INTO talvo_nfe.nota_fiscal (id_nota_fiscal, codigo_empresa, sequencial_nota, tipo_documento, especie, serie, numero_documento, data_emissao, id_entidade_dest, id_modelo_documento_efd) VALUES (72, 1, 3, 1, 'NFE', '1', 7002, TRUNC(SYSDATE) - 2, 1, 1)",
             "INSERT INTO talvo_nfe.nota_fiscal (id_nota_fiscal, codigo_empresa, sequencial_nota, tipo_documento, especie, serie, numero_documento, data_emissao, id_entidade_dest, id_modelo_documento_efd) VALUES (73, 1, 1, 1, 'NFE', '1', 7003, TRUNC(SYSDATE) - 2, 1, 1)",
             "INSERT INTO talvo_mat.nota_saida_documentos (id_nota_saida_documentos, sequencial_nota_saida, id_nota_fiscal) VALUES (103, 1, 72)",
         })
        exec(sql);
    // For third-party keys only the length is checked, after blanks are treated as no key. The
    // last case has 44 letters and digits and is accepted, so the list must cope with a key whose
    // number part is not numeric.
    const struct {
        const char* nome;
        bool terceiro;
        const char* chave;
        const char* aviso; // nullptr: inserted and closed
    } casos[] = {
        {"saida sem documento marcado", false, "", "Selecione ao menos um documento para Confirmar a Inserção de Documentos Referenciados"},
        {"terceiro sem chave", true, "  ", "Informe uma chave de acesso para Confirmar a Inserção de Documentos Referenciados"},
        {"terceiro com 43", true, "3525119876543200019855001000045678100045678", "Chave de Acesso deve possuir 44 dígitos"},
        {"terceiro com 45", true, "352511987654320001985500100004567810004567890", "Chave de Acesso deve possuir 44 dígitos"},
        {"terceiro com 44", true, "50260112345678000195650020000123451000123458", nullptr},
        {"terceiro com 44 quaisquer", true, "ABCDEFGHIJ1234567890ABCDEFGHIJ1234567890ABCD", nullptr},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        ScriptedAnswerer respostas;
        std::string lista, oferecidos;
        abre(respostas, 101, [&](TF_Nota_Avulsa_Detalhe& e) {
            // The click returns only when the picker has closed, so the columns read next already
            // include a key inserted by this case.
            e.bAdicionaDocumentosReferenciados->click();
            lista = column(*e.Q_NotaSaidaDocumentos, "CODIGO") + "/" + column(*e.Q_NotaSaidaDocumentos, "SERIE") + "/"
                + column(*e.Q_NotaSaidaDocumentos, "NUMERO_DOCUMENTO");
        }, [&] { respostas.driveModal<TF_Nota_Avulsa_Detalhe_Documentos_Referenciados>(
            [&](TF_Nota_Avulsa_Detalhe_Documentos_Referenciados& p) {
                // The search has to run before the offered documents are read. It runs in each
                // case, so the expected 7001 also shows that keys added earlier do not change the
                // offer.
                p.blocaliza->click();
                oferecidos = column(*p.Q_Documentos, "NUMERO_DOCUMENTO");
                if (c.terceiro) {
                    p.rdbTerceiro->setChecked(true);
                    p.edtChaveAcesso->setText(QString::fromLatin1(c.chave));
                }
                // After a warning the picker stays open, so it is closed with the cancel button.
                // An accepted key closes it by itself.
                p.bConfirmar->click();
                if (c.aviso)
                    p.bCancelar->click();
            });
        if (c.aviso)
            respostas.answerMessage(ui::mrOk); });
        EXPECT_EQ(oferecidos, "7001") << "already referenced and own documents are not offered";
        if (c.aviso) {
            ASSERT_EQ(respostas.messages().size(), 1u);
            EXPECT_EQ(respostas.messages()[0], ui::dialogMessage(QString::fromUtf8(c.aviso), ui::mtWarning, {ui::mbOK}));
            // Reads column by column, codes, then series, then numbers. The first row is document
            // 72 with its own data, the second the full key cut to 55, 001 and 45678, the third
            // the short key with nothing.
            EXPECT_EQ(lista, "55,55,/1,001,/7002,45678,");
        } else {
            EXPECT_TRUE(respostas.messages().empty());
            // The last case sees the row left by the one before it, so its list is one entry
            // longer. From its key come 'AB' and 'CDE' by position, while the number part
            // 'FGHIJ1234' is not a number and stays empty. Reordering the cases would break these
            // texts.
            EXPECT_EQ(lista, std::string(c.chave).front() == 'A' ? "55,55,,65,AB/1,001,,002,CDE/7002,45678,,12345,"
                                                              : "55,55,,65/1,001,,002/7002,45678,,12345");
        }
    }
}

// Checks the coupon look-up run on leaving the number edit: one match fills the reference, several
// open the search window, and none leaves the reference empty. Both coupons and model 2D notes
// count as matches.
TEST_F(Paginas, CouponSearchFindsCouponsAndModel2DNotes)
{
    // Note 1 gets category 19, which asks for a coupon and so shows the coupon panel, and a coupon
    // date ten days back. That date is the lower limit: coupons from two days ago are inside it,
    // the one from forty days ago is not.
    for (const char* sql : {
             "ALTER SESSION SET NLS_DATE_FORMAT = 'DD/MM/YYYY'",
             "INSERT INTO talvo_fis.modelo_documento_efd (id_modelo_documento_efd, codigo, descricao) VALUES (3, '65', 'NFC-E')",
             "INSERT INTO talvo_fis.modelo_documento_efd (id_modelo_documento_efd, codigo, descricao) VALUES (4, '2D', 'CUPOM')",
             "INSERT INTO talvo_fin.pdv (sequencial_pdv, codigo_pdv, nome_pdv, codigo_empresa) VALUES (1, 'ECF1', 'CAIXA 1', 1)",
             "INSERT INTO talvo_pdv.pdv (sequencial_pdv, codigo_empresa) VALUES (1, 1)",
             "INSERT INTO talvo_pdv.parametro_empresa (codigo_empresa) VALUES (1)",
             "INSERT INTO talvo_ven.categoria_pedido (sequencial_categoria_pedido, descricao, operacao, permite_nota_avulsa, cupom_fiscal_referenciado, ativa) VALUES (19, 'CUPOM', 'V', 1, 1, 1)",
             "UPDATE talvo_mat.nota_saida SET sequencial_categoria_pedido = 19, sequencial_pdv = 1, data_emissao_cupom_fiscal = TRUNC(SYSDATE) - 10 WHERE sequencial_nota_saida = 1",
             // Coupon 500 (an NFC-e) of the equipment, with its note; coupon 600 has a model 2D note of the same number.
             "INSERT INTO talvo_pdv.cupom (id_cupom, sequencial_pdv, codigo_empresa, id_modelo_documento_efd, especie, numero_cupom, numero_documento, data_emissao, valor_liquido, situacao) VALUES (1, 1, 1, 3, 'NFCE', 9, 500, TRUNC(SYSDATE) - 2, 10, 'A')",
             "INSERT INTO talvo_pdv.cupom (id_cupom, sequencial_pdv, codigo_empresa, id_modelo_documento_efd, especie, numero_cupom, data_emissao, valor_liquido, situacao) VALUES (2, 1, 1, 4, 'CF', 600, TRUNC(SYSDATE) - 2, 20, 'A')",
             // Left out: cancelled coupon, and a coupon older than the date.
             "INSERT INTO talvo_pdv.cupom (id_cupom, sequencial_pdv, codigo_empresa, id_modelo_documento_efd, especie, numero_cupom, data_emissao, valor_liquido, situacao) VALUES (3, 1, 1, 4, 'CF', 700, TRUNC(SYSDATE) - 2, 20, 'C')",
             "INSERT INTO talvo_pdv.cupom (id_cupom, sequencial_pdv, codigo_empresa, id_modelo_documento_efd, especie, numero_cupom, data_emissao, valor_liquido, situacao) VALUES (4, 1, 1, 4, 'CF', 800, TRUNC(SYSDATE) - 40, 20, 'A')",
             "INSERT INTO talvo_nfe.nota_fiscal (id_nota_fiscal, codigo_empresa, tipo_documento, id_modelo_documento_efd) VALUES (81, 1, 1, 3)",
             "INSERT INTO talvo_nfe.nota_fiscal (id_nota_fiscal, codigo_empresa, tipo_documento, id_modelo_documento_efd) VALUES (82, 1, 1, 4)",
             "INSERT INTO talvo_nfe.nota_fiscal (id_nota_fiscal, codigo_empresa, tipo_documento, id_modelo_documento_efd) VALUES (83, 1, 1, 4)",
             "INSERT INTO talvo_nfe.nota_fiscal (id_nota_fiscal, codigo_empresa, tipo_documento, id_modelo_documento_efd) VALUES (84, 1, 1, 4)",
             "INSERT INTO talvo_nfe.nota_fiscal (id_nota_fiscal, codigo_empresa, tipo_documento, id_modelo_documento_efd) VALUES (85, 1, 1, 4)",
         })
        exec(sql);
    nota(31, 500, "'I'", 10, 1, "TRUNC(SYSDATE) - 2", "'P'");
    nota(32, 600, "'I'", 10, 1, "TRUNC(SYSDATE) - 2", "'P'");
    nota(33, 600, "'I'", 10, 1, "TRUNC(SYSDATE) - 2");
    nota(34, 700, "'I'", 10, 1, "TRUNC(SYSDATE) - 2", "'P'");
    nota(35, 800, "'I'", 10, 1, "TRUNC(SYSDATE) - 40", "'P'");
    // The document keys are derived from the note keys: note 31 becomes document 81 and is tied to
    // coupon 1, note 32 becomes document 82 and is tied to coupon 2.
    exec("UPDATE talvo_mat.nota_saida SET id_nota_fiscal = sequencial_nota_saida + 50, id_cupom = sequencial_nota_saida - 30, "
         "especie = 'CF' WHERE sequencial_nota_saida IN (31, 32, 34, 35)");
    // Note 33 has no coupon and is reached only as a model 2D note of equipment 1. With coupon 600
    // it makes the second match for the same number.
    exec("UPDATE talvo_mat.nota_saida SET id_nota_fiscal = 83, especie = 'CF', serie = '2', sequencial_ponto_venda = 1 "
         "WHERE sequencial_nota_saida = 33");

    const struct {
        const char* nome;
        const char* numero;
        const char* mensagem; // nullptr: one document found
        // Expected reference as species, series, number and document id. An empty species is
        // written as a lone bar, so an untouched reference reads '||NULL|NULL'.
        const char* referenciada;
    } casos[] = {
        {"um cupom NFC-e", "500", nullptr, "CF|1|500|81"},
        {"cupom e nota 2D com o mesmo numero", "600", "Foram encontrados 2 Cupons Fiscais com o número informado!", "||NULL|NULL"},
        {"cupom cancelado", "700", "Não foi encontrado o Cupom Fiscal informado, clique no botão para realizar a pesquisa!", "||NULL|NULL"},
        {"cupom anterior a data", "800", "Não foi encontrado o Cupom Fiscal informado, clique no botão para realizar a pesquisa!", "||NULL|NULL"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        ScriptedAnswerer respostas;
        std::string referenciada, oferecidos;
        abre(respostas, 101, [&](TF_Nota_Avulsa_Detalhe& e) {
            // The panel appears because of the note's category. If it were hidden, the rest of the
            // case would test an edit the user cannot reach, so the case stops here.
            ASSERT_FALSE(e.PainelCupomFiscal->isHidden());
            e.MainTable->Edit();
            e.DBEdit26->setText(QStringLiteral("ECF1"));
            // The number goes into both the field and the edit's text, because the exit handler is
            // called directly and no typing carries the value from one to the other.
            e.MainTable->FieldByName("NUMERO_CUPOM_FISCAL")->SetAsString(QString::fromLatin1(c.numero));
            e.DBEdit25->setText(QString::fromLatin1(c.numero));
            e.DBEdit25Exit(e.DBEdit25);
            auto campo = [&](const char* n) {
                const db::Field* f = e.MainTable->FieldByName(QString::fromLatin1(n));
                return f->IsNull() ? std::string("NULL") : f->AsString().toStdString();
            };
            referenciada = campo("ESPECIE_REFERENCIADA") == "NULL" ? "|" : campo("ESPECIE_REFERENCIADA") + "|" + campo("SERIE_REFERENCIADA");
            referenciada += "|" + campo("NUMERO_NOTA_REFERENCIADA") + "|" + campo("ID_NOTA_FISCAL_REFERENCIA");
        }, [&] {
            // For number 600 the message comes first and the search window after it, so the answer
            // is queued before the window's driver.
            if (c.mensagem)
                respostas.answerMessage(ui::mrOk);
            if (std::string(c.numero) == "600")
                respostas.driveModal<framework::TF_PesquisaGlobal2>([&](framework::TF_PesquisaGlobal2& p) {
                    // The search is not narrowed to the typed number, so document 81 of coupon 500
                    // is listed too. Cancelling the window must leave the reference empty, which
                    // the expected text for 600 checks.
                    oferecidos = column(*p.Query, "Id Nota");
                    p.B_Cancela->click();
                });
        });
        EXPECT_EQ(referenciada, c.referenciada);
        if (c.mensagem) {
            ASSERT_GE(respostas.messages().size(), 1u);
            EXPECT_EQ(respostas.messages()[0].text, QString::fromUtf8(c.mensagem));
        }
        if (std::string(c.numero) == "600")
            EXPECT_EQ(oferecidos, "81,82,83") << "the search offers every coupon and 2D note of the equipment since the date";
    }
}

// Rows are appended straight to the page's dataset, so the checks are shown to belong to posting
// the row and not to a button.
TEST_F(Paginas, ContainerRowsNeedTheirThreeFields)
{
    // The blank entries are spaces, not just empty strings, so the checks have to trim. In the
    // first case all three fields are blank and only the message about the OS is expected, which
    // fixes the order of the checks.
    const struct {
        const char* os;
        const char* container;
        const char* tipo;
        const char* mensagem;
    } casos[] = {
        {"   ", "", "", "O Número OS deve ser informado!"},
        {"OS-1", " ", "20 DRY", "O Número Container deve ser informado!"},
        {"OS-1", "MSKU 1", "", "O Tipo Container deve ser informado!"},
        {"OS-1", "MSKU 1", "20 DRY", nullptr},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.os + std::string("/") + c.container + "/" + c.tipo);
        ScriptedAnswerer respostas;
        abre(respostas, 101, [&](TF_Nota_Avulsa_Detalhe& e) {
            db::Query* q = e.Q_Container;
            q->Append();
            q->FieldByName("NUMERO_OS")->SetAsString(QString::fromLatin1(c.os));
            q->FieldByName("NUMERO_CONTAINER")->SetAsString(QString::fromLatin1(c.container));
            q->FieldByName("TIPO_CONTAINER")->SetAsString(QString::fromLatin1(c.tipo));
            bool recusado = false;
            // A refusal shows its box and then raises SilentAbort, which stops the post. It is
            // caught here so that the remaining checks run and the editor can still be closed.
            try {
                q->Post();
            } catch (const ui::SilentAbort&) {
                recusado = true;
            }
            EXPECT_EQ(recusado, c.mensagem != nullptr);
            // The link to the note is filled in both outcomes, so a row refused for a blank field
            // already carries it.
            EXPECT_EQ(q->FieldByName("SEQUENCIAL_NOTA_SAIDA")->AsInteger(), 1);
            // The refused row is still pending in the container dataset, and abre() cancels only
            // the main table, so it has to be dropped here.
            if (recusado)
                q->Cancel();
        }, [&] {
            if (c.mensagem)
                respostas.answerMessage(ui::mrOk);
        });
        if (c.mensagem) {
            ASSERT_EQ(respostas.messages().size(), 1u);
            EXPECT_EQ(respostas.messages()[0], informacao(c.mensagem));
        }
    }
}

// Leaving the weighing edit copies weights and plate into the note, but only when the number has
// changed and the weighing is active.
TEST_F(Paginas, WeighingExitCopiesAnActiveWeighing)
{
    // Weighing 1 is active but belongs to company 2, and weighing 2 is cancelled in company 1. The
    // first must be accepted, so the company does not restrict the look-up. Number 3 has no row at
    // all.
    exec("INSERT INTO talvo_pec.pesagem (id_pesagem, codigo_empresa, placa, uf_placa, peso_bruto, peso_liquido, cancelado) VALUES (1, 2, 'ABC1D23', 'MT', 1500, 1200, 0)");
    exec("INSERT INTO talvo_pec.pesagem (id_pesagem, codigo_empresa, placa, uf_placa, peso_bruto, peso_liquido, cancelado) VALUES (2, 1, 'XYZ9K87', 'MS', 900, 800, 1)");
    const struct {
        const char* nome;
        int anterior; // 0: none on entering
        int pesagem;
        const char* mensagem;
        // Weighing id, net weight, gross weight, plate and state. A cancelled weighing also clears
        // the id, while an unknown number stays in the field for correction, hence
        // '3|NULL|NULL|NULL|NULL'.
        const char* esperado;
    } casos[] = {
        {"pesagem de outra empresa e aceita", 0, 1, nullptr, "1|1200|1500|ABC1D23|MT"},
        {"pesagem cancelada", 0, 2, "ATENÇÃO! Pesagem Balanção informada foi Cancelada.", "NULL|NULL|NULL|NULL|NULL"},
        {"pesagem inexistente", 0, 3, "Pesagem inválida ou não cadastrada no sistema!", "3|NULL|NULL|NULL|NULL"},
        {"mesma pesagem de antes", 2, 2, nullptr, "2|NULL|NULL|NULL|NULL"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        ScriptedAnswerer respostas;
        std::string obtido;
        // Weights and plate are emptied for each case, so that whatever is found in them later was
        // copied by the exit handler.
        exec(QStringLiteral("UPDATE talvo_mat.nota_saida SET id_pesagem = %1, peso_liquido = NULL, peso_bruto = NULL, "
                            "placa_veiculo = NULL, uf_placa = NULL WHERE sequencial_nota_saida = 1")
                 .arg(c.anterior ? QString::number(c.anterior) : QStringLiteral("NULL")));
        abre(respostas, 101, [&](TF_Nota_Avulsa_Detalhe& e) {
            // The enter handler has to run first, because it records the value the exit handler
            // compares with. In the last case 2 stays 2, and the cancelled weighing then raises no
            // message and copies nothing.
            e.edtPesagemEnter(e.edtPesagem);
            e.MainTable->Edit();
            e.MainTable->FieldByName("ID_PESAGEM")->SetAsInteger(c.pesagem);
            e.edtPesagemExit(e.edtPesagem);
            QStringList v;
            for (const char* n : {"ID_PESAGEM", "PESO_LIQUIDO", "PESO_BRUTO", "PLACA_VEICULO", "UF_PLACA"}) {
                const db::Field* f = e.MainTable->FieldByName(QString::fromLatin1(n));
                v << (f->IsNull() ? QStringLiteral("NULL") : f->AsString());
            }
            obtido = v.join(u'|').toStdString();
        }, [&] {
            if (c.mensagem)
                respostas.answerMessage(ui::mrOk);
        });
        EXPECT_EQ(obtido, c.esperado);
        if (c.mensagem) {
            ASSERT_EQ(respostas.messages().size(), 1u);
            EXPECT_EQ(respostas.messages()[0], erro(c.mensagem));
        }
    }
}

// Checks the number the editor proposes when species or series changes, including the return to
// the pair the note was opened with.
TEST_F(Paginas, NumberProposalFollowsSpeciesAndSeries)
{
    exec("UPDATE talvo_ven.parametros SET controla_numeracao_nota = 1");
    // Gives species NFE, series 3, a highest number of 999999. The next one, 1000000, ends in six
    // zeros and is passed over, so the proposal must be 1000001.
    nota(41, 999999, "'I'", 10, 1, "TRUNC(SYSDATE) - 2");
    exec("UPDATE talvo_mat.nota_saida SET especie = 'NFE', serie = '3' WHERE sequencial_nota_saida = 41");
    ScriptedAnswerer respostas;
    abre(respostas, 101, [&](TF_Nota_Avulsa_Detalhe& e) {
        db::Query* n = e.MainTable;
        n->Edit();
        // A number that fits neither outcome, so that both results below must come from the
        // proposal and not from a value left in place.
        n->FieldByName("NOTA_SAIDA")->SetAsInteger(555);
        n->FieldByName("ESPECIE")->SetAsString("NFE");
        n->FieldByName("SERIE")->SetAsString("3");
        e.SugereNumeroNota();
        EXPECT_EQ(n->FieldByName("NOTA_SAIDA")->AsInteger(), 1000001) << "a number ending in six zeros is skipped";
        // NF and 1 are the species and series the note was opened with. Going back to them
        // restores its own number 101 instead of taking a new one.
        n->FieldByName("ESPECIE")->SetAsString("NF");
        n->FieldByName("SERIE")->SetAsString("1");
        e.SugereNumeroNota();
        EXPECT_EQ(n->FieldByName("NOTA_SAIDA")->AsInteger(), 101) << "back to the shown species and series";
    });
}

// Walks one unsaved tax line through changes of tax type, treatment and nature, and checks that
// the dependent values and controls follow. The steps build on each other, and the line is
// cancelled at the end.
TEST_F(Paginas, TaxLineEditorKeepsTreatmentRateAndNatureConsistent)
{
    // State 'EX' turns the note into an export, which changes the natures it accepts: 5101, valid
    // in the in-state tests, is now refused.
    exec("UPDATE talvo_mat.nota_saida SET uf = 'EX' WHERE sequencial_nota_saida = 1");
    ScriptedAnswerer respostas;
    abre(respostas, 101, [&](TF_Nota_Avulsa_Detalhe& e) {
        e.AtivaPagina(e.TabSheet4);
        e.B_Adiciona_Trib->click();
    }, [&] {
        respostas.driveModal<TF_Nota_Avulsa_Detalhe_Tributacao>([&](TF_Nota_Avulsa_Detalhe_Tributacao& t) {
            db::DataSet* d = t.MainTable;
            auto f = [d](const char* n) { return d->FieldByName(QString::fromLatin1(n)); };
            // Substitution only for tax type 1; another type moves the treatment back to taxed.
            f("CODIGO_TIPO_IMPOSTO")->SetAsInteger(1);
            t.DBEdit3Exit(&t);
            // Treatment 5 is shown as item 3 of the radio group, so item indexes and treatment
            // codes must not be used for one another.
            f("CODIGO_TIPO_TRIBUTACAO")->SetAsInteger(5);
            // Setting a field does not run the control logic, so the method that enables and
            // disables the edits is called directly.
            t.HabilitaDesabilita();
            EXPECT_EQ(t.VuvoduDBRadioGroup2->ItemIndex(), 3);
            EXPECT_FALSE(t.DBEdit5->isEnabled());
            f("CODIGO_TIPO_IMPOSTO")->SetAsInteger(5);
            t.DBEdit3Exit(&t);
            // Substitution cannot stay with tax type 5, so leaving the type edit resets the
            // treatment to 1, disables the substitution option and loads the tax description.
            EXPECT_EQ(f("CODIGO_TIPO_TRIBUTACAO")->AsInteger(), 1);
            EXPECT_FALSE(t.VuvoduDBRadioGroup2->ItemEnabled(3));
            EXPECT_EQ(f("DESCRICAO_TIPO_IMPOSTO")->AsString(), "PIS");
            // Exempt zeroes rate and amount; back to taxed they stay 0 until typed again.
            f("ALIQUOTA")->SetAsFloat(12);
            f("IMPOSTO_DEBITADO")->SetAsFloat(5);
            f("CODIGO_TIPO_TRIBUTACAO")->SetAsInteger(2);
            t.VuvoduDBRadioGroup2Click(&t);
            EXPECT_EQ(t.Label4->text(), "Valor Isentas");
            // Both values were set to non-zero amounts just before, so a sum of 0 shows that each
            // was cleared. Treatment 2 also changes the caption of the base edit.
            EXPECT_EQ(f("ALIQUOTA")->AsFloat() + f("IMPOSTO_DEBITADO")->AsFloat(), 0);
            f("CODIGO_TIPO_TRIBUTACAO")->SetAsInteger(1);
            t.VuvoduDBRadioGroup2Click(&t);
            EXPECT_EQ(t.Label4->text(), "Base Cálculo");
            EXPECT_TRUE(t.DBEdit5->isEnabled());
            EXPECT_EQ(f("ALIQUOTA")->AsFloat(), 0);
            // An export note takes only natures of type EI.
            for (const char* natureza : {"5101", "7101"}) {
                f("CODIGO_NATUREZA_OPERACAO")->SetAsString(QString::fromLatin1(natureza));
                t.DBEdit1->setText(QString::fromLatin1(natureza));
                try {
                    t.DBEdit1Exit(t.DBEdit1);
                } catch (const ui::SilentAbort&) {
                }
            }
            EXPECT_EQ(f("NOME_NATUREZA_OPERACAO")->AsString(), "EXPORTACAO");
            t.MainTable->Cancel();
            t.B_Sair->click();
        });
        // One answer for two natures: a box for 7101 as well would make the message count below
        // fail.
        respostas.answerMessage(ui::mrOk);
    });
    ASSERT_EQ(respostas.messages().size(), 1u);
    EXPECT_EQ(respostas.messages()[0],
              erro("Não pode utilizar esta Natureza de Operação, pois não é Exportação/Importação !"));
}

// Switches an open note between two categories with different flags and checks that panels, tabs
// and default values follow, including that the first layout is undone by the second.
TEST_F(Paginas, CategoryDecidesTheLayout)
{
    // Category 20 is a complement that asks for third-party OS data, while 21 below is an
    // electronic service that asks for referenced documents. They share none of the layout flags,
    // so whatever one shows the other has to hide.
    exec("INSERT INTO talvo_ven.categoria_pedido (sequencial_categoria_pedido, descricao, operacao, permite_nota_avulsa, "
         "nota_complemento, informar_os_terceiro, ativa) VALUES (20, 'COMPLEMENTO', 'C', 1, 1, 1, 1)");
    exec("INSERT INTO talvo_ven.categoria_pedido (sequencial_categoria_pedido, descricao, operacao, permite_nota_avulsa, "
         "informar_ref_nfe, nota_servico_eletronica, ativa) VALUES (21, 'SERVICO', 'S', 1, 1, 1, 1)");
    ScriptedAnswerer respostas;
    abre(respostas, 101, [&](TF_Nota_Avulsa_Detalhe& e) {
        db::Query* n = e.MainTable;
        auto visivel = [&](QWidget* pagina) { return e.PageControl1->isTabVisible(e.PageControl1->indexOf(pagina)); };
        // isHidden() reports whether the panel itself was hidden. isVisible() would also be false
        // when a parent is not on screen and could not tell the two cases apart.
        EXPECT_TRUE(e.PainelNotaReferencia->isHidden());
        n->Edit();
        // The category changes with the numbering left out (the same category on entering).
        e.OldCategoria = 20;
        n->FieldByName("SEQUENCIAL_CATEGORIA_PEDIDO")->SetAsInteger(20);
        e.DBEdit17Exit(e.DBEdit17);
        EXPECT_FALSE(e.PainelNotaReferencia->isHidden());
        EXPECT_TRUE(e.PainelCupomFiscal->isHidden());
        // Choosing the complement category fills the purpose of issue with 2 and proposes NF and
        // series 1 for the referenced note, without anything being typed.
        EXPECT_EQ(n->FieldByName("FINALIDADE_EMISSAO")->AsString(), "2");
        EXPECT_EQ(n->FieldByName("ESPECIE_REFERENCIADA")->AsString() + n->FieldByName("SERIE_REFERENCIADA")->AsString(), "NF1");
        EXPECT_EQ(n->FieldByName("OPERACAO")->AsString(), "C");
        EXPECT_TRUE(visivel(e.tbsContainer));
        EXPECT_FALSE(visivel(e.TabDocumentosReferenciados));
        e.OldCategoria = 21;
        n->FieldByName("SEQUENCIAL_CATEGORIA_PEDIDO")->SetAsInteger(21);
        e.DBEdit17Exit(e.DBEdit17);
        // The reference panel and container tab shown for category 20 must disappear again; code
        // that only shows controls and never hides them would fail here.
        EXPECT_TRUE(e.PainelNotaReferencia->isHidden());
        EXPECT_FALSE(e.pnlAtividadeServico->isHidden());
        EXPECT_FALSE(visivel(e.tbsContainer));
        EXPECT_TRUE(visivel(e.TabDocumentosReferenciados));
        EXPECT_EQ(n->FieldByName("DESCRICAO_CATEGORIA")->AsString(), "SERVICO");
    });
    EXPECT_TRUE(respostas.messages().empty());
}

// Runs the exit handlers of the client and carrier edits. An inactive entity gives an error and
// aborts, and an accepted client decides whether the rural property edit is open.
TEST_F(Paginas, ClientAndCarrierExits)
{
    // Entity 1 has relation type 5, which opens the property edit for client 1. Client 4 hangs on
    // the active entity 3 without that relation, so it is accepted but the edit stays closed.
    exec("INSERT INTO talvo_ven.relacionamento_entidade (id_entidade, id_tipo_entidade) VALUES (1, 5)");
    exec("INSERT INTO talvo_fin.cliente (codigo_cliente, id_entidade, razao_social, uf) VALUES (4, 3, 'SEM RELACAO', 'GO')");
    exec("INSERT INTO talvo_ven.entidade (id_entidade, nome, ativa) VALUES (3, 'SEM RELACAO', 1)");
    const struct {
        const char* nome;
        const char* campo;
        int valor;
        const char* mensagem;   // error, then a silent abort
        bool propriedade;       // the rural property edit afterwards
    } casos[] = {
        {"cliente com relacao de tipo 5", "CODIGO_CLIENTE", 1, nullptr, true},
        {"cliente sem a relacao", "CODIGO_CLIENTE", 4, nullptr, false},
        {"cliente de entidade inativa", "CODIGO_CLIENTE", 2,
         "Atenção! Esse Cliente encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! ", false},
        {"transportadora inativa", "SEQUENCIAL_TRANSPORTADORA", 2,
         "Atenção! Essa Transportadora encontra-se inativada no Sistema. Verificar o Cadastro de Entidades! ", false},
        {"transportadora 0 nao se confere", "SEQUENCIAL_TRANSPORTADORA", 0, nullptr, false},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        ScriptedAnswerer respostas;
        bool abortou = false;
        std::string razao;
        abre(respostas, 101, [&](TF_Nota_Avulsa_Detalhe& e) {
            e.MainTable->Edit();
            e.MainTable->FieldByName(QString::fromLatin1(c.campo))->SetAsInteger(c.valor);
            const bool cliente = std::string(c.campo) == "CODIGO_CLIENTE";
            try {
                if (cliente)
                    e.DBEdit1Exit(e.DBEdit1);
                else
                    e.DBEdit7Exit(e.DBEdit7);
            } catch (const ui::SilentAbort&) {
                abortou = true;
            }
            // The property edit is checked only for an accepted client, since the abort stops the
            // handler before its state can be relied on.
            if (cliente && !abortou)
                EXPECT_EQ(e.DBEdit13->isEnabled(), c.propriedade);
            // Read after a refusal too: the handler loads the name before it checks whether the
            // entity is active. Code that refuses a client must therefore not expect the name to
            // be empty.
            razao = e.MainTable->FieldByName(cliente ? "RAZAO_SOCIAL_CLIENTE" : "RAZAO_SOCIAL_TRANSPORTADORA")->AsString().toStdString();
        }, [&] {
            if (c.mensagem)
                respostas.answerMessage(ui::mrOk);
        });
        EXPECT_EQ(abortou, c.mensagem != nullptr);
        if (c.mensagem) {
            ASSERT_EQ(respostas.messages().size(), 1u);
            EXPECT_EQ(respostas.messages()[0], erro(c.mensagem));
            EXPECT_FALSE(razao.empty()) << "the name is filled before the check";
        }
    }
}

// The receivables window opened from the page must start with the note's own data, so that the
// user does not have to enter the link to the note.
TEST_F(Paginas, ANewTitleTakesTheNotesDefaultsInTheReceivablesWindow)
{
    ScriptedAnswerer respostas;
    std::string padroes;
    abre(respostas, 101, [&](TF_Nota_Avulsa_Detalhe& e) {
        e.AtivaPagina(e.TabTitulos);
        e.VerificaTitulosCliente();
        // The click blocks until the receivables window closes. The page then compares the totals
        // again, which is why an answer is queued even though no title was added.
        e.b_add_titulo->click();
    }, [&] {
        respostas.driveModal<finance::TF_Titulo_Receber_Novo_Detalhe>([&](finance::TF_Titulo_Receber_Novo_Detalhe& t) {
            QStringList v;
            // Expected as '1|1|F|1|1': company 1, client 1, origin F, note 1 and index 1, all
            // present before the user touches a field.
            for (const char* n : {"CODIGO_EMPRESA", "CODIGO_CLIENTE", "ORIGEM", "SEQUENCIAL_NOTA_SAIDA", "CODIGO_INDICE"})
                v << t.MainTable->FieldByName(QString::fromLatin1(n))->AsString();
            padroes = v.join(u'|').toStdString();
            t.MainTable->Cancel();
            t.B_Sair->click();
        });
        respostas.answerMessage(ui::mrOk); // nothing added: the titles (none) do not add up to the note
    });
    EXPECT_EQ(padroes, "1|1|F|1|1");
}

// A title the clerk adds on the titles page is tied to the invoice: the page lists it
// and its total counts it, and cancelling the invoice finds it and settles it.
void Paginas::tituloDigitadoNaPagina()
{
    // The title needs a valid empenho to be saved, so 3101 and its group are created here. The
    // parameters and write-off type 9 are for the later part, where cancelling the invoice has to
    // settle the title.
    exec("INSERT INTO talvo_ger.grupo_empenho (sequencial_grupo_empenho, descricao, tipo) VALUES (1, 'RECEITAS', 'R')");
    exec("INSERT INTO talvo_ger.empenho (codigo_empenho, descricao, sequencial_grupo_empenho) VALUES (3101, 'VENDAS', 1)");
    exec("UPDATE talvo_ven.parametros SET modo_cancelamento_titulo = 1, codigo_baixa_cancelamento_nota = 9 "
         "WHERE codigo_empresa = 1");
    exec("INSERT INTO talvo_fin.tipo_baixa (codigo_tipo_baixa, descricao, tipo) VALUES (9, 'CANCELAMENTO NOTA', 'X')");
    ScriptedAnswerer respostas;
    abre(respostas, 101, [&](TF_Nota_Avulsa_Detalhe& e) {
        e.AtivaPagina(e.TabTitulos);
        e.VerificaTitulosCliente();
        EXPECT_TRUE(e.Q_Titulo_Receber->IsEmpty());
        e.b_add_titulo->click();
        // Read right after the click returns, so the page must have reloaded its list when the
        // receivables window closed.
        EXPECT_EQ(column(*e.Q_Titulo_Receber, QStringLiteral("VALOR")), "100") << "the page lists the new title";
        e.Total_Titulo(); // no warning: the title adds up to the note
    }, [&] {
        respostas.driveModal<finance::TF_Titulo_Receber_Novo_Detalhe>([&](finance::TF_Titulo_Receber_Novo_Detalhe& t) {
            db::Query& q = *t.MainTable;
            // Replaces the proposed origin F. The title must still be tied to the invoice, so the
            // link cannot depend on the origin.
            q.FieldByName(QStringLiteral("ORIGEM"))->SetAsString(QStringLiteral("D")); // "Diversos"
            q.FieldByName(QStringLiteral("NUMERO_TITULO"))->SetAsString(QStringLiteral("101/1"));
            q.FieldByName(QStringLiteral("CODIGO_EMPENHO"))->SetAsInteger(3101);
            // Equal to the total of the note, so the comparison stays silent both on closing the
            // window and in the explicit call afterwards. No answer is queued for a warning.
            q.FieldByName(QStringLiteral("VALOR"))->SetAsFloat(100);
            q.FieldByName(QStringLiteral("DATA_EMISSAO"))->SetAsDateTime(QDate::currentDate().startOfDay());
            q.FieldByName(QStringLiteral("DATA_VENCIMENTO"))->SetAsDateTime(QDate::currentDate().addDays(30).startOfDay());
            t.B_Grava->click();
        });
    });
    // The text after << is evaluated only when the check fails, so front() is never called on an
    // empty list.
    EXPECT_TRUE(respostas.messages().empty()) << respostas.messages().front().text.toStdString();
    EXPECT_TRUE(errors.isEmpty()) << errors.join(u'\n').toStdString();
    const std::string titulo = rows("SELECT r.sequencial_titulo_receber FROM talvo_fin.relacionamento_titulo_receber r "
                                    "WHERE r.sequencial_nota_saida = 1");
    // The key is put into the SQL statements below, so the test stops here when there is none
    // instead of sending broken statements.
    ASSERT_FALSE(titulo.empty()) << "the title is related to the invoice";
    EXPECT_EQ(rows("SELECT COUNT(*) FROM talvo_fin.relacionamento_titulo_receber"), "1") << "and to nothing else";
    // the cancellation settles the invoice's titles that went to the bank
    exec(QStringLiteral("INSERT INTO talvo_fin.instrucao_titulo (sequencial_instrucao_receber, sequencial_titulo_receber) "
                        "VALUES (1, %1)")
             .arg(QString::fromStdString(titulo)));
    standalone_invoice::CancelamentoNotaAvulsa(*db).cancelar(1, QStringLiteral("ERRO DE DIGITACAO"), 1);
    // The open amount is asked from the database's own routine as of now. A title of 100 must
    // stand at 0 after the cancellation, meaning it was written off in full.
    EXPECT_EQ(rows(QStringLiteral("SELECT talvo_fin.pkg_titulo_receber.valor_aberto(%1, SYSDATE) FROM dual")
                       .arg(QString::fromStdString(titulo))),
              "0");
}

TEST_F(Paginas, ATitleTypedOnThePageIsTiedToTheInvoice)
{
    tituloDigitadoNaPagina();
}

// The same on the PostgreSQL server, where the list and the page's statements call the
// routines' server forms; the title's insert passes its dates, some left empty, to TRUNC.
class PaginasNoServidor : public Paginas {
protected:
    void SetUp() override
    {
        // Set before the base set-up runs, so that the flag already holds when the database is
        // prepared; afterwards it would be too late for this test.
        servidor = true;
        Paginas::SetUp();
    }
};

TEST_F(PaginasNoServidor, ATitleTypedOnThePageIsTiedToTheInvoice)
{
    tituloDigitadoNaPagina();
}

// Leaving the referenced number looks up the note by species, series and number and stores its
// document id. An incomplete entry aborts, while an unknown note only informs the user.
TEST_F(Paginas, ReferencedNumberExit)
{
    // Gives note 104 a document id that differs from its key and its number, so 44 in the result
    // can only come from the document column.
    exec("UPDATE talvo_mat.nota_saida SET id_nota_fiscal = 44 WHERE sequencial_nota_saida = 4");
    const struct {
        const char* nome;
        const char* especie;
        const char* serie;
        const char* numero;
        const char* mensagem; // information box
        // Kept apart from the message because the two do not go together: a note that is not found
        // gives a box but lets the user leave the edit, while an empty species or series gives a
        // box and aborts.
        bool aborta;
        const char* esperado; // especie|serie|numero|id
    } casos[] = {
        {"nota encontrada", "NF", "1", "104", nullptr, false, "NF|1|104|44"},
        {"nota de outra serie", "NF", "2", "104", "Nota de Referência não encontrada!", false, "NF|2|104|NULL"},
        {"sem especie", "", "1", "104", "A espécie da nota de referência deve ser informada.", true, "NULL|1|104|NULL"},
        {"sem serie", "NF", "", "104", "A série da nota de referência deve ser informada.", true, "NF|NULL|104|NULL"},
        {"numero vazio limpa a referencia", "NF", "1", "", nullptr, false, "NF|1|NULL|NULL"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        ScriptedAnswerer respostas;
        bool abortou = false;
        std::string obtido;
        abre(respostas, 101, [&](TF_Nota_Avulsa_Detalhe& e) {
            db::Query* n = e.MainTable;
            n->Edit();
            // A stale id from an earlier reference. A successful search has to replace 99 with 44,
            // and emptying the number has to clear it.
            n->FieldByName("ID_NOTA_FISCAL_REFERENCIA")->SetAsInteger(99);
            // Fills the field and the text of its edit together, since the handler is called
            // without typing. An empty value clears the field to null instead of storing an empty
            // string.
            auto poe = [&](const char* campo, dataaware::TDBEdit* edit, const char* valor) {
                if (*valor)
                    n->FieldByName(QString::fromLatin1(campo))->SetAsString(QString::fromLatin1(valor));
                else
                    n->FieldByName(QString::fromLatin1(campo))->Clear();
                edit->setText(QString::fromLatin1(valor));
            };
            poe("ESPECIE_REFERENCIADA", e.DBEdtEspecieRef, c.especie);
            poe("SERIE_REFERENCIADA", e.DBEdtSerieRef, c.serie);
            poe("NUMERO_NOTA_REFERENCIADA", e.DBEdtNotaRef, c.numero);
            // Only the found and the emptied case keep the stale 99. The others start without an
            // id, and the handler must not put one in.
            if (std::string(c.nome) != "nota encontrada" && std::string(c.nome) != "numero vazio limpa a referencia")
                n->FieldByName("ID_NOTA_FISCAL_REFERENCIA")->Clear();
            try {
                e.DBEdtNotaRefExit(e.DBEdtNotaRef);
            } catch (const ui::SilentAbort&) {
                abortou = true;
            }
            QStringList v;
            for (const char* f : {"ESPECIE_REFERENCIADA", "SERIE_REFERENCIADA", "NUMERO_NOTA_REFERENCIADA", "ID_NOTA_FISCAL_REFERENCIA"}) {
                const db::Field* campo = n->FieldByName(QString::fromLatin1(f));
                // Null and empty text are both written as NULL, so the expected values do not
                // depend on which of the two the field holds.
                v << (campo->IsNull() || campo->AsString().isEmpty() ? QStringLiteral("NULL") : campo->AsString());
            }
            obtido = v.join(u'|').toStdString();
        }, [&] {
            if (c.mensagem)
                respostas.answerMessage(ui::mrOk);
        });
        EXPECT_EQ(abortou, c.aborta);
        EXPECT_EQ(obtido, c.esperado);
        if (c.mensagem) {
            ASSERT_EQ(respostas.messages().size(), 1u);
            EXPECT_EQ(respostas.messages()[0], informacao(c.mensagem));
        }
    }
}

} // namespace
} // namespace talvo::test
