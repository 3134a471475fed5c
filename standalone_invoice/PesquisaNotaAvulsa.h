#pragma once
// What the stand-alone invoice windows share for their look-ups: the library's search
// windows (or a window of their own outside the library's start-up), single values
// read by a statement, and field colours.

#include "framework/C_PesquisaGlobal2.h"
#include "platform/db/Query.h"

#include <QColor>
#include <QStringList>
#include <QVariant>
#include <QVariantMap>

namespace talvo::standalone_invoice {

// First generation: the statement with its bound values; column `resultado` of the
// chosen row, Null when cancelled.
QVariant Pesquisa1(const QStringList& linhas, const QVariantMap& parametros, int resultado, bool palavra);
// Second and fifth generations.
QVariant Pesquisa2(const QString& sql, int resultado, int campo, int operador, framework::pgStyle estilo);
QVariant Pesquisa5(const QString& sql, int resultado, int campo, int operador, framework::pgStyle estilo);

// A query on the library's connection with the statement and its bound values, open.
std::unique_ptr<db::Query> AbreConsulta(const QStringList& linhas, const QVariantMap& parametros = {});

// The background colour of a field.
void CorFundo(QWidget* w, const QColor& cor);

} // namespace talvo::standalone_invoice
