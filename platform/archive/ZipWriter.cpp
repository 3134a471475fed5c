#include "platform/archive/ZipWriter.h"

#include <QFile>
#include <QFileInfo>

#include <cstdlib>
#include <cstring>
#include <zip.h>

namespace talvo::archive {

ZipError::ZipError(const QString& message) : std::runtime_error(message.toStdString()), message_(message) {}

ZipWriter::ZipWriter(const QString& path) : path_(path)
{
    // libzip creates the file only when it is closed; a folder that is not there must
    // stop the caller now, before any work goes into entries.
    const QFileInfo folder(QFileInfo(path).absolutePath());
    if (!folder.isDir() || !folder.isWritable())
        throw ZipError(QStringLiteral("Não foi possível criar o arquivo compactado %1: pasta inexistente ou sem permissão de escrita")
                           .arg(path));
    int error = 0;
    zip_ = zip_open(QFile::encodeName(path).constData(), ZIP_CREATE | ZIP_TRUNCATE, &error);
    if (!zip_) {
        zip_error_t e;
        zip_error_init_with_code(&e, error);
        const QString why = QString::fromLocal8Bit(zip_error_strerror(&e));
        zip_error_fini(&e);
        throw ZipError(QStringLiteral("Não foi possível criar o arquivo compactado %1: %2").arg(path, why));
    }
}

ZipWriter::~ZipWriter()
{
    if (!zip_)
        return;
    try {
        close();
    } catch (const ZipError&) {
        // Destroyed while another error unwinds: that error is the one to report.
        if (zip_)
            zip_discard(zip_);
        zip_ = nullptr;
    }
}

void ZipWriter::addFile(const QString& filePath, const QString& entryName)
{
    QFile file(filePath);
    if (!file.open(QIODevice::ReadOnly))
        throw ZipError(QStringLiteral("Não foi possível ler o arquivo %1: %2").arg(filePath, file.errorString()));
    const QByteArray data = file.readAll();
    if (file.error() != QFileDevice::NoError)
        throw ZipError(QStringLiteral("Não foi possível ler o arquivo %1: %2").arg(filePath, file.errorString()));
    addData(entryName.isEmpty() ? QFileInfo(filePath).fileName() : entryName, data);
}

void ZipWriter::addData(const QString& entryName, const QByteArray& data)
{
    if (!zip_)
        throw ZipError(QStringLiteral("O arquivo compactado %1 já foi fechado.").arg(path_));
    // libzip frees the copy when the archive is written or discarded.
    void* copy = std::malloc(size_t(qMax<qsizetype>(1, data.size())));
    if (!copy)
        throw std::bad_alloc();
    std::memcpy(copy, data.constData(), size_t(data.size()));
    zip_source_t* source = zip_source_buffer(zip_, copy, zip_uint64_t(data.size()), 1);
    if (!source) {
        std::free(copy);
        throw ZipError(QString::fromLocal8Bit(zip_strerror(zip_)));
    }
    const QByteArray name = entryName.toUtf8();
    const zip_int64_t index = zip_file_add(zip_, name.constData(), source, ZIP_FL_ENC_UTF_8);
    if (index < 0) {
        zip_source_free(source);
        throw ZipError(QStringLiteral("Não foi possível incluir %1 no arquivo compactado: %2")
                           .arg(entryName, QString::fromLocal8Bit(zip_strerror(zip_))));
    }
    zip_set_file_compression(zip_, zip_uint64_t(index), ZIP_CM_DEFLATE, 0);
    ++count_;
}

void ZipWriter::close()
{
    if (!zip_)
        return;
    if (zip_close(zip_) != 0) {
        const QString why = QString::fromLocal8Bit(zip_strerror(zip_));
        zip_discard(zip_);
        zip_ = nullptr;
        throw ZipError(QStringLiteral("Não foi possível gravar o arquivo compactado %1: %2").arg(path_, why));
    }
    zip_ = nullptr;
}

} // namespace talvo::archive
