// Whole pages of the stand-alone, return, trade-bill and bank-slip families as the host's
// print command writes them over demo rows, each worked from the form's cell table.

#include "tests/support/PaginaEsperada.h"
#include "tests/support/TestPaths.h"

#include <QFile>
#include <QProcess>

#include <gtest/gtest.h>

#include <vector>

namespace talvo::test {
namespace {

// The host's print with `argumentos` into `arquivo` of a data folder of its own; the bytes written.
QByteArray imprime(const QStringList& argumentos, const QString& pasta, const QString& arquivo)
{
    const QString dados = QString::fromStdString(tempDir()) + u'/' + pasta;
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

// Ormelo's slips of invoice 1001's two titles on the slip window's 24-line page, numbered
// from 500: the customer's city (of its postal code, the main address's as it has no
// billing one) alone and after the postal code, the daily late charge of the collection
// kind's 0,0333 % on 27.221,00, the two fixed instructions.
TEST(HostPrintPaginas, OrmeloSlipsOfAnInvoicesTitles)
{
    const QByteArray impresso = imprime({"print", "ex_impressao_boleto_ormelo", "--load", "1", "--note", "1", "--number", "500",
                                         "--answer", "ok"},
                                        "boleto_ormelo", "boletos.txt");
    std::vector<PaginaEsperada> paginas;
    const struct {
        const char *vencimento, *titulo;
    } titulos[] = {{"07/04/2025", "100101"}, {"05/05/2025", "100102"}};
    for (const auto& t : titulos) {
        PaginaEsperada p(24);
        p.em(2, 2, "SAO PAULO").em(2, 62, t.vencimento);
        p.em(6, 2, "10/03/2025").em(6, 14, t.titulo).em(6, 30, "DUPL.").em(6, 39, "N");
        p.ate(7, 71, "27.221,00");
        p.em(9, 36, "R$ 9,06"); // 27.221,00 x 0,000333 = 9,0646
        p.em(11, 2, "PROTESTAR APOS 03 DIAS DO VENCIMENTO").em(12, 2, "NAO EFETUAR DEPOSITOS");
        p.em(16, 9, "SUPERMERCADO BOM PRECO LTDA, 45.678.912/0001-55");
        p.em(17, 9, "AVENIDA PAULISTA 1500 - BELA VISTA");
        p.em(18, 9, "01310-100 - SAO PAULO");
        paginas.push_back(p);
    }
    EXPECT_EQ(impresso.toStdString(), arquivoDePaginas(paginas).toStdString());
}

} // namespace
} // namespace talvo::test
