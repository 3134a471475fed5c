// Report templates of ours: the band and component tree as JSON, kept by the callers
// in a BLOB column. Pictures travel as base64 PNG.
#include "platform/report/Report.h"
#include "platform/report/ReportError.h"

#include <QBuffer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace talvo::report {

namespace {

const QString kFormat = QStringLiteral("talvo-report");
constexpr int kVersion = 1;

template <class E>
struct Names {
    E value;
    const char* name;
};

constexpr Names<BandKind> kBandKinds[] = {
    {BandKind::Title, "title"},           {BandKind::PageHeader, "pageHeader"},
    {BandKind::ColumnHeader, "columnHeader"}, {BandKind::GroupHeader, "groupHeader"},
    {BandKind::Detail, "detail"},         {BandKind::GroupFooter, "groupFooter"},
    {BandKind::Summary, "summary"},       {BandKind::PageFooter, "pageFooter"},
};
constexpr Names<ComponentKind> kComponentKinds[] = {
    {ComponentKind::Label, "label"},   {ComponentKind::DBText, "dbText"}, {ComponentKind::Memo, "memo"},
    {ComponentKind::SystemData, "systemData"}, {ComponentKind::Calc, "calc"},
    {ComponentKind::Image, "image"},   {ComponentKind::Shape, "shape"},   {ComponentKind::SubReport, "subReport"},
};
constexpr Names<HAlign> kAligns[] = {{HAlign::Left, "left"}, {HAlign::Center, "center"}, {HAlign::Right, "right"}};
constexpr Names<SystemKind> kSystemKinds[] = {
    {SystemKind::DateTime, "dateTime"},     {SystemKind::Date, "date"},
    {SystemKind::Time, "time"},             {SystemKind::PageNumber, "pageNumber"},
    {SystemKind::PageCount, "pageCount"},   {SystemKind::PageOfCount, "pageOfCount"},
    {SystemKind::ReportTitle, "reportTitle"},
};
constexpr Names<CalcFunction> kFunctions[] = {
    {CalcFunction::Sum, "sum"}, {CalcFunction::Count, "count"}, {CalcFunction::Average, "average"},
    {CalcFunction::Min, "min"}, {CalcFunction::Max, "max"},
};
constexpr Names<ShapeKind> kShapes[] = {
    {ShapeKind::Rectangle, "rectangle"}, {ShapeKind::RoundRect, "roundRect"}, {ShapeKind::Ellipse, "ellipse"},
    {ShapeKind::HorizontalLine, "horizontalLine"}, {ShapeKind::VerticalLine, "verticalLine"},
};

template <class E, std::size_t N>
QString nameOf(const Names<E> (&table)[N], E value)
{
    for (const auto& entry : table)
        if (entry.value == value)
            return QLatin1String(entry.name);
    return {};
}

template <class E, std::size_t N>
E valueOf(const Names<E> (&table)[N], const QJsonValue& json, E fallback, const char* what)
{
    if (json.isUndefined())
        return fallback;
    const QString text = json.toString();
    for (const auto& entry : table)
        if (text == QLatin1String(entry.name))
            return entry.value;
    throw ReportError(QStringLiteral("Unknown %1 '%2' in report template").arg(QLatin1String(what), text));
}

QString colorText(const QColor& color)
{
    if (!color.isValid())
        return {};
    return color.alpha() == 255 ? color.name(QColor::HexRgb) : color.name(QColor::HexArgb);
}

QColor colorFrom(const QJsonValue& json, const QColor& fallback)
{
    if (json.isUndefined())
        return fallback;
    const QString text = json.toString();
    return text.isEmpty() ? QColor() : QColor::fromString(text);
}

QJsonObject fontJson(const QFont& font)
{
    return QJsonObject{
        {"family", font.family()},   {"size", font.pointSizeF()}, {"bold", font.bold()},
        {"italic", font.italic()},   {"underline", font.underline()},
    };
}

QFont fontFrom(const QJsonValue& json)
{
    QFont font = TextComponent::defaultFont();
    if (!json.isObject())
        return font;
    const QJsonObject o = json.toObject();
    font.setFamily(o.value("family").toString(font.family()));
    font.setPointSizeF(o.value("size").toDouble(font.pointSizeF()));
    font.setBold(o.value("bold").toBool());
    font.setItalic(o.value("italic").toBool());
    font.setUnderline(o.value("underline").toBool());
    return font;
}

QJsonObject bodyJson(const Body& body);
void bodyFrom(Body& body, const QJsonObject& json);

QJsonObject componentJson(const Component& c)
{
    QJsonObject o{
        {"type", nameOf(kComponentKinds, c.kind())}, {"name", c.name},
        {"left", c.geometry.left()}, {"top", c.geometry.top()},
        {"width", c.geometry.width()}, {"height", c.geometry.height()},
    };
    if (!c.visible)
        o["visible"] = false;
    if (c.tag)
        o["tag"] = c.tag;
    if (const auto* t = dynamic_cast<const TextComponent*>(&c)) {
        o["font"] = fontJson(t->font);
        o["color"] = colorText(t->color);
        if (t->background.isValid())
            o["background"] = colorText(t->background);
        o["align"] = nameOf(kAligns, t->align);
        o["autoSize"] = t->autoSize;
        o["alignToBand"] = t->alignToBand;
        o["wordWrap"] = t->wordWrap;
        o["stretch"] = t->stretch;
    }
    switch (c.kind()) {
    case ComponentKind::Label:
        o["text"] = static_cast<const Label&>(c).text;
        break;
    case ComponentKind::DBText: {
        const auto& t = static_cast<const DBText&>(c);
        o["dataSource"] = t.dataSource;
        o["field"] = t.field;
        o["displayFormat"] = t.displayFormat;
        break;
    }
    case ComponentKind::Memo: {
        const auto& m = static_cast<const Memo&>(c);
        o["text"] = m.text;
        o["dataSource"] = m.dataSource;
        o["field"] = m.field;
        break;
    }
    case ComponentKind::SystemData: {
        const auto& s = static_cast<const SystemData&>(c);
        o["system"] = nameOf(kSystemKinds, s.system);
        o["text"] = s.text;
        o["displayFormat"] = s.displayFormat;
        break;
    }
    case ComponentKind::Calc: {
        const auto& k = static_cast<const Calc&>(c);
        o["function"] = nameOf(kFunctions, k.function);
        o["dataSource"] = k.dataSource;
        o["field"] = k.field;
        o["displayFormat"] = k.displayFormat;
        break;
    }
    case ComponentKind::Image: {
        const auto& im = static_cast<const ImageComponent&>(c);
        if (!im.picture.isNull()) {
            QByteArray png;
            QBuffer buffer(&png);
            buffer.open(QIODevice::WriteOnly);
            im.picture.save(&buffer, "PNG");
            o["picture"] = QString::fromLatin1(png.toBase64());
        }
        o["dataSource"] = im.dataSource;
        o["field"] = im.field;
        o["stretch"] = im.stretch;
        o["keepAspect"] = im.keepAspect;
        break;
    }
    case ComponentKind::Shape: {
        const auto& s = static_cast<const Shape&>(c);
        o["shape"] = nameOf(kShapes, s.shape);
        o["penColor"] = colorText(s.penColor);
        o["penWidth"] = s.penWidth;
        if (s.fill.isValid())
            o["fill"] = colorText(s.fill);
        o["stretchWithBand"] = s.stretchWithBand;
        break;
    }
    case ComponentKind::SubReport:
        o["body"] = bodyJson(static_cast<const SubReport&>(c).body());
        break;
    }
    return o;
}

void componentsFrom(Band& band, const QJsonArray& list)
{
    for (const QJsonValue& value : list) {
        const QJsonObject o = value.toObject();
        const QString name = o.value("name").toString();
        std::unique_ptr<Component> made;
        switch (valueOf(kComponentKinds, o.value("type"), ComponentKind::Label, "component type")) {
        case ComponentKind::Label: {
            auto c = std::make_unique<Label>(name);
            c->text = o.value("text").toString();
            made = std::move(c);
            break;
        }
        case ComponentKind::DBText: {
            auto c = std::make_unique<DBText>(name);
            c->dataSource = o.value("dataSource").toString();
            c->field = o.value("field").toString();
            c->displayFormat = o.value("displayFormat").toString();
            made = std::move(c);
            break;
        }
        case ComponentKind::Memo: {
            auto c = std::make_unique<Memo>(name);
            c->text = o.value("text").toString();
            c->dataSource = o.value("dataSource").toString();
            c->field = o.value("field").toString();
            made = std::move(c);
            break;
        }
        case ComponentKind::SystemData: {
            auto c = std::make_unique<SystemData>(name);
            c->system = valueOf(kSystemKinds, o.value("system"), SystemKind::DateTime, "system data");
            c->text = o.value("text").toString();
            c->displayFormat = o.value("displayFormat").toString();
            made = std::move(c);
            break;
        }
        case ComponentKind::Calc: {
            auto c = std::make_unique<Calc>(name);
            c->function = valueOf(kFunctions, o.value("function"), CalcFunction::Sum, "calculation");
            c->dataSource = o.value("dataSource").toString();
            c->field = o.value("field").toString();
            c->displayFormat = o.value("displayFormat").toString();
            made = std::move(c);
            break;
        }
        case ComponentKind::Image: {
            auto c = std::make_unique<ImageComponent>(name);
            const QString picture = o.value("picture").toString();
            if (!picture.isEmpty() && !c->loadPicture(QByteArray::fromBase64(picture.toLatin1())))
                throw ReportError(QStringLiteral("Picture of '%1' in report template is damaged").arg(name));
            c->dataSource = o.value("dataSource").toString();
            c->field = o.value("field").toString();
            c->stretch = o.value("stretch").toBool(true);
            c->keepAspect = o.value("keepAspect").toBool(true);
            made = std::move(c);
            break;
        }
        case ComponentKind::Shape: {
            auto c = std::make_unique<Shape>(name);
            c->shape = valueOf(kShapes, o.value("shape"), ShapeKind::Rectangle, "shape");
            c->penColor = colorFrom(o.value("penColor"), Qt::black);
            c->penWidth = o.value("penWidth").toDouble(0.2);
            c->fill = colorFrom(o.value("fill"), QColor());
            c->stretchWithBand = o.value("stretchWithBand").toBool();
            made = std::move(c);
            break;
        }
        case ComponentKind::SubReport: {
            auto c = std::make_unique<SubReport>(name);
            bodyFrom(c->body(), o.value("body").toObject());
            made = std::move(c);
            break;
        }
        }
        if (auto* t = dynamic_cast<TextComponent*>(made.get())) {
            t->font = fontFrom(o.value("font"));
            t->color = colorFrom(o.value("color"), Qt::black);
            t->background = colorFrom(o.value("background"), QColor());
            t->align = valueOf(kAligns, o.value("align"), t->align, "alignment");
            t->autoSize = o.value("autoSize").toBool(t->autoSize);
            t->alignToBand = o.value("alignToBand").toBool(t->alignToBand);
            t->wordWrap = o.value("wordWrap").toBool(t->wordWrap);
            t->stretch = o.value("stretch").toBool(t->stretch);
        }
        made->geometry = QRectF(o.value("left").toDouble(), o.value("top").toDouble(),
                                o.value("width").toDouble(), o.value("height").toDouble());
        made->visible = o.value("visible").toBool(true);
        made->tag = o.value("tag").toInt();
        band.add(std::move(made));
    }
}

QJsonObject bandJson(const Band& band)
{
    QJsonArray components;
    for (const auto& c : band.components())
        components.append(componentJson(*c));
    QJsonObject o{
        {"kind", nameOf(kBandKinds, band.kind())}, {"name", band.name}, {"height", band.height},
        {"components", components},
    };
    if (!band.visible)
        o["visible"] = false;
    if (band.newPage)
        o["newPage"] = true;
    if (!band.printOnFirstPage)
        o["printOnFirstPage"] = false;
    if (!band.printOnLastPage)
        o["printOnLastPage"] = false;
    if (band.copies != 1)
        o["copies"] = band.copies;
    if (band.tag)
        o["tag"] = band.tag;
    return o;
}

void bandFrom(Band& band, const QJsonObject& o)
{
    band.name = o.value("name").toString();
    band.height = o.value("height").toDouble();
    band.visible = o.value("visible").toBool(true);
    band.newPage = o.value("newPage").toBool(false);
    band.printOnFirstPage = o.value("printOnFirstPage").toBool(true);
    band.printOnLastPage = o.value("printOnLastPage").toBool(true);
    band.copies = o.value("copies").toInt(1);
    band.tag = o.value("tag").toInt();
    componentsFrom(band, o.value("components").toArray());
}

QJsonObject bodyJson(const Body& body)
{
    QJsonObject o;
    o["dataSource"] = body.dataSourceName;
    if (!body.masterLinks.empty()) {
        QJsonArray links;
        for (const auto& [detail, master] : body.masterLinks)
            links.append(QJsonArray{detail, master});
        o["masterLinks"] = links;
    }
    QJsonArray bands;
    for (BandKind kind : {BandKind::Title, BandKind::PageHeader, BandKind::ColumnHeader, BandKind::Detail,
                          BandKind::Summary, BandKind::PageFooter})
        if (const Band* band = body.band(kind))
            bands.append(bandJson(*band));
    o["bands"] = bands;
    QJsonArray groups;
    for (const auto& g : body.groups()) {
        QJsonObject group{
            {"name", g->name}, {"field", g->field}, {"header", bandJson(g->header())},
            {"footer", bandJson(g->footer())},
        };
        if (g->newPage)
            group["newPage"] = true;
        if (g->reprintHeader)
            group["reprintHeader"] = true;
        groups.append(group);
    }
    o["groups"] = groups;
    return o;
}

void bodyFrom(Body& body, const QJsonObject& o)
{
    body.dataSourceName = o.value("dataSource").toString();
    for (const QJsonValue& link : o.value("masterLinks").toArray()) {
        const QJsonArray pair = link.toArray();
        body.masterLinks.emplace_back(pair.at(0).toString(), pair.at(1).toString());
    }
    for (const QJsonValue& value : o.value("bands").toArray()) {
        const QJsonObject b = value.toObject();
        const BandKind kind = valueOf(kBandKinds, b.value("kind"), BandKind::Detail, "band kind");
        if (kind == BandKind::GroupHeader || kind == BandKind::GroupFooter)
            throw ReportError(QStringLiteral("Group band '%1' outside a group in report template")
                                  .arg(b.value("name").toString()));
        bandFrom(body.addBand(kind, QString(), 0), b);
    }
    for (const QJsonValue& value : o.value("groups").toArray()) {
        const QJsonObject g = value.toObject();
        Group& group = body.addGroup(g.value("name").toString(), g.value("field").toString());
        group.newPage = g.value("newPage").toBool(false);
        group.reprintHeader = g.value("reprintHeader").toBool(false);
        bandFrom(group.header(), g.value("header").toObject());
        bandFrom(group.footer(), g.value("footer").toObject());
    }
}

} // namespace

QByteArray Report::saveTemplate() const
{
    const QJsonObject pageJson{
        {"paper", page.paperName},
        {"width", page.paper.width()},
        {"height", page.paper.height()},
        {"orientation", page.orientation == Orientation::Landscape ? "landscape" : "portrait"},
        {"margins", QJsonObject{{"left", page.marginLeft}, {"top", page.marginTop},
                                {"right", page.marginRight}, {"bottom", page.marginBottom}}},
    };
    const QJsonObject root{
        {"format", kFormat}, {"version", kVersion}, {"name", name}, {"title", title},
        {"printIfEmpty", printIfEmpty}, {"page", pageJson}, {"body", bodyJson(body)},
    };
    return QJsonDocument(root).toJson(QJsonDocument::Indented);
}

void Report::loadTemplate(const QByteArray& data)
{
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(data, &error);
    if (doc.isNull() || !doc.isObject())
        throw ReportError(QStringLiteral("Report template is not readable: %1").arg(error.errorString()));
    const QJsonObject root = doc.object();
    if (root.value("format").toString() != kFormat)
        throw ReportError(QStringLiteral("Not a report template"));
    if (root.value("version").toInt() > kVersion)
        throw ReportError(QStringLiteral("Report template version %1 is newer than this program reads")
                              .arg(root.value("version").toInt()));

    // Built aside first, so a damaged template leaves the report as it was.
    Body loaded;
    bodyFrom(loaded, root.value("body").toObject());

    const QJsonObject p = root.value("page").toObject();
    PageSetup setup;
    setup.paperName = p.value("paper").toString(setup.paperName);
    setup.paper = QSizeF(p.value("width").toDouble(setup.paper.width()), p.value("height").toDouble(setup.paper.height()));
    setup.orientation = p.value("orientation").toString() == QLatin1String("landscape") ? Orientation::Landscape
                                                                                     : Orientation::Portrait;
    const QJsonObject m = p.value("margins").toObject();
    setup.setMargins(m.value("left").toDouble(setup.marginLeft), m.value("top").toDouble(setup.marginTop),
                     m.value("right").toDouble(setup.marginRight), m.value("bottom").toDouble(setup.marginBottom));

    name = root.value("name").toString();
    title = root.value("title").toString();
    printIfEmpty = root.value("printIfEmpty").toBool(true);
    page = setup;
    // A source handed to the body directly stays unless the template names its own.
    DataSource* direct = body.dataSource;
    body = std::move(loaded);
    if (body.dataSourceName.isEmpty())
        body.dataSource = direct;
}

} // namespace talvo::report
