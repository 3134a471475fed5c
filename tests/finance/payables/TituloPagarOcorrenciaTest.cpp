// The occurrences of a payable title: the complement each kind asks for, who may add
// and delete them, the delete rules (title-updating kinds last-in first-out, rows of
// the logistics window and of the fixed-day rule), the observation viewer and the
// history of cancelled settlements.

#include "finance/payables/U_Titulo_Pagar.h"
#include "finance/payables/U_Titulo_Pagar_Detalhe.h"
#include "finance/payables/U_Titulo_Pagar_Detalhe_Ocorrencia.h"
#include "tests/finance/payables/PayablesFixture.h"

#include <functional>
#include <optional>

namespace talvo::test {
namespace {

using finance::payables::TF_Titulo_Pagar;
using finance::payables::TF_Titulo_Pagar_Detalhe;
using finance::payables::TF_Titulo_Pagar_Detalhe_Ocorrencia;
using finance::payables::TF_Titulo_Pagar_Ocorrencia;
using ui::testing::ScriptedAnswerer;

// Fixture for the occurrence tests: on top of the base rows it sets up eight occurrence kinds, the
// right to delete, and a bank number on title 1. Most tests then open title 1 in its editor and
// script the windows and messages that follow. The database is the shared state, so rows left by
// one step are seen by the next within a test.
class PayableOccurrences : public PayablesFixture {
protected:
    // The base SetUp has to run first, because the two UPDATE statements change rows it creates.
    // Without them no deletion would get past the right check, and kind 6 would have no bank
    // number to propose.
    void SetUp() override
    {
        PayablesFixture::SetUp();
        // Kinds 1 and 2 carry atualiza_titulo = 1, so the last-in first-out delete rule covers
        // them. Kind 5 lists just OUTRO as its user, which shuts VENDAS out. Kind 1 lists VENDAS,
        // and kinds without a row in ocorrencia_pagar_usuario, such as 4, are open to VENDAS too.
        for (const char* sql : {
                 "UPDATE talvo_rh.funcionario SET permite_excluir_ocorrencia = 1",
                 "UPDATE talvo_fin.titulo_pagar SET numero_titulo_banco = 'BB-9' WHERE sequencial_titulo_pagar = 1",
                 "INSERT INTO talvo_fin.ocorrencia_pagar (id_ocorrencia_pagar, descricao, tipo_complemento, "
                 "campo_modificacao, tipo_modificacao, atualiza_titulo, complemento) VALUES (1, 'ABATIMENTO', 'N', 'A', "
                 "'A', 1, 1)",
                 "INSERT INTO talvo_fin.ocorrencia_pagar (id_ocorrencia_pagar, descricao, tipo_complemento, "
                 "atualiza_titulo, complemento) VALUES (2, 'PRORROGACAO', 'D', 1, 1)",
                 "INSERT INTO talvo_fin.ocorrencia_pagar (id_ocorrencia_pagar, descricao, tipo_complemento, "
                 "campo_modificacao, complemento) VALUES (3, 'NOVO NUMERO', 'C', 'U', 1)",
                 "INSERT INTO talvo_fin.ocorrencia_pagar (id_ocorrencia_pagar, descricao, complemento) VALUES "
                 "(4, 'AVISO', 0)",
                 "INSERT INTO talvo_fin.ocorrencia_pagar (id_ocorrencia_pagar, descricao, complemento) VALUES "
                 "(5, 'RESTRITA', 0)",
                 "INSERT INTO talvo_fin.ocorrencia_pagar (id_ocorrencia_pagar, descricao, tipo_complemento, "
                 "campo_modificacao, complemento) VALUES (6, 'NUMERO BANCO', 'C', 'R', 1)",
                 "INSERT INTO talvo_fin.ocorrencia_pagar (id_ocorrencia_pagar, descricao, tipo_complemento, "
                 "campo_modificacao, complemento) VALUES (7, 'FIXA', 'C', 'G', 1)",
                 "INSERT INTO talvo_fin.ocorrencia_pagar (id_ocorrencia_pagar, descricao, tipo_complemento, complemento) "
                 "VALUES (8, 'SEM COMPLEMENTO', 'V', 1)",
                 "INSERT INTO talvo_fin.ocorrencia_pagar_usuario VALUES (5, 'OUTRO')",
                 "INSERT INTO talvo_fin.ocorrencia_pagar_usuario VALUES (1, 'VENDAS')",
             })
            exec(QString::fromUtf8(sql));
    }

    // Writes a history row straight into the table, past the editor's checks. `dias` is SQL text
    // subtracted from SYSDATE for data_criacao, so "2" makes an older row than "1"; `data` is
    // today for all rows and cannot tell their order. `extra` supplies two column values, the
    // entry invoice and the origin, and must hold exactly one comma between them.
    void historico(int id, int titulo, int tipo, const char* dias, const char* observacao = nullptr,
                   const char* extra = "NULL, NULL")
    {
        // The observation is put between single quotes without escaping, so it must not contain a
        // quote, and a null pointer becomes the SQL word NULL. The arg calls are chained, so a %5
        // or %6 inside the observation would be replaced by the later values.
        exec(QStringLiteral("INSERT INTO talvo_fin.historico_ocorrencia (id_historico_ocorrencia, sequencial_titulo_pagar, "
                            "id_ocorrencia_pagar, complemento, data, usuario, observacao, data_criacao, "
                            "sequencial_nota_entrada, origem) VALUES (%1, %2, %3, '0', TRUNC(SYSDATE), 'VENDAS', %4, "
                            "SYSDATE - %5, %6)")
                 .arg(id)
                 .arg(titulo)
                 .arg(tipo)
                 .arg(observacao ? QStringLiteral("'%1'").arg(QString::fromUtf8(observacao)) : QStringLiteral("NULL"))
                 .arg(QString::fromLatin1(dias))
                 .arg(QString::fromLatin1(extra)));
    }
};

// Each case adds one occurrence to title 1 through the real dialog and then reads the stored row.
// It checks three moments: what the dialog proposes on leaving the code, whether the user may
// change it, and what is saved.
TEST_F(PayableOccurrences, EachKindAsksForItsComplement)
{
    // `proposto` is compared before `digitado` is typed, so the two can differ: "the title's
    // number changed" proposes A-100 and stores A-100B. With `digitado` unset the proposal is
    // saved untouched.
    struct Caso {
        const char* nome;
        int tipo;
        std::optional<QString> digitado; // typed into the complement after leaving the code
        QString proposto;                // the complement edit's text after leaving the code
        bool editavel;
        QString gravado;
    };
    // Where the complement cannot be edited the stored text is ".", even when the edit shows
    // nothing: kinds 4 and 8 propose an empty text yet store ".", while kind 7 already shows the
    // dot. Kind 1 proposes nothing but can be edited, so the 30 must be typed.
    const std::vector<Caso> casos = {
        {"no complement", 4, std::nullopt, QString(), false, QStringLiteral(".")},
        {"the title's number", 3, std::nullopt, QStringLiteral("A-100"), true, QStringLiteral("A-100")},
        {"the title's number changed", 3, QStringLiteral("A-100B"), QStringLiteral("A-100"), true, QStringLiteral("A-100B")},
        {"the bank number", 6, std::nullopt, QStringLiteral("BB-9"), true, QStringLiteral("BB-9")},
        {"a fixed text", 7, std::nullopt, QStringLiteral("."), false, QStringLiteral(".")},
        {"a kind of its own", 8, std::nullopt, QString(), false, QStringLiteral(".")},
        {"a number", 1, QStringLiteral("30"), QString(), true, QStringLiteral("30")},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // The history is emptied for each case because both the record count of 1 and the single
        // expected row below depend on there being no earlier occurrence.
        exec("DELETE FROM talvo_fin.historico_ocorrencia");
        ScriptedAnswerer respostas;
        editaTitulo(1, respostas, [&](TF_Titulo_Pagar&, TF_Titulo_Pagar_Detalhe& e) {
            // The dialog is modal, so its script has to be registered before the button that opens
            // it is clicked; the lambda runs while that click is still in progress.
            respostas.driveModal<TF_Titulo_Pagar_Detalhe_Ocorrencia>([&](TF_Titulo_Pagar_Detalhe_Ocorrencia& o) {
                EXPECT_FALSE(o.VuvoduDBDateTimeEdit1->isEnabled());
                o.MainTable->FieldByName(QStringLiteral("ID_OCORRENCIA_PAGAR"))->SetAsInteger(c.tipo);
                // Setting the field does not move the focus, so the exit handler is called by
                // hand. It is the step that fills the complement edit and enables or disables it,
                // which the next two checks read.
                o.DBEdit1Exit(o.DBEdit1);
                EXPECT_EQ(o.VuvoduMaskEdit1->Text(), c.proposto);
                EXPECT_EQ(o.VuvoduMaskEdit1->isEnabled(), c.editavel);
                if (c.digitado)
                    o.VuvoduMaskEdit1->SetText(*c.digitado);
                o.B_Grava->click();
            });
            e.b_add_ocorrencia->click();
            // Counted in the editor's own query after the dialog has closed, which shows that the
            // list was refreshed and not just the table written.
            EXPECT_EQ(e.Q_HistoricoOcorrencia->RecordCount(), 1);
        });
        // The two dates are turned into the words "hoje" and "criada", so that the row can be
        // compared as fixed text whatever the day. data_criacao is checked just for being filled.
        EXPECT_EQ(rows(QStringLiteral("SELECT id_ocorrencia_pagar, complemento, usuario, sequencial_titulo_pagar, "
                                      "CASE WHEN data = TRUNC(SYSDATE) THEN 'hoje' END, CASE WHEN data_criacao IS NOT "
                                      "NULL THEN 'criada' END FROM talvo_fin.historico_ocorrencia")),
                  QStringLiteral("%1|%2|VENDAS|1|hoje|criada").arg(c.tipo).arg(c.gravado));
        EXPECT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
        // `errors` outlives the loop round, so it is cleared here; otherwise one case's error
        // would be reported again under the next case's name.
        errors.clear();
    }
}

// The permission is checked twice, on leaving the code and again on Post, so skipping the exit
// handler does not let a forbidden kind through. The empty complement is checked on Post.
TEST_F(PayableOccurrences, AKindTheUserMayNotUseOrAnEmptyComplementIsRefused)
{
    ScriptedAnswerer respostas;
    editaTitulo(1, respostas, [&](TF_Titulo_Pagar&, TF_Titulo_Pagar_Detalhe& e) {
        respostas.driveModal<TF_Titulo_Pagar_Detalhe_Ocorrencia>([&](TF_Titulo_Pagar_Detalhe_Ocorrencia& o) {
            db::Query* h = o.MainTable;
            h->FieldByName(QStringLiteral("ID_OCORRENCIA_PAGAR"))->SetAsInteger(5);
            // Answers are queued before the call that raises the message, since the message box
            // waits inside that call. Each refusal below takes one mrOk.
            respostas.answerMessage(ui::mrOk);
            EXPECT_TRUE(aborta([&] { o.DBEdit1Exit(o.DBEdit1); }));
            respostas.answerMessage(ui::mrOk);
            EXPECT_TRUE(aborta([&] { h->Post(); }));
            // Kind 1 is allowed to VENDAS and asks for a complement, so leaving the code passes
            // without a message and the Post that follows can fail for the empty complement alone.
            h->FieldByName(QStringLiteral("ID_OCORRENCIA_PAGAR"))->SetAsInteger(1);
            o.DBEdit1Exit(o.DBEdit1);
            respostas.answerMessage(ui::mrOk);
            EXPECT_TRUE(aborta([&] { h->Post(); }));
            // The refused record is still being inserted at this point. Cancelling it first lets
            // the dialog close with nothing pending, and the message list below holds just the
            // three refusals.
            h->Cancel();
            o.B_Sair->click();
        });
        e.b_add_ocorrencia->click();
    });
    // The texts are compared character by character, so the spelling and the double space must
    // match what the dialog shows.
    const QString semPermissao = QStringLiteral(
        "Operação não permitida! Usuário: \"VENDAS\", não tem permissão na oocorrencia a pagar: \"RESTRITA\".  Por favor, "
        "verifique!");
    EXPECT_EQ(respostas.messages(),
              (std::vector<ui::Message>{ui::dialogMessage(semPermissao, ui::mtError, {ui::mbOK}),
                                        ui::dialogMessage(semPermissao, ui::mtError, {ui::mbOK}),
                                        ui::dialogMessage(QStringLiteral("Por Favor informe o Complemento!"),
                                                          ui::mtWarning, {ui::mbOK})}));
    EXPECT_EQ(rows(QStringLiteral("SELECT COUNT(*) FROM talvo_fin.historico_ocorrencia")), QStringLiteral("0"));
}

// Runs six deletions against one set of rows that is inserted once. The cases depend on their
// order: four refusals leave all six rows, then 12 goes, and that makes 11 the newest
// title-updating row and free to go as well.
TEST_F(PayableOccurrences, TheDeleteRules)
{
    historico(11, 1, 1, "2");              // updates the title, older
    historico(12, 1, 2, "1");              // updates the title, newer
    historico(13, 1, 4, "3");              // made by the logistics window
    historico(14, 1, 4, "4", "(CVF) vencimento fixo", "5, 'A'");
    historico(15, 1, 5, "5");              // a kind the user may not use
    // Row 16 is of a title-updating kind and newer than row 12, but belongs to title 2. If the
    // last-in first-out rule did not look at the title, the deletion of 12 would be refused.
    historico(16, 2, 2, "0");              // another title's, newest of all
    // Ties history row 13 to logistics occurrence 77, the number the refusal shows in brackets.
    // Rows 13 and 14 share kind 4, so it is the link and not the kind that sets 13 apart.
    exec("INSERT INTO talvo_fin.ocorrencia_logistica VALUES (77, 13)");
    const QString lifo = QStringLiteral(
        "Exclusão Não Permitida! As instruções que estão configuradas para atualizar dados do titulo devem ser excluídas "
        "de acordo com a ordem de criação das mesmas, a última criada deverá ser a primeira a ser excluída.");
    // `restam` lists the ids left in the table after the attempt, in ascending order and joined
    // with semicolons. `recusa` is unset where the deletion must succeed.
    struct Caso {
        const char* nome;
        int id;
        std::optional<ui::Message> recusa;
        const char* restam;
        bool perguntaAntes; // the refusal comes from the delete rules, after "Deseja excluir registro?"
    };
    // The logistics and user refusals come before the confirmation, while the last-in first-out
    // and fixed-day refusals come after the user has answered Yes. `perguntaAntes` records that
    // difference, so moving a check to the other side of the question breaks its case.
    const std::vector<Caso> casos = {
        {"the older title-updating one", 11, ui::dialogMessage(lifo, ui::mtError, {ui::mbOK}), "11;12;13;14;15;16", true},
        {"the logistics one", 13,
         ui::dialogMessage(QStringLiteral("Operação não permitida! A Ocorrência pertence a Ocorrência de Logística (77). "
                                          "Por favor, efetue a exclusão pela tela de Ocorrência de Logística."),
                           ui::mtInformation, {ui::mbOK}),
         "11;12;13;14;15;16", false},
        {"the fixed-day one", 14,
         ui::dialogMessage(QStringLiteral("Operação não Permitida. A Ocorrência foi gerada automaticamente conforme Regra "
                                          "de Vencimento em dias Fixo. Por favor verifique."),
                           ui::mtError, {ui::mbOK}),
         "11;12;13;14;15;16", true},
        {"a kind of another user", 15,
         ui::dialogMessage(QStringLiteral("Operação não permitida! Usuário: \"VENDAS\", não tem permissão na Ocorrência à "
                                          "pagar.  Por favor, verifique!"),
                           ui::mtError, {ui::mbOK}),
         "11;12;13;14;15;16", false},
        {"the newer title-updating one", 12, std::nullopt, "11;13;14;15;16", true},
        {"then the older", 11, std::nullopt, "13;14;15;16", true},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        ScriptedAnswerer respostas;
        editaTitulo(1, respostas, [&](TF_Titulo_Pagar&, TF_Titulo_Pagar_Detalhe& e) {
            // Deletion works on the row the history query stands on. A failed ASSERT here leaves
            // the lambda and not the test, so the checks after the editor still run for that case.
            ASSERT_TRUE(e.Q_HistoricoOcorrencia->Locate(QStringLiteral("ID_HISTORICO_OCORRENCIA"), c.id));
            // Answers are taken in the order they are queued, so Yes for the question has to come
            // before OK for the refusal. Row 11 in the first case needs both, row 13 just the OK,
            // and row 12 just the Yes.
            if (c.perguntaAntes)
                respostas.answerMessage(ui::mrYes);
            if (c.recusa)
                respostas.answerMessage(ui::mrOk);
            e.b_del_ocorrencia->click();
        });
        std::vector<ui::Message> esperadas;
        if (c.perguntaAntes)
            esperadas.push_back(
                ui::dialogMessage(QStringLiteral("Deseja excluir registro?"), ui::mtConfirmation, ui::mbYesNo));
        if (c.recusa)
            esperadas.push_back(*c.recusa);
        EXPECT_EQ(respostas.messages(), esperadas);
        EXPECT_EQ(rows(QStringLiteral("SELECT id_historico_ocorrencia FROM talvo_fin.historico_ocorrencia ORDER BY 1")),
                  QString::fromLatin1(c.restam));
        EXPECT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
        errors.clear();
    }
}

// Row 11 is of kind 4, which does not update the title, is open to VENDAS and has no logistics
// link, so the missing right is the one thing that can stop its deletion.
TEST_F(PayableOccurrences, AUserWithoutTheRightOrWithoutAnEmployeeRowDeletesNothing)
{
    historico(11, 1, 4, "1");
    // The first statement takes the right away from the employee; the second renames the employee,
    // so that no row is left for VENDAS. A missing row must count as a missing right and give the
    // same message.
    for (const char* preparo : {"UPDATE talvo_rh.funcionario SET permite_excluir_ocorrencia = 0",
                                "UPDATE talvo_rh.funcionario SET username = 'NINGUEM'"}) {
        SCOPED_TRACE(preparo);
        exec(preparo);
        ScriptedAnswerer respostas;
        editaTitulo(1, respostas, [&](TF_Titulo_Pagar&, TF_Titulo_Pagar_Detalhe& e) {
            respostas.answerMessage(ui::mrOk);
            e.b_del_ocorrencia->click();
        });
        // A single message is expected: the right is checked before the deletion is confirmed, so
        // "Deseja excluir registro?" does not appear.
        EXPECT_EQ(respostas.messages(),
                  (std::vector<ui::Message>{ui::dialogMessage(
                      QStringLiteral("Usuário não possui permissão para excluir a Ocorrência !"), ui::mtInformation,
                      {ui::mbOK})}));
        EXPECT_EQ(rows(QStringLiteral("SELECT COUNT(*) FROM talvo_fin.historico_ocorrencia")), QStringLiteral("1"));
    }
}

TEST_F(PayableOccurrences, TheObservationViewerAndTheCancelledSettlements)
{
    historico(11, 1, 4, "2", "PAGAR SOMENTE APOS CONFERENCIA");
    historico(12, 1, 4, "1");
    // Of the four cancelled settlements just the first two belong in the list: row 3 has the type
    // 'R' and row 4 belongs to title 2. Both are dated today, so they would show up near an end of
    // the list if a filter were lost.
    exec("INSERT INTO talvo_fin.historico_cancelamento_liquida VALUES (1, 'P', 1, TRUNC(SYSDATE) - 3, 1234.5, 'VENDAS', "
         "SYSDATE - 2)");
    exec("INSERT INTO talvo_fin.historico_cancelamento_liquida VALUES (2, 'P', 1, TRUNC(SYSDATE) - 9, 10, 'OUTRO', "
         "SYSDATE - 1)");
    exec("INSERT INTO talvo_fin.historico_cancelamento_liquida VALUES (3, 'R', 1, TRUNC(SYSDATE), 99, 'VENDAS', SYSDATE)");
    exec("INSERT INTO talvo_fin.historico_cancelamento_liquida VALUES (4, 'P', 2, TRUNC(SYSDATE), 77, 'VENDAS', SYSDATE)");
    ScriptedAnswerer respostas;
    editaTitulo(1, respostas, [&](TF_Titulo_Pagar&, TF_Titulo_Pagar_Detalhe& e) {
        // Row 2 comes first: its last date, one day ago, is later than the two days of row 1. The
        // value 1234.5 appears here as 1234; its decimals are checked through DisplayText below.
        EXPECT_EQ(keys(*e.Q_HistoricoCancelamento, QStringLiteral("VALOR")), QStringLiteral("10,1234"));
        e.Q_HistoricoCancelamento->First();
        EXPECT_EQ(e.Q_HistoricoCancelamento->FieldByName(QStringLiteral("USUARIO"))->AsString(), QStringLiteral("OUTRO"));
        e.Q_HistoricoCancelamento->Next();
        EXPECT_EQ(e.Q_HistoricoCancelamento->FieldByName(QStringLiteral("VALOR"))->DisplayText(),
                  QStringLiteral("1.234,50"));
        QString mostrado;
        // One viewer script is registered for the two clicks that follow. The two modal windows
        // counted at the end are the editor and this single viewer, so a viewer opened for row 12
        // would raise the count.
        respostas.driveModal<TF_Titulo_Pagar_Ocorrencia>([&](TF_Titulo_Pagar_Ocorrencia& v) {
            mostrado = v.mObservacao->Text();
            v.B_Sair->click();
        });
        for (int id : {11, 12}) {
            ASSERT_TRUE(e.Q_HistoricoOcorrencia->Locate(QStringLiteral("ID_HISTORICO_OCORRENCIA"), id));
            // The click handler is called directly, so the selected column has to be set by hand
            // first, to the one whose click shows the observation.
            e.DBGrid4->SetSelectedIndex(4);
            e.DBGrid4CellClick(e.DBGrid4);
        }
        EXPECT_EQ(mostrado, QStringLiteral("PAGAR SOMENTE APOS CONFERENCIA"));
    });
    // The viewer opened once: the row without observation shows nothing.
    EXPECT_EQ(respostas.modalWindows().size(), 2u);
}

} // namespace
} // namespace talvo::test
