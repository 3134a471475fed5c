/*
 * Prints promissory notes, spelling the due date and the amount in words over pairs of labels. The
 * constructor writes the SQL, lays out the bands and hooks their print events, but opens no query.
 * The print functions put the wanted titles under key 0 first and open Q_Relatorio afterwards,
 * because its SQL selects by that key. During printing, the band of each note reopens Q_Titulos
 * for its own title and refills the four word labels, so nothing computed for one note carries
 * over to the next. The text splitting depends on nothing but the widths and the measuring
 * function it is given.
 */
#include "finance/receivables/settlement/U_RRelatorioNotaPromissoria.h"

#include "frame/Extenso.h"
#include "frame/U_DataModule_Library.h"
#include "frame/U_RotinasBanco.h"
#include "platform/report/TextMetrics.h"

namespace talvo::finance {

namespace {

using framework::mmDePixels;

QString repete(const QString& s, int vezes)
{
    QString out;
    out.reserve(s.size() * vezes);
    for (int i = 0; i < vezes; ++i)
        out += s;
    return out;
}

// Word wrap as a multi-line text box does it: between words, inside a word only when
// it is wider than a line on its own.
QStringList quebra(const QString& texto, double largura, const MedeTexto& mede)
{
    // With a width of 5 and one unit per character, "ab cdefghi" gives "ab", "cdefg" and "hi": the
    // long word starts a new line and is then cut inside.
    QStringList linhas;
    QString linha;
    // Splitting keeps empty pieces, so a double space inside a line survives, while spaces at the
    // start of a line disappear because an empty line takes the next word without a separator.
    for (const QString& palavra : texto.split(QLatin1Char(' '))) {
        const QString candidata = linha.isEmpty() ? palavra : linha + QLatin1Char(' ') + palavra;
        // The first word of a line is accepted unmeasured; if it is too wide, the loop below cuts
        // it. Without this an overlong word would push an empty line into the result.
        if (linha.isEmpty() || mede(candidata) <= largura) {
            linha = candidata;
        } else {
            linhas.append(linha);
            linha = palavra;
        }
        // Both loops stop at one character, so the wrap ends even when the width is smaller than a
        // single character; such a line is then wider than asked.
        while (linha.size() > 1 && mede(linha) > largura) {
            int cabe = linha.size() - 1;
            while (cabe > 1 && mede(linha.left(cabe)) > largura)
                --cabe;
            linhas.append(linha.left(cabe));
            linha = linha.mid(cabe);
        }
    }
    // The last line is still pending when the words run out. An empty text therefore gives one
    // empty line, not an empty list.
    linhas.append(linha);
    return linhas;
}

// What a single-line label shows of its caption: the characters that fit.
QString cabe(const QString& texto, double largura, const MedeTexto& mede)
{
    // Characters are dropped from the end, regardless of word limits, until the rest fits. When
    // not even one fits, the result is empty.
    int n = int(texto.size());
    while (n > 0 && mede(texto.left(n)) > largura)
        --n;
    QString out = texto.left(n);
    // The cut can fall between the blank and the asterisk of the filler, which would leave a blank
    // at the end.
    while (out.endsWith(QLatin1Char(' ')))
        out.chop(1);
    return out;
}

} // namespace

// Example with one unit per character and widths 10 and 14: "cento e vinte" wraps to "cento e" and
// "vinte * *". Topped up with filler and cut, the labels show "cento e *" and "vinte * * * *".
LinhasExtenso divideExtenso(const QString& texto, double largura1, double largura2, const MedeTexto& mede)
{
    // The wrap uses the first width for both lines. The asterisks added here take part in it, so a
    // short text still yields a second line, made of asterisks.
    const QStringList linhas = quebra(texto + repete(QStringLiteral(" *"), 300), largura1, mede);
    // A second filler is needed after the wrap: the first line may end early because the next word
    // did not fit, and the second label may be wider than the width its line was wrapped at.
    const QString enchimento = repete(QStringLiteral(" *"), 80);
    LinhasExtenso out;
    // value() returns an empty string for an index past the end, so a wrap that produced a single
    // line needs no check.
    out.linha1 = cabe(linhas.value(0) + enchimento, largura1, mede);
    out.linha2 = cabe(linhas.value(1) + enchimento, largura2, mede);
    return out;
}

QString extensoData(int dia, const QString& mes, int ano)
{
    frame::TExtenso extenso;
    // The blank units stay set for both the day and the year. No literal blank stands before
    // "dia(s)", so any gap there has to come from the converter's own text.
    extenso.Currency = {QStringLiteral(" "), QStringLiteral(" "), QStringLiteral(" "), QStringLiteral(" ")};
    extenso.Value = dia;
    QString texto = extenso.Text() + QStringLiteral("dia(s) do mês de ") + mes + QStringLiteral(" do ano de ");
    // The converter is reused, so the day's words must already have been taken before its value is
    // replaced by the year.
    extenso.Value = ano;
    return texto + extenso.Text();
}

TF_RRelatorioNotaPromissoria::TF_RRelatorioNotaPromissoria()
{
    name = QStringLiteral("TF_RRelatorioNotaPromissoria");
    page.setCustomPaper(210.08, 137.58);
    page.setMargins(10, 10, 10, 10);
    printIfEmpty = true;
    QRBand2->visible = false;
    QRBand4->visible = false;

    // Both queries get dono as their parent. It is declared before the two data sources, so it is
    // destroyed after them and the sources go before the queries they point at.
    Q_Relatorio = new db::Query(&dono);
    Q_Relatorio->setObjectName(QStringLiteral("Q_Relatorio"));
    Q_Relatorio->SetDatabase(&frame::Data_Base());
    // The month name is forced to Portuguese so that it does not depend on the session's language,
    // and RTRIM removes the blanks Oracle pads it with. The joins are inner: a title without a
    // matching customer or company gives no note.
    Q_Relatorio->SQL().setLines({
        QStringLiteral("SELECT t.sequencial_titulo_receber, "),
        QStringLiteral("       TO_CHAR(t.data_vencimento, 'DD') dia_vencimento, "),
        QStringLiteral("       RTRIM(TO_CHAR(t.data_vencimento, 'MONTH', 'NLS_DATE_LANGUAGE=PORTUGUESE')) mes_vencimento, "),
        QStringLiteral("       TO_CHAR(t.data_vencimento, 'YYYY') ano_vencimento, "),
        QStringLiteral("       t.numero_titulo, t.valor, "),
        QStringLiteral("       e.razao_social razao_social_empresa, e.cgc cgc_empresa, "),
        QStringLiteral("       e.cidade || '/' || e.uf cidade_uf, "),
        QStringLiteral("       c.razao_social razao_social_cliente, c.cgc cgc_cliente, "),
        QStringLiteral("       'RG: ' || c.inscricao_estadual rg_cliente, "),
        QStringLiteral("       c.endereco || ' ' || c.numero || ' - ' || c.bairro || ' - ' || c.cidade || '/' || c.uf "
                       "endereco_cliente, "),
        QStringLiteral("       e.cidade || '/' || e.uf || ', ' || TO_CHAR(t.data_emissao, 'DD/MM/YYYY') data_emissao "),
        QStringLiteral("  FROM talvo_fin.titulo_receber t, talvo_fin.cliente c, talvo_fis.empresa e "),
        QStringLiteral(" WHERE c.codigo_cliente = t.codigo_cliente "),
        QStringLiteral("   AND e.codigo_empresa = t.codigo_empresa "),
        QStringLiteral("   AND t.sequencial_titulo_receber IN (SELECT numero FROM talvo.clausula_in WHERE chave = 0) "),
        QStringLiteral(" ORDER BY t.sequencial_titulo_receber"),
    });
    Q_Titulos = new db::Query(&dono);
    Q_Titulos->setObjectName(QStringLiteral("Q_Titulos"));
    Q_Titulos->SetDatabase(&frame::Data_Base());
    // The parameter is the note's title; the link table leads from it to receipts, and each
    // receipt to the title it settled. Both amounts are the receipt's, while the number is the
    // settled title's.
    Q_Titulos->SQL().setLines({
        QStringLiteral("SELECT t.numero_titulo, r.valor, r.valor_liquido "),
        QStringLiteral("  FROM talvo_fin.link_recebimento_nota lr, talvo_fin.recebimento_titulo r, "),
        QStringLiteral("       talvo_fin.titulo_receber t "),
        QStringLiteral(" WHERE lr.sequencial_titulo_receber = :sequencial_titulo_receber "),
        QStringLiteral("   AND r.sequencial_recebimento_titulo = lr.id_recebimento_titulo "),
        QStringLiteral("   AND t.sequencial_titulo_receber = r.sequencial_titulo_receber "),
    });
    fonteNotas_.setDataSet(Q_Relatorio);
    fonteTitulos_.setDataSet(Q_Titulos);
    // The band bodies and DetailBand1BeforePrint find the sources by these names, so a renamed one
    // has to change in every place.
    setDataSource(QStringLiteral("Q_Relatorio"), &fonteNotas_);
    setDataSource(QStringLiteral("Q_Titulos"), &fonteTitulos_);
    body.dataSourceName = QStringLiteral("Q_Relatorio");

    const double largura = page.printableWidth();
    DetailBand1 = &body.addBand(report::BandKind::Detail, QStringLiteral("DetailBand1"), mmDePixels(299));
    // Positions and widths are given in pixels and converted here. The printable width is already
    // in millimetres, which is why callers pass it through pixelsDeMm first.
    auto linha = [&](report::Band& b, const QString& nome, double x, double y, double w, bool pontilhada) {
        // The dotted lines under the words are drawn in the middle of a label-high box,
        // so they fall under the text's baseline.
        auto& s = b.add<report::Shape>(nome, {mmDePixels(x), mmDePixels(y), mmDePixels(w), pontilhada ? mmDePixels(17) : 0});
        s.shape = report::ShapeKind::HorizontalLine;
        if (pontilhada)
            s.penColor = Qt::gray;
        return &s;
    };
    // The note's frame: top, left and right.
    linha(*DetailBand1, QStringLiteral("MolduraTopo"), 0, 0, framework::pixelsDeMm(largura), false);
    // The sides bypass the helper above, so their x stays in millimetres. They start as high as
    // the band and stretch with it; the closing line at the bottom is QRShape6 in the footer of
    // the linked titles.
    for (const auto& [nome, x] : {std::pair{QStringLiteral("MolduraEsquerda"), 0.0},
                                  std::pair{QStringLiteral("MolduraDireita"), largura}}) {
        auto& s = DetailBand1->add<report::Shape>(nome, {x, 0, 0, mmDePixels(299)});
        s.shape = report::ShapeKind::VerticalLine;
        s.stretchWithBand = true;
    }
    const double altura = mmDePixels(17);
    // A width of 0 means a label that sizes itself to its caption. The labels that receive words
    // need a real width, because the split reads it from their geometry.
    auto rotulo = [&](report::Band& b, const QString& nome, const QString& texto, double x, double y, double w,
                      report::HAlign a = report::HAlign::Left) -> report::Label& {
        auto& l = b.add<report::Label>(nome, {mmDePixels(x), mmDePixels(y), w > 0 ? mmDePixels(w) : 0, altura});
        l.text = texto;
        l.align = a;
        l.autoSize = w <= 0;
        return l;
    };
    // The field name also serves as the component's name. The mask is optional and used for the
    // amounts.
    auto campo = [&](report::Band& b, const QString& campo, double x, double y, double w,
                     report::HAlign a = report::HAlign::Left, const QString& mascara = {}) -> report::DBText& {
        auto& d = b.add<report::DBText>(campo, {mmDePixels(x), mmDePixels(y), mmDePixels(w), altura});
        d.field = campo;
        d.align = a;
        d.displayFormat = mascara;
        return d;
    };
    using report::HAlign;
    report::Band& d = *DetailBand1;
    rotulo(d, QStringLiteral("QRLabel2"), QStringLiteral("Vencimento"), 404, 12, 0);
    campo(d, QStringLiteral("DIA_VENCIMENTO"), 477, 12, 22, HAlign::Center);
    rotulo(d, QStringLiteral("QRLabel3"), QStringLiteral("de"), 503, 12, 0);
    campo(d, QStringLiteral("MES_VENCIMENTO"), 523, 12, 126, HAlign::Center);
    rotulo(d, QStringLiteral("QRLabel7"), QStringLiteral("de"), 651, 12, 0);
    campo(d, QStringLiteral("ANO_VENCIMENTO"), 668, 12, 37, HAlign::Right);
    auto& numero = rotulo(d, QStringLiteral("QRLabel8"), QStringLiteral("Nº"), 14, 45, 0);
    numero.font.setBold(true);
    numero.font.setPointSizeF(numero.font.pointSizeF() + 2);
    campo(d, QStringLiteral("NUMERO_TITULO"), 35, 45, 200).font.setBold(true);
    auto& valor = campo(d, QStringLiteral("VALOR"), 568, 45, 137, HAlign::Right, QStringLiteral("R$,0.00"));
    valor.font.setBold(true);
    valor.font.setPointSizeF(valor.font.pointSizeF() + 2);
    rotulo(d, QStringLiteral("QRLabel9"), QStringLiteral("Ao (s)"), 14, 75, 0);
    // The word labels start empty and are filled before each note prints; their widths here decide
    // where the words break.
    Linha1ExtensoData = &rotulo(d, QStringLiteral("Linha1ExtensoData"), {}, 54, 75, 649);
    linha(d, QStringLiteral("QRShape3"), 56, 80, 649, true);
    Linha2ExtensoData = &rotulo(d, QStringLiteral("Linha2ExtensoData"), {}, 14, 96, 380);
    linha(d, QStringLiteral("QRShape4"), 13, 101, 381, true);
    rotulo(d, QStringLiteral("QRLabel10"), QStringLiteral("pagarei por esta única via de NOTA PROMISSÓRIA"), 400, 97,
           305, HAlign::Right);
    rotulo(d, QStringLiteral("QRLabel11"), QStringLiteral("ao"), 14, 117, 0);
    campo(d, QStringLiteral("RAZAO_SOCIAL_EMPRESA"), 34, 117, 369);
    rotulo(d, QStringLiteral("QRLabel12"), QStringLiteral("CPF/CNPJ"), 414, 117, 0);
    campo(d, QStringLiteral("CGC_EMPRESA"), 488, 117, 201);
    rotulo(d, QStringLiteral("QRLabel13"), QStringLiteral("ou à sua ordem, a quantia de"), 14, 144, 0);
    Linha1ValorExtenso = &rotulo(d, QStringLiteral("Linha1ValorExtenso"), {}, 192, 144, 513);
    Linha2ValorExtenso = &rotulo(d, QStringLiteral("Linha2ValorExtenso"), {}, 14, 165, 691);
    rotulo(d, QStringLiteral("QRLabel14"), QStringLiteral("em moeda corrente deste país, pagável em "), 14, 189, 0);
    campo(d, QStringLiteral("CIDADE_UF"), 275, 189, 427);
    rotulo(d, QStringLiteral("QRLabel15"), QStringLiteral("Emitente:"), 14, 225, 0);
    campo(d, QStringLiteral("RAZAO_SOCIAL_CLIENTE"), 74, 225, 341);
    rotulo(d, QStringLiteral("QRLabel16"), QStringLiteral("CPF/CNPJ:"), 14, 244, 0);
    campo(d, QStringLiteral("CGC_CLIENTE"), 88, 244, 155);
    campo(d, QStringLiteral("RG_CLIENTE"), 248, 244, 168);
    rotulo(d, QStringLiteral("QRLabel17"), QStringLiteral("Endereço:"), 14, 265, 0);
    campo(d, QStringLiteral("ENDERECO_CLIENTE"), 77, 265, 339);
    campo(d, QStringLiteral("DATA_EMISSAO"), 435, 223, 266, HAlign::Center);
    linha(d, QStringLiteral("QRShape5"), 436, 263, 265, false);

    // The settled titles linked to the note, under it.
    QRSubDetail1 = &d.add<report::SubReport>(QStringLiteral("QRSubDetail1"), {0, mmDePixels(299), largura, 0});
    report::Body& sub = QRSubDetail1->body();
    // The rows below belong to the linked titles, so NUMERO_TITULO and VALOR here are not the
    // note's own fields of the same names.
    sub.dataSourceName = QStringLiteral("Q_Titulos");
    GroupHeaderBand1 = &sub.addBand(report::BandKind::ColumnHeader, QStringLiteral("GroupHeaderBand1"), mmDePixels(21));
    rotulo(*GroupHeaderBand1, QStringLiteral("QRLabel18"), QStringLiteral("Número Título"), 288, 2, 0);
    rotulo(*GroupHeaderBand1, QStringLiteral("QRLabel19"), QStringLiteral("Valor Título"), 440, 2, 100, HAlign::Right);
    rotulo(*GroupHeaderBand1, QStringLiteral("QRLabel20"), QStringLiteral("Valor Liquidado"), 584, 2, 100,
           HAlign::Right);
    report::Band& linhas = sub.addBand(report::BandKind::Detail, QStringLiteral("QRSubDetail1"), mmDePixels(17));
    // The message sits in the repeating row band, beside the first row; the print events hide it
    // for the later rows.
    qrl_mensagem = &rotulo(linhas, QStringLiteral("qrl_mensagem"),
                           QStringLiteral("Nota Promissória referente ao(s) Título(s) :"), 20, 0, 0);
    campo(linhas, QStringLiteral("NUMERO_TITULO"), 288, 0, 140);
    campo(linhas, QStringLiteral("VALOR"), 440, 0, 100, HAlign::Right, QStringLiteral(",0.00"));
    campo(linhas, QStringLiteral("VALOR_LIQUIDO"), 584, 0, 100, HAlign::Right, QStringLiteral(",0.00"));
    GroupFooterBand1 = &sub.addBand(report::BandKind::Summary, QStringLiteral("GroupFooterBand1"), mmDePixels(6));
    linha(*GroupFooterBand1, QStringLiteral("QRShape6"), 0, 3, framework::pixelsDeMm(largura), false);

    // The parameter is changed while the query is closed, so that opening it runs with the new
    // title. The function captures this object, as do the band events below, so they must not
    // outlive it.
    abreTitulos = [this](qlonglong titulo) {
        Q_Titulos->Close();
        Q_Titulos->ParamByName(QStringLiteral("sequencial_titulo_receber"))->SetValue(titulo);
        Q_Titulos->Open();
    };
    DetailBand1->beforePrint = [this](report::Band&) { DetailBand1BeforePrint(); };
    GroupHeaderBand1->beforePrint = [this](report::Band&) { GroupHeaderBand1BeforePrint(); };
    linhas.afterPrint = [this](report::Band&) { QRSubDetail1AfterPrint(); };
}

TF_RRelatorioNotaPromissoria::~TF_RRelatorioNotaPromissoria() = default;

// Both lines are measured with the first label's font, so the two labels of a pair must keep the
// same font; only their widths may differ.
void TF_RRelatorioNotaPromissoria::divide(const QString& texto, report::Label& primeira, report::Label& segunda)
{
    const MedeTexto mede = [&](const QString& s) {
        return medeRotulo ? medeRotulo(primeira, s) : report::TextMetrics::instance().width(primeira.font, s);
    };
    const LinhasExtenso l = divideExtenso(texto, primeira.geometry.width(), segunda.geometry.width(), mede);
    primeira.text = l.linha1;
    segunda.text = l.linha2;
}

void TF_RRelatorioNotaPromissoria::DetailBand1BeforePrint()
{
    report::DataSource* notas = dataSource(QStringLiteral("Q_Relatorio"));
    // The linked titles must be reopened before the band prints, since the subreport inside it
    // reads them.
    abreTitulos(qlonglong(notas->value(QStringLiteral("SEQUENCIAL_TITULO_RECEBER")).toDouble()));
    Linha1ExtensoData->text.clear();
    Linha2ExtensoData->text.clear();
    divide(extensoData(notas->value(QStringLiteral("DIA_VENCIMENTO")).toInt(),
                       notas->value(QStringLiteral("MES_VENCIMENTO")).toString(),
                       notas->value(QStringLiteral("ANO_VENCIMENTO")).toInt()),
           *Linha1ExtensoData, *Linha2ExtensoData);
    // A fresh converter keeps its default units for the amount; the blank ones are used for the
    // date alone.
    frame::TExtenso extenso;
    extenso.Value = notas->value(QStringLiteral("VALOR")).toDouble();
    divide(extenso.Text(), *Linha1ValorExtenso, *Linha2ValorExtenso);
}

// Turns the message back on, because the rows of the previous note left it hidden.
void TF_RRelatorioNotaPromissoria::GroupHeaderBand1BeforePrint()
{
    qrl_mensagem->visible = true;
}

// Runs after every row, but only the first call for a note changes anything: that row has already
// printed with the message, and the following ones print without it.
void TF_RRelatorioNotaPromissoria::QRSubDetail1AfterPrint()
{
    qrl_mensagem->visible = false;
}

void ImprimeNotasPromissorias(const QList<double>& titulos)
{
    // Key 0 is emptied first, or titles left from an earlier list would be printed too. The SQL
    // only tests membership, so a title given twice prints once, and the notes come out in key
    // order, not in the order of the list.
    frame::LimpaClausulaIn(0);
    for (double t : titulos)
        frame::InsereClausulaIn(0, t);
    auto relatorio = std::make_unique<TF_RRelatorioNotaPromissoria>();
    relatorio->Q_Relatorio->Close();
    relatorio->Q_Relatorio->Open();
    relatorio->print();
}

void ImprimeNotasConversao(qlonglong conversao)
{
    db::Query q;
    q.SetDatabase(&frame::Data_Base());
    q.SQL().setLines({QStringLiteral("select i.sequencial_titulo_destino sequencial from talvo_fin.item_conversao_receber i "),
                      QStringLiteral(" where i.sequencial_conversao = :sequencial_conversao ")});
    q.ParamByName(QStringLiteral("sequencial_conversao"))->SetValue(conversao);
    // The titles are all collected and the query closed before printing starts. A conversion
    // without items passes on an empty list, which still clears key 0 and runs the report.
    q.Open();
    QList<double> titulos;
    for (; !q.Eof(); q.Next())
        titulos << q.FieldByName(QStringLiteral("SEQUENCIAL"))->AsFloat();
    q.Close();
    ImprimeNotasPromissorias(titulos);
}

} // namespace talvo::finance
