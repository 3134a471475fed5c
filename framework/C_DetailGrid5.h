#pragma once
// TF_DetailGrid5: the fifth generation's record editor: the same opening, saving and
// read-only steps as the second (DetailGridBase), with its own texts, the exit
// handler of the active edit run before each save, a delete that may be asked or
// answered by the caller, and the title-click sort of its grids.

#include "framework/C_DetailGrid2.h"
#include "platform/dataaware/DBGrid.h"
#include "platform/ui/Language.h"

namespace talvo::framework {

// The fifth generation's title-click rewrite of a statement's lines: from the last
// ORDER BY marker line on (not the first line) everything goes; without such a line the
// WHERE marker line is added (`marcaWhereSemOrderBy`) or, otherwise, added only when the
// text lacks it; then the marker and "ORDER BY <campo quoted>" + sufixo.
void ordenaPorTitulo5(db::SqlLines& sql, const QString& campo, bool marcaWhereSemOrderBy,
                      const QString& sufixo = QString());

// The same on a query: closed, rewritten and reopened under the hourglass.
void reordenaPorTitulo5(db::Query& q, const QString& campo, bool marcaWhereSemOrderBy,
                        const QString& sufixo = QString());

// The title click of the fifth generation's editor and consult view: the query behind
// the column's field sorted by that field (WHERE marker added when there was no sort).
// Nothing happens for a column without a field or a field of no query.
void CliqueTituloCampo5(dataaware::TColumn* Column);

class TF_DetailGrid5 : public DetailGridBase {
    Q_OBJECT
public:
    explicit TF_DetailGrid5(QWidget* parent = nullptr);

    dataaware::TToolButton* Template_Separator1;
    dataaware::TToolButton* Template_Separator2;
    ui::Translator* siLang_F_DetailGrid5;

    // With Pergunta the user answers "Deseja excluir registro?"; otherwise Retorno is
    // the answer. Anything but Yes (6) leaves the row.
    void ExcluiRegistro(db::Query*& MTable, bool Pergunta, int Retorno);
    void CliqueTitulo(dataaware::TColumn* Column);

    // The control that had the focus when the window was built.
    void FormCreate(QObject* Sender);
};

} // namespace talvo::framework
