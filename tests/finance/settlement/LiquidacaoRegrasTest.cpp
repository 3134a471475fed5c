/*
 * Checks how receivable titles are settled, through table-driven tests of the pure rules and
 * through database tests that read back the rows written. The path under test starts with a title
 * read at a base date, which the company's switches turn into a work row. That row is stored in
 * work_recebimento, may be edited there, and is then posted as a direct receipt or under one bank
 * movement, which a reversal deletes again. The database tests share the fixture's connection and
 * seeded titles. Work rows must be in place before a posting, and transaction state is checked
 * because postings and reversals may run inside a caller's open transaction.
 */
#include "finance/receivables/settlement/ConsultaLiquidacao.h"
#include "finance/receivables/settlement/RegrasLiquidacao.h"

#include "tests/finance/ReceivablesFixture.h"

namespace talvo::test {
namespace {

using namespace finance::liquidacao;

// ---- the work row a title gets ----

struct CasoLinha {
    const char* nome;
    int diasAtraso;
    // Counted from the base date: 1 is the day after, 0 the same day, -1 the day before. The value
    // 99 is turned into a null date before the row is built.
    int descontoAte; // discount date, days from the base date; 99: none
    // Goes in as the last argument of MontaLinhaTrabalho. When true, the expected row has zero
    // amounts and null accounts even with the eight switches on.
    bool zerada;
    Parametros p;
    // acrescimo1|acrescimo2|desconto1|desconto2|bruto|liquido|contas
    const char* esperado;
};

// Builds parameters with four distinct accounts and turns on the switches whose positions are
// listed. The accounts are set whatever the switches, so a case can show an account that goes with
// a zero amount.
Parametros chaves(std::initializer_list<int> ligadas)
{
    Parametros p;
    p.contaCA1 = 3301;
    p.contaCA2 = 3302;
    p.contaCD1 = 4401;
    p.contaCD2 = 4402;
    // The position in this array is the number used in the cases. Positions 0 and 1 are fine and
    // interest for the first addition, 2 and 3 the same for the second, 4 and 5 discount and
    // rebate for the first discount, 6 and 7 for the second. Reordering it changes the meaning of
    // the cases without a compile error.
    bool* todas[] = {&p.acrescimo1Multa,      &p.acrescimo1Mora,      &p.acrescimo2Multa,      &p.acrescimo2Mora,
                     &p.desconto1DescontoAte, &p.desconto1Abatimento, &p.desconto2DescontoAte, &p.desconto2Abatimento};
    // The positions are not checked against the array, so a case must stay within 0 to 7.
    for (int i : ligadas)
        *todas[i] = true;
    return p;
}

// Folds a row into one string so that a mismatch shows the complete row at once. The order must
// match the expected strings of the cases: additions, discounts, gross, net, then the four
// accounts joined by commas.
QString descreve(const LinhaTrabalho& l)
{
    QStringList contas;
    // A null account prints as "-", which keeps it apart from an account number and keeps the four
    // places in the list.
    for (const QVariant& c : {l.contaCA1, l.contaCA2, l.contaCD1, l.contaCD2})
        contas << (c.isNull() ? QStringLiteral("-") : c.toString());
    return QStringLiteral("%1|%2|%3|%4|%5|%6|%7")
        .arg(l.acrescimo1)
        .arg(l.acrescimo2)
        .arg(l.desconto1)
        .arg(l.desconto2)
        .arg(l.valorBruto)
        .arg(l.valorLiquido)
        .arg(contas.join(u','));
}

// Switches {0, 2} send the fine of 6 to both additions, while {0, 1} add 6 and 4 into a first
// addition of 10. A discount is 5 percent of the open 200, so 10, and it holds up to and including
// the discount date. The rebate of 3 raises the gross from 200 to 203. The net stays at the
// updated 210 whichever switches are on, and falls to 0 when the return is zeroed.
TEST(LinhaTrabalho, FinesInterestDiscountsAndRebatesFollowTheSwitches)
{
    // Open 200.00, updated 210.00, fine 6.00, interest 4.00, 5% discount, rebate 3.00.
    const CasoLinha casos[] = {
        {"overdue, both fine switches", 5, 99, false, chaves({0, 2}), "6|6|0|0|200|210|3301,3302,4401,4402"},
        {"overdue, fine and interest in one", 5, 99, false, chaves({0, 1}), "10|0|0|0|200|210|3301,3302,4401,4402"},
        {"not overdue: no addition", 0, 99, false, chaves({0, 1, 2, 3}), "0|0|0|0|200|210|3301,3302,4401,4402"},
        {"discount date after the base date", 0, 1, false, chaves({4, 6}), "0|0|10|10|200|210|3301,3302,4401,4402"},
        {"discount date on the base date", 0, 0, false, chaves({4}), "0|0|10|0|200|210|3301,3302,4401,4402"},
        // the rebate, out of the open value, goes back into the gross and to one discount only
        {"discount date before: only the rebate", 0, -1, false, chaves({4, 5, 7}), "0|0|3|0|203|210|3301,3302,4401,4402"},
        {"no discount date: only the rebate", 0, 99, false, chaves({4, 5}), "0|0|3|0|203|210|3301,3302,4401,4402"},
        {"the rebate to the second discount", 0, 99, false, chaves({7}), "0|0|0|3|203|210|3301,3302,4401,4402"},
        {"whole return zeroed", 5, 1, true, chaves({0, 1, 2, 3, 4, 5, 6, 7}), "0|0|0|0|0|0|-,-,-,-"},
    };
    // A fixed date keeps the discount cases independent of the day the test runs.
    const QDate base(2026, 3, 10);
    for (const CasoLinha& c : casos) {
        TituloAberto t;
        t.titulo = 9;
        t.valorAberto = 200;
        t.valorAtualizado = 210;
        t.multa = 6;
        t.mora = 4;
        t.desconto = 5;
        t.abatimento = 3;
        t.diasAtraso = c.diasAtraso;
        // Maps 99 to a null date. With -1 the discount date is 9 March, before the base date, so
        // the percentage is no longer granted.
        t.dataDesconto = c.descontoAte == 99 ? QDate() : base.addDays(c.descontoAte);
        // The type 4 and the base date are handed through unchanged. The checks below confirm that
        // title, type and date are filled in for the zeroed case as well.
        const LinhaTrabalho l = MontaLinhaTrabalho(t, c.p, base, 4, c.zerada);
        // The case name is added to the failure text, since the cases share this one line.
        EXPECT_EQ(descreve(l), QString::fromLatin1(c.esperado)) << c.nome;
        EXPECT_EQ(l.titulo, 9) << c.nome;
        EXPECT_EQ(l.tipoBaixa, 4) << c.nome;
        EXPECT_EQ(l.data, base) << c.nome;
    }
}

TEST(LinhaTrabalho, ThePercentageDiscountIsTakenInCents)
{
    // 3.3333 % of the open 200.00 is 6.66666: 6.67 to the discount
    TituloAberto t;
    t.valorAberto = 200;
    t.valorAtualizado = 200;
    t.desconto = 3.3333;
    // Equal to the base date given below, the last day on which the discount still counts.
    t.dataDesconto = QDate(2026, 3, 10);
    const LinhaTrabalho l = MontaLinhaTrabalho(t, chaves({4}), QDate(2026, 3, 10), 4, false);
    // Ten significant digits would reveal a remainder past the cent. An unrounded 6.66666 would
    // fail here.
    EXPECT_EQ(QString::number(l.desconto1, 'g', 10), QStringLiteral("6.67"));
}

// With true the net is rebuilt from the gross: 190 + 3.8 + 0.95 - 10 - 2.5 = 182.25. With false
// the gross is rebuilt from the net by the opposite signs: 200 - 3.8 - 0.95 + 10 + 2.5 = 207.75.
// The side that was the source must come out untouched, hence two checks after each call.
TEST(LinhaTrabalho, TheDetailRecomputesTheNetOrTheGrossValue)
{
    LinhaTrabalho l;
    l.valorBruto = 190;
    // Differs from the expected result, so the check fails if the net is not recomputed.
    l.valorLiquido = 1;
    l.acrescimo1 = 3.8;
    l.acrescimo2 = 0.95;
    l.desconto1 = 10;
    l.desconto2 = 2.5;
    AtualizaValor(l, true);
    EXPECT_DOUBLE_EQ(l.valorLiquido, 182.25);
    EXPECT_DOUBLE_EQ(l.valorBruto, 190);
    l.valorLiquido = 200;
    AtualizaValor(l, false);
    EXPECT_DOUBLE_EQ(l.valorBruto, 207.75);
    EXPECT_DOUBLE_EQ(l.valorLiquido, 200);
}

// ---- on the database ----

// Rows of a bound statement as "a|b;c|d".
QString consulta(db::Database& db, const QStringList& sql, const QList<std::pair<QString, QVariant>>& binds,
                 const QStringList& colunas)
{
    db::Query q;
    q.SetDatabase(&db);
    q.SQL().setLines(sql);
    // Parameters are found by name and must have their values before the query is opened.
    for (const auto& [nome, valor] : binds)
        q.ParamByName(nome)->SetValue(valor);
    q.Open();
    QStringList out;
    for (; !q.Eof(); q.Next()) {
        QStringList linha;
        // Values are fetched by column name, so the text follows the order of colunas and not that
        // of the select list. A changed select list leaves the expected strings valid as long as
        // the names stay.
        for (const QString& c : colunas)
            linha << q.FieldByName(c)->AsString();
        out << linha.join(u'|');
    }
    // No rows give an empty string, which the open-list test uses to check that nothing is listed.
    return out.join(u';');
}


// Fixture of the database tests. It extends the seeded titles with further settlement types, a
// second collection species, ledger accounts for several companies and the parameters of company
// 1. The expected numbers in the tests below depend on these rows, so a change here moves many of
// them.
class Liquidacao : public ReceivablesFixture {
protected:
    void SetUp() override
    {
        // Has to run first: the statements below go through its connection, and the updates change
        // parameter and title rows that must already exist.
        ReceivablesFixture::SetUp();
        // Run in order. The update of receber follows the inserts of the types so that it reaches
        // them too. A pair in tipo_baixa_especie_cobranca forbids a type for a species: (1, 2)
        // bars type 2 for species 1, and (2, 3) bars type 3 for species 2.
        for (const char* sql : {
                 "INSERT INTO talvo_fin.tipo_baixa (codigo_tipo_baixa, descricao, tipo) VALUES (2, 'A VISTA', 'D')",
                 "INSERT INTO talvo_fin.tipo_baixa (codigo_tipo_baixa, descricao, tipo) VALUES (3, 'CHEQUE', 'C')",
                 "INSERT INTO talvo_fin.tipo_baixa (codigo_tipo_baixa, descricao, tipo) VALUES (7, 'CONVERSAO', 'V')",
                 "UPDATE talvo_fin.tipo_baixa SET receber = 1",
                 "INSERT INTO talvo_fin.especie_cobranca (id_especie_cobranca, descricao, tipo) VALUES (2, 'CARTEIRA', 'CA')",
                 "INSERT INTO talvo_fin.tipo_baixa_especie_cobranca VALUES (1, 2)",
                 "INSERT INTO talvo_fin.tipo_baixa_especie_cobranca VALUES (2, 3)",
                 // accounts: 3301 of company 1, 4401 of company 9 (1 is its branch), 5501 of an unrelated company
                 "INSERT INTO talvo_fis.conta_contabil (conta, codigo_empresa, descricao, codigo_conta_contabil) VALUES (3301, 1, 'JUROS', 501)",
                 "INSERT INTO talvo_fis.conta_contabil (conta, codigo_empresa, descricao, codigo_conta_contabil) VALUES (3301, 2, 'JUROS 2', 502)",
                 "INSERT INTO talvo_fis.conta_contabil (conta, codigo_empresa, descricao, codigo_conta_contabil) VALUES (4401, 9, 'DESCONTOS', 601)",
                 "INSERT INTO talvo_fis.conta_contabil (conta, codigo_empresa, descricao, codigo_conta_contabil) VALUES (5501, 8, 'OUTRA', 701)",
                 "INSERT INTO talvo_fis.filial (codigo_empresa, codigo_empresa_filial) VALUES (9, 1)",
                 "UPDATE talvo_fin.parametros SET rec_acrescimo1 = 501, rec_acrescimo2 = 701, rec_desconto1 = 601, "
                 "rec_acrescimo1_multa = 1, rec_acrescimo1_mora = 1, rec_desconto1_abatimento = 1 WHERE codigo_empresa = 1",
                 "UPDATE talvo_fin.titulo_receber SET multa = 2, mora_diaria = 0.1, abatimento = 10 "
                 "WHERE sequencial_titulo_receber = 2",
             })
            exec(sql);
    }

    // Asks the database package for the open value of a title, passing NULL as the date. The tests
    // use it to see the effect of a posting or reversal on the title itself and not just on the
    // receipt tables.
    double aberto(int titulo)
    {
        return rows(QStringLiteral("SELECT TALVO_FIN.PKG_TITULO_RECEBER.VALOR_ABERTO(%1, NULL) FROM DUAL").arg(titulo))
            .replace(u',', u'.')
            .toDouble();
    }

    // Leaves the work table with a single row, for the given title, built with type 2 and the
    // parameters of company 1. It is the step that must come before LancaRecebimentoFatura.
    void preparaDireta(qlonglong titulo)
    {
        const auto p = LeParametros(*db, 1);
        // A failed ASSERT leaves this helper only; the calling test goes on and fails at its own
        // checks.
        ASSERT_TRUE(p);
        EsvaziaTrabalho(*db);
        GravaLinhaTrabalho(*db, MontaLinhaTrabalho(LeTituloAberto(*db, titulo, hoje), *p, hoje, 2, false), 1);
    }
};

// Title 2 is five days late at the base date. Interest is 5 days at 0.10, so 0.50, and the updated
// value is 190 + 2 + 0.50 = 192.50.
TEST_F(Liquidacao, AnOverdueTitleIsReadAtTheBaseDate)
{
    const TituloAberto t = LeTituloAberto(*db, 2, hoje);
    EXPECT_EQ(t.diasAtraso, 5);
    EXPECT_DOUBLE_EQ(t.valorAberto, 190.0);
    // no interest or fine method configured: both are amounts, 2.00 once and 0.10 a day
    EXPECT_DOUBLE_EQ(t.multa, 2.0);
    EXPECT_DOUBLE_EQ(t.mora, 0.5);
    EXPECT_DOUBLE_EQ(t.valorAtualizado, 192.5);
    // The rebate is reported apart although the open 190.00 is already net of it. The work row
    // needs both figures to get back to the gross of 200.00.
    EXPECT_DOUBLE_EQ(t.abatimento, 10.0);
    // A title that is not late gets neither fine nor interest.
    const TituloAberto emDia = LeTituloAberto(*db, 1, hoje);
    EXPECT_EQ(emDia.diasAtraso, 0);
    EXPECT_DOUBLE_EQ(emDia.multa + emDia.mora, 0.0);
}

// ResolveConta turns an account number and a company into the account's code. Number 3301 exists
// in companies 1 and 2 with different codes, so the company decides between 501 and 502. Number
// 4401 belongs to company 9 and is found for company 1 because 1 is registered as its branch.
TEST_F(Liquidacao, AccountsResolveForTheCompanyOrTheCompanyItIsABranchOf)
{
    EXPECT_EQ(ResolveConta(*db, 3301, 1), QVariant(501));
    EXPECT_EQ(ResolveConta(*db, 3301, 2), QVariant(502));
    EXPECT_EQ(ResolveConta(*db, 4401, 1), QVariant(601));
    // An account of an unrelated company, a zero, a null and an unknown number share one outcome,
    // a null code.
    for (const QVariant& nenhuma : {QVariant(5501), QVariant(0), QVariant(), QVariant(9999)})
        EXPECT_TRUE(ResolveConta(*db, nenhuma, 1).isNull()) << nenhuma.toString().toStdString();
    // The description follows the same company rule, with an empty text where no account is found.
    EXPECT_EQ(DescricaoConta(*db, 4401, 1), "DESCONTOS");
    EXPECT_EQ(DescricaoConta(*db, 3301, 2), "JUROS 2");
    EXPECT_EQ(DescricaoConta(*db, 5501, 1), "");
}

// The parameters offer accounts for both additions and the first discount, but a row stores one
// only where its amount is not zero. Title 2 has a first addition of 2 + 0.50 and a rebate of 10
// in the first discount, so codes 501 and 601 are stored. Title 1 has neither and its four
// accounts stay NULL.
TEST_F(Liquidacao, AWorkRowStoresAnAccountOnlyBesideAnAmount)
{
    const auto p = LeParametros(*db, 1);
    ASSERT_TRUE(p);
    // The parameter table holds the code 501, while the value read is the account number 3301.
    // Numbers are used in memory and codes in the tables, and writing a row converts back.
    EXPECT_EQ(p->contaCA1, QVariant(3301));
    // Code 701 is read as 5501 even though that account does not resolve for company 1.
    EXPECT_EQ(p->contaCA2, QVariant(5501));
    EXPECT_TRUE(p->contaCD2.isNull());
    // A company with no parameter row gives an empty result, so callers must test it before use.
    EXPECT_FALSE(LeParametros(*db, 3));
    EsvaziaTrabalho(*db);
    GravaLinhaTrabalho(*db, MontaLinhaTrabalho(LeTituloAberto(*db, 2, hoje), *p, hoje, 2, false), 1);
    GravaLinhaTrabalho(*db, MontaLinhaTrabalho(LeTituloAberto(*db, 1, hoje), *p, hoje, 2, false), 1);
    // The gross of title 2 is the open 190 plus the rebate of 10, and its net is the updated
    // 192.50. The last column confirms that the date is stored without a time of day.
    EXPECT_EQ(rows("SELECT sequencial_titulo_receber, sequencial_movimento_bancario, sequencial_cheque_pre, valor_bruto, "
                   "valor_liquido, acrescimo1, acrescimo2, desconto1, desconto2, conta_acrescimo1, conta_acrescimo2, "
                   "conta_desconto1, conta_desconto2, TO_CHAR(data, 'HH24:MI') FROM work_recebimento "
                   "ORDER BY sequencial_titulo_receber"),
              "1|1|1|100|100|0|0|0|0|NULL|NULL|NULL|NULL|00:00;"
              "2|1|1|200|192,5|2,5|0|10|0|501|NULL|601|NULL|00:00");
    EsvaziaTrabalho(*db);
    EXPECT_EQ(rows("SELECT COUNT(*) FROM work_recebimento"), "0");
}

// The titles to examine are marked in talvo.clausula_in under key 1. For type 2 the answer is the
// marked titles of species 1, and for type 3 it is title 4, moved to species 2 just before. Type 1
// has no forbidding pair, so its list is empty.
TEST_F(Liquidacao, OnlyMarkedTitlesOfAForbiddingSpeciesAreListed)
{
    exec("UPDATE talvo_fin.titulo_receber SET id_especie_cobranca = 2 WHERE sequencial_titulo_receber = 4");
    for (int t : {1, 2, 4})
        exec(QStringLiteral("INSERT INTO talvo.clausula_in (chave, numero) VALUES (1, %1)").arg(t));
    // A mark under another key must not be counted.
    exec("INSERT INTO talvo.clausula_in (chave, numero) VALUES (2, 6)");
    EXPECT_EQ(TitulosProibidos(*db, 2), (QStringList{"1001", "1002"}));
    EXPECT_EQ(TitulosProibidos(*db, 3), QStringList{"2001"});
    EXPECT_TRUE(TitulosProibidos(*db, 1).isEmpty());
    EXPECT_EQ(MensagemProibidos({"1001", "1002"}),
              "O tipo de baixa selecionado não é permitido para a espécie de cobrança do(s) título(s): 1001, 1002!");
}

// Follows one title through the direct path: prepare the row, edit it, post it, reverse it. The
// posted receipt must carry the edited values, and the reversal must bring the open value back to
// 190.
TEST_F(Liquidacao, ADirectSettlementPostsTheRowAsEditedAndItsReversalOpensTheTitle)
{
    preparaDireta(2);
    LinhaTrabalho l = LeLinhaTrabalho(*db, 2);
    // Reading the row back gives the account number 3301, not the stored code 501, so that an edit
    // can work with numbers.
    EXPECT_EQ(l.contaCA1, QVariant(3301));
    // Setting the discount to zero also drops its account: conta_desconto1 is posted as NULL.
    l.desconto1 = 0;
    l.acrescimo2 = 1.25;
    // Replaces 5501, which does not resolve for company 1, with an account that does. It is posted
    // as 501 beside the new amount of 1.25.
    l.contaCA2 = 3301;
    // Chosen not to match the other amounts: 200 + 2.50 + 1.25 would be 203.75. The receipt must
    // show 185.99, so posting takes the net as edited and does not recompute it.
    l.valorLiquido = 185.99;
    l.observacao = QStringLiteral("PAGO NO CAIXA");
    AtualizaLinhaTrabalho(*db, l, 1);
    // Returns the key of the new receipt, which the reversal below needs.
    const qlonglong id = LancaRecebimentoFatura(*db, 2);
    EXPECT_EQ(rows("SELECT sequencial_titulo_receber, codigo_tipo_baixa, valor_bruto, valor_liquido, acrescimo1, acrescimo2, "
                   "desconto1, desconto2, conta_acrescimo1, conta_acrescimo2, conta_desconto1, observacao "
                   "FROM talvo_fin.recebimento_fatura"),
              "2|2|200|185,99|2,5|1,25|0|0|501|501|NULL|PAGO NO CAIXA");
    EXPECT_DOUBLE_EQ(aberto(2), 0.0);
    // The posting was called with no transaction open and must leave none behind.
    EXPECT_FALSE(db->InTransaction());

    CancelaBaixa(*db, Lancamento::Fatura, id);
    EXPECT_FALSE(db->InTransaction());
    EXPECT_EQ(rows("SELECT COUNT(*) FROM talvo_fin.recebimento_fatura"), "0");
    EXPECT_DOUBLE_EQ(aberto(2), 190.0);
}

TEST_F(Liquidacao, PostingATitleWithoutAWorkRowWritesNothing)
{
    EsvaziaTrabalho(*db);
    // A try block is used instead of EXPECT_THROW so that the message text can be checked.
    // ADD_FAILURE does not end the test, so the checks after the block still run.
    try {
        LancaRecebimentoFatura(*db, 2);
        ADD_FAILURE() << "posted without a work row";
    } catch (const std::exception& e) {
        EXPECT_STREQ(e.what(), "Título sem baixa preparada.");
    }
    // The failure must not leave a transaction open, or later work in the session would join it.
    EXPECT_FALSE(db->InTransaction());
    EXPECT_EQ(rows("SELECT COUNT(*) FROM talvo_fin.recebimento_fatura"), "0");
}

// Sets up a bank movement shared by titles 1 and 2, a cheque for title 6 and two conversions, then
// undoes them kind by kind. Conversion 4 has title 3 as origin, with receipt 31 of type 7 as its
// settlement. Conversion 5 is there to show that a reversal touches its own entry alone.
TEST_F(Liquidacao, ReversalsAndRemovalsTakeEachKindOfEntryAway)
{
    for (const char* sql : {
             "INSERT INTO talvo_fin.movimento_bancario (sequencial_movimento_bancario, valor) VALUES (7, 300)",
             "INSERT INTO talvo_fin.recebimento_titulo (sequencial_recebimento_titulo, sequencial_titulo_receber, "
             "sequencial_movimento_bancario, data, valor_bruto, valor_liquido, codigo_tipo_baixa) "
             "VALUES (11, 1, 7, SYSDATE, 100, 100, 1)",
             "INSERT INTO talvo_fin.recebimento_titulo (sequencial_recebimento_titulo, sequencial_titulo_receber, "
             "sequencial_movimento_bancario, data, valor_bruto, valor_liquido, codigo_tipo_baixa) "
             "VALUES (12, 2, 7, SYSDATE, 190, 200, 1)",
             "INSERT INTO talvo_fin.cheque_pre (sequencial_cheque_pre, valor) VALUES (3, 150.5)",
             "INSERT INTO talvo_fin.recebimento_titulo_cheque (id_recebimento_titulo_cheque, sequencial_titulo_receber, "
             "codigo_tipo_baixa, valor_bruto, valor_liquido, data) VALUES (21, 6, 3, 150.5, 150.5, SYSDATE)",
             "INSERT INTO talvo_fin.link_recebimento_cheque (sequencial_cheque_pre, id_recebimento_titulo_cheque) VALUES (3, 21)",
             "INSERT INTO talvo_fin.conversao_titulo_receber (sequencial_conversao, codigo_cliente) VALUES (4, 1)",
             "INSERT INTO talvo_fin.conversao_titulo_receber (sequencial_conversao, codigo_cliente) VALUES (5, 1)",
             "INSERT INTO talvo_fin.item_conversao_receber (sequencial_item_conversao, sequencial_conversao, sequencial_titulo_origem, sequencial_titulo_destino) VALUES (1, 4, 3, NULL)",
             "INSERT INTO talvo_fin.item_conversao_receber (sequencial_item_conversao, sequencial_conversao, sequencial_titulo_origem, sequencial_titulo_destino) VALUES (2, 5, 6, NULL)",
             "INSERT INTO talvo_fin.recebimento_fatura (sequencial_recebimento_fatura, sequencial_titulo_receber, "
             "codigo_tipo_baixa, valor_bruto, valor_liquido, data) VALUES (31, 3, 7, 100, 100, SYSDATE)",
         })
        exec(sql);
    // Confirms the starting point. If a receipt had not settled its title, the open values checked
    // later would prove nothing.
    EXPECT_EQ(QString::number(aberto(1)) + '|' + QString::number(aberto(2)) + '|' + QString::number(aberto(6)), "0|0|0");

    // A title leaves the movement inside the caller's transaction, which stays open and
    // keeps it for the caller's commit: the movement keeps the other's net value.
    db->StartTransaction();
    // False means that the movement remains because another title still belongs to it.
    EXPECT_FALSE(RetiraTituloMovimento(*db, 7, 1));
    EXPECT_TRUE(db->InTransaction());
    db->Commit();
    EXPECT_EQ(rows("SELECT valor FROM talvo_fin.movimento_bancario"), "200");
    EXPECT_DOUBLE_EQ(aberto(1), 100.0);
    // The last title takes the movement with it.
    EXPECT_TRUE(RetiraTituloMovimento(*db, 7, 2));
    EXPECT_EQ(rows("SELECT COUNT(*) FROM talvo_fin.movimento_bancario"), "0");
    EXPECT_DOUBLE_EQ(aberto(2), 190.0);

    // The key is that of the cheque, 3, and not the receipt's 21. The reversal deletes the cheque,
    // its receipt and the link between the two.
    CancelaBaixa(*db, Lancamento::Cheque, 3);
    EXPECT_EQ(rows("SELECT (SELECT COUNT(*) FROM talvo_fin.cheque_pre) || '|' || "
                   "(SELECT COUNT(*) FROM talvo_fin.recebimento_titulo_cheque) || '|' || "
                   "(SELECT COUNT(*) FROM talvo_fin.link_recebimento_cheque) FROM DUAL"),
              "0|0|0");
    EXPECT_DOUBLE_EQ(aberto(6), 150.5);

    // Removes conversion 4 with its item and also receipt 31 of the origin title 3, which is why
    // recebimento_fatura must be empty below.
    CancelaBaixa(*db, Lancamento::Conversao, 4);
    EXPECT_EQ(rows("SELECT sequencial_conversao FROM talvo_fin.conversao_titulo_receber"), "5");
    EXPECT_EQ(rows("SELECT sequencial_conversao || '-' || sequencial_titulo_origem FROM talvo_fin.item_conversao_receber"),
              "5-6");
    EXPECT_EQ(rows("SELECT COUNT(*) FROM talvo_fin.recebimento_fatura"), "0");
    EXPECT_FALSE(db->InTransaction());
}

// Titles 1 and 2 are posted under one movement of 100 + 192.50 = 292.50. The first attempt is made
// to fail halfway, to prove that movement and receipts are written together or not at all.
TEST_F(Liquidacao, ABankSettlementRecordsOneMovementForItsTitlesOrNothing)
{
    const auto p = LeParametros(*db, 1);
    ASSERT_TRUE(p);
    EsvaziaTrabalho(*db);
    for (qlonglong t : {1, 2})
        GravaLinhaTrabalho(*db, MontaLinhaTrabalho(LeTituloAberto(*db, t, hoje), *p, hoje, 1, false), 1);
    Movimento m;
    m.empresa = 1;
    m.contaCorrente = 10;
    // A day after the base date, so that the movement's date can be told apart from the date in
    // the work rows.
    m.data = hoje.addDays(1);
    m.historico = 10;
    // The blanks around species and document are deliberate: the stored movement must hold "DEP"
    // and "D-9".
    m.especie = QStringLiteral("DEP ");
    m.documento = QStringLiteral(" D-9");
    EXPECT_FALSE(DocumentoUsado(*db, 10, "D-9", "DEP"));
    // A failure after the movement was written leaves nothing.
    exec("CREATE UNIQUE INDEX talvo_fin.ix_teste_receb ON talvo_fin.recebimento_titulo (sequencial_titulo_receber)");
    // With the unique index on the title, this cancelled receipt blocks a new receipt for title 2
    // and makes the posting throw.
    exec("INSERT INTO talvo_fin.recebimento_titulo (sequencial_recebimento_titulo, sequencial_titulo_receber, cancelado) "
         "VALUES (99, 2, 1)");
    EXPECT_ANY_THROW(GravaMovimento(*db, m));
    EXPECT_FALSE(db->InTransaction());
    EXPECT_EQ(rows("SELECT COUNT(*) FROM talvo_fin.movimento_bancario"), "0");
    // The one receipt left is the blocking row inserted above, so none from the failed attempt
    // survived.
    EXPECT_EQ(rows("SELECT COUNT(*) FROM talvo_fin.recebimento_titulo"), "1");
    // Clears the blocking row for the second attempt. The index can stay, as the posting writes
    // one receipt per title.
    exec("DELETE FROM talvo_fin.recebimento_titulo");

    const qlonglong id = GravaMovimento(*db, m);
    EXPECT_FALSE(db->InTransaction());
    EXPECT_EQ(rows("SELECT sequencial_movimento_bancario || '|' || codigo_empresa || '|' || sequencial_conta_corrente || '|' "
                   "|| codigo_historico || '|' || codigo_especie_movimento || '|' || documento || '|' || valor || '|' "
                   "|| TO_CHAR(data, 'DD/MM/YYYY HH24:MI') FROM talvo_fin.movimento_bancario"),
              QStringLiteral("%1|1|10|10|DEP|D-9|292,5|%2 00:00").arg(id).arg(hoje.addDays(1).toString("dd/MM/yyyy")));
    // Both receipts carry the key of the same movement. Title 2 has account 501 beside its
    // addition, while title 1, without an addition, shows account 0.
    EXPECT_EQ(rows("SELECT sequencial_titulo_receber || '|' || sequencial_movimento_bancario || '|' || valor_bruto || '|' "
                   "|| valor_liquido || '|' || conta_acrescimo1 FROM talvo_fin.recebimento_titulo ORDER BY 1"),
              QStringLiteral("1|%1|100|100|0;2|%1|200|192,5|501").arg(id));
    // The work rows receive the new movement's key too, which ties them to what was posted.
    EXPECT_EQ(rows("SELECT DISTINCT sequencial_movimento_bancario FROM work_recebimento"), QString::number(id));
    // Received from the movement's day on.
    EXPECT_EQ(rows("SELECT TALVO_FIN.PKG_TITULO_RECEBER.VALOR_ABERTO(1, SYSDATE) || '|' || "
                   "TALVO_FIN.PKG_TITULO_RECEBER.VALOR_ABERTO(1, SYSDATE + 1) FROM DUAL"),
              "100|0");
    // The document is compared without its surrounding blanks, and the species is part of the
    // match: the same number under TED is still free.
    EXPECT_TRUE(DocumentoUsado(*db, 10, " D-9 ", "DEP"));
    EXPECT_FALSE(DocumentoUsado(*db, 10, "D-9", "TED"));
}

TEST_F(Liquidacao, ABankMovementReversalDeletesItsReceiptsAndTheMovement)
{
    for (const char* sql : {
             "INSERT INTO talvo_fin.movimento_bancario (sequencial_movimento_bancario, valor) VALUES (7, 300)",
             "INSERT INTO talvo_fin.movimento_bancario (sequencial_movimento_bancario, valor) VALUES (8, 150.5)",
             "INSERT INTO talvo_fin.recebimento_titulo (sequencial_recebimento_titulo, sequencial_titulo_receber, "
             "sequencial_movimento_bancario, data, valor_bruto, valor_liquido, codigo_tipo_baixa) "
             "VALUES (11, 1, 7, SYSDATE, 100, 100, 1)",
             "INSERT INTO talvo_fin.recebimento_titulo (sequencial_recebimento_titulo, sequencial_titulo_receber, "
             "sequencial_movimento_bancario, data, valor_bruto, valor_liquido, codigo_tipo_baixa) "
             "VALUES (12, 6, 8, SYSDATE, 150.5, 150.5, 1)",
         })
        exec(sql);
    // Reversing movement 7 deletes its receipt with it and reopens title 1 at 100. Movement 8 and
    // the receipt of title 6 must remain.
    CancelaBaixa(*db, Lancamento::Movimento, 7);
    EXPECT_EQ(rows("SELECT sequencial_movimento_bancario FROM talvo_fin.movimento_bancario"), "8");
    EXPECT_EQ(rows("SELECT sequencial_titulo_receber FROM talvo_fin.recebimento_titulo"), "6");
    EXPECT_DOUBLE_EQ(aberto(1), 100.0);
    EXPECT_DOUBLE_EQ(aberto(6), 0.0);
}

// In the returns wizard's mode the session has the wizard's transaction open: a
// reversal and a removal add their work to it and commit nothing, so the wizard's
// rollback takes back its pending work and theirs, and its commit keeps both.
TEST_F(Liquidacao, InTheWizardsTransactionReversalsCommitNothingOfItsPendingWork)
{
    for (const char* sql : {
             "INSERT INTO talvo_fin.movimento_bancario (sequencial_movimento_bancario, valor) VALUES (7, 250.5)",
             "INSERT INTO talvo_fin.recebimento_titulo (sequencial_recebimento_titulo, sequencial_titulo_receber, "
             "sequencial_movimento_bancario, data, valor_bruto, valor_liquido, codigo_tipo_baixa) "
             "VALUES (11, 1, 7, SYSDATE, 100, 100, 1)",
             "INSERT INTO talvo_fin.recebimento_titulo (sequencial_recebimento_titulo, sequencial_titulo_receber, "
             "sequencial_movimento_bancario, data, valor_bruto, valor_liquido, codigo_tipo_baixa) "
             "VALUES (12, 6, 7, SYSDATE, 150.5, 150.5, 1)",
             "INSERT INTO talvo_fin.recebimento_fatura (sequencial_recebimento_fatura, sequencial_titulo_receber, "
             "codigo_tipo_baixa, data, valor_bruto, valor_liquido) VALUES (31, 2, 2, TRUNC(SYSDATE), 190, 190)",
         })
        exec(sql);
    // Four counts in one string: movements, bank receipts, direct receipts and the wizard's own
    // row. One comparison then shows whether these were kept or undone together.
    const QString estado = QStringLiteral("SELECT (SELECT COUNT(*) FROM talvo_fin.movimento_bancario) || '|' || "
                                          "(SELECT COUNT(*) FROM talvo_fin.recebimento_titulo) || '|' || "
                                          "(SELECT COUNT(*) FROM talvo_fin.recebimento_fatura) || '|' || "
                                          "(SELECT COUNT(*) FROM talvo_fin.indice WHERE codigo_indice = 9) FROM DUAL");
    const QString antes = rows(estado);
    // Starts a transaction, does the wizard's work and both reversals, and returns with the
    // transaction still open. The code that calls it must end it with a rollback or a commit. It
    // can run a second time because the rollback restores the rows it removed.
    auto pendente = [&] {
        db->StartTransaction();
        exec("INSERT INTO talvo_fin.indice (codigo_indice, descricao) VALUES (9, 'DEVOLUCAO')"); // the wizard's own work
        EXPECT_FALSE(RetiraTituloMovimento(*db, 7, 6)) << "the movement keeps title 1";
        CancelaBaixa(*db, Lancamento::Fatura, 31);
        EXPECT_TRUE(db->InTransaction()) << "the wizard's transaction stays open";
    };
    // the wizard fails after the reversals: nothing of them or of its own stays
    pendente();
    db->Rollback();
    EXPECT_EQ(rows(estado), antes);
    // the wizard finishes: both are kept
    pendente();
    db->Commit();
    // After the commit, the movement remains with the receipt of title 1, the direct receipt is
    // gone and the wizard's row is stored.
    EXPECT_EQ(rows(estado), "1|1|0|1");
}

TEST_F(Liquidacao, WorkRowsArePrivateToTheSessionAndEmptyingThemCommitsNothing)
{
    preparaDireta(2);
    db->StartTransaction();
    exec("INSERT INTO talvo_fin.movimento_bancario (sequencial_movimento_bancario, valor) VALUES (9, 1)");
    // Emptying and refilling the work table happen here with an uncommitted movement pending. Were
    // either to commit, movement 9 would survive the rollback below.
    EsvaziaTrabalho(*db);
    EXPECT_TRUE(db->InTransaction());
    preparaDireta(1);
    db->Rollback();
    EXPECT_EQ(rows("SELECT COUNT(*) FROM talvo_fin.movimento_bancario"), "0");

    // The work row must also outlive a commit, since a later step of the same session still reads
    // it.
    preparaDireta(1);
    db->StartTransaction();
    db->Commit();
    EXPECT_EQ(rows("SELECT sequencial_titulo_receber FROM work_recebimento"), "1");

    // A second connection with the same parameters counts no work rows while the first still holds
    // one, so two users can settle at the same time without seeing each other's rows.
    db::Database outra;
    outra.SetDatabaseName(QStringLiteral("Outra"));
    outra.Params() = db->Params();
    outra.Open();
    db::Query q;
    q.SetDatabase(&outra);
    q.SQL().Add(QStringLiteral("SELECT COUNT(*) FROM work_recebimento"));
    q.Open();
    EXPECT_EQ(q.Fields()[0]->AsInteger(), 0);
    outra.Close();
}

// The new accounts come as numbers and are stored as codes for company 1. An unknown number such
// as 9999 is stored as NULL, and a null clears what was there, as with the 501 of receipt 31. The
// net of 194.75 and the addition of 4.75 must not change.
TEST_F(Liquidacao, AChangeOfAccountsWritesOnlyTheAccountsOfThePostedRow)
{
    for (const char* sql : {
             "INSERT INTO talvo_fin.recebimento_fatura (sequencial_recebimento_fatura, sequencial_titulo_receber, "
             "codigo_tipo_baixa, data, valor_bruto, valor_liquido, acrescimo1, conta_acrescimo1) "
             "VALUES (31, 2, 2, TRUNC(SYSDATE), 190, 194.75, 4.75, 501)",
             "INSERT INTO talvo_fin.recebimento_titulo (sequencial_recebimento_titulo, sequencial_titulo_receber, "
             "sequencial_movimento_bancario, data, valor_bruto, valor_liquido, codigo_tipo_baixa) "
             "VALUES (11, 1, 7, SYSDATE, 100, 100, 1)",
             "INSERT INTO talvo_fin.recebimento_titulo (sequencial_recebimento_titulo, sequencial_titulo_receber, "
             "sequencial_movimento_bancario, data, valor_bruto, valor_liquido, codigo_tipo_baixa) "
             "VALUES (12, 6, 7, SYSDATE, 150.5, 150.5, 1)",
             "INSERT INTO talvo_fin.recebimento_titulo_cheque (id_recebimento_titulo_cheque, sequencial_titulo_receber, "
             "codigo_tipo_baixa, valor_bruto, valor_liquido, data) VALUES (21, 6, 3, 150.5, 150.5, SYSDATE)",
         })
        exec(sql);
    AlteraContas(*db, Lancamento::Fatura, 31, 0, {QVariant(), 3301, 4401, 9999}, 1);
    // A movement can cover several titles, so the title is given as well. Title 1 under the same
    // movement must keep its empty accounts.
    AlteraContas(*db, Lancamento::Movimento, 7, 6, {4401, QVariant(), QVariant(), 3301}, 1);
    // For a cheque the key here is the receipt's, 21, whereas CancelaBaixa expects the key of the
    // cheque itself.
    AlteraContas(*db, Lancamento::Cheque, 21, 0, {3301, 3301, QVariant(), QVariant()}, 1);
    EXPECT_FALSE(db->InTransaction());
    // In Oracle a NULL joined with || adds nothing, so an empty place between two bars stands for
    // a null account.
    const char* contas = "conta_acrescimo1 || '|' || conta_acrescimo2 || '|' || conta_desconto1 || '|' || conta_desconto2";
    EXPECT_EQ(rows(QStringLiteral("SELECT valor_liquido || '|' || acrescimo1 || '|' || %1 FROM talvo_fin.recebimento_fatura")
                       .arg(contas)),
              "194,75|4,75||501|601|");
    EXPECT_EQ(rows(QStringLiteral("SELECT sequencial_titulo_receber || '|' || %1 FROM talvo_fin.recebimento_titulo "
                                  "ORDER BY 1")
                       .arg(contas)),
              "1||||;6|601|||501");
    EXPECT_EQ(rows(QStringLiteral("SELECT %1 FROM talvo_fin.recebimento_titulo_cheque").arg(contas)), "501|501||");
}

TEST_F(Liquidacao, ANewChequeFindsItsAccountSpeciesAndAgency)
{
    // Agency code 0457 is entered for two banks, so the lookup has to use the bank as well: bank
    // 341 must give 70, not 71.
    for (const char* sql : {
             "INSERT INTO talvo_fin.conta_corrente (sequencial_conta_corrente, numero_conta, codigo_banco) VALUES (10, '4567-8', 1)",
             "INSERT INTO talvo_fin.agencia (sequencial_agencia, codigo_banco, codigo_agencia) VALUES (70, 341, '0457')",
             "INSERT INTO talvo_fin.agencia (sequencial_agencia, codigo_banco, codigo_agencia) VALUES (71, 1, '0457')",
             "INSERT INTO talvo_fin.especie_titulo (sequencial_especie_titulo, codigo_especie, descricao) VALUES (3, 'CH', 'CHEQUE')",
             "UPDATE talvo_fin.parametros SET sequencial_especie_cheque = 3 WHERE codigo_empresa = 1",
         })
        exec(sql);
    EXPECT_EQ(ContaCorrentePorNumero(*db, "4567-8"), QVariant(10));
    EXPECT_TRUE(ContaCorrentePorNumero(*db, "9999").isNull());
    EXPECT_EQ(EspecieCheque(*db, 1), (std::pair<QString, QString>{"CH", "CHEQUE"}));
    // A company without a configured cheque species gets a pair of empty strings instead of an
    // error.
    EXPECT_EQ(EspecieCheque(*db, 2), (std::pair<QString, QString>{}));
    EXPECT_EQ(SequencialAgencia(*db, "0457", 341), QVariant(70));
    EXPECT_TRUE(SequencialAgencia(*db, "0457", 237).isNull());
    EXPECT_EQ(SequencialEspecieTitulo(*db, "CH"), QVariant(3));
    EXPECT_TRUE(SequencialEspecieTitulo(*db, "XX").isNull());
    // Cheques of the day made before the settlement stay out of its list.
    exec("INSERT INTO talvo_fin.cheque_pre (sequencial_cheque_pre, numero_cheque, valor, data, sequencial_especie_titulo) "
         "VALUES (talvo_fin.sq_cheque_pre.NEXTVAL, '000001', 50, TRUNC(SYSDATE), 3)");
    // Taken before the new cheques are created, and later bound as ultima_sequence so that the
    // query can leave out cheques numbered up to this point.
    const qlonglong marca = MarcaCheques(*db);
    for (const char* sql : {
             "INSERT INTO talvo_fin.cheque_pre (sequencial_cheque_pre, numero_cheque, valor, data, sequencial_especie_titulo) "
             "VALUES (talvo_fin.sq_cheque_pre.NEXTVAL, '000002', 60, TRUNC(SYSDATE), 3)",
             "INSERT INTO talvo_fin.cheque_pre (sequencial_cheque_pre, numero_cheque, valor, data) "
             "VALUES (talvo_fin.sq_cheque_pre.NEXTVAL, '000003', 70, TRUNC(SYSDATE) - 1)",
         })
        exec(sql);
    // Of the three cheques, 000001 was made before the mark and 000003 is dated the day before and
    // has no species. That leaves 000002, listed with its species and nothing settled yet.
    EXPECT_EQ(consulta(*db, SqlChequePre(), {{"DATA", QDateTime(hoje, QTime())}, {"ultima_sequence", marca}},
                       {"NUMERO_CHEQUE", "VALOR", "CODIGO_ESPECIE", "DESCRICAO_ESPECIE", "VALOR_BAIXADO"}),
              "000002|60|CH|CHEQUE|0");
}

// ---- the window's statements and decisions ----

TEST(TipoBaixa, TheSixLettersSettleAndOnlyBCAndVMarkSeveralTitles)
{
    struct Caso {
        int codigo;
        const char* tipo;
        SituacaoTipo situacao;
        bool varios, direto;
    };
    // Code 0 and an empty letter ask for the action to be disabled, while an unknown letter such
    // as X is reported as invalid. The other two answers depend on the letter alone: D counts as
    // direct even with code 0.
    const Caso casos[] = {
        {0, "D", SituacaoTipo::Desabilita, false, true}, {4, "", SituacaoTipo::Desabilita, false, false},
        {4, "X", SituacaoTipo::Invalida, false, false},  {1, "B", SituacaoTipo::Valida, true, false},
        {3, "C", SituacaoTipo::Valida, true, false},     {7, "V", SituacaoTipo::Valida, true, false},
        {2, "D", SituacaoTipo::Valida, false, true},     {5, "F", SituacaoTipo::Valida, false, true},
        {6, "N", SituacaoTipo::Valida, false, true},
    };
    for (const Caso& c : casos) {
        const QString tipo = QString::fromLatin1(c.tipo);
        EXPECT_EQ(AvaliaTipo(c.codigo, tipo), c.situacao) << c.codigo << c.tipo;
        EXPECT_EQ(MarcaVarios(tipo), c.varios) << c.tipo;
        EXPECT_EQ(LancamentoDireto(tipo), c.direto) << c.tipo;
    }
    EXPECT_EQ(MensagemTipoInvalido(),
              "Tipo de baixa inválida !\nSó serão permitidas os tipos de baixa 'Cheque Pré-Datado', 'Banco', "
              "'Cancelamento', 'Desconto Folha', 'Conversão' e 'A Vista'.");
}

// The non-zero key decides the kind of entry. The fourth argument serves two kinds: with a title
// it is the key of a direct receipt, and without one it is the number of a conversion. The settled
// list fills its columns in the same way. Taking a title out is offered for a movement when
// permite is 1, and printing for a conversion.
TEST(TipoBaixa, ASelectedEntryOpensTheDetailOfItsKind)
{
    struct Caso {
        qlonglong titulo, movimento, cheque, fatura;
        int permite;
        Lancamento tipo;
        const char* consulta;
        qlonglong chave;
        bool modifica, retira, imprime;
    };
    const Caso casos[] = {
        {9, 0, 0, 31, 1, Lancamento::Fatura, "Q_Recebimento_Fatura", 31, true, false, false},
        {0, 7, 0, 0, 1, Lancamento::Movimento, "Q_Recebimento", 7, true, true, false},
        {0, 7, 0, 0, 0, Lancamento::Movimento, "Q_Recebimento", 7, true, false, false},
        {0, 0, 3, 0, 1, Lancamento::Cheque, "Q_Recebimento_Titulo_Cheque", 3, true, false, false},
        {0, 0, 0, 4, 1, Lancamento::Conversao, "Q_Recebimento_Conversao", 4, false, false, true},
    };
    for (const Caso& c : casos) {
        const Detalhe d = DetalheLancamento(c.titulo, c.movimento, c.cheque, c.fatura, c.permite);
        EXPECT_EQ(d.tipo, c.tipo) << c.consulta;
        EXPECT_EQ(d.consulta, QString::fromLatin1(c.consulta));
        EXPECT_EQ(d.chave, c.chave) << c.consulta;
        // Joins the three flags into one text, such as "110", so that a failure shows them
        // together.
        EXPECT_EQ(QString("%1%2%3").arg(d.modifica).arg(d.retira).arg(d.imprime),
                  QString("%1%2%3").arg(c.modifica).arg(c.retira).arg(c.imprime))
            << c.consulta << c.permite;
    }
}

TEST_F(Liquidacao, OnlyUsableTypesAreReadForTheTypeField)
{
    exec("INSERT INTO talvo_fin.tipo_baixa (codigo_tipo_baixa, descricao, tipo, receber) VALUES (4, 'SO PAGAR', 'D', 0)");
    exec("INSERT INTO talvo_fin.tipo_baixa (codigo_tipo_baixa, descricao, tipo, receber) VALUES (5, 'RESTRITA', 'B', 1)");
    exec("INSERT INTO talvo_fin.tipo_baixa_usuario VALUES (5, 'OUTRO')");
    exec("INSERT INTO talvo_fin.tipo_baixa (codigo_tipo_baixa, descricao, tipo, receber) VALUES (6, 'DO TALVO', 'C', 1)");
    exec("INSERT INTO talvo_fin.tipo_baixa_usuario VALUES (6, 'TALVO')");
    QStringList lidos;
    // Type 4 is not marked for receivables, 5 is reserved for another user and 99 does not exist;
    // they come back with empty fields and print as "/". Type 2 has no user list and 6 names
    // TALVO, so both are read.
    for (int codigo : {2, 4, 5, 6, 99}) {
        const TipoBaixa t = LeTipoBaixa(*db, codigo);
        lidos << t.descricao + '/' + t.tipo;
    }
    EXPECT_EQ(lidos.join(u','), "A VISTA/D,/,/,DO TALVO/C,/");
}

TEST_F(Liquidacao, TheOpenListFollowsSettlementAndReversal)
{
    exec("UPDATE talvo_fin.titulo_receber SET data_vencimento = TO_DATE('15/02/2026', 'DD/MM/YYYY') "
         "WHERE sequencial_titulo_receber IN (1, 4)");
    // The filter's lines are appended to the base statement, so the two have to form a single
    // statement with the parameters bound below.
    const QStringList sql = SqlTituloAberto() + FiltroClienteMes();
    // Runs the list for customer 1. Company 0 sets no limit, and month "00" takes in titles
    // whatever their month.
    auto abertos = [&](const char* mes, int empresa) {
        return consulta(*db, sql,
                        {{"DATA_BASE", QDateTime(hoje, QTime())}, {"EMPRESA", empresa}, {"LOCAL", 0}, {"codigo", 1},
                         {"MES", QString::fromLatin1(mes)}},
                        {"SEQUENCIAL_TITULO_RECEBER"});
    };
    EXPECT_EQ(abertos("00", 0), "1;3;5;6");
    // Of this customer's titles only 1 was moved to February, so it alone is left.
    EXPECT_EQ(abertos("02", 0), "1");
    EXPECT_EQ(abertos("00", 2), "");
    // Customer 2 has the late title 2 with its fine and interest, and title 4 with neither. The
    // days late of title 4 are computed from its due date, as they grow with the day the test
    // runs.
    EXPECT_EQ(consulta(*db, sql,
                       {{"DATA_BASE", QDateTime(hoje, QTime())}, {"EMPRESA", 0}, {"LOCAL", 0}, {"codigo", 2}, {"MES", "00"}},
                       {"SEQUENCIAL_TITULO_RECEBER", "VALOR_ABERTO", "VALOR_MULTA", "VALOR_MORA", "VALOR_ATUALIZADO",
                        "DIAS_ATRASO", "DESCRICAO"}),
              QStringLiteral("2|190|2|0,5|192,5|5|BETA, FILIAL SUL;4|400|0|0|400|%1|BETA, FILIAL SUL")
                  .arg(QDate(2026, 2, 15).daysTo(hoje)));

    // Title 6 must leave the list once settled and return after the reversal, which shows that the
    // list follows the receipts.
    preparaDireta(6);
    const qlonglong id = LancaRecebimentoFatura(*db, 6);
    EXPECT_EQ(abertos("00", 0), "1;3;5");
    CancelaBaixa(*db, Lancamento::Fatura, id);
    EXPECT_EQ(abertos("00", 0), "1;3;5;6");
}

TEST_F(Liquidacao, TheSettledListShowsEachKindOfTheLocalCompanyAndPeriod)
{
    for (const char* sql : {
             "INSERT INTO talvo_fin.historico_bancario (codigo_historico, descricao) VALUES (10, 'RECEBIMENTO DE TITULOS')",
             // a direct settlement of title 2, and one of company 2 (title 4) left out
             "INSERT INTO talvo_fin.recebimento_fatura (sequencial_recebimento_fatura, sequencial_titulo_receber, "
             "codigo_tipo_baixa, data, valor_bruto, valor_liquido) VALUES (31, 2, 2, TRUNC(SYSDATE), 190, 194.75)",
             "INSERT INTO talvo_fin.recebimento_fatura (sequencial_recebimento_fatura, sequencial_titulo_receber, "
             "codigo_tipo_baixa, data, valor_bruto, valor_liquido) VALUES (32, 4, 2, TRUNC(SYSDATE), 400, 400)",
             // one outside the period
             "INSERT INTO talvo_fin.recebimento_fatura (sequencial_recebimento_fatura, sequencial_titulo_receber, "
             "codigo_tipo_baixa, data, valor_bruto, valor_liquido) VALUES (33, 3, 2, TRUNC(SYSDATE) - 40, 300, 300)",
             // a bank movement of title 1
             "INSERT INTO talvo_fin.movimento_bancario (sequencial_movimento_bancario, codigo_especie_movimento, documento, "
             "data, valor, codigo_historico) VALUES (7, 'DEP', 'D-7', TRUNC(SYSDATE), 100, 10)",
             "INSERT INTO talvo_fin.recebimento_titulo (sequencial_recebimento_titulo, sequencial_titulo_receber, "
             "sequencial_movimento_bancario, data, valor_bruto, valor_liquido, codigo_tipo_baixa) "
             "VALUES (11, 1, 7, TRUNC(SYSDATE), 100, 100, 1)",
             "UPDATE talvo_fin.titulo_receber SET valor_recebido = 100 WHERE sequencial_titulo_receber = 1",
             // a cheque for title 6
             "INSERT INTO talvo_fin.cheque_pre (sequencial_cheque_pre, numero_cheque, valor, data) "
             "VALUES (3, '000123', 150.5, TRUNC(SYSDATE))",
             "INSERT INTO talvo_fin.recebimento_titulo_cheque (id_recebimento_titulo_cheque, sequencial_titulo_receber, "
             "codigo_tipo_baixa, valor_bruto, valor_liquido, data) VALUES (21, 6, 3, 150.5, 150.5, TRUNC(SYSDATE))",
             "INSERT INTO talvo_fin.link_recebimento_cheque (sequencial_cheque_pre, id_recebimento_titulo_cheque) VALUES (3, 21)",
             "UPDATE talvo_fin.titulo_receber SET valor_recebido = 150.5 WHERE sequencial_titulo_receber = 6",
             // title 5 converted into title 4
             "INSERT INTO talvo_fin.conversao_titulo_receber (sequencial_conversao, codigo_cliente, data) "
             "VALUES (4, 1, TRUNC(SYSDATE))",
             "INSERT INTO talvo_fin.item_conversao_receber (sequencial_item_conversao, sequencial_conversao, sequencial_titulo_origem, sequencial_titulo_destino) VALUES (1, 4, 5, NULL)",
             "INSERT INTO talvo_fin.item_conversao_receber (sequencial_item_conversao, sequencial_conversao, sequencial_titulo_origem, sequencial_titulo_destino) VALUES (2, 4, NULL, 4)",
             "INSERT INTO talvo_fin.recebimento_fatura (sequencial_recebimento_fatura, sequencial_titulo_receber, "
             "codigo_tipo_baixa, data, valor_bruto, valor_liquido) VALUES (34, 5, 7, TRUNC(SYSDATE), 500, 500)",
         })
        exec(sql);
    // Lists settlements of the last five days for local company 1. Type 0 means no limit by type.
    auto baixas = [&](int tipo) {
        return consulta(*db, SqlBaixa(),
                        {{"DATA_INICIAL", QDateTime(hoje.addDays(-5), QTime())},
                         {"DATA_FINAL", QDateTime(hoje, QTime())},
                         {"EMPRESA", 0},
                         {"LOCAL", 1},
                         {"TIPO_BAIXA", tipo}},
                        {"CODIGO_TIPO_BAIXA", "ESPECIE", "DOCUMENTO", "DESCRICAO_HISTORICO", "VALOR",
                         "SEQUENCIAL_RECEBIMENTO_FATURA", "TITULO", "MOVIMENTO_BANCARIO", "CHEQUE_PRE", "VALOR_TOTAL",
                         "QUANTIDADE_TOTAL"});
    };
    // Sorted before comparing, so that the check does not depend on the order in which the
    // statement returns the kinds.
    QStringList todas = baixas(0).split(u';');
    todas.sort();
    // The last two columns repeat the totals on each line: 100 + 194.75 + 150.50 + 400 = 845.25
    // over 4 entries. The conversion shows the 400 of its destination title 4, and the receipt of
    // 500 for origin title 5 is not listed separately.
    EXPECT_EQ(todas.join(u'\n').toStdString(),
              "1|DEP|D-7|RECEBIMENTO DE TITULOS|100|0|0|7|0|845,25|4\n"
              "2|T I T|1002|A VISTA|194,75|31|2|0|0|845,25|4\n"
              "3|P R E|000123|CHEQUE|150,5|0|0|0|3|845,25|4\n"
              "7|CONV.|4|CONVERSÃO DE TÍTULOS|400|4|0|0|0|845,25|4");
    // With a type given, the totals cover the filtered entries: 150.50 and 1.
    EXPECT_EQ(baixas(3), "3|P R E|000123|CHEQUE|150,5|0|0|0|3|150,5|1");

    // The detail of a conversion lists the origin title, 1004 with 500, and not the destination.
    // The parameter name differs by kind, so it must be bound to match the kind passed to
    // SqlDetalhe.
    EXPECT_EQ(consulta(*db, SqlDetalhe(Lancamento::Conversao), {{"SEQUENCIAL_CONVERSAO", 4}},
                       {"CODIGO_ESPECIE", "NUMERO_TITULO", "CODIGO_CLIENTE", "DESCRICAO", "VALOR_BRUTO", "VALOR_LIQUIDO"}),
              "DUP|1004|1|ALFA LTDA|500|500");
    // Looked up by the cheque's key, the detail also returns the receipt's key 21, the one
    // AlteraContas takes.
    EXPECT_EQ(consulta(*db, SqlDetalhe(Lancamento::Cheque), {{"CHEQUE_PRE", 3}},
                       {"NUMERO_TITULO", "ACRESCIMOS", "DESCONTOS", "ID_RECEBIMENTO_TITULO_CHEQUE"}),
              "1005|0|0|21");
    EXPECT_EQ(consulta(*db, SqlDetalhe(Lancamento::Movimento), {{"MOVIMENTO_BANCARIO", 7}},
                       {"NUMERO_TITULO", "SEQUENCIAL_TITULO_RECEBER"}),
              "1001|1");
    EXPECT_EQ(consulta(*db, SqlDetalhe(Lancamento::Fatura), {{"SEQUENCIAL_RECEBIMENTO_FATURA", 31}},
                       {"NUMERO_TITULO", "VALOR_BRUTO", "VALOR_LIQUIDO"}),
              "1002|190|194,75");
}

TEST_F(Liquidacao, SettlingChecksTheTypeAndSpeciesThenWritesTheWorkRowsOfTheRightStep)
{
    exec("INSERT INTO talvo_fin.tipo_baixa (codigo_tipo_baixa, descricao, tipo, receber) VALUES (4, 'SO PAGAR', 'D', 0)");
    exec("INSERT INTO talvo_fin.tipo_baixa (codigo_tipo_baixa, descricao, tipo, receber) VALUES (8, 'ESTRANHA', 'X', 1)");
    exec("UPDATE talvo_fin.titulo_receber SET id_especie_cobranca = 2 WHERE sequencial_titulo_receber IN (3, 6)");
    exec("UPDATE talvo_fin.titulo_receber SET codigo_empresa_local = 3 WHERE sequencial_titulo_receber = 5");
    using Passo = ResultadoBaixa::Passo;
    using Aviso = ResultadoBaixa::Aviso;
    // One request and its full outcome. An empty marcados means that the title in atual is the one
    // to settle.
    struct Caso {
        const char* nome;
        int tipo;
        QList<qlonglong> marcados;
        qlonglong atual;
        bool integral;
        Passo passo;
        Aviso aviso;
        const char* mensagem;
        // True in the cases where the type itself is refused. A forbidden species or mixed
        // customers leave the action enabled, as another choice of titles could still pass.
        bool desabilita;
        const char* trabalho; // title|net of the work rows
    };
    // The checks run from type to species to customer. Refusals for type or species leave no work
    // rows, but the one for two customers comes after the rows were written, so they are still
    // there. The whole return brings the net to 0 for cash, while the bank case with the same flag
    // keeps 100 and 192.50.
    const Caso casos[] = {
        {"no type", 0, {}, 1, false, Passo::Parado, Aviso::Informacao, "Tipo de baixa inválida !", true, ""},
        {"payables only", 4, {}, 1, false, Passo::Parado, Aviso::Nenhum, "", true, ""},
        {"other letter", 8, {}, 1, false, Passo::Parado, Aviso::Informacao,
         "Tipo de baixa inválida !\nSó serão permitidas os tipos de baixa 'Cheque Pré-Datado', 'Banco', "
         "'Cancelamento', 'Desconto Folha', 'Conversão' e 'A Vista'.",
         true, ""},
        {"species forbids the marked", 2, {1, 2, 6}, 6, false, Passo::Parado, Aviso::Informacao,
         "O tipo de baixa selecionado não é permitido para a espécie de cobrança do(s) título(s): 1001, 1002!", false, ""},
        {"species forbids the one unmarked", 3, {}, 6, false, Passo::Parado, Aviso::Informacao,
         "O tipo de baixa selecionado não é permitido para a espécie de cobrança do(s) título(s): 1005!", false, ""},
        {"cash, one title", 2, {}, 6, false, Passo::Direto, Aviso::Nenhum, "", false, "6|150,5"},
        {"cash, whole return", 2, {}, 6, true, Passo::Direto, Aviso::Nenhum, "", false, "6|0"},
        {"bank, marked titles", 1, {1, 2}, 1, true, Passo::Banco, Aviso::Nenhum, "", false, "1|100;2|192,5"},
        {"cheque, current title", 3, {}, 1, false, Passo::Cheque, Aviso::Nenhum, "", false, "1|100"},
        {"conversion, one customer", 7, {1, 3}, 1, false, Passo::Conversao, Aviso::Nenhum, "", false, "1|100;3|300"},
        {"conversion, two customers", 7, {1, 2}, 1, false, Passo::Parado, Aviso::Erro,
         "ATENÇÃO: Os titulos devem ser do mesmo cliente !", false, "1|100;2|192,5"},
    };
    for (const Caso& c : casos) {
        // Removes the rows of the previous case, so that an empty result really means that this
        // case wrote none.
        exec("DELETE FROM work_recebimento");
        PedidoBaixa p;
        p.tipoBaixa = c.tipo;
        p.marcados = c.marcados;
        p.atual = c.atual;
        p.empresa = 1;
        p.dataBase = hoje;
        p.integral = c.integral;
        const ResultadoBaixa r = PreparaBaixa(*db, p);
        EXPECT_EQ(r.passo, c.passo) << c.nome;
        EXPECT_EQ(r.aviso, c.aviso) << c.nome;
        EXPECT_EQ(r.mensagem.toStdString(), c.mensagem) << c.nome;
        EXPECT_EQ(r.desabilitaBaixar, c.desabilita) << c.nome;
        EXPECT_EQ(rows("SELECT sequencial_titulo_receber || '|' || valor_liquido FROM work_recebimento "
                       "ORDER BY sequencial_titulo_receber")
                      .toStdString(),
                  c.trabalho)
            << c.nome;
    }
    // Type 1 and title 1 passed for company 1 above, so the missing parameters of company 3 are
    // what stops this request.
    PedidoBaixa semParametros;
    semParametros.tipoBaixa = 1;
    semParametros.atual = 1;
    semParametros.empresa = 3;
    semParametros.dataBase = hoje;
    const ResultadoBaixa r = PreparaBaixa(*db, semParametros);
    EXPECT_EQ(r.aviso, Aviso::Atencao);
    EXPECT_EQ(r.mensagem, "Atenção! É preciso configurar a tabela de parâmetros financeiros!");
    // The last case of the table left two work rows, and nothing here deletes them before the
    // call. A count of 0 therefore also shows that PreparaBaixa empties the table even when it
    // stops for lack of parameters.
    EXPECT_EQ(rows("SELECT COUNT(*) FROM work_recebimento"), "0");
}

} // namespace
} // namespace talvo::test
