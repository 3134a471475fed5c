// Saving the previewed document as PDF through the file picker.

#include "platform/report/Document.h"
#include "platform/report/PreviewSave.h"
#include "platform/report/ReportError.h"
#include "platform/ui/testing/ScriptedAnswerer.h"
#include "tests/support/TestPaths.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

using namespace talvo::report;

namespace {

// Builds a document by hand, without a Report or data source, so only saving is under test. Each
// A4 page, in millimetres, carries one line of text.
Document twoPages(const QString& title)
{
    Document d;
    d.title = title;
    for (int i = 1; i <= 2; ++i) {
        Page p;
        p.size = QSizeF(210, 297);
        PageItem text;
        text.kind = PageItem::Text;
        text.rect = QRectF(10, 10, 100, 8);
        text.text = QStringLiteral("Página %1").arg(i);
        text.font = QFont(QStringLiteral("DejaVu Sans"), 10);
        text.lineHeight = 5;
        p.items.push_back(text);
        d.pages.push_back(p);
    }
    return d;
}

// Empties and recreates the folder on every call, so call it once per test and keep the path.
QString folder()
{
    const QString dir = QString::fromStdString(talvo::test::tempDir()) + QStringLiteral("/preview-save");
    QDir(dir).removeRecursively();
    QDir().mkpath(dir);
    return dir;
}

} // namespace

TEST(PreviewSave, WritesThePdfWhereTheUserChose)
{
    const QString dir = folder();
    talvo::ui::testing::ScriptedAnswerer answerer;
    answerer.answerFile(dir + QStringLiteral("/titulos")); // typed without extension
    // Answers are used in order: this one serves the second Execute call further down, as a
    // cancelled dialog.
    answerer.answerFile(std::nullopt);

    const Document doc = twoPages(QStringLiteral("Listagem de Títulos a Pagar: 01/2026"));
    EXPECT_TRUE(PreviewSave::Execute(doc, dir));
    ASSERT_EQ(answerer.files().size(), 1u);
    const talvo::ui::FileRequest& asked = answerer.files().front();
    EXPECT_EQ(asked.kind, talvo::ui::FileRequest::Save);
    EXPECT_EQ(asked.title, QStringLiteral("Salvar como"));
    EXPECT_EQ(asked.filter, QStringLiteral("Arquivo PDF (*.pdf)|*.pdf"));
    EXPECT_EQ(asked.defaultExt, QStringLiteral("pdf"));
    EXPECT_EQ(asked.initialDir, dir);
    // The suggested name comes from the title. Characters that file names cannot hold turn into
    // single spaces: "Pagar: 01/2026" becomes "Pagar 01 2026".
    EXPECT_EQ(asked.fileName, QStringLiteral("Listagem de Títulos a Pagar 01 2026.pdf"));

    // The extension was added to the name the user typed.
    QFile pdf(dir + QStringLiteral("/titulos.pdf"));
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
    const QByteArray bytes = pdf.readAll();
    EXPECT_TRUE(bytes.startsWith("%PDF-"));
    // "/Type /Page" also matches inside "/Type /Pages", the page tree node, so those matches are
    // subtracted: 3 - 1 = 2 pages.
    EXPECT_EQ(bytes.count("/Type /Page") - bytes.count("/Type /Pages"), 2);
    // No temporary file may stay beside the finished one.
    EXPECT_FALSE(QFile::exists(dir + QStringLiteral("/titulos.pdf.part")));

    // Cancelled: nothing written.
    EXPECT_FALSE(PreviewSave::Execute(twoPages(QString()), dir));
    EXPECT_EQ(QDir(dir).entryList(QDir::Files), QStringList{QStringLiteral("titulos.pdf")});
    // Without a title there is nothing to build a name from, so a fixed one is used.
    EXPECT_EQ(PreviewSave::suggestedName(twoPages(QString())), QStringLiteral("Relatorio.pdf"));
}

TEST(PreviewSave, AFolderThatCannotBeWrittenIsReported)
{
    talvo::ui::testing::ScriptedAnswerer answerer;
    // The folder exists but its subfolder does not, and saving must not create it.
    const QString target = folder() + QStringLiteral("/nao-existe/relatorio.pdf");
    answerer.answerFile(target);
    EXPECT_THROW(PreviewSave::Execute(twoPages(QStringLiteral("Recibo"))), ReportError);
    EXPECT_FALSE(QFile::exists(target));
}
