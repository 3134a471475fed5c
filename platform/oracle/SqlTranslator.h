#pragma once
// The rewriter behind translate() (Sql.h), shared by its units; not for callers. One class
// walks the statement's tokens; its parts stand in the units named below.

#include "platform/oracle/Sql.h"
#include "platform/oracle/SqlSetJoin.h"

#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace talvo::oracle::sql {

// ASCII upper case, as Oracle folds unquoted names.
std::string upper(std::string s);
// Throws the OracleError "ORA-nnnnn: msg" for the statement.
[[noreturn]] void fail(int code, const std::string& msg, const std::string& statement);
// Words that are never names in an expression.
const std::set<std::string>& keywords();
// A column as a table declares it: an unquoted name is kept in upper case, as
// Oracle's dictionary has it, so that a quoted name finds it only written so.
std::string columnIdent(const Dialect& d, const Token& t);
std::string ident(const Dialect& d, const Token& t);
std::string quoteIdent(const std::string& name);
std::string sqlString(const std::string& s);

// One result of the expression rewriter, before operators are folded.
struct Piece {
    enum Kind { Operand, Arith, Other } kind;
    std::string text;
    int tb = -1, te = -1;             // the tokens it was written as
    std::vector<std::string> list;    // a parenthesised list after IN: its members
    std::vector<std::pair<int, int>> listRanges;
};

class Translator {
public:
    Translator(std::vector<Token> tokens, const Catalog& catalog, std::string text);
    std::string ident(const Token& t) const { return sql::ident(d_, t); }
    std::string columnIdent(const Token& t) const { return sql::columnIdent(d_, t); }
    std::string fn(Helper h, const std::string& args) const { return d_.call(h, args); }
    void addStatements(std::vector<std::string> statements);
    Translation run();

private:
    // ---- token helpers
    bool word(int i, int e, const char* w) const { return i < e && t_[i].type == TokType::Word && t_[i].upper == w; }
    bool isOp(int i, int e, const char* op) const { return i < e && t_[i].type == TokType::Op && t_[i].text == op; }
    int next(int i) const { return t_[i].type == TokType::LParen ? match_[i] + 1 : i + 1; }

    // The columns a subquery gives, by name, when its select list has no *.
    struct Derived {
        std::vector<std::pair<std::string, ValueType>> columns;
        bool known = false;
        // Not known as a whole, but typed: "t.*" of these stored tables besides `columns`.
        std::vector<std::string> starTables;
        const ValueType* find(const std::string& name) const
        {
            for (const auto& c : columns)
                if (c.first == name)
                    return &c.second;
            return nullptr;
        }
    };

    struct FromItem {
        std::string source;     // the SQLite text of the table or subquery, without alias
        std::string alias;      // upper case; the bare table name when none was written
        std::string aliasText;  // as emitted
        bool base = false;      // a stored table with a rowid
        std::string join;       // ", " or " LEFT JOIN " ...
        std::string on;         // " ON ..." / " USING (...)"
        bool columnsKnown = false;  // a stored table or view: its columns' types can be read
        Derived derived;            // a subquery's or WITH query's columns
        std::string generatedAlias; // the alias the dialect gave a subquery written without one, as appended
        bool ordered = false;       // a subquery whose rows come sorted by its own ORDER BY
        bool grouped = false;       // rows that are not one table's (DISTINCT, GROUP BY, a set operator)
    };

    // The FROM items a query level sees while its expressions are written.
    struct ScopeGuard {
        std::vector<std::vector<FromItem>>& scopes;
        explicit ScopeGuard(std::vector<std::vector<FromItem>>& s) : scopes(s) { scopes.emplace_back(); }
        ~ScopeGuard() { scopes.pop_back(); }
    };

    struct Side {
        std::string text;
        int tb, te;
    };

    // ---- token ranges (SqlTokens.cpp)
    int findTop(int b, int e, const char* w, const char* w2 = nullptr) const;
    std::vector<std::pair<int, int>> splitCommas(int b, int e) const;
    std::vector<std::pair<int, int>> splitAnd(int b, int e) const;
    bool hasOuterMark(int b, int e) const;
    std::string normalizedName(int b, int e) const;

    // ---- queries (SqlQuery.cpp)
    std::string query(int b, int e, bool top);
    std::string compound(int b, int e, bool top);
    void sameKinds(const std::vector<std::pair<std::string, ValueType>>& first,
                   const std::vector<std::pair<std::string, ValueType>>& other) const;
    std::string core(int b, int e, bool top, bool inCompound, bool lastMember);
    std::string forUpdate(int b, int e, const std::vector<FromItem>& items, bool top, bool grouped);
    template <class EndOf>
    void checkGrouping(int listBegin, int fromPos, int wherePos, int groupPos, int havingPos, int orderPos,
                       const EndOf& endOf, bool distinct, bool inCompound, int e) const;
    std::string selectItem(int b, int e, bool top, ValueType* type, std::string* name);
    std::string orderBy(int b, int e, bool keysAsWritten,
                        const std::map<std::string, std::vector<std::string>>* outerOn = nullptr);
    std::string rownumLimit(int b, int e);

    // ---- what Oracle refuses in a query block (SqlChecks.cpp)
    bool hasAggregate(int b, int e) const;
    bool groupedRows(int b, int e) const;
    int levelColumn(int i, int e) const;
    bool sameTokens(int a, int b, int n) const;
    int ungroupedColumn(int b, int e, const std::vector<std::pair<int, int>>& groups) const;
    bool nestedAggregate(int b, int e) const;
    int aggregateEnd(int i, int e) const;
    bool analyticInAggregate(int b, int e) const;
    bool dateBind(int b, int e) const;
    bool ungroupedOuterReference(int b, int e, const std::vector<std::pair<int, int>>& groups) const;
    void checkChange(int b, int e) const;
    bool hasSequenceValue(int b, int e) const;
    int selectExpressionEnd(int b, int e) const;
    bool hasAnalytic(int b, int e) const;
    static bool pseudoColumn(const std::string& u);
    void checkQuotedColumn(const std::vector<std::string>& parts, const std::string& column) const;
    bool neverNull(int b, int e, const std::map<std::string, std::vector<std::string>>& outerOn) const;

    // ---- FROM and joins (SqlFrom.cpp)
    std::string outerAlias(int b, int e, const std::vector<FromItem>& items);
    std::string outerJoinedFrom(const std::vector<FromItem>& items,
                                const std::map<std::string, std::vector<std::string>>& on,
                                std::map<std::string, std::set<std::string>> deps);
    std::vector<FromItem> fromList(int b, int e, bool& explicitJoins);
    void rowsAlias(int i, int e, FromItem& it);
    int fromItem(int i, int e, FromItem& it);
    int linkName(int i, int e, std::string& link) const;
    std::string linkPrefix(const std::string& link) const;
    int dottedName(int i, int e, std::vector<std::string>& parts) const;
    std::string tableName(const std::vector<std::string>& parts, const std::string& link, bool& base,
                          std::string* defaultAlias);
    std::string tableFunction(const std::vector<std::string>& parts, int lp);
    int nextClientParameter() const;
    static std::string joinParts(const std::vector<std::string>& parts);
    std::string identList(int b, int e);

    // ---- value kinds and comparisons (SqlTypes.cpp)
    static bool numeric(ValueKind k) { return k == ValueKind::Integer || k == ValueKind::Number; }
    ValueType typeOf(int b, int e) const;
    static bool onlyMulDiv(const std::vector<std::string>& ops);
    static ValueType declType(const std::string& decl);
    ValueType columnType(const std::vector<std::string>& parts, const std::vector<int>& at) const;
    ValueType callType(const std::string& f, int lp) const;
    void convertPair(Side& l, Side& r, bool& runtime) const;
    bool rowValue(const Side& x) const;
    std::string comparison(Side l, const std::string& op, Side r) const;
    std::string inSubquery(Side l, bool negated, const std::string& subquery, const ValueType& column) const;
    std::string inList(const Side& l, bool negated, const Piece& list) const;
    bool scalarPlace(int i) const;
    bool singleRow(int b, int e) const;
    std::string bytewise(int b, int e, const std::string& written) const;
    std::string convertedTo(ValueKind target, int b, int e, const std::string& written) const;
    void checkCaseKinds(int b, int end) const;

    // ---- expressions (SqlExpr.cpp)
    std::string expr(int b, int e);
    int name(int i, int e, std::vector<Piece>& p);
    std::string pseudo(const std::string& u);
    std::string concatenation(std::vector<std::string> args);
    std::string fold(const std::vector<Piece>& p);

    // ---- function and routine calls (SqlCalls.cpp)
    void numberParameters();
    bool clientArg(std::pair<int, int> range, ClientArg& arg) const;
    // a scalar subquery (tokens b..e) as the value of its level's join of a set, or ""
    std::string subquerySet(int b, int e, const std::string& written);
    std::string routineCall(const std::string& qualified, const std::string& link, const std::string& args,
                            const std::vector<std::pair<int, int>>& ranges = {});
    bool decodeFirstResultNull(int lp) const;
    std::string decode(const std::string& written, int lp, int close);
    int function(const std::vector<std::string>& parts, int lp, int e, std::vector<Piece>& p, const std::string& link);
    std::string routineArgs(const std::string& qualified, int b, int e, std::vector<std::pair<int, int>>* ranges);
    std::string window(int b, int e);
    static bool knownFunction(const std::string& f);
    std::string trimCall(int b, int e);
    std::string listagg(int lp, int close, int& after, int e);

    // ---- DML (SqlDml.cpp)
    FromItem targetItem(const std::string& table, const std::string& link, const std::string& alias) const;
    std::string insert(int b, int e);
    std::string stored(const std::string& table, const Token& column, int vb, int ve, std::string value) const;
    std::string update(int b, int e);
    std::string del(int b, int e);
    void lock(int b, int e);
    void alterSession(int b, int e);

    // ---- DDL (SqlDdl.cpp)
    void ddl(int b, int e);
    std::string typeName(int& i, int e);
    void createTable(const std::string& mangled, int i, int e, bool temporary);
    std::string columnDefinition(const std::string& oracleType) const;
    std::string columnConstraints(const std::string& table, const std::string& column, int k, int e);
    std::string tableConstraint(const std::string& table, int b, int e);
    void nullsInKey(const std::string& table, const std::string& cname, int b, int e);
    void recordConstraint(const std::string& table, const std::string& name, const std::string& columns);
    void createView(const std::string& mangled, int i, int e);
    void createSequence(const std::string& mangled, int i, int e);
    void createIndex(std::vector<std::string> parts, int i, int e, bool unique);
    void alterTable(const std::string& mangled, int i, int e);

    std::vector<Token> t_;
    std::vector<int> match_;
    const Catalog& cat_;
    const Dialect& d_;
    std::string text_;
    Translation out_;
    std::vector<std::set<std::string>> cte_;
    std::vector<std::string> constraints_;
    std::vector<std::string> afterTable_;   // run once the table stands
    int nextSlot_;
    int derived_ = 0;                   // subqueries given an alias by the dialect
    // INSERT ... SELECT: where its query begins and the columns' types as the engine
    // declares them (a member's bare NULL is written of that type); a member of that
    // query takes them (and may draw NEXTVAL) when it begins
    int insertQueryAt_ = -1;
    std::vector<std::string> insertTypes_;
    bool insertMember_ = false;
    std::vector<std::string> memberTypes_;
    int parameters_ = 0;                // the statement's own parameters (client calls only)
    std::map<int, int> parameterAt_;    // by token index
    bool inView_ = false;
    struct SequenceUse {
        int names = 0;     // NEXTVAL and CURRVAL of the sequence in the statement
        bool next = false; // one of them is NEXTVAL
        int slot = 0;      // the row counter the namings share
    };
    std::map<std::string, SequenceUse> sequences_;
    std::vector<std::vector<FromItem>> scopes_;
    std::map<int, ValueType> subqueryTypes_;  // by the index of the subquery's '('
    ValueType lastSelectType_;                // of the query written last, when it has one column
    std::vector<std::pair<std::string, ValueType>> lastSelectColumns_;  // its columns by name
    bool lastSelectKnown_ = false;
    std::vector<std::string> lastSelectStarTables_;   // "t.*" of stored tables in it (see Derived)
    std::map<std::string, Derived> cteColumns_;
    bool typesTaken_ = false;
    int inOrderBy_ = 0;  // select-list aliases may be named there
    bool inTableDdl_ = false;
    SetJoins sets_{t_, cat_.routineSet, d_};  // the routines' set forms each query level joins
};

} // namespace talvo::oracle::sql
