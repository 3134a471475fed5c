#pragma once
// Writes a zip file of several documents, entry by entry, deflate-compressed.
//
//   ZipWriter zip(folder + "/ArquivosCompactados - XML.zip"); // replaces an existing file
//   zip.addFile(xmlPath);                                      // entry named after the file
//   ...
//   zip.close();
//
// The archive is written when it is closed (or the writer destroyed, also while an error
// unwinds): it then holds the entries added so far. It is written under a temporary name
// and renamed, so a failure never leaves half a zip under the final name.

#include <QByteArray>
#include <QString>

#include <stdexcept>

typedef struct zip zip_t;

namespace talvo::archive {

class ZipError : public std::runtime_error {
public:
    explicit ZipError(const QString& message);
    QString message() const { return message_; }

private:
    QString message_;
};

class ZipWriter {
public:
    // Opens a new archive at path, replacing any file there; throws ZipError.
    explicit ZipWriter(const QString& path);
    ~ZipWriter();
    ZipWriter(const ZipWriter&) = delete;
    ZipWriter& operator=(const ZipWriter&) = delete;

    // Adds the file's bytes as read now; the entry name is the file name unless given.
    // Throws ZipError when the file cannot be read or the name is taken.
    void addFile(const QString& filePath, const QString& entryName = {});
    void addData(const QString& entryName, const QByteArray& data);

    int entryCount() const { return count_; }
    bool isOpen() const { return zip_ != nullptr; }
    QString path() const { return path_; }

    // Writes the archive; throws ZipError when it cannot. Nothing happens once closed.
    void close();

private:
    QString path_;
    zip_t* zip_ = nullptr;
    int count_ = 0;
};

} // namespace talvo::archive
