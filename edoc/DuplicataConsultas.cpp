/*
 * Builds the trade-bill queries of a window and decides, by name, which base text a load list
 * prints from. CriaConsultasDuplicata makes the query objects under the window and fills in their
 * SQL, but opens none of them. NomeConsultaDuplicata touches no query object: it returns the
 * object name of one, so the strings in the two functions must stay identical. The only link to
 * the database during that choice is the counting callback the caller passes in, which is meant to
 * run Q_VerificaMarchant.
 */
#include "edoc/DuplicataConsultas.h"

#include "platform/db/Query.h"

namespace talvo::edoc {

namespace {

// Makes one closed query with its name, connection and text set. The parent given to the
// constructor deletes it, so callers keep plain pointers and must not use them after `dono` is
// gone.
db::Query* consulta(QObject* dono, db::Database* banco, const QString& nome, const QStringList& linhas)
{
    auto* q = new db::Query(dono);
    // The object name is what NomeConsultaDuplicata answers with, so renaming a query here means
    // changing the string there too.
    q->setObjectName(nome);
    q->SetDatabase(banco);
    q->SQL().setLines(linhas);
    return q;
}

} // namespace

// The base texts end inside their WHERE clause, so a further condition can be appended with AND
// and an ORDER BY can follow it. Adding a GROUP BY or ORDER BY here would break that. The returned
// struct only holds pointers; copying it does not copy or take over the queries.
ConsultasDuplicata CriaConsultasDuplicata(QObject* dono, db::Database* banco)
{
    ConsultasDuplicata c;
    // A count without GROUP BY gives exactly one row, 0 when no order matches, so the reader need
    // not test for an empty result. It counts joined rows rather than distinct orders, which is
    // enough because the choice only asks whether it is above zero.
    c.Q_VerificaMarchant = consulta(dono, banco, QStringLiteral("Q_VerificaMarchant"), {
        QStringLiteral("select /*PRG#4492*/ count(1) QUANTIDADE from talvo_ven.pedido p, talvo_fin.representante_comissao r"),
        QStringLiteral(" where p.codigo_representante = r.codigo_representante and r.codigo_tipo_comissao = 3"),
        QStringLiteral("   and p.sequencial_romaneio = :SEQUENCIAL_ROMANEIO"),
    });
    // Customer columns shared by the base texts. The line ends in a comma, so each text must go on
    // with another column, and each must give TALVO_FIN.CLIENTE the alias C. Street and number are
    // joined into one ENDERECO: 'RUA A' and 10 give 'RUA A 10'.
    const QStringList clienteDuplicata = {
        QStringLiteral("       C.RAZAO_SOCIAL, C.ENDERECO || ' ' || C.NUMERO ENDERECO, C.CEP, C.CGC, C.INSCRICAO_ESTADUAL,"),
    };
    // The strictest text: the collection kind must exist with TIPO 'CA' and the customer must have
    // a registered city, or the title drops out. The due date is the original one when the kind
    // says 'O', else the current one. A relation without a note number passes the first NVL for
    // every note and is then tied by its order: a relation with only order 500 finds the notes of
    // order 500.
    c.Q_Impressao_Duplicata = consulta(dono, banco, QStringLiteral("Q_Impressao_Duplicata"), QStringList{
        QStringLiteral("SELECT /*PRG#4492*/ T.SEQUENCIAL_TITULO_RECEBER, T.DATA_EMISSAO, T.NUMERO_TITULO,"),
        QStringLiteral("       DECODE(EC.IMPRESSAO_VENCIMENTO_FAT, 'O', T.DATA_VENCIMENTO_ORIGINAL, T.DATA_VENCIMENTO) DATA_VENCIMENTO,"),
        QStringLiteral("       T.DESCONTO, T.VALOR, T.DATA_DESCONTO, NF.SEQUENCIAL_NOTA_SAIDA, NF.NOTA_SAIDA,"),
    } + clienteDuplicata + QStringList{
        QStringLiteral("       CI.DESCRICAO, CI.UF"),
        QStringLiteral("  FROM TALVO_FIN.TITULO_RECEBER T, TALVO_FIN.RELACIONAMENTO_TITULO_RECEBER R, TALVO_MAT.NOTA_SAIDA NF,"),
        QStringLiteral("       TALVO_FIN.ESPECIE_COBRANCA EC, TALVO_FIN.CLIENTE C, TALVO_FIN.CIDADE CI"),
        QStringLiteral(" WHERE T.SEQUENCIAL_TITULO_RECEBER = R.SEQUENCIAL_TITULO_RECEBER"),
        QStringLiteral("   AND NVL(R.SEQUENCIAL_NOTA_SAIDA, NF.SEQUENCIAL_NOTA_SAIDA) = NF.SEQUENCIAL_NOTA_SAIDA"),
        QStringLiteral("   AND NVL(R.SEQUENCIAL_PEDIDO, 0) = NVL(NF.SEQUENCIAL_PEDIDO, 0)"),
        QStringLiteral("   AND T.ID_ESPECIE_COBRANCA = EC.ID_ESPECIE_COBRANCA AND EC.TIPO = 'CA'"),
        QStringLiteral("   AND NF.CODIGO_CLIENTE = C.CODIGO_CLIENTE AND C.CODIGO_CIDADE = CI.ID_CIDADE"),
    });
    // Differs from the text above in its joins: the kind is outer joined and not limited to 'CA',
    // so titles of other kinds or of none remain, the latter with the current due date. The
    // customer comes from the title, not from the note, and city and state come from the
    // customer's own columns, so a customer without a city code still prints.
    c.Q_Impressao_Duplicata_MetodoC = consulta(dono, banco, QStringLiteral("Q_Impressao_Duplicata_MetodoC"), QStringList{
        QStringLiteral("SELECT /*PRG#4492*/ T.SEQUENCIAL_TITULO_RECEBER, T.DATA_EMISSAO, T.NUMERO_TITULO,"),
        QStringLiteral("       DECODE(EC.IMPRESSAO_VENCIMENTO_FAT, 'O', T.DATA_VENCIMENTO_ORIGINAL, T.DATA_VENCIMENTO) DATA_VENCIMENTO,"),
        QStringLiteral("       T.DESCONTO, T.VALOR, T.DATA_DESCONTO, NF.SEQUENCIAL_NOTA_SAIDA, NF.NOTA_SAIDA,"),
    } + clienteDuplicata + QStringList{
        QStringLiteral("       C.CIDADE DESCRICAO, C.UF"),
        QStringLiteral("  FROM TALVO_FIN.TITULO_RECEBER T, TALVO_FIN.RELACIONAMENTO_TITULO_RECEBER R, TALVO_MAT.NOTA_SAIDA NF,"),
        QStringLiteral("       TALVO_FIN.ESPECIE_COBRANCA EC, TALVO_FIN.CLIENTE C, TALVO_FIN.CIDADE CI"),
        QStringLiteral(" WHERE T.SEQUENCIAL_TITULO_RECEBER = R.SEQUENCIAL_TITULO_RECEBER"),
        QStringLiteral("   AND NVL(R.SEQUENCIAL_NOTA_SAIDA, NF.SEQUENCIAL_NOTA_SAIDA) = NF.SEQUENCIAL_NOTA_SAIDA"),
        QStringLiteral("   AND NVL(R.SEQUENCIAL_PEDIDO, 0) = NVL(NF.SEQUENCIAL_PEDIDO, 0)"),
        QStringLiteral("   AND T.ID_ESPECIE_COBRANCA = EC.ID_ESPECIE_COBRANCA (+)"),
        QStringLiteral("   AND T.CODIGO_CLIENTE = C.CODIGO_CLIENTE AND C.CODIGO_CIDADE = CI.ID_CIDADE (+)"),
    });
    // Number and value come from the note instead of the title: note 1234 prints as '1234-1' for
    // its whole VALOR_TOTAL. The dates and the discount are still the title's, so a note needs a
    // linked title to appear here. The customer is the note's.
    c.Q_Duplicata_Marchant = consulta(dono, banco, QStringLiteral("Q_Duplicata_Marchant"), QStringList{
        QStringLiteral("SELECT /*PRG#4492*/ T.SEQUENCIAL_TITULO_RECEBER, T.DATA_EMISSAO, NF.NOTA_SAIDA || '-1' NUMERO_TITULO,"),
        QStringLiteral("       DECODE(EC.IMPRESSAO_VENCIMENTO_FAT, 'O', T.DATA_VENCIMENTO_ORIGINAL, T.DATA_VENCIMENTO) DATA_VENCIMENTO,"),
        QStringLiteral("       T.DESCONTO, NF.VALOR_TOTAL VALOR, T.DATA_DESCONTO, NF.SEQUENCIAL_NOTA_SAIDA, NF.NOTA_SAIDA,"),
    } + clienteDuplicata + QStringList{
        QStringLiteral("       C.CIDADE DESCRICAO, C.UF"),
        QStringLiteral("  FROM TALVO_FIN.TITULO_RECEBER T, TALVO_FIN.RELACIONAMENTO_TITULO_RECEBER R, TALVO_MAT.NOTA_SAIDA NF,"),
        QStringLiteral("       TALVO_FIN.ESPECIE_COBRANCA EC, TALVO_FIN.CLIENTE C"),
        QStringLiteral(" WHERE T.SEQUENCIAL_TITULO_RECEBER = R.SEQUENCIAL_TITULO_RECEBER"),
        QStringLiteral("   AND NVL(R.SEQUENCIAL_NOTA_SAIDA, NF.SEQUENCIAL_NOTA_SAIDA) = NF.SEQUENCIAL_NOTA_SAIDA"),
        QStringLiteral("   AND NVL(R.SEQUENCIAL_PEDIDO, 0) = NVL(NF.SEQUENCIAL_PEDIDO, 0)"),
        QStringLiteral("   AND T.ID_ESPECIE_COBRANCA = EC.ID_ESPECIE_COBRANCA (+)"),
        QStringLiteral("   AND NF.CODIGO_CLIENTE = C.CODIGO_CLIENTE"),
    });
    // Notes without titles: one bill per instalment of the order's payment condition, due
    // the instalment's days after the issue, for the note's whole value; it also carries
    // the columns of the Quebral bill, whose fallback runs on it.
    c.Q_DuplicataSemTitulo = consulta(dono, banco, QStringLiteral("Q_DuplicataSemTitulo"), QStringList{
        QStringLiteral("SELECT /*PRG#4492*/ NF.DATA_EMISSAO, TO_CHAR(NF.NOTA_SAIDA) NUMERO_TITULO,"),
        QStringLiteral("       NF.DATA_EMISSAO + PC.QUANTIDADE_DIAS DATA_VENCIMENTO, NF.DESCONTO,"),
        QStringLiteral("       NF.VALOR_TOTAL VALOR, TO_DATE(NULL) DATA_DESCONTO, NF.SEQUENCIAL_NOTA_SAIDA, NF.NOTA_SAIDA,"),
    } + clienteDuplicata + QStringList{
        QStringLiteral("       C.CIDADE DESCRICAO, C.UF,"),
        QStringLiteral("       NF.VALOR_TOTAL VALOR_DUPLICATA, NF.VALOR_TOTAL VALOR_NOTA_SAIDA, 0 MORA_DIARIA, C.TIPO_PESSOA,"),
        QStringLiteral("       NVL(C.ENDERECO_COBRANCA, C.ENDERECO || ' ' || C.NUMERO) ENDERECO_COBRANCA,"),
        QStringLiteral("       NVL(C.CIDADE_COBRANCA, C.CIDADE) PRACA_PAGAMENTO, C.UF_COBRANCA, C.CEP_COBRANCA"),
        QStringLiteral("  FROM TALVO_MAT.NOTA_SAIDA NF, TALVO_FIN.CLIENTE C, TALVO_VEN.PEDIDO P, TALVO_VEN.PARCELA_CONDICAO PC"),
        QStringLiteral(" WHERE NF.CODIGO_CLIENTE = C.CODIGO_CLIENTE"),
        QStringLiteral("   AND NF.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO"),
        QStringLiteral("   AND P.SEQUENCIAL_CONDICAO_PAGAMENTO = PC.SEQUENCIAL_CONDICAO_PAGAMENTO"),
        QStringLiteral("   AND NOT EXISTS (SELECT 1 FROM TALVO_FIN.RELACIONAMENTO_TITULO_RECEBER R"),
        QStringLiteral("                    WHERE R.SEQUENCIAL_NOTA_SAIDA = NF.SEQUENCIAL_NOTA_SAIDA)"),
    });
    // Parameters and selection are still unset at this point; whoever opens a query supplies them
    // first.
    return c;
}

// The tests run from the cheapest to the one that costs a query, and the first that holds decides.
// For example 'FRIG' with `marchant` false and a count of 3 gives Q_DuplicataSemTitulo, and with a
// count of 0 gives Q_Impressao_Duplicata_MetodoC.
QString NomeConsultaDuplicata(const QString& ramoAtividade, bool marchant, const std::function<double()>& verificaMarchant)
{
    // The comparison is exact, so an empty value or 'frig' in lower case also takes the general
    // text, and neither `marchant` nor the count matters then.
    if (ramoAtividade != QLatin1String("FRIG") && ramoAtividade != QLatin1String("SOAP"))
        return QStringLiteral("Q_Impressao_Duplicata");
    // Takes precedence over the count, so the callback is not called for these load lists.
    if (marchant)
        return QStringLiteral("Q_Duplicata_Marchant");
    // Calling an empty std::function would throw, so a caller without a counter may pass none;
    // that is treated like a count of zero.
    if (verificaMarchant && verificaMarchant() > 0)
        return QStringLiteral("Q_DuplicataSemTitulo");
    return QStringLiteral("Q_Impressao_Duplicata_MetodoC");
}

} // namespace talvo::edoc
