// Word-processor templates: the marks replaced in the document's text parts, one copy per
// master record, the preview opening each copy, the print through PDF and lp with the
// queue wait, the refusals and their messages, and the file name kept inside the
// temporary folder.

#include "tests/edoc/OfficeFixture.h"

#include "edoc/templates/U_EditorTexto.h"
#include "edoc/templates/U_ImprimeDocumento.h"
#include "platform/dataaware/StdCtrls.h"
#include "database/demo/Demo.h"

using namespace talvo;
using namespace talvo::edoc;

namespace {

// Shared caption of the two refusal boxes below. Tests compare whole ui::Message values with those
// the answerer recorded, so the wording, line breaks, caption and icon here must follow the
// window's exactly.
const QString kAdvertencia = QStringLiteral(".:: Advertência ::.");
const ui::Message kConcluido =
    ui::boxMessage(QStringLiteral("Processo Concluído!"), QStringLiteral(".:: Aviso ::."), ui::MB_ICONINFORMATION);
const ui::Message kNenhum = ui::boxMessage(QStringLiteral("Não existe nenhum Software necessário para visualizar o documento!\r"
                                                          "Verifique a instalação do Microsoft Office ou OpenOffice"),
                                           kAdvertencia, ui::MB_ICONERROR);
const ui::Message kAcesso = ui::boxMessage(QStringLiteral("Não foi possível acessar o modelo do OpenOffice.\n"
                                                          "Verifique se existe layout do modelo cadastrado ou se o mesmo não "
                                                          "está sendo visualizado!"),
                                           kAdvertencia, ui::MB_ICONWARNING);

// One row of the replacement table. valores maps a column name to its value, and nome is printed
// only when the comparison fails, to tell which row broke.
struct CasoMarca {
    const char* nome;
    QString xml;
    ValoresMarcas valores;
    QString esperado;
};

// Each row compares the entire output, so a lost tag fails as surely as a wrong value. A split
// mark is resolved in place: the value goes where the mark began, and the rest of the mark's
// characters leave the later text nodes while their tags stay. With NOME = Ana, the span that held
// "ME>" is left empty, but it is still there.
TEST(SubstituiMarcas, MarcasDoTexto)
{
    // The keys are upper case and OUTRO is missing on purpose. The rows below rely on both:
    // <<Nome>> must still find NOME, and a mark with no matching column must come out as it went
    // in.
    const ValoresMarcas ana{{QStringLiteral("NOME"), QStringLiteral("Ana")}, {QStringLiteral("CODIGO"), QStringLiteral("7")}};
    // Two rows guard against replacing too much. A mark opened in one paragraph and closed in the
    // next is left alone, since joining them would mix two paragraphs. A value that is itself
    // "<<NOME>>" is written once, escaped, and not scanned again; a loop that ran until no mark
    // was left would never end on it.
    const std::vector<CasoMarca> casos{
        {"one run", QStringLiteral("<text:p>Sr. &lt;&lt;NOME&gt;&gt;.</text:p>"), ana, QStringLiteral("<text:p>Sr. Ana.</text:p>")},
        {"split across spans",
         QStringLiteral("<text:p>&lt;&lt;NO<text:span text:style-name=\"T1\">ME&gt;</text:span>&gt;!</text:p>"), ana,
         QStringLiteral("<text:p>Ana<text:span text:style-name=\"T1\"></text:span>!</text:p>")},
        {"split across Word runs",
         QStringLiteral("<w:p><w:r><w:t>&lt;&lt;NO</w:t></w:r><w:r><w:rPr><w:b/></w:rPr><w:t>ME&gt;&gt; x</w:t></w:r></w:p>"), ana,
         QStringLiteral("<w:p><w:r><w:t>Ana</w:t></w:r><w:r><w:rPr><w:b/></w:rPr><w:t> x</w:t></w:r></w:p>")},
        {"twice", QStringLiteral("<text:p>&lt;&lt;NOME&gt;&gt; e &lt;&lt;NOME&gt;&gt; (&lt;&lt;CODIGO&gt;&gt;)</text:p>"), ana,
         QStringLiteral("<text:p>Ana e Ana (7)</text:p>")},
        {"absent column kept", QStringLiteral("<text:p>&lt;&lt;OUTRO&gt;&gt;</text:p>"), ana,
         QStringLiteral("<text:p>&lt;&lt;OUTRO&gt;&gt;</text:p>")},
        {"without regard to case", QStringLiteral("<text:p>&lt;&lt;Nome&gt;&gt;</text:p>"), ana, QStringLiteral("<text:p>Ana</text:p>")},
        {"unescaped closing signs", QStringLiteral("<text:p>&lt;&lt;NOME>></text:p>"), ana, QStringLiteral("<text:p>Ana</text:p>")},
        {"never across paragraphs", QStringLiteral("<text:p>&lt;&lt;NO</text:p><text:p>ME&gt;&gt;</text:p>"), ana,
         QStringLiteral("<text:p>&lt;&lt;NO</text:p><text:p>ME&gt;&gt;</text:p>")},
        {"value escaped", QStringLiteral("<text:p>&lt;&lt;NOME&gt;&gt;</text:p>"),
         {{QStringLiteral("NOME"), QStringLiteral("A & <B>")}}, QStringLiteral("<text:p>A &amp; &lt;B&gt;</text:p>")},
        {"value holding its own mark is not replaced again", QStringLiteral("<text:p>&lt;&lt;NOME&gt;&gt;</text:p>"),
         {{QStringLiteral("NOME"), QStringLiteral("<<NOME>>")}}, QStringLiteral("<text:p>&lt;&lt;NOME&gt;&gt;</text:p>")},
        {"attributes untouched", QStringLiteral("<text:p text:x=\"&lt;&lt;NOME&gt;&gt;\">ok</text:p>"), ana,
         QStringLiteral("<text:p text:x=\"&lt;&lt;NOME&gt;&gt;\">ok</text:p>")},
    };
    for (const CasoMarca& c : casos)
        EXPECT_EQ(QString::fromUtf8(substituiMarcasXml(c.xml.toUtf8(), c.valores)), c.esperado) << c.nome;
}

// The format comes from the content and not from the stored name, and the file name is then built
// from both: the name's last component plus the detected extension.
TEST(SubstituiMarcas, FormatoENomeDoArquivo)
{
    EXPECT_EQ(formatoDocumento(test::odt(QStringLiteral("<text:p/>"))), QStringLiteral("odt"));
    EXPECT_EQ(formatoDocumento(test::docx(QStringLiteral("<w:p/>"))), QStringLiteral("docx"));
    EXPECT_EQ(formatoDocumento("{\\rtf1 x}"), QStringLiteral("rtf"));
    // The line break before the XML declaration is deliberate: leading white space must not stop
    // flat XML from being recognised.
    EXPECT_EQ(formatoDocumento("\n<?xml version=\"1.0\"?><office:document/>"), QStringLiteral("fodt"));
    // Eight leading bytes are enough for this answer; the rest of the document is not needed.
    EXPECT_EQ(formatoDocumento(QByteArray::fromHex("d0cf11e0a1b11ae1")), QStringLiteral("doc"));
    // Each tuple is stored name, format, expected name. Both slash kinds cut folders off. The
    // extension is added unless the name already ends with it, so "contrato.odt-12" becomes
    // "contrato.odt-12.odt". A name with nothing usable left, such as ".." or an empty one, falls
    // back to "documento".
    const std::vector<std::tuple<QString, QString, QString>> nomes{
        {QStringLiteral("contrato.odt"), QStringLiteral("odt"), QStringLiteral("contrato.odt")},
        {QStringLiteral("..\\..\\Windows\\contrato.odt"), QStringLiteral("odt"), QStringLiteral("contrato.odt")},
        {QStringLiteral("/etc/cron.d/contrato"), QStringLiteral("docx"), QStringLiteral("contrato.docx")},
        {QStringLiteral("contrato.odt-12"), QStringLiteral("odt"), QStringLiteral("contrato.odt-12.odt")},
        {QStringLiteral(".."), QStringLiteral("odt"), QStringLiteral("documento.odt")},
        {QString(), QStringLiteral("rtf"), QStringLiteral("documento.rtf")},
    };
    for (const auto& [nome, formato, esperado] : nomes)
        EXPECT_EQ(nomeArquivoSeguro(nome, formato), esperado) << nome.toStdString();
}

// The template window's word-processor side over small documents.
class Mesclagem : public test::OfficeFixture {
protected:
    // The base set-up comes first because the inserts and the model helpers after it work on the
    // fixture's database. Five models are stored, and each test picks one by its number.
    void SetUp() override
    {
        OfficeFixture::SetUp();
        // Company codes and names run in step, so a test can tell from a name which record filled
        // a copy: DOIS is code 2, TRES code 3, QUATRO code 4.
        for (const QString& l : {
                 QStringLiteral("INSERT INTO talvo_fis.empresa (codigo_empresa, razao_social) VALUES (1, 'UM')"),
                 QStringLiteral("INSERT INTO talvo_fis.empresa (codigo_empresa, razao_social) VALUES (2, 'DOIS')"),
                 QStringLiteral("INSERT INTO talvo_fis.empresa (codigo_empresa, razao_social) VALUES (3, 'TRES')"),
                 QStringLiteral("INSERT INTO talvo_fis.empresa (codigo_empresa, razao_social) VALUES (4, 'QUATRO')"),
                 QStringLiteral("INSERT INTO talvo_fis.empresa (codigo_empresa, razao_social) VALUES (5, 'CINCO')"),
                 QStringLiteral("INSERT INTO talvo.grupo_documento_usuario (id_grupo_documento, usuario) VALUES (1, 'TALVO')"),
                 QStringLiteral("INSERT INTO talvo.grupo_documento_pasta (id_grupo_documento_pasta, id_grupo_documento) VALUES (10, 1)"),
             })
            executa(l);
        // The second argument becomes a header kept in styles.xml, outside the body. Marks
        // therefore have to be replaced in two parts of the package, and the three-copy test reads
        // both.
        const QByteArray principal = test::odt(corpoOdt, QStringLiteral("<text:p>Cabeçalho &lt;&lt;NOME&gt;&gt;</text:p>"));
        // No query is stored for this model, so it has no master record to merge.
        gravaModelo(1, QStringLiteral("SEM MESTRE"), QStringLiteral("D"), QStringLiteral("livre.odt"), principal);
        // Companies 2 to 4: company 1 and 5 are left out; the look-up is no master.
        gravaModelo(2, QStringLiteral("TRES REGISTROS"), QStringLiteral("D"), QStringLiteral("..\\..\\modelos/contrato.odt"), principal);
        // The column aliases CODIGO and NOME are what the marks refer to, not the table's own
        // column names. ORDER BY fixes which record goes to which copy: company 2 to copy 0,
        // company 4 to copy 2.
        consultaModelo(21, 2, QStringLiteral("Empresas"),
                       QStringLiteral("SELECT CODIGO_EMPRESA CODIGO, RAZAO_SOCIAL NOME FROM TALVO_FIS.EMPRESA\n"
                                      " WHERE CODIGO_EMPRESA BETWEEN 2 AND 4 ORDER BY CODIGO_EMPRESA"));
        // The trailing 1 makes this query a look-up. It returns all five companies, so treating it
        // as a master would add five copies to the three expected.
        consultaModelo(22, 2, QStringLiteral("Psq"), QStringLiteral("SELECT CODIGO_EMPRESA, RAZAO_SOCIAL FROM TALVO_FIS.EMPRESA"), 1);
        // This detail hangs on query 21 and also has a column NOME. If its row took part in the
        // merge, a copy would show X instead of the company's name.
        consultaModelo(23, 2, QStringLiteral("Detalhe"), QStringLiteral("SELECT 'X' NOME FROM DUAL"), 0, 21);
        // The NOME mark is cut between a plain run and a bold one, the way Word can split text
        // that looks continuous on screen. CODIGO sits whole in a third run.
        gravaModelo(3, QStringLiteral("WORD"), QStringLiteral("D"), QStringLiteral("termo.docx"),
                    test::docx(QStringLiteral("<w:p><w:r><w:t>Para &lt;&lt;NO</w:t></w:r><w:r><w:rPr><w:b/></w:rPr>"
                                              "<w:t>ME&gt;&gt;</w:t></w:r><w:r><w:t> (&lt;&lt;CODIGO&gt;&gt;)</w:t></w:r></w:p>")));
        // Same records as model 2, so the two formats can be checked against the same names and
        // codes.
        consultaModelo(31, 3, QStringLiteral("Empresas"),
                       QStringLiteral("SELECT CODIGO_EMPRESA CODIGO, RAZAO_SOCIAL NOME FROM TALVO_FIS.EMPRESA\n"
                                      " WHERE CODIGO_EMPRESA BETWEEN 2 AND 4 ORDER BY CODIGO_EMPRESA"));
        // Two masters: two records and one, all three copies kept.
        gravaModelo(4, QStringLiteral("DOIS MESTRES"), QStringLiteral("D"), QStringLiteral("dois.odt"), principal);
        // First master of model 4: companies 1 and 2, hence two copies.
        consultaModelo(41, 4, QStringLiteral("Primeiros"),
                       QStringLiteral("SELECT CODIGO_EMPRESA CODIGO, RAZAO_SOCIAL NOME FROM TALVO_FIS.EMPRESA WHERE CODIGO_EMPRESA <= 2 "
                                      "ORDER BY 1"));
        // Second master: one record, and no CODIGO column. Its copy shows that values of the first
        // master do not leak into the second.
        consultaModelo(42, 4, QStringLiteral("Ultimo"),
                       QStringLiteral("SELECT RAZAO_SOCIAL NOME FROM TALVO_FIS.EMPRESA WHERE CODIGO_EMPRESA = 5"));
        // RTF is not a zip of XML parts, so this model has to be converted before its marks can be
        // replaced.
        gravaModelo(5, QStringLiteral("RTF"), QStringLiteral("D"), QStringLiteral("carta.rtf"), QByteArray("{\\rtf1 <<NOME>>}"));
        consultaModelo(51, 5, QStringLiteral("Empresas"),
                       QStringLiteral("SELECT RAZAO_SOCIAL NOME FROM TALVO_FIS.EMPRESA WHERE CODIGO_EMPRESA = 3"));
        registrarEditorTexto();
    }

    // The editor hook criarEditorTextoModelo is global and outlives the fixture. It goes back to
    // null here so that a later test in the same program does not find an editor it never
    // registered.
    void TearDown() override
    {
        criarEditorTextoModelo = nullptr;
        OfficeFixture::TearDown();
    }

    // Builds the window as a user would leave it after typing a model number. DiretorioTemp is set
    // first so that files land in the test's folder, and the exit handler is called by hand
    // because no focus change happens here.
    std::unique_ptr<TF_ImprimeDocumento> janela(const QString& numero)
    {
        auto j = std::make_unique<TF_ImprimeDocumento>();
        j->DiretorioTemp = pasta;
        j->edtDocumento->SetText(numero);
        j->edtDocumentoExit(j->edtDocumento);
        return j;
    }

    // Full paths of the n copies expected of a model, numbered from 0: base "contrato" with n = 3
    // gives contrato_0.odt to contrato_2.odt. pasta is joined with no separator, so it must
    // already end with one.
    QStringList copias(const QString& base, int n, const QString& ext = QStringLiteral("odt"))
    {
        QStringList r;
        for (int i = 0; i < n; ++i)
            r << pasta + base + QStringLiteral("_%1.").arg(i) + ext;
        return r;
    }

    // Text expected of a copy of corpoOdt, with "|" closing each paragraph. For DOIS and 2 it is
    // "Contratante: DOIS (2)|<<AUSENTE>> e DOIS|". Both arguments go in through one arg call, so a
    // "%1" inside a name would not be filled in by the code.
    static QString textoEmpresa(const QString& nome, const QString& codigo)
    {
        return QStringLiteral("Contratante: %1 (%2)|<<AUSENTE>> e %1|").arg(nome, codigo);
    }

    // One body with three kinds of mark: NOME broken by a span, CODIGO in one piece, and AUSENTE,
    // which no query supplies and which must survive in each copy.
    const QString corpoOdt = QStringLiteral(
        "<text:p text:style-name=\"P1\">Contratante: &lt;&lt;NO<text:span text:style-name=\"T1\">ME&gt;</text:span>&gt; "
        "(&lt;&lt;CODIGO&gt;&gt;)</text:p><text:p>&lt;&lt;AUSENTE&gt;&gt; e &lt;&lt;NOME&gt;&gt;</text:p>");
    // A test queues its answers before the click that brings up the boxes, and reads what was
    // shown from messages() afterwards.
    ui::testing::ScriptedAnswerer respostas;
};

// Having no master still gives one copy, contrary to what a plain loop over records would do. With
// no values the marks stay readable in it.
TEST_F(Mesclagem, SemMestreUmaCopiaComAsMarcas)
{
    auto j = janela(QStringLiteral("1"));
    respostas.answerMessage(ui::IDOK);
    j->B_VisualizaClick(j->B_Visualiza);
    EXPECT_EQ(respostas.messages(), std::vector<ui::Message>{kConcluido});
    // This has to be an ASSERT, since abertos[0] is read next and an empty list would be indexed
    // out of range.
    ASSERT_EQ(abertos, copias(QStringLiteral("livre"), 1));
    EXPECT_EQ(test::textoArquivo(abertos[0], QStringLiteral("content.xml")),
              QStringLiteral("Contratante: <<NOME>> (<<CODIGO>>)|<<AUSENTE>> e <<NOME>>|"));
    // An odt is merged directly, so not even a conversion is run.
    EXPECT_TRUE(chamadas().isEmpty());
}

// The main path: one click, three records, three files opened in record order, and one closing
// message for the whole run instead of one per copy.
TEST_F(Mesclagem, TresRegistrosTresCopias)
{
    auto j = janela(QStringLiteral("2"));
    respostas.answerMessage(ui::IDOK);
    j->B_VisualizaClick(j->B_Visualiza);
    EXPECT_EQ(respostas.messages(), std::vector<ui::Message>{kConcluido});
    // The stored name's folders never reach the disk.
    EXPECT_TRUE(QFileInfo::exists(pasta + QStringLiteral("contrato.odt")));
    ASSERT_EQ(abertos, copias(QStringLiteral("contrato"), 3));
    // Copy i holds company i + 2, because the query starts at company 2.
    const QStringList nomes{QStringLiteral("DOIS"), QStringLiteral("TRES"), QStringLiteral("QUATRO")};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(test::textoArquivo(abertos[i], QStringLiteral("content.xml")), textoEmpresa(nomes[i], QString::number(i + 2)));
        // The header lives in styles.xml, so this fails if only the body is merged.
        EXPECT_EQ(test::textoArquivo(abertos[i], QStringLiteral("styles.xml")), QStringLiteral("Cabeçalho ") + nomes[i] + u'|');
        QFile f(abertos[i]);
        f.open(QIODevice::ReadOnly);
        // OpenDocument packages declare their type in the mimetype entry, so it has to come
        // through when the package is written again with the merged parts.
        EXPECT_EQ(test::entradaZip(f.readAll(), QStringLiteral("mimetype")), QByteArray("application/vnd.oasis.opendocument.text"));
    }
}

// The extension of the copies follows the model's format. The bold run loses its piece of the mark
// while the value appears in the run where the mark began, giving "Para DOIS (2)".
TEST_F(Mesclagem, DocxComMarcaPartida)
{
    auto j = janela(QStringLiteral("3"));
    respostas.answerMessage(ui::IDOK);
    j->B_VisualizaClick(j->B_Visualiza);
    ASSERT_EQ(abertos, copias(QStringLiteral("termo"), 3, QStringLiteral("docx")));
    EXPECT_EQ(test::textoArquivo(abertos[0], QStringLiteral("word/document.xml")), QStringLiteral("Para DOIS (2)|"));
    EXPECT_EQ(test::textoArquivo(abertos[2], QStringLiteral("word/document.xml")), QStringLiteral("Para QUATRO (4)|"));
}

// Masters are taken one after the other and their records are not combined: 2 + 1 records make 3
// copies, and the numbering runs on, so the second master's only record is dois_2.
TEST_F(Mesclagem, DoisMestresTodasAsCopias)
{
    auto j = janela(QStringLiteral("4"));
    respostas.answerMessage(ui::IDOK);
    j->B_VisualizaClick(j->B_Visualiza);
    ASSERT_EQ(abertos, copias(QStringLiteral("dois"), 3));
    EXPECT_EQ(test::textoArquivo(abertos[0], QStringLiteral("content.xml")), textoEmpresa(QStringLiteral("UM"), QStringLiteral("1")));
    EXPECT_EQ(test::textoArquivo(abertos[1], QStringLiteral("content.xml")), textoEmpresa(QStringLiteral("DOIS"), QStringLiteral("2")));
    // The second master has no CODIGO: that mark stays.
    EXPECT_EQ(test::textoArquivo(abertos[2], QStringLiteral("content.xml")),
              QStringLiteral("Contratante: CINCO (<<CODIGO>>)|<<AUSENTE>> e CINCO|"));
}

// The expected text, "Carta a TRES", comes from the prepared odt and does not occur in the RTF,
// which proves that the merge worked on the conversion's result.
TEST_F(Mesclagem, RtfConvertidoAntes)
{
    const QString convertido = pasta + QStringLiteral("convertido.odt");
    QFile f(convertido);
    f.open(QIODevice::WriteOnly);
    f.write(test::odt(QStringLiteral("<text:p>Carta a &lt;&lt;NOME&gt;&gt;</text:p>")));
    // Closed before the click so that the content is flushed to disk by the time the conversion
    // needs it.
    f.close();
    qputenv("TALVO_ODT_CONVERTIDO", convertido.toUtf8());
    auto j = janela(QStringLiteral("5"));
    respostas.answerMessage(ui::IDOK);
    j->B_VisualizaClick(j->B_Visualiza);
    // Exactly one call is allowed. absolutePath() gives the folder without its closing separator,
    // which is why the pattern adds a slash before carta.rtf.
    EXPECT_EQ(chamadas(), QStringList{QStringLiteral("soffice --headless --convert-to odt --outdir %1 %1/carta.rtf")
                                          .arg(QDir(pasta).absolutePath())});
    ASSERT_EQ(abertos, copias(QStringLiteral("carta"), 1));
    EXPECT_EQ(test::textoArquivo(abertos[0], QStringLiteral("content.xml")), QStringLiteral("Carta a TRES|"));
}

// The third argument says which button the preparation is for. With the print button the copies
// are written and the closing message is shown, but nothing is opened.
TEST_F(Mesclagem, VisualizacaoComBotaoImprimirNaoAbre)
{
    auto j = janela(QStringLiteral("2"));
    respostas.answerMessage(ui::IDOK);
    j->VisualizaDocumentoSemTela(2, db::ParamList(), j->B_Imprime);
    EXPECT_EQ(respostas.messages(), std::vector<ui::Message>{kConcluido});
    EXPECT_TRUE(abertos.isEmpty());
    for (const QString& c : copias(QStringLiteral("contrato"), 3))
        EXPECT_TRUE(QFileInfo::exists(c)) << c.toStdString();
}

// Copies are printed strictly one at a time: convert, print, wait for the queue, then the next
// one. The list of calls is compared in order, so converting all copies first would fail.
TEST_F(Mesclagem, ImprimeCopiasEsperandoAFila)
{
    // The queue starts with two jobs for each printed copy, which makes the wait visible as
    // repeated lpstat calls.
    qputenv("TALVO_TRABALHOS_LP", "2");
    auto j = janela(QStringLiteral("2"));
    // The chosen printer and number of copies must reach the command line as "-d Laser -n 2".
    respostas.answerPrint(ui::PrintChoice{QStringLiteral("Laser"), 2});
    respostas.answerMessage(ui::IDOK);
    j->B_VisualizaClick(j->B_Imprime);
    EXPECT_EQ(respostas.messages(), std::vector<ui::Message>{kConcluido});
    EXPECT_TRUE(abertos.isEmpty());
    const QString dir = QDir(pasta).absolutePath();
    QStringList esperado;
    // Five calls per copy, fifteen in all. The three lpstat calls see 2, 1 and 0 jobs, and the
    // third one ends the wait.
    for (int i = 0; i < 3; ++i) {
        esperado << QStringLiteral("soffice --headless --convert-to pdf --outdir %1 %1/contrato_%2.odt").arg(dir).arg(i)
                 << QStringLiteral("lp -d Laser -n 2 %1/contrato_%2.pdf").arg(dir).arg(i)
                 // two jobs, one, none: the next copy goes once the queue is empty
                 << QStringLiteral("lpstat -o Laser") << QStringLiteral("lpstat -o Laser") << QStringLiteral("lpstat -o Laser");
    }
    EXPECT_EQ(chamadas(), esperado);
}

// An empty answer stands for a cancelled print dialog. Cancelling is silent: no closing message,
// and no conversion to PDF either.
TEST_F(Mesclagem, ImpressaoCanceladaNaoImprime)
{
    auto j = janela(QStringLiteral("2"));
    respostas.answerPrint(std::nullopt);
    j->B_VisualizaClick(j->B_Imprime);
    EXPECT_TRUE(respostas.messages().empty());
    EXPECT_TRUE(chamadas().isEmpty());
}

// Both buttons check for an office program before doing anything else, so each shows the same box
// once and not even the model's own file is written. Two answers are queued for the two clicks.
TEST_F(Mesclagem, SemProgramaDeEscritorio)
{
    comOffice(false);
    auto j = janela(QStringLiteral("2"));
    respostas.answerMessage(ui::IDOK).answerMessage(ui::IDOK);
    j->B_VisualizaClick(j->B_Visualiza);
    j->B_VisualizaClick(j->B_Imprime);
    EXPECT_EQ(respostas.messages(), (std::vector<ui::Message>{kNenhum, kNenhum}));
    EXPECT_TRUE(abertos.isEmpty());
    EXPECT_FALSE(QFileInfo::exists(pasta + QStringLiteral("contrato.odt")));
}

// A preparation that fails has said so: no "Processo Concluído!" after it.
TEST_F(Mesclagem, FalhaNaoConclui)
{
    // Model 5 is the one used because it needs soffice before the merge; an odt model would not
    // meet the failure. The single recorded message shows that the refusal is not followed by the
    // closing one.
    qputenv("TALVO_SOFFICE_FALHA", "1");
    auto j = janela(QStringLiteral("5"));
    respostas.answerMessage(ui::IDOK);
    j->B_VisualizaClick(j->B_Visualiza);
    EXPECT_EQ(respostas.messages(), std::vector<ui::Message>{kAcesso});
    EXPECT_TRUE(abertos.isEmpty());
}

// The demo's contract: a parameter of each type, one copy per chosen load of the company.
class MesclagemDemo : public test::OfficeFixture {
protected:
    // Uses the demo's own data in place of hand-written models, so the contract stored there is
    // itself under test. The data goes in after the base set-up, which provides the connection.
    void SetUp() override
    {
        OfficeFixture::SetUp();
        database::applyDemoData(db->connection());
        registrarEditorTexto();
    }
    // Clears the global editor hook, as the other fixture does.
    void TearDown() override
    {
        criarEditorTextoModelo = nullptr;
        OfficeFixture::TearDown();
    }
    ui::testing::ScriptedAnswerer respostas;
};

// Runs the preview without typing a model number in the window: the number and the parameter
// values go straight to VisualizaDocumentoSemTela.
TEST_F(MesclagemDemo, ContratoDeTransporteUmaCopiaPorRomaneio)
{
    TF_ImprimeDocumento j;
    j.DiretorioTemp = pasta;
    db::ParamList valores;
    // The time part is midnight and must not show: the contract prints this value as 05/03/2026.
    valores.CreateParam(db::ftDateTime, QStringLiteral("DATA_CONTRATO"), db::ptInput)
        ->SetAsDateTime(QDateTime(QDate(2026, 3, 5), QTime(0, 0)));
    // Load 3 belongs to company 2: left out.
    valores.CreateParam(db::ftString, QStringLiteral("SEQUENCIAL_ROMANEIO"), db::ptInput)->SetAsString(QStringLiteral("1\r\n3\r\n2"));
    respostas.answerMessage(ui::IDOK);
    j.VisualizaDocumentoSemTela(13500, valores, j.B_Visualiza);
    EXPECT_EQ(respostas.messages(), std::vector<ui::Message>{kConcluido});
    // Three loads are asked for, one per line, and one is dropped. The copies are still numbered 0
    // and 1, with no gap where the dropped load stood.
    ASSERT_EQ(abertos, (QStringList{pasta + QStringLiteral("contrato_transporte_0.fodt"), pasta + QStringLiteral("contrato_transporte_1.fodt")}));
    // Copy i carries load i + 1. The rest of the text is the same in both, so a value that changed
    // between copies by mistake would show.
    for (int i = 0; i < 2; ++i) {
        QFile f(abertos[i]);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        EXPECT_EQ(test::textoParte(f.readAll()),
                  QStringLiteral("CONTRATO DE TRANSPORTE DE CARGA|Contratada: FRIGORIFICO SERRA AZUL LTDA|"
                                 "Contratante: SUPERMERCADO BOM PRECO LTDA|Romaneio %1, placa RBO1A23, motorista PEDRO ALVES DE "
                                 "SOUZA.|Campo Grande, 05/03/2026.|")
                      .arg(i + 1));
    }
}

} // namespace
