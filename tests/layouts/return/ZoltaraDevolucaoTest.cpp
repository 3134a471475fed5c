// The Zoltara return invoices against golden pages written from the form's rows and
// columns: the widened 17-pitch page, the carry-over, the number drawn and stored
// before the print, and the second edition's item columns.

#include "tests/layouts/return/DevolucaoFixture.h"

#include "layouts/return/U_ImpressaoNotaDevolucaoZoltaraNovo.h"
#include "layouts/return/U_Impressao_Nota_Devolucao_Zoltara.h"
#include "platform/textprint/Destination.h"
#include "tests/support/PaginaEsperada.h"

namespace talvo::test {
namespace {

using namespace textprint;

class ZoltaraDevolucao : public DevolucaoFixture {
protected:
    void devolucaoCom(int id, int itens, const char* situacao = "A", const char* situacaoNota = "A")
    {
        devolucao(id, 300 + id, situacao, situacaoNota);
        icms(id, 1100, 132);
        for (int i = 0; i < itens; ++i)
            item(id, 11, 1, 2, 2, 10);
    }

    static void cabecalho(PaginaEsperada& p, const QString& numero, const QString& cep)
    {
        p.em(3, 112, "X").em(3, 130, numero);
        p.em(8, 24, "DEVOLUCAO DE VENDA DE PRO").em(8, 50, "1202");
        p.em(11, 24, "1- MERCADO CENTRAL LTDA").em(11, 101, "11222333000181").em(11, 126, "14/12/2026");
        p.em(13, 24, "RUA A 10").em(13, 81, "CENTRO").em(13, 109, cep).em(13, 126, "15/12/2026");
        p.em(15, 24, "SAO PAULO").em(15, 75, "1133334444").em(15, 92, "SP").em(15, 102, "110042490114");
    }
    static void itemZoltara(PaginaEsperada& p, int l)
    {
        p.ate(l, 30, "101").em(l, 33, "PICANHA BOVINA RESFRIADA").em(l, 89, "000").ate(l, 104, "2,000");
        p.ate(l, 116, "10,00").ate(l, 132, "20,00").ate(l, 137, "12%");
    }
    static void fechamento(PaginaEsperada& p, const QString& numero)
    {
        p.ate(41, 38, "1.100,00").ate(41, 55, "132,00").em(41, 72, "0,00").em(41, 94, "0,00").ate(41, 125, "1.500,00");
        p.ate(43, 38, "45,50").em(43, 52, "0,00").em(43, 94, "0,00").ate(43, 125, "1.545,50");
        p.em(46, 24, "TRANSPORTES RAPIDO LTDA").em(46, 91, "1").em(46, 109, "SP").em(46, 114, "22333444000155");
        p.em(48, 24, "AV B 200").em(48, 81, "CAMPINAS");
        p.em(50, 30, "0").em(50, 46, "CAIXAS").ate(50, 110, "310,500").ate(50, 127, "300,000");
        p.em(53, 78, "CODIGO DO POSTO FISCAL: 0457").em(64, 124, numero);
    }
};

// 25 items make a page estimate of 2: after the 19th the carried total closes the first
// page with the asterisk boxes, the second opens with it and holds items 20 to 25.
TEST_F(ZoltaraDevolucao, AReturnOfTwentyFiveItemsIsCarriedToASecondPage)
{
    devolucaoCom(1, 25);
    seleciona({1});
    layouts::ImprimeNotaDevolucaoZoltara(nullptr, &rd);
    const auto jobs = trabalhos();
    ASSERT_EQ(jobs.size(), 1u);
    ASSERT_EQ(jobs[0]->job.pages.size(), 2u);
    const Page& primeira = jobs[0]->job.pages[0];
    EXPECT_EQ(primeira.lines, 68);
    EXPECT_EQ(primeira.columns, 137);
    EXPECT_EQ(primeira.pitch, S17cpp);
    EXPECT_EQ(primeira.lpp, Oito);
    EXPECT_EQ(sink.setupCount, 0);

    PaginaEsperada p1(68);
    cabecalho(p1, "4712", "01001-000");
    for (int l = 19; l <= 37; ++l)
        itemZoltara(p1, l);
    p1.em(38, 32, "A TRANSPORTAR....    380,00");
    for (int c : {24, 52, 72, 94, 114})
        p1.em(41, c, "******");
    for (int c : {24, 52, 94, 114})
        p1.em(43, c, "******");
    p1.em(46, 24, "****************").em(46, 109, "***").em(46, 114, "********");
    p1.em(48, 24, "****************").em(48, 81, "*******").em(48, 114, "*********");
    p1.em(50, 30, "***").em(50, 46, "*****").em(50, 64, "DIVERSAS").em(50, 102, "*******").em(50, 119, "*******");
    p1.em(53, 78, "CODIGO DO POSTO FISCAL: 0457").em(64, 124, "4712");
    confere(primeira, p1);

    PaginaEsperada p2(68);
    cabecalho(p2, "4712", "01001--00");
    p2.em(19, 32, "DE TRANSPORTE .....  380,00");
    for (int l = 20; l <= 25; ++l)
        itemZoltara(p2, l);
    fechamento(p2, "4712");
    confere(jobs[0]->job.pages[1], p2);
    EXPECT_EQ(rows("SELECT situacao, numero_nota_entrada FROM talvo_ven.devolucao_cliente WHERE id_devolucao_cliente = 1"),
              "I|4712");
    EXPECT_EQ(rows("SELECT sequencia_nota FROM talvo_mat.nota_saida_sequencia"), "4712");
}

// 20 item lines make a page estimate of 1: the items fill rows 19 to 38 and the return's
// observation, printed after them on rows 36 to 38, wins the columns it shares with them.
TEST_F(ZoltaraDevolucao, TwentyItemLinesShareTheObservationRows)
{
    devolucaoCom(1, 20);
    sql(QStringLiteral("UPDATE talvo_ven.devolucao_cliente SET observacao = '%1' WHERE id_devolucao_cliente = 1")
            .arg(QString(80, u'O') + QString(80, u'P') + QString(80, u'Q')));
    seleciona({1});
    layouts::ImprimeNotaDevolucaoZoltara(nullptr, &rd);
    const auto jobs = trabalhos();
    ASSERT_EQ(jobs.size(), 1u);
    ASSERT_EQ(jobs[0]->job.pages.size(), 1u);
    PaginaEsperada p(68);
    cabecalho(p, "4712", "01001-000");
    for (int l = 19; l <= 38; ++l)
        itemZoltara(p, l);
    p.em(36, 33, QString(80, u'O')).em(37, 33, QString(80, u'P')).em(38, 33, QString(80, u'Q'));
    fechamento(p, "4712");
    confere(jobs[0]->job.pages[0], p);
}

// The number rules by status: a printed return keeps its number and writes nothing; a
// cancelled entry note draws a number that is not stored; a drawn number whose last six
// digits are zeros moves on by one; a company without a counter starts at 1.
TEST_F(ZoltaraDevolucao, TheNumberIsDrawnAndStoredBeforeThePrint)
{
    struct Caso {
        const char* situacao;
        const char* situacaoNota;
        const char* contador; // NULL: no counter row
        const char* impresso;
        const char* devolucao;
        const char* contadorDepois;
    };
    const Caso casos[] = {
        {"A", "A", "4711", "4712", "I|4712", "4712"},
        {"I", "A", "4711", "301", "I|NULL", "4711"},
        {"A", "C", "4711", "4712", "A|NULL", "4711"},
        {"A", "I", "4711", "4712", "A|NULL", "4711"},
        {"A", "A", "999999", "000001", "I|1000001", "1000001"},
        {"A", "A", nullptr, "1", "I|1", "1"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.situacao) + c.situacaoNota + (c.contador ? c.contador : "-"));
        sql("DELETE FROM talvo_ven.devolucao_cliente_item");
        sql("DELETE FROM talvo_ven.devolucao_cliente WHERE id_devolucao_cliente = 1");
        sql("DELETE FROM talvo_mat.nota_entrada WHERE sequencial_nota_entrada = 1");
        sql("DELETE FROM talvo_mat.tributacao_entrada WHERE sequencial_nota_entrada = 1");
        sql("DELETE FROM talvo_ven.devolucao_cliente_nota WHERE id_devolucao_cliente = 1");
        sql("DELETE FROM talvo_mat.nota_saida_sequencia");
        if (c.contador)
            sql(QStringLiteral("INSERT INTO talvo_mat.nota_saida_sequencia (codigo_empresa, sequencia_nota) VALUES (1, %1)")
                    .arg(QLatin1String(c.contador)));
        sink.deliveries.clear();
        devolucaoCom(1, 1, c.situacao, c.situacaoNota);
        seleciona({1});
        layouts::ImprimeNotaDevolucaoZoltara(nullptr, &rd);
        ASSERT_EQ(trabalhos().size(), 1u);
        PaginaEsperada p(68);
        cabecalho(p, c.impresso, "01001-000");
        itemZoltara(p, 19);
        fechamento(p, c.impresso);
        confere(trabalhos()[0]->job.pages[0], p);
        EXPECT_EQ(rows("SELECT situacao, numero_nota_entrada FROM talvo_ven.devolucao_cliente "
                       "WHERE id_devolucao_cliente = 1"),
                  c.devolucao);
        EXPECT_EQ(rows("SELECT sequencia_nota FROM talvo_mat.nota_saida_sequencia"), c.contadorDepois);
        EXPECT_FALSE(db->InTransaction());
    }
}

// Returns print in the order of their entry-note numbers, each starting its own count;
// the second edition's item columns, and the entry note's rural property for the address.
TEST_F(ZoltaraDevolucao, TheSecondEditionPrintsTheItemIpiAndTheEntryNotesProperty)
{
    sql("INSERT INTO talvo_coop.propriedade_rural (id_propriedade_rural, endereco, bairro, cidade, cep, uf, cnpj, "
        "inscricao_estadual, telefone) VALUES (8, 'SITIO BOA VISTA', 'RURAL', 'ITU', '13300000', 'SP', "
        "'99888777000166', '5544332211', '1140001000')");
    devolucaoCom(2, 1);
    devolucaoCom(1, 1);
    sql("UPDATE talvo_mat.nota_entrada SET id_propriedade_rural = 8 WHERE sequencial_nota_entrada = 2");
    sql("UPDATE talvo_ven.item_saida_produto SET aliquota_ipi = 5, valor_ipi = 1.5 WHERE sequencial_nota_saida = 11 "
        "AND sequencial_produto = 1");
    seleciona({2, 1});
    layouts::ImprimeNotaDevolucaoZoltaraNovo(nullptr, &rd);
    const auto jobs = trabalhos();
    ASSERT_EQ(jobs.size(), 1u);
    ASSERT_EQ(jobs[0]->job.pages.size(), 2u);
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        const QString numero = i == 0 ? "4712" : "4713";
        PaginaEsperada p(68);
        cabecalho(p, numero, "01001-000");
        if (i == 1) {
            p.em(11, 101, "99888777000166").em(13, 24, "SITIO BOA VISTA").em(13, 81, "RURAL ").em(13, 109, "13300000 ");
            p.em(15, 24, "ITU      ").em(15, 75, "1140001000").em(15, 102, "5544332211  ");
        }
        p.ate(19, 30, "101").em(19, 33, "PICANHA BOVINA RESFRIADA").em(19, 80, "000").ate(19, 97, "2,000");
        // Cells that overlap: the later one, blanks and all, wins the shared columns.
        p.em(19, 96, "     10,00").ate(19, 121, "20,00").ate(19, 125, "12%").em(19, 127, " 5%").em(19, 129, "     1,50");
        fechamento(p, numero);
        confere(jobs[0]->job.pages[size_t(i)], p);
    }
    // Entry note 301 (return 1) before 302 (return 2).
    EXPECT_EQ(rows("SELECT id_devolucao_cliente, numero_nota_entrada FROM talvo_ven.devolucao_cliente "
                   "WHERE id_devolucao_cliente IN (1, 2) ORDER BY 1"),
              "1|4712;2|4713");
}

} // namespace
} // namespace talvo::test
