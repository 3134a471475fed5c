#pragma once
// Value codecs and property operations behind TALVO_PROP. Included by Remotable.h.

#include "platform/soap/Converter.h"

#include <concepts>
#include <memory>
#include <utility>

namespace talvo::soap {

class TRemotableTypeRegistry;
TRemotableTypeRegistry& remTypeRegistry();

// Where an array's items get their element name and namespace: the member (class and
// property) or, for a parameter, what its registration gives.
struct ItemContext {
    const ClassInfo* cls = nullptr;
    const char* prop = nullptr;
    std::string_view itemName;  // registered for a parameter
    std::string_view itemNs;    // registered for a parameter
};

namespace detail {

void writeText(SoapWriter& w, Kind kind, std::string_view text);
std::string formatInteger(std::int64_t value);
std::string formatDouble(double value);
std::int64_t readInteger(const xml::Element& e, std::int64_t min, std::int64_t max, const char* type);
double readDouble(const xml::Element& e);
bool readBoolean(const xml::Element& e);
void writeString(SoapWriter& w, const QString& value);
QString readString(const xml::Element& e);
void writeVariant(SoapWriter& w, const QVariant& value);
QVariant readVariant(const xml::Element& e);
void writeDecimal(SoapWriter& w, const TXSDecimal& value);
TXSDecimal readDecimal(const xml::Element& e);
void writeDateTime(SoapWriter& w, const TXSDateTime& value);
TXSDateTime readDateTime(const xml::Element& e);
void writeBytes(SoapWriter& w, const QByteArray& value, const TypeInfo& type);
QByteArray readBytes(const xml::Element& e);
void writeEnum(SoapWriter& w, const EnumInfo& info, int ordinal);
int readEnum(const xml::Element& e, const EnumInfo& info);
void startArray(SoapWriter& w, const TypeInfo* arrayType, const TypeInfo& itemType, std::size_t count);
std::string_view typeNs(const SoapWriter& w, const TypeInfo& type);
std::string_view typeXmlName(const SoapWriter& w, const TypeInfo& type);
// Namespace of the items of an array member: the array type's, else the item type's,
// else that of the member's class.
std::string itemNamespace(const SoapWriter& w, const TypeInfo* arrayType, const TypeInfo& itemType,
                          const ItemContext& ctx);

template <class T>
concept HasNamedTypeInfo = requires { talvoTypeInfo(static_cast<const T*>(nullptr)); };

} // namespace detail

// The type info of an enumeration, named array type or byte-stream type (what its unit
// defined with the _INFO macro).
template <class T>
const TypeInfo& typeInfo()
{
    if constexpr (std::is_enum_v<T>)
        return talvoTypeInfo(T{});
    else
        return talvoTypeInfo(static_cast<const T*>(nullptr));
}

template <class T>
struct Codec;

template <class T>
constexpr Kind kindOf()
{
    if constexpr (std::is_same_v<T, QString>) return Kind::String;
    else if constexpr (std::is_same_v<T, std::int32_t>) return Kind::Integer;
    else if constexpr (std::is_same_v<T, std::int64_t>) return Kind::Int64;
    else if constexpr (std::is_same_v<T, std::int16_t>) return Kind::Short;
    else if constexpr (std::is_same_v<T, std::uint8_t>) return Kind::UnsignedByte;
    else if constexpr (std::is_same_v<T, double>) return Kind::Double;
    else if constexpr (std::is_same_v<T, bool>) return Kind::Boolean;
    else if constexpr (std::is_same_v<T, QVariant>) return Kind::Variant;
    else if constexpr (std::is_same_v<T, TXSDateTime*>) return Kind::DateTime;
    else if constexpr (std::is_same_v<T, TXSDecimal*>) return Kind::Decimal;
    else if constexpr (std::is_enum_v<T>) return Kind::Enum;
    else if constexpr (std::is_pointer_v<T>) return Kind::Class;
    else if constexpr (std::is_base_of_v<ByteStream, T>) return Kind::Bytes;
    else return Kind::Array;
}

// Simple values held by value.
template <class T>
    requires(std::is_same_v<T, std::int32_t> || std::is_same_v<T, std::int64_t> || std::is_same_v<T, std::int16_t>
             || std::is_same_v<T, std::uint8_t>)
struct Codec<T> {
    static const TypeInfo& type() { return simpleType(kindOf<T>()); }
    static bool isNull(const T&) { return false; }
    static void write(SoapWriter& w, const T& v, const ItemContext&)
    {
        detail::writeText(w, kindOf<T>(), detail::formatInteger(v));
    }
    static void read(SoapReader&, const xml::Element& e, T& v, const ItemContext&)
    {
        v = T(detail::readInteger(e, std::numeric_limits<T>::min(), std::numeric_limits<T>::max(),
                                  xsdTypeName(kindOf<T>())));
    }
};

template <>
struct Codec<double> {
    static const TypeInfo& type() { return simpleType(Kind::Double); }
    static bool isNull(const double&) { return false; }
    static void write(SoapWriter& w, const double& v, const ItemContext&)
    {
        detail::writeText(w, Kind::Double, detail::formatDouble(v));
    }
    static void read(SoapReader&, const xml::Element& e, double& v, const ItemContext&) { v = detail::readDouble(e); }
};

template <>
struct Codec<bool> {
    static const TypeInfo& type() { return simpleType(Kind::Boolean); }
    static bool isNull(const bool&) { return false; }
    static void write(SoapWriter& w, const bool& v, const ItemContext&)
    {
        detail::writeText(w, Kind::Boolean, v ? "true" : "false");
    }
    static void read(SoapReader&, const xml::Element& e, bool& v, const ItemContext&) { v = detail::readBoolean(e); }
};

template <>
struct Codec<QString> {
    static const TypeInfo& type() { return simpleType(Kind::String); }
    static bool isNull(const QString&) { return false; }
    static void write(SoapWriter& w, const QString& v, const ItemContext&) { detail::writeString(w, v); }
    static void read(SoapReader&, const xml::Element& e, QString& v, const ItemContext&) { v = detail::readString(e); }
};

template <>
struct Codec<QVariant> {
    static const TypeInfo& type() { return simpleType(Kind::Variant); }
    static bool isNull(const QVariant& v) { return !v.isValid() || v.isNull(); }
    static void write(SoapWriter& w, const QVariant& v, const ItemContext&) { detail::writeVariant(w, v); }
    static void read(SoapReader&, const xml::Element& e, QVariant& v, const ItemContext&) { v = detail::readVariant(e); }
};

template <>
struct Codec<TXSDecimal*> {
    static const TypeInfo& type() { return simpleType(Kind::Decimal); }
    static bool isNull(TXSDecimal* v) { return !v; }
    static void write(SoapWriter& w, TXSDecimal* v, const ItemContext&) { detail::writeDecimal(w, *v); }
    static void read(SoapReader&, const xml::Element& e, TXSDecimal*& v, const ItemContext&)
    {
        v = new TXSDecimal(detail::readDecimal(e));
    }
    static void release(TXSDecimal* v) { delete v; }
};

template <>
struct Codec<TXSDateTime*> {
    static const TypeInfo& type() { return simpleType(Kind::DateTime); }
    static bool isNull(TXSDateTime* v) { return !v; }
    static void write(SoapWriter& w, TXSDateTime* v, const ItemContext&) { detail::writeDateTime(w, *v); }
    static void read(SoapReader&, const xml::Element& e, TXSDateTime*& v, const ItemContext&)
    {
        v = new TXSDateTime(detail::readDateTime(e));
    }
    static void release(TXSDateTime* v) { delete v; }
};

template <class E>
    requires std::is_enum_v<E>
struct Codec<E> {
    static const TypeInfo& type() { return talvoTypeInfo(E{}); }
    static bool isNull(const E&) { return false; }
    static void write(SoapWriter& w, const E& v, const ItemContext&)
    {
        detail::writeEnum(w, talvoTypeInfo(E{}), int(v));
    }
    static void read(SoapReader&, const xml::Element& e, E& v, const ItemContext&)
    {
        v = E(detail::readEnum(e, talvoTypeInfo(E{})));
    }
};

template <class B>
    requires std::is_base_of_v<ByteStream, B>
struct Codec<B> {
    static const TypeInfo& type()
    {
        if constexpr (detail::HasNamedTypeInfo<B>)
            return talvoTypeInfo(static_cast<const B*>(nullptr));
        else
            return simpleType(Kind::Bytes);
    }
    static bool isNull(const B&) { return false; }
    static void write(SoapWriter& w, const B& v, const ItemContext&) { detail::writeBytes(w, v.data, type()); }
    static void read(SoapReader&, const xml::Element& e, B& v, const ItemContext&) { v.data = detail::readBytes(e); }
};

// Contracts, held by owning pointer.
template <class C>
struct Codec<C*> {
    static const TypeInfo& type() { return C::staticClassInfo(); }
    static bool isNull(C* v) { return !v; }
    static void write(SoapWriter& w, C* v, const ItemContext&) { w.writeObject(*v, &C::staticClassInfo()); }
    static void read(SoapReader& r, const xml::Element& e, C*& v, const ItemContext&)
    {
        std::unique_ptr<TRemotable> obj(r.createObject(e, C::staticClassInfo()));
        obj->SOAPToObject(e, r);
        v = static_cast<C*>(obj.release());
    }
    static void release(C* v) { delete v; }
};

// Arrays: one item element per item.
template <class A>
    requires std::is_base_of_v<Array<typename A::value_type>, A>
struct Codec<A> {
    using T = typename A::value_type;
    static const TypeInfo* arrayType()
    {
        if constexpr (detail::HasNamedTypeInfo<A>)
            return &talvoTypeInfo(static_cast<const A*>(nullptr));
        else
            return nullptr;
    }
    static const TypeInfo& type()
    {
        const TypeInfo* t = arrayType();
        return t ? *t : anonymousArrayType(kindOf<T>());
    }
    static bool isNull(const A&) { return false; }
    static void write(SoapWriter& w, const A& v, const ItemContext& ctx)
    {
        const TypeInfo& itemType = Codec<T>::type();
        std::string name;
        if (!ctx.itemName.empty())
            name = std::string(ctx.itemName);
        else
            name = w.itemName(ctx.cls, ctx.prop,
                              w.encoded() ? std::string_view("item") : detail::typeXmlName(w, itemType));
        const std::string ns = w.style() == Style::Document ? detail::itemNamespace(w, arrayType(), itemType, ctx)
                                                            : std::string();
        if (w.encoded())
            detail::startArray(w, arrayType(), itemType, v.size());
        else if (w.style() == Style::Document && !v.empty())
            w.xml().declareNamespace(ns);
        for (const T& item : v) {
            w.startElement(ns, name);
            if (Codec<T>::isNull(item))
                w.writeNil();
            else
                Codec<T>::write(w, item, {});
            w.endElement();
        }
    }
    static void read(SoapReader& r, const xml::Element& e, A& v, const ItemContext&)
    {
        A items;
        try {
            for (const auto& child : e.children()) {
                T item{};
                const xml::Element& el = r.resolve(*child);
                if (!el.isNil())
                    Codec<T>::read(r, el, item, {});
                items.push_back(std::move(item));
            }
        } catch (...) {
            release(items);
            throw;
        }
        v = std::move(items);
    }
    static constexpr bool ownsItems = std::is_pointer_v<T>;
    static void release(A& v)
    {
        if constexpr (ownsItems) {
            for (std::size_t i = 0; i < v.size(); ++i) {
                T item = std::exchange(v[i], nullptr);
                Codec<T>::release(item);
            }
        }
        v.release();
    }
};

template <class T>
concept OwningCodec = requires(T& v) { Codec<T>::release(v); };

struct PropOps {
    void (*write)(const TRemotable&, const PropInfo&, SoapWriter&);
    void (*read)(TRemotable&, const PropInfo&, const xml::Element&, SoapReader&);
    bool (*specified)(const TRemotable&);
    void (*release)(TRemotable&); // null when the property owns nothing
    bool ownsArray;               // an array of contracts, freed before single objects
    // Adds the remotable objects the property holds (contract members and array items).
    void (*collect)(const TRemotable&, std::vector<const TRemotable*>&);
};

template <class>
struct MemberPointer;
template <class C, class T>
struct MemberPointer<Member<T> C::*> {
    using Class = C;
    using Value = T;
};

template <auto M>
struct PropImpl {
    using C = typename MemberPointer<decltype(M)>::Class;
    using T = typename MemberPointer<decltype(M)>::Value;

    static constexpr bool owns()
    {
        if constexpr (kindOf<T>() == Kind::Array)
            return Codec<T>::ownsItems;
        else
            return OwningCodec<T>;
    }
    static void write(const TRemotable& obj, const PropInfo& prop, SoapWriter& w)
    {
        const T& v = (static_cast<const C&>(obj).*M).value();
        w.startMember(C::staticClassInfo(), prop.name);
        if (Codec<T>::isNull(v))
            w.writeNil();
        else
            Codec<T>::write(w, v, ItemContext{&C::staticClassInfo(), prop.name, {}, {}});
        w.endElement();
    }
    static void read(TRemotable& obj, const PropInfo& prop, const xml::Element& e, SoapReader& r)
    {
        T v{};
        if (!e.isNil())
            Codec<T>::read(r, e, v, ItemContext{&C::staticClassInfo(), prop.name, {}, {}});
        static_cast<C&>(obj).*M = std::move(v);
    }
    static bool specified(const TRemotable& obj) { return (static_cast<const C&>(obj).*M).specified(); }
    static void release(TRemotable& obj)
    {
        if constexpr (owns()) {
            T v = (static_cast<C&>(obj).*M).take();
            Codec<T>::release(v);
        }
    }
    static void collect(const TRemotable& obj, std::vector<const TRemotable*>& out)
    {
        const T& v = (static_cast<const C&>(obj).*M).value();
        if constexpr (kindOf<T>() == Kind::Class) {
            if (v)
                out.push_back(v);
        } else if constexpr (kindOf<T>() == Kind::Array) {
            using Item = typename T::value_type;
            if constexpr (kindOf<Item>() == Kind::Class)
                for (Item item : v)
                    if (item)
                        out.push_back(item);
        }
    }
    static constexpr PropOps ops{&write, &read, &specified, owns() ? &release : nullptr,
                                 kindOf<T>() == Kind::Array && owns(), &collect};
};

template <auto M>
PropInfo makeProp(const char* name, unsigned flags)
{
    using T = typename PropImpl<M>::T;
    return PropInfo{name, flags, kindOf<T>(), &PropImpl<M>::ops};
}

// A whole document of one object: its element in the namespace of its class, members by
// the rules of the style.
std::string objectToXml(const TRemotable& obj, std::string_view elementName,
                        const TRemotableTypeRegistry& registry = remTypeRegistry(),
                        const xml::WriteOptions& options = {}, Style style = Style::Document);

// Reads an object of class C (or of a registered subclass named by xsi:type) from the root
// element of bytes. Throws xml::Error for malformed input and SoapError for bad values.
template <class C>
std::unique_ptr<C> objectFromXml(std::string_view bytes, const TRemotableTypeRegistry& registry = remTypeRegistry(),
                                 const xml::ReadLimits& limits = {}, Style style = Style::Document)
{
    const xml::Document doc = xml::Document::parse(bytes, limits);
    SoapReader reader(registry, style, doc.root());
    C* obj = nullptr;
    Codec<C*>::read(reader, *doc.root(), obj, {});
    return std::unique_ptr<C>(obj);
}

} // namespace talvo::soap
