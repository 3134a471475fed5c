// The medium certificates: those that take the observation from the current order
// (Tremora, TremoraVevovo, Ferraldo), Vorlena and the stand-alone Ostrova, printed as the
// host prints them and compared with golden pages written from the forms' cells.

#include "tests/layouts/certificates2/JanelaTeste.h"
#include "tests/support/PaginaEsperada.h"

#include "layouts/certificates2/U_CertificadosMedios.h"
#include "layouts/certificates2/U_CertificadosOstrova.h"
#include "frame/U_RotinasBanco.h"

#include <QDate>

namespace talvo::test {
namespace {

using namespace talvo::layouts::certificados2;
using textprint::comp17;
using textprint::normal;

// The default-built style, expected where a cell carries no style of its own: nearly the whole
// Ferraldo block, the numbers of its items and Tremora's copies cell. It is a separate constant
// from normal, and the two are not interchangeable in the expected pages.
const textprint::TFonte semEstilo{};

// Pads the number to two digits, so corte(3) gives "CORTE 03" and corte(11) "CORTE 11". The same
// function fills the typed items and the product descriptions in the database, so changing the
// format there moves data and expectation together.
QString corte(int i)
{
    return QStringLiteral("CORTE %1").arg(i, 2, 10, QLatin1Char('0'));
}

// Indexed from zero with month() - 1: March is kMeses[2], "Março". The date must be valid, because
// an invalid QDate has month 0 and would index before the array.
const QString kMeses[] = {QStringLiteral("Janeiro"), QStringLiteral("Fevereiro"), QStringLiteral("Março"),
                          QStringLiteral("Abril"),   QStringLiteral("Maio"),      QStringLiteral("Junho"),
                          QStringLiteral("Julho"),   QStringLiteral("Agosto"),    QStringLiteral("Setembro"),
                          QStringLiteral("Outubro"), QStringLiteral("Novembro"),  QStringLiteral("Dezembro")};

QString dd(const QDate& d)
{
    return QStringLiteral("%1").arg(d.day(), 2, 10, QLatin1Char('0'));
}
// Keeps the last two digits of the year, padded: 2025 % 100 gives "25", and 2007 would give "07".
QString yy(const QDate& d)
{
    return QStringLiteral("%1").arg(d.year() % 100, 2, 10, QLatin1Char('0'));
}

// Item columns and widths of the weight and quantity cells.
struct Itens {
    // The widths are those of the right-justified number cells, so a column is where the padded
    // field starts, not its first digit: "10,000" in a width of 15 has nine blanks before it.
    int descricao, peso, quantidade, natureza, larguraPeso, larguraQuantidade;
    // Also the style of the nature cell. The description does not follow it and stays comp17, even
    // for Ferraldo, where the numbers have no style.
    textprint::TFonte numeros = comp17;
};
const Itens kItensTremora{6, 68, 92, 110, 15, 10};
const Itens kItensVevovo{4, 66, 85, 108, 15, 10};
const Itens kItensFerraldo{4, 55, 66, 78, 10, 7, semEstilo};

void itensEm(PaginaEsperada& pg, int linha, int primeiro, int ultimo, const Itens& c)
{
    for (int i = primeiro; i <= ultimo; ++i, ++linha) {
        pg.em(linha, c.descricao, corte(i), comp17);
        pg.em(linha, c.peso, QStringLiteral("10,000").rightJustified(c.larguraPeso), c.numeros);
        pg.em(linha, c.quantidade, QStringLiteral("1,00").rightJustified(c.larguraQuantidade), c.numeros);
        pg.em(linha, c.natureza, QStringLiteral("CAIXAS"), c.numeros);
    }
}

// The weight total of n items of 10 kg, padded to 15: peso(3) is "30,000" and peso(0) "0,000". It
// writes no thousands separator; the largest page total used here is 140,000, for fourteen items.
QString peso(int n)
{
    return QStringLiteral("%1,000").arg(n * 10).rightJustified(15);
}
// The quantity total of n items of one box, padded to 10: qtd(3) is "3,00". Both totals take the
// items of the page the block stands on, not those of the whole certificate.
QString qtd(int n)
{
    return QStringLiteral("%1,00").arg(n).rightJustified(10);
}

const QDate kEmissao(2025, 3, 10); // DATA_EMISSAO of the fixture's rows

// Tremora's block; n items on the page, or -1 for a page-break block (no totals).
void blocoTremora(PaginaEsperada& pg, int n, bool transferencia = false, bool vias = true, bool lacre = true)
{
    pg.em(25, 22, QStringLiteral("5500 a 5502"), comp17);
    pg.em(25, 52, QStringLiteral("A"), comp17);
    // Zero still writes totals, "0,000" and "0,00"; a negative n is what leaves the two cells out
    // of the expected page.
    if (n >= 0) {
        pg.em(25, 68, peso(n), comp17);
        pg.em(25, 92, qtd(n), comp17);
    }
    // With transferencia the sender, brand, origin and shipper cells take the texts the transfer
    // test types in its edits. The consignee, plate, destination and seal number stay the same in
    // both cases.
    pg.em(27, 90, transferencia ? QStringLiteral("REMETENTE TRANSF") : QStringLiteral("1234 - SERRA AZUL MATRIZ"), comp17);
    pg.em(28, 28, transferencia ? QStringLiteral("MARCA TRANSF") : QStringLiteral("SERRA AZUL - S.I.F.: 1234"), comp17);
    pg.em(28, 90, QStringLiteral("MERCADO CENTRAL LTDA"), comp17);
    pg.em(29, 35, transferencia ? QStringLiteral("ORIGEM TRANSF") : QStringLiteral("FABRICA 1"), comp17);
    pg.em(29, 90, transferencia ? QStringLiteral("EMBARCADOR TRANSF") : QStringLiteral("1234 - SERRA AZUL MATRIZ"), comp17);
    pg.em(30, 52, QStringLiteral("ABC1234"), comp17);
    pg.em(30, 90, QStringLiteral("SAO PAULO - SP"), comp17);
    if (lacre)
        pg.em(31, 35, QStringLiteral("14:30:00"), comp17);
    pg.em(31, 90, QStringLiteral("778899"), comp17);
    if (vias)
        pg.em(33, 71, QStringLiteral("03"), semEstilo);
    // The transfer's boarding point shows only in the blocks of a page break.
    pg.em(35, 54, transferencia && n < 0 ? QStringLiteral("PONTO TRANSFERENCIA D") : QStringLiteral("CAMPO GRANDE - MS"),
          normal);
    // Tremora's date is the issue date of the rows, with day, month name and two-digit year in
    // separate cells, so it does not depend on the day the test runs.
    pg.em(35, 92, dd(kEmissao), normal);
    pg.em(35, 102, kMeses[kEmissao.month() - 1], normal);
    pg.em(35, 132, yy(kEmissao), normal);
}

// Unlike blocoTremora this has no form without totals: a block at a page break carries the totals
// of its own page. There is no copies cell either.
void blocoVevovo(PaginaEsperada& pg, int n)
{
    pg.em(30, 23, QStringLiteral("5500 a 5502"), comp17);
    pg.em(30, 53, QStringLiteral("A"), comp17);
    pg.em(30, 66, peso(n), comp17);
    pg.em(30, 85, qtd(n), comp17);
    pg.em(32, 88, QStringLiteral("1234 - SERRA AZUL MATRIZ"), comp17);
    pg.em(33, 88, QStringLiteral("MERCADO CENTRAL LTDA"), comp17);
    pg.em(34, 36, QStringLiteral("FABRICA 1"), comp17);
    pg.em(34, 88, QStringLiteral("1234 - SERRA AZUL MATRIZ"), comp17);
    pg.em(35, 50, QStringLiteral("ABC1234"), comp17);
    pg.em(35, 88, QStringLiteral("SAO PAULO - SP"), comp17);
    pg.em(36, 35, QStringLiteral("14:30:00"), comp17);
    pg.em(36, 88, QStringLiteral("778899"), comp17);
    pg.em(40, 75, dd(kEmissao), normal);
    pg.em(40, 98, kMeses[kEmissao.month() - 1], normal);
    // The year has four digits here and is written as a literal. It does not follow kEmissao, so
    // moving the fixture's date to another year means changing this cell too.
    pg.em(40, 125, QStringLiteral("2025"), normal);
}

struct ValoresFerraldo {
    // First member, without a default, so that ValoresFerraldo{date} sets it by aggregate
    // initialization and leaves the texts at their defaults. It must be set before em(), which
    // uses its month as an index.
    QDate data;
    QString remetente = QStringLiteral("SERRA AZUL MATRIZ");
    QString consignatario = QStringLiteral("MERCADO CENTRAL LTDA");
    QString destino = QStringLiteral("SAO PAULO - SP");

    // Takes no item count, because the Ferraldo block has no totals: the same values are written
    // unchanged on both pages of a break.
    void em(PaginaEsperada& pg) const
    {
        pg.em(24, 12, QStringLiteral("5500 a 5502"), semEstilo);
        pg.em(24, 45, QStringLiteral("A"), semEstilo);
        pg.em(24, 75, QStringLiteral("-18 GRAUS"), semEstilo);
        pg.em(26, 18, remetente, semEstilo);
        pg.em(26, 56, consignatario, semEstilo);
        pg.em(27, 17, QStringLiteral("FERRALDO - SIF 1234"), semEstilo);
        pg.em(28, 23, QStringLiteral("FERRALDO"), semEstilo);
        pg.em(28, 56, QStringLiteral("FRIGORIFICO SERRA AZUL LTDA"), semEstilo);
        pg.em(29, 18, QStringLiteral("ABC1234"), semEstilo);
        pg.em(29, 53, destino, semEstilo);
        pg.em(30, 24, QStringLiteral("14:30:00"), semEstilo);
        pg.em(31, 13, QStringLiteral("778899"), semEstilo);
        // Copies appear here as "3", without the leading zero that the other blocks expect in
        // "03".
        pg.em(32, 55, QStringLiteral("3"), semEstilo);
        pg.em(34, 47, QStringLiteral("CAMPO GRANDE - MS"), comp17);
        pg.em(34, 66, dd(data), semEstilo);
        pg.em(34, 71, kMeses[data.month() - 1], semEstilo);
        pg.em(34, 89, yy(data), semEstilo);
    }
};

// Adds to the base window the dataset of the current order and the steps shared by the tests: fill
// the rows, run a layout on an open printer, compare the job page by page. Tests change data, SQL
// and window fields first and call roda() last, since it reopens the datasets and so picks up what
// changed.
class CertificadoMedio : public CertificadoJanela {
protected:
    void SetUp() override
    {
        // Runs first, because the lines below use the database, the window and the items dataset
        // that the base class holds.
        CertificadoJanela::SetUp();
        // Adds the company's SIF number and trade name to each row as constants; they appear in
        // the expected "SERRA AZUL - S.I.F.: 1234". The ORDER BY matters: the expected pages list
        // the items in numeric order, one line each.
        itens.SQL().setLines({QStringLiteral("SELECT t.*, '1234' SIF_EMPRESA, 'SERRA AZUL' NOME_FANTASIA "
                                             "FROM talvo.certificado_itens_teste t ORDER BY ordem")});
        pedidosQ.SetDatabase(db.get());
        // Gives the dataset a query even in tests that set no order observation; without one, the
        // Open() in roda() would have nothing to run.
        observacaoDoPedido(QString());
        // The window holds a pointer to the fixture's member, not a copy, so changing pedidosQ's
        // SQL later is enough and the entry need not be set again.
        janela.consultas[QStringLiteral("Q_Pedidos")] = &pedidosQ;
        // Sets the page size of rd2 and leaves rd1 alone. That is what lets the Ferraldo test
        // check that the layout itself sets the size of rd1.
        rd2.TamanhoQteLinhas = 66;
        rd2.TamanhoQteColunas = 160;
    }

    // The current order's OBSERVACAO_CERTIFICADO (letters and blanks only).
    void observacaoDoPedido(const QString& t)
    {
        // Closed before its SQL is replaced; the new text takes effect when roda() opens the
        // dataset again. The observation is put straight into a quoted SQL literal, so an
        // apostrophe in it would end the literal early.
        pedidosQ.Close();
        pedidosQ.SQL().setLines({QStringLiteral("SELECT '%1' OBSERVACAO_CERTIFICADO FROM talvo.dual").arg(t)});
    }

    void cortes(int n)
    {
        // The qualified call reaches the base version that inserts the rows; without the qualifier
        // this method would call itself.
        CertificadoJanela::cortes(n);
        // Has no WHERE, so it covers the whole table, rows from earlier calls included. The value
        // is the origin expected in the Tremora and TremoraVevovo blocks.
        db->Execute(QStringLiteral("UPDATE talvo.certificado_itens_teste SET estabelecimento_origem = 'FABRICA 1'"));
    }

    // As the host prints, with the job open on the printer the layout writes to.
    void roda(void (*layout)(void*), textprint::TRDprint& rd)
    {
        // The three datasets are closed and opened again so that the layout sees rows and SQL
        // changed since the last run; several tests call roda() more than once with new data.
        itens.Close();
        itens.Open();
        empresa.Close();
        empresa.Open();
        pedidosQ.Close();
        pedidosQ.Open();
        rd.Abrir();
        // A layout receives the address of a PrintForm pointer, not the form itself. The parameter
        // is void*, so the compiler would accept &janela without a word; keep this variable
        // between the two.
        plugin::PrintForm* variavel = &janela;
        erro.clear();
        try {
            layout(&variavel);
        } catch (const std::exception& e) {
            erro = QString::fromUtf8(e.what());
        }
        // Runs after a caught exception too, so the printer does not stay open for the next run in
        // the same test. The failure is then reported without stopping the test, and the page
        // comparison still follows.
        rd.Fechar();
        EXPECT_TRUE(erro.isEmpty()) << erro.toStdString();
    }

    void confereTrabalho(const std::vector<PaginaEsperada>& paginas)
    {
        const textprint::Job& job = trabalho();
        // A fatal check, because the loop below indexes the job's pages by the expected count:
        // with fewer pages than expected it would read past the end. It leaves this method only,
        // not the test that called it.
        ASSERT_EQ(job.pages.size(), paginas.size());
        for (size_t i = 0; i < paginas.size(); ++i) {
            // Pages are numbered from 1 in the trace, so a failure names the page as the tests do
            // in p1 and p2.
            SCOPED_TRACE("page " + std::to_string(i + 1));
            confere(job.pages[i], paginas[i]);
        }
    }

    db::Query pedidosQ;
};

// Memo and order observation of 130 characters: two lines, then the temperature; the
// totals in the only block.
TEST_F(CertificadoMedio, TremoraObservacaoDe130Caracteres)
{
    cortes(3);
    janela.campos[QStringLiteral("Memo1")] = QStringLiteral("MANTER RESFRIADO");
    // 11 characters of "TRANSPORTE " and 102 letters make 113; with the 17 of "MANTER RESFRIADO "
    // the joined text has 130, four more than a line of 126 holds.
    const QString doPedido = QStringLiteral("TRANSPORTE ") + QString(102, u'O');
    observacaoDoPedido(doPedido);
    roda(&ImprimeCertificadoSanitarioTremora, rd1);
    // The expected order of the two sources: the window's memo first, one blank, then the order's
    // observation. The length check after it protects the arithmetic that the split into 126 and 4
    // depends on.
    const QString obs = QStringLiteral("MANTER RESFRIADO ") + doPedido;
    ASSERT_EQ(obs.size(), 130);
    PaginaEsperada pg(35);
    itensEm(pg, 15, 1, 3, kItensTremora);
    pg.em(18, 6, QString(73, u'*'), normal);
    pg.em(19, 6, obs.left(126), comp17);
    pg.em(20, 6, obs.mid(126), comp17);
    pg.em(21, 6, QStringLiteral("Temp.: -18 GRAUS"), comp17);
    blocoTremora(pg, 3);
    confereTrabalho({pg});
    // The job is opened on rd1, yet this looks at rd2: the layout is expected to leave S17cpp as
    // the default size of that printer.
    EXPECT_EQ(rd2.FonteTamanhoPadrao, textprint::S17cpp);
}

// Eleven items over two pages: the first block without totals, "CONTINUA..." on the last
// item's line; the transfer's edits; no copies and no seal time when they are 0.
TEST_F(CertificadoMedio, TremoraQuebraDePaginaETransferencia)
{
    cortes(11);
    janela.campos[QStringLiteral("CheckBox2")] = true;
    janela.campos[QStringLiteral("edtRemetente")] = QStringLiteral("REMETENTE TRANSF");
    janela.campos[QStringLiteral("edtEmbarcador")] = QStringLiteral("EMBARCADOR TRANSF");
    janela.campos[QStringLiteral("edtMarca")] = QStringLiteral("MARCA TRANSF");
    janela.campos[QStringLiteral("edtEstabelecimentoOrigem")] = QStringLiteral("ORIGEM TRANSF");
    // The block cell takes the first 21 characters, "PONTO TRANSFERENCIA D". It is expected on the
    // first page only; the last block, which has totals, shows the company's city in its place
    // even for a transfer.
    janela.campos[QStringLiteral("edtPontoEmbarque")] = QStringLiteral("PONTO TRANSFERENCIA DO EMBARQUE");
    janela.campos[QStringLiteral("edVias")] = 0;
    janela.campos[QStringLiteral("VuvoduDateTimeEdit3")] = QTime(0, 0);
    roda(&ImprimeCertificadoSanitarioTremora, rd1);
    PaginaEsperada p1(35);
    itensEm(p1, 15, 1, 10, kItensTremora);
    p1.em(24, 124, QStringLiteral("CONTINUA..."), comp17);
    blocoTremora(p1, -1, true, false, false);
    PaginaEsperada p2(35);
    itensEm(p2, 15, 11, 11, kItensTremora);
    p2.em(16, 6, QString(73, u'*'), normal);
    p2.em(17, 6, QStringLiteral("Temp.: -18 GRAUS"), comp17);
    // The total is that of one item, not eleven: the sums start again after the break, although
    // the first page's block printed none.
    blocoTremora(p2, 1, true, false, false);
    confereTrabalho({p1, p2});
}

// The third chunk starts at the 253rd character: a text of 253 keeps its last character,
// and only a third chunk brings the degrees line.
TEST_F(CertificadoMedio, TremoraVevovoTerceiroPedacoDaObservacao)
{
    for (const int n : {252, 253}) {
        SCOPED_TRACE(n);
        // Each pass must start clean: the delivered job of the pass before is dropped so that the
        // comparison sees the new one, and the old rows are deleted because cortes() adds rows.
        captura.deliveries.clear();
        db->Execute(QStringLiteral("DELETE FROM talvo.certificado_itens_teste"));
        cortes(2);
        QString obs;
        // The letters run from A to Z and start again, so a chunk cut one character off differs
        // from the expected text; a run of one repeated letter would hide a shifted cut.
        for (int i = 0; obs.size() < n; ++i)
            obs += QChar(u'A' + i % 26);
        // The memo holds characters 0 to 99 and the order's text those from 101 on; the blank that
        // joins them becomes character 100. The total stays at n: 100 + 1 + (n - 101). The outer
        // blanks on both texts are expected to be trimmed, or the cuts would move.
        janela.campos[QStringLiteral("Memo1")] = QStringLiteral("  ") + obs.left(100);
        observacaoDoPedido(obs.mid(101) + QStringLiteral("  "));
        obs[100] = u' ';
        roda(&ImprimeCertificadoSanitarioTremoraVevovo, rd2);
        PaginaEsperada pg(40);
        itensEm(pg, 15, 1, 2, kItensVevovo);
        pg.em(17, 4, QString(73, u'*'), normal);
        pg.em(18, 4, obs.left(126), comp17);
        // Covers indexes 126 to 251. With 252 characters that is the whole rest; with 253 one
        // character is left, at index 252.
        pg.em(19, 4, obs.mid(126, 126), comp17);
        int l = 20;
        // l moves on two lines, for the last character and the degrees, so the "Temp." line falls
        // on 20 for 252 characters and on 22 for 253.
        if (n == 253) {
            pg.em(l++, 4, obs.mid(252), comp17);
            pg.em(l++, 4, QStringLiteral("-18 GRAUS"), comp17);
        }
        pg.em(l, 4, QStringLiteral("Temp.: -18 GRAUS"), comp17);
        blocoVevovo(pg, 2);
        confereTrabalho({pg});
    }
}

// Fifteen items: "CONTINUA..." at column 122 on the last item's line of the first page,
// totals of each page in its own block; an observation of one character is not printed.
TEST_F(CertificadoMedio, TremoraVevovoQuebraDePagina)
{
    cortes(15);
    janela.campos[QStringLiteral("Memo1")] = QStringLiteral("X");
    roda(&ImprimeCertificadoSanitarioTremoraVevovo, rd2);
    PaginaEsperada p1(40);
    itensEm(p1, 15, 1, 14, kItensVevovo);
    p1.em(28, 122, QStringLiteral("CONTINUA..."), comp17);
    blocoVevovo(p1, 14);
    PaginaEsperada p2(40);
    itensEm(p2, 15, 15, 15, kItensVevovo);
    p2.em(16, 4, QString(73, u'*'), normal);
    p2.em(17, 4, QStringLiteral("Temp.: -18 GRAUS"), comp17);
    blocoVevovo(p2, 1);
    confereTrabalho({p1, p2});
}

// Eleven items on the 44 × 94 page: "CONTINUA..." below the last item; the date is the
// company's open billing date when the window has no issue date.
TEST_F(CertificadoMedio, FerraldoDataDeFaturamentoEQuebra)
{
    // Two billing dates for the same company: the 14th in situation 'A' and the 15th in 'F'. The
    // 14th is expected on the page, so taking simply the latest date would fail the test.
    db->Execute(QStringLiteral("INSERT INTO talvo_fis.controle_data_faturamento (data_faturamento, codigo_empresa, situacao) "
                               "VALUES (TO_DATE('14/02/2025', 'DD/MM/YYYY'), 1, 'A')"));
    db->Execute(QStringLiteral("INSERT INTO talvo_fis.controle_data_faturamento (data_faturamento, codigo_empresa, situacao) "
                               "VALUES (TO_DATE('15/02/2025', 'DD/MM/YYYY'), 1, 'F')"));
    cortes(11);
    roda(&ImprimeCertificadoSanitarioFerraldo, rd1);
    // The fixture gives sizes to rd2 alone, so these three checks show that the layout prepares
    // rd1 before printing.
    EXPECT_EQ(rd1.TamanhoQteLinhas, 44);
    EXPECT_EQ(rd1.TamanhoQteColunas, 94);
    EXPECT_EQ(rd1.FonteTamanhoPadrao, textprint::S10cpp);
    const ValoresFerraldo v{QDate(2025, 2, 14)};
    PaginaEsperada p1(34);
    itensEm(p1, 12, 1, 10, kItensFerraldo);
    p1.em(22, 4, QStringLiteral("CONTINUA..."), semEstilo);
    v.em(p1);
    PaginaEsperada p2(34);
    itensEm(p2, 12, 11, 11, kItensFerraldo);
    p2.em(13, 3, QString(90, u'*'), semEstilo);
    v.em(p2);
    confereTrabalho({p1, p2});
}

// No billing date open for the company: today's date, without a word; the edits' sender
// and consignee; an observation of 173 characters in three chunks of 86.
TEST_F(CertificadoMedio, FerraldoSemDataDeFaturamentoObservacaoDe173)
{
    // An open billing date, but of company 2: it must not be taken for company 1, which has none
    // here.
    db->Execute(QStringLiteral("INSERT INTO talvo_fis.controle_data_faturamento (data_faturamento, codigo_empresa, situacao) "
                               "VALUES (TO_DATE('14/02/2025', 'DD/MM/YYYY'), 2, 'A')"));
    cortes(2);
    janela.campos[QStringLiteral("edit_remetente")] = QStringLiteral("REMETENTE DA JANELA");
    // The leading blank is expected on the page as well: what is typed for the consignee prints
    // untrimmed.
    janela.campos[QStringLiteral("edit_consignatario")] = QStringLiteral(" CONSIGNATARIO DA JANELA");
    QString obs;
    for (int i = 0; obs.size() < 173; ++i)
        obs += QChar(u'A' + i % 26);
    janela.campos[QStringLiteral("Memo1")] = obs;
    roda(&ImprimeCertificadoSanitarioFerraldo, rd1);
    // Falling back to today's date must not ask or tell the user anything.
    EXPECT_TRUE(respostas.messages().empty());
    ValoresFerraldo v{QDate::currentDate()};
    v.remetente = QStringLiteral("REMETENTE DA JANELA");
    v.consignatario = QStringLiteral(" CONSIGNATARIO DA JANELA");
    PaginaEsperada pg(34);
    itensEm(pg, 12, 1, 2, kItensFerraldo);
    pg.em(14, 3, QString(90, u'*'), semEstilo);
    // Chunks of 86 here, not 126: indexes 0 to 85, 86 to 171 and then 172 alone, so the third line
    // holds a single character.
    pg.em(15, 4, obs.left(86), semEstilo);
    pg.em(16, 4, obs.mid(86, 86), semEstilo);
    pg.em(17, 4, obs.mid(172), semEstilo);
    v.em(pg);
    confereTrabalho({pg});
}

// Another window than the certificate window is refused before anything prints.
TEST_F(CertificadoMedio, OutraJanelaRecusada)
{
    using Layout = void (*)(void*);
    cortes(1);
    janela.nome = QStringLiteral("F_CertificadoInspecaoAvulsa");
    for (Layout layout : {Layout(&ImprimeCertificadoSanitarioTremora), Layout(&ImprimeCertificadoSanitarioTremoraVevovo),
                          Layout(&ImprimeCertificadoSanitarioFerraldo)}) {
        plugin::PrintForm* variavel = &janela;
        // The layout is called directly, because roda() catches the exception and would report it
        // as a failure.
        EXPECT_ANY_THROW(layout(&variavel));
    }
    EXPECT_TRUE(captura.deliveries.empty());
}

const Itens kItensOstrova{9, 76, 97, 110, 15, 10};

// The Ostrova family's block (Vorlena from the fixture's rows and window); n items on
// the page.
struct ValoresOstrova {
    QString notas = QStringLiteral("5500 a 5502");
    QString serie = QStringLiteral("A");
    QString graus = QStringLiteral("-18 GRAUS");
    QString remetente = QStringLiteral("SERRA AZUL MATRIZ");
    QString consignatario = QStringLiteral("MERCADO CENTRAL LTDA");
    QString embarcador = QStringLiteral("FRIGORIFICO SERRA AZUL LTDA");
    QString origem; // stand-alone only
    QString transporte = QStringLiteral("CAMINHAO");
    QString destino = QStringLiteral("SAO PAULO - SP");
    QString hora = QStringLiteral("14:30:00");
    QString lacre = QStringLiteral("778899");
    QString vias = QStringLiteral("03");

    void em(PaginaEsperada& pg, int n) const
    {
        // This block carries the day of the run, not the rows' issue date, so its expectation is
        // worked out when em() is called.
        const QDate hoje = QDate::currentDate();
        pg.em(24, 22, notas, comp17);
        pg.em(24, 52, serie, comp17);
        pg.em(24, 76, peso(n), comp17);
        pg.em(24, 97, qtd(n), comp17);
        pg.em(24, 116, graus, comp17);
        pg.em(26, 86, remetente, comp17);
        pg.em(27, 86, consignatario, comp17);
        // Left empty, the origin adds no cell to the expected page; the stand-alone tests fill it
        // in.
        if (!origem.isEmpty())
            pg.em(28, 36, origem, comp17);
        pg.em(28, 86, embarcador, comp17);
        pg.em(29, 29, transporte, comp17);
        pg.em(29, 86, destino, comp17);
        pg.em(30, 30, hora, comp17);
        pg.em(30, 86, lacre, comp17);
        pg.em(31, 61, vias, comp17);
        pg.em(34, 76, dd(hoje), normal);
        pg.em(34, 86, kMeses[hoje.month() - 1], normal);
        pg.em(34, 126, yy(hoje), normal);
    }
};

// REMETENTE exactly "CORVELINA": company 3's name and the fixed shipper; any other
// spelling keeps the data's.
TEST_F(CertificadoMedio, VorlenaRemetenteCorvelina)
{
    db->Execute(QStringLiteral("INSERT INTO talvo_fis.empresa (codigo_empresa, razao_social, cidade, uf, sif, ativa) "
                               "VALUES (3, 'CORVELINA ALIMENTOS S/A', 'DOURADOS', 'MS', 4321, 1)"));
    // The second spelling differs in case and the third by a trailing blank. Both must count as
    // another sender, so a comparison that ignores case or trims the text would fail here.
    for (const QString& remetente : {QStringLiteral("CORVELINA"), QStringLiteral("Corvelina"), QStringLiteral("CORVELINA ")}) {
        SCOPED_TRACE(remetente.toStdString());
        captura.deliveries.clear();
        db->Execute(QStringLiteral("DELETE FROM talvo.certificado_itens_teste"));
        cortes(2);
        // Comes after cortes(), since it changes the sender of rows that must already be in the
        // table.
        db->Execute(QStringLiteral("UPDATE talvo.certificado_itens_teste SET remetente = '%1'").arg(remetente));
        roda(&ImprimeCertificadoSanitarioVorlena, rd2);
        PaginaEsperada pg(34);
        itensEm(pg, 11, 1, 2, kItensOstrova);
        pg.em(13, 9, QString(73, u'*'), normal);
        ValoresOstrova v;
        if (remetente == QLatin1String("CORVELINA")) {
            v.remetente = QStringLiteral("CORVELINA ALIMENTOS S/A");
            v.embarcador = QStringLiteral("FRIGORIFICO VORLENA LTDA");
        } else {
            // Expects the sender as stored, trailing blank included, while the shipper keeps its
            // default from the rows.
            v.remetente = remetente;
        }
        v.em(pg, 2);
        confereTrabalho({pg});
    }
}

// Thirteen items: the break before the thirteenth prints the block and "CONTINUA..." on
// the twelfth item's line; the memo's third chunk starts at its 253rd character, so a
// memo of 253 keeps its last one; a memo of one character prints nothing.
TEST_F(CertificadoMedio, VorlenaQuebraEObservacao)
{
    cortes(13);
    QString obs;
    for (int i = 0; obs.size() < 253; ++i)
        obs += QChar(u'A' + i % 26);
    // 255 characters are typed, but the outer blanks are expected to go before the text is cut;
    // otherwise the first chunk would start with a blank and the last would be longer.
    janela.campos[QStringLiteral("Memo1")] = QStringLiteral(" ") + obs + QStringLiteral(" ");
    roda(&ImprimeCertificadoSanitarioVorlena, rd2);
    PaginaEsperada p1(34);
    itensEm(p1, 11, 1, 12, kItensOstrova);
    p1.em(22, 124, QStringLiteral("CONTINUA..."), comp17);
    // Each page's block sums its own items: 12 on the first, 1 on the second.
    ValoresOstrova().em(p1, 12);
    PaginaEsperada p2(34);
    itensEm(p2, 11, 13, 13, kItensOstrova);
    p2.em(12, 9, QString(73, u'*'), normal);
    p2.em(13, 9, obs.left(126), comp17);
    p2.em(14, 9, obs.mid(126, 126), comp17);
    p2.em(15, 9, obs.mid(252), comp17);
    ValoresOstrova().em(p2, 1);
    confereTrabalho({p1, p2});

    captura.deliveries.clear();
    db->Execute(QStringLiteral("DELETE FROM talvo.certificado_itens_teste"));
    cortes(1);
    janela.campos[QStringLiteral("Memo1")] = QStringLiteral("X");
    roda(&ImprimeCertificadoSanitarioVorlena, rd2);
    PaginaEsperada pg(34);
    itensEm(pg, 11, 1, 1, kItensOstrova);
    // The asterisks close the items even when the memo is too short to print.
    pg.em(12, 9, QString(73, u'*'), normal);
    ValoresOstrova().em(pg, 1);
    confereTrabalho({pg});
}

// The stand-alone window: its typed items, every other value from its edits.
class CertificadoAvulso : public CertificadoMedio {
protected:
    void SetUp() override
    {
        // The base setup runs first because its window values are replaced below; in the other
        // order it would put its own query entry back.
        CertificadoMedio::SetUp();
        db->Execute(QStringLiteral("CREATE TABLE talvo.certificado_avulsa_teste (ordem NUMBER(4), descricao VARCHAR2(100), "
                                   "peso NUMBER(15,3), volume NUMBER(15,4), natureza VARCHAR2(30))"));
        avulsa.SetDatabase(db.get());
        // The rows are sorted by ordem though the query does not return it; the expected pages
        // rely on that order.
        avulsa.SQL().setLines({QStringLiteral("SELECT descricao, peso, volume, natureza FROM talvo.certificado_avulsa_teste ORDER BY ordem")});
        janela.nome = QStringLiteral("F_CertificadoInspecaoAvulsa");
        // Assigns the whole map, so the datasets of the other certificates are gone from this
        // window. The fields below are replaced in the same way, and they hold no Memo1: a test
        // that needs an observation adds it.
        janela.consultas = {{QStringLiteral("Q_Certificado_Avulsa"), &avulsa}};
        janela.campos = {
            {QStringLiteral("Edit8"), QStringLiteral("5501")},
            {QStringLiteral("Edit9"), QStringLiteral("1")},
            {QStringLiteral("Edit10"), QStringLiteral("0")},
            {QStringLiteral("Edit11"), QStringLiteral("GRAUS")},
            {QStringLiteral("Edit13"), QStringLiteral("SERRA AZUL MATRIZ")},
            {QStringLiteral("Edit2"), QStringLiteral("MERCADO CENTRAL LTDA")},
            {QStringLiteral("Edit15"), QStringLiteral("FRIGORIFICO SERRA AZUL LTDA")},
            {QStringLiteral("Edit14"), QStringLiteral("FABRICA 1")},
            {QStringLiteral("Edit3"), QStringLiteral("PLACA: ABC1234")},
            {QStringLiteral("Edit4"), QStringLiteral("SAO PAULO - SP")},
            {QStringLiteral("Edit5"), QStringLiteral("14:30:00")},
            {QStringLiteral("Edit6"), QStringLiteral("778899")},
            {QStringLiteral("Edit7"), QStringLiteral("03")},
        };
    }

    void itensAvulsos(int n)
    {
        // Each row has 10 kg and one box, the values that itensEm(), peso() and qtd() are built
        // on.
        for (int i = 1; i <= n; ++i)
            db->Execute(QStringLiteral("INSERT INTO talvo.certificado_avulsa_teste VALUES (%1, '%2', 10, 1, 'CAIXAS')")
                            .arg(i)
                            .arg(corte(i)));
    }

    // Hides the inherited roda(), which takes a layout and a printer. This one has a single
    // layout, prints on rd1 and reopens the typed items alone, the one dataset this window has.
    void roda()
    {
        avulsa.Close();
        avulsa.Open();
        rd1.Abrir();
        plugin::PrintForm* variavel = &janela;
        erro.clear();
        try {
            ImprimeCertificadoSanitarioAvulsoOstrova(&variavel);
        } catch (const std::exception& e) {
            erro = QString::fromUtf8(e.what());
        }
        rd1.Fechar();
        EXPECT_TRUE(erro.isEmpty()) << erro.toStdString();
    }

    // What the block shows for the edits of SetUp(). Two cells join two edits: "0" and "GRAUS"
    // give "0 GRAUS", and the seal "778899" with the origin "FABRICA 1" gives "778899 / FABRICA
    // 1". The fields not set here already have the same text as their edits.
    static ValoresOstrova valores()
    {
        ValoresOstrova v;
        v.notas = QStringLiteral("5501");
        v.serie = QStringLiteral("1");
        v.graus = QStringLiteral("0 GRAUS");
        v.origem = QStringLiteral("FABRICA 1");
        v.transporte = QStringLiteral("PLACA: ABC1234");
        v.lacre = QStringLiteral("778899 / FABRICA 1");
        return v;
    }

    db::Query avulsa;
};

// A full filler line, as wide as an observation line.
const QString kXs(126, u'X');

// An empty memo: 3 items close with asterisks and fill the area with "X"; 12 fill it
// alone; the thirteenth breaks the page on the twelfth's line.
TEST_F(CertificadoAvulso, MemoVazioTresDozeETrezeItens)
{
    {
        SCOPED_TRACE("3");
        itensAvulsos(3);
        roda();
        PaginaEsperada pg(34);
        itensEm(pg, 11, 1, 3, kItensOstrova);
        pg.em(14, 9, QString(73, u'*'), normal);
        for (int l = 15; l <= 22; ++l)
            pg.em(l, 9, kXs, comp17);
        valores().em(pg, 3);
        confereTrabalho({pg});
    }
    {
        SCOPED_TRACE("12");
        captura.deliveries.clear();
        db->Execute(QStringLiteral("DELETE FROM talvo.certificado_avulsa_teste"));
        itensAvulsos(12);
        roda();
        PaginaEsperada pg(34);
        itensEm(pg, 11, 1, 12, kItensOstrova);
        valores().em(pg, 12);
        confereTrabalho({pg});
    }
    {
        SCOPED_TRACE("13");
        captura.deliveries.clear();
        db->Execute(QStringLiteral("DELETE FROM talvo.certificado_avulsa_teste"));
        itensAvulsos(13);
        roda();
        PaginaEsperada p1(34);
        itensEm(p1, 11, 1, 12, kItensOstrova);
        p1.em(22, 124, QStringLiteral("CONTINUA..."), comp17);
        valores().em(p1, 12);
        PaginaEsperada p2(34);
        itensEm(p2, 11, 13, 13, kItensOstrova);
        p2.em(12, 9, QString(73, u'*'), normal);
        for (int l = 13; l <= 22; ++l)
            p2.em(l, 9, kXs, comp17);
        valores().em(p2, 1);
        confereTrabalho({p1, p2});
    }
}

// A typed observation prints once, its last chunk filled with "X", and the area after it.
TEST_F(CertificadoAvulso, ObservacaoImpressaUmaVez)
{
    itensAvulsos(2);
    // 17 + 130 = 147 characters: one full line of 126 and a rest of 21.
    const QString memo = QStringLiteral("MANTER RESFRIADO ") + QString(130, u'O');
    janela.campos[QStringLiteral("Memo1")] = QStringLiteral(" ") + memo + QStringLiteral("\n");
    roda();
    PaginaEsperada pg(34);
    itensEm(pg, 11, 1, 2, kItensOstrova);
    pg.em(13, 9, QString(73, u'*'), normal);
    pg.em(14, 9, memo.left(126), comp17);
    // The rest of 21 characters is followed by 105 "X" to reach 126. The outer blank and the line
    // break of the memo are expected to be trimmed, so they do not count.
    pg.em(15, 9, memo.mid(126) + QString(126 - (memo.size() - 126), u'X'), comp17);
    for (int l = 16; l <= 22; ++l)
        pg.em(l, 9, kXs, comp17);
    valores().em(pg, 2);
    confereTrabalho({pg});
}

// Ostrova and VorlenaNorte rebuild the items from the invoices of the orders under key 0:
// load 70 (seal 778899, vehicle 5) carries order 600 (invoice 5600, customer 1) and order
// 602, which is not chosen; load 71 (seal 112233, vehicle 6) carries order 601 (invoice
// 5601, customer 2); order 603 is chosen but its invoice is cancelled. Products 11 to 23
// are "CORTE 01" to "CORTE 13", 10 kg and one box an item.
class CertificadoPorNota : public CertificadoMedio {
protected:
    void SetUp() override
    {
        CertificadoMedio::SetUp();
        // A fatal failure in the base setup only returns from that method; without this check the
        // inserts would go on with a setup that is not complete.
        if (HasFatalFailure())
            return;
        for (const char* sql : {
                 "INSERT INTO talvo_fin.cliente (codigo_cliente, razao_social, cidade, uf, endereco, numero) "
                 "VALUES (1, 'MERCADO CENTRAL LTDA', 'SAO PAULO', 'SP', 'RUA A', '10')",
                 "INSERT INTO talvo_fin.cliente (codigo_cliente, razao_social, cidade, uf, endereco, numero) "
                 "VALUES (2, 'ACOUGUE BOM PRECO', 'RIO DE JANEIRO', 'RJ', 'RUA B', '20')",
                 "INSERT INTO talvo_fro.equipamento (codigo_equipamento, descricao) VALUES (5, 'CAMINHAO BAU')",
                 "INSERT INTO talvo_fro.equipamento (codigo_equipamento, descricao) VALUES (6, 'CARRETA')",
                 "INSERT INTO talvo_ven.romaneio (sequencial_romaneio, codigo_empresa, numero_lacre, data_saida, "
                 "codigo_veiculo, placa_veiculo) VALUES (70, 1, '778899', TO_DATE('10/03/2025 06:45', 'DD/MM/YYYY HH24:MI'), 5, 'ABC1234')",
                 "INSERT INTO talvo_ven.romaneio (sequencial_romaneio, codigo_empresa, numero_lacre, data_saida, "
                 "codigo_veiculo, placa_veiculo) VALUES (71, 1, '112233', TO_DATE('10/03/2025 07:10', 'DD/MM/YYYY HH24:MI'), 6, 'XYZ9876')",
             })
            db->Execute(QString::fromUtf8(sql));
        // Item i uses product 10 + i, the same sum that item() makes. The certificate description
        // is corte(i), while the plain description is "PRODUTO 01" and so on, so a layout that
        // read the wrong column would show it.
        for (int i = 1; i <= 13; ++i)
            db->Execute(QStringLiteral("INSERT INTO talvo_ven.produto (sequencial_produto, codigo_produto, descricao, "
                                       "descricao_certificado, especie_volume, comestivel) VALUES (%1, 'P%2', 'PRODUTO %2', '%3', 'CAIXAS', 1)")
                            .arg(10 + i).arg(i, 2, 10, QLatin1Char('0')).arg(corte(i)));
        pedidoNaCarga(600, 5600, 1, 70, QStringLiteral("I"));
        pedidoNaCarga(601, 5601, 2, 71, QStringLiteral("G"));
        pedidoNaCarga(602, 5602, 1, 70, QStringLiteral("I"));
        pedidoNaCarga(603, 5603, 1, 70, QStringLiteral("C"));
        // The orders that must stay out get an item too; without one, taking them in by mistake
        // might leave no trace on the pages.
        item(5602, 1);
        item(5603, 1);
        // Key 0 is emptied before the three orders go in, so that what it held before cannot add
        // orders to the certificates.
        frame::LimpaClausulaIn(0);
        for (int p : {600, 601, 603})
            frame::InsereClausulaIn(0, p);
        empresa.SQL().setLines({QStringLiteral("SELECT 'CAMPO GRANDE - MS' CIDADE, 'SERRA AZUL EXPEDICAO' NOME_EMPRESA FROM talvo.dual")});
        // Replaces the observation query of the base fixture. Do not call observacaoDoPedido() in
        // these tests, as it would put that query back; observacaoCertificado() writes the text to
        // the order's row instead.
        pedidosQ.SQL().setLines({QStringLiteral("SELECT sequencial_pedido FROM talvo_ven.pedido ORDER BY sequencial_pedido")});
        // A null issue date, for which the blocks are expected to carry today's date; one test
        // types a date to see it used.
        janela.campos[QStringLiteral("edit_data_emissao")] = QDate();
    }

    void pedidoNaCarga(int pedido, int nota, int cliente, int romaneio, const QString& situacao)
    {
        db->Execute(QStringLiteral("INSERT INTO talvo_ven.pedido (sequencial_pedido, codigo_empresa, codigo_cliente, "
                                   "sequencial_romaneio) VALUES (%1, 1, %2, %3)").arg(pedido).arg(cliente).arg(romaneio));
        // The invoice's key and its printed number are the same value, since %1 stands twice. That
        // is why item() can take the number seen on the page as the key. The order must be given
        // in the chosen situation: 'I' and 'G' print, 'C' does not.
        db->Execute(QStringLiteral("INSERT INTO talvo_mat.nota_saida (sequencial_nota_saida, nota_saida, codigo_empresa, "
                                   "codigo_cliente, serie, situacao, sequencial_pedido, sequencial_romaneio, data_emissao) "
                                   "VALUES (%1, %1, 1, %2, '1', '%3', %4, %5, TO_DATE('10/03/2025', 'DD/MM/YYYY'))")
                        .arg(nota).arg(cliente).arg(situacao).arg(pedido).arg(romaneio));
    }

    // Item i ("CORTE i") of an invoice.
    void item(int nota, int i, double peso = 10)
    {
        // Static, so the ids go on counting from one test to the next in the same run and do not
        // repeat.
        static int id = 7000;
        db->Execute(QStringLiteral("INSERT INTO talvo_ven.item_saida_produto (id_item_saida_produto, sequencial_nota_saida, "
                                   "sequencial_produto, peso, quantidade) VALUES (%1, %2, %3, %4, 1)")
                        .arg(++id).arg(nota).arg(10 + i).arg(peso));
    }
    void itensDaNota(int nota, int n)
    {
        for (int i = 1; i <= n; ++i)
            item(nota, i);
    }

    void observacaoCertificado(int pedido, const QString& t)
    {
        db->Execute(QStringLiteral("UPDATE talvo_ven.pedido SET observacao_certificado = '%1' WHERE sequencial_pedido = %2")
                        .arg(t).arg(pedido));
    }

    // Reads the orders back from the table in ascending order, so a test can compare them with a
    // sorted list whatever order they were inserted in.
    QList<int> chave0()
    {
        db::Query q;
        q.SetDatabase(db.get());
        q.SQL().setLines({QStringLiteral("SELECT numero FROM talvo.clausula_in WHERE chave = 0 ORDER BY numero")});
        q.Open();
        QList<int> r;
        for (; !q.Eof(); q.Next())
            r << q.Fields()[0]->AsInteger();
        return r;
    }
};

// A data block of the rebuilt items: invoice 5600's values unless told.
struct BlocoPorNota {
    QString notas = QStringLiteral("5600");
    int colunaQuantidade = 97;
    QString remetente = QStringLiteral("FRIGORIFICO SERRA AZUL LTDA");
    QString consignatario = QStringLiteral("MERCADO CENTRAL LTDA");
    QString embarcador = QStringLiteral("FRIGORIFICO SERRA AZUL LTDA");
    QString transporte = QStringLiteral("CAMINHAO BAU PLACA: ABC1234");
    QString destino = QStringLiteral("SAO PAULO - SP");
    QString lacre = QStringLiteral("778899");
    QString empresaNaLinha28; // VorlenaNorte's block of a closing-line break
    // Today unless a test types an issue date, in which case it must set the same date here.
    QDate hoje = QDate::currentDate();

    void em(PaginaEsperada& pg, int n, double pesoTotal = -1) const
    {
        pg.em(24, 22, notas, comp17);
        // The invoices are inserted with series '1', yet "A" is expected: this cell does not come
        // from them.
        pg.em(24, 52, QStringLiteral("A"), comp17);
        // A negative pesoTotal means 10 kg an item. A given weight must be a whole number, because
        // ",000" is added to its text: 15 becomes "15,000".
        pg.em(24, 76, pesoTotal < 0 ? peso(n) : QStringLiteral("%1,000").arg(pesoTotal).rightJustified(15), comp17);
        pg.em(24, colunaQuantidade, qtd(n), comp17);
        pg.em(24, 116, QStringLiteral("-18 GRAUS"), comp17);
        pg.em(26, 86, remetente, comp17);
        pg.em(27, 86, consignatario, comp17);
        if (!empresaNaLinha28.isEmpty())
            pg.em(28, 30, empresaNaLinha28, comp17);
        pg.em(28, 86, embarcador, comp17);
        pg.em(29, 29, transporte, comp17);
        pg.em(29, 86, destino, comp17);
        pg.em(30, 30, QStringLiteral("14:30:00"), comp17);
        pg.em(30, 86, lacre, comp17);
        pg.em(31, 61, QStringLiteral("03"), comp17);
        pg.em(34, 76, dd(hoje), normal);
        pg.em(34, 86, kMeses[hoje.month() - 1], normal);
        pg.em(34, 126, yy(hoje), normal);
    }
};

// Changes the four values that go with the second invoice and keeps the rest of the block it is
// given, such as VorlenaNorte's column and shipper. The consignee is left as it is: customer 1's
// name is expected even though this invoice belongs to customer 2.
BlocoPorNota nota5601(BlocoPorNota b = {})
{
    b.notas = QStringLiteral("5601");
    b.transporte = QStringLiteral("CARRETA PLACA: XYZ9876");
    b.destino = QStringLiteral("RIO DE JANEIRO - RJ");
    b.lacre = QStringLiteral("112233");
    return b;
}

// One invoice of 12 items and an order observation of two lines: after the tenth item
// the observation (126 asterisks, then "Obs:"); the eleventh breaks the page with
// "CONTINUA..." on line 23; after the twelfth the observation again and "X" lines down
// to the area's last line. The query stays rebuilt on the window's dataset.
TEST_F(CertificadoPorNota, OstrovaDozeItensComObservacao)
{
    itensDaNota(5600, 12);
    observacaoCertificado(600, QStringLiteral("MANTER CONGELADO"));
    roda(&ImprimeCertificadoSanitarioOstrova, rd2);
    const QString estrelas(126, u'*');
    // "Obs:" is joined to the text without a blank, and the line is filled with "X" up to 126
    // characters.
    const QString obs = QStringLiteral("Obs:MANTER CONGELADO").leftJustified(126, u'X');
    PaginaEsperada p1(34);
    itensEm(p1, 11, 1, 10, kItensOstrova);
    p1.em(21, 9, estrelas, comp17);
    p1.em(22, 9, obs, comp17);
    p1.em(23, 124, QStringLiteral("CONTINUA..."), comp17);
    BlocoPorNota().em(p1, 10);
    PaginaEsperada p2(34);
    itensEm(p2, 11, 11, 12, kItensOstrova);
    p2.em(13, 9, estrelas, comp17);
    p2.em(14, 9, obs, comp17);
    for (int l = 15; l <= 22; ++l)
        p2.em(l, 9, QString(126, u'X'), comp17);
    BlocoPorNota().em(p2, 2);
    confereTrabalho({p1, p2});
    EXPECT_TRUE(itens.SQL().Text().contains(QStringLiteral("COUNT(1) OVER(PARTITION BY NOTAS) QTDE_ITEM_NOTA")));
    // Printing must leave the chosen orders under key 0 as they were, including 603, whose invoice
    // is cancelled and does not print.
    EXPECT_EQ(chave0(), (QList<int>{600, 601, 603}));
}

// Two invoices: each its own certificate, totals from 0; the first invoice's block shows
// its own number, transport, destination and seal, not the next invoice's; the consignee
// is the first row's throughout. A composed product prints the composition's description
// and share of the weight. No observation: 126 asterisks under the last item.
TEST_F(CertificadoPorNota, OstrovaDuasNotasCadaUmaComOsSeusDados)
{
    item(5600, 1);
    item(5600, 2);
    item(5601, 3);
    // Product 12 is item 2. Half of its 10 kg prints, "5,000", while the quantity stays at the
    // item's "1,00" although the composition holds 0. The page's weight is then 10 + 5 = 15, given
    // to em() below.
    db->Execute(QStringLiteral("INSERT INTO talvo_ven.composicao_certificado (sequencial_produto, descricao, quantidade, "
                               "percentual) VALUES (12, 'CORTE 02 COMPOSTO', 0, 50)"));
    roda(&ImprimeCertificadoSanitarioOstrova, rd2);
    PaginaEsperada p1(34);
    itensEm(p1, 11, 1, 1, kItensOstrova);
    p1.em(12, 9, QStringLiteral("CORTE 02 COMPOSTO"), comp17);
    p1.em(12, 76, QStringLiteral("5,000").rightJustified(15), comp17);
    p1.em(12, 97, QStringLiteral("1,00").rightJustified(10), comp17);
    p1.em(12, 110, QStringLiteral("CAIXAS"), comp17);
    BlocoPorNota().em(p1, 2, 15);
    PaginaEsperada p2(34);
    itensEm(p2, 11, 3, 3, kItensOstrova);
    // The closing asterisks are expected after the last invoice alone; the first certificate ends
    // with its item lines.
    p2.em(12, 9, QString(126, u'*'), comp17);
    nota5601().em(p2, 1);
    confereTrabalho({p1, p2});
}

// REMETENTE exactly "CORVELINA" (the company's name): company 3's name and the fixed
// shipper, whatever the sender and shipper edits hold; otherwise the edits win.
TEST_F(CertificadoPorNota, OstrovaRemetenteCorvelinaEEdits)
{
    db->Execute(QStringLiteral("INSERT INTO talvo_fis.empresa (codigo_empresa, razao_social, cidade, uf, sif, ativa) "
                               "VALUES (3, 'CORVELINA ALIMENTOS S/A', 'DOURADOS', 'MS', 4321, 1)"));
    itensDaNota(5600, 1);
    janela.campos[QStringLiteral("edit_remetente")] = QStringLiteral("REMETENTE DIGITADO");
    janela.campos[QStringLiteral("edit_embarcador")] = QStringLiteral("EMBARCADOR DIGITADO");
    janela.campos[QStringLiteral("edit_consignatario")] = QStringLiteral("CONSIGNATARIO DIGITADO");
    // A typed issue date takes the place of today's in the block, in both cases below.
    janela.campos[QStringLiteral("edit_data_emissao")] = QDate(2025, 3, 12);
    struct Caso {
        const char* razao;
        const char* remetente;
        const char* embarcador;
    } casos[] = {
        {"CORVELINA", "CORVELINA ALIMENTOS S/A", "FRIGORIFICO VORLENA LTDA"},
        {"Corvelina", "REMETENTE DIGITADO", "EMBARCADOR DIGITADO"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.razao);
        captura.deliveries.clear();
        // The sender comes from the company's name here, so each case renames company 1. The
        // invoice and its item serve both passes, and only the delivered job has to be cleared.
        db->Execute(QStringLiteral("UPDATE talvo_fis.empresa SET razao_social = '%1' WHERE codigo_empresa = 1")
                        .arg(QString::fromLatin1(c.razao)));
        roda(&ImprimeCertificadoSanitarioOstrova, rd2);
        PaginaEsperada pg(34);
        itensEm(pg, 11, 1, 1, kItensOstrova);
        pg.em(12, 9, QString(126, u'*'), comp17);
        BlocoPorNota b;
        b.remetente = QString::fromLatin1(c.remetente);
        b.embarcador = QString::fromLatin1(c.embarcador);
        // The typed consignee is expected in both cases: the "CORVELINA" rule touches the sender
        // and the shipper, not this cell.
        b.consignatario = QStringLiteral("CONSIGNATARIO DIGITADO");
        b.hoje = QDate(2025, 3, 12);
        b.em(pg, 1);
        confereTrabalho({pg});
    }
}

// VorlenaNorte puts under key 0 exactly the orders chosen in the grid (602, there before,
// goes), prints an invoice per certificate with each block's sender from its own rows,
// the quantity total one column left and the shipper from the company; a memo of 253
// characters prints in three chunks.
TEST_F(CertificadoPorNota, VorlenaNorteSelecaoDaGradeEObservacao)
{
    // Key 0 starts with 602, an order with a valid invoice that is not in the grid's selection. If
    // the layout added to the key instead of replacing it, 602 would remain and print.
    frame::LimpaClausulaIn(0);
    frame::InsereClausulaIn(0, 602);
    janela.selecao = {600, 601, 603};
    item(5600, 1);
    item(5600, 2);
    item(5601, 3);
    QString obs;
    for (int i = 0; obs.size() < 253; ++i)
        obs += QChar(u'A' + i % 26);
    janela.campos[QStringLiteral("Memo1")] = obs;
    roda(&ImprimeCertificadoSanitarioVorlenaNorte, rd2);
    EXPECT_EQ(chave0(), (QList<int>{600, 601, 603}));
    BlocoPorNota b;
    b.colunaQuantidade = 96;
    b.embarcador = QStringLiteral("SERRA AZUL EXPEDICAO");
    PaginaEsperada p1(34);
    itensEm(p1, 11, 1, 2, kItensOstrova);
    b.em(p1, 2);
    PaginaEsperada p2(34);
    itensEm(p2, 11, 3, 3, kItensOstrova);
    // The asterisks and the memo follow the last invoice's items and do not appear on the first
    // certificate.
    p2.em(12, 9, QString(73, u'*'), normal);
    p2.em(13, 9, obs.left(126), comp17);
    p2.em(14, 9, obs.mid(126, 126), comp17);
    p2.em(15, 9, obs.mid(252), comp17);
    nota5601(b).em(p2, 1);
    confereTrabalho({p1, p2});
}

// Twelve items fill the page: the closing line's break prints the block with the
// company's name on line 28 and "CONTINUA..." on the last item's line; the memo follows
// on the next page.
TEST_F(CertificadoPorNota, VorlenaNorteQuebraNaLinhaDeFechamento)
{
    janela.selecao = {600};
    itensDaNota(5600, 12);
    janela.campos[QStringLiteral("Memo1")] = QStringLiteral("MANTER CONGELADO");
    roda(&ImprimeCertificadoSanitarioVorlenaNorte, rd2);
    BlocoPorNota b;
    b.colunaQuantidade = 96;
    b.embarcador = QStringLiteral("SERRA AZUL EXPEDICAO");
    PaginaEsperada p1(34);
    itensEm(p1, 11, 1, 12, kItensOstrova);
    p1.em(22, 124, QStringLiteral("CONTINUA..."), comp17);
    BlocoPorNota quebra = b;
    quebra.empresaNaLinha28 = QStringLiteral("SERRA AZUL EXPEDICAO");
    quebra.em(p1, 12);
    PaginaEsperada p2(34);
    p2.em(12, 9, QStringLiteral("MANTER CONGELADO"), comp17);
    // The totals start again after the break, and no item follows, so the second block shows
    // "0,000" and "0,00".
    b.em(p2, 0);
    confereTrabalho({p1, p2});
}

} // namespace
} // namespace talvo::test
