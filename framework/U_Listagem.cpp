/*
 * Turns the columns of a grid into report columns. Each CriaRelatorio ties the report's rows to
 * the grid's dataset, describes the columns as ColunaListagem entries and passes them to
 * montaColunasListagem, which places a caption and a text for each one that fits. The two classes
 * differ in which columns they take and how they align them. A grid without a dataset leaves the
 * bands as the constructor made them.
 */
#include "framework/U_Listagem.h"
#include "framework/U_Listagem5.h"

namespace talvo::framework {

TF_Listagem* F_Listagem = nullptr;
TF_Listagem5* F_Listagem5 = nullptr;

namespace {

// Free space between two neighbouring columns, in pixels.
constexpr double kEspacoPx = 10;

QFont fonteColuna(bool negrito)
{
    QFont f(QStringLiteral("Arial"));
    f.setPointSizeF(9.75);
    f.setBold(negrito);
    return f;
}

// The grid's dataset, or nullptr.
db::DataSet* dataSetDe(dataaware::DataGrid* grid)
{
    return grid && grid->GetDataSource() ? grid->GetDataSource()->DataSet() : nullptr;
}

// Right is tested before centre, and whatever is neither becomes left.
report::HAlign alinhamentoDe(Qt::Alignment a)
{
    if (a & Qt::AlignRight)
        return report::HAlign::Right;
    if (a & Qt::AlignHCenter)
        return report::HAlign::Center;
    return report::HAlign::Left;
}

} // namespace

// Works in pixels from left to right and converts to millimetres only for the boxes. With widths
// 100 and 50, the first column runs from 1 to 101 and the second from 111 to 161.
QStringList montaColunasListagem(RelatorioPadrao& relatorio, report::Band& cabecalho, report::Band& detalhe,
                                 const std::vector<ColunaListagem>& colunas)
{
    QStringList colocados;
    double direita = -1; // right edge of the rightmost printable, in pixels; none yet
    for (const ColunaListagem& c : colunas) {
        const double left = direita < 0 ? 1 : direita + kEspacoPx;
        // Tested against the portrait width first. After the turn, the columns already placed keep
        // their positions and the same column is measured again on the wider band.
        if (left + c.larguraPixels > relatorio.larguraBandaPixels() && !relatorio.paisagem())
            relatorio.viraPaisagem();
        // Even landscape is too narrow: this column stays out.
        if (left + c.larguraPixels > relatorio.larguraBandaPixels())
            continue;
        // Caption and text share left edge and width, so they line up. Each box leaves one pixel
        // free above and below within its band.
        const QRectF caixaTitulo(mmDePixels(left), mmDePixels(1), mmDePixels(c.larguraPixels),
                                 cabecalho.height - mmDePixels(2));
        auto& titulo = cabecalho.add<report::Label>(QStringLiteral("QRLabel_%1").arg(c.campo), caixaTitulo);
        titulo.text = c.titulo;
        titulo.autoSize = false;
        titulo.font = fonteColuna(true);
        titulo.align = c.alinhamentoTitulo;
        const QRectF caixaTexto(mmDePixels(left), mmDePixels(1), mmDePixels(c.larguraPixels),
                                detalhe.height - mmDePixels(2));
        auto& texto = detalhe.add<report::DBText>(QStringLiteral("QRDBText_%1").arg(c.campo), caixaTexto);
        texto.field = c.campo;
        texto.autoSize = false;
        texto.font = fonteColuna(false);
        texto.align = c.alinhamentoTexto;
        // Moves on only for a placed column, so after a skipped one a narrower column can still
        // take that place.
        direita = left + c.larguraPixels;
        colocados << c.campo;
    }
    return colocados;
}

TF_Listagem::TF_Listagem()
{
    ColumnHeaderBand1 = &body.addBand(report::BandKind::ColumnHeader, QStringLiteral("ColumnHeaderBand1"), mmDePixels(18));
    DetailBand1 = &body.addBand(report::BandKind::Detail, QStringLiteral("DetailBand1"), mmDePixels(14));
    body.dataSource = &dados_;
}

void TF_Listagem::CriaRelatorio(dataaware::TDBGrid* Grid)
{
    db::DataSet* ds = dataSetDe(Grid);
    if (!ds)
        return;
    // Only the link is set here; the rows are read when the report calls first().
    dados_.setDataSet(ds);
    std::vector<ColunaListagem> colunas;
    for (int i = 0; i < Grid->ColumnCount(); ++i) {
        if (Grid->isColumnHidden(i))
            continue;
        const dataaware::ColumnSpec& coluna = Grid->model().shownColumn(i);
        ColunaListagem c;
        c.titulo = Grid->Columns(i)->Title();
        c.campo = coluna.fieldName;
        c.larguraPixels = Grid->columnWidth(i);
        c.alinhamentoTitulo = report::HAlign::Left;
        // An alignment set on the column wins. Without one, integer and float fields go right and
        // others left; a column with no field keeps the default, left.
        if (coluna.alignment)
            c.alinhamentoTexto = alinhamentoDe(coluna.alignment);
        else if (const db::Field* f = Grid->Columns(i)->Field())
            c.alinhamentoTexto = db::isIntegerType(f->DataType()) || db::isFloatType(f->DataType())
                ? report::HAlign::Right
                : report::HAlign::Left;
        colunas.push_back(c);
    }
    montaColunasListagem(*this, *ColumnHeaderBand1, *DetailBand1, colunas);
}

// ---- fifth generation ----------------------------------------------------------------

TF_Listagem5::TF_Listagem5()
{
    ColumnHeaderBand1 = &body.addBand(report::BandKind::ColumnHeader, QStringLiteral("ColumnHeaderBand1"), mmDePixels(20));
    DetailBand1 = &body.addBand(report::BandKind::Detail, QStringLiteral("DetailBand1"), mmDePixels(17));
    body.dataSource = &dados_;
}

void TF_Listagem5::CriaRelatorio(dataaware::TDBGrid* Grid)
{
    cria(Grid, false);
}

void TF_Listagem5::CriaRelatorio(dataaware::TcxGrid* cxGridTV)
{
    cria(cxGridTV, true);
}

// Shared by both grid types. Hidden columns are not filtered out, and devExpress only changes the
// alignment of string and date-time fields.
void TF_Listagem5::cria(dataaware::DataGrid* grid, bool devExpress)
{
    db::DataSet* ds = dataSetDe(grid);
    if (!ds)
        return;
    dados_.setDataSet(ds);
    std::vector<ColunaListagem> colunas;
    for (int i = 0; i < grid->ColumnCount(); ++i) {
        ColunaListagem c;
        c.titulo = grid->Columns(i)->Title();
        c.campo = grid->model().shownColumn(i).fieldName;
        c.larguraPixels = grid->columnWidth(i);
        // Left is the result for a column with no field and for the types not listed below.
        bool direita = false;
        if (const db::Field* f = grid->Columns(i)->Field()) {
            switch (f->DataType()) {
            case db::ftSmallint:
            case db::ftInteger:
            case db::ftWord:
            case db::ftFloat:
            case db::ftCurrency:
            case db::ftBCD:
            case db::ftLargeint:
                direita = true;
                break;
            case db::ftString:
            case db::ftDateTime:
                direita = devExpress;
                break;
            default:
                break;
            }
        }
        // The caption follows its column's text here, whereas TF_Listagem keeps captions on the
        // left.
        c.alinhamentoTitulo = c.alinhamentoTexto = direita ? report::HAlign::Right : report::HAlign::Left;
        colunas.push_back(c);
    }
    montaColunasListagem(*this, *ColumnHeaderBand1, *DetailBand1, colunas);
}

} // namespace talvo::framework
