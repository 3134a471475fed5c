#include "framework/C_EntryGrid2.h"

#include "frame/U_DataModule_Library.h"
#include "frame/U_RotinasBanco.h"
#include "framework/CursorEspera.h"
#include "framework/LimiteConsulta.h"
#include "framework/PesquisaSql.h"
#include "framework/U_Listagem.h"
#include "framework/U_Listagem5.h"
#include "platform/db/UpdateSQL.h"

#include <QCoreApplication>
#include <QListWidget>
#include <QPlainTextEdit>

#include <memory>

namespace talvo::framework {

Permissoes LePermissoes()
{
    db::Query q;
    q.setObjectName(QStringLiteral("Q_Permissoes"));
    q.SetDatabase(&frame::Data_Base());
    q.SQL().Add(SqlPermissoes);
    q.Open();
    Permissoes p;
    p.NO_Insert = q.FieldByName(QStringLiteral("NO_INSERT"))->AsInteger() == 1;
    p.NO_Update = q.FieldByName(QStringLiteral("NO_UPDATE"))->AsInteger() == 1;
    p.NO_Delete = q.FieldByName(QStringLiteral("NO_DELETE"))->AsInteger() == 1;
    return p;
}

int posicaoMarcadorExterno(const QString& texto, const QString& marcador)
{
    int nivel = 0;
    const int n = int(texto.size());
    for (int i = 0; i < n;) {
        if (nivel == 0 && QStringView(texto).mid(i).startsWith(marcador))
            return i;
        const QChar c = texto[i];
        if (c == u'\'' || c == u'"') {
            int j = i + 1;
            while (j < n && !(texto[j] == c && !(j + 1 < n && texto[j + 1] == c)))
                j += texto[j] == c ? 2 : 1;
            i = j + 1;
        } else if (c == u'/' && i + 1 < n && texto[i + 1] == u'*') {
            const int fim = int(texto.indexOf(QStringLiteral("*/"), i + 2));
            i = fim < 0 ? n : fim + 2;
        } else if (c == u'-' && i + 1 < n && texto[i + 1] == u'-') {
            const int fim = int(texto.indexOf(u'\n', i));
            i = fim < 0 ? n : fim + 1;
        } else {
            if (c == u'(')
                ++nivel;
            else if (c == u')')
                --nivel;
            ++i;
        }
    }
    return -1;
}

QString ordenaPorTitulo2(const QString& texto, const QString& campo, bool alternaDirecao)
{
    const QString q = nomeEntreAspas(campo);
    QString direcao;
    if (alternaDirecao)
        direcao = texto.contains(QStringLiteral("ORDER BY ") + q + QStringLiteral(" ASC /* ORDER ASC */"))
            ? QStringLiteral(" DESC /* ORDER DESC */")
            : QStringLiteral(" ASC /* ORDER ASC */");
    const int pos = posicaoMarcadorExterno(texto, MarcadorOrderBy);
    QString base = pos >= 0 ? texto.left(pos) : QStringLiteral("SELECT * FROM (") + texto + QStringLiteral(") X");
    if (!base.endsWith(u'\n'))
        base += u'\n';
    return base + MarcadorOrderBy + u'\n' + QStringLiteral("ORDER BY ") + q + direcao + u'\n';
}

namespace {

db::Query* consultaDaColuna(dataaware::TColumn* Column)
{
    const db::Field* f = Column ? Column->Field() : nullptr;
    return f ? qobject_cast<db::Query*>(f->dataSet()) : nullptr;
}

// The query behind the column sorted by it; the list that filters that query keeps the
// column as its last sort.
void reordena(dataaware::TColumn* Column, bool alternaDirecao)
{
    db::Query* q = consultaDaColuna(Column);
    if (!q)
        return;
    const QString campo = Column->Field()->FieldName();
    {
        CursorEspera espera;
        const QString texto = q->SQL().Text();
        q->Close();
        q->SQL().SetText(ordenaPorTitulo2(texto, campo, alternaDirecao));
        q->Open();
    }
    if (auto* lista = qobject_cast<TF_EntryGrid2*>(q->parent()); lista && lista->MainTableFiltro == q)
        lista->ULTIMO_ORDER_BY_Filtro = nomeEntreAspas(campo);
}

} // namespace

void CliqueTituloGrid(dataaware::DataGrid*&, dataaware::TColumn* Column)
{
    reordena(Column, false);
}

EntryGridBase::EntryGridBase(QWidget* parent) : FrameworkForm(parent)
{
    using dataaware::TMenuItem;
    buildToolBarStrip(*this);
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
    setWindowFlags(windowFlags() | Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint);

    Novo1->OnClick = [this](QObject* s) { Novo1Click(s); };
    Altera1->OnClick = [this](QObject* s) { Altera1Click(s); };
    Exclui1->OnClick = [this](QObject* s) { Exclui1Click(s); };
    Filtro1->OnClick = [this](QObject* s) { Filtro1Click(s); };
    Imprime1->OnClick = [this](QObject* s) { Imprime1Click(s); };
    Sair1->OnClick = [this](QObject* s) { Sair1Click(s); };
    OnShow = [this](QObject* s) { FormShow(s); };
    OnKeyPress = [this](QObject* s, QChar& k) { FormKeyPress(s, k); };
    FormCreate(this);
}

EntryGridBase::~EntryGridBase()
{
    FormDestroy(this);
}

void EntryGridBase::ligaBotoes()
{
    B_Altera->OnClick = [this](QObject* s) { B_AlteraClick(s); };
    B_Exclui->OnClick = [this](QObject* s) { B_ExcluiClick(s); };
    B_Filtro->OnClick = [this](QObject* s) { B_FiltroClick(s); };
    B_Print->OnClick = [this](QObject* s) { B_PrintClick(s); };
    B_Sair->OnClick = [this](QObject* s) { B_SairClick(s); };
}

void EntryGridBase::FormCreate(QObject*)
{
    frame::AuditoriaHabilitada = true;
}

void EntryGridBase::FormDestroy(QObject*)
{
    if (MainTable)
        MainTable->Close();
}

void EntryGridBase::B_AlteraClick(QObject*) {}

void EntryGridBase::B_ExcluiClick(QObject*) {}

void EntryGridBase::B_SairClick(QObject*)
{
    Close();
}

void EntryGridBase::Novo1Click(QObject*)
{
    B_Novo->Click();
}

void EntryGridBase::Altera1Click(QObject*)
{
    B_Altera->Click();
}

void EntryGridBase::Exclui1Click(QObject*)
{
    B_Exclui->Click();
}

void EntryGridBase::Filtro1Click(QObject*)
{
    B_Filtro->Click();
}

void EntryGridBase::Imprime1Click(QObject*)
{
    B_Print->Click();
}

void EntryGridBase::Sair1Click(QObject*)
{
    B_Sair->Click();
}

TF_EntryGrid2::TF_EntryGrid2(QWidget* parent) : EntryGridBase(parent)
{
    using dataaware::TMenuItem;
    using dataaware::TSpeedButton;
    setObjectName(QStringLiteral("F_EntryGrid2"));
    SetCaption(QStringLiteral("F_EntryGrid2"));
    B_Novo = new TSpeedButton(QStringLiteral("B_Novo"), QStringLiteral("&Novo"), QStringLiteral("Cria um novo registro"), ToolBar1);
    B_Altera = new TSpeedButton(QStringLiteral("B_Altera"), QStringLiteral("&Altera"),
                                QStringLiteral("Altera o registro corrente"), ToolBar1);
    B_Exclui = new TSpeedButton(QStringLiteral("B_Exclui"), QStringLiteral("&Exclui"),
                                QStringLiteral("Exclui o registro corrente"), ToolBar1);
    ToolButton5 = new dataaware::TToolButton(QStringLiteral("ToolButton5"), ToolBar1);
    B_Filtro = new TSpeedButton(QStringLiteral("B_Filtro"), QStringLiteral("&Filtro"), QStringLiteral("Filtra os dados"), ToolBar1);
    B_Print = new TSpeedButton(QStringLiteral("B_Print"), QStringLiteral("&Imprime"),
                               QStringLiteral("Imprime relatório de conferência"), ToolBar1);
    B_Print->SetEnabled(false);
    ToolButton6 = new dataaware::TToolButton(QStringLiteral("ToolButton6"), ToolBar1);
    B_Sair = new TSpeedButton(QStringLiteral("B_Sair"), QStringLiteral("&Sair"), QStringLiteral("Fechar a tela"), ToolBar1);
    for (QWidget* w : std::initializer_list<QWidget*>{B_Novo, B_Altera, B_Exclui, ToolButton5, B_Filtro, B_Print,
                                                      ToolButton6, B_Sair})
        ToolBar1->add(w);

    N3 = PopupMenu1->add(TMenuItem::separator(QStringLiteral("N3"), this));
    Permisses1 = PopupMenu1->add(new TMenuItem(QStringLiteral("Permisses1"), QStringLiteral("Permissões"), QKeySequence(), this));
    SetPopupMenu(PopupMenu1);
    SetKeyPreview(true);
    ligaBotoes();
    resize(640, 420);
}

void TF_EntryGrid2::FormShow(QObject*)
{
    if (!MainTableFiltro)
        SetMaintableFiltro(MainTable);
    if (MainTableFiltro)
        SQL_INICIAL_Filtro = MainTableFiltro->SQL().Text();
    QCoreApplication::processEvents();
    const Permissoes p = LePermissoes();
    NO_Insert = p.NO_Insert;
    NO_Update = p.NO_Update;
    NO_Delete = p.NO_Delete;
    B_Novo->SetEnabled(!NO_Insert);
    B_Altera->SetCaption(NO_Update ? QStringLiteral("&Visualiza") : QStringLiteral("&Altera"));
    B_Exclui->SetEnabled(!NO_Delete);
    Novo1->SetEnabled(B_Novo->Enabled());
    Altera1->SetEnabled(B_Altera->Enabled());
    Exclui1->SetEnabled(B_Exclui->Enabled());
    if (MainTable)
        MainTable->Open();
}

void TF_EntryGrid2::FormKeyPress(QObject*, QChar& Key)
{
    EnterKeyRule::entryGrid2().apply(*this, Key);
}

void TF_EntryGrid2::B_FiltroClick(QObject*)
{
    filtra(ULTIMA_CONDICAO_EXTRA, false);
}

void TF_EntryGrid2::AplicaFiltro(const QString& Condicao)
{
    filtra(Condicao, true);
}

void TF_EntryGrid2::filtra(const QString& condicaoExtra, bool oculto)
{
    const QString antigo = MainTableFiltro->SQL().Text();
    QString novo, criterio;
    QStringList ordem;
    std::vector<ParametroFiltro> parametros;
    {
        auto filtro = std::make_unique<TF_FiltroGlobal>();
        filtro->SQL_MAINTABLE = SQL_INICIAL_Filtro;
        filtro->MemoWhere->setPlainText(ULTIMO_CRITERIO_Filtro);
        filtro->CONDICAO_EXTRA = condicaoExtra;
        filtro->ListFieldOrderSelect->addItems(DeCommaText(ULTIMO_ORDER_BY_Filtro));
        novo = filtro->Filtro(MainTableFiltro, oculto);
        parametros = filtro->ParametersValues;
        criterio = filtro->MemoWhere->toPlainText();
        for (int i = 0; i < filtro->ListFieldOrderSelect->count(); ++i)
            ordem << filtro->ListFieldOrderSelect->item(i)->text();
    }
    // Cancel answers the text unchanged; the same filter again is not reopened.
    if (novo.trimmed().compare(antigo.trimmed(), Qt::CaseInsensitive) == 0)
        return;
    ULTIMO_CRITERIO_Filtro = criterio;
    ULTIMO_ORDER_BY_Filtro = ParaCommaText(ordem);
    if (oculto)
        ULTIMA_CONDICAO_EXTRA = condicaoExtra;
    CursorEspera espera;
    MainTableFiltro->Close();
    MainTableFiltro->SQL().setLines({novo});
    AplicaParametrosFiltro(*MainTableFiltro, parametros);
    AbreConsultaLimitada(*MainTableFiltro);
}

void TF_EntryGrid2::B_PrintClick(QObject*)
{
    const QString titulo = QStringLiteral("Listagem ") + Caption();
    if (Grid)
        imprimeListagem(F_Listagem, Grid, titulo);
    else if (dataaware::TcxGrid* vista = cxGridTV ? cxGridTV : cxGridBandTV)
        imprimeListagem(F_Listagem5, vista, titulo);
}

void TF_EntryGrid2::OnCliqueTitulo(dataaware::TColumn* Column)
{
    reordena(Column, true);
}

void TF_EntryGrid2::SetMaintableFiltro(db::Query* Query)
{
    MainTableFiltro = Query;
}

void TF_EntryGrid2::AtualizaValueFields(const QString& pChaveUnica)
{
    db::UpdateSQL* atualizacao = MainTable->UpdateObject();
    if (!atualizacao)
        throw db::DatabaseError(MainTable->componentName() + QStringLiteral(": sem objeto de atualização"));
    const QStringList modificacao = atualizacao->ModifySQL().lines();
    struct Restaura {
        db::UpdateSQL* u;
        const QStringList& linhas;
        ~Restaura() { u->ModifySQL().setLines(linhas); }
    } restaura{atualizacao, modificacao};

    db::Query q;
    q.SetDatabase(&frame::Data_Base());
    q.SQL().Add(QStringLiteral("SELECT * FROM ( ") + SQL_INICIAL_Filtro + QStringLiteral(" )"));
    q.SQL().Add(QStringLiteral(" WHERE ") + pChaveUnica + QStringLiteral(" = :pChaveUnica"));
    for (int i = 0; i < q.ParamCount(); ++i) {
        db::Param* p = q.Params()[i];
        if (p->Name().compare(QStringLiteral("pChaveUnica"), Qt::CaseInsensitive) == 0) {
            const db::Field* chave = MainTable->FieldByName(pChaveUnica);
            p->SetDataType(chave->DataType());
            p->SetValue(chave->Value());
        } else if (i < MainTable->ParamCount()) {
            const db::Param* origem = MainTable->Params()[i];
            p->SetDataType(origem->DataType());
            p->SetValue(origem->Value());
        }
    }
    q.Open();
    if (q.IsEmpty())
        return;
    // The row is posted through a statement that writes nothing: the screen takes
    // the database's values and the cache forgets them.
    atualizacao->ModifySQL().setLines({QStringLiteral("UPDATE DUAL SET DUMMY = DUMMY")});
    MainTable->Edit();
    for (int i = 0; i < MainTable->FieldCount() && i < q.FieldCount(); ++i)
        MainTable->Fields()[i]->SetValue(q.Fields()[i]->Value());
    MainTable->Post();
    MainTable->ApplyUpdates();
    MainTable->CommitUpdates();
}

} // namespace talvo::framework
