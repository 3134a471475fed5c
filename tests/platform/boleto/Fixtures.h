#pragma once
// Titles of each bank, with the bar code, digitable line and our number worked out
// apart from the layer's code, from each bank's published rule (the generic rule for
// the banks without a public layout).

#include "platform/boleto/Titulo.h"

#include <QDate>
#include <QString>

#include <vector>

namespace talvo::boleto::test {

struct BankCase {
    const char* name;
    const char* bank;
    const char* agency;
    const char* agencyDigit;
    const char* account;
    const char* accountDigit;
    const char* beneficiary;       // CodigoCedente
    const char* beneficiaryDigit;
    const char* convenant;         // CodigoConvenio
    const char* wallet;
    const char* ourNumber;
    QDate due;
    double amount;
    int registered;
    const char* barCode;
    const char* line;
    const char* printedOurNumber;
};

inline std::vector<BankCase> bankCases()
{
    using D = QDate;
    return {
        // Banco do Brasil: convenant of 4 (our number 7, check digit X), 6 (5) and 7 (10, no digit).
        {"001 convênio 4", "1", "4567", "0", "12345678", "9", "", "", "1234", "18", "2", D(2025, 2, 21), 100.00, 1,
         "00198999900000100001234000000245671234567818", "00191234050000024567012345678184899990000010000",
         "12340000002-X"},
        {"001 convênio 6", "001", "0001", "", "00054321", "", "", "", "123456", "17", "99999", D(2025, 2, 22), 0.01, 1,
         "00192100000000000011234569999900010005432117", "00191234546999990001700054321179210000000000001",
         "12345699999-5"},
        {"001 convênio 7", "1", "1", "", "1", "", "", "", "2345678", "18", "9999999999", D(2030, 6, 15), 99999999.99, 1,
         "00192293999999999990000002345678999999999918", "00190000090234567899599999999180229399999999999",
         "23456789999999999"},
        // Santander: "9", beneficiary (7), our number (12) and digit, IOS 0, wallet (3).
        {"033", "33", "3270", "", "13000123", "4", "1234567", "", "", "101", "999999999999", D(2025, 3, 10), 1234.56, 1,
         "03391101600001234569123456799999999999960101", "03399123475679999999299999601018110160000123456",
         "999999999999-6"},
        {"033 código curto", "033", "3270", "", "13000123", "4", "282", "", "", "102", "1", D(2024, 12, 31), 50.00, 1,
         "03397994700000050009000028200000000000190102", "03399000032820000000900001901024799470000005000",
         "000000000001-9"},
        // Caixa SIGCB: beneficiary and its digit, our number in three pieces with the
        // modality (1 registered, 2 not) and issuer 4, free-field digit.
        {"104 registrada", "104", "0123", "", "", "", "123456", "", "", "RG", "999999999999999", D(2025, 2, 22), 2500.75, 1,
         "10495100000002500751234560999199949999999990", "10491234566099919994099999999909510000000250075",
         "14999999999999999-0"},
        {"104 sem registro", "104", "0123", "", "", "", "5507", "", "", "SR", "12", D(2025, 2, 21), 1.00, 0,
         "10492999900000001000055077000200040000000127", "10490055057700020004600000001271299990000000100",
         "24000000000000012-8"},
        // Bradesco: agency, wallet, our number (11), account (7), 0; 107 and 741 laid out as 237.
        {"237", "237", "1234", "5", "1234567", "0", "", "", "", "09", "99999999999", D(2025, 4, 1), 19999.90, 1,
         "23798103800019999901234099999999999912345670", "23791234059999999999099123456701810380001999990",
         "09/99999999999-9"},
        {"107 como 237", "107", "1234", "5", "1234567", "0", "", "", "", "09", "99999999999", D(2025, 4, 1), 19999.90, 1,
         "23798103800019999901234099999999999912345670", "23791234059999999999099123456701810380001999990",
         "09/99999999999-9"},
        {"741 como 237, dígito P", "741", "3381", "", "1000", "", "", "", "", "19", "1", D(2025, 2, 21), 500.00, 1,
         "23796999900000500003381190000000000100010000", "23793381109000000000101000100006699990000050000",
         "19/00000000001-P"},
        // Itaú: wallet, our number (8) and DAC, agency, account (5) and DAC, 000.
        {"341", "341", "0057", "", "12345", "", "", "", "", "109", "99999999", D(2025, 5, 20), 32.10, 1,
         "34194108700000032101099999999960057123457000", "34191099909999996005971234570001410870000003210",
         "109/99999999-6"},
        {"341 carteira 126", "341", "0810", "", "09876", "", "", "", "", "126", "1234", D(2025, 2, 22), 777.77, 1,
         "34193100000000777771260000123470810098764000", "34191260020012347081700987640000310000000077777",
         "126/00001234-7"},
        // HSBC: CNR (beneficiary, document 13, Julian date, 2) and CSB (our number 10
        // and digit, agency, account, 00, 1).
        {"399 CNR", "399", "0123", "", "1234567", "", "1122334", "", "", "CNR", "9999999999999", D(2025, 7, 8), 456.78, 0,
         "39991113600000456781122334999999999999918952", "39991122323499999999799999189527111360000045678",
         "9999999999999745"},
        {"399 CSB", "399", "0123", "", "1234567", "", "", "", "", "CSB", "9999999999", D(2025, 1, 2), 90.00, 1,
         "39991994900000090009999999999501231234567001", "39999999929999950123412345670017199490000009000",
         "9999999999-5"},
        // Safra: 7, agency (5), account (9), our number (8) and digit, 2.
        {"422", "422", "0404", "2", "00619000", "7", "", "", "", "1", "99999999", D(2025, 8, 30), 1500.00, 1,
         "42297118900001500007040420061900079999999912", "42297040462006190007099999999123711890000150000",
         "99999999-1"},
        // Sicoob: wallet, agency, modality 01, client (7), our number (7) and digit, instalment.
        {"756", "756", "4327", "", "", "", "123456", "7", "", "1", "9999999", D(2025, 9, 9), 888.00, 1,
         "75691119900000888001432701123456799999995001", "75691432790112345679899999950019111990000088800",
         "9999999-5"},
        // Banks without a public collection layout: agency (4), account (8), wallet (2),
        // our number (10) and its modulo-11 digit.
        // Fibra, ABC Brasil, Pine and Daycoval: agency (4), wallet (3), the operation or
        // payment convenant (7), our number (10) and its modulo-11 digit.
        {"224 carteira 110", "224", "1", "", "12345678", "", "", "", "1234567", "110", "9999999999", D(2025, 2, 28), 1.23, 1,
         "22492100600000001230001110123456799999999990", "22490001141012345679999999999909210060000000123",
         "9999999999-0"},
        {"246 carteira 121", "246", "1", "", "12345678", "", "", "", "7654321", "121", "9999999999", D(2025, 2, 28), 1.23, 1,
         "24697100600000001230001121765432199999999990", "24690001172176543219699999999909710060000000123",
         "9999999999-0"},
        {"320", "320", "1", "", "12345678", "", "", "", "", "1", "9999999999", D(2025, 2, 28), 1.23, 1,
         "32091100600000001230001123456780199999999990", "32090001102345678019899999999909110060000000123",
         "9999999999-0"},
        {"453 carteira CS-46", "453", "1", "", "12345678", "", "", "", "", "CS-46", "9999999999", D(2025, 2, 28), 1.23, 1,
         "45391100600000001230001123456784699999999990", "45390001192345678469599999999909110060000000123",
         "9999999999-0"},
        {"604", "604", "1", "", "12345678", "", "", "", "", "1", "9999999999", D(2025, 2, 28), 1.23, 1,
         "60499100600000001230001123456780199999999990", "60490001172345678019899999999909910060000000123",
         "9999999999-0"},
        {"643 carteira 110, convênio curto", "643", "1", "", "12345678", "", "", "", "42", "110", "9999999999", D(2025, 2, 28),
         1.23, 1, "64391100600000001230001110000004299999999990", "64390001151000000429099999999909110060000000123",
         "9999999999-0"},
        {"707 carteira 121", "707", "1", "", "12345678", "", "000123456", "7", "5566778", "121", "9999999999", D(2025, 2, 28),
         1.23, 1, "70798100600000001230001121556677899999999990", "70790001182155667789299999999909810060000000123",
         "9999999999-0"},
        // Banco do Brasil with the convenant only in the beneficiary code, zero-filled to
        // nine places: its value tells 4, 6 and 7 digits apart.
        {"001 código 000001014", "001", "3078", "", "12345", "", "000001014", "", "", "18", "123", D(2025, 3, 14), 250.00, 1,
         "00192102000000250001014000012330780001234518", "00191014010001233078300012345187210200000025000",
         "10140000123-8"},
        {"001 código 000123456", "001", "3078", "", "12345", "", "000123456", "", "", "18", "123", D(2025, 3, 14), 250.00, 1,
         "00197102000000250001234560012330780001234518", "00191234546001233078700012345187710200000025000",
         "12345600123-4"},
        {"001 código 002345678", "001", "3078", "", "12345", "", "002345678", "", "", "18", "123", D(2025, 3, 14), 250.00, 1,
         "00199102000000250000000002345678000000012318", "00190000090234567800300000123182910200000025000",
         "23456780000000123"},
    };
}

inline void fill(TgbTitulo& t, const BankCase& c)
{
    TgbContaBancaria& conta = t.Cedente.ContaBancaria;
    conta.Banco.Codigo = QString::fromUtf8(c.bank);
    conta.CodigoAgencia = QString::fromUtf8(c.agency);
    conta.DigitoAgencia = QString::fromUtf8(c.agencyDigit);
    conta.NumeroConta = QString::fromUtf8(c.account);
    conta.DigitoConta = QString::fromUtf8(c.accountDigit);
    t.Cedente.CodigoCedente = QString::fromUtf8(c.beneficiary);
    t.Cedente.DigitoCodigoCedente = QString::fromUtf8(c.beneficiaryDigit);
    t.Cedente.CodigoConvenio = QString::fromUtf8(c.convenant);
    t.Carteira = QString::fromUtf8(c.wallet);
    t.NossoNumero = QString::fromUtf8(c.ourNumber);
    t.DataVencimento = c.due;
    t.ValorDocumento = c.amount;
    t.CobrancaRegistrada = c.registered;
}

// The rest of a printable slip: beneficiary, payer, guarantor, document and lines.
inline void fillPeople(TgbTitulo& t)
{
    t.Cedente.Nome = QStringLiteral("Frigorífico Vale Verde Ltda");
    t.Cedente.NumeroCPFCGC = QStringLiteral("12345678000199");
    t.Cedente.Endereco = {QStringLiteral("Rodovia SP-310, km 12"), QString(), QStringLiteral("Distrito Industrial"),
                          QStringLiteral("Araraquara"), QStringLiteral("SP"), QStringLiteral("14800000")};
    t.Sacado.Nome = QStringLiteral("Açougue Boa Carne Ltda");
    t.Sacado.NumeroCPFCGC = QStringLiteral("98765432000110");
    t.Sacado.Endereco = {QStringLiteral("Rua das Palmeiras, 455"), QString(), QStringLiteral("Centro"),
                         QStringLiteral("São Carlos"), QStringLiteral("SP"), QStringLiteral("13560-000")};
    t.NumeroDocumento = QStringLiteral("000123/1");
    t.DataDocumento = QDate(2025, 1, 15);
    t.DataProcessamento = QDateTime(QDate(2025, 1, 15), QTime(10, 30));
    t.EspecieDocumento = edDuplicataMercantil;
    t.Instrucoes = {QStringLiteral("  "), QStringLiteral("Sujeito a protesto apos 03 dias do vencimento"),
                    QStringLiteral("***Ordem de pagamento nao quita o boleto***")};
}

} // namespace talvo::boleto::test
