// The print context of the invoiced-notes window: the queries, update blocks and
// text-mode components the outgoing-invoice and trade-bill routines read, and the
// window's fields by name for the routines of other libraries.

#include "invoicing/U_Nota_Faturada.h"

#include "edoc/DuplicataConsultas.h"

#include "frame/Extenso.h"
#include "frame/U_DataModule_Library.h"
#include "platform/db/Query.h"
#include "platform/textprint/TRDprint.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Guard.h"

#include <QHash>

namespace talvo::invoicing {

namespace {

// Builds one named query on the main database. query() finds the object later by objectName among
// the window's direct children, so renaming one here breaks whoever asks for it by the old name.
// The parent owns the object, which is why the calls below drop the returned pointer. Nothing is
// opened here.
db::Query* consulta(QObject* dono, const QString& nome, const QStringList& linhas)
{
    auto* q = new db::Query(dono);
    q->setObjectName(nome);
    q->SetDatabase(&frame::Data_Base());
    q->SQL().setLines(linhas);
    return q;
}

// Builds one text-mode page, measured in lines and columns. Line count and spacing together give
// the paper length: 72 lines at six to the inch make 12 inches, 64 at eight make 8. Columns work
// the same way with the pitch, so 170 at 20 to the inch take 8.5 inches. Change a count together
// with its spacing, or the page no longer fits the form.
textprint::TRDprint* componente(QObject* dono, const char* nome, int linhas, int colunas, textprint::TFonteTamanho passo,
                                textprint::TLPP lpp)
{
    auto* rd = new textprint::TRDprint(dono);
    rd->setObjectName(QString::fromLatin1(nome));
    rd->TamanhoQteLinhas = linhas;
    rd->TamanhoQteColunas = colunas;
    rd->FonteTamanhoPadrao = passo;
    rd->TamanhoQteLPP = lpp;
    // From here on the settings are the same for all seven components, so a change reaches each of
    // them. What differs per form comes in as a parameter.
    rd->OpcoesPreview.Preview = false;
    rd->UsaGerenciadorImpr = true;
    rd->PortaComunicacao = QStringLiteral("LPT1");
    rd->Acentuacao = textprint::Transliterate;
    rd->fontFamily = QStringLiteral("Courier New");
    rd->showProgress = true;
    rd->copies = 1;
    rd->marginsMm.setTop(10);
    return rd;
}

// The titles related to a note: through the note itself or through its order with no note.
const QString kRelacaoTitulo = QStringLiteral(
    "   AND R.SEQUENCIAL_PEDIDO = N.SEQUENCIAL_PEDIDO"
    "   AND NVL(R.SEQUENCIAL_NOTA_SAIDA, N.SEQUENCIAL_NOTA_SAIDA) = N.SEQUENCIAL_NOTA_SAIDA");

// The ICMS group row of an item's product (alias P) for the note's (N) category and the
// region of its customer's (C) state.
QString grupoIcms(const QString& coluna)
{
    // A scalar subquery, so it may match at most one row: Oracle raises an error if a group,
    // category and region have two. With no match it is NULL, and the callers that need a rate
    // wrap it in NVL(..., 0). The outer query must have the aliases P, N and C in scope.
    return QStringLiteral("(SELECT IG.%1 FROM TALVO_VEN.ITEM_GRUPO_ICMS IG, TALVO_MAT.ESTADO E"
                          " WHERE IG.SEQUENCIAL_GRUPO_ICMS = P.SEQUENCIAL_GRUPO_ICMS"
                          " AND IG.SEQUENCIAL_CATEGORIA_PEDIDO = N.SEQUENCIAL_CATEGORIA_PEDIDO"
                          " AND E.UF = C.UF AND IG.DESTINO = E.CODIGO_REGIAO_UF)")
        .arg(coluna);
}

// The distinct ICMS group observations of a note's items; `cliente` is the alias whose
// state gives the region (N the note, PE its order).
QString observacoesGrupo(const QString& texto, const QString& cliente, const QString& parametro)
{
    // DISTINCT works on the finished expression: two observations that agree in the part kept by a
    // SUBSTR come out as one row. With PE as the alias, a note without an order yields nothing,
    // because the outer join leaves PE.CODIGO_CLIENTE null. One arg call replaces the three
    // markers in a single pass, so nothing inside the inserted texts is taken for a marker.
    return QStringLiteral("SELECT DISTINCT %1 OBSERVACAO"
                          " FROM TALVO_VEN.ITEM_SAIDA_PRODUTO I, TALVO_VEN.PRODUTO P, TALVO_MAT.NOTA_SAIDA N,"
                          " TALVO_VEN.PEDIDO PE, TALVO_FIN.CLIENTE C, TALVO_MAT.ESTADO E, TALVO_VEN.ITEM_GRUPO_ICMS IG"
                          " WHERE I.SEQUENCIAL_NOTA_SAIDA = N.SEQUENCIAL_NOTA_SAIDA AND I.SEQUENCIAL_PRODUTO = P.SEQUENCIAL_PRODUTO"
                          " AND N.SEQUENCIAL_PEDIDO = PE.SEQUENCIAL_PEDIDO (+) AND C.CODIGO_CLIENTE = %2.CODIGO_CLIENTE"
                          " AND E.UF = C.UF AND IG.DESTINO = E.CODIGO_REGIAO_UF"
                          " AND IG.SEQUENCIAL_GRUPO_ICMS = P.SEQUENCIAL_GRUPO_ICMS"
                          " AND IG.SEQUENCIAL_CATEGORIA_PEDIDO = N.SEQUENCIAL_CATEGORIA_PEDIDO"
                          " AND IG.OBSERVACAO IS NOT NULL AND N.SEQUENCIAL_NOTA_SAIDA = :%3")
        .arg(texto, cliente, parametro);
}

// The item block query of the layouts: TIPO numbers the blocks (1 the items, 2 the
// note's discounts, 3 the load's seal, 4 to 6 the body observation in pieces of 130,
// 7 to 9 the delivery place, 10 to 13 the SUFRAMA and ICMS group texts). `primeira` is
// the first variant (the billing unit column), else the second (the nature of operation
// of the item's ICMS group); `obsGrupo` adds the group observations as block 12 of the second.
QStringList sqlBlocos(bool primeira, bool obsGrupo = true)
{
    // A block other than the items: empty product columns, zero amounts.
    const auto bloco = [primeira](int tipo, const QString& descricao, const QString& total, const QString& suframa,
                                  const QString& observacao) {
        // The blocks are joined by UNION ALL, so this list has to match the item select in number,
        // order and type of columns: 21 in all, with the description 6th, the total 12th, the
        // SUFRAMA discount 13th and the observation 19th. The first select names the columns for
        // the whole union, so no aliases are needed here. A column added to the items must be
        // added here and in block 12 of the second variant.
        return QStringLiteral("SELECT %1, NULL, NULL, NULL, NULL, %2, NULL, NULL, NULL, 0, 0, %3, %4, 0, 0, 0, NULL, NULL, %5,"
                              " NULL, NULL")
            .arg(tipo)
            .arg(descricao, total, suframa, observacao);
    };
    const QString nada = QStringLiteral("NULL"), zero = QStringLiteral("0");
    // TOTAL_ITEM depends on how the item is billed. Type 'U' multiplies the quantity: 10 units at
    // 5.00 with 10% off give 45.00. Otherwise an item with no unit of its own goes by weight, so
    // 12.5 at 8.00 gives 100.00, and one with a unit goes by quantity. DECODE treats two NULLs as
    // equal, which lets it test for the missing unit. The first variant reads tax status and ICMS
    // rate from the group row, the second from the values stored on the item.
    QStringList sql{
        QStringLiteral("SELECT 1 TIPO, I.SEQUENCIAL_PRODUTO, P.CODIGO_PRODUTO, PE.CODIGO_REPRESENTANTE,"),
        QStringLiteral("       DECODE(NVL(P.TIPO_FRETE, 'C'), 'C', 1, 'F', 2, 'S', 3, 1) TIPO_FRETE,"),
        primeira ? QStringLiteral("       SUBSTR(DECODE(C.UF, 'EX', P.DESCRICAO_EXPORTACAO, P.DESCRICAO_FATURAMENTO), 1, 50) DESCRICAO,")
                 : QStringLiteral("       SUBSTR(DECODE(C.UF, 'EX', NVL(P.DESCRICAO_EXPORTACAO, P.DESCRICAO_FATURAMENTO),"
                                  " P.DESCRICAO_FATURAMENTO), 1, 50) DESCRICAO,"),
        primeira ? QStringLiteral("       I.PESO PESO_LIQUIDO, ") + grupoIcms(QStringLiteral("CODIGO_SITUACAO_TRIBUTARIA"))
                       + QStringLiteral(" CODIGO_SITUACAO_TRIBUTARIA,")
                 : QStringLiteral("       I.PESO PESO_LIQUIDO, I.CODIGO_SITUACAO_TRIBUTARIA,"),
        primeira ? QStringLiteral("       NVL(I.CODIGO_UNIDADE_MEDIDA, NVL(P.CODIGO_UNIDADE_PESO, P.CODIGO_UNIDADE_MEDIDA)) CODIGO_UNIDADE_MEDIDA,")
                 : QStringLiteral("       NVL(I.CODIGO_UNIDADE_MEDIDA, P.CODIGO_UNIDADE_MEDIDA) CODIGO_UNIDADE_MEDIDA,"),
        QStringLiteral("       I.QUANTIDADE, I.VALOR_UNITARIO,"),
        QStringLiteral("       DECODE(I.TIPO_UNIDADE_MEDIDA, 'U', ROUND(I.QUANTIDADE * I.VALOR_UNITARIO * (1 - NVL(I.DESCONTO, 0) / 100), 2),"),
        QStringLiteral("              ROUND(DECODE(I.CODIGO_UNIDADE_MEDIDA, NULL, I.PESO, I.QUANTIDADE)"),
        QStringLiteral("                    * I.VALOR_UNITARIO * (1 - NVL(I.DESCONTO, 0) / 100), 2)) TOTAL_ITEM,"),
        primeira ? QStringLiteral("       0 DESCONTO_SUFRAMA, NVL(") + grupoIcms(QStringLiteral("ALIQUOTA"))
                       + QStringLiteral(", 0) ALIQUOTA_ICMS, NVL(I.ALIQUOTA_IPI, 0) ALIQUOTA_IPI,")
                 : QStringLiteral("       0 DESCONTO_SUFRAMA, NVL(I.ALIQUOTA_ICMS, 0) ALIQUOTA_ICMS, NVL(I.ALIQUOTA_IPI, 0) ALIQUOTA_IPI,"),
        QStringLiteral("       NVL(I.VALOR_IPI, 0) VALOR_IPI, CF.CODIGO_CLASSIFICACAO, P.CLASSIFICACAO_FISCAL,"),
        QStringLiteral("       NULL OBSERVACAO_CORPO, I.TIPO_UNIDADE_MEDIDA,"),
        // The item's own unit: none when it is billed by weight.
        primeira ? QStringLiteral("       I.CODIGO_UNIDADE_MEDIDA CODIGO_UNIDADE_MEDIDA_FATURAM")
                 : QStringLiteral("       DECODE(%1, TRUNC(%1), TO_CHAR(%1, 'FM9999'), TO_CHAR(%1, 'FM9999.9')) CODIGO_NATUREZA_OPERACAO")
                       .arg(grupoIcms(QStringLiteral("CODIGO_NATUREZA_OPERACAO"))),
        QStringLiteral("  FROM TALVO_VEN.ITEM_SAIDA_PRODUTO I, TALVO_VEN.PRODUTO P, TALVO_MAT.NOTA_SAIDA N, TALVO_FIN.CLIENTE C,"),
        QStringLiteral("       TALVO_VEN.PEDIDO PE, TALVO_FIS.CLASSIFICACAO_FISCAL CF"),
        QStringLiteral(" WHERE I.SEQUENCIAL_PRODUTO = P.SEQUENCIAL_PRODUTO AND I.SEQUENCIAL_NOTA_SAIDA = N.SEQUENCIAL_NOTA_SAIDA"),
        QStringLiteral("   AND N.CODIGO_CLIENTE = C.CODIGO_CLIENTE AND N.SEQUENCIAL_PEDIDO = PE.SEQUENCIAL_PEDIDO (+)"),
        QStringLiteral("   AND P.ID_CLASSIFICACAO_FISCAL = CF.ID_CLASSIFICACAO_FISCAL (+)"),
        QStringLiteral("   AND N.SEQUENCIAL_NOTA_SAIDA = :SEQUENCIAL_NOTA_SAIDA"),
        QStringLiteral("UNION ALL"),
        bloco(2,
              QStringLiteral("DECODE(D.TIPO, 'PR', 'DESCONTO PROMOCIONAL.....:  ', 'CO', 'DESCONTO CONCEDIDO.......:  ', NULL)"
                             " || TRIM(TO_CHAR(D.PERCENTUAL, '990.00')) || '%'"),
              QStringLiteral("D.VALOR"), zero, nada),
        QStringLiteral("  FROM TALVO_MAT.NOTA_SAIDA_DESCONTO D"),
        QStringLiteral(" WHERE D.SEQUENCIAL_NOTA_SAIDA = :SEQUENCIAL_NOTA_SAIDA"),
        primeira ? QStringLiteral("   AND NVL(D.TIPO, ' ') NOT IN ('ES', 'SF', 'IC', 'SP', 'SC')")
                 : QStringLiteral("   AND NVL(D.TIPO, ' ') NOT IN ('ES', 'SF')"),
        QStringLiteral("UNION ALL"),
        bloco(3, QStringLiteral("'NUMERO DO LACRE..........:  ' || R.NUMERO_LACRE"), zero, zero, nada),
        QStringLiteral("  FROM TALVO_MAT.NOTA_SAIDA N, TALVO_VEN.ROMANEIO R"),
        QStringLiteral(" WHERE N.SEQUENCIAL_ROMANEIO = R.SEQUENCIAL_ROMANEIO AND R.NUMERO_LACRE IS NOT NULL AND R.NUMERO_LACRE <> '0'"),
        QStringLiteral("   AND N.SEQUENCIAL_NOTA_SAIDA = :SEQUENCIAL_NOTA_SAIDA"),
    };
    // Each piece is added only if the text reaches past its minimum, so no empty block appears. A
    // text of 200 characters gives block 4 with characters 1 to 130 and block 5 with 131 to 200;
    // one of exactly 130 gives block 4 alone. A null text has a null LENGTH and gives none.
    // Characters beyond 390 are not selected.
    const struct {
        int tipo, inicio, minimo;
    } pedacos[] = {{4, 1, 0}, {5, 131, 130}, {6, 261, 260}};
    for (const auto& b : pedacos)
        sql << QStringLiteral("UNION ALL")
            << bloco(b.tipo, nada, zero, zero, QStringLiteral("SUBSTR(N.OBSERVACOES_CORPO, %1, 130)").arg(b.inicio))
            << QStringLiteral("  FROM TALVO_MAT.NOTA_SAIDA N")
            << QStringLiteral(" WHERE N.SEQUENCIAL_NOTA_SAIDA = :SEQUENCIAL_NOTA_SAIDA AND LENGTH(N.OBSERVACOES_CORPO) > %1")
                   .arg(b.minimo);
    // The delivery place of the note's order.
    const QString local = QStringLiteral(
        "  FROM TALVO_MAT.NOTA_SAIDA N, TALVO_VEN.PEDIDO PE, TALVO_FIN.LOCAL_ENTREGA LE"
        " WHERE N.SEQUENCIAL_PEDIDO = PE.SEQUENCIAL_PEDIDO AND PE.SEQUENCIAL_LOCAL_ENTREGA = LE.SEQUENCIAL_LOCAL_ENTREGA"
        " AND N.SEQUENCIAL_NOTA_SAIDA = :SEQUENCIAL_NOTA_SAIDA");
    // Block 7: the company's sales settings carry the delivery-place observation.
    sql << QStringLiteral("UNION ALL")
        << bloco(7, nada, zero, zero, QStringLiteral("SUBSTR(PA.OBSERVACAO_LOCAL_ENTREGA, 1, 80)"))
        << QStringLiteral("  FROM TALVO_MAT.NOTA_SAIDA N, TALVO_VEN.PEDIDO PE, TALVO_FIN.LOCAL_ENTREGA LE, TALVO_VEN.PARAMETROS PA"
                          " WHERE N.SEQUENCIAL_PEDIDO = PE.SEQUENCIAL_PEDIDO"
                          " AND PE.SEQUENCIAL_LOCAL_ENTREGA = LE.SEQUENCIAL_LOCAL_ENTREGA"
                          " AND PA.CODIGO_EMPRESA = N.CODIGO_EMPRESA AND PA.OBSERVACAO_LOCAL_ENTREGA IS NOT NULL"
                          " AND N.SEQUENCIAL_NOTA_SAIDA = :SEQUENCIAL_NOTA_SAIDA")
        << QStringLiteral("UNION ALL")
        << bloco(8, nada, zero, zero,
                 QStringLiteral("SUBSTR('Local de Entrega: ' || LE.NOME || ' Endereco: ' || LE.ENDERECO || ' ' || LE.NUMERO, 1, 130)"))
        << local << QStringLiteral("UNION ALL")
        << bloco(9, nada, zero, zero,
                 QStringLiteral("SUBSTR('Bairro: ' || LE.BAIRRO || ' Cidade: ' || LE.CIDADE || ' Cep: ' || LE.CEP || ' UF: '"
                                " || LE.UF, 1, 130)"))
        << local;
    // SUFRAMA: a category that validates it, for a customer whose number is still valid.
    const QString suframa = QStringLiteral(
        " AND N.SEQUENCIAL_CATEGORIA_PEDIDO = CP.SEQUENCIAL_CATEGORIA_PEDIDO AND CP.VALIDA_SUFRAMA = 1"
        " AND N.CODIGO_CLIENTE = C.CODIGO_CLIENTE AND C.SUFRAMA IS NOT NULL AND C.DATA_VALIDADE_SUFRAMA >= N.DATA_EMISSAO");
    // Used by block 11 of the second variant, while both versions of block 10 add the same
    // conditions to their own FROM. A null validity date fails the comparison, so such a customer
    // gets no SUFRAMA text.
    const QString comSuframa = QStringLiteral(
        "  FROM TALVO_MAT.NOTA_SAIDA N, TALVO_VEN.CATEGORIA_PEDIDO CP, TALVO_FIN.CLIENTE C"
        " WHERE N.SEQUENCIAL_NOTA_SAIDA = :SEQUENCIAL_NOTA_SAIDA")
        + suframa;
    // Supplies the alias D that the block's value and text expressions read. These blocks depend
    // only on the discount kind; the SUFRAMA conditions on category and customer are not applied
    // to them.
    const auto desconto = [](const QString& tipo) {
        return QStringLiteral("  FROM TALVO_MAT.NOTA_SAIDA_DESCONTO D WHERE D.SEQUENCIAL_NOTA_SAIDA = :SEQUENCIAL_NOTA_SAIDA"
                              " AND D.TIPO = '%1'")
            .arg(tipo);
    };
    // Two decimals without padding, then the point turned into a comma, whatever the session's
    // number settings are: 7.5 becomes 7,50.
    const QString percentual = QStringLiteral("REPLACE(TO_CHAR(D.PERCENTUAL, 'FM990.00'), '.', ',')");
    // The same TIPO means different things in the two variants: 11 is the IC discount in the first
    // and the customer's SUFRAMA number in the second, 12 is the SP discount or the group
    // observations, and 13 exists only in the first. Block 2 leaves out the kinds that have a
    // block of their own here, so they do not appear twice; a kind given its own block must be
    // added to that NOT IN list as well.
    if (primeira) {
        sql << QStringLiteral("UNION ALL")
            << bloco(10, nada, zero, QStringLiteral("D.VALOR"), QStringLiteral("'Desconto Referente ICMS Suframa'"))
            << QStringLiteral("  FROM TALVO_MAT.NOTA_SAIDA_DESCONTO D, TALVO_MAT.NOTA_SAIDA N, TALVO_VEN.CATEGORIA_PEDIDO CP,"
                              " TALVO_FIN.CLIENTE C WHERE D.SEQUENCIAL_NOTA_SAIDA = N.SEQUENCIAL_NOTA_SAIDA AND D.TIPO = 'SF'"
                              " AND N.SEQUENCIAL_NOTA_SAIDA = :SEQUENCIAL_NOTA_SAIDA")
                   + suframa
            << QStringLiteral("UNION ALL") << bloco(11, nada, zero, QStringLiteral("D.VALOR"), QStringLiteral("'ICMS DISPENSADO'"))
            << desconto(QStringLiteral("IC")) << QStringLiteral("UNION ALL")
            << bloco(12, nada, zero, QStringLiteral("D.VALOR"),
                     QStringLiteral("'Desconto Referente PIS Suframa: ' || %1 || '%'").arg(percentual))
            << desconto(QStringLiteral("SP")) << QStringLiteral("UNION ALL")
            << bloco(13, nada, zero, QStringLiteral("D.VALOR"),
                     QStringLiteral("'Desconto Referente Cofins Suframa: ' || %1 || '%'").arg(percentual))
            << desconto(QStringLiteral("SC"));
    } else {
        // The rate of the note's items' ICMS group (the highest when they differ).
        const QString aliquota = QStringLiteral(
            "(SELECT MAX(IG.ALIQUOTA) FROM TALVO_VEN.ITEM_SAIDA_PRODUTO I, TALVO_VEN.PRODUTO P, TALVO_MAT.ESTADO E,"
            " TALVO_VEN.ITEM_GRUPO_ICMS IG WHERE I.SEQUENCIAL_NOTA_SAIDA = N.SEQUENCIAL_NOTA_SAIDA"
            " AND I.SEQUENCIAL_PRODUTO = P.SEQUENCIAL_PRODUTO AND IG.SEQUENCIAL_GRUPO_ICMS = P.SEQUENCIAL_GRUPO_ICMS"
            " AND IG.SEQUENCIAL_CATEGORIA_PEDIDO = N.SEQUENCIAL_CATEGORIA_PEDIDO AND E.UF = C.UF"
            " AND IG.DESTINO = E.CODIGO_REGIAO_UF)");
        // Block 10 needs N and C in its FROM for more than the SUFRAMA conditions: the rate
        // subquery inside the text is correlated to both. MAX also guarantees a single value, as a
        // subquery in a select list must have.
        sql << QStringLiteral("UNION ALL")
            << bloco(10, nada, zero, QStringLiteral("D.VALOR"),
                     QStringLiteral("'Desconto de ' || %1 || '% (Art. 84 do anexo I do RICMS)'").arg(aliquota))
            << QStringLiteral("  FROM TALVO_MAT.NOTA_SAIDA_DESCONTO D, TALVO_MAT.NOTA_SAIDA N, TALVO_VEN.CATEGORIA_PEDIDO CP,"
                              " TALVO_FIN.CLIENTE C WHERE D.SEQUENCIAL_NOTA_SAIDA = N.SEQUENCIAL_NOTA_SAIDA AND D.TIPO = 'SF'"
                              " AND N.SEQUENCIAL_NOTA_SAIDA = :SEQUENCIAL_NOTA_SAIDA")
                   + suframa
            << QStringLiteral("UNION ALL") << bloco(11, nada, zero, zero, QStringLiteral("'Cod. Suframa: ' || C.SUFRAMA"))
            << comSuframa;
        // DISTINCT is applied inside the view G, before the fixed columns are added, so five items
        // of the same ICMS group give one row. The text is cut at 450 characters, with carriage
        // returns removed and line feeds kept.
        if (obsGrupo)
            sql << QStringLiteral("UNION ALL")
                << QStringLiteral("SELECT 12, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 0, 0, 0, 0, 0, 0, 0, NULL, NULL,"
                                  " G.OBSERVACAO, NULL, NULL FROM (")
                       + observacoesGrupo(QStringLiteral("SUBSTR(REPLACE(IG.OBSERVACAO, CHR(13), ''), 1, 450)"),
                                          QStringLiteral("N"), QStringLiteral("SEQUENCIAL_NOTA_SAIDA"))
                       + QStringLiteral(") G");
    }
    // The lines end without an ORDER BY: each caller wraps them in a subquery with the alias B and
    // sorts outside. All blocks filter by the same :SEQUENCIAL_NOTA_SAIDA, so a caller has one
    // value to set.
    return sql;
}

} // namespace

// Creates the objects that query(), printer() and printDialog() hand out by name, so it has to run
// before the first of those lookups. It must run once per window: a second run would add children
// with the same names, and findChild returns just one of them.
void TF_Nota_Faturada::criaContextoImpressao()
{
    RDprint = componente(this, "RDprint", 72, 170, textprint::S20cpp, textprint::Seis);
    // RDprint alone gets a cancel handler here, which calls ui::Abort; the other six are left with
    // none.
    RDprint->OnCancel = [](QObject*) { ui::Abort(); };
    RDprint1 = componente(this, "RDprint1", 64, 80, textprint::S17cpp, textprint::Oito);
    RDprint2 = componente(this, "RDprint2", 66, 80, textprint::S12cpp, textprint::Seis);
    RDprint3 = componente(this, "RDprint3", 66, 80, textprint::S12cpp, textprint::Seis);
    RDprint4 = componente(this, "RDprint4", 66, 80, textprint::S10cpp, textprint::Seis);
    // The shortest form of the set: 36 lines at six to the inch are 6 inches, against 11 for the
    // 66-line forms.
    RDPrintDup = componente(this, "RDPrintDup", 36, 80, textprint::S10cpp, textprint::Seis);
    RDReceituario = componente(this, "RDReceituario", 66, 80, textprint::S12cpp, textprint::Seis);
    // Held by a smart pointer, not as a child of the window. setField works through it when the
    // name extenso is set, so it has to exist before that.
    Extenso1 = std::make_unique<frame::TExtenso>();
    PrintDialog1 = new ui::PrintDialog(this);
    PrintDialog1->setObjectName(QStringLiteral("PrintDialog1"));

    // The weight comes from the item's batches and falls back to the item's own when there are
    // none, since SUM over no rows is NULL: batches of 10.2 and 9.9 give 20.1, no batches give
    // I.PESO. The (+) keeps products that have no fiscal classification.
    consulta(this, QStringLiteral("Q_Item_Nota"), {
        QStringLiteral("SELECT /*PRG#4492*/ P.CODIGO_PRODUTO,"),
        QStringLiteral("       DECODE(NVL(P.TIPO_FRETE, 'C'), 'C', 1, 'F', 2, 'S', 3, 1) TIPO_FRETE,"),
        QStringLiteral("       SUBSTR(DECODE(C.UF, 'EX', P.DESCRICAO_EXPORTACAO, P.DESCRICAO_FATURAMENTO), 1, 50) DESCRICAO,"),
        QStringLiteral("       NVL((SELECT SUM(L.PESO) FROM TALVO_VEN.ITEM_PEDIDO_LOTE L"),
        QStringLiteral("             WHERE L.ID_ITEM_SAIDA_PRODUTO = I.ID_ITEM_SAIDA_PRODUTO), I.PESO) PESO_LIQUIDO,"),
        QStringLiteral("       I.CODIGO_SITUACAO_TRIBUTARIA, I.CODIGO_UNIDADE_MEDIDA, I.QUANTIDADE, I.VALOR_UNITARIO,"),
        QStringLiteral("       I.PESO * I.VALOR_UNITARIO TOTAL_ITEM, NVL(") + grupoIcms(QStringLiteral("ALIQUOTA"))
            + QStringLiteral(", 0) ALIQUOTA_ICMS, I.VALOR_IPI,"),
        QStringLiteral("       NVL(I.ALIQUOTA_IPI, 0) ALIQUOTA_IPI, P.CLASSIFICACAO_FISCAL NBM,"),
        QStringLiteral("       CF.CODIGO_CLASSIFICACAO, P.CLASSIFICACAO_FISCAL"),
        QStringLiteral("  FROM TALVO_VEN.ITEM_SAIDA_PRODUTO I, TALVO_VEN.PRODUTO P, TALVO_MAT.NOTA_SAIDA N, TALVO_FIN.CLIENTE C,"),
        QStringLiteral("       TALVO_FIS.CLASSIFICACAO_FISCAL CF"),
        QStringLiteral(" WHERE I.SEQUENCIAL_PRODUTO = P.SEQUENCIAL_PRODUTO"),
        QStringLiteral("   AND I.SEQUENCIAL_NOTA_SAIDA = N.SEQUENCIAL_NOTA_SAIDA"),
        QStringLiteral("   AND N.CODIGO_CLIENTE = C.CODIGO_CLIENTE"),
        QStringLiteral("   AND P.ID_CLASSIFICACAO_FISCAL = CF.ID_CLASSIFICACAO_FISCAL (+)"),
        QStringLiteral("   AND I.SEQUENCIAL_NOTA_SAIDA = :SEQUENCIAL_NOTA_SAIDA"),
        QStringLiteral(" ORDER BY P.CODIGO_PRODUTO"),
    });
    // First variant of the blocks. The two window functions run over the whole union, text blocks
    // included, and repeat their result on each row. Sorting by product code first still brings
    // the items to the top, because Oracle puts nulls last in ascending order and the other blocks
    // have no code; TIPO then orders those.
    consulta(this, QStringLiteral("Q_Item_Nota_Frig"),
             QStringList{QStringLiteral("SELECT /*PRG#4492*/ B.*, COUNT(*) OVER () QUANTIDADE_REGISTROS,"),
                         QStringLiteral("       SUM(B.TOTAL_ITEM) OVER () TOTAL_PRODUTOS FROM (")}
                 + sqlBlocos(true) + QStringList{QStringLiteral(") B ORDER BY B.CODIGO_PRODUTO, B.TIPO")});
    // Second variant, sorted by TIPO first, so the block numbers fix the order and the product
    // code orders only the items in block 1.
    consulta(this, QStringLiteral("Q_Item_Nota_Geral"),
             QStringList{QStringLiteral("SELECT /*PRG#4492*/ B.* FROM (")} + sqlBlocos(false)
                 + QStringList{QStringLiteral(") B ORDER BY B.TIPO, B.CODIGO_PRODUTO")});
    // Same as Q_Item_Nota_Geral except that the second argument leaves out block 12, so no ICMS
    // group observations come from this query.
    consulta(this, QStringLiteral("Q_Item_Nota_Ferraldo"),
             QStringList{QStringLiteral("SELECT /*PRG#4492*/ B.* FROM (")} + sqlBlocos(false, false)
                 + QStringList{QStringLiteral(") B ORDER BY B.TIPO, B.CODIGO_PRODUTO")});
    // Items by their batches' weight, then the discounts and the ICMS group observations
    // (a group under the decree regime only for a customer under it), these last after the items.
    const QString netoZoltara = QStringLiteral("I.VALOR_UNITARIO * (1 - NVL(I.DESCONTO, 0) / 100)");
    // A product without batches gives NULL here, which the select below turns into 0 for both
    // weight and total. With a price of 10.00, 5% off and 20.3 of batch weight, the net price is
    // 9.50 and the line total 192.85.
    const QString pesoLotes = QStringLiteral(
        "(SELECT SUM(L.PESO) FROM TALVO_VEN.ITEM_PEDIDO_LOTE L, TALVO_VEN.ITEM_SAIDA_PRODUTO X"
        " WHERE L.ID_ITEM_SAIDA_PRODUTO = X.ID_ITEM_SAIDA_PRODUTO AND X.SEQUENCIAL_NOTA_SAIDA = I.SEQUENCIAL_NOTA_SAIDA"
        " AND X.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO)");
    // The meaning of some columns shifts by row: on a discount row VALOR_UNITARIO holds the
    // percentage, VALOR_TOTAL_PRODUTO the amount and NOME_PRODUTO the label. The run of nines is a
    // sort key large enough to bring these rows after the items. An item shows its group code in
    // brackets only if its group row has an observation, and the observation rows begin with the
    // same code, so the two can be matched on paper. The parameter is :SEQ_NOTA, unlike in the
    // queries above.
    consulta(this, QStringLiteral("Q_Item_Nota_Zoltara"), {
        QStringLiteral("SELECT /*PRG#4492*/ Z.* FROM ("),
        QStringLiteral("SELECT I.SEQUENCIAL_ITEM_PEDIDO, P.CODIGO_PRODUTO,"),
        QStringLiteral("       DECODE(") + grupoIcms(QStringLiteral("OBSERVACAO"))
            + QStringLiteral(", NULL, NULL, '(' || GI.CODIGO_GRUPO_ICMS || ')') CODIGO_GRUPO,"),
        QStringLiteral("       P.DESCRICAO_FATURAMENTO NOME_PRODUTO, P.CLASSIFICACAO_FISCAL,"),
        QStringLiteral("       NVL(I.CODIGO_UNIDADE_MEDIDA, P.CODIGO_UNIDADE_MEDIDA) CODIGO_UNIDADE_MEDIDA, P.SEQUENCIAL_GRUPO_ICMS,"),
        QStringLiteral("       NVL(I.ALIQUOTA_ICMS, 0) ALIQUOTA_ICMS, NVL(I.ALIQUOTA_IPI, 0) ALIQUOTA_IPI, NVL(I.VALOR_IPI, 0) VALOR_IPI,"),
        QStringLiteral("       %1 VALOR_UNITARIO, NVL(%2, 0) PESO_LIQUIDO,").arg(netoZoltara, pesoLotes),
        QStringLiteral("       ROUND(NVL(%2, 0) * %1, 2) VALOR_TOTAL_PRODUTO, NULL OBSERVACAO,").arg(netoZoltara, pesoLotes),
        QStringLiteral("       I.ID_ITEM_SAIDA_PRODUTO, I.QUANTIDADE, I.CODIGO_SITUACAO_TRIBUTARIA"),
        QStringLiteral("  FROM TALVO_VEN.ITEM_SAIDA_PRODUTO I, TALVO_VEN.PRODUTO P, TALVO_MAT.NOTA_SAIDA N, TALVO_FIN.CLIENTE C,"),
        QStringLiteral("       TALVO_VEN.GRUPO_ICMS GI"),
        QStringLiteral(" WHERE I.SEQUENCIAL_PRODUTO = P.SEQUENCIAL_PRODUTO AND I.SEQUENCIAL_NOTA_SAIDA = N.SEQUENCIAL_NOTA_SAIDA"),
        QStringLiteral("   AND N.CODIGO_CLIENTE = C.CODIGO_CLIENTE AND P.SEQUENCIAL_GRUPO_ICMS = GI.SEQUENCIAL_GRUPO_ICMS (+)"),
        QStringLiteral("   AND N.SEQUENCIAL_NOTA_SAIDA = :SEQ_NOTA"),
        QStringLiteral("UNION ALL"),
        QStringLiteral("SELECT 9999999999999999999, NULL, NULL,"),
        QStringLiteral("       DECODE(D.TIPO, 'PR', 'DESCONTO PROMOCIONAL', 'ES', 'DESCONTO ESPECIAL', 'CO', 'DESCONTO CONCEDIDO',"),
        QStringLiteral("              'TR', 'DESCONTO PROMOCIONAL **', NULL),"),
        QStringLiteral("       NULL, NULL, NULL, 0, 0, 0, D.PERCENTUAL, 0, D.VALOR, NULL, 0, 0, NULL"),
        QStringLiteral("  FROM TALVO_MAT.NOTA_SAIDA_DESCONTO D WHERE D.SEQUENCIAL_NOTA_SAIDA = :SEQ_NOTA"),
        QStringLiteral("UNION ALL"),
        QStringLiteral("SELECT 9999999999999999999, NULL, NULL, NULL, NULL, NULL, NULL, 0, 0, 0, 0, 0, 0, G.OBSERVACAO, 0, 0, NULL"),
        QStringLiteral("  FROM ("),
        QStringLiteral("SELECT DISTINCT '(' || GI.CODIGO_GRUPO_ICMS || ') ' || IG.OBSERVACAO OBSERVACAO"),
        QStringLiteral("  FROM TALVO_VEN.ITEM_SAIDA_PRODUTO I, TALVO_VEN.PRODUTO P, TALVO_MAT.NOTA_SAIDA N, TALVO_FIN.CLIENTE C,"),
        QStringLiteral("       TALVO_MAT.ESTADO E, TALVO_VEN.ITEM_GRUPO_ICMS IG, TALVO_VEN.GRUPO_ICMS GI"),
        QStringLiteral(" WHERE I.SEQUENCIAL_NOTA_SAIDA = N.SEQUENCIAL_NOTA_SAIDA AND I.SEQUENCIAL_PRODUTO = P.SEQUENCIAL_PRODUTO"),
        QStringLiteral("   AND C.CODIGO_CLIENTE = N.CODIGO_CLIENTE AND E.UF = C.UF AND IG.DESTINO = E.CODIGO_REGIAO_UF"),
        QStringLiteral("   AND IG.SEQUENCIAL_GRUPO_ICMS = P.SEQUENCIAL_GRUPO_ICMS AND GI.SEQUENCIAL_GRUPO_ICMS = IG.SEQUENCIAL_GRUPO_ICMS"),
        QStringLiteral("   AND IG.SEQUENCIAL_CATEGORIA_PEDIDO = N.SEQUENCIAL_CATEGORIA_PEDIDO AND IG.OBSERVACAO IS NOT NULL"),
        QStringLiteral("   AND (NVL(GI.REGIME_RICMS_DECRETO_49113, 0) = 0 OR NVL(C.REGIME_RICMS_DECRETO_49113, 0) = 1)"),
        QStringLiteral("   AND N.SEQUENCIAL_NOTA_SAIDA = :SEQ_NOTA) G"),
        QStringLiteral(") Z ORDER BY Z.SEQUENCIAL_ITEM_PEDIDO"),
    });
    // Order lines: the items (base product's group row for the rural property's state when
    // the note has one, else the customer's), the discounts, the group observations, the
    // note's observation and the retained ICMS per product; the substitution value on top.
    {
        // One entry per column of the union: its name, the expression for item rows and the value
        // for the other parts. Since each part is generated from the same list, the five selects
        // keep the same columns in the same order, and a new column is added in one place.
        struct Coluna {
            QString nome, item, outros;
        };
        // ig.arg with REDUCAO gives NVL(IG.REDUCAO, 0). The group row is reached by a left join,
        // so without NVL an item with no matching group would have null rates and a null
        // substitution value.
        const QString ig = QStringLiteral("NVL(IG.%1, 0)");
        // Two products feed an item row: P is the one sold, giving code, name, packing and
        // weights; B is its base product, giving the fiscal classification, the ICMS group and the
        // PIS/COFINS flag. In the other parts amounts and rates are 0, not NULL, so they can be
        // computed with on any row. VALOR_TOTAL_PRODUTO is rounded per line: 3 at 19.90 with 10%
        // off give 53.73.
        const QList<Coluna> colunas{
            {QStringLiteral("ID_ITEM_SAIDA_PRODUTO"), QStringLiteral("I.ID_ITEM_SAIDA_PRODUTO"), QStringLiteral("0")},
            {QStringLiteral("SEQUENCIAL_PRODUTO"), QStringLiteral("I.SEQUENCIAL_PRODUTO"), QStringLiteral("NULL")},
            {QStringLiteral("QUANTIDADE"), QStringLiteral("I.QUANTIDADE"), QStringLiteral("0")},
            {QStringLiteral("VALOR_UNITARIO"), QStringLiteral("I.VALOR_UNITARIO"), QStringLiteral("0")},
            {QStringLiteral("DESCONTO"), QStringLiteral("NVL(I.DESCONTO, 0)"), QStringLiteral("0")},
            {QStringLiteral("CODIGO_PRODUTO"), QStringLiteral("P.CODIGO_PRODUTO"), QStringLiteral("NULL")},
            {QStringLiteral("NOME_PRODUTO"), QStringLiteral("P.DESCRICAO_FATURAMENTO"), QStringLiteral("NULL")},
            {QStringLiteral("DESCRICAO_EXPORTACAO"), QStringLiteral("P.DESCRICAO_EXPORTACAO"), QStringLiteral("NULL")},
            {QStringLiteral("ID_CLASSIFICACAO_FISCAL"), QStringLiteral("B.ID_CLASSIFICACAO_FISCAL"), QStringLiteral("NULL")},
            {QStringLiteral("CLASSIFICACAO_FISCAL"), QStringLiteral("B.CLASSIFICACAO_FISCAL"), QStringLiteral("NULL")},
            {QStringLiteral("SEQUENCIAL_GRUPO_ICMS"), QStringLiteral("B.SEQUENCIAL_GRUPO_ICMS"), QStringLiteral("NULL")},
            {QStringLiteral("CODIGO_UNIDADE_MEDIDA"), QStringLiteral("NVL(I.CODIGO_UNIDADE_MEDIDA, P.CODIGO_UNIDADE_MEDIDA)"),
             QStringLiteral("NULL")},
            {QStringLiteral("ALIQUOTA_IPI"), QStringLiteral("NVL(I.ALIQUOTA_IPI, 0)"), QStringLiteral("0")},
            {QStringLiteral("QUANTIDADE_CAIXA"), QStringLiteral("P.QUANTIDADE_CAIXA"), QStringLiteral("0")},
            {QStringLiteral("EMBALAGEM"), QStringLiteral("P.EMBALAGEM"), QStringLiteral("NULL")},
            {QStringLiteral("OBSERVACAO_PRODUTO"),
             QStringLiteral("P.OBSERVACAO || SUBSTR(TALVO_VEN.PKG_ITEM_SAIDA_PRODUTO.LOTE_COMPRA(I.ID_ITEM_SAIDA_PRODUTO), 1, 100)"),
             QStringLiteral("NULL")},
            {QStringLiteral("SUBSTITUICAO_TRIBUTARIA"), QStringLiteral("NVL(ST.SUBSTITUICAO_TRIBUTARIA, 0)"), QStringLiteral("0")},
            {QStringLiteral("CODIGO_ICMS"), QStringLiteral("DECODE(IG.OBSERVACAO, NULL, '    ', '(' || GI.CODIGO_GRUPO_ICMS || ')')"),
             QStringLiteral("NULL")},
            {QStringLiteral("ALIQUOTA_ICMS"), ig.arg(QStringLiteral("ALIQUOTA")), QStringLiteral("0")},
            {QStringLiteral("MARGEM_LUCRO"), ig.arg(QStringLiteral("MARGEM_LUCRO")), QStringLiteral("0")},
            {QStringLiteral("REDUCAO"), ig.arg(QStringLiteral("REDUCAO")), QStringLiteral("0")},
            {QStringLiteral("REDUCAO_SUBSTITUICAO"), ig.arg(QStringLiteral("REDUCAO_SUBSTITUICAO")), QStringLiteral("0")},
            {QStringLiteral("ANULACAO_PROPORCIONAL"), ig.arg(QStringLiteral("ANULACAO_PROPORCIONAL")), QStringLiteral("0")},
            {QStringLiteral("ICMS_INTERNO"), ig.arg(QStringLiteral("ICMS_INTERNO")), QStringLiteral("0")},
            {QStringLiteral("PESO"), QStringLiteral("I.PESO"), QStringLiteral("0")},
            {QStringLiteral("PESO_BRUTO"), QStringLiteral("P.PESO_BRUTO"), QStringLiteral("0")},
            {QStringLiteral("PESO_LIQUIDO"), QStringLiteral("P.PESO_LIQUIDO"), QStringLiteral("0")},
            {QStringLiteral("CODIGO_SITUACAO_TRIBUTARIA"), QStringLiteral("I.CODIGO_SITUACAO_TRIBUTARIA"), QStringLiteral("NULL")},
            {QStringLiteral("SUBSTITUICAO_PIS_COFINS"), QStringLiteral("NVL(B.SUBSTITUICAO_PIS_COFINS, 0)"), QStringLiteral("0")},
            {QStringLiteral("DESCONTA_DIFERENCA_ICMS"), ig.arg(QStringLiteral("DESCONTA_DIFERENCA_ICMS")), QStringLiteral("0")},
            {QStringLiteral("VALOR_TOTAL_PRODUTO"),
             QStringLiteral("ROUND(I.QUANTIDADE * I.VALOR_UNITARIO * (1 - NVL(I.DESCONTO, 0) / 100), 2)"), QStringLiteral("0")},
            {QStringLiteral("NOME_GRUPO"), QStringLiteral("GM.DESCRICAO"), QStringLiteral("NULL")},
            {QStringLiteral("NOME_LINHA"), QStringLiteral("LI.DESCRICAO"), QStringLiteral("NULL")},
            {QStringLiteral("OBSERVACAO"), QStringLiteral("NULL"), QStringLiteral("NULL")},
            {QStringLiteral("ORDEM"), QStringLiteral("NULL"), QStringLiteral("NULL")},
        };
        // One part's select list: TIPO, then every column, the item expression or the part's own.
        const auto lista = [&colunas](int tipo, const QHash<QString, QString>& proprias, bool item = false) {
            // A part's own expressions are looked up by column name and override the default, so a
            // name that is not in the list is ignored and the column keeps its 0 or NULL. Part 3,
            // which passes OBSERVACAO and ORDEM, yields 3 TIPO, 0 ID_ITEM_SAIDA_PRODUTO, NULL
            // SEQUENCIAL_PRODUTO and so on, with just those two columns filled.
            QStringList campos{QStringLiteral("%1 TIPO").arg(tipo)};
            for (const Coluna& c : colunas)
                campos << proprias.value(c.nome, item ? c.item : c.outros) + u' ' + c.nome;
            return QStringLiteral("SELECT ") + campos.join(QStringLiteral(", "));
        };
        // The base product (box quantity 1) of the item's material and its ICMS group row.
        const QString origem = QStringLiteral(
            "  FROM TALVO_VEN.ITEM_SAIDA_PRODUTO I"
            "  JOIN TALVO_MAT.NOTA_SAIDA N ON N.SEQUENCIAL_NOTA_SAIDA = I.SEQUENCIAL_NOTA_SAIDA"
            "  JOIN TALVO_FIN.CLIENTE C ON C.CODIGO_CLIENTE = N.CODIGO_CLIENTE"
            "  JOIN TALVO_VEN.PRODUTO P ON P.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO"
            "  LEFT JOIN TALVO_VEN.PRODUTO B ON B.CODIGO_MATERIAL = P.CODIGO_MATERIAL AND B.QUANTIDADE_CAIXA = 1"
            "  LEFT JOIN TALVO_PEC.PROPRIEDADE_RURAL PR ON PR.ID_PROPRIEDADE_RURAL = N.ID_PROPRIEDADE_RURAL"
            "  LEFT JOIN TALVO_MAT.ESTADO E ON E.UF = DECODE(N.ID_PROPRIEDADE_RURAL, NULL, C.UF, PR.UF)"
            "  LEFT JOIN TALVO_VEN.ITEM_GRUPO_ICMS IG ON IG.SEQUENCIAL_GRUPO_ICMS = B.SEQUENCIAL_GRUPO_ICMS"
            "   AND IG.SEQUENCIAL_CATEGORIA_PEDIDO = N.SEQUENCIAL_CATEGORIA_PEDIDO AND IG.DESTINO = E.CODIGO_REGIAO_UF"
            "  LEFT JOIN TALVO_VEN.GRUPO_ICMS GI ON GI.SEQUENCIAL_GRUPO_ICMS = IG.SEQUENCIAL_GRUPO_ICMS");
        // Tax on the marked-up base less the item's own ICMS. For a total of 100.00, a margin of
        // 40, an internal rate of 18 and a rate of 12, with no reductions, it is 100 * 1.40 * 0.18
        // - 12.00 = 13.20. It reads the column names of the union, so it can only stand in the
        // outer select over U. Rows whose SUBSTITUICAO_TRIBUTARIA is 0, among them the non-item
        // rows, get 0 instead.
        const QString calculoSt = QStringLiteral(
            "ROUND(U.VALOR_TOTAL_PRODUTO * (1 + U.MARGEM_LUCRO / 100) * (1 - U.REDUCAO_SUBSTITUICAO / 100)"
            " * (1 - U.ANULACAO_PROPORCIONAL / 100) * U.ICMS_INTERNO / 100 - U.VALOR_TOTAL_PRODUTO * U.ALIQUOTA_ICMS / 100, 2)");
        // The retained base counts single units: 2 boxes of 12 at a retention value of 1.50 give
        // 24 * 1.50 = 36.00, and a rate of 18 makes the retained ICMS 6.48. A missing box quantity
        // counts as 1. B.VALOR_UNITARIO_RETENCAO stands outside the SUM, so part 5 has to list it
        // in its GROUP BY.
        const QString baseRetencao = QStringLiteral(
            "SUM(I.QUANTIDADE * NVL(P.QUANTIDADE_CAIXA, 1)) * NVL(B.VALOR_UNITARIO_RETENCAO, 0)");
        // TIPO keeps the five parts in order. ORDEM settles the order inside a part and is text
        // wherever it is filled, hence the discount id padded with zeros, 45 as 000000000045, so
        // that it sorts as a number would. The base product is joined by material, which needs at
        // most one product of box quantity 1 per material; two would repeat the item rows. The
        // left joins keep items with no base product or group row.
        consulta(this, QStringLiteral("Q_Item_Pedido"), {
            QStringLiteral("SELECT /*PRG#4492*/ U.*,"),
            QStringLiteral("       DECODE(U.SUBSTITUICAO_TRIBUTARIA, 0, 0, ") + calculoSt + QStringLiteral(") VALOR_SUBSTITUICAO"),
            QStringLiteral("  FROM ("),
            lista(1, {}, true),
            origem,
            QStringLiteral("  LEFT JOIN TALVO_FIS.SITUACAO_TRIBUTARIA ST ON ST.CODIGO_SITUACAO_TRIBUTARIA = I.CODIGO_SITUACAO_TRIBUTARIA"),
            QStringLiteral("  LEFT JOIN TALVO_MAT.MATERIAL M ON M.CODIGO_MATERIAL = P.CODIGO_MATERIAL"),
            QStringLiteral("  LEFT JOIN TALVO_MAT.GRUPO_MATERIAL GM ON GM.CODIGO_GRUPO_MATERIAL = M.CODIGO_GRUPO_MATERIAL"),
            QStringLiteral("  LEFT JOIN TALVO_VEN.LINHA LI ON LI.SEQUENCIAL_LINHA = P.SEQUENCIAL_LINHA"),
            QStringLiteral(" WHERE I.SEQUENCIAL_NOTA_SAIDA = :SEQ_NOTA"),
            QStringLiteral("UNION ALL"),
            lista(2, {{QStringLiteral("NOME_PRODUTO"),
                       QStringLiteral("DECODE(D.TIPO, 'PR', 'DESCONTO PROMOCIONAL', 'ES', '(#) DESCONTO ESPECIAL',"
                                      " 'CO', 'DESCONTO CONCEDIDO', 'TR', 'DESCONTO PROMOCIONAL **', NULL)")},
                      {QStringLiteral("VALOR_UNITARIO"), QStringLiteral("NVL(D.PERCENTUAL, 0)")},
                      {QStringLiteral("VALOR_TOTAL_PRODUTO"), QStringLiteral("NVL(D.VALOR, 0)")},
                      {QStringLiteral("ORDEM"), QStringLiteral("LPAD(TO_CHAR(D.ID_NOTA_SAIDA_DESCONTO), 12, '0')")}}),
            QStringLiteral("  FROM TALVO_MAT.NOTA_SAIDA_DESCONTO D WHERE D.SEQUENCIAL_NOTA_SAIDA = :SEQ_NOTA"),
            QStringLiteral("UNION ALL"),
            lista(3, {{QStringLiteral("OBSERVACAO"), QStringLiteral("G.OBSERVACAO")},
                      {QStringLiteral("ORDEM"), QStringLiteral("G.OBSERVACAO")}}),
            QStringLiteral("  FROM (SELECT DISTINCT '(' || GI.CODIGO_GRUPO_ICMS || ') ' || IG.OBSERVACAO OBSERVACAO"),
            origem,
            QStringLiteral(" WHERE I.SEQUENCIAL_NOTA_SAIDA = :SEQ_NOTA AND IG.OBSERVACAO IS NOT NULL) G"),
            QStringLiteral("UNION ALL"),
            lista(4, {{QStringLiteral("OBSERVACAO"), QStringLiteral("N.OBSERVACOES")}}),
            QStringLiteral("  FROM TALVO_MAT.NOTA_SAIDA N WHERE N.SEQUENCIAL_NOTA_SAIDA = :SEQ_NOTA AND N.OBSERVACOES IS NOT NULL"),
            QStringLiteral("UNION ALL"),
            lista(5, {{QStringLiteral("OBSERVACAO"),
                       QStringLiteral("'PRODUTO ' || P.CODIGO_PRODUTO || RPAD('(' || P.DESCRICAO || ')', 35)"
                                      " || '  B.C.S.T.: ' || TO_CHAR(%1, '99990D99')"
                                      " || '    ICMS ST RETIDO: ' || TO_CHAR(%1 * NVL(B.ALIQUOTA_RETENCAO, 0) / 100, '99990D99')")
                           .arg(baseRetencao)},
                      {QStringLiteral("ORDEM"), QStringLiteral("P.CODIGO_PRODUTO")}}),
            QStringLiteral("  FROM TALVO_VEN.ITEM_SAIDA_PRODUTO I"),
            QStringLiteral("  JOIN TALVO_VEN.PRODUTO P ON P.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO"),
            QStringLiteral("  JOIN TALVO_VEN.PRODUTO B ON B.CODIGO_MATERIAL = P.CODIGO_MATERIAL AND B.QUANTIDADE_CAIXA = 1"),
            QStringLiteral(" WHERE I.SEQUENCIAL_NOTA_SAIDA = :SEQ_NOTA AND B.SUBSTITUICAO_RETENCAO = 1"),
            QStringLiteral(" GROUP BY P.CODIGO_PRODUTO, P.DESCRICAO, B.VALOR_UNITARIO_RETENCAO, B.ALIQUOTA_RETENCAO"),
            QStringLiteral(") U ORDER BY U.TIPO, U.CODIGO_UNIDADE_MEDIDA, U.NOME_LINHA, U.CODIGO_PRODUTO, U.ORDEM"),
        });
    }
    // The billed amount is the quantity for type 'U' and the weight otherwise, with the quantity
    // standing in for a null weight. TOTAL_ITEM and the SUM use the same rounded expression and
    // must change together, or TOTAL_PRODUTOS stops matching the lines: 10.00 and 33.33 give
    // 43.33. The sum and the row count are repeated on each row, so the first one already has
    // both.
    consulta(this, QStringLiteral("Q_Item_Nota_MetodoC"), {
        QStringLiteral("SELECT /*PRG#4492*/ P.CODIGO_PRODUTO,"),
        QStringLiteral("       DECODE(NVL(P.TIPO_FRETE, 'C'), 'C', 1, 'F', 2, 'S', 3, 1) TIPO_FRETE,"),
        QStringLiteral("       SUBSTR(DECODE(C.UF, 'EX', P.DESCRICAO_EXPORTACAO, P.DESCRICAO_FATURAMENTO), 1, 50) DESCRICAO,"),
        QStringLiteral("       I.PESO PESO_LIQUIDO, I.CODIGO_SITUACAO_TRIBUTARIA, I.CODIGO_UNIDADE_MEDIDA, I.QUANTIDADE,"),
        QStringLiteral("       I.VALOR_UNITARIO,"),
        QStringLiteral("       ROUND(DECODE(I.TIPO_UNIDADE_MEDIDA, 'U', I.QUANTIDADE, NVL(I.PESO, I.QUANTIDADE))"),
        QStringLiteral("             * I.VALOR_UNITARIO * (1 - NVL(I.DESCONTO, 0) / 100), 2) TOTAL_ITEM,"),
        QStringLiteral("       NVL(I.ALIQUOTA_ICMS, 0) ALIQUOTA_ICMS, NVL(I.VALOR_IPI, 0) VALOR_IPI, NVL(I.ALIQUOTA_IPI, 0) ALIQUOTA_IPI,"),
        QStringLiteral("       P.CLASSIFICACAO_FISCAL NBM, CF.CODIGO_CLASSIFICACAO, P.CLASSIFICACAO_FISCAL,"),
        QStringLiteral("       CF.CODIGO_NCM, COUNT(*) OVER () QUANTIDADE_REGISTROS,"),
        QStringLiteral("       SUM(ROUND(DECODE(I.TIPO_UNIDADE_MEDIDA, 'U', I.QUANTIDADE, NVL(I.PESO, I.QUANTIDADE))"),
        QStringLiteral("                 * I.VALOR_UNITARIO * (1 - NVL(I.DESCONTO, 0) / 100), 2)) OVER () TOTAL_PRODUTOS"),
        QStringLiteral("  FROM TALVO_VEN.ITEM_SAIDA_PRODUTO I, TALVO_VEN.PRODUTO P, TALVO_MAT.NOTA_SAIDA N, TALVO_FIN.CLIENTE C,"),
        QStringLiteral("       TALVO_FIS.CLASSIFICACAO_FISCAL CF"),
        QStringLiteral(" WHERE I.SEQUENCIAL_PRODUTO = P.SEQUENCIAL_PRODUTO AND I.SEQUENCIAL_NOTA_SAIDA = N.SEQUENCIAL_NOTA_SAIDA"),
        QStringLiteral("   AND N.CODIGO_CLIENTE = C.CODIGO_CLIENTE AND P.ID_CLASSIFICACAO_FISCAL = CF.ID_CLASSIFICACAO_FISCAL (+)"),
        QStringLiteral("   AND I.SEQUENCIAL_NOTA_SAIDA = :SEQUENCIAL_NOTA_SAIDA"),
        QStringLiteral(" ORDER BY P.CODIGO_PRODUTO"),
    });
    // One row per freight kind among the note's products, with null counted as 'C'. A note whose
    // products are all of one kind gives a single row, and CONTADOR is the number of items in the
    // group.
    consulta(this, QStringLiteral("Q_Nota_Farinha"), {
        QStringLiteral("SELECT /*PRG#4492*/ SUM(I.VALOR_UNITARIO * I.PESO) TOTAL, N.ALIQUOTA_FRETE ALIQUOTA,"),
        QStringLiteral("       NVL(P.TIPO_FRETE, 'C') TIPO_FRETE, COUNT(*) CONTADOR"),
        QStringLiteral("  FROM TALVO_VEN.ITEM_SAIDA_PRODUTO I, TALVO_VEN.PRODUTO P, TALVO_MAT.NOTA_SAIDA N"),
        QStringLiteral(" WHERE I.SEQUENCIAL_PRODUTO = P.SEQUENCIAL_PRODUTO AND I.SEQUENCIAL_NOTA_SAIDA = N.SEQUENCIAL_NOTA_SAIDA"),
        QStringLiteral("   AND N.SEQUENCIAL_NOTA_SAIDA = :sequencial_nota_saida"),
        QStringLiteral(" GROUP BY N.ALIQUOTA_FRETE, NVL(P.TIPO_FRETE, 'C')"),
    });
    // A zero or null price is filtered out, so an empty result means that the table has no price
    // above zero for the product.
    consulta(this, QStringLiteral("Q_VerificaPauta"), {
        QStringLiteral("SELECT /*PRG#4492*/ PRECO FROM TALVO_VEN.ITEM_PRECO"),
        QStringLiteral(" WHERE SEQUENCIAL_PRODUTO = :sequencial_produto AND SEQUENCIAL_TABELA_PRECO = :sequencial_tabela_preco"),
        QStringLiteral("   AND PRECO > 0"),
    });
    // The collection kind decides which due date is returned: 'O' takes the original one, anything
    // else, a missing kind included, the current one. A title linked to the order without a note
    // matches each note of that order, because the NVL fills in the note's own key. A note with no
    // order finds nothing, as a null order equals no other.
    consulta(this, QStringLiteral("Q_Fatura"), {
        QStringLiteral("SELECT /*PRG#4492*/ T.NUMERO_TITULO,"),
        QStringLiteral("       DECODE(EC.IMPRESSAO_VENCIMENTO_FAT, 'O', T.DATA_VENCIMENTO_ORIGINAL, T.DATA_VENCIMENTO) DATA_VENCIMENTO,"),
        QStringLiteral("       T.VALOR"),
        QStringLiteral("  FROM TALVO_FIN.TITULO_RECEBER T, TALVO_FIN.RELACIONAMENTO_TITULO_RECEBER R,"),
        QStringLiteral("       TALVO_MAT.NOTA_SAIDA N, TALVO_FIN.ESPECIE_COBRANCA EC"),
        QStringLiteral(" WHERE T.SEQUENCIAL_TITULO_RECEBER = R.SEQUENCIAL_TITULO_RECEBER"),
        QStringLiteral("   AND T.ID_ESPECIE_COBRANCA = EC.ID_ESPECIE_COBRANCA (+)"),
        kRelacaoTitulo,
        QStringLiteral("   AND N.SEQUENCIAL_NOTA_SAIDA = :sequencial_nota_saida"),
        QStringLiteral(" ORDER BY T.NUMERO_TITULO"),
    });
    // The titles are matched by order and by number, not through the relation table: the last two
    // characters are cut off and the rest must equal the note number, so 1234-1 belongs to note
    // 1234. VENCIMENTO is text, since category value 'A' replaces the date with a fixed label.
    // VALOR is the sum of the titles found and VALOR_PARCELA the single one.
    consulta(this, QStringLiteral("Q_TituloNota"), {
        QStringLiteral("SELECT /*PRG#4492*/ COUNT(*) OVER () TOTAL_TITULOS, T.NUMERO_TITULO, T.VALOR VALOR_PARCELA,"),
        QStringLiteral("       SUM(T.VALOR) OVER () VALOR,"),
        QStringLiteral("       DECODE(CP.VENCIMENTO_NOTA, 'A', 'C/APRES.',"),
        QStringLiteral("              TO_CHAR(DECODE(EC.IMPRESSAO_VENCIMENTO_FAT, 'O', T.DATA_VENCIMENTO_ORIGINAL,"),
        QStringLiteral("                             T.DATA_VENCIMENTO), 'DD/MM/YYYY')) VENCIMENTO"),
        QStringLiteral("  FROM TALVO_FIN.TITULO_RECEBER T, TALVO_MAT.NOTA_SAIDA N, TALVO_VEN.CATEGORIA_PEDIDO CP,"),
        QStringLiteral("       TALVO_FIN.ESPECIE_COBRANCA EC"),
        QStringLiteral(" WHERE T.SEQUENCIAL_PEDIDO = N.SEQUENCIAL_PEDIDO"),
        QStringLiteral("   AND N.SEQUENCIAL_CATEGORIA_PEDIDO = CP.SEQUENCIAL_CATEGORIA_PEDIDO"),
        QStringLiteral("   AND T.ID_ESPECIE_COBRANCA = EC.ID_ESPECIE_COBRANCA (+)"),
        QStringLiteral("   AND SUBSTR(T.NUMERO_TITULO, 1, LENGTH(T.NUMERO_TITULO) - 2) = TO_CHAR(N.NOTA_SAIDA)"),
        QStringLiteral("   AND N.SEQUENCIAL_NOTA_SAIDA = :SEQUENCIAL_NOTA_SAIDA"),
        QStringLiteral(" ORDER BY T.NUMERO_TITULO"),
    });
    // The ICMS group observations of the items, then the note's own observation.
    consulta(this, QStringLiteral("Q_Observacao"), {
        QStringLiteral("SELECT /*PRG#4492*/ G.OBSERVACAO FROM (")
            + observacoesGrupo(QStringLiteral("SUBSTR(REPLACE(REPLACE(IG.OBSERVACAO, CHR(13), ''), CHR(10), ''), 1, 145)"),
                               QStringLiteral("N"), QStringLiteral("SEQUENCIAL_NOTA_SAIDA"))
            + QStringLiteral(") G"),
        QStringLiteral("UNION ALL"),
        QStringLiteral("SELECT SUBSTR(REPLACE(N.OBSERVACOES, CHR(13), ''), 1, 145) OBSERVACAO"),
        QStringLiteral("  FROM TALVO_MAT.NOTA_SAIDA N"),
        QStringLiteral(" WHERE N.SEQUENCIAL_NOTA_SAIDA = :SEQUENCIAL_NOTA_SAIDA AND N.OBSERVACOES IS NOT NULL"),
    });
    // Group observations only, without the note's own. Line feeds survive and up to 450 characters
    // are kept, where the group part of Q_Observacao removes line feeds and stops at 145.
    consulta(this, QStringLiteral("Q_Observacao_MetodoC"),
             {QStringLiteral("SELECT /*PRG#4492*/ G.OBSERVACAO FROM (")
              + observacoesGrupo(QStringLiteral("SUBSTR(REPLACE(IG.OBSERVACAO, CHR(13), ''), 1, 450)"), QStringLiteral("N"),
                                 QStringLiteral("SEQUENCIAL_NOTA_SAIDA"))
              + QStringLiteral(") G")});
    // With PE the order's customer, not the note's, decides the state and so the observation. A
    // note without an order returns no rows.
    consulta(this, QStringLiteral("Q_ObservacaoMarchant"),
             {QStringLiteral("SELECT /*PRG#4492*/ G.OBSERVACAO FROM (")
              + observacoesGrupo(QStringLiteral("SUBSTR(REPLACE(IG.OBSERVACAO, CHR(13), ''), 1, 145)"), QStringLiteral("PE"),
                                 QStringLiteral("SEQUENCIAL_NOTA_SAIDA"))
              + QStringLiteral(") G")});
    // Plain UNION drops equal texts, so a repeated observation is returned once. Each group text
    // starts with its code in brackets, 7 as (7). The last part adds the fixed PIS/COFINS sentence
    // once, if at least one item's base product has the flag set to 1.
    consulta(this, QStringLiteral("Q_Obs_Quebral"), {
        QStringLiteral("SELECT /*PRG#4492*/ G.OBSERVACAO FROM (")
            + observacoesGrupo(QStringLiteral("'(' || (SELECT GI.CODIGO_GRUPO_ICMS FROM TALVO_VEN.GRUPO_ICMS GI"
                                              " WHERE GI.SEQUENCIAL_GRUPO_ICMS = IG.SEQUENCIAL_GRUPO_ICMS) || ') ' || IG.OBSERVACAO"), QStringLiteral("N"),
                               QStringLiteral("SEQ_NOTA"))
            + QStringLiteral(") G"),
        QStringLiteral("UNION"),
        QStringLiteral("SELECT N.OBSERVACOES FROM TALVO_MAT.NOTA_SAIDA N"),
        QStringLiteral(" WHERE N.SEQUENCIAL_NOTA_SAIDA = :SEQ_NOTA AND N.OBSERVACOES IS NOT NULL"),
        QStringLiteral("UNION"),
        QStringLiteral("SELECT '* Pis e Cofins recolhido antecipado conf. Lei 10.147/00' FROM DUAL"),
        QStringLiteral(" WHERE EXISTS (SELECT 1 FROM TALVO_VEN.ITEM_SAIDA_PRODUTO I, TALVO_VEN.PRODUTO P, TALVO_VEN.PRODUTO B"),
        QStringLiteral("              WHERE I.SEQUENCIAL_NOTA_SAIDA = :SEQ_NOTA AND I.SEQUENCIAL_PRODUTO = P.SEQUENCIAL_PRODUTO"),
        QStringLiteral("                AND B.CODIGO_MATERIAL = P.CODIGO_MATERIAL AND B.QUANTIDADE_CAIXA = 1"),
        QStringLiteral("                AND B.SUBSTITUICAO_PIS_COFINS = 1)"),
    });
    // The price is reached from the customer's postal code to its city and from there to the
    // freight table, for the note's company. The joins are inner, so a postal code or city without
    // an entry gives no row. A null TIPO_FRETE counts as 1 in the filter too, so asking for 1 also
    // finds prices with no kind set.
    consulta(this, QStringLiteral("Q_Frete"), {
        QStringLiteral("SELECT /*PRG#4492*/ N.CODIGO_CLIENTE, N.FRETE, N.ALIQUOTA_FRETE ALIQUOTA_ICMS,"),
        QStringLiteral("       NVL(PF.TIPO_FRETE, 1) TIPO_FRETE"),
        QStringLiteral("  FROM TALVO_MAT.NOTA_SAIDA N, TALVO_FIN.CLIENTE C, TALVO_FIN.CEP CE, TALVO_PEC.PRECO_FRETE PF"),
        QStringLiteral(" WHERE N.CODIGO_CLIENTE = C.CODIGO_CLIENTE AND C.CEP = CE.CEP AND PF.CODIGO_CIDADE = CE.CODIGO_CIDADE"),
        QStringLiteral("   AND PF.CODIGO_EMPRESA = N.CODIGO_EMPRESA AND NVL(PF.TIPO_FRETE, 1) = :tipo_frete"),
        QStringLiteral("   AND N.SEQUENCIAL_NOTA_SAIDA = :SEQUENCIAL_NOTA_SAIDA"),
    });
    // Works from the order instead of the note, taking category and customer from it as well. No
    // row means that the product is not in the order or that its group has no entry for that
    // category and region; it does not mean a zero rate.
    consulta(this, QStringLiteral("Q_VerificaReducao"), {
        QStringLiteral("SELECT /*PRG#4492*/ IG.ALIQUOTA, IG.REDUCAO"),
        QStringLiteral("  FROM TALVO_VEN.PEDIDO PE, TALVO_VEN.ITEM_PEDIDO IP, TALVO_VEN.PRODUTO P, TALVO_FIN.CLIENTE C,"),
        QStringLiteral("       TALVO_MAT.ESTADO E, TALVO_VEN.ITEM_GRUPO_ICMS IG"),
        QStringLiteral(" WHERE PE.SEQUENCIAL_PEDIDO = :sequencial_pedido AND IP.SEQUENCIAL_PEDIDO = PE.SEQUENCIAL_PEDIDO"),
        QStringLiteral("   AND IP.SEQUENCIAL_PRODUTO = :sequencial_produto AND P.SEQUENCIAL_PRODUTO = IP.SEQUENCIAL_PRODUTO"),
        QStringLiteral("   AND PE.CODIGO_CLIENTE = C.CODIGO_CLIENTE AND E.UF = C.UF AND IG.DESTINO = E.CODIGO_REGIAO_UF"),
        QStringLiteral("   AND IG.SEQUENCIAL_GRUPO_ICMS = P.SEQUENCIAL_GRUPO_ICMS"),
        QStringLiteral("   AND IG.SEQUENCIAL_CATEGORIA_PEDIDO = PE.SEQUENCIAL_CATEGORIA_PEDIDO"),
    });
    // Whole codes are formatted apart because FM9999.9 would leave a trailing point on them: 5102
    // comes out as 5102, and 5.1 as 5.1.
    consulta(this, QStringLiteral("Q_Resumo"), {
        QStringLiteral("SELECT /*PRG#4492*/ DISTINCT"),
        QStringLiteral("       DECODE(CODIGO_NATUREZA_OPERACAO, TRUNC(CODIGO_NATUREZA_OPERACAO),"),
        QStringLiteral("              TO_CHAR(CODIGO_NATUREZA_OPERACAO, 'FM9999'), TO_CHAR(CODIGO_NATUREZA_OPERACAO, 'FM9999.9'))"),
        QStringLiteral("           CODIGO_NATUREZA_OPERACAO,"),
        QStringLiteral("       BASE_CALCULO, ALIQUOTA, IMPOSTO_DEBITADO, SUBSTR(OBSERVACOES, 1, 20) OBSERVACAO,"),
        QStringLiteral("       COUNT(*) OVER () CONTADOR"),
        QStringLiteral("  FROM TALVO_FIS.TRIBUTACAO_SAIDA"),
        QStringLiteral(" WHERE SEQUENCIAL_NOTA_SAIDA = :SEQUENCIAL_NOTA_SAIDA"),
        QStringLiteral("   AND CODIGO_TIPO_IMPOSTO = 1 AND CODIGO_TIPO_TRIBUTACAO = 1"),
    });
    // An aggregate without GROUP BY returns one row even for a note with no items, and NVL then
    // makes both weights 0. Gross weight adds the packing per unit: an item of 20.0 with 4 units
    // at 0.5 each weighs 22.0. The (+) keeps the weight of an item whose product is not found.
    consulta(this, QStringLiteral("Q_PesoNota"), {
        QStringLiteral("SELECT /*PRG#4492*/ NVL(SUM(I.PESO), 0) PESO_LIQUIDO,"),
        QStringLiteral("       NVL(SUM(I.PESO + NVL(P.EMBALAGEM_INDIVIDUAL, 0) * I.QUANTIDADE), 0) PESO_BRUTO"),
        QStringLiteral("  FROM TALVO_VEN.ITEM_SAIDA_PRODUTO I, TALVO_VEN.PRODUTO P"),
        QStringLiteral(" WHERE I.SEQUENCIAL_PRODUTO = P.SEQUENCIAL_PRODUTO (+)"),
        QStringLiteral("   AND I.SEQUENCIAL_NOTA_SAIDA = :SEQUENCIAL_NOTA_SAIDA"),
    });
    // The company and the note are not joined to each other; each is picked by its own parameter,
    // which puts the two states side by side in one row.
    consulta(this, QStringLiteral("Q_PesquisaEmpresa"), {
        QStringLiteral("SELECT /*PRG#4492*/ E.CODIGO_EMPRESA, E.UF UF_EMPRESA, C.UF UF_NOTA"),
        QStringLiteral("  FROM TALVO_FIS.EMPRESA E, TALVO_MAT.NOTA_SAIDA N, TALVO_FIN.CLIENTE C"),
        QStringLiteral(" WHERE E.CODIGO_EMPRESA = :codigo_empresa AND N.SEQUENCIAL_NOTA_SAIDA = :sequencial_nota_saida"),
        QStringLiteral("   AND N.CODIGO_CLIENTE = C.CODIGO_CLIENTE"),
    });

    // After-print updates: one block each, ending in COMMIT.
    const QString renumera = QStringLiteral(
        "  FOR R IN (SELECT T.SEQUENCIAL_TITULO_RECEBER, T.NUMERO_TITULO FROM TALVO_FIN.TITULO_RECEBER T,"
        " TALVO_FIN.RELACIONAMENTO_TITULO_RECEBER RT WHERE T.SEQUENCIAL_TITULO_RECEBER = RT.SEQUENCIAL_TITULO_RECEBER"
        " AND RT.SEQUENCIAL_PEDIDO = :sequencial_pedido"
        " AND NVL(RT.SEQUENCIAL_NOTA_SAIDA, :sequencial_nota_saida) = :sequencial_nota_saida%1) LOOP\n"
        "    UPDATE TALVO_FIN.TITULO_RECEBER SET NUMERO_TITULO = TO_CHAR(:nota) ||"
        " SUBSTR(R.NUMERO_TITULO, TALVO.POS(R.NUMERO_TITULO, '-'))"
        " WHERE SEQUENCIAL_TITULO_RECEBER = R.SEQUENCIAL_TITULO_RECEBER;\n"
        "  END LOOP;\n");
    // Sets the note's number and situation, then carries the number to the titles, the company's
    // sequence and the current-account document. The title loop swaps the part before the dash, so
    // 1200-2 becomes 1234-2 for note 1234. The empty arg call is still needed, or the %1 marker
    // would stay in the SQL. NVL lets a null DOCUMENTO count as different and be filled.
    consulta(this, QStringLiteral("Q_Atualiza_NotaC"), {
        QStringLiteral("BEGIN /*PRG#4492*/"),
        QStringLiteral("  UPDATE TALVO_MAT.NOTA_SAIDA SET SITUACAO = 'I', SERIE = :serie, ESPECIE = :especie, NOTA_SAIDA = :nota"),
        QStringLiteral("   WHERE SEQUENCIAL_NOTA_SAIDA = :sequencial_nota_saida;"),
        QStringLiteral("  UPDATE TALVO_VEN.PEDIDO SET DATA_IMPRESSAO_NOTA = SYSDATE WHERE SEQUENCIAL_PEDIDO = :sequencial_pedido;"),
        renumera.arg(QString()),
        QStringLiteral("  UPDATE TALVO_MAT.NOTA_SAIDA_SEQUENCIA SET SEQUENCIA_NOTA = :nota WHERE CODIGO_EMPRESA = :empresa;"),
        QStringLiteral("  UPDATE TALVO_VEN.CONTA_CORRENTE_ENTIDADE SET DOCUMENTO = TO_CHAR(:nota)"),
        QStringLiteral("   WHERE SEQUENCIAL_NOTA_SAIDA = :sequencial_nota_saida AND NVL(DOCUMENTO, ' ') <> TO_CHAR(:nota);"),
        QStringLiteral("  COMMIT;"),
        QStringLiteral("END;"),
    });
    // Differs from Q_Atualiza_NotaC in that the series is fixed at '1' and ESPECIE is not touched,
    // advance titles keep their numbers, and the current-account document is left alone.
    // TITULO_ADIANTAMENTO = 0 also passes over rows where the column is null.
    consulta(this, QStringLiteral("Q_Atualiza_Nota"), {
        QStringLiteral("BEGIN /*PRG#4492*/"),
        QStringLiteral("  UPDATE TALVO_MAT.NOTA_SAIDA SET SITUACAO = 'I', SERIE = '1', NOTA_SAIDA = :nota"),
        QStringLiteral("   WHERE SEQUENCIAL_NOTA_SAIDA = :sequencial_nota_saida;"),
        QStringLiteral("  UPDATE TALVO_VEN.PEDIDO SET DATA_IMPRESSAO_NOTA = SYSDATE WHERE SEQUENCIAL_PEDIDO = :sequencial_pedido;"),
        renumera.arg(QStringLiteral(" AND RT.TITULO_ADIANTAMENTO = 0")),
        QStringLiteral("  UPDATE TALVO_MAT.NOTA_SAIDA_SEQUENCIA SET SEQUENCIA_NOTA = :nota WHERE CODIGO_EMPRESA = :empresa;"),
        QStringLiteral("  COMMIT;"),
        QStringLiteral("END;"),
    });
    // Renumbers the titles only, advance ones included, and leaves the note, the order and the
    // company's sequence as they are. Its COMMIT, like those above, also makes permanent whatever
    // the same session had pending.
    consulta(this, QStringLiteral("Q_Atualiza_Titulo"), {
        QStringLiteral("BEGIN /*PRG#4492*/"),
        renumera.arg(QString()),
        QStringLiteral("  COMMIT;"),
        QStringLiteral("END;"),
    });

    // There is no note parameter: the notes come from TALVO.CLAUSULA_IN under key 1, so that table
    // must be filled before the query opens. NVL on both order numbers lets a title and a note
    // match when neither has an order, which the plain comparison in Q_Fatura does not. Street and
    // city of collection fall back to the customer's main address, but UF_COBRANCA and
    // CEP_COBRANCA do not and may be null.
    consulta(this, QStringLiteral("Q_Impressao_Duplicata_Quebral"), {
        QStringLiteral("SELECT /*PRG#4492*/ T.SEQUENCIAL_TITULO_RECEBER, T.DATA_EMISSAO, T.NUMERO_TITULO,"),
        QStringLiteral("       DECODE(EC.IMPRESSAO_VENCIMENTO_FAT, 'O', T.DATA_VENCIMENTO_ORIGINAL, T.DATA_VENCIMENTO) DATA_VENCIMENTO,"),
        QStringLiteral("       T.DESCONTO, T.VALOR VALOR_DUPLICATA, T.MORA_DIARIA, T.DATA_DESCONTO, N.SEQUENCIAL_NOTA_SAIDA,"),
        QStringLiteral("       N.NOTA_SAIDA, N.VALOR_TOTAL VALOR_NOTA_SAIDA, C.RAZAO_SOCIAL, C.TIPO_PESSOA,"),
        QStringLiteral("       C.ENDERECO || ' ' || C.NUMERO ENDERECO, C.CEP, C.CGC, C.INSCRICAO_ESTADUAL, C.CIDADE DESCRICAO, C.UF,"),
        QStringLiteral("       NVL(C.ENDERECO_COBRANCA, C.ENDERECO || ' ' || C.NUMERO) ENDERECO_COBRANCA,"),
        QStringLiteral("       NVL(C.CIDADE_COBRANCA, C.CIDADE) PRACA_PAGAMENTO, C.UF_COBRANCA, C.CEP_COBRANCA"),
        QStringLiteral("  FROM TALVO_FIN.TITULO_RECEBER T, TALVO_FIN.RELACIONAMENTO_TITULO_RECEBER R, TALVO_MAT.NOTA_SAIDA N,"),
        QStringLiteral("       TALVO_FIN.ESPECIE_COBRANCA EC, TALVO_FIN.CLIENTE C"),
        QStringLiteral(" WHERE T.SEQUENCIAL_TITULO_RECEBER = R.SEQUENCIAL_TITULO_RECEBER"),
        QStringLiteral("   AND NVL(R.SEQUENCIAL_NOTA_SAIDA, N.SEQUENCIAL_NOTA_SAIDA) = N.SEQUENCIAL_NOTA_SAIDA"),
        QStringLiteral("   AND NVL(R.SEQUENCIAL_PEDIDO, 0) = NVL(N.SEQUENCIAL_PEDIDO, 0)"),
        QStringLiteral("   AND T.ID_ESPECIE_COBRANCA = EC.ID_ESPECIE_COBRANCA (+) AND N.CODIGO_CLIENTE = C.CODIGO_CLIENTE"),
        QStringLiteral("   AND N.SEQUENCIAL_NOTA_SAIDA IN (SELECT NUMERO FROM TALVO.CLAUSULA_IN WHERE CHAVE = 1)"),
        QStringLiteral(" ORDER BY N.NOTA_SAIDA, T.NUMERO_TITULO"),
    });
    // Created with no SQL, so query() finds it, but the text must be set before it is opened.
    consulta(this, QStringLiteral("Q_Titulo_Observacao"), {});
    // Runs last, when the queries and print components above already exist by name.
    criaRelatorios();
}

QString TF_Nota_Faturada::formName() const
{
    return QStringLiteral("F_Nota_Faturada");
}

// Names are compared in lower case, so callers may use any case, and a new entry must be written
// here in lower case to match at all. An unknown name returns an invalid QVariant. F gives the
// path only while the file is open and an empty string otherwise. Some names can be read but not
// set, among them utiliza_nfe, numero_nota and v_numero_aux.
QVariant TF_Nota_Faturada::field(const QString& name) const
{
    const QString n = name.toLower();
    if (n == u"sql_impressao") return sql_impressao;
    if (n == u"clausula_in") return clausula_in;
    if (n == u"controla_formulario") return controla_formulario;
    if (n == u"numero_nota_inicial") return numero_nota_inicial;
    if (n == u"sql_impressao_duplicata") return sql_impressao_duplicata;
    if (n == u"verificoucondespeciais") return VerificouCondEspeciais;
    if (n == u"condespeciais") return CondEspeciais;
    if (n == u"extenso") return extenso;
    if (n == u"texto1") return texto1;
    if (n == u"texto2") return texto2;
    if (n == u"texto3") return texto3;
    if (n == u"num") return num;
    if (n == u"f") return F.isOpen() ? F.path() : QString();
    if (n == u"utiliza_nfe") return utiliza_nfe;
    if (n == u"tipo_ambiente") return tipo_ambiente;
    if (n == u"tipo_emissor") return tipo_emissor;
    if (n == u"v_numero_aux") return v_numero_aux;
    if (n == u"v_aux") return v_aux;
    if (n == u"forma_faturamento") return forma_faturamento;
    if (n == u"novo_registro") return novo_registro;
    if (n == u"numero_nota") return numero_nota;
    if (n == u"permite_cancelar") return Permite_Cancelar;
    return {};
}

// Uses the same lower-case comparison as field() and returns false, changing nothing, for an
// unknown or read-only name. The values go through QVariant conversions, so text that is not a
// number becomes 0 in the numeric fields.
bool TF_Nota_Faturada::setField(const QString& name, const QVariant& value)
{
    const QString n = name.toLower();
    if (n == u"sql_impressao") sql_impressao = value.toString();
    else if (n == u"clausula_in") clausula_in = value.toString();
    else if (n == u"controla_formulario") controla_formulario = value.toDouble();
    else if (n == u"numero_nota_inicial") numero_nota_inicial = value.toDouble();
    else if (n == u"sql_impressao_duplicata") sql_impressao_duplicata = value.toString();
    else if (n == u"verificoucondespeciais") VerificouCondEspeciais = value.toBool();
    else if (n == u"condespeciais") CondEspeciais = value.toString();
    else if (n == u"extenso") {
        // The amount in words of Extenso1 and its three lines of 90 characters.
        Extenso1->Value = value.toDouble();
        // Setting extenso takes a number; reading it back gives the words. The split counts
        // characters and may fall inside a word: 120 characters give 90 in texto1, 30 in texto2
        // and an empty texto3. Beyond 270 the rest remains in extenso alone.
        extenso = Extenso1->Text();
        texto1 = extenso.mid(0, 90);
        texto2 = extenso.mid(90, 90);
        texto3 = extenso.mid(180, 90);
    }
    else if (n == u"texto1") texto1 = value.toString();
    else if (n == u"texto2") texto2 = value.toString();
    else if (n == u"texto3") texto3 = value.toString();
    else if (n == u"num") num = value.toInt();
    else if (n == u"f") {
        // A path rewrites the file; an empty value closes it.
        if (F.isOpen())
            F.close();
        // The previous file is closed before this point, whatever the value, so changing the path
        // cannot mix two outputs.
        if (!value.toString().isEmpty())
            F.open(value.toString());
    }
    else if (n == u"v_aux") v_aux = value.toString();
    else return false;
    // True says that the name was recognised, not that a conversion or the opening of the file
    // succeeded.
    return true;
}

// The search stays with the window's direct children, so an equal name inside a child dialog is
// not picked up. Unlike field(), it compares names with their case: Q_FRETE does not find Q_Frete
// and gives null. The window keeps ownership.
db::Query* TF_Nota_Faturada::query(const QString& name) const
{
    return findChild<db::Query*>(name, Qt::FindDirectChildrenOnly);
}

// Finds a component by the name given to componente(), with the same case-sensitive search; null
// if there is none.
textprint::TRDprint* TF_Nota_Faturada::printer(const QString& name) const
{
    return findChild<textprint::TRDprint*>(name, Qt::FindDirectChildrenOnly);
}

ui::PrintDialog* TF_Nota_Faturada::printDialog(const QString& name) const
{
    return findChild<ui::PrintDialog*>(name, Qt::FindDirectChildrenOnly);
}

// The only name answered is F, in either case; the rest give null. The pointer is to the window's
// own member, so it must not be deleted or kept beyond the window's life, and it comes back
// whether or not a file is open.
textprint::TextPrintFile* TF_Nota_Faturada::textFile(const QString& name)
{
    return name.compare(QLatin1String("F"), Qt::CaseInsensitive) == 0 ? &F : nullptr;
}

// Writes as many empty lines as num holds, a field other routines can set through setField; zero
// or a negative number writes none. F has to be opened first, by setting f to a path.
void TF_Nota_Faturada::pula_linha(QObject*)
{
    for (int i = 0; i < num; ++i)
        F.writeLine();
}

} // namespace talvo::invoicing
