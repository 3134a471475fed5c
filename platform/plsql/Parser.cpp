/*
 * Compiles a PL/SQL block into a Program by recursive descent over the token list, throwing at the
 * first construct it cannot accept. Names resolve through a stack of scopes to slots in one
 * variable list, and routines through the registry, so the result refers to slots and routines
 * rather than to scopes. Expressions become trees where the grammar here covers them; otherwise,
 * like the block's SQL statements, they become SQL text in which sqlText replaces variables and
 * binds with numbered parameters. Compiling executes no statement of the block, though a column's
 * %TYPE prepares a query on the connection.
 */
#include "platform/plsql/Parser.h"

#include "platform/plsql/Block.h"
#include "platform/plsql/Lexer.h"

#include <QHash>

#include <cmath>
#include <optional>

#include <map>
#include <set>

namespace talvo::plsql {

namespace {

// The code is kept as a positive number without the ORA- prefix; none is 0, because a RAISE
// statement uses 0 as its sign that the name was not found.
struct Predefined {
    const char* name;
    int code;
    const char* message;
};

// Searched by name for WHEN and RAISE, and by code for the message text. A name missing here is
// reported as undeclared in both statements.
const Predefined kExceptions[] = {
    {"NO_DATA_FOUND", 1403, "no data found"},
    {"TOO_MANY_ROWS", 1422, "exact fetch returns more than requested number of rows"},
    {"DUP_VAL_ON_INDEX", 1, "unique constraint violated"},
    {"ZERO_DIVIDE", 1476, "divisor is equal to zero"},
    {"VALUE_ERROR", 6502, "PL/SQL: numeric or value error"},
    {"INVALID_NUMBER", 1722, "invalid number"},
};

// Words after which a variable may stand in SQL; after any other word a name is an alias.
const std::set<QString> kOperandKeywords = {
    "SELECT", "WHERE", "AND", "OR", "NOT", "THEN", "ELSE", "WHEN", "CASE", "BETWEEN", "LIKE", "IN",
    "BY", "ON", "DISTINCT", "ALL", "ANY", "SOME", "PRIOR", "HAVING", "ESCAPE", "VALUES", "RETURN", "EXISTS",
    "UNION", "MINUS", "INTERSECT", "START", "CONNECT", "USING", "IS"};

// Statements outside the subset, with the name the error gives them.
const QHash<QString, QString> kUnsupported = {
    {"LOOP", "LOOP statement"},         {"WHILE", "WHILE loop"},          {"EXIT", "EXIT statement"},
    {"CONTINUE", "CONTINUE statement"}, {"GOTO", "GOTO statement"},       {"RETURN", "RETURN statement"},
    {"CASE", "CASE statement"},         {"EXECUTE", "EXECUTE IMMEDIATE"}, {"OPEN", "OPEN cursor"},
    {"FETCH", "FETCH statement"},       {"CLOSE", "CLOSE cursor"},        {"FORALL", "FORALL statement"},
    {"PIPE", "PIPE ROW statement"},     {"SAVEPOINT", "SAVEPOINT"},       {"SET", "SET TRANSACTION"},
    {"PRAGMA", "PRAGMA"},               {"WITH", "WITH ... SELECT INTO"}, {"CREATE", "DDL statement"},
    {"ALTER", "DDL statement"},         {"DROP", "DDL statement"},        {"TRUNCATE", "DDL statement"},
    {"GRANT", "DDL statement"},         {"REVOKE", "DDL statement"},
};

// One Parser serves one block: run() moves the finished Program out, so a second run on the same
// object would start from used state.
class Parser {
public:
    // Tokenizing happens in the constructor, so an unterminated quote or comment is reported
    // before any parsing starts.
    Parser(oracle::Connection& c, const QString& text) : c_(c), text_(text), t_(tokenize(text)) {}

    Program run()
    {
        // Binds are gathered from the whole token list before parsing, in order of first
        // appearance and without repeats, since positional binding depends on that order: ":b, :a,
        // :b" gives B, A.
        for (const Token& tok : t_)
            if (tok.type == Tok::Bind && !prog_.binds.contains(tok.upper))
                prog_.binds << tok.upper;
        if (!isWord("BEGIN") && !isWord("DECLARE"))
            expected("BEGIN DECLARE");
        // The outermost scope has to exist before block() runs, because declare() writes into the
        // last scope on the stack.
        scopes_.emplace_back();
        prog_.root = block();
        scopes_.pop_back();
        // A lone slash after the final END is accepted, as scripts for SQL*Plus carry one.
        // Anything else after the block is an error.
        if (at().type == Tok::Op && at().text == "/")
            ++i_;
        if (at().type != Tok::End)
            expected("end-of-file");
        prog_.text = text_;
        return std::move(prog_);
    }

private:
    // ---- tokens

    const Token& at(int k = 0) const
    {
        // Looking ahead past the end gives the closing End token, so callers can test at(1)
        // without checking how many tokens are left.
        const int j = std::min<int>(i_ + k, int(t_.size()) - 1);
        return t_[j];
    }
    // A quoted name has a different token type and does not match, so "BEGIN" in double quotes is
    // an identifier and not a keyword.
    bool isWord(const char* w, int k = 0) const { return at(k).type == Tok::Word && at(k).upper == QLatin1String(w); }
    bool isOp(const char* o, int k = 0) const { return at(k).type == Tok::Op && at(k).text == QLatin1String(o); }
    // Takes an absolute index and, unlike at(), does not clamp it; the caller keeps j inside the
    // token list.
    bool isWordAt(int j, const char* w) const { return t_[j].type == Tok::Word && t_[j].upper == QLatin1String(w); }
    bool isOpAt(int j, const char* o) const { return t_[j].type == Tok::Op && t_[j].text == QLatin1String(o); }

    // Reports the current token, so a caller that found the problem further on moves i_ there
    // first, as selectInto does.
    [[noreturn]] void expected(const QString& what) const
    {
        const Token& tok = at();
        const QString sym = tok.type == Tok::End ? QStringLiteral("end-of-file") : tok.text;
        compileError(text_, tok.begin,
                     QStringLiteral("PLS-00103: Encountered the symbol \"%1\" when expecting one of the following: %2")
                         .arg(sym, what));
    }
    [[noreturn]] void restriction(int offset, const QString& construct) const
    {
        compileError(text_, offset,
                     QStringLiteral("PLS-00999: implementation restriction (may be temporary) %1 is not supported")
                         .arg(construct));
    }
    [[noreturn]] void undeclared(int offset, const QString& name) const
    {
        compileError(text_, offset, QStringLiteral("PLS-00201: identifier '%1' must be declared").arg(name));
    }

    // Blocks, statements, parentheses and NOT/sign chains nest at most this deep: far
    // above any block the product writes, far below the end of the thread's stack.
    static constexpr int kMaxNesting = 200;
    // Counts one level for as long as the object lives, so the depth is also restored when
    // NotNative unwinds through it. Going too deep throws an OracleError, which expression() does
    // not catch, so the limit cannot turn into a retry as SQL text.
    struct Deeper {
        Deeper(Parser& p, int offset) : p_(p)
        {
            if (++p_.depth_ > kMaxNesting)
                p_.restriction(offset, QStringLiteral("nesting deeper than %1 levels").arg(kMaxNesting));
        }
        ~Deeper() { --p_.depth_; }
        Parser& p_;
    };
    int depth_ = 0;

    void expectWord(const char* w)
    {
        if (!isWord(w))
            expected(QLatin1String(w));
        ++i_;
    }
    void expectOp(const char* o)
    {
        if (!isOp(o))
            expected(QLatin1String(o));
        ++i_;
    }
    // Both token types give their `upper` field: upper case for a plain word, the exact name for a
    // quoted one. So "TOTAL" and total meet in the same variable, while "Total" is another.
    QString identifier()
    {
        if (at().type == Tok::Word)
            return t_[i_++].upper;
        if (at().type == Tok::Quoted)
            return t_[i_++].upper;
        expected(QStringLiteral("an identifier"));
    }

    // ---- scopes

    int lookup(const QString& name) const
    {
        // Goes from the innermost scope outwards, so an inner declaration hides an outer one of
        // the same name. The result is a slot in prog_.variables, or -1 when no open scope has the
        // name.
        for (auto s = scopes_.rbegin(); s != scopes_.rend(); ++s) {
            auto it = s->find(name);
            if (it != s->end())
                return it->second;
        }
        return -1;
    }
    int declare(const QString& name, const Variable& v, int offset)
    {
        // Only the current scope is checked: repeating a name is an error within one scope and
        // legal in a nested one.
        if (scopes_.back().count(name))
            compileError(text_, offset, QStringLiteral("PLS-00371: at most one declaration for '%1' is permitted").arg(name));
        // Slots are not reused when a scope closes, since compiled statements keep referring to
        // them. With x in an outer block at slot 0 and in an inner block at slot 1, x means 0
        // again after the inner END while slot 1 stays in the list.
        prog_.variables.push_back(v);
        const int slot = int(prog_.variables.size()) - 1;
        scopes_.back()[name] = slot;
        return slot;
    }

    // ---- blocks and statements

    std::unique_ptr<BlockNode> block()
    {
        // The caller opens the scope and closes it after this returns, so the declarations are
        // visible in the body and in the handlers alike.
        auto b = std::make_unique<BlockNode>();
        if (isWord("DECLARE")) {
            ++i_;
            while (!isWord("BEGIN")) {
                if (at().type == Tok::End)
                    expected("BEGIN");
                declaration(*b);
            }
        }
        expectWord("BEGIN");
        b->body = statements({"END", "EXCEPTION"});
        if (isWord("EXCEPTION")) {
            ++i_;
            // EXCEPTION has to be followed by at least one handler; without this test the loop
            // below would accept none.
            if (!isWord("WHEN"))
                expected("WHEN");
            while (isWord("WHEN"))
                b->handlers.push_back(handler());
        }
        expectWord("END");
        if (at().type == Tok::Word && !isOp(";"))
            ++i_;  // END label
        expectOp(";");
        return b;
    }

    // Reads one WHEN ... THEN part. Names joined by OR end up as several codes of the same
    // handler, and OTHERS sets a flag because it has no code of its own.
    Handler handler()
    {
        expectWord("WHEN");
        Handler h;
        for (;;) {
            const int offset = at().begin;
            const QString name = identifier();
            if (name == "OTHERS") {
                h.others = true;
            } else {
                bool found = false;
                for (const Predefined& p : kExceptions)
                    if (name == QLatin1String(p.name)) {
                        h.codes.push_back(p.code);
                        found = true;
                    }
                if (!found)
                    undeclared(offset, name);
            }
            if (!isWord("OR"))
                break;
            ++i_;
        }
        expectWord("THEN");
        // Marks that a RAISE without a name is legal from here on. It is a counter because a
        // handler may hold a block with handlers of its own.
        ++handlerDepth_;
        // Stops at the next WHEN or at END without consuming it, so block() can tell whether
        // another handler follows.
        h.body = statements({"WHEN", "END"});
        --handlerDepth_;
        return h;
    }

    // Reads statements up to one of the given words and leaves that word for the caller. A nested
    // IF, loop or block consumes its own END, so an END seen here belongs to the caller. The end
    // of the text also stops the loop, and the caller's own check then reports it.
    StmtList statements(std::initializer_list<const char*> ends)
    {
        // Blocks, IF branches, loop bodies and handlers all pass through here, so this one guard
        // limits the nesting of all of them.
        Deeper deeper(*this, at().begin);
        StmtList out;
        auto atEnd = [&] {
            if (at().type == Tok::End)
                return true;
            for (const char* e : ends)
                if (isWord(e))
                    return true;
            return false;
        };
        while (!atEnd())
            out.push_back(statement());
        // PL/SQL does not allow an empty body; a block that does nothing has to say NULL;.
        if (out.empty())
            expected(QStringLiteral("a statement"));
        return out;
    }

    // Picks the statement by its first token. The reference to that token stays valid while i_
    // moves on, because t_ is not changed after construction.
    StmtPtr statement()
    {
        const Token& tok = at();
        auto s = std::make_unique<Stmt>();
        s->offset = tok.begin;
        if (tok.type == Tok::Op && tok.text == "<<")
            restriction(tok.begin, QStringLiteral("a label"));
        if (tok.type == Tok::Bind) {
            s->kind = Stmt::Assign;
            s->target = {Target::Bind, -1, tok.upper};
            ++i_;
            expectOp(":=");
            // A bind has no declared type, so its expression is compiled as a value and not as a
            // condition.
            s->exprs.push_back(expressionUntil(";", false));
            expectOp(";");
            return s;
        }
        if (tok.type != Tok::Word && tok.type != Tok::Quoted)
            expected(QStringLiteral("a statement"));
        // A quoted name gives an empty word, which skips the keyword tests and goes to
        // callOrAssignment: "IF" in quotes can be a variable.
        const QString w = tok.type == Tok::Word ? tok.upper : QString();
        if (w == "BEGIN" || w == "DECLARE") {
            s->kind = Stmt::Block;
            // The nested block gets a scope of its own, so what it declares is out of reach after
            // its END.
            scopes_.emplace_back();
            s->block = block();
            scopes_.pop_back();
            return s;
        }
        if (w == "NULL") {
            ++i_;
            expectOp(";");
            s->kind = Stmt::Null;
            return s;
        }
        if (w == "COMMIT" || w == "ROLLBACK") {
            ++i_;
            if (isWord("WORK"))
                ++i_;
            if (w == "ROLLBACK" && isWord("TO"))
                restriction(tok.begin, QStringLiteral("ROLLBACK TO SAVEPOINT"));
            expectOp(";");
            s->kind = w == "COMMIT" ? Stmt::Commit : Stmt::Rollback;
            return s;
        }
        if (w == "IF")
            return ifStatement(std::move(s));
        if (w == "FOR")
            return forStatement(std::move(s));
        if (w == "RAISE") {
            ++i_;
            s->kind = Stmt::Raise;
            if (isOp(";")) {
                // Without a name, RAISE passes on the error being handled, which exists only
                // inside a handler.
                if (handlerDepth_ == 0)
                    compileError(text_, tok.begin, QStringLiteral("PLS-00367: a RAISE statement with no exception name must be inside an exception handler"));
            } else {
                const int offset = at().begin;
                const QString name = identifier();
                for (const Predefined& p : kExceptions)
                    if (name == QLatin1String(p.name))
                        s->raise = p.code;
                if (!s->raise)
                    undeclared(offset, name);
            }
            expectOp(";");
            return s;
        }
        if (w == "SELECT")
            return selectInto(std::move(s));
        if (w == "INSERT" || w == "UPDATE" || w == "DELETE" || w == "LOCK" || w == "MERGE") {
            s->kind = Stmt::Dml;
            const int e = statementEnd();
            // The terminating semicolon is left out of the SQL text, and i_ then moves past it.
            // The column tokens keep a column from being replaced by a variable with the same
            // name.
            s->sql = sqlText(i_, e, {}, columnTokens(i_, e));
            i_ = e + 1;
            return s;
        }
        // Tested before any name is looked up, so these words give an error naming the construct
        // and not one about an undeclared identifier.
        if (kUnsupported.contains(w))
            restriction(tok.begin, kUnsupported.value(w));
        return callOrAssignment(std::move(s));
    }

    // Condition k in exprs guards branch k. ELSE adds a branch without a condition, so one more
    // branch than conditions means there is an ELSE: IF, ELSIF and ELSE give two conditions and
    // three branches.
    StmtPtr ifStatement(StmtPtr s)
    {
        s->kind = Stmt::If;
        expectWord("IF");
        for (;;) {
            // Passed as a condition, so that an expression the trees cannot hold is tested in a
            // WHERE clause.
            s->exprs.push_back(expressionUntil("THEN", true));
            expectWord("THEN");
            s->branches.push_back(statements({"ELSIF", "ELSE", "END"}));
            if (isWord("ELSIF")) {
                ++i_;
                continue;
            }
            break;
        }
        if (isWord("ELSE")) {
            ++i_;
            s->branches.push_back(statements({"END"}));
        }
        expectWord("END");
        expectWord("IF");
        expectOp(";");
        return s;
    }

    // Accepts just the form with a query in parentheses and turns it into one SQL text, a record
    // variable and a body.
    StmtPtr forStatement(StmtPtr s)
    {
        s->kind = Stmt::ForQuery;
        expectWord("FOR");
        const QString name = identifier();
        expectWord("IN");
        // Any other form is refused; the inner test merely chooses which construct the error
        // names.
        if (!isOp("(") || !(isWord("SELECT", 1) || isWord("WITH", 1))) {
            if (isWord("REVERSE") || at().type == Tok::Number || at().type == Tok::Bind || isOp("(") || isOp("-"))
                restriction(s->offset, QStringLiteral("numeric FOR loop"));
            restriction(s->offset, QStringLiteral("cursor FOR loop over a declared cursor"));
        }
        const int open = i_;
        const int close = matching(open);
        // The query is compiled before the record is declared, so a name in it that equals the
        // record's still refers to an outer variable.
        s->sql = sqlText(open + 1, close, {}, {});
        i_ = close + 1;
        expectWord("LOOP");
        // This scope holds the loop record alone and ends with the loop, so two loops in a row can
        // both use r.
        scopes_.emplace_back();
        Variable v;
        v.name = name;
        // As a record it can be read by field, as in r.id, but is refused as a target of an
        // assignment or INTO.
        v.record = true;
        s->record = declare(name, v, s->offset);
        s->branches.push_back(statements({"END"}));
        scopes_.pop_back();
        expectWord("END");
        expectWord("LOOP");
        if (at().type == Tok::Word)
            ++i_;  // END LOOP label
        expectOp(";");
        return s;
    }

    // Splits SELECT ... INTO targets FROM ... into a plain query and a target list. The targets
    // are recorded in source order, which is how they line up with the query's columns.
    StmtPtr selectInto(StmtPtr s)
    {
        s->kind = Stmt::SelectInto;
        const int e = statementEnd();
        int into = -1, from = -1;
        int depth = 0;
        // Parentheses are counted so that a subquery in the select list does not supply the FROM:
        // in SELECT (SELECT MAX(n) FROM a) INTO v FROM b, the second FROM is the one found. A FROM
        // is also ignored until INTO has been seen.
        for (int j = i_; j < e; ++j) {
            if (isOpAt(j, "("))
                ++depth;
            else if (isOpAt(j, ")"))
                --depth;
            else if (depth == 0 && into < 0 && isWordAt(j, "INTO"))
                into = j;
            else if (depth == 0 && into >= 0 && isWordAt(j, "FROM")) {
                from = j;
                break;
            }
        }
        if (into < 0)
            compileError(text_, s->offset, QStringLiteral("PLS-00428: an INTO clause is expected in this SELECT statement"));
        if (from < 0)
            compileError(text_, t_[into].begin, QStringLiteral("PL/SQL: ORA-00923: FROM keyword not found where expected"));
        // The range from INTO up to but not including FROM is cut out of the text, so SELECT n
        // INTO v FROM t is sent as SELECT n FROM t.
        std::set<int> skip;
        for (int j = into; j < from; ++j)
            skip.insert(j);
        for (int j = into + 1; j < from; ++j) {
            if (t_[j].type == Tok::Bind) {
                s->into.push_back({Target::Bind, -1, t_[j].upper});
            } else if (t_[j].type == Tok::Word) {
                s->into.push_back(variableTarget(j));
            } else {
                // Moves to the offending token so that the error shows that token and its
                // position.
                i_ = j;
                expected(QStringLiteral("an identifier"));
            }
            if (j + 1 < from && !isOpAt(j + 1, ",")) {
                i_ = j + 1;
                expected(QStringLiteral(", FROM"));
            }
            // Steps over the comma; the loop's own increment then lands on the next target.
            ++j;
        }
        // i_ still points at SELECT here, since the checks above move it only just before they
        // throw.
        s->sql = sqlText(i_, e, skip, {});
        i_ = e + 1;
        return s;
    }

    // Resolves the name at token j for writing. A name that is not in scope, a constant and a loop
    // record are refused while compiling, so a Target of kind Var has a valid slot.
    Target variableTarget(int j)
    {
        const int slot = lookup(t_[j].upper);
        if (slot < 0)
            undeclared(t_[j].begin, t_[j].upper);
        const Variable& v = prog_.variables[slot];
        if (v.constant || v.record)
            compileError(text_, t_[j].begin, QStringLiteral("PLS-00363: expression '%1' cannot be used as an assignment target").arg(v.name));
        return {Target::Var, slot, v.name};
    }

    // Both forms start with a name, so the name, dotted or not, and any link are read first; the
    // token after them decides between assignment and call.
    StmtPtr callOrAssignment(StmtPtr s)
    {
        const int start = i_;
        QStringList parts;
        parts << identifier();
        while (isOp(".")) {
            ++i_;
            parts << identifier();
        }
        QString link;
        if (isOp("@")) {
            // pkg.routine@LINK(...): runs on the far side of the link
            ++i_;
            QStringList linkParts;
            linkParts << identifier();
            while (isOp(".")) {
                ++i_;
                linkParts << identifier();
            }
            link = linkParts.join('.');
            // The link has to be known to the connection already at compile time, so a wrong link
            // name stops the block before its first statement.
            if (!c_.link(link.toStdString()))
                compileError(text_, s->offset,
                             QStringLiteral("PL/SQL: ORA-02019: connection description for remote database not found"));
            // A name with a link can only be called; without this check the assignment branch
            // below would ignore the link.
            if (isOp(":="))
                expected(QStringLiteral("( ;"));
        }
        if (isOp(":=")) {
            if (parts.size() > 1)
                restriction(s->offset, QStringLiteral("assignment to a record field"));
            s->kind = Stmt::Assign;
            // The name is a single token here, so `start` is the index of the variable itself.
            s->target = variableTarget(start);
            ++i_;
            // A BOOLEAN target makes the expression a condition, because Oracle SQL has no boolean
            // value to select.
            s->exprs.push_back(expressionUntil(";", declaredBoolean(s->target)));
            expectOp(";");
            return s;
        }
        const QString name = parts.join('.');
        std::vector<std::pair<QString, Argument>> args;
        if (isOp("(")) {
            ++i_;
            if (!isOp(")")) {
                for (;;) {
                    QString argName;
                    // The arrow is looked for one token ahead, which separates p_nota => 1 from a
                    // positional argument that begins with a name.
                    if ((at().type == Tok::Word || at().type == Tok::Quoted) && isOp("=>", 1)) {
                        argName = at().upper;
                        i_ += 2;
                    }
                    args.emplace_back(argName, argument());
                    if (isOp(",")) {
                        ++i_;
                        continue;
                    }
                    break;
                }
            }
            expectOp(")");
        }
        expectOp(";");
        // Handled before the registry lookup because it becomes a statement kind of its own,
        // holding the code and the message as its two expressions.
        if (name == "RAISE_APPLICATION_ERROR" || name == "DBMS_STANDARD.RAISE_APPLICATION_ERROR") {
            if (args.size() < 2 || args.size() > 3)
                compileError(text_, s->offset, QStringLiteral("PLS-00306: wrong number or types of arguments in call to 'RAISE_APPLICATION_ERROR'"));
            s->kind = Stmt::AppError;
            s->exprs.push_back(std::move(args[0].second.value));
            s->exprs.push_back(std::move(args[1].second.value));
            return s;
        }
        // A name is resolved for the session's user, and this is done the same way when the call
        // goes through a link.
        const std::string qualified =
            oracle::Registry::instance().resolve(name.toStdString(), c_.session().user.toStdString());
        const oracle::DbProcedure* proc = qualified.empty() ? nullptr : oracle::Registry::instance().procedure(qualified);
        if (!proc) {
            // A function called as a statement gets its own error; an unknown name gets the
            // undeclared one.
            if (!qualified.empty() && oracle::Registry::instance().function(qualified))
                compileError(text_, s->offset, QStringLiteral("PLS-00221: '%1' is not a procedure or is undefined").arg(name));
            undeclared(s->offset, name);
        }
        s->kind = Stmt::Call;
        // The statement holds the pointer the registry returned, not a copy, so the Program counts
        // on the routine staying registered.
        s->procedure = proc;
        s->routine = QString::fromStdString(qualified);
        s->link = link;
        s->args = orderArguments(std::move(args), qualified, name, s->offset);
        return s;
    }

    // Puts the arguments into parameter order. With parameters P_A, P_B, P_C, the call (1, P_C =>
    // 3) fills places 0 and 2, and the result is 1, NULL, 3. The result moves the arguments out of
    // the list it was given.
    std::vector<Argument> orderArguments(std::vector<std::pair<QString, Argument>> args, const std::string& qualified,
                                         const QString& name, int offset)
    {
        bool named = false;
        for (const auto& a : args)
            named = named || !a.first.isEmpty();
        std::vector<Argument> out;
        // A purely positional call needs no parameter names and is passed on as it is; the number
        // of arguments is not checked at this point.
        if (!named) {
            for (auto& a : args)
                out.push_back(std::move(a.second));
            return out;
        }
        const QStringList params = oracle::Registry::instance().parameterNames(qualified);
        auto wrong = [&] {
            compileError(text_, offset, QStringLiteral("PLS-00306: wrong number or types of arguments in call to '%1'").arg(name));
        };
        if (params.isEmpty())
            wrong();
        std::vector<std::optional<Argument>> placed(params.size());
        int position = 0;
        for (auto& a : args) {
            // A positional argument takes the next place from the left, a named one the index of
            // its name. An unquoted argument name arrives here in upper case.
            int k = a.first.isEmpty() ? position++ : int(params.indexOf(a.first));
            // Refuses an unknown name (-1), more positional arguments than parameters, and a
            // parameter given twice.
            if (k < 0 || k >= int(placed.size()) || placed[k])
                wrong();
            placed[k] = std::move(a.second);
        }
        // Parameters left out at the end are dropped from the list, and only the gaps before the
        // last given argument need a filler. With three parameters, (1, P_B => 2) gives two
        // arguments.
        int last = int(placed.size()) - 1;
        while (last >= 0 && !placed[last])
            --last;
        for (int k = 0; k <= last; ++k) {
            if (placed[k]) {
                out.push_back(std::move(*placed[k]));
            } else {
                Argument missing;   // left out: the routine's default, which it reads as NULL
                missing.value = std::make_unique<Expr>();
                out.push_back(std::move(missing));
            }
        }
        return out;
    }

    // Compiles the argument as a value in all cases. If it is nothing but a bind or a plain
    // variable, the target is recorded as well, so that the routine can write back to it.
    Argument argument()
    {
        Argument a;
        // The token after the name must end the argument: v alone can receive an output, v + 1
        // cannot.
        if (at().type == Tok::Bind && (isOp(",", 1) || isOp(")", 1))) {
            a.writable = true;
            a.target = {Target::Bind, -1, at().upper};
        } else if (at().type == Tok::Word && (isOp(",", 1) || isOp(")", 1))) {
            const int slot = lookup(at().upper);
            // Constants and loop records stay read-only. A name that is no variable is not an
            // error here, as it may be a function or something the engine knows.
            if (slot >= 0 && !prog_.variables[slot].record && !prog_.variables[slot].constant) {
                a.writable = true;
                a.target = {Target::Var, slot, at().upper};
            }
        }
        // i_ has not moved yet, so the value is compiled from the same token the target was taken
        // from.
        a.value = expressionUntil(",)", false);
        return a;
    }

    bool declaredBoolean(const Target& t) const
    {
        // The kind is tested first because a bind target has slot -1, which must not be used as an
        // index.
        return t.kind == Target::Var && prog_.variables[t.slot].type.base == VarType::Boolean;
    }

    // ---- declarations

    void declaration(BlockNode& b)
    {
        // Compiles one declaration, adding its variable to the current scope and its initial value
        // to the block. Declarations keep their source order, so a later one can use those before
        // it.
        const int offset = at().begin;
        if (at().type == Tok::Word) {
            static const QHash<QString, QString> unsupported = {
                {"CURSOR", "an explicit cursor declaration"}, {"TYPE", "a TYPE declaration"},
                {"SUBTYPE", "a SUBTYPE declaration"},          {"PROCEDURE", "a local procedure"},
                {"FUNCTION", "a local function"},              {"PRAGMA", "PRAGMA"}};
            // These words begin declarations of another shape, so they are refused before the
            // first word is taken as a variable name.
            if (unsupported.contains(at().upper))
                restriction(offset, unsupported.value(at().upper));
        }
        Variable v;
        v.name = identifier();
        if (isWord("CONSTANT")) {
            v.constant = true;
            ++i_;
        }
        // Comes before type(), which would otherwise report EXCEPTION as an undeclared type.
        if (isWord("EXCEPTION"))
            restriction(offset, QStringLiteral("a user-defined exception"));
        v.type = type();
        bool notNull = false;
        if (isWord("NOT") && isWord("NULL", 1)) {
            notNull = true;
            i_ += 2;
        }
        Decl d;
        d.offset = offset;
        if (isOp(":=") || isWord("DEFAULT")) {
            ++i_;
            d.init = expressionUntil(";", v.type.base == VarType::Boolean);
        } else if (v.constant || notNull) {
            compileError(text_, offset, QStringLiteral("PLS-00322: declaration of a constant '%1' must contain an initialization assignment").arg(v.name));
        }
        expectOp(";");
        // Declared after its initial value has been compiled, so in x NUMBER := x the right side
        // refers to an x of an outer scope.
        d.slot = declare(v.name, v, offset);
        b.decls.push_back(std::move(d));
    }

    // Reads a type name, its size, or a %TYPE reference. For %TYPE, one name means a variable
    // already declared and a dotted name means a table column.
    VarType type()
    {
        const int offset = at().begin;
        QStringList parts;
        parts << identifier();
        while (isOp(".")) {
            ++i_;
            parts << identifier();
        }
        if (isOp("%")) {
            ++i_;
            const QString attr = identifier();
            if (attr == "ROWTYPE")
                restriction(offset, QStringLiteral("%ROWTYPE"));
            if (attr != "TYPE")
                expected(QStringLiteral("TYPE"));
            if (parts.size() == 1) {
                const int slot = lookup(parts[0]);
                if (slot < 0 || prog_.variables[slot].record)
                    undeclared(offset, parts[0]);
                // The whole type is taken over, with size, precision and scale, so the new
                // variable has the same limits as the one it refers to.
                return prog_.variables[slot].type;
            }
            return columnType(parts, offset);
        }
        if (parts.size() > 1)
            undeclared(offset, parts.join('.'));
        const QString n = parts[0];
        VarType t;
        // -1 stands for a figure that was not given, which the cases below tell apart from a given
        // one.
        int a = -1, b = -1;
        if (isOp("(")) {
            ++i_;
            a = number();
            if (isOp(",")) {
                ++i_;
                b = number();
            }
            if (isWord("CHAR") || isWord("BYTE"))
                ++i_;
            expectOp(")");
        }
        if (n == "NUMBER" || n == "NUMERIC" || n == "DECIMAL" || n == "DEC" || n == "FLOAT" || n == "REAL") {
            t.base = VarType::Number;
            // NUMBER(10,2) gets precision 10 and scale 2, NUMBER(10) gets scale 0, and a plain
            // NUMBER gets neither and so no limit here. FLOAT is left out because Oracle counts
            // its precision in binary digits.
            if (a > 0 && n != "FLOAT") {
                t.precision = a;
                t.scale = b < 0 ? 0 : b;
            }
        } else if (n == "INTEGER" || n == "INT" || n == "SMALLINT" || n == "PLS_INTEGER" || n == "BINARY_INTEGER"
                   || n == "NATURAL" || n == "POSITIVE" || n == "SIMPLE_INTEGER") {
            t.base = VarType::Number;
            // The whole-number types get scale 0 without a precision.
            t.scale = 0;
        } else if (n == "VARCHAR2" || n == "VARCHAR" || n == "NVARCHAR2" || n == "STRING") {
            // A length is required for these types; the test catches both a missing one (-1) and
            // 0.
            if (a <= 0)
                compileError(text_, offset, QStringLiteral("PLS-00215: String length constraints must be in range (1 .. 32767)"));
            t.base = VarType::Text;
            t.size = a;
        } else if (n == "CHAR" || n == "NCHAR") {
            t.base = VarType::Text;
            // CHAR without a length means one character, and `padded` sets it apart from the
            // variable-length types.
            t.size = a > 0 ? a : 1;
            t.padded = true;
        } else if (n == "LONG" || n == "CLOB") {
            t.base = VarType::Text;
        } else if (n == "DATE") {
            t.base = VarType::Date;
        } else if (n == "BOOLEAN") {
            t.base = VarType::Boolean;
        } else {
            undeclared(offset, n);
        }
        return t;
    }

    int number()
    {
        if (at().type != Tok::Number)
            expected(QStringLiteral("a number"));
        return t_[i_++].text.toInt();
    }

    // TABLE.COLUMN%TYPE or SCHEMA.TABLE.COLUMN%TYPE: the column as the engine describes it.
    VarType columnType(const QStringList& parts, int offset)
    {
        // The last part is the column and the rest the table, with its schema if given: S.T.C asks
        // for C of S.T.
        const QString column = parts.last();
        const QString table = parts.mid(0, parts.size() - 1).join('.');
        VarType t;
        try {
            // The statement is prepared to learn the column's description and is not fetched from;
            // the false condition means it could return no rows anyway.
            auto st = c_.prepare(QStringLiteral("SELECT %1 FROM %2 WHERE 1 = 0").arg(column, table).toStdString());
            if (st->columnCount() != 1)
                undeclared(offset, parts.join('.'));
            const oracle::ColumnInfo& info = st->column(0);
            switch (info.kind) {
            case oracle::ColumnKind::Integer:
                t.base = VarType::Number;
                t.precision = info.precision;
                t.scale = 0;
                break;
            case oracle::ColumnKind::Number:
                t.base = VarType::Number;
                t.precision = info.precision;
                t.scale = info.scale;
                break;
            case oracle::ColumnKind::Text:
                t.base = VarType::Text;
                t.size = info.size;
                break;
            case oracle::ColumnKind::Clob:
                // A CLOB column gets no size, unlike a Text column, which takes over the column's
                // own.
                t.base = VarType::Text;
                break;
            case oracle::ColumnKind::Date:
                t.base = VarType::Date;
                break;
            default:
                break;
            }
        } catch (const oracle::OracleError&) {
            // Whatever error the engine gives for the table or column, the block reports the
            // reference as undeclared, at the place where the type was written. The error thrown
            // inside the try passes through here too and comes out with the same text.
            undeclared(offset, parts.join('.'));
        }
        return t;
    }

    // ---- expressions

    int matching(int open) const
    {
        // Returns the index of the parenthesis that closes the one at `open`, counting nested
        // pairs. It does not return without a match: reaching the end of the tokens throws.
        int depth = 0;
        for (int j = open; j < int(t_.size()); ++j) {
            if (isOpAt(j, "("))
                ++depth;
            else if (isOpAt(j, ")") && --depth == 0)
                return j;
            else if (t_[j].type == Tok::End)
                break;
        }
        compileError(text_, t_[open].begin, QStringLiteral("PLS-00103: Encountered the symbol \"end-of-file\" when expecting one of the following: )"));
    }

    // The ';' that ends the SQL statement starting at the current token.
    int statementEnd() const
    {
        int depth = 0;
        for (int j = i_; j < int(t_.size()); ++j) {
            if (isOpAt(j, "("))
                ++depth;
            else if (isOpAt(j, ")"))
                --depth;
            else if (depth <= 0 && isOpAt(j, ";"))
                return j;
            else if (t_[j].type == Tok::End)
                break;
        }
        compileError(text_, t_[i_].begin, QStringLiteral("PLS-00103: Encountered the symbol \"end-of-file\" when expecting one of the following: ;"));
    }

    // An expression from the current token up to a stop (";", "THEN", or one of ",)").
    ExprPtr expressionUntil(const char* stop, bool condition)
    {
        // Finds where the expression ends before parsing it, so that a part the trees cannot hold
        // can still be cut out whole as SQL. The stop token is left for the caller.
        const QString s = QLatin1String(stop);
        int depth = 0, cases = 0;
        int j = i_;
        for (; j < int(t_.size()); ++j) {
            const Token& tok = t_[j];
            if (tok.type == Tok::End)
                break;
            if (isOpAt(j, "(")) {
                ++depth;
                continue;
            }
            if (isOpAt(j, ")")) {
                // With ",)" as the stop, a closing parenthesis at depth 0 belongs to the call
                // around the argument and not to the argument.
                if (depth == 0 && s.contains(')'))
                    break;
                --depth;
                continue;
            }
            // CASE ... END is skipped as a unit, because it holds a THEN of its own: in IF CASE
            // WHEN a = 1 THEN 2 ELSE 3 END = 2 THEN, the second THEN is the stop.
            if (tok.type == Tok::Word && tok.upper == "CASE")
                ++cases;
            else if (tok.type == Tok::Word && tok.upper == "END" && cases > 0) {
                --cases;
                continue;
            }
            if (depth != 0 || cases != 0)
                continue;
            // A semicolon outside parentheses ends the expression whatever the stop is, so a
            // missing THEN or parenthesis is reported there and not at the end of the block.
            if (isOpAt(j, ";"))
                break;
            if (s == "THEN" && tok.type == Tok::Word && tok.upper == "THEN")
                break;
            if (s.contains(',') && isOpAt(j, ","))
                break;
        }
        if (j == i_)
            expected(QStringLiteral("an expression"));
        ExprPtr e = expression(i_, j, condition);
        i_ = j;
        return e;
    }

    // Signals that the expression does not fit the trees. It is caught in expression() and does
    // not leave the Parser; real compile errors are OracleErrors and pass it by.
    struct NotNative {};

    // Tries the tree first and falls back to SQL for the whole range, not for the part that
    // failed. With x a variable, the condition x LIKE 'A%' becomes SELECT 1 FROM DUAL WHERE ?1
    // LIKE 'A%', which gives a row only when it is true; false and NULL both give none.
    ExprPtr expression(int b, int e, bool condition)
    {
        try {
            int j = b;
            ExprPtr x = orExpr(j, e);
            // Tokens left over mean that the tree covers just the start of the expression, as with
            // x in x LIKE 'A%'.
            if (j != e)
                throw NotNative{};
            return x;
        } catch (const NotNative&) {
            auto x = std::make_unique<Expr>();
            x->kind = Expr::Sql;
            x->condition = condition;
            x->offset = t_[b].begin;
            x->sql = sqlText(b, e, {}, {});
            x->sql.text = condition ? QStringLiteral("SELECT 1 FROM DUAL WHERE ") + x->sql.text
                                    : QStringLiteral("SELECT ") + x->sql.text + QStringLiteral(" FROM DUAL");
            return x;
        }
    }

    static ExprPtr node(Expr::Kind k, int offset)
    {
        auto x = std::make_unique<Expr>();
        x->kind = k;
        x->offset = offset;
        return x;
    }

    // The bound is tested first, so the parsing methods do not look past the end of their own
    // expression, even where a matching token follows it.
    bool wordAt(int j, int e, const char* w) const { return j < e && isWordAt(j, w); }
    bool opAt(int j, int e, const char* o) const { return j < e && isOpAt(j, o); }

    // Top of the precedence chain: each level calls the tighter one below it, moves j past what it
    // has read and stops before e. So a OR b AND c becomes Or(a, And(b, c)).
    ExprPtr orExpr(int& j, int e)
    {
        // A parenthesis or a function argument re-enters here, so this guard counts their nesting.
        Deeper deeper(*this, j < int(t_.size()) ? t_[j].begin : 0);
        ExprPtr l = andExpr(j, e);
        while (wordAt(j, e, "OR")) {
            auto x = node(Expr::Or, t_[j++].begin);
            x->args.push_back(std::move(l));
            x->args.push_back(andExpr(j, e));
            // The tree built so far becomes the left operand of the next one, which groups a run
            // of equal operators from the left.
            l = std::move(x);
        }
        return l;
    }
    ExprPtr andExpr(int& j, int e)
    {
        ExprPtr l = notExpr(j, e);
        while (wordAt(j, e, "AND")) {
            auto x = node(Expr::And, t_[j++].begin);
            x->args.push_back(std::move(l));
            x->args.push_back(notExpr(j, e));
            l = std::move(x);
        }
        return l;
    }
    // Sits between AND and the comparisons, so NOT a = b negates the comparison and not a alone.
    ExprPtr notExpr(int& j, int e)
    {
        if (wordAt(j, e, "NOT")) {
            Deeper deeper(*this, t_[j].begin);
            auto x = node(Expr::Not, t_[j++].begin);
            x->args.push_back(notExpr(j, e));
            return x;
        }
        return comparison(j, e);
    }
    // Takes at most one comparison. In a = b = c the second sign stays unread, so expression()
    // hands the whole text to the engine.
    ExprPtr comparison(int& j, int e)
    {
        ExprPtr l = additive(j, e);
        if (j < e && t_[j].type == Tok::Op) {
            static const QStringList ops = {"=", "<>", "!=", "^=", "~=", "<", ">", "<=", ">="};
            if (ops.contains(t_[j].text)) {
                auto x = node(Expr::Compare, t_[j].begin);
                x->op = t_[j].text;
                ++j;
                x->args.push_back(std::move(l));
                x->args.push_back(additive(j, e));
                return x;
            }
        }
        if (wordAt(j, e, "IS")) {
            const int offset = t_[j].begin;
            ++j;
            bool negated = false;
            if (wordAt(j, e, "NOT")) {
                negated = true;
                ++j;
            }
            // Other tests that begin with IS have no node and go to the engine.
            if (!wordAt(j, e, "NULL"))
                throw NotNative{};
            ++j;
            auto x = node(negated ? Expr::IsNotNull : Expr::IsNull, offset);
            x->args.push_back(std::move(l));
            return x;
        }
        return l;
    }
    // Joining strings has the same rank as plus and minus and groups from the left, so 'a' || 1 +
    // 2 is read as ('a' || 1) + 2.
    ExprPtr additive(int& j, int e)
    {
        ExprPtr l = multiplicative(j, e);
        while (opAt(j, e, "+") || opAt(j, e, "-") || opAt(j, e, "||")) {
            auto x = node(Expr::Arith, t_[j].begin);
            x->op = t_[j++].text;
            x->args.push_back(std::move(l));
            x->args.push_back(multiplicative(j, e));
            l = std::move(x);
        }
        return l;
    }
    ExprPtr multiplicative(int& j, int e)
    {
        ExprPtr l = unary(j, e);
        // The power operator is not read at this level; it stays behind as a leftover token and
        // sends the expression to the engine.
        while (opAt(j, e, "*") || opAt(j, e, "/")) {
            auto x = node(Expr::Arith, t_[j].begin);
            x->op = t_[j++].text;
            x->args.push_back(std::move(l));
            x->args.push_back(unary(j, e));
            l = std::move(x);
        }
        return l;
    }
    // A sign binds tighter than multiplication, so -a * b is Neg(a) times b. Chains such as - - a
    // recurse, which is why each sign counts as a level. A plus sign leaves no node.
    ExprPtr unary(int& j, int e)
    {
        if (opAt(j, e, "-")) {
            Deeper deeper(*this, t_[j].begin);
            auto x = node(Expr::Neg, t_[j++].begin);
            x->args.push_back(unary(j, e));
            return x;
        }
        if (opAt(j, e, "+")) {
            Deeper deeper(*this, t_[j].begin);
            ++j;
            return unary(j, e);
        }
        return primary(j, e);
    }

    ExprPtr value(Source src, int offset)
    {
        auto x = node(Expr::Value, offset);
        x->source = std::move(src);
        return x;
    }

    ExprPtr primary(int& j, int e)
    {
        // An operand is missing, as after the sign in "a +". The text goes to the engine, which
        // reports the error in its own words.
        if (j >= e)
            throw NotNative{};
        const Token& tok = t_[j];
        switch (tok.type) {
        case Tok::Number: {
            auto x = node(Expr::Literal, tok.begin);
            bool ok = false;
            const qlonglong i = tok.text.toLongLong(&ok);
            const double d = tok.text.toDouble();
            // Whole values are kept as integers even when written otherwise: 1e3 becomes 1000 and
            // 2.0 becomes 2, while 2.5 stays a double. The bound lies just below 2 to the 53rd, up
            // to which a double holds every whole number exactly.
            x->literal = ok ? QVariant(i) : (std::floor(d) == d && std::fabs(d) < 9e15) ? QVariant(qlonglong(d)) : QVariant(d);
            ++j;
            return x;
        }
        case Tok::String: {
            auto x = node(Expr::Literal, tok.begin);
            // An empty literal becomes a null QVariant, since Oracle treats '' as NULL.
            x->literal = tok.upper.isEmpty() ? QVariant() : QVariant(tok.upper);
            ++j;
            return x;
        }
        case Tok::Bind:
            ++j;
            return value({Source::Bind, -1, tok.upper}, tok.begin);
        case Tok::Op:
            if (tok.text == "(") {
                const int close = matching(j);
                // The partner lies outside this expression's range, so the parentheses do not pair
                // up within it.
                if (close >= e)
                    throw NotNative{};
                int k = j + 1;
                ExprPtr x = orExpr(k, close);
                // More than one plain expression inside, as in a list or a subquery, is left to
                // the engine.
                if (k != close)
                    throw NotNative{};
                j = close + 1;
                return x;
            }
            throw NotNative{};
        case Tok::Word:
            return name(j, e);
        default:
            throw NotNative{};
        }
    }

    // The order of the tests sets who wins a name: fixed literals, SQL% attributes, SQLCODE and
    // SQLERRM unless a variable hides them, then variables, then registered functions. What is
    // left, such as a built-in the registry does not know, goes to the engine.
    ExprPtr name(int& j, int e)
    {
        const Token& tok = t_[j];
        const QString& w = tok.upper;
        if (w == "NULL" || w == "TRUE" || w == "FALSE") {
            auto x = node(Expr::Literal, tok.begin);
            // For NULL the literal keeps its default, while TRUE and FALSE store a bool.
            if (w != "NULL")
                x->literal = w == "TRUE";
            ++j;
            return x;
        }
        // The attribute takes three tokens, SQL, % and its name, which is why j moves by three.
        if (w == "SQL" && opAt(j + 1, e, "%") && j + 2 < e && t_[j + 2].type == Tok::Word) {
            const Source::Kind k = attribute(t_[j + 2]);
            j += 3;
            return value({k, -1, {}}, tok.begin);
        }
        const bool dotted = opAt(j + 1, e, ".");
        const int slot = lookup(w);
        if ((w == "SQLCODE" || w == "SQLERRM") && slot < 0 && !dotted && !opAt(j + 1, e, "(")) {
            ++j;
            return value({w == "SQLCODE" ? Source::SqlCode : Source::SqlErrm, -1, {}}, tok.begin);
        }
        if (slot >= 0) {
            const Variable& v = prog_.variables[slot];
            if (v.record) {
                // A record has no value as a whole; only r.field can be read here.
                if (!dotted || j + 2 >= e || t_[j + 2].type != Tok::Word)
                    throw NotNative{};
                const QString field = t_[j + 2].upper;
                j += 3;
                return value({Source::Field, slot, field}, tok.begin);
            }
            // A name followed by a point or a parenthesis is not a plain read of the variable, so
            // the engine gets to interpret it.
            if (dotted || opAt(j + 1, e, "("))
                throw NotNative{};
            ++j;
            return value({Source::Var, slot, v.name}, tok.begin);
        }
        // A registered database function, with or without arguments.
        QStringList parts;
        int k = j;
        parts << t_[k++].upper;
        while (opAt(k, e, ".") && k + 1 < e && t_[k + 1].type == Tok::Word) {
            parts << t_[k + 1].upper;
            k += 2;
        }
        if (opAt(k, e, "@"))
            throw NotNative{};  // through a database link: the engine calls it on the link's side
        const std::string qualified =
            oracle::Registry::instance().resolve(parts.join('.').toStdString(), c_.session().user.toStdString());
        const oracle::DbFunction* fn = qualified.empty() ? nullptr : oracle::Registry::instance().function(qualified);
        if (!fn)
            throw NotNative{};
        auto x = node(Expr::Call, tok.begin);
        x->function = fn;
        x->routine = QString::fromStdString(qualified);
        if (opAt(k, e, "(")) {
            const int close = matching(k);
            if (close >= e)
                throw NotNative{};
            int a = k + 1;
            std::vector<std::pair<QString, Argument>> args;
            if (a != close) {
                for (;;) {
                    QString argName;
                    // The arrow must lie before the closing parenthesis of this call; only then is
                    // the word taken as a parameter name.
                    const bool named = t_[a].type == Tok::Word || t_[a].type == Tok::Quoted;
                    if (named && a + 1 < close && isOpAt(a + 1, "=>")) {
                        argName = t_[a].upper;
                        a += 2;
                    }
                    Argument arg;
                    arg.value = orExpr(a, close);
                    args.emplace_back(argName, std::move(arg));
                    if (a < close && isOpAt(a, ",")) {
                        ++a;
                        continue;
                    }
                    break;
                }
                // One argument that does not fit a tree sends the whole expression to the engine,
                // including the call around it.
                if (a != close)
                    throw NotNative{};
            }
            // Only the values are kept: a function called in an expression has no targets to write
            // back to.
            for (Argument& arg : orderArguments(std::move(args), qualified, parts.join('.'), tok.begin))
                x->args.push_back(std::move(arg.value));
            k = close + 1;
        }
        j = k;
        return x;
    }

    // An unknown attribute after SQL% is a compile error and not a NotNative, so it is reported
    // here and not tried as SQL.
    Source::Kind attribute(const Token& t) const
    {
        if (t.upper == "ROWCOUNT")
            return Source::RowCount;
        if (t.upper == "FOUND")
            return Source::Found;
        if (t.upper == "NOTFOUND")
            return Source::NotFound;
        if (t.upper == "ISOPEN")
            return Source::IsOpen;
        compileError(text_, t.begin, QStringLiteral("PLS-00208: identifier '%1' is not a legal cursor attribute").arg(t.upper));
    }

    // ---- SQL text

    // Column names an INSERT column list or an UPDATE's SET targets hold: a column is
    // never a variable there, whatever the block declares.
    std::set<int> columnTokens(int b, int e) const
    {
        // Holds token indexes, not names, because the same name can be a column in one place and a
        // variable in another: in INSERT INTO t (id) VALUES (id), the first id stays and the
        // second becomes ?1. DELETE, LOCK and MERGE give an empty set.
        std::set<int> out;
        if (isWordAt(b, "INSERT")) {
            for (int j = b; j < e; ++j) {
                // Reaching VALUES or SELECT first means that there is no column list, and the
                // parentheses after it hold values.
                if (isWordAt(j, "VALUES") || isWordAt(j, "SELECT"))
                    break;
                if (isOpAt(j, "(")) {
                    const int close = matching(j);
                    for (int k = j + 1; k < close; ++k)
                        out.insert(k);
                    break;
                }
            }
        } else if (isWordAt(b, "UPDATE")) {
            int depth = 0;
            // `target` is true from SET or a top-level comma up to the next equals sign. In SET a
            // = f(b, c), d = 1 the comma between b and c is inside parentheses and does not count,
            // so just a and d are kept as columns.
            bool inSet = false, target = false;
            for (int j = b; j < e; ++j) {
                if (isOpAt(j, "("))
                    ++depth;
                else if (isOpAt(j, ")"))
                    --depth;
                if (depth != 0)
                    continue;
                if (isWordAt(j, "SET")) {
                    inSet = target = true;
                    continue;
                }
                // From here on names are read as values again, so the scan ends.
                if (isWordAt(j, "WHERE") || isWordAt(j, "RETURNING"))
                    break;
                if (!inSet)
                    continue;
                if (isOpAt(j, "="))
                    target = false;
                else if (isOpAt(j, ","))
                    target = true;
                else if (target)
                    out.insert(j);
            }
        }
        return out;
    }

    // True when the token before j (within the text from `first`) ends an operand, so a
    // name at j can only be an alias.
    bool operandBefore(int j, int first) const
    {
        // The first token of the text has nothing before it that could be an operand.
        if (j <= first)
            return false;
        const Token& p = t_[j - 1];
        switch (p.type) {
        case Tok::Number:
        case Tok::String:
        case Tok::Bind:
        case Tok::Quoted:
            return true;
        case Tok::Op:
            // After a closing parenthesis a name is an alias, as total is in COUNT(*) total; after
            // other operators an operand is due.
            return p.text == ")";
        case Tok::Word:
            // FROM, INTO and UPDATE are not in the set, so the table name after them stays as
            // written even if a variable has the same name. After WHERE or AND the name can be a
            // variable.
            return !kOperandKeywords.count(p.upper);
        default:
            return false;
        }
    }

    // Tokens b..e as the engine gets them: binds and the block's variables become ?n.
    SqlText sqlText(int b, int e, const std::set<int>& skip, const std::set<int>& columns) const
    {
        // Builds the text and the list of value sources together: source number n fills ?n. With a
        // variable v and a bind :x, WHERE a = v AND b = :x becomes WHERE a = ?1 AND b = ?2. A
        // variable used twice gets two numbers, as repeats are not merged.
        SqlText out;
        out.offset = t_[b].begin;
        int prevEnd = -1;
        bool skipped = false;
        auto put = [&](int first, int last, const QString& text) {
            // What stood between two tokens is copied from the source, so blanks, line breaks and
            // comments survive. After a skipped range a single blank takes its place, which keeps
            // the words on both sides apart.
            if (prevEnd >= 0)
                out.text += skipped ? QStringLiteral(" ") : text_.mid(prevEnd, t_[first].begin - prevEnd);
            out.text += text;
            // Taken from the last token replaced, so the whole of r.id gives way to one parameter.
            prevEnd = t_[last].end;
            skipped = false;
        };
        auto bind = [&](int first, int last, Source src) {
            // The source is added before the text is written, so the size of the list is already
            // the number of this parameter, counted from 1.
            out.sources.push_back(std::move(src));
            put(first, last, QStringLiteral("?%1").arg(out.sources.size()));
        };
        for (int j = b; j < e; ++j) {
            if (skip.count(j)) {
                skipped = true;
                continue;
            }
            const Token& tok = t_[j];
            if (tok.type == Tok::Bind) {
                bind(j, j, {Source::Bind, -1, tok.upper});
                continue;
            }
            // A name after a point is a member of something else and one after @ is a link, so
            // neither is looked up, even when a variable has that name.
            if (tok.type != Tok::Word || columns.count(j) || (j > 0 && (isOpAt(j - 1, ".") || isOpAt(j - 1, "@")))) {
                put(j, j, tok.text);
                continue;
            }
            if (tok.upper == "SQL" && j + 2 < e && isOpAt(j + 1, "%") && t_[j + 2].type == Tok::Word) {
                bind(j, j + 2, {attribute(t_[j + 2]), -1, {}});
                j += 2;
                continue;
            }
            const int slot = lookup(tok.upper);
            if (slot < 0) {
                // In alias position, or followed by a parenthesis, these words are left as
                // written; elsewhere they take the current error's values. A variable of the same
                // name has already been ruled out.
                if ((tok.upper == "SQLCODE" || tok.upper == "SQLERRM") && !operandBefore(j, b) && !(j + 1 < e && isOpAt(j + 1, "(")))
                    bind(j, j, {tok.upper == "SQLCODE" ? Source::SqlCode : Source::SqlErrm, -1, {}});
                else
                    put(j, j, tok.text);
                continue;
            }
            const Variable& v = prog_.variables[slot];
            if (v.record) {
                // Only r.field in operand position is replaced; a record name on its own stays in
                // the text for the engine.
                if (j + 2 < e && isOpAt(j + 1, ".") && t_[j + 2].type == Tok::Word && !operandBefore(j, b)) {
                    bind(j, j + 2, {Source::Field, slot, t_[j + 2].upper});
                    j += 2;
                } else {
                    put(j, j, tok.text);
                }
                continue;
            }
            // A variable's name followed by a point is read as a table or alias, and one followed
            // by a parenthesis as a function or table, so both stay in the text.
            const bool member = j + 1 < e && (isOpAt(j + 1, ".") || isOpAt(j + 1, "("));
            if (member || operandBefore(j, b))
                put(j, j, tok.text);
            else
                bind(j, j, {Source::Var, slot, v.name});
        }
        return out;
    }

    oracle::Connection& c_;
    QString text_;
    // Ends with the End token, which at() and the scans for parentheses and semicolons depend on.
    std::vector<Token> t_;
    // Index of the current token. The expression methods work on indexes of their own, and
    // expressionUntil moves this one after they are done.
    int i_ = 0;
    int handlerDepth_ = 0;
    Program prog_;
    // Maps names to slots, with the innermost scope last. A scope is popped when its block or loop
    // ends, but the variables stay in prog_.
    std::vector<std::map<QString, int>> scopes_;
};

} // namespace

// Pads the code to five digits: 1403 gives "ORA-01403: no data found" and 1 gives an ORA-00001
// line. A code outside the table gets the prefix without a text.
QString predefinedMessage(int code)
{
    for (const Predefined& p : kExceptions)
        if (p.code == code)
            return QStringLiteral("ORA-%1: %2").arg(code, 5, 10, QLatin1Char('0')).arg(QLatin1String(p.message));
    return QStringLiteral("ORA-%1: ").arg(code, 5, 10, QLatin1Char('0'));
}

// Gives back a Program only if the whole text compiled; otherwise the OracleError leaves from
// here, with no part of the block executed.
Program compile(oracle::Connection& connection, const QString& text)
{
    return Parser(connection, text).run();
}

// Forwards to the registry from which orderArguments reads the names back. They are needed before
// a block with named arguments is compiled, not just before it runs.
void setParameterNames(const std::string& qualifiedName, const QStringList& names)
{
    oracle::Registry::instance().setParameterNames(qualifiedName, names);
}

} // namespace talvo::plsql
