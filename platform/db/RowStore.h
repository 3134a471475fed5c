#pragma once
// The rows of a dataset. Every value comes back exactly as it went in (same type, same
// value, null or not); a QVariant is made only when a value is asked for.
//
// Long lists are mostly nulls, flags and amounts, so rows are kept in chunks of
// kChunkRows: the chunk being filled holds a kind byte and an 8-byte payload per cell,
// row after row; in a full chunk each column takes the smallest form that holds it (all
// null, one value, one kind, or kinds and payloads), and the payloads and kinds of the
// columns that vary stay packed row after row, so a walk reads memory in order. An integer or a
// number sits in its payload; a text of moderate length is copied into blocks of
// characters (Latin-1 when it fits) that never move, so growing never copies what was
// read, and a short text seen a moment ago is named again instead of copied; a short
// text seen twice is kept once as a string of its own that every cell naming it shares,
// so a walk over a column of repeated values builds no string; dates, byte arrays, long
// texts and other types sit in lists of their own.

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QVariant>

#include <cstdint>
#include <cstring>
#include <memory>
#include <vector>

namespace talvo::db {

class RowStore {
public:
    RowStore() = default;
    RowStore(const RowStore&) = delete;
    RowStore& operator=(const RowStore&) = delete;
    RowStore(RowStore&&) noexcept = default;
    RowStore& operator=(RowStore&&) noexcept = default;

    // Drops every row and sets the number of columns.
    void reset(int columns);
    int columnCount() const { return columns_; }
    int rowCount() const { return rows_; }

    // Loading: append(value) for every column of the new row, in column order, then
    // endRow().
    void append(QVariant&& value);
    // The same, typed: no QVariant on the way.
    void appendNull() { push(Kind::Null, 0); }
    void appendInt(qint64 v) { push(Kind::Int, std::uint64_t(v)); }
    void appendReal(double v) { push(Kind::Real, bitsOf(v)); }
    void appendText(QString&& v);
    // A text as UTF-8 bytes, read only during the call: the same as appendText of
    // QString::fromUtf8(s, n), without building that string when the text is Latin-1.
    void appendUtf8(const char* s, qsizetype n);
    void appendDate(const QDateTime& v);
    void appendBytes(QByteArray&& v)
    {
        push(Kind::Bytes, bytes_.size());
        bytes_.push_back(std::move(v));
    }
    void endRow()
    {
        if (++rows_ - sealed_ == kChunkRows)
            seal();
    }
    // A new row of nulls; returns its number.
    int addRow();

    QVariant value(int row, int column) const
    {
        const Slot s = slot(row, column);
        return valueOf(s.kind, s.payload);
    }
    bool isNull(int row, int column) const { return slot(row, column).kind == Kind::Null; }
    void set(int row, int column, const QVariant& value);
    // The whole row into `out` (resized to the column count).
    void readRow(int row, std::vector<QVariant>& out) const;
    // Writes `values` (one per column) into the row.
    void writeRow(int row, const QVariant* values);

    // The type of the first non-null value of a column; UnknownType when all are null.
    int firstType(int column) const;

private:
    enum class Kind : std::uint8_t {
        Null,
        Int,
        Real,
        Latin,  // Latin-1 characters in a block (see textAt)
        Chars,  // UTF-16 characters in a block
        Own,    // owned_[payload]: a text written by set, replaced in place by the next one
        Shared, // shared_[payload]: a loaded text that repeats, named by every cell holding it
        Date,   // dates_[payload], named by every cell of a run of the same date
        Bytes,  // bytes_[payload]
        Other,  // others_[payload]
    };
    struct Slot {
        Kind kind;
        std::uint64_t payload;
    };
    // A column of a full chunk: its form and, when it has a payload or a kind per row,
    // where that sits in the chunk's rows. Every form is read the same way, without a
    // branch: a cell's kind is kinds[row * kindStep] and its payload payloads[row *
    // payloadStep], a step of 0 pointing at the one kind or value the segment holds.
    struct Segment {
        enum class Form : std::uint8_t { Null, Same, OneKind, Mixed };
        const Kind* kinds = nullptr;
        const std::uint64_t* payloads = nullptr;
        // Null (0), Same: the one value. OneKind, Mixed: where the column's payload (and
        // kind) sit in a row, kept here so that a long list's many columns take 32 bytes.
        std::uint64_t same = 0;
        std::uint16_t kindStep = 0, payloadStep = 0;
        Form form = Form::Null;
        Kind kind = Kind::Null; // Null, Same, OneKind
        std::uint16_t payloadAt() const { return std::uint16_t(same); }
        std::uint16_t kindAt() const { return std::uint16_t(same >> 16); }
        void setAt(std::size_t payload, std::size_t kind) { same = std::uint16_t(payload) | std::uint64_t(std::uint16_t(kind)) << 16; }
    };
    static_assert(sizeof(Segment) == 32);
    // A full chunk. The payloads (and kinds) of its columns that vary are packed row by
    // row, so a walk reads one run of memory, as it reads the rows of the open chunk.
    struct Chunk {
        std::unique_ptr<Segment[]> columns;
        std::unique_ptr<std::uint64_t[]> payloads; // kChunkRows x payloadStride
        std::unique_ptr<Kind[]> kinds;             // kChunkRows x kindStride
        std::size_t payloadStride = 0, kindStride = 0;
    };
    // Sets where each segment of a chunk reads, after its forms or arrays changed.
    void point(Chunk& ch) const;

    static constexpr int kChunkShift = 10;
    static constexpr int kChunkRows = 1 << kChunkShift;
    // Texts up to this many characters go into blocks; longer ones keep their QString.
    static constexpr int kBlockText = 2048;
    static constexpr std::size_t kMaxBlock = std::size_t(1) << 18; // bytes, fits the offset bits

    static std::uint64_t bitsOf(double v)
    {
        std::uint64_t b;
        static_assert(sizeof b == sizeof v);
        std::memcpy(&b, &v, sizeof b);
        return b;
    }
    static double realOf(std::uint64_t b)
    {
        double v;
        std::memcpy(&v, &b, sizeof v);
        return v;
    }

    void push(Kind kind, std::uint64_t payload)
    {
        openKinds_.push_back(kind);
        openPayloads_.push_back(payload);
    }
    Slot slot(int row, int column) const
    {
        if (row >= sealed_) {
            const std::size_t at = std::size_t(row - sealed_) * std::size_t(columns_) + std::size_t(column);
            return {openKinds_[at], openPayloads_[at]};
        }
        const Segment& s = chunks_[std::size_t(row) >> kChunkShift].columns[std::size_t(column)];
        const std::size_t at = std::size_t(row) & (kChunkRows - 1);
        return {s.kinds[at * s.kindStep], s.payloads[at * s.payloadStep]};
    }
    // Puts a kind and payload into a cell, widening a full chunk's column when needed.
    void store(int row, int column, Kind kind, std::uint64_t payload);
    // Gives a column of a full chunk a payload per row (filled with its one value) or a
    // kind per row (filled with its one kind), or both.
    static void widen(Chunk& ch, Segment& s, bool payloads, bool kinds);
    void seal();

    QVariant valueOf(Kind kind, std::uint64_t p) const
    {
        switch (kind) {
        case Kind::Null:
            break;
        case Kind::Int:
            return QVariant(qlonglong(p));
        case Kind::Real:
            return QVariant(realOf(p));
        case Kind::Own:
            return QVariant(owned_[p]);
        case Kind::Shared:
            return QVariant(shared_[p]);
        case Kind::Latin:
        case Kind::Chars:
            return QVariant(textAt(kind, p));
        case Kind::Date:
            return QVariant(dates_[p]);
        case Kind::Bytes:
            return QVariant(bytes_[p]);
        case Kind::Other:
            return others_[p];
        }
        return {};
    }
    QString textAt(Kind kind, std::uint64_t p) const;
    bool blockHolds(Kind kind, std::uint64_t p, QStringView s) const;
    // Whether a block or shared text is `s`.
    bool loadedHolds(Kind kind, std::uint64_t p, QStringView s) const
    {
        return kind == Kind::Shared ? QStringView(shared_[p]) == s : blockHolds(kind, p, s);
    }
    // Copies a text into the blocks.
    Slot blockText(const QString& v);
    // The kind and payload a loaded text takes in `column`.
    Slot textSlot(QString&& v, std::size_t column);
    // Whether a text cell already holds `s` (null or not included).
    bool holdsText(Kind kind, std::uint64_t p, const QString& s) const;
    // The kind and payload of a value written by set.
    Slot slotOf(const QVariant& v);
    // Lets go of what a cell holds in the lists before it takes another value.
    void release(Kind kind, std::uint64_t p);
    int typeOf(Kind kind, std::uint64_t p) const;

    int columns_ = 0;
    int rows_ = 0;
    int sealed_ = 0; // rows in full chunks; the rest are in the open chunk
    std::vector<Chunk> chunks_;
    std::vector<Kind> openKinds_;
    std::vector<std::uint64_t> openPayloads_;

    // Short texts lately put into blocks, by a hash of their characters: columns repeat
    // their values (states, flags, cities). Only a cache: a miss copies the text again.
    struct Seen {
        std::uint64_t payload = 0;
        std::uint32_t hash = 0;
        Kind kind = Kind::Null;
    };
    static constexpr int kSeenText = 64;
    static constexpr std::size_t kSeenFirst = 256, kSeenMost = 16384;
    // What the values loaded into a column have shown. The last two shared texts it
    // took: a text handed over as the same string again (an engine may share the strings
    // of repeated values), or as bytes of the same characters, is known without hashing.
    // A column whose texts are all but always new (numbers, codes) stops looking them up
    // for a while. Its last date: the same date again names the same entry.
    static constexpr std::uint32_t kLooksToJudge = 256;
    static constexpr int kQuietRows = 8 * kChunkRows;
    struct ColumnTexts {
        static constexpr std::uint64_t kNone = ~std::uint64_t(0);
        std::uint64_t shared[2] = {kNone, kNone};
        int next = 0;
        std::uint32_t looked = 0, found = 0;
        int quietUntil = 0; // row
        std::uint64_t lastDate = kNone;
        // Counts a text looked up (or known by its string) at `row`.
        void judge(bool wasFound, int row)
        {
            found += wasFound;
            if (++looked == kLooksToJudge) {
                if (found * 64 < looked)
                    quietUntil = row + kQuietRows;
                looked = found = 0;
            }
        }
    };
    // The column the next appended value goes to.
    std::size_t loadingColumn() const
    {
        return openKinds_.size() - std::size_t(rows_ - sealed_) * std::size_t(columns_);
    }
    ColumnTexts* columnTexts(std::size_t column)
    {
        if (column >= std::size_t(columns_))
            return nullptr;
        if (columnTexts_.empty())
            columnTexts_.resize(std::size_t(columns_));
        return &columnTexts_[column];
    }
    // The kind and payload a loaded text of `n` Latin-1 characters takes in `column`,
    // the text already copied to where the blocks' next one goes (`at` in the last
    // block): the copy is kept only when the text is not known.
    Slot latinSlot(std::size_t at, std::size_t n, std::size_t column);
    // Room for `bytes` more in the blocks: where the next text goes in the last block.
    std::size_t blockRoom(std::size_t bytes);
    // What a text seen before takes (it gets a string of its own the second time);
    // `text` gives that string.
    template <class MakeString>
    Slot seenAgain(Seen& seen, ColumnTexts* ct, MakeString&& text);
    std::vector<ColumnTexts> columnTexts_;
    std::unique_ptr<Seen[]> seen_;
    std::size_t seenMask_ = 0;
    std::vector<std::unique_ptr<char[]>> blocks_;
    std::size_t blockSize_ = 0, blockUsed_ = 0;
    std::vector<QString> owned_;
    std::vector<QString> shared_;
    std::vector<QDateTime> dates_;
    std::vector<QByteArray> bytes_;
    std::vector<QVariant> others_;
};

} // namespace talvo::db
