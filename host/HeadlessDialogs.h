#pragma once
// Dialogs of a headless run: nobody is there to click, so each message is written
// to the log and answered safely: a question with Cancel or No (whatever its default
// button), a plain message with its default button, unless the command line scripted
// the answers; questions for input are cancelled.

#include "platform/ui/DialogBackend.h"

#include <QStringList>

#include <functional>

namespace talvo::host {

class HeadlessDialogs : public ui::DialogBackend {
public:
    explicit HeadlessDialogs(std::function<void(const QString&)> log);

    int message(const ui::Message& message) override;
    std::optional<QString> input(const ui::InputRequest& request) override;
    std::optional<QString> file(const ui::FileRequest& request) override;
    std::optional<QString> folder(const ui::FolderRequest& request) override;
    std::optional<ui::PrintChoice> print(const ui::PrintRequest& request) override;
    void runModal(QWidget& window) override;

    // Buttons that answer the next questions, in order ("yes", "no", "ok", "cancel",
    // "abort", "retry", "ignore", "all", "notoall", "yestoall", "close", "help"). A
    // scripted answer the question does not offer is not used: the safe one is.
    void scriptAnswers(const QStringList& buttons);

    // Called with each window run modally, before it is closed (to capture it).
    std::function<void(QWidget&)> onModal;

private:
    std::function<void(const QString&)> log_;
    QStringList answers_;
};

} // namespace talvo::host
