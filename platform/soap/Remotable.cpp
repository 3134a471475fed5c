#include "platform/soap/Remotable.h"

#include <QTimeZone>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <iterator>
#include <stdexcept>
#include <unordered_map>
#include <unordered_set>

namespace talvo::soap {

EnumInfo::EnumInfo(const char* name, const char* stringizedValues) : TypeInfo(Kind::Enum, name)
{
    std::string_view s(stringizedValues);
    while (!s.empty()) {
        const auto comma = s.find(',');
        std::string_view v = s.substr(0, comma);
        while (!v.empty() && std::isspace(static_cast<unsigned char>(v.front())))
            v.remove_prefix(1);
        while (!v.empty() && std::isspace(static_cast<unsigned char>(v.back())))
            v.remove_suffix(1);
        if (!v.empty())
            values.emplace_back(v);
        if (comma == std::string_view::npos)
            break;
        s.remove_prefix(comma + 1);
    }
}

int EnumInfo::ordinalOf(std::string_view value) const
{
    for (std::size_t i = 0; i < values.size(); ++i)
        if (values[i] == value)
            return int(i);
    return -1;
}

const char* xsdTypeName(Kind kind)
{
    switch (kind) {
    case Kind::String: return "string";
    case Kind::Integer: return "int";
    case Kind::Int64: return "long";
    case Kind::Short: return "short";
    case Kind::UnsignedByte: return "unsignedByte";
    case Kind::Double: return "double";
    case Kind::Boolean: return "boolean";
    case Kind::Variant: return "anyType";
    case Kind::DateTime: return "dateTime";
    case Kind::Decimal: return "decimal";
    case Kind::Bytes: return "base64Binary";
    default: return "anyType";
    }
}

const TypeInfo& simpleType(Kind kind)
{
    static const TypeInfo types[] = {
        {Kind::String, "string"},    {Kind::Integer, "int"},        {Kind::Int64, "long"},
        {Kind::Short, "short"},      {Kind::UnsignedByte, "unsignedByte"}, {Kind::Double, "double"},
        {Kind::Boolean, "boolean"},  {Kind::Variant, "anyType"},    {Kind::DateTime, "dateTime"},
        {Kind::Decimal, "decimal"},  {Kind::Bytes, "base64Binary"},
    };
    for (const auto& t : types)
        if (t.kind == kind)
            return t;
    return types[7];
}

const ArrayInfo& anonymousArrayType(Kind itemKind)
{
    // One per item kind, in the order of Kind.
    static const ArrayInfo types[] = {
        {"Array", Kind::String},  {"Array", Kind::Integer},  {"Array", Kind::Int64},
        {"Array", Kind::Short},   {"Array", Kind::UnsignedByte}, {"Array", Kind::Double},
        {"Array", Kind::Boolean}, {"Array", Kind::Variant},  {"Array", Kind::DateTime},
        {"Array", Kind::Decimal}, {"Array", Kind::Bytes},    {"Array", Kind::Enum},
        {"Array", Kind::Array},   {"Array", Kind::Class},
    };
    static_assert(std::size(types) == std::size_t(Kind::Class) + 1);
    return types[std::size_t(itemKind)];
}

ClassInfo::ClassInfo(const char* name, const ClassInfo* baseInfo, TRemotable* (*factory)(),
                     std::vector<PropInfo> properties)
    : TypeInfo(Kind::Class, name), base(baseInfo), create(factory), props(std::move(properties))
{
    if (base)
        allProps = base->allProps;
    for (const auto& p : props)
        allProps.push_back({&p, this, p.name});
}

bool ClassInfo::inheritsFrom(const ClassInfo& other) const
{
    for (const ClassInfo* c = this; c; c = c->base)
        if (c == &other)
            return true;
    return false;
}

// ---------------------------------------------------------------------------------------
// TXSDecimal

bool TXSDecimal::isValid(std::string_view s)
{
    std::size_t i = 0;
    if (i < s.size() && (s[i] == '+' || s[i] == '-'))
        ++i;
    std::size_t digits = 0;
    while (i < s.size() && std::isdigit(static_cast<unsigned char>(s[i]))) {
        ++i;
        ++digits;
    }
    if (i < s.size() && s[i] == '.') {
        ++i;
        while (i < s.size() && std::isdigit(static_cast<unsigned char>(s[i]))) {
            ++i;
            ++digits;
        }
    }
    return digits > 0 && i == s.size();
}

TXSDecimal::TXSDecimal(const QString& text)
{
    const std::string s = text.trimmed().toStdString();
    if (!isValid(s))
        throw std::invalid_argument("Valor decimal inválido: \"" + text.toStdString() + "\"");
    m_text = s;
}

TXSDecimal TXSDecimal::fromDouble(double value, int decimals)
{
    return TXSDecimal(QString::number(value, 'f', decimals));
}

double TXSDecimal::toDouble() const
{
    return std::strtod(m_text.c_str(), nullptr);
}

// ---------------------------------------------------------------------------------------
// TXSDateTime

TXSDateTime::TXSDateTime(const QDateTime& value, bool withZone) : m_date(value.date()), m_time(value.time())
{
    const int ms = m_time.msec();
    m_time = QTime(m_time.hour(), m_time.minute(), m_time.second());
    if (ms) {
        char buf[4];
        std::snprintf(buf, sizeof buf, "%03d", ms);
        m_fraction = buf;
    }
    if (withZone)
        m_offset = value.offsetFromUtc() / 60;
}

TXSDateTime TXSDateTime::parse(std::string_view text)
{
    auto fail = [&]() -> TXSDateTime {
        throw std::invalid_argument("Data e hora inválida: \"" + std::string(text) + "\"");
    };
    std::string_view s = text;
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.front())))
        s.remove_prefix(1);
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back())))
        s.remove_suffix(1);
    auto number = [&](std::size_t pos, std::size_t len, int& out) {
        if (pos + len > s.size())
            return false;
        out = 0;
        for (std::size_t i = pos; i < pos + len; ++i) {
            if (!std::isdigit(static_cast<unsigned char>(s[i])))
                return false;
            out = out * 10 + (s[i] - '0');
        }
        return true;
    };
    int y, mo, d, h, mi, sec;
    if (s.size() < 19 || s[4] != '-' || s[7] != '-' || s[10] != 'T' || s[13] != ':' || s[16] != ':'
        || !number(0, 4, y) || !number(5, 2, mo) || !number(8, 2, d) || !number(11, 2, h) || !number(14, 2, mi)
        || !number(17, 2, sec))
        return fail();
    TXSDateTime r;
    r.m_date = QDate(y, mo, d);
    if (h == 24 && mi == 0 && sec == 0)
        h = 0;
    r.m_time = QTime(h, mi, sec);
    if (!r.m_date.isValid() || !r.m_time.isValid())
        return fail();
    std::size_t i = 19;
    if (i < s.size() && s[i] == '.') {
        ++i;
        const std::size_t start = i;
        while (i < s.size() && std::isdigit(static_cast<unsigned char>(s[i])))
            ++i;
        if (i == start)
            return fail();
        r.m_fraction = std::string(s.substr(start, i - start));
    }
    if (i < s.size()) {
        if (s[i] == 'Z' && i + 1 == s.size()) {
            r.m_offset = 0;
        } else if ((s[i] == '+' || s[i] == '-') && i + 6 == s.size() && s[i + 3] == ':') {
            int oh, om;
            if (!number(i + 1, 2, oh) || !number(i + 4, 2, om) || oh > 14 || om > 59)
                return fail();
            r.m_offset = (s[i] == '-' ? -1 : 1) * (oh * 60 + om);
        } else {
            return fail();
        }
    }
    return r;
}

QDateTime TXSDateTime::toDateTime() const
{
    int ms = 0;
    for (std::size_t i = 0; i < 3; ++i)
        ms = ms * 10 + (i < m_fraction.size() ? m_fraction[i] - '0' : 0);
    const QTime t = m_time.addMSecs(ms);
    if (m_offset)
        return QDateTime(m_date, t, QTimeZone(*m_offset * 60));
    return QDateTime(m_date, t);
}

std::string TXSDateTime::text() const
{
    char buf[64];
    int n = std::snprintf(buf, sizeof buf, "%04d-%02d-%02dT%02d:%02d:%02d", m_date.year(), m_date.month(),
                          m_date.day(), m_time.hour(), m_time.minute(), m_time.second());
    std::string s(buf, std::size_t(n));
    if (!m_fraction.empty())
        s += '.' + m_fraction;
    if (m_offset) {
        if (*m_offset == 0) {
            s += 'Z';
        } else {
            const int a = std::abs(*m_offset);
            n = std::snprintf(buf, sizeof buf, "%c%02d:%02d", *m_offset < 0 ? '-' : '+', a / 60, a % 60);
            s.append(buf, std::size_t(n));
        }
    }
    return s;
}

// ---------------------------------------------------------------------------------------
// DataContext

namespace {
thread_local DataContext* t_current = nullptr;
}

DataContext::DataContext() : m_previous(t_current)
{
    t_current = this;
}

DataContext* DataContext::current()
{
    return t_current;
}

static void collectOwned(const TRemotable& obj, std::vector<const TRemotable*>& out)
{
    for (const auto& cp : obj.classInfo().allProps)
        cp.prop->ops->collect(obj, out);
}

void DataContext::release(TRemotable* obj)
{
    std::vector<const TRemotable*> pending{obj};
    while (!pending.empty()) {
        const TRemotable* o = pending.back();
        pending.pop_back();
        auto* m = const_cast<TRemotable*>(o);
        if (m->m_context == this) {
            m_objects.erase(std::find(m_objects.begin(), m_objects.end(), m));
            m->m_context = nullptr;
        }
        collectOwned(*o, pending);
    }
}

DataContext::~DataContext()
{
    t_current = m_previous;
    // Free the roots only: an object held by another object of the context goes with it.
    std::unordered_set<const TRemotable*> owned;
    std::vector<const TRemotable*> children;
    for (const TRemotable* o : m_objects) {
        children.clear();
        collectOwned(*o, children);
        owned.insert(children.begin(), children.end());
    }
    std::vector<TRemotable*> roots;
    for (auto it = m_objects.rbegin(); it != m_objects.rend(); ++it)
        if (!owned.count(*it))
            roots.push_back(*it);
    std::unordered_set<TRemotable*> alive(m_objects.begin(), m_objects.end());
    for (TRemotable* r : roots) {
        if (!alive.count(r))
            continue;
        std::vector<const TRemotable*> gone{r};
        for (std::size_t i = 0; i < gone.size(); ++i)
            collectOwned(*gone[i], gone);
        for (const TRemotable* g : gone)
            alive.erase(const_cast<TRemotable*>(g));
        for (const TRemotable* g : gone)
            const_cast<TRemotable*>(g)->m_context = nullptr;
        delete r;
    }
    for (TRemotable* o : alive)
        o->m_context = nullptr;
}

// ---------------------------------------------------------------------------------------
// TRemotable

TRemotable::TRemotable()
{
    if (t_current) {
        m_context = t_current;
        t_current->m_objects.push_back(this);
    }
}

TRemotable::~TRemotable()
{
    if (m_context) {
        auto& v = m_context->m_objects;
        const auto it = std::find(v.rbegin(), v.rend(), this);
        if (it != v.rend())
            v.erase(std::next(it).base());
    }
}

const ClassInfo& TRemotable::staticClassInfo()
{
    static const ClassInfo info("TRemotable", nullptr, nullptr, {});
    return info;
}

void TRemotable::ObjectToSOAP(SoapWriter& writer) const
{
    writer.writeProperties(*this);
}

void TRemotable::SOAPToObject(const xml::Element& element, SoapReader& reader)
{
    reader.readProperties(*this, element);
}

void TRemotable::releaseOwned(const ClassInfo& info)
{
    for (const auto& p : info.props)
        if (p.ops->release && p.ops->ownsArray)
            p.ops->release(*this);
    for (const auto& p : info.props)
        if (p.ops->release && !p.ops->ownsArray)
            p.ops->release(*this);
}

} // namespace talvo::soap
