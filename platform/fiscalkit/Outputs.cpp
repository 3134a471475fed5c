/*
 * Turns the text of fiscal XML into printed pages and delivers them. parseXml yields a tree that
 * the lookup helpers read, the formatters turn raw values into Brazilian notation, and Sheet
 * places the results as items on the last page of its report document. The finished document then
 * goes to writePdf or print, and sendMail attaches files already on disk. Printing goes through
 * one replaceable KitPrinters object shared by the whole process. Errors from the XML, report and
 * mail layers that are caught here leave as KitError with a Portuguese message.
 */
#include "platform/fiscalkit/Outputs.h"

#include "platform/fiscalkit/KitError.h"
#include "platform/report/ReportError.h"
#include "platform/report/TextMetrics.h"
#include "platform/ui/Dialogs.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QPrinter>
#include <QPrinterInfo>
#include <QRegularExpression>

#include <mutex>

namespace talvo::fiscalkit {

KitPrinters::~KitPrinters() = default;

namespace {

class SystemPrinters : public KitPrinters {
public:
    QStringList names() const override { return QPrinterInfo::availablePrinterNames(); }
    QString defaultName() const override { return QPrinterInfo::defaultPrinterName(); }
    void print(const report::Document& document, const QString& printer, int copies) override
    {
        // The name is set before isValid() is asked, since validity depends on the printer chosen.
        // The job settings must also be in place before the document starts painting.
        QPrinter device(QPrinter::HighResolution);
        device.setPrinterName(printer);
        device.setDocName(document.title);
        device.setCopyCount(copies);
        if (!device.isValid())
            throw KitError(QStringLiteral("Impressora \"%1\" não encontrada.").arg(printer));
        document.print(device);
    }
};

// Returns a reference to the owning pointer itself, so setKitPrinters can replace the object. The
// system implementation is created on first use.
std::unique_ptr<KitPrinters>& printersSlot()
{
    static std::unique_ptr<KitPrinters> printers = std::make_unique<SystemPrinters>();
    return printers;
}

} // namespace

// Passing null brings the system printers back, so the slot is never left empty for print() to
// dereference. The caller receives the former object and can hand it back later to reinstate it.
std::unique_ptr<KitPrinters> setKitPrinters(std::unique_ptr<KitPrinters> printers)
{
    std::unique_ptr<KitPrinters> old = std::move(printersSlot());
    printersSlot() = printers ? std::move(printers) : std::make_unique<SystemPrinters>();
    return old;
}

namespace out {

xml::Document parseXml(const QString& xml, const QString& what)
{
    if (xml.trimmed().isEmpty())
        throw KitError(QStringLiteral("XML %1 não informado.").arg(what));
    try {
        // Trimming comes first because the declaration pattern is anchored at the start: a leading
        // blank line would keep it from matching.
        const QByteArray bytes = xml.trimmed().toUtf8();
        // The text is already decoded: a declaration naming another encoding must not re-read it.
        static const QRegularExpression declaration(QStringLiteral("^<\\?xml[^>]*\\?>"));
        const QByteArray body = QString::fromUtf8(bytes).remove(declaration).toUtf8();
        return xml::Document::parse(std::string_view(body.constData(), std::size_t(body.size())));
    } catch (const xml::Error& e) {
        throw KitError(QStringLiteral("XML %1 inválido: %2").arg(what, QString::fromUtf8(e.what())));
    }
}

// Walks down one level per path part: "a/b" takes the child a of e, then the child b of that. A
// missing step ends the walk with null, and a null e is accepted, so lookups can be chained
// without checks. An empty path gives e itself.
const xml::Element* node(const xml::Element* e, const char* path)
{
    for (const QString& part : QString::fromLatin1(path).split(u'/', Qt::SkipEmptyParts)) {
        if (!e)
            return nullptr;
        e = e->childNamed(part.toStdString());
    }
    return e;
}

// An absent element and an empty one both give an empty string; use node() where the difference
// matters.
QString at(const xml::Element* e, const char* path)
{
    const xml::Element* n = node(e, path);
    return n ? n->qtext().trimmed() : QString();
}

// Looks at direct children only, in document order. The pointers refer to elements of the parsed
// tree, so they must not outlive it.
std::vector<const xml::Element*> all(const xml::Element* e, const char* name)
{
    std::vector<const xml::Element*> out;
    if (e)
        for (const xml::Element* c : e->children())
            if (c->name() == name)
                out.push_back(c);
    return out;
}

// Depth-first search that tests an element before its children, so with duplicates the first one
// in document order wins.
const xml::Element* findDeep(const xml::Element* e, const char* name)
{
    if (!e)
        return nullptr;
    if (e->name() == name)
        return e;
    for (const xml::Element* c : e->children())
        if (const xml::Element* f = findDeep(c, name))
            return f;
    return nullptr;
}

// Cuts by position without checking the content; a length that is not a multiple of 4 leaves a
// shorter last group.
QString keyGroups(const QString& key)
{
    QStringList groups;
    for (int i = 0; i < key.size(); i += 4)
        groups << key.mid(i, 4);
    return groups.join(u' ');
}

// Expects a plain number with a point as decimal separator. Text that does not parse, such as
// "1.500,00", comes back unchanged.
QString money(const QString& value, int decimals)
{
    if (value.trimmed().isEmpty())
        return {};
    bool ok = false;
    const double v = value.trimmed().toDouble(&ok);
    if (!ok)
        return value;
    // The sign is taken off before grouping, otherwise it would count as a digit and "-123" would
    // become "-.123".
    QString s = QString::number(std::abs(v), 'f', decimals);
    QString whole = s.section(u'.', 0, 0);
    const QString frac = s.section(u'.', 1);
    // Inserts from the right so that positions still to be visited do not shift. "1234567.5" gives
    // whole "1234567"; points go in at 4 and then 1, for "1.234.567,50".
    for (int i = whole.size() - 3; i > 0; i -= 3)
        whole.insert(i, u'.');
    return (v < 0 ? QStringLiteral("-") : QString()) + whole + (decimals > 0 ? u',' + frac : QString());
}

// The length alone decides: 14 characters are laid out as CNPJ, "12345678000195" becoming
// "12.345.678/0001-95", and 11 as CPF. Any other length is returned as it came, and check digits
// are not verified.
QString cnpjCpf(const QString& d)
{
    if (d.size() == 14)
        return QStringLiteral("%1.%2.%3/%4-%5").arg(d.mid(0, 2), d.mid(2, 3), d.mid(5, 3), d.mid(8, 4), d.mid(12, 2));
    if (d.size() == 11)
        return QStringLiteral("%1.%2.%3-%4").arg(d.mid(0, 3), d.mid(3, 3), d.mid(6, 3), d.mid(9, 2));
    return d;
}

QString cep(const QString& d)
{
    return d.size() == 8 ? d.left(5) + u'-' + d.mid(5) : d;
}

// Picks characters by position, with no date parsing or time zone conversion:
// "2024-05-10T08:30:00-03:00" gives "10/05/2024 08:30:00" and the offset is dropped. Text under 10
// characters is returned unchanged, and under 19 only the date is shown.
QString dateTime(const QString& iso, bool withTime)
{
    if (iso.size() < 10)
        return iso;
    QString s = iso.mid(8, 2) + u'/' + iso.mid(5, 2) + u'/' + iso.left(4);
    if (withTime && iso.size() >= 19)
        s += u' ' + iso.mid(11, 8);
    return s;
}

// Padding never shortens: a number of more than 9 digits keeps them all, the excess landing in the
// last group, as in "123.456.7890".
QString numberDots(const QString& n)
{
    QString s = n.rightJustified(9, u'0');
    return s.left(3) + u'.' + s.mid(3, 3) + u'.' + s.mid(6);
}

// Backslashes become slashes first so the folder can be cut off on any platform; words in a folder
// name therefore do not influence the model. Matching ignores case, and a name with neither word
// gives portrait, not simplified.
Model modelOf(const QString& templateFile)
{
    QString base = templateFile;
    base.replace(u'\\', u'/');
    base = base.section(u'/', -1).toLower();
    Model m;
    m.landscape = base.contains(QLatin1String("paisagem"));
    m.simplified = base.contains(QLatin1String("simplificad"));
    return m;
}

// Adds the first page at once, because page() takes the last element of the list and every drawing
// method relies on it.
Sheet::Sheet(const QString& title, QSizeF paper) : paper_(paper), family_(QStringLiteral("DejaVu Sans"))
{
    doc_.title = title;
    newPage();
}

void Sheet::newPage()
{
    report::Page p;
    p.size = paper_;
    doc_.pages.push_back(std::move(p));
}

// Measuring and drawing both get their font here, so line breaks are computed with the same font
// that is printed.
QFont Sheet::font(double points, bool bold) const
{
    QFont f(family_);
    f.setPointSizeF(points);
    f.setBold(bold);
    return report::printFont(f);
}

double Sheet::lineHeight(double points, bool bold) const
{
    return report::TextMetrics::instance().lineHeight(font(points, bold));
}

QStringList Sheet::wrap(const QString& text, double w, double points, bool bold) const
{
    if (text.isEmpty())
        return {};
    return report::TextMetrics::instance().wrap(font(points, bold), text, w);
}

void Sheet::frame(double x, double y, double w, double h)
{
    report::PageItem item;
    item.kind = report::PageItem::Rect;
    item.rect = QRectF(x, y, w, h);
    item.penWidth = 0.2;
    page().items.push_back(item);
}

void Sheet::line(double x1, double y1, double x2, double y2)
{
    report::PageItem item;
    item.kind = report::PageItem::Line;
    item.rect = QRectF(QPointF(x1, y1), QPointF(x2, y2));
    page().items.push_back(item);
}

// Stores the lines already broken, joined by newlines, in a box exactly as tall as they need.
// Empty text adds no item and returns 0, so a caller advancing y by the result leaves no gap.
double Sheet::text(double x, double y, double w, const QString& text, double points, bool bold, report::HAlign align)
{
    const QStringList lines = wrap(text, w, points, bold);
    if (lines.isEmpty())
        return 0;
    report::PageItem item;
    item.kind = report::PageItem::Text;
    item.font = font(points, bold);
    item.lineHeight = lineHeight(points, bold);
    item.rect = QRectF(x, y, w, item.lineHeight * double(lines.size()));
    item.text = lines.join(u'\n');
    item.align = align;
    page().items.push_back(item);
    return item.rect.height();
}

// h sizes only the frame. The value wraps within w less 0.8 mm on each side and is not cut at the
// bottom, so callers choose h for the longest value they expect.
void Sheet::field(double x, double y, double w, double h, const QString& caption, const QString& value,
                  report::HAlign align, double points, bool bold)
{
    frame(x, y, w, h);
    text(x + 0.8, y + 0.4, w - 1.6, caption, 5);
    text(x + 0.8, y + 0.4 + lineHeight(5), w - 1.6, value, points, bold, align);
}

void Sheet::title(double x, double y, const QString& caption)
{
    text(x, y, 150, caption, 6, true);
}

void Sheet::barcode(report::BarCodeType type, const QString& data, const QRectF& rect, const QString& name)
{
    if (data.isEmpty())
        return;
    try {
        report::BarCode::encode(type, data).appendTo(page(), rect, name);
    } catch (const report::ReportError& e) {
        throw KitError(QStringLiteral("Código de barras inválido: %1").arg(e.message()));
    }
}

void Sheet::logo(const QString& file, const QRectF& rect)
{
    if (file.trimmed().isEmpty() || !QFileInfo(file).isFile())
        return;
    const QImage image(file);
    if (image.isNull())
        return;
    // Keeps the proportions inside the box.
    QSizeF size = QSizeF(image.size()).scaled(rect.size(), Qt::KeepAspectRatio);
    report::PageItem item;
    item.kind = report::PageItem::Image;
    // Centres the scaled image: a square logo in a 30 by 20 box becomes 20 by 20 and starts 5 from
    // the left edge.
    item.rect = QRectF(rect.x() + (rect.width() - size.width()) / 2, rect.y() + (rect.height() - size.height()) / 2,
                       size.width(), size.height());
    item.image = image;
    item.name = QStringLiteral("logo");
    page().items.push_back(item);
}

// Centred by giving the item the full paper width. The text is not wrapped, so it has to fit on
// one line at 30 points.
void Sheet::watermark(const QString& text, double y)
{
    report::PageItem item;
    item.kind = report::PageItem::Text;
    item.font = font(30, true);
    item.lineHeight = lineHeight(30, true);
    item.color = QColor(150, 150, 150);
    item.align = report::HAlign::Center;
    item.rect = QRectF(0, y, paper_.width(), item.lineHeight);
    item.text = text;
    item.name = QStringLiteral("marca");
    page().items.push_back(item);
}

void writePdf(const report::Document& document, const QString& path)
{
    if (path.trimmed().isEmpty())
        throw KitError(QStringLiteral("Arquivo de destino do PDF não informado."));
    // The report is written under the temporary name first, so a failed write leaves an existing
    // file at path untouched.
    const QString temp = path + QStringLiteral(".tmp");
    try {
        document.writePdf(temp);
    } catch (const report::ReportError& e) {
        QFile::remove(temp);
        throw KitError(QStringLiteral("Não foi possível gravar o PDF %1: %2").arg(path, e.message()));
    }
    // QFile::rename refuses to replace an existing file, so the old one has to go first.
    QFile::remove(path);
    if (!QFile::rename(temp, path)) {
        QFile::remove(temp);
        throw KitError(QStringLiteral("Não foi possível gravar o PDF %1.").arg(path));
    }
}

void print(const report::Document& document, const QString& printer, int copies)
{
    KitPrinters& printers = *printersSlot();
    // Order of choice: the printer asked for, the one current in the interface, then the default.
    // Whichever is picked must still appear in names().
    QString name = printer.trimmed();
    if (name.isEmpty())
        name = ui::currentPrinterName();
    if (name.isEmpty())
        name = printers.defaultName();
    if (name.isEmpty())
        throw KitError(QStringLiteral("Nenhuma impressora disponível."));
    if (!printers.names().contains(name))
        throw KitError(QStringLiteral("Impressora \"%1\" não encontrada.").arg(name));
    try {
        // Zero or negative copies count as one.
        printers.print(document, name, std::max(1, copies));
    } catch (const report::ReportError& e) {
        throw KitError(QStringLiteral("Falha ao imprimir em \"%1\": %2").arg(name, e.message()));
    }
}

void requirePdfFormat(int format)
{
    if (format != 1)
        throw KitError(QStringLiteral("Formato de exportação %1 não suportado (apenas 1, PDF).").arg(format));
}

QStringList fileList(const QString& files)
{
    QStringList out;
    for (const QString& f : files.split(u';'))
        if (!f.trimmed().isEmpty())
            out << f.trimmed();
    return out;
}

// Settings and attachments are all checked before the mail is handed over, so a bad entry stops
// the sending with nothing sent.
void sendMail(const mail::EmailSettings& settings, const QStringList& files, const QString& logFile)
{
    const struct {
        const char* name;
        const QString& value;
    } headers[] = {{"EmailRemetente", settings.EmailRemetente}, {"EmailDestinatario", settings.EmailDestinatario},
                   {"CC", settings.CC}, {"CCo", settings.CCo}, {"Assunto", settings.Assunto},
                   {"ServidorSmtp", settings.ServidorSmtp}, {"Usuario", settings.Usuario}};
    // A line break ends a header line or an SMTP command, so one inside these values would split
    // it in two. The message names the field concerned.
    for (const auto& h : headers)
        if (h.value.contains(u'\r') || h.value.contains(u'\n'))
            throw KitError(QStringLiteral("%1 do e-mail com quebra de linha.").arg(QLatin1String(h.name)));
    if (mail::splitAddresses(settings.EmailDestinatario).isEmpty())
        throw KitError(QStringLiteral("Destinatário do e-mail não informado."));
    QStringList attached;
    for (const QString& f : files) {
        if (f.trimmed().isEmpty())
            continue;
        const QFileInfo info(f);
        if (!info.exists() || !info.isFile())
            throw KitError(QStringLiteral("Anexo do e-mail não encontrado: %1").arg(f));
        attached << info.absoluteFilePath();
    }
    mail::SmtpLogHook hook;
    std::shared_ptr<QFile> log;
    if (!logFile.isEmpty()) {
        log = std::make_shared<QFile>(logFile);
        // The hook shares ownership of the file, which keeps it open for as long as a copy of the
        // hook exists. If the log cannot be opened the mail is still sent, without a log.
        if (log->open(QIODevice::Append | QIODevice::Text))
            hook = [log](const QString& line) { log->write(line.toUtf8() + '\n'); };
    }
    try {
        mail::EnviarEmail(settings, attached, hook);
    } catch (const mail::MailError& e) {
        QString message = e.message();
        // The password is masked before the text enters the KitError. The check for empty matters
        // because replacing an empty string would insert the asterisks between all characters.
        if (!settings.Senha.isEmpty())
            message.replace(settings.Senha, QStringLiteral("****"));
        throw KitError(QStringLiteral("Falha no envio do e-mail: %1").arg(message));
    }
}

} // namespace out
} // namespace talvo::fiscalkit
