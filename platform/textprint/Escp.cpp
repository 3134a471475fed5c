#include "platform/textprint/Escp.h"

#include "platform/format/Windows1252.h"
#include "platform/textprint/CodePage.h"

#include <cmath>

namespace talvo::textprint {

namespace {

constexpr char ESC = 0x1B;

// Pitches the printer selects; 5 cpi is 10 cpi printed double wide.
enum class Pitch { P10, P12, P15, P17, P20 };

struct PrinterState {
    bool known = false; // pitch not yet selected in this job
    Pitch pitch = Pitch::P10;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool wide = false;
    int spacing = -1;
};

struct Want {
    Pitch pitch;
    bool bold, italic, underline, wide;
};

Want wantOf(const Cell& cell, TFonteTamanho pagePitch)
{
    const TFonte s = cell.style;
    Want w{Pitch::P10, s.has(negrito), s.has(italico), s.has(sublinhado), s.has(expandido)};
    if (s.has(comp20))
        w.pitch = Pitch::P20;
    else if (s.has(comp17))
        w.pitch = Pitch::P17;
    else if (s.has(comp15))
        w.pitch = Pitch::P15;
    else if (s.has(comp12))
        w.pitch = Pitch::P12;
    else if (s.has(normal))
        w.pitch = Pitch::P10;
    else {
        switch (pagePitch) {
        case S05cpp: w.pitch = Pitch::P10; w.wide = true; break;
        case S10cpp: w.pitch = Pitch::P10; break;
        case S12cpp: w.pitch = Pitch::P12; break;
        case S15cpp: w.pitch = Pitch::P15; break;
        case S17cpp: w.pitch = Pitch::P17; break;
        case S20cpp: w.pitch = Pitch::P20; break;
        }
    }
    return w;
}

void selectPitch(QByteArray& out, Pitch pitch)
{
    switch (pitch) {
    case Pitch::P10: out.append("\x12\x1BP", 3); break;
    case Pitch::P12: out.append("\x12\x1BM", 3); break;
    case Pitch::P15: out.append("\x12\x1Bg", 3); break;
    case Pitch::P17: out.append("\x1BP\x1B\x0F", 4); break;
    case Pitch::P20: out.append("\x1BM\x1B\x0F", 4); break;
    }
}

void apply(QByteArray& out, PrinterState& st, const Want& w)
{
    if (!st.known || st.pitch != w.pitch) {
        selectPitch(out, w.pitch);
        st.pitch = w.pitch;
        st.known = true;
    }
    if (st.wide != w.wide) {
        out.append(ESC).append('W').append(w.wide ? '\x01' : '\x00');
        st.wide = w.wide;
    }
    if (st.bold != w.bold) {
        out.append(ESC).append(w.bold ? 'E' : 'F');
        st.bold = w.bold;
    }
    if (st.italic != w.italic) {
        out.append(ESC).append(w.italic ? '4' : '5');
        st.italic = w.italic;
    }
    if (st.underline != w.underline) {
        out.append(ESC).append('-').append(w.underline ? '1' : '0');
        st.underline = w.underline;
    }
}

void setSpacing(QByteArray& out, PrinterState& st, TLPP lpp)
{
    if (st.spacing == int(lpp))
        return;
    out.append(ESC).append(lpp == Oito ? '0' : '2');
    st.spacing = int(lpp);
}

void moveTo(QByteArray& out, double inches)
{
    const int units = int(std::floor(inches * 60.0 + 0.5));
    out.append(ESC).append('$').append(char(units & 0xFF)).append(char((units >> 8) & 0xFF));
}

} // namespace

QByteArray escpBytes(const Job& job, TAcentuacao accents)
{
    QByteArray out;
    PrinterState st;
    int formLines = -1;
    out.append(ESC).append('@');
    for (const Page& page : job.pages) {
        TLPP spacing = page.rowSpacing(1);
        setSpacing(out, st, spacing);
        if (page.lines != formLines && page.lines >= 1 && page.lines <= 127) {
            out.append(ESC).append('C').append(char(page.lines));
            formLines = page.lines;
        }
        const double gridCpi = cpiOf(page.pitch);
        for (const Row& row : page.rows) {
            if (row.lpp >= 0)
                spacing = TLPP(row.lpp);
            setSpacing(out, st, spacing);
            for (const Run& run : rowRuns(row)) {
                const Cell& cell = *run.cell;
                moveTo(out, (cell.column - 1) / gridCpi + run.offset / cellCpi(cell, page.pitch));
                apply(out, st, wantOf(cell, page.pitch));
                const QString text = cell.text.mid(run.offset, run.length);
                out.append(accents == Windows1252 ? format::toWindows1252(text) : toAsciiFolded(text));
            }
            out.append("\r\n", 2);
        }
        out.append('\f');
    }
    out.append(ESC).append('@');
    return out;
}

} // namespace talvo::textprint
