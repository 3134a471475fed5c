#pragma once
// TF_Relatorio_Default5: the fifth generation's listing page (see U_Relatorio_Default.h).

#include "framework/U_Relatorio_Default.h"

namespace talvo::framework {

class TF_Relatorio_Default5 : public RelatorioPadrao {
public:
    TF_Relatorio_Default5();
    report::Shape* QRShape2;    // page header line
    report::Shape* ShapeRodape; // page footer line

    void QuickRepBeforePrint(report::Report& Sender, bool& PrintReport);
    void QRBand2BeforePrint(report::Band& Sender, bool& PrintBand);
};

} // namespace talvo::framework
