/*
 * Turns a dialog that no test scripted into a test failure that names what was asked for, then
 * answers as a user who cancels, so the calling code still gets a reply and carries on.
 */
#include "tests/support/UnexpectedDialogs.h"

#include <QWidget>
#include <gtest/gtest.h>

namespace talvo::test {

int UnexpectedDialogs::message(const ui::Message& message)
{
    // ADD_FAILURE marks the test as failed without leaving the function, so a cancel answer must
    // still follow.
    ADD_FAILURE() << "unexpected message box: " << message.caption.toStdString() << ": "
                  << message.text.toStdString();
    return ui::mrCancel;
}

std::optional<QString> UnexpectedDialogs::input(const ui::InputRequest&)
{
    ADD_FAILURE() << "unexpected input box";
    return std::nullopt;
}

std::optional<QString> UnexpectedDialogs::file(const ui::FileRequest&)
{
    ADD_FAILURE() << "unexpected file dialog";
    return std::nullopt;
}

std::optional<QString> UnexpectedDialogs::folder(const ui::FolderRequest&)
{
    ADD_FAILURE() << "unexpected folder dialog";
    return std::nullopt;
}

std::optional<ui::PrintChoice> UnexpectedDialogs::print(const ui::PrintRequest&)
{
    ADD_FAILURE() << "unexpected print dialog";
    return std::nullopt;
}

void UnexpectedDialogs::runModal(QWidget& window)
{
    ADD_FAILURE() << "unexpected modal window " << window.objectName().toStdString();
    window.hide();
}

} // namespace talvo::test
