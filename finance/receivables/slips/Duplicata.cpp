#include "finance/receivables/slips/Duplicata.h"

#include "frame/Extenso.h"
#include "frame/U_Rotinas.h"
#include "platform/report/Report.h"

namespace talvo::finance {

namespace {

using report::Band;
using report::DBText;
using report::HAlign;
using report::Label;
using report::Memo;
using report::Shape;
using report::ShapeKind;

const QString kFonte = QStringLiteral("ppBDEPpDuplicata");
const QString kDinheiro = QStringLiteral("#,0.00;-#,0.00");
const QString kData = QStringLiteral("dd/mm/yyyy");

Label& rotulo(Band& b, const QString& nome, const QString& texto, double x, double y, double w, bool negrito = false)
{
    Label& l = b.add<Label>(nome, QRectF(x, y, w, 4.5));
    l.text = texto;
    l.font.setPointSizeF(7.5);
    l.font.setBold(negrito);
    return l;
}

DBText& campo(Band& b, const QString& nome, const QString& field, double x, double y, double w,
              const QString& formato = {}, HAlign align = HAlign::Left)
{
    DBText& t = b.add<DBText>(nome, QRectF(x, y, w, 4.5));
    t.dataSource = kFonte;
    t.field = field;
    t.displayFormat = formato;
    t.align = align;
    t.font.setPointSizeF(8);
    return t;
}

void caixa(Band& b, const QString& nome, double x, double y, double w, double h)
{
    b.add<Shape>(nome, QRectF(x, y, w, h)).shape = ShapeKind::Rectangle;
}

void linha(Band& b, const QString& nome, double x, double y, double w)
{
    b.add<Shape>(nome, QRectF(x, y, w, 0.5)).shape = ShapeKind::HorizontalLine;
}

} // namespace

bool FonteDuplicata::hasField(const QString& name) const
{
    return name.compare(QLatin1String("VALOR_EXTENSO"), Qt::CaseInsensitive) == 0
        || name.compare(QLatin1String("CNPJ_CLIENTE_FORMATADO"), Qt::CaseInsensitive) == 0
        || RelatorioDataSet::hasField(name);
}

QVariant FonteDuplicata::value(const QString& name) const
{
    if (name.compare(QLatin1String("VALOR_EXTENSO"), Qt::CaseInsensitive) == 0) {
        frame::TExtenso extenso;
        extenso.Value = RelatorioDataSet::value(QStringLiteral("VALOR_DUPLICATA")).toDouble();
        return QStringLiteral("**") + extenso.Text() + QStringLiteral("**");
    }
    if (name.compare(QLatin1String("CNPJ_CLIENTE_FORMATADO"), Qt::CaseInsensitive) == 0) {
        const QString cnpj = RelatorioDataSet::value(QStringLiteral("CNPJ_CLIENTE")).toString();
        try {
            return frame::FormataCNPJ(cnpj);
        } catch (const std::exception&) {
            return cnpj;
        }
    }
    return RelatorioDataSet::value(name);
}

QString FonteDuplicata::displayText(const QString& name, const QString& displayFormat) const
{
    if (name.compare(QLatin1String("VALOR_EXTENSO"), Qt::CaseInsensitive) == 0
        || name.compare(QLatin1String("CNPJ_CLIENTE_FORMATADO"), Qt::CaseInsensitive) == 0)
        return value(name).toString();
    return RelatorioDataSet::displayText(name, displayFormat);
}

std::unique_ptr<report::Report> RelatorioDuplicata()
{
    auto r = std::make_unique<report::Report>();
    r->name = QStringLiteral("ppRpDuplicata");
    r->title = QStringLiteral("Duplicata");
    r->page.setPaper(QStringLiteral("A4"));
    r->page.setMargins(6.35, 6.35, 6.35, 6.35);
    r->body.dataSourceName = kFonte;
    Band& d = r->body.addBand(report::BandKind::Detail, QStringLiteral("ppDetailBand1"), 140);
    d.copies = 2;
    const double w = r->page.printableWidth();

    auto& logo = d.add<report::ImageComponent>(QStringLiteral("ppDBImageLogo"), QRectF(0, 0, 30, 18));
    logo.dataSource = kFonte;
    logo.field = QStringLiteral("LOGOTIPO");
    campo(d, "ppDBTextEmpresa", "NOME_EMPRESA", 33, 0, 120).font.setBold(true);
    campo(d, "ppDBTextEndereco", "ENDERECO_EMPRESA", 33, 5, 120);
    campo(d, "ppDBTextCidade", "CIDADE_UF_EMPRESA", 33, 9, 120);
    campo(d, "ppDBTextFone", "FONE_EMPRESA", 33, 13, 120);
    campo(d, "ppDBTextInscricao", "INSCRICAO_EMPRESA", 33, 17, 150);
    Label& via = rotulo(d, "ppLabelVia", QStringLiteral("1ª Via"), w - 25, 0, 25, true);
    via.align = HAlign::Right;
    rotulo(d, "ppLabelEmissao", QStringLiteral("DATA DE EMISSÃO:"), w - 60, 8, 30, true);
    campo(d, "ppDBTextEmissao", "DATA_EMISSAO", w - 28, 8, 28, kData);

    // Invoice, bill, due date and the bank's box.
    const double y = 24;
    caixa(d, "ppShapeFatura", 0, y, 60, 16);
    rotulo(d, "ppLabelFatura", QStringLiteral("F A T U R A"), 0, y + 0.5, 60, true).align = HAlign::Center;
    rotulo(d, "ppLabelFaturaValor", QStringLiteral("Valor"), 2, y + 5, 28);
    rotulo(d, "ppLabelFaturaNumero", QStringLiteral("Número"), 32, y + 5, 26);
    campo(d, "ppDBTextFaturaValor", "VALOR_TOTAL", 2, y + 10, 28, kDinheiro, HAlign::Right);
    campo(d, "ppDBTextFaturaNumero", "NOTA_SAIDA", 32, y + 10, 26);
    caixa(d, "ppShapeDuplicata", 62, y, 60, 16);
    rotulo(d, "ppLabelDuplicata", QStringLiteral("D U P L I C A T A"), 62, y + 0.5, 60, true).align = HAlign::Center;
    rotulo(d, "ppLabelDuplicataValor", QStringLiteral("Valor"), 64, y + 5, 28);
    rotulo(d, "ppLabelOrdem", QStringLiteral("N° Ordem"), 94, y + 5, 26);
    campo(d, "ppDBTextDuplicataValor", "VALOR_DUPLICATA", 64, y + 10, 28, kDinheiro, HAlign::Right);
    campo(d, "ppDBTextOrdem", "NUMERO_TITULO", 94, y + 10, 26);
    caixa(d, "ppShapeVencimento", 124, y, 30, 16);
    rotulo(d, "ppLabelVencimento", QStringLiteral("VENCIMENTO"), 124, y + 0.5, 30, true).align = HAlign::Center;
    campo(d, "ppDBTextVencimento", "DATA_VENCIMENTO", 126, y + 10, 26, kData);
    caixa(d, "ppShapeInstituicao", 156, y, w - 156, 34);
    Memo& uso = d.add<Memo>(QStringLiteral("ppMemoInstituicao"), QRectF(157, y + 1, w - 158, 10));
    uso.text = QStringLiteral("Para uso da Instituição Financeira");
    uso.font.setPointSizeF(7.5);
    uso.align = HAlign::Center;
    rotulo(d, "ppLabelDesconto", QStringLiteral("Desconto de "), 0, y + 18, 20);
    campo(d, "ppDBTextDesconto", "VALOR_DESCONTO", 20, y + 18, 25, kDinheiro, HAlign::Right);
    rotulo(d, "ppLabelAte", QStringLiteral("até"), 47, y + 18, 8);
    campo(d, "ppDBTextDataDesconto", "DATA_DESCONTO", 55, y + 18, 25, kData);

    // The customer.
    const double c = y + 36;
    caixa(d, "ppShapeSacado", 0, c, w, 30);
    const struct {
        const char* nome;
        const char* texto;
        const char* field;
        double x, dy, wl, wf;
    } sacado[] = {
        {"Nome", "Nome Sacado:", "NOME_CLIENTE", 2, 1, 24, 160},
        {"Endereco", "Endereço:", "ENDERECO_CLIENTE", 2, 6, 24, 160},
        {"Municipio", "Município:", "CIDADE_CLIENTE", 2, 11, 24, 70},
        {"Estado", "Estado:", "UF_CLIENTE", 100, 11, 14, 10},
        {"Cep", "Cep:", "CEP_CLIENTE", 130, 11, 10, 30},
        {"Praca", "Praça Pagto.:", "CIDADE_CLIENTE", 2, 16, 24, 70},
        {"Cnpj", "Insc. CNPJ N°:", "CNPJ_CLIENTE_FORMATADO", 2, 21, 24, 50},
        {"InscEst", "Inscr. Est. N°:", "INSCRICAO_CLIENTE", 100, 21, 24, 50},
    };
    for (const auto& s : sacado) {
        rotulo(d, QStringLiteral("ppLabel") + QString::fromLatin1(s.nome), QString::fromUtf8(s.texto), s.x, c + s.dy, s.wl);
        campo(d, QStringLiteral("ppDBText") + QString::fromLatin1(s.nome), QString::fromLatin1(s.field),
              s.x + s.wl, c + s.dy, s.wf);
    }

    // The value in words and the acceptance.
    const double e = c + 32;
    caixa(d, "ppShapeExtenso", 0, e, w, 12);
    rotulo(d, "ppLabelValorPor", QStringLiteral("VALOR POR"), 1, e + 1, 20, true);
    rotulo(d, "ppLabelExtenso", QStringLiteral("EXTENSO"), 1, e + 5.5, 20, true);
    Memo& extenso = d.add<Memo>(QStringLiteral("ppMemoExtenso"), QRectF(22, e + 1, w - 24, 10));
    extenso.dataSource = kFonte;
    extenso.field = QStringLiteral("VALOR_EXTENSO");
    extenso.font.setPointSizeF(8);
    extenso.stretch = false;
    Memo& frase = d.add<Memo>(QStringLiteral("ppMemoFrase"), QRectF(0, e + 14, w, 9));
    frase.dataSource = kFonte;
    frase.field = QStringLiteral("FRASE");
    frase.font.setPointSizeF(7.5);
    frase.stretch = false;
    const double a = e + 31;
    linha(d, "ppLineAceite", 0, a, 40);
    rotulo(d, "ppLabelAceite", QStringLiteral("Data do Aceite"), 0, a + 1, 40).align = HAlign::Center;
    linha(d, "ppLineSacado", 50, a, 70);
    rotulo(d, "ppLabelSacado", QStringLiteral("Assinatura do Sacado"), 50, a + 1, 70).align = HAlign::Center;
    linha(d, "ppLineEmitente", 128, a, w - 128);
    rotulo(d, "ppLabelEmitente", QStringLiteral("Assinatura do emitente"), 128, a + 1, w - 128).align = HAlign::Center;

    d.beforePrint = [](Band& b) {
        static_cast<Label*>(b.find(QStringLiteral("ppLabelVia")))->text =
            b.currentCopy() == 1 ? QStringLiteral("1ª Via") : QStringLiteral("2ª Via");
    };
    return r;
}

} // namespace talvo::finance
