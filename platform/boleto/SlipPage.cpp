/*
 * Lays out a title as a one-page slip report, all inside a single band. buildSlipReport first
 * obtains the bar code and the bank's codes, then turns the title's fields into display texts with
 * the small helpers above it. From there it walks down the page with a running y, and Painter adds
 * labels and shapes at those positions: payer's receipt, cut line, compensation form and, on
 * request, a delivery receipt. Because every block starts where the previous one left y, changing
 * one height moves everything below it.
 */
#include "platform/boleto/SlipPage.h"

#include "platform/boleto/Banks.h"
#include "platform/boleto/Titulo.h"
#include "platform/format/DateTime.h"
#include "platform/format/Numbers.h"
#include "platform/report/Report.h"

#include <QRegularExpression>

namespace talvo::boleto {

namespace {

using report::Band;
using report::HAlign;
using report::Label;
using report::Shape;
using report::ShapeKind;

constexpr double kWidth = 190;      // printable width of A4 with 10 mm margins
constexpr double kRight = 130;      // where the right-hand column starts
constexpr double kRow = 9;          // height of a field box

// Zero and negative values give an empty text, so an optional amount leaves its box blank instead
// of showing a zero.
QString money(double value)
{
    return value > 0 ? format::FormatFloat(QStringLiteral(",0.00"), value) : QString();
}

QString date(const QDate& d)
{
    return d.isValid() ? format::DateToStr(d) : QString();
}

QString especie(TEspecieDocumento e)
{
    switch (e) {
    case edRecibo: return QStringLiteral("RC");
    case edDuplicataMercantil: return QStringLiteral("DM");
    case edDuplicataMercantialIndicacao: return QStringLiteral("DMI");
    case edDuplicataServico: return QStringLiteral("DS");
    case edNotaPromissoria: return QStringLiteral("NP");
    case edFatura: return QStringLiteral("FAT");
    case edOutros: return QStringLiteral("OU");
    }
    // Reached for a value outside the listed kinds; the box then shows its caption alone.
    return {};
}

// Formats the number by the person's declared type, not by its length. Punctuation is dropped
// first, so formatted and bare input print alike, and blank input gives an empty text that callers
// can test for.
QString taxNumber(const TgbPessoa& p)
{
    const QString digits = p.NumeroCPFCGC.trimmed();
    if (digits.isEmpty())
        return {};
    const bool cpf = p.TipoInscricao == tiPessoaFisica;
    QString d;
    for (QChar c : digits) {
        const QChar u = c.toUpper();
        // A CNPJ may carry letters in its first twelve positions: dropping them
        // would print another company's number.
        if ((u >= QLatin1Char('0') && u <= QLatin1Char('9')) || (!cpf && u >= QLatin1Char('A') && u <= QLatin1Char('Z')))
            d += u;
    }
    if (cpf) {
        // Keeps the last 11 digits and restores leading zeros lost by a numeric source:
        // "1234567890" becomes "01234567890" and prints as "CPF: 012.345.678-90".
        d = d.right(11).rightJustified(11, QLatin1Char('0'));
        return QStringLiteral("CPF: %1.%2.%3-%4").arg(d.mid(0, 3), d.mid(3, 3), d.mid(6, 3), d.mid(9, 2));
    }
    d = d.right(14).rightJustified(14, QLatin1Char('0'));
    return QStringLiteral("CNPJ: %1.%2.%3/%4-%5").arg(d.mid(0, 2), d.mid(2, 3), d.mid(5, 3), d.mid(8, 4), d.mid(12, 2));
}

// Joins the filled parts with " - " and skips the blank ones, so a missing complement leaves no
// double separator. The postal code and state are attached to the city, which forms the last part.
QString addressLine(const TgbEndereco& e)
{
    QStringList parts;
    for (const QString& s : {e.Rua, e.Complemento, e.Bairro})
        if (!s.trimmed().isEmpty())
            parts += s.trimmed();
    QString city = e.Cidade.trimmed();
    if (!e.Estado.trimmed().isEmpty())
        city += QStringLiteral(" - ") + e.Estado.trimmed().left(2);
    QString cep = e.CEP.trimmed();
    cep.remove(QRegularExpression(QStringLiteral("[^0-9]")));
    cep = cep.left(8);
    // A postal code with fewer than 8 digits is left out altogether; "01310100" is put before the
    // city as "01310-100 ".
    if (cep.size() == 8)
        city = QStringLiteral("%1-%2 ").arg(cep.left(5), cep.mid(5)) + city;
    if (!city.trimmed().isEmpty())
        parts += city.trimmed();
    return parts.join(QStringLiteral(" - "));
}

QFont font(double points, bool bold = false)
{
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setPointSizeF(points);
    f.setBold(bold);
    return f;
}

// Adds the slip's drawing elements to one band, which it holds by reference and which must
// therefore outlive it. Positions and sizes are in millimetres, measured from the left and top of
// the band.
class Painter {
public:
    explicit Painter(Band& band) : band_(band) {}

    Label& text(const QString& name, double x, double y, double w, double h, const QString& value, double points,
                bool bold = false, HAlign align = HAlign::Left)
    {
        auto& l = band_.add<Label>(name, QRectF(x, y, w, h));
        l.text = value;
        l.font = font(points, bold);
        l.align = align;
        return l;
    }

    // A field box: small caption at the top, the value under it.
    void box(const QString& name, double x, double y, double w, double h, const QString& caption,
             const QString& value, HAlign align = HAlign::Left, bool bold = false)
    {
        // The texts are inset 0.8 mm on both sides, hence w - 1.6. In a 9 mm row the value starts
        // at 3.8 and is 4.8 high, ending 0.4 mm above the lower border.
        rect(x, y, w, h);
        // The suffix gives the caption a name of its own, so that the plain name refers to the
        // value.
        text(name + QStringLiteral("Rotulo"), x + 0.8, y + 0.3, w - 1.6, 2.6, caption, 5.5);
        text(name, x + 0.8, y + 3.8, w - 1.6, h - 4.2, value, 8, bold, align);
    }

    void rect(double x, double y, double w, double h)
    {
        auto& s = band_.add<Shape>(QString(), QRectF(x, y, w, h));
        s.shape = ShapeKind::Rectangle;
        s.penWidth = 0.2;
    }

    void line(double x, double y, double w, double width = 0.5)
    {
        auto& s = band_.add<Shape>(QString(), QRectF(x, y, w, 0));
        s.shape = ShapeKind::HorizontalLine;
        s.penWidth = width;
    }

    void separator(double x, double y)
    {
        // Runs from y + 1 to y + 8, stopping just short of the rule that header draws at y + 8.5.
        auto& s = band_.add<Shape>(QString(), QRectF(x, y + 1, 0, 7));
        s.shape = ShapeKind::VerticalLine;
        s.penWidth = 0.6;
    }

    void cutLine(double y)
    {
        // Draws the dashes one by one, 1 mm long and 2 mm apart from start to start: 95 shapes
        // across the 190 mm.
        for (double x = 0; x < kWidth; x += 2) {
            auto& s = band_.add<Shape>(QString(), QRectF(x, y, 1, 0));
            s.shape = ShapeKind::HorizontalLine;
            s.penWidth = 0.15;
        }
        text(QString(), 0, y - 3, kWidth, 2.6, QStringLiteral("Corte na linha pontilhada"), 5.5, false, HAlign::Right);
    }

    // Bank name, code with digit and the text at the right of the header line.
    void header(const QString& prefix, double y, const QString& bank3, const QString& right, bool rightBold)
    {
        // The name ends at 42, the code sits between the separators at 43 and 63, and the
        // right-hand text takes the rest up to kWidth. The prefix keeps the labels of the two
        // headers apart, as in "ReciboLinha" and "FichaLinha".
        text(prefix + QStringLiteral("Banco"), 0, y + 1.5, 42, 6, bankName(bank3), 11, true);
        separator(43, y);
        text(prefix + QStringLiteral("CodigoBanco"), 43, y + 1.5, 20, 6, bankCodeWithDigit(bank3), 13, true,
             HAlign::Center);
        separator(63, y);
        text(prefix + QStringLiteral("Linha"), 64, y + 2.8, kWidth - 64, 5, right, 9, rightBold, HAlign::Right);
        line(0, y + 8.5, kWidth);
    }

private:
    Band& band_;
};

} // namespace

std::unique_ptr<report::Report> buildSlipReport(const TgbTitulo& t)
{
    // Everything the page shows is computed first, so a bad title builds nothing.
    const TgbCobCodBar bar = t.CodigoBarra();
    // This can throw for a missing or overlong property, so it has to stay ahead of the creation
    // of the report.
    const BankCodes codes = bankCodes(t);
    const report::BarCode image = bar.Imagem();

    auto slip = std::make_unique<report::Report>();
    slip->name = QStringLiteral("Boleto");
    slip->title = QStringLiteral("Boleto %1").arg(codes.ourNumber);
    slip->page.setMargins(10, 10, 10, 10);
    // 277 is the 297 mm height of A4 less the two 10 mm margins. With the delivery receipt the
    // blocks end at y = 246, which leaves 31 mm for any row added or made taller.
    Band& band = slip->body.addBand(report::BandKind::Title, QStringLiteral("Boleto"), 277);
    Painter p(band);

    // The registered name wins over Nome when it is filled.
    const QString cedente = t.Cedente.RazaoSocial.trimmed().isEmpty() ? t.Cedente.Nome : t.Cedente.RazaoSocial;
    const QString cedenteLine = cedente + (taxNumber(t.Cedente).isEmpty() ? QString() : QStringLiteral("  ") + taxNumber(t.Cedente));
    // The free-text address replaces the one composed from the structured fields when it is
    // filled.
    const QString cedenteAddress =
        t.Cedente.EnderecoCedente.trimmed().isEmpty() ? addressLine(t.Cedente.Endereco) : t.Cedente.EnderecoCedente.trimmed();
    const QString sacado = t.Sacado.Nome + QStringLiteral("  ") + taxNumber(t.Sacado);
    // The name decides: without one, the guarantor box stays empty even if a tax number is
    // present.
    const QString avalista = t.SacadoAvalista.Nome.trimmed().isEmpty()
                                 ? QString()
                                 : t.SacadoAvalista.Nome + QStringLiteral("  ") + taxNumber(t.SacadoAvalista);
    // Formatted directly rather than through money, so a document value of zero is printed and not
    // left blank.
    const QString valor = format::FormatFloat(QStringLiteral(",0.00"), t.ValorDocumento);
    // A null date stands for a slip payable on sight, the same case in which dueDateFactor answers
    // 0.
    const QString vencimento = t.DataVencimento.isValid() ? date(t.DataVencimento) : QStringLiteral("Contra apresentação");
    const QString processamento =
        t.DataProcessamento.isValid() ? date(t.DataProcessamento.date()) : date(QDate::currentDate());
    // Any value other than adSim prints as "N".
    const QString aceite = t.AceiteDocumento == adSim ? QStringLiteral("S") : QStringLiteral("N");
    const QStringList instrucoes = t.LinhasInstrucao();

    // Payer's receipt.
    double y = 0;
    // The digitable line replaces the heading "Recibo do Pagador" when the beneficiary's setting
    // is 1, and the same test makes it bold.
    p.header(QStringLiteral("Recibo"), y, codes.bank,
             t.Cedente.LinhaDigitavelRecibPagador == 1 ? bar.LinhaDigitavel : QStringLiteral("Recibo do Pagador"),
             t.Cedente.LinhaDigitavelRecibPagador == 1);
    y += 9;
    p.box(QStringLiteral("ReciboCedente"), 0, y, kRight, kRow, QStringLiteral("Beneficiário"), cedenteLine);
    p.box(QStringLiteral("ReciboAgencia"), kRight, y, kWidth - kRight, kRow,
          QStringLiteral("Agência / Código do Beneficiário"), codes.agencyCode, HAlign::Right);
    y += kRow;
    // The widths 28 + 40 + 20 + 14 + 28 add up to 130, which is kRight; a change to one column has
    // to be made up in another, or the row no longer meets the right-hand column.
    p.box(QStringLiteral("ReciboDataDocumento"), 0, y, 28, kRow, QStringLiteral("Data do documento"), date(t.DataDocumento));
    p.box(QStringLiteral("ReciboNumeroDocumento"), 28, y, 40, kRow, QStringLiteral("Nº do documento"), t.NumeroDocumento);
    p.box(QStringLiteral("ReciboEspecie"), 68, y, 20, kRow, QStringLiteral("Espécie doc."), especie(t.EspecieDocumento));
    p.box(QStringLiteral("ReciboAceite"), 88, y, 14, kRow, QStringLiteral("Aceite"), aceite);
    p.box(QStringLiteral("ReciboProcessamento"), 102, y, 28, kRow, QStringLiteral("Data processamento"), processamento);
    p.box(QStringLiteral("ReciboNossoNumero"), kRight, y, kWidth - kRight, kRow, QStringLiteral("Nosso número"),
          codes.ourNumber, HAlign::Right);
    y += kRow;
    p.box(QStringLiteral("ReciboSacado"), 0, y, kRight, kRow, QStringLiteral("Pagador"), sacado);
    p.box(QStringLiteral("ReciboVencimento"), kRight, y, kWidth - kRight, kRow, QStringLiteral("Vencimento"), vencimento,
          HAlign::Right, true);
    y += kRow;
    p.box(QStringLiteral("ReciboAvalista"), 0, y, kRight, kRow, QStringLiteral("Sacador/Avalista"), avalista);
    p.box(QStringLiteral("ReciboValor"), kRight, y, kWidth - kRight, kRow, QStringLiteral("(=) Valor do documento"), valor,
          HAlign::Right, true);
    y += kRow;
    p.text(QString(), 0, y + 1, kWidth, 3, QStringLiteral("Autenticação mecânica"), 6, false, HAlign::Right);
    // The 12 mm leave room for the mechanical authentication above the cut, and the form begins 4
    // mm under it.
    p.cutLine(y + 12);

    // Compensation form.
    y += 16;
    // The form carries the digitable line regardless of the setting that governs the receipt.
    p.header(QStringLiteral("Ficha"), y, codes.bank, bar.LinhaDigitavel, true);
    y += 9;
    p.box(QStringLiteral("LocalPagamento"), 0, y, kRight, kRow, QStringLiteral("Local de pagamento"), t.LocalPagamento);
    p.box(QStringLiteral("Vencimento"), kRight, y, kWidth - kRight, kRow, QStringLiteral("Vencimento"), vencimento,
          HAlign::Right, true);
    y += kRow;
    // This row is 4 mm taller to hold the address on a second line, and the agency box beside it
    // grows by the same amount so that their lower borders meet.
    p.box(QStringLiteral("Cedente"), 0, y, kRight, kRow + 4, QStringLiteral("Beneficiário"),
          cedenteLine + (cedenteAddress.isEmpty() ? QString() : QStringLiteral("\n") + cedenteAddress));
    p.box(QStringLiteral("AgenciaCodigo"), kRight, y, kWidth - kRight, kRow + 4,
          QStringLiteral("Agência / Código do Beneficiário"), codes.agencyCode, HAlign::Right);
    y += kRow + 4;
    p.box(QStringLiteral("DataDocumento"), 0, y, 28, kRow, QStringLiteral("Data do documento"), date(t.DataDocumento));
    p.box(QStringLiteral("NumeroDocumento"), 28, y, 40, kRow, QStringLiteral("Nº do documento"), t.NumeroDocumento);
    p.box(QStringLiteral("EspecieDocumento"), 68, y, 20, kRow, QStringLiteral("Espécie doc."), especie(t.EspecieDocumento));
    p.box(QStringLiteral("Aceite"), 88, y, 14, kRow, QStringLiteral("Aceite"), aceite);
    p.box(QStringLiteral("DataProcessamento"), 102, y, 28, kRow, QStringLiteral("Data processamento"), processamento);
    p.box(QStringLiteral("NossoNumero"), kRight, y, kWidth - kRight, kRow, QStringLiteral("Nosso número"), codes.ourNumber,
          HAlign::Right);
    y += kRow;
    // These five widths differ from the row above but add up to 130 as well: 28 + 22 + 18 + 34 +
    // 28.
    p.box(QStringLiteral("UsoBanco"), 0, y, 28, kRow, QStringLiteral("Uso do banco"), t.Cedente.ContaBancaria.UsoBanco);
    p.box(QStringLiteral("Carteira"), 28, y, 22, kRow, QStringLiteral("Carteira"), t.Carteira);
    p.box(QStringLiteral("Especie"), 50, y, 18, kRow, QStringLiteral("Espécie"), QStringLiteral("R$"));
    p.box(QStringLiteral("Quantidade"), 68, y, 34, kRow, QStringLiteral("Quantidade"), QString());
    p.box(QStringLiteral("ValorMoeda"), 102, y, 28, kRow, QStringLiteral("Valor"), QString());
    p.box(QStringLiteral("ValorDocumento"), kRight, y, kWidth - kRight, kRow, QStringLiteral("(=) Valor do documento"), valor,
          HAlign::Right, true);
    y += kRow;
    // Five rows, 45 mm, so the frame ends level with the five amount boxes stacked at its right.
    // Adding or removing one of those boxes means changing this factor and the loop bound
    // together.
    const double instrHeight = 5 * kRow;
    p.rect(0, y, kRight, instrHeight);
    p.text(QStringLiteral("InstrucoesRotulo"), 0.8, y + 0.3, kRight - 1.6, 2.6,
           QStringLiteral("Instruções (texto de responsabilidade do beneficiário)"), 5.5);
    auto& memo = band.add<report::Memo>(QStringLiteral("Instrucoes"), QRectF(0.8, y + 3.8, kRight - 1.6, instrHeight - 4.3));
    memo.text = instrucoes.join(QLatin1Char('\n'));
    memo.font = font(7.5);
    // y advances by instrHeight whatever the length of the text, so the memo has to keep its fixed
    // height or it would run into the payer block.
    memo.stretch = false;
    const QString captions[] = {QStringLiteral("(-) Desconto / Abatimento"), QStringLiteral("(-) Outras deduções"),
                                QStringLiteral("(+) Mora / Multa"), QStringLiteral("(+) Outros acréscimos"),
                                QStringLiteral("(=) Valor cobrado")};
    const QString names[] = {QStringLiteral("DescontoAbatimento"), QStringLiteral("OutrasDeducoes"),
                             QStringLiteral("MoraMulta"), QStringLiteral("OutrosAcrescimos"), QStringLiteral("ValorCobrado")};
    // The discount is the one amount filled in, and money leaves it blank at zero; the other four
    // boxes get their caption and no value.
    for (int i = 0; i < 5; ++i)
        p.box(names[i], kRight, y + i * kRow, kWidth - kRight, kRow, captions[i],
              i == 0 ? money(t.DescontoAbatimento) : QString(), HAlign::Right);
    y += instrHeight;
    // Payer and guarantor share one frame, so the labels are placed singly instead of through box.
    // The last one ends at y + 17.6, just inside the 18 mm.
    p.rect(0, y, kWidth, 18);
    p.text(QStringLiteral("SacadoRotulo"), 0.8, y + 0.3, 30, 2.6, QStringLiteral("Pagador"), 5.5);
    p.text(QStringLiteral("Sacado"), 0.8, y + 3.3, kWidth - 1.6, 3.6, sacado, 8);
    p.text(QStringLiteral("SacadoEndereco"), 0.8, y + 7, kWidth - 1.6, 3.6, addressLine(t.Sacado.Endereco), 8);
    p.text(QStringLiteral("AvalistaRotulo"), 0.8, y + 11.5, 30, 2.6, QStringLiteral("Sacador/Avalista"), 5.5);
    p.text(QStringLiteral("Avalista"), 0.8, y + 14, kWidth - 1.6, 3.6, avalista, 8);
    y += 18;
    p.text(QString(), 0, y + 0.8, kWidth, 3, QStringLiteral("Autenticação mecânica - Ficha de Compensação"), 6, false,
           HAlign::Right);
    // 103 x 13 mm: the FEBRABAN size, narrow bar 0.254 mm.
    image.addTo(band, QStringLiteral("CodigoBarras"), QRectF(0, y + 5, 103, 13));
    // The bar code covers y + 5 to y + 18, so this step leaves 4 mm clear beneath it.
    y += 22;

    if (t.ImprimeComprovanteEntrega == aSim) {
        p.cutLine(y + 3);
        y += 7;
        p.text(QStringLiteral("ComprovanteTitulo"), 0, y, kWidth, 4, QStringLiteral("Comprovante de Entrega"), 9, true);
        y += 5;
        // The delivery receipt shows the bare names of both parties, without the tax numbers
        // printed in the blocks above.
        p.box(QStringLiteral("ComprovanteCedente"), 0, y, kRight, kRow, QStringLiteral("Beneficiário"), cedente);
        p.box(QStringLiteral("ComprovanteNossoNumero"), kRight, y, kWidth - kRight, kRow, QStringLiteral("Nosso número"),
              codes.ourNumber, HAlign::Right);
        y += kRow;
        p.box(QStringLiteral("ComprovanteSacado"), 0, y, kRight, kRow, QStringLiteral("Pagador"), t.Sacado.Nome);
        p.box(QStringLiteral("ComprovanteVencimento"), kRight, y, kWidth - kRight, kRow, QStringLiteral("Vencimento"),
              vencimento, HAlign::Right);
        y += kRow;
        p.box(QStringLiteral("ComprovanteDocumento"), 0, y, 65, kRow, QStringLiteral("Nº do documento"), t.NumeroDocumento);
        // Left without a value, like the signature box below, for the recipient to complete on
        // paper.
        p.box(QStringLiteral("ComprovanteData"), 65, y, 65, kRow, QStringLiteral("Data do recebimento"), QString());
        p.box(QStringLiteral("ComprovanteValor"), kRight, y, kWidth - kRight, kRow, QStringLiteral("(=) Valor do documento"),
              valor, HAlign::Right);
        y += kRow;
        p.box(QStringLiteral("ComprovanteAssinatura"), 0, y, kWidth, kRow + 3,
              QStringLiteral("Recebi(emos) o boleto com as características acima. Assinatura do recebedor"), QString());
    }
    return slip;
}

} // namespace talvo::boleto
