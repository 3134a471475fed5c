// The export run over a recording source: the file emitter's file, archive rows and
// missing notes; the web emitter's key 2 and page; the file and address rules.

#include "FonteGravada.h"
#include "edoc/U_NFe_Exportacao.h"
#include "platform/format/Windows1252.h"
#include "tests/support/TestPaths.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>


using namespace talvo;
using namespace talvo::edoc;

using talvo::test::FonteGravada;

namespace {

TEST(ExportacaoNFe, FileEmitterWritesOneFileArchivesEachNoteAndListsTheOthers)
{
    FonteGravada fonte;
    fonte.par.tipoEmissor = 2;
    fonte.par.ambiente = 2;
    fonte.par.pastaDestino = QString::fromStdString(test::tempDir()) + QStringLiteral("/nfe_arquivo");
    QDir().mkpath(fonte.par.pastaDestino);

    const auto r = ExportaNFe(fonte, {11, 12, 13, 14, 15}, QStringLiteral("F"), 500);

    // Homologation numbering by the header order: 500, 501 and 502 (the refused note's).
    EXPECT_EQ(r.nomeArquivo, QStringLiteral("NFe_500-501_DOMOPER1_16122026093000(Romaneio_4471).txt"));
    EXPECT_EQ(r.caminhoArquivo, fonte.par.pastaDestino + QStringLiteral("/") + r.nomeArquivo);
    EXPECT_EQ(fonte.chaves[1], QStringList({"11", "12", "13", "14", "15"}));
    EXPECT_EQ(fonte.chaves[2], QStringList({"911", "912", "913"}));
    EXPECT_EQ(r.idsNotaFiscal, QStringList({"911", "912", "913"}));

    NotaNFeDados dados;
    dados.cabecalho = fonte.cabecalhos(QStringLiteral("F"))[0];
    dados.itens << test::itemTributado();
    const QString texto500 = MontaTextoNotaNFe(dados, QStringLiteral("F"), 500, {}).texto;
    dados.cabecalho = fonte.cabecalhos(QStringLiteral("F"))[1];
    const QString texto501 = MontaTextoNotaNFe(dados, QStringLiteral("F"), 501, {}).texto;
    QFile f(r.caminhoArquivo);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), format::toWindows1252(QStringLiteral("NOTA FISCAL|2|\r") + texto500 + texto501));
    EXPECT_EQ(fonte.arquivadas, QStringList({QStringLiteral("F|11|NOTA FISCAL|1|\r") + texto500,
                                             QStringLiteral("F|12|NOTA FISCAL|1|\r") + texto501}));
    // No temporary file is left beside it.
    EXPECT_EQ(QDir(fonte.par.pastaDestino).entryList(QDir::Files), QStringList{r.nomeArquivo});

    ASSERT_EQ(r.semArquivo.size(), 2);
    EXPECT_EQ(r.semArquivo[0].nota.sequencia, QStringLiteral("13"));
    EXPECT_EQ(r.semArquivo[0].nota.nota, QStringLiteral("Nota: 000001213"));
    EXPECT_EQ(r.semArquivo[0].nota.serie, QStringLiteral("Série: 001"));
    EXPECT_EQ(r.semArquivo[0].nota.destinatario, QStringLiteral("Destinatário: 1 - CLIENTE UM"));
    EXPECT_EQ(r.semArquivo[0].motivo, QStringLiteral("CST 35 (item 1)"));
    EXPECT_EQ(r.semArquivo[1].nota.sequencia, QStringLiteral("14"));
    EXPECT_EQ(r.semArquivo[1].motivo, QString());
}

TEST(ExportacaoNFe, FileEmitterWithoutHeaderRowsWritesNoFileAndListsEveryNote)
{
    FonteGravada fonte;
    fonte.par.tipoEmissor = 2;
    fonte.par.pastaDestino = QString::fromStdString(test::tempDir()) + QStringLiteral("/nfe_vazio");
    QDir().mkpath(fonte.par.pastaDestino);
    const auto r = ExportaNFe(fonte, {14, 15}, QStringLiteral("DS"), -1);
    EXPECT_FALSE(r.encontrouNotas);
    EXPECT_TRUE(r.nomeArquivo.isEmpty());
    EXPECT_TRUE(QDir(fonte.par.pastaDestino).entryList(QDir::Files).isEmpty());
    ASSERT_EQ(r.semArquivo.size(), 1);
    EXPECT_EQ(r.semArquivo[0].nota.sequencia, QStringLiteral("14"));
}

TEST(ExportacaoNFe, ProductionAndOtherKindsKeepTheNotesOwnNumbers)
{
    FonteGravada fonte;
    fonte.par.tipoEmissor = 2;
    fonte.par.ambiente = 1;
    fonte.par.pastaDestino = QString::fromStdString(test::tempDir()) + QStringLiteral("/nfe_producao");
    QDir().mkpath(fonte.par.pastaDestino);
    const auto r = ExportaNFe(fonte, {11}, QStringLiteral("F"), 500);
    EXPECT_EQ(r.nomeArquivo, QStringLiteral("NFe_1211-1211_DOMOPER1_16122026093000(Romaneio_40).txt"));
    EXPECT_TRUE(r.semArquivo.isEmpty());
}

// The web emitter only fills key 2 and hands its page to the desktop opener.
TEST(ExportacaoNFe, WebEmitterFillsKeyTwoAndOpensThePage)
{
    FonteGravada fonte;
    fonte.par.tipoEmissor = 1;
    fonte.par.ip = QStringLiteral("192.168.0.10");
    fonte.par.porta = QStringLiteral("8080");
    const auto r = ExportaNFe(fonte, {11, 12}, QStringLiteral("F"), -1);
    EXPECT_TRUE(r.encontrouNotas);
    EXPECT_TRUE(r.nomeArquivo.isEmpty());
    EXPECT_TRUE(fonte.arquivadas.isEmpty());
    EXPECT_TRUE(r.semArquivo.isEmpty());

    QStringList abertas;
    QStringList chaveAoAbrir;
    EXPECT_TRUE(AbreEmissorWebNFe(fonte.par, [&](const QString& url) {
        abertas << url;
        chaveAoAbrir = fonte.chaves[2];
        return true;
    }));
    EXPECT_EQ(abertas, QStringList{QStringLiteral("http://192.168.0.10:8080/talvo-nfe/")});
    EXPECT_EQ(chaveAoAbrir, QStringList({"911", "912"}));

    fonte.par.ip = QStringLiteral("evil.example/x?");
    EXPECT_FALSE(AbreEmissorWebNFe(fonte.par, [&](const QString& url) { abertas << url; return true; }));
    EXPECT_EQ(abertas.size(), 1);
}

TEST(ExportacaoNFe, WebEmitterAddressAcceptsOnlyAHostAndANumericPort)
{
    struct Caso {
        const char* ip;
        const char* porta;
        const char* url;
    };
    for (const Caso& c : {Caso{"192.168.0.10", "8080", "http://192.168.0.10:8080/talvo-nfe/"},
                          Caso{" emissor.local ", " 80 ", "http://emissor.local:80/talvo-nfe/"},
                          Caso{"servidor-nfe", "65535", "http://servidor-nfe:65535/talvo-nfe/"},
                          Caso{"", "8080", ""}, Caso{"host/../x", "8080", ""}, Caso{"user@host", "8080", ""},
                          Caso{"host:99", "8080", ""}, Caso{"file:", "8080", ""}, Caso{"host", "", ""},
                          Caso{"host", "80a", ""}, Caso{"host", "0", ""}, Caso{"host", "70000", ""},
                          Caso{"host", "80/x", ""}, Caso{"-host", "80", ""}})
        EXPECT_EQ(UrlEmissorWebNFe(QLatin1String(c.ip), QLatin1String(c.porta)), QLatin1String(c.url)) << c.ip << " " << c.porta;
}

TEST(ExportacaoNFe, FileIsReplacedWholeInTheCodePageAndAMissingFolderIsReported)
{
    const QString pasta = QString::fromStdString(test::tempDir()) + QStringLiteral("/nfe_grava");
    QDir().mkpath(pasta);
    QFile antigo(pasta + QStringLiteral("/NFe_1-1_X.txt"));
    ASSERT_TRUE(antigo.open(QIODevice::WriteOnly));
    antigo.write("ANTIGO CONTEUDO MAIS LONGO");
    antigo.close();
    EXPECT_EQ(GravaArquivoNFe(pasta, QStringLiteral("NFe_1-1_X.txt"), QStringLiteral("AÇÃO|\r")),
              pasta + QStringLiteral("/NFe_1-1_X.txt"));
    ASSERT_TRUE(antigo.open(QIODevice::ReadOnly));
    EXPECT_EQ(antigo.readAll(), QByteArray("A\xC7\xC3O|\r"));

    try {
        GravaArquivoNFe(pasta + QStringLiteral("/nao_existe"), QStringLiteral("NFe_1-1_X.txt"), QStringLiteral("X"));
        ADD_FAILURE() << "no error";
    } catch (const std::runtime_error& e) {
        EXPECT_EQ(QString::fromUtf8(e.what()), QStringLiteral("A pasta de destino da NF-e não existe: ") + pasta + QStringLiteral("/nao_existe"));
    }
}

TEST(ExportacaoNFe, FileNameLosesTheCharactersAFileNameCannotHold)
{
    EXPECT_EQ(LimpaNomeArquivoNFe(QStringLiteral(R"(a\b/c:d*e?f"g<h>i|j)")), QStringLiteral("abcdefghij"));
}

TEST(ExportacaoNFe, ExtraInformationIsCutAndCarriesTheReferenceText)
{
    const QList<RegistroNFe> devolucao{{{"TIPO", "D"}, {"observacao", " Nota fiscal Nro. 77 emitida em: 01/11/2026"}},
                                       {{"TIPO", "D"}, {"observacao", " Nota fiscal Nro. 78 emitida em: 02/11/2026"}}};
    const QList<RegistroNFe> complemento{{{"TIPO", "C"}, {"observacao", " Nota fiscal Nro. 90 emitida em: 03/11/2026"}}};
    struct Caso {
        const char* tpnf;
        const QList<RegistroNFe>* refs;
        int emissor;
        QString esperado;
    };
    const QString d77 = QStringLiteral(" Nota fiscal Nro. 77 emitida em: 01/11/2026 Nota fiscal Nro. 78 emitida em: 02/11/2026");
    for (const Caso& c : {Caso{"A", &devolucao, 2, QStringLiteral("Obs. Saída devolução referente a:") + d77},
                          Caso{"DS", &devolucao, 2, QStringLiteral("Obs. Entrada devolução referente a:") + d77},
                          Caso{"A", &complemento, 2, QStringLiteral("Obs. Nota Complementar referente a: Nota fiscal Nro. 90 emitida em: 03/11/2026")},
                          Caso{"DE", &complemento, 2, QStringLiteral("Obs. Nota Complementar referente a:")},
                          Caso{"DE", &devolucao, 2, QStringLiteral("Obs.")},
                          Caso{"A", &devolucao, 1, QStringLiteral("Obs. ")},
                          Caso{"F", &devolucao, 2, QStringLiteral("Obs. ")}})
        EXPECT_EQ(MontaInformacaoAdicionalNFe(QLatin1String(c.tpnf), QStringLiteral("Obs. "), *c.refs, c.emissor), c.esperado)
            << c.tpnf << c.emissor;
    EXPECT_EQ(MontaInformacaoAdicionalNFe(QStringLiteral("F"), QString(5000, u'x'), {}, 2).size(), 4344);
}

} // namespace
