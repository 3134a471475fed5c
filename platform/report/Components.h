#pragma once
// The printables of a band. Geometry is in millimetres from the band's top-left corner.
// Components are plain objects: code sets their fields, band events change them while
// the report runs (a caption, a visibility, a logo), and the engine reads them as each
// band prints.

#include "platform/report/Document.h"

#include <QByteArray>
#include <QColor>
#include <QFont>
#include <QImage>
#include <QRectF>
#include <QString>

#include <limits>
#include <memory>

namespace talvo::report {

class Body;

enum class ComponentKind { Label, DBText, Memo, SystemData, Calc, Image, Shape, SubReport };

class Component {
public:
    Component(ComponentKind kind, QString name) : name(std::move(name)), kind_(kind) {}
    virtual ~Component();
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    ComponentKind kind() const { return kind_; }

    QString name;
    QRectF geometry;   // left, top, width, height in mm
    bool visible = true;
    int tag = 0;

private:
    ComponentKind kind_;
};

// Text printables share fonts, colour and placing rules.
class TextComponent : public Component {
public:
    using Component::Component;
    ~TextComponent() override;

    QFont font = defaultFont();
    QColor color = Qt::black;
    QColor background;          // invalid: transparent
    HAlign align = HAlign::Left;
    // The width follows the text, keeping the edge the alignment points at.
    bool autoSize = false;
    // Placed against the band's edge that the alignment names (centred: in the middle).
    bool alignToBand = false;
    bool wordWrap = false;
    // The height grows with the wrapped text, pushing down what lies below and, on a
    // page end, carrying the remaining lines over to the next page.
    bool stretch = false;

    static QFont defaultFont();
};

class Label : public TextComponent {
public:
    explicit Label(QString name = {}) : TextComponent(ComponentKind::Label, std::move(name)) {}
    ~Label() override;
    QString text;
};

// A field of the current row. An empty dataSource means the data of the band's body.
class DBText : public TextComponent {
public:
    explicit DBText(QString name = {}) : TextComponent(ComponentKind::DBText, std::move(name)) {}
    ~DBText() override;
    QString dataSource;
    QString field;
    QString displayFormat;
};

// Many lines of text, fixed or from a field; wraps and stretches unless told otherwise.
class Memo : public TextComponent {
public:
    explicit Memo(QString name = {}) : TextComponent(ComponentKind::Memo, std::move(name))
    {
        wordWrap = true;
        stretch = true;
    }
    ~Memo() override;
    QString text;        // used when field is empty
    QString dataSource;
    QString field;
};

enum class SystemKind {
    DateTime,    // print date and time ("dd/mm/yyyy hh:nn:ss", or displayFormat)
    Date,
    Time,
    PageNumber,
    PageCount,
    PageOfCount, // "1/3"
    ReportTitle,
};

// A value of the run: printed after `text`, as in "Pag.: " + "1/3".
class SystemData : public TextComponent {
public:
    explicit SystemData(QString name = {}) : TextComponent(ComponentKind::SystemData, std::move(name)) {}
    ~SystemData() override;
    SystemKind system = SystemKind::DateTime;
    QString text;
    QString displayFormat;
};

enum class CalcFunction { Sum, Count, Average, Min, Max };

// A total over the rows of its body's data. It starts again after the footer of the
// group whose header or footer holds it, on each page in the page footer, and never
// in the summary or title.
class Calc : public TextComponent {
public:
    explicit Calc(QString name = {}) : TextComponent(ComponentKind::Calc, std::move(name))
    {
        align = HAlign::Right;
    }
    ~Calc() override;
    CalcFunction function = CalcFunction::Sum;
    QString dataSource;
    QString field;          // Count without a field counts rows
    QString displayFormat;

    // Value so far: Count as a whole number, Sum 0 over no values, Average, Min and Max
    // null until a non-null value came.
    QVariant result() const;
    void reset();
    void add(const QVariant& value);

private:
    double sum_ = 0;
    qint64 count_ = 0;
    double min_ = std::numeric_limits<double>::max();
    double max_ = std::numeric_limits<double>::lowest();
};

// A picture: fixed (a company logo handed over as the bytes of a file or BLOB) or
// from a field holding such bytes.
class ImageComponent : public Component {
public:
    explicit ImageComponent(QString name = {}) : Component(ComponentKind::Image, std::move(name)) {}
    ~ImageComponent() override;
    QImage picture;
    QString dataSource;
    QString field;
    bool stretch = true;     // drawn to fill the box; otherwise at its natural size
    bool keepAspect = true;  // when stretched: as large as fits, centred
    // Any format Qt reads (PNG, JPEG, BMP); empty bytes give an empty picture. False
    // when the bytes are no picture (the picture is then empty).
    bool loadPicture(const QByteArray& bytes);
};

enum class ShapeKind { Rectangle, RoundRect, Ellipse, HorizontalLine, VerticalLine };

// Lines run through the middle of their box.
class Shape : public Component {
public:
    explicit Shape(QString name = {}) : Component(ComponentKind::Shape, std::move(name)) {}
    ~Shape() override;
    ShapeKind shape = ShapeKind::Rectangle;
    QColor penColor = Qt::black;
    double penWidth = 0.2;   // mm
    QColor fill;             // invalid: not filled
    // Keeps its bottom at the band's bottom when the band stretches (column rules).
    bool stretchWithBand = false;
};

// A report inside a band, fed by its own data: it prints where it stands in the band
// and pushes down what lies below it.
class SubReport : public Component {
public:
    explicit SubReport(QString name = {});
    ~SubReport() override;
    Body& body() { return *body_; }
    const Body& body() const { return *body_; }

private:
    std::unique_ptr<Body> body_;
};

} // namespace talvo::report
