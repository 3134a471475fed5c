/*
 * Builds a sample product listing and reads generated output back as text. fillProducts loads a
 * memory source and buildListing binds a report to it; once the report has run, pageLines cuts the
 * document's text dump by page, while pdfPages and pdfPageSize ask pdfinfo about a written PDF.
 * The report refers to the source by address, so the source must outlive it. Rows, print time and
 * logo are fixed or computed, so the content doesn't change from one run to the next.
 */
#pragma once
// A conference listing shaped like the list windows print: logo and title on top,
// bold column captions, one line per row, and the footer with the print time and
// "Pag.: n/N".

#include "platform/report/Report.h"

#include <QBuffer>
#include <QDate>
#include <QImage>
#include <QPainter>
#include <QProcess>

namespace talvo::report::test {

inline QByteArray logoPng()
{
    // 120 x 40 pixels is 3:1, the same proportion as the 36 x 12 mm image box in buildListing.
    QImage logo(120, 40, QImage::Format_RGB32);
    logo.fill(QColor(20, 60, 140));
    QPainter p(&logo);
    p.fillRect(8, 8, 24, 24, Qt::white);
    // The painter must let go of the image before it is saved.
    p.end();
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    logo.save(&buffer, "PNG");
    return bytes;
}

// CODIGO, DESCRICAO, UNIDADE, PRECO, CADASTRO.
inline void fillProducts(MemoryDataSource& source, int rows)
{
    // Set before the rows, whose values go by position in this order.
    source.setFields({"CODIGO", "DESCRICAO", "UNIDADE", "PRECO", "CADASTRO"});
    static const char* const names[] = {"Picanha resfriada", "Contra-filé", "Alcatra", "Fraldinha", "Costela"};
    // Row 1, for example, is "Contra-filé lote 1", KG, 1000.75, 2 January 2024. With rows at 0 the
    // source has its fields but no data.
    for (int i = 1; i <= rows; ++i)
        source.addRow({i, QStringLiteral("%1 lote %2").arg(QString::fromUtf8(names[i % 5])).arg(i),
                       i % 2 ? "KG" : "CX", 1000.5 * i + 0.25, QDate(2024, 1, 1).addDays(i)});
}

// Bands: page header 20 mm, column header 6 mm, detail 5 mm, page footer 10 mm; A4
// portrait with 10 mm margins leaves room for 48 rows a page.
inline void buildListing(Report& report, DataSource& source)
{
    report.name = "F_Listagem5";
    report.title = "Listagem de Produtos";
    report.page.setPaper("A4");
    // Of the 297 mm, 20 go to the margins and 36 to the other bands; the remaining 241 hold 48
    // rows of 5 mm with 1 mm over. Changing a band height changes the rows per page.
    report.page.setMargins(10, 10, 10, 10);
    report.body.dataSource = &source;
    // Replaces the current time, which would make the footer differ on every run.
    report.setPrintDateTime(QDateTime(QDate(2024, 3, 15), QTime(14, 30, 5)));

    Band& header = report.body.addBand(BandKind::PageHeader, "QRBand2", 20);
    auto& logo = header.add<ImageComponent>("QRImage1", {0, 1, 36, 12});
    logo.loadPicture(logoPng());
    auto& title = header.add<Label>("QRLabel1", {100, 4, 90, 7});
    title.text = report.title;
    title.align = HAlign::Right;
    title.alignToBand = true;
    title.font.setPointSize(14);
    title.font.setBold(true);
    auto& rule = header.add<Shape>("QRShape2", {0, 16, 190, 2});
    rule.shape = ShapeKind::HorizontalLine;

    Band& columns = report.body.addBand(BandKind::ColumnHeader, "ColumnHeaderBand1", 6);
    Band& detail = report.body.addBand(BandKind::Detail, "DetailBand1", 5);
    // One table feeds both the caption and the field, so a column's heading and values share their
    // left edge, width and alignment.
    struct Column { const char* field; const char* caption; double left, width; HAlign align; const char* format; };
    const Column cols[] = {
        {"CODIGO", "Código", 0, 18, HAlign::Right, ""},
        {"DESCRICAO", "Descrição", 22, 80, HAlign::Left, ""},
        {"UNIDADE", "Un.", 106, 12, HAlign::Left, ""},
        {"PRECO", "Preço", 122, 34, HAlign::Right, "#,##0.00"},
        {"CADASTRO", "Cadastro", 160, 28, HAlign::Left, "dd/mm/yyyy"},
    };
    for (const Column& c : cols) {
        auto& caption = columns.add<Label>(QStringLiteral("lbl%1").arg(c.field), {c.left, 1, c.width, 5});
        caption.text = QString::fromUtf8(c.caption);
        caption.font.setBold(true);
        caption.align = c.align;
        auto& text = detail.add<DBText>(QStringLiteral("txt%1").arg(c.field), {c.left, 0.5, c.width, 4.5});
        text.field = c.field;
        text.displayFormat = c.format;
        text.align = c.align;
        text.font.setPointSize(9);
    }

    Band& footer = report.body.addBand(BandKind::PageFooter, "QRBand4", 10);
    auto& footRule = footer.add<Shape>("ShapeRodape", {0, 0, 190, 2});
    footRule.shape = ShapeKind::HorizontalLine;
    footer.add<Label>("QRLabel4", {0, 3, 70, 5}).text = " TALVO - Sistemas Corporativos";
    footer.add<Label>("QRLabel5", {80, 3, 16, 5}).text = QStringLiteral("Emissão:");
    footer.add<SystemData>("QRSysData1", {96, 3, 40, 5}).system = SystemKind::DateTime;
    auto& page = footer.add<SystemData>("QRSysData2", {150, 3, 40, 5});
    page.system = SystemKind::PageOfCount;
    // Printed in front of the page numbers that the component supplies.
    page.text = "Pag.: ";
    page.align = HAlign::Right;
}

// Lines of the dump for one page, without the page's own heading.
inline QStringList pageLines(const Document& doc, int page)
{
    QStringList lines;
    bool inside = false;
    for (const QString& line : doc.textDump().split('\n', Qt::SkipEmptyParts)) {
        if (line.startsWith("== Page ")) {
            // The slash belongs to the prefix: without it, page 1 would also match the headings of
            // pages 10 to 19.
            inside = line.startsWith(QStringLiteral("== Page %1/").arg(page));
            continue;
        }
        if (inside)
            lines << line;
    }
    return lines;
}

// Returns standard output only. A tool that can't be started gives an empty string, which pdfPages
// turns into -1 and pdfPageSize into an empty string.
inline QString runTool(const QString& tool, const QStringList& args)
{
    QProcess process;
    process.start(tool, args);
    process.waitForFinished(60000);
    return QString::fromUtf8(process.readAllStandardOutput());
}

inline int pdfPages(const QString& path)
{
    for (const QString& line : runTool("pdfinfo", {path}).split('\n'))
        if (line.startsWith("Pages:"))
            return line.mid(6).trimmed().toInt();
    return -1;
}

inline QString pdfPageSize(const QString& path)
{
    for (const QString& line : runTool("pdfinfo", {path}).split('\n'))
        if (line.startsWith("Page size:"))
            return line.mid(10).trimmed();
    return {};
}

} // namespace talvo::report::test
