// The large certificates of the host's certificate window, printed as the host prints
// them and compared with golden pages written from the forms' cells; the batch stamping
// and the refusals.

#include "tests/layouts/certificates2/JanelaTeste.h"
#include "tests/support/PaginaEsperada.h"

#include "layouts/certificates2/U_CertificadosGrandes.h"

#include <QDate>

namespace talvo::test {
namespace {

using namespace talvo::layouts::certificados2;
using textprint::comp17;

struct C {
    int l, c;
};
// The data block's cells in the order of the forms' tables, then the date line's four.
struct Posicoes {
    // The tables below fill these by position, so swapping two of the pairs still compiles and
    // silently moves the expected texts. In kMonteiva the ninth pair, {39, 106}, is consignatario.
    C notas, serie, peso, quantidade, graus, embarque, remetente, marca, consignatario, origem, embarcador, placas,
        destino, hora, lacre, vias;
    int linhaData, cidade, dia, mes, ano;
};

// The date line, 50, is the last line of this form, which is why the tests with this table build
// pages of 50 lines.
const Posicoes kMonteiva{{35, 30}, {35, 60}, {35, 80}, {35, 103}, {35, 122}, {37, 37}, {37, 106}, {39, 37},
                         {39, 106}, {41, 49}, {41, 106}, {43, 36}, {43, 106}, {45, 49}, {45, 106}, {47, 99},
                         50, 64, 101, 115, 150};
// The block starts one line higher than in the edible form and the date line is 49, so the page
// has 49 lines.
const Posicoes kMonteivaInedivel{{34, 30}, {34, 60}, {34, 78}, {34, 100}, {34, 120}, {36, 37}, {36, 106}, {38, 37},
                                 {38, 106}, {40, 49}, {40, 106}, {42, 36}, {42, 106}, {45, 49}, {45, 106}, {47, 95},
                                 49, 62, 101, 115, 150};

// What the data block shows with the fixture's rows and window.
struct Bloco {
    // The defaults are what most forms print; a test replaces the fields its form or its window
    // edits change. Weight and quantity have no default because they depend on the rows of the
    // page. The blanks before the city belong to the cell, so the name starts to the right of the
    // table's column.
    QString notas = QStringLiteral("5500 a 5502"), serie = QStringLiteral("A"), peso, quantidade,
            graus = QStringLiteral("-18 GRAUS"), embarque = QStringLiteral("CAMPO GRANDE - MS"),
            remetente = QStringLiteral("SERRA AZUL MATRIZ"), marca = QStringLiteral("SERRA AZUL"),
            consignatario = QStringLiteral("MERCADO CENTRAL LTDA"), origem = QStringLiteral("SIF - 1234"),
            embarcador = QStringLiteral("FRIGORIFICO SERRA AZUL LTDA"), placas = QStringLiteral("ROD: ABC1234/DEF5678"),
            destino = QStringLiteral("SAO PAULO - SP"), hora = QStringLiteral("14:30:00"), lacre = QStringLiteral("778899"),
            vias = QStringLiteral("03"), cidade = QStringLiteral("             CAMPO GRANDE - MS"),
            dia = QStringLiteral("10"), mes = QStringLiteral("Março"), ano = QStringLiteral("2025");

    Bloco(const QString& p, const QString& q) : peso(p), quantidade(q) {}

    // An empty text places no cell, which is how a test says that nothing is printed there. A text
    // made of blanks is still placed.
    void em(PaginaEsperada& pg, const Posicoes& p) const
    {
        const std::pair<C, QString> celulas[] = {
            {p.notas, notas}, {p.serie, serie}, {p.peso, peso}, {p.quantidade, quantidade}, {p.graus, graus},
            {p.embarque, embarque}, {p.remetente, remetente}, {p.marca, marca}, {p.consignatario, consignatario},
            {p.origem, origem}, {p.embarcador, embarcador}, {p.placas, placas}, {p.destino, destino}, {p.hora, hora},
            {p.lacre, lacre}, {p.vias, vias}, {{p.linhaData, p.cidade}, cidade}, {{p.linhaData, p.dia}, dia},
            {{p.linhaData, p.mes}, mes}, {{p.linhaData, p.ano}, ano}};
        for (const auto& [c, t] : celulas)
            if (!t.isEmpty())
                pg.em(c.l, c.c, t, comp17);
    }
};

QString corte(int i)
{
    return QStringLiteral("CORTE %1").arg(i, 2, 10, QLatin1Char('0'));
}

// Totals of n rows of 10 kg and one box.
QString pesoDe(int n)
{
    // The leading blanks are part of the cell: 3 rows give "30,000" after nine blanks, 15
    // characters in all. No thousands separator is written.
    return QStringLiteral("%1,000").arg(n * 10).rightJustified(15, u' ');
}
QString qtdDe(int n)
{
    // Ten characters wide: 3 rows give "3,00" after six blanks.
    return QStringLiteral("%1,00").arg(n).rightJustified(10, u' ');
}

// Fills an item line that has no row. It is 120 characters wide, the same width at which the
// observation is broken into lines.
const QString kX = QString(120, u'x');

struct Itens {
    int descricao, peso, quantidade, natureza;
};
// Weight and quantity stand in the same columns as their totals in kMonteiva, 80 and 103.
const Itens kItensMonteiva{8, 80, 103, 122};
const Itens kItensInedivel{8, 78, 100, 119};

// Rows primeiro..ultimo from line `linha`.
void itensEm(PaginaEsperada& pg, int linha, int primeiro, int ultimo, const Itens& c = kItensMonteiva)
{
    for (int i = primeiro; i <= ultimo; ++i, ++linha) {
        pg.em(linha, c.descricao, corte(i), comp17);
        pg.em(linha, c.peso, QStringLiteral("         10,000"), comp17);
        pg.em(linha, c.quantidade, QStringLiteral("      1,00"), comp17);
        pg.em(linha, c.natureza, QStringLiteral("CAIXAS"), comp17);
    }
}

void xEm(PaginaEsperada& pg, int de, int ate, int coluna = 8)
{
    // Both ends are included, and nothing is placed when de is past ate.
    for (int l = de; l <= ate; ++l)
        pg.em(l, coluna, kX, comp17);
}

// 130 characters: two observation lines.
const QString kObs130 = QStringLiteral("MANTER RESFRIADO ENTRE 0 E 4 GRAUS ") + QString(95, u'O');

void confereTrabalho(const textprint::Job& job, const std::vector<PaginaEsperada>& paginas)
{
    // The fatal check keeps the loop from indexing a page that was not printed. It leaves this
    // function only, so the calling test goes on.
    ASSERT_EQ(job.pages.size(), paginas.size());
    for (size_t i = 0; i < paginas.size(); ++i) {
        SCOPED_TRACE("page " + std::to_string(i + 1));
        confere(job.pages[i], paginas[i]);
    }
}

TEST_F(CertificadoJanela, MonteivaComestivelSemObservacaoUmaPagina)
{
    cortes(3);
    EXPECT_FALSE(imprime(&ImprimeCertificadoSanitarioMonteiva));
    PaginaEsperada pg(50);
    itensEm(pg, 16, 1, 3);
    xEm(pg, 19, 33);
    Bloco(pesoDe(3), qtdDe(3)).em(pg, kMonteiva);
    confereTrabalho(trabalho(), {pg});
    EXPECT_EQ(carimbos(), (QStringList{"C/777", "C/777", "-", "-", "-"}));
}

TEST_F(CertificadoJanela, MonteivaObservacaoDeDuasLinhasDepoisDoEnchimento)
{
    // The blanks round the memo are dropped and one blank joins it to the rows' own observation:
    // 34 + 1 + 95 = 130 characters, broken into 120 and 10.
    janela.campos[QStringLiteral("Memo1")] = QStringLiteral("  MANTER RESFRIADO ENTRE 0 E 4 GRAUS  ");
    cortes(5, 500, 1, QString(95, u'O'));
    EXPECT_FALSE(imprime(&ImprimeCertificadoSanitarioMonteiva));
    PaginaEsperada pg(50);
    itensEm(pg, 16, 1, 5);
    xEm(pg, 21, 31);
    pg.em(32, 8, kObs130.left(120), comp17);
    pg.em(33, 8, kObs130.mid(120), comp17);
    Bloco(pesoDe(5), qtdDe(5)).em(pg, kMonteiva);
    confereTrabalho(trabalho(), {pg});
}

// 16, 17 and 34 rows with a two-line observation: the observation follows row 16 on
// the first page and comes again on the last; each page shows its own totals.
TEST_F(CertificadoJanela, MonteivaPaginasComObservacao)
{
    struct Caso {
        int linhas;
    };
    for (const Caso caso : {Caso{16}, Caso{17}, Caso{34}}) {
        SCOPED_TRACE(caso.linhas);
        // The cases share one database and one sink, so the rows and the job of the previous case
        // must go first, or they would count in this one.
        db->Execute(QStringLiteral("DELETE FROM talvo.certificado_itens_teste"));
        captura.deliveries.clear();
        janela.campos[QStringLiteral("Memo1")] = QStringLiteral("MANTER RESFRIADO ENTRE 0 E 4 GRAUS");
        cortes(caso.linhas, 500, 1, QString(95, u'O'));
        EXPECT_FALSE(imprime(&ImprimeCertificadoSanitarioMonteiva));
        std::vector<PaginaEsperada> paginas;
        PaginaEsperada p1(50);
        // The first page is the same in all three cases: sixteen rows and two observation lines
        // fill the eighteen lines exactly, with no filler.
        itensEm(p1, 16, 1, 16);
        p1.em(32, 8, kObs130.left(120), comp17);
        p1.em(33, 8, kObs130.mid(120), comp17);
        paginas.push_back(p1);
        // Seventeen rows and two observation lines need nineteen lines, so row 17 moves to a
        // second page. That page shows 10,000 as its weight, not the 170,000 of the whole order.
        if (caso.linhas == 17) {
            Bloco(pesoDe(16), qtdDe(16)).em(paginas[0], kMonteiva);
            PaginaEsperada p2(50);
            itensEm(p2, 16, 17, 17);
            xEm(p2, 17, 31);
            p2.em(32, 8, kObs130.left(120), comp17);
            p2.em(33, 8, kObs130.mid(120), comp17);
            Bloco(pesoDe(1), qtdDe(1)).em(p2, kMonteiva);
            paginas.push_back(p2);
        } else if (caso.linhas == 34) {
            // Rows 17 to 34 fill all eighteen lines of the second page and leave no room for the
            // observation. It gets a third page without rows, whose totals are printed as zeros
            // and not left empty.
            Bloco(pesoDe(16), qtdDe(16)).em(paginas[0], kMonteiva);
            PaginaEsperada p2(50);
            itensEm(p2, 16, 17, 34);
            Bloco(pesoDe(18), qtdDe(18)).em(p2, kMonteiva);
            paginas.push_back(p2);
            PaginaEsperada p3(50);
            xEm(p3, 16, 31);
            p3.em(32, 8, kObs130.left(120), comp17);
            p3.em(33, 8, kObs130.mid(120), comp17);
            Bloco(QStringLiteral("          0,000"), QStringLiteral("      0,00")).em(p3, kMonteiva);
            paginas.push_back(p3);
        } else {
            Bloco(pesoDe(16), qtdDe(16)).em(paginas[0], kMonteiva);
        }
        confereTrabalho(trabalho(), paginas);
    }
}

// Without an observation 18 rows fill one page; the 19th opens a second one.
TEST_F(CertificadoJanela, MonteivaDezoitoEDezenoveLinhasSemObservacao)
{
    for (int n : {18, 19}) {
        SCOPED_TRACE(n);
        db->Execute(QStringLiteral("DELETE FROM talvo.certificado_itens_teste"));
        captura.deliveries.clear();
        cortes(n);
        EXPECT_FALSE(imprime(&ImprimeCertificadoSanitarioMonteiva));
        PaginaEsperada p1(50);
        itensEm(p1, 16, 1, 18);
        Bloco(pesoDe(18), qtdDe(18)).em(p1, kMonteiva);
        if (n == 18) {
            confereTrabalho(trabalho(), {p1});
            continue;
        }
        PaginaEsperada p2(50);
        itensEm(p2, 16, 19, 19);
        xEm(p2, 17, 33);
        Bloco(pesoDe(1), qtdDe(1)).em(p2, kMonteiva);
        confereTrabalho(trabalho(), {p1, p2});
    }
}

// One character of observation: one line on the last line of the area.
TEST_F(CertificadoJanela, MonteivaObservacaoDeUmCaractere)
{
    janela.campos[QStringLiteral("Memo1")] = QStringLiteral("Z");
    cortes(1);
    EXPECT_FALSE(imprime(&ImprimeCertificadoSanitarioMonteiva));
    PaginaEsperada pg(50);
    itensEm(pg, 16, 1, 1);
    // The single observation line moves the end of the filler up by one, from 33 to 32.
    xEm(pg, 17, 32);
    pg.em(33, 8, QStringLiteral("Z"), comp17);
    Bloco(pesoDe(1), qtdDe(1)).em(pg, kMonteiva);
    confereTrabalho(trabalho(), {pg});
}

// An observation longer than the item area goes on over further pages, never past the
// area: 2,500 characters are 21 lines, 17 below the one row and 4 on a second page.
TEST_F(CertificadoJanela, MonteivaObservacaoMaiorQueAPagina)
{
    QString obs;
    // Each line has its own letter, A to U, so a lost, repeated or swapped line shows in the
    // comparison. Twenty lines of 120 and one of 100 make the 2,500 characters.
    for (int i = 0; i < 21; ++i)
        obs += QString(i < 20 ? 120 : 100, QChar(u'A' + i));
    cortes(1, 500, 1, obs);
    EXPECT_FALSE(imprime(&ImprimeCertificadoSanitarioMonteiva));
    PaginaEsperada p1(50);
    itensEm(p1, 16, 1, 1);
    for (int i = 0; i < 17; ++i)
        p1.em(17 + i, 8, obs.mid(i * 120, 120), comp17);
    Bloco(pesoDe(1), qtdDe(1)).em(p1, kMonteiva);
    PaginaEsperada p2(50);
    for (int i = 17; i < 21; ++i)
        p2.em(16 + i - 17, 8, obs.mid(i * 120, 120), comp17);
    Bloco(QStringLiteral("          0,000"), QStringLiteral("      0,00")).em(p2, kMonteiva);
    confereTrabalho(trabalho(), {p1, p2});
}

TEST_F(CertificadoJanela, MonteivaInedivel)
{
    cortes(2, 501, 2);
    EXPECT_FALSE(imprime(&ImprimeCertificadoSanitarioMonteiva));
    PaginaEsperada pg(49);
    itensEm(pg, 19, 1, 2, kItensInedivel);
    xEm(pg, 21, 32);
    Bloco b(pesoDe(2), qtdDe(2));
    b.cidade = QStringLiteral("             CAMPO GRANDE - MS");
    b.em(pg, kMonteivaInedivel);
    confereTrabalho(trabalho(), {pg});
}

// The window's edits replace the data; the transfer box prints its edits, empty ones too.
TEST_F(CertificadoJanela, MonteivaEditsDaJanelaETransferencia)
{
    cortes(1);
    janela.campos[QStringLiteral("edit_notas")] = QStringLiteral("7001");
    // Three blanks count as typed text: they replace the customer's name and are expected in the
    // cell as they stand.
    janela.campos[QStringLiteral("edit_consignatario")] = QStringLiteral("   ");
    janela.campos[QStringLiteral("edit_destino")] = QStringLiteral("MANAUS - AM");
    // Zero degrees, zero copies and a time of midnight count as not given, so graus, vias and hora
    // are expected empty below.
    janela.campos[QStringLiteral("edGrau1")] = QStringLiteral("0");
    janela.campos[QStringLiteral("edVias")] = 0;
    janela.campos[QStringLiteral("VuvoduDateTimeEdit3")] = QTime(0, 0);
    janela.campos[QStringLiteral("CheckBox2")] = true;
    janela.campos[QStringLiteral("edtMarca")] = QStringLiteral("MARCA TRANSF");
    janela.campos[QStringLiteral("edit_data_emissao")] = QDate(2025, 12, 1);
    janela.campos[QStringLiteral("DiversosVerificado")] = true;
    janela.campos[QStringLiteral("DiversosConsignatarios")] = true;
    EXPECT_FALSE(imprime(&ImprimeCertificadoSanitarioMonteiva));
    PaginaEsperada pg(50);
    itensEm(pg, 16, 1, 1);
    xEm(pg, 17, 33);
    Bloco b(pesoDe(1), qtdDe(1));
    b.notas = QStringLiteral("7001");
    b.graus.clear();
    // Of the transfer edits only the brand was filled, so the place of shipment, the sender, the
    // origin and the shipper stay empty and do not fall back on the order's data.
    b.embarque.clear();
    b.remetente.clear();
    b.marca = QStringLiteral("MARCA TRANSF");
    b.consignatario = QStringLiteral("   ");
    b.origem.clear();
    b.embarcador.clear();
    b.destino = QStringLiteral("MANAUS - AM");
    b.hora.clear();
    b.vias.clear();
    b.dia = QStringLiteral("01");
    b.mes = QStringLiteral("Dezembro");
    b.em(pg, kMonteiva);
    confereTrabalho(trabalho(), {pg});
}

TEST_F(CertificadoJanela, Praxedo)
{
    cortes(2);
    janela.campos[QStringLiteral("Memo1")] = QStringLiteral("OBS");
    const Posicoes p{{29, 30}, {29, 60}, {29, 85}, {29, 106}, {29, 132}, {33, 37}, {33, 106}, {35, 37}, {35, 106},
                     {37, 40}, {37, 106}, {39, 34}, {39, 106}, {41, 49}, {41, 106}, {43, 85}, 47, 64, 101, 117, 150};
    EXPECT_FALSE(imprime(&ImprimeCertificadoSanitarioMonteivaPraxedo));
    PaginaEsperada pg(47);
    itensEm(pg, 17, 1, 2, {8, 85, 106, 130});
    xEm(pg, 19, 27);
    pg.em(28, 8, QStringLiteral("OBS"), comp17);
    Bloco b(pesoDe(2), qtdDe(2));
    b.placas = QStringLiteral("ROD: ABC1234");
    const QDate hoje = QDate::currentDate();
    b.dia = hoje.toString(QStringLiteral("dd"));
    b.mes = QLocale(QLocale::Portuguese, QLocale::Brazil).standaloneMonthName(hoje.month());
    // Qt gives Portuguese month names in lower case, while the form prints them with a capital, so
    // "março" becomes "Março".
    b.mes[0] = b.mes[0].toUpper();
    b.ano = QString::number(hoje.year());
    b.em(pg, p);
    confereTrabalho(trabalho(), {pg});
}

// Ruvel: a missing seal time prints "XXXXXX", a two-digit year, and at the end of the
// edible form the destination and the seal number three columns further right.
TEST_F(CertificadoJanela, RuvelComestivel)
{
    cortes(1);
    janela.campos[QStringLiteral("VuvoduDateTimeEdit3")] = QTime(0, 0);
    janela.campos[QStringLiteral("edit_data_emissao")] = QDate(2025, 3, 10);
    janela.campos[QStringLiteral("edit_consignatario")] = QStringLiteral("CONSIGNATARIO DE NOME MUITO LONGO PARA A CELULA");
    const Posicoes p{{38, 30}, {38, 60}, {38, 77}, {38, 100}, {38, 132}, {40, 37}, {40, 110}, {42, 37}, {42, 112},
                     {44, 40}, {44, 112}, {46, 34}, {46, 115}, {48, 49}, {48, 115}, {50, 90}, 53, 64, 101, 117, 150};
    EXPECT_FALSE(imprime(&ImprimeCertificadoSanitarioMonteivaRuvel));
    PaginaEsperada pg(53);
    itensEm(pg, 20, 1, 1, {8, 77, 100, 130});
    xEm(pg, 21, 35);
    Bloco b(pesoDe(1), qtdDe(1));
    // The consignee is cut after 36 characters, here in the middle of "PARA".
    b.consignatario = QStringLiteral("CONSIGNATARIO DE NOME MUITO LONGO PA");
    b.hora = QStringLiteral("XXXXXX");
    b.ano = QStringLiteral("25");
    b.em(pg, p);
    confereTrabalho(trabalho(), {pg});
}

// Ruvel's inedible form: the seal number three columns right at a page break, the
// consignee three columns right at the end.
TEST_F(CertificadoJanela, RuvelInedivelQuebraEFim)
{
    cortes(17, 501, 2);
    janela.campos[QStringLiteral("edit_data_emissao")] = QDate(2025, 3, 10);
    Posicoes p{{38, 30}, {38, 60}, {38, 77}, {38, 100}, {38, 130}, {40, 37}, {40, 110}, {42, 37}, {42, 112},
               {44, 40}, {44, 112}, {46, 34}, {46, 112}, {48, 49}, {48, 115}, {50, 90}, 53, 62, 101, 117, 150};
    EXPECT_FALSE(imprime(&ImprimeCertificadoSanitarioMonteivaRuvel));
    const Itens colunas{8, 77, 100, 130};
    PaginaEsperada p1(53);
    itensEm(p1, 20, 1, 16, colunas);
    Bloco b1(pesoDe(16), qtdDe(16));
    b1.ano = QStringLiteral("25");
    b1.em(p1, p);
    PaginaEsperada p2(53);
    itensEm(p2, 20, 17, 17, colunas);
    xEm(p2, 21, 35);
    // em has already written the first page, so changing the positions here affects the second
    // page alone. The two cells trade their shift: the seal goes back to 112 and the consignee
    // moves to 115.
    p.lacre = {48, 112};
    p.consignatario = {42, 115};
    Bloco b2(pesoDe(1), qtdDe(1));
    b2.ano = QStringLiteral("25");
    b2.em(p2, p);
    confereTrabalho(trabalho(), {p1, p2});
}

// Vistral's inedible form: its own lines and the issue date whatever the company prints.
TEST_F(CertificadoJanela, VistralInedivel)
{
    cortes(1, 501, 2);
    const Posicoes p{{36, 30}, {36, 60}, {36, 78}, {36, 100}, {39, 120}, {39, 37}, {39, 106}, {41, 37}, {41, 106},
                     {43, 49}, {43, 106}, {45, 36}, {45, 106}, {45, 49}, {47, 110}, {50, 88}, 53, 52, 86, 105, 140};
    EXPECT_FALSE(imprime(&ImprimeCertificadoSanitarioVistral));
    PaginaEsperada pg(53);
    itensEm(pg, 24, 1, 1, kItensInedivel);
    xEm(pg, 25, 34);
    Bloco b(pesoDe(1), qtdDe(1));
    b.remetente = QStringLiteral("FRIGORIFICO VISTRAL LTDA");
    // The plates start at column 36 and the time stands at 49 on the same line. One plate ends at
    // column 47 and fits; the default text with two plates would run to column 55, over the time.
    b.placas = QStringLiteral("ROD: ABC1234");
    b.em(pg, p);
    confereTrabalho(trabalho(), {pg});
}

// Jurevo's edible form and company 6's inedible shipper.
TEST_F(CertificadoJanela, JurevoComestivelEEmpresa6)
{
    // With this set, the form prints the issue date, which lets the test keep the fixed date of
    // Bloco. The update covers the parameters of all companies.
    db->Execute(QStringLiteral("UPDATE talvo_ven.parametros SET imprime_dados_certificado = 1"));
    cortes(1);
    // The block's columns are those of kMonteiva plus four, so weight moves from 80 to 84. The
    // date line does not follow that rule: the day is at 96, not 105.
    const Posicoes p{{35, 34}, {35, 64}, {35, 84}, {35, 107}, {35, 126}, {37, 41}, {37, 110}, {39, 41}, {39, 110},
                     {41, 53}, {41, 110}, {43, 40}, {43, 110}, {45, 53}, {45, 110}, {47, 103}, 49, 57, 96, 112, 146};
    janela.campos[QStringLiteral("Memo1")] = QStringLiteral("  LIVRE  ");
    EXPECT_FALSE(imprime(&ImprimeCertificadoSanitarioJurevo));
    PaginaEsperada pg(49);
    itensEm(pg, 18, 1, 1, {12, 84, 107, 126});
    xEm(pg, 19, 32, 12);
    pg.em(33, 12, QStringLiteral("LIVRE"), comp17);
    Bloco(pesoDe(1), qtdDe(1)).em(pg, p);
    confereTrabalho(trabalho(), {pg});

    db->Execute(QStringLiteral("DELETE FROM talvo.certificado_itens_teste"));
    captura.deliveries.clear();
    Linha l;
    l.pedido = 501;
    l.produto = 2;
    l.descricao = corte(1);
    l.empresa = 6;
    linha(l);
    EXPECT_FALSE(imprime(&ImprimeCertificadoSanitarioJurevo));
    // Looks for the shipper's name anywhere on the first page; its position is not checked for
    // this company.
    EXPECT_TRUE(textprint::pageLines(trabalho().pages.at(0)).join(u'\n').contains(QStringLiteral("IND. COM. ALIM. VALMIRA LTDA")));
}

// Lavrin's inedible order prints the edible form, under its own program comment.
TEST_F(CertificadoJanela, LavrinInedivelImprimeFormaComestivel)
{
    cortes(1, 501, 2);
    janela.campos[QStringLiteral("edit_data_emissao")] = QDate(2025, 3, 10);
    EXPECT_FALSE(imprime(&ImprimeCertificadoSanitarioMonteivaLavrin));
    PaginaEsperada pg(50);
    itensEm(pg, 16, 1, 1);
    xEm(pg, 17, 33);
    Bloco(pesoDe(1), qtdDe(1)).em(pg, kMonteiva);
    confereTrabalho(trabalho(), {pg});
}

// Jurevo: every column four further right; company 2's inedible form names its shipper;
// the date is today's unless the company prints its certificate data.
TEST_F(CertificadoJanela, JurevoInedivelEmpresa2)
{
    Linha l;
    l.pedido = 501;
    l.produto = 2;
    l.descricao = corte(1);
    l.empresa = 2;
    linha(l);
    // Here the date line moves too: all columns are those of kMonteivaInedivel plus four, on the
    // same lines.
    const Posicoes p{{34, 34}, {34, 64}, {34, 82}, {34, 104}, {34, 124}, {36, 41}, {36, 110}, {38, 41}, {38, 110},
                     {40, 53}, {40, 110}, {42, 40}, {42, 110}, {45, 53}, {45, 110}, {47, 99}, 49, 66, 105, 119, 154};
    // The same row is printed under both settings, so the date is the one thing that may differ:
    // today's with 0, and Bloco's 10 March 2025 with 1.
    for (int imprimeDados : {0, 1}) {
        SCOPED_TRACE(imprimeDados);
        captura.deliveries.clear();
        db->Execute(QStringLiteral("UPDATE talvo_ven.parametros SET imprime_dados_certificado = %1").arg(imprimeDados));
        EXPECT_FALSE(imprime(&ImprimeCertificadoSanitarioJurevo));
        PaginaEsperada pg(49);
        itensEm(pg, 18, 1, 1, {12, 82, 104, 123});
        xEm(pg, 19, 31, 12);
        Bloco b(pesoDe(1), qtdDe(1));
        b.embarcador = QStringLiteral("FRIGORIFICO GRAVELO S/A");
        if (imprimeDados == 0) {
            const QDate hoje = QDate::currentDate();
            b.dia = hoje.toString(QStringLiteral("dd"));
            b.mes = QLocale(QLocale::Portuguese, QLocale::Brazil).standaloneMonthName(hoje.month());
            b.mes[0] = b.mes[0].toUpper();
            b.ano = QString::number(hoje.year());
        }
        b.em(pg, p);
        confereTrabalho(trabalho(), {pg});
    }
}

// Vistral sets its page, names its own sender and reads no typed SIF.
TEST_F(CertificadoJanela, VistralComestivel)
{
    cortes(1);
    // The typed number must not reach the page: the origin expected below is still Bloco's "SIF -
    // 1234".
    janela.campos[QStringLiteral("EdtSIF")] = QStringLiteral("4321");
    const Posicoes p{{37, 30}, {37, 60}, {37, 80}, {37, 103}, {37, 122}, {40, 37}, {40, 106}, {41, 37}, {41, 110},
                     {43, 49}, {43, 110}, {44, 36}, {44, 106}, {44, 49}, {45, 106}, {47, 88}, 53, 64, 101, 115, 150};
    EXPECT_FALSE(imprime(&ImprimeCertificadoSanitarioVistral));
    EXPECT_EQ(rd1.TamanhoQteLinhas, 57);
    EXPECT_EQ(rd1.TamanhoQteColunas, 155);
    EXPECT_EQ(rd1.TamanhoQteLPP, textprint::Oito);
    EXPECT_EQ(rd1.FonteTamanhoPadrao, textprint::S20cpp);
    PaginaEsperada pg(53);
    itensEm(pg, 20, 1, 1);
    xEm(pg, 21, 35);
    Bloco b(pesoDe(1), qtdDe(1));
    b.remetente = QStringLiteral("FRIGORIFICO VISTRAL LTDA");
    b.placas = QStringLiteral("ROD: ABC1234");
    b.em(pg, p);
    confereTrabalho(trabalho(), {pg});
}

TEST_F(CertificadoJanela, SemProdutosNadaImpressoNemCarimbado)
{
    cortes(2, 502, 1);
    // The answer must be queued before the print, because the message comes up while the print
    // runs. The true result then stands for a silent stop, not for an error.
    respostas.answerMessage(ui::mrOk);
    EXPECT_TRUE(imprime(&ImprimeCertificadoSanitarioVistral));
    ASSERT_EQ(respostas.messages().size(), 1u);
    EXPECT_EQ(respostas.messages()[0].text, QStringLiteral("Não há produtos para imprimir!"));
    EXPECT_EQ(rd1.TamanhoQteLinhas, 66) << "the page is set only once products are found";
    EXPECT_TRUE(nadaImpresso());
    EXPECT_EQ(carimbos(), (QStringList{"-", "-", "-", "-", "-"}));
}

// The document type by the radio group; only the batches of the row's order and
// product under the company's own SIF are stamped, every row again.
TEST_F(CertificadoJanela, CarimboDosLotesPorLinha)
{
    Linha a;
    a.descricao = corte(1);
    linha(a);
    Linha b;
    // Order 504 owns the fifth batch in the list, so this row accounts for the last stamp. The
    // third and fourth must stay untouched.
    b.pedido = 504;
    b.descricao = corte(2);
    linha(b);
    // Index 0 stamps G, and both 1 and 2 stamp C. The stamps are not cleared between rounds, so
    // the second round has to replace G/777 with C/777, which shows that a batch already stamped
    // is stamped again.
    for (const auto& [indice, tipo] : {std::pair{0, "G"}, {1, "C"}, {2, "C"}}) {
        SCOPED_TRACE(indice);
        janela.campos[QStringLiteral("VuvoduRadioGroup1")] = indice;
        captura.deliveries.clear();
        EXPECT_FALSE(imprime(&ImprimeCertificadoSanitarioMonteiva));
        const QString c = QString::fromLatin1(tipo) + QStringLiteral("/777");
        EXPECT_EQ(carimbos(), (QStringList{c, c, "-", "-", c}));
    }
}

// A run that fails on its third row leaves no batch stamped and no transaction open.
TEST_F(CertificadoJanela, FalhaNaTerceiraLinhaDesfazOsCarimbos)
{
    cortes(3);
    int leituras = 0;
    janela.aoLer = [&](const QString& nome) {
        // The certificate number is read once for each row, so the third read falls on the third
        // row, when the earlier rows have already been handled and there is something to undo.
        if (nome == QLatin1String("NumeroCertificado") && ++leituras == 3)
            throw std::runtime_error("janela fechada");
    };
    // imprime also returns false when the run fails; the exception's text is kept in erro, so a
    // test for failure has to look there.
    EXPECT_FALSE(imprime(&ImprimeCertificadoSanitarioMonteiva));
    EXPECT_EQ(erro, QStringLiteral("janela fechada"));
    EXPECT_FALSE(db->InTransaction());
    EXPECT_EQ(carimbos(), (QStringList{"-", "-", "-", "-", "-"}));
}

// A transaction of the host's stays the host's: the run neither commits nor ends it.
TEST_F(CertificadoJanela, TransacaoDoHostFicaComOHost)
{
    cortes(1);
    db->StartTransaction();
    EXPECT_FALSE(imprime(&ImprimeCertificadoSanitarioMonteiva));
    EXPECT_TRUE(db->InTransaction());
    // The rollback is the proof: had the run committed, the stamps would still be there
    // afterwards.
    db->Rollback();
    EXPECT_EQ(carimbos(), (QStringList{"-", "-", "-", "-", "-"}));
}

TEST_F(CertificadoJanela, OutraJanelaRecusadaSemImprimirNemCarimbar)
{
    cortes(1);
    janela.nome = QStringLiteral("F_CertificadoInspecaoAvulsa");
    // A refusal arrives as an error text in erro, unlike the case without products, which shows a
    // message and makes imprime return true.
    EXPECT_FALSE(imprime(&ImprimeCertificadoSanitarioMonteiva));
    EXPECT_EQ(erro, QStringLiteral("Esta impressão é feita a partir de F_CertificadoInspecao, não de F_CertificadoInspecaoAvulsa."));
    EXPECT_TRUE(nadaImpresso());
    EXPECT_EQ(carimbos(), (QStringList{"-", "-", "-", "-", "-"}));
}

} // namespace
} // namespace talvo::test
