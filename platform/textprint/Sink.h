#pragma once
// The process-wide print sink: while one is installed, the set-up window is answered by
// it and every closed job is handed to it instead of the preview, printers and ports. Tests
// capture jobs as text with CaptureSink; the host's headless print command writes them to
// a file with FileSink; the scripted UI answerer can install a sink of its own.

#include "platform/textprint/Job.h"
#include "platform/textprint/Types.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

namespace talvo::textprint {

class TRDprint;

class PrintSink {
public:
    virtual ~PrintSink() = default;
    // Answer of the set-up window; it may change the component's settings (preview,
    // printer, copies) as a user would. True confirms.
    virtual bool setup(TRDprint& printer);
    // A closed job, with the settings it was closed with.
    virtual void deliver(const Job& job, const JobSettings& settings) = 0;
};

// Installs a sink (null: none, jobs go to the real back ends) and returns the previous one.
PrintSink* installPrintSink(PrintSink* sink);
PrintSink* printSink();

class ScopedPrintSink {
public:
    explicit ScopedPrintSink(PrintSink& sink) : previous_(installPrintSink(&sink)) {}
    ~ScopedPrintSink() { installPrintSink(previous_); }
    ScopedPrintSink(const ScopedPrintSink&) = delete;
    ScopedPrintSink& operator=(const ScopedPrintSink&) = delete;

private:
    PrintSink* previous_;
};

// Keeps every closed job.
class CaptureSink : public PrintSink {
public:
    struct Delivery {
        Job job;
        JobSettings settings;
    };

    // Answers the set-up window; unset, every set-up is confirmed.
    std::function<bool(TRDprint&)> onSetup;
    int setupCount = 0;
    std::vector<Delivery> deliveries;

    bool setup(TRDprint& printer) override;
    void deliver(const Job& job, const JobSettings& settings) override;

    // Page `page` of job `job` (both from 0), one line per row; empty when there is none.
    QStringList lines(size_t job = 0, size_t page = 0) const;
    // Every page of every job, as jobText() gives them, jobs one after the other.
    QString text() const;
};

// Writes every closed job to a file: text (UTF-8) or ESC/P bytes, the first job replacing
// the file and later ones following it; or PDF, the first job to the path and later ones
// beside it as <name>-2.pdf, <name>-3.pdf ...
class FileSink : public PrintSink {
public:
    enum Format { Text, Escp, Pdf };
    FileSink(QString path, Format format);

    void deliver(const Job& job, const JobSettings& settings) override;
    // The files written so far.
    const QStringList& files() const { return files_; }

private:
    QString path_;
    Format format_;
    QStringList files_;
};

} // namespace talvo::textprint
