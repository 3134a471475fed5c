#pragma once
// The DIEF operation list of the item windows' ICMS ST: a first row without a code
// (shown "NULL"), then option 1 for an operation within the state with an ST value,
// options 2 to 4 when that value is 0; nothing at all unless the operation is 'S'.

#include "platform/db/Query.h"

#include <QString>

namespace talvo::invoice_maintenance {

// The one-line statement of the list (parameters p_operacao, p_tipo, p_valor).
QString SqlOperacoesDief();

// Closes the list's query, sets its parameters and opens it again.
void ReabreOperacoesDief(db::Query& qryDief, const QString& p_operacao, const QString& p_localOperacao,
                         double p_valorImposto);

} // namespace talvo::invoice_maintenance
