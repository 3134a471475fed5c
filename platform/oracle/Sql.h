#pragma once
// Oracle SQL text to the target engine's SQL: a tokenizer and a rewriter working clause
// by clause. What differs between engines goes through a Dialect (Dialect.h); the notes
// below describe the embedded SQLite target, the default.
// Tables live in the main file under the name "SCHEMA.TABLE" (one SQLite table per
// Oracle table, since SQLite attaches at most ten files); a database link names an
// attached file; a routine or sequence through a link becomes a call that names the
// link (talvo_rcall, talvo_nextval). Oracle's functions and operators become calls of
// the functions that Functions.cpp registers on each connection (talvo_add, talvo_div,
// talvo_concat, to_char, ...).

#include "platform/oracle/Dialect.h"
#include "platform/oracle/SqlTokens.h"

#include <functional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace talvo::oracle::sql {

// Throws OracleError (ORA-01756 / ORA-00911) on an unterminated quote or a stray character.
std::vector<Token> tokenize(std::string_view text, const std::string& statement);

// What the engine must do with a translated statement.
enum class Kind {
    Query,        // one SQLite statement giving rows
    Dml,          // one SQLite statement changing rows
    Ddl,          // SQLite statements run in order after an implicit commit
    Lock,         // LOCK TABLE: take the write lock, keep it to the end of the transaction
    Commit,
    Rollback,
    Block,        // an anonymous PL/SQL block
    Noop,         // accepted and ignored (COMMENT ON, GRANT, ALTER SESSION ...)
};

// What a value of an expression is, as far as the statement tells.
enum class ValueKind { Unknown, Integer, Number, Text, Date };
struct ValueType {
    ValueKind kind = ValueKind::Unknown;
    int size = 0;  // text: its length when known (a literal of n characters)
};

// An argument of a routine evaluated by the caller: the statement's bind `bind` (its
// ?NNN index), else an Oracle literal as written ('text', 12.5, -3) or "NULL".
struct ClientArg {
    int bind = 0;
    std::string literal;
};

// A routine call the caller evaluates once per execution and binds as parameter
// `parameter` (numbered after the statement's own parameters). A table function in
// FROM takes one parameter per result column, from `parameter` on: the column's values.
struct ClientCall {
    std::string routine;  // qualified upper-case name
    std::string link;     // "" on this side
    std::vector<ClientArg> args;
    int parameter = 0;
    int columns = 0;      // a table function's result columns; 0: a function
};

struct Translation {
    Kind kind = Kind::Query;
    std::vector<std::string> sql;     // Query/Dml: exactly one; Ddl: several; Lock: the lock probe
    int hiddenColumns = 0;            // trailing helper columns the caller must not see
    int rownumSlots = 0;              // counters for ROWNUM outside WHERE; see Functions.cpp
    bool writeLock = false;           // SELECT ... FOR UPDATE
    std::set<std::string> quotedNames;  // identifiers the text quoted: their case is kept
    std::vector<std::string> alterSession;  // NAME=VALUE pairs of ALTER SESSION SET
    std::string ddlObject;            // the object a DDL statement creates or drops
    // Query: the kinds of the select list's columns as the statement gives them (empty
    // when the list has a *), for columns without a declared type.
    std::vector<ValueType> columnTypes;
    int lockWaitSeconds = -1;         // LOCK TABLE: 0 NOWAIT, n WAIT n, -1 wait as the settings say
    // Routine calls written as parameters (only for a dialect that asks for them).
    std::vector<ClientCall> clientCalls;
};

// What the rewriter needs to know about the database it writes for.
struct Catalog {
    std::string user;                                          // schema of unqualified names
    std::function<bool(const std::string& mangled)> tableExists;   // table or view, main or temp
    std::function<bool(const std::string& mangled)> isView;
    // whether a view's rows are not one table's (DISTINCT, GROUP BY, a set operator), where
    // the engine does not refuse to lock them itself
    std::function<bool(const std::string& mangled)> viewGrouped;
    std::function<bool(const std::string& mangled, const std::string& column)> columnExists;
    // the declared type of a table's or view's column ("NUMBER(15,2)"); false when the
    // column is not there. The table is named as the rewriter writes it (quoted).
    std::function<bool(const std::string& table, const std::string& column, std::string& decl)> columnType;
    // whether a table or view has a column of exactly this name (case kept)
    std::function<bool(const std::string& table, const std::string& exactName)> columnNamed;
    // whether a stored table's column is declared NOT NULL (named as for columnType)
    std::function<bool(const std::string& table, const std::string& column)> columnNotNull;
    std::function<std::string(const std::string& link)> linkAlias; // "" when the link is unknown
    std::function<bool(const std::string& qualified)> routineExists;
    std::function<bool(const std::string& qualified)> tableRoutineExists;
    // a table function's result columns, for a dialect that takes its rows from the caller
    std::function<std::vector<std::string>(const std::string& qualified)> tableRoutineColumns;
    std::function<std::string(const std::string& qualified)> routineQualified; // resolve an unqualified routine name; "" if none
    // a routine's parameter names in order, for named arguments (p => v); empty if unknown
    std::function<std::vector<std::string>(const std::string& qualified)> parameterNames;
    // whether the server has the routine, with this many arguments, also as a set of at
    // most one row, which a statement's plan takes in instead of calling it row by row
    std::function<bool(const std::string& qualified, std::size_t arguments)> routineRows;
    // whether the server has the routine, called with this many arguments, as a set over
    // every key at once, which a query level calling it on each of its rows with a key
    // column of its own joins once instead: `taken`, how many of the arguments after the
    // key the set takes (the routine's value depends on none of the rest); `keys`, the
    // keys it answers for: "" every key (null for those it has not), else
    // "SCHEMA.TABLE.COLUMN", the keys of that stored table only
    std::function<bool(const std::string& qualified, std::size_t arguments, std::size_t& taken, std::string& keys)>
        routineSet;
    // Statements of the far side of a database link: every table, sequence and routine
    // without a link of its own is taken through this one ("" for the local side).
    std::string defaultLink;
    int firstRownumSlot = 0;
    // The engine the statement is written for; nullptr: the embedded SQLite target.
    const Dialect* dialect = nullptr;
};

// Throws OracleError for statements it cannot take.
Translation translate(std::string_view oracleSql, const Catalog& catalog);

// The upper-case "SCHEMA.NAME" under which an Oracle object is stored.
std::string mangle(const std::string& schema, const std::string& name);

// Splits a script into statements: ';' ends a SQL statement, a line holding only '/'
// ends a PL/SQL block; comments and quotes are respected.
std::vector<std::string> splitScript(std::string_view script);

} // namespace talvo::oracle::sql
