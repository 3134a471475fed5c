#pragma once
// TF_PesquisaGlobal2: the second generation of the global look-up window. Open takes
// the statement, the 1-based column to answer, the column and operator preselected
// in the search panel and the style; it answers the chosen value or Null on cancel.
//
// PesquisaMarcadores holds what generations 2 and 5 and the report search window
// share: the search panel (column, operator, value, case), the search condition kept
// between the marker lines, and the ascending sort of a clicked title.

#include "framework/C_PesquisaGlobal.h"
#include "framework/PesquisaSql.h"

#include <functional>

class QComboBox;

namespace talvo::framework {

enum pgStyle { pgSingle, pgWordSearch };

class PesquisaMarcadores : public PesquisaJanela {
    Q_OBJECT
public:
    explicit PesquisaMarcadores(const QStringList& operadores, QWidget* parent = nullptr);

    QComboBox* ComboBox1;
    QComboBox* ComboBox2;
    QRadioButton* RadioMaiuscula;
    QRadioButton* RadioMinuscula;
    QRadioButton* RadioIdentico;
    dataaware::TPopupMenu* PopupMenu1;
    dataaware::TMenuItem* Pesquisar1;
    dataaware::TMenuItem* Cancela1;

    // The comparison for one operator; the value itself goes to the statement as the
    // bound parameter PARAM_PESQUISA (see valorPredicado).
    QString Predicado(const QString& operador, const QString& valor) const;

    // The search: the condition between the markers from the panel, then the query
    // opened again. The sort after the ORDER BY marker stays.
    virtual void Pesquisa();
    // Ascending sort by the clicked column; the search condition stays.
    void CliqueTitulo(dataaware::TColumn* Column);

protected:
    void montaPainel(QWidget* botaoPesquisa);
    // The query's column names in ComboBox1; the operator list is fixed.
    void preencheColunas();
    void selecionaPadroes(int DefaultField, int DefaultOperator);
    // Replaces the statement with the lines every Open starts from.
    void montaTexto(const QString& SQL, const QStringList& depois = {});
    CaixaPesquisa caixa() const;
    void ligaGrade(dataaware::DataGrid* grid);
    bool naGrade(QWidget* control) const;
    // The search panel, its button and F3 shown (or not) for this Open.
    void mostraPesquisa(bool comPesquisa, QWidget* botao);
    // The modal run of Open: column ResultField (1-based) of the confirmed row; Null on
    // cancel, without rows or for a column the row lacks.
    QVariant respostaModal(int ResultField);
    // The search of the panel on the statement as it stands: the condition between the
    // markers, then `extras` lines, the value bound, the query opened again.
    void aplicaPesquisa(const QStringList& extras = {});
    // After the search: one row confirms at once, more stay on the first.
    void confirmaUnico();

    // Generation 5: B_Localiza "&Localizar" at the end of the tool bar, enabled while the
    // search box has text; a click on it and F3 run `localiza`.
    dataaware::TSpeedButton* criaLocaliza(const std::function<void(QObject*)>& localiza);
    // Generation 5's Enter: in the search box it runs `localiza` and, with the window still
    // open, moves to the grid; in the rest of the panel or in the grid it confirms.
    void enterPesquisa5(QChar& Key, const std::function<void()>& localiza);

    dataaware::DataGrid* grade_ = nullptr;
};

class TF_PesquisaGlobal2 : public PesquisaMarcadores {
    Q_OBJECT
public:
    explicit TF_PesquisaGlobal2(QWidget* parent = nullptr);

    dataaware::TDBGrid* DBGrid1;
    dataaware::TSpeedButton* B_Pesquisa;

    // Raises the database error of a statement that does not open; the window is then
    // not shown.
    QVariant Open(const QString& SQL, int ResultField, int DefaultField, int DefaultOperator, pgStyle Style);

    void B_PesquisaClick(QObject* Sender);
    void FormShow(QObject* Sender);
    void FormKeyPress(QObject* Sender, QChar& Key);

private:
    bool comPesquisa_ = false;
};

extern TF_PesquisaGlobal2* F_PesquisaGlobal2;

} // namespace talvo::framework
