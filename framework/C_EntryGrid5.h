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

class TF_EntryGrid5 : public FrameworkForm {
    Q_OBJECT
public:
    explicit TF_EntryGrid5(QWidget* parent = nullptr);
    ~TF_EntryGrid5() override;

    dataaware::TPanel* Panel_ToolBar;
    dataaware::TPanel* Panel_TopToolBar;
    dataaware::TToolBar* ToolBar1;
    dataaware::TBevel* Bevel_Panel;
    dataaware::TPanel* Template_Panel1;
    dataaware::TSpeedButton* B_Novo;
    dataaware::TSpeedButton* B_Altera;
    dataaware::TSpeedButton* B_Exclui;
    dataaware::TToolButton* Template_Separator1;
    dataaware::TSpeedButton* B_Localiza;
    dataaware::TSpeedButton* B_Pesquisa_Principal;
    dataaware::TSpeedButton* B_Filtro;
    dataaware::TSpeedButton* B_Print;
    dataaware::TToolButton* Template_Separator2;
    dataaware::TToolButton* Template_Separator3;
    dataaware::TSpeedButton* B_Sair;
    dataaware::TPopupMenu* PopupMenu1;
    dataaware::TMenuItem* Novo1;
    dataaware::TMenuItem* Altera1;
    dataaware::TMenuItem* Exclui1;
    dataaware::TMenuItem* N1;
    dataaware::TMenuItem* Filtro1;
    dataaware::TMenuItem* Imprime1;
    dataaware::TMenuItem* N2;
    dataaware::TMenuItem* Sair1;

    db::Query* MainTable;
    db::UpdateSQL* UPD_MainTable;
    dataaware::DataSource* DS_MainTable;
    db::ClientDataSet* Q_Criterio_Filtro2;
    ui::Translator* siLang_F_EntryGrid5;

    dataaware::TDBGrid* Grid = nullptr;
    dataaware::TcxGrid* cxGridTV = nullptr;
    dataaware::TcxGrid* cxGridBandTV = nullptr;
    QString Log_Talvo;

    virtual void FormShow(QObject* Sender);
    virtual void FormClose(QObject* Sender, TCloseAction& Action);
    virtual void FormKeyPress(QObject* Sender, QChar& Key);
    virtual void B_AlteraClick(QObject* Sender);
    virtual void B_ExcluiClick(QObject* Sender);
    virtual void B_FiltroClick(QObject* Sender);
    virtual void B_PrintClick(QObject* Sender);
    virtual void B_SairClick(QObject* Sender);
    virtual void B_LocalizaClick(QObject* Sender);
    void Novo1Click(QObject* Sender);
    void Altera1Click(QObject* Sender);
    void Exclui1Click(QObject* Sender);
    void Filtro1Click(QObject* Sender);
    void Imprime1Click(QObject* Sender);
    void Sair1Click(QObject* Sender);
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

protected:
    void FormCreate(QObject* Sender);
    void FormDestroy(QObject* Sender);

private:
    bool NO_Insert = false;
    bool NO_Update = false;
    bool NO_Delete = false;
    TF_FiltroGlobal2* F_FiltroGlobal2 = nullptr;
};

} // namespace talvo::framework
