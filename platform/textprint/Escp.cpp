#include "platform/textprint/Escp.h"

#include "platform/format/Windows1252.h"
#include "platform/textprint/CodePage.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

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

// The job's bytes, written in one pass into one array that grows by doubling.
class Out {
public:
    explicit Out(qsizetype reserve) : bytes_(std::max<qsizetype>(reserve, 64), Qt::Uninitialized)
    {
        p_ = bytes_.data();
        end_ = p_ + bytes_.size();
    }
    char* room(qsizetype n)
    {
        if (end_ - p_ < n) {
            const qsizetype used = p_ - bytes_.data();
            bytes_.resize(std::max(bytes_.size() * 2, used + n));
            p_ = bytes_.data() + used;
            end_ = bytes_.data() + bytes_.size();
        }
        return p_;
    }
    void advance(qsizetype n) { p_ += n; }
    void put(char c)
    {
        *room(1) = c;
        ++p_;
    }
    void put(const char* s, qsizetype n)
    {
        std::memcpy(room(n), s, std::size_t(n));
        p_ += n;
    }
    QByteArray take()
    {
        bytes_.truncate(p_ - bytes_.data());
        return std::move(bytes_);
    }

private:
    QByteArray bytes_;
    char* p_ = nullptr;
    char* end_ = nullptr;
};

// Characters up to U+00FF as the printer takes them, in both accent modes; anything
// above goes through the code page functions one character at a time.
struct Latin1Table {
    std::array<char, 256> cp1252{}, folded{};
    // Whether the printable ASCII characters go out as they are in that mode.
    bool cp1252Ascii = true, foldedAscii = true;
    Latin1Table()
    {
        for (int c = 0; c < 256; ++c) {
            const QString one(1, QChar(char16_t(c)));
            cp1252[std::size_t(c)] = format::toWindows1252(one).at(0);
            folded[std::size_t(c)] = toAsciiFolded(one).at(0);
            if (c >= kAsciiFirst && c <= kAsciiLast) {
                cp1252Ascii = cp1252Ascii && cp1252[std::size_t(c)] == char(c);
                foldedAscii = foldedAscii && folded[std::size_t(c)] == char(c);
            }
        }
    }
    static constexpr int kAsciiFirst = 0x20, kAsciiLast = 0x7E;
};

const Latin1Table& latin1()
{
    static const Latin1Table table;
    return table;
}

// Writes text[from, from + n) in the job's accent mode; `table` is that mode's
// Latin-1 table, `ascii` whether it leaves printable ASCII as it is.
void putText(Out& out, const QString& text, int from, int n, TAcentuacao accents, const std::array<char, 256>& table,
             bool ascii)
{
    const bool cp1252 = accents == Windows1252;
    const char16_t* u = reinterpret_cast<const char16_t*>(text.constData()) + from;
    char* p = out.room(n);
    // Latin-1 only, the most of a form's text. Eight characters at a time: printable
    // ASCII goes out as it is, eight holding any other are looked up in the table; a
    // character beyond Latin-1 marks the text for the pass below, which writes it all again.
    char16_t high = 0;
    int k = 0;
#if defined(__SSE2__)
    if (ascii) {
        const __m128i first = _mm_set1_epi16(Latin1Table::kAsciiFirst);
        const __m128i span = _mm_set1_epi16(Latin1Table::kAsciiLast - Latin1Table::kAsciiFirst);
        const __m128i zero = _mm_setzero_si128();
        auto eight = [&](int at) {
            const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(u + at));
            _mm_storel_epi64(reinterpret_cast<__m128i*>(p + at), _mm_packus_epi16(v, v));
            // c - first above span (unsigned, saturating): not printable ASCII
            const __m128i over = _mm_subs_epu16(_mm_sub_epi16(v, first), span);
            if (_mm_movemask_epi8(_mm_cmpeq_epi16(over, zero)) == 0xFFFF)
                return;
            if (_mm_movemask_epi8(_mm_cmpeq_epi16(_mm_srli_epi16(v, 8), zero)) != 0xFFFF)
                high = 0x100;
            // the table leaves printable ASCII as it is: all eight through it
            for (int j = at; j < at + 8; ++j)
                p[j] = table[u[j] & 0xFF];
        };
        for (; k + 8 <= n; k += 8)
            eight(k);
        // the last few again with the ones before them: the same bytes once more
        if (k < n && n >= 8) {
            eight(n - 8);
            k = n;
        }
    }
#else
    (void)ascii;
#endif
    for (; k < n; ++k) {
        const char16_t c = u[k];
        high |= c;
        p[k] = table[c & 0xFF];
    }
    if (high <= 0xFF) {
        out.advance(n);
        return;
    }
    const QChar* s = text.constData() + from;
    int written = 0;
    for (int k = 0; k < n; ++k) {
        const char16_t c = s[k].unicode();
        if (c < 256) {
            p[written++] = table[c];
            continue;
        }
        // beyond Latin-1: rare; a surrogate pair is one character of the code page
        const int len = cp1252 && s[k].isHighSurrogate() && k + 1 < n && s[k + 1].isLowSurrogate() ? 2 : 1;
        const QString part(s + k, len);
        const QByteArray b = cp1252 ? format::toWindows1252(part) : toAsciiFolded(part);
        out.advance(written);
        written = 0;
        out.put(b.constData(), b.size());
        p = out.room(n - k);
        k += len - 1;
    }
    out.advance(written);
}

void put(Out& out, const QByteArray& b)
{
    out.put(b.constData(), b.size());
}

void selectPitch(Out& out, Pitch pitch, const SequenciasControle& sq)
{
    switch (pitch) {
    case Pitch::P10: put(out, sq.normal10); break;
    case Pitch::P12: put(out, sq.comprime12); break;
    case Pitch::P15: out.put("\x12\x1Bg", 3); break;
    case Pitch::P17: put(out, sq.comprime17); break;
    case Pitch::P20: put(out, sq.comprime20); break;
    }
}

void apply(Out& out, PrinterState& st, const Want& w, const SequenciasControle& sq)
{
    // A model that has only a reset to switch attributes off: reset, then send again
    // what the cell wants.
    if (!sq.reset.isEmpty() && ((st.wide && !w.wide) || (st.bold && !w.bold) || (st.italic && !w.italic)
                                || (st.underline && !w.underline))) {
        put(out, sq.reset);
        st.known = false;
        st.wide = st.bold = st.italic = st.underline = false;
    }
    if (!st.known || st.pitch != w.pitch) {
        selectPitch(out, w.pitch, sq);
        st.pitch = w.pitch;
        st.known = true;
    }
    if (st.wide != w.wide) {
        if (sq.expandido.isEmpty()) {
            const char b[] = {ESC, 'W', w.wide ? '\x01' : '\x00'};
            out.put(b, 3);
        } else {
            put(out, sq.expandido);
        }
        st.wide = w.wide;
    }
    if (st.bold != w.bold) {
        if (w.bold)
            put(out, sq.negrito);
        else
            out.put("\x1B" "F", 2);
        st.bold = w.bold;
    }
    if (st.italic != w.italic) {
        if (w.italic)
            put(out, sq.italico);
        else
            out.put("\x1B" "5", 2);
        st.italic = w.italic;
    }
    if (st.underline != w.underline) {
        if (w.underline)
            put(out, sq.sublinhado);
        else
            out.put("\x1B-0", 3);
        st.underline = w.underline;
    }
}

void setSpacing(Out& out, PrinterState& st, TLPP lpp, const SequenciasControle& sq)
{
    if (st.spacing == int(lpp))
        return;
    put(out, lpp == Oito ? sq.avancoOitavos : sq.avancoSextos);
    st.spacing = int(lpp);
}

int unitsOf(double inches)
{
    return int(std::floor(inches * 60.0 + 0.5));
}

void moveTo(Out& out, int units)
{
    const char b[] = {ESC, '$', char(units & 0xFF), char((units >> 8) & 0xFF)};
    out.put(b, 4);
}

// The visible runs of a row, left to right (a later cell wins a column both cover),
// as rowRuns gives them, with the column map kept from row to row.
template <class F>
void forEachRun(const Row& row, std::vector<int>& owner, F&& f)
{
    // mostly the cells lie left to right without covering each other: each is a run
    bool apart = true;
    int last = 0;
    for (const Cell& c : row.cells) {
        if (c.text.isEmpty())
            continue;
        if (c.column <= last || c.column < 1)
            apart = false;
        last = std::max(last, c.column + int(c.text.size()) - 1);
    }
    if (last < 1)
        return;
    if (apart) {
        for (const Cell& c : row.cells)
            if (!c.text.isEmpty())
                f(c, 0, int(c.text.size()));
        return;
    }
    owner.assign(std::size_t(last) + 2, -1);
    for (std::size_t i = 0; i < row.cells.size(); ++i) {
        const Cell& c = row.cells[i];
        std::fill_n(owner.begin() + c.column, c.text.size(), int(i));
    }
    for (int col = 1; col <= last;) {
        const int i = owner[std::size_t(col)];
        if (i < 0) {
            ++col;
            continue;
        }
        int end = col;
        while (end + 1 <= last && owner[std::size_t(end + 1)] == i)
            ++end;
        const Cell& c = row.cells[std::size_t(i)];
        f(c, col - c.column, end - col + 1);
        col = end + 1;
    }
}

} // namespace

QByteArray SequenciasControle::deDecimais(const QString& numeros)
{
    QByteArray b;
    for (const QString& n : numeros.split(u' ', Qt::SkipEmptyParts))
        b.append(char(n.toInt()));
    return b;
}

TImpressora modeloDoNome(const QString& nome, const QList<NomeImpressora>& regras, TImpressora padrao)
{
    for (const NomeImpressora& r : regras)
        if (nome.contains(r.trecho, Qt::CaseInsensitive))
            return r.modelo;
    return padrao;
}

QByteArray escpBytes(const Job& job, TAcentuacao accents, const SequenciasControle& sq)
{
    // room for every cell of the first page with its move and a full change of
    // attributes, as many times as there are pages: mostly no growing on the way, and
    // no walk over the whole job before the one that writes it
    qsizetype reserve = 4;
    if (!job.pages.empty()) {
        qsizetype first = 8;
        for (const Row& row : job.pages.front().rows) {
            first += 4;
            for (const Cell& cell : row.cells)
                first += cell.text.size() + 18;
        }
        reserve += first * qsizetype(job.pages.size());
    }
    Out out(reserve);
    const std::array<char, 256>& table = accents == Windows1252 ? latin1().cp1252 : latin1().folded;
    const bool ascii = accents == Windows1252 ? latin1().cp1252Ascii : latin1().foldedAscii;
    PrinterState st;
    std::vector<int> owner;
    std::vector<int> columnUnits;
    int formLines = -1;
    // style and page pitch of the last run written; none yet
    unsigned appliedStyle = ~0u;
    TFonteTamanho appliedPitch = S10cpp;
    put(out, sq.inicializa);
    for (const Page& page : job.pages) {
        TLPP spacing = page.rowSpacing(1);
        setSpacing(out, st, spacing, sq);
        if (!sq.tamanhoPagina.isEmpty()) {
            if (formLines < 0) {
                put(out, sq.tamanhoPagina);
                formLines = page.lines;
            }
        } else if (page.lines != formLines && page.lines >= 1 && page.lines <= 127) {
            const char b[] = {ESC, 'C', char(page.lines)};
            out.put(b, 3);
            formLines = page.lines;
        }
        const double gridCpi = cpiOf(page.pitch);
        // where each column of the page starts, worked out once per page
        columnUnits.resize(std::size_t(std::max(page.columns, 0)) + 1);
        for (int c = 1; c <= page.columns; ++c)
            columnUnits[std::size_t(c)] = unitsOf((c - 1) / gridCpi);
        for (const Row& row : page.rows) {
            if (row.lpp >= 0)
                spacing = TLPP(row.lpp);
            setSpacing(out, st, spacing, sq);
            forEachRun(row, owner, [&](const Cell& cell, int offset, int length) {
                if (offset == 0 && cell.column >= 1 && cell.column <= page.columns)
                    moveTo(out, columnUnits[std::size_t(cell.column)]);
                else
                    moveTo(out, unitsOf((cell.column - 1) / gridCpi + offset / cellCpi(cell, page.pitch)));
                // the printer is already as the last run left it: a run in the same style
                // and page pitch changes nothing
                if (cell.style.bits() != appliedStyle || page.pitch != appliedPitch) {
                    apply(out, st, wantOf(cell, page.pitch), sq);
                    appliedStyle = cell.style.bits();
                    appliedPitch = page.pitch;
                }
                putText(out, cell.text, offset, length, accents, table, ascii);
            });
            out.put("\r\n", 2);
        }
        put(out, sq.saltoPagina);
    }
    put(out, sq.reset.isEmpty() ? sq.inicializa : sq.reset);
    return out.take();
}

} // namespace talvo::textprint
