// Jobs leaving the component: PDF, ports, CUPS queues, printer text files.

#include "platform/textprint/Destination.h"
#include "platform/textprint/Escp.h"
#include "platform/textprint/Graphic.h"
#include "platform/textprint/Sink.h"
#include "platform/textprint/TRDprint.h"
#include "platform/textprint/TextFile.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/testing/ScriptedAnswerer.h"
#include "tests/support/TestPaths.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <cstdlib>
#include <gtest/gtest.h>

using namespace talvo::textprint;

namespace {

// One folder for the whole run; every test names its own files.
QString tempPath(const QString& name)
{
    // Static, so the folder is asked for once, on the first call, and then shared by every test.
    static const QString dir = QString::fromStdString(talvo::test::tempDir());
    return QDir(dir).filePath(name);
}

QByteArray readAll(const QString& path)
{
    QFile file(path);
    // A file that cannot be opened reads as empty, so tests that care whether it exists ask
    // QFile::exists instead.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A stand-in for lp: records its arguments and its standard input, answers `exitCode`.
QString fakeLp(const QString& dir, int exitCode)
{
    QDir().mkpath(dir);
    const QString script = QDir(dir).filePath(QStringLiteral("lp"));
    QFile file(script);
    file.open(QIODevice::WriteOnly);
    // Each argument goes on its own line of "args", which shows where one ends and the next
    // begins. With a non-zero code the script also writes an error message to its standard error.
    // The "%s" is left alone by arg(), which replaces only numbered markers.
    file.write(QStringLiteral("#!/bin/sh\nprintf '%s\\n' \"$@\" > '%1/args'\ncat > '%1/data'\n"
                              "[ %2 -eq 0 ] || echo 'lp: The printer or class does not exist.' >&2\nexit %2\n")
                   .arg(dir)
                   .arg(exitCode)
                   .toUtf8());
    // Closed before it is run: Linux refuses to execute a file that is still open for writing.
    file.close();
    file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    return script;
}

class Output : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The port map is shared by the whole process, and the environment variable may be set on
        // the machine running the tests; either could resolve a port that a test expects to be
        // unmapped.
        PortMap::clear();
        unsetenv("TALVO_PRINTER_PORTS");
    }
    void TearDown() override
    {
        PortMap::clear();
        setLpProgram(QString());
        unsetenv("TALVO_PRINTER_PORTS");
    }

    // A two-page job composed on `printer` and closed into the real back ends.
    void composeTwoPages(TRDprint& printer)
    {
        // The form length and width are relied on elsewhere: the PDF page size and the 0x42 in the
        // ESC/P header both come from them.
        printer.TamanhoQteLinhas = 66;
        printer.TamanhoQteColunas = 80;
        printer.Abrir();
        printer.Imp(1, 1, QStringLiteral("NOTA FISCAL"));
        printer.ImpF(3, 60, QStringLiteral("000123"), expandido);
        printer.Novapagina();
        // Ends with the job still open. The caller closes it, which lets a test read the current
        // job first or expect the closing to fail.
        printer.ImpF(10, 5, QStringLiteral("Ação"), comp17);
    }
};

TEST_F(Output, PdfOfATwoPageJobHasTwoFormSizedPages)
{
    CaptureSink capture;
    {
        // Only the composing runs under the capture; the job and its settings stay in the outer
        // object and are then drawn directly by writePdf.
        ScopedPrintSink scoped(capture);
        TRDprint printer;
        composeTwoPages(printer);
        printer.Fechar();
    }
    const QString pdf = tempPath(QStringLiteral("two-pages.pdf"));
    writePdf(capture.deliveries.at(0).job, capture.deliveries.at(0).settings, pdf);

    QProcess info;
    info.start(QStringLiteral("pdfinfo"), {pdf});
    // Needs the pdfinfo program; if it cannot be started, the wait returns false and the test
    // stops here.
    ASSERT_TRUE(info.waitForFinished(30000));
    const QString out = QString::fromUtf8(info.readAllStandardOutput());
    EXPECT_TRUE(out.contains(QRegularExpression(QStringLiteral("Pages:\\s+2\\n")))) << out.toStdString();
    // 80 columns at 10 cpi and 66 lines at 6 lpi, plus 10 mm on every side.
    const QRegularExpressionMatch size =
        QRegularExpression(QStringLiteral("Page size:\\s+([0-9.]+) x ([0-9.]+) pts")).match(out);
    ASSERT_TRUE(size.hasMatch()) << out.toStdString();
    // 8 inches of columns plus 20 mm of margins make about 632.7 points, and 11 inches of lines
    // about 848.7; one point of tolerance covers rounding.
    EXPECT_NEAR(size.captured(1).toDouble(), (8.0 + 20 / 25.4) * 72, 1.0);
    EXPECT_NEAR(size.captured(2).toDouble(), (11.0 + 20 / 25.4) * 72, 1.0);
}

TEST_F(Output, FileSinkWritesEveryFormat)
{
    const QString text = tempPath(QStringLiteral("sink.txt"));
    const QString escp = tempPath(QStringLiteral("sink.prn"));
    const QString pdf = tempPath(QStringLiteral("sink.pdf"));
    // Old content is planted in the two formats that collect several jobs in one file, to show
    // that a new sink starts the file afresh.
    for (const QString& stale : {text, escp}) {
        QFile file(stale);
        file.open(QIODevice::WriteOnly);
        file.write("left by an earlier run\n");
    }
    for (auto [path, format] : {std::pair{text, FileSink::Text}, std::pair{escp, FileSink::Escp},
                                std::pair{pdf, FileSink::Pdf}}) {
        // One sink serves both jobs of a format, so the second job shows whether it is added to
        // the same file or gets one of its own.
        FileSink sink(path, format);
        ScopedPrintSink scoped(sink);
        for (int job = 0; job < 2; ++job) {
            TRDprint printer;
            printer.TamanhoQteLinhas = 2;
            printer.Abrir();
            printer.Imp(1, 1, QStringLiteral("job %1").arg(job + 1));
            printer.Fechar();
        }
        // Text and ESC/P jobs share one file, while every PDF job has its own, the second with
        // "-2" added to the name.
        EXPECT_EQ(sink.files().size(), format == FileSink::Pdf ? 2 : 1);
    }
    // Two jobs are separated by the same form feed line as two pages, and the planted line is
    // gone.
    EXPECT_EQ(readAll(text), QByteArray("job 1\n\n\f\njob 2\n\n"));
    EXPECT_EQ(readAll(escp).count("job "), 2);
    EXPECT_TRUE(readAll(escp).startsWith("\x1b@"));
    EXPECT_TRUE(QFile::exists(pdf));
    EXPECT_TRUE(QFile::exists(tempPath(QStringLiteral("sink-2.pdf"))));
}

TEST_F(Output, PortsResolveThroughCodeEnvironmentOrFail)
{
    PortMap::set(QStringLiteral("LPT1"), QStringLiteral("queue:epson_lx300"));
    // Entries are separated by semicolons, with blanks allowed around the name and the equals
    // sign. A bare device path counts as a file.
    setenv("TALVO_PRINTER_PORTS", "LPT2 = file:/tmp/lpt2.prn; PRN=/dev/usb/lp0", 1);

    // Case, surrounding blanks and the trailing colon make no difference to the port's name.
    const Destination lpt1 = PortMap::resolve(QStringLiteral(" lpt1: "));
    EXPECT_EQ(lpt1.kind, Destination::Queue);
    EXPECT_EQ(lpt1.target, QStringLiteral("epson_lx300"));
    const Destination lpt2 = PortMap::resolve(QStringLiteral("LPT2"));
    EXPECT_EQ(lpt2.kind, Destination::File);
    EXPECT_EQ(lpt2.target, QStringLiteral("/tmp/lpt2.prn"));
    EXPECT_EQ(PortMap::resolve(QStringLiteral("PRN")).kind, Destination::File);

    // Caught by hand because the message matters too: it must name the port that has to be
    // configured.
    try {
        PortMap::resolve(QStringLiteral("LPT9"));
        FAIL() << "an unmapped port must fail";
    } catch (const PrintError& error) {
        EXPECT_TRUE(error.message().contains(QStringLiteral("\"LPT9\" não está configurada")))
            << error.what();
    }
    // A mapping is checked when it is resolved, not when it is set. This queue name would look
    // like an option on lp's command line, and the next mapping has no path after its prefix.
    PortMap::set(QStringLiteral("COM1"), QStringLiteral("queue:-o evil"));
    EXPECT_THROW(PortMap::resolve(QStringLiteral("COM1")), PrintError);
    PortMap::set(QStringLiteral("COM2"), QStringLiteral("file:"));
    EXPECT_THROW(PortMap::resolve(QStringLiteral("COM2")), PrintError);
}

TEST_F(Output, WithoutSpoolerTheJobGoesAsEscpToThePortsFile)
{
    const QString device = tempPath(QStringLiteral("lpt1.prn"));
    PortMap::set(QStringLiteral("LPT1"), QStringLiteral("file:") + device);
    TRDprint printer;
    // Without the spooler the job goes to the printer's port, which this test leaves at its
    // default, the LPT1 mapped above.
    printer.UsaGerenciadorImpr = false;
    printer.copies = 2;
    // Needed for the accented bytes checked below; an ASCII mode would print plain letters.
    printer.Acentuacao = Windows1252;
    composeTwoPages(printer);
    printer.Fechar();

    const QByteArray written = readAll(device);
    EXPECT_TRUE(written.contains("A\xe7\xe3o"));
    EXPECT_EQ(written.size() % 2, 0);
    // Two copies are the whole byte stream written twice, reset codes included, so the halves must
    // be identical.
    EXPECT_EQ(written.left(written.size() / 2), written.mid(written.size() / 2));
    // 0x42 is 66, the number of lines set while composing.
    EXPECT_TRUE(written.startsWith(QByteArray("\x1b@\x1b" "2\x1b" "C\x42")));
}

// Where the job would go is found as it opens, before a layout has written anything of
// the documents it is about to print: each case fails in Abrir, with no job left open.
TEST_F(Output, AJobWithNowhereToGoFailsAsItOpens)
{
    // Each row breaks one thing. Rows using the spooler leave LPT1 unmapped, as the fixture does,
    // and still fail on the printer or the file: the port plays no part there. The last row has a
    // printer as well, and the file takes precedence over it.
    const struct {
        const char* caso;
        bool spooler;
        const char* impressora; // the application's current printer
        const char* porta;
        const char* arquivo;    // the print dialog's file
        TImpressora modelo;
        const char* mensagem;
    } casos[] = {
        {"no default printer", true, "", "LPT1", "", Epson,
         "Nenhuma impressora padrão está configurada nesta estação. Escolha a impressora na configuração da impressão."},
        {"a graphic printer the system does not have", true, "sem_essa_impressora", "LPT1", "", Grafico,
         "A impressora \"sem_essa_impressora\" não foi encontrada."},
        {"an unmapped port", false, "office_epson", "LPT3", "", Epson,
         "A porta de impressão \"LPT3\" não está configurada nesta estação. Informe a fila de impressão ou o arquivo "
         "de destino da porta (TALVO_PRINTER_PORTS ou grupo PrinterPorts da configuração)."},
        {"a file in a folder that is not there", true, "office_epson", "LPT1", "/nao/existe/nota.pdf", Epson,
         "Não foi possível gravar o arquivo PDF \"/nao/existe/nota.pdf\"."},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        talvo::ui::setCurrentPrinterName(QString::fromUtf8(c.impressora));
        talvo::ui::setCurrentPrintFile(QString::fromUtf8(c.arquivo));
        TRDprint printer;
        // With the spooler the current printer or the dialog's file decides; without it the port
        // does.
        printer.UsaGerenciadorImpr = c.spooler;
        printer.PortaComunicacao = QString::fromUtf8(c.porta);
        printer.Impressora = c.modelo;
        try {
            printer.Abrir();
            ADD_FAILURE() << "the job opened";
        } catch (const PrintError& error) {
            // The full sentence is compared because it is what the user reads, including the hint
            // on how to put it right.
            EXPECT_EQ(error.message().toStdString(), c.mensagem);
        }
        EXPECT_FALSE(printer.jobOpen());
    }
    // Printer and file are settings of the whole application which the fixture does not reset, so
    // they would leak into later tests.
    talvo::ui::setCurrentPrinterName(QString());
    talvo::ui::setCurrentPrintFile(QString());
}

// "Imprimir para arquivo (PDF)": the dialog's file is where the jobs go, drawn as the
// preview shows them, the second job of the print beside the first; a printer chosen in
// the next dialog prints on it again.
TEST_F(Output, ThePrintDialogsFileTakesTheJobsAsTheirPageImages)
{
    const QString pdf = tempPath(QStringLiteral("dialogo.pdf"));
    const QString segundo = tempPath(QStringLiteral("dialogo-2.pdf"));
    // Removed first, so that finding the second file later proves this run wrote it.
    for (const QString& velho : {pdf, segundo})
        QFile::remove(velho);
    talvo::ui::setCurrentPrinterName(QString());
    talvo::ui::testing::ScriptedAnswerer respostas;
    // The answer is queued before the dialog runs; Execute takes it instead of waiting for a user.
    respostas.answerPrint(talvo::ui::PrintChoice{QString(), 1, pdf});
    talvo::ui::PrintDialog dialogo;
    ASSERT_TRUE(dialogo.Execute());
    EXPECT_EQ(dialogo.FileName(), pdf);
    EXPECT_EQ(talvo::ui::currentPrintFile(), pdf);
    for (int job = 0; job < 2; ++job) {
        TRDprint printer;
        composeTwoPages(printer);
        printer.Fechar();
    }
    QProcess info;
    info.start(QStringLiteral("pdfinfo"), {pdf});
    ASSERT_TRUE(info.waitForFinished(30000));
    // Still two pages after two jobs of two pages each: the second one was not added to this file.
    EXPECT_TRUE(QString::fromUtf8(info.readAllStandardOutput()).contains(QRegularExpression(QStringLiteral("Pages:\\s+2\\n"))));
    EXPECT_TRUE(QFile::exists(segundo));

    // The next dialog offers the file again; a printer chosen there ends it.
    respostas.answerPrint(talvo::ui::PrintChoice{QStringLiteral("office_epson"), 1});
    ASSERT_TRUE(dialogo.Execute());
    ASSERT_EQ(respostas.prints().size(), 2u);
    // Records what the dialog was opened with, here the file chosen the time before.
    EXPECT_EQ(respostas.prints()[1].file, pdf);
    EXPECT_EQ(talvo::ui::currentPrintFile(), QString());
    EXPECT_EQ(talvo::ui::currentPrinterName(), QStringLiteral("office_epson"));
    // Both queued answers were used, so the dialog asked exactly as often as expected.
    EXPECT_EQ(respostas.pendingSteps(), 0u);
    talvo::ui::setCurrentPrinterName(QString());
}

TEST_F(Output, SpooledEpsonJobsGoRawThroughLpWithoutAShell)
{
    const QString dir = tempPath(QStringLiteral("lp-ok"));
    setLpProgram(fakeLp(dir, 0));
    // Chosen in the set-up window, else the application's current printer.
    for (auto [chosen, queue] : {std::pair{QStringLiteral("lx300"), QStringLiteral("lx300")},
                                 std::pair{QString(), QStringLiteral("office_epson")}}) {
        talvo::ui::setCurrentPrinterName(QStringLiteral("office_epson"));
        TRDprint printer;
        // The first round names a queue that differs from the current printer and must win; the
        // second leaves it empty and falls back to the current one.
        printer.printerName = chosen;
        printer.title = QStringLiteral("Nota; rm -rf /"); // reaches lp as one argument
        composeTwoPages(printer);
        // Copied while the job is still open, since closing hands it over; the copy then gives the
        // bytes lp should have received.
        const Job job = *printer.currentJob();
        printer.Fechar();

        // The title, with its semicolon and blanks, arrives on a single line, so no shell has
        // split or interpreted it. The raw option asks CUPS to pass the bytes on unfiltered.
        EXPECT_EQ(QString::fromUtf8(readAll(dir + QStringLiteral("/args"))),
                  QStringLiteral("-d\n%1\n-o\nraw\n-t\nNota; rm -rf /\n").arg(queue));
        EXPECT_EQ(readAll(dir + QStringLiteral("/data")), escpBytes(job, printer.Acentuacao));
    }
    talvo::ui::setCurrentPrinterName(QString());
}

TEST_F(Output, QueueRefusalIsReportedWithLpsOwnWords)
{
    setLpProgram(fakeLp(tempPath(QStringLiteral("lp-fail")), 1));
    // A bare name without a prefix is taken as a queue, where a bare path is taken as a file.
    PortMap::set(QStringLiteral("LPT1"), QStringLiteral("missing_queue"));
    TRDprint printer;
    printer.UsaGerenciadorImpr = false;
    // Outside the try block: opening and composing succeed, and the refusal is known only once the
    // job is sent in Fechar.
    composeTwoPages(printer);
    try {
        printer.Fechar();
        FAIL() << "a refused job must fail";
    } catch (const PrintError& error) {
        EXPECT_TRUE(error.message().contains(QStringLiteral("missing_queue")));
        EXPECT_TRUE(error.message().contains(QStringLiteral("does not exist")));
    }
}

TEST_F(Output, JobWithoutCellsFeedsNoForm)
{
    const QString device = tempPath(QStringLiteral("empty.prn"));
    PortMap::set(QStringLiteral("LPT1"), device);
    TRDprint printer;
    printer.UsaGerenciadorImpr = false;
    printer.Abrir();
    printer.Fechar();
    // Not even the reset codes are written: an opened job without a cell never creates the file.
    EXPECT_FALSE(QFile::exists(device));
}

TEST_F(Output, TextFileIsWrittenInItsCodePageAndCopiedToThePort)
{
    const QString path = tempPath(QStringLiteral("Dup.txt"));
    const QString device = tempPath(QStringLiteral("prn.out"));
    PortMap::set(QStringLiteral("PRN"), QStringLiteral("file:") + device);

    TextPrintFile file(CodePage::Windows1252, QByteArrayLiteral("\r\n"));
    file.open(path);
    // Printer codes pass through unchanged here, unlike in a cell of the grid, where control
    // characters become blanks.
    file.writeLine(QStringLiteral("\x1b\x0f"));
    file.writeLine(QStringLiteral("Ação nº 1"));
    // Adds no line end, so the amount written next continues on the same line.
    file.write(QStringLiteral("R$ "));
    file.writeLine(QStringLiteral("10,00"));
    file.close();
    const QByteArray expected("\x1b\x0f\r\nA\xe7\xe3o n\xba 1\r\nR$ 10,00\r\n");
    EXPECT_EQ(readAll(path), expected);

    // The bytes are copied as they stand, with no second conversion of accents or line ends.
    sendFileToPort(path, QStringLiteral("PRN"));
    EXPECT_EQ(readAll(device), expected);

    TextPrintFile ascii(CodePage::Ascii, QByteArrayLiteral("\n"));
    // Opening the same path again replaces the earlier content, as the single line read back
    // shows.
    ascii.open(path);
    ascii.writeLine(QStringLiteral("Ação nº 1"));
    ascii.close();
    EXPECT_EQ(readAll(path), QByteArray("Acao no 1\n"));
}

TEST_F(Output, TextFileFailuresAreReported)
{
    TextPrintFile file;
    EXPECT_THROW(file.open(tempPath(QStringLiteral("no/such/folder/Nota.txt"))), PrintError);
    // The failed open left no file behind the object, so writing is an error too, not a silent
    // loss.
    EXPECT_THROW(file.writeLine(QStringLiteral("x")), PrintError);
    EXPECT_THROW(sendFileToPort(tempPath(QStringLiteral("missing.txt")), QStringLiteral("PRN")), PrintError);

    const QString path = tempPath(QStringLiteral("Nota.txt"));
    // The same object can be opened again after a failure.
    file.open(path);
    file.writeLine(QStringLiteral("x"));
    file.close();
    // The file exists this time, which leaves the unmapped port as the only reason to fail.
    EXPECT_THROW(sendFileToPort(path, QStringLiteral("LPT7")), PrintError);
}

} // namespace
