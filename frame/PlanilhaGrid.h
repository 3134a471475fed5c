#pragma once
// Grid export to spreadsheet files: the grid's content taken as a plain table of
// typed cells, and the two file formats the export offers (Excel XML ".xlsx" and
// the Excel 97-2003 binary workbook ".xls").

#include <QString>
#include <QStringList>
#include <QVariant>

#include <vector>

class QAbstractItemModel;
class QAbstractItemView;

namespace talvo::frame {

// What the export writes: one title row, then the records. A cell keeps the type
// the grid holds (number, date, text, true/false); Null stays an empty cell.
struct PlanilhaGrid {
    QString nomeAba;
    QStringList titulos;
    std::vector<std::vector<QVariant>> linhas;
};

// Every record of the model, groups (child rows) expanded under their parent row,
// columns in model order.
PlanilhaGrid planilhaDoModelo(const QAbstractItemModel& modelo);
// The columns the grid shows, in the order it shows them; every record of its model.
PlanilhaGrid planilhaDoGrid(const QAbstractItemView& grid);

// Both writers build the file beside the target and put it in place only when it is
// complete, so a failed export leaves an existing file as it was. Failures raise
// std::runtime_error with the reason.
void GravaPlanilhaXlsx(const PlanilhaGrid& planilha, const QString& arquivo);
// The binary workbook holds at most 65,536 rows (title included) and 256 columns;
// a larger grid is refused before anything is written. Texts longer than a cell
// takes (32,767 characters) are cut.
void GravaPlanilhaXls(const PlanilhaGrid& planilha, const QString& arquivo);

} // namespace talvo::frame
