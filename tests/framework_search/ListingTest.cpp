// Conference listings built from a grid's columns, and their PDF.
#include "framework/RotinasRelatorio.h"
#include "framework/U_Listagem5.h"
#include "tests/framework_search/SearchFixture.h"

#include "platform/dataaware/DataSource.h"

#include <QFile>
#include <QProcess>

using namespace talvo;
using namespace talvo::framework;
using talvo::framework::test::SearchFixture;

namespace {

// Runs the program directly, without a shell, and waits up to 60 seconds. Only standard output is
// returned, so a tool that cannot be started yields an empty string and the caller's comparison
// fails.
QString rodaFerramenta(const QString& programa, const QStringList& args)
{
    QProcess p;
    p.start(programa, args);
    p.waitForFinished(60000);
    return QString::fromUtf8(p.readAllStandardOutput());
}

// Reads the count after the six characters of "Pages:", so "Pages:   3" gives 3. It returns -1
// when that line is absent, which no expected page count can match.
int paginasPdf(const QString& arquivo)
{
    for (const QString& linha : rodaFerramenta("pdfinfo", {arquivo}).split('\n'))
        if (linha.startsWith("Pages:"))
            return linha.mid(6).trimmed().toInt();
    return -1;
}

// The dump lines of one page, without its heading.
QStringList linhasDaPagina(const report::Document& doc, int pagina)
{
    QStringList linhas;
    bool dentro = false;
    for (const QString& l : doc.textDump().split('\n', Qt::SkipEmptyParts)) {
        if (l.startsWith("== Page ")) {
            // The slash after the number belongs to the match: without it, asking for page 1 would
            // also collect page 10.
            dentro = l.startsWith(QStringLiteral("== Page %1/").arg(pagina));
            continue;
        }
        if (dentro)
            linhas << l;
    }
    return linhas;
}

QStringList componentes(const report::Band& band)
{
    QStringList nomes;
    for (const auto& c : band.components())
        nomes << c->name;
    return nomes;
}

// Fills a product table with 120 rows and shows it in a grid, the starting point of each listing.
// The members are declared in the order query, source, grid, so they are destroyed in reverse and
// none outlives what it points to.
class Listagem : public SearchFixture {
protected:
    void SetUp() override
    {
        SearchFixture::SetUp();
        db->Execute("CREATE TABLE produto (codigo NUMBER(6) PRIMARY KEY, descricao VARCHAR2(40), unidade VARCHAR2(2), "
                    "preco NUMBER(12,2))");
        // All inserts share one transaction, committed before the query below is opened. Odd codes
        // get KG and even ones CX, and the price is 10.5 times the code, so product 7 costs 73.5.
        db::Transaction t(*db);
        db::Query q;
        q.SetDatabase(db.get());
        q.SQL().Add("insert into produto (codigo, descricao, unidade, preco) values (:c, :d, :u, :p)");
        for (int i = 1; i <= 120; ++i) {
            q.ParamByName("c")->SetAsInteger(i);
            q.ParamByName("d")->SetAsString(QStringLiteral("Corte bovino lote %1").arg(i));
            q.ParamByName("u")->SetAsString(i % 2 ? "KG" : "CX");
            q.ParamByName("p")->SetAsFloat(10.5 * i);
            q.ExecSQL();
        }
        t.commit();
        consulta.SetDatabase(db.get());
        // The aliases become the field names, and the reports build component names from them,
        // such as QRDBText_DESCRICAO.
        consulta.SQL().Add("select codigo \"CODIGO\", descricao \"DESCRICAO\", unidade \"UNIDADE\", preco \"PRECO\" "
                           "from produto order by codigo");
        consulta.Open();
        fonte.SetDataSet(&consulta);
        grade.SetDataSource(&fonte);
    }

    db::Query consulta;
    dataaware::DataSource fonte;
    dataaware::TDBGrid grade;
};

} // namespace

TEST_F(Listagem, ThreePagesWithHeaderColumnsAndPageNumbersOnEveryPage)
{
    // Leaves the grid on a record in the middle of the first page, so that the later check can
    // tell a restored position from one left at the start or end.
    consulta.Locate("CODIGO", 7);
    TF_Listagem5 listagem;
    listagem.CriaRelatorio(&grade);
    listagem.QRLabel1->text = "Listagem Produtos";
    // A fixed print time makes the date line predictable; otherwise it would differ on every run.
    listagem.setPrintDateTime(QDateTime(QDate(2024, 3, 15), QTime(14, 30, 5)));
    const report::Document doc = listagem.generate();
    ASSERT_EQ(doc.pageCount(), 3);
    EXPECT_FALSE(listagem.paisagem());
    for (int p = 1; p <= 3; ++p) {
        SCOPED_TRACE(p);
        const QStringList linhas = linhasDaPagina(doc, p);
        const QString todas = linhas.join('\n');
        EXPECT_TRUE(todas.contains("QRLabel1 \"Listagem Produtos\""));
        for (const char* titulo : {"CODIGO", "DESCRICAO", "UNIDADE", "PRECO"})
            EXPECT_TRUE(todas.contains(QStringLiteral("QRLabel_%1 \"%1\"").arg(titulo))) << titulo;
        EXPECT_TRUE(todas.contains("QRSysData1 \"15/03/2024 14:30:05\""));
        // The page number is expected to be the last line dumped for each page, so a component
        // added after it would break this check.
        EXPECT_TRUE(linhas.last().endsWith(QStringLiteral("QRSysData2 \"%1\"").arg(p))) << linhas.last().toStdString();
    }
    EXPECT_TRUE(linhasDaPagina(doc, 1).join('\n').contains("QRDBText_DESCRICAO \"Corte bovino lote 1\""));
    EXPECT_TRUE(linhasDaPagina(doc, 3).join('\n').contains("QRDBText_DESCRICAO \"Corte bovino lote 120\""));
    // Printing does not move the grid's record.
    EXPECT_EQ(consulta.FieldByName("CODIGO")->AsInteger(), 7);

    const QString pdf = QString::fromStdString(talvo::test::tempDir()) + "/listagem-3-paginas.pdf";
    listagem.writePdf(pdf);
    EXPECT_EQ(paginasPdf(pdf), 3);
    const QString texto = rodaFerramenta("pdftotext", {"-layout", pdf, "-"});
    // Title and column heading must appear exactly once per page, hence 3 for three pages. This
    // checks the written file, not just the in-memory document.
    EXPECT_EQ(texto.count("Listagem Produtos"), 3);
    EXPECT_EQ(texto.count("DESCRICAO"), 3);
    EXPECT_EQ(texto.count("TALVO - Sistemas Corporativos"), 3);
}

TEST_F(Listagem, ColumnsThatDoNotFitTurnThePageOnceAndThenStayOut)
{
    struct Case {
        // Grid column widths in pixels, in the order of the query, followed by the expected
        // orientation and the fields expected to be placed.
        std::vector<int> larguras;
        bool paisagem;
        QStringList campos;
    };
    // The first case totals 650 and stays upright; the second totals 1000 and fits once the page
    // is turned. In the third, 600 leaves no room for 900 even on the turned page, 300 still fits,
    // and 200 would bring the total to 1100, so it is dropped too. In the fourth, the 1100 column
    // turns the page and is still left out, yet the three narrow ones after it are placed.
    const Case cases[] = {
        {{200, 200, 200, 50}, false, {"CODIGO", "DESCRICAO", "UNIDADE", "PRECO"}},
        {{300, 300, 300, 100}, true, {"CODIGO", "DESCRICAO", "UNIDADE", "PRECO"}},
        {{600, 900, 300, 200}, true, {"CODIGO", "UNIDADE"}},
        {{1100, 100, 100, 100}, true, {"DESCRICAO", "UNIDADE", "PRECO"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.campos.join(',').toStdString());
        for (int i = 0; i < 4; ++i)
            grade.setColumnWidth(i, c.larguras[std::size_t(i)]);
        // A new report for each case, because a page turned by one case must not affect the next.
        TF_Listagem5 listagem;
        // Taken before CriaRelatorio, which is what moves the footer; the shift below is measured
        // against it.
        const QRectF rodapeAntes = listagem.QRSysData2->geometry;
        listagem.CriaRelatorio(&grade);
        EXPECT_EQ(listagem.paisagem(), c.paisagem);
        QStringList campos;
        for (const auto& comp : listagem.DetailBand1->components())
            campos << static_cast<report::DBText*>(comp.get())->field;
        EXPECT_EQ(campos, c.campos);
        // Each placed column has exactly one heading, so a dropped column must lose both.
        EXPECT_EQ(componentes(*listagem.ColumnHeaderBand1).size(), campos.size());
        const double deslocado = listagem.QRSysData2->geometry.left() - rodapeAntes.left();
        EXPECT_NEAR(deslocado, c.paisagem ? mmDePixels(328) : 0.0, 1e-9);
        EXPECT_EQ(listagem.QRLabel4->geometry.left(), 0.0);
        // Every placed column lies inside the band.
        for (const auto& comp : listagem.DetailBand1->components())
            EXPECT_LE(comp->geometry.right(), listagem.page.printableWidth() + 1e-9);
    }
}

TEST_F(Listagem, HiddenColumnsAndAlignmentByGeneration)
{
    // Index 2 is UNIDADE. TF_Listagem leaves the hidden column out, while TF_Listagem5 lists it
    // all the same.
    grade.setColumnHidden(2, true);
    TF_Listagem primeira;
    primeira.CriaRelatorio(&grade);
    TF_Listagem5 quinta;
    quinta.CriaRelatorio(&grade);
    auto campos = [](const report::Band& b) {
        QStringList out;
        for (const auto& c : b.components())
            out << static_cast<report::DBText*>(c.get())->field;
        return out;
    };
    EXPECT_EQ(campos(*primeira.DetailBand1), QStringList({"CODIGO", "DESCRICAO", "PRECO"}));
    EXPECT_EQ(campos(*quinta.DetailBand1), QStringList({"CODIGO", "DESCRICAO", "UNIDADE", "PRECO"}));

    // Gives one letter per component in band order, R for right and L for anything else. Code and
    // price are numeric, so the four columns read RLLR; without UNIDADE they read RLR.
    auto alinhamentos = [](const report::Band& b) {
        QString out;
        for (const auto& c : b.components())
            out += static_cast<report::TextComponent*>(c.get())->align == report::HAlign::Right ? 'R' : 'L';
        return out;
    };
    EXPECT_EQ(alinhamentos(*quinta.DetailBand1), "RLLR");
    EXPECT_EQ(alinhamentos(*quinta.ColumnHeaderBand1), "RLLR");
    EXPECT_EQ(alinhamentos(*primeira.DetailBand1), "RLR");

    // With this grid class the same four columns are all expected on the right, text included, so
    // the alignment depends on the kind of grid and not only on the field type.
    dataaware::TcxGrid cx;
    cx.SetDataSource(&fonte);
    TF_Listagem5 devExpress;
    devExpress.CriaRelatorio(&cx);
    EXPECT_EQ(alinhamentos(*devExpress.DetailBand1), "RRRR");
}

TEST_F(Listagem, LogoLoadsOncePerReportAndEmptyDataFollowsTheGeneration)
{
    int chamadas = 0;
    QImage logo(60, 20, QImage::Format_RGB32);
    logo.fill(Qt::darkBlue);
    // A copy of the shared routines, put back further down. The replacement captures locals of
    // this test by reference and must not stay installed after it ends.
    const RotinasRelatorio antes = rotinasRelatorio();
    rotinasRelatorio().logotipoEmpresa = [&] {
        ++chamadas;
        return logo;
    };
    TF_Listagem5 listagem;
    listagem.CriaRelatorio(&grade);
    // Generating twice must not fetch the logo again: the counter stays at 1 although two
    // documents are built.
    listagem.generate();
    listagem.generate();
    EXPECT_EQ(chamadas, 1);
    EXPECT_EQ(listagem.QRImage1->picture.size(), QSize(60, 20));
    rotinasRelatorio() = antes;

    consulta.Close();
    consulta.SQL().Clear();
    // Codes start at 1, so the condition matches no row. With no data TF_Listagem produces no page
    // at all, while TF_Listagem5 still produces one.
    consulta.SQL().Add("select codigo \"CODIGO\" from produto where codigo < 0");
    consulta.Open();
    TF_Listagem vaziaPrimeira;
    vaziaPrimeira.CriaRelatorio(&grade);
    EXPECT_EQ(vaziaPrimeira.generate().pageCount(), 0);
    TF_Listagem5 vaziaQuinta;
    vaziaQuinta.CriaRelatorio(&grade);
    EXPECT_EQ(vaziaQuinta.generate().pageCount(), 1);
}
