#pragma once
// TF_PesquisaGlobal: the first generation of the global look-up window. The caller
// writes its own statement into Query (with the parameter :wordsearch when the search
// panel is wanted), sets ResultField and WordSearch and calls Open, which answers the
// chosen row's value or Null when the user cancelled.

#include "framework/FrameworkForm.h"
#include "platform/dataaware/DBGrid.h"
#include "platform/db/Query.h"

#include <QVariant>

#include <functional>
#include <vector>

class QLabel;
class QLineEdit;
class QRadioButton;

namespace talvo::framework {

// The look-up windows' common look: "Pesquisa " with B_OK and B_Cancela on the tool
// bar, a search panel above a read-only grid over Query.
class PesquisaJanela : public FrameworkForm {
    Q_OBJECT
public:
    explicit PesquisaJanela(QWidget* parent = nullptr);

    db::Query* Query;
    dataaware::DataSource* DataSource1;
    dataaware::TPanel* Panel_ToolBar;
    dataaware::TToolBar* ToolBar1;
    dataaware::TSpeedButton* B_OK;
    dataaware::TSpeedButton* B_Cancela;
    dataaware::TPanel* Panel_Pesquisa;
    QLineEdit* Word_Search;

    virtual void B_OKClick(QObject* Sender);
    virtual void B_CancelaClick(QObject* Sender);

protected:
    // The grid goes below the search panel.
    void poeGrade(dataaware::DataGrid* grid);
    // Whether the control is (inside) the search panel.
    bool noPainelPesquisa(QWidget* control) const;
    // Enter of generations 1 and 2: in the search panel it runs `pesquisa` and moves to
    // the grid; in the grid it confirms.
    void enterPesquisa(QChar& Key, QWidget* grade, const std::function<void()>& pesquisa);
};

class TF_PesquisaGlobal : public PesquisaJanela {
    Q_OBJECT
public:
    explicit TF_PesquisaGlobal(QWidget* parent = nullptr);

    dataaware::TDBGrid* DBGrid1;
    QLabel* Label1;
    QRadioButton* RadioConteudo;
    QRadioButton* RadioIniciado;
    QRadioButton* RadioFinalizado;
    dataaware::TSpeedButton* B_Pesquisa;
    dataaware::TPopupMenu* PopupMenu1;
    dataaware::TMenuItem* Pesquisar1;
    dataaware::TMenuItem* Cancela1;

    // 1-based column answered by Open.
    int ResultField = 1;
    // Shows the search panel and feeds the parameter WordSearch.
    bool WordSearch = false;

    // Answers the value of column ResultField of the confirmed row; Null on cancel.
    QVariant Open();
    // Column Index (1-based) of the row last confirmed; Null when there is none.
    QVariant GetResults(int Index) const;

    void B_PesquisaClick(QObject* Sender);
    void FormShow(QObject* Sender);
    void FormKeyPress(QObject* Sender, QChar& Key);
    void DBGrid1TitleClick(dataaware::TColumn* Column);

private:
    void preparaParametro();
    std::vector<QVariant> Results;
};

// Re-sorts any grid whose dataset is a query by the clicked column; a second click on
// the same column sorts it descending. On failure: "Erro no filtro!", the previous
// statement back, and a silent abort.
void OrdenaPesquisaPorColuna(dataaware::DataGrid* Grid, dataaware::TColumn* Column);

extern TF_PesquisaGlobal* F_PesquisaGlobal;

} // namespace talvo::framework
