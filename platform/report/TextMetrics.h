#pragma once
// Text measured once, in millimetres, the same way for every output: fonts without
// hinting, measured at a fixed high resolution, so a line breaks at the same word in
// the PDF, on the printer and in the preview at any zoom.

#include <QFont>
#include <QFontMetricsF>
#include <QHash>
#include <QImage>
#include <QStringList>

#include <memory>

namespace talvo::report {

QFont printFont(const QFont& font);

class TextMetrics {
public:
    static TextMetrics& instance();

    double width(const QFont& font, const QString& text);
    double lineHeight(const QFont& font);
    // Lines of at most `width` mm, broken between words (inside a word only when it
    // is wider than a line alone); line breaks in the text are kept.
    QStringList wrap(const QFont& font, const QString& text, double width);

private:
    TextMetrics();
    QFontMetricsF& metrics(const QFont& font);

    QImage device_;
    QHash<QString, std::shared_ptr<QFontMetricsF>> cache_;
};

} // namespace talvo::report
