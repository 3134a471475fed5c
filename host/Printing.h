#pragma once
// The host's calls of the plug-ins' print entry points, as the real host makes them:
// kind A with the address of its form variable, kind B with its owner window and its
// print component, kind C with the addresses of its bank-slip query and of its print
// component. The output goes where the print component sends it: the preview, or the
// process's print sink (a file on the command line).

#include "host/BusinessWindows.h"
#include "platform/plugin/PluginLibrary.h"

#include <QString>

#include <QList>

#include <memory>
#include <optional>

class QWidget;

namespace talvo::db {
class Query;
}
namespace talvo::textprint {
class TRDprint;
}
namespace talvo::plugin {
class PrintForm;
}

namespace talvo::host {

// What the host passes; each kind reads its own members.
struct PrintArguments {
    plugin::PrintForm* form = nullptr;          // A
    QWidget* owner = nullptr;                   // B
    db::Query* slips = nullptr;                 // C
    textprint::TRDprint* printer = nullptr;     // B and C
};

// Calls the entry point with the arguments of its kind. Empty when it was called;
// else why not (the entry is no print entry, or an argument of its kind is missing).
QString callPrint(plugin::PluginLibrary& library, const std::string& entry, const PrintArguments& arguments);

// Which notes of the load a kind-A routine prints, chosen as the invoiced-notes
// window's print command chooses them: the given ids (none: every note of the load that
// is neither cancelled nor denied) into key 0 of TALVO.CLAUSULA_IN for meat plants, into
// `clausula_in` for other branches; and the first form number the user would type.
struct PrintSelection {
    QList<int> notes;
    std::optional<double> firstNumber;
};

// A kind-B stand-alone print runs from the plug-in's own stand-alone invoice window, as
// the real host runs it: the window is opened through the library's window export,
// found among the top-level windows by its name, and the chosen notes go into its
// selection (key 3 of TALVO.CLAUSULA_IN). Fills `owner` and `printer` (the window's
// RDprint) of the arguments; empty when done, else why not.
// A list of the library already open is used as it stands; `openedHere` (when given)
// says whether the window was opened for this print.
QString openStandaloneOwner(plugin::PluginLibrary& library, const QList<int>& notes, PrintArguments& arguments,
                            bool* openedHere = nullptr);

// Whether an entry prints stand-alone invoices from their list window (kind B, other than
// the return invoices).
bool isStandalonePrint(const std::string& entry);
// The note a print started from the windows is made of: the current row of an open
// stand-alone invoice list (the host's own or a plug-in's). Empty when no list is open or
// the open one shows no note.
QList<int> standaloneListNotes();

// Certificate and transit-guide entry points print from the host's certificate window.
bool isCertificateEntry(const std::string& entry);
// Calls one as the print-parameter window does: the window's item query open on the
// invoice, its job opened with the set-up for that name, the entry called with the
// window as the form, the job closed. Empty when it was called; else why not.
QString callCertificatePrint(plugin::PluginLibrary& library, const std::string& entry, double sequencialNotaSaida,
                             const CertificateTyping& typing = {});

// The arguments the host builds for the billing window's load: its own invoiced-notes
// window as the form (hidden, prepared as the print context), the slip window's query of
// the open titles of the load's notes as the bank-slip query, an owner window and a
// print component with the preview on or off. The frame must be bound.
class HostPrintSources {
public:
    HostPrintSources(int load, bool preview, const PrintSelection& selection = {});
    // Notes asked for that the load does not list (nothing is printed for them).
    const QList<int>& notesNotInLoad() const;
    ~HostPrintSources();
    PrintArguments arguments();

private:
    struct Parts;
    std::unique_ptr<Parts> parts_;
};

} // namespace talvo::host
