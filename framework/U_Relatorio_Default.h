#pragma once
// The page layout of the conference listings: A4 portrait in millimetres, the company
// logo and the title on top, and the footer with the print time and the page number.
// TF_Relatorio_Default is the first generation's (nothing printed for an empty
// dataset), TF_Relatorio_Default5 the fifth's (its bands print also then).
//
// Sizes the original states in screen pixels (column widths, the 10-pixel gap, the
// 328-pixel footer shift) are kept in pixels of 96 per inch and placed in millimetres.

#include "platform/report/Report.h"

namespace talvo::framework {

inline double mmDePixels(double pixels)
{
    return pixels * 25.4 / 96.0;
}
inline double pixelsDeMm(double mm)
{
    return mm * 96.0 / 25.4;
}

class RelatorioPadrao : public report::Report {
public:
    enum class Geracao { Primeira, Quinta };
    explicit RelatorioPadrao(Geracao geracao);

    report::Band* QRBand2;
    report::ImageComponent* QRImage1;
    report::Label* QRLabel1;
    report::Band* QRBand4;
    report::Label* QRLabel4;
    report::Label* QRLabel5;
    report::SystemData* QRSysData1;
    report::Label* QRLabel6;
    report::SystemData* QRSysData2;
    // QRImage1 takes the company logo only while enabled.
    bool QRImage1Enabled = true;

    // The logo step of the before-print events: once per report object (QRImage1's
    // Tag), from the shared routines; any error leaves the picture as it was.
    void carregaLogo();

    // The width of the detail band, in pixels.
    double larguraBandaPixels() const;
    bool paisagem() const { return page.orientation == report::Orientation::Landscape; }
    // Turns the page and moves the footer's print time and page number along.
    void viraPaisagem();

protected:
    Geracao geracao_;
    report::Shape* linhaCabecalho_;
    report::Shape* linhaRodape_;
};

class TF_Relatorio_Default : public RelatorioPadrao {
public:
    TF_Relatorio_Default();
    report::Shape* QRShape1; // page header line
    report::Shape* QRShape2; // page footer line

    void F_Relatorio_DefaultBeforePrint(report::Report& Sender, bool& PrintReport);
};

} // namespace talvo::framework
