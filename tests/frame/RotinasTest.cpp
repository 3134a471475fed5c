#include "frame/U_Rotinas.h"
#include "frame/U_Utilitarios.h"
#include "tests/support/TestPaths.h"

#include <QRegularExpression>
#include <QSet>
#include <QSettings>
#include <QStringList>
#include "tests/frame/QtPrinters.h"

#include <gtest/gtest.h>

using namespace talvo::frame;

namespace {

QString u(const char* texto) { return QString::fromUtf8(texto); }

const QString kChave = u("Tv#9qL!mZ2@rX8$kP4&wN7*hB1^dF6%jS3(gY5)cV0-uE+a");

} // namespace

TEST(Rotinas, TextRoutines)
{
    struct Caso {
        const char* nome;
        QString obtido;
        QString esperado;
    };
    const Caso casos[] = {
        {"join trims each line", JuntaLinhas(u("  um \r\n\tdois\t\n tres ")), u("um dois tres")},
        {"join empty line leaves two blanks", JuntaLinhas(u("a\n\nb")), u("a  b")},
        {"join lone CR and trailing break", JuntaLinhas(u("a\rb\r\n")), u("a b")},
        {"join keeps inner blanks", JuntaLinhas(u("a  b")), u("a  b")},
        {"join empty", JuntaLinhas(u("")), u("")},
        {"special characters", RemoveCaracteresEspeciais(u("Ação! a:b<c>d? Ç")), u("Aão abcd ")},
        {"file name", NomeArquivoValido(u("a\"b*c/d:e<f>g?h\\i|j.pdf")), u("a-b-c-d-e-f-g-h-i-j.pdf")},
        {"replace no rescan", SubstituiTexto(u("aaa"), u("aa"), u("a")), u("aa")},
        {"replace grows", SubstituiTexto(u("a-b-c"), u("-"), u("--")), u("a--b--c")},
        {"replace case matters", SubstituiTexto(u("Aa"), u("a"), u("x")), u("Ax")},
        {"replace empty old", SubstituiTexto(u("abc"), u(""), u("x")), u("abc")},
        {"replace empty new deletes", SubstituiTexto(u("a\nb\n"), u("\n"), u("")), u("ab")},
        {"month", NomeMes(3), u("Março")},
        {"month out of range", NomeMes(0), u("")},
    };
    for (const Caso& caso : casos)
        EXPECT_EQ(caso.obtido, caso.esperado) << caso.nome;
}

TEST(Rotinas, SplitsAtAnySeparator)
{
    struct Caso {
        const char* texto;
        const char* separadores;
        QStringList esperado;
    };
    const Caso casos[] = {
        {"a;b;c", ";", {"a", "b", "c"}},
        {"a;;b", ";", {"a", "", "b"}},
        {"a;b|c", ";|", {"a", "b", "c"}},
        {"a;\r\nb\rc\nd;e", ";", {"a", "bcd", "e"}},
        {"a;", ";", {"a", ""}},
        {"abc", ";", {"abc"}},
        {"", ";", {}},
    };
    for (const Caso& caso : casos)
        EXPECT_EQ(SeparaTexto(u(caso.texto), u(caso.separadores)), caso.esperado) << caso.texto;
}

TEST(Rotinas, ShapesTaxNumbersInPlace)
{
    struct Caso {
        const char* texto;
        const char* cnpj;
        const char* cpf;
    };
    const Caso casos[] = {
        {"12345678000195", "12.345.678/0001-95", "123456.780.001-95"},
        {"12.345.678/0001-95", "12.345.678/0001-95", "123456.780.001-95"},
        {"52998224725", "00.052.998/2247-25", "529.982.247-25"},
        {"529.982.247-25", "00.052.998/2247-25", "529.982.247-25"},
        {"000000000000000191", "00.000.000/0001-91", "000.000.001-91"},
        {"123456789012345", "123.456.789/0123-45", "1234567.890.123-45"},
    };
    for (const Caso& caso : casos) {
        QString cnpj = u(caso.texto);
        EXPECT_EQ(FormataCNPJ(cnpj), u(caso.cnpj)) << caso.texto;
        EXPECT_EQ(cnpj, u(caso.cnpj)) << "argument receives the shape: " << caso.texto;
        QString cpf = u(caso.texto);
        EXPECT_EQ(FormataCPF(cpf), u(caso.cpf)) << caso.texto;
        EXPECT_EQ(cpf, u(caso.cpf)) << caso.texto;
    }

    // A value without a variable gets the shape back and nothing else.
    const QString campo = u("52998224725");
    EXPECT_EQ(FormataCPF(campo), u("529.982.247-25"));
    EXPECT_EQ(FormataCNPJ(u("11222333000181")), u("11.222.333/0001-81"));

    QString cpfComLetra = u("x7");
    EXPECT_EQ(FormataCPF(cpfComLetra), u("000.000.000-07"));

    // An alphanumeric CNPJ keeps its letters, upper case; letters among digits that are
    // no valid CNPJ never become some other number.
    const struct {
        const char* texto;
        const char* cnpj;  // nullptr: conversion error, argument untouched
    } alfanumericos[] = {
        {"12ABC34501DE35", "12.ABC.345/01DE-35"},     {"12.abc.345/01de-35", "12.ABC.345/01DE-35"},
        {"12.ABC.345/01DE-35", "12.ABC.345/01DE-35"}, {"ABCDEFGHIJKL80", "AB.CDE.FGH/IJKL-80"},
        {"12ABC34501DE36", nullptr},                  {"x7", nullptr},
        {"CNPJ 11.222.333/0001-81", nullptr},         {"12ABC34501DE350", nullptr},
    };
    for (const auto& caso : alfanumericos) {
        QString cnpj = u(caso.texto);
        if (caso.cnpj) {
            EXPECT_EQ(FormataCNPJ(cnpj), u(caso.cnpj)) << caso.texto;
            EXPECT_EQ(cnpj, u(caso.cnpj)) << caso.texto;
        } else {
            EXPECT_THROW(FormataCNPJ(cnpj), EConvertError) << caso.texto;
            EXPECT_EQ(cnpj, u(caso.texto)) << caso.texto;
        }
    }

    QString semDigitos = u("abc");
    EXPECT_THROW(FormataCNPJ(semDigitos), EConvertError);
    EXPECT_EQ(semDigitos, u("abc"));
    QString vazio;
    EXPECT_THROW(FormataCPF(vazio), EConvertError);
}

TEST(Rotinas, IIfChooses)
{
    EXPECT_EQ(IIf(true, 1, u("x")), QVariant(1));
    EXPECT_EQ(IIf(false, 1, u("x")), QVariant(u("x")));
}

TEST(Rotinas, ScramblesAndUnscrambles)
{
    const QString textos[] = {u("CHAVE-0001|123"), u("Ação € ÿ"), u("a"), u("")};
    const QString partesChave[] = {u(""), u("33|1234-5")};
    for (const QString& parte : partesChave) {
        for (const QString& texto : textos) {
            const QString embaralhado = EmbaralhaTexto(u("E"), texto, parte, kChave);
            EXPECT_EQ(embaralhado.size(), 2 + 2 * texto.size());
            EXPECT_TRUE(QRegularExpression(u("^([0-9A-F]{2})+$")).match(embaralhado).hasMatch()) << embaralhado.toStdString();
            EXPECT_EQ(EmbaralhaTexto(u("D"), embaralhado, parte, kChave), texto);
        }
    }

    // Every character of the code page with the codes 1 to 254 comes back.
    QString pagina = u("€‚ƒ„…†‡ˆ‰Š‹ŒŽ‘’“”•–—˜™š›œžŸ");
    for (int code = 1; code <= 254; ++code) {
        if (code < 0x80 || code >= 0xA0)
            pagina += QChar(code);
    }
    EXPECT_EQ(EmbaralhaTexto(u("D"), EmbaralhaTexto(u("E"), pagina, u("k"), kChave), u("k"), kChave), pagina);

    // The seed pair is random: thirty scramblings of one text do not all agree.
    QSet<QString> formas;
    for (int i = 0; i < 30; ++i)
        formas.insert(EmbaralhaTexto(u("E"), u("abc"), u(""), kChave));
    EXPECT_GT(formas.size(), 1);
}

TEST(Rotinas, UnscramblesKnownPairsAndRefusesBadOnes)
{
    // Seed 0x10, key "AB": ((0x10 + 'x') mod 255) xor 'A' = 0x88 ^ 0x41 = 0xC9;
    // then ((0xC9 + 'y') mod 255) xor 'B' = (0x142 mod 255 = 0x43) ^ 0x42 = 0x01.
    EXPECT_EQ(EmbaralhaTexto(u("D"), u("10C901"), u("AB"), u("")), u("xy"));
    EXPECT_EQ(EmbaralhaTexto(u("D"), u("10c901"), u("AB"), u("")), u("xy"));
    // The key restarts after its last character: ((0x01 + 'z') mod 255) xor 'A' = 0x3A.
    EXPECT_EQ(EmbaralhaTexto(u("D"), u("10C9013A"), u(""), u("AB")), u("xyz"));
    // A "ÿ" after a pair of FF: ((0xFF + 0xFF) mod 255) xor 'A' = 0x41, read back as 255.
    EXPECT_EQ(EmbaralhaTexto(u("D"), u("FF41"), u("A"), u("")), u("ÿ"));
    // An incomplete last pair is not read.
    EXPECT_EQ(EmbaralhaTexto(u("D"), u("10C9013"), u("AB"), u("")), u("xy"));

    EXPECT_EQ(EmbaralhaTexto(u("D"), u("7F"), u(""), kChave), u(""));
    EXPECT_EQ(EmbaralhaTexto(u("D"), u(""), u(""), kChave), u(""));
    EXPECT_EQ(EmbaralhaTexto(u("e"), u("abc"), u(""), kChave), u(""));
    EXPECT_EQ(EmbaralhaTexto(u("d"), u("10C901"), u("AB"), u("")), u(""));
    EXPECT_EQ(EmbaralhaTexto(u("X"), u("abc"), u(""), kChave), u(""));
    EXPECT_THROW(EmbaralhaTexto(u("D"), u("10G901"), u("AB"), u("")), EConvertError);
    EXPECT_THROW(EmbaralhaTexto(u("D"), u("1 C9"), u("AB"), u("")), EConvertError);
    EXPECT_THROW(EmbaralhaTexto(u("D"), u("zz"), u("AB"), u("")), EConvertError);
}

TEST(Rotinas, ScramblerKeyComesFromTheSetting)
{
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope,
                       QString::fromStdString(talvo::test::tempDir()));
    QSettings settings;
    settings.remove(u("Embaralhamento/Chave"));
    EXPECT_EQ(ChaveEmbaralhamento(), kChave);
    EXPECT_EQ(ChaveEmbaralhamento().size(), 47);

    settings.setValue(u("Embaralhamento/Chave"), u("AB"));
    EXPECT_EQ(EmbaralhaTexto(u("D"), u("10C901"), u("")), u("xy"));
    settings.remove(u("Embaralhamento/Chave"));
}
