// The slip PDF of one title per bank: rendered as paper and its bar code read back.

#include "platform/boleto/Titulo.h"
#include "tests/platform/boleto/Fixtures.h"
#include "tests/platform/report/BarCodeReader.h"
#include "tests/support/TestPaths.h"

#include <QDir>
#include <gtest/gtest.h>

#include <cstdlib>
#include <set>

using namespace talvo::boleto;
using talvo::report::test::decodePdf;
using talvo::report::test::renderPdfPage;

TEST(BoletoSlip, SlipOfEveryBankReadsBackToItsBarCode)
{
    // Set by hand to refresh the pictures in docs/boleto.
    const char* docs = std::getenv("TALVO_BOLETO_DOCS");
    const QString temp = QString::fromStdString(talvo::test::tempDir());
    // Keyed by the numeric bank code, so "1" and "001" count as one bank and just the first case
    // listed for it is rendered.
    std::set<int> done;
    for (const auto& c : talvo::boleto::test::bankCases()) {
        const int bank = QString::fromLatin1(c.bank).toInt();
        if (!done.insert(bank).second)
            continue;
        SCOPED_TRACE(c.name);
        TgbTitulo t;
        fill(t, c);
        talvo::boleto::test::fillPeople(t);
        // The delivery receipt is switched on for bank 237 alone. The comparison below is with a
        // one-element list, so the extra part may not add a second readable bar code to the page.
        t.ImprimeComprovanteEntrega = bank == 237 ? aSim : aNao;
        QStringList lines;
        const QString pdf = t.GerarPDF(QStringLiteral("X"), QStringLiteral("A"), lines);
        const QString png = QStringLiteral("%1/boleto-%2.png").arg(temp).arg(bank, 3, 10, QLatin1Char('0'));
        EXPECT_EQ(decodePdf(pdf, png, 200, true), QStringList{QStringLiteral("I2/5:") + QString::fromLatin1(c.barCode)});
        if (docs && *docs) {
            EXPECT_TRUE(renderPdfPage(pdf, QStringLiteral("%1/boleto-%2.png").arg(QString::fromLocal8Bit(docs)).arg(bank, 3, 10, QLatin1Char('0')), 100));
        }
    }
    // Guards the loop against silently skipping banks: the table holds 17 distinct codes, and a
    // case for a new bank must raise this number.
    EXPECT_EQ(done.size(), 17u);
}
