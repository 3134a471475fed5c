// Pieces of the kit's operations that need no authority: the event's date-time and zone,
// the compression of the synchronous services, and the endpoint look-up.

#include "tests/platform/fiscalkit/KitFixture.h"

#include "platform/fiscalkit/KitError.h"
#include "platform/fiscalkit/Sefaz.h"

#include <gtest/gtest.h>

namespace talvo::fiscalkit::test {
namespace {

TEST(EventDateTime, OneOffsetWhateverTheCallerHands)
{
    struct Case {
        const char* dateTime;
        const char* zone;
        const char* result;
    };
    const Case cases[] = {
        {"2024-05-11T10:00:00", "-03:00", "2024-05-11T10:00:00-03:00"},
        {"2024-05-11T10:00:00-03:00", "-03:00", "2024-05-11T10:00:00-03:00"},  // offset already there: not doubled
        {"2024-05-11T10:00:00-04:00", "-03:00", "2024-05-11T10:00:00-04:00"},  // the offset given wins over the state's
        {"2024-05-11T10:00:00+00:00", "", "2024-05-11T10:00:00+00:00"},
        {"2024-05-11T10:00:00America/Sao_Paulo", "-03:00", "2024-05-11T10:00:00-03:00"},  // a zone name is replaced
        {" 2024-05-11T10:00:00 ", " -02:00 ", "2024-05-11T10:00:00-02:00"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(eventDateTime(QString::fromUtf8(c.dateTime), QString::fromUtf8(c.zone)), QString::fromUtf8(c.result))
            << c.dateTime << " / " << c.zone;

    EXPECT_EQ(errorOf([] { eventDateTime(QStringLiteral("2024-05-11T10:00:00America/Sao_Paulo"), QString()); }),
              QStringLiteral("Fuso horário do evento inválido: \"\" (esperado -03:00)."));
    EXPECT_EQ(errorOf([] { eventDateTime(QStringLiteral("11/05/2024 10:00:00"), QStringLiteral("-03:00")); }),
              QStringLiteral("Data e hora do evento inválida: \"11/05/2024 10:00:00\" (esperado aaaa-mm-ddThh:nn:ss)."));
}

TEST(Compression, GzipRoundTripAndCaps)
{
    const QByteArray xml = QByteArray("<CTe xmlns=\"http://www.portalfiscal.inf.br/cte\">") + QByteArray(5000, 'a') + "</CTe>";
    const QByteArray packed = gzip(xml);
    EXPECT_TRUE(packed.startsWith("\x1f\x8b"));
    EXPECT_LT(packed.size(), xml.size());
    EXPECT_EQ(gunzip(packed, 1 << 20), xml);
    EXPECT_EQ(errorOf([&] { gunzip(packed, 1000); }), QStringLiteral("Documento compactado grande demais."));
    EXPECT_EQ(errorOf([&] { gunzip(packed.left(packed.size() / 2), 1 << 20); }),
              QStringLiteral("Documento compactado incompleto."));
}

TEST(Endpoints, AServiceMissingFromTheServersFileIsNamed)
{
    KitNFe nfe;
    configure(nfe, QStringLiteral("nfeConfig.ini"));
    EXPECT_EQ(errorOf([&] { nfe.StatusDoServico(); }),
              QStringLiteral("Serviço NFeStatusServico4 do autorizador SP (NF-e) não configurado no arquivo de servidores %1.")
                  .arg(install().dir + QStringLiteral("/servidores/homologacao.ini")));
    nfe.UF = QStringLiteral("XX");
    EXPECT_EQ(errorOf([&] { nfe.StatusDoServico(); }), QStringLiteral("UF \"XX\" sem código IBGE."));
}

} // namespace
} // namespace talvo::fiscalkit::test
