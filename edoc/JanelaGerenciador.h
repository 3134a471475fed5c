#pragma once
// What the print unit and the routines of the CT-e tab and the MDF-e page use of the
// manager-mode window they serve, so that they know this face and not the whole window
// class; TF_eDoc implements it.

#include "edoc/U_eDocManager.h"
#include "edoc/U_eDocTipos.h"

#include <QString>

class QCheckBox;
class QColor;
class QComboBox;
class QLabel;
class QPushButton;
class QWidget;

namespace talvo::db {
class Query;
}
namespace talvo::dataaware {
class TcxGridDBTableView;
}
namespace talvo::ui {
class TTimer;
}

namespace talvo::edoc {

class FluxoCTe;
class MDFeEventosManager;
class TF_eDoc;

// The service status and mode panel: the mode combo, the environment, SCAN and authority
// labels, the contingency reason's box, the status button and the timer that enables it again.
struct PainelModoEdoc {
    QComboBox* modo = nullptr;
    QLabel* ambiente = nullptr;
    QLabel* scan = nullptr;
    QLabel* sefaz = nullptr;
    QWidget* motivoContingencia = nullptr;
    QPushButton* atualizaStatus = nullptr;
    ui::TTimer* timerStatus = nullptr;
};

class JanelaGerenciador {
public:
    // The window as the hooks of its other units take it, and as the widget that parents
    // the dialogs and owns the print state.
    virtual TF_eDoc& janela() = 0;
    virtual QWidget* widgetJanela() = 0;
    // The manager connection and the address it was set up on.
    virtual ManagerEdoc& managerEdoc() = 0;
    virtual QString ServerURL() const = 0;
    virtual void exibirLog(const QString& texto, const QColor& cor) = 0;
    virtual void habilitaBotoes(bool habilitar, bool habilitarCasoErro) = 0;
    // The chosen notes and CT-e (key 1 of the IN clause).
    virtual db::Query* selecionarNFe() = 0;
    virtual db::Query* selecionarCTe() = 0;
    // The window came from the incoming-note entry: its actions are the received document's.
    virtual bool modoNotaDestinada() const = 0;
    // The tab in front (the one its page control shows, visible or not).
    virtual AbaEdoc abaMostrada() const = 0;
    // The company's document parameters (Q_Parametros), open or not.
    virtual db::Query* parametrosEdoc() = 0;
    // The user's print preference: manager printing on or off, the chosen printer.
    virtual QCheckBox* checkImpressaoEdoc() const = 0;
    virtual QComboBox* comboImpressoras() const = 0;

    // The window as the observation editor takes it.
    virtual IImplementsEdoc& interfaceEdoc() = 0;
    // Empties the log.
    virtual void limparLog() = 0;
    // The folder the user picks; empty: cancelled.
    virtual QString escolherPasta() = 0;
    // The MDF-e page is the one in front.
    virtual bool AbaMDFeAtiva() const = 0;
    // The MDF-e events core, set up with the window's manager, log and boxes.
    virtual MDFeEventosManager& eventosMDFe() = 0;
    // The chosen MDF-e (null while the page is not built), and their ticks set again.
    virtual db::Query* mdfeEscolhidos() = 0;
    virtual void remarcarMDFeEscolhidos(db::Query* selecao) = 0;
    // The MDF-e's complementary information for the observation editor.
    virtual db::Query* observacoesMDFe() = 0;

    // Whether the tab of `aba` is shown (made visible by the entry).
    virtual bool abaVisivel(AbaEdoc aba) const = 0;
    // The CT-e tabs: one of them is shown; the grid of the CT-e or the trip tab (null when
    // not built); the chosen set (Q_CTeSelecionado); the CT-e road.
    virtual bool telaCTeAtiva() const = 0;
    virtual dataaware::TcxGridDBTableView* gradeCTe(AbaEdoc aba) = 0;
    virtual db::Query* cteEscolhidos() = 0;
    virtual FluxoCTe& fluxoCTe() = 0;
    // The list of the tab shown.
    virtual db::Query* documentoAtual() = 0;
    virtual PainelModoEdoc painelModo() = 0;
    // True, with the panel's warning, when the reply says the certificate expired.
    virtual bool verificarCertificadoVencido(const QString& retorno) = 0;
    // The communication failure panel, and whether the window runs without the manager.
    virtual void exibirFalhaComunicacao(bool exibir, const QString& texto = QString()) = 0;
    virtual void semControle(bool sem) = 0;

protected:
    ~JanelaGerenciador() = default;
};

} // namespace talvo::edoc
