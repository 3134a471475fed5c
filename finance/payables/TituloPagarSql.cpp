/*
 * Builds the text of the SQL that lists, inserts, updates and deletes rows of
 * TALVO_FIN.TITULO_PAGAR, as lists of lines; nothing here runs a statement or binds a value. The
 * query is first written as one flat select list, then taken apart again and split over two nested
 * selects, so that costly lookups are read once per row below and used by name above. Optional
 * filters stand in the text between comment markers, and the same helper writes them for the main
 * query and for both branches of its sale-order view. Insert and update share one column list and
 * one rule for the value each column stores.
 */
#include "finance/payables/TituloPagarSql.h"

#include <QHash>

namespace talvo::finance::payables {

namespace {

// The stored columns of the title the query reads, in order (OBSERVACAO is cut).
const QStringList& colunasArmazenadas()
{
    // The text is split at single spaces, so each piece but the last must end in a space: without
    // it two names fuse into one, and a double space gives an empty name. The select above the
    // reading one also takes CODIGO_INDICE, VALOR, ORIGEM and SEQUENCIAL_TITULO_PAGAR from these
    // columns for its own expressions, so those four can't be dropped even if no caller wants
    // them.
    static const QStringList c = QStringLiteral(
        "SEQUENCIAL_TITULO_PAGAR CODIGO_OBJETO_CUSTO CODIGO_EMPENHO CODIGO_FORNECEDOR DATA_EMISSAO "
        "DATA_VENCIMENTO_ORIGINAL DATA_VENCIMENTO VALOR NUMERO_TITULO MULTA MORA_DIARIA DESCONTO DATA_DESCONTO "
        "DATA_BAIXA VALOR_PAGO SEQUENCIAL_ESPECIE_TITULO ORIGEM JUSTIFICATIVA USUARIO_BAIXA ABATIMENTO DESPESAS "
        "CODIGO_EMPRESA CODIGO_INDICE NUMERO_TITULO_BANCO CODIGO_TIPO_BAIXA NUMERO_RECNO_DATAFLEX CODIGO_USUARIO "
        "CODIGO_BANCO DESCONTO_DIARIO SEQUENCIAL_NOTA_ENTRADA JUROS_MULTA JUROS_MORA FINALIDADE_CHEQUE OBSERVACAO "
        "FINALIDADE_TITULO CODIGO_REPRESENTANTE CODIGO_CLIENTE PEDIDO_CHEQUE CODIGO_BANCO_FORNECEDOR "
        "CODIGO_AGENCIA_FORNECEDOR DIGITO_AGENCIA_FORNECEDOR CONTA_CORRENTE_FORNECEDOR DIGITO_CONTA_FORNECEDOR "
        "NOSSO_NUMERO ANO_NOSSO_NUMERO STATUS_PAGFOR DATA_BAIXA_PAGFOR CARTEIRA VALOR_DOCUMENTO FATOR_VENCIMENTO "
        "MODALIDADE_PAGAMENTO CAMPO_LIVRE FINALIDADE_DOC DIGITO_CODIGO_BARRA TIPO_DOCUMENTO USUARIO_APROVACAO_PAGTO "
        "DATA_APROVACAO_PAGTO INSTRUCAO ID_CONTRATO VALOR_JUROS SITUACAO_APROVACAO DOCUMENTO USUARIO_CRIACAO "
        "CODIGO_EMPRESA_LOCAL TIPO_CONTA USUARIO_REDIRECIONAMENTO DATA_INTEGRACAO DATA_ENVIO DATA_CRIACAO "
        "RAZAO_SOCIAL_FAVORECIDO TIPO_PESSOA_FAVORECIDO CNPJ_CPF_FAVORECIDO VALOR_CARTEIRA EXCLUIR_FLUXO_CAIXA "
        "DATA_REDIRECIONAMENTO TAXA_BOLETO TIPO_DESCONTO DATA_FECHAMENTO_CAMBIO VALOR_FECHAMENTO_CAMBIO "
        "COMPRA_GADO_APROVADA ID_INTEGRACAO_CONTABIL ID_BOLETIM_OCORRENCIA_DEV ID_BOLETIM_OCORRENCIA_GNRE "
        "SEQUENCIAL_TRIBUTACAO_ENTRADA CODIGO_FAVORECIDO ID_CTE_VIAGEM TITULO_ICMS_FRETE ID_ADIANTAMENTO_FORNECEDOR "
        "PAGAMENTO_ANTECIPADO_LIBERADO SEQUENCIAL_ROMANEIO OBSERVACAO_PAGFOR ID_CONTA_CORRENTE_ENTIDADE "
        "ID_CONTRATO_CAMBIO ID_ORDEM_VENDA").split(u' ');
    return c;
}

// The 63 columns the update writes.
const QStringList& colunasAlteradas()
{
    // Insert and update both take their columns from here, so a name added reaches both statements
    // and needs a bind of the same name in each. The key is left out on purpose of the update,
    // which must not rewrite it; the insert puts it in front itself. The split at single spaces
    // asks for the same care as in the list above.
    static const QStringList c = QStringLiteral(
        "CODIGO_EMPENHO CODIGO_FORNECEDOR DATA_EMISSAO DATA_VENCIMENTO_ORIGINAL DATA_VENCIMENTO VALOR NUMERO_TITULO "
        "MULTA MORA_DIARIA DESCONTO DATA_DESCONTO SEQUENCIAL_ESPECIE_TITULO ORIGEM ABATIMENTO DESPESAS CODIGO_EMPRESA "
        "CODIGO_INDICE NUMERO_TITULO_BANCO CODIGO_OBJETO_CUSTO CODIGO_BANCO DESCONTO_DIARIO JUROS_MULTA JUROS_MORA "
        "VALOR_JUROS OBSERVACAO USUARIO_CRIACAO CODIGO_EMPRESA_LOCAL MODALIDADE_PAGAMENTO CAMPO_LIVRE "
        "CODIGO_AGENCIA_FORNECEDOR DIGITO_AGENCIA_FORNECEDOR CODIGO_BANCO_FORNECEDOR CONTA_CORRENTE_FORNECEDOR "
        "DIGITO_CONTA_FORNECEDOR TIPO_DOCUMENTO FINALIDADE_DOC TIPO_CONTA INSTRUCAO CARTEIRA FATOR_VENCIMENTO "
        "DIGITO_CODIGO_BARRA NOSSO_NUMERO RAZAO_SOCIAL_FAVORECIDO TIPO_PESSOA_FAVORECIDO CNPJ_CPF_FAVORECIDO "
        "VALOR_DOCUMENTO VALOR_CARTEIRA ID_CONTRATO DOCUMENTO TAXA_BOLETO TIPO_DESCONTO DATA_FECHAMENTO_CAMBIO "
        "VALOR_FECHAMENTO_CAMBIO COMPRA_GADO_APROVADA ID_BOLETIM_OCORRENCIA_DEV ID_BOLETIM_OCORRENCIA_GNRE "
        "SEQUENCIAL_TRIBUTACAO_ENTRADA CODIGO_FAVORECIDO ID_CTE_VIAGEM OBSERVACAO_PAGFOR ID_CONTA_CORRENTE_ENTIDADE "
        "ID_CONTRATO_CAMBIO ID_ORDEM_VENDA").split(u' ');
    return c;
}

// One criteria block on a line of its own: "/*NAME(I)*/ AND condition /*NAME(F)*/".
QString bloco(const QString& nome, const QString& condicao)
{
    return QStringLiteral("   /*%1(I)*/ AND %2 /*%1(F)*/").arg(nome, condicao);
}

// The blocks every part of the query carries, over the aliases of that part
// (title, species, supplier).
QStringList blocosComuns(const QString& t, const QString& e, const QString& f)
{
    // True for a title with at least one electronic payment item that has no return yet; a title
    // without such items fails it.
    const QString semRetorno = QStringLiteral(
        "EXISTS (SELECT 1 FROM TALVO_FIN.ITEM_PAGAMENTO_ELETRONICO IPE WHERE IPE.SEQUENCIAL_TITULO_PAGAR = "
        "%1.SEQUENCIAL_TITULO_PAGAR AND IPE.RETORNO IS NULL)").arg(t);
    // Several blocks exclude each other: A wants no settlement date and D wants one, so the text
    // with all of them in force finds no row. B and C split the due dates at :HOJE, and a title
    // due on that very day falls in B. F holds an OR and needs its parentheses, since the
    // conditions around it are joined by AND. 04 and 05 read the supplier, which is an outer join,
    // so they drop titles without one.
    return {
        bloco(QStringLiteral("CRITERIO-A"), t + QStringLiteral(".DATA_BAIXA IS NULL")),
        bloco(QStringLiteral("CRITERIO-B"), t + QStringLiteral(".DATA_VENCIMENTO >= :HOJE")),
        bloco(QStringLiteral("CRITERIO-C"), t + QStringLiteral(".DATA_VENCIMENTO < :HOJE")),
        bloco(QStringLiteral("CRITERIO-D"), t + QStringLiteral(".DATA_BAIXA > TO_DATE('01/01/1500', 'DD/MM/YYYY')")),
        bloco(QStringLiteral("CRITERIO-F"),
              QStringLiteral("(%1.DATA_VENCIMENTO >= :HOJE OR %1.DATA_BAIXA > TO_DATE('01/01/1500', 'DD/MM/YYYY'))")
                  .arg(t)),
        bloco(QStringLiteral("CRITERIO-U"), t + QStringLiteral(".USUARIO_CRIACAO = :USUARIO")),
        bloco(QStringLiteral("CRITERIO-U2"),
              QStringLiteral("EXISTS (SELECT 1 FROM TALVO_FIN.ESPECIE_TITULO_USUARIO EU WHERE EU.ID_ESPECIE_TITULO = "
                             "%1.SEQUENCIAL_ESPECIE_TITULO AND EU.USUARIO = :USUARIO)")
                  .arg(t)),
        bloco(QStringLiteral("CRITERIO-E"), t + QStringLiteral(".CODIGO_EMPRESA = :EMPRESA")),
        bloco(QStringLiteral("CRITERIO-R"), QStringLiteral("%1.DATA_BAIXA IS NULL AND %2").arg(t, semRetorno)),
        bloco(QStringLiteral("CRITERIO-00"), t + QStringLiteral(".NUMERO_TITULO = :NUMERO_TITULO")),
        bloco(QStringLiteral("CRITERIO-01"), t + QStringLiteral(".SEQUENCIAL_TITULO_PAGAR = :CHAVE")),
        bloco(QStringLiteral("CRITERIO-02"), e + QStringLiteral(".CODIGO_ESPECIE = :CODIGO_ESPECIE")),
        bloco(QStringLiteral("CRITERIO-03"), t + QStringLiteral(".NUMERO_TITULO_BANCO = :NUMERO_TITULO_BANCO")),
        bloco(QStringLiteral("CRITERIO-04"), f + QStringLiteral(".RAZAO_SOCIAL = :FAVORECIDO")),
        bloco(QStringLiteral("CRITERIO-05"), f + QStringLiteral(".NOME_FANTASIA = :NOME_FANTASIA")),
        bloco(QStringLiteral("CRITERIO-06"), t + QStringLiteral(".DATA_EMISSAO = :DATA_EMISSAO")),
        bloco(QStringLiteral("CRITERIO-07"), t + QStringLiteral(".DATA_VENCIMENTO = :DATA_VENCIMENTO")),
        bloco(QStringLiteral("CRITERIO-08"), t + QStringLiteral(".DATA_BAIXA = :DATA_BAIXA")),
        bloco(QStringLiteral("CRITERIO-09"), t + QStringLiteral(".VALOR = :VALOR")),
        bloco(QStringLiteral("CRITERIO-10"), t + QStringLiteral(".CODIGO_FORNECEDOR = :CODIGO_FORNECEDOR")),
    };
}

// One branch of the sale-order view: the export invoices of the entry invoice the
// title reaches through `origem`.
QStringList ramoOrdemVenda(const QString& tabelasExtras, const QString& ligacao)
{
    // The five columns must stay the same, in number and order, in both branches, because a UNION
    // ALL joins them. The species and supplier joins are here just to give the criteria blocks
    // their aliases ET and FR.
    QStringList s{
        QStringLiteral("        SELECT TP.SEQUENCIAL_TITULO_PAGAR, INV.ID_INVOICE, INV.ID_ORDEM_VENDA,"),
        QStringLiteral("               INV.NUMERO_REFERENCIA_FRIGORIFICO, INV.NUMERO_REFERENCIA_CLIENTE"),
        QStringLiteral("          FROM TALVO_FIN.TITULO_PAGAR TP"),
        QStringLiteral("          JOIN TALVO_FIN.ESPECIE_TITULO ET ON ET.SEQUENCIAL_ESPECIE_TITULO = TP.SEQUENCIAL_ESPECIE_TITULO"),
        QStringLiteral("          LEFT JOIN TALVO_MAT.FORNECEDOR FR ON FR.CODIGO_FORNECEDOR = TP.CODIGO_FORNECEDOR"),
    };
    // The extra joins arrive as one string and are split so that each stays a line of its own.
    // They must bring in the alias NEI, which the next join uses, and so have to come before it.
    s << tabelasExtras.split(u'\n');
    // The joins to the invoice and its sale order are inner ones, so a title that reaches no
    // invoice gives no row here and simply finds no match in the outer query. The link condition
    // comes straight after WHERE and can't be empty: the company test and the blocks after it all
    // begin with AND.
    s << QStringList{
        QStringLiteral("          JOIN TALVO_VEN.INVOICE INV ON INV.ID_INVOICE = NEI.ID_INVOICE"),
        QStringLiteral("          JOIN TALVO_VEN.ORDEM_VENDA OVD ON OVD.ID_ORDEM_VENDA = INV.ID_ORDEM_VENDA"),
        QStringLiteral("         WHERE ") + ligacao,
        QStringLiteral("           AND TP.CODIGO_EMPRESA IN (SELECT EP.CODIGO_EMPRESA FROM TALVO.EMPRESAS_PERMITIDAS EP)"),
    };
    // With the same blocks as the main query, the view gathers orders just for the titles wanted.
    // A block kept here but cut from the main query would leave listed titles without their order
    // data, so a block should be kept or cut in all its places together.
    s << blocosComuns(QStringLiteral("TP"), QStringLiteral("ET"), QStringLiteral("FR"));
    return s;
}

// "The one value, or the word for many" over the title's payments.
QString unicoOuDiversos(const QString& valor, const QString& diversos)
{
    // Payments from banks 1 and 1 give '1', from 1 and 2 give the word in the second argument, and
    // no payment gives NULL. COUNT(DISTINCT) skips NULLs, so callers pass expressions that are
    // never NULL: a payment without a bank movement then counts as a value such as '0' and, next
    // to a payment from bank 1, turns the result into the word for many. The subquery refers to an
    // outer alias T, which both levels of the final query provide.
    return QStringLiteral(
               "       (SELECT DECODE(COUNT(DISTINCT %1), 0, NULL, 1, MAX(%1), '%2')"
               " FROM TALVO_FIN.PAGAMENTO_TITULO PG"
               " LEFT JOIN TALVO_FIN.MOVIMENTO_BANCARIO MB ON MB.SEQUENCIAL_MOVIMENTO_BANCARIO = PG.SEQUENCIAL_MOVIMENTO_BANCARIO"
               " LEFT JOIN TALVO_FIN.CONTA_CORRENTE CCO ON CCO.SEQUENCIAL_CONTA_CORRENTE = MB.SEQUENCIAL_CONTA_CORRENTE"
               " WHERE PG.SEQUENCIAL_TITULO_PAGAR = T.SEQUENCIAL_TITULO_PAGAR)")
        .arg(valor, diversos);
}

// The latest approval step of a kind: its user, or its time as text.
QString ultimaAprovacao(const QString& tipo, bool data)
{
    // The maximum is taken over the dates and turned into text afterwards; compared as day-first
    // text, '31/01' would beat '01/02'. With no step of this kind MAX runs over no rows and the
    // result is NULL.
    if (data)
        return QStringLiteral("       (SELECT TO_CHAR(MAX(A.DATA), 'DD/MM/YYYY HH24:MI:SS') FROM TALVO_FIN.TITULO_PAGAR_APROVACAO A"
                              " WHERE A.SEQUENCIAL_TITULO_PAGAR = T.SEQUENCIAL_TITULO_PAGAR AND A.TIPO = '%1')")
            .arg(tipo);
    // Two steps of the same kind at the same instant would give two users and make a scalar
    // subquery fail; the outer MAX settles on one name. With no such step it gives NULL.
    return QStringLiteral("       (SELECT MAX(A.USUARIO) FROM TALVO_FIN.TITULO_PAGAR_APROVACAO A"
                          " WHERE A.SEQUENCIAL_TITULO_PAGAR = T.SEQUENCIAL_TITULO_PAGAR AND A.TIPO = '%1'"
                          " AND A.DATA = (SELECT MAX(A2.DATA) FROM TALVO_FIN.TITULO_PAGAR_APROVACAO A2"
                          " WHERE A2.SEQUENCIAL_TITULO_PAGAR = T.SEQUENCIAL_TITULO_PAGAR AND A2.TIPO = '%1'))")
        .arg(tipo);
}

// The items of select-list lines ("expression [alias]," each), split at the commas
// outside parentheses and quotes, with the name each gives its column.
QList<QPair<QString, QString>> itensDaLista(const QStringList& linhas)
{
    // A small scanner carries three things from character to character: the text of the current
    // item, the depth of parentheses and whether it stands inside a quoted literal. They live
    // outside the loop over the lines, so an item may run over several of them.
    QList<QPair<QString, QString>> itens;
    QString atual;
    int nivel = 0;
    bool aspas = false;
    // Closes the current item and empties the buffer for the next one, also when the item turns
    // out blank.
    auto fecha = [&] {
        const QString item = atual.trimmed();
        atual.clear();
        // Blank pieces come from a comma at the end of the input and must not become columns
        // without a name.
        if (item.isEmpty())
            return;
        // Walks back from the end over the characters of an identifier, so the name is the last
        // word: "F.RAZAO_SOCIAL FAVORECIDO" gives FAVORECIDO, and "T.VALOR" stops at the dot and
        // gives VALOR. An expression that ends in a parenthesis or a quote would get an empty
        // name, so each computed item has to carry an alias.
        int i = int(item.size());
        while (i > 0 && (item[i - 1].isLetterOrNumber() || item[i - 1] == u'_' || item[i - 1] == u'$'))
            --i;
        // The first half keeps the whole item, alias included, so it can go back into a select
        // list unchanged.
        itens.append({item, item.mid(i)});
    };
    for (const QString& linha : linhas) {
        for (QChar c : linha) {
            // Parentheses inside quotes don't count: the literal '(' in the payment document
            // column would otherwise leave the depth one too high, and no later comma would split.
            // A doubled quote flips the flag twice and so changes nothing.
            if (c == u'\'')
                aspas = !aspas;
            else if (!aspas && c == u'(')
                ++nivel;
            else if (!aspas && c == u')')
                --nivel;
            // Only a comma at depth 0 outside quotes ends an item. "I.MASCARA, I.CIFRA,
            // I.DESCRICAO DESCRICAO_INDICE," gives three items, while the comma in "TO_CHAR(:HOJE,
            // 'DD/MM/YYYY')" stays in its expression.
            if (!aspas && nivel == 0 && c == u',') {
                fecha();
                continue;
            }
            atual += c;
        }
        // The end of a line counts as a space, so the last word of one line and the first of the
        // next don't fuse.
        atual += u' ';
    }
    // The last item of the list has no comma after it and would be lost without this call.
    fecha();
    return itens;
}

} // namespace

// The names that may appear in the markers of the query, which must match those given to bloco
// letter for letter. CRITERIO-11 to 13 stand once in the text, the others three times: in the main
// WHERE and in both branches of the sale-order view. CRITERIO-U is also the start of CRITERIO-U2,
// so a search has to include the "(I)" or "(F)" that follows. Each bind the blocks use is also
// selected as a column, so cutting a block does not change the set of bind names.
const QStringList& blocosCriterio()
{
    static const QStringList b = {
        QStringLiteral("CRITERIO-00"), QStringLiteral("CRITERIO-01"), QStringLiteral("CRITERIO-02"),
        QStringLiteral("CRITERIO-03"), QStringLiteral("CRITERIO-04"), QStringLiteral("CRITERIO-05"),
        QStringLiteral("CRITERIO-06"), QStringLiteral("CRITERIO-07"), QStringLiteral("CRITERIO-08"),
        QStringLiteral("CRITERIO-09"), QStringLiteral("CRITERIO-10"), QStringLiteral("CRITERIO-11"),
        QStringLiteral("CRITERIO-12"), QStringLiteral("CRITERIO-13"), QStringLiteral("CRITERIO-A"),
        QStringLiteral("CRITERIO-B"),  QStringLiteral("CRITERIO-C"),  QStringLiteral("CRITERIO-D"),
        QStringLiteral("CRITERIO-E"),  QStringLiteral("CRITERIO-U"),  QStringLiteral("CRITERIO-U2"),
        QStringLiteral("CRITERIO-R"),  QStringLiteral("CRITERIO-F"),
    };
    return b;
}

// Works in two passes. The first writes each column as if one select did everything, and this
// fixes the names and order of the result. The second sorts those items into an inner select that
// reads rows and an outer one that calculates from them, then adds the joins, the sale-order view,
// the criteria blocks and the sort. Both levels call their source T, so an expression over stored
// columns reads the same in either.
QStringList sqlTituloPagar()
{
    // True when the title is in a currency other than the national one. The subquery must give at
    // most one row; with none the comparison is not true, and the title is treated as national.
    const QString estrangeira = QStringLiteral("T.CODIGO_INDICE <> (SELECT CFG.MOEDA_NACIONAL FROM TALVO.CONFIG_TALVO CFG)");
    const QString indiceHoje = QStringLiteral("TALVO_FIN.VALOR_INDICE(T.CODIGO_INDICE, :HOJE)");
    // A title of origin 'T' takes the rate of its exchange contract and falls back to the rate of
    // the day when there is none; other origins take the rate of the day.
    const QString taxa = QStringLiteral("DECODE(T.ORIGEM, 'T', NVL(CC.VALOR_CAMBIO, %1), %1)").arg(indiceHoje);
    const QString liquidado = QStringLiteral(
        "ROUND(TALVO_FIN.PKG_TITULO_PAGAR.VALOR_LIQUIDADO(T.SEQUENCIAL_TITULO_PAGAR, :HOJE, T.CODIGO_INDICE), 2)");
    const QString atualizado = QStringLiteral("TALVO_FIN.PKG_TITULO_PAGAR.VALOR_ATUALIZADO(T.SEQUENCIAL_TITULO_PAGAR, :HOJE)");
    // The choice hangs on the customer code of the title, not on whether a customer was found: a
    // code without a matching customer row gives NULL rather than the supplier's value.
    auto doCliente = [](const QString& cliente, const QString& fornecedor, const QString& nome) {
        return QStringLiteral("       CASE WHEN T.CODIGO_CLIENTE IS NOT NULL THEN %1 ELSE %2 END %3,")
            .arg(cliente, fornecedor, nome);
    };
    // Each field falls back on its own, so an account with no digit stored shows the digit kept
    // for the favoured supplier beside its own number. That supplier is reached through the
    // account, so a title without an account gets NULL from both sides.
    auto daConta = [](const QString& conta, const QString& fornecedor, const QString& nome) {
        return QStringLiteral("       NVL(CCE.%1, F_FAV_CCE.%2) %3,").arg(conta, fornecedor, nome);
    };

    QStringList s;
    // The comparison is with the whole name, so OBSERVACAO_PAGFOR is read uncut. The cut column
    // needs its alias to keep its name in the result.
    for (const QString& c : colunasArmazenadas())
        s << (c == QLatin1String("OBSERVACAO") ? QStringLiteral("       SUBSTR(T.OBSERVACAO, 1, 255) OBSERVACAO,")
                                               : QStringLiteral("       T.%1,").arg(c));
    // Each entry ends in a comma except the last, and each alias must be unique, since the outer
    // select reads the column by it. For a name that is also a key of calculadas below, just the
    // name and place count here and the expression is replaced, so a change to its formula belongs
    // there. For a foreign title of 1000 with 400 settled and a rate of 5, VALOR_ATUALIZADO is
    // (1000 - 400) * 5 = 3000 and VALOR_ATUALIZADO_DOLAR is 600; a national title with an updated
    // value of 1000 shows 1000 and 1000 / 5 = 200.
    s << QStringLiteral("       CASE WHEN %1 THEN T.VALOR * %2 ELSE T.VALOR END VALOR_TITULO,").arg(estrangeira, taxa)
      << QStringLiteral("       E.CODIGO_ESPECIE, E.DESCRICAO DESCRICAO_ESPECIE_TITULO,")
      << QStringLiteral("       F.RAZAO_SOCIAL FAVORECIDO,")
      << QStringLiteral("       I.MASCARA, I.CIFRA, I.DESCRICAO DESCRICAO_INDICE,")
      << QStringLiteral("       TO_CHAR(:HOJE, 'DD/MM/YYYY') || ' - ' || TO_CHAR(%1, 'FM9990D000') COTACAO_DIA,").arg(indiceHoje)
      << QStringLiteral("       %1 VALOR_LIQUIDO,").arg(atualizado)
      << QStringLiteral("       CASE WHEN %1 THEN (T.VALOR - %2) * %3 ELSE %4 END VALOR_ATUALIZADO,")
             .arg(estrangeira, liquidado, indiceHoje, atualizado)
      // A day without an index value (or a zero one) shows no converted value
      // instead of failing the whole list.
      << QStringLiteral("       CASE WHEN %1 THEN T.VALOR - %2 WHEN NVL(%3, 0) = 0 THEN NULL ELSE %4 / %3 END VALOR_ATUALIZADO_DOLAR,")
             .arg(estrangeira, liquidado, indiceHoje, atualizado)
      << QStringLiteral("       %1 VALOR_LIQUIDO_DOLAR,").arg(liquidado)
      << QStringLiteral("       TALVO_FIN.PKG_TITULO_PAGAR.VALOR_ABERTO(T.SEQUENCIAL_TITULO_PAGAR, :HOJE) VALOR_ABERTO,")
      << doCliente(QStringLiteral("L.CGC"), QStringLiteral("F.CGC"), QStringLiteral("CGC_FORNECEDOR"))
      << doCliente(QStringLiteral("L.RAZAO_SOCIAL"), QStringLiteral("F.RAZAO_SOCIAL"), QStringLiteral("RAZAO_SOCIAL_FORNECEDOR"))
      << doCliente(QStringLiteral("L.TIPO_PESSOA"), QStringLiteral("F.TIPO_PESSOA"), QStringLiteral("TIPO_PESSOA_FORNECEDOR"))
      << doCliente(QStringLiteral("L.CODIGO_CLIENTE"), QStringLiteral("T.CODIGO_FORNECEDOR"),
                   QStringLiteral("CODIGO_CLIENTE_FORNECEDOR"))
      << ultimaAprovacao(QStringLiteral("V"), false) + QStringLiteral(" USUARIO_VISTO,")
      << ultimaAprovacao(QStringLiteral("V"), true) + QStringLiteral(" DATA_VISTO,")
      << ultimaAprovacao(QStringLiteral("A"), false) + QStringLiteral(" USUARIO_APROVACAO,")
      << ultimaAprovacao(QStringLiteral("A"), true) + QStringLiteral(" DATA_APROVACAO,")
      << QStringLiteral("       (SELECT COUNT(*) FROM TALVO_FIN.TITULO_PAGAR_APROVACAO A WHERE A.SEQUENCIAL_TITULO_PAGAR = "
                        "T.SEQUENCIAL_TITULO_PAGAR AND A.TIPO = 'V') EXISTE_VISTO,")
      << QStringLiteral("       (SELECT COUNT(*) FROM TALVO_FIN.TITULO_PAGAR_APROVACAO A WHERE A.SEQUENCIAL_TITULO_PAGAR = "
                        "T.SEQUENCIAL_TITULO_PAGAR AND A.TIPO = 'A') EXISTE_APROVACAO,")
      << QStringLiteral("       DECODE(T.SITUACAO_APROVACAO, 'N', 'Pendente', 'V', 'Vistado', 'A', 'Aprovado', 'R', "
                        "'Não Aprovado') SITUACAO,")
      << QStringLiteral("       CASE WHEN T.DATA_BAIXA IS NULL AND EXISTS (SELECT 1 FROM TALVO_FIN.ITEM_PAGAMENTO_ELETRONICO IPE "
                        "WHERE IPE.SEQUENCIAL_TITULO_PAGAR = T.SEQUENCIAL_TITULO_PAGAR AND IPE.RETORNO IS NULL) THEN 1 "
                        "ELSE 0 END RETORNO,")
      << QStringLiteral("       F.CODIGO_BANCO CODIGO_BANCO_F, F.CODIGO_AGENCIA CODIGO_AGENCIA_F, F.DIGITO_AGENCIA DIGITO_AGENCIA_F,")
      << QStringLiteral("       F.CONTA_CORRENTE_FORNECEDOR CONTA_CORRENTE_F, F.DIGITO_CONTA_CORRENTE DIGITO_CONTA_CORRENTE_F,")
      << QStringLiteral("       F.NOME_FANTASIA NOME_FANTASIA_FORNECEDOR,")
      << QStringLiteral("       FAVORECIDO.RAZAO_SOCIAL RAZAO_FAVORECIDO,")
      << QStringLiteral("       P.RAZAO_SOCIAL RAZAO_SOCIAL_EMPRESA, LOCAL.RAZAO_SOCIAL RAZAO_SOCIAL_LOCAL,")
      << QStringLiteral("       B.NOME NOME_BANCO,")
      << QStringLiteral("       TO_CHAR(T.DATA_REDIRECIONAMENTO, 'DD/MM/YYYY HH24:MI:SS') DATA_HORA_REDIRECIONAMENTO,")
      << QStringLiteral("       DECODE(T.TIPO_DESCONTO, 'P', '%', 'V', '$') DESC_TIPO_DESCONTO,")
      << QStringLiteral("       (SELECT DECODE(COUNT(DISTINCT M.DESCRICAO_MODALIDADE), 0, NULL, 1, MAX(M.DESCRICAO_MODALIDADE), "
                        "'DIVERSAS') FROM TALVO_FIN.TITULO_PAGAR_MODALIDADE M WHERE M.SEQUENCIAL_TITULO_PAGAR = "
                        "T.SEQUENCIAL_TITULO_PAGAR) DESCRICAO_MODALIDADE_PAGAMENTO,")
      << unicoOuDiversos(QStringLiteral("TO_CHAR(NVL(CCO.CODIGO_BANCO, 0))"), QStringLiteral("DIVERSOS"))
             + QStringLiteral(" CODIGO_BANCO_PAGAMENTO,")
      << unicoOuDiversos(QStringLiteral("NVL(CCO.AGENCIA, '0')"), QStringLiteral("DIVERSAS"))
             + QStringLiteral(" CODIGO_AGENCIA_PAGAMENTO,")
      << unicoOuDiversos(QStringLiteral("NVL(CCO.NUMERO_CONTA, '0')"), QStringLiteral("DIVERSAS"))
             + QStringLiteral(" NUMERO_CONTA_PAGAMENTO,")
      << unicoOuDiversos(QStringLiteral("'(' || MB.CODIGO_ESPECIE_MOVIMENTO || ') ' || MB.DOCUMENTO"),
                         QStringLiteral("DIVERSOS"))
             + QStringLiteral(" DOCUMENTO_PAGAMENTO,")
      << QStringLiteral("       (SELECT COUNT(*) FROM TALVO_FIN.CONTRATO_CAMBIO X WHERE X.SEQUENCIAL_TITULO_PAGAR = "
                        "T.SEQUENCIAL_TITULO_PAGAR) CONTRATO_CAMBIO,")
      << QStringLiteral("       %1 VALOR_CAMBIO, %2 COTACAO_HOJE, T.VALOR VALOR_TOTAL,").arg(taxa, indiceHoje)
      << QStringLiteral("       OV.NUMERO_ORDEM_VENDA, OV.NUMERO_REFERENCIA_FRIGORIFICO, OV.NUMERO_REFERENCIA_CLIENTE,")
      << daConta(QStringLiteral("CNPJ_CPF"), QStringLiteral("CGC"), QStringLiteral("CGC_FAVORECIDO"))
      << daConta(QStringLiteral("TIPO_PESSOA"), QStringLiteral("TIPO_PESSOA"), QStringLiteral("TIPO_PESSOA_FAVORECIDO_CCE"))
      << daConta(QStringLiteral("CODIGO_BANCO"), QStringLiteral("CODIGO_BANCO"), QStringLiteral("CODIGO_BANCO_FAVORECIDO_CCE"))
      << daConta(QStringLiteral("CONTA"), QStringLiteral("CONTA_CORRENTE_FORNECEDOR"), QStringLiteral("CONTA_FAVORECIDO_CCE"))
      << daConta(QStringLiteral("DIGITO_CONTA"), QStringLiteral("DIGITO_CONTA_CORRENTE"),
                 QStringLiteral("DIGITO_CONTA_FAVORECIDO_CCE"))
      << daConta(QStringLiteral("AGENCIA"), QStringLiteral("CODIGO_AGENCIA"), QStringLiteral("AGENCIA_FAVORECIDO_CCE"))
      << daConta(QStringLiteral("DIGITO_AGENCIA"), QStringLiteral("DIGITO_AGENCIA"), QStringLiteral("DIGITO_AGENCIA_CCE"))
      << QStringLiteral("       NVL(CCE.CODIGO_BANCO, F_FAV_CCE.CODIGO_BANCO) || '-' || NVL(BFAV_CCE.NOME, BFAV.NOME) BANCO_FAV,")
      << QStringLiteral("       NVL(CCE.AGENCIA, F_FAV_CCE.CODIGO_AGENCIA) || '-' || NVL(CCE.DIGITO_AGENCIA, "
                        "F_FAV_CCE.DIGITO_AGENCIA) CODIGO_AGENCIA_FAV,")
      << QStringLiteral("       NVL(CCE.CONTA, F_FAV_CCE.CONTA_CORRENTE_FORNECEDOR) || '-' || NVL(CCE.DIGITO_CONTA, "
                        "F_FAV_CCE.DIGITO_CONTA_CORRENTE) CONTA_CORRENTE_FAV,")
      << QStringLiteral("       :ABERTO P_ABERTO, :VENCIDO P_VENCIDO, :LIQUIDADO P_LIQUIDADO, :CHAVE P_CHAVE, :HOJE P_HOJE,")
      << QStringLiteral("       :USUARIO USUARIO, :EMPRESA P_EMPRESA, :NUMERO_TITULO P_NUMERO_TITULO,")
      << QStringLiteral("       :CODIGO_ESPECIE P_CODIGO_ESPECIE, :NUMERO_TITULO_BANCO P_NUMERO_TITULO_BANCO,")
      << QStringLiteral("       :FAVORECIDO P_FAVORECIDO, :NOME_FANTASIA P_NOME_FANTASIA, :DATA_EMISSAO P_DATA_EMISSAO,")
      << QStringLiteral("       :DATA_VENCIMENTO P_DATA_VENCIMENTO, :DATA_BAIXA P_DATA_BAIXA, :VALOR P_VALOR,")
      << QStringLiteral("       :RETORNO_PAGFOR P_RETORNO_PAGFOR, :NUMERO_ORDEM_VENDA P_NUMERO_ORDEM_VENDA,")
      << QStringLiteral("       :NUMERO_REFERENCIA_FRIGORIFICO P_NUMERO_REF_FRIGORIFICO,")
      << QStringLiteral("       :NUMERO_REFERENCIA_CLIENTE P_NUMERO_REFERENCIA_CLIENTE,")
      << QStringLiteral("       :CODIGO_FORNECEDOR P_CODIGO_FORNECEDOR");

    // The amounts worked from the rate of the day and the balances are worked in the select
    // above the one that reads the rows, from those read once a row there: the rate and the
    // balances take a lookup each and would otherwise be read again for every column
    // naming them. The other columns come up as they are.
    const QString taxaLida = QStringLiteral("DECODE(T.ORIGEM, 'T', NVL(T.CAMBIO_CONTRATO$, T.INDICE_HOJE$), T.INDICE_HOJE$)");
    // The names ending in $ are helper columns added to the inner select further down. The outer
    // select uses them in expressions but does not list them, so they don't reach the result.
    const QString liquidadoLido = QStringLiteral("T.LIQUIDADO$");
    const QString atualizadoLido = QStringLiteral("T.ATUALIZADO$");
    // Outer expressions by the name of the column they replace. A key has to equal the alias in
    // the flat list exactly: one that matches nothing is passed over without an error, and the
    // column keeps its flat expression in the inner select. With VALOR 100, origin 'T', a contract
    // rate of 5.2 and a day rate of 5, VALOR_TITULO is 520 for a foreign title, 500 without the
    // contract and 100 for a national one.
    QHash<QString, QString> calculadas = {
        {QStringLiteral("VALOR_TITULO"), QStringLiteral("CASE WHEN %1 THEN T.VALOR * %2 ELSE T.VALOR END").arg(estrangeira, taxaLida)},
        {QStringLiteral("COTACAO_DIA"),
         QStringLiteral("TO_CHAR(:HOJE, 'DD/MM/YYYY') || ' - ' || TO_CHAR(T.INDICE_HOJE$, 'FM9990D000')")},
        {QStringLiteral("VALOR_LIQUIDO"), atualizadoLido},
        {QStringLiteral("VALOR_ATUALIZADO"), QStringLiteral("CASE WHEN %1 THEN (T.VALOR - %2) * T.INDICE_HOJE$ ELSE %3 END")
                                                 .arg(estrangeira, liquidadoLido, atualizadoLido)},
        {QStringLiteral("VALOR_ATUALIZADO_DOLAR"),
         QStringLiteral("CASE WHEN %1 THEN T.VALOR - %2 WHEN NVL(T.INDICE_HOJE$, 0) = 0 THEN NULL ELSE %3 / T.INDICE_HOJE$ END")
             .arg(estrangeira, liquidadoLido, atualizadoLido)},
        {QStringLiteral("VALOR_LIQUIDO_DOLAR"), liquidadoLido},
        {QStringLiteral("VALOR_CAMBIO"), taxaLida},
        {QStringLiteral("COTACAO_HOJE"), QStringLiteral("T.INDICE_HOJE$")},
    };
    // The payment and approval columns look their rows up only for a title that has any
    // (most titles a list shows have none): one count a row instead of a read per column.
    auto sePaga = [](const QString& coluna) {
        // There is no ELSE, so an unpaid title gets NULL, the same value the subquery gives when
        // it counts no payments. The trim takes off the indentation the helper puts in front for
        // use as a line of its own.
        return QStringLiteral("CASE WHEN T.PAGAMENTOS$ > 0 THEN %1 END").arg(coluna.trimmed());
    };
    // The second argument is what the lookup would give with no rows: NULL for a user or a time, 0
    // for a count. APROVACOES$ counts steps of every kind, so a title with just 'V' steps still
    // runs the 'A' lookups, which then find nothing.
    auto seAprovada = [](const QString& coluna, const QString& senao) {
        return QStringLiteral("CASE WHEN T.APROVACOES$ > 0 THEN %1 ELSE %2 END").arg(coluna.trimmed(), senao);
    };
    // Counts the steps of one kind, as the flat list does for EXISTE_VISTO and EXISTE_APROVACAO,
    // but without indentation or alias, since it goes inside a CASE.
    auto contaAprovacoes = [](const QString& tipo) {
        return QStringLiteral("(SELECT COUNT(*) FROM TALVO_FIN.TITULO_PAGAR_APROVACAO A WHERE A.SEQUENCIAL_TITULO_PAGAR = "
                              "T.SEQUENCIAL_TITULO_PAGAR AND A.TIPO = '%1')")
            .arg(tipo);
    };
    // The four payment columns call the helper with the same arguments as the flat list. Their
    // subqueries now refer to the outer T and work because the inner select hands up
    // SEQUENCIAL_TITULO_PAGAR.
    calculadas.insert(QStringLiteral("CODIGO_BANCO_PAGAMENTO"),
                      sePaga(unicoOuDiversos(QStringLiteral("TO_CHAR(NVL(CCO.CODIGO_BANCO, 0))"), QStringLiteral("DIVERSOS"))));
    calculadas.insert(QStringLiteral("CODIGO_AGENCIA_PAGAMENTO"),
                      sePaga(unicoOuDiversos(QStringLiteral("NVL(CCO.AGENCIA, '0')"), QStringLiteral("DIVERSAS"))));
    calculadas.insert(QStringLiteral("NUMERO_CONTA_PAGAMENTO"),
                      sePaga(unicoOuDiversos(QStringLiteral("NVL(CCO.NUMERO_CONTA, '0')"), QStringLiteral("DIVERSAS"))));
    calculadas.insert(QStringLiteral("DOCUMENTO_PAGAMENTO"),
                      sePaga(unicoOuDiversos(QStringLiteral("'(' || MB.CODIGO_ESPECIE_MOVIMENTO || ') ' || MB.DOCUMENTO"),
                                             QStringLiteral("DIVERSOS"))));
    // Here NULL is the SQL word written into the statement, not an empty Qt string, which would
    // leave the ELSE without a value.
    calculadas.insert(QStringLiteral("USUARIO_VISTO"), seAprovada(ultimaAprovacao(QStringLiteral("V"), false), QStringLiteral("NULL")));
    calculadas.insert(QStringLiteral("DATA_VISTO"), seAprovada(ultimaAprovacao(QStringLiteral("V"), true), QStringLiteral("NULL")));
    calculadas.insert(QStringLiteral("USUARIO_APROVACAO"),
                      seAprovada(ultimaAprovacao(QStringLiteral("A"), false), QStringLiteral("NULL")));
    calculadas.insert(QStringLiteral("DATA_APROVACAO"), seAprovada(ultimaAprovacao(QStringLiteral("A"), true), QStringLiteral("NULL")));
    // The two counts keep 0 for a title without steps, so whoever reads them never meets a NULL.
    calculadas.insert(QStringLiteral("EXISTE_VISTO"), seAprovada(contaAprovacoes(QStringLiteral("V")), QStringLiteral("0")));
    calculadas.insert(QStringLiteral("EXISTE_APROVACAO"), seAprovada(contaAprovacoes(QStringLiteral("A")), QStringLiteral("0")));
    // The outer and the inner select list, filled side by side in the order of the flat list.
    QStringList colunas, base;
    for (const auto& [expressao, nome] : itensDaLista(s)) {
        const auto calculada = calculadas.constFind(nome);
        // A column without an outer formula is read below with its full expression and passed up
        // by name: "F.RAZAO_SOCIAL FAVORECIDO" goes to the inner list, and "T.FAVORECIDO" to the
        // outer one.
        if (calculada == calculadas.cend()) {
            base << QStringLiteral("       %1,").arg(expressao);
            colunas << QStringLiteral("       T.%1,").arg(nome);
        } else {
            // A replaced column is not read below at all, which is where the repeated lookups are
            // saved. VALOR_LIQUIDO, for one, becomes "T.ATUALIZADO$ VALOR_LIQUIDO".
            colunas << QStringLiteral("       %1 %2,").arg(*calculada, nome);
        }
    }
    // The values the outer formulas share, each read once per row. The contract rate has to be
    // handed up as a column because the alias CC exists just inside the inner select. The last
    // line has no comma, as FROM follows it.
    base << QStringLiteral("       %1 INDICE_HOJE$,").arg(indiceHoje)
         << QStringLiteral("       CC.VALOR_CAMBIO CAMBIO_CONTRATO$,")
         << QStringLiteral("       %1 LIQUIDADO$,").arg(liquidado)
         << QStringLiteral("       %1 ATUALIZADO$,").arg(atualizado)
         << QStringLiteral("       (SELECT COUNT(*) FROM TALVO_FIN.PAGAMENTO_TITULO PG WHERE PG.SEQUENCIAL_TITULO_PAGAR = "
                           "T.SEQUENCIAL_TITULO_PAGAR) PAGAMENTOS$,")
         << QStringLiteral("       (SELECT COUNT(*) FROM TALVO_FIN.TITULO_PAGAR_APROVACAO A WHERE A.SEQUENCIAL_TITULO_PAGAR = "
                           "T.SEQUENCIAL_TITULO_PAGAR) APROVACOES$");
    // Each outer item was added with a comma, and the one after the last column would break the
    // statement before FROM.
    colunas.last().chop(1);
    // The flat list has served its purpose and is replaced by the real statement. The parenthesis
    // opened here is closed on the ORDER BY line, which also names the inner select T.
    s = QStringList{QStringLiteral("SELECT /*PRG #4043*/")} << colunas << QStringLiteral("  FROM (SELECT") << base;
    // Index, species and both companies are inner joins, so a title lacking one of them is not
    // listed; the rest is optional. The view OV is grouped by title and so adds no rows. In it
    // ROW_NUMBER marks the first row for each value, DECODE turns the others to NULL, and LISTAGG
    // skips NULLs: order 10 with two invoices and order 11 with one give "10, 11". Each list is
    // cut to 100 characters.
    s << QStringLiteral("  FROM TALVO_FIN.TITULO_PAGAR T")
      << QStringLiteral("  JOIN TALVO_FIN.INDICE I ON I.CODIGO_INDICE = T.CODIGO_INDICE")
      << QStringLiteral("  JOIN TALVO_FIN.ESPECIE_TITULO E ON E.SEQUENCIAL_ESPECIE_TITULO = T.SEQUENCIAL_ESPECIE_TITULO")
      << QStringLiteral("  JOIN TALVO_FIS.EMPRESA P ON P.CODIGO_EMPRESA = T.CODIGO_EMPRESA")
      << QStringLiteral("  JOIN TALVO_FIS.EMPRESA LOCAL ON LOCAL.CODIGO_EMPRESA = T.CODIGO_EMPRESA_LOCAL")
      << QStringLiteral("  LEFT JOIN TALVO_MAT.FORNECEDOR F ON F.CODIGO_FORNECEDOR = T.CODIGO_FORNECEDOR")
      << QStringLiteral("  LEFT JOIN TALVO_FIN.CLIENTE L ON L.CODIGO_CLIENTE = T.CODIGO_CLIENTE")
      << QStringLiteral("  LEFT JOIN TALVO_FIN.BANCO B ON B.CODIGO_BANCO = T.CODIGO_BANCO")
      << QStringLiteral("  LEFT JOIN TALVO_MAT.FORNECEDOR FAVORECIDO ON FAVORECIDO.CODIGO_FORNECEDOR = T.CODIGO_FAVORECIDO")
      << QStringLiteral("  LEFT JOIN TALVO_FIN.CONTRATO_CAMBIO CC ON CC.SEQUENCIAL_TITULO_PAGAR = T.SEQUENCIAL_TITULO_PAGAR")
      << QStringLiteral("  LEFT JOIN TALVO_FIN.CONTA_CORRENTE_ENTIDADE CCE ON CCE.ID_CONTA_CORRENTE_ENTIDADE = "
                        "T.ID_CONTA_CORRENTE_ENTIDADE")
      << QStringLiteral("  LEFT JOIN TALVO_MAT.FORNECEDOR F_FAV_CCE ON F_FAV_CCE.ID_ENTIDADE = CCE.ID_ENTIDADE_FAVORECIDO")
      << QStringLiteral("  LEFT JOIN TALVO_FIN.BANCO BFAV ON BFAV.CODIGO_BANCO = FAVORECIDO.CODIGO_BANCO")
      << QStringLiteral("  LEFT JOIN TALVO_FIN.BANCO BFAV_CCE ON BFAV_CCE.CODIGO_BANCO = CCE.CODIGO_BANCO")
      << QStringLiteral("  LEFT JOIN (SELECT R.SEQUENCIAL_TITULO_PAGAR,")
      << QStringLiteral("               SUBSTR(LISTAGG(DECODE(R.N_OV, 1, R.ID_ORDEM_VENDA), ', ') WITHIN GROUP "
                        "(ORDER BY R.ID_ORDEM_VENDA), 1, 100) NUMERO_ORDEM_VENDA,")
      << QStringLiteral("               SUBSTR(LISTAGG(DECODE(R.N_RF, 1, R.NUMERO_REFERENCIA_FRIGORIFICO), ', ') WITHIN GROUP "
                        "(ORDER BY R.NUMERO_REFERENCIA_FRIGORIFICO), 1, 100) NUMERO_REFERENCIA_FRIGORIFICO,")
      << QStringLiteral("               SUBSTR(LISTAGG(DECODE(R.N_RC, 1, R.NUMERO_REFERENCIA_CLIENTE), ', ') WITHIN GROUP "
                        "(ORDER BY R.NUMERO_REFERENCIA_CLIENTE), 1, 100) NUMERO_REFERENCIA_CLIENTE")
      << QStringLiteral("          FROM (SELECT X.*,")
      << QStringLiteral("                       ROW_NUMBER() OVER (PARTITION BY X.SEQUENCIAL_TITULO_PAGAR, X.ID_ORDEM_VENDA "
                        "ORDER BY X.ID_INVOICE) N_OV,")
      << QStringLiteral("                       ROW_NUMBER() OVER (PARTITION BY X.SEQUENCIAL_TITULO_PAGAR, "
                        "X.NUMERO_REFERENCIA_FRIGORIFICO ORDER BY X.ID_INVOICE) N_RF,")
      << QStringLiteral("                       ROW_NUMBER() OVER (PARTITION BY X.SEQUENCIAL_TITULO_PAGAR, "
                        "X.NUMERO_REFERENCIA_CLIENTE ORDER BY X.ID_INVOICE) N_RC")
      << QStringLiteral("                  FROM (");
    // Titles without due-date rows reach their invoices through their own entry invoice;
    // the others through the entry invoices of their due-date rows.
    s << ramoOrdemVenda(QStringLiteral("          JOIN TALVO_MAT.NOTA_ENTRADA_INVOICE NEI ON NEI.SEQUENCIAL_NOTA_ENTRADA = "
                                       "TP.SEQUENCIAL_NOTA_ENTRADA"),
                        QStringLiteral("NOT EXISTS (SELECT 1 FROM TALVO_MAT.VENCIMENTOS_NOTA VN0 WHERE "
                                       "VN0.SEQUENCIAL_TITULO_PAGAR = TP.SEQUENCIAL_TITULO_PAGAR)"));
    // No title can come from both branches, as one demands that there be no due-date row and the
    // other joins to one, so plain UNION ALL adds no duplicates. An invoice repeated over several
    // due-date rows of a title is reduced by the row numbers above.
    s << QStringLiteral("        UNION ALL");
    // The line break in the text makes two lines of the two joins. The inner join to the due-date
    // rows already limits the titles, so "1 = 1" is there to give WHERE the condition it needs
    // before the first AND.
    s << ramoOrdemVenda(QStringLiteral("          JOIN TALVO_MAT.VENCIMENTOS_NOTA VN ON VN.SEQUENCIAL_TITULO_PAGAR = "
                                       "TP.SEQUENCIAL_TITULO_PAGAR\n"
                                       "          JOIN TALVO_MAT.NOTA_ENTRADA_INVOICE NEI ON NEI.SEQUENCIAL_NOTA_ENTRADA = "
                                       "VN.SEQUENCIAL_NOTA_ENTRADA"),
                        QStringLiteral("1 = 1"));
    // Both the company of the title and its local company must be among the permitted ones. These
    // conditions stand outside the criteria blocks and stay in force whichever blocks are cut, and
    // they give the blocks something to follow with AND.
    s << QStringLiteral("                       ) X) R")
      << QStringLiteral("         GROUP BY R.SEQUENCIAL_TITULO_PAGAR) OV ON OV.SEQUENCIAL_TITULO_PAGAR = T.SEQUENCIAL_TITULO_PAGAR")
      << QStringLiteral("/* Clausula WHERE */")
      << QStringLiteral(" WHERE T.CODIGO_EMPRESA IN (SELECT EP.CODIGO_EMPRESA FROM TALVO.EMPRESAS_PERMITIDAS EP)")
      << QStringLiteral("   AND LOCAL.CODIGO_EMPRESA IN (SELECT EP.CODIGO_EMPRESA FROM TALVO.EMPRESAS_PERMITIDAS EP)");
    // In the main query the species is E and the supplier F, not ET and FR as in the branches.
    s << blocosComuns(QStringLiteral("T"), QStringLiteral("E"), QStringLiteral("F"));
    // These three read the joined lists of OV, which exist at this level and not inside the
    // branches. A title without sale orders has NULL there and drops out while one of them is in
    // force. In the sort, the title key settles the order of titles due on the same day.
    s << bloco(QStringLiteral("CRITERIO-11"), QStringLiteral("OV.NUMERO_ORDEM_VENDA = :NUMERO_ORDEM_VENDA"))
      << bloco(QStringLiteral("CRITERIO-12"), QStringLiteral("OV.NUMERO_REFERENCIA_FRIGORIFICO = :NUMERO_REFERENCIA_FRIGORIFICO"))
      << bloco(QStringLiteral("CRITERIO-13"), QStringLiteral("OV.NUMERO_REFERENCIA_CLIENTE = :NUMERO_REFERENCIA_CLIENTE"))
      // a bound no list reaches: it keeps this select whole on the server, which would
      // otherwise merge it into the one above
      << QStringLiteral("   AND ROWNUM <= 999999999999")
      << QStringLiteral("/* Clausula ORDER BY */")
      << QStringLiteral(" ORDER BY T.DATA_VENCIMENTO, T.SEQUENCIAL_TITULO_PAGAR) T")
      // a condition every row meets: with it the embedded file, too, keeps the select
      // below whole instead of merging it into this one
      << QStringLiteral(" WHERE T.SEQUENCIAL_TITULO_PAGAR IS NOT NULL");
    return s;
}

namespace {

// The value a statement stores for a column: dates without time, empty amounts as 0,
// an empty bank title number as ".".
QString valorGravado(const QString& c, bool insercao)
{
    // The lists are matched on whole column names, and a date not named here, such as
    // DATA_FECHAMENTO_CAMBIO, is stored with whatever time its bind carries. The time is cut off
    // so that the equality tests of the query on issue and due dates can match; a NULL date stays
    // NULL.
    static const QStringList datas = {QStringLiteral("DATA_EMISSAO"), QStringLiteral("DATA_VENCIMENTO_ORIGINAL"),
                                      QStringLiteral("DATA_VENCIMENTO"), QStringLiteral("DATA_DESCONTO")};
    static const QStringList zeros = {QStringLiteral("MULTA"),          QStringLiteral("MORA_DIARIA"),
                                      QStringLiteral("ABATIMENTO"),     QStringLiteral("DESPESAS"),
                                      QStringLiteral("DESCONTO_DIARIO"), QStringLiteral("JUROS_MULTA"),
                                      QStringLiteral("JUROS_MORA"),     QStringLiteral("VALOR_JUROS")};
    if (datas.contains(c))
        return QStringLiteral("TRUNC(:%1)").arg(c);
    // Two columns depend on the statement: an empty VALOR_DOCUMENTO becomes 0 on insert but NULL
    // on update, and an empty VALOR_FECHAMENTO_CAMBIO becomes 0 on update but NULL on insert.
    if (zeros.contains(c) || (insercao && c == QLatin1String("VALOR_DOCUMENTO"))
        || (!insercao && c == QLatin1String("VALOR_FECHAMENTO_CAMBIO")))
        return QStringLiteral("NVL(:%1, 0)").arg(c);
    // Oracle takes an empty string for NULL, so both end up as the dot.
    if (c == QLatin1String("NUMERO_TITULO_BANCO"))
        return QStringLiteral("NVL(:%1, '.')").arg(c);
    // For the remaining columns the bind goes in as it is, under the name of the column, and a
    // NULL is stored as NULL.
    return QLatin1Char(':') + c;
}

} // namespace

// The key is an ordinary bind here and the statement returns nothing, so the caller must know the
// new number before running it. The four columns added after the shared list are written on insert
// and left alone by the update.
QStringList sqlInsereTituloPagar()
{
    QStringList colunas{QStringLiteral("SEQUENCIAL_TITULO_PAGAR")};
    colunas << colunasAlteradas() << QStringLiteral("CODIGO_USUARIO") << QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")
            << QStringLiteral("ID_ADIANTAMENTO_FORNECEDOR") << QStringLiteral("SEQUENCIAL_ROMANEIO");
    // The values are made by walking the same list as the column names, so the two stay in step
    // whatever is added or moved.
    QStringList valores;
    for (const QString& c : colunas)
        valores << valorGravado(c, true);
    return {QStringLiteral("INSERT /*PRG #4043*/ INTO TALVO_FIN.TITULO_PAGAR"),
            QStringLiteral("  (") + colunas.join(QStringLiteral(", ")) + QStringLiteral(")"),
            QStringLiteral("VALUES"),
            QStringLiteral("  (") + valores.join(QStringLiteral(", ")) + QStringLiteral(")")};
}

// Every shared column is set on each run, changed or not, so the caller has to bind them all: a
// bind left NULL overwrites the stored value with NULL, or with the default valorGravado puts in
// its place.
QStringList sqlAlteraTituloPagar()
{
    QStringList s{QStringLiteral("UPDATE /*PRG #4043*/ TALVO_FIN.TITULO_PAGAR SET")};
    const QStringList& c = colunasAlteradas();
    // Gives lines such as "  MULTA = NVL(:MULTA, 0),". The comma depends on the position, so the
    // last column ends without one and the list can be reordered freely.
    for (int i = 0; i < c.size(); ++i)
        s << QStringLiteral("  %1 = %2%3").arg(c[i], valorGravado(c[i], false),
                                               i + 1 < c.size() ? QStringLiteral(",") : QString());
    // The row is found by its key alone, under a bind with the prefix OLD_ that no column value
    // uses.
    s << QStringLiteral(" WHERE SEQUENCIAL_TITULO_PAGAR = :OLD_SEQUENCIAL_TITULO_PAGAR");
    return s;
}

// Uses the same key bind as the update, so one binding routine can serve both.
QStringList sqlExcluiTituloPagar()
{
    return {QStringLiteral("DELETE /*PRG #4043*/ FROM TALVO_FIN.TITULO_PAGAR"),
            QStringLiteral(" WHERE SEQUENCIAL_TITULO_PAGAR = :OLD_SEQUENCIAL_TITULO_PAGAR")};
}

} // namespace talvo::finance::payables
