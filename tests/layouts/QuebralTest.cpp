// The Quebral form against golden pages written from its rows and columns: its own query
// over the window's id list, the number drawn under the lock before the invoice is
// composed, items carried over pages with starred boxes, the packaging declaration, the
// batch stock entries stamped afterwards.

#include "tests/layouts/NotaSaidaFixture.h"

#include "layouts/outgoing/U_Impressao_Nota_Saida_Quebral.h"
#include "platform/textprint/TRDprint.h"
#include "tests/support/PaginaEsperada.h"

namespace talvo::test {
namespace {

using namespace textprint;

class Quebral : public NotaSaidaFixture {
protected:
    void SetUp() override
    {
        NotaSaidaFixture::SetUp();
        sql("UPDATE talvo_ven.pedido SET observacao_nota = 'ENTREGA' || CHR(13) || CHR(10) || 'NA DOCA 3'");
        sql("UPDATE talvo_ven.romaneio SET nome_motorista = 'PEDRO ALVES' WHERE sequencial_romaneio = 7");
        sql("INSERT INTO talvo_ven.linha (sequencial_linha, descricao) VALUES (1, 'BOVINOS')");
        sql("UPDATE talvo_ven.produto SET sequencial_linha = 1 WHERE sequencial_produto = 1");
    }

    // `itens` rows of product 1 at 10,00 each; one load item of kind GE names the note (two
    // when `duasCargas`), and one of another kind does too.
    void notaQuebral(int seq, int numero, int itens, bool duasCargas = false, const char* situacao = "G")
    {
        nota(seq, numero, 10.0 * itens, situacao);
        for (int i = 0; i < itens; ++i)
            item(seq, 1, 10, 10);
        static int id = 0;
        for (const char* tipo : {"GE", duasCargas ? "EX" : "XX"})
            sql(QStringLiteral("INSERT INTO talvo_ven.item_romaneio (id_item_romaneio, sequencial_romaneio, "
                               "sequencial_nota_saida, sequencial_pedido, tipo_item) VALUES (%1, 7, %2, 50, '%3')")
                    .arg(++id)
                    .arg(seq)
                    .arg(QLatin1String(tipo)));
        icms(seq, 10.0 * itens, 1.2 * itens);
    }

    void imprime(const QString& lista)
    {
        janela().clausula_in = lista;
        layouts::ImprimeNotaSaidaQuebral(variavel());
    }

    static void cabecalho(PaginaEsperada& p)
    {
        p.em(2, 63, "XX");
        // The operation's code covers the end of its text.
        p.em(7, 2, "VENDA DE PRODUCAO DO ESTABELECIMENTO").em(7, 34, "5101");
        p.em(10, 2, "MERCADO CENTRAL LTDA").em(10, 64, "11.222.333/0001-81").em(10, 87, "14/12/2026");
        p.em(12, 2, "RUA A 10").em(12, 48, "CENTRO").em(12, 73, "01001-000").em(12, 87, "15/12/2026");
        p.em(14, 2, "SAO PAULO").em(14, 60, "SP").em(14, 64, "110042490114");
    }
    static void picanha(PaginaEsperada& p, int linha)
    {
        p.em(linha, 2, "101").em(linha, 8, "PICANHA BOVINA RESFRIADA/BOVINOS", comp17).em(linha, 48, "000");
        p.em(linha, 52, "KG").em(linha, 55, "  1,00").em(linha, 65, "   10,000000").em(linha, 79, "         10,00");
        p.em(linha, 92, "   0%");
    }
    static void pedido(PaginaEsperada& p)
    {
        p.em(39, 8, "Nr. Pedido: 5001").em(40, 78, "REG. SIF 4126 - MS.");
    }
};

// Seventeen items and the note's observation row: sixteen items on the first page, the
// amount carried with starred boxes, the last item on the second page under the amount
// brought, then the totals, the carrier, the declaration; four of five titles printed.
TEST_F(Quebral, SeventeenItemsCarryOverToASecondPage)
{
    notaQuebral(1, 3001, 17);
    sql("UPDATE talvo_mat.nota_saida SET observacoes = 'PEDIDO DE TESTE' WHERE sequencial_nota_saida = 1");
    for (int t = 1; t <= 5; ++t)
        titulo(1, 10 + t, QStringLiteral("3001-%1").arg(t), QStringLiteral("2027-0%1-14").arg(t), 100);
    // Batch stock entries: the order's are stamped, another order's are not.
    sql("INSERT INTO talvo_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, sequencial_produto) "
        "VALUES (500, 50, 1)");
    sql("INSERT INTO talvo_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, sequencial_produto) "
        "VALUES (600, 60, 1)");
    for (int i : {70, 71, 72})
        sql(QStringLiteral("INSERT INTO talvo_ven.conta_corrente_produto (sequencial_conta_corrente, "
                           "sequencial_produto) VALUES (%1, 1)")
                .arg(i));
    sql("INSERT INTO talvo_ven.item_pedido_lote (id_item_pedido_lote, sequencial_item_pedido, sequencial_conta_corrente) "
        "VALUES (1, 500, 70)");
    sql("INSERT INTO talvo_ven.item_pedido_lote (id_item_pedido_lote, sequencial_item_pedido, sequencial_conta_corrente) "
        "VALUES (2, 500, 71)");
    sql("INSERT INTO talvo_ven.item_pedido_lote (id_item_pedido_lote, sequencial_item_pedido, sequencial_conta_corrente) "
        "VALUES (3, 600, 72)");
    imprime(QStringLiteral("1"));
    EXPECT_TRUE(erros.isEmpty()) << erros.join(u'\n').toStdString();
    const auto jobs = trabalhos();
    ASSERT_EQ(jobs.size(), 1u);
    ASSERT_EQ(jobs[0]->job.pages.size(), 2u);
    EXPECT_EQ(jobs[0]->job.pages[0].columns, 98);
    EXPECT_EQ(jobs[0]->job.pages[0].lines, 66);
    EXPECT_EQ(jobs[0]->job.pages[0].pitch, S12cpp);
    EXPECT_EQ(sink.setupCount, 1);

    PaginaEsperada primeira(66);
    cabecalho(primeira);
    primeira.em(17, 2, "4712-1").em(17, 17, "14/01/2027").em(17, 31, "         100,00");
    primeira.em(18, 2, "4712-2").em(18, 17, "14/02/2027").em(18, 31, "         100,00");
    primeira.em(17, 50, "4712-3").em(17, 65, "14/03/2027").em(17, 78, "               100,00");
    primeira.em(18, 50, "4712-4").em(18, 65, "14/04/2027").em(18, 78, "               100,00");
    for (int linha = 21; linha <= 36; ++linha)
        picanha(primeira, linha);
    primeira.em(38, 28, "A TRANSPORTAR....    160,00");
    pedido(primeira);
    for (int linha : {42, 44})
        for (int coluna : {8, 24, 50, 70, 82})
            primeira.em(linha, coluna, "******");
    primeira.em(47, 4, "****************").em(47, 58, "**").em(47, 60, "********").em(47, 75, "***");
    primeira.em(49, 4, "****************").em(49, 48, "****************").em(49, 71, "***").em(49, 75, "*********");
    primeira.em(51, 10, "***").em(51, 20, "*****").em(51, 72, "*******").em(51, 85, "*******");
    confere(jobs[0]->job.pages[0], primeira);

    PaginaEsperada segunda(66);
    cabecalho(segunda);
    segunda.em(22, 1, "DE TRANSPORTE .....  160,00");
    picanha(segunda, 23);
    segunda.em(34, 2, "PEDIDO DE TESTE");
    pedido(segunda);
    segunda.em(42, 3, "170,00").em(42, 22, "20,40").em(42, 50, "0,00").em(42, 70, "0,00").em(42, 82, "170,00");
    segunda.em(44, 3, "0,00").em(44, 22, "0,00").em(44, 50, "0,00").em(44, 70, "0,00").em(44, 82, "170,00");
    segunda.em(47, 4, "TRANSPORTES RAPIDO LTDA - PEDRO ALVES", comp17).em(47, 58, "1").em(47, 60, "ABC1234");
    segunda.em(47, 75, "22.333.444/0001-55");
    segunda.em(49, 4, "AV B 200 ").em(49, 48, "CAMPINAS").em(49, 71, "SP").em(49, 75, "123456789");
    segunda.em(51, 10, "12").em(51, 20, "CAIXAS").em(51, 72, "  310,500").em(51, 85, "  300,000");
    const char* declaracao[] = {
        "Declaramos que o(s) produto(s) esta(ao) adequadamente embala",
        "do(s) e acondicionado(s) para suportar os riscos de carregam",
        "ento, transporte, descarga e transbordo conf. Legislacao em ",
        "vigor.Siga as instrucoes contidas no rotulo e bula. LOCAL DE",
        " DEVOLUCAO DE EMBALAGEM VAZIA: ROD. BR 163 KM 512, ZONA RURA",
        "L, QUEBRAL-MS, CEP 79100-000. AGENDE A DEVOLUCAO PELO FONE (",
        "67) 3321-4500.",
    };
    for (int i = 0; i < 7; ++i)
        segunda.em(53 + i, 2, declaracao[i], comp17);
    // The order's note observation over the declaration's second slice.
    segunda.em(54, 10, "ENTREGA NA DOCA 3");
    confere(jobs[0]->job.pages[1], segunda);

    EXPECT_EQ(rows("SELECT situacao, serie, nota_saida FROM talvo_mat.nota_saida WHERE sequencial_nota_saida = 1"),
              "I|1|4712");
    EXPECT_EQ(rows("SELECT sequencia_nota FROM talvo_mat.nota_saida_sequencia"), "4712");
    EXPECT_EQ(rows("SELECT sequencial_conta_corrente, documento FROM talvo_ven.conta_corrente_produto "
                   "ORDER BY sequencial_conta_corrente"),
              "70|4712;71|4712;72|NULL");
}

// Sixteen counted lines print on one page; an item whose observation runs past 55
// characters crosses the limit on three rows, printed whole before the page closes.
TEST_F(Quebral, PageLimits)
{
    notaQuebral(1, 3001, 16);
    imprime(QStringLiteral("1"));
    ASSERT_EQ(trabalhos().size(), 1u);
    ASSERT_EQ(trabalhos()[0]->job.pages.size(), 1u);
    EXPECT_EQ(pageLines(trabalhos()[0]->job.pages[0])[35].left(4), " 101");
    EXPECT_EQ(pageLines(trabalhos()[0]->job.pages[0])[36].trimmed(), QString());

    sink.deliveries.clear();
    const QString obs = QString(55, u'A') + QString(45, u'B');
    sql(QStringLiteral("UPDATE talvo_ven.produto SET observacao = '%1' WHERE sequencial_produto = 2").arg(obs));
    notaQuebral(2, 3002, 14);
    item(2, 2, 10, 10);
    item(2, 2, 10, 10);
    imprime(QStringLiteral("2"));
    ASSERT_EQ(trabalhos().size(), 1u);
    const auto& paginas = trabalhos()[0]->job.pages;
    ASSERT_EQ(paginas.size(), 2u);
    // Product 2 has no line and comes after product 1; its first row crosses the limit.
    const QStringList l = pageLines(paginas[0]);
    EXPECT_EQ(l[33].left(4), " 101");
    EXPECT_EQ(l[34].left(4), " 202");
    EXPECT_EQ(l[35].mid(6), QString(55, u'A'));
    EXPECT_EQ(l[36].mid(6), QString(45, u'B'));
    EXPECT_EQ(l[38].mid(27), "A TRANSPORTAR....    150,00");
    const QStringList m = pageLines(paginas[1]);
    EXPECT_EQ(m[21], "DE TRANSPORTE .....  150,00");
    EXPECT_EQ(m[22].left(4), " 202");
    EXPECT_EQ(m[23].mid(6), QString(55, u'A'));
}

// Numbering and the printed mark, case by case; two invoices listed out of order print in
// order of their stored numbers.
TEST_F(Quebral, NumberingAndSelection)
{
    const struct Caso {
        const char* nome;
        int controla;
        double inicial, sequencia;
        const char* situacaoPrimeira;
        bool duasCargas;
        const char* notas;
        double depois;
        const char* contador;
    } casos[] = {
        {"locked sequence", 0, 0, 4711, "G", false, "I|1|4712;I|1|4713", 4713, "4713"},
        {"printed before keeps its number", 0, 0, 4711, "I", false, "I|1|3001;I|1|4712", 4712, "4712"},
        {"never six zeros", 0, 0, 999999, "G", false, "I|1|1000001;I|1|1000002", 1000002, "1000002"},
        {"typed start, one number per invoice", 3, 700, 4711, "G", false, "I|U|3001;I|U|3002", 702, "4711"},
        {"two load items each", 0, 0, 4711, "G", true, "I|1|4712;I|1|4713", 4713, "4713"},
    };
    int seq = 0;
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        sink.deliveries.clear();
        sql(QStringLiteral("UPDATE talvo_mat.nota_saida_sequencia SET sequencia_nota = %1").arg(c.sequencia, 0, 'f', 0));
        const int a = ++seq, b = ++seq;
        notaQuebral(a, 3001, 2, c.duasCargas, c.situacaoPrimeira);
        notaQuebral(b, 3002, 2, c.duasCargas);
        janela().controla_formulario = c.controla;
        janela().numero_nota_inicial = c.inicial;
        imprime(QStringLiteral("%1,%2").arg(b).arg(a));
        EXPECT_TRUE(erros.isEmpty()) << erros.join(u'\n').toStdString();
        ASSERT_EQ(trabalhos().size(), 1u);
        EXPECT_EQ(trabalhos()[0]->job.pages.size(), 2u);
        EXPECT_EQ(rows(QStringLiteral("SELECT situacao, serie, nota_saida FROM talvo_mat.nota_saida "
                                      "WHERE sequencial_nota_saida IN (%1, %2) ORDER BY sequencial_nota_saida")
                           .arg(a)
                           .arg(b)),
                  QString::fromLatin1(c.notas));
        EXPECT_EQ(janela().numero_nota_inicial, c.depois);
        EXPECT_EQ(rows("SELECT sequencia_nota FROM talvo_mat.nota_saida_sequencia"), QString::fromLatin1(c.contador));
    }
}

// A rural property stands for the customer's address; without a carrier the form names the
// driver the load registered and shows the empty tax number's separators.
TEST_F(Quebral, RuralPropertyAndNoCarrier)
{
    sql("INSERT INTO talvo_agr.propriedade_rural (id_propriedade_rural, nome, endereco, cep, cidade, uf, "
        "inscricao_estadual) VALUES (1, 'FAZENDA BOA VISTA', 'ESTRADA 5', '79800-000', 'DOURADOS', 'MS', '283000111')");
    sql("UPDATE talvo_ven.romaneio SET nome_motorista = NULL, codigo_motorista = 1 WHERE sequencial_romaneio = 7");
    notaQuebral(1, 3001, 1);
    sql("UPDATE talvo_mat.nota_saida SET id_propriedade_rural = 1, sequencial_transportadora = NULL");
    imprime(QStringLiteral("1"));
    ASSERT_EQ(trabalhos().size(), 1u);
    const QStringList l = pageLines(trabalhos()[0]->job.pages[0]);
    PaginaEsperada p(66);
    p.em(12, 2, "FAZENDA BOA VISTA-ESTRADA 5").em(12, 48, " ").em(12, 73, "79800-000").em(12, 87, "15/12/2026");
    p.em(14, 2, "DOURADOS").em(14, 60, "MS").em(14, 64, "283000111");
    p.em(47, 4, "O PROPRIO - VENDEDOR", comp17).em(47, 58, "1").em(47, 60, "ABC1234").em(47, 75, "../-");
    for (int linha : {12, 14, 47})
        EXPECT_EQ(semBrancosFinais(l[linha - 1]), semBrancosFinais(p.l[linha - 1])) << linha;
}

// Titles in another index print converted on the issue date.
TEST_F(Quebral, InstallmentsInAnIndex)
{
    sql("INSERT INTO talvo_fin.indice (codigo_indice, descricao) VALUES (2, 'DOLAR')");
    sql("INSERT INTO talvo_fin.cotacao_indice (codigo_indice, data, valor) VALUES (2, DATE '2026-12-14', 5.5)");
    notaQuebral(1, 3001, 1);
    titulo(1, 11, QStringLiteral("3001-1"), QStringLiteral("2027-01-14"), 100);
    sql("UPDATE talvo_fin.titulo_receber SET codigo_indice = 2");
    imprime(QStringLiteral("1"));
    ASSERT_EQ(trabalhos().size(), 1u);
    EXPECT_EQ(pageLines(trabalhos()[0]->job.pages[0])[16].mid(30), "         550,00");
}

// The third invoice fails while it is numbered: the first two stay printed and numbered,
// the third's page leaves the job and its number goes back, the error reaches the caller.
TEST_F(Quebral, AnErrorOnTheThirdInvoiceKeepsTheFirstTwo)
{
    for (int seq = 1; seq <= 3; ++seq)
        notaQuebral(seq, 3000 + seq, 1);
    titulo(3, 31, QStringLiteral("3003-1"), QStringLiteral("2027-01-14"), 10);
    // A title number that the new form number makes too long for its column.
    sql("UPDATE talvo_fin.titulo_receber SET numero_titulo = '9-123456789012345678' WHERE sequencial_nota_saida = 3");
    janela().clausula_in = QStringLiteral("1,2,3");
    EXPECT_ANY_THROW(layouts::ImprimeNotaSaidaQuebral(variavel()));
    const auto jobs = trabalhos();
    ASSERT_EQ(jobs.size(), 1u);
    EXPECT_EQ(jobs[0]->job.pages.size(), 2u);
    EXPECT_EQ(rows("SELECT sequencial_nota_saida, situacao, nota_saida FROM talvo_mat.nota_saida "
                   "WHERE sequencial_nota_saida <= 3 ORDER BY 1"),
              "1|I|4712;2|I|4713;3|G|3003");
    EXPECT_EQ(rows("SELECT sequencia_nota FROM talvo_mat.nota_saida_sequencia"), "4713");
    EXPECT_FALSE(janela().RDprint3->jobOpen());
}

TEST_F(Quebral, NothingToPrintOrCancelledSetupWritesNothing)
{
    notaQuebral(1, 3001, 2);
    imprime(QString());
    EXPECT_EQ(sink.setupCount, 0);
    sink.onSetup = [](TRDprint&) { return false; };
    imprime(QStringLiteral("1"));
    EXPECT_TRUE(erros.isEmpty());
    EXPECT_TRUE(trabalhos().empty());
    EXPECT_EQ(rows("SELECT situacao, nota_saida FROM talvo_mat.nota_saida WHERE sequencial_nota_saida = 1"), "G|3001");
    EXPECT_EQ(rows("SELECT sequencia_nota FROM talvo_mat.nota_saida_sequencia"), "4711");
}

} // namespace
} // namespace talvo::test
