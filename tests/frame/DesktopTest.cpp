#include "frame/PlanilhaGrid.h"
#include "frame/U_Desktop.h"
#include "platform/dataaware/DBControls.h"
#include "platform/dataaware/DataSource.h"
#include "platform/dataaware/DBGrid.h"
#include "platform/db/Database.h"
#include "platform/db/Query.h"
#include "platform/ui/testing/ScriptedAnswerer.h"
#include "tests/frame/LeitorPlanilha.h"
#include "tests/support/TestPaths.h"

#include <QDateEdit>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <QCheckBox>
#include <QPainter>
#include <QPdfWriter>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QStandardItemModel>
#include <QSysInfo>
#include <QTableView>
#include <QThread>
#include <QTreeView>
#include <QUrl>

#include <gtest/gtest.h>

#include <functional>
#include <optional>

using namespace talvo::frame;
using talvo::frame::test::Celulas;
using talvo::ui::testing::ScriptedAnswerer;

namespace {

QString u(const char* t) { return QString::fromUtf8(t); }
QString pasta()
{
    static const QString p = QString::fromStdString(talvo::test::tempDir());
    return p;
}

// A QLineEdit of the program's own, without a meta-object of its own: not a TEdit.
class EditDerivado : public QLineEdit {};

struct Aparencia {
    bool habilitado;
    bool somenteLeitura;
    bool naTabulacao;
    QColor cor;
    bool operator==(const Aparencia&) const = default;
};

Aparencia aparencia(QWidget* w)
{
    const QVariant ro = w->property("readOnly");
    return {w->isEnabled(), ro.toBool(), w->focusPolicy() == Qt::StrongFocus || w->focusPolicy() == Qt::WheelFocus,
            w->palette().color(QPalette::Base)};
}

void PrintTo(const Aparencia& a, std::ostream* os)
{
    *os << "{enabled " << a.habilitado << ", readOnly " << a.somenteLeitura << ", tab " << a.naTabulacao << ", "
        << a.cor.name().toStdString() << "}";
}

} // namespace

// ------------------------------------------------------------------ controls

TEST(Desktop, OneControlTakesTheLookOfItsExactClass)
{
    const Aparencia editavel{true, false, true, clWhite};
    struct Caso {
        const char* nome;
        std::function<QWidget*()> cria;
        int modo;
        bool muda;
        Aparencia esperada;
    };
    const Caso casos[] = {
        {"edit read-only", [] { return new QLineEdit; }, 0, true, {true, true, false, clMenu}},
        {"edit editable", [] { return new QLineEdit; }, 1, true, editavel},
        {"memo read-only stays in the tab order", [] { return new QPlainTextEdit; }, 0, true, {true, true, true, clMenu}},
        {"date edit read-only", [] { return new QDateEdit; }, 0, true, {true, true, false, clMenu}},
        {"derived edit untouched", [] { return new EditDerivado; }, 0, false, {}},
        {"button untouched", [] { return new QPushButton; }, 0, false, {}},
    };
    for (const Caso& caso : casos) {
        std::unique_ptr<QWidget> w(caso.cria());
        // Start from the opposite look, so a change shows.
        w->setProperty("readOnly", caso.modo == 1);
        w->setFocusPolicy(caso.modo == 1 ? Qt::ClickFocus : Qt::StrongFocus);
        const Aparencia antes = aparencia(w.get());
        AlteraEdicaoControle(w.get(), caso.modo);
        EXPECT_EQ(aparencia(w.get()), caso.muda ? caso.esperada : antes) << caso.nome;
    }

    // A bound edit is made read-only through its binder, which keeps it so.
    talvo::dataaware::TDBEdit ligado;
    AlteraEdicaoControle(&ligado, 0);
    EXPECT_TRUE(ligado.ReadOnly());
    AlteraEdicaoControle(&ligado, 1);
    EXPECT_FALSE(ligado.ReadOnly());

    // The read-only look leaves a disabled control disabled; the editable look enables it.
    QLineEdit edit;
    edit.setEnabled(false);
    AlteraEdicao(&edit, false);
    EXPECT_FALSE(edit.isEnabled());
    AlteraEdicao(&edit, true);
    EXPECT_TRUE(edit.isEnabled());
    EXPECT_FALSE(edit.isReadOnly());
}

TEST(Desktop, PanelsAreEnteredOnlyWithTwoOrMoreControls)
{
    QWidget janela;
    auto* sozinho = new QGroupBox(&janela);
    auto* editSozinho = new QLineEdit(sozinho);
    auto* par = new QGroupBox(&janela);
    auto* edit1 = new QLineEdit(par);
    auto* edit2 = new QLineEdit(par);
    auto* botao = new QPushButton(&janela);
    auto* memo = new QPlainTextEdit(&janela);

    AlteraEdicaoControles(&janela, 0);
    EXPECT_FALSE(editSozinho->isReadOnly());
    EXPECT_TRUE(edit1->isReadOnly());
    EXPECT_TRUE(edit2->isReadOnly());
    EXPECT_FALSE(botao->isEnabled());
    EXPECT_TRUE(memo->isReadOnly());
    // The memo's own scroll bars and viewport are not the window's controls.
    EXPECT_TRUE(memo->viewport()->isEnabled());

    AlteraEdicaoControles(&janela, 1);
    EXPECT_FALSE(edit1->isReadOnly());
    EXPECT_TRUE(botao->isEnabled());
    EXPECT_FALSE(memo->isReadOnly());
}

TEST(Desktop, EnablingControlsGoesDepthFirst)
{
    QWidget janela;
    auto* painel = new QGroupBox(&janela);
    auto* interno = new QGroupBox(painel);
    auto* edit = new QLineEdit(interno);
    auto* data = new QDateEdit(painel);
    auto* rotulo = new QLabel(painel);
    auto* botao = new QPushButton(&janela);
    auto* grid = new talvo::dataaware::TcxGrid(&janela);

    HabilitaControles(&janela, false);
    EXPECT_TRUE(edit->isReadOnly());
    EXPECT_TRUE(edit->isEnabled());
    EXPECT_FALSE(data->isEnabled());
    EXPECT_TRUE(rotulo->isEnabled());
    EXPECT_TRUE(painel->isEnabled());
    EXPECT_FALSE(botao->isEnabled());
    EXPECT_FALSE(grid->isEnabled());

    HabilitaControles(&janela, true);
    EXPECT_FALSE(edit->isReadOnly());
    EXPECT_TRUE(data->isEnabled());
    EXPECT_TRUE(botao->isEnabled());
}

TEST(Desktop, EnablingControlsTouchesOnlyTheNamedKinds)
{
    // Edits become read-only; other edits (masked, numeric, memos), buttons, check
    // boxes, radio groups, date and spin boxes, look-up combos and the DevExpress grid
    // are disabled; plain grids, list boxes, radio buttons and combo boxes stay as they are.
    QWidget janela;
    auto* dbEdit = new talvo::dataaware::TDBEdit(&janela);
    auto* mascara = new QLineEdit(&janela);
    mascara->setInputMask("99/99/9999");
    auto* numero = new talvo::dataaware::TDBNumEdit(&janela);
    auto* memo = new talvo::dataaware::TDBMemo(&janela);
    auto* marca = new QCheckBox(&janela);
    auto* grupo = new talvo::dataaware::TDBRadioGroup(&janela);
    auto* lookup = new talvo::dataaware::TDBLookupComboBox(&janela);
    auto* dbGrid = new talvo::dataaware::TDBGrid(&janela);
    auto* lista = new QListWidget(&janela);
    auto* radio = new QRadioButton(&janela);
    auto* combo = new talvo::dataaware::TDBComboBox(&janela);

    HabilitaControles(&janela, false);
    struct Caso {
        const char* nome;
        QWidget* controle;
        bool habilitado;
    };
    const Caso casos[] = {
        {"TDBEdit", dbEdit, true},    {"masked edit", mascara, false}, {"TDBNumEdit", numero, false},
        {"TDBMemo", memo, false},     {"check box", marca, false},    {"TDBRadioGroup", grupo, false},
        {"TDBLookupComboBox", lookup, false}, {"TDBGrid", dbGrid, true}, {"list box", lista, true},
        {"radio button", radio, true}, {"TDBComboBox", combo, true},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(c.controle->isEnabled(), c.habilitado) << c.nome;
    EXPECT_TRUE(dbEdit->isReadOnly());
    EXPECT_FALSE(mascara->isReadOnly());
    EXPECT_FALSE(numero->isReadOnly());
}

TEST(Desktop, ABoundEditKeepsTheReadOnlyLookWhenItsRecordChanges)
{
    talvo::db::Database db;
    db.Params() << "SERVER NAME=" + pasta() + "/habilita.db";
    db.Open();
    db.Execute("CREATE TABLE t (n NUMBER)");
    db.Execute("INSERT INTO t VALUES (1)");
    db.Execute("INSERT INTO t VALUES (2)");
    talvo::db::Query q;
    q.SetDatabase(&db);
    q.SQL().SetText("select n from t order by n");
    q.SetRequestLive(true);
    q.SetCachedUpdates(true);
    talvo::dataaware::DataSource ds;
    ds.SetDataSet(&q);
    QWidget janela;
    auto* edit = new talvo::dataaware::TDBEdit(&janela);
    edit->SetDataSource(&ds);
    edit->SetDataField("N");
    q.Open();
    ASSERT_FALSE(edit->isReadOnly());

    HabilitaControles(&janela, false);
    q.Next();
    EXPECT_TRUE(edit->isReadOnly()) << "the binder redraws it on the next record";
    HabilitaControles(&janela, true);
    q.First();
    EXPECT_FALSE(edit->isReadOnly());
}

// ------------------------------------------------------------------ terminal

TEST(Desktop, TerminalNameIsTheRemoteClientOrTheComputer)
{
    QString computador = QSysInfo::machineHostName();
    computador = computador.left(computador.indexOf('.') > 0 ? computador.indexOf('.') : computador.size());
    computador = computador.left(15).toUpper();
    struct Caso {
        const char* cliente; // nullptr: not set
        QString esperado;
    };
    const Caso casos[] = {
        {"estacao-7", "ESTACAO-7"},
        {"  caixa2  ", "CAIXA2"},
        {"abcd", "ABCD"},
        {"abc", computador},
        {"Console", computador},
        {"console", "CONSOLE"},
        {"MS Sans Serif", computador},
        {"   ", computador},
        {"", computador},
        {nullptr, computador},
        {"pc?remoto", computador},
        {"pc\xc3\xbfremoto", computador},
    };
    const QByteArray antes = qgetenv("ClientName");
    for (const Caso& caso : casos) {
        if (caso.cliente)
            qputenv("ClientName", caso.cliente);
        else
            qunsetenv("ClientName");
        EXPECT_EQ(NomeEstacao(), caso.esperado) << (caso.cliente ? caso.cliente : "(unset)");
    }
    qputenv("ClientName", antes);
}

// ------------------------------------------------------------------ grid export

namespace {

// Code, name, value, date, hidden note, active: six records, the third a group
// with one record inside.
class GridExportacao : public ::testing::Test {
protected:
    void SetUp() override
    {
        modelo.setHorizontalHeaderLabels({u("Código"), u("Razão Social"), "Valor", "Cadastro", "Nota", "Ativo"});
        auto linha = [&](QStandardItem* pai, int codigo, const QString& nome, const QVariant& valor,
                         const QVariant& data, bool ativo) {
            QList<QStandardItem*> itens;
            for (const QVariant& v : {QVariant(codigo), QVariant(nome), valor, data, QVariant("interna")}) {
                auto* item = new QStandardItem;
                item->setData(v, Qt::EditRole);
                itens << item;
            }
            auto* marca = new QStandardItem;
            marca->setCheckable(true);
            marca->setCheckState(ativo ? Qt::Checked : Qt::Unchecked);
            itens << marca;
            (pai ? pai : modelo.invisibleRootItem())->appendRow(itens);
            return itens.first();
        };
        linha(nullptr, 1, u("AÇOUGUE SÃO JOÃO"), 1234.56, QDate(2024, 1, 31), true);
        linha(nullptr, 2, "Frigo \"Sul\" & <Cia>", QVariant(), QDateTime(QDate(2024, 2, 1), QTime(13, 30)), false);
        QStandardItem* grupo = linha(nullptr, 3, "Grupo", -0.5, QVariant(), true);
        linha(grupo, 31, "Dentro do grupo", 7, QDate(1899, 1, 1), false);
    }

    QString arquivo(const QString& nome) { return pasta() + "/" + nome; }

    // Asks for the file, writes it, tells the user.
    void exporta(QAbstractItemView& grid, const QString& caminho)
    {
        ScriptedAnswerer respostas;
        respostas.answerFile(caminho).answerMessage(talvo::ui::mrOk);
        ExportaGridExcel(&grid);
        ASSERT_EQ(respostas.messages().size(), 1u);
        EXPECT_EQ(respostas.messages()[0].text, u("Exportação do grid concluída."));
        EXPECT_EQ(respostas.messages()[0].icon, talvo::ui::MessageIcon::Information);
        EXPECT_EQ(respostas.files()[0].title, "Exportar dados do grid");
        EXPECT_EQ(respostas.files()[0].filter, "Excel XLSX (*.xlsx)|*.XLSX|Excel XLS (*.xls)|*.XLS");
        EXPECT_EQ(respostas.files()[0].defaultExt, "Null");
    }

    // The shown columns, in shown order: Cadastro moved first, Nota hidden.
    void arrumaGrid(QTableView& grid)
    {
        grid.setModel(&modelo);
        grid.setColumnHidden(4, true);
        grid.horizontalHeader()->moveSection(3, 0);
    }

    // What both formats must hold for the grid of arrumaGrid.
    void confereCelulas(const Celulas& c)
    {
        const std::map<QString, QVariant> esperado{
            {"A1", "Cadastro"}, {"B1", u("Código")}, {"C1", u("Razão Social")}, {"D1", "Valor"}, {"E1", "Ativo"},
            {"A2", 45322.0}, {"B2", 1.0}, {"C2", u("AÇOUGUE SÃO JOÃO")}, {"D2", 1234.56}, {"E2", true},
            {"A3", 45323.5625}, {"B3", 2.0}, {"C3", "Frigo \"Sul\" & <Cia>"}, {"E3", false},
            {"B4", 3.0}, {"C4", "Grupo"}, {"D4", -0.5}, {"E4", true},
            // Inside the group, expanded; a date before 1900 goes as text.
            {"A5", "01/01/1899 00:00:00"}, {"B5", 31.0}, {"C5", "Dentro do grupo"}, {"D5", 7.0}, {"E5", false},
        };
        EXPECT_EQ(c.valores.size(), esperado.size());
        for (const auto& [ref, valor] : esperado) {
            auto it = c.valores.find(ref);
            if (it == c.valores.end()) {
                ADD_FAILURE() << "missing cell " << ref.toStdString();
                continue;
            }
            if (valor.typeId() == QMetaType::Double)
                EXPECT_DOUBLE_EQ(it->second.toDouble(), valor.toDouble()) << ref.toStdString();
            else
                EXPECT_EQ(it->second, valor) << ref.toStdString();
        }
        // The date cells carry a date format, the others none of it.
        EXPECT_NE(c.estilos.at("A2"), 0);
        EXPECT_NE(c.estilos.at("A3"), c.estilos.at("A2"));
    }

    QStandardItemModel modelo;
};

} // namespace

TEST_F(GridExportacao, XlsxHoldsTheShownColumnsOfEveryRecord)
{
    if (!talvo::frame::test::temUnzip())
        GTEST_SKIP() << "unzip is not installed";
    QTableView grid;
    arrumaGrid(grid);
    const QString caminho = arquivo("clientes.xlsx");
    exporta(grid, caminho);
    const Celulas c = talvo::frame::test::leXlsx(caminho);
    EXPECT_EQ(c.aba, "clientes");
    confereCelulas(c);
    EXPECT_TRUE(QFileInfo(caminho).permissions() & QFileDevice::ReadOther);
}

TEST_F(GridExportacao, XlsHoldsTheShownColumnsOfEveryRecord)
{
    QTableView grid;
    arrumaGrid(grid);
    const QString caminho = arquivo("CLIENTES.XLS");
    exporta(grid, caminho);
    QFile f(caminho);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const auto xls = talvo::frame::test::leXls(f.readAll());
    EXPECT_EQ(xls.celulas.aba, "CLIENTES");
    confereCelulas(xls.celulas);
    EXPECT_GE(xls.fluxo.size(), 4096); // never in the mini stream
}

// Both files open in a spreadsheet program: LibreOffice reads them and writes them
// back as CSV with the same cells.
TEST_F(GridExportacao, BothFormatsOpenInASpreadsheetProgram)
{
    const QString soffice = QStandardPaths::findExecutable("soffice");
    if (soffice.isEmpty())
        GTEST_SKIP() << "LibreOffice is not installed";
    QTableView grid;
    arrumaGrid(grid);
    const QString pastaCsv = pasta() + "/csv";
    QStringList linhasPorFormato[2];
    const QString nomes[2] = {"escritorio_novo.xlsx", "escritorio_antigo.xls"};
    for (int i = 0; i < 2; ++i) {
        const QString caminho = arquivo(nomes[i]);
        exporta(grid, caminho);
        QProcess office;
        office.start(soffice, {"-env:UserInstallation=file://" + pasta() + "/perfil-office", "--headless",
                               "--convert-to", "csv:Text - txt - csv (StarCalc):44,34,76", "--outdir", pastaCsv,
                               caminho});
        ASSERT_TRUE(office.waitForFinished(180000));
        QFile csv(pastaCsv + "/" + QFileInfo(caminho).completeBaseName() + ".csv");
        ASSERT_TRUE(csv.open(QIODevice::ReadOnly)) << office.readAllStandardError().toStdString();
        linhasPorFormato[i] = QString::fromUtf8(csv.readAll()).split('\n', Qt::SkipEmptyParts);
    }
    for (const QStringList& linhas : linhasPorFormato) {
        ASSERT_EQ(linhas.size(), 5);
        EXPECT_TRUE(linhas[0].contains(u("Razão Social")));
        EXPECT_TRUE(linhas[1].contains(u("AÇOUGUE SÃO JOÃO")));
        EXPECT_TRUE(linhas[2].contains("\"Frigo \"\"Sul\"\" & <Cia>\""));
        EXPECT_TRUE(linhas[4].contains("Dentro do grupo"));
    }
    // LibreOffice writes the old format's logical cells as 1 and 0.
    for (QString& linha : linhasPorFormato[0])
        linha.replace(QRegularExpression(",TRUE$"), ",1").replace(QRegularExpression(",FALSE$"), ",0");
    EXPECT_EQ(linhasPorFormato[0], linhasPorFormato[1]);
}

TEST_F(GridExportacao, ATreeGridExportsItsGroupsExpanded)
{
    QTreeView arvore;
    arvore.setModel(&modelo);
    arvore.collapseAll();
    const PlanilhaGrid p = planilhaDoGrid(arvore);
    ASSERT_EQ(p.linhas.size(), 4u);
    EXPECT_EQ(p.linhas[3][1], "Dentro do grupo");
    EXPECT_EQ(p.titulos.size(), 6);
}

TEST_F(GridExportacao, RefusalsWriteNothing)
{
    QTableView grid;
    grid.setModel(&modelo);
    const QString existente = arquivo("existente.xlsx");
    {
        QFile f(existente);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("antigo");
    }
    struct Caso {
        const char* nome;
        std::optional<QString> escolha;
        std::optional<int> substitui; // answer to "replace?"
        const char* erro;             // nullptr: ends silently
    };
    const Caso casos[] = {
        {"cancelled", std::nullopt, std::nullopt, nullptr},
        {"csv", arquivo("dados.csv"), std::nullopt, "Extensão de arquivo não suportada!"},
        {"no extension gets .Null", arquivo("dados"), std::nullopt, "Extensão de arquivo não suportada!"},
        {"replace refused", existente, talvo::ui::mrNo, nullptr},
    };
    for (const Caso& caso : casos) {
        ScriptedAnswerer respostas;
        respostas.answerFile(caso.escolha);
        if (caso.substitui)
            respostas.answerMessage(*caso.substitui);
        try {
            ExportaGridExcel(&grid);
            EXPECT_EQ(caso.erro, nullptr) << caso.nome;
        } catch (const std::runtime_error& e) {
            EXPECT_EQ(u(e.what()), u(caso.erro ? caso.erro : "")) << caso.nome;
        }
        if (caso.substitui) {
            ASSERT_EQ(respostas.messages().size(), 1u);
            EXPECT_EQ(respostas.messages()[0].text, u("Arquivo já existe. Deseja substituí-lo?"));
            EXPECT_EQ(respostas.messages()[0].icon, talvo::ui::MessageIcon::Question);
        } else {
            EXPECT_TRUE(respostas.messages().empty()) << caso.nome;
        }
    }
    EXPECT_FALSE(QFile::exists(arquivo("dados.csv")));
    EXPECT_FALSE(QFile::exists(arquivo("dados.Null")));
    QFile f(existente);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), "antigo");
}

TEST_F(GridExportacao, ReplacingAsked)
{
    QTableView grid;
    grid.setModel(&modelo);
    const QString caminho = arquivo("substituir.xls");
    QFile(caminho).open(QIODevice::WriteOnly);
    ScriptedAnswerer respostas;
    respostas.answerFile(caminho).answerMessage(talvo::ui::mrYes).answerMessage(talvo::ui::mrOk);
    ExportaGridExcel(&grid);
    EXPECT_GT(QFileInfo(caminho).size(), 4096);
}

TEST(PlanilhaXls, LongTextsAndManyStringsCrossRecordBoundaries)
{
    PlanilhaGrid p;
    p.nomeAba = u("Relação: 1/2");
    p.titulos << "Texto";
    const QString longo = QString(6000, QChar(0x00E7)) + "fim";           // split over CONTINUE records
    const QString enorme = QString(40000, 'x');                              // cut to a cell's 32767
    p.linhas.push_back({longo});
    p.linhas.push_back({enorme});
    for (int i = 0; i < 3000; ++i)
        p.linhas.push_back({QStringLiteral("nome %1 ").arg(i) + QString(i % 17, 'z')});
    p.linhas.push_back({longo}); // repeated text: one shared string
    const QString caminho = pasta() + "/textos.xls";
    GravaPlanilhaXls(p, caminho);
    QFile f(caminho);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const auto xls = talvo::frame::test::leXls(f.readAll());
    EXPECT_EQ(xls.celulas.aba, u("Relação_ 1_2"));
    EXPECT_EQ(xls.celulas.valores.at("A2"), longo);
    EXPECT_EQ(xls.celulas.valores.at("A3").toString().size(), 32767);
    EXPECT_EQ(xls.celulas.valores.at("A1503"), QStringLiteral("nome 1499 ") + QString(1499 % 17, 'z'));
    EXPECT_EQ(xls.celulas.valores.at("A3004"), longo);
    EXPECT_EQ(xls.sst.size(), 3003u);
}

TEST(PlanilhaXls, LargeSheetNeedsTheTableExtensionAndLimitsAreKept)
{
    PlanilhaGrid p;
    for (int c = 0; c < 8; ++c)
        p.titulos << QStringLiteral("C%1").arg(c);
    p.linhas.assign(65535, std::vector<QVariant>(8));
    for (int l = 0; l < 65535; ++l)
        for (int c = 0; c < 8; ++c)
            p.linhas[l][c] = double(l * 8 + c);
    const QString caminho = pasta() + "/grande.xls";
    GravaPlanilhaXls(p, caminho);
    QFile f(caminho);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const auto xls = talvo::frame::test::leXls(f.readAll());
    EXPECT_TRUE(xls.usouExtensaoFat);
    EXPECT_EQ(xls.celulas.valores.at("H65536").toDouble(), 65534.0 * 8 + 7);
    f.close();

    // One row or one column more than the format holds: refused, the file kept.
    const auto tamanho = QFileInfo(caminho).size();
    p.linhas.push_back(std::vector<QVariant>(8));
    EXPECT_THROW(GravaPlanilhaXls(p, caminho), std::runtime_error);
    PlanilhaGrid largo;
    largo.linhas.push_back(std::vector<QVariant>(257));
    EXPECT_THROW(GravaPlanilhaXls(largo, caminho), std::runtime_error);
    EXPECT_EQ(QFileInfo(caminho).size(), tamanho);
    EXPECT_EQ(QDir(pasta()).entryList({".grande*"}, QDir::Hidden | QDir::Files).size(), 0);
}

// ------------------------------------------------------------------ files and programs

namespace {

class ReceptorUrl : public QObject {
    Q_OBJECT
public slots:
    void abre(const QUrl& url) { urls << url; }

public:
    QList<QUrl> urls;
};

// Puts a fake program first on PATH for the life of the object.
class ProgramaFalso {
public:
    ProgramaFalso(const QString& nome, const QString& script)
    {
        pasta_ = pasta() + "/bin_" + nome;
        QDir().mkpath(pasta_);
        QFile f(pasta_ + "/" + nome);
        f.open(QIODevice::WriteOnly);
        f.write(script.toUtf8());
        f.setPermissions(f.permissions() | QFileDevice::ExeOwner);
        antes_ = qgetenv("PATH");
        qputenv("PATH", (pasta_ + ":").toUtf8() + antes_);
    }
    ~ProgramaFalso() { qputenv("PATH", antes_); }

private:
    QString pasta_;
    QByteArray antes_;
};

QString novoArquivo(const QString& nome, const QByteArray& conteudo = "x")
{
    const QString caminho = pasta() + "/" + nome;
    QFile f(caminho);
    f.open(QIODevice::WriteOnly);
    f.write(conteudo);
    return caminho;
}

bool esperaArquivo(const QString& caminho)
{
    // lp is started without waiting; give it a moment to run.
    for (int i = 0; i < 200 && !QFileInfo(caminho).size(); ++i)
        QThread::msleep(25);
    return QFileInfo(caminho).size() > 0;
}

void paginaPdf(const QString& caminho, const QStringList& textos)
{
    QPdfWriter pdf(caminho);
    QPainter p(&pdf);
    for (int i = 0; i < textos.size(); ++i) {
        if (i)
            pdf.newPage();
        p.setFont(QFont("DejaVu Sans", 24));
        p.drawText(QRect(0, 0, 4000, 1000), textos[i]);
    }
}

QString executa(const QString& programa, const QStringList& argumentos)
{
    QProcess p;
    p.start(programa, argumentos);
    p.waitForFinished();
    return QString::fromUtf8(p.readAllStandardOutput());
}

} // namespace

TEST(Desktop, OpenAndPrintHandExistingFilesToTheDesktop)
{
    ReceptorUrl receptor;
    QDesktopServices::setUrlHandler("file", &receptor, "abre");
    const QString arquivo = novoArquivo("abrir me.pdf");
    EXPECT_TRUE(AbreArquivo(arquivo));
    EXPECT_FALSE(AbreArquivo(pasta() + "/nao existe.pdf"));
    EXPECT_FALSE(AbreArquivo(""));
    QDesktopServices::unsetUrlHandler("file");
    ASSERT_EQ(receptor.urls.size(), 1);
    EXPECT_EQ(receptor.urls[0], QUrl::fromLocalFile(arquivo));

    const QString registro = pasta() + "/lp.args";
    ProgramaFalso lp("lp", QStringLiteral("#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\"; done > '%1'\n")
                               .arg(registro));
    EXPECT_FALSE(ImprimeArquivo(pasta() + "/nao existe.txt"));
    const QString texto = novoArquivo("-n 9 $(x);.txt");
    const QString atual = QDir::currentPath();
    QDir::setCurrent(pasta());
    EXPECT_TRUE(ImprimeArquivo("-n 9 $(x);.txt"));
    QDir::setCurrent(atual);
    ASSERT_TRUE(esperaArquivo(registro));
    QFile f(registro);
    f.open(QIODevice::ReadOnly);
    EXPECT_EQ(QString::fromUtf8(f.readAll()), texto + "\n");
}

// A desktop with no program for the file (the handler cannot take it, as when no PDF
// viewer is installed): the clerk is told, in the session's language, and the call fails.
TEST(Desktop, AFileNoProgramOpensIsReported)
{
    ReceptorUrl receptor;
    QDesktopServices::setUrlHandler("file", &receptor, "naoExiste");
    const QString arquivo = novoArquivo("sem leitor.pdf");
    ScriptedAnswerer respostas;
    respostas.answerMessage(talvo::ui::mrOk);
    EXPECT_FALSE(AbreArquivo(arquivo));
    QDesktopServices::unsetUrlHandler("file");
    ASSERT_EQ(respostas.messages().size(), 1u);
    EXPECT_EQ(respostas.messages()[0].text.toStdString(),
              ("Não foi possível abrir o arquivo " + QDir::toNativeSeparators(arquivo) +
               ": nenhum programa deste computador abre arquivos deste tipo.")
                  .toStdString());
}

TEST(Desktop, ProgramsRunWithoutAShellAndAreWaitedFor)
{
    const QString marca = pasta() + "/feito; rm -rf x";
    EXPECT_TRUE(ExecutaComoAdministrador("touch", "\"" + marca + "\""));
    EXPECT_TRUE(QFile::exists(marca));
    EXPECT_FALSE(ExecutaComoAdministrador("programa-que-nao-existe", "/s x"));
}

TEST(Desktop, LibrariesAndTheirRegistration)
{
    EXPECT_TRUE(DLLDisponivel("libc.so.6"));
    EXPECT_FALSE(DLLDisponivel("nao_existe.so"));
    // The PDF component is the merge program here.
    EXPECT_EQ(DLLDisponivel("PDFSplitMerge.DLL"), !QStandardPaths::findExecutable("qpdf").isEmpty());
    EXPECT_EQ(DLLDisponivel("PDFKIT.DLL"), DLLDisponivel("pdfkit.dll"));
    EXPECT_EQ(CaminhoRegsvr32(), "");

    struct Caso {
        const char* biblioteca;
        quint8 exibe;
        bool mensagem;
    };
    const Caso casos[] = {{"libc.so.6", 1, true}, {"libc.so.6", 0, false}, {"nao_existe.so", 1, false}};
    for (const Caso& caso : casos) {
        ScriptedAnswerer respostas;
        if (caso.mensagem)
            respostas.answerMessage(talvo::ui::mrOk);
        RegistraDLL("", caso.biblioteca, true, caso.exibe);
        ASSERT_EQ(respostas.messages().size(), caso.mensagem ? 1u : 0u) << caso.biblioteca;
        if (caso.mensagem) {
            EXPECT_EQ(respostas.messages()[0].text, "DLL libc.so.6 registrada com sucesso!");
        }
    }

    // Installing twice creates the folder once and copies nothing over.
    const QByteArray antes = qgetenv("XDG_DATA_HOME");
    qputenv("XDG_DATA_HOME", (pasta() + "/dados").toUtf8());
    EXPECT_EQ(PastaDadosComuns(), pasta() + "/dados");
    InstalaDLLsPDF(1);
    InstalaDLLsPDF(1);
    EXPECT_TRUE(QFileInfo(pasta() + "/dados/Mervane").isDir());
    qputenv("XDG_DATA_HOME", antes);
    EXPECT_EQ(PastaEspecial(0x1234), "");
}

TEST(Desktop, PdfFilesMergeInListOrder)
{
    if (QStandardPaths::findExecutable("qpdf").isEmpty())
        GTEST_SKIP() << "qpdf is not installed";
    const QString a = pasta() + "/um.pdf", b = pasta() + "/dois -- tres.pdf";
    paginaPdf(a, {"PRIMEIRA"});
    paginaPdf(b, {"SEGUNDA", "TERCEIRA"});
    const QString saida = MesclaPDF({b, a}, "boletos.pdf");
    EXPECT_EQ(saida, QDir::tempPath() + "/boletos.pdf");
    EXPECT_EQ(executa("qpdf", {"--show-npages", saida}).trimmed(), "3");
    if (!QStandardPaths::findExecutable("pdftotext").isEmpty()) {
        const QString texto = executa("pdftotext", {saida, "-"});
        EXPECT_LT(texto.indexOf("SEGUNDA"), texto.indexOf("TERCEIRA"));
        EXPECT_LT(texto.indexOf("TERCEIRA"), texto.indexOf("PRIMEIRA"));
    }
    QFile::remove(saida);

    EXPECT_THROW(MesclaPDF({a}, "../fora.pdf"), std::runtime_error);
    EXPECT_THROW(MesclaPDF({a}, ""), std::runtime_error);
    EXPECT_THROW(MesclaPDF({}, "vazio.pdf"), std::runtime_error);
    try {
        MesclaPDF({a, pasta() + "/sumiu.pdf"}, "falha.pdf");
        ADD_FAILURE() << "a missing input must fail";
    } catch (const std::runtime_error& e) {
        EXPECT_TRUE(u(e.what()).contains("sumiu.pdf")) << e.what();
    }
}

TEST(Desktop, ClosesTheOpenQueriesTheWindowOwns)
{
    talvo::db::Database db;
    db.Params() << "SERVER NAME=" + pasta() + "/consultas.db";
    db.Open();
    db.Execute("CREATE TABLE t (n NUMBER)");
    QWidget janela;
    auto* q1 = new talvo::db::Query(&janela);
    auto* q2 = new talvo::db::Query(&janela);
    auto* painel = new QWidget(&janela);
    auto* neta = new talvo::db::Query(painel); // owned by the panel, not the window
    for (auto* q : {q1, q2, neta}) {
        q->SetDatabase(&db);
        q->SQL().SetText("select n from t");
    }
    q1->Open();
    neta->Open();
    FechaConsultasForm(&janela);
    EXPECT_FALSE(q1->Active());
    EXPECT_FALSE(q2->Active());
    EXPECT_TRUE(neta->Active());
}

#include "DesktopTest.moc"
