#pragma once
// Objects that travel in SOAP messages: the remotable base class, its member and array
// holders, the decimal and date-time value classes, and the property tables through which
// the converter writes and reads them.
//
// A contract class derives from TRemotable, declares one Member<T> per property in wire
// order and publishes them with TALVO_REMOTABLE_CLASS:
//
//     class Pais2 : public talvo::soap::TRemotable {
//         TALVO_REMOTABLE(Pais2)
//     public:
//         talvo::soap::Member<int32_t> CodigoPais;
//         talvo::soap::Member<QString> NomePais;
//     };
//     TALVO_REMOTABLE_CLASS(Pais2, talvo::soap::TRemotable,
//         TALVO_PROP(CodigoPais, talvo::soap::Opt),
//         TALVO_PROP(NomePais, talvo::soap::OptNil))
//
// Writing a member (operator=) stores the value and marks it specified; nothing unmarks it.
// Members of class type (contracts, TXSDateTime, TXSDecimal) own the object they hold at
// destruction; arrays are shared handles whose contract elements the holder frees.

#include <QByteArray>
#include <QDate>
#include <QDateTime>
#include <QString>
#include <QTime>
#include <QVariant>

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace talvo::xml {
class Element;
}

namespace talvo::soap {

class TRemotable;
class SoapWriter;
class SoapReader;
struct ClassInfo;

// Index flags of a property.
enum PropFlags : unsigned {
    Req = 0,
    Opt = 1,       // optional: written only when specified
    Unbounded = 2,
    Nil = 4,       // nillable: may travel as xsi:nil="true"
    OptNil = Opt | Nil,
    ReqNil = Nil,
};

enum class Kind : std::uint8_t {
    String, Integer, Int64, Short, UnsignedByte, Double, Boolean, Variant,
    DateTime, Decimal, Bytes, Enum, Array, Class
};

// Type information of everything the registries hold: simple types, enumerations, array
// types and classes. Enumerations and arrays are declared with TALVO_SOAP_ENUM and
// TALVO_SOAP_ARRAY; classes with TALVO_REMOTABLE.
struct TypeInfo {
    Kind kind;
    const char* name;
    constexpr TypeInfo(Kind k, const char* n) : kind(k), name(n) {}
    TypeInfo(const TypeInfo&) = delete;
    TypeInfo& operator=(const TypeInfo&) = delete;
};

// Name and stringized values of an enumeration, as TALVO_SOAP_ENUM declares them.
struct EnumText {
    const char* name;
    const char* values; // "A, B, C"
};

struct EnumInfo : TypeInfo {
    std::vector<std::string> values; // wire names in ordinal order
    EnumInfo(const char* name, const char* stringizedValues);
    explicit EnumInfo(EnumText text) : EnumInfo(text.name, text.values) {}
    // Ordinal of a wire name (compared with case), or -1.
    int ordinalOf(std::string_view value) const;
};

struct ArrayInfo : TypeInfo {
    Kind itemKind;
    ArrayInfo(const char* name, Kind item) : TypeInfo(Kind::Array, name), itemKind(item) {}
};

// Built-in simple types (XML Schema).
const TypeInfo& simpleType(Kind kind);
// The type of an array that has no named type (an array parameter), by item kind.
const ArrayInfo& anonymousArrayType(Kind itemKind);
// XML Schema name of a simple kind ("string", "int", "dateTime" ...).
const char* xsdTypeName(Kind kind);

// One published property: its name (the element name), flags and the operations the
// converter needs, generated from the member pointer.
struct PropOps;
struct PropInfo {
    const char* name;
    unsigned flags;
    Kind kind;
    const PropOps* ops;
    bool optional() const { return flags & Opt; }
    bool nillable() const { return flags & Nil; }
};

struct ClassInfo : TypeInfo {
    struct ChainProp {
        const PropInfo* prop;
        const ClassInfo* declaring;
        std::string_view name; // prop->name, measured once for the reader
    };
    const ClassInfo* base;
    TRemotable* (*create)();
    std::vector<PropInfo> props;     // own properties, in declaration (wire) order
    std::vector<ChainProp> allProps; // the bases' first, then these
    ClassInfo(const char* name, const ClassInfo* baseInfo, TRemotable* (*factory)(), std::vector<PropInfo> properties);
    bool inheritsFrom(const ClassInfo& other) const;
};

// ---------------------------------------------------------------------------------------
// Value classes

// xsd:decimal held exactly, as its canonical text ("-12.50" stays "-12.50").
class TXSDecimal {
public:
    TXSDecimal() = default;
    // Throws std::invalid_argument when text is not an xsd:decimal.
    explicit TXSDecimal(const QString& text);
    static TXSDecimal fromDouble(double value, int decimals);
    static bool isValid(std::string_view text);

    const std::string& text() const { return m_text; }
    QString toString() const { return QString::fromLatin1(m_text.data(), qsizetype(m_text.size())); }
    double toDouble() const;
    bool operator==(const TXSDecimal& other) const { return m_text == other.m_text; }

private:
    std::string m_text = "0";
};

// xsd:dateTime as sent: date, time with its fraction digits and the zone when one was given.
class TXSDateTime {
public:
    TXSDateTime() = default;
    explicit TXSDateTime(const QDateTime& value, bool withZone = false);
    // Throws std::invalid_argument when text is not an xsd:dateTime.
    static TXSDateTime parse(std::string_view text);

    QDate date() const { return m_date; }
    QTime time() const { return m_time; }
    std::optional<int> offsetMinutes() const { return m_offset; }
    QDateTime toDateTime() const;
    std::string text() const;
    bool operator==(const TXSDateTime& other) const = default;

private:
    QDate m_date{1899, 12, 30};
    QTime m_time{0, 0};
    std::string m_fraction;           // digits after the point, as received
    std::optional<int> m_offset;      // minutes east of UTC; none: no zone
};

// ---------------------------------------------------------------------------------------
// Data context: objects created while one is current on the thread join it; it frees
// those still alive (and not owned by another of its objects) when it ends.

class DataContext {
public:
    DataContext();
    ~DataContext();
    DataContext(const DataContext&) = delete;
    DataContext& operator=(const DataContext&) = delete;

    static DataContext* current();
    // Takes obj (and what it owns) out of the context: the caller frees it.
    void release(TRemotable* obj);
    std::size_t size() const { return m_objects.size(); }

private:
    friend class TRemotable;
    std::vector<TRemotable*> m_objects;
    DataContext* m_previous;
};

// ---------------------------------------------------------------------------------------
// Base class

class TRemotable {
public:
    TRemotable();
    virtual ~TRemotable();
    TRemotable(const TRemotable&) = delete;
    TRemotable& operator=(const TRemotable&) = delete;

    static const ClassInfo& staticClassInfo();
    virtual const ClassInfo& classInfo() const { return staticClassInfo(); }

    // Writes this object's properties into the open element / fills them from element.
    virtual void ObjectToSOAP(SoapWriter& writer) const;
    virtual void SOAPToObject(const xml::Element& element, SoapReader& reader);

protected:
    // Frees what the given class's own properties hold: arrays of contracts first, then
    // single objects, each in declaration order. Each class's destructor calls it for itself.
    void releaseOwned(const ClassInfo& info);

private:
    friend class DataContext;
    DataContext* m_context = nullptr;
};

// ---------------------------------------------------------------------------------------
// Member holder

template <class T>
class Member {
public:
    Member() = default;
    Member(const Member&) = delete;
    Member& operator=(const Member&) = delete;

    // Write path: stores the value and marks the member specified.
    Member& operator=(const T& value)
    {
        m_value = value;
        m_specified = true;
        return *this;
    }
    Member& operator=(T&& value)
    {
        m_value = std::move(value);
        m_specified = true;
        return *this;
    }
    template <class U>
        requires(std::is_convertible_v<U, T> && !std::is_same_v<std::decay_t<U>, T>)
    Member& operator=(U&& value)
    {
        return *this = T(std::forward<U>(value));
    }

    const T& operator()() const { return m_value; }
    const T& value() const { return m_value; }
    operator const T&() const { return m_value; }
    auto operator->() const
        requires std::is_pointer_v<T>
    {
        return m_value;
    }
    bool specified() const { return m_specified; }

    // Hands the held object out without marking anything (used by destruction).
    T take()
    {
        return std::exchange(m_value, T{});
    }

private:
    T m_value{};
    bool m_specified = false;
};

// ---------------------------------------------------------------------------------------
// Arrays: a shared handle, as the write accessor shares the caller's array.

template <class T>
class Array {
public:
    using value_type = T;
    Array() : m_items(std::make_shared<std::vector<T>>()) {}
    Array(std::initializer_list<T> items) : m_items(std::make_shared<std::vector<T>>(items)) {}

    std::size_t size() const { return m_items->size(); }
    bool empty() const { return m_items->empty(); }
    T& operator[](std::size_t i) { return (*m_items)[i]; }
    const T& operator[](std::size_t i) const { return (*m_items)[i]; }
    void push_back(T value) { m_items->push_back(std::move(value)); }
    void resize(std::size_t n) { m_items->resize(n); }
    auto begin() { return m_items->begin(); }
    auto end() { return m_items->end(); }
    auto begin() const { return m_items->cbegin(); }
    auto end() const { return m_items->cend(); }
    bool sharesWith(const Array& other) const { return m_items == other.m_items; }
    // Drops this handle's reference; other handles keep the items.
    void release() { m_items = std::make_shared<std::vector<T>>(); }

private:
    std::shared_ptr<std::vector<T>> m_items;
};

// Base of every named array type (TALVO_SOAP_ARRAY); lets the converter find its TypeInfo.
template <class T>
struct NamedArray : Array<T> {
    using Array<T>::Array;
};

// Bytes of a byte-stream type (StreamBody); base64 on the wire.
struct ByteStream {
    QByteArray data;
    bool operator==(const ByteStream&) const = default;
};

} // namespace talvo::soap

#include "platform/soap/RemotableImpl.h"

// ---------------------------------------------------------------------------------------
// Declaration macros

#define TALVO_REMOTABLE(C)                                                                   \
public:                                                                                      \
    static const ::talvo::soap::ClassInfo& staticClassInfo();                                \
    const ::talvo::soap::ClassInfo& classInfo() const override { return staticClassInfo(); } \
    ~C() override;                                                                           \
                                                                                             \
private:

#define TALVO_PROP(Name, flags) ::talvo::soap::makeProp<&Self::Name>(#Name, flags)

#define TALVO_REMOTABLE_CLASS(C, Base, ...)                                                   \
    const ::talvo::soap::ClassInfo& C::staticClassInfo()                                      \
    {                                                                                         \
        using Self = C;                                                                       \
        static const ::talvo::soap::ClassInfo info(                                           \
            #C, &Base::staticClassInfo(), []() -> ::talvo::soap::TRemotable* { return new C; }, \
            std::vector<::talvo::soap::PropInfo>{__VA_ARGS__});                               \
        return info;                                                                          \
    }                                                                                         \
    C::~C() { releaseOwned(staticClassInfo()); }

// A class that derives from a contract class and adds nothing (the element class).
#define TALVO_REMOTABLE_ELEMENT(C, Base)                                                      \
    const ::talvo::soap::ClassInfo& C::staticClassInfo()                                      \
    {                                                                                         \
        static const ::talvo::soap::ClassInfo info(                                           \
            #C, &Base::staticClassInfo(), []() -> ::talvo::soap::TRemotable* { return new C; }, \
            std::vector<::talvo::soap::PropInfo>{});                                          \
        return info;                                                                          \
    }                                                                                         \
    C::~C() = default;

// A contract class and its element class from a member table: one X(Type, Name, flags) per
// member, in wire order, so that the names stand once for both the members and the property
// list. Units that declare the same contract in their own namespaces share the table. A
// member named like its enumeration type gives the type as "enum Type" (the plain name
// would change meaning inside the class). A row may carry further columns after the flags
// (an array member's item name) for the unit's own expansions; these two ignore them.
//
//     #define MEMBROS_PAIS(X) X(std::int32_t, CodigoPais, Opt) X(QString, NomePais, OptNil)
//     header: TALVO_REMOTABLE_TABLE(Pais2, Pais, MEMBROS_PAIS)
//     .cpp:   TALVO_REMOTABLE_TABLE_INFO(Pais2, Pais, MEMBROS_PAIS)
#define TALVO_TABLE_MEMBER(T, Name, flags, ...) ::talvo::soap::Member<T> Name;
#define TALVO_TABLE_PROP(T, Name, flags, ...) TALVO_PROP(Name, ::talvo::soap::flags),

#define TALVO_REMOTABLE_TABLE(C, Element, MEMBERS)                                          \
    class C : public ::talvo::soap::TRemotable {                                            \
        TALVO_REMOTABLE(C)                                                                  \
    public:                                                                                 \
        MEMBERS(TALVO_TABLE_MEMBER)                                                         \
    };                                                                                      \
    class Element : public C {                                                              \
        TALVO_REMOTABLE(Element)                                                            \
    };

#define TALVO_REMOTABLE_TABLE_INFO(C, Element, MEMBERS)                                     \
    TALVO_REMOTABLE_CLASS(C, ::talvo::soap::TRemotable, MEMBERS(TALVO_TABLE_PROP))          \
    TALVO_REMOTABLE_ELEMENT(Element, C)

// Enumerations, array types and byte-stream types come in pairs of macros: the header
// declares the type and its talvoTypeInfo accessor, and one .cpp of the module that declares
// the type defines the accessor with the _INFO companion. The registries key on the
// TypeInfo's address, so it must be one object per process, never a copy per module.
//
//     Tipos.h:    TALVO_SOAP_ENUM(TipoPessoa, Fisica, Juridica)
//                 TALVO_SOAP_ARRAY(ArrayOfstring, QString)
//                 TALVO_SOAP_BYTES(StreamBody)
//     Tipos.cpp:  TALVO_SOAP_ENUM_INFO(TipoPessoa)
//                 TALVO_SOAP_ARRAY_INFO(ArrayOfstring)
//                 TALVO_SOAP_BYTES_INFO(StreamBody)

// One row of a table of value types, X(kind, T, ...) with kind ENUM, ARRAY or BYTES: a
// unit's .cpp expands its table with TALVO_SOAP_INFO to define them all, and again with
// TALVO_SOAP_REGISTER (Registry.h) to register them, so no type is defined and left
// unregistered.
#define TALVO_SOAP_INFO(kind, T, ...) TALVO_SOAP_##kind##_INFO(T)

// An enumeration: values in ordinal order, written on the wire by their names.
#define TALVO_SOAP_ENUM(E, ...)                                                    \
    enum class E : std::uint8_t { __VA_ARGS__ };                                   \
    constexpr ::talvo::soap::EnumText talvoEnumText(E) { return {#E, #__VA_ARGS__}; } \
    const ::talvo::soap::EnumInfo& talvoTypeInfo(E);

#define TALVO_SOAP_ENUM_INFO(E)                                                    \
    const ::talvo::soap::EnumInfo& talvoTypeInfo(E)                                \
    {                                                                              \
        static const ::talvo::soap::EnumInfo info(talvoEnumText(E{}));             \
        return info;                                                               \
    }

// A named array type of items T (a simple type, an enumeration or a contract pointer).
#define TALVO_SOAP_ARRAY(A, T)                                                     \
    struct A : ::talvo::soap::NamedArray<T> {                                      \
        using NamedArray::NamedArray;                                              \
        static constexpr const char* typeName = #A;                                \
    };                                                                             \
    const ::talvo::soap::ArrayInfo& talvoTypeInfo(const A*);

#define TALVO_SOAP_ARRAY_INFO(A)                                                   \
    const ::talvo::soap::ArrayInfo& talvoTypeInfo(const A*)                        \
    {                                                                              \
        static const ::talvo::soap::ArrayInfo info(                                \
            A::typeName, ::talvo::soap::kindOf<A::value_type>());                  \
        return info;                                                               \
    }

// A named byte-stream type.
#define TALVO_SOAP_BYTES(B)                                                        \
    struct B : ::talvo::soap::ByteStream {                                         \
        static constexpr const char* typeName = #B;                                \
    };                                                                             \
    const ::talvo::soap::TypeInfo& talvoTypeInfo(const B*);

#define TALVO_SOAP_BYTES_INFO(B)                                                   \
    const ::talvo::soap::TypeInfo& talvoTypeInfo(const B*)                         \
    {                                                                              \
        static const ::talvo::soap::TypeInfo info(::talvo::soap::Kind::Bytes, B::typeName); \
        return info;                                                               \
    }
