// The small certificates and guides with a data block of their own (Quelmar guide,
// Tambora, Pendrix and Lunardo certificates and guides), printed through the
// print-parameter window and compared with golden pages written from the forms' cells.

#include "tests/layouts/certificates/FixtureCertificado.h"
#include "tests/layouts/certificates/PaginaCertificado.h"

#include "platform/db/Query.h"

#include <array>

namespace talvo::test {
namespace {

// Prints small sanitary certificates and transit guides through the print-parameter window and
// compares each captured job, page by page, with a page built by hand. A test names the form with
// configura(), fills the invoice, opens the window with janela(), may set an observation in Memo1,
// and then clicks print. The expected page is put together from itens() for the item rows,
// linhaObs() and linhasEstrelas() for the observation area, and Dados with a Posicoes table for
// the data block below. The captured jobs sit in captura.deliveries, which must be emptied before
// a test prints again.
const QString kRemetente = QStringLiteral("FRIGORIFICO SERRA AZUL LTDA");
const QString kConsignatario = QStringLiteral("MERCADO CENTRAL LTDA");
const QString kDestino = QStringLiteral("SAO PAULO - SP");
// Fifteen characters wide, and kQtd1 ten, the same widths pesoTotal() and quantidadeGuia() pad to.
// The leading blanks belong to the cell, so the column given in the tables is that of the first
// blank and not of the first digit.
const QString kPeso10 = QStringLiteral("         10,000");
const QString kQtd1 = QStringLiteral("      1,00");

// Pads the number with zeros to two digits, so 1 gives "CORTE 01" and 17 gives "CORTE 17".
QString corte(int i)
{
    return QStringLiteral("CORTE %1").arg(i, 2, 10, QLatin1Char('0'));
}

// A count of zero or less gives an empty string, so a text that already fills its width gets no
// stars from linhaObs().
QString estrelas(int n)
{
    return QString(n, u'*');
}

// An observation line: the text filled with '*' to the member's width.
QString linhaObs(const QString& texto, int largura)
{
    // "OBS: MANTER REFRIGERADO" has 23 characters, so a width of 133 adds 110 stars.
    return texto + estrelas(largura - int(texto.size()));
}

// The data block's cells of one member, in the order of its table; row 0: not printed.
struct Pos {
    // Rows and columns count from 1, which leaves 0 free as the mark for a cell the form lacks. An
    // empty {} in a table gives exactly that.
    int linha = 0, coluna = 0;
};
using Posicoes = std::array<Pos, 20>;

// Cells 17 to 20 (city, day, month, year) are in the normal font.
struct Dados {
    // The defaults are what the unchanged test invoice and window print, and a test overwrites
    // only the members its case changes. Weight and quantity have no default because they depend
    // on the items counted for the page.
    QString notas = QStringLiteral("500"), serie = QStringLiteral("A"), peso, quantidade,
            graus = QStringLiteral("-18 GRAUS"), embarque = QStringLiteral("CAMPO GRANDE - MS"),
            remetente = kRemetente, marca = QStringLiteral("SERRA AZUL"), consignatario = kConsignatario,
            origem = QStringLiteral("ABATEDOURO SERRA AZUL- S.I.F 1234"), embarcador = kRemetente,
            transporte = QStringLiteral("CAMINHAO - ABC1234"), destino = kDestino, hora = QStringLiteral("14:30:00"),
            lacre = QStringLiteral("778899"), vias = QStringLiteral("02"),
            cidade = QStringLiteral("            CAMPO GRANDE,"), dia = diaHoje(), mes = mesHoje(),
            ano = anoHoje(false);

    // Both totals arrive as finished text, since certificates and guides format the quantity
    // differently.
    Dados(const QString& p, const QString& q) : peso(p), quantidade(q) {}

    // Writes the block's cells at one form's positions. A cell is left out when its table row is 0
    // or its text is empty, so clearing a member is how a test expects a blank cell.
    void em(PaginaCertificado& p, const Posicoes& c) const
    {
        // This order ties the members to the Posicoes tables by index alone. Moving an entry here
        // without moving it in every table would put texts in the wrong cells, and the compiler
        // would not notice.
        const QString textos[20] = {notas, serie, peso, quantidade, graus, embarque, remetente, marca, consignatario,
                                    origem, embarcador, transporte, destino, hora, lacre, vias, cidade, dia, mes, ano};
        // Indexes 16 to 19 are the city and the date in the normal font; the sixteen before them
        // are in comp17.
        for (int i = 0; i < 20; ++i)
            if (c[std::size_t(i)].linha && !textos[i].isEmpty())
                p.em(c[std::size_t(i)].linha, c[std::size_t(i)].coluna, textos[i],
                     i >= 16 ? textprint::normal : textprint::comp17);
    }
};

// The items take rows 15 to 24 and the block starts at row 26. The seventeenth entry is empty:
// this guide prints no city before the date in row 36.
const Posicoes kQuelmar{{{26, 19}, {26, 52}, {26, 76}, {26, 96}, {26, 113}, {28, 33}, {28, 89}, {29, 33}, {29, 89},
                         {30, 33}, {30, 89}, {31, 33}, {31, 89}, {32, 33}, {32, 89}, {34, 69}, {}, {36, 94},
                         {36, 107}, {36, 130}}};
// The first sixteen positions equal those of kTamboraGuia. The two forms differ only in row 44,
// where the certificate has no city and its date cells stand further left.
const Posicoes kTamboraCertificado{{{31, 22}, {31, 53}, {31, 76}, {31, 97}, {31, 110}, {34, 34}, {34, 90}, {35, 34},
                                    {35, 90}, {36, 34}, {36, 90}, {38, 34}, {38, 90}, {39, 34}, {39, 90}, {40, 61},
                                    {}, {44, 76}, {44, 100}, {44, 120}}};
// Row 44 holds the city at column 39 and the date at 84, 105 and 130.
const Posicoes kTamboraGuia{{{31, 22}, {31, 53}, {31, 76}, {31, 97}, {31, 110}, {34, 34}, {34, 90}, {35, 34},
                             {35, 90}, {36, 34}, {36, 90}, {38, 34}, {38, 90}, {39, 34}, {39, 90}, {40, 61},
                             {44, 39}, {44, 84}, {44, 105}, {44, 130}}};
// The items and the observation end at row 23, directly above this block, and the city is not
// printed.
const Posicoes kPendrixCertificado{{{24, 20}, {24, 54}, {24, 78}, {24, 95}, {24, 111}, {26, 25}, {26, 93}, {27, 24},
                                    {27, 94}, {28, 28}, {28, 93}, {29, 25}, {29, 92}, {30, 29}, {30, 93}, {31, 61},
                                    {}, {33, 95}, {33, 105}, {33, 134}}};
// No city here either. The consignee's cell at row 27, column 89 receives a name already cut to 34
// characters.
const Posicoes kLunardoCertificado{{{24, 25}, {24, 55}, {24, 75}, {24, 95}, {24, 120}, {26, 25}, {26, 87}, {27, 23},
                                    {27, 89}, {28, 32}, {28, 88}, {29, 25}, {29, 84}, {30, 32}, {30, 87}, {31, 64},
                                    {}, {34, 87}, {34, 95}, {34, 132}}};
// The form for edible products, on the 63-line page. From row 31 to row 41 the block uses every
// second row, and the date line is down at row 49.
const Posicoes kPendrixComestivel{{{29, 32}, {29, 63}, {29, 70}, {29, 90}, {29, 114}, {31, 27}, {31, 98}, {33, 26},
                                   {33, 103}, {35, 35}, {35, 102}, {37, 28}, {37, 97}, {39, 36}, {39, 100}, {41, 75},
                                   {49, 50}, {49, 92}, {49, 103}, {49, 134}}};
// The form for the other products, on the 44-line page. It has the same twenty cells as
// kPendrixComestivel, but packed into rows 25 to 36.
const Posicoes kPendrixOutro{{{25, 25}, {25, 57}, {25, 70}, {25, 90}, {25, 110}, {27, 32}, {27, 92}, {28, 30},
                              {28, 97}, {29, 37}, {29, 95}, {31, 30}, {31, 90}, {32, 39}, {32, 92}, {34, 78},
                              {36, 50}, {36, 95}, {36, 108}, {36, 134}}};
// The block begins at row 24, directly under the last observation row, 23.
const Posicoes kLunardoGuia{{{24, 33}, {24, 64}, {24, 75}, {24, 95}, {24, 119}, {25, 36}, {25, 100}, {26, 34},
                             {26, 104}, {27, 44}, {27, 102}, {28, 36}, {28, 97}, {29, 45}, {29, 101}, {30, 87},
                             {33, 38}, {33, 84}, {33, 95}, {33, 132}}};

// Start columns of an item row's four cells, counted from 1 like those in Pos.
struct Colunas {
    int descricao, peso, quantidade, natureza;
};

// Writes items de to ate, both included, from row primeira downwards. The row depends on the
// distance from de, so items 11 to 20 with primeira 15 land in rows 15 to 24 of a second page.
// Every item has the same weight and quantity; only the description changes.
void itens(PaginaCertificado& p, int primeira, Colunas c, int de, int ate, const QString& natureza = "CAIXA")
{
    for (int i = de; i <= ate; ++i) {
        const int linha = primeira + i - de;
        p.em(linha, c.descricao, corte(i)).em(linha, c.peso, kPeso10).em(linha, c.quantidade, kQtd1);
        p.em(linha, c.natureza, natureza);
    }
}

// Both end rows are included: 16 to 24 fills nine rows. When ate is below de nothing is written.
void linhasEstrelas(PaginaCertificado& p, int de, int ate, int coluna, int largura)
{
    for (int linha = de; linha <= ate; ++linha)
        p.em(linha, coluna, estrelas(largura));
}

// The certificates' page totals: weight in 15, quantity with three decimals in 9.
QString pesoTotal(int itens)
{
    // Each item weighs 10, so 16 items give "160,000" with eight blanks before it. Zero items give
    // "0,000", which the Tambora certificate shows on its observation page.
    return QStringLiteral("%1,000").arg(itens * 10).rightJustified(15, u' ');
}
// Sixteen items give "16,000" after three blanks.
QString quantidadeCertificado(int itens)
{
    return QStringLiteral("%1,000").arg(itens).rightJustified(9, u' ');
}
// The guides print two decimals in ten characters: sixteen items give "16,00" after five blanks.
QString quantidadeGuia(int itens)
{
    return QStringLiteral("%1,00").arg(itens).rightJustified(10, u' ');
}

// Adds the guide's way of printing to the common fixture and picks the document type from the
// form's name.
class Pequenos : public Certificados {
protected:
    // Index 0 selects the guide. A false result from clica() means the print went through; the
    // test of the refused invoice expects true. Exactly one delivery is required, so a loop has to
    // clear captura.deliveries first. The returned reference points into that container and must
    // not be used after it is cleared.
    const textprint::Job& imprimeGuia(layouts::certificates::TF_Rel_Nota_Avulsa_Certificado_Inspecao& j)
    {
        j.rgTipoDocumento->SetItemIndex(0);
        EXPECT_FALSE(clica(j.B_Imprime));
        EXPECT_EQ(captura.deliveries.size(), 1u);
        return captura.deliveries.back().job;
    }

    // Configures the form and prints it in one step, for loops that mix both document types.
    const textprint::Job& imprime(const char* nome, layouts::certificates::TF_Rel_Nota_Avulsa_Certificado_Inspecao& j)
    {
        // The G is left out of the search because the names spell it both ways, "ImpressaoGuia"
        // and "impressao_guia". A guide's name goes in the second argument of configura(), a
        // certificate's in the first.
        const bool guia = QString::fromLatin1(nome).contains(QLatin1String("uia"));
        if (guia)
            configura(nullptr, nome);
        else
            configura(nome);
        return guia ? imprimeGuia(j) : imprimeCertificado(j);
    }
};

constexpr Colunas kColunasQuelmar{4, 76, 96, 113};
constexpr Colunas kColunasTambora{5, 76, 97, 110};

// Twenty items fill two pages of ten rows, 15 to 24, and the observation needs a third.
TEST_F(Pequenos, QuelmarGuideChangesPageAfterItemPagesAndAfterTheItemsOnAWidenedPage)
{
    configura(nullptr, "ex_ImpressaoGuiaTransitoQuelmar");
    cortes(20);
    auto j = janela();
    j->Memo1->SetText(QStringLiteral("MANTER REFRIGERADO"));
    const textprint::Job& job = imprimeGuia(*j);
    ASSERT_EQ(job.pages.size(), 3u);
    for (const textprint::Page& pagina : job.pages) {
        EXPECT_EQ(pagina.lines, 48);
        // The second CONTINUA... decides the width: eleven characters from column 139 end at
        // column 149.
        EXPECT_EQ(pagina.columns, 149);
    }
    // One object serves all three pages, because the totals are per page and both item pages carry
    // ten items.
    const Dados dados(pesoTotal(10), quantidadeGuia(10));
    PaginaCertificado p1(48);
    itens(p1, 15, kColunasQuelmar, 1, 10);
    dados.em(p1, kQuelmar);
    // A page change between items puts the mark at column 124. The one after the last item, on the
    // next page, puts it at column 139.
    p1.em(24, 124, "CONTINUA...");
    confere(job.pages[0], p1);
    PaginaCertificado p2(48);
    itens(p2, 15, kColunasQuelmar, 11, 20);
    dados.em(p2, kQuelmar);
    p2.em(24, 139, "CONTINUA...");
    confere(job.pages[1], p2);
    // a page of observation only repeats the totals of the last item page
    PaginaCertificado p3(48);
    p3.em(15, 4, linhaObs(QStringLiteral("OBS: MANTER REFRIGERADO"), 133));
    linhasEstrelas(p3, 16, 24, 4, 133);
    dados.em(p3, kQuelmar);
    confere(job.pages[2], p3);
    // Still the last item page's 100 and not 200 for the invoice, so the totals restart on each
    // item page and the observation page leaves them alone.
    EXPECT_EQ(j->Total_Peso, 100);
    EXPECT_EQ(j->Total_Quantidade, 10);
    EXPECT_EQ(j->Consignatario_Ini, kConsignatario);
    EXPECT_EQ(j->Destino_Ini, kDestino);
}

// Sixteen items fill rows 14 to 29 exactly, so the page changes when the observation is written
// and not at an item. By then the totals have been reset, and the second page prints them as zero.
TEST_F(Pequenos, TamboraCertificateChangesPageInsideTheObservationAndShowsZeroTotals)
{
    configura("ex_impressao_certificado_sanitario_tambora");
    cortes(16);
    auto j = janela();
    j->Memo1->SetText(QStringLiteral("LOTE 7"));
    const textprint::Job& job = imprimeCertificado(*j);
    ASSERT_EQ(job.pages.size(), 2u);
    EXPECT_EQ(job.pages[0].lines, 64);
    EXPECT_EQ(job.pages[0].columns, 136);
    PaginaCertificado p1(64);
    itens(p1, 14, kColunasTambora, 1, 16);
    Dados(pesoTotal(16), quantidadeCertificado(16)).em(p1, kTamboraCertificado);
    // The mark stands in row 33, below the item area. When a further item causes the change it
    // stands in row 29, as the next test shows.
    p1.em(33, 125, "CONTINUA...");
    confere(job.pages[0], p1);
    PaginaCertificado p2(64);
    p2.em(14, 5, linhaObs(QStringLiteral("OBS: LOTE 7"), 132));
    linhasEstrelas(p2, 15, 29, 5, 132);
    Dados(pesoTotal(0), quantidadeCertificado(0)).em(p2, kTamboraCertificado);
    confere(job.pages[1], p2);
}

// With one item too many the second page counts only what it carries: 10,000 in weight and 1,000
// in quantity.
TEST_F(Pequenos, TamboraCertificateCarriesItsSeventeenthItemWithThatPagesTotals)
{
    configura("ex_impressao_certificado_sanitario_tambora");
    cortes(17);
    auto j = janela();
    const textprint::Job& job = imprimeCertificado(*j);
    ASSERT_EQ(job.pages.size(), 2u);
    PaginaCertificado p1(64);
    itens(p1, 14, kColunasTambora, 1, 16);
    Dados(pesoTotal(16), quantidadeCertificado(16)).em(p1, kTamboraCertificado);
    p1.em(29, 125, "CONTINUA...");
    confere(job.pages[0], p1);
    PaginaCertificado p2(64);
    itens(p2, 14, kColunasTambora, 17, 17);
    // No observation was entered, yet the rows below the item are still filled with stars down to
    // row 29.
    linhasEstrelas(p2, 15, 29, 5, 132);
    Dados(pesoTotal(1), quantidadeCertificado(1)).em(p2, kTamboraCertificado);
    confere(job.pages[1], p2);
}

// The guide prints the same sixteen items and memo as the certificate but behaves differently: the
// mark goes in the last item row, 29, and the second page repeats the totals of sixteen items
// instead of zeros.
TEST_F(Pequenos, TamboraGuideClosesTheFullPageBeforeTheObservationAndRepeatsItsTotals)
{
    configura(nullptr, "ex_impressao_guia_transito_tambora");
    cortes(16);
    auto j = janela();
    j->Memo1->SetText(QStringLiteral("LOTE 7"));
    const textprint::Job& job = imprimeGuia(*j);
    ASSERT_EQ(job.pages.size(), 2u);
    EXPECT_EQ(job.pages[1].columns, 136);
    const Dados dados(pesoTotal(16), quantidadeGuia(16));
    PaginaCertificado p1(64);
    itens(p1, 14, kColunasTambora, 1, 16);
    dados.em(p1, kTamboraGuia);
    p1.em(29, 125, "CONTINUA...");
    confere(job.pages[0], p1);
    PaginaCertificado p2(64);
    p2.em(14, 5, linhaObs(QStringLiteral("OBS: LOTE 7"), 132));
    linhasEstrelas(p2, 15, 29, 5, 132);
    dados.em(p2, kTamboraGuia);
    confere(job.pages[1], p2);
}

// Line breaks and blanks alone carry no text to print, yet the guide still opens a second page
// after a full one. The certificate stays at one page.
TEST_F(Pequenos, AFullLastPageAndAMemoOfEmptyLinesGiveTheGuideOnlyASecondPage)
{
    cortes(16);
    struct Caso {
        const char* nome;
        size_t paginas;
    } casos[] = {{"ex_impressao_guia_transito_tambora", 2}, {"ex_impressao_certificado_sanitario_tambora", 1}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        captura.deliveries.clear();
        auto j = janela();
        j->Memo1->SetText(QStringLiteral("\r\n  \r\n"));
        const textprint::Job& job = imprime(c.nome, *j);
        ASSERT_EQ(job.pages.size(), c.paginas);
        if (c.paginas == 2) {
            PaginaCertificado p2(64);
            // Stars start at row 14 itself, because a blank memo produces no "OBS:" line.
            linhasEstrelas(p2, 14, 29, 5, 132);
            Dados(pesoTotal(16), quantidadeGuia(16)).em(p2, kTamboraGuia);
            confere(job.pages[1], p2);
        }
    }
}

// Three items take rows 14 to 16, the observation row 17 and the stars rows 18 to 23.
TEST_F(Pequenos, PendrixCertificateFillsTheObservationLineAndTheRestWithStars)
{
    configura("ex_impressao_certificado_sanitario_avulso_pendrix");
    cortes(3);
    auto j = janela();
    j->Memo1->SetText(QStringLiteral("ABC"));
    const textprint::Job& job = imprimeCertificado(*j);
    ASSERT_EQ(job.pages.size(), 1u);
    EXPECT_EQ(job.pages[0].lines, 44);
    EXPECT_EQ(job.pages[0].columns, 136);
    PaginaCertificado p(44);
    itens(p, 14, {5, 78, 95, 111}, 1, 3);
    // "OBS: ABC" has 8 characters, and 124 stars bring it to the full 132.
    p.em(17, 5, QStringLiteral("OBS: ABC") + estrelas(124));
    linhasEstrelas(p, 18, 23, 5, 132);
    Dados(pesoTotal(3), quantidadeCertificado(3)).em(p, kPendrixCertificado);
    confere(job.pages[0], p);
}

// Both cases configure the same form name. Only the product differs, and it decides page size,
// item area, data block and the nature of the volume.
TEST_F(Pequenos, PendrixGuideTakesTheSetUpAndFormTheEdibleCheckChose)
{
    struct Caso {
        const char* produto;
        // The item area runs from inicio for itensPagina rows: 16 to 27 for the edible form, 15 to
        // 23 for the other.
        int linhas, colunas, inicio, itensPagina;
        const Posicoes* dados;
        int natureza;
        const char* especie;
    } casos[] = {
        {"BOV", 63, 140, 16, 12, &kPendrixComestivel, 114, "CAIXA"},
        {"SEBO", 44, 136, 15, 9, &kPendrixOutro, 110, "FARDO"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.produto);
        captura.deliveries.clear();
        // Removes the items of the case before, which would otherwise be counted and would mix two
        // products in the invoice.
        db->Execute(QStringLiteral("DELETE FROM talvo_mat.item_nota_servico WHERE sequencial_nota_saida = 10"));
        // one item more than a page holds, and an observation of two lines
        cortes(c.itensPagina + 1, c.produto);
        auto j = janela();
        // The 129 characters and the five of "OBS: " make 134, so a width of 128 leaves six for
        // the second line: five A and the B.
        j->Memo1->SetText(QString(128, u'A') + QStringLiteral("B"));
        configura(nullptr, "ex_impressao_guia_transito_avulso_pendrix");
        const textprint::Job& job = imprimeGuia(*j);
        ASSERT_EQ(job.pages.size(), 2u);
        EXPECT_EQ(job.pages[0].lines, c.linhas);
        EXPECT_EQ(job.pages[0].columns, c.colunas);
        const Colunas colunas{8, 70, 90, c.natureza};
        PaginaCertificado p1(c.linhas);
        itens(p1, c.inicio, colunas, 1, c.itensPagina, c.especie);
        Dados(pesoTotal(c.itensPagina), quantidadeGuia(c.itensPagina)).em(p1, *c.dados);
        // The mark goes in the last item row: 16 + 12 - 1 = 27 for the first case and 15 + 9 - 1 =
        // 23 for the second.
        p1.em(c.inicio + c.itensPagina - 1, 125, "CONTINUA...");
        confere(job.pages[0], p1);
        PaginaCertificado p2(c.linhas);
        itens(p2, c.inicio, colunas, c.itensPagina + 1, c.itensPagina + 1, c.especie);
        p2.em(c.inicio + 1, 8, QStringLiteral("OBS: ") + QString(123, u'A'));
        p2.em(c.inicio + 2, 8, linhaObs(QStringLiteral("AAAAAB"), 128));
        // One item and two observation lines take the first three rows, so the stars run from row
        // 19 to 27 or from 18 to 23.
        linhasEstrelas(p2, c.inicio + 3, c.inicio + c.itensPagina - 1, 8, 128);
        Dados(pesoTotal(1), quantidadeGuia(1)).em(p2, *c.dados);
        confere(job.pages[1], p2);
    }
}

TEST_F(Pequenos, LunardoCertificateKeepsThirtyFourCharactersOfTheConsignee)
{
    configura("ex_impressao_certificado_sanitario_lunardo");
    const QString nome = QStringLiteral("DISTRIBUIDORA DE CARNES DO VALE VERDE SA"); // 40 characters
    db->Execute(QStringLiteral("UPDATE talvo_fin.cliente SET razao_social = '%1' WHERE codigo_cliente = 1").arg(nome));
    cortes(2);
    auto j = janela();
    // Midnight counts as no seal time, so the expected hour is cleared below.
    j->VuvoduDateTimeEdit3->SetTime(QTime(0, 0));
    const textprint::Job& job = imprimeCertificado(*j);
    ASSERT_EQ(job.pages.size(), 1u);
    EXPECT_EQ(job.pages[0].lines, 48);
    PaginaCertificado p(48);
    itens(p, 12, {7, 75, 95, 120}, 1, 2);
    linhasEstrelas(p, 14, 22, 7, 130);
    Dados dados(pesoTotal(2), quantidadeCertificado(2));
    // The cut falls inside a word: "DISTRIBUIDORA DE CARNES DO VALE VE".
    dados.consignatario = nome.left(34);
    dados.hora.clear(); // an empty seal time is not printed
    dados.em(p, kLunardoCertificado);
    confere(job.pages[0], p);
    // The window's own field holds the cut name too, not just the printed cell.
    EXPECT_EQ(j->Consignatario_Ini, nome.left(34));
}

// Unlike the Pendrix guide, this one keeps its layout for both products; only CAIXA or FARDO
// changes. The width follows from the observation: 125 characters from column 13 end at column
// 137.
TEST_F(Pequenos, LunardoGuidePrintsTheSamePageEitherWayOnAPageWidenedTo137)
{
    for (const char* produto : {"BOV", "SEBO"}) {
        SCOPED_TRACE(produto);
        captura.deliveries.clear();
        db->Execute(QStringLiteral("DELETE FROM talvo_mat.item_nota_servico WHERE sequencial_nota_saida = 10"));
        cortes(2, produto);
        configura(nullptr, "ex_impressao_guia_transito_lunardo");
        auto j = janela();
        j->Memo1->SetText(QStringLiteral("PRIMEIRA LINHA\r\n\r\nTERCEIRA"));
        const textprint::Job& job = imprimeGuia(*j);
        ASSERT_EQ(job.pages.size(), 1u);
        EXPECT_EQ(job.pages[0].lines, 44);
        EXPECT_EQ(job.pages[0].columns, 137);
        PaginaCertificado p(44);
        itens(p, 12, {13, 75, 95, 119}, 1, 2, QString::fromLatin1(produto) == u"BOV" ? "CAIXA" : "FARDO");
        // an empty line between two leaves two blanks in the joined text
        p.em(14, 13, linhaObs(QStringLiteral("OBS: PRIMEIRA LINHA  TERCEIRA"), 125));
        linhasEstrelas(p, 15, 23, 13, 125);
        Dados(pesoTotal(2), quantidadeGuia(2)).em(p, kLunardoGuia);
        confere(job.pages[0], p);
    }
}

// The 127 letters and "OBS: " make exactly 132, the width of the line. With 128 the last letter
// moves to the next row.
TEST_F(Pequenos, ObservationOfExactlyTheWidthTakesOneLineAndOneMoreCharacterASecond)
{
    configura("ex_impressao_certificado_sanitario_avulso_pendrix");
    cortes(1);
    for (int mais : {0, 1}) {
        SCOPED_TRACE(mais);
        captura.deliveries.clear();
        auto j = janela();
        j->Memo1->SetText(QString(127 + mais, u'M'));
        const textprint::Job& job = imprimeCertificado(*j);
        const QStringList linhas = textprint::pageLines(job.pages.at(0));
        // pageLines() is indexed from 0, so index 14 is row 15, directly below the single item,
        // and mid(4) starts at column 5.
        EXPECT_EQ(linhas[14].mid(4), QStringLiteral("OBS: ") + QString(127, u'M'));
        EXPECT_EQ(linhas[15].mid(4), mais ? QStringLiteral("M") + estrelas(131) : estrelas(132));
    }
}

// Checks single cells and not whole pages. The index pairs below are the positions in kTamboraGuia
// less one: transport at row 38, column 34 is read as linhas[37].mid(33).
TEST_F(Pequenos, TransportBrandAndConsigneeCellsFollowTheCompanyDataAndTheQuery)
{
    configura(nullptr, "ex_impressao_guia_transito_tambora");
    // Without a brand on the invoice every case expects the fallback "SIF 6084".
    db->Execute(QStringLiteral("UPDATE talvo_mat.nota_saida SET marca = NULL WHERE sequencial_nota_saida = 10"));
    cortes(1);
    // The inputs come first, then the five expected cells. A plate alone gets RODOVIARIO before
    // it. With the company data switched on, RODOVIARIO comes first even when means and plate are
    // both given.
    struct Caso {
        const char* nome;
        int idc;
        const char* meio;
        const char* placa;
        bool diversos;
        QString transporte, marca, origem, consignatario, destino;
    } casos[] = {
        {"means alone", 0, "CAMINHAO", "", false, QStringLiteral("CAMINHAO"), QStringLiteral("SIF 6084"),
         QStringLiteral("ABATEDOURO SERRA AZUL- S.I.F 1234"), kConsignatario, kDestino},
        {"plate alone", 0, "", "ABC1234", false, QStringLiteral("RODOVIARIO - ABC1234"), QStringLiteral("SIF 6084"),
         QStringLiteral("ABATEDOURO SERRA AZUL- S.I.F 1234"), kConsignatario, kDestino},
        {"neither", 0, " ", "", false, QString(), QStringLiteral("SIF 6084"),
         QStringLiteral("ABATEDOURO SERRA AZUL- S.I.F 1234"), kConsignatario, kDestino},
        {"company data, neither", 1, "", "", false, QStringLiteral("RODOVIARIO"), QStringLiteral("SIF 6084"),
         QStringLiteral("  - S.I.F 1234"), kConsignatario, kDestino},
        {"company data, both", 1, "CARRETA", "XYZ9876", false, QStringLiteral("RODOVIARIO - CARRETA - XYZ9876"),
         QStringLiteral("SIF 6084"), QStringLiteral("  - S.I.F 1234"), kConsignatario, kDestino},
        {"several consignees", 0, "CAMINHAO", "ABC1234", true, QStringLiteral("CAMINHAO - ABC1234"),
         QStringLiteral("SIF 6084"), QStringLiteral("ABATEDOURO SERRA AZUL- S.I.F 1234"), QStringLiteral("DIVERSOS"),
         QStringLiteral("DIVERSOS")},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        captura.deliveries.clear();
        db->Execute(QStringLiteral("UPDATE talvo_ven.parametros SET imprime_dados_certificado = %1 WHERE codigo_empresa = 1")
                        .arg(c.idc));
        auto j = janela();
        j->edMeioTransporte->SetText(QString::fromLatin1(c.meio));
        j->edPlaca->SetText(QString::fromLatin1(c.placa));
        if (c.diversos) {
            // the item query names "DIVERSOS" when its rows have several consignees
            const QString sql = j->Q_Relatorio->SQL().Text();
            // Wraps the window's own query and replaces two of its columns. The other column names
            // have to stay as they are, since the form still reads its rows through them.
            j->Q_Relatorio->SQL().SetText(
                QStringLiteral("SELECT Z.DESCRICAO, Z.PESO, Z.QUANTIDADE, Z.NATUREZA_VOLUME, Z.NOTAS, Z.PONTO_EMBARQUE, "
                               "Z.CIDADE, Z.REMETENTE, Z.EMBARCADOR, Z.MARCA, Z.SIF, Z.ESTABELECIMENTO_ORIGEM, "
                               "'DIVERSOS' CONSIGNATARIO, 'DIVERSOS' DESTINO FROM ( ")
                + sql + QStringLiteral(" ) Z"));
        }
        const textprint::Job& job = imprimeGuia(*j);
        const QStringList linhas = textprint::pageLines(job.pages.at(0));
        // Fifty characters from column 34 stop at column 83, before the right-hand cells at column
        // 90.
        EXPECT_EQ(linhas[37].mid(33, 50).trimmed(), c.transporte);
        EXPECT_EQ(linhas[34].mid(33, 50).trimmed(), c.marca);
        EXPECT_EQ(linhas[35].mid(33, 50).trimmed(), c.origem.trimmed());
        // The comparison above trims its blanks, so this one checks the start of the cell: with
        // the company data on, two blanks must stand before the dash.
        EXPECT_EQ(linhas[35].mid(33, 3), c.origem.left(3));
        EXPECT_EQ(linhas[34].mid(89).trimmed(), c.consignatario);
        EXPECT_EQ(linhas[37].mid(89).trimmed(), c.destino);
    }
}

TEST_F(Pequenos, TheEdibleCheckRefusesAnInvoiceWithoutProductsEvenWhenAnotherHasItsNumber)
{
    // Invoice 10's items name no product; another company's invoice 500 has tallow.
    item(10, "", QStringLiteral("SERVICO DE DESOSSA"), 1, 10);
    for (const char* nome : {"ex_ImpressaoGuiaTransitoQuelmar", "ex_impressao_certificado_sanitario_tambora",
                             "ex_impressao_guia_transito_tambora", "ex_impressao_certificado_sanitario_avulso_pendrix",
                             "ex_impressao_certificado_sanitario_lunardo"}) {
        SCOPED_TRACE(nome);
        captura.deliveries.clear();
        // Messages pile up over the loop, so the check below compares with the count before this
        // click.
        const size_t antes = respostas.messages().size();
        // The answer is queued before the click, because the message box appears while the click
        // is still being handled.
        respostas.answerMessage(ui::mrOk);
        auto j = janela();
        const bool guia = QString::fromLatin1(nome).contains(QLatin1String("uia"));
        configura(guia ? nullptr : nome, guia ? nome : nullptr);
        // Index 0 is the guide and 1 the certificate. The choice has to agree with the argument of
        // configura() that holds the name.
        j->rgTipoDocumento->SetItemIndex(guia ? 0 : 1);
        EXPECT_TRUE(clica(j->B_Imprime));
        ASSERT_EQ(respostas.messages().size(), antes + 1);
        EXPECT_EQ(respostas.messages().back().text, QStringLiteral("Não há produtos para imprimir!"));
        EXPECT_EQ(respostas.messages().back().icon, ui::MessageIcon::Error);
        // the job the window opened is closed with nothing on it
        for (const auto& entrega : captura.deliveries)
            EXPECT_FALSE(entrega.job.hasCells());
    }
}

} // namespace
} // namespace talvo::test
