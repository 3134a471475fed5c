/*
 * Turns a filter text into a tree once, then tests records against that tree. The constructor
 * splits the text into tokens and a recursive-descent parser builds the nodes, looking up field
 * names as it goes, so syntax errors and unknown fields raise before a record is tested. matches()
 * walks the tree and asks the caller's callback for field values by index; the tree therefore fits
 * only the column order it was parsed with. Results are plain true or false, without SQL's third,
 * unknown state.
 */
#include "platform/db/FilterExpression.h"

#include "platform/db/ValueText.h"

#include <QRegularExpression>

#include <vector>

namespace talvo::db {

// The kind decides which members count: Compare and Like use a and b, Not and IsNull only a, Or
// and And only terms. op belongs to Compare, and a Literal whose value was left unset stands for
// NULL.
struct FilterExpression::Node {
    enum Kind { Or, And, Not, Compare, IsNull, Like, Field, Literal } kind;
    QString op;
    int field = -1;
    FieldType fieldType = ftUnknown;
    QVariant literal;
    std::unique_ptr<Node> a, b;
    std::vector<std::unique_ptr<Node>> terms; // Or, And: a flat list, however long the chain
};

namespace {

using Node = FilterExpression::Node;

struct Token {
    enum Type { End, Name, Text, Number, Op, LParen, RParen } type = End;
    QString text;
};

// The list always ends with an End token. The parser steps only over tokens it has recognized,
// never over End, so peek() stays within the list.
std::vector<Token> tokenize(const QString& s)
{
    std::vector<Token> out;
    int i = 0;
    const int n = s.size();
    while (i < n) {
        const QChar c = s[i];
        if (c.isSpace()) {
            ++i;
        } else if (c == '(') {
            out.push_back({Token::LParen, "("});
            ++i;
        } else if (c == ')') {
            out.push_back({Token::RParen, ")"});
            ++i;
        } else if (c == '\'') {
            QString t;
            int j = i + 1;
            for (;;) {
                if (j >= n)
                    throw DatabaseError(QStringLiteral("Unterminated string in filter: %1").arg(s));
                if (s[j] == '\'') {
                    // A doubled quote stands for one quote inside the text: 'D''Or' gives D'Or.
                    if (j + 1 < n && s[j + 1] == '\'') {
                        t += '\'';
                        j += 2;
                        continue;
                    }
                    break;
                }
                t += s[j++];
            }
            out.push_back({Token::Text, t});
            i = j + 1;
        } else if (c == '[' || c == '"') {
            // Brackets or double quotes allow names with spaces or other characters that a bare
            // name cannot hold.
            const QChar close = c == '[' ? QChar(']') : QChar('"');
            const int j = s.indexOf(close, i + 1);
            if (j < 0)
                throw DatabaseError(QStringLiteral("Unterminated field name in filter: %1").arg(s));
            out.push_back({Token::Name, s.mid(i + 1, j - i - 1)});
            // A sign belongs to a number only where a value can begin: at the start, after an
            // operator or after an opening parenthesis. "A = -5" gives the number -5; elsewhere a
            // sign is an invalid character.
            i = j + 1;
        } else if (c.isDigit() || ((c == '-' || c == '+') && i + 1 < n && s[i + 1].isDigit()
                                   && (out.empty() || out.back().type == Token::Op || out.back().type == Token::LParen))) {
            int j = i + 1;
            // Takes points and commas without counting them; parseOperand refuses a number with
            // too many.
            while (j < n && (s[j].isDigit() || s[j] == '.' || s[j] == ','))
                ++j;
            out.push_back({Token::Number, s.mid(i, j - i)});
            i = j;
        } else if (c == '<' || c == '>' || c == '=' || c == '!') {
            int j = i + 1;
            if (j < n && (s[j] == '=' || (c == '<' && s[j] == '>')))
                ++j;
            out.push_back({Token::Op, s.mid(i, j - i)});
            i = j;
        } else if (c.isLetter() || c == '_') {
            int j = i + 1;
            while (j < n && (s[j].isLetterOrNumber() || s[j] == '_' || s[j] == '$' || s[j] == '#' || s[j] == '.'))
                ++j;
            out.push_back({Token::Name, s.mid(i, j - i)});
            i = j;
        } else {
            throw DatabaseError(QStringLiteral("Invalid character '%1' in filter: %2").arg(c).arg(s));
        }
    }
    out.push_back({Token::End, {}});
    return out;
}

class Parser {
public:
    Parser(const QString& text, const FieldList& fields) : text_(text), fields_(fields), toks_(tokenize(text)) {}

    std::unique_ptr<Node> parse()
    {
        auto n = parseOr();
        // Tokens left over mean the text was only partly understood: "A = 1 B" stops after the 1
        // and is refused here.
        if (peek().type != Token::End)
            fail();
        return n;
    }

private:
    const Token& peek() const { return toks_[i_]; }
    // Keywords are ordinary Name tokens; they are recognized only where the grammar asks for them.
    bool keyword(const char* k) const
    {
        return peek().type == Token::Name && peek().text.compare(QLatin1String(k), Qt::CaseInsensitive) == 0;
    }
    [[noreturn]] void fail() const { throw DatabaseError(QStringLiteral("Invalid filter expression: %1").arg(text_)); }

    static std::unique_ptr<Node> make(Node::Kind k, std::unique_ptr<Node> a = {}, std::unique_ptr<Node> b = {})
    {
        auto n = std::make_unique<Node>();
        n->kind = k;
        n->a = std::move(a);
        n->b = std::move(b);
        return n;
    }

    // Nesting of parentheses and NOT: far above any filter a program or person writes,
    // far below the end of the stack.
    static constexpr int kMaxDepth = 200;
    // Counts one level for as long as the object lives. Parentheses and NOT share the counter: 200
    // open levels are accepted, the next one raises. The message quotes only the first 80
    // characters, since such a text can be very long.
    struct Level {
        Level(Parser& p) : p_(p)
        {
            if (++p_.depth_ > kMaxDepth)
                throw DatabaseError(QStringLiteral("Filter expression nested too deeply: %1").arg(p_.text_.left(80)));
        }
        ~Level() { --p_.depth_; }
        Parser& p_;
    };

    // A single term is returned without a wrapper. "A = 1 AND B = 2 AND C = 3" becomes one And
    // node with three terms, so neither evaluating nor freeing a long chain deepens the recursion.
    std::unique_ptr<Node> parseChain(Node::Kind kind, const char* word, std::unique_ptr<Node> (Parser::*term)())
    {
        auto first = (this->*term)();
        if (!keyword(word))
            return first;
        auto chain = make(kind);
        chain->terms.push_back(std::move(first));
        while (keyword(word)) {
            ++i_;
            chain->terms.push_back((this->*term)());
        }
        return chain;
    }

    // OR calls AND for its terms and so binds weaker: "A OR B AND C" reads as A OR (B AND C).
    std::unique_ptr<Node> parseOr() { return parseChain(Node::Or, "OR", &Parser::parseAnd); }

    std::unique_ptr<Node> parseAnd() { return parseChain(Node::And, "AND", &Parser::parseNot); }

    // NOT covers a whole comparison but not a following AND: "NOT A = 1 AND B = 2" reads as (NOT A
    // = 1) AND B = 2. Repeated NOTs recurse, hence the level.
    std::unique_ptr<Node> parseNot()
    {
        if (keyword("NOT")) {
            ++i_;
            Level level(*this);
            return make(Node::Not, parseNot());
        }
        return parsePrimary();
    }

    std::unique_ptr<Node> parsePrimary()
    {
        // Parentheses group conditions, not operands: after the closing one no operator is looked
        // for, so "(A) = 1" is refused.
        if (peek().type == Token::LParen) {
            ++i_;
            Level level(*this);
            auto n = parseOr();
            if (peek().type != Token::RParen)
                fail();
            ++i_;
            return n;
        }
        auto left = parseOperand();
        if (keyword("IS")) {
            ++i_;
            bool negate = false;
            if (keyword("NOT")) {
                negate = true;
                ++i_;
            }
            if (!keyword("NULL"))
                fail();
            ++i_;
            auto n = make(Node::IsNull, std::move(left));
            // IS NOT NULL needs no kind of its own; it is a Not around the IsNull node.
            return negate ? make(Node::Not, std::move(n)) : std::move(n);
        }
        // The negated form is written with NOT in front of the operand, as in NOT NAME LIKE 'A%'.
        if (keyword("LIKE")) {
            ++i_;
            auto n = make(Node::Like, std::move(left), parseOperand());
            return n;
        }
        if (peek().type == Token::Op) {
            QString op = peek().text;
            // Both spellings of "not equal" are stored as one, so eval tests for a single
            // operator.
            if (op == QLatin1String("!="))
                op = QStringLiteral("<>");
            if (op == QLatin1String("!"))
                fail();
            ++i_;
            auto n = make(Node::Compare, std::move(left), parseOperand());
            n->op = op;
            return n;
        }
        return left; // a field standing alone: true when it holds a non-zero value
    }

    std::unique_ptr<Node> parseOperand()
    {
        const Token t = peek();
        auto n = std::make_unique<Node>();
        switch (t.type) {
        case Token::Text:
            n->kind = Node::Literal;
            n->literal = t.text;
            break;
        case Token::Number: {
            n->kind = Node::Literal;
            QString s = t.text;
            // Accepts either decimal sign: 1,5 and 1.5 are the same number. Thousands separators
            // are not understood: 1.000,50 becomes 1.000.50 and fails.
            s.replace(',', '.');
            bool ok = false;
            const double v = s.toDouble(&ok);
            if (!ok)
                fail();
            n->literal = v;
            break;
        }
        case Token::Name:
            // The literal stays an unset QVariant, which isNull() reports as null.
            if (t.text.compare(QLatin1String("NULL"), Qt::CaseInsensitive) == 0) {
                n->kind = Node::Literal;
            } else if (t.text.compare(QLatin1String("TRUE"), Qt::CaseInsensitive) == 0
                       || t.text.compare(QLatin1String("FALSE"), Qt::CaseInsensitive) == 0) {
                n->kind = Node::Literal;
                // Stored as 1.0 or 0.0, which compares by number with boolean fields holding 1 or
                // 0.
                n->literal = double(t.text.compare(QLatin1String("TRUE"), Qt::CaseInsensitive) == 0);
            } else {
                const Field* f = fields_.FindField(t.text);
                if (!f)
                    throw DatabaseError(QStringLiteral("Field '%1' not found in filter: %2").arg(t.text, text_));
                n->kind = Node::Field;
                // Keeps the index, not the Field pointer, so the tree does not depend on the field
                // objects staying alive.
                n->field = f->Index();
                n->fieldType = f->DataType();
            }
            break;
        default:
            fail();
        }
        ++i_;
        return n;
    }

    QString text_;
    // Needed only during parsing; the parser lives no longer than the constructor call that
    // creates it.
    const FieldList& fields_;
    std::vector<Token> toks_;
    std::size_t i_ = 0;
    int depth_ = 0;
};

QVariant valueOf(const Node& n, const FilterExpression::ValueOf& values)
{
    return n.kind == Node::Field ? values(n.field) : n.literal;
}

bool isNumber(const QVariant& v)
{
    const int t = v.typeId();
    return t == QMetaType::Double || t == QMetaType::LongLong || t == QMetaType::Int || t == QMetaType::Bool;
}

// -1, 0, 1; nullopt when the two cannot be compared.
std::optional<int> compare(const QVariant& l, const QVariant& r)
{
    // One number is enough to compare by number: the text '10' is above the number 9. Two texts
    // compare by character, where '10' comes before '9'.
    if (isNumber(l) || isNumber(r)) {
        auto num = [](const QVariant& v) -> std::optional<double> {
            if (isNumber(v))
                return v.toDouble();
            return text::parseNumber(v.toString());
        };
        const auto a = num(l), b = num(r);
        if (!a || !b)
            return std::nullopt;
        return *a < *b ? -1 : (*a > *b ? 1 : 0);
    }
    // Likewise one date makes the other side be read as a date, so a date field can be compared
    // with a quoted text.
    if (l.typeId() == QMetaType::QDateTime || r.typeId() == QMetaType::QDateTime) {
        auto dt = [](const QVariant& v) -> std::optional<QDateTime> {
            if (v.typeId() == QMetaType::QDateTime)
                return v.toDateTime();
            return text::parseDateTime(v.toString());
        };
        const auto a = dt(l), b = dt(r);
        if (!a || !b)
            return std::nullopt;
        return *a < *b ? -1 : (*a > *b ? 1 : 0);
    }
    // Plain text comparison, in which upper and lower case differ.
    const int c = text::variantToText(l).compare(text::variantToText(r));
    return c < 0 ? -1 : (c > 0 ? 1 : 0);
}

bool eval(const Node& n, const FilterExpression::ValueOf& values)
{
    switch (n.kind) {
    case Node::Or:
        for (const auto& t : n.terms)
            if (eval(*t, values))
                return true;
        return false;
    case Node::And:
        for (const auto& t : n.terms)
            if (!eval(*t, values))
                return false;
        return true;
    case Node::Not:
        // Since a blank field makes an ordering or "= 1" false, NOT makes it true: with A blank,
        // "NOT A = 1" matches, which it would not in SQL.
        return !eval(*n.a, values);
    case Node::IsNull:
        return valueOf(*n.a, values).isNull();
    case Node::Like: {
        const QVariant l = valueOf(*n.a, values), r = valueOf(*n.b, values);
        if (l.isNull() || r.isNull())
            return false;
        QString pattern;
        // Only % and _ are wildcards; other characters are escaped. '10.%' matches "10.5" but not
        // "1005", because the point stands for itself.
        for (const QChar ch : text::variantToText(r))
            pattern += ch == '%' ? QStringLiteral(".*") : ch == '_' ? QStringLiteral(".") : QRegularExpression::escape(ch);
        // The pattern must cover the whole text, and the option lets % run across line breaks in a
        // memo.
        return QRegularExpression(QRegularExpression::anchoredPattern(pattern), QRegularExpression::DotMatchesEverythingOption)
            .match(text::variantToText(l))
            .hasMatch();
    }
    case Node::Compare: {
        const QVariant l = valueOf(*n.a, values), r = valueOf(*n.b, values);
        const bool eq = n.op == QLatin1String("="), ne = n.op == QLatin1String("<>");
        if (l.isNull() || r.isNull()) {
            // "FIELD = NULL" asks for a blank field, as the filters of the old client did.
            const bool bothNull = l.isNull() && r.isNull();
            // With a blank on either side, = holds only when both are blank, <> when just one is,
            // and the orderings never. A blank A thus matches "A <> 5".
            return eq ? bothNull : (ne ? !bothNull : false);
        }
        // 'AB*' compares the beginning of a text.
        for (const auto& [field, lit] : {std::pair{&l, &r}, std::pair{&r, &l}}) {
            // Both sides are tried, so 'AB*' may stand left or right of the operator. It needs two
            // texts and = or <>: 'AB*' equals "AB" and "ABC" but not "abc".
            if (lit->typeId() == QMetaType::QString && lit->toString().endsWith('*') && (eq || ne)
                && field->typeId() == QMetaType::QString) {
                const bool m = field->toString().startsWith(lit->toString().chopped(1));
                return eq ? m : !m;
            }
        }
        const auto c = compare(l, r);
        // Values that cannot be compared, such as the text 'x' and a number, count as different:
        // <> holds and the other operators do not.
        if (!c)
            return ne;
        if (eq)
            return *c == 0;
        if (ne)
            return *c != 0;
        if (n.op == QLatin1String("<"))
            return *c < 0;
        if (n.op == QLatin1String("<="))
            return *c <= 0;
        if (n.op == QLatin1String(">"))
            return *c > 0;
        if (n.op == QLatin1String(">="))
            return *c >= 0;
        return false;
    }
    case Node::Field:
    case Node::Literal: {
        // An operand used as a condition: a number holds when it is not zero, other values when
        // their text is not empty, a blank never.
        const QVariant v = valueOf(n, values);
        if (v.isNull())
            return false;
        if (isNumber(v))
            return v.toDouble() != 0;
        return !text::variantToText(v).isEmpty();
    }
    }
    return false;
}

} // namespace

// Parsing happens in the initializer, so a bad filter raises before an object exists.
FilterExpression::FilterExpression(const QString& text, const FieldList& fields)
    : root_(Parser(text, fields).parse())
{
}

// Placed after Node's definition, where the type is complete and the tree can be freed.
FilterExpression::~FilterExpression() = default;

bool FilterExpression::matches(const FilterExpression::ValueOf& values) const
{
    return eval(*root_, values);
}

} // namespace talvo::db
