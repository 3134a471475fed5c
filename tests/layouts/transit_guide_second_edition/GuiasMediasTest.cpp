// The medium transit guides on the window's RDprint2, printed as the host prints them
// and compared with golden pages written from the forms' cells; the memo they give back.

#include "tests/layouts/certificates2/JanelaTeste.h"
#include "tests/support/PaginaEsperada.h"

#include "layouts/transit_guide_second_edition/U_Impressao_Guia_Transito_Bruvena.h"
#include "layouts/transit_guide_second_edition/U_Impressao_Guia_Transito_Tremora.h"
#include "layouts/transit_guide_second_edition/U_Impressao_Guia_Transito_Tremora_Vevovo.h"
#include "layouts/transit_guide_second_edition/U_Impressao_Guia_Transito_VorlenaNorte.h"
#include "layouts/transit_guide_second_edition/U_Impressao_Guia_Transito_Zoltara.h"

#include <QDate>

namespace talvo::test {
namespace {

using namespace talvo::layouts::guias2;
using textprint::comp17;
using textprint::comp20;
using textprint::normal;

// Indexed with month() - 1, so March, month 3, is kMeses[2]. An invalid QDate has month 0 and
// would index before the array, so the blocks need a valid date.
const QString kMeses[] = {QStringLiteral("Janeiro"), QStringLiteral("Fevereiro"), QStringLiteral("Março"),
                          QStringLiteral("Abril"),   QStringLiteral("Maio"),      QStringLiteral("Junho"),
                          QStringLiteral("Julho"),   QStringLiteral("Agosto"),    QStringLiteral("Setembro"),
                          QStringLiteral("Outubro"), QStringLiteral("Novembro"),  QStringLiteral("Dezembro")};

// Prints as "10", "Março" and "25" or "2025" depending on the form. Being a fixed past date, it
// can't be mistaken for today's, which some forms fall back to.
const QDate kEmissao(2025, 3, 10); // DATA_EMISSAO of the fixture's rows

// Two digits with a leading zero: the 5th gives "05".
QString dd(const QDate& d)
{
    return QStringLiteral("%1").arg(d.day(), 2, 10, QLatin1Char('0'));
}
// The year modulo 100, zero-padded: 2025 gives "25". Tremora, VorlenaNorte and Bruvena print it
// this way; the Vevovo and Zoltara blocks expect all four digits.
QString yy(const QDate& d)
{
    return QStringLiteral("%1").arg(d.year() % 100, 2, 10, QLatin1Char('0'));
}
// Item 1 is "CORTE 01". The numbers follow the row order, so a swapped or skipped row shows up as
// a wrong description.
QString corte(int i)
{
    return QStringLiteral("CORTE %1").arg(i, 2, 10, QLatin1Char('0'));
}
// Total weight of n items at 10 each, right-justified to 15 characters: 3 items give "30,000"
// after nine blanks, and 0 items give "0,000". No thousands separator is added, so this holds only
// for totals below 1000, that is up to 99 items.
QString peso(int n)
{
    return QStringLiteral("%1,000").arg(n * 10).rightJustified(15);
}
// The width differs by place: rows use 9, the blocks 9 or 10. With width 9, 10 items give "10,00"
// after four blanks.
QString qtd(int n, int largura)
{
    return QStringLiteral("%1,00").arg(n).rightJustified(largura);
}

// The four columns where a form prints an item row, and what it prints in the last one. The
// defaults suit forms that show one unit per row and "CAIXAS"; a form reading other query columns
// overrides them.
struct Itens {
    int descricao, peso, quantidade, ultima;
    int porLinha = 1; // quantity printed per row
    QString ultimaTexto = QStringLiteral("CAIXAS");
};
const Itens kTremora{6, 70, 90, 110};
const Itens kVevovo{4, 66, 85, 108};
const Itens kVorlenaNorte{9, 76, 97, 110};
const Itens kBruvena{6, 70, 90, 110};
// The 2 and "PAPELAO" come from the NUMERO_VOLUMES and EMBALAGEM columns that SetUp adds to the
// items query; changing that query means changing this line.
const Itens kZoltara{4, 73, 95, 115, 2, QStringLiteral("PAPELAO")};

void itensEm(PaginaEsperada& pg, int linha, int primeiro, int ultimo, const Itens& c)
{
    for (int i = primeiro; i <= ultimo; ++i, ++linha) {
        pg.em(linha, c.descricao, corte(i), comp17);
        // The same text as peso(1): a row carries one item's weight, while the block carries the
        // page's sum.
        pg.em(linha, c.peso, QStringLiteral("         10,000"), comp17);
        pg.em(linha, c.quantidade, qtd(c.porLinha, 9), comp17);
        pg.em(linha, c.ultima, c.ultimaTexto, comp17);
    }
}

// The closing line under the last item. It takes a row of its own, so callers pass the line after
// the items, and a page whose rows are all used has none.
void asteriscos(PaginaEsperada& pg, int linha, int coluna, int n = 74)
{
    pg.em(linha, coluna, QString(n, u'*'), normal);
}

// The memo's lines from `linha`, "OBS:" on the first.
void obsEm(PaginaEsperada& pg, int linha, int rotulo, int coluna, const QStringList& linhas, textprint::TFonte f)
{
    // The label and the first memo line share a row, because linha only advances inside the loop.
    // Each memo line gets a leading blank, so its text starts one column right of coluna.
    pg.em(linha, rotulo, QStringLiteral("OBS:"), f);
    for (const QString& l : linhas)
        pg.em(linha++, coluna, u' ' + l, f);
}

// What varies in a page's data block. itens counts the items on that page, not in the whole job:
// thirteen items split 12 and 1 give two blocks with those totals, and a page holding only
// observation has 0. The defaults are what the fixture's data prints when the window overrides
// nothing.
struct Bloco {
    int itens;
    QDate data = kEmissao;
    QString consignatario = QStringLiteral("MERCADO CENTRAL LTDA"), destino = QStringLiteral("SAO PAULO - SP");
};

void blocoTremora(PaginaEsperada& pg, const Bloco& b)
{
    pg.em(25, 22, QStringLiteral("5500 a 5502"), comp17).em(25, 52, QStringLiteral("A"), comp17);
    pg.em(25, 70, peso(b.itens), comp17).em(25, 90, qtd(b.itens, 9), comp17);
    pg.em(25, 110, QStringLiteral("Temp.: -18 GRAUS"), comp17);
    pg.em(27, 90, QStringLiteral("1234 - SERRA AZUL MATRIZ"), comp17);
    pg.em(28, 25, QStringLiteral("SERRA AZUL - S.I.F.: 1234"), comp17).em(28, 90, b.consignatario, comp17);
    pg.em(29, 35, QStringLiteral("FABRICA 1"), comp17).em(29, 90, QStringLiteral("1234 - FRIGORIFICO SERRA AZUL LTDA"), comp17);
    pg.em(30, 50, QStringLiteral("ABC1234"), comp17).em(30, 90, b.destino, comp17);
    pg.em(31, 35, QStringLiteral("14:30:00"), comp17).em(31, 90, QStringLiteral("778899 / S.I.F 1234"), comp17);
    pg.em(35, 54, QStringLiteral("CAMPO GRANDE - MS"), normal).em(35, 91, dd(b.data), normal);
    pg.em(35, 103, kMeses[b.data.month() - 1], normal).em(35, 132, yy(b.data), normal);
}

// Same data as Tremora's block but five lines lower, with the quantity ten wide and the year in
// full. naObservacao selects the columns of a block printed because the observation filled the
// page: the notes move from 23 to 27 and the series from 53 to 50.
void blocoVevovo(PaginaEsperada& pg, const Bloco& b, bool naObservacao = false)
{
    pg.em(30, naObservacao ? 27 : 23, QStringLiteral("5500 a 5502"), comp17);
    pg.em(30, naObservacao ? 50 : 53, QStringLiteral("A"), comp17);
    pg.em(30, 66, peso(b.itens), comp17).em(30, 85, qtd(b.itens, 10), comp17);
    pg.em(30, 108, QStringLiteral("Temp.: -18 GRAUS"), comp17);
    pg.em(32, 88, QStringLiteral("1234 - SERRA AZUL MATRIZ"), comp17).em(33, 88, b.consignatario, comp17);
    pg.em(34, 90, QStringLiteral("1234 - FRIGORIFICO SERRA AZUL LTDA"), comp17);
    pg.em(35, 50, QStringLiteral("ABC1234"), comp17).em(35, 88, b.destino, comp17);
    pg.em(36, 35, QStringLiteral("14:30:00"), comp17).em(36, 88, QStringLiteral("778899 / S.I.F 1234"), comp17);
    pg.em(40, 75, dd(b.data), normal).em(40, 98, kMeses[b.data.month() - 1], normal);
    pg.em(40, 125, QString::number(b.data.year()), normal);
}

void blocoVorlenaNorte(PaginaEsperada& pg, const Bloco& b, bool naQuebraDosItens = false)
{
    pg.em(24, 22, QStringLiteral("5500 a 5502"), comp17).em(24, 52, QStringLiteral("A"), comp17);
    pg.em(24, 76, peso(b.itens), comp17).em(24, 96, qtd(b.itens, 10), comp17);
    pg.em(24, 116, QStringLiteral("-18 GRAUS"), comp17);
    pg.em(26, 86, QStringLiteral("SERRA AZUL MATRIZ"), comp17).em(27, 86, b.consignatario, comp17);
    pg.em(28, naQuebraDosItens ? 24 : 30, QStringLiteral("FABRICA 1"), comp17);
    pg.em(28, 86, QStringLiteral("FRIGORIFICO SERRA AZUL LTDA"), comp17);
    pg.em(29, 28, QStringLiteral("CAMINHAO"), comp17).em(29, 86, b.destino, comp17);
    pg.em(30, 30, QStringLiteral("00:00:00"), comp17).em(30, 86, QStringLiteral("778899 / S.I.F 1234"), comp17);
    pg.em(31, 61, QStringLiteral("03"), comp17);
    pg.em(34, 78, dd(b.data), normal).em(34, 88, kMeses[b.data.month() - 1], normal).em(34, 128, yy(b.data), normal);
}

// The quantity is doubled because each row prints 2 volumes: two items total "4,00", while their
// weight stays "20,000". Only the middle of the block is in comp20; the totals and the date line
// are in comp17.
void blocoZoltara(PaginaEsperada& pg, const Bloco& b)
{
    pg.em(39, 19, QStringLiteral("5500 a 5502"), comp17).em(39, 56, QStringLiteral("A"), comp17);
    pg.em(39, 73, peso(b.itens), comp17).em(39, 95, qtd(2 * b.itens, 10), comp17);
    pg.em(42, 23, QStringLiteral("CAMPO GRANDE - MS"), comp20).em(42, 84, QStringLiteral("SERRA AZUL MATRIZ"), comp20);
    pg.em(44, 23, QStringLiteral("ZOLTARA"), comp20).em(44, 88, b.consignatario, comp20);
    pg.em(46, 33, QStringLiteral("S.I.F.: 8046"), comp20).em(46, 88, QStringLiteral("FRIGORIFICO SERRA AZUL LTDA"), comp20);
    pg.em(48, 26, QStringLiteral("CAMINHAO"), comp20).em(48, 84, b.destino, comp20);
    pg.em(50, 23, QStringLiteral("14:30:00"), comp20).em(50, 84, QStringLiteral("778899 / S.I.F 1234"), comp20);
    pg.em(51, 71, QStringLiteral("03"), comp17);
    pg.em(54, 66, QStringLiteral("CAMPO GRANDE - MS"), comp17).em(54, 97, dd(b.data), comp17);
    pg.em(54, 107, kMeses[b.data.month() - 1], comp17).em(54, 127, QString::number(b.data.year()), comp17);
}

void blocoBruvena(PaginaEsperada& pg, const Bloco& b)
{
    pg.em(24, 25, QStringLiteral("5500 a 5502"), comp17).em(24, 52, QStringLiteral("A"), comp17);
    pg.em(24, 70, peso(b.itens), comp17).em(24, 90, qtd(b.itens, 9), comp17);
    pg.em(24, 110, QStringLiteral("Temp.: -18 GRAUS"), comp17);
    pg.em(27, 31, QStringLiteral("CAMPO GRANDE - MS"), comp17).em(27, 90, QStringLiteral("SERRA AZUL MATRIZ"), comp17);
    pg.em(28, 25, QStringLiteral("BRUVENA - S.I.F.: 6193"), comp17).em(28, 90, b.consignatario, comp17);
    pg.em(29, 35, QStringLiteral("FABRICA 1"), comp17).em(29, 90, QStringLiteral("FRIGORIFICO SERRA AZUL LTDA"), comp17);
    pg.em(30, 50, QStringLiteral("ABC1234"), comp17).em(30, 90, b.destino, comp17);
    pg.em(31, 39, QStringLiteral("14:30:00"), comp17).em(31, 90, QStringLiteral("778899 / S.I.F 1234"), comp17);
    pg.em(32, 80, QStringLiteral("3"), comp17);
    pg.em(35, 33, QStringLiteral("             CAMPO GRANDE - MS"), normal).em(35, 88, dd(b.data), normal);
    pg.em(35, 99, kMeses[b.data.month() - 1], normal).em(35, 126, yy(b.data), normal);
}

// Memo lines LINHA01, LINHA02 and so on, both ends included. Having no blanks, they can't be
// widened by doubling blanks, so the tests that use them check only how lines are split between
// pages.
QStringList linhasSemBrancos(int de, int ate)
{
    QStringList r;
    for (int i = de; i <= ate; ++i)
        r << QStringLiteral("LINHA%1").arg(i, 2, 10, QLatin1Char('0'));
    return r;
}

// Runs a layout against the certificate window and compares the captured job page by page. A test
// fills the rows with cortes, sets window fields in janela.campos, prints with roda or rodaBem,
// then calls confereTrabalho. A test that prints twice clears captura.deliveries in between, so
// that the second comparison sees only the second job.
class GuiaMediaTeste : public CertificadoJanela {
protected:
    void SetUp() override
    {
        // The base set-up runs first, so the query and page sizes assigned below are the ones in
        // force.
        CertificadoJanela::SetUp();
        // Adds columns these forms read on top of the test table's own. Doubling quantidade makes
        // NUMERO_VOLUMES differ from it, so a form reading the wrong column prints 1 instead of 2.
        // The ORDER BY keeps the rows in the order itensEm expects.
        itens.SQL().setLines({QStringLiteral(
            "SELECT t.*, '1234' SIF_EMPRESA, 'SERRA AZUL' NOME_FANTASIA, t.quantidade * 2 NUMERO_VOLUMES, "
            "'PAPELAO' EMBALAGEM, 'CAMPO GRANDE - MS' CIDADE FROM talvo.certificado_itens_teste t ORDER BY ordem")});
        // A starting size that a layout may replace: Zoltara changes the 44 lines to 68, and the
        // refused-window test relies on still finding 44.
        rd2.TamanhoQteLinhas = 44;
        rd2.TamanhoQteColunas = 136;
    }

    // Hides the base's cortes and fixes its middle arguments, leaving tests to choose the item
    // count and the rows' observation.
    void cortes(int n, const QString& observacao = {})
    {
        CertificadoJanela::cortes(n, 500, 1, observacao);
        // No WHERE clause: every row gets the same origin, which the blocks print as "FABRICA 1".
        db->Execute(QStringLiteral("UPDATE talvo.certificado_itens_teste SET estabelecimento_origem = 'FABRICA 1'"));
    }

    // As the host prints: the job open on RDprint2.
    void roda(void (*layout)(void*))
    {
        // Both datasets are reopened so that rows and settings changed since the last print are
        // read again.
        itens.Close();
        itens.Open();
        empresa.Close();
        empresa.Open();
        rd2.Abrir();
        // The layout takes the address of a variable holding the form pointer, not the form's own
        // address. Its parameter is void*, so passing &janela directly would compile and be
        // misread.
        plugin::PrintForm* variavel = &janela;
        // Cleared before each run, since an empty erro is what rodaBem takes as success.
        erro.clear();
        try {
            layout(&variavel);
        } catch (const std::exception& e) {
            // Kept as text instead of rethrown, so the job is still closed below and the test can
            // compare the message. what() is read as UTF-8 because messages carry accents.
            erro = QString::fromUtf8(e.what());
        }
        rd2.Fechar();
    }
    void rodaBem(void (*layout)(void*))
    {
        // For prints that must succeed. The check is an EXPECT, so the page comparison still runs
        // after a failure and shows how far the layout got.
        roda(layout);
        EXPECT_EQ(erro, QString());
    }

    void confereTrabalho(const std::vector<PaginaEsperada>& paginas)
    {
        const textprint::Job& job = trabalho();
        // Stops this helper on a page count mismatch, which keeps the indexing below within both
        // lists. It returns only from the helper; the calling test goes on.
        ASSERT_EQ(job.pages.size(), paginas.size());
        for (size_t i = 0; i < paginas.size(); ++i) {
            SCOPED_TRACE("page " + std::to_string(i + 1));
            confere(job.pages[i], paginas[i]);
        }
    }
    void limpa()
    {
        db->Execute(QStringLiteral("DELETE FROM talvo.certificado_itens_teste"));
        captura.deliveries.clear();
    }
};

// Ten items fill Tremora's page: with an empty memo only the block follows; with a
// one-line memo the block closes the page and "OBS:" opens the next, with zero totals.
TEST_F(GuiaMediaTeste, TremoraPaginaCheiaComESemObservacao)
{
    cortes(10);
    rodaBem(&ImprimeGuiaTransitoTremora);
    EXPECT_EQ(rd2.FonteTamanhoPadrao, textprint::S17cpp);
    PaginaEsperada pg(35);
    itensEm(pg, 15, 1, 10, kTremora);
    blocoTremora(pg, {10});
    confereTrabalho({pg});

    // The same ten rows are printed again; only the memo changes.
    captura.deliveries.clear();
    janela.campos[QStringLiteral("Memo1")] = QStringLiteral("MANTER RESFRIADO");
    rodaBem(&ImprimeGuiaTransitoTremora);
    PaginaEsperada p1(35), p2(35);
    itensEm(p1, 15, 1, 10, kTremora);
    blocoTremora(p1, {10});
    // One blank widened to the line's 72 characters.
    obsEm(p2, 15, 6, 12, {QStringLiteral("MANTER") + QString(57, u' ') + QStringLiteral("RESFRIADO")}, comp17);
    // No items on this page, so the totals are "0,000" and "0,00" rather than a repeat of the
    // first page's.
    blocoTremora(p2, {0});
    confereTrabalho({p1, p2});
    // The layout widens the text for printing, but the window must get back the text as typed.
    EXPECT_EQ(janela.campos.value(QStringLiteral("Memo1")).toString(), QStringLiteral("MANTER RESFRIADO"));
}

// Nine items leave one row: the closing line takes it, the observation opens a new page.
// The several-consignees flag wins over the consignee edit.
TEST_F(GuiaMediaTeste, TremoraUmaLinhaLivreEDiversos)
{
    cortes(9);
    janela.campos[QStringLiteral("Memo1")] = QStringLiteral("LINHA01");
    janela.campos[QStringLiteral("edit_consignatario")] = QStringLiteral("CONSIGNATARIO DA JANELA");
    janela.campos[QStringLiteral("DiversosConsignatarios")] = true;
    janela.campos[QStringLiteral("DiversosVerificado")] = true;
    rodaBem(&ImprimeGuiaTransitoTremora);
    // With the flag set, the destination becomes "DIVERSOS" as well as the consignee, on both
    // pages.
    const Bloco diversos1{9, kEmissao, QStringLiteral("DIVERSOS"), QStringLiteral("DIVERSOS")};
    Bloco diversos0 = diversos1;
    diversos0.itens = 0;
    PaginaEsperada p1(35), p2(35);
    itensEm(p1, 15, 1, 9, kTremora);
    asteriscos(p1, 24, 6);
    blocoTremora(p1, diversos1);
    obsEm(p2, 15, 6, 12, {QStringLiteral("LINHA01")}, comp17);
    blocoTremora(p2, diversos0);
    confereTrabalho({p1, p2});
}

// Ten memo lines after three items: six on the first page, "OBS:" again on the second.
TEST_F(GuiaMediaTeste, TremoraObservacaoContinuaComObsEmCadaPagina)
{
    cortes(3);
    // Joined with carriage return and line feed, where the Vevovo test uses a bare line feed; both
    // must split into the same kind of lines.
    janela.campos[QStringLiteral("Memo1")] = linhasSemBrancos(1, 10).join(QStringLiteral("\r\n"));
    rodaBem(&ImprimeGuiaTransitoTremora);
    PaginaEsperada p1(35), p2(35);
    itensEm(p1, 15, 1, 3, kTremora);
    asteriscos(p1, 18, 6);
    obsEm(p1, 19, 6, 12, linhasSemBrancos(1, 6), comp17);
    blocoTremora(p1, {3});
    obsEm(p2, 15, 6, 12, linhasSemBrancos(7, 10), comp17);
    blocoTremora(p2, {0});
    confereTrabalho({p1, p2});
}

// Tremora_Vevovo: the block closing a page filled by the observation moves notes and
// series (30,27 and 30,50).
TEST_F(GuiaMediaTeste, TremoraVevovoBlocoDaObservacao)
{
    cortes(10);
    janela.campos[QStringLiteral("Memo1")] = linhasSemBrancos(1, 6).join(u'\n');
    rodaBem(&ImprimeGuiaTransitoTremoraVevovo);
    PaginaEsperada p1(40), p2(40);
    itensEm(p1, 15, 1, 10, kVevovo);
    asteriscos(p1, 25, 4);
    obsEm(p1, 26, 4, 10, linhasSemBrancos(1, 3), normal);
    // The first block is printed by the observation's page break and uses the moved columns; the
    // last page's block goes back to the normal ones.
    blocoVevovo(p1, {10}, true);
    obsEm(p2, 15, 4, 10, linhasSemBrancos(4, 6), normal);
    blocoVevovo(p2, {0});
    confereTrabalho({p1, p2});
}

// VorlenaNorte: thirteen items, the page break inside the items puts the origin at
// 28,24; an empty memo still gives eight lines of " X", the first beside "OBS:"; the
// seal time of midnight printed; the memo empty again afterwards.
TEST_F(GuiaMediaTeste, VorlenaNorteOitoLinhasDeMemoVazio)
{
    cortes(13);
    // A null QTime, which must print as "00:00:00" rather than as blank.
    janela.campos[QStringLiteral("VuvoduDateTimeEdit3")] = QTime();
    janela.campos[QStringLiteral("Memo1")] = QString();
    rodaBem(&ImprimeGuiaTransitoVorlenaNorte);
    PaginaEsperada p1(34), p2(34);
    itensEm(p1, 11, 1, 12, kVorlenaNorte);
    blocoVorlenaNorte(p1, {12, QDate::currentDate()}, true);
    itensEm(p2, 11, 13, 13, kVorlenaNorte);
    asteriscos(p2, 12, 9);
    // The memo wraps " X X ..." at 60: thirty pairs, then lines of thirty X; each widened
    // to 74 by doubling its first blanks.
    QStringList oito{QStringLiteral("  X").repeated(14) + QStringLiteral(" X").repeated(16)};
    // The later lines lose their leading blank in the wrap: 59 characters need 15 doubled blanks
    // to reach 74 (1 + 15 x 3 + 14 x 2). The first line has 60 and needs 14 (14 x 3 + 16 x 2).
    for (int i = 0; i < 7; ++i)
        oito << QStringLiteral("X") + QStringLiteral("  X").repeated(15) + QStringLiteral(" X").repeated(14);
    obsEm(p2, 13, 9, 13, oito, normal);
    blocoVorlenaNorte(p2, {1, QDate::currentDate()});
    confereTrabalho({p1, p2});
    EXPECT_EQ(janela.campos.value(QStringLiteral("Memo1")).toString(), QString());
}

// Zoltara: its 68-line page, NUMERO_VOLUMES and EMBALAGEM, the data block in comp20, the
// company's billing date, or today when the look-up fails; both flags cleared.
TEST_F(GuiaMediaTeste, ZoltaraDataDeFaturamentoEFlags)
{
    // A date different from the rows' issue date and from today, so the page shows which source
    // the layout used.
    db->Execute(QStringLiteral("INSERT INTO talvo_fis.controle_data_faturamento (data_faturamento, codigo_empresa, situacao) "
                               "VALUES (TO_DATE('14/02/2025', 'DD/MM/YYYY'), 1, 'A')"));
    cortes(2);
    rodaBem(&ImprimeGuiaTransitoZoltara);
    // The layout sets these itself, replacing the 44 lines from SetUp.
    EXPECT_EQ(rd2.TamanhoQteLinhas, 68);
    EXPECT_EQ(rd2.TamanhoQteLPP, textprint::Oito);
    EXPECT_EQ(rd2.FonteTamanhoPadrao, textprint::S17cpp);
    PaginaEsperada pg(54);
    itensEm(pg, 19, 1, 2, kZoltara);
    asteriscos(pg, 21, 2, 78);
    blocoZoltara(pg, {2, QDate(2025, 2, 14)});
    confereTrabalho({pg});
    EXPECT_FALSE(janela.campos.value(QStringLiteral("DiversosConsignatarios")).toBool());
    EXPECT_FALSE(janela.campos.value(QStringLiteral("DiversosVerificado")).toBool());

    captura.deliveries.clear();
    // Without the table the look-up raises an error instead of finding no row. The print must
    // still succeed, with today's date in the block.
    db->Execute(QStringLiteral("DROP TABLE talvo_fis.controle_data_faturamento"));
    rodaBem(&ImprimeGuiaTransitoZoltara);
    PaginaEsperada hoje(54);
    itensEm(hoje, 19, 1, 2, kZoltara);
    asteriscos(hoje, 21, 2, 78);
    blocoZoltara(hoje, {2, QDate::currentDate()});
    confereTrabalho({hoje});
}

// Bruvena: the invoice's issue date while the billing look-up answers, today when it
// fails; the plant's own brand; an observation line cut to 72, not widened.
TEST_F(GuiaMediaTeste, BruvenaDataEMarca)
{
    cortes(2);
    janela.campos[QStringLiteral("Memo1")] = QStringLiteral("MANTER RESFRIADO");
    // A third date that must not appear: the block is expected to show the rows' 10 March, not the
    // window's 5 January.
    janela.campos[QStringLiteral("edit_data_emissao")] = QDate(2025, 1, 5);
    rodaBem(&ImprimeGuiaTransitoBruvena);
    PaginaEsperada pg(35);
    itensEm(pg, 14, 1, 2, kBruvena);
    asteriscos(pg, 16, 6);
    obsEm(pg, 17, 6, 12, {QStringLiteral("MANTER RESFRIADO")}, comp17);
    blocoBruvena(pg, {2});
    confereTrabalho({pg});

    captura.deliveries.clear();
    // The same two rows and memo as before, so only the date in the block may change between the
    // two prints.
    db->Execute(QStringLiteral("DROP TABLE talvo_fis.controle_data_faturamento"));
    rodaBem(&ImprimeGuiaTransitoBruvena);
    PaginaEsperada hoje(35);
    itensEm(hoje, 14, 1, 2, kBruvena);
    asteriscos(hoje, 16, 6);
    obsEm(hoje, 17, 6, 12, {QStringLiteral("MANTER RESFRIADO")}, comp17);
    blocoBruvena(hoje, {2, QDate::currentDate()});
    confereTrabalho({hoje});
}

// Every member gives the memo back as it found it (Zoltara and Tremora_Vevovo trimmed),
// after a print and after a print that fails in its data block.
TEST_F(GuiaMediaTeste, MemoDevolvidoTambemNaFalha)
{
    // aparado marks the layouts that hand the memo back without its outer blanks.
    struct Caso {
        void (*layout)(void*);
        bool aparado;
    };
    // Two blanks at each end make a trimmed memo distinguishable from an untouched one.
    const QString memo = QStringLiteral("  MANTER RESFRIADO  ");
    // The rows carry an observation of their own, so a layout that left it in the window's memo
    // would fail the comparison.
    cortes(2, QStringLiteral("DO PEDIDO"));
    for (const Caso& c : {Caso{&ImprimeGuiaTransitoVorlenaNorte, false}, Caso{&ImprimeGuiaTransitoZoltara, true},
                          Caso{&ImprimeGuiaTransitoBruvena, false}, Caso{&ImprimeGuiaTransitoTremora, false},
                          Caso{&ImprimeGuiaTransitoTremoraVevovo, true}}) {
        for (bool falha : {false, true}) {
            SCOPED_TRACE(falha);
            // Set again for each run, because a trimming layout has already changed it.
            janela.campos[QStringLiteral("Memo1")] = memo;
            // Called with the name of the field being read. Throwing on edSerie interrupts the
            // layout inside its data block, after it has begun working with the memo; the normal
            // run reads the same field without error.
            janela.aoLer = [&](const QString& nome) {
                if (falha && nome == QLatin1String("edSerie"))
                    throw std::runtime_error("janela fechada");
            };
            captura.deliveries.clear();
            roda(c.layout);
            EXPECT_EQ(erro, falha ? QStringLiteral("janela fechada") : QString());
            EXPECT_EQ(janela.campos.value(QStringLiteral("Memo1")).toString(), c.aparado ? memo.trimmed() : memo);
        }
    }
    // The callback refers to the loop's falha by reference, so it must not outlive the loop.
    janela.aoLer = nullptr;
}

// The layout must refuse a window with another name before it touches the printer: the exact
// message, no output, and the line count still at SetUp's 44 instead of Zoltara's 68. It uses roda
// because an error is expected.
TEST_F(GuiaMediaTeste, OutraJanelaRecusada)
{
    cortes(1);
    janela.nome = QStringLiteral("F_CertificadoInspecaoAvulsa");
    roda(&ImprimeGuiaTransitoZoltara);
    EXPECT_EQ(erro, QStringLiteral("Esta impressão é feita a partir de F_CertificadoInspecao, não de F_CertificadoInspecaoAvulsa."));
    EXPECT_TRUE(nadaImpresso());
    EXPECT_EQ(rd2.TamanhoQteLinhas, 44);
}

} // namespace
} // namespace talvo::test
