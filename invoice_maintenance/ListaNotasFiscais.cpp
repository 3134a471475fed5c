/*
 * Builds the SQL that lists outgoing invoices and saves a changed one, and also supplies the
 * electronic documents to export and the means to write them to disk. The list query is assembled
 * from column tables: one branch takes ordinary invoices, the other starts from the return
 * records, and a UNION ALL joins them, so both must produce the same columns in the same order.
 * Two statements depend on selection rows placed beforehand in TALVO.CLAUSULA_IN, under key 0 for
 * the list's situations and key 22 for the documents to export. The SQL builders only return text,
 * while the history check and the export query run on the shared connection. File writing reports
 * failure by exception, whereas the temporary folder routine returns an empty string.
 */
#include "invoice_maintenance/ListaNotasFiscais.h"

#include "frame/U_DataModule_Library.h"
#include "platform/db/Query.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QStringConverter>

#include <stdexcept>

#include <unistd.h>

namespace talvo::invoice_maintenance {

namespace {

// One column of the list: its name and its expression in each branch (empty: the
// invoice's own column of that name).
struct Coluna {
    // The alias the column gets in both branches. It must not repeat within a branch, because the
    // union is wrapped as V and read back through V.*, where a repeated name would be ambiguous.
    const char* nome;
    // The expression for ordinary invoices, and also the fallback for returns, so it has to be
    // filled in every row of the tables.
    const char* naoDevolucao;
    // The expression for returns. A null pointer means the branches share naoDevolucao; it does
    // not mean that the column is missing from the return branch.
    const char* devolucao;
};

// The invoice columns both branches take as stored.
const char* const kColunasNota[] = {
    "SEQUENCIAL_NOTA_SAIDA", "SEQUENCIAL_LANCAMENTO", "NOTA_SAIDA", "SEQUENCIAL_PEDIDO", "CODIGO_EMPRESA", "ESPECIE",
    "SERIE", "DATA_SAIDA", "DATA_EMISSAO", "TOTAL_PRODUTOS", "VALOR_TOTAL", "OBSERVACOES", "DESCONTO", "FRETE",
};
// The stored columns are cut into three lists because computed ones go between them: the freight
// rate and its ICMS before this list, ORIGEM after it. Merging the lists would move those columns.
const char* const kColunasNota2[] = {
    "DESPESAS_ACESSORIAS", "OBSERVACOES_LIVROS_FISCAIS", "OBSERVACAO_MANUAL_LIVRO", "OBSERVACOES_CORPO",
    "OBSERVACOES_ADICIONAIS", "QUANTIDADE_VOLUMES", "ESPECIE_VOLUMES", "MARCA", "SITUACAO", "PRORROGACAO_VENCIMENTO",
    "DESCONTO_VALOR", "SEQUENCIAL_ROMANEIO", "TIPO_FRETE", "SEQUENCIAL_TIPO_TRANSFERENCIA", "NUMERO_LIVROS",
    "CODIGO_EMPRESA_ORIGEM", "SEQUENCIAL_DISPLAY", "DATA_CANCELAMENTO", "SEQUENCIAL_TRANSPORTADORA",
    "USUARIO_CANCELAMENTO", "SEQUENCIAL_CATEGORIA_PEDIDO", "PESO_BRUTO", "PESO_LIQUIDO",
};
// Continues after ORIGEM, which is the constant 'D' in the return branch and therefore cannot be
// in a list of columns taken as stored.
const char* const kColunasNota3[] = {
    "PLACA_VEICULO", "UF_PLACA", "UF", "ID_PROPRIEDADE_RURAL", "NOTA_MANUAL", "VALOR_IPI", "SELO_FISCAL",
    "ID_ESPECIE_COBRANCA", "SEQUENCIAL_CONDICAO_PAGAMENTO", "BLOQUEIA_INTEGRACAO", "NUMERO_COMPLEMENTO",
    "CODIGO_CLIENTE", "CODIGO_FORNECEDOR",
};

// Customer or, on a return whose invoice names a supplier, the return's supplier.
#define DEST(campoFornecedor, campoCliente) \
    "DECODE(N.CODIGO_FORNECEDOR, NULL, " campoCliente ", " campoFornecedor ")"

// Where a branch has nothing to offer, a placeholder ('', 0 or NULL) keeps its position in the
// union. DEST relies on Oracle's DECODE treating two nulls as equal, so an invoice without a
// supplier shows the customer; with a supplier, the billing address becomes NULL. SITUACAO_NOTA
// replaces a null situation by 'P', or by 'D' when divergence rows exist. The subqueries over a
// return's entry invoices use MAX or COUNT because a return may have several, and a scalar
// subquery giving two rows would fail the whole statement.
const Coluna kColunasCalculadas[] = {
    {"RAZAO_SOCIAL_FORNECEDOR", "''", "FO.RAZAO_SOCIAL"},
    {"CODIGO_CLIENTE_FORNECEDOR", "N.CODIGO_CLIENTE", "NVL(N.CODIGO_FORNECEDOR, N.CODIGO_CLIENTE)"},
    {"CHAVE_ACESSO_NFE", "N.CHAVE_ACESSO_NFE", "N.CHAVE_ACESSO_NFE"},
    {"NOME_CLIENTE_FORNECEDOR", "CL.RAZAO_SOCIAL", DEST("FO.RAZAO_SOCIAL", "CL.RAZAO_SOCIAL")},
    {"RAZAO_SOCIAL_CLIENTE", "CL.RAZAO_SOCIAL", DEST("FO.RAZAO_SOCIAL", "CL.RAZAO_SOCIAL")},
    {"CGC_CLIENTE", "CL.CGC", DEST("FO.CGC", "CL.CGC")},
    {"ESTADO_CLIENTE", "CL.UF", DEST("FO.UF", "CL.UF")},
    {"ENDERECO_CLIENTE", "CL.ENDERECO || ' ' || CL.NUMERO",
     DEST("FO.ENDERECO || ' ' || FO.NUMERO", "CL.ENDERECO || ' ' || CL.NUMERO")},
    {"CIDADE_CLIENTE", "CL.CIDADE", DEST("FO.CIDADE", "CL.CIDADE")},
    {"BAIRRO_CLIENTE", "CL.BAIRRO", DEST("FO.BAIRRO", "CL.BAIRRO")},
    {"CEP_CLIENTE", "CL.CEP", DEST("FO.CEP", "CL.CEP")},
    {"INSCRICAO_CLIENTE", "CL.INSCRICAO_ESTADUAL", DEST("FO.INSCRICAO_ESTADUAL", "CL.INSCRICAO_ESTADUAL")},
    {"ENDERECO_COBRANCA_CLIENTE", "CL.ENDERECO_COBRANCA || ' ' || CL.NUMERO",
     DEST("NULL", "CL.ENDERECO_COBRANCA || ' ' || CL.NUMERO")},
    {"CEP_COBRANCA_CLIENTE", "CL.CEP_COBRANCA", DEST("NULL", "CL.CEP_COBRANCA")},
    {"DESCRICAO_CATEGORIA", "CP.DESCRICAO", nullptr},
    {"RAZAO_SOCIAL_TRANSPORTADORA", "TR.RAZAO_SOCIAL", nullptr},
    {"DESCRICAO", "PR.DESCRICAO", nullptr},
    {"CODIGO_CONDICAO_PAGAMENTO", "CPG.CODIGO_CONDICAO_PAGAMENTO", nullptr},
    {"DESCRICAO_CONDICAO_PAGAMENTO", "CPG.DESCRICAO", nullptr},
    {"DESCRICAO_ESPECIE_COBRANCA", "EC.DESCRICAO", nullptr},
    {"NUMERO_PEDIDO", "PE.NUMERO_PEDIDO", nullptr},
    {"EMISSAO_PEDIDO", "PE.DATA_EMISSAO", nullptr},
    {"HISTORICO",
     "DECODE((SELECT COUNT(1) FROM TALVO_MAT.HISTORICO_ALTERACAO_NF_SAIDA H"
     " WHERE H.SEQUENCIAL_NOTA_SAIDA = N.SEQUENCIAL_NOTA_SAIDA), 0, 0, 1)",
     nullptr},
    {"ID_NOTA_DEVOLUCAO", "0", "D.SEQUENCIAL_NOTA_DEVOLUCAO"},
    {"SITUACAO_DEV", "0",
     "(SELECT COUNT(1) FROM TALVO_MAT.ENTRADA_NOTA_DEVOLUCAO ED, TALVO_MAT.ITEM_NOTA_DEVOLUCAO ID"
     " WHERE ED.SEQUENCIAL_NOTA_DEVOLUCAO = D.SEQUENCIAL_NOTA_DEVOLUCAO"
     " AND ID.SEQUENCIAL_NOTA_DEVOLUCAO = ED.SEQUENCIAL_NOTA_DEVOLUCAO"
     " AND ID.SEQUENCIAL_NOTA_ENTRADA = ED.SEQUENCIAL_NOTA_ENTRADA)"},
    {"RAZAO_SOCIAL", "E.RAZAO_SOCIAL", nullptr},
    {"UF_EMPRESA", "E.UF", nullptr},
    {"DESCRICAO_UF", "UF.NOME", nullptr},
    {"CODIGO_INDICE", "N.CODIGO_INDICE", nullptr},
    {"DESCRICAO_INDICE", "I.DESCRICAO", nullptr},
    {"ID_NOTA_FISCAL_REFERENCIA", "N.ID_NOTA_FISCAL_REFERENCIA", nullptr},
    {"NUMERO_NOTA_REFERENCIADA", "NR.NOTA_SAIDA", nullptr},
    {"ESPECIE_REFERENCIADA", "NR.ESPECIE", nullptr},
    {"SERIE_REFERENCIADA", "NR.SERIE", nullptr},
    {"DATA_EMISSAO_REFERENCIADA", "NR.DATA_EMISSAO", nullptr},
    {"CODIGO_PDV", "PDV.CODIGO_PDV", nullptr},
    {"NOME_PDV", "PDV.NOME_PDV", nullptr},
    {"SEQUENCIAL_PDV", "N.SEQUENCIAL_PDV", nullptr},
    {"NUMERO_CUPOM_FISCAL", "N.NUMERO_CUPOM_FISCAL", nullptr},
    {"DATA_EMISSAO_CUPOM_FISCAL", "N.DATA_EMISSAO_CUPOM_FISCAL", nullptr},
    {"ID_NOTA_FISCAL", "N.ID_NOTA_FISCAL", nullptr},
    {"SITUACAO_NOTA",
     "NVL(N.SITUACAO, DECODE((SELECT COUNT(1) FROM TALVO_MAT.NOTA_SAIDA_DIVERGENCIA DV"
     " WHERE DV.SEQUENCIAL_NOTA_SAIDA = N.SEQUENCIAL_NOTA_SAIDA), 0, 'P', 'D'))",
     nullptr},
    {"DESC_SITUACAO",
     "SUBSTR(CASE WHEN NFE.SITUACAO IS NOT NULL AND NFE.EMITENTE = 0"
     " THEN TALVO_NFE.DESCRICAO_SITUACAO(NFE.SITUACAO, 'NF')"
     " ELSE TALVO_NFE.DESCRICAO_SITUACAO(N.SITUACAO, 'NS') END, 1, 255)",
     nullptr},
    {"DESC_FORMA_EMISSAO",
     "SUBSTR(CASE WHEN NFE.SITUACAO IS NOT NULL AND NFE.EMITENTE = 0"
     " THEN TALVO_NFE.DESCRICAO_FORMA_EMISSAO(NVL(NFE.FORMA_EMISSAO, 1)) END, 1, 255)",
     nullptr},
    {"MODELO_DOCUMENTO", "NVL(MNF.CODIGO, MCP.CODIGO)", nullptr},
    {"VALIDA_CFOP", "DECODE(MNF.ID_MODELO_DOCUMENTO_EFD, NULL, MCP.VALIDA_CFOP, MNF.VALIDA_CFOP)", nullptr},
    {"CRIACAO", "NFE.USUARIO_CRIACAO || ' ' || TO_CHAR(NFE.DATA_CRIACAO, 'DD/MM/YYYY HH24:MI')", nullptr},
    {"SELO_FISCAL_NUMERO", "N.SELO_FISCAL_NUMERO", nullptr},
    {"SELO_FISCAL_DIGITO", "N.SELO_FISCAL_DIGITO", nullptr},
    {"SELO_FISCAL_SERIE", "N.SELO_FISCAL_SERIE", nullptr},
    {"GERA_ESTORNO_DEB_IND_DEVOLUCAO", "NVL(CP.GERA_ESTORNO_DEB_IND_DEVOLUCAO, 0)", nullptr},
    {"UF_CLIENTE_FORNECEDOR", "NULL",
     "NVL((SELECT CI.UF FROM TALVO_FIN.CEP CE, TALVO_FIN.CIDADE CI"
     " WHERE CE.CEP = PR.CEP AND CI.ID_CIDADE = CE.CODIGO_CIDADE),"
     " DECODE(FO.CGC, NULL, CL.UF, FO.UF))"},
    {"ENQUADRAMENTO", "NULL",
     "CASE WHEN (SELECT MAX(NVL(CE.DEVOLUCAO, 0)) FROM TALVO_MAT.ENTRADA_NOTA_DEVOLUCAO ED,"
     " TALVO_MAT.NOTA_ENTRADA NE, TALVO_MAT.CATEGORIA_NOTA_ENTRADA CE"
     " WHERE ED.SEQUENCIAL_NOTA_DEVOLUCAO = D.SEQUENCIAL_NOTA_DEVOLUCAO"
     " AND NE.SEQUENCIAL_NOTA_ENTRADA = ED.SEQUENCIAL_NOTA_ENTRADA"
     " AND CE.SEQUENCIAL_CATEGORIA_ENTRADA = NE.SEQUENCIAL_CATEGORIA_ENTRADA) = 1"
     " THEN CASE WHEN ENC.SIMPLES_NACIONAL = 1 THEN 2 WHEN CL.CONSUMIDOR_FINAL = 1 THEN 1 ELSE 0 END"
     " ELSE CASE WHEN ENF.SIMPLES_NACIONAL = 1 THEN 2 ELSE 0 END END"},
    {"NATUREZA_ESTABELECIMENTO", "NULL", "NVL(FO.NATUREZA_ESTABELECIMENTO, 0)"},
    {"SEQUENCIAL_CATEGORIA_ENTRADA", "NULL",
     "(SELECT MAX(NE.SEQUENCIAL_CATEGORIA_ENTRADA) FROM TALVO_MAT.ENTRADA_NOTA_DEVOLUCAO ED,"
     " TALVO_MAT.NOTA_ENTRADA NE WHERE ED.SEQUENCIAL_NOTA_DEVOLUCAO = D.SEQUENCIAL_NOTA_DEVOLUCAO"
     " AND NE.SEQUENCIAL_NOTA_ENTRADA = ED.SEQUENCIAL_NOTA_ENTRADA)"},
    {"OPERACAO", "CP.OPERACAO", nullptr},
    {"EXIGE_BENEFICIO_FISCAL_ICMS", "NVL(E.EXIGE_BENEFICIO_FISCAL_ICMS, 0)", nullptr},
    {"ORGAO_PUBLICO", "CL.ORGAO_PUBLICO", nullptr},
    {"SUFRAMA", "CL.SUFRAMA", nullptr},
    {"DATA_VALIDADE_SUFRAMA", "CL.DATA_VALIDADE_SUFRAMA", nullptr},
    // The entry date of the goods returned: the fuel's ad rem rate valid then.
    {"DATA_ENTRADA", "NULL",
     "(SELECT MAX(NE.DATA_ENTRADA) FROM TALVO_MAT.ENTRADA_NOTA_DEVOLUCAO ED,"
     " TALVO_MAT.NOTA_ENTRADA NE WHERE ED.SEQUENCIAL_NOTA_DEVOLUCAO = D.SEQUENCIAL_NOTA_DEVOLUCAO"
     " AND NE.SEQUENCIAL_NOTA_ENTRADA = ED.SEQUENCIAL_NOTA_ENTRADA)"},
};
#undef DEST

// What the grid adds: the electronic document's key and the order's agent.
const Coluna kColunasGrade[] = {
    {"CHAVE_ACESSO", "NFE.CHAVE_ACESSO", nullptr},
    {"CODIGO_AGENTE", "PE.CODIGO_REPRESENTANTE", nullptr},
    {"NOME_AGENTE", "ENR.NOME", nullptr},
};

// Joins both branches share, all outer.
const char* const kJuncoes[] = {
    "  LEFT JOIN TALVO_VEN.CATEGORIA_PEDIDO CP ON CP.SEQUENCIAL_CATEGORIA_PEDIDO = N.SEQUENCIAL_CATEGORIA_PEDIDO",
    "  LEFT JOIN TALVO_VEN.TRANSPORTADORA TR ON TR.SEQUENCIAL_TRANSPORTADORA = N.SEQUENCIAL_TRANSPORTADORA",
    "  LEFT JOIN TALVO_VEN.V_PROPRIEDADE_RURAL PR ON PR.ID_PROPRIEDADE_RURAL = N.ID_PROPRIEDADE_RURAL",
    "  LEFT JOIN TALVO_VEN.CONDICAO_PAGAMENTO CPG ON CPG.SEQUENCIAL_CONDICAO_PAGAMENTO = N.SEQUENCIAL_CONDICAO_PAGAMENTO",
    "  LEFT JOIN TALVO_FIN.ESPECIE_COBRANCA EC ON EC.ID_ESPECIE_COBRANCA = N.ID_ESPECIE_COBRANCA",
    "  LEFT JOIN TALVO_VEN.PEDIDO PE ON PE.SEQUENCIAL_PEDIDO = N.SEQUENCIAL_PEDIDO",
    "  LEFT JOIN TALVO_FIN.REPRESENTANTE RP ON RP.CODIGO_REPRESENTANTE = PE.CODIGO_REPRESENTANTE",
    "  LEFT JOIN TALVO_VEN.ENTIDADE ENR ON ENR.ID_ENTIDADE = RP.ID_ENTIDADE",
    "  LEFT JOIN TALVO_MAT.ESTADO UF ON UF.UF = N.UF",
    "  LEFT JOIN TALVO_MAT.NOTA_SAIDA NR ON NR.ID_NOTA_FISCAL = N.ID_NOTA_FISCAL_REFERENCIA",
    "  LEFT JOIN TALVO_FIN.PDV PDV ON PDV.SEQUENCIAL_PDV = N.SEQUENCIAL_PDV",
    "  LEFT JOIN TALVO_NFE.NOTA_FISCAL NFE ON NFE.ID_NOTA_FISCAL = N.ID_NOTA_FISCAL",
    "  LEFT JOIN TALVO_FIS.MODELO_DOCUMENTO_EFD MNF ON MNF.ID_MODELO_DOCUMENTO_EFD = NFE.ID_MODELO_DOCUMENTO_EFD",
    "  LEFT JOIN TALVO_FIS.MODELO_DOCUMENTO_EFD MCP ON MCP.ID_MODELO_DOCUMENTO_EFD = CP.ID_MODELO_DOCUMENTO_EFD",
};

// Returns the select list of one branch, each entry as "expression alias". The order of the steps
// is the column order, and UNION ALL matches columns by position, so any step that depends on
// `devolucao` must add exactly one column either way. `grade` must be the same for both branches,
// since it changes the number of columns.
QStringList colunasDoRamo(bool devolucao, bool grade)
{
    QStringList c;
    // The return branch uses a constant here, as its rows come from the return records whatever
    // N.ORIGEM holds. In the other branch 'M' gives 'Avulsa', and any other value, null included,
    // gives 'Faturamento'.
    c << (devolucao ? QStringLiteral("'Devolução' DESC_ORIGEM")
                    : QStringLiteral("DECODE(N.ORIGEM, 'M', 'Avulsa', 'Faturamento') DESC_ORIGEM"));
    for (const char* n : kColunasNota)
        c << QStringLiteral("N.%1").arg(QLatin1String(n));
    // Without freight the rate shows as 0, but the ICMS value stays null, because null times 0 is
    // null in Oracle. A freight of 200 at a rate of 12 gives ROUND(200 * 12 / 100, 2) = 24.
    c << QStringLiteral("DECODE(N.FRETE, NULL, 0, N.ALIQUOTA_FRETE) ALIQUOTA_FRETE")
      << QStringLiteral("ROUND(N.FRETE * DECODE(N.FRETE, NULL, 0, N.ALIQUOTA_FRETE) / 100, 2) VALOR_ICMS_FRETE");
    for (const char* n : kColunasNota2)
        c << QStringLiteral("N.%1").arg(QLatin1String(n));
    // Returns carry 'D' in place of the stored origin, so a reader of the list can tell the two
    // branches apart by this column alone.
    c << (devolucao ? QStringLiteral("'D' ORIGEM") : QStringLiteral("N.ORIGEM"));
    for (const char* n : kColunasNota3)
        c << QStringLiteral("N.%1").arg(QLatin1String(n));
    auto acrescenta = [&](const Coluna& col) {
        // The return expression is used only when the branch is the return one and the table
        // supplies it. For example, CGC_CLIENTE is plain CL.CGC for an ordinary invoice and a
        // DECODE over supplier and customer for a return, while NUMERO_PEDIDO is PE.NUMERO_PEDIDO
        // in both.
        const char* expressao = devolucao && col.devolucao ? col.devolucao : col.naoDevolucao;
        c << QStringLiteral("%1 %2").arg(QString::fromUtf8(expressao), QLatin1String(col.nome));
    };
    for (const Coluna& col : kColunasCalculadas)
        acrescenta(col);
    // These come last, so the columns before them keep their positions with or without the grid.
    // CHAVE_ACESSO exists only here, and the grid's filter in SqlNotasFiscais needs it.
    if (grade)
        for (const Coluna& col : kColunasGrade)
            acrescenta(col);
    return c;
}

void acrescentaRamo(QStringList& sql, bool devolucao, bool grade)
{
    const QStringList colunas = colunasDoRamo(devolucao, grade);
    // The last column gets no comma because FROM follows directly. Each column is a line of its
    // own, which keeps the statement readable when it is traced.
    for (int i = 0; i < colunas.size(); ++i)
        sql << QStringLiteral("%1 %2%3").arg(i == 0 ? "SELECT" : "      ", colunas[i], i + 1 < colunas.size() ? "," : "");
    // A return starts from its own record, and its supplier is required. The customer, the company
    // and the index are outer joins here, so a return made out to a supplier is still listed when
    // its invoice has no customer.
    if (devolucao) {
        sql << QStringLiteral("  FROM TALVO_MAT.NOTA_DEVOLUCAO D")
            << QStringLiteral(" INNER JOIN TALVO_MAT.NOTA_SAIDA N ON N.SEQUENCIAL_NOTA_SAIDA = D.SEQUENCIAL_NOTA_SAIDA")
            << QStringLiteral(" INNER JOIN TALVO_MAT.FORNECEDOR FO ON FO.CODIGO_FORNECEDOR = D.CODIGO_FORNECEDOR")
            << QStringLiteral("  LEFT JOIN TALVO_VEN.ENTIDADE ENF ON ENF.ID_ENTIDADE = FO.ID_ENTIDADE")
            << QStringLiteral("  LEFT JOIN TALVO_FIN.CLIENTE CL ON CL.CODIGO_CLIENTE = N.CODIGO_CLIENTE")
            << QStringLiteral("  LEFT JOIN TALVO_VEN.ENTIDADE ENC ON ENC.ID_ENTIDADE = CL.ID_ENTIDADE")
            << QStringLiteral("  LEFT JOIN TALVO_FIS.EMPRESA E ON E.CODIGO_EMPRESA = N.CODIGO_EMPRESA")
            << QStringLiteral("  LEFT JOIN TALVO_FIN.INDICE I ON I.CODIGO_INDICE = N.CODIGO_INDICE");
    } else {
        // Ordinary invoices need a customer, a company and an index: the inner joins leave out an
        // invoice for which one of them is not found.
        sql << QStringLiteral("  FROM TALVO_MAT.NOTA_SAIDA N")
            << QStringLiteral(" INNER JOIN TALVO_FIN.CLIENTE CL ON CL.CODIGO_CLIENTE = N.CODIGO_CLIENTE")
            << QStringLiteral(" INNER JOIN TALVO_FIS.EMPRESA E ON E.CODIGO_EMPRESA = N.CODIGO_EMPRESA")
            << QStringLiteral(" INNER JOIN TALVO_FIN.INDICE I ON I.CODIGO_INDICE = N.CODIGO_INDICE");
    }
    // These follow the branch's own FROM because they refer to N, and their order among themselves
    // matters too: RP needs PE, ENR needs RP, MNF needs NFE and MCP needs CP.
    for (const char* j : kJuncoes)
        sql << QString::fromUtf8(j);
    // Both branches use the same three parameter names, so each name occurs twice in the finished
    // statement and must carry the same value in both places. BETWEEN includes both end dates.
    sql << QStringLiteral(" WHERE N.CODIGO_EMPRESA = :EMPRESA")
        << QStringLiteral("   AND N.DATA_EMISSAO BETWEEN :DATA_INICIAL AND :DATA_FINAL");
    // An invoice that has a return record is left to the return branch. Without this condition it
    // would be listed twice, and the outer DISTINCT would not merge the two rows because
    // DESC_ORIGEM differs.
    if (!devolucao)
        sql << QStringLiteral("   AND NOT EXISTS (SELECT 1 FROM TALVO_MAT.NOTA_DEVOLUCAO DX")
            << QStringLiteral("                    WHERE DX.SEQUENCIAL_NOTA_SAIDA = N.SEQUENCIAL_NOTA_SAIDA)");
}

} // namespace

// Returns the list statement with :EMPRESA, :DATA_INICIAL and :DATA_FINAL still to be bound. With
// `grade` it adds the columns of kColunasGrade and keeps only invoices whose electronic document
// has an access key.
QStringList SqlNotasFiscais(bool grade)
{
    QStringList sql;
    // DISTINCT compares every column of V, so it drops only fully identical rows; a join that
    // matches twice with different values still gives two. It also means that a column added to
    // the tables must have a type Oracle can compare, which rules out a CLOB.
    sql << (grade ? QStringLiteral("SELECT W.*") : QStringLiteral("SELECT /*PRG #6751*/ W.*"))
        << QStringLiteral("  FROM (SELECT DISTINCT V.*,")
        << QStringLiteral("               NVL((SELECT COUNT(1) FROM TALVO_NFE.NOTA_FISCAL_CCE CC")
        << QStringLiteral("                     WHERE CC.ID_NOTA_FISCAL = V.ID_NOTA_FISCAL), 0) CCE,")
        << QStringLiteral("               0 SELECAO_EDOC")
        << QStringLiteral("          FROM (");
    acrescentaRamo(sql, false, grade);
    sql << QStringLiteral(" UNION ALL");
    acrescentaRamo(sql, true, grade);
    // SITUACAO_NOTA is an alias computed inside the branches, so it can be filtered only from
    // outside them. The accepted situations must already be in CLAUSULA_IN under key 0 and visible
    // to the connection that runs the query; with no such rows the list comes back empty.
    sql << QStringLiteral("               ) V")
        << QStringLiteral("         WHERE V.SITUACAO_NOTA IN (SELECT C.CARACTER FROM TALVO.CLAUSULA_IN C WHERE C.CHAVE = 0)");
    // CHAVE_ACESSO comes from the outer join to the electronic document, so this also drops
    // invoices that have no such document. The test has to stay conditional, since V lacks the
    // column when `grade` is false.
    if (grade)
        sql << QStringLiteral("           AND V.CHAVE_ACESSO IS NOT NULL");
    sql << QStringLiteral("       ) W") << QStringLiteral(" ORDER BY W.DATA_EMISSAO DESC, W.NOTA_SAIDA DESC");
    return sql;
}

// Returns the UPDATE of one invoice. Each parameter is named after its column, and those names are
// also columns of SqlNotasFiscais. The row is found by :OLD_SEQUENCIAL_NOTA_SAIDA, and the key
// itself is not written. SITUACAO is not in the list either, so saving through this statement
// leaves the stored situation as it is.
QStringList SqlAlteraNotaSaida()
{
    // Every column here is written on each save, changed or not, so a parameter left null clears
    // the stored value, apart from the two columns that turn null into 0.
    static const char* const colunas[] = {
        "SEQUENCIAL_LANCAMENTO", "NOTA_SAIDA", "SEQUENCIAL_PEDIDO", "CODIGO_FORNECEDOR", "CODIGO_EMPRESA", "ESPECIE",
        "SERIE", "DATA_SAIDA", "DATA_EMISSAO", "TOTAL_PRODUTOS", "VALOR_TOTAL", "OBSERVACOES", "DESCONTO", "FRETE",
        "DESPESAS_ACESSORIAS", "OBSERVACOES_LIVROS_FISCAIS", "OBSERVACOES_CORPO", "OBSERVACOES_ADICIONAIS",
        "QUANTIDADE_VOLUMES", "ESPECIE_VOLUMES", "MARCA", "PRORROGACAO_VENCIMENTO", "DESCONTO_VALOR",
        "SEQUENCIAL_ROMANEIO", "TIPO_FRETE", "SEQUENCIAL_TIPO_TRANSFERENCIA", "NUMERO_LIVROS", "CODIGO_CLIENTE",
        "CODIGO_EMPRESA_ORIGEM", "SEQUENCIAL_DISPLAY", "DATA_CANCELAMENTO", "SEQUENCIAL_TRANSPORTADORA",
        "USUARIO_CANCELAMENTO", "SEQUENCIAL_CATEGORIA_PEDIDO", "PESO_BRUTO", "PESO_LIQUIDO", "ORIGEM",
        "PLACA_VEICULO", "UF_PLACA", "ID_PROPRIEDADE_RURAL", "NOTA_MANUAL", "VALOR_IPI", "ALIQUOTA_FRETE",
        "ID_ESPECIE_COBRANCA", "SEQUENCIAL_CONDICAO_PAGAMENTO", "UF", "NUMERO_COMPLEMENTO", "CODIGO_INDICE",
        "CHAVE_ACESSO_NFE", "SEQUENCIAL_PDV", "NUMERO_CUPOM_FISCAL", "DATA_EMISSAO_CUPOM_FISCAL",
        "ID_NOTA_FISCAL_REFERENCIA", "OBSERVACAO_MANUAL_LIVRO", "SELO_FISCAL_NUMERO", "SELO_FISCAL_DIGITO",
        "SELO_FISCAL_SERIE",
    };
    QStringList sql{QStringLiteral("update /*PRG #6751*/ TALVO_MAT.Nota_Saida")};
    const int n = int(std::size(colunas));
    for (int i = 0; i < n; ++i) {
        const QString c = QLatin1String(colunas[i]);
        // These two are stored as 0 when the parameter is null: VALOR_IPI becomes "VALOR_IPI =
        // nvl(:VALOR_IPI, 0)", while a column such as MARCA is simply "MARCA = :MARCA".
        const QString valor = c == QLatin1String("PRORROGACAO_VENCIMENTO") || c == QLatin1String("VALOR_IPI")
            ? QStringLiteral("nvl(:%1, 0)").arg(c)
            : u':' + c;
        sql << QStringLiteral("%1 %2 = %3%4").arg(i == 0 ? "   set" : "      ", c, valor, i + 1 < n ? "," : "");
    }
    sql << QStringLiteral(" where SEQUENCIAL_NOTA_SAIDA = :OLD_SEQUENCIAL_NOTA_SAIDA");
    return sql;
}

// Tells whether the invoice has change history. It queries the database at each call and keeps no
// result.
bool ExisteHistorico(double sequencialNotaSaida)
{
    db::Query q;
    q.SetDatabase(&frame::Data_Base());
    q.SQL().setLines({
        QStringLiteral("SELECT /*PRG #6751*/ COUNT(1) QTDE"),
        QStringLiteral("  FROM TALVO_MAT.HISTORICO_ALTERACAO_NF_SAIDA"),
        QStringLiteral(" WHERE SEQUENCIAL_NOTA_SAIDA = :sequencial"),
    });
    q.ParamByName(QStringLiteral("sequencial"))->SetAsFloat(sequencialNotaSaida);
    q.Open();
    // COUNT without GROUP BY gives exactly one row even when nothing matches, so the field can be
    // read without testing for the end of the data.
    return q.FieldByName(QStringLiteral("qtde"))->AsInteger() != 0;
}

// Reads the documents whose ids were placed in CLAUSULA_IN under key 22; with none there, the
// result is empty. The coupon's XML is preferred and the document's own file is used when that is
// null. The outer joins keep documents that have no outgoing invoice or coupon. TIPO_COMPONENTE is
// 1 for model '65' and 0 otherwise, including when no model is found. Without an ORDER BY, the
// order of the result is not defined.
std::vector<DocumentoExportado> DocumentosExportacao()
{
    db::Query q;
    q.SetDatabase(&frame::Data_Base());
    q.SQL().setLines({
        QStringLiteral("SELECT NVL(C.XML_SEFAZ, NF.ARQUIVO_NFE) XML,"),
        QStringLiteral("       NF.CHAVE_ACESSO,"),
        QStringLiteral("       DECODE(M.CODIGO, '65', 1, 0) TIPO_COMPONENTE"),
        QStringLiteral("  FROM TALVO_NFE.NOTA_FISCAL NF"),
        QStringLiteral("  LEFT JOIN TALVO_MAT.NOTA_SAIDA NS ON NS.ID_NOTA_FISCAL = NF.ID_NOTA_FISCAL"),
        QStringLiteral("  LEFT JOIN TALVO_PDV.CUPOM C ON C.ID_CUPOM = NS.ID_CUPOM"),
        QStringLiteral("  LEFT JOIN TALVO_FIS.MODELO_DOCUMENTO_EFD M ON M.ID_MODELO_DOCUMENTO_EFD = NF.ID_MODELO_DOCUMENTO_EFD"),
        QStringLiteral(" WHERE NF.ID_NOTA_FISCAL IN (SELECT K.NUMERO FROM TALVO.CLAUSULA_IN K WHERE K.CHAVE = 22)"),
    });
    q.Open();
    std::vector<DocumentoExportado> documentos;
    // The braces fill DocumentoExportado by position, so the order XML, access key, component type
    // must follow the order of its fields.
    for (q.First(); !q.Eof(); q.Next())
        documentos.push_back({q.FieldByName(QStringLiteral("XML"))->AsString(),
                              q.FieldByName(QStringLiteral("CHAVE_ACESSO"))->AsString(),
                              q.FieldByName(QStringLiteral("TIPO_COMPONENTE"))->AsInteger()});
    return documentos;
}

// Writes the XML in the encoding its own declaration names, with CRLF line ends and one at the end
// of the text. Everything that can fail because of the content is done before the file is opened,
// so a refused XML leaves an existing file untouched. Failures are thrown as std::runtime_error
// with a message in UTF-8.
void GravaXmlDocumento(const QString& arquivo, const QString& xml)
{
    // Accepts single or double quotes and any letter case, but only in a declaration at the very
    // start, after optional white space. The encoding name is captured as group 1.
    static const QRegularExpression declaracao(
        QStringLiteral(R"(^\s*<\?xml[^>]*\bencoding\s*=\s*["']([^"']+)["'])"), QRegularExpression::CaseInsensitiveOption);
    const auto achado = declaracao.match(xml);
    // An XML without a declared encoding is written as UTF-8, the default of the XML standard. A
    // name that QStringConverter does not know gives an empty optional, which is refused below
    // instead of being replaced by another encoding that would contradict the declaration.
    auto codificacao = QStringConverter::encodingForName(achado.hasMatch() ? achado.captured(1).toUtf8()
                                                                           : QByteArrayLiteral("UTF-8"));
    if (!codificacao)
        throw std::runtime_error(
            QStringLiteral("Codificação %1 do XML não suportada.").arg(achado.captured(1)).toStdString());
    QString texto = xml;
    // CRLF must be reduced first: replacing the single CR first would turn each CRLF into two line
    // feeds and add blank lines.
    texto.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    texto.replace(u'\r', u'\n');
    QStringList linhas = texto.split(u'\n');
    // A final line break leaves an empty last element, which is removed because the join below
    // adds its own ending. Thus "a\nb" and "a\nb\n" both become "a\r\nb\r\n". Only one is removed,
    // so further blank lines at the end stay, and an empty XML is written as a single CRLF.
    if (!linhas.isEmpty() && linhas.last().isEmpty())
        linhas.removeLast();
    QStringEncoder codifica(*codificacao);
    // Declaring the result as QByteArray makes the encoder run here. hasError tells nothing about
    // this text until that has happened, so the check must come after this line.
    const QByteArray bytes = codifica(linhas.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n"));
    // The encoder does not stop at a character the target lacks, it substitutes it. With
    // ISO-8859-1 declared, a euro sign would be altered in the file, so the document is refused
    // instead.
    if (codifica.hasError())
        throw std::runtime_error(
            QStringLiteral("O XML tem caracteres fora da codificação %1.").arg(achado.captured(1)).toStdString());
    QFile f(arquivo);
    // Opening truncates, so from here on the former content is gone even if the write then fails.
    // A short write counts as a failure just like a file that cannot be opened.
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(bytes) != bytes.size())
        throw std::runtime_error(QStringLiteral("Não foi possível gravar o arquivo %1: %2")
                                     .arg(QDir::toNativeSeparators(arquivo), f.errorString())
                                     .toStdString());
}

// Returns the user's own folder under the system's temporary location, creating it when needed. An
// empty string means that no usable folder could be had, so callers must test for it before
// building a path from the result.
QString PastaTemporaria()
{
    const QString base = QStandardPaths::writableLocation(QStandardPaths::TempLocation);
    if (base.isEmpty())
        return {};
    // A folder of this user's only: files of other users never get in the way.
    const QString pasta = base + QStringLiteral("/talvo-") + qEnvironmentVariable("USER", QStringLiteral("usuario"));
    // mkpath also succeeds when the folder already exists, so success does not show who created
    // it; that is why the owner is examined next.
    if (!QDir().mkpath(pasta))
        return {};
    // One another user made, or a link to elsewhere, is not ours to write into.
    const QFileInfo info(pasta);
    // The order matters: permissions are changed last, once the path is known to be no link and to
    // belong to this user, because changing them through a link would affect its target. The call
    // sets mode 0700 on a folder kept from an earlier run as well, and failing to set it counts as
    // having no folder.
    if (info.isSymLink() || info.ownerId() != ::getuid()
        || !QFile::setPermissions(pasta, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner))
        return {};
    return pasta;
}

} // namespace talvo::invoice_maintenance
