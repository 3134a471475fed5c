#include "platform/report/TextMetrics.h"

namespace talvo::report {

namespace {
constexpr double kDpi = 1200.0;
constexpr double kMmPerDot = 25.4 / kDpi;
}

QFont printFont(const QFont& font)
{
    QFont f = font;
    f.setHintingPreference(QFont::PreferNoHinting);
    f.setKerning(false);
    return f;
}

TextMetrics& TextMetrics::instance()
{
    static TextMetrics metrics;
    return metrics;
}

TextMetrics::TextMetrics() : device_(1, 1, QImage::Format_RGB32)
{
    device_.setDotsPerMeterX(qRound(kDpi / 0.0254));
    device_.setDotsPerMeterY(qRound(kDpi / 0.0254));
}

QFontMetricsF& TextMetrics::metrics(const QFont& font)
{
    const QString key = font.key();
    auto it = cache_.find(key);
    if (it == cache_.end())
        it = cache_.insert(key, std::make_shared<QFontMetricsF>(printFont(font), &device_));
    return **it;
}

double TextMetrics::width(const QFont& font, const QString& text)
{
    return metrics(font).horizontalAdvance(text) * kMmPerDot;
}

double TextMetrics::lineHeight(const QFont& font)
{
    return metrics(font).lineSpacing() * kMmPerDot;
}

QStringList TextMetrics::wrap(const QFont& font, const QString& text, double width)
{
    QString normalized = text;
    normalized.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    normalized.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    if (normalized.endsWith(QLatin1Char('\n')))
        normalized.chop(1);

    QStringList lines;
    for (const QString& paragraph : normalized.split(QLatin1Char('\n'))) {
        QString line;
        for (const QString& word : paragraph.split(QLatin1Char(' '))) {
            const QString candidate = line.isEmpty() ? word : line + QLatin1Char(' ') + word;
            if (line.isEmpty() || this->width(font, candidate) <= width) {
                line = candidate;
            } else {
                lines.append(line);
                line = word;
            }
            // A word wider than the line on its own is cut where the line ends.
            while (line.size() > 1 && this->width(font, line) > width) {
                int fit = line.size() - 1;
                while (fit > 1 && this->width(font, line.left(fit)) > width)
                    --fit;
                lines.append(line.left(fit));
                line = line.mid(fit);
            }
        }
        lines.append(line);
    }
    return lines;
}

} // namespace talvo::report
