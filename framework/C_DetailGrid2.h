#pragma once
// TF_DetailGrid2: the second generation's record editor. The list hands it its main
// query; the editor opens the row in insert or edit state, shows itself modally and
// saves the row with the query's cached updates inside one database transaction.
// Without the change right it opens read-only: its speed buttons (but B_Sair), menu
// items (but Sair1) and plain grids are disabled until the next insertion.

#include "framework/EnterKeyRule.h"
#include "framework/FrameworkForm.h"
#include "platform/db/Query.h"

#include <functional>
#include <vector>

namespace talvo::framework {

// Run inside the saving transaction: 0 after a save, 1 after a delete.
using TCommitEvent = std::function<void(int)>;

// The state a read-only opening took from one control, to give it back later.
struct TSavedObject {
    QObject* SavedObject = nullptr;
    QString SavedClass;
    bool Enabled = true;
    bool ReadOnly = false;
    TNotifyEvent OnShow;
};

// Both generations of the editor share the opening, saving and read-only steps.
class DetailGridBase : public FrameworkForm, public ToolBarStrip {
    Q_OBJECT
public:
    explicit DetailGridBase(QWidget* parent = nullptr);

    dataaware::TSpeedButton* B_Novo;
    dataaware::TSpeedButton* B_Grava;
    dataaware::TSpeedButton* B_Sair;
    dataaware::TPopupMenu* PopupMenu1;
    dataaware::TMenuItem* Novo1;
    dataaware::TMenuItem* Grava1;
    dataaware::TMenuItem* N1;
    dataaware::TMenuItem* Sair1;
    dataaware::TPopupMenu* PopupMenu2;
    dataaware::TMenuItem* Adiciona1;
    dataaware::TMenuItem* Modifica1;
    dataaware::TMenuItem* Exclui1;

    db::Query* MainTable = nullptr;
    QWidget* FirstTabField = nullptr;
    bool NO_Insert = false;
    bool NO_Update = false;
    bool NO_Delete = false;
    TCommitEvent OnCommit;
    TCommitEvent OnCancel;

    virtual void NovoRegistro(db::Query*& MTable);
    virtual void AlteraRegistro(db::Query*& MTable);
    virtual void ConsultaRegistro(db::Query*& MTable);

    // The query goes into insert or edit state.
    virtual void Novo();
    void Altera();
    // Saves the row: one transaction (an open one is used and finished here), post,
    // AntesDeAplicar, apply, OnCommit(0), commit. On error: roll back, back to edit state,
    // raise again.
    virtual void Grava();
    void Cancela();
    // Runs the exit handler of the active data-aware edit once, with the typed text in its field.
    void ExecutaOnExit();

    virtual void B_NovoClick(QObject* Sender);
    virtual void B_GravaClick(QObject* Sender);
    virtual void B_SairClick(QObject* Sender);
    void Novo1Click(QObject* Sender);
    void Grava1Click(QObject* Sender);
    void Sair1Click(QObject* Sender);
    virtual void FormShow(QObject* Sender);
    virtual void FormActivate(QObject* Sender);
    virtual void FormClose(QObject* Sender, TCloseAction& Action);
    virtual void FormKeyPress(QObject* Sender, QChar& Key);

    // Controls a read-only opening holds disabled right now (entry 0 is the OnShow handler).
    int SavedCount() const { return SavedObjectsCount; }

protected:
    void showEvent(QShowEvent* event) override;
    void lePermissoes();
    // Deletes the current row in one transaction; on error the cancelled cache brings it back.
    void excluiNaTransacao(db::Query*& MTable);
    // Gives back what a read-only opening disabled, and the OnShow handler.
    void restauraSalvos();
    // Runs in the save's transaction after the post, right before the rows are written.
    virtual void AntesDeAplicar() {}

    // Which generation: the second runs ExecutaOnExit inside Grava, the fifth before it.
    bool quintaGeracao_ = false;
    QString perguntaGravar_;

private:
    std::vector<TSavedObject> SavedObjects;
    int SavedObjectsCount = 0;
    bool SaveObjectsNow = false;
};

class TF_DetailGrid2 : public DetailGridBase {
    Q_OBJECT
public:
    explicit TF_DetailGrid2(QWidget* parent = nullptr);

    // Asks "Deseja excluir registro?" and deletes the current row.
    virtual void ExcluiRegistro(db::Query*& MTable);
};

} // namespace talvo::framework
