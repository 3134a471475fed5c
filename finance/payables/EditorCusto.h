#pragma once
// What the cost split dialog uses of the payable title editor it serves, so that the
// dialog knows this face and not the whole editor window.

class QWidget;

namespace talvo::db {
class Query;
}
namespace talvo::dataaware {
class DataSource;
}

namespace talvo::finance::payables {

class EditorCusto {
public:
    // The editor's window: the dialog's parent.
    virtual QWidget* janelaEditor() = 0;
    // The title row being edited (the editor's MainTable).
    virtual db::Query* tituloEditado() const = 0;
    // The title's cost split rows (the dialog edits the current one) and the source of
    // their distributed and still-to-distribute totals, reopened after each save.
    virtual db::Query* custosTitulo() const = 0;
    virtual dataaware::DataSource* fonteTotalCusto() const = 0;
    virtual void reabreTotalCusto() = 0;
    // Whether the editor serves the goods-return wizard.
    virtual bool editaDevolucao() const = 0;

protected:
    ~EditorCusto() = default;
};

} // namespace talvo::finance::payables
