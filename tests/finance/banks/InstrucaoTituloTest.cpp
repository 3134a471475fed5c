// The collection-instruction window on its own and from a goods return: rounding,
// the value a return gives, the complement kinds, a species change, many titles at
// once, the confirmation and the value check on closing.

#include <QApplication>
#include "finance/receivables/banks/U_Instrucao_Titulo.h"
#include "platform/plugin/HostContexts.h"
#include "tests/finance/ReceivablesFixture.h"

#include <QTest>

namespace talvo::test {
namespace {

using namespace finance;
using ui::testing::ScriptedAnswerer;

// The third decimal decides for positive values: 10.004 gives 10.00, 10.005 gives 10.01. The
// double nearest to 2.675 lies slightly below it, yet 2.68 is expected, so cutting the raw binary
// value would not do. Negatives are not rounded: -1.236 becomes -1.23.
TEST(Truncar, RoundsHalfUpByTheThirdDecimalAndCutsNegativesTowardZero)
{
    const struct {
        double valor, esperado;
    } casos[] = {{10.004, 10.00}, {10.005, 10.01}, {0.994, 0.99}, {0.995, 1.00}, {2.675, 2.68}, {-1.236, -1.23}};
    for (const auto& c : casos)
        EXPECT_DOUBLE_EQ(Truncar(c.valor), c.esperado) << c.valor;
}

// The searched word travels as a bound value and not as part of the SQL text, so its apostrophe
// needs no doubling. An operator outside the known list falls back to '=' instead of being copied
// into the statement.
TEST(Predicado, BindsTheWordAndKeepsOnlyTheListedOperators)
{
    const struct {
        const char* operador;
        const char* sql;
        const char* valor;
    } casos[] = {
        {"Contendo", " LIKE :PALAVRA_PESQUISA", "%O'BRIEN%"}, {"Iniciado", " LIKE :PALAVRA_PESQUISA", "O'BRIEN%"},
        {"Finalizado", " LIKE :PALAVRA_PESQUISA", "%O'BRIEN"}, {"<=", " <= :PALAVRA_PESQUISA", "O'BRIEN"},
        {"<>", " <> :PALAVRA_PESQUISA", "O'BRIEN"},          {"; DROP", " = :PALAVRA_PESQUISA", "O'BRIEN"},
    };
    for (const auto& c : casos) {
        // The blanks around the word are removed before the wildcards are added; otherwise
        // "Iniciado" would give a pattern that starts with blanks and matches nothing useful.
        const PredicadoPesquisa p = Predicado(QString::fromLatin1(c.operador), QStringLiteral("  O'BRIEN "));
        EXPECT_EQ(p.sql, QString::fromLatin1(c.sql)) << c.operador;
        EXPECT_EQ(p.valor, QString::fromLatin1(c.valor)) << c.operador;
    }
}

// The order of the tests inside the function matters. The first row is also grouped and integral,
// yet gives the over-price discount, so the composition is looked at first; the grouped rows then
// come before extent and kind.
TEST(ValorInstrucaoDevolucao, FollowsCompositionGroupingExtentAndKind)
{
    const struct {
        const char* composicao;
        int agrupado, abrangencia, tipo;
        double valor, abatimento, aberto;
        double esperado;
    } casos[] = {
        {"O", 1, 1, 0, 5000, 0, 5000, 10.01},        // over-price discount, rounded
        {"", 1, 0, 0, 1000, 100, 1000, 900.00},      // grouped: the title cannot cover the discount
        {"", 1, 0, 0, 5000, 100, 5000, 1234.50},     // grouped: the whole discount
        {"", 0, 1, 0, 5000, 0, 5000, 2100.00},       // integral: discount 2 plus ICMS ST
        {"", 0, 0, 3, 5000, 0, 5000, 2100.00},       // bonus
        {"", 0, 0, 6, 5000, 0, 1500.25, 1500.25},    // classification, open value below
        {"", 0, 0, 0, 5000, 0, 5000, 3333.33},       // partial: the total
    };
    // The amounts are chosen so that each branch gives a different number. Grouped with a title of
    // 1000: 1000 - 100 = 900 is below 1234.50, so 900 results. With 5000 the remaining 4900 covers
    // it, so 1234.50 does. Integral: 2000 + 100 = 2100. Kind 6 caps that same 2100 at the open
    // value of 1500.25.
    plugin::ReturnContext r;
    r.descontoSobrepreco = 10.005;
    r.totalDesconto = 1234.5;
    r.totalDesconto2 = 2000;
    r.totalValorIcmsSt = 100;
    r.totalGeral = 3333.33;
    // The context is reused, so all four selectors are set on each pass; one left out would carry
    // over from the row before.
    for (const auto& c : casos) {
        r.composicao = QString::fromLatin1(c.composicao);
        r.pedidoAgrupado = c.agrupado;
        r.abrangencia = c.abrangencia;
        r.tipoDevolucao = c.tipo;
        EXPECT_DOUBLE_EQ(ValorInstrucaoDevolucao(r, c.valor, c.abatimento, c.aberto), c.esperado)
            << c.composicao << c.agrupado << c.abrangencia << c.tipo;
    }
}

// Adds instructions, species, a bank account and two titles to those of the base fixture. The
// static helpers drive the window by calling its handlers directly, so most tests never show it on
// screen.
class JanelaInstrucao : public ReceivablesFixture {
protected:
    void SetUp() override
    {
        ReceivablesFixture::SetUp();
        // Instructions 10 to 14 differ in their complement: none, 'N' for a number, 'D' for a
        // date, 'C' for free text and 'V' for a read-only one. Instruction 20 changes the title's
        // species. Species 7 is of type 'CO' with a bank, a daily rate of 0.5 and a fine of 2;
        // species 8 is of another type and has neither.
        for (const char* sql : {
                 "INSERT INTO talvo_fin.instrucao_cobranca (codigo_instrucao_cobranca, descricao, complemento) "
                 "VALUES (10, 'PROTESTAR', 0)",
                 "INSERT INTO talvo_fin.instrucao_cobranca (codigo_instrucao_cobranca, descricao, complemento, "
                 "tipo_complemento) VALUES (11, 'CONCEDER ABATIMENTO', 1, 'N')",
                 "INSERT INTO talvo_fin.instrucao_cobranca (codigo_instrucao_cobranca, descricao, complemento, "
                 "tipo_complemento) VALUES (12, 'PRORROGAR VENCIMENTO', 1, 'D')",
                 "INSERT INTO talvo_fin.instrucao_cobranca (codigo_instrucao_cobranca, descricao, complemento, "
                 "tipo_complemento) VALUES (13, 'OBSERVACAO', 1, 'C')",
                 "INSERT INTO talvo_fin.instrucao_cobranca (codigo_instrucao_cobranca, descricao, complemento, "
                 "tipo_complemento) VALUES (14, 'PEDIDO DE BAIXA', 1, 'V')",
                 "INSERT INTO talvo_fin.instrucao_cobranca (codigo_instrucao_cobranca, descricao, complemento, "
                 "campo_modificacao) VALUES (20, 'ALTERAR ESPECIE', 0, 'I')",
                 "INSERT INTO talvo_fin.especie_cobranca (id_especie_cobranca, descricao, tipo, codigo_banco, "
                 "percentual_mora_diaria, multa) VALUES (7, 'COBRANCA 341', 'CO', 341, 0.5, 2)",
                 "INSERT INTO talvo_fin.especie_cobranca (id_especie_cobranca, descricao, tipo) VALUES (8, 'CARTEIRA', 'CA')",
                 "INSERT INTO talvo_fin.banco (codigo_banco, nome) VALUES (341, 'BANCO TRES')",
                 "INSERT INTO talvo_fin.agencia (sequencial_agencia, codigo_banco, codigo_agencia, nome) "
                 "VALUES (1, 341, '0501', 'CENTRO')",
                 "INSERT INTO talvo_fin.conta_corrente (sequencial_conta_corrente, codigo_banco, codigo_empresa, nome, "
                 "numero_conta, ativa, sequencial_agencia) VALUES (11, 341, 1, 'MOVIMENTO', '12345', 1, 1)",
             })
            exec(sql);
        // Titles 7 and 8 bring the values 70 and 80 and the numbers 1006 and 1007. The totals, the
        // sort by value and the searches further down count on them.
        titulo(7, 1, 1, "1006", 15, 70.00, {}, "TALVO");
        titulo(8, 1, 2, "1007", 25, 80.00, {}, "TALVO");
    }

    static void instrucao(TF_Instrucao_Titulo& w, int codigo)
    {
        // SetText does not leave the edit, so the exit handler that looks the instruction up has
        // to be called as well.
        w.Edit_Instrucao->SetText(QString::number(codigo));
        w.Edit_InstrucaoExit();
    }

    static void vaiPara(TF_Instrucao_Titulo& w, int titulo)
    {
        // On failure the ASSERT leaves this helper but not the test, hence the title key in the
        // output.
        ASSERT_TRUE(w.Q_Titulo->Locate(QStringLiteral("Chave"), titulo)) << titulo;
    }

    // Gives the pending rows as title:complement:observation, joined by ';'. It walks the dataset
    // and leaves the cursor at the end, so a test that reads fields afterwards has to position it
    // first.
    static QString pendentes(TF_Instrucao_Titulo& w)
    {
        QStringList l;
        // The two texts go into one arg() call. With separate calls, a '%' followed by a digit in
        // the complement would be taken as a place marker.
        for (w.Q_Instrucao->First(); !w.Q_Instrucao->Eof(); w.Q_Instrucao->Next())
            l << QStringLiteral("%1:%2:%3")
                     .arg(w.Q_Instrucao->FieldByName("SEQUENCIAL_TITULO_RECEBER")->AsInteger())
                     .arg(w.Q_Instrucao->FieldByName("COMPLEMENTO")->AsString(),
                          w.Q_Instrucao->FieldByName("OBSERVACAO")->AsString());
        return l.join(u';');
    }

    // The title keys in list order.
    static QString emOrdem(TF_Instrucao_Titulo& w)
    {
        // Follows the dataset from first to last, so it shows the effect of a sort. It also moves
        // the cursor to the end.
        QStringList l;
        for (w.Q_Titulo->First(); !w.Q_Titulo->Eof(); w.Q_Titulo->Next())
            l << w.Q_Titulo->FieldByName("Chave")->AsString();
        return l.join(u',');
    }

    // Adds with the editor filled and confirmed.
    static void adiciona(TF_Instrucao_Titulo& w, const QString& complemento, const QString& observacao)
    {
        // Lives for one addition: the editor's step is queued, the click runs it, and the answerer
        // is gone before the next call.
        ScriptedAnswerer respostas;
        respostas.driveModal<TF_Instrucao_Titulo_Detalhe>([&](TF_Instrucao_Titulo_Detalhe& d) {
            w.Q_Instrucao->FieldByName("COMPLEMENTO")->SetAsString(complemento);
            w.Q_Instrucao->FieldByName("OBSERVACAO")->SetAsString(observacao);
            d.B_OK->click();
        });
        w.b_adicionaClick();
    }
};

// A title is either in the list or among the pending rows. Adding moves it across, with the total
// and the buttons following, and removing brings it back.
TEST_F(JanelaInstrucao, ListsOnlyOpenTitlesAndAnAddedTitleLeavesTheListUntilRemoved)
{
    TF_Instrucao_Titulo w;
    w.FormShow(&w);
    EXPECT_EQ(chaves(*w.Q_Titulo, "Chave"), "1,2,4,6,7,8");
    // every company to start with, also once shown, and the list's eight captions
    EXPECT_EQ(w.DBLookupComboBox1->currentText(), "<Todas>");
    // The window really is shown here, after FormShow was called by hand, and pending events are
    // processed. The company choice must still be the one for all companies afterwards.
    w.show();
    QApplication::processEvents();
    EXPECT_EQ(w.DBLookupComboBox1->currentText(), "<Todas>");
    QStringList titulos;
    for (int i = 0; i < w.DBGrid1->model().columnCount(); ++i)
        titulos << w.DBGrid1->model().headerData(i, Qt::Horizontal, Qt::DisplayRole).toString();
    EXPECT_EQ(titulos, (QStringList{"Empresa", "Chave", "Esp.", "Número", "No Titulo Banco", "Favorecido", "Vencimento",
                                    "Valor"}));
    EXPECT_TRUE(w.b_adiciona->isEnabled());
    EXPECT_FALSE(w.b_confirmar->isEnabled());
    instrucao(w, 10);
    EXPECT_EQ(w.Lb_Instrucao->text(), "PROTESTAR");
    vaiPara(w, 4);
    adiciona(w, QStringLiteral("."), QStringLiteral("PRIMEIRA"));
    EXPECT_EQ(pendentes(w), "4:.:PRIMEIRA");
    EXPECT_EQ(chaves(*w.Q_Titulo, "Chave"), "1,2,6,7,8");
    // The total is the value of title 4, the only pending one, and returns to 0.00 once it is
    // removed.
    EXPECT_EQ(w.Lb_Total->text(), "400.00");
    EXPECT_TRUE(w.b_confirmar->isEnabled());
    w.b_removeClick();
    EXPECT_EQ(pendentes(w), "");
    EXPECT_EQ(chaves(*w.Q_Titulo, "Chave"), "1,2,4,6,7,8");
    EXPECT_EQ(w.Lb_Total->text(), "0.00");
    EXPECT_FALSE(w.b_remove->isEnabled());
}

// The editor is set up by the instruction's complement kind, and its OK button checks what was
// entered against that same kind.
TEST_F(JanelaInstrucao, TheComplementKindSetsTheEditorAndTheEditorChecksNumbersAndDates)
{
    // Refused are a negative number and 31/02/2026, a date that does not exist. "12,5" is accepted
    // with a decimal comma. Instructions 10 and 14 both start with "." but differ: the first has
    // the edit disabled, the second enabled and read-only.
    const struct {
        int codigo;
        bool habilitado, somenteLeitura;
        const char* inicial;
        const char* digitado;
        const char* mensagem; // empty: accepted
    } casos[] = {
        {10, false, false, ".", ".", ""},
        {11, true, false, "", "-5", "Não são permitidos valores negativos!"},
        {11, true, false, "", "12,5", ""},
        {12, true, false, "", "31/02/2026", "Data inválida. Por favor, verifique!"},
        {13, true, false, "", "LIGAR ANTES", ""},
        {14, true, true, ".", ".", ""},
    };
    for (const auto& c : casos) {
        // A new window for each case; with a shared one, title 1 would already be pending after
        // the first accepted case and missing from the list.
        TF_Instrucao_Titulo w;
        w.FormShow(&w);
        instrucao(w, c.codigo);
        vaiPara(w, 1);
        ScriptedAnswerer respostas;
        respostas.driveModal<TF_Instrucao_Titulo_Detalhe>([&](TF_Instrucao_Titulo_Detalhe& d) {
            EXPECT_EQ(d.DBEdit_Complemento->isEnabled(), c.habilitado) << c.codigo;
            EXPECT_EQ(d.DBEdit_Complemento->isReadOnly(), c.somenteLeitura) << c.codigo;
            EXPECT_EQ(w.Q_Instrucao->FieldByName("COMPLEMENTO")->AsString(), c.inicial) << c.codigo;
            EXPECT_FALSE(d.DBDateEdit_Data->isEnabled());
            EXPECT_EQ(w.Q_Instrucao->FieldByName("DATA")->AsDateTime().date(), QDate::currentDate());
            w.Q_Instrucao->FieldByName("COMPLEMENTO")->SetAsString(QString::fromUtf8(c.digitado));
            d.B_OK->click();
            // A refused complement keeps the editor open.
            EXPECT_EQ(d.isVisible(), *c.mensagem != 0) << c.codigo;
            // The editor is modal, so a refused entry has to be closed by hand. Cancelling also
            // drops the unfinished row, which is why no pending row is expected then.
            if (d.isVisible())
                d.B_Cancela->click();
        });
        // Queued only where a message is due; for the accepted cases the message count below must
        // be 0.
        if (*c.mensagem)
            respostas.answerMessage(ui::mrOk);
        w.b_adicionaClick();
        if (*c.mensagem) {
            ASSERT_EQ(respostas.messages().size(), 1u) << c.codigo;
            EXPECT_EQ(respostas.messages()[0].text, QString::fromUtf8(c.mensagem));
            EXPECT_EQ(pendentes(w), "") << c.codigo;
        } else {
            EXPECT_EQ(respostas.messages().size(), 0u) << c.codigo;
            EXPECT_EQ(pendentes(w), QStringLiteral("1:%1:").arg(QString::fromUtf8(c.digitado))) << c.codigo;
        }
    }
}

// Species 7 is of the collection type, so changing a title to it asks for a bank account. Species
// 8 is not, and the same instruction goes through without one.
TEST_F(JanelaInstrucao, ASpeciesChangeToACollectionSpeciesWantsAnAccount)
{
    TF_Instrucao_Titulo w;
    w.FormShow(&w);
    instrucao(w, 20);
    EXPECT_TRUE(w.Edit_Especie->isEnabled());
    w.Edit_Especie->SetText(QStringLiteral("7"));
    w.Edit_EspecieExit();
    EXPECT_EQ(w.Lb_Especie->text(), "COBRANCA 341");
    // isHidden() instead of isVisible(): the window itself is never shown here, so isVisible()
    // would be false for a panel whether it was switched on or not.
    EXPECT_FALSE(w.PanelConta->isHidden());
    EXPECT_FALSE(w.PanelMoraMulta->isHidden());
    EXPECT_EQ(w.Lb_Mora->text(), "0,50");
    EXPECT_EQ(w.Lb_Multa->text(), "2,00");
    // The company is filled in but the account is not, so the refusal that follows is about the
    // account alone.
    w.EdtEmpresaLocal->SetText(QStringLiteral("1"));
    vaiPara(w, 1);
    {
        // The block ends the answerer's life before the second attempt, which is expected to run
        // without any message.
        ScriptedAnswerer respostas;
        respostas.answerMessage(ui::IDOK);
        w.b_adicionaClick();
        ASSERT_EQ(respostas.messages().size(), 1u);
        EXPECT_EQ(respostas.messages()[0].text, "Conta Corrente não Informada!\nPreenchimento obrigatório para "
                                                "Instruções de alteração de Espécie de Cobrança.");
        EXPECT_EQ(respostas.messages()[0].caption, ".:: Atenção ::.");
        EXPECT_EQ(pendentes(w), "");
    }
    w.EdtContaCorrente->SetText(QStringLiteral("12345"));
    // No editor opens for a species change. The complement is filled with the new species, 7, and
    // the observation with ".".
    w.b_adicionaClick();
    EXPECT_EQ(pendentes(w), "1:7:.");
    // pendentes left the cursor at the end, so it goes back to the one row before the fields are
    // read. The typed account number 12345 was resolved to the account's key, 11.
    w.Q_Instrucao->First();
    EXPECT_EQ(w.Q_Instrucao->FieldByName("SEQUENCIAL_CONTA_CORRENTE")->AsInteger(), 11);
    EXPECT_EQ(w.Q_Instrucao->FieldByName("ID_ESPECIE_COBRANCA")->AsInteger(), 7);
    EXPECT_EQ(w.LbBanco->text(), "341 - BANCO TRES");

    // Another kind of species asks for no account.
    w.Edit_Especie->SetText(QStringLiteral("8"));
    w.Edit_EspecieExit();
    EXPECT_TRUE(w.PanelConta->isHidden());
    vaiPara(w, 2);
    w.b_adicionaClick();
    // The row just added for title 2 is the last one. Its account is null although nothing here
    // cleared the account number typed earlier.
    w.Q_Instrucao->Last();
    EXPECT_EQ(w.Q_Instrucao->FieldByName("SEQUENCIAL_TITULO_RECEBER")->AsInteger(), 2);
    EXPECT_TRUE(w.Q_Instrucao->FieldByName("SEQUENCIAL_CONTA_CORRENTE")->IsNull());
}

// Adds five titles through a single editor entry, then a sixth with a different instruction, and
// confirms all six together.
TEST_F(JanelaInstrucao, FiveTitlesWithOneEditorEntryAndTheConfirmationWritesThemInOneGo)
{
    // One name is in small letters on purpose: the methods are recognised regardless of case.
    exec("UPDATE talvo.config_talvo SET calculo_mora = 'metodo_c', calculo_multa = 'METODO_A'");
    TF_Instrucao_Titulo w;
    w.FormShow(&w);
    instrucao(w, 11);
    w.b_selecionaClick();
    vaiPara(w, 8);
    // Everything was selected, then the current row, title 8, is taken out again, which leaves
    // five of the six listed titles.
    w.DBGrid1->SelectedRows().SetCurrentRowSelected(false);
    ScriptedAnswerer respostas;
    int editores = 0;
    respostas.driveModal<TF_Instrucao_Titulo_Detalhe>([&](TF_Instrucao_Titulo_Detalhe& d) {
        ++editores;
        w.Q_Instrucao->FieldByName("COMPLEMENTO")->SetAsString(QStringLiteral("5"));
        // The observation is entered in the memo itself and not in the dataset field, so this also
        // checks that the text still in the control reaches all five rows.
        d.DBMemo_Observacao->setPlainText(QStringLiteral("LOTE"));
        d.B_OK->click();
    });
    w.b_adicionaClick();
    // Several selected titles share one entry; an editor for each title would raise this count to
    // 5.
    EXPECT_EQ(editores, 1);
    EXPECT_EQ(pendentes(w), "1:5:LOTE;2:5:LOTE;4:5:LOTE;6:5:LOTE;7:5:LOTE");
    EXPECT_DOUBLE_EQ(w.valor_total, 100 + 200 + 400 + 150.5 + 70);
    EXPECT_EQ(w.Lb_Total->text(), "920.50");
    EXPECT_EQ(chaves(*w.Q_Titulo, "Chave"), "8");

    // A species change of title 8 (origin D, no bank yet) to the bank's collection species.
    instrucao(w, 20);
    w.Edit_Especie->SetText(QStringLiteral("7"));
    w.Edit_EspecieExit();
    w.EdtEmpresaLocal->SetText(QStringLiteral("1"));
    w.EdtContaCorrente->SetText(QStringLiteral("12345"));
    w.Q_Titulo->First();
    // With nothing selected, the addition takes the current row. Title 8 is the only one still in
    // the list, so First() puts the cursor on it.
    w.DBGrid1->SelectedRows().Clear();
    w.b_adicionaClick();
    respostas.answerMessage(ui::mrOk);
    w.b_confirmarClick();
    EXPECT_EQ(respostas.messages().back().text, "Operação confirmada !");
    // Ordered by the instruction key, which shows that the rows were written in the order they
    // were added. Account 11 appears with the species change; for the others NVL turns the missing
    // account into 0.
    EXPECT_EQ(rows("SELECT sequencial_titulo_receber, codigo_instrucao_cobranca, complemento, observacao, "
                   "NVL(seq_conta_corrente, 0) FROM talvo_fin.instrucao_titulo ORDER BY sequencial_instrucao_receber"),
              "1|11|5|LOTE|0;2|11|5|LOTE|0;4|11|5|LOTE|0;6|11|5|LOTE|0;7|11|5|LOTE|0;8|20|7|.|11");
    // Interest kept as the species' rate (METODO_C), fine as the species' value.
    EXPECT_EQ(rows("SELECT multa, mora_diaria FROM talvo_fin.titulo_receber WHERE sequencial_titulo_receber = 8"), "2|0,5");
    // Title 7 was in the same confirmation, but its instruction does not change the species, so
    // its fine stays unset.
    EXPECT_EQ(rows("SELECT NVL(multa, 0) FROM talvo_fin.titulo_receber WHERE sequencial_titulo_receber = 7"), "0");
    EXPECT_EQ(pendentes(w), "");
    EXPECT_EQ(w.Lb_Total->text(), "0.00");
    EXPECT_FALSE(w.b_confirmar->isEnabled());
    // The confirmation ends its own transaction and leaves none open on the shared connection.
    EXPECT_FALSE(db->InTransaction());
}

// A species change of title 8 (value 80, origin D) to species 7 (0.5% a day, fine 2)
// rewrites the title's interest and fine as the configured methods read them.
TEST_F(JanelaInstrucao, TheSpeciesChangeRewritesInterestAndFineByMethod)
{
    // Each setting is read separately. For the interest, method C keeps the rate of 0.5 while A
    // and B store 80 x 0.5 / 100 = 0.4. For the fine, method C stores 80 x 2 / 100 = 1.6 while A
    // and B keep the plain 2. The results print with a decimal comma.
    const struct {
        const char* mora;
        const char* multa;
        const char* esperado;  // multa|mora_diaria of title 8
    } casos[] = {
        {"metodo_c", "METODO_A", "2|0,5"},    // the species' rate a day, the species' fine
        {"METODO_A", "metodo_c", "1,6|0,4"},   // 80 x 0.5 / 100 a day, 80 x 2 / 100 once
        {"METODO_B", "METODO_B", "2|0,4"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.multa);
        exec(QStringLiteral("UPDATE talvo.config_talvo SET calculo_mora = '%1', calculo_multa = '%2'")
                 .arg(QLatin1String(c.mora), QLatin1String(c.multa)));
        // The instruction and the values of the previous pass are removed first. Otherwise a 2 or
        // 0,4 left in the title could pass for the result of the next case.
        exec("DELETE FROM talvo_fin.instrucao_titulo");
        exec("UPDATE talvo_fin.titulo_receber SET multa = NULL, mora_diaria = NULL WHERE sequencial_titulo_receber = 8");
        // Created after the settings are updated and once for each case, so nothing read or
        // pending from an earlier pass is carried along.
        TF_Instrucao_Titulo w;
        w.FormShow(&w);
        instrucao(w, 20);
        w.Edit_Especie->SetText(QStringLiteral("7"));
        w.Edit_EspecieExit();
        w.EdtEmpresaLocal->SetText(QStringLiteral("1"));
        w.EdtContaCorrente->SetText(QStringLiteral("12345"));
        vaiPara(w, 8);
        w.DBGrid1->SelectedRows().Clear();
        w.b_adicionaClick();
        ScriptedAnswerer respostas;
        respostas.answerMessage(ui::mrOk);
        w.b_confirmarClick();
        EXPECT_EQ(respostas.messages().back().text, "Operação confirmada !");
        EXPECT_EQ(rows("SELECT multa, mora_diaria FROM talvo_fin.titulo_receber WHERE sequencial_titulo_receber = 8"),
                  QString::fromLatin1(c.esperado));
    }
}

// The first row could be written with key 1, the second meets key 2, which is taken. Both must be
// undone together, and the user keeps what was entered.
TEST_F(JanelaInstrucao, AConfirmationFailingHalfwayWritesNothingAndKeepsThePendingRows)
{
    // The second key the sequence gives is taken.
    exec("INSERT INTO talvo_fin.instrucao_titulo (sequencial_instrucao_receber, sequencial_titulo_receber, "
         "codigo_instrucao_cobranca, complemento) VALUES (2, 6, 10, 'ANTIGA')");
    TF_Instrucao_Titulo w;
    w.FormShow(&w);
    instrucao(w, 10);
    vaiPara(w, 1);
    adiciona(w, QStringLiteral("."), QStringLiteral("A"));
    vaiPara(w, 2);
    adiciona(w, QStringLiteral("."), QStringLiteral("B"));
    // The error is expected to leave the handler, which guarded reports as false. The checks below
    // then look at the state it left behind.
    EXPECT_FALSE(ui::guarded([&] { w.b_confirmarClick(); }));
    // The row with key 1 is gone as well: a confirmation that committed row by row would have left
    // title 1 instructed.
    EXPECT_EQ(rows("SELECT sequencial_instrucao_receber, complemento FROM talvo_fin.instrucao_titulo"), "2|ANTIGA");
    EXPECT_EQ(pendentes(w), "1:.:A;2:.:B");
    // The button stays enabled because the two rows are still pending.
    EXPECT_TRUE(w.b_confirmar->isEnabled());
    EXPECT_FALSE(db->InTransaction());
}

// Takes one window through four kinds of list: closed folders, closed folders of one species, the
// plain list with search and sorting, and search with immediate addition.
TEST_F(JanelaInstrucao, ClosedFoldersSearchAndSortOverTheTitleList)
{
    for (const char* sql : {
             "UPDATE talvo_fin.especie_titulo SET remessa_bancaria = 1 WHERE codigo_especie = 'DUP'",
             "UPDATE talvo_fin.titulo_receber SET id_especie_cobranca = 8 WHERE sequencial_titulo_receber = 6",
             "INSERT INTO talvo_fin.instrucao_cobranca (codigo_instrucao_cobranca, descricao, gera_remessa) "
             "VALUES (30, 'REMESSA', 1)",
             "INSERT INTO talvo_fin.instrucao_titulo (sequencial_instrucao_receber, sequencial_titulo_receber, "
             "codigo_instrucao_cobranca) VALUES (50, 4, 30)",
             "INSERT INTO talvo_fin.instrucao_titulo (sequencial_instrucao_receber, sequencial_titulo_receber, "
             "codigo_instrucao_cobranca) VALUES (51, 7, 10)",
             "INSERT INTO talvo_ven.romaneio (sequencial_romaneio, codigo_empresa, data_baixa) VALUES (1, 1, TRUNC(SYSDATE))",
             "INSERT INTO talvo_ven.romaneio (sequencial_romaneio, codigo_empresa) VALUES (2, 1)",
             "INSERT INTO talvo_ven.item_romaneio (id_item_romaneio, sequencial_romaneio, sequencial_pedido) VALUES (1, 1, 10)",
             "INSERT INTO talvo_ven.item_romaneio (id_item_romaneio, sequencial_romaneio, sequencial_pedido) VALUES (2, 2, 11)",
         })
        exec(sql);
    // Titles 1, 4, 6 and 7 of the closed folder's order; 2 of the open folder's.
    int id = 1;
    // Links four titles to order 10, whose folder has a closing date, and title 2 to order 11,
    // whose folder has none. The closed-folder filter therefore drops title 2.
    for (const auto& [titulo, pedido] : std::initializer_list<std::pair<int, int>>{{1, 10}, {4, 10}, {6, 10}, {7, 10}, {2, 11}})
        exec(QStringLiteral("INSERT INTO talvo_fin.relacionamento_titulo_receber (id_relacionamento_titulo_receb, "
                            "sequencial_titulo_receber, sequencial_pedido) VALUES (%1, %2, %3)")
                 .arg(id++)
                 .arg(titulo)
                 .arg(pedido));
    TF_Instrucao_Titulo w;
    w.FormShow(&w);
    w.CheckBox2->setChecked(true);
    // The handler is called explicitly, as the test does with the other controls; the list itself
    // changes only with the search that follows.
    w.CheckBox2Click();
    w.B_PesquisaClick();
    // 4 already has a remittance instruction, 6 is not collected by a bank; 7's instruction is not remitted.
    EXPECT_EQ(chaves(*w.Q_Titulo, "Chave"), "1,7");
    w.cbEspecie->setChecked(true);
    w.cbEspecieClick();
    w.edEspecie->SetText(QStringLiteral("NP"));
    w.B_PesquisaClick();
    EXPECT_EQ(chaves(*w.Q_Titulo, "Chave"), "");

    // The plain list searched by number, then sorted by value and by number.
    w.CheckBox2->setChecked(false);
    // Back to the plain list, which contains titles 1 and 7 again. The species filter NP set above
    // had removed both, so it does not narrow this search.
    w.CheckBox2Click();
    w.ComboBox1->SetText(QStringLiteral("Numero"));
    w.ComboBox2->SetText(QStringLiteral("Iniciado"));
    w.Edit_Pesquisa->SetText(QStringLiteral("100"));
    w.B_PesquisaClick();
    EXPECT_EQ(chaves(*w.Q_Titulo, "Chave"), "1,2,6,7,8");
    w.Ordena_Titulos(QStringLiteral("Valor"));
    // By value: 70, 80, 100, 150.50 and 200 belong to titles 7, 8, 1, 6 and 2.
    EXPECT_EQ(emOrdem(w), "7,8,1,6,2");
    w.Ordena_Titulos(QStringLiteral("Numero"));
    EXPECT_EQ(emOrdem(w), "1,2,6,7,8");
    // The marker must still be there exactly once after two sorts: each sort replaces the previous
    // ORDER BY instead of adding another.
    EXPECT_EQ(w.Q_Titulo->SQL().Text().count(QStringLiteral("/* Clausula ORDER BY T */")), 1);

    // Search and add: the found title goes to the pending list at once and the list keeps what was found.
    instrucao(w, 10);
    w.Edit_Pesquisa->SetText(QStringLiteral("1006"));
    w.ComboBox2->SetText(QStringLiteral("="));
    ScriptedAnswerer respostas;
    respostas.driveModal<TF_Instrucao_Titulo_Detalhe>([&](TF_Instrucao_Titulo_Detalhe& d) { d.B_OK->click(); });
    // Searches and adds in one click, so the editor's step is queued beforehand. The number 1006
    // matches title 7 alone.
    w.SpeedButton2Click();
    EXPECT_EQ(pendentes(w), "7:.:");
    // The list stays limited to the search for 1006. Its one match is now pending, so nothing is
    // left to show.
    EXPECT_EQ(chaves(*w.Q_Titulo, "Chave"), "");
}

// Prepares a goods return for order 500, which has titles 1 and 6; title 2 belongs to order 501
// and must stay out. Instruction 90 for 20,00 on title 1 belongs to an earlier return, number 7,
// of the same order.
class InstrucaoDevolucao : public JanelaInstrucao {
protected:
    void SetUp() override
    {
        JanelaInstrucao::SetUp();
        for (const char* sql : {
                 "UPDATE talvo_fin.parametros SET codigo_instrucao_integral = 11, instrucao_integral_deposito = 13 "
                 "WHERE codigo_empresa = 1",
                 "INSERT INTO talvo_fin.relacionamento_titulo_receber (id_relacionamento_titulo_receb, "
                 "sequencial_titulo_receber, sequencial_pedido) VALUES (1, 1, 500)",
                 "INSERT INTO talvo_fin.relacionamento_titulo_receber (id_relacionamento_titulo_receb, "
                 "sequencial_titulo_receber, sequencial_pedido) VALUES (2, 6, 500)",
                 "INSERT INTO talvo_fin.relacionamento_titulo_receber (id_relacionamento_titulo_receb, "
                 "sequencial_titulo_receber, sequencial_pedido) VALUES (3, 2, 501)",
                 // An earlier return of the same order gave its own instruction.
                 "INSERT INTO talvo_fin.instrucao_titulo (sequencial_instrucao_receber, sequencial_titulo_receber, "
                 "codigo_instrucao_cobranca, complemento) VALUES (90, 1, 11, '20,00')",
                 "INSERT INTO talvo_ven.devolucao_pedido_instrucao (id_devolucao_pedido, sequencial_instrucao_receber) "
                 "VALUES (7, 90)",
             })
            exec(sql);
        exec("DROP SEQUENCE talvo_fin.sq_instrucao_titulo");
        // New instructions get keys from 100 on, clear of the existing key 90, so the tests can
        // tell them apart by number.
        exec("CREATE SEQUENCE talvo_fin.sq_instrucao_titulo START WITH 100");
        retorno.tipoDevolucao = 0;
        // Together with kind 0 this selects the integral rule: 40 + 2.5 = 42.50 is proposed as the
        // complement. The 150.5 above is not used for that; it is the total that the window
        // compares on closing.
        retorno.abrangencia = 1;
        retorno.totalDesconto = 150.5;
        retorno.totalDesconto2 = 40;
        retorno.totalValorIcmsSt = 2.5;
        retorno.parametros.insert(QStringLiteral("codigo_instrucao_integral"), 11);
    }

    // The return's data, the title query, the instruction and its label are all set before
    // FormShow, which has to keep them instead of putting its usual defaults in place.
    void abre(TF_Instrucao_Titulo& w)
    {
        w.devolucao = true;
        // The window keeps a pointer, not a copy. The fixture's member outlives the window of each
        // test, and a change made to it after opening is seen at the next check.
        w.retorno = &retorno;
        w.pedidoDevolucao = 500;
        w.idDevolucao = 8;
        // Replaces the window's usual list with the open titles of one order. Besides the
        // displayed columns it has to supply the rebate and the open value, as the proposed amount
        // depends on them.
        w.Q_Titulo->SQL().SetText(
            QStringLiteral("SELECT T.SEQUENCIAL_TITULO_RECEBER \"Chave\", T.NUMERO_TITULO \"Numero\", T.FAVORECIDO \"Favorecido\","
                           " T.DATA_VENCIMENTO \"Vencimento\", T.VALOR \"Valor\", T.ABATIMENTO, T.NUMERO_TITULO_BANCO,"
                           " TALVO_FIN.PKG_TITULO_RECEBER.VALOR_ABERTO(T.SEQUENCIAL_TITULO_RECEBER) VALOR_ABERTO"
                           " FROM TALVO_FIN.V_TITULO_RECEBER T WHERE T.DATA_BAIXA IS NULL AND T.SEQUENCIAL_TITULO_RECEBER IN"
                           " (SELECT R.SEQUENCIAL_TITULO_RECEBER FROM TALVO_FIN.RELACIONAMENTO_TITULO_RECEBER R"
                           " WHERE R.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO)"));
        w.Q_Titulo->ParamByName(QStringLiteral("SEQUENCIAL_PEDIDO"))->SetAsFloat(500);
        // Opened here, after the parameter is bound and before FormShow runs.
        w.Q_Titulo->Open();
        w.Edit_Instrucao->SetText(QStringLiteral("11"));
        w.Lb_Instrucao->setText(QStringLiteral("CONCEDER ABATIMENTO"));
        w.FormShow(&w);
    }

    plugin::ReturnContext retorno;
};

TEST_F(InstrucaoDevolucao, TheValueComesFromTheReturnAndTheInstructionIsRelatedToIt)
{
    TF_Instrucao_Titulo w;
    abre(w);
    EXPECT_EQ(chaves(*w.Q_Titulo, "Chave"), "1,6");
    EXPECT_EQ(w.Lb_Instrucao->text(), "CONCEDER ABATIMENTO");
    vaiPara(w, 6);
    ScriptedAnswerer respostas;
    respostas.driveModal<TF_Instrucao_Titulo_Detalhe>([&](TF_Instrucao_Titulo_Detalhe& d) {
        // 40 of the second discount plus 2.5 of tax gives 42,50, filled in before anything is
        // typed; the step only confirms it.
        EXPECT_EQ(w.Q_Instrucao->FieldByName("COMPLEMENTO")->AsString(), "42,50");
        d.B_OK->click();
    });
    w.b_adicionaClick();
    respostas.answerMessage(ui::mrOk);
    w.b_confirmarClick();
    EXPECT_EQ(rows("SELECT sequencial_instrucao_receber, sequencial_titulo_receber, complemento "
                   "FROM talvo_fin.instrucao_titulo WHERE sequencial_instrucao_receber >= 100"),
              "100|6|42,50");
    // Confirming also links the new instruction 100 to return 8, the number given in abre. The
    // link of the earlier return stays as it was.
    EXPECT_EQ(rows("SELECT id_devolucao_pedido, sequencial_instrucao_receber FROM talvo_ven.devolucao_pedido_instrucao "
                   "ORDER BY 2"),
              "7|90;8|100");
    // An instructed title is not offered again.
    EXPECT_EQ(chaves(*w.Q_Titulo, "Chave"), "1");
    // The confirmation reloads the list but keeps the instruction chosen for the return.
    EXPECT_EQ(w.Edit_Instrucao->Text(), "11");
}

// Goes through the four outcomes of closing: wrong total with No, wrong total with Yes, matching
// total, and a partial return that is not compared.
TEST_F(InstrucaoDevolucao, ClosingWithAWrongTotalAnsweredNoDropsOnlyThisReturnsInstructions)
{
    TF_Instrucao_Titulo w;
    abre(w);
    vaiPara(w, 6);
    ScriptedAnswerer respostas;
    respostas.driveModal<TF_Instrucao_Titulo_Detalhe>([&](TF_Instrucao_Titulo_Detalhe& d) { d.B_OK->click(); });
    w.b_adicionaClick();
    respostas.answerMessage(ui::mrOk);
    w.b_confirmarClick();
    // Queued for the question about the total. No means stay, so FormClose returns false, and the
    // instructions just confirmed are withdrawn.
    respostas.answerMessage(ui::mrNo);
    EXPECT_FALSE(w.FormClose());
    // The 62,50 adds the 42,50 confirmed here to the 20,00 of the earlier return, so the sum
    // covers the whole order. It is compared with the total discount of 150,50.
    EXPECT_EQ(respostas.messages().back().text,
              "Valor da Instrução (R$ 62,50) não confere com o Valor Total da Devolução (R$ 150,50). Deseja Continuar!");
    // Instruction 100 and its link are gone, while 90 and the link of return 7 remain: the removal
    // goes by the return's number and not by the order.
    EXPECT_EQ(rows("SELECT sequencial_instrucao_receber, complemento FROM talvo_fin.instrucao_titulo"), "90|20,00");
    EXPECT_EQ(rows("SELECT id_devolucao_pedido FROM talvo_ven.devolucao_pedido_instrucao"), "7");

    // Yes closes; a matching total asks nothing.
    respostas.answerMessage(ui::mrYes);
    // The total is still wrong, now 20,00 against 150,50, and Yes closes anyway.
    EXPECT_TRUE(w.FormClose());
    // Changed in the fixture and seen by the window through its pointer. It now equals the 20,00
    // that is left, so no new message may appear.
    retorno.totalDesconto = 20;
    const auto antes = respostas.messages().size();
    EXPECT_TRUE(w.FormClose());
    EXPECT_EQ(respostas.messages().size(), antes);
    // A partial return is not checked.
    retorno.abrangencia = 0;
    // With 20,00 instructed, a total of 1 would raise the question on an integral return. That
    // none is asked follows from the extent being 0.
    retorno.totalDesconto = 1;
    EXPECT_TRUE(w.FormClose());
}

} // namespace
} // namespace talvo::test
