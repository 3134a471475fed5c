#pragma once
// TF_EntryGrid2: the second generation's list window. The rows of one main query in a
// grid under a tool bar (new, change, delete, filter, print, leave); the user's rights
// read from the database at each showing; the filter of TF_FiltroGlobal; sorting by a
// click on a column title; the conference listing of the grid.
//
// A subclass sets MainTable (and its editor) in its constructor, binds B_Novo and the
// grid's title click, and overrides B_AlteraClick, B_ExcluiClick and B_PrintClick.

#include "framework/C_FiltroGlobal.h"
#include "framework/EnterKeyRule.h"
#include "framework/FrameworkForm.h"
#include "platform/dataaware/DBGrid.h"
#include "platform/db/Query.h"

#include <QString>

namespace talvo::framework {

// The rights of the connected user on list windows and editors; true means denied.
struct Permissoes {
    bool NO_Insert = false;
    bool NO_Update = false;
    bool NO_Delete = false;
};

inline const QString SqlPermissoes = QStringLiteral(
    "SELECT NVL(talvo.pkg_talvo.get_NO_INSERT,0) NO_INSERT, NVL(talvo.pkg_talvo.get_NO_UPDATE,0) NO_UPDATE, "
    "NVL(talvo.pkg_talvo.get_NO_DELETE,0) NO_DELETE from DUAL");

// Runs the rights query on "Data_Base"; errors reach the caller.
Permissoes LePermissoes();

// Where the marker begins in the statement, outside literals, comments and parentheses
// (a marker of a statement wrapped by a filter belongs to the inner statement); -1 when
// there is none.
int posicaoMarcadorExterno(const QString& texto, const QString& marcador);

// The second generation's title-click rewrite of a statement text: what follows the
// ORDER BY marker becomes "ORDER BY <campo quoted>"; a statement without the marker is
// wrapped as "SELECT * FROM (...) X" first. With alternaDirecao a click on the column
// already sorted ascending sorts it descending.
QString ordenaPorTitulo2(const QString& texto, const QString& campo, bool alternaDirecao);

// Sorts the query behind any grid by the clicked column (editor grids use it).
void CliqueTituloGrid(dataaware::DataGrid*& Grid, dataaware::TColumn* Column);

// What both generations of the list window share: the tool-bar strip, the pop-up menu
// whose items click the buttons, the button handlers' binding, the grids the listing
// prints from, and the audit flag raised at creation. Each generation builds its own
// buttons (they sit and read differently) and then calls ligaBotoes.
class EntryGridBase : public FrameworkForm, public ToolBarStrip {
    Q_OBJECT
public:
    explicit EntryGridBase(QWidget* parent = nullptr);
    ~EntryGridBase() override;

    dataaware::TSpeedButton* B_Novo = nullptr;
    dataaware::TSpeedButton* B_Altera = nullptr;
    dataaware::TSpeedButton* B_Exclui = nullptr;
    dataaware::TSpeedButton* B_Filtro = nullptr;
    dataaware::TSpeedButton* B_Print = nullptr;
    dataaware::TSpeedButton* B_Sair = nullptr;
    dataaware::TPopupMenu* PopupMenu1;
    dataaware::TMenuItem* Novo1;
    dataaware::TMenuItem* Altera1;
    dataaware::TMenuItem* Exclui1;
    dataaware::TMenuItem* N1;
    dataaware::TMenuItem* Filtro1;
    dataaware::TMenuItem* Imprime1;
    dataaware::TMenuItem* N2;
    dataaware::TMenuItem* Sair1;

    db::Query* MainTable = nullptr;
    dataaware::TDBGrid* Grid = nullptr;
    dataaware::TcxGrid* cxGridTV = nullptr;
    dataaware::TcxGrid* cxGridBandTV = nullptr;
    QString Log_Talvo;

    virtual void FormShow(QObject* Sender) = 0;
    virtual void FormKeyPress(QObject* Sender, QChar& Key) = 0;
    virtual void B_AlteraClick(QObject* Sender);
    virtual void B_ExcluiClick(QObject* Sender);
    virtual void B_FiltroClick(QObject* Sender) = 0;
    virtual void B_PrintClick(QObject* Sender) = 0;
    virtual void B_SairClick(QObject* Sender);
    void Novo1Click(QObject* Sender);
    void Altera1Click(QObject* Sender);
    void Exclui1Click(QObject* Sender);
    void Filtro1Click(QObject* Sender);
    void Imprime1Click(QObject* Sender);
    void Sair1Click(QObject* Sender);

protected:
    // Binds B_Altera, B_Exclui, B_Filtro, B_Print and B_Sair to their handlers (B_Novo
    // is the subclass's to bind).
    void ligaBotoes();
    // Run by the constructor and the destructor.
    void FormCreate(QObject* Sender);
    void FormDestroy(QObject* Sender);
};

class TF_EntryGrid2 : public EntryGridBase {
    Q_OBJECT
public:
    explicit TF_EntryGrid2(QWidget* parent = nullptr);

    dataaware::TToolButton* ToolButton5;
    dataaware::TToolButton* ToolButton6;
    dataaware::TMenuItem* N3;
    dataaware::TMenuItem* Permisses1;

    db::Query* MainTableFiltro = nullptr;
    QString SQL_INICIAL_Filtro;
    QString ULTIMO_CRITERIO_Filtro;
    QString ULTIMO_ORDER_BY_Filtro;
    QString ULTIMA_CONDICAO_EXTRA;
    bool NO_Insert = false;
    bool NO_Update = false;
    bool NO_Delete = false;

    void FormShow(QObject* Sender) override;
    void FormKeyPress(QObject* Sender, QChar& Key) override;
    void B_FiltroClick(QObject* Sender) override;
    void B_PrintClick(QObject* Sender) override;

    void OnCliqueTitulo(dataaware::TColumn* Column);
    void SetMaintableFiltro(db::Query* Query);
    QString GetCriterioFiltro() const { return ULTIMO_CRITERIO_Filtro; }
    QString GetSQLPrincipal() const { return SQL_INICIAL_Filtro; }
    // Applies a condition of the program's own without showing the filter window.
    void AplicaFiltro(const QString& Condicao);
    // Reloads the current row of MainTable from the database; nothing is written.
    void AtualizaValueFields(const QString& pChaveUnica);

private:
    void filtra(const QString& condicaoExtra, bool oculto);
};

} // namespace talvo::framework
