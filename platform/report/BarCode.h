#pragma once
// Bar codes for reports and slips: encoded by zint and kept as vectors (filled bars and
// their human-readable text), so the screen, the printer and the PDF all draw the same
// sharp shapes at any resolution.

#include "platform/report/Document.h"

#include <QRectF>
#include <QString>

#include <vector>

class QPainter;

namespace talvo::report {

class Band;
class Component;

enum class BarCodeType {
    Ean13,            // 12 digits (check digit added) or 13 (check digit verified)
    Code128,          // any printable ASCII; runs of digits go to set C by themselves
    Code128C,         // an even number of digits, all in set C (fiscal access keys)
    Interleaved2of5,  // an even number of digits, narrow to wide 1:3 (bank slips)
    QrCode,           // UTF-8 text, error correction level M
    // 13 digits drawn as they stand, the last one not checked (freight-letter numbers,
    // which carry no check digit); no human-readable text.
    Ean13AsIs,
};

class BarCode {
public:
    // Throws ReportError naming the type when the data does not fit it.
    static BarCode encode(BarCodeType type, const QString& data, bool humanReadable = false);

    BarCodeType type() const { return type_; }
    const QString& data() const { return data_; }
    // In modules (the narrowest bar is one module wide).
    double width() const { return width_; }
    double height() const { return height_; }

    struct Text {
        QPointF baseline;   // modules; x is the centre of the text
        double size = 0;    // modules
        QString text;
    };
    const std::vector<QRectF>& bars() const { return bars_; }
    const std::vector<Text>& texts() const { return texts_; }

    // Where each bar lands when the symbol is fitted into `target` (any unit): linear
    // codes fill the box, QR keeps its squares and is centred.
    std::vector<QRectF> barsIn(const QRectF& target) const;

    // Draws in black, in the painter's current units.
    void paint(QPainter& painter, const QRectF& target) const;
    // Adds the bars (filled rectangles without outline) and the texts to a page; `mm`
    // is the box on the paper in millimetres.
    void appendTo(Page& page, const QRectF& mm, const QString& name) const;
    // Adds the bars to a band as filled shapes, so the report engine lays them out with
    // the band. Returns the components added (to remove them when the data changes).
    std::vector<Component*> addTo(Band& band, const QString& name, const QRectF& geometry) const;

private:
    static BarCode encodeEan13AsIs(const QString& data);

    struct Mapping {
        double sx, sy, dx, dy;
    };
    Mapping mappingFor(const QRectF& target) const;

    BarCodeType type_ = BarCodeType::Code128;
    QString data_;
    double width_ = 0;
    double height_ = 0;
    std::vector<QRectF> bars_;
    std::vector<Text> texts_;
};

// A bar code printed by a band whose data may change per row (set it in the band's
// beforePrint): the previous bars are taken out of the band and the new ones put in.
class BandBarCode {
public:
    BandBarCode(Band& band, QString name, const QRectF& geometry, BarCodeType type);
    BandBarCode(const BandBarCode&) = delete;
    BandBarCode& operator=(const BandBarCode&) = delete;

    // Empty data prints nothing. Throws ReportError when the data does not fit the type.
    void setData(const QString& data);
    const QString& data() const { return data_; }

private:
    Band& band_;
    QString name_;
    QRectF geometry_;
    BarCodeType type_;
    QString data_;
    std::vector<Component*> parts_;
};

} // namespace talvo::report
