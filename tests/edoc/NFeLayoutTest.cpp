// The import layout against golden texts written from the record layout (record
// letters, field order, CR line ends), one note per family of kinds.

#include "NFeLayoutFixture.h"
#include "platform/format/Windows1252.h"
#include "tests/support/TestPaths.h"

#include <QFile>

#include <gtest/gtest.h>

using namespace talvo;
using talvo::edoc::NotaNFeDados;

namespace {

QByteArray golden(const char* nome)
{
    QFile f(QString::fromStdString(test::sourceDir()) + QStringLiteral("/tests/edoc/golden/") + QLatin1String(nome));
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << nome;
    return f.readAll();
}

struct CasoGolden {
    const char* tpnf;
    const char* arquivo;
    const char* tpNF;
    qint64 numero;
    bool doisItens;
    bool segundoItemST;  // CST 20 / PIS 99 instead of CST 40 / PIS 07
    bool comItens;
};

class LayoutGolden : public ::testing::TestWithParam<CasoGolden> {};

TEST_P(LayoutGolden, WritesTheRecordsOfTheKind)
{
    const CasoGolden& c = GetParam();
    NotaNFeDados nota;
    // Every kind gets the same rows: what a kind must leave out (delivery, seal,
    // references, instalments) is there to be left out.
    nota.cabecalho = test::cabecalhoNFe(QLatin1String(c.tpNF), QStringLiteral("L123"), QStringLiteral("3"));
    if (c.comItens)
        nota.itens << test::itemTributado();
    if (c.doisItens)
        nota.itens << (c.segundoItemST ? test::itemSituacoes(QStringLiteral("04"), QStringLiteral("20"), QStringLiteral("05"), QStringLiteral("99"))
                                       : test::itemSituacoes(QStringLiteral("06"), QStringLiteral("40"), QStringLiteral("04"), QStringLiteral("07")));
    nota.referencias = test::referenciasNFe();
    if (QLatin1String(c.tpnf) == QLatin1String("F"))
        nota.titulos = test::titulosNFe();

    const auto texto = edoc::MontaTextoNotaNFe(nota, QLatin1String(c.tpnf), c.numero, QStringLiteral("OBSERVACAO EXTRA "));
    ASSERT_TRUE(texto.ok()) << texto.situacaoDesconhecida.toStdString();
    EXPECT_EQ(format::toWindows1252(texto.texto), golden(c.arquivo));
}

INSTANTIATE_TEST_SUITE_P(Kinds, LayoutGolden,
                         ::testing::Values(CasoGolden{"F", "nota_F.txt", "1", 500, true, false, true},
                                           CasoGolden{"A", "nota_A.txt", "1", 1201, true, true, true},
                                           CasoGolden{"DS", "nota_DS.txt", "0", 1201, false, false, false},
                                           CasoGolden{"FE", "nota_FE.txt", "0", 1201, false, false, true}),
                         [](const auto& info) { return std::string(info.param.tpnf); });

TEST(LayoutNFe, FileAndArchiveStartWithTheNoteCount)
{
    EXPECT_EQ(edoc::CabecalhoArquivoNFe(3), QStringLiteral("NOTA FISCAL|3|\r"));
    EXPECT_EQ(edoc::CabecalhoArquivoNFe(1), QStringLiteral("NOTA FISCAL|1|\r"));
}

// A situation the layout has no record for leaves the whole note out, named.
TEST(LayoutNFe, UnknownSituationsLeaveTheNoteOutAndNameIt)
{
    struct Caso {
        const char* coluna;
        const char* valor;
        const char* esperado;
    };
    for (const Caso& c : {Caso{"CST", "35", "CST 35 (item 2)"}, Caso{"CST_PIS", "49", "CST_PIS 49 (item 2)"},
                          Caso{"CST_CONFINS", "05", "CST_CONFINS 05 (item 2)"}, Caso{"CST_PIS", "XX", "CST_PIS XX (item 2)"}}) {
        NotaNFeDados nota;
        nota.cabecalho = test::cabecalhoNFe(QStringLiteral("1"), QStringLiteral("L123"), QStringLiteral(" "));
        nota.itens << test::itemTributado()
                   << test::itemSituacoes(QStringLiteral("06"), QStringLiteral("40"), QStringLiteral("04"), QStringLiteral("07"));
        nota.itens[1].define(QLatin1String(c.coluna), QLatin1String(c.valor));
        const auto texto = edoc::MontaTextoNotaNFe(nota, QStringLiteral("F"), 1201, {});
        EXPECT_FALSE(texto.ok()) << c.coluna;
        EXPECT_TRUE(texto.texto.isEmpty()) << c.coluna;
        EXPECT_EQ(texto.situacaoDesconhecida, QLatin1String(c.esperado));
    }
}

// IPI situations other than 00, 49, 50, 99 end the tag record after the CST, with no O10.
TEST(LayoutNFe, OtherIpiSituationsEndAfterTheSituation)
{
    NotaNFeDados nota;
    nota.cabecalho = test::cabecalhoNFe(QStringLiteral("1"), QStringLiteral(" "), QStringLiteral(" "));
    auto item = test::itemTributado();
    item.define(QStringLiteral("TAG_O07_O08"), QStringLiteral("08"));
    item.define(QStringLiteral("CST_IPI"), QStringLiteral("52"));
    nota.itens << item;
    const QString texto = edoc::MontaTextoNotaNFe(nota, QStringLiteral("F"), 1, {}).texto;
    EXPECT_TRUE(texto.contains(QStringLiteral("\rO| | | | |999|\rO08|52|\rQ|\r")));
    EXPECT_FALSE(texto.contains(QStringLiteral("O10|")));
    // No delivery place: no "G" record.
    EXPECT_FALSE(texto.contains(QStringLiteral("\rG|")));
}

} // namespace
