/*
 * Lets a user pick a document template, fill in its parameters, and preview or print it as a
 * report or through a text editor. Leaving the code field is the turning point: the exit handler
 * tears down what the previous template left, looks up the new one and rebuilds the parameter
 * panel. A run then reads the template row, creates queries, data sources and pipelines as
 * children of the form, and copies the panel's values into the query parameters. These objects and
 * the panel controls are found again by object name, so the name prefixes must match between
 * creation, lookup and removal. The calls that work without a screen follow the same path by
 * setting the code field and running the exit handler themselves.
 */
#include "edoc/templates/U_ImprimeDocumento.h"
#include "edoc/GanchoBiblioteca.h"

#include "edoc/U_eDoc.h"
#include "edoc/templates/U_EditorTexto.h"
#include "edoc/templates/U_eDocImpressaoDocumentos.h"
#include "frame/U_RotinasBanco.h"
#include "framework/C_PesquisaGlobal5.h"
#include "framework/U_Preview.h"
#include "platform/dataaware/Controls.h"
#include "platform/dataaware/DBControls.h"
#include "platform/dataaware/DataSource.h"
#include "platform/dataaware/StdCtrls.h"
#include "platform/db/Query.h"
#include "platform/db/ValueText.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Guard.h"

#include <QGuiApplication>
#include <QHBoxLayout>
#include <QScreen>

namespace talvo::edoc {

// Factory for the text editor. It may be empty, so executaModelo tests it before the call and also
// tests what it returns.
std::function<std::unique_ptr<EditorTextoModelo>()> criarEditorTextoModelo TALVO_GANCHO;
// Points at a window that somebody else owns. The factory at the end sets it and the window's
// destructor clears it.
TF_ImprimeDocumento* F_ImprimeDocumento = nullptr;

namespace {

// The look-up glyph.
void glifoPesquisa(dataaware::TSpeedButton* b)
{
    b->setText(QStringLiteral("..."));
    b->setToolButtonStyle(Qt::ToolButtonTextOnly);
    b->setFixedSize(23, 22);
}

const QString kAdvertencia = QStringLiteral(".:: Advertência ::.");
const QString kProblemaModelo = QStringLiteral("Problemas ao buscar o modelo. Verifique o cadastro de modelos!");

// The folder-group-user join of the templates a user may see. Equality: a name with
// "_" or "%" must not reach the templates of other users.
const QString kGrupoUsuario = QStringLiteral("PASTA.ID_GRUPO_DOCUMENTO_PASTA = MODELO.ID_GRUPO_DOCUMENTO_PASTA"
                                             " AND GRUPO.ID_GRUPO_DOCUMENTO = PASTA.ID_GRUPO_DOCUMENTO"
                                             " AND GRUPO.USUARIO = TRIM(USER)");
// These aliases are the ones kGrupoUsuario joins, so the two constants must be used together. The
// search window and the check of a typed code share them, which gives both the same view of what
// the user may open.
const QString kTabelasModelo = QStringLiteral("TALVO.MODELO_DOCUMENTO MODELO, TALVO.GRUPO_DOCUMENTO_PASTA PASTA, "
                                              "TALVO.GRUPO_DOCUMENTO_USUARIO GRUPO");

using dadosmodelo::linhasSql;

// A missing property reads as 0. On panel controls the tag holds the parameter's ORDEM, which is
// the key of its IN list.
int tagDe(const QObject* o)
{
    return o->property("Tag").toInt();
}

// Does not return, so callers need no exit path of their own after a refusal.
[[noreturn]] void recusaModelo()
{
    ui::Application->MessageBox(kProblemaModelo, kAdvertencia, ui::MB_ICONERROR);
    ui::Abort();
}

// Text of a panel control as a query parameter takes it: a memo gives all its lines together, a
// date its displayed form. Null and other widget types give an empty string.
QString textoControle(QWidget* c)
{
    if (auto* e = qobject_cast<dataaware::TEdit*>(c))
        return e->Text();
    if (auto* m = qobject_cast<dataaware::TMemo*>(c))
        return m->Lines().Text();
    if (auto* d = qobject_cast<TDateEdit*>(c))
        return d->text();
    return {};
}

} // namespace

// Accepts exactly one statement that starts with SELECT or WITH. The text is first reduced to
// plain code, with quoted parts replaced by x and comments by a blank, so that their content
// cannot influence the tests at the end. For example SELECT 'a;b' FROM DUAL passes because its
// semicolon disappears with the literal, while SELECT 1 FROM DUAL; is refused even though nothing
// follows the semicolon.
bool consultaUnica(const QString& sql)
{
    // The code outside literals, quoted names and comments.
    QString codigo;
    for (int i = 0; i < sql.size(); ++i) {
        const QChar c = sql[i];
        const QChar prox = i + 1 < sql.size() ? sql[i + 1] : QChar();
        if (c == u'\'' || c == u'"') {
            int j = i + 1;
            while (j < sql.size()) {
                if (sql[j] == c) {
                    // A doubled apostrophe is part of the literal and does not end it. In 'it''s'
                    // the pair at positions 3 and 4 is jumped over and the literal closes at
                    // position 6. A double quote has no such escape here.
                    if (c == u'\'' && j + 1 < sql.size() && sql[j + 1] == c) {
                        j += 2;
                        continue;
                    }
                    break;
                }
                ++j;
            }
            if (j >= sql.size())
                return false; // unterminated
            codigo += QLatin1String(" x ");
            // Rests on the closing quote; the loop's own increment steps past it.
            i = j;
        } else if (c == u'-' && prox == u'-') {
            // Stops on the line break, which the outer increment then skips. The blank added
            // afterwards takes its place, so words on both sides of the comment do not run
            // together.
            while (i < sql.size() && sql[i] != u'\n')
                ++i;
            codigo += u' ';
        } else if (c == u'/' && prox == u'*') {
            const int fim = sql.indexOf(QLatin1String("*/"), i + 2);
            if (fim < 0)
                return false;
            codigo += u' ';
            i = fim + 1;
        } else {
            codigo += c;
        }
    }
    if (codigo.contains(u';'))
        return false;
    QString t = codigo.trimmed();
    // A statement may be wrapped in parentheses, as in ((SELECT ...) UNION ...), so the opening
    // ones are peeled off before the first word is read.
    while (t.startsWith(u'('))
        t = t.mid(1).trimmed();
    // The first word ends at the first character that is neither a letter nor an underscore, so
    // select*from yields SELECT. Empty text yields an empty word and is refused.
    const QString primeira = t.section(QRegularExpression(QStringLiteral("[^A-Za-z_]")), 0, 0).toUpper();
    return primeira == QLatin1String("SELECT") || primeira == QLatin1String("WITH");
}

// The name becomes the object name, by which controleParametro finds the control. The display
// format matters beyond looks: it is the text handed to a query parameter that is not of a date
// type.
TDateEdit::TDateEdit(const QString& name, QWidget* parent) : QDateEdit(parent)
{
    setObjectName(name);
    setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    setCalendarPopup(true);
    setFrame(true);
}

namespace dadosmodelo {

// Folds Windows line ends first so that no carriage return stays at the end of a line. Empty text
// gives a list with one empty line, not an empty list.
QStringList linhasSql(const QString& texto)
{
    QString t = texto;
    t.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    return t.split(QLatin1Char('\n'));
}

// Opens the list of a template's queries, leaving out those flagged PESQUISA. The left join keeps
// queries that have no master; their NOME_MASTER is null, which remove tests. The caller owns the
// result and may walk it several times, as CriaDadosModelo does.
std::unique_ptr<db::Query> consulta(QObject* dono, double modelo)
{
    auto q = std::make_unique<db::Query>(dono);
    q->SetDatabaseName(QStringLiteral("Data_Base"));
    q->SQL().setLines({QStringLiteral("/*PRG #7730*/ SELECT Q.ID_MODELO_DOCUMENTO_QUERY, Q.NOME, Q.COMANDO_SQL, M.NOME NOME_MASTER"),
                       QStringLiteral("  FROM TALVO.MODELO_DOCUMENTO_QUERY Q"),
                       QStringLiteral("  LEFT JOIN TALVO.MODELO_DOCUMENTO_QUERY M ON M.ID_MODELO_DOCUMENTO_QUERY = Q.ID_QUERY_MASTER"),
                       QStringLiteral(" WHERE Q.ID_MODELO_DOCUMENTO = :1"),
                       QStringLiteral("   AND NVL(Q.PESQUISA,0) = 0"),
                       QStringLiteral(" ORDER BY NVL(Q.ID_QUERY_MASTER,0), Q.ID_MODELO_DOCUMENTO_QUERY")});
    q->ParamByName(QStringLiteral("1"))->SetAsFloat(modelo);
    q->Open();
    return q;
}

// The query is returned closed and belongs to dono. Its object name is the handle for finding and
// deleting it later.
db::Query* novaConsulta(QObject* dono, const QString& nomeObjeto, const QString& sql)
{
    auto* q = new db::Query(dono);
    q->setObjectName(nomeObjeto);
    q->SetDatabaseName(QStringLiteral("Data_Base"));
    q->SQL().setLines(linhasSql(sql));
    return q;
}

// Every query gets a data source, but only type R gets a pipeline, registered with the report
// under the plain query name. The report therefore has to exist before this call, because without
// one the pipeline is made but attached to nothing.
void liga(QObject* dono, const QString& nome, db::Query* q, const QString& tipo, report::Report* relatorio)
{
    auto* ds = new dataaware::DataSource(dono);
    ds->setObjectName(QStringLiteral("RBds_") + nome);
    ds->SetDataSet(q);
    if (tipo == QLatin1String("R")) {
        auto* pp = new PipelineModelo(QStringLiteral("RBpp_") + nome, nome, q, dono);
        if (relatorio)
            relatorio->setDataSource(nome, pp);
    }
}

// Deletes the components of a template, working out their names from the same list of queries that
// served to create them. The callback runs just before each deletion, so the owner can drop
// pointers of its own while the object is still valid.
void remove(QObject* dono, double modelo, const QString& prefixoConsulta, report::Report* relatorio,
            const std::function<void(QObject*)>& antes)
{
    auto dados = consulta(dono, modelo);
    for (dados->First(); !dados->Eof(); dados->Next()) {
        const QString nome = dados->FieldByName(QStringLiteral("NOME"))->AsString();
        // The order matters: the pipeline and the data source refer to the query, so they go
        // before it.
        QStringList nomes{QStringLiteral("RBpp_") + nome, QStringLiteral("RBds_") + nome, prefixoConsulta + nome};
        if (!dados->FieldByName(QStringLiteral("NOME_MASTER"))->IsNull())
            nomes << QStringLiteral("rbMasterDs_") + dados->FieldByName(QStringLiteral("NOME_MASTER"))->AsString();
        for (const QString& n : nomes) {
            // Repeats until no child of that name is left, since two objects may share a name.
            // Each deletion takes the object out of the owner's children, which is what ends the
            // loop.
            while (QObject* o = dono->findChild<QObject*>(n, Qt::FindDirectChildrenOnly)) {
                // The report holds a bare pointer to the pipeline and would keep it after the
                // deletion, so the entry is cleared first.
                if (auto* pp = dynamic_cast<PipelineModelo*>(o); pp && relatorio)
                    relatorio->setDataSource(pp->UserName, nullptr);
                if (antes)
                    antes(o);
                delete o;
            }
        }
    }
}

} // namespace dadosmodelo

// A null owner is allowed; pp_Reports is made that way because a smart pointer holds it. UserName
// is the key under which the report knows the data, separate from the object name.
PipelineModelo::PipelineModelo(const QString& nome, const QString& userName, db::DataSet* dados, QObject* dono)
    : QObject(dono), framework::RelatorioDataSet(dados), UserName(userName)
{
    setObjectName(nome);
}

// Opens the data set when it is still closed, so a query runs only once the report starts reading
// it. That leaves time to set its parameters after the pipeline has been attached.
void PipelineModelo::first()
{
    if (db::DataSet* ds = dataSet(); ds && !ds->Active())
        ds->Open();
    framework::RelatorioDataSet::first();
    lido_ = true;
}

// Goes to the first row before the first read, and just once: first() sets lido_, so later reads
// leave the current row alone. The cast is needed because the reading methods are const.
void PipelineModelo::garante() const
{
    if (!lido_)
        const_cast<PipelineModelo*>(this)->first();
}

// Like the other readers below, this may be called before first(), so it makes sure the data set
// is open and positioned before it passes the question on.
bool PipelineModelo::eof() const
{
    garante();
    return framework::RelatorioDataSet::eof();
}

bool PipelineModelo::hasField(const QString& name) const
{
    garante();
    return framework::RelatorioDataSet::hasField(name);
}

QVariant PipelineModelo::value(const QString& name) const
{
    garante();
    return framework::RelatorioDataSet::value(name);
}

QString PipelineModelo::displayText(const QString& name, const QString& displayFormat) const
{
    garante();
    return framework::RelatorioDataSet::displayText(name, displayFormat);
}

// Hands out a reference to one shared function, so assigning to it replaces the search for every
// window. The default uses the global search window when there is one; otherwise it makes a
// temporary one that lives until the call returns.
std::function<QVariant(const QString&, const db::ParamList*, int, int, int)>& TF_ImprimeDocumento::pesquisa()
{
    static std::function<QVariant(const QString&, const db::ParamList*, int, int, int)> f =
        [](const QString& sql, const db::ParamList* valores, int resultado, int campo, int operador) {
            std::unique_ptr<framework::TF_PesquisaGlobal5> propria;
            framework::TF_PesquisaGlobal5* janela = framework::F_PesquisaGlobal5;
            if (!janela) {
                propria = std::make_unique<framework::TF_PesquisaGlobal5>();
                janela = propria.get();
            }
            if (valores) {
                // The values stay bound: Open keeps those of parameters whose names stay.
                janela->Query->SQL().setLines(linhasSql(sql));
                // The parameters come from the SQL text, so values can be assigned only after the
                // text is set.
                janela->Query->Params().AssignValues(*valores);
            }
            return janela->Open(sql, resultado, campo, operador, framework::pgWordSearch, QString());
        };
    return f;
}

// Replaceable in the same way as pesquisa(); the default sends the report straight to print().
std::function<void(report::Report&)>& TF_ImprimeDocumento::imprimeRelatorio()
{
    static std::function<void(report::Report&)> f = [](report::Report& r) { r.print(); };
    return f;
}

TF_ImprimeDocumento::TF_ImprimeDocumento(QWidget* parent) : framework::TF_Print_Form5(parent)
{
    setObjectName(QStringLiteral("F_ImprimeDocumento"));
    SetCaption(QStringLiteral("Impressão de Documentos"));

    auto* topo = new QWidget(this);
    auto* h = new QHBoxLayout(topo);
    h->setContentsMargins(8, 4, 8, 4);
    auto* rotulo = new dataaware::TLabel(QStringLiteral("Label1"), QStringLiteral("Documento"), topo);
    edtDocumento = new dataaware::TEdit(QStringLiteral("edtDocumento"), topo);
    edtDocumento->setFixedWidth(80);
    btnDocumento = new dataaware::TSpeedButton(QStringLiteral("btnDocumento"), QString(), QString(), topo);
    glifoPesquisa(btnDocumento);
    lblDocumento = new dataaware::TLabel(QStringLiteral("lblDocumento"), QStringLiteral("<Nenhum>"), topo);
    lblDocumento->SetFontColor(QColor(0, 0, 128));
    QFont negrito = lblDocumento->font();
    negrito.setBold(true);
    lblDocumento->setFont(negrito);
    h->addWidget(rotulo);
    h->addWidget(edtDocumento);
    h->addWidget(btnDocumento);
    h->addWidget(lblDocumento, 1);
    formLayout()->addWidget(topo);
    formLayout()->addStretch(1);
    gbParametros = new dataaware::TGroupBox(QStringLiteral("gbParametros"), QStringLiteral("Parâmetros"), this);
    gbParametros->setFixedHeight(25);
    formLayout()->addWidget(gbParametros);

    qryParametros = new db::Query(this);
    qryParametros->setObjectName(QStringLiteral("qryParametros"));
    qryParametros->SetDatabaseName(QStringLiteral("Data_Base"));
    // M.TIPO gets an alias because P.* brings a TIPO of its own, and MontaParametros needs the
    // parameter's type under that name. Internal parameters are filtered out and so get no control
    // on the panel.
    qryParametros->SQL().setLines(
        {QStringLiteral("SELECT M.TIPO TIPO_MODELO, P.*"),
         QStringLiteral("  FROM TALVO.MODELO_DOCUMENTO M, TALVO.MODELO_DOCUMENTO_PARAMETRO P"),
         QStringLiteral(" WHERE P.ID_MODELO_DOCUMENTO = M.ID_MODELO_DOCUMENTO"),
         QStringLiteral("   AND M.ID_MODELO_DOCUMENTO = :ID_MODELO_DOCUMENTO"),
         QStringLiteral("   AND NVL(P.PARAMETRO_INTERNO,0) = 0"),
         QStringLiteral(" ORDER BY P.ORDEM")});
    Q_Reports = new db::Query(this);
    Q_Reports->setObjectName(QStringLiteral("Q_Reports"));
    Q_Reports->SetDatabaseName(QStringLiteral("Data_Base"));
    Q_Reports->SQL().setLines({QStringLiteral("SELECT * FROM TALVO.MODELO_DOCUMENTO"),
                               QStringLiteral(" WHERE ID_MODELO_DOCUMENTO = :ID_MODELO_DOCUMENTO")});
    ppDS_Reports = new dataaware::DataSource(this);
    ppDS_Reports->setObjectName(QStringLiteral("ppDS_Reports"));
    ppDS_Reports->SetDataSet(Q_Reports);
    // Has no parent object because the smart pointer is its owner. It offers the template's own
    // row to reports under the name _Reports.
    pp_Reports = std::make_unique<PipelineModelo>(QStringLiteral("pp_Reports"), QStringLiteral("_Reports"), Q_Reports, nullptr);

    edtDocumento->OnExit = [this](QObject* s) { edtDocumentoExit(s); };
    edtDocumento->OnEnter = [this](QObject* s) { edtDocumentoEnter(s); };
    edtDocumento->OnChange = [this](QObject* s) { edtDocumentoChange(s); };
    edtDocumento->OnKeyDown = [this](QObject* s, ui::Word& k, ui::TShiftState sh) { edtDocumentoKeyDown(s, k, sh); };
    btnDocumento->OnClick = [this](QObject* s) { btnDocumentoClick(s); };
    gbParametros->OnEnter = [this](QObject* s) { gbParametrosEnter(s); };
    OnClose = [this](QObject* s, framework::TCloseAction&) { FormClose(s); };

    // LimpaParametros returns to this height of 145 and to the panel height of 25 set above, so
    // the values have to change together.
    resize(520, 145);
    FormCreate(this);
}

TF_ImprimeDocumento::~TF_ImprimeDocumento()
{
    // Another window may have taken the global pointer in the meantime, so it is cleared only when
    // it still refers to this one.
    if (F_ImprimeDocumento == this)
        F_ImprimeDocumento = nullptr;
    // The report goes before the pipelines it points at.
    CurrentReport.reset();
}

void TF_ImprimeDocumento::FormCreate(QObject*)
{
    DiretorioTemp = GetNomeDiretorioTemp();
    // A fixed path stands in when no temporary directory name is returned.
    if (DiretorioTemp.isEmpty())
        DiretorioTemp = QStringLiteral("C:\\WINDOWS\\TEMP\\");
}

void TF_ImprimeDocumento::FormClose(QObject*)
{
    bool ok = false;
    const double modelo = edtDocumento->Text().trimmed().toDouble(&ok);
    // A code field without a valid number passes 0 as the template.
    RemoveDadosModelo(ok ? modelo : 0);
    LiberaEditorTexto();
}

void TF_ImprimeDocumento::LiberaEditorTexto()
{
    // The editor is created on first use, so it may not exist yet.
    if (editor_)
        editor_->LiberaEditorTexto();
}

// ---------------------------------------------------------------- choosing a template

void TF_ImprimeDocumento::btnDocumentoClick(QObject*)
{
    edtDocumento->setFocus();
    const QVariant v = pesquisa()(QStringLiteral("SELECT MODELO.ID_MODELO_DOCUMENTO \"Código\", MODELO.DESCRICAO \"Descrição\""
                                                 " FROM ") + kTabelasModelo + QStringLiteral(" WHERE ") + kGrupoUsuario,
                                  nullptr, 1, 1, 2);
    // A null result means nothing was picked, and the current template stays as it is.
    if (v.isNull())
        return;
    edtDocumento->SetText(db::text::variantToText(v));
    // Loads the template at once without waiting for the focus to leave. When the field is left
    // later, the text equals AntigoDocumento and nothing is done twice.
    edtDocumentoExit(edtDocumento);
}

// Tab and Enter load the template before the focus moves. The real exit that may follow finds the
// same code and returns early.
void TF_ImprimeDocumento::edtDocumentoKeyDown(QObject*, ui::Word& Key, ui::TShiftState)
{
    if (Key == ui::VK_TAB || Key == ui::VK_RETURN)
        edtDocumentoExit(edtDocumento);
}

// Follows the typing only; edtDocumentoExit reads the field again and does not depend on this
// having run.
void TF_ImprimeDocumento::edtDocumentoChange(QObject*)
{
    NovoDocumento = edtDocumento->Text();
}

void TF_ImprimeDocumento::edtDocumentoEnter(QObject*)
{
    NovoDocumento.clear();
}

void TF_ImprimeDocumento::gbParametrosEnter(QObject*)
{
    // The group box has nothing to edit itself, so it passes the focus on.
    SelectNextControl();
}

void TF_ImprimeDocumento::edtDocumentoExit(QObject*)
{
    // AntigoDocumento is the last code handled and NovoDocumento the one now in the field. Going
    // from 12 to 15 removes the data components of 12, releases the editor, empties the panel, and
    // then looks up 15 and builds its controls. Leaving the field with 15 unchanged does nothing,
    // which keeps the values already typed into the panel.
    NovoDocumento = edtDocumento->Text();
    if (NovoDocumento == AntigoDocumento)
        return;
    bool ok = false;
    // Before the first template the old code is empty, the conversion fails and there is nothing
    // to remove.
    const double antigo = AntigoDocumento.trimmed().toDouble(&ok);
    if (ok)
        RemoveDadosModelo(antigo);
    LiberaEditorTexto();
    // Stored before the lookup, so a code that is not found gives its warning once and not again
    // each time the field is left unchanged.
    AntigoDocumento = NovoDocumento;
    LimpaParametros();
    const QString numero = edtDocumento->Text().trimmed();
    if (numero.isEmpty())
        return;
    // The title comes back null both for a code that does not exist and for one outside the user's
    // groups, and both get the same message.
    const QVariant titulo = frame::BuscaCampoTabela(kTabelasModelo, QStringLiteral("MODELO.DESCRICAO"),
                                                    QStringLiteral("MODELO.ID_MODELO_DOCUMENTO"), kGrupoUsuario, numero);
    if (titulo.isNull()) {
        ui::MessageDlg(QStringLiteral("Atenção! Documento não localizado. Por favor verifique."), ui::mtWarning, {ui::mbOK});
        // Abort does not return. The calls without a screen run this handler directly, so an
        // unknown code also stops them before they print.
        ui::Abort();
    }
    lblDocumento->SetCaption(titulo.toString());
    MontaParametros(numero);
}

// ---------------------------------------------------------------- the parameter panel

void TF_ImprimeDocumento::LimpaParametros()
{
    // The list is a copy of the child pointers, so deleting widgets while walking it is fine.
    // Controls, labels and search buttons go together, which the key handlers that hold a button
    // pointer depend on.
    const auto filhos = gbParametros->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    for (QWidget* w : filhos)
        delete w;
    gbParametros->setFixedHeight(25);
    resize(width(), 145);
}

// The panel always grows, but the form grows only while it stays at least 70 pixels below the
// screen height. On a screen 768 high the limit is 698: a form of 660 grows by 25 to 685, and the
// next step to 710 is not taken. Without a screen the height counts as 0 and the form keeps its
// size.
void TF_ImprimeDocumento::cresce(int pixels)
{
    gbParametros->setFixedHeight(gbParametros->height() + pixels);
    const int novaAltura = height() + pixels;
    const QScreen* tela = screen() ? screen() : QGuiApplication::primaryScreen();
    const int alturaTela = tela ? tela->geometry().height() : 0;
    if (alturaTela - 70 >= novaAltura)
        resize(width(), novaAltura);
}

void TF_ImprimeDocumento::MontaParametros(const QString& modelo)
{
    // Offset of the current row inside the panel. An edit in the first row sits at 25 and moves y
    // to 25; a list after it sits at 50 and, being 50 high, moves y to 75, so the next control
    // starts at 100.
    int y = 0;
    qryParametros->Close();
    qryParametros->ParamByName(QStringLiteral("ID_MODELO_DOCUMENTO"))->SetAsFloat(modelo.toDouble());
    qryParametros->Open();
    for (qryParametros->First(); !qryParametros->Eof(); qryParametros->Next()) {
        cresce(25);
        const QString nome = qryParametros->FieldByName(QStringLiteral("NOME"))->AsString();
        // Folded to upper case, so the type names below match whatever case is stored.
        const QString tipo = qryParametros->FieldByName(QStringLiteral("TIPO"))->AsString().toUpper();
        const int tamanho = qryParametros->FieldByName(QStringLiteral("TAMANHO"))->AsInteger();
        const int ordem = qryParametros->FieldByName(QStringLiteral("ORDEM"))->AsInteger();
        const bool pesquisaDescricao = qryParametros->FieldByName(QStringLiteral("PESQUISA_DESCRICAO"))->AsInteger() == 1;

        auto* rotulo = new dataaware::TLabel(QStringLiteral("lbl") + nome,
                                             qryParametros->FieldByName(QStringLiteral("LABEL"))->AsString(), gbParametros);
        rotulo->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        rotulo->setGeometry(2, y + 28, 100, 17);
        rotulo->show();

        // Stays null for a type not handled below. Such a parameter shows its label, still takes a
        // row of 25, and can have a search button where the control would have been.
        QWidget* controle = nullptr;
        int passo = 25;
        const bool lista = tipo == QLatin1String("LISTA DE VALORES");
        if (tipo == QLatin1String("CARACTER") || tipo == QStringLiteral("NUMÉRICO")) {
            // The object name is the parameter's name without a prefix, since controleParametro
            // matches it against the names used in the SQL. Labels and buttons carry the prefixes
            // lbl, psq and lblPsq to stay apart from it.
            auto* e = new dataaware::TEdit(nome, gbParametros);
            e->SetText(qryParametros->FieldByName(QStringLiteral("VALOR_DEFAULT"))->AsString());
            e->setGeometry(104, y + 25, tamanho, 21);
            controle = e;
        } else if (tipo == QLatin1String("DATA")) {
            auto* d = new TDateEdit(nome, gbParametros);
            // A date starts at today; VALOR_DEFAULT is not used for it here.
            d->SetDate(QDate::currentDate());
            d->setGeometry(104, y + 25, tamanho, 21);
            controle = d;
        } else if (lista) {
            auto* m = new dataaware::TMemo(nome, gbParametros);
            m->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
            m->setToolTip(QStringLiteral("Pressione Ctrl+ENTER para adicionar itens"));
            m->setGeometry(104, y + 25, tamanho, 50);
            controle = m;
            // The loop already added 25 for this row, and the taller memo needs the rest.
            cresce(28);
            passo = 50;
        }
        if (controle) {
            // The IN list of a list parameter is stored under this number, so it must be set
            // before a search or a run reads it.
            controle->setProperty("Tag", ordem);
            controle->show();
        }
        const int x = controle ? 104 + tamanho : 104;

        if (pesquisaDescricao) {
            auto* botao = new dataaware::TSpeedButton(QStringLiteral("psq") + nome, QString(), QString(), gbParametros);
            glifoPesquisa(botao);
            botao->setAutoRaise(true);
            botao->setFixedSize(23, 22);
            botao->move(x + 2, y + 25);
            botao->setProperty("Tag", ordem);
            botao->show();
            if (!lista) {
                auto* descricao = new dataaware::TLabel(QStringLiteral("lblPsq") + nome, QString(), gbParametros);
                descricao->SetFontColor(QColor(0, 0, 128));
                QFont negrito = descricao->font();
                negrito.setBold(true);
                descricao->setFont(negrito);
                descricao->move(x + 27, y + 28);
                descricao->setProperty("Tag", ordem);
                descricao->show();
                botao->OnClick = [this](QObject* s) { BuscaParametroClick(s); };
                // Only an edit gets the description lookup on exit and the F3 key. For a date the
                // cast gives null, leaving just the button.
                if (auto* e = qobject_cast<dataaware::TEdit*>(controle)) {
                    e->OnExit = [this](QObject* s) { DescricaoParametroExit(s); };
                    e->OnKeyDown = [botao](QObject*, ui::Word& k, ui::TShiftState) {
                        if (k == ui::VK_F3)
                            botao->Click();
                    };
                }
            } else {
                botao->OnClick = [this](QObject* s) { BuscaListaValoresClick(s); };
                // The cast needs no test because lista is true only when the branch above created
                // a memo.
                static_cast<dataaware::TMemo*>(controle)->OnKeyDown = [botao](QObject*, ui::Word& k, ui::TShiftState) {
                    if (k == ui::VK_F3)
                        botao->Click();
                };
            }
        }
        y += passo;
    }
}

// Ignores case because a parameter may be spelled differently in the SQL and in its table row.
// Looking at direct children only keeps out the inner widgets of date and memo controls. Returns
// null when no control has the name.
QWidget* TF_ImprimeDocumento::controleParametro(const QString& nome) const
{
    for (QWidget* w : gbParametros->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (w->objectName().compare(nome, Qt::CaseInsensitive) == 0)
            return w;
    return nullptr;
}

// Gives an empty string when the parameter has no query linked to it. sqlConsulta then refuses the
// empty text, so the caller never runs it.
QString TF_ImprimeDocumento::ComandoSqlParametro(double modelo, const QString& nome)
{
    db::Query q;
    q.SetDatabaseName(QStringLiteral("Data_Base"));
    q.SQL().setLines({QStringLiteral("SELECT Q.COMANDO_SQL"),
                      QStringLiteral("  FROM TALVO.MODELO_DOCUMENTO_QUERY Q, TALVO.MODELO_DOCUMENTO_PARAMETRO P"),
                      QStringLiteral(" WHERE Q.ID_MODELO_DOCUMENTO_QUERY = P.ID_MODELO_DOCUMENTO_QUERY"),
                      QStringLiteral("   AND upper(P.NOME) = upper(:NOME)"),
                      QStringLiteral("   AND P.ID_MODELO_DOCUMENTO = :ID_MODELO_DOCUMENTO")});
    q.ParamByName(QStringLiteral("NOME"))->SetAsString(nome);
    q.ParamByName(QStringLiteral("ID_MODELO_DOCUMENTO"))->SetAsFloat(modelo);
    q.Open();
    return q.IsEmpty() ? QString() : q.Fields()[0]->AsString();
}

// Returns the text unchanged, or does not return at all. Callers can therefore wrap it around a
// statement and use the result directly.
QString TF_ImprimeDocumento::sqlConsulta(const QString& sql)
{
    if (!consultaUnica(sql))
        recusaModelo();
    return sql;
}

void TF_ImprimeDocumento::BuscaParametroClick(QObject* Sender)
{
    // Drops the psq prefix, so psqCLIENTE leads back to the parameter CLIENTE.
    const QString nome = Sender->objectName().mid(3);
    // Uses AntigoDocumento, the template the panel was built for, and not whatever the code field
    // now shows.
    const QString sql = sqlConsulta(ComandoSqlParametro(AntigoDocumento.trimmed().toDouble(), nome));
    const QVariant v = pesquisa()(sql, nullptr, 1, 1, 2);
    QWidget* controle = controleParametro(nome);
    if (!v.isNull()) {
        if (auto* e = qobject_cast<dataaware::TEdit*>(controle)) {
            e->SetText(db::text::variantToText(v));
            // Fills in the description right away, without waiting for the user to leave the
            // control.
            DescricaoParametroExit(e);
        }
    }
    if (controle)
        controle->setFocus();
}

void TF_ImprimeDocumento::DescricaoParametroExit(QObject* Sender)
{
    auto* e = qobject_cast<dataaware::TEdit*>(Sender);
    if (!e)
        return;
    // Looks up the description for the typed value in two steps: the parameter's query is opened
    // once to learn the name of its first column, then used as a subquery filtered on that column.
    // With SELECT COD, NOME FROM T and the value 7, the filter is to_char("COD") = '7' and the
    // label shows NOME.
    auto* descricao = gbParametros->findChild<dataaware::TLabel*>(QStringLiteral("lblPsq") + e->objectName(),
                                                                  Qt::FindDirectChildrenOnly);
    if (e->Text().isEmpty()) {
        if (descricao)
            descricao->SetCaption(QString());
        return;
    }
    const QString sql = sqlConsulta(ComandoSqlParametro(AntigoDocumento.trimmed().toDouble(), e->objectName()));
    db::Query q;
    q.SetDatabaseName(QStringLiteral("Data_Base"));
    q.SQL().setLines(linhasSql(sql));
    q.Open();
    const QString coluna = q.Fields()[0]->FieldName();
    q.Close();
    QString literal = e->Text();
    // An apostrophe in the value has to be doubled to stay inside the literal: D'AGUA becomes
    // 'D''AGUA'.
    literal.replace(QLatin1String("'"), QLatin1String("''"));
    q.SQL().setLines(QStringList{QStringLiteral("SELECT * FROM (")} + linhasSql(sql) +
                     QStringList{QStringLiteral(") WHERE to_char(\"") + coluna + QStringLiteral("\") = '") + literal +
                                 QStringLiteral("'")});
    q.Open();
    QString texto;
    // The description is the second column. With no row, or with a single column, the text stays
    // empty and clears an older description.
    if (!q.IsEmpty() && q.FieldCount() > 1)
        texto = q.Fields()[1]->AsString();
    if (descricao) {
        descricao->SetCaption(texto);
        descricao->adjustSize();
    }
}

void TF_ImprimeDocumento::BuscaListaValoresClick(QObject* Sender)
{
    const QString nome = Sender->objectName().mid(3);
    const QString sql = sqlConsulta(ComandoSqlParametro(AntigoDocumento.trimmed().toDouble(), nome));
    db::Query q;
    q.SetDatabaseName(QStringLiteral("Data_Base"));
    q.SQL().setLines(linhasSql(sql));
    // Parameters of the list query take their values from the controls of the same name, so one
    // parameter can narrow the choices of another. A memo supplies its first line only, and a
    // parameter without a control is left as it is.
    db::ParamList& params = q.Params();
    for (int i = 0; i < params.Count(); ++i) {
        db::Param* p = params[i];
        QWidget* c = controleParametro(p->Name());
        if (auto* e = qobject_cast<dataaware::TEdit*>(c))
            p->SetAsString(e->Text());
        else if (auto* m = qobject_cast<dataaware::TMemo*>(c))
            p->SetAsString(m->Lines().Count() > 0 ? m->Lines().Strings(0) : QString());
        else if (auto* d = qobject_cast<TDateEdit*>(c))
            p->SetAsDateTime(QDateTime(d->Date(), QTime(0, 0)));
    }
    // Rebuilds the IN lists from all memos before the search, clearing each one first so that
    // lines removed from a memo do not linger.
    for (auto* m : gbParametros->findChildren<dataaware::TMemo*>(Qt::FindDirectChildrenOnly)) {
        frame::LimpaClausulaIn(tagDe(m));
        for (int i = 0; i < m->Lines().Count(); ++i)
            frame::InsereClausulaIn(tagDe(m), QVariant(m->Lines().Strings(i)));
    }
    // The parameters belong to the local query q, which has to outlive this call.
    const QVariant v = pesquisa()(sql, &params, 1, 2, 3);
    auto* memo = qobject_cast<dataaware::TMemo*>(controleParametro(nome));
    if (!memo)
        return;
    // The value is appended, so repeated searches collect several entries.
    if (!v.isNull())
        memo->Lines().Add(db::text::variantToText(v));
    memo->setFocus();
}

// ---------------------------------------------------------------- data components

void TF_ImprimeDocumento::CriaDadosModelo(const QString& tipo, double modelo)
{
    // The same result is walked three times: to check the statements, to create the queries, and
    // to link them once their parameters have types.
    auto dados = dadosmodelo::consulta(this, modelo);
    // Every statement is checked before any is built: nothing half made on a refusal.
    for (dados->First(); !dados->Eof(); dados->Next())
        sqlConsulta(dados->FieldByName(QStringLiteral("COMANDO_SQL"))->AsString());

    // Holds just the queries of this call, while consultas_ keeps those of the form until
    // RemoveDadosModelo takes them out.
    QList<db::Query*> novas;
    for (dados->First(); !dados->Eof(); dados->Next()) {
        const QString nome = dados->FieldByName(QStringLiteral("NOME"))->AsString();
        auto* q = dadosmodelo::novaConsulta(this, QStringLiteral("RBqry_") + nome,
                                            dados->FieldByName(QStringLiteral("COMANDO_SQL"))->AsString());
        novas << q;
        consultas_ << q;
    }

    db::Query p(this);
    p.SetDatabaseName(QStringLiteral("Data_Base"));
    // Unlike qryParametros, this reads internal parameters too, because they need a data type even
    // though they have no control.
    p.SQL().setLines({QStringLiteral("SELECT * FROM TALVO.MODELO_DOCUMENTO_PARAMETRO WHERE ID_MODELO_DOCUMENTO = :1")});
    p.ParamByName(QStringLiteral("1"))->SetAsFloat(modelo);
    p.Open();
    for (p.First(); !p.Eof(); p.Next()) {
        const QString nome = p.FieldByName(QStringLiteral("NOME"))->AsString();
        const QString tipoParametro = p.FieldByName(QStringLiteral("TIPO"))->AsString();
        const bool interno = p.FieldByName(QStringLiteral("PARAMETRO_INTERNO"))->AsInteger() != 0;
        const QVariant padrao = p.FieldByName(QStringLiteral("VALOR_DEFAULT"))->Value();
        for (db::Query* q : novas) {
            // A parameter that cannot take its type or default is left as it is.
            try {
                // A query need not use every parameter of the template, so a missing one is
                // normal.
                db::Param* param = q->Params().FindParam(nome);
                if (!param)
                    continue;
                // The type decides later how AtribuiParametros passes a date. A type not named
                // here, such as a list of values, leaves the parameter as it was.
                if (tipoParametro == QLatin1String("Caracter"))
                    param->SetDataType(db::ftString);
                else if (tipoParametro == QStringLiteral("Numérico"))
                    param->SetDataType(db::ftFloat);
                else if (tipoParametro == QLatin1String("Data"))
                    param->SetDataType(db::ftDateTime);
                // The default holds until AtribuiParametros overwrites it with the value of the
                // control. An internal parameter gets its type but no value here.
                if (!interno)
                    param->SetValue(padrao);
            } catch (const std::exception&) {
            }
        }
    }

    for (dados->First(); !dados->Eof(); dados->Next()) {
        const QString nome = dados->FieldByName(QStringLiteral("NOME"))->AsString();
        // Pipelines attach to the report that exists at this moment, which is why preparaRelatorio
        // creates the new report first.
        dadosmodelo::liga(this, nome, findChild<db::Query*>(QStringLiteral("RBqry_") + nome, Qt::FindDirectChildrenOnly), tipo,
                          CurrentReport.get());
    }
}

db::Query* TF_ImprimeDocumento::dadosModelo(const QString& nome) const
{
    // Null when the query has not been created or has already been removed.
    return findChild<db::Query*>(QStringLiteral("RBqry_") + nome, Qt::FindDirectChildrenOnly);
}

void TF_ImprimeDocumento::AtribuiParametros(double modelo)
{
    auto dados = dadosmodelo::consulta(this, modelo);
    for (dados->First(); !dados->Eof(); dados->Next()) {
        db::Query* q = dadosModelo(dados->FieldByName(QStringLiteral("NOME"))->AsString());
        if (!q)
            continue;
        // A query left open would keep the rows of its old values. Once closed, it runs with the
        // new ones when the pipeline opens it.
        q->Close();
        db::ParamList& params = q->Params();
        for (int i = 0; i < params.Count(); ++i) {
            db::Param* p = params[i];
            QWidget* c = controleParametro(p->Name());
            // With no control of that name, the parameter keeps its current value.
            if (!c)
                continue;
            auto* d = qobject_cast<TDateEdit*>(c);
            // A typed date parameter receives the date at midnight. For any other type the
            // displayed text is passed, for example 05/03/2020 for the fifth of March.
            if (d && (p->DataType() == db::ftDateTime || p->DataType() == db::ftDate))
                p->SetAsDateTime(QDateTime(d->Date(), QTime(0, 0)));
            else
                p->SetAsString(textoControle(c));
        }
    }
    // The queries above are closed and have not been reopened, so filling the IN lists here still
    // comes before they are read.
    for (auto* m : gbParametros->findChildren<dataaware::TMemo*>(Qt::FindDirectChildrenOnly)) {
        frame::LimpaClausulaIn(tagDe(m));
        for (int i = 0; i < m->Lines().Count(); ++i)
            frame::InsereClausulaIn(tagDe(m), QVariant(m->Lines().Strings(i)));
    }
}

void TF_ImprimeDocumento::RemoveDadosModelo(double modelo)
{
    // The callback takes a query out of consultas_ before it is deleted. For data sources and
    // pipelines the cast gives null, which is not in the list.
    dadosmodelo::remove(this, modelo, QStringLiteral("RBqry_"), CurrentReport.get(),
                        [this](QObject* o) { consultas_.removeAll(qobject_cast<db::Query*>(o)); });
}

// ---------------------------------------------------------------- reports

void TF_ImprimeDocumento::NovoRelatorioModelo()
{
    // The previous report is destroyed by this assignment. The pipeline of the template row must
    // be attached again because each report has its own set of data sources.
    CurrentReport = std::make_unique<report::Report>();
    CurrentReport->setDataSource(pp_Reports->UserName, pp_Reports.get());
}

void TF_ImprimeDocumento::preparaRelatorio(double modelo)
{
    // The order is fixed. Old components go while the old report is still there to be detached
    // from them, then the new report is made so that the new pipelines can attach to it. Parameter
    // values come last because they need the queries. Q_Reports must already be open on the
    // template's row, which executaModelo sees to.
    RemoveDadosModelo(modelo);
    NovoRelatorioModelo();
    CriaDadosModelo(QStringLiteral("R"), modelo);
    const QString nome = Q_Reports->FieldByName(QStringLiteral("DESCRICAO"))->AsString();
    CurrentReport->loadTemplate(Q_Reports->FieldByName(QStringLiteral("MODELO"))->AsBytes());
    CurrentReport->name = nome;
    AtribuiParametros(modelo);
}

void TF_ImprimeDocumento::VisualizaRelatorioModelo(double modelo)
{
    preparaRelatorio(modelo);
    // Set after the preparation, which replaces CurrentReport and would lose an earlier setting.
    CurrentReport->deviceType = report::DeviceType::Screen;
    framework::TF_Preview preview(this);
    preview.Execute(*CurrentReport);
}

void TF_ImprimeDocumento::ImprimeRelatorioModelo(double modelo)
{
    preparaRelatorio(modelo);
    CurrentReport->deviceType = report::DeviceType::Printer;
    imprimeRelatorio()(*CurrentReport);
}

// ---------------------------------------------------------------- preview and print

void TF_ImprimeDocumento::B_VisualizaClick(QObject* Sender)
{
    executaModelo(Sender, Sender == B_Visualiza);
}

void TF_ImprimeDocumento::B_ImprimeClick(QObject* Sender)
{
    // The sender decides, not the handler: called with B_Visualiza as the sender, this previews as
    // well.
    executaModelo(Sender, Sender == B_Visualiza);
}

void TF_ImprimeDocumento::executaModelo(QObject* Sender, bool visualiza)
{
    const QString numero = edtDocumento->Text().trimmed();
    if (numero.isEmpty()) {
        ui::Application->MessageBox(QStringLiteral("Informe um modelo antes !!!"), kAdvertencia, ui::MB_ICONWARNING);
        return;
    }
    // Text that is not a number becomes 0, and the run goes on to look for a template with that
    // code.
    const double modelo = numero.toDouble();
    bool achou = false;
    try {
        Q_Reports->Close();
        Q_Reports->ParamByName(QStringLiteral("ID_MODELO_DOCUMENTO"))->SetAsFloat(modelo);
        Q_Reports->Open();
        achou = !Q_Reports->IsEmpty();
    } catch (const std::exception&) {
        // A failed query is treated like an empty result, so the user gets the same message for
        // both.
        achou = false;
    }
    if (!achou) {
        ui::Application->MessageBox(kProblemaModelo, kAdvertencia, ui::MB_ICONERROR);
        return;
    }
    // The data components last as long as this run, also when it fails.
    dadosmodelo::RemoveAoFim<TF_ImprimeDocumento> remove{this, modelo};
    // Type R is a report; everything else goes to the text editor.
    const bool relatorio = Q_Reports->FieldByName(QStringLiteral("TIPO"))->AsString() == QLatin1String("R");
    if (relatorio) {
        if (visualiza)
            VisualizaRelatorioModelo(modelo);
        else
            ImprimeRelatorioModelo(modelo);
        return;
    }
    // Created on the first text document and kept for later runs.
    if (!editor_ && criarEditorTextoModelo)
        editor_ = criarEditorTextoModelo();
    if (!editor_) {
        ui::MessageDlg(QStringLiteral("Impressão de documentos de texto não disponível nesta estação."), ui::mtWarning,
                       {ui::mbOK});
        return;
    }
    if (visualiza)
        editor_->VisualizaDocumentoTexto(*this, modelo, Sender);
    else
        editor_->ImprimeDocumentoTexto(*this, modelo, Sender);
}

// Copies values into the panel, which must already be built for the template. Names without a
// control are skipped, and a memo has all its lines replaced.
void TF_ImprimeDocumento::preencheParametros(const db::ParamList& Params)
{
    for (int i = 0; i < Params.Count(); ++i) {
        db::Param* p = Params[i];
        QWidget* c = controleParametro(p->Name());
        if (auto* e = qobject_cast<dataaware::TEdit*>(c))
            e->SetText(p->AsString());
        else if (auto* d = qobject_cast<TDateEdit*>(c))
            d->SetDate(p->AsDateTime().date());
        else if (auto* m = qobject_cast<dataaware::TMemo*>(c))
            m->Lines().SetText(p->AsString());
    }
}

void TF_ImprimeDocumento::VisualizaDocumentoSemTela(double ID, const db::ParamList& Params, QObject* Sender)
{
    // The conversion to a whole number keeps a large code readable: 1234567 as a double would turn
    // into 1.23457e+06.
    edtDocumento->SetText(QString::number(qlonglong(ID)));
    // Run by hand because setting the text causes no focus change. If the code equals the last one
    // handled, the panel is not rebuilt and controls without a matching parameter keep their
    // earlier values.
    edtDocumentoExit(edtDocumento);
    preencheParametros(Params);
    executaModelo(Sender, true);
}

void TF_ImprimeDocumento::ImprimeDocumentoSemTela(double ID, const db::ParamList& Params, QObject* Sender)
{
    edtDocumento->SetText(QString::number(qlonglong(ID)));
    edtDocumentoExit(edtDocumento);
    preencheParametros(Params);
    // The false decides that this prints; Sender is merely passed on to the editor.
    executaModelo(Sender, false);
}

void TF_ImprimeDocumento::ImprimeDocumentoSemTela(double idDocumento, const QList<QPair<QString, QString>>& parametros)
{
    // Every value travels as a string parameter and is converted when it reaches its control. The
    // list is local and lasts for the whole run.
    db::ParamList lista;
    for (const auto& [nome, valor] : parametros)
        lista.CreateParam(db::ftString, nome, db::ptInput)->SetAsString(valor);
    ImprimeDocumentoSemTela(idDocumento, lista, B_Visualiza);
}

// Registers the text editor and the document printing first, then installs the factory for this
// window. Each call makes a new window owned by the caller, and F_ImprimeDocumento follows the
// latest one.
void registrarImpressaoDocumento()
{
    registrarEditorTexto();
    registrarImpressaoDocumentos();
    criarImpressaoDocumento = [] {
        auto janela = std::make_unique<TF_ImprimeDocumento>();
        F_ImprimeDocumento = janela.get();
        return std::unique_ptr<ImpressaoDocumento>(std::move(janela));
    };
}

} // namespace talvo::edoc
