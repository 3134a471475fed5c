// The Monteiva, Vorlena, Ostrova and Quelmar certificates and the lower blocks of the
// second set, printed through the print-parameter window over a small invoice and
// compared with golden pages written from the forms' cells.

#include "tests/layouts/certificates/FixtureCertificado.h"
#include "tests/layouts/certificates/PaginaCertificado.h"

#include "platform/db/Query.h"

namespace talvo::test {
namespace {

using textprint::normal;

// These names come back in nearly all the expected pages. The sender's name is printed twice in
// most blocks, once as sender and once on the line below the consignee, so a change here moves
// both cells.
const QString kRemetente = QStringLiteral("FRIGORIFICO SERRA AZUL LTDA");
const QString kConsignatario = QStringLiteral("MERCADO CENTRAL LTDA");
const QString kEmbarque = QStringLiteral("CAMPO GRANDE - MS");
const QString kDestino = QStringLiteral("SAO PAULO - SP");

QString corte(int i)
{
    // The number is padded to two digits, giving "CORTE 07" and "CORTE 12". Sorting by text then
    // agrees with counting, which the tests need because they expect item i on the i-th row.
    return QStringLiteral("CORTE %1").arg(i, 2, 10, QLatin1Char('0'));
}

// ---- Monteiva family ----

// The Monteiva edible page block with the page's totals.
void blocoMonteivaComestivel(PaginaCertificado& p, const QString& peso, const QString& quantidade)
{
    // Weight and quantity arrive already padded, 15 characters for the weight and 10 for the
    // quantity, since the cell starts at a fixed column and the blanks do the right alignment. A
    // caller passing "180,000" bare would expect the digits too far left.
    p.em(35, 30, "500").em(35, 60, "A").em(35, 80, peso).em(35, 103, quantidade).em(35, 122, "-18 GRAUS");
    p.em(37, 37, kEmbarque).em(37, 106, kRemetente);
    p.em(39, 37, "MONTEIVA").em(39, 106, kConsignatario);
    p.em(41, 49, "SIF - 1234").em(41, 106, kRemetente);
    p.em(43, 36, "CAMINHAO").em(43, 106, kDestino);
    p.em(45, 49, "14:30:00").em(45, 106, "778899");
    p.em(47, 99, "02");
    // The leading blanks belong to the expected text and push the city to the right of column 64.
    // Day and month are taken from the current date, so these pages cannot be fixed strings.
    p.em(50, 64, QStringLiteral("             CAMPO GRANDE - MS")).em(50, 101, diaHoje()).em(50, 115, mesHoje());
    p.em(50, 150, anoHoje(true));
}

void itemMonteivaComestivel(PaginaCertificado& p, int linha, const QString& descricao)
{
    // Each test item weighs 10 and counts as one package, which is why the totals elsewhere are
    // simply the number of items times ten and times one.
    p.em(linha, 8, descricao).em(linha, 80, "         10,000").em(linha, 103, "      1,00").em(linha, 122, "CAIXA");
}

// No routine is configured here, so the fixture's own setting has to lead to the Monteiva
// certificate. Forty items split into 18, 18 and 4, and each page totals only its own items:
// 180,000, 180,000 and 40,000 instead of a running sum.
TEST_F(Certificados, MonteivaEdibleFortyItemsFillEighteenRowsAPageAndCrossOutTheRest)
{
    cortes(40);
    auto j = janela();
    const textprint::Job& job = imprimeCertificado(*j);
    ASSERT_EQ(job.pages.size(), 3u);
    EXPECT_EQ(job.pages[0].lines, 57);
    EXPECT_EQ(job.pages[0].columns, 155);
    EXPECT_EQ(job.pages[0].lpp, textprint::Oito);
    EXPECT_EQ(job.pages[0].pitch, textprint::S20cpp);
    // The two full pages differ only in their item numbers. Page index 1 starts at 1 * 18 + 0 + 1
    // = 19, and its last row, 33, holds item 36.
    for (int pagina = 0; pagina < 2; ++pagina) {
        SCOPED_TRACE(pagina + 1);
        PaginaCertificado p(57);
        for (int i = 0; i < 18; ++i)
            itemMonteivaComestivel(p, 16 + i, corte(pagina * 18 + i + 1));
        blocoMonteivaComestivel(p, "        180,000", "     18,00");
        confere(job.pages[std::size_t(pagina)], p);
    }
    PaginaCertificado p(57);
    for (int i = 0; i < 4; ++i)
        itemMonteivaComestivel(p, 16 + i, corte(37 + i));
    // Four items end on row 19, so the crossing-out runs from row 20 to row 33, the last row of
    // the body. The full pages have none.
    for (int linha = 20; linha <= 33; ++linha)
        p.em(linha, 8, QString(120, u'x'));
    blocoMonteivaComestivel(p, "         40,000", "      4,00");
    confere(job.pages[2], p);
}

TEST_F(Certificados, MonteivaEdibleSixteenItemsTakeTheObservationOnTheLastTwoRows)
{
    cortes(16);
    auto j = janela();
    // The 200 characters break at the body's width of 120, giving one full line and one of 80.
    // Sixteen items and these two lines make exactly 18 rows, so nothing is left to cross out and
    // no second page may follow.
    j->Memo1->SetText(QString(120, u'A') + QString(80, u'B'));
    const textprint::Job& job = imprimeCertificado(*j);
    ASSERT_EQ(job.pages.size(), 1u);
    PaginaCertificado p(57);
    for (int i = 0; i < 16; ++i)
        itemMonteivaComestivel(p, 16 + i, corte(i + 1));
    p.em(32, 8, QString(120, u'A')).em(33, 8, QString(80, u'B'));
    blocoMonteivaComestivel(p, "        160,000", "     16,00");
    confere(job.pages[0], p);
}

TEST_F(Certificados, MonteivaInedibleCrossesOutTheRowsAboveAnObservationOfTwoLines)
{
    // The SEBO product makes the invoice inedible, which selects a different block: items start on
    // row 19 instead of 16, and the figures sit a few columns further left than in the edible one.
    for (int i = 1; i <= 3; ++i)
        item(10, "SEBO", QStringLiteral("SEBO %1").arg(i), 1, 10);
    auto j = janela();
    // The text is 121 characters plus a final line break. It must take two lines, the second
    // holding only the Z, and the break must not open a third.
    j->Memo1->SetText(QString(120, u'O') + QStringLiteral("Z\r\n"));
    // These inputs drive the fallbacks checked below. A SIF of blanks counts as empty, degrees of
    // "0" print nothing, an empty transport gives way to the plate, and a seal time of midnight
    // stands for no time.
    j->EdtSif->SetText(QStringLiteral("   "));
    j->edGrau1->SetText(QStringLiteral("0"));
    j->edMeioTransporte->SetText(QString());
    j->VuvoduDateTimeEdit3->SetTime(QTime(0, 0));
    const textprint::Job& job = imprimeCertificado(*j);
    ASSERT_EQ(job.pages.size(), 1u);
    PaginaCertificado p(57);
    for (int i = 0; i < 3; ++i)
        p.em(19 + i, 8, QStringLiteral("SEBO %1").arg(i + 1))
            .em(19 + i, 78, "         10,000")
            .em(19 + i, 100, "      1,00")
            .em(19 + i, 119, "FARDO");
    // The inedible body has 14 rows, 19 to 32. Three items and two observation lines leave nine
    // rows to cross out, and the observation sits at the bottom instead of right under the items.
    for (int linha = 22; linha <= 30; ++linha)
        p.em(linha, 8, QString(120, u'x'));
    p.em(31, 8, QString(120, u'O')).em(32, 8, "Z");
    // no degrees for "0", the company's SIF for a blank one, the plate for no transport, no seal time
    p.em(34, 30, "500").em(34, 60, "A").em(34, 78, "         30,000").em(34, 100, "      3,00");
    p.em(36, 37, kEmbarque).em(36, 106, kRemetente);
    p.em(38, 37, "MONTEIVA").em(38, 106, kConsignatario);
    p.em(40, 49, "SIF - 1234").em(40, 106, kRemetente);
    p.em(42, 36, "ROD: ABC1234").em(42, 106, kDestino);
    // The row has only its right-hand cell; the missing cell at column 49 is the seal time left
    // blank.
    p.em(45, 106, "778899").em(47, 95, "02");
    p.em(49, 62, QStringLiteral("             CAMPO GRANDE - MS")).em(49, 101, diaHoje()).em(49, 115, mesHoje());
    p.em(49, 150, anoHoje(true));
    confere(job.pages[0], p);
}

TEST_F(Certificados, MonteivaPraxedoPrintsTheCertificateDescriptionAndTheUnitOfAnItemWithoutProduct)
{
    configura("ex_impressao_certificado_sanitario_monteiva_praxedo");
    cortes(1);
    // The item has no product code, so there is no product to look up: its own description and its
    // unit "UN" are printed. The MIU item shows the opposite, where "MIUDOS DIVERSOS" gives way to
    // the product's certificate description and CAIXA.
    item(10, "", QStringLiteral("EMBALAGEM"), 1, 10, "UN");
    item(10, "MIU", QStringLiteral("MIUDOS DIVERSOS"), 1, 10);
    auto j = janela();
    const textprint::Job& job = imprimeCertificado(*j);
    ASSERT_EQ(job.pages.size(), 1u);
    PaginaCertificado p(57);
    const QStringList descricoes{"CORTE 01", "EMBALAGEM", "MIUDOS BOVINOS CONGELADOS"};
    const QStringList naturezas{"CAIXA", "UN", "CAIXA"};
    for (int i = 0; i < 3; ++i)
        p.em(17 + i, 8, descricoes[i]).em(17 + i, 85, "         10,000").em(17 + i, 106, "      1,00").em(17 + i, 130, naturezas[i]);
    // This body has 12 rows, 17 to 28, so three items leave nine crossed-out rows before the
    // totals on row 29.
    for (int linha = 20; linha <= 28; ++linha)
        p.em(linha, 8, QString(120, u'x'));
    p.em(29, 30, "500").em(29, 60, "A").em(29, 85, "         30,000").em(29, 106, "      3,00").em(29, 132, "-18 GRAUS");
    p.em(33, 37, kEmbarque).em(33, 106, kRemetente);
    p.em(35, 37, "MONTEIVA").em(35, 106, kConsignatario);
    p.em(37, 40, "SIF - 1234").em(37, 106, kRemetente);
    p.em(39, 34, "CAMINHAO").em(39, 106, kDestino);
    p.em(41, 49, "14:30:00").em(41, 106, "778899");
    p.em(43, 85, "02");
    p.em(47, 62, QStringLiteral("             CAMPO GRANDE - MS")).em(47, 101, diaHoje()).em(47, 117, mesHoje());
    p.em(47, 150, anoHoje(true));
    confere(job.pages[0], p);
}

TEST_F(Certificados, MonteivaRuvelCrossesOutAnEmptySealTimeAndPrintsATwoDigitYear)
{
    configura("ex_impressao_certificado_sanitario_monteiva_ruvel");
    cortes(1);
    auto j = janela();
    // Midnight again means no seal time, but this layout marks it with a row of X at column 49,
    // where the inedible Monteiva block leaves the place empty.
    j->VuvoduDateTimeEdit3->SetTime(QTime(0, 0));
    // A typed SIF wins over the company's, so the expected text further down is "SIF - 9999" and
    // not 1234.
    j->EdtSif->SetText(QStringLiteral("9999"));
    const textprint::Job& job = imprimeCertificado(*j);
    ASSERT_EQ(job.pages.size(), 1u);
    PaginaCertificado p(57);
    p.em(20, 8, "CORTE 01").em(20, 77, "         10,000").em(20, 100, "      1,00").em(20, 130, "CAIXA");
    // The body runs from row 20 to row 35. One item leaves 15 rows crossed out.
    for (int linha = 21; linha <= 35; ++linha)
        p.em(linha, 8, QString(120, u'x'));
    p.em(38, 30, "500").em(38, 60, "A").em(38, 77, "         10,000").em(38, 100, "      1,00").em(38, 130, "-18 GRAUS");
    p.em(40, 37, kEmbarque).em(40, 115, kRemetente);
    p.em(42, 37, "MONTEIVA").em(42, 115, kConsignatario);
    p.em(44, 40, "SIF - 9999").em(44, 115, kRemetente);
    p.em(46, 34, "CAMINHAO").em(46, 115, kDestino);
    p.em(48, 49, "XXXXXX").em(48, 115, "778899");
    p.em(50, 90, "02");
    p.em(53, 62, QStringLiteral("             CAMPO GRANDE - MS")).em(53, 101, diaHoje()).em(53, 117, mesHoje());
    // Passing false asks for the two-digit year; the other Monteiva blocks pass true.
    p.em(53, 150, anoHoje(false));
    confere(job.pages[0], p);
}

TEST_F(Certificados, MonteivaObservationTheBodyCannotHoldGoesOnAFurtherPageWithItsOwnBlock)
{
    cortes(17);
    auto j = janela();
    QString texto;
    // The text is 8 * 120 + 40 = 1000 characters, so it breaks into nine lines, each of a single
    // letter. A lost, repeated or swapped line shows at once.
    for (int i = 0; i < 8; ++i)
        texto += QString(120, QChar(u'A' + i));
    texto += QString(40, u'I');
    j->Memo1->SetText(texto);
    const textprint::Job& job = imprimeCertificado(*j);
    ASSERT_EQ(job.pages.size(), 2u);
    PaginaCertificado p1(57);
    for (int i = 0; i < 17; ++i)
        itemMonteivaComestivel(p1, 16 + i, corte(i + 1));
    // Seventeen items leave one free row, 33, and the first line of the observation takes it. The
    // other eight lines move to the next page.
    p1.em(33, 8, QString(120, u'A'));
    blocoMonteivaComestivel(p1, "        170,000", "     17,00");
    confere(job.pages[0], p1);
    PaginaCertificado p2(57);
    // The remaining lines restart at the top of the body: B on row 16, H on row 22 and the short
    // last line on row 23. No crossed-out rows are expected below them.
    for (int i = 1; i < 8; ++i)
        p2.em(15 + i, 8, QString(120, QChar(u'A' + i)));
    p2.em(23, 8, QString(40, u'I'));
    // The second page has no items of its own, so its totals are zero and the invoice's 170,000 is
    // not carried over. The rest of the block is printed again in full.
    blocoMonteivaComestivel(p2, "          0,000", "      0,00");
    confere(job.pages[1], p2);
}

// ---- Vorlena family ----

void itemVorlena(PaginaCertificado& p, int linha, const QString& descricao)
{
    // The Vorlena, Vorlena Norte and Ostrova pages share these columns and the first body row, 11,
    // so a change here moves the expected items of all three.
    p.em(linha, 9, descricao).em(linha, 76, "         10,000").em(linha, 97, "      1,00").em(linha, 110, "CAIXA");
}

void blocoVorlena(PaginaCertificado& p, const QString& peso, const QString& quantidade, const QString& remetente = kRemetente)
{
    p.em(24, 22, "500").em(24, 52, "A");
    // An empty weight leaves out the quantity too, whatever is passed for it. The Vorlena Norte
    // test uses this for a layout that prints no totals.
    if (!peso.isEmpty())
        p.em(24, 76, peso).em(24, 97, quantidade);
    p.em(24, 116, "-18 GRAUS");
    p.em(26, 86, remetente).em(27, 86, kConsignatario).em(28, 86, kRemetente);
    // Transport and plate are joined in one cell when both are filled in, unlike the Monteiva
    // block, which shows the transport alone.
    p.em(29, 29, "CAMINHAO - ABC1234").em(29, 86, kDestino);
    p.em(30, 30, "14:30:00").em(30, 86, "778899");
    p.em(31, 61, "02");
    // The date cells are expected in the normal font, whereas the rest of the block uses the
    // default one of em. The year has two digits here.
    p.normal(34, 76, diaHoje()).normal(34, 86, mesHoje()).normal(34, 126, anoHoje(false));
}

// Twelve items without observation: one page, on either database target.
class VorlenaDoze : public Certificados {
protected:
    // The body of the test is a method so that it can run against either database. It holds the
    // expected page once, and both runs must match it cell by cell.
    void confereDozeItens()
    {
        configura("ex_impressao_certificado_sanitario_vorlena");
        cortes(12);
        auto j = janela();
        const textprint::Job& job = imprimeCertificado(*j);
        // Twelve items fill rows 11 to 22, the entire body. The page count guards the border case:
        // a layout that turns the page as soon as the body is full would deliver an empty second
        // page.
        ASSERT_EQ(job.pages.size(), 1u);
        EXPECT_EQ(job.pages[0].lines, 44);
        EXPECT_EQ(job.pages[0].columns, 142);
        PaginaCertificado p(44);
        for (int i = 0; i < 12; ++i)
            itemVorlena(p, 11 + i, corte(i + 1));
        blocoVorlena(p, "        120,000", "     12,00");
        confere(job.pages[0], p);
    }
};

// This run uses the fixture's default database; CertificadosNoServidor repeats the same check on
// the shared server.
TEST_F(VorlenaDoze, VorlenaTwelveItemsWithoutObservationFitOnePage)
{
    confereDozeItens();
}

TEST_F(Certificados, VorlenaTwelveItemsWithObservationContinueOnAPageOfZeroTotals)
{
    configura("ex_impressao_certificado_sanitario_vorlena");
    cortes(12);
    auto j = janela();
    // With the body already full, even one line of observation needs a second page. The line break
    // at the end must add no line of its own.
    j->Memo1->SetText(QStringLiteral("MANTER CONGELADO\r\n"));
    const textprint::Job& job = imprimeCertificado(*j);
    ASSERT_EQ(job.pages.size(), 2u);
    PaginaCertificado p1(44);
    for (int i = 0; i < 12; ++i)
        itemVorlena(p1, 11 + i, corte(i + 1));
    blocoVorlena(p1, "        120,000", "     12,00");
    // The continuation mark goes on row 22, beside the twelfth item and to the right of its
    // columns, so it takes no body row.
    p1.em(22, 124, "CONTINUA...");
    confere(job.pages[0], p1);
    PaginaCertificado p2(44);
    // The observation starts on the first body row of the new page. The totals there are zero
    // because they count only the items printed on that page.
    p2.em(11, 9, "MANTER CONGELADO");
    blocoVorlena(p2, "          0,000", "      0,00");
    confere(job.pages[1], p2);
}

TEST_F(Certificados, VorlenaObservationOfTwoHundredFiftyThreeCharactersKeepsItsLastOne)
{
    configura("ex_impressao_certificado_sanitario_vorlena");
    cortes(2);
    auto j = janela();
    // The line width is 126, so 2 * 126 + 1 = 253 characters leave a single C for a third line.
    // Dividing the length by the width without rounding up would lose it.
    j->Memo1->SetText(QString(126, u'A') + QString(126, u'B') + QStringLiteral("C"));
    const textprint::Job& job = imprimeCertificado(*j);
    ASSERT_EQ(job.pages.size(), 1u);
    PaginaCertificado p(44);
    itemVorlena(p, 11, corte(1));
    itemVorlena(p, 12, corte(2));
    // A line of 73 asterisks in the normal font closes the item list on the row after the last
    // item, and the observation follows it. When the twelve items fill the body, there is no row
    // for this line and none is expected.
    p.em(13, 9, QString(73, u'*'), normal);
    p.em(14, 9, QString(126, u'A')).em(15, 9, QString(126, u'B')).em(16, 9, "C");
    blocoVorlena(p, "         20,000", "      2,00");
    confere(job.pages[0], p);
}

TEST_F(Certificados, VorlenaSenderCorvelinaPrintsTheHeadOfficeAndTheVorlenaShipper)
{
    configura("ex_impressao_certificado_sanitario_vorlena");
    // The invoice is issued by company 4, and the window is opened for that same company. The
    // sender printed is then not the company itself but its head office.
    nota(20, 700, 4, 2, "I", "");
    item(20, "BOV", QStringLiteral("CORTE 01"), 1, 10);
    auto j = janela(20, 4);
    const textprint::Job& job = imprimeCertificado(*j);
    ASSERT_EQ(job.pages.size(), 1u);
    // pageLines counts from zero while the page helpers count from one, so index 25 is row 26 and
    // mid(85) starts at column 86. These are the right-hand cells that blocoVorlena fills on rows
    // 26 to 29; the rest of the page is not compared here.
    const QStringList linhas = textprint::pageLines(job.pages[0]);
    EXPECT_EQ(linhas[25].mid(85).trimmed(), "VORLENA ALIMENTOS SA");
    EXPECT_EQ(linhas[26].mid(85).trimmed(), "ATACADO NORTE SA");
    EXPECT_EQ(linhas[27].mid(85).trimmed(), "FRIGORIFICO VORLENA LTDA");
    EXPECT_EQ(linhas[28].mid(85).trimmed(), "MANAUS - AM");
}

TEST_F(Certificados, VorlenaNortePrintsItsOwnSenderAndNoTotals)
{
    configura("ex_impressao_certificado_sanitario_vorlenanorte");
    cortes(1);
    auto j = janela();
    const textprint::Job& job = imprimeCertificado(*j);
    ASSERT_EQ(job.pages.size(), 1u);
    PaginaCertificado p(44);
    itemVorlena(p, 11, corte(1));
    // With one item the closing line falls on row 12, exactly as in the Vorlena layout.
    p.em(12, 9, QString(73, u'*'), normal);
    // The two empty strings leave the weight and quantity cells out of the expected page. The
    // sender is the layout's own text instead of the issuing company, while consignee and shipper
    // still come from the invoice.
    blocoVorlena(p, QString(), QString(), QStringLiteral("BERMUNO DISTRIBUIDORA LTDA"));
    confere(job.pages[0], p);
}

TEST_F(Certificados, OstrovaClosesThePageWithTheObservationBlockAndAlwaysPreviews)
{
    configura("ex_impressao_certificado_sanitario_ostrova");
    cortes(3);
    auto j = janela();
    j->Memo1->SetText(QString(100, u'O'));
    const textprint::Job& job = imprimeCertificado(*j);
    // The preview flag is read from the delivery's settings, as the page itself would look the
    // same with or without it.
    EXPECT_TRUE(captura.deliveries.back().settings.preview.Preview);
    ASSERT_EQ(job.pages.size(), 1u);
    PaginaCertificado p(44);
    for (int i = 0; i < 3; ++i)
        itemVorlena(p, 11 + i, corte(i + 1));
    // Three items end on row 13, and a full-width line of 126 asterisks closes the list on row 14,
    // where the Vorlena layout has 73 in the normal font.
    p.em(14, 9, QString(126, u'*'));
    // The label takes part in the width: 4 + 100 + 22 = 126. The observation is filled up with X
    // to the end of its line, and rows 16 to 22 are then filled completely, so no blank space is
    // left in the body.
    p.em(15, 9, QStringLiteral("Obs:") + QString(100, u'O') + QString(22, u'X'));
    for (int linha = 16; linha <= 22; ++linha)
        p.em(linha, 9, QString(126, u'X'));
    blocoVorlena(p, "         30,000", "      3,00");
    confere(job.pages[0], p);
}

// ---- Quelmar ----

TEST_F(Certificados, QuelmarEdibleWithoutCompanyDataPrintsTheEstablishmentAndTheRoadForAPlateOnly)
{
    configura("ex_impressao_certificado_sanitario_quelmar");
    cortes(2);
    auto j = janela();
    // With no transport typed, the layout falls back to road transport followed by the plate,
    // which gives "RODOVIARIO - ABC1234".
    j->edMeioTransporte->SetText(QString());
    const textprint::Job& job = imprimeCertificado(*j);
    ASSERT_EQ(job.pages.size(), 1u);
    EXPECT_EQ(job.pages[0].lines, 48);
    PaginaCertificado p(48);
    for (int i = 0; i < 2; ++i)
        p.em(15 + i, 4, corte(i + 1)).em(15 + i, 72, "         10,000").em(15 + i, 92, "      1,00").em(15 + i, 109, "CAIXA");
    // The edible body has ten rows, 15 to 24, so two items leave eight rows of asterisks.
    for (int linha = 17; linha <= 24; ++linha)
        p.em(linha, 4, QString(132, u'*'));
    // The quantity total has three decimals in a field of nine characters, "    2,000", although
    // the items above it show two. The totals therefore need their own strings here.
    p.em(25, 22, "500").em(25, 55, "A").em(25, 72, "         20,000").em(25, 92, "    2,000").em(25, 109, "-18 GRAUS");
    p.em(27, 33, kEmbarque).em(28, 33, "SERRA AZUL").em(29, 33, "ABATEDOURO SERRA AZUL- S.I.F 1234");
    p.em(30, 33, "RODOVIARIO - ABC1234");
    p.em(31, 33, "14:30:00").em(31, 89, "778899");
    p.em(27, 89, kRemetente).em(28, 89, kConsignatario).em(29, 89, kRemetente).em(30, 89, kDestino);
    p.em(33, 71, "02").em(35, 62, QStringLiteral("                 CAMPO GRANDE,"));
    p.normal(35, 94, diaHoje()).normal(35, 107, mesHoje()).normal(35, 130, anoHoje(false));
    confere(job.pages[0], p);
}

TEST_F(Certificados, QuelmarEdibleWithCompanyDataPrintsTheSifForABlankBrandAndTheRoadAlone)
{
    configura("ex_impressao_certificado_sanitario_quelmar");
    // Both updates come before the window and the print, so that the layout sees the company-data
    // flag and the empty brand from the start.
    db->Execute(QStringLiteral("UPDATE talvo_ven.parametros SET imprime_dados_certificado = 1 WHERE codigo_empresa = 1"));
    db->Execute(QStringLiteral("UPDATE talvo_mat.nota_saida SET marca = NULL WHERE sequencial_nota_saida = 10"));
    cortes(1);
    auto j = janela();
    j->edMeioTransporte->SetText(QString());
    // Clearing the plate as well leaves nothing to put after the road transport, so the dash must
    // disappear with it.
    j->edPlaca->SetText(QString());
    const textprint::Job& job = imprimeCertificado(*j);
    const QStringList linhas = textprint::pageLines(job.pages.at(0));
    // The slice covers columns 33 to 72, which keeps the right-hand column at 89 out of the
    // comparison. With no brand, the SIF number takes its place on row 28.
    EXPECT_EQ(linhas[27].mid(32, 40).trimmed(), "SIF 7305");
    EXPECT_EQ(linhas[28].mid(32, 40).trimmed(), "- S.I.F 1234");
    EXPECT_EQ(linhas[29].mid(32, 40).trimmed(), "RODOVIARIO");
}

TEST_F(Certificados, QuelmarInedibleObservationPageShowsItsOwnZeroTotals)
{
    configura("ex_impressao_certificado_sanitario_quelmar");
    // Twelve items fill the inedible body, rows 12 to 23, so the observation set below can only go
    // on a second page.
    for (int i = 1; i <= 12; ++i)
        item(10, "SEBO", QStringLiteral("SEBO %1").arg(i, 2, 10, QLatin1Char('0')), 1, 10);
    auto j = janela();
    // The line break inside the text must come out as one blank and the blanks at the end must
    // vanish; the expected line on the second page depends on both.
    j->Memo1->SetText(QStringLiteral("PRODUTO NAO\r\nCOMESTIVEL  "));
    const textprint::Job& job = imprimeCertificado(*j);
    ASSERT_EQ(job.pages.size(), 2u);
    // The inedible block puts weight, quantity and degrees four columns further right than the
    // edible one, and has no loading place, brand, establishment or transport on the left. Sharing
    // it between both pages leaves only the totals to vary.
    auto bloco = [](PaginaCertificado& p, const QString& peso, const QString& quantidade) {
        p.em(25, 22, "500").em(25, 55, "A").em(25, 76, peso).em(25, 96, quantidade).em(25, 113, "-18 GRAUS");
        p.em(31, 33, "14:30:00").em(31, 89, "778899");
        p.em(27, 89, kRemetente).em(28, 89, kConsignatario).em(29, 89, kRemetente).em(30, 89, kDestino);
        p.normal(35, 75, diaHoje()).normal(35, 103, mesHoje()).normal(35, 121, anoHoje(false));
    };
    PaginaCertificado p1(48);
    for (int i = 0; i < 12; ++i)
        p1.em(12 + i, 4, QStringLiteral("SEBO %1").arg(i + 1, 2, 10, QLatin1Char('0')))
            .em(12 + i, 76, "         10,000")
            .em(12 + i, 96, "      1,00")
            .em(12 + i, 113, "FARDO");
    bloco(p1, "        120,000", "   12,000");
    // The continuation mark stands on row 25 beside the totals, not in the body as in the Vorlena
    // layout.
    p1.em(25, 124, "CONTINUA...");
    confere(job.pages[0], p1);
    PaginaCertificado p2(48);
    const QString obs = QStringLiteral("OBS: PRODUTO NAO COMESTIVEL");
    // Label and text make 27 characters, so 105 asterisks fill the line up to 132. The remaining
    // body rows, 13 to 23, are asterisks from end to end.
    p2.em(12, 4, obs + QString(132 - obs.size(), u'*'));
    for (int linha = 13; linha <= 23; ++linha)
        p2.em(linha, 4, QString(132, u'*'));
    bloco(p2, "          0,000", "    0,000");
    confere(job.pages[1], p2);
}

// The item query and a layout on the shared server, where the SQL goes out in its dialect.
class CertificadosNoServidor : public VorlenaDoze {
protected:
    void SetUp() override
    {
        // Without a server the base set-up is skipped altogether, so the fixture's members are not
        // ready for use. A test of this class has to check for the server before it touches them.
        if (!pgTestAvailable())
            return;
        // The flag must be set before the base set-up runs, since that is where the database is
        // prepared.
        servidor = true;
        Certificados::SetUp();
    }
};

TEST_F(CertificadosNoServidor, VorlenaPrintsTheSamePageFromTheSharedServer)
{
    // This has to stay the first statement: when no server is available, the inherited check below
    // would work on a fixture that was never set up.
    TALVO_REQUIRE_PG_TEST();
    confereDozeItens();
}

// ---- lower blocks of the second set ----

class BlocosCertificado : public Certificados {
protected:
    // Prints one block over invoice 10's first item row with the given conditions.
    textprint::Page bloco(void (layouts::certificates::TF_Rel_Nota_Avulsa_Certificado_Inspecao::*rotina)(),
                          bool metodoC, bool dados, bool diversos, const QString& estabelecimento = QString())
    {
        // All the cases run one after another on the same database, so both settings are written
        // on each call, including the "off" values. Setting them only when true would let one case
        // leak into the next.
        db->Execute(QStringLiteral("UPDATE talvo.config_talvo SET calculo_faturamento = '%1'")
                        .arg(metodoC ? QStringLiteral("METODO_C") : QStringLiteral("METODO_A")));
        db->Execute(QStringLiteral("UPDATE talvo_ven.parametros SET imprime_dados_certificado = %1 WHERE codigo_empresa = 1")
                        .arg(dados ? 1 : 0));
        // The window is created after the two updates, so that it cannot hold settings from the
        // previous case.
        auto j = janela();
        j->edtEstabelecimentoOrigem->SetText(estabelecimento);
        j->Q_Relatorio->ParamByName(QStringLiteral("NOTA_SAIDA"))->SetAsFloat(10);
        // The block routine is called directly and not through a print button, so the test has to
        // do what the print would have done before it: open the query on the invoice and leave it
        // on its first row.
        j->Q_Relatorio->Open();
        // The totals are set by hand and deliberately differ from the single item's 10,000 and
        // 1,00. A block that read the item row instead of the totals would be caught.
        j->Total_Peso = 1234.5;
        j->Total_Quantidade = 12;
        j->Consignatario_Ini = kConsignatario;
        // The decision is set directly, without VerificaDiversos, so that each case can ask for
        // either outcome over the same invoice.
        j->ImprimeDiversos = diversos;
        // The page size has to be set before the job opens. 160 by 64 has room for the lowest and
        // widest cells expected, on row 51 and from column 151.
        j->RDprint1->TamanhoQteColunas = 160;
        j->RDprint1->TamanhoQteLinhas = 64;
        j->RDprint1->Abrir();
        ((*j).*rotina)();
        j->RDprint1->Fechar();
        // Closing the job delivers it, so the last delivery is the one just printed. The page is
        // returned by value and stays usable when later cases add deliveries.
        return captura.deliveries.back().job.pages.at(0);
    }
};

TEST_F(BlocosCertificado, EachBlockPlacesItsCellsByMethodCompanyDataAndVariousConsignees)
{
    using J = layouts::certificates::TF_Rel_Nota_Avulsa_Certificado_Inspecao;
    cortes(1);
    // 1234.5 is written with a point for thousands, a comma and three decimals, padded to 15
    // characters; the 12 packages are padded to 10.
    const QString peso = QStringLiteral("      1.234,500");
    const QString qtd = QStringLiteral("     12,00");
    const QString cidadeData = QStringLiteral("            CAMPO GRANDE,");
    const QString ano = anoHoje(true);
    // The three flags go to bloco in this order: calculation method C instead of A, company data
    // printed, and various consignees. An empty establishment leaves that field of the window
    // blank.
    struct Caso {
        const char* nome;
        void (J::*rotina)();
        bool c, d, v;
        QString estabelecimento;
        std::function<void(PaginaCertificado&)> celulas;
    };
    // The lambdas refer to the strings declared above by reference, so the list must not outlive
    // this function. Each one writes all the cells of its page, because the comparison covers the
    // whole page and not just what a flag adds.
    const std::vector<Caso> casos{
        {"sanitario A", &J::ImprimeTotaisCertificadoSanitario, false, false, false, {}, [&](PaginaCertificado& p) {
             p.em(23, 32, "500").em(23, 60, "A").em(23, 76, peso).em(23, 97, qtd).em(23, 113, "-18 GRAUS");
             p.em(27, 33, "RUDESSA").em(26, 95, kConsignatario).em(29, 35, "CAMINHAO").em(29, 96, kDestino);
             p.em(30, 47, "14:30:00").em(30, 100, "778899").em(31, 87, "02");
             p.normal(34, 94, diaHoje()).normal(34, 106, mesHoje()).normal(34, 135, ano);
         }},
        {"sanitario C D V", &J::ImprimeTotaisCertificadoSanitario, true, true, true, {}, [&](PaginaCertificado& p) {
             // Method C shifts the totals row to the left: the invoice number moves from column 32
             // to 24 and the weight from 76 to 66.
             p.em(23, 24, "500").em(23, 44, "A").em(23, 66, peso).em(23, 87, qtd).em(23, 103, "-18 GRAUS");
             p.em(26, 31, kEmbarque).em(26, 95, kRemetente).em(28, 97, kRemetente);
             // Printing company data adds cells of its own on row 26, besides those method C
             // already puts there at columns 31 and 95. It also puts "Rodoviário - " in front of
             // the transport.
             p.em(26, 37, kEmbarque).em(26, 103, kRemetente);
             // With various consignees the word DIVERSOS takes the place of both the consignee
             // here and the destination on row 29; the sender cells are not affected.
             p.em(27, 25, "RUDESSA").em(27, 89, "DIVERSOS");
             p.em(28, 47, "S.I.F. 5471").em(28, 103, kRemetente).em(29, 39, "Rodoviário - CAMINHAO");
             p.em(29, 96, "DIVERSOS");
             p.em(30, 38, "14:30:00").em(30, 89, "778899").em(31, 79, "02");
             p.normal(34, 87, diaHoje()).normal(34, 97, mesHoje()).normal(34, 122, ano);
         }},
        {"rudessa C", &J::ImprimeTotaisGuiaTransitoRudessa, true, false, false, {}, [&](PaginaCertificado& p) {
             p.em(23, 25, "500").em(23, 55, "A").em(23, 71, peso).em(23, 92, qtd).em(23, 107, "-18 GRAUS");
             p.em(24, 31, kEmbarque).em(24, 95, kRemetente).em(26, 97, kRemetente);
             // With no establishment typed and no company data, the name and SIF come from the
             // fixture's establishment.
             p.em(26, 41, "ABATEDOURO SERRA AZUL- S.I.F 1234");
             p.em(25, 28, "RUDESSA").em(25, 98, kConsignatario);
             p.em(27, 30, "CAMINHAO").em(27, 92, kDestino);
             p.em(28, 40, "14:30:00").em(28, 96, "778899").em(29, 80, "02");
             p.normal(32, 25, cidadeData).normal(32, 77, diaHoje()).normal(32, 95, mesHoje()).normal(32, 126, ano);
         }},
        {"rudessa A D V", &J::ImprimeTotaisGuiaTransitoRudessa, false, true, true, {}, [&](PaginaCertificado& p) {
             p.em(23, 32, "500").em(23, 60, "A").em(23, 76, peso).em(23, 97, qtd).em(23, 113, "-18 GRAUS");
             p.em(26, 37, kEmbarque).em(26, 103, kRemetente);
             p.em(27, 33, "RUDESSA").em(27, 103, "DIVERSOS");
             p.em(28, 47, "S.I.F. 5471").em(28, 103, kRemetente).em(29, 39, "Rodoviário - CAMINHAO");
             // The destination keeps row 27, column 92 under both methods, so under method A it
             // shares the row with the consignee at column 103, and DIVERSOS is expected twice.
             p.em(27, 92, "DIVERSOS");
             p.em(30, 47, "14:30:00").em(30, 100, "778899").em(31, 87, "02");
             p.normal(34, 94, diaHoje()).normal(34, 106, mesHoje()).normal(34, 135, ano);
         }},
        {"orvinha D", &J::ImprimeTotaisCertificadoSanitarioOrvinha, true, true, false, {}, [&](PaginaCertificado& p) {
             // The Orvinha blocks print the number, series and degrees but neither weight nor
             // quantity, although bloco sets both totals.
             p.em(38, 25, "500").em(38, 83, "A").em(38, 135, "-18 GRAUS");
             p.em(41, 34, kEmbarque).em(41, 101, kRemetente).em(42, 103, kConsignatario);
             p.em(43, 41, "S.I.F. 4682").em(43, 41, kRemetente).em(43, 100, kRemetente);
             p.em(44, 33, "Rodoviário - CAMINHAO").em(44, 98, kDestino);
             p.em(45, 48, "14:30:00").em(46, 30, "778899").em(47, 99, "02");
             p.normal(51, 68, cidadeData).normal(51, 114, diaHoje()).normal(51, 125, mesHoje()).normal(51, 151, ano);
         }},
        {"orvinha guia V", &J::ImprimeTotaisGuiaTransitoOrvinha, false, false, true, {}, [&](PaginaCertificado& p) {
             // The guide uses the same rows and columns as the Orvinha certificate; what differs
             // is the establishment's full name on row 43 and the plain transport, as company data
             // is off.
             p.em(38, 25, "500").em(38, 83, "A").em(38, 135, "-18 GRAUS");
             p.em(41, 34, kEmbarque).em(41, 101, kRemetente).em(42, 103, "DIVERSOS");
             p.em(43, 41, "ABATEDOURO SERRA AZUL- S.I.F 1234").em(43, 100, kRemetente);
             p.em(44, 33, "CAMINHAO").em(44, 98, "DIVERSOS");
             p.em(45, 48, "14:30:00").em(46, 30, "778899").em(47, 99, "02");
             p.normal(51, 68, cidadeData).normal(51, 114, diaHoje()).normal(51, 125, mesHoje()).normal(51, 151, ano);
         }},
        {"bruvena typed establishment", &J::ImprimeTotaisGuiaTransitoBruvena, true, false, false,
         QStringLiteral("SALA DE CORTES 2"), [&](PaginaCertificado& p) {
             p.em(24, 25, "500").em(24, 55, "A").em(24, 71, peso).em(24, 89, qtd).em(24, 107, "-18 GRAUS");
             p.em(27, 28, kEmbarque).em(27, 88, kRemetente).em(29, 90, kRemetente);
             // The text typed in the window replaces the establishment's name and SIF, which the
             // next case shows at the same place when nothing is typed.
             p.em(29, 36, "SALA DE CORTES 2");
             p.em(28, 26, "BRUVENA - S.I.F.: 6193").em(28, 90, kConsignatario);
             p.em(30, 27, "CAMINHAO").em(30, 87, kDestino);
             p.em(31, 38, "14:30:00").em(31, 89, "778899").em(32, 78, "02");
             // the invoice's issue date, not today
             p.normal(35, 28, cidadeData).normal(35, 73, "10").normal(35, 96, QStringLiteral("Março")).normal(35, 121, "2025");
         }},
        {"bruvena D V", &J::ImprimeTotaisGuiaTransitoBruvena, false, true, true, {}, [&](PaginaCertificado& p) {
             // The totals row has the same columns as in the method C case above, so the method
             // does not move the Bruvena block.
             p.em(24, 25, "500").em(24, 55, "A").em(24, 71, peso).em(24, 89, qtd).em(24, 107, "-18 GRAUS");
             p.em(27, 28, kEmbarque).em(27, 88, kRemetente).em(29, 90, kRemetente);
             p.em(29, 36, "ABATEDOURO SERRA AZUL- S.I.F 1234");
             p.em(29, 37, kEmbarque).em(29, 103, kRemetente);
             p.em(28, 26, "BRUVENA - S.I.F.: 6193").em(28, 90, "DIVERSOS");
             p.em(29, 47, "S.I.F. 6193").em(29, 103, kRemetente).em(30, 39, "Rodoviário - CAMINHAO");
             p.em(30, 87, "DIVERSOS");
             p.em(31, 38, "14:30:00").em(31, 89, "778899").em(32, 78, "02");
             p.normal(35, 28, cidadeData).normal(35, 73, "10").normal(35, 96, QStringLiteral("Março")).normal(35, 121, "2025");
         }},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        // The expected page has 64 rows to match the page length that bloco sets; the two have to
        // change together.
        PaginaCertificado p(64);
        caso.celulas(p);
        confere(bloco(caso.rotina, caso.c, caso.d, caso.v, caso.estabelecimento), p);
    }
}

} // namespace
} // namespace talvo::test
