/*
 * Places boxes, captions and data fields at fixed positions on report bands. relatorioA4 supplies
 * the page. On its bands, celula is composed of caixa, rotulo and campo, while emitente and
 * documentosEmitente fill the same header frame and have to agree on its height. faturas and itens
 * nest a sub-report that follows the current note through ID_NOTA_FISCAL. Helpers that return a
 * component return it by reference so the form can restyle it, and data sources are kept as plain
 * pointers, so they must outlive the report.
 */
#include "edoc/U_eDocBandas.h"

namespace talvo::edoc::bandas {

using report::Band;
using report::HAlign;

std::unique_ptr<report::Report> relatorioA4(const QString& nome, const QString& titulo, report::DataSource* dados)
{
    auto r = std::make_unique<report::Report>();
    r->name = nome;
    r->title = titulo;
    r->page.setPaper(QStringLiteral("A4"));
    r->page.setMargins(8, 8, 8, 8);
    r->printIfEmpty = false;
    r->body.dataSource = dados;
    return r;
}

QFont fonte(double pontos, bool negrito)
{
    QFont f = report::TextComponent::defaultFont();
    f.setPointSizeF(pontos);
    f.setBold(negrito);
    return f;
}

void caixa(Band& b, double x, double y, double w, double h)
{
    b.add<report::Shape>(QString(), QRectF(x, y, w, h));
}

report::Label& rotulo(Band& b, const QString& nome, const QString& texto, double x, double y, double w, double pontos,
                      bool negrito)
{
    auto& l = b.add<report::Label>(nome, QRectF(x, y, w, 3));
    l.text = texto;
    l.font = fonte(pontos, negrito);
    return l;
}

report::Label& rotulo(Band& b, const QString& texto, double x, double y, double w, double pontos, bool negrito)
{
    return rotulo(b, QString(), texto, x, y, w, pontos, negrito);
}

// The font is set to 7.5 points here; a caller that wants another one overwrites it on the
// returned reference, as emitente does with 10 bold and itens with pontosCampo.
report::DBText& campo(Band& b, const QString& nome, const QString& field, double x, double y, double w, HAlign a,
                      const QString& formato)
{
    auto& t = b.add<report::DBText>(nome, QRectF(x, y, w, 4));
    t.field = field;
    t.font = fonte(7.5);
    t.align = a;
    t.displayFormat = formato;
    return t;
}

report::DBText& celula(Band& b, const QString& titulo, const QString& field, double x, double y, double w, HAlign a,
                       const QString& formato, const QString& prefixo)
{
    caixa(b, x, y, w, 8);
    // Both parts are inset 0.8 on each side: with x = 10 and w = 40 they start at 10.8 and are
    // 38.4 wide. The field starts at 3.6 and is 4 high, so it ends at 7.6, inside the box of 8.
    rotulo(b, titulo, x + 0.8, y + 0.3, w - 1.6);
    return campo(b, prefixo + field, field, x + 0.8, y + 3.6, w - 1.6, a, formato);
}

void emitente(Band& cab, double w, const QString& nomeLogo, const QImage& logo, double largura)
{
    caixa(cab, 0, 0, w, 30);
    auto& imagem = cab.add<report::ImageComponent>(nomeLogo, QRectF(2, 2, 28, 20));
    imagem.picture = logo;
    imagem.visible = !logo.isNull();
    // The logo covers 2 to 30, so the text starts at 32 beside it; without a logo the text moves
    // left to 2 and takes that space.
    const double xe = logo.isNull() ? 2 : 32;
    campo(cab, QStringLiteral("dbEmitente"), QStringLiteral("EMIT_XNOME"), xe, 3, largura).font = fonte(10, true);
    campo(cab, QStringLiteral("dbEndereco"), QStringLiteral("ENDERECO_REMETENTE"), xe, 10, largura);
    campo(cab, QStringLiteral("dbMunicipio"), QStringLiteral("ENDERECO_MUNICIPIO"), xe, 15, largura);
    campo(cab, QStringLiteral("dbFone"), QStringLiteral("FONE_EMITENTE"), xe, 20, largura);
}

// Needs the frame drawn by emitente: the fields run from 25 to 29, just above its lower edge at
// 30, and below the phone line, which ends at 24.
void documentosEmitente(Band& cab)
{
    rotulo(cab, QStringLiteral("CNPJ: "), 2, 25.5, 10, 6);
    campo(cab, QStringLiteral("dbCnpjEmitente"), QStringLiteral("CNPJ_EMITENTE"), 10, 25, 50);
    rotulo(cab, QStringLiteral("I.E.: "), 62, 25.5, 10, 6);
    campo(cab, QStringLiteral("dbIeEmitente"), QStringLiteral("EMIT_IE"), 70, 25, 40);
}

void faturas(Band& b, double y, double w, report::MemoryDataSource& dados, const QString& formatoValor)
{
    rotulo(b, QStringLiteral("FATURA"), 0, y, 60, 6.5, true);
    // `y` is a local copy, so moving it past the caption does not change the caller's position.
    y += 3.5;
    auto& sf = b.add<report::SubReport>(QStringLiteral("ppSubReportFatura"), QRectF(0, y, w, 5));
    sf.body().dataSource = &dados;
    // The first name is matched with the second between the note and the instalment rows, so both
    // data sources must have an ID_NOTA_FISCAL field.
    sf.body().masterLinks = {{QStringLiteral("ID_NOTA_FISCAL"), QStringLiteral("ID_NOTA_FISCAL")}};
    Band& fh = sf.body().addBand(report::BandKind::Title, QStringLiteral("ppTitleFatura"), 4);
    rotulo(fh, QStringLiteral("Fatura"), 0, 0.5, 40, 6.5, true);
    rotulo(fh, QStringLiteral("Data Vencimento"), 45, 0.5, 30, 6.5, true);
    rotulo(fh, QStringLiteral("Valor"), 80, 0.5, 30, 6.5, true).align = HAlign::Right;
    Band& fd = sf.body().addBand(report::BandKind::Detail, QStringLiteral("ppDetailFatura"), 4);
    campo(fd, QStringLiteral("dbNDup"), QStringLiteral("NDUP"), 0, 0, 40);
    campo(fd, QStringLiteral("dbDVenc"), QStringLiteral("DVENC"), 45, 0, 30, HAlign::Left, QStringLiteral("dd/mm/yyyy"));
    campo(fd, QStringLiteral("dbVDup"), QStringLiteral("VDUP"), 80, 0, 30, HAlign::Right, formatoValor);
}

void itens(Band& det, double w, const QString& titulo, report::MemoryDataSource& dados,
           std::initializer_list<ColunaItem> colunas, double pontosTitulo, double pontosCampo)
{
    rotulo(det, titulo, 0, 0, 100, 6.5, true);
    auto& si = det.add<report::SubReport>(QStringLiteral("ppSubReportItens"), QRectF(0, 3.5, w, 8));
    si.body().dataSource = &dados;
    si.body().masterLinks = {{QStringLiteral("ID_NOTA_FISCAL"), QStringLiteral("ID_NOTA_FISCAL")}};
    Band& titulos = si.body().addBand(report::BandKind::Title, QStringLiteral("ppTitleItens"), 5);
    Band& linhas = si.body().addBand(report::BandKind::Detail, QStringLiteral("ppDetailItens"), 4);
    double x = 0;
    for (const ColunaItem& c : colunas) {
        rotulo(titulos, QString::fromUtf8(c.titulo), x, 1, c.largura - 0.5, pontosTitulo, true).align = c.alinhamento;
        campo(linhas, QStringLiteral("db") + QLatin1String(c.campo), QLatin1String(c.campo), x, 0, c.largura - 0.5,
              c.alinhamento, QString::fromUtf8(c.formato))
            .font = fonte(pontosCampo);
        // Columns are laid end to end: widths 20 and 30 put the columns at 0 and 20, and the next
        // one at 50. Each is drawn 0.5 narrower than its width, which leaves the gap between
        // neighbours.
        x += c.largura;
    }
    titulos.add<report::Shape>(QString(), QRectF(0, 4.6, w, 0.2)).shape = report::ShapeKind::HorizontalLine;
}

} // namespace talvo::edoc::bandas
