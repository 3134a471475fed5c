#pragma once
#include "platform/ui/DialogBackend.h"

namespace talvo::test {

// The dialog back end of every test that installs no answerer of its own: a
// dialog nobody scripted fails the test at once instead of waiting for a click
// that never comes.
class UnexpectedDialogs : public ui::DialogBackend {
public:
    int message(const ui::Message& message) override;
    std::optional<QString> input(const ui::InputRequest& request) override;
    std::optional<QString> file(const ui::FileRequest& request) override;
    std::optional<QString> folder(const ui::FolderRequest& request) override;
    std::optional<ui::PrintChoice> print(const ui::PrintRequest& request) override;
    void runModal(QWidget& window) override;
};

} // namespace talvo::test
