// The header row's defaults and save rules, run through the editor's save.

#include "tests/standalone_invoice/NotaAvulsaFixture.h"

#include "platform/ui/DialogBackend.h"

#include <QApplication>

#include <functional>

namespace talvo::test {
namespace {

using standalone_invoice::TF_Nota_Avulsa;
using standalone_invoice::TF_Nota_Avulsa_Detalhe;
using ui::testing::ScriptedAnswerer;

// Fills the header row field by field and calls the editor's Novo, Altera and Grava, mostly
// without opening its window. SetUp points the editor's MainTable at the list's dataset, so f
// reads and writes the very row that Grava saves. A refused save leaves that row pending, and a
// test that goes on must call Cancel and CancelUpdates first. Editor members and visible panels
// also survive a case and are put back by hand. The number conflict between two desktops is
// written once and run by this fixture and by a subclass that sets another flag.
class Gravacao : public NotaAvulsaFixture {
public:
    void SetUp() override
    {
        NotaAvulsaFixture::SetUp();
        lista = std::make_unique<TF_Nota_Avulsa>();
        lista->show();
        // Borrowed from the list, which owns the editor: the pointer is good until lista is reset.
        d = lista->F_Nota_Avulsa_Detalhe;
        // No opening through the list's buttons happens here, so the dataset the editor saves is
        // assigned by hand.
        d->MainTable = lista->Q_Nota_Saida;
    }
    void TearDown() override
    {
        lista.reset();
        NotaAvulsaFixture::TearDown();
    }

    // Looks the field up by name at each call, in the dataset that is also the editor's MainTable.
    db::Field* f(const char* nome) { return lista->Q_Nota_Saida->FieldByName(QString::fromLatin1(nome)); }

    // A new note that passes every rule.
    void novaNotaValida()
    {
        // Novo inserts the row with its defaults; the lines below add what a save needs beyond
        // them. Later queries look for the note by the number 120 given here.
        d->Novo();
        f("SEQUENCIAL_CATEGORIA_PEDIDO")->SetAsInteger(10);
        f("CODIGO_CLIENTE")->SetAsInteger(1);
        f("NOTA_SAIDA")->SetAsInteger(120);
        f("ESPECIE")->SetAsString("NF");
        f("SERIE")->SetAsString("1");
        f("OPERACAO")->SetAsString("V");
    }

    // Defined further down and shared by two tests whose fixtures differ in how they are set up.
    void numeroTomadoPorOutraMesa();

    std::unique_ptr<TF_Nota_Avulsa> lista;
    TF_Nota_Avulsa_Detalhe* d = nullptr;
};

TEST_F(Gravacao, ANewNoteTakesItsDefaults)
{
    // The currency default comes from the configuration: moeda_nacional at 1 is what makes
    // CODIGO_INDICE 1 in the table below.
    exec("UPDATE talvo.config_talvo SET moeda_nacional = 1");
    d->Novo();
    const QString hoje = QDate::currentDate().toString("dd/MM/yyyy");
    // The values are compared as text. An empty string is a field without a value, while "0" means
    // that a zero was really filled in.
    const struct {
        const char* campo;
        QString valor;
    } casos[] = {
        {"ORIGEM", "M"}, {"SEQUENCIAL_NOTA_SAIDA", "50"}, {"DATA_SAIDA", hoje}, {"DATA_EMISSAO", hoje},
        {"CODIGO_EMPRESA", "1"}, {"TIPO_FRETE", "C"}, {"FINALIDADE_EMISSAO", "1"}, {"SITUACAO", ""},
        {"SITUACAO_NOTA", "P"}, {"TOTAL_PRODUTOS", "0"}, {"VALOR_TOTAL", "0"}, {"PESO_LIQUIDO", "0"},
        {"PESO_BRUTO", "0"}, {"NOTA_MANUAL", "0"}, {"ALIQUOTA_FRETE", "0"}, {"CODIGO_INDICE", "1"},
        {"NOTA_PDV", "0"}, {"NFE_PRODUTOR_RURAL", "0"},
    };
    for (const auto& c : casos)
        EXPECT_EQ(f(c.campo)->AsString(), c.valor) << c.campo;
    // The texts compared above carry no time of day, so midnight is checked apart.
    EXPECT_EQ(f("DATA_SAIDA")->AsDateTime().time(), QTime(0, 0));
    lista->Q_Nota_Saida->Cancel();
}

// The first case breaks two rules at once, an empty issue date and category 11, and expects the
// message about the date: the rules stop at the first failure, in a fixed order.
TEST_F(Gravacao, EachRefusalShowsItsMessageInTheRulesOrderAndSavesNothing)
{
    using Ajuste = std::function<void(Gravacao&)>;
    // ajuste spoils an otherwise valid note. Where erro is null, the save shows mensagem and ends
    // in a silent abort; where it is set, the save throws that text and shows no message.
    const struct {
        const char* nome;
        Ajuste ajuste;
        ui::Message mensagem;
        const char* erro; // ends with an error instead of a silent abort
    } casos[] = {
        {"emissao", [](Gravacao& t) { t.f("DATA_EMISSAO")->Clear(); t.f("SEQUENCIAL_CATEGORIA_PEDIDO")->SetAsInteger(11); },
         erro("É necessário informar a Data de Emissão da Nota! Por favor, verifique!"), nullptr},
        {"saida", [](Gravacao& t) { t.f("DATA_SAIDA")->Clear(); },
         erro("É necessário informar a Data de Saída da Nota! Por favor, verifique!"), nullptr},
        {"produtos", [](Gravacao& t) { t.f("TOTAL_PRODUTOS")->Clear(); },
         erro("É necessário informar o Total dos Produtos! Por favor, verifique!"), nullptr},
        {"moeda", [](Gravacao& t) { t.f("CODIGO_INDICE")->Clear(); },
         erro("É necessário informar a Moeda! Por favor, verifique!"), nullptr},
        {"serie produtor", [](Gravacao& t) { t.d->vCategoria = 1; t.f("SERIE")->SetAsString("919"); },
         erro("Série de NF-e Produtor Rural fora do invervalo permitido (920 a 969)! Por favor, verifique configuração "
              "nos Parametros Comerciais, aba Faturamento!"), nullptr},
        {"serie produtor alta", [](Gravacao& t) { t.d->vCategoria = 1; t.f("SERIE")->SetAsString("970"); },
         erro("Série de NF-e Produtor Rural fora do invervalo permitido (920 a 969)! Por favor, verifique configuração "
              "nos Parametros Comerciais, aba Faturamento!"), nullptr},
        {"categoria desativada", [](Gravacao& t) { t.f("SEQUENCIAL_CATEGORIA_PEDIDO")->SetAsInteger(12); },
         ui::boxMessage("Atenção! Esta categoria está desativada!", "Atenção", ui::MB_ICONERROR), nullptr},
        {"nota referenciada", [](Gravacao& t) { t.d->PainelNotaReferencia->setVisible(true); },
         informacao("Nota Referencia deve ser informada."), nullptr},
        {"equipamento", [](Gravacao& t) { t.d->PainelCupomFiscal->setVisible(true); },
         informacao("ATENÇÃO: É necessário informar o Equipamento ECF. Por favor verifique!"), nullptr},
        {"cupom zero",
         [](Gravacao& t) {
             // The visible panel is what brings the coupon rules into play. Without it a coupon
             // number of 0 is accepted, as the test of passing saves shows.
             t.d->PainelCupomFiscal->setVisible(true);
             t.f("CODIGO_PDV")->SetAsString("ECF1");
             // Zero is a value and not a null, yet it counts as a missing number.
             t.f("NUMERO_CUPOM_FISCAL")->SetAsInteger(0);
         },
         {}, "ATENÇÃO: É necessário informar o Número do Cupom Fiscal. Por favor verifique!"},
        {"data do cupom",
         [](Gravacao& t) {
             // Equipment and number are both given, so what remains to be refused is the missing
             // coupon date.
             t.d->PainelCupomFiscal->setVisible(true);
             t.f("CODIGO_PDV")->SetAsString("ECF1");
             t.f("NUMERO_CUPOM_FISCAL")->SetAsInteger(55);
         },
         informacao("ATENÇÃO: É necessário informar a Data de Emissão do Cupom Fiscal. Por favor verifique!"), nullptr},
        {"cliente bloqueado", [](Gravacao& t) { t.f("CODIGO_CLIENTE")->SetAsInteger(3); },
         ui::boxMessage("Não é possível realizar esta operação com um cliente bloqueado.", "Cliente bloqueado", ui::MB_ICONERROR),
         nullptr},
        {"pedido inexistente", [](Gravacao& t) { t.f("NUMERO_PEDIDO")->SetAsString("9999"); }, erro("Pedido inexistente!"), nullptr},
        {"pedido de outra empresa", [](Gravacao& t) { t.f("NUMERO_PEDIDO")->SetAsString("5002"); }, erro("Pedido inexistente!"), nullptr},
        {"sem nota avulsa", [](Gravacao& t) { t.f("SEQUENCIAL_CATEGORIA_PEDIDO")->SetAsInteger(11); },
         erro("Categoria informada não permite fazer nota avulsa."), nullptr},
        {"categoria de outra empresa", [](Gravacao& t) { t.f("SEQUENCIAL_CATEGORIA_PEDIDO")->SetAsInteger(13); },
         erro("Categoria não encontrada ou não permitida para a Empresa da Nota!"), nullptr},
        {"sem categoria", [](Gravacao& t) { t.f("SEQUENCIAL_CATEGORIA_PEDIDO")->Clear(); },
         erro("Categoria não encontrada ou não permitida para a Empresa da Nota!"), nullptr},
        {"porto", [](Gravacao& t) { t.d->pnlEmbarque->setVisible(true); },
         erro("Categoria informada define que se trata de uma nota de Exportação, portanto é obrigatório informar o Porto "
              "Embarque da aba transportes! Por favor verifique!"), nullptr},
        {"cliente inativo", [](Gravacao& t) { t.f("CODIGO_CLIENTE")->SetAsInteger(2); },
         erro("Atenção! Esse Cliente encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! "), nullptr},
        {"transportadora inativa", [](Gravacao& t) { t.f("SEQUENCIAL_TRANSPORTADORA")->SetAsInteger(2); },
         erro("Atenção! Essa Transportadora encontra-se inativada no Sistema. Verificar o Cadastro de Entidades! "), nullptr},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        // Starting from a valid note in each case makes the adjustment the one reason for a
        // refusal.
        novaNotaValida();
        c.ajuste(*this);
        ScriptedAnswerer respostas;
        // The silent abort has its own handler, so a save that ends in the wrong way is reported
        // as such and not as a difference of text.
        if (c.erro) {
            try {
                d->Grava();
                ADD_FAILURE() << "saved";
            } catch (const ui::SilentAbort&) {
                ADD_FAILURE() << "silent abort";
            } catch (const std::exception& e) {
                EXPECT_STREQ(e.what(), c.erro);
            }
            EXPECT_TRUE(respostas.messages().empty());
        } else {
            respostas.answerMessage(ui::mrOk);
            // The message has already told the user what is wrong, so the abort brings no text to
            // compare.
            EXPECT_THROW(d->Grava(), ui::SilentAbort);
            ASSERT_EQ(respostas.messages().size(), 1u);
            EXPECT_EQ(respostas.messages()[0], c.mensagem);
        }
        EXPECT_EQ(rows("SELECT COUNT(1) FROM talvo_mat.nota_saida WHERE nota_saida = 120"), "0");
        // A refusal must also end the transaction the save may have begun, or the next case would
        // start inside it.
        EXPECT_FALSE(db->InTransaction());
        // Cancel drops the row in edit and CancelUpdates the changes still held in the dataset's
        // cache, so a refused note cannot go along with the next save.
        lista->Q_Nota_Saida->Cancel();
        lista->Q_Nota_Saida->CancelUpdates();
        // These settings belong to the editor and not to the row, so cancelling the row does not
        // undo them, and they would trigger their rules in the next case.
        d->vCategoria = 0;
        for (QWidget* w : std::initializer_list<QWidget*>{d->PainelNotaReferencia, d->PainelCupomFiscal, d->pnlEmbarque})
            w->setVisible(false);
    }
}

TEST_F(Gravacao, ASaveThatPassesDerivesItsValues)
{
    // Key 7 and code 030 differ on purpose: the note is given the code and must be stored with the
    // key.
    exec("INSERT INTO talvo_ven.condicao_pagamento (sequencial_condicao_pagamento, codigo_condicao_pagamento, descricao) VALUES (7, '030', '30 DIAS')");
    // consulta names the columns to read and esperado their values, joined by a bar. The export
    // case shows the shipping panel without a port, which the refusal test rejects, and passes
    // because its situation is F. Series 920 is the lower limit, 919 being refused.
    const struct {
        const char* nome;
        std::function<void(Gravacao&)> ajuste;
        const char* consulta;
        const char* esperado;
    } casos[] = {
        {"pedido e condicao",
         [](Gravacao& t) {
             // The spaces around the number must not prevent the order from being found: the note
             // gets its key 1 and packing list 7.
             t.f("NUMERO_PEDIDO")->SetAsString(" 5001 ");
             t.f("CODIGO_CONDICAO_PAGAMENTO")->SetAsString("030");
             // A new note starts with 1 here; once cleared, the field is stored as 2 by the save.
             t.f("FINALIDADE_EMISSAO")->Clear();
         },
         "sequencial_pedido, sequencial_romaneio, sequencial_condicao_pagamento, finalidade_emissao", "1|7|7|2"},
        {"cupom zero sem painel", [](Gravacao& t) { t.f("NUMERO_CUPOM_FISCAL")->SetAsInteger(0); }, "numero_cupom_fiscal, situacao", "NULL|NULL"},
        {"exportacao isenta", [](Gravacao& t) { t.d->pnlEmbarque->setVisible(true); t.f("SITUACAO")->SetAsString("F"); },
         "situacao, sequencial_porto", "F|NULL"},
        {"impressa a mao", [](Gravacao& t) { t.f("NOTA_MANUAL")->SetAsInteger(1); }, "situacao, nota_manual", "I|1"},
        {"cliente bloqueado fora de venda",
         [](Gravacao& t) {
             // The blocked client 3 is refused on the valid note, whose operation is V. With
             // category 18 and operation R the same client is accepted.
             t.f("SEQUENCIAL_CATEGORIA_PEDIDO")->SetAsInteger(18);
             t.f("OPERACAO")->SetAsString("R");
             t.f("CODIGO_CLIENTE")->SetAsInteger(3);
         },
         "codigo_cliente, sequencial_categoria_pedido", "3|18"},
        {"serie de produtor no limite", [](Gravacao& t) { t.d->vCategoria = 1; t.f("SERIE")->SetAsString("920"); t.f("CODIGO_CLIENTE")->SetAsInteger(0); },
         "serie, codigo_cliente", "920|0"},
    };
    int numero = 120;
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        novaNotaValida();
        // Replaces the 120 of the valid note, starting at 121. Saved notes stay in the table, so a
        // number of its own lets the query find just the row of this case.
        f("NOTA_SAIDA")->SetAsInteger(++numero);
        c.ajuste(*this);
        ScriptedAnswerer respostas;
        d->Grava();
        EXPECT_EQ(rows(QStringLiteral("SELECT %1 FROM talvo_mat.nota_saida WHERE nota_saida = %2").arg(c.consulta).arg(numero)),
                  c.esperado);
        // Put back for the next case, because both belong to the editor, which lives on.
        d->vCategoria = 0;
        d->pnlEmbarque->setVisible(false);
    }
}

// The check on an inactive category looks at a change of category: moving to 12 is refused, while
// staying in 10 after it was deactivated is not.
TEST_F(Gravacao, AnEditedNoteIsRefusedOnlyWhenMovedToAnInactiveCategory)
{
    lista->Q_Nota_Saida->Locate("NOTA_SAIDA", 101);
    d->Altera();
    f("SEQUENCIAL_CATEGORIA_PEDIDO")->SetAsInteger(12);
    {
        // The block ends this answerer before the second half, which counts the messages of its
        // own from zero.
        ScriptedAnswerer respostas;
        respostas.answerMessage(ui::mrOk);
        EXPECT_THROW(d->Grava(), ui::SilentAbort);
        ASSERT_EQ(respostas.messages().size(), 1u);
        EXPECT_EQ(respostas.messages()[0],
                  ui::boxMessage("Atenção! Esta categoria está desativada!", "Atenção", ui::MB_ICONERROR));
    }
    EXPECT_EQ(rows("SELECT sequencial_categoria_pedido FROM talvo_mat.nota_saida WHERE sequencial_nota_saida = 1"), "10");
    // The refused category is still in the row; left there it would be saved with the change
    // below.
    lista->Q_Nota_Saida->Cancel();
    lista->Q_Nota_Saida->CancelUpdates();

    // A category deactivated after the note was made does not stop other changes.
    exec("UPDATE talvo_ven.categoria_pedido SET ativa = 0 WHERE sequencial_categoria_pedido = 10");
    lista->Q_Nota_Saida->Locate("NOTA_SAIDA", 101);
    d->Altera();
    // The category is left alone, so the save does not ask whether it is still active.
    f("OBSERVACOES_CORPO")->SetAsString("ALTERADA");
    ScriptedAnswerer respostas;
    d->Grava();
    EXPECT_TRUE(respostas.messages().empty());
    EXPECT_EQ(rows("SELECT observacoes_corpo FROM talvo_mat.nota_saida WHERE sequencial_nota_saida = 1"), "ALTERADA");
}

// Altera and Grava do not let an edit change the number: 999 is typed, 101 stays, and the remark
// typed beside it is saved.
TEST_F(Gravacao, TheStoredNumberWinsOverAnEditedOne)
{
    lista->Q_Nota_Saida->Locate("NOTA_SAIDA", 101);
    d->Altera();
    f("NOTA_SAIDA")->SetAsInteger(999);
    f("OBSERVACOES_CORPO")->SetAsString("ALTERADA");
    // Columns the header dataset does not write keep what the database holds.
    f("ID_NOTA_FISCAL")->SetAsInteger(999);
    // Set in the dataset and yet not written. Both columns are null in the table, which NVL shows
    // as 0 in the query below.
    f("VALOR_ICMS_ST")->SetAsFloat(12.5);
    d->Grava();
    EXPECT_EQ(rows("SELECT nota_saida, observacoes_corpo, NVL(id_nota_fiscal, 0), NVL(valor_icms_st, 0) "
                   "FROM talvo_mat.nota_saida WHERE sequencial_nota_saida = 1"),
              "101|ALTERADA|0|0");
}

TEST_F(Gravacao, AChangedTotalClearsOpenTitlesAndRefusesSettledOrInstructedOnes)
{
    // The id serves as key and as title number, since arg replaces each occurrence of the same
    // marker. baixa goes in without quotes so that NULL reaches the database as a null and not as
    // a text.
    auto titulo = [&](int id, const char* baixa) {
        exec(QStringLiteral("INSERT INTO talvo_fin.titulo_receber (sequencial_titulo_receber, codigo_empresa, numero_titulo, "
                            "codigo_cliente, sequencial_nota_saida, valor, data_baixa) VALUES (%1, 1, '%1', 1, 1, 50, %2)")
                 .arg(id)
                 .arg(QString::fromLatin1(baixa)));
        // The title is also tied to the note through this second table, apart from the note key in
        // its own row.
        exec(QStringLiteral("INSERT INTO talvo_fin.relacionamento_titulo_receber (id_relacionamento_titulo_receb, "
                            "sequencial_titulo_receber, sequencial_nota_saida) VALUES (%1, %1, 1)")
                 .arg(id));
    };
    // Here the origin is quoted, being a text: the two open titles get A, and M is the one that
    // makes the save refuse.
    auto instrucao = [&](int id, int titulo_, const char* origem) {
        exec(QStringLiteral("INSERT INTO talvo_fin.instrucao_titulo (sequencial_instrucao_receber, sequencial_titulo_receber, origem) "
                            "VALUES (%1, %2, '%3')")
                 .arg(id)
                 .arg(titulo_)
                 .arg(QString::fromLatin1(origem)));
    };
    titulo(1, "NULL");
    titulo(2, "NULL");
    instrucao(1, 1, "A");
    instrucao(2, 2, "A");
    instrucao(3, 9, "M"); // another title's
    // The cases build on each other and must stay in this order: the first settles title 2, the
    // second opens it again and adds the manual instruction 4, the third removes that instruction
    // so that nothing stands in the way.
    const struct {
        const char* nome;
        std::function<void()> prepara;
        const char* erro;
        const char* titulos;
        const char* instrucoes;
    } casos[] = {
        {"titulo baixado", [&] { exec("UPDATE talvo_fin.titulo_receber SET data_baixa = SYSDATE WHERE sequencial_titulo_receber = 2"); },
         "A Atualização do valor do Titulo não será permitida, pois existem títulos Baixados para esta Nota", "1;2", "1;2;3"},
        {"instrucao manual",
         [&] {
             exec("UPDATE talvo_fin.titulo_receber SET data_baixa = NULL");
             instrucao(4, 2, "M");
         },
         "A Atualização do valor do Titulo não será permitida, pois existem instruções cadastras para este Título", "1;2",
         "1;2;3;4"},
        {"abertos", [&] { exec("DELETE FROM talvo_fin.instrucao_titulo WHERE sequencial_instrucao_receber = 4"); }, nullptr, "", "3"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        c.prepara();
        lista->Q_Nota_Saida->Locate("NOTA_SAIDA", 101);
        // The titles are read again after the preparation; a query left open would still show the
        // save the rows of the case before.
        d->Q_Titulo_Receber->Close();
        d->Q_Titulo_Receber->ParamByName("sequencial_nota_saida")->SetAsInteger(1);
        d->Q_Titulo_Receber->Open();
        d->Altera();
        // The changed total is what makes the save look at the titles. A refused case cancels it,
        // so the next one sets it anew.
        f("VALOR_TOTAL")->SetAsFloat(150);
        if (c.erro) {
            try {
                d->Grava();
                ADD_FAILURE() << "saved";
            } catch (const std::exception& e) {
                EXPECT_STREQ(e.what(), c.erro);
            }
            lista->Q_Nota_Saida->Cancel();
            lista->Q_Nota_Saida->CancelUpdates();
        } else {
            d->Grava();
        }
        // After a refusal titles 1 and 2 are still there. After the save the list is empty, and of
        // the instructions just number 3 remains, because it belongs to title 9.
        EXPECT_EQ(rows("SELECT sequencial_titulo_receber FROM talvo_fin.titulo_receber ORDER BY 1"), c.titulos);
        EXPECT_EQ(rows("SELECT sequencial_instrucao_receber FROM talvo_fin.instrucao_titulo ORDER BY 1"), c.instrucoes);
    }
    // The two refused saves stored nothing, so this 150 comes from the last case.
    EXPECT_EQ(rows("SELECT valor_total FROM talvo_mat.nota_saida WHERE sequencial_nota_saida = 1"), "150");
}

// Records whether the save's transaction (and the numbering lock it holds) was still
// open when each message came up, and lets the scripted answerer answer it.
class Espia : public ui::DialogBackend {
public:
    // Keeps references, so the answerer and the database must outlive this object. In the test
    // below the answerer is declared first and therefore destroyed last.
    Espia(ui::DialogBackend& resposta, db::Database& base) : resposta_(resposta), base_(base) {}
    int message(const ui::Message& m) override
    {
        // Recorded before the message is passed on, so the entry shows the state the user would
        // find while the window is open.
        emTransacao.push_back(base_.InTransaction());
        return resposta_.message(m);
    }
    // The other kinds of dialog pass straight through, so the code under test sees no difference
    // from the scripted answerer.
    std::optional<QString> input(const ui::InputRequest& r) override { return resposta_.input(r); }
    std::optional<QString> file(const ui::FileRequest& r) override { return resposta_.file(r); }
    std::optional<QString> folder(const ui::FolderRequest& r) override { return resposta_.folder(r); }
    std::optional<ui::PrintChoice> print(const ui::PrintRequest& r) override { return resposta_.print(r); }
    void runModal(QWidget& w) override { resposta_.runModal(w); }
    // One entry per message, in the order shown, so its size also counts the messages.
    std::vector<bool> emTransacao;

private:
    ui::DialogBackend& resposta_;
    db::Database& base_;
};

// A message stays up for as long as the user leaves it. With environment 1 the lock must be gone
// by then, or other desktops would wait for their numbers; with 2 the transaction may still be
// open during the message.
TEST_F(Gravacao, ARefusalAfterTheNumberingLockReleasesItBeforeTheMessage)
{
    const struct {
        int ambiente;
        bool transacaoNaMensagem;
    } casos[] = {{1, false}, {2, true}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.ambiente);
        // The settings are written straight into the list and stay after the loop, so the last
        // save runs with environment 2.
        lista->utiliza_nfe = 1;
        lista->tipo_ambiente = c.ambiente;
        novaNotaValida();
        // The inactive client makes the save fail with a message on a note that is otherwise
        // valid.
        f("CODIGO_CLIENTE")->SetAsInteger(2);
        ScriptedAnswerer respostas;
        respostas.answerMessage(ui::mrOk);
        Espia espia(respostas, *db);
        // Installed after the answerer, so messages reach the recorder first. It is taken out
        // again at the end of each round, before the objects it refers to.
        ui::ScopedDialogBackend instalado(espia);
        EXPECT_THROW(d->Grava(), ui::SilentAbort);
        ASSERT_EQ(espia.emTransacao.size(), 1u);
        EXPECT_EQ(espia.emTransacao[0], c.transacaoNaMensagem);
        // In both environments the transaction is over once the save has returned, whatever its
        // state was during the message.
        EXPECT_FALSE(db->InTransaction());
        lista->Q_Nota_Saida->Cancel();
        lista->Q_Nota_Saida->CancelUpdates();
    }
    // The lock is gone with the refusal: the next save goes through.
    novaNotaValida();
    d->Grava();
    EXPECT_EQ(rows("SELECT COUNT(1) FROM talvo_mat.nota_saida WHERE nota_saida = 120"), "1");
}

// A click made by code does not move the focus as a mouse click can, so the exit step of the edit
// being typed in runs here just because the save calls for it.
TEST_F(Gravacao, SavingFromAnEditRunsItsExitStepFirst)
{
    ScriptedAnswerer respostas;
    int saidas = 0;
    respostas.driveModal<TF_Nota_Avulsa_Detalhe>([&](TF_Nota_Avulsa_Detalhe& e) {
        // Replaces the handler with one that counts its calls and fills in the fields the save
        // needs, so a save that skipped it would find no number.
        e.DBEdit17->OnExit = [&](QObject*) {
            ++saidas;
            // What the category exit does: species, series and number of the category.
            e.MainTable->FieldByName("ESPECIE")->SetAsString("NF");
            e.MainTable->FieldByName("SERIE")->SetAsString("1");
            e.MainTable->FieldByName("NOTA_SAIDA")->SetAsInteger(130);
        };
        e.MainTable->FieldByName("CODIGO_CLIENTE")->SetAsInteger(1);
        // The exit step needs an edit that really has the focus: the window is made active, the
        // edit enabled, since a disabled one takes no focus, and the pending events are processed.
        e.activateWindow();
        QApplication::setActiveWindow(&e);
        e.DBEdit17->setEnabled(true);
        e.DBEdit17->setFocus(Qt::OtherFocusReason);
        QApplication::processEvents();
        e.MainTable->FieldByName("SEQUENCIAL_CATEGORIA_PEDIDO")->SetAsInteger(10);
        e.B_Grava->click();
        // The handler refers to locals of this test, so it is taken off before they go; it also
        // keeps a later loss of focus from being counted.
        e.DBEdit17->OnExit = nullptr;
    });
    lista->B_Novo->click();
    EXPECT_EQ(saidas, 1);
    // Species, series and number come from the exit step, so finding them in the stored row shows
    // that it ran before the save and not after.
    EXPECT_EQ(rows("SELECT sequencial_categoria_pedido, especie, serie FROM talvo_mat.nota_saida WHERE nota_saida = 130"),
              "10|NF|1");
    EXPECT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
}

// Another desktop stores its note while this one's new note, numbered 120 by its
// category, is still being typed: a note of the same company, species and series takes
// the number, one of another company or series does not.
void Gravacao::numeroTomadoPorOutraMesa()
{
    // Stands for the fixture object itself, whose members are used through it below.
    Gravacao& t = *this;
    const struct {
        int empresa;
        const char* especie;
        const char* serie;
        const char* numero; // this desktop's note once saved
    } casos[] = {
        {1, "NF", "1", "121"},
        {1, "nf", "1", "121"}, // the species in other letters is the same one
        {2, "NF", "1", "120"},
        {1, "NF", "2", "120"},
    };
    // Keys for the other desktop's rows start at 901, well away from the ones new notes draw,
    // which begin at 50.
    int seq = 900;
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(c.especie) + c.serie + std::to_string(c.empresa));
        // A separate connection with the same parameters plays the other desktop. It is opened
        // anew in each round and ends with it.
        db::Database outra;
        outra.SetDatabaseName(QStringLiteral("Outra"));
        outra.Params() = t.db->Params();
        outra.Open();
        // The order matters: this note takes 120 while the number is still free, and the other one
        // is stored afterwards, so the conflict can show up no earlier than at the save.
        t.novaNotaValida();
        // The save may change the number but not the key, so the key is what finds the note again.
        const QString minha = t.f("SEQUENCIAL_NOTA_SAIDA")->AsString();
        outra.Execute(QStringLiteral("INSERT INTO talvo_mat.nota_saida (sequencial_nota_saida, nota_saida, codigo_cliente, "
                                     "codigo_empresa, especie, serie, origem) VALUES (%1, 120, 1, %2, '%3', '%4', 'M')")
                          .arg(++seq)
                          .arg(c.empresa)
                          .arg(QString::fromLatin1(c.especie), QString::fromLatin1(c.serie)));
        // No answer is queued, since the move to 121 is expected to happen without a question.
        t.d->Grava();
        EXPECT_EQ(t.rows(QStringLiteral("SELECT nota_saida FROM talvo_mat.nota_saida WHERE sequencial_nota_saida = %1")
                             .arg(minha)),
                  c.numero);
        EXPECT_FALSE(t.db->InTransaction());
        // Both notes are removed, so that 120 is free again when the next round starts.
        t.db->Execute(QStringLiteral("DELETE FROM talvo_mat.nota_saida WHERE sequencial_nota_saida IN (%1, %2)")
                          .arg(minha)
                          .arg(seq));
    }
    EXPECT_TRUE(t.errors.isEmpty()) << t.errors.join('\n').toStdString();
}

TEST_F(Gravacao, ANumberAnotherDesktopStoredMeanwhileGivesWayToTheNextFree)
{
    numeroTomadoPorOutraMesa();
}

// Repeats the number conflict with the servidor flag set; the rest of the setup is inherited.
class GravacaoNoServidor : public Gravacao {
protected:
    void SetUp() override
    {
        // Set before the inherited SetUp, which prepares the fixture and creates the list:
        // afterwards it would come too late for both.
        servidor = true;
        Gravacao::SetUp();
    }
};

TEST_F(GravacaoNoServidor, ANumberAnotherDesktopStoredMeanwhileGivesWayToTheNextFree)
{
    numeroTomadoPorOutraMesa();
}

} // namespace
} // namespace talvo::test
