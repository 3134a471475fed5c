// The promissory note: the words split over two labels, and the note pages laid out
// from the band positions (in pixels of 96 per inch, 10 mm margins).

#include "finance/receivables/settlement/U_RRelatorioNotaPromissoria.h"
#include "platform/report/Engine.h"
#include "tests/finance/ReceivablesFixture.h"

#include <gtest/gtest.h>

#include <QRegularExpression>

using namespace talvo;
using namespace talvo::finance;

namespace {

QString estrelas(int n)
{
    QStringList s;
    for (int i = 0; i < n; ++i)
        s << QStringLiteral("*");
    return s.join(QLatin1Char(' '));
}

TEST(NotaPromissoriaDivisao, WrapsAtTheFirstLabelAndPadsEachLabelWithStars)
{
    struct Caso {
        const char* nome;
        QString texto;
        double largura1, largura2;
        QString linha1, linha2;
    };
    const Caso casos[] = {
        {"short words: the first line padded, the second all stars", QStringLiteral("abc"), 10, 6,
         QStringLiteral("abc * * *"), QStringLiteral("* * *")},
        {"words past the second line are cut", QStringLiteral("um dois tres quatro cinco"), 8, 8,
         QStringLiteral("um dois"), QStringLiteral("tres * *")},
        {"second label wider: its line wrapped at the first width, padded to its own",
         QStringLiteral("abcdef ghij"), 7, 12, QStringLiteral("abcdef"), QStringLiteral("ghij * * * *")},
        {"a word wider than the line is broken inside", QStringLiteral("abcdefghijkl"), 5, 5,
         QStringLiteral("abcde"), QStringLiteral("fghij")},
        {"no words", QString(), 5, 5, QStringLiteral("* * *"), QStringLiteral("* * *")},
    };
    const MedeTexto porCaractere = [](const QString& s) { return double(s.size()); };
    for (const Caso& c : casos) {
        const LinhasExtenso l = divideExtenso(c.texto, c.largura1, c.largura2, porCaractere);
        EXPECT_EQ(l.linha1, c.linha1) << c.nome;
        EXPECT_EQ(l.linha2, c.linha2) << c.nome;
    }
}

TEST(NotaPromissoriaDivisao, DayAndYearInWordsWithBlankUnits)
{
    EXPECT_EQ(extensoData(5, QStringLiteral("março"), 2026),
              QStringLiteral("cinco  dia(s) do mês de março do ano de dois mil e vinte e seis  "));
}

QString mm(double v)
{
    return QString::number(v, 'f', 1);
}

double px(double p)
{
    return framework::mmDePixels(p);
}

// A text as the page shows it: name, left and top in mm, text.
QString texto(const QString& nome, double esquerda, double topo, const QString& t)
{
    return QStringLiteral("%1 %2,%3 \"%4\"").arg(nome, mm(10 + esquerda), mm(10 + topo), t);
}

// The texts of a dump's pages, with the page lines, sizes left out.
QStringList textos(const QString& dump)
{
    static const QRegularExpression item(QStringLiteral("^text (\\S+) \\S+ (.*)$"));
    QStringList out;
    for (const QString& linha : dump.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        if (linha.startsWith(QLatin1String("== "))) {
            out << linha;
            continue;
        }
        const auto m = item.match(linha);
        if (m.hasMatch() && !m.captured(2).endsWith(QLatin1String(" \"\"")))
            out << m.captured(2).section(QLatin1Char(' '), 0, 0) + QLatin1Char(' ') + m.captured(1) + QLatin1Char(' ')
                       + m.captured(2).section(QLatin1Char(' '), 1);
    }
    return out;
}

QStringList nota(const QString& dia, const QString& mes, const QString& ano, const QString& numero, const QString& valor,
                 const QString& data1, const QString& data2, const QString& valor1, const QString& valor2)
{
    return {
        texto("QRLabel2", px(404), px(12), "Vencimento"),
        texto("DIA_VENCIMENTO", px(477), px(12), dia),
        texto("QRLabel3", px(503), px(12), "de"),
        texto("MES_VENCIMENTO", px(523), px(12), mes),
        texto("QRLabel7", px(651), px(12), "de"),
        texto("ANO_VENCIMENTO", px(668), px(12), ano),
        texto("QRLabel8", px(14), px(45), "Nº"),
        texto("NUMERO_TITULO", px(35), px(45), numero),
        texto("VALOR", px(568), px(45), valor),
        texto("QRLabel9", px(14), px(75), "Ao (s)"),
        texto("Linha1ExtensoData", px(54), px(75), data1),
        texto("Linha2ExtensoData", px(14), px(96), data2),
        texto("QRLabel10", px(400), px(97), "pagarei por esta única via de NOTA PROMISSÓRIA"),
        texto("QRLabel11", px(14), px(117), "ao"),
        texto("RAZAO_SOCIAL_EMPRESA", px(34), px(117), "FRIGORIFICO UM LTDA"),
        texto("QRLabel12", px(414), px(117), "CPF/CNPJ"),
        texto("CGC_EMPRESA", px(488), px(117), "11.111.111/0001-11"),
        texto("QRLabel13", px(14), px(144), "ou à sua ordem, a quantia de"),
        texto("Linha1ValorExtenso", px(192), px(144), valor1),
        texto("Linha2ValorExtenso", px(14), px(165), valor2),
        texto("QRLabel14", px(14), px(189), "em moeda corrente deste país, pagável em "),
        texto("CIDADE_UF", px(275), px(189), "CUIABA/MT"),
        texto("QRLabel15", px(14), px(225), "Emitente:"),
        texto("RAZAO_SOCIAL_CLIENTE", px(74), px(225), "ALFA LTDA"),
        texto("QRLabel16", px(14), px(244), "CPF/CNPJ:"),
        texto("CGC_CLIENTE", px(88), px(244), "22.222.222/0001-22"),
        texto("RG_CLIENTE", px(248), px(244), "RG: 123"),
        texto("QRLabel17", px(14), px(265), "Endereço:"),
        texto("ENDERECO_CLIENTE", px(77), px(265), "RUA A 10 - CENTRO - CUIABA/MT"),
        texto("DATA_EMISSAO", px(435), px(223), "CUIABA/MT, 01/03/2026"),
        texto("QRLabel18", px(288), px(299 + 2), "Número Título"),
        texto("QRLabel19", px(440), px(299 + 2), "Valor Título"),
        texto("QRLabel20", px(584), px(299 + 2), "Valor Liquidado"),
    };
}

class NotaPromissoriaPaginas : public test::ReceivablesFixture {
protected:
    void SetUp() override
    {
        ReceivablesFixture::SetUp();
        rel = std::make_unique<TF_RRelatorioNotaPromissoria>();
        TF_RRelatorioNotaPromissoria& r = *rel;
        notas.setFields({"SEQUENCIAL_TITULO_RECEBER", "DIA_VENCIMENTO", "MES_VENCIMENTO", "ANO_VENCIMENTO",
                         "NUMERO_TITULO", "VALOR", "RAZAO_SOCIAL_EMPRESA", "CGC_EMPRESA", "CIDADE_UF",
                         "RAZAO_SOCIAL_CLIENTE", "CGC_CLIENTE", "RG_CLIENTE", "ENDERECO_CLIENTE", "DATA_EMISSAO"});
        titulos.setFields({"NUMERO_TITULO", "VALOR", "VALOR_LIQUIDO"});
        r.setDataSource(QStringLiteral("Q_Relatorio"), &notas);
        r.setDataSource(QStringLiteral("Q_Titulos"), &titulos);
        // Linked titles by note: 501 settled two, 502 none.
        r.abreTitulos = [this](qlonglong titulo) {
            titulos.clear();
            if (titulo == 501) {
                titulos.addRow({"DUP-1", 700.0, 690.5});
                titulos.addRow({"DUP-2", 534.5, 534.5});
            }
        };
        // Four millimetres a character, so the hand-worked lines count characters:
        // 42 fit the first date label, 25 the second, 33 and 45 the amount's.
        r.medeRotulo = [](const report::TextComponent&, const QString& s) { return 4.0 * s.size(); };
    }
    void nota(const QString& seq, const QString& dia, const QString& mes, const QString& ano, const QString& numero,
              double valor)
    {
        notas.addRow({seq.toDouble(), dia, mes, ano, numero, valor, "FRIGORIFICO UM LTDA", "11.111.111/0001-11",
                      "CUIABA/MT", "ALFA LTDA", "22.222.222/0001-22", "RG: 123", "RUA A 10 - CENTRO - CUIABA/MT",
                      "CUIABA/MT, 01/03/2026"});
    }
    QStringList pagina()
    {
        return textos(report::Engine(*rel, QDateTime(QDate(2026, 3, 1), QTime(8, 0))).run().textDump());
    }

    report::MemoryDataSource notas;
    report::MemoryDataSource titulos;
    std::unique_ptr<TF_RRelatorioNotaPromissoria> rel;
};

TEST_F(NotaPromissoriaPaginas, TwoNotesWithTheirLinkedTitles)
{
    nota("501", "05", "março", "2026", "NP-501", 1234.5);
    nota("502", "20", "dezembro", "2027", "NP-502", 60);

    QStringList esperado{QStringLiteral("== Page 1/2 210.1x137.6")};
    esperado << ::nota("05", "março", "2026", "NP-501", "R$1.234,50",
                       "cinco  dia(s) do mês de março do ano de *", "dois mil e vinte e seis",
                       "mil duzentos e trinta e quatro *",
                       "reais e cinquenta centavos " + estrelas(9));
    const double linhas = px(299 + 21);
    // The caption only on the first linked title of the note.
    esperado << texto("qrl_mensagem", px(20), linhas, "Nota Promissória referente ao(s) Título(s) :")
             << texto("NUMERO_TITULO", px(288), linhas, "DUP-1") << texto("VALOR", px(440), linhas, "700,00")
             << texto("VALOR_LIQUIDO", px(584), linhas, "690,50")
             << texto("NUMERO_TITULO", px(288), linhas + px(17), "DUP-2")
             << texto("VALOR", px(440), linhas + px(17), "534,50")
             << texto("VALOR_LIQUIDO", px(584), linhas + px(17), "534,50");
    // A note without linked titles keeps the header of the list and has no lines.
    esperado << QStringLiteral("== Page 2/2 210.1x137.6");
    esperado << ::nota("20", "dezembro", "2027", "NP-502", "R$60,00", "vinte  dia(s) do mês de dezembro do ano de",
                       "dois mil e vinte e sete", "sessenta reais " + estrelas(9), estrelas(23));
    EXPECT_EQ(pagina(), esperado);
}

// The page image of the documentation, with the print metrics of the fonts:
// TALVO_DOCS_RECEIVABLES names the folder it is written to.
TEST_F(NotaPromissoriaPaginas, PageImageForTheDocumentation)
{
    const QString pasta = qEnvironmentVariable("TALVO_DOCS_RECEIVABLES");
    if (pasta.isEmpty())
        GTEST_SKIP() << "TALVO_DOCS_RECEIVABLES not set";
    rel->medeRotulo = nullptr;
    nota("501", "05", "março", "2026", "NP-501", 1234.5);
    const report::Document doc = report::Engine(*rel, QDateTime(QDate(2026, 3, 1), QTime(8, 0))).run();
    ASSERT_TRUE(doc.pageImage(0, 1.5).save(pasta + QStringLiteral("/nota-promissoria.png")));
}

TEST_F(NotaPromissoriaPaginas, NoTitlesGiveOnePageWithoutANote)
{
    EXPECT_EQ(pagina(), QStringList{QStringLiteral("== Page 1/1 210.1x137.6")});
}

} // namespace

namespace {

class NotaPromissoriaConversao : public test::ReceivablesFixture {};

TEST_F(NotaPromissoriaConversao, PreviewsTheDestinationTitlesOfTheConversionOnly)
{
    exec("INSERT INTO talvo.clausula_in (chave, numero) VALUES (0, 99)");
    exec("INSERT INTO talvo_fin.item_conversao_receber (sequencial_item_conversao, sequencial_conversao, "
         "sequencial_titulo_origem, sequencial_titulo_destino) VALUES (1, 7, 1, 11)");
    exec("INSERT INTO talvo_fin.item_conversao_receber (sequencial_item_conversao, sequencial_conversao, "
         "sequencial_titulo_origem, sequencial_titulo_destino) VALUES (2, 7, 2, 12)");
    exec("INSERT INTO talvo_fin.item_conversao_receber (sequencial_item_conversao, sequencial_conversao, "
         "sequencial_titulo_origem, sequencial_titulo_destino) VALUES (3, 8, 3, 13)");
    QStringList chaves;
    int previas = 0;
    report::Report::setScreenHandler([&](report::Report& r) {
        ++previas;
        ASSERT_EQ(r.name, QStringLiteral("TF_RRelatorioNotaPromissoria"));
        auto& nota = static_cast<TF_RRelatorioNotaPromissoria&>(r);
        EXPECT_TRUE(nota.Q_Relatorio->Active());
        chaves << rows("SELECT numero FROM talvo.clausula_in WHERE chave = 0 ORDER BY numero");
    });
    ImprimeNotasConversao(7);
    report::Report::setScreenHandler({});
    EXPECT_EQ(previas, 1);
    EXPECT_EQ(chaves, QStringList{QStringLiteral("11;12")});
}

} // namespace

namespace {

class NotaPromissoriaTitulos : public test::ReceivablesFixture {};

// The linked titles of a note are the titles its settlement rows paid: rows linked to
// another note, and settlements of the note's title itself, stay out.
TEST_F(NotaPromissoriaTitulos, TheStatementReadsTheSettlementsLinkedToTheNote)
{
    titulo(501, 1, 1, "NP-1", 30, 1234.50, std::nullopt, "TALVO");
    titulo(502, 1, 1, "DUP-2", -5, 700.00, 0, "TALVO");
    titulo(503, 1, 1, "DUP-3", -5, 534.50, 0, "TALVO");
    titulo(504, 1, 1, "DUP-4", -5, 80.00, 0, "TALVO");
    for (const char* sql : {
             "INSERT INTO talvo_fin.recebimento_titulo (sequencial_recebimento_titulo, sequencial_titulo_receber, "
             "valor, valor_liquido) VALUES (21, 502, 700, 690.5)",
             "INSERT INTO talvo_fin.recebimento_titulo (sequencial_recebimento_titulo, sequencial_titulo_receber, "
             "valor, valor_liquido) VALUES (22, 503, 534.5, 534.5)",
             "INSERT INTO talvo_fin.recebimento_titulo (sequencial_recebimento_titulo, sequencial_titulo_receber, "
             "valor, valor_liquido) VALUES (23, 504, 80, 80)",
             "INSERT INTO talvo_fin.recebimento_titulo (sequencial_recebimento_titulo, sequencial_titulo_receber, "
             "valor, valor_liquido) VALUES (24, 501, 10, 10)",
             "INSERT INTO talvo_fin.link_recebimento_nota VALUES (1, 501, 21)",
             "INSERT INTO talvo_fin.link_recebimento_nota VALUES (2, 501, 22)",
             "INSERT INTO talvo_fin.link_recebimento_nota VALUES (3, 509, 23)",
         })
        exec(sql);
    TF_RRelatorioNotaPromissoria rel;
    rel.Q_Titulos->ParamByName(QStringLiteral("sequencial_titulo_receber"))->SetAsInteger(501);
    rel.Q_Titulos->Open();
    QStringList lidos;
    for (rel.Q_Titulos->First(); !rel.Q_Titulos->Eof(); rel.Q_Titulos->Next())
        lidos << rel.Q_Titulos->FieldByName(QStringLiteral("NUMERO_TITULO"))->AsString() + u'|'
                     + QString::number(rel.Q_Titulos->FieldByName(QStringLiteral("VALOR_LIQUIDO"))->AsFloat());
    lidos.sort();
    EXPECT_EQ(lidos.join(u';'), QStringLiteral("DUP-2|690.5;DUP-3|534.5"));
}

} // namespace
