// A 10,000-row conference listing built from a grid over a query, written to PDF:
// the list window's print button end to end, without the preview.
#include "framework/U_Listagem5.h"
#include "platform/dataaware/DataSource.h"
#include "platform/db/Query.h"

#include <QApplication>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

using namespace talvo;

namespace {

// Stays within codigo NUMBER(6), and the dearest row, 1000.5 * 10000 + 0.25 = 10005000.25, fits
// NUMBER(12,2).
constexpr int kRows = 10000;

// Members are destroyed in reverse order: the grid goes before its source, the source before the
// query, and the folder last, once the database inside it is gone.
struct Dados {
    QTemporaryDir pasta;
    db::Database banco;
    db::Query consulta;
    dataaware::DataSource fonte;
    dataaware::TDBGrid grade;

    Dados()
    {
        banco.Params() << "SERVER NAME=" + pasta.filePath("bench.db");
        banco.Open();
        banco.Execute("CREATE TABLE produto (codigo NUMBER(6) PRIMARY KEY, descricao VARCHAR2(40), "
                      "unidade VARCHAR2(2), preco NUMBER(12,2), cadastro DATE)");
        // One transaction spans all the inserts, so the rows are committed together rather than
        // one by one.
        db::Transaction t(banco);
        db::Query q;
        q.SetDatabase(&banco);
        q.SQL().Add("insert into produto values (:c, :d, :u, :p, :t)");
        // Row 1 becomes KG, 1000.75, 2024-01-02; row 2 becomes CX, 2001.25, 2024-01-03. Dates wrap
        // every 365 rows, so row 365 is back at 2024-01-01.
        for (int i = 1; i <= kRows; ++i) {
            q.ParamByName("c")->SetAsInteger(i);
            q.ParamByName("d")->SetAsString(QStringLiteral("Picanha resfriada lote %1").arg(i));
            q.ParamByName("u")->SetAsString(i % 2 ? "KG" : "CX");
            q.ParamByName("p")->SetAsFloat(1000.5 * i + 0.25);
            q.ParamByName("t")->SetAsDate(QDate(2024, 1, 1).addDays(i % 365));
            q.ExecSQL();
        }
        t.commit();
        consulta.SetDatabase(&banco);
        consulta.SQL().Add("select codigo \"Código\", descricao \"Descrição\", unidade \"Un.\", preco \"Preço\", "
                           "cadastro \"Cadastro\" from produto order by codigo");
        consulta.Open();
        fonte.SetDataSet(&consulta);
        grade.SetDataSource(&fonte);
    }
};

// Built on the first call, which comes from the benchmark body and so after main has made the
// QApplication. The filling is outside the timed loop.
Dados& dados()
{
    static Dados d;
    return d;
}

void BM_ListagemParaPdf(benchmark::State& state)
{
    Dados& d = dados();
    const QString pdf = d.pasta.filePath("listagem.pdf");
    int paginas = 0;
    for (auto _ : state) {
        framework::TF_Listagem5 listagem;
        listagem.CriaRelatorio(&d.grade);
        listagem.QRLabel1->text = QStringLiteral("Listagem Produtos");
        const report::Document doc = listagem.generate();
        doc.writePdf(pdf);
        paginas = doc.pageCount();
    }
    state.counters["pages"] = paginas;
    // kIsRate divides by the elapsed time, which UseRealTime makes wall time: 3 runs of 200 pages
    // in 2 s give 300 pages/s.
    state.counters["pages/s"] =
        benchmark::Counter(double(paginas) * double(state.iterations()), benchmark::Counter::kIsRate);
}

} // namespace

BENCHMARK(BM_ListagemParaPdf)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

int main(int argc, char** argv)
{
    // Must precede the QApplication, which picks its platform plugin when constructed. A value
    // already set in the environment wins.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
