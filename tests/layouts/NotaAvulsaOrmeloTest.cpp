// The Ormelo stand-alone form against a golden page written from its rows and columns, on
// the stand-alone window's sheet of 72 by 170: the items, the totals, the carrier, the
// freight-service block sharing row 61 with the additional observations, the number drawn
// under the counter's lock; the numbering by mode and state with the rows it writes; the
// company's parameters shaping the item columns, the exit mark and the ICMS table.

#include "tests/layouts/NotaAvulsaPlanta.h"

#include "layouts/standalone/U_Impressao_Nota_Avulsa_Ormelo.h"
#include "platform/textprint/TRDprint.h"
#include "tests/support/PaginaEsperada.h"

namespace talvo::test {
namespace {

using namespace textprint;

class NotaAvulsaOrmelo : public NotaAvulsaPlanta {
protected:
    void produtos(int seq, int quantos)
    {
        for (int i = 1; i <= quantos; ++i)
            servico(seq, 101, QStringLiteral("PICANHA %1").arg(i));
        sql("UPDATE talvo_mat.item_nota_servico SET tipo = 'P' WHERE tipo IS NULL");
    }
    void reinicia()
    {
        TearDown();
        sink.deliveries.clear();
        sink.setupCount = 0;
        SetUp();
    }
    void imprime(bool cancela = false)
    {
        respostas.answerPrint(cancela ? std::nullopt : std::optional(ui::PrintChoice{QStringLiteral("Matricial"), 1}));
        // What the caller's component last held must not shape the sheet.
        TRDprint rd;
        rd.TamanhoQteLinhas = 66;
        rd.TamanhoQteColunas = 80;
        layouts::ImprimeNotaAvulsaOrmelo(nullptr, &rd);
    }
    const std::vector<Page>& paginas() const { return trabalhos().at(0)->job.pages; }
};

void itemOrmelo(PaginaEsperada& p, int linha, int n)
{
    p.em(linha, 5, "     101").em(linha, 15, QStringLiteral("PICANHA %1").arg(n)).em(linha, 77, "      10,500");
    p.em(linha, 92, "000").em(linha, 97, "KG").em(linha, 105, "    002").em(linha, 121, "     30,00");
    p.em(linha, 147, "    315,00").em(linha, 159, "12,00");
}

// Two products, a freight of 1.000,00 at 12 % on a base of 10 %, additional observations,
// the forms under control: number 4712 drawn from the company's 4711, the exit mark, the
// freight-service block from row 57 and the observations winning the start of row 61.
TEST_F(NotaAvulsaOrmelo, TheFreightServiceBlockOnTheWindowsSheet)
{
    avulsa(1, 7001);
    sql("UPDATE talvo_mat.nota_saida SET frete = 1000, aliquota_frete = 12, "
        "observacoes_adicionais = 'ENTREGAR PELA MANHA' WHERE sequencial_nota_saida = 1");
    sql("UPDATE talvo_ven.parametros SET percentual_base = 10, imprime_frete_nota = 1, imprime_tipo_nota = 1, "
        "imprime_ipi_nota = 0");
    produtos(1, 2);
    icms(1, 1000, 120);
    seleciona({1});
    imprime();
    ASSERT_EQ(trabalhos().size(), 1u);
    ASSERT_EQ(paginas().size(), 1u);
    EXPECT_EQ(paginas()[0].lines, 72);
    EXPECT_EQ(paginas()[0].columns, 170);
    EXPECT_EQ(paginas()[0].lpp, Seis);
    EXPECT_EQ(paginas()[0].pitch, S20cpp);
    EXPECT_EQ(sink.setupCount, 0);
    EXPECT_TRUE(trabalhos()[0]->settings.preview.Preview);
    EXPECT_TRUE(trabalhos()[0]->settings.spooler);

    PaginaEsperada p(72);
    p.em(8, 105, "XX").em(7, 148, "004712", expandido);
    p.em(14, 5, "VENDA DE PRODUCAO DO ESTABELECIMENTO", comp17).em(14, 48, "5101");
    p.em(17, 5, "11 - MERCADO CENTRAL").em(17, 115, "11.222.333/0001-81").em(17, 150, "14/12/2026");
    p.em(19, 5, "RUA A 10").em(19, 85, "CENTRO").em(19, 128, "01001-000").em(19, 150, "15/12/2026");
    p.em(21, 5, "SAO PAULO").em(21, 70, "1133334444").em(21, 98, "SP").em(21, 120, "110042490114");
    itemOrmelo(p, 28, 1);
    itemOrmelo(p, 29, 2);
    p.em(45, 26, "1.000,00").em(45, 60, "120,00").em(45, 85, "0,00").em(45, 120, "0,00").em(45, 148, "1.500,00");
    p.em(47, 26, "1.000,00").em(47, 60, "0,00").em(47, 85, "0,00").em(47, 120, "0,00").em(47, 148, "1.500,00");
    p.em(50, 9, "TRANSPORTES RAPIDO LTDA").em(50, 94, "1").em(50, 138, "22333444000155");
    p.em(52, 9, "AV B 200").em(52, 79, "CAMPINAS").em(52, 122, "SP").em(52, 138, "123456789");
    p.em(54, 20, "12").em(54, 34, "CAIXAS").em(54, 130, "310,500").em(54, 152, "300,000");
    p.em(57, 10, "SERVICO DE TRANSPORTE(CONV.ICMS No 25/90 CLAUSULA 2a)");
    p.em(58, 10, "VALOR DA PRESTACAO R$            1.000,00");
    p.em(59, 10, "BASE DE CALCULO    R$              100,00");
    p.em(60, 10, "ICMS A SER RETIDO  R$               12,00");
    p.em(61, 10, "RESPONSAVEL PELO ICMS - RUDESSA EXPORT. DE ALIM. E LOGISTICA LTDA.");
    p.em(61, 1, "ENTREGAR PELA MANHA");
    p.em(62, 10, "FAVOR DEVOLVER O CANHOTO CARIMBADO E ASSINADO POR EXTENSO E DATADO.");
    p.em(68, 107, "004712", expandido);
    confere(paginas()[0], p);

    EXPECT_EQ(rows("SELECT situacao, nota_saida FROM talvo_mat.nota_saida WHERE sequencial_nota_saida = 1"), "I|4712");
    EXPECT_EQ(rows("SELECT sequencia_nota FROM talvo_mat.nota_saida_sequencia WHERE codigo_empresa = 1"), "4712");
}

// The number by the configuration and the invoice's state, with the rows written. The
// counter only goes up; a company without a counter row starts at 1 and gets its row.
TEST_F(NotaAvulsaOrmelo, NumberingByModeAndState)
{
    struct Caso {
        const char* nome;
        const char* controla; // controla_formulario
        const char* situacao;
        int armazenado;
        bool semContador, duas, cancela;
        const char* impresso; // first invoice's printed number
        const char* notas;    // situacao|nota_saida of the invoices
        const char* contador;
    } casos[] = {
        {"lock mode", "0", "G", 7001, false, false, false, "004712", "I|4712", "4712"},
        {"lock mode, two invoices", "0", "G", 7001, false, true, false, "004712", "I|4712;I|4713", "4713"},
        {"reprint", "0", "I", 7001, false, false, false, "007001", "I|7001", "4711"},
        {"stored, higher", "1", "G", 7001, false, false, false, "007001", "I|7001", "7001"},
        {"stored, older", "1", "G", 100, false, false, false, "000100", "I|100", "4711"},
        {"stored, null setting", "NULL", "G", 100, false, false, false, "000100", "I|100", "4711"},
        {"no counter row", "0", "G", 7001, true, false, false, "000001", "I|1", "1"},
        {"dialog cancelled", "0", "G", 7001, false, false, true, "", "G|7001", "4711"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        reinicia();
        sql(QStringLiteral("UPDATE talvo.config_talvo SET controla_formulario = %1").arg(QLatin1String(c.controla)));
        avulsa(1, c.armazenado, 1, 1500, c.situacao);
        produtos(1, 1);
        if (c.duas) {
            avulsa(2, 7002);
            produtos(2, 1);
        }
        if (c.semContador)
            sql("DELETE FROM talvo_mat.nota_saida_sequencia");
        c.duas ? seleciona({1, 2}) : seleciona({1});
        imprime(c.cancela);
        EXPECT_EQ(sink.deliveries.empty(), c.cancela);
        if (!c.cancela) {
            const QStringList l = pageLines(paginas()[0]);
            EXPECT_TRUE(l[6].contains(QLatin1String(c.impresso))) << l[6].toStdString();
            if (c.duas)
                EXPECT_TRUE(pageLines(paginas()[1])[6].contains(QStringLiteral("004713")));
        }
        EXPECT_EQ(rows("SELECT situacao, nota_saida FROM talvo_mat.nota_saida WHERE sequencial_nota_saida IN (1, 2) "
                       "ORDER BY sequencial_nota_saida"),
                  c.notas);
        EXPECT_EQ(rows("SELECT sequencia_nota FROM talvo_mat.nota_saida_sequencia WHERE codigo_empresa = 1"), c.contador);
    }
}

// The company's parameters: IPI moves the item columns left and adds the rate and value;
// type 2 prints no exit mark; a company without parameters gets neither, and the ICMS
// table by nature instead of the freight-service block.
TEST_F(NotaAvulsaOrmelo, TheCompanysParametersShapeTheSheet)
{
    struct Caso {
        const char* nome;
        const char* parametros; // an UPDATE's SET list, or null to delete the row
        bool xx;
        std::vector<std::pair<int, QString>> celulas; // column on row 28, text from it
        std::vector<std::pair<int, QString>> linha57;
    } casos[] = {
        {"with IPI", "imprime_ipi_nota = 1, imprime_tipo_nota = 3", true,
         {{70, "      10,500"}, {86, "000"}, {92, "KG"}, {95, "    002"}, {103, "     30,00"}, {127, "    315,00"},
          {142, "12,00"}, {148, "5,00"}, {154, "   15,75"}},
         {}},
        {"type 2", "imprime_ipi_nota = 0, imprime_tipo_nota = 2", false, {{147, "    315,00"}, {159, "12,00"}}, {}},
        {"no parameters", nullptr, false, {{147, "    315,00"}},
         {{57, "Nat. Op. Base Calculo dos PRODUTOS   Valor do ICMS PRODUTOS  Aliquota"},
          // Nature right in 7 at 10, base right in 12 at 19, text left in 22 at 32, tax
          // right in 12 at 57, rate at 74.
          {58, QStringLiteral("   5101") + "  " + "    1.000,00" + " " + QStringLiteral("VENDA").leftJustified(22) + "   " +
                   "      120,00" + "     " + "12,00"}}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        reinicia();
        avulsa(1, 7001);
        produtos(1, 1);
        sql("UPDATE talvo_mat.item_nota_servico SET ipi = 5, ipi_valor = 15.75");
        icms(1, 1000, 120);
        if (c.parametros)
            sql(QStringLiteral("UPDATE talvo_ven.parametros SET ") + QLatin1String(c.parametros));
        else
            sql("DELETE FROM talvo_ven.parametros");
        seleciona({1});
        imprime();
        ASSERT_EQ(trabalhos().size(), 1u);
        const QStringList l = pageLines(paginas()[0]);
        EXPECT_EQ(l[7].mid(104, 2) == u"XX", c.xx) << l[7].toStdString();
        for (const auto& [coluna, texto] : c.celulas)
            EXPECT_EQ(l[27].mid(coluna - 1, texto.size()), texto) << coluna;
        for (const auto& [linha, texto] : c.linha57)
            EXPECT_EQ(l[linha - 1].mid(9), texto) << linha;
    }
}

// Sixteen items: fourteen on the first sheet, the carry line below them, the starred
// boxes; the second sheet brings the sum forward on row 27 and goes on from row 28.
TEST_F(NotaAvulsaOrmelo, ItemsCarryToASecondSheet)
{
    avulsa(1, 7001);
    produtos(1, 16);
    seleciona({1});
    imprime();
    ASSERT_EQ(trabalhos().size(), 1u);
    ASSERT_EQ(paginas().size(), 2u);
    const QStringList a = pageLines(paginas()[0]);
    const QStringList b = pageLines(paginas()[1]);
    EXPECT_EQ(a[40].mid(14, 10), "PICANHA 14");
    EXPECT_EQ(a[41].mid(27), "A TRANSPORTAR....    4.410,00");
    EXPECT_EQ(a[44].mid(25, 6), "******");
    EXPECT_EQ(b[26].mid(9), "DE TRANSPORTE .....  4.410,00");
    EXPECT_EQ(b[27].mid(14, 10), "PICANHA 15");
    EXPECT_EQ(b[28].mid(14, 10), "PICANHA 16");
    EXPECT_TRUE(b[6].contains(QStringLiteral("004712")));
}

} // namespace
} // namespace talvo::test
