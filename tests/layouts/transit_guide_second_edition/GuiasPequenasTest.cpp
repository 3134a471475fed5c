// The small transit guides of the host's certificate window, printed as the host prints
// them and compared with golden pages written from the forms' cells; the batches they
// stamp, the consignee and destination cells, the memo they leave.

#include "tests/layouts/certificates2/JanelaTeste.h"
#include "tests/support/PaginaEsperada.h"

#include "frame/U_RotinasBanco.h"
#include "layouts/transit_guide_second_edition/U_DadosGuiaTransito.h"
#include "layouts/transit_guide_second_edition/U_ImpressaoGuiaTransitoLunardo.h"
#include "layouts/transit_guide_second_edition/U_ImpressaoGuiaTransitoOrvinha.h"
#include "layouts/transit_guide_second_edition/U_ImpressaoGuiaTransitoPendrix.h"
#include "layouts/transit_guide_second_edition/U_ImpressaoGuiaTransitoQuelmar.h"
#include "layouts/transit_guide_second_edition/U_ImpressaoGuiaTransitoRudessa.h"
#include "layouts/transit_guide_second_edition/U_ImpressaoGuiaTransitoRudessaPeravel.h"
#include "layouts/transit_guide_second_edition/U_Impressao_Guia_Transito_Lavrin.h"
#include "layouts/transit_guide_second_edition/U_Impressao_Guia_Transito_Ormelo.h"

#include <QDate>

namespace talvo::test {
namespace {

using namespace talvo::layouts::guias2;
using textprint::comp17;
using textprint::normal;

const QString kMeses[] = {QStringLiteral("Janeiro"), QStringLiteral("Fevereiro"), QStringLiteral("Março"),
                          QStringLiteral("Abril"),   QStringLiteral("Maio"),      QStringLiteral("Junho"),
                          QStringLiteral("Julho"),   QStringLiteral("Agosto"),    QStringLiteral("Setembro"),
                          QStringLiteral("Outubro"), QStringLiteral("Novembro"),  QStringLiteral("Dezembro")};

// Must give the same names that cortes() stores: the comparison is on text, and the query in SetUp
// looks for 'CORTE 21' literally.
QString corte(int i)
{
    return QStringLiteral("CORTE %1").arg(i, 2, 10, QLatin1Char('0'));
}
// Total weight of n lines at 10 kilos: 3 gives "30,000" padded on the left to 15. There is no
// thousands dot, so it holds up to 99 lines.
QString pesoDe(int n)
{
    return QStringLiteral("%1,000").arg(n * 10).rightJustified(15, u' ');
}
// Total quantity of n lines of one package. `casas` sets the decimals: 3 lines give "3,00" or, in
// the blocks that print three decimals, "3,000", both padded to 9.
QString qtdDe(int n, int casas = 2)
{
    return (QString::number(n) + u',' + QString(casas, u'0')).rightJustified(9, u' ');
}
QString dia()
{
    return QStringLiteral("%1").arg(QDate::currentDate().day(), 2, 10, QLatin1Char('0'));
}
QString mes()
{
    return kMeses[QDate::currentDate().month() - 1];
}
// Blocks differ in the year they print: 2025 is "2025" with true and "25" with false. The padding
// keeps two digits for a year such as 2105, "05".
QString ano(bool quatro)
{
    const int a = QDate::currentDate().year();
    return quatro ? QString::number(a) : QStringLiteral("%1").arg(a % 100, 2, 10, QLatin1Char('0'));
}
// 17 characters of city after seven spaces.
const QString kCidade = QStringLiteral("       CAMPO GRANDE - MS");   // padded to 24
// The comma belongs to the text before padding, so it takes the place of one leading space and the
// width stays 24.
const QString kCidadeVirgula = QStringLiteral("      CAMPO GRANDE - MS,");
const QString kOrigem = QStringLiteral("SERRA AZUL - S.I.F 1234");
const QString kEmbarcador = QStringLiteral("FRIGORIFICO SERRA AZUL LTDA");
// The consignee that comes with the guide's rows. It differs from kDaJanela, the one held by the
// window, so the consignee cell tells which source a layout used.
const QString kConsignatario = QStringLiteral("MERCADO CENTRAL LTDA");
const QString kDaJanela = QStringLiteral("CONSIGNATARIO DA JANELA");

// Guide lines `primeiro`..`ultimo` from `linha` at the four columns.
void linhasEm(PaginaEsperada& pg, int linha, int primeiro, int ultimo, const int (&c)[4], int casas = 2)
{
    // The row moves along with the item, so the tenth item can open a second page at that page's
    // first body row. `casas` changes the quantity cell alone; the blocks with three decimals
    // still have lines with two.
    for (int i = primeiro; i <= ultimo; ++i, ++linha) {
        pg.em(linha, c[0], corte(i), comp17);
        pg.em(linha, c[1], QStringLiteral("         10,000"), comp17);
        pg.em(linha, c[2], qtdDe(1, casas), comp17);
        pg.em(linha, c[3], QStringLiteral("CAIXAS"), comp17);
    }
}

// Asterisk rows that close a body, both ends included. A call with `de` beyond `ate` writes
// nothing.
void preenche(PaginaEsperada& pg, int de, int ate, int coluna, int largura)
{
    for (int l = de; l <= ate; ++l)
        pg.em(l, coluna, QString(largura, u'*'), comp17);
}

class GuiaPequenaTeste : public CertificadoJanela {
protected:
    // The settings table gets a single row with both flags off, which config() later updates. The
    // order list goes last, since it is written to the database the base SetUp prepared.
    void SetUp() override
    {
        CertificadoJanela::SetUp();
        db->Execute(QStringLiteral("CREATE TABLE talvo.guia_config_teste (imprime_dados_certificado NUMBER(1), soma_frete_nota NUMBER(1))"));
        db->Execute(QStringLiteral("INSERT INTO talvo.guia_config_teste VALUES (0, 0)"));
        // Adds to the stored rows a fixed city, a seal hour and a validity that only CORTE 21 has.
        // The spaces around that date are deliberate: the guide is expected to print it without
        // them.
        itens.SQL().setLines({QStringLiteral(
            "SELECT t.*, 'CAMPO GRANDE - MS' cidade, '08:15' hora_lacre, "
            "CASE WHEN t.descricao = 'CORTE 21' THEN ' 10/05/2025 ' END producao_validade_produto "
            "FROM talvo.certificado_itens_teste t ORDER BY ordem")});
        verifica.SQL().setLines({QStringLiteral("SELECT imprime_dados_certificado, soma_frete_nota FROM talvo.guia_config_teste")});
        janela.campos[QStringLiteral("ConsignatarioAnterior")] = kDaJanela;
        janela.campos[QStringLiteral("DestinoAnterior")] = QStringLiteral("DESTINO DA JANELA");
        // 123.5 and 7 match no sum of lines of 10 kilos and one package, so a block that prints
        // the window's totals can be told from one that adds up its own page.
        janela.campos[QStringLiteral("TotalPesoPagina")] = 123.5;
        janela.campos[QStringLiteral("TotalQuantidadePagina")] = 7.0;
        pedidos({500});
    }

    // Clears key 0 before filling it, so a call replaces the orders instead of adding to those
    // chosen in SetUp.
    void pedidos(std::initializer_list<int> ps)
    {
        frame::LimpaClausulaIn(0);
        for (int p : ps)
            frame::InsereClausulaIn(0, p);
    }
    // Updates the one row in place; the next print reads the new flags.
    void config(int imprime, int soma)
    {
        db->Execute(QStringLiteral("UPDATE talvo.guia_config_teste SET imprime_dados_certificado = %1, soma_frete_nota = %2")
                        .arg(imprime).arg(soma));
    }
    // Nothing here sets the method back, so it holds for the rest of the test that calls it.
    void metodoC() { db->Execute(QStringLiteral("UPDATE talvo.config_talvo SET calculo_faturamento = 'METODO_C'")); }
    // Adds to the SIF rows already there; nothing is cleared first.
    void sifs(std::initializer_list<int> ss)
    {
        for (int s : ss)
            db->Execute(QStringLiteral("INSERT INTO talvo.certificado_sif_teste VALUES (%1)").arg(s));
    }

    // Stops at a different page count, because the loop reads both lists at the same index.
    void confereTrabalho(const std::vector<PaginaEsperada>& paginas)
    {
        const textprint::Job& job = trabalho();
        ASSERT_EQ(job.pages.size(), paginas.size());
        for (size_t i = 0; i < paginas.size(); ++i) {
            SCOPED_TRACE("page " + std::to_string(i + 1));
            confere(job.pages[i], paginas[i]);
        }
    }
    // Expects neither a message nor an error. The result of imprime is false after an exception
    // too, hence the second check. Both are EXPECTs, so a failure here does not stop the test from
    // comparing the pages.
    void imprimeBem(void (*layout)(void*))
    {
        EXPECT_FALSE(imprime(layout));
        EXPECT_EQ(erro, QString());
    }
};

// ---- Ormelo, Rudessa and the shared blocks ----------------------------------------

const int kLinhasOrmelo[4] = {10, 71, 92, 108};

// The Ormelo block in the standard mode with the window's totals to print.
void blocoOrmelo(PaginaEsperada& pg, const QStringList& sifs = {})
{
    // The totals are the window's 123,500 and 7,00, whatever the number of lines on the page.
    pg.em(23, 25, QStringLiteral("5500 a 5502"), comp17).em(23, 49, QStringLiteral("A"), comp17);
    pg.em(23, 71, QStringLiteral("        123,500"), comp17).em(23, 92, QStringLiteral("     7,00"), comp17);
    pg.em(23, 107, QStringLiteral("-18 GRAUS"), comp17);
    pg.em(26, 31, QStringLiteral("CAMPO GRANDE - MS"), comp17).em(26, 95, QStringLiteral("SERRA AZUL MATRIZ"), comp17);
    // The consignee is the window's, not the one of the rows.
    pg.em(27, 28, QStringLiteral("SERRA AZUL"), comp17).em(27, 98, kDaJanela, comp17);
    // This text takes columns 39 to 61, and its "S.I.F" part starts at column 52, exactly where
    // the SIF list below begins. Since the cells overlap, the order of the calls matters.
    pg.em(28, 39, kOrigem, comp17);
    // A comma and four digits take five columns: the first SIF goes to column 52, the second to
    // 57.
    for (int i = 0; i < sifs.size(); ++i)
        pg.em(28, 52 + 5 * i, u',' + sifs[i], comp17);
    pg.em(28, 97, kEmbarcador, comp17);
    pg.em(29, 30, QStringLiteral("CAMINHAO"), comp17).em(29, 92, QStringLiteral("SAO PAULO - SP"), comp17);
    pg.em(30, 96, QStringLiteral("778899"), comp17);
    pg.em(31, 40, QStringLiteral("14:30:00"), comp17);
    pg.em(32, 75, QStringLiteral("03"), comp17);
    // The year is not on the date's row but on the next one, at the far right.
    pg.em(33, 45, kCidade, normal).em(33, 86, dia(), normal).em(33, 96, mes(), normal);
    pg.em(34, 125, ano(true), normal);
}

void memoEm(PaginaEsperada& pg, int linha, const QStringList& linhas, int primeiroComObs = 0)
{
    // "OBS : " fills columns 6 to 11, and the memo text carries six blanks so that it starts at
    // column 12 on every row. The label goes with one line of the list, by default the first.
    for (int i = 0; i < linhas.size(); ++i, ++linha) {
        if (i == primeiroComObs)
            pg.em(linha, 6, QStringLiteral("OBS : "), normal);
        pg.em(linha, 6, QStringLiteral("      ") + linhas[i], normal);
    }
}

TEST_F(GuiaPequenaTeste, OrmeloNoveLinhasSemMemoUmaPaginaSemAsteriscos)
{
    // Nine items take rows 13 to 21, the whole body, and with no memo there is no asterisk line
    // and no second page. Two SIF rows give ",1234" and ",5555" in row 28.
    sifs({1234, 5555});
    cortes(9);
    imprimeBem(&ImprimeGuiaTransitoOrmelo);
    PaginaEsperada pg(34);
    linhasEm(pg, 13, 1, 9, kLinhasOrmelo);
    blocoOrmelo(pg, {QStringLiteral("1234"), QStringLiteral("5555")});
    confereTrabalho({pg});
    // Printing must not move the column base that the window keeps.
    EXPECT_EQ(janela.campos.value(QStringLiteral("ColunaBase")).toInt(), 0);
}

TEST_F(GuiaPequenaTeste, OrmeloNoveLinhasComMemoDeDuasLinhasNaSegundaPagina)
{
    // The full first page pushes the memo to page 2, where it starts right at row 13: with no
    // items above it there is no asterisk line. The block is repeated with the same totals, as
    // they come from the window.
    cortes(9);
    janela.campos[QStringLiteral("Memo1")] = QStringLiteral("MANTER RESFRIADO\nTRANSPORTE REFRIGERADO");
    imprimeBem(&ImprimeGuiaTransitoOrmelo);
    PaginaEsperada p1(34), p2(34);
    linhasEm(p1, 13, 1, 9, kLinhasOrmelo);
    blocoOrmelo(p1);
    memoEm(p2, 13, {QStringLiteral("MANTER RESFRIADO"), QStringLiteral("TRANSPORTE REFRIGERADO")});
    blocoOrmelo(p2);
    confereTrabalho({p1, p2});
}

TEST_F(GuiaPequenaTeste, OrmeloDezLinhasDecimaComAsteriscosNaSegundaPagina)
{
    // One item more than the body holds. It opens page 2 at row 13, so the asterisks go to row 14
    // and the memo to row 15.
    cortes(10);
    janela.campos[QStringLiteral("Memo1")] = QStringLiteral("MANTER RESFRIADO");
    imprimeBem(&ImprimeGuiaTransitoOrmelo);
    PaginaEsperada p1(34), p2(34);
    linhasEm(p1, 13, 1, 9, kLinhasOrmelo);
    blocoOrmelo(p1);
    linhasEm(p2, 13, 10, 10, kLinhasOrmelo);
    p2.em(14, 8, QString(73, u'*'), normal);
    memoEm(p2, 15, {QStringLiteral("MANTER RESFRIADO")});
    blocoOrmelo(p2);
    confereTrabalho({p1, p2});
}

// IMPRIME_DADOS_CERTIFICADO 1 and SOMA_FRETE_NOTA 0: the short block.
TEST_F(GuiaPequenaTeste, OrmeloBlocoLacre)
{
    // The flags choose the block, not the lines: the items keep the rows and columns of the other
    // Ormelo tests. This block starts one row higher, at 22, and ends at row 36 with a two-digit
    // year.
    config(1, 0);
    cortes(9);
    imprimeBem(&ImprimeGuiaTransitoOrmelo);
    PaginaEsperada pg(36);
    linhasEm(pg, 13, 1, 9, kLinhasOrmelo);
    pg.em(22, 25, QStringLiteral("5500 a 5502"), comp17).em(22, 49, QStringLiteral("A"), comp17);
    pg.em(22, 71, QStringLiteral("        123,500"), comp17).em(22, 92, QStringLiteral("     7,00"), comp17);
    pg.em(22, 107, QStringLiteral("-18 GRAUS"), comp17);
    pg.em(25, 31, QStringLiteral("CAMPO GRANDE - MS"), comp17).em(25, 95, QStringLiteral("SERRA AZUL MATRIZ"), comp17);
    // The name ORMELO stands here and in row 28, where the guide's own block prints SERRA AZUL.
    pg.em(26, 31, QStringLiteral("ORMELO"), comp17).em(26, 95, kDaJanela, comp17);
    pg.em(28, 31, QStringLiteral("ORMELO - S.I.F 1234"), comp17).em(28, 95, kEmbarcador, comp17);
    pg.em(29, 30, QStringLiteral("CAMINHAO"), comp17).em(29, 95, QStringLiteral("SAO PAULO - SP"), comp17);
    // The seal hour added by the query in SetUp; the guide's own block has no such cell.
    pg.em(30, 40, QStringLiteral("08:15"), comp17);
    pg.em(31, 40, QStringLiteral("14:30:00"), comp17).em(31, 96, QStringLiteral("778899 / S.I.F 1234"), comp17);
    pg.em(33, 71, QStringLiteral("03"), comp17);
    pg.em(36, 48, kCidade, normal).em(36, 92, dia(), normal).em(36, 104, mes(), normal).em(36, 134, ano(false), normal);
    confereTrabalho({pg});

    // Adding the freight takes the guide's own block.
    config(1, 1);
    // Drops the first job, so that the comparison below looks at the second one.
    captura.deliveries.clear();
    imprimeBem(&ImprimeGuiaTransitoOrmelo);
    PaginaEsperada proprio(34);
    linhasEm(proprio, 13, 1, 9, kLinhasOrmelo);
    blocoOrmelo(proprio);
    confereTrabalho({proprio});
}

// METODO_C at ColunaBase 3 with three SIF rows: every block cell three columns right,
// the page's own sums, the certificate observation in two rows.
TEST_F(GuiaPequenaTeste, OrmeloMetodoCColunaBase3TresSif)
{
    // METODO_C makes the block use the rows' consignee and the page's sums, 90,000 and 9,00,
    // instead of what the window holds.
    metodoC();
    sifs({1234, 5555, 9999});
    janela.campos[QStringLiteral("ColunaBase")] = 3;
    // 21 characters plus 79 make 100: one row of 82 and one of 18.
    const QString obs = QStringLiteral("PRODUTO INSPECIONADO ") + QString(79, u'P');
    cortes(9, 500, 1, obs);
    imprimeBem(&ImprimeGuiaTransitoOrmelo);
    PaginaEsperada pg(34);
    // The items keep their columns; ColunaBase shifts the block alone.
    linhasEm(pg, 13, 1, 9, kLinhasOrmelo);
    pg.em(23, 28, QStringLiteral("5500 a 5502"), comp17).em(23, 52, QStringLiteral("A"), comp17);
    pg.em(23, 74, pesoDe(9), comp17).em(23, 95, qtdDe(9), comp17).em(23, 110, QStringLiteral("-18 GRAUS"), comp17);
    pg.em(26, 34, QStringLiteral("CAMPO GRANDE - MS"), comp17).em(26, 98, QStringLiteral("SERRA AZUL MATRIZ"), comp17);
    pg.em(27, 31, QStringLiteral("SERRA AZUL"), comp17).em(27, 101, kConsignatario, comp17);
    // With three SIF rows the origin text is gone: a "S.I.F." label is followed by the numbers,
    // again five columns apart, at 61, 66 and 71.
    pg.em(28, 55, QStringLiteral("S.I.F."), comp17);
    pg.em(28, 61, QStringLiteral(" 1234"), comp17).em(28, 66, QStringLiteral(" 5555"), comp17).em(28, 71, QStringLiteral(" 9999"), comp17);
    pg.em(28, 100, kEmbarcador, comp17);
    pg.em(29, 33, QStringLiteral("CAMINHAO"), comp17).em(29, 95, QStringLiteral("SAO PAULO - SP"), comp17);
    pg.em(30, 99, QStringLiteral("778899"), comp17);
    pg.em(31, 43, QStringLiteral("14:30:00"), comp17).em(31, 83, QStringLiteral("03"), comp17);
    pg.em(32, 18, obs.left(82), comp17).em(33, 18, obs.mid(82), comp17);
    pg.em(34, 48, kCidade, normal).em(34, 93, dia(), normal).em(34, 103, mes(), normal).em(34, 133, ano(true), normal);
    confereTrabalho({pg});
    // The base is left as the window had it, but the window's page total is overwritten: 123.5
    // from SetUp becomes 9 * 10 = 90.
    EXPECT_EQ(janela.campos.value(QStringLiteral("ColunaBase")).toInt(), 3);
    EXPECT_EQ(janela.campos.value(QStringLiteral("TotalPesoPagina")).toDouble(), 90.0);
}

TEST_F(GuiaPequenaTeste, RudessaConsignatarioDosItensEBlocoRudessa)
{
    // The body starts at row 11, and three items leave room for the asterisks in row 14 and the
    // memo in row 15, all on one page.
    sifs({1234});
    cortes(3);
    janela.campos[QStringLiteral("Memo1")] = QStringLiteral("MANTER RESFRIADO");
    // Three blanks, to separate an edit that was filled with spaces from one that is empty.
    janela.campos[QStringLiteral("edit_consignatario")] = QStringLiteral("   ");
    imprimeBem(&ImprimeGuiaTransitoRudessa);
    const int c[4] = {10, 68, 92, 108};
    PaginaEsperada pg(34);
    linhasEm(pg, 11, 1, 3, c);
    pg.em(14, 8, QString(73, u'*'), normal);
    memoEm(pg, 15, {QStringLiteral("MANTER RESFRIADO")});
    pg.em(23, 25, QStringLiteral("5500 a 5502"), comp17).em(23, 55, QStringLiteral("A"), comp17);
    pg.em(23, 71, QStringLiteral("        123,500"), comp17).em(23, 92, QStringLiteral("     7,00"), comp17);
    pg.em(23, 107, QStringLiteral("-18 GRAUS"), comp17);
    pg.em(24, 31, QStringLiteral("CAMPO GRANDE - MS"), comp17).em(24, 95, QStringLiteral("SERRA AZUL MATRIZ"), comp17);
    // A blank edit is not empty: the cell prints it.
    pg.em(25, 28, QStringLiteral("SERRA AZUL"), comp17).em(25, 98, QStringLiteral("   "), comp17);
    pg.em(26, 39, kOrigem, comp17).em(26, 52, QStringLiteral(",1234"), comp17).em(26, 97, kEmbarcador, comp17);
    pg.em(27, 30, QStringLiteral("CAMINHAO"), comp17).em(27, 92, QStringLiteral("SAO PAULO - SP"), comp17);
    pg.em(28, 96, QStringLiteral("778899"), comp17).em(28, 40, QStringLiteral("14:30:00"), comp17);
    pg.em(29, 75, QStringLiteral("03"), comp17);
    pg.em(33, 45, kCidade, normal).em(33, 86, dia(), normal).em(33, 96, mes(), normal);
    pg.em(34, 125, ano(true), normal);
    confereTrabalho({pg});
    // The rows' consignee is still stored in the window, although the cell printed the edit.
    EXPECT_EQ(janela.campos.value(QStringLiteral("ConsignatarioInicial")).toString(), kConsignatario);
}

TEST_F(GuiaPequenaTeste, RudessaPeravelSemViasComTransferencia)
{
    // The transfer box is ticked and its five edits have texts found nowhere else. They replace
    // the loading place, sender, brand, origin and shipper; the consignee and destination are not
    // touched.
    cortes(3);
    janela.campos[QStringLiteral("edVias")] = 0;
    janela.campos[QStringLiteral("CheckBox2")] = true;
    janela.campos[QStringLiteral("edtPontoEmbarque")] = QStringLiteral("DOURADOS - MS");
    janela.campos[QStringLiteral("edtMarca")] = QStringLiteral("MARCA TRANSF");
    janela.campos[QStringLiteral("edtEstabelecimentoOrigem")] = QStringLiteral("ENTREPOSTO 77");
    janela.campos[QStringLiteral("edtRemetente")] = QStringLiteral("REMETENTE TRANSF");
    janela.campos[QStringLiteral("edtEmbarcador")] = QStringLiteral("EMBARCADOR TRANSF");
    imprimeBem(&ImprimeGuiaTransitoRudessaPeravel);
    const int c[4] = {2, 68, 92, 108};
    PaginaEsperada pg(36);
    linhasEm(pg, 11, 1, 3, c);
    // The asterisk line closes the body even with no memo. It is 76 wide from column 2, as this
    // layout starts its lines there.
    pg.em(14, 2, QString(76, u'*'), normal);
    pg.em(24, 20, QStringLiteral("5500 a 5502"), comp17).em(24, 50, QStringLiteral("A"), comp17);
    // This block adds up its own page, 30,000 and 3,00, and ignores the window's totals. With
    // edVias 0 there is no cell for the number of copies.
    pg.em(24, 68, pesoDe(3), comp17).em(24, 91, qtdDe(3), comp17).em(24, 107, QStringLiteral("-18 GRAUS"), comp17);
    pg.em(26, 21, QStringLiteral("DOURADOS - MS"), comp17).em(26, 84, QStringLiteral("REMETENTE TRANSF"), comp17);
    pg.em(27, 20, QStringLiteral("MARCA TRANSF"), comp17).em(27, 85, kConsignatario, comp17);
    pg.em(28, 22, QStringLiteral("ENTREPOSTO 77"), comp17).em(28, 84, QStringLiteral("EMBARCADOR TRANSF"), comp17);
    pg.em(29, 20, QStringLiteral("CAMINHAO"), comp17).em(29, 79, QStringLiteral("SAO PAULO - SP"), comp17);
    pg.em(30, 31, QStringLiteral("14:30:00"), comp17).em(30, 83, QStringLiteral("778899"), comp17);
    pg.em(35, 40, kCidade, normal).em(35, 81, dia(), normal).em(35, 91, mes(), normal);
    pg.em(36, 120, ano(true), normal);
    confereTrabalho({pg});
}

// ---- Lavrin -----------------------------------------------------------------------

const int kLinhasLavrin[4] = {7, 80, 101, 117};

void blocoLavrin(PaginaEsperada& pg)
{
    pg.em(27, 26, QStringLiteral("5500 a 5502"), comp17).em(27, 53, QStringLiteral("A"), comp17);
    // Like the Ormelo block, this one prints the window's totals, so the five pages of the
    // forty-line guide show the same figures.
    pg.em(27, 80, QStringLiteral("        123,500"), comp17).em(27, 101, QStringLiteral("     7,00"), comp17);
    pg.em(27, 116, QStringLiteral("-18 GRAUS"), comp17);
    pg.em(29, 40, QStringLiteral("CAMPO GRANDE - MS"), comp17).em(29, 104, QStringLiteral("SERRA AZUL MATRIZ"), comp17);
    pg.em(30, 40, QStringLiteral("SERRA AZUL"), comp17).em(30, 104, kDaJanela, comp17);
    // Nothing stands before the dash: the brand is printed in the row above and not repeated here.
    pg.em(31, 40, QStringLiteral(" - S.I.F 1234"), comp17).em(31, 104, kEmbarcador, comp17);
    pg.em(32, 39, QStringLiteral("CAMINHAO"), comp17).em(32, 104, QStringLiteral("SAO PAULO - SP"), comp17);
    // Both hours go to row 33, column 49. The second has eight characters and spans the five of
    // the first, so their order counts.
    pg.em(33, 49, QStringLiteral("08:15"), comp17).em(33, 49, QStringLiteral("14:30:00"), comp17);
    pg.em(33, 105, QStringLiteral("778899 / S.I.F 1234"), comp17);
    pg.em(34, 89, QStringLiteral("03"), comp17);
    pg.em(40, 49, kCidade, normal).em(40, 99, dia(), normal).em(40, 113, mes(), normal).em(40, 143, ano(false), normal);
}

// Forty lines take four pages of twelve (rows 15 to 26), each closed by the block; the
// memo, with the order's certificate observation, crosses onto a fifth.
TEST_F(GuiaPequenaTeste, LavrinQuarentaLinhasEMemoQueCruzaAPagina)
{
    // Three pages of twelve take 36 lines, and the last four go to rows 15 to 18 of page 4.
    // Asterisks follow in row 19, which leaves rows 20 to 26, seven rows, for the memo.
    cortes(40, 500, 1, QStringLiteral("VER CERTIFICADO"));
    QStringList memo;
    for (int i = 1; i <= 9; ++i)
        memo << QStringLiteral("LINHA %1").arg(i);
    // The trailing break is there to check that the field comes back exactly, not just with the
    // same words.
    const QString original = memo.join(u'\n') + u'\n';
    janela.campos[QStringLiteral("Memo1")] = original;
    imprimeBem(&ImprimeGuiaTransitoLavrin);
    std::vector<PaginaEsperada> pgs(5, PaginaEsperada(40));
    for (int p = 0; p < 3; ++p)
        linhasEm(pgs[size_t(p)], 15, 12 * p + 1, 12 * p + 12, kLinhasLavrin);
    linhasEm(pgs[3], 15, 37, 40, kLinhasLavrin);
    pgs[3].em(19, 6, QString(73, u'*'), normal);
    QStringList impresso = memo;
    // The certificate observation continues the last memo line after a space; it does not get a
    // line of its own, so nine lines are printed.
    impresso.last() += QStringLiteral(" VER CERTIFICADO");
    memoEm(pgs[3], 20, impresso.mid(0, 7));
    // The two lines left over open page 5 at row 15, and the "OBS : " label is expected again
    // there.
    memoEm(pgs[4], 15, impresso.mid(7));
    for (auto& pg : pgs)
        blocoLavrin(pg);
    confereTrabalho(pgs);
    EXPECT_EQ(janela.campos.value(QStringLiteral("Memo1")).toString(), original);
}

TEST_F(GuiaPequenaTeste, LavrinDevolveOMemoQuandoFalha)
{
    cortes(2, 500, 1, QStringLiteral("VER CERTIFICADO"));
    janela.campos[QStringLiteral("Memo1")] = QStringLiteral("PRIMEIRA\nSEGUNDA");
    // The print fails when the layout reads the series. The order has a certificate observation,
    // so this checks that the user's memo comes back without it after an exception too.
    janela.aoLer = [](const QString& n) {
        if (n == QLatin1String("edSerie"))
            throw std::runtime_error("falha do componente");
    };
    EXPECT_FALSE(imprime(&ImprimeGuiaTransitoLavrin));
    // Removed at once, so later reads of that field do not throw.
    janela.aoLer = {};
    EXPECT_EQ(erro, QStringLiteral("falha do componente"));
    EXPECT_EQ(janela.campos.value(QStringLiteral("Memo1")).toString(), QStringLiteral("PRIMEIRA\nSEGUNDA"));
    // A failed print must leave the batches unstamped.
    EXPECT_EQ(carimbos(), (QStringList{"-", "-", "-", "-", "-"}));
}

// ---- Template B ---------------------------------------------------------------------

TEST_F(GuiaPequenaTeste, QuelmarTresLinhasEBlocoProprio)
{
    // Items take rows 15 to 17 and asterisk rows the remaining seven, down to row 24.
    cortes(3);
    imprimeBem(&ImprimeGuiaTransitoQuelmar);
    const int c[4] = {5, 77, 97, 114};
    PaginaEsperada pg(36);
    linhasEm(pg, 15, 1, 3, c);
    preenche(pg, 18, 24, 5, 132);
    pg.em(26, 20, QStringLiteral("5500 a 5502"), comp17).em(26, 53, QStringLiteral("A"), comp17);
    // The page's own sums, with three decimals in the quantity although the lines have two.
    pg.em(26, 77, pesoDe(3), comp17).em(26, 97, qtdDe(3, 3), comp17).em(26, 114, QStringLiteral("-18 GRAUS"), comp17);
    pg.em(28, 34, QStringLiteral("CAMPO GRANDE - MS"), comp17).em(28, 90, QStringLiteral("SERRA AZUL MATRIZ"), comp17);
    pg.em(29, 34, QStringLiteral("SERRA AZUL"), comp17).em(29, 90, kConsignatario, comp17);
    pg.em(30, 34, kOrigem, comp17).em(30, 90, kEmbarcador, comp17);
    pg.em(31, 34, QStringLiteral("RODOVIARIO - ABC1234"), comp17).em(31, 90, QStringLiteral("SAO PAULO - SP"), comp17);
    pg.em(32, 34, QStringLiteral("14:30:00"), comp17).em(32, 90, QStringLiteral("778899"), comp17);
    pg.em(34, 70, QStringLiteral("03"), comp17);
    // This block has no city cell before the date.
    pg.em(36, 95, dia(), normal).em(36, 108, mes(), normal).em(36, 131, ano(false), normal);
    confereTrabalho({pg});
    // The two batches of the chosen order are stamped after a good print; the other three keep
    // "-".
    EXPECT_EQ(carimbos(), (QStringList{"C/777", "C/777", "-", "-", "-"}));
}

TEST_F(GuiaPequenaTeste, QuelmarSemProdutosNaoImprimeNemCarimba)
{
    // The answer to the message is queued before printing, because the layout asks while it runs.
    // imprime returns true here, where a message was shown; the printed and the failed runs in
    // this file return false.
    pedidos({502});
    cortes(3, 502);
    respostas.answerMessage(ui::mrOk);
    EXPECT_TRUE(imprime(&ImprimeGuiaTransitoQuelmar));
    ASSERT_EQ(respostas.messages().size(), 1u);
    EXPECT_EQ(respostas.messages().back().text, QStringLiteral("Não há produtos para imprimir!"));
    EXPECT_TRUE(nadaImpresso());
    EXPECT_EQ(carimbos(), (QStringList{"-", "-", "-", "-", "-"}));
}

// `linhas` is the number of items on the page, as the weight is a page total. Unlike the other
// blocks, row 38 has no quantity cell.
void blocoOrvinha(PaginaEsperada& pg, int linhas)
{
    pg.em(38, 20, QStringLiteral("5500 a 5502"), comp17).em(38, 78, QStringLiteral("A"), comp17);
    pg.em(38, 93, pesoDe(linhas), comp17).em(38, 130, QStringLiteral("-18 GRAUS"), comp17);
    pg.em(41, 29, QStringLiteral("CAMPO GRANDE - MS"), comp17).em(41, 96, QStringLiteral("SERRA AZUL MATRIZ"), comp17);
    pg.em(42, 28, QStringLiteral("SERRA AZUL"), comp17).em(42, 98, kConsignatario, comp17);
    pg.em(43, 35, kOrigem, comp17).em(43, 95, kEmbarcador, comp17);
    pg.em(44, 28, QStringLiteral("CAMINHAO"), comp17).em(44, 93, QStringLiteral("SAO PAULO - SP"), comp17);
    pg.em(45, 43, QStringLiteral("14:30:00"), comp17);
    pg.em(46, 25, QStringLiteral("778899"), comp17);
    pg.em(47, 94, QStringLiteral("03"), comp17);
    pg.em(51, 67, kCidade, normal).em(51, 115, dia(), normal).em(51, 124, mes(), normal).em(51, 152, ano(true), normal);
}

// A validity row under the 21st line fills the body: the 22nd line opens a new page
// instead of running into the block.
TEST_F(GuiaPequenaTeste, OrvinhaValidadeNaUltimaLinhaDoCorpo)
{
    // Items 1 to 21 take rows 15 to 35, and the validity of CORTE 21 takes row 36, the last of the
    // body. Without the validity row, item 22 would have had that place.
    cortes(22);
    janela.campos[QStringLiteral("CheckBox1")] = true;
    imprimeBem(&ImprimeGuiaTransitoOrvinha);
    const int c[4] = {7, 93, 113, 130};
    PaginaEsperada p1(51), p2(51);
    linhasEm(p1, 15, 1, 21, c);
    // The date has 10 characters and 140 asterisks follow, which gives the 150 of the filler rows.
    p1.em(36, 7, QStringLiteral("10/05/2025") + QString(140, u'*'), comp17);
    blocoOrvinha(p1, 21);
    // Printed on the page that has another after it, not on the last one.
    p1.em(37, 135, QStringLiteral("CONTINUA..."), comp17);
    linhasEm(p2, 15, 22, 22, c);
    preenche(p2, 16, 36, 7, 150);
    blocoOrvinha(p2, 1);
    confereTrabalho({p1, p2});
}

const int kLinhasPendrix[4] = {8, 70, 90, 110};

// `linhas` counts the items on this page; weight and quantity are page sums.
void blocoPendrix(PaginaEsperada& pg, int linhas)
{
    pg.em(25, 25, QStringLiteral("5500 a 5502"), comp17).em(25, 57, QStringLiteral("A"), comp17);
    pg.em(25, 70, pesoDe(linhas), comp17).em(25, 90, qtdDe(linhas, 3), comp17).em(25, 110, QStringLiteral("-18 GRAUS"), comp17);
    pg.em(27, 32, QStringLiteral("CAMPO GRANDE - MS"), comp17).em(27, 92, QStringLiteral("SERRA AZUL MATRIZ"), comp17);
    pg.em(28, 30, QStringLiteral("SERRA AZUL"), comp17).em(28, 97, kConsignatario, comp17);
    pg.em(29, 37, kOrigem, comp17).em(29, 95, kEmbarcador, comp17);
    // The shipper's name appears a second time here, beside the means of transport, with no
    // licence plate.
    pg.em(30, 30, QStringLiteral("RODOVIARIO"), comp17).em(30, 55, kEmbarcador, comp17);
    pg.em(30, 90, QStringLiteral("SAO PAULO - SP"), comp17);
    pg.em(31, 39, QStringLiteral("14:30:00"), comp17).em(31, 92, QStringLiteral("778899"), comp17);
    pg.em(33, 78, QStringLiteral("03"), comp17);
    pg.em(35, 50, kCidadeVirgula, normal).em(35, 95, dia(), normal).em(35, 108, mes(), normal).em(35, 134, ano(false), normal);
}

// Twenty lines in pages of 9, 9 and 2; a 300-character observation in rows of 128, 128
// and 44 with 84 asterisks; the last body filled with asterisk rows down to row 23.
TEST_F(GuiaPequenaTeste, PendrixPadraoVinteLinhasObservacaoDe300)
{
    cortes(20);
    // 7 characters plus 288 make 295, and "OBS: " brings the text to 300.
    const QString memo = QStringLiteral("MANTER ") + QString(288, u'M');
    janela.campos[QStringLiteral("Memo1")] = memo;
    imprimeBem(&ImprimeGuiaTransitoPendrix);
    const QString obs = QStringLiteral("OBS: ") + memo;
    // Guards the arithmetic below: another length would change the cuts and the number of
    // asterisks.
    ASSERT_EQ(obs.size(), 300);
    std::vector<PaginaEsperada> pgs(3, PaginaEsperada(35));
    linhasEm(pgs[0], 15, 1, 9, kLinhasPendrix);
    linhasEm(pgs[1], 15, 10, 18, kLinhasPendrix);
    linhasEm(pgs[2], 15, 19, 20, kLinhasPendrix);
    // The third page has items in rows 15 and 16, so the observation starts at row 17 with no
    // asterisk line between them.
    pgs[2].em(17, 8, obs.left(128), comp17).em(18, 8, obs.mid(128, 128), comp17);
    // The last 44 characters and 84 asterisks complete the width of 128.
    pgs[2].em(19, 8, obs.mid(256) + QString(84, u'*'), comp17);
    preenche(pgs[2], 20, 23, 8, 128);
    blocoPendrix(pgs[0], 9);
    blocoPendrix(pgs[1], 9);
    blocoPendrix(pgs[2], 2);
    pgs[0].em(26, 125, QStringLiteral("CONTINUA..."), comp17);
    pgs[1].em(26, 125, QStringLiteral("CONTINUA..."), comp17);
    confereTrabalho(pgs);
}

TEST_F(GuiaPequenaTeste, PendrixComestivel)
{
    // This flag moves the body to rows 16 to 27, the unit column from 110 to 114, and spreads the
    // block down to row 49.
    janela.campos[QStringLiteral("layout_comestivel")] = 1;
    cortes(3);
    imprimeBem(&ImprimeGuiaTransitoPendrix);
    const int c[4] = {8, 70, 90, 114};
    PaginaEsperada pg(49);
    linhasEm(pg, 16, 1, 3, c);
    preenche(pg, 19, 27, 8, 128);
    pg.em(29, 32, QStringLiteral("5500 a 5502"), comp17).em(29, 63, QStringLiteral("A"), comp17);
    pg.em(29, 70, pesoDe(3), comp17).em(29, 90, qtdDe(3, 3), comp17).em(29, 114, QStringLiteral("-18 GRAUS"), comp17);
    pg.em(31, 27, QStringLiteral("CAMPO GRANDE - MS"), comp17).em(31, 98, QStringLiteral("SERRA AZUL MATRIZ"), comp17);
    pg.em(33, 26, QStringLiteral("SERRA AZUL"), comp17).em(33, 103, kConsignatario, comp17);
    pg.em(35, 35, kOrigem, comp17).em(35, 102, kEmbarcador, comp17);
    // The licence plate is printed here, unlike in the standard Pendrix block.
    pg.em(37, 28, QStringLiteral("RODOVIARIO - ABC1234"), comp17).em(37, 97, QStringLiteral("SAO PAULO - SP"), comp17);
    pg.em(39, 36, QStringLiteral("14:30:00"), comp17).em(39, 100, QStringLiteral("778899"), comp17);
    pg.em(41, 75, QStringLiteral("03"), comp17);
    pg.em(49, 50, kCidadeVirgula, normal).em(49, 92, dia(), normal).em(49, 103, mes(), normal).em(49, 134, ano(false), normal);
    confereTrabalho({pg});
}

// The consignee edit cut to 34 characters; the edible flag changes nothing.
TEST_F(GuiaPequenaTeste, LunardoConsignatarioDe50Caracteres)
{
    // The cut is by characters, not by words: the first 34 are "DISTRIBUIDORA DE CARNES DO
    // PLANALT".
    const QString edit = QStringLiteral("DISTRIBUIDORA DE CARNES DO PLANALTO CENTRAL LTDA -");
    ASSERT_EQ(edit.size(), 50);
    janela.campos[QStringLiteral("edit_consignatario")] = edit;
    cortes(3);
    const int c[4] = {13, 75, 95, 119};
    PaginaEsperada pg(33);
    linhasEm(pg, 12, 1, 3, c);
    preenche(pg, 15, 23, 13, 125);
    pg.em(24, 33, QStringLiteral("5500 a 5502"), comp17).em(24, 64, QStringLiteral("A"), comp17);
    pg.em(24, 75, pesoDe(3), comp17).em(24, 95, qtdDe(3, 3), comp17).em(24, 119, QStringLiteral("-18 GRAUS"), comp17);
    pg.em(25, 36, QStringLiteral("CAMPO GRANDE - MS"), comp17).em(25, 100, QStringLiteral("SERRA AZUL MATRIZ"), comp17);
    pg.em(26, 34, QStringLiteral("SERRA AZUL"), comp17).em(26, 104, edit.left(34), comp17);
    pg.em(27, 44, kOrigem, comp17).em(27, 102, kEmbarcador, comp17);
    pg.em(28, 36, QStringLiteral("RODOVIARIO - ABC1234"), comp17).em(28, 97, QStringLiteral("SAO PAULO - SP"), comp17);
    pg.em(29, 45, QStringLiteral("14:30:00"), comp17).em(29, 101, QStringLiteral("778899"), comp17);
    pg.em(30, 87, QStringLiteral("03"), comp17);
    pg.em(33, 38, kCidadeVirgula, normal).em(33, 84, dia(), normal).em(33, 95, mes(), normal).em(33, 132, ano(false), normal);
    // One expected page serves both values of the flag, which is how the test shows that the flag
    // has no effect on Lunardo.
    for (int comestivel : {0, 1}) {
        SCOPED_TRACE(comestivel);
        janela.campos[QStringLiteral("layout_comestivel")] = comestivel;
        // The second round must compare its own job, not the one from the first.
        captura.deliveries.clear();
        imprimeBem(&ImprimeGuiaTransitoLunardo);
        confereTrabalho({pg});
    }
}

// ---- Stamping, the window, the cells -----------------------------------------------

TEST_F(GuiaPequenaTeste, CarimboPorTipoDeDocumento)
{
    pedidos({500});
    cortes(2);
    // Item 0 of the radio group stamps "G/", items 1 and 2 stamp "C/". The runs share the same
    // batches, so the second round also shows that a new print replaces an earlier stamp.
    const std::pair<int, QString> casos[] = {{0, QStringLiteral("G/777")}, {1, QStringLiteral("C/777")}, {2, QStringLiteral("C/777")}};
    for (const auto& [item, carimbo] : casos) {
        SCOPED_TRACE(item);
        janela.campos[QStringLiteral("VuvoduRadioGroup1")] = item;
        imprimeBem(&ImprimeGuiaTransitoOrmelo);
        // Another SIF, another order's batch and another company's stay as they were.
        EXPECT_EQ(carimbos(), (QStringList{carimbo, carimbo, "-", "-", "-"}));
    }
}

TEST_F(GuiaPequenaTeste, NadaCarimbadoSemItensOuQuandoFalha)
{
    // No call to cortes(), so the guide has no rows. Ormelo still prints a page and shows no
    // message, while Quelmar answers with a message and prints nothing.
    imprimeBem(&ImprimeGuiaTransitoOrmelo);
    EXPECT_EQ(carimbos(), (QStringList{"-", "-", "-", "-", "-"}));
    // The block still closes the empty guide.
    EXPECT_TRUE(textprint::pageText(trabalho().pages.at(0)).contains(QStringLiteral("5500 a 5502")) == false);
    // The temperature is printed without rows, but the invoice range is not.
    EXPECT_TRUE(textprint::pageText(trabalho().pages.at(0)).contains(QStringLiteral("-18 GRAUS")));

    // Now there are items to stamp, and the print fails when the series is read. The batches must
    // stay as they were.
    cortes(2);
    janela.aoLer = [](const QString& n) {
        if (n == QLatin1String("edSerie"))
            throw std::runtime_error("falha do componente");
    };
    EXPECT_FALSE(imprime(&ImprimeGuiaTransitoOrmelo));
    janela.aoLer = {};
    EXPECT_EQ(erro, QStringLiteral("falha do componente"));
    EXPECT_EQ(carimbos(), (QStringList{"-", "-", "-", "-", "-"}));
}

TEST_F(GuiaPequenaTeste, RecusaOutraJanela)
{
    cortes(2);
    // The stand-alone window's name, the reverse of the Ostrova refusal. A refused print must
    // neither send a page nor stamp a batch.
    janela.nome = QStringLiteral("F_CertificadoInspecaoAvulsa");
    EXPECT_FALSE(imprime(&ImprimeGuiaTransitoPendrix));
    EXPECT_EQ(erro, QStringLiteral("Esta impressão é feita a partir de F_CertificadoInspecao, não de F_CertificadoInspecaoAvulsa."));
    EXPECT_TRUE(nadaImpresso());
    EXPECT_EQ(carimbos(), (QStringList{"-", "-", "-", "-", "-"}));
}

// The consignee cell (row 27, column 98) and destination cell (row 29, column 92) of the
// Ormelo block.
TEST_F(GuiaPequenaTeste, CelulasDeConsignatarioEDestino)
{
    // One print with its two expected cells. A default QString stands for an edit with nothing
    // typed; doisPedidos becomes the number of selected orders.
    struct Caso {
        const char* nome;
        QString editConsignatario, editDestino;
        bool doisPedidos, metodoC;
        QString consignatario, destino;
    };
    const Caso casos[] = {
        {"janela", {}, {}, false, false, kDaJanela, QStringLiteral("SAO PAULO - SP")},
        {"edits", QStringLiteral("CLIENTE DIGITADO"), QStringLiteral("RECIFE - PE"), false, false,
         QStringLiteral("CLIENTE DIGITADO"), QStringLiteral("RECIFE - PE")},
        {"diversos", {}, {}, true, false, QStringLiteral("DIVERSOS"), QStringLiteral("DIVERSOS")},
        {"edits vencem diversos", QStringLiteral("CLIENTE DIGITADO"), QStringLiteral("RECIFE - PE"), true, false,
         QStringLiteral("CLIENTE DIGITADO"), QStringLiteral("RECIFE - PE")},
        // METODO_C compares with the guide's first row: the same consignee, no DIVERSOS.
        {"metodo c", {}, {}, true, true, kConsignatario, QStringLiteral("SAO PAULO - SP")},
    };
    cortes(2);
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // The method is not restored between rounds, so the METODO_C case has to be the last in
        // the list.
        if (c.metodoC)
            metodoC();
        janela.campos[QStringLiteral("edit_consignatario")] = c.editConsignatario;
        janela.campos[QStringLiteral("edit_destino")] = c.editDestino;
        // Two selected orders give DIVERSOS in both cells, unless an edit was typed or the method
        // is METODO_C.
        janela.campos[QStringLiteral("QuantidadeSelecao")] = c.doisPedidos ? 2 : 1;
        // This flag and the consignee below are window state that an earlier print may have
        // changed, so both are put back before each round.
        janela.campos[QStringLiteral("DiversosVerificado")] = false;
        janela.campos[QStringLiteral("ConsignatarioAnterior")] = kDaJanela;
        captura.deliveries.clear();
        imprimeBem(&ImprimeGuiaTransitoOrmelo);
        const QStringList l = textprint::pageLines(trabalho().pages.at(0));
        // The list counts from 0, so at(26).mid(97) is row 27, column 98.
        EXPECT_EQ(l.at(26).mid(97).trimmed(), c.consignatario);
        EXPECT_EQ(l.at(28).mid(91).trimmed(), c.destino);
    }
}

// A plain TEST: the function works on text alone and needs neither window nor database.
TEST(MemoDaGuia, LinhasQuebradasNaLargura)
{
    const struct {
        // The cases use a width of 6. An empty text gives no lines, and a break at the end adds
        // none. "AAAA BBBB" would need 9, so the words go to separate lines and the space is
        // dropped. A word of ten letters is cut after the sixth. An empty line in the middle is
        // kept.
        QString texto;
        QStringList linhas;
    } casos[] = {
        {QString(), {}},
        {QStringLiteral("UMA\r\nDUAS\n"), {QStringLiteral("UMA"), QStringLiteral("DUAS")}},
        {QStringLiteral("AAAA BBBB CCCC"), {QStringLiteral("AAAA"), QStringLiteral("BBBB"), QStringLiteral("CCCC")}},
        {QStringLiteral("ABCDEFGHIJ"), {QStringLiteral("ABCDEF"), QStringLiteral("GHIJ")}},
        {QStringLiteral("A\n\nB"), {QStringLiteral("A"), QString(), QStringLiteral("B")}},
    };
    for (const auto& c : casos)
        EXPECT_EQ(linhasMemo(c.texto, 6), c.linhas) << c.texto.toStdString();
}

} // namespace
} // namespace talvo::test
