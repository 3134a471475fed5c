#include "tests/platform/fiscalkit/OutputsSupport.h"

#include "tests/platform/fiscalkit/KitFixture.h"

#include "platform/report/Document.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>

namespace talvo::fiscalkit::test {

QString pdfText(const QString& pdf, int page)
{
    QStringList args{QStringLiteral("-layout")};
    if (page > 0)
        args << QStringLiteral("-f") << QString::number(page) << QStringLiteral("-l") << QString::number(page);
    args << pdf << QStringLiteral("-");
    QString output;
    run(QStringLiteral("pdftotext"), args, &output);
    return output.replace(QRegularExpression(QStringLiteral("[ \\t]+")), QStringLiteral(" "));
}

int pdfPages(const QString& pdf)
{
    QString output;
    run(QStringLiteral("pdfinfo"), {pdf}, &output);
    const auto m = QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)")).match(output);
    return m.hasMatch() ? m.captured(1).toInt() : 0;
}

QSizeF pdfPageSize(const QString& pdf)
{
    QString output;
    run(QStringLiteral("pdfinfo"), {pdf}, &output);
    const auto m = QRegularExpression(QStringLiteral("Page size:\\s+([0-9.]+) x ([0-9.]+) pts")).match(output);
    constexpr double mmPerPoint = 25.4 / 72;
    return m.hasMatch() ? QSizeF(m.captured(1).toDouble() * mmPerPoint, m.captured(2).toDouble() * mmPerPoint) : QSizeF();
}

std::vector<PdfWord> pdfWords(const QString& pdf, int page)
{
    QString output;
    run(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), QStringLiteral("-f"), QString::number(page), QStringLiteral("-l"),
                                      QString::number(page), pdf, QStringLiteral("-")},
        &output);
    constexpr double mmPerPoint = 25.4 / 72;
    std::vector<PdfWord> words;
    const QRegularExpression word(QStringLiteral(
        "<word xMin=\"([0-9.]+)\" yMin=\"([0-9.]+)\" xMax=\"([0-9.]+)\" yMax=\"([0-9.]+)\">([^<]*)</word>"));
    for (auto it = word.globalMatch(output); it.hasNext();) {
        const auto m = it.next();
        const QPointF from(m.captured(1).toDouble() * mmPerPoint, m.captured(2).toDouble() * mmPerPoint);
        const QPointF to(m.captured(3).toDouble() * mmPerPoint, m.captured(4).toDouble() * mmPerPoint);
        QString text = m.captured(5);
        text.replace(QStringLiteral("&amp;"), QStringLiteral("&")).replace(QStringLiteral("&lt;"), QStringLiteral("<"))
            .replace(QStringLiteral("&gt;"), QStringLiteral(">"));
        words.push_back({text, QRectF(from, to)});
    }
    return words;
}

QStringList pdfCodes(const QString& pdf, int resolution)
{
    const QString base = pdf + QStringLiteral("-codes");
    run(QStringLiteral("pdftoppm"), {QStringLiteral("-png"), QStringLiteral("-r"), QString::number(resolution),
                                     QStringLiteral("-f"), QStringLiteral("1"), QStringLiteral("-l"),
                                     QStringLiteral("1"), QStringLiteral("-singlefile"), pdf, base});
    QString output;
    run(QStringLiteral("zbarimg"), {QStringLiteral("--quiet"), base + QStringLiteral(".png")}, &output);
    QFile::remove(base + QStringLiteral(".png"));
    QStringList codes;  // sorted: the reader's order is its own
    for (const QString& line : output.split(u'\n', Qt::SkipEmptyParts))
        if (QRegularExpression(QStringLiteral("^(CODE-128|QR-Code):")).match(line).hasMatch())
            codes << line.trimmed();
    codes.sort();
    return codes;
}

void keepForDocs(const QString& pdf, const QString& name, int page)
{
    const QString dir = qEnvironmentVariable("FISCALKIT_DOCS_DIR");
    if (dir.isEmpty())
        return;
    run(QStringLiteral("pdftoppm"), {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("100"),
                                     QStringLiteral("-f"), QString::number(page), QStringLiteral("-l"),
                                     QString::number(page), QStringLiteral("-singlefile"), pdf, dir + u'/' + name});
}

QString outputPath(const QString& name)
{
    const QString dir = install().dir + QStringLiteral("/saida");
    QDir().mkpath(dir);
    QFile::remove(dir + u'/' + name);
    return dir + u'/' + name;
}

QString nfeProc(const QStringList& edits, bool withProtocol)
{
    const QString golden = test::golden(QStringLiteral("nfe-golden.xml"));
    const int from = golden.indexOf(QStringLiteral("<NFe "));
    const int to = golden.indexOf(QStringLiteral("</NFe>")) + 6;
    QString nfe = golden.mid(from, to - from);
    for (int i = 0; i + 1 < edits.size(); i += 2)
        nfe.replace(edits[i], edits[i + 1]);
    if (!withProtocol)
        return nfe;
    return QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?><nfeProc xmlns=\"http://www.portalfiscal.inf.br/nfe\" "
                          "versao=\"4.00\">")
        + nfe
        + QStringLiteral("<protNFe versao=\"4.00\"><infProt><tpAmb>2</tpAmb><verAplic>SP_NFE_PL009_V4</verAplic>"
                         "<chNFe>%1</chNFe><dhRecbto>2024-05-10T08:31:02-03:00</dhRecbto>"
                         "<nProt>135240000012345</nProt><digVal>abc=</digVal><cStat>100</cStat>"
                         "<xMotivo>Autorizado o uso da NF-e</xMotivo></infProt></protNFe></nfeProc>")
              .arg(GoldenKey);
}

void RecordingPrinters::print(const report::Document& document, const QString& printer, int copies)
{
    jobs_->push_back({printer, copies, document.pageCount(), document.title, document.pages});
}

} // namespace talvo::fiscalkit::test
