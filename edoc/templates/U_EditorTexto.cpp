/*
 * Merges database records into word-processor templates and previews or prints the result, working
 * on the document file itself and leaving format conversion to the office suite's command line.
 * EditorTextoOpenOffice receives the template window's request, starts its EditorOffice and hands
 * it the stored document plus a FonteImprimeDocumento, through which the window builds its
 * queries. Each master record then passes through the mark replacement, either on flat XML or on
 * the text parts of a zip archive, and becomes a numbered copy. DocOpenOffice lists those copies
 * and links merging to printing. IniciaOpenOffice has to succeed before PreparaOpenOffice, and
 * LiberaEditorTexto undoes it.
 */
#include "edoc/templates/U_EditorTexto.h"

#include "edoc/templates/U_ImprimeDocumento.h"
#include "frame/U_Desktop.h"
#include "platform/db/Field.h"
#include "platform/db/Query.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Guard.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryFile>
#include <QThread>

#include <zip.h>

#include <memory>
#include <stdexcept>

namespace talvo::edoc {

namespace {

const QString kAdvertencia = QStringLiteral(".:: Advertência ::.");
const QString kAviso = QStringLiteral(".:: Aviso ::.");

void mensagemNenhum()
{
    ui::Application->MessageBox(QStringLiteral("Não existe nenhum Software necessário para visualizar o documento!\r"
                                               "Verifique a instalação do Microsoft Office ou OpenOffice"),
                                kAdvertencia, ui::MB_ICONERROR);
}

void mensagemConcluido()
{
    ui::Application->MessageBox(QStringLiteral("Processo Concluído!"), kAviso, ui::MB_ICONINFORMATION);
}

std::runtime_error erro(const QString& texto)
{
    return std::runtime_error(texto.toStdString());
}

// Tags whose boundary ends the text a mark may lie in.
bool quebraTexto(const QString& tag)
{
    // Captures the full element name of an opening or closing tag, so the list below compares
    // whole names: "w:p" ends a text while "w:pPr" or "w:r" does not. Declarations and processing
    // instructions give no match and never break a text.
    static const QRegularExpression nome(QStringLiteral("^</?\\s*([A-Za-z0-9_:.-]+)"));
    const auto m = nome.match(tag);
    if (!m.hasMatch())
        return false;
    static const QStringList quebras{QStringLiteral("text:p"),   QStringLiteral("text:h"),   QStringLiteral("text:tab"),
                                     QStringLiteral("text:line-break"), QStringLiteral("w:p"), QStringLiteral("w:tab"),
                                     QStringLiteral("w:br"),     QStringLiteral("w:cr"),     QStringLiteral("table:table-cell"),
                                     QStringLiteral("w:tc")};
    return quebras.contains(m.captured(1));
}

// Turns the entities of character data back into characters. Marks need this: typed as "<<NOME>>",
// they are stored as "&lt;&lt;NOME&gt;&gt;" and would not be found in the raw XML.
QString decodifica(const QString& s)
{
    if (!s.contains(u'&'))
        return s;
    QString r;
    r.reserve(s.size());
    for (int i = 0; i < s.size(); ++i) {
        if (s[i] != u'&') {
            r += s[i];
            continue;
        }
        const int fim = s.indexOf(u';', i);
        if (fim < 0) {
            r += s.mid(i);
            break;
        }
        const QString ent = s.mid(i + 1, fim - i - 1);
        if (ent == QLatin1String("lt"))
            r += u'<';
        else if (ent == QLatin1String("gt"))
            r += u'>';
        else if (ent == QLatin1String("amp"))
            r += u'&';
        else if (ent == QLatin1String("quot"))
            r += u'"';
        else if (ent == QLatin1String("apos"))
            r += u'\'';
        else if (ent.startsWith(u'#')) {
            bool ok = false;
            // The base follows the prefix: "#x41" is read as hexadecimal and "#65" as decimal, and
            // both give "A". A reference that does not parse is kept as it was written.
            const uint c = ent.startsWith(QLatin1String("#x")) ? ent.mid(2).toUInt(&ok, 16) : ent.mid(1).toUInt(&ok, 10);
            if (!ok)
                r += s.mid(i, fim - i + 1);
            else
                r += QString::fromUcs4(reinterpret_cast<const char32_t*>(&c), 1);
        } else
            r += s.mid(i, fim - i + 1);
        // Moves on to the semicolon; the loop's own increment then steps past it.
        i = fim;
    }
    return r;
}

// Escapes text on its way back into the XML, column values included. The ampersand goes first, or
// the "&" of a fresh "&lt;" would be escaped a second time. Quotes may stay as they are, since the
// result is only placed between tags, never inside an attribute.
QString codifica(const QString& s)
{
    QString r = s;
    r.replace(u'&', QLatin1String("&amp;"));
    r.replace(u'<', QLatin1String("&lt;"));
    r.replace(u'>', QLatin1String("&gt;"));
    return r;
}

// Picks the archive entries that can hold marks. The two OpenDocument names must match the whole
// path, so a .docx's "word/styles.xml" or a "content.xml" inside a subfolder is copied unmerged,
// while "word/header2.xml" is merged. OpenDocument headers and footers live in styles.xml, hence
// its place here.
bool parteTexto(const QString& entrada)
{
    static const QRegularExpression docx(
        QStringLiteral("^word/(document|header\\d*|footer\\d*|footnotes|endnotes)\\.xml$"));
    return entrada == QLatin1String("content.xml") || entrada == QLatin1String("styles.xml") ||
           docx.match(entrada).hasMatch();
}

// Owns the archive open for reading, so that each throw on the way out still releases it.
// Discarding is enough because nothing is written through this handle.
struct ZipLeitura {
    zip_t* z = nullptr;
    ~ZipLeitura()
    {
        if (z)
            zip_discard(z);
    }
};

// Runs a program to its end and returns its standard output; failure to start, a crash or a
// non-zero exit code raises an error, the last two with the program's error output. The arguments
// go as a list with no shell between, so spaces and quotes in file names need no escaping. The
// calling thread blocks meanwhile.
QString executaOffice(const QString& programa, const QStringList& argumentos)
{
    QProcess p;
    p.setProgram(programa);
    p.setArguments(argumentos);
    p.start();
    if (!p.waitForStarted(30000))
        throw erro(QStringLiteral("%1 não pôde ser iniciado.").arg(programa));
    p.waitForFinished(300000);
    if (p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0)
        throw erro(QStringLiteral("%1 terminou com erro: %2")
                       .arg(programa, QString::fromLocal8Bit(p.readAllStandardError()).trimmed()));
    return QString::fromLocal8Bit(p.readAllStandardOutput());
}

} // namespace

// Works in three passes: split the XML into tags and decoded text, lay the text out as one row of
// letters that remember their piece, then replace marks in that row and rebuild. Tags are written
// back as they were read, so the document's structure cannot shift whatever the values hold.
QByteArray substituiMarcasXml(const QByteArray& xml, const ValoresMarcas& valores)
{
    const QString texto = QString::fromUtf8(xml);
    // Pieces in order: tags as they stand, text segments decoded.
    struct Peca {
        bool tag;
        QString conteudo;
    };
    std::vector<Peca> pecas;
    for (int i = 0; i < texto.size();) {
        if (texto[i] == u'<') {
            int j = i + 1;
            // Holds the quote character while inside an attribute value, where a ">" is legal and
            // does not end the tag.
            QChar aspas;
            while (j < texto.size()) {
                const QChar c = texto[j];
                if (!aspas.isNull()) {
                    if (c == aspas)
                        aspas = QChar();
                } else if (c == u'"' || c == u'\'')
                    aspas = c;
                else if (c == u'>')
                    break;
                ++j;
            }
            pecas.push_back({true, texto.mid(i, j - i + 1)});
            i = j + 1;
        } else {
            const int j = texto.indexOf(u'<', i);
            const int fim = j < 0 ? int(texto.size()) : j;
            pecas.push_back({false, decodifica(texto.mid(i, fim - i))});
            i = fim;
        }
    }
    // The logical text: each character with the piece it came from; -1 marks a break.
    struct Letra {
        QChar c;
        int peca;
    };
    std::vector<Letra> letras;
    for (int p = 0; p < int(pecas.size()); ++p) {
        if (pecas[p].tag) {
            // The break's piece of -1 fails the match test below, so a mark can't begin in one
            // paragraph or cell and end in the next. Other tags add nothing to the row, which is
            // what joins a mark split by formatting.
            if (quebraTexto(pecas[p].conteudo))
                letras.push_back({QChar(0x1), -1});
        } else {
            for (QChar c : pecas[p].conteudo)
                letras.push_back({c, p});
        }
    }
    bool mudou = false;
    for (const auto& [coluna, valor] : valores) {
        const QString marca = QStringLiteral("<<") + coluna + QStringLiteral(">>");
        const int n = int(marca.size());
        for (int i = 0; i + n <= int(letras.size());) {
            bool igual = true;
            for (int k = 0; k < n && igual; ++k)
                igual = letras[i + k].peca >= 0 && letras[i + k].c.toUpper() == marca[k].toUpper();
            if (!igual) {
                ++i;
                continue;
            }
            // The value goes wholly to the piece where the mark began and takes that run's
            // formatting. With "<<NO" in one run and "ME>>" in the next, the first run receives
            // the value and the second ends up empty, its tags still in place.
            const int peca = letras[i].peca;
            std::vector<Letra> novas;
            for (QChar c : valor)
                novas.push_back({c, peca});
            letras.erase(letras.begin() + i, letras.begin() + i + n);
            letras.insert(letras.begin() + i, novas.begin(), novas.end());
            // Steps over the inserted value, so a value that contains its own mark is not expanded
            // again without end. An empty value leaves the index where it is, but the row is
            // shorter by the mark's length, so the loop still ends.
            i += int(novas.size());
            mudou = true;
        }
    }
    // Without a replacement the original bytes go back, not a re-encoded equivalent.
    if (!mudou)
        return xml;
    // Gathers the letters by piece again; the break letters are dropped here and never reach the
    // output.
    std::vector<QString> textos(pecas.size());
    for (const Letra& l : letras)
        if (l.peca >= 0)
            textos[l.peca] += l.c;
    QString saida;
    saida.reserve(texto.size());
    for (int p = 0; p < int(pecas.size()); ++p)
        saida += pecas[p].tag ? pecas[p].conteudo : codifica(textos[p]);
    return saida.toUtf8();
}

// Reads the whole archive into memory, merging text parts on the way, and writes a new archive
// with the entries in their old order. That order matters for OpenDocument, whose "mimetype" entry
// is expected first.
QByteArray mesclaArquivoZip(const QByteArray& arquivo, const ValoresMarcas& valores)
{
    zip_error_t ze;
    zip_error_init(&ze);
    // The 0 tells libzip not to free the buffer: the bytes remain the caller's and must outlive
    // the reading handle, as a parameter does.
    zip_source_t* fonte = zip_source_buffer_create(arquivo.constData(), zip_uint64_t(arquivo.size()), 0, &ze);
    if (!fonte)
        throw erro(QStringLiteral("Documento ilegível."));
    ZipLeitura leitura;
    leitura.z = zip_open_from_source(fonte, ZIP_RDONLY, &ze);
    if (!leitura.z) {
        // A successful open takes over the source; only after a failed one must it be freed here.
        zip_source_free(fonte);
        throw erro(QStringLiteral("O documento não é um arquivo compactado."));
    }
    struct Entrada {
        QString nome;
        QByteArray dados;
    };
    std::vector<Entrada> entradas;
    const zip_int64_t n = zip_get_num_entries(leitura.z, 0);
    for (zip_int64_t i = 0; i < n; ++i) {
        zip_stat_t st;
        if (zip_stat_index(leitura.z, zip_uint64_t(i), 0, &st) != 0)
            throw erro(QStringLiteral("Documento ilegível."));
        QByteArray dados(qsizetype(st.size), Qt::Uninitialized);
        zip_file_t* f = zip_fopen_index(leitura.z, zip_uint64_t(i), 0);
        if (!f)
            throw erro(QStringLiteral("Documento ilegível."));
        const zip_int64_t lidos = zip_fread(f, dados.data(), st.size);
        zip_fclose(f);
        // A short or failed read stops the merge, so a damaged entry is never copied on as if it
        // were complete.
        if (lidos != zip_int64_t(st.size))
            throw erro(QStringLiteral("Documento ilegível."));
        const QString nome = QString::fromUtf8(st.name);
        if (parteTexto(nome))
            dados = substituiMarcasXml(dados, valores);
        entradas.push_back({nome, dados});
    }

    QTemporaryFile tmp(QDir::tempPath() + QStringLiteral("/mescla_XXXXXX.zip"));
    if (!tmp.open())
        throw erro(QStringLiteral("Sem pasta temporária."));
    const QString caminho = tmp.fileName();
    // Closing keeps the file on disk under its name, for libzip to open by path. It is removed
    // when tmp is destroyed, so tmp has to live until the result has been read back.
    tmp.close();
    int codigo = 0;
    zip_t* saida = zip_open(QFile::encodeName(caminho).constData(), ZIP_CREATE | ZIP_TRUNCATE, &codigo);
    if (!saida)
        throw erro(QStringLiteral("Não foi possível gravar a cópia."));
    for (const Entrada& e : entradas) {
        // libzip reads these buffers only in zip_close, and here too it does not own them. The
        // entries must therefore stay alive and unchanged until the archive is closed.
        zip_source_t* s = zip_source_buffer(saida, e.dados.constData(), zip_uint64_t(e.dados.size()), 0);
        const zip_int64_t idx = s ? zip_file_add(saida, e.nome.toUtf8().constData(), s, ZIP_FL_ENC_UTF_8) : -1;
        if (idx < 0) {
            // A source that was not accepted by zip_file_add still belongs to this code; an
            // accepted one is released along with the archive.
            if (s)
                zip_source_free(s);
            zip_discard(saida);
            throw erro(QStringLiteral("Não foi possível gravar a cópia."));
        }
        // An OpenDocument's type entry stays uncompressed, as readers look for it.
        if (e.nome == QLatin1String("mimetype"))
            zip_set_file_compression(saida, zip_uint64_t(idx), ZIP_CM_STORE, 0);
    }
    if (zip_close(saida) != 0) {
        // After a failed zip_close the handle is still open and has to be discarded.
        zip_discard(saida);
        throw erro(QStringLiteral("Não foi possível gravar a cópia."));
    }
    QFile f(caminho);
    if (!f.open(QIODevice::ReadOnly))
        throw erro(QStringLiteral("Não foi possível gravar a cópia."));
    return f.readAll();
}

QString formatoDocumento(const QByteArray& documento)
{
    if (documento.startsWith("PK")) {
        // Entry names are stored uncompressed in a zip, so a plain byte search finds them without
        // opening the archive.
        if (documento.contains("word/document.xml") || documento.contains("[Content_Types].xml"))
            return QStringLiteral("docx");
        return QStringLiteral("odt");
    }
    // An OpenDocument text in one XML file (what a text column or script can hold).
    if (documento.trimmed().startsWith("<?xml") || documento.trimmed().startsWith("<office:document"))
        return QStringLiteral("fodt");
    if (documento.startsWith("{\\rtf"))
        return QStringLiteral("rtf");
    return QStringLiteral("doc");
}

// Examples: "C:\Modelos\Contrato.doc" with format "doc" gives "Contrato.doc", and the same name
// with "rtf" gives "Contrato.doc.rtf". Backslashes are turned first because the cut looks for "/"
// alone. An empty last component or a dot name becomes "documento", so the result always names a
// file.
QString nomeArquivoSeguro(const QString& nomeArquivo, const QString& formato)
{
    QString nome = nomeArquivo;
    nome.replace(u'\\', u'/');
    nome = nome.section(u'/', -1).trimmed();
    if (nome.isEmpty() || nome == QLatin1String(".") || nome == QLatin1String(".."))
        nome = QStringLiteral("documento");
    if (!nome.endsWith(u'.' + formato, Qt::CaseInsensitive))
        nome += u'.' + formato;
    return nome;
}

// Returns a reference to one function shared by the whole process; assigning to it changes how
// each EditorOffice opens its copies.
std::function<bool(const QString&)>& EditorOffice::abridor()
{
    static std::function<bool(const QString&)> f = [](const QString& a) { return frame::AbreArquivo(a); };
    return f;
}

int& EditorOffice::intervaloEspera()
{
    static int ms = 500;
    return ms;
}

EditorOffice::EditorOffice()
{
    DiretorioTemp = QDir::tempPath() + QLatin1Char('/');
}

QString EditorOffice::DetectaEditorTexto()
{
    return QStandardPaths::findExecutable(QStringLiteral("soffice")).isEmpty() ? QStringLiteral("NENHUM")
                                                                                : QStringLiteral("OPENOFFICE");
}

// Starts no program; it finds and remembers the path that converte runs. Since it begins by
// releasing the state, calling it between two accumulating preparations would drop the copies made
// so far.
bool EditorOffice::IniciaOpenOffice()
{
    LiberaEditorTexto();
    soffice_ = QStandardPaths::findExecutable(QStringLiteral("soffice"));
    if (soffice_.isEmpty()) {
        ui::Application->MessageBox(QStringLiteral("Não foi possível iniciar o OpenOffice.\n"
                                                   "Verifique se este software está instalado!"),
                                    kAdvertencia, ui::MB_ICONWARNING);
        return false;
    }
    return true;
}

QString EditorOffice::converte(const QString& arquivo, const QString& formato, const QString& pasta)
{
    // Absolute paths: a stored name starting with "-" never reads as an option.
    executaOffice(soffice_, {QStringLiteral("--headless"), QStringLiteral("--convert-to"), formato,
                             QStringLiteral("--outdir"), QFileInfo(pasta).absoluteFilePath(),
                             QFileInfo(arquivo).absoluteFilePath()});
    // The suite names its output after the input with the last extension exchanged, so
    // "Contrato.doc.rtf" becomes "Contrato.doc.odt"; completeBaseName cuts in the same place. The
    // file is checked because a zero exit code alone does not prove that a conversion took place.
    const QString resultado = QDir(pasta).filePath(QFileInfo(arquivo).completeBaseName() + u'.' + formato);
    if (!QFileInfo::exists(resultado))
        throw erro(QStringLiteral("A conversão não gerou %1.").arg(resultado));
    return resultado;
}

// Returns false without a message when IniciaOpenOffice has not succeeded. True means that no step
// failed, not that copies exist: masters without records produce none.
bool EditorOffice::PreparaOpenOffice(FonteDocumentoTexto& fonte, double modelo, const QByteArray& documento,
                                     const QString& nomeArquivo, bool oculto, bool acumula)
{
    if (!iniciado())
        return false;
    // Slots are numbered from the list's size, so clearing it restarts at 0 and a new run
    // overwrites equally named copies of the previous one. An accumulating call carries on with
    // the next number.
    if (!acumula)
        DocOpenOffice.clear();
    try {
        // Must precede the merge, which asks the source for the queries built here.
        fonte.preparaDados(modelo);
        const QString formato = formatoDocumento(documento);
        QString caminho = QDir(DiretorioTemp).filePath(nomeArquivoSeguro(nomeArquivo, formato));
        QFile f(caminho);
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(documento) != documento.size())
            throw erro(QStringLiteral("Não foi possível gravar %1.").arg(caminho));
        f.close();
        // The merge reads only zip archives and flat XML, so these two formats continue as the
        // .odt written beside them.
        if (formato == QLatin1String("doc") || formato == QLatin1String("rtf"))
            caminho = converte(caminho, QStringLiteral("odt"), QFileInfo(caminho).absolutePath());
        MesclaDocumento(caminho, fonte, modelo, oculto);
        return true;
    } catch (const ui::SilentAbort&) {
        throw;
    } catch (const std::exception&) {
        ui::Application->MessageBox(QStringLiteral("Não foi possível acessar o modelo do OpenOffice.\n"
                                                   "Verifique se existe layout do modelo cadastrado ou se o mesmo não "
                                                   "está sendo visualizado!"),
                                    kAdvertencia, ui::MB_ICONWARNING);
        return false;
    }
}

void EditorOffice::MesclaDocumento(const QString& caminho, FonteDocumentoTexto& fonte, double modelo, bool oculto)
{
    db::Query mestres;
    mestres.SetDatabaseName(QStringLiteral("Data_Base"));
    // Selects the template's top-level queries, leaving out detail queries and those flagged
    // PESQUISA. The order by ID also settles the order in which copies are numbered and printed.
    mestres.SQL().setLines({QStringLiteral("/*PRG #7730*/ SELECT Q.NOME FROM TALVO.MODELO_DOCUMENTO_QUERY Q"),
                            QStringLiteral(" WHERE Q.ID_MODELO_DOCUMENTO = :1"),
                            QStringLiteral("   AND NVL(Q.PESQUISA,0) = 0"),
                            QStringLiteral("   AND NVL(Q.ID_QUERY_MASTER,0) = 0"),
                            QStringLiteral(" ORDER BY Q.ID_MODELO_DOCUMENTO_QUERY")});
    mestres.ParamByName(QStringLiteral("1"))->SetAsFloat(modelo);
    mestres.Open();
    if (mestres.IsEmpty()) {
        AbreDocumentoOpenOffice(caminho, int(DocOpenOffice.size()), oculto, nullptr);
        return;
    }
    // Every master's records get their own slot: the copies run on across masters.
    for (; !mestres.Eof(); mestres.Next()) {
        // A master that the source does not know is passed over, and the remaining ones still
        // produce their copies.
        db::Query* q = fonte.consultaMestre(mestres.Fields()[0]->AsString());
        if (!q)
            continue;
        if (!q->Active())
            q->Open();
        // Rewinds first, as a query that was already open may stand on a later record.
        for (q->First(); !q->Eof(); q->Next()) {
            ValoresMarcas valores;
            for (int c = 0; c < q->FieldCount(); ++c)
                valores << qMakePair(q->Fields()[c]->FieldName().toUpper(), q->Fields()[c]->AsString());
            AbreDocumentoOpenOffice(caminho, int(DocOpenOffice.size()), oculto, &valores);
        }
    }
}

// Each copy starts again from the file at caminho, which is left unchanged, so one record's values
// can't carry over into the next copy. With valores null the bytes are copied without merging.
void EditorOffice::AbreDocumentoOpenOffice(const QString& caminho, int indice, bool oculto, const ValoresMarcas* valores)
{
    QFile origem(caminho);
    if (!origem.open(QIODevice::ReadOnly))
        throw erro(QStringLiteral("Não foi possível ler %1.").arg(caminho));
    QByteArray dados = origem.readAll();
    const QFileInfo fi(caminho);
    if (valores)
        dados = fi.suffix().compare(QLatin1String("fodt"), Qt::CaseInsensitive) == 0 ? substituiMarcasXml(dados, *valores)
                                                                                      : mesclaArquivoZip(dados, *valores);
    // Slot 0 of "Contrato.odt" becomes "Contrato_0.odt". The number is filled in before the base
    // name is joined, so a "%1" in a stored name is left alone.
    const QString copia = fi.dir().filePath(fi.completeBaseName() + QStringLiteral("_%1.").arg(indice) + fi.suffix());
    QFile destino(copia);
    if (!destino.open(QIODevice::WriteOnly | QIODevice::Truncate) || destino.write(dados) != dados.size())
        throw erro(QStringLiteral("Não foi possível gravar %1.").arg(copia));
    destino.close();
    // Registered only once completely written, so the list holds no half-made copy.
    DocOpenOffice << copia;
    if (!oculto)
        abridor()(copia);
}

// Counts the non-empty lines of "lpstat -o", which prints one per job, whoever sent it. Without a
// printer name, the jobs of every queue are counted. Returning 0 on an error also lets the wait in
// ImprimeCopias come to an end.
int EditorOffice::TrabalhosSpool(const QString& impressora)
{
    try {
        QStringList args{QStringLiteral("-o")};
        if (!impressora.isEmpty())
            args << impressora;
        const QString saida = executaOffice(QStringLiteral("lpstat"), args);
        int n = 0;
        for (const QString& l : saida.split(u'\n'))
            if (!l.trimmed().isEmpty())
                ++n;
        return n;
    } catch (const std::exception&) {
        return 0;
    }
}

void EditorOffice::ImprimeCopias(const QString& impressora, int copias)
{
    // The list is taken and emptied before printing, so nothing stays pending even if copies fail
    // along the way.
    const QStringList pendentes = DocOpenOffice;
    DocOpenOffice.clear();
    for (const QString& copia : pendentes) {
        try {
            const QString pdf = converte(copia, QStringLiteral("pdf"), QFileInfo(copia).absolutePath());
            QStringList args;
            if (!impressora.isEmpty())
                args << QStringLiteral("-d") << impressora;
            args << QStringLiteral("-n") << QString::number(copias > 0 ? copias : 1) << QFileInfo(pdf).absoluteFilePath();
            executaOffice(QStringLiteral("lp"), args);
            // The first pause gives the new job time to show up in the queue before it is looked
            // at.
            QThread::msleep(ulong(intervaloEspera()));
            while (TrabalhosSpool(impressora) > 0)
                QThread::msleep(ulong(intervaloEspera()));
        } catch (const std::exception&) {
            // the next copy follows
        }
    }
}

// Forgets the copies without deleting their files, so a preview still open in another program
// keeps its document. It also clears the program's path, after which IniciaOpenOffice is needed
// again.
void EditorOffice::LiberaEditorTexto()
{
    DocOpenOffice.clear();
    soffice_.clear();
}

// ---------------------------------------------------------------- the template window's side

namespace {

// Lets EditorOffice draw its data from the template window. It keeps a reference only, so the
// window must outlive it; prepara creates one for each run.
class FonteImprimeDocumento : public FonteDocumentoTexto {
public:
    explicit FonteImprimeDocumento(TF_ImprimeDocumento& j) : janela(j) {}
    void preparaDados(double modelo) override
    {
        // Removes the template's earlier data components before creating them again, then binds
        // the parameters to the new ones.
        janela.RemoveDadosModelo(modelo);
        janela.CriaDadosModelo(QStringLiteral("D"), modelo);
        janela.AtribuiParametros(modelo);
    }
    db::Query* consultaMestre(const QString& nome) override { return janela.dadosModelo(nome); }
    TF_ImprimeDocumento& janela;
};

// The word-processor side of one template window. Its single editor serves both preview and print,
// and each run starts by discarding the copies of the run before.
class EditorTextoOpenOffice : public EditorTextoModelo {
public:
    void VisualizaDocumentoTexto(TF_ImprimeDocumento& janela, double modelo, QObject* Sender) override
    {
        if (EditorOffice::DetectaEditorTexto() == QLatin1String("NENHUM")) {
            mensagemNenhum();
            return;
        }
        // A failed start or preparation has said so: nothing was concluded.
        if (!prepara(janela, modelo, Sender == janela.B_Imprime))
            return;
        mensagemConcluido();
    }

    void ImprimeDocumentoTexto(TF_ImprimeDocumento& janela, double modelo, QObject*) override
    {
        if (EditorOffice::DetectaEditorTexto() == QLatin1String("NENHUM")) {
            mensagemNenhum();
            return;
        }
        try {
            // The order of the tests matters: the copies are made hidden first, and the printer
            // dialog appears only if there is something to print. Cancelling it prints nothing and
            // shows no message.
            if (prepara(janela, modelo, true) && !editor.DocOpenOffice.isEmpty() && janela.PrintDialog1->Execute()) {
                const int copias = janela.PrintDialog1->Copies();
                editor.ImprimeCopias(janela.PrintDialog1->PrinterName(), copias > 0 ? copias : 1);
                mensagemConcluido();
            }
        } catch (const ui::SilentAbort&) {
            LiberaEditorTexto();
            throw;
        } catch (const std::exception&) {
        }
        // Reached after success, cancellation and swallowed errors alike; the abort branch above
        // releases for itself before rethrowing.
        LiberaEditorTexto();
    }

    void LiberaEditorTexto() override { editor.LiberaEditorTexto(); }

private:
    bool prepara(TF_ImprimeDocumento& janela, double modelo, bool oculto)
    {
        if (!editor.IniciaOpenOffice())
            return false;
        // Replaces the system's temporary folder, set by the constructor, with the window's own
        // before any file is written.
        editor.DiretorioTemp = janela.DiretorioTemp;
        FonteImprimeDocumento fonte(janela);
        return editor.PreparaOpenOffice(fonte, modelo, janela.Q_Reports->FieldByName(QStringLiteral("MODELO"))->AsBytes(),
                                        janela.Q_Reports->FieldByName(QStringLiteral("NOME_ARQUIVO"))->AsString(), oculto);
    }
    EditorOffice editor;
};

} // namespace

void registrarEditorTexto()
{
    // Installs a factory, so each call hands its caller a new object with its own editor and copy
    // list.
    criarEditorTextoModelo = [] { return std::unique_ptr<EditorTextoModelo>(new EditorTextoOpenOffice); };
}

} // namespace talvo::edoc
