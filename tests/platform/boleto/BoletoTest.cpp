// Bar code, digitable line and our number of each bank, the due-date factor, and the
// refusals of titles that cannot become a slip.

#include "platform/boleto/BoletoError.h"
#include "platform/boleto/Checks.h"
#include "platform/boleto/ContaCorrente.h"
#include "platform/boleto/Titulo.h"
#include "platform/report/Report.h"
#include "tests/platform/boleto/Fixtures.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <gtest/gtest.h>

using namespace talvo::boleto;
using talvo::boleto::test::bankCases;
using talvo::boleto::test::fill;
using talvo::boleto::test::fillPeople;

namespace {

// The FEBRABAN checks written out again here, so the tables are checked by rules
// apart from the code under test.
int febrabanMod10(const std::string& s)
{
    // For "87" the 7 is doubled to 14, which counts as 1 + 4 = 5, and the 8 counts once: the sum
    // is 13 and the digit 10 - 3 = 7. The last modulo turns the 10 of a sum ending in zero into 0.
    int sum = 0;
    for (std::size_t i = 0; i < s.size(); ++i) {
        const int w = i % 2 == 0 ? 2 : 1;  // from the right
        const int p = (s[s.size() - 1 - i] - '0') * w;
        sum += p / 10 + p % 10;
    }
    return (10 - sum % 10) % 10;
}

// Position 4 holds the check digit itself and is left out, which leaves 43 digits. Weights run 2
// to 9 from the right and start over at the ninth digit. 11 minus the remainder lies between 1 and
// 11, and 10 and 11 become 1: with 43 zeros the sum is 0, the difference 11 and the digit 1.
int febrabanGeneral(const std::string& bar)
{
    const std::string s = bar.substr(0, 4) + bar.substr(5);
    int sum = 0;
    for (std::size_t i = 0; i < s.size(); ++i)
        sum += (s[s.size() - 1 - i] - '0') * int(2 + i % 8);
    const int dv = 11 - sum % 11;
    return dv == 0 || dv == 1 || dv >= 10 ? 1 : dv;
}

// The 47 digits are three fields of 9, 10 and 10 digits, each followed by its own modulo 10 digit,
// then the general digit and 14 more digits. The sizes are asserted first because the fixed
// positions below would otherwise read past a short string.
void expectFebrabanDigits(const std::string& bar, const std::string& line)
{
    ASSERT_EQ(bar.size(), 44u);
    ASSERT_EQ(line.size(), 47u);
    EXPECT_EQ(bar[4] - '0', febrabanGeneral(bar));
    EXPECT_EQ(line[9] - '0', febrabanMod10(line.substr(0, 9)));
    EXPECT_EQ(line[20] - '0', febrabanMod10(line.substr(10, 10)));
    EXPECT_EQ(line[31] - '0', febrabanMod10(line.substr(21, 10)));
    // The line holds the bar code's fields in its own order.
    EXPECT_EQ(line.substr(0, 4), bar.substr(0, 4));
    // The last 25 digits of the bar code are spread over the three fields as 5 + 10 + 10, and the
    // field check digits at 9, 20 and 31 are skipped when they are joined again.
    EXPECT_EQ(line.substr(4, 5) + line.substr(10, 10) + line.substr(21, 10), bar.substr(19));
    EXPECT_EQ(line[32], bar[4]);
    // These 14 digits are the four of the due-date factor and the ten of the amount in centavos.
    EXPECT_EQ(line.substr(33), bar.substr(5, 14));
}

QString digits(const QString& s)
{
    // remove() changes the string in place, so it works on a copy. It strips the dots and spaces
    // of the printed line, leaving the 47 digits that the checks take.
    return QString(s).remove(QRegularExpression(QStringLiteral("[^0-9]")));
}

} // namespace

TEST(BoletoBanks, BarCodeLineAndOurNumberOfEveryBank)
{
    for (const auto& c : bankCases()) {
        // The trace puts the name of the bank case in each failure message, since the same
        // expectations run for every case.
        SCOPED_TRACE(c.name);
        TgbTitulo t;
        fill(t, c);
        const TgbCobCodBar bar = t.CodigoBarra();
        EXPECT_EQ(bar.Codigo, QString::fromLatin1(c.barCode));
        EXPECT_EQ(digits(bar.LinhaDigitavel), QString::fromLatin1(c.line));
        EXPECT_EQ(t.NossoNumeroImpresso(), QString::fromUtf8(c.printedOurNumber));
        // The expected strings go through the independent rules, not the computed ones, so a
        // mistyped fixture is caught even when the code agrees with it.
        expectFebrabanDigits(c.barCode, c.line);
        // Both ways through the layer's own checks.
        EXPECT_TRUE(validBarCode(bar.Codigo));
        EXPECT_TRUE(validDigitableLine(digits(bar.LinhaDigitavel)));
        EXPECT_EQ(barCodeFromDigitableLine(QString::fromLatin1(c.line)), QString::fromLatin1(c.barCode));
    }
}

TEST(BoletoBanks, ChecksRefuseAChangedDigit)
{
    // Both strings describe the same slip: bank 237, general digit 8, factor 1038 (1 April 2025)
    // and 0001999990, which is 19.999,90.
    const QString bar = QStringLiteral("23798103800019999901234099999999999912345670");
    const QString line = QStringLiteral("23791234059999999999099123456701810380001999990");
    // The positions fall in the bank code, the general digit, the amount and twice in the last 25
    // digits. Adding one modulo 10 turns 9 into 0, so the text keeps its length and its digits,
    // and the refusal has to come from a check digit.
    for (int i : {0, 4, 10, 30, 43}) {
        QString b = bar;
        b[i] = QChar('0' + (b[i].digitValue() + 1) % 10);
        EXPECT_FALSE(validBarCode(b)) << i;
    }
    // Positions 2, 15 and 25 lie inside the three fields, 9, 20 and 31 are their check digits and
    // 32 is the general digit. Position 40 is in the amount, which no field digit covers, so the
    // general digit alone can reveal that change.
    for (int i : {2, 9, 15, 20, 25, 31, 32, 40}) {
        QString l = line;
        l[i] = QChar('0' + (l[i].digitValue() + 1) % 10);
        EXPECT_FALSE(validDigitableLine(l)) << i;
    }
    // One digit too few and one too many are refused as well, whatever the digits say.
    EXPECT_FALSE(validBarCode(bar.left(43)));
    EXPECT_FALSE(validDigitableLine(line + QLatin1Char('0')));
}

TEST(BoletoBanks, DueDateFactorRestartsOn22February2025)
{
    struct Case {
        QDate due;
        int factor;
    };
    // The factor counts days from 07/10/1997 up to 9999, then goes back to 1000, not to 0, and
    // repeats every 9000 days. Day 10000 is 22/02/2025 and gives 1000, and day 19000 is 14/10/2049
    // and gives 1000 again. A factor therefore does not identify a date by itself. A null date
    // gives 0, the same value as the first day.
    const Case cases[] = {
        {QDate(1997, 10, 7), 0},    {QDate(2000, 7, 3), 1000},  {QDate(2025, 2, 21), 9999},
        {QDate(2025, 2, 22), 1000}, {QDate(2025, 2, 23), 1001}, {QDate(2049, 10, 13), 9999},
        {QDate(2049, 10, 14), 1000}, {QDate(), 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(dueDateFactor(c.due), c.factor) << c.due.toString(Qt::ISODate).toStdString();

    // Payable on sight: factor 0000 in the bar code.
    TgbTitulo t;
    fill(t, bankCases()[7]);
    t.DataVencimento = QDate();
    // The factor takes positions 5 to 8, right after the general digit, which must still be valid
    // with the zeros in place.
    EXPECT_EQ(t.CodigoBarra().Codigo.mid(5, 4), QStringLiteral("0000"));
    EXPECT_TRUE(validBarCode(t.CodigoBarra().Codigo));
}

TEST(BoletoBanks, ModuloDigitsOfTheCheckRules)
{
    EXPECT_EQ(modulo10(QStringLiteral("87")), 7);
    EXPECT_EQ(modulo10(QStringLiteral("0")), 0);
    // With weights 2, 3 and 4 from the right, "261" sums to 2 + 18 + 8 = 28; the remainder is 6
    // and 11 - 6 = 5.
    EXPECT_EQ(modulo11Raw(QStringLiteral("261")), 5);
    // A remainder of 0, 1 or 10 gives the general digit 1.
    EXPECT_EQ(barCodeCheckDigit(QStringLiteral("0000000000000000000000000000000000000000000")), 1);
    // The three fields are each split by a dot after five digits, with their check digit at the
    // end; the general digit and the last 14 digits stand apart.
    EXPECT_EQ(formatDigitableLine(QStringLiteral("23791234059999999999099123456701810380001999990")),
              QStringLiteral("23791.23405 99999.999990 99123.456701 8 10380001999990"));
}

TEST(BoletoErrors, TitlesThatCannotBecomeASlip)
{
    // Each case starts from a complete title and spoils it through change, so the expected field
    // and message belong to that one change. bankCase is an index into bankCases(), so reordering
    // the fixtures changes which bank a case tests.
    struct Case {
        const char* name;
        int bankCase;
        std::function<void(TgbTitulo&)> change;
        QString field;
        QString message;
    };
    // The limits are tested close to the edge: 100.000.000,00 needs eleven digits in centavos
    // where the bar code has ten, and 06/10/1997 is one day before the factor begins. Leading
    // zeros do not count towards a length, so "0123456789012" is judged as twelve digits against
    // eleven. An agency of blanks counts as not given, and so does a code of zeros alone, which
    // bank 001 reports as CodigoConvenio.
    const Case cases[] = {
        {"amount over the field", 7, [](TgbTitulo& t) { t.ValorDocumento = 100000000.00; }, "ValorDocumento",
         "ValorDocumento 100.000.000,00 fora do código de barras: de 0,00 a 99.999.999,99."},
        {"negative amount", 7, [](TgbTitulo& t) { t.ValorDocumento = -1; }, "ValorDocumento",
         "ValorDocumento -1,00 fora do código de barras: de 0,00 a 99.999.999,99."},
        {"237 our number of 12", 7, [](TgbTitulo& t) { t.NossoNumero = "123456789012"; }, "NossoNumero",
         "NossoNumero \"123456789012\" longo demais: o banco 237 aceita no máximo 11 dígitos."},
        {"341 our number of 9", 10, [](TgbTitulo& t) { t.NossoNumero = "123456789"; }, "NossoNumero",
         "NossoNumero \"123456789\" longo demais: o banco 341 aceita no máximo 8 dígitos."},
        {"104 our number of 16", 5, [](TgbTitulo& t) { t.NossoNumero = "1234567890123456"; }, "NossoNumero",
         "NossoNumero \"1234567890123456\" longo demais: o banco 104 aceita no máximo 15 dígitos."},
        {"001 convenant 4, our number of 8", 0, [](TgbTitulo& t) { t.NossoNumero = "12345678"; }, "NossoNumero",
         "NossoNumero \"12345678\" longo demais: o banco 001 aceita no máximo 7 dígitos."},
        {"756 our number of 8", 15, [](TgbTitulo& t) { t.NossoNumero = "12345678"; }, "NossoNumero",
         "NossoNumero \"12345678\" longo demais: o banco 756 aceita no máximo 7 dígitos."},
        {"leading zero and 12 digits", 7, [](TgbTitulo& t) { t.NossoNumero = "0123456789012"; }, "NossoNumero",
         "NossoNumero \"0123456789012\" longo demais: o banco 237 aceita no máximo 11 dígitos."},
        {"letters in our number", 7, [](TgbTitulo& t) { t.NossoNumero = "12A"; }, "NossoNumero",
         "NossoNumero \"12A\" inválido: use apenas dígitos."},
        {"no our number", 3, [](TgbTitulo& t) { t.NossoNumero.clear(); }, "NossoNumero",
         "NossoNumero não informado: o banco 033 precisa dele no boleto."},
        {"237 without agency", 7, [](TgbTitulo& t) { t.Cedente.ContaBancaria.CodigoAgencia = "  "; }, "CodigoAgencia",
         "CodigoAgencia não informado: o banco 237 precisa dele no boleto."},
        {"341 without account", 10, [](TgbTitulo& t) { t.Cedente.ContaBancaria.NumeroConta.clear(); }, "NumeroConta",
         "NumeroConta não informado: o banco 341 precisa dele no boleto."},
        {"generic bank without account", 18, [](TgbTitulo& t) { t.Cedente.ContaBancaria.NumeroConta.clear(); },
         "NumeroConta", "NumeroConta não informado: o banco 320 precisa dele no boleto."},
        {"707 without operation", 22, [](TgbTitulo& t) { t.Cedente.CodigoConvenio.clear(); }, "CodigoConvenio",
         "CodigoConvenio não informado: o banco 707 precisa dele no boleto."},
        {"224 wallet of 4", 16, [](TgbTitulo& t) { t.Carteira = "1101"; }, "Carteira",
         "Carteira \"1101\" longo demais: o banco 224 aceita no máximo 3 dígitos."},
        {"BB code of zeros only", 23, [](TgbTitulo& t) { t.Cedente.CodigoCedente = "000000000"; }, "CodigoConvenio",
         "CodigoConvenio não informado: o banco 001 precisa dele no boleto."},
        {"Santander code of 8", 3, [](TgbTitulo& t) { t.Cedente.CodigoCedente = "12345678"; }, "CodigoCedente",
         "CodigoCedente \"12345678\" longo demais: o banco 033 aceita no máximo 7 dígitos."},
        {"BB without convenant", 0, [](TgbTitulo& t) { t.Cedente.CodigoConvenio.clear(); }, "CodigoConvenio",
         "CodigoConvenio não informado: o banco 001 precisa dele no boleto."},
        {"no bank", 7, [](TgbTitulo& t) { t.Cedente.ContaBancaria.Banco.Codigo.clear(); }, "Banco.Codigo",
         "Banco.Codigo \"\" inválido: informe o código do banco."},
        {"due before the factor", 7, [](TgbTitulo& t) { t.DataVencimento = QDate(1997, 10, 6); }, "DataVencimento",
         "DataVencimento 06/10/1997 anterior a 07/10/1997, início do fator de vencimento."},
    };
    const QDir temp(QDir::tempPath());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TgbTitulo t;
        fill(t, bankCases()[std::size_t(c.bankCase)]);
        fillPeople(t);
        // The change comes after both fill calls, which could otherwise overwrite the spoiled
        // value.
        c.change(t);
        try {
            t.CodigoBarra();
            ADD_FAILURE() << "no error";
        } catch (const BoletoError& e) {
            EXPECT_EQ(e.field(), c.field);
            EXPECT_EQ(e.message(), c.message);
        }
        // No slip either.
        const QStringList before = temp.entryList({QStringLiteral("*.pdf")}, QDir::Files);
        // The list starts with an entry so that the last check can tell a cleared list from an
        // untouched one: GerarPDF empties it even when it throws.
        QStringList lines{QStringLiteral("old")};
        EXPECT_THROW(t.GerarPDF(QStringLiteral("X"), QStringLiteral("A"), lines), BoletoError);
        EXPECT_EQ(temp.entryList({QStringLiteral("*.pdf")}, QDir::Files), before);
        EXPECT_TRUE(lines.isEmpty());
    }
}

TEST(BoletoSlip, GerarPdfNamesTheFileAndReturnsTheInstructionLines)
{
    TgbTitulo t;
    fill(t, bankCases()[7]);
    fillPeople(t);
    // These three values are what the last two expected instruction lines are made from.
    t.ValorMoraJuros = 6.67;
    t.ValorDesconto = 10;
    t.DataDesconto = QDate(2025, 3, 25);
    QStringList lines;
    const QString path = t.GerarPDF(QStringLiteral("X"), QStringLiteral("A"), lines);
    const QFileInfo file(path);
    // Both sides go through QFileInfo, so a different spelling of the temporary folder, such as a
    // trailing slash, does not fail the comparison.
    EXPECT_EQ(file.absolutePath(), QFileInfo(QDir::tempPath()).absoluteFilePath());
    // "/" of the document number does not leave the temporary folder.
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^Tit99999999999000123-1\\d{14}\\.pdf$")).match(file.fileName()).hasMatch())
        << file.fileName().toStdString();
    EXPECT_GT(file.size(), 1000);
    // The order is part of the result. The amounts are written with a decimal comma and two
    // places, 6.67 as "6,67" and 10 as "10,00", and the date with the day first.
    EXPECT_EQ(lines, (QStringList{"  ", "Sujeito a protesto apos 03 dias do vencimento",
                                  "***Ordem de pagamento nao quita o boleto***",
                                  "Após o vencimento cobrar mora de R$ 6,67 ao dia.",
                                  "Conceder desconto de R$ 10,00 até 25/03/2025."}));

    // "V" also shows the preview; an unknown operation writes nothing.
    int shown = 0;
    // The handler is set for the whole Report class and captures shown by reference, so it has to
    // be taken away again before this test ends. It adds up pages, so the 1 expected below means
    // one preview of a single page.
    talvo::report::Report::setScreenHandler([&](talvo::report::Report& r) { shown += r.generate().pageCount(); });
    t.GerarPDF(QStringLiteral("V"), QStringLiteral("M"), lines);
    talvo::report::Report::setScreenHandler({});
    EXPECT_EQ(shown, 1);
    try {
        t.GerarPDF(QStringLiteral("Z"), QStringLiteral("A"), lines);
        ADD_FAILURE() << "no error";
    } catch (const BoletoError& e) {
        EXPECT_EQ(e.field(), "Operacao");
        EXPECT_EQ(e.message(), "Operacao \"Z\" desconhecida: use I (imprimir), V (visualizar) ou X (arquivo).");
    }
}

TEST(BoletoSlip, AFreshTitleCarriesNothingOfThePreviousOne)
{
    // A component that is missing, or is neither a Label nor a Memo, gives "(none)" and not an
    // empty text. Without that difference, the checks for "" below would also pass on a slip that
    // had lost the component.
    const auto textOf = [](const talvo::report::Report& r, const char* name) {
        auto* c = r.findComponent(QString::fromLatin1(name));
        if (auto* l = dynamic_cast<talvo::report::Label*>(c))
            return l->text;
        if (auto* m = dynamic_cast<talvo::report::Memo*>(c))
            return m->text;
        return QStringLiteral("(none)");
    };
    {
        // The first title sets a guarantor and an extra instruction, and is gone before the next
        // one is made. Anything kept outside the title would then show up on the second slip.
        TgbTitulo first;
        fill(first, bankCases()[7]);
        fillPeople(first);
        first.SacadoAvalista.Nome = QStringLiteral("Banco Correspondente SA");
        first.SacadoAvalista.NumeroCPFCGC = QStringLiteral("11222333000181");
        first.Instrucoes += QStringLiteral("PROTESTAR APOS 05 DIAS CORRIDOS DO VENCIMENTO");
        const auto slip = first.Relatorio();
        // The name and the document are joined by two spaces, and the 14 digits are printed with
        // the CNPJ mask.
        EXPECT_EQ(textOf(*slip, "Avalista"), "Banco Correspondente SA  CNPJ: 11.222.333/0001-81");
        EXPECT_EQ(textOf(*slip, "EspecieDocumento"), "DM");
    }
    TgbTitulo next;
    // fillPeople is not called here, so the guarantor, the payer's address and the instructions
    // have no source of their own and must come out empty. The other bank case also changes the
    // document kind from DM to RC.
    fill(next, bankCases()[10]);
    next.Sacado.Nome = QStringLiteral("Outro Cliente");
    const auto slip = next.Relatorio();
    EXPECT_EQ(textOf(*slip, "Avalista"), "");
    EXPECT_EQ(textOf(*slip, "EspecieDocumento"), "RC");
    EXPECT_EQ(textOf(*slip, "SacadoEndereco"), "");
    EXPECT_EQ(textOf(*slip, "Instrucoes"), "");
}

TEST(BoletoAccount, DocumentsBecomeFreshTitlesOfTheAccountsBank)
{
    ContaCorrente conta;
    conta.CodigoBanco = QStringLiteral("237");
    conta.Carteira = QStringLiteral("09");
    conta.CodigoAgencia = QStringLiteral("1234-5");
    conta.NumeroContaCorrente = QStringLiteral("1234567-0");
    conta.NomeCedente = QStringLiteral("Frigorífico Vale Verde Ltda");
    // Eleven is also the longest our number that bank 237 accepts on a title, without its check
    // digit.
    EXPECT_EQ(conta.MascaraNossoNumero(), 11);

    // Each reference returned by Add() is filled completely before the next Add(), so the test
    // does not depend on older references staying valid.
    auto& withDigit = conta.DocumentosCobranca.Add();
    withDigit.NumeroDocumento = QStringLiteral("123");
    withDigit.NomeSacado = QStringLiteral("Açougue Boa Carne Ltda");
    withDigit.CNPJSacado = QStringLiteral("98765432000110");
    withDigit.DataVencimento = QStringLiteral("01/04/2025");
    withDigit.ValorDocumento = 19999.90;
    withDigit.ValorJurosDiaAtraso = 2.5;
    withDigit.PadroesBoleto.InstrucoesCaixa = QStringLiteral("Não receber após 30 dias.");
    withDigit.NossoNumero = QStringLiteral("999999999999");  // last digit given by the caller
    auto& toCompute = conta.DocumentosCobranca.Add();
    toCompute.NossoNumero = QStringLiteral("99999999999");
    // Here the number has eleven digits and its check digit is left to the title, while the
    // document above carries twelve with the digit included. Both must lead to the same bar code,
    // so the twelfth digit has to be split off and not counted as part of the number.
    toCompute.CalculaDacNossoNumero = true;
    toCompute.DataVencimento = QStringLiteral("01/04/2025");
    toCompute.ValorDocumento = 19999.90;
    toCompute.CPFSacado = QStringLiteral("12345678909");

    const auto first = conta.Titulo(0);
    // Of "1234-5" and "1234567-0" the parts before the hyphen enter the bar code: after the amount
    // come 1234, 09, the eleven nines, 1234567 and a final 0.
    EXPECT_EQ(first->CodigoBarra().Codigo, QStringLiteral("23798103800019999901234099999999999912345670"));
    EXPECT_EQ(first->ValorMoraJuros, 2.5);
    EXPECT_EQ(first->Instrucoes, QStringList{"Não receber após 30 dias."});
    const auto second = conta.Titulo(1);
    EXPECT_EQ(second->CodigoBarra().Codigo, first->CodigoBarra().Codigo);
    // The document gave CPFSacado and no CNPJSacado, and this decides that the payer is a person.
    EXPECT_EQ(second->Sacado.TipoInscricao, tiPessoaFisica);
    // The instruction of the first document must not reach the second title.
    EXPECT_TRUE(second->Instrucoes.isEmpty());

    auto& bad = conta.DocumentosCobranca.Add();
    bad.NossoNumero = QStringLiteral("1");
    bad.CalculaDacNossoNumero = true;
    // The dates of a document are text, so an impossible day can be stored and is refused when the
    // documents are printed. The message quotes the text as it was given.
    bad.DataVencimento = QStringLiteral("31/02/2025");
    try {
        conta.ImprimeBoletosSemPreview();
        ADD_FAILURE() << "no error";
    } catch (const BoletoError& e) {
        EXPECT_EQ(e.field(), "DataVencimento");
        EXPECT_EQ(e.message(), "DataVencimento \"31/02/2025\" não é uma data válida.");
    }
    conta.DocumentosCobranca.Clear();
    EXPECT_EQ(conta.DocumentosCobranca.Count(), 0);
}

TEST(BoletoBanks, ACorrespondentBankLaysTheSlipOutWithItsOwnAccount)
{
    TgbTitulo t;
    // conta refers to the account inside t, so the later changes to it reach the title directly.
    TgbContaBancaria& conta = t.Cedente.ContaBancaria;
    conta.Banco.Codigo = QStringLiteral("246");
    conta.CodigoAgencia = QStringLiteral("0001");
    conta.NumeroConta = QStringLiteral("12345678");
    conta.BancoCorrespondente = QStringLiteral("237");
    conta.CodigoAgenciaCorrespondente = QStringLiteral("0789");
    conta.NumeroContaCorrespondente = QStringLiteral("7654321");
    t.Carteira = QStringLiteral("09");
    t.NossoNumero = QStringLiteral("12345");
    t.DataVencimento = QDate(2025, 3, 10);
    t.ValorDocumento = 1500;
    // Bradesco's rule on the correspondent agency and account.
    EXPECT_EQ(t.CodigoBarra().Codigo, QStringLiteral("23792101600001500000789090000001234576543210"));
    // The digit 8 follows from weights 2 to 7 from the right over "0900000012345": 50 + 63 = 113,
    // remainder 3, and 11 - 3 = 8.
    EXPECT_EQ(t.NossoNumeroImpresso(), QStringLiteral("09/00000012345-8"));
    EXPECT_EQ(t.CodigoBancoImpresso(), QStringLiteral("237-2"));

    // Without the correspondent's agency the refusal names that property.
    conta.CodigoAgenciaCorrespondente.clear();
    // The title's own agency is emptied too, so neither account can supply one. CodigoBarra()
    // works from the current properties, so the same title that gave a bar code above is now
    // refused.
    conta.CodigoAgencia.clear();
    try {
        t.CodigoBarra();
        ADD_FAILURE() << "no error";
    } catch (const BoletoError& e) {
        EXPECT_EQ(e.field(), "CodigoAgencia");
    }
}

TEST(BoletoBanks, CaixaBeneficiaryOfSevenDigitsTakesTheCodeAndDigitPlaces)
{
    TgbTitulo t;
    t.Cedente.ContaBancaria.Banco.Codigo = QStringLiteral("104");
    t.Cedente.CodigoCedente = QStringLiteral("1234567");
    // With this flag the seven digits of the code fill the places of a six-digit code and its
    // check digit.
    t.Cedente.Cedente7posicoes = true;
    t.NossoNumero = QStringLiteral("123");
    t.DataVencimento = QDate(2025, 6, 30);
    t.ValorDocumento = 987.65;
    // After the amount 0000098765 comes 1234567, then our number padded to fifteen digits and cut
    // into 000, 000 and 000000123, with a 1 and a 4 between the parts. The closing 1 is a modulo
    // 11 digit over the 24 before it: the sum is 175, the remainder 10, and 11 - 10 = 1.
    EXPECT_EQ(t.CodigoBarra().Codigo, QStringLiteral("10498112800000987651234567000100040000001231"));
    // Eight digits are too many even with the flag set, and must be refused rather than cut short.
    t.Cedente.CodigoCedente = QStringLiteral("12345678");
    EXPECT_THROW(t.CodigoBarra(), BoletoError);
}
