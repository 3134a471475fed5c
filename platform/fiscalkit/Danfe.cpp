// The DANFE of the NF-e (A4 portrait or landscape with its continuation sheets, or the
// simplified A5 sheet, as the template's name asks) and the 80 mm DANFE of the NFC-e, drawn
// from the note's XML, and the NF-e's mail to its recipient.

#include "platform/fiscalkit/Components.h"
#include "platform/fiscalkit/Convert.h"
#include "platform/fiscalkit/KitError.h"
#include "platform/fiscalkit/Outputs.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>
#include <functional>

namespace talvo::fiscalkit {

using report::HAlign;
using namespace out;

namespace {

// The pointers lead into the parsed xml::Document, which must live as long as the notes taken from
// it.
struct Note {
    const xml::Element* inf = nullptr;   // infNFe
    const xml::Element* prot = nullptr;  // protNFe/infProt, null before authorisation
    const xml::Element* supl = nullptr;  // infNFeSupl
    QString key;
};

// The notes of a nfeProc, a signed NFe or a batch, of the given model.
std::vector<Note> notesOf(const xml::Document& doc, const QString& model)
{
    const xml::Element* root = doc.root();
    std::vector<std::pair<const xml::Element*, const xml::Element*>> found;  // NFe, protNFe
    // A protocol is picked up from a nfeProc; a bare NFe or a batch has none here, and its notes
    // are drawn as not yet authorised.
    if (root->name() == "nfeProc")
        found.emplace_back(root->childNamed("NFe"), root->childNamed("protNFe"));
    else if (root->name() == "NFe")
        found.emplace_back(root, nullptr);
    else if (root->name() == "enviNFe")
        for (const xml::Element* n : all(root, "NFe"))
            found.emplace_back(n, nullptr);
    std::vector<Note> notes;
    for (const auto& [nfe, prot] : found) {
        Note n;
        n.inf = nfe ? nfe->childNamed("infNFe") : nullptr;
        // An entry without infNFe is passed over, which covers a nfeProc without its NFe. If
        // nothing remains, the check below refuses the XML.
        if (!n.inf)
            continue;
        n.prot = prot ? prot->childNamed("infProt") : nullptr;
        n.supl = nfe->childNamed("infNFeSupl");
        const std::string* id = n.inf->attribute("", "Id");
        // The Id is "NFe" followed by the key, so the key starts at the fourth character.
        n.key = id ? QString::fromStdString(*id).mid(3) : QString();
        notes.push_back(n);
    }
    const QString kind = model == QLatin1String("65") ? QStringLiteral("NFC-e") : QStringLiteral("NF-e");
    // Callers take notes.front() without asking, so an empty list must not leave this function.
    if (notes.empty())
        throw KitError(QStringLiteral("XML informado não é uma %1.").arg(kind));
    // One note of another model refuses the whole batch, before anything is drawn.
    for (const Note& n : notes)
        if (at(n.inf, "ide/mod") != model)
            throw KitError(QStringLiteral("XML informado não é uma %1 (modelo %2).").arg(kind, at(n.inf, "ide/mod")));
    return notes;
}

// Empty before authorisation, so the protocol's box is drawn with its caption and no value.
QString protocolText(const xml::Element* prot)
{
    if (!prot)
        return {};
    return at(prot, "nProt") + QStringLiteral(" - ") + dateTime(at(prot, "dhRecbto"));
}

// Lines of the additional data: split at the delimiter, each broken at maxCol characters.
QStringList infoLines(const QString& text, const QString& delimiter, int maxCol)
{
    // maxCol must be above zero: with a cut of 0 the loop would not get shorter and would not end.
    // The caller passes at least 10.
    QStringList out;
    const QStringList parts = delimiter.isEmpty() ? QStringList{text} : text.split(delimiter);
    for (QString part : parts) {
        part = part.trimmed();
        while (part.size() > maxCol) {
            // The search starts at index maxCol itself, so a line may be exactly maxCol long. With
            // maxCol 10, "valor total pago" has its last usable blank at 5: "valor" goes out and
            // "total pago", 10 long, is the last line.
            int cut = part.lastIndexOf(u' ', maxCol);
            // No blank within reach: the word is broken at maxCol.
            if (cut <= 0)
                cut = maxCol;
            out << part.left(cut).trimmed();
            part = part.mid(cut).trimmed();
        }
        // Empty parts, as two delimiters in a row give, leave no blank line.
        if (!part.isEmpty())
            out << part;
    }
    return out;
}

// What of the text is left after the lines a wrap gave for it, read off the text itself:
// a word the wrap had to break goes on without a blank inside.
QString textAfter(const QString& text, const QStringList& lines)
{
    // Each character of the lines is looked for in the text from where the last one was found,
    // which steps over the blanks and breaks the wrap dropped. For "AB CD EF" and the lines "AB"
    // and "CD", pos ends at 5 and "EF" is left. A character that isn't found runs pos past the
    // end, and the result is empty.
    qsizetype pos = 0;
    for (const QString& line : lines)
        for (QChar c : line) {
            while (pos < text.size() && text[pos] != c)
                ++pos;
            ++pos;
        }
    return text.mid(pos).trimmed();
}

// The layout is drawn on a 200 mm wide column; the landscape sheet stretches it across
// 287 mm and ends higher.
constexpr double X0 = 5;
// Widths and positions in the drawing code assume these 200 mm; draw() stretches the finished
// items, so landscape needs no second set of numbers.
constexpr double W = 200;
// The text width in the fisco's box: the box is W - 140 = 60 mm wide, with 1 mm free on either
// side. buildRows wraps to it and drawInfo draws with it, so both must use the same value.
constexpr double FiscoWidth = W - 142;

// The 36 digits of the FS-DA note's second bar code: state, emission form, the recipient's
// CNPJ or CPF (14 wide; an alphanumeric CNPJ kept as it stands), the note's value in cents,
// own-ICMS and ST indicators (1 with, 2 without), the day of issue and a modulo-11 digit
// over them, each character worth c - '0'.
QString contingencyData(const xml::Element* inf)
{
    const xml::Element* dest = node(inf, "dest");
    // A recipient has a CNPJ or a CPF, so joining the two gives whichever is there; a CPF gets
    // three zeros in front, and a recipient with neither gives 14 zeros.
    const QString party = (at(dest, "CNPJ") + at(dest, "CPF")).rightJustified(14, u'0');
    const xml::Element* tot = node(inf, "total/ICMSTot");
    // Rounded, not cut: 1.15 * 100 is slightly under 115 in binary, and truncation would lose a
    // cent. "1.15" becomes 00000000000115.
    const auto cents = [](const QString& v) { return QString::number(qRound64(v.toDouble() * 100)).rightJustified(14, u'0'); };
    // 2 + 1 + 14 + 14 + 1 + 1 + 2 = 35 characters, and the check digit makes 36. The day is
    // characters 8 and 9 of the date: "2024-05-17T10:00:00" gives "17".
    const QString base = at(inf, "ide/cUF") + at(inf, "ide/tpEmis") + party + cents(at(tot, "vNF"))
        + (at(tot, "vICMS").toDouble() > 0 ? u'1' : u'2') + (at(tot, "vST").toDouble() > 0 ? u'1' : u'2')
        + at(inf, "ide/dhEmi").mid(8, 2);
    return base + QString::number(accessKeyDigit(base.toStdString()));
}

// Asked by the A4 header and the simplified sheet alike, so both swap the protocol for the second
// bar code's data on the same condition.
bool isFsda(const xml::Element* inf) { return at(inf, "ide/tpEmis") == QLatin1String("5"); }

// The last group may be shorter; the 36 characters of the contingency data make nine full ones.
QString groupsOfFour(const QString& s)
{
    QStringList g;
    for (int i = 0; i < s.size(); i += 4)
        g << s.mid(i, 4);
    return g.join(u' ');
}

// Code 128 set C for digits; a recipient with letters needs the full set.
report::BarCodeType codeFor(const QString& data)
{
    // Set C packs two digits into a symbol and can't hold letters. The data has 36 characters, an
    // even number, so no digit is left without its pair.
    for (QChar c : data)
        if (!c.isDigit())
            return report::BarCodeType::Code128;
    return report::BarCodeType::Code128C;
}

// A row is measured once in buildRows and the height is used by both paginate and drawItems. The
// cells' order is that of Cols and ColCaptions, and code elsewhere refers to them by index.
struct ItemRow {
    QStringList cells;  // code, description lines joined by \n, ncm, cst, cfop, un, qty, unit, total, bc, icms, ipi, pIcms, pIpi
    double height = 0;
};

// The 14 widths add up to 200, the W of the column. A change to one has to be made good in
// another, and a new column needs an entry here, a caption, a cell in buildRows and a higher count
// in drawItems' loops.
const double Cols[] = {16, 52, 12, 8, 8, 8, 14, 14, 14, 14, 12, 11, 9, 8};
const char* const ColCaptions[] = {"CÓDIGO", "DESCRIÇÃO DO PRODUTO/SERVIÇO", "NCM/SH", "O/CST", "CFOP", "UN", "QUANT",
                                   "VALOR UNIT", "VALOR TOTAL", "B.CÁLC ICMS", "VALOR ICMS", "VALOR IPI", "ALÍQ ICMS",
                                   "ALÍQ IPI"};

// Draws one note on a Sheet. Everything is measured and shared out among sheets before the first
// line is drawn, because the header prints the number of sheets and the first sheet must know
// where to stop. Sheet, note and settings are held by reference and must outlive the object, which
// is made for a single draw().
class Danfe {
public:
    // The column leaves 5 mm on each side: landscape stretches by 287 / 200 = 1.435, so the right
    // edge lies at 5 + 287 = 292 on a 297 mm sheet.
    Danfe(Sheet& sheet, const Note& note, const DanfeSettings& s, bool landscape)
        : sh(sheet), n(note), set(s), Bottom(landscape ? 205 : 292), stretch(landscape ? 287.0 / W : 1)
    {
    }

    void draw()
    {
        // The order matters: paginate needs the item heights and text lines from buildRows and the
        // row heights from buildBlocks.
        buildRows();
        buildBlocks();
        paginate();
        for (std::size_t p = 0; p < pages.size(); ++p) {
            // The first page of the plan goes on the Sheet's current page if that is still empty;
            // otherwise, and for later pages, a new one is begun.
            if (p > 0 || !sh.page().items.empty())
                sh.newPage();
            drawPage(p);
            if (stretch != 1)
                for (report::PageItem& item : sh.page().items) {
                    if (item.name == QLatin1String("marca"))
                        continue;  // the watermark spans the paper already
                    // Lengths are stretched from the left margin, heights and fonts are not, so
                    // the line breaks and heights measured for 200 mm still hold. The key's box,
                    // at X0 + 112 = 117, moves to 5 + 112 * 1.435 = 165.72.
                    const double left = X0 + (item.rect.left() - X0) * stretch;
                    const double right = X0 + (item.rect.right() - X0) * stretch;
                    item.rect.setLeft(left);
                    item.rect.setRight(right);
                }
        }
    }

private:
    // Line heights used for both measuring and drawing. If the font size changes in one place and
    // not here, the rows no longer match the space planned for them.
    double lhItem() const { return sh.lineHeight(6); }
    double lhInf() const { return sh.lineHeight(6.5); }

    void buildRows()
    {
        for (const xml::Element* det : all(n.inf, "det")) {
            const xml::Element* prod = det->childNamed("prod");
            // The ICMS element holds one group whose name depends on the tax situation; its first
            // child is taken whatever it is called.
            const xml::Element* icms = node(det, "imposto/ICMS");
            icms = icms ? icms->firstChild() : nullptr;
            const xml::Element* ipi = node(det, "imposto/IPI/IPITrib");
            QString desc = at(prod, "xProd");
            if (!at(det, "infAdProd").isEmpty())
                desc += u'\n' + at(det, "infAdProd");
            // Origin and situation are printed together: origin 0 with CST 00 gives "000", and
            // with CSOSN 102 gives "0102".
            const QString cst = at(icms, "orig") + (at(icms, "CST").isEmpty() ? at(icms, "CSOSN") : at(icms, "CST"));
            ItemRow r;
            r.cells = {at(prod, "cProd"), desc, at(prod, "NCM"), cst, at(prod, "CFOP"), at(prod, "uCom"),
                       money(at(prod, "qCom"), 4), money(at(prod, "vUnCom"), 4), money(at(prod, "vProd")),
                       money(at(icms, "vBC")), money(at(icms, "vICMS")), money(at(ipi, "vIPI")),
                       money(at(icms, "pICMS")), money(at(ipi, "pIPI"))};
            // The taxed unit goes on a second line of the same three cells, and appears when it
            // differs from the commercial one.
            if (set.ImprimirUnidadeTributada && at(prod, "uTrib") != at(prod, "uCom")) {
                r.cells[5] += u'\n' + at(prod, "uTrib");
                r.cells[6] += u'\n' + money(at(prod, "qTrib"), 4);
                r.cells[7] += u'\n' + money(at(prod, "vUnTrib"), 4);
            }
            // The row is as high as its tallest cell. Each part between line breaks is wrapped on
            // its own, at the width and size drawItems uses, and an empty cell still counts as a
            // line. The extra 1 mm holds the 0.5 mm above the text and as much below.
            int lines = 1;
            for (int c = 0; c < r.cells.size(); ++c) {
                int count = 0;
                for (const QString& part : r.cells[c].split(u'\n'))
                    count += std::max<int>(1, sh.wrap(part, Cols[c] - 1, 6).size());
                lines = std::max(lines, count);
            }
            r.height = lines * lhItem() + 1;
            rows.push_back(r);
        }
        QString info = at(n.inf, "infAdic/infCpl");
        // The contingency entry comes before the note's own text, with a delimiter between them so
        // that infoLines starts a new line. All four values are filled in by one arg call, so a
        // "%1" inside the justification stays as written.
        if (at(n.inf, "ide/tpEmis") != QLatin1String("1") && !at(n.inf, "ide/dhCont").isEmpty())
            info = QStringLiteral("Entrada em contingência: %1 - %2%3%4")
                       .arg(dateTime(at(n.inf, "ide/dhCont")), at(n.inf, "ide/xJust"), set.LineDelimiter, info);
        if (set.ImprimirObsCont)
            for (const xml::Element* obs : all(node(n.inf, "infAdic"), "obsCont")) {
                const std::string* campo = obs->attribute("", "xCampo");
                info += set.LineDelimiter + (campo ? QString::fromStdString(*campo) + QStringLiteral(": ") : QString())
                        + at(obs, "xTexto");
            }
        // The floor of 10 keeps a zero or negative setting from stopping infoLines' loop from
        // getting anywhere.
        inf = infoLines(info, set.LineDelimiter, std::max(10, set.InfCplMaxCol));
        // The fisco's box holds what fits; the rest goes on with the additional data, so no
        // text is lost (the layout allows 2,000 characters).
        const QString fiscoText = at(n.inf, "infAdic/infAdFisco");
        const QStringList fisco = sh.wrap(fiscoText, FiscoWidth, 6);
        const int maxRow = std::max(1, set.InfCplMaxRow);
        // The box is infoBlockHeight less the 3 mm title. Its text starts 3 mm down, below the
        // caption, and 0.5 mm stays free at the bottom.
        const int fits = std::max(0, int((infoBlockHeight(maxRow) - 3 - 3.5) / sh.lineHeight(6)));
        fiscoBox = fisco.mid(0, fits);
        // The whole text fits its own box, so nothing is added to the additional data.
        if (fisco.size() <= fits)
            return;
        // The rest goes on from the note's text, wrapped to the box each line lands in: the
        // first sheet's while it has rows left, then the continuation sheet's column.
        QString rest = QStringLiteral("RESERVADO AO FISCO (CONTINUAÇÃO): ") + textAfter(fiscoText, fiscoBox);
        // With InfCplMaxRow 8 and 5 lines of additional data, 3 lines of the fisco's text can
        // still go on the first sheet. If the additional data fill the box already, all of it goes
        // to the wider column.
        const int onFirst = std::max(0, maxRow - int(inf.size()));
        if (onFirst > 0) {
            const QStringList first = sh.wrap(rest, infoBoxWidth(true) - 2, 6.5).mid(0, onFirst);
            inf += first;
            // The remainder is taken from the text again and not from the other wrapped lines,
            // because those were broken for the narrow box.
            rest = textAfter(rest, first);
        }
        // Here the column is 200 - 2 = 198 mm wide. These lines end up past InfCplMaxRow, so
        // paginate puts them on continuation sheets.
        inf += sh.wrap(rest, infoBoxWidth(false) - 2, 6.5);
    }

    // The additional data's box: beside the fisco's on the first sheet, the column after.
    static double infoBoxWidth(bool first) { return first ? 140 : W; }

    // The 34 mm of boxes and two rows of 8 mm that drawHeader draws. paginate and drawPage both
    // move down by this much.
    double headerHeight() const { return 34 + 16; }
    // Title 3 mm and caption 3 mm, then the lines; no lines count as one. drawInfo takes off the
    // title's 3 mm to get the height of the frame.
    double infoBlockHeight(int lines) const { return 4 + std::max(lines, 1) * lhInf() + 2; }
    // Six instalments to a row, rounded up: 6 give 11 / 6 = 1 row and 7 give 12 / 6 = 2.
    int duplicateRows() const { return int((all(node(n.inf, "cobr"), "dup").size() + 5) / 6); }
    bool showDuplicates() const { return set.ImprimirDuplicata && !all(node(n.inf, "cobr"), "dup").empty(); }
    bool homologation() const { return at(n.inf, "ide/tpAmb") == QLatin1String("2"); }
    double markHeight() const { return sh.lineHeight(30, true); }
    // Where the first sheet's additional data begin.
    double firstInfoTop() const { return Bottom - infoBlockHeight(std::max(1, set.InfCplMaxRow)); }

    static constexpr double TitleHeight = 3;
    // 3 for the title and 6 for the captions, the same steps drawItems makes before its first row.
    static constexpr double ItemsCaption = 9;  // items title and column captions
    static constexpr double MarkGap = 1;

    // The blocks between the header and the items, each a title over rows: what the first
    // sheet has no room for goes on at the top of the next sheets, before the items.
    struct Block {
        // Each entry of rows is the height in mm of a row that can't be split between sheets. draw
        // paints row number "row" with its top at y and must stay within that height, since
        // paginate counts on it.
        QString title;
        std::vector<double> rows;
        std::function<void(std::size_t row, double y)> draw;
    };

    // The order of the pushes is the order on paper. The callbacks capture this, so the object
    // must stay where it is until drawing ends.
    void buildBlocks()
    {
        // One row of 24 mm, not three of 8, so the recipient's three lines stay together on a
        // sheet.
        blocks.push_back({QStringLiteral("DESTINATÁRIO/REMETENTE"), {24}, [this](std::size_t, double y) { drawRecipient(y); }});
        // A place takes space when the setting is on and the note has the element. The pointer
        // kept by the callback is to a string literal, which lives as long as the program.
        const auto place = [this](const char* element, const QString& caption) {
            if (set.ImprimirLocalRetiradaEntrega && node(n.inf, element))
                blocks.push_back({caption, {8}, [this, element](std::size_t, double y) { drawPlace(y, element); }});
        };
        place("retirada", QStringLiteral("INFORMAÇÕES DO LOCAL DE RETIRADA"));
        place("entrega", QStringLiteral("INFORMAÇÕES DO LOCAL DE ENTREGA"));
        if (showDuplicates())
            blocks.push_back({QStringLiteral("FATURA/DUPLICATAS"), std::vector<double>(std::size_t(duplicateRows()), 9),
                              [this](std::size_t row, double y) { drawDuplicates(row, y); }});
        blocks.push_back({QStringLiteral("CÁLCULO DO IMPOSTO"), {16}, [this](std::size_t, double y) { drawTaxes(y); }});
        // The carrier's two rows, then a row per volume group (an empty one when the note has none).
        const std::size_t vols = std::max<std::size_t>(1, all(node(n.inf, "transp"), "vol").size());
        std::vector<double> carrier{16};
        carrier.insert(carrier.end(), vols, 8);
        blocks.push_back({QStringLiteral("TRANSPORTADOR/VOLUMES TRANSPORTADOS"), carrier,
                          [this](std::size_t row, double y) { drawCarrier(row, y); }});
    }

    // The rows of a block that go on one sheet.
    struct Piece {
        // Rows from up to but not including from + count, of blocks[block]. A from above zero
        // marks a continued block and changes its title.
        std::size_t block = 0, from = 0, count = 0;
    };
    // What one sheet shows, decided by paginate and only read by drawPage. items holds indexes
    // into rows, infFrom and infCount a stretch of inf. infoTop is left at 0 on the first sheet,
    // where firstInfoTop() applies.
    struct PagePlan {
        std::vector<Piece> pieces;
        bool itemsBlock = false;
        std::vector<int> items;
        int infFrom = 0, infCount = 0;
        double infoTop = 0;      // of the continued additional data
        bool markBelow = false;  // the homologation mark goes under them
    };

    // Nothing runs into the additional data: the first sheet's blocks and items stop above
    // its box, the rest goes on. In homologation every sheet keeps the mark a band clear of
    // all but the items, which may run under it.
    void paginate()
    {
        // block, row, next and infNext are cursors that go on from sheet to sheet. A sheet is
        // filled in the order blocks, items, additional data, and each part waits until the one
        // before it is done.
        const int maxRow = std::max(1, set.InfCplMaxRow);
        // Zero outside homologation. With a mark 12 mm high the reserve is 14, so on a portrait
        // continuation sheet the blocks stop by 292 - 14 = 278.
        const double reserve = homologation() ? markHeight() + 2 * MarkGap : 0;
        std::size_t block = 0, row = 0, next = 0;
        int infNext = 0;
        bool itemsDone = false;
        // The first sheet is made in any case; further ones follow while blocks, items or text are
        // left.
        for (bool firstPage = true; firstPage || block < blocks.size() || !itemsDone || infNext < inf.size();
             firstPage = false) {
            PagePlan plan;
            // 23 is the stub's start at 5 plus the 18 that drawStub moves down. A change in
            // drawStub has to be made here too.
            double y = firstPage ? 23 + headerHeight() : 5 + headerHeight();  // stub, header
            const double limit = firstPage ? firstInfoTop() : Bottom;
            // A sheet takes at least one row, so everything goes on.
            bool taken = false;
            while (block < blocks.size()) {
                const Block& b = blocks[block];
                Piece piece{block, row, 0};
                double yy = y + TitleHeight;
                // The reserve is kept clear here but not in the items' loop below, as the mark may
                // cross items. While nothing was taken, a row goes in even if it doesn't fit, or
                // the outer loop would make sheets without end.
                while (row < b.rows.size() && (yy + b.rows[row] <= limit - reserve || !taken)) {
                    yy += b.rows[row++];
                    ++piece.count;
                    taken = true;
                }
                // No row fits, so the block isn't entered and no title is left alone at the foot
                // of the sheet.
                if (piece.count == 0)
                    break;
                plan.pieces.push_back(piece);
                y = yy;
                // The block goes on at the top of the next sheet; row keeps the place.
                if (row < b.rows.size())
                    break;
                ++block;
                row = 0;
            }
            const double blocksEnd = y;
            // Items begin once the last block is finished, perhaps on the same sheet.
            if (block == blocks.size() && !itemsDone) {
                double yy = y + ItemsCaption;
                while (next < rows.size() && (yy + rows[next].height <= limit || !taken)) {
                    yy += rows[next].height;
                    plan.items.push_back(int(next++));
                    taken = true;
                }
                // A note without items still shows their block, once.
                if (!plan.items.empty() || (rows.empty() && (yy <= limit || !taken))) {
                    plan.itemsBlock = true;
                    y = yy;
                }
                // With items, done means that all were placed; without them, that the empty table
                // was shown. Otherwise its turn comes on the next sheet.
                itemsDone = next >= rows.size() && (plan.itemsBlock || !rows.empty());
            }
            if (firstPage) {
                // The first sheet's box holds InfCplMaxRow lines at most, whether or not the items
                // end on that sheet.
                plan.infCount = std::min<int>(maxRow, inf.size());
                infNext = plan.infCount;
            } else if (itemsDone && infNext < inf.size()) {
                // Below the items; when they leave the mark no band above the text, the mark
                // goes under the text if the rest of it leaves room there, else above it.
                plan.infoTop = y + 2;
                // Where the remaining lines would end, after the 6 mm of title and caption, if all
                // of them went on this sheet.
                const double end = plan.infoTop + 6 + lhInf() * double(inf.size() - infNext);
                if (plan.infoTop - blocksEnd < reserve) {
                    // The mark can go below when the space after the text takes it with its gaps.
                    // If not, the text moves down to leave that band between the blocks and
                    // itself.
                    plan.markBelow = Bottom - end >= reserve;
                    if (!plan.markBelow)
                        plan.infoTop = blocksEnd + reserve;
                }
                // Whole lines that fit. With infoTop at 200, Bottom at 292 and lines of 3 mm, (292
                // - 200 - 6) / 3 gives 28. At zero or less the text waits for the next sheet.
                const int fit = int((Bottom - plan.infoTop - 6) / lhInf());
                if (fit > 0) {
                    plan.infFrom = infNext;
                    plan.infCount = std::min<int>(fit, inf.size() - infNext);
                    infNext += plan.infCount;
                }
            }
            pages.push_back(plan);
        }
    }

    // Draws the same 50 mm on each sheet; only the sheet number differs. Columns are 80 mm for the
    // issuer, 32 for the DANFE box and 88 for the key.
    void drawHeader(double y, std::size_t page)
    {
        const xml::Element* issuer = node(n.inf, "emit");
        const xml::Element* ender = node(issuer, "enderEmit");
        // Issuer.
        sh.frame(X0, y, 80, 34);
        double ty = y + 1;
        QRectF logoBox(X0 + 1, y + 1, 22, 22);
        // A missing or wrong path simply means no logo, and the issuer's text then takes the whole
        // 78 mm in place of 55.
        const bool logo = QFileInfo(set.LogotipoEmitente).isFile();
        if (logo)
            sh.logo(set.LogotipoEmitente, logoBox);
        const double tx = logo ? X0 + 24 : X0 + 1;
        const double tw = logo ? 55 : 78;
        // text() gives back the height it used, so a long name that wraps pushes the address lines
        // down.
        ty += sh.text(tx, ty, tw, at(issuer, "xNome"), 8, true, HAlign::Center);
        ty += sh.text(tx, ty, tw,
                      at(ender, "xLgr") + QStringLiteral(", ") + at(ender, "nro")
                          + (at(ender, "xCpl").isEmpty() ? QString() : QStringLiteral(" - ") + at(ender, "xCpl")),
                      6.5, false, HAlign::Center);
        ty += sh.text(tx, ty, tw, at(ender, "xBairro") + QStringLiteral(" - CEP: ") + cep(at(ender, "CEP")), 6.5,
                      false, HAlign::Center);
        ty += sh.text(tx, ty, tw, at(ender, "xMun") + QStringLiteral(" - ") + at(ender, "UF"), 6.5, false,
                      HAlign::Center);
        if (!at(ender, "fone").isEmpty())
            sh.text(tx, ty, tw, QStringLiteral("Fone: ") + at(ender, "fone"), 6.5, false, HAlign::Center);
        // DANFE.
        const double dx = X0 + 80;
        sh.frame(dx, y, 32, 34);
        double dy = y + 1;
        dy += sh.text(dx, dy, 32, QStringLiteral("DANFE"), 11, true, HAlign::Center);
        dy += sh.text(dx + 1, dy, 30, QStringLiteral("DOCUMENTO AUXILIAR DA NOTA FISCAL ELETRÔNICA"), 5.5, false,
                      HAlign::Center);
        // The box sits beside the two lines it explains, under the caption above them.
        const double entrada = dy + 1;
        dy += sh.text(dx + 2, entrada, 20, QStringLiteral("0 - ENTRADA\n1 - SAÍDA"), 6);
        // At least 5 mm high, so the large digit has room even if the two lines beside it are
        // lower.
        const double caixa = std::max(5.0, dy - entrada);
        sh.frame(dx + 23, entrada, 6, caixa);
        sh.text(dx + 23, entrada + (caixa - sh.lineHeight(9, true)) / 2, 6, at(n.inf, "ide/tpNF"), 9, true, HAlign::Center);
        dy += 1;
        dy += sh.text(dx, dy, 32, QStringLiteral("Nº ") + numberDots(at(n.inf, "ide/nNF")), 8, true, HAlign::Center);
        dy += sh.text(dx, dy, 32, QStringLiteral("SÉRIE ") + at(n.inf, "ide/serie").rightJustified(3, u'0'), 8, true,
                      HAlign::Center);
        // The total is known because paginate ran before the first page was drawn.
        sh.text(dx, dy, 32, QStringLiteral("FOLHA %1/%2").arg(page + 1).arg(pages.size()), 7, false, HAlign::Center);
        // Key.
        const double kx = X0 + 112;
        const double kw = W - 112;
        sh.frame(kx, y, kw, 14);
        sh.barcode(report::BarCodeType::Code128C, n.key, QRectF(kx + 3, y + 1.5, kw - 6, 11), QStringLiteral("chave"));
        sh.field(kx, y + 14, kw, 8, QStringLiteral("CHAVE DE ACESSO"), keyGroups(n.key), HAlign::Center, 6.5, true);
        sh.frame(kx, y + 22, kw, 12);
        QString consult = QStringLiteral(
            "Consulta de autenticidade no portal nacional da NF-e www.nfe.fazenda.gov.br/portal ou no site da Sefaz Autorizadora");
        // Any emission form but the normal one replaces the portal's sentence by the configured
        // one.
        if (at(n.inf, "ide/tpEmis") != QLatin1String("1"))
            consult = set.FraseContingencia;
        const bool fsda = isFsda(n.inf);
        if (fsda) {
            // On security paper the note's data go in a second bar code, the sentence below it.
            const QString data = contingencyData(n.inf);
            // Fewer digits than the key's, so wider bars: the margins keep the reader's quiet zone.
            sh.barcode(codeFor(data), data, QRectF(kx + 6, y + 22.5, kw - 12, 7.5), QStringLiteral("contingencia"));
            sh.text(kx + 1, y + 30.3, kw - 2, consult, 5, false, HAlign::Center);
        } else {
            sh.text(kx + 1, y + 23, kw - 2, consult, 7, false, HAlign::Center);
        }
        // Nature and protocol (the FS-DA note's data), registrations.
        y += 34;
        sh.field(X0, y, 112, 8, QStringLiteral("NATUREZA DA OPERAÇÃO"), at(n.inf, "ide/natOp"));
        // The FS-DA note shows here the characters of its second bar code, so they can be typed in
        // if the bars can't be read.
        if (fsda)
            sh.field(X0 + 112, y, W - 112, 8, QStringLiteral("DADOS DA NF-e"), groupsOfFour(contingencyData(n.inf)),
                     HAlign::Center, 7.5);
        else
            sh.field(X0 + 112, y, W - 112, 8, QStringLiteral("PROTOCOLO DE AUTORIZAÇÃO DE USO"), protocolText(n.prot),
                     HAlign::Center);
        y += 8;
        sh.field(X0, y, 66, 8, QStringLiteral("INSCRIÇÃO ESTADUAL"), at(issuer, "IE"));
        sh.field(X0 + 66, y, 67, 8, QStringLiteral("INSCRIÇÃO ESTADUAL DO SUBST. TRIBUT."), at(issuer, "IEST"));
        sh.field(X0 + 133, y, W - 133, 8, QStringLiteral("CNPJ"), cnpjCpf(at(issuer, "CNPJ") + at(issuer, "CPF")));
    }

    // Draws 16 mm of boxes and returns a position 2 mm below them, 18 in all. paginate's
    // first-sheet start of 23 relies on it.
    double drawStub(double y)
    {
        sh.frame(X0, y, 160, 8);
        sh.text(X0 + 1, y + 0.5, 158,
                QStringLiteral("RECEBEMOS DE %1 OS PRODUTOS E/OU SERVIÇOS CONSTANTES DA NOTA FISCAL ELETRÔNICA INDICADA "
                               "AO LADO. EMISSÃO: %2 VALOR TOTAL: R$ %3 DESTINATÁRIO: %4")
                    .arg(at(n.inf, "emit/xNome"), dateTime(at(n.inf, "ide/dhEmi"), false),
                         money(at(n.inf, "total/ICMSTot/vNF")), at(n.inf, "dest/xNome")),
                5.5);
        sh.field(X0, y + 8, 40, 8, QStringLiteral("DATA DE RECEBIMENTO"), QString());
        sh.field(X0 + 40, y + 8, 120, 8, QStringLiteral("IDENTIFICAÇÃO E ASSINATURA DO RECEBEDOR"), QString());
        sh.frame(X0 + 160, y, W - 160, 16);
        sh.text(X0 + 160, y + 1, W - 160, QStringLiteral("NF-e"), 10, true, HAlign::Center);
        sh.text(X0 + 160, y + 6, W - 160,
                QStringLiteral("Nº %1\nSÉRIE %2").arg(numberDots(at(n.inf, "ide/nNF")), at(n.inf, "ide/serie")), 8, true,
                HAlign::Center);
        return y + 18;
    }

    // Three lines of 8 mm, the 24 given to this block in buildBlocks.
    void drawRecipient(double y)
    {
        const xml::Element* dest = node(n.inf, "dest");
        const xml::Element* ender = node(dest, "enderDest");
        sh.field(X0, y, 120, 8, QStringLiteral("NOME/RAZÃO SOCIAL"), at(dest, "xNome"));
        // CNPJ, CPF and foreign identification exclude one another, so joining them prints the one
        // present without testing which it is.
        sh.field(X0 + 120, y, 50, 8, QStringLiteral("CNPJ/CPF"),
                 cnpjCpf(at(dest, "CNPJ") + at(dest, "CPF")) + at(dest, "idEstrangeiro"));
        sh.field(X0 + 170, y, 30, 8, QStringLiteral("DATA DA EMISSÃO"), dateTime(at(n.inf, "ide/dhEmi"), false));
        y += 8;
        sh.field(X0, y, 100, 8, QStringLiteral("ENDEREÇO"),
                 at(ender, "xLgr") + QStringLiteral(", ") + at(ender, "nro")
                     + (at(ender, "xCpl").isEmpty() ? QString() : QStringLiteral(" - ") + at(ender, "xCpl")));
        sh.field(X0 + 100, y, 45, 8, QStringLiteral("BAIRRO/DISTRITO"), at(ender, "xBairro"));
        sh.field(X0 + 145, y, 25, 8, QStringLiteral("CEP"), cep(at(ender, "CEP")));
        sh.field(X0 + 170, y, 30, 8, QStringLiteral("DATA DA SAÍDA/ENTRADA"),
                 dateTime(at(n.inf, "ide/dhSaiEnt"), false));
        y += 8;
        sh.field(X0, y, 80, 8, QStringLiteral("MUNICÍPIO"), at(ender, "xMun"));
        sh.field(X0 + 80, y, 35, 8, QStringLiteral("FONE/FAX"), at(ender, "fone"));
        sh.field(X0 + 115, y, 10, 8, QStringLiteral("UF"), at(ender, "UF"));
        sh.field(X0 + 125, y, 45, 8, QStringLiteral("INSCRIÇÃO ESTADUAL"), at(dest, "IE"));
        // The time part of the date: "2024-05-17T14:30:00-03:00" gives "14:30:00". Without a date
        // the field is blank.
        sh.field(X0 + 170, y, 30, 8, QStringLiteral("HORA DA SAÍDA/ENTRADA"),
                 at(n.inf, "ide/dhSaiEnt").mid(11, 8));
    }

    void drawPlace(double y, const char* element)
    {
        const xml::Element* p = node(n.inf, element);
        sh.field(X0, y, 45, 8, QStringLiteral("CNPJ/CPF"), cnpjCpf(at(p, "CNPJ") + at(p, "CPF")));
        sh.field(X0 + 45, y, 155, 8, QStringLiteral("ENDEREÇO"),
                 QStringLiteral("%1, %2 - %3 - %4 - %5")
                     .arg(at(p, "xLgr"), at(p, "nro"), at(p, "xBairro"), at(p, "xMun"), at(p, "UF")));
    }

    // A row of six instalments.
    void drawDuplicates(std::size_t row, double y)
    {
        // Row 1 of a note with 8 instalments draws numbers 6 and 7, at columns 0 and 1; min stops
        // the loop at the last one, and the other places stay blank.
        const auto dups = all(node(n.inf, "cobr"), "dup");
        const double w = W / 6;
        for (std::size_t i = row * 6; i < std::min(dups.size(), row * 6 + 6); ++i) {
            const double x = X0 + double(i % 6) * w;
            sh.field(x, y, w, 9, QStringLiteral("Nº ") + at(dups[i], "nDup"),
                     QStringLiteral("Venc. %1\nR$ %2")
                         .arg(dateTime(at(dups[i], "dVenc"), false), money(at(dups[i], "vDup"))),
                     HAlign::Left, 6.5);
        }
    }

    // Two lines of 8 mm, the 16 set in buildBlocks: six fields of W / 6, then seven of W / 7 with
    // the note's total in bold. To add a field, change the table, the divisor and the loop's bound
    // together.
    void drawTaxes(double y)
    {
        const xml::Element* t = node(n.inf, "total/ICMSTot");
        const struct {
            const char* caption;
            const char* tag;
        } first[] = {{"BASE DE CÁLC. DO ICMS", "vBC"},   {"VALOR DO ICMS", "vICMS"},
                     {"BASE DE CÁLC. ICMS S.T.", "vBCST"}, {"VALOR DO ICMS SUBST.", "vST"},
                     {"V. TOTAL PIS", "vPIS"},            {"V. TOTAL PRODUTOS", "vProd"}},
          second[] = {{"VALOR DO FRETE", "vFrete"}, {"VALOR DO SEGURO", "vSeg"}, {"DESCONTO", "vDesc"},
                      {"OUTRAS DESPESAS", "vOutro"}, {"VALOR TOTAL IPI", "vIPI"}, {"V. TOTAL COFINS", "vCOFINS"},
                      {"V. TOTAL DA NOTA", "vNF"}};
        double w = W / 6;
        for (int i = 0; i < 6; ++i)
            sh.field(X0 + i * w, y, w, 8, QString::fromUtf8(first[i].caption), money(at(t, first[i].tag)),
                     HAlign::Right);
        y += 8;
        w = W / 7;
        for (int i = 0; i < 7; ++i)
            sh.field(X0 + i * w, y, w, 8, QString::fromUtf8(second[i].caption), money(at(t, second[i].tag)),
                     HAlign::Right, 8, i == 6);
    }

    // Row 0 the carrier, then a row per volume group.
    void drawCarrier(std::size_t row, double y)
    {
        const xml::Element* tr = node(n.inf, "transp");
        // Volume rows are numbered from 1, so row 1 is vols[0].
        if (row > 0) {
            const std::vector<const xml::Element*> vols = all(tr, "vol");
            // A note without volumes still has one row here, and then vol is null: the captions
            // are printed over empty fields.
            const xml::Element* vol = row - 1 < vols.size() ? vols[row - 1] : nullptr;
            const double w = W / 6;
            const char* const captions[] = {"QUANTIDADE", "ESPÉCIE", "MARCA", "NUMERAÇÃO", "PESO BRUTO", "PESO LÍQUIDO"};
            const QString values[] = {at(vol, "qVol"),  at(vol, "esp"),           at(vol, "marca"),
                                      at(vol, "nVol"), money(at(vol, "pesoB"), 3), money(at(vol, "pesoL"), 3)};
            for (int i = 0; i < 6; ++i)
                sh.field(X0 + i * w, y, w, 8, QString::fromUtf8(captions[i]), values[i],
                         i >= 4 ? HAlign::Right : HAlign::Left);
            return;
        }
        const xml::Element* tp = node(tr, "transporta");
        static const char* const modes[] = {"0-Por conta do Rem", "1-Por conta do Dest", "2-Por conta de Terceiros",
                                            "3-Próprio por conta do Rem", "4-Próprio por conta do Dest", "", "", "", "",
                                            "9-Sem Ocorrência de Transporte"};
        // The code is the index into modes. 5 to 8 have empty texts to keep 9 in its place, and a
        // number outside 0 to 9 prints nothing.
        const int mod = at(tr, "modFrete").toInt();
        sh.field(X0, y, 75, 8, QStringLiteral("NOME/RAZÃO SOCIAL"), at(tp, "xNome"));
        sh.field(X0 + 75, y, 35, 8, QStringLiteral("FRETE"),
                 mod >= 0 && mod <= 9 ? QString::fromUtf8(modes[mod]) : QString(), HAlign::Left, 6.5);
        sh.field(X0 + 110, y, 20, 8, QStringLiteral("CÓDIGO ANTT"), at(tr, "veicTransp/RNTC"));
        sh.field(X0 + 130, y, 22, 8, QStringLiteral("PLACA DO VEÍCULO"), at(tr, "veicTransp/placa"));
        sh.field(X0 + 152, y, 8, 8, QStringLiteral("UF"), at(tr, "veicTransp/UF"));
        sh.field(X0 + 160, y, 40, 8, QStringLiteral("CNPJ/CPF"), cnpjCpf(at(tp, "CNPJ") + at(tp, "CPF")));
        y += 8;
        sh.field(X0, y, 110, 8, QStringLiteral("ENDEREÇO"), at(tp, "xEnder"));
        sh.field(X0 + 110, y, 42, 8, QStringLiteral("MUNICÍPIO"), at(tp, "xMun"));
        sh.field(X0 + 152, y, 8, 8, QStringLiteral("UF"), at(tp, "UF"));
        sh.field(X0 + 160, y, 40, 8, QStringLiteral("INSCRIÇÃO ESTADUAL"), at(tp, "IE"));
        (void)set.ImprimirVolume;
    }

    // Draws the table for the given indexes into rows and returns where it ends. An empty list
    // gives title, captions and an empty frame.
    double drawItems(double y, const std::vector<int>& items)
    {
        sh.title(X0, y, QStringLiteral("DADOS DOS PRODUTOS/SERVIÇOS"));
        y += 3;
        double x = X0;
        for (int c = 0; c < 14; ++c) {
            sh.frame(x, y, Cols[c], 6);
            sh.text(x + 0.3, y + 0.5, Cols[c] - 0.6, QString::fromUtf8(ColCaptions[c]), 4.5, false, HAlign::Center);
            x += Cols[c];
        }
        y += 6;
        const double top = y;
        for (int i : items) {
            const ItemRow& r = rows[std::size_t(i)];
            x = X0;
            for (int c = 0; c < 14; ++c) {
                // Cells 6 and up are the amounts and are set to the right. The width less 1 mm is
                // the one buildRows wrapped to.
                sh.text(x + 0.5, y + 0.5, Cols[c] - 1, r.cells[c], 6, false, c >= 6 ? HAlign::Right : HAlign::Left);
                x += Cols[c];
            }
            y += r.height;
            sh.line(X0, y, X0 + W, y);
        }
        x = X0;
        // The columns' frames come last because their height is known once the rows are drawn; a
        // row's own line is drawn below it in the loop.
        for (int c = 0; c < 14; ++c) {
            sh.frame(x, top, Cols[c], y - top);
            x += Cols[c];
        }
        return y;
    }

    void drawInfo(double y, const PagePlan& plan, bool first)
    {
        const QStringList lines = inf.mid(plan.infFrom, plan.infCount);
        // On the first sheet the frame has the fixed height set by InfCplMaxRow; on a continuation
        // sheet it is as high as its lines. Both leave out the title's 3 mm.
        const double h = first ? infoBlockHeight(std::max(1, set.InfCplMaxRow)) - 3 : infoBlockHeight(lines.size()) - 3;
        sh.title(X0, y, first ? QStringLiteral("DADOS ADICIONAIS") : QStringLiteral("DADOS ADICIONAIS (CONTINUAÇÃO)"));
        y += 3;
        // The fisco's box is the first sheet's; on a continuation sheet the text has the column.
        const double boxWidth = infoBoxWidth(first);
        sh.frame(X0, y, boxWidth, h);
        sh.text(X0 + 1, y + 0.5, boxWidth - 2, QStringLiteral("INFORMAÇÕES COMPLEMENTARES"), 5);
        // The lines go in as one item, broken as paginate counted them and with lhInf as line
        // height, so the text takes exactly the space planned.
        report::PageItem item;
        item.kind = report::PageItem::Text;
        item.font = sh.font(6.5);
        item.lineHeight = lhInf();
        item.rect = QRectF(X0 + 1, y + 3, boxWidth - 2, lhInf() * double(lines.size()));
        item.text = lines.join(u'\n');
        item.name = QStringLiteral("infCpl");
        sh.page().items.push_back(item);
        if (!first)
            return;
        sh.frame(X0 + 140, y, W - 140, h);
        sh.text(X0 + 141, y + 0.5, W - 142, QStringLiteral("RESERVADO AO FISCO"), 5);
        sh.text(X0 + 141, y + 3, FiscoWidth, fiscoBox.join(u'\n'), 6);
    }

    // Repeats paginate's steps with the same heights: stub on the first sheet, header, blocks,
    // items. If y moves differently here, the text may run into what was planned below it.
    void drawPage(std::size_t p)
    {
        const PagePlan& plan = pages[p];
        double y = 5;
        if (p == 0)
            y = drawStub(y);
        drawHeader(y, p);
        y += headerHeight();
        for (const Piece& piece : plan.pieces) {
            const Block& b = blocks[piece.block];
            sh.title(X0, y, piece.from == 0 ? b.title : b.title + QStringLiteral(" (CONTINUAÇÃO)"));
            y += TitleHeight;
            for (std::size_t r = piece.from; r < piece.from + piece.count; ++r) {
                b.draw(r, y);
                y += b.rows[r];
            }
        }
        const double blocksEnd = y;
        if (plan.itemsBlock)
            y = drawItems(y, plan.items);
        // Without additional data on a continuation sheet, the mark may use the space down to
        // Bottom.
        const double infoTop = p == 0 ? firstInfoTop() : plan.infCount > 0 ? plan.infoTop : Bottom;
        if (homologation()) {
            // Below the items when there is room, else across them; never on the blocks
            // above them nor on the additional data.
            double from = blocksEnd, to = infoTop;
            // The mark goes under the text: the band starts where the last line ends, and y moves
            // there too, because the choice below is made from it.
            if (plan.markBelow) {
                from = y = infoTop + 6 + lhInf() * double(plan.infCount);
                to = Bottom;
            }
            // With 50 mm or more left, the mark keeps to the lower part of the sheet. For Bottom
            // 292 and y 150, 160 is under 242, so it takes the larger of 160 and 190. On a fuller
            // sheet it starts 20 mm below the upper limit, across the items.
            const double mark = y + 10 < Bottom - 50 ? std::max(y + 10, Bottom - 102) : from + 20;
            // Held between the two limits with a gap on each side. The outer max makes the upper
            // limit win if the band is too narrow.
            sh.watermark(set.FraseHomologacao, std::max(from + MarkGap, std::min(mark, to - MarkGap - markHeight())));
        }
        if (p == 0)
            drawInfo(infoTop, plan, true);
        else if (plan.infCount > 0)
            drawInfo(infoTop, plan, false);
    }

    // References to the caller's objects; danfe() creates and draws this object in one statement,
    // while all three are alive.
    Sheet& sh;
    const Note& n;
    const DanfeSettings& set;
    const double Bottom;   // where the sheet's last block ends
    const double stretch;  // of the column across the paper
    // Filled by buildRows, one per det in the note's order; paginate refers to them by index, so
    // they must not be reordered afterwards.
    std::vector<ItemRow> rows;
    std::vector<Block> blocks;
    // Additional data already broken into lines, followed by what the fisco's box could not hold.
    // The page plans point into this list by position.
    QStringList inf;
    QStringList fiscoBox;  // the lines of infAdFisco that fit the first sheet's box
    // Complete before drawing starts; its size is the total printed in each header.
    std::vector<PagePlan> pages;
};

// The simplified DANFE: one A5 sheet per note with what identifies it (key and its bar
// code, protocol or the FS-DA data, number, parties, total), no items.
void simplified(Sheet& sh, const Note& n, const DanfeSettings& set, double width)
{
    // The sheet's width less the two margins: 138 mm in portrait, 200 in landscape. Nothing is
    // stretched here, as the fields are sized from w.
    const double w = width - 2 * X0;
    double y = 5;
    y += sh.text(X0, y, w, QStringLiteral("DANFE SIMPLIFICADO"), 11, true, HAlign::Center);
    y += sh.text(X0, y, w, QStringLiteral("DOCUMENTO AUXILIAR DA NOTA FISCAL ELETRÔNICA"), 6, false, HAlign::Center) + 1;
    // The bar codes keep the DANFE's width, centred, so their bars and quiet zones are as there.
    sh.frame(X0, y, w, 14);
    sh.barcode(report::BarCodeType::Code128C, n.key, QRectF(X0 + (w - 82) / 2, y + 1.5, 82, 11), QStringLiteral("chave"));
    y += 14;
    sh.field(X0, y, w, 8, QStringLiteral("CHAVE DE ACESSO"), keyGroups(n.key), HAlign::Center, 7, true);
    y += 8;
    if (isFsda(n.inf)) {
        const QString data = contingencyData(n.inf);
        sh.frame(X0, y, w, 11);
        sh.barcode(codeFor(data), data, QRectF(X0 + (w - 76) / 2, y + 1.5, 76, 8), QStringLiteral("contingencia"));
        y += 11;
        sh.field(X0, y, w, 8, QStringLiteral("DADOS DA NF-e"), groupsOfFour(data), HAlign::Center, 7, true);
    } else {
        sh.field(X0, y, w, 8, QStringLiteral("PROTOCOLO DE AUTORIZAÇÃO DE USO"), protocolText(n.prot), HAlign::Center);
    }
    y += 8;
    const double q = w / 4;
    sh.field(X0, y, q, 8, QStringLiteral("0 - ENTRADA / 1 - SAÍDA"), at(n.inf, "ide/tpNF"), HAlign::Center);
    sh.field(X0 + q, y, q, 8, QStringLiteral("NÚMERO"), numberDots(at(n.inf, "ide/nNF")), HAlign::Center);
    sh.field(X0 + 2 * q, y, q, 8, QStringLiteral("SÉRIE"), at(n.inf, "ide/serie").rightJustified(3, u'0'), HAlign::Center);
    sh.field(X0 + 3 * q, y, q, 8, QStringLiteral("DATA DA EMISSÃO"), dateTime(at(n.inf, "ide/dhEmi"), false),
             HAlign::Center);
    y += 8;
    // Draws one party and moves y by 3 + 8 + 9 = 20 mm, the last step leaving 1 mm before what
    // follows. y is captured by reference, so the order of the calls is the order on paper.
    const auto party = [&](const char* title, const char* path, const char* address) {
        const xml::Element* p = node(n.inf, path);
        sh.title(X0, y, QString::fromUtf8(title));
        y += 3;
        sh.field(X0, y, w, 8, QStringLiteral("NOME/RAZÃO SOCIAL"), at(p, "xNome"));
        y += 8;
        sh.field(X0, y, w * 0.45, 8, QStringLiteral("CNPJ/CPF"),
                 cnpjCpf(at(p, "CNPJ") + at(p, "CPF")) + at(p, "idEstrangeiro"));
        sh.field(X0 + w * 0.45, y, w * 0.4, 8, QStringLiteral("INSCRIÇÃO ESTADUAL"), at(p, "IE"));
        sh.field(X0 + w * 0.85, y, w * 0.15, 8, QStringLiteral("UF"), at(node(p, address), "UF"), HAlign::Center);
        y += 9;
    };
    party("EMITENTE", "emit", "enderEmit");
    party("DESTINATÁRIO", "dest", "enderDest");
    sh.field(X0, y, w, 9, QStringLiteral("VALOR TOTAL DA NOTA"), QStringLiteral("R$ ") + money(at(n.inf, "total/ICMSTot/vNF")),
             HAlign::Right, 10, true);
    y += 10;
    if (at(n.inf, "ide/tpEmis") != QLatin1String("1"))
        y += sh.text(X0, y, w, set.FraseContingencia, 7, true, HAlign::Center);
    if (at(n.inf, "ide/tpAmb") == QLatin1String("2"))
        sh.watermark(set.FraseHomologacao, y + 4);
}

report::Document danfe(const QString& xml, const DanfeSettings& set, const Model& model)
{
    // Must stay in scope until the drawing is done, as the notes point into it.
    const xml::Document doc = parseXml(xml, QStringLiteral("da NF-e"));
    const std::vector<Note> notes = notesOf(doc, QStringLiteral("55"));
    const QSizeF paper = model.simplified ? (model.landscape ? QSizeF(210, 148) : QSizeF(148, 210))
                                          : (model.landscape ? QSizeF(297, 210) : QSizeF(210, 297));
    // The document is named after the first note's key, also when the batch holds several.
    Sheet sheet(QStringLiteral("DANFE ") + notes.front().key, paper);
    // The first page has to be empty here, or Danfe::draw would begin a new sheet and leave this
    // one in front.
    sheet.page().items.clear();
    bool first = true;
    for (const Note& n : notes) {
        // Each note starts on its own sheet. The new page is empty, so Danfe::draw doesn't add
        // another.
        if (!first)
            sheet.newPage();
        first = false;
        if (model.simplified)
            simplified(sheet, n, set, paper.width());
        else
            Danfe(sheet, n, set, model.landscape).draw();
    }
    return sheet.document();
}

// The 80 mm slip: one long page as high as its contents.
report::Document danfce(const QString& xml, const DanfceSettings& set)
{
    const xml::Document doc = parseXml(xml, QStringLiteral("da NFC-e"));
    const std::vector<Note> notes = notesOf(doc, QStringLiteral("65"));
    // The slip shows one note, the first; notesOf has thrown already if there is none.
    const Note& n = notes.front();
    constexpr double Width = 80, X = 3, TW = 74;
    // 2000 mm is a working height so that nothing breaks onto a second page; the page is cut to
    // its contents at the end.
    Sheet sh(QStringLiteral("DANFCE ") + n.key, QSizeF(Width, 2000));
    double y = 3;
    const auto centre = [&](const QString& t, double pts = 7, bool bold = false) {
        y += sh.text(X, y, TW, t, pts, bold, HAlign::Center);
    };
    const xml::Element* issuer = node(n.inf, "emit");
    const xml::Element* ender = node(issuer, "enderEmit");
    if (QFileInfo(set.LogotipoEmitente).isFile()) {
        sh.logo(set.LogotipoEmitente, QRectF(X + 27, y, 20, 14));
        y += 15;
    }
    centre(at(issuer, "xNome"), 8, true);
    centre(QStringLiteral("CNPJ: %1  IE: %2").arg(cnpjCpf(at(issuer, "CNPJ")), at(issuer, "IE")));
    centre(QStringLiteral("%1, %2, %3, %4 - %5")
               .arg(at(ender, "xLgr"), at(ender, "nro"), at(ender, "xBairro"), at(ender, "xMun"), at(ender, "UF")));
    y += 1;
    centre(QStringLiteral("Documento Auxiliar da Nota Fiscal de Consumidor Eletrônica"), 7, true);
    if (at(n.inf, "ide/tpAmb") == QLatin1String("2"))
        centre(set.FraseHomologacao, 7, true);
    y += 1;
    sh.line(X, y, X + TW, y);
    y += 1;
    const auto row = [&](const QString& left, const QString& right, double pts = 6.5, bool bold = false) {
        // The left text wraps within 52 mm and the right one has 22. The row moves down by the
        // left text's height, or by a full line when that is less.
        const double h = sh.text(X, y, TW - 22, left, pts, bold);
        sh.text(X + TW - 22, y, 22, right, pts, bold, HAlign::Right);
        y += std::max(h, sh.lineHeight(pts, bold));
    };
    row(QStringLiteral("CÓDIGO DESCRIÇÃO QTDE UN VL UNIT"), QStringLiteral("VL TOTAL"), 6, true);
    const auto dets = all(n.inf, "det");
    for (const xml::Element* det : dets) {
        const xml::Element* prod = det->childNamed("prod");
        row(QStringLiteral("%1 %2 %3 %4 x %5")
                .arg(at(prod, "cProd"), at(prod, "xProd"), money(at(prod, "qCom"), 3), at(prod, "uCom"),
                     money(at(prod, "vUnCom"))),
            money(at(prod, "vProd")));
    }
    sh.line(X, y, X + TW, y);
    y += 1;
    const xml::Element* tot = node(n.inf, "total/ICMSTot");
    // Counts the note's item lines, not the quantities sold: 3 units of one product count as 1.
    row(QStringLiteral("QTD. TOTAL DE ITENS"), QString::number(dets.size()));
    row(QStringLiteral("VALOR TOTAL R$"), money(at(tot, "vProd")));
    if (!at(tot, "vDesc").isEmpty() && at(tot, "vDesc").toDouble() != 0)
        row(QStringLiteral("DESCONTOS R$"), money(at(tot, "vDesc")));
    row(QStringLiteral("VALOR A PAGAR R$"), money(at(tot, "vNF")), 7, true);
    row(QStringLiteral("FORMA DE PAGAMENTO"), QStringLiteral("VALOR PAGO R$"), 6, true);
    static const QMap<QString, QString> kinds{
        {QStringLiteral("01"), QStringLiteral("Dinheiro")},          {QStringLiteral("02"), QStringLiteral("Cheque")},
        {QStringLiteral("03"), QStringLiteral("Cartão de Crédito")}, {QStringLiteral("04"), QStringLiteral("Cartão de Débito")},
        {QStringLiteral("05"), QStringLiteral("Crédito Loja")},      {QStringLiteral("15"), QStringLiteral("Boleto Bancário")},
        {QStringLiteral("17"), QStringLiteral("PIX")},               {QStringLiteral("99"), QStringLiteral("Outros")}};
    // A payment code that isn't in the table is printed as the code itself, so no payment is left
    // without a name.
    for (const xml::Element* det : all(node(n.inf, "pag"), "detPag"))
        row(kinds.value(at(det, "tPag"), at(det, "tPag")), money(at(det, "vPag")));
    if (!at(n.inf, "pag/vTroco").isEmpty())
        row(QStringLiteral("Troco R$"), money(at(n.inf, "pag/vTroco")));
    sh.line(X, y, X + TW, y);
    y += 1;
    if (at(n.inf, "ide/tpEmis") != QLatin1String("1"))
        centre(set.FraseContingencia, 7, true);
    centre(QStringLiteral("Consulte pela Chave de Acesso em"), 6.5, true);
    centre(at(n.supl, "urlChave"), 6.5);
    centre(keyGroups(n.key), 6);
    y += 1;
    const xml::Element* dest = node(n.inf, "dest");
    // One of the three at most is filled in. When all are missing the buyer is printed as not
    // identified, which this document allows.
    const QString doc2 = at(dest, "CNPJ") + at(dest, "CPF") + at(dest, "idEstrangeiro");
    centre(doc2.isEmpty() ? QStringLiteral("CONSUMIDOR NÃO IDENTIFICADO")
                          : QStringLiteral("CONSUMIDOR - CNPJ/CPF %1 %2").arg(cnpjCpf(doc2), at(dest, "xNome")),
           6.5, true);
    centre(QStringLiteral("NFC-e nº %1 Série %2 %3")
               .arg(at(n.inf, "ide/nNF").rightJustified(9, u'0'), at(n.inf, "ide/serie").rightJustified(3, u'0'),
                    dateTime(at(n.inf, "ide/dhEmi"))),
           6.5, true);
    if (n.prot) {
        centre(QStringLiteral("Protocolo de autorização: ") + at(n.prot, "nProt"), 6.5);
        centre(QStringLiteral("Data de autorização: ") + dateTime(at(n.prot, "dhRecbto")), 6.5);
    }
    // A slip without its QR code is refused in any emission form. The exception leaves before the
    // document is returned, so nothing is written or printed.
    const QString qr = at(n.supl, "qrCode");
    if (qr.isEmpty())
        throw KitError(QStringLiteral("NFC-e sem QR Code (infNFeSupl/qrCode)."));
    sh.barcode(report::BarCodeType::QrCode, qr, QRectF(X + 17, y + 1, 40, 40), QStringLiteral("qrcode"));
    y += 43;
    // The bar character in the text stands for a line break here; the LineDelimiter setting
    // belongs to the A4 sheet.
    if (!at(n.inf, "infAdic/infCpl").isEmpty())
        y += sh.text(X, y, TW, at(n.inf, "infAdic/infCpl").replace(u'|', u'\n'), 6);
    if (!at(n.inf, "total/ICMSTot/vTotTrib").isEmpty() && at(n.inf, "total/ICMSTot/vTotTrib").toDouble() > 0)
        y += sh.text(X, y, TW,
                     QStringLiteral("Tributos Totais Incidentes (Lei Federal 12.741/2012): R$ ")
                         + money(at(n.inf, "total/ICMSTot/vTotTrib")),
                     6);
    report::Document d = sh.document();
    // Cuts the page to the last content plus 5 mm. sheet's own copy isn't touched, so this has to
    // be done on the document that is returned.
    d.pages.front().size = QSizeF(Width, y + 5);
    return d;
}

} // namespace

void KitComponent::sendMail(const QStringList& files) const
{
    // Stays empty unless DiagnosticMode is on and m_log is set, and the folder is made only then.
    QString log;
    if (DiagnosticMode && m_log) {
        QDir().mkpath(DiretorioLog());
        log = DiretorioLog() + QStringLiteral("email.log");
    }
    // The namespace is needed: inside this class the plain name finds the member function itself.
    out::sendMail(EmailSettings, files, log);
}

void KitNFe::ExportarDanfe(const QString& aNumLote, const QString& aLoteNotas, const QString& aArquivoModelo,
                           int aFormato, const QString& aExportarParaArquivo, bool aCnpjDeTerceiro)
{
    (void)aNumLote;
    (void)aCnpjDeTerceiro;
    // The format is looked at before the XML is parsed or drawn.
    requirePdfFormat(aFormato);
    // The template's name is used to choose paper, orientation and the simplified form; the
    // drawing itself is done in code.
    writePdf(danfe(aLoteNotas, DanfeSettings, modelOf(aArquivoModelo)), aExportarParaArquivo);
}

void KitNFe::ImprimirDanfe(const QString& aNumLote, const QString& aLoteNotas, const QString& aNomeImpressora,
                           const QString& aArquivoModelo)
{
    (void)aNumLote;
    // The same drawing as the export, sent to the printer with the number of copies from the
    // settings.
    print(danfe(aLoteNotas, DanfeSettings, modelOf(aArquivoModelo)), aNomeImpressora, DanfeSettings.QtdeCopias);
}

void KitNFe::EnviarNotaDestinatarioAnexos(const QString& aArquivoPDF, const QString& aArquivoXML,
                                          const QString& aOutros)
{
    // Both files are required, and a name of blanks counts as missing. The check comes before
    // sendMail, so no message goes out with one of them.
    if (aArquivoPDF.trimmed().isEmpty() || aArquivoXML.trimmed().isEmpty())
        throw KitError(QStringLiteral("Arquivos do PDF e do XML da NF-e devem ser informados."));
    // PDF first, XML second, then the other attachments in the order fileList gives.
    sendMail(QStringList{aArquivoPDF, aArquivoXML} + fileList(aOutros));
}

void KitNFCe::ExportarDanfce(const QString& aNumLote, const QString& aLoteNotas, const QString& aArquivoModelo,
                             int aFormato, const QString& aExportarParaArquivo)
{
    (void)aNumLote;
    (void)aArquivoModelo;
    requirePdfFormat(aFormato);
    // The slip has one layout, so neither the lot number nor the template's name changes the
    // result.
    writePdf(danfce(aLoteNotas, DanfceSettings), aExportarParaArquivo);
}

void KitNFCe::ImprimirDanfce(const QString& aNumLote, const QString& aLoteNotas, const QString& aNomeImpressora,
                             const QString& aArquivoModelo)
{
    (void)aNumLote;
    (void)aArquivoModelo;
    // Copies come from the slip's own settings, not from those of the A4 sheet.
    print(danfce(aLoteNotas, DanfceSettings), aNomeImpressora, DanfceSettings.QtdeCopias);
}

} // namespace talvo::fiscalkit
