#pragma once
// TF_Listagem5: the fifth generation's conference listing, from a plain grid (every
// column, hidden ones too) or from the DevExpress table view (every column). Numeric
// columns print right-justified; on the DevExpress view text and date columns too.

#include "framework/U_Listagem.h"
#include "framework/U_Relatorio_Default5.h"

namespace talvo::framework {

class TF_Listagem5 : public TF_Relatorio_Default5 {
public:
    TF_Listagem5();
    report::Band* ColumnHeaderBand1;
    report::Band* DetailBand1;

    void CriaRelatorio(dataaware::TDBGrid* Grid);
    void CriaRelatorio(dataaware::TcxGrid* cxGridTV);

private:
    void cria(dataaware::DataGrid* grid, bool devExpress);
    RelatorioDataSet dados_;
};

extern TF_Listagem5* F_Listagem5;

} // namespace talvo::framework
