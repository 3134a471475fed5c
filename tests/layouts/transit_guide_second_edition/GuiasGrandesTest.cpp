// The large transit guides, printed as the host prints them and compared with golden
// pages written from the forms' cells; the batches they stamp and the refusals.

#include "tests/layouts/certificates2/JanelaTeste.h"
#include "tests/support/PaginaEsperada.h"

#include "layouts/transit_guide_second_edition/U_ImpressaoGuiaTransitoMonteivaLavrin.h"
#include "layouts/transit_guide_second_edition/U_Impressao_Guia_Transito_Monteiva.h"
#include "layouts/transit_guide_second_edition/U_Impressao_Guia_Transito_Monteiva_Praxedo.h"
#include "layouts/transit_guide_second_edition/U_Impressao_Guia_Transito_Pedrulha.h"

#include <QDate>

namespace talvo::test {
namespace {

using namespace talvo::layouts::guias2;
using textprint::comp17;

struct C {
    int l, c;
};
// The data block's cells in the order of the forms' tables.
struct Posicoes {
    C notas, serie, peso, quantidade, graus, embarque, remetente, marca, consignatario, origem, embarcador, placas,
        destino, hora, lacre, vias, cidade, dia, mes, ano;
};

const Posicoes kInedivel{{35, 30}, {35, 60}, {35, 80}, {35, 103}, {35, 122}, {37, 37}, {37, 107}, {39, 37}, {39, 107},
                         {42, 49}, {42, 107}, {44, 36}, {44, 107}, {46, 49}, {46, 107}, {48, 104}, {50, 64}, {50, 101},
                         {50, 115}, {50, 150}};
const Posicoes kComestivel{{36, 30}, {36, 60}, {36, 80}, {36, 103}, {36, 122}, {38, 37}, {38, 107}, {40, 37}, {40, 107},
                           {42, 49}, {42, 107}, {44, 37}, {44, 107}, {47, 49}, {47, 107}, {49, 104}, {51, 64}, {51, 101},
                           {51, 115}, {51, 150}};
const Posicoes kPraxedo{{29, 30}, {29, 60}, {29, 85}, {29, 106}, {29, 132}, {33, 37}, {33, 107}, {35, 37}, {35, 107},
                        {37, 40}, {37, 107}, {39, 34}, {39, 107}, {41, 49}, {41, 107}, {43, 85}, {47, 64}, {47, 101},
                        {47, 117}, {47, 150}};
const Posicoes kLavrin{{35, 30}, {35, 60}, {35, 80}, {35, 103}, {35, 122}, {37, 37}, {37, 106}, {39, 37}, {39, 106},
                       {41, 49}, {41, 106}, {43, 36}, {43, 106}, {45, 49}, {45, 106}, {47, 99}, {50, 64}, {50, 101},
                       {50, 115}, {50, 150}};
const Posicoes kPedrulha{{33, 18}, {33, 41}, {33, 68}, {33, 86}, {33, 115}, {36, 22}, {36, 83}, {38, 22}, {38, 83},
                         {40, 32}, {40, 83}, {42, 25}, {42, 83}, {44, 42}, {44, 83}, {46, 81}, {49, 33}, {49, 73},
                         {49, 83}, {49, 123}};

const QString kMeses[] = {QStringLiteral("Janeiro"), QStringLiteral("Fevereiro"), QStringLiteral("Março"),
                          QStringLiteral("Abril"),   QStringLiteral("Maio"),      QStringLiteral("Junho"),
                          QStringLiteral("Julho"),   QStringLiteral("Agosto"),    QStringLiteral("Setembro"),
                          QStringLiteral("Outubro"), QStringLiteral("Novembro"),  QStringLiteral("Dezembro")};

QString pesoDe(int n)
{
    return QStringLiteral("%1,000").arg(n * 10).rightJustified(15, u' ');
}
QString qtdDe(int n)
{
    return QStringLiteral("%1,00").arg(n).rightJustified(10, u' ');
}

// What the data block shows with the fixture's rows and window, guide dated today.
struct Bloco {
    QString notas = QStringLiteral("5500 a 5502"), serie = QStringLiteral("A"), peso, quantidade,
            graus = QStringLiteral("-18 GRAUS"), embarque = QStringLiteral("CAMPO GRANDE - MS"),
            remetente = QStringLiteral("SERRA AZUL MATRIZ"), marca = QStringLiteral("SERRA AZUL"),
            consignatario = QStringLiteral("MERCADO CENTRAL LTDA"), origem = QStringLiteral("SIF - 1234"),
            embarcador = QStringLiteral("FRIGORIFICO SERRA AZUL LTDA"), placas = QStringLiteral("ROD: ABC1234/DEF5678"),
            destino = QStringLiteral("SAO PAULO - SP"), hora = QStringLiteral("14:30:00"), lacre = QStringLiteral("778899"),
            vias = QStringLiteral("03"), cidade = QStringLiteral("             CAMPO GRANDE - MS"),
            dia = QStringLiteral("%1").arg(QDate::currentDate().day(), 2, 10, QLatin1Char('0')),
            mes = kMeses[QDate::currentDate().month() - 1], ano = QString::number(QDate::currentDate().year());

    Bloco(int itens) : peso(pesoDe(itens)), quantidade(qtdDe(itens)) {}

    void em(PaginaEsperada& pg, const Posicoes& p) const
    {
        const std::pair<C, QString> celulas[] = {
            {p.notas, notas}, {p.serie, serie}, {p.peso, peso}, {p.quantidade, quantidade}, {p.graus, graus},
            {p.embarque, embarque}, {p.remetente, remetente}, {p.marca, marca}, {p.consignatario, consignatario},
            {p.origem, origem}, {p.embarcador, embarcador}, {p.placas, placas}, {p.destino, destino}, {p.hora, hora},
            {p.lacre, lacre}, {p.vias, vias}, {p.cidade, cidade}, {p.dia, dia}, {p.mes, mes}, {p.ano, ano}};
        for (const auto& [c, t] : celulas)
            if (!t.isEmpty())
                pg.em(c.l, c.c, t, comp17);
    }
};

QString corte(int i)
{
    return QStringLiteral("CORTE %1").arg(i, 2, 10, QLatin1Char('0'));
}

struct Itens {
    int descricao, peso, quantidade, natureza;
};
const Itens kItens{8, 80, 103, 122};
const Itens kItensPraxedo{8, 85, 106, 130};
const Itens kItensPedrulha{1, 68, 86, 108};

void itensEm(PaginaEsperada& pg, int linha, int primeiro, int ultimo, const Itens& c = kItens)
{
    for (int i = primeiro; i <= ultimo; ++i, ++linha) {
        pg.em(linha, c.descricao, corte(i), comp17);
        pg.em(linha, c.peso, QStringLiteral("         10,000"), comp17);
        pg.em(linha, c.quantidade, QStringLiteral("      1,00"), comp17);
        pg.em(linha, c.natureza, QStringLiteral("CAIXAS"), comp17);
    }
}

void xEm(PaginaEsperada& pg, int de, int ate, int coluna = 8, int largura = 120)
{
    for (int l = de; l <= ate; ++l)
        pg.em(l, coluna, QString(largura, u'x'), comp17);
}

// `n` characters of words: "OBS 0001 OBS 0002 ..." cut to n.
QString textoDe(int n)
{
    QString t;
    for (int i = 1; t.size() < n; ++i)
        t += QStringLiteral("OBS %1 ").arg(i, 4, 10, QLatin1Char('0'));
    return t.left(n - 1) + u'Z';
}

class GuiaGrandeTeste : public CertificadoJanela {
protected:
    void confereTrabalho(const std::vector<PaginaEsperada>& paginas)
    {
        const textprint::Job& job = trabalho();
        ASSERT_EQ(job.pages.size(), paginas.size());
        for (size_t i = 0; i < paginas.size(); ++i) {
            SCOPED_TRACE("page " + std::to_string(i + 1));
            confere(job.pages[i], paginas[i]);
        }
    }
    void imprimeBem(void (*layout)(void*))
    {
        EXPECT_FALSE(imprime(layout));
        EXPECT_EQ(erro, QString());
    }
};

// Without an observation every item row below the last item is crossed out; the
// inedible order prints on its 17-row form, the edible one on its 18-row form.
TEST_F(GuiaGrandeTeste, MonteivaSemObservacaoUltimaPaginaRiscada)
{
    struct Caso {
        int pedido, produto, itens;
        const Posicoes& bloco;
        int ultimaLinha;
    };
    for (const Caso& caso : {Caso{501, 2, 3, kInedivel, 33}, Caso{500, 1, 3, kComestivel, 34}}) {
        SCOPED_TRACE(caso.pedido);
        db->Execute(QStringLiteral("DELETE FROM talvo.certificado_itens_teste"));
        captura.deliveries.clear();
        cortes(caso.itens, caso.pedido, caso.produto);
        imprimeBem(&ImprimeGuiaTransitoMonteiva);
        PaginaEsperada pg(51);
        itensEm(pg, 17, 1, 3);
        xEm(pg, 20, caso.ultimaLinha);
        Bloco(3).em(pg, caso.bloco);
        confereTrabalho({pg});
    }
}

// Twenty inedible rows: 17 on the first page, its block with their totals, three on
// the second with the rows under them crossed out.
TEST_F(GuiaGrandeTeste, MonteivaInedivelDuasPaginasSemObservacao)
{
    cortes(20, 501, 2);
    imprimeBem(&ImprimeGuiaTransitoMonteiva);
    PaginaEsperada p1(51), p2(51);
    itensEm(p1, 17, 1, 17);
    Bloco(17).em(p1, kInedivel);
    itensEm(p2, 17, 18, 20);
    xEm(p2, 20, 33);
    Bloco(3).em(p2, kInedivel);
    confereTrabalho({p1, p2});
}

// A 100-character observation reserves the last item row: 16 rows take the first page
// with the observation in place; 33 put it there and again on a page of its own after
// the full second page, whose block shows zero totals.
TEST_F(GuiaGrandeTeste, MonteivaObservacaoDeUmaLinha)
{
    const QString obs = textoDe(100);
    janela.campos[QStringLiteral("Memo1")] = QStringLiteral("  ") + obs + QStringLiteral("\r\n");
    {
        cortes(16, 501, 2);
        imprimeBem(&ImprimeGuiaTransitoMonteiva);
        PaginaEsperada pg(51);
        itensEm(pg, 17, 1, 16);
        pg.em(33, 8, obs, comp17);
        Bloco(16).em(pg, kInedivel);
        confereTrabalho({pg});
    }
    db->Execute(QStringLiteral("DELETE FROM talvo.certificado_itens_teste"));
    captura.deliveries.clear();
    cortes(33, 501, 2);
    imprimeBem(&ImprimeGuiaTransitoMonteiva);
    PaginaEsperada p1(51), p2(51), p3(51);
    itensEm(p1, 17, 1, 16);
    p1.em(33, 8, obs, comp17);
    Bloco(16).em(p1, kInedivel);
    itensEm(p2, 17, 17, 33);
    Bloco(17).em(p2, kInedivel);
    xEm(p3, 17, 32);
    p3.em(33, 8, obs, comp17);
    Bloco(0).em(p3, kInedivel);
    confereTrabalho({p1, p2, p3});
}

// One character and more than eight lines reserve nothing: the text follows the last
// item; 1,000 characters after ten items run on to a new page, below a crossed-out row.
TEST_F(GuiaGrandeTeste, MonteivaObservacaoSemLinhasReservadas)
{
    {
        janela.campos[QStringLiteral("Memo1")] = QStringLiteral("A");
        cortes(3, 501, 2);
        imprimeBem(&ImprimeGuiaTransitoMonteiva);
        PaginaEsperada pg(51);
        itensEm(pg, 17, 1, 3);
        pg.em(20, 8, QStringLiteral("A"), comp17);
        Bloco(3).em(pg, kInedivel);
        confereTrabalho({pg});
    }
    db->Execute(QStringLiteral("DELETE FROM talvo.certificado_itens_teste"));
    captura.deliveries.clear();
    const QString obs = textoDe(1000);
    janela.campos[QStringLiteral("Memo1")] = obs;
    cortes(10, 501, 2);
    imprimeBem(&ImprimeGuiaTransitoMonteiva);
    PaginaEsperada p1(51), p2(51);
    itensEm(p1, 17, 1, 10);
    for (int i = 0; i < 7; ++i)
        p1.em(27 + i, 8, obs.mid(120 * i, 120).trimmed(), comp17);
    Bloco(10).em(p1, kInedivel);
    xEm(p2, 17, 17);
    p2.em(18, 8, obs.mid(840, 120).trimmed(), comp17);
    p2.em(19, 8, obs.mid(960).trimmed(), comp17);
    Bloco(0).em(p2, kInedivel);
    confereTrabalho({p1, p2});
}

// The first row has no observation, the last one has: it is printed under the last item
// and the guide ends.
TEST_F(GuiaGrandeTeste, ObservacaoSoNaUltimaLinhaImpressaETerminada)
{
    cortes(2, 501, 2);
    Linha l;
    l.pedido = 501;
    l.produto = 2;
    l.descricao = corte(3);
    l.observacao = QStringLiteral("NOTA DA ULTIMA LINHA");
    linha(l);
    imprimeBem(&ImprimeGuiaTransitoMonteiva);
    PaginaEsperada pg(51);
    itensEm(pg, 17, 1, 3);
    pg.em(20, 8, QStringLiteral("NOTA DA ULTIMA LINHA"), comp17);
    Bloco(3).em(pg, kInedivel);
    confereTrabalho({pg});
}

// Praxedo: the vehicle's plate, at column 37 in the inedible page-break block and at 34
// in the last block.
TEST_F(GuiaGrandeTeste, PraxedoBlocoDaQuebra)
{
    cortes(13, 501, 2);
    imprimeBem(&ImprimeGuiaTransitoMonteivaPraxedo);
    PaginaEsperada p1(51), p2(51);
    itensEm(p1, 17, 1, 12, kItensPraxedo);
    Bloco b1(12);
    b1.placas = QStringLiteral("ROD: ABC1234");
    Posicoes quebra = kPraxedo;
    quebra.placas.c = 37;
    b1.em(p1, quebra);
    itensEm(p2, 17, 13, 13, kItensPraxedo);
    xEm(p2, 18, 28);
    Bloco b2(1);
    b2.placas = b1.placas;
    b2.em(p2, kPraxedo);
    confereTrabalho({p1, p2});
}

// MonteivaLavrin, edible, 35 rows with a one-line observation and the company printing
// its data: the break block on row 50, the continuation block's date on row 51, the
// final block's year at 148; its batches stamped through the numbered statements.
TEST_F(GuiaGrandeTeste, MonteivaLavrinContinuacaoEAnoFinal)
{
    db->Execute(QStringLiteral("UPDATE talvo_ven.parametros SET imprime_dados_certificado = 1"));
    const QString obs = textoDe(100);
    janela.campos[QStringLiteral("Memo1")] = obs;
    cortes(35, 500, 1);
    imprimeBem(&ImprimeGuiaTransitoMonteivaLavrin);
    PaginaEsperada p1(51), p2(51), p3(51);
    itensEm(p1, 16, 1, 17);
    p1.em(33, 8, obs, comp17);
    Bloco(17).em(p1, kLavrin);
    itensEm(p2, 16, 18, 35);
    Posicoes continuacao = kLavrin;
    continuacao.cidade.l = continuacao.dia.l = continuacao.mes.l = continuacao.ano.l = 51;
    Bloco(18).em(p2, continuacao);
    xEm(p3, 16, 32);
    p3.em(33, 8, obs, comp17);
    Posicoes fim = kLavrin;
    fim.ano.c = 148;
    Bloco(0).em(p3, fim);
    confereTrabalho({p1, p2, p3});
    EXPECT_EQ(carimbos(), (QStringList{"C/777", "C/777", "-", "-", "-"}));
}

// Pedrulha writes its page, prints 131-character lines from column 1 and dates the
// guide with the invoice's issue date.
TEST_F(GuiaGrandeTeste, PedrulhaGeometriaLinhasDe131EDataDeEmissao)
{
    db->Execute(QStringLiteral("UPDATE talvo_ven.parametros SET imprime_dados_certificado = 1"));
    const QString obs = textoDe(140);
    janela.campos[QStringLiteral("Memo1")] = obs;
    cortes(3, 500, 1);
    imprimeBem(&ImprimeGuiaTransitoPedrulha);
    EXPECT_EQ(rd1.TamanhoQteLPP, textprint::Oito);
    EXPECT_EQ(rd1.TamanhoQteLinhas, 48);
    EXPECT_EQ(rd1.TamanhoQteColunas, 136);
    EXPECT_EQ(rd1.FonteTamanhoPadrao, textprint::S17cpp);
    PaginaEsperada pg(49);
    itensEm(pg, 17, 1, 3, kItensPedrulha);
    xEm(pg, 20, 28, 1, 131);
    pg.em(29, 1, obs.left(131).trimmed(), comp17);
    pg.em(30, 1, obs.mid(131), comp17);
    Bloco b(3);
    b.dia = QStringLiteral("10");
    b.mes = QStringLiteral("Março");
    b.ano = QStringLiteral("2025");
    b.em(pg, kPedrulha);
    confereTrabalho({pg});
}

// No product to print, from an empty list or an order without invoiced goods: the
// message, the silent abort, nothing printed, nothing stamped.
TEST_F(GuiaGrandeTeste, SemProdutosNadaImpressoNemCarimbado)
{
    for (int pedido : {0, 502}) {
        SCOPED_TRACE(pedido);
        db->Execute(QStringLiteral("DELETE FROM talvo.certificado_itens_teste"));
        if (pedido)
            cortes(2, pedido, 1);
        ui::testing::ScriptedAnswerer r;
        r.answerMessage(ui::mrOk);
        EXPECT_TRUE(imprime(&ImprimeGuiaTransitoPedrulha));
        ASSERT_EQ(r.messages().size(), 1u);
        EXPECT_EQ(r.messages()[0].text, QStringLiteral("Não há produtos para imprimir!"));
        EXPECT_TRUE(nadaImpresso());
        EXPECT_EQ(carimbos(), (QStringList{"-", "-", "-", "-", "-"}));
    }
}

// Only the first row's order and product are stamped: the order's other product, a
// batch of another SIF and other orders keep theirs; a run that fails afterwards
// leaves nothing stamped.
TEST_F(GuiaGrandeTeste, CarimboDoPrimeiroPedidoEProduto)
{
    db->Execute(QStringLiteral("INSERT INTO talvo_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, "
                               "sequencial_produto) VALUES (5003, 500, 3)"));
    lote(6, 5003, 3, 1234);
    db->Execute(QStringLiteral("UPDATE talvo_ven.item_pedido_lote SET sequencial_pedido = 500 WHERE id_item_pedido_lote = 6"));
    cortes(1, 500, 1);
    cortes(1, 500, 3);
    cortes(1, 504, 1);
    janela.campos[QStringLiteral("VuvoduRadioGroup1")] = 0;
    imprimeBem(&ImprimeGuiaTransitoMonteiva);
    EXPECT_EQ(carimbos(), (QStringList{"G/777", "G/777", "-", "-", "-", "-"}));

    db->Execute(QStringLiteral("UPDATE talvo_pcp.lote_entrada SET tipo_documento = NULL, numero_documento = NULL"));
    captura.deliveries.clear();
    janela.aoLer = [&](const QString& nome) {
        if (nome == QLatin1String("edSerie"))
            throw std::runtime_error("janela fechada");
    };
    EXPECT_FALSE(imprime(&ImprimeGuiaTransitoMonteiva));
    EXPECT_EQ(erro, QStringLiteral("janela fechada"));
    EXPECT_FALSE(db->InTransaction());
    EXPECT_EQ(carimbos(), (QStringList{"-", "-", "-", "-", "-", "-"}));
}

TEST_F(GuiaGrandeTeste, OutraJanelaRecusadaSemImprimirNemCarimbar)
{
    cortes(1);
    janela.nome = QStringLiteral("F_CertificadoInspecaoAvulsa");
    EXPECT_FALSE(imprime(&ImprimeGuiaTransitoPedrulha));
    EXPECT_EQ(erro, QStringLiteral("Esta impressão é feita a partir de F_CertificadoInspecao, não de F_CertificadoInspecaoAvulsa."));
    EXPECT_TRUE(nadaImpresso());
    EXPECT_EQ(rd1.TamanhoQteLinhas, 66);
    EXPECT_EQ(carimbos(), (QStringList{"-", "-", "-", "-", "-"}));
}

} // namespace
} // namespace talvo::test
