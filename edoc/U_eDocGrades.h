#pragma once
// The ticked lists of the document windows: the SEL tick ("1" / "0") first, then the
// read-only columns with their captions.

#include "platform/dataaware/DataSetModel.h"

#include <QString>

#include <utility>
#include <vector>

namespace talvo::edoc {

std::vector<dataaware::ColumnSpec> colunasComMarca(const std::vector<std::pair<const char*, QString>>& campos);

} // namespace talvo::edoc
