/*
 * Encodes byte by byte over the UTF-8 form of the text, so an accented letter gives one escape for
 * each of its bytes: "é a" becomes "%C3%A9+a".
 */
#include "framework/CodificaURL.h"

namespace talvo::framework {

QString CodificaURL(const QString& texto)
{
    static const QByteArray livres = QByteArrayLiteral("!$'()*-.@_");
    QString r;
    for (const char byte : texto.toUtf8()) {
        const auto c = static_cast<unsigned char>(byte);
        if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || livres.contains(char(c)))
            r += QChar(c);
        else if (c == ' ')
            r += u'+';
        else
            r += QStringLiteral("%%1").arg(c, 2, 16, QChar(u'0')).toUpper();
    }
    return r;
}

} // namespace talvo::framework
