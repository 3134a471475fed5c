// The DANFE of the golden note read back from its PDF: text, the key's bar code, the
// settings that change it, the sheets it continues on, and its printing.

#include "tests/platform/fiscalkit/KitFixture.h"
#include "tests/platform/fiscalkit/OutputsSupport.h"

#include "platform/fiscalkit/KitError.h"
#include "platform/ui/Dialogs.h"

#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <cmath>
#include <map>

namespace talvo::fiscalkit::test {
namespace {

// Exports DANFEs to PDF or prints them to a recording printer, then checks what was drawn: texts,
// bar codes, page counts and the places of blocks in millimetres. A test configures a KitNFe, gets
// an authorised note from nfeProc with some of its XML replaced, and passes it to ExportarDanfe or
// ImprimirDanfe. The PDF shows what a reader would find, while the recorded sheets give the name
// and rectangle of each drawn item. The printers and the current printer name are shared by the
// whole process, so the tests that change them put them back.
const QString Template = QStringLiteral("Danfe\\retrato.rtm");

TEST(Danfe, GoldenNoteShowsItsBlocksAndTheKeyDecodes)
{
    KitNFe nfe;
    configure(nfe, QStringLiteral("nfeConfig.ini"));
    const QString pdf = outputPath(QStringLiteral("danfe.pdf"));
    nfe.ExportarDanfe(QStringLiteral("1"), nfeProc(), Template, 1, pdf, false);

    // The export must leave the finished PDF alone in its place, with no .tmp file beside it.
    EXPECT_FALSE(QFile::exists(pdf + QStringLiteral(".tmp")));
    EXPECT_EQ(pdfPages(pdf), 1);
    const QString text = pdfText(pdf);
    // The texts are in their printed form: the key in groups of four digits, dates as
    // day/month/year, and numbers with a decimal comma, so 1500.00 is looked for as 1.500,00.
    for (const char* expected :
         {"DANFE", "3524 0512 3456 7800 0195 5500 1000 0012 3418 7654 3213", "Nº 000.001.234", "SÉRIE 001",
          "FOLHA 1/1", "135240000012345 - 10/05/2024 08:31:02", "VENDA DE PRODUCAO DO ESTABELECIMENTO",
          "FRIGORIFICO EXEMPLO LTDA", "12.345.678/0001-95", "MERCADO & CIA <ATACADO>", "98.765.432/0001-98",
          "RIO DE JANEIRO", "TRANSPORTES RAPIDO LTDA", "ABC1D23", "CARNE BOVINA RESFRIADA - DIANTEIRO", "LOTE 42",
          "500,0000", "1.500,00", "120,00", "12,00", "Venc. 10/06/2024", "750,00", "PEDIDO 555 - CARNE RESFRIADA",
          "SEM VALOR FISCAL", "850,000"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(expected))) << expected;
    // Observations of the taxpayer only when asked for.
    EXPECT_FALSE(text.contains(QStringLiteral("Filial: MATRIZ")));
    // Compared as a whole list, so a second bar code on an ordinary note would fail too.
    EXPECT_EQ(pdfCodes(pdf), QStringList{QStringLiteral("CODE-128:") + GoldenKey});
    keepForDocs(pdf, QStringLiteral("danfe"));
}

TEST(Danfe, SettingsAndFormsInOneTable)
{
    // Sixty numbered lines joined with '|'. The numbers are padded to two digits, and finding
    // LINHA 60 on the second sheet proves that the end of the text was not cut off.
    const QString longInfo = [] {
        QStringList lines;
        for (int i = 1; i <= 60; ++i)
            lines << QStringLiteral("LINHA %1 DA INFORMACAO COMPLEMENTAR DO CONTRIBUINTE").arg(i, 2, 10, QLatin1Char('0'));
        return lines.join(u'|');
    }();
    struct Case {
        const char* name;
        // A flat list of pairs, the text to find and then its replacement, so the number of
        // entries must be even.
        QStringList edits;
        // False gives a note without its authorisation protocol, as it is before SEFAZ has
        // answered.
        bool protocol;
        // May be left empty when the settings of nfeConfig.ini are to stand.
        std::function<void(DanfeSettings&)> settings;
        int pages;
        QStringList present;   // anywhere in the PDF
        QStringList absent;
        int page = 0;          // the page the last present text is on (0: any)
    };
    const Case cases[] = {
        {"production: no homologation phrase",
         {QStringLiteral("<tpAmb>2</tpAmb>"), QStringLiteral("<tpAmb>1</tpAmb>")}, true, {}, 1,
         {QStringLiteral("FOLHA 1/1")}, {QStringLiteral("SEM VALOR FISCAL")}},
        {"own homologation phrase", {}, true, [](DanfeSettings& s) { s.FraseHomologacao = QStringLiteral("TESTE SEM VALOR"); },
         1, {QStringLiteral("TESTE SEM VALOR")}, {}},
        {"contingency note before authorisation",
         {QStringLiteral("<tpEmis>1</tpEmis>"),
          QStringLiteral("<tpEmis>6</tpEmis>"),
          QStringLiteral("<finNFe>"),
          QStringLiteral("<dhCont>2024-05-10T08:00:00-03:00</dhCont><xJust>SEFAZ FORA DO AR HA MAIS DE UMA HORA</xJust><finNFe>")},
         false, {}, 1,
         {QStringLiteral("Danfe em contingência - Impresso em"),
          QStringLiteral("Entrada em contingência: 10/05/2024 08:00:00 - SEFAZ FORA DO AR")},
         {QStringLiteral("135240000012345")}},
        {"additional data continued on a second sheet",
         {QStringLiteral("PEDIDO 555 - CARNE RESFRIADA"), longInfo}, true, {}, 2,
         {QStringLiteral("FOLHA 1/2"), QStringLiteral("FOLHA 2/2"), QStringLiteral("DADOS ADICIONAIS (CONTINUAÇÃO)"),
          QStringLiteral("LINHA 60 DA INFORMACAO COMPLEMENTAR")},
         {}, 2},
        {"observations of the taxpayer", {}, true, [](DanfeSettings& s) { s.ImprimirObsCont = true; }, 1,
         {QStringLiteral("Filial: MATRIZ")}, {}},
        {"no instalments", {}, true, [](DanfeSettings& s) { s.ImprimirDuplicata = false; }, 1, {},
         {QStringLiteral("FATURA/DUPLICATAS"), QStringLiteral("Venc. 10/06/2024")}},
        {"missing logo file", {}, true,
         [](DanfeSettings& s) { s.LogotipoEmitente = QStringLiteral("/nao/existe/logo.bmp"); }, 1,
         {QStringLiteral("FRIGORIFICO EXEMPLO LTDA")}, {}},
    };
    // The component is created anew for each case, so a setting changed by one cannot reach the
    // next.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        KitNFe nfe;
        configure(nfe, QStringLiteral("nfeConfig.ini"));
        // Calling an empty std::function would throw std::bad_function_call.
        if (c.settings)
            c.settings(nfe.DanfeSettings);
        const QString pdf = outputPath(QStringLiteral("danfe-case.pdf"));
        nfe.ExportarDanfe(QStringLiteral("1"), nfeProc(c.edits, c.protocol), Template, 1, pdf, false);
        EXPECT_EQ(pdfPages(pdf), c.pages);
        const QString text = pdfText(pdf);
        for (const QString& p : c.present)
            EXPECT_TRUE(text.contains(p)) << p.toStdString();
        for (const QString& a : c.absent)
            EXPECT_FALSE(text.contains(a)) << a.toStdString();
        // Uses the last entry of present, so a case that gives a page must list at least one text
        // and put the one to be located at the end. The sixty-line case asks for LINHA 60 on page
        // 2.
        if (c.page > 0)
            EXPECT_TRUE(pdfText(pdf, c.page).contains(c.present.last()));
    }
}

TEST(Danfe, ItemsContinueOnTheNextSheetUnderTheHeader)
{
    const QString g = golden(QStringLiteral("nfe-golden.xml"));
    // Cuts the first item out of the golden note, closing tag included: the 6 is the length of
    // "</det>".
    const int from = g.indexOf(QStringLiteral("<det nItem=\"1\">"));
    const QString det = g.mid(from, g.indexOf(QStringLiteral("</det>"), from) + 6 - from);
    QString many;
    // Makes 45 copies with product codes 9001 to 9045. QString(det) is a temporary copy, because
    // replace() changes the string it is called on and the next round needs the original code
    // again.
    for (int i = 1; i <= 45; ++i)
        many += QString(det).replace(QStringLiteral("<cProd>1001</cProd>"), QStringLiteral("<cProd>9%1</cProd>").arg(i, 3, 10, QLatin1Char('0')));
    KitNFe nfe;
    configure(nfe, QStringLiteral("nfeConfig.ini"));
    const QString pdf = outputPath(QStringLiteral("danfe-items.pdf"));
    nfe.ExportarDanfe(QStringLiteral("1"), nfeProc({det, many}), Template, 1, pdf);
    // Stops here when the count is wrong, since the texts of pages 1 and 2 are read next.
    ASSERT_EQ(pdfPages(pdf), 2);
    const QString first = pdfText(pdf, 1);
    const QString second = pdfText(pdf, 2);
    // The first and the last code mark the break: 9001 must be on the first sheet alone and 9045
    // on the second alone, wherever between them the sheet ends.
    EXPECT_TRUE(first.contains(QStringLiteral("9001")));
    EXPECT_FALSE(first.contains(QStringLiteral("9045")));
    EXPECT_TRUE(second.contains(QStringLiteral("9045")));
    // The space after the code keeps the search from matching a longer number that starts with
    // 9001.
    EXPECT_FALSE(second.contains(QStringLiteral("9001 ")));
    // The second sheet repeats the header, not the recipient.
    for (const QString& text : {first, second}) {
        EXPECT_TRUE(text.contains(QStringLiteral("3524 0512 3456 7800 0195 5500 1000 0012 3418 7654 3213")));
        EXPECT_TRUE(text.contains(QStringLiteral("DADOS DOS PRODUTOS/SERVIÇOS")));
    }
    EXPECT_TRUE(second.contains(QStringLiteral("FOLHA 2/2")));
    // The recipient's block belongs to the first sheet; repeating it would take room from the
    // items.
    EXPECT_FALSE(second.contains(QStringLiteral("DESTINATÁRIO/REMETENTE")));
}

// 2,000 characters for the fisco and three volume groups: nothing is lost off the sheets.
TEST(Danfe, LongFiscoTextAndEveryVolumeGroupReachThePages)
{
    // Numbered words, so that a missing one can be named. 333 words of 5 characters and 332 spaces
    // make 1,997, and " ZZ" brings the text to 2,000.
    QStringList palavras;
    for (int i = 1; i <= 333; ++i)
        palavras << QStringLiteral("F%1").arg(i, 4, 10, QLatin1Char('0'));
    const QString fisco = palavras.join(u' ') + QStringLiteral(" ZZ");
    // Guards the arithmetic above: with another count or padding the test would no longer run at
    // the length it is meant for.
    ASSERT_EQ(fisco.size(), 2000);
    // Has to match the golden note's volume group character by character, because it is the text
    // that the edit below searches for.
    const QString vol = QStringLiteral("<vol><qVol>40</qVol><esp>CAIXA</esp><marca>FRIGOEX</marca><pesoL>800.000</pesoL>"
                                       "<pesoB>850.000</pesoB></vol>");
    // Starts with the group it replaces and adds two more, so the note ends up with three.
    const QString vols = vol
        + QStringLiteral("<vol><qVol>3</qVol><esp>PALETE</esp><marca>PALETEX</marca><pesoL>120.500</pesoL><pesoB>130.250</pesoB></vol>"
                         "<vol><qVol>7</qVol><esp>FARDO</esp><marca>FARDEX</marca><pesoL>33.100</pesoL><pesoB>35.900</pesoB></vol>");
    KitNFe nfe;
    configure(nfe, QStringLiteral("nfeConfig.ini"));
    const QString pdf = outputPath(QStringLiteral("danfe-fisco.pdf"));
    // The first pair puts infAdFisco in front of infCpl inside infAdic; the second swaps the
    // single volume group for the three.
    nfe.ExportarDanfe(QStringLiteral("1"),
                      nfeProc({QStringLiteral("<infAdic><infCpl>"), QStringLiteral("<infAdic><infAdFisco>") + fisco
                                                                       + QStringLiteral("</infAdFisco><infCpl>"),
                               vol, vols}),
                      Template, 1, pdf, false);
    const QString text = pdfText(pdf);
    // Searched over the whole PDF, because the sheet on which a given word lands depends on how
    // the text is broken.
    for (const QString& p : palavras)
        EXPECT_TRUE(text.contains(p)) << p.toStdString();
    // The end marker: when it is there, the text was drawn down to its last characters.
    EXPECT_TRUE(text.contains(QStringLiteral(" ZZ")));
    EXPECT_TRUE(text.contains(QStringLiteral("RESERVADO AO FISCO (CONTINUAÇÃO)")));
    // Looked for on the last sheet whatever its number, as the page count is not fixed here.
    EXPECT_TRUE(pdfText(pdf, pdfPages(pdf)).contains(QStringLiteral("DADOS ADICIONAIS (CONTINUAÇÃO)")));
    // The volume groups are not allowed to move: their kinds, marks and weights must be on the
    // first sheet.
    for (const char* v : {"CAIXA", "FRIGOEX", "850,000", "PALETE", "PALETEX", "120,500", "130,250", "FARDO", "FARDEX",
                          "33,100", "35,900"})
        EXPECT_TRUE(pdfText(pdf, 1).contains(QString::fromUtf8(v))) << v;
}

// The template's name decides the sheet: portrait or landscape A4 with every block, or the
// simplified A5 sheet (no items). The paper, the blocks' places and the key's bar code are
// read back from the PDF.
TEST(Danfe, EachTemplateDrawsItsOwnSheet)
{
    // What each template name must lead to. The file names are only passed on as text, and the
    // expectations are measured on the resulting PDF.
    struct Case {
        const char* file;
        QSizeF paper;            // mm
        bool items;              // the items' block is there
        double emissionCaption;  // least left edge of the recipient's "EMISSÃO" caption, mm (0: none)
    };
    // The last entry has a drive, forward slashes and mixed case. It must still choose the
    // simplified landscape sheet, so neither the folder nor the spelling of the path may matter.
    const Case cases[] = {
        {"Danfe\\retrato.rtm", QSizeF(210, 297), true, 175},
        {"Danfe\\paisagem.rtm", QSizeF(297, 210), true, 245},
        {"Danfe\\retratosimplificado.rtm", QSizeF(148, 210), false, 0},
        {"C:/Modelos/Danfe/PaisagemSimplificado.RTM", QSizeF(210, 148), false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        KitNFe nfe;
        configure(nfe, QStringLiteral("nfeConfig.ini"));
        const QString pdf = outputPath(QStringLiteral("danfe-modelo.pdf"));
        nfe.ExportarDanfe(QStringLiteral("1"), nfeProc(), QString::fromUtf8(c.file), 1, pdf, false);
        const QSizeF size = pdfPageSize(pdf);
        // Half a millimetre of tolerance, since PDF page sizes are held in points and do not
        // convert to whole millimetres.
        EXPECT_NEAR(size.width(), c.paper.width(), 0.5);
        EXPECT_NEAR(size.height(), c.paper.height(), 0.5);
        EXPECT_EQ(pdfCodes(pdf), QStringList{QStringLiteral("CODE-128:") + GoldenKey});
        const QString text = pdfText(pdf);
        for (const char* expected : {"3524 0512 3456 7800 0195 5500 1000 0012 3418 7654 3213", "135240000012345 - 10/05/2024 08:31:02",
                                     "FRIGORIFICO EXEMPLO LTDA", "12.345.678/0001-95", "MERCADO & CIA <ATACADO>",
                                     "98.765.432/0001-98", "1.500,00", "SEM VALOR FISCAL"})
            EXPECT_TRUE(text.contains(QString::fromUtf8(expected))) << expected;
        // Compared as booleans, so the check works in both directions: a full sheet must show the
        // item and a simplified one must not.
        EXPECT_EQ(text.contains(QStringLiteral("CARNE BOVINA RESFRIADA - DIANTEIRO")), c.items);
        EXPECT_EQ(text.contains(QStringLiteral("DANFE SIMPLIFICADO")), !c.items);
        // Takes the rightmost EMISSÃO that lies between 70 and 85 mm from the top, the band of the
        // recipient's block, so the same word elsewhere on the sheet is ignored. It stays 0 when
        // none is found, which fails the check below.
        double emission = 0;
        for (const PdfWord& w : pdfWords(pdf, 1))
            if (w.text == QStringLiteral("EMISSÃO") && w.box.top() > 70 && w.box.top() < 85)
                emission = std::max(emission, w.box.left());
        // The simplified sheets give 0 and skip this check.
        if (c.emissionCaption > 0) {
            EXPECT_GT(emission, c.emissionCaption);
            // The caption needs at least 10 mm up to the paper's edge. Together with the lower
            // bound this places it in the last column: on portrait A4 its left edge lies between
            // 175 and 200 mm.
            EXPECT_LT(emission + 10, c.paper.width());
        }
        // The comparison is case-sensitive and includes the extension, so PaisagemSimplificado.RTM
        // does not match. The width test below then picks the 148 mm simplified sheet and passes
        // over the 210 mm one.
        if (QString::fromUtf8(c.file).contains(QStringLiteral("paisagem.rtm")))
            keepForDocs(pdf, QStringLiteral("danfe-paisagem"));
        else if (!c.items && c.paper.width() < 200)
            keepForDocs(pdf, QStringLiteral("danfe-simplificado"));
    }
}

// A note on security paper (FS-DA) carries its data in a second bar code, in each layout,
// the sentence of the contingency below it.
TEST(Danfe, FsdaNoteCarriesItsDataInASecondBarCode)
{
    // Two pairs of edits: the emission form becomes 5, and the time and reason of the contingency
    // go in just before finNFe.
    const QStringList fsda{QStringLiteral("<tpEmis>1</tpEmis>"), QStringLiteral("<tpEmis>5</tpEmis>"),
                           QStringLiteral("<finNFe>"),
                           QStringLiteral("<dhCont>2024-05-10T08:00:00-03:00</dhCont><xJust>SEFAZ FORA DO AR HA MAIS DE UMA HORA</xJust><finNFe>")};
    // state 35, form 5, the recipient, R$ 1.500,00, with ICMS, without ST, day 10, digit 7
    const QString data = QStringLiteral("355987654320001980000000015000012107");
    for (const char* file : {"Danfe\\retrato.rtm", "Danfe\\retratosimplificado.rtm"}) {
        SCOPED_TRACE(file);
        KitNFe nfe;
        configure(nfe, QStringLiteral("nfeConfig.ini"));
        const QString pdf = outputPath(QStringLiteral("danfe-fsda.pdf"));
        // Exported without a protocol, since a note in this state has not been authorised yet.
        nfe.ExportarDanfe(QStringLiteral("1"), nfeProc(fsda, false), QString::fromUtf8(file), 1, pdf, false);
        // The order counts: the access key comes first and the contingency data second.
        EXPECT_EQ(pdfCodes(pdf), (QStringList{QStringLiteral("CODE-128:") + GoldenKey, QStringLiteral("CODE-128:") + data}));
        const QString text = pdfText(pdf);
        EXPECT_TRUE(text.contains(QStringLiteral("DADOS DA NF-e"))) << text.toStdString();
        // The 36 digits are printed in nine groups of four. The amount takes 14 of them, in cents
        // and padded with zeros, so R$ 1.500,00 is 00000000150000.
        EXPECT_TRUE(text.contains(QStringLiteral("3559 8765 4320 0019 8000 0000 0150 0001 2107")));
        EXPECT_TRUE(text.contains(QStringLiteral("Danfe em contingência")));
        // The second bar code's data take the place of the protocol, whose caption must not
        // remain.
        EXPECT_FALSE(text.contains(QStringLiteral("PROTOCOLO DE AUTORIZAÇÃO DE USO")));
        // Holds for the full portrait sheet alone, because "retratosimplificado.rtm" does not
        // contain "retrato.rtm".
        if (QString::fromUtf8(file).contains(QStringLiteral("retrato.rtm")))
            keepForDocs(pdf, QStringLiteral("danfe-fsda"));
    }
}

// The places, the instalments and the volume groups may leave a sheet no room above the
// additional data: what does not fit goes on at the top of the next sheet, before the items.
// On every sheet every drawn block ends above the additional data's box (the first sheet's,
// or the continued data's), nothing is drawn twice or lost, and the homologation mark
// crosses nothing but the items.
TEST(Danfe, NothingRunsIntoTheAdditionalData)
{
    // Begins with the closing tag that it replaces, so the pick-up and delivery places land right
    // behind the recipient.
    const QString places = QStringLiteral(
        "</dest><retirada><CNPJ>11222333000181</CNPJ><xLgr>RUA DO DEPOSITO</xLgr><nro>10</nro><xBairro>CENTRO</xBairro>"
        "<cMun>3509502</cMun><xMun>CAMPINAS</xMun><UF>SP</UF></retirada><entrega><CNPJ>98765432000198</CNPJ>"
        "<xLgr>AVENIDA DO PORTO</xLgr><nro>200</nro><xBairro>CAJU</xBairro><cMun>3304557</cMun><xMun>RIO DE JANEIRO</xMun>"
        "<UF>RJ</UF></entrega>");
    const QString vol = QStringLiteral("<vol><qVol>40</qVol><esp>CAIXA</esp><marca>FRIGOEX</marca><pesoL>800.000</pesoL>"
                                       "<pesoB>850.000</pesoB></vol>");
    const QString vols = vol
        + QStringLiteral("<vol><qVol>3</qVol><esp>PALETE</esp><marca>PALETEX</marca><pesoL>120.500</pesoL><pesoB>130.250</pesoB></vol>"
                         "<vol><qVol>7</qVol><esp>FARDO</esp><marca>FARDEX</marca><pesoL>33.100</pesoL><pesoB>35.900</pesoB></vol>");
    // The golden note's two instalments and more after them, up to the count.
    const auto dups = [](int count) {
        QString more;
        // Starts at 3 because the golden note already has instalments 1 and 2: dups(12) adds ten,
        // numbered 003 to 012. The closing tag that was searched for is put back after them.
        for (int i = 3; i <= count; ++i)
            more += QStringLiteral("<dup><nDup>%1</nDup><dVenc>2024-08-10</dVenc><vDup>750.00</vDup></dup>")
                        .arg(i, 3, 10, QLatin1Char('0'));
        return QStringList{QStringLiteral("</cobr>"), more + QStringLiteral("</cobr>")};
    };
    const QString longInfo = [] {
        QStringList lines;
        for (int i = 1; i <= 60; ++i)
            lines << QStringLiteral("LINHA %1 DA INFORMACAO COMPLEMENTAR DO CONTRIBUINTE").arg(i, 2, 10, QLatin1Char('0'));
        return lines.join(u'|');
    }();
    // This list and the ones after it are find-and-replace pairs that can be joined with +. The
    // replacement texts also serve as markers: the checks below look for them in a case's edits to
    // learn what the note contains.
    const QStringList bothPlaces{QStringLiteral("</dest>"), places};
    const QStringList threeVolumes{vol, vols};
    const QStringList sixtyLines{QStringLiteral("PEDIDO 555 - CARNE RESFRIADA"), longInfo};
    const QStringList production{QStringLiteral("<tpAmb>2</tpAmb>"), QStringLiteral("<tpAmb>1</tpAmb>")};
    struct Case {
        const char* name;
        const char* file;
        QStringList edits;
        // The total, with the golden note's own two included, so it must equal the argument given
        // to dups().
        int duplicates;      // of the note
        int pages;
        // Counted from 1. When the blocks before the items fill the first sheets, the items begin
        // on a later one.
        int itemsPage;       // the sheet the items begin on
        const char* docs;    // the pictures of the documentation, when any
        int docsSheets = 1;  // of them
    };
    // The same contents weigh differently on each sheet. Both places still leave the items on the
    // first portrait sheet, but on the lower landscape sheet they push them to the second, and 120
    // instalments push them to the third.
    const Case cases[] = {
        {"portrait, both places", "Danfe\\retrato.rtm", bothPlaces, 2, 1, 1, nullptr},
        {"portrait, three volume groups", "Danfe\\retrato.rtm", threeVolumes, 2, 1, 1, nullptr},
        {"portrait, both places, three volume groups, 12 instalments", "Danfe\\retrato.rtm",
         bothPlaces + threeVolumes + dups(12), 12, 1, 1, nullptr},
        {"portrait, both places, three volume groups, 60 instalments", "Danfe\\retrato.rtm",
         bothPlaces + threeVolumes + dups(60), 60, 2, 2, nullptr},
        {"landscape, both places", "Danfe\\paisagem.rtm", bothPlaces, 2, 2, 2, "danfe-paisagem-locais"},
        {"landscape, three volume groups", "Danfe\\paisagem.rtm", threeVolumes, 2, 2, 2, "danfe-paisagem-volumes"},
        {"landscape, three volume groups, 12 instalments", "Danfe\\paisagem.rtm", threeVolumes + dups(12), 12, 2, 2,
         nullptr},
        {"landscape, both places, three volume groups, 12 instalments", "Danfe\\paisagem.rtm",
         bothPlaces + threeVolumes + dups(12), 12, 2, 2, "danfe-paisagem-completa", 2},
        {"landscape in production, both places, three volume groups, 12 instalments", "Danfe\\paisagem.rtm",
         bothPlaces + threeVolumes + dups(12) + production, 12, 2, 2, nullptr},
        {"landscape, all of it and sixty lines of additional data", "Danfe\\paisagem.rtm",
         bothPlaces + threeVolumes + dups(12) + sixtyLines, 12, 3, 2, nullptr},
        {"landscape, 120 instalments", "Danfe\\paisagem.rtm", dups(120), 120, 3, 3, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Filled by the recording printer through a pointer, so it must outlive the time that
        // printer is installed.
        std::vector<PrintedJob> jobs;
        auto previous = setKitPrinters(std::make_unique<RecordingPrinters>(&jobs));
        KitNFe nfe;
        configure(nfe, QStringLiteral("nfeConfig.ini"));
        // Printed first rather than exported, because the recorded sheets tell which item was
        // drawn where, and a PDF gives back no item names.
        nfe.ImprimirDanfe(QStringLiteral("1"), nfeProc(c.edits), QStringLiteral("Expedicao"), QString::fromUtf8(c.file));
        // Put back before any ASSERT can leave the test; otherwise the process would keep a
        // printer that writes to a vector which no longer exists.
        setKitPrinters(std::move(previous));
        ASSERT_EQ(jobs.size(), 1u);
        ASSERT_EQ(int(jobs[0].sheets.size()), c.pages);
        // Counts how often each text was drawn, which shows both a lost block (0) and a repeated
        // one (2). The homologation mark is left out.
        std::map<QString, int> drawn;  // texts, over all sheets
        int itemsPage = 0;
        for (std::size_t p = 0; p < jobs[0].sheets.size(); ++p) {
            SCOPED_TRACE(p + 1);
            const report::Page& sheet = jobs[0].sheets[p];
            // The lowest place where anything may end, 5 mm above the paper's edge: 205 on a
            // landscape sheet 210 mm high.
            const double bottom = sheet.size.height() - 5;
            // Keeps the foot of the sheet as its value when there is no additional data, so the
            // same check then serves as a plain margin check.
            double infoTop = bottom;  // the additional data's title, else the sheet's foot
            double itemsTop = -1;
            // Points into sheet.items, which is not changed while the pointer is in use. Its
            // address also serves to recognise the mark in the second pass.
            const report::PageItem* mark = nullptr;
            for (const report::PageItem& i : sheet.items) {
                if (i.kind != report::PageItem::Text)
                    continue;
                if (i.text == QStringLiteral("DADOS ADICIONAIS") || i.text == QStringLiteral("DADOS ADICIONAIS (CONTINUAÇÃO)"))
                    infoTop = i.rect.top();
                if (i.text == QStringLiteral("DADOS DOS PRODUTOS/SERVIÇOS"))
                    itemsTop = i.rect.top();
                if (i.name == QStringLiteral("marca"))
                    mark = &i;
                else
                    ++drawn[i.text];
            }
            // The first sheet must have the additional data; a title that was not found would
            // leave infoTop equal to bottom.
            if (p == 0)
                ASSERT_LT(infoTop, bottom);
            // Keeps the first sheet that has the items' title; p counts from 0 and the expected
            // page from 1.
            if (itemsTop >= 0 && itemsPage == 0)
                itemsPage = int(p) + 1;
            // The additional data's own: their title, the frames of their boxes and what is
            // written in them.
            const auto ofInfo = [&](const report::PageItem& i) {
                // Whatever starts above the title cannot belong to the block. The 0.01 here and
                // below absorbs floating-point rounding.
                if (i.rect.top() < infoTop - 0.01)
                    return false;
                // The frames start 3 mm below the title and the first line of text 6 mm below it:
                // with the title at 240, they are at 243 and 246. Changing these distances in the
                // layout means changing them here.
                if (i.kind == report::PageItem::Rect)
                    return std::abs(i.rect.top() - (infoTop + 3)) < 0.01;
                return i.name == QStringLiteral("infCpl") || std::abs(i.rect.top() - (infoTop + 6)) < 0.01
                    || QStringList{"DADOS ADICIONAIS", "DADOS ADICIONAIS (CONTINUAÇÃO)", "INFORMAÇÕES COMPLEMENTARES",
                                   "RESERVADO AO FISCO"}
                           .contains(i.text);
            };
            // A second pass, because the title and the mark may come anywhere in the list and both
            // must be known before an item can be judged.
            for (const report::PageItem& i : sheet.items) {
                const std::string what = i.name.toStdString() + " " + i.text.toStdString() + " at "
                    + std::to_string(i.rect.top());
                // Applies to the mark and the additional data as well, so it stands before the
                // exemption.
                EXPECT_LE(i.rect.bottom(), bottom + 0.01) << what;
                if (&i == mark || ofInfo(i))
                    continue;
                // The central rule: a block that is not part of the additional data must end above
                // their title.
                EXPECT_LE(i.rect.bottom(), infoTop + 0.01) << what;
                // Under the mark only the items' block.
                if (mark && i.rect.top() < mark->rect.bottom() && i.rect.bottom() > mark->rect.top())
                    EXPECT_TRUE(itemsTop >= 0 && i.rect.top() >= itemsTop - 0.01) << what;
            }
            // The mark has to be on each sheet in homologation and on none in production. The last
            // production edit, tpAmb 1, tells the two apart.
            EXPECT_EQ(mark != nullptr, !c.edits.contains(production.last()));
        }
        EXPECT_EQ(itemsPage, c.itemsPage);
        // Texts that must occur exactly once over the whole note, whichever sheet they ended up
        // on.
        QStringList once{QStringLiteral("DESTINATÁRIO/REMETENTE"), QStringLiteral("CÁLCULO DO IMPOSTO"),
                         QStringLiteral("TRANSPORTADOR/VOLUMES TRANSPORTADOS"), QStringLiteral("CAIXA"),
                         QStringLiteral("FATURA/DUPLICATAS"), QStringLiteral("DADOS DOS PRODUTOS/SERVIÇOS")};
        if (c.edits.contains(places))
            once << QStringLiteral("INFORMAÇÕES DO LOCAL DE RETIRADA") << QStringLiteral("INFORMAÇÕES DO LOCAL DE ENTREGA");
        if (c.edits.contains(vols))
            once << QStringLiteral("PALETE") << QStringLiteral("FARDEX") << QStringLiteral("35,900");
        // Each instalment is looked up by its printed number, Nº 001 up to the count, so one lost
        // at a page break is reported by name.
        for (int d = 1; d <= c.duplicates; ++d)
            once << QStringLiteral("Nº %1").arg(d, 3, 10, QLatin1Char('0'));
        // operator[] adds a missing text with the value 0, so a lost block fails the comparison
        // like a doubled one does.
        for (const QString& t : once)
            EXPECT_EQ(drawn[t], 1) << t.toStdString();
        int items = 0;
        // Matched by the start of the text, because the description may be followed by further
        // details of the item.
        for (const auto& [text, count] : drawn)
            if (text.startsWith(QStringLiteral("CARNE BOVINA RESFRIADA - DIANTEIRO"))
                || text.startsWith(QStringLiteral("MIUDOS BOVINOS CONGELADOS")))
                items += count;
        EXPECT_EQ(items, 2);

        // The same note as a PDF must break at the same places as the printed one.
        const QString pdf = outputPath(QStringLiteral("danfe-espaco.pdf"));
        nfe.ExportarDanfe(QStringLiteral("1"), nfeProc(c.edits), QString::fromUtf8(c.file), 1, pdf, false);
        ASSERT_EQ(pdfPages(pdf), c.pages);
        for (const char* item : {"CARNE BOVINA RESFRIADA - DIANTEIRO", "MIUDOS BOVINOS CONGELADOS"})
            EXPECT_TRUE(pdfText(pdf, c.itemsPage).contains(QString::fromUtf8(item))) << item;
        if (c.docs) {
            keepForDocs(pdf, QString::fromUtf8(c.docs));
            // The second picture is taken from page 2 and gets its own name, so it does not
            // replace the first.
            if (c.docsSheets > 1)
                keepForDocs(pdf, QString::fromUtf8(c.docs) + QStringLiteral("-2"), 2);
        }
    }
}

// The fisco's text beyond its box goes on from the note's own text across the width it
// lands in: a long code the small box had to break stays whole, and the lines on the
// continuation sheet run past the first sheet's box.
TEST(Danfe, FiscoTextGoesOnFromItsOwnText)
{
    // Numbered words again, this time enough to fill the box and spill on to exactly one more
    // sheet.
    QStringList palavras;
    for (int i = 1; i <= 250; ++i)
        palavras << QStringLiteral("F%1").arg(i, 4, 10, QLatin1Char('0'));
    // Ninety digits without a space, so there is no natural place to break them.
    const QString codigo = QStringLiteral("0123456789").repeated(9);  // wider than the fisco's box
    // Index 200 lies behind F0200, which is at 199, and in front of F0201. The check below relies
    // on these neighbours.
    palavras.insert(200, codigo);
    KitNFe nfe;
    configure(nfe, QStringLiteral("nfeConfig.ini"));
    const QString pdf = outputPath(QStringLiteral("danfe-fisco-continua.pdf"));
    nfe.ExportarDanfe(QStringLiteral("1"),
                      nfeProc({QStringLiteral("<infAdic><infCpl>"), QStringLiteral("<infAdic><infAdFisco>") + palavras.join(u' ')
                                                                       + QStringLiteral("</infAdFisco><infCpl>")}),
                      Template, 1, pdf, false);
    const int last = pdfPages(pdf);
    ASSERT_EQ(last, 2);
    // simplified() turns line ends into single spaces. Words on neighbouring lines then compare as
    // running text, while a code broken over two lines would show a space inside and not be found.
    const QString text = pdfText(pdf, last).simplified();
    EXPECT_TRUE(text.contains(codigo)) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("F0200 ") + codigo + QStringLiteral(" F0201"))) << text.toStdString();
    double right = 0;
    for (const PdfWord& w : pdfWords(pdf, last))
        if (w.text.startsWith(u'F') && w.text.size() == 5)
            right = std::max(right, w.box.right());
    EXPECT_GT(right, 150);
}

// On a continuation sheet the additional data have the whole column: no fisco's box beside
// them, nothing of the block right of the first sheet's box edge but the watermark.
TEST(Danfe, ContinuationSheetGivesTheTextTheColumn)
{
    // Joined with spaces this time, which makes one running text and leaves the line ends to the
    // layout.
    QStringList lines;
    for (int i = 1; i <= 60; ++i)
        lines << QStringLiteral("LINHA %1 DA INFORMACAO COMPLEMENTAR DO CONTRIBUINTE").arg(i, 2, 10, QLatin1Char('0'));
    KitNFe nfe;
    configure(nfe, QStringLiteral("nfeConfig.ini"));
    nfe.DanfeSettings.InfCplMaxCol = 160;
    const QString pdf = outputPath(QStringLiteral("danfe-continua.pdf"));
    nfe.ExportarDanfe(QStringLiteral("1"),
                      nfeProc({QStringLiteral("PEDIDO 555 - CARNE RESFRIADA"), lines.join(QStringLiteral(" "))}), Template, 1,
                      pdf, false);
    ASSERT_EQ(pdfPages(pdf), 2);
    const std::vector<PdfWord> words = pdfWords(pdf, 2);
    // Stays 0 when the title of the continued block is missing, which the ASSERT below reports
    // before the positions are used.
    double blockTop = 0;
    for (const PdfWord& w : words)
        if (w.text == QStringLiteral("(CONTINUAÇÃO)"))
            blockTop = w.box.top();
    ASSERT_GT(blockTop, 0);
    double right = 0;
    QStringList beyond;
    for (const PdfWord& w : words) {
        // Words up to the title belong to the header, and SEM, VALOR and FISCAL to the watermark.
        // Neither says anything about the width given to the text.
        if (w.box.top() <= blockTop || QStringList{"SEM", "VALOR", "FISCAL"}.contains(w.text))
            continue;
        right = std::max(right, w.box.right());
        // Collects what begins clearly to the right of the first sheet's box edge, with 5 mm to
        // spare. Running text is welcome there; the fisco's caption is not.
        if (w.box.left() > 145)
            beyond << w.text;
    }
    // The text runs past the first sheet's 140 mm box, and no fisco's caption stands there.
    EXPECT_GT(right, 150);
    EXPECT_FALSE(beyond.contains(QStringLiteral("RESERVADO"))) << beyond.join(u' ').toStdString();
}

// Each refusal is checked twice, by its exact message and by the absence of a PDF, so the input
// has to be rejected before the target file is created.
TEST(Danfe, BadInputRaisesAndLeavesNoFile)
{
    KitNFe nfe;
    configure(nfe, QStringLiteral("nfeConfig.ini"));
    const QString pdf = outputPath(QStringLiteral("danfe-bad.pdf"));
    const QString cte = golden(QStringLiteral("cte-golden.xml"));
    struct Case {
        QString xml;
        int format;
        QString error;
    };
    // An empty and a blank text are treated alike. A CT-e and a model 65 note are well-formed XML
    // but the wrong kind of document, and the last case has a good note with an unsupported
    // format.
    const Case cases[] = {
        {QString(), 1, QStringLiteral("XML da NF-e não informado.")},
        {QStringLiteral("   "), 1, QStringLiteral("XML da NF-e não informado.")},
        {cte, 1, QStringLiteral("XML informado não é uma NF-e.")},
        {nfeProc({QStringLiteral("<mod>55</mod>"), QStringLiteral("<mod>65</mod>")}), 1,
         QStringLiteral("XML informado não é uma NF-e (modelo 65).")},
        {nfeProc(), 2, QStringLiteral("Formato de exportação 2 não suportado (apenas 1, PDF).")},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(errorOf([&] { nfe.ExportarDanfe(QStringLiteral("1"), c.xml, Template, c.format, pdf, false); }), c.error);
        EXPECT_FALSE(QFile::exists(pdf));
    }
    // Malformed XML, with neither element closed. Only the start of the message is compared,
    // leaving the detail after the colon free.
    EXPECT_TRUE(errorOf([&] { nfe.ExportarDanfe(QStringLiteral("1"), QStringLiteral("<NFe><infNFe>"), Template, 1, pdf); })
                    .startsWith(QStringLiteral("XML da NF-e inválido: ")));
    // The folder does not exist, so the note itself is fine and the failure comes from writing.
    const QString unwritable = install().dir + QStringLiteral("/nao/existe/danfe.pdf");
    EXPECT_TRUE(errorOf([&] { nfe.ExportarDanfe(QStringLiteral("1"), nfeProc(), Template, 1, unwritable); })
                    .startsWith(QStringLiteral("Não foi possível gravar o PDF ") + unwritable));
}

// Covers the order in which a printer is chosen: the name given in the call, then the
// application's current printer, then the system's default. The recorded first job is also used to
// check the drawing of the entry/exit box.
TEST(Danfe, PrintsOnTheNamedOrDefaultPrinterWithTheCopies)
{
    std::vector<PrintedJob> jobs;
    auto previous = setKitPrinters(std::make_unique<RecordingPrinters>(&jobs));
    KitNFe nfe;
    configure(nfe, QStringLiteral("nfeConfig.ini"));
    nfe.DanfeSettings.QtdeCopias = 2;
    // With no current printer set, the second call has nothing but the system's default to fall
    // back on.
    ui::setCurrentPrinterName(QString());
    nfe.ImprimirDanfe(QStringLiteral("1"), nfeProc(), QStringLiteral("Expedicao"), QString());
    nfe.ImprimirDanfe(QStringLiteral("1"), nfeProc(), QString(), QString());
    ui::setCurrentPrinterName(QStringLiteral("Expedicao"));
    nfe.DanfeSettings.QtdeCopias = 1;
    nfe.ImprimirDanfe(QStringLiteral("1"), nfeProc(), QString(), QString());
    // An unknown name must raise an error and not fall back to another printer; the job count of 3
    // below confirms that nothing was printed for it.
    EXPECT_EQ(errorOf([&] { nfe.ImprimirDanfe(QStringLiteral("1"), nfeProc(), QStringLiteral("Fiscal"), QString()); }),
              QStringLiteral("Impressora \"Fiscal\" não encontrada."));
    // Both shared settings are restored before the first ASSERT, which could otherwise leave the
    // test with them still changed.
    ui::setCurrentPrinterName(QString());
    setKitPrinters(std::move(previous));

    ASSERT_EQ(jobs.size(), 3u);
    EXPECT_EQ(jobs[0].printer, QStringLiteral("Expedicao"));
    EXPECT_EQ(jobs[0].copies, 2);
    EXPECT_EQ(jobs[0].pages, 1);
    EXPECT_EQ(jobs[0].title, QStringLiteral("DANFE ") + GoldenKey);
    EXPECT_EQ(jobs[1].printer, QStringLiteral("Balcao"));  // the system's default
    EXPECT_EQ(jobs[2].printer, QStringLiteral("Expedicao"));  // the application's current printer
    EXPECT_EQ(jobs[2].copies, 1);

    // The entry/exit box and its two lines sit under the title of the DANFE block, clear of it.
    const std::vector<report::PageItem>& items = jobs[0].sheets.at(0).items;
    // Finds a text by its wording even when it is drawn over several lines: newlines are replaced
    // by spaces in a copy, leaving the recorded item alone. Returns null when nothing matches,
    // which the ASSERTs check before the pointers are used.
    const auto texto = [&](const QString& t) -> const report::PageItem* {
        for (const report::PageItem& i : items)
            if (i.kind == report::PageItem::Text && QString(i.text).replace(u'\n', u' ') == t)
                return &i;
        return nullptr;
    };
    const report::PageItem* titulo = texto(QStringLiteral("DOCUMENTO AUXILIAR DA NOTA FISCAL ELETRÔNICA"));
    const report::PageItem* linhas = texto(QStringLiteral("0 - ENTRADA 1 - SAÍDA"));
    ASSERT_NE(titulo, nullptr);
    ASSERT_NE(linhas, nullptr);
    // Rectangles carry no caption to search by, so the box is found by position: its left edge
    // lies between that of the two lines and the right edge of the title, and it shares some
    // height with the lines.
    const report::PageItem* caixa = nullptr;  // the box right of the two lines
    for (const report::PageItem& i : items)
        if (i.kind == report::PageItem::Rect && i.rect.left() >= linhas->rect.left() && i.rect.left() < titulo->rect.right()
            && i.rect.top() < linhas->rect.bottom() && i.rect.bottom() > linhas->rect.top())
            caixa = &i;
    ASSERT_NE(caixa, nullptr);
    // Two checks for each: an item could miss the title by standing beside or above it, so its top
    // must also lie at or below the title's bottom edge.
    for (const report::PageItem* i : {linhas, caixa}) {
        EXPECT_FALSE(i->rect.intersects(titulo->rect)) << i->rect.top() << " / " << titulo->rect.bottom();
        EXPECT_GE(i->rect.top(), titulo->rect.bottom());
    }
    // The entry/exit digit stays inside its box, clear of the number below.
    const report::PageItem* digito = nullptr;
    // A lone "1" may be printed in other fields too, so the digit is recognised by touching the
    // box.
    for (const report::PageItem& i : items)
        if (i.kind == report::PageItem::Text && i.text == QStringLiteral("1") && i.rect.intersects(caixa->rect))
            digito = &i;
    ASSERT_NE(digito, nullptr);
    // Touching is not enough: the digit's top and bottom must both lie within the box.
    EXPECT_GE(digito->rect.top(), caixa->rect.top());
    EXPECT_LE(digito->rect.bottom(), caixa->rect.bottom()) << digito->rect.bottom() << " / " << caixa->rect.bottom();
}

} // namespace
} // namespace talvo::fiscalkit::test
