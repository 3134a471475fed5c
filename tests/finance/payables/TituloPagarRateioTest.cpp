// The cost split of the payable title editor: who may change it, the checks a row
// passes before it is stored (per chart-of-accounts mode, on rows they must leave
// out), the minimum term, the entry-invoice lock, the total against the title's
// value and the split-table fill in the goods-return mode.

#include "finance/payables/U_Titulo_Pagar.h"
#include "finance/payables/U_Titulo_Pagar_Detalhe.h"
#include "finance/payables/U_Titulo_Pagar_Detalhe_Custo.h"
#include "tests/finance/payables/PayablesFixture.h"

#include <functional>
#include <optional>

namespace talvo::test {
namespace {

using finance::payables::TF_Titulo_Pagar;
using finance::payables::TF_Titulo_Pagar_Detalhe;
using ui::testing::ScriptedAnswerer;

// Shared ground for the split tests. SetUp seeds commitments, cost objects and their links, edita
// opens the editor on a title and runs a step inside it, and grava stores one split row. Employee
// 1 holds object 100 and employee 2 holds 101, so the outcome of most cases follows from which of
// the two objects a commitment is linked to.
class PayableSplit : public PayablesFixture {
protected:
    void SetUp() override
    {
        // The base must run first: the statements below update and extend tables it has prepared.
        PayablesFixture::SetUp();
        // Order matters at the top: the UPDATE has no WHERE and runs before employee 2 is
        // inserted, so only the rows already there get both rights. The links then set up the
        // refusals: 5 reaches objects 100 and 101, 7 only 101, and 8 reaches 100 but in company 2.
        // Commitment 9 has no link here and is reachable only through its ledger account.
        for (const char* sql : {
                 "UPDATE talvo_rh.funcionario SET permite_excluir_distrib_fin = 1, alterar_distribuicao = 1",
                 "INSERT INTO talvo_rh.funcionario (codigo_funcionario, nome, username) VALUES (2, 'OUTRO', 'OUTRO')",
                 "INSERT INTO talvo_ger.grupo_empenho (sequencial_grupo_empenho, codigo_grupo_empenho, tipo) VALUES (1, 1, 'D')",
                 "INSERT INTO talvo_ger.grupo_empenho (sequencial_grupo_empenho, codigo_grupo_empenho, tipo) VALUES (2, 2, 'R')",
                 "INSERT INTO talvo_ger.empenho (codigo_empenho, descricao, codigo_grupo_empenho) VALUES (5, 'MANUTENCAO', 1)",
                 "INSERT INTO talvo_ger.empenho (codigo_empenho, descricao, codigo_grupo_empenho) VALUES (6, 'RECEITA', 2)",
                 "INSERT INTO talvo_ger.empenho (codigo_empenho, descricao, codigo_grupo_empenho) VALUES (7, 'FRETES', 1)",
                 "INSERT INTO talvo_ger.empenho (codigo_empenho, descricao, codigo_grupo_empenho) VALUES (8, 'OUTRA EMPRESA', 1)",
                 "INSERT INTO talvo_ger.empenho (codigo_empenho, descricao, codigo_grupo_empenho) VALUES (9, 'CONTA UNICA', 1)",
                 "INSERT INTO talvo_ger.objeto_custo (codigo_objeto_custo, descricao) VALUES (100, 'ABATE')",
                 "INSERT INTO talvo_ger.objeto_custo (codigo_objeto_custo, descricao) VALUES (101, 'DESOSSA')",
                 "INSERT INTO talvo_ger.objeto_custo_funcionario VALUES (100, 1)",
                 "INSERT INTO talvo_ger.objeto_custo_funcionario VALUES (101, 2)",
                 "INSERT INTO talvo_ger.empenho_conta VALUES (5, 1, 100)",
                 "INSERT INTO talvo_ger.empenho_conta VALUES (5, 1, 101)",
                 "INSERT INTO talvo_ger.empenho_conta VALUES (6, 1, 100)",
                 "INSERT INTO talvo_ger.empenho_conta VALUES (7, 1, 101)",
                 "INSERT INTO talvo_ger.empenho_conta VALUES (8, 2, 100)",
                 // Ledger accounts: 5 with two cost objects, 9 with one.
                 "INSERT INTO talvo_fis.conta_contabil (conta, codigo_empresa, descricao, possui_centro_custo, "
                 "codigo_conta_contabil) VALUES (5, 1, 'MANUTENCAO', 1, 500)",
                 "INSERT INTO talvo_fis.conta_contabil (conta, codigo_empresa, descricao, possui_centro_custo, "
                 "codigo_conta_contabil) VALUES (9, 1, 'CONTA UNICA', 1, 900)",
                 "INSERT INTO talvo_fis.conta_contabil_objeto_custo VALUES (5, 100, 500)",
                 "INSERT INTO talvo_fis.conta_contabil_objeto_custo VALUES (5, 101, 500)",
                 "INSERT INTO talvo_fis.conta_contabil_objeto_custo VALUES (9, 100, 900)",
             })
            exec(QString::fromUtf8(sql));
    }

    // Runs passo while the editor is open on title chave. Callers pass one entry in
    // respostasMensagens for each message they expect, in order; the empty default means that no
    // message should appear.
    void edita(int chave, const std::function<void(TF_Titulo_Pagar&, TF_Titulo_Pagar_Detalhe&)>& passo,
               ScriptedAnswerer& respostas, const std::vector<int>& respostasMensagens = {})
    {
        editaTitulo(chave, respostas, passo, respostasMensagens);
    }

    // A new split row of the open editor, stored with the checks before a post.
    static bool grava(TF_Titulo_Pagar_Detalhe& e, int empenho, std::optional<int> objeto, int unificado)
    {
        // The mode is set on the row dialog because both the account check below and the checks
        // before the post depend on it.
        e.F_Titulo_Pagar_Detalhe_Custo->plano_contas_unificado = unificado;
        db::Query* c = e.Q_Custo_Titulo_Pagar;
        c->Insert();
        c->FieldByName(QStringLiteral("CODIGO_EMPENHO"))->SetAsInteger(empenho);
        // With nullopt the field is left untouched, which is how a case stores a row without a
        // cost object.
        if (objeto)
            c->FieldByName(QStringLiteral("CODIGO_OBJETO_CUSTO"))->SetAsInteger(*objeto);
        // In unified mode the account check has to come before the post, since it may replace the
        // object just set: for account 9, an object of 101 becomes 100.
        if (unificado == 1)
            e.F_Titulo_Pagar_Detalhe_Custo->verifica_conta_contabil(empenho);
        // True when the post went through, false when a check aborted it. The helper does not
        // cancel a refused row, so a caller that goes on using the dataset has to deal with it.
        return !aborta([&] { c->Post(); });
    }
};

// Calls the permission check directly for each action, without touching a split row, and compares
// both the abort and the exact message.
TEST_F(PayableSplit, OnlyUsersWithTheRightChangeTheSplit)
{
    struct Caso {
        const char* nome;
        // SQL run before the editor opens. It may hold several statements, separated by a
        // semicolon and one space, which the loop splits and runs one by one.
        const char* preparo;
        // Must put back everything preparo changed, because the cases share one database and SetUp
        // does not run between them.
        const char* desfaz;
        // As the refusal texts show, 0 adds, 1 changes and 2 deletes.
        int acao;
        // Text of the expected refusal; nullopt means that the check must neither abort nor show a
        // message.
        std::optional<QString> recusa;
    };
    // The second case renames employee 1, so the session's user matches no employee row and is
    // refused like one without the right. The third and fourth differ only in the title's origin:
    // with alterar_distribuicao at 0, an approved title is refused, but one of origin 'P' passes.
    const std::vector<Caso> casos = {
        {"no split right", "UPDATE talvo_rh.funcionario SET permite_excluir_distrib_fin = 0",
         "UPDATE talvo_rh.funcionario SET permite_excluir_distrib_fin = 1", 2,
         QStringLiteral("Usuário não possui permissão para excluir a Distribuição Financeira !")},
        {"no employee row", "UPDATE talvo_rh.funcionario SET username = 'NINGUEM' WHERE codigo_funcionario = 1",
         "UPDATE talvo_rh.funcionario SET username = 'VENDAS' WHERE codigo_funcionario = 1", 0,
         QStringLiteral("Usuário não possui permissão para adicionar a Distribuição Financeira !")},
        {"approved title without the change right",
         "UPDATE talvo_rh.funcionario SET alterar_distribuicao = 0",
         "UPDATE talvo_rh.funcionario SET alterar_distribuicao = 1", 1,
         QStringLiteral("Usuário não possui permissão para alterar a Distribuição Financeira de Títulos Aprovados ou "
                        "Vistados !")},
        {"approved forecast without the change right",
         "UPDATE talvo_rh.funcionario SET alterar_distribuicao = 0; UPDATE talvo_fin.titulo_pagar SET origem = 'P'",
         "UPDATE talvo_rh.funcionario SET alterar_distribuicao = 1; UPDATE talvo_fin.titulo_pagar SET origem = 'D'", 1,
         std::nullopt},
        {"approved title with the change right", "SELECT 1 FROM dual", "SELECT 1 FROM dual", 1, std::nullopt},
    };
    // The change right is asked for only on approved or endorsed titles, so without this status
    // the third case would not be refused.
    exec("UPDATE talvo_fin.titulo_pagar SET situacao_aprovacao = 'A' WHERE sequencial_titulo_pagar = 1");
    exec("UPDATE talvo_fin.parametros SET altera_titulo_pagar = 1");
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        for (const QString& sql : QString::fromUtf8(c.preparo).split(QStringLiteral("; ")))
            exec(sql);
        ScriptedAnswerer respostas;
        // The answer list follows the expectation: one OK for a refusal, none otherwise.
        edita(1, [&](TF_Titulo_Pagar&, TF_Titulo_Pagar_Detalhe& e) {
            EXPECT_EQ(aborta([&] { e.VerificaPermissaoDistribuicao(c.acao); }), c.recusa.has_value());
        }, respostas, c.recusa ? std::vector<int>{ui::mrOk} : std::vector<int>{});
        // The whole message list is compared, so a second message fails the case just as a missing
        // one does.
        if (c.recusa)
            EXPECT_EQ(respostas.messages(),
                      (std::vector<ui::Message>{ui::dialogMessage(*c.recusa, ui::mtInformation, {ui::mbOK})}));
        else
            EXPECT_TRUE(respostas.messages().empty());
        EXPECT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
        // Undone at the end of each pass, so that a right taken away here does not cause the
        // refusal expected of a later case.
        for (const QString& sql : QString::fromUtf8(c.desfaz).split(QStringLiteral("; ")))
            exec(sql);
    }
}

// Stores one new row per case and expects either a clean post or exactly one message. Each refused
// case is built to pass the checks that come before the one it names, so the message tells which
// check stopped it.
TEST_F(PayableSplit, EachCheckBeforeARowIsStoredPerChartMode)
{
    struct Caso {
        const char* nome;
        int empenho;
        std::optional<int> objeto;
        int unificado;
        // Written to calculo_faturamento. METODO_C leaves out the commitment check tied to the
        // user, while the object check still runs.
        const char* configuracao;
        // Holds the full message rather than its text, since the revenue group refusal is an error
        // and the others are warnings.
        std::optional<ui::Message> recusa;
    };
    auto aviso = [](const char* t) { return ui::dialogMessage(QString::fromUtf8(t), ui::mtWarning, {ui::mbOK}); };
    auto erro = [](const char* t) { return ui::dialogMessage(QString::fromUtf8(t), ui::mtError, {ui::mbOK}); };
    // Commitment 7 with object 101 shows the order of the checks: under METODO_A it stops at the
    // commitment, whose only object belongs to employee 2, and under METODO_C it gets past that
    // and stops at the object. Commitment 5 with 101 passes the commitment check through its link
    // to 100, then fails on the object itself.
    const std::vector<Caso> casos = {
        {"commitment and object of the user", 5, 100, 0, "METODO_A", std::nullopt},
        {"commitment linked only to another user's object", 7, 101, 0, "METODO_A",
         aviso("Empenho Inexistente ou não permitido para o usuário!")},
        {"commitment linked only in another company", 8, 100, 0, "METODO_A",
         aviso("Empenho Inexistente ou não permitido para o usuário!")},
        {"object of another user", 5, 101, 0, "METODO_A",
         aviso("Objeto Custo Inexistente ou não permitido para o usuário!")},
        {"no object and no link to object 0", 5, std::nullopt, 0, "METODO_A",
         aviso("Empenho não cadastrado ou não permitido para o objeto de custo!")},
        {"METODO_C skips the user's checks but not the object's", 7, 101, 0, "METODO_C",
         aviso("Objeto Custo não cadastrado ou não permitido para o usuário!")},
        {"commitment of a revenue group", 6, 100, 0, "METODO_A",
         erro("O empenho deve pertencer a um grupo de empenho do tipo 'Despesas' ou 'Não Operacionais' !")},
        {"unified, account with two objects, another user's object", 5, 101, 1, "METODO_A",
         aviso("Objeto Custo não permitido para o usuário ou Objeto de Custo não configurado para a conta, verifique "
               "no Plano de Contas Unificado, aba Objeto Custo!")},
        {"unified, account with two objects, the user's object", 5, 100, 1, "METODO_A", std::nullopt},
        {"unified, account with one object: the account's object is taken", 9, 101, 1, "METODO_A", std::nullopt},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // The chart mode is set in two places that have to agree: the configuration row here,
        // before the editor opens, and the dialog's field inside grava.
        exec(QStringLiteral("UPDATE talvo.config_talvo SET calculo_faturamento = '%1', plano_contas_unificado = %2")
                 .arg(QString::fromLatin1(c.configuracao))
                 .arg(c.unificado));
        ScriptedAnswerer respostas;
        edita(1, [&](TF_Titulo_Pagar&, TF_Titulo_Pagar_Detalhe& e) {
            EXPECT_EQ(grava(e, c.empenho, c.objeto, c.unificado), !c.recusa.has_value());
            // The case asks for object 101, which belongs to another user, yet the row is accepted
            // because account 9 has 100 as its only object and that one replaces it.
            if (!c.recusa && c.empenho == 9)
                EXPECT_EQ(e.Q_Custo_Titulo_Pagar->FieldByName(QStringLiteral("CODIGO_OBJETO_CUSTO"))->AsInteger(), 100);
        }, respostas, c.recusa ? std::vector<int>{ui::mrOk} : std::vector<int>{});
        EXPECT_EQ(respostas.messages(), c.recusa ? std::vector<ui::Message>{*c.recusa} : std::vector<ui::Message>{});
        EXPECT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
    }
}

// In the goods-return mode a row is deleted without a question, and what is left to
// distribute is told: the remainder, or the whole value once no row is left.
TEST_F(PayableSplit, DeletingARowTellsWhatIsLeftToDistribute)
{
    // The two amounts differ on purpose: after the first row goes, the remainder is 1000 - 400.5 =
    // 599.5, which cannot be confused with the 600 of the deleted row.
    exec("INSERT INTO talvo_fin.custo_titulo_pagar (id_custo_titulo_pagar, sequencial_titulo_pagar, codigo_empenho, "
         "codigo_objeto_custo, valor) VALUES (1, 1, 5, 100, 600)");
    exec("INSERT INTO talvo_fin.custo_titulo_pagar (id_custo_titulo_pagar, sequencial_titulo_pagar, codigo_empenho, "
         "codigo_objeto_custo, valor) VALUES (2, 1, 5, 101, 400.5)");
    ScriptedAnswerer respostas;
    edita(1, [&](TF_Titulo_Pagar& l, TF_Titulo_Pagar_Detalhe& e) {
        // The mode flag belongs to the list form, not to the editor, and changes how the editor's
        // delete button behaves.
        l.utiliza_devolucao = 1;
        // No Yes is scripted for a confirmation: the two OK answers are for the two warnings about
        // the remainder.
        e.b_excluiClick(e.b_exclui);
        EXPECT_EQ(rows("SELECT id_custo_titulo_pagar FROM talvo_fin.custo_titulo_pagar"), "2");
        e.b_excluiClick(e.b_exclui);
        // Reset inside the step, so that the editor closes outside the goods-return mode.
        l.utiliza_devolucao = 0;
    }, respostas, {ui::mrOk, ui::mrOk});
    // With no row left, the second warning gives the title's whole value, 1000.
    EXPECT_EQ(respostas.messages(),
              (std::vector<ui::Message>{
                  ui::dialogMessage(QStringLiteral("Atenção! Faltam 599,5 a serem distribuídos na apuração dos custos!!!"),
                                    ui::mtWarning, {ui::mbOK}),
                  ui::dialogMessage(QStringLiteral("Atenção! Faltam 1000 a serem distribuídos na apuração dos custos!!!"),
                                    ui::mtWarning, {ui::mbOK}),
              }));
    EXPECT_EQ(rows("SELECT COUNT(*) FROM talvo_fin.custo_titulo_pagar"), "0");
    EXPECT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
}

// The row dialog checks each code as it is left, and takes an account's only object.
TEST_F(PayableSplit, TheRowDialogChecksItsCodes)
{
    ScriptedAnswerer respostas;
    // Calls the dialog's exit and save handlers directly on a row being inserted, so no focus
    // change is needed to set off a check.
    edita(1, [&](TF_Titulo_Pagar&, TF_Titulo_Pagar_Detalhe& e) {
        auto* d = e.F_Titulo_Pagar_Detalhe_Custo;
        d->plano_contas_unificado = 0;
        db::Query* c = e.Q_Custo_Titulo_Pagar;
        c->Insert();
        // Sets both the dataset field and the edit's text, so a handler sees the same code
        // whichever of the two it reads.
        auto codigo = [&](dataaware::TDBEdit* edit, const char* campo, int valor) {
            c->FieldByName(QString::fromLatin1(campo))->SetAsInteger(valor);
            edit->setText(QString::number(valor));
        };
        // Refused because commitment 7 is linked only to object 101, which employee 1 does not
        // hold. Commitment 5 passes next, as it is also linked to 100.
        codigo(d->DBEdit3, "CODIGO_EMPENHO", 7);
        EXPECT_TRUE(aborta([&] { d->DBEdit3Exit(d->DBEdit3); }));
        codigo(d->DBEdit3, "CODIGO_EMPENHO", 5);
        EXPECT_FALSE(aborta([&] { d->DBEdit3Exit(d->DBEdit3); }));
        // Leaving a valid code also fills in its description: the commitment's carries the code in
        // parentheses, the object's further down is the plain name.
        EXPECT_EQ(c->FieldByName(QStringLiteral("DESCRICAO_EMPENHO"))->AsString(), QStringLiteral("(5) MANUTENCAO"));
        codigo(d->DBEdit2, "CODIGO_OBJETO_CUSTO", 101);
        EXPECT_TRUE(aborta([&] { d->DBEdit2Exit(d->DBEdit2); }));
        codigo(d->DBEdit2, "CODIGO_OBJETO_CUSTO", 100);
        EXPECT_FALSE(aborta([&] { d->DBEdit2Exit(d->DBEdit2); }));
        EXPECT_EQ(c->FieldByName(QStringLiteral("DESCRICAO_OBJETO_CUSTO"))->AsString(), QStringLiteral("ABATE"));
        // Unified chart: an account with one object imposes it; one with several leaves the choice.
        d->plano_contas_unificado = 1;
        d->verifica_conta_contabil(9);
        EXPECT_EQ(c->FieldByName(QStringLiteral("CODIGO_OBJETO_CUSTO"))->AsInteger(), 100);
        // With a single object on the account there is nothing to choose, so the object button is
        // disabled.
        EXPECT_FALSE(d->b_objeto->isEnabled());
        // Going back to an account with two objects must enable the button again; otherwise the
        // choice would stay blocked after passing through account 9.
        d->verifica_conta_contabil(5);
        EXPECT_TRUE(d->b_objeto->isEnabled());
        // An empty commitment stops the save, which gives the third and last message.
        c->FieldByName(QStringLiteral("CODIGO_EMPENHO"))->Clear();
        EXPECT_TRUE(aborta([&] { d->B_GravaClick(d->B_Grava); }));
    }, respostas, {ui::mrOk, ui::mrOk, ui::mrOk});
    EXPECT_EQ(respostas.messages(),
              (std::vector<ui::Message>{
                  ui::dialogMessage(QStringLiteral("Este empenho pode não estar cadastrado ou então não permitido para o "
                                                   "usuário, pode não estar ativo ou não ser um empenho financeiro! "
                                                   "Verifique no cadastro de empenho!"),
                                    ui::mtWarning, {ui::mbOK}),
                  ui::dialogMessage(QStringLiteral("Este objeto de custo pode não estar cadastrado ou então não permitido "
                                                   "para o usuário, pode não estar ativo ou não pertencer a este empenho! "
                                                   "Verifique no cadastro de empenho!"),
                                    ui::mtWarning, {ui::mbOK}),
                  ui::dialogMessage(QStringLiteral("Cadastre um empenho válido!"), ui::mtInformation, {ui::mbOK}),
              }));
    EXPECT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
}

// Title 2 was issued 20 days ago and fell due 5 days ago: a term of 15 days.
TEST_F(PayableSplit, TheMinimumTermComesFromTheCompanyOrTheCommitment)
{
    struct Caso {
        const char* nome;
        // Title to open. Title 2 is open with a term of 15 days; title 3 is settled, which removes
        // the company minimum but not that of a commitment.
        int chave;
        const char* preparo;
        int minimoRecusado; // 0: stored
    };
    // A parameter for the row's own commitment takes the place of the company minimum in both
    // directions. With the term of 15 days, 30 refuses, 10 accepts although the company still asks
    // for 30, and 20 refuses and is the number quoted. A parameter for commitment 7 has no effect
    // on a row of commitment 5. The released date equals title 2's due date, 5 days ago.
    const std::vector<Caso> casos = {
        {"company minimum", 2, "SELECT 1 FROM dual", 30},
        {"a commitment parameter lowers it", 2, "INSERT INTO talvo_fin.parametros_empenho VALUES (1, 5, 10)", 0},
        {"a commitment parameter of another commitment does not", 2,
         "INSERT INTO talvo_fin.parametros_empenho VALUES (1, 7, 10)", 30},
        {"a commitment parameter raises it", 2, "INSERT INTO talvo_fin.parametros_empenho VALUES (1, 5, 20)", 20},
        {"a released due date", 2,
         "INSERT INTO talvo_fin.liberacao_vencimento_pagar VALUES (1, 10, 'B-200', 'VENDAS', TRUNC(SYSDATE) - 5)", 0},
        {"a settled title has no company minimum", 3, "SELECT 1 FROM dual", 0},
        {"but a commitment parameter holds for it", 3, "INSERT INTO talvo_fin.parametros_empenho VALUES (1, 5, 15)", 15},
    };
    exec("UPDATE talvo_fin.parametros SET id_parametro = 1, altera_titulo_pagar = 1");
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // Restored on every pass because the step of the previous case set it to 0. The deletes
        // that follow clear that case's rows and must come before preparo, which may insert new
        // ones.
        exec("UPDATE talvo_fin.parametros SET dias_minimo_vencimento = 30");
        exec("DELETE FROM talvo_fin.parametros_empenho");
        exec("DELETE FROM talvo_fin.liberacao_vencimento_pagar");
        exec(c.preparo);
        ScriptedAnswerer respostas;
        edita(c.chave, [&](TF_Titulo_Pagar&, TF_Titulo_Pagar_Detalhe& e) {
            // Commitment 5 with object 100 passes the user and link checks, so only the term can
            // refuse this row.
            EXPECT_EQ(grava(e, 5, 100, 0), c.minimoRecusado == 0);
            // The editor's own close checks the company minimum too.
            exec("UPDATE talvo_fin.parametros SET dias_minimo_vencimento = 0");
        }, respostas, c.minimoRecusado ? std::vector<int>{ui::mrOk} : std::vector<int>{});
        if (c.minimoRecusado)
            EXPECT_EQ(respostas.messages(),
                      (std::vector<ui::Message>{ui::dialogMessage(
                          QStringLiteral("O prazo de vencimento deve ser maior que %1 dias!").arg(c.minimoRecusado),
                          ui::mtInformation, {ui::mbOK})}));
        else
            EXPECT_TRUE(respostas.messages().empty());
        EXPECT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
    }
}

// Title 1 pays entry invoice 70, entered after the cost system started: its split is
// the invoice's. Value, note and history stay editable.
TEST_F(PayableSplit, AnEntryInvoiceSplitIsLocked)
{
    // The cost system starts 30 days back and the invoice is entered 10 days back, which puts the
    // invoice after the start, where the lock applies.
    exec("UPDATE talvo.config_talvo SET data_sistema_custo_ne = TRUNC(SYSDATE) - 30");
    exec("INSERT INTO talvo_mat.nota_entrada (sequencial_nota_entrada, nota_entrada, origem, data_entrada, valor_total) "
         "VALUES (70, 7001, 'M', TRUNC(SYSDATE) - 10, 1000)");
    exec("UPDATE talvo_fin.titulo_pagar SET origem = 'M', sequencial_nota_entrada = 70 WHERE sequencial_titulo_pagar = 1");
    exec("INSERT INTO talvo_fin.custo_titulo_pagar (id_custo_titulo_pagar, sequencial_titulo_pagar, codigo_empenho, "
         "codigo_objeto_custo, valor) VALUES (1, 1, 5, 100, 1000)");
    // Object 102 is linked to both employee 1 and commitment 5, so changing the row to it would
    // pass the ordinary checks and only the lock can refuse it.
    exec("INSERT INTO talvo_ger.objeto_custo (codigo_objeto_custo, descricao) VALUES (102, 'GRAXARIA')");
    exec("INSERT INTO talvo_ger.objeto_custo_funcionario VALUES (102, 1)");
    exec("INSERT INTO talvo_ger.empenho_conta VALUES (5, 1, 102)");
    const ui::Message travado = ui::dialogMessage(
        QStringLiteral("Operação não permitida ! Para ajustar a Distribuição Financeira de Títulos originados de Notas "
                       "de Entrada, é necessário ajustar a Distribuição Financeira da Nota!"),
        ui::mtError, {ui::mbOK});
    ScriptedAnswerer respostas;
    edita(1, [&](TF_Titulo_Pagar&, TF_Titulo_Pagar_Detalhe& e) {
        db::Query* c = e.Q_Custo_Titulo_Pagar;
        // The steps below edit and delete the current row, so they make sense only if the seeded
        // one was loaded. ASSERT leaves just this lambda; the checks after edita still run.
        ASSERT_EQ(c->RecordCount(), 1);
        // Changes only the value and the note, which the lock leaves open, so the post goes
        // through without a message.
        c->Edit();
        c->FieldByName(QStringLiteral("VALOR"))->SetAsFloat(900);
        c->FieldByName(QStringLiteral("OBSERVACAO"))->SetAsString(QStringLiteral("AJUSTE"));
        EXPECT_FALSE(aborta([&] { c->Post(); }));
        c->Edit();
        c->FieldByName(QStringLiteral("CODIGO_OBJETO_CUSTO"))->SetAsInteger(102);
        EXPECT_TRUE(aborta([&] { c->Post(); }));
        // Drops the refused change of object, so that the delete starts from the stored row and
        // not from a pending edit.
        c->Cancel();
        EXPECT_TRUE(aborta([&] { c->Delete(); }));
        // Adding is locked as well, even with a commitment and object that the user may use.
        EXPECT_FALSE(grava(e, 5, 100, 0));
    }, respostas, {ui::mrOk, ui::mrOk, ui::mrOk});
    // Changing the object, deleting and adding are each refused with the same message; the
    // accepted edit adds none.
    EXPECT_EQ(respostas.messages(), (std::vector<ui::Message>{travado, travado, travado}));
    EXPECT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
}

TEST_F(PayableSplit, TheSplitMustAddUpToTheValueOfASpeciesThatRequiresIt)
{
    exec("UPDATE talvo_fin.especie_titulo SET obrigatorio_rateio_custo_pagar = 1 WHERE codigo_especie = 'DUP'");
    exec("INSERT INTO talvo_fin.custo_titulo_pagar (id_custo_titulo_pagar, sequencial_titulo_pagar, codigo_empenho, "
         "codigo_objeto_custo, valor) VALUES (1, 1, 5, 100, 600)");
    // 600 + 399.99 = 999.99 against a title of 1000: a difference of one cent is already enough to
    // be refused.
    exec("INSERT INTO talvo_fin.custo_titulo_pagar (id_custo_titulo_pagar, sequencial_titulo_pagar, codigo_empenho, "
         "codigo_objeto_custo, valor) VALUES (2, 1, 5, 101, 399.99)");
    ScriptedAnswerer respostas;
    edita(1, [&](TF_Titulo_Pagar&, TF_Titulo_Pagar_Detalhe& e) {
        EXPECT_TRUE(aborta([&] { e.Verifica_Rateio(); }));
        // Changed by SQL between the calls, and the next check follows it: the total comes from
        // the stored rows, now 600 + 400 = 1000.
        exec("UPDATE talvo_fin.custo_titulo_pagar SET valor = 400 WHERE id_custo_titulo_pagar = 2");
        EXPECT_FALSE(aborta([&] { e.Verifica_Rateio(); }));
        // A species without the requirement is never compared.
        exec("UPDATE talvo_fin.custo_titulo_pagar SET valor = 1 WHERE id_custo_titulo_pagar = 2");
        // The species is changed only in the open record, which shows that the check takes it from
        // there. The split is now 601 against 1000 and still passes.
        e.MainTable->FieldByName(QStringLiteral("CODIGO_ESPECIE"))->SetAsString(QStringLiteral("TIT"));
        EXPECT_FALSE(aborta([&] { e.Verifica_Rateio(); }));
        // The close compares again, with the title's own species.
        exec("UPDATE talvo_fin.custo_titulo_pagar SET valor = 400 WHERE id_custo_titulo_pagar = 2");
    }, respostas, {ui::mrOk});
    // A single message: the first call is the only one that refuses, and the comparison at the
    // close finds 1000 again.
    EXPECT_EQ(respostas.messages(),
              (std::vector<ui::Message>{ui::dialogMessage(
                  QStringLiteral("O total do rateio custo ( 999,99 ) não confere com o \nvalor do título ( 1.000,00 ) !"),
                  ui::mtError, {ui::mbOK})}));
}

// In the goods-return mode the fill from a split table leaves the wizard's
// transaction open: what it added goes away with the wizard's rollback.
TEST_F(PayableSplit, TheSplitTableFillCommitsNothingInTheGoodsReturnMode)
{
    // Table 3 splits 60 and 40 percent over two objects of commitment 5. Table 4 is there so that
    // the fill has to pick the items of the chosen table only.
    exec("INSERT INTO talvo_ger.tabela_rateio VALUES (3, 'ABATE E DESOSSA')");
    exec("INSERT INTO talvo_ger.tabela_rateio_item VALUES (3, 5, 100, 60)");
    exec("INSERT INTO talvo_ger.tabela_rateio_item VALUES (3, 5, 101, 40)");
    exec("INSERT INTO talvo_ger.tabela_rateio VALUES (4, 'OUTRA')");
    exec("INSERT INTO talvo_ger.tabela_rateio_item VALUES (4, 7, 101, 100)");
    ScriptedAnswerer respostas;
    edita(1, [&](TF_Titulo_Pagar& l, TF_Titulo_Pagar_Detalhe& e) {
        l.utiliza_devolucao = 1;
        // Plays the part of the wizard, which opens the transaction before the editor's fill runs
        // inside it.
        db->StartTransaction();
        // The code has to be looked up before the click, since the question shows the table's
        // description.
        e.Edit2->setText(QStringLiteral("3"));
        e.MostraTabelaRateio();
        e.SpeedButton5Click(e.SpeedButton5);
        // Still open after the fill: a commit inside it would have ended the transaction and left
        // the rollback below with nothing to undo.
        EXPECT_TRUE(db->InTransaction());
        // 60 and 40 percent of 1000. The 400 goes to object 101, which employee 1 does not hold,
        // and the fill adds it without a refusal.
        EXPECT_EQ(keys(*e.Q_Custo_Titulo_Pagar, QStringLiteral("VALOR")), "400,600");
        // Rolled back before the mode is reset and the editor closes, so the close finds the title
        // without these rows.
        db->Rollback();
        l.utiliza_devolucao = 0;
    }, respostas, {ui::mrYes});
    EXPECT_EQ(respostas.messages(),
              (std::vector<ui::Message>{ui::dialogMessage(
                  QStringLiteral("Deseja incluir a Distribuição Financeira com base na Tabela ABATE E DESOSSA?"),
                  ui::mtConfirmation, ui::mbYesNo)}));
    // Counted after the editor has closed: neither the fill nor the close kept a row.
    EXPECT_EQ(rows("SELECT COUNT(*) FROM talvo_fin.custo_titulo_pagar"), "0");
    EXPECT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
}

} // namespace
} // namespace talvo::test
