/*
 * Plays back scripted answers to dialog requests. The answer methods and driveModal append steps
 * to one queue and return the object, so calls can be chained. Each request from the code under
 * test is first recorded and then passed to take(), which hands out the front step if its kind
 * fits. A mismatch marks the test as failed and the request gets a fallback answer, so the code
 * under test carries on. Steps therefore have to be queued in the order in which the dialogs will
 * appear.
 */
#include "platform/ui/testing/ScriptedAnswerer.h"

#include <QWidget>

#include <gtest/gtest.h>

namespace talvo::ui::testing {

// installed_ is declared last, so the queue and the records already exist when this object is
// installed, and they are still there when it is taken out again.
ScriptedAnswerer::ScriptedAnswerer() : installed_(*this) {}

ScriptedAnswerer::~ScriptedAnswerer()
{
    if (steps_.empty())
        return;
    QStringList left;
    for (const Step& s : steps_)
        left << kindName(s.kind);
    // Two leftovers read, for example, "2 scripted answer(s) never asked for: message box, file
    // picker".
    fail(QStringLiteral("%1 scripted answer(s) never asked for: %2")
             .arg(steps_.size())
             .arg(left.join(QStringLiteral(", "))));
}

ScriptedAnswerer& ScriptedAnswerer::answerMessage(int modalResult)
{
    steps_.push_back(Step{Kind::Message, modalResult, {}, {}, {}});
    return *this;
}

ScriptedAnswerer& ScriptedAnswerer::answerMessage(int modalResult, bool checkBox)
{
    // The braces leave out checkBox, which stays nullopt; a step without it leaves the box of the
    // request as it was shown.
    Step step{Kind::Message, modalResult, {}, {}, {}};
    step.checkBox = checkBox;
    steps_.push_back(step);
    return *this;
}

ScriptedAnswerer& ScriptedAnswerer::answerInput(std::optional<QString> text)
{
    steps_.push_back(Step{Kind::Input, 0, std::move(text), {}, {}});
    return *this;
}

ScriptedAnswerer& ScriptedAnswerer::answerFile(std::optional<QString> path)
{
    steps_.push_back(Step{Kind::File, 0, std::move(path), {}, {}});
    return *this;
}

ScriptedAnswerer& ScriptedAnswerer::answerFolder(std::optional<QString> path)
{
    steps_.push_back(Step{Kind::Folder, 0, std::move(path), {}, {}});
    return *this;
}

ScriptedAnswerer& ScriptedAnswerer::answerPrint(std::optional<PrintChoice> choice)
{
    steps_.push_back(Step{Kind::Print, 0, {}, std::move(choice), {}});
    return *this;
}

ScriptedAnswerer& ScriptedAnswerer::driveModal(std::function<void(QWidget&)> step)
{
    steps_.push_back(Step{Kind::Modal, 0, {}, {}, std::move(step)});
    return *this;
}

QString ScriptedAnswerer::kindName(Kind kind)
{
    switch (kind) {
    case Kind::Message:
        return QStringLiteral("message box");
    case Kind::Input:
        return QStringLiteral("input box");
    case Kind::File:
        return QStringLiteral("file picker");
    case Kind::Folder:
        return QStringLiteral("folder picker");
    case Kind::Print:
        return QStringLiteral("print dialog");
    case Kind::Modal:
        return QStringLiteral("modal window");
    }
    return {};
}

void ScriptedAnswerer::fail(const QString& text) const
{
    // ADD_FAILURE records the failure and lets execution go on, so each caller still has to
    // produce a return value.
    ADD_FAILURE() << text.toStdString();
}

std::optional<ScriptedAnswerer::Step> ScriptedAnswerer::take(Kind kind, const QString& request)
{
    if (steps_.empty()) {
        fail(QStringLiteral("no scripted answer for %1").arg(request));
        return std::nullopt;
    }
    if (steps_.front().kind != kind) {
        fail(QStringLiteral("next scripted answer: %1; but the code showed %2")
                 .arg(kindName(steps_.front().kind), request));
        // The step stays queued, so one unexpected dialog does not shift the rest of the script.
        // If nothing asks for it later, the destructor reports it.
        return std::nullopt;
    }
    Step step = std::move(steps_.front());
    steps_.pop_front();
    return step;
}

int ScriptedAnswerer::message(const Message& m)
{
    messages_.push_back(m);
    auto step = take(Kind::Message, m.describe());
    // With no step to use, the box is answered as if its escape button had been chosen.
    if (!step)
        return modalResultOf(m.escapeButton);
    for (MsgDlgBtn b : m.buttons.list())
        if (modalResultOf(b) == step->result)
            return step->result;
    fail(QStringLiteral("answer %1 is not one of the buttons of %2").arg(step->result).arg(m.describe()));
    return modalResultOf(m.escapeButton);
}

int ScriptedAnswerer::messageWithCheckBox(const Message& m, CheckBoxRequest& box)
{
    checkBoxes_.push_back(box);
    // Looks at the front step without removing it, because message() takes it afterwards and
    // returns just the button.
    if (!steps_.empty() && steps_.front().kind == Kind::Message && steps_.front().checkBox)
        box.checked = *steps_.front().checkBox;
    return message(m);
}

std::optional<QString> ScriptedAnswerer::input(const InputRequest& r)
{
    inputs_.push_back(r);
    auto step = take(Kind::Input, QStringLiteral("input box \"%1\": \"%2\"").arg(r.caption, r.prompt));
    // A step holding nullopt and a missing step both come back as nullopt; only the latter has
    // failed the test.
    return step ? step->text : std::nullopt;
}

std::optional<QString> ScriptedAnswerer::file(const FileRequest& r)
{
    files_.push_back(r);
    auto step = take(Kind::File, QStringLiteral("file picker \"%1\" (%2)").arg(r.title, r.filter));
    return step ? step->text : std::nullopt;
}

std::optional<QString> ScriptedAnswerer::folder(const FolderRequest& r)
{
    folders_.push_back(r);
    auto step = take(Kind::Folder, QStringLiteral("folder picker \"%1\"").arg(r.caption));
    return step ? step->text : std::nullopt;
}

std::optional<PrintChoice> ScriptedAnswerer::print(const PrintRequest& r)
{
    prints_.push_back(r);
    auto step = take(Kind::Print, QStringLiteral("print dialog (printer \"%1\")").arg(r.printer));
    return step ? step->printChoice : std::nullopt;
}

QString ScriptedAnswerer::windowName(const QWidget& window)
{
    return QStringLiteral("%1/%2").arg(QString::fromLatin1(window.metaObject()->className()), window.objectName());
}

void ScriptedAnswerer::runModal(QWidget& window)
{
    const QString name = windowName(window);
    modalWindows_.push_back(name);
    auto step = take(Kind::Modal, QStringLiteral("modal window %1 \"%2\"").arg(name, window.windowTitle()));
    window.show();
    // The destructor hides the window on every way out: the early return, the normal end and an
    // exception from the step. It runs after the visibility check below, which would otherwise
    // find nothing open.
    struct HideAfter {
        QWidget& window;
        ~HideAfter() { window.hide(); }
    } hideAfter{window};
    if (!step)
        return;
    step->modal(window);
    if (window.isVisible())
        fail(QStringLiteral("modal window %1 was left open by its scripted step").arg(name));
}

} // namespace talvo::ui::testing

namespace talvo::ui {
void PrintTo(const Message& message, std::ostream* os)
{
    *os << message.describe().toStdString();
}
} // namespace talvo::ui
