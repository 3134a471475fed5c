#include "finance/receivables/settlement/RegrasLiquidacao.h"

#include "tests/finance/ReceivablesFixture.h"

namespace talvo::test {
namespace {

using namespace finance::liquidacao;

// ---- the work row a title gets ----

struct CasoLinha {
    const char* nome;
    int diasAtraso;
    int descontoAte; // discount date, days from the base date; 99: none
    bool zerada;
    Parametros p;
    // acrescimo1|acrescimo2|desconto1|desconto2|bruto|liquido|contas
    const char* esperado;
};

Parametros chaves(std::initializer_list<int> ligadas)
{
    Parametros p;
    p.contaCA1 = 3301;
    p.contaCA2 = 3302;
    p.contaCD1 = 4401;
    p.contaCD2 = 4402;
    bool* todas[] = {&p.acrescimo1Multa,      &p.acrescimo1Mora,      &p.acrescimo2Multa,      &p.acrescimo2Mora,
                     &p.desconto1DescontoAte, &p.desconto1Abatimento, &p.desconto2DescontoAte, &p.desconto2Abatimento};
    for (int i : ligadas)
        *todas[i] = true;
    return p;
}

QString descreve(const LinhaTrabalho& l)
{
    QStringList contas;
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

TEST(LinhaTrabalho, FinesInterestDiscountsAndRebatesFollowTheSwitches)
{
    // Open 200.00, updated 210.00, fine 6.00, interest 4.00, 5% discount, rebate 3.00.
    const CasoLinha casos[] = {
        {"overdue, both fine switches", 5, 99, false, chaves({0, 2}), "6|6|0|0|200|210|3301,3302,4401,4402"},
        {"overdue, fine and interest in one", 5, 99, false, chaves({0, 1}), "10|0|0|0|200|210|3301,3302,4401,4402"},
        {"not overdue: no addition", 0, 99, false, chaves({0, 1, 2, 3}), "0|0|0|0|200|210|3301,3302,4401,4402"},
        {"discount date after the base date", 0, 1, false, chaves({4, 6}), "0|0|10|10|200|210|3301,3302,4401,4402"},
        {"discount date on the base date", 0, 0, false, chaves({4}), "0|0|10|0|200|210|3301,3302,4401,4402"},
        {"discount date before: only the rebate", 0, -1, false, chaves({4, 5, 7}), "0|0|3|3|200|210|3301,3302,4401,4402"},
        {"no discount date: only the rebate", 0, 99, false, chaves({4, 5}), "0|0|3|0|200|210|3301,3302,4401,4402"},
        {"whole return zeroed", 5, 1, true, chaves({0, 1, 2, 3, 4, 5, 6, 7}), "0|0|0|0|0|0|-,-,-,-"},
    };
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
        t.dataDesconto = c.descontoAte == 99 ? QDate() : base.addDays(c.descontoAte);
        const LinhaTrabalho l = MontaLinhaTrabalho(t, c.p, base, 4, c.zerada);
        EXPECT_EQ(descreve(l), QString::fromLatin1(c.esperado)) << c.nome;
        EXPECT_EQ(l.titulo, 9) << c.nome;
        EXPECT_EQ(l.tipoBaixa, 4) << c.nome;
        EXPECT_EQ(l.data, base) << c.nome;
    }
}

// ---- on the database ----

class Liquidacao : public ReceivablesFixture {
protected:
    void SetUp() override
    {
        ReceivablesFixture::SetUp();
        for (const char* sql : {
                 "INSERT INTO talvo_fin.tipo_baixa VALUES (2, 'A VISTA', 'D')",
                 "INSERT INTO talvo_fin.tipo_baixa VALUES (3, 'CHEQUE', 'C')",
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

    double aberto(int titulo)
    {
        return rows(QStringLiteral("SELECT TALVO_FIN.PKG_TITULO_RECEBER.VALOR_ABERTO(%1, NULL) FROM DUAL").arg(titulo))
            .replace(u',', u'.')
            .toDouble();
    }

    void preparaDireta(qlonglong titulo)
    {
        const auto p = LeParametros(*db, 1);
        ASSERT_TRUE(p);
        EsvaziaTrabalho(*db);
        GravaLinhaTrabalho(*db, MontaLinhaTrabalho(LeTituloAberto(*db, titulo, hoje), *p, hoje, 2, false), 1);
    }
};

TEST_F(Liquidacao, AnOverdueTitleIsReadAtTheBaseDate)
{
    const TituloAberto t = LeTituloAberto(*db, 2, hoje);
    EXPECT_EQ(t.diasAtraso, 5);
    EXPECT_DOUBLE_EQ(t.valorAberto, 190.0);
    EXPECT_DOUBLE_EQ(t.multa, 3.8);
    EXPECT_DOUBLE_EQ(t.mora, 0.95);
    EXPECT_DOUBLE_EQ(t.valorAtualizado, 194.75);
    EXPECT_DOUBLE_EQ(t.abatimento, 10.0);
    const TituloAberto emDia = LeTituloAberto(*db, 1, hoje);
    EXPECT_EQ(emDia.diasAtraso, 0);
    EXPECT_DOUBLE_EQ(emDia.multa + emDia.mora, 0.0);
}

TEST_F(Liquidacao, AccountsResolveForTheCompanyOrTheCompanyItIsABranchOf)
{
    EXPECT_EQ(ResolveConta(*db, 3301, 1), QVariant(501));
    EXPECT_EQ(ResolveConta(*db, 3301, 2), QVariant(502));
    EXPECT_EQ(ResolveConta(*db, 4401, 1), QVariant(601));
    for (const QVariant& nenhuma : {QVariant(5501), QVariant(0), QVariant(), QVariant(9999)})
        EXPECT_TRUE(ResolveConta(*db, nenhuma, 1).isNull()) << nenhuma.toString().toStdString();
}

TEST_F(Liquidacao, AWorkRowStoresAnAccountOnlyBesideAnAmount)
{
    const auto p = LeParametros(*db, 1);
    ASSERT_TRUE(p);
    EXPECT_EQ(p->contaCA1, QVariant(3301));
    EXPECT_EQ(p->contaCA2, QVariant(5501));
    EXPECT_TRUE(p->contaCD2.isNull());
    EXPECT_FALSE(LeParametros(*db, 3));
    EsvaziaTrabalho(*db);
    GravaLinhaTrabalho(*db, MontaLinhaTrabalho(LeTituloAberto(*db, 2, hoje), *p, hoje, 2, false), 1);
    GravaLinhaTrabalho(*db, MontaLinhaTrabalho(LeTituloAberto(*db, 1, hoje), *p, hoje, 2, false), 1);
    EXPECT_EQ(rows("SELECT sequencial_titulo_receber, sequencial_movimento_bancario, sequencial_cheque_pre, valor_bruto, "
                   "valor_liquido, acrescimo1, acrescimo2, desconto1, desconto2, conta_acrescimo1, conta_acrescimo2, "
                   "conta_desconto1, conta_desconto2, TO_CHAR(data, 'HH24:MI') FROM work_recebimento "
                   "ORDER BY sequencial_titulo_receber"),
              "1|1|1|100|100|0|0|0|0|NULL|NULL|NULL|NULL|00:00;"
              "2|1|1|190|194,75|4,75|0|10|0|501|NULL|601|NULL|00:00");
    EsvaziaTrabalho(*db);
    EXPECT_EQ(rows("SELECT COUNT(*) FROM work_recebimento"), "0");
}

TEST_F(Liquidacao, OnlyMarkedTitlesOfAForbiddingSpeciesAreListed)
{
    exec("UPDATE talvo_fin.titulo_receber SET id_especie_cobranca = 2 WHERE sequencial_titulo_receber = 4");
    for (int t : {1, 2, 4})
        exec(QStringLiteral("INSERT INTO talvo.clausula_in (chave, numero) VALUES (1, %1)").arg(t));
    exec("INSERT INTO talvo.clausula_in (chave, numero) VALUES (2, 6)");
    EXPECT_EQ(TitulosProibidos(*db, 2), (QStringList{"1001", "1002"}));
    EXPECT_EQ(TitulosProibidos(*db, 3), QStringList{"2001"});
    EXPECT_TRUE(TitulosProibidos(*db, 1).isEmpty());
    EXPECT_EQ(MensagemProibidos({"1001", "1002"}),
              "O tipo de baixa selecionado não é permitido para a espécie de cobrança do(s) título(s): 1001, 1002!");
}

TEST_F(Liquidacao, ADirectSettlementPostsTheRowAsEditedAndItsReversalOpensTheTitle)
{
    preparaDireta(2);
    LinhaTrabalho l = LeLinhaTrabalho(*db, 2);
    EXPECT_EQ(l.contaCA1, QVariant(3301));
    l.desconto1 = 0;
    l.acrescimo2 = 1.25;
    l.contaCA2 = 3301;
    l.valorLiquido = 185.99;
    l.observacao = QStringLiteral("PAGO NO CAIXA");
    AtualizaLinhaTrabalho(*db, l, 1);
    const qlonglong id = LancaRecebimentoFatura(*db, 2);
    EXPECT_EQ(rows("SELECT sequencial_titulo_receber, codigo_tipo_baixa, valor_bruto, valor_liquido, acrescimo1, acrescimo2, "
                   "desconto1, desconto2, conta_acrescimo1, conta_acrescimo2, conta_desconto1, observacao "
                   "FROM talvo_fin.recebimento_fatura"),
              "2|2|190|185,99|4,75|1,25|0|0|501|501|NULL|PAGO NO CAIXA");
    EXPECT_DOUBLE_EQ(aberto(2), 0.0);
    EXPECT_FALSE(db->InTransaction());

    CancelaBaixa(*db, Lancamento::Fatura, id);
    EXPECT_FALSE(db->InTransaction());
    EXPECT_EQ(rows("SELECT COUNT(*) FROM talvo_fin.recebimento_fatura"), "0");
    EXPECT_DOUBLE_EQ(aberto(2), 190.0);
}

TEST_F(Liquidacao, PostingATitleWithoutAWorkRowWritesNothing)
{
    EsvaziaTrabalho(*db);
    try {
        LancaRecebimentoFatura(*db, 2);
        ADD_FAILURE() << "posted without a work row";
    } catch (const std::exception& e) {
        EXPECT_STREQ(e.what(), "Título sem baixa preparada.");
    }
    EXPECT_FALSE(db->InTransaction());
    EXPECT_EQ(rows("SELECT COUNT(*) FROM talvo_fin.recebimento_fatura"), "0");
}

TEST_F(Liquidacao, ReversalsAreCommittedEvenInsideAnOpenTransaction)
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
             "INSERT INTO talvo_fin.link_recebimento_cheque VALUES (3, 21)",
             "INSERT INTO talvo_fin.conversao_titulo_receber (sequencial_conversao, codigo_cliente) VALUES (4, 1)",
             "INSERT INTO talvo_fin.conversao_titulo_receber (sequencial_conversao, codigo_cliente) VALUES (5, 1)",
             "INSERT INTO talvo_fin.item_conversao_receber VALUES (4, 1, 'O', 100)",
             "INSERT INTO talvo_fin.item_conversao_receber VALUES (5, 6, 'O', 150.5)",
         })
        exec(sql);
    EXPECT_EQ(QString::number(aberto(1)) + '|' + QString::number(aberto(2)) + '|' + QString::number(aberto(6)), "0|0|0");

    // A title leaves the movement: the movement keeps the other's net value.
    db->StartTransaction();
    EXPECT_FALSE(RetiraTituloMovimento(*db, 7, 1));
    EXPECT_FALSE(db->InTransaction());
    db->StartTransaction();
    db->Rollback();
    EXPECT_EQ(rows("SELECT valor FROM talvo_fin.movimento_bancario"), "200");
    EXPECT_DOUBLE_EQ(aberto(1), 100.0);
    // The last title takes the movement with it.
    EXPECT_TRUE(RetiraTituloMovimento(*db, 7, 2));
    EXPECT_EQ(rows("SELECT COUNT(*) FROM talvo_fin.movimento_bancario"), "0");
    EXPECT_DOUBLE_EQ(aberto(2), 190.0);

    CancelaBaixa(*db, Lancamento::Cheque, 3);
    EXPECT_EQ(rows("SELECT (SELECT COUNT(*) FROM talvo_fin.cheque_pre) || '|' || "
                   "(SELECT COUNT(*) FROM talvo_fin.recebimento_titulo_cheque) || '|' || "
                   "(SELECT COUNT(*) FROM talvo_fin.link_recebimento_cheque) FROM DUAL"),
              "0|0|0");
    EXPECT_DOUBLE_EQ(aberto(6), 150.5);

    CancelaBaixa(*db, Lancamento::Conversao, 4);
    EXPECT_EQ(rows("SELECT sequencial_conversao FROM talvo_fin.conversao_titulo_receber"), "5");
    EXPECT_EQ(rows("SELECT sequencial_conversao || '-' || sequencial_titulo_receber FROM talvo_fin.item_conversao_receber"),
              "5-6");
    EXPECT_FALSE(db->InTransaction());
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
    CancelaBaixa(*db, Lancamento::Movimento, 7);
    EXPECT_EQ(rows("SELECT sequencial_movimento_bancario FROM talvo_fin.movimento_bancario"), "8");
    EXPECT_EQ(rows("SELECT sequencial_titulo_receber FROM talvo_fin.recebimento_titulo"), "6");
    EXPECT_DOUBLE_EQ(aberto(1), 100.0);
    EXPECT_DOUBLE_EQ(aberto(6), 0.0);
}

TEST_F(Liquidacao, WorkRowsArePrivateToTheSessionAndEmptyingThemCommitsNothing)
{
    preparaDireta(2);
    db->StartTransaction();
    exec("INSERT INTO talvo_fin.movimento_bancario (sequencial_movimento_bancario, valor) VALUES (9, 1)");
    EsvaziaTrabalho(*db);
    EXPECT_TRUE(db->InTransaction());
    preparaDireta(1);
    db->Rollback();
    EXPECT_EQ(rows("SELECT COUNT(*) FROM talvo_fin.movimento_bancario"), "0");

    preparaDireta(1);
    db->StartTransaction();
    db->Commit();
    EXPECT_EQ(rows("SELECT sequencial_titulo_receber FROM work_recebimento"), "1");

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

} // namespace
} // namespace talvo::test
