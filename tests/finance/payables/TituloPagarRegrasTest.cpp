// Record rules of payable titles: defaults of a new title, the checks before a save,
// the delete rules; run on the list's query the way the goods-return wizard uses it
// (the list created, never shown).

#include "finance/payables/TituloPagarRegras.h"
#include "finance/payables/U_Titulo_Pagar.h"
#include "finance/payables/U_Titulo_Pagar_Detalhe.h"
#include "tests/finance/payables/PayablesFixture.h"

#include <functional>
#include <optional>

namespace talvo::test {
namespace {

using finance::payables::TF_Titulo_Pagar;
using ui::testing::ScriptedAnswerer;

// Runs the record rules of payable titles through the list form's own queries and buttons, against
// the database the fixture prepares. Most tests open the list with abre, start or edit a row, and
// let Post run the checks; a refused save shows one message and throws SilentAbort, while an
// accepted one still needs ApplyUpdates before the table can be queried. Answers to dialogs are
// queued in a ScriptedAnswerer before the action that raises them, and the recorded messages are
// compared afterwards. The last test calls the plain text helpers directly and needs neither form
// nor database.
class PayableRules : public PayablesFixture {
protected:
    // The list as an opener leaves it: the first company, no status block.
    void abre(TF_Titulo_Pagar& l)
    {
        // The company query comes first because its current row supplies the EMPRESA parameter.
        // The title query is closed before its parameters change, so the Open below runs with the
        // new values.
        l.Q_Empresa->Open();
        l.Q_TituloPagar->Close();
        l.Q_TituloPagar->ParamByName(QStringLiteral("EMPRESA"))
            ->SetValue(l.Q_Empresa->FieldByName(QStringLiteral("CODIGO_EMPRESA"))->Value());
        // A CHAVE of 0 does not narrow the list to one title: tests below Locate titles 1, 2 and 5
        // after this same opening.
        l.Q_TituloPagar->ParamByName(QStringLiteral("CHAVE"))->SetAsFloat(0);
        l.Q_TituloPagar->Open();
    }

    // A new title that passes every check.
    static void preenche(db::DataSet& d)
    {
        // Supplier 10 is the one that passes; the cases below switch to 11 and 12 to meet the
        // inactive supplier and inactive entity refusals.
        d.FieldByName(QStringLiteral("CODIGO_FORNECEDOR"))->SetAsInteger(10);
        // The supplier check looks at this name and not just at the code: clearing the name alone
        // is enough to be refused with "Fornecedor inexistente ou inativo!".
        d.FieldByName(QStringLiteral("RAZAO_SOCIAL_FORNECEDOR"))->SetAsString(QStringLiteral("FAZENDA BOA VISTA"));
        d.FieldByName(QStringLiteral("NUMERO_TITULO"))->SetAsString(QStringLiteral("NOVO-1"));
        // Ten days ahead stays under the 30-day limit that applies to titles with a cost split, so
        // the due date cannot cause a refusal unless a case changes it.
        d.FieldByName(QStringLiteral("DATA_VENCIMENTO"))->SetAsDateTime(QDateTime(QDate::currentDate().addDays(10), QTime()));
        d.FieldByName(QStringLiteral("VALOR"))->SetAsFloat(250);
    }

    // Builds the expected form of a dialog with a single OK button. Messages are compared as whole
    // values, so text, dialog type and buttons must all agree, down to the trailing space some
    // texts carry.
    static ui::Message dlg(const char* texto, ui::MsgDlgType tipo)
    {
        return ui::dialogMessage(QString::fromUtf8(texto), tipo, {ui::mbOK});
    }
};

// Insert alone must fill the defaults, so fields are read straight after it and the row is
// cancelled without being saved. The second half changes the user's species and the parameters to
// follow the fallback order.
TEST_F(PayableRules, ANewTitleTakesItsDefaults)
{
    TF_Titulo_Pagar l;
    abre(l);
    db::Query& q = *l.Q_TituloPagar;
    q.Insert();
    // Reads through the query at the time of the call, so the same helper serves each of the later
    // inserts.
    auto v = [&](const char* c) { return q.FieldByName(QString::fromLatin1(c))->AsString(); };
    // The key is already drawn from the sequence at Insert, before any save.
    EXPECT_EQ(v("SEQUENCIAL_TITULO_PAGAR"), "50");
    EXPECT_EQ(v("CODIGO_EMPRESA") + "|" + v("RAZAO_SOCIAL_EMPRESA") + "|" + v("CODIGO_EMPRESA_LOCAL"), "1|FRIGORIFICO UM|1");
    // The values are joined without separators: D, 00, P, % and VENDAS read as "D00P%VENDAS".
    EXPECT_EQ(v("ORIGEM") + v("MODALIDADE_PAGAMENTO") + v("TIPO_DESCONTO") + v("DESC_TIPO_DESCONTO") + v("USUARIO_CRIACAO"),
              "D00P%VENDAS");
    EXPECT_EQ(v("CODIGO_ESPECIE") + "|" + v("DESCRICAO_ESPECIE_TITULO") + "|" + v("CODIGO_INDICE") + "|" + v("DESCRICAO_INDICE"),
              "DUP|DUPLICATA|1|REAL");
    // The amounts must hold a real zero and not be left empty, since an empty field would read as
    // an empty string here.
    for (const char* c : {"VALOR", "ABATIMENTO", "MULTA", "TAXA_BOLETO", "VALOR_FECHAMENTO_CAMBIO"})
        EXPECT_EQ(v(c), "0") << c;
    // The default emission date carries no time of day. That matters to the save check, which
    // refuses a date of today at 10:00.
    EXPECT_EQ(q.FieldByName(QStringLiteral("DATA_EMISSAO"))->AsDateTime(), QDateTime(QDate::currentDate(), QTime(0, 0)));
    q.Cancel();

    // Without the trade bill the user gets the title species, then any other he may use;
    // without a parameter row the collection place is the session's company.
    exec("DELETE FROM talvo_fin.especie_titulo_usuario WHERE id_especie_titulo = 1");
    exec("DELETE FROM talvo_fin.parametros");
    // The list has stayed open while the rights and parameters were changed, so a new Insert has
    // to look them up again; defaults remembered from the first one would still give DUP.
    q.Insert();
    EXPECT_EQ(v("CODIGO_ESPECIE") + "|" + v("CODIGO_EMPRESA_LOCAL"), "TIT|1");
    q.Cancel();
    exec("DELETE FROM talvo_fin.especie_titulo_usuario");
    // Species 3 is now the only one the user holds, so neither the trade bill nor the title
    // species can be chosen and NF is what remains.
    exec("INSERT INTO talvo_fin.especie_titulo_usuario VALUES (3, 'VENDAS')");
    q.Insert();
    EXPECT_EQ(v("CODIGO_ESPECIE"), "NF");
    q.Cancel();
}

// Table of single deviations from a valid title. Every case starts from the same preenche values
// and changes only what its name says, so the message shown identifies the check that refused.
TEST_F(PayableRules, EachCheckBeforeASaveRefusesWithItsMessage)
{
    exec("INSERT INTO talvo_acad.curso VALUES (1, 'ZOOTECNIA', 2)");
    exec("INSERT INTO talvo_acad.serie VALUES (1, 1, '1 ANO')");
    // Enrolment 7 serves the academic case, where ORIGEM is C and DOCUMENTO holds the enrolment
    // number; the new title itself belongs to company 1.
    exec("INSERT INTO talvo_acad.matricula VALUES (7, 1, 99)");
    exec("INSERT INTO talvo_fin.tipo_contrato (id_tipo_contrato, descricao, tipo) VALUES (1, 'FORNECIMENTO', 'FO')");
    // The contract belongs to supplier 12 while preenche uses supplier 10. This mismatch is what
    // the case "contract of another supplier" relies on.
    exec("INSERT INTO talvo_fin.contrato (id_contrato, id_tipo_contrato, codigo_fornecedor, descricao) VALUES (1, 1, 12, 'EMBALAGENS')");
    exec("INSERT INTO talvo_ger.empenho (codigo_empenho, descricao) VALUES (5, 'MANUTENCAO')");
    // The cost split hangs on title 1, not on the new title. A case with a split opens the cost
    // query on title 1 to have a row in it.
    exec("INSERT INTO talvo_fin.custo_titulo_pagar (id_custo_titulo_pagar, sequencial_titulo_pagar, codigo_empenho, codigo_objeto_custo, valor) VALUES (1, 1, 5, 6, 100)");
    // Sets the emission window to 5 days back. A date six days ago is refused, five days ago
    // passes, and today at 10:00 is refused because the upper end is today at midnight.
    exec("INSERT INTO talvo_fis.parametro_contabil VALUES ('p$dias_emissao_titulo_avulso', 5, NULL)");
    const QDate hoje = QDate::currentDate();
    // Gives midnight of the day that many days from today, or the given hour of it: dia(-6) is six
    // days back, dia(0, 10) is today at 10:00.
    auto dia = [&](int dias, int hora = 0) { return QDateTime(hoje.addDays(dias), QTime(hora, 0)); };
    auto campo = [](db::DataSet& d, const char* c) { return d.FieldByName(QString::fromLatin1(c)); };
    using Muda = std::function<void(db::DataSet&)>;
    // The position of a case in this table is also used after a save to give the stored row a key
    // of its own.
    const struct {
        const char* nome;
        Muda muda;
        // Decides whether the cost query holds a row. With one, a due date 31 days ahead is
        // refused and 30 passes; without one, 31 days passes too.
        bool comRateio;
        // No value means the save must go through without any message; otherwise this is the one
        // message expected.
        std::optional<ui::Message> esperado;
    } casos[] = {
        {"valid", [](db::DataSet&) {}, false, std::nullopt},
        {"no supplier", [&](db::DataSet& d) { campo(d, "RAZAO_SOCIAL_FORNECEDOR")->Clear(); }, false,
         dlg("Fornecedor inexistente ou inativo!", ui::mtError)},
        {"academic enrolment of another company",
         [&](db::DataSet& d) {
             campo(d, "ORIGEM")->SetAsString(QStringLiteral("C"));
             campo(d, "DOCUMENTO")->SetAsString(QStringLiteral("7"));
         },
         false, dlg("A matrícula informada não pertence a mesma empresa do título!", ui::mtError)},
        {"31 days with a cost split", [&](db::DataSet& d) { campo(d, "DATA_VENCIMENTO")->SetAsDateTime(dia(31)); }, true,
         dlg("Data vencimento maior que 30 dias!", ui::mtInformation)},
        {"30 days with a cost split", [&](db::DataSet& d) { campo(d, "DATA_VENCIMENTO")->SetAsDateTime(dia(30)); }, true,
         std::nullopt},
        {"31 days without a cost split", [&](db::DataSet& d) { campo(d, "DATA_VENCIMENTO")->SetAsDateTime(dia(31)); },
         false, std::nullopt},
        {"inactive supplier", [&](db::DataSet& d) { campo(d, "CODIGO_FORNECEDOR")->SetAsInteger(11); }, false,
         dlg("ATENÇÃO: Este fornecedor está inativo !", ui::mtError)},
        {"inactive entity", [&](db::DataSet& d) { campo(d, "CODIGO_FORNECEDOR")->SetAsInteger(12); }, false,
         dlg("Atenção! Esse Fornecedor encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! ",
             ui::mtError)},
        {"contract missing", [&](db::DataSet& d) { campo(d, "ORIGEM")->SetAsString(QStringLiteral("T")); }, false,
         dlg("É necessário informar o contrato !", ui::mtWarning)},
        {"contract of another supplier",
         [&](db::DataSet& d) {
             // With origin T the contract becomes mandatory, as the case before shows; filling it
             // here moves the title past that check to the one comparing suppliers.
             campo(d, "ORIGEM")->SetAsString(QStringLiteral("T"));
             campo(d, "ID_CONTRATO")->SetAsInteger(1);
         },
         false, dlg("Este contrato não pertence a este fornecedor !", ui::mtWarning)},
        {"company not permitted", [&](db::DataSet& d) { campo(d, "CODIGO_EMPRESA")->SetAsInteger(3); }, false,
         dlg("Empresa não permitida para este usuário! ", ui::mtError)},
        {"collection place not permitted", [&](db::DataSet& d) { campo(d, "CODIGO_EMPRESA_LOCAL")->SetAsInteger(3); },
         false, dlg("Local de Cobrança não permitido para este usuário! ", ui::mtError)},
        {"discount without its date", [&](db::DataSet& d) { campo(d, "DESCONTO")->SetAsFloat(5); }, false,
         dlg("Foi informado Desconto para este Título mas não foi informado a Data Limite do Desconto. Por favor, "
             "verifique!",
             ui::mtError)},
        {"species not permitted",
         [&](db::DataSet& d) { campo(d, "CODIGO_ESPECIE")->SetAsString(QStringLiteral("NF")); }, false,
         dlg("Espécie de título não permitida para o usuário! Por favor, verifique!", ui::mtError)},
        {"emitted six days ago", [&](db::DataSet& d) { campo(d, "DATA_EMISSAO")->SetAsDateTime(dia(-6)); }, false,
         ui::boxMessage(QStringLiteral("Data de Emissão não permitida!\n Informe uma data entre %1 e %2")
                            .arg(hoje.addDays(-5).toString(QStringLiteral("dd/MM/yyyy")),
                                 hoje.toString(QStringLiteral("dd/MM/yyyy"))),
                        QStringLiteral("Atenção"), ui::MB_OK | ui::MB_ICONWARNING)},
        {"emitted five days ago", [&](db::DataSet& d) { campo(d, "DATA_EMISSAO")->SetAsDateTime(dia(-5)); }, false,
         std::nullopt},
        {"emitted today after midnight", [&](db::DataSet& d) { campo(d, "DATA_EMISSAO")->SetAsDateTime(dia(0, 10)); },
         false,
         ui::boxMessage(QStringLiteral("Data de Emissão não permitida!\n Informe uma data entre %1 e %2")
                            .arg(hoje.addDays(-5).toString(QStringLiteral("dd/MM/yyyy")),
                                 hoje.toString(QStringLiteral("dd/MM/yyyy"))),
                        QStringLiteral("Atenção"), ui::MB_OK | ui::MB_ICONWARNING)},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        // A form and list of its own for each case keeps a cancelled or saved row from leaking
        // into the next one.
        TF_Titulo_Pagar l;
        abre(l);
        db::Query* custo = l.F_Titulo_Pagar_Detalhe->Q_Custo_Titulo_Pagar;
        // The split check works on what this query holds, so it is opened by hand here, as the
        // editor is never shown. Title 0 has no cost rows and leaves it empty.
        custo->ParamByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR"))->SetAsInteger(c.comRateio ? 1 : 0);
        custo->Open();
        db::Query& q = *l.Q_TituloPagar;
        // The sequence is recreated for each case because Insert consumes a number even when the
        // save is refused. Without it the new title would not be 50, the key the queries below
        // look for.
        exec("DROP SEQUENCE talvo_fin.sq_titulo_pagar");
        exec("CREATE SEQUENCE talvo_fin.sq_titulo_pagar START WITH 50");
        q.Insert();
        preenche(q);
        // Typed on purpose: the stored abatement is expected to be 0, which proves that the save
        // replaces what was entered.
        campo(q, "ABATIMENTO")->SetAsFloat(50);
        // Runs after preenche so that the deviation wins over the valid value.
        c.muda(q);
        ScriptedAnswerer respostas;
        // An answer is queued only when a message is expected; accepted cases must show none,
        // which is checked further down.
        if (c.esperado)
            respostas.answerMessage(ui::mrOk);
        bool abortou = false;
        try {
            q.Post();
        } catch (const ui::SilentAbort&) {
            abortou = true;
        }
        EXPECT_EQ(abortou, c.esperado.has_value());
        if (c.esperado) {
            EXPECT_EQ(respostas.messages(), std::vector<ui::Message>{*c.esperado});
            // A refusal leaves the row in insert state with its values, so the user could correct
            // it. The test has to cancel it before the list goes away.
            EXPECT_EQ(q.State(), db::dsInsert);
            q.Cancel();
            continue;
        }
        EXPECT_TRUE(respostas.messages().empty());
        // Post only puts the row in the query's cache; ApplyUpdates writes it to the table and
        // CommitUpdates then clears the cache.
        q.ApplyUpdates();
        q.CommitUpdates();
        // An abatement comes only from the title's occurrences.
        EXPECT_EQ(rows("SELECT abatimento, numero_titulo_banco, multa, sequencial_especie_titulo, tipo_desconto FROM "
                       "talvo_fin.titulo_pagar WHERE sequencial_titulo_pagar = 50"),
                  "0|.|0|1|P");
        // Moves the saved row off key 50, because the next accepted case saves under 50 again. The
        // negated table position keeps keys apart: the first case becomes 0, the fifth becomes -4.
        exec(QStringLiteral("UPDATE talvo_fin.titulo_pagar SET sequencial_titulo_pagar = -%1 WHERE sequencial_titulo_pagar = 50")
                 .arg(&c - casos));
    }
}

// The title gets two abating occurrences of 30 and 12,5 plus a postponement, and must end with
// 42,5.
TEST_F(PayableRules, TheAbatementIsTheSumOfTheAbatingOccurrences)
{
    exec("INSERT INTO talvo_fin.ocorrencia_pagar (id_ocorrencia_pagar, descricao, tipo_complemento, campo_modificacao, "
         "tipo_modificacao, atualiza_titulo) VALUES (1, 'ABATIMENTO', 'N', 'A', 'A', 1)");
    exec("INSERT INTO talvo_fin.ocorrencia_pagar (id_ocorrencia_pagar, descricao, tipo_complemento, campo_modificacao, "
         "tipo_modificacao, atualiza_titulo) VALUES (2, 'PRORROGACAO', 'D', 'V', 'A', 1)");
    exec("INSERT INTO talvo_fin.historico_ocorrencia (id_historico_ocorrencia, sequencial_titulo_pagar, "
         "id_ocorrencia_pagar, complemento, data, usuario, observacao) VALUES (1, 1, 1, '30', SYSDATE, 'VENDAS', NULL)");
    exec("INSERT INTO talvo_fin.historico_ocorrencia (id_historico_ocorrencia, sequencial_titulo_pagar, "
         "id_ocorrencia_pagar, complemento, data, usuario, observacao) VALUES (2, 1, 1, '12,5', SYSDATE, 'VENDAS', NULL)");
    // This row belongs to occurrence 2 and has no complement. It must neither add to the sum nor
    // break it by turning the total into null.
    exec("INSERT INTO talvo_fin.historico_ocorrencia (id_historico_ocorrencia, sequencial_titulo_pagar, "
         "id_ocorrencia_pagar, complemento, data, usuario, observacao) VALUES (3, 1, 2, NULL, SYSDATE, 'VENDAS', NULL)");
    TF_Titulo_Pagar l;
    abre(l);
    db::Query& q = *l.Q_TituloPagar;
    ASSERT_TRUE(q.Locate(QStringLiteral("SEQUENCIAL_TITULO_PAGAR"), 1));
    // No field is changed between Edit and Post: the save itself works out the abatement, so an
    // empty edit is enough to refresh it.
    q.Edit();
    q.Post();
    q.ApplyUpdates();
    q.CommitUpdates();
    EXPECT_EQ(rows("SELECT abatimento FROM talvo_fin.titulo_pagar WHERE sequencial_titulo_pagar = 1"), "42,5");
}

// Titles 1 and 2 are both approved and differ in species, so the same change of favoured party is
// refused on one and accepted on the other. Removing the party is accepted even on title 1.
TEST_F(PayableRules, TheFavouredPartyOfAnApprovedTitleStaysUnlessTheSpeciesAllows)
{
    exec("UPDATE talvo_fin.titulo_pagar SET situacao_aprovacao = 'A' WHERE sequencial_titulo_pagar IN (1, 2)");
    exec("INSERT INTO talvo_fin.conta_corrente_entidade (id_conta_corrente_entidade, id_entidade, id_entidade_favorecido) "
         "VALUES (8, 51, 50)");
    TF_Titulo_Pagar l;
    abre(l);
    db::Query& q = *l.Q_TituloPagar;
    const struct {
        int chave;
        QVariant favorecido;
        bool recusa;
        // Account number the stored title must show afterwards, as text, with "NULL" for none. It
        // is not read for a refused case.
        const char* conta;
    } casos[] = {
        {1, 12, true, ""},      // trade bill: needs approval
        {2, 12, false, "8"},    // title species: no approval needed
        {1, 0, false, "NULL"},  // taken away: accepted, no account
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.chave);
        ASSERT_TRUE(q.Locate(QStringLiteral("SEQUENCIAL_TITULO_PAGAR"), c.chave));
        q.Edit();
        // The supplier check reads this name, so it is filled to let the save get as far as the
        // favoured party rule.
        q.FieldByName(QStringLiteral("RAZAO_SOCIAL_FORNECEDOR"))->SetAsString(QStringLiteral("FAZENDA BOA VISTA"));
        q.FieldByName(QStringLiteral("CODIGO_FAVORECIDO"))->SetValue(c.favorecido);
        ScriptedAnswerer respostas;
        if (c.recusa)
            respostas.answerMessage(ui::mrOk);
        try {
            q.Post();
            q.ApplyUpdates();
            q.CommitUpdates();
        } catch (const ui::SilentAbort&) {
            // The list is shared by all three cases, so the refused edit has to be dropped before
            // the next Locate and Edit on the same query.
            q.Cancel();
        } catch (const std::exception& e) {
            // An exception other than a refusal is reported along with the messages shown so far,
            // and the loop goes on with a clean row.
            ADD_FAILURE() << e.what();
            for (const auto& m : respostas.messages())
                ADD_FAILURE() << m.describe().toStdString();
            q.Cancel();
        }
        if (c.recusa) {
            EXPECT_EQ(respostas.messages(),
                      std::vector<ui::Message>{dlg("Atenção! O Favorecido não pode ser alterado com o Título Aprovado, "
                                                   "caso necessário desfaça o processo de aprovação!",
                                                   ui::mtError)});
            // Checks the table and not the query, to show that nothing of the refused change was
            // written.
            EXPECT_EQ(rows("SELECT codigo_favorecido FROM talvo_fin.titulo_pagar WHERE sequencial_titulo_pagar = 1"),
                      "NULL");
        } else {
            EXPECT_EQ(rows(QStringLiteral("SELECT NVL(TO_CHAR(id_conta_corrente_entidade), 'NULL') FROM talvo_fin.titulo_pagar "
                                          "WHERE sequencial_titulo_pagar = %1")
                               .arg(c.chave)),
                      QString::fromLatin1(c.conta));
        }
    }
}

// Title 1 breaks two rules at once, origin M and an approval, to show which one speaks. With the
// list shown the origin message appears; with the list never shown the origin rule does not apply
// and the approval message comes instead.
TEST_F(PayableRules, DeleteRulesByOriginAndApproval)
{
    exec("UPDATE talvo_fin.titulo_pagar SET origem = 'M' WHERE sequencial_titulo_pagar = 1");
    exec("INSERT INTO talvo_fin.titulo_pagar_aprovacao (id_titulo_pagar_aprovacao, sequencial_titulo_pagar, tipo, usuario, data) VALUES (1, 1, 'A', 'X', SYSDATE)");
    // Title 1 carries both an approval and a rejection; the expected message is the one for an
    // approved title.
    exec("INSERT INTO talvo_fin.titulo_pagar_aprovacao (id_titulo_pagar_aprovacao, sequencial_titulo_pagar, tipo, usuario, data) VALUES (2, 1, 'R', 'X', SYSDATE)");
    exec("INSERT INTO talvo_fin.titulo_pagar_aprovacao (id_titulo_pagar_aprovacao, sequencial_titulo_pagar, tipo, usuario, data) VALUES (3, 2, 'V', 'X', SYSDATE)");
    exec("INSERT INTO talvo_fin.titulo_pagar_aprovacao (id_titulo_pagar_aprovacao, sequencial_titulo_pagar, tipo, usuario, data) VALUES (4, 5, 'R', 'X', SYSDATE)");
    const struct {
        // Chooses how the list is opened: shown and searched as a user would, or only queried
        // through abre.
        bool mostrada;
        int chave;
        const char* mensagem;
    } casos[] = {
        {true, 1,
         "Atenção! Só é permitido excluir Títulos de Origem Notas de Entrada, Contratos, Adiantamentos e Conversão por "
         "suas respectivas Telas!"},
        {false, 1, "Atenção! Não é permitido excluir um título já aprovado!"},
        {false, 2, "Atenção! Não é permitido excluir um título já vistado!"},
        {false, 5, "Atenção! Não é permitido excluir um título reprovado!"},
        {true, 3, nullptr},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.chave);
        TF_Titulo_Pagar l;
        if (c.mostrada) {
            l.show();
            l.CheckBox2->setChecked(true);
            l.CheckBox3->setChecked(true);
            l.B_PesquisaClick(l.B_Pesquisa);
        } else {
            abre(l);
        }
        ASSERT_TRUE(l.Q_TituloPagar->Locate(QStringLiteral("SEQUENCIAL_TITULO_PAGAR"), c.chave));
        ScriptedAnswerer respostas;
        // The first answer accepts the delete question; a refused case needs a second one for the
        // message that follows it.
        respostas.answerMessage(ui::mrYes);
        if (c.mensagem)
            respostas.answerMessage(ui::mrOk);
        ui::guarded([&] { l.B_ExcluiClick(l.B_Exclui); });
        // Counts in the table, so an accepted delete must have been written and not just removed
        // from the list.
        const QString restante =
            rows(QStringLiteral("SELECT COUNT(*) FROM talvo_fin.titulo_pagar WHERE sequencial_titulo_pagar = %1").arg(c.chave));
        if (c.mensagem) {
            // Stops the test if the refusal is missing, since the next line reads the second
            // message.
            ASSERT_EQ(respostas.messages().size(), 2u);
            EXPECT_EQ(respostas.messages()[1], dlg(c.mensagem, ui::mtInformation));
            EXPECT_EQ(restante, "1");
        } else {
            EXPECT_EQ(restante, "0");
        }
    }
}

// Covers the helpers that build the list's search: which status blocks apply, how the typed text
// becomes a pattern, and how an operator is put into one criterion line.
TEST(PayableDecisions, StatusBlocksAndSearchText)
{
    using namespace finance::payables;
    EXPECT_EQ(blocosStatus("S", "N", "N").join(u','), "CRITERIO-A,CRITERIO-B");
    EXPECT_TRUE(blocosStatus("", "", "").isEmpty());
    // Outer blanks are dropped, then the case is changed, then the wildcards are added: "  boi "
    // becomes "BOI" and then "%BOI%". Blank text leaves just the wildcards, "%%".
    EXPECT_EQ(textoPesquisa(QStringLiteral("  boi "), Caixa::Maiusculas, QStringLiteral("Contendo")), "%BOI%");
    EXPECT_EQ(textoPesquisa(QStringLiteral(" Boi"), Caixa::Minusculas, QStringLiteral("Iniciado")), "boi%");
    EXPECT_EQ(textoPesquisa(QStringLiteral("Boi "), Caixa::Identico, QStringLiteral("Finalizado")), "%Boi");
    EXPECT_EQ(textoPesquisa(QStringLiteral("   "), Caixa::Identico, QStringLiteral("Contendo")), "%%");
    QStringList linhas{QStringLiteral("/*CRITERIO-10(I)*/ AND T.C = :C /*CRITERIO-10(F)*/"),
                       QStringLiteral("/*CRITERIO-01(I)*/ AND T.K = :K /*CRITERIO-01(F)*/")};
    // The line is found by its marker. CRITERIO-10 stands first and must stay as it is, while "="
    // in the CRITERIO-01 line becomes ">=".
    aplicaOperadorCriterio(linhas, QStringLiteral("CRITERIO-01"), QStringLiteral(">="));
    EXPECT_EQ(linhas.join(u'\n'),
              "/*CRITERIO-10(I)*/ AND T.C = :C /*CRITERIO-10(F)*/\n/*CRITERIO-01(I)*/ AND T.K >= :K /*CRITERIO-01(F)*/");
}

} // namespace
} // namespace talvo::test
