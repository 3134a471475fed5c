#include "platform/plsql/Block.h"

#include "platform/oracle/Registry.h"
#include "platform/plsql/Lexer.h"
#include "platform/plsql/Parser.h"

#include <atomic>
#include <memory>
#include <mutex>
#include <optional>
#include <unordered_map>

namespace talvo::plsql {

// ---- Binds

Binds::Entry* Binds::find(const QString& name)
{
    const QChar first = name.isEmpty() ? QChar() : name.front();
    const QStringView n = first == u':' || first == u'?' ? QStringView(name).mid(1) : QStringView(name);
    // names are mostly asked as they were set (upper case): the exact match first
    for (Entry& e : entries_)
        if (QStringView(e.name) == n)
            return &e;
    for (Entry& e : entries_)
        if (QStringView(e.name).compare(n, Qt::CaseInsensitive) == 0)
            return &e;
    return nullptr;
}

const Binds::Entry* Binds::find(const QString& name) const { return const_cast<Binds*>(this)->find(name); }

void Binds::set(const QString& name, const QVariant& value)
{
    if (Entry* e = find(name)) {
        e->value = value;
        return;
    }
    const QString n = name.startsWith(':') || name.startsWith('?') ? name.mid(1) : name;
    entries_.push_back({n.toUpper(), value, false});
}

void Binds::assign(const QString& name, const QVariant& value)
{
    set(name, value);
    find(name)->assigned = true;
}

bool Binds::contains(const QString& name) const { return find(name) != nullptr; }

QVariant Binds::value(const QString& name) const
{
    const Entry* e = find(name);
    return e ? e->value : QVariant();
}

bool Binds::assigned(const QString& name) const
{
    const Entry* e = find(name);
    return e && e->assigned;
}

QStringList Binds::names() const
{
    QStringList out;
    for (const Entry& e : entries_)
        out << e.name;
    return out;
}

namespace {

// ---- transactions

// The statement-level scope of one running block: a savepoint at its start (and again
// after each COMMIT/ROLLBACK it runs), so an error leaving the block undoes its own
// work and nothing else. Outside a client transaction the block runs in one of its own,
// which is all there is to undo: it needs no savepoint.
// A block whose only write is one DML statement, with nothing after it that can fail,
// has nothing of its own to undo beyond what that statement undoes itself: it runs in
// the client's transaction without one.
class Unit {
public:
    Unit(oracle::Connection& c, bool atomic) : c_(c)
    {
        // Blocks running at once are nested: numbered by depth, the savepoint names of
        // one depth repeat from block to block and their statements stay prepared.
        name_ = "TALVO_PLSQL_" + std::to_string(++depth_);
        own_ = !c_.inTransaction();
        try {
            if (own_)
                c_.startTransaction();
            else if (!atomic)
                savepoint();
        } catch (...) {
            --depth_;
            throw;
        }
        running().push_back(this);
    }
    ~Unit()
    {
        --depth_;
        std::erase(running(), this);
    }
    Unit(const Unit&) = delete;
    Unit& operator=(const Unit&) = delete;

    void finish()
    {
        if (saved_) {
            try {
                c_.release(name_);
            } catch (const oracle::OracleError&) {
                // a routine ended the transaction itself: nothing left to release
            }
        }
        if (own_)
            c_.commit();
    }

    void abort() noexcept
    {
        if (saved_) {
            try {
                c_.rollbackTo(name_);
                c_.release(name_);
            } catch (...) {
                // the error being reported matters more than a failed clean-up
            }
        }
        try {
            if (own_)
                c_.rollback();
        } catch (...) {
        }
    }

    // COMMIT/ROLLBACK inside a block end the session's transaction, whoever opened it.
    // What the blocks do next is a new transaction, with fresh savepoints for every
    // block still running on the connection that did not open its own.
    static void endTransaction(oracle::Connection& c, bool commit)
    {
        if (commit)
            c.commit();
        else
            c.rollback();
        c.startTransaction();
        for (Unit* u : running())
            if (&u->c_ == &c && !u->own_)
                u->savepoint();
    }

private:
    // The blocks running on this thread, outermost first.
    static std::vector<Unit*>& running()
    {
        thread_local std::vector<Unit*> units;
        return units;
    }

    void savepoint()
    {
        c_.savepoint(name_);
        saved_ = true;
    }

    static inline thread_local int depth_ = 0;
    oracle::Connection& c_;
    std::string name_;
    bool own_ = false;
    bool saved_ = false;
};

// ---- running

struct Record {
    QStringList columns;
    QVariantList values;
};

QVariant bindable(const QVariant& v)
{
    if (v.typeId() == QMetaType::Bool)
        return QVariant(qlonglong(v.toBool() ? 1 : 0));
    return v;
}

class Runtime {
public:
    Runtime(oracle::Connection& c, const Program& p, Binds& b)
        : c_(c), s_(c.session()), prog_(p), binds_(b), values_(p.variables.size()), records_(p.variables.size())
    {
    }

    void run() { block(*prog_.root); }

private:
    // -- statements

    void block(const BlockNode& b)
    {
        // Errors raised while declaring go to the enclosing block's handlers.
        for (const Decl& d : b.decls)
            values_[d.slot] = d.init ? convert(eval(*d.init), prog_.variables[d.slot].type, s_) : QVariant();
        if (b.handlers.empty()) {
            list(b.body);
            return;
        }
        try {
            list(b.body);
        } catch (const oracle::OracleError& e) {
            const Handler* h = handlerFor(b, e.code());
            if (!h)
                throw;
            errors_.push_back(e);
            struct Pop {
                std::vector<oracle::OracleError>& v;
                ~Pop() { v.pop_back(); }
            } pop{errors_};
            list(h->body);
        }
    }

    static const Handler* handlerFor(const BlockNode& b, int code)
    {
        for (const Handler& h : b.handlers) {
            if (h.others)
                return &h;
            for (int c : h.codes)
                if (c == code)
                    return &h;
        }
        return nullptr;
    }

    void list(const StmtList& l)
    {
        for (const StmtPtr& s : l)
            statement(*s);
    }

    void statement(const Stmt& s)
    {
        switch (s.kind) {
        case Stmt::Null:
            return;
        case Stmt::Block:
            block(*s.block);
            return;
        case Stmt::Assign:
            assign(s.target, eval(*s.exprs[0]));
            return;
        case Stmt::Call:
            call(s);
            return;
        case Stmt::Dml: {
            auto st = prepare(s.sql);
            while (st->step()) {
            }
            rowCount_ = st->rowsAffected();
            return;
        }
        case Stmt::SelectInto:
            selectInto(s);
            return;
        case Stmt::ForQuery:
            forQuery(s);
            return;
        case Stmt::If:
            for (std::size_t i = 0; i < s.exprs.size(); ++i) {
                if (truth(*s.exprs[i]) == true) {
                    list(s.branches[i]);
                    return;
                }
            }
            if (s.branches.size() > s.exprs.size())
                list(s.branches.back());
            return;
        case Stmt::Commit:
        case Stmt::Rollback:
            Unit::endTransaction(c_, s.kind == Stmt::Commit);
            return;
        case Stmt::Raise:
            if (s.raise == 0)
                throw errors_.back();
            throw oracle::OracleError(s.raise, predefinedMessage(s.raise).toStdString());
        case Stmt::AppError:
            applicationError(s);
            return;
        }
    }

    void call(const Stmt& s)
    {
        QVariantList args;
        args.reserve(qsizetype(s.args.size()));
        for (const Argument& a : s.args)
            args << eval(*a.value);
        const QVariantList given = args;
        oracle::Connection* side = s.link.isEmpty() ? &c_ : c_.link(s.link.toStdString());
        if (!side)
            oraError(2019, QStringLiteral("connection description for remote database not found"));
        oracle::CallContext ctx{*side, side->session()};
        guarded(s.routine, [&] { (*s.procedure)(ctx, args); });
        // a routine that wrote none of its arguments left the list shared with `given`
        if (args.constData() == given.constData())
            return;
        for (std::size_t i = 0; i < s.args.size() && int(i) < args.size(); ++i) {
            const Argument& a = s.args[i];
            const QVariant& now = args.at(int(i));
            if (a.writable && now != given.at(int(i)) && normalize(now) != normalize(given.at(int(i))))
                assign(a.target, now);
        }
    }

    // Routines report failures as OracleError; anything else they throw becomes one.
    template <typename F>
    void guarded(const QString& routine, F&& f)
    {
        try {
            f();
        } catch (const oracle::OracleError&) {
            throw;
        } catch (const std::exception& e) {
            oraError(600, QStringLiteral("internal error code, arguments: [%1], [%2]")
                              .arg(routine, QString::fromUtf8(e.what())));
        }
    }

    void selectInto(const Stmt& s)
    {
        auto st = prepare(s.sql);
        if (!st->step())
            throw oracle::OracleError(1403, predefinedMessage(1403).toStdString(), st->oracleText());
        const int n = st->columnCount();
        if (n < int(s.into.size()))
            oraError(947, QStringLiteral("not enough values"));
        if (n > int(s.into.size()))
            oraError(913, QStringLiteral("too many values"));
        QVariantList row;
        for (int i = 0; i < n; ++i)
            row << st->value(i);
        if (st->step())
            throw oracle::OracleError(1422, predefinedMessage(1422).toStdString(), st->oracleText());
        for (int i = 0; i < n; ++i)
            assign(s.into[i], row[i]);
        rowCount_ = 1;
    }

    // The rows are read before the body runs: the loop sees the data as it was when it
    // started, as the server's cursor does, whatever the body changes or commits.
    void forQuery(const Stmt& s)
    {
        Record r;
        std::vector<QVariantList> rows;
        {
            auto st = prepare(s.sql);
            while (st->step()) {
                if (r.columns.isEmpty())
                    for (int i = 0; i < st->columnCount(); ++i)
                        r.columns << st->column(i).name.toUpper();
                QVariantList row;
                for (int i = 0; i < st->columnCount(); ++i)
                    row << st->value(i);
                rows.push_back(std::move(row));
            }
        }
        for (QVariantList& row : rows) {
            r.values = std::move(row);
            records_[s.record] = r;
            list(s.branches[0]);
        }
        records_[s.record] = {};
    }

    void applicationError(const Stmt& s)
    {
        const QVariant code = toNumber(eval(*s.exprs[0]), s_);
        const QString message = toText(eval(*s.exprs[1]), s_).toString();
        const double n = code.toDouble();
        if (code.isNull() || n > -20000 || n < -20999 || n != std::floor(n))
            oraError(21000, QStringLiteral("error number argument to raise_application_error of %1 is out of range")
                                .arg(code.isNull() ? QStringLiteral("NULL") : toText(code, s_).toString()));
        oraError(int(-n), message);
    }

    void assign(const Target& t, const QVariant& v)
    {
        if (t.kind == Target::Bind)
            binds_.assign(t.name, normalize(v));
        else
            values_[t.slot] = convert(v, prog_.variables[t.slot].type, s_);
    }

    // -- expressions

    std::unique_ptr<oracle::Statement> prepare(const SqlText& sql)
    {
        auto st = c_.prepare(sql.text.toStdString());
        for (std::size_t i = 0; i < sql.sources.size(); ++i)
            st->bind(int(i) + 1, bindable(source(sql.sources[i])));
        return st;
    }

    QVariant source(const Source& src)
    {
        switch (src.kind) {
        case Source::Var:
            return values_[src.slot];
        case Source::Field: {
            const Record& r = records_[src.slot];
            const int i = int(r.columns.indexOf(src.name));
            if (i < 0)
                oraError(6550, QStringLiteral("PLS-00302: component '%1' must be declared").arg(src.name));
            return r.values[i];
        }
        case Source::Bind:
            return binds_.value(src.name);
        case Source::RowCount:
            return rowCount_ ? QVariant(qlonglong(*rowCount_)) : QVariant();
        case Source::Found:
            return rowCount_ ? QVariant(*rowCount_ > 0) : QVariant();
        case Source::NotFound:
            return rowCount_ ? QVariant(*rowCount_ == 0) : QVariant();
        case Source::IsOpen:
            return false;
        case Source::SqlCode:
            if (errors_.empty())
                return QVariant(qlonglong(0));
            return QVariant(qlonglong(errors_.back().code() == 1403 ? 100 : -errors_.back().code()));
        case Source::SqlErrm:
            return errors_.empty() ? QStringLiteral("ORA-0000: normal, successful completion")
                                   : QString::fromStdString(errors_.back().what());
        }
        return {};
    }

    // TRUE, FALSE or NULL (a null QVariant).
    QVariant truthValue(const QVariant& v)
    {
        if (v.isNull() || v.typeId() == QMetaType::Bool)
            return v.isNull() ? QVariant() : v;
        oraError(6550, QStringLiteral("PLS-00382: expression is of wrong type"));
    }

    std::optional<bool> truth(const Expr& e)
    {
        const QVariant v = truthValue(eval(e));
        if (v.isNull())
            return std::nullopt;
        return v.toBool();
    }

    QVariant eval(const Expr& e)
    {
        switch (e.kind) {
        case Expr::Literal:
            return e.literal;
        case Expr::Value:
            return source(e.source);
        case Expr::Neg:
            return negate(eval(*e.args[0]), s_);
        case Expr::Not: {
            const auto v = truth(*e.args[0]);
            return v ? QVariant(!*v) : QVariant();
        }
        case Expr::And:
        case Expr::Or: {
            const bool isAnd = e.kind == Expr::And;
            const auto a = truth(*e.args[0]);
            if (a && *a != isAnd)
                return *a;
            const auto b = truth(*e.args[1]);
            if (b && *b != isAnd)
                return *b;
            if (!a || !b)
                return {};
            return isAnd;
        }
        case Expr::Arith:
            return binary(e.op, eval(*e.args[0]), eval(*e.args[1]), s_);
        case Expr::Compare: {
            const auto c = compare(eval(*e.args[0]), eval(*e.args[1]), s_);
            if (!c)
                return {};
            const QString& op = e.op;
            if (op == "=")
                return *c == 0;
            if (op == "<")
                return *c < 0;
            if (op == ">")
                return *c > 0;
            if (op == "<=")
                return *c <= 0;
            if (op == ">=")
                return *c >= 0;
            return *c != 0;
        }
        case Expr::IsNull:
            return normalize(eval(*e.args[0])).isNull();
        case Expr::IsNotNull:
            return !normalize(eval(*e.args[0])).isNull();
        case Expr::Call: {
            QVariantList args;
            for (const ExprPtr& a : e.args)
                args << eval(*a);
            oracle::CallContext ctx{c_, s_};
            QVariant result;
            guarded(e.routine, [&] { result = (*e.function)(ctx, args); });
            return normalize(result);
        }
        case Expr::Sql: {
            // a procedural expression: text that reads as no number is PL/SQL's VALUE_ERROR
            // there, INVALID_NUMBER only in a SQL statement of the block
            try {
                auto st = prepare(e.sql);
                if (e.condition)
                    return st->step();
                return st->step() ? normalize(st->value(0)) : QVariant();
            } catch (const oracle::OracleError& err) {
                if (err.code() == 1722)
                    valueError(QStringLiteral("character to number conversion error"));
                throw;
            }
        }
        }
        return {};
    }

    oracle::Connection& c_;
    oracle::SessionState& s_;
    const Program& prog_;
    Binds& binds_;
    std::vector<QVariant> values_;
    std::vector<Record> records_;
    std::optional<std::int64_t> rowCount_;
    std::vector<oracle::OracleError> errors_;   // the errors being handled, innermost last
};

void checkBound(const Program& prog, const Binds& binds)
{
    for (const QString& name : prog.binds)
        if (!binds.contains(name))
            throw oracle::OracleError(1008, "ORA-01008: not all variables bound", prog.text.toStdString());
}

// `binds` are the caller's own unless `scratch`: OUT values reach the caller only when
// the block succeeds.
void execute(oracle::Connection& c, const Program& prog, Binds& binds, bool scratch = false)
{
    std::optional<Binds> copy;
    if (!scratch)
        copy.emplace(binds);
    Binds& work = scratch ? binds : *copy;
    Unit unit(c, prog.atomic);
    try {
        Runtime(c, prog, work).run();
        unit.finish();
    } catch (...) {
        unit.abort();
        throw;
    }
    if (!scratch)
        binds = std::move(*copy);
}

// ---- which blocks need no savepoint

// Decides Program::atomic, conservatively: anything whose effects are not known here
// (a routine, a function, a loop, a handler, COMMIT/ROLLBACK, a link, a sequence) keeps
// the savepoint.
class AtomicCheck {
public:
    explicit AtomicCheck(const QString& user) : user_(user.toStdString()) {}

    bool operator()(const BlockNode& root)
    {
        bool wrote = false;
        return block(root, wrote);
    }

private:
    // `wrote`: a write may have run on the way here; from then on nothing may fail.
    bool block(const BlockNode& b, bool& wrote)
    {
        if (!b.handlers.empty())
            return false;
        for (const Decl& d : b.decls)
            if (d.init && (wrote || !pure(*d.init)))
                return false;
        return list(b.body, wrote);
    }

    bool list(const StmtList& l, bool& wrote)
    {
        for (const StmtPtr& s : l)
            if (!statement(*s, wrote))
                return false;
        return true;
    }

    bool statement(const Stmt& s, bool& wrote)
    {
        switch (s.kind) {
        case Stmt::Null:
            return true;
        case Stmt::Block:
            return block(*s.block, wrote);
        case Stmt::Assign:
            return !wrote && pure(*s.exprs[0]);
        case Stmt::Dml:
            if (wrote || !plainWrite(s.sql))
                return false;
            wrote = true;
            return true;
        case Stmt::SelectInto:
            return !wrote && readOnly(s.sql);
        case Stmt::If: {
            if (wrote)
                return false;
            for (const ExprPtr& e : s.exprs)
                if (!pure(*e))
                    return false;
            bool any = false;
            for (const StmtList& branch : s.branches) {
                bool w = false;
                if (!list(branch, w))
                    return false;
                any = any || w;
            }
            wrote = any;
            return true;
        }
        case Stmt::Raise:
        case Stmt::AppError:
            for (const ExprPtr& e : s.exprs)
                if (!pure(*e))
                    return false;
            return !wrote;
        case Stmt::Call:
        case Stmt::ForQuery:
        case Stmt::Commit:
        case Stmt::Rollback:
            return false;
        }
        return false;
    }

    // Writes nothing; it may fail.
    bool pure(const Expr& e)
    {
        if (e.kind == Expr::Call)
            return false;
        if (e.kind == Expr::Sql && !readOnly(e.sql))
            return false;
        for (const ExprPtr& a : e.args)
            if (!pure(*a))
                return false;
        return true;
    }

    // One INSERT, UPDATE or DELETE on this side, calling none of the registered routines.
    bool plainWrite(const SqlText& sql)
    {
        const std::vector<Token> t = tokens(sql);
        if (t.empty() || t.front().type != Tok::Word)
            return false;
        for (const Token& k : t)
            if (k.type == Tok::Word && k.upper == QLatin1String("RETURNING"))
                return false;
        const QString& w = t.front().upper;
        if (w == "INSERT")
            return t.size() > 1 && t[1].type == Tok::Word && t[1].upper == "INTO" && calls(t) == 0;
        return (w == "UPDATE" || w == "DELETE") && calls(t) == 0;
    }

    bool readOnly(const SqlText& sql)
    {
        const std::vector<Token> t = tokens(sql);
        return !t.empty() && t.front().type == Tok::Word && t.front().upper == "SELECT" && calls(t) == 0;
    }

    static std::vector<Token> tokens(const SqlText& sql)
    {
        try {
            return tokenize(sql.text);
        } catch (const oracle::OracleError&) {
            return {};
        }
    }

    // How many names in the text may run something of their own: registered functions
    // (with or without parentheses), sequences, links, statements in parentheses other
    // than queries. Nonzero for anything in doubt.
    int calls(const std::vector<Token>& t)
    {
        int n = 0;
        for (std::size_t i = 0; i < t.size(); ++i) {
            const Token& k = t[i];
            if (k.type == Tok::Op && k.text == QLatin1String("@"))
                ++n;
            if (k.type != Tok::Word && k.type != Tok::Quoted)
                continue;
            if (k.upper == QLatin1String("NEXTVAL") || k.upper == QLatin1String("CURRVAL"))
                ++n;
            if (i > 0 && t[i - 1].type == Tok::Op && t[i - 1].text == QLatin1String("."))
                continue;   // counted with the name it belongs to
            std::string name = k.upper.toStdString();
            for (std::size_t j = i;;) {
                if (registered(name))
                    ++n;
                if (j + 2 >= t.size() || t[j + 1].type != Tok::Op || t[j + 1].text != QLatin1String(".")
                    || (t[j + 2].type != Tok::Word && t[j + 2].type != Tok::Quoted))
                    break;
                j += 2;
                name += "." + t[j].upper.toStdString();
            }
        }
        return n;
    }

    bool registered(const std::string& name)
    {
        const oracle::Registry& r = oracle::Registry::instance();
        const std::string q = r.resolve(name, user_);
        return !q.empty() && (r.function(q) || r.procedure(q) || r.tableFunction(q));
    }

    std::string user_;
};

bool isNumberName(const QString& s)
{
    if (s.isEmpty() || !s.front().isDigit())
        return false;
    bool ok = false;
    s.toInt(&ok);
    return ok;
}

// Compiled blocks by text, each for the connection, schema, user and registry it was
// compiled against: a block run again is not parsed again while those hold.
class ProgramCache {
public:
    std::shared_ptr<const Program> get(oracle::Connection& c, const std::string& text, const QString* given = nullptr)
    {
        const std::uint64_t version = c.schemaVersion();
        const std::uint64_t registry = oracle::Registry::instance().generation();
        const QString& user = c.session().user;
        if (version != 0) {
            std::lock_guard lock(mutex_);
            auto it = programs_.find(text);
            if (it != programs_.end() && it->second.connection == &c && it->second.version == version &&
                it->second.registry == registry && it->second.user == user)
                return it->second.program;
        }
        Program compiled = compile(c, given ? *given : QString::fromStdString(text));
        int next = 0;
        for (const QString& name : compiled.binds)
            compiled.positional.push_back(isNumberName(name) ? name.toInt() - 1 : next++);
        compiled.atomic = AtomicCheck(user)(*compiled.root);
        auto program = std::make_shared<const Program>(std::move(compiled));
        if (version != 0) {
            std::lock_guard lock(mutex_);
            if (programs_.size() >= kPrograms)
                programs_.clear();
            programs_[text] = Entry{&c, version, registry, user, program};
        }
        return program;
    }

private:
    static constexpr std::size_t kPrograms = 256;
    struct Entry {
        oracle::Connection* connection = nullptr;
        std::uint64_t version = 0;
        std::uint64_t registry = 0;
        QString user;
        std::shared_ptr<const Program> program;
    };
    std::mutex mutex_;
    std::unordered_map<std::string, Entry> programs_;
};

ProgramCache& programs()
{
    static ProgramCache cache;
    return cache;
}

[[maybe_unused]] const bool kInstalled = (install(), true);

} // namespace

bool isBlock(const QString& text)
{
    try {
        const auto tokens = tokenize(text);
        return tokens.front().type == Tok::Word && (tokens.front().upper == "BEGIN" || tokens.front().upper == "DECLARE");
    } catch (const oracle::OracleError&) {
        return false;
    }
}

std::int64_t runBlock(oracle::Connection& connection, const QString& blockText, Binds& binds)
{
    const auto compiled = programs().get(connection, blockText.toStdString(), &blockText);
    const Program& prog = *compiled;
    checkBound(prog, binds);
    execute(connection, prog, binds);
    return 1;
}

std::int64_t runPositional(oracle::Connection& connection, const std::string& blockText, std::vector<QVariant>& values)
{
    const auto compiled = programs().get(connection, blockText);
    const Program& prog = *compiled;
    const std::vector<int>& index = prog.positional;
    // the block's bind names are distinct and upper case already
    Binds binds;
    binds.entries_.reserve(index.size());
    for (std::size_t i = 0; i < index.size(); ++i) {
        if (index[i] < 0 || index[i] >= int(values.size()))
            throw oracle::OracleError(1008, "ORA-01008: not all variables bound", blockText);
        binds.entries_.push_back({prog.binds[int(i)], values[index[i]], false});
    }
    // the binds are built here: on failure nothing of them reaches the caller anyway
    execute(connection, prog, binds, true);
    // the entries are still one per bind name, in the block's order
    for (std::size_t i = 0; i < index.size(); ++i)
        if (binds.entries_[i].assigned)
            values[index[i]] = binds.entries_[i].value;
    return 1;
}

void install()
{
    oracle::setBlockRunner([](oracle::Connection& c, const std::string& text, std::vector<QVariant>& binds) {
        return runPositional(c, text, binds);
    });
}

} // namespace talvo::plsql
