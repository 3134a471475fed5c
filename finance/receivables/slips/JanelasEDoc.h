#pragma once
// What the bank-slip generation reads of the electronic-document windows (manager
// mode F_eDoc, native mode F_eDoc_Nativo): whether one exists, whether it is showing,
// which of its tab sheets is the visible page, and its coloured log. Those windows
// register themselves here while they exist; tests set the entries directly.

#include <QColor>
#include <QString>

namespace talvo::finance {

class JanelaEDoc {
public:
    virtual ~JanelaEDoc() = default;
    virtual bool Showing() const = 0;
    virtual bool TabSheetNFeVisivel() const = 0;
    virtual bool TabSheetNFSeVisivel() const = 0;
    // Appends a line to the window's log, bold when the colour is not black.
    virtual void exibirLog(const QString& texto, const QColor& cor) = 0;
};

struct JanelasEDoc {
    JanelaEDoc* F_eDoc = nullptr;
    JanelaEDoc* F_eDoc_Nativo = nullptr;
};

// The one registry of the plug-in.
JanelasEDoc& EDoc();

} // namespace talvo::finance
