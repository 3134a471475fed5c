// The Quebral stand-alone forms against golden pages written from their rows and columns,
// 66 by 166 at 12 characters per inch: the plant's form carried to a second sheet with the
// packaging declaration, the company-3 form with its service area, ISS and retention
// block, the company-7 form carried after nineteen rows; the numbering by mode and state
// with the rows it writes; the hand-over by the greatest company of the selection.

#include "tests/layouts/NotaAvulsaPlanta.h"

#include "layouts/standalone/U_Impressao_Nota_Avulsa_Quebral.h"
#include "platform/textprint/TRDprint.h"
#include "platform/ui/Guard.h"
#include "tests/support/PaginaEsperada.h"

#include <QRegularExpression>

namespace talvo::test {
namespace {

using namespace textprint;

using Layout = void (*)(void*, void*);

class NotaAvulsaQuebral : public NotaAvulsaPlanta {
protected:
    void SetUp() override
    {
        NotaAvulsaPlanta::SetUp();
        for (const char* s : {
                 "INSERT INTO talvo_mat.material (codigo_material, descricao, utiliza_lote_validade) "
                 "VALUES (7, 'HERBICIDA', 'S')",
                 "INSERT INTO talvo_mat.material (codigo_material, descricao, utiliza_lote_validade) "
                 "VALUES (8, 'CARNE', 'N')",
                 "UPDATE talvo_ven.produto SET codigo_material = 8 WHERE codigo_produto = 101",
                 "INSERT INTO talvo_fis.tipo_imposto (codigo_tipo_imposto, descricao) VALUES (1, 'ICMS')",
                 "INSERT INTO talvo_fis.tipo_imposto (codigo_tipo_imposto, descricao) VALUES (5, 'PIS')",
                 "INSERT INTO talvo_fis.tipo_imposto (codigo_tipo_imposto, descricao) VALUES (11, 'ISS')",
             })
            sql(QString::fromUtf8(s));
    }
    void reinicia()
    {
        TearDown();
        sink.deliveries.clear();
        sink.setupCount = 0;
        sink.onSetup = nullptr;
        SetUp();
    }
    void produtos(int seq, int quantos, int primeiro = 1)
    {
        for (int i = primeiro; i < primeiro + quantos; ++i)
            servico(seq, 101, QStringLiteral("PICANHA %1").arg(i));
        sql("UPDATE talvo_mat.item_nota_servico SET tipo = 'P' WHERE tipo IS NULL");
    }
    void imprime(Layout layout = layouts::ImprimeNotaAvulsaQuebral)
    {
        TRDprint rd;
        layout(nullptr, &rd);
    }
    const std::vector<Page>& paginas() const { return trabalhos().at(0)->job.pages; }
    // The workstation's time as the page shows it, checked for its shape.
    QString hora(int pagina, int linha, int coluna) const
    {
        const QString h = pageLines(paginas()[size_t(pagina)]).value(linha - 1).mid(coluna - 1, 8);
        EXPECT_TRUE(QRegularExpression(QStringLiteral("^\\d\\d:\\d\\d:\\d\\d$")).match(h).hasMatch()) << h.toStdString();
        return h;
    }
};

// The client's rows of the plant's form, `a` rows higher, the dates at `data`.
void cliente(PaginaEsperada& p, int a = 0, int data = 86)
{
    p.em(10 - a, 2, "MERCADO CENTRAL").em(10 - a, 63, "11.222.333/0001-81").em(10 - a, data, "14/12/2026");
    p.em(12 - a, 2, "RUA A 10").em(12 - a, 48, "CENTRO").em(12 - a, 73, "01001-000").em(12 - a, data, "15/12/2026");
    p.em(14 - a, 2, "SAO PAULO").em(14 - a, 45, "1133334444").em(14 - a, 59, "SP");
}

void itemQuebral(PaginaEsperada& p, int linha, const QString& descricao, const char* codigo = "  101")
{
    p.em(linha, 1, codigo).em(linha, 7, descricao).em(linha, 48, "000").em(linha, 52, "KG").em(linha, 53, "    002");
    p.em(linha, 65, " 30,0000").em(linha, 79, "    315,00").em(linha, 94, "12");
}

// The boxes of a sheet left, `a` rows higher.
void estrelas(PaginaEsperada& p, int a = 0)
{
    for (int linha : {42, 44})
        for (int coluna : {8, 24, 50, 70, 82})
            p.em(linha - a, coluna, "******");
    p.em(47 - a, 4, "****************").em(47 - a, 58, "***").em(47 - a, 60, "********").em(47 - a, 75, "***");
    p.em(49 - a, 4, "****************").em(49 - a, 48, "****************").em(49 - a, 71, "***").em(49 - a, 75, "*********");
    p.em(51 - a, 10, "***").em(51 - a, 20, "*****").em(51 - a, 72, "*******").em(51 - a, 85, "*******");
}

void transportadora(PaginaEsperada& p, int a = 0)
{
    p.em(47 - a, 4, "TRANSPORTES RAPIDO LTDA").em(47 - a, 58, "1").em(47 - a, 75, "22333444000155");
    p.em(49 - a, 4, "AV B 200").em(49 - a, 48, "CAMPINAS").em(49 - a, 71, "SP").em(49 - a, 75, "123456789");
    p.em(51 - a, 10, "12").em(51 - a, 20, "CAIXAS").em(51 - a, 72, "310,500").em(51 - a, 85, "300,000");
}

// Fourteen items, the last of a material under lot control, five titles, a body
// observation of 100 characters and additional observations: the 13th item fills the
// first sheet, the second brings the sum forward, and the declaration takes the place of
// the additional observations. Number 4712 is drawn from the company's 4711.
TEST_F(NotaAvulsaQuebral, TheCarriedInvoiceWithThePackagingDeclaration)
{
    avulsa(1, 7001);
    const QString corpo = QString(90, u'A') + QStringLiteral("BBBBBBBBBB");
    sql(QStringLiteral("UPDATE talvo_mat.nota_saida SET observacoes_corpo = '%1', "
                       "observacoes_adicionais = 'NAO IMPRESSA COM LOTE' WHERE sequencial_nota_saida = 1")
            .arg(corpo));
    produtos(1, 13);
    sql("UPDATE talvo_ven.produto SET codigo_material = 7 WHERE codigo_produto = 202");
    servico(1, 202, QStringLiteral("HERBICIDA LOTE 9"));
    sql("UPDATE talvo_mat.item_nota_servico SET tipo = 'P' WHERE tipo IS NULL");
    icms(1, 1000, 120);
    for (int i = 1; i <= 5; ++i)
        titulo(1, i, QStringLiteral("7001-%1").arg(i), QStringLiteral("2027-0%1-15").arg(i), 300);
    seleciona({1});
    imprime();
    ASSERT_EQ(trabalhos().size(), 1u);
    ASSERT_EQ(paginas().size(), 2u);
    EXPECT_EQ(paginas()[0].lines, 66);
    EXPECT_EQ(paginas()[0].columns, 166);
    EXPECT_EQ(paginas()[0].pitch, S12cpp);
    EXPECT_EQ(sink.setupCount, 1);

    PaginaEsperada p1(66);
    p1.em(2, 63, "XX").em(7, 1, "VENDA DE PRODUCAO DO ESTA").em(7, 33, "5101");
    cliente(p1);
    p1.em(14, 63, "110.042.490.114");
    p1.em(17, 2, "4712-1").em(17, 17, "15/01/2027").em(17, 31, "         300,00");
    p1.em(18, 2, "4712-2").em(18, 17, "15/02/2027").em(18, 31, "         300,00");
    p1.em(17, 50, "4712-3").em(17, 65, "15/03/2027").em(17, 78, "         300,00");
    p1.em(18, 50, "4712-4").em(18, 65, "15/04/2027").em(18, 78, "         300,00");
    for (int i = 1; i <= 13; ++i)
        itemQuebral(p1, 21 + i, QStringLiteral("PICANHA %1").arg(i));
    p1.em(35, 28, "A TRANSPORTAR....    4.095,00");
    estrelas(p1);
    p1.em(63, 5, "4712");
    confere(paginas()[0], p1);

    PaginaEsperada p2(66);
    p2.em(2, 63, "XX").em(2, 86, "004712").em(7, 1, "5101-VENDA DE PRODUCAO DO").em(7, 33, "5101");
    cliente(p2);
    p2.em(22, 1, "DE TRANSPORTE ..... 4.095,00");
    itemQuebral(p2, 23, QStringLiteral("HERBICIDA LOTE 9"), "  202");
    p2.em(36, 7, QString(90, u'A')).em(37, 7, "BBBBBBBBBB");
    p2.em(42, 8, "1.000,00").em(42, 24, "120,00").em(42, 50, "0,00").em(42, 70, "0,00").em(42, 82, "1.500,00");
    p2.em(44, 8, "0,00").em(44, 24, "0,00").em(44, 50, "0,00").em(44, 70, "0,00").em(44, 82, "1.500,00");
    transportadora(p2);
    // The declaration's pieces of 60 go on at column 2, each after one blank.
    p2.em(54, 2, "Declaramos que o(s) produto(s) está(ao) adequadamente embala", comp17);
    p2.em(55, 2, " do(s) e acondicionado(s) para suportar os riscos de carregam", comp17);
    p2.em(56, 2, " ento, transporte, descarga e transbordo conf. Legislação em ", comp17);
    p2.em(57, 2, " vigor.Siga as instruções contidas no rotulo e bula. LOCAL DE", comp17);
    p2.em(58, 2, "  DEVOLUCAO DE EMBALAGEM VAZIA:ROD. BR 163 KM 512 - ZONA RURA", comp17);
    p2.em(59, 2, " L - SERRALVO MT - TELEFONE PARA AGENDAMENTO               (6", comp17);
    p2.em(60, 2, " 5) 3321-4500", comp17);
    confere(paginas()[1], p2);

    EXPECT_EQ(rows("SELECT situacao, nota_saida, uf FROM talvo_mat.nota_saida WHERE sequencial_nota_saida = 1"), "I|4712|SP");
    EXPECT_EQ(rows("SELECT sequencia_nota FROM talvo_mat.nota_saida_sequencia WHERE codigo_empresa = 1"), "4712");
    EXPECT_EQ(rows("SELECT numero_titulo FROM talvo_fin.titulo_receber ORDER BY numero_titulo"),
              "4712-1;4712-2;4712-3;4712-4;4712-5");
}

// Without lot control the additional observations print: up to 42 characters whole in the
// page's font, longer ones in pieces of 42 in compressed type; an observation of the
// product takes the rows below its item, cut at 55 and 155.
TEST_F(NotaAvulsaQuebral, AdditionalObservationsAndItemObservations)
{
    struct Caso {
        int tamanho;
        std::vector<int> pecas; // rows from 54
    } casos[] = {{42, {42}}, {43, {42, 1}}, {170, {42, 42, 42, 42}}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.tamanho);
        reinicia();
        avulsa(1, 7001, 1, 1500, "I");
        QString a;
        for (int i = 0; i < c.tamanho; ++i)
            a += QChar(u'A' + i % 26);
        sql(QStringLiteral("UPDATE talvo_mat.nota_saida SET observacoes_adicionais = '%1' WHERE sequencial_nota_saida = 1")
                .arg(a));
        sql(QStringLiteral("UPDATE talvo_ven.produto SET observacao = '%1' WHERE codigo_produto = 101")
                .arg(QString(55, u'X') + QString(101, u'Y')));
        produtos(1, 1);
        seleciona({1});
        imprime();
        ASSERT_EQ(paginas().size(), 1u);
        const QStringList l = pageLines(paginas()[0]);
        EXPECT_EQ(l[22].mid(6).trimmed().toStdString(), QString(55, u'X').toStdString());
        EXPECT_EQ(l[23].mid(6).trimmed().toStdString(), QString(100, u'Y').toStdString());
        for (size_t i = 0; i < c.pecas.size(); ++i) {
            EXPECT_EQ(l[53 + int(i)].trimmed().toStdString(), a.mid(42 * int(i), c.pecas[i]).toStdString());
            const TFonte esperado = c.tamanho <= 42 ? TFonte{} : TFonte(comp12);
            for (const Cell& cel : paginas()[0].rows[53 + i].cells)
                EXPECT_EQ(cel.style, esperado);
        }
        EXPECT_TRUE(l.value(53 + int(c.pecas.size())).trimmed().isEmpty());
    }
}

// The number by the configuration and the invoice's state, with the rows written: drawn
// under the lock in lock mode (six trailing zeros skipped), stored otherwise; a company
// without a counter row starts at 1 and gets its row; a cancelled set-up writes nothing.
TEST_F(NotaAvulsaQuebral, NumberingByModeAndState)
{
    struct Caso {
        const char* nome;
        const char* controla;
        const char* situacao;
        const char* contadorAntes; // nullptr: no row
        bool duas, cancela;
        const char* notas;    // situacao|nota_saida|uf
        const char* contador;
        const char* titulos;
    } casos[] = {
        {"lock mode", "0", "G", "4711", false, false, "I|4712|SP", "4712", "4712-1"},
        {"two invoices", "0", "G", "4711", true, false, "I|4712|SP;I|4713|SP", "4713", "4712-1;4713-1"},
        {"999999 used", "0", "G", "999998", false, false, "I|999999|SP", "999999", "999999-1"},
        {"1000000 skipped", "0", "G", "999999", false, false, "I|1000001|SP", "1000001", "1000001-1"},
        {"2000000 skipped", "0", "G", "1999999", false, false, "I|2000001|SP", "2000001", "2000001-1"},
        {"no counter row", "0", "G", nullptr, false, false, "I|1|SP", "1", "1-1"},
        {"printed again", "0", "I", "4711", false, false, "I|7001|NULL", "4711", "7001-1"},
        {"stored number", "1", "G", "4711", false, false, "I|7001|NULL", "4711", "7001-1"},
        {"null setting", "NULL", "G", "4711", false, false, "I|7001|NULL", "4711", "7001-1"},
        {"set-up cancelled", "0", "G", "4711", false, true, "G|7001|NULL", "4711", "7001-1"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        reinicia();
        sql(QStringLiteral("UPDATE talvo.config_talvo SET controla_formulario = %1").arg(QLatin1String(c.controla)));
        sql("DELETE FROM talvo_mat.nota_saida_sequencia WHERE codigo_empresa = 1");
        if (c.contadorAntes)
            sql(QStringLiteral("INSERT INTO talvo_mat.nota_saida_sequencia (codigo_empresa, sequencia_nota) VALUES (1, %1)")
                    .arg(QLatin1String(c.contadorAntes)));
        avulsa(1, 7001, 1, 1500, c.situacao);
        produtos(1, 1);
        titulo(1, 1, QStringLiteral("7001-1"), QStringLiteral("2027-01-15"), 300);
        if (c.duas) {
            avulsa(2, 7002);
            produtos(2, 1);
            titulo(2, 2, QStringLiteral("7002-1"), QStringLiteral("2027-01-15"), 300);
        }
        c.duas ? seleciona({1, 2}) : seleciona({1});
        if (c.cancela) {
            sink.onSetup = [](TRDprint&) { return false; };
            EXPECT_THROW(imprime(), ui::SilentAbort);
            EXPECT_TRUE(trabalhos().empty());
        } else {
            imprime();
            ASSERT_EQ(trabalhos().size(), 1u);
            EXPECT_EQ(paginas().size(), c.duas ? 2u : 1u);
        }
        EXPECT_EQ(rows("SELECT situacao, nota_saida, NVL(uf, 'NULL') FROM talvo_mat.nota_saida "
                       "WHERE origem = 'M' ORDER BY sequencial_nota_saida")
                      .toStdString(),
                  c.notas);
        EXPECT_EQ(rows("SELECT sequencia_nota FROM talvo_mat.nota_saida_sequencia WHERE codigo_empresa = 1").toStdString(),
                  c.contador);
        EXPECT_EQ(rows("SELECT numero_titulo FROM talvo_fin.titulo_receber ORDER BY numero_titulo").toStdString(), c.titulos);
    }
}

// A numbering that fails rolls its transaction back and passes the error on: the invoice
// keeps its state and number, no lock or transaction is left, and the job is closed
// without the failing invoice's pages.
TEST_F(NotaAvulsaQuebral, AFailedNumberingLeavesNothingBehind)
{
    avulsa(1, 7001);
    produtos(1, 1);
    seleciona({1});
    sql("DROP TABLE talvo_mat.nota_saida_sequencia");
    EXPECT_ANY_THROW(imprime());
    EXPECT_FALSE(db->InTransaction());
    EXPECT_TRUE(trabalhos().empty());
    EXPECT_EQ(rows("SELECT situacao, nota_saida FROM talvo_mat.nota_saida WHERE sequencial_nota_saida = 1"), "G|7001");
}

// The greatest company of the selection chooses the form for every selected invoice; a
// company form's run ends with the silent stop. The company-3 form prints its mark on
// row 1, the company-7 form its nature on row 8, the plant's form its mark on row 2.
TEST_F(NotaAvulsaQuebral, TheGreatestCompanyChoosesTheForm)
{
    struct Caso {
        const char* nome;
        std::vector<int> empresas;
        bool silencioso;
        int linha, coluna;
        const char* texto;
    } casos[] = {
        {"companies 1 and 3", {1, 3}, true, 1, 63, "XX"},
        {"companies 3 and 7", {3, 7}, true, 8, 2, "VENDA DE PRODUCAO DO ESTA"},
        {"company 1", {1}, false, 2, 63, "XX"},
        {"company 5", {5}, false, 2, 63, "XX"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        reinicia();
        for (size_t i = 0; i < c.empresas.size(); ++i) {
            avulsa(int(i) + 1, 7001 + int(i), c.empresas[i]);
            produtos(int(i) + 1, 1);
            sql(QStringLiteral("INSERT INTO talvo.clausula_in (chave, numero) VALUES (0, %1)").arg(i + 1));
        }
        if (c.silencioso)
            EXPECT_THROW(imprime(), ui::SilentAbort);
        else
            imprime();
        ASSERT_EQ(trabalhos().size(), 1u);
        ASSERT_EQ(paginas().size(), c.empresas.size());
        for (const Page& pagina : paginas())
            EXPECT_EQ(pageLines(pagina).value(c.linha - 1).mid(c.coluna - 1, int(strlen(c.texto))).toStdString(), c.texto);
    }
}

// Company 3: two products from row 21, a service of 336 characters on three rows without
// accents (its third piece widening the page to column 201), the ISS of the service, the
// service and product sums, and the retention block without ICMS and ISS.
TEST_F(NotaAvulsaQuebral, TheCompany3FormWithServicesAndRetention)
{
    sql("INSERT INTO talvo_mat.nota_saida_sequencia (codigo_empresa, sequencia_nota) VALUES (3, 200)");
    avulsa(1, 7001, 3);
    sql("UPDATE talvo_mat.nota_saida SET observacoes_corpo = 'PRODUÇÃO PROPRIA' WHERE sequencial_nota_saida = 1");
    produtos(1, 2);
    QString servico;
    while (servico.size() < 336)
        servico += QStringLiteral("SERVIÇO DE DESOSSA ");
    servico.truncate(336);
    NotaAvulsaPlanta::servico(1, 0, servico, "UN", "000", 1, 0, 1000, 1000, 0);
    sql("UPDATE talvo_mat.item_nota_servico SET tipo = 'S', codigo_produto = NULL, iss = 5 WHERE tipo IS NULL");
    icms(1, 630, 75.6);
    sql("INSERT INTO talvo_fis.tributacao_saida (sequencial_tributacao_saida, sequencial_nota_saida, codigo_tipo_imposto, "
        "codigo_tipo_tributacao, codigo_natureza_operacao, base_calculo, aliquota, imposto_debitado) "
        "VALUES (2, 1, 5, 1, 5101, 1500, 0.65, 9.75)");
    sql("INSERT INTO talvo_fis.tributacao_saida (sequencial_tributacao_saida, sequencial_nota_saida, codigo_tipo_imposto, "
        "codigo_tipo_tributacao, codigo_natureza_operacao, base_calculo, aliquota, imposto_debitado) "
        "VALUES (3, 1, 11, 1, 5101, 1000, 5, 50)");
    seleciona({1});
    EXPECT_THROW(imprime(), ui::SilentAbort);
    ASSERT_EQ(trabalhos().size(), 1u);
    ASSERT_EQ(paginas().size(), 1u);
    EXPECT_EQ(paginas()[0].lines, 66);
    EXPECT_EQ(paginas()[0].columns, 201);

    const QString s = servico.replace(QStringLiteral("Ç"), QStringLiteral("C"));
    PaginaEsperada p(66);
    p.em(1, 63, "XX").em(6, 1, "VENDA DE PRODUCAO DO ESTA").em(6, 33, "5101");
    cliente(p, 1, 85);
    p.em(13, 63, "110.042.490.114").em(13, 85, hora(0, 13, 85));
    itemQuebral(p, 21, QStringLiteral("PICANHA 1"));
    itemQuebral(p, 22, QStringLiteral("PICANHA 2"));
    p.em(29, 7, "PRODUCAO PROPRIA");
    p.em(33, 2, s.left(68)).em(34, 2, s.mid(68, 68)).em(35, 2, s.mid(136));
    p.em(36, 82, "50,00").em(38, 82, "1.000,00");
    p.em(41, 8, "630,00").em(41, 24, "75,60").em(41, 50, "0,00").em(41, 70, "0,00").em(41, 82, "630,00");
    p.em(43, 8, "0,00").em(43, 24, "0,00").em(43, 50, "0,00").em(43, 70, "0,00").em(43, 82, "1.500,00");
    transportadora(p, 1);
    p.em(53, 2, "RETENCAO CONFORME LEI 10833/2003");
    p.em(54, 2, "PIS").em(54, 14, "0,65%").em(54, 22, "      9,75");
    confere(paginas()[0], p);
    EXPECT_EQ(rows("SELECT situacao, nota_saida FROM talvo_mat.nota_saida WHERE sequencial_nota_saida = 1"), "I|201");
    EXPECT_EQ(rows("SELECT sequencia_nota FROM talvo_mat.nota_saida_sequencia WHERE codigo_empresa = 3"), "201");
}

// Company 3: five short services fill rows 33 to 37 and the check after the fifth breaks
// the sheet; a service with its product's observation keeps the observation on its own
// row of the service area, the next service below it.
TEST_F(NotaAvulsaQuebral, TheCompany3ServiceArea)
{
    avulsa(1, 7001, 3, 1500, "I");
    sql("UPDATE talvo_ven.produto SET observacao = 'CONFORME CONTRATO 12' WHERE codigo_produto = 202");
    NotaAvulsaPlanta::servico(1, 202, QStringLiteral("FRETE REFRIGERADO"));
    for (int i = 1; i <= 4; ++i)
        NotaAvulsaPlanta::servico(1, 0, QStringLiteral("ARMAZENAGEM %1").arg(i));
    sql("UPDATE talvo_mat.item_nota_servico SET tipo = 'S'");
    sql("UPDATE talvo_mat.item_nota_servico SET codigo_produto = NULL WHERE codigo_produto = 0");
    seleciona({1});
    EXPECT_THROW(imprime(), ui::SilentAbort);
    ASSERT_EQ(paginas().size(), 2u);
    const QStringList l = pageLines(paginas()[0]);
    EXPECT_EQ(l[32].mid(1, 17).toStdString(), "FRETE REFRIGERADO");
    EXPECT_EQ(l[33].mid(6, 20).toStdString(), "CONFORME CONTRATO 12");
    EXPECT_EQ(l[34].mid(1, 13).toStdString(), "ARMAZENAGEM 1");
    EXPECT_EQ(l[35].mid(1, 13).toStdString(), "ARMAZENAGEM 2");
    EXPECT_EQ(l[36].mid(1, 13).toStdString(), "ARMAZENAGEM 3");
    EXPECT_EQ(l[34].mid(81, 5).toStdString(), "*****");
    EXPECT_EQ(l[61].mid(4, 4).toStdString(), "7001");
    // The sum is carried from the break's running line on the first sheet and brought
    // forward to row 21 of the second, where the fourth service follows on row 35.
    EXPECT_EQ(l[20].mid(27).trimmed().toStdString(), "A TRANSPORTAR....    1.260,00");
    const QStringList l2 = pageLines(paginas()[1]);
    EXPECT_EQ(l2[0].mid(62, 29).toStdString(), QStringLiteral("XX").leftJustified(23).append("007001").toStdString());
    EXPECT_EQ(l2[20].trimmed().toStdString(), "DE TRANSPORTE ..... 1.260,00");
    EXPECT_EQ(l2[34].mid(1, 13).toStdString(), "ARMAZENAGEM 4");
}

void cabecalho7(PaginaEsperada& p, const QString& hora)
{
    p.em(8, 2, "VENDA DE PRODUCAO DO ESTA").em(8, 30, "5101");
    p.em(11, 2, "MERCADO CENTRAL").em(11, 62, "11.222.333/0001-81").em(11, 85, "14/12/2026");
    p.em(13, 2, "RUA A 10").em(13, 53, "CENTRO").em(13, 71, "01001-000").em(13, 85, "15/12/2026");
    p.em(15, 2, "SAO PAULO").em(15, 39, "1133334444").em(15, 58, "SP").em(15, 63, "110.042.490.114").em(15, 86, hora);
}

void item7(PaginaEsperada& p, int linha, int n)
{
    p.em(linha, 14, QStringLiteral("PICANHA %1").arg(n)).em(linha, 57, "    002").em(linha, 69, " 30,0000");
    p.em(linha, 81, "    315,00");
}

// Company 7 without a counter row: twenty items, the nineteenth filling the first sheet;
// the second repeats the header, brings the sum forward on row 18 and prints the
// twentieth item on row 19; additional observations of 43 characters on two rows.
TEST_F(NotaAvulsaQuebral, TheCompany7FormCarriedAfterNineteenRows)
{
    avulsa(1, 7001, 7);
    sql(QStringLiteral("UPDATE talvo_mat.nota_saida SET observacoes_adicionais = '%1' WHERE sequencial_nota_saida = 1")
            .arg(QString(42, u'E') + u'F'));
    produtos(1, 20);
    seleciona({1});
    EXPECT_THROW(imprime(), ui::SilentAbort);
    ASSERT_EQ(trabalhos().size(), 1u);
    ASSERT_EQ(paginas().size(), 2u);

    PaginaEsperada p1(66);
    cabecalho7(p1, hora(0, 15, 86));
    for (int i = 1; i <= 19; ++i)
        item7(p1, 17 + i, i);
    p1.em(37, 28, "A TRANSPORTAR....    5.985,00");
    p1.em(43, 2, "**********").em(43, 19, "**********").em(43, 72, "*******************");
    p1.em(46, 2, QString(40, u'*')).em(46, 56, "*").em(46, 59, "**********").em(46, 76, "************");
    p1.em(48, 2, QString(40, u'*')).em(48, 50, "*********************").em(48, 73, "**").em(48, 76, "*************");
    p1.em(50, 2, "*******").em(50, 12, "*******").em(50, 70, "**********").em(50, 85, "**********");
    confere(paginas()[0], p1);

    PaginaEsperada p2(66);
    cabecalho7(p2, hora(1, 15, 86));
    p2.em(18, 28, "DE TRANSPORTE ..... 5.985,00");
    item7(p2, 19, 20);
    p2.em(43, 6, "0,00").em(43, 21, "0,00").em(43, 75, "1.500,00");
    p2.em(46, 2, "TRANSPORTES RAPIDO LTDA").em(46, 56, "1").em(46, 77, "22333444000155");
    p2.em(48, 2, "AV B 200").em(48, 50, "CAMPINAS").em(48, 73, "SP").em(48, 77, "123456789");
    p2.em(50, 6, "12").em(50, 15, "CAIXAS").em(50, 71, "310,500").em(50, 86, "300,000");
    p2.em(52, 2, QString(42, u'E'), comp12).em(53, 2, "F", comp12);
    confere(paginas()[1], p2);

    EXPECT_EQ(rows("SELECT situacao, nota_saida FROM talvo_mat.nota_saida WHERE sequencial_nota_saida = 1"), "I|1");
    EXPECT_EQ(rows("SELECT sequencia_nota FROM talvo_mat.nota_saida_sequencia WHERE codigo_empresa = 7"), "1");
}

} // namespace
} // namespace talvo::test
