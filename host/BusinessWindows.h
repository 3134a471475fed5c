#pragma once
// Business windows the host can open in its own process, on its own session, to look
// at them or capture them (the plug-ins export only their entry points, so a window
// that no entry point opens is reached this way).

#include <QString>
#include <QStringList>
#include <QTime>

#include <optional>
#include <utility>

class QWidget;

namespace talvo::plugin {
class BillingContext;
class PrintForm;
}
namespace talvo::edoc {
class TF_eDoc;
}

namespace talvo::layouts::certificates {
class TF_Rel_Nota_Avulsa_Certificado_Inspecao;
}

namespace talvo::host {

// Class names of the windows the host can open.
QStringList businessWindowNames();

// Binds the frame of the host's own process to the session (once) and creates the
// window; null when the name is unknown. The caller owns the window.
QWidget* createBusinessWindow(const QString& className, void* sessionHandle);

// The same for the host's own windows alone, without the dialogs `show` opens directly
// (which make their openers through createBusinessWindow).
QStringList hostWindowNames();
QWidget* createHostWindow(const QString& className, void* sessionHandle);

class Host;

// The manager-mode document window with the authorised notes of demo load list 30 selected
// and company 1's sales parameters open, as the cancellation dialogs read them; the caller's.
edoc::TF_eDoc* demoEdocWithLoadList30Selected();

// The host whose loaded plug-ins' print exports the windows of the host's copy call
// when they print through a configured routine (null: none, every such print fails
// with its window's message).
void printThroughPlugins(Host* host);

// The demo load the billing context holds for the invoiced-notes window (`--load N`).
void setBillingLoad(int load);
int currentBillingLoad();

// Binds the frame of the host's own process to the session, once.
void bindHostFrame(void* sessionHandle);
// Whether it is bound: binding again (after releaseBusinessWindows) reads the hand-over
// rows again, which a plug-in's DBSync may have taken meanwhile.
bool hostFrameBound();

// Fills the billing window's load context from the load's and its company's rows and
// registers it for the plug-ins; the frame must be bound.
plugin::BillingContext& fillBillingContext(int load);

// The host's own form for the kind-A prints of the load: its invoiced-notes window,
// never shown, prepared as on showing, with the load's notes chosen. The window is the
// caller's; the form is null when the window offers none.
std::pair<QWidget*, plugin::PrintForm*> createPrintForm(int load);

// What a clerk types in the certificate window; a value given replaces the host's own.
struct CertificateTyping {
    std::optional<QString> transport, plate, seal, observation;
    std::optional<QTime> sealTime;
};

// The host's own certificate print-parameter window over a demo stand-alone invoice
// (its key), shown and filled in as a user would, with `typing` where given; the frame
// must be bound. The window is the caller's.
layouts::certificates::TF_Rel_Nota_Avulsa_Certificado_Inspecao* createCertificateForm(double sequencialNotaSaida,
                                                                                       const CertificateTyping& typing = {});

// Takes the frame down again (before the host's session closes).
void releaseBusinessWindows();

} // namespace talvo::host
