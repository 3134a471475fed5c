/*
 * Checks how a cheque reader's output is cut into bank, agency, cheque and account, and how a
 * stored peripheral row configures the serial port. The two halves share no state: one works on
 * plain text, the other on a port object that is never opened here. Both are tables of cases run
 * through one loop.
 */
#include "finance/receivables/settlement/LeitorCheque.h"

#include <gtest/gtest.h>

namespace talvo::test {
namespace {

using namespace finance::liquidacao;

// Non-digits are dropped first, then fields are cut at fixed places: digits 1-3, 4-7, 12-17 and
// 24-29. With 16 digits the cheque is cut short to 23456 and the account is empty; with no digits
// all parts are empty.
TEST(LeitorCheque, TheMagneticLineIsTakenApartByPosition)
{
    struct Caso {
        QString texto;
        const char* esperado; // banco|agencia|cheque|conta|barra
    };
    const Caso casos[] = {
        {QStringLiteral("12345678<9012345678>901234567890"),
         "123|4567|234567|456789|123456789012345678901234567890"},
        {QStringLiteral("<12345678<9012345678>901234567890:"),
         "123|4567|234567|456789|123456789012345678901234567890"},
        {QStringLiteral("1234567890123456"), "123|4567|23456||1234567890123456"},
        {QString::fromUtf8("!?Çç"), "||||"},
    };
    for (const Caso& c : casos) {
        const LinhaCheque l = LeLinhaCheque(c.texto);
        EXPECT_EQ(QStringList({l.banco, l.agencia, l.cheque, l.conta, l.barra}).join(u'|').toStdString(), c.esperado)
            << c.texto.toStdString();
    }
    // The packet starts with character 2 and ends with character 3, the ASCII STX and ETX.
    EXPECT_EQ(InicioPacote(), QString(QChar(2)) + "<");
    EXPECT_EQ(FimPacote(), ":" + QString(QChar(3)));
}

TEST(LeitorCheque, ThePeripheralRowSetsThePortAndUnknownValuesKeepItsOwn)
{
    struct Caso {
        // Variants, so that a number, a fraction such as 1.5 and an empty database value can be
        // passed alike.
        QVariant baud, dados, parada;
        const char* paridade;
        const char* fluxo;
        serial::TBaudRate baudEsperado;
        serial::TDataBits dadosEsperados;
        serial::TStopBits paradaEsperada;
        serial::TParityBits paridadeEsperada;
        serial::TFlowControl fluxoEsperado;
    };
    const Caso casos[] = {
        {9600, 8, 1, "Nenhum", "Hardware", serial::br9600, serial::dbEight, serial::sbOneStopBit, serial::prNone,
         serial::fcHardware},
        {115200, 9, 2, "Par", "Software", serial::br2400, serial::dbSeven, serial::sbTwoStopBits, serial::prEven,
         serial::fcSoftware},
        {38400, 5, 1.5, "Ímpar", "Qualquer", serial::br38400, serial::dbFive, serial::sbOne5StopBits, serial::prOdd,
         serial::fcNone},
        {4800, 6, 0, "Marca", "Nenhum", serial::br4800, serial::dbSix, serial::sbTwoStopBits, serial::prMark,
         serial::fcNone},
        {QVariant(), QVariant(), QVariant(), "Espaço", "", serial::br2400, serial::dbSeven, serial::sbTwoStopBits,
         serial::prSpace, serial::fcNone},
    };
    for (const Caso& c : casos) {
        // The window's design: 2400 baud, 7 data bits, no flow control.
        serial::TComPort porta;
        // Preset so that a kept value is visible: 115200 baud and 9 data bits are not recognised
        // and leave 2400 and seven.
        porta.BaudRate = serial::br2400;
        porta.DataBits = serial::dbSeven;
        porta.FlowControl.setFlowControl(serial::fcNone);
        AplicaParametrosLeitor(porta, {QStringLiteral("COM2"), c.baud, c.dados, c.parada, QString::fromUtf8(c.paridade),
                                       QString::fromUtf8(c.fluxo)});
        const std::string caso = c.baud.toString().toStdString() + " " + c.paridade;
        EXPECT_EQ(porta.Port, "COM2");
        EXPECT_EQ(porta.BaudRate, c.baudEsperado) << caso;
        EXPECT_EQ(porta.DataBits, c.dadosEsperados) << caso;
        EXPECT_EQ(porta.StopBits, c.paradaEsperada) << caso;
        EXPECT_EQ(porta.Parity.Bits, c.paridadeEsperada) << caso;
        EXPECT_EQ(porta.FlowControl.FlowControl, c.fluxoEsperado) << caso;
    }
}

} // namespace
} // namespace talvo::test
