// The production back end: Qt dialogs with button texts in the active language.

#include "platform/ui/DialogBackend.h"
#include "platform/ui/Language.h"

#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QEvent>
#include <QEventLoop>
#include <QFileDialog>
#include <QInputDialog>
#include <QMessageBox>
#include <QPointer>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QWidget>

#include <map>
#include <utility>

namespace talvo::ui {

namespace {

// The modal widget goes first, so that a dialog opened from another dialog is owned by that one
// and not by a window it blocks. The result is null when the application has no active window; the
// dialog then has no parent.
QWidget* dialogParent()
{
    if (QWidget* modal = QApplication::activeModalWidget())
        return modal;
    return QApplication::activeWindow();
}

QMessageBox::Icon qtIcon(MessageIcon icon)
{
    switch (icon) {
    case MessageIcon::Information:
        return QMessageBox::Information;
    case MessageIcon::Warning:
        return QMessageBox::Warning;
    case MessageIcon::Error:
        return QMessageBox::Critical;
    case MessageIcon::Question:
        return QMessageBox::Question;
    case MessageIcon::None:
        break;
    }
    return QMessageBox::NoIcon;
}

// The role lets Qt place the button as the platform's style wants. It does not decide the result,
// which message() and messageWithCheckBox() take from their own button maps.
QMessageBox::ButtonRole qtRole(MsgDlgBtn b)
{
    switch (b) {
    case mbYes:
    case mbYesToAll:
        return QMessageBox::YesRole;
    case mbNo:
    case mbNoToAll:
        return QMessageBox::NoRole;
    case mbOK:
    case mbAll:
        return QMessageBox::AcceptRole;
    case mbCancel:
    case mbClose:
        return QMessageBox::RejectRole;
    case mbAbort:
        return QMessageBox::DestructiveRole;
    case mbHelp:
        return QMessageBox::HelpRole;
    case mbRetry:
    case mbIgnore:
        break;
    }
    return QMessageBox::ActionRole;
}

// Ends the event loop of a plain widget's modal run when the widget is hidden.
class HideWatcher : public QObject {
public:
    explicit HideWatcher(QEventLoop& loop) : loop_(loop) {}
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Hide)
            loop_.quit();
        // False lets the widget handle the event as usual; the filter only watches.
        return false;
    }

private:
    QEventLoop& loop_;
};

class QtDialogBackend final : public DialogBackend {
public:
    // The answer is looked up by the clicked button's pointer in a map filled while the buttons
    // are added, so a button's text, role and position have no say in it.
    int message(const Message& m) override
    {
        QMessageBox box(qtIcon(m.icon), m.caption, m.text, QMessageBox::NoButton, dialogParent());
        std::map<QAbstractButton*, MsgDlgBtn> buttons;
        for (MsgDlgBtn b : m.buttons.list()) {
            QPushButton* button = box.addButton(buttonText(b), qtRole(b));
            buttons[button] = b;
            if (b == m.defaultButton)
                box.setDefaultButton(button);
            if (b == m.escapeButton)
                box.setEscapeButton(button);
        }
        box.exec();
        auto it = buttons.find(box.clickedButton());
        // When no button of the map was clicked, the result is that of the message's escape
        // button, as if the user had pressed it.
        return modalResultOf(it == buttons.end() ? m.escapeButton : it->second);
    }

    int messageWithCheckBox(const Message& m, CheckBoxRequest& request) override
    {
        QMessageBox box(qtIcon(m.icon), m.caption, m.text, QMessageBox::NoButton, dialogParent());
        std::map<QAbstractButton*, MsgDlgBtn> buttons;
        for (MsgDlgBtn b : m.buttons.list()) {
            QPushButton* button = box.addButton(buttonText(b), qtRole(b));
            buttons[button] = b;
            if (b == m.defaultButton)
                box.setDefaultButton(button);
            if (b == m.escapeButton)
                box.setEscapeButton(button);
        }
        auto* check = new QCheckBox(request.caption, &box);
        check->setChecked(request.checked);
        box.setCheckBox(check);
        box.exec();
        // The state is written back whichever button closed the box, cancelling included. It must
        // be read here, since the box owns the check box and destroys it on return.
        request.checked = check->isChecked();
        auto it = buttons.find(box.clickedButton());
        return modalResultOf(it == buttons.end() ? m.escapeButton : it->second);
    }

    // No value means the dialog was cancelled; an empty string means it was accepted with an empty
    // field, so callers can tell the two apart.
    std::optional<QString> input(const InputRequest& r) override
    {
        QInputDialog dialog(dialogParent());
        dialog.setWindowTitle(r.caption);
        dialog.setLabelText(r.prompt);
        dialog.setTextValue(r.value);
        dialog.setOkButtonText(buttonText(mbOK));
        dialog.setCancelButtonText(buttonText(mbCancel));
        if (dialog.exec() != QDialog::Accepted)
            return std::nullopt;
        return dialog.textValue();
    }

    std::optional<QString> file(const FileRequest& r) override
    {
        QFileDialog dialog(dialogParent(), r.title, r.initialDir, qtFileFilter(r.filter));
        const bool saving = r.kind == FileRequest::Save;
        dialog.setAcceptMode(saving ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
        dialog.setFileMode(saving ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
        QString ext = r.defaultExt;
        // Takes the extension with or without its dot: ".txt" and "txt" both give the suffix
        // "txt".
        dialog.setDefaultSuffix(ext.startsWith(QLatin1Char('.')) ? ext.mid(1) : ext);
        const QStringList filters = dialog.nameFilters();
        // The request counts filters from 1: index 2 selects filters[1]. An index of 0 or beyond
        // the list leaves the dialog's own selection.
        if (r.filterIndex >= 1 && r.filterIndex <= filters.size())
            dialog.selectNameFilter(filters[r.filterIndex - 1]);
        if (!r.fileName.isEmpty())
            dialog.selectFile(r.fileName);
        if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
            return std::nullopt;
        return dialog.selectedFiles().front();
    }

    std::optional<QString> folder(const FolderRequest& r) override
    {
        // The root serves only as the starting place when no directory is given; it does not keep
        // the user from leaving it.
        QFileDialog dialog(dialogParent(), r.caption, r.directory.isEmpty() ? r.root : r.directory);
        dialog.setFileMode(QFileDialog::Directory);
        dialog.setOption(QFileDialog::ShowDirsOnly);
        if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
            return std::nullopt;
        return dialog.selectedFiles().front();
    }

    std::optional<PrintChoice> print(const PrintRequest& r) override
    {
        QPrinter printer;
        if (!r.printer.isEmpty())
            printer.setPrinterName(r.printer);
        if (!r.file.isEmpty()) {
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(r.file);
        }
        printer.setCopyCount(r.copies);
        // The dialog works on this printer object, so what the user chose is read back from it
        // after the dialog closes. The request's name, file and copies are set before, to be shown
        // as the initial choice.
        QPrintDialog dialog(&printer, dialogParent());
        if (dialog.exec() != QDialog::Accepted)
            return std::nullopt;
        // The dialog's file printer has no name: its choice is the file.
        if (printer.outputFormat() == QPrinter::PdfFormat || !printer.outputFileName().isEmpty())
            return PrintChoice{QString(), printer.copyCount(), printer.outputFileName()};
        return PrintChoice{printer.printerName(), printer.copyCount()};
    }

    void runModal(QWidget& window) override
    {
        // A QDialog has a modal loop of its own; the rest of the method builds the same for a
        // plain widget, which has no exec().
        if (auto* dialog = qobject_cast<QDialog*>(&window)) {
            dialog->exec();
            return;
        }
        // The window may be deleted while the loop runs. This pointer then turns null, and the
        // clean-up below leaves the window alone.
        QPointer<QWidget> guard(&window);
        QEventLoop loop;
        HideWatcher watcher(loop);
        const auto modality = window.windowModality();
        // Qt applies a change of modality only when the window is next shown, so this has to come
        // before show(). The old value is put back once the loop has ended.
        window.setWindowModality(Qt::ApplicationModal);
        window.installEventFilter(&watcher);
        // A deleted window ends the loop too. The connection goes away with the loop, its
        // receiver, when the method returns.
        QObject::connect(&window, &QObject::destroyed, &loop, &QEventLoop::quit);
        window.show();
        // A window that hides itself while being shown has already called quit(), which has no
        // effect on a loop not yet running. Entering the loop then would wait for a hide event
        // that has passed.
        if (window.isVisible())
            loop.exec(QEventLoop::DialogExec);
        if (guard) {
            guard->removeEventFilter(&watcher);
            guard->setWindowModality(modality);
        }
    }
};

QtDialogBackend& qtBackend()
{
    static QtDialogBackend backend;
    return backend;
}

// Returns a reference to the pointer itself, so that installDialogBackend() can exchange it. The
// back end is not owned here: whoever installs one keeps it alive until it is replaced.
DialogBackend*& installedBackend()
{
    static DialogBackend* backend = nullptr;
    return backend;
}

} // namespace

DialogBackend& dialogBackend()
{
    DialogBackend* installed = installedBackend();
    return installed ? *installed : qtBackend();
}

// Returns the back end installed before, null when it was the Qt one, so a caller can hand that
// value back later to restore it. Null brings the Qt dialogs back.
DialogBackend* installDialogBackend(DialogBackend* backend)
{
    return std::exchange(installedBackend(), backend);
}

void runModal(QWidget& window)
{
    dialogBackend().runModal(window);
}

// The texts are given to pick() in the order Portuguese, Spanish, English. The ampersand marks the
// shortcut letter; "No" and "No to All" use different letters in each language because both can
// stand in one box.
QString buttonText(MsgDlgBtn button)
{
    switch (button) {
    case mbYes:
        return pick(QStringLiteral("&Sim"), QStringLiteral("&Sí"), QStringLiteral("&Yes"));
    case mbNo:
        return pick(QStringLiteral("&Não"), QStringLiteral("&No"), QStringLiteral("&No"));
    case mbOK:
        return QStringLiteral("OK");
    case mbCancel:
        return pick(QStringLiteral("Cancelar"), QStringLiteral("Cancelar"), QStringLiteral("Cancel"));
    case mbAbort:
        return pick(QStringLiteral("&Anular"), QStringLiteral("&Anular"), QStringLiteral("&Abort"));
    case mbRetry:
        return pick(QStringLiteral("&Repetir"), QStringLiteral("&Reintentar"), QStringLiteral("&Retry"));
    case mbIgnore:
        return pick(QStringLiteral("&Ignorar"), QStringLiteral("&Ignorar"), QStringLiteral("&Ignore"));
    case mbAll:
        return pick(QStringLiteral("&Todos"), QStringLiteral("&Todos"), QStringLiteral("&All"));
    case mbNoToAll:
        return pick(QStringLiteral("N&ão para todos"), QStringLiteral("N&o a todos"), QStringLiteral("N&o to All"));
    case mbYesToAll:
        return pick(QStringLiteral("Sim para &todos"), QStringLiteral("Sí a &todos"), QStringLiteral("Yes to &All"));
    case mbHelp:
        return pick(QStringLiteral("A&juda"), QStringLiteral("A&yuda"), QStringLiteral("&Help"));
    case mbClose:
        return pick(QStringLiteral("&Fechar"), QStringLiteral("&Cerrar"), QStringLiteral("&Close"));
    }
    return {};
}

} // namespace talvo::ui
