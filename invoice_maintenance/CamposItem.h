#pragma once
// Small helpers of the item windows' tax computations: reading and writing the
// fields of an item row by name, and a look-up query on "Data_Base" made for one call.

#include "frame/U_DataModule_Library.h"
#include "platform/db/DataSet.h"
#include "platform/db/Query.h"

#include <QStringList>

#include <functional>
#include <initializer_list>
#include <memory>

namespace talvo::invoice_maintenance::campos {

inline std::unique_ptr<db::Query> abre(const QStringList& linhas, const std::function<void(db::Query&)>& parametros)
{
    auto q = std::make_unique<db::Query>();
    q->SetDatabase(&frame::Data_Base());
    for (const auto& l : linhas)
        q->SQL().Add(l);
    parametros(*q);
    q->Open();
    return q;
}

// Some columns come under an older name in the item statements: the first present wins.
inline db::Field* campo(db::DataSet& d, std::initializer_list<const char*> nomes)
{
    for (const char* n : nomes)
        if (db::Field* f = d.FindField(QLatin1String(n)))
            return f;
    return d.FieldByName(QLatin1String(*nomes.begin()));
}

inline double num(db::DataSet& d, const char* nome) { return d.FieldByName(QLatin1String(nome))->AsFloat(); }
inline QString txt(db::DataSet& d, const char* nome) { return d.FieldByName(QLatin1String(nome))->AsString(); }
inline void poe(db::DataSet& d, const char* nome, double v) { d.FieldByName(QLatin1String(nome))->SetAsFloat(v); }
inline bool emEdicao(const db::DataSet& d) { return d.State() == db::dsEdit || d.State() == db::dsInsert; }

} // namespace talvo::invoice_maintenance::campos
