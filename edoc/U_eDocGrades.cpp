#include "edoc/U_eDocGrades.h"

namespace talvo::edoc {

std::vector<dataaware::ColumnSpec> colunasComMarca(const std::vector<std::pair<const char*, QString>>& campos)
{
    using dataaware::ColumnSpec;
    std::vector<ColumnSpec> colunas;
    ColumnSpec marca{QStringLiteral("SEL"), QString(), {}, false, true};
    marca.valueChecked = QStringLiteral("1");
    marca.valueUnchecked = QStringLiteral("0");
    colunas.push_back(marca);
    for (const auto& [campo, titulo] : campos)
        colunas.push_back(ColumnSpec{QString::fromLatin1(campo), titulo, {}, true});
    return colunas;
}

} // namespace talvo::edoc
