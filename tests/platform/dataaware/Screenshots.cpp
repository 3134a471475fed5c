// Draws the grouped grid view, the control grid and the coloured log offscreen
// and saves them as PNG files in the folder given (docs/platform):
//   QT_QPA_PLATFORM=offscreen dataaware_screenshots docs/platform

#include "platform/dataaware/CxGrid.h"
#include "platform/dataaware/DBCtrlGrid.h"
#include "platform/dataaware/DBExtraControls.h"
#include "platform/dataaware/RichEdit.h"
#include "platform/db/ClientDataSet.h"

#include <QApplication>
#include <QDir>
#include <QGridLayout>
#include <QPainter>
#include <QVBoxLayout>

#include <cstdio>

using namespace talvo;
using namespace talvo::dataaware;

namespace {

// Builds the notes that both grids show and leaves the dataset on the first one; the caller owns
// it. Display formats are set after CreateDataSet, on the fields that FieldByName finds.
std::unique_ptr<db::ClientDataSet> notas()
{
    auto ds = std::make_unique<db::ClientDataSet>();
    auto& defs = ds->GetFieldDefs();
    defs.Add("NOTA", db::ftInteger);
    defs.Add("CLIENTE", db::ftString, 30);
    defs.Add("SITUACAO", db::ftString, 12);
    defs.Add("EMISSAO", db::ftDateTime);
    defs.Add("VALOR", db::ftFloat);
    defs.Add("CHAVE", db::ftString, 44);
    ds->CreateDataSet();
    ds->FieldByName("VALOR")->SetDisplayFormat(",0.00");
    ds->FieldByName("EMISSAO")->SetDisplayFormat("dd/mm/yyyy");
    struct Row {
        int nota;
        const char* cliente;
        const char* situacao;
        // Day of the month only; the fill loop below adds a fixed month and year.
        int dia;
        double valor;
    };
    const Row rows[] = {
        {1201, "FRIGORIFICO SAO JOSE LTDA", "Autorizada", 2, 48210.5},
        {1202, "MERCADO BOA VISTA", "Autorizada", 2, 1830.0},
        {1203, "CASA DE CARNES IRMAOS", "Rejeitada", 3, 9120.75},
        {1204, "SUPERMERCADO CENTRAL", "Autorizada", 3, 22340.0},
        {1205, "ACOUGUE DO PORTO", "Pendente", 4, 3410.2},
        {1206, "DISTRIBUIDORA SUL", "Rejeitada", 4, 15200.0},
        {1207, "MERCADO BOA VISTA", "Pendente", 5, 760.0},
    };
    for (const Row& r : rows) {
        ds->Append();
        ds->FieldByName("NOTA")->SetAsInteger(r.nota);
        ds->FieldByName("CLIENTE")->SetAsString(QString::fromUtf8(r.cliente));
        ds->FieldByName("SITUACAO")->SetAsString(QString::fromUtf8(r.situacao));
        ds->FieldByName("EMISSAO")->SetAsDateTime(QDateTime(QDate(2026, 12, r.dia), QTime(0, 0)));
        ds->FieldByName("VALOR")->SetAsFloat(r.valor);
        // The prefix has 28 digits and the note number is padded with zeros to 16, so the text
        // fills the 44 characters of CHAVE exactly: 1201 becomes 0000000000001201.
        ds->FieldByName("CHAVE")->SetAsString(QStringLiteral("4226121234567800019955001000%1").arg(r.nota, 16, 10, QChar(u'0')));
        ds->Post();
    }
    ds->First();
    return ds;
}

QIcon dot(const QColor& color)
{
    QPixmap p(14, 14);
    // A new pixmap has undefined content, so it is cleared first and the area around the circle
    // stays transparent.
    p.fill(Qt::transparent);
    QPainter painter(&p);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(color);
    painter.setPen(color.darker());
    // A 12 pixel circle set in by one pixel leaves room for the outline and its smoothed edge
    // within the 14 pixel pixmap.
    painter.drawEllipse(1, 1, 12, 12);
    return QIcon(p);
}

// Shows the widget and runs the events before grabbing, so that the picture has the final layout.
// The result is printed and returned; a folder that does not exist is not created, and the save
// then returns false.
bool save(QWidget& w, const QString& path)
{
    w.show();
    QApplication::processEvents();
    const bool ok = w.grab().save(path);
    std::printf("%s %s\n", ok ? "wrote" : "FAILED", qPrintable(path));
    return ok;
}

} // namespace

int main(int argc, char** argv)
{
    // Has to exist before any widget or pixmap is created.
    QApplication app(argc, argv);
    const QDir out(argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("."));
    // Gathers the result of each save with &=, so a failed picture does not stop the later ones
    // but still sets the exit code to 1.
    bool ok = true;

    // Declared before the source and the views, and so destroyed after them.
    auto ds = notas();
    DataSource source;
    source.SetDataSet(ds.get());

    // The grouped grid: notes grouped by their state, sorted by value, a sum per group.
    {
        TcxGridDBBandedTableView view;
        view.resize(760, 330);
        view.SetColumns({{"NOTA", "Nota"}, {"CLIENTE", "Cliente"}, {"SITUACAO", "Situação"},
                         {"EMISSAO", "Emissão"}, {"VALOR", "Valor"}, {"CHAVE", "XML"}});
        view.SetDataSource(&source);
        view.SetBands({"Documento", "Valores"});
        // Column numbers follow the list given to SetColumns, from 0: 4 is VALOR and 5 is CHAVE.
        // Band 1 is Valores, the second name in the list above.
        view.Columns(4)->SetBandIndex(1);
        view.Columns(5)->SetBandIndex(1);
        view.Columns(5)->SetKind(ckHyperLink);
        view.Columns(0)->SetWidth(120);
        view.Columns(1)->SetWidth(230);
        view.Columns(5)->SetWidth(120);
        view.OnCustomDrawCell = [](TcxCustomDrawCellInfo& info) {
            // Reads the state from the row and not from the cell being drawn, so the NOTA and
            // VALOR cells can depend on it. Autorizada gives a green dot, Rejeitada a red one and
            // anything else, here Pendente, a yellow one.
            const QString situacao = info.Value("SITUACAO").toString();
            if (info.Column->FieldName() == "NOTA")
                info.Icon = dot(situacao == "Autorizada" ? QColor(40, 160, 60)
                                                         : situacao == "Rejeitada" ? QColor(210, 40, 40)
                                                                                   : QColor(230, 170, 20));
            if (info.Column->FieldName() == "VALOR" && situacao == "Rejeitada") {
                info.FontColor = QColor(200, 0, 0);
                info.Bold = true;
            }
            if (info.Column->FieldName() == "CHAVE")
                info.Text = QStringLiteral("ver XML");
        };
        view.GetColumnByFieldName("SITUACAO")->SetGroupIndex(0);
        // Orders the notes by value, largest first: under Autorizada that is 1201, 1204, 1202.
        view.SortBy(4, soDescending);
        // One sum per group, for example 48210.5 + 1830 + 22340 = 72380.5 for Autorizada.
        view.SetGroupFooter({{"VALOR", skSum, ",0.00"}});
        // Called after the grouping is set up, so that the groups exist and the picture shows the
        // notes inside them.
        view.FullExpand();
        ok &= save(view, out.filePath("grouped-grid.png"));
    }

    // The control grid: one panel per note.
    {
        QWidget window;
        window.resize(480, 300);
        auto* column = new QVBoxLayout(&window);
        // Lives on the stack although window is its parent. Being declared later, it is destroyed
        // first and leaves the parent's child list, so it is not deleted twice.
        TDBCtrlGrid grid(QStringLiteral("DBCtrlGrid1"), &window);
        grid.SetRowCount(3);
        // Three panels of 84 pixels take 252 of the window's 300 pixels in height.
        grid.SetPanelHeight(84);
        grid.SetPanelBuilder([](QWidget& panel, DataSource* s) {
            auto* layout = new QGridLayout(&panel);
            // Fixed minimum widths line up captions and values from one panel to the next; the
            // last column takes the spare width.
            layout->setColumnMinimumWidth(0, 60);
            layout->setColumnMinimumWidth(1, 220);
            layout->setColumnMinimumWidth(2, 60);
            layout->setColumnStretch(3, 1);
            // The two helpers capture the panel, the layout and the source by reference, so they
            // may be called only while the builder runs.
            auto label = [&](const QString& caption, int row, int col) {
                auto* l = new QLabel(caption, &panel);
                l->setStyleSheet(QStringLiteral("color: #555;"));
                layout->addWidget(l, row, col);
            };
            auto text = [&](const QString& field, int row, int col, bool bold) {
                auto* t = new TDBText(&panel);
                // Binds to the source handed to the builder, not to the outer one, because each
                // panel has a note of its own to show.
                t->SetDataSource(s);
                t->SetDataField(field);
                if (bold) {
                    // Changes a copy of the control's font, which keeps its family and size and
                    // alters only the weight.
                    QFont f = t->font();
                    f.setBold(true);
                    t->setFont(f);
                }
                layout->addWidget(t, row, col);
            };
            label("Nota", 0, 0);
            text("NOTA", 0, 1, true);
            label("Emissão", 0, 2);
            text("EMISSAO", 0, 3, false);
            label("Cliente", 1, 0);
            text("CLIENTE", 1, 1, false);
            label("Valor", 1, 2);
            text("VALOR", 1, 3, true);
            label("Situação", 2, 0);
            text("SITUACAO", 2, 1, false);
        });
        grid.SetDataSource(&source);
        column->addWidget(&grid);
        // Starts from a known record, wherever the grouped grid left the shared dataset, and then
        // steps on to the second one before the picture is taken.
        ds->First();
        ds->Next();
        ok &= save(window, out.filePath("control-grid.png"));
    }

    // The coloured log of the electronic-document window.
    {
        // Has no parent, so it is a window of its own, which save can show and grab directly.
        TRichEdit log(QStringLiteral("RichProgresso"), nullptr);
        log.resize(560, 250);
        log.AddLine(QStringLiteral("Iniciando envio do lote 318 (3 NF-e)"), ui::clBlack, false);
        log.AddLine(QStringLiteral("   NF-e 1201: gerando TX2"), ui::clBlack, false);
        log.AddLine(QStringLiteral("   NF-e 1201: Autorizado o uso da NF-e"), ui::clGreen, true);
        log.AddLine(QStringLiteral("   NF-e 1202: Autorizado o uso da NF-e"), ui::clGreen, true);
        log.AddLine(QString(), ui::clRed, true);
        log.AddLine(QStringLiteral("   NF-e 1203: Rejeição 539: Duplicidade de NF-e, com diferença na Chave de Acesso"),
                    ui::clRed, true);
        log.AddLine(QStringLiteral("Lote 318 concluído: 2 autorizadas, 1 rejeitada"), ui::clBlack, false);
        ok &= save(log, out.filePath("coloured-log.png"));
    }
    // A calling script can tell from the exit code whether all three pictures were written.
    return ok ? 0 : 1;
}
