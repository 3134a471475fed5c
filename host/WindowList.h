#pragma once
// Every window and dialog class of the libraries, with the way a person opens it and the
// name `talvo-host show` opens it by over the demo database (empty where none does yet).

#include <QString>

#include <vector>

class QWidget;

namespace talvo::host {

struct WindowPath {
    const char* className;
    bool base;              // a base the windows of its kind derive from
    const char* openedFrom; // the window, menu area or routine that opens it
    const char* show;       // the business window that shows it (or, for a base, a window of its kind)
};

const std::vector<WindowPath>& windowList();

// docs/host/windows.md, as `talvo-host windows` writes it.
QString windowListMarkdown();

// Whether the window, or a window inside it, is of the class (or derives from it).
bool holdsClass(const QWidget& window, const QString& className);

} // namespace talvo::host
