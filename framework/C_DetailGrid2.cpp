/*
 * Runs the modal window that edits one row of a query supplied by the caller. NovoRegistro,
 * AlteraRegistro and ConsultaRegistro set MainTable, prepare the buttons and show the window;
 * saving and deleting then post, apply and commit inside one transaction. Without the update
 * right, FormActivate disables the controls and remembers their states in SavedObjects, and the
 * next NovoRegistro or AlteraRegistro puts them back. quintaGeracao_ switches the points where the
 * two generations differ, mainly when the active field's exit handler runs.
 */
#include "framework/C_DetailGrid2.h"

#include "frame/U_RotinasBanco.h"
#include "framework/C_EntryGrid2.h"
#include "platform/dataaware/DBControls.h"
#include "platform/dataaware/DBGrid.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Guard.h"

#include <QShowEvent>

namespace talvo::framework {

namespace {

// True only for the class itself: a class derived from T with its own Q_OBJECT has another
// meta-object and is not matched, unlike with qobject_cast.
template <typename T>
bool ehExatamente(const QObject* o)
{
    return o->metaObject() == &T::staticMetaObject;
}

// A component of this window, not of a window it owns (those keep their own states).
bool componenteDe(const QObject* o, const QObject* janela)
{
    // The walk starts at the parent, so a form that is itself a direct child of the window still
    // gives true. FormActivate therefore sorts out forms before asking this.
    for (const QObject* p = o->parent(); p && p != janela; p = p->parent())
        if (qobject_cast<const ui::Form*>(p))
            return false;
    return true;
}

bool editando(const db::DataSet* ds)
{
    return ds && (ds->State() == db::dsEdit || ds->State() == db::dsInsert);
}

} // namespace

DetailGridBase::DetailGridBase(QWidget* parent) : FrameworkForm(parent)
{
    using dataaware::TMenuItem;
    using dataaware::TSpeedButton;
    buildToolBarStrip(*this);
    B_Novo = new TSpeedButton(QStringLiteral("B_Novo"), QStringLiteral("&Novo"), QString(), ToolBar1);
    B_Grava = new TSpeedButton(QStringLiteral("B_Grava"), QStringLiteral("&Grava"), QString(), ToolBar1);
    B_Sair = new TSpeedButton(QStringLiteral("B_Sair"), QStringLiteral("&Sair"), QString(), ToolBar1);
    ToolBar1->add(B_Novo);
    ToolBar1->add(B_Grava);
    ToolBar1->add(B_Sair);

    PopupMenu1 = new dataaware::TPopupMenu(QStringLiteral("PopupMenu1"), this);
    Novo1 = PopupMenu1->add(new TMenuItem(QStringLiteral("Novo1"), QStringLiteral("&Novo"), QKeySequence(Qt::Key_Insert), this));
    Grava1 = PopupMenu1->add(
        new TMenuItem(QStringLiteral("Grava1"), QStringLiteral("&Grava"), QKeySequence(Qt::CTRL | Qt::Key_S), this));
    N1 = PopupMenu1->add(TMenuItem::separator(QStringLiteral("N1"), this));
    Sair1 = PopupMenu1->add(new TMenuItem(QStringLiteral("Sair1"), QStringLiteral("&Sair"), QKeySequence(Qt::Key_Escape), this));
    SetPopupMenu(PopupMenu1);
    PopupMenu2 = new dataaware::TPopupMenu(QStringLiteral("PopupMenu2"), this);
    Adiciona1 = PopupMenu2->add(
        new TMenuItem(QStringLiteral("Adiciona1"), QStringLiteral("&Adiciona"), QKeySequence(Qt::Key_Insert), this));
    Modifica1 = PopupMenu2->add(
        new TMenuItem(QStringLiteral("Modifica1"), QStringLiteral("&Modifica"), QKeySequence(Qt::ALT | Qt::Key_Return), this));
    Exclui1 = PopupMenu2->add(
        new TMenuItem(QStringLiteral("Exclui1"), QStringLiteral("&Exclui"), QKeySequence(Qt::CTRL | Qt::Key_Delete), this));
    SetKeyPreview(true);

    B_Novo->OnClick = [this](QObject* s) { B_NovoClick(s); };
    B_Grava->OnClick = [this](QObject* s) { B_GravaClick(s); };
    B_Sair->OnClick = [this](QObject* s) { B_SairClick(s); };
    Novo1->OnClick = [this](QObject* s) { Novo1Click(s); };
    Grava1->OnClick = [this](QObject* s) { Grava1Click(s); };
    Sair1->OnClick = [this](QObject* s) { Sair1Click(s); };
    OnShow = [this](QObject* s) { FormShow(s); };
    OnActivate = [this](QObject* s) { FormActivate(s); };
    OnClose = [this](QObject* s, TCloseAction& a) { FormClose(s, a); };
    OnKeyPress = [this](QObject* s, QChar& k) { FormKeyPress(s, k); };
    // Empty handlers let Grava and excluiNaTransacao call OnCommit without testing whether one was
    // set.
    OnCommit = [](int) {};
    OnCancel = [](int) {};
    perguntaGravar_ = QStringLiteral("Dados alterados. Deseja gravar o registro?");
    resize(480, 300);
}

void DetailGridBase::lePermissoes()
{
    const Permissoes p = LePermissoes();
    NO_Insert = p.NO_Insert;
    NO_Update = p.NO_Update;
    NO_Delete = p.NO_Delete;
}

// Undoes what FormActivate did. Entry 0 stands for the window and carries only its OnShow; the
// others are cast back by the class name saved with them, so a new kind of control needs a branch
// both here and there. The list is emptied at the end, which makes a second call do nothing.
void DetailGridBase::restauraSalvos()
{
    for (int i = 0; i < SavedObjectsCount; ++i) {
        TSavedObject& salvo = SavedObjects[std::size_t(i)];
        if (i == 0) {
            if (salvo.OnShow)
                OnShow = salvo.OnShow;
            continue;
        }
        if (!salvo.SavedObject)
            continue;
        if (salvo.SavedClass == QLatin1String("TSpeedButton"))
            static_cast<dataaware::TSpeedButton*>(salvo.SavedObject)->SetEnabled(salvo.Enabled);
        else if (salvo.SavedClass == QLatin1String("TMenuItem"))
            static_cast<dataaware::TMenuItem*>(salvo.SavedObject)->SetEnabled(salvo.Enabled);
        else if (salvo.SavedClass == QLatin1String("TDBGrid"))
            static_cast<dataaware::TDBGrid*>(salvo.SavedObject)->SetReadOnly(salvo.ReadOnly);
    }
    SavedObjectsCount = 0;
    SavedObjects.clear();
}

void DetailGridBase::NovoRegistro(db::Query*& MTable)
{
    // In the fifth generation the permissions are read with the new table already in MainTable; in
    // the others MainTable still holds its previous value at that point.
    if (quintaGeracao_)
        MainTable = MTable;
    lePermissoes();
    restauraSalvos();
    MainTable = MTable;
    SaveObjectsNow = false;
    Novo();
    ShowModal();
    // A row still being edited when the window closes was not saved, so it is cancelled and the
    // caller's query does not stay in edit or insert state.
    if (editando(MainTable))
        MainTable->Cancel();
}

void DetailGridBase::AlteraRegistro(db::Query*& MTable)
{
    MainTable = MTable;
    lePermissoes();
    // A second read-only opening must not save the states the first one left disabled.
    restauraSalvos();
    // Without the update right the first activation turns the window read-only. The controls stay
    // disabled after closing, until the next opening restores them.
    SaveObjectsNow = NO_Update;
    Altera();
    ShowModal();
    if (editando(MainTable))
        MainTable->Cancel();
}

void DetailGridBase::ConsultaRegistro(db::Query*& MTable)
{
    MainTable = MTable;
    dataaware::TSpeedButton* botoes[] = {B_Grava, B_Novo};
    dataaware::TMenuItem* itens[] = {Grava1, Novo1};
    // The destructor below reads these by position: save button, new button, save item, new item.
    const bool antes[] = {B_Grava->Enabled(), B_Novo->Enabled(), Grava1->Enabled(), Novo1->Enabled()};
    for (auto* b : botoes)
        b->SetEnabled(false);
    for (auto* m : itens)
        m->SetEnabled(false);
    // Runs on leaving the method, even when ShowModal throws. If B_Novo was disabled before the
    // call, it stays disabled in the fifth generation but comes back enabled in the others.
    struct Devolve {
        DetailGridBase& f;
        const bool* antes;
        ~Devolve()
        {
            const bool quinta = f.quintaGeracao_;
            f.B_Grava->SetEnabled(quinta ? antes[0] : true);
            f.B_Novo->SetEnabled(quinta ? antes[1] : true);
            f.Grava1->SetEnabled(quinta ? antes[2] : true);
            f.Novo1->SetEnabled(quinta ? antes[3] : true);
        }
    } devolve{*this, antes};
    ShowModal();
}

void DetailGridBase::Novo()
{
    MainTable->Insert();
}

void DetailGridBase::Altera()
{
    MainTable->Edit();
}

void DetailGridBase::Cancela()
{
    MainTable->CancelUpdates();
}

void DetailGridBase::Grava()
{
    // The fifth generation has already done this in the click handlers or in FormClose, so the
    // exit handler runs once per save in both.
    if (!quintaGeracao_)
        ExecutaOnExit();
    db::Database& base = MainTable->database();
    // A transaction that is already open is joined, and it is also ended here: the commit or
    // rollback below covers the caller's earlier work too.
    if (!base.InTransaction())
        base.StartTransaction();
    // Declared outside the try so the catch can use it; it is still null there when Post itself
    // failed.
    db::Bookmark linha;
    try {
        MainTable->Post();
        linha = MainTable->GetBookmark();
        AntesDeAplicar();
        MainTable->ApplyUpdates();
        // Called after the row is applied and before the commit, so an exception from the handler
        // rolls the row back as well. The argument is 0 for a save and 1 for a delete. The
        // transaction is tested again because the handler may have ended it.
        OnCommit(0);
        if (base.InTransaction())
            base.Commit();
    } catch (...) {
        if (base.InTransaction())
            base.Rollback();
        // The cache still holds the row: back on it, the user corrects it and saves again.
        if (!linha.isNull() && MainTable->BookmarkValid(linha))
            MainTable->GotoBookmark(linha);
        // Back in edit state for another attempt. Rethrowing keeps B_GravaClick from closing the
        // window and B_NovoClick from starting a new row.
        Altera();
        throw;
    }
    // Must come after the commit: until then the catch may need the cached row to return to.
    MainTable->CommitUpdates();
}

// Follows the same order as Grava, but a failure drops the cached deletion through Cancela instead
// of reopening the row for editing, since there is nothing for the user to correct.
void DetailGridBase::excluiNaTransacao(db::Query*& MTable)
{
    MainTable = MTable;
    db::Database& base = MainTable->database();
    if (!base.InTransaction())
        base.StartTransaction();
    try {
        MainTable->Delete();
        MainTable->ApplyUpdates();
        OnCommit(1);
        if (base.InTransaction())
            base.Commit();
    } catch (...) {
        if (base.InTransaction())
            base.Rollback();
        Cancela();
        throw;
    }
    MainTable->CommitUpdates();
}

// Makes the field being typed in finish before a save. Its exit handler is taken off first, so
// clearing the focus cannot run it, and is then called directly: it runs once, and an exception
// from it reaches the caller and stops the save. Active controls other than a TDBEdit are left
// alone.
void DetailGridBase::ExecutaOnExit()
{
    auto* edit = qobject_cast<dataaware::TDBEdit*>(ActiveControl());
    if (!edit)
        return;
    std::function<void(QObject*)> saida = std::move(edit->OnExit);
    edit->OnExit = nullptr;
    struct Devolve {
        DetailGridBase& f;
        dataaware::TDBEdit* edit;
        std::function<void(QObject*)>& saida;
        // Gives the handler back on every way out, including an exception, and returns the focus
        // unless the handler has disabled or hidden the field.
        ~Devolve()
        {
            edit->OnExit = std::move(saida);
            if (edit->isEnabled() && edit->isVisible())
                f.SetActiveControl(edit);
        }
    } devolve{*this, edit, saida};
    SetActiveControl(nullptr);
    if (saida)
        saida(edit);
}

void DetailGridBase::B_NovoClick(QObject* Sender)
{
    if (quintaGeracao_)
        ExecutaOnExit();
    Grava();
    Novo();
    // The new row is treated like a fresh opening, which by default puts the focus on the first
    // field. OnShow is tested because FormActivate clears it in a read-only window.
    if (OnShow)
        OnShow(Sender);
}

void DetailGridBase::B_GravaClick(QObject*)
{
    if (quintaGeracao_)
        ExecutaOnExit();
    Grava();
    Close();
}

void DetailGridBase::B_SairClick(QObject*)
{
    Close();
}

void DetailGridBase::Novo1Click(QObject*)
{
    // Going through the button keeps one path for menu and toolbar, so a handler replaced on the
    // button serves both.
    B_Novo->Click();
}

void DetailGridBase::Grava1Click(QObject*)
{
    B_Grava->Click();
}

void DetailGridBase::Sair1Click(QObject*)
{
    B_Sair->Click();
}

void DetailGridBase::FormShow(QObject*)
{
    if (!FirstTabField)
        return;
    if (FirstTabField->isEnabled() && FirstTabField->isVisible() && FirstTabField->focusPolicy() != Qt::NoFocus)
        FirstTabField->setFocus(Qt::OtherFocusReason);
}

void DetailGridBase::showEvent(QShowEvent* event)
{
    FrameworkForm::showEvent(event);
    // The activation may not come when the window is shown without a window system;
    // a read-only opening must not depend on it.
    if (SaveObjectsNow && !event->spontaneous())
        ui::guarded(this, [this] { FormActivate(this); });
}

void DetailGridBase::FormActivate(QObject*)
{
    // The flag allows one pass per opening. Without it, a second activation would save the already
    // disabled states as the original ones. It also lets showEvent and the activation both call
    // this, whichever comes first.
    if (!SaveObjectsNow)
        return;
    raise();
    SavedObjects.clear();
    // The window must be the first entry, because restauraSalvos treats index 0 as the one holding
    // OnShow.
    SavedObjects.push_back(TSavedObject{this, QStringLiteral("TForm"), true, false, OnShow});
    OnShow = nullptr;
    SavedObjectsCount = 1;
    // findChildren goes through all levels, so it also returns the parts of windows owned by this
    // one; these are skipped.
    for (QObject* o : findChildren<QObject*>()) {
        if (qobject_cast<ui::Form*>(o) || !componenteDe(o, this))
            continue;
        TSavedObject salvo;
        salvo.SavedObject = o;
        // The exit button, and the exit menu item below, stay enabled so the user can still leave.
        if (ehExatamente<dataaware::TSpeedButton>(o) && o != B_Sair) {
            auto* b = static_cast<dataaware::TSpeedButton*>(o);
            salvo.SavedClass = QStringLiteral("TSpeedButton");
            salvo.Enabled = b->Enabled();
            b->SetEnabled(false);
        } else if (ehExatamente<dataaware::TMenuItem>(o) && o != Sair1) {
            auto* m = static_cast<dataaware::TMenuItem*>(o);
            salvo.SavedClass = QStringLiteral("TMenuItem");
            salvo.Enabled = m->Enabled();
            m->SetEnabled(false);
        } else if (ehExatamente<dataaware::TDBGrid>(o)) {
            auto* g = static_cast<dataaware::TDBGrid*>(o);
            salvo.SavedClass = QStringLiteral("TDBGrid");
            salvo.ReadOnly = g->ReadOnly();
            g->SetReadOnly(true);
        } else {
            continue;
        }
        SavedObjects.push_back(salvo);
        ++SavedObjectsCount;
    }
    SaveObjectsNow = false;
}

void DetailGridBase::FormClose(QObject*, TCloseAction& Action)
{
    // Without a table or the update right there is nothing to save, so the window closes without a
    // question.
    if (!MainTable || NO_Update)
        return;
    // Run before looking for changes, so that a value still being typed, or one set by the exit
    // handler, counts as a change.
    if (quintaGeracao_ && editando(MainTable))
        ExecutaOnExit();
    // Without cached updates no question is asked; NovoRegistro and AlteraRegistro cancel an
    // unfinished row after the window closes.
    if (!MainTable->CachedUpdates())
        return;
    if (!MainTable->UpdatesPending() && !frame::RegistroAlterado(MainTable))
        return;
    switch (ui::MessageDlg(perguntaGravar_, ui::mtConfirmation, ui::mbYesNoCancel)) {
    case ui::mrYes:
        // A failing save keeps the window open with the row in edit state.
        Action = caNone;
        Grava();
        Action = caHide;
        break;
    case ui::mrNo:
        // Action keeps the value it came with, so the window goes on closing; cancelling the
        // question instead sets caNone and leaves row and window as they are.
        Cancela();
        break;
    default:
        Action = caNone;
        break;
    }
}

void DetailGridBase::FormKeyPress(QObject*, QChar& Key)
{
    EnterKeyRule::dialog().apply(*this, Key);
}

TF_DetailGrid2::TF_DetailGrid2(QWidget* parent) : DetailGridBase(parent)
{
    setObjectName(QStringLiteral("F_DetailGrid2"));
    SetCaption(QStringLiteral("F_DetailGrid2"));
    B_Novo->SetHint(QStringLiteral("Grava e insere um novo registro"));
    B_Grava->SetHint(QStringLiteral("Grava e fecha a tela"));
    B_Sair->SetHint(QStringLiteral("Fechar a tela"));
    setWindowFlags(windowFlags() | Qt::WindowMinimizeButtonHint | Qt::WindowSystemMenuHint);
}

void TF_DetailGrid2::ExcluiRegistro(db::Query*& MTable)
{
    // Asked before the transaction starts, so none is opened here while the user decides. Any
    // answer but yes returns with MainTable unchanged.
    if (ui::MessageDlg(QStringLiteral("Deseja excluir registro?"), ui::mtConfirmation, ui::mbYesNo) != ui::mrYes)
        return;
    excluiNaTransacao(MTable);
}

} // namespace talvo::framework
