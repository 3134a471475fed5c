#pragma once
// Grids and look-up lists read every row of a dataset. The dataset offers its rows
// only through its cursor, so the walker moves it through them with its scroll
// events off and its data sources deaf, then puts it back on the current record.

#include "platform/db/DataSet.h"

#include <functional>

namespace talvo::dataaware {

// Calls visit(row) on each visible row, in order, with that row current. Only a
// browsing dataset is walked (walking an edit would post it): answers false and
// visits nothing otherwise.
bool walkRows(db::DataSet& ds, const std::function<void(int row)>& visit);

// True while walkRows is moving that dataset.
bool beingWalked(const db::DataSet* ds);

} // namespace talvo::dataaware
