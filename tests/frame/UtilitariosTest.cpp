/*
 * Pins down, by example, what the text, number, date, check-digit and digest helpers of
 * talvo::frame return. Most tests are tables: a row holds the input and the expected result, and a
 * loop checks each row and prints its text or name on failure. Nothing is shared between tests
 * except the UTF-8 helper and the row type for text results, so they can run in any order. Many
 * rows fix edge cases that callers may depend on, such as negative counts, empty text, ties in
 * rounding and input that throws EConvertError. The last two tests check the digest and the
 * radix-64 coding against known values and against Qt's own decoder.
 */
#include "frame/U_Utilitarios.h"

#include <QFileInfo>
#include <QCoreApplication>
#include "tests/frame/QtPrinters.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <vector>

using namespace talvo::frame;

namespace {

// The call is stored as a function and runs only inside the checking loop, so an unexpected result
// or exception shows up at its own row and not while the table is being built.
struct CasoTexto {
    const char* nome;
    std::function<QString()> chamada;
    QString esperado;
};

// Decodes as UTF-8, so an accented letter in a literal becomes one QChar. The expected lengths
// below depend on that, and on this source file staying in UTF-8.
QString u(const char* texto) { return QString::fromUtf8(texto); }

} // namespace

TEST(Utilitarios, FillingAndStripping)
{
    // Filling computes the blanks from the raw text and then strips it: " ab " at width 6 gets 6 -
    // 4 = 2 blanks after "ab", which gives 4 characters, not 6. RemoveTrecho counts positions from
    // 1, so (2, 3) on "abcdef" drops b, c and d. Position 0, a start past the end or a negative
    // count leaves the text as it was, and a count running past the end is cut there.
    const std::vector<CasoTexto> casos = {
        {"strip both ends", [] { return RetiraEspacos(u("   palavra  ")); }, u("palavra")},
        {"strip blanks only", [] { return RetiraEspacos(u("     ")); }, u("")},
        {"strip keeps tabs", [] { return RetiraEspacos(u("\t a \t")); }, u("\t a \t")},
        {"strip right", [] { return RetiraEspacosDireita(u("  a  ")); }, u("  a")},
        {"strip left", [] { return RetiraEspacosEsquerda(u("  a  ")); }, u("a  ")},
        {"left fill short", [] { return PreencheEsquerda(u("abc"), 6); }, u("   abc")},
        {"left fill longer is not cut", [] { return PreencheEsquerda(u("abcdefg"), 6); }, u("abcdefg")},
        // The width counts the unstripped text: two blanks, not three.
        {"left fill counts unstripped", [] { return PreencheEsquerda(u(" 12"), 5); }, u("  12")},
        {"right fill", [] { return PreencheDireita(u(" ab "), 6); }, u("ab  ")},
        {"right fill exact width", [] { return PreencheDireita(u("abc"), 3); }, u("abc")},
        {"zeros", [] { return ZerosEsquerda(u("12"), 6); }, u("000012")},
        {"zeros longer", [] { return ZerosEsquerda(u("1234567"), 6); }, u("1234567")},
        {"replicate character", [] { return ReplicaCaractere(QLatin1Char('*'), 4); }, u("****")},
        {"replicate character zero", [] { return ReplicaCaractere(QLatin1Char('*'), 0); }, u("")},
        {"replicate character negative", [] { return ReplicaCaractere(QLatin1Char('*'), -2); }, u("")},
        {"replicate text", [] { return ReplicaTexto(u("ab"), 3); }, u("ababab")},
        {"replicate text negative", [] { return ReplicaTexto(u("ab"), -1); }, u("")},
        {"blanks", [] { return Espacos(3); }, u("   ")},
        {"blanks zero", [] { return Espacos(0); }, u("")},
        {"blanks negative", [] { return Espacos(-3); }, u("")},
        {"remove middle", [] { return RemoveTrecho(u("abcdef"), 2, 3); }, u("aef")},
        {"remove past end", [] { return RemoveTrecho(u("abcdef"), 5, 10); }, u("abcd")},
        {"remove position 0", [] { return RemoveTrecho(u("abcdef"), 0, 2); }, u("abcdef")},
        {"remove after end", [] { return RemoveTrecho(u("abc"), 4, 1); }, u("abc")},
        {"remove negative count", [] { return RemoveTrecho(u("abc"), 1, -1); }, u("abc")},
    };
    for (const CasoTexto& caso : casos)
        EXPECT_EQ(caso.chamada(), caso.esperado) << caso.nome;
}

TEST(Utilitarios, Accents)
{
    // The two accent functions are not interchangeable. RemoveAcentos keeps Ü but blanks quotes
    // and signs and folds Å or ª to a plain letter; RetiraAcentos turns Ü into U and leaves
    // quotes, Å and ª alone. In these rows one character gives exactly one character, so
    // fixed-width text keeps its columns: the 16 signs become 16 blanks.
    const std::vector<CasoTexto> casos = {
        {"swap character", [] { return TrocaCaractere(u("a.b.c"), QLatin1Char('.'), QLatin1Char(',')); }, u("a,b,c")},
        {"swap in empty", [] { return TrocaCaractere(u(""), QLatin1Char('.'), QLatin1Char(',')); }, u("")},
        {"remove words", [] { return RemoveAcentos(u("Ação Café")); }, u("Acao Cafe")},
        {"remove keeps U diaeresis", [] { return RemoveAcentos(u("Üü×ð")); }, u("Üü×ð")},
        {"remove quotes to blank", [] { return RemoveAcentos(u("d'\"x\"")); }, u("d  x ")},
        {"remove signs", [] { return RemoveAcentos(u("£¤©¬±¶¼½¾¿Þ÷þ”†‡")); }, QString(16, QLatin1Char(' '))},
        {"remove capitals", [] { return RemoveAcentos(u("ÀÁÂÃÄÅÆÇÈÉÊËÌÍÎÏ¡ÐÑÒÓÔÕÖØÙÚÛÝŸ")); },
         u("AAAAAAACEEEEIIIIIDNOOOOOOUUUYY")},
        {"remove small letters", [] { return RemoveAcentos(u("¦ªàáâãäåæ¢çèéêëìíîïñ§°ºòóôõöøµùúû¥ýÿ")); },
         u("aaaaaaaaacceeeeiiiinooooooooouuuuyyy")},
        {"remove odd letters", [] { return RemoveAcentos(u("ßŒœŠŽžƒ²³")); }, u("bRSSZzf23")},
        {"remove keeps line breaks and bars", [] { return RemoveAcentos(u("a|\r\nb")); }, u("a|\r\nb")},
        {"remove empty", [] { return RemoveAcentos(u("")); }, u("")},
        {"retira U diaeresis", [] { return RetiraAcentos(u("Ü")); }, u("U")},
        {"retira all", [] { return RetiraAcentos(u("ÀÁÂÃÄ Ç ÈÉÊË ÌÍÎÏ Ñ ÒÓÔÕÖ ÙÚÛÜ àáâãä ç èéêë ìíîï ñ òóôõö ùúûü")); },
         u("AAAAA C EEEE IIII N OOOOO UUUU aaaaa c eeee iiii n ooooo uuuu")},
        {"retira keeps others", [] { return RetiraAcentos(u("ÅÝºª\"'")); }, u("ÅÝºª\"'")},
    };
    for (const CasoTexto& caso : casos)
        EXPECT_EQ(caso.chamada(), caso.esperado) << caso.nome;
}

TEST(Utilitarios, NumberTexts)
{
    // Dots and dashes go first, then zeros fill on the left up to 15. Longer input is not cut: the
    // 19 digits further down come back whole.
    EXPECT_EQ(FormataNumero15(u("12.34-56")), u("000000000123456"));
    EXPECT_EQ(FormataNumero15(u("00.7")), u("000000000000007"));
    EXPECT_EQ(FormataNumero15(u("abc")), u("000000000000000"));
    EXPECT_EQ(FormataNumero15(u("1234567890123456789")), u("1234567890123456789"));
    // Here the letters survive, in capitals, and the 14 characters get a single leading zero.
    EXPECT_EQ(FormataNumero15(u("12.ABC.345/01DE-35")), u("012ABC34501DE35"));
    EXPECT_EQ(FormataNumero15(u("12abc34501de35")), u("012ABC34501DE35"));
    // Only the last digit differs from the accepted text, 36 for 35, so the ending is verified and
    // not just copied.
    EXPECT_THROW(FormataNumero15(u("12.ABC.345/01DE-36")), EConvertError);
    EXPECT_THROW(FormataNumero15(u("NF 1234")), EConvertError);

    struct Caso {
        const char* texto;
        double esperado;
    };
    // The dot is dropped as a thousands mark and the comma is the decimal sign. The second
    // argument comes back for text that is not wholly a number, such as a second comma or a
    // trailing currency sign; -1 serves as that marker because no valid row has this value.
    const Caso casos[] = {
        {"1.234,56", 1234.56}, {"0,5", 0.5}, {"-12,3", -12.3}, {" 7 ", 7.0}, {"1,5E2", 150.0},
        {"1.234.567", 1234567.0}, {"abc", -1.0}, {"", -1.0}, {"1,2,3", -1.0}, {"12,34 R$", -1.0},
    };
    for (const Caso& caso : casos)
        EXPECT_DOUBLE_EQ(ConverteValor(u(caso.texto), -1.0), caso.esperado) << caso.texto;
}

TEST(Utilitarios, RoundsTiesToEvenOnTheDecimalValue)
{
    struct Caso {
        int casas;
        double valor;
        double esperado;
    };
    // The first number is the count of decimal places. 2.345 is a tie between 234 and 235
    // hundredths and goes to the even 234, while 2.355 goes to 236; 2.3451 is past the tie and
    // rounds up. A count of -1 acts like 0, so 2.5 gives 2, and very large counts return the value
    // unchanged.
    const Caso casos[] = {
        // 2.345 x 100 is 234.50000000000003 in doubles: a tie only on the decimal value.
        {2, 2.345, 2.34},   {2, 2.355, 2.36},   {2, 2.675, 2.68},
        {0, 2.5, 2.0},      {0, 3.5, 4.0},      {0, -2.5, -2.0}, {0, -3.5, -4.0},
        {2, 0.125, 0.12},   {2, 0.375, 0.38},   {2, 2.3451, 2.35},
        {1, 123.45, 123.4}, {3, 1.0005, 1.0},   {2, 10.0, 10.0}, {0, 0.0, 0.0},
        {255, 1.5, 1.5},    {-1, 2.5, 2.0},  {300, 0.1, 0.1},
    };
    for (const Caso& caso : casos)
        EXPECT_DOUBLE_EQ(Arredonda(caso.casas, caso.valor), caso.esperado)
            << caso.casas << " places of " << caso.valor;
    // A value this large has no decimals to round and must come back as it is; passing it through
    // an integer type would overflow.
    EXPECT_DOUBLE_EQ(Arredonda(2, 1e300), 1e300);
}

TEST(Utilitarios, DatesAndMonths)
{
    // The parts all differ, so two swapped fields cannot go unnoticed.
    const TDataHoraDecomposta partes =
        DecompoeDataHora(QDateTime(QDate(2023, 12, 31), QTime(23, 59, 58, 999)));
    EXPECT_EQ(partes.Ano, 2023);
    EXPECT_EQ(partes.Mes, 12);
    EXPECT_EQ(partes.Dia, 31);
    EXPECT_EQ(partes.Hora, 23);
    EXPECT_EQ(partes.Minuto, 59);
    EXPECT_EQ(partes.Segundo, 58);
    EXPECT_EQ(partes.Milissegundo, 999);
    // An invalid QDateTime gives year 0 and does not throw.
    EXPECT_EQ(DecompoeDataHora(QDateTime()).Ano, 0);

    const char* nomes[] = {"Janeiro", "Fevereiro", "Março", "Abril", "Maio", "Junho",
                           "Julho", "Agosto", "Setembro", "Outubro", "Novembro", "Dezembro"};
    // Months count from 1 and the array from 0; 0 and 13, just outside the range, give an empty
    // string.
    for (int mes = 1; mes <= 12; ++mes)
        EXPECT_EQ(MesExtenso(mes), u(nomes[mes - 1]));
    EXPECT_EQ(MesExtenso(0), QString());
    EXPECT_EQ(MesExtenso(13), QString());
}

TEST(Utilitarios, ModulePathAndNvl)
{
    // Linked statically into this test, the module is the test program itself.
    EXPECT_EQ(QFileInfo(CaminhoModulo()).canonicalFilePath(),
              QFileInfo(QCoreApplication::applicationFilePath()).canonicalFilePath());

    EXPECT_EQ(Nvl(QVariant(), 5), QVariant(5));
    // A variant that has a type but no value is also null and is replaced.
    EXPECT_EQ(Nvl(QVariant(QMetaType::fromType<double>()), 5), QVariant(5));
    // Zero and empty text are values, not nulls, so the default must not replace them.
    EXPECT_EQ(Nvl(QVariant(0), 5), QVariant(0));
    EXPECT_EQ(Nvl(QVariant(QString("")), 5), QVariant(QString("")));
}

TEST(Utilitarios, CheckDigits)
{
    struct Caso {
        const char* texto;
        int modulo;
        int esperado;
    };
    // Weights run from the right, starting at 2, and characters that are not digits are skipped.
    // Modulo 10 alternates 2 and 1 and adds the digits of each product; modulo 11 climbs to 9. The
    // result is the modulus minus the remainder: for "87" it is 10 - 3 = 7, and for "123456789" it
    // is 202 mod 11 = 4, so 7. A zero sum gives 0, and so does a modulus other than 10 or 11.
    const Caso casos[] = {
        {"87", 10, 7},   // 7x2 = 14 counts 5, 8x1 = 8, sum 13
        {"8-7", 10, 7},  // the dash uses up no weight
        {"261", 11, 5},  // 1x2 + 6x3 + 2x4 = 28, remainder 6
        {"2-6x1", 11, 5},
        {"5", 10, 9},    // 5x2 = 10 counts 1
        {"5", 11, 1},    // remainder 10
        {"123456789", 11, 7}, // weights run 2..9 then 2 again: sum 202
        {"1234567890", 10, 3},
        {"", 10, 0},     {"", 11, 0},   {"0000", 10, 0},
        {"87", 12, 0},   {"87", 9, 0},
    };
    for (const Caso& caso : casos)
        EXPECT_EQ(DigitoModulo(u(caso.texto), caso.modulo), caso.esperado) << caso.texto << " mod " << caso.modulo;

    struct Caso7 {
        const char* texto;
        const char* esperado;
    };
    // The text is stripped and filled with zeros to seven digits, whose weights from the left are
    // 2, 7, 6, 5, 4, 3, 2. "9999999" sums to 9 x 29 = 261, remainder 8, so 11 - 8 = 3.
    const Caso7 casos7[] = {
        {"1", "9"},       // 0000001: weight 2, sum 2, 11 - 2
        {"0", "0"},
        {"1234567", "4"}, // 2+14+18+20+20+18+14 = 106, remainder 7
        {" 5", "1"},      // blank stripped, remainder 10
        {"9999999", "3"},
    };
    for (const Caso7& caso : casos7)
        EXPECT_EQ(DigitoVerificador7(u(caso.texto)), u(caso.esperado)) << caso.texto;
    EXPECT_THROW(DigitoVerificador7(u("12a")), EConvertError);
    EXPECT_THROW(DigitoVerificador7(u("12345678")), EConvertError);
}

TEST(Utilitarios, BankSlipCodes)
{
    // A published bank-slip example: bar code and its digitable line.
    const QString codigo = u("00193373700000001000500940144816060680935031");
    const QString linha = u("00190500954014481606906809350314337370000000100");
    EXPECT_TRUE(ValidaCodigoBarras(codigo));
    EXPECT_TRUE(ValidaLinhaDigitavel(linha));

    QString dvErrado = codigo;
    // Index 4, the fifth position, holds the check digit of the whole bar code.
    dvErrado[4] = QLatin1Char('4');
    EXPECT_FALSE(ValidaCodigoBarras(dvErrado));
    QString valorErrado = codigo;
    valorErrado[18] = QLatin1Char('1');
    EXPECT_FALSE(ValidaCodigoBarras(valorErrado));

    // One wrong check digit per field; the general digit (33rd) is not checked.
    for (const int posicao : {10, 21, 32}) {
        QString errada = linha;
        // Swapping 0 and 1 guarantees a character different from the one there. Positions count
        // from 1, indexes from 0.
        errada[posicao - 1] = errada[posicao - 1] == QLatin1Char('0') ? QLatin1Char('1') : QLatin1Char('0');
        EXPECT_FALSE(ValidaLinhaDigitavel(errada)) << "check digit at " << posicao;
    }
    QString geral = linha;
    geral[32] = QLatin1Char('9');
    EXPECT_TRUE(ValidaLinhaDigitavel(geral));

    // Missing positions count as zero: an empty bar code needs the digit 1.
    EXPECT_FALSE(ValidaCodigoBarras(u("")));
    EXPECT_TRUE(ValidaCodigoBarras(u("00001")));
    // With zeros in every position the field sums are 0 and so are their digits, so an empty line
    // passes. A true result therefore does not prove that anything was typed.
    EXPECT_TRUE(ValidaLinhaDigitavel(u("")));

    // A missing position counts as zero, but a blank or a dot inside the text throws.
    EXPECT_THROW(ValidaCodigoBarras(u("0019 373700000001000500940144816060680935031")), EConvertError);
    EXPECT_THROW(ValidaLinhaDigitavel(u("00190.50095")), EConvertError);
}

TEST(Utilitarios, DigestAndRadix64)
{
    EXPECT_EQ(Sha1Hex(Sha1Texto(u("abc"))), u("a9993e364706816aba3e25717850c26c9cd0d89d"));
    EXPECT_EQ(Sha1Hex(Sha1Texto(u(""))), u("da39a3ee5e6b4b0d3255bfef95601890afd80709"));
    // One byte per character in the Windows code page, the euro sign included.
    EXPECT_EQ(Sha1Hex(Sha1Texto(u("Ação €"))), u("531a1bcdb979887c2a48c7929191cd9711e7d84f"));
    // The length is given because the data starts with a zero byte, which would otherwise end it.
    // Each byte gives two digits, so 0x0f stays "0f".
    EXPECT_EQ(Sha1Hex(QByteArray("\x00\x0f\xf0\xff", 4)), u("000ff0ff"));

    // The six-bit groups of "abc" are 24, 22, 9 and 35. This alphabet starts with the digits, so
    // they read O, M, 9 and Z.
    EXPECT_EQ(CodificaBase64(u("abc")), u("OM9Z"));
    // "a" = 011000 01(0000): two characters, the second from two bits and four zeros.
    EXPECT_EQ(CodificaBase64(u("a")), u("OG"));
    EXPECT_EQ(CodificaBase64(u("")), u(""));
    // 16 bits need three characters, and no "=" is added to fill up the fourth.
    EXPECT_EQ(CodificaBase64(u("ab")).size(), 3);
}

TEST(Utilitarios, Radix64IsBase64WithItsOwnAlphabetAndRoundTrips)
{
    // The same position in both alphabets stands for the same six bits, so swapping characters by
    // index is a full translation.
    const QByteArray padrao("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/");
    const QByteArray proprio("0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz+/");
    const QString textos[] = {
        u("a"), u("ab"), u("abc"), u("abcd"),
        u("a9993e364706816aba3e25717850c26c9cd0d89d"),
        u("Ação Café € ÿ"),
    };
    for (const QString& texto : textos) {
        const QString codificado = CodificaBase64(texto);
        // Rounds the bit count up to whole groups of six: one character gives 13 / 6 = 2, three
        // give 29 / 6 = 4.
        EXPECT_EQ(codificado.size(), (texto.size() * 8 + 5) / 6) << texto.toStdString();

        // Back to the standard alphabet, the standard decoder returns the bytes.
        QByteArray traduzido = codificado.toLatin1();
        for (char& c : traduzido)
            c = padrao.at(proprio.indexOf(c));
        // With this option a character outside the alphabet makes decoding fail instead of being
        // skipped.
        const QByteArray bytes = QByteArray::fromBase64(traduzido, QByteArray::AbortOnBase64DecodingErrors);
        QString devolvido;
        // Byte 0x80 is the euro sign in the Windows code page; the other bytes used here equal
        // their Unicode values. The cast to quint8 matters where char is signed, or ÿ (0xFF) would
        // turn negative.
        for (const char c : bytes)
            devolvido += c == '\x80' ? QChar(0x20AC) : QChar(quint8(c));
        EXPECT_EQ(devolvido, texto);
    }
}
