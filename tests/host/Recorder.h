#pragma once
// What a run of the host's windows said: its messages, answered as the headless host answers
// them, and the unhandled errors that reached the error window, in the order they came.

#include "host/HeadlessDialogs.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Guard.h"

#include <QStringList>

#include <exception>

namespace talvo::test {

struct Recorder {
    QStringList messages;
    QStringList errors;
    host::HeadlessDialogs dialogs{[this](const QString& line) { messages << line; }};
    ui::ScopedDialogBackend scoped{dialogs};
    ui::ExceptionHandler previous = ui::setExceptionHandler([this](std::exception_ptr e) {
        try {
            std::rethrow_exception(e);
        } catch (const std::exception& ex) {
            errors << QString::fromUtf8(ex.what());
        } catch (...) {
            errors << QStringLiteral("(unknown)");
        }
    });
    ~Recorder() { ui::setExceptionHandler(previous); }
};

} // namespace talvo::test
