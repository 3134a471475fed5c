/*
 * Builds small word-processor archives in memory, reads their parts back as plain text and runs
 * each test against recorded office commands instead of the real ones. The builders give bytes
 * that a test stores as a template row; after the code under test has run, the text readers show
 * what became of the document and the record file shows which commands were called. The fixture
 * works through process-wide state, namely environment variables and the editor's wait and opener
 * hooks, so set-up must save PATH and both hooks before changing them, and tear-down must put them
 * back.
 */
#pragma once
// Word-processor templates in the tests: small .odt and .docx archives made here, their
// text read back, and the office suite's command line and CUPS replaced by recording
// scripts (tests/edoc/fixtures/office) put first on PATH.

#include "tests/edoc/EdocDialogFixture.h"

#include "edoc/templates/U_EditorTexto.h"
#include "platform/archive/ZipWriter.h"

#include <QDir>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <zip.h>

namespace talvo::test {

// The entries are added in the order given, which lets odt put its mimetype entry first, as the
// OpenDocument package format asks. The inner block ends the writer before the file is read, so
// the bytes are complete. The temporary folder goes away on return and only the bytes remain.
inline QByteArray arquivoZip(const std::vector<std::pair<QString, QByteArray>>& entradas)
{
    QTemporaryDir pasta;
    const QString caminho = pasta.filePath(QStringLiteral("doc.zip"));
    {
        archive::ZipWriter z(caminho);
        for (const auto& [nome, dados] : entradas)
            z.addData(nome, dados);
        z.close();
    }
    QFile f(caminho);
    f.open(QIODevice::ReadOnly);
    return f.readAll();
}

// corpo and cabecalho are inserted as raw XML, so callers write their own text: elements and
// escape characters such as &. The header goes into styles.xml and the body into content.xml, so a
// test can tell whether both parts were processed.
inline QByteArray odt(const QString& corpo, const QString& cabecalho = QString())
{
    const QString ns = QStringLiteral("xmlns:office=\"urn:oasis:names:tc:opendocument:xmlns:office:1.0\" "
                                      "xmlns:text=\"urn:oasis:names:tc:opendocument:xmlns:text:1.0\" "
                                      "xmlns:style=\"urn:oasis:names:tc:opendocument:xmlns:style:1.0\"");
    return arquivoZip(
        {{QStringLiteral("mimetype"), QByteArray("application/vnd.oasis.opendocument.text")},
         {QStringLiteral("content.xml"),
          (QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?><office:document-content ") + ns +
           QStringLiteral("><office:body><office:text>") + corpo +
           QStringLiteral("</office:text></office:body></office:document-content>"))
              .toUtf8()},
         {QStringLiteral("styles.xml"),
          (QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?><office:document-styles ") + ns +
           QStringLiteral("><office:master-styles><style:master-page style:name=\"Standard\"><style:header>") + cabecalho +
           QStringLiteral("</style:header></style:master-page></office:master-styles></office:document-styles>"))
              .toUtf8()},
         {QStringLiteral("META-INF/manifest.xml"), QByteArray("<manifest:manifest/>")}});
}

// corpo is raw XML with the w: prefix, which is declared on the root element. Only the content
// types and the main document part are written.
inline QByteArray docx(const QString& corpo)
{
    return arquivoZip({{QStringLiteral("[Content_Types].xml"), QByteArray("<Types/>")},
                       {QStringLiteral("word/document.xml"),
                        (QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?><w:document xmlns:w=\"http://schemas."
                                        "openxmlformats.org/wordprocessingml/2006/main\"><w:body>") +
                         corpo + QStringLiteral("</w:body></w:document>"))
                            .toUtf8()}});
}

// Returns empty bytes when the archive cannot be opened and also when it has no such entry, so a
// caller cannot tell these from an empty entry. The 0 passed on creating the source means that
// libzip does not free the buffer, so arquivo has to stay alive until the archive is closed at the
// end.
inline QByteArray entradaZip(const QByteArray& arquivo, const QString& nome)
{
    zip_error_t ze;
    zip_error_init(&ze);
    zip_source_t* s = zip_source_buffer_create(arquivo.constData(), zip_uint64_t(arquivo.size()), 0, &ze);
    zip_t* z = zip_open_from_source(s, ZIP_RDONLY, &ze);
    if (!z) {
        // A successful open hands the source over to the archive, but after a failed one it still
        // belongs to the caller and has to be freed here.
        zip_source_free(s);
        return {};
    }
    QByteArray dados;
    zip_stat_t st;
    if (zip_stat(z, nome.toUtf8().constData(), 0, &st) == 0) {
        dados.resize(qsizetype(st.size));
        zip_file_t* f = zip_fopen(z, nome.toUtf8().constData(), 0);
        zip_fread(f, dados.data(), st.size);
        zip_fclose(f);
    }
    zip_discard(z);
    return dados;
}

// The text of a part, each paragraph closed by "|".
inline QString textoParte(const QByteArray& xml)
{
    // The order matters. Paragraph ends become bars before the tags are stripped, and entities are
    // decoded after that, so an escaped "<" is not taken for a tag. The ampersand comes last:
    // "&amp;lt;" ends as "&lt;" and is not decoded twice into "<".
    QString t = QString::fromUtf8(xml);
    t.replace(QRegularExpression(QStringLiteral("</(text:p|text:h|w:p)>")), QStringLiteral("|"));
    t.remove(QRegularExpression(QStringLiteral("<[^>]*>")));
    t.replace(QLatin1String("&lt;"), QLatin1String("<"));
    t.replace(QLatin1String("&gt;"), QLatin1String(">"));
    t.replace(QLatin1String("&amp;"), QLatin1String("&"));
    return t;
}

inline QString textoArquivo(const QString& caminho, const QString& parte)
{
    QFile f(caminho);
    // The text returned for an unreadable file names its path, so a failed comparison shows at
    // once which document was not produced. A part that is absent from a readable archive gives an
    // empty string instead.
    if (!f.open(QIODevice::ReadOnly))
        return QStringLiteral("(sem arquivo %1)").arg(caminho);
    return textoParte(entradaZip(f.readAll(), parte));
}

// The recording stand-ins first on PATH, a fresh record and folder per test.
class OfficeFixture : public EdocDialogFixture {
protected:
    void SetUp() override
    {
        EdocDialogFixture::SetUp();
        // Must come before comOffice, which builds every new PATH from this value.
        pathOriginal = qgetenv("PATH");
        static int n = 0;
        pasta = QString::fromStdString(tempDir()) + QStringLiteral("/office_%1/").arg(++n);
        QDir().mkpath(pasta);
        registro = pasta + QStringLiteral("registro.txt");
        qputenv("TALVO_REGISTRO_OFFICE", registro.toUtf8());
        qputenv("TALVO_FILA_LP", (pasta + QStringLiteral("fila.txt")).toUtf8());
        // These settings are per test. They are cleared here so that a value set by an earlier
        // test in the same process does not change how the commands behave in this one.
        qunsetenv("TALVO_TRABALHOS_LP");
        qunsetenv("TALVO_ODT_CONVERTIDO");
        qunsetenv("TALVO_SOFFICE_FALHA");
        comOffice(true);
        esperaOriginal = edoc::EditorOffice::intervaloEspera();
        edoc::EditorOffice::intervaloEspera() = 1;
        abridorOriginal = edoc::EditorOffice::abridor();
        // Records the path and reports success instead of opening the document. It captures the
        // fixture, so TearDown has to put the former opener back before this object is destroyed.
        edoc::EditorOffice::abridor() = [this](const QString& a) {
            abertos << a;
            return true;
        };
    }

    void TearDown() override
    {
        qputenv("PATH", pathOriginal);
        edoc::EditorOffice::intervaloEspera() = esperaOriginal;
        edoc::EditorOffice::abridor() = abridorOriginal;
        EdocDialogFixture::TearDown();
    }

    // Without the office suite, PATH holds only an empty folder.
    void comOffice(bool sim)
    {
        // The scripts go in front of the saved PATH, so they win by name while other programs
        // remain reachable. Both branches start afresh and not from the current PATH, so a test
        // can switch back and forth without entries piling up.
        const QString stand = QString::fromStdString(sourceDir()) + QStringLiteral("/tests/edoc/fixtures/office");
        if (sim) {
            qputenv("PATH", (stand + QLatin1Char(':')).toUtf8() + pathOriginal);
        } else {
            QDir().mkpath(pasta + QStringLiteral("vazia"));
            qputenv("PATH", (pasta + QStringLiteral("vazia")).toUtf8());
        }
    }

    QStringList chamadas() const
    {
        QFile f(registro);
        // No record file means that no command has written to it, so the answer is an empty list
        // and not an error. Blank lines are dropped, among them the one that split leaves after
        // the last line end.
        if (!f.open(QIODevice::ReadOnly))
            return {};
        QStringList r = QString::fromUtf8(f.readAll()).split(u'\n');
        r.removeAll(QString());
        return r;
    }

    // Inside this method pasta is the folder id written to the row and hides the fixture's member
    // of the same name, which is a path on disk.
    void gravaModelo(int id, const QString& descricao, const QString& tipo, const QString& nomeArquivo,
                     const QByteArray& documento, int pasta = 10)
    {
        db::Query q;
        q.SetDatabase(db.get());
        q.SQL().setLines({QStringLiteral("INSERT INTO talvo.modelo_documento (id_modelo_documento, descricao, tipo, modelo, "
                                         "nome_arquivo, id_grupo_documento_pasta) VALUES (:ID, :DESCRICAO, :TIPO, :MODELO, "
                                         ":NOME, :PASTA)")});
        q.ParamByName(QStringLiteral("ID"))->SetAsInteger(id);
        q.ParamByName(QStringLiteral("DESCRICAO"))->SetAsString(descricao);
        q.ParamByName(QStringLiteral("TIPO"))->SetAsString(tipo);
        q.ParamByName(QStringLiteral("MODELO"))->SetAsBlob(documento);
        q.ParamByName(QStringLiteral("NOME"))->SetAsString(nomeArquivo);
        q.ParamByName(QStringLiteral("PASTA"))->SetAsInteger(pasta);
        q.ExecSQL();
    }

    // The SQL of the template's query is itself bound as a value, so its quotes and its own colon
    // parameters are stored as they are and not read as part of this insert.
    void consultaModelo(int id, int modelo, const QString& nome, const QString& sql, int pesquisa = 0, int mestre = 0)
    {
        db::Query q;
        q.SetDatabase(db.get());
        q.SQL().setLines({QStringLiteral("INSERT INTO talvo.modelo_documento_query (id_modelo_documento_query, "
                                         "id_modelo_documento, nome, comando_sql, pesquisa, id_query_master) VALUES (:ID, "
                                         ":MODELO, :NOME, :SQL, :PESQUISA, :MESTRE)")});
        q.ParamByName(QStringLiteral("ID"))->SetAsInteger(id);
        q.ParamByName(QStringLiteral("MODELO"))->SetAsInteger(modelo);
        q.ParamByName(QStringLiteral("NOME"))->SetAsString(nome);
        q.ParamByName(QStringLiteral("SQL"))->SetAsString(sql);
        q.ParamByName(QStringLiteral("PESQUISA"))->SetAsInteger(pesquisa);
        if (mestre)
            q.ParamByName(QStringLiteral("MESTRE"))->SetAsInteger(mestre);
        else
            q.ParamByName(QStringLiteral("MESTRE"))->SetAsInteger(0);
        q.ExecSQL();
    }

    QByteArray pathOriginal;
    QString pasta;
    QString registro;
    QStringList abertos;
    int esperaOriginal = 500;
    std::function<bool(const QString&)> abridorOriginal;
};

} // namespace talvo::test
