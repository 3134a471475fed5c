/*
 * Keeps the pointer to the sink in force and implements the two ready-made sinks, one holding jobs
 * in memory and one writing them to disk. The component looks the sink up for each set-up and each
 * closed job, so installing one takes effect at once.
 */
#include "platform/textprint/Sink.h"

#include "platform/textprint/Destination.h"
#include "platform/textprint/Escp.h"
#include "platform/textprint/Graphic.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace talvo::textprint {

namespace {
// Not owned: whoever installs a sink keeps it alive until the previous one is put back.
PrintSink* g_sink = nullptr;
}

bool PrintSink::setup(TRDprint&)
{
    return true;
}

PrintSink* installPrintSink(PrintSink* sink)
{
    PrintSink* previous = g_sink;
    g_sink = sink;
    return previous;
}

PrintSink* printSink()
{
    return g_sink;
}

bool CaptureSink::setup(TRDprint& printer)
{
    // Counted before the handler runs, so refused set-ups count too.
    ++setupCount;
    return onSetup ? onSetup(printer) : true;
}

void CaptureSink::deliver(const Job& job, const JobSettings& settings)
{
    deliveries.push_back(Delivery{job, settings});
}

QStringList CaptureSink::lines(size_t job, size_t page) const
{
    // The job index is tested first, because the page test already reads deliveries[job].
    if (job >= deliveries.size() || page >= deliveries[job].job.pages.size())
        return {};
    return pageLines(deliveries[job].job.pages[page]);
}

QString CaptureSink::text() const
{
    QString all;
    for (const Delivery& d : deliveries) {
        if (!all.isEmpty())
            all += QStringLiteral("\n\f\n");
        all += jobText(d.job);
    }
    return all;
}

FileSink::FileSink(QString path, Format format) : path_(std::move(path)), format_(format) {}

void FileSink::deliver(const Job& job, const JobSettings& settings)
{
    if (format_ == Pdf) {
        QString target = path_;
        // For a path of rel.pdf the third job finds two files listed and goes to rel-3.pdf. Only
        // the last suffix is split off, so a.b.pdf leads to a.b-2.pdf.
        if (!files_.isEmpty()) {
            const QFileInfo info(path_);
            target = info.dir().filePath(QStringLiteral("%1-%2.%3")
                                             .arg(info.completeBaseName())
                                             .arg(files_.size() + 1)
                                             .arg(info.suffix().isEmpty() ? QStringLiteral("pdf") : info.suffix()));
        }
        writePdf(job, settings, target);
        // Listed only after the write: if writePdf throws, the next job gets the same name.
        files_.append(target);
        return;
    }

    // The whole job is written once; the page range and copies belong to printJob, which a sink
    // bypasses.
    QByteArray bytes;
    if (format_ == Text) {
        // Jobs in one text file are separated like pages: a line holding a form feed.
        if (!files_.isEmpty())
            bytes = "\f\n";
        bytes += jobText(job).toUtf8() + '\n';
    } else {
        bytes = escpBytes(job, settings.accents, settings.sequencias);
    }
    // The first job starts the file afresh; later ones of the same run follow it.
    if (files_.isEmpty() && QFile::exists(path_) && !QFile::remove(path_))
        throw PrintError(QStringLiteral("Não foi possível substituir o arquivo \"%1\".").arg(path_));
    // An empty files_ also means that nothing has been written yet. If this first send throws, it
    // stays empty and the next job starts the file afresh.
    sendRaw(bytes, Destination{Destination::File, path_}, job.title);
    if (files_.isEmpty())
        files_.append(path_);
}

} // namespace talvo::textprint
