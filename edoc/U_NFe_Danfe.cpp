/*
 * Supplies the three Oracle queries of the DANFE check print (notes, items, instalments) and
 * builds the report layout that shows their rows. The queries pick their notes through the same
 * key list in TALVO.CLAUSULA_IN, which has to be filled before they run. The layout refers to
 * columns by name, so an alias renamed in a query must be renamed in the builder too. The notes
 * drive the report, one group per note, while items and instalments come from their own datasets
 * in the same data structure.
 */
#include "edoc/U_NFe_Danfe.h"

#include "edoc/U_eDocBandas.h"

namespace talvo::edoc {

using report::Band;
using report::BandKind;
using report::HAlign;

namespace {

// Restricts the three queries to the numbers stored under CHAVE 2; with none stored, they return
// no rows. The notes query compares them with ID_NOTA, the other two with ID_NOTA_FISCAL.
const QString kNotasUnderKey2 = QStringLiteral("(SELECT NUMERO FROM TALVO.CLAUSULA_IN WHERE CHAVE = 2)");

using namespace bandas;

// Two-decimal money format shared by the tax cells and the instalments. The item columns spell out
// their own formats, so a change here does not reach them.
const QString kValor = QStringLiteral("#,##0.00");

} // namespace

// Returns one row per note, with the view's columns plus the aliases the layout prints. Sorting by
// ID_NOTA_FISCAL is required because the report group breaks on that field.
QStringList ConsultaDanfeNotas()
{
    // The DECODEs turn stored codes into the ones printed on the form. TIPO_DOCUMENTO 0 gives
    // TIPO_NOTA 2 (entrada) and everything else, null included, gives 1 (saída). MODALIDADE_FRETE
    // 0 becomes 1 and 1 becomes 2, while other codes yield null. HORA_SAIDA is the database clock
    // when the query runs, not a column of the note.
    return {QStringLiteral("SELECT /*PRG #8110*/ N.*, DECODE(N.TIPO_DOCUMENTO, 0, 2, 1) TIPO_NOTA,"),
            QStringLiteral("       TO_CHAR(N.ID_NOTA, 'FM00000000') NOTA_SAIDA, 'FONE: ' || N.EMIT_FONE FONE_EMITENTE,"),
            QStringLiteral("       TALVO.FORMATA_CNPJ(N.EMIT_CNPJ) CNPJ_EMITENTE, TALVO.FORMATA_CNPJ(N.TRANSP_CNPJ) CNPJ_TRANSPORTADORA,"),
            QStringLiteral("       TALVO.FORMATA_CNPJ(N.DEST_CNPJ) CNPJ_DESTINATARIO,"),
            QStringLiteral("       N.EMIT_CEP || ' - ' || N.EMIT_XMUN || ' - ' || N.EMIT_UF ENDERECO_MUNICIPIO,"),
            QStringLiteral("       N.EMIT_XLGR || ', ' || N.EMIT_NRO || ' - ' || N.EMIT_XBAIRRO ENDERECO_REMETENTE,"),
            QStringLiteral("       N.DEST_XLGR || ',' || N.DEST_NRO ENDERECO_DESTINATARIO, TO_CHAR(SYSDATE, 'HH24:MI') HORA_SAIDA,"),
            QStringLiteral("       DECODE(N.FORMA_PAGAMENTO, 0, 'PAGAMENTO A VISTA', 1, 'PAGAMENTO A PRAZO', 2, 'OUTROS') DESCRICAO_FATURAMENTO,"),
            QStringLiteral("       TO_DATE(N.DEMI, 'YYYY-MM-DD') DATA_EMISSAO, TO_DATE(N.DSAIENT, 'YYYY-MM-DD') DATA_SAIDA,"),
            QStringLiteral("       DECODE(N.MODALIDADE_FRETE, 0, 1, 1, 2) MODALIDADE_FRETES"),
            QStringLiteral("  FROM TALVO_NFE.VW_NFE2 N"),
            QStringLiteral(" WHERE N.ID_NOTA IN ") + kNotasUnderKey2,
            QStringLiteral(" ORDER BY N.ID_NOTA_FISCAL")};
}

// Returns the item rows in note and item order.
QStringList ConsultaDanfeItens()
{
    // VUNCOM is converted with an explicit dot as decimal separator, so '12.5000' reads as 12.5
    // whatever the session's NLS settings are. The numeric result is what lets the layout apply
    // its four-decimal format. The doubled quotes are SQL escapes inside the NLS string.
    return {QStringLiteral("SELECT /*PRG #8110*/ I.*, TO_NUMBER(I.VUNCOM, '999999999990D0000', 'NLS_NUMERIC_CHARACTERS=''.,''') VALOR_UNITARIO"),
            QStringLiteral("  FROM TALVO_NFE.VW_ITEM_NFE2 I"),
            QStringLiteral(" WHERE I.ID_NOTA_FISCAL IN ") + kNotasUnderKey2,
            QStringLiteral(" ORDER BY I.ID_NOTA_FISCAL, I.NITEM")};
}

// Returns the instalments by note and due date. The sort uses the view's own F.DVENC text, and
// YYYY-MM-DD text sorts chronologically.
QStringList ConsultaDanfeFaturas()
{
    return {QStringLiteral("SELECT /*PRG #8110*/ F.ID_NOTA_FISCAL, F.NDUP, TO_DATE(F.DVENC, 'YYYY-MM-DD') DVENC, F.VDUP"),
            QStringLiteral("  FROM TALVO_NFE.VW_FATURA2 F"),
            QStringLiteral(" WHERE F.ID_NOTA_FISCAL IN ") + kNotasUnderKey2,
            QStringLiteral(" ORDER BY F.ID_NOTA_FISCAL, F.DVENC")};
}

// Builds the bands from top to bottom and returns the report to the caller. The notes dataset is
// passed by address from dados, so keep dados alive while the report is in use.
std::unique_ptr<report::Report> RelatorioDanfeConferencia(DadosDanfeNFe& dados, const QImage& logo)
{
    auto r = relatorioA4(QStringLiteral("Relatorio"), QStringLiteral("DANFE de conferência"), &dados.notas);
    // Right-hand cells take what is left of this width, for example w - 155, so they follow the
    // page margins while the left columns stay fixed.
    const double w = r->page.printableWidth();

    // Page header: the emitter and the note's number.
    Band& cab = r->body.addBand(BandKind::PageHeader, QStringLiteral("ppHeaderBand1"), 32);
    bandas::emitente(cab, w, QStringLiteral("ppImageLogo"), logo, 100);
    // The box sits flush with the right margin; its labels start at w - 60, 2 units inside the
    // frame.
    caixa(cab, w - 62, 0, 62, 30);
    rotulo(cab, QStringLiteral("DANFE"), w - 60, 1.5, 58, 11, true).align = HAlign::Center;
    rotulo(cab, QStringLiteral("Saída: 1 / Entrada: 2"), w - 60, 8, 40, 7);
    campo(cab, QStringLiteral("dbTipoNota"), QStringLiteral("TIPO_NOTA"), w - 14, 7.5, 8, HAlign::Center).font = fonte(9, true);
    rotulo(cab, QStringLiteral("No."), w - 60, 14, 8, 8, true);
    campo(cab, QStringLiteral("dbNumero"), QStringLiteral("NNF"), w - 50, 13.6, 46).font = fonte(9, true);
    rotulo(cab, QStringLiteral("Série:"), w - 60, 19, 12, 8, true);
    campo(cab, QStringLiteral("dbSerie"), QStringLiteral("SERIE"), w - 46, 18.6, 40).font = fonte(9, true);
    bandas::documentosEmitente(cab);

    // A new group starts when ID_NOTA_FISCAL changes between consecutive rows, and newPage gives
    // each note its own page. Unsorted rows would split a note into several groups.
    report::Group& g = r->body.addGroup(QStringLiteral("ppGroup1"), QStringLiteral("ID_NOTA_FISCAL"));
    g.newPage = true;
    Band& gh = g.header();
    gh.name = QStringLiteral("ppGroupHeaderBand2");
    // Provisional height, replaced by the final y once the cells are placed.
    gh.height = 100;
    // y is the running top of the next row: 3.5 after a block title, 8 after a row, and 9 after a
    // block's last row to leave a gap of 1. Insert a row by advancing y, and what follows moves
    // down with it.
    double y = 0;
    rotulo(gh, QStringLiteral("DESTINATÁRIO / REMETENTE"), 0, y, 80, 6.5, true);
    y += 3.5;
    celula(gh, QStringLiteral("NOME / RAZÃO SOCIAL"), QStringLiteral("DEST_XNOME"), 0, y, 110);
    celula(gh, QStringLiteral("CNPJ / CPF"), QStringLiteral("CNPJ_DESTINATARIO"), 110, y, 45);
    celula(gh, QStringLiteral("DATA DA EMISSÃO"), QStringLiteral("DATA_EMISSAO"), 155, y, w - 155, HAlign::Left, QStringLiteral("dd/mm/yyyy"));
    y += 8;
    celula(gh, QStringLiteral("ENDEREÇO"), QStringLiteral("ENDERECO_DESTINATARIO"), 0, y, 85);
    celula(gh, QStringLiteral("BAIRRO / DISTRITO"), QStringLiteral("DEST_XBAIRRO"), 85, y, 45);
    celula(gh, QStringLiteral("CEP"), QStringLiteral("DEST_CEP"), 130, y, 25);
    celula(gh, QStringLiteral("DATA DA SAÍDA"), QStringLiteral("DATA_SAIDA"), 155, y, w - 155, HAlign::Left, QStringLiteral("dd/mm/yyyy"));
    y += 8;
    celula(gh, QStringLiteral("MUNICÍPIO"), QStringLiteral("DEST_XMUN"), 0, y, 60);
    celula(gh, QStringLiteral("FONE / FAX"), QStringLiteral("DEST_FONE"), 60, y, 30);
    celula(gh, QStringLiteral("UF"), QStringLiteral("DEST_UF"), 90, y, 10);
    celula(gh, QStringLiteral("INSCRIÇÃO ESTADUAL"), QStringLiteral("DEST_IE"), 100, y, 35);
    celula(gh, QStringLiteral("HORA DA SAÍDA"), QStringLiteral("HORA_SAIDA"), 135, y, 20);
    celula(gh, QStringLiteral("FATURAMENTO"), QStringLiteral("DESCRICAO_FATURAMENTO"), 155, y, w - 155);
    y += 9;
    rotulo(gh, QStringLiteral("CÁLCULO DO IMPOSTO"), 0, y, 80, 6.5, true);
    y += 3.5;
    // Five equal columns. The second row keeps the outer two and shares the middle three among
    // four cells: 0.7 + 0.7 + 0.8 + 0.8 = 3 columns, so the totals still line up at 4 * c5.
    const double c5 = w / 5;
    celula(gh, QStringLiteral("BASE DE CÁLCULO DO ICMS"), QStringLiteral("VBC"), 0, y, c5, HAlign::Right, kValor);
    celula(gh, QStringLiteral("VALOR DO ICMS"), QStringLiteral("VICMS"), c5, y, c5, HAlign::Right, kValor);
    celula(gh, QStringLiteral("BASE DE CÁLCULO ICMS ST"), QStringLiteral("VBCST"), 2 * c5, y, c5, HAlign::Right, kValor);
    celula(gh, QStringLiteral("VALOR DO ICMS ST"), QStringLiteral("VST"), 3 * c5, y, c5, HAlign::Right, kValor);
    celula(gh, QStringLiteral("VALOR TOTAL DOS PRODUTOS"), QStringLiteral("VPROD"), 4 * c5, y, c5, HAlign::Right, kValor);
    y += 8;
    celula(gh, QStringLiteral("VALOR DO FRETE"), QStringLiteral("VFRETE"), 0, y, c5, HAlign::Right, kValor);
    celula(gh, QStringLiteral("VALOR DO SEGURO"), QStringLiteral("VSEG"), c5, y, c5 * 0.7, HAlign::Right, kValor);
    celula(gh, QStringLiteral("DESCONTO"), QStringLiteral("VDESC"), c5 * 1.7, y, c5 * 0.7, HAlign::Right, kValor);
    celula(gh, QStringLiteral("OUTRAS DESPESAS"), QStringLiteral("VOUTRO"), c5 * 2.4, y, c5 * 0.8, HAlign::Right, kValor);
    celula(gh, QStringLiteral("VALOR DO IPI"), QStringLiteral("VIPI"), c5 * 3.2, y, c5 * 0.8, HAlign::Right, kValor);
    celula(gh, QStringLiteral("VALOR TOTAL DA NOTA"), QStringLiteral("VNF"), 4 * c5, y, c5, HAlign::Right, kValor);
    y += 9;
    rotulo(gh, QStringLiteral("TRANSPORTADOR / VOLUMES TRANSPORTADOS"), 0, y, 100, 6.5, true);
    y += 3.5;
    celula(gh, QStringLiteral("RAZÃO SOCIAL"), QStringLiteral("TRANSP_XNOME"), 0, y, 80);
    // Drawn by hand instead of with celula because it needs a second small line explaining the
    // codes. The value is the recoded 1 or 2 from the notes query, blank for other freight codes.
    caixa(gh, 80, y, 30, 8);
    rotulo(gh, QStringLiteral("FRETE POR CONTA"), 80.8, y + 0.3, 28);
    rotulo(gh, QStringLiteral("1-Emitente / 2-Destinatario"), 80.8, y + 2.5, 28, 4.5);
    campo(gh, QStringLiteral("dbModalidadeFrete"), QStringLiteral("MODALIDADE_FRETES"), 80.8, y + 4.2, 28, HAlign::Center);
    celula(gh, QStringLiteral("PLACA DO VEÍCULO"), QStringLiteral("PLACA"), 110, y, 25);
    celula(gh, QStringLiteral("UF"), QStringLiteral("UF_PLACA"), 135, y, 10);
    celula(gh, QStringLiteral("CNPJ / CPF"), QStringLiteral("CNPJ_TRANSPORTADORA"), 145, y, w - 145);
    y += 8;
    celula(gh, QStringLiteral("ENDEREÇO"), QStringLiteral("TRANSP_XENDER"), 0, y, 80);
    celula(gh, QStringLiteral("MUNICÍPIO"), QStringLiteral("TRANSP_XMUN"), 80, y, 55);
    celula(gh, QStringLiteral("UF"), QStringLiteral("TRANSP_UF"), 135, y, 10);
    celula(gh, QStringLiteral("INSCRIÇÃO ESTADUAL"), QStringLiteral("TRANSP_IE"), 145, y, w - 145);
    y += 8;
    const double c6 = w / 6;
    celula(gh, QStringLiteral("QUANTIDADE"), QStringLiteral("QVOL"), 0, y, c6, HAlign::Right);
    celula(gh, QStringLiteral("ESPÉCIE"), QStringLiteral("ESP"), c6, y, c6);
    celula(gh, QStringLiteral("MARCA"), QStringLiteral("MARCA"), 2 * c6, y, c6);
    celula(gh, QStringLiteral("NUMERAÇÃO"), QStringLiteral("NVOL"), 3 * c6, y, c6);
    celula(gh, QStringLiteral("PESO BRUTO"), QStringLiteral("PESOB"), 4 * c6, y, c6, HAlign::Right, QStringLiteral("#,##0.000"));
    celula(gh, QStringLiteral("PESO LÍQUIDO"), QStringLiteral("PESOL"), 5 * c6, y, c6, HAlign::Right, QStringLiteral("#,##0.000"));
    y += 9;
    // Instalments are drawn inside the group header from their own dataset, starting at y = 77.5.
    // The two steps after it reserve 9.5 units for them.
    bandas::faturas(gh, y, w, dados.faturas, kValor);
    y += 3.5;
    y += 6;
    // With the present rows this comes to 87, so the header ends right below the instalments.
    gh.height = y;

    // Detail: the note's items.
    Band& det = r->body.addBand(BandKind::Detail, QStringLiteral("ppDetailBand2"), 12);
    // Column widths add up to 194; widening one means taking the same amount from another to keep
    // the total. V. UNIT. reads the converted VALOR_UNITARIO, not the text column VUNCOM.
    itens(det, w, QStringLiteral("DADOS DO PRODUTO / SERVIÇO"), dados.itens,
                         {
                          {"CÓDIGO", "CPROD", 14, HAlign::Left, ""},          {"DESCRIÇÃO DO PRODUTO", "XPROD", 44, HAlign::Left, ""},
                          {"NCM", "NCM", 13, HAlign::Left, ""},                {"CST", "CST", 7, HAlign::Left, ""},
                          {"CFOP", "CFOP", 8, HAlign::Left, ""},               {"UNID.", "UCOM", 8, HAlign::Left, ""},
                          {"QUANT.", "QCOM", 14, HAlign::Right, "#,##0.000"},  {"V. UNIT.", "VALOR_UNITARIO", 14, HAlign::Right, "#,##0.0000"},
                          {"V. TOTAL", "VPROD", 15, HAlign::Right, "#,##0.00"}, {"BC ICMS", "VBC", 15, HAlign::Right, "#,##0.00"},
                          {"V. ICMS", "VICMS", 12, HAlign::Right, "#,##0.00"}, {"V. IPI", "VIPI", 12, HAlign::Right, "#,##0.00"},
                          {"ALÍQ. ICMS", "PICMS", 9, HAlign::Right, "#,##0.00"}, {"ALÍQ. IPI", "PIPI", 9, HAlign::Right, "#,##0.00"},
                         },
                         4.5, 6);

    // Group footer: additional data.
    Band& gf = g.footer();
    gf.name = QStringLiteral("ppGroupFooterBand2");
    // Covers the two frames, which end at 4.5 + 28 = 32.5.
    gf.height = 34;
    rotulo(gf, QStringLiteral("DADOS ADICIONAIS"), 0, 1, 80, 6.5, true);
    caixa(gf, 0, 4.5, w * 0.65, 28);
    rotulo(gf, QStringLiteral("INFORMAÇÕES COMPLEMENTARES"), 0.8, 5, 80);
    // Inset by 0.8 on each side, hence the width minus 1.6. The text area ends at 31.5, inside the
    // frame.
    auto& memo = gf.add<report::Memo>(QStringLiteral("ppMemoInfCpl"), QRectF(0.8, 8.5, w * 0.65 - 1.6, 23));
    memo.field = QStringLiteral("INFCPL");
    memo.font = fonte(6.5);
    // The memo keeps its fixed height, because the frame around it and the footer are fixed as
    // well.
    memo.stretch = false;
    caixa(gf, w * 0.65, 4.5, w * 0.35, 28);
    rotulo(gf, QStringLiteral("RESERVADO AO FISCO"), w * 0.65 + 0.8, 5, 60);
    // Same inset in the right-hand box; the two boxes split the width 65/35, so change both shares
    // together.
    auto& fisco = gf.add<report::Memo>(QStringLiteral("ppMemoFisco"), QRectF(w * 0.65 + 0.8, 8.5, w * 0.35 - 1.6, 23));
    fisco.field = QStringLiteral("INFADFISCO");
    fisco.font = fonte(6.5);
    fisco.stretch = false;
    return r;
}

} // namespace talvo::edoc
