/*
 * Builds SQL statements as lists of text lines; nothing is run here. The larger ones are assembled
 * from pieces: a helper fills a template for one source, the result is split into lines, and the
 * entry point joins the sources with UNION ALL inside an outer SELECT that sorts or totals them.
 * UNION ALL pairs columns by position, so a column added to one source must go to the same place
 * in its siblings. Keys, days and currencies stay named parameters for the caller to bind, and the
 * title's parameter name differs between statements.
 */
#include "finance/payables/TituloPagarDetalheSql.h"

namespace talvo::finance::payables {

namespace {

// The text is read as UTF-8 because some statements carry accented aliases, such as "Emissão".
QStringList linhas(const char* texto)
{
    return QString::fromUtf8(texto).split(u'\n');
}

// The columns every source of the payment history gives, after DATA.
const char* const kBaixaPagamento = R"(SELECT pagamento_titulo.DATA_PAGAMENTO DATA, pagamento_titulo.CODIGO_TIPO_BAIXA,
               pagamento_titulo.USUARIO, pagamento_titulo.DATA_CRIACAO,
               NVL(pagamento_titulo.ACRESCIMO1, 0) + NVL(pagamento_titulo.ACRESCIMO2, 0) ACRESCIMOS,
               NVL(pagamento_titulo.DESCONTO1, 0) + NVL(pagamento_titulo.DESCONTO2, 0) DESCONTOS,
               pagamento_titulo.VALOR_LIQUIDO, pagamento_titulo.VALOR_BRUTO, TP.DESCONTO_DIARIO,
               DECODE(MB.SITUACAO, 'C', '*', NULL) CONCILIADO, MP.CIFRA, 0 ESTORNO, 'Aprovado' SITUACAO,
               NVL(CC.CODIGO_BANCO, 0) BANCO, NVL(CC.AGENCIA, '0') AGENCIA, NVL(CC.NUMERO_CONTA, '0') CONTA,
               '(' || NVL(MB.CODIGO_ESPECIE_MOVIMENTO, '0') || ') ' || NVL(MB.DOCUMENTO, '0') DOCUMENTO,
               pagamento_titulo.VALOR_COTACAO, pagamento_titulo.OBSERVACAO, 'Pagar' DESCRICAO_ORIGEM_LANCAMENTO
          FROM TALVO_FIN.PAGAMENTO_TITULO pagamento_titulo
          JOIN TALVO_FIN.TITULO_PAGAR TP ON TP.SEQUENCIAL_TITULO_PAGAR = pagamento_titulo.SEQUENCIAL_TITULO_PAGAR
          LEFT JOIN TALVO_FIN.MOVIMENTO_BANCARIO MB ON MB.SEQUENCIAL_MOVIMENTO_BANCARIO = pagamento_titulo.SEQUENCIAL_MOVIMENTO_BANCARIO
          LEFT JOIN TALVO_FIN.CONTA_CORRENTE CC ON CC.SEQUENCIAL_CONTA_CORRENTE = MB.SEQUENCIAL_CONTA_CORRENTE
          LEFT JOIN TALVO_FIN.INDICE MP ON MP.CODIGO_INDICE = pagamento_titulo.MOEDA_PAGAMENTO
         WHERE pagamento_titulo.SEQUENCIAL_TITULO_PAGAR = :sequencial
/*FILTRO*/)";

// An invoice settlement: its currency is the first foreign one when the title is
// in it, else the national one.
QString baixaFatura(const char* tabela, const char* situacao, const char* condicao,
                    const char* documento, const char* origem, const char* juncao)
{
    // One arg() call fills the six markers: %1 table, %2 status text, %3 extra condition, %4
    // document, %5 origin, %6 further joins. Condition and joins are glued to the end of a line,
    // so a non-empty one must open with its own line break. The constant bank columns keep the
    // column count equal to that of the other sources.
    return QStringLiteral(R"(SELECT PF.DATA, PF.CODIGO_TIPO_BAIXA, PF.USUARIO, PF.DATA_CRIACAO,
               NVL(PF.ACRESCIMO1, 0) + NVL(PF.ACRESCIMO2, 0) ACRESCIMOS,
               NVL(PF.DESCONTO1, 0) + NVL(PF.DESCONTO2, 0) DESCONTOS,
               PF.VALOR_LIQUIDO, PF.VALOR_BRUTO, TP.DESCONTO_DIARIO, NULL CONCILIADO,
               (SELECT I.CIFRA FROM TALVO_FIN.INDICE I, TALVO.CONFIG_TALVO CF
                 WHERE I.CODIGO_INDICE = DECODE(TP.CODIGO_INDICE, CF.MOEDA_ESTRANGEIRA1, CF.MOEDA_ESTRANGEIRA1, CF.MOEDA_NACIONAL)) CIFRA,
               0 ESTORNO, '%2' SITUACAO, 0 BANCO, NULL AGENCIA, '0' CONTA, %4 DOCUMENTO,
               0 VALOR_COTACAO, PF.OBSERVACAO, %5 DESCRICAO_ORIGEM_LANCAMENTO
          FROM %1 PF
          JOIN TALVO_FIN.TITULO_PAGAR TP ON TP.SEQUENCIAL_TITULO_PAGAR = PF.SEQUENCIAL_TITULO_PAGAR
          JOIN TALVO_FIN.ESPECIE_TITULO ET ON ET.SEQUENCIAL_ESPECIE_TITULO = TP.SEQUENCIAL_ESPECIE_TITULO%6
         WHERE PF.SEQUENCIAL_TITULO_PAGAR = :sequencial%3)")
        .arg(QString::fromLatin1(tabela), QString::fromUtf8(situacao),
             QString::fromLatin1(condicao), QString::fromLatin1(documento), QString::fromLatin1(origem),
             QString::fromLatin1(juncao));
}

// A reversed payment (movement `movimento` of the reversal), dated by `data`.
QString baixaEstorno(const char* movimento, const char* data, const char* usuario, const char* criacao, int estorno)
{
    // The four strings fill %1 to %4, then the number takes %5, the lowest marker left. The bank
    // movement is joined through the column named by %1, so one reversal can be read with either
    // of its two movements. The outer joins keep a reversal that has no movement: BANCO is then 0
    // and DOCUMENTO "(0) 0".
    return QStringLiteral(R"(SELECT %2 DATA, EPT.CODIGO_TIPO_BAIXA, %3 USUARIO, %4 DATA_CRIACAO,
               NVL(EPT.ACRESCIMO1, 0) + NVL(EPT.ACRESCIMO2, 0) ACRESCIMOS,
               NVL(EPT.DESCONTO1, 0) + NVL(EPT.DESCONTO2, 0) DESCONTOS,
               EPT.VALOR_LIQUIDO, EPT.VALOR_BRUTO, TP.DESCONTO_DIARIO,
               DECODE(MB.SITUACAO, 'C', '*', NULL) CONCILIADO, MP.CIFRA, %5 ESTORNO, 'Aprovado' SITUACAO,
               NVL(CC.CODIGO_BANCO, 0) BANCO, NVL(CC.AGENCIA, '0') AGENCIA, NVL(CC.NUMERO_CONTA, '0') CONTA,
               '(' || NVL(MB.CODIGO_ESPECIE_MOVIMENTO, '0') || ') ' || NVL(MB.DOCUMENTO, '0') DOCUMENTO,
               EPT.VALOR_COTACAO, NULL OBSERVACAO, 'Pagar' DESCRICAO_ORIGEM_LANCAMENTO
          FROM TALVO_FIN.ESTORNO_PAGAMENTO EP
          JOIN TALVO_FIN.ESTORNO_PAGAMENTO_TITULO EPT ON EPT.ID_ESTORNO_PAGAMENTO = EP.ID_ESTORNO_PAGAMENTO
          JOIN TALVO_FIN.TITULO_PAGAR TP ON TP.SEQUENCIAL_TITULO_PAGAR = EPT.SEQUENCIAL_TITULO_PAGAR
          LEFT JOIN TALVO_FIN.MOVIMENTO_BANCARIO MB ON MB.SEQUENCIAL_MOVIMENTO_BANCARIO = EP.%1
          LEFT JOIN TALVO_FIN.CONTA_CORRENTE CC ON CC.SEQUENCIAL_CONTA_CORRENTE = MB.SEQUENCIAL_CONTA_CORRENTE
          LEFT JOIN TALVO_FIN.INDICE MP ON MP.CODIGO_INDICE = EPT.MOEDA_PAGAMENTO
         WHERE EPT.SEQUENCIAL_TITULO_PAGAR = :sequencial)")
        .arg(QString::fromLatin1(movimento), QString::fromLatin1(data), QString::fromLatin1(usuario),
             QString::fromLatin1(criacao))
        .arg(estorno);
}

// (B): a split row of the advance on an existing commitment; (C): not a trip advance.
const char* const kRateioAdiantamento =
    "           AND EXISTS (SELECT 1 FROM TALVO_FIN.CUSTO_TITULO_PAGAR CT, TALVO_GER.EMPENHO EM\n"
    "                        WHERE CT.SEQUENCIAL_TITULO_PAGAR = TP.SEQUENCIAL_TITULO_PAGAR AND EM.CODIGO_EMPENHO = CT.CODIGO_EMPENHO)\n"
    "           AND NOT EXISTS (SELECT 1 FROM TALVO_VEN.ADIANTAMENTO_VIAGEM AV\n"
    "                            WHERE AV.ID_ADIANTAMENTO_FORNECEDOR = TP.ID_ADIANTAMENTO_FORNECEDOR)";

// The common frame of the advance sources. tabelas must start with a comma and condicoes with a
// line break, as both are appended to a finished line; rateio is a whole block that replaces the
// default split condition.
QString adiantamento(const char* comentario, const char* colunas, const char* tabelas, const char* condicoes,
                     const char* rateio = kRateioAdiantamento)
{
    // NVL reads an empty approval status as 'N'; a bare NULL <> 'R' is not true in SQL and would
    // drop those titles.
    return QStringLiteral(R"(        %1
        SELECT %2
          FROM TALVO_FIN.TITULO_PAGAR TP, TALVO_MAT.FORNECEDOR F, TALVO_FIS.EMPRESA E%3
         WHERE TP.SEQUENCIAL_TITULO_PAGAR = :CHAVE
           AND TP.ORIGEM = 'A'
           AND NVL(TP.SITUACAO_APROVACAO, 'N') <> 'R'
           AND F.CODIGO_FORNECEDOR = TP.CODIGO_FORNECEDOR
           AND E.CODIGO_EMPRESA = TP.CODIGO_EMPRESA%4
%5)")
        .arg(QString::fromLatin1(comentario), QString::fromLatin1(colunas), QString::fromLatin1(tabelas),
             QString::fromLatin1(condicoes), QString::fromLatin1(rateio));
}

} // namespace

QStringList sqlValorAtualizado()
{
    return linhas("select /* PRG #4044 */ TALVO_FIN.PKG_TITULO_PAGAR.VALOR_ATUALIZADO(T.SEQUENCIAL_TITULO_PAGAR, "
                  "TRUNC(SYSDATE) )  valor_atualizado\n"
                  "  from talvo_fin.titulo_pagar t\n"
                  " where t.sequencial_titulo_pagar = :sequencial_titulo_pagar");
}

// The head leaves a parenthesis open, the sources follow as X, and the tail closes it. Both totals
// are columns repeated on the rows, so a title with no history returns no row and no totals.
QStringList sqlBaixa()
{
    // For a title in another currency the open amount is worked out in that currency, then
    // multiplied by the day's index: 1000 less 400 liquidated, at 5.00, gives 3000.
    // VALOR_LIQUIDADO sums the rows marked 'Aprovado': with 100 approved and 50 awaiting approval,
    // both rows show 100. The sources' status texts are therefore part of the calculation, not
    // just labels.
    QStringList s = linhas(R"(SELECT /*PRG #4044*/ X.*,
       CASE WHEN T.CODIGO_INDICE <> C.MOEDA_NACIONAL
            THEN (T.VALOR - ROUND(TALVO_FIN.PKG_TITULO_PAGAR.VALOR_LIQUIDADO(T.SEQUENCIAL_TITULO_PAGAR, :HOJE, T.CODIGO_INDICE), 2))
                 * TALVO_FIN.VALOR_INDICE(T.CODIGO_INDICE, :HOJE)
            ELSE TALVO_FIN.PKG_TITULO_PAGAR.VALOR_ABERTO(T.SEQUENCIAL_TITULO_PAGAR) END VALOR_ABERTO,
       SUM(CASE WHEN X.SITUACAO = 'Aprovado' THEN NVL(X.VALOR_LIQUIDO, 0) ELSE 0 END) OVER () VALOR_LIQUIDADO
  FROM ()");
    s << QString::fromUtf8(kBaixaPagamento).split(u'\n');
    s << QStringLiteral("        UNION ALL");
    // DECODE treats NULL as equal to NULL, so a settlement with no return invoice shows the
    // title's kind and number, and a linked one shows the outgoing invoice, as in "(DEV-NF: 456)".
    // The added joins are outer to keep ordinary settlements in the list.
    s << baixaFatura("TALVO_FIN.PAGAMENTO_FATURA", "Aprovado", "",
                     "DECODE(NDA.ID_PAGAMENTO_FATURA, NULL, '(' || ET.CODIGO_ESPECIE || ') ' || TP.NUMERO_TITULO, "
                     "'(DEV-NF: ' || NS.NOTA_SAIDA || ')')",
                     "DECODE(PF.ORIGEM_LANCAMENTO, 'LTR', 'Receber', 'Pagar')",
                     "\n          LEFT JOIN TALVO_MAT.NOTA_DEVOLUCAO_ABATIMENTO NDA ON NDA.ID_PAGAMENTO_FATURA = PF.ID_PAGAMENTO_FATURA"
                     "\n          LEFT JOIN TALVO_MAT.NOTA_DEVOLUCAO ND ON ND.SEQUENCIAL_NOTA_DEVOLUCAO = NDA.SEQUENCIAL_NOTA_DEVOLUCAO"
                     "\n          LEFT JOIN TALVO_MAT.NOTA_SAIDA NS ON NS.SEQUENCIAL_NOTA_SAIDA = ND.SEQUENCIAL_NOTA_SAIDA")
             .split(u'\n');
    s << QStringLiteral("        UNION ALL");
    // The status text differs from 'Aprovado', which keeps pending settlements out of
    // VALOR_LIQUIDADO while they still show in the history.
    s << baixaFatura("TALVO_GER.PAGAMENTO_FATURA_WF", "Aguardando Aprovação",
                     "\n           AND PF.SITUACAO = 'P'", "'(' || ET.CODIGO_ESPECIE || ') ' || TP.NUMERO_TITULO", "'Pagar'", "")
             .split(u'\n');
    s << QStringLiteral("        UNION ALL");
    // With the next source this gives two lines for one reversal: a payment of the 5th reversed on
    // the 9th shows on the 5th with ESTORNO 0 and on the 9th with ESTORNO 1, under the user of the
    // reversal.
    s << baixaEstorno("ID_MOVIMENTO_ESTORNADO", "EPT.DATA_PAGAMENTO", "EPT.USUARIO", "EPT.DATA_CRIACAO", 0).split(u'\n');
    s << QStringLiteral("        UNION ALL");
    s << baixaEstorno("ID_MOVIMENTO_GERADO", "EP.DATA", "EP.USUARIO", "EP.DATA_CRIACAO", 1).split(u'\n');
    s << linhas(R"(       ) X, TALVO_FIN.TITULO_PAGAR T, TALVO.CONFIG_TALVO C
 WHERE T.SEQUENCIAL_TITULO_PAGAR = :sequencial
 ORDER BY X.DATA, X.DATA_CRIACAO)");
    return s;
}

QStringList sqlConfigTalvo()
{
    // Gives the currency of one of the title's payments made outside the national currency, or
    // null when there are fewer than reg. ROWNUM first becomes the column reg in an inner query,
    // because a direct ROWNUM = 2 can never match. Only the first column takes a comma: moeda(1)
    // ends in "moeda_internacional1,".
    auto moeda = [](int reg) {
        return QStringLiteral("       (SELECT moeda_pagamento FROM (SELECT r.moeda_pagamento, ROWNUM reg FROM "
                              "talvo_fin.pagamento_titulo r, talvo.config_talvo c WHERE r.sequencial_titulo_pagar = "
                              ":sequencial_titulo_pagar AND r.moeda_pagamento <> c.moeda_nacional ORDER BY "
                              "r.sequencial_movimento_bancario) WHERE reg = %1) moeda_internacional%1%2")
            .arg(reg)
            .arg(reg == 1 ? QStringLiteral(",") : QString());
    };
    return {QStringLiteral("select /*PRG #4044*/ c.conta_moeda_internacional,"), moeda(1), moeda(2),
            QStringLiteral("  from talvo.config_talvo c")};
}

// Each half of the union aggregates without GROUP BY and so gives one row even for a title with no
// payments; the outer NVL turns its empty sums into zeros.
QStringList sqlResumo()
{
    // N is the national total; E1 and E2 go by the configured foreign currencies, I1 and I2 by the
    // two passed in. When CONTA_MOEDA_INTERNACIONAL is 0 or null, I1 stands in for a zero E1: 0
    // and 250 give 250. Otherwise I1 is shown even if E1 has an amount. An invoice settlement
    // follows the title's currency and counts as national unless that is the first foreign one, as
    // baixaFatura does for CIFRA.
    return linhas(R"(SELECT /*PRG #4044*/ NVL(SUM(X.N), 0) VALOR_LIQUIDADO_N,
       CASE WHEN NVL(MAX(X.CONTA_MOEDA_INTERNACIONAL), 0) = 0
            THEN CASE WHEN NVL(SUM(X.E1), 0) = 0 THEN NVL(SUM(X.I1), 0) ELSE NVL(SUM(X.E1), 0) END
            ELSE NVL(SUM(X.I1), 0) END VALOR_LIQUIDADO1_E,
       CASE WHEN NVL(MAX(X.CONTA_MOEDA_INTERNACIONAL), 0) = 0
            THEN CASE WHEN NVL(SUM(X.E2), 0) = 0 THEN NVL(SUM(X.I2), 0) ELSE NVL(SUM(X.E2), 0) END
            ELSE NVL(SUM(X.I2), 0) END VALOR_LIQUIDADO2_E
  FROM (SELECT SUM(CASE WHEN P.MOEDA_PAGAMENTO = C.MOEDA_NACIONAL THEN P.VALOR_LIQUIDO ELSE 0 END) N,
               SUM(CASE WHEN P.MOEDA_PAGAMENTO = NVL(C.MOEDA_ESTRANGEIRA1, 0) THEN P.VALOR_LIQUIDO ELSE 0 END) E1,
               SUM(CASE WHEN P.MOEDA_PAGAMENTO = NVL(C.MOEDA_ESTRANGEIRA2, 0) THEN P.VALOR_LIQUIDO ELSE 0 END) E2,
               SUM(CASE WHEN P.MOEDA_PAGAMENTO = NVL(:moeda_internacional1, 0) THEN P.VALOR_LIQUIDO ELSE 0 END) I1,
               SUM(CASE WHEN P.MOEDA_PAGAMENTO = NVL(:moeda_internacional2, 0) THEN P.VALOR_LIQUIDO ELSE 0 END) I2,
               MAX(C.CONTA_MOEDA_INTERNACIONAL) CONTA_MOEDA_INTERNACIONAL
          FROM TALVO_FIN.PAGAMENTO_TITULO P, TALVO.CONFIG_TALVO C
         WHERE P.SEQUENCIAL_TITULO_PAGAR = :sequencial
        UNION ALL
        SELECT SUM(CASE WHEN T.CODIGO_INDICE = NVL(C.MOEDA_ESTRANGEIRA1, 0) THEN 0 ELSE PF.VALOR_LIQUIDO END) N,
               SUM(CASE WHEN T.CODIGO_INDICE = NVL(C.MOEDA_ESTRANGEIRA1, 0) THEN PF.VALOR_LIQUIDO ELSE 0 END) E1,
               SUM(CASE WHEN T.CODIGO_INDICE = NVL(C.MOEDA_ESTRANGEIRA2, 0) THEN PF.VALOR_LIQUIDO ELSE 0 END) E2,
               SUM(CASE WHEN T.CODIGO_INDICE = NVL(:moeda_internacional1, 0) THEN PF.VALOR_LIQUIDO ELSE 0 END) I1,
               SUM(CASE WHEN T.CODIGO_INDICE = NVL(:moeda_internacional2, 0) THEN PF.VALOR_LIQUIDO ELSE 0 END) I2,
               MAX(C.CONTA_MOEDA_INTERNACIONAL) CONTA_MOEDA_INTERNACIONAL
          FROM TALVO_FIN.PAGAMENTO_FATURA PF, TALVO_FIN.TITULO_PAGAR T, TALVO.CONFIG_TALVO C
         WHERE PF.SEQUENCIAL_TITULO_PAGAR = :sequencial
           AND T.SEQUENCIAL_TITULO_PAGAR = PF.SEQUENCIAL_TITULO_PAGAR) X)");
}

// Sums what used up an advance and what came back: 1000 with 300 and 200 compensated and 100
// reimbursed leaves SALDO 400. The outer query groups by VALOR_ADIANTAMENTO, so a source reporting
// a different figure would come out as a second row with its own balance.
QStringList sqlTotalAdiantamento()
{
    QStringList s = linhas(R"(SELECT /*PRG #4044*/ X.VALOR_ADIANTAMENTO, SUM(NVL(X.COMPENSADO, 0)) T_COMPENSADO,
       SUM(NVL(X.RESARCIDO, 0)) T_RESARCIDO,
       NVL(X.VALOR_ADIANTAMENTO, 0) - SUM(NVL(X.COMPENSADO, 0)) - SUM(NVL(X.RESARCIDO, 0)) SALDO
  FROM ()");
    // What came back is the receivable title's value less its open part: 500 with 200 still open
    // counts 300.
    s << adiantamento("/*TITULOS RESARCIDOS*/",
                      "AF.VALOR_ADIANTAMENTO, 0 COMPENSADO,\n"
                      "               TR.VALOR - TALVO_FIN.PKG_TITULO_RECEBER.VALOR_ABERTO(TR.SEQUENCIAL_TITULO_RECEBER, SYSDATE) RESARCIDO",
                      ", TALVO_FIN.ADIANTAMENTO_FORNECEDOR AF, TALVO_FIN.ADIANTAMENTO_RESARCIMENTO AR, TALVO_FIN.TITULO_RECEBER TR",
                      "\n           AND AF.ID_ADIANTAMENTO_FORNECEDOR = TP.ID_ADIANTAMENTO_FORNECEDOR"
                      "\n           AND AR.ID_ADIANTAMENTO_FORNECEDOR = AF.ID_ADIANTAMENTO_FORNECEDOR"
                      "\n           AND TR.SEQUENCIAL_TITULO_RECEBER = AR.SEQUENCIAL_TITULO_RECEBER")
             .split(u'\n');
    s << QStringLiteral("        UNION ALL");
    s << adiantamento("/*COMPENSADOS*/", "TP.VALOR VALOR_ADIANTAMENTO, VN.VALOR_PAGO COMPENSADO, 0 RESARCIDO",
                      ", TALVO_MAT.VENCIMENTOS_NOTA VN",
                      "\n           AND VN.SEQUENCIAL_TITULO_PAGAR = TP.SEQUENCIAL_TITULO_PAGAR")
             .split(u'\n');
    s << QStringLiteral("        UNION ALL");
    // The configured occurrence writes off what the invoices left: of 1000 with 600 used, the
    // source above counts 600 and this one 400, bringing the balance to 0. EXISTS counts the
    // remainder once however many such occurrences there are. NVL is needed because a SUM over no
    // invoices is null and would make the whole amount null.
    s << adiantamento("/*COMPENSADO COM OCORRENCIA*/",
                      "TP.VALOR VALOR_ADIANTAMENTO,\n"
                      "               TP.VALOR - NVL((SELECT SUM(VN.VALOR_PAGO) FROM TALVO_MAT.VENCIMENTOS_NOTA VN\n"
                      "                                WHERE VN.SEQUENCIAL_TITULO_PAGAR = TP.SEQUENCIAL_TITULO_PAGAR), 0) COMPENSADO,\n"
                      "               0 RESARCIDO",
                      ", TALVO_FIN.PARAMETROS P",
                      "\n           AND P.CODIGO_EMPRESA = TP.CODIGO_EMPRESA"
                      "\n           AND EXISTS (SELECT 1 FROM TALVO_FIN.HISTORICO_OCORRENCIA HO"
                      "\n                        WHERE HO.SEQUENCIAL_TITULO_PAGAR = TP.SEQUENCIAL_TITULO_PAGAR"
                      "\n                          AND HO.CODIGO_OCORRENCIA = P.OCORRENCIA_ADIANTAMENTO)",
                      // The commitment is joined outer here: any split row counts.
                      "           AND EXISTS (SELECT 1 FROM TALVO_FIN.CUSTO_TITULO_PAGAR CT\n"
                      "                        WHERE CT.SEQUENCIAL_TITULO_PAGAR = TP.SEQUENCIAL_TITULO_PAGAR)\n"
                      "           AND NOT EXISTS (SELECT 1 FROM TALVO_VEN.ADIANTAMENTO_VIAGEM AV\n"
                      "                            WHERE AV.ID_ADIANTAMENTO_FORNECEDOR = TP.ID_ADIANTAMENTO_FORNECEDOR)")
             .split(u'\n');
    s << QStringLiteral("        UNION ALL");
    // LEAST caps the use at the advance: an invoice of 1200 against 1000 counts 1000. The NOT
    // EXISTS leaves titles with VENCIMENTOS_NOTA rows to the source that reads them, or the same
    // use could count twice.
    s << adiantamento("/*COMPENSADOS COM UMA NOTA*/",
                      "TP.VALOR VALOR_ADIANTAMENTO, LEAST(N.VALOR_TOTAL, TP.VALOR) COMPENSADO, 0 RESARCIDO",
                      ", TALVO_MAT.NOTA_ENTRADA N",
                      "\n           AND N.SEQUENCIAL_NOTA_ENTRADA = TP.SEQUENCIAL_NOTA_ENTRADA"
                      "\n           AND NOT EXISTS (SELECT 1 FROM TALVO_MAT.VENCIMENTOS_NOTA VN"
                      "\n                            WHERE VN.SEQUENCIAL_TITULO_PAGAR = TP.SEQUENCIAL_TITULO_PAGAR)")
             .split(u'\n');
    // These lines bypass the common frame, so origin, approval status and split rows are not
    // tested. They already end in UNION ALL, and the next source is added without one.
    s << linhas(R"(        UNION ALL
        /*COMPENSADOS TIPO BAIXA*/
        SELECT TP.VALOR VALOR_ADIANTAMENTO, PA.VALOR_PAGO COMPENSADO, 0 RESARCIDO
          FROM TALVO_FIN.TITULO_PAGAR TP, TALVO_FIN.PAGAMENTO_TIT_COM_ADIANTAMENTO PA
         WHERE TP.SEQUENCIAL_TITULO_PAGAR = :CHAVE
           AND PA.SEQUENCIAL_TITULO_ADIANTAMENTO = TP.SEQUENCIAL_TITULO_PAGAR
        UNION ALL)");
    // The amounts are null, which the outer NVL counts as 0, so that an advance not used yet still
    // returns its value and full balance.
    s << adiantamento("", "TP.VALOR VALOR_ADIANTAMENTO, NULL COMPENSADO, NULL RESARCIDO", "",
                      "\n           AND TP.SEQUENCIAL_NOTA_ENTRADA IS NULL"
                      "\n           AND NOT EXISTS (SELECT 1 FROM TALVO_FIN.ADIANTAMENTO_RESARCIMENTO AR"
                      "\n                            WHERE AR.ID_ADIANTAMENTO_FORNECEDOR = TP.ID_ADIANTAMENTO_FORNECEDOR)")
             .split(u'\n');
    s << QStringLiteral("       ) X GROUP BY X.VALOR_ADIANTAMENTO");
    return s;
}

// Read from the advance's side: :CHAVE is the advance and the rows are the titles it paid.
// sqlTitulosAdiantamento reads the same table from the other end, from a paid title to its
// advances.
QStringList sqlTipoBaixa()
{
    return linhas(R"(SELECT /*PRG #4044*/ P.*, F.RAZAO_SOCIAL, T.NUMERO_TITULO, T.DATA_BAIXA
  FROM TALVO_FIN.PAGAMENTO_TIT_COM_ADIANTAMENTO P, TALVO_FIN.TITULO_PAGAR T, TALVO_MAT.FORNECEDOR F
 WHERE P.SEQUENCIAL_TITULO_ADIANTAMENTO = :CHAVE
   AND T.SEQUENCIAL_TITULO_PAGAR = P.SEQUENCIAL_TITULO_PAGAR
   AND F.CODIGO_FORNECEDOR = T.CODIGO_FORNECEDOR)");
}

QStringList sqlTitulosAdiantamento()
{
    return linhas(R"(SELECT /*PRG #4044*/ a.sequencial_titulo_pagar, a.numero_titulo, a.valor, a.data_baixa,
       a.codigo_fornecedor, f.razao_social, p.valor_pago, SUM(p.valor_pago) OVER () total_pago
  FROM talvo_fin.pagamento_tit_com_adiantamento p, talvo_fin.titulo_pagar a, talvo_mat.fornecedor f
 WHERE p.sequencial_titulo_pagar = :sequencial_titulo_pagar
   AND a.sequencial_titulo_pagar = p.sequencial_titulo_adiantamento
   AND f.codigo_fornecedor = a.codigo_fornecedor)");
}

QStringList sqlCotacao()
{
    // With :ORIGEM 'T' the rate is the one passed in :VALOR; otherwise it is looked up for :HOJE,
    // and both columns agree.
    return {QStringLiteral("SELECT DECODE(:ORIGEM, 'T', :VALOR, TALVO_FIN.VALOR_INDICE(:CODIGO_INDICE,:HOJE)) VALOR_CAMBIO,"),
            QStringLiteral("       TALVO_FIN.VALOR_INDICE(:CODIGO_INDICE,:HOJE) COTACAO_HOJE"),
            QStringLiteral("  FROM DUAL")};
}

QStringList sqlConversao(bool destino)
{
    QStringList s = linhas(R"(SELECT /*PRG #4044*/ A.SEQUENCIAL_TITULO_PAGAR "Chave", A.CODIGO_FORNECEDOR "Fornecedor",
       A.DATA_EMISSAO "Emissão", A.DATA_VENCIMENTO "Vencimento", A.CODIGO_EMPRESA_LOCAL "Local",
       A.CODIGO_EMPRESA "Empresa", A.NUMERO_TITULO "Número Título", %1 "Valor",
       C.SEQUENCIAL_CONVERSAO "Conversão", C.DATA "Data", E.CODIGO_ESPECIE "Esp"
  FROM TALVO_FIN.TITULO_PAGAR A, TALVO_FIN.ITEM_CONVERSAO_PAGAR B, TALVO_FIN.CONVERSAO_TITULO_PAGAR C,
       TALVO_FIN.ESPECIE_TITULO E
 WHERE A.SEQUENCIAL_TITULO_PAGAR = B.%2
   AND C.SEQUENCIAL_CONVERSAO = B.SEQUENCIAL_CONVERSAO
   AND C.CODIGO_EMPRESA = A.CODIGO_EMPRESA
   AND E.SEQUENCIAL_ESPECIE_TITULO = A.SEQUENCIAL_ESPECIE_TITULO
   AND C.SEQUENCIAL_CONVERSAO = :SEQUENCIAL_CONVERSAO)");
    // The markers are replaced line by line on the finished list; arg() would log a warning on the
    // lines that carry none.
    for (QString& l : s)
        l = l.replace(QLatin1String("%1"), destino ? QLatin1String("A.VALOR") : QLatin1String("B.VALOR"))
                .replace(QLatin1String("%2"),
                         destino ? QLatin1String("SEQUENCIAL_TITULO_DESTINO") : QLatin1String("SEQUENCIAL_TITULO_ORIGEM"));
    // Several items can point to one destination title: three origins joined into one give three
    // rows, which the grouping folds into one. A column added to the SELECT must be added here
    // too, or Oracle rejects the statement.
    if (destino)
        s << QStringLiteral(" GROUP BY A.SEQUENCIAL_TITULO_PAGAR, A.CODIGO_FORNECEDOR, A.DATA_EMISSAO, A.DATA_VENCIMENTO,")
          << QStringLiteral("          A.CODIGO_EMPRESA_LOCAL, A.CODIGO_EMPRESA, A.NUMERO_TITULO, A.VALOR,")
          << QStringLiteral("          C.SEQUENCIAL_CONVERSAO, C.DATA, E.CODIGO_ESPECIE");
    return s;
}

QStringList sqlNotaEntrada()
{
    // An invoice reaches a title by three routes: the title's own link, VENCIMENTOS_NOTA, or an
    // ACERTO. The NOT EXISTS tests keep them apart: the first gives way when the invoice has
    // VENCIMENTOS_NOTA rows, and the first two when the title is in ACERTO_FORMA_PAGAMENTO.
    // Without them the same invoice could be listed twice. VALOR_PAGO is the invoice total, except
    // on the second route, where it is the amount of the VENCIMENTOS_NOTA row.
    return linhas(R"(SELECT * FROM(
SELECT /*PRG #4044*/ N.SEQUENCIAL_NOTA_ENTRADA, N.NOTA_ENTRADA, N.ESPECIE, N.SERIE, N.DATA_ENTRADA, N.DATA_EMISSAO,
       C.SEQUENCIAL_CATEGORIA_ENTRADA ||' - '|| C.DESCRICAO DESC_CATEGORIA, N.VALOR_TOTAL, N.VALOR_TOTAL VALOR_PAGO,
       NVL((SELECT SUM(X.VALOR) OVER() FROM TALVO_FIN.TITULO_PAGAR X
             WHERE X.SEQUENCIAL_TITULO_PAGAR = T.SEQUENCIAL_TITULO_PAGAR AND X.ORIGEM = 'A'
               AND NOT EXISTS (SELECT 1 FROM TALVO_MAT.VENCIMENTOS_NOTA VX
                                WHERE VX.SEQUENCIAL_TITULO_PAGAR = X.SEQUENCIAL_TITULO_PAGAR)), 0) ADIANTAMENTO,
       SUBSTR(TALVO_MAT.PKG_ORDEM_COMPRA_ENTREGUE.CONCATENA_ORDEM_COMPRA(NVL(N.SEQUENCIAL_NOTA_ENTRADA,0)),1,250) ORDEM_COMPRA
  FROM TALVO_FIN.TITULO_PAGAR T, TALVO_MAT.NOTA_ENTRADA N, TALVO_MAT.CATEGORIA_NOTA_ENTRADA C
 WHERE T.SEQUENCIAL_TITULO_PAGAR = :SEQUENCIAL_TITULO_PAGAR
   AND N.SEQUENCIAL_NOTA_ENTRADA = T.SEQUENCIAL_NOTA_ENTRADA
   AND C.SEQUENCIAL_CATEGORIA_ENTRADA(+) = N.SEQUENCIAL_CATEGORIA_ENTRADA
   AND NOT EXISTS (SELECT 1 FROM TALVO_MAT.VENCIMENTOS_NOTA V WHERE V.SEQUENCIAL_NOTA_ENTRADA = N.SEQUENCIAL_NOTA_ENTRADA)
   AND NOT EXISTS (SELECT 1 FROM TALVO_PEC.ACERTO_FORMA_PAGAMENTO AF WHERE AF.SEQUENCIAL_TITULO_PAGAR = T.SEQUENCIAL_TITULO_PAGAR)
UNION ALL
SELECT N.SEQUENCIAL_NOTA_ENTRADA, N.NOTA_ENTRADA, N.ESPECIE, N.SERIE, N.DATA_ENTRADA, N.DATA_EMISSAO,
       C.SEQUENCIAL_CATEGORIA_ENTRADA ||' - '|| C.DESCRICAO DESC_CATEGORIA, N.VALOR_TOTAL, VN.VALOR_PAGO,
       NVL((SELECT DISTINCT SUM(VNX.VALOR_PAGO) OVER() FROM TALVO_MAT.VENCIMENTOS_NOTA VNX, TALVO_FIN.TITULO_PAGAR TX
             WHERE VNX.SEQUENCIAL_NOTA_ENTRADA = N.SEQUENCIAL_NOTA_ENTRADA
               AND TX.SEQUENCIAL_TITULO_PAGAR = VNX.SEQUENCIAL_TITULO_PAGAR AND TX.ORIGEM = 'A'), 0) ADIANTAMENTO,
       SUBSTR(TALVO_MAT.PKG_ORDEM_COMPRA_ENTREGUE.CONCATENA_ORDEM_COMPRA(NVL(N.SEQUENCIAL_NOTA_ENTRADA,0)),1,250) ORDEM_COMPRA
  FROM TALVO_MAT.VENCIMENTOS_NOTA VN, TALVO_MAT.NOTA_ENTRADA N, TALVO_MAT.CATEGORIA_NOTA_ENTRADA C
 WHERE VN.SEQUENCIAL_TITULO_PAGAR = :SEQUENCIAL_TITULO_PAGAR
   AND N.SEQUENCIAL_NOTA_ENTRADA = VN.SEQUENCIAL_NOTA_ENTRADA
   AND C.SEQUENCIAL_CATEGORIA_ENTRADA(+) = N.SEQUENCIAL_CATEGORIA_ENTRADA
   AND NOT EXISTS (SELECT 1 FROM TALVO_PEC.ACERTO_FORMA_PAGAMENTO AF WHERE AF.SEQUENCIAL_TITULO_PAGAR = VN.SEQUENCIAL_TITULO_PAGAR)
UNION ALL
SELECT N.SEQUENCIAL_NOTA_ENTRADA, N.NOTA_ENTRADA, N.ESPECIE, N.SERIE, N.DATA_ENTRADA, N.DATA_EMISSAO,
       C.SEQUENCIAL_CATEGORIA_ENTRADA ||' - '|| C.DESCRICAO DESC_CATEGORIA, N.VALOR_TOTAL, N.VALOR_TOTAL VALOR_PAGO,
       NVL((SELECT SUM(A1.VALOR_ADIANTAMENTO) FROM TALVO_PEC.ACERTO A1, TALVO_PEC.ACERTO_NOTA_FISCAL ANF1, TALVO_MAT.NOTA_ENTRADA N1
             WHERE A1.ID_ACERTO = A.ID_ACERTO AND ANF1.ID_ACERTO = A1.ID_ACERTO
               AND N1.SEQUENCIAL_NOTA_ENTRADA = ANF1.SEQUENCIAL_NOTA_ENTRADA), 0) ADIANTAMENTO,
       TO_CHAR(A.ID_ORDEM_COMPRA_GADO|| ' - ' ||TO_CHAR(A.DATA,'DD/MM/YYYY')) ORDEM_COMPRA
  FROM TALVO_PEC.ACERTO_FORMA_PAGAMENTO AFP, TALVO_PEC.ACERTO A, TALVO_PEC.ACERTO_NOTA_FISCAL ANF,
       TALVO_MAT.NOTA_ENTRADA N, TALVO_MAT.CATEGORIA_NOTA_ENTRADA C
 WHERE AFP.SEQUENCIAL_TITULO_PAGAR = :SEQUENCIAL_TITULO_PAGAR
   AND A.ID_ACERTO = AFP.ID_ACERTO
   AND ANF.ID_ACERTO = A.ID_ACERTO
   AND N.SEQUENCIAL_NOTA_ENTRADA = ANF.SEQUENCIAL_NOTA_ENTRADA
   AND C.SEQUENCIAL_CATEGORIA_ENTRADA(+) = N.SEQUENCIAL_CATEGORIA_ENTRADA
))");
}

QStringList sqlCustoTituloPagar()
{
    // The commitment must exist for a split row to show, while cost object and history may be
    // missing. DECODE leaves the label of a missing cost object null; Oracle joins null as empty
    // text, which would otherwise give "() ".
    return linhas(R"(SELECT /*PRG #4044*/ C.ID_CUSTO_TITULO_PAGAR, C.SEQUENCIAL_TITULO_PAGAR, C.CODIGO_EMPENHO,
       C.CODIGO_OBJETO_CUSTO, C.VALOR, C.OBSERVACAO, C.ID_HISTORICO, C.ORIGEM,
       DECODE(C.CODIGO_OBJETO_CUSTO, NULL, NULL, '(' || TRIM(C.CODIGO_OBJETO_CUSTO) || ') ' || TRIM(O.DESCRICAO)) DESCRICAO_OBJETO_CUSTO,
       '(' || TRIM(C.CODIGO_EMPENHO) || ') ' || TRIM(E.DESCRICAO) DESCRICAO_EMPENHO,
       H.CODIGO_HISTORICO, H.DESCRICAO DESCRICAO_HISTORICO
  FROM TALVO_FIN.CUSTO_TITULO_PAGAR C, TALVO_GER.OBJETO_CUSTO O, TALVO_GER.EMPENHO E, TALVO_FIS.HISTORICO H
 WHERE C.SEQUENCIAL_TITULO_PAGAR = :SEQUENCIAL_TITULO_PAGAR
   AND O.CODIGO_OBJETO_CUSTO(+) = C.CODIGO_OBJETO_CUSTO
   AND E.CODIGO_EMPENHO = C.CODIGO_EMPENHO
   AND H.ID_HISTORICO(+) = C.ID_HISTORICO
 ORDER BY C.CODIGO_OBJETO_CUSTO)");
}

QStringList sqlTotalCusto()
{
    // A title of 1000 split into 600 and 250 gives 850 distributed and 150 left. With no split
    // rows the inner join leaves no row at all, not zeros.
    return linhas(R"(SELECT /*PRG #4044*/ SUM(C.VALOR) VALOR_DISTRIBUIDO, T.VALOR - SUM(C.VALOR) A_DISTRIBUIR
  FROM TALVO_FIN.CUSTO_TITULO_PAGAR C, TALVO_FIN.TITULO_PAGAR T
 WHERE C.SEQUENCIAL_TITULO_PAGAR = :SEQUENCIAL_TITULO_PAGAR
   AND T.SEQUENCIAL_TITULO_PAGAR = C.SEQUENCIAL_TITULO_PAGAR
 GROUP BY T.VALOR)");
}

} // namespace talvo::finance::payables
