/*
 * Supplies the conference pages of notes not yet authorised: the SQL that reads them, the tests
 * that decide whether they may be shown, and the report layouts. The statements take their notes
 * from the ids stored under key 5, so the caller must fill that key before running them. Their
 * rows reach the report builders through DadosDanfeNFe, with items and invoices tied to the note
 * by ID_NOTA_FISCAL. The remaining functions build the address of a printed NFS-e, test an address
 * and a downloaded content, and name the merged PDF.
 */
#include "edoc/native/U_eDoc_Nativo_Conferencia.h"

#include "edoc/U_eDocBandas.h"

#include "platform/report/Band.h"
#include "platform/report/Components.h"

#include <QUrl>

namespace talvo::edoc::nativo {

namespace {

// Shared by the note, item and invoice statements, so that they all work from the same stored ids.
const QString kNotasChave5 = QStringLiteral("(SELECT NUMERO FROM TALVO.CLAUSULA_IN WHERE CHAVE = 5)");

} // namespace

namespace {

// The note's columns both conference pages read from TALVO_NFE.VW_NFE2 N.
QStringList colunasNotas()
{
    // The last line has no trailing comma, so a caller can go straight on to FROM or must add the
    // comma itself. The amounts pass through NVL, so the page shows zero instead of a blank.
    // TIPO_NOTA is 2 for document type 0 and 1 for the others. HORA_SAIDA is the database clock
    // when the query runs, not a value stored with the note.
    return {QStringLiteral("SELECT N.ID_NOTA_FISCAL, N.ID_NOTA, N.NNF, N.SERIE, N.CHAVE_ACESSO,"),
            QStringLiteral("       DECODE(N.TIPO_DOCUMENTO, 0, 2, 1) TIPO_NOTA,"),
            QStringLiteral("       N.EMIT_XNOME, N.EMIT_IE, TALVO.FORMATA_CNPJ(N.EMIT_CNPJ) CNPJ_EMITENTE,"),
            QStringLiteral("       N.EMIT_XLGR || ', ' || N.EMIT_NRO || ' - ' || N.EMIT_XBAIRRO ENDERECO_REMETENTE,"),
            QStringLiteral("       N.EMIT_CEP || ' - ' || N.EMIT_XMUN || ' - ' || N.EMIT_UF ENDERECO_MUNICIPIO,"),
            QStringLiteral("       'FONE: ' || N.EMIT_FONE FONE_EMITENTE,"),
            QStringLiteral("       N.DEST_XNOME, N.DEST_IE, TALVO.FORMATA_CNPJ(N.DEST_CNPJ) CNPJ_DESTINATARIO,"),
            QStringLiteral("       N.DEST_XLGR || ',' || N.DEST_NRO ENDERECO_DESTINATARIO, N.DEST_XBAIRRO, N.DEST_CEP, N.DEST_XMUN,"),
            QStringLiteral("       N.DEST_FONE, N.DEST_UF,"),
            QStringLiteral("       TO_DATE(N.DEMI, 'YYYY-MM-DD') DATA_EMISSAO, TO_DATE(N.DSAIENT, 'YYYY-MM-DD') DATA_SAIDA,"),
            QStringLiteral("       TO_CHAR(SYSDATE, 'HH24:MI') HORA_SAIDA,"),
            QStringLiteral("       DECODE(N.FORMA_PAGAMENTO, 0, 'PAGAMENTO A VISTA', 1, 'PAGAMENTO A PRAZO', 2, 'OUTROS') DESCRICAO_FATURAMENTO,"),
            QStringLiteral("       NVL(N.VBC, 0) VBC, NVL(N.VICMS, 0) VICMS, NVL(N.VBCST, 0) VBCST, NVL(N.VST, 0) VST,"),
            QStringLiteral("       NVL(N.VPROD, 0) VPROD, NVL(N.VFRETE, 0) VFRETE, NVL(N.VSEG, 0) VSEG, NVL(N.VDESC, 0) VDESC,"),
            QStringLiteral("       NVL(N.VOUTRO, 0) VOUTRO, NVL(N.VIPI, 0) VIPI, NVL(N.VNF, 0) VNF,"),
            QStringLiteral("       N.TRANSP_XNOME, DECODE(N.MODALIDADE_FRETE, 0, '0-Emitente', 1, '1-Dest/Rem', 2, '2-Terceiros', 9, '9-Sem Frete') MODALIDADE_FRETES,"),
            QStringLiteral("       N.PLACA, N.UF_PLACA, TALVO.FORMATA_CNPJ(N.TRANSP_CNPJ) CNPJ_TRANSPORTADORA, N.TRANSP_XENDER,"),
            QStringLiteral("       N.TRANSP_XMUN, N.TRANSP_UF, N.TRANSP_IE,"),
            QStringLiteral("       N.QVOL, N.NVOL, N.ESP, N.MARCA, N.PESOL, N.PESOB, N.INFCPL, N.INFADFISCO")};
}

// A sum over the note's service items (type 'S'), 0 when it has none.
QString somaServicos(const char* expressao, const char* nome)
{
    // The subquery refers to NF, so the statement that uses it must give that alias to
    // NOTA_FISCAL. The name may carry the comma that separates it from the next column, as in
    // "VALOR_INSS,". Both texts go directly into the SQL, so pass nothing but literals.
    return QStringLiteral("       NVL((SELECT SUM(NVL(INS.%1, 0)) FROM TALVO_MAT.ITEM_NOTA_SERVICO INS"
                          " WHERE INS.SEQUENCIAL_NOTA_SAIDA = NF.SEQUENCIAL_NOTA AND INS.TIPO = 'S'), 0) %2")
        .arg(QLatin1String(expressao), QLatin1String(nome));
}

using report::Band;
using report::BandKind;
using report::HAlign;

using namespace bandas;

const QString kValor = QStringLiteral("#,##0.00");

// The three stacked captions of a conference page, left of the number box.
void rotulosConferencia(Band& cab, double larguraUtil, const QString (&textos)[3])
{
    const char* nomes[] = {"ppLabel75", "ppLabel76", "ppLabel77"};
    // Each caption is 21 wide and so ends 63 short of the right edge. In RelatorioNFSe the number
    // box starts at 62, which leaves a gap of 1: with a usable width of 200, the captions run from
    // 116 to 137 and the box starts at 138. The three lines sit at 3, 8 and 13 from the top.
    const double x = larguraUtil - 84;
    for (int i = 0; i < 3; ++i) {
        auto& l = cab.add<report::Label>(QLatin1String(nomes[i]), QRectF(x, 3 + 5 * i, 21, 4.5));
        l.text = textos[i];
        l.font = fonte(9, true);
        l.align = HAlign::Center;
    }
}

} // namespace

// The order by ID_NOTA_FISCAL matches that of the item and invoice statements.
QStringList ConsultaConferenciaNotas()
{
    QStringList sql = colunasNotas();
    sql << QStringLiteral("  FROM TALVO_NFE.VW_NFE2 N") << QStringLiteral(" WHERE N.ID_NOTA IN ") + kNotasChave5
        << QStringLiteral(" ORDER BY N.ID_NOTA_FISCAL");
    return sql;
}

// Adds the status, the document number and the service totals to the shared columns. The totals
// come from subqueries and not from a join, so a note with several service items still gives one
// row.
QStringList ConsultaConferenciaNFSe()
{
    QStringList sql = colunasNotas();
    // The shared list ends without a comma, and more columns follow here.
    sql.last() += QLatin1Char(',');
    // The first three names bring their own comma. The last has none because FROM comes next.
    sql << QStringLiteral("       NF.SITUACAO, NF.NUMERO_DOCUMENTO,") << somaServicos("VALOR_TOTAL", "VALOR_SERVICOS,")
        << somaServicos("INSS", "VALOR_INSS,") << somaServicos("IRRF", "VALOR_IRRF,") << somaServicos("VALOR_ISS", "VALOR_ISS")
        << QStringLiteral("  FROM TALVO_NFE.VW_NFE2 N, TALVO_NFE.NOTA_FISCAL NF")
        << QStringLiteral(" WHERE N.ID_NOTA IN ") + kNotasChave5
        << QStringLiteral("   AND NF.ID_NOTA_FISCAL = N.ID_NOTA_FISCAL AND NF.ORIGEM = 'NS'")
        // Only notes that bill services: a goods note under the key has no service page.
        << QStringLiteral("   AND EXISTS (SELECT 1 FROM TALVO_MAT.ITEM_NOTA_SERVICO INS")
        << QStringLiteral("                WHERE INS.SEQUENCIAL_NOTA_SAIDA = NF.SEQUENCIAL_NOTA AND INS.TIPO = 'S')")
        << QStringLiteral(" ORDER BY N.ID_NOTA_FISCAL");
    return sql;
}

// VUNCOM is converted with its own numeric setting, a point for decimals and a comma for groups,
// so the result does not depend on the session's language. The doubled quotes are how a quote is
// written inside an SQL literal. UCOM falls back to UTRIB when it is null.
QStringList ConsultaConferenciaItens()
{
    // One statement for the notes under key 5, linked to the note by ID_NOTA_FISCAL.
    return {QStringLiteral("SELECT I.ID_NOTA_FISCAL, I.NITEM, I.CPROD, I.XPROD, I.NCM, I.CST, I.CFOP,"),
            QStringLiteral("       NVL(I.UCOM, I.UTRIB) UCOM, NVL(I.QCOM, 0) QCOM,"),
            QStringLiteral("       TO_NUMBER(I.VUNCOM, '999999999990D0000', 'NLS_NUMERIC_CHARACTERS=''.,''') VALOR_UNITARIO,"),
            QStringLiteral("       I.VPROD, I.VBC, I.VICMS, I.VIPI, I.PICMS, I.PIPI"),
            QStringLiteral("  FROM TALVO_NFE.VW_ITEM_NFE2 I"),
            QStringLiteral(" WHERE I.ID_NOTA_FISCAL IN ") + kNotasChave5,
            QStringLiteral(" ORDER BY I.ID_NOTA_FISCAL, I.NITEM")};
}

// The test on VDUP drops zero instalments and also null ones, as a comparison with null is not
// true. Due dates are turned from text into real dates, so the report can format them.
QStringList ConsultaConferenciaFaturas()
{
    return {QStringLiteral("SELECT F.ID_NOTA_FISCAL, F.NDUP, TO_DATE(F.DVENC, 'YYYY-MM-DD') DVENC, F.VDUP"),
            QStringLiteral("  FROM TALVO_NFE.VW_FATURA2 F"),
            QStringLiteral(" WHERE F.ID_NOTA_FISCAL IN ") + kNotasChave5,
            QStringLiteral("   AND F.VDUP > 0"),
            QStringLiteral(" ORDER BY F.ID_NOTA_FISCAL, F.DVENC")};
}

// Status R with form 1 is accepted, status A with form 1 is not, and status R with form 5 is not.
// A cancelled note passes here, as its refusal is decided in recusaConferenciaCancelada.
bool notaDeConferencia(const QString& situacao, int formaEmissao)
{
    return situacao != QLatin1String("A") && formaEmissao == 1;
}

// An empty result means the note may be shown. A cancelled note is refused when tarjaCancelada is
// 0; with another value it goes through, and RelatorioConferencia captions it as cancelled.
QString recusaConferenciaCancelada(int tarjaCancelada, const QString& situacaoUltima)
{
    if (tarjaCancelada == 0 && situacaoUltima == QLatin1String("C"))
        return QStringLiteral("ATENÇÃO! Somente é permitido visualizar uma nota que não esteja cancelada!");
    return {};
}

std::unique_ptr<report::Report> RelatorioConferencia(DadosDanfeNFe& dados, const QImage& logo,
                                                     const QString& situacaoUltima)
{
    auto r = RelatorioDanfeConferencia(dados, logo);
    // The base layout must have a band with this exact name, because the pointer is used below
    // without a test.
    report::Band* cab = r->findBand(QStringLiteral("ppHeaderBand1"));
    const bool cancelada = situacaoUltima == QLatin1String("C");
    // Three captions are always required. A cancelled note fills the middle one with a space, so
    // the page reads "Documento", a gap, then "Cancelado".
    const QString textos[] = {QStringLiteral("Documento"), cancelada ? QStringLiteral(" ") : QStringLiteral("para"),
                              cancelada ? QStringLiteral("Cancelado") : QStringLiteral("Conferência")};
    rotulosConferencia(*cab, r->page.printableWidth(), textos);
    return r;
}

// Lays out the service note page in code: a page header with the issuer and number, a group per
// note with the taker and the amounts, the items as detail, and the remarks in the group footer.
std::unique_ptr<report::Report> RelatorioNFSe(DadosDanfeNFe& dados, const QImage& logo)
{
    // The report gets the address of dados.notas, so dados must stay alive for as long as the
    // report is used.
    auto r = relatorioA4(QStringLiteral("RelatorioNFSe"), QStringLiteral("NFS-e de conferência"), &dados.notas);
    const double w = r->page.printableWidth();

    // Page header: the provider and the RPS number.
    Band& cab = r->body.addBand(BandKind::PageHeader, QStringLiteral("ppHeaderBand1"), 32);
    bandas::emitente(cab, w, QStringLiteral("ppImage2"), logo, 80);
    const QString textos[] = {QStringLiteral("Documento"), QStringLiteral("para"), QStringLiteral("Conferência")};
    rotulosConferencia(cab, w, textos);
    // The box is flush with the right edge, and its labels are placed from w so that they move
    // with it.
    caixa(cab, w - 62, 0, 62, 30);
    rotulo(cab, QStringLiteral("NFS-e"), w - 60, 1.5, 58, 11, true).align = HAlign::Center;
    rotulo(cab, QStringLiteral("RPS No."), w - 60, 14, 14, 8, true);
    campo(cab, QStringLiteral("dbNumero"), QStringLiteral("NNF"), w - 44, 13.6, 40).font = fonte(9, true);
    rotulo(cab, QStringLiteral("Série:"), w - 60, 19, 12, 8, true);
    campo(cab, QStringLiteral("dbSerie"), QStringLiteral("SERIE"), w - 46, 18.6, 40).font = fonte(9, true);
    bandas::documentosEmitente(cab);

    report::Group& g = r->body.addGroup(QStringLiteral("ppGroup9"), QStringLiteral("ID_NOTA_FISCAL"));
    // Each note starts on a new page. The group breaks when ID_NOTA_FISCAL changes, so the rows
    // must arrive ordered by it, as the conference statements do.
    g.newPage = true;
    Band& gh = g.header();
    gh.name = QStringLiteral("ppGroupHeaderBand9");
    // y is the top of the next row. Every block advances it, so a row added in the middle pushes
    // down all that follows.
    double y = 0;
    rotulo(gh, QStringLiteral("TOMADOR DO SERVIÇO"), 0, y, 80, 6.5, true);
    y += 3.5;
    celula(gh, QStringLiteral("NOME / RAZÃO SOCIAL"), QStringLiteral("DEST_XNOME"), 0, y, 110);
    celula(gh, QStringLiteral("CNPJ / CPF"), QStringLiteral("CNPJ_DESTINATARIO"), 110, y, 45);
    // The last cell of a row takes what is left of the width, here from 155 to the edge, so the
    // rows always end flush.
    celula(gh, QStringLiteral("DATA DA EMISSÃO"), QStringLiteral("DATA_EMISSAO"), 155, y, w - 155, HAlign::Left,
           QStringLiteral("dd/mm/yyyy"));
    y += 8;
    celula(gh, QStringLiteral("ENDEREÇO"), QStringLiteral("ENDERECO_DESTINATARIO"), 0, y, 85);
    celula(gh, QStringLiteral("BAIRRO / DISTRITO"), QStringLiteral("DEST_XBAIRRO"), 85, y, 45);
    celula(gh, QStringLiteral("CEP"), QStringLiteral("DEST_CEP"), 130, y, 25);
    celula(gh, QStringLiteral("INSCRIÇÃO ESTADUAL"), QStringLiteral("DEST_IE"), 155, y, w - 155);
    y += 8;
    celula(gh, QStringLiteral("MUNICÍPIO"), QStringLiteral("DEST_XMUN"), 0, y, 85);
    celula(gh, QStringLiteral("UF"), QStringLiteral("DEST_UF"), 85, y, 10);
    celula(gh, QStringLiteral("FONE / FAX"), QStringLiteral("DEST_FONE"), 95, y, 35);
    celula(gh, QStringLiteral("FATURAMENTO"), QStringLiteral("DESCRICAO_FATURAMENTO"), 130, y, w - 130);
    y += 9;
    rotulo(gh, QStringLiteral("VALORES E RETENÇÕES"), 0, y, 80, 6.5, true);
    y += 3.5;
    // The five amounts share the width equally: at 200 each cell is 40 wide.
    const double c5 = w / 5;
    celula(gh, QStringLiteral("VALOR DOS SERVIÇOS"), QStringLiteral("VALOR_SERVICOS"), 0, y, c5, HAlign::Right, kValor);
    celula(gh, QStringLiteral("INSS RETIDO"), QStringLiteral("VALOR_INSS"), c5, y, c5, HAlign::Right, kValor);
    celula(gh, QStringLiteral("IRRF RETIDO"), QStringLiteral("VALOR_IRRF"), 2 * c5, y, c5, HAlign::Right, kValor);
    celula(gh, QStringLiteral("ISS RETIDO"), QStringLiteral("VALOR_ISS"), 3 * c5, y, c5, HAlign::Right, kValor);
    celula(gh, QStringLiteral("VALOR TOTAL DA NOTA"), QStringLiteral("VNF"), 4 * c5, y, c5, HAlign::Right, kValor);
    y += 9;
    // Drawn at the current y without moving it. The two steps that follow reserve 9.5 for the
    // invoices.
    bandas::faturas(gh, y, w, dados.faturas, kValor);
    y += 3.5;
    y += 6;
    // The height is the sum of the steps: the invoices start at 41, and the header ends at 50.5.
    // Set it last, or the band would not match its contents.
    gh.height = y;

    // Detail: the note's items.
    Band& det = r->body.addBand(BandKind::Detail, QStringLiteral("ppDetailBand19"), 12);
    // The column widths are fixed and add up to 194, unlike the header cells, which follow w.
    // Widening one column means taking the same amount from another.
    itens(det, w, QStringLiteral("DISCRIMINAÇÃO DOS SERVIÇOS"), dados.itens,
                         {
                          {"CÓDIGO", "CPROD", 18, HAlign::Left, ""},          {"DESCRIÇÃO", "XPROD", 92, HAlign::Left, ""},
                          {"UNID.", "UCOM", 12, HAlign::Left, ""},            {"QUANT.", "QCOM", 22, HAlign::Right, "#,##0.000"},
                          {"V. UNIT.", "VALOR_UNITARIO", 24, HAlign::Right, "#,##0.0000"},
                          {"V. TOTAL", "VPROD", 26, HAlign::Right, "#,##0.00"},
                         },
                         5.5, 6.5);

    Band& gf = g.footer();
    gf.name = QStringLiteral("ppGroupFooterBand9");
    // The box ends at 32.5 and the memo at 31.5, both within the 34 of the band.
    gf.height = 34;
    rotulo(gf, QStringLiteral("OUTRAS INFORMAÇÕES"), 0, 1, 80, 6.5, true);
    caixa(gf, 0, 4.5, w, 28);
    auto& memo = gf.add<report::Memo>(QStringLiteral("ppMemoInfCpl"), QRectF(0.8, 5.5, w - 1.6, 26));
    memo.field = QStringLiteral("INFCPL");
    memo.font = fonte(6.5);
    // The memo keeps its fixed height, because the frame around it is drawn at a fixed size and
    // would not grow with a long text.
    memo.stretch = false;
    return r;
}

// Encodes the values but not the names, which must therefore be plain literals. "A & B" becomes
// A%20%26%20B, so its ampersand cannot start another parameter. An empty value still leaves
// "name=" in the query. Accented letters are encoded as UTF-8 bytes, so the result is plain ASCII.
QString parametrosUrl(std::initializer_list<std::pair<const char*, QString>> itens)
{
    QStringList partes;
    for (const auto& [nome, valor] : itens)
        partes << QString::fromLatin1(nome) + QLatin1Char('=') + QString::fromLatin1(QUrl::toPercentEncoding(valor));
    return partes.join(QLatin1Char('&'));
}

// Returns a path with its query and no server, so the caller must put the server in front of it.
QString CaminhoImprimeNFSe(const QString& cidade, const QString& numero, const QString& serie, const QString& chave)
{
    // The values are the note's and the company's, but a city with spaces or "&" must
    // not break the query.
    return QStringLiteral("/ManagerAPIWeb/nfse/imprime?")
        + parametrosUrl({{"NomeCidade", cidade}, {"NumRPS", numero}, {"SerieRPS", serie}, {"ChaveNota", chave},
                         {"url", QStringLiteral("1")}});
}

// Accepts a complete web address with a host. The bare path from CaminhoImprimeNFSe fails for lack
// of scheme and host, and a file address fails on the scheme. Outer blanks are ignored in the
// test, but the caller's text is not changed.
bool enderecoDocumentoAceito(const QString& endereco)
{
    const QUrl url(endereco.trimmed(), QUrl::StrictMode);
    const QString esquema = url.scheme().toLower();
    return url.isValid() && !url.host().isEmpty()
           && (esquema == QLatin1String("http") || esquema == QLatin1String("https"));
}

// Tells a PDF from something else, such as an error page in HTML, by its first five bytes. Empty
// content gives false. The rest of the file is not examined, so a truncated PDF still passes.
bool conteudoPdf(const QByteArray& conteudo)
{
    return conteudo.startsWith("%PDF-");
}

// Uses the same time pattern as NomeArquivoDactes. The different prefix keeps the two kinds of
// merged file apart.
QString NomeArquivoMesclado(const QDateTime& quando)
{
    return QStringLiteral("Danfe") + quando.toString(QStringLiteral("ddMMyyyyhhmmss")) + QStringLiteral(".pdf");
}

} // namespace talvo::edoc::nativo
