// The cattle item window opened from the detail window of return invoice 1004 (return
// 40 of a meat plant, no material item left): values locked by the user's right, the
// nature of operation by states, the unrounded total and the searches.

#include "tests/invoice_maintenance/NotasFiscaisFixture.h"

#include "framework/C_PesquisaGlobal5.h"
#include "invoice_maintenance/U_NotasFiscais.h"
#include "invoice_maintenance/U_NotasFiscaisDetalhe.h"
#include "invoice_maintenance/U_NotasFiscaisGadoItensDetalhe.h"

#include <QApplication>
#include <QDir>

#include <functional>

namespace talvo::test {
namespace {

using invoice_maintenance::TF_NotasFiscais;
using invoice_maintenance::TF_NotasFiscaisDetalhe;
using Janela = invoice_maintenance::TF_NotasFiscaisGadoItensDetalhe;
using ui::testing::ScriptedAnswerer;

// Turns invoice 1004 into a cattle return and supplies the natures, units and tax situation that
// the item window looks up. The tests reach that window through editor(), which takes the same way
// as a user: list, detail window, item window.
class GadoItens : public NotasFiscaisFixture {
protected:
    // The base part comes first because exec() needs the library's session and the last statements
    // change rows that kDados has inserted.
    void SetUp() override
    {
        NotasFiscaisFixture::SetUp();
        // Deleting the material item leaves item 31 as the one item of return 40. Its nature,
        // 5101, comes from the service item of invoice 4, which is why the tests start from the
        // description VENDA. Nature 1101 is the one with operation E, there to be refused on an
        // outgoing invoice. The state MS is also the company's state.
        for (const char* sql : {
                 "INSERT INTO talvo_mat.natureza_operacao (codigo_natureza_operacao, nome, operacao, tipo_natureza) VALUES (5101, 'VENDA', 'S', 'DE')",
                 "INSERT INTO talvo_mat.natureza_operacao (codigo_natureza_operacao, nome, operacao, tipo_natureza) VALUES (6101, 'VENDA FORA', 'S', 'FE')",
                 "INSERT INTO talvo_mat.natureza_operacao (codigo_natureza_operacao, nome, operacao, tipo_natureza) VALUES (7101, 'EXPORTACAO', 'S', 'EI')",
                 "INSERT INTO talvo_mat.natureza_operacao (codigo_natureza_operacao, nome, operacao, tipo_natureza) VALUES (1101, 'COMPRA', 'E', 'DE')",
                 "INSERT INTO talvo_mat.unidade_medida (codigo_unidade_medida, descricao) VALUES ('KG', 'QUILO')",
                 "INSERT INTO talvo_mat.unidade_medida (codigo_unidade_medida, descricao) VALUES ('CB', 'CABECA')",
                 "INSERT INTO talvo_fis.situacao_tributaria (codigo_situacao_tributaria, descricao, codigo_tipo_tributacao) VALUES ('090', 'OUTRAS', 1)",
                 "DELETE FROM talvo_mat.item_nota_devolucao WHERE id_item = 1",
                 "INSERT INTO talvo_pec.item_nota_devolucao (id_item, sequencial_nota_devolucao, sequencial_nota_entrada, descricao, quantidade, "
                 "valor_unitario, valor_total, codigo_unidade_medida, situacao_tributaria_icms) VALUES (31, 40, 41, 'BOI GORDO', 2, 1500, 3000, 'CB', '090')",
                 "INSERT INTO talvo_mat.item_nota_servico (sequencial_item_nota_servico, sequencial_nota_saida, contador, descricao, quantidade, "
                 "codigo_natureza_operacao) VALUES (41, 4, 1, 'BOI GORDO', 2, 5101)",
                 "UPDATE talvo_mat.nota_saida SET uf = 'MS' WHERE sequencial_nota_saida = 4",
             })
            exec(QString::fromUtf8(sql));
    }

    // Opens the item window on invoice 1004 and runs passo inside it, then closes everything
    // without saving. The drivers are registered before the clicks because a click that opens a
    // modal window does not return until that window is closed.
    void editor(ScriptedAnswerer& respostas, const std::function<void(Janela&, TF_NotasFiscaisDetalhe&)>& passo)
    {
        auto w = std::make_unique<TF_NotasFiscais>();
        w->show();
        QApplication::processEvents();
        // Ten days back takes in invoice 1004, issued four days ago.
        w->VuvoduDateTimeEdit1->setDate(QDate::currentDate().addDays(-10));
        for (QCheckBox* c : w->caixasSituacao())
            c->setChecked(true);
        w->B_Localiza->click();
        // A failed ASSERT returns from editor() only, not from the calling test, and the windows
        // below are then not opened.
        ASSERT_TRUE(w->Query1->Locate(QStringLiteral("NOTA_SAIDA"), 1004));
        // Proves that passo has run. Without it, a window that did not open would skip the checks
        // of the test and let it pass.
        bool aberta = false;
        respostas.driveModal<TF_NotasFiscaisDetalhe>([&](TF_NotasFiscaisDetalhe& d) {
            respostas.driveModal<Janela>([&](Janela& j) {
                aberta = true;
                passo(j, d);
                // The step may have closed the window itself; the cleanup applies only when it is
                // still open.
                if (j.isVisible()) {
                    // Drops the values the step has typed, so they are not left pending in the
                    // detail window.
                    if (j.MainTable->State() != db::dsBrowse)
                        j.MainTable->Cancel();
                    j.hide();
                }
            });
            d.B_Modifica_Gado->click();
            // Reached once the item window is closed. The loops depend on this cancel: after a
            // case that accepts 6101, the next refused case still expects the stored VENDA.
            if (d.isVisible()) {
                d.Cancela();
                d.B_Sair->click();
            }
        });
        w->B_Altera->click();
        EXPECT_TRUE(aberta);
    }

    // Takes the field by position, for datasets whose column names the test does not want to fix.
    // It leaves the cursor at the end.
    static QString coluna(db::DataSet& d, int indice)
    {
        QStringList out;
        for (d.First(); !d.Eof(); d.Next())
            out << d.Fields()[indice]->AsString();
        return out.join(u',');
    }

    static QString campo(Janela& j, const char* nome) { return j.MainTable->FieldByName(QLatin1String(nome))->AsString(); }
};

// The cases build on one another and must keep their order: no employee for the user, then one
// without the right, then the same one with it. Run before the insert, the update would find no
// row.
TEST_F(GadoItens, QuantityAndValueOpenOnlyForTheAuthorisedUser)
{
    struct Caso {
        const char* preparo;
        bool aberto;
    } casos[] = {
        {"DELETE FROM talvo_rh.funcionario", false},
        {"INSERT INTO talvo_rh.funcionario (codigo_funcionario, nome, username, alterar_valor_nota) VALUES (1, 'T', 'TALVO', 0)", false},
        {"UPDATE talvo_rh.funcionario SET alterar_valor_nota = 1", true},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.preparo);
        exec(QString::fromLatin1(c.preparo));
        ScriptedAnswerer respostas;
        editor(respostas, [&](Janela& j, TF_NotasFiscaisDetalhe&) {
            EXPECT_EQ(j.windowTitle(), "Detalhes Item");
            // The number of incoming invoice 41 from kDados, to which item 31 refers.
            EXPECT_EQ(campo(j, "NOTA_ENTRADA"), "900");
            for (dataaware::TDBNumEdit* e : {j.DBEdit5, j.DBEdit3}) {
                EXPECT_EQ(e->isEnabled(), c.aberto);
                EXPECT_EQ(e->ReadOnly(), !c.aberto);
            }
            EXPECT_TRUE(j.SpeedButton1->isEnabled()) << "the searches stay for every user";
            // Leaving either edit sets the product unrounded.
            j.MainTable->FieldByName(QStringLiteral("QUANTIDADE"))->SetAsFloat(3);
            // 3 times 10.005 is 30.015; a total rounded to two decimals would be off by 0.005 and
            // fail. The values go in through the dataset, not the edits, so this part also runs in
            // the cases where the edits are locked.
            j.MainTable->FieldByName(QStringLiteral("VALOR_UNITARIO"))->SetAsFloat(10.005);
            // The exit handler is called directly, so the test does not depend on keyboard focus.
            j.DBEdit3Exit(j.DBEdit3);
            EXPECT_DOUBLE_EQ(j.MainTable->FieldByName(QStringLiteral("VALOR_TOTAL"))->AsFloat(), 30.015);
        });
        EXPECT_TRUE(errors.isEmpty()) << errors.join(u'\n').toStdString();
    }
}

// With validation on, the state of the invoice decides the type the nature must have: MS, the
// company's own, takes DE, EX takes EI and SP takes FE. With it off, 6101 passes in MS. Nature
// 1101 is reported as nonexistent instead of as the wrong type.
TEST_F(GadoItens, NatureOfOperationByStatesAndTypes)
{
    const char* dentro = "Não pode utilizar esta Natureza de Operação, pois não é de Dentro do Estado!";
    const char* exterior = "Não pode utilizar esta Natureza de Operação, pois não é Exportação/Importação !";
    const char* fora = "Não pode utilizar esta Natureza de Operação, pois não é Fora do Estado!";
    // Each case fills either recusa or nome: a refusal shows a message, an accepted nature shows
    // its name.
    struct Caso {
        int valida;
        const char* uf;
        int natureza;
        const char* recusa;
        const char* nome;
    } casos[] = {
        {1, "MS", 6101, dentro, nullptr},
        {0, "MS", 6101, nullptr, "VENDA FORA"},
        {1, "MS", 5101, nullptr, "VENDA"},
        {1, "EX", 6101, exterior, nullptr},
        {1, "EX", 7101, nullptr, "EXPORTACAO"},
        {1, "SP", 5101, fora, nullptr},
        {1, "SP", 6101, nullptr, "VENDA FORA"},
        {1, "SP", 1101, "Natureza de Operação inexistente !", nullptr},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(c.uf) + " " + std::to_string(c.natureza));
        // Model 1 is the model of document 104, so this switches the validation for invoice 1004.
        // Both updates come before editor() because the windows load their data when they open.
        exec(QStringLiteral("UPDATE talvo_fis.modelo_documento_efd SET valida_cfop = %1 WHERE id_modelo_documento_efd = 1").arg(c.valida));
        exec(QStringLiteral("UPDATE talvo_mat.nota_saida SET uf = '%1' WHERE sequencial_nota_saida = 4").arg(QLatin1String(c.uf)));
        ScriptedAnswerer respostas;
        editor(respostas, [&](Janela& j, TF_NotasFiscaisDetalhe& d) {
            EXPECT_EQ(d.valida_cfop, c.valida);
            j.MainTable->FieldByName(QStringLiteral("CODIGO_NATUREZA_OPERACAO"))->SetAsInteger(c.natureza);
            // Queued before the handler runs, as the message appears inside that call and waits
            // for its answer.
            if (c.recusa)
                respostas.answerMessage(ui::mrOk);
            // The refusal stops the handler, which guarded() reports as false.
            const bool passou = ui::guarded([&] { j.DBEdit2Exit(j.DBEdit2); });
            EXPECT_EQ(passou, c.recusa == nullptr);
            if (c.recusa) {
                // Leaves only this lambda on failure, so editor() still closes the windows.
                ASSERT_EQ(respostas.messages().size(), 1u);
                EXPECT_EQ(respostas.messages()[0], ui::dialogMessage(QString::fromUtf8(c.recusa), ui::mtError, {ui::mbOK}));
                EXPECT_EQ(campo(j, "DESCRICAO_NATUREZA_OPERACAO"), "VENDA") << "the description stays";
            } else {
                EXPECT_EQ(campo(j, "DESCRICAO_NATUREZA_OPERACAO"), QString::fromLatin1(c.nome));
            }
        });
        EXPECT_TRUE(errors.isEmpty()) << errors.join(u'\n').toStdString();
    }

    // An empty nature runs nothing.
    ScriptedAnswerer respostas;
    editor(respostas, [&](Janela& j, TF_NotasFiscaisDetalhe&) {
        // The loop ended with validation on and state SP, where 5101 was refused. No message here
        // therefore shows that the check is skipped for an empty code, not that it happened to
        // pass.
        j.MainTable->FieldByName(QStringLiteral("CODIGO_NATUREZA_OPERACAO"))->Clear();
        EXPECT_TRUE(ui::guarded([&] { j.DBEdit2Exit(j.DBEdit2); }));
        EXPECT_TRUE(respostas.messages().empty());
        EXPECT_EQ(campo(j, "DESCRICAO_NATUREZA_OPERACAO"), "VENDA");
    });
}

// Covers the unit search, cancelled and then confirmed, and a tax code typed by hand.
TEST_F(GadoItens, SearchesWriteTheChoiceAndACancelChangesNothing)
{
    ScriptedAnswerer respostas;
    editor(respostas, [&](Janela& j, TF_NotasFiscaisDetalhe&) {
        EXPECT_EQ(campo(j, "UNIDADE_MEDIDA"), "CABECA");
        EXPECT_EQ(campo(j, "DESCRICAO_SITUACAO_ICMS"), "OUTRAS");
        // The code changed but not left: a cancelled search leaves the row as it is.
        j.MainTable->FieldByName(QStringLiteral("CODIGO_UNIDADE_MEDIDA"))->SetAsString(QStringLiteral("KG"));
        // The code is already KG while the description is still CABECA. If a cancelled search
        // looked the code up again, the description would turn into QUILO and the next check would
        // fail.
        respostas.driveModal<framework::TF_PesquisaGlobal5>([](framework::TF_PesquisaGlobal5& p) { p.B_Cancela->click(); });
        j.b_unidade->Click();
        EXPECT_EQ(campo(j, "UNIDADE_MEDIDA"), "CABECA");
        QString lista;
        respostas.driveModal<framework::TF_PesquisaGlobal5>([&](framework::TF_PesquisaGlobal5& p) {
            // Reading the list moves the cursor to the end, so the Locate below has to come after
            // it for OK to take the KG row.
            lista = coluna(*p.Query, 1);
            ASSERT_TRUE(p.Query->Locate(p.Query->Fields()[1]->FieldName(), QStringLiteral("KG")));
            p.B_OK->click();
        });
        j.b_unidade->Click();
        // Fixes which units are offered but not their order.
        EXPECT_TRUE(lista == "CB,KG" || lista == "KG,CB") << lista.toStdString();
        EXPECT_EQ(campo(j, "UNIDADE_MEDIDA"), "QUILO");
        // A code nobody has gives an empty description, no message.
        j.MainTable->FieldByName(QStringLiteral("SITUACAO_TRIBUTARIA_ICMS"))->SetAsString(QStringLiteral("999"));
        j.DBEdit25Exit(j.DBEdit25);
        EXPECT_EQ(campo(j, "DESCRICAO_SITUACAO_ICMS"), "");
        // Looks back over both searches as well as the unknown code.
        EXPECT_TRUE(respostas.messages().empty());
    });
    EXPECT_TRUE(errors.isEmpty()) << errors.join(u'\n').toStdString();
}

TEST_F(GadoItens, ScreensForTheDocumentation)
{
    const QString pasta = qEnvironmentVariable("TALVO_DOCS_INVOICE_MAINTENANCE");
    // Skips before a window is opened; the pictures are made only on request.
    if (pasta.isEmpty())
        GTEST_SKIP() << "TALVO_DOCS_INVOICE_MAINTENANCE names the folder of the pictures";
    ScriptedAnswerer respostas;
    editor(respostas, [&](Janela& j, TF_NotasFiscaisDetalhe&) {
        // Lets the window finish its layout and painting before it is captured.
        QApplication::processEvents();
        j.grab().save(QDir(pasta).filePath(QStringLiteral("item-gado.png")));
    });
}

} // namespace
} // namespace talvo::test
