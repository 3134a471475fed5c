/*
 * Turns data into bars and texts measured in modules, then scales them into a target box for a
 * painter, a page or a band. encode() checks the data before drawing, using zint for every type
 * except Ean13AsIs, which is built from tables here. The three outputs share mappingFor(), so a
 * symbol is placed by the same arithmetic everywhere. BandBarCode remembers the components it put
 * into its band, so that it can swap them when the data changes.
 */
#include "platform/report/BarCode.h"

#include "platform/report/Band.h"
#include "platform/report/ReportError.h"

#include <QPainter>
#include <QRegularExpression>

#include <zint.h>

#include <algorithm>
#include <memory>

namespace talvo::report {

namespace {

QString typeName(BarCodeType type)
{
    switch (type) {
    case BarCodeType::Ean13: return QStringLiteral("EAN-13");
    case BarCodeType::Code128: return QStringLiteral("Code 128");
    case BarCodeType::Code128C: return QStringLiteral("Code 128 C");
    case BarCodeType::Interleaved2of5: return QStringLiteral("2 de 5 intercalado");
    case BarCodeType::QrCode: return QStringLiteral("QR Code");
    case BarCodeType::Ean13AsIs: return QStringLiteral("EAN-13");
    }
    return {};
}

bool digitsOnly(const QString& data)
{
    // The + needs at least one digit, so empty data does not match.
    static const QRegularExpression digits(QStringLiteral("^[0-9]+$"));
    return digits.match(data).hasMatch();
}

void refuse(BarCodeType type, const QString& why)
{
    // Always throws, and callers count on that: they carry on as if the data were valid. The
    // two-argument arg() fills both places in one pass, so a "%1" inside the quoted data is left
    // alone.
    throw ReportError(QStringLiteral("Código de barras %1 inválido: %2").arg(typeName(type), why));
}

// Lets unique_ptr free the symbol on every way out of encode(), including when refuse() throws.
struct SymbolDeleter {
    void operator()(zint_symbol* symbol) const { ZBarcode_Delete(symbol); }
};

// Points to mm for fonts drawn on a page.
constexpr double kPointsPerMm = 72.0 / 25.4;

} // namespace

// EAN-13 drawn here rather than by zint, which refuses a 13th digit that is not the
// check digit of the first twelve.
BarCode BarCode::encodeEan13AsIs(const QString& data)
{
    if (!digitsOnly(data) || data.size() != 13)
        refuse(BarCodeType::Ean13AsIs, QStringLiteral("são precisos 13 dígitos (\"%1\")").arg(data));
    // Seven modules per digit, where 1 is a bar and 0 a space.
    static const char* const kL[10] = {"0001101", "0011001", "0010011", "0111101", "0100011",
                                       "0110001", "0101111", "0111011", "0110111", "0001011"};
    static const char* const kG[10] = {"0100111", "0110011", "0011011", "0100001", "0011101",
                                       "0111001", "0000101", "0010001", "0001001", "0010111"};
    // Which of the left six digits take the G set, by the first digit.
    static const char* const kParidade[10] = {"LLLLLL", "LLGLGG", "LLGGLG", "LLGGGL", "LGLLGG",
                                              "LGGLLG", "LGGGLL", "LGLGLG", "LGLGGL", "LGGLGL"};
    const auto digit = [&](int i) { return data.at(i).digitValue(); };
    QString modules = QStringLiteral("101");
    // The first digit has no bars of its own; it shows only in the choice of sets. A leading 7
    // gives LGLGLG, so the digits at indexes 2, 4 and 6 use the G set.
    const char* parity = kParidade[digit(0)];
    for (int i = 1; i <= 6; ++i)
        modules += QLatin1String(parity[i - 1] == 'G' ? kG[digit(i)] : kL[digit(i)]);
    modules += QStringLiteral("01010");
    for (int i = 7; i <= 12; ++i) {
        // The right half uses the L patterns with bars and spaces swapped: 0 goes from 0001101 to
        // 1110010.
        QString r = QLatin1String(kL[digit(i)]);
        for (QChar& c : r)
            c = c == QLatin1Char('1') ? QLatin1Char('0') : QLatin1Char('1');
        modules += r;
    }
    modules += QStringLiteral("101");

    constexpr double kQuietLeft = 11, kQuietRight = 7, kHeight = 60;
    BarCode code;
    code.type_ = BarCodeType::Ean13AsIs;
    code.data_ = data;
    // Each run of 1s becomes one rectangle, so no seam can show between neighbouring modules. The
    // opening guard 101 gives two bars of width 1, at x = 11 and x = 13.
    for (int i = 0; i < modules.size();) {
        if (modules.at(i) != QLatin1Char('1')) {
            ++i;
            continue;
        }
        int end = i;
        while (end < modules.size() && modules.at(end) == QLatin1Char('1'))
            ++end;
        code.bars_.emplace_back(kQuietLeft + i, 0, end - i, kHeight);
        i = end;
    }
    // The modules number 3 + 42 + 5 + 42 + 3 = 95, so the width is 11 + 95 + 7 = 113 with the
    // quiet zones.
    code.width_ = kQuietLeft + modules.size() + kQuietRight;
    code.height_ = kHeight;
    return code;
}

BarCode BarCode::encode(BarCodeType type, const QString& data, bool humanReadable)
{
    if (data.isEmpty())
        refuse(type, QStringLiteral("sem dados"));
    // Leaves before zint is involved, so the Ean13AsIs cases in the two switches below only
    // complete the enum.
    if (type == BarCodeType::Ean13AsIs)
        return encodeEan13AsIs(data);
    switch (type) {
    case BarCodeType::Ean13:
        if (!digitsOnly(data) || (data.size() != 12 && data.size() != 13))
            refuse(type, QStringLiteral("são precisos 12 ou 13 dígitos (\"%1\")").arg(data));
        break;
    case BarCodeType::Code128C:
    case BarCodeType::Interleaved2of5:
        // Padding with a zero would change the number the reader gets back.
        if (!digitsOnly(data) || data.size() % 2 != 0)
            refuse(type, QStringLiteral("é preciso um número par de dígitos (\"%1\")").arg(data));
        break;
    case BarCodeType::Code128:
    case BarCodeType::QrCode:
    case BarCodeType::Ean13AsIs:
        break;
    }

    std::unique_ptr<zint_symbol, SymbolDeleter> symbol(ZBarcode_Create());
    if (!symbol)
        throw ReportError(QStringLiteral("Sem memória para o código de barras"));
    symbol->show_hrt = humanReadable ? 1 : 0;
    switch (type) {
    case BarCodeType::Ean13: symbol->symbology = BARCODE_EANX; break;
    // Code128C needs no setting of its own: the check above leaves an even count of digits, which
    // set C packs two to a character.
    case BarCodeType::Code128:
    case BarCodeType::Code128C: symbol->symbology = BARCODE_CODE128; break;
    case BarCodeType::Interleaved2of5: symbol->symbology = BARCODE_C25INTER; break;
    case BarCodeType::QrCode:
        symbol->symbology = BARCODE_QRCODE;
        // The bytes passed below are UTF-8, and this mode makes zint read them as such. QR codes
        // carry no readable text, whatever humanReadable says.
        symbol->input_mode = UNICODE_MODE;
        symbol->option_1 = 2; // level M
        symbol->show_hrt = 0;
        break;
    case BarCodeType::Ean13AsIs: break;
    }
    const QByteArray bytes = data.toUtf8();
    // The length is in bytes, not characters: "ção" has 3 characters but 5 bytes.
    const int rc = ZBarcode_Encode_and_Buffer_Vector(symbol.get(), reinterpret_cast<const unsigned char*>(bytes.constData()),
                                                     int(bytes.size()), 0);
    // Return codes below ZINT_ERROR are warnings, and the symbol is still used.
    if (rc >= ZINT_ERROR || !symbol->vector)
        refuse(type, QString::fromUtf8(symbol->errtxt));

    BarCode code;
    code.type_ = type;
    code.data_ = data;
    // zint's vector units are scaled; the narrowest bar is taken as the module.
    double module = 0;
    // Zero means no width found yet. Widths of 2, 4 and 6 give a module of 2, and the bars become
    // 1, 2 and 3 modules wide.
    for (const zint_vector_rect* r = symbol->vector->rectangles; r; r = r->next)
        if (r->width > 0 && (module == 0 || r->width < module))
            module = r->width;
    // Everything below divides by the module, so it must be positive.
    if (module <= 0)
        refuse(type, QStringLiteral("nada a desenhar"));
    for (const zint_vector_rect* r = symbol->vector->rectangles; r; r = r->next)
        if (r->colour == -1 || r->colour == 7)
            code.bars_.emplace_back(r->x / module, r->y / module, r->width / module, r->height / module);
    for (const zint_vector_string* s = symbol->vector->strings; s; s = s->next)
        code.texts_.push_back({QPointF(s->x / module, s->y / module), s->fsize / module,
                               QString::fromUtf8(reinterpret_cast<const char*>(s->text), s->length)});
    code.width_ = symbol->vector->width / module;
    code.height_ = symbol->vector->height / module;
    return code;
}

BarCode::Mapping BarCode::mappingFor(const QRectF& target) const
{
    // A point x in modules lands at dx + x * sx. The symbol must come from encode(), since width_
    // and height_ start at 0 and are divisors here.
    Mapping m{target.width() / width_, target.height() / height_, target.x(), target.y()};
    if (type_ == BarCodeType::QrCode) {
        // One scale for both axes keeps the squares square, and the spare room is split evenly. A
        // 25 by 25 symbol in a 60 by 50 box has scales 2.4 and 2, takes 2, and moves 5 to the
        // right.
        const double s = std::min(m.sx, m.sy);
        m.dx += (target.width() - width_ * s) / 2;
        m.dy += (target.height() - height_ * s) / 2;
        m.sx = m.sy = s;
    }
    return m;
}

std::vector<QRectF> BarCode::barsIn(const QRectF& target) const
{
    const Mapping m = mappingFor(target);
    std::vector<QRectF> out;
    out.reserve(bars_.size());
    for (const QRectF& b : bars_)
        out.emplace_back(m.dx + b.x() * m.sx, m.dy + b.y() * m.sy, b.width() * m.sx, b.height() * m.sy);
    return out;
}

void BarCode::paint(QPainter& painter, const QRectF& target) const
{
    painter.save();
    // Smoothing would turn bar edges grey and blur the widths a scanner measures.
    painter.setRenderHint(QPainter::Antialiasing, false);
    for (const QRectF& r : barsIn(target))
        painter.fillRect(r, Qt::black);
    const Mapping m = mappingFor(target);
    for (const Text& t : texts_) {
        QFont font(QStringLiteral("DejaVu Sans"));
        // Qt needs a pixel size above zero, so a tiny text that rounds to 0 gets 1.
        font.setPixelSize(std::max(1, qRound(t.size * m.sx)));
        painter.setFont(font);
        painter.setPen(Qt::black);
        const double size = t.size * m.sx;
        // The box is centred on baseline.x and starts one text size above the baseline. With 13
        // characters of size 3 at x = 50 it runs from 11 to 89, wide enough for the text to be
        // centred without wrapping.
        const QRectF box(m.dx + t.baseline.x() * m.sx - size * t.text.size(), m.dy + t.baseline.y() * m.sy - size,
                         2 * size * t.text.size(), size * 1.3);
        painter.drawText(box, Qt::AlignHCenter | Qt::AlignTop | Qt::TextDontClip, t.text);
    }
    painter.restore();
}

void BarCode::appendTo(Page& page, const QRectF& mm, const QString& name) const
{
    for (const QRectF& r : barsIn(mm)) {
        PageItem item;
        item.kind = PageItem::Rect;
        item.rect = r;
        item.name = name;
        // No visible outline, since a pen would widen the bar and eat into the spaces.
        item.color = Qt::transparent;
        item.fill = Qt::black;
        item.penWidth = 0;
        page.items.push_back(std::move(item));
    }
    const Mapping m = mappingFor(mm);
    for (const Text& t : texts_) {
        const double size = t.size * m.sx;
        PageItem item;
        item.kind = PageItem::Text;
        item.name = name;
        item.text = t.text;
        item.font = QFont(QStringLiteral("DejaVu Sans"));
        // The size is in millimetres here and fonts take points: 2.54 mm becomes 7.2 points.
        item.font.setPointSizeF(size * kPointsPerMm);
        item.align = HAlign::Center;
        item.lineHeight = size * 1.3;
        item.rect = QRectF(m.dx + t.baseline.x() * m.sx - size * t.text.size(), m.dy + t.baseline.y() * m.sy - size,
                           2 * size * t.text.size(), item.lineHeight);
        page.items.push_back(std::move(item));
    }
}

std::vector<Component*> BarCode::addTo(Band& band, const QString& name, const QRectF& geometry) const
{
    std::vector<Component*> added;
    for (const QRectF& r : barsIn(geometry)) {
        // All parts share one name, so a search by name yields just the first; removing them takes
        // the returned pointers. The band owns the parts.
        auto& bar = band.add<Shape>(name, r);
        bar.shape = ShapeKind::Rectangle;
        bar.fill = Qt::black;
        bar.penColor = Qt::transparent;
        bar.penWidth = 0;
        added.push_back(&bar);
    }
    const Mapping m = mappingFor(geometry);
    for (const Text& t : texts_) {
        const double size = t.size * m.sx;
        auto& label = band.add<Label>(name, QRectF(m.dx + t.baseline.x() * m.sx - size * t.text.size(),
                                                   m.dy + t.baseline.y() * m.sy - size, 2 * size * t.text.size(),
                                                   size * 1.3));
        label.text = t.text;
        label.font = QFont(QStringLiteral("DejaVu Sans"));
        label.font.setPointSizeF(size * kPointsPerMm);
        label.align = HAlign::Center;
        added.push_back(&label);
    }
    return added;
}

// Keeps a reference, so the band must outlive this object. Nothing is added to the band until
// setData() is called.
BandBarCode::BandBarCode(Band& band, QString name, const QRectF& geometry, BarCodeType type)
    : band_(band), name_(std::move(name)), geometry_(geometry), type_(type)
{
}

void BandBarCode::setData(const QString& data)
{
    // Encode first: bad data leaves the previous bars in place.
    if (!data.isEmpty()) {
        const BarCode code = BarCode::encode(type_, data);
        for (Component* old : parts_)
            band_.remove(old);
        // Replaces the pointers to the components just freed. encode() ran with humanReadable left
        // at false, so no readable text is requested.
        parts_ = code.addTo(band_, name_, geometry_);
    } else {
        for (Component* old : parts_)
            band_.remove(old);
        parts_.clear();
    }
    // Reached only on success, so after a throw data() still matches the bars in the band.
    data_ = data;
}

} // namespace talvo::report
