// Whole pages of the stand-alone, return, trade-bill and bank-slip families as the host's
// print command writes them over demo rows, each worked from the form's cell table.

#include "database/demo/Demo.h"
#include "database/packages/Packages.h"
#include "platform/oracle/Engine.h"
#include "platform/plsql/Block.h"
#include "tests/support/PaginaEsperada.h"
#include "tests/support/TestPaths.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QMap>
#include <QProcess>

#include <gtest/gtest.h>

#include <vector>

namespace talvo::test {
namespace {

// The data folder of the name, the same on every call.
QString pastaDeDados(const QString& nome)
{
    static QMap<QString, QString> pastas;
    if (!pastas.contains(nome))
        pastas.insert(nome, QString::fromStdString(tempDir()) + u'/' + nome);
    return pastas.value(nome);
}

// The host's print with `argumentos` into `arquivo` of a data folder of its own; the bytes written.
QByteArray imprime(const QStringList& argumentos, const QString& pasta, const QString& arquivo)
{
    const QString dados = pastaDeDados(pasta);
    QProcess p;
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(QString::fromStdString(buildDir() + "/bin/talvo-host"),
            argumentos
                + QStringList{"--out", dados + u'/' + arquivo, "--data", dados, "--plugins",
                              QString::fromStdString(buildDir() + "/plugins")});
    if (!p.waitForFinished(180000) || p.exitCode() != 0) {
        ADD_FAILURE() << p.readAll().toStdString();
        return {};
    }
    QFile f(dados + u'/' + arquivo);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Bermuno's text-file bills of the dealer's note 1660 (load 34), billed without titles:
// one bill per instalment of its 30/60 condition, each for the note's whole value, due
// 30 and 60 days after 17/03/2025, to the customer's main address; each line ended by
// CR LF, the file closed by ESC DC2.
TEST(HostPrintPaginas, BermunoBillsOfANoteWithoutTitles)
{
    const QByteArray impresso =
        imprime({"print", "ex_impressao_duplicata_bermuno", "--load", "34", "--note", "660"}, "bermuno", "dup.prn");
    const auto b = [](int n) { return QByteArray(n, ' '); };
    QByteArray esperado;
    for (const char* vencimento : {"16/04/2025", "16/05/2025"}) {
        QList<QByteArray> l(36);
        l[0] = "\x1b\x0f";
        l[6] = b(98) + "17/03/2025";
        l[10] = b(35) + "001660" + b(17) + "18.450,00" + b(17) + "1660" + b(13) + vencimento;
        l[15] = b(39) + "SUPERMERCADO BOM PRECO LTDA";
        l[16] = b(39) + QByteArray("AVENIDA PAULISTA 1500").leftJustified(66) + b(10) + "BELA VISTA";
        l[17] = b(39) + QByteArray("SAO PAULO").leftJustified(62) + b(3) + "SP" + b(8) + "01310-100";
        l[18] = b(39) + "SAO PAULO - SP";
        l[19] = b(39) + "45.678.912/0001-55" + b(44) + "110042490114";
        l[21] = b(39) + "DEZOITO MIL QUATROCENTOS E CINQUENTA REAIS";
        l[22] = b(39);
        l[23] = b(39);
        for (const QByteArray& linha : l)
            esperado += linha + "\r\n";
    }
    esperado += "\x1b\x12\r\n";
    EXPECT_EQ(impresso.toStdString(), esperado.toStdString());
}

// A text file of pages: each page's lines without trailing blanks, each ended, the pages
// parted by a form feed on a line of its own.
QByteArray arquivoDePaginas(const std::vector<PaginaEsperada>& paginas)
{
    QByteArray texto;
    for (size_t i = 0; i < paginas.size(); ++i) {
        if (i > 0)
            texto += "\f\n";
        for (const QString& linha : paginas[i].l)
            texto += semBrancosFinais(linha).toUtf8() + '\n';
    }
    return texto;
}

// The Ormelo slip page of invoice 1001's title 100102 (its first title 100101 is settled
// and gets none), numbered from 500: the customer's city (of its postal code, the main
// address's as it has no billing one) alone and after the postal code, the daily late
// charge at `rate` on 27.221,00, the two fixed instructions.
PaginaEsperada slipOrmelo(const char* mora)
{
    PaginaEsperada p(24);
    p.em(2, 2, "SAO PAULO").em(2, 62, "05/05/2025");
    p.em(6, 2, "10/03/2025").em(6, 14, "100102").em(6, 30, "DUPL.").em(6, 39, "N");
    p.ate(7, 71, "27.221,00");
    p.em(9, 36, mora);
    p.em(11, 2, "PROTESTAR APOS 03 DIAS DO VENCIMENTO").em(12, 2, "NAO EFETUAR DEPOSITOS");
    p.em(16, 9, "SUPERMERCADO BOM PRECO LTDA, 45.678.912/0001-55");
    p.em(17, 9, "AVENIDA PAULISTA 1500 - BELA VISTA");
    p.em(18, 9, "01310-100 - SAO PAULO");
    return p;
}

// The day's interest the settlement charges: 0,0333 % a day of 27.221,00 = 9,0646.
TEST(HostPrintPaginas, OrmeloSlipOfAnInvoicesOpenTitle)
{
    const QByteArray impresso = imprime({"print", "ex_impressao_boleto_ormelo", "--load", "1", "--note", "1", "--number", "500",
                                         "--answer", "ok"},
                                        "boleto_ormelo", "boletos.txt");
    EXPECT_EQ(impresso.toStdString(), arquivoDePaginas({slipOrmelo("R$ 9,06")}).toStdString());
}

// Dunavel's return form of the demo's pending return 8101 (entry note 8101) on its 66-line
// page, with no rural property: the customer's own address, the tax number of its entity
// shaped again from its digits (the demo bills by METODO_C), its three items of two
// returned invoices in product order (weight times price for the product sold by the
// kilogram, quantity times price for the box), the promotional discount of the first
// invoice after them, the entry note's tax rows and carrier, the returned quantity summed.
TEST(HostPrintPaginas, DunavelReturnOfTwoInvoices)
{
    const QByteArray impresso = imprime({"print", "ex_ImpressaoNotaDevolucaoDunavel", "--return", "8101"}, "devolucao_dunavel",
                                        "devolucao.txt");
    PaginaEsperada p(66);
    p.em(4, 96, "XX").em(4, 128, "008101");
    p.em(9, 1, "DEVOLUCAO DE VENDA DE MERCADORIA ADQUIRI").em(9, 52, "1202");
    p.em(12, 1, "1 - SUPERMERCADO BOM PRECO LTDA").em(12, 96, "45.678.912/0001-55").em(12, 138, "15/12/2026");
    p.em(14, 1, "AVENIDA PAULISTA 1500").em(14, 83, "BELA VISTA").em(14, 111, "01310-100").em(14, 138, "15/12/2026");
    p.em(16, 1, "SAO PAULO").em(16, 68, "(11) 3288-1000").em(16, 89, "SP").em(16, 96, "110042490114");
    const struct {
        const char *codigo, *descricao, *classificacao, *unidade, *peso, *unitario, *total;
    } itens[] = {{"8101", "ALCATRA BOVINA RESFRIADA", "A", "KG", "20,000", "42,00", "840,00"},
                 {"8102", "LINGUICA TOSCANA CX 5KG", "B", "CX", "10,000", "55,00", "110,00"},
                 {"8102", "LINGUICA TOSCANA CX 5KG", "B", "CX", "5,000", "55,00", "55,00"}};
    int l = 22;
    for (const auto& i : itens) {
        p.ate(l, 5, i.codigo).em(l, 9, i.descricao).em(l, 76, i.classificacao).em(l, 84, "000").em(l, 93, i.unidade);
        p.ate(l, 103, i.peso).ate(l, 117, i.unitario).ate(l, 136, i.total).em(l, 145, "12,0");
        ++l;
    }
    p.em(25, 11, "DESCONTO PROMOCIONAL.....:  3.00%").ate(25, 144, "12,60");
    p.em(41, 19, "1.060,00").em(41, 50, "127,20").em(41, 85, "0,00").em(41, 115, "0,00").em(41, 140, "1.060,00");
    p.em(43, 19, "0,00").em(43, 54, "0,00").em(43, 85, "0,00").em(43, 115, "0,00").em(43, 140, "1.060,00");
    p.em(46, 2, "TRANSPORTES RODOBOI LTDA").em(46, 73, "1").em(46, 105, "65.498.732/0001-07");
    p.em(48, 2, "RUA DA LOGISTICA, 77").em(48, 70, "CAMPO GRANDE").em(48, 97, "MS").em(48, 105, "283112233");
    p.em(50, 11, "23").em(50, 20, "CAIXAS").ate(50, 113, "35,500").ate(50, 146, "35,000");
    EXPECT_EQ(impresso.toStdString(), arquivoDePaginas({p}).toStdString());
}

// The demo database of the data folder `pasta`, made here, with `sql` run on it before
// the host opens it.
void preparaDemo(const QString& pasta, const QStringList& sql)
{
    const QString dados = pastaDeDados(pasta);
    QDir(dados).removeRecursively();
    QDir().mkpath(dados);
    const QString arquivo = dados + QStringLiteral("/talvo.db");
    ASSERT_TRUE(database::ensureDemoDatabase(arquivo.toStdString()));
    oracle::Options o;
    o.path = arquivo.toStdString();
    auto conexao = oracle::Connection::open(o);
    for (const QString& linha : sql)
        EXPECT_EQ(conexao->execute(linha.toStdString()), 1) << linha.toStdString();
}

// Dunavel's stand-alone form of the demo's note 1171 (two items, two titles) on its 66-line
// page. The fixture gives its second item the demo's product 1002, classified under
// code A (key 1), while the first item names no product of the register: the code shows
// on the second item only, never the key. Weights and totals as stored, the titles on
// row 18 as they stand before the print renumbers them.
TEST(HostPrintPaginas, DunavelStandaloneNoteWithAClassifiedItem)
{
    preparaDemo("avulsa_dunavel",
                {"UPDATE talvo_mat.item_nota_servico SET codigo_produto = '1002' WHERE sequencial_item_nota_servico = 60002"});
    if (::testing::Test::HasFatalFailure())
        return;
    const QByteArray impresso =
        imprime({"print", "ex_ImpressaoNotaAvulsaDunavel", "--note", "131", "--answer", "ok"}, "avulsa_dunavel", "avulsa.txt");
    const QDate hoje = QDate::currentDate();
    const auto data = [&hoje](int dias) { return hoje.addDays(dias).toString(QStringLiteral("dd/MM/yyyy")); };
    PaginaEsperada p(66);
    p.em(4, 96, "XX").em(4, 128, "001171");
    p.em(9, 1, "VENDA DE PRODUCAO DO ESTABELECIMENTO").em(9, 52, "5.101");
    p.em(12, 1, "1 - SUPERMERCADO BOM PRECO LTDA").em(12, 96, "45.678.912/0001-55").em(12, 138, data(-42));
    p.em(14, 1, "AVENIDA PAULISTA 1500").em(14, 83, "BELA VISTA").em(14, 111, "01310-100").em(14, 138, data(-42));
    p.em(16, 1, "SAO PAULO").em(16, 68, "(11) 3288-1000").em(16, 89, "SP").em(16, 96, "110042490114");
    const QString titulo1 = QStringLiteral("1171-1  ") + data(30) + QStringLiteral("  1.075,00");
    p.em(18, 1, titulo1).em(18, 1 + int(titulo1.size()) + 10, QStringLiteral("1171-2  ") + data(60) + QStringLiteral("  1.075,00"));
    // a code longer than the cell comes back whole
    p.em(22, 1, "900101").em(22, 9, "SEBO BOVINO INDUSTRIAL").em(22, 84, "000").em(22, 93, "KG").em(22, 97, "1000,00");
    p.ate(22, 117, "1,2500").ate(22, 136, "1.250,00").em(22, 145, "12,0");
    p.ate(23, 5, "1002").em(23, 9, "COURO BOVINO SALGADO").em(23, 76, "A").em(23, 84, "000").em(23, 93, "KG");
    p.ate(23, 102, "600,00").ate(23, 117, "1,5000").ate(23, 136, "900,00").em(23, 145, "12,0");
    p.em(41, 19, "0,00").em(41, 50, "0,00").em(41, 85, "0,00").em(41, 115, "0,00").em(41, 140, "2.150,00");
    p.em(43, 19, "0,00").em(43, 50, "0,00").em(43, 85, "0,00").em(43, 115, "0,00").em(43, 140, "2.150,00");
    p.em(46, 2, "TRANSPORTES RODOBOI LTDA").em(46, 73, "1").em(46, 79, "RBO1A23").em(46, 105, "65.498.732/0001-07");
    p.em(48, 2, "RUA DA LOGISTICA, 77").em(48, 70, "CAMPO GRANDE").em(48, 97, "MS").em(48, 105, "283112233");
    p.em(50, 11, "2").em(50, 20, "CAIXA").em(50, 105, "1602,000").em(50, 138, "1600,000");
    EXPECT_EQ(impresso.toStdString(), arquivoDePaginas({p}).toStdString());
}

// The slip states the day's interest the settlement charges on the title: a daily rate
// the customer was given after the title was made (0,05 %, which would be 13,61) does not
// change it.
TEST(HostPrintPaginas, OrmeloSlipStatesTheInterestTheSettlementCharges)
{
    preparaDemo("boleto_ormelo_mora",
                {"UPDATE talvo_fin.cliente SET utiliza_mora_diaria = 1, percentual_mora_diaria = 0.05 WHERE codigo_cliente = 1"});
    if (::testing::Test::HasFatalFailure())
        return;
    const QByteArray impresso = imprime({"print", "ex_impressao_boleto_ormelo", "--load", "1", "--note", "1", "--number", "500",
                                         "--answer", "ok"},
                                        "boleto_ormelo_mora", "boletos.txt");
    EXPECT_EQ(impresso.toStdString(), arquivoDePaginas({slipOrmelo("R$ 9,06")}).toStdString());
}

} // namespace
} // namespace talvo::test
