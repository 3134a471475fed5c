#pragma once
// The statement rewrites of the search windows: the search condition kept between the
// marker lines "/* Clausula WHERE */" and "/* Clausula ORDER BY */", the sort clause
// after the second, and the title-click sort of the first generation. No widget here.
//
// What the user types never becomes SQL text: it travels in the bound parameter
// PARAM_PESQUISA. Only the operator (from a fixed list) and the column name (from the
// query's own columns, in double quotes) are written into the statement.

#include "platform/db/SqlLines.h"

#include <QString>
#include <QStringList>

namespace talvo::framework {

inline const QString MarcadorWhere = QStringLiteral("/* Clausula WHERE */");
inline const QString MarcadorOrderBy = QStringLiteral("/* Clausula ORDER BY */");
// The parameter that carries the search value of generations 2 and 5.
inline const QString ParametroPesquisa = QStringLiteral("PARAM_PESQUISA");

// Operators of the search panel, in the order of the drop-down lists.
QStringList operadoresPesquisa2();
QStringList operadoresPesquisa5();

// The comparison for one operator, as it goes into the statement: "LIKE :PARAM_PESQUISA"
// or "<= :PARAM_PESQUISA". Raises std::invalid_argument for an operator of no list.
QString comparacaoPredicado(const QString& operador);
// The value bound to PARAM_PESQUISA: trimmed, with the wildcards of the LIKE operators.
QString valorPredicado(const QString& operador, const QString& valor);

// A column name as a quoted identifier, inner double quotes doubled.
QString nomeEntreAspas(const QString& nome);

enum class CaixaPesquisa { Maiusculas, Minusculas, Identico };

// The value as compared (upper- or lower-cased, or as typed) and the column expression.
QString valorNaCaixa(CaixaPesquisa caixa, const QString& valor);
QString expressaoColuna(CaixaPesquisa caixa, const QString& coluna);

// The last line containing the text; -1 when none.
int ultimaLinhaCom(const db::SqlLines& sql, const QString& texto);

// Replaces the condition between the markers by "WHERE <expressao> <comparacao>".
void aplicaCondicaoPesquisa(db::SqlLines& sql, const QString& expressao, const QString& comparacao);
// Replaces everything from the last ORDER BY marker by the marker and
// "ORDER BY <campo in double quotes>".
void aplicaOrdenacaoPesquisa(db::SqlLines& sql, const QString& campo);

// The first generation's title-click rewrite of a whole statement text (ending with a
// line break): the condition is kept, the sort goes to the clicked field, and a second
// click on the same field turns it descending.
QString ordenaTextoPorCampo(const QString& texto, const QString& campo);

} // namespace talvo::framework
