#pragma once
// TF_EntryGrid5: the fifth generation's list window. Its main query is a component of
// the base (cached updates through UPD_MainTable, which the subclass fills); the
// buttons follow the rights and whether there are rows; the filter is TF_FiltroGlobal2,
// whose criteria the list keeps until it is closed.

#include "framework/C_EntryGrid2.h"
#include "framework/C_FiltroGlobal2.h"
#include "platform/db/UpdateSQL.h"
#include "platform/ui/Language.h"

namespace talvo::framework {

class TF_EntryGrid5 : public EntryGridBase {
    Q_OBJECT
public:
    explicit TF_EntryGrid5(QWidget* parent = nullptr);

    dataaware::TPanel* Template_Panel1;
    dataaware::TToolButton* Template_Separator1;
    dataaware::TSpeedButton* B_Localiza;
    dataaware::TSpeedButton* B_Pesquisa_Principal;
    dataaware::TToolButton* Template_Separator2;
    dataaware::TToolButton* Template_Separator3;

    // The base's MainTable is created here, with its update object and source.
    db::UpdateSQL* UPD_MainTable;
    dataaware::DataSource* DS_MainTable;
    db::ClientDataSet* Q_Criterio_Filtro2;
    ui::Translator* siLang_F_EntryGrid5;

    void FormShow(QObject* Sender) override;
    virtual void FormClose(QObject* Sender, TCloseAction& Action);
    void FormKeyPress(QObject* Sender, QChar& Key) override;
    void B_FiltroClick(QObject* Sender) override;
    void B_PrintClick(QObject* Sender) override;
    virtual void B_LocalizaClick(QObject* Sender);
    void MainTableAfterOpen(db::DataSet& DataSet);
    void MainTableAfterPost(db::DataSet& DataSet);
    void MainTableAfterDelete(db::DataSet& DataSet);

    void CliqueTitulo(dataaware::TColumn* Column);
    // Sorts the grid of the list named like pGrid by its focused column, turning the
    // direction at each click.
    void CliqueTituloCxGrid(dataaware::TcxGrid* pGrid, dataaware::TColumn* Column);
    void Ativa_Desativa_Botoes();

    bool NoInsert() const { return NO_Insert; }
    bool NoUpdate() const { return NO_Update; }
    bool NoDelete() const { return NO_Delete; }

private:
    bool NO_Insert = false;
    bool NO_Update = false;
    bool NO_Delete = false;
    TF_FiltroGlobal2* F_FiltroGlobal2 = nullptr;
};

} // namespace talvo::framework
