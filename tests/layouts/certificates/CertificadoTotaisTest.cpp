// The small certificates and guides on the print window's data blocks (Ormelo, Orvinha,
// Bruvena, Rudessa) and the Rudessa_Peravel guide with its own, printed through the
// print-parameter window and compared with golden pages written from the forms' cells.

#include "tests/layouts/certificates/FixtureCertificado.h"
#include "tests/layouts/certificates/PaginaCertificado.h"

#include "platform/db/Query.h"

namespace talvo::test {
namespace {

// Checks certificates and guides whose data block, in some forms, changes with the billing method
// or the company-data setting. Each bloco function writes one form's expected block, and itens()
// the rows above it. A test combines them into a PaginaCertificado and compares it with the page
// captured from the window. Totais adds the switch of the billing method and the guide's way of
// printing, and TotaisNoServidor runs the Ormelo check again on the shared server.
const QString kRemetente = QStringLiteral("FRIGORIFICO SERRA AZUL LTDA");
const QString kConsignatario = QStringLiteral("MERCADO CENTRAL LTDA");
const QString kEmbarque = QStringLiteral("CAMPO GRANDE - MS");
const QString kDestino = QStringLiteral("SAO PAULO - SP");
const QString kOrigem = QStringLiteral("ABATEDOURO SERRA AZUL- S.I.F 1234");
// The blanks are part of the text, so the name itself appears well to the right of the cell's
// column.
const QString kCidade = QStringLiteral("            CAMPO GRANDE,");
const QString kPeso10 = QStringLiteral("         10,000");
const QString kQtd1 = QStringLiteral("      1,00");

// The number is padded to two digits, so sorting by description also gives the item order up to
// 99.
QString corte(int i)
{
    return QStringLiteral("CORTE %1").arg(i, 2, 10, QLatin1Char('0'));
}

QString estrelas(int n)
{
    return QString(n, u'*');
}

// Ten per item, right-aligned in fifteen characters: three items give "30,000" after nine blanks.
QString peso(int itens)
{
    return QStringLiteral("%1,000").arg(itens * 10).rightJustified(15, u' ');
}

// Right-aligned in ten characters: three items give "3,00" after six blanks. Certificates and
// guides share this format here.
QString quantidade(int itens)
{
    return QStringLiteral("%1,00").arg(itens).rightJustified(10, u' ');
}

// Start columns of the four cells of an item row, counted from 1.
struct Colunas {
    int descricao, peso, quantidade, natureza;
};

// Items de to ate go in consecutive rows from primeira, both ends included; items 1 to 10 from row
// 12 end in row 21.
void itens(PaginaCertificado& p, int primeira, Colunas c, int de, int ate)
{
    for (int i = de; i <= ate; ++i) {
        const int linha = primeira + i - de;
        p.em(linha, c.descricao, corte(i)).em(linha, c.peso, kPeso10).em(linha, c.quantidade, kQtd1);
        p.em(linha, c.natureza, QStringLiteral("CAIXA"));
    }
}

// ---- the window's blocks, as each member's pages show them ----

void blocoOrmelo(PaginaCertificado& p, bool metodoC, int n)
{
    // METODO_C prints a fuller block: the boarding place in row 26 and the sender's name in rows
    // 26 and 28 appear only here.
    if (metodoC) {
        p.em(23, 24, "500").em(23, 44, "A").em(23, 66, peso(n)).em(23, 87, quantidade(n)).em(23, 103, "-18 GRAUS");
        p.em(26, 31, kEmbarque).em(26, 95, kRemetente).em(28, 97, kRemetente);
        p.em(27, 25, "RUDESSA").em(27, 99, kConsignatario).em(29, 28, "CAMINHAO").em(29, 92, kDestino);
        p.em(30, 38, "14:30:00").em(30, 89, "778899").em(31, 79, "02");
        p.normal(34, 87, diaHoje()).normal(34, 97, mesHoje()).normal(34, 122, anoHoje(true));
    } else {
        // The other layout leaves out boarding place and sender, and puts the consignee one row
        // above the brand.
        p.em(23, 32, "500").em(23, 60, "A").em(23, 76, peso(n)).em(23, 97, quantidade(n)).em(23, 113, "-18 GRAUS");
        p.em(27, 33, "RUDESSA").em(26, 95, kConsignatario).em(29, 35, "CAMINHAO").em(29, 96, kDestino);
        p.em(30, 47, "14:30:00").em(30, 100, "778899").em(31, 87, "02");
        p.normal(34, 94, diaHoje()).normal(34, 106, mesHoje()).normal(34, 135, anoHoje(true));
    }
}

// Takes the same parameters as blocoOrmelo(), so a test table can hold either one as a function
// pointer. METODO_C adds boarding place, sender, origin and city.
void blocoRudessa(PaginaCertificado& p, bool metodoC, int n)
{
    if (metodoC) {
        p.em(23, 25, "500").em(23, 55, "A").em(23, 71, peso(n)).em(23, 92, quantidade(n)).em(23, 107, "-18 GRAUS");
        p.em(24, 31, kEmbarque).em(24, 95, kRemetente).em(26, 97, kRemetente).em(26, 41, kOrigem);
        p.em(25, 28, "RUDESSA").em(25, 98, kConsignatario).em(27, 30, "CAMINHAO").em(27, 92, kDestino);
        p.em(28, 40, "14:30:00").em(28, 96, "778899").em(29, 80, "02");
        p.normal(32, 25, kCidade).normal(32, 77, diaHoje()).normal(32, 95, mesHoje()).normal(32, 126, anoHoje(true));
    } else {
        // Close to the matching Ormelo layout, but not equal: the consignee is at row 27, column
        // 103 and the transport in row 28. Merging the two would break one of them.
        p.em(23, 32, "500").em(23, 60, "A").em(23, 76, peso(n)).em(23, 97, quantidade(n)).em(23, 113, "-18 GRAUS");
        p.em(27, 33, "RUDESSA").em(27, 103, kConsignatario).em(28, 35, "CAMINHAO").em(29, 96, kDestino);
        p.em(30, 47, "14:30:00").em(30, 100, "778899").em(31, 87, "02");
        p.normal(34, 94, diaHoje()).normal(34, 106, mesHoje()).normal(34, 135, anoHoje(true));
    }
}

// Has no parameter for the billing method because the form prints the same under both. The brand
// cell carries an inspection number after the name.
void blocoBruvena(PaginaCertificado& p, int n)
{
    p.em(24, 25, "500").em(24, 55, "A").em(24, 71, peso(n)).em(24, 89, quantidade(n)).em(24, 107, "-18 GRAUS");
    p.em(27, 28, kEmbarque).em(27, 88, kRemetente).em(29, 90, kRemetente).em(29, 36, kOrigem);
    p.em(28, 26, "BRUVENA - S.I.F.: 6193").em(28, 90, kConsignatario);
    p.em(30, 27, "CAMINHAO").em(30, 87, kDestino).em(31, 38, "14:30:00").em(31, 89, "778899").em(32, 78, "02");
    // the invoice's issue date
    p.normal(35, 28, kCidade).normal(35, 73, "10").normal(35, 96, QStringLiteral("Março")).normal(35, 121, "2025");
}

// Takes no item count, since this block shows neither weight nor quantity; the same block
// therefore fits item pages and observation pages.
void blocoOrvinha(PaginaCertificado& p)
{
    p.em(38, 25, "500").em(38, 83, "A").em(38, 135, "-18 GRAUS");
    p.em(41, 34, kEmbarque).em(41, 101, kRemetente).em(42, 103, kConsignatario);
    p.em(43, 41, kOrigem).em(43, 100, kRemetente).em(44, 33, "CAMINHAO").em(44, 98, kDestino);
    p.em(45, 48, "14:30:00").em(46, 30, "778899").em(47, 99, "02");
    p.normal(51, 68, kCidade).normal(51, 114, diaHoje()).normal(51, 125, mesHoje()).normal(51, 151, anoHoje(true));
}

// What may vary in the block: whether the company's data is printed, and the consignee and
// destination, which become DIVERSOS when there are several.
struct Peravel {
    bool dados = false;
    QString consignatario = kConsignatario, destino = kDestino;
};

void blocoPeravel(PaginaCertificado& p, int n, const Peravel& v)
{
    p.em(24, 20, "500").em(24, 50, "A").em(24, 68, peso(n)).em(24, 91, quantidade(n)).em(24, 107, "-18 GRAUS");
    p.em(26, 21, kEmbarque).em(26, 84, kRemetente).em(28, 84, kRemetente).em(28, 22, kOrigem);
    // With the company's data on, three texts meet in row 28: the origin in columns 22 to 54, the
    // boarding place in 32 to 48 and the name below in 22 to 56.
    if (v.dados)
        p.em(28, 32, kEmbarque);
    p.em(27, 20, "RUDESSA").em(27, 85, v.consignatario);
    if (v.dados)
        p.em(28, 22, QStringLiteral("FRIGORIFICO SERRA AZUL LTDA - UNIDA")); // 35 characters of the name
    // The company's data also changes the transport: the plate appears after "Rodoviário", where
    // otherwise the means of transport stands alone.
    p.em(29, 21, v.dados ? QStringLiteral("Rodoviário - ABC1234") : QStringLiteral("CAMINHAO"));
    p.em(29, 82, v.destino).em(30, 31, "14:30:00").em(30, 82, "778899").em(31, 55, "02");
    p.normal(34, 20, kCidade).normal(34, 70, diaHoje()).normal(34, 90, mesHoje()).normal(34, 115, anoHoje(false));
}

class Totais : public Certificados {
protected:
    // METODO_A stands for any value other than METODO_C. The update has no WHERE, so it covers
    // every row of the table. Call it before printing.
    void metodo(bool c)
    {
        db->Execute(QStringLiteral("UPDATE talvo.config_talvo SET calculo_faturamento = '%1'")
                        .arg(c ? QStringLiteral("METODO_C") : QStringLiteral("METODO_A")));
    }

    // Selects the guide with index 0 and requires a print without refusal and exactly one
    // delivery. The reference stays valid only until captura.deliveries is cleared or grows, so
    // loops clear it before each print and fetch the job again.
    const textprint::Job& imprimeGuia(layouts::certificates::TF_Rel_Nota_Avulsa_Certificado_Inspecao& j)
    {
        j.rgTipoDocumento->SetItemIndex(0);
        EXPECT_FALSE(clica(j.B_Imprime));
        EXPECT_EQ(captura.deliveries.size(), 1u);
        return captura.deliveries.back().job;
    }

    // Kept in the fixture so that the local database and the shared server are held to the same
    // two pages. It never calls metodo() and expects the layout used outside METODO_C.
    void confereOrmeloDuasPaginas()
    {
        configura("ex_impressao_certificado_sanitario_ormelo");
        cortes(10);
        auto j = janela();
        // A slice holds 126 characters, so these 200 give one row of A and one of 74 B.
        const QString obs = QString(126, u'A') + QString(74, u'B');
        j->Memo1->SetText(obs);
        const textprint::Job& job = imprimeCertificado(*j);
        ASSERT_EQ(job.pages.size(), 2u);
        EXPECT_EQ(job.pages[0].lines, 44);
        PaginaCertificado p1(44);
        itens(p1, 12, {15, 76, 97, 113}, 1, 10);
        blocoOrmelo(p1, false, 10);
        // The mark goes in the last item row, 12 + 10 - 1 = 21.
        p1.em(21, 125, "CONTINUA...");
        confere(job.pages[0], p1);
        PaginaCertificado p2(44);
        // The observation starts in the first row of the new page, with no line of stars above it.
        p2.em(12, 15, QString(126, u'A')).em(13, 15, QString(74, u'B'));
        // The second page carries no items but repeats the totals of all ten.
        blocoOrmelo(p2, false, 10);
        confere(job.pages[1], p2);
    }
};

TEST_F(Totais, OrmeloTenItemsAndAnObservationCloseThePageAndStartTheNextWithoutSeparator)
{
    confereOrmeloDuasPaginas();
}

// The counterpart of the test above: the same full page without an observation must not open a
// second page or print CONTINUA...
TEST_F(Totais, OrmeloTenItemsWithoutObservationPrintOnePageAndOneBlock)
{
    configura("ex_impressao_certificado_sanitario_ormelo");
    cortes(10);
    auto j = janela();
    const textprint::Job& job = imprimeCertificado(*j);
    ASSERT_EQ(job.pages.size(), 1u);
    PaginaCertificado p(44);
    itens(p, 12, {15, 76, 97, 113}, 1, 10);
    blocoOrmelo(p, false, 10);
    confere(job.pages[0], p);
}

// The method moves the first item row, the columns and the block, so each case carries its own
// set.
TEST_F(Totais, OrmeloAndRudessaFollowTheBillingMethod)
{
    cortes(3);
    struct Caso {
        const char* nome;
        bool metodoC;
        int inicio, colunas;
        Colunas c;
        // Called with the page, the method flag and the item count.
        void (*bloco)(PaginaCertificado&, bool, int);
    } casos[] = {
        {"ex_impressao_certificado_sanitario_ormelo", true, 13, 142, {5, 66, 87, 103}, blocoOrmelo},
        {"ex_impressao_certificado_sanitario_ormelo", false, 12, 142, {15, 76, 97, 113}, blocoOrmelo},
        {"ex_impressaoGuiaTransitoRudessa", true, 11, 136, {10, 71, 92, 108}, blocoRudessa},
        // the other method's observation runs to column 140
        {"ex_impressaoGuiaTransitoRudessa", false, 12, 140, {15, 76, 97, 113}, blocoRudessa},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.nome) + (c.metodoC ? " METODO_C" : " other"));
        captura.deliveries.clear();
        metodo(c.metodoC);
        const bool guia = QString::fromLatin1(c.nome).contains(QLatin1String("Guia"));
        configura(guia ? nullptr : c.nome, guia ? c.nome : nullptr);
        auto j = janela();
        // Exactly one slice, so a single observation row is expected.
        j->Memo1->SetText(QString(126, u'R'));
        const textprint::Job& job = guia ? imprimeGuia(*j) : imprimeCertificado(*j);
        ASSERT_EQ(job.pages.size(), 1u);
        EXPECT_EQ(job.pages[0].columns, c.colunas);
        PaginaCertificado p(44);
        itens(p, c.inicio, c.c, 1, 3);
        // Three items end at inicio + 2. The separator of 70 stars follows in the normal font, and
        // the observation in the row below it.
        p.normal(c.inicio + 3, c.c.descricao, estrelas(70));
        p.em(c.inicio + 4, c.c.descricao, QString(126, u'R'));
        c.bloco(p, c.metodoC, 3);
        confere(job.pages[0], p);
    }
}

// Runs both methods against one and the same expected page, so a difference between them fails.
TEST_F(Totais, BruvenaPrintsTheSameUnderBothMethodsWithTheIssueDate)
{
    configura(nullptr, "ex_impressao_guia_transito_bruvena");
    cortes(3);
    for (bool c : {true, false}) {
        SCOPED_TRACE(c);
        captura.deliveries.clear();
        metodo(c);
        auto j = janela();
        // This form's slices hold 119 characters, so the 120th, Z, goes to a second row.
        j->Memo1->SetText(QString(119, u'A') + QStringLiteral("Z"));
        const textprint::Job& job = imprimeGuia(*j);
        ASSERT_EQ(job.pages.size(), 1u);
        EXPECT_EQ(job.pages[0].lines, 51);
        EXPECT_EQ(job.pages[0].columns, 136);
        PaginaCertificado p(51);
        itens(p, 14, {5, 70, 86, 110}, 1, 3);
        p.normal(17, 5, estrelas(74));
        p.em(18, 12, QString(119, u'A')).em(19, 12, "Z");
        blocoBruvena(p, 3);
        confere(job.pages[0], p);
    }
}

// Eight items, the separator and one slice use up rows 14 to 23; the second slice needs another
// page.
TEST_F(Totais, BruvenaChangesPageBetweenSlicesWithItsOwnContinueColumns)
{
    configura(nullptr, "ex_impressao_guia_transito_bruvena");
    cortes(8);
    auto j = janela();
    j->Memo1->SetText(QString(119, u'A') + QString(81, u'B'));
    const textprint::Job& job = imprimeGuia(*j);
    ASSERT_EQ(job.pages.size(), 2u);
    PaginaCertificado p1(51);
    itens(p1, 14, {5, 70, 86, 110}, 1, 8);
    p1.normal(22, 5, estrelas(74)).em(23, 12, QString(119, u'A'));
    blocoBruvena(p1, 8);
    // Row 21 is the last item row, although the separator and the first slice stand below it.
    p1.em(21, 87, "CONTINUA...");
    confere(job.pages[0], p1);
    PaginaCertificado p2(51);
    p2.em(14, 12, QString(81, u'B'));
    blocoBruvena(p2, 8);
    confere(job.pages[1], p2);

    // a page the separator fills changes before the first slice, a page the items fill
    // before the separator
    struct Caso {
        // The row is always the last item's, 14 + 9 - 1 = 22 and 14 + 10 - 1 = 23. The column
        // tells which step closed the page: 97 before the first slice, 60 before the separator.
        int itens, linha, coluna;
    } casos[] = {{9, 22, 97}, {10, 23, 60}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.itens);
        captura.deliveries.clear();
        // Adds one item to those already there, eight becoming nine and then ten. The cases
        // therefore build on each other and must run in this order.
        item(10, "BOV", corte(c.itens), 1, 10);
        auto k = janela();
        k->Memo1->SetText(QStringLiteral("LOTE 7"));
        const textprint::Job& outro = imprimeGuia(*k);
        ASSERT_EQ(outro.pages.size(), 2u);
        const QStringList linhas = textprint::pageLines(outro.pages[0]);
        EXPECT_EQ(linhas[c.linha - 1].mid(c.coluna - 1, 11), QStringLiteral("CONTINUA..."));
        // Index 13 is row 14, the first of the item area, and mid(11) starts at column 12. In both
        // cases the text opens the new page with no separator before it.
        EXPECT_EQ(textprint::pageLines(outro.pages[1])[13].mid(11).trimmed(), QStringLiteral("LOTE 7"));
    }
}

// The memo is cut purely by length, at 126 and 252 characters, without regard to words.
TEST_F(Totais, ThreeSliceObservationsAreCutByLengthAndTheirLineBreaksBecomeBlanks)
{
    configura(nullptr, "ex_impressaoGuiaTransitoRudessa");
    // Fixes the layout for the row numbers below: items in rows 12 to 14, separator in row 15,
    // observation from row 16 at column 15.
    metodo(false);
    cortes(3);
    const QString a(126, u'A'), b(126, u'B'), c(126, u'C');
    struct Caso {
        const char* nome;
        // A single character counts as no observation and prints nothing. In the last case 125 A
        // and a break counted as two make 127, so the first slice ends in one blank and the second
        // begins with the other, before the B.
        QString memo;
        QStringList linhas; // rows 16 to 19 from column 15
    } casos[] = {
        {"one character", QStringLiteral("X"), {QString(), QString(), QString(), QString()}},
        {"one slice", a, {a, QString(), QString(), QString()}},
        {"two slices", a + QStringLiteral("B"), {a, QStringLiteral("B"), QString(), QString()}},
        // the third slice starts right after the second: the 253rd character is kept
        {"third of one", a + b + QStringLiteral("C"), {a, b, QStringLiteral("C"), QString()}},
        {"no fourth slice", a + b + c + QStringLiteral("DD"), {a, b, c, QString()}},
        // a line break counts two characters and prints two blanks
        {"line breaks", QStringLiteral("  LOTE 7\nVALIDADE 90 DIAS\n"), {QStringLiteral("LOTE 7  VALIDADE 90 DIAS"),
                                                                          QString(), QString(), QString()}},
        {"break across the slices", QString(125, u'A') + QStringLiteral("\nB"), {QString(125, u'A'), QStringLiteral("B"),
                                                                                QString(), QString()}},
    };
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.nome);
        captura.deliveries.clear();
        auto j = janela();
        j->Memo1->SetText(k.memo);
        const textprint::Job& job = imprimeGuia(*j);
        ASSERT_EQ(job.pages.size(), 1u);
        const QStringList linhas = textprint::pageLines(job.pages[0]);
        // the separator under the items in any case
        EXPECT_EQ(linhas[14].mid(14), estrelas(70));
        // The fourth row is read as well, which proves that text beyond 378 characters is dropped
        // and not carried on.
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(linhas[15 + i].mid(14).trimmed(), k.linhas[i]) << "row " << 16 + i;
    }
}

// The 22 items fill rows 15 to 36. A memo of blanks and line breaks has nothing to show, but still
// leads to a second page filled with 150 stars per row.
TEST_F(Totais, OrvinhaGuideWithTwentyTwoItemsAndBlankLinesGetsAPageOfStars)
{
    configura(nullptr, "ex_impressao_guia_transito_orvinha");
    cortes(22);
    auto j = janela();
    j->Memo1->SetText(QStringLiteral(" \r\n\r\n"));
    const textprint::Job& job = imprimeGuia(*j);
    ASSERT_EQ(job.pages.size(), 2u);
    EXPECT_EQ(job.pages[0].lines, 64);
    EXPECT_EQ(job.pages[0].columns, 160);
    PaginaCertificado p1(64);
    itens(p1, 15, {7, 93, 113, 130}, 1, 22);
    blocoOrvinha(p1);
    // Row 36 is the last item row; the certificate of the same name prints no such mark.
    p1.em(36, 120, "CONTINUA...");
    confere(job.pages[0], p1);
    PaginaCertificado p2(64);
    for (int linha = 15; linha <= 36; ++linha)
        p2.em(linha, 7, estrelas(150));
    blocoOrvinha(p2);
    confere(job.pages[1], p2);
    // Equals 22 items of 10: the page of stars neither adds to the total nor resets it.
    EXPECT_EQ(j->Total_Peso, 220);
}

// Same item area and block as the guide, but the full page ends without CONTINUA...
TEST_F(Totais, OrvinhaCertificateClosesAFullPageWithoutContinueAndJoinsTheLines)
{
    configura("ex_impressao_certificado_sanitario_orvinha");
    cortes(22);
    auto j = janela();
    j->Memo1->SetText(QStringLiteral("LOTE 7\r\n\r\nVALIDADE 90 DIAS"));
    const textprint::Job& job = imprimeCertificado(*j);
    ASSERT_EQ(job.pages.size(), 2u);
    PaginaCertificado p1(64);
    itens(p1, 15, {7, 93, 113, 130}, 1, 22);
    blocoOrvinha(p1);
    confere(job.pages[0], p1);
    PaginaCertificado p2(64);
    const QString obs = QStringLiteral("OBS: LOTE 7  VALIDADE 90 DIAS");
    // The joined text has 29 characters, so 121 stars fill it up to 150. The empty line in the
    // memo leaves two blanks between the texts.
    p2.em(15, 7, obs + estrelas(150 - int(obs.size())));
    for (int linha = 16; linha <= 36; ++linha)
        p2.em(linha, 7, estrelas(150));
    blocoOrvinha(p2);
    confere(job.pages[1], p2);
}

// The same items and observation are printed with the setting on and then off; only the block may
// differ.
TEST_F(Totais, RudessaPeravelDataBlockWithAndWithoutTheCompanysData)
{
    configura(nullptr, "ex_impressao_guia_transito_rudessa_peravel");
    cortes(3);
    for (int idc : {1, 0}) {
        SCOPED_TRACE(idc);
        captura.deliveries.clear();
        db->Execute(QStringLiteral("UPDATE talvo_ven.parametros SET imprime_dados_certificado = %1 WHERE codigo_empresa = 1")
                        .arg(idc));
        auto j = janela();
        j->Memo1->SetText(QStringLiteral("LOTE 7"));
        const textprint::Job& job = imprimeGuia(*j);
        ASSERT_EQ(job.pages.size(), 1u);
        EXPECT_EQ(job.pages[0].lines, 48);
        EXPECT_EQ(job.pages[0].columns, 136);
        PaginaCertificado p(48);
        itens(p, 11, {2, 68, 92, 108}, 1, 3);
        // The separator starts at column 3 and the observation at column 10, neither of them under
        // the items' column 2.
        p.normal(14, 3, estrelas(70)).em(15, 10, "LOTE 7");
        Peravel v;
        v.dados = idc == 1;
        blocoPeravel(p, 3, v);
        confere(job.pages[0], p);
    }
}

// Here the query returns real names that differ between rows, and the form itself has to notice it
// and print DIVERSOS.
TEST_F(Totais, SeveralConsigneesFoundAtTheFirstItemPrintDiversosInTheBlocks)
{
    configura(nullptr, "ex_impressao_guia_transito_rudessa_peravel");
    cortes(2);
    auto j = janela();
    // the second row names another consignee and destination
    const QString sql = j->Q_Relatorio->SQL().Text();
    // The outer query keeps the column names the form reads. The ORDER BY puts CORTE 01 first, so
    // the differing names come only with the second row, after the first item has been read.
    j->Q_Relatorio->SQL().SetText(
        QStringLiteral("SELECT Z.DESCRICAO, Z.PESO, Z.QUANTIDADE, Z.NATUREZA_VOLUME, Z.NOTAS, Z.PONTO_EMBARQUE, "
                       "Z.CIDADE, Z.REMETENTE, Z.EMBARCADOR, Z.MARCA, Z.SIF, Z.ESTABELECIMENTO_ORIGEM, "
                       "DECODE(Z.DESCRICAO, 'CORTE 01', Z.CONSIGNATARIO, 'ATACADO NORTE SA') CONSIGNATARIO, "
                       "DECODE(Z.DESCRICAO, 'CORTE 01', Z.DESTINO, 'MANAUS - AM') DESTINO FROM ( ")
        + sql + QStringLiteral(" ) Z ORDER BY Z.DESCRICAO"));
    const textprint::Job& job = imprimeGuia(*j);
    ASSERT_EQ(job.pages.size(), 1u);
    // The flag on the window must be set as well, not just the printed text.
    EXPECT_TRUE(j->ImprimeDiversos);
    PaginaCertificado p(48);
    itens(p, 11, {2, 68, 92, 108}, 1, 2);
    p.normal(13, 3, estrelas(70));
    Peravel v;
    v.consignatario = v.destino = QStringLiteral("DIVERSOS");
    blocoPeravel(p, 2, v);
    confere(job.pages[0], p);
}

// The billing method and the window's block on the shared server, where the SQL goes out
// in its dialect.
class TotaisNoServidor : public Totais {
protected:
    // Without a test server it returns before the common set-up, so nothing tries to connect.
    // Otherwise servidor has to be set before Certificados::SetUp() runs, because the base set-up
    // is what prepares the database.
    void SetUp() override
    {
        if (!pgTestAvailable())
            return;
        servidor = true;
        Certificados::SetUp();
    }
};

TEST_F(TotaisNoServidor, OrmeloPrintsTheSamePagesFromTheSharedServer)
{
    // Must come first: when no server is available the set-up above was left out, and there is no
    // prepared database to print from.
    TALVO_REQUIRE_PG_TEST();
    confereOrmeloDuasPaginas();
}

} // namespace
} // namespace talvo::test
