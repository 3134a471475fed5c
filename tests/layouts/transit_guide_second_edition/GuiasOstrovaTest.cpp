// Ostrova's two guides: the stand-alone one from the typed products and edits of the
// stand-alone certificate window, and the one that fills key 0 from the orders grid and
// prints one guide per invoice on RDprint2; golden pages written from the form's cells.

#include "tests/layouts/certificates2/JanelaTeste.h"
#include "tests/support/PaginaEsperada.h"

#include "layouts/transit_guide_second_edition/U_Impressao_Guia_Transito_Avulso_Ostrova.h"
#include "layouts/transit_guide_second_edition/U_Impressao_Guia_Transito_Ostrova.h"

#include <QDate>

namespace talvo::test {
namespace {

using namespace talvo::layouts::guias2;
using textprint::comp17;
using textprint::normal;

// Indexed from zero while QDate::month() counts from one, so mes() subtracts 1: March, month 3, is
// entry 2. The capital initials and the accent in Março are part of the text compared with the
// page.
const QString kMeses[] = {QStringLiteral("Janeiro"), QStringLiteral("Fevereiro"), QStringLiteral("Março"),
                          QStringLiteral("Abril"),   QStringLiteral("Maio"),      QStringLiteral("Junho"),
                          QStringLiteral("Julho"),   QStringLiteral("Agosto"),    QStringLiteral("Setembro"),
                          QStringLiteral("Outubro"), QStringLiteral("Novembro"),  QStringLiteral("Dezembro")};

// The expected date cells are built from the clock because the guides print the current day. The
// day takes two digits with a leading zero, 7 giving "07".
QString dia()
{
    return QStringLiteral("%1").arg(QDate::currentDate().day(), 2, 10, QLatin1Char('0'));
}
QString mes()
{
    return kMeses[QDate::currentDate().month() - 1];
}
// Weight in the guide's format: a dot for thousands, a comma with three zeros, padded on the left
// to 15 characters. 20 gives nine spaces and "20,000"; 1250 gives six spaces and "1.250,000". It
// writes one thousands dot, so it holds for weights below 1000000.
QString peso15(int kg)
{
    return (kg >= 1000 ? QStringLiteral("%1.%2,000").arg(kg / 1000).arg(kg % 1000, 3, 10, QLatin1Char('0'))
                       : QStringLiteral("%1,000").arg(kg))
        .rightJustified(15, u' ');
}
// Quantity with two zero decimals and no thousands dot, padded on the left: 30 becomes four spaces
// and "30,00" at the usual width of 9. The invoice block of the second guide needs width 10, hence
// the parameter.
QString qtd(int n, int largura = 9)
{
    return QStringLiteral("%1,00").arg(n).rightJustified(largura, u' ');
}

// ---- Stand-alone -------------------------------------------------------------------

class GuiaAvulsaTeste : public CertificadoJanela {
protected:
    // The base SetUp goes first because db is used right after it. The product table is created
    // empty and each test fills it through produtos(), so the query is opened later, in roda().
    void SetUp() override
    {
        CertificadoJanela::SetUp();
        db->Execute(QStringLiteral("CREATE TABLE talvo.avulsa_itens_teste (ordem NUMBER(4), descricao VARCHAR2(100), "
                                   "peso NUMBER(15,3), volume NUMBER(15,3), natureza VARCHAR2(30))"));
        avulsa.SetDatabase(db.get());
        avulsa.SQL().setLines({QStringLiteral("SELECT descricao, peso, volume, natureza FROM talvo.avulsa_itens_teste ORDER BY ordem")});
        empresaAvulsa.SetDatabase(db.get());
        empresaAvulsa.SQL().setLines({QStringLiteral("SELECT 'CAMPO GRANDE - MS' DESCRICAO_CIDADE FROM talvo.dual")});
        // The layout checks this name before printing; RecusaAJanelaDeCertificado changes it to
        // get the refusal.
        janela.nome = QStringLiteral("F_CertificadoInspecaoAvulsa");
        // The window holds pointers to the fixture's own queries under the names the layout looks
        // up. The assignment replaces whatever the base had registered, so these two are the only
        // queries it can find.
        janela.consultas = {{QStringLiteral("Q_Certificado_Avulsa"), &avulsa}, {QStringLiteral("Q_Empresa"), &empresaAvulsa}};
        // Nearly every field has a text of its own, so a value in the wrong cell shows up in the
        // comparison. Edit10 and Edit11 are joined into "0 GRAUS", and Edit14 is printed twice:
        // alone in row 32 and after the number of Edit6 in row 35. Memo1 is left out, which means
        // no observation until a test sets it.
        janela.campos = {
            {QStringLiteral("Edit8"), QStringLiteral("5540")},       {QStringLiteral("Edit9"), QStringLiteral("1")},
            {QStringLiteral("Edit10"), QStringLiteral("0")},         {QStringLiteral("Edit11"), QStringLiteral("GRAUS")},
            {QStringLiteral("Edit12"), QStringLiteral("DOURADOS - MS")},
            {QStringLiteral("Edit13"), QStringLiteral("FRIGORIFICO OSTROVA LTDA")},
            {QStringLiteral("Edit2"), QStringLiteral("MERCADO CENTRAL LTDA")}, {QStringLiteral("Edit14"), QStringLiteral("SIF 4321")},
            {QStringLiteral("Edit15"), QStringLiteral("TRANSPORTES OSTROVA")}, {QStringLiteral("Edit3"), QStringLiteral("PLACA: ABC1234")},
            {QStringLiteral("Edit4"), QStringLiteral("SAO PAULO - SP")},       {QStringLiteral("Edit5"), QStringLiteral("00:00:00")},
            {QStringLiteral("Edit6"), QStringLiteral("778899")},               {QStringLiteral("Edit7"), QStringLiteral("03")},
        };
    }

    // Identical weights and volumes keep the totals easy to follow: n products add up to 20 * n
    // and 2 * n, the figures rodape() expects. The two-digit number in the name shows whether the
    // order was kept.
    void produtos(int n)
    {
        for (int i = 1; i <= n; ++i)
            db->Execute(QStringLiteral("INSERT INTO talvo.avulsa_itens_teste VALUES (%1, 'PRODUTO %2', 20, 2, 'CAIXA')")
                            .arg(i)
                            .arg(i, 2, 10, QLatin1Char('0')));
    }

    // Lines `de`..`ate` from row 12.
    static void linhas(PaginaEsperada& pg, int de, int ate)
    {
        // The row restarts at 12 whatever `de` is, since a page's body begins there. Products 1 to
        // 15 end at row 26, the last one above the foot in row 27.
        for (int i = de, l = 12; i <= ate; ++i, ++l) {
            pg.em(l, 5, QStringLiteral("PRODUTO %1").arg(i, 2, 10, QLatin1Char('0')), comp17);
            pg.em(l, 76, peso15(20), comp17).em(l, 96, qtd(2), comp17).em(l, 115, QStringLiteral("CAIXA"), comp17);
        }
    }
    // `n` counts the products on this page, not in the whole guide, because the totals are per
    // page. A page with nothing but observation is expected with n = 0, which prints "0,000" and
    // "0,00" rather than blank cells.
    static void rodape(PaginaEsperada& pg, int n)
    {
        pg.em(27, 18, QStringLiteral("5540"), comp17).em(27, 58, QStringLiteral("1"), comp17);
        pg.em(27, 76, peso15(20 * n), comp17).em(27, 96, qtd(2 * n), comp17).em(27, 122, QStringLiteral("0 GRAUS"), comp17);
        pg.em(29, 28, QStringLiteral("DOURADOS - MS"), comp17).em(29, 84, QStringLiteral("FRIGORIFICO OSTROVA LTDA"), comp17);
        pg.em(31, 28, QStringLiteral("CARIMBO OFICIAL"), comp17).em(31, 84, QStringLiteral("MERCADO CENTRAL LTDA"), comp17);
        pg.em(32, 35, QStringLiteral("SIF 4321"), comp17).em(32, 86, QStringLiteral("TRANSPORTES OSTROVA"), comp17);
        pg.em(34, 33, QStringLiteral("PLACA: ABC1234"), comp17).em(34, 84, QStringLiteral("SAO PAULO - SP"), comp17);
        // The seal number and the text of Edit14 share one cell, joined by " / ".
        pg.em(35, 35, QStringLiteral("00:00:00"), comp17).em(35, 84, QStringLiteral("778899 / SIF 4321"), comp17);
        pg.em(37, 74, QStringLiteral("03"), comp17);
        // The city comes from the Q_Empresa query, not from an edit. The date cells beside it use
        // the normal font, unlike the rest of the foot.
        pg.em(39, 72, QStringLiteral("CAMPO GRANDE - MS"), comp17);
        pg.em(39, 98, dia(), normal).em(39, 110, mes(), normal).em(39, 128, QString::number(QDate::currentDate().year()), normal);
    }
    // Filler rows under the observation, both ends included. 126 characters from column 5 is also
    // the width at which the observation is cut.
    static void xis(PaginaEsperada& pg, int de, int ate)
    {
        for (int l = de; l <= ate; ++l)
            pg.em(l, 5, QString(126, u'X'), comp17);
    }

    // The page count is an ASSERT because the loop indexes both lists with the same i. A failed
    // ASSERT leaves this helper but not the test that called it. The trace numbers pages from 1,
    // as the test names and comments do.
    void confereTrabalho(const std::vector<PaginaEsperada>& paginas)
    {
        const textprint::Job& job = trabalho();
        ASSERT_EQ(job.pages.size(), paginas.size());
        for (size_t i = 0; i < paginas.size(); ++i) {
            SCOPED_TRACE("page " + std::to_string(i + 1));
            confere(job.pages[i], paginas[i]);
        }
    }

    // The window opens its typed products and its company before the call.
    bool roda()
    {
        // Closing and reopening makes the query read the products that the test inserted after
        // SetUp. The result of imprime is false both for a printed guide and for the refused
        // window, so the tests tell them apart by erro and by the pages.
        avulsa.Close();
        avulsa.Open();
        empresaAvulsa.Close();
        empresaAvulsa.Open();
        return imprime(&ImprimeGuiaTransitoAvulsoOstrova);
    }

    // Members of the derived class are destroyed before those of the base, so the queries go away
    // before the db they were given.
    db::Query avulsa, empresaAvulsa;
};

TEST_F(GuiaAvulsaTeste, QuinzeProdutosSemMemoUmaPagina)
{
    // Fifteen products take rows 12 to 26, the whole body, and with no memo nothing follows them.
    // The foot shows 300,000 and 30,00.
    produtos(15);
    EXPECT_FALSE(roda());
    // A false result alone would also fit a failure, so the empty error text is what proves the
    // run was good.
    EXPECT_EQ(erro, QString());
    PaginaEsperada pg(39);
    linhas(pg, 1, 15);
    rodape(pg, 15);
    confereTrabalho({pg});
}

// Fifteen products fill the body: the observation opens page 2, "X" rows down to row 25.
TEST_F(GuiaAvulsaTeste, QuinzeProdutosComMemoNaSegundaPagina)
{
    produtos(15);
    // The trailing line break must not be printed or counted in the width, yet it has to be in the
    // field after printing, which the last check of the test compares.
    janela.campos[QStringLiteral("Memo1")] = QStringLiteral("MANTER RESFRIADO\n");
    EXPECT_FALSE(roda());
    PaginaEsperada p1(39), p2(39);
    linhas(p1, 1, 15);
    rodape(p1, 15);
    // "OBS:" and the 16 characters of the memo make 20, so 106 "X" complete the row of 126. No
    // asterisk line is expected on either page, since the products left no row for it.
    p2.em(12, 5, QStringLiteral("OBS:MANTER RESFRIADO") + QString(106, u'X'), comp17);
    xis(p2, 13, 25);
    rodape(p2, 0);
    confereTrabalho({p1, p2});
    EXPECT_EQ(janela.campos.value(QStringLiteral("Memo1")).toString(), QStringLiteral("MANTER RESFRIADO\n"));
}

// Twelve products: the asterisk line at row 24, the observation from row 25 going on at
// row 12 of a new page.
TEST_F(GuiaAvulsaTeste, DozeProdutosObservacaoCruzaAPagina)
{
    produtos(12);
    // 11 characters plus 189 make a memo of 200, and with "OBS:" the text has 204.
    const QString memo = QStringLiteral("TRANSPORTE ") + QString(189, u'T');
    janela.campos[QStringLiteral("Memo1")] = memo;
    EXPECT_FALSE(roda());
    const QString obs = QStringLiteral("OBS:") + memo;
    PaginaEsperada p1(39), p2(39);
    linhas(p1, 1, 12);
    p1.em(24, 5, QString(74, u'*'), normal);
    // The first 126 characters stay on page 1. The other 78 go to row 12 of page 2 with 48 "X"
    // after them, even though row 26 of page 1 is still free.
    p1.em(25, 5, obs.left(126), comp17);
    rodape(p1, 12);
    p2.em(12, 5, obs.mid(126) + QString(126 - (obs.size() - 126), u'X'), comp17);
    xis(p2, 13, 25);
    rodape(p2, 0);
    confereTrabalho({p1, p2});
}

// Fourteen products and the asterisk line leave no row: the observation is not dropped
// but printed on a new page.
TEST_F(GuiaAvulsaTeste, QuatorzeProdutosObservacaoNaoSePerde)
{
    // Rows 12 to 25 hold the products and row 26 the asterisks, so page 2 starts with the
    // observation as its first body row. The memo has no line break here and still gives the same
    // row as the one with a break.
    produtos(14);
    janela.campos[QStringLiteral("Memo1")] = QStringLiteral("MANTER RESFRIADO");
    EXPECT_FALSE(roda());
    PaginaEsperada p1(39), p2(39);
    linhas(p1, 1, 14);
    p1.em(26, 5, QString(74, u'*'), normal);
    rodape(p1, 14);
    p2.em(12, 5, QStringLiteral("OBS:MANTER RESFRIADO") + QString(106, u'X'), comp17);
    xis(p2, 13, 25);
    rodape(p2, 0);
    confereTrabalho({p1, p2});
}

TEST_F(GuiaAvulsaTeste, RecusaAJanelaDeCertificado)
{
    // The other certificate window's name is enough to be refused. The message gives the expected
    // window first and the received one second, and nothing may reach the printer.
    janela.nome = QStringLiteral("F_CertificadoInspecao");
    EXPECT_FALSE(roda());
    EXPECT_EQ(erro, QStringLiteral("Esta impressão é feita a partir de F_CertificadoInspecaoAvulsa, não de F_CertificadoInspecao."));
    EXPECT_TRUE(nadaImpresso());
}

// ---- From the certificate window ----------------------------------------------------

// Order 600 of load 60: invoice 9540 (situation G) with two products, 9541 (I) with one,
// 9542 cancelled; order 601, not chosen in the grid, has invoice 9543.
class GuiaOstrovaTeste : public CertificadoJanela {
protected:
    void SetUp() override
    {
        CertificadoJanela::SetUp();
        // Statement order matters for the products: the first UPDATE gives all of them a
        // description and a package, the next sets a certificate description for product 1 alone.
        // Product 3 gets a composition of quantity 2 and 50 percent. Company 3 is there for the
        // sender test. The load leaves at 07:45, a time that must not show up, because the guide
        // takes the hour from the window.
        for (const char* sql : {
                 "UPDATE talvo_fis.empresa SET endereco = 'RUA UM', numero = '10' WHERE codigo_empresa = 1",
                 "INSERT INTO talvo_fis.empresa (codigo_empresa, razao_social, cidade, uf, sif, ativa) "
                 "VALUES (3, 'FRIGORIFICO VORLENA MATRIZ', 'DOURADOS', 'MS', 3333, 1)",
                 "INSERT INTO talvo_fin.cliente (codigo_cliente, razao_social, cidade, uf, endereco, numero) "
                 "VALUES (71, 'MERCADO CENTRAL LTDA', 'SAO PAULO', 'SP', 'AV SUL', '5')",
                 "INSERT INTO talvo_fro.equipamento (codigo_equipamento, descricao) VALUES (8, 'CAMINHAO BAU')",
                 "INSERT INTO talvo_ven.romaneio (sequencial_romaneio, codigo_empresa, data_saida, codigo_veiculo, "
                 "placa_veiculo, numero_lacre) VALUES (60, 1, TO_DATE('10/03/2025 07:45', 'DD/MM/YYYY HH24:MI'), 8, "
                 "'ABC1234', '778899')",
                 "UPDATE talvo_ven.produto SET especie_volume = 'CAIXA', descricao_faturamento = descricao",
                 "UPDATE talvo_ven.produto SET descricao_certificado = 'CARNE BOVINA CERTIFICADA' WHERE sequencial_produto = 1",
                 "INSERT INTO talvo_ven.composicao_certificado (sequencial_produto, descricao, quantidade, percentual) "
                 "VALUES (3, 'MIUDOS COMPOSTOS', 2, 50)",
             })
            db->Execute(QString::fromUtf8(sql));
        pedidoOstrova(600, 60);
        pedidoOstrova(601, 60);
        // The amounts of the invoices that must stay out, 999 and 777, are far from the others, so
        // a wrong filter would be plain in the lines and totals.
        nota(950, 9540, 600, "G", {{1, 100, 10}, {2, 50, 5}});
        nota(951, 9541, 600, "I", {{3, 80, 4}});
        nota(952, 9542, 600, "C", {{1, 999, 99}});
        nota(953, 9543, 601, "I", {{1, 777, 77}});
        pedidosGrade.SetDatabase(db.get());
        pedidosGrade.SQL().setLines({QStringLiteral("SELECT sequencial_pedido FROM talvo_ven.pedido ORDER BY sequencial_pedido")});
        pedidosGrade.Open();
        // Added to the queries registered by the base, which are kept, unlike in the stand-alone
        // fixture.
        janela.consultas[QStringLiteral("Q_Pedidos")] = &pedidosGrade;
        // The grid lists orders 600 and 601, and only 600 is marked. This is the choice the layout
        // has to copy to key 0.
        janela.selecao = {600};
        janela.campos[QStringLiteral("edSerie")] = QStringLiteral("1");
        janela.campos[QStringLiteral("edGrau1")] = QStringLiteral("0");
        janela.campos[QStringLiteral("VuvoduDateTimeEdit3")] = QTime(0, 0);
        janela.campos[QStringLiteral("ConsignatarioAnterior")] = QStringLiteral("MERCADO CENTRAL LTDA");
        janela.campos[QStringLiteral("DestinoAnterior")] = QStringLiteral("SAO PAULO - SP");
    }

    void pedidoOstrova(int seq, int romaneio)
    {
        db->Execute(QStringLiteral("INSERT INTO talvo_ven.pedido (sequencial_pedido, codigo_empresa, codigo_cliente, "
                                   "sequencial_romaneio) VALUES (%1, 1, 71, %2)").arg(seq).arg(romaneio));
    }

    // Weight comes before quantity here, while the INSERT in nota() names quantity first; its
    // arguments are passed in the order of the columns, not of this struct.
    struct Item {
        int produto;
        double peso, quantidade;
    };
    void nota(int seq, int numero, int pedido, const char* situacao, std::initializer_list<Item> itens)
    {
        db->Execute(QStringLiteral("INSERT INTO talvo_mat.nota_saida (sequencial_nota_saida, nota_saida, codigo_empresa, "
                                   "codigo_cliente, serie, situacao, sequencial_pedido, sequencial_romaneio, marca, data_emissao) "
                                   "VALUES (%1, %2, 1, 71, '1', '%3', %4, 60, 'OSTROVA', TO_DATE('10/03/2025', 'DD/MM/YYYY'))")
                        .arg(seq).arg(numero).arg(QString::fromLatin1(situacao)).arg(pedido));
        // The item id is the invoice sequence times ten plus a counter: invoice 950 gives 9501 and
        // 9502. This stays unique for up to nine items per invoice.
        int n = 0;
        for (const Item& i : itens)
            db->Execute(QStringLiteral("INSERT INTO talvo_ven.item_saida_produto (id_item_saida_produto, sequencial_nota_saida, "
                                       "sequencial_produto, quantidade, peso) VALUES (%1, %2, %3, %4, %5)")
                            .arg(seq * 10 + ++n).arg(seq).arg(i.produto).arg(i.quantidade).arg(i.peso));
    }

    // This layout prints on rd2, so the device is sized and opened here instead of by imprime.
    // Unlike the stand-alone fixture's roda(), true means that the guide ended without an error.
    bool roda()
    {
        rd2.TamanhoQteLinhas = 66;
        rd2.TamanhoQteColunas = 160;
        rd2.Abrir();
        // The layout takes the address of the variable that points to the window, not the window
        // pointer itself.
        plugin::PrintForm* variavel = &janela;
        erro.clear();
        try {
            ImprimeGuiaTransitoOstrova(&variavel);
        } catch (const std::exception& e) {
            erro = QString::fromUtf8(e.what());
        }
        // Reached after an exception as well, so the device is closed before a test looks at the
        // job.
        rd2.Fechar();
        return erro.isEmpty();
    }

    static void linha(PaginaEsperada& pg, int l, const QString& descricao, int peso, int quantidade)
    {
        pg.em(l, 5, descricao, comp17).em(l, 76, peso15(peso), comp17).em(l, 96, qtd(quantidade), comp17);
        pg.em(l, 115, QStringLiteral("CAIXA"), comp17);
    }
    // Differs from the stand-alone foot in having no city in row 39. The "S.I.F " cells are
    // expected with their trailing space and no number after it.
    static void rodape(PaginaEsperada& pg, const QString& nota, int peso, int quantidade)
    {
        pg.em(27, 18, nota, comp17).em(27, 58, QStringLiteral("1"), comp17);
        pg.em(27, 76, peso15(peso), comp17).em(27, 96, qtd(quantidade), comp17).em(27, 122, QStringLiteral("0 GRAUS"), comp17);
        pg.em(29, 28, QStringLiteral("CAMPO GRANDE - MS"), comp17).em(29, 84, QStringLiteral("FRIGORIFICO SERRA AZUL LTDA"), comp17);
        pg.em(31, 28, QStringLiteral("CARIMBO OFICIAL"), comp17).em(31, 84, QStringLiteral("MERCADO CENTRAL LTDA"), comp17);
        pg.em(32, 35, QStringLiteral("S.I.F "), comp17).em(32, 86, QStringLiteral("FRIGORIFICO SERRA AZUL LTDA"), comp17);
        pg.em(34, 33, QStringLiteral("CAMINHAO BAU PLACA: ABC1234"), comp17).em(34, 84, QStringLiteral("SAO PAULO - SP"), comp17);
        pg.em(35, 35, QStringLiteral("00:00:00"), comp17).em(35, 84, QStringLiteral("778899 / S.I.F "), comp17);
        pg.em(37, 74, QStringLiteral("03"), comp17);
        pg.em(39, 98, dia(), normal).em(39, 110, mes(), normal).em(39, 128, QString::number(QDate::currentDate().year()), normal);
    }

    void confereTrabalho(const std::vector<PaginaEsperada>& paginas)
    {
        const textprint::Job& job = trabalho();
        ASSERT_EQ(job.pages.size(), paginas.size());
        for (size_t i = 0; i < paginas.size(); ++i) {
            SCOPED_TRACE("page " + std::to_string(i + 1));
            confere(job.pages[i], paginas[i]);
        }
    }

    // The window keeps a pointer to this query, so it lives in the fixture and not inside SetUp.
    db::Query pedidosGrade;
};

// Invoice 9540's page ends with the invoice block, 9541's with the foot block; the
// cancelled invoice and the order left out of the grid print nothing.
TEST_F(GuiaOstrovaTeste, DuasNotas)
{
    // Streaming erro shows the layout's own message when the run fails.
    ASSERT_TRUE(roda()) << erro.toStdString();
    PaginaEsperada p1(34), p2(39);
    linha(p1, 12, QStringLiteral("CARNE BOVINA CERTIFICADA"), 100, 10);
    linha(p1, 13, QStringLiteral("SEBO INDUSTRIAL"), 50, 5);
    p1.em(24, 22, QStringLiteral("9540"), comp17).em(24, 52, QStringLiteral("1"), comp17);
    // 100 + 50 kilos and 10 + 5 volumes. The quantity is 10 wide from column 97 here, against 9
    // from column 96 in the lines and in the foot.
    p1.em(24, 76, peso15(150), comp17).em(24, 97, qtd(15, 10), comp17).em(24, 116, QStringLiteral("0 GRAUS"), comp17);
    p1.em(26, 86, QStringLiteral("FRIGORIFICO SERRA AZUL LTDA"), comp17);
    p1.em(27, 86, QStringLiteral("MERCADO CENTRAL LTDA"), comp17);
    p1.em(28, 86, QStringLiteral("FRIGORIFICO SERRA AZUL LTDA"), comp17);
    p1.em(29, 29, QStringLiteral("CAMINHAO BAU PLACA: ABC1234"), comp17).em(29, 86, QStringLiteral("SAO PAULO - SP"), comp17);
    p1.em(30, 30, QStringLiteral("00:00:00"), comp17).em(30, 86, QStringLiteral("778899"), comp17);
    p1.em(31, 61, QStringLiteral("03"), comp17);
    p1.em(34, 76, dia(), normal).em(34, 86, mes(), normal);
    // The invoice block prints a two-digit year, the foot block one of four digits.
    p1.em(34, 126, QStringLiteral("%1").arg(QDate::currentDate().year() % 100, 2, 10, QLatin1Char('0')), normal);
    // The composition: its description, twice the quantity, half the weight.
    linha(p2, 12, QStringLiteral("MIUDOS COMPOSTOS"), 40, 8);
    // The asterisk line closes the body although there is no memo.
    p2.em(13, 5, QString(74, u'*'), normal);
    rodape(p2, QStringLiteral("9541"), 40, 8);
    confereTrabalho({p1, p2});
    // Key 0 holds the grid's choice.
    db::Query k;
    k.SetDatabase(db.get());
    // The layout leaves its choice in the table after printing. Order 601 would be a second row;
    // the check reads the first, after making sure there is one.
    k.SQL().setLines({QStringLiteral("SELECT numero FROM talvo.clausula_in WHERE chave = 0")});
    k.Open();
    ASSERT_FALSE(k.IsEmpty());
    EXPECT_EQ(k.FieldByName(QStringLiteral("NUMERO"))->AsInteger(), 600);
}

// Thirteen lines and the asterisk line leave one body row: the five memo chunks go to a
// new page, tested before each; the memo keeps the user's text.
TEST_F(GuiaOstrovaTeste, TrezeLinhasEMemo)
{
    // With the items gone, invoice 9541 has nothing to print and 9540 is left as the only invoice
    // with lines.
    db->Execute(QStringLiteral("DELETE FROM talvo_ven.item_saida_produto"));
    // The product number sets the row as well: 11 to 23 land on rows 12 to 24. A single arg()
    // fills every %1, so the number, the code and the descriptions agree.
    for (int p = 11; p <= 23; ++p) {
        db->Execute(QStringLiteral("INSERT INTO talvo_ven.produto (sequencial_produto, codigo_produto, descricao, "
                                   "descricao_faturamento, especie_volume) VALUES (%1, 'P%1', 'PRODUTO %1', 'PRODUTO %1', 'CAIXA')")
                        .arg(p));
        db->Execute(QStringLiteral("INSERT INTO talvo_ven.item_saida_produto (id_item_saida_produto, sequencial_nota_saida, "
                                   "sequencial_produto, quantidade, peso) VALUES (%1, 950, %1, 1, 10)").arg(p));
    }
    const QString memo = QStringLiteral("MANTER RESFRIADO");
    janela.campos[QStringLiteral("Memo1")] = memo;
    ASSERT_TRUE(roda()) << erro.toStdString();
    PaginaEsperada p1(39), p2(39);
    for (int p = 11; p <= 23; ++p)
        linha(p1, p + 1, QStringLiteral("PRODUTO %1").arg(p), 10, 1);
    p1.em(25, 5, QString(74, u'*'), normal);
    // Invoice 9540 ends with the foot block here, on both pages, while in DuasNotas, where 9541
    // follows it, it ends with the invoice block.
    rodape(p1, QStringLiteral("9540"), 130, 13);
    // The memo as ten lines of the memo's width, the " X" run after the text.
    QStringList linhas{memo + QStringLiteral(" X").repeated(22)};
    for (int i = 1; i < 10; ++i)
        linhas << QStringLiteral("X ").repeated(29) + u'X';
    const QString texto = linhas.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n");
    p2.em(12, 5, QStringLiteral("OBS:"), comp17);
    // The chunks are cut by count, without regard to the line breaks. Blanks and breaks at the
    // ends of a chunk are trimmed first, and the breaks left inside turn into two spaces, so the
    // text length between them is kept.
    for (int c = 0; c < 5; ++c)
        p2.em(12 + c, 9, texto.mid(126 * c, 126).trimmed().replace(u'\r', u' ').replace(u'\n', u' '), normal);
    rodape(p2, QStringLiteral("9540"), 0, 0);
    confereTrabalho({p1, p2});
    EXPECT_EQ(janela.campos.value(QStringLiteral("Memo1")).toString(), memo);
}

TEST_F(GuiaOstrovaTeste, RemetenteCorvelinaEDiversos)
{
    // With this name in company 1 the sender cell is expected to show company 3's name instead.
    // Deleting the other invoices' items leaves one page to look at.
    db->Execute(QStringLiteral("UPDATE talvo_fis.empresa SET razao_social = 'CORVELINA' WHERE codigo_empresa = 1"));
    db->Execute(QStringLiteral("DELETE FROM talvo_ven.item_saida_produto WHERE sequencial_nota_saida <> 950"));
    // Both flags are set beforehand, so DIVERSOS is printed although a single order is chosen.
    janela.campos[QStringLiteral("DiversosConsignatarios")] = true;
    janela.campos[QStringLiteral("DiversosVerificado")] = true;
    ASSERT_TRUE(roda()) << erro.toStdString();
    // The list counts rows and columns from 0: at(28).mid(83) is row 29, column 84 of the foot.
    const QStringList l = textprint::pageLines(trabalho().pages.at(0));
    EXPECT_EQ(l.at(28).mid(83).trimmed(), QStringLiteral("FRIGORIFICO VORLENA MATRIZ"));
    EXPECT_EQ(l.at(30).mid(83).trimmed(), QStringLiteral("DIVERSOS"));
    EXPECT_EQ(l.at(31).mid(85).trimmed(), QStringLiteral("FRIGORIFICO VORLENA LTDA"));
    // Not trimmed on purpose: the two leading spaces put the word at column 86 and are part of
    // what is checked.
    EXPECT_EQ(l.at(33).mid(83), QStringLiteral("  DIVERSOS"));
}

} // namespace
} // namespace talvo::test
