/*
 * Builds an anonymous PL/SQL block around a routine's name, runs it and copies the returned values
 * into the parameters. The text and the binding both take their order from bindOrder, so
 * placeholder ?N and the Nth parameter stay the same thing. Parameters are matched by position and
 * not by name.
 */
#include "platform/db/StoredProc.h"

#include "platform/db/Query.h"

#include <QRegularExpression>

namespace talvo::db {

StoredProc::StoredProc(QObject* parent) : QObject(parent) {}

namespace {

bool returnsValue(const Param* p)
{
    return p->GetParamType() == ptOutput || p->GetParamType() == ptInputOutput || p->GetParamType() == ptResult;
}

// Binding order: the result first, then the arguments as defined.
std::vector<Param*> bindOrder(const ParamList& params)
{
    std::vector<Param*> out;
    // Two passes keep the arguments in definition order while a result defined anywhere, even
    // last, still becomes ?1.
    for (int i = 0; i < params.Count(); ++i)
        if (params[i]->GetParamType() == ptResult)
            out.push_back(params[i]);
    for (int i = 0; i < params.Count(); ++i)
        if (params[i]->GetParamType() != ptResult)
            out.push_back(params[i]);
    return out;
}

} // namespace

QString StoredProc::callText() const
{
    const std::vector<Param*> order = bindOrder(params_);
    const bool function = !order.empty() && order.front()->GetParamType() == ptResult;
    QStringList args;
    // With a result, ?1 is already taken by the assignment, so the arguments start at ?2: F with
    // two arguments gives "BEGIN ?1 := F(?2, ?3); END;". Without one, P gives "BEGIN P(?1, ?2);
    // END;".
    for (std::size_t i = function ? 1 : 0; i < order.size(); ++i)
        args << QStringLiteral("?%1").arg(i + 1);
    const QString call = name_ + (args.isEmpty() ? QString() : "(" + args.join(QLatin1String(", ")) + ")");
    return function ? "BEGIN ?1 := " + call + "; END;" : "BEGIN " + call + "; END;";
}

void StoredProc::ExecProc()
{
    // The name is program text spliced into the call: only a plain qualified name is taken.
    static const QRegularExpression validName(QStringLiteral("^[A-Za-z_][\\w$#]*(\\.[A-Za-z_][\\w$#]*){0,2}$"));
    if (!validName.match(name_).hasMatch())
        databaseError(QStringLiteral("Invalid stored procedure name '%1'").arg(name_), objectName());
    Database& db = db_.resolve(this, objectName());
    oracle::Connection& conn = db.connection();
    const QString sql = callText();
    const std::vector<Param*> order = bindOrder(params_);
    runEngine(
        [&] {
            auto st = conn.prepare(sql.toStdString());
            for (std::size_t i = 0; i < order.size(); ++i)
                st->bind(int(i) + 1, order[i]->GetParamType() == ptResult ? QVariant() : order[i]->bindValue());
            // The loop body is empty because the call yields no rows of interest; the values are
            // fetched once stepping has ended.
            while (st->step()) {
            }
            for (std::size_t i = 0; i < order.size(); ++i) {
                if (!returnsValue(order[i]))
                    continue;
                const QVariant v = st->outValue(int(i) + 1);
                // A null from the routine clears the parameter, so an input-output parameter does
                // not keep the value it was sent with.
                if (v.isNull())
                    order[i]->Clear();
                else
                    order[i]->SetValue(v);
            }
        },
        sql);
}

} // namespace talvo::db
