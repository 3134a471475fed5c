#pragma once
// The selection criterion a user types in the filter window, checked before it reaches
// the list's statement. The embedded server has no per-user grants, so the check is the
// only thing standing between the memo and every table of the database: the criterion
// may name the list's own columns, literals, the condition operators and a fixed set of
// scalar functions, and nothing else (no subquery, no qualified name, no sequence, no
// routine of the server).

#include "platform/db/Field.h"

#include <QString>
#include <QStringList>
#include <QVariant>

#include <vector>

namespace talvo::framework {

// Caps on what a person can type: far above any real criterion, far below what would
// exhaust the stack or the statement's parameters.
constexpr int kCriterioTamanhoMaximo = 32000;
constexpr int kCriterioProfundidadeMaxima = 100;
constexpr int kCriterioLiteraisMaximo = 5000;

// Why the criterion is refused; empty when it is accepted. `campos` are the columns of
// the list's statement (the window's "Campos disponíveis"): an unquoted name matches
// one of them whatever its case, a name in double quotes matches exactly, as on Oracle.
QString ValidaCriterioFiltro(const QString& criterio, const QStringList& campos);

// One parameter of the list query as the filter hands it back: value, name, type.
struct ParametroFiltro {
    QVariant valor;
    QString nome;
    db::FieldType tipo = db::ftUnknown;
};

// The criterion with each text literal (also N'...') replaced by a bound parameter,
// named after `prefixo` and a number that is not in `nomesUsados`.
struct CriterioParametrizado {
    QString texto;
    std::vector<ParametroFiltro> parametros;
};
CriterioParametrizado ParametrizaCriterio(const QString& criterio, const QString& prefixo,
                                          const QStringList& nomesUsados);

} // namespace talvo::framework
