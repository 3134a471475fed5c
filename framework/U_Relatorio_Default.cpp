/*
 * Lays out the header and footer bands that two generations of listings share, and leaves the
 * space between them to the concrete report. RelatorioPadrao builds both bands, with the
 * generation deciding component names and empty-dataset printing; the two derived classes then
 * give the rules their own public names and hook the print events. Those events lead to
 * carregaLogo, which fetches the picture at print time and not at construction. The handlers
 * capture this, so a report object must stay at its address while it can still print.
 */
#include "framework/U_Relatorio_Default.h"

#include "frame/U_DataModule_Library.h"
#include "framework/U_Relatorio_Default5.h"

#include "framework/RotinasRelatorio.h"

namespace talvo::framework {

namespace {

// Band heights in millimetres. The header is filled to its edge: its rule starts at 16 and is 2
// high, which ends at 18.
constexpr double kCabecalhoMm = 18;
constexpr double kRodapeMm = 10;
// The footer's print time and page number follow the page when it turns.
constexpr double kDeslocamentoPaisagemPx = 328;

QFont fonteRelatorio()
{
    QFont f(QStringLiteral("Arial"));
    f.setPointSizeF(9.75); // 13 pixels
    return f;
}

} // namespace

RelatorioPadrao::RelatorioPadrao(Geracao geracao) : geracao_(geracao)
{
    name = QStringLiteral("QuickRep1");
    library = &frame::Biblioteca();
    page.setPaper(QStringLiteral("A4"));
    page.orientation = report::Orientation::Portrait;
    page.setMargins(10, 10, 10, 10);
    printIfEmpty = geracao == Geracao::Quinta;
    // Read after paper, orientation and margins are set, since it depends on them: 210 mm less two
    // margins of 10 gives 190, so the title box starts at 60.
    const double largura = page.printableWidth();

    QRBand2 = &body.addBand(report::BandKind::PageHeader, QStringLiteral("QRBand2"), kCabecalhoMm);
    QRBand2->printOnFirstPage = true;
    QRImage1 = &QRBand2->add<report::ImageComponent>(QStringLiteral("QRImage1"), {0, 1, 40, 14});
    QRLabel1 = &QRBand2->add<report::Label>(QStringLiteral("QRLabel1"), {largura - 130, 4, 130, 8});
    QRLabel1->text = QStringLiteral("Título do Relatório");
    QRLabel1->align = report::HAlign::Right;
    QRLabel1->alignToBand = true;
    QRLabel1->font = fonteRelatorio();
    QRLabel1->font.setPointSize(14);
    QRLabel1->font.setBold(true);
    // The same component name means different rules: QRShape2 is the header line in the fifth
    // generation but the footer line in the first.
    linhaCabecalho_ = &QRBand2->add<report::Shape>(
        geracao == Geracao::Primeira ? QStringLiteral("QRShape1") : QStringLiteral("QRShape2"), {0, 16, largura, 2});
    linhaCabecalho_->shape = report::ShapeKind::HorizontalLine;

    QRBand4 = &body.addBand(report::BandKind::PageFooter, QStringLiteral("QRBand4"), kRodapeMm);
    QRBand4->printOnLastPage = true;
    linhaRodape_ = &QRBand4->add<report::Shape>(
        geracao == Geracao::Primeira ? QStringLiteral("QRShape2") : QStringLiteral("ShapeRodape"), {0, 0, largura, 2});
    linhaRodape_->shape = report::ShapeKind::HorizontalLine;
    auto texto = [&](report::TextComponent& c) { c.font = fonteRelatorio(); };
    QRLabel4 = &QRBand4->add<report::Label>(QStringLiteral("QRLabel4"), {0, 3, 70, 5});
    QRLabel4->text = geracao == Geracao::Primeira ? QStringLiteral("TALVO - Sistemas Corporativos")
                                                  : QStringLiteral(" TALVO - Sistemas Corporativos");
    texto(*QRLabel4);
    QRLabel5 = &QRBand4->add<report::Label>(QStringLiteral("QRLabel5"), {96, 3, 16, 5});
    QRLabel5->text = QStringLiteral("Emissão:");
    texto(*QRLabel5);
    QRSysData1 = &QRBand4->add<report::SystemData>(QStringLiteral("QRSysData1"), {112, 3, 38, 5});
    QRSysData1->system = report::SystemKind::DateTime;
    texto(*QRSysData1);
    QRLabel6 = &QRBand4->add<report::Label>(QStringLiteral("QRLabel6"), {160, 3, 14, 5});
    QRLabel6->text = QStringLiteral("Página:");
    texto(*QRLabel6);
    QRSysData2 = &QRBand4->add<report::SystemData>(QStringLiteral("QRSysData2"), {174, 3, 16, 5});
    QRSysData2->system = report::SystemKind::PageNumber;
    QRSysData2->align = report::HAlign::Right;
    texto(*QRSysData2);
}

void RelatorioPadrao::carregaLogo()
{
    if (!QRImage1Enabled || QRImage1->tag != 0)
        return;
    // Marked before the attempt, so a failed fetch is not repeated on later events. While
    // QRImage1Enabled is false the mark stays 0, and enabling it later still loads the logo.
    QRImage1->tag = 1;
    try {
        QRImage1->picture = rotinasRelatorio().logotipoEmpresa();
    } catch (...) {
        // A listing prints without its logo rather than not at all.
    }
}

double RelatorioPadrao::larguraBandaPixels() const
{
    // In portrait 190 mm gives about 718 pixels; after viraPaisagem the result is wider, so column
    // widths must be worked out after the turn.
    return pixelsDeMm(page.printableWidth());
}

void RelatorioPadrao::viraPaisagem()
{
    // The orientation changes first because the rules below take their new width from it. The
    // footer shift is relative, so a second call would move the fields again: 328 pixels are about
    // 86.8 mm, which takes the page number's right edge from 190 to 276.8, just inside the 277 mm
    // of landscape.
    page.orientation = report::Orientation::Landscape;
    const double deslocamento = mmDePixels(kDeslocamentoPaisagemPx);
    for (report::Component* c : {static_cast<report::Component*>(QRLabel5), static_cast<report::Component*>(QRSysData1),
                                 static_cast<report::Component*>(QRLabel6), static_cast<report::Component*>(QRSysData2)})
        c->geometry.translate(deslocamento, 0);
    // The rules run across the whole page.
    linhaCabecalho_->geometry.setWidth(page.printableWidth());
    linhaRodape_->geometry.setWidth(page.printableWidth());
}

TF_Relatorio_Default::TF_Relatorio_Default() : RelatorioPadrao(Geracao::Primeira)
{
    QRShape1 = linhaCabecalho_;
    QRShape2 = linhaRodape_;
    beforePrint = [this](report::Report& r) {
        bool imprime = true;
        F_Relatorio_DefaultBeforePrint(r, imprime);
    };
}

void TF_Relatorio_Default::F_Relatorio_DefaultBeforePrint(report::Report&, bool&)
{
    carregaLogo();
}

TF_Relatorio_Default5::TF_Relatorio_Default5() : RelatorioPadrao(Geracao::Quinta)
{
    QRShape2 = linhaCabecalho_;
    ShapeRodape = linhaRodape_;
    beforePrint = [this](report::Report& r) {
        bool imprime = true;
        QuickRepBeforePrint(r, imprime);
    };
    // The page header's event asks for the logo as well as the report's own; the tag in
    // carregaLogo keeps this to one fetch.
    QRBand2->beforePrint = [this](report::Band& b) {
        bool imprime = true;
        QRBand2BeforePrint(b, imprime);
    };
}

void TF_Relatorio_Default5::QuickRepBeforePrint(report::Report&, bool&)
{
    carregaLogo();
}

void TF_Relatorio_Default5::QRBand2BeforePrint(report::Band&, bool&)
{
    carregaLogo();
}

} // namespace talvo::framework
