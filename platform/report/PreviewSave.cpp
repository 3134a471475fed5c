/*
 * Saves a laid-out document as a PDF at a place the user picks. The proposed name comes from the
 * document's title, the UI services return the choice, and the PDF is written under a temporary
 * name before it takes the final one.
 */
#include "platform/report/PreviewSave.h"

#include "platform/report/Document.h"
#include "platform/report/ReportError.h"
#include "platform/ui/DialogBackend.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>

namespace talvo::report {

QString PreviewSave::suggestedName(const Document& document)
{
    QString name = document.title;
    // Each forbidden character becomes a space and simplified() then collapses the runs, so "a/b:
    // c" gives "a b c.pdf". A title made only of such characters ends up empty and takes the
    // fallback name.
    name.replace(QRegularExpression(QStringLiteral("[\\\\/:*?\"<>|\\x00-\\x1f]")), QStringLiteral(" "));
    name = name.simplified();
    if (name.isEmpty())
        name = QStringLiteral("Relatorio");
    return name + QStringLiteral(".pdf");
}

bool PreviewSave::Execute(const Document& document, const QString& initialDir)
{
    ui::FileRequest request;
    request.kind = ui::FileRequest::Save;
    request.title = caption();
    request.filter = filter();
    request.filterIndex = 1;
    request.defaultExt = QStringLiteral("pdf");
    request.initialDir = initialDir;
    request.fileName = suggestedName(document);
    const auto chosen = ui::dialogBackend().file(request);
    // A blank path counts as a cancel, so nothing is written.
    if (!chosen || chosen->trimmed().isEmpty())
        return false;
    const QString path = ui::withDefaultExtension(*chosen, request.defaultExt);

    // Written beside the target and renamed over it, so a failure leaves the old file whole.
    const QString partial = path + QStringLiteral(".part");
    try {
        document.writePdf(partial);
    } catch (...) {
        QFile::remove(partial);
        throw;
    }
    // QFile::rename does not overwrite an existing file, so the target has to go first.
    QFile::remove(path);
    if (!QFile::rename(partial, path)) {
        QFile::remove(partial);
        throw ReportError(QStringLiteral("Não foi possível gravar o arquivo %1").arg(QDir::toNativeSeparators(path)));
    }
    return true;
}

} // namespace talvo::report
