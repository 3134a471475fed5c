// The Tremora firm's return forms against golden pages written from the forms' rows and
// columns: carried over at 14 and 13 rows, the main and company-6 forms widened to their
// furthest cells, TremoraDuo's shared row 39, the hand-over to the company-6 form, and
// the series-6 numbers of TremoraDuo.

#include "tests/layouts/return/DevolucaoFixture.h"

#include "layouts/return/U_Impressao_Nota_Devolucao_Tremora.h"
#include "layouts/return/U_Impressao_Nota_Devolucao_TremoraDuo.h"
#include "platform/db/Query.h"
#include "platform/textprint/Destination.h"
#include "tests/support/DestinoImpressao.h"
#include "tests/support/PaginaEsperada.h"
#include "tests/support/TestPaths.h"

#include <QFile>

#include <algorithm>
#include <utility>
#include <vector>

namespace talvo::test {
namespace {

using namespace textprint;

QString direita(const QString& texto, int largura)
{
    return texto.rightJustified(largura, u' ');
}

class TremoraDevolucao : public DevolucaoFixture {
protected:
    void SetUp() override
    {
        DevolucaoFixture::SetUp();
        contexto.corrente = 1;
    }
    // Return `id` of `caixas` boxes of product 2 at 10,00.
    void devolucaoCaixas(int id, int numero, int caixas)
    {
        devolucao(id, numero);
        icms(id, 150, 18);
        for (int i = 0; i < caixas; ++i)
            item(id, 11, 2, 1, 1, 10);
    }
    // The cells a continued page voids, at the form's rows and first columns.
    static void asteriscos(PaginaEsperada& p, int caixas, int transp, int c16, int c2, int c8, int c3, int c5, int c7)
    {
        for (int l : {caixas, caixas + 2})
            for (int c : {12, 44, 80, 110, 138})
                p.em(l, c, "******");
        p.em(transp, c16, "****************").em(transp, c2, "**").em(transp, c8, "********").em(transp, 128, "********");
        p.em(transp + 2, c16, "****************").em(transp + 2, c16 + 80, "****************");
        p.em(transp + 2, c3, "***").em(transp + 2, 128, "*********");
        p.em(transp + 4, 12, "***").em(transp + 4, c5, "*****").em(transp + 4, c7, "*******").em(transp + 4, c7 + 26, "*******");
    }
};

// 15 rows: the first page holds 14 (rows 20 to 33), its carry-out line on row 34 and the
// continuation footer; the second brings the total on row 21 and prints the last row,
// the totals, carrier, volumes, "Folha 02 / 02" and the referenced invoice. The page is
// as wide as its furthest cell, the emission date at column 148.
TEST_F(TremoraDevolucao, TremoraCarriesTheFifteenthRowOnAWidenedPage)
{
    devolucaoCaixas(1, 4801, 15);
    seleciona({1});
    layouts::ImprimeNotaDevolucaoTremora(nullptr, &rd);
    EXPECT_EQ(contexto.dialogos, 1);
    EXPECT_EQ(sink.setupCount, 0);
    const auto jobs = trabalhos();
    ASSERT_EQ(jobs.size(), 1u);
    ASSERT_EQ(jobs[0]->job.pages.size(), 2u);
    for (const Page& pagina : jobs[0]->job.pages) {
        EXPECT_EQ(pagina.lines, 66);
        EXPECT_EQ(pagina.columns, 157);
        EXPECT_EQ(pagina.lpp, Seis);
        EXPECT_EQ(pagina.pitch, S20cpp);
    }
    const auto cabecalho = [](PaginaEsperada& p) {
        p.em(4, 123, "XX").em(4, 144, "004801", expandido);
        p.em(9, 2, "DEVOLUCAO DE VENDA DE PRODUCAO DO ESTABE", comp17).em(9, 49, "1202");
        p.em(12, 2, "11 - MERCADO CENTRAL").em(12, 104, "11.222.333/0001-81").em(12, 148, "14/12/2026");
        p.em(14, 4, "RUA A 10").em(14, 90, "CENTRO").em(14, 124, "01001-000").em(14, 148, "15/12/2026");
        p.em(16, 4, "SAO PAULO").em(16, 66, "1133334444").em(16, 95, "SP").em(16, 106, "110042490114");
    };
    const auto caixa = [](PaginaEsperada& p, int l) {
        p.em(l, 2, direita("202", 7)).em(l, 12, "HAMBURGUER BOVINO CX").em(l, 55, direita("1,000", 12)).em(l, 75, "000");
        p.em(l, 81, "CX").em(l, 87, direita("001", 7)).em(l, 100, direita("10,00", 10)).em(l, 120, direita("10,00", 10));
        p.em(l, 136, "12,0");
    };
    PaginaEsperada p1(66);
    cabecalho(p1);
    for (int l = 20; l <= 33; ++l)
        caixa(p1, l);
    p1.em(34, 28, "A TRANSPORTAR....    140,00");
    p1.em(36, 12, "EMISSAO AUTORIZADA PELA PORTARIA CAT No. 32/96 ARTIGO 32");
    asteriscos(p1, 39, 44, 2, 98, 102, 120, 20, 116);
    p1.em(56, 2, "Folha 01 / 02 - Continua...").em(62, 144, "004801", expandido);
    confere(jobs[0]->job.pages[0], p1);

    PaginaEsperada p2(66);
    cabecalho(p2);
    p2.em(21, 10, "DE TRANSPORTE .....  140,00");
    caixa(p2, 22);
    p2.em(39, 12, "150,00").em(39, 44, "18,00").em(39, 80, "0,00").em(39, 110, "0,00").em(39, 138, "1.500,00");
    p2.em(41, 12, "45,50").em(41, 44, "0,00").em(41, 80, "12,25").em(41, 110, "0,00").em(41, 138, "1.545,50");
    p2.em(44, 2, "TRANSPORTES RAPIDO LTDA").em(44, 98, "1").em(44, 102, "ABC1234", comp12).em(44, 128, "22333444000155");
    p2.em(46, 2, "AV B 200").em(46, 82, "CAMPINAS").em(46, 120, "SP").em(46, 128, "123456789");
    p2.em(48, 12, "15").em(48, 20, "CAIXAS").em(48, 50, "TREMORA").em(48, 96, "  310,500").em(48, 118, "  300,000");
    p2.em(53, 23, "ENTRADA DEVOLUCAO REFERENTE A:").em(54, 23, "NOTA FISCAL Nro. 5011 EMITIDA EM: 20/11/2026");
    p2.em(56, 2, "Folha 02 / 02").em(62, 144, "004801", expandido);
    confere(jobs[0]->job.pages[1], p2);
    EXPECT_EQ(rows("SELECT situacao, numero_nota_entrada FROM talvo_ven.devolucao_cliente WHERE id_devolucao_cliente = 1"),
              "I|4801");
}

// The window's current return of company 6 sends the whole selection to the company-6
// form: its IPI columns, the rate without decimals, 19 as the line after a break, and a
// page as wide as the IPI value that starts at column 150.
TEST_F(TremoraDevolucao, CompanySixPrintsItsOwnFormWithTheIpiColumns)
{
    sql("INSERT INTO talvo_mat.nota_saida (sequencial_nota_saida, nota_saida, codigo_cliente, codigo_empresa, serie, "
        "situacao, sequencial_categoria_pedido, data_emissao) VALUES (21, 5021, 1, 6, '1', 'I', 1, DATE '2026-11-22')");
    devolucao(7, 4807);
    sql("DELETE FROM talvo_ven.devolucao_cliente_nota WHERE id_devolucao_cliente = 7");
    notaReferenciada(7, 21);
    contexto.corrente = 7;
    devolucaoCaixas(1, 4801, 15);
    sql("UPDATE talvo_ven.item_saida_produto SET valor_ipi = 12345.67 WHERE sequencial_nota_saida = 11 AND "
        "sequencial_produto = 2");
    sql("UPDATE talvo_ven.produto SET aliquota_ipi = 10 WHERE sequencial_produto = 2");
    seleciona({1});
    EXPECT_THROW(layouts::ImprimeNotaDevolucaoTremora(nullptr, &rd), ui::SilentAbort);
    EXPECT_EQ(contexto.dialogos, 1);
    const auto jobs = trabalhos();
    ASSERT_EQ(jobs.size(), 1u);
    ASSERT_EQ(jobs[0]->job.pages.size(), 2u);
    EXPECT_EQ(jobs[0]->job.pages[0].columns, 158);
    EXPECT_EQ(jobs[0]->job.pages[1].columns, 158);
    const auto cabecalho = [](PaginaEsperada& p) {
        p.em(4, 108, "XX").em(4, 144, "004801", expandido);
        p.em(9, 5, "DEVOLUCAO DE VENDA DE PRODUCAO DO ESTABE", comp17).em(9, 50, "1202");
        p.em(12, 5, "11 - MERCADO CENTRAL").em(12, 105, "11.222.333/0001-81").em(12, 148, "14/12/2026");
        p.em(14, 5, "RUA A 10").em(14, 90, "CENTRO").em(14, 124, "01001-000").em(14, 148, "15/12/2026");
        p.em(16, 5, "SAO PAULO").em(16, 66, "1133334444").em(16, 96, "SP").em(16, 106, "110042490114");
    };
    const auto caixa = [](PaginaEsperada& p, int l) {
        p.em(l, 6, direita("202", 7)).em(l, 22, "HAMBURGUER BOVINO CX").em(l, 67, "000").em(l, 75, "CX");
        p.em(l, 82, direita("001", 7)).em(l, 97, direita("10,00", 10)).em(l, 112, direita("10,00", 10));
        p.em(l, 135, "12").em(l, 142, "10").em(l, 150, "12.345,67");
    };
    PaginaEsperada p1(66);
    cabecalho(p1);
    for (int l = 20; l <= 33; ++l)
        caixa(p1, l);
    p1.em(34, 28, "A TRANSPORTAR....    140,00");
    p1.em(37, 12, "EMISSAO AUTORIZADA PELA PORTARIA CAT No. 32/96 ARTIGO 32");
    asteriscos(p1, 39, 44, 4, 100, 104, 122, 22, 118);
    p1.em(56, 3, "Folha 01 / 02 - Continua...").em(62, 142, "004801", expandido);
    confere(jobs[0]->job.pages[0], p1);

    PaginaEsperada p2(66);
    cabecalho(p2);
    p2.em(20, 10, "DE TRANSPORTE .....  140,00");
    caixa(p2, 21);
    p2.em(39, 12, "150,00").em(39, 44, "18,00").em(39, 80, "0,00").em(39, 110, "0,00").em(39, 138, "1.500,00");
    p2.em(41, 12, "45,50").em(41, 44, "0,00").em(41, 80, "12,25").em(41, 110, "0,00").em(41, 138, "1.545,50");
    p2.em(44, 4, "TRANSPORTES RAPIDO LTDA").em(44, 100, "1").em(44, 104, "ABC1234", comp12).em(44, 128, "22333444000155");
    p2.em(46, 4, "AV B 200").em(46, 84, "CAMPINAS").em(46, 122, "SP").em(46, 128, "123456789");
    p2.em(48, 12, "15").em(48, 21, "CAIXAS").em(48, 52, "TREMORA");
    p2.em(53, 23, "ENTRADA DEVOLUCAO REFERENTE A:").em(54, 23, "NOTA FISCAL Nro. 5011 EMITIDA EM: 20/11/2026");
    p2.em(56, 3, "Folha 02 / 02").em(62, 142, "004801", expandido);
    confere(jobs[0]->job.pages[1], p2);
}

// Company 6 hands over, any other company and none print on Tremora's own form, a
// failing company query passes on before the dialog; a cancelled dialog prints and
// writes nothing.
TEST_F(TremoraDevolucao, TheCurrentReturnsCompanyAndTheDialogDecide)
{
    sql("INSERT INTO talvo_mat.nota_saida (sequencial_nota_saida, nota_saida, codigo_cliente, codigo_empresa, serie, "
        "situacao, sequencial_categoria_pedido, data_emissao) VALUES (21, 5021, 1, 6, '1', 'I', 1, DATE '2026-11-22')");
    devolucaoCaixas(1, 4801, 1);
    devolucao(2, 4802);
    sql("DELETE FROM talvo_ven.devolucao_cliente_nota WHERE id_devolucao_cliente = 2");
    seleciona({1});
    enum Fim { Retorna, Aborta, Falha, Cancela };
    const struct {
        const char* caso;
        int empresa; // of the current return's invoice; 0: a return without invoices
        Fim fim;
        const char* forma;
    } casos[] = {
        {"company 6", 6, Aborta, "4,108"},   {"company 7", 7, Retorna, "4,123"}, {"no company", 0, Retorna, "4,123"},
        {"failing query", 7, Falha, nullptr}, {"dialog cancelled", 7, Cancela, nullptr},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        sink.deliveries.clear();
        sql("UPDATE talvo_ven.devolucao_cliente SET situacao = 'A', numero_nota_entrada = NULL");
        sql(QStringLiteral("UPDATE talvo_mat.nota_saida SET codigo_empresa = %1 WHERE sequencial_nota_saida = 21").arg(c.empresa));
        contexto.corrente = c.empresa ? 2 : 3;
        if (c.empresa)
            notaReferenciada(2, 21);
        contexto.falhaCorrente = c.fim == Falha;
        contexto.confirma = c.fim != Cancela;
        contexto.dialogos = 0;
        if (c.fim == Aborta)
            EXPECT_THROW(layouts::ImprimeNotaDevolucaoTremora(nullptr, &rd), ui::SilentAbort);
        else if (c.fim == Falha)
            EXPECT_THROW(layouts::ImprimeNotaDevolucaoTremora(nullptr, &rd), std::runtime_error);
        else
            layouts::ImprimeNotaDevolucaoTremora(nullptr, &rd);
        sql("DELETE FROM talvo_ven.devolucao_cliente_nota WHERE id_devolucao_cliente = 2");
        EXPECT_EQ(contexto.dialogos, c.fim == Falha ? 0 : 1);
        if (!c.forma) {
            EXPECT_TRUE(trabalhos().empty());
            EXPECT_FALSE(rd.jobOpen());
            EXPECT_EQ(rows("SELECT situacao FROM talvo_ven.devolucao_cliente WHERE id_devolucao_cliente = 1"), "A");
            continue;
        }
        ASSERT_EQ(trabalhos().size(), 1u);
        const QStringList linhas = pageLines(trabalhos()[0]->job.pages[0]);
        const QStringList marca = QString::fromLatin1(c.forma).split(u',');
        EXPECT_EQ(linhas.value(marca[0].toInt() - 1).mid(marca[1].toInt() - 1, 2), "XX");
        EXPECT_EQ(rows("SELECT situacao FROM talvo_ven.devolucao_cliente WHERE id_devolucao_cliente = 1"), "I");
    }
}

// TremoraDuo's first page holds 14 rows (25 to 38): its carry-out line on row 39 lies
// under the continuation text printed after it from column 12; the total comes back as
// the second page's carry-in line on row 22.
TEST_F(TremoraDevolucao, TremoraDuoSharesRowThirtyNineWithTheContinuationText)
{
    devolucaoCaixas(1, 4801, 15);
    seleciona({1});
    layouts::ImprimeNotaDevolucaoTremoraDuo(nullptr, &rd);
    const auto jobs = trabalhos();
    ASSERT_EQ(jobs.size(), 1u);
    ASSERT_EQ(jobs[0]->job.pages.size(), 2u);
    EXPECT_EQ(jobs[0]->job.pages[0].columns, 166);
    const auto cabecalho = [](PaginaEsperada& p) {
        p.em(4, 144, "004801", expandido).em(8, 102, "XX");
        p.em(14, 2, "DEVOLUCAO DE VENDA DE PRODUCAO DO ESTABE", comp17).em(14, 49, "1202");
        p.em(17, 2, "11 - MERCADO CENTRAL").em(17, 104, "11.222.333/0001-81").em(17, 148, "14/12/2026");
        p.em(19, 4, "RUA A 10").em(19, 79, "CENTRO").em(19, 124, "01001-000").em(19, 148, "15/12/2026");
        p.em(21, 4, "SAO PAULO").em(21, 66, "1133334444").em(21, 95, "SP").em(21, 106, "110042490114");
    };
    const auto caixa = [](PaginaEsperada& p, int l) {
        p.em(l, 2, direita("202", 7)).em(l, 12, "HAMBURGUER BOVINO CX").em(l, 72, direita("1,000", 12)).em(l, 88, "000");
        p.em(l, 94, "CX").em(l, 99, direita("001", 7)).em(l, 119, direita("10,00", 10)).em(l, 145, direita("10,00", 10));
        p.em(l, 156, "12,0");
    };
    PaginaEsperada p1(66);
    cabecalho(p1);
    for (int l = 25; l <= 38; ++l)
        caixa(p1, l);
    p1.em(39, 28, "A TRANSPORTAR....    140,00");
    p1.em(39, 12, "EMISSAO AUTORIZADA PELA PORTARIA CAT No. 32/96 ARTIGO 32");
    asteriscos(p1, 42, 47, 2, 98, 102, 120, 20, 116);
    p1.em(52, 2, "Folha 01 / 02 - Continua...").em(63, 144, "004801", expandido);
    confere(jobs[0]->job.pages[0], p1);

    PaginaEsperada p2(66);
    cabecalho(p2);
    p2.em(22, 10, "DE TRANSPORTE .....  140,00");
    caixa(p2, 23);
    p2.em(42, 12, "150,00").em(42, 44, "18,00").em(42, 80, "0,00").em(42, 110, "0,00").em(42, 138, "1.500,00");
    p2.em(44, 12, "45,50").em(44, 44, "0,00").em(44, 80, "12,25").em(44, 110, "0,00").em(44, 138, "1.545,50");
    p2.em(47, 2, "TRANSPORTES RAPIDO LTDA").em(47, 98, "1").em(47, 102, "ABC1234", comp12).em(47, 128, "22333444000155");
    p2.em(49, 2, "AV B 200").em(49, 82, "CAMPINAS").em(49, 120, "SP").em(49, 128, "123456789");
    p2.em(51, 12, "15").em(51, 20, "CAIXAS").em(51, 50, "TREMORA");
    p2.em(52, 2, "Folha 02 / 02");
    p2.em(53, 23, "ENTRADA DEVOLUCAO REFERENTE A:").em(54, 23, "NOTA FISCAL Nro. 5011 EMITIDA EM: 20/11/2026");
    p2.em(63, 144, "004801", expandido);
    confere(jobs[0]->job.pages[1], p2);
}

// Page counts: 13 rows one page and no footer; 14 fill the first page and leave the
// totals a page of their own; 27 take 14, 13 and none; 28 take 14, 13 and 1.
TEST_F(TremoraDevolucao, TheRowsOfEachPage)
{
    const struct {
        int linhas;
        std::vector<int> porPagina;
    } casos[] = {{13, {13}}, {14, {14, 0}}, {27, {14, 13, 0}}, {28, {14, 13, 1}}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.linhas);
        sink.deliveries.clear();
        sql("DELETE FROM talvo_ven.devolucao_cliente_item WHERE id_devolucao_cliente_nota = 111");
        sql("DELETE FROM talvo_ven.devolucao_cliente_nota WHERE id_devolucao_cliente = 1");
        sql("DELETE FROM talvo_ven.devolucao_cliente WHERE id_devolucao_cliente = 1");
        sql("DELETE FROM talvo_mat.nota_entrada WHERE sequencial_nota_entrada = 1");
        sql("DELETE FROM talvo_mat.tributacao_entrada WHERE sequencial_nota_entrada = 1");
        devolucaoCaixas(1, 4801, c.linhas);
        seleciona({1});
        layouts::ImprimeNotaDevolucaoTremora(nullptr, &rd);
        ASSERT_EQ(trabalhos().size(), 1u);
        const auto& paginas = trabalhos()[0]->job.pages;
        ASSERT_EQ(paginas.size(), c.porPagina.size());
        const int total = int(c.porPagina.size());
        for (int i = 0; i < total; ++i) {
            SCOPED_TRACE(i);
            const QStringList linhas = pageLines(paginas[size_t(i)]);
            const auto conta = std::count_if(linhas.begin(), linhas.end(),
                                             [](const QString& l) { return l.contains(QStringLiteral("HAMBURGUER")); });
            EXPECT_EQ(conta, c.porPagina[size_t(i)]);
            const QString folha = linhas.value(55).trimmed();
            if (total == 1)
                EXPECT_EQ(folha, "");
            else if (i + 1 < total)
                EXPECT_EQ(folha, QStringLiteral("Folha %1 / %2 - Continua...").arg(i + 1, 2, 10, QChar('0')).arg(total, 2, 10, QChar('0')));
            else
                EXPECT_EQ(folha, QStringLiteral("Folha %1 / %1").arg(total, 2, 10, QChar('0')));
        }
    }
}

// TremoraDuo with the forms not controlled: the next series-6 number past the company's
// series-6 entry and outgoing notes and the numbers drawn for its returns, so two returns
// of one run get two numbers; the first is 1. A return already printed prints its
// stored number; a return whose entry note is printed draws one, stores nothing in the
// return and still keeps the next return off its number.
TEST_F(TremoraDevolucao, TremoraDuoDrawsTheNextSeriesSixNumber)
{
    devolucaoCaixas(1, 4801, 1);
    devolucaoCaixas(2, 4802, 1);
    seleciona({1, 2});
    const struct {
        const char* caso;
        int controla;
        bool notasSerie6;
        const char* situacoes; // return and entry note, of returns 1 and 2
        const char* impressos;
        const char* gravados;
    } casos[] = {
        {"no series-6 note", 0, false, "AA", "000001;000002", "1|I|1;2|I|2"},
        {"past the series-6 notes", 0, true, "AA", "000706;000707", "1|I|706;2|I|707"},
        {"forms controlled", 1, true, "AA", "004801;004802", "1|I|4801;2|I|4802"},
        // Return 1 keeps the number of its entry note, which is no series-6 number.
        {"return printed", 0, true, "IA", "004801;000706", "1|I|4801;2|I|706"},
        {"entry note printed", 0, true, "AI", "000706;000707", "1|A|NULL;2|A|NULL"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        sink.deliveries.clear();
        sql(QStringLiteral("UPDATE talvo.config_talvo SET controla_formulario = %1").arg(c.controla));
        sql(QStringLiteral("UPDATE talvo_ven.devolucao_cliente SET situacao = '%1', numero_nota_entrada = NULL "
                           "WHERE id_devolucao_cliente IN (1, 2)")
                .arg(QChar::fromLatin1(c.situacoes[0])));
        sql(QStringLiteral("UPDATE talvo_ven.devolucao_cliente SET numero_nota_entrada = sequencial_nota_entrada + 4800 "
                           "WHERE situacao = 'I' AND id_devolucao_cliente IN (1, 2)"));
        sql(QStringLiteral("UPDATE talvo_mat.nota_entrada SET situacao = '%1' WHERE sequencial_nota_entrada IN (1, 2)")
                .arg(QChar::fromLatin1(c.situacoes[1])));
        sql("DELETE FROM talvo_ven.devolucao_numero_serie6");
        sql("DELETE FROM talvo_mat.nota_entrada WHERE sequencial_nota_entrada = 50");
        sql("DELETE FROM talvo_mat.nota_saida WHERE sequencial_nota_saida = 50");
        if (c.notasSerie6) {
            sql("INSERT INTO talvo_mat.nota_entrada (sequencial_nota_entrada, nota_entrada, codigo_empresa, codigo_cliente, "
                "especie, serie, situacao) VALUES (50, 700, 1, 1, 'NF', '6', 'A')");
            sql("INSERT INTO talvo_mat.nota_saida (sequencial_nota_saida, nota_saida, codigo_cliente, codigo_empresa, "
                "especie, serie, situacao) VALUES (50, 705, 1, 1, 'NF', '6', 'I')");
        }
        if (QLatin1String(c.caso) == u"return printed")
            sql("UPDATE talvo_ven.devolucao_cliente SET situacao = 'A', numero_nota_entrada = NULL WHERE id_devolucao_cliente = 2");
        layouts::ImprimeNotaDevolucaoTremoraDuo(nullptr, &rd);
        ASSERT_EQ(trabalhos().size(), 1u);
        QStringList impressos;
        for (const Page& pagina : trabalhos()[0]->job.pages)
            impressos << pageLines(pagina).value(3).mid(143, 6);
        EXPECT_EQ(impressos.join(u';').toStdString(), c.impressos);
        EXPECT_EQ(rows("SELECT id_devolucao_cliente, situacao, numero_nota_entrada FROM talvo_ven.devolucao_cliente "
                       "WHERE id_devolucao_cliente IN (1, 2) ORDER BY 1")
                      .toStdString(),
                  c.gravados);
    }
}

// A printed return keeps the number on its form, which is not its entry note's: printed
// again, whether the forms are controlled or not, it shows that number and writes nothing,
// though its entry note is still pending.
TEST_F(TremoraDevolucao, TremoraDuoReprintsAPrintedReturnWithItsOwnNumber)
{
    devolucaoCaixas(1, 4801, 1);
    seleciona({1});
    for (const int controla : {0, 1}) {
        SCOPED_TRACE(controla);
        sink.deliveries.clear();
        sql(QStringLiteral("UPDATE talvo.config_talvo SET controla_formulario = %1").arg(controla));
        sql("UPDATE talvo_ven.devolucao_cliente SET situacao = 'I', numero_nota_entrada = 706 WHERE id_devolucao_cliente = 1");
        sql("UPDATE talvo_mat.nota_entrada SET situacao = 'A' WHERE sequencial_nota_entrada = 1");
        layouts::ImprimeNotaDevolucaoTremoraDuo(nullptr, &rd);
        ASSERT_EQ(trabalhos().size(), 1u);
        EXPECT_EQ(pageLines(trabalhos()[0]->job.pages[0]).value(3).mid(143, 6), "000706");
        EXPECT_EQ(rows("SELECT situacao, numero_nota_entrada FROM talvo_ven.devolucao_cliente WHERE id_devolucao_cliente = 1"),
                  "I|706");
        EXPECT_EQ(rows("SELECT sequencia_nota FROM talvo_mat.nota_saida_sequencia WHERE codigo_empresa = 1"), "4711");
        EXPECT_EQ(rows("SELECT COUNT(*) FROM talvo_ven.devolucao_numero_serie6"), "0");
    }
}

// A drawn number that equals its return's entry note number is not drawn again, and a
// number another rule stored in a return is no series-6 number: the next draw takes no
// notice of it. The drawn numbers are those of the forms printed.
TEST_F(TremoraDevolucao, ADrawnNumberEqualToItsEntryNoteIsNotDrawnAgain)
{
    sql("UPDATE talvo.config_talvo SET controla_formulario = 0");
    sql("INSERT INTO talvo_mat.nota_saida (sequencial_nota_saida, nota_saida, codigo_cliente, codigo_empresa, "
        "especie, serie, situacao) VALUES (50, 705, 1, 1, 'NF', '6', 'I')");
    devolucaoCaixas(1, 706, 1);
    devolucaoCaixas(2, 4802, 1);
    devolucaoCaixas(3, 4803, 1);
    for (const bool outraRegra : {false, true}) {
        SCOPED_TRACE(outraRegra ? "with a number of the stored-number form" : "series 6 alone");
        sql("DELETE FROM talvo_ven.devolucao_numero_serie6");
        sql("UPDATE talvo_ven.devolucao_cliente SET situacao = 'A', numero_nota_entrada = NULL");
        sql("UPDATE talvo_mat.nota_entrada SET situacao = 'A'");
        // Printed on the company's stored-number form: 9000 is no series-6 number.
        if (outraRegra)
            sql("UPDATE talvo_ven.devolucao_cliente SET situacao = 'I', numero_nota_entrada = 9000 "
                "WHERE id_devolucao_cliente = 3");
        QStringList impressos;
        for (int id : {1, 2}) {
            sink.deliveries.clear();
            seleciona({id});
            layouts::ImprimeNotaDevolucaoTremoraDuo(nullptr, &rd);
            ASSERT_EQ(trabalhos().size(), 1u);
            impressos << pageLines(trabalhos()[0]->job.pages[0]).value(3).mid(143, 6);
        }
        EXPECT_EQ(impressos.join(u';').toStdString(), "000706;000707");
        EXPECT_EQ(rows("SELECT id_devolucao_cliente, numero_nota_entrada FROM talvo_ven.devolucao_cliente "
                       "WHERE id_devolucao_cliente IN (1, 2) ORDER BY 1")
                      .toStdString(),
                  "1|706;2|707");
        EXPECT_EQ(rows("SELECT codigo_empresa, numero_nota, id_devolucao_cliente FROM talvo_ven.devolucao_numero_serie6 "
                       "ORDER BY 2")
                      .toStdString(),
                  "1|706|1;1|707|2");
    }
}

// A return marked printed as it is laid out writes nothing for a form that cannot come
// out: with no printer the job fails as it opens, before the series-6 draw; a cancelled
// dialog opens none. Printed to a PDF file, the file holds the form and the return its
// drawn number.
TEST_F(TremoraDevolucao, TremoraDuoWritesItsNumberOnlyForAFormThatComesOut)
{
    sql("UPDATE talvo.config_talvo SET controla_formulario = 0");
    devolucaoCaixas(1, 4801, 1);
    seleciona({1});
    const QString pdf = QString::fromStdString(tempDir()) + QStringLiteral("/devolucao_tremoraduo.pdf");
    enum Destino { SemImpressora, Cancela, Arquivo };
    const struct {
        const char* caso;
        Destino destino;
        const char* erro;
        const char* gravado;  // the return's status and number
        const char* sorteios; // the series-6 draws
    } casos[] = {
        {"no printer", SemImpressora,
         "Nenhuma impressora padrão está configurada nesta estação. Escolha a impressora na configuração da impressão.",
         "A|NULL", "0"},
        {"dialog cancelled", Cancela, "", "A|NULL", "0"},
        {"a PDF file", Arquivo, "", "I|1", "1"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        QFile::remove(pdf);
        sql("UPDATE talvo_ven.devolucao_cliente SET situacao = 'A', numero_nota_entrada = NULL");
        sql("DELETE FROM talvo_ven.devolucao_numero_serie6");
        DestinoImpressao destino;
        if (c.destino == SemImpressora)
            destino.semImpressora();
        else
            destino.arquivo(pdf);
        contexto.confirma = c.destino != Cancela;
        QString erro;
        try {
            layouts::ImprimeNotaDevolucaoTremoraDuo(nullptr, &rd);
        } catch (const textprint::PrintError& e) {
            erro = e.message();
        }
        EXPECT_EQ(erro.toStdString(), c.erro);
        EXPECT_FALSE(rd.jobOpen());
        EXPECT_FALSE(db->InTransaction());
        EXPECT_EQ(QFile::exists(pdf), c.destino == Arquivo);
        EXPECT_EQ(rows("SELECT situacao, numero_nota_entrada FROM talvo_ven.devolucao_cliente WHERE id_devolucao_cliente = 1")
                      .toStdString(),
                  c.gravado);
        EXPECT_EQ(rows("SELECT COUNT(*) FROM talvo_ven.devolucao_numero_serie6").toStdString(), c.sorteios);
    }
}

// A form that fails while it prints gives its drawn number back.
TEST_F(TremoraDevolucao, AFailedFormGivesItsSeriesSixNumberBack)
{
    sql("UPDATE talvo.config_talvo SET controla_formulario = 0");
    devolucaoCaixas(1, 4801, 1);
    seleciona({1});
    // The item query, read after the draw, fails.
    sql("DROP TABLE talvo_mat.nota_saida_desconto");
    EXPECT_ANY_THROW(layouts::ImprimeNotaDevolucaoTremoraDuo(nullptr, &rd));
    EXPECT_FALSE(db->InTransaction());
    EXPECT_EQ(rows("SELECT COUNT(*) FROM talvo_ven.devolucao_numero_serie6"), "0");
}

// Two workstations: the second reads the number the first stored in its return.
TEST_F(TremoraDevolucao, TwoWorkstationsDrawTwoSeriesSixNumbers)
{
    sql("UPDATE talvo.config_talvo SET controla_formulario = 0");
    devolucaoCaixas(1, 4801, 1);
    devolucaoCaixas(2, 4802, 1);
    seleciona({1});
    layouts::ImprimeNotaDevolucaoTremoraDuo(nullptr, &rd);
    QString caminho;
    for (const QString& p : db->Params())
        if (p.startsWith(QStringLiteral("SERVER NAME=")))
            caminho = p.mid(12);
    {
        // The newest database of that name is the one the layouts use.
        db::Database outra;
        outra.SetDatabaseName(QStringLiteral("Data_Base"));
        outra.Params() << QStringLiteral("SERVER NAME=") + caminho << QStringLiteral("USER NAME=VENDAS");
        outra.Open();
        db::Query selecao;
        selecao.SetDatabase(&outra);
        selecao.SQL().Add(QStringLiteral("INSERT INTO talvo.clausula_in (chave, numero) VALUES (0, 2)"));
        selecao.ExecSQL();
        selecao.SQL().Clear();
        selecao.SQL().Add(QStringLiteral("DELETE FROM talvo.clausula_in WHERE chave = 0 AND numero = 1"));
        selecao.ExecSQL();
        layouts::ImprimeNotaDevolucaoTremoraDuo(nullptr, &rd);
        EXPECT_FALSE(outra.InTransaction());
    }
    EXPECT_EQ(rows("SELECT id_devolucao_cliente, numero_nota_entrada FROM talvo_ven.devolucao_cliente "
                   "WHERE id_devolucao_cliente IN (1, 2) ORDER BY 1"),
              "1|1;2|2");
}

// An invoice's body observation of three lines, joined by carriage returns, prints on
// three rows from column 2 and is one row of the page: 12 products and it fit one page.
// A zero running total at a break opens the next page without a carry-in line, which
// comes once a row has brought the total above 0.
TEST_F(TremoraDevolucao, ObservationRowsAndAZeroTotalAtTheBreak)
{
    devolucaoCaixas(1, 4801, 12);
    sql("UPDATE talvo_mat.nota_saida SET observacoes_corpo = 'LINHA UM' || CHR(13) || CHR(10) || 'LINHA DOIS' || CHR(13) "
        "|| CHR(10) || 'LINHA TRES' WHERE sequencial_nota_saida = 11");
    seleciona({1});
    layouts::ImprimeNotaDevolucaoTremora(nullptr, &rd);
    ASSERT_EQ(trabalhos().size(), 1u);
    ASSERT_EQ(trabalhos()[0]->job.pages.size(), 1u);
    QStringList linhas = pageLines(trabalhos()[0]->job.pages[0]);
    EXPECT_TRUE(linhas.value(30).contains(QStringLiteral("HAMBURGUER")));
    for (const auto& [linha, texto] : {std::pair{32, "LINHA UM"}, std::pair{33, "LINHA DOIS"}, std::pair{34, "LINHA TRES"}})
        EXPECT_EQ(linhas.value(linha - 1).trimmed().toStdString(), texto) << linha;
    EXPECT_EQ(linhas.value(55).trimmed(), "");

    sink.deliveries.clear();
    sql("UPDATE talvo_mat.nota_saida SET observacoes_corpo = NULL");
    devolucao(2, 4802);
    for (int i = 0; i < 15; ++i)
        item(2, 11, 1, 1, 1, 0);
    for (int i = 0; i < 3; ++i)
        item(2, 11, 2, 1, 1, 10);
    seleciona({2});
    layouts::ImprimeNotaDevolucaoTremora(nullptr, &rd);
    ASSERT_EQ(trabalhos().size(), 1u);
    ASSERT_EQ(trabalhos()[0]->job.pages.size(), 2u);
    linhas = pageLines(trabalhos()[0]->job.pages[0]);
    EXPECT_EQ(linhas.value(33).trimmed().toStdString(), "A TRANSPORTAR....    0,00");
    linhas = pageLines(trabalhos()[0]->job.pages[1]);
    EXPECT_TRUE(linhas.value(20).contains(QStringLiteral("PICANHA")));
    EXPECT_TRUE(linhas.value(21).contains(QStringLiteral("HAMBURGUER")));
    EXPECT_EQ(linhas.value(22).trimmed().toStdString(), "DE TRANSPORTE .....  10,00");
    EXPECT_TRUE(linhas.value(23).contains(QStringLiteral("HAMBURGUER")));
    EXPECT_TRUE(linhas.value(24).contains(QStringLiteral("HAMBURGUER")));
    EXPECT_EQ(linhas.value(55).trimmed(), "Folha 02 / 02");
}

} // namespace
} // namespace talvo::test
