#pragma once
// The form a kind-A print routine is given, by the address of the variable that holds
// it (outgoing invoice, trade bill, certificate, transit guide). The routine reads the
// form only through this interface: the host's copy of a business window and a
// plug-in's are different classes with statics of their own, so a routine never casts
// the form to its own class. What crosses is the interface and platform objects
// (queries, print components), which both sides share.

#include <QString>
#include <QVariant>

namespace talvo::db {
class Query;
}
namespace talvo::textprint {
class TRDprint;
class TextPrintFile;
}
namespace talvo::ui {
class PrintDialog;
}

namespace talvo::plugin {

class PrintForm {
public:
    virtual ~PrintForm() = default;

    // The form's variable name ("F_Nota_Faturada", ...), for the routine to check it
    // was given the form it prints from.
    virtual QString formName() const = 0;
    // The form's fields the routines read and set; an unknown name reads null and
    // is not set.
    virtual QVariant field(const QString& name) const = 0;
    virtual bool setField(const QString& name, const QVariant& value) = 0;
    // The form's print queries and update blocks by component name; null when the
    // form has none of that name.
    virtual db::Query* query(const QString& name) const = 0;
    // The form's text-mode print components by name; null when none.
    virtual textprint::TRDprint* printer(const QString& name) const = 0;
    // The selected rows of a multi-select grid of the form (DBGrid2); 0 when none.
    virtual int selectedRows(const QString& grid) const { return 0; }
    // Moves the grid's dataset to its index-th selected row (0-based, in selection
    // order); false when the grid has no such row.
    virtual bool gotoSelectedRow(const QString& grid, int index) { return false; }
    // The form's system printer dialogs (PrintDialog1) by name; null when none.
    virtual ui::PrintDialog* printDialog(const QString& name) const { return nullptr; }
    // The form's text files for the printer (F) by name; null when none.
    virtual textprint::TextPrintFile* textFile(const QString& name) { return nullptr; }
};

} // namespace talvo::plugin
