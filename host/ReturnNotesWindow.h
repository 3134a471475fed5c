#pragma once
// Stand-in for the host's return-notes window (F_Devolucao_Nota_Saida): the customer
// returns of a company, and the print of the selected ones through a return-invoice
// export with the window's print component. For the print it puts the selection into key
// 0 of TALVO.CLAUSULA_IN and registers its return-notes context, which is all the
// layouts read of it: the current return, the print dialog and the rural property.

#include "host/Printing.h"
#include "platform/plugin/HostContexts.h"

#include <QList>
#include <QWidget>

#include <memory>

class QComboBox;
class QLabel;
class QPushButton;

namespace talvo::dataaware {
class DataSource;
class TDBGrid;
}
namespace talvo::db {
class Query;
}
namespace talvo::textprint {
class TRDprint;
}
namespace talvo::ui {
class PrintDialog;
}

namespace talvo::host {

class ReturnNotesWindow : public QWidget {
    Q_OBJECT
public:
    // The frame of the host must be bound (bindHostFrame).
    explicit ReturnNotesWindow(int company, QWidget* parent = nullptr);
    ~ReturnNotesWindow() override;

    db::Query* Q_Devolucao = nullptr;
    dataaware::TDBGrid* DBGrid1 = nullptr;
    QComboBox* CB_Layout = nullptr;      // the return-invoice exports offered
    QPushButton* b_imprime_nota = nullptr;
    QLabel* L_Resultado = nullptr;
    textprint::TRDprint* RDprint1 = nullptr;
    ui::PrintDialog* PrintDialog1 = nullptr;
    double IdPropriedadeRural = 0;

    // The return-invoice exports of the library, offered in CB_Layout; the print button
    // prints through the chosen one.
    void setLibrary(plugin::PluginLibrary* library);
    // Moves the list to a return; false when the list does not hold it.
    bool selecionaCorrente(int idDevolucao);
    // Prints the returns (none: the selected rows, else the current one) through the
    // export: the selection into key 0, the context registered while it runs. Empty when
    // the export was called; else why not.
    QString imprime(plugin::PluginLibrary& library, const std::string& entry, QList<int> devolucoes = {});

private:
    class Contexto;
    std::unique_ptr<Contexto> contexto_;
    dataaware::DataSource* DS_Devolucao = nullptr;
    plugin::PluginLibrary* library_ = nullptr;
};

} // namespace talvo::host
