/*
 * Lays out a printable listing of payable titles and fills in the parts that change from one print
 * to the next. The constructor builds header, detail, summary and footer bands from one column
 * table, so captions, row values and totals line up, and binds the body to the data set it was
 * given. It keeps pointers to the labels and the image that defineFiltro and
 * ppRelatorioBeforePrint fill in later, so both calls belong between construction and printing.
 */
#include "finance/payables/U_Titulo_Pagar_Relatorio.h"

namespace talvo::finance::payables {

namespace {

QString caixa(bool marcada, const QString& texto)
{
    return (marcada ? QStringLiteral("[X] ") : QStringLiteral("[ ] ")) + texto;
}

struct Coluna {
    const char* titulo;
    const char* campo;
    double largura; // mm
    // Marks a money column: right-aligned with two decimals in the detail, and totalled in the
    // summary band.
    bool valor;
};

// The order here is the order on paper, and each column starts where the previous one ends. The
// widths add up to 196 mm, with "Vr. Original" starting at 124; with the 6.35 mm margins on both
// sides the sheet must be at least 208.7 mm wide, so widening one column means narrowing another.
const Coluna kColunas[] = {
    {"Emp.", "CODIGO_EMPRESA", 9, false},          {"Chave", "SEQUENCIAL_TITULO_PAGAR", 13, false},
    {"Esp.", "CODIGO_ESPECIE", 9, false},          {"Número", "NUMERO_TITULO", 20, false},
    {"Favorecido", "RAZAO_SOCIAL_FORNECEDOR", 40, false}, {"Emissão", "DATA_EMISSAO", 16, false},
    {"Vencimento", "DATA_VENCIMENTO", 17, false},  {"Vr. Original", "VALOR", 18, true},
    {"Vr. Aberto", "VALOR_ABERTO", 18, true},      {"Vr. Atualizado", "VALOR_ATUALIZADO", 18, true},
    {"Vr.Pago", "VALOR_PAGO", 18, true},
};

} // namespace

RelatorioTitulosPagar::RelatorioTitulosPagar(db::DataSet* titulos) : dados_(titulos)
{
    name = QStringLiteral("ppRelatorio");
    title = QStringLiteral("Listagem de Títulos a Pagar");
    page.setMargins(6.35, 6.35, 6.35, 6.35);
    // The body holds the address of a member, so the report must stay where it was built for as
    // long as it prints.
    body.dataSource = &dados_;
    QFont negrito = report::TextComponent::defaultFont();
    negrito.setBold(true);

    report::Band& cabecalho = body.addBand(report::BandKind::PageHeader, QStringLiteral("ppHeaderBand1"), 34);
    ppImage1 = &cabecalho.add<report::ImageComponent>(QStringLiteral("ppImage1"), QRectF(0, 0, 30, 15));
    auto& titulo = cabecalho.add<report::Label>(QStringLiteral("ppTitulo"), QRectF(35, 2, 120, 7));
    titulo.text = title;
    titulo.font = negrito;
    titulo.font.setPointSizeF(12);
    ppCheckBox1 = &cabecalho.add<report::Label>(QStringLiteral("ppCheckBox1"), QRectF(35, 11, 30, 5));
    ppCheckBox2 = &cabecalho.add<report::Label>(QStringLiteral("ppCheckBox2"), QRectF(67, 11, 30, 5));
    ppCheckBox3 = &cabecalho.add<report::Label>(QStringLiteral("ppCheckBox3"), QRectF(99, 11, 30, 5));
    ppCheckBox4 = &cabecalho.add<report::Label>(QStringLiteral("ppCheckBox4"), QRectF(131, 11, 30, 5));
    ppEmpresa = &cabecalho.add<report::Label>(QStringLiteral("ppEmpresa"), QRectF(35, 18, 160, 5));
    double x = 0;
    for (const Coluna& c : kColunas) {
        auto& l = cabecalho.add<report::Label>(QString(), QRectF(x, 27, c.largura, 5));
        l.text = QString::fromUtf8(c.titulo);
        l.font = negrito;
        l.align = c.valor ? report::HAlign::Right : report::HAlign::Left;
        x += c.largura;
    }
    // Must come after the caption loop: x then holds the sum of the widths, so the rule spans the
    // whole table.
    auto& linha = cabecalho.add<report::Shape>(QStringLiteral("ppLine1"), QRectF(0, 32.5, x, 1));
    linha.shape = report::ShapeKind::HorizontalLine;

    report::Band& detalhe = body.addBand(report::BandKind::Detail, QStringLiteral("ppDetailBand1"), 5);
    x = 0;
    for (const Coluna& c : kColunas) {
        auto& t = detalhe.add<report::DBText>(QString(), QRectF(x, 0, c.largura, 4.5));
        t.field = QString::fromLatin1(c.campo);
        if (c.valor) {
            t.displayFormat = QStringLiteral("##,##0.00");
            t.align = report::HAlign::Right;
        }
        x += c.largura;
    }

    report::Band& resumo = body.addBand(report::BandKind::Summary, QStringLiteral("ppSummaryBand1"), 8);
    auto& total = resumo.add<report::Label>(QStringLiteral("ppTotal"), QRectF(0, 2, 40, 5));
    total.text = QStringLiteral("Total");
    total.font = negrito;
    x = 0;
    // Walks all the columns, also those without a total, because x has to advance past them: the
    // first sum lands at 124 mm, under "Vr. Original", clear of the "Total" label that ends at 40.
    for (const Coluna& c : kColunas) {
        if (c.valor) {
            auto& soma = resumo.add<report::Calc>(QString(), QRectF(x, 2, c.largura, 5));
            soma.field = QString::fromLatin1(c.campo);
            soma.displayFormat = QStringLiteral("##,##0.00");
            soma.font = negrito;
        }
        x += c.largura;
    }

    report::Band& rodape = body.addBand(report::BandKind::PageFooter, QStringLiteral("ppFooterBand1"), 8);
    auto& sistema = rodape.add<report::Label>(QStringLiteral("ppSistema"), QRectF(0, 2, 60, 5));
    sistema.text = QStringLiteral("TALVO - Sistemas Corporativos");
    ppNomeUsuario = &rodape.add<report::Label>(QStringLiteral("ppNomeUsuario"), QRectF(62, 2, 50, 5));
    auto& emissao = rodape.add<report::SystemData>(QStringLiteral("ppEmissao"), QRectF(114, 2, 55, 5));
    emissao.system = report::SystemKind::DateTime;
    emissao.text = QStringLiteral("Emissão: ");
    emissao.displayFormat = QStringLiteral("mm/dd/yyyy h:nn:ss");
    auto& pagina = rodape.add<report::SystemData>(QStringLiteral("ppPagina"), QRectF(170, 2, 27, 5));
    pagina.system = report::SystemKind::PageNumber;
    pagina.align = report::HAlign::Right;
}

void RelatorioTitulosPagar::defineFiltro(bool abertos, bool liquidados, bool vencidos, bool pagFor, const QString& empresa)
{
    ppCheckBox1->text = caixa(abertos, QStringLiteral("Abertos"));
    ppCheckBox2->text = caixa(liquidados, QStringLiteral("Liquidados"));
    ppCheckBox3->text = caixa(vencidos, QStringLiteral("Vencidos"));
    ppCheckBox4->text = caixa(pagFor, QStringLiteral("PagFor"));
    ppEmpresa->text = QStringLiteral("Empresa: ") + empresa;
}

void RelatorioTitulosPagar::ppRelatorioBeforePrint(const QString& usuario, const std::function<QImage()>& logotipo)
{
    if (ppImage1->visible && ppImage1->tag == 0) {
        try {
            ppImage1->picture = logotipo();
        } catch (...) {
        }
        // Set even when the load failed, so a logo that cannot be read is tried once and not again
        // on later prints of this object.
        ppImage1->tag = 1;
    }
    ppNomeUsuario->text = QStringLiteral("Usuário: ") + usuario;
}

} // namespace talvo::finance::payables
