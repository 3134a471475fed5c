#include "framework/C_EntryGrid5.h"

#include "frame/U_DataModule_Library.h"
#include "frame/U_RotinasBanco.h"
#include "framework/C_DetailGrid5.h"
#include "framework/U_Listagem.h"
#include "framework/U_Listagem5.h"

#include <QCoreApplication>
#include <QHBoxLayout>

#include <memory>

namespace talvo::framework {

TF_EntryGrid5::TF_EntryGrid5(QWidget* parent) : EntryGridBase(parent)
{
    using dataaware::TSpeedButton;
    using dataaware::TToolButton;
    setObjectName(QStringLiteral("EntryGrid5"));
    SetCaption(QStringLiteral("EntryGrid5"));
    Template_Panel1 = new dataaware::TPanel(QStringLiteral("Template_Panel1"), ToolBar1);
    Template_Panel1->SetColor(Qt::white);
    auto* bar = new dataaware::TToolBar(QStringLiteral("Template_ToolBar1"), Template_Panel1);
    auto* fill = new QHBoxLayout(Template_Panel1);
    fill->setContentsMargins(0, 0, 0, 0);
    fill->addWidget(bar);
    ToolBar1->add(Template_Panel1);
    B_Novo = new TSpeedButton(QStringLiteral("B_Novo"), QStringLiteral("&Novo"), QStringLiteral("Cria um novo registro"), bar);
    B_Altera = new TSpeedButton(QStringLiteral("B_Altera"), QStringLiteral("&Altera"), QStringLiteral("Altera o registro corrente"), bar);
    B_Exclui = new TSpeedButton(QStringLiteral("B_Exclui"), QStringLiteral("&Exclui"), QStringLiteral("Exclui o registro corrente"), bar);
    Template_Separator1 = new TToolButton(QStringLiteral("Template_Separator1"), bar);
    B_Localiza = new TSpeedButton(QStringLiteral("B_Localiza"), QStringLiteral("&Localiza"), QStringLiteral("Localiza um registro"), bar);
    B_Pesquisa_Principal = new TSpeedButton(QStringLiteral("B_Pesquisa_Principal"), QStringLiteral("&Pesquisa"),
                                            QStringLiteral("Localiza um registro"), bar);
    B_Pesquisa_Principal->SetVisible(false);
    B_Filtro = new TSpeedButton(QStringLiteral("B_Filtro"), QStringLiteral("&Filtro"), QStringLiteral("Filtra os dados"), bar);
    Template_Separator2 = new TToolButton(QStringLiteral("Template_Separator2"), bar);
    B_Print = new TSpeedButton(QStringLiteral("B_Print"), QStringLiteral("&Imprime"),
                               QStringLiteral("Imprime relatório de conferência"), bar);
    Template_Separator3 = new TToolButton(QStringLiteral("Template_Separator3"), bar);
    B_Sair = new TSpeedButton(QStringLiteral("B_Sair"), QStringLiteral("&Sair"), QStringLiteral("Fechar a janela"), bar);
    for (QWidget* w : std::initializer_list<QWidget*>{B_Novo, B_Altera, B_Exclui, Template_Separator1, B_Localiza,
                                                      B_Pesquisa_Principal, B_Filtro, Template_Separator2, B_Print,
                                                      Template_Separator3, B_Sair})
        bar->add(w);

    MainTable = new db::Query(this);
    MainTable->setObjectName(QStringLiteral("MainTable"));
    MainTable->SetDatabaseName(QStringLiteral("Data_Base"));
    MainTable->SetCachedUpdates(true);
    UPD_MainTable = new db::UpdateSQL(this);
    UPD_MainTable->setObjectName(QStringLiteral("UPD_MainTable"));
    MainTable->SetUpdateObject(UPD_MainTable);
    DS_MainTable = new dataaware::DataSource(this);
    DS_MainTable->setObjectName(QStringLiteral("DS_MainTable"));
    DS_MainTable->SetDataSet(MainTable);
    MainTable->AfterOpen = [this](db::DataSet& d) { MainTableAfterOpen(d); };
    MainTable->AfterPost = [this](db::DataSet& d) { MainTableAfterPost(d); };
    MainTable->AfterDelete = [this](db::DataSet& d) { MainTableAfterDelete(d); };
    Q_Criterio_Filtro2 = new db::ClientDataSet(this);
    Q_Criterio_Filtro2->setObjectName(QStringLiteral("Q_Criterio_Filtro2"));
    CriaTabelaCriterios(*Q_Criterio_Filtro2);
    Q_Criterio_Filtro2->Close();
    siLang_F_EntryGrid5 = new ui::Translator(this);
    siLang_F_EntryGrid5->setObjectName(QStringLiteral("siLang_F_EntryGrid5"));
    siLang_F_EntryGrid5->addStrings({{"IDS_0", "Listagem ", "Listado", "Report"}});

    ligaBotoes();
    B_Localiza->OnClick = [this](QObject* s) { B_LocalizaClick(s); };
    OnClose = [this](QObject* s, TCloseAction& a) { FormClose(s, a); };
    resize(760, 440);
}

void TF_EntryGrid5::FormShow(QObject*)
{
    if (!Q_Criterio_Filtro2->Active())
        Q_Criterio_Filtro2->Open();
    QCoreApplication::processEvents();
    const Permissoes p = LePermissoes();
    NO_Insert = p.NO_Insert;
    NO_Update = p.NO_Update;
    NO_Delete = p.NO_Delete;
    MainTable->Open();
    Ativa_Desativa_Botoes();
}

void TF_EntryGrid5::FormClose(QObject*, TCloseAction&)
{
    Q_Criterio_Filtro2->Close();
}

void TF_EntryGrid5::FormKeyPress(QObject*, QChar& Key)
{
    EnterKeyRule::singleForm().apply(*this, Key);
}

void TF_EntryGrid5::Ativa_Desativa_Botoes()
{
    B_Novo->SetEnabled(!NO_Insert);
    const bool linhas = MainTable->Active() && !MainTable->IsEmpty();
    if (linhas) {
        if (B_Altera->Visible())
            B_Altera->SetEnabled(true);
        if (B_Print->Visible())
            B_Print->SetEnabled(true);
        if (B_Exclui->Visible())
            B_Exclui->SetEnabled(!NO_Delete);
    } else {
        for (auto* b : {B_Altera, B_Exclui, B_Print})
            if (b->Visible())
                b->SetEnabled(false);
    }
    Novo1->SetEnabled(B_Novo->Enabled());
    Altera1->SetEnabled(B_Altera->Enabled());
    Exclui1->SetEnabled(B_Exclui->Enabled());
    Imprime1->SetEnabled(B_Print->Enabled());
}

void TF_EntryGrid5::MainTableAfterOpen(db::DataSet&)
{
    Ativa_Desativa_Botoes();
}

void TF_EntryGrid5::MainTableAfterPost(db::DataSet&)
{
    Ativa_Desativa_Botoes();
}

void TF_EntryGrid5::MainTableAfterDelete(db::DataSet&)
{
    Ativa_Desativa_Botoes();
}

void TF_EntryGrid5::B_LocalizaClick(QObject*)
{
    SetActiveControl(nullptr);
}

void TF_EntryGrid5::B_FiltroClick(QObject*)
{
    std::unique_ptr<TF_FiltroGlobal2> janela(F_FiltroGlobal2 = new TF_FiltroGlobal2(this));
    struct Solta {
        TF_FiltroGlobal2*& f;
        ~Solta() { f = nullptr; }
    } solta{F_FiltroGlobal2};
    CopiaCriterios(*Q_Criterio_Filtro2, *janela->Q_Criterio);
    janela->Filtro(MainTable);
    if (janela->OK)
        CopiaCriterios(*janela->Q_Criterio, *Q_Criterio_Filtro2);
}

void TF_EntryGrid5::B_PrintClick(QObject*)
{
    const QString titulo = siLang_F_EntryGrid5->text(QStringLiteral("IDS_0")) + Caption();
    if (Grid)
        imprimeListagem(F_Listagem5, Grid, titulo);
    else if (dataaware::TcxGrid* vista = cxGridTV ? cxGridTV : cxGridBandTV)
        imprimeListagem(F_Listagem5, vista, titulo);
}

void TF_EntryGrid5::CliqueTitulo(dataaware::TColumn* Column)
{
    dataaware::DataSource* fonte = Column && Column->Grid() ? Column->Grid()->GetDataSource() : nullptr;
    auto* q = fonte ? qobject_cast<db::Query*>(fonte->DataSet()) : nullptr;
    if (q)
        reordenaPorTitulo5(*q, Column->FieldName(), false);
}

void TF_EntryGrid5::CliqueTituloCxGrid(dataaware::TcxGrid* pGrid, dataaware::TColumn*)
{
    auto* grade = pGrid ? findChild<dataaware::TcxGrid*>(pGrid->objectName()) : nullptr;
    dataaware::DataSource* fonte = grade ? grade->GetDataSource() : nullptr;
    auto* q = fonte ? qobject_cast<db::Query*>(fonte->DataSet()) : nullptr;
    const db::Field* campo = grade ? grade->SelectedField() : nullptr;
    if (!q || !campo)
        return;
    // The view keeps the sort of its focused column: ascending turns descending.
    const QString chave = QStringLiteral("ordem_") + campo->FieldName();
    const bool ascendente = grade->property(chave.toLatin1().constData()).toString() == QLatin1String("ASC");
    const QString direcao = ascendente ? QStringLiteral("DESC") : QStringLiteral("ASC");
    reordenaPorTitulo5(*q, campo->FieldName(), false, u' ' + direcao);
    grade->setProperty(chave.toLatin1().constData(), direcao);
}

} // namespace talvo::framework
