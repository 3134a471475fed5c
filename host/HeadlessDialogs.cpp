#include "host/HeadlessDialogs.h"

#include <QApplication>
#include <QWidget>

namespace talvo::host {

HeadlessDialogs::HeadlessDialogs(std::function<void(const QString&)> log)
    : log_(std::move(log))
{
}

int HeadlessDialogs::message(const ui::Message& message)
{
    log_("message: " + message.describe());
    return ui::modalResultOf(message.defaultButton);
}

std::optional<QString> HeadlessDialogs::input(const ui::InputRequest&)
{
    log_("input box cancelled (headless)");
    return std::nullopt;
}

std::optional<QString> HeadlessDialogs::file(const ui::FileRequest&)
{
    log_("file dialog cancelled (headless)");
    return std::nullopt;
}

std::optional<QString> HeadlessDialogs::folder(const ui::FolderRequest&)
{
    log_("folder dialog cancelled (headless)");
    return std::nullopt;
}

std::optional<ui::PrintChoice> HeadlessDialogs::print(const ui::PrintRequest&)
{
    log_("print dialog cancelled (headless)");
    return std::nullopt;
}

void HeadlessDialogs::runModal(QWidget& window)
{
    if (onModal) {
        window.show();
        QApplication::processEvents();
        onModal(window);
    }
    log_("modal window " + window.objectName() + " closed at once (headless)");
    window.hide();
}

} // namespace talvo::host
