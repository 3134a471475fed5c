#include "platform/format/ConvertError.h"
#include "platform/format/DateTime.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace talvo::format;

namespace {

// A Tuesday afternoon with milliseconds.
const QDateTime kStamp(QDate(2024, 3, 5), QTime(14, 7, 9, 45));

} // namespace

TEST(TDateTimeBridge, DayCountFromThe1899Epoch)
{
    EXPECT_DOUBLE_EQ(toTDateTime(QDateTime(QDate(1899, 12, 30), QTime(0, 0))), 0);
    EXPECT_DOUBLE_EQ(toTDate(QDate(1900, 1, 1)), 2);
    EXPECT_DOUBLE_EQ(toTDate(QDate(2024, 1, 1)), 45292);
    EXPECT_DOUBLE_EQ(toTDateTime(QDateTime(QDate(2024, 1, 1), QTime(18, 0))), 45292.75);
    // before the epoch the time still counts forward from midnight
    EXPECT_DOUBLE_EQ(toTDateTime(QDateTime(QDate(1899, 12, 29), QTime(6, 0))), -1.25);
    EXPECT_DOUBLE_EQ(toTDateTime(QDateTime()), 0);

    // three hours apart is the 0.125 day the routines compare against
    const QDateTime a(QDate(2024, 12, 31), QTime(22, 30));
    EXPECT_NEAR(toTDateTime(a.addSecs(3 * 3600)) - toTDateTime(a), 0.125, 1e-9);
}

TEST(TDateTimeBridge, BackToQDateTime)
{
    EXPECT_EQ(fromTDateTime(0), QDateTime(QDate(1899, 12, 30), QTime(0, 0)));
    EXPECT_EQ(fromTDateTime(45292.75), QDateTime(QDate(2024, 1, 1), QTime(18, 0)));
    EXPECT_EQ(fromTDateTime(-1.25), QDateTime(QDate(1899, 12, 29), QTime(6, 0)));
    EXPECT_EQ(fromTDateTime(toTDateTime(kStamp)), kStamp);
    // a fraction a hair below the next day rounds to its midnight
    EXPECT_EQ(fromTDateTime(45292.9999999999), QDateTime(QDate(2024, 1, 2), QTime(0, 0)));
    EXPECT_FALSE(fromTDateTime(std::numeric_limits<double>::quiet_NaN()).isValid());
}

TEST(FormatDateTime, ValuesOutsideTheCalendarAreAConversionError)
{
    const struct {
        double value;
        const char* message;
    } cases[] = {
        {1e20, "'1e+20' is not a valid date and time"},
        {-1e20, "'-1e+20' is not a valid date and time"},
        {2958466.0, "'2958466' is not a valid date and time"},
        {-693594.0, "'-693594' is not a valid date and time"},
        {std::numeric_limits<double>::quiet_NaN(), "'nan' is not a valid date and time"},
    };
    for (const auto& c : cases) {
        for (const char* mask : {"mmmm", "mmm", "dd/mm/yyyy"}) {
            try {
                FormatDateTime(QString::fromLatin1(mask), c.value);
                ADD_FAILURE() << mask << " " << c.value;
            } catch (const ConvertError& e) {
                EXPECT_EQ(e.message(), QString::fromLatin1(c.message));
            }
        }
        EXPECT_FALSE(fromTDateTime(c.value).isValid());
    }
    EXPECT_EQ(FormatDateTime("dd/mm/yyyy mmmm", 2958465.0), QString::fromUtf8("31/12/9999 dezembro"));
    EXPECT_EQ(FormatDateTime("dd/mm/yyyy", -693593.0), "01/01/0001");
}

TEST(FormatDateTime, MaskLetters)
{
    const struct {
        const char *mask;
        const char *expected;
    } cases[] = {
        {"dd/mm/yyyy", "05/03/2024"},
        {"DD/MM/YYYY", "05/03/2024"},
        {"d/m/yy", "5/3/24"},
        {"yyyymmdd", "20240305"},
        {"DD", "05"},
        {"YYYY", "2024"},
        {"YY", "24"},
        {"hh:nn", "14:07"},
        {"hh:nn:ss", "14:07:09"},
        {"dd/mm/yyyy hh:nn:ss", "05/03/2024 14:07:09"},
        {"dd/mm/yyyy hh:nn", "05/03/2024 14:07"},
        {"DD/MM/YYYY HH:NN", "05/03/2024 14:07"},
        {"dd/mm/yyyy h:nn", "05/03/2024 14:07"},
        // m right after an h is the minute
        {"HH:MM:SS", "14:07:09"},
        {"dd/mm/yyyy hh:mm:ss", "05/03/2024 14:07:09"},
        {"ddmmyyyyhhmmss", "05032024140709"},
        {"DDMMYYYYHHMMSS", "05032024140709"},
        {"mm/dd/yyyy h:nn:ss", "03/05/2024 14:07:09"},
        {"ddd, dddd", "ter, terça-feira"},
        {"mmm mmmm", "mar março"},
        {"ddddd", "05/03/2024"},
        {"dddddd", "terça-feira, 5 de março de 2024"},
        {"z zzz", "45 045"},
        {"t", "14:07"},
        {"tt", "14:07:09"},
        {"c", "05/03/2024 14:07:09"},
        {"", "05/03/2024 14:07:09"},
        {"h:nn am/pm", "2:07 pm"},
        {"hh AM/PM", "02 PM"},
        {"h a/p", "2 p"},
        {"'Data:' dd/mm", "Data: 05/03"},
        {"\"às\" hh\"h\"", "às 14h"},
        {"dd-mm-yyyy", "05-03-2024"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(FormatDateTime(QString::fromUtf8(c.mask), kStamp), QString::fromUtf8(c.expected)) << c.mask;
}

TEST(FormatDateTime, TwelveHourClockAroundMidnightAndNoon)
{
    EXPECT_EQ(FormatDateTime("h:nn am/pm", QDateTime(QDate(2024, 1, 1), QTime(0, 30))), "12:30 am");
    EXPECT_EQ(FormatDateTime("h:nn am/pm", QDateTime(QDate(2024, 1, 1), QTime(9, 5))), "9:05 am");
    EXPECT_EQ(FormatDateTime("h:nn am/pm", QDateTime(QDate(2024, 1, 1), QTime(12, 0))), "12:00 pm");
}

TEST(FormatDateTime, MonthAndDayNamesInPortuguese)
{
    const char *months[] = {"janeiro", "fevereiro", "março", "abril", "maio", "junho", "julho",
                            "agosto", "setembro", "outubro", "novembro", "dezembro"};
    for (int m = 1; m <= 12; ++m)
        EXPECT_EQ(FormatDateTime("mmmm", QDate(2024, m, 1)), QString::fromUtf8(months[m - 1]));
    // 2024-03-03 is a Sunday
    const char *days[] = {"domingo", "segunda-feira", "terça-feira", "quarta-feira",
                          "quinta-feira", "sexta-feira", "sábado"};
    for (int d = 0; d < 7; ++d)
        EXPECT_EQ(FormatDateTime("dddd", QDate(2024, 3, 3 + d)), QString::fromUtf8(days[d]));
    EXPECT_EQ(FormatDateTime("ddd", QDate(2024, 3, 9)), QString::fromUtf8("sáb"));
}

TEST(DateTimeToStr, LeavesOutMidnight)
{
    EXPECT_EQ(DateToStr(QDate(2024, 3, 5)), "05/03/2024");
    EXPECT_EQ(DateToStr(kStamp), "05/03/2024");
    EXPECT_EQ(TimeToStr(QTime(8, 5, 3)), "08:05:03");
    EXPECT_EQ(TimeToStr(kStamp), "14:07:09");
    EXPECT_EQ(DateTimeToStr(QDateTime(QDate(2024, 3, 5), QTime(0, 0))), "05/03/2024");
    EXPECT_EQ(DateTimeToStr(QDateTime(QDate(2024, 3, 5), QTime(8, 5, 3))), "05/03/2024 08:05:03");
    EXPECT_EQ(DateTimeToStr(TDateTime(0.5)), "30/12/1899 12:00:00");
    EXPECT_EQ(DateTimeToStr(QDateTime()), "30/12/1899");
    EXPECT_EQ(FormatDateTime("dd/mm/yyyy", TDateTime(45292)), "01/01/2024");
}

TEST(StrToDate, ShortDateFormat)
{
    const struct {
        const char *text;
        QDate expected;
    } good[] = {
        {"05/03/2024", QDate(2024, 3, 5)},
        {"5/3/2024", QDate(2024, 3, 5)},
        {" 05/03/2024 ", QDate(2024, 3, 5)},
        {"29/02/2024", QDate(2024, 2, 29)},
        {"05/03", QDate(QDate::currentDate().year(), 3, 5)},
    };
    for (const auto &c : good) {
        QDate d;
        EXPECT_TRUE(TryStrToDate(c.text, d)) << c.text;
        EXPECT_EQ(d, c.expected) << c.text;
        EXPECT_EQ(StrToDate(c.text), c.expected) << c.text;
    }
    const char *bad[] = {"31/02/2024", "29/02/2023", "05-03-2024", "05.03.2024", "2024/03/05", "",
                         "05", "05/03/2024 10:00", "aa/bb/cccc", "05/13/2024", "00/03/2024", "1,5"};
    for (const char *text : bad) {
        QDate d(2000, 1, 1);
        EXPECT_FALSE(TryStrToDate(text, d)) << text;
        EXPECT_EQ(d, QDate(2000, 1, 1)) << "left unchanged: " << text;
        EXPECT_THROW(StrToDate(text), ConvertError) << text;
    }
    try {
        StrToDate("31/02/2024");
    } catch (const ConvertError &e) {
        EXPECT_EQ(e.message(), "'31/02/2024' is not a valid date");
    }
}

TEST(StrToDate, TwoDigitYearsFallInTheCenturyWindow)
{
    const int year = QDate::currentDate().year();
    auto twoDigits = [](int y) { return QStringLiteral("01/02/%1").arg(y % 100, 2, 10, QChar(u'0')); };
    EXPECT_EQ(StrToDate(twoDigits(year)).year(), year);
    EXPECT_EQ(StrToDate(twoDigits(year + 49)).year(), year + 49);
    EXPECT_EQ(StrToDate(twoDigits(year + 50)).year(), year - 50);
    EXPECT_EQ(StrToDate(twoDigits(year - 50)).year(), year - 50);
    // the date text cut to eight characters keeps two digits of the year
    EXPECT_EQ(StrToDate(QString("05/03/2024").left(8)), QDate(2020, 3, 5));
}

TEST(StrToDateTime, DateTimeOrEither)
{
    const struct {
        const char *text;
        QDateTime expected;
    } good[] = {
        {"05/03/2024 14:07:09", QDateTime(QDate(2024, 3, 5), QTime(14, 7, 9))},
        {"05/03/2024 14:07", QDateTime(QDate(2024, 3, 5), QTime(14, 7))},
        {"05/03/2024", QDateTime(QDate(2024, 3, 5), QTime(0, 0))},
        {"14:07", QDateTime(QDate(1899, 12, 30), QTime(14, 7))},
        {"05/03/2024 2:07 PM", QDateTime(QDate(2024, 3, 5), QTime(14, 7))},
        {"05/03/2024 12:00 am", QDateTime(QDate(2024, 3, 5), QTime(0, 0))},
        {"05/03/2024 14:07:09,250", QDateTime(QDate(2024, 3, 5), QTime(14, 7, 9, 250))},
    };
    for (const auto &c : good) {
        QDateTime v;
        EXPECT_TRUE(TryStrToDateTime(c.text, v)) << c.text;
        EXPECT_EQ(v, c.expected) << c.text;
    }
    const char *bad[] = {"05/03/2024 25:00", "05/03/2024 14:60", "05/03/2024 x", "14", "13:00 PM", "", "14:07:61"};
    for (const char *text : bad) {
        QDateTime v;
        EXPECT_FALSE(TryStrToDateTime(text, v)) << text;
        EXPECT_THROW(StrToDateTime(text), ConvertError) << text;
    }
    // what DateTimeToStr writes reads back
    const QDateTime t(QDate(2024, 3, 5), QTime(8, 5, 3));
    EXPECT_EQ(StrToDateTime(DateTimeToStr(t)), t);
}
