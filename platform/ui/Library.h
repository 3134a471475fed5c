#pragma once
// One library's share of the process: each plug-in (and the host's own copy of the
// business code) makes one Library and passes it to the shared platform with every
// call that needs what is its own: its language dispatcher, its handler of unhandled
// exceptions, its databases by name, its report preview. The platform keeps that
// state under the token it is given and never guesses the caller.
//
// How the token travels: explicitly (guarded(library, ...), Database::find(name,
// library), Report::library); through owners, as a window bound to a library (bind)
// lends it to every object it owns, so a control's handler or a query made in the
// window finds the window's library (of); and, for calls that name none, from the
// calling code itself (ownLibrary(), Guard.h). The platform's own code and programs
// without a frame use the process's library (the host program, tests).

#include "platform/ui/Guard.h"

#include <QString>

#include <memory>
#include <vector>

class QObject;

namespace talvo::ui {

class LanguageDispatcher;

} // namespace talvo::ui

namespace talvo::messages {
class Voice;
} // namespace talvo::messages

namespace talvo::ui {

class Library {
public:
    explicit Library(const QString& name);
    // The process's library: its dispatcher speaks for messages::processVoice().
    Library(const QString& name, messages::Voice& voice);
    ~Library();
    Library(const Library&) = delete;
    Library& operator=(const Library&) = delete;

    // For logs and the host's diagnostics; several copies of the same code may share it.
    const QString& name() const { return name_; }
    void setName(const QString& name) { name_ = name; }

    // The dispatcher the library's translated windows follow.
    LanguageDispatcher& language() const { return *language_; }

    // The library's error window; empty: the process's handler takes its exceptions.
    void setExceptionHandler(ExceptionHandler handler) { handler_ = std::move(handler); }
    const ExceptionHandler& exceptionHandler() const { return handler_; }

    // Marks an object (a window) as the library's; everything it owns follows.
    void bind(QObject* object) const;
    // The library of the nearest bound owner; the process's when none is bound.
    static Library& of(const QObject* object);

    // The libraries alive in the process, the process's own first.
    static std::vector<Library*> all();

private:
    QString name_;
    std::unique_ptr<LanguageDispatcher> language_;
    ExceptionHandler handler_;
};

// The process's own library: the host program's windows, tests, and every call
// made without a token.
Library& processLibrary();

} // namespace talvo::ui
