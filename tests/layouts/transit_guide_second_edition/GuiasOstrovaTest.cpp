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

const QString kMeses[] = {QStringLiteral("Janeiro"), QStringLiteral("Fevereiro"), QStringLiteral("Março"),
                          QStringLiteral("Abril"),   QStringLiteral("Maio"),      QStringLiteral("Junho"),
                          QStringLiteral("Julho"),   QStringLiteral("Agosto"),    QStringLiteral("Setembro"),
                          QStringLiteral("Outubro"), QStringLiteral("Novembro"),  QStringLiteral("Dezembro")};

QString dia()
{
    return QStringLiteral("%1").arg(QDate::currentDate().day(), 2, 10, QLatin1Char('0'));
}
QString mes()
{
    return kMeses[QDate::currentDate().month() - 1];
}
QString peso15(int kg)
{
    return (kg >= 1000 ? QStringLiteral("%1.%2,000").arg(kg / 1000).arg(kg % 1000, 3, 10, QLatin1Char('0'))
                       : QStringLiteral("%1,000").arg(kg))
        .rightJustified(15, u' ');
}
QString qtd(int n, int largura = 9)
{
    return QStringLiteral("%1,00").arg(n).rightJustified(largura, u' ');
}

// ---- Stand-alone -------------------------------------------------------------------

class GuiaAvulsaTeste : public CertificadoJanela {
protected:
    void SetUp() override
    {
        CertificadoJanela::SetUp();
        db->Execute(QStringLiteral("CREATE TABLE talvo.avulsa_itens_teste (ordem NUMBER(4), descricao VARCHAR2(100), "
                                   "peso NUMBER(15,3), volume NUMBER(15,3), natureza VARCHAR2(30))"));
        avulsa.SetDatabase(db.get());
        avulsa.SQL().setLines({QStringLiteral("SELECT descricao, peso, volume, natureza FROM talvo.avulsa_itens_teste ORDER BY ordem")});
        empresaAvulsa.SetDatabase(db.get());
        empresaAvulsa.SQL().setLines({QStringLiteral("SELECT 'CAMPO GRANDE - MS' DESCRICAO_CIDADE FROM talvo.dual")});
        janela.nome = QStringLiteral("F_CertificadoInspecaoAvulsa");
        janela.consultas = {{QStringLiteral("Q_Certificado_Avulsa"), &avulsa}, {QStringLiteral("Q_Empresa"), &empresaAvulsa}};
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
        for (int i = de, l = 12; i <= ate; ++i, ++l) {
            pg.em(l, 5, QStringLiteral("PRODUTO %1").arg(i, 2, 10, QLatin1Char('0')), comp17);
            pg.em(l, 76, peso15(20), comp17).em(l, 96, qtd(2), comp17).em(l, 115, QStringLiteral("CAIXA"), comp17);
        }
    }
    static void rodape(PaginaEsperada& pg, int n)
    {
        pg.em(27, 18, QStringLiteral("5540"), comp17).em(27, 58, QStringLiteral("1"), comp17);
        pg.em(27, 76, peso15(20 * n), comp17).em(27, 96, qtd(2 * n), comp17).em(27, 122, QStringLiteral("0 GRAUS"), comp17);
        pg.em(29, 28, QStringLiteral("DOURADOS - MS"), comp17).em(29, 84, QStringLiteral("FRIGORIFICO OSTROVA LTDA"), comp17);
        pg.em(31, 28, QStringLiteral("CARIMBO OFICIAL"), comp17).em(31, 84, QStringLiteral("MERCADO CENTRAL LTDA"), comp17);
        pg.em(32, 35, QStringLiteral("SIF 4321"), comp17).em(32, 86, QStringLiteral("TRANSPORTES OSTROVA"), comp17);
        pg.em(34, 33, QStringLiteral("PLACA: ABC1234"), comp17).em(34, 84, QStringLiteral("SAO PAULO - SP"), comp17);
        pg.em(35, 35, QStringLiteral("00:00:00"), comp17).em(35, 84, QStringLiteral("778899 / SIF 4321"), comp17);
        pg.em(37, 74, QStringLiteral("03"), comp17);
        pg.em(39, 72, QStringLiteral("CAMPO GRANDE - MS"), comp17);
        pg.em(39, 98, dia(), normal).em(39, 110, mes(), normal).em(39, 128, QString::number(QDate::currentDate().year()), normal);
    }
    static void xis(PaginaEsperada& pg, int de, int ate)
    {
        for (int l = de; l <= ate; ++l)
            pg.em(l, 5, QString(126, u'X'), comp17);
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

    // The window opens its typed products and its company before the call.
    bool roda()
    {
        avulsa.Close();
        avulsa.Open();
        empresaAvulsa.Close();
        empresaAvulsa.Open();
        return imprime(&ImprimeGuiaTransitoAvulsoOstrova);
    }

    db::Query avulsa, empresaAvulsa;
};

TEST_F(GuiaAvulsaTeste, QuinzeProdutosSemMemoUmaPagina)
{
    produtos(15);
    EXPECT_FALSE(roda());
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
    janela.campos[QStringLiteral("Memo1")] = QStringLiteral("MANTER RESFRIADO\n");
    EXPECT_FALSE(roda());
    PaginaEsperada p1(39), p2(39);
    linhas(p1, 1, 15);
    rodape(p1, 15);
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
    const QString memo = QStringLiteral("TRANSPORTE ") + QString(189, u'T');
    janela.campos[QStringLiteral("Memo1")] = memo;
    EXPECT_FALSE(roda());
    const QString obs = QStringLiteral("OBS:") + memo;
    PaginaEsperada p1(39), p2(39);
    linhas(p1, 1, 12);
    p1.em(24, 5, QString(74, u'*'), normal);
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
    janela.nome = QStringLiteral("F_CertificadoInspecao");
    EXPECT_FALSE(roda());
    EXPECT_EQ(erro, QStringLiteral("Esta impressão é feita a partir de F_CertificadoInspecaoAvulsa, não de F_CertificadoInspecao."));
    EXPECT_TRUE(nadaImpresso());
}

} // namespace
} // namespace talvo::test
