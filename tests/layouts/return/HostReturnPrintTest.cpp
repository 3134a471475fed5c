// The return forms through the stand-in host: the export list names each as kind B, and
// the print command runs one from the return-notes window over the demo returns.

#include "tests/support/PaginaEsperada.h"
#include "tests/support/TestPaths.h"

#include <QFile>
#include <QProcess>

#include <gtest/gtest.h>

namespace talvo::test {
namespace {

// Runs the built talvo-host program as a child process, the way a user would from a command line,
// and judges it by its exit code, its output and the text file it prints into. Each test picks a
// data folder under the temporary directory and passes it to host, which adds the plugin folder.
// Printed files are cut into pages at the form feed, and cells are then read by row and column.
// The exit code is asserted before a file is opened, so a failed run shows the program's own
// output.
struct Saida {
    int codigo;
    QString texto;
};

Saida host(const QStringList& argumentos, const QString& dados)
{
    QProcess p;
    // Merging the channels puts error messages into texto too, where the tests search for them or
    // show them on failure.
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(QString::fromStdString(buildDir() + "/bin/talvo-host"),
            argumentos + QStringList{"--data", dados, "--plugins", QString::fromStdString(buildDir() + "/plugins")});
    p.waitForFinished(180000);
    return {p.exitCode(), QString::fromUtf8(p.readAll())};
}

TEST(HostReturnPrint, TheExportsListEveryReturnFormAsKindB)
{
    const Saida s = host({"exports"}, QString::fromStdString(tempDir()) + "/exports_devolucao");
    ASSERT_EQ(s.codigo, 0) << s.texto.toStdString();
    // The tab and B after the name matter: without them ex_impressao_nota_devolucao_monteiva would
    // also be found inside the longer monteiva names. A missing form does not end the loop, so one
    // run reports them all.
    for (const char* e : {"ex_impressao_nota_devolucao_zoltara", "ex_ImpressaoNotaDevolucaoZoltaraNovo",
                          "ex_ImpressaoNotaDevolucaoDunavel", "ex_impressao_nota_devolucao_vorlenanorte",
                          "ex_impressao_nota_devolucao_lisbarro", "ex_impressao_nota_devolucao_ferraldo",
                          "ex_impressao_nota_devolucao_monteiva_morvale", "ex_impressao_nota_devolucao_monteiva_cesteno",
                          "ex_impressao_nota_devolucao_monteiva_continuo", "ex_impressao_nota_devolucao_monteiva",
                          "ex_impressao_nota_devolucao_monteiva_praxedo", "ex_impressao_nota_devolucao_monteiva_ruvel",
                          "ex_impressao_nota_devolucao_tremora", "ex_impressao_nota_devolucao_tremoraduo",
                          "ex_impressao_nota_devolucao_brandoa", "ex_ImpressaoNotaDevolucaoPintavo",
                          "ex_impressao_nota_devolucao_ormelo", "ex_impressao_nota_devolucao_salviras",
                          "ex_impressao_nota_devolucao_caldessa", "ex_impressao_nota_devolucao_quebral"})
        EXPECT_TRUE(s.texto.contains(QStringLiteral("patchmod_2\t%1\tB").arg(QLatin1String(e)))) << e;
}

// The demo's pending, printed and cancelled returns at the demo's rural property: three
// pages, the property's address on each.
TEST(HostReturnPrint, ThePrintCommandRunsAReturnFormFromTheReturnNotesWindow)
{
    const QString dados = QString::fromStdString(tempDir()) + "/print_devolucao";
    const QString arquivo = dados + "/dunavel.txt";
    // Without a return the command refuses with exit code 2 and says which option it needs.
    Saida s = host({"print", "ex_ImpressaoNotaDevolucaoDunavel", "--out", arquivo}, dados);
    EXPECT_EQ(s.codigo, 2);
    EXPECT_TRUE(s.texto.contains("a return-invoice print needs --return")) << s.texto.toStdString();

    s = host({"print", "ex_ImpressaoNotaDevolucaoDunavel", "--return", "8101", "--return", "8102", "--return", "8103",
              "--property", "8101", "--out", arquivo},
             dados);
    ASSERT_EQ(s.codigo, 0) << s.texto.toStdString();
    QFile f(arquivo);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QStringList paginas = QString::fromUtf8(f.readAll()).split(QStringLiteral("\f\n"));
    // At least three, not exactly three, since splitting can leave a piece after the last form
    // feed. The assertion also guards the indexing below.
    ASSERT_GE(paginas.size(), 3);
    const char* numeros[] = {"008101", "008102", "008103"};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        const QStringList linhas = paginas[i].split(u'\n');
        // Sixteen rows are enough, as row 16 is the last one compared.
        PaginaEsperada p(16);
        p.em(4, 96, "XX").em(4, 128, numeros[i]);
        p.em(14, 1, "ESTRADA D'AGUA LIMPA KM 12").em(14, 83, "ZONA RURAL").em(14, 111, "18200-000");
        p.em(16, 1, "ITAPETININGA").em(16, 68, "(11) 3288-1000").em(16, 89, "SP").em(16, 96, "4455667788");
        // Rows count from 1 on the form and from 0 in the lists, hence l - 1. These two rows are
        // compared whole, apart from trailing blanks.
        for (int l : {4, 16})
            EXPECT_EQ(semBrancosFinais(linhas.value(l - 1)).toStdString(), semBrancosFinais(p.l[l - 1]).toStdString());
        // Row 14 is compared only over its first 120 columns. The postal code ends in column 119,
        // and the date that the form prints from column 138 is left out.
        EXPECT_TRUE(semBrancosFinais(linhas.value(13)).startsWith(p.l[13].left(120)))
            << linhas.value(13).toStdString();
    }
}

// The demo's long return through the stand-in host: TremoraDuo draws the series-6 number
// past the demo's series-6 entry note 640 and carries 30 rows over three pages; the
// continuous Monteiva entry sends the company-1 returns to the Casteno form.
TEST(HostReturnPrint, TheCarriedAndTheDispatchingFormsRunFromTheHost)
{
    const QString dados = QString::fromStdString(tempDir()) + "/print_devolucao_longa";
    const QString arquivo = dados + "/tremoraduo.txt";
    Saida s = host({"print", "ex_impressao_nota_devolucao_tremoraduo", "--return", "8111", "--answer", "ok", "--out", arquivo},
                   dados);
    ASSERT_EQ(s.codigo, 0) << s.texto.toStdString();
    QFile f(arquivo);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    QStringList paginas = QString::fromUtf8(f.readAll()).split(QStringLiteral("\f\n"));
    ASSERT_GE(paginas.size(), 3);
    const char* folhas[] = {"Folha 01 / 03 - Continua...", "Folha 02 / 03 - Continua...", "Folha 03 / 03"};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        const QStringList linhas = paginas[i].split(u'\n');
        // Row 4, columns 144 to 149. The number is 640 + 1 and must be the same on all three
        // pages, so a return draws one number and not one for each page.
        EXPECT_EQ(linhas.value(3).mid(143, 6), "000641");
        EXPECT_EQ(linhas.value(51).trimmed(), folhas[i]);
    }
    f.close();

    const QString continuo = dados + "/continuo.txt";
    // Reuses the folder of the run above but prints to another file, so the two outputs stay
    // apart.
    s = host({"print", "ex_impressao_nota_devolucao_monteiva_continuo", "--return", "8101", "--out", continuo}, dados);
    ASSERT_EQ(s.codigo, 0) << s.texto.toStdString();
    QFile c(continuo);
    ASSERT_TRUE(c.open(QIODevice::ReadOnly));
    paginas = QString::fromUtf8(c.readAll()).split(QStringLiteral("\f\n"));
    const QStringList linhas = paginas.value(0).split(u'\n');
    // Row 2 is where the form that was dispatched to puts its mark, in column 85, and its number,
    // from column 120.
    EXPECT_EQ(linhas.value(1).mid(84, 2), "XX");
    EXPECT_EQ(linhas.value(1).mid(119, 6), "008101");
}

// The second group's forms print the demo's own returns into a file: Caldessa numbers its
// carried pages, Salviras carries its 20 items, Ormelo prints the long observation,
// Quebral carries its 17 items and prints the lots of the first.
TEST(HostReturnPrint, TheSecondGroupsFormsPrintTheirDemoReturns)
{
    struct Caso {
        const char* exportacao;
        const char* devolucao;
        // Both count from 1, as on the form, and refer to the first page of the file.
        int linha, coluna;
        const char* texto;
    };
    const Caso casos[] = {
        {"ex_impressao_nota_devolucao_caldessa", "8122", 89, 153, "01 / 02"},
        {"ex_impressao_nota_devolucao_salviras", "8124", 39, 28, "A TRANSPORTAR....    990,00"},
        {"ex_impressao_nota_devolucao_ormelo", "8123", 41, 9, "MERCADORIA RECUSADA NO RECEBIMENTO"},
        {"ex_ImpressaoNotaDevolucaoPintavo", "8101", 1, 127, "008101"},
        {"ex_impressao_nota_devolucao_quebral", "8131", 37, 28, "A TRANSPORTAR....    588,00"},
        {"ex_impressao_nota_devolucao_quebral", "8131", 23, 8, "Lotes: LA-0412, LA-0413"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.exportacao);
        // The folder is named after the export, so different forms do not share data. The two
        // Quebral cases do share one, and the second prints a return that the first has already
        // run.
        const QString dados = QString::fromStdString(tempDir()) + "/print_devolucao_" + QLatin1String(c.exportacao);
        const QString arquivo = dados + "/pagina.txt";
        const Saida s = host({"print", c.exportacao, "--return", c.devolucao, "--answer", "ok", "--out", arquivo}, dados);
        ASSERT_EQ(s.codigo, 0) << s.texto.toStdString();
        QFile f(arquivo);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        const QStringList linhas = QString::fromUtf8(f.readAll()).split(QStringLiteral("\f\n")).value(0).split(u'\n');
        // Only as many characters as the expected text has are compared; what follows in the row
        // is ignored. For Caldessa that is 7 characters of row 89 from column 153. A row the page
        // does not have reads as empty, so it fails the comparison instead of breaking the test.
        EXPECT_EQ(linhas.value(c.linha - 1).mid(c.coluna - 1, qsizetype(strlen(c.texto))).toStdString(), c.texto);
    }
}

} // namespace
} // namespace talvo::test
