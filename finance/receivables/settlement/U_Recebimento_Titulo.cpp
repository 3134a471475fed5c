#include "finance/receivables/settlement/U_Recebimento_Titulo.h"

#include "finance/receivables/settlement/U_RRelatorioNotaPromissoria.h"

#include "finance/receivables/settlement/RegrasLiquidacao.h"
#include "finance/receivables/settlement/U_Recebimento_Titulo_Banco.h"
#include "finance/receivables/settlement/U_Recebimento_Titulo_Banco_Detalhe.h"
#include "finance/receivables/settlement/U_Recebimento_Titulo_Cheque.h"
#include "finance/receivables/settlement/U_Recebimento_Titulo_Conversao.h"
#include "finance/receivables/titles/U_Titulo_Receber_Novo.h"
#include "finance/receivables/titles/U_Titulo_Receber_Novo_Detalhe.h"
#include "frame/U_DataModule_Library.h"
#include "frame/U_Desktop.h"
#include "frame/U_RotinasBanco.h"
#include "framework/C_EntryGrid2.h"
#include "framework/C_PesquisaGlobal.h"
#include "platform/format/Format.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Colors.h"
#include "platform/ui/Guard.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include <memory>

namespace talvo::finance {

TF_Recebimento_Titulo* F_Recebimento_Titulo = nullptr;

using namespace liquidacao;

namespace {

db::Query* consulta(QObject* dono, const char* nome, const QStringList& sql)
{
    auto* q = new db::Query(dono);
    q->setObjectName(QString::fromLatin1(nome));
    q->SetDatabase(&frame::Data_Base());
    q->SQL().setLines(sql);
    return q;
}

dataaware::DataSource* fonte(QObject* dono, const char* nome, db::DataSet* ds)
{
    auto* s = new dataaware::DataSource(dono);
    s->setObjectName(QString::fromLatin1(nome));
    s->SetDataSet(ds);
    return s;
}

dataaware::TSpeedButton* botao(QWidget* dono, const char* nome, const QString& rotulo, const QString& dica = {})
{
    return new dataaware::TSpeedButton(QString::fromLatin1(nome), rotulo, dica, dono);
}

dataaware::TEdit* campo(QWidget* dono, const char* nome, int largura)
{
    auto* e = new dataaware::TEdit(QString::fromLatin1(nome), dono);
    e->setMaximumWidth(largura);
    return e;
}

QDateEdit* editData(QWidget* dono, const char* nome)
{
    auto* d = new QDateEdit(dono);
    d->setObjectName(QString::fromLatin1(nome));
    d->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    d->setCalendarPopup(true);
    d->setDate(QDate::currentDate());
    return d;
}

QVariant dia(const QDate& d)
{
    return QDateTime(d, QTime(0, 0));
}

void formata(db::Query* q, const char* mascara, std::initializer_list<const char*> campos)
{
    for (const char* c : campos)
        if (db::Field* f = q->FindField(QString::fromLatin1(c)))
            f->SetDisplayFormat(QString::fromLatin1(mascara));
}

qlonglong chave(db::DataSet* q, const char* campo)
{
    db::Field* f = q->FindField(QString::fromLatin1(campo));
    return f ? qlonglong(f->AsFloat()) : 0;
}

} // namespace

TF_Recebimento_Titulo::TF_Recebimento_Titulo(QWidget* parent) : framework::TF_Single_Form(parent)
{
    setObjectName(QStringLiteral("F_Recebimento_Titulo"));
    SetCaption(QStringLiteral("Liquidação de Títulos"));

    Q_Titulo_Aberto = consulta(this, "Q_Titulo_Aberto", SqlTituloAberto());
    Q_Baixa = consulta(this, "Q_Baixa", SqlBaixa());
    Q_Recebimento_Fatura = consulta(this, "Q_Recebimento_Fatura", SqlDetalhe(Lancamento::Fatura));
    Q_Recebimento = consulta(this, "Q_Recebimento", SqlDetalhe(Lancamento::Movimento));
    Q_Recebimento_Titulo_Cheque = consulta(this, "Q_Recebimento_Titulo_Cheque", SqlDetalhe(Lancamento::Cheque));
    Q_Recebimento_Conversao = consulta(this, "Q_Recebimento_Conversao", SqlDetalhe(Lancamento::Conversao));
    Q_Tipo_Baixa = consulta(this, "Q_Tipo_Baixa", SqlTipoBaixaFiltro());
    Q_Empresa = consulta(this, "Q_Empresa", SqlEmpresa());
    Q_Local = consulta(this, "Q_Local", SqlEmpresa());
    Q_Recebimento_Titulo = consulta(this, "Q_Recebimento_Titulo", SqlRecebimentoTitulo());
    Q_Recebimento_Titulo->SetCachedUpdates(true);
    auto atualizacao = [this](const char* nome, const QStringList& modifica, const QStringList& insere,
                              const QStringList& exclui) {
        auto* u = new db::UpdateSQL(this);
        u->setObjectName(QString::fromLatin1(nome));
        u->ModifySQL().setLines(modifica);
        u->InsertSQL().setLines(insere);
        u->DeleteSQL().setLines(exclui);
        return u;
    };
    Upd_Recebimento_Titulo =
        atualizacao("Upd_Recebimento_Titulo", SqlModificaTrabalho(), SqlInsereTrabalho(), SqlExcluiTrabalho());
    Upd_Recebimento_Titulo2 = atualizacao("Upd_Recebimento_Titulo2", SqlModificaContas(Lancamento::Movimento), {}, {});
    Upd_Recebimento_Titulo3 = atualizacao("Upd_Recebimento_Titulo3", SqlModificaContas(Lancamento::Cheque), {}, {});
    Upd_Recebimento_Titulo4 = atualizacao("Upd_Recebimento_Titulo4", SqlModificaContas(Lancamento::Fatura), {}, {});
    Q_Recebimento_Titulo->SetUpdateObject(Upd_Recebimento_Titulo);
    Q_Movimento = consulta(this, "Q_Movimento",
                           {QStringLiteral("select * from talvo_fin.movimento_bancario"),
                            QStringLiteral("where sequencial_movimento_bancario = :sequencial_movimento_bancario")});
    Upd_Movimento = atualizacao("Upd_Movimento", {}, {}, {});
    Q_Cheque_Pre = consulta(this, "Q_Cheque_Pre", SqlChequePre());
    Q_Cheque_Pre->SetCachedUpdates(true);
    UpdateSQL3 = atualizacao("UpdateSQL3", SqlModificaCheque(), SqlInsereCheque(), SqlExcluiCheque());
    Q_Cheque_Pre->SetUpdateObject(UpdateSQL3);
    Q_Soma_Liquido = consulta(this, "Q_Soma_Liquido",
                              {QStringLiteral("SELECT COUNT(*) CONTADOR, SUM(VALOR_LIQUIDO) VALOR"),
                               QStringLiteral("  FROM TALVO_FIN.RECEBIMENTO_TITULO"),
                               QStringLiteral(" WHERE SEQUENCIAL_MOVIMENTO_BANCARIO = :movimento_bancario")});
    DS_Titulo_Aberto = fonte(this, "DS_Titulo_Aberto", Q_Titulo_Aberto);
    DS_Baixa = fonte(this, "DS_Baixa", Q_Baixa);
    DS_Detalhe = fonte(this, "DS_Detalhe", Q_Recebimento_Fatura);
    DS_Tipo_Baixa = fonte(this, "DS_Tipo_Baixa", Q_Tipo_Baixa);
    DS_Empresa = fonte(this, "DS_Empresa", Q_Empresa);
    DS_Local = fonte(this, "DS_Local", Q_Local);
    DS_Recebimento_Titulo = fonte(this, "DS_Recebimento_Titulo", Q_Recebimento_Titulo);
    DS_Movimento = fonte(this, "DS_Movimento", Q_Movimento);
    DS_Cheque_Pre = fonte(this, "DS_Cheque_Pre", Q_Cheque_Pre);

    b_detalhes = botao(ToolBar1, "b_detalhes", QStringLiteral("&Detalhes"));
    ToolBar1->insertBefore(b_detalhes, B_Sair);
    b_detalhes->SetEnabled(false);

    // Header: criterion, its fields, the companies and the base date.
    auto* cabecalho = new QWidget(this);
    cabecalho->setObjectName(QStringLiteral("Panel1"));
    auto* g = new QGridLayout(cabecalho);
    ComboBox1 = new dataaware::TComboBox(QStringLiteral("ComboBox1"), cabecalho);
    ComboBox1->SetItems(Criterios());
    ComboBox1->SetStyle(dataaware::csDropDownList);
    Edit1 = campo(cabecalho, "Edit1", 110);
    Edit4 = campo(cabecalho, "Edit4", 130);
    Edit2 = campo(cabecalho, "Edit2", 90);
    b_cliente = botao(cabecalho, "b_cliente", QStringLiteral("..."));
    Label2 = new QLabel(cabecalho);
    Label2->setObjectName(QStringLiteral("Label2"));
    Label_Mes = new QLabel(QStringLiteral("Mês &Vencimento"), cabecalho);
    Label_Mes->setObjectName(QStringLiteral("Label_Mes"));
    Edit_Mes = campo(cabecalho, "Edit_Mes", 40);
    Edit_Mes->setValidator(new QIntValidator(0, 12, Edit_Mes));
    Edit_Mes->SetText(QStringLiteral("0"));
    Label_Mes->setBuddy(Edit_Mes);
    VuvoduDateTimeEdit3 = editData(cabecalho, "VuvoduDateTimeEdit3");
    VuvoduDateTimeEdit4 = editData(cabecalho, "VuvoduDateTimeEdit4");
    Edit5 = campo(cabecalho, "Edit5", 400);
    Edit6 = campo(cabecalho, "Edit6", 90);
    Label_Representante = new QLabel(cabecalho);
    Label_Representante->setObjectName(QStringLiteral("Label_Representante"));
    b_executa = botao(cabecalho, "b_executa", QStringLiteral("&Executa"), QStringLiteral("Executa a consulta"));
    auto* criterios = new QHBoxLayout;
    for (QWidget* w : std::initializer_list<QWidget*>{ComboBox1, Edit1, Edit4, Edit2, b_cliente, Label2, Label_Mes,
                                                      Edit_Mes, VuvoduDateTimeEdit3, VuvoduDateTimeEdit4, Edit5, Edit6,
                                                      Label_Representante, b_executa})
        criterios->addWidget(w);
    criterios->addStretch(1);
    g->addLayout(criterios, 0, 0, 1, 6);
    DBLookupComboBox3 = new dataaware::TDBLookupComboBox(cabecalho);
    DBLookupComboBox3->setObjectName(QStringLiteral("DBLookupComboBox3"));
    DBLookupComboBox3->SetListSource(DS_Empresa);
    DBLookupComboBox3->SetKeyField(QStringLiteral("CODIGO_EMPRESA"));
    DBLookupComboBox3->SetListField(QStringLiteral("DESCRICAO"));
    DBLookupComboBox1 = new dataaware::TDBLookupComboBox(cabecalho);
    DBLookupComboBox1->setObjectName(QStringLiteral("DBLookupComboBox1"));
    DBLookupComboBox1->SetListSource(DS_Local);
    DBLookupComboBox1->SetKeyField(QStringLiteral("CODIGO_EMPRESA"));
    DBLookupComboBox1->SetListField(QStringLiteral("DESCRICAO"));
    DataBase = editData(cabecalho, "DataBase");
    g->addWidget(new QLabel(QStringLiteral("Empresa"), cabecalho), 1, 0);
    g->addWidget(DBLookupComboBox3, 1, 1);
    g->addWidget(new QLabel(QStringLiteral("Empresa Local"), cabecalho), 1, 2);
    g->addWidget(DBLookupComboBox1, 1, 3);
    g->addWidget(new QLabel(QStringLiteral("Data Base"), cabecalho), 1, 4);
    g->addWidget(DataBase, 1, 5);
    g->setColumnStretch(1, 1);
    g->setColumnStretch(3, 1);
    formLayout()->addWidget(cabecalho);
    PopupMenu1 = new dataaware::TPopupMenu(QStringLiteral("PopupMenu1"), this);
    ExecutaConsulta1 = PopupMenu1->add(new dataaware::TMenuItem(
        QStringLiteral("ExecutaConsulta1"), QStringLiteral("Executa Consulta"), QKeySequence(Qt::Key_F9), this));
    ExecutaConsulta1->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    cabecalho->addAction(ExecutaConsulta1);

    PageControl1 = new dataaware::TPageControl(QStringLiteral("PageControl1"), this);
    TabSheet1 = new dataaware::TTabSheet(QStringLiteral("TabSheet1"), QStringLiteral("Títulos Pendentes"), PageControl1);
    TabSheet2 = new dataaware::TTabSheet(QStringLiteral("TabSheet2"), QStringLiteral("Títulos Liquidados"), PageControl1);
    formLayout()->addWidget(PageControl1, 1);

    {
        auto* v = new QVBoxLayout(TabSheet1);
        auto* h = new QHBoxLayout;
        auto* rotulo = new QLabel(QStringLiteral("T&ipo Baixa"), TabSheet1);
        Edit3 = campo(TabSheet1, "Edit3", 60);
        Edit3->setValidator(new QIntValidator(0, 999, Edit3));
        rotulo->setBuddy(Edit3);
        b_tipobaixa = botao(TabSheet1, "b_tipobaixa", QStringLiteral("..."));
        Label4 = new QLabel(TabSheet1);
        Label4->setObjectName(QStringLiteral("Label4"));
        b_baixar = botao(TabSheet1, "b_baixar", QStringLiteral("&Baixar"));
        b_baixar->SetEnabled(false);
        h->addWidget(rotulo);
        h->addWidget(Edit3);
        h->addWidget(b_tipobaixa);
        h->addWidget(Label4, 1);
        h->addWidget(b_baixar);
        v->addLayout(h);
        DBGrid3 = new dataaware::TDBGrid(TabSheet1);
        DBGrid3->setObjectName(QStringLiteral("DBGrid3"));
        DBGrid3->SetDataSource(DS_Titulo_Aberto);
        DBGrid3->SetReadOnly(true);
        DBGrid3->SetColumns({{QStringLiteral("CODIGO_EMPRESA"), QStringLiteral("Empresa")},
                             {QStringLiteral("SEQUENCIAL_TITULO_RECEBER"), QStringLiteral("Chave")},
                             {QStringLiteral("CODIGO_ESPECIE"), QStringLiteral("Espécie")},
                             {QStringLiteral("NUMERO_TITULO"), QStringLiteral("Título")},
                             {QStringLiteral("DESCRICAO"), QStringLiteral("Favorecido")},
                             {QStringLiteral("DATA_VENCIMENTO"), QStringLiteral("Vencimento")},
                             {QStringLiteral("VALOR"), QStringLiteral("Valor")},
                             {QStringLiteral("VALOR_ABERTO"), QStringLiteral("Valor Aberto")},
                             {QStringLiteral("VALOR_ATUALIZADO"), QStringLiteral("Valor Atualizado")}});
        DBGrid3->OnDrawColumnCell = [](dataaware::TDrawCellInfo& c) {
            const QString campo = c.Column ? c.Column->FieldName() : QString();
            if (campo == QLatin1String("VALOR_ABERTO"))
                c.Background = ui::toQColor(16776176);
            else if (campo == QLatin1String("VALOR_ATUALIZADO"))
                c.Background = ui::toQColor(12646394);
            // A cell reads white where it is drawn highlighted: in a marked row, or the
            // current one while the grid has the focus. The current row that is not
            // highlighted (a type of several titles, none marked; the row a reopen lands on)
            // keeps its colour, or it would read white on white.
            const bool realcada = c.Column && c.Grid->selectionModel()->isSelected(
                                                  c.Grid->model().index(c.Row, c.Column->Index()));
            if (c.Selected && realcada &&
                (c.Focused || const_cast<dataaware::DataGrid*>(c.Grid)->SelectedRows().Count() > 0))
                c.FontColor = Qt::white;
        };
        v->addWidget(DBGrid3, 1);
    }
    {
        auto* v = new QVBoxLayout(TabSheet2);
        auto* h = new QHBoxLayout;
        VuvoduDateTimeEdit1 = editData(TabSheet2, "VuvoduDateTimeEdit1");
        VuvoduDateTimeEdit2 = editData(TabSheet2, "VuvoduDateTimeEdit2");
        DBLookupComboBox2 = new dataaware::TDBLookupComboBox(TabSheet2);
        DBLookupComboBox2->setObjectName(QStringLiteral("DBLookupComboBox2"));
        DBLookupComboBox2->SetListSource(DS_Tipo_Baixa);
        DBLookupComboBox2->SetKeyField(QStringLiteral("CODIGO_TIPO_BAIXA"));
        DBLookupComboBox2->SetListField(QStringLiteral("DESCRICAO"));
        SpeedButton1 = botao(TabSheet2, "SpeedButton1", QStringLiteral("&Pesquisa"));
        h->addWidget(new QLabel(QStringLiteral("Período"), TabSheet2));
        h->addWidget(VuvoduDateTimeEdit1);
        h->addWidget(new QLabel(QStringLiteral("a"), TabSheet2));
        h->addWidget(VuvoduDateTimeEdit2);
        h->addWidget(new QLabel(QStringLiteral("Tipo Baixa"), TabSheet2));
        h->addWidget(DBLookupComboBox2, 1);
        h->addWidget(SpeedButton1);
        v->addLayout(h);
        auto* movimento = new QGroupBox(QStringLiteral("Movimento"), TabSheet2);
        auto* vm = new QVBoxLayout(movimento);
        DBGrid1 = new dataaware::TDBGrid(movimento);
        DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
        DBGrid1->SetDataSource(DS_Baixa);
        DBGrid1->SetReadOnly(true);
        DBGrid1->SetColumns({{QStringLiteral("DATA"), QStringLiteral("Data")},
                             {QStringLiteral("CODIGO_TIPO_BAIXA"), QStringLiteral("Tipo")},
                             {QStringLiteral("ESPECIE"), QStringLiteral("Esp.")},
                             {QStringLiteral("DOCUMENTO"), QStringLiteral("Documento")},
                             {QStringLiteral("DESCRICAO_HISTORICO"), QStringLiteral("Histórico")},
                             {QStringLiteral("VALOR"), QStringLiteral("Valor")}});
        vm->addWidget(DBGrid1, 1);
        auto* hm = new QHBoxLayout;
        Label_Valor_Total = new QLabel(movimento);
        Label_Valor_Total->setObjectName(QStringLiteral("Label_Valor_Total"));
        Label_Quantidade = new QLabel(movimento);
        Label_Quantidade->setObjectName(QStringLiteral("Label_Quantidade"));
        b_cancelar = botao(movimento, "b_cancelar", QStringLiteral("C&ancelar"));
        hm->addWidget(new QLabel(QStringLiteral("Valor Total"), movimento));
        hm->addWidget(Label_Valor_Total);
        hm->addWidget(new QLabel(QStringLiteral("Quantidade"), movimento));
        hm->addWidget(Label_Quantidade);
        hm->addStretch(1);
        hm->addWidget(b_cancelar);
        vm->addLayout(hm);
        v->addWidget(movimento, 1);
        auto* detalhes = new QGroupBox(QStringLiteral("Detalhes do Movimento"), TabSheet2);
        auto* vd = new QVBoxLayout(detalhes);
        DBGrid2 = new dataaware::TDBGrid(detalhes);
        DBGrid2->setObjectName(QStringLiteral("DBGrid2"));
        DBGrid2->SetDataSource(DS_Detalhe);
        DBGrid2->SetReadOnly(true);
        DBGrid2->SetColumns({{QStringLiteral("CODIGO_ESPECIE"), QStringLiteral("Espécie")},
                             {QStringLiteral("NUMERO_TITULO"), QStringLiteral("Título")},
                             {QStringLiteral("CODIGO_CLIENTE"), QStringLiteral("Cliente")},
                             {QStringLiteral("DESCRICAO"), QStringLiteral("Sacado")},
                             {QStringLiteral("VALOR_BRUTO"), QStringLiteral("Bruto")},
                             {QStringLiteral("ACRESCIMOS"), QStringLiteral("Acrésc.")},
                             {QStringLiteral("DESCONTOS"), QStringLiteral("Desc.")},
                             {QStringLiteral("VALOR_LIQUIDO"), QStringLiteral("Líquido")}});
        vd->addWidget(DBGrid2, 1);
        auto* hd = new QHBoxLayout;
        SpeedButton2 = botao(detalhes, "SpeedButton2", QStringLiteral("Ca&ncelar"));
        b_modifica = botao(detalhes, "b_modifica", QStringLiteral("&Modifica"));
        B_Imprime = botao(detalhes, "B_Imprime", QStringLiteral("Im&prime"), QStringLiteral("Imprime os titulos"));
        hd->addStretch(1);
        hd->addWidget(B_Imprime);
        hd->addWidget(b_modifica);
        hd->addWidget(SpeedButton2);
        vd->addLayout(hd);
        v->addWidget(detalhes, 1);
        b_cancelar->SetEnabled(false);
        SpeedButton2->SetEnabled(false);
        b_modifica->SetEnabled(false);
        B_Imprime->SetVisible(false);
        PopupMenu2 = new dataaware::TPopupMenu(QStringLiteral("PopupMenu2"), this);
        MenuItem2 = PopupMenu2->add(new dataaware::TMenuItem(QStringLiteral("MenuItem2"), QStringLiteral("Executa Consulta"),
                                                             QKeySequence(Qt::Key_F9), this));
        MenuItem2->setShortcutContext(Qt::WidgetWithChildrenShortcut);
        TabSheet2->addAction(MenuItem2);
    }

    // Handlers.
    auto guardado = [this](auto f) { return [this, f](QObject*) { ui::guarded(this, [&] { (this->*f)(); }); }; };
    connect(ComboBox1, qOverload<int>(&QComboBox::currentIndexChanged), this,
            [this] { ui::guarded(this, [&] { ComboBox1Change(); }); });
    b_executa->OnClick = guardado(&TF_Recebimento_Titulo::b_executaClick);
    ExecutaConsulta1->OnClick = [this](QObject*) {
        if (b_executa->isVisible())
            b_executa->Click();
    };
    Edit3->OnExit = guardado(&TF_Recebimento_Titulo::Edit3Exit);
    Edit3->OnKeyDown = [this](QObject*, ui::Word& key, ui::TShiftState) {
        if (key == ui::VK_F3)
            b_tipobaixa->Click();
    };
    b_tipobaixa->OnClick = guardado(&TF_Recebimento_Titulo::b_tipobaixaClick);
    b_baixar->OnClick = guardado(&TF_Recebimento_Titulo::b_baixarClick);
    b_detalhes->OnClick = guardado(&TF_Recebimento_Titulo::b_detalhesClick);
    DBGrid3->OnDblClick = [this](QObject*) {
        if (b_detalhes->Enabled())
            b_detalhes->Click();
    };
    connect(PageControl1, &QTabWidget::currentChanged, this,
            [this] { ui::guarded(this, [&] { PageControl1Change(); }); });
    SpeedButton1->OnClick = guardado(&TF_Recebimento_Titulo::SpeedButton1Click);
    MenuItem2->OnClick = [this](QObject*) {
        if (SpeedButton1->isVisible())
            SpeedButton1->Click();
    };
    b_cancelar->OnClick = guardado(&TF_Recebimento_Titulo::b_cancelarClick);
    SpeedButton2->OnClick = guardado(&TF_Recebimento_Titulo::SpeedButton2Click);
    b_modifica->OnClick = guardado(&TF_Recebimento_Titulo::b_modificaClick);
    DBGrid2->OnDblClick = [this](QObject*) {
        if (b_modifica->Enabled() && b_modifica->Visible())
            b_modifica->Click();
    };
    B_Imprime->OnClick = guardado(&TF_Recebimento_Titulo::B_ImprimeClick);
    for (dataaware::TDBGrid* grade : {DBGrid1, DBGrid2, DBGrid3})
        grade->OnTitleClick = [grade](dataaware::TColumn* coluna) {
            dataaware::DataGrid* g = grade;
            framework::CliqueTituloGrid(g, coluna);
        };
    Q_Titulo_Aberto->AfterOpen = [this](db::DataSet& q) {
        formata(Q_Titulo_Aberto, "##,###,##0.00",
                {"VALOR", "VALOR_RECEBIDO", "VALOR_ABERTO", "VALOR_ATUALIZADO", "ACRESCIMO1", "DESCONTO1"});
        b_detalhes->SetEnabled(!q.IsEmpty());
    };
    Q_Baixa->AfterOpen = [this](db::DataSet& q) {
        formata(Q_Baixa, "##,###,##0.00", {"VALOR", "VALOR_TOTAL"});
        const bool linhas = !q.IsEmpty();
        b_cancelar->SetEnabled(linhas && permite_cancelar == 1);
        b_modifica->SetEnabled(linhas);
        if (!linhas) {
            for (db::Query* d : {Q_Recebimento_Fatura, Q_Recebimento, Q_Recebimento_Titulo_Cheque, Q_Recebimento_Conversao})
                d->Close();
            SpeedButton2->SetEnabled(false);
            B_Imprime->SetVisible(false);
        }
        Label_Valor_Total->setText(linhas ? q.FieldByName(QStringLiteral("VALOR_TOTAL"))->DisplayText() : QString());
        Label_Quantidade->setText(linhas ? q.FieldByName(QStringLiteral("QUANTIDADE_TOTAL"))->AsString() : QString());
    };
    Q_Baixa->AfterScroll = [this](db::DataSet&) { ui::guarded(this, [&] { Q_BaixaAfterScroll(); }); };
    for (db::Query* d : {Q_Recebimento_Fatura, Q_Recebimento, Q_Recebimento_Titulo_Cheque, Q_Recebimento_Conversao})
        d->AfterOpen = [d](db::DataSet&) { formata(d, ",0.00", {"VALOR_BRUTO", "ACRESCIMOS", "DESCONTOS", "VALOR_LIQUIDO"}); };
    Q_Recebimento_Titulo->AfterOpen = [this](db::DataSet&) {
        formata(Q_Recebimento_Titulo, "##,###,##0.00",
                {"VALOR_BRUTO", "VALOR_LIQUIDO", "ACRESCIMO1", "ACRESCIMO2", "DESCONTO1", "DESCONTO2", "VALOR",
                 "VALOR_ABERTO", "ACRESCIMOS", "DESCONTOS"});
    };
    Q_Recebimento_Titulo->BeforePost = [this](db::DataSet&) { resolveContas(); };
    Q_Cheque_Pre->BeforeInsert = [this](db::DataSet& q) { v_total_cheques_inserido = q.RecordCount(); };
    Q_Cheque_Pre->AfterInsert = [this](db::DataSet&) { Q_Cheque_PreAfterInsert(); };
    Q_Cheque_Pre->BeforePost = [this](db::DataSet& q) {
        q.FieldByName(QStringLiteral("SEQUENCIAL_AGENCIA"))
            ->SetValue(SequencialAgencia(frame::Data_Base(), q.FieldByName(QStringLiteral("CODIGO_AGENCIA"))->Value(),
                                         q.FieldByName(QStringLiteral("CODIGO_BANCO"))->Value()));
        q.FieldByName(QStringLiteral("SEQUENCIAL_ESPECIE_TITULO"))
            ->SetValue(SequencialEspecieTitulo(frame::Data_Base(), q.FieldByName(QStringLiteral("CODIGO_ESPECIE"))->Value()));
    };
    Q_Cheque_Pre->AfterOpen = [this](db::DataSet&) {
        formata(Q_Cheque_Pre, "##,###,##0.00", {"VALOR", "VALOR_BAIXADO", "ACRESCIMO", "DESCONTO"});
    };

    // Creation: the designed texts are kept and the session's work rows emptied. The
    // work table is a session temporary table: nothing is dropped or created here, so
    // what the session holds stays uncommitted and another window's rows stay its own.
    sql_anterior_titulo = Q_Titulo_Aberto->SQL().lines();
    sql_anterior_cheque = Q_Cheque_Pre->SQL().lines();
    sql_anterior = Q_Recebimento_Titulo->SQL().lines();
    EsvaziaTrabalho(frame::Data_Base());

    ComboBox1->SetItemIndex(int(Criterio::Cliente));
    ComboBox1Change();
    AbreBanco = [this] { abreBanco(); };
    AbreCheque = [this] { abreCheque(); };
    AbreConversao = [this] { abreConversao(); };
    AbreNotaPromissoria = [](qlonglong conversao) { ImprimeNotasConversao(conversao); };
    resize(900, 600);
}

TF_Recebimento_Titulo::~TF_Recebimento_Titulo()
{
    if (F_Recebimento_Titulo == this)
        F_Recebimento_Titulo = nullptr;
}

Criterio TF_Recebimento_Titulo::criterio() const
{
    return Criterio(std::max(0, ComboBox1->ItemIndex()));
}

void TF_Recebimento_Titulo::FormShow(QObject* Sender)
{
    framework::TF_Single_Form::FormShow(Sender);
    PageControl1->SetActivePageIndex(0);
    Q_Empresa->Close();
    Q_Empresa->Open();
    if (!devolucao) {
        Q_Local->Close();
        Q_Local->Open();
        DBLookupComboBox1->SetKeyValue(0);
    }
    DBLookupComboBox3->SetKeyValue(0);
    b_executa->Click();
    db::Query q;
    q.SetDatabase(&frame::Data_Base());
    q.SQL().setLines({QStringLiteral("select cancelar_liquidacao from talvo_rh.funcionario "),
                      QStringLiteral(" where username = user ")});
    q.Open();
    permite_cancelar = q.IsEmpty() ? 0 : q.Fields()[0]->AsInteger();
    B_Imprime->SetVisible(false);
}

void TF_Recebimento_Titulo::ComboBox1Change()
{
    const Criterio c = criterio();
    Edit1->setVisible(c == Criterio::Chave);
    Edit4->setVisible(c == Criterio::NumeroTitulo);
    for (QWidget* w : std::initializer_list<QWidget*>{Edit2, b_cliente, Label2, Edit_Mes, Label_Mes})
        w->setVisible(c == Criterio::Cliente);
    VuvoduDateTimeEdit3->setVisible(c == Criterio::Periodo);
    VuvoduDateTimeEdit4->setVisible(c == Criterio::Periodo);
    Edit5->setVisible(c == Criterio::CodigoBarras);
    Edit6->setVisible(c == Criterio::Representante);
    Label_Representante->setVisible(c == Criterio::Representante);
    b_executa->SetVisible(true);
}

void TF_Recebimento_Titulo::b_executaClick()
{
    Q_Titulo_Aberto->Close();
    Q_Titulo_Aberto->SQL().Clear();
    if (devolucao && !sql_devolucao.isEmpty())
        Q_Titulo_Aberto->SQL().SetText(sql_devolucao);
    else
        Q_Titulo_Aberto->SQL().setLines(sql_anterior_titulo);
    const Criterio c = criterio();
    auto param = [this](const char* nome, const QVariant& v) {
        if (db::Param* p = Q_Titulo_Aberto->Params().FindParam(QString::fromLatin1(nome)))
            p->SetValue(v);
    };
    bool pesquisa = true;
    QVariant valor;
    switch (c) {
    case Criterio::Chave:
        valor = Edit1->Text().trimmed().toLongLong();
        pesquisa = valor.toLongLong() != 0;
        break;
    case Criterio::NumeroTitulo:
        valor = Edit4->Text().trimmed();
        pesquisa = !valor.toString().isEmpty();
        break;
    case Criterio::Cliente:
        valor = Edit2->Text().trimmed().toLongLong();
        pesquisa = valor.toLongLong() != 0;
        break;
    case Criterio::CodigoBarras:
        valor = Edit5->Text().trimmed();
        pesquisa = !valor.toString().isEmpty();
        break;
    case Criterio::Representante:
        valor = Edit6->Text().trimmed().toLongLong();
        pesquisa = valor.toLongLong() != 0;
        break;
    case Criterio::Periodo:
        break;
    }
    if (pesquisa) {
        for (const QString& linha : FiltroCriterio(c))
            Q_Titulo_Aberto->SQL().Add(linha);
        param("codigo", valor);
        param("chave", valor);
        param("numero_titulo", valor);
        param("codigo_barras", valor);
        param("representante", valor);
        param("MES", format::FormatFloat(QStringLiteral("00"), Edit_Mes->Text().toInt()));
        param("data_inicial", dia(VuvoduDateTimeEdit3->date()));
        param("data_final", dia(VuvoduDateTimeEdit4->date()));
        param("EMPRESA", DBLookupComboBox3->KeyValue().isNull() ? QVariant(0) : DBLookupComboBox3->KeyValue());
        param("LOCAL", DBLookupComboBox1->KeyValue().isNull() ? QVariant(0) : DBLookupComboBox1->KeyValue());
        param("DATA_BASE", dia(DataBase->date()));
        Q_Titulo_Aberto->Open();
    } else {
        b_detalhes->SetEnabled(false);
    }
    PageControl1->SetActivePageIndex(0);
}

void TF_Recebimento_Titulo::Reativa_Sql()
{
    if (!Q_Titulo_Aberto->Active())
        return;
    Q_Titulo_Aberto->Close();
    Q_Titulo_Aberto->Open();
}

void TF_Recebimento_Titulo::Edit3Exit()
{
    const int codigo = Edit3->Text().trimmed().toInt();
    if (codigo == 0) {
        v_tipo_baixa.clear();
        Label4->clear();
        b_baixar->SetEnabled(false);
        return;
    }
    const TipoBaixa t = LeTipoBaixa(frame::Data_Base(), codigo);
    Label4->setText(t.descricao);
    v_tipo_baixa = t.tipo;
    switch (AvaliaTipo(codigo, t.tipo)) {
    case SituacaoTipo::Desabilita:
        b_baixar->SetEnabled(false);
        return;
    case SituacaoTipo::Invalida:
        ui::MessageDlg(MensagemTipoInvalido(), ui::mtInformation, {ui::mbOK});
        b_baixar->SetEnabled(false);
        Edit3->setFocus(Qt::OtherFocusReason);
        ui::Abort();
    case SituacaoTipo::Valida:
        break;
    }
    unsigned opcoes = dataaware::dgEditing | dataaware::dgTitles | dataaware::dgIndicator | dataaware::dgColumnResize;
    if (MarcaVarios(t.tipo))
        opcoes |= dataaware::dgMultiSelect;
    else
        DBGrid3->SelectedRows().Clear();
    DBGrid3->SetOptions(opcoes);
    b_baixar->SetEnabled(true);
}

void TF_Recebimento_Titulo::b_tipobaixaClick()
{
    Edit3->setFocus(Qt::OtherFocusReason);
    std::unique_ptr<framework::TF_PesquisaGlobal> propria;
    framework::TF_PesquisaGlobal* janela = framework::F_PesquisaGlobal;
    if (!janela) {
        propria = std::make_unique<framework::TF_PesquisaGlobal>();
        janela = propria.get();
    }
    janela->Query->Close();
    janela->Query->SQL().setLines(SqlPesquisaTipoBaixa());
    janela->ResultField = 2;
    janela->WordSearch = true;
    const QVariant codigo = janela->Open();
    if (codigo.isNull())
        return;
    Edit3->SetText(codigo.toString());
    Edit3Exit();
}

int TF_Recebimento_Titulo::localAtual() const
{
    if (!Q_Titulo_Aberto->Active() || Q_Titulo_Aberto->IsEmpty())
        return 0;
    return Q_Titulo_Aberto->FieldByName(QStringLiteral("CODIGO_EMPRESA_LOCAL"))->AsInteger();
}

void TF_Recebimento_Titulo::reiniciaRecebimento()
{
    if (Q_Recebimento_Titulo->Active())
        Q_Recebimento_Titulo->CancelUpdates();
    Q_Recebimento_Titulo->Close();
    Q_Recebimento_Titulo->SQL().setLines(sql_anterior);
    Q_Recebimento_Titulo->SetUpdateObject(Upd_Recebimento_Titulo);
}

void TF_Recebimento_Titulo::abreTrabalho(const QList<qlonglong>& titulos, bool varios)
{
    reiniciaRecebimento();
    QStringList ids;
    for (qlonglong t : titulos)
        ids << QString::number(t);
    Q_Recebimento_Titulo->SQL().Add(
        varios ? QStringLiteral("AND (WORK_RECEBIMENTO.SEQUENCIAL_MOVIMENTO_BANCARIO = 1) AND "
                                "WORK_RECEBIMENTO.SEQUENCIAL_TITULO_RECEBER IN (%1)")
                     .arg(ids.join(u','))
               : QStringLiteral("AND WORK_RECEBIMENTO.SEQUENCIAL_TITULO_RECEBER IN (%1)").arg(ids.join(u',')));
    Q_Recebimento_Titulo->Open();
}

void TF_Recebimento_Titulo::resolveContas()
{
    db::Query* q = Q_Recebimento_Titulo;
    const std::pair<const char*, const char*> pares[] = {{"CONTA_CA1", "CONTA_ACRESCIMO1"},
                                                         {"CONTA_CA2", "CONTA_ACRESCIMO2"},
                                                         {"CONTA_CD1", "CONTA_DESCONTO1"},
                                                         {"CONTA_CD2", "CONTA_DESCONTO2"}};
    for (const auto& [numero, id] : pares)
        q->FieldByName(QString::fromLatin1(id))
            ->SetValue(ResolveConta(frame::Data_Base(), q->FieldByName(QString::fromLatin1(numero))->Value(),
                                    empresa_liquidacao));
}

void TF_Recebimento_Titulo::lancamentoDireto(qlonglong titulo)
{
    abreTrabalho({titulo}, false);
    auto detalhe = std::make_unique<TF_Recebimento_Titulo_Banco_Detalhe>(this, this);
    detalhe->VuvoduDBDateTimeEdit1->setEnabled(true);
    db::Query* tabela = Q_Recebimento_Titulo;
    detalhe->AlteraRegistro(tabela);
    const int tag = detalhe->Tag;
    detalhe.reset();
    // What Grava wrote to the work row is what goes to the receipt.
    if (tag == 1) {
        try {
            LancaRecebimentoFatura(frame::Data_Base(), titulo);
        } catch (...) {
            // refused (settled meanwhile) or failed: the list shows the title as it stands
            reiniciaRecebimento();
            Reativa_Sql();
            throw;
        }
    }
    reiniciaRecebimento();
    Reativa_Sql();
}

void TF_Recebimento_Titulo::b_baixarClick()
{
    PedidoBaixa p;
    p.tipoBaixa = Edit3->Text().trimmed().toInt();
    if (p.tipoBaixa != 0)
        Edit3Exit();
    if (Q_Titulo_Aberto->Active() && !Q_Titulo_Aberto->IsEmpty()) {
        p.atual = chave(Q_Titulo_Aberto, "SEQUENCIAL_TITULO_RECEBER");
        p.empresa = localAtual();
        if (MarcaVarios(v_tipo_baixa)) {
            const db::Bookmark aqui = Q_Titulo_Aberto->GetBookmark();
            Q_Titulo_Aberto->DisableControls();
            dataaware::TBookmarkList& marcas = DBGrid3->SelectedRows();
            for (int i = 0; i < marcas.Count(); ++i) {
                Q_Titulo_Aberto->GotoBookmark(marcas.Items(i));
                p.marcados << chave(Q_Titulo_Aberto, "SEQUENCIAL_TITULO_RECEBER");
            }
            Q_Titulo_Aberto->GotoBookmark(aqui);
            Q_Titulo_Aberto->EnableControls();
        }
    } else if (p.tipoBaixa != 0) {
        return;
    }
    p.dataBase = DataBase->date();
    p.integral = devolucao && devolucao_integral;
    empresa_liquidacao = p.empresa;
    localBaixa_ = p.empresa;
    const ResultadoBaixa r = PreparaBaixa(frame::Data_Base(), p);
    if (r.desabilitaBaixar)
        b_baixar->SetEnabled(false);
    switch (r.aviso) {
    case ResultadoBaixa::Aviso::Nenhum:
        break;
    case ResultadoBaixa::Aviso::Informacao:
        ui::MessageDlg(r.mensagem, ui::mtInformation, {ui::mbOK});
        break;
    case ResultadoBaixa::Aviso::Atencao:
        ui::MessageDlg(r.mensagem, ui::mtWarning, {ui::mbOK});
        break;
    case ResultadoBaixa::Aviso::Erro:
        ui::MessageDlg(r.mensagem, ui::mtError, {ui::mbOK});
        break;
    }
    if (r.desabilitaBaixar)
        Edit3->setFocus(Qt::OtherFocusReason);
    if (r.passo == ResultadoBaixa::Passo::Parado)
        return;
    if (r.passo == ResultadoBaixa::Passo::Direto) {
        lancamentoDireto(r.titulos.value(0));
        return;
    }
    DBGrid3->SelectedRows().Clear();
    if (r.passo == ResultadoBaixa::Passo::Cheque) {
        Q_Cheque_Pre->Close();
        Q_Cheque_Pre->SQL().setLines(sql_anterior_cheque);
    }
    abreTrabalho(r.titulos, true);
    struct Depois {
        TF_Recebimento_Titulo& f;
        ~Depois()
        {
            f.reiniciaRecebimento();
            ui::guarded(&f, [&] { f.Reativa_Sql(); });
        }
    } depois{*this};
    switch (r.passo) {
    case ResultadoBaixa::Passo::Banco:
        if (AbreBanco)
            AbreBanco();
        break;
    case ResultadoBaixa::Passo::Cheque:
        Q_Cheque_Pre->ParamByName(QStringLiteral("ultima_sequence"))->SetValue(MarcaCheques(frame::Data_Base()));
        Q_Cheque_Pre->ParamByName(QStringLiteral("DATA"))->SetValue(dia(DataBase->date()));
        Q_Cheque_Pre->Open();
        if (AbreCheque)
            AbreCheque();
        break;
    case ResultadoBaixa::Passo::Conversao:
        if (AbreConversao)
            AbreConversao();
        break;
    default:
        break;
    }
}

TF_Recebimento_Titulo_Banco* TF_Recebimento_Titulo::CriaBanco()
{
    db::Query q;
    q.SetDatabase(&frame::Data_Base());
    q.SQL().setLines({QStringLiteral("select empresa.codigo_historico_recebimento CODIGO_HISTORICO, indice.codigo_indice, "
                                     "indice.descricao  from talvo_fin.indice, talvo_fis.empresa"),
                      QStringLiteral(" where (indice.codigo_indice = empresa.codigo_indice)"),
                      QStringLiteral("   and empresa.codigo_empresa = :codigo_empresa")});
    q.ParamByName(QStringLiteral("codigo_empresa"))->SetValue(empresa_liquidacao);
    q.Open();
    auto* banco = new TF_Recebimento_Titulo_Banco(this);
    banco->DateEdit1->setDate(DataBase->date());
    banco->AtualizaTotal();
    Q_Recebimento_Titulo->First();
    banco->Edit7->SetText(Q_Recebimento_Titulo->RecordCount() < 2
                              ? Q_Recebimento_Titulo->FieldByName(QStringLiteral("NUMERO_TITULO"))->AsString()
                              : QStringLiteral("DIVERSOS"));
    banco->Edit5->SetText(q.IsEmpty() ? QString() : q.FieldByName(QStringLiteral("CODIGO_HISTORICO"))->AsString());
    banco->Edit5Exit(this);
    banco->Label14->setText(q.IsEmpty() ? QString() : q.FieldByName(QStringLiteral("DESCRICAO"))->AsString());
    Q_Movimento->Close();
    Q_Movimento->ParamByName(QStringLiteral("sequencial_movimento_bancario"))->SetValue(0);
    Q_Movimento->Open();
    banco->operacao = QStringLiteral("N");
    return banco;
}

void TF_Recebimento_Titulo::abreBanco()
{
    std::unique_ptr<TF_Recebimento_Titulo_Banco> banco(CriaBanco());
    banco->ShowModal();
}

void TF_Recebimento_Titulo::Q_Cheque_PreAfterInsert()
{
    db::Query* q = Q_Cheque_Pre;
    auto poe = [q](const char* campo, const QVariant& v) { q->FieldByName(QString::fromLatin1(campo))->SetValue(v); };
    poe("TIPO_PESSOA", QStringLiteral("F"));
    poe("CODIGO_EMPRESA", empresa_liquidacao);
    poe("CODIGO_EMPRESA_LOCAL", empresa_liquidacao);
    poe("NUMERO_COBRANCA", 0);
    poe("DATA", dia(DataBase->date()));
    poe("SEQUENCIAL_CHEQUE_PRE", qlonglong(frame::ProximoValorSequencia(QStringLiteral("talvo_fin.sq_cheque_pre"))));
    if (Q_Recebimento_Titulo->Active() && !Q_Recebimento_Titulo->IsEmpty())
        poe("CODIGO_REPRESENTANTE", Q_Recebimento_Titulo->FieldByName(QStringLiteral("CODIGO_REPRESENTANTE"))->Value());
    if (F_Recebimento_Titulo_Cheque) {
        const QVariant conta = ContaCorrentePorNumero(frame::Data_Base(), F_Recebimento_Titulo_Cheque->Edit3->Text().trimmed());
        if (conta.isNull()) {
            ui::MessageDlg(QStringLiteral("Número de Conta Corrente Inválido !"), ui::mtError, {ui::mbOK});
            F_Recebimento_Titulo_Cheque->Edit3->setFocus(Qt::OtherFocusReason);
            q->Cancel();
            q->CancelUpdates();
            ui::Abort();
        }
        poe("SEQUENCIAL_CONTA_CORRENTE", conta);
    }
    const auto [codigo, descricao] = EspecieCheque(frame::Data_Base(), empresa_liquidacao);
    poe("CODIGO_ESPECIE", codigo);
    poe("DESCRICAO_ESPECIE", descricao);
}

TF_Recebimento_Titulo_Cheque* TF_Recebimento_Titulo::CriaCheque()
{
    auto* cheque = new TF_Recebimento_Titulo_Cheque(this);
    cheque->operacao_cheque = QStringLiteral("N");
    return cheque;
}

void TF_Recebimento_Titulo::abreCheque()
{
    std::unique_ptr<TF_Recebimento_Titulo_Cheque> cheque(CriaCheque());
    cheque->ShowModal();
}

TF_Recebimento_Titulo_Conversao* TF_Recebimento_Titulo::CriaConversao()
{
    auto* conversao = new TF_Recebimento_Titulo_Conversao(this);
    conversao->Q_Titulo_Destino->Close();
    conversao->Q_Titulo_Destino->Open();
    return conversao;
}

void TF_Recebimento_Titulo::abreConversao()
{
    std::unique_ptr<TF_Recebimento_Titulo_Conversao> conversao(CriaConversao());
    conversao->ShowModal();
}

void TF_Recebimento_Titulo::PreparaTrabalho(int tipoBaixa, const QList<qlonglong>& titulos)
{
    Edit3->SetText(QString::number(tipoBaixa));
    Edit3Exit();
    PedidoBaixa p;
    p.tipoBaixa = tipoBaixa;
    p.marcados = titulos;
    p.atual = titulos.value(0);
    p.empresa = int(frame::BuscaCampoTabela(QStringLiteral("TALVO_FIN.TITULO_RECEBER"), QStringLiteral("CODIGO_EMPRESA_LOCAL"),
                                            QStringLiteral("SEQUENCIAL_TITULO_RECEBER"), QString(), p.atual)
                        .toDouble());
    p.dataBase = DataBase->date();
    empresa_liquidacao = p.empresa;
    const ResultadoBaixa r = PreparaBaixa(frame::Data_Base(), p);
    abreTrabalho(r.titulos, true);
    if (r.passo == ResultadoBaixa::Passo::Cheque) {
        Q_Cheque_Pre->Close();
        Q_Cheque_Pre->ParamByName(QStringLiteral("ultima_sequence"))->SetValue(MarcaCheques(frame::Data_Base()));
        Q_Cheque_Pre->ParamByName(QStringLiteral("DATA"))->SetValue(dia(DataBase->date()));
        Q_Cheque_Pre->Open();
    }
}

void TF_Recebimento_Titulo::b_detalhesClick()
{
    if (!Q_Titulo_Aberto->Active() || Q_Titulo_Aberto->IsEmpty())
        return;
    auto lista = std::make_unique<TF_Titulo_Receber_Novo>(this);
    lista->Q_Titulo_Receber->Close();
    lista->Q_Titulo_Receber->ParamByName(QStringLiteral("empresa"))
        ->SetValue(Q_Titulo_Aberto->FieldByName(QStringLiteral("CODIGO_EMPRESA"))->Value());
    lista->Q_Titulo_Receber->ParamByName(QStringLiteral("chave"))
        ->SetValue(Q_Titulo_Aberto->FieldByName(QStringLiteral("SEQUENCIAL_TITULO_RECEBER"))->Value());
    for (const char* n : {"aberto", "liquidado", "vencido"})
        lista->Q_Titulo_Receber->ParamByName(QString::fromLatin1(n))->SetAsString(QStringLiteral("S"));
    lista->Q_Titulo_Receber->Open();
    TF_Titulo_Receber_Novo_Detalhe* detalhe = lista->F_Detalhe;
    frame::HabilitaControles(detalhe, false);
    detalhe->B_Sair->SetEnabled(true);
    detalhe->ShowModal();
}

void TF_Recebimento_Titulo::PageControl1Change()
{
    if (PageControl1->ActivePageIndex() == 0) {
        b_detalhes->SetEnabled(Q_Titulo_Aberto->Active() && !Q_Titulo_Aberto->IsEmpty());
        return;
    }
    b_detalhes->SetEnabled(false);
    if (!Q_Tipo_Baixa->Active()) {
        Q_Tipo_Baixa->Open();
        DBLookupComboBox2->SetKeyValue(0);
    }
    // The first showing searches the period, whose edits start at the base date.
    if (!tab2Pesquisada_) {
        VuvoduDateTimeEdit1->setDate(DataBase->date());
        VuvoduDateTimeEdit2->setDate(DataBase->date());
        SpeedButton1Click();
    }
}

void TF_Recebimento_Titulo::SpeedButton1Click()
{
    tab2Pesquisada_ = true;
    // With the open list empty (every title settled) the settlement's own local
    // company still names where to look.
    if (const int local = localAtual())
        localBaixa_ = local;
    Q_Baixa->Close();
    Q_Baixa->ParamByName(QStringLiteral("DATA_INICIAL"))->SetValue(dia(VuvoduDateTimeEdit1->date()));
    Q_Baixa->ParamByName(QStringLiteral("DATA_FINAL"))->SetValue(dia(VuvoduDateTimeEdit2->date()));
    Q_Baixa->ParamByName(QStringLiteral("EMPRESA"))
        ->SetValue(DBLookupComboBox3->KeyValue().isNull() ? QVariant(0) : DBLookupComboBox3->KeyValue());
    Q_Baixa->ParamByName(QStringLiteral("LOCAL"))->SetValue(localBaixa_);
    Q_Baixa->ParamByName(QStringLiteral("TIPO_BAIXA"))
        ->SetValue(DBLookupComboBox2->KeyValue().isNull() ? QVariant(0) : DBLookupComboBox2->KeyValue());
    Q_Baixa->Open();
    if (!Q_Baixa->IsEmpty())
        Q_BaixaAfterScroll();
}

Detalhe TF_Recebimento_Titulo::DetalheAtual() const
{
    return DetalheLancamento(chave(Q_Baixa, "TITULO"), chave(Q_Baixa, "MOVIMENTO_BANCARIO"), chave(Q_Baixa, "CHEQUE_PRE"),
                             chave(Q_Baixa, "SEQUENCIAL_RECEBIMENTO_FATURA"), permite_cancelar);
}

void TF_Recebimento_Titulo::abreDetalhe(const Detalhe& d)
{
    db::Query* consultas[] = {Q_Recebimento_Fatura, Q_Recebimento, Q_Recebimento_Titulo_Cheque, Q_Recebimento_Conversao};
    db::Query* escolhida = consultas[int(d.tipo)];
    for (db::Query* q : consultas)
        if (q != escolhida)
            q->Close();
    escolhida->Close();
    escolhida->Params()[0]->SetValue(d.chave);
    escolhida->Open();
    DS_Detalhe->SetDataSet(escolhida);
}

void TF_Recebimento_Titulo::Q_BaixaAfterScroll()
{
    if (!Q_Baixa->Active() || Q_Baixa->IsEmpty())
        return;
    const Detalhe d = DetalheAtual();
    abreDetalhe(d);
    b_modifica->SetEnabled(d.modifica);
    SpeedButton2->SetEnabled(d.retira);
    B_Imprime->SetVisible(d.imprime);
}

void TF_Recebimento_Titulo::reabreBaixa()
{
    const int linha = Q_Baixa->RecNo();
    SpeedButton1Click();
    if (linha > 1 && linha <= Q_Baixa->RecordCount())
        Q_Baixa->SetRecNo(linha);
}

void TF_Recebimento_Titulo::b_cancelarClick()
{
    if (!Q_Baixa->Active() || Q_Baixa->IsEmpty())
        return;
    if (ui::MessageDlg(QStringLiteral("Deseja Realmente Cancelar a Baixa ?"), ui::mtConfirmation,
                       {ui::mbYes, ui::mbNo}) != ui::mrYes)
        return;
    const Detalhe d = DetalheAtual();
    // Committed at once in both modes: a transaction left open would be undone by
    // the next window that rolls back on close.
    CancelaBaixa(frame::Data_Base(), d.tipo, d.chave);
    Reativa_Sql();
    reabreBaixa();
}

void TF_Recebimento_Titulo::SpeedButton2Click()
{
    db::DataSet* detalhe = DS_Detalhe->DataSet();
    if (detalhe != Q_Recebimento || !Q_Recebimento->Active() || Q_Recebimento->IsEmpty())
        return;
    const qlonglong movimento = chave(Q_Recebimento, "SEQUENCIAL_MOVIMENTO_BANCARIO");
    const qlonglong titulo = chave(Q_Recebimento, "SEQUENCIAL_TITULO_RECEBER");
    if (RetiraTituloMovimento(frame::Data_Base(), movimento, titulo))
        reabreBaixa();
    else {
        Q_Recebimento->Close();
        Q_Recebimento->Open();
    }
    Reativa_Sql();
}

void TF_Recebimento_Titulo::b_modificaClick()
{
    const Detalhe d = DetalheAtual();
    db::DataSet* detalhe = DS_Detalhe->DataSet();
    if (d.tipo == Lancamento::Conversao || !detalhe || !detalhe->Active() || detalhe->IsEmpty())
        return;
    reiniciaRecebimento();
    Q_Recebimento_Titulo->SQL().setLines(SqlRecebimentoLancado(d.tipo));
    switch (d.tipo) {
    case Lancamento::Fatura:
        Q_Recebimento_Titulo->ParamByName(QStringLiteral("CHAVE"))->SetValue(chave(detalhe, "SEQUENCIAL_RECEBIMENTO_FATURA"));
        Q_Recebimento_Titulo->SetUpdateObject(Upd_Recebimento_Titulo4);
        break;
    case Lancamento::Movimento:
        Q_Recebimento_Titulo->ParamByName(QStringLiteral("CHAVE"))->SetValue(chave(detalhe, "SEQUENCIAL_MOVIMENTO_BANCARIO"));
        Q_Recebimento_Titulo->ParamByName(QStringLiteral("TITULO"))->SetValue(chave(detalhe, "SEQUENCIAL_TITULO_RECEBER"));
        Q_Recebimento_Titulo->SetUpdateObject(Upd_Recebimento_Titulo2);
        break;
    case Lancamento::Cheque:
        Q_Recebimento_Titulo->ParamByName(QStringLiteral("CHAVE"))->SetValue(chave(detalhe, "ID_RECEBIMENTO_TITULO_CHEQUE"));
        Q_Recebimento_Titulo->SetUpdateObject(Upd_Recebimento_Titulo3);
        break;
    case Lancamento::Conversao:
        return;
    }
    Q_Recebimento_Titulo->Open();
    // The accounts belong to the posted title's own local company.
    empresa_liquidacao = Q_Recebimento_Titulo->FieldByName(QStringLiteral("CODIGO_EMPRESA_LOCAL"))->AsInteger();
    struct Depois {
        TF_Recebimento_Titulo& f;
        ~Depois() { f.reiniciaRecebimento(); }
    } depois{*this};
    auto editor = std::make_unique<TF_Recebimento_Titulo_Banco_Detalhe>(this, this);
    for (dataaware::TDBEdit* e : {editor->DBEdit1, editor->DBEdit6, editor->DBEdit7, editor->DBEdit8, editor->DBEdit9,
                                  editor->DBEdit10})
        e->SetReadOnly(true);
    db::Query* tabela = Q_Recebimento_Titulo;
    editor->AlteraRegistro(tabela);
    editor.reset();
    if (auto* q = qobject_cast<db::Query*>(detalhe)) {
        q->Close();
        q->Open();
    }
}

void TF_Recebimento_Titulo::B_ImprimeClick()
{
    if (AbreNotaPromissoria)
        AbreNotaPromissoria(chave(Q_Baixa, "SEQUENCIAL_RECEBIMENTO_FATURA"));
}

void AbreLiquidacaoDevolucao(QWidget* dono, double cliente, const QString& razaoSocial, bool integral,
                             const QString& sqlTituloAberto)
{
    auto janela = std::make_unique<TF_Recebimento_Titulo>(dono);
    F_Recebimento_Titulo = janela.get();
    janela->devolucao = true;
    janela->devolucao_integral = integral;
    janela->sql_devolucao = sqlTituloAberto;
    janela->Q_Local->Close();
    janela->Q_Local->SQL().setLines(janela->Q_Empresa->SQL().lines());
    janela->Q_Local->Open();
    janela->DBLookupComboBox1->SetKeyValue(0);
    janela->DBLookupComboBox3->SetKeyValue(0);
    janela->DataBase->setDate(QDate::currentDate());
    janela->ComboBox1->SetItemIndex(int(Criterio::Cliente));
    janela->ComboBox1Change();
    janela->Edit2->SetText(QString::number(qlonglong(cliente)));
    janela->Label2->setText(razaoSocial);
    for (QWidget* w : std::initializer_list<QWidget*>{janela->DBLookupComboBox1, janela->DBLookupComboBox3,
                                                      janela->DataBase, janela->ComboBox1, janela->Edit2,
                                                      janela->Edit_Mes, janela->b_cliente})
        w->setEnabled(false);
    janela->ShowModal();
    janela->devolucao = false;
}

} // namespace talvo::finance

