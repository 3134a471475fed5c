#pragma once
// The print-option windows: the user sets a report's options, then previews or prints
// it. The two report buttons are guarded: a click first commits the field being typed
// in, and a second click while the first report is still being produced is dropped.
// A subclass puts its report code in B_VisualizaClick and B_ImprimeClick (overrides);
// a handler it assigns to a button's OnClick itself replaces the guard.

#include "framework/FrameworkForm.h"
#include "platform/ui/Dialogs.h"

namespace talvo::framework {

// The guard both generations share.
class JanelaImpressao : public FrameworkForm {
    Q_OBJECT
public:
    explicit JanelaImpressao(QWidget* parent = nullptr);

    dataaware::TSpeedButton* B_Visualiza;
    dataaware::TSpeedButton* B_Imprime;
    dataaware::TSpeedButton* B_Sair;
    ui::PrintDialog* PrintDialog1;

    virtual void B_VisualizaClick(QObject* Sender);
    virtual void B_ImprimeClick(QObject* Sender);
    virtual void B_SairClick(QObject* Sender);
    // Runs the printer dialog.
    void B_ConfiguraClick(QObject* Sender);

    // True exactly while a guarded report handler runs.
    bool botaoClicado() const { return BotaoClicado; }

protected:
    void guardaBotoes();
    void executaGuardado(QObject* Sender, void (JanelaImpressao::*handler)(QObject*));

    ToolBarStrip barra_;

private:
    bool BotaoClicado = false;
};

class TF_Print_Form : public JanelaImpressao {
    Q_OBJECT
public:
    explicit TF_Print_Form(QWidget* parent = nullptr);

    dataaware::TToolButton* ToolButton7;
    dataaware::TPopupMenu* PopupMenu1;
    dataaware::TMenuItem* Visualiza1;
    dataaware::TMenuItem* Imprime1;
    dataaware::TMenuItem* N1;
    dataaware::TMenuItem* Sair1;

    // Enables the report buttons by the print right of this window.
    virtual void FormShow(QObject* Sender);
    virtual void FormKeyPress(QObject* Sender, QChar& Key);
};

} // namespace talvo::framework
