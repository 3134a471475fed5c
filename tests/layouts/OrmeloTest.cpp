// The Ormelo form against golden pages written from its rows and columns: a print dialog,
// one job on the form's own 72 by 170 geometry, a page per invoice, every invoice
// numbered and updated.

#include "tests/layouts/NotaSaidaFixture.h"

#include "layouts/outgoing/U_Impressao_Nota_Saida_Ormelo.h"
#include "platform/textprint/TRDprint.h"
#include "tests/support/PaginaEsperada.h"

namespace talvo::test {
namespace {

using namespace textprint;

// Runs the Ormelo layout on prepared invoices and compares the captured pages, and then the
// database, with what is expected. SetUp and notaOrmelo supply the data, imprime answers the
// dialog and prints, and the expected page is assembled from corpo, a taxation block written by
// the test, and fecho. Data changes and the selection have to come before imprime. Each successful
// run moves invoices, titles and a number source forward, so later runs in the same test expect
// later numbers.
class Ormelo : public NotaSaidaFixture {
protected:
    void SetUp() override
    {
        // The base fixture goes first because most of the statements below update rows it has
        // created; on missing rows they would change nothing and raise no error.
        NotaSaidaFixture::SetUp();
        for (const char* s : {
                 "UPDATE talvo_ven.item_grupo_icms SET observacao = 'ICMS CONFORME DECRETO 123'",
                 "UPDATE talvo.config_talvo SET calculo_faturamento = 'METODO_C'",
                 "UPDATE talvo_ven.entidade SET cep = '01001-000', uf = 'SP', rg_inscricao = '110042490114' "
                 "WHERE id_entidade = 1",
                 "UPDATE talvo_fis.empresa SET uf = 'MS'",
                 "UPDATE talvo_ven.parametros SET imprime_tipo_nota = 1",
                 "UPDATE talvo_ven.categoria_pedido SET destaca_icms = 1, categoria_serosa = 0, "
                 "calcula_icms_sobre_frete = 1",
                 "UPDATE talvo_ven.pedido SET desconto_promocional = 5, sequencial_regiao_venda = 4, "
                 "data_emissao = DATE '2026-12-10'",
                 "INSERT INTO talvo_fis.classificacao_fiscal (id_classificacao_fiscal, codigo_ncm) VALUES (201300, '2013000')",
                 "INSERT INTO talvo_fis.classificacao_fiscal (id_classificacao_fiscal, codigo_ncm) VALUES (202200, '2022090')",
             })
            sql(QString::fromLatin1(s));
    }

    // 70 kg of product 101 and 30 kg of product 202 at 10,00: products of 1.000,00.
    void notaOrmelo(int seq, int numero, const char* situacao = "G")
    {
        // The total of 950 is passed in, not computed: 70 x 10 plus 30 x 10 is 1.000, less the 5
        // percent promotional discount set in SetUp. Changing an item means changing this total
        // and the cells in corpo.
        nota(seq, numero, 950.0, situacao);
        item(seq, 1, 70, 10);
        item(seq, 2, 30, 10);
        // The line break inside observacoes_corpo is deliberate: the form prints the two parts on
        // one row with a single space between them.
        sql(QStringLiteral("UPDATE talvo_mat.nota_saida SET frete = 45.5, observacoes = 'CARGA PALETIZADA', "
                           "observacoes_corpo = 'ENTREGAR' || CHR(13) || CHR(10) || 'PELA MANHA' "
                           "WHERE sequencial_nota_saida = %1")
                .arg(seq));
        // The title id is built from the invoice, 11 for the first and 21 for the second, so
        // several invoices can coexist. The 5001 before the hyphen is what numbering replaces.
        titulo(seq, seq * 10 + 1, QStringLiteral("5001-1"), QStringLiteral("2027-01-14"), 950);
        // 114 is 12 percent of 950, which gives the 12,00 rate printed on the item rows.
        icms(seq, 950, 114);
    }

    void imprime()
    {
        // The answer has to be in place before the call, since the layout asks for the printer
        // while it runs.
        respostas.answerPrint(ui::PrintChoice{QStringLiteral("Matricial"), 1});
        layouts::ImprimeNotaSaidaOrmelo(variavel());
    }

    // Everything but the taxation block and the trailing lines.
    static PaginaEsperada corpo(const QString& numero)
    {
        // Rows and columns in em count from 1, whereas the lists from pageLines count from 0: row
        // 7, column 148 here is linhas[6].mid(147) in the tests below.
        PaginaEsperada p(72);
        // The form number appears twice on the page, here and on row 68, and both must show the
        // same drawn number.
        p.em(7, 148, numero, expandido).em(8, 105, "XX");
        p.em(14, 5, "VENDA DE PRODUCAO DO ESTABELECIMENTO", comp17).em(14, 48, "5101");
        p.em(17, 5, "11 - MERCADO CENTRAL").em(17, 115, "11.222.333/0001-81").em(17, 150, "14/12/2026");
        p.em(19, 5, "RUA A 10").em(19, 85, "CENTRO").em(19, 128, "01001-000").em(19, 150, "15/12/2026");
        p.em(21, 5, "SAO PAULO").em(21, 70, "1133334444").em(21, 98, "SP").em(21, 120, "110042490114");
        p.em(26, 65, "NCM");
        // Padding inside the texts is part of the expectation: numeric cells are right-aligned in
        // a fixed width, so a shorter value keeps its leading blanks.
        p.em(28, 5, "    101").em(28, 15, "PICANHA BOVINA RESFRIADA").em(28, 60, " 2013000").em(28, 77, "      70,000");
        p.em(28, 92, "000").em(28, 105, "    001").em(28, 121, "     10,00").em(28, 147, "    700,00").em(28, 159, "12,00");
        p.em(29, 5, "    202").em(29, 15, "COSTELA BOVINA CONGELADA").em(29, 60, " 2022090").em(29, 77, "      30,000");
        p.em(29, 92, "000").em(29, 105, "    001").em(29, 121, "     10,00").em(29, 147, "    300,00").em(29, 159, "12,00");
        p.em(35, 121, "SUBTOTAL.........: ").em(35, 147, "  1.000,00");
        // 5 percent of 1.000,00 is 50,00, which leaves the 950,00 two rows further down.
        p.em(36, 121, "DESCONTO (5,00%) :").em(36, 147, "     50,00");
        p.em(37, 147, "................. ");
        p.em(38, 121, "VALOR TOTAL......: ").em(38, 147, "    950,00");
        p.em(39, 9, "ENTREGAR PELA MANHA").em(40, 9, "ICMS CONFORME DECRETO 123");
        p.em(43, 45, "CARGA PALETIZADA");
        p.em(45, 26, "950,00").em(45, 60, "114,00").em(45, 85, "0,00").em(45, 120, "0,00").em(45, 148, "950,00");
        // The first cell of this row is the freight. It defaults to 0,00 although the invoice
        // carries 45,50, and the summary test writes over it where the layout shows the amount.
        p.em(47, 26, "0,00").em(47, 60, "0,00").em(47, 85, "0,00").em(47, 120, "0,00").em(47, 148, "950,00");
        p.em(50, 9, "TRANSPORTES RAPIDO LTDA").em(50, 94, "1").em(50, 103, "ABC1234", comp12).em(50, 138, "22333444000155");
        p.em(52, 9, "AV B 200").em(52, 79, "CAMPINAS").em(52, 124, "SP").em(52, 138, "123456789");
        p.em(54, 20, "12").em(54, 34, "CAIXAS").em(54, 130, "310,500").em(54, 152, "100,000");
        p.em(68, 107, numero, expandido);
        return p;
    }

    // The starting row is a parameter because the taxation block above varies in length: the
    // closing lines begin at row 62 after the transport block, and at 59 or 60 after the ICMS
    // summary.
    static void fecho(PaginaEsperada& p, int linha)
    {
        p.em(linha, 10, "FAVOR DEVOLVER O CANHOTO CARIMBADO E ASSINADO POR EXTENSO E DATADO.");
        p.em(linha + 1, 10, "Pedido No. - 5001").em(linha + 1, 33, " - 4").em(linha + 1, 38, " - 10/12/2026");
    }
};

// A company with a freight base, the client in another state: the transport-service
// lines with the base and the ICMS to retain, and the freight responsibility line.
TEST_F(Ormelo, DiscountBlockAndTransportServiceBlock)
{
    // A base percentage brings up the transport-service block in place of the ICMS summary that
    // the next test expects.
    sql("UPDATE talvo_ven.parametros SET percentual_base = 20");
    // Both invoices start with number 0, so any number found later was given by the run.
    notaOrmelo(1, 0);
    notaOrmelo(2, 0);
    seleciona({1, 2});
    imprime();
    EXPECT_TRUE(erros.isEmpty()) << erros.join(u'\n').toStdString();
    const auto jobs = trabalhos();
    ASSERT_EQ(jobs.size(), 1u);
    ASSERT_EQ(jobs[0]->job.pages.size(), 2u);
    EXPECT_EQ(jobs[0]->job.pages[0].columns, 170);
    EXPECT_EQ(jobs[0]->job.pages[0].pitch, S20cpp);
    // The counter stands at 4711 before the run, so the first page carries 4712, padded to six
    // digits as 004712.
    int n = 4712;
    for (const Page& pagina : jobs[0]->job.pages) {
        PaginaEsperada p = corpo(QStringLiteral("%1").arg(n++, 6, 10, QLatin1Char('0')));
        p.em(57, 10, "SERVICO DE TRANSPORTE(CONV.ICMS No 25/90 CLAUSULA 2a)");
        p.em(58, 10, "VALOR DA PRESTACAO R$               45,50");
        // 20 percent of the 45,50 freight is 9,10.
        p.em(59, 10, "BASE DE CALCULO    R$                9,10");
        p.em(60, 10, "ICMS A SER RETIDO  R$                0,00");
        p.em(61, 10, "RESPONSAVEL PELO ICMS - RUDESSA EXPORT. DE ALIM. E LOGISTICA LTDA");
        fecho(p, 62);
        confere(pagina, p);
    }
    EXPECT_EQ(rows("SELECT sequencial_nota_saida, situacao, serie, especie, nota_saida FROM talvo_mat.nota_saida "
                   "WHERE sequencial_nota_saida IN (1, 2) ORDER BY 1"),
              "1|I|1|NF|4712;2|I|1|NF|4713");
    // Both titles were 5001-1; each now carries the number of its own invoice.
    EXPECT_EQ(rows("SELECT numero_titulo FROM talvo_fin.titulo_receber ORDER BY 1"), "4712-1;4713-1");
    EXPECT_EQ(rows("SELECT sequencia_nota FROM talvo_mat.nota_saida_sequencia"), "4713");
}

// The ICMS summary by the company's freight printing and the order category.
TEST_F(Ormelo, TheIcmsSummaryWithAndWithoutTheFreight)
{
    // With freight printed, the product base drops by the freight, 950,00 - 45,50 = 904,50, while
    // the tax stays at 114,00. The serosa case keeps the full base but fills the freight cell.
    // Both of these add the freight line.
    const struct Caso {
        const char* nome;
        int imprimeFrete, serosa, calculaSobreFrete;
        const char *base, *imposto, *freteCelula;
        bool linhaFrete;
    } casos[] = {
        {"no freight", 0, 0, 1, "      950,00", "      114,00", "0,00", false},
        {"freight printed", 1, 0, 1, "      904,50", "      114,00", "0,00", true},
        {"serosa category without ICMS on freight", 0, 1, 0, "      950,00", "      114,00", "45,50", true},
    };
    // The sequence does double duty: it identifies a fresh invoice for each case and gives its
    // form number, since the counter advances by one per case: 4711 + 1 is 4712, then 4713 and
    // 4714.
    int seq = 0;
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // Jobs pile up in the sink, so it is emptied for the check on a single job to hold in
        // every case.
        sink.deliveries.clear();
        sql(QStringLiteral("UPDATE talvo_ven.parametros SET imprime_frete_nota = %1").arg(c.imprimeFrete));
        sql(QStringLiteral("UPDATE talvo_ven.categoria_pedido SET categoria_serosa = %1, calcula_icms_sobre_frete = %2")
                .arg(c.serosa)
                .arg(c.calculaSobreFrete));
        notaOrmelo(++seq, 0);
        seleciona({seq});
        imprime();
        ASSERT_EQ(trabalhos().size(), 1u);
        PaginaEsperada p = corpo(QStringLiteral("%1").arg(4711 + seq, 6, 10, QLatin1Char('0')));
        // This overwrites the default freight cell set by corpo, so it must come after that call.
        p.em(47, 26, QString::fromLatin1(c.freteCelula));
        p.em(57, 10, "Nat. Op. Base Calculo dos PRODUTOS   Valor do ICMS PRODUTOS  Aliquota");
        p.em(58, 10, "   5101").em(58, 19, QString::fromLatin1(c.base)).em(58, 32, "VENDA                 ");
        p.em(58, 57, QString::fromLatin1(c.imposto)).em(58, 74, "12,00");
        // Without a freight line the closing text moves up to row 59; with one it starts at row
        // 60.
        int linha = 59;
        if (c.linhaFrete) {
            p.em(59, 10, "Base Cálculo FRETE:").em(59, 30, "    45,50").em(59, 42, "Valor ICMS Frete:");
            p.em(59, 58, "     0,00").em(59, 67, " Aliq:").em(59, 74, "0,00");
            linha = 60;
        }
        fecho(p, linha);
        confere(trabalhos()[0]->job.pages[0], p);
    }
}

// Company six with ICMS debited prints its base; a soap maker adds the recipient's duty.
TEST_F(Ormelo, TrailingLinesOfCompanySixAndOfASoapMaker)
{
    sql("INSERT INTO talvo_fis.empresa (codigo_empresa, razao_social, ramo_atividade, id_pais, ativa, uf) "
        "VALUES (6, 'SABOARIA ORMELO', 'SOAP', 1058, 1, 'SP')");
    // The company needs its own counter row, because numbers are drawn per company: 300 here makes
    // the printed number 000301.
    sql("INSERT INTO talvo_mat.nota_saida_sequencia (codigo_empresa, sequencia_nota) VALUES (6, 300)");
    notaOrmelo(1, 0);
    // The invoice and its order both move to company six, so the company is the same whichever of
    // them is read.
    sql("UPDATE talvo_mat.nota_saida SET codigo_empresa = 6 WHERE sequencial_nota_saida = 1");
    sql("UPDATE talvo_ven.pedido SET codigo_empresa = 6");
    seleciona({1});
    imprime();
    ASSERT_EQ(trabalhos().size(), 1u);
    const QStringList linhas = pageLines(trabalhos()[0]->job.pages[0]);
    EXPECT_EQ(linhas[6].mid(147), "000301");
    // The freight line is worded differently from the one in the summary test: it has no colon
    // after Valor ICMS Frete and its columns are spaced in another way.
    EXPECT_EQ(linhas[58].toStdString(), QStringLiteral("         Base Cálculo FRETE:     45,50   Valor ICMS Frete     0,00 Aliq: 0,00").toStdString());
    EXPECT_EQ(linhas[59].toStdString(), QStringLiteral("         BASE ICMS(R$ 950,00)").toStdString());
    EXPECT_EQ(linhas[60].toStdString(), QStringLiteral("         O DESTINATARIO DEVERA, COM RELACAO AS OPERACOES C/ MERCADORIAS RECEBIDAS").toStdString());
    EXPECT_EQ(linhas[61].toStdString(), QStringLiteral("         COM IMPOSTO RETIDO, ESCRITURAR O DOCUMENTO FISCAL NOS TERMOS DO ARTIGO 278").toStdString());
    EXPECT_EQ(linhas[62].toStdString(), QStringLiteral("         DO RICMS.").toStdString());
    EXPECT_EQ(linhas[63].toStdString(), QStringLiteral("         FAVOR DEVOLVER O CANHOTO CARIMBADO E ASSINADO POR EXTENSO E DATADO.").toStdString());
    // Ordered by company, this shows company one still at 4711 and company six moved to 301.
    EXPECT_EQ(rows("SELECT sequencia_nota FROM talvo_mat.nota_saida_sequencia ORDER BY codigo_empresa"), "4711;301");
}

// Another calculation method keeps the window's item text: no NCM and no products
// total, so those cells stay empty and the run goes on.
TEST_F(Ormelo, TheWindowsItemTextLeavesTheNcmAndSubtotalEmpty)
{
    // This undoes the METODO_C that SetUp stored, on which the NCM and the subtotal depend.
    sql("UPDATE talvo.config_talvo SET calculo_faturamento = NULL");
    notaOrmelo(1, 0);
    seleciona({1});
    imprime();
    EXPECT_TRUE(erros.isEmpty()) << erros.join(u'\n').toStdString();
    ASSERT_EQ(trabalhos().size(), 1u);
    const QStringList linhas = pageLines(trabalhos()[0]->job.pages[0]);
    // Row 28, columns 60 to 67, is where corpo expects the NCM of the first item.
    EXPECT_EQ(linhas[27].mid(59, 8).trimmed(), QString());
    // Reading from column 121 to the end of the row proves that the label stands alone, with no
    // amount behind it.
    EXPECT_EQ(linhas[34].mid(120), QStringLiteral("SUBTOTAL.........:"));
    EXPECT_EQ(linhas[35].mid(120), QStringLiteral("DESCONTO (5,00%) :"));
    EXPECT_EQ(rows("SELECT situacao FROM talvo_mat.nota_saida WHERE sequencial_nota_saida = 1"), "I");
}

// The freight responsibility line follows the printed invoice's freight type.
TEST_F(Ormelo, TheFreightResponsibilityFollowsThePrintedInvoice)
{
    sql("UPDATE talvo_ven.parametros SET percentual_base = 20");
    notaOrmelo(1, 0);
    notaOrmelo(2, 0);
    // Only the second invoice changes its freight type, so a value kept from the first page would
    // show up on the second.
    sql("UPDATE talvo_mat.nota_saida SET tipo_frete = 'F' WHERE sequencial_nota_saida = 2");
    seleciona({1, 2});
    imprime();
    ASSERT_EQ(trabalhos().size(), 1u);
    ASSERT_EQ(trabalhos()[0]->job.pages.size(), 2u);
    EXPECT_EQ(pageLines(trabalhos()[0]->job.pages[0])[60].trimmed(),
              QStringLiteral("RESPONSAVEL PELO ICMS - RUDESSA EXPORT. DE ALIM. E LOGISTICA LTDA"));
    // The row stays blank on the second page, although the base percentage applies to both
    // invoices.
    EXPECT_EQ(pageLines(trabalhos()[0]->job.pages[1])[60].trimmed(), QString());
}

TEST_F(Ormelo, NumberingAndTheCancelledDialog)
{
    notaOrmelo(1, 0);
    // This invoice is already marked as printed, yet it is numbered again like the other one.
    notaOrmelo(2, 0, "I");
    seleciona({1, 2});
    // With a nonzero control value the numbers come from the typed start: 500 and 501, not 4712
    // and 4713.
    janela().controla_formulario = 5;
    janela().numero_nota_inicial = 500;
    janela().RDprint->OpcoesPreview.Preview = true;
    imprime();
    ASSERT_EQ(trabalhos().size(), 1u);
    EXPECT_EQ(pageLines(trabalhos()[0]->job.pages[1])[6].mid(147), "000501");
    EXPECT_EQ(rows("SELECT situacao, nota_saida FROM talvo_mat.nota_saida WHERE sequencial_nota_saida IN (1, 2) "
                   "ORDER BY 1, 2"),
              "I|500;I|501");
    // The window is left at the next unused number, 500 plus two invoices, so a further run would
    // carry on from there.
    EXPECT_EQ(janela().numero_nota_inicial, 502);

    sink.deliveries.clear();
    // An empty answer stands for a cancelled dialog. The layout is called directly because imprime
    // would supply a printer choice.
    respostas.answerPrint(std::nullopt);
    layouts::ImprimeNotaSaidaOrmelo(variavel());
    EXPECT_TRUE(sink.deliveries.empty());
    // Cancelling uses up no number: the start is still the one left by the first run.
    EXPECT_EQ(janela().numero_nota_inicial, 502);
}

} // namespace
} // namespace talvo::test
