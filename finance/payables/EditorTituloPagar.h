#pragma once
// What the modality, cost split, attachment and occurrence dialogs use of the payable title
// editor they serve, so that their units know this face and not the whole editor window.

class QWidget;

namespace talvo::db {
class Query;
}
namespace talvo::dataaware {
class DataSource;
}

namespace talvo::finance::payables {

class EditorTituloPagar {
public:
    // The editor's window: the dialogs' parent.
    virtual QWidget* janelaEditor() = 0;
    // The title row being edited (the editor's MainTable) and its data source.
    virtual db::Query* tituloEditado() const = 0;
    virtual dataaware::DataSource* fonteTitulo() const = 0;
    // Whether the editor serves the goods-return wizard.
    virtual bool editaDevolucao() const = 0;
    // The title's modality rows and their data source; the modality dialog edits the
    // current row.
    virtual db::Query* modalidadesTitulo() const = 0;
    virtual dataaware::DataSource* fonteModalidades() const = 0;
    // The title's cost split rows (the cost dialog edits the current one) and the source of
    // their distributed and still-to-distribute totals, reopened after each save.
    virtual db::Query* custosTitulo() const = 0;
    virtual dataaware::DataSource* fonteTotalCusto() const = 0;
    virtual void reabreTotalCusto() = 0;
    // The title's attachment rows (the attachment dialog edits the current one) and their
    // data source; the source of the history of occurrences the occurrence dialog edits.
    virtual db::Query* anexosTitulo() const = 0;
    virtual dataaware::DataSource* fonteAnexos() const = 0;
    virtual dataaware::DataSource* fonteOcorrencias() const = 0;

protected:
    ~EditorTituloPagar() = default;
};

} // namespace talvo::finance::payables
