/*
 * Lists the invoice layouts and edits them, each layout being a database row with a description
 * and a report template. The list owns the query and data source of the rows, and its editor works
 * on the same ones. Opening the designer saves the pending row, builds a new report with its data
 * sources, loads the template found by description, and hands the report to a designer window.
 * Saving there goes back through the editor, which writes the template column in a transaction.
 * The invoice statements come from a replaceable factory, with built-in ones as fallback, and the
 * designer reads their column names from the SQL text.
 */
#include "invoicing/U_LayoutNotaFiscal.h"

#include "frame/U_DataModule_Library.h"
#include "frame/U_RotinasBanco.h"
#include "invoicing/U_LayoutDesigner.h"
#include "invoicing/U_LayoutFormulariosPapel.h"
#include "platform/report/Report.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Guard.h"

#include <QGridLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace talvo::invoicing {

namespace {

db::Query* novaQuery(QObject* dono, const char* nome, const QStringList& linhas)
{
    auto* q = new db::Query(dono);
    q->setObjectName(QString::fromLatin1(nome));
    q->SetDatabase(&frame::Data_Base());
    q->SQL().setLines(linhas);
    return q;
}

// The outgoing notes' own statements, used until the electronic-document area
// hands over its window's.
class ConsultasPadrao : public ConsultasNotaFiscal {
public:
    // The outer joins (+) keep the note when its customer, company or carrier is missing; the
    // columns of that table are then null.
    ConsultaLayout NotaFiscal() const override
    {
        return {{QStringLiteral("SELECT N.SEQUENCIAL_NOTA_SAIDA, N.NOTA_SAIDA, N.SERIE, N.ESPECIE, N.DATA_EMISSAO, N.DATA_SAIDA,"),
                 QStringLiteral("       N.TOTAL_PRODUTOS, N.VALOR_TOTAL, N.FRETE, N.VALOR_IPI, N.QUANTIDADE_VOLUMES, N.ESPECIE_VOLUMES,"),
                 QStringLiteral("       N.MARCA, N.PESO_BRUTO, N.PESO_LIQUIDO, N.OBSERVACOES_CORPO, N.TIPO_FRETE,"),
                 QStringLiteral("       C.CODIGO_CLIENTE, C.RAZAO_SOCIAL, C.CGC, C.ENDERECO, C.BAIRRO, C.CIDADE, C.UF, C.CEP,"),
                 QStringLiteral("       E.RAZAO_SOCIAL RAZAO_SOCIAL_EMPRESA, E.CNPJ CNPJ_EMPRESA, E.INSCRICAO_ESTADUAL INSCRICAO_EMPRESA,"),
                 QStringLiteral("       T.RAZAO_SOCIAL RAZAO_SOCIAL_TRANSPORTADORA"),
                 QStringLiteral("  FROM TALVO_MAT.NOTA_SAIDA N, TALVO_FIN.CLIENTE C, TALVO_FIS.EMPRESA E, TALVO_VEN.TRANSPORTADORA T"),
                 QStringLiteral(" WHERE N.SEQUENCIAL_NOTA_SAIDA = :SEQUENCIAL_NOTA_SAIDA"),
                 QStringLiteral("   AND C.CODIGO_CLIENTE(+) = N.CODIGO_CLIENTE"),
                 QStringLiteral("   AND E.CODIGO_EMPRESA(+) = N.CODIGO_EMPRESA"),
                 QStringLiteral("   AND T.SEQUENCIAL_TRANSPORTADORA(+) = N.SEQUENCIAL_TRANSPORTADORA")},
                {{QStringLiteral("SEQUENCIAL_NOTA_SAIDA"), QMetaType::Double}}};
    }
    // The total takes the quantity for unit type 'U', otherwise the weight, or the quantity when
    // the weight is null. At a price of 5 and a discount of 10 percent, 10 units give 10 * 5 * 0.9
    // = 45.00, and a weight of 2.5 gives 11.25. The product join is an inner one, so an item
    // without its product row is left out.
    ConsultaLayout ItemNota() const override
    {
        return {{QStringLiteral("SELECT I.ID_ITEM_SAIDA_PRODUTO, P.CODIGO_PRODUTO, P.DESCRICAO DESCRICAO_PRODUTO, P.CLASSIFICACAO_FISCAL,"),
                 QStringLiteral("       P.CODIGO_UNIDADE_MEDIDA, I.QUANTIDADE, I.PESO, I.VALOR_UNITARIO, I.DESCONTO,"),
                 QStringLiteral("       I.CODIGO_NATUREZA_OPERACAO, I.CODIGO_SITUACAO_TRIBUTARIA, I.ALIQUOTA_ICMS, I.VALOR_ICMS,"),
                 QStringLiteral("       ROUND(DECODE(I.TIPO_UNIDADE_MEDIDA, 'U', I.QUANTIDADE, NVL(I.PESO, I.QUANTIDADE))"),
                 QStringLiteral("             * I.VALOR_UNITARIO * (1 - NVL(I.DESCONTO, 0) / 100), 2) VALOR_TOTAL"),
                 QStringLiteral("  FROM TALVO_VEN.ITEM_SAIDA_PRODUTO I, TALVO_VEN.PRODUTO P"),
                 QStringLiteral(" WHERE I.SEQUENCIAL_NOTA_SAIDA = :SEQUENCIAL_NOTA_SAIDA"),
                 QStringLiteral("   AND P.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO"),
                 QStringLiteral(" ORDER BY I.ID_ITEM_SAIDA_PRODUTO")},
                {{QStringLiteral("SEQUENCIAL_NOTA_SAIDA"), QMetaType::Double}}};
    }
};

// A static inside a function is built on first use, so a registration made during start-up does
// not depend on the order in which source files are initialised.
FabricaConsultasNotaFiscal& fabrica()
{
    static FabricaConsultasNotaFiscal f;
    return f;
}

// Gives the target query the statement of the source and types its parameters. A QVariant built
// from a QMetaType alone is a null of that type, so the parameters carry a type but no value until
// the preview sets one. Names the statement does not have are skipped.
void copiaConsulta(db::Query& destino, const ConsultaLayout& origem)
{
    destino.Close();
    destino.SQL().setLines(origem.sql);
    for (const auto& [nome, tipo] : origem.parametros)
        if (auto* p = destino.ParamByName(nome))
            p->SetValue(QVariant(QMetaType(tipo)));
}

// Names of the columns a statement returns, read from its text without running it:
// the designer offers them as fields.
QStringList colunasDaConsulta(const QStringList& sql)
{
    // Joining the lines with a space lets a FROM at the start of a line match " FROM " too.
    const QString texto = sql.join(u' ');
    const int de = texto.indexOf(QLatin1String(" FROM "), 0, Qt::CaseInsensitive);
    // The 6 skips the word SELECT, so the statement must begin with it. The list ends at the first
    // " FROM "; without one, the length of -1 takes the rest of the text.
    const QString lista = texto.mid(6, de < 0 ? -1 : de - 6);
    QStringList colunas;
    // Parenthesis depth: a comma splits columns only at level 0, so ROUND(DECODE(a, 'U', b), 2)
    // VALOR_TOTAL stays one column despite its inner commas.
    int nivel = 0;
    QString atual;
    for (const QChar c : lista) {
        if (c == u'(')
            ++nivel;
        else if (c == u')')
            --nivel;
        if (c == u',' && nivel == 0) {
            colunas << atual;
            atual.clear();
        } else {
            atual += c;
        }
    }
    // No comma follows the last column, so it is added here.
    colunas << atual;
    QStringList nomes;
    for (QString c : colunas) {
        c = c.trimmed();
        // The last word is the alias, if there is one, and what follows its last dot is the name:
        // "E.CNPJ CNPJ_EMPRESA" gives CNPJ_EMPRESA and "N.SERIE" gives SERIE. A star, as in "N.*",
        // names no column and is dropped.
        const QString ultimo = c.section(u' ', -1).section(u'.', -1);
        if (!ultimo.isEmpty() && ultimo != QLatin1String("*"))
            nomes << ultimo.toUpper();
    }
    return nomes;
}

} // namespace

void RegistraConsultasNotaFiscal(FabricaConsultasNotaFiscal f)
{
    fabrica() = std::move(f);
}

// Falls back to the built-in statements both when no factory is registered and when the factory
// returns null, so the caller gets an object in either case.
std::unique_ptr<ConsultasNotaFiscal> CriaConsultasNotaFiscal()
{
    if (fabrica())
        if (auto c = fabrica()())
            return c;
    return std::make_unique<ConsultasPadrao>();
}

// Tells whether no other layout has this description, and shows the message itself when one does,
// so the caller has only to stop. The layout's own id is excluded; otherwise saving an unchanged
// description would clash with itself. The comparison is exact, so the caller passes the text in
// the form in which it is stored.
bool DescricaoLayoutLivre(db::Database& db, const QString& descricao, double idLayout)
{
    db::Query q;
    q.SetDatabase(&db);
    q.SQL().setLines({QStringLiteral("SELECT ID_LAYOUT_NOTA_FISCAL FROM TALVO_FIS.LAYOUT_NOTA_FISCAL"),
                      QStringLiteral(" WHERE DESCRICAO = :DESCRICAO AND ID_LAYOUT_NOTA_FISCAL <> :ID")});
    q.ParamByName(QStringLiteral("DESCRICAO"))->SetAsString(descricao);
    q.ParamByName(QStringLiteral("ID"))->SetAsFloat(idLayout);
    q.Open();
    if (q.IsEmpty())
        return true;
    ui::MessageDlg(QStringLiteral("Já existe um layout com a descrição %1! Por favor, verifique!").arg(descricao), ui::mtError,
                   {ui::mbOK});
    return false;
}

// The list.

TF_LayoutNotaFiscal::TF_LayoutNotaFiscal(QWidget* parent) : framework::TF_EntryGrid2(parent)
{
    setObjectName(QStringLiteral("F_LayoutNotaFiscal"));
    SetCaption(QStringLiteral("Layout Nota Fiscal"));
    Q_Layout = novaQuery(this, "Q_Layout", {QStringLiteral("SELECT l.ID_LAYOUT_NOTA_FISCAL, l.DESCRICAO"),
                                            QStringLiteral("  FROM TALVO_FIS.LAYOUT_NOTA_FISCAL l"),
                                            QStringLiteral(" ORDER BY l.ID_LAYOUT_NOTA_FISCAL")});
    // Edits stay in the query's cache until they are applied; Upd_Layout then supplies the
    // statements. The OLD_ parameters carry the key as it was read.
    Q_Layout->SetCachedUpdates(true);
    Upd_Layout = new db::UpdateSQL(this);
    Upd_Layout->ModifySQL().setLines({QStringLiteral("UPDATE TALVO_FIS.LAYOUT_NOTA_FISCAL SET DESCRICAO = :DESCRICAO"),
                                      QStringLiteral(" WHERE ID_LAYOUT_NOTA_FISCAL = :OLD_ID_LAYOUT_NOTA_FISCAL")});
    Upd_Layout->InsertSQL().setLines({QStringLiteral("INSERT INTO TALVO_FIS.LAYOUT_NOTA_FISCAL (ID_LAYOUT_NOTA_FISCAL, DESCRICAO)"),
                                      QStringLiteral("VALUES (:ID_LAYOUT_NOTA_FISCAL, :DESCRICAO)")});
    Upd_Layout->DeleteSQL().setLines(
        {QStringLiteral("DELETE FROM TALVO_FIS.LAYOUT_NOTA_FISCAL WHERE ID_LAYOUT_NOTA_FISCAL = :OLD_ID_LAYOUT_NOTA_FISCAL")});
    Q_Layout->SetUpdateObject(Upd_Layout);
    // The id is drawn from the sequence as soon as the row is inserted, so it is already there
    // when Grava() checks the description against the other layouts.
    Q_Layout->AfterInsert = [](db::DataSet& d) {
        d.FieldByName(QStringLiteral("ID_LAYOUT_NOTA_FISCAL"))
            ->SetAsLargeInt(frame::ProximoValorSequencia(QStringLiteral("TALVO_FIS.SQ_LAYOUT_NOTA_FISCAL")));
    };
    DS_Layout = new dataaware::DataSource(this);
    DS_Layout->SetDataSet(Q_Layout);
    DBGrid1 = new dataaware::TDBGrid(this);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    DBGrid1->SetDataSource(DS_Layout);
    DBGrid1->SetReadOnly(true);
    DBGrid1->SetOptions(dataaware::dgTitles | dataaware::dgIndicator | dataaware::dgColumnResize | dataaware::dgRowSelect);
    DBGrid1->SetColumns({{QStringLiteral("ID_LAYOUT_NOTA_FISCAL"), QStringLiteral("Código"), {}, true},
                         {QStringLiteral("DESCRICAO"), QStringLiteral("Descrição"), {}, true}});
    // The grid is read-only, so a double click opens the editor instead, under the same condition
    // as the button.
    DBGrid1->OnDblClick = [this](QObject* s) {
        if (B_Altera->Enabled())
            B_AlteraClick(s);
    };
    formLayout()->addWidget(DBGrid1, 1);
    MainTable = Q_Layout;
    Grid = DBGrid1;
    B_Filtro->setVisible(false);
    B_Print->setVisible(false);
    B_Novo->OnClick = [this](QObject* s) { B_NovoClick(s); };
    // Created after DS_Layout, because the editor's constructor takes the data source from this
    // list.
    F_LayoutNotaFiscalDetalhe = new TF_LayoutNotaFiscalDetalhe(this);
    resize(560, 420);
}

TF_LayoutNotaFiscal::~TF_LayoutNotaFiscal() = default;

void TF_LayoutNotaFiscal::FormShow(QObject* Sender)
{
    TF_EntryGrid2::FormShow(Sender);
    // Closing first makes Open() read the rows again each time the form is shown.
    Q_Layout->Close();
    Q_Layout->Open();
}

void TF_LayoutNotaFiscal::B_NovoClick(QObject*)
{
    F_LayoutNotaFiscalDetalhe->NovoRegistro(MainTable);
}

void TF_LayoutNotaFiscal::B_AlteraClick(QObject* Sender)
{
    TF_EntryGrid2::B_AlteraClick(Sender);
    // An empty list has no current row to hand to the editor.
    if (Q_Layout->IsEmpty())
        return;
    F_LayoutNotaFiscalDetalhe->AlteraRegistro(MainTable);
}

void TF_LayoutNotaFiscal::B_ExcluiClick(QObject* Sender)
{
    TF_EntryGrid2::B_ExcluiClick(Sender);
    if (Q_Layout->IsEmpty())
        return;
    F_LayoutNotaFiscalDetalhe->ExcluiRegistro(MainTable);
}

void TF_LayoutNotaFiscal::SetCustomForm(const QString& FormName, int ax, int ay)
{
    invoicing::SetCustomForm(FormName, ax, ay);
}

void TF_LayoutNotaFiscal::SetFormToPrinter(const QString& FormName)
{
    invoicing::SetFormToPrinter(FormName);
}

// The editor.

TF_LayoutNotaFiscalDetalhe::TF_LayoutNotaFiscalDetalhe(TF_LayoutNotaFiscal* lista)
    : framework::TF_DetailGrid2(lista), lista_(lista)
{
    setObjectName(QStringLiteral("F_LayoutNotaFiscalDetalhe"));
    SetCaption(QStringLiteral("Detalhes Layout Nota Fiscal"));
    DS_Layout = lista->DS_Layout;
    // The template row is found by description, not by id. This is why descriptions are kept
    // unique and why a pending description is saved before the designer opens.
    Q_Template = novaQuery(this, "Q_Template", {QStringLiteral("SELECT * FROM TALVO_FIS.LAYOUT_NOTA_FISCAL L"),
                                                QStringLiteral("WHERE L.DESCRICAO = :NOME"),
                                                QStringLiteral("ORDER BY L.ID_LAYOUT_NOTA_FISCAL")});
    Q_Template->SetCachedUpdates(true);
    Upd_Template = new db::UpdateSQL(this);
    // Writes the template column alone, so saving a template cannot overwrite a description. There
    // is no insert statement: SalvaTemplate() edits a row that must already exist.
    Upd_Template->ModifySQL().setLines({QStringLiteral("UPDATE TALVO_FIS.LAYOUT_NOTA_FISCAL SET LAYOUT = :LAYOUT"),
                                        QStringLiteral(" WHERE ID_LAYOUT_NOTA_FISCAL = :OLD_ID_LAYOUT_NOTA_FISCAL")});
    Q_Template->SetUpdateObject(Upd_Template);
    // Both stay without a statement until AtualizaQuerysReport() fills them from the current
    // ConsultasNotaFiscal.
    Q_NotaFiscal = novaQuery(this, "Q_NotaFiscal", {});
    Q_ItemNota = novaQuery(this, "Q_ItemNota", {});
    Q_Imprime_Comprovante_Retencao = novaQuery(this, "Q_Imprime_Comprovante_Retencao", {
        QStringLiteral("SELECT C.ID_COMPROVANTE_RETENCAO_IVA, C.NUMERO_COMPROVANTE, C.DATA_PAGAMENTO_FATURA,"),
        QStringLiteral("       TRUNC(C.DATA_CRIACAO) DATA_COMPROVANTE, C.VALOR_TRANSACAO, C.IVA_INCLUIDO,"),
        QStringLiteral("       C.VALOR_TOTAL_TRANSACAO, C.RETENCAO_5, C.RETENCAO_10, C.TOTAL_RETENCAO,"),
        QStringLiteral("       P.ID_LAYOUT_COMPROVANTE, P.ALIQUOTA_RETENCAO_1, P.ALIQUOTA_RETENCAO_2,"),
        QStringLiteral("       F.RAZAO_SOCIAL, F.CGC, I.CIFRA,"),
        QStringLiteral("       TALVO_FIS.PKG_COMPROVANTE_RETENCAO_IVA.RETORNA_TITULOS_COMPROVANTE(C.ID_COMPROVANTE_RETENCAO_IVA) NUMERO_TITULOS,"),
        QStringLiteral("       TALVO.EXTENSO_ESPANHOL(C.TOTAL_RETENCAO, C.CODIGO_INDICE) VALOR_TOTAL_EXTENSO"),
        QStringLiteral("  FROM TALVO_FIS.COMPROVANTE_RETENCAO_IVA C, TALVO_FIS.PARAMETRO_RETENCAO_IVA P,"),
        QStringLiteral("       TALVO_MAT.FORNECEDOR F, TALVO_FIN.INDICE I"),
        QStringLiteral(" WHERE C.ID_RELACIONAMENTO_RETENCAO_IVA = :ID_RELACIONAMENTO_RETENCAO_IVA"),
        QStringLiteral("   AND P.CODIGO_EMPRESA = C.CODIGO_EMPRESA"),
        QStringLiteral("   AND F.CODIGO_FORNECEDOR = C.CODIGO_FORNECEDOR"),
        QStringLiteral("   AND I.CODIGO_INDICE = C.CODIGO_INDICE"),
    });

    auto* corpo = new QWidget(this);
    auto* grade = new QGridLayout(corpo);
    DBEdit1 = new dataaware::TDBEdit(corpo);
    DBEdit1->setObjectName(QStringLiteral("DBEdit1"));
    DBEdit1->SetDataSource(DS_Layout);
    DBEdit1->SetDataField(QStringLiteral("ID_LAYOUT_NOTA_FISCAL"));
    DBEdit1->setReadOnly(true);
    DBEdit1->setMaximumWidth(90);
    DBEdit2 = new dataaware::TDBEdit(corpo);
    DBEdit2->setObjectName(QStringLiteral("DBEdit2"));
    DBEdit2->SetDataSource(DS_Layout);
    DBEdit2->SetDataField(QStringLiteral("DESCRICAO"));
    // Upper case here matches the upper-cased text that Grava() compares.
    DBEdit2->SetCharCase(dataaware::ecUpperCase);
    DBEdit2->setMaxLength(40);
    grade->addWidget(new QLabel(QStringLiteral("Código"), corpo), 0, 0);
    grade->addWidget(DBEdit1, 0, 1);
    grade->addWidget(new QLabel(QStringLiteral("Descrição"), corpo), 1, 0);
    grade->addWidget(DBEdit2, 1, 1);
    GroupLayout = new QGroupBox(QStringLiteral("Layout"), corpo);
    auto* g = new QVBoxLayout(GroupLayout);
    B_AbrirArquivo = new dataaware::TSpeedButton(QStringLiteral("B_AbrirArquivo"), QStringLiteral("A&brir Arquivo"),
                                                 QStringLiteral("Abre o gerador de relatórios"), GroupLayout);
    g->addWidget(B_AbrirArquivo);
    grade->addWidget(GroupLayout, 2, 0, 1, 2);
    grade->setRowStretch(3, 1);
    formLayout()->addWidget(corpo, 1);
    FirstTabField = DBEdit2;
    B_AbrirArquivo->OnClick = [this](QObject*) { B_AbrirArquivoClick(); };
    resize(460, 220);
}

TF_LayoutNotaFiscalDetalhe::~TF_LayoutNotaFiscalDetalhe()
{
    // The report holds plain pointers to the data sources, so they are detached while both still
    // exist.
    DestroiFonteDados();
}

void TF_LayoutNotaFiscalDetalhe::FormShow(QObject* Sender)
{
    FirstTabField = DBEdit2;
    TF_DetailGrid2::FormShow(Sender);
}

// Checks that the description is free before the inherited save. The text is trimmed and
// upper-cased first, so " modelo a" is checked as "MODELO A". An empty description skips the
// check, as does a row that is not being edited or inserted. On a clash the focus returns to the
// description and the save is aborted.
void TF_LayoutNotaFiscalDetalhe::Grava()
{
    db::Query* m = lista_->Q_Layout;
    if (m->State() == db::dsEdit || m->State() == db::dsInsert) {
        ExecutaOnExit();
        const QString descricao = m->FieldByName(QStringLiteral("DESCRICAO"))->AsString().trimmed().toUpper();
        if (!descricao.isEmpty()
            && !DescricaoLayoutLivre(frame::Data_Base(), descricao,
                                     m->FieldByName(QStringLiteral("ID_LAYOUT_NOTA_FISCAL"))->AsFloat())) {
            DBEdit2->setFocus();
            ui::Abort();
        }
    }
    TF_DetailGrid2::Grava();
}

void TF_LayoutNotaFiscalDetalhe::B_AbrirArquivoClick()
{
    db::Query* m = lista_->Q_Layout;
    if (m->State() == db::dsEdit || m->State() == db::dsInsert) {
        // The designer finds the template by description in the database, so a new or renamed row
        // has to be stored first. Edit() then puts the row back into editing, as the user left it.
        Grava();
        m->Edit();
    }
    if (m->FieldByName(QStringLiteral("DESCRICAO"))->AsString().trimmed().isEmpty()) {
        ui::MessageDlg(QStringLiteral("É necessário preencher o campo Descrição! Por favor, verifique!"), ui::mtError, {ui::mbOK});
        return;
    }
    DesignReport();
}

// Replacing Relatorio destroys the previous report, so its sources are detached beforehand, as
// LoadReport() does.
void TF_LayoutNotaFiscalDetalhe::NewReport()
{
    Relatorio = std::make_unique<report::Report>();
    Relatorio->library = &ui::ownLibrary();
}

void TF_LayoutNotaFiscalDetalhe::DestroiFonteDados()
{
    // The report lets go of each source before clear() destroys them. On the first load there is
    // no report yet and the list is empty.
    if (Relatorio)
        for (const auto& [nome, fonte] : FontesDados)
            Relatorio->setDataSource(nome, nullptr);
    FontesDados.clear();
}

// Needs a report from NewReport() and an empty FontesDados. The statements are requested anew on
// each load, so a factory registered in the meantime takes effect the next time the designer
// opens. FontesDados owns the sources while the report gets plain pointers, and the names given
// here are the ones DesignReport() offers and CamposDaFonte compares.
void TF_LayoutNotaFiscalDetalhe::AtualizaQuerysReport()
{
    const auto consultas = CriaConsultasNotaFiscal();
    copiaConsulta(*Q_NotaFiscal, consultas->NotaFiscal());
    copiaConsulta(*Q_ItemNota, consultas->ItemNota());
    for (auto [nome, consulta] : {std::pair{"RBpp_NotaFiscal", Q_NotaFiscal}, std::pair{"RBpp_ItemNota", Q_ItemNota},
                                  std::pair{"RBpp_Imprime_Comprovante_Retencao", Q_Imprime_Comprovante_Retencao}}) {
        auto fonte = std::make_unique<framework::RelatorioDataSet>(consulta);
        Relatorio->setDataSource(QString::fromLatin1(nome), fonte.get());
        FontesDados.emplace_back(QString::fromLatin1(nome), std::move(fonte));
    }
}

// The order matters: the old sources are detached while the old report still exists, then a new
// report is made, and only then can the new sources be attached to it.
void TF_LayoutNotaFiscalDetalhe::LoadReport()
{
    DestroiFonteDados();
    NewReport();
    AtualizaQuerysReport();
    const QString descricao = lista_->Q_Layout->FieldByName(QStringLiteral("DESCRICAO"))->AsString();
    Q_Template->Close();
    Q_Template->ParamByName(QStringLiteral("NOME"))->SetAsString(descricao);
    Q_Template->Open();
    Relatorio->name = descricao;
    // A layout that has no template yet keeps the blank report.
    if (!Q_Template->IsEmpty() && !Q_Template->FieldByName(QStringLiteral("LAYOUT"))->IsNull())
        Relatorio->loadTemplate(Q_Template->FieldByName(QStringLiteral("LAYOUT"))->AsBytes());
}

// Writes the template into the row whose description equals the report's name. A missing row
// raises an exception, as does a failed write, and OnSalvar passes it on to the designer.
void TF_LayoutNotaFiscalDetalhe::SalvaTemplate()
{
    if (Relatorio->name.isEmpty())
        Relatorio->name = lista_->Q_Layout->FieldByName(QStringLiteral("DESCRICAO"))->AsString();
    Q_Template->Close();
    Q_Template->ParamByName(QStringLiteral("NOME"))->SetAsString(Relatorio->name);
    Q_Template->Open();
    if (Q_Template->IsEmpty())
        throw std::runtime_error(QStringLiteral("Layout %1 não encontrado!").arg(Relatorio->name).toStdString());
    Q_Template->Edit();
    Q_Template->FieldByName(QStringLiteral("LAYOUT"))->SetValue(Relatorio->saveTemplate());
    Q_Template->Post();
    db::Database& banco = frame::Data_Base();
    // False when a transaction is already running, as it is when DesignReport() has started one.
    // The commit below ends that transaction too, so a new one is started for the rest of the
    // session.
    const bool minha = !banco.InTransaction();
    if (minha)
        banco.StartTransaction();
    try {
        Q_Template->ApplyUpdates();
        banco.Commit();
        // The cached change is dropped only after the commit, when the database surely has it.
        Q_Template->CommitUpdates();
        if (!minha)
            banco.StartTransaction();
    } catch (...) {
        // Undoes the write and discards the cached change, so a second attempt starts from the
        // stored row. No transaction is left open here; the next save then starts its own.
        if (banco.InTransaction())
            banco.Rollback();
        Q_Template->CancelUpdates();
        throw;
    }
}

// Runs one designer session on a newly loaded report. The designer is a local object that refers
// to *Relatorio, so the report must not be replaced while it is open, and the Designer pointer is
// valid only until this method clears it. The callbacks are set before the window runs, since
// saving, previewing and the field choice all go through them.
void TF_LayoutNotaFiscalDetalhe::DesignReport()
{
    LoadReport();
    TF_LayoutDesigner designer(*Relatorio, this);
    Designer = &designer;
    designer.setWindowState(designer.windowState() | Qt::WindowMaximized);
    for (const auto& [nome, fonte] : FontesDados)
        designer.Fontes << nome;
    // The columns come from the SQL text, so fields can be chosen before a query has been opened.
    // An unknown source offers none.
    designer.CamposDaFonte = [this](const QString& fonte) {
        if (fonte == QLatin1String("RBpp_NotaFiscal"))
            return colunasDaConsulta(Q_NotaFiscal->SQL().lines());
        if (fonte == QLatin1String("RBpp_ItemNota"))
            return colunasDaConsulta(Q_ItemNota->SQL().lines());
        if (fonte == QLatin1String("RBpp_Imprime_Comprovante_Retencao"))
            return colunasDaConsulta(Q_Imprime_Comprovante_Retencao->SQL().lines());
        return QStringList();
    };
    designer.OnSalvar = [this] { SalvaTemplate(); };
    // The preview runs the invoice statements for the note the user names.
    designer.AntesDeVisualizar = [this] {
        QString nota;
        if (!ui::InputQuery(QStringLiteral("Visualizar"), QStringLiteral("Sequencial da nota fiscal:"), nota))
            return false;
        bool ok = false;
        // Text that is not a number, including an empty answer, gives up the preview before a
        // query is touched.
        const double chave = nota.trimmed().toDouble(&ok);
        if (!ok) {
            ui::MessageDlg(QStringLiteral("Informe o sequencial de uma nota fiscal!"), ui::mtError, {ui::mbOK});
            return false;
        }
        // All parameters of both statements receive the same key, so a registered statement may
        // take no parameter other than the note's. The withholding receipt query is not opened
        // here, and the Active() test below skips its source while it is closed.
        for (db::Query* q : {Q_NotaFiscal, Q_ItemNota}) {
            q->Close();
            for (int i = 0; i < q->ParamCount(); ++i)
                q->Params()[i]->SetAsFloat(chave);
            q->Open();
        }
        // Fields of a source other than the report's rows read its first row.
        for (const auto& [nome, fonte] : FontesDados)
            if (fonte->dataSet() && fonte->dataSet()->Active())
                fonte->first();
        return true;
    };
    designer.Recarrega();
    db::Database& banco = frame::Data_Base();
    if (!banco.InTransaction())
        banco.StartTransaction();
    // A hook, when set, receives the finished designer in place of the modal loop, so the session
    // can be driven without a user.
    if (antesDeMostrar)
        antesDeMostrar(designer);
    else
        designer.exec();
    Designer = nullptr;
    // Checked again because a failed save may already have rolled the transaction back.
    if (banco.InTransaction())
        banco.Commit();
}

} // namespace talvo::invoicing
