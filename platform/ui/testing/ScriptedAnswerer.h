#pragma once
// Test stand-in for the dialogs: records every message box, input box, picker and
// modal run, and answers them from a queue of steps given in the order the code
// under test will ask. A request that finds no matching step, a step never used,
// an answer that is not one of the offered buttons and a modal window left open
// fail the running test.

#include "platform/ui/DialogBackend.h"

#include <QWidget>

#include <QString>

#include <deque>
#include <functional>
#include <optional>
#include <ostream>
#include <typeinfo>
#include <vector>

namespace talvo::ui::testing {

class ScriptedAnswerer final : public DialogBackend {
public:
    // Installs itself as the dialog back end until destroyed.
    ScriptedAnswerer();
    ~ScriptedAnswerer() override;
    ScriptedAnswerer(const ScriptedAnswerer&) = delete;
    ScriptedAnswerer& operator=(const ScriptedAnswerer&) = delete;

    // Steps, queued in order. nullopt answers Cancel.
    ScriptedAnswerer& answerMessage(int modalResult);
    // Answers a message box with a check box, leaving the box checked or not.
    ScriptedAnswerer& answerMessage(int modalResult, bool checkBox);
    ScriptedAnswerer& answerInput(std::optional<QString> text);
    ScriptedAnswerer& answerFile(std::optional<QString> path);
    ScriptedAnswerer& answerFolder(std::optional<QString> path);
    ScriptedAnswerer& answerPrint(std::optional<PrintChoice> choice);
    // The window about to run modally is shown, handed to the step (which fills
    // fields, clicks buttons, sets its modal result) and hidden when the step returns.
    ScriptedAnswerer& driveModal(std::function<void(QWidget&)> step);
    template <typename Window>
    ScriptedAnswerer& driveModal(std::function<void(Window&)> step)
    {
        return driveModal([this, step = std::move(step)](QWidget& window) {
            if (auto* typed = dynamic_cast<Window*>(&window))
                step(*typed);
            else {
                fail(QStringLiteral("modal window %1 is not a %2")
                         .arg(windowName(window), QString::fromLatin1(typeid(Window).name())));
                window.hide();
            }
        });
    }

    // What the code showed, in order.
    const std::vector<Message>& messages() const { return messages_; }
    // The check boxes of the message boxes that had one, as they were shown.
    const std::vector<CheckBoxRequest>& checkBoxes() const { return checkBoxes_; }
    const std::vector<InputRequest>& inputs() const { return inputs_; }
    const std::vector<FileRequest>& files() const { return files_; }
    const std::vector<FolderRequest>& folders() const { return folders_; }
    const std::vector<PrintRequest>& prints() const { return prints_; }
    // Class and object name of each window run modally ("TF_Filtro/F_Filtro").
    const std::vector<QString>& modalWindows() const { return modalWindows_; }

    std::size_t pendingSteps() const { return steps_.size(); }

    int message(const Message& message) override;
    int messageWithCheckBox(const Message& message, CheckBoxRequest& box) override;
    std::optional<QString> input(const InputRequest& request) override;
    std::optional<QString> file(const FileRequest& request) override;
    std::optional<QString> folder(const FolderRequest& request) override;
    std::optional<PrintChoice> print(const PrintRequest& request) override;
    void runModal(QWidget& window) override;

    static QString windowName(const QWidget& window);

private:
    enum class Kind { Message, Input, File, Folder, Print, Modal };
    struct Step {
        Kind kind;
        int result = 0;
        std::optional<QString> text;
        std::optional<PrintChoice> printChoice;
        std::function<void(QWidget&)> modal;
        std::optional<bool> checkBox = std::nullopt;
    };

    std::optional<Step> take(Kind kind, const QString& request);
    void fail(const QString& text) const;
    static QString kindName(Kind kind);

    std::deque<Step> steps_;
    std::vector<Message> messages_;
    std::vector<CheckBoxRequest> checkBoxes_;
    std::vector<InputRequest> inputs_;
    std::vector<FileRequest> files_;
    std::vector<FolderRequest> folders_;
    std::vector<PrintRequest> prints_;
    std::vector<QString> modalWindows_;
    ScopedDialogBackend installed_;
};

} // namespace talvo::ui::testing

namespace talvo::ui {
// Readable values in test failure output.
void PrintTo(const Message& message, std::ostream* os);
} // namespace talvo::ui
