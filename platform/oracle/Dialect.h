#pragma once
// What the rewriter writes differently for each engine it targets. The rewriter (Sql.cpp)
// reads Oracle's text, resolves names and types and decides what a statement means;
// everything it emits that is not plain standard SQL goes through one of these, so a
// second engine is a second Dialect and the Oracle front end stays one.

#include <string>
#include <vector>

namespace talvo::oracle::sql {

// The rewriter's runtime helpers, named by role; each target spells them as its engine
// provides them (functions registered on the connection, a runtime schema, native forms).
enum class Helper {
    Add, Sub, Mul, Div, Concat,  // Oracle's arithmetic and || (NULL and '' rules)
    Compare,                     // (a, b) -> <0, 0, >0 by Oracle's conversion rules
    ToNumberKind, ToDateKind,    // one side of a comparison turned to the other's kind
    InList,                      // (x, a, b, ...) x IN the list by Oracle's rules
    ScalarOne,                   // aggregate: the one row of a scalar subquery, or ORA-01427
    Sysdate, SessionTimeZone, User, Uid,
    Rownum,                      // (slot)
    NextVal, CurrVal,            // (name [, slot, names] [, link])
    Call, LinkCall,              // a registered routine; LinkCall names the link first
    RowsCall,                    // a routine the server also has as a set of one row (Catalog::routineRows)
    Extract, Greatest, Least, Trim, LTrim, RTrim, ListAgg, WmConcat,
    ToDate, ToNumber, ToChar,
};

// One column of a CREATE TABLE or ALTER TABLE ADD: its name and Oracle type as declared.
struct ColumnDecl {
    std::string name;
    std::string type;  // "NUMBER(15,2)", "VARCHAR2(40)", "DATE" ...
};

class Dialect {
public:
    virtual ~Dialect() = default;

    // A word the engine reserves that Oracle lets a column be called: written quoted.
    virtual bool reserved(const std::string& upperWord) const = 0;

    // A call of a helper with its arguments already written, comma-separated.
    virtual std::string call(Helper helper, const std::string& args) const = 0;
    // The row identity ROWID stands for, and ROWNUM inside a view.
    virtual std::string rowid() const = 0;
    virtual std::string rownumInView() const = 0;
    // The clause that keeps the engine from flattening a query into the one around it or
    // pushing outer terms into it (a ROWNUM counter must run once per row, before a sort).
    virtual std::string unflattened() const = 0;
    // DATE 'YYYY-MM-DD' / TIMESTAMP '...' literals; `literal` keeps its quotes.
    virtual std::string dateLiteral(const std::string& literal) const = 0;

    // ---- DDL: each returns the statements to run, in order
    virtual std::vector<std::string> createTable(const std::string& table, const std::string& body,
                                                 const std::vector<ColumnDecl>& columns) const = 0;
    // A global temporary table: its rows private to each session.
    // `preserveRows`: ON COMMIT PRESERVE ROWS (else the rows go at each commit).
    virtual std::vector<std::string> createTemporaryTable(const std::string& table, const std::string& body,
                                                          const std::vector<ColumnDecl>& columns,
                                                          bool preserveRows) const = 0;
    virtual std::vector<std::string> createTableAs(const std::string& table, const std::string& query) const = 0;
    virtual std::vector<std::string> createView(const std::string& view, const std::string& columns,
                                                const std::string& query) const = 0;
    virtual std::vector<std::string> createIndex(const std::string& index, bool unique, const std::string& table,
                                                 const std::string& columns) const = 0;
    virtual std::vector<std::string> createSequence(const std::string& sequence, long long start, long long increment,
                                                    long long minValue, long long maxValue, bool cycle) const = 0;
    virtual std::vector<std::string> addColumn(const std::string& table, const std::string& definition,
                                               const ColumnDecl& column) const = 0;
    // The most indexes a unique key's NULL rule adds beside it, named after the key with
    // "$1", "$2" ...: one per set of its columns NULL together (keys of two to four columns).
    static constexpr int kNullRuleIndexes = 14;
    // DROP of a TABLE, VIEW, INDEX or SEQUENCE (`object` as written, upper case); an index
    // goes with its NULL rule's indexes and the name its key errors give.
    virtual std::vector<std::string> drop(const std::string& object, const std::string& name) const = 0;
    // TRUNCATE TABLE; and LOCK TABLE's probe, which takes the table's write lock.
    virtual std::vector<std::string> truncate(const std::string& table) const = 0;
    virtual std::vector<std::string> lockProbe(const std::string& table) const = 0;
    // A named primary key or unique constraint, for the name ORA-00001 gives.
    // `table` is the stored name without quotes; `columns` upper case, comma-separated.
    virtual std::vector<std::string> recordConstraint(const std::string& table, const std::string& columns,
                                                      const std::string& name) const = 0;

    // ---- where the engine reads SQL differently (the defaults are the embedded target's)
    // Every unquoted name written quoted in upper case, so names match as Oracle's do.
    virtual bool quotesEveryName() const { return false; }
    // A column's type in CREATE TABLE and ALTER TABLE ADD, from its Oracle type.
    virtual std::string columnType(const std::string& oracleType) const { return oracleType; }
    // The LIMIT clause of a ROWNUM bound (a negative bound: no limit), with its leading space.
    virtual std::string limit(const std::string& count) const { return " LIMIT " + count; }
    // An Oracle function of the built-in set (NVL, TO_CHAR, SUBSTR ...): `written` as the
    // statement has it, `upper` its upper case, `args` already written.
    virtual std::string builtin(const std::string& written, const std::string& upper, const std::string& args) const
    {
        (void)upper;
        return written + "(" + args + ")";
    }
    // DECODE(value, search, result, ... [, default]) with its arguments written: `rest` the
    // searches and results in pairs, then the default if there is one. Only the result
    // chosen may be computed (another may divide by zero).
    virtual std::string decode(const std::string& written, const std::string& value,
                               const std::vector<std::string>& rest) const
    {
        std::string args = value;
        for (const std::string& a : rest)
            args += ", " + a;
        return builtin(written, "DECODE", args);
    }
    // The alias a subquery in FROM gets when the statement gives it none (n: a number
    // unique in the statement), with its leading space; "" where none is needed.
    virtual std::string derivedAlias(int n) const
    {
        (void)n;
        return {};
    }

    // ROWID as a statement reads it, from the row identity (rowid(), maybe qualified).
    virtual std::string rowidValue(const std::string& identity) const { return identity; }
    // A number or a date as Oracle turns it into text, where LIKE matches it or a text
    // column stores it (the embedded engine converts it itself).
    virtual std::string textOperand(const std::string& value) const { return value; }
    // What follows a text column's type, and a text value that is compared or sorted, so
    // that text orders by its bytes as Oracle's NLS_COMP and NLS_SORT BINARY order it,
    // whatever collation the engine's database was made with (" COLLATE ..."); "" where
    // the engine compares text by its bytes already.
    virtual std::string byteOrder() const { return {}; }
    // Whether a value written into a column of another kind is converted in the statement
    // (the embedded target's tables convert what they store with triggers).
    virtual bool convertsStoredValues() const { return false; }
    // What joins the plain tables of a FROM list that (+) turns into outer joins after
    // them: where the engine binds JOIN tighter than a comma, a JOIN of its own.
    virtual std::string joinBeforeOuterJoins() const { return ", "; }
    // How deep parentheses and CASE may nest where the engine's own parser stops sooner
    // than the rewriter does; 0: the rewriter's limit.
    virtual int nestingLimit() const { return 0; }

    // Whether a routine call whose arguments are all binds or constants is left to the
    // caller: evaluated once per execution and sent as a parameter (Translation::clientCalls).
    virtual bool clientCalls() const { return false; }
    // The clause that locks the rows a top-level query reads, with its leading space; ""
    // where the statement's write lock stands for it. `of`: the FROM names whose rows are
    // locked (empty: all); `wait`: "NOWAIT", "SKIP LOCKED" or "".
    virtual std::string rowLock(const std::vector<std::string>& of, const std::string& wait) const
    {
        (void)of, (void)wait;
        return {};
    }
    // Whether the engine itself fails a scalar subquery that finds several rows, with an
    // error the connection reads as ORA-01427: such a subquery needs no wrapper then.
    virtual bool failsSeveralRowSubqueries() const { return false; }
    // A LEFT JOIN's item (`source` as written, its alias, " ON ...") written again in a
    // form the engine runs better, the same rows; false: left as it is.
    virtual bool outerJoinRewritten(std::string& source, const std::string& alias, std::string& on) const
    {
        (void)source, (void)alias, (void)on;
        return false;
    }
    // Whether a scalar subquery of a level's row over one stored table, its rows matched
    // to the row by equal columns, is read as one grouped set the level joins (a plan for
    // every row of the statement, not for its first ones).
    virtual bool subqueriesJoined() const { return false; }
    // The FROM item of a routine's set form (Catalog::routineSet) for a call with
    // `arguments` arguments, given those the set takes, written; "" without such forms.
    virtual std::string routineSet(const std::string& qualified, std::size_t arguments, const std::string& args) const
    {
        (void)qualified, (void)arguments, (void)args;
        return {};
    }
};

// Text wrapped in a quote character, the quotes inside it doubled ('...' or "...").
std::string quoted(const std::string& text, char quote);

// The embedded target: SQLite with the functions Functions.cpp registers.
const Dialect& sqliteDialect();
// The shared server: PostgreSQL with the runtime schema of postgresRuntimeSchema().
const Dialect& postgresDialect();
// The same for a statement read to its last row before any of it is shown.
const Dialect& postgresAllRowsDialect();
// The SQL script that installs the runtime schema on an empty database.
const char* postgresRuntimeSchema();

} // namespace talvo::oracle::sql
