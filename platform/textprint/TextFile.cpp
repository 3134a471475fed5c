/*
 * Writes printer text to a file as encoded bytes with explicit line ends, then reads a finished
 * file back and hands its bytes to a port. The calls run open(), write() or writeLine(), close(),
 * and last sendFileToPort() with the path. A failed write raises PrintError with the file already
 * closed, so the same object can be opened again.
 */
#include "platform/textprint/TextFile.h"

#include "platform/textprint/Destination.h"

#include <QFileInfo>

namespace talvo::textprint {

TextPrintFile::TextPrintFile(CodePage codePage, QByteArray lineEnd)
    : codePage_(codePage), lineEnd_(std::move(lineEnd))
{
}

TextPrintFile::~TextPrintFile()
{
    // A file left open by an error is closed without a word: the error already left.
    if (file_.isOpen())
        file_.close();
}

void TextPrintFile::fail(const QString& what)
{
    // Read before close(), which clears QFile's error text; afterwards the message would have no
    // reason to show.
    const QString reason = file_.errorString();
    if (file_.isOpen())
        file_.close();
    throw PrintError(QStringLiteral("%1 \"%2\": %3").arg(what, file_.fileName(), reason));
}

void TextPrintFile::open(const QString& path)
{
    if (file_.isOpen())
        file_.close();
    file_.setFileName(path);
    if (!file_.open(QIODevice::WriteOnly | QIODevice::Truncate))
        fail(QStringLiteral("Não foi possível criar o arquivo de impressão"));
}

void TextPrintFile::write(const QString& text)
{
    if (!file_.isOpen())
        throw PrintError(QStringLiteral("O arquivo de impressão não está aberto."));
    const QByteArray bytes = encode(text, codePage_);
    // A short write counts as a failure; the comparison is in encoded bytes, not characters.
    if (file_.write(bytes) != bytes.size())
        fail(QStringLiteral("Falha ao gravar o arquivo de impressão"));
}

void TextPrintFile::writeLine(const QString& text)
{
    write(text);
    if (file_.write(lineEnd_) != lineEnd_.size())
        fail(QStringLiteral("Falha ao gravar o arquivo de impressão"));
}

void TextPrintFile::close()
{
    if (!file_.isOpen())
        return;
    // QFile buffers its writes, so a full disk may show only here and not in write().
    if (!file_.flush())
        fail(QStringLiteral("Falha ao gravar o arquivo de impressão"));
    file_.close();
    if (file_.error() != QFileDevice::NoError)
        throw PrintError(QStringLiteral("Falha ao fechar o arquivo de impressão \"%1\": %2")
                             .arg(file_.fileName(), file_.errorString()));
}

// Needs the writer closed first: bytes still in its buffer would be absent from what is read here.
void sendFileToPort(const QString& path, const QString& port)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw PrintError(QStringLiteral("Não foi possível ler o arquivo de impressão \"%1\": %2")
                             .arg(path, file.errorString()));
    const QByteArray bytes = file.readAll();
    sendToPort(bytes, port, QFileInfo(path).fileName());
}

} // namespace talvo::textprint
