#include "platform/db/RowStore.h"

#include <algorithm>
#include <type_traits>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

namespace talvo::db {

namespace {

// At most this many repeated texts get a string of their own (cities, states, flags,
// names seen again); the others are named in the blocks.
constexpr std::size_t kSharedMost = 4096;

// A block text's payload: offset in its block, length in characters, block number.
constexpr int kOffsetBits = 18, kLengthBits = 22;

std::uint64_t blockPayload(std::size_t block, std::size_t offset, std::size_t length)
{
    return std::uint64_t(offset) | (std::uint64_t(length) << kOffsetBits)
        | (std::uint64_t(block) << (kOffsetBits + kLengthBits));
}

// A hash of a short text for the cache of texts seen: eight bytes at a time.
std::uint32_t textHash(const QChar* text, qsizetype length)
{
    constexpr std::uint64_t kMul = 0xff51afd7ed558ccdull;
    const char* p = reinterpret_cast<const char*>(text);
    std::size_t bytes = std::size_t(length) * 2;
    std::uint64_t h = 0x9e3779b97f4a7c15ull ^ bytes;
    for (; bytes >= 8; bytes -= 8, p += 8) {
        std::uint64_t w;
        std::memcpy(&w, p, 8);
        h = (h ^ w) * kMul;
        h ^= h >> 32;
    }
    if (bytes) {
        std::uint64_t w = 0;
        std::memcpy(&w, p, bytes);
        h = (h ^ w) * kMul;
    }
    h ^= h >> 29;
    h *= 0xc4ceb9fe1a85ec53ull;
    h ^= h >> 32;
    return std::uint32_t(h);
}

// Whether `n` bytes are all ASCII, copying them to `out` as it looks: in words that stay
// inside the text, the last one overlapping the one before.
bool copyAscii(const char* s, std::size_t n, char* out)
{
    std::uint64_t high = 0;
    const auto word = [&](std::size_t at) {
        std::uint64_t w;
        std::memcpy(&w, s + at, 8);
        std::memcpy(out + at, &w, 8);
        high |= w;
    };
    if (n >= 8) {
        for (std::size_t i = 0; i + 8 < n; i += 8)
            word(i);
        word(n - 8);
    } else if (n >= 4) {
        std::uint32_t a, b;
        std::memcpy(&a, s, 4);
        std::memcpy(&b, s + n - 4, 4);
        std::memcpy(out, &a, 4);
        std::memcpy(out + n - 4, &b, 4);
        high = a | b;
    } else {
        for (std::size_t i = 0; i < n; ++i)
            high |= static_cast<unsigned char>(out[i] = s[i]);
    }
    return (high & 0x8080808080808080ull) == 0;
}

// UTF-8 as Latin-1 into `out` (room for n bytes): its length, or -1 for a character
// beyond Latin-1 (or bytes that are not UTF-8, which QString::fromUtf8 replaces).
qsizetype latinOfUtf8(const char* s, qsizetype n, char* out)
{
    if (copyAscii(s, std::size_t(n), out))
        return n;
    qsizetype o = 0;
    for (qsizetype i = 0; i < n;) {
        const unsigned char c = static_cast<unsigned char>(s[i]);
        if (c < 0x80) {
            out[o++] = char(c);
            ++i;
        } else if ((c == 0xC2 || c == 0xC3) && i + 1 < n && (static_cast<unsigned char>(s[i + 1]) & 0xC0) == 0x80) {
            out[o++] = char(((c & 0x03) << 6) | (static_cast<unsigned char>(s[i + 1]) & 0x3F));
            i += 2;
        } else {
            return -1;
        }
    }
    return o;
}

// Whether `n` Latin-1 characters are the UTF-16 ones of `b`.
bool latinEquals(const char* a, const char16_t* b, std::size_t n)
{
    std::size_t i = 0;
#ifdef __SSE2__
    const auto same8 = [&](std::size_t at) {
        const __m128i wide = _mm_unpacklo_epi8(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(a + at)), _mm_setzero_si128());
        const __m128i chars = _mm_loadu_si128(reinterpret_cast<const __m128i*>(b + at));
        return _mm_movemask_epi8(_mm_cmpeq_epi16(wide, chars)) == 0xFFFF;
    };
    if (n >= 8) {
        for (; i + 8 < n; i += 8)
            if (!same8(i))
                return false;
        return same8(n - 8);
    }
#endif
    for (; i < n; ++i)
        if (char16_t(static_cast<unsigned char>(a[i])) != b[i])
            return false;
    return true;
}

} // namespace

void RowStore::reset(int columns)
{
    columns_ = columns;
    rows_ = 0;
    sealed_ = 0;
    // Swapped with empty ones, so the memory goes back at once.
    const auto drop = [](auto& v) { std::remove_reference_t<decltype(v)>().swap(v); };
    drop(chunks_);
    drop(openKinds_);
    drop(openPayloads_);
    seen_.reset();
    seenMask_ = 0;
    drop(blocks_);
    blockSize_ = blockUsed_ = 0;
    drop(owned_);
    drop(shared_);
    drop(columnTexts_);
    drop(dates_);
    drop(bytes_);
    drop(others_);
}

int RowStore::addRow()
{
    for (int c = 0; c < columns_; ++c)
        push(Kind::Null, 0);
    const int row = rows_;
    endRow();
    return row;
}

void RowStore::append(QVariant&& v)
{
    QVariant::Private& d = v.data_ptr();
    const QtPrivate::QMetaTypeInterface* t = d.typeInterface();
    if (!t) {
        appendNull();
    } else if (d.is_null) {
        // A typed null keeps its type.
        push(Kind::Other, others_.size());
        others_.push_back(std::move(v));
    } else if (t == QMetaType::fromType<qlonglong>().iface()) {
        appendInt(qint64(*static_cast<const qlonglong*>(v.constData())));
    } else if (t == QMetaType::fromType<double>().iface()) {
        appendReal(*static_cast<const double*>(v.constData()));
    } else if (t == QMetaType::fromType<QString>().iface()) {
        // A QVariant's text is its own unless the QVariant itself is shared.
        QString s = d.is_shared ? v.toString() : std::move(*static_cast<QString*>(v.data()));
        appendText(std::move(s));
    } else if (t == QMetaType::fromType<QDateTime>().iface()) {
        appendDate(*static_cast<const QDateTime*>(v.constData()));
    } else if (t == QMetaType::fromType<QByteArray>().iface()) {
        appendBytes(v.toByteArray());
    } else {
        push(Kind::Other, others_.size());
        others_.push_back(std::move(v));
    }
}

void RowStore::appendText(QString&& v)
{
    const Slot s = textSlot(std::move(v), loadingColumn());
    push(s.kind, s.payload);
}

void RowStore::appendDate(const QDateTime& v)
{
    // The same bits are the same date, time and zone (one shared value, or the same short
    // form); dates equal in other ways keep entries of their own.
    static_assert(sizeof(QDateTime) == sizeof(void*));
    ColumnTexts* ct = columnTexts(loadingColumn());
    if (ct && ct->lastDate != ColumnTexts::kNone
        && std::memcmp(static_cast<const void*>(&dates_[ct->lastDate]), static_cast<const void*>(&v), sizeof v) == 0) {
        push(Kind::Date, ct->lastDate);
        return;
    }
    push(Kind::Date, dates_.size());
    if (ct)
        ct->lastDate = dates_.size();
    dates_.push_back(v);
}

RowStore::Slot RowStore::textSlot(QString&& v, std::size_t column)
{
    const qsizetype n = v.size();
    if (v.isNull() || n > kBlockText) {
        owned_.push_back(std::move(v));
        return {Kind::Own, owned_.size() - 1};
    }
    if (n == 0)
        return {Kind::Latin, 0};
    if (n > kSeenText)
        return blockText(v);
    ColumnTexts* ct = columnTexts(column);
    if (ct) {
        // The same characters of the same string: shared strings are never changed in
        // place, and the store keeps its own.
        for (const std::uint64_t p : ct->shared) {
            if (p == ColumnTexts::kNone)
                continue;
            const QString& t = shared_[p];
            if (t.isSharedWith(v) && t.constData() == v.constData() && t.size() == n) {
                ct->judge(true, rows_);
                return {Kind::Shared, p};
            }
        }
        if (rows_ < ct->quietUntil)
            return blockText(v);
    }
    if (!seen_) {
        seen_.reset(new Seen[kSeenFirst]);
        seenMask_ = kSeenFirst - 1;
    }
    const std::uint32_t hash = textHash(v.constData(), n);
    Seen& seen = seen_[hash & seenMask_];
    const bool found = seen.kind != Kind::Null && seen.hash == hash && loadedHolds(seen.kind, seen.payload, v);
    if (ct)
        ct->judge(found, rows_);
    if (found)
        return seenAgain(seen, ct, [&] {
            // A string over characters it does not own is copied: they may change.
            if (!v.data_ptr().d_ptr())
                v = QString(v.constData(), n);
            return std::move(v);
        });
    const Slot s = blockText(v);
    seen = Seen{s.payload, hash, s.kind};
    return s;
}

template <class MakeString>
RowStore::Slot RowStore::seenAgain(Seen& seen, ColumnTexts* ct, MakeString&& text)
{
    // Seen twice: the text gets a string of its own, shared by the cells that follow.
    if (seen.kind != Kind::Shared && shared_.size() < kSharedMost) {
        shared_.push_back(text());
        seen.kind = Kind::Shared;
        seen.payload = shared_.size() - 1;
    }
    if (ct && seen.kind == Kind::Shared && ct->shared[0] != seen.payload && ct->shared[1] != seen.payload) {
        ct->shared[ct->next] = seen.payload;
        ct->next ^= 1;
    }
    return {seen.kind, seen.payload};
}

void RowStore::appendUtf8(const char* s, qsizetype n)
{
    if (n == 0 || n > kBlockText) {
        appendText(QString::fromUtf8(s, n));
        return;
    }
    // Latin-1 takes at most a byte a byte: decoded straight into the blocks, where it
    // stays unless the text is known.
    const std::size_t at = blockRoom(std::size_t(n));
    char* out = blocks_.back().get() + at;
    const qsizetype length = latinOfUtf8(s, n, out);
    if (length < 0) {
        appendText(QString::fromUtf8(s, n));
        return;
    }
    const Slot slot = latinSlot(at, std::size_t(length), loadingColumn());
    push(slot.kind, slot.payload);
}

RowStore::Slot RowStore::latinSlot(std::size_t at, std::size_t n, std::size_t column)
{
    const char* text = blocks_.back().get() + at;
    const QLatin1StringView view(text, qsizetype(n));
    const auto keep = [&] {
        blockUsed_ = at + n;
        return Slot{Kind::Latin, blockPayload(blocks_.size() - 1, at, n)};
    };
    if (n > std::size_t(kSeenText))
        return keep();
    ColumnTexts* ct = columnTexts(column);
    if (ct) {
        for (const std::uint64_t p : ct->shared) {
            if (p != ColumnTexts::kNone && shared_[p].size() == qsizetype(n)
                && latinEquals(text, reinterpret_cast<const char16_t*>(shared_[p].constData()), n)) {
                ct->judge(true, rows_);
                return {Kind::Shared, p};
            }
        }
        if (rows_ < ct->quietUntil)
            return keep();
    }
    if (!seen_) {
        seen_.reset(new Seen[kSeenFirst]);
        seenMask_ = kSeenFirst - 1;
    }
    // Hashed as the characters a QString holds, so that a text given either way is found.
    char16_t wide[kSeenText];
    std::size_t i = 0;
#ifdef __SSE2__
    for (; i + 8 <= n; i += 8) {
        const __m128i bytes = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(text + i));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(wide + i), _mm_unpacklo_epi8(bytes, _mm_setzero_si128()));
    }
#endif
    for (; i < n; ++i)
        wide[i] = char16_t(static_cast<unsigned char>(text[i]));
    const std::uint32_t hash = textHash(reinterpret_cast<const QChar*>(wide), qsizetype(n));
    Seen& seen = seen_[hash & seenMask_];
    bool found = false;
    if (seen.kind != Kind::Null && seen.hash == hash) {
        if (seen.kind == Kind::Shared)
            found = shared_[seen.payload].size() == qsizetype(n)
                && latinEquals(text, reinterpret_cast<const char16_t*>(shared_[seen.payload].constData()), n);
        else if (seen.kind == Kind::Latin && ((seen.payload >> kOffsetBits) & ((std::uint64_t(1) << kLengthBits) - 1)) == n)
            found = std::memcmp(blocks_[seen.payload >> (kOffsetBits + kLengthBits)].get()
                                    + (seen.payload & ((std::uint64_t(1) << kOffsetBits) - 1)),
                                text, n) == 0;
        // A text in UTF-16 holds a character beyond Latin-1: never this one.
    }
    if (ct)
        ct->judge(found, rows_);
    if (found)
        return seenAgain(seen, ct, [&] { return QString(view); });
    const Slot s = keep();
    seen = Seen{s.payload, hash, s.kind};
    return s;
}

std::size_t RowStore::blockRoom(std::size_t bytes)
{
    // Aligned: a text may be copied as UTF-16.
    std::size_t at = (blockUsed_ + 1) & ~std::size_t(1);
    if (blocks_.empty() || at + bytes > blockSize_) {
        // Blocks grow from small, so a dataset of a few rows stays small.
        blockSize_ = std::min(kMaxBlock, std::max<std::size_t>(4096, blockSize_ * 2));
        blocks_.emplace_back(new char[blockSize_]);
        at = blockUsed_ = 0;
    }
    return at;
}

RowStore::Slot RowStore::blockText(const QString& v)
{
    const std::size_t n = std::size_t(v.size());
    const char16_t* in = reinterpret_cast<const char16_t*>(v.constData());
    // Room for the text as UTF-16; most texts then take half of it as Latin-1.
    const std::size_t at = blockRoom(2 * n);
    char* out = blocks_.back().get() + at;
    // Copied as Latin-1 while looking for a character beyond it, in one pass.
    char16_t wide = 0;
    std::size_t i = 0;
#ifdef __SSE2__
    // Eight characters at a time.
    __m128i high = _mm_setzero_si128();
    for (; i + 8 <= n; i += 8) {
        const __m128i chars = _mm_loadu_si128(reinterpret_cast<const __m128i*>(in + i));
        high = _mm_or_si128(high, _mm_srli_epi16(chars, 8));
        _mm_storel_epi64(reinterpret_cast<__m128i*>(out + i), _mm_packus_epi16(chars, chars));
    }
    if (_mm_movemask_epi8(_mm_cmpeq_epi16(high, _mm_setzero_si128())) != 0xFFFF)
        wide = 0x100;
#endif
    for (; i < n; ++i) {
        wide |= in[i];
        out[i] = char(in[i]);
    }
    const bool latin = wide <= 0xFF;
    if (!latin)
        std::memcpy(out, in, 2 * n);
    blockUsed_ = at + (latin ? n : 2 * n);
    return {latin ? Kind::Latin : Kind::Chars, blockPayload(blocks_.size() - 1, at, n)};
}

bool RowStore::blockHolds(Kind kind, std::uint64_t p, QStringView s) const
{
    const std::size_t offset = p & ((std::uint64_t(1) << kOffsetBits) - 1);
    const std::size_t length = (p >> kOffsetBits) & ((std::uint64_t(1) << kLengthBits) - 1);
    if (qsizetype(length) != s.size())
        return false;
    if (length == 0)
        return true;
    const char* at = blocks_[p >> (kOffsetBits + kLengthBits)].get() + offset;
    if (kind == Kind::Latin)
        return QLatin1StringView(at, qsizetype(length)) == s;
    return QStringView(reinterpret_cast<const QChar*>(at), qsizetype(length)) == s;
}

QString RowStore::textAt(Kind kind, std::uint64_t p) const
{
    const std::size_t offset = p & ((std::uint64_t(1) << kOffsetBits) - 1);
    const std::size_t length = (p >> kOffsetBits) & ((std::uint64_t(1) << kLengthBits) - 1);
    if (length == 0)
        return QStringLiteral(""); // empty, not null
    const char* at = blocks_[p >> (kOffsetBits + kLengthBits)].get() + offset;
    if (kind == Kind::Latin)
        return QString::fromLatin1(at, qsizetype(length));
    return QString(reinterpret_cast<const QChar*>(at), qsizetype(length));
}

bool RowStore::holdsText(Kind kind, std::uint64_t p, const QString& s) const
{
    switch (kind) {
    case Kind::Own:
        return owned_[p].isNull() == s.isNull() && owned_[p] == s;
    case Kind::Latin:
    case Kind::Chars:
    case Kind::Shared:
        return !s.isNull() && loadedHolds(kind, p, s);
    default:
        return false;
    }
}

void RowStore::seal()
{
    using Form = Segment::Form;
    const std::size_t stride = std::size_t(columns_);
    Chunk ch;
    ch.columns = std::make_unique<Segment[]>(stride);
    // Which columns hold one kind, and one value, throughout. A column is read down only
    // as far as it takes to show it varies: most show it at once.
    std::vector<char> kindVaries(stride), valueVaries(stride);
    for (std::size_t c = 0; c < stride; ++c) {
        const Kind k0 = openKinds_[c];
        const std::uint64_t p0 = openPayloads_[c];
        const Kind* kinds = openKinds_.data() + c;
        const std::uint64_t* payloads = openPayloads_.data() + c;
        bool oneKind = true, same = true;
        std::size_t r = 1;
        for (; r < std::size_t(kChunkRows) && same; ++r) {
            if (kinds[r * stride] != k0)
                oneKind = same = false;
            else if (payloads[r * stride] != p0)
                same = false;
        }
        for (; r < std::size_t(kChunkRows) && oneKind; ++r)
            oneKind = kinds[r * stride] == k0;
        kindVaries[c] = !oneKind;
        valueVaries[c] = !same;
    }
    std::vector<std::size_t> withPayload, withKind;
    for (std::size_t c = 0; c < stride; ++c) {
        Segment& s = ch.columns[c];
        const Kind first = openKinds_[c];
        const bool oneKind = !kindVaries[c];
        if (oneKind && first == Kind::Null)
            continue;
        if (!valueVaries[c]) {
            s.form = Form::Same;
            s.kind = first;
            s.same = openPayloads_[c];
            continue;
        }
        const std::size_t payloadAt = withPayload.size();
        withPayload.push_back(c);
        if (oneKind) {
            s.form = Form::OneKind;
            s.kind = first;
            s.setAt(payloadAt, 0);
            continue;
        }
        s.form = Form::Mixed;
        s.setAt(payloadAt, withKind.size());
        withKind.push_back(c);
    }
    ch.payloadStride = withPayload.size();
    ch.kindStride = withKind.size();
    if (ch.payloadStride) {
        ch.payloads.reset(new std::uint64_t[kChunkRows * ch.payloadStride]);
        std::uint64_t* out = ch.payloads.get();
        for (std::size_t r = 0; r < std::size_t(kChunkRows); ++r) {
            const std::uint64_t* row = &openPayloads_[r * stride];
            for (const std::size_t c : withPayload)
                *out++ = row[c];
        }
    }
    if (ch.kindStride) {
        ch.kinds.reset(new Kind[kChunkRows * ch.kindStride]);
        Kind* out = ch.kinds.get();
        for (std::size_t r = 0; r < std::size_t(kChunkRows); ++r) {
            const Kind* row = &openKinds_[r * stride];
            for (const std::size_t c : withKind)
                *out++ = row[c];
        }
    }
    point(ch);
    chunks_.push_back(std::move(ch));
    // A long list: a larger cache of the texts seen.
    if (seen_ && seenMask_ + 1 < kSeenMost) {
        seen_.reset(new Seen[kSeenMost]);
        seenMask_ = kSeenMost - 1;
    }
    sealed_ += kChunkRows;
    // Keeps the capacity for the next chunk.
    openKinds_.clear();
    openPayloads_.clear();
}

void RowStore::point(Chunk& ch) const
{
    using Form = Segment::Form;
    for (std::size_t c = 0; c < std::size_t(columns_); ++c) {
        Segment& s = ch.columns[c];
        if (s.form == Form::Mixed) {
            s.kinds = ch.kinds.get() + s.kindAt();
            s.kindStep = std::uint16_t(ch.kindStride);
        } else {
            s.kinds = &s.kind;
            s.kindStep = 0;
        }
        if (s.form == Form::OneKind || s.form == Form::Mixed) {
            s.payloads = ch.payloads.get() + s.payloadAt();
            s.payloadStep = std::uint16_t(ch.payloadStride);
        } else {
            s.payloads = &s.same;
            s.payloadStep = 0;
        }
    }
}

void RowStore::widen(Chunk& ch, Segment& s, bool payloads, bool kinds)
{
    // Rows get one more place at their end; what they held stays in order.
    if (payloads) {
        const std::size_t from = ch.payloadStride, to = from + 1;
        std::unique_ptr<std::uint64_t[]> next(new std::uint64_t[kChunkRows * to]);
        for (std::size_t r = 0; r < std::size_t(kChunkRows); ++r) {
            std::copy_n(ch.payloads.get() + r * from, from, next.get() + r * to);
            next[r * to + from] = s.same;
        }
        ch.payloads = std::move(next);
        ch.payloadStride = to;
        s.setAt(from, 0);
    }
    if (kinds) {
        const std::size_t from = ch.kindStride, to = from + 1;
        std::unique_ptr<Kind[]> next(new Kind[kChunkRows * to]);
        for (std::size_t r = 0; r < std::size_t(kChunkRows); ++r) {
            std::copy_n(ch.kinds.get() + r * from, from, next.get() + r * to);
            next[r * to + from] = s.kind;
        }
        ch.kinds = std::move(next);
        ch.kindStride = to;
        s.setAt(s.payloadAt(), from);
    }
}

void RowStore::store(int row, int column, Kind kind, std::uint64_t payload)
{
    if (row >= sealed_) {
        const std::size_t at = std::size_t(row - sealed_) * std::size_t(columns_) + std::size_t(column);
        openKinds_[at] = kind;
        openPayloads_[at] = payload;
        return;
    }
    Chunk& ch = chunks_[std::size_t(row) >> kChunkShift];
    Segment& s = ch.columns[std::size_t(column)];
    const std::size_t at = std::size_t(row) & (kChunkRows - 1);
    using Form = Segment::Form;
    switch (s.form) {
    case Form::Null:
        if (kind == Kind::Null)
            return;
        // Nulls throughout: every row a null kind and a zero payload.
        s.kind = Kind::Null;
        s.same = 0;
        widen(ch, s, true, true);
        s.form = Form::Mixed;
        point(ch);
        break;
    case Form::Same:
        if (kind == s.kind && payload == s.same)
            return;
        widen(ch, s, true, kind != s.kind);
        s.form = kind == s.kind ? Form::OneKind : Form::Mixed;
        point(ch);
        break;
    case Form::OneKind:
        if (kind == s.kind)
            break;
        widen(ch, s, false, true);
        s.form = Form::Mixed;
        point(ch);
        break;
    case Form::Mixed:
        break;
    }
    if (s.form == Form::Mixed)
        ch.kinds[at * ch.kindStride + s.kindAt()] = kind;
    ch.payloads[at * ch.payloadStride + s.payloadAt()] = payload;
}

void RowStore::release(Kind kind, std::uint64_t p)
{
    switch (kind) {
    case Kind::Own:
        owned_[p] = QString();
        break;
    case Kind::Bytes:
        bytes_[p] = QByteArray();
        break;
    case Kind::Other:
        others_[p] = QVariant();
        break;
    default:
        // Block and shared texts and dates may be named by other cells: they stay where
        // they are.
        break;
    }
}

RowStore::Slot RowStore::slotOf(const QVariant& v)
{
    const int type = v.typeId();
    if (!v.isValid())
        return {Kind::Null, 0};
    if (v.isNull()) {
        others_.push_back(v);
        return {Kind::Other, others_.size() - 1};
    }
    switch (type) {
    case QMetaType::LongLong:
        return {Kind::Int, std::uint64_t(v.toLongLong())};
    case QMetaType::Double:
        return {Kind::Real, bitsOf(v.toDouble())};
    case QMetaType::QString:
        owned_.push_back(v.toString());
        return {Kind::Own, owned_.size() - 1};
    case QMetaType::QDateTime:
        dates_.push_back(v.toDateTime());
        return {Kind::Date, dates_.size() - 1};
    case QMetaType::QByteArray:
        bytes_.push_back(v.toByteArray());
        return {Kind::Bytes, bytes_.size() - 1};
    default:
        others_.push_back(v);
        return {Kind::Other, others_.size() - 1};
    }
}

void RowStore::set(int row, int column, const QVariant& value)
{
    const Slot now = slot(row, column);
    const int type = value.isNull() ? QMetaType::UnknownType : value.typeId();
    // A value of the same kind takes the place of the old one in its list; a posted row
    // writes back every column, most of them unchanged.
    switch (now.kind) {
    case Kind::Latin:
    case Kind::Chars:
    case Kind::Shared:
        if (type == QMetaType::QString && holdsText(now.kind, now.payload, *static_cast<const QString*>(value.constData())))
            return;
        break;
    case Kind::Own:
        if (type == QMetaType::QString) {
            owned_[now.payload] = value.toString();
            return;
        }
        break;
    case Kind::Date:
        // Other cells may name the same entry: another date takes one of its own.
        if (type == QMetaType::QDateTime
            && std::memcmp(static_cast<const void*>(&dates_[now.payload]), value.constData(), sizeof(QDateTime)) == 0)
            return;
        break;
    default:
        break;
    }
    release(now.kind, now.payload);
    const Slot next = slotOf(value);
    store(row, column, next.kind, next.payload);
}

void RowStore::readRow(int row, std::vector<QVariant>& out) const
{
    out.resize(std::size_t(columns_));
    for (int c = 0; c < columns_; ++c)
        out[std::size_t(c)] = value(row, c);
}

void RowStore::writeRow(int row, const QVariant* values)
{
    for (int c = 0; c < columns_; ++c)
        set(row, c, values[c]);
}

int RowStore::typeOf(Kind kind, std::uint64_t p) const
{
    switch (kind) {
    case Kind::Null:
        break;
    case Kind::Int:
        return QMetaType::LongLong;
    case Kind::Real:
        return QMetaType::Double;
    case Kind::Latin:
    case Kind::Chars:
    case Kind::Own:
    case Kind::Shared:
        return QMetaType::QString;
    case Kind::Date:
        return QMetaType::QDateTime;
    case Kind::Bytes:
        return QMetaType::QByteArray;
    case Kind::Other:
        return others_[p].typeId();
    }
    return QMetaType::UnknownType;
}

int RowStore::firstType(int column) const
{
    for (int r = 0; r < rows_; ++r) {
        const Slot s = slot(r, column);
        if (s.kind != Kind::Null)
            return typeOf(s.kind, s.payload);
        // A column of a full chunk that is null throughout: skip the chunk.
        if (r < sealed_) {
            const Segment& seg = chunks_[std::size_t(r) >> kChunkShift].columns[std::size_t(column)];
            if (seg.form == Segment::Form::Null)
                r |= kChunkRows - 1;
        }
    }
    return QMetaType::UnknownType;
}

} // namespace talvo::db
