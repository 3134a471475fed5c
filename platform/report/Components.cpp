/*
 * Keeps the running totals behind Calc, decodes fixed pictures and holds the out-of-line members
 * of the printables. A Calc goes through reset(), then add() with the values of its rows, and
 * result() may be asked at any point in between without changing the totals.
 */
#include "platform/report/Components.h"

#include "platform/report/Band.h"
#include "platform/format/Numbers.h"

namespace talvo::report {

// Out of line, so each class has its type information in this library only.
Component::~Component() = default;
TextComponent::~TextComponent() = default;
Label::~Label() = default;
DBText::~DBText() = default;
Memo::~Memo() = default;
SystemData::~SystemData() = default;
Calc::~Calc() = default;
ImageComponent::~ImageComponent() = default;
Shape::~Shape() = default;

QFont TextComponent::defaultFont()
{
    QFont font(QStringLiteral("Arial"));
    font.setPointSizeF(10);
    return font;
}

QVariant Calc::result() const
{
    switch (function) {
    case CalcFunction::Count:
        return QVariant(qlonglong(count_));
    case CalcFunction::Sum:
        return sum_;
    case CalcFunction::Average:
        return count_ ? QVariant(sum_ / double(count_)) : QVariant();
    case CalcFunction::Min:
        return count_ ? QVariant(min_) : QVariant();
    case CalcFunction::Max:
        return count_ ? QVariant(max_) : QVariant();
    }
    return {};
}

void Calc::reset()
{
    sum_ = 0;
    count_ = 0;
    // Opposite extremes, so the first number replaces both.
    min_ = std::numeric_limits<double>::max();
    max_ = std::numeric_limits<double>::lowest();
}

void Calc::add(const QVariant& value)
{
    if (!value.isValid() || value.isNull())
        return;
    // Counted first and taken back when a text is no number, so Average divides by the numbers
    // that came in: "1,5", "x" and "2,5" give sum 4, count 2, average 2.
    ++count_;
    if (function == CalcFunction::Count)
        return;
    double number = 0;
    if (value.typeId() == QMetaType::QString) {
        // Texts hold numbers the way the system writes them: comma decimals.
        if (!format::TryStrToFloat(value.toString(), number)) {
            --count_;
            return;
        }
    } else {
        number = value.toDouble();
    }
    sum_ += number;
    min_ = std::min(min_, number);
    max_ = std::max(max_, number);
}

bool ImageComponent::loadPicture(const QByteArray& bytes)
{
    picture = QImage();
    if (bytes.isEmpty())
        return true;
    return picture.loadFromData(bytes);
}

SubReport::SubReport(QString name)
    : Component(ComponentKind::SubReport, std::move(name)), body_(std::make_unique<Body>())
{
}

// Defined here because unique_ptr needs the complete Body to delete it, and the header just
// declares that class.
SubReport::~SubReport() = default;

} // namespace talvo::report
