// The DACTE, the DAMDFE, the correction letter and the NFC-e's DANFE read back from their
// PDFs, the manifest's marks, and the CT-e's and MDF-e's mails.

#include "tests/platform/fiscalkit/KitFixture.h"
#include "tests/platform/fiscalkit/OutputsSupport.h"
#include "tests/support/fakesmtp/FakeSmtpServer.h"

#include "platform/fiscalkit/KitError.h"
#include "platform/report/TextMetrics.h"
#include "platform/ui/Dialogs.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

namespace talvo::fiscalkit::test {
namespace {

// By the standard 44-digit layout this key holds UF 35, month 2405, the CNPJ, model 57, series 001
// and number 000000456. The DACTE test expects "SÉRIE 1" and "NÚMERO 456" on paper, so a new key
// means new expected texts too.
const QString CteKey = QStringLiteral("35240512345678000195570010000004561876543338");
// Same layout with model 58, series 001 and number 000000789. The event files of the DAMDFE test
// are named after this key.
const QString MdfeKey = QStringLiteral("35240512345678000195580010000007891123456781");

// XML allows a declaration only at the very start of a document, so it has to go before the golden
// file is wrapped in a processed envelope. Text without one is only trimmed.
QString withoutDeclaration(QString xml)
{
    if (xml.startsWith(QStringLiteral("<?xml")))
        xml = xml.mid(xml.indexOf(QStringLiteral("?>")) + 2);
    return xml.trimmed();
}

// Wraps the golden CT-e with an authorisation protocol. The edits are a flat list of pairs, old
// text then new text, applied in order, so a later pair sees what an earlier one left. An old text
// that isn't found changes nothing and raises no error.
QString cteProc(const QStringList& edits = {})
{
    QString cte = withoutDeclaration(golden(QStringLiteral("cte-golden.xml")));
    // The bound i + 1 keeps edits[i + 1] in range: an odd last entry is ignored, and an empty list
    // skips the loop.
    for (int i = 0; i + 1 < edits.size(); i += 2)
        cte.replace(edits[i], edits[i + 1]);
    // The arg() call binds to the last literal alone, not to the whole sum, so a percent sign
    // inside the CT-e is never taken for a place marker. The protocol is added after the edits,
    // which therefore can't alter it.
    return QStringLiteral("<cteProc xmlns=\"http://www.portalfiscal.inf.br/cte\" versao=\"4.00\">") + cte
           + QStringLiteral("<protCTe versao=\"4.00\"><infProt><tpAmb>2</tpAmb><chCTe>%1</chCTe>"
                            "<dhRecbto>2024-05-10T10:01:00-03:00</dhRecbto><nProt>135240000045600</nProt>"
                            "<cStat>100</cStat><xMotivo>Autorizado o uso do CT-e</xMotivo></infProt></protCTe></cteProc>")
                 .arg(CteKey);
}

// Follows the same scheme as cteProc, with the same pairs of edits, for the manifest and its own
// protocol number and time.
QString mdfeProc(const QStringList& edits = {})
{
    QString mdfe = withoutDeclaration(golden(QStringLiteral("mdfe-golden.xml")));
    for (int i = 0; i + 1 < edits.size(); i += 2)
        mdfe.replace(edits[i], edits[i + 1]);
    return QStringLiteral("<mdfeProc xmlns=\"http://www.portalfiscal.inf.br/mdfe\" versao=\"3.00\">") + mdfe
           + QStringLiteral("<protMDFe versao=\"3.00\"><infProt><tpAmb>2</tpAmb><chMDFe>%1</chMDFe>"
                            "<dhRecbto>2024-05-10T11:01:00-03:00</dhRecbto><nProt>935240000078900</nProt>"
                            "<cStat>100</cStat><xMotivo>Autorizado o uso do MDF-e</xMotivo></infProt></protMDFe></mdfeProc>")
                 .arg(MdfeKey);
}

// An event of the manifest as the kit keeps it once registered.
QString mdfeEvent(const QString& tpEvento, const QString& cStat, const QString& key = MdfeKey)
{
    // The key and the event type each fill two places, in the event and in its answer, so the two
    // halves always agree. Only the answer has a status, which is what sets a registered event
    // apart from a refused one.
    return QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?><procEventoMDFe xmlns=\"http://www.portalfiscal.inf.br/mdfe\" "
                          "versao=\"3.00\"><eventoMDFe versao=\"3.00\"><infEvento><chMDFe>%1</chMDFe><tpEvento>%2</tpEvento>"
                          "</infEvento></eventoMDFe><retEventoMDFe versao=\"3.00\"><infEvento><tpAmb>2</tpAmb>"
                          "<cStat>%3</cStat><chMDFe>%1</chMDFe><tpEvento>%2</tpEvento><nProt>935240000099900</nProt>"
                          "</infEvento></retEventoMDFe></procEventoMDFe>")
        .arg(key, tpEvento, cStat);
}

// A registered letter for the golden NF-e, second in its sequence. It has the issuer's CNPJ but no
// issuer name, and its event time (10:00:00) differs from its registration time (10:00:05), so the
// test can tell which of the two is printed.
const QString CorrectionLetter = QStringLiteral(
    "<procEventoNFe xmlns=\"http://www.portalfiscal.inf.br/nfe\" versao=\"1.00\"><evento versao=\"1.00\">"
    "<infEvento Id=\"ID1101103524051234567800019555001000001234187654321301\"><cOrgao>35</cOrgao><tpAmb>2</tpAmb>"
    "<CNPJ>12345678000195</CNPJ><chNFe>35240512345678000195550010000012341876543213</chNFe>"
    "<dhEvento>2024-05-11T10:00:00-03:00</dhEvento><tpEvento>110110</tpEvento><nSeqEvento>2</nSeqEvento>"
    "<verEvento>1.00</verEvento><detEvento versao=\"1.00\"><descEvento>Carta de Correcao</descEvento>"
    "<xCorrecao>ONDE SE LE PESO LIQUIDO 800 KG LEIA-SE PESO LIQUIDO 810 KG</xCorrecao>"
    "<xCondUso>A Carta de Correcao e disciplinada pelo paragrafo 1o-A do art. 7o do Convenio S/N, de 15 de "
    "dezembro de 1970 e pode ser utilizada para regularizacao de erro ocorrido na emissao de documento fiscal, "
    "desde que o erro nao esteja relacionado com: I - as variaveis que determinam o valor do imposto</xCondUso>"
    "</detEvento></infEvento></evento><retEvento versao=\"1.00\"><infEvento><tpAmb>2</tpAmb><cOrgao>35</cOrgao>"
    "<cStat>135</cStat><xMotivo>Evento registrado e vinculado a NF-e</xMotivo>"
    "<chNFe>35240512345678000195550010000012341876543213</chNFe><tpEvento>110110</tpEvento><nSeqEvento>2</nSeqEvento>"
    "<dhRegEvento>2024-05-11T10:00:05-03:00</dhRegEvento><nProt>135240000067890</nProt></infEvento></retEvento>"
    "</procEventoNFe>");

// The key inside this address is of model 65, while the note built by nfceProc keeps its model 55
// key. The two differ, so the slip's QR code must come from this text and not be rebuilt from the
// note's key.
const QString NfceQr = QStringLiteral(
    "https://www.homologacao.nfce.fazenda.sp.gov.br/qrcode?p=35240512345678000195650010000012341876543216|2|2|1|"
    "4F2A9C0D1E7B3A5C6D8E9F0A1B2C3D4E5F6A7B8C");

// Turns the golden NF-e into an NFC-e by swapping the model and adding the supplement with the QR
// code right after infNFe. The note's Id isn't edited, which is why the slip is expected to print
// the key with 55 in it.
QString nfceProc()
{
    return nfeProc({QStringLiteral("<mod>55</mod>"), QStringLiteral("<mod>65</mod>"), QStringLiteral("</infNFe>"),
                    QStringLiteral("</infNFe><infNFeSupl><qrCode><![CDATA[%1]]></qrCode>"
                                   "<urlChave>www.nfce.fazenda.sp.gov.br/consulta</urlChave></infNFeSupl>")
                        .arg(NfceQr)});
}

// Exports with an empty template name, then reads the text and the codes back from the PDF rather
// than trusting that the call returned.
TEST(Dacte, GoldenConsignmentWithItsCodes)
{
    KitCTe cte;
    configure(cte, QStringLiteral("cteConfig.ini"));
    const QString pdf = outputPath(QStringLiteral("dacte.pdf"));
    cte.ExportarDACTEParaPDF(cteProc(), QString(), pdf, 1);
    const QString text = pdfText(pdf);
    // These are printed forms, not the XML's: the key in groups of four, and
    // 2024-05-10T10:01:00-03:00 as "10/05/2024 10:01:00" without its offset. "MERCADO & CIA" also
    // proves that the escaped ampersand was decoded.
    for (const char* expected :
         {"DACTE", "3524 0512 3456 7800 0195 5700 1000 0004 5618 7654 3338", "NÚMERO 456", "SÉRIE 1",
          "135240000045600 - 10/05/2024 10:01:00", "6353 - PRESTACAO DE SERVICO DE TRANSPORTE", "SAO PAULO - SP",
          "RIO DE JANEIRO - RJ", "MERCADO & CIA", "CARNE BOVINA", "1.500,00", "FRETE PESO", "PEDAGIO", "350,00",
          "42,00", "3524 0512 3456 7800 0195 5500 1000 0012 3418 7654 3213", "MOTORISTA: JOSE DA SILVA",
          "SEM VALOR FISCAL"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(expected))) << expected;
    // Comparing the whole list fixes the number and order of the codes as well: the bar code
    // first, then the QR code, and nothing else.
    EXPECT_EQ(pdfCodes(pdf), (QStringList{QStringLiteral("CODE-128:") + CteKey,
                                          QStringLiteral("QR-Code:https://homologacao.nfe.fazenda.sp.gov.br/CTeConsulta/"
                                                         "qrCode?chCTe=%1&tpAmb=2")
                                              .arg(CteKey)}));
    keepForDocs(pdf, QStringLiteral("dacte"));

    // An NF-e is well-formed XML of the wrong document, and an empty string is no document at all;
    // each has its own message.
    EXPECT_EQ(errorOf([&] { cte.ExportarDACTEParaPDF(nfeProc(), QString(), pdf, 1); }),
              QStringLiteral("XML informado não é um CT-e."));
    EXPECT_EQ(errorOf([&] { cte.ExportarDACTEParaPDF(QString(), QString(), pdf, 1); }),
              QStringLiteral("XML do CT-e não informado."));
}

// The template's name decides the DACTE's sheet, as the DANFE's; each decodes its key.
TEST(Dacte, EachTemplateDrawsItsOwnSheet)
{
    struct Case {
        const char* file;
        QSizeF paper;   // mm
        bool full;      // every block (the documents' keys among them)
    };
    // Names come both bare and with a folder and a backslash, and both must pick the right sheet.
    // The simplified sheets are half the area of the full ones: 148 x 210 mm against 210 x 297.
    const Case cases[] = {
        {"retrato.rtm", QSizeF(210, 297), true},
        {"Dacte\\paisagem.rtm", QSizeF(297, 210), true},
        {"Dacte\\retratosimplificado.rtm", QSizeF(148, 210), false},
        {"paisagemsimplificado.rtm", QSizeF(210, 148), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        KitCTe cte;
        configure(cte, QStringLiteral("cteConfig.ini"));
        // Each pass writes over the same file, so everything must be read from it before the next
        // one starts.
        const QString pdf = outputPath(QStringLiteral("dacte-modelo.pdf"));
        cte.ExportarDACTEParaPDF(cteProc(), QString::fromUtf8(c.file), pdf, 1);
        const QSizeF size = pdfPageSize(pdf);
        // PDF sizes are in points, so some slack is needed: 210 mm is 595.28 points, and rounded
        // to 595 it reads back as about 209.9 mm.
        EXPECT_NEAR(size.width(), c.paper.width(), 0.5);
        EXPECT_NEAR(size.height(), c.paper.height(), 0.5);
        // Looks for the bar code among the codes found, without fixing what else a template may
        // draw.
        EXPECT_TRUE(pdfCodes(pdf).contains(QStringLiteral("CODE-128:") + CteKey)) << pdfCodes(pdf).join(u' ').toStdString();
        const QString text = pdfText(pdf);
        for (const char* expected : {"3524 0512 3456 7800 0195 5700 1000 0004 5618 7654 3338",
                                     "135240000045600 - 10/05/2024 10:01:00", "MERCADO & CIA", "350,00", "SEM VALOR FISCAL"})
            EXPECT_TRUE(text.contains(QString::fromUtf8(expected))) << expected;
        // Comparing with c.full checks both directions: the driver's line must be on the full
        // sheets and must be missing from the simplified ones. The simplified title is the
        // reverse.
        EXPECT_EQ(text.contains(QStringLiteral("MOTORISTA: JOSE DA SILVA")), c.full);
        EXPECT_EQ(text.contains(QStringLiteral("DACTE SIMPLIFICADO")), !c.full);
        // Of the two full sheets only the landscape one is wider than 290 mm, so this keeps a
        // single file.
        if (c.full && c.paper.width() > 290)
            keepForDocs(pdf, QStringLiteral("dacte-paisagem"));
    }
}

// Observations as long as the schema lets them be stay inside their box and the box on the
// sheet, the landscape one's wrapped at its stretched width.
TEST(Dacte, LongObservationsStayInTheirBox)
{
    // Numbered phrases of 34 characters, 35 from the tenth on, are added until the text reaches
    // 1950: 9 x 34 + 47 x 35 = 1951 after 56 phrases, or 1950 once trimmed. The number lets the
    // first phrase be found again on the page.
    QString obs;
    for (int i = 1; obs.size() < 1950; ++i)
        obs += QStringLiteral("OBSERVACAO %1 DA CARGA REFRIGERADA ").arg(i);
    // Nine more notes, each a run of 150 letters without a space, so wrapping at spaces alone
    // can't make them fit.
    QString conts;
    for (int i = 1; i <= 9; ++i)
        conts += QStringLiteral("<ObsCont xCampo=\"LACRE%1\"><xTexto>%2</xTexto></ObsCont>").arg(i).arg(QString(150, u'L'));
    // Both edits depend on the golden file's exact text. If its xObs changed, the long text would
    // not get in and the search for "OBSERVACAO 1" below would fail.
    const QString xml = cteProc({QStringLiteral("<xObs>CARGA REFRIGERADA</xObs>"),
                                 QStringLiteral("<xObs>") + obs.trimmed() + QStringLiteral("</xObs>"),
                                 QStringLiteral("</compl>"), conts + QStringLiteral("</compl>")});
    // The portrait and landscape sheets have boxes of different widths, so the same text wraps
    // differently on each.
    for (const char* file : {"retrato.rtm", "paisagem.rtm"}) {
        SCOPED_TRACE(file);
        std::vector<PrintedJob> jobs;
        // The recorder is given the address of jobs and captures the pages as positioned items,
        // which lets the test measure geometry that a PDF's text would not show.
        auto previous = setKitPrinters(std::make_unique<RecordingPrinters>(&jobs));
        KitCTe cte;
        configure(cte, QStringLiteral("cteConfig.ini"));
        cte.ImprimirDACTE(xml, QString::fromUtf8(file), QStringLiteral("Balcao"));
        // Restored before the first ASSERT, which returns from the test when it fails and would
        // otherwise leave a recorder pointing at a destroyed vector.
        setKitPrinters(std::move(previous));
        ASSERT_EQ(jobs.size(), 1u);
        const report::Page& page = jobs[0].sheets.at(0);
        // The printable area: the page less a margin of 5 on every side.
        const QRectF sheet(5, 5, page.size.width() - 10, page.size.height() - 10);
        const report::PageItem* text = nullptr;
        for (const report::PageItem& item : page.items)
            if (item.kind == report::PageItem::Text && item.text.startsWith(QStringLiteral("OBSERVACAO 1 DA CARGA")))
                text = &item;
        ASSERT_NE(text, nullptr);
        const report::PageItem* box = nullptr;
        // Several frames may enclose the text, so the one with the least height is taken as its
        // box. The point tested is moved 0.1 inwards because contains() accepts edges, and a frame
        // that merely ends where the text begins would match too.
        for (const report::PageItem& item : page.items)
            if (item.kind == report::PageItem::Rect && item.rect.contains(text->rect.topLeft() + QPointF(0.1, 0.1))
                && (!box || item.rect.height() < box->rect.height()))
                box = &item;
        ASSERT_NE(box, nullptr);
        // The 0.01 of slack absorbs floating-point rounding where the text touches the frame.
        EXPECT_TRUE(box->rect.adjusted(-0.01, -0.01, 0.01, 0.01).contains(text->rect))
            << text->rect.bottom() << " " << box->rect.bottom();
        EXPECT_TRUE(sheet.adjusted(-0.01, -0.01, 0.01, 0.01).contains(box->rect)) << box->rect.bottom();
        // Each line within the box's width.
        for (const QString& line : text->text.split(u'\n'))
            EXPECT_LE(report::TextMetrics::instance().width(text->font, line), box->rect.width()) << line.toStdString();
        // The RNTRC field follows the box, on the sheet.
        bool rntrc = false;
        // A field that is missing, overlaps the box or runs off the sheet leaves the flag false,
        // so one check covers all three.
        for (const report::PageItem& item : page.items)
            if (item.kind == report::PageItem::Text && item.text == QLatin1String("RNTRC DA EMPRESA"))
                rntrc = item.rect.top() >= box->rect.bottom() && sheet.contains(item.rect);
        EXPECT_TRUE(rntrc);
    }
}

// Runs one kit through cases that differ only in the event files in its folder and in one setting,
// and checks which marks the printed manifest gets.
TEST(Damdfe, MarksAndSettingsInOneTable)
{
    KitMDFe mdfe;
    configure(mdfe, QStringLiteral("mdfeConfig.ini"));
    // File names are appended directly to this path below, so it has to end with a separator.
    const QString folder = mdfe.DiretorioXmlDestinatario();
    QDir().mkpath(folder);
    // Each case gives the kit's state before the export, then the texts that must and must not
    // appear because of it.
    struct Case {
        const char* name;
        QString cancellation;   // "<key>-caneve.xml" held by the kit, empty for none
        QString closing;        // "<key>-enceve.xml"
        bool composition;
        QStringList present;
        QStringList absent;
    };
    // Type 110111 is the cancellation and 110112 the closing; 135 stands for a registered event
    // and 573 for a refused one. A file under the right name is not enough: an event with another
    // key, or a refused one, must leave no mark.
    const Case cases[] = {
        {"authorised", {}, {}, false, {QStringLiteral("SEM VALOR FISCAL")},
         {QStringLiteral("CANCELADO"), QStringLiteral("ENCERRADO"), QStringLiteral("COMPOSIÇÃO DA CARGA")}},
        {"cancelled", mdfeEvent(QStringLiteral("110111"), QStringLiteral("135")), {}, false,
         {QStringLiteral("CANCELADO")}, {QStringLiteral("ENCERRADO")}},
        {"closed", {}, mdfeEvent(QStringLiteral("110112"), QStringLiteral("135")), false,
         {QStringLiteral("ENCERRADO")}, {QStringLiteral("CANCELADO")}},
        {"event of another manifest", mdfeEvent(QStringLiteral("110111"), QStringLiteral("135"), CteKey), {}, false, {},
         {QStringLiteral("CANCELADO")}},
        {"refused event", {}, mdfeEvent(QStringLiteral("110112"), QStringLiteral("573")), false, {},
         {QStringLiteral("ENCERRADO")}},
        {"composition of the load", {}, {}, true,
         {QStringLiteral("COMPOSIÇÃO DA CARGA"), QStringLiteral("CT-e 3524 0512 3456 7800 0195 5700 1000 0004 5618 7654 3338")},
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The folder outlives each pass. Without this, the file of the "cancelled" case would
        // still be there for "closed", which must not show "CANCELADO".
        QFile::remove(folder + MdfeKey + QStringLiteral("-caneve.xml"));
        QFile::remove(folder + MdfeKey + QStringLiteral("-enceve.xml"));
        if (!c.cancellation.isEmpty())
            writeFile(QStringLiteral("xml/destinatario/") + MdfeKey + QStringLiteral("-caneve.xml"), c.cancellation);
        if (!c.closing.isEmpty())
            writeFile(QStringLiteral("xml/destinatario/") + MdfeKey + QStringLiteral("-enceve.xml"), c.closing);
        // Set on every pass, since all cases share the same kit object and a value left from one
        // would carry into the next.
        mdfe.DAMDFESettings.ImprimirComposicaoCarga = c.composition;
        const QString pdf = outputPath(QStringLiteral("damdfe.pdf"));
        mdfe.ExportarMDFe(mdfeProc(), QString(), 1, pdf);
        const QString text = pdfText(pdf);
        // These hold in every case: a mark is added to the manifest's content and never replaces
        // it.
        for (const char* expected : {"DAMDFE", "3524 0512 3456 7800 0195 5800 1000 0007 8911 2345 6781",
                                     "935240000078900 - 10/05/2024 11:01:00", "ABC1D23", "JOSE DA SILVA",
                                     "ENTREGA AGENDADA", "850,0001", "1.500,00"})
            EXPECT_TRUE(text.contains(QString::fromUtf8(expected))) << expected;
        for (const QString& p : c.present)
            EXPECT_TRUE(text.contains(p)) << p.toStdString();
        for (const QString& a : c.absent)
            EXPECT_FALSE(text.contains(a)) << a.toStdString();
        // QByteArray makes this a comparison of text; two char pointers would compare addresses.
        // The codes don't need checking again for each case.
        if (QByteArray(c.name) == "closed") {
            EXPECT_EQ(pdfCodes(pdf), (QStringList{QStringLiteral("CODE-128:") + MdfeKey,
                                                  QStringLiteral("QR-Code:https://dfe-portal.svrs.rs.gov.br/mdfe/"
                                                                 "qrCode?chMDFe=%1&tpAmb=2")
                                                      .arg(MdfeKey)}));
            keepForDocs(pdf, QStringLiteral("damdfe"));
        }
    }
    EXPECT_EQ(errorOf([&] { mdfe.ExportarMDFe(cteProc(), QString(), 1, outputPath(QStringLiteral("x.pdf"))); }),
              QStringLiteral("XML informado não é um MDF-e."));
}

// Follows the printer, the number of copies and the title from the kit's settings and arguments
// into the recorded jobs.
TEST(Dacte, ConsignmentAndManifestPrintWithTheirCopies)
{
    std::vector<PrintedJob> jobs;
    auto previous = setKitPrinters(std::make_unique<RecordingPrinters>(&jobs));
    // Clears any printer chosen earlier in the process, so that a blank name can only resolve to
    // the recorder's default, "Balcao".
    ui::setCurrentPrinterName(QString());  // the default printer of the recording printers
    KitCTe cte;
    configure(cte, QStringLiteral("cteConfig.ini"));
    cte.DacteSettings.QtdeCopias = 3;
    cte.ImprimirDACTE(cteProc(), QString(), QStringLiteral("Expedicao"));
    KitMDFe mdfe;
    configure(mdfe, QStringLiteral("mdfeConfig.ini"));
    mdfe.ImprimirMDFe(mdfeProc(), QString(), QString());
    // An unknown printer must raise its error without queuing anything; the count of two jobs
    // below confirms that.
    EXPECT_EQ(errorOf([&] { mdfe.ImprimirMDFe(mdfeProc(), QString(), QStringLiteral("Portaria")); }),
              QStringLiteral("Impressora \"Portaria\" não encontrada."));
    setKitPrinters(std::move(previous));
    ASSERT_EQ(jobs.size(), 2u);
    EXPECT_EQ(jobs[0].printer, QStringLiteral("Expedicao"));
    // The 3 comes from QtdeCopias. The manifest's setting is left alone, and its job below has 1.
    EXPECT_EQ(jobs[0].copies, 3);
    EXPECT_EQ(jobs[0].title, QStringLiteral("DACTE ") + CteKey);
    EXPECT_EQ(jobs[1].printer, QStringLiteral("Balcao"));
    EXPECT_EQ(jobs[1].copies, 1);
    EXPECT_EQ(jobs[1].title, QStringLiteral("DAMDFE ") + MdfeKey);
}

TEST(CorrectionLetter, OnePageWithTheEventAndItsCode)
{
    KitNFe nfe;
    configure(nfe, QStringLiteral("nfeConfig.ini"));
    // Puts the corrected note in the kit's folder, under its key, before the letter is exported.
    // The page is expected to show the issuer's name, which the letter itself lacks.
    writeFile(QStringLiteral("xml/destinatario/") + GoldenKey + QStringLiteral("-nfe.xml"), nfeProc());
    const QString pdf = outputPath(QStringLiteral("cce.pdf"));
    // The window hands over the file it saved the letter to.
    nfe.ExportarCCe(writeFile(QStringLiteral("saida/cce.xml"), CorrectionLetter), pdf);
    EXPECT_EQ(pdfPages(pdf), 1);
    const QString text = pdfText(pdf);
    for (const char* expected :
         {"CARTA DE CORREÇÃO ELETRÔNICA", "FRIGORIFICO EXEMPLO LTDA", "12.345.678/0001-95",
          "3524 0512 3456 7800 0195 5500 1000 0012 3418 7654 3213", "11/05/2024 10:00:00", "135240000067890",
          "ONDE SE LE PESO LIQUIDO 800 KG LEIA-SE PESO LIQUIDO 810 KG", "A Carta de Correcao e disciplinada"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(expected))) << expected;
    // The bar code is that of the corrected note's key, not of the event's longer Id, and there is
    // no QR code.
    EXPECT_EQ(pdfCodes(pdf), QStringList{QStringLiteral("CODE-128:") + GoldenKey});
    keepForDocs(pdf, QStringLiteral("cce"));

    // The note is rejected although it is a valid NF-e document, since only a correction event can
    // be laid out here.
    EXPECT_EQ(errorOf([&] { nfe.ExportarCCe(nfeProc(), pdf); }),
              QStringLiteral("XML informado não é uma carta de correção da NF-e."));

    std::vector<PrintedJob> jobs;
    auto previous = setKitPrinters(std::make_unique<RecordingPrinters>(&jobs));
    ui::setCurrentPrinterName(QString());  // the default printer of the recording printers
    // The XML itself is passed this time, where the export above was given a file's path; both
    // forms have to work.
    nfe.ImprimirCCe(CorrectionLetter, QString());
    setKitPrinters(std::move(previous));
    ASSERT_EQ(jobs.size(), 1u);
    EXPECT_EQ(jobs[0].printer, QStringLiteral("Balcao"));
    EXPECT_EQ(jobs[0].copies, 1);
}

TEST(Danfce, SlipWithTheQrCode)
{
    KitNFCe nfce;
    configure(nfce, QStringLiteral("nfceConfig.ini"));
    const QString pdf = outputPath(QStringLiteral("danfce.pdf"));
    nfce.ExportarDanfce(QStringLiteral("1"), nfceProc(), QString(), 1, pdf);
    const QString text = pdfText(pdf);
    // Number and series are padded, 1234 to 000001234 and 1 to 001. The key shown is the note's
    // own, with 55 in it, as nfceProc leaves it.
    for (const char* expected :
         {"Documento Auxiliar da Nota Fiscal de", "FRIGORIFICO EXEMPLO LTDA",
          "CARNE BOVINA RESFRIADA", "QTD. TOTAL DE ITENS", "VALOR A PAGAR R$", "1.500,00", "Cartão de Crédito",
          "3524 0512 3456 7800 0195 5500 1000 0012 3418 7654 3213", "NFC-e nº 000001234 Série 001",
          "Protocolo de autorização: 135240000012345", "EMITIDA EM AMBIENTE DE HOMOLOGAÇÃO"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(expected))) << expected;
    // The QR code must repeat the note's qrCode text character for character, and the slip has no
    // bar code.
    EXPECT_EQ(pdfCodes(pdf), QStringList{QStringLiteral("QR-Code:") + NfceQr});
    keepForDocs(pdf, QStringLiteral("danfce"));

    // The same note without nfceProc's edits is still model 55, and the message names the model it
    // found.
    EXPECT_EQ(errorOf([&] { nfce.ExportarDanfce(QStringLiteral("1"), nfeProc(), QString(), 1, pdf); }),
              QStringLiteral("XML informado não é uma NFC-e (modelo 55)."));
    std::vector<PrintedJob> jobs;
    auto previous = setKitPrinters(std::make_unique<RecordingPrinters>(&jobs));
    ui::setCurrentPrinterName(QString());  // the default printer of the recording printers
    nfce.DanfceSettings.QtdeCopias = 2;
    nfce.ImprimirDanfce(QStringLiteral("1"), nfceProc(), QStringLiteral("Expedicao"), QString());
    // Fails before any job is recorded, so the single job checked below is the one sent to
    // "Expedicao" with 2 copies.
    EXPECT_EQ(errorOf([&] { nfce.ImprimirDanfce(QStringLiteral("1"), nfceProc(), QStringLiteral("Caixa 9"), QString()); }),
              QStringLiteral("Impressora \"Caixa 9\" não encontrada."));
    setKitPrinters(std::move(previous));
    ASSERT_EQ(jobs.size(), 1u);
    EXPECT_EQ(jobs[0].printer, QStringLiteral("Expedicao"));
    EXPECT_EQ(jobs[0].copies, 2);
}

// Sends through a local SMTP server that demands a login, then reads the recipients and
// attachments from what the server received.
TEST(DocumentMail, ConsignmentAndManifestGoToTheirParties)
{
    talvo::test::FakeSmtpOptions options;
    options.users = {{"cte@frigoex.example", "Outra#Senha 9"}};
    options.requireAuth = true;
    talvo::test::FakeSmtpServer server(options);
    // Both kits get the same account and default recipient, so a difference between the two mails
    // comes from the call and not from the settings. The port is asked of the running server.
    const auto settings = [&](mail::EmailSettings& e) {
        e.ServidorSmtp = QStringLiteral("127.0.0.1");
        e.Porta = server.port();
        e.Autenticacao = true;
        e.TimeOut = 5000;
        e.UseTLS = mail::utUseExplicitTLS;
        e.EmailRemetente = QStringLiteral("cte@frigoex.example");
        e.Usuario = QStringLiteral("cte@frigoex.example");
        e.Senha = QStringLiteral("Outra#Senha 9");
        e.EmailDestinatario = QStringLiteral("tomador@mercado.example");
        e.Assunto = QStringLiteral("Documento");
        e.Mensagem = QStringLiteral("Segue.");
    };
    const QString xml = writeFile(QStringLiteral("saida/doc.xml"), cteProc());
    // Stands in for a real PDF: the checks on the mails look only at the attachments' names.
    const QString pdf = writeFile(QStringLiteral("saida/doc.pdf"), QStringLiteral("%PDF-1.4 fake"));
    const QString extra = writeFile(QStringLiteral("saida/extra.txt"), QStringLiteral("extra"));

    KitCTe cte;
    configure(cte, QStringLiteral("cteConfig.ini"));
    settings(cte.EmailSettings);
    EXPECT_TRUE(cte.EnviarConhecimentoTomadorAnexos(xml, pdf, extra));
    // A refused login must surface as an error with the kit's own prefix. Only the beginning is
    // compared, because the rest depends on the failure. No mail is delivered, so the server's
    // count stays as it was.
    cte.EmailSettings.Senha = QStringLiteral("errada");
    EXPECT_TRUE(errorOf([&] { cte.EnviarConhecimentoTomadorAnexos(xml, pdf); })
                    .startsWith(QStringLiteral("Falha no envio do e-mail: ")));

    KitMDFe mdfe;
    configure(mdfe, QStringLiteral("mdfeConfig.ini"));
    settings(mdfe.EmailSettings);
    mdfe.EnviaEmailXMLMDFe(xml, pdf, QStringLiteral("motorista@transporte.example"));
    // The address given in the call applies to that one mail; the configured recipient must be
    // unchanged afterwards.
    EXPECT_EQ(mdfe.EmailSettings.EmailDestinatario, QStringLiteral("tomador@mercado.example"));

    const auto mails = server.mails();
    // Two mails from three attempts, in sending order: the CT-e's first, then the MDF-e's. The
    // ASSERT also guards the indexing below.
    ASSERT_EQ(mails.size(), 2u);
    EXPECT_EQ(mails[0].recipients, std::vector<std::string>{"tomador@mercado.example"});
    for (const char* name : {"filename=\"doc.xml\"", "filename=\"doc.pdf\"", "filename=\"extra.txt\""})
        EXPECT_TRUE(QString::fromStdString(mails[0].data).contains(QLatin1String(name))) << name;
    EXPECT_EQ(mails[1].recipients, std::vector<std::string>{"motorista@transporte.example"});
    EXPECT_TRUE(QString::fromStdString(mails[1].data).contains(QLatin1String("filename=\"doc.pdf\"")));
}

} // namespace
} // namespace talvo::fiscalkit::test
