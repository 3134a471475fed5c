#pragma once
// The ticked lists of the document windows: the SEL tick ("1" / "0") first, then the
// read-only columns with their captions.

#include "edoc/U_eDocRegras.h"
#include "platform/dataaware/DataSetModel.h"

#include <QString>

#include <memory>
#include <utility>
#include <vector>

namespace talvo::dataaware {
class TcxGridDBTableView;
}
namespace talvo::db {
class Query;
}

namespace talvo::edoc {

std::vector<dataaware::ColumnSpec> colunasComMarca(const std::vector<std::pair<const char*, QString>>& campos);

// A ticked list's grid as the select-all, clear and invert buttons see it: the rows of the
// view in its order, each row's document by `chave` (the load list's notes, the CT-e), the
// re-delivery read from REENTREGA where the list has it.
std::unique_ptr<GradeSelecao> gradeDaLista(dataaware::TcxGridDBTableView* grade, db::Query* lista, const char* chave,
                                           bool comReentrega);

} // namespace talvo::edoc
