#include "frame/CheckDocumento.h"
#include "frame/Extenso.h"

#include "tests/frame/QtPrinters.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <stdexcept>

using namespace talvo::frame;

namespace {

QString u(const char* texto) { return QString::fromUtf8(texto); }

QString extenso(double valor)
{
    TExtenso componente;
    componente.Value = valor;
    return componente.Text();
}

} // namespace

TEST(Extenso, AmountsAcrossMagnitudes)
{
    struct Caso {
        double valor;
        const char* esperado;
    };
    const Caso casos[] = {
        {0.0, "zero reais"},
        {0.01, "um centavo"},
        {0.5, "cinquenta centavos"},
        {0.99, "noventa e nove centavos"},
        {1.0, "um real"},
        {1.01, "um real e um centavo"},
        {2.0, "dois reais"},
        {10.0, "dez reais"},
        {14.0, "quatorze reais"},
        {16.0, "dezesseis reais"},
        {21.0, "vinte e um reais"},
        {100.0, "cem reais"},
        {101.0, "cento e um reais"},
        {110.0, "cento e dez reais"},
        {115.5, "cento e quinze reais e cinquenta centavos"},
        {200.0, "duzentos reais"},
        {999.99, "novecentos e noventa e nove reais e noventa e nove centavos"},
        {1000.0, "mil reais"},
        {1001.0, "mil e um reais"},
        {1100.0, "mil e cem reais"},
        {1101.0, "mil cento e um reais"},
        {1234.56, "mil duzentos e trinta e quatro reais e cinquenta e seis centavos"},
        {2000.0, "dois mil reais"},
        {21500.0, "vinte e um mil e quinhentos reais"},
        {100000.0, "cem mil reais"},
        {999999.0, "novecentos e noventa e nove mil novecentos e noventa e nove reais"},
        {1000000.0, "um milhão de reais"},
        {1000001.0, "um milhão e um reais"},
        {1500000.0, "um milhão e quinhentos mil reais"},
        {2000000.0, "dois milhões de reais"},
        {2000000.25, "dois milhões de reais e vinte e cinco centavos"},
        {1234567.89, "um milhão duzentos e trinta e quatro mil quinhentos e sessenta e sete reais "
                     "e oitenta e nove centavos"},
        {1000000000.0, "um bilhão de reais"},
        {3000001000.0, "três bilhões e mil reais"},
        {1000000000000.0, "um trilhão de reais"},
        {999999999999999.0, "novecentos e noventa e nove trilhões novecentos e noventa e nove bilhões "
                            "novecentos e noventa e nove milhões novecentos e noventa e nove mil "
                            "novecentos e noventa e nove reais"},
        {0.004, "zero reais"},
        {0.005, "um centavo"},      // halves away from zero
        {0.295, "trinta centavos"}, // 0.295 x 100 lies just below 29.5 but rounds to the cent shown
        {-5.0, "menos cinco reais"},
    };
    for (const Caso& caso : casos)
        EXPECT_EQ(extenso(caso.valor), u(caso.esperado)) << caso.valor;
}

TEST(Extenso, CurrencyWordsAndLimits)
{
    TExtenso componente;
    componente.Currency = {u("dólar"), u("dólares"), u("cent"), u("cents")};
    componente.Value = 2.01;
    EXPECT_EQ(componente.Text(), u("dois dólares e um cent"));
    componente.Value = 1.02;
    EXPECT_EQ(componente.Text(), u("um dólar e dois cents"));

    EXPECT_THROW(extenso(1e15), std::out_of_range);
    EXPECT_THROW(extenso(std::numeric_limits<double>::quiet_NaN()), std::out_of_range);
    EXPECT_THROW(extenso(std::numeric_limits<double>::infinity()), std::out_of_range);
}

TEST(CheckDocumento, CpfAndCnpj)
{
    struct Caso {
        const char* texto;
        bool valido;
    };
    const Caso cpfs[] = {
        {"529.982.247-25", true},  {"52998224725", true},   {"111.444.777-35", true},
        {"529.982.247-24", false}, {"529.982.247-15", false}, // each check digit wrong
        {"5299822472", false},     {"529982247250", false},  {"", false},
        {"529.982.247/25", true},  {"529a98224725", false},
    };
    for (const Caso& caso : cpfs)
        EXPECT_EQ(CPFValido(u(caso.texto)), caso.valido) << caso.texto;

    const Caso cnpjs[] = {
        {"11.222.333/0001-81", true},  {"11222333000181", true}, {"00.000.000/0001-91", true},
        {"11.222.333/0001-80", false}, {"11.222.333/0001-71", false},
        {"1122233300018", false},      {"112223330001811", false}, {"", false},
        {"11.222.333/0001-8l", false}, {"52998224725", false},
        // Letters in the first twelve places count their code minus 48; the check
        // digits stay numeric.
        {"12ABC34501DE35", true},      {"12.ABC.345/01DE-35", true}, {"12.abc.345/01de-35", true},
        {"ABCDEFGHIJKL80", true},      {"12ABC34501DE36", false},    {"12ABC34501DE53", false},
        {"12ABC34501DEA5", false},     {"12ABC34501DE3", false},     {"12ABÇ34501DE35", false},
    };
    for (const Caso& caso : cnpjs)
        EXPECT_EQ(CNPJValido(u(caso.texto)), caso.valido) << caso.texto;
}
