/*
 * Lists the recorded accounting inconsistencies in a read-only grid and prints them as a report.
 * One query feeds both, the grid through DS_Inconsistencia and the report through DataSetSource,
 * so they share a single cursor. The constructor does all the setup in order: statement, grid,
 * opening the query, report layout, header texts. Those texts wait in two strings until the
 * report's beforePrint handler copies them into its labels. MostraInconsistenciasContabeis builds
 * the window as a local object and shows it only when the query has rows.
 */
#include "frame_windows/U_ProcessarContabilizacaoInconsistencia.h"

#include "frame/U_DataModule_Library.h"
#include "frame/U_RotinasBanco.h"

#include "platform/format/DateTime.h"
#include "platform/report/Band.h"

#include <QVBoxLayout>

#include <vector>

namespace talvo::frame {

namespace {

// The query's rows as the report walks them.
class DataSetSource : public report::DataSource {
public:
    // Keeps only a reference, so the data set must outlive this source. first() and next() move
    // the data set's own cursor, which means that printing also moves the current row behind the
    // grid.
    explicit DataSetSource(db::DataSet& dados) : dados_(dados) {}
    void first() override { dados_.First(); }
    void next() override { dados_.Next(); }
    // A closed data set counts as finished, so a walk over it ends at once and Eof() is not asked.
    bool eof() const override { return !dados_.Active() || dados_.Eof(); }
    bool hasField(const QString& name) const override { return dados_.FindField(name) != nullptr; }
    QVariant value(const QString& name) const override
    {
        // A name the query does not have gives an invalid QVariant instead of a null dereference.
        const db::Field* f = dados_.FindField(name);
        return f ? f->Value() : QVariant();
    }

private:
    db::DataSet& dados_;
};

} // namespace

// The list is built once, at the first call. DESCRICAO is an alias made in the constructor's
// statement, so renaming it there means renaming it here too.
const QList<QPair<QString, QString>>& TF_ProcessarContabilizacaoInconsistencia::Colunas()
{
    static const QList<QPair<QString, QString>> colunas{
        {QStringLiteral("CODIGO_EMPRESA"), QStringLiteral("Empresa")},
        {QStringLiteral("DATA"), QStringLiteral("Data")},
        {QStringLiteral("CHAVE"), QStringLiteral("Chave")},
        {QStringLiteral("ESPECIE"), QStringLiteral("Espécie")},
        {QStringLiteral("DOCUMENTO"), QStringLiteral("Documento")},
        {QStringLiteral("DESCRICAO"), QStringLiteral("Descrição")},
    };
    return colunas;
}

TF_ProcessarContabilizacaoInconsistencia::TF_ProcessarContabilizacaoInconsistencia(QWidget* owner)
    : framework::TF_Single_Form5(owner)
{
    setObjectName(QStringLiteral("F_ProcessarContabilizacaoInconsistencia"));
    SetCaption(QStringLiteral("Inconsistências Contábeis"));
    resize(760, 420);

    Q_Inconsistencia.setObjectName(QStringLiteral("Q_Inconsistencia"));
    Q_Inconsistencia.SetDatabase(&Data_Base());
    // Each piece becomes one line of the statement. i.* already brings the whole descricao_erro
    // and the alias adds a shortened copy for the grid: of a 300-character error the grid gets the
    // first 250, while the report reads all 300 from DESCRICAO_ERRO.
    for (const char* linha : {"select i.*,", "substr(i.descricao_erro, 1, 250) descricao",
                              "from talvo_fis.inconsistencia_contabilizacao i", "order by i.data,", "i.especie"})
        Q_Inconsistencia.SQL().Add(QString::fromLatin1(linha));
    DS_Inconsistencia.setObjectName(QStringLiteral("DS_Inconsistencia"));
    DS_Inconsistencia.SetDataSet(&Q_Inconsistencia);

    B_Imprime = new dataaware::TSpeedButton(QStringLiteral("B_Imprime"), QStringLiteral("&Imprime"),
                                            QStringLiteral("Imprimir o relatório"), ToolBar1);
    ToolBar1->insertBefore(B_Imprime, B_Sair);
    B_Imprime->OnClick = [this](QObject* s) { B_ImprimeClick(s); };

    cxGrid1 = new dataaware::TcxGrid(this);
    cxGrid1->setObjectName(QStringLiteral("cxGrid1"));
    std::vector<dataaware::ColumnSpec> colunas;
    for (const auto& [campo, titulo] : Colunas())
        colunas.push_back({campo, titulo});
    cxGrid1->SetColumns(colunas);
    cxGrid1->SetFooter({{QStringLiteral("CODIGO_EMPRESA"), dataaware::skCount, QStringLiteral("Total:,0")}});
    cxGrid1->SetReadOnly(true);
    cxGrid1->SetDataSource(&DS_Inconsistencia);
    formLayout()->addWidget(cxGrid1, 1);

    Q_Inconsistencia.Open();
    MontaRelatorio();
    // Called by hand as the last step. It only fills the two header strings, which the report
    // reads at print time, so it can follow MontaRelatorio.
    FormCreate(this);
}

void TF_ProcessarContabilizacaoInconsistencia::MontaRelatorio()
{
    using namespace report;
    // The source must exist before setDataSource, which receives a bare pointer while Q_Relatorio
    // keeps the ownership. The body and the detail fields find it by the registered name, so those
    // strings must all stay equal.
    Q_Relatorio = std::make_unique<DataSetSource>(Q_Inconsistencia);
    Relatorio.name = QStringLiteral("Relatorio");
    Relatorio.library = &Biblioteca();
    Relatorio.title = QStringLiteral("Relação Inconsistências Contabilização");
    Relatorio.page.setPaper(QStringLiteral("A4"));
    Relatorio.page.orientation = Orientation::Portrait;
    Relatorio.page.setMargins(6.35, 6.35, 6.35, 19.05);
    Relatorio.setDataSource(QStringLiteral("Q_Relatorio"), Q_Relatorio.get());
    Relatorio.body.dataSourceName = QStringLiteral("Q_Relatorio");
    Relatorio.beforePrint = [this](Report& r) { RelatorioBeforePrint(r); };

    QFont arial(QStringLiteral("Arial"), 9);
    QFont negrito = arial;
    negrito.setBold(true);
    // Gives back the address of the label created in the band, so the company and period labels
    // can be kept and filled later.
    auto label = [&](Band& band, const QString& name, const QString& text, const QRectF& at, const QFont& font) {
        auto& l = band.add<Label>(name, at);
        l.text = text;
        l.font = font;
        return &l;
    };

    // Columns, left to right: left edge and width in mm.
    struct Coluna {
        QString campo, titulo;
        double x, largura;
    };
    // Each column starts 2 mm after the previous one ends: Empresa covers 0 to 16 and Espécie
    // starts at 18. The last ends at 172 + 25 = 197, the width of the title and of both rules, so
    // widening one column means taking the space from another.
    const Coluna colunas[] = {
        {"CODIGO_EMPRESA", "Empresa", 0, 16}, {"ESPECIE", "Espécie", 18, 16}, {"DOCUMENTO", "Documento", 36, 24},
        {"DESCRICAO_ERRO", "Descrição", 62, 86}, {"DATA", "Data", 150, 20}, {"CHAVE", "Chave", 172, 25},
    };

    Band& cabecalho = Relatorio.body.addBand(BandKind::PageHeader, QStringLiteral("ppHeaderBand1"), 30);
    QFont titulo(QStringLiteral("Arial"), 14);
    titulo.setBold(true);
    label(cabecalho, "ppTitulo", Relatorio.title, {0, 0, 197, 7}, titulo);
    label(cabecalho, "ppLabelEmpresa", "Empresa:", {0, 10, 18, 5}, negrito);
    pplbEmpresa = label(cabecalho, "pplbEmpresa", QString(), {19, 10, 120, 5}, arial);
    label(cabecalho, "ppLabelPeriodo", "Período:", {0, 16, 18, 5}, negrito);
    pplbPeriodo = label(cabecalho, "pplbPeriodo", QString(), {19, 16, 120, 5}, arial);
    for (const auto& c : colunas)
        label(cabecalho, "ppTitulo" + c.campo, c.titulo, {c.x, 24, c.largura, 5}, negrito);
    auto& linha = cabecalho.add<Shape>(QStringLiteral("ppLinhaCabecalho"), {0, 29.5, 197, 0});
    linha.shape = ShapeKind::HorizontalLine;

    Band& detalhe = Relatorio.body.addBand(BandKind::Detail, QStringLiteral("ppDetailBand1"), 5);
    for (const auto& c : colunas) {
        // The error text is the one field placed as a Memo; the others are DBText. Both kinds
        // start 0.5 mm down and are 4 mm high, which leaves 0.5 mm free at the bottom of the 5 mm
        // band.
        if (c.campo == QLatin1String("DESCRICAO_ERRO")) {
            auto& m = detalhe.add<Memo>("ppMemo" + c.campo, {c.x, 0.5, c.largura, 4});
            m.dataSource = QStringLiteral("Q_Relatorio");
            m.field = c.campo;
            m.font = arial;
            continue;
        }
        auto& t = detalhe.add<DBText>("ppDB" + c.campo, {c.x, 0.5, c.largura, 4});
        t.dataSource = QStringLiteral("Q_Relatorio");
        t.field = c.campo;
        t.font = arial;
    }

    Band& rodape = Relatorio.body.addBand(BandKind::PageFooter, QStringLiteral("ppFooterBand1"), 8);
    auto& linhaRodape = rodape.add<Shape>(QStringLiteral("ppLinhaRodape"), {0, 0.5, 197, 0});
    linhaRodape.shape = ShapeKind::HorizontalLine;
    label(rodape, "ppSistema", "Talvo - Sistemas Corporativos - RB", {0, 2, 80, 4}, arial);
    auto& emissao = rodape.add<SystemData>(QStringLiteral("ppEmissao"), {100, 2, 55, 4});
    emissao.system = SystemKind::DateTime;
    emissao.text = QStringLiteral("Emissão: ");
    emissao.font = arial;
    auto& pagina = rodape.add<SystemData>(QStringLiteral("ppPagina"), {165, 2, 32, 4});
    pagina.system = SystemKind::PageNumber;
    pagina.text = QStringLiteral("Pag.: ");
    pagina.font = arial;
}

void TF_ProcessarContabilizacaoInconsistencia::FormCreate(QObject*)
{
    sEmpresaContabil = NomeEmpresa(EmpresaAtual().toDouble());
    const QString inicio = format::DateToStr(DataServidor());
    sPeriodoContabil = inicio + " a " + format::DateToStr(DataServidor());
}

void TF_ProcessarContabilizacaoInconsistencia::B_ImprimeClick(QObject*)
{
    // Set at each click, so the output goes to the printer even if the device type was changed in
    // between.
    Relatorio.deviceType = report::DeviceType::Printer;
    Relatorio.print();
}

void TF_ProcessarContabilizacaoInconsistencia::RelatorioBeforePrint(report::Report&)
{
    // Both pointers are null until MontaRelatorio has created the labels, so the layout must be
    // built before a print can start.
    pplbEmpresa->text = sEmpresaContabil;
    pplbPeriodo->text = sPeriodoContabil;
}

void MostraInconsistenciasContabeis()
{
    TF_ProcessarContabilizacaoInconsistencia janela;
    // The constructor has already opened the query; opening it again reads the rows afresh just
    // before the test for emptiness.
    janela.Q_Inconsistencia.Close();
    janela.Q_Inconsistencia.Open();
    if (!janela.Q_Inconsistencia.IsEmpty())
        janela.ShowModal();
}

} // namespace talvo::frame
