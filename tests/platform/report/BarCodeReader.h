#pragma once
// Reads bar codes back from a PDF page as a scanner would see the paper: the page is
// rendered by pdftoppm and decoded by zbarimg.

#include <QProcess>
#include <QString>
#include <QStringList>

namespace talvo::report::test {

// Renders page 1 of the PDF to `png` (at `dpi`); false when pdftoppm failed.
inline bool renderPdfPage(const QString& pdf, const QString& png, int dpi = 300)
{
    QString base = png;
    base.chop(4);  // pdftoppm adds ".png"
    QProcess p;
    p.start(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QString::number(dpi), QStringLiteral("-png"),
                                         QStringLiteral("-singlefile"), QStringLiteral("-f"), QStringLiteral("1"),
                                         QStringLiteral("-l"), QStringLiteral("1"), pdf, base});
    return p.waitForFinished(60000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
}

// Every symbol zbarimg finds in the image, as "TYPE:data". `onlyI25` makes it look for
// interleaved 2 of 5 alone (bank slips), which is much quicker on a whole page.
inline QStringList decodeImage(const QString& png, bool onlyI25 = false)
{
    QStringList args{QStringLiteral("-q")};
    if (onlyI25)
        args << QStringLiteral("-Sdisable");
    args << QStringLiteral("-Si25.enable") << png;
    QProcess p;
    p.start(QStringLiteral("zbarimg"), args);
    if (!p.waitForFinished(60000))
        return {};
    QStringList found = QString::fromUtf8(p.readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    found.sort();
    return found;
}

inline QStringList decodePdf(const QString& pdf, const QString& png, int dpi = 300, bool onlyI25 = false)
{
    return renderPdfPage(pdf, png, dpi) ? decodeImage(png, onlyI25) : QStringList{QStringLiteral("(pdftoppm failed)")};
}

} // namespace talvo::report::test
