#pragma once
// The text of the payable title query (the list's Q_TituloPagar, which is also the
// title editor's record), its switchable criteria blocks and its update statements.
// No widget here: the list window and the tests read the same text.

#include <QStringList>

namespace talvo::finance::payables {

// Every switchable block of the query, in the order the list switches them off.
const QStringList& blocosCriterio();

// The query as designed: every block switched on.
QStringList sqlTituloPagar();

// The statements of UpdateSQL1.
QStringList sqlInsereTituloPagar();
QStringList sqlAlteraTituloPagar();
QStringList sqlExcluiTituloPagar();

} // namespace talvo::finance::payables
