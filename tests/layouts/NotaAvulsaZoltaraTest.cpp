// The two Zoltara stand-alone forms against golden pages written from their rows and
// columns (cells to column 137): the first installment in the header, the items carried
// with "A TRANSPORTAR" and "DE TRANSPORTE", ICMS-group observations among the items, the
// rural property's address, and the number drawn and committed before the invoice prints.

#include "tests/layouts/NotaAvulsaPlanta.h"

#include "layouts/standalone/U_ImpressaoNotaAvulsaZoltaraNovo.h"
#include "layouts/standalone/U_Impressao_Nota_Avulsa_Zoltara.h"
#include "platform/db/Query.h"
#include "platform/textprint/TRDprint.h"
#include "standalone_invoice/U_Nota_Avulsa.h"
#include "tests/support/PaginaEsperada.h"

namespace talvo::test {
namespace {

using namespace textprint;

using Layout = void (*)(void*, void*);

class NotaAvulsaZoltara : public NotaAvulsaPlanta {
protected:
    void SetUp() override
    {
        NotaAvulsaPlanta::SetUp();
        sql("UPDATE talvo.config_talvo SET controla_formulario = 1");
    }
    void imprime(Layout layout)
    {
        TRDprint rd;
        layout(nullptr, &rd);
    }
    const std::vector<Page>& paginas() const { return trabalhos().at(0)->job.pages; }
};

// Both editions' header; the continuation page formats the post code and has no
// installment line.
void cabecalho(PaginaEsperada& p, const QString& numero, const QString& cep)
{
    p.em(3, 130, numero).em(3, 104, "X");
    p.em(8, 24, "VENDA DE PRODUCAO DO ESTA").em(8, 50, "5101");
    p.em(11, 24, "1- MERCADO CENTRAL LTDA").em(11, 101, "11222333000181").em(11, 126, "14/12/2026");
    p.em(13, 24, "RUA A 10").em(13, 81, "CENTRO").em(13, 109, cep).em(13, 126, "15/12/2026");
    p.em(15, 24, "SAO PAULO").em(15, 75, "1133334444").em(15, 92, "SP").em(15, 102, "110042490114");
}

void itemZoltara(PaginaEsperada& p, int linha, int n)
{
    p.em(linha, 24, "    101").em(linha, 89, "000").em(linha, 93, "KG").em(linha, 95, "      2,00");
    p.em(linha, 105, "       30,00").em(linha, 120, "     315,00").em(linha, 133, "  12%");
    p.em(linha, 33, QStringLiteral("PICANHA %1").arg(n));
}

void asteriscos(PaginaEsperada& p)
{
    for (int coluna : {24, 52, 72, 94, 115})
        p.em(41, coluna, "******");
    for (int coluna : {24, 52, 94, 115})
        p.em(43, coluna, "******");
    p.em(46, 24, QString(16, u'*')).em(46, 95, "***").em(46, 114, QString(8, u'*'));
    p.em(48, 24, QString(16, u'*')).em(48, 81, QString(7, u'*')).em(48, 114, QString(9, u'*'));
    p.em(50, 30, "***").em(50, 46, "*****").em(50, 83, QString(7, u'*')).em(50, 102, QString(7, u'*'));
    p.em(50, 119, QString(7, u'*'));
}

// The closing cells in the order the form writes them: the later cell wins at row 41
// (columns 102 and 105) and row 43 (94 and 105).
void fechamento(PaginaEsperada& p, const QString& numero)
{
    p.ate(41, 38, "1.000,00").ate(41, 55, "120,00").ate(41, 86, "0,00").em(41, 102, "           0,00");
    p.em(41, 105, "             1.500,00");
    p.ate(43, 38, "0,00").em(43, 52, "0,00").em(43, 94, "        0,00").em(43, 105, "             1.500,00");
    p.em(46, 24, "TRANSPORTES RAPIDO LTDA").em(46, 91, "1").em(46, 109, "SP").em(46, 114, "22333444000155");
    p.em(48, 24, "AV B 200").em(48, 81, "CAMPINAS").em(48, 114, "123456789");
    p.em(50, 30, "12").em(50, 46, "CAIXAS").em(50, 64, "DIVERSAS").em(50, 102, "  310,500").em(50, 119, "  300,000");
    p.em(53, 78, "CODIGO DO POSTO FISCAL: 0457");
    p.em(64, 124, numero);
}

// 15 one-row items: 14 on rows 19 to 32 and the carried total on row 34, the carried
// page's boxes in asterisks; page 2 brings the total forward on row 18 and prints the
// 15th item on row 19. The number was drawn, stored and committed with the titles.
TEST_F(NotaAvulsaZoltara, TheFirstEditionCarriesItsItemsToASecondPage)
{
    avulsa(1, 0);
    sql("UPDATE talvo_fin.cliente SET cep = '01001000' WHERE codigo_cliente = 1");
    sql("UPDATE talvo_mat.nota_saida SET observacoes_corpo = '" + QString(80, u'O') + "ENTREGA NA DOCA 3' "
        "WHERE sequencial_nota_saida = 1");
    for (int i = 1; i <= 15; ++i)
        servico(1, 101, QStringLiteral("PICANHA %1").arg(i));
    icms(1, 1000, 120);
    titulo(1, 1, "1-1", "2027-01-14", 1500);
    titulo(1, 2, "1-2", "2027-02-14", 1500);
    seleciona({1});
    imprime(layouts::ImprimeNotaAvulsaZoltara);
    ASSERT_EQ(trabalhos().size(), 1u);
    ASSERT_EQ(paginas().size(), 2u);
    EXPECT_EQ(paginas()[0].lines, 68);
    EXPECT_EQ(paginas()[0].columns, 137);
    EXPECT_EQ(paginas()[0].pitch, S17cpp);
    EXPECT_EQ(sink.setupCount, 0);

    PaginaEsperada p1(68);
    cabecalho(p1, "4712", "01001000");
    p1.em(16, 45, "Titulo : 4712-1  VENC : 14/01/2027 Valor : 1500");
    for (int i = 1; i <= 14; ++i)
        itemZoltara(p1, 18 + i, i);
    p1.em(34, 32, "A TRANSPORTAR....    4.410,00");
    asteriscos(p1);
    p1.em(50, 64, "DIVERSAS").em(53, 78, "CODIGO DO POSTO FISCAL: 0457").em(64, 124, "4712");
    confere(paginas()[0], p1);

    PaginaEsperada p2(68);
    cabecalho(p2, "4712", "01001-000");
    p2.em(18, 32, "DE TRANSPORTE .....  4.410,00");
    itemZoltara(p2, 19, 15);
    p2.em(35, 33, QString(80, u'O')).em(36, 33, "ENTREGA NA DOCA 3");
    fechamento(p2, "4712");
    confere(paginas()[1], p2);

    EXPECT_EQ(rows("SELECT situacao, nota_saida, uf FROM talvo_mat.nota_saida WHERE sequencial_nota_saida = 1"), "I|4712|SP");
    EXPECT_EQ(rows("SELECT numero_titulo FROM talvo_fin.titulo_receber ORDER BY 1"), "4712-1;4712-2");
    EXPECT_EQ(rows("SELECT sequencia_nota FROM talvo_mat.nota_saida_sequencia WHERE codigo_empresa = 1"), "4712");
}

// The newer edition over a rural property (a quote in its address, no district, no
// registration of its own, no tax number): the property's values stand for the client's,
// the client's tax number stays. Item 2 has no ICMS rate; the group's 60-character
// observation takes an empty row and two pieces in comp17. The form is not controlled:
// the stored number prints (its last six digits) and nothing is written.
TEST_F(NotaAvulsaZoltara, TheNewerEditionPrintsThePropertyAndTheGroupObservation)
{
    sql("UPDATE talvo.config_talvo SET controla_formulario = 0");
    avulsa(1, 1234567);
    sql("INSERT INTO talvo_coop.propriedade_rural (id_propriedade_rural, endereco, inscricao_produtor, cidade, cep, uf) "
        "VALUES (9, 'SITIO OLHO D''AGUA', 'P-123', 'ITU', '13300000', 'SP')");
    const QString observacao = QString(55, u'G') + QStringLiteral("FINAL");
    sql("UPDATE talvo_ven.item_grupo_icms SET observacao = '" + observacao + "'");
    servico(1, 101, QStringLiteral("PICANHA"));
    servico(1, 101, QStringLiteral("ALCATRA"));
    sql("UPDATE talvo_mat.item_nota_servico SET icms = NULL, ipi = 5, ipi_valor = 15.75 WHERE descricao = 'ALCATRA'");
    icms(1, 1000, 120);
    seleciona({1});
    standalone_invoice::TF_Nota_Avulsa janela;
    janela.id_propriedade = 9;
    standalone_invoice::F_Nota_Avulsa = &janela;
    imprime(layouts::ImprimeNotaAvulsaZoltaraNovo);
    standalone_invoice::F_Nota_Avulsa = nullptr;
    ASSERT_EQ(trabalhos().size(), 1u);
    ASSERT_EQ(paginas().size(), 1u);
    EXPECT_EQ(paginas()[0].columns, 137);

    PaginaEsperada p(68);
    p.em(3, 130, "234567").em(3, 104, "X");
    p.em(8, 24, "VENDA DE PRODUCAO DO ESTA").em(8, 50, "5101");
    p.em(11, 24, "1- MERCADO CENTRAL LTDA").em(11, 101, "11222333000181").em(11, 126, "14/12/2026");
    p.em(13, 24, "SITIO OLHO D'AGUA").em(13, 81, ".").em(13, 109, "13300000").em(13, 126, "15/12/2026");
    p.em(15, 24, "ITU").em(15, 75, "1133334444").em(15, 92, "SP").em(15, 102, "P-123");
    // Unit and quantity both start at 88, the unit value inside the quantity's width, the
    // IPI value on the IPI rate's last column.
    const auto item = [&p](int linha, const char* nome, const char* icms, const char* ipi, const char* valorIpi) {
        p.em(linha, 24, "    101").em(linha, 80, "000").em(linha, 88, "KG").em(linha, 88, "      2,00");
        p.em(linha, 96, "       30,00").em(linha, 111, "     315,00").em(linha, 123, icms).em(linha, 127, ipi);
        p.em(linha, 129, valorIpi).em(linha, 33, nome);
    };
    item(19, "PICANHA", "12%", " 0%", "     0,00");
    item(20, "ALCATRA", "  %", " 5%", "    15,75");
    p.em(22, 24, QString(55, u'G'), comp17).em(23, 24, "FINAL", comp17);
    fechamento(p, "234567");
    confere(paginas()[0], p);

    EXPECT_EQ(rows("SELECT situacao, nota_saida FROM talvo_mat.nota_saida WHERE sequencial_nota_saida = 1"), "G|1234567");
    EXPECT_EQ(rows("SELECT sequencia_nota FROM talvo_mat.nota_saida_sequencia WHERE codigo_empresa = 1"), "4711");
}

// The number by the configuration and the invoice's state, with the rows written: drawn
// only with the form controlled (1) and the invoice not yet printed; a number whose last
// six digits are zeros moves on; a company without a counter row starts at 1 and gets its
// row; otherwise the stored number prints and nothing changes.
TEST_F(NotaAvulsaZoltara, TheNumberComesFromTheCounterOrTheInvoice)
{
    struct Caso {
        const char* nome;
        const char* controla; // SQL value
        int empresa;
        int contador;
        int armazenado;
        const char* situacao;
        const char* impresso;
        const char* nota;     // situacao|nota_saida after the run
        const char* contadores;
    };
    const Caso casos[] = {
        {"drawn", "1", 1, 4711, 0, "G", "4712", "I|4712", "1|4712"},
        {"six zeros skipped", "1", 1, 999999, 0, "G", "000001", "I|1000001", "1|1000001"},
        {"no counter row", "1", 5, 4711, 0, "G", "1", "I|1", "1|4711;5|1"},
        {"already printed", "1", 1, 4711, 321, "I", "321", "I|321", "1|4711"},
        {"not controlled", "0", 1, 4711, 5000, "G", "5000", "G|5000", "1|4711"},
        {"several forms", "2", 1, 4711, 5000, "G", "5000", "G|5000", "1|4711"},
        {"unset configuration", "NULL", 1, 4711, 1234567, "G", "234567", "G|1234567", "1|4711"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        sql("DELETE FROM talvo_mat.nota_saida WHERE sequencial_nota_saida = 1");
        sql("DELETE FROM talvo_mat.nota_saida_sequencia WHERE codigo_empresa IN (1, 5)");
        sql(QStringLiteral("INSERT INTO talvo_mat.nota_saida_sequencia VALUES (1, %1)").arg(c.contador));
        sql(QStringLiteral("UPDATE talvo.config_talvo SET controla_formulario = %1").arg(QLatin1String(c.controla)));
        sink.deliveries.clear();
        avulsa(1, c.armazenado, c.empresa, 1500.0, c.situacao);
        seleciona({1});
        imprime(layouts::ImprimeNotaAvulsaZoltara);
        ASSERT_EQ(trabalhos().size(), 1u);
        const QStringList linhas = pageLines(paginas()[0]);
        EXPECT_EQ(linhas.value(2).mid(129), c.impresso);
        EXPECT_EQ(linhas.value(63).mid(123), c.impresso);
        EXPECT_EQ(rows("SELECT situacao, nota_saida FROM talvo_mat.nota_saida WHERE sequencial_nota_saida = 1"), c.nota);
        EXPECT_EQ(rows("SELECT codigo_empresa, sequencia_nota FROM talvo_mat.nota_saida_sequencia "
                       "WHERE codigo_empresa IN (1, 5) ORDER BY 1"),
                  c.contadores);
        EXPECT_FALSE(db->InTransaction());
    }
}

// Two invoices in one job: each numbered before its pages, the second on a new page.
TEST_F(NotaAvulsaZoltara, EachInvoiceOfTheSelectionIsNumberedInTurn)
{
    avulsa(1, 0);
    avulsa(2, 0);
    servico(1, 101, QStringLiteral("PICANHA"));
    servico(2, 101, QStringLiteral("ALCATRA"));
    seleciona({1, 2});
    imprime(layouts::ImprimeNotaAvulsaZoltara);
    ASSERT_EQ(paginas().size(), 2u);
    EXPECT_EQ(pageLines(paginas()[0]).value(2).mid(129), "4712");
    EXPECT_EQ(pageLines(paginas()[1]).value(2).mid(129), "4713");
    EXPECT_EQ(pageLines(paginas()[1]).value(18).mid(32, 7), "ALCATRA");
    EXPECT_EQ(rows("SELECT sequencial_nota_saida, nota_saida FROM talvo_mat.nota_saida WHERE sequencial_nota_saida IN (1, 2) "
                   "ORDER BY 1"),
              "1|4712;2|4713");
}

// A numbering that fails rolls its transaction back and ends the run with its error; the
// job still closes, so the invoice printed before it reaches the printer, alone.
TEST_F(NotaAvulsaZoltara, AFailedNumberingStopsTheRunAndKeepsTheEarlierInvoice)
{
    avulsa(1, 321, 1, 1500.0, "I");
    avulsa(2, 0);
    servico(1, 101, QStringLiteral("PICANHA"));
    servico(2, 101, QStringLiteral("ALCATRA"));
    seleciona({1, 2});
    sql("DROP TABLE talvo_mat.nota_saida_sequencia");
    EXPECT_ANY_THROW(imprime(layouts::ImprimeNotaAvulsaZoltara));
    EXPECT_FALSE(db->InTransaction());
    ASSERT_EQ(trabalhos().size(), 1u);
    ASSERT_EQ(paginas().size(), 1u);
    EXPECT_EQ(pageLines(paginas()[0]).value(2).mid(129), "321");
    EXPECT_EQ(pageLines(paginas()[0]).value(18).mid(32, 7), "PICANHA");
    EXPECT_EQ(rows("SELECT sequencial_nota_saida, situacao, nota_saida FROM talvo_mat.nota_saida "
                   "WHERE sequencial_nota_saida IN (1, 2) ORDER BY 1"),
              "1|I|321;2|G|0");
}

} // namespace
} // namespace talvo::test
