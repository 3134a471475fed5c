// The small certificates of the host's certificate window (Quelmar, Pendrix, Lunardo),
// printed as the host prints them and compared with golden pages written from the forms'
// cells; the kept values they leave on the window; the text justification of the guides.

#include "tests/layouts/certificates2/JanelaTeste.h"
#include "tests/support/PaginaEsperada.h"

#include "frame/U_RotinasBanco.h"
#include "layouts/certificates2/JustificaTexto.h"
#include "layouts/certificates2/U_CertificadosPequenos.h"

#include <QDate>

#include <utility>

namespace talvo::test {
namespace {

using namespace talvo::layouts::certificados2;
using textprint::comp17;
using textprint::normal;

// Zero-padded to two digits, so corte(3) is "CORTE 03". The Orvinha test selects a row by the
// literal 'CORTE 22', so a change of this format has to be made there too.
QString corte(int i)
{
    return QStringLiteral("CORTE %1").arg(i, 2, 10, QLatin1Char('0'));
}

// Indexed with QDate::month() - 1, as QDate counts months from 1 to 12.
const QString kMeses[] = {QStringLiteral("Janeiro"), QStringLiteral("Fevereiro"), QStringLiteral("Março"),
                          QStringLiteral("Abril"),   QStringLiteral("Maio"),      QStringLiteral("Junho"),
                          QStringLiteral("Julho"),   QStringLiteral("Agosto"),    QStringLiteral("Setembro"),
                          QStringLiteral("Outubro"), QStringLiteral("Novembro"),  QStringLiteral("Dezembro")};

// A print position, line then column. Empty braces in the tables below zero both members, and a
// zero line is what marks a cell as absent.
struct C {
    int l, c;
};

// Item columns: description, weight, quantity, packing.
struct Itens {
    int descricao, peso, quantidade, natureza;
};

// Writes rows primeiro to ultimo on consecutive lines from linha, i and linha advancing together.
// Each row weighs 10 and counts 1, which is why the totals can be derived from the row count
// alone. The figures carry their padding: 15 characters for the weight, 9 for the quantity.
void itensEm(PaginaEsperada& pg, int linha, int primeiro, int ultimo, const Itens& c)
{
    for (int i = primeiro; i <= ultimo; ++i, ++linha) {
        pg.em(linha, c.descricao, corte(i), comp17);
        pg.em(linha, c.peso, QStringLiteral("         10,000"), comp17);
        pg.em(linha, c.quantidade, QStringLiteral("     1,00"), comp17);
        pg.em(linha, c.natureza, QStringLiteral("CAIXAS"), comp17);
    }
}

// Fills lines de to ate, both included, with largura asterisks from coluna. This is the filler for
// the item lines that neither rows nor observation use.
void asteriscosEm(PaginaEsperada& pg, int de, int ate, int coluna, int largura)
{
    for (int l = de; l <= ate; ++l)
        pg.em(l, coluna, QString(largura, u'*'), comp17);
}

// The data block's cells as the forms' tables give them; line 0: not on that form.
struct Bloco {
    // The tables below initialise these members by position, so a member added, removed or moved
    // here shifts the cells of all four tables without a compile error.
    C notas, serie, peso, quantidade, graus, embarque, remetente, marca, consignatario, origem, embarcador, transporte,
        destino, hora, lacre, vias;
    // Of these four only cidade may be absent. Valores::em writes day, month and year without
    // testing the line, so each table must give them real cells.
    C dia, mes, ano, cidade;
};

// The cells for weight, quantity and temperature (columns 72, 92 and 109) stand under the item
// columns of kItensQuelmarComestivel. The same pairing holds between the other tables and their
// Itens, so move both together.
const Bloco kQuelmarComestivel{{25, 22}, {25, 55}, {25, 72}, {25, 92}, {25, 109}, {27, 33}, {27, 89}, {28, 33},
                               {28, 89}, {29, 33}, {29, 89}, {30, 33}, {30, 89}, {31, 33}, {31, 89}, {33, 71},
                               {35, 94}, {35, 107}, {35, 130}, {35, 62}};
// Six cells are empty here: embarque, marca, origem, transporte, vias and cidade. The remaining
// texts must then be the whole block, as on this form nothing is expected in their place.
const Bloco kQuelmarInedivel{{25, 22}, {25, 55}, {25, 76}, {25, 96}, {25, 113}, {}, {27, 89}, {}, {28, 89}, {},
                             {29, 89}, {}, {30, 89}, {31, 33}, {31, 89}, {}, {35, 75}, {35, 103}, {35, 121}, {}};
// The final empty pair is cidade: this form and Lunardo expect only the day, month and year on the
// date line, with no city before them.
const Bloco kPendrix{{24, 20}, {24, 54}, {24, 78}, {24, 95}, {24, 111}, {26, 25}, {26, 93}, {27, 24}, {27, 94},
                     {28, 28}, {28, 93}, {29, 25}, {29, 92}, {30, 29}, {30, 93}, {31, 61}, {33, 95}, {33, 105},
                     {33, 134}, {}};
const Bloco kLunardo{{24, 25}, {24, 55}, {24, 75}, {24, 95}, {24, 120}, {26, 25}, {26, 87}, {27, 23}, {27, 89},
                     {28, 32}, {28, 88}, {29, 25}, {29, 84}, {30, 32}, {30, 87}, {31, 64}, {34, 87}, {34, 95},
                     {34, 132}, {}};

// What the block shows with the fixture's rows and window.
struct Valores {
    // These two come first and have no default, so Valores{pesoDe(10), qtdDe(10)} sets the page's
    // totals and leaves the other members at the values below. A test then overrides only what it
    // changes.
    QString peso, quantidade;
    QString remetente = QStringLiteral("SERRA AZUL MATRIZ");
    QString consignatario = QStringLiteral("MERCADO CENTRAL LTDA");
    QString destino = QStringLiteral("SAO PAULO - SP");
    QString hora = QStringLiteral("14:30:00"); // empty: not printed
    // Taken when the object is built: a test that sets no issue date expects today's date on the
    // page.
    QDate data = QDate::currentDate();

    // Writes the block into the expected page: the table of texts in comp17, then city and date in
    // normal type. Call it once for each page, with that page's own totals.
    void em(PaginaEsperada& pg, const Bloco& b) const
    {
        const std::pair<C, QString> celulas[] = {
            {b.notas, QStringLiteral("5500 a 5502")},
            {b.serie, QStringLiteral("A")},
            {b.peso, peso},
            {b.quantidade, quantidade},
            {b.graus, QStringLiteral("-18 GRAUS")},
            {b.embarque, QStringLiteral("CAMPO GRANDE - MS")},
            {b.remetente, remetente},
            {b.marca, QStringLiteral("SERRA AZUL")},
            {b.consignatario, consignatario},
            {b.origem, QStringLiteral("SERRA AZUL - S.I.F 1234")},
            {b.embarcador, QStringLiteral("FRIGORIFICO SERRA AZUL LTDA")},
            {b.transporte, QStringLiteral("RODOVIARIO - ABC1234")},
            {b.destino, destino},
            {b.hora, hora},
            {b.lacre, QStringLiteral("778899")},
            {b.vias, QStringLiteral("03")},
        };
        // Skips a cell the form lacks and a text that is empty. An expected blank is therefore
        // made by clearing the member, as the midnight test does with hora.
        for (const auto& [c, t] : celulas)
            if (c.l && !t.isEmpty())
                pg.em(c.l, c.c, t, comp17);
        // The leading blanks belong to the expected text, so the city's first letter stands twelve
        // columns right of the cell.
        if (b.cidade.l)
            pg.em(b.cidade.l, b.cidade.c, QStringLiteral("            CAMPO GRANDE - MS,"), normal);
        // Day and year are both two digits with a leading zero: 10 March 2025 gives "10", "Março"
        // and "25". The Ormelo and Orvinha pages further down carry the year in four digits.
        pg.em(b.dia.l, b.dia.c, QStringLiteral("%1").arg(data.day(), 2, 10, QLatin1Char('0')), normal);
        pg.em(b.mes.l, b.mes.c, kMeses[data.month() - 1], normal);
        pg.em(b.ano.l, b.ano.c, QStringLiteral("%1").arg(data.year() % 100, 2, 10, QLatin1Char('0')), normal);
    }
};

// Total weight of n rows at 10 each, right-aligned in 15 characters: pesoDe(11) is "110,000" after
// eight blanks. No thousands separator is added.
QString pesoDe(int n)
{
    return QStringLiteral("%1,000").arg(n * 10).rightJustified(15, u' ');
}
// Total quantity of n rows at 1 each, in 9 characters. It has three decimals where the item lines
// have two: ten rows give "10,000" after three blanks, not "10,00".
QString qtdDe(int n)
{
    return QStringLiteral("%1,000").arg(n).rightJustified(9, u' ');
}

// Adds to the window fixture the selection of orders and the comparison of a whole print job, page
// by page.
class CertificadoPequeno : public CertificadoJanela {
protected:
    // Makes ps the whole selection of list 0. The list is cleared first because a test may call
    // this more than once, as the loop over three layouts does.
    void pedidos(std::initializer_list<int> ps)
    {
        frame::LimpaClausulaIn(0);
        for (int p : ps)
            frame::InsereClausulaIn(0, p);
    }

    // Compares the captured job with the expected pages in order. A missing or extra page fails as
    // well, not only different text.
    void confereTrabalho(const std::vector<PaginaEsperada>& paginas)
    {
        const textprint::Job& job = trabalho();
        // Must come before the loop, which indexes paginas by the job's page number. A failed
        // ASSERT leaves only this helper; the calling test goes on with its next statement.
        ASSERT_EQ(job.pages.size(), paginas.size());
        for (size_t i = 0; i < paginas.size(); ++i) {
            SCOPED_TRACE("page " + std::to_string(i + 1));
            confere(job.pages[i], paginas[i]);
        }
    }
};

const Itens kItensQuelmarComestivel{4, 72, 92, 109};
// The inedible form has the description in the same column and the other three four columns
// further right.
const Itens kItensQuelmarInedivel{4, 76, 96, 113};

TEST_F(CertificadoPequeno, QuelmarComestivelDezItensUmaPaginaSemEnchimento)
{
    pedidos({500});
    cortes(10);
    EXPECT_FALSE(imprime(&ImprimeCertificadoSanitarioQuelmar)) << erro.toStdString();
    PaginaEsperada pg(35);
    itensEm(pg, 15, 1, 10, kItensQuelmarComestivel);
    Valores{pesoDe(10), qtdDe(10)}.em(pg, kQuelmarComestivel);
    confereTrabalho({pg});
    // Stamped once, only the company's own SIF.
    EXPECT_EQ(carimbos(), (QStringList{"C/777", "C/777", "-", "-", "-"}));
}

TEST_F(CertificadoPequeno, QuelmarComestivelOnzeItensContinuaNaSegundaPagina)
{
    pedidos({500});
    cortes(11);
    EXPECT_FALSE(imprime(&ImprimeCertificadoSanitarioQuelmar)) << erro.toStdString();
    PaginaEsperada p1(35);
    itensEm(p1, 15, 1, 10, kItensQuelmarComestivel);
    // Totals are per page, not carried over: 100,000 for the ten rows here and 10,000 for the
    // single row of page 2.
    Valores{pesoDe(10), qtdDe(10)}.em(p1, kQuelmarComestivel);
    p1.em(25, 124, QStringLiteral("CONTINUA..."), comp17);
    PaginaEsperada p2(35);
    itensEm(p2, 15, 11, 11, kItensQuelmarComestivel);
    asteriscosEm(p2, 16, 24, 4, 132);
    Valores{pesoDe(1), qtdDe(1)}.em(p2, kQuelmarComestivel);
    confereTrabalho({p1, p2});
}

TEST_F(CertificadoPequeno, QuelmarInedivelDozeItensLinha24Vazia)
{
    pedidos({501});
    cortes(12, 501, 2);
    EXPECT_FALSE(imprime(&ImprimeCertificadoSanitarioQuelmar)) << erro.toStdString();
    PaginaEsperada pg(35);
    itensEm(pg, 12, 1, 12, kItensQuelmarInedivel);
    Valores{pesoDe(12), qtdDe(12)}.em(pg, kQuelmarInedivel);
    confereTrabalho({pg});
}

// "OBS: " and 200 characters: a line of 132 and one of 73 filled with 59 "*".
TEST_F(CertificadoPequeno, QuelmarObservacaoDe200Caracteres)
{
    pedidos({500});
    cortes(3);
    // The first part has 17 characters, so 183 more make exactly 200.
    const QString memo = QStringLiteral("MANTER RESFRIADO ") + QString(183, u'O');
    // The outer blanks must be trimmed before "OBS: " is put in front. Left in, they would shift
    // the break at character 132.
    janela.campos[QStringLiteral("Memo1")] = QStringLiteral("  ") + memo + QStringLiteral("  ");
    EXPECT_FALSE(imprime(&ImprimeCertificadoSanitarioQuelmar)) << erro.toStdString();
    const QString obs = QStringLiteral("OBS: ") + memo;
    PaginaEsperada pg(35);
    itensEm(pg, 15, 1, 3, kItensQuelmarComestivel);
    pg.em(18, 4, obs.left(132), comp17);
    pg.em(19, 4, obs.mid(132) + QString(59, u'*'), comp17);
    asteriscosEm(pg, 20, 24, 4, 132);
    Valores{pesoDe(3), qtdDe(3)}.em(pg, kQuelmarComestivel);
    confereTrabalho({pg});
}

// Two consignees to two destinations over two orders: DIVERSOS, except where the window's
// edit names the consignee.
TEST_F(CertificadoPequeno, QuelmarDiversosEEditDoConsignatario)
{
    pedidos({500, 503});
    janela.campos[QStringLiteral("QuantidadeSelecao")] = 2;
    janela.campos[QStringLiteral("edit_consignatario")] = QStringLiteral("CONSIGNATARIO DA JANELA");
    // This row keeps the fixture's consignee and destination. The second differs from it in order,
    // consignee and destination, which is what makes the values diverse.
    Linha a;
    a.descricao = corte(1);
    linha(a);
    Linha b;
    b.pedido = 503;
    b.descricao = corte(2);
    b.consignatario = QStringLiteral("ACOUGUE BOM PRECO");
    b.destino = QStringLiteral("CUIABA - MT");
    linha(b);
    EXPECT_FALSE(imprime(&ImprimeCertificadoSanitarioQuelmar)) << erro.toStdString();
    PaginaEsperada pg(35);
    itensEm(pg, 15, 1, 2, kItensQuelmarComestivel);
    asteriscosEm(pg, 17, 24, 4, 132);
    Valores v{pesoDe(2), qtdDe(2)};
    v.consignatario = QStringLiteral("CONSIGNATARIO DA JANELA");
    // The destination has no text from the window in this test, so the two differing rows show as
    // DIVERSOS here.
    v.destino = QStringLiteral("DIVERSOS");
    v.em(pg, kQuelmarComestivel);
    confereTrabalho({pg});
    // The window still learns that the consignees differ, although the page shows the name from
    // the edit.
    EXPECT_TRUE(janela.campos.value(QStringLiteral("DiversosConsignatarios")).toBool());
    // With order 503 in the selection the fourth entry is stamped too; in the tests with order 500
    // alone it stays "-".
    EXPECT_EQ(carimbos(), (QStringList{"C/777", "C/777", "-", "C/777", "-"}));
}

TEST_F(CertificadoPequeno, SemProdutosNadaImpressoNemCarimbado)
{
    using Layout = void (*)(void*);
    // The recorded messages pile up over the three layouts, so each pass expects exactly one more
    // than the last.
    size_t mensagens = 0;
    for (Layout layout : {Layout(&ImprimeCertificadoSanitarioQuelmar), Layout(&ImprimeCertificadoSanitarioPendrix),
                          Layout(&ImprimeCertificadoSanitarioLunardo)}) {
        pedidos({502});
        Linha l;
        l.pedido = 502;
        l.descricao = corte(1);
        linha(l);
        // The answer has to be queued before the print, as the message is raised while the layout
        // runs.
        respostas.answerMessage(ui::mrOk);
        // True is the result when there was nothing to print; the tests that do print expect
        // false.
        EXPECT_TRUE(imprime(layout));
        ASSERT_EQ(respostas.messages().size(), ++mensagens);
        EXPECT_EQ(respostas.messages().back().text, QStringLiteral("Não há produtos para imprimir!"));
        EXPECT_TRUE(nadaImpresso());
        EXPECT_EQ(carimbos(), (QStringList{"-", "-", "-", "-", "-"}));
        // Removes this pass's row so that the next layout starts with the same single row and not
        // two.
        db->Execute(QStringLiteral("DELETE FROM talvo.certificado_itens_teste"));
    }
}

const Itens kItensPendrix{5, 78, 95, 111};

// Header values from the window's edits; the observation's texts joined by blanks; the
// issue date on the date line.
TEST_F(CertificadoPequeno, PendrixCabecalhoDaJanelaEDataDeEmissao)
{
    pedidos({500});
    cortes(3);
    janela.campos[QStringLiteral("edit_remetente")] = QStringLiteral("REMETENTE DA JANELA");
    janela.campos[QStringLiteral("edit_data_emissao")] = QDate(2025, 3, 10);
    // The outer blanks are there to be trimmed: the expected text has exactly one blank between
    // this and the memo.
    janela.campos[QStringLiteral("edObsGeral")] = QStringLiteral(" CARGA LACRADA ");
    janela.campos[QStringLiteral("Memo1")] = QStringLiteral("MANTER RESFRIADO");
    EXPECT_FALSE(imprime(&ImprimeCertificadoSanitarioPendrix)) << erro.toStdString();
    PaginaEsperada pg(33);
    itensEm(pg, 14, 1, 3, kItensPendrix);
    const QString obs = QStringLiteral("OBS: CARGA LACRADA MANTER RESFRIADO");
    pg.em(17, 5, obs + QString(132 - obs.size(), u'*'), comp17);
    asteriscosEm(pg, 18, 23, 5, 132);
    Valores v{pesoDe(3), qtdDe(3)};
    v.remetente = QStringLiteral("REMETENTE DA JANELA");
    v.data = QDate(2025, 3, 10);
    v.em(pg, kPendrix);
    confereTrabalho({pg});
}

// A seal time of midnight is no time: its cell stays blank.
TEST_F(CertificadoPequeno, HoraDoLacreZeroNaoImpressa)
{
    pedidos({500});
    cortes(10);
    // Replaces the window's seal time, which the other tests expect as 14:30:00.
    janela.campos[QStringLiteral("VuvoduDateTimeEdit3")] = QTime(0, 0);
    EXPECT_FALSE(imprime(&ImprimeCertificadoSanitarioQuelmar)) << erro.toStdString();
    PaginaEsperada pg(35);
    itensEm(pg, 15, 1, 10, kItensQuelmarComestivel);
    Valores v{pesoDe(10), qtdDe(10)};
    // An empty text makes Valores::em leave the cell out, so the whole-page comparison expects
    // nothing there.
    v.hora.clear();
    v.em(pg, kQuelmarComestivel);
    confereTrabalho({pg});
}

// The same on the forms with their own data block: the Ormelo one in both calculations and
// Orvinha's. The time set on the window prints; midnight leaves no time anywhere on the page.
TEST_F(CertificadoPequeno, HoraDoLacreZeroNaoImpressaNosBlocosProprios)
{
    // The item table gets two more columns before any row is inserted. Both tests that print the
    // Orvinha form add them; the tests of Ormelo alone do without.
    db->Execute(QStringLiteral("ALTER TABLE talvo.certificado_itens_teste ADD cidade VARCHAR2(60)"));
    db->Execute(QStringLiteral("ALTER TABLE talvo.certificado_itens_teste ADD producao_validade_produto VARCHAR2(60)"));
    pedidos({500});
    cortes(6);
    rd1.TamanhoQteColunas = 180;
    struct Caso {
        const char* nome;
        const char* calculo; // calculo_faturamento of the installation
        void (*layout)(void*);
    } casos[] = {
        {"Ormelo", "METODO_A", &ImprimeCertificadoSanitarioOrmelo},
        {"Ormelo METODO_C", "METODO_C", &ImprimeCertificadoSanitarioOrmelo},
        {"Orvinha", "METODO_A", &ImprimeCertificadoSanitarioOrvinha},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // Set on each pass, also for METODO_A: otherwise the Orvinha case would run with the
        // METODO_C left by the case before it.
        db->Execute(QStringLiteral("UPDATE talvo.config_talvo SET calculo_faturamento = '%1'").arg(QLatin1String(c.calculo)));
        // The 14:30 pass proves that the form prints the time at all. Without it, a form that
        // never printed one would pass the midnight check.
        for (const QTime& hora : {QTime(14, 30), QTime(0, 0)}) {
            SCOPED_TRACE(hora.toString().toStdString());
            // Drops the previous print, so that trabalho() gives the job of this pass.
            captura.deliveries.clear();
            janela.campos[QStringLiteral("VuvoduDateTimeEdit3")] = hora;
            EXPECT_FALSE(imprime(c.layout)) << erro.toStdString();
            const QString texto = textprint::pageLines(trabalho().pages.at(0)).join(u'\n');
            // One check for both times: the text must be present at 14:30 and absent at midnight.
            EXPECT_EQ(texto.contains(QStringLiteral("14:30:00")), hora != QTime(0, 0));
            EXPECT_FALSE(texto.contains(QStringLiteral("00:00:00")));
        }
    }
}

// Between the consignee and the shipper the data block reads the window's SIF list
// again: a list the window opened before its batches' SIF was recorded holds it after
// the print, on every form of the shared block.
TEST_F(CertificadoPequeno, OBlocoDeDadosLeDeNovoAListaDeSifDaJanela)
{
    pedidos({500});
    cortes(2);
    for (auto [nome, layout] : {std::pair{"Quelmar", &ImprimeCertificadoSanitarioQuelmar},
                                std::pair{"Pendrix", &ImprimeCertificadoSanitarioPendrix},
                                std::pair{"Lunardo", &ImprimeCertificadoSanitarioLunardo}}) {
        SCOPED_TRACE(nome);
        // The order of the next steps is the test. The list is opened while the table is empty and
        // the SIF is inserted afterwards, so the window can only hold 1234 if the layout reads the
        // list again. Inserting before Open would make the test pass without that.
        db->Execute(QStringLiteral("DELETE FROM talvo.certificado_sif_teste"));
        sif.Close();
        sif.Open();
        db->Execute(QStringLiteral("INSERT INTO talvo.certificado_sif_teste (sif) VALUES (1234)"));
        captura.deliveries.clear();
        EXPECT_FALSE(imprime(layout)) << erro.toStdString();
        // The dataset must still be open after the print, and is asserted so before it is read.
        ASSERT_TRUE(sif.Active());
        sif.First();
        ASSERT_FALSE(sif.Eof());
        EXPECT_EQ(sif.FieldByName(QStringLiteral("SIF"))->AsString(), QStringLiteral("1234"));
    }
}

const Itens kItensLunardo{7, 75, 95, 120};

// Twelve rows on pages of eleven; the consignee cut to 34 characters; today's date
// without an issue date; the kept values of the last page left on the window.
TEST_F(CertificadoPequeno, LunardoDuasPaginasConsignatarioCortado)
{
    pedidos({500});
    for (int i = 1; i <= 12; ++i) {
        Linha l;
        l.descricao = corte(i);
        l.consignatario = QStringLiteral("DISTRIBUIDORA DE CARNES DO CENTRO OESTE LTDA");
        linha(l);
    }
    EXPECT_FALSE(imprime(&ImprimeCertificadoSanitarioLunardo)) << erro.toStdString();
    // The 34th character is the blank after CENTRO. It is kept, so the value left on the window is
    // compared with its trailing blank.
    const QString cortado = QStringLiteral("DISTRIBUIDORA DE CARNES DO CENTRO ");
    PaginaEsperada p1(34);
    itensEm(p1, 12, 1, 11, kItensLunardo);
    Valores v1{pesoDe(11), qtdDe(11)};
    v1.consignatario = cortado;
    v1.em(p1, kLunardo);
    // One line below the totals, unlike the Quelmar form, where it stands on the same line as they
    // do.
    p1.em(25, 125, QStringLiteral("CONTINUA..."), comp17);
    PaginaEsperada p2(34);
    itensEm(p2, 12, 12, 12, kItensLunardo);
    // The filler is 130 wide from column 7 on this form, not 132 as on Quelmar and Pendrix.
    asteriscosEm(p2, 13, 22, 7, 130);
    Valores v2{pesoDe(1), qtdDe(1)};
    v2.consignatario = cortado;
    v2.em(p2, kLunardo);
    confereTrabalho({p1, p2});
    EXPECT_EQ(janela.campos.value(QStringLiteral("ConsignatarioInicial")).toString(), cortado);
    EXPECT_EQ(janela.campos.value(QStringLiteral("DestinoInicial")).toString(), QStringLiteral("SAO PAULO - SP"));
    // Both totals are those of page 2 with its single row, not the 12 and 120 of the whole job.
    EXPECT_EQ(janela.campos.value(QStringLiteral("TotalQuantidade")).toDouble(), 1.0);
    EXPECT_EQ(janela.campos.value(QStringLiteral("TotalPeso")).toDouble(), 10.0);
}

TEST_F(CertificadoPequeno, OutraJanelaRecusadaSemImprimirNemCarimbar)
{
    pedidos({500});
    cortes(2);
    janela.nome = QStringLiteral("F_CertificadoInspecaoAvulsa");
    // False is also what a successful print returns, so the refusal shows only in the error text
    // and in the absence of output checked next.
    EXPECT_FALSE(imprime(&ImprimeCertificadoSanitarioPendrix));
    EXPECT_FALSE(erro.isEmpty());
    EXPECT_TRUE(nadaImpresso());
    EXPECT_EQ(carimbos(), (QStringList{"-", "-", "-", "-", "-"}));
}

// Ten rows without METODO_C: the page full, "FINALIZADO   " below the last row, no
// closing line; the shared block at base 0 reading the window's page totals.
TEST_F(CertificadoPequeno, OrmeloDezLinhasFinalizado)
{
    pedidos({500});
    cortes(10);
    // Chosen to differ from the rows, which add up to 100 and 10, so that the page shows which
    // source the block read.
    janela.campos[QStringLiteral("TotalPesoPagina")] = 55.5;
    janela.campos[QStringLiteral("TotalQuantidadePagina")] = 5.0;
    rd1.TamanhoQteColunas = 180;
    EXPECT_FALSE(imprime(&ImprimeCertificadoSanitarioOrmelo)) << erro.toStdString();
    PaginaEsperada pg(34);
    for (int i = 1; i <= 10; ++i) {
        pg.em(11 + i, 20, corte(i), comp17);
        pg.em(11 + i, 98, QStringLiteral("         10,000"), comp17);
        pg.em(11 + i, 117, QStringLiteral("        1,00"), comp17);
        pg.em(11 + i, 137, QStringLiteral("CAIXAS"), comp17);
    }
    pg.em(22, 140, QStringLiteral("FINALIZADO   "), comp17);
    pg.em(23, 77, QStringLiteral("         55,500"), comp17);
    pg.em(23, 97, QStringLiteral("      5,00"), comp17);
    pg.em(23, 30, QStringLiteral("5500 a 5502"), comp17);
    pg.em(23, 60, QStringLiteral("A"), comp17);
    pg.em(23, 113, QStringLiteral("-18 GRAUS"), comp17);
    pg.em(27, 33, QStringLiteral("SERRA AZUL"), comp17);
    pg.em(29, 35, QStringLiteral("CAMINHAO"), comp17);
    pg.em(29, 96, QStringLiteral("SAO PAULO - SP"), comp17);
    pg.em(30, 47, QStringLiteral("14:30:00"), comp17);
    pg.em(30, 100, QStringLiteral("778899"), comp17);
    pg.em(31, 87, QStringLiteral("03"), comp17);
    pg.em(34, 55, QStringLiteral("CAMPO GRANDE - MS"), normal);
    // No issue date is set in this test, yet the page carries a fixed day: this form does not fall
    // back on today's date as the forms checked through Valores do.
    pg.em(34, 94, QStringLiteral("10"), normal);
    pg.em(34, 106, QStringLiteral("Março"), normal);
    pg.em(34, 135, QStringLiteral("2025"), normal);
    confereTrabalho({pg});
    EXPECT_EQ(carimbos(), (QStringList{"C/777", "C/777", "-", "-", "-"}));
    // The total kept on the window comes from the ten rows, 100, although the page printed 55,500.
    EXPECT_EQ(janela.campos.value(QStringLiteral("TotalPeso")).toDouble(), 100.0);
}

TEST_F(CertificadoPequeno, OrmeloNoveLinhasSemFinalizadoComFechamento)
{
    cortes(9);
    rd1.TamanhoQteColunas = 180;
    EXPECT_FALSE(imprime(&ImprimeCertificadoSanitarioOrmelo)) << erro.toStdString();
    const QStringList linhas = textprint::pageLines(trabalho().pages.at(0));
    EXPECT_FALSE(linhas.join(u'\n').contains(QStringLiteral("FINALIZADO")));
    EXPECT_EQ(linhas.value(20).mid(14).trimmed(), QString(89, u'*'));
}

// METODO_C: ten columns further left, the block's own totals from the rows, the closing
// line and a memo of 127 characters in two chunks; one of 253 keeps its last character.
TEST_F(CertificadoPequeno, OrmeloMetodoC)
{
    db->Execute(QStringLiteral("UPDATE talvo.config_talvo SET calculo_faturamento = 'METODO_C'"));
    cortes(6);
    rd1.TamanhoQteColunas = 180;
    janela.campos[QStringLiteral("ColunaBase")] = 15; // what the host had: the layout sets its own
    // 126 characters fill one memo line, so the B must appear alone on the next.
    const QString memo = QString(126, u'A') + QStringLiteral("B");
    janela.campos[QStringLiteral("Memo1")] = memo;
    EXPECT_FALSE(imprime(&ImprimeCertificadoSanitarioOrmelo)) << erro.toStdString();
    PaginaEsperada pg(33);
    for (int i = 1; i <= 6; ++i) {
        pg.em(11 + i, 10, corte(i), comp17);
        pg.em(11 + i, 88, QStringLiteral("         10,000"), comp17);
        pg.em(11 + i, 107, QStringLiteral("        1,00"), comp17);
        pg.em(11 + i, 127, QStringLiteral("CAIXAS"), comp17);
    }
    pg.em(18, 5, QString(89, u'*'), normal);
    pg.em(19, 5, QString(126, u'A'), comp17);
    pg.em(20, 5, QStringLiteral("B"), comp17);
    pg.em(22, 70, QStringLiteral("Totais"), comp17);
    // Here the totals are the sums of the six rows, 60 and 6, printed on a line of their own above
    // the block.
    pg.em(22, 78, QStringLiteral("         60,000"), comp17);
    pg.em(22, 97, QStringLiteral("        6,00"), comp17);
    pg.em(23, 15, QStringLiteral("5500 a 5502"), comp17);
    pg.em(23, 65, QStringLiteral("A"), comp17);
    pg.em(23, 119, QStringLiteral("-18 GRAUS"), comp17);
    pg.em(25, 18, QStringLiteral("CAMPO GRANDE - MS"), comp17);
    pg.em(25, 82, QStringLiteral("SERRA AZUL MATRIZ"), comp17);
    pg.em(26, 17, QStringLiteral("ORMELO"), comp17);
    pg.em(26, 86, QStringLiteral("MERCADO CENTRAL LTDA"), comp17);
    pg.em(27, 83, QStringLiteral("FRIGORIFICO SERRA AZUL LTDA"), comp17);
    pg.em(27, 42, QStringLiteral("S.I.F."), comp17);
    pg.em(28, 17, QStringLiteral("CAMINHAO"), comp17);
    pg.em(28, 78, QStringLiteral("SAO PAULO - SP"), comp17);
    pg.em(29, 29, QStringLiteral("14:30:00"), comp17);
    pg.em(30, 10, QStringLiteral("778899"), comp17);
    pg.em(31, 83, QStringLiteral("03"), comp17);
    pg.em(33, 61, QStringLiteral("CAMPO GRANDE - MS"), normal);
    pg.em(33, 99, QStringLiteral("10"), normal);
    pg.em(33, 111, QStringLiteral("Março"), normal);
    pg.em(33, 140, QStringLiteral("2025"), normal);
    const textprint::Job& job = trabalho();
    ASSERT_EQ(job.pages.size(), 1u);
    QStringList linhas = textprint::pageLines(job.pages[0]);
    confere(linhas, pg);

    // The second print would otherwise be captured alongside the first.
    captura.deliveries.clear();
    janela.campos[QStringLiteral("Memo1")] = QString(252, u'A') + QStringLiteral("Z");
    EXPECT_FALSE(imprime(&ImprimeCertificadoSanitarioOrmelo)) << erro.toStdString();
    linhas = textprint::pageLines(trabalho().pages.at(0));
    EXPECT_EQ(linhas.value(20).trimmed(), QStringLiteral("Z"));
}

// 23 rows with the validity box checked: the validity text of row 22 (the page's last
// item line) takes the next line, "CONTINUA..." goes on it and row 23 starts page 2.
TEST_F(CertificadoPequeno, OrvinhaValidadeNaUltimaLinhaDoItem)
{
    db->Execute(QStringLiteral("ALTER TABLE talvo.certificado_itens_teste ADD cidade VARCHAR2(60)"));
    db->Execute(QStringLiteral("ALTER TABLE talvo.certificado_itens_teste ADD producao_validade_produto VARCHAR2(60)"));
    pedidos({500});
    cortes(23);
    // Both updates must follow cortes(23), since they only reach rows already in the table.
    db->Execute(QStringLiteral("UPDATE talvo.certificado_itens_teste SET cidade = 'CAMPO GRANDE - MS'"));
    // The blanks around the text are to be trimmed: the page shows it from column 7 with none in
    // front.
    db->Execute(QStringLiteral("UPDATE talvo.certificado_itens_teste SET producao_validade_produto = ' VALIDADE 90 DIAS ' "
                               "WHERE descricao = 'CORTE 22'"));
    janela.campos[QStringLiteral("CheckBox1")] = true;
    janela.campos[QStringLiteral("edit_data_emissao")] = QDate(2025, 3, 10);
    EXPECT_FALSE(imprime(&ImprimeCertificadoSanitarioOrvinha)) << erro.toStdString();

    const auto item = [](PaginaEsperada& pg, int linha, int i) {
        pg.em(linha, 7, corte(i), comp17);
        pg.em(linha, 93, QStringLiteral("         10,000"), comp17);
        pg.em(linha, 113, QStringLiteral("        1,00"), comp17);
        pg.em(linha, 130, QStringLiteral("CAIXAS"), comp17);
    };
    // Only the weight varies between the two pages. This form's block is given no quantity total.
    const auto bloco = [](PaginaEsperada& pg, const QString& peso) {
        pg.em(38, 20, QStringLiteral("5500 a 5502"), comp17);
        pg.em(38, 78, QStringLiteral("A"), comp17);
        pg.em(38, 93, peso, comp17);
        pg.em(38, 130, QStringLiteral("-18 GRAUS"), comp17);
        pg.em(41, 29, QStringLiteral("CAMPO GRANDE - MS"), comp17);
        pg.em(41, 96, QStringLiteral("SERRA AZUL MATRIZ"), comp17);
        pg.em(42, 28, QStringLiteral("SERRA AZUL"), comp17);
        pg.em(42, 98, QStringLiteral("MERCADO CENTRAL LTDA"), comp17);
        pg.em(43, 95, QStringLiteral("FRIGORIFICO SERRA AZUL LTDA"), comp17);
        pg.em(44, 28, QStringLiteral("CAMINHAO"), comp17);
        pg.em(44, 93, QStringLiteral("SAO PAULO - SP"), comp17);
        pg.em(45, 43, QStringLiteral("14:30:00"), comp17);
        pg.em(46, 25, QStringLiteral("778899"), comp17);
        pg.em(47, 94, QStringLiteral("03"), comp17);
        pg.em(51, 67, QStringLiteral("       CAMPO GRANDE - MS"), normal);
        pg.em(51, 115, QStringLiteral("10"), normal);
        pg.em(51, 124, QStringLiteral("Março"), normal);
        pg.em(51, 152, QStringLiteral("2025"), normal);
    };
    PaginaEsperada p1(51);
    for (int i = 1; i <= 22; ++i)
        item(p1, 14 + i, i);
    // The text has 16 characters and 134 asterisks bring the line to this form's width of 150.
    p1.em(37, 7, QStringLiteral("VALIDADE 90 DIAS") + QString(134, u'*'), comp17);
    bloco(p1, pesoDe(22));
    // Written after the filler because it replaces part of it: the asterisks run from column 7 to
    // 156 and this takes 135 to 145.
    p1.em(37, 135, QStringLiteral("CONTINUA..."), comp17);
    PaginaEsperada p2(51);
    item(p2, 15, 23);
    asteriscosEm(p2, 16, 36, 7, 150);
    bloco(p2, pesoDe(1));
    confereTrabalho({p1, p2});
    EXPECT_EQ(carimbos(), (QStringList{"C/777", "C/777", "-", "-", "-"}));
}

TEST(JustificaTexto, AlargaPelosBrancosDaEsquerda)
{
    // The gaps need not grow evenly: "a b c" to 9 gets four more blanks, one in the first gap and
    // three in the second. A text that is too long is cut, one of the right length is unchanged,
    // and one without blanks stays short, as there is nothing to widen. A leading blank counts as
    // a gap, so " ab" to 5 moves right.
    const struct {
        const char* texto;
        int tamanho;
        const char* esperado;
    } casos[] = {
        {"ab cd", 8, "ab    cd"},
        {"a b c", 9, "a  b    c"},
        {"abc def", 3, "abc"},
        {"abc de", 6, "abc de"},
        {"abcd", 8, "abcd"},
        {"", 5, ""},
        {" ab", 5, "   ab"},
    };
    for (const auto& c : casos)
        EXPECT_EQ(JustificaTexto(QString::fromLatin1(c.texto), c.tamanho), QString::fromLatin1(c.esperado))
            << '"' << c.texto << "\" to " << c.tamanho;
}

} // namespace
} // namespace talvo::test
