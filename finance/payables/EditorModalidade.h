#pragma once
// What the payment modality dialog uses of the payable title editor it serves, so that the
// dialog's units know this face and not the whole editor window.

class QWidget;

namespace talvo::db {
class Query;
}
namespace talvo::dataaware {
class DataSource;
}

namespace talvo::finance::payables {

class EditorModalidade {
public:
    // The editor's window: the dialog's parent.
    virtual QWidget* janelaEditor() = 0;
    // The title row being edited (the editor's MainTable) and its data source.
    virtual db::Query* tituloEditado() const = 0;
    virtual dataaware::DataSource* fonteTitulo() const = 0;
    // The title's modality rows and their data source; the dialog edits the current row.
    virtual db::Query* modalidadesTitulo() const = 0;
    virtual dataaware::DataSource* fonteModalidades() const = 0;
    // Whether the editor serves the goods-return wizard.
    virtual bool editaDevolucao() const = 0;

protected:
    ~EditorModalidade() = default;
};

} // namespace talvo::finance::payables
