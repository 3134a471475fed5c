#pragma once
// Shared routines unit, desktop part: the read-only look of a window's controls,
// the terminal name, the grid export to a spreadsheet, opening and printing files
// with the desktop's programs, PDF merging, and what the plug-in did with the
// Windows shell and COM libraries, done the Linux way. No state between calls.
//
// Controls, by the VCL/DevExpress class they stand for:
//   TEdit: QLineEdit; TMemo: QPlainTextEdit or QTextEdit; TcxDateEdit: QDateEdit;
//   TButton, TSpeedButton, TCheckBox: the Qt buttons; TcxGrid: any item view;
//   the data-aware controls by their own class names (TDBEdit, TDBMemo, TcxDBMemo, ...).
// The "read-only look" is the Windows menu colour (clMenu) as the field background.

#include <QColor>
#include <QString>
#include <QStringList>

class QAbstractItemView;
class QObject;
class QWidget;

namespace talvo::frame {

inline const QColor clWhite{255, 255, 255};
inline const QColor clMenu{240, 240, 240};

// Depth first over the container: line edits become read-only when `habilitado` is
// false (they stay enabled, so their text can still be selected and copied); memos,
// buttons, check boxes, radio groups, date, spin and look-up boxes and grids are
// enabled or disabled. Labels and panels stay as they are.
void HabilitaControles(QWidget* container, bool habilitado);
// `modo` 1 = editable, 0 = read-only. A panel is entered only when it holds two or
// more controls; one holding a single control is treated as a control itself.
void AlteraEdicaoControles(QWidget* container, int modo);
// Matches the control's exact class (a class derived from QLineEdit is left alone).
void AlteraEdicaoControle(QWidget* controle, int editavel);
void AlteraEdicao(QWidget* controle, bool editavel);

// The remote-desktop client's name ("ClientName" in the environment) when it looks
// like one, else this computer's host name (at most 15 characters), upper case.
QString NomeEstacao();

// Asks for the file and writes every record of the grid (groups expanded, the columns
// the grid shows) as ".xlsx" (Excel XML) or ".xls" (Excel 97-2003 binary workbook).
// Another extension raises "Extensão de arquivo não suportada!".
void ExportaGridExcel(QAbstractItemView* grid);
// The chosen file name, or empty when cancelled or when replacing was refused.
QString EscolheArquivoExportacao();

// Hand an existing file to the desktop's default program or to the default printer
// (CUPS "lp") and return at once; a missing file answers false. A file no program of the
// desktop takes answers false after telling the user.
bool AbreArquivo(const QString& arquivo);
bool ImprimeArquivo(const QString& arquivo);

// Runs the program (no shell; the parameters are split as a command line does) and
// waits for it while the windows stay responsive. There is no elevation here: the
// program runs with the user's own rights. False when it cannot be started.
bool ExecutaComoAdministrador(const QString& programa, const QString& parametros);

// Linux has no COM registry: the library is loaded to prove it is usable, and the
// outcome is reported as the registration's was. `caminhoRegsvr32` is not used.
void RegistraDLL(const QString& caminhoRegsvr32, const QString& biblioteca, bool registrar, quint8 exibeMensagem);

// Folders. The system folder is where the system's programs live; a special folder
// is given by its Windows CSIDL number (unknown numbers answer empty text); the
// common application-data folder is the user's data folder, the nearest one a
// user can write to.
QString PastaSistema();
QString PastaEspecial(int csidl);
QString PastaDadosComuns();
// Empty here: there is no registration program to find.
QString CaminhoRegsvr32();

// Copies the PDF component files found beside the host program into the common
// data folder (never over an existing copy) and "registers" them. The merge itself
// needs none of them: it runs qpdf.
void InstalaDLLsPDF(quint8 exibeMensagem);
// Whether a library loads. For the PDF component's files ("PDFSplitMerge.DLL",
// "pdfkit.dll") it answers whether the merge program is installed.
bool DLLDisponivel(const QString& biblioteca);

// Merges the PDF files, in list order, into the temporary folder under `nomeSaida`
// (a bare file name) and answers the full path; an existing file there is replaced.
// Raises std::runtime_error with the merge program's own message on failure.
QString MesclaPDF(const QStringList& arquivos, const QString& nomeSaida);

// Closes every open query the window owns, in creation order.
void FechaConsultasForm(QObject* janela);

} // namespace talvo::frame
