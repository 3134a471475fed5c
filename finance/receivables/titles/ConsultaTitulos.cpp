/*
 * Builds the SQL that lists receivable titles and writes them back, and prepares the list for each
 * opening. TextoConsultaTitulos nests three selects: the innermost reads tables, rates and
 * balances, the middle one works out the amounts, the outermost takes the ordering. Filters are
 * marked lines of the innermost select; PreparaAberturaTitulos switches them all off, then turns
 * on those the opening needs and binds their values. It reads EMPRESA, CHAVE and the status flags
 * from the query, so IniciaParametrosTitulos or the caller must have set them. One field number
 * ties together caption, criterion, operators and parameter, so those lists must change together.
 */
#include "finance/receivables/titles/ConsultaTitulos.h"

#include "frame/U_DataModule_Library.h"
#include "frame/U_RotinasBanco.h"
#include "platform/db/DbError.h"

#include <QRegularExpression>

#include <cmath>

namespace talvo::finance {

namespace {

// Columns of TALVO_FIN.TITULO_RECEBER that the list selects as they are stored and
// writes back. DESCRICAO_TITULO, USUARIO_APROVA and DATA_APROVA are columns of the
// list computed from them (see the statement) and written back as well.
const QStringList& colunasTitulo()
{
    // Each name serves as stored column, as alias in the list and, with the exception of MANUAL,
    // as parameter of the write statements through valorGravado. A column added here is at once
    // selected, inserted and, unless TextoAlteraTitulo leaves it out, updated. The order here is
    // also the order in the list.
    static const QStringList c = {
        "CODIGO_EMPRESA", "CODIGO_EMPRESA_LOCAL", "NUMERO_TITULO", "NUMERO_TITULO_BANCO", "CODIGO_CLIENTE",
        "CODIGO_CLIENTE_EMITENTE", "CODIGO_REPRESENTANTE", "SEQUENCIAL_NOTA_SAIDA", "SEQUENCIAL_PEDIDO",
        "SEQUENCIAL_ESPECIE_TITULO", "ID_ESPECIE_COBRANCA", "CODIGO_BANCO", "SEQUENCIAL_CONTA_CORRENTE",
        "SEQ_CONTA_CORRESPONDENTE", "CODIGO_INDICE", "CODIGO_EMPENHO", "CODIGO_OBJETO_CUSTO", "ORIGEM", "MANUAL",
        "DATA_EMISSAO", "DATA_VENCIMENTO", "DATA_VENCIMENTO_ORIGINAL", "VALOR", "DESCONTO", "DATA_DESCONTO",
        "ABATIMENTO", "MULTA", "MORA_DIARIA", "VALOR_FECHAMENTO_CAMBIO", "SITUACAO", "SITUACAO_DUPLICATA",
        "SITUACAO_APROVACAO", "LINHA_DIGITAVEL_BOLETO", "DATA_BAIXA", "USUARIO_CRIACAO", "DATA_CRIACAO",
        "CODIGO_CEDENTE", "CODIGO_TIPO_BAIXA", "VALOR_RECEBIDO", "COMISSAO", "PRAZO_RESPONSABILIDADE", "DESPESAS",
        "NUMERO_COBRANCA", "VALOR_LUCRO_PERDA", "DATA_LUCRO_PERDA", "CODIGO_INDICE_LUCRO_PERDA",
        "SEQUENCIAL_BORDERO", "BANCO_CORRESPONDENTE", "NOSSO_NUMERO_BCOCORRESPONDENTE", "OBSERVACAO",
        "DATA_FECHAMENTO_CAMBIO", "VALOR_CAMBIO_FATURAMENTO", "DATA_BAIXA_PERDA", "RETORNADO_CARTEIRA_COBRANCA",
        "ID_CONTRATO", "SEQUENCIAL_ROMANEIO", "SEQUENCIAL_TITULO_ANTERIOR", "DATA_REABERTURA", "USUARIO_REABERTURA",
        "NUMERO_RECNO_DATAFLEX", "DATA_INTEGRACAO", "ID_INTEGRACAO_PLUGBOLETO",
    };
    return c;
}

// What the write statements store for a column: days without time for the dates
// that are days, 0 for amounts left empty, MANUAL from the origin.
QString valorGravado(const QString& c)
{
    // TRUNC drops the time of day, so a stored due date equals a bound day such as :HOJE and a
    // BETWEEN takes in its last day. DATA_BAIXA and DATA_CRIACAO are not listed and keep their
    // time.
    static const QStringList dias = {"DATA_EMISSAO", "DATA_VENCIMENTO", "DATA_VENCIMENTO_ORIGINAL", "DATA_DESCONTO",
                                     "DATA_LUCRO_PERDA"};
    // In Oracle a NULL operand makes the whole sum NULL: 100 less an empty discount would be NULL,
    // not 100. Storing 0 keeps later arithmetic on these columns from losing the amount.
    static const QStringList zeros = {"VALOR", "MULTA", "MORA_DIARIA", "DESCONTO", "VALOR_RECEBIDO", "COMISSAO",
                                      "PRAZO_RESPONSABILIDADE", "ABATIMENTO", "DESPESAS", "NUMERO_COBRANCA",
                                      "VALOR_LUCRO_PERDA", "VALOR_FECHAMENTO_CAMBIO"};
    if (dias.contains(c))
        return QStringLiteral("TRUNC(:%1)").arg(c);
    if (zeros.contains(c))
        return QStringLiteral("NVL(:%1, 0)").arg(c);
    // Who made the title and when, as the server stamps a row that comes without them.
    if (c == QLatin1String("USUARIO_CRIACAO"))
        return QStringLiteral("NVL(:USUARIO_CRIACAO, USER)");
    if (c == QLatin1String("DATA_CRIACAO"))
        return QStringLiteral("NVL(:DATA_CRIACAO, SYSDATE)");
    // MANUAL has no parameter of its own: origin 'D' stores 1, another or an empty origin stores
    // 0. The insert therefore names :ORIGEM twice, once for its own column and once here.
    if (c == QLatin1String("MANUAL"))
        return QStringLiteral("DECODE(:ORIGEM, 'D', 1, 0)");
    return u':' + c;
}

// Appended to the write statements but kept out of colunasTitulo, because the select already
// produces these aliases from expressions. Listing them there too would give the inner select two
// columns of one name, and the reference from the select above would be ambiguous.
const QStringList& colunasCalculadasGravadas()
{
    static const QStringList c = {"DESCRICAO_TITULO", "USUARIO_APROVA", "DATA_APROVA"};
    return c;
}

// A rate of the title's index on a day (an expression of the inner select).
QString taxa(const QString& dia)
{
    // The argument is SQL text for a day, not a value, and is pasted in as it stands. With no rate
    // for that day the subselect gives NULL, so each use must decide what a missing rate means.
    // More than one rate for the same index and day would make the statement fail.
    return QStringLiteral("(SELECT VI.VALOR FROM TALVO_FIN.VALOR_INDICE VI WHERE VI.CODIGO_INDICE = "
                          "TITULO_RECEBER.CODIGO_INDICE AND VI.DATA = %1)")
        .arg(dia);
}

} // namespace

// These parameters come back as P_ columns on each row, so a reader of the result can see what the
// list was opened with. The spelling, nota_saida in lower case included, is the one used in the
// criteria and in parametroCampo.
const QStringList& ParametrosEco()
{
    static const QStringList p = {"EMPRESA", "CHAVE", "ABERTO", "LIQUIDADO", "VENCIDO", "USUARIO", "NUMERO_TITULO",
                                  "CODIGO_ESPECIE", "NUMERO_TITULO_BANCO", "FAVORECIDO", "NOME_FANTAZIA", "nota_saida",
                                  "DATA_EMISSAO", "DATA_VENCIMENTO", "DATA_VENCIMENTO_ORIGINAL", "DATA_BAIXA", "VALOR",
                                  "AGENTE", "EMPENHO", "NUMERO_INVOICE", "NUMERO_ORDEM_VENDA",
                                  "NUMERO_REFERENCIA_FRIGORIFICO", "NUMERO_REFERENCIA_CLIENTE"};
    return p;
}

QStringList TextoConsultaTitulos()
{
    const QString mn = QStringLiteral("(SELECT CFG.MOEDA_NACIONAL FROM TALVO.CONFIG_TALVO CFG)");
    const QString me1 = QStringLiteral("(SELECT CFG.MOEDA_ESTRANGEIRA1 FROM TALVO.CONFIG_TALVO CFG)");
    const QString me2 = QStringLiteral("(SELECT CFG.MOEDA_ESTRANGEIRA2 FROM TALVO.CONFIG_TALVO CFG)");
    // True when the title's index is none of the three configured currencies. The NVL matters: NOT
    // IN against a list holding NULL is never true. With currencies 1, 2 and an empty third, index
    // 5 is tested against (1, 2, -1) and passes; against (1, 2, NULL) it would fall to the ELSE
    // branches.
    const QString outroIndice = QStringLiteral("TITULO_RECEBER.CODIGO_INDICE NOT IN (NVL(%1, -1), NVL(%2, -1), NVL(%3, -1))")
                                    .arg(mn, me1, me2);
    // The balance from the title's own columns, in its own index and without updating: 1000 with
    // 250.50 received gives 749.50. It stands in for the package's amounts where outroIndice
    // holds.
    const QString aberto2 = QStringLiteral("ROUND(TITULO_RECEBER.VALOR - NVL(TITULO_RECEBER.VALOR_RECEBIDO, 0), 2)");
    const QString taxaEmissao = taxa(QStringLiteral("TRUNC(TITULO_RECEBER.DATA_EMISSAO)"));
    const QString taxaHoje = taxa(QStringLiteral(":HOJE"));
    const QString taxaOntem = taxa(QStringLiteral(":HOJE - 1"));
    const QString chave = QStringLiteral("TITULO_RECEBER.SEQUENCIAL_TITULO_RECEBER");

    // The columns of the list in their order. Those of the titles' own rows and joins come
    // from the inner select as they are; the amounts are worked over its row, where each
    // rate and each balance of the title was read once (the balances and rates take a
    // lookup per row and would otherwise be read again for every column naming them).
    QStringList colunas, base;
    // Adds the expression to the inner select and only its alias to the outer one. Both lambdas
    // append to colunas, so the order of the calls is the order of the list's columns, even where
    // the two kinds alternate.
    auto passa = [&](const QString& expressao, const QString& nome) {
        base << QStringLiteral("       %1 %2,").arg(expressao, nome);
        colunas << QStringLiteral("       TITULO_RECEBER.%1,").arg(nome);
    };
    // The expression goes to the outer select alone, so it may name only aliases the inner select
    // exposes, not the joined tables.
    auto calcula = [&](const QString& expressao, const QString& nome) {
        colunas << QStringLiteral("       %1 %2,").arg(expressao, nome);
    };
    // CHECK is a reserved word in Oracle, hence the quotes. A quoted name is case-sensitive, and
    // passa repeats it with its quotes in the outer select, so both sides match.
    passa(QStringLiteral("0"), QStringLiteral("\"check\""));
    passa(chave, QStringLiteral("SEQUENCIAL_TITULO_RECEBER"));
    passa(chave, QStringLiteral("CHAVE"));
    for (const QString& c : colunasTitulo())
        passa(QStringLiteral("TITULO_RECEBER.") + c, c);
    // A title without a client still gets a name: the client is outer joined, and NVL then takes
    // the description of the EMPENHO, which the joins require to exist.
    passa(QStringLiteral("SUBSTR(NVL(CLIENTE.RAZAO_SOCIAL, EMPENHO.DESCRICAO), 1, 40)"), QStringLiteral("DESCRICAO_TITULO"));
    passa(QStringLiteral("SUBSTR(NVL(CLIENTE.RAZAO_SOCIAL, EMPENHO.DESCRICAO), 1, 40)"), QStringLiteral("FAVORECIDO"));
    static const char* const juncoes[][2] = {
        {"ESPECIE_TITULO.CODIGO_ESPECIE", "CODIGO_ESPECIE"},
        {"ESPECIE_TITULO.DESCRICAO", "DESCRICAO_ESPECIE_TITULO"},
        {"EMITENTE.RAZAO_SOCIAL", "EMITENTE"},
        {"CLIENTE.NOME_FANTAZIA", "NOME_FANTASIA_CLIENTE"},
        {"CLIENTE.RAZAO_SOCIAL", "RAZAO_SOCIAL_CLIENTE"},
        {"CLIENTE.ID_ENTIDADE", "ID_ENTIDADE"},
        {"CEDENTE.NOME_FANTAZIA", "NOME_FANTASIA_CEDENTE"},
        {"CEDENTE.RAZAO_SOCIAL", "RAZAO_SOCIAL_CEDENTE"},
        {"CIDADE.DESCRICAO", "CIDADE_CLIENTE"},
        {"CLIENTE.CGC", "CLIENTE_CNPJ"},
        {"REPRESENTANTE.RAZAO_SOCIAL", "RAZAO_SOCIAL_REPRESENTANTE"},
        {"EMPENHO.DESCRICAO", "DESCRICAO_EMPENHO"},
        {"OBJETO_CUSTO.DESCRICAO", "DESCRICAO_OBJETO_CUSTO"},
        {"LOCAL.RAZAO_SOCIAL", "RAZAO_SOCIAL_EMPRESA_ORIGEM"},
        {"EMPRESA.RAZAO_SOCIAL", "RAZAO_SOCIAL_EMPRESA"},
        {"EMPRESA.CGC", "EMPRESA_CNPJ"},
        {"EMPRESA.RAZAO_SOCIAL", "EMPRESA_RAZAO_SOCIAL"},
        {"EMPRESA.ENDERECO", "EMPRESA_ENDERECO"},
        {"EMPRESA.CEP", "EMPRESA_CEP"},
        {"EMPRESA.UF", "EMPRESA_UF"},
        {"EMPRESA.CIDADE", "EMPRESA_CIDADE"},
        {"TITULO_RECEBER.VALOR - NVL(TITULO_RECEBER.VALOR_RECEBIDO, 0)", "VALOR_LIQUIDO"},
        {"ESPECIE_COBRANCA.TIPO", "TIPO_COBRANCA"},
        {"ESPECIE_COBRANCA.DESCRICAO", "DESCRICAO_ESPECIE_COBRANCA"},
        {"INDICE.DESCRICAO", "DESCRICAO_INDICE"},
        {"INDICE.MASCARA", "MASCARA"},
        {"INDICE.CIFRA", "CIFRA"},
    };
    for (const auto& j : juncoes)
        passa(QString::fromUtf8(j[0]), QString::fromLatin1(j[1]));
    // what the amounts are worked from: read once a row
    base << QStringLiteral("       %1 TAXA_EMISSAO$,").arg(taxaEmissao);
    // The names ending in $ live only between the two selects. They go to base and not to colunas,
    // so the list never shows them, but the calculated columns can use them as often as needed.
    base << QStringLiteral("       %1 TAXA_HOJE$,").arg(taxaHoje);
    base << QStringLiteral("       %1 TAXA_ONTEM$,").arg(taxaOntem);
    base << QStringLiteral("       TALVO_FIN.PKG_TITULO_RECEBER.VALOR_ATUALIZADO(%1, :HOJE) ATUALIZADO$,").arg(chave);
    base << QStringLiteral("       TALVO_FIN.PKG_TITULO_RECEBER.VALOR_ABERTO(%1, :HOJE) ABERTO$,").arg(chave);
    const QString taxaEmissaoLida = QStringLiteral("TITULO_RECEBER.TAXA_EMISSAO$");
    const QString taxaHojeLida = QStringLiteral("TITULO_RECEBER.TAXA_HOJE$");
    // The issue day's rate, or today's when there is none. NULLIF turns a rate of 0 into NULL, so
    // a division by it yields an empty amount instead of a divide-by-zero error that would stop
    // the whole list.
    const QString taxaDolarLida = QStringLiteral("NULLIF(NVL(%1, %2), 0)").arg(taxaEmissaoLida, taxaHojeLida);
    // Titles of origin 'F' prefer the exchange rate stored with them and fall back to the issue
    // day's rate; other origins use the issue day's rate even when a stored one exists.
    const QString valorCambioLido =
        QStringLiteral("DECODE(TITULO_RECEBER.ORIGEM, 'F', NVL(TITULO_RECEBER.VALOR_CAMBIO_FATURAMENTO, %1), %1)")
            .arg(taxaEmissaoLida);
    calcula(QStringLiteral("(SELECT I.CIFRA FROM TALVO_FIN.INDICE I WHERE I.CODIGO_INDICE = %1)").arg(mn),
            QStringLiteral("CIFRA_MOEDA_NACIONAL"));
    // This is text, not a number: a rate of 5.1234 shows five decimals, 5.12340, with the
    // session's decimal sign. Oracle joins a NULL as empty text, so a day without a rate shows the
    // date and the dash alone.
    calcula(QStringLiteral("TO_CHAR(:HOJE, 'DD/MM/YYYY') || ' - ' || TO_CHAR(%1, 'FM9990D00000')").arg(taxaHojeLida),
            QStringLiteral("COTACAO_DIA"));
    calcula(QStringLiteral("TO_CHAR(TITULO_RECEBER.DATA_EMISSAO, 'DD/MM/YYYY') || ' - ' || TO_CHAR(%1, 'FM9990D00000')")
                .arg(taxaEmissaoLida),
            QStringLiteral("COTACAO_EMISSAO"));
    // Today's rate counts as missing when it is NULL or 0, and yesterday's is shown instead. This
    // fallback belongs to the shown quotation only; the amounts below use today's rate without it.
    calcula(QStringLiteral("DECODE(NVL(%1, 0), 0, TITULO_RECEBER.TAXA_ONTEM$, %1)").arg(taxaHojeLida),
            QStringLiteral("COTACAO_HOJE"));
    calcula(valorCambioLido, QStringLiteral("VALOR_CAMBIO"));
    const QString lucroPerda =
        QStringLiteral("TALVO_FIN.VALOR_TITULO_LUCRO_PERDA(%1, NVL(TITULO_RECEBER.DATA_BAIXA, :HOJE))").arg(chave);
    // The loss or gain replaces the face value only if it is filled and in another index than the
    // title's. An empty loss index is read as the title's own, which makes the condition false.
    const QString comLucroPerda = QStringLiteral(
        "TITULO_RECEBER.VALOR_LUCRO_PERDA IS NOT NULL AND NVL(TITULO_RECEBER.CODIGO_INDICE_LUCRO_PERDA, "
        "TITULO_RECEBER.CODIGO_INDICE) <> TITULO_RECEBER.CODIGO_INDICE");
    // The first matching case wins: loss or gain in another index, then a foreign title converted
    // at its exchange rate, then the plain value. A title of 1000 at 5.25 gives 5250.00; with no
    // rate it gives 0. If no national currency is configured, NVL compares the index with itself
    // and nothing is converted.
    calcula(QStringLiteral("CASE WHEN %1 THEN %2 WHEN TITULO_RECEBER.CODIGO_INDICE <> NVL(%3, TITULO_RECEBER.CODIGO_INDICE) "
                           "THEN ROUND(TITULO_RECEBER.VALOR * NVL(%4, 0), 2) ELSE TITULO_RECEBER.VALOR END")
                .arg(comLucroPerda, lucroPerda, mn, valorCambioLido),
            QStringLiteral("VALOR_CONVERTIDO"));
    // Same first case as VALOR_CONVERTIDO, but otherwise the value stays in the title's index: the
    // 1000 above remains 1000.
    calcula(QStringLiteral("CASE WHEN %1 THEN %2 ELSE TITULO_RECEBER.VALOR END").arg(comLucroPerda, lucroPerda),
            QStringLiteral("VALOR_TOTAL_CONVERTIDO"));
    // Passed through between calculated columns to hold its place in the list, while the function
    // itself is called in the inner select.
    passa(QStringLiteral("TALVO_FIN.PKG_TITULO_RECEBER.VALOR_CANCELADO(%1)").arg(chave), QStringLiteral("VALOR_CANCELADO"));
    // For an index outside the three currencies the balance is taken at today's rate: 100 at 2.5
    // gives 250, and a day without a rate gives 0, not NULL. The other titles use the package's
    // amount read in the inner select.
    calcula(QStringLiteral("CASE WHEN %1 THEN %2 * NVL(%3, 0) ELSE TITULO_RECEBER.ATUALIZADO$ END")
                .arg(outroIndice, aberto2, taxaHojeLida),
            QStringLiteral("VALOR_ATUALIZADO"));
    calcula(QStringLiteral("CASE WHEN %1 THEN %2 * NVL(%3, 0) ELSE TITULO_RECEBER.ABERTO$ END")
                .arg(outroIndice, aberto2, taxaHojeLida),
            QStringLiteral("VALOR_ABERTO"));
    // Here the package's amount is divided by the rate, so 1000 at 5 gives 200.00 and a missing or
    // zero rate gives NULL. Titles in another index keep their balance undivided.
    calcula(QStringLiteral("CASE WHEN %1 THEN %2 ELSE ROUND(TITULO_RECEBER.ATUALIZADO$ / %3, 2) END")
                .arg(outroIndice, aberto2, taxaDolarLida),
            QStringLiteral("VALOR_ATUALIZADO_DOLAR"));
    calcula(QStringLiteral("CASE WHEN %1 THEN %2 ELSE ROUND(TITULO_RECEBER.ABERTO$ / %3, 2) END")
                .arg(outroIndice, aberto2, taxaDolarLida),
            QStringLiteral("VALOR_ABERTO_DOLAR"));
    passa(QStringLiteral("TALVO_FIN.PKG_TITULO_RECEBER.VALOR_LIQUIDADO(%1, SYSDATE, TITULO_RECEBER.CODIGO_INDICE)").arg(chave),
          QStringLiteral("VALOR_RECEBIDO_GRID"));

    // An empty SITUACAO_APROVACAO counts as approved: it shows 'Aprovado' and 'A', with the
    // creation's user and date as the approval's. 'P' shows neither, and other states show what is
    // stored. RETORNADO_CARTEIRA_COBRANC differs by one letter from the stored column already
    // selected; equal names would be ambiguous in the outer select.
    static const char* const fim[][2] = {
        {"CONTA_CORRENTE.NUMERO_CONTA", "NUMERO_CONTA"},
        {"CONTA_CORRENTE.NOME", "NOME_CONTA_CORRENTE"},
        {"CONTA_CORRES.NUMERO_CONTA", "NUMERO_CONTA_CORRES"},
        {"CONTA_CORRES.NOME", "NOME_CONTA_CORRES"},
        {"BANCO.NOME", "NOME_BANCO"},
        {"BANCO_CORRES.NOME", "NOME_BANCO_CORRESPONDENTE"},
        {"NS.NOTA_SAIDA", "NOTA_SAIDA"},
        {"NS.ESPECIE", "ESPECIE_NOTA"},
        {"NS.SERIE", "SERIE_NOTA"},
        {"DEV.NOTA_ENTRADA", "NOTA_ENTRADA"},
        {"DEV.ESPECIE", "ESPECIE"},
        {"DEV.SERIE", "SERIE"},
        {"RT.NUMERO_INVOICE", "NUMERO_INVOICE"},
        {"RT.NUMERO_ORDEM_VENDA", "NUMERO_ORDEM_VENDA"},
        {"RT.NUMERO_REFERENCIA_FRIGORIFICO", "NUMERO_REFERENCIA_FRIGORIFICO"},
        {"RT.NUMERO_REFERENCIA_CLIENTE", "NUMERO_REFERENCIA_CLIENTE"},
        {"DECODE(TITULO_RECEBER.SITUACAO_APROVACAO, 'P', 'Pendente', 'N', 'Aguardando Aprovação', 'R', 'Reprovado', "
         "'Aprovado')",
         "DESCRICAO_SITUACAO_APROVACAO"},
        {"NVL(TITULO_RECEBER.SITUACAO_APROVACAO, 'A')", "SITUACAO_APROVA"},
        {"CASE WHEN TITULO_RECEBER.SITUACAO_APROVACAO IS NULL THEN TITULO_RECEBER.DATA_CRIACAO "
         "WHEN TITULO_RECEBER.SITUACAO_APROVACAO = 'P' THEN NULL ELSE TITULO_RECEBER.DATA_APROVA END",
         "DATA_APROVA"},
        {"CASE WHEN TITULO_RECEBER.SITUACAO_APROVACAO IS NULL THEN TITULO_RECEBER.USUARIO_CRIACAO "
         "WHEN TITULO_RECEBER.SITUACAO_APROVACAO = 'P' THEN NULL ELSE TITULO_RECEBER.USUARIO_APROVA END",
         "USUARIO_APROVA"},
        {"NVL(TITULO_RECEBER.RETORNADO_CARTEIRA_COBRANCA, 0)", "RETORNADO_CARTEIRA_COBRANC"},
        {"TR_BOLETO.GERADO", "GERADO"},
        {"TR_BOLETO.QTDE_INCONSISTENCIAS", "QTDE_INCONSISTENCIAS"},
        {"TR_BOLETO.QTDE_BOLETOS", "QTDE_BOLETOS"},
    };
    // Expressions are read as UTF-8 because some hold accented text, such as 'Aguardando
    // Aprovação'; read as Latin-1 the accents would be garbled. The aliases are plain ASCII.
    for (const auto& j : fim)
        passa(QString::fromUtf8(j[0]), QString::fromLatin1(j[1]));
    for (const QString& p : ParametrosEco()) {
        // With the P_ prefix this name would have 31 characters, one more than Oracle's classic
        // limit of 30 for identifiers, so its alias is shortened. Only the alias changes; the
        // parameter keeps its full name.
        const QString coluna = p == QLatin1String("NUMERO_REFERENCIA_FRIGORIFICO") ? QStringLiteral("NUMERO_REF_FRIGORIFICO")
                                                                                   : p.toUpper();
        passa(u':' + p, QStringLiteral("P_") + coluna);
    }
    // Entries are added with a trailing comma, and the last one must lose it before FROM. Columns
    // have to be added above this point, or the comma would be missing between two of them. base
    // is trimmed the same way further down.
    colunas.last().chop(1);

    QStringList l;
    // This outer layer adds no columns. It lets the ordering name any alias of the list,
    // calculated ones included.
    l << "SELECT /*PRG #4049*/ * FROM (";
    l << "SELECT";
    l << colunas;
    l << "  FROM (";
    l << "SELECT";
    base.last().chop(1);
    l << base;
    // The joins are written with (+) in the WHERE. EMPRESA, LOCAL, EMPENHO, ESPECIE_TITULO and
    // TR_BOLETO have none, so a title without a match in one of them drops out of the list.
    l << "  FROM TALVO_FIN.TITULO_RECEBER TITULO_RECEBER,";
    l << "       TALVO_FIS.EMPRESA EMPRESA,";
    l << "       TALVO_FIS.EMPRESA LOCAL,";
    l << "       TALVO_GER.EMPENHO EMPENHO,";
    l << "       TALVO_FIN.ESPECIE_TITULO ESPECIE_TITULO,";
    l << "       TALVO_FIN.BANCO BANCO,";
    l << "       TALVO_FIN.BANCO BANCO_CORRES,";
    l << "       TALVO_FIN.REPRESENTANTE REPRESENTANTE,";
    l << "       TALVO_FIN.CLIENTE CLIENTE,";
    l << "       TALVO_FIN.CLIENTE EMITENTE,";
    l << "       TALVO_FIN.CLIENTE CEDENTE,";
    l << "       TALVO_GER.OBJETO_CUSTO OBJETO_CUSTO,";
    l << "       TALVO_FIN.ESPECIE_COBRANCA ESPECIE_COBRANCA,";
    l << "       TALVO_FIN.INDICE INDICE,";
    l << "       TALVO_FIN.CONTA_CORRENTE CONTA_CORRENTE,";
    l << "       TALVO_FIN.CONTA_CORRENTE CONTA_CORRES,";
    l << "       TALVO_FIN.BORDERO BO,";
    l << "       TALVO_FIN.CEP CEP,";
    l << "       TALVO_FIN.CIDADE CIDADE,";
    // RT must give at most one row per title, or the join would repeat the title and its amounts.
    // ROW_NUMBER keeps the relation with the lowest id: of 11, 12 and 15 only 11 remains.
    l << "       (SELECT R.SEQUENCIAL_TITULO_RECEBER, R.SEQUENCIAL_NOTA_SAIDA, R.SEQUENCIAL_PEDIDO,";
    l << "               INV.NUMERO_INVOICE, OV.NUMERO_ORDEM_VENDA, OV.NUMERO_REFERENCIA_FRIGORIFICO,";
    l << "               OV.NUMERO_REFERENCIA_CLIENTE";
    l << "          FROM (SELECT R1.*, ROW_NUMBER() OVER (PARTITION BY R1.SEQUENCIAL_TITULO_RECEBER";
    l << "                                                ORDER BY R1.ID_RELACIONAMENTO_TITULO_RECEB) ORDEM";
    l << "                  FROM TALVO_FIN.RELACIONAMENTO_TITULO_RECEBER R1) R,";
    // An order may have several containers. Grouping them and taking the smallest invoice leaves
    // one row per order, so RT stays at one row per title.
    l << "               (SELECT C1.SEQUENCIAL_PEDIDO, MIN(C1.SEQUENCIAL_INVOICE) SEQUENCIAL_INVOICE";
    l << "                  FROM TALVO_VEN.CONTAINER C1 GROUP BY C1.SEQUENCIAL_PEDIDO) CT,";
    l << "               TALVO_VEN.INVOICE INV,";
    l << "               TALVO_VEN.ORDEM_VENDA OV";
    l << "         WHERE R.ORDEM = 1";
    l << "           AND CT.SEQUENCIAL_PEDIDO(+) = R.SEQUENCIAL_PEDIDO";
    l << "           AND INV.SEQUENCIAL_INVOICE(+) = CT.SEQUENCIAL_INVOICE";
    l << "           AND OV.SEQUENCIAL_ORDEM_VENDA(+) = INV.SEQUENCIAL_ORDEM_VENDA) RT,";
    l << "       TALVO_MAT.NOTA_SAIDA NS,";
    // One return per outgoing note, the one with the highest NOTA_ENTRADA, for the same reason: a
    // second row would double the title.
    l << "       (SELECT D.SEQUENCIAL_NOTA_SAIDA, D.NOTA_ENTRADA, D.ESPECIE, D.SERIE";
    l << "          FROM (SELECT ND.SEQUENCIAL_NOTA_SAIDA, NE.NOTA_ENTRADA, NE.ESPECIE, NE.SERIE,";
    l << "                       ROW_NUMBER() OVER (PARTITION BY ND.SEQUENCIAL_NOTA_SAIDA ORDER BY NE.NOTA_ENTRADA DESC) ORDEM";
    l << "                  FROM TALVO_MAT.NOTA_DEVOLUCAO ND, TALVO_MAT.ENTRADA_NOTA_DEVOLUCAO END_DEV,";
    l << "                       TALVO_MAT.NOTA_ENTRADA NE";
    l << "                 WHERE END_DEV.SEQUENCIAL_NOTA_DEVOLUCAO = ND.SEQUENCIAL_NOTA_DEVOLUCAO";
    l << "                   AND NE.SEQUENCIAL_NOTA_ENTRADA = END_DEV.SEQUENCIAL_NOTA_ENTRADA) D";
    l << "         WHERE D.ORDEM = 1) DEV,";
    // Starts from the titles themselves, so each has a row even without slips, and the join
    // without (+) loses none. GERADO needs a slip and no inconsistency: two slips and one
    // inconsistency still give 'Não'. These two words are what the search by slip compares with.
    l << "       (SELECT X.SEQUENCIAL_TITULO_RECEBER, X.QTDE_BOLETOS, X.QTDE_INCONSISTENCIAS,";
    l << "               CASE WHEN X.QTDE_BOLETOS > 0 AND X.QTDE_INCONSISTENCIAS = 0 THEN 'Sim' ELSE 'Não' END GERADO";
    l << "          FROM (SELECT T.SEQUENCIAL_TITULO_RECEBER,";
    l << "                       (SELECT COUNT(*) FROM TALVO_FIN.TITULO_RECEBER_BOLETO B";
    l << "                         WHERE B.SEQUENCIAL_TITULO_RECEBER = T.SEQUENCIAL_TITULO_RECEBER) QTDE_BOLETOS,";
    l << "                       (SELECT COUNT(*) FROM TALVO_FIN.TITULO_RECEB_INCONSISTENCIA I";
    l << "                         WHERE I.SEQUENCIAL_TITULO_RECEBER = T.SEQUENCIAL_TITULO_RECEBER) QTDE_INCONSISTENCIAS";
    l << "                  FROM TALVO_FIN.TITULO_RECEBER T) X) TR_BOLETO";
    l << " WHERE EMPRESA.CODIGO_EMPRESA = TITULO_RECEBER.CODIGO_EMPRESA";
    // Applies whatever the filters are: with EMPRESA at 0 the list shows the companies this
    // function allows, not every one.
    l << "   AND TALVO.PERMISSAO_EMPRESA(EMPRESA.CODIGO_EMPRESA) = 1";
    l << "   AND LOCAL.CODIGO_EMPRESA = TITULO_RECEBER.CODIGO_EMPRESA_LOCAL";
    l << "   AND EMPENHO.CODIGO_EMPENHO = TITULO_RECEBER.CODIGO_EMPENHO";
    l << "   AND ESPECIE_TITULO.SEQUENCIAL_ESPECIE_TITULO = TITULO_RECEBER.SEQUENCIAL_ESPECIE_TITULO";
    l << "   AND BANCO.CODIGO_BANCO(+) = TITULO_RECEBER.CODIGO_BANCO";
    l << "   AND BANCO_CORRES.CODIGO_BANCO(+) = TITULO_RECEBER.BANCO_CORRESPONDENTE";
    l << "   AND REPRESENTANTE.CODIGO_REPRESENTANTE(+) = TITULO_RECEBER.CODIGO_REPRESENTANTE";
    l << "   AND CLIENTE.CODIGO_CLIENTE(+) = TITULO_RECEBER.CODIGO_CLIENTE";
    l << "   AND EMITENTE.CODIGO_CLIENTE(+) = TITULO_RECEBER.CODIGO_CLIENTE_EMITENTE";
    l << "   AND CEDENTE.CODIGO_CLIENTE(+) = TITULO_RECEBER.CODIGO_CEDENTE";
    l << "   AND OBJETO_CUSTO.CODIGO_OBJETO_CUSTO(+) = TITULO_RECEBER.CODIGO_OBJETO_CUSTO";
    l << "   AND ESPECIE_COBRANCA.ID_ESPECIE_COBRANCA(+) = TITULO_RECEBER.ID_ESPECIE_COBRANCA";
    l << "   AND INDICE.CODIGO_INDICE(+) = TITULO_RECEBER.CODIGO_INDICE";
    l << "   AND CONTA_CORRENTE.SEQUENCIAL_CONTA_CORRENTE(+) = TITULO_RECEBER.SEQUENCIAL_CONTA_CORRENTE";
    l << "   AND CONTA_CORRES.SEQUENCIAL_CONTA_CORRENTE(+) = TITULO_RECEBER.SEQ_CONTA_CORRESPONDENTE";
    l << "   AND BO.SEQUENCIAL_BORDERO(+) = TITULO_RECEBER.SEQUENCIAL_BORDERO";
    // The city hangs on the postal code, which hangs on an optional client. Each step needs its
    // (+), since a plain join at the end of the chain would drop the titles without a client.
    l << "   AND CEP.CEP(+) = CLIENTE.CEP";
    l << "   AND CIDADE.ID_CIDADE(+) = CEP.CODIGO_CIDADE";
    l << "   AND RT.SEQUENCIAL_TITULO_RECEBER(+) = TITULO_RECEBER.SEQUENCIAL_TITULO_RECEBER";
    // The note comes from the title's first relation in RT, not from the SEQUENCIAL_NOTA_SAIDA
    // column of the title.
    l << "   AND NS.SEQUENCIAL_NOTA_SAIDA(+) = RT.SEQUENCIAL_NOTA_SAIDA";
    l << "   AND DEV.SEQUENCIAL_NOTA_SAIDA(+) = NS.SEQUENCIAL_NOTA_SAIDA";
    l << "   AND TR_BOLETO.SEQUENCIAL_TITULO_RECEBER = TITULO_RECEBER.SEQUENCIAL_TITULO_RECEBER";
    // A bound no list reaches: it keeps this select whole on the server, which would
    // otherwise merge it into the one above and read each balance and rate again
    // wherever a column names it (the embedded file also needs the condition above).
    l << "   AND ROWNUM <= 999999999999";
    // Each criterion keeps to one line, because AplicaOperadorCriterio finds and edits it by line.
    // The == is no SQL operator but a placeholder, so a numbered criterion switched on without its
    // operator put in would fail on the server. The numbers are the search field's positions in
    // CamposPesquisa.
    l << "/*CRITERIO-00(I)*/ AND TITULO_RECEBER.NUMERO_TITULO == :NUMERO_TITULO /*CRITERIO-00(F)*/";
    l << "/*CRITERIO-01(I)*/ AND TITULO_RECEBER.SEQUENCIAL_TITULO_RECEBER == :CHAVE /*CRITERIO-01(F)*/";
    l << "/*CRITERIO-02(I)*/ AND ESPECIE_TITULO.CODIGO_ESPECIE == :CODIGO_ESPECIE /*CRITERIO-02(F)*/";
    l << "/*CRITERIO-03(I)*/ AND TITULO_RECEBER.NUMERO_TITULO_BANCO == :NUMERO_TITULO_BANCO /*CRITERIO-03(F)*/";
    l << "/*CRITERIO-04(I)*/ AND CLIENTE.RAZAO_SOCIAL == :FAVORECIDO /*CRITERIO-04(F)*/";
    l << "/*CRITERIO-05(I)*/ AND CLIENTE.NOME_FANTAZIA == :NOME_FANTAZIA /*CRITERIO-05(F)*/";
    l << "/*CRITERIO-06(I)*/ AND ns.nota_saida == :nota_saida /*CRITERIO-06(F)*/";
    l << "/*CRITERIO-07(I)*/ AND TITULO_RECEBER.DATA_EMISSAO == :DATA_EMISSAO /*CRITERIO-07(F)*/";
    l << "/*CRITERIO-08(I)*/ AND TITULO_RECEBER.DATA_VENCIMENTO == :DATA_VENCIMENTO /*CRITERIO-08(F)*/";
    l << "/*CRITERIO-09(I)*/ AND TITULO_RECEBER.DATA_VENCIMENTO_ORIGINAL == :DATA_VENCIMENTO_ORIGINAL /*CRITERIO-09(F)*/";
    l << "/*CRITERIO-10(I)*/ AND TITULO_RECEBER.DATA_BAIXA == :DATA_BAIXA /*CRITERIO-10(F)*/";
    l << "/*CRITERIO-11(I)*/ AND TITULO_RECEBER.VALOR == :VALOR /*CRITERIO-11(F)*/";
    l << "/*CRITERIO-12(I)*/ AND REPRESENTANTE.RAZAO_SOCIAL == :AGENTE /*CRITERIO-12(F)*/";
    l << "/*CRITERIO-13(I)*/ AND EMPENHO.DESCRICAO == :EMPENHO /*CRITERIO-13(F)*/";
    l << "/*CRITERIO-14(I)*/ AND BO.SEQUENCIAL_BORDERO == :BORDERO /*CRITERIO-14(F)*/";
    l << "/*CRITERIO-15(I)*/ AND TITULO_RECEBER.CODIGO_CLIENTE == :CODIGO_CLIENTE /*CRITERIO-15(F)*/";
    l << "/*CRITERIO-16(I)*/ AND RT.NUMERO_INVOICE == :NUMERO_INVOICE /*CRITERIO-16(F)*/";
    l << "/*CRITERIO-17(I)*/ AND RT.NUMERO_ORDEM_VENDA == :NUMERO_ORDEM_VENDA /*CRITERIO-17(F)*/";
    l << "/*CRITERIO-18(I)*/ AND RT.NUMERO_REFERENCIA_FRIGORIFICO == :NUMERO_REFERENCIA_FRIGORIFICO /*CRITERIO-18(F)*/";
    l << "/*CRITERIO-19(I)*/ AND RT.NUMERO_REFERENCIA_CLIENTE == :NUMERO_REFERENCIA_CLIENTE /*CRITERIO-19(F)*/";
    l << "/*CRITERIO-20(I)*/ AND TR_BOLETO.GERADO == :GERADO /*CRITERIO-20(F)*/";
    // The period has a fixed BETWEEN and two parameters, so it needs neither the operator step nor
    // an entry in parametroCampo.
    l << "/*CRITERIO-21(I)*/ AND TITULO_RECEBER.DATA_VENCIMENTO BETWEEN :DATA_INICIAL AND :DATA_FINAL /*CRITERIO-21(F)*/";
    l << "/*CRITERIO-A(I)*/ AND TITULO_RECEBER.DATA_BAIXA IS NULL /*CRITERIO-A(F)*/";
    l << "/*CRITERIO-B(I)*/ AND TITULO_RECEBER.DATA_VENCIMENTO >= :HOJE /*CRITERIO-B(F)*/";
    l << "/*CRITERIO-C(I)*/ AND TITULO_RECEBER.DATA_VENCIMENTO < :HOJE /*CRITERIO-C(F)*/";
    l << "/*CRITERIO-D(I)*/ AND TITULO_RECEBER.DATA_BAIXA > TO_DATE('01/01/1500') /*CRITERIO-D(F)*/";
    l << "/*CRITERIO-U(I)*/ AND TITULO_RECEBER.USUARIO_CRIACAO = :USUARIO /*CRITERIO-U(F)*/";
    l << "/*CRITERIO-E(I)*/ AND TITULO_RECEBER.CODIGO_EMPRESA = :EMPRESA /*CRITERIO-E(F)*/";
    // The parentheses keep the OR inside this criterion. Without them AND would bind first, and
    // every settled title would pass without regard to the other conditions.
    l << "/*CRITERIO-F(I)*/ AND (TITULO_RECEBER.DATA_VENCIMENTO >= :HOJE OR TITULO_RECEBER.DATA_BAIXA IS NOT NULL) "
         "/*CRITERIO-F(F)*/";
    // The alias repeats the table's name, so expressions of the select above read alike but now
    // refer to the aliases of this one.
    l << ") TITULO_RECEBER";
    // a condition every row meets: with it the embedded file, too, keeps the select below
    // whole instead of merging it into this one
    l << " WHERE TITULO_RECEBER.SEQUENCIAL_TITULO_RECEBER IS NOT NULL";
    l << ") TITULO_RECEBER";
    // PreparaAberturaTitulos replaces this mark with the ORDER BY. It has to stay at the very end,
    // since a reopening cuts the text from the last ORDER BY onwards.
    l << "/*ORDENACAO*/";
    return l;
}

void IniciaParametrosTitulos(db::Query& q)
{
    // The echo parameters are always declared: a caller may set any of them while
    // the query is closed, and those it leaves are empty.
    for (const QString& p : ParametrosEco())
        q.ParamByName(p)->SetAsString(QString());
    // These defaults must follow the loop, which has just emptied the same names. A 0 in EMPRESA
    // or CHAVE means no such filter.
    q.ParamByName(QStringLiteral("EMPRESA"))->SetAsInteger(0);
    q.ParamByName(QStringLiteral("CHAVE"))->SetAsInteger(0);
    // Open S, settled N, overdue N: CriteriosStatus turns SNN into the unpaid titles due today or
    // later, which is the list's starting state.
    q.ParamByName(QStringLiteral("ABERTO"))->SetAsString(QStringLiteral("S"));
    q.ParamByName(QStringLiteral("LIQUIDADO"))->SetAsString(QStringLiteral("N"));
    q.ParamByName(QStringLiteral("VENCIDO"))->SetAsString(QStringLiteral("N"));
    q.ParamByName(QStringLiteral("HOJE"))->SetAsDate(QDate::currentDate());
}

QStringList TextoInsereTitulo()
{
    // Columns and values grow together in one loop, so position n of one always belongs to
    // position n of the other. The key is bound from :CHAVE and must be known before the insert.
    QStringList colunas{QStringLiteral("SEQUENCIAL_TITULO_RECEBER")}, valores{QStringLiteral(":CHAVE")};
    for (const QString& c : colunasTitulo() + colunasCalculadasGravadas()) {
        colunas << c;
        valores << valorGravado(c);
    }
    return {QStringLiteral("INSERT /*PRG #4049*/ INTO TALVO_FIN.TITULO_RECEBER"), u'(' + colunas.join(QStringLiteral(", ")) + u')',
            QStringLiteral("VALUES"), u'(' + valores.join(QStringLiteral(", ")) + u')'};
}

QStringList TextoAlteraTitulo()
{
    // An edit leaves these columns as stored. MANUAL in particular keeps what the origin gave it
    // at insertion, even if ORIGEM changes later.
    static const QStringList fora = {"DATA_BAIXA", "ABATIMENTO", "ID_CONTRATO", "SEQUENCIAL_ROMANEIO", "MANUAL"};
    QStringList sets;
    for (const QString& c : colunasTitulo() + colunasCalculadasGravadas())
        if (!fora.contains(c))
            sets << QStringLiteral("       %1 = %2").arg(c, valorGravado(c));
    QStringList l{QStringLiteral("UPDATE /*PRG #4049*/ TALVO_FIN.TITULO_RECEBER SET")};
    for (int i = 0; i < sets.size(); ++i)
        l << sets[i] + (i + 1 < sets.size() ? QStringLiteral(",") : QString());
    // The row is found by :OLD_CHAVE and the key is not among the columns set, so an edit cannot
    // move a title to another key.
    l << QStringLiteral(" WHERE SEQUENCIAL_TITULO_RECEBER = :OLD_CHAVE");
    return l;
}

QStringList TextoExcluiTitulo()
{
    return {QStringLiteral("DELETE /*PRG #4049*/ FROM TALVO_FIN.TITULO_RECEBER"),
            QStringLiteral(" WHERE SEQUENCIAL_TITULO_RECEBER = :OLD_CHAVE")};
}

QStringList TextoEmpresas()
{
    // The row with code 0 matches the EMPRESA parameter's meaning of no company filter. TO_CHAR
    // with '00' leaves a place for the sign, so company 7 reads "( 07) " before its name; the
    // two-digit code in front makes the names sort by code.
    return {
        QStringLiteral("SELECT CODIGO_EMPRESA, NOME FROM ("),
        QStringLiteral("SELECT E.CODIGO_EMPRESA, '(' || TO_CHAR(E.CODIGO_EMPRESA, '00') || ') ' || E.RAZAO_SOCIAL NOME"),
        QStringLiteral("  FROM TALVO_FIS.EMPRESA E"),
        QStringLiteral(" WHERE TALVO.PERMISSAO_EMPRESA(E.CODIGO_EMPRESA) = 1"),
        QStringLiteral("UNION ALL"),
        QStringLiteral("SELECT 0, '<Todas>' FROM DUAL)"),
        QStringLiteral(" ORDER BY NOME"),
    };
}

const QStringList& TodosCriterios()
{
    // Built once, on first use. A criterion added to the statement must be named here as well,
    // otherwise an opening would not switch it off and it would filter every list.
    static const QStringList t = [] {
        QStringList l;
        for (int i = 0; i <= CampoPeriodo; ++i)
            l << NomeCriterioCampo(i);
        for (const char* s : {"CRITERIO-A", "CRITERIO-B", "CRITERIO-C", "CRITERIO-D", "CRITERIO-U", "CRITERIO-E",
                              "CRITERIO-F"})
            l << QString::fromLatin1(s);
        return l;
    }();
    return t;
}

QStringList CriteriosStatus(const QString& aberto, const QString& liquidado, const QString& vencido)
{
    // The three flags are read as one word in the order open, settled, overdue. SSN, for example,
    // gives CRITERIO-F, the titles not yet due together with the settled ones; only an exact S or
    // N is recognised.
    const QString chave = aberto + liquidado + vencido;
    if (chave == QLatin1String("SNN"))
        return {QStringLiteral("CRITERIO-A"), QStringLiteral("CRITERIO-B")};
    if (chave == QLatin1String("SSN"))
        return {QStringLiteral("CRITERIO-F")};
    if (chave == QLatin1String("SNS"))
        return {QStringLiteral("CRITERIO-A")};
    if (chave == QLatin1String("NSN"))
        return {QStringLiteral("CRITERIO-D")};
    if (chave == QLatin1String("NSS"))
        return {QStringLiteral("CRITERIO-C")};
    if (chave == QLatin1String("NNS"))
        return {QStringLiteral("CRITERIO-A"), QStringLiteral("CRITERIO-C")};
    // SSS, NNN and unknown flags end here. The caller takes the empty list as no filter by status.
    return {};
}

namespace {

const QStringList& operadoresConhecidos()
{
    // Must contain each operator OperadoresCampo offers, spelled the same; one missing here would
    // be refused when the list opens.
    static const QStringList o = {"Contendo", "Iniciado", "Finalizado", "=", "<", "<=", ">", ">=", "<>", "Entre"};
    return o;
}

bool ehLike(const QString& operador)
{
    // The three share LIKE and differ only in where ValorPesquisa puts the percent sign, so
    // operator and value must be prepared from the same name.
    return operador == QLatin1String("Contendo") || operador == QLatin1String("Iniciado")
        || operador == QLatin1String("Finalizado");
}

} // namespace

void AplicaOperadorCriterio(db::Query& consulta, const QString& criterio, const QString& operador)
{
    // The operator is the only text of the panel that enters the statement: it must
    // be one of the list.
    if (!operadoresConhecidos().contains(operador))
        throw db::DatabaseError(QStringLiteral("Operador inválido: ") + operador);
    const QString texto = ehLike(operador) ? QStringLiteral("LIKE") : operador;
    // Works on a copy of the lines and writes it back only if a line matched, so the statement is
    // left untouched when the criterion is not in it.
    QStringList linhas = consulta.SQL().lines();
    bool mudou = false;
    for (QString& linha : linhas) {
        if (!linha.contains(criterio))
            continue;
        // The swap uses up the placeholder: once == has become LIKE, a further call on the same
        // text finds nothing to replace. Another operator needs the statement's text set anew
        // first.
        linha.replace(QStringLiteral("=="), texto);
        mudou = true;
    }
    if (mudou)
        consulta.SQL().setLines(linhas);
}

const QStringList& CamposPesquisa()
{
    // The position is the field number used everywhere else: 6, "Nota Saida", means CRITERIO-06,
    // the parameter nota_saida and a numeric value. The period stays last, since the code takes
    // the fields before it as those with one operator and one value.
    static const QStringList c = {"Numero Titulo", "Chave", "Codigo Especie", "Numero Titulo Banco", "Favorecido",
                                  "Nome Fantasia Cliente", "Nota Saida", "Data Emissao", "Data Vencimento",
                                  "Vencimento Original", "Data Baixa", "Valor", "Agente", "Conta Contabil - Empenho",
                                  "Borderô", "Código Cliente", "Invoice", "No. Ordem Venda",
                                  "No. Referência Frigorífico", "No. Referência Cliente", "Boleto Gerado",
                                  "Data Vencimento (Período)"};
    return c;
}

QString NomeCriterioCampo(int campo)
{
    // Two digits keep the names distinct when lines are searched by them: CRITERIO-1 would also be
    // found inside CRITERIO-10, while 1 gives CRITERIO-01.
    return QStringLiteral("CRITERIO-%1").arg(campo, 2, 10, QLatin1Char('0'));
}

QStringList OperadoresCampo(int campo)
{
    // The fields VinculaValorPesquisa binds as numbers or dates. They must not be offered the LIKE
    // operators, whose percent signs would make a value such as %5% unreadable as a number.
    static const QList<int> comparacao = {1, 6, 7, 8, 9, 10, 11, 14, 17};
    if (campo == CampoPeriodo)
        return {QStringLiteral("Entre")};
    if (comparacao.contains(campo))
        return {"=", "<", "<=", ">", ">=", "<>"};
    return {"Contendo", "Iniciado", "Finalizado", "=", "<", "<=", ">", ">=", "<>"};
}

QString NormalizaSimNao(const QString& texto)
{
    // "SIM", " sim " and "nao" become exactly the words GERADO holds, accent included. Any other
    // text is returned as typed, not trimmed.
    const QString t = texto.trimmed().toLower();
    if (t == QLatin1String("sim"))
        return QStringLiteral("Sim");
    if (t == QStringLiteral("não") || t == QLatin1String("nao"))
        return QStringLiteral("Não");
    return texto;
}

QString ValorPesquisa(int campo, const QString& texto, const QString& operador, CaixaTexto caixa)
{
    QString v = texto;
    // GERADO holds 'Sim' and 'Não' in mixed case; changed to "SIM" the value would no longer equal
    // them.
    if (campo != CampoBoletoGerado) {
        if (caixa == CaixaTexto::Maiusculas)
            v = v.toUpper();
        else if (caixa == CaixaTexto::Minusculas)
            v = v.toLower();
    }
    v = v.trimmed();
    // Trimming comes before the percent signs, or a typed blank would become part of the pattern:
    // " porto " in capitals with Iniciado gives PORTO%, not PORTO followed by a blank.
    if (operador == QLatin1String("Contendo"))
        return u'%' + v + u'%';
    if (operador == QLatin1String("Iniciado"))
        return v + u'%';
    if (operador == QLatin1String("Finalizado"))
        return u'%' + v;
    return v;
}

namespace {

// The parameter each search field binds.
QString parametroCampo(int campo)
{
    static const QStringList p = {"NUMERO_TITULO", "CHAVE", "CODIGO_ESPECIE", "NUMERO_TITULO_BANCO", "FAVORECIDO",
                                  "NOME_FANTAZIA", "nota_saida", "DATA_EMISSAO", "DATA_VENCIMENTO",
                                  "DATA_VENCIMENTO_ORIGINAL", "DATA_BAIXA", "VALOR", "AGENTE", "EMPENHO", "BORDERO",
                                  "CODIGO_CLIENTE", "NUMERO_INVOICE", "NUMERO_ORDEM_VENDA",
                                  "NUMERO_REFERENCIA_FRIGORIFICO", "NUMERO_REFERENCIA_CLIENTE", "GERADO"};
    // value() gives an empty name for a number outside the list instead of failing, so callers
    // must keep the period and negative numbers away.
    return p.value(campo);
}

double numeroOuErro(const QString& valor)
{
    // The platform's conversion of a typed number: comma decimals, points grouping.
    QString t = valor.trimmed();
    // Points go first, then the comma becomes the decimal point: "1.234,56" turns into 1234.56. In
    // the other order the decimal point would be removed too. A typed "12.5" is therefore 125.
    t.remove(u'.');
    t.replace(u',', u'.');
    bool ok = false;
    const double d = t.toDouble(&ok);
    if (!ok)
        throw db::DatabaseError(QStringLiteral("'%1' is not a valid floating point value").arg(valor));
    return d;
}

} // namespace

void VinculaValorPesquisa(db::Query& consulta, int campo, const QString& valor)
{
    db::Param* p = consulta.ParamByName(parametroCampo(campo));
    switch (campo) {
    case 1:
    case 6:
    case 11:
        p->SetAsFloat(numeroOuErro(valor));
        break;
    case 14:
    case 17: {
        // Unlike the numeric fields above, text that is not a whole number is bound as 0 and
        // raises no error; the search then compares with 0.
        bool ok = false;
        const qlonglong n = valor.trimmed().toLongLong(&ok);
        p->SetAsInteger(ok ? n : 0);
        break;
    }
    case 7:
    case 8:
    case 9:
    case 10: {
        // The day must match the format and exist in the calendar. Otherwise this throws, rather
        // than binding an empty date that would match no title and look like an empty result.
        const QDate d = QDate::fromString(valor.trimmed(), QStringLiteral("dd/MM/yyyy"));
        if (!d.isValid())
            throw db::DatabaseError(QStringLiteral("'%1' is not a valid date").arg(valor));
        p->SetAsDate(d);
        break;
    }
    default:
        // The remaining fields are bound as text, CODIGO_CLIENTE among them, because they also
        // accept the LIKE patterns.
        p->SetAsString(valor);
        break;
    }
}

bool RestringeTitulosUsuario(const QString& usuario)
{
    // NVL gives 1 for an employee whose setting is empty, so a row that is found never yields
    // NULL.
    const QVariant v = frame::BuscaCampoTabela(QStringLiteral("TALVO_RH.FUNCIONARIO"),
                                               QStringLiteral("NVL(VISUALIZAR_TITULO_RECEBER, 1)"),
                                               QStringLiteral("USERNAME"), QString(), usuario.trimmed());
    // A null result therefore means no employee row for this user, and such a user is restricted
    // just like one whose setting is 0.
    return v.isNull() || v.toInt() == 0;
}

void PreparaAberturaTitulos(db::Query& consulta, const AberturaTitulos& a)
{
    // Starting with all criteria off makes the result depend on this opening alone, not on what an
    // earlier one left switched on.
    frame::AlternaTrechosSQL(consulta, TodosCriterios(), false);
    consulta.ParamByName(QStringLiteral("HOJE"))->SetAsDate(a.hoje);
    consulta.ParamByName(QStringLiteral("USUARIO"))->SetAsString(a.usuario.trimmed());
    if (a.restringeUsuario)
        frame::AlternaTrechosSQL(consulta, {QStringLiteral("CRITERIO-U")}, true);
    if (consulta.ParamByName(QStringLiteral("EMPRESA"))->AsInteger() != 0)
        frame::AlternaTrechosSQL(consulta, {QStringLiteral("CRITERIO-E")}, true);
    // A given key replaces the status filter, so the title is found whether open, settled or
    // overdue; company, user and search field still apply. The search by Chave binds this same
    // parameter, which keeps the typed key until it is set again.
    if (consulta.ParamByName(QStringLiteral("CHAVE"))->AsFloat() != 0) {
        frame::AlternaTrechosSQL(consulta, {NomeCriterioCampo(CampoChave)}, true);
        AplicaOperadorCriterio(consulta, NomeCriterioCampo(CampoChave), QStringLiteral("="));
    } else {
        const QStringList status = CriteriosStatus(consulta.ParamByName(QStringLiteral("ABERTO"))->AsString(),
                                                   consulta.ParamByName(QStringLiteral("LIQUIDADO"))->AsString(),
                                                   consulta.ParamByName(QStringLiteral("VENCIDO"))->AsString());
        if (!status.isEmpty())
            frame::AlternaTrechosSQL(consulta, status, true);
    }
    // A blank search text means no search, whatever field is selected. The upper bound leaves out
    // the period, which has no entry in parametroCampo.
    if (a.campo >= 0 && a.campo < CampoPeriodo && !a.texto.trimmed().isEmpty()) {
        const QString criterio = NomeCriterioCampo(a.campo);
        frame::AlternaTrechosSQL(consulta, {criterio}, true);
        AplicaOperadorCriterio(consulta, criterio, a.operador);
        // An unreadable number or date throws here, after the criterion was switched on. The query
        // must then not be opened; the next preparation switches it off again.
        VinculaValorPesquisa(consulta, a.campo, ValorPesquisa(a.campo, a.texto, a.operador, a.caixa));
    }
    if (a.campo == CampoPeriodo) {
        frame::AlternaTrechosSQL(consulta, {NomeCriterioCampo(CampoPeriodo)}, true);
        // Both ends are included, and a start later than the end yields no rows rather than an
        // error.
        consulta.ParamByName(QStringLiteral("DATA_INICIAL"))->SetAsDate(a.dataInicial);
        consulta.ParamByName(QStringLiteral("DATA_FINAL"))->SetAsDate(a.dataFinal);
    }
    QString texto = consulta.SQL().Text();
    // The mark is gone once an earlier opening put an ordering in its place. That ordering is then
    // the last ORDER BY of the text, after those inside the ROW_NUMBER calls, so cutting there
    // removes it alone and the mark can be added again.
    if (!texto.contains(QStringLiteral("/*ORDENACAO*/"))) {
        const int pos = texto.lastIndexOf(QStringLiteral("ORDER BY"), -1, Qt::CaseInsensitive);
        if (pos >= 0)
            texto.truncate(pos);
        consulta.SQL().SetText(texto);
        consulta.SQL().Add(QStringLiteral("/*ORDENACAO*/"));
    }
    // The ordering is pasted in as text, so it must be a valid ORDER BY list over the aliases of
    // the select. If it is empty the mark stays, a harmless comment, and the rows have no set
    // order.
    if (!a.ordenacao.isEmpty())
        frame::SubstituiTextoSQL(consulta, QStringLiteral("/*ORDENACAO*/"),
                                 QStringLiteral(" ORDER BY ") + a.ordenacao + QStringLiteral("  "));
}

double ArredondaCasas(unsigned char Casas, double Valor)
{
    // Rounds to 2 or 4 places only; with another count the value comes back unchanged, not rounded
    // to that count.
    if (Casas != 2 && Casas != 4)
        return Valor;
    const double fator = Casas == 2 ? 100.0 : 10000.0;
    // nearbyint follows the current rounding mode, by default halves to the even neighbour: 0.125
    // becomes 12.5, then 12, giving 0.12, while 0.375 becomes 37.5, then 38, giving 0.38. Oracle's
    // ROUND on NUMBER takes halves away from zero, so the two can differ by one in the last place.
    return std::nearbyint(Valor * fator) / fator;
}

} // namespace talvo::finance
