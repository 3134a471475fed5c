// The outgoing forms through the stand-in host: the export list names each with the
// argument kind the host gives it, and the print command runs one on the demo load's
// notes into a file.

#include "tests/support/TestPaths.h"

#include <QDir>
#include <QFile>
#include <QProcess>

#include <vector>

#include <gtest/gtest.h>

namespace talvo::test {
namespace {

struct Saida {
    int codigo;
    QString texto;
};

Saida host(const QStringList& argumentos, const QString& dados)
{
    QProcess p;
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(QString::fromStdString(buildDir() + "/bin/talvo-host"),
            argumentos + QStringList{"--data", dados, "--plugins", QString::fromStdString(buildDir() + "/plugins")});
    p.waitForFinished(120000);
    return {p.exitCode(), QString::fromUtf8(p.readAll())};
}

TEST(HostPrint, TheExportsListEveryOutgoingFormWithItsKind)
{
    const Saida s = host({"exports"}, QString::fromStdString(tempDir()) + "/exports");
    ASSERT_EQ(s.codigo, 0) << s.texto.toStdString();
    for (const char* linha : {"patchmod_2\tex_ImpressaoNotaSaidaDunavel\tA", "patchmod_2\tex_impressao_nota_saida_vorlena\tA",
                              "patchmod_2\tex_impressao_nota_saida_vorlenanorte\tA",
                              "patchmod_2\tex_impressao_nota_saida_zoltara\tA",
                              "patchmod_2\tex_ImpressaoNotaSaidaZoltaraNovo\tA",
                              "patchmod_2\tex_impressao_nota_saida_brandoa\tA",
                              "patchmod_2\tex_impressao_nota_saida_avulsa_servico_Calvesa\tB",
                              "patchmod_2\tex_impressao_nota_avulsa_monteiva\tB",
                              "patchmod_2\tex_impressao_nota_avulsa_monteiva_morvale\tB",
                              "patchmod_2\tex_impressao_nota_avulsa_monteiva_casteno\tB",
                              "patchmod_2\tex_ImpressaoNotaAvulsaDunavel\tB",
                              "patchmod_2\tex_impressao_nota_avulsa_monteiva_continuo\tB",
                              "patchmod_2\tex_impressao_nota_avulsa_monteiva_praxedo\tB",
                              "patchmod_2\tex_impressao_nota_avulsa_monteiva_ruvel\tB",
                              "patchmod_2\tex_ImpressaoNotaAvulsaCalvesaTirolim\tB",
                              "patchmod_2\tex_impressao_nota_avulsa_tremora\tB",
                              "patchmod_2\tex_impressao_nota_avulsa_tremoraduo\tB",
                              "patchmod_2\tex_impressao_nota_saida_monteiva_morvale\tA",
                              "patchmod_2\tex_impressao_nota_saida_monteiva_casteno\tA",
                              "patchmod_2\tex_impressao_nota_saida_monteiva\tA",
                              "patchmod_2\tex_impressao_nota_saida_monteiva_continuo\tA",
                              "patchmod_2\tex_impressao_nota_saida_praxedo\tA",
                              "patchmod_2\tex_impressao_nota_saida_monteiva_ruvel\tA",
                              "patchmod_2\tex_impressao_nota_saida_caldessa\tA",
                              "patchmod_2\tex_impressao_nota_saida_lisbarro\tA",
                              "patchmod_2\tex_ImpressaoNotaSaidaPintavo\tA",
                              "patchmod_2\tex_impressao_nota_saida_tremora\tA",
                              "patchmod_2\tex_impressao_nota_saida_tremoraduo\tA",
                              "patchmod_2\tex_impressao_nota_avulsa_vorlena\tB",
                              "patchmod_2\tex_impressao_nota_avulsa_vorlenanorte\tB",
                              "patchmod_2\tex_impressao_nota_avulsa_ostrova\tB",
                              "patchmod_2\tex_impressao_nota_avulsa_zoltara\tB",
                              "patchmod_2\tex_ImpressaoNotaAvulsaZoltaraNovo\tB",
                              "patchmod_2\tex_impressao_nota_saida_bermuno\tA",
                              "patchmod_2\tex_impressao_nota_saida_ormelo\tA",
                              "patchmod_2\tex_impressao_nota_saida_vistral\tA",
                              "patchmod_2\tex_impressao_nota_saida_salvira\tA",
                              "patchmod_2\tex_impressao_nota_saida_quebral\tA",
                              "patchmod_2\tex_impressao_nota_saida_ferraldo\tA"})
        EXPECT_TRUE(s.texto.contains(QString::fromLatin1(linha))) << linha;
}

// Vorlena asks for the printer first: unanswered, nothing is printed; confirmed, the
// chosen note of the demo load prints with the counter's next number.
TEST(HostPrint, ThePrintCommandRunsAFormOnTheChosenNoteIntoAFile)
{
    const QString dados = QString::fromStdString(tempDir()) + "/print";
    const QString arquivo = dados + "/vorlena.txt";
    const QStringList comando{"print", "ex_impressao_nota_saida_vorlena", "--load", "1", "--note", "2", "--out", arquivo};
    Saida s = host(comando, dados);
    EXPECT_EQ(s.codigo, 1) << s.texto.toStdString();
    EXPECT_TRUE(s.texto.contains("print dialog cancelled (headless)")) << s.texto.toStdString();
    EXPECT_FALSE(QFile::exists(arquivo));

    s = host(comando + QStringList{"--answer", "ok"}, dados);
    ASSERT_EQ(s.codigo, 0) << s.texto.toStdString();
    QFile f(arquivo);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QStringList linhas = QString::fromUtf8(f.readAll()).split(u'\n');
    ASSERT_GT(linhas.size(), 64);
    EXPECT_EQ(linhas[2].mid(59, 2), "XX");
    EXPECT_EQ(linhas[2].mid(85), "001006");
    EXPECT_EQ(linhas[61].mid(53, 3), "RG:");
    EXPECT_FALSE(linhas.contains(QStringLiteral("\f"))) << "one note, one page";

    s = host({"print", "ex_impressao_nota_saida_vorlena", "--load", "1", "--note", "77", "--out", arquivo, "--answer", "ok"},
             dados);
    EXPECT_TRUE(s.texto.contains("note 77 is not a note of load 1")) << s.texto.toStdString();
}

// The stand-alone service invoice prints from the plug-in's own stand-alone window, on
// the notes chosen for it.
TEST(HostPrint, TheStandaloneFormPrintsFromThePlugInsWindow)
{
    const QString dados = QString::fromStdString(tempDir()) + "/avulsa";
    const QString arquivo = dados + "/calvesa.txt";
    const QStringList comando{"print", "ex_impressao_nota_saida_avulsa_servico_Calvesa", "--out", arquivo};
    Saida s = host(comando, dados);
    EXPECT_TRUE(s.texto.contains("a stand-alone invoice print needs --note")) << s.texto.toStdString();
    s = host(comando + QStringList{"--note", "101"}, dados);
    ASSERT_EQ(s.codigo, 0) << s.texto.toStdString();
    QFile f(arquivo);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QStringList linhas = QString::fromUtf8(f.readAll()).split(u'\n');
    ASSERT_GT(linhas.size(), 54);
    EXPECT_EQ(linhas[12].mid(139), "1101");
    EXPECT_EQ(linhas[17].mid(12, 18), "45.678.912/0001-55");
}

// The plants' stand-alone forms read the notes the print command chose from key 0, as
// the window's own service form reads them from key 3: the demo's note of
// 26 items carries over to a second page of the continuous form.
TEST(HostPrint, TheStandaloneFormsPrintTheChosenNotes)
{
    const QString dados = QString::fromStdString(tempDir()) + "/avulsa_continua";
    const QString arquivo = dados + "/continuo.txt";
    const Saida s = host({"print", "ex_impressao_nota_avulsa_monteiva_continuo", "--note", "134", "--out", arquivo}, dados);
    ASSERT_EQ(s.codigo, 0) << s.texto.toStdString();
    QFile f(arquivo);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QStringList linhas = QString::fromUtf8(f.readAll()).split(u'\n');
    ASSERT_GT(linhas.size(), 89 + 28);
    EXPECT_EQ(linhas[3].mid(148, 6), "001174");
    EXPECT_EQ(linhas[52].mid(9, 17), "A TRANSPORTAR....");
    EXPECT_EQ(linhas[88], "\f"); // page 2 begins on the next line
    EXPECT_EQ(linhas[89 + 27].mid(9, 17), "DE TRANSPORTE....");
}

// Zoltara's stand-alone form over the demo's note of fifteen items: the stored number (the
// demo's form is not controlled), fourteen items and the carried total on page 1, the
// total brought forward on row 18 of page 2.
TEST(HostPrint, TheZoltaraStandaloneFormCarriesTheDemoNote)
{
    const QString dados = QString::fromStdString(tempDir()) + "/avulsa_zoltara";
    const QString arquivo = dados + "/zoltara.txt";
    const Saida s = host({"print", "ex_impressao_nota_avulsa_zoltara", "--note", "280", "--out", arquivo}, dados);
    ASSERT_EQ(s.codigo, 0) << s.texto.toStdString();
    QFile f(arquivo);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QStringList linhas = QString::fromUtf8(f.readAll()).split(u'\n');
    ASSERT_GT(linhas.size(), 68 + 19);
    EXPECT_EQ(linhas[2].mid(129), "1190");
    EXPECT_EQ(linhas[31].mid(32, 20), "CORTE BOVINO LOTE 14");
    EXPECT_EQ(linhas[33].mid(31), "A TRANSPORTAR....    1.400,00");
    EXPECT_EQ(linhas[68], "\f");
    EXPECT_EQ(linhas[68 + 18].mid(31), "DE TRANSPORTE .....  1.400,00");
    EXPECT_EQ(linhas[68 + 19].mid(32, 20), "CORTE BOVINO LOTE 15");
}

// The Monteiva firm's continuous forms over the demo's load 1: each prints its own form
// (the load's company is none of the plants'), with the load's driver.
TEST(HostPrint, TheMonteivaContinuousFormsPrintTheDemoLoad)
{
    struct Caso {
        const char* exportacao;
        const char* carga;
        int linha, coluna;
        const char* texto;
    };
    const QString dados = QString::fromStdString(tempDir()) + "/continuo";
    for (const Caso c : {Caso{"ex_impressao_nota_saida_monteiva_continuo", "1", 3, 102, "XX"},
                         Caso{"ex_impressao_nota_saida_monteiva_continuo", "1", 78, 2, "Motorista: PEDRO ALVES DE SOUZA"},
                         Caso{"ex_impressao_nota_saida_praxedo", "1", 3, 104, "XX"},
                         Caso{"ex_impressao_nota_saida_monteiva_ruvel", "1", 2, 102, "XX"}}) {
        SCOPED_TRACE(std::string(c.exportacao) + " " + c.carga);
        const QString arquivo = dados + "/" + c.exportacao + c.carga + ".txt";
        const Saida s = host({"print", c.exportacao, "--load", c.carga, "--out", arquivo}, dados);
        ASSERT_EQ(s.codigo, 0) << s.texto.toStdString();
        QFile f(arquivo);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        const QStringList linhas = QString::fromUtf8(f.readAll()).split(u'\n');
        const QString texto = QString::fromLatin1(c.texto);
        ASSERT_GT(linhas.size(), c.linha);
        EXPECT_EQ(linhas[c.linha - 1].mid(c.coluna - 1, texto.size()), texto);
    }
}

// The firm's continuous form over the demo's load 1, first invoice (1001): its two items
// billed by weight print their weight in the weight column, the 25 boxes of 500 kg of
// product 1102 too, and the code of their classification (A, key 1).
TEST(HostPrint, TheMonteivaContinuousFormPrintsTheWeightAndTheClassificationCodeOfTheDemoItems)
{
    const QString dados = QString::fromStdString(tempDir()) + "/continuo_itens";
    const QString arquivo = dados + "/continuo.txt";
    const Saida s = host({"print", "ex_impressao_nota_saida_monteiva_continuo", "--load", "1", "--out", arquivo}, dados);
    ASSERT_EQ(s.codigo, 0) << s.texto.toStdString();
    QFile f(arquivo);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QStringList linhas = QString::fromUtf8(f.readAll()).split(u'\n');
    ASSERT_GT(linhas.size(), 29);
    // Code, description, quantity, classification, situation (none on the group's row),
    // unit (the product's weight unit), weight, unit value, total, ICMS rate.
    const auto linha = [](const char* codigo, const char* descricao, const char* quantidade, const char* peso,
                          const char* unitario, const char* total) {
        QString l(156, u' ');
        const auto em = [&l](int coluna, const QString& t) { l.replace(coluna - 1, t.size(), t); };
        em(2, QString::fromLatin1(codigo));
        em(14, QString::fromLatin1(descricao));
        em(61, QString::fromLatin1(quantidade));
        em(71, QStringLiteral("A"));
        em(89, QStringLiteral("KG"));
        em(100, QString::fromLatin1(peso));
        em(120, QString::fromLatin1(unitario));
        em(140, QString::fromLatin1(total));
        em(153, QStringLiteral("12,0"));
        return l;
    };
    EXPECT_EQ(linhas[27].toStdString(),
              linha("   1001", "PICANHA BOVINA RESFRIADA", "     480", "    480,00", "     62,90", " 30.192,00").toStdString());
    EXPECT_EQ(linhas[28].toStdString(), linha("   1102", "CONTRA FILE BOVINO RESFRIADO CX 20KG", "     025", "    500,00",
                                              "     48,50", " 24.250,00")
                                            .toStdString());
}

// Caldessa over the demo's load 1: the preview the form always asks for goes to the file.
TEST(HostPrint, TheCaldessaFormPrintsTheDemoLoad)
{
    const QString dados = QString::fromStdString(tempDir()) + "/caldessa";
    const QString arquivo = dados + "/caldessa.txt";
    const Saida s = host({"print", "ex_impressao_nota_saida_caldessa", "--load", "1", "--out", arquivo}, dados);
    ASSERT_EQ(s.codigo, 0) << s.texto.toStdString();
    QFile f(arquivo);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QStringList linhas = QString::fromUtf8(f.readAll()).split(u'\n');
    ASSERT_GT(linhas.size(), 4);
    EXPECT_EQ(linhas[3].mid(109, 2), "XX");
}

// Ferraldo over the demo's load 1: the port of the notes' billing type is mapped to the file.
TEST(HostPrint, TheFerraldoFormPrintsTheDemoLoadOnItsBillingTypesPort)
{
    const QString dados = QString::fromStdString(tempDir()) + "/ferraldo";
    const QString arquivo = dados + "/ferraldo.txt";
    const Saida s = host({"print", "ex_impressao_nota_saida_ferraldo", "--load", "1", "--out", arquivo}, dados);
    ASSERT_EQ(s.codigo, 0) << s.texto.toStdString();
    QFile f(arquivo);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QStringList linhas = QString::fromUtf8(f.readAll()).split(u'\n');
    ASSERT_GT(linhas.size(), 6);
    EXPECT_EQ(linhas[5].mid(51, 2), "XX");
}

// The second set's forms over the demo's note 2, with the counter's next number in
// their number boxes.
TEST(HostPrint, TheSecondSetsDialogFormsPrintTheDemoNote)
{
    struct Celula {
        int linha, coluna;
        const char* texto;
    };
    struct Caso {
        const char* exportacao;
        std::vector<Celula> celulas;
    };
    for (const Caso& c : {Caso{"ex_impressao_nota_saida_bermuno", {{2, 88, "001006"}, {51, 20, "Pedido No. - 5002"}}},
                          Caso{"ex_impressao_nota_saida_ormelo", {{7, 148, "001006"}, {26, 65, "NCM"}}},
                          Caso{"ex_impressao_nota_saida_vistral", {{7, 106, "001006"}, {67, 12, "PEDRO ALVES DE SOUZA"}}}}) {
        SCOPED_TRACE(c.exportacao);
        const QString dados = QString::fromStdString(tempDir()) + "/" + c.exportacao;
        const QString arquivo = dados + "/pagina.txt";
        const Saida s = host({"print", c.exportacao, "--load", "1", "--note", "2", "--out", arquivo, "--answer", "ok"}, dados);
        ASSERT_EQ(s.codigo, 0) << s.texto.toStdString();
        QFile f(arquivo);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        const QStringList linhas = QString::fromUtf8(f.readAll()).split(u'\n');
        for (const Celula& cel : c.celulas) {
            const QString texto = QString::fromLatin1(cel.texto);
            ASSERT_GT(linhas.size(), cel.linha);
            EXPECT_EQ(linhas[cel.linha - 1].mid(cel.coluna - 1, texto.size()), texto) << cel.linha;
        }
    }
}

// Quebral reads the list channel: the agribusiness company's note 6 of load 3, numbered
// from the company's counter, its batch stock entry stamped with the number.
TEST(HostPrint, TheQuebralFormPrintsTheAgribusinessNote)
{
    const QString dados = QString::fromStdString(tempDir()) + "/quebral";
    const QString arquivo = dados + "/pagina.txt";
    const Saida s = host({"print", "ex_impressao_nota_saida_quebral", "--load", "3", "--note", "6", "--out", arquivo,
                          "--answer", "ok"},
                         dados);
    ASSERT_EQ(s.codigo, 0) << s.texto.toStdString();
    QFile f(arquivo);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QStringList linhas = QString::fromUtf8(f.readAll()).split(u'\n');
    ASSERT_GT(linhas.size(), 53);
    EXPECT_EQ(linhas[1].mid(62, 2), "XX");
    EXPECT_EQ(linhas[38].mid(7, 16), "Nr. Pedido: 7001");
    EXPECT_EQ(linhas[39].mid(77, 19), "REG. SIF 4126 - MS.");
    EXPECT_EQ(linhas[52].mid(1, 10), "Declaramos");
}

// The second set's stand-alone forms are kind-B exports, and the print command runs each
// on a demo note chosen with --note: the single-page forms on note 420, Ferraldo and
// Caldessa carried to a second page by note 421, Salvira by note 422.
TEST(HostPrint, TheSecondSetsStandaloneFormsPrintTheDemoNotes)
{
    const QString dados = QString::fromStdString(tempDir()) + "/avulsa_segunda";
    const Saida lista = host({"exports"}, dados);
    ASSERT_EQ(lista.codigo, 0) << lista.texto.toStdString();
    struct Celula {
        int pagina, linha, coluna;
        const char* texto;
    };
    struct Caso {
        const char* exportacao;
        const char* nota;
        std::vector<Celula> celulas;
    } casos[] = {
        {"ex_impressao_nota_avulsa_lisbarro", "420", {{1, 4, 106, "001192"}, {1, 6, 108, "XX"}, {1, 78, 97, "Nat. Op."}}},
        {"ex_ImpressaoNotaAvulsaPintavo", "420", {{1, 1, 127, "001192"}, {1, 75, 97, "Nat. Op."}}},
        {"ex_impressao_nota_avulsa_vistral", "420", {{1, 7, 106, "001192"}, {1, 34, 20, "SEBO BOVINO INDUSTRIAL"}}},
        {"ex_impressao_nota_avulsa_ferraldo", "421", {{1, 35, 28, "A TRANSPORTAR....    3.000,00"}, {2, 25, 8, "DE TRANSPORTE ..... 3.000,00"}}},
        {"ex_impressao_nota_avulsa_caldessa", "421", {{1, 41, 28, "A TRANSPORTAR....    3.000,00"}, {2, 31, 8, "DE TRANSPORTE ..... 3.000,00"}}},
        {"ex_impressao_nota_avulsa_salvira", "422", {{1, 36, 28, "A TRANSPORTAR....    3.500,00"}, {2, 20, 10, "DE TRANSPORTE .....  3.500,00"}}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.exportacao);
        EXPECT_TRUE(lista.texto.contains(QStringLiteral("patchmod_2\t%1\tB").arg(QLatin1String(c.exportacao))));
        const QString arquivo = dados + "/" + c.exportacao + ".txt";
        const Saida s = host({"print", c.exportacao, "--note", c.nota, "--out", arquivo, "--answer", "ok"}, dados);
        ASSERT_EQ(s.codigo, 0) << s.texto.toStdString();
        QFile f(arquivo);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        const QStringList paginas = QString::fromUtf8(f.readAll()).split(QStringLiteral("\f\n"));
        for (const Celula& cel : c.celulas) {
            ASSERT_GE(paginas.size(), cel.pagina);
            const QStringList linhas = paginas[cel.pagina - 1].split(u'\n');
            const QString texto = QString::fromLatin1(cel.texto);
            ASSERT_GT(linhas.size(), cel.linha - 1);
            EXPECT_EQ(linhas[cel.linha - 1].mid(cel.coluna - 1, texto.size()), texto) << cel.pagina << " " << cel.linha;
        }
    }
}

// The Tintrava and Ormelo stand-alone forms are kind-B exports the print command runs on a
// demo note: Tintrava carries both boxes of note 560 to a second sheet with the discount
// in the service box; Ormelo prints note 561 on the window's sheet.
TEST(HostPrint, TheTintravaAndOrmeloFormsPrintTheDemoNotes)
{
    const QString dados = QString::fromStdString(tempDir()) + "/avulsa_terceira";
    const Saida lista = host({"exports"}, dados);
    ASSERT_EQ(lista.codigo, 0) << lista.texto.toStdString();
    struct Celula {
        int pagina, linha, coluna;
        const char* texto;
    };
    struct Caso {
        const char* exportacao;
        const char* nota;
        std::vector<Celula> celulas;
    } casos[] = {
        {"ex_impressao_nota_avulsa_tintrava", "560",
         {{1, 3, 86, "001260"}, {1, 38, 28, "A TRANSPORTAR....    3.600,00"}, {1, 44, 28, "A TRANSPORTAR....    2.000,00"},
          {2, 26, 2, "DE TRANSPORTE ..... 3.600,00"}, {2, 44, 8, "DESCONTO CONCEDIDO"}, {2, 48, 84, "     40,00"}}},
        {"ex_impressao_nota_avulsa_ormelo", "561",
         {{1, 28, 15, "CORTE BOVINO LOTE 01"}, {1, 47, 26, "1.000,00"}, {1, 61, 1, "ENTREGAR NA DOCA 2 ATE AS 10 HORAS"}}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.exportacao);
        EXPECT_TRUE(lista.texto.contains(QStringLiteral("patchmod_2\t%1\tB").arg(QLatin1String(c.exportacao))));
        const QString arquivo = dados + "/" + c.exportacao + ".txt";
        const Saida s = host({"print", c.exportacao, "--note", c.nota, "--out", arquivo, "--answer", "ok"}, dados);
        ASSERT_EQ(s.codigo, 0) << s.texto.toStdString();
        QFile f(arquivo);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        const QStringList paginas = QString::fromUtf8(f.readAll()).split(QStringLiteral("\f\n"));
        for (const Celula& cel : c.celulas) {
            ASSERT_GE(paginas.size(), cel.pagina);
            const QStringList linhas = paginas[cel.pagina - 1].split(u'\n');
            const QString texto = QString::fromLatin1(cel.texto);
            ASSERT_GT(linhas.size(), cel.linha - 1);
            EXPECT_EQ(linhas[cel.linha - 1].mid(cel.coluna - 1, texto.size()), texto) << cel.pagina << " " << cel.linha;
        }
    }
}

// The Quebral stand-alone form is a kind-B export the print command runs on a demo note:
// note 670 to a rural property is numbered from the company's counter, carried to a
// second sheet and closed by the packaging declaration of its herbicide under lot control.
TEST(HostPrint, TheQuebralFormPrintsTheDemoNote)
{
    const QString dados = QString::fromStdString(tempDir()) + "/avulsa_quebral";
    const Saida lista = host({"exports"}, dados);
    ASSERT_EQ(lista.codigo, 0) << lista.texto.toStdString();
    EXPECT_TRUE(lista.texto.contains(QStringLiteral("patchmod_2\tex_impressao_nota_avulsa_quebral\tB")));
    const QString arquivo = dados + "/quebral.txt";
    const Saida s = host({"print", "ex_impressao_nota_avulsa_quebral", "--note", "670", "--out", arquivo, "--answer", "ok"}, dados);
    ASSERT_EQ(s.codigo, 0) << s.texto.toStdString();
    QFile f(arquivo);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QStringList paginas = QString::fromUtf8(f.readAll()).split(QStringLiteral("\f\n"));
    ASSERT_EQ(paginas.size(), 2);
    struct Celula {
        int pagina, linha, coluna;
        const char* texto;
    } celulas[] = {
        {1, 12, 2, "SITIO BOA ESPERANCA-RODOVIA MS 040 KM 18"}, {1, 14, 63, "28.345.678-9"},
        {1, 35, 28, "A TRANSPORTAR....    3.900,00"}, {1, 63, 5, "1006"}, {2, 2, 86, "001006"},
        {2, 22, 1, "DE TRANSPORTE ..... 3.900,00"}, {2, 23, 7, "HERBICIDA GLIFOSATO 20L"},
        {2, 54, 2, "Declaramos que o(s) produto(s)"}, {2, 60, 2, " 5) 3321-4500"},
    };
    for (const Celula& cel : celulas) {
        const QStringList linhas = paginas[cel.pagina - 1].split(u'\n');
        const QString texto = QString::fromUtf8(cel.texto);
        ASSERT_GT(linhas.size(), cel.linha - 1);
        EXPECT_EQ(linhas[cel.linha - 1].mid(cel.coluna - 1, texto.size()), texto) << cel.pagina << " " << cel.linha;
    }
}

// The bank slips are kind-C exports; the print command gives each the slip window's query
// over the chosen note's open titles, numbered from --number, one page per title: of the
// note's two titles the first is settled, so one slip, numbered 500.
TEST(HostPrint, TheBankSlipsPrintTheChosenNotesTitles)
{
    const QString dados = QString::fromStdString(tempDir()) + "/boletos";
    const Saida lista = host({"exports"}, dados);
    const struct {
        const char* entry;
        int linhaValor, fimValor; // 1-based row, column of the amount's last character
        int linhaContador;        // 0: the slip number is not printed
    } casos[] = {
        {"ex_impressao_boleto_ormelo", 7, 71, 0},
        {"ex_imprime_boletos_nota_saida_banco_do_brasil", 6, 80, 8},
        {"ex_imprime_boletos_nota_saida_bradesco", 6, 77, 10},
        {"ex_imprime_boletos_nota_saida_credinosp", 9, 69, 0},
        {"ex_imprime_boletos_nota_saida_real", 7, 77, 0},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.entry);
        EXPECT_TRUE(lista.texto.contains(QStringLiteral("patchmod_2\t%1\tC").arg(QLatin1String(c.entry))));
        QDir(dados).removeRecursively();
        const QString arquivo = dados + "/slip.txt";
        const Saida s = host({"print", c.entry, "--load", "1", "--note", "1", "--number", "500", "--out", arquivo,
                              "--answer", "ok"},
                             dados);
        ASSERT_EQ(s.codigo, 0) << s.texto.toStdString();
        QFile f(arquivo);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        const QStringList paginas = QString::fromUtf8(f.readAll()).split(u'\f');
        ASSERT_EQ(paginas.size(), 1) << "the note's open title, a page";
        for (int i = 0; i < 1; ++i) {
            const QStringList linhas = paginas[i].split(u'\n');
            const int pular = (i > 0 && linhas.value(0).isEmpty()) ? 1 : 0; // the form feed's line end
            const QString valor = QStringLiteral("27.221,00");
            EXPECT_EQ(linhas.value(c.linhaValor - 1 + pular).mid(c.fimValor - valor.size(), valor.size()), valor) << i;
            if (c.linhaContador)
                EXPECT_EQ(linhas.value(c.linhaContador - 1 + pular).trimmed(), QString::number(500 + i)) << i;
        }
    }
}

// The trade bills are kind-A exports. The text-file bills of the dealer's load 34 reach
// the port "PRN", which the print command sends to its output file: a bill per
// instalment of note 660, which has no titles. The component bills print note 1's titles.
TEST(HostPrint, TheTradeBillsPrintTheChosenNotes)
{
    const QString dados = QString::fromStdString(tempDir()) + "/duplicatas";
    const Saida lista = host({"exports"}, dados);
    for (const char* e : {"ostrova", "ormelo", "bermuno"}) {
        SCOPED_TRACE(e);
        const QString entry = QStringLiteral("ex_impressao_duplicata_") + QLatin1String(e);
        EXPECT_TRUE(lista.texto.contains(QStringLiteral("patchmod_2\t%1\tA").arg(entry)));
        const QString arquivo = dados + "/" + entry + ".prn";
        const Saida s = host({"print", entry, "--load", "34", "--note", "660", "--out", arquivo}, dados);
        ASSERT_EQ(s.codigo, 0) << s.texto.toStdString();
        QFile f(arquivo);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        const QByteArray bytes = f.readAll();
        EXPECT_EQ(bytes.count("\x1b\x0f\r\n"), 2) << "a bill per instalment";
        EXPECT_TRUE(bytes.endsWith("\x1b\x12\r\n"));
        for (const char* vencimento : {"16/04/2025", "16/05/2025"})
            EXPECT_TRUE(bytes.contains(QByteArray("18.450,00                 1660")) && bytes.contains(vencimento)) << vencimento;
    }
    const struct {
        const char *e, *titulo;
    } componente[] = {{"zoltara", "R$  27.221,00  100102"}, {"quebral", "R$ 27.221,00 100102"}};
    for (const auto& [e, titulo] : componente) {
        SCOPED_TRACE(e);
        const QString entry = QStringLiteral("ex_impressao_duplicata_") + QLatin1String(e);
        EXPECT_TRUE(lista.texto.contains(QStringLiteral("patchmod_2\t%1\tA").arg(entry)));
        const QString arquivo = dados + "/" + entry + ".txt";
        const Saida s = host({"print", entry, "--load", "1", "--note", "1", "--out", arquivo, "--answer", "ok"}, dados);
        ASSERT_EQ(s.codigo, 0) << s.texto.toStdString();
        QFile f(arquivo);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        const QString texto = QString::fromUtf8(f.readAll());
        EXPECT_TRUE(texto.contains(QStringLiteral("10 DE MARÇO DE 2025"))) << texto.toStdString();
        EXPECT_TRUE(texto.contains(QLatin1String(titulo))) << texto.toStdString();
    }
}

} // namespace
} // namespace talvo::test
