#include "finance/receivables/slips/FMXUtils.h"

#include "platform/format/ConvertError.h"

namespace talvo::finance {

QString TFMXUtils::HexToString(const QString& H)
{
    QString resultado;
    for (int i = 0; i + 1 < H.size(); i += 2) {
        bool ok = false;
        const int codigo = H.mid(i, 2).toInt(&ok, 16);
        if (!ok)
            throw format::ConvertError(QStringLiteral("'%1' is not a valid integer value").arg(QStringLiteral("$") + H.mid(i, 2)));
        resultado += QChar(codigo);
    }
    return resultado.mid(1, 100);
}

QString TFMXUtils::ReplaceHexToString(const QString& H)
{
    QString texto = H;
    for (int pos = texto.indexOf(QStringLiteral("\\u")); pos >= 0; pos = texto.indexOf(QStringLiteral("\\u"))) {
        const QString escape = texto.mid(pos, 6);
        const QString digitos = texto.mid(pos + 2, 4);
        bool ok = digitos.size() == 4;
        for (QChar c : digitos)
            ok = ok && ((c >= u'0' && c <= u'9') || (c.toLower() >= u'a' && c.toLower() <= u'f'));
        if (!ok)
            throw format::ConvertError(QStringLiteral("'%1' is not a valid integer value").arg(QStringLiteral("$") + digitos));
        texto.replace(escape, HexToString(digitos));
    }
    return texto;
}

QString TFMXUtils::RemoveAcento(const QString& AInputString)
{
    QString resultado;
    for (QChar c : AInputString) {
        if (c.unicode() < 0x80) {
            resultado += c;
            continue;
        }
        const QString base = QString(c).normalized(QString::NormalizationForm_KD);
        QString ascii;
        for (QChar b : base)
            if (b.unicode() < 0x80)
                ascii += b;
        resultado += ascii.size() == 1 ? ascii : QStringLiteral("?");
    }
    return resultado;
}

QString TFMXUtils::StringToHex(const QString& S)
{
    QString resultado;
    for (QChar c : S)
        resultado += QString::number(c.unicode(), 16).toUpper().rightJustified(2, u'0');
    return resultado;
}

QString TFMXUtils::ReplaceCommaText(const QString& ALista)
{
    return QString(ALista).remove(u'"');
}

} // namespace talvo::finance
