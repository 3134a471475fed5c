// Vorlena's transit guide over the invoices of the chosen orders: the guide query it
// leaves on the window's items, the observation chunks at the pages' foot and on the
// last page, the "CORVELINA" sender, compared with golden pages written from the cells.

#include "tests/layouts/certificates2/JanelaTeste.h"
#include "tests/support/PaginaEsperada.h"

#include "frame/U_RotinasBanco.h"
#include "layouts/transit_guide_second_edition/U_Impressao_Guia_Transito_Vorlena.h"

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

QString corte(int i)
{
    return QStringLiteral("CORTE %1").arg(i, 2, 10, QLatin1Char('0'));
}

const QString kAsteriscos(126, u'*');
const QString kXs(126, u'X');

// Item line: description, weight, quantity (padded to 9), packing.
void itemEm(PaginaEsperada& pg, int linha, const QString& descricao, const QString& peso = QStringLiteral("10,000"),
            const QString& quantidade = QStringLiteral("1,00"))
{
    pg.em(linha, 5, descricao, comp17);
    pg.em(linha, 76, peso.rightJustified(15), comp17);
    pg.em(linha, 96, quantidade.rightJustified(9), comp17);
    pg.em(linha, 115, QStringLiteral("CAIXAS"), comp17);
}
void cortesEm(PaginaEsperada& pg, int linha, int de, int ate)
{
    for (int i = de; i <= ate; ++i)
        itemEm(pg, linha++, corte(i));
}
void chunksEm(PaginaEsperada& pg, int linha, const QStringList& chunks)
{
    for (const QString& c : chunks)
        pg.em(linha++, 5, c, comp17);
}
void xsEm(PaginaEsperada& pg, int de, int ate = 26)
{
    for (int l = de; l <= ate; ++l)
        pg.em(l, 5, kXs, comp17);
}

struct Bloco {
    QString peso, quantidade;
    QString notas = QStringLiteral("5600");
    QString remetente = QStringLiteral("FRIGORIFICO SERRA AZUL LTDA");
    QString consignatario = QStringLiteral("MERCADO CENTRAL LTDA");
    QString embarcador = QStringLiteral("FRIGORIFICO SERRA AZUL LTDA");
    QString destino = QStringLiteral("SAO PAULO - SP");
    QString hora = QStringLiteral("14:30:00");
    bool diversos = false; // the several-consignees flag

    Bloco(int itens)
        : peso(QStringLiteral("%1,000").arg(itens * 10).rightJustified(15)),
          quantidade(QStringLiteral("%1,00").arg(itens).rightJustified(9))
    {
    }

    void em(PaginaEsperada& pg) const
    {
        const QDate hoje = QDate::currentDate();
        pg.em(27, 18, notas, comp17).em(27, 58, QStringLiteral("A"), comp17);
        pg.em(27, 76, peso, comp17).em(27, 96, quantidade, comp17).em(27, 122, QStringLiteral("-18 GRAUS"), comp17);
        pg.em(29, 28, QStringLiteral("CAMPO GRANDE - MS"), comp17).em(29, 84, remetente, comp17);
        pg.em(31, 28, QStringLiteral("CARIMBO OFICIAL"), comp17)
            .em(31, 84, diversos ? QStringLiteral("DIVERSOS") : consignatario, comp17);
        pg.em(32, 35, QStringLiteral("S.I.F 1234"), comp17).em(32, 86, embarcador, comp17);
        pg.em(34, 33, QStringLiteral("CAMINHAO BAU PLACA: ABC1234"), comp17);
        if (diversos)
            pg.em(34, 86, QStringLiteral("DIVERSOS"), comp17);
        else
            pg.em(34, 84, destino, comp17);
        pg.em(35, 35, hora, comp17).em(35, 84, QStringLiteral("778899 / S.I.F 1234"), comp17);
        pg.em(37, 74, QStringLiteral("03"), comp17);
        pg.em(39, 72, QStringLiteral("CAMPO GRANDE"), comp17);
        pg.em(39, 98, QStringLiteral("%1").arg(hoje.day(), 2, 10, QLatin1Char('0')), normal);
        pg.em(39, 110, kMeses[hoje.month() - 1], normal).em(39, 128, QString::number(hoje.year()), normal);
    }
};

// `n` characters of words, no blank at either end.
QString textoDe(int n)
{
    QString t;
    for (int i = 1; t.size() < n; ++i)
        t += QStringLiteral("OBS %1 ").arg(i, 4, 10, QLatin1Char('0'));
    return t.left(n - 1) + u'Z';
}

// The observation text cut into its chunks of 126, the last filled with "X".
QStringList chunks(const QString& memo)
{
    QString t = kAsteriscos + QStringLiteral("Obs:") + memo;
    QStringList r;
    for (; !t.isEmpty(); t.remove(0, 126))
        r << t.left(126).leftJustified(126, u'X').trimmed();
    return r;
}

// Load 70 (seal 778899, vehicle 5 "CAMINHAO BAU", plate ABC1234) carries orders 600
// (invoice 5600, customer 1), 601 (invoice 5601, customer 2), 602 (not chosen) and 603
// (chosen, its invoice cancelled). Products 11.. are "CORTE 01".., 10 kg and one box.
class GuiaVorlena : public CertificadoJanela {
protected:
    void SetUp() override
    {
        CertificadoJanela::SetUp();
        for (const char* sql : {
                 "UPDATE talvo_fis.empresa SET razao_social = 'FRIGORIFICO SERRA AZUL LTDA' WHERE codigo_empresa = 1",
                 "INSERT INTO talvo_fis.empresa (codigo_empresa, razao_social, cidade, uf, sif, ativa) "
                 "VALUES (3, 'CORVELINA ALIMENTOS S/A', 'DOURADOS', 'MS', 7777, 1)",
                 "INSERT INTO talvo_fin.cliente (codigo_cliente, razao_social, cidade, uf, endereco, numero) "
                 "VALUES (1, 'MERCADO CENTRAL LTDA', 'SAO PAULO', 'SP', 'RUA A', '10')",
                 "INSERT INTO talvo_fin.cliente (codigo_cliente, razao_social, cidade, uf, endereco, numero) "
                 "VALUES (2, 'ACOUGUE BOM PRECO', 'RIO DE JANEIRO', 'RJ', 'RUA B', '20')",
                 "INSERT INTO talvo_fro.equipamento (codigo_equipamento, descricao) VALUES (5, 'CAMINHAO BAU')",
                 "INSERT INTO talvo_ven.romaneio (sequencial_romaneio, codigo_empresa, numero_lacre, data_saida, "
                 "codigo_veiculo, placa_veiculo) VALUES (70, 1, '778899', TO_DATE('10/03/2025 06:45', 'DD/MM/YYYY HH24:MI'), 5, 'ABC1234')",
             })
            db->Execute(QString::fromUtf8(sql));
        for (int i = 1; i <= 20; ++i)
            db->Execute(QStringLiteral("INSERT INTO talvo_ven.produto (sequencial_produto, codigo_produto, descricao, "
                                       "descricao_certificado, especie_volume, comestivel) VALUES (%1, 'P%2', 'PRODUTO %2', '%3', 'CAIXAS', 1)")
                            .arg(10 + i).arg(i, 2, 10, QLatin1Char('0')).arg(corte(i)));
        pedidoNaCarga(600, 5600, 1, QStringLiteral("I"));
        pedidoNaCarga(601, 5601, 2, QStringLiteral("G"));
        pedidoNaCarga(602, 5602, 1, QStringLiteral("I"));
        pedidoNaCarga(603, 5603, 1, QStringLiteral("C"));
        item(5602, 1);
        item(5603, 1);
        escolhe({600, 603});
        itens.SQL().setLines({QStringLiteral("SELECT * FROM talvo.certificado_itens_teste")});
        rd2.TamanhoQteLinhas = 44;
        rd2.TamanhoQteColunas = 136;
    }

    void escolhe(std::initializer_list<int> pedidos)
    {
        frame::LimpaClausulaIn(0);
        for (int p : pedidos)
            frame::InsereClausulaIn(0, p);
    }

    void pedidoNaCarga(int pedido, int nota, int cliente, const QString& situacao)
    {
        db->Execute(QStringLiteral("INSERT INTO talvo_ven.pedido (sequencial_pedido, codigo_empresa, codigo_cliente, "
                                   "sequencial_romaneio) VALUES (%1, 1, %2, 70)").arg(pedido).arg(cliente));
        db->Execute(QStringLiteral("INSERT INTO talvo_mat.nota_saida (sequencial_nota_saida, nota_saida, codigo_empresa, "
                                   "codigo_cliente, serie, situacao, sequencial_pedido, sequencial_romaneio, data_emissao) "
                                   "VALUES (%1, %1, 1, %2, '1', '%3', %4, 70, TO_DATE('10/03/2025', 'DD/MM/YYYY'))")
                        .arg(nota).arg(cliente).arg(situacao).arg(pedido));
    }

    void item(int nota, int i, double peso = 10, double quantidade = 1)
    {
        static int id = 7000;
        db->Execute(QStringLiteral("INSERT INTO talvo_ven.item_saida_produto (id_item_saida_produto, sequencial_nota_saida, "
                                   "sequencial_produto, peso, quantidade) VALUES (%1, %2, %3, %4, %5)")
                        .arg(++id).arg(nota).arg(10 + i).arg(peso).arg(quantidade));
    }
    void itensDaNota(int nota, int n)
    {
        for (int i = 1; i <= n; ++i)
            item(nota, i);
    }

    void roda()
    {
        itens.Close();
        itens.Open();
        rd2.Abrir();
        plugin::PrintForm* variavel = &janela;
        erro.clear();
        try {
            ImprimeGuiaTransitoVorlena(&variavel);
        } catch (const std::exception& e) {
            erro = QString::fromUtf8(e.what());
        }
        rd2.Fechar();
        EXPECT_EQ(erro, QString());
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
};

// Fifteen products and a two-chunk observation: the chunks at the foot of the first page
// after its thirteenth item; the last page carries them after its two items and "X" rows
// down to its block. The guide query stays on the window's items.
TEST_F(GuiaVorlena, ObservacaoNoPeDeCadaPaginaEPreenchimento)
{
    itensDaNota(5600, 15);
    janela.campos[QStringLiteral("Memo1")] = QStringLiteral("  MANTER RESFRIADO ");
    roda();
    const QStringList obs = chunks(QStringLiteral("MANTER RESFRIADO"));
    ASSERT_EQ(obs.size(), 2);
    PaginaEsperada p1(39), p2(39);
    cortesEm(p1, 12, 1, 13);
    chunksEm(p1, 25, obs);
    Bloco(13).em(p1);
    cortesEm(p2, 12, 14, 15);
    chunksEm(p2, 14, obs);
    xsEm(p2, 16);
    Bloco(2).em(p2);
    confereTrabalho({p1, p2});
    EXPECT_EQ(itens.SQL().lines(), consultaGuiaVorlena());
    EXPECT_EQ(janela.campos.value(QStringLiteral("Memo1")).toString(), QStringLiteral("  MANTER RESFRIADO "));
}

// Asterisks, "Obs:" and memo exactly 252 characters long: the second chunk ends the text
// with no "X".
TEST_F(GuiaVorlena, ObservacaoMultiploExatoDe126)
{
    itensDaNota(5600, 3);
    const QString memo = textoDe(122);
    janela.campos[QStringLiteral("Memo1")] = memo;
    roda();
    PaginaEsperada pg(39);
    cortesEm(pg, 12, 1, 3);
    chunksEm(pg, 15, {kAsteriscos, QStringLiteral("Obs:") + memo});
    xsEm(pg, 17);
    Bloco(3).em(pg);
    confereTrabalho({pg});
}

// Sixteen chunks never fit a page's foot: the last page takes thirteen after its two
// items, and the other three go on a page of their own, "X" rows below them.
TEST_F(GuiaVorlena, DezesseisPedacosContinuamNaPaginaSeguinte)
{
    itensDaNota(5600, 2);
    const QString memo = textoDe(1770);
    janela.campos[QStringLiteral("Memo1")] = memo;
    roda();
    const QStringList obs = chunks(memo);
    ASSERT_EQ(obs.size(), 16);
    PaginaEsperada p1(39), p2(39);
    cortesEm(p1, 12, 1, 2);
    chunksEm(p1, 14, obs.mid(0, 13));
    Bloco(2).em(p1);
    chunksEm(p2, 12, obs.mid(13));
    xsEm(p2, 15);
    Bloco(0).em(p2);
    confereTrabalho({p1, p2});
}

// A sending company named "CORVELINA": company 3 as sender whatever the sender edit
// holds, the fixed shipper; an empty memo closes the items with 74 asterisks.
TEST_F(GuiaVorlena, RemetenteCorvelina)
{
    db->Execute(QStringLiteral("UPDATE talvo_fis.empresa SET razao_social = 'CORVELINA' WHERE codigo_empresa = 1"));
    itensDaNota(5600, 2);
    janela.campos[QStringLiteral("edit_remetente")] = QStringLiteral("REMETENTE DA JANELA");
    roda();
    PaginaEsperada pg(39);
    cortesEm(pg, 12, 1, 2);
    pg.em(14, 5, QString(74, u'*'), normal);
    Bloco b(2);
    b.remetente = QStringLiteral("CORVELINA ALIMENTOS S/A");
    b.embarcador = QStringLiteral("FRIGORIFICO VORLENA LTDA");
    b.em(pg);
    confereTrabalho({pg});
}

// Two orders of two customers: one row per product line, in product order, the invoices
// "5600 a 5601" on every row; a composed product's quantity multiplied and its weight
// shared; the rows of an order not chosen and of a cancelled invoice left out.
TEST_F(GuiaVorlena, DuasNotasComposicaoEExcluidas)
{
    escolhe({600, 601, 603});
    db->Execute(QStringLiteral("INSERT INTO talvo_ven.composicao_certificado (sequencial_produto, descricao, quantidade, percentual) "
                               "VALUES (12, 'MIUDOS COMPOSTOS', 3, 50)"));
    item(5600, 1);
    item(5600, 2, 20, 2);
    item(5601, 3);
    janela.campos[QStringLiteral("DiversosVerificado")] = true;
    janela.campos[QStringLiteral("DiversosConsignatarios")] = false;
    roda();
    PaginaEsperada pg(39);
    itemEm(pg, 12, corte(1));
    itemEm(pg, 13, QStringLiteral("MIUDOS COMPOSTOS"), QStringLiteral("10,000"), QStringLiteral("6,00"));
    itemEm(pg, 14, corte(3));
    pg.em(15, 5, QString(74, u'*'), normal);
    Bloco b(3);
    b.peso = QStringLiteral("30,000").rightJustified(15);
    b.quantidade = QStringLiteral("8,00").rightJustified(9);
    b.notas = QStringLiteral("5600 a 5601");
    b.destino = QStringLiteral("RIO DE JANEIRO - RJ");
    b.em(pg);
    confereTrabalho({pg});
}

// Two consignees with the several-consignees flag set: "DIVERSOS" for the consignee and,
// two columns further on, for the destination; a seal time of midnight still printed.
TEST_F(GuiaVorlena, DiversosEHoraDoLacreZero)
{
    escolhe({600, 601});
    item(5600, 1);
    item(5601, 2);
    janela.campos[QStringLiteral("edit_consignatario")] = QStringLiteral("CONSIGNATARIO DA JANELA");
    janela.campos[QStringLiteral("DiversosVerificado")] = true;
    janela.campos[QStringLiteral("DiversosConsignatarios")] = true;
    janela.campos[QStringLiteral("VuvoduDateTimeEdit3")] = QTime(0, 0);
    roda();
    PaginaEsperada pg(39);
    cortesEm(pg, 12, 1, 2);
    pg.em(14, 5, QString(74, u'*'), normal);
    Bloco b(2);
    b.notas = QStringLiteral("5600 a 5601");
    b.diversos = true;
    b.hora = QStringLiteral("00:00:00");
    b.em(pg);
    confereTrabalho({pg});
}

} // namespace
} // namespace talvo::test
