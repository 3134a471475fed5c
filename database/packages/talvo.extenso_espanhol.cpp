// TALVO.EXTENSO_ESPANHOL(valor, indice): an amount in Spanish words, in capitals, for
// the documents of the companies abroad: "UN MILLÓN DOSCIENTOS MIL" and, when there
// are cents, " CON 50/100". The currency index names the currency: when
// TALVO_FIN.INDICE holds it, its DESCRICAO follows the words. Null gives null.

#include "database/packages/PackageSupport.h"

#include <cmath>

namespace talvo::database {

namespace {

const char* const kUnits[] = {"", "UNO", "DOS", "TRES", "CUATRO", "CINCO", "SEIS", "SIETE", "OCHO", "NUEVE",
                              "DIEZ", "ONCE", "DOCE", "TRECE", "CATORCE", "QUINCE", "DIECISÉIS", "DIECISIETE",
                              "DIECIOCHO", "DIECINUEVE", "VEINTE", "VEINTIUNO", "VEINTIDÓS", "VEINTITRÉS",
                              "VEINTICUATRO", "VEINTICINCO", "VEINTISÉIS", "VEINTISIETE", "VEINTIOCHO",
                              "VEINTINUEVE"};
const char* const kTens[] = {"", "", "", "TREINTA", "CUARENTA", "CINCUENTA", "SESENTA", "SETENTA", "OCHENTA",
                             "NOVENTA"};
const char* const kHundreds[] = {"", "CIENTO", "DOSCIENTOS", "TRESCIENTOS", "CUATROCIENTOS", "QUINIENTOS",
                                 "SEISCIENTOS", "SETECIENTOS", "OCHOCIENTOS", "NOVECIENTOS"};

// 1..999; `apocope`: "UN" and "VEINTIÚN" before a noun (mil, millones).
QString below1000(int n, bool apocope)
{
    if (n == 100)
        return QStringLiteral("CIEN");
    QStringList parts;
    if (n >= 100)
        parts << QString::fromUtf8(kHundreds[n / 100]);
    const int rest = n % 100;
    QString tail;
    if (rest >= 30) {
        tail = QString::fromUtf8(kTens[rest / 10]);
        if (rest % 10)
            tail += " Y " + QString::fromUtf8(kUnits[rest % 10]);
    } else if (rest > 0) {
        tail = QString::fromUtf8(kUnits[rest]);
    }
    if (apocope && rest % 10 == 1 && rest != 11) {
        if (tail.endsWith("VEINTIUNO"))
            tail = tail.left(tail.size() - 9) + QString::fromUtf8("VEINTIÚN");
        else if (tail.endsWith("UNO"))
            tail.chop(1);
    }
    if (!tail.isEmpty())
        parts << tail;
    return parts.join(' ');
}

QString integerWords(qint64 n)
{
    if (n == 0)
        return QStringLiteral("CERO");
    QStringList out;
    const qint64 millions = n / 1000000;
    if (millions > 0)
        out << (millions == 1 ? QString::fromUtf8("UN MILLÓN")
                              : (millions < 1000 ? below1000(int(millions), true) : integerWords(millions))
                                  + " MILLONES");
    const int thousands = int(n / 1000 % 1000);
    if (thousands > 0)
        out << (thousands == 1 ? QStringLiteral("MIL") : below1000(thousands, true) + " MIL");
    const int rest = int(n % 1000);
    if (rest > 0)
        out << below1000(rest, false);
    return out.join(' ');
}

} // namespace

QString extensoEspanhol(double value)
{
    const qint64 cents = std::llround(std::fabs(value) * 100.0);
    QString out = integerWords(cents / 100);
    if (cents % 100)
        out += QStringLiteral(" CON %1/100").arg(cents % 100, 2, 10, QChar('0'));
    return out;
}

void registerExtensoEspanhol(oracle::Registry& registry)
{
    registry.addFunction("TALVO.EXTENSO_ESPANHOL", [](oracle::CallContext& c, const QVariantList& args) -> QVariant {
        const std::optional<double> d = amountArgument(args.value(0));
        if (!d)
            return {};
        QString words = extensoEspanhol(*d);
        if (!args.value(1).isNull()) {
            QVariant currency;
            try {
                currency = scalar(c.connection, "SELECT DESCRICAO FROM TALVO_FIN.INDICE WHERE CODIGO_INDICE = ?1",
                                  {args.value(1)});
            } catch (const oracle::OracleError&) {
                // an installation without the currency table: the words alone
            }
            if (!currency.isNull())
                words += ' ' + currency.toString().trimmed().toUpper();
        }
        return words;
    });
    registry.setParameterNames("TALVO.EXTENSO_ESPANHOL", {"P_VALOR", "P_INDICE"});
}

} // namespace talvo::database
