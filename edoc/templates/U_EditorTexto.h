#pragma once
// The word-processor side of the template windows. There is no automation of an office
// program here: the document file itself is merged. An .odt or .docx is a zip archive
// whose text parts get their "<<COLUMN>>" marks replaced (marks split across formatting
// runs are joined first), as is a flat .fodt file; a .doc or .rtf is converted to .odt by the office suite's
// command line. A preview opens each merged copy with the desktop's program; a print
// converts it to PDF and hands it to CUPS, waiting for the printer's queue between copies.

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

#include <functional>

namespace talvo::db {
class Query;
}

namespace talvo::edoc {

// Column name and the text that replaces "<<NAME>>" (the name matched without case).
using ValoresMarcas = QList<QPair<QString, QString>>;

// One XML text part: every mark of every column, in column order, each as often as it
// occurs. Character data of one paragraph counts as one text, whatever tags split it.
QByteArray substituiMarcasXml(const QByteArray& xml, const ValoresMarcas& valores);
// The whole archive (.odt or .docx) with its text parts merged; throws std::runtime_error.
QByteArray mesclaArquivoZip(const QByteArray& arquivo, const ValoresMarcas& valores);

// What the stored document is, from its bytes: "odt", "docx", "fodt" (flat XML), "rtf" or "doc".
QString formatoDocumento(const QByteArray& documento);
// The stored file name reduced to its last component (folders of the database never
// reach the disk), with the format's extension added when it lacks it.
QString nomeArquivoSeguro(const QString& nomeArquivo, const QString& formato);

// Where the merge takes its data: the window that builds the template's data components.
class FonteDocumentoTexto {
public:
    virtual ~FonteDocumentoTexto() = default;
    // Build (kind "D") and bind the template's data components; raises on failure.
    virtual void preparaDados(double modelo) = 0;
    // The data query of a master of the template, or nullptr.
    virtual db::Query* consultaMestre(const QString& nome) = 0;
};

class EditorOffice {
public:
    EditorOffice();

    // "OPENOFFICE" when the office suite's program is installed, else "NENHUM".
    static QString DetectaEditorTexto();
    // False after the message when the program cannot be found.
    bool IniciaOpenOffice();
    bool iniciado() const { return !soffice_.isEmpty(); }

    // Writes the document under the temporary folder, builds the data and merges.
    // `oculto`: the copies are not shown. `acumula`: the copies join those already made
    // (one click of the transport documents), else they replace them. False after the
    // message of a failure.
    bool PreparaOpenOffice(FonteDocumentoTexto& fonte, double modelo, const QByteArray& documento,
                           const QString& nomeArquivo, bool oculto, bool acumula = false);
    // One copy per record of every master query (one unmerged copy without masters).
    void MesclaDocumento(const QString& caminho, FonteDocumentoTexto& fonte, double modelo, bool oculto);
    void AbreDocumentoOpenOffice(const QString& caminho, int indice, bool oculto, const ValoresMarcas* valores);

    // Prints every pending copy (then forgotten), `copias` each, on `impressora` (empty:
    // the default), waiting for the queue after each. An error on one copy passes it over.
    void ImprimeCopias(const QString& impressora, int copias);
    // Jobs in the printer's CUPS queue; 0 when it cannot be read.
    static int TrabalhosSpool(const QString& impressora);
    void LiberaEditorTexto();

    // The merged copies not yet printed or released (the document slots).
    QStringList DocOpenOffice;
    QString DiretorioTemp;

    // Replaced by the tests: opens a copy with the desktop's program.
    static std::function<bool(const QString&)>& abridor();
    // Pause between looks at the printer's queue (ms).
    static int& intervaloEspera();

private:
    QString converte(const QString& arquivo, const QString& formato, const QString& pasta);
    QString soffice_;
};

// Sets the template window's word-processor side (criarEditorTextoModelo) to this merge.
void registrarEditorTexto();

} // namespace talvo::edoc
