/*
 * Checks the conversion between remotable objects and XML with no HTTP involved, then who frees
 * those objects, then the text forms of dates and decimals. The fixture's write and read both work
 * from the registry that SetUp fills, since names and namespaces come from there. One fully filled
 * pedido and its expected XML are shared: a test writes the object to that text, and another reads
 * the text and writes it again. The ownership tests count live objects through a global counter,
 * so each has to bring it back to zero.
 */
#include "tests/platform/soap/TestContracts.h"

#include <QTimeZone>

#include <gtest/gtest.h>

using namespace talvo::soap;

namespace {

constexpr const char* Xsi = R"( xmlns:xsi="http://www.w3.org/2001/XMLSchema-instance")";

class ConverterTest : public ::testing::Test {
protected:
    void SetUp() override { tc::registerTypes(registry); }

    // With these writer settings the text starts at the root element, with no XML declaration,
    // which is why the expected strings do too.
    std::string write(const TRemotable& obj, const char* element = "Pedido")
    {
        return objectToXml(obj, element, registry, {talvo::xml::Encoding::Utf8, false, false});
    }
    template <class C>
    std::unique_ptr<C> read(const std::string& text, talvo::xml::ReadLimits limits = {})
    {
        return objectFromXml<C>(text, registry, limits);
    }

    // A pedido with every member written.
    static std::unique_ptr<tc::Pedido2> fullPedido()
    {
        auto p = std::make_unique<tc::Pedido2>();
        // The ampersand and angle brackets make the expected text prove that content is escaped.
        p->Codigo = "P-1 & <2>";
        tc::ArrayOfItem itens;
        for (int i = 1; i <= 2; ++i) {
            // The items are made with plain new and belong to the pedido once the array is
            // assigned; its destructor deletes them.
            auto* item = new tc::Item2;
            item->Nome = QString("Caixa %1").arg(i);
            item->Qtd = i * 10;
            itens.push_back(item);
        }
        p->Itens = itens;
        p->Lacres = tc::ArrayOfstring{"L1", "L2"};
        p->Historico = tc::ArrayOfSituacao{tc::Situacao::Aberto, tc::Situacao::Fechado};
        p->Estado = tc::Situacao::Poupança;
        // The trailing zero has to survive, so the value is kept as text and not as a number.
        p->Valor = new TXSDecimal("12.50");
        // Seven fractional digits are finer than a QDateTime's milliseconds, so this value
        // survives a round trip just because the text itself is kept.
        p->Data = new TXSDateTime(TXSDateTime::parse("2024-03-05T10:20:30.1234567-03:00"));
        // Assigning null still counts as writing the member, so it is sent as xsi:nil instead of
        // being left out.
        p->Principal = nullptr;
        p->Ativo = false;
        p->Peso = 1.5;
        // This value does not fit in 32 bits, so a narrowing anywhere on the way would show.
        p->Id = std::int64_t(9000000000);
        p->Ano = std::int16_t(2024);
        // A QVariant has no fixed XML type, so the element has to carry xsi:type; an int gives
        // xsd:int.
        p->Extra = QVariant(7);
        return p;
    }

    TRemotableTypeRegistry registry;
};

// The prefix ns1 is declared on the root for the inherited Codigo and used again by the Situacao
// items, since that enumeration is registered in the base namespace. ns2 is needed in Lacres alone
// and is declared there. This text is also the input of the reading test, so it has to stay
// well-formed and match fullPedido member by member.
const std::string FullPedidoXml = std::string(R"(<Pedido xmlns="urn:teste:pedido")") + Xsi
    + R"( xmlns:ns1="urn:teste:base"><ns1:Codigo>P-1 &amp; &lt;2&gt;</ns1:Codigo>)"
      R"(<Itens><Item><Nome>Caixa 1</Nome><Qtd>10</Qtd></Item><Item><Nome>Caixa 2</Nome><Qtd>20</Qtd></Item></Itens>)"
      R"(<Lacres xmlns:ns2="urn:teste:arrays"><ns2:string>L1</ns2:string><ns2:string>L2</ns2:string></Lacres>)"
      R"(<Historico><ns1:Situacao>Aberto</ns1:Situacao><ns1:Situacao>Fechado</ns1:Situacao></Historico>)"
      R"(<Estado>Poupança</Estado><Valor>12.50</Valor><Data>2024-03-05T10:20:30.1234567-03:00</Data>)"
      R"(<Principal xsi:nil="true"/><Ativo>false</Ativo><Peso>1.5</Peso><Id>9000000000</Id><Ano>2024</Ano>)"
      R"(<Extra xmlns:xsd="http://www.w3.org/2001/XMLSchema" xsi:type="xsd:int">7</Extra></Pedido>)";

TEST_F(ConverterTest, NewContractWritesNoOptionalMember)
{
    tc::Pedido2 p;
    EXPECT_EQ(write(p), std::string(R"(<Pedido xmlns="urn:teste:pedido")") + Xsi + "/>");
}

// Members in member order, base members in the base's namespace, array items in the
// array's namespace (or the item type's), nil for an empty object written as such.
TEST_F(ConverterTest, WritesEveryKindInMemberOrderWithNamespaces)
{
    EXPECT_EQ(write(*fullPedido()), FullPedidoXml);
}

TEST_F(ConverterTest, ElementClassWritesLikeItsContract)
{
    auto p = std::make_unique<tc::Pedido>();
    p->Codigo = "X";
    tc::Pedido2 q;
    q.Codigo = "X";
    EXPECT_EQ(write(*p), write(q));
}

TEST_F(ConverterTest, EmptyValuesOnceWrittenAreSent)
{
    // Assignment decides whether an optional member is sent, not its value: an empty string and a
    // zero both travel once set.
    tc::Item2 item;
    item.Nome = "";
    item.Qtd = 0;
    EXPECT_EQ(write(item, "Item"), std::string(R"(<Item xmlns="urn:teste:pedido")") + Xsi
                                       + "><Nome/><Qtd>0</Qtd></Item>");
}

TEST_F(ConverterTest, RequiredMembersAlwaysTravelEmptyMemberAsNil)
{
    // Nothing is assigned, yet the members flagged Req or ReqNil are all written. Numero and Item
    // share the flag ReqNil, but the unset string becomes an empty element and the null object
    // becomes nil.
    tc::Reserva2 r;
    EXPECT_EQ(write(r, "Reserva"), std::string(R"(<Reserva xmlns="urn:teste:pedido")") + Xsi
                                       + R"(><Numero/><Item xsi:nil="true"/><Quantidade>0</Quantidade></Reserva>)");
}

TEST_F(ConverterTest, ReadsBackToAnEqualObject)
{
    const auto p = read<tc::Pedido2>(FullPedidoXml);
    ASSERT_TRUE(p);
    // Writing the object again compares every member at once. The checks below cover what the text
    // can't show, such as the offset of -03:00 read as -180 minutes.
    EXPECT_EQ(write(*p), FullPedidoXml);
    EXPECT_TRUE(p->Principal.specified());
    EXPECT_EQ(p->Principal(), nullptr);
    ASSERT_EQ(p->Itens().size(), 2u);
    EXPECT_EQ(p->Itens()[1]->Nome(), "Caixa 2");
    EXPECT_EQ(p->Estado(), tc::Situacao::Poupança);
    EXPECT_EQ(p->Valor()->text(), "12.50");
    EXPECT_EQ(p->Data()->offsetMinutes(), -180);
    EXPECT_EQ(p->Extra().toInt(), 7);
}

TEST_F(ConverterTest, ReadingSetsOnlyPresentMembersAndIgnoresStrangers)
{
    // The unknown element is skipped along with its child. The second Codigo has a known local
    // name but the wrong namespace, so it must not fill the member, which belongs to
    // urn:teste:base.
    const auto p = read<tc::Pedido2>(
        R"(<Pedido xmlns="urn:teste:pedido" xmlns:b="urn:teste:base" xmlns:o="urn:outro">)"
        R"(<Desconhecido><X>1</X></Desconhecido><o:Codigo>other namespace</o:Codigo><Ativo>true</Ativo></Pedido>)");
    EXPECT_FALSE(p->Codigo.specified());
    EXPECT_TRUE(p->Ativo.specified());
    EXPECT_TRUE(p->Ativo());
    EXPECT_FALSE(p->Peso.specified());
    EXPECT_FALSE(p->Itens.specified());
}

TEST_F(ConverterTest, BadValuesAreClearErrors)
{
    struct Case {
        const char* member;
        const char* message;
    };
    // Enumeration values are matched with case, so poupança is not Poupança. 70000 is a valid
    // number but beyond a short's 32767, so the range is checked as well as the digits.
    const Case cases[] = {
        {"<Estado>Cancelado</Estado>", "Valor \"Cancelado\" desconhecido para a enumeração Situacao"},
        {"<Estado>poupança</Estado>", "desconhecido para a enumeração Situacao"},
        {"<Id>12a</Id>", "Valor inválido para long no elemento Id"},
        {"<Ano>70000</Ano>", "Valor inválido para short no elemento Ano"},
        {"<Ativo>sim</Ativo>", "Valor inválido para boolean no elemento Ativo"},
        {"<Valor>1,5</Valor>", "Valor inválido para decimal no elemento Valor"},
        {"<Data>05/03/2024</Data>", "Valor inválido para dateTime no elemento Data"},
    };
    for (const auto& c : cases) {
        const std::string text = std::string(R"(<Pedido xmlns="urn:teste:pedido">)") + c.member + "</Pedido>";
        try {
            read<tc::Pedido2>(text);
            ADD_FAILURE() << c.member;
        } catch (const SoapError& e) {
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
        }
    }
}

TEST_F(ConverterTest, ReplyDeeperThanTheCapIsRefused)
{
    std::string deep;
    for (int i = 0; i < 40; ++i)
        deep += "<Principal>";
    for (int i = 0; i < 40; ++i)
        deep += "</Principal>";
    const std::string text = std::string(R"(<Pedido xmlns="urn:teste:pedido">)") + deep + "</Pedido>";
    // The root and 40 nested elements make 41 levels: over a cap of 16, under one of 64. The
    // second call shows that depth alone caused the refusal.
    EXPECT_THROW(read<tc::Pedido2>(text, {1024 * 1024, 16}), talvo::xml::Error);
    EXPECT_NO_THROW(read<tc::Pedido2>(text, {1024 * 1024, 64}));
}

TEST_F(ConverterTest, DerivedClassTravelsWithItsType)
{
    // A Pedido2 held where a Base2 is declared carries xsi:type and comes back as Pedido2.
    tc::Pedido2 p;
    p.Codigo = "B";
    p.Ativo = true;
    talvo::xml::Writer xml({talvo::xml::Encoding::Utf8, false, false});
    SoapWriter w(xml, registry, Style::Document);
    xml.startElement(tc::BaseNs, "Base");
    // The second argument is the class the receiver expects. The object is really a Pedido2, and
    // that difference is what makes the writer add xsi:type.
    w.writeObject(p, &tc::Base2::staticClassInfo());
    xml.endElement();
    const std::string text = xml.finish();
    EXPECT_NE(text.find(R"(xsi:type="ns:Pedido")"), std::string::npos) << text;

    const auto doc = talvo::xml::Document::parse(text);
    SoapReader r(registry, Style::Document, doc.root());
    // Reading takes two steps: createObject picks the class from xsi:type, with Base2 as the
    // declared one, and SOAPToObject then fills the members. Without the first step Ativo would
    // have no place to go.
    std::unique_ptr<TRemotable> obj(r.createObject(*doc.root(), tc::Base2::staticClassInfo()));
    obj->SOAPToObject(*doc.root(), r);
    auto* back = dynamic_cast<tc::Pedido2*>(obj.get());
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->Codigo(), "B");
    EXPECT_TRUE(back->Ativo());
}

// ---------------------------------------------------------------------------------------
// Ownership

int g_alive = 0;
// Counts its live instances in g_alive and, if given a vector, notes its id there on destruction.
// The vector is held by pointer and has to outlive the object.
struct Counted : tc::Item2 {
    explicit Counted(std::vector<int>* order = nullptr, int id = 0) : m_order(order), m_id(id) { ++g_alive; }
    ~Counted() override
    {
        --g_alive;
        if (m_order)
            m_order->push_back(m_id);
    }
    std::vector<int>* m_order;
    int m_id;
};

TEST(Ownership, DestructionFreesArraysFirstThenMembersAndEmptiesSharedSlots)
{
    std::vector<int> order;
    // Declared outside the block so that it outlives the pedido and can show what became of the
    // shared slots.
    tc::ArrayOfItem kept;
    {
        tc::Pedido2 p;
        p.Principal = new Counted(&order, 100);
        kept.push_back(new Counted(&order, 1));
        kept.push_back(nullptr);
        kept.push_back(new Counted(&order, 3));
        p.Itens = kept;
        p.Valor = new TXSDecimal("1");
    }
    // Principal was assigned first, but the array's items go before it, and the null slot is
    // passed over. The copy keeps its three slots, now null, so it holds no pointers to deleted
    // objects.
    EXPECT_EQ(order, (std::vector<int>{1, 3, 100}));
    EXPECT_EQ(g_alive, 0);
    ASSERT_EQ(kept.size(), 3u);
    EXPECT_EQ(kept[0], nullptr);
    EXPECT_EQ(kept[2], nullptr);
}

TEST(Ownership, ReplacingAMemberLeavesThePreviousObjectToTheCaller)
{
    auto* first = new Counted;
    {
        tc::Pedido2 p;
        p.Principal = first;
        // Assigning over a member does not delete the old object, so the caller must still hold a
        // pointer to it. The pedido's destructor frees just the second one, which leaves a count
        // of 1.
        p.Principal = new Counted;
    }
    EXPECT_EQ(g_alive, 1);
    delete first;
    EXPECT_EQ(g_alive, 0);
}

TEST(Ownership, DataContextFreesWhatIsLeftOnce)
{
    Counted* survivor = nullptr;
    {
        // Objects created while the context exists are enlisted without being passed to it, even
        // the loose one below that no variable holds.
        DataContext context;
        auto* p = new tc::Pedido2;
        p->Principal = new Counted;
        tc::ArrayOfItem items{new Counted, new Counted};
        p->Itens = items;
        new Counted; // a loose object
        survivor = new Counted;
        context.release(survivor);
        // Six objects were made: the pedido, its Principal, two items, the loose one and the
        // survivor. Releasing the survivor leaves five. Four of these are a pedido and its own
        // children, which the context must not free a second time.
        EXPECT_EQ(context.size(), 5u);
    }
    EXPECT_EQ(g_alive, 1);
    delete survivor;
    EXPECT_EQ(g_alive, 0);
}

TEST(Values, DateTimeAndDecimalForms)
{
    struct Case {
        const char* in;
        const char* out;
    };
    // Surrounding blanks are dropped, but the rest of the text comes back as it was: a missing
    // offset stays missing and Z stays Z.
    for (const Case& c : {Case{"2024-01-02T03:04:05", "2024-01-02T03:04:05"},
                          Case{"2024-01-02T03:04:05Z", "2024-01-02T03:04:05Z"},
                          Case{" 2024-01-02T03:04:05.5+05:30 ", "2024-01-02T03:04:05.5+05:30"}})
        EXPECT_EQ(TXSDateTime::parse(c.in).text(), c.out);
    for (const char* bad : {"2024-13-02T03:04:05", "2024-01-02 03:04:05", "2024-01-02T03:04:05+5", ""})
        EXPECT_THROW(TXSDateTime::parse(bad), std::invalid_argument) << bad;
    // The fraction .25 is a quarter of a second, hence 250 ms; QTimeZone takes its offset in
    // seconds.
    EXPECT_EQ(TXSDateTime::parse("2024-01-02T03:04:05.25-03:00").toDateTime(),
              QDateTime(QDate(2024, 1, 2), QTime(3, 4, 5, 250), QTimeZone(-3 * 3600)));
    // Digits on one side of the point are enough, but a lone point is not. The comma and the
    // exponent form are refused.
    for (const char* ok : {"0", "-12.50", "+.5", "10."})
        EXPECT_TRUE(TXSDecimal::isValid(ok)) << ok;
    for (const char* bad : {"", ".", "1,5", "1e3", "--1"})
        EXPECT_FALSE(TXSDecimal::isValid(bad)) << bad;
    EXPECT_EQ(TXSDecimal::fromDouble(2.5, 2).text(), "2.50");
}

} // namespace
