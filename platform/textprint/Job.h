#pragma once
// A print job: pages of rows of styled cells on a character grid, both counted from 1.
// Every back end (text, ESC/P, graphic, preview) reads the same pages.

#include "platform/textprint/Types.h"

#include <QString>
#include <QStringList>
#include <vector>

namespace talvo::textprint {

// One placed text. Its characters sit on consecutive grid columns from `column`; the
// text is already cut to the page and holds no control characters.
struct Cell {
    int column = 1;
    QString text;
    TFonte style;   // empty: the page's default pitch, no attributes (Imp)
};

struct Row {
    std::vector<Cell> cells;
    int lpp = -1;   // TLPP in force at the last cell placed on the row; -1 none yet
};

struct Page {
    int lines = 66;
    int columns = 80;
    TFonteTamanho pitch = S10cpp;
    TLPP lpp = Seis;               // spacing when the page was closed
    std::vector<Row> rows;         // rows[r - 1]; as long as the lowest row used

    bool hasCells() const;
    // Rows the page spans: its line count, or more when cells lie below it.
    int rowCount() const { return rows.size() > size_t(lines) ? int(rows.size()) : lines; }
    // Line spacing of row r (1-based): that of its own cells, else of the nearest row above
    // that has cells, else of the first row below that has some, else the page's.
    TLPP rowSpacing(int row) const;
    // Distance in inches from the top of the page to the top of row r.
    double rowTop(int row) const;
    // Height in inches of the page's `lines` rows.
    double formHeight() const { return rowTop(lines + 1); }
    double formWidth() const { return columns / cpiOf(pitch); }
};

struct Job {
    QString title;
    std::vector<Page> pages;

    bool hasCells() const;
};

// The pages from..to of the job (1-based, inclusive); 0 leaves that end open. A range
// beyond the job's pages gives a job without pages.
Job pagesInRange(const Job& job, int first, int last);

// Characters per inch of a cell: its pitch attribute, else the page's default pitch;
// expanded doubles the width of every character.
double cellCpi(const Cell& cell, TFonteTamanho pagePitch);

// Part of a cell left visible once later cells have written over some of its columns.
struct Run {
    const Cell* cell;
    int offset;  // first character of the cell shown
    int length;
};

// The visible runs of a row, left to right; a later cell wins a column both cover.
std::vector<Run> rowRuns(const Row& row);

// One line per row of the page (rowCount() lines), blanks on the right trimmed.
QStringList pageLines(const Page& page);
QString pageText(const Page& page);
// Every page of the job; pages are separated by a line holding a form feed.
QString jobText(const Job& job);

} // namespace talvo::textprint
