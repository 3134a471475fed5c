#pragma once
// What the print unit and the MDF-e page's routines use of the manager-mode window they
// serve, so that they know this face and not the whole window class; TF_eDoc implements it.

#include "edoc/U_eDocManager.h"
#include "edoc/U_eDocTipos.h"

#include <QString>

class QCheckBox;
class QColor;
class QComboBox;
class QWidget;

namespace talvo::db {
class Query;
}

namespace talvo::edoc {

class MDFeEventosManager;
class TF_eDoc;

class JanelaGerenciador {
public:
    // The window: what the hooks of its other units take, and the owner of the unit's state.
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

protected:
    ~JanelaGerenciador() = default;
};

} // namespace talvo::edoc
