// Zip files of several documents, read back with libzip.

#include "platform/archive/ZipWriter.h"
#include "tests/support/TestPaths.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include <map>
#include <zip.h>

using talvo::archive::ZipError;
using talvo::archive::ZipWriter;

namespace {

// The directory is removed with its contents before being made again, so nothing left by an
// earlier run can be read back by mistake. Tests sharing a name would wipe each other's files.
QString folder(const char* name)
{
    const QString dir = QString::fromStdString(talvo::test::tempDir()) + QStringLiteral("/zip-") + QLatin1String(name);
    QDir(dir).removeRecursively();
    QDir().mkpath(dir);
    return dir;
}

// ASSERT_TRUE returns from this helper alone, so after a failed open the calling test still goes
// on to its next step.
void write(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

struct Entry {
    QByteArray data;
    zip_uint16_t method;
};

// Every entry of the archive by name, with its bytes and compression method.
std::map<QString, Entry> readZip(const QString& path)
{
    std::map<QString, Entry> entries;
    int error = 0;
    zip_t* z = zip_open(QFile::encodeName(path).constData(), ZIP_RDONLY | ZIP_CHECKCONS, &error);
    EXPECT_NE(z, nullptr) << "zip error " << error;
    // ASSERT_NE needs a void function, so null is handled by hand; the empty map then fails the
    // caller's size check.
    if (!z)
        return entries;
    for (zip_int64_t i = 0; i < zip_get_num_entries(z, 0); ++i) {
        zip_stat_t st;
        zip_stat_index(z, zip_uint64_t(i), 0, &st);
        // st.size is the uncompressed length, so a full read must return exactly that many bytes.
        QByteArray data(qsizetype(st.size), '\0');
        zip_file_t* f = zip_fopen_index(z, zip_uint64_t(i), 0);
        EXPECT_EQ(zip_fread(f, data.data(), st.size), zip_int64_t(st.size));
        zip_fclose(f);
        entries[QString::fromUtf8(st.name)] = {data, st.comp_method};
    }
    zip_close(z);
    return entries;
}

} // namespace

TEST(ZipWriter, SeveralDocumentsGoInWholeAndCompressed)
{
    const QString dir = folder("several");
    QByteArray xml = "<?xml version=\"1.0\"?><nfeProc>";
    for (int i = 0; i < 2000; ++i)
        xml += "<det nItem=\"" + QByteArray::number(i) + "\"><prod>Picanha maturada</prod></det>";
    xml += "</nfeProc>";
    QByteArray pdf("%PDF-1.4\n");
    // 7919 is odd, so any 256 consecutive values of i give each byte once, zero included; 4096
    // steps make 16 rounds.
    for (int i = 0; i < 4096; ++i)
        pdf.append(char(i * 7919 % 256)); // bytes of every value
    write(dir + QStringLiteral("/35240112345678000195550010000012341000012340.xml"), xml);
    write(dir + QStringLiteral("/Ação.pdf"), pdf);
    const QString zipPath = dir + QStringLiteral("/ArquivosCompactados - XML.zip");
    // The path already holds bytes that are no zip, so the writer has to replace the file instead
    // of opening it as an archive.
    write(zipPath, "an older archive to replace");

    ZipWriter zip(zipPath);
    zip.addFile(dir + QStringLiteral("/35240112345678000195550010000012341000012340.xml"));
    zip.addFile(dir + QStringLiteral("/Ação.pdf"));
    zip.addData(QStringLiteral("leia-me.txt"), QByteArray());
    EXPECT_EQ(zip.entryCount(), 3);
    // zip stays in scope while the file is read back, so the archive must be finished here and not
    // left to the destructor.
    zip.close();

    const auto entries = readZip(zipPath);
    ASSERT_EQ(entries.size(), 3u);
    EXPECT_EQ(entries.at(QStringLiteral("35240112345678000195550010000012341000012340.xml")).data, xml);
    EXPECT_EQ(entries.at(QStringLiteral("35240112345678000195550010000012341000012340.xml")).method, ZIP_CM_DEFLATE);
    EXPECT_EQ(entries.at(QStringLiteral("Ação.pdf")).data, pdf);
    EXPECT_TRUE(entries.at(QStringLiteral("leia-me.txt")).data.isEmpty());
    // The xml is about 105,000 bytes, so the whole archive must stay below roughly 26,000, which
    // stored entries could not do.
    EXPECT_LT(QFile(zipPath).size(), xml.size() / 4);
}

TEST(ZipWriter, AnErrorKeepsTheEntriesAddedBeforeIt)
{
    const QString dir = folder("error");
    write(dir + QStringLiteral("/a.xml"), "<a/>");
    const QString zipPath = dir + QStringLiteral("/ArquivosCompactados - Danfe.zip");
    try {
        ZipWriter zip(zipPath);
        zip.addFile(dir + QStringLiteral("/a.xml"));
        // The throw skips any close() and destroys zip, yet a.xml must be readable afterwards.
        zip.addFile(dir + QStringLiteral("/nao-existe.pdf"));
        FAIL() << "a missing file was added";
    } catch (const ZipError& e) {
        // Comparing the beginning leaves open whatever text follows the path.
        EXPECT_TRUE(e.message().startsWith(QStringLiteral("Não foi possível ler o arquivo ") + dir
                                           + QStringLiteral("/nao-existe.pdf")));
    }
    const auto entries = readZip(zipPath);
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries.at(QStringLiteral("a.xml")).data, QByteArray("<a/>"));

    ZipWriter twice(dir + QStringLiteral("/twice.zip"));
    twice.addData(QStringLiteral("x.txt"), "1");
    // A repeated name is refused rather than replaced: the entry read back still holds "1".
    EXPECT_THROW(twice.addData(QStringLiteral("x.txt"), "2"), ZipError);
    twice.close();
    EXPECT_EQ(readZip(dir + QStringLiteral("/twice.zip")).at(QStringLiteral("x.txt")).data, QByteArray("1"));

    // The missing folder must be reported by the constructor, before any entry is added.
    EXPECT_THROW(ZipWriter(dir + QStringLiteral("/pasta-que-nao-existe/x.zip")), ZipError);
}
