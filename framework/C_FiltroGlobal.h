#pragma once
// TF_FiltroGlobal: the filter of the second-generation list windows. The user writes a
// selection criterion as an SQL condition (helped by buttons that append field
// comparisons) and picks a sort order; the window answers a statement that wraps the
// list's base statement.
//
// The criterion is typed by the user, so it is held to one condition expression before
// it reaches the statement (see ValidaCriterioFiltro), and its text literals travel as
// bound parameters (see ParametrizaCriterio).

#include "framework/C_Filter.h"
#include "framework/CriterioFiltro.h"
#include "platform/db/Query.h"

#include <QString>
#include <QStringList>

#include <vector>

class QCheckBox;
class QLabel;
class QListWidget;
class QPlainTextEdit;
class QTabWidget;
class QGroupBox;

namespace talvo::framework {

// Delphi's comma text: items joined by commas, an item with a blank, comma or double
// quote enclosed in double quotes (inner quotes doubled); and back.
QString ParaCommaText(const QStringList& itens);
QStringList DeCommaText(const QString& texto);

// Gives the query the values of the parameters of the same names.
void AplicaParametrosFiltro(db::Query& consulta, const std::vector<ParametroFiltro>& parametros);

// The two statements of the OK step: the test (never returns rows) and the result.
struct ComandoFiltro {
    QString teste;
    QString resultado;
};
ComandoFiltro MontaComandoFiltro(const QString& sqlBase, const QString& criterio, const QString& condicaoExtra,
                                 const QStringList& ordem);

class TF_FiltroGlobal : public FrameworkForm, public OkCancelStrip {
    Q_OBJECT
public:
    explicit TF_FiltroGlobal(QWidget* parent = nullptr);

    QTabWidget* PageControl1;
    QListWidget* ListFieldWhere;
    QPlainTextEdit* MemoWhere;
    dataaware::TSpeedButton* SpeedButton1; // &Limpar
    dataaware::TSpeedButton* SpeedButton2; // &Restaurar
    QGroupBox* GroupBox1;                  // Operadores
    dataaware::TSpeedButton* SpeedButton3;
    dataaware::TSpeedButton* SpeedButton4;
    dataaware::TSpeedButton* SpeedButton5;
    dataaware::TSpeedButton* SpeedButton6;
    dataaware::TSpeedButton* SpeedButton7;
    dataaware::TSpeedButton* SpeedButton8;
    dataaware::TSpeedButton* SpeedButton9;
    dataaware::TSpeedButton* SpeedButton10;
    dataaware::TSpeedButton* SpeedButton11;
    dataaware::TSpeedButton* SpeedButton12;
    dataaware::TSpeedButton* SpeedButton13;
    dataaware::TSpeedButton* SpeedButton14;
    dataaware::TSpeedButton* SpeedButton15;
    dataaware::TSpeedButton* SpeedButton16;
    QListWidget* ListFieldOrder;
    QListWidget* ListFieldOrderSelect;
    dataaware::TSpeedButton* B_adiciona;
    dataaware::TSpeedButton* B_Remove;
    QCheckBox* ckDesc;
    db::Query* Query1;

    QString SQL_MAINTABLE;
    QString CONDICAO_EXTRA;
    QString ResultCommand;
    std::vector<ParametroFiltro> ParametersValues;
    int ParametersCount = 0;

    // Builds the statement; with Oculto the window is never shown. Cancel answers the
    // query's text unchanged.
    QString Filtro(db::Query*& MainTable, bool Oculto);
    QString Expressao(const QString& titulo, const QString& operador);
    QString ExpressaoLike(int opcao);

    virtual void B_OKClick(QObject* Sender);
    virtual void B_CancelaClick(QObject* Sender);
    void B_adicionaClick(QObject* Sender);
    void B_RemoveClick(QObject* Sender);
    void SpeedButton12Click(QObject* Sender);
    virtual void FormKeyPress(QObject* Sender, QChar& Key);

private:
    void acrescenta(const QString& texto);
    // The value literal of the selected field; silent abort on an invalid date.
    QString literalValor(const QString& campo, const QString& texto) const;
    QString campoSelecionado() const;

    db::Query* MTable = nullptr;
    QString StrWhere;
    // The list query's own parameters; the criterion's are added to them on OK.
    std::vector<ParametroFiltro> parametrosDaLista_;
};

} // namespace talvo::framework
