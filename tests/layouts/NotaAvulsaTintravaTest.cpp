// The Tintrava stand-alone form against golden pages written from its rows and columns:
// the product box from row 26 and the service box from row 42 filled side by side and
// carried to a second sheet, the discount line in the service box when there are
// services and in the product box when there are none, items in the order of their
// ids as numbers, the last product held back behind many services, observations, and
// the after-print block that stores the invoice's own number and leaves the counter.

#include "tests/layouts/NotaAvulsaPlanta.h"

#include "layouts/standalone/U_Impressao_Nota_Avulsa_Tintrava.h"
#include "platform/textprint/TRDprint.h"
#include "tests/support/PaginaEsperada.h"

#include <QRegularExpression>

#include <algorithm>

namespace talvo::test {
namespace {

using namespace textprint;

class NotaAvulsaTintrava : public NotaAvulsaPlanta {
protected:
    void produtos(int seq, int quantos)
    {
        for (int i = 1; i <= quantos; ++i)
            servico(seq, 101, QStringLiteral("PICANHA %1").arg(i));
        sql("UPDATE talvo_mat.item_nota_servico SET tipo = 'P' WHERE tipo IS NULL");
    }
    void servicos(int seq, int quantos)
    {
        for (int i = 1; i <= quantos; ++i)
            servico(seq, 101, QStringLiteral("FRETE REFRIGERADO %1").arg(i), "UN", "000", 1, 0, 1000, 1000, 0);
        sql("UPDATE talvo_mat.item_nota_servico SET tipo = 'S' WHERE tipo IS NULL");
    }
    void desconto(int seq)
    {
        sql(QStringLiteral("INSERT INTO talvo_mat.nota_saida_desconto (id_nota_saida_desconto, sequencial_nota_saida, tipo, "
                           "valor, percentual) VALUES (%1, %1, 'CO', 75, 5)")
                .arg(seq));
    }
    void reinicia()
    {
        TearDown();
        sink.deliveries.clear();
        sink.setupCount = 0;
        SetUp();
    }
    // The window's print dialog answered (or cancelled), then the run.
    void imprime(bool cancela = false)
    {
        respostas.answerPrint(cancela ? std::nullopt : std::optional(ui::PrintChoice{QStringLiteral("Matricial"), 1}));
        TRDprint rd;
        layouts::ImprimeNotaAvulsaTintrava(nullptr, &rd);
    }
    const std::vector<Page>& paginas() const { return trabalhos().at(0)->job.pages; }
    QString tudo() const
    {
        QString t;
        for (const Page& p : paginas())
            t += pageLines(p).join(u'\n') + u'\n';
        return t;
    }
};

void cabecalho(PaginaEsperada& p, const char* natureza)
{
    p.em(4, 63, "XX").em(3, 86, "007001");
    p.em(11, 1, natureza).em(11, 33, "5101");
    p.em(14, 2, "MERCADO CENTRAL").em(14, 63, "11.222.333/0001-81").em(14, 86, "14/12/2026");
    p.em(16, 2, "RUA A 10").em(16, 49, "CENTRO").em(16, 73, "01001-000").em(16, 86, "15/12/2026");
    p.em(18, 2, "SAO PAULO").em(18, 45, "1133334444").em(18, 59, "SP").em(18, 63, "110.042.490.114");
}

void produto(PaginaEsperada& p, int linha, int n)
{
    p.em(linha, 1, "   101").em(linha, 8, QStringLiteral("PICANHA %1").arg(n).leftJustified(38)).em(linha, 57, "000");
    p.em(linha, 62, "KG").em(linha, 65, "    002").em(linha, 74, "   30,0000").em(linha, 84, "    315,00").em(linha, 95, "12");
}

void linhaServico(PaginaEsperada& p, int linha, int n)
{
    p.em(linha, 5, QStringLiteral("FRETE REFRIGERADO %1").arg(n).leftJustified(38));
    p.em(linha, 50, "    001").em(linha, 65, "1.000,0000").em(linha, 74, "  1.000,00");
}

// Thirteen products, two services, a 5 % discount, two titles. Sheet 1: products 1 to
// 12 on rows 26 to 37, both services from row 42 (the discount line, last of the
// services, waits for the last sheet), each box carried, the boxes starred and the
// number without zeros. Sheet 2: both sums brought forward, product 13, the product
// box's empty line for the discount, the discount one line below the service line, the
// body observation, the service totals with the ISS, the footer, the group and the
// nature's tax observations. The block marks the invoice and renumbers its titles but
// leaves the company's counter.
TEST_F(NotaAvulsaTintrava, ProductsAndServicesCarryToASecondSheet)
{
    avulsa(1, 7001);
    sql("INSERT INTO talvo_ven.condicao_pagamento (sequencial_condicao_pagamento, descricao) VALUES (3, '30/60 DIAS')");
    sql("UPDATE talvo_mat.nota_saida SET sequencial_condicao_pagamento = 3, id_especie_cobranca = 1, "
        "observacoes_corpo = 'ENTREGA NA DOCA 3', observacoes_adicionais = 'NAO IMPRESSA' WHERE sequencial_nota_saida = 1");
    sql("UPDATE talvo_ven.item_grupo_icms SET observacao = 'ICMS DIFERIDO CONFORME RICMS'");
    produtos(1, 13);
    servicos(1, 2);
    desconto(1);
    titulo(1, 11, "1-1", "2027-02-10", 300);
    titulo(1, 12, "1-2", "2027-01-10", 300);
    icms(1, 1000, 120);
    sql("INSERT INTO talvo_fis.tributacao_saida (sequencial_tributacao_saida, sequencial_nota_saida, codigo_tipo_imposto, "
        "codigo_natureza_operacao, base_calculo, aliquota, imposto_debitado) VALUES (100, 1, 11, 5101, 2000, 2, 40)");
    const QString iss = QStringLiteral("ISS RECOLHIDO CONFORME LEI COMPLEMENTAR MUNICIPAL 116 DE 2003");
    sql("INSERT INTO talvo_mat.observacao_imposto (id_observacao_imposto, sequencial_natureza_operacao, "
        "codigo_tipo_imposto, observacao) VALUES (1, 5101, 11, '" + iss + "')");
    // Of another nature: not printed.
    sql("INSERT INTO talvo_mat.observacao_imposto (id_observacao_imposto, sequencial_natureza_operacao, "
        "codigo_tipo_imposto, observacao) VALUES (2, 5102, 11, 'OUTRA NATUREZA')");
    seleciona({1});
    imprime();
    ASSERT_EQ(trabalhos().size(), 1u);
    ASSERT_EQ(paginas().size(), 2u);
    EXPECT_EQ(paginas()[0].lines, 88);
    EXPECT_EQ(paginas()[0].columns, 166);
    EXPECT_EQ(paginas()[0].lpp, Oito);
    EXPECT_EQ(paginas()[0].pitch, S12cpp);
    EXPECT_EQ(sink.setupCount, 0);
    EXPECT_TRUE(trabalhos()[0]->settings.preview.Preview);

    PaginaEsperada p1(88);
    cabecalho(p1, "5101-VENDA DE PRODUCAO DO ESTA");
    p1.em(21, 1, "Condicao.:30/60 DIAS");
    p1.em(21, 28, "10/01/2027").em(21, 36, "       300,00").em(22, 28, "10/02/2027").em(22, 36, "       300,00");
    for (int i = 1; i <= 12; ++i)
        produto(p1, 25 + i, i);
    linhaServico(p1, 42, 1);
    linhaServico(p1, 43, 2);
    p1.em(38, 28, "A TRANSPORTAR....    3.780,00").em(44, 28, "A TRANSPORTAR....    2.000,00");
    p1.em(53, 86, "******").em(48, 86, "******");
    for (int linha : {58, 60})
        for (int coluna : {8, 24, 50, 70, 82})
            p1.em(linha, coluna, "******");
    p1.em(63, 4, QString(16, u'*')).em(63, 56, "*").em(63, 60, QString(8, u'*')).em(63, 75, QString(8, u'*'));
    p1.em(65, 4, QString(16, u'*')).em(65, 48, QString(16, u'*')).em(65, 70, "**").em(65, 75, QString(9, u'*'));
    p1.em(67, 10, "***").em(67, 20, "*****").em(67, 72, QString(7, u'*')).em(67, 85, QString(7, u'*'));
    p1.em(84, 87, "7001");
    confere(paginas()[0], p1);

    PaginaEsperada p2(88);
    cabecalho(p2, "5101-VENDA DE PRODUCAO DO");
    p2.em(26, 2, "DE TRANSPORTE ..... 3.780,00");
    produto(p2, 27, 13);
    p2.em(30, 7, "ENTREGA NA DOCA 3");
    p2.em(42, 2, "DE TRANSPORTE ..... 2.000,00");
    p2.em(44, 8, QStringLiteral("DESCONTO CONCEDIDO").leftJustified(38)).em(44, 65, "     5,00%").em(44, 74, "     75,00");
    p2.em(53, 84, "  2.000,00").em(48, 84, "     40,00");
    p2.em(58, 8, "1.000,00").em(58, 24, "120,00").em(58, 50, "0,00").em(58, 70, "0,00").em(58, 82, "4.095,00");
    p2.em(60, 8, "0,00").em(60, 24, "0,00").em(60, 50, "0,00").em(60, 70, "0,00").em(60, 82, "1.500,00");
    p2.em(63, 4, "TRANSPORTES RAPIDO LTDA").em(63, 56, "1").em(63, 75, "22333444000155");
    p2.em(65, 4, "AV B 200").em(65, 48, "CAMPINAS").em(65, 70, "SP").em(65, 75, "123456789");
    p2.em(67, 10, "12").em(67, 20, "CAIXAS").em(67, 72, "310,500").em(67, 85, "300,000");
    p2.em(70, 7, "ICMS DIFERIDO CONFORME RICMS");
    p2.em(71, 7, iss.left(46)).em(72, 7, iss.mid(46));
    p2.em(84, 87, "007001");
    confere(paginas()[1], p2);

    EXPECT_EQ(rows("SELECT situacao, nota_saida FROM talvo_mat.nota_saida WHERE sequencial_nota_saida = 1"), "I|7001");
    EXPECT_EQ(rows("SELECT numero_titulo FROM talvo_fin.titulo_receber ORDER BY sequencial_titulo_receber"), "7001-1;7001-2");
    EXPECT_EQ(rows("SELECT sequencia_nota FROM talvo_mat.nota_saida_sequencia WHERE codigo_empresa = 1"), "4711");
}

// Without services the discount prints in the product box with its percentage and value;
// item 9 comes before item 10; a seventh title is left off.
TEST_F(NotaAvulsaTintrava, WithoutServicesTheDiscountPrintsUnderTheProductsInIdOrder)
{
    avulsa(1, 7001);
    for (int id : {10, 9})
        sql(QStringLiteral("INSERT INTO talvo_mat.item_nota_servico (sequencial_item_nota_servico, sequencial_nota_saida, "
                           "codigo_produto, descricao, quantidade, valor_unitario, valor_total, icms, tipo, "
                           "codigo_situacao_tributaria, codigo_unidade_medida) VALUES (%1, 1, 101, 'ITEM %1', 1, 10, 10, 12, "
                           "'P', '000', 'KG')")
                .arg(id));
    desconto(1);
    for (int i = 1; i <= 7; ++i)
        titulo(1, 10 + i, QStringLiteral("1-%1").arg(i), QStringLiteral("2027-%1-10").arg(i, 2, 10, QLatin1Char('0')), 100 * i);
    seleciona({1});
    imprime();
    ASSERT_EQ(trabalhos().size(), 1u);
    ASSERT_EQ(paginas().size(), 1u);
    const QStringList l = pageLines(paginas()[0]);
    EXPECT_EQ(l[25].mid(7, 7), QStringLiteral("ITEM 9 "));
    EXPECT_EQ(l[26].mid(7, 7), QStringLiteral("ITEM 10"));
    EXPECT_EQ(l[27].mid(7), QStringLiteral("DESCONTO CONCEDIDO").leftJustified(66) + QStringLiteral("     5,00%     75,00"));
    // Condition line without a payment condition, then the six slots; each value's blanks
    // cover the last two digits of its date, as the form's cells lie.
    PaginaEsperada t(22);
    t.em(21, 1, "Condicao.:");
    const int celulas[6][3] = {{21, 28, 36}, {22, 28, 36}, {21, 51, 59}, {22, 51, 59}, {21, 74, 82}, {22, 74, 82}};
    for (int i = 0; i < 6; ++i)
        t.em(celulas[i][0], celulas[i][1], QStringLiteral("10/%1/2027").arg(i + 1, 2, 10, QLatin1Char('0')))
            .em(celulas[i][0], celulas[i][2], QStringLiteral("%1,00").arg(100 * (i + 1)).rightJustified(13));
    EXPECT_EQ(l[20], t.l[20]);
    EXPECT_EQ(l[21], t.l[21]);
    EXPECT_FALSE(tudo().contains(QStringLiteral("10/07/2027")));
}

// A service description of 100 characters: two rows at the first turn, the last ten at
// the next; on a services-only invoice the body observation follows in the service box.
TEST_F(NotaAvulsaTintrava, ALongServiceDescriptionGoesOnAtTheNextTurn)
{
    avulsa(1, 7001);
    const QString d = QString(45, u'A') + QString(45, u'B') + QString(10, u'C');
    servico(1, 101, d, "UN", "000", 1, 0, 1000, 1000, 0);
    sql("UPDATE talvo_mat.item_nota_servico SET tipo = 'S'");
    sql("UPDATE talvo_mat.nota_saida SET observacoes_corpo = 'ENTREGA NA DOCA 3' WHERE sequencial_nota_saida = 1");
    seleciona({1});
    imprime();
    ASSERT_EQ(trabalhos().size(), 1u);
    ASSERT_EQ(paginas().size(), 1u);
    const QStringList l = pageLines(paginas()[0]);
    // The total's leading blank covers the unit value's last digit, as the cells lie.
    EXPECT_EQ(l[41].mid(4), QString(45, u'A') + "    001" + QString(8, u' ') + "1.000,000" + "  1.000,00");
    EXPECT_EQ(l[42].mid(4), QString(45, u'B'));
    EXPECT_EQ(l[43].mid(4).trimmed(), QString(10, u'C'));
    EXPECT_EQ(l[45].mid(6), "ENTREGA NA DOCA 3");
    EXPECT_EQ(l[52].mid(83), "  1.000,00");
}

// One product and thirty services: the product waits while more than twelve services are
// left, the services go on sheet after sheet, then the product follows; every item prints
// once and the run ends.
TEST_F(NotaAvulsaTintrava, TheLastProductHeldBackForManyServicesStillPrints)
{
    avulsa(1, 7001);
    produtos(1, 1);
    servicos(1, 30);
    seleciona({1});
    imprime();
    ASSERT_EQ(trabalhos().size(), 1u);
    const QString t = tudo();
    EXPECT_EQ(t.count(QStringLiteral("PICANHA 1")), 1);
    for (int i = 1; i <= 30; ++i)
        EXPECT_EQ(t.count(QRegularExpression(QStringLiteral("FRETE REFRIGERADO %1\\b").arg(i))), 1) << i;
    EXPECT_EQ(rows("SELECT situacao FROM talvo_mat.nota_saida WHERE sequencial_nota_saida = 1"), "I");
}

// Where the observations from row 70 go: up to 48 characters whole in the page style,
// more in pieces of 45 at 12 characters per inch; the additional observations stand in
// for missing group observations; a failing nature query keeps what printed before it.
TEST_F(NotaAvulsaTintrava, ObservationsFromRow70)
{
    struct Caso {
        const char* nome;
        QString grupo, adicionais;
        bool quebraNatureza;
        std::vector<std::pair<int, QString>> linhas; // row, text from column 7
        TFonte estilo;
    } casos[] = {
        {"48 characters", QString(48, u'G'), QString(), false, {{70, QString(48, u'G')}, {71, "OBS NATUREZA"}}, TFonte()},
        {"49 characters", QString(45, u'G') + "HHHH", QString(), false,
         {{70, QString(45, u'G')}, {71, "HHHH"}, {72, "OBS NATUREZA"}}, comp12},
        {"additional", QString(), "ENTREGAR PELA MANHA", false, {{70, "ENTREGAR PELA MANHA"}, {71, "OBS NATUREZA"}}, TFonte()},
        {"nature query fails", "DIFERIDO", QString(), true, {{70, "DIFERIDO"}, {71, ""}}, TFonte()},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        reinicia();
        avulsa(1, 7001);
        produtos(1, 1);
        sql("UPDATE talvo_ven.item_grupo_icms SET observacao = " + (c.grupo.isEmpty() ? QStringLiteral("NULL") : "'" + c.grupo + "'"));
        if (!c.adicionais.isEmpty())
            sql("UPDATE talvo_mat.nota_saida SET observacoes_adicionais = '" + c.adicionais + "'");
        icms(1, 1000, 120);
        sql("INSERT INTO talvo_mat.observacao_imposto (id_observacao_imposto, sequencial_natureza_operacao, "
            "codigo_tipo_imposto, observacao) VALUES (1, 5101, 1, 'OBS NATUREZA')");
        if (c.quebraNatureza)
            sql("DROP TABLE talvo_mat.observacao_imposto");
        seleciona({1});
        imprime();
        ASSERT_EQ(trabalhos().size(), 1u);
        const Page& p = paginas()[0];
        const QStringList l = pageLines(p);
        for (const auto& [linha, texto] : c.linhas)
            EXPECT_EQ(l.value(linha - 1).mid(6), texto) << linha;
        ASSERT_GE(p.rows.size(), 70u);
        const auto celula = std::find_if(p.rows[69].cells.begin(), p.rows[69].cells.end(),
                                         [](const Cell& x) { return x.column == 7; });
        ASSERT_NE(celula, p.rows[69].cells.end());
        EXPECT_EQ(celula->style, c.estilo);
        EXPECT_EQ(rows("SELECT situacao FROM talvo_mat.nota_saida WHERE sequencial_nota_saida = 1"), "I");
    }
}

// The after-print block by the invoice's state: a pending invoice is marked with its own
// number and its titles, the counter untouched also without a row of its company; one
// already printed is left as it is. A cancelled dialog prints and writes nothing.
TEST_F(NotaAvulsaTintrava, TheBlockStoresTheInvoiceNumberAndLeavesTheCounter)
{
    struct Caso {
        const char* nome;
        const char* situacao;
        bool semContador, cancela;
        const char* nota, *titulo, *contador;
    } casos[] = {
        {"pending", "G", false, false, "I|7001", "7001-1", "4711"},
        {"no counter row", "G", true, false, "I|7001", "7001-1", ""},
        {"already printed", "I", false, false, "I|7001", "1-1", "4711"},
        {"dialog cancelled", "G", false, true, "G|7001", "1-1", "4711"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        reinicia();
        avulsa(1, 7001, 1, 1500, c.situacao);
        produtos(1, 1);
        titulo(1, 11, "1-1", "2027-01-10", 300);
        if (c.semContador)
            sql("DELETE FROM talvo_mat.nota_saida_sequencia");
        seleciona({1});
        imprime(c.cancela);
        EXPECT_EQ(sink.deliveries.empty(), c.cancela);
        EXPECT_EQ(rows("SELECT situacao, nota_saida FROM talvo_mat.nota_saida WHERE sequencial_nota_saida = 1"), c.nota);
        EXPECT_EQ(rows("SELECT numero_titulo FROM talvo_fin.titulo_receber"), c.titulo);
        EXPECT_EQ(rows("SELECT sequencia_nota FROM talvo_mat.nota_saida_sequencia WHERE codigo_empresa = 1"), c.contador);
    }
}

} // namespace
} // namespace talvo::test
