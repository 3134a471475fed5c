// The large family of certificates and guides (MonteivaLavrin, Jurevo, Pedrulha,
// Monteiva, Monteiva_Praxedo, Lavrin), printed through the print-parameter window and
// compared with golden pages written from the forms' cells.

#include "tests/layouts/certificates/FixtureCertificado.h"
#include "tests/layouts/certificates/PaginaCertificado.h"

#include "layouts/certificates/U_Impressao_Certificado_Avulso_Tremora.h"
#include "layouts/certificates/U_Impressao_Certificado_Guia_Familia.h"
#include "layouts/certificates/U_Impressao_Guia_Transito_Avulso_Vorlena.h"
#include "platform/db/Query.h"

#include <array>

namespace talvo::test {
namespace {

// The expected party and place names have to agree with the data the Certificados fixture gives
// invoice 10. The sender's name also stands in the block as embarcador, so it is expected in two
// places on a page.
const QString kRemetente = QStringLiteral("FRIGORIFICO SERRA AZUL LTDA");
const QString kConsignatario = QStringLiteral("MERCADO CENTRAL LTDA");
const QString kEmbarque = QStringLiteral("CAMPO GRANDE - MS");
const QString kDestino = QStringLiteral("SAO PAULO - SP");
// The padding is part of the expected text, because a cell is placed by its first column. Weights
// fill 15 characters and quantities 10, so a larger figure loses leading blanks: "         10,000"
// becomes "        160,000".
const QString kPeso10 = QStringLiteral("         10,000");
const QString kQtd1 = QStringLiteral("      1,00");

struct Cel {
    int linha, coluna;
    bool normal = false;
};
using Posicoes = std::array<Cel, 20>;

// The data block's twenty texts in print order; an empty text is not printed.
struct Bloco {
    // The defaults are the texts most forms of the family share, so a test overrides just those
    // its form prints differently, such as fixo on Pedrulha or serie where a typed 1 prints as 3.
    QString notas = QStringLiteral("500"), serie = QStringLiteral("A"), peso, quantidade,
            graus = QStringLiteral("-18 GRAUS"), embarque = kEmbarque, remetente = kRemetente,
            fixo = QStringLiteral("MONTEIVA"), consignatario = kConsignatario, sif = QStringLiteral("SIF - 1234"),
            embarcador = kRemetente, transporte = QStringLiteral("CAMINHAO"), destino = kDestino,
            hora = QStringLiteral("14:30:00"), lacre = QStringLiteral("778899"), vias = QStringLiteral("02"),
            local = QStringLiteral("             CAMPO GRANDE - MS"), dia = diaHoje(), mes = mesHoje(),
            ano = anoHoje(true);

    // Weight and quantity have no default because they are totals of the page, not of the job: 17
    // items of 10 split 16 and 1 give 160,000 on the first page and 10,000 on the last.
    Bloco(const QString& p, const QString& q) : peso(p), quantidade(q) {}

    void em(PaginaCertificado& p, const Posicoes& c) const
    {
        // This order ties each text to its entry in Posicoes, and tests patch entries by number: 6
        // is the sender, 8 the consignee, 15 vias and 16 to 19 the place and date. Reordering it
        // breaks those patches without a compile error.
        const QString textos[20] = {notas, serie, peso, quantidade, graus, embarque, remetente, fixo, consignatario,
                                    sif, embarcador, transporte, destino, hora, lacre, vias, local, dia, mes, ano};
        for (int i = 0; i < 20; ++i)
            if (!textos[i].isEmpty())
                p.em(c[std::size_t(i)].linha, c[std::size_t(i)].coluna, textos[i],
                     c[std::size_t(i)].normal ? textprint::normal : textprint::comp17);
    }
};

// Shared by the certificate and the guide tests. A test whose page differs copies it and moves
// single entries, so the common table stays as it is.
const Posicoes kMonteivaLavrin{{{35, 30}, {35, 60}, {35, 80}, {35, 103}, {35, 122}, {37, 37}, {37, 106}, {39, 37},
                                {39, 106}, {41, 49}, {41, 106}, {43, 36}, {43, 106}, {45, 49}, {45, 106}, {47, 99},
                                {50, 64}, {50, 101}, {50, 115}, {50, 150}}};

// Two digits with a leading zero, so corte(1) is "CORTE 01" and the names sort alphabetically in
// the same order as by number, also past nine.
QString corte(int i)
{
    return QStringLiteral("CORTE %1").arg(i, 2, 10, QLatin1Char('0'));
}

// First columns of an item row's four cells. The braces in the tests fill them by position, so
// {12, 84, 107, 126} puts the weight at 84 and the quantity at 107.
struct Colunas {
    int descricao, peso, quantidade, natureza;
};

// Weight and quantity are fixed, so this suits only items stored with quantity 1 and weight 10.
// The last text depends on the product: CAIXA for the BOV cuts, FARDO for SEBO.
void linhaItem(PaginaCertificado& p, int linha, Colunas c, const QString& descricao, const QString& natureza = "CAIXA")
{
    p.em(linha, c.descricao, descricao).em(linha, c.peso, kPeso10).em(linha, c.quantidade, kQtd1).em(linha, c.natureza, natureza);
}

// Expects the unused item rows to be crossed out with x. Both bounds are included, so 17 to 31
// gives 15 rows, and a start past the end gives none.
void fillers(PaginaCertificado& p, int de, int ate, int coluna, int largura = 120)
{
    for (int linha = de; linha <= ate; ++linha)
        p.em(linha, coluna, QString(largura, u'x'));
}

class Familia : public Certificados {
protected:
    // Puts inedible items on invoice 10, each with quantity 1 and weight 10 as linhaItem expects.
    // The numbers run from 01, so the nineteenth is "SEBO 19".
    void sebos(int quantos)
    {
        for (int i = 1; i <= quantos; ++i)
            Certificados::item(10, "SEBO", QStringLiteral("SEBO %1").arg(i, 2, 10, QLatin1Char('0')), 1, 10);
    }

    // Selects the guide before clicking print and expects exactly one delivery, so a test that
    // prints more than once must clear captura.deliveries in between. The returned job lives
    // inside that list: clearing it leaves the reference dangling.
    const textprint::Job& imprimeGuia(layouts::certificates::TF_Rel_Nota_Avulsa_Certificado_Inspecao& j)
    {
        j.rgTipoDocumento->SetItemIndex(0);
        EXPECT_FALSE(clica(j.B_Imprime));
        EXPECT_EQ(captura.deliveries.size(), 1u);
        return captura.deliveries.back().job;
    }

    // Kept in the fixture so that the default database and the shared server are checked against
    // the same two golden pages. Its body stands below, after the Lavrin helpers it uses.
    void confereLavrinDuasPaginas();
};

// Weight, quantity and nature start at 80, 103 and 122, the same columns as the totals and the
// temperature in kMonteivaLavrin, so the totals stand under their items.
constexpr Colunas kColunasMonteiva{8, 80, 103, 122};

// The item area is rows 16 to 33. Two observation lines take rows 32 and 33 on both pages, which
// leaves 16 rows for items and sends the 17th to a second page.
TEST_F(Familia, MonteivaLavrinCertificateRepeatsTheObservationBlockOnTheLastPage)
{
    configura("ex_ImpressaoCertificadoSanitarioMonteivaLavrin");
    cortes(17);
    auto j = janela();
    // 121 characters at 120 to a line wrap into two lines, the second holding just the Z.
    j->Memo1->SetText(QString(120, u'O') + QStringLiteral("Z"));
    const textprint::Job& job = imprimeCertificado(*j);
    ASSERT_EQ(job.pages.size(), 2u);
    EXPECT_EQ(job.pages[0].lines, 57);
    EXPECT_EQ(job.pages[0].columns, 155);
    PaginaCertificado p1(57);
    for (int i = 0; i < 16; ++i)
        linhaItem(p1, 16 + i, kColunasMonteiva, corte(i + 1));
    p1.em(32, 8, QString(120, u'O')).em(33, 8, "Z");
    Bloco(QStringLiteral("        160,000"), QStringLiteral("     16,00")).em(p1, kMonteivaLavrin);
    confere(job.pages[0], p1);
    PaginaCertificado p2(57);
    linhaItem(p2, 16, kColunasMonteiva, corte(17));
    // The single item leaves rows 17 to 31 free, and these are crossed out down to the
    // observation. The first page is full and has no such rows.
    fillers(p2, 17, 31, 8);
    p2.em(32, 8, QString(120, u'O')).em(33, 8, "Z");
    Bloco(kPeso10, kQtd1).em(p2, kMonteivaLavrin);
    confere(job.pages[1], p2);
}

// Without an observation all 18 rows from 16 to 33 hold items, so 19 items need a second page.
TEST_F(Familia, MonteivaLavrinGuideMovesTheNamesOfAPageThatChangesOneColumnRight)
{
    configura(nullptr, "ex_ImpressaoGuiaTransitoMonteivaLavrin");
    sebos(19);
    auto j = janela();
    const textprint::Job& job = imprimeGuia(*j);
    ASSERT_EQ(job.pages.size(), 2u);
    PaginaCertificado p1(57);
    for (int i = 0; i < 18; ++i)
        linhaItem(p1, 16 + i, kColunasMonteiva, QStringLiteral("SEBO %1").arg(i + 1, 2, 10, QLatin1Char('0')), "FARDO");
    // A copy, with sender and consignee moved from 106 to 107. The last page is compared with the
    // unchanged table.
    Posicoes troca = kMonteivaLavrin;
    troca[6].coluna = 107;
    troca[8].coluna = 107;
    Bloco(QStringLiteral("        180,000"), QStringLiteral("     18,00")).em(p1, troca);
    confere(job.pages[0], p1);
    PaginaCertificado p2(57);
    linhaItem(p2, 16, kColunasMonteiva, QStringLiteral("SEBO 19"), "FARDO");
    fillers(p2, 17, 33, 8);
    Bloco(kPeso10, kQtd1).em(p2, kMonteivaLavrin);
    confere(job.pages[1], p2);
}

TEST_F(Familia, MonteivaLavrinGuideEdibleMovesOnlyTheConsignee)
{
    configura(nullptr, "ex_ImpressaoGuiaTransitoMonteivaLavrin");
    cortes(19);
    auto j = janela();
    const textprint::Job& job = imprimeGuia(*j);
    ASSERT_EQ(job.pages.size(), 2u);
    // sender and consignee: columns 106 and 107 on the page that changes, 106 on the last
    const QStringList l1 = textprint::pageLines(job.pages[0]);
    // indexOf counts from 0, so 105 means column 106, and l1[36] is row 37. The row matters
    // because the sender's name is expected again as embarcador on row 41.
    EXPECT_EQ(l1[36].indexOf(kRemetente), 105);
    EXPECT_EQ(l1[38].indexOf(kConsignatario), 106);
    const QStringList l2 = textprint::pageLines(job.pages[1]);
    EXPECT_EQ(l2[36].indexOf(kRemetente), 105);
    EXPECT_EQ(l2[38].indexOf(kConsignatario), 105);
}

TEST_F(Familia, JurevoCertificateTakesTheEdibleOrTheOtherSet)
{
    configura("ex_impressao_certificado_sanitario_jurevo");
    // N is the number of rows in the item area, the item's own row included, and it differs
    // between the edible and the other set.
    struct Caso {
        const char* produto;
        QString descricao, natureza;
        int N;
        Colunas colunas;
        Posicoes bloco;
    };
    const Caso casos[] = {
        {"BOV", corte(1), "CAIXA", 16, {12, 84, 107, 126},
         {{{35, 34}, {35, 64}, {35, 84}, {35, 107}, {35, 126}, {37, 41}, {37, 110}, {39, 41}, {39, 110}, {41, 53},
           {41, 110}, {43, 40}, {43, 110}, {45, 53}, {45, 110}, {47, 103}, {49, 57}, {49, 96}, {49, 112}, {49, 146}}}},
        {"SEBO", "SEBO 01", "FARDO", 14, {8, 78, 100, 119},
         {{{34, 30}, {34, 60}, {34, 78}, {34, 100}, {34, 120}, {36, 37}, {36, 106}, {38, 37}, {38, 106}, {40, 49},
           {40, 106}, {42, 36}, {42, 106}, {45, 49}, {45, 106}, {47, 95}, {49, 62}, {49, 101}, {49, 115}, {49, 150}}}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.produto);
        // Both cases reuse invoice 10, so the previous item and the captured job have to go first.
        // Otherwise the next page would also hold the earlier product.
        db->Execute(QStringLiteral("DELETE FROM talvo_mat.item_nota_servico WHERE sequencial_nota_saida = 10"));
        captura.deliveries.clear();
        Certificados::item(10, c.produto, c.descricao, 1, 10);
        auto j = janela();
        const textprint::Job& job = imprimeCertificado(*j);
        ASSERT_EQ(job.pages.size(), 1u);
        PaginaCertificado p(57);
        linhaItem(p, 18, c.colunas, c.descricao, c.natureza);
        // The area starts at row 18. With N = 16 the rows 19 to 33 are crossed out, with N = 14
        // the rows 19 to 31, starting at the description's column.
        fillers(p, 19, 18 + c.N - 1, c.colunas.descricao);
        Bloco(kPeso10, kQtd1).em(p, c.bloco);
        confere(job.pages[0], p);
    }
}

TEST_F(Familia, PedrulhaGuidePrintsAOneCharacterObservationRightUnderTheItemsOnItsOwnSetUp)
{
    configura(nullptr, "ex_impressao_guia_transito_pedrulha");
    cortes(2);
    auto j = janela();
    // The leading blank and the closing line break are there to be dropped: the page is expected
    // to show a bare Z.
    j->Memo1->SetText(QStringLiteral(" Z\r\n"));
    const textprint::Job& job = imprimeGuia(*j);
    ASSERT_EQ(job.pages.size(), 1u);
    EXPECT_EQ(job.pages[0].lines, 48);
    EXPECT_EQ(job.pages[0].columns, 136);
    EXPECT_EQ(job.pages[0].lpp, textprint::Oito);
    // the form's date line stands on row 49, one past the 48 lines it sets
    PaginaCertificado p(49);
    constexpr Colunas kColunas{1, 68, 86, 108};
    linhaItem(p, 17, kColunas, corte(1));
    linhaItem(p, 18, kColunas, corte(2));
    // The observation follows the second item directly, at the description's column, and no x rows
    // are expected below it.
    p.em(19, 1, "Z");
    Bloco b(QStringLiteral("         20,000"), QStringLiteral("      2,00"));
    b.fixo = QStringLiteral("FRICALVESA");
    b.em(p, {{{33, 18}, {33, 41}, {33, 68}, {33, 86}, {33, 115}, {36, 22}, {36, 83}, {38, 22}, {38, 83}, {40, 32},
              {40, 83}, {42, 25}, {42, 83}, {44, 42}, {44, 83}, {46, 81}, {49, 33}, {49, 73}, {49, 83}, {49, 123}}});
    confere(job.pages[0], p);
}

TEST_F(Familia, MonteivaGuidesPrintSeriesThreeForSeriesOneAndTheirOwnBlocks)
{
    // N again counts the item's row, here from row 17: 18 rows end at 34, 17 at 33 and the 12 of
    // Praxedo at 28, right above its block on row 29.
    struct Caso {
        const char* guia;
        const char* produto;
        QString descricao, natureza;
        int N;
        Colunas colunas;
        Posicoes bloco;
    };
    const Caso casos[] = {
        {"ex_impressao_guia_transito_monteiva", "BOV", corte(1), "CAIXA", 18, kColunasMonteiva,
         {{{36, 30}, {36, 60}, {36, 80}, {36, 103}, {36, 122}, {38, 37}, {38, 107}, {40, 37}, {40, 107}, {42, 49},
           {42, 107}, {44, 37}, {44, 107}, {46, 49}, {46, 107}, {49, 104}, {51, 64}, {51, 101}, {51, 115}, {51, 150}}}},
        {"ex_impressao_guia_transito_monteiva", "SEBO", "SEBO 01", "FARDO", 17, kColunasMonteiva,
         {{{35, 30}, {35, 60}, {35, 80}, {35, 103}, {35, 122}, {37, 37}, {37, 107}, {39, 37}, {39, 107}, {42, 49},
           {42, 107}, {44, 36}, {44, 107}, {46, 49}, {46, 107}, {48, 104}, {50, 64}, {50, 101}, {50, 115}, {50, 150}}}},
        {"ex_impressao_guia_transito_monteiva_praxedo", "BOV", corte(1), "CAIXA", 12, {8, 85, 106, 130},
         {{{29, 30}, {29, 60}, {29, 85}, {29, 106}, {29, 132}, {33, 37}, {33, 107}, {35, 37}, {35, 107}, {37, 40},
           {37, 107}, {39, 34}, {39, 107}, {41, 49}, {41, 107}, {43, 85}, {47, 62}, {47, 101}, {47, 117}, {47, 150}}}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(QStringLiteral("%1 %2").arg(QLatin1String(c.guia), QLatin1String(c.produto)).toStdString());
        configura(nullptr, c.guia);
        db->Execute(QStringLiteral("DELETE FROM talvo_mat.item_nota_servico WHERE sequencial_nota_saida = 10"));
        captura.deliveries.clear();
        Certificados::item(10, c.produto, c.descricao, 1, 10);
        auto j = janela();
        // The typed series is 1 while the block below expects 3, so the test fails if the guide
        // prints the edit's text as it stands.
        j->edSerie->SetText(QStringLiteral("1"));
        const textprint::Job& job = imprimeGuia(*j);
        ASSERT_EQ(job.pages.size(), 1u);
        EXPECT_EQ(job.pages[0].lines, 57);
        PaginaCertificado p(57);
        linhaItem(p, 17, c.colunas, c.descricao, c.natureza);
        fillers(p, 18, 17 + c.N - 1, 8);
        Bloco b(kPeso10, kQtd1);
        b.serie = QStringLiteral("3");
        b.em(p, c.bloco);
        confere(job.pages[0], p);
    }
}

TEST_F(Familia, ObservationOfEightLinesGoesInTheBlockAndLongerFollowsTheItems)
{
    configura("ex_ImpressaoCertificadoSanitarioMonteivaLavrin");
    cortes(1);
    // 960 characters are exactly eight lines of 120; one more starts a ninth line and changes
    // where the whole observation goes.
    for (const int tamanho : {960, 961}) {
        SCOPED_TRACE(tamanho);
        captura.deliveries.clear();
        QString texto;
        for (int i = 0; i < 8; ++i)
            texto += QString(120, QChar(u'A' + i));
        // Adds nothing for 960 and a single Z for 961. Each full line has its own letter, A to H,
        // so a lost or swapped line shows.
        texto += QString(tamanho - 960, u'Z');
        auto j = janela();
        j->Memo1->SetText(texto);
        const textprint::Job& job = imprimeCertificado(*j);
        PaginaCertificado p(57);
        linhaItem(p, 16, kColunasMonteiva, corte(1));
        if (tamanho == 960) {
            // the block is the last eight rows of the item area, crossed-out rows above it
            ASSERT_EQ(job.pages.size(), 1u);
            // Rows 17 to 25 are crossed out and the eight lines fill 26 to 33, ending on the last
            // row of the item area.
            fillers(p, 17, 25, 8);
            for (int i = 0; i < 8; ++i)
                p.em(26 + i, 8, QString(120, QChar(u'A' + i)));
            Bloco(kPeso10, kQtd1).em(p, kMonteivaLavrin);
            confere(job.pages[0], p);
        } else {
            // longer than eight lines: right under the item, nothing crossed out
            ASSERT_EQ(job.pages.size(), 1u);
            for (int i = 0; i < 8; ++i)
                p.em(17 + i, 8, QString(120, QChar(u'A' + i)));
            p.em(25, 8, "Z");
            Bloco(kPeso10, kQtd1).em(p, kMonteivaLavrin);
            confere(job.pages[0], p);
        }
    }
}

// The Lavrin guide reads the product code with the plant's SIF, prints the brand and
// the company's SIF, a two-digit year at column 143 on a widened page.
const Posicoes kLavrin{{{27, 26}, {27, 53}, {27, 80}, {27, 101}, {27, 116}, {29, 40}, {29, 104}, {30, 40}, {30, 104},
                        {31, 40}, {31, 104}, {32, 40}, {32, 104}, {33, 40}, {33, 104}, {34, 89}, {40, 49}, {40, 99},
                        {40, 113}, {40, 143}}};

// Builds the Lavrin positions for one page. The flag switches the place and date cells to normal
// pitch, and the second argument moves vias, which stands at 104 instead of 89 on the last page of
// the inedible guide.
Posicoes lavrin(bool normal, int colunaVias = 89)
{
    Posicoes p = kLavrin;
    for (int i = 16; i < 20; ++i)
        p[std::size_t(i)].normal = normal;
    p[15].coluna = colunaVias;
    return p;
}

// The texts common to the Lavrin pages. The series is 3 because the tests type 1, and the SIF
// stays 1234 even where the test types another number.
Bloco blocoLavrin(const QString& peso, const QString& quantidade)
{
    Bloco b(peso, quantidade);
    b.serie = QStringLiteral("3");
    b.fixo = QStringLiteral("SERRA AZUL");
    b.sif = QStringLiteral("SIF - 1234");
    b.ano = anoHoje(false);
    return b;
}

// The code and the SIF form one text from column 7: "SEBO/1234" ends at column 15, clear of the
// description at 20.
void itemLavrin(PaginaCertificado& p, int linha, const QString& codigo, const QString& descricao, const QString& natureza)
{
    p.em(linha, 7, codigo + QStringLiteral("/1234"));
    linhaItem(p, linha, {20, 80, 101, 122}, descricao, natureza);
}

// Twelve items fill rows 15 to 26, so the 13th opens a second page. The first block then totals
// 120,000 and 12,00, the second 10,000 and 1,00.
void Familia::confereLavrinDuasPaginas()
{
    configura(nullptr, "ex_impressao_guia_transito_lavrin");
    sebos(13);
    auto j = janela();
    j->edSerie->SetText(QStringLiteral("1"));
    // A number unlike the stored one: the expected pages still read 1234 beside the product code
    // and in the block, so a guide that took the typed value would fail.
    j->EdtSif->SetText(QStringLiteral("9999"));
    const textprint::Job& job = imprimeGuia(*j);
    ASSERT_EQ(job.pages.size(), 2u);
    EXPECT_EQ(job.pages[0].lines, 44);
    EXPECT_EQ(job.pages[0].columns, 144);
    EXPECT_EQ(job.pages[0].pitch, textprint::S20cpp);
    PaginaCertificado p1(44);
    for (int i = 0; i < 12; ++i)
        itemLavrin(p1, 15 + i, "SEBO", QStringLiteral("SEBO %1").arg(i + 1, 2, 10, QLatin1Char('0')), "FARDO");
    blocoLavrin(QStringLiteral("        120,000"), QStringLiteral("     12,00")).em(p1, lavrin(true));
    confere(job.pages[0], p1);
    PaginaCertificado p2(44);
    itemLavrin(p2, 15, "SEBO", QStringLiteral("SEBO 13"), "FARDO");
    fillers(p2, 16, 26, 8);
    // The last page differs in two ways from the one before it: the date cells are in comp17 and
    // vias stands at column 104.
    blocoLavrin(kPeso10, kQtd1).em(p2, lavrin(false, 104));
    confere(job.pages[1], p2);
}

TEST_F(Familia, LavrinGuideInedibleTakesTwelveRowsAPage)
{
    confereLavrinDuasPaginas();
}

// The guide's query variant on the shared server, where the SQL goes out in its dialect.
class FamiliaNoServidor : public Familia {
protected:
    // Without a server this returns before the base set-up, so nothing of the fixture is ready and
    // the test must not touch it.
    void SetUp() override
    {
        if (!pgTestAvailable())
            return;
        // Set before the base set-up runs, so that the flag is already in place while the fixture
        // is being prepared.
        servidor = true;
        Certificados::SetUp();
    }
};

TEST_F(FamiliaNoServidor, LavrinGuideReadsTheProductsSifCodeOnTheSharedServer)
{
    // Has to come first, because SetUp has prepared nothing when there is no server.
    TALVO_REQUIRE_PG_TEST();
    confereLavrinDuasPaginas();
}

TEST_F(Familia, LavrinGuideEdiblePrintsTheObservationUnderTheItemsAndLosesNone)
{
    configura(nullptr, "ex_impressao_guia_transito_lavrin");
    struct Caso {
        int itens;
        QString observacao;
    };
    QString longa;
    for (int i = 0; i < 8; ++i)
        longa += QString(120, QChar(u'A' + i));
    longa += QStringLiteral("Z");
    // Both cases have two items, and their observations are 1 and 961 characters long: one line,
    // and nine lines when wrapped at 120.
    const Caso casos[] = {{2, QStringLiteral("Z")}, {2, longa}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.observacao.size());
        db->Execute(QStringLiteral("DELETE FROM talvo_mat.item_nota_servico WHERE sequencial_nota_saida = 10"));
        captura.deliveries.clear();
        cortes(c.itens);
        auto j = janela();
        j->edSerie->SetText(QStringLiteral("1"));
        j->Memo1->SetText(c.observacao);
        const textprint::Job& job = imprimeGuia(*j);
        PaginaCertificado p(44);
        itemLavrin(p, 15, "BOV", corte(1), "CAIXA");
        itemLavrin(p, 16, "BOV", corte(2), "CAIXA");
        if (c.observacao.size() == 1) {
            ASSERT_EQ(job.pages.size(), 1u);
            p.em(17, 8, "Z");
            // One crossed-out row, from column 7 rather than 8, follows the observation; the rows
            // from 19 down to the block stay blank.
            fillers(p, 18, 18, 7);
            blocoLavrin(QStringLiteral("         20,000"), QStringLiteral("      2,00")).em(p, lavrin(true));
            confere(job.pages[0], p);
        } else {
            // more than eight lines: no block, all of it under the items
            ASSERT_EQ(job.pages.size(), 1u);
            for (int i = 0; i < 8; ++i)
                p.em(17 + i, 8, QString(120, QChar(u'A' + i)));
            p.em(25, 8, "Z");
            // Nine observation lines end at row 25, so the one crossed-out row falls on 26,
            // directly above the block on 27.
            fillers(p, 26, 26, 7);
            blocoLavrin(QStringLiteral("         20,000"), QStringLiteral("      2,00")).em(p, lavrin(true));
            confere(job.pages[0], p);
        }
    }
}

TEST_F(Familia, AnInvoiceWhoseItemsHaveNoProductPrintsNothingThoughAnotherInvoiceHasItsNumber)
{
    // invoice 11 of company 2 has the same number and a product; the check is by key
    configura("ex_impressao_certificado_sanitario_jurevo");
    // The empty product code is the point of the case: the invoice has an item, yet no product to
    // print.
    Certificados::item(10, "", QStringLiteral("EMBALAGEM"), 1, 10, "UN");
    ui::testing::ScriptedAnswerer r;
    // The answer is scripted before the click, since the message comes up while the click is being
    // handled.
    r.answerMessage(ui::mrOk);
    auto j = janela();
    j->rgTipoDocumento->SetItemIndex(1);
    EXPECT_TRUE(clica(j->B_Visualiza));
    ASSERT_EQ(r.messages().size(), 1u);
    EXPECT_EQ(r.messages()[0].text, QStringLiteral("Não há produtos para imprimir!"));
    // A delivery is still made, but it has no cells and its preview setting is off although the
    // preview button was clicked. The printer must not be left with an open job either.
    ASSERT_EQ(captura.deliveries.size(), 1u);
    EXPECT_FALSE(captura.deliveries[0].job.hasCells());
    EXPECT_FALSE(captura.deliveries[0].settings.preview.Preview);
    EXPECT_FALSE(j->RDprint1->jobOpen());
}

// Another window's form is refused before anything is read or printed.
class OutraForma : public plugin::PrintForm {
public:
    // This name comes back at the end of the refusal text, so the two have to change together.
    QString formName() const override { return QStringLiteral("F_Nota_Avulsa"); }
    QVariant field(const QString&) const override { return {}; }
    bool setField(const QString&, const QVariant&) override { return false; }
    // No query and no printer are offered, so a layout that got past the check on the form's name
    // would have nothing to read from or print to.
    db::Query* query(const QString&) const override { return nullptr; }
    textprint::TRDprint* printer(const QString&) const override { return nullptr; }
};

TEST(FormaDosCertificados, ALayoutCalledWithAnotherWindowsFormRefusesIt)
{
    namespace c = layouts::certificates;
    OutraForma outra;
    // The entry points take a void pointer to a PrintForm pointer, not to the form itself. The
    // variable must therefore be typed as the base class, and its address is what is passed.
    plugin::PrintForm* variavel = &outra;
    for (void (*layout)(void*) : {&c::ImprimeCertificadoAvulsoJurevo, &c::ImprimeGuiaTransitoAvulsoLavrin,
                                  &c::ImprimeCertificadoAvulsoFerraldo, &c::ImprimeGuiaTransitoAvulsoVorlena}) {
        try {
            layout(&variavel);
            // Reached only if the layout returns normally, which would otherwise let the case pass
            // without any check.
            ADD_FAILURE() << "no refusal";
        } catch (const std::runtime_error& e) {
            EXPECT_EQ(QString::fromUtf8(e.what()), QStringLiteral("Esta impressão é feita a partir de "
                                                                  "F_Rel_Nota_Avulsa_Certificado_Inspecao, não de F_Nota_Avulsa."));
        }
    }
}

} // namespace
} // namespace talvo::test
