#pragma once
// A compiled block: variables by slot, statements as a tree, SQL texts with the
// places where block values are bound as ?n parameters.

#include "platform/oracle/Registry.h"
#include "platform/plsql/Values.h"

#include <QString>
#include <QStringList>
#include <QVariant>

#include <memory>
#include <vector>

namespace talvo::plsql {

// A block value bound into an SQL text.
struct Source {
    enum Kind { Var, Field, Bind, RowCount, Found, NotFound, IsOpen, SqlCode, SqlErrm };
    Kind kind = Var;
    int slot = -1;   // Var, Field
    QString name;    // Field: column; Bind: bind name
};

struct SqlText {
    QString text;                  // the statement with ?1, ?2, ... in place of block values
    std::vector<Source> sources;   // what ?n takes, in order
    int offset = 0;                // where it starts in the block, for messages
};

struct Expr;
using ExprPtr = std::unique_ptr<Expr>;

struct Expr {
    enum Kind { Literal, Value, Neg, Not, And, Or, Arith, Compare, IsNull, IsNotNull, Call, Sql };
    Kind kind = Literal;
    QVariant literal;
    Source source;                     // Value
    QString op;                        // Arith, Compare
    std::vector<ExprPtr> args;         // operands, call arguments
    const oracle::DbFunction* function = nullptr;
    QString routine;                   // Call: qualified name
    SqlText sql;                       // Sql: evaluated by the engine
    bool condition = false;            // Sql: a condition rather than a value
    int offset = 0;
};

// Where an assignment, an INTO or an OUT argument writes.
struct Target {
    enum Kind { Var, Bind };
    Kind kind = Var;
    int slot = -1;
    QString name;
};

struct Stmt;
using StmtPtr = std::unique_ptr<Stmt>;
using StmtList = std::vector<StmtPtr>;

struct Handler {
    std::vector<int> codes;   // Oracle error numbers caught
    bool others = false;
    StmtList body;
};

struct Decl {
    int slot = -1;
    ExprPtr init;
    int offset = 0;
};

struct BlockNode {
    std::vector<Decl> decls;
    StmtList body;
    std::vector<Handler> handlers;
};

struct Argument {
    ExprPtr value;
    bool writable = false;    // a variable or bind: OUT values come back into it
    Target target;
};

struct Stmt {
    enum Kind { Null, Block, Assign, Call, Dml, SelectInto, ForQuery, If, Commit, Rollback, Raise, AppError };
    Kind kind = Null;
    int offset = 0;
    std::unique_ptr<BlockNode> block;                 // Block
    Target target;                                    // Assign
    std::vector<ExprPtr> exprs;                       // Assign: value; AppError: code, message; If: conditions
    const oracle::DbProcedure* procedure = nullptr;   // Call
    QString routine;
    QString link;                                     // Call: the database link it runs through
    std::vector<Argument> args;
    SqlText sql;                                      // Dml, SelectInto, ForQuery
    std::vector<Target> into;                         // SelectInto
    int record = -1;                                  // ForQuery: the loop record's slot
    std::vector<StmtList> branches;                   // If: one per condition, then ELSE when present; ForQuery: body
    int raise = 0;                                    // Raise: error number, 0 to raise the current one again
};

struct Variable {
    QString name;
    VarType type;
    bool constant = false;
    bool record = false;   // a FOR loop record
};

struct Program {
    QString text;
    std::unique_ptr<BlockNode> root;
    std::vector<Variable> variables;
    QStringList binds;   // bind names in the order they first appear
    // The positional form's value each bind takes: "?3" the third, ":name" binds in the
    // order they first appear.
    std::vector<int> positional;
    // Whether the block needs no savepoint of its own inside the client's transaction:
    // along every path it makes at most one write, a plain DML statement (atomic on its
    // own), and nothing that can fail runs after it.
    bool atomic = false;
};

} // namespace talvo::plsql
