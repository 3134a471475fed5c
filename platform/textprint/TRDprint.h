#pragma once
// The text-mode print component the print layouts drive: a job of pages on a character
// grid of TamanhoQteLinhas rows by TamanhoQteColunas columns, both counted from 1.
//
//   RDprint->TamanhoQteLinhas = 66; RDprint->TamanhoQteColunas = 160;
//   RDprint->TamanhoQteLPP = Seis; RDprint->FonteTamanhoPadrao = S20cpp;
//   RDprint->Abrir();
//   if (!RDprint->Setup()) ...;
//   RDprint->Imp(3, 144, numero);
//   RDprint->ImpF(8, 1, natureza, comp17);
//   RDprint->Novapagina();
//   RDprint->Fechar();       // prints, or shows the preview when OpcoesPreview.Preview
//
// Cells: a row outside 1..999 or a column beyond TamanhoQteColunas drops the cell; the
// characters of a text that run past the last column (or before column 1) are cut, unless
// AlargaColunas is on: then the page grows to its widest cell instead; a
// text with line breaks (CR LF, LF or CR) goes on at the same column on the rows below.
// The settings are plain members and stay as the last print left them; a geometry write
// after Abrir takes effect on the page being composed. A job opened and never closed is
// discarded: a new Abrir, a cancelled Setup or the component's end drops it unprinted.
//
// Where a closed job goes: the process's print sink when one is installed (Sink.h, for
// tests and headless runs); else the preview window when OpcoesPreview.Preview; else
//   - the print dialog chose a file (ui::currentPrintFile) and the set-up no printer: the
//     pages drawn as the preview shows them, into that PDF;
//   - UsaGerenciadorImpr false: ESC/P bytes to the destination of PortaComunicacao;
//   - UsaGerenciadorImpr true, Impressora Epson: ESC/P bytes as a raw job to the system
//     printer chosen in Setup (printerName), else the application's current printer
//     (ui::currentPrinterName: the last print dialog's choice, else the system default);
//   - UsaGerenciadorImpr true, Impressora Grafico: drawn through that printer's driver.
// That place is found when the job opens (Abrir, or the set-up that follows it) and again when a set-up is confirmed: no
// printer, an unmapped port or a file that cannot be written raises PrintError there, with
// no job open, before a layout has marked anything printed.
// The set-up and preview windows run through ui::runModal, so a scripted answerer can
// drive them (driveModal<TRDprintSetup>, driveModal<TRDprintPreview>).

#include "platform/textprint/Job.h"
#include "platform/textprint/Types.h"

#include <QObject>
#include <functional>
#include <optional>

namespace talvo::textprint {

class TRDprint : public QObject {
    Q_OBJECT

public:
    explicit TRDprint(QObject* owner = nullptr);
    ~TRDprint() override;

    // Page set-up, as the layouts write it.
    int TamanhoQteLinhas = 66;
    int TamanhoQteColunas = 80;
    TLPP TamanhoQteLPP = Seis;           // may change between cells; a row keeps the spacing of its cells
    TFonteTamanho FonteTamanhoPadrao = S10cpp;
    bool UsaGerenciadorImpr = true;
    // On: a cell past TamanhoQteColunas widens its page (page.columns) rather than being cut.
    bool AlargaColunas = false;
    TOpcoesPreview OpcoesPreview;
    QString PortaComunicacao = QStringLiteral("LPT1");
    TImpressora Impressora = Epson;
    TAcentuacao Acentuacao = Transliterate;
    // Raised when the user cancels the set-up window or a print in progress. The windows'
    // handlers stop the running layout with the silent abort, which passes through.
    std::function<void(QObject* sender)> OnCancel;

    // Settings the layouts leave to the window's design.
    QString printerName;                 // system printer; empty = the application's current one
    int copies = 1;
    int firstPage = 0;                   // page range of the set-up window; 0 = all pages
    int lastPage = 0;
    QString title;                       // name of the job in the spooler
    QMarginsF marginsMm{10, 10, 10, 10};
    QString fontFamily = QStringLiteral("Courier New");
    bool showProgress = true;
    QString setupCaption = QStringLiteral("Configuração da Impressora");
    // The printer model's control sequences, and the model chosen by the printer's name.
    SequenciasControle sequencias;
    QList<NomeImpressora> mapeamentoNomes;

    // Starts a job with its first page; a job still open is dropped. Throws PrintError,
    // leaving no job open, when the job would have nowhere to go (see above). `setupDecide`:
    // the set-up window comes before the layout keeps anything of the job, and where the job
    // goes is found when it is confirmed (a station without a printer may preview there).
    void Abrir(bool setupDecide = false);
    // The modal set-up window (printer, model, copies, pages, preview). Confirmed: its choices are
    // kept and true comes back (PrintError, the job dropped, when they leave it nowhere to go).
    // Cancelled: the open job is dropped, OnCancel runs, false.
    bool Setup();

    void Imp(int linha, int coluna, const QString& texto);
    void Imp(int linha, int coluna, TColor cor, const QString& texto);
    void ImpF(int linha, int coluna, const QString& texto, TFonte fonte);
    void ImpF(int linha, int coluna, const QString& texto, TFonte fonte, TColor cor);
    void ImpF(int linha, int coluna, TColor cor, TFonte fonte, const QString& texto);
    // Right-aligned: the text's last character falls on the column.
    void ImpD(int linha, int coluna, const QString& texto, TFonte fonte = TFonte());
    void ImpD(int linha, int coluna, const QString& texto, TFonte fonte, TColor cor);
    // Centred on the column: a text of n characters starts n / 2 columns to its left.
    void ImpC(int linha, int coluna, const QString& texto, TFonte fonte = TFonte());
    void ImpC(int linha, int coluna, const QString& texto, TFonte fonte, TColor cor);

    // Ends the page and starts the next one of the same job.
    void Novapagina();
    // Ends the job and sends it where the settings say (see above). Without an open job
    // it does nothing. Errors of the printer or port come out as PrintError, after the
    // job has been closed.
    void Fechar();

    // A document of a job that holds several: markDocument() notes the page being composed
    // as it stands when the document begins; dropToMark() takes out what the document
    // placed (a document that failed halfway), leaving the job as the documents before it
    // left it, ready for Fechar. Abrir marks its first page.
    void markDocument();
    void dropToMark();

    bool jobOpen() const { return job_.has_value(); }
    // The job being composed, for the preview and tests; null when none is open.
    const Job* currentJob() const { return job_ ? &*job_ : nullptr; }
    // The settings a job closed now would take.
    JobSettings settings() const;

    // Prints a closed job without preview, as Fechar would: the pages of the settings'
    // range only (the preview shows them all). Returns false when the user
    // cancelled it in the progress window (OnCancel has then run).
    bool printJob(const Job& job, const JobSettings& settings);

    // The system printers the set-up window offers.
    static QStringList systemPrinters();

private:
    enum class Align { Left, Right, Centre };
    void place(int linha, int coluna, const QString& texto, TFonte fonte, Align align);
    void placePiece(int linha, int coluna, QString piece, TFonte fonte);
    void newPage();
    void closePage();
    void cancelled();

    std::optional<Job> job_;
    size_t mark_ = 0;
    Page markedPage_;
};

} // namespace talvo::textprint
