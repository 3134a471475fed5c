/*
 * Turns a report definition and its rows into a Document, page by page. run() opens the first page
 * and hands the main body to runBody(), which prints title, column header, the rows through
 * records(), and summary; a sub-report goes through runBody() again from inside printBand(). A
 * band is measured by layout(), broken or moved by place(), and written by put() at y_. A page
 * change can come in the middle of place(), so y_, bottom_, runs_ and the state of each open Run
 * have to be right before a band is printed.
 */
#include "platform/report/Engine.h"

#include "platform/report/ReportError.h"
#include "platform/report/TextMetrics.h"
#include "platform/format/DateTime.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace talvo::report {

namespace {

constexpr double kEps = 1e-6;

// Decides group changes and master links. Two nulls are equal and a null differs from any value;
// numbers compare by value, so an int 1 matches a double 1.0; the rest compares as text, with
// case.
bool sameValue(const QVariant& a, const QVariant& b)
{
    const bool aNull = !a.isValid() || a.isNull();
    const bool bNull = !b.isValid() || b.isNull();
    if (aNull || bNull)
        return aNull == bNull;
    const auto numeric = [](const QVariant& v) {
        switch (v.typeId()) {
        case QMetaType::Int: case QMetaType::UInt: case QMetaType::LongLong: case QMetaType::ULongLong:
        case QMetaType::Double: case QMetaType::Float: case QMetaType::Short: case QMetaType::UShort:
        case QMetaType::Long: case QMetaType::ULong:
            return true;
        default:
            return false;
        }
    };
    if (numeric(a) && numeric(b))
        return a.toDouble() == b.toDouble();
    return a.toString() == b.toString();
}

QImage pictureFromBytes(const QVariant& value)
{
    QImage image;
    if (value.isValid() && !value.isNull())
        image.loadFromData(value.toByteArray());
    return image;
}

} // namespace

Engine::Engine(Report& report, const QDateTime& when) : report_(report), when_(when) {}

// Needs a fresh Engine, as the document is moved out at the end. beforePrint runs first, so it can
// still change the title, page setup and data sources that are read after it.
Document Engine::run()
{
    if (report_.beforePrint)
        report_.beforePrint(report_);
    doc_.title = report_.title;

    Run main;
    main.body = &report_.body;
    main.source = sourceOf(report_.body);
    main.x0 = report_.page.marginLeft;
    main.width = report_.page.printableWidth();
    main_ = &main;

    // Looks at the main source before a page exists, so an empty one gives a document without
    // pages. records() calls first() again, so no row is lost.
    if (main.source && !report_.printIfEmpty) {
        main.source->first();
        if (main.source->eof())
            return std::move(doc_);
    }
    collectCalcs(main, true);
    startPage();
    runBody(main);
    finishPage(true);
    main_ = nullptr;

    const int count = doc_.pageCount();
    // Item indexes stay valid because put() only appends. On page index 0 of 3, PageOfCount with
    // the prefix "Pag.: " becomes "Pag.: 1/3"; the box keeps the width it was laid out with.
    for (const Deferred& d : deferred_) {
        QString value = d.kind == SystemKind::PageCount
            ? QString::number(count)
            : QStringLiteral("%1/%2").arg(d.page + 1).arg(count);
        doc_.pages[std::size_t(d.page)].items[d.item].text = d.prefix + value;
    }
    return std::move(doc_);
}

DataSource* Engine::sourceOf(const Body& body) const
{
    if (body.dataSource)
        return body.dataSource;
    if (body.dataSourceName.isEmpty())
        return nullptr;
    DataSource* source = report_.dataSource(body.dataSourceName);
    if (!source)
        throw ReportError(QStringLiteral("Data source '%1' is not known to report '%2'")
                              .arg(body.dataSourceName, report_.name));
    return source;
}

DataSource* Engine::sourceFor(const QString& name, Run& run) const
{
    if (name.isEmpty()) {
        // Page bands read the report's own rows; a body without rows reads its master's.
        for (Run* r = &run; r; r = r->master)
            if (r->source)
                return r->source;
        return nullptr;
    }
    DataSource* source = report_.dataSource(name);
    if (!source)
        throw ReportError(QStringLiteral("Data source '%1' is not known to report '%2'").arg(name, report_.name));
    return source;
}

// Gathers the Calcs that run over this body's rows and tags when they restart: a group index for
// its header and footer, -2 for page bands, -1 for a total over the whole run. Page bands belong
// to the main run, so sub-reports pass false.
void Engine::collectCalcs(Run& run, bool withPageBands)
{
    const Body& body = *run.body;
    const auto addFrom = [&run](const Band* band, int group) {
        if (!band)
            return;
        for (const auto& c : band->components())
            if (c->kind() == ComponentKind::Calc)
                run.calcs.push_back({static_cast<Calc*>(c.get()), group});
    };
    for (BandKind kind : {BandKind::Title, BandKind::ColumnHeader, BandKind::Detail, BandKind::Summary})
        addFrom(body.band(kind), -1);
    if (withPageBands) {
        addFrom(body.band(BandKind::PageHeader), -2);
        addFrom(body.band(BandKind::PageFooter), -2);
    }
    for (std::size_t g = 0; g < body.groups().size(); ++g) {
        addFrom(&body.groups()[g]->header(), int(g));
        addFrom(&body.groups()[g]->footer(), int(g));
    }
    for (const CalcScope& s : run.calcs)
        s.calc->reset();

    // Group footers and the summary print after the rows moved on; they show the last
    // row of their group, kept as text when it printed.
    const auto keepFrom = [&run](const Band& band) {
        for (const auto& c : band.components()) {
            // A field with a named source is left out: it is read live, at the row that source
            // stands on when the footer prints.
            if ((c->kind() == ComponentKind::DBText && static_cast<DBText&>(*c).dataSource.isEmpty())
                || (c->kind() == ComponentKind::Memo && !static_cast<Memo&>(*c).field.isEmpty()
                    && static_cast<Memo&>(*c).dataSource.isEmpty()))
                run.footerTexts.push_back(c.get());
        }
    };
    for (const auto& g : body.groups())
        keepFrom(g->footer());
    if (const Band* summary = body.band(BandKind::Summary))
        keepFrom(*summary);
}

// Tells whether the current row belongs to the master's current row; every linked pair has to
// match. The main run, a master without rows and a master past its end set no condition. Needs
// run.source set and standing on a row.
bool Engine::linked(const Run& run) const
{
    if (!run.master || !run.master->source || run.master->source->eof())
        return true;
    for (const auto& [detailField, masterField] : run.body->masterLinks)
        if (!sameValue(run.source->value(detailField), run.master->source->value(masterField)))
            return false;
    return true;
}

// The rows need not be sorted by the link: with detail keys 1, 2, 1 under master 1, the first and
// third print. The price is a walk over the whole source each time the sub-report prints.
void Engine::skipUnlinked(Run& run)
{
    if (run.body->masterLinks.empty())
        return;
    while (!run.source->eof() && !linked(run))
        run.source->next();
}

// The expression wins over the field. A group with neither has a null key that stays equal to
// itself, so it closes with an outer group or at the end of the rows.
QVariant Engine::groupKey(const Group& group, const DataSource& source) const
{
    if (group.expression)
        return group.expression(source);
    if (group.field.isEmpty())
        return {};
    return source.value(group.field);
}

void Engine::runBody(Run& run)
{
    runs_.push_back(&run);
    Body& body = *run.body;
    if (Band* title = body.band(BandKind::Title))
        printBand(*title, run);
    if (Band* header = body.band(BandKind::ColumnHeader))
        printBand(*header, run);
    // From here a new page repeats the column header (set only now, so a header that
    // itself moves to the next page prints there once).
    run.inRecords = true;
    records(run);
    run.inRecords = false;
    if (Band* summary = body.band(BandKind::Summary))
        printBand(*summary, run, true);
    runs_.pop_back();
}

void Engine::records(Run& run)
{
    Body& body = *run.body;
    Band* detail = body.band(BandKind::Detail);
    const auto printDetail = [&] {
        if (!detail)
            return;
        // A count below 1 still prints once. Each copy runs the band's events and reads its texts
        // again, but the row entered the totals before, so copies do not count twice.
        for (int copy = 1; copy <= std::max(1, detail->copies); ++copy) {
            detail->currentCopy_ = copy;
            printBand(*detail, run);
        }
        detail->currentCopy_ = 1;
    };

    if (!run.source) {
        // Without rows the detail prints once, as a page of fixed text.
        printDetail();
        return;
    }

    const auto& groups = body.groups();
    const int groupCount = int(groups.size());
    std::vector<QVariant> keys(static_cast<std::size_t>(groupCount));
    bool started = false;
    DataSource& source = *run.source;
    // The walk moves the source itself, so a sub-report needs a source object other than its
    // master's; otherwise its walk would leave the master at the end of the rows.
    source.first();
    skipUnlinked(run);
    while (!source.eof()) {
        std::vector<QVariant> now(static_cast<std::size_t>(groupCount));
        for (int g = 0; g < groupCount; ++g)
            now[std::size_t(g)] = groupKey(*groups[std::size_t(g)], source);
        int level = 0;
        if (started) {
            // Finds the outermost changed group; it and the groups inside it close and reopen.
            // With keys (A, 1) then (A, 2) level is 1, and one footer and one header print; with
            // (A, 2) then (B, 2) level is 0 and both groups change, though the inner key is the
            // same.
            level = groupCount;
            for (int g = 0; g < groupCount; ++g)
                if (!sameValue(keys[std::size_t(g)], now[std::size_t(g)])) {
                    level = g;
                    break;
                }
            // Footers close from the inside out. A group's totals are cleared after its footer
            // printed and before the new row is added.
            for (int g = groupCount - 1; g >= level; --g) {
                printBand(groups[std::size_t(g)]->footer(), run, true);
                for (const CalcScope& s : run.calcs)
                    if (s.group == g)
                        s.calc->reset();
            }
        }
        // A page break during the coming headers can repeat just those of groups already open.
        // Each header is counted after it printed, so one that moves to a new page is not printed
        // there twice.
        run.openGroups = level;
        for (int g = level; g < groupCount; ++g) {
            if (groups[std::size_t(g)]->newPage && !freshPage())
                newPage();
            printBand(groups[std::size_t(g)]->header(), run);
            run.openGroups = g + 1;
        }
        keys = std::move(now);

        // The row is added after the group headers and before the detail, so a running total in
        // the detail includes the row it stands on.
        for (const CalcScope& s : run.calcs) {
            DataSource* from = sourceFor(s.calc->dataSource, run);
            if (s.calc->field.isEmpty())
                s.calc->add(QVariant(1));
            else if (from)
                s.calc->add(from->value(s.calc->field));
        }
        printDetail();

        // Taken before next(), while the row is still current: when row 4 opens a new group, the
        // footer of the old one shows the texts of row 3. Fields and memos set neither deferred
        // nor prefix, so both are dropped.
        run.lastRowText.clear();
        for (Component* c : run.footerTexts) {
            int deferred = -1;
            QString prefix;
            run.lastRowText[c] = textOf(*c, run, false, deferred, prefix);
        }
        source.next();
        skipUnlinked(run);
        started = true;
    }
    if (started) {
        for (int g = groupCount - 1; g >= 0; --g) {
            printBand(groups[std::size_t(g)]->footer(), run, true);
            for (const CalcScope& s : run.calcs)
                if (s.group == g)
                    s.calc->reset();
        }
    }
    run.openGroups = 0;
}

// With lastRow, texts kept by records() win over the source, which has moved on. deferred and
// prefix are written for the two page count kinds alone and otherwise stay as they came.
QString Engine::textOf(const Component& component, Run& run, bool lastRow, int& deferred, QString& prefix)
{
    if (lastRow) {
        auto it = run.lastRowText.find(&component);
        if (it != run.lastRowText.end())
            return it->second;
    }
    const auto fieldText = [&](const QString& sourceName, const QString& field, const QString& format) {
        DataSource* source = sourceFor(sourceName, run);
        if (!source)
            throw ReportError(QStringLiteral("'%1' reads field '%2' without a data source")
                                  .arg(component.name, field));
        if (!source->hasField(field))
            throw ReportError(QStringLiteral("Field '%1' of '%2' not found in its data source")
                                  .arg(field, component.name));
        if (source->eof())
            return QString();
        return source->displayText(field, format);
    };
    switch (component.kind()) {
    case ComponentKind::Label:
        return static_cast<const Label&>(component).text;
    case ComponentKind::DBText: {
        const auto& t = static_cast<const DBText&>(component);
        return fieldText(t.dataSource, t.field, t.displayFormat);
    }
    case ComponentKind::Memo: {
        const auto& m = static_cast<const Memo&>(component);
        return m.field.isEmpty() ? m.text : fieldText(m.dataSource, m.field, QString());
    }
    case ComponentKind::Calc: {
        const auto& c = static_cast<const Calc&>(component);
        return formatValue(c.result(), c.displayFormat);
    }
    case ComponentKind::SystemData: {
        const auto& s = static_cast<const SystemData&>(component);
        switch (s.system) {
        case SystemKind::DateTime:
            return s.text + (s.displayFormat.isEmpty() ? format::DateTimeToStr(when_)
                                                       : format::FormatDateTime(s.displayFormat, when_));
        case SystemKind::Date:
            return s.text + (s.displayFormat.isEmpty() ? format::DateToStr(when_)
                                                       : format::FormatDateTime(s.displayFormat, when_));
        case SystemKind::Time:
            return s.text + (s.displayFormat.isEmpty() ? format::TimeToStr(when_)
                                                       : format::FormatDateTime(s.displayFormat, when_));
        case SystemKind::PageNumber:
            return s.text + QString::number(doc_.pageCount());
        case SystemKind::PageCount:
        case SystemKind::PageOfCount:
            deferred = int(s.system);
            prefix = s.text;
            // Room for the figures until the pages are counted.
            return s.text + (s.system == SystemKind::PageCount ? QStringLiteral("99") : QStringLiteral("99/99"));
        case SystemKind::ReportTitle:
            return s.text + report_.title;
        }
        return {};
    }
    case ComponentKind::Image:
    case ComponentKind::Shape:
    case ComponentKind::SubReport:
        break;
    }
    return {};
}

void Engine::printBand(Band& band, Run& run, bool lastRow)
{
    // Runs before the visibility test and the layout, so the event can show or hide the band and
    // change its components for this printing. A band hidden here gets no afterPrint.
    if (band.beforePrint)
        band.beforePrint(band);
    if (!band.visible)
        return;
    // While startPage() or finishPage() prints, a page request is ignored, as it would call
    // startPage() from within itself. On a fresh page it would leave a page without content
    // behind.
    if (band.newPage && !startingPage_ && !freshPage())
        newPage();

    std::vector<Component*> plain;
    std::vector<SubReport*> subs;
    for (const auto& c : band.components()) {
        if (!c->visible)
            continue;
        if (c->kind() == ComponentKind::SubReport) {
            // Sub-reports flow with the page; inside page bands they have no place to go.
            if (band.kind() != BandKind::PageHeader && band.kind() != BandKind::PageFooter)
                subs.push_back(static_cast<SubReport*>(c.get()));
        } else {
            plain.push_back(c.get());
        }
    }

    // Title, column header and page bands do not count as content, so a page that holds just those
    // is still fresh.
    const bool content = band.kind() == BandKind::Detail || band.kind() == BandKind::GroupHeader
        || band.kind() == BandKind::GroupFooter || band.kind() == BandKind::Summary;
    if (subs.empty()) {
        place(layout(plain, band.height, 0, run, lastRow));
        contentOnPage_ = contentOnPage_ || content;
    } else {
        std::stable_sort(subs.begin(), subs.end(),
                         [](SubReport* a, SubReport* b) { return a->geometry.top() < b->geometry.top(); });
        // The band is cut at each sub-report: what stands above (or beside) one prints
        // before it, what lies below it prints after its rows.
        double segmentTop = 0;
        // In a 40 mm band with a sub-report from 10 to 20, a label at 12 prints in the first
        // segment and one at 25 in the second, 5 mm below the sub-report's end. Sub-reports side
        // by side print one after the other: the segment between them would have a negative height
        // and is cut to 0.
        for (std::size_t i = 0; i <= subs.size(); ++i) {
            const double segmentEnd = i < subs.size() ? subs[i]->geometry.top() : band.height;
            std::vector<Component*> segment;
            for (Component* c : plain) {
                std::size_t index = 0;
                while (index < subs.size() && subs[index]->geometry.bottom() <= c->geometry.top() + kEps)
                    ++index;
                if (index == i)
                    segment.push_back(c);
            }
            place(layout(segment, std::max(0.0, segmentEnd - segmentTop), segmentTop, run, lastRow));
            contentOnPage_ = contentOnPage_ || content;
            if (i == subs.size())
                break;
            SubReport& sub = *subs[i];
            Run child;
            child.body = &sub.body();
            child.source = sourceOf(sub.body());
            child.x0 = run.x0 + sub.geometry.left();
            child.width = sub.geometry.width();
            child.master = &run;
            collectCalcs(child, false);
            runBody(child);
            segmentTop = sub.geometry.bottom();
        }
    }

    if (band.afterPrint)
        band.afterPrint(band);
}

// Measures components without knowing the page: tops count from segmentTop, and a piece's
// rectangle holds x and width until put() adds the vertical part. A text without content or
// background, or a missing picture, yields no piece and so pushes nothing down.
Engine::Layout Engine::layout(const std::vector<Component*>& components, double designHeight,
                              double segmentTop, Run& run, bool lastRow)
{
    Layout out;
    auto& metrics = TextMetrics::instance();
    std::vector<double> designTop, designBottom, growth;

    for (Component* c : components) {
        const QRectF g = c->geometry;
        Piece p;
        p.item.name = c->name;
        p.top = g.top() - segmentTop;
        p.height = g.height();
        double x = run.x0 + g.left();
        double w = g.width();
        double grew = 0;

        switch (c->kind()) {
        case ComponentKind::Label:
        case ComponentKind::DBText:
        case ComponentKind::Memo:
        case ComponentKind::SystemData:
        case ComponentKind::Calc: {
            const auto& t = static_cast<const TextComponent&>(*c);
            const QString text = textOf(*c, run, lastRow, p.deferred, p.prefix);
            const QFont font = printFont(t.font);
            const double lh = metrics.lineHeight(font);
            // A right-aligned box at x 100, 30 wide, with 20 mm of text becomes x 110, 20 wide:
            // the right edge stays at 130.
            if (t.autoSize && !t.wordWrap) {
                const double natural = metrics.width(font, text);
                if (t.align == HAlign::Right)
                    x += w - natural;
                else if (t.align == HAlign::Center)
                    x += (w - natural) / 2;
                w = natural;
            }
            if (t.alignToBand) {
                if (t.align == HAlign::Left)
                    x = run.x0;
                else if (t.align == HAlign::Right)
                    x = run.x0 + run.width - w;
                else
                    x = run.x0 + (run.width - w) / 2;
            }
            p.lines = t.wordWrap ? metrics.wrap(font, text, w) : text.split(QLatin1Char('\n'));
            if (t.stretch) {
                p.height = std::max(g.height(), p.lines.size() * lh);
                grew = p.height - g.height();
                p.splittable = true;
            } else {
                // A fixed box shows the lines it has room for.
                const int fit = std::max(1, int(std::floor(g.height() / lh + 1e-3)));
                // At least one line stays, however low the box: with 4 mm lines, 10 mm keeps 2 and
                // 3 mm keeps 1. The small addition in the count absorbs rounding when the lines
                // fit exactly.
                while (p.lines.size() > fit)
                    p.lines.removeLast();
            }
            if (text.isEmpty() && !t.background.isValid())
                continue;
            p.item.kind = PageItem::Text;
            p.item.font = font;
            p.item.color = t.color;
            p.item.fill = t.background;
            p.item.align = t.align;
            p.item.lineHeight = lh;
            break;
        }
        case ComponentKind::Image: {
            const auto& im = static_cast<const ImageComponent&>(*c);
            QImage picture = im.field.isEmpty()
                ? im.picture
                : [&] {
                      DataSource* source = sourceFor(im.dataSource, run);
                      return source && !source->eof() ? pictureFromBytes(source->value(im.field)) : QImage();
                  }();
            if (picture.isNull())
                continue;
            p.item.kind = PageItem::Image;
            p.item.image = picture;
            if (!im.stretch) {
                const double dpm = picture.dotsPerMeterX() > 0 ? picture.dotsPerMeterX() / 1000.0 : 96 / 25.4;
                w = std::min(w, picture.width() / dpm);
                p.height = std::min(p.height, picture.height() / dpm);
            } else if (im.keepAspect && picture.width() > 0 && picture.height() > 0) {
                // The tighter side decides: 400 x 200 pixels in a 40 x 40 box scale by 0.1 to 40 x
                // 20, placed 10 mm lower to stand in the middle.
                const double scale = std::min(w / picture.width(), p.height / picture.height());
                const double iw = picture.width() * scale, ih = picture.height() * scale;
                x += (w - iw) / 2;
                p.top += (p.height - ih) / 2;
                w = iw;
                p.height = ih;
            }
            break;
        }
        case ComponentKind::Shape: {
            const auto& s = static_cast<const Shape&>(*c);
            p.item.color = s.penColor;
            p.item.fill = s.fill;
            p.item.penWidth = s.penWidth;
            p.stretchWithBand = s.stretchWithBand;
            switch (s.shape) {
            case ShapeKind::Rectangle: p.item.kind = PageItem::Rect; break;
            case ShapeKind::RoundRect: p.item.kind = PageItem::RoundRect; break;
            case ShapeKind::Ellipse: p.item.kind = PageItem::Ellipse; break;
            case ShapeKind::HorizontalLine:
                p.item.kind = PageItem::Line;
                // paintPage() draws a line from corner to corner, so the height has to be 0, and
                // stretching with the band would make it slant.
                p.top += g.height() / 2;
                p.height = 0;
                p.stretchWithBand = false;
                break;
            case ShapeKind::VerticalLine:
                p.item.kind = PageItem::Line;
                x += w / 2;
                w = 0;
                break;
            }
            break;
        }
        case ComponentKind::SubReport:
            continue;
        }
        p.item.rect = QRectF(x, 0, w, 0);
        designTop.push_back(g.top() - segmentTop);
        designBottom.push_back(g.bottom() - segmentTop);
        growth.push_back(grew);
        out.pieces.push_back(std::move(p));
    }

    // What lies below a stretched text moves down with it.
    const std::size_t n = out.pieces.size();
    std::vector<double> shift(n, 0);
    double extra = 0;
    const bool anyGrowth = std::any_of(growth.begin(), growth.end(), [](double v) { return v > kEps; });
    if (anyGrowth) {
        std::vector<std::size_t> order(n);
        for (std::size_t i = 0; i < n; ++i)
            order[i] = i;
        // Taken from the top down, so shift[j] is final when a lower piece uses it. Texts side by
        // side that grow 4 and 10 push by 10, the larger; texts one below the other push by 14.
        std::stable_sort(order.begin(), order.end(),
                         [&](std::size_t a, std::size_t b) { return designTop[a] < designTop[b]; });
        for (std::size_t oi = 0; oi < n; ++oi) {
            const std::size_t i = order[oi];
            for (std::size_t oj = 0; oj < oi; ++oj) {
                const std::size_t j = order[oj];
                if (designBottom[j] <= designTop[i] + kEps)
                    shift[i] = std::max(shift[i], shift[j] + growth[j]);
            }
        }
        for (std::size_t i = 0; i < n; ++i) {
            out.pieces[i].top += shift[i];
            extra = std::max(extra, shift[i] + growth[i]);
        }
    }
    out.height = designHeight + extra;
    for (Piece& p : out.pieces) {
        if (p.stretchWithBand)
            p.height += extra;
        out.splittable = out.splittable || (p.splittable && p.lines.size() > 1);
    }
    return out;
}

bool Engine::freshPage() const
{
    return !contentOnPage_;
}

void Engine::place(Layout layout)
{
    // Page bands and repeated headers go where y_ stands, without a test for room, as a page
    // change here would start startPage() again.
    if (startingPage_) {
        put(layout);
        return;
    }
    for (;;) {
        // Measured anew in each round, since a new page may begin with repeated headers. The rest
        // of a long text can go round several times, a page at a time.
        const double room = bottom_ - y_;
        if (layout.height <= room + kEps) {
            put(layout);
            return;
        }
        const bool fresh = freshPage();
        Layout here, rest;
        if (layout.splittable && split(layout, room, fresh, here, rest)) {
            put(here);
            newPage();
            layout = std::move(rest);
            continue;
        }
        if (!fresh) {
            newPage();
            continue;
        }
        // Taller than a page and nothing to break: it runs past the page end.
        put(layout);
        return;
    }
}

// Divides a layout at cut millimetres below its top into what prints here and what goes on. False
// means it is not to be divided; here and rest may then be half filled and are not to be used.
bool Engine::split(const Layout& whole, double cut, bool fresh, Layout& here, Layout& rest) const
{
    here = Layout();
    rest = Layout();
    bool textHere = false;
    for (const Piece& p : whole.pieces) {
        const double bottom = p.top + p.height;
        if (p.splittable && p.lines.size() > 1 && p.top < cut - kEps) {
            const double lh = p.item.lineHeight;
            // With cut 10, a text at top 1 and five 4 mm lines, 2 lines stay and 3 go on; their
            // top is 1 + 8 - 10 = -1, which the lift below turns into 0.
            int fit = int(std::floor((cut - p.top) / lh + 1e-6));
            // On a fresh page at least one line is taken, so a line higher than the room is not
            // put off to the next page again.
            fit = std::clamp(fit, fresh ? 1 : 0, int(p.lines.size()));
            if (fit > 0) {
                Piece a = p;
                a.lines = p.lines.mid(0, fit);
                a.height = fit * lh;
                here.pieces.push_back(std::move(a));
                textHere = true;
            }
            if (fit < p.lines.size()) {
                Piece b = p;
                b.lines = p.lines.mid(fit);
                b.top = p.top + fit * lh - cut;
                b.height = b.lines.size() * lh;
                rest.pieces.push_back(std::move(b));
            }
        } else if (p.stretchWithBand) {
            // A stretching piece is drawn on both pages: from 0 to 30 with the cut at 10, 10 mm
            // stand here and 20 mm on the next page.
            if (p.top < cut) {
                Piece a = p;
                a.height = std::min(bottom, cut) - p.top;
                here.pieces.push_back(std::move(a));
            }
            if (bottom > cut + kEps) {
                Piece b = p;
                b.top = std::max(0.0, p.top - cut);
                b.height = bottom - cut - b.top;
                rest.pieces.push_back(std::move(b));
            }
        } else if (bottom <= cut + kEps) {
            here.pieces.push_back(p);
        } else if (p.top >= cut - kEps) {
            Piece b = p;
            b.top -= cut;
            rest.pieces.push_back(std::move(b));
        } else {
            // A fixed piece across the cut: better the whole band on the next page.
            if (!fresh)
                return false;
            Piece b = p;
            b.top = 0;
            rest.pieces.push_back(std::move(b));
        }
    }
    if (!textHere)
        return false;
    // The rest starts at the top of the next page, keeping its pieces' distances.
    double lift = std::numeric_limits<double>::max();
    for (const Piece& p : rest.pieces)
        if (!p.stretchWithBand)
            lift = std::min(lift, p.top);
    if (std::abs(lift) > kEps && lift < std::numeric_limits<double>::max())
        for (Piece& p : rest.pieces)
            if (!p.stretchWithBand)
                p.top -= lift;
    double contentBottom = 0, restBottom = 0;
    for (const Piece& p : whole.pieces)
        contentBottom = std::max(contentBottom, p.top + p.height);
    for (const Piece& p : rest.pieces)
        restBottom = std::max(restBottom, p.top + p.height);
    // This part fills the page down to the cut. The rest keeps the space designed below the
    // content: a layout 30 mm high with content down to 27 leaves 3 mm under the rest.
    here.height = cut;
    rest.height = restBottom + std::max(0.0, whole.height - contentBottom);
    for (const Piece& p : rest.pieces)
        rest.splittable = rest.splittable || (p.splittable && p.lines.size() > 1);
    return true;
}

void Engine::put(const Layout& layout)
{
    Page& page = doc_.pages.back();
    for (const Piece& p : layout.pieces) {
        PageItem item = p.item;
        item.rect = QRectF(p.item.rect.x(), y_ + p.top, p.item.rect.width(), p.height);
        if (item.kind == PageItem::Text) {
            item.text = p.lines.join(QLatin1Char('\n'));
            // The index is taken before push_back, so it is the one this item gets; run() uses it
            // to write the final count.
            if (p.deferred >= 0)
                deferred_.push_back({doc_.pageCount() - 1, page.items.size(), SystemKind(p.deferred), p.prefix});
        }
        page.items.push_back(std::move(item));
    }
    y_ += layout.height;
}

void Engine::startPage()
{
    const PageSetup& setup = report_.page;
    doc_.pages.push_back(Page{setup.pageSize(), {}});
    y_ = setup.marginTop;
    startingPage_ = true;
    contentOnPage_ = false;
    const Body& body = report_.body;
    const Band* footer = body.band(BandKind::PageFooter);
    // The footer's height is held back before the footer prints: a 297 mm page with a 10 mm bottom
    // margin and an 8 mm footer leaves content down to 279.
    bottom_ = setup.pageSize().height() - setup.marginBottom - (footer && footer->visible ? footer->height : 0);

    for (const CalcScope& s : main_->calcs)
        if (s.group == -2)
            s.calc->reset();
    if (Band* header = body.band(BandKind::PageHeader))
        if (doc_.pageCount() > 1 || header->printOnFirstPage)
            printBand(*header, *main_);
    // The first page's title comes from the run itself; later pages repeat the column
    // headers and the open group headers marked to repeat.
    for (Run* run : runs_) {
        if (!run->inRecords)
            continue;
        if (Band* columns = run->body->band(BandKind::ColumnHeader))
            printBand(*columns, *run);
        for (int g = 0; g < run->openGroups; ++g) {
            Group& group = *run->body->groups()[std::size_t(g)];
            if (group.reprintHeader)
                printBand(group.header(), *run);
        }
    }
    startingPage_ = false;
}

void Engine::finishPage(bool last)
{
    const PageSetup& setup = report_.page;
    Band* footer = report_.body.band(BandKind::PageFooter);
    if (footer && (!last || footer->printOnLastPage)) {
        // Lets the footer pass place() without a test for room, as y_ now stands where the room
        // for content ends.
        startingPage_ = true;
        y_ = setup.pageSize().height() - setup.marginBottom - footer->height;
        printBand(*footer, *main_);
        startingPage_ = false;
    }
}

void Engine::newPage()
{
    // The footer goes first: startPage() clears the page totals it shows and appends the page that
    // put() would then write to.
    finishPage(false);
    startPage();
}

} // namespace talvo::report
