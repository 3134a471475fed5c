/*
 * Measures, slices and flattens the pages of a job. Widths follow from a cell's style or the
 * page's pitch, and vertical positions from adding up the spacing of the rows above. Cells may
 * overlap: both rowRuns and rowText take them in the order they were placed, so the last one
 * written wins a column. Plain text is built in layers, row into page and page into job.
 */
#include "platform/textprint/Job.h"

#include <algorithm>

namespace talvo::textprint {

double cpiOf(TFonteTamanho pitch)
{
    switch (pitch) {
    case S05cpp: return 5.0;
    case S10cpp: return 10.0;
    case S12cpp: return 12.0;
    case S15cpp: return 15.0;
    case S17cpp: return 120.0 / 7.0; // condensed pica, as the printers do it
    case S20cpp: return 20.0;
    }
    return 10.0;
}

double cellCpi(const Cell& cell, TFonteTamanho pagePitch)
{
    double cpi;
    const TFonte s = cell.style;
    // The densest pitch is tested first, so a style carrying several pitch flags gets the highest
    // cpi among them. With comp17 and expandido the result is 120/7/2, about 8.57 cpi.
    if (s.has(comp20))
        cpi = 20.0;
    else if (s.has(comp17))
        cpi = cpiOf(S17cpp);
    else if (s.has(comp15))
        cpi = 15.0;
    else if (s.has(comp12))
        cpi = 12.0;
    else if (s.has(normal))
        cpi = 10.0;
    else
        cpi = cpiOf(pagePitch);
    return s.has(expandido) ? cpi / 2.0 : cpi;
}

bool Page::hasCells() const
{
    return std::any_of(rows.begin(), rows.end(), [](const Row& r) { return !r.cells.empty(); });
}

bool Job::hasCells() const
{
    return std::any_of(pages.begin(), pages.end(), [](const Page& p) { return p.hasCells(); });
}

Job pagesInRange(const Job& job, int first, int last)
{
    const int count = int(job.pages.size());
    // With 5 pages, first 0 and last 3 give pages 1 to 3. First 7 gives from 7 and to 5, so the
    // loop below never runs and the job comes back empty.
    const int from = first > 0 ? first : 1;
    const int to = last > 0 ? std::min(last, count) : count;
    if (from == 1 && to == count)
        return job;
    Job out;
    out.title = job.title;
    for (int page = from; page <= to; ++page)
        out.pages.push_back(job.pages[size_t(page - 1)]);
    return out;
}

TLPP Page::rowSpacing(int row) const
{
    const int count = int(rows.size());
    // A row below the last stored one starts its search at that last row, which keeps the index
    // inside rows.
    for (int r = std::min(row, count); r >= 1; --r)
        if (rows[r - 1].lpp >= 0)
            return TLPP(rows[r - 1].lpp);
    for (int r = row + 1; r <= count; ++r)
        if (rows[r - 1].lpp >= 0)
            return TLPP(rows[r - 1].lpp);
    return lpp;
}

double Page::rowTop(int row) const
{
    // Spacing only changes where a row has cells, so walk the rows once.
    double top = 0;
    // Row 1 may have no cells, so the starting spacing comes from the search, which then looks
    // further down.
    TLPP current = rowSpacing(1);
    for (int r = 1; r < row; ++r) {
        if (r <= int(rows.size()) && rows[r - 1].lpp >= 0)
            current = TLPP(rows[r - 1].lpp);
        top += 1.0 / lpiOf(current);
    }
    return top;
}

std::vector<Run> rowRuns(const Row& row)
{
    std::vector<Run> runs;
    int last = 0;
    for (const Cell& c : row.cells)
        last = std::max(last, c.column + int(c.text.size()) - 1);
    if (last < 1)
        return runs;
    // Indexed by the 1-based column, holding the index of the cell that shows there or -1 for a
    // gap. Columns must therefore be 1 or more.
    std::vector<int> owner(size_t(last) + 2, -1);
    for (size_t i = 0; i < row.cells.size(); ++i) {
        const Cell& c = row.cells[i];
        for (int k = 0; k < int(c.text.size()); ++k)
            owner[size_t(c.column + k)] = int(i);
    }
    for (int col = 1; col <= last;) {
        const int i = owner[size_t(col)];
        if (i < 0) {
            ++col;
            continue;
        }
        int end = col;
        while (end + 1 <= last && owner[size_t(end + 1)] == i)
            ++end;
        const Cell& c = row.cells[size_t(i)];
        // "ABCDEF" at column 1 overwritten by "xy" at column 3 gives three runs: offset 0 length
        // 2, then "xy", then offset 4 length 2. Each run points into row.cells, so the row must
        // outlive the runs and keep its cells unchanged.
        runs.push_back(Run{&c, col - c.column, end - col + 1});
        col = end + 1;
    }
    return runs;
}

namespace {

QString rowText(const Row& row)
{
    int last = 0;
    for (const Cell& c : row.cells)
        last = std::max(last, c.column + int(c.text.size()) - 1);
    if (last < 1)
        return {};
    QString line(last, QLatin1Char(' '));
    QChar* out = line.data();
    for (const Cell& c : row.cells)
        std::copy(c.text.cbegin(), c.text.cend(), out + (c.column - 1));
    int end = line.size();
    while (end > 0 && line.at(end - 1) == QLatin1Char(' '))
        --end;
    line.truncate(end);
    return line;
}

} // namespace

QStringList pageLines(const Page& page)
{
    QStringList lines;
    const int count = page.rowCount();
    lines.reserve(count);
    for (int r = 1; r <= count; ++r)
        lines.append(r <= int(page.rows.size()) ? rowText(page.rows[size_t(r - 1)]) : QString());
    return lines;
}

QString pageText(const Page& page)
{
    return pageLines(page).join(QLatin1Char('\n'));
}

QString jobText(const Job& job)
{
    QStringList pages;
    for (const Page& page : job.pages)
        pages.append(pageText(page));
    return pages.join(QStringLiteral("\n\f\n"));
}

} // namespace talvo::textprint
