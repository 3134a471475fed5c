#include "framework/C_EntryGrid5.h"

#include "frame/U_DataModule_Library.h"
#include "frame/U_RotinasBanco.h"
#include "framework/C_DetailGrid5.h"
#include "framework/CursorEspera.h"
#include "framework/U_Listagem.h"
#include "framework/U_Listagem5.h"

#include <QCoreApplication>
#include <QHBoxLayout>

#include <memory>

namespace talvo::framework {

TF_EntryGrid5::TF_EntryGrid5(QWidget* parent) : FrameworkForm(parent)
{
    using dataaware::TMenuItem;
    using dataaware::TSpeedButton;
    using dataaware::TToolButton;
    setObjectName(QStringLiteral("EntryGrid5"));
    SetCaption(QStringLiteral("EntryGrid5"));
    const ToolBarStrip s = buildToolBarStrip();
    Panel_ToolBar = s.Panel_ToolBar;
    Panel_TopToolBar = s.Panel_TopToolBar;
    ToolBar1 = s.ToolBar1;
    Bevel_Panel = s.Bevel_Panel;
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

    PopupMenu1 = new dataaware::TPopupMenu(QStringLiteral("PopupMenu1"), this);
    Novo1 = PopupMenu1->add(new TMenuItem(QStringLiteral("Novo1"), QStringLiteral("&Novo"), QKeySequence(Qt::Key_Insert), this));
    Altera1 = PopupMenu1->add(
        new TMenuItem(QStringLiteral("Altera1"), QStringLiteral("&Altera"), QKeySequence(Qt::ALT | Qt::Key_Return), this));
    Exclui1 = PopupMenu1->add(
        new TMenuItem(QStringLiteral("Exclui1"), QStringLiteral("&Exclui"), QKeySequence(Qt::CTRL | Qt::Key_Delete), this));
    N1 = PopupMenu1->add(TMenuItem::separator(QStringLiteral("N1"), this));
    Filtro1 = PopupMenu1->add(
        new TMenuItem(QStringLiteral("Filtro1"), QStringLiteral("&Filtro"), QKeySequence(Qt::CTRL | Qt::Key_F), this));
    Imprime1 = PopupMenu1->add(
        new TMenuItem(QStringLiteral("Imprime1"), QStringLiteral("&Imprime"), QKeySequence(Qt::CTRL | Qt::Key_P), this));
    N2 = PopupMenu1->add(TMenuItem::separator(QStringLiteral("N2"), this));
    Sair1 = PopupMenu1->add(
        new TMenuItem(QStringLiteral("Sair1"), QStringLiteral("&Sair"), QKeySequence(Qt::ALT | Qt::Key_F4), this));
    SetPopupMenu(PopupMenu1);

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

    B_Altera->OnClick = [this](QObject* s) { B_AlteraClick(s); };
    B_Exclui->OnClick = [this](QObject* s) { B_ExcluiClick(s); };
    B_Localiza->OnClick = [this](QObject* s) { B_LocalizaClick(s); };
    B_Filtro->OnClick = [this](QObject* s) { B_FiltroClick(s); };
    B_Print->OnClick = [this](QObject* s) { B_PrintClick(s); };
    B_Sair->OnClick = [this](QObject* s) { B_SairClick(s); };
    Novo1->OnClick = [this](QObject* s) { Novo1Click(s); };
    Altera1->OnClick = [this](QObject* s) { Altera1Click(s); };
    Exclui1->OnClick = [this](QObject* s) { Exclui1Click(s); };
    Filtro1->OnClick = [this](QObject* s) { Filtro1Click(s); };
    Imprime1->OnClick = [this](QObject* s) { Imprime1Click(s); };
    Sair1->OnClick = [this](QObject* s) { Sair1Click(s); };
    OnShow = [this](QObject* s) { FormShow(s); };
    OnClose = [this](QObject* s, TCloseAction& a) { FormClose(s, a); };
    OnKeyPress = [this](QObject* s, QChar& k) { FormKeyPress(s, k); };
    setWindowFlags(windowFlags() | Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint);
    resize(760, 440);
    FormCreate(this);
}

TF_EntryGrid5::~TF_EntryGrid5()
{
    FormDestroy(this);
}

void TF_EntryGrid5::FormCreate(QObject*)
{
    frame::AuditoriaHabilitada = true;
}

void TF_EntryGrid5::FormDestroy(QObject*)
{
    MainTable->Close();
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

void TF_EntryGrid5::B_AlteraClick(QObject*) {}

void TF_EntryGrid5::B_ExcluiClick(QObject*) {}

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
    if (!Grid && !cxGridTV && !cxGridBandTV)
        return;
    std::unique_ptr<TF_Listagem5> listagem(F_Listagem5 = new TF_Listagem5);
    struct Limpa {
        ~Limpa() { F_Listagem5 = nullptr; }
    } limpa;
    if (Grid)
        listagem->CriaRelatorio(Grid);
    else
        listagem->CriaRelatorio(cxGridTV ? cxGridTV : cxGridBandTV);
    listagem->QRLabel1->text = titulo;
    listagem->print();
}

void TF_EntryGrid5::B_SairClick(QObject*)
{
    Close();
}

void TF_EntryGrid5::Novo1Click(QObject*)
{
    B_Novo->Click();
}

void TF_EntryGrid5::Altera1Click(QObject*)
{
    B_Altera->Click();
}

void TF_EntryGrid5::Exclui1Click(QObject*)
{
    B_Exclui->Click();
}

void TF_EntryGrid5::Filtro1Click(QObject*)
{
    B_Filtro->Click();
}

void TF_EntryGrid5::Imprime1Click(QObject*)
{
    B_Print->Click();
}

void TF_EntryGrid5::Sair1Click(QObject*)
{
    B_Sair->Click();
}

void TF_EntryGrid5::CliqueTitulo(dataaware::TColumn* Column)
{
    dataaware::DataSource* fonte = Column && Column->Grid() ? Column->Grid()->GetDataSource() : nullptr;
    auto* q = fonte ? qobject_cast<db::Query*>(fonte->DataSet()) : nullptr;
    if (!q)
        return;
    CursorEspera espera;
    q->Close();
    ordenaPorTitulo5(q->SQL(), Column->FieldName(), false);
    q->Open();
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
    const QString nome = campo->FieldName();
    CursorEspera espera;
    q->Close();
    ordenaPorTitulo5(q->SQL(), nome, false, u' ' + direcao);
    q->Open();
    grade->setProperty(chave.toLatin1().constData(), direcao);
}

} // namespace talvo::framework
