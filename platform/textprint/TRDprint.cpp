#include "platform/textprint/TRDprint.h"

#include "platform/textprint/Destination.h"
#include "platform/textprint/Escp.h"
#include "platform/textprint/Graphic.h"
#include "platform/textprint/Preview.h"
#include "platform/textprint/SetupDialog.h"
#include "platform/textprint/Sink.h"
#include "platform/ui/DialogBackend.h"

#include <QApplication>
#include <QFileInfo>
#include <QPrinterInfo>
#include <QProgressDialog>
#include <algorithm>
#include <limits>
#include <memory>

namespace talvo::textprint {

namespace {

constexpr int kLastRow = 999;

// The printer a spooled job goes to: the one chosen in the set-up window, else the
// application's current printer (the last print dialog's choice, else the system default).
QString printerOf(const JobSettings& s)
{
    const QString name = s.printerName.isEmpty() ? ui::currentPrinterName() : s.printerName;
    if (name.isEmpty())
        throw PrintError(QStringLiteral("Nenhuma impressora padrão está configurada nesta estação. "
                                        "Escolha a impressora na configuração da impressão."));
    return name;
}

// A job about to print goes somewhere that exists: the dialog's file in a folder that
// can be written, the set port's mapping, a printer that can be named. Checked as the job
// opens, so a layout that marks its documents printed as it lays them out writes nothing
// for a job that could never come out.
void confereDestino(const JobSettings& s)
{
    if (printSink() || s.preview.Preview)
        return;
    if (!s.outputFile.isEmpty()) {
        const QFileInfo arquivo(s.outputFile);
        const QFileInfo pasta(arquivo.absolutePath());
        if (!pasta.isDir() || !pasta.isWritable() || (arquivo.exists() && !arquivo.isWritable()))
            throw PrintError(QStringLiteral("Não foi possível gravar o arquivo PDF \"%1\".").arg(s.outputFile));
        return;
    }
    if (!s.spooler) {
        PortMap::resolve(s.port);
        return;
    }
    const QString name = printerOf(s);
    if (modeloDoNome(name, s.mapeamentoNomes, s.model) != Epson && QPrinterInfo::printerInfo(name).isNull())
        throw PrintError(QStringLiteral("A impressora \"%1\" não foi encontrada.").arg(name));
}

bool isBreak(QChar c)
{
    return c == QLatin1Char('\n') || c == QLatin1Char('\r');
}

} // namespace

TRDprint::TRDprint(QObject* owner) : QObject(owner) {}

TRDprint::~TRDprint() = default;

JobSettings TRDprint::settings() const
{
    JobSettings s;
    s.preview = OpcoesPreview;
    s.spooler = UsaGerenciadorImpr;
    s.port = PortaComunicacao;
    s.model = Impressora;
    s.printerName = printerName;
    // A printer chosen in the set-up window goes before the dialog's file.
    if (printerName.isEmpty())
        s.outputFile = ui::currentPrintFile();
    s.accents = Acentuacao;
    s.copies = copies;
    s.firstPage = firstPage;
    s.lastPage = lastPage;
    s.title = title;
    s.marginsMm = marginsMm;
    s.fontFamily = fontFamily;
    s.showProgress = showProgress;
    s.sequencias = sequencias;
    s.mapeamentoNomes = mapeamentoNomes;
    return s;
}

void TRDprint::Abrir(bool setupDecide)
{
    job_.reset();
    if (!setupDecide)
        confereDestino(settings());
    job_.emplace();
    job_->title = title;
    newPage();
    mark_ = 0;
    markedPage_ = job_->pages.back();
}

void TRDprint::markDocument()
{
    if (!job_)
        return;
    mark_ = job_->pages.size() - 1;
    markedPage_ = job_->pages.back();
}

void TRDprint::dropToMark()
{
    if (!job_ || mark_ >= job_->pages.size())
        return;
    job_->pages.resize(mark_ + 1);
    job_->pages.back() = markedPage_;
    // A page the document began empty goes too, unless it is the job's only one, so no
    // blank form follows the last document kept.
    if (mark_ > 0 && !job_->pages.back().hasCells()) {
        job_->pages.pop_back();
        --mark_;
    }
    markedPage_ = job_->pages.back();
}

void TRDprint::newPage()
{
    job_->pages.emplace_back();
    closePage(); // the page carries the current geometry until it is closed
}

bool TRDprint::Setup()
{
    bool confirmed;
    if (PrintSink* sink = printSink()) {
        confirmed = sink->setup(*this);
    } else {
        TRDprintSetup dialog(*this, QApplication::activeWindow());
        dialog.setResult(QDialog::Rejected);
        ui::runModal(dialog);
        confirmed = dialog.result() == QDialog::Accepted;
        if (confirmed)
            dialog.apply();
    }
    if (!confirmed) {
        job_.reset();
        cancelled();
        return false;
    }
    // The set-up may have chosen where the open job goes.
    if (job_) {
        try {
            confereDestino(settings());
        } catch (...) {
            job_.reset();
            throw;
        }
    }
    return true;
}

void TRDprint::cancelled()
{
    if (OnCancel)
        OnCancel(this);
}

void TRDprint::Imp(int linha, int coluna, const QString& texto)
{
    place(linha, coluna, texto, TFonte(), Align::Left);
}

void TRDprint::Imp(int linha, int coluna, TColor, const QString& texto)
{
    place(linha, coluna, texto, TFonte(), Align::Left);
}

void TRDprint::ImpF(int linha, int coluna, const QString& texto, TFonte fonte)
{
    place(linha, coluna, texto, fonte, Align::Left);
}

void TRDprint::ImpF(int linha, int coluna, const QString& texto, TFonte fonte, TColor)
{
    place(linha, coluna, texto, fonte, Align::Left);
}

void TRDprint::ImpF(int linha, int coluna, TColor, TFonte fonte, const QString& texto)
{
    place(linha, coluna, texto, fonte, Align::Left);
}

void TRDprint::ImpD(int linha, int coluna, const QString& texto, TFonte fonte)
{
    place(linha, coluna, texto, fonte, Align::Right);
}

void TRDprint::ImpD(int linha, int coluna, const QString& texto, TFonte fonte, TColor)
{
    place(linha, coluna, texto, fonte, Align::Right);
}

void TRDprint::ImpC(int linha, int coluna, const QString& texto, TFonte fonte)
{
    place(linha, coluna, texto, fonte, Align::Centre);
}

void TRDprint::ImpC(int linha, int coluna, const QString& texto, TFonte fonte, TColor)
{
    place(linha, coluna, texto, fonte, Align::Centre);
}

void TRDprint::place(int linha, int coluna, const QString& texto, TFonte fonte, Align align)
{
    // Calls without an open job (never opened, or dropped by a cancelled set-up) place nothing.
    if (!job_ || linha < 1 || linha > kLastRow)
        return;
    auto start = [&](qsizetype length) {
        switch (align) {
        case Align::Right: return coluna - int(length) + 1;
        case Align::Centre: return coluna - int(length) / 2;
        case Align::Left: break;
        }
        return coluna;
    };
    if (std::none_of(texto.cbegin(), texto.cend(), isBreak)) {
        placePiece(linha, start(texto.size()), texto, fonte);
        return;
    }
    // A CR LF pair (or a lone LF or CR) is one line break.
    qsizetype from = 0;
    int row = linha;
    while (row <= kLastRow) {
        qsizetype end = from;
        while (end < texto.size() && !isBreak(texto.at(end)))
            ++end;
        const QString piece = texto.mid(from, end - from);
        placePiece(row, start(piece.size()), piece, fonte);
        if (end >= texto.size())
            break;
        from = end + 1;
        if (texto.at(end) == QLatin1Char('\r') && from < texto.size() && texto.at(from) == QLatin1Char('\n'))
            ++from;
        ++row;
    }
}

void TRDprint::placePiece(int linha, int coluna, QString piece, TFonte fonte)
{
    const int columns = AlargaColunas ? std::numeric_limits<int>::max() : TamanhoQteColunas;
    if (coluna > columns)
        return;
    qsizetype from = 0;
    if (coluna < 1) {
        from = qsizetype(1) - coluna;
        coluna = 1;
    }
    const qsizetype end = std::min(piece.size(), from + qsizetype(columns) - coluna + 1);
    if (end <= from)
        return;
    if (from > 0 || end < piece.size())
        piece = piece.mid(from, end - from);
    // A control character would upset the printer; it keeps its column as a blank.
    if (std::any_of(piece.cbegin(), piece.cend(), [](QChar c) { return c.unicode() < 0x20 || c.unicode() == 0x7F; })) {
        for (QChar& c : piece)
            if (c.unicode() < 0x20 || c.unicode() == 0x7F)
                c = QLatin1Char(' ');
    }
    Page& page = job_->pages.back();
    if (page.rows.size() < size_t(linha))
        page.rows.resize(size_t(linha));
    Row& row = page.rows[size_t(linha - 1)];
    row.cells.push_back(Cell{coluna, std::move(piece), fonte});
    row.lpp = int(TamanhoQteLPP);
}

void TRDprint::closePage()
{
    Page& page = job_->pages.back();
    page.lines = TamanhoQteLinhas;
    page.columns = TamanhoQteColunas;
    if (AlargaColunas)
        for (const Row& row : page.rows)
            for (const Cell& cell : row.cells)
                page.columns = std::max(page.columns, cell.column + int(cell.text.size()) - 1);
    page.pitch = FonteTamanhoPadrao;
    page.lpp = TamanhoQteLPP;
}

void TRDprint::Novapagina()
{
    if (!job_)
        return;
    closePage();
    newPage();
}

void TRDprint::Fechar()
{
    if (!job_)
        return;
    closePage();
    const Job job = std::move(*job_);
    job_.reset();
    const JobSettings s = settings();
    if (PrintSink* sink = printSink()) {
        sink->deliver(job, s);
        return;
    }
    if (s.preview.Preview) {
        TRDprintPreview preview(*this, job, s, QApplication::activeWindow());
        ui::runModal(preview);
        if (preview.pendingException())
            std::rethrow_exception(preview.pendingException());
        return;
    }
    printJob(job, s);
}

bool TRDprint::printJob(const Job& whole, const JobSettings& s)
{
    const Job job = pagesInRange(whole, s.firstPage, s.lastPage);
    // A job without a single cell would only feed blank forms.
    if (!job.hasCells())
        return true;

    if (!s.outputFile.isEmpty()) {
        // The page images, as the preview shows them.
        const QString path = ui::claimPrintFile();
        writePdf(job, s, path.isEmpty() ? s.outputFile : path);
        return true;
    }

    if (!s.spooler || modeloDoNome(printerOf(s), s.mapeamentoNomes, s.model) == Epson) {
        const QByteArray once = escpBytes(job, s.accents, s.sequencias);
        const QByteArray bytes = once.repeated(qMax(1, s.copies));
        if (!s.spooler) {
            sendToPort(bytes, s.port, s.title);
            return true;
        }
        sendRaw(bytes, Destination{Destination::Queue, printerOf(s)}, s.title);
        return true;
    }

    JobSettings graphic = s;
    graphic.printerName = printerOf(s);

    std::unique_ptr<QProgressDialog> progress;
    if (s.showProgress) {
        progress = std::make_unique<QProgressDialog>(QStringLiteral("Imprimindo..."), QStringLiteral("Cancelar"),
                                                     0, int(job.pages.size()));
        progress->setWindowModality(Qt::ApplicationModal);
        progress->setMinimumDuration(500);
    }
    const bool done = printGraphic(job, graphic, [&](int page, int) {
        if (!progress)
            return true;
        progress->setValue(page);
        QApplication::processEvents();
        return !progress->wasCanceled();
    });
    progress.reset();
    if (!done)
        cancelled();
    return done;
}

QStringList TRDprint::systemPrinters()
{
    return QPrinterInfo::availablePrinterNames();
}

} // namespace talvo::textprint
