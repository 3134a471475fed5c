/*
 * Builds the Oracle statements of the NF-e export as text, one set per note kind, which
 * ConsultasPadraoNFe assembles. Small helpers return SQL fragments for number formats, phones and
 * situation codes, and larger ones append whole blocks of columns through the writer that colunas
 * returns. Each header or item builder starts a SELECT, adds its quoted columns, closes the list
 * with one column without a comma and appends its own FROM and WHERE. The blocks refer to fixed
 * table aliases such as E, C, P and TRANS, so a builder's FROM must define the aliases its blocks
 * use. Nothing is executed here; values arrive later through binds and the key table.
 */
#include "edoc/U_NFe_Consultas.h"

namespace talvo::edoc {

namespace {

// Money with a point and no grouping, quantities and unit values with four
// decimals, texts for people in the Brazilian format.
QString din(const QString& x)
{
    // FM drops the padding and the mask's point stays a point whatever the session's language:
    // 1234.5 becomes 1234.50 and 0.5 becomes 0.50. NULL stays NULL, which is why callers wrap
    // optional values in NVL, and a number wider than the mask comes out as # signs.
    return QStringLiteral("TO_CHAR(%1, 'FM999999999999990.00')").arg(x);
}

// Rounds to four decimals, so 12.5 becomes 12.5000 and 1.23456 becomes 1.2346. As with money, NULL
// passes through unchanged.
QString q4(const QString& x)
{
    return QStringLiteral("TO_CHAR(%1, 'FM999999999990.0000')").arg(x);
}

// G and D take their characters from the third argument, decimal comma first and grouping point
// second, so 1234567.8 reads 1.234.567,80 on any session. The quotes are doubled because the
// setting is itself a string inside the SQL text.
QString br(const QString& x)
{
    return QStringLiteral("TO_CHAR(%1, 'FM999G999G999G990D00', 'NLS_NUMERIC_CHARACTERS='',.''')").arg(x);
}

// Phone digits left-padded with blanks to 11, characters 2 to 11, blanks removed.
QString fone(const QString& x)
{
    // The padding lets one SUBSTR serve short and long numbers. Eight digits 12345678 get three
    // blanks in front, lose one to the SUBSTR and the others to the REPLACE, and come out whole;
    // eleven digits 01234567890 lose the first and give 1234567890. A missing phone ends as a
    // single blank.
    return QStringLiteral("NVL(REPLACE(SUBSTR(LPAD(TALVO.SO_NUMERO(%1), 11, ' '), 2, 10), ' ', ''), ' ')").arg(x);
}

// Carriage returns and line feeds are removed, not replaced by a blank, so words that only a line
// break separates are joined: AB, break, CD gives ABCD.
QString semQuebra(const QString& x)
{
    return QStringLiteral("REPLACE(REPLACE(%1, CHR(13), ''), CHR(10), '')").arg(x);
}

// The last two digits of a three-digit situation code.
QString situacao(const QString& x)
{
    // 60 is padded to 060 and gives 60, 0 gives 00, and 110 gives 10. A NULL code stays NULL, so
    // the columns built on this need an NVL or a DECODE default of their own.
    return QStringLiteral("SUBSTR(LPAD(%1, 3, '0'), 2, 2)").arg(x);
}

// Turns a statement into the list of lines that the query's SQL property takes. The builders put
// the line breaks in themselves, so a break must never fall inside an SQL string literal.
QStringList linhas(const QString& sql)
{
    return sql.split(u'\n');
}

// The rural-property rule: an agricultural company selling to a property of the note.
const QString kRegraPropriedade = QStringLiteral("(E.RAMO_ATIVIDADE = 'AGRI' AND PR.ID_PROPRIEDADE_RURAL IS NOT NULL)");

// The three texts go in with one multi-argument arg(), which does not scan inserted text again, so
// expressions may be nested freely. Aliases E and PR must be in the FROM, and both expressions
// need the same data type, as Oracle demands of the branches of a CASE. When PR is missing or the
// company is not agricultural, the customer's expression is used.
QString quandoPropriedade(const QString& daPropriedade, const QString& doCliente)
{
    return QStringLiteral("CASE WHEN %1 THEN %2 ELSE %3 END").arg(kRegraPropriedade, daPropriedade, doCliente);
}

// What writes one column of a select list into `sql`: its expression and its quoted name.
auto colunas(QString& sql)
{
    // The returned writer keeps a reference to the caller's string, so that string must outlive it
    // and may also be extended directly between calls. Each column ends in a comma, hence the last
    // one of a select list is appended by hand without it. The quotes keep the upper and lower
    // case of the name, which Oracle would otherwise fold to capitals.
    return [&sql](const QString& expr, const char* nome) {
        sql += QStringLiteral("       %1 \"%2\",\n").arg(expr, QLatin1String(nome));
    };
}

// The emitter block (records "C", "C02", "C05"), the same for every kind: the
// company E, its CEP's city CIE.
template <class Coluna>
void colunasEmitente(Coluna&& col)
{
    // Fields without content are sent as one blank rather than NULL. These columns need aliases E
    // and CIE in the FROM and must be written once per statement, or the names would repeat.
    col(QStringLiteral("TRIM(E.RAZAO_SOCIAL)"), "xNome");
    col(QStringLiteral("NVL(TRIM(E.FANTASIA), ' ')"), "xFant");
    col(QStringLiteral("TALVO.COMPLETAR_IE(E.INSCRICAO_ESTADUAL, E.UF, E.TIPO_PESSOA)"), "IE");
    col(QStringLiteral("' '"), "IEST");
    col(QStringLiteral("NVL(E.INSCRICAO_MUNICIPAL, ' ')"), "IM");
    // DECODE treats two NULLs as equal, so a company without a municipal registration gets a blank
    // here even if it has a CNAE; with a registration, the CNAE is shown or a blank if it is
    // missing.
    col(QStringLiteral("DECODE(E.INSCRICAO_MUNICIPAL, NULL, ' ', NVL(E.CNAE, ' '))"), "CNAE");
    // The CNPJ column comes first and CGC serves when it is empty; the helper is asked for 14
    // characters.
    col(QStringLiteral("TALVO.SO_ALFANUMERICO(NVL(E.CNPJ, E.CGC), 14)"), "CNPJ");
    col(QStringLiteral("E.ENDERECO"), "xLgr");
    col(QStringLiteral("NVL(E.NUMERO, 'SN')"), "nro");
    col(QStringLiteral("' '"), "xCpl");
    col(QStringLiteral("E.BAIRRO"), "xBairro");
    col(QStringLiteral("CIE.CODIGO_MUNICIPIO_IBGE"), "cMun");
    col(QStringLiteral("INITCAP(TRIM(CIE.DESCRICAO))"), "xMun");
    col(QStringLiteral("E.UF"), "UF");
    col(QStringLiteral("REPLACE(E.CEP, '-', '')"), "CEP");
    col(QStringLiteral("'1058'"), "cPais");
    col(QStringLiteral("'BRASIL'"), "xPais");
    col(fone(QStringLiteral("E.FONE")), "fone");
}

// The note a kind is written on: the outgoing note NS or the incoming note NE, its sequence,
// its number, the date it leaves or enters and the routine that lists its CFOPs.
struct NotaDoTipo {
    // The fields hold SQL identifiers as plain literals. Column names are stored without the
    // alias, and colunasIdentificacao joins the two with a point.
    const char* alias;
    const char* sequencial;
    const char* numero;
    const char* data;
    const char* cfops;
};
// The alias has to match the one the header statements give the table: NS for NOTA_SAIDA and NE
// for NOTA_ENTRADA. "FE" reads its note through a sub-select named N and therefore uses neither
// constant.
const NotaDoTipo kNotaSaida{"NS", "SEQUENCIAL_NOTA_SAIDA", "NOTA_SAIDA", "DATA_SAIDA", "TALVO_VEN.CONCATENA_CFOP_SAIDA"};
const NotaDoTipo kNotaEntrada{"NE", "SEQUENCIAL_NOTA_ENTRADA", "NOTA_ENTRADA", "DATA_ENTRADA", "TALVO_MAT.CONCATENA_CFOP_ENTRADA"};

// The identification from versao to dSaiEnt of the kinds written on NS or NE (all but "FE"):
// `chave` the access key, `indPag` the payment indicator, `modelo` the document's model.
template <class Coluna>
void colunasIdentificacao(Coluna&& col, const NotaDoTipo& nota, const QString& chave, const QString& indPag,
                          const QString& modelo)
{
    // For an outgoing note n is NS and sequencial becomes NS.SEQUENCIAL_NOTA_SAIDA. Besides the
    // note's alias, the columns below need P for the parameters and E for the company.
    const QString n = QLatin1String(nota.alias);
    const QString sequencial = n + u'.' + QLatin1String(nota.sequencial);
    col(QStringLiteral("TRIM(P.VERSAO_XML_NFE)"), "versao");
    col(QStringLiteral("'NFe' || ") + chave, "id");
    col(QStringLiteral("TALVO.CODIGO_UF_IBGE(E.UF)"), "cUF");
    // Sequence 1234 gives 000001234. LPAD also shortens, so a sequence of more than nine digits
    // would keep its first nine only.
    col(QStringLiteral("LPAD(%1, 9, '0')").arg(sequencial), "cNF");
    // The routine gets the sequence and returns the note's operation codes as one text, of which
    // the first 60 characters are kept.
    col(QStringLiteral("SUBSTR(%1(%2), 1, 60)").arg(QLatin1String(nota.cfops), sequencial), "natOp");
    col(indPag, "indPag");
    col(modelo, "mod");
    // The series is reduced to its digits and converted to a number; when no digit remains, 1 is
    // used. A series of U thus becomes 1, and 002 becomes 2.
    col(QStringLiteral("TO_NUMBER(NVL(TALVO.SO_NUMERO(%1.SERIE), '1'))").arg(n), "serie");
    col(n + u'.' + QLatin1String(nota.numero), "nNF");
    col(QStringLiteral("TO_CHAR(%1.DATA_EMISSAO, 'YYYY-MM-DD')").arg(n), "dEmi");
    // The entry or exit date is the one column here whose name differs between the notes:
    // DATA_SAIDA for NS, DATA_ENTRADA for NE. Both dates are fixed as year-month-day text,
    // independent of the session's date format.
    col(QStringLiteral("TO_CHAR(%1.%2, 'YYYY-MM-DD')").arg(n, QLatin1String(nota.data)), "dSaiEnt");
}

// The identification from cMunFG to verProc, then the emitter, as every kind but "F" writes
// them: `chave` the access key, `finNFe` the note's purpose.
template <class Coluna>
void colunasIdentificacaoEmitente(Coluna&& col, const QString& chave, const QString& finNFe)
{
    // This block ends with the emitter's columns, so a builder that calls it must not call
    // colunasEmitente as well. Kind "F" writes the same values itself, in another order and with
    // two extra date columns in front.
    col(QStringLiteral("CIE.CODIGO_MUNICIPIO_IBGE"), "cMunFG");
    col(QStringLiteral("NVL(P.FORMATO_IMPRESSAO_DANFE, 1)"), "tpImp");
    col(QStringLiteral("'1'"), "tpEmis");
    // The NF-e access key has 44 positions and the last is its check digit, so the digit is cut
    // from the key instead of being computed again.
    col(QStringLiteral("SUBSTR(%1, 44, 1)").arg(chave), "cDV");
    // A company that has not set the environment is written as 2, the test environment of the
    // NF-e, so a missing parameter does not mark a note as a production one.
    col(QStringLiteral("NVL(P.IDENTIFICACAO_AMBIENTE_NFE, 2)"), "tpAmb");
    col(finNFe, "finNFe");
    col(QStringLiteral("'3'"), "procEmi");
    col(QStringLiteral("NVL(TRIM(P.VERSAO_PROCESSO_EMISSAO_NFE), ' ')"), "verProc");
    colunasEmitente(col);
}

// The customer's tax number, none for a foreign customer ('E').
const QString kCnpjCliente = QStringLiteral(
    "DECODE(C.TIPO_PESSOA, 'E', ' ', 'J', TALVO.SO_ALFANUMERICO(C.CGC, 14), TALVO.SO_ALFANUMERICO(C.CGC, 11))");
// Kept as a condition of its own because the city code, city name and state of the recipient, and
// of the delivery place, are tested with it before other choices are made.
const QString kClienteEstrangeiro = QStringLiteral("C.TIPO_PESSOA = 'E'");

// The recipient's columns (xNomedest to fonedest) of the notes to a customer (kinds "F" and
// "DS"): the customer, or the note's rural property under the property rule; a foreign
// customer's city and state are the exterior's.
template <class Coluna>
void colunasDestinatarioCliente(Coluna&& col)
{
    // The name is the customer's even when the address belongs to a rural property. The block
    // needs aliases C, E, PR, CIC, CIPR, PAC and PAP in the FROM; the property's side may be
    // outer-joined, since without a property the rule falls to the customer.
    col(QStringLiteral("TRIM(C.RAZAO_SOCIAL)"), "xNomedest");
    // A property's state registration is completed as that of a legal person ('J') with the
    // property's state; the customer's uses the customer's own person type.
    col(quandoPropriedade(QStringLiteral("TALVO.COMPLETAR_IE(PR.INSCRICAO_ESTADUAL, PR.UF, 'J')"),
                          QStringLiteral("TALVO.COMPLETAR_IE(C.INSCRICAO_ESTADUAL, C.UF, C.TIPO_PESSOA)")),
        "IEdest");
    col(QStringLiteral("NVL(SUBSTR(C.SUFRAMA, 1, 9), ' ')"), "ISUF");
    // The value selects the record for the tax number: 02 for a legal person, 03 for anyone else,
    // which includes foreign customers. kCnpjCliente below gives the number that fits: 14
    // characters, 11, or a blank for 'E'.
    col(QStringLiteral("DECODE(C.TIPO_PESSOA, 'J', '02', '03')"), "TAG_E02_03");
    col(kCnpjCliente, "CNPJdest");
    col(quandoPropriedade(QStringLiteral("PR.ENDERECO"), QStringLiteral("C.ENDERECO")), "xLgrdest");
    // A rural property is written with fixed texts, SN for the number and Sem bairro for the
    // district, because only the customer's columns are used for these two.
    col(quandoPropriedade(QStringLiteral("'SN'"), QStringLiteral("NVL(C.NUMERO, 'SN')")), "nrodest");
    col(QStringLiteral("' '"), "xCpldest");
    col(quandoPropriedade(QStringLiteral("'Sem bairro'"), QStringLiteral("C.BAIRRO")), "xBairrodest");
    // The foreign test stands outside the property rule and so wins over it. TO_CHAR turns the
    // city's code into text, because the branches of a CASE must share one data type and the
    // foreign code is a string.
    col(QStringLiteral("CASE WHEN %1 THEN '9999999' ELSE TO_CHAR(%2) END")
            .arg(kClienteEstrangeiro, quandoPropriedade(QStringLiteral("CIPR.CODIGO_MUNICIPIO_IBGE"), QStringLiteral("CIC.CODIGO_MUNICIPIO_IBGE"))),
        "cMundest");
    col(QStringLiteral("INITCAP(CASE WHEN %1 THEN 'EXTERIOR' ELSE TRIM(%2) END)")
            .arg(kClienteEstrangeiro, quandoPropriedade(QStringLiteral("CIPR.DESCRICAO"), QStringLiteral("CIC.DESCRICAO"))),
        "xMundest");
    // A foreign customer has state EX, which goes with the city code 9999999 and the city name
    // EXTERIOR above.
    col(QStringLiteral("CASE WHEN %1 THEN 'EX' ELSE %2 END").arg(kClienteEstrangeiro, quandoPropriedade(QStringLiteral("PR.UF"), QStringLiteral("C.UF"))),
        "UFdest");
    col(QStringLiteral("REPLACE(%1, '-', '')").arg(quandoPropriedade(QStringLiteral("PR.CEP"), QStringLiteral("C.CEP"))), "CEPdest");
    // A country code of -1 counts as no country: DECODE turns it into NULL and NVL into a blank.
    // The same %1 stands twice in the text, and arg() fills both places.
    col(QStringLiteral("NVL(DECODE(%1, '-1', NULL, %1), ' ')").arg(quandoPropriedade(QStringLiteral("PAP.CODIGO_PAIS"), QStringLiteral("PAC.CODIGO_PAIS"))),
        "cPaisdest");
    col(QStringLiteral("NVL(UPPER(%1), ' ')").arg(quandoPropriedade(QStringLiteral("PAP.NOME"), QStringLiteral("PAC.NOME"))), "xPaisdest");
    // The property rule picks the phone first, and the phone clean-up is then wrapped around the
    // whole choice, so both sources get the same format.
    col(fone(quandoPropriedade(QStringLiteral("PR.FONE"), QStringLiteral("C.FONE"))), "fonedest");
}

// The taxes of a type (%1) the outgoing note NS debits and the incoming note NE credits.
const QString kDebitadoSaida = QStringLiteral(
    "(SELECT NVL(SUM(X.IMPOSTO_DEBITADO), 0) FROM TALVO_FIS.TRIBUTACAO_SAIDA X"
    " WHERE X.SEQUENCIAL_NOTA_SAIDA = NS.SEQUENCIAL_NOTA_SAIDA AND X.CODIGO_TIPO_IMPOSTO = %1)");
// The %1 stays open until arg() puts in the tax type, so one text serves several taxes. SUM over
// no rows gives one row with NULL, which NVL makes 0, so a note without the tax reads 0.00. The
// sub-select refers to NE from the surrounding statement and cannot be used where that alias is
// absent.
const QString kCreditadoEntrada = QStringLiteral(
    "(SELECT NVL(SUM(X.IMPOSTO_CREDITADO), 0) FROM TALVO_MAT.TRIBUTACAO_ENTRADA X"
    " WHERE X.SEQUENCIAL_NOTA_ENTRADA = NE.SEQUENCIAL_NOTA_ENTRADA AND X.CODIGO_TIPO_IMPOSTO = %1)");

// The totals (vBC_ICMS to vNF) and modFrete of the kinds written on an outgoing note NS
// ("F", "A", "DE"): `desconto` the kind's discount, `frete` the record whose freight type
// the note carries.
template <class Coluna>
void colunasTotaisSaida(Coluna&& col, const QString& desconto, const QString& frete)
{
    // Base and value of ICMS and of its substitution come from database functions called with the
    // note's sequence, not from columns of the note. The statement needs aliases NS and P, plus
    // the one passed as frete.
    col(din(QStringLiteral("TALVO_FIS.BASE_ICMS(NS.SEQUENCIAL_NOTA_SAIDA)")), "vBC_ICMS");
    col(din(QStringLiteral("TALVO_FIS.VALOR_ICMS(NS.SEQUENCIAL_NOTA_SAIDA)")), "vICMS");
    col(din(QStringLiteral("TALVO_FIS.BASE_ICMS_SUBSTITUICAO(NS.SEQUENCIAL_NOTA_SAIDA)")), "vBCST_ICMS");
    col(din(QStringLiteral("TALVO_FIS.VALOR_ICMS_SUBSTITUICAO(NS.SEQUENCIAL_NOTA_SAIDA)")), "vST");
    col(din(QStringLiteral("NVL(NS.TOTAL_PRODUTOS, 0)")), "vProd");
    // Freight is hidden only when the parameter is exactly 0; any other value, NULL included,
    // falls to the DECODE default and prints the amount.
    col(QStringLiteral("DECODE(P.EXIBE_VALOR_FRETE_NFE, 0, ' ', %1)").arg(din(QStringLiteral("NVL(NS.FRETE, 0)"))), "vFrete");
    col(QStringLiteral("' '"), "vSeg");
    // The discount is passed in because the kinds store it differently: "F" and "DE" use a column
    // of the note, while "A" sums separate discount rows.
    col(din(desconto), "vDesc");
    col(QStringLiteral("' '"), "vII");
    col(din(QStringLiteral("NVL(NS.VALOR_IPI, 0)")), "vIPI");
    // Types 3 and 4 select PIS and COFINS among the debited taxes, matching the names of the two
    // columns.
    col(din(kDebitadoSaida.arg(3)), "vPIS");
    col(din(kDebitadoSaida.arg(4)), "vCOFINS");
    col(din(QStringLiteral("NVL(NS.DESPESAS_ACESSORIAS, 0)")), "vOutro");
    col(din(QStringLiteral("NVL(NS.VALOR_TOTAL, 0)")), "vNF");
    // Freight type 'C' gives 0 and everything else gives 1, also a freight type that is not filled
    // in.
    col(QStringLiteral("DECODE(%1.TIPO_FRETE, 'C', '0', '1')").arg(frete), "modFrete");
}

// The same of the kinds written on an incoming note (`nota`: NE for "DS", "ES" and "EC", N
// for "FE"), its taxes as `creditado` (%1: the type) gives them.
template <class Coluna>
void colunasTotaisEntrada(Coluna&& col, const QString& nota, const QString& creditado, const QString& frete)
{
    // The note's alias is joined in because "FE" calls its note N. The creditado text passed with
    // it must use the same alias, otherwise the sub-select would refer to a table the statement
    // lacks.
    const QString sequencial = nota + QStringLiteral(".SEQUENCIAL_NOTA_ENTRADA");
    col(din(QStringLiteral("TALVO_MAT.F_BASE_ICMS(%1)").arg(sequencial)), "vBC_ICMS");
    col(din(QStringLiteral("TALVO_MAT.F_VALOR_ICMS(%1)").arg(sequencial)), "vICMS");
    col(din(QStringLiteral("TALVO_FIS.BASE_ICMS_SUBSTITUICAO_ENTR(%1)").arg(sequencial)), "vBCST_ICMS");
    col(din(QStringLiteral("TALVO_FIS.VALOR_ICMS_SUBSTITUICAO_ENTR(%1)").arg(sequencial)), "vST");
    col(din(QStringLiteral("NVL(%1.TOTAL_PRODUTOS, 0)").arg(nota)), "vProd");
    // An incoming note carries no freight amount here: it shows 0.00, or a blank when the
    // parameter hides freight.
    col(QStringLiteral("DECODE(P.EXIBE_VALOR_FRETE_NFE, 0, ' ', '0.00')"), "vFrete");
    col(QStringLiteral("' '"), "vSeg");
    col(din(QStringLiteral("NVL(%1.DESCONTOS, 0)").arg(nota)), "vDesc");
    col(QStringLiteral("' '"), "vII");
    // IPI is summed from the credited tax lines as type 2, unlike on outgoing notes, where a
    // column of the note supplies it.
    col(din(creditado.arg(2)), "vIPI");
    col(din(creditado.arg(3)), "vPIS");
    col(din(creditado.arg(4)), "vCOFINS");
    col(QStringLiteral("'0.00'"), "vOutro");
    col(din(QStringLiteral("NVL(%1.VALOR_TOTAL, 0)").arg(nota)), "vNF");
    col(QStringLiteral("DECODE(%1.TIPO_FRETE, 'C', '0', '1')").arg(frete), "modFrete");
}

// A carrier whose tax number has no digits: the notes fall back on the customer or the company.
const QString kSemDigitos = QStringLiteral("TALVO.SO_NUMERO(TRANS.CGC) IS NULL");

// The carrier's columns of record "X" (CPF_CNPJ_TRANS to UF_TRANS), the same customer,
// company and carrier values on every kind. `valor(vazio, cliente, empresa, transportadora)`
// is the kind's choice among them; `vazio` what a note without a carrier shows (its tax
// number `semDocumento`, else NULL).
template <class Coluna, class Valor>
void colunasTransportadora(Coluna&& col, const Valor& valor, const QString& semDocumento)
{
    // The block calls valor once per column with four SQL expressions and writes what it returns.
    // The callable only has to accept four strings, so a plain function such as transporteSaida
    // fits as well as the lambdas. Aliases C, CIC, E, CIE, TRANS and TE are needed only as far as
    // the kind's choice really writes those expressions into the text.
    const QString nulo = QStringLiteral("NULL");
    // The value carries its record tag in front of the number: X04| for a 14-character number and
    // X05| for an 11-character one. A carrier that is a legal person is read from TRANS.CGC,
    // another one from its entity's CPF_CNPJ.
    col(valor(semDocumento,
              QStringLiteral("DECODE(C.TIPO_PESSOA, 'J', 'X04|' || TALVO.SO_ALFANUMERICO(C.CGC, 14), 'X05|' || TALVO.SO_ALFANUMERICO(C.CGC, 11))"),
              QStringLiteral("'X04|' || TALVO.SO_ALFANUMERICO(NVL(E.CNPJ, E.CGC), 14)"),
              QStringLiteral("DECODE(TE.TIPO_ENTIDADE, 'J', 'X04|' || TALVO.SO_ALFANUMERICO(TRANS.CGC, 14), 'X05|' || TALVO.SO_ALFANUMERICO(TE.CPF_CNPJ, 11))")),
        "CPF_CNPJ_TRANS");
    col(QStringLiteral("NVL(%1, ' ')").arg(valor(nulo, QStringLiteral("TRIM(C.RAZAO_SOCIAL)"), QStringLiteral("TRIM(E.RAZAO_SOCIAL)"),
                                                   QStringLiteral("TRIM(TRANS.RAZAO_SOCIAL)"))),
        "xNome_TRANS");
    // The DECODE without a default gives NULL for a customer or carrier that is not a legal
    // person, and the outer NVL makes that a blank, so a natural person is written without a state
    // registration.
    col(QStringLiteral("NVL(%1, ' ')").arg(valor(nulo, QStringLiteral("DECODE(C.TIPO_PESSOA, 'J', TALVO.COMPLETAR_IE(C.INSCRICAO_ESTADUAL, C.UF, 'J'))"),
                                                   QStringLiteral("TALVO.COMPLETAR_IE(E.INSCRICAO_ESTADUAL, E.UF, E.TIPO_PESSOA)"),
                                                   QStringLiteral("DECODE(TE.TIPO_ENTIDADE, 'J', TALVO.COMPLETAR_IE(TRANS.INSCRICAO_ESTADUAL, TRANS.UF, 'J'))"))),
        "IE_TRANS");
    // Street and number are joined with a blank. If both are missing only that blank is left; TRIM
    // turns it into NULL and NVL back into a single blank, so the column is never NULL.
    col(QStringLiteral("NVL(TRIM(%1), ' ')").arg(valor(nulo, QStringLiteral("C.ENDERECO || ' ' || C.NUMERO"), QStringLiteral("E.ENDERECO || ' ' || E.NUMERO"),
                                                         QStringLiteral("TRANS.ENDERECO || ' ' || TE.NUMERO"))),
        "xEnder_TRANS");
    // Customer and company take their city name through the CEP and city tables, with capitals at
    // word starts; the carrier's city is a plain column and is written as stored.
    col(QStringLiteral("NVL(%1, ' ')").arg(valor(nulo, QStringLiteral("INITCAP(TRIM(CIC.DESCRICAO))"), QStringLiteral("INITCAP(TRIM(CIE.DESCRICAO))"),
                                                   QStringLiteral("TRANS.CIDADE"))),
        "xMun_TRANS");
    col(QStringLiteral("NVL(%1, ' ')").arg(valor(nulo, QStringLiteral("C.UF"), QStringLiteral("E.UF"), QStringLiteral("TRANS.UF"))), "UF_TRANS");
}

// The outgoing notes' carrier (kinds "F" and "A"): the carrier's, or the customer (freight
// 'F') or the company (freight 'C') when the carrier's tax number has no digits.
QString transporteSaida(const QString& vazio, const QString& cliente, const QString& empresa, const QString& transportadora)
{
    // The order of the WHENs matters: no carrier is tested first, then a carrier without digits on
    // freight 'F', then a carrier without digits on any other freight. A note with such a carrier
    // and freight 'F' shows the customer, with 'C' the company, and a carrier with a tax number
    // always shows itself. %2 is the digit test and is used twice.
    return QStringLiteral("CASE WHEN NS.SEQUENCIAL_TRANSPORTADORA IS NULL THEN %1"
                          " WHEN %2 AND NS.TIPO_FRETE = 'F' THEN %3 WHEN %2 THEN %4 ELSE %5 END")
        .arg(vazio, kSemDigitos, cliente, empresa, transportadora);
}

// The kinds that write the carrier's own values only, or `vazio` for a note without one.
auto soTransportadora(const QString& semTransportadora)
{
    // The condition is captured by value because the lambda outlives the parameter it comes from.
    // The customer and company arguments are accepted and ignored, which gives the lambda the same
    // call shape as transporteSaida, so colunasTransportadora can take either.
    return [semTransportadora](const QString& vazio, const QString&, const QString&, const QString& transportadora) {
        return QStringLiteral("CASE WHEN %1 THEN %2 ELSE %3 END").arg(semTransportadora, vazio, transportadora);
    };
}

// Kind "F", invoiced sales. The note is the anchor, and the loading record, order, customer,
// delivery place and carrier are joined to it. Unlike the other headers it also selects the
// loading record's and the delivery place's sequences and the delivery address.
QStringList cabecalhoFaturamento()
{
    // The second argument tells the key function which note table the sequence belongs to: 'S' is
    // passed with outgoing sequences and 'E' with incoming ones in these statements.
    const QString chave = QStringLiteral("TALVO_MAT.CHAVE_ACESSO_NFE(NS.SEQUENCIAL_NOTA_SAIDA, 'S')");
    // In Oracle a NULL joined with || adds nothing, so each piece is either a full sentence with
    // its closing point or NULL, and missing data leaves no trace. The first piece is a scalar
    // sub-select: it may find no plant for the company's CNPJ but must not find two. %1 is the
    // freight and %2 its ICMS: freight 1000 at 12 percent reads 1.000,00 and 120,00.
    const QString infCpl = QStringLiteral(
        "(SELECT 'MERCADORIA PRODUZIDA POR ' || NVL(PS.NOME_FIXO, E.RAZAO_SOCIAL) || ' SIF ' || E.SIF || '. '"
        " FROM TALVO_NFE.PLANTA_SIF_NFE PS WHERE PS.CNPJ = TALVO.SO_ALFANUMERICO(NVL(E.CNPJ, E.CGC)) AND E.SIF IS NOT NULL)"
        " || DECODE(C.TIPO_PESSOA, 'E', 'País destino: ' || TRIM(PAC.NOME) || '. ')"
        " || 'Romaneio: ' || NS.SEQUENCIAL_ROMANEIO || '. '"
        " || DECODE(PE.NUMERO_PEDIDO, NULL, NULL, 'Nro pedido: ' || PE.NUMERO_PEDIDO || '. ')"
        " || DECODE(PE.ORDEM_CARREGAMENTO, NULL, NULL, 'Seq.: ' || PE.ORDEM_CARREGAMENTO || '. ')"
        " || DECODE(FU.NOME, NULL, NULL, 'Motorista: ' || FU.NOME || '. ')"
        " || CASE WHEN NVL(NS.FRETE, 0) > 0 AND P.EXIBE_VALOR_FRETE_NFE = 1 THEN 'Valor frete: ' || %1 || '. ' END"
        " || CASE WHEN NVL(NS.FRETE, 0) > 0 AND P.IMPRIME_ICMS_FRETE_NOTA = 1 THEN ' Base Cálculo Frete: ' || %1"
        " || ' Valor ICMS frete: ' || %2 || ' Aliq.: ' || TRIM(TO_CHAR(NVL(NS.ALIQUOTA_FRETE, 0), '990D00', 'NLS_NUMERIC_CHARACTERS='',.''')) || '. ' END"
        " || DECODE(R.NUMERO_LACRE, NULL, NULL, 'Nro lacre: ' || R.NUMERO_LACRE || '. ')"
        " || DECODE(TRIM(NS.OBSERVACOES_CORPO), NULL, NULL, TRIM(NS.OBSERVACOES_CORPO) || '. ')"
        " || CASE WHEN CP.VALIDA_SUFRAMA = 1 AND C.SUFRAMA IS NOT NULL AND C.DATA_VALIDADE_SUFRAMA >= TRUNC(NS.DATA_EMISSAO)"
        " THEN 'Cadastro SUFRAMA nro: ' || C.SUFRAMA || ' Validade: ' || TO_CHAR(C.DATA_VALIDADE_SUFRAMA, 'DD/MM/YYYY') || '. ' END"
        " || CASE WHEN P.UTILIZA_SELO_FISCAL = 1 AND NS.SELO_FISCAL IS NOT NULL THEN 'Esta NF-e acompanha selo fiscal nro. ' || NS.SELO_FISCAL || '. ' END"
        " || DECODE(TRIM(NS.OBSERVACOES_ADICIONAIS), NULL, NULL, TRIM(NS.OBSERVACOES_ADICIONAIS) || '. ')")
                               .arg(br(QStringLiteral("NS.FRETE")), br(QStringLiteral("NS.FRETE * NVL(NS.ALIQUOTA_FRETE, 0) / 100")));
    // First the company's number of decimals is applied, three if unset, then the mask prints
    // three places: with two decimals 10.456 becomes 10.46 and is written 10.460. The inner %1
    // stays open, so the text serves net and gross weight below.
    const QString peso = QStringLiteral("DECODE(P.EXIBE_PESO_NFE_SAIDA, 0, ' ', TO_CHAR(ROUND(NVL(%1, 0), NVL(P.CASA_DECIMAL_PESO_NFE, 3)), 'FM999999999990.000'))");

    // The alias SEQUENCIAL_NOTA is a contract with the reader: dadosNota and informacaoAdicional
    // take the sequence from that name whichever table the note is in. informacaoAdicional also
    // reads CODIGO_EMPRESA.
    QString sql = QStringLiteral("SELECT /*PRG #8110*/ NS.ID_NOTA_FISCAL, NS.CODIGO_EMPRESA, NS.SEQUENCIAL_ROMANEIO,\n"
                                 "       NS.SEQUENCIAL_NOTA_SAIDA SEQUENCIAL_NOTA, PE.SEQUENCIAL_LOCAL_ENTREGA,\n");
    const auto col = colunas(sql);
    // The entity follows the same rule as the address: the property's entity when the property
    // rule applies, otherwise the customer's.
    col(quandoPropriedade(QStringLiteral("PR.ID_ENTIDADE"), QStringLiteral("C.ID_ENTIDADE")), "ID_ENTIDADE");
    // A note without an order has no payment condition, as both are outer-joined, and NVL then
    // writes indicator 0.
    colunasIdentificacao(col, kNotaSaida, chave, QStringLiteral("NVL(CPG.TIPO_CONDICAO, 0)"), QStringLiteral("'55'"));
    // The two dates are selected here as real dates, in addition to the text versions dEmi and
    // dSaiEnt that colunasIdentificacao has already written.
    col(QStringLiteral("NS.DATA_EMISSAO"), "dtEmi");
    col(QStringLiteral("NS.DATA_SAIDA"), "dtSaiEnt");
    col(QStringLiteral("'1'"), "tpNF");
    col(QStringLiteral("'1'"), "tpEmis");
    col(QStringLiteral("'1'"), "finNFe");
    col(QStringLiteral("'3'"), "procEmi");
    col(QStringLiteral("CIE.CODIGO_MUNICIPIO_IBGE"), "cMunFG");
    col(QStringLiteral("NVL(P.FORMATO_IMPRESSAO_DANFE, 1)"), "tpImp");
    col(QStringLiteral("SUBSTR(%1, 44, 1)").arg(chave), "cDV");
    col(QStringLiteral("NVL(P.IDENTIFICACAO_AMBIENTE_NFE, 2)"), "tpAmb");
    col(QStringLiteral("NVL(TRIM(P.VERSAO_PROCESSO_EMISSAO_NFE), ' ')"), "verProc");
    colunasEmitente(col);
    col(QStringLiteral("C.TIPO_PESSOA"), "TIPO_DEST");
    colunasDestinatarioCliente(col);
    // The delivery tax number depends on the order naming a delivery place; without one it is a
    // blank. The number itself is the customer's, because the delivery place has none of its own
    // in this statement.
    col(QStringLiteral("DECODE(PE.SEQUENCIAL_LOCAL_ENTREGA, NULL, ' ', %1)").arg(kCnpjCliente), "CNPJentr");
    col(QStringLiteral("LE.ENDERECO"), "xLgrentr");
    col(QStringLiteral("NVL(LE.NUMERO, 'SN')"), "nroentr");
    col(QStringLiteral("' '"), "xCplentr");
    col(QStringLiteral("LE.BAIRRO"), "xBairroentr");
    // The delivery city follows the foreign rule of the recipient, with the same code 9999999, but
    // takes its domestic value from the delivery place's CEP and not from the customer's.
    col(QStringLiteral("CASE WHEN %1 THEN '9999999' ELSE TO_CHAR(CILE.CODIGO_MUNICIPIO_IBGE) END").arg(kClienteEstrangeiro), "cMunentr");
    col(QStringLiteral("CASE WHEN %1 THEN 'EXTERIOR' ELSE INITCAP(TRIM(CILE.DESCRICAO)) END").arg(kClienteEstrangeiro), "xMunentr");
    col(QStringLiteral("CASE WHEN %1 THEN 'EX' ELSE CILE.UF END").arg(kClienteEstrangeiro), "UFentr");
    colunasTotaisSaida(col, QStringLiteral("NVL(NS.DESCONTO_VALOR, 0)"), QStringLiteral("NS"));
    colunasTransportadora(col, transporteSaida, QStringLiteral("'X05|'"));
    // The vehicle belongs to the loading record, so plate and seal come from R. Hyphens, blanks
    // and points are stripped: ABC-1234 becomes ABC1234.
    col(QStringLiteral("NVL(REPLACE(REPLACE(REPLACE(R.PLACA_VEICULO, '-', ''), ' ', ''), '.', ''), ' ')"), "placa");
    col(QStringLiteral("NVL(R.UF_PLACA, ' ')"), "UF_placa");
    col(QStringLiteral("' '"), "RNTC");
    // Volumes are cut to a whole number, not rounded, so 12.9 is written as 12.
    col(QStringLiteral("TO_CHAR(TRUNC(NVL(NS.QUANTIDADE_VOLUMES, 0)))"), "qVol");
    col(QStringLiteral("NVL(NS.ESPECIE_VOLUMES, ' ')"), "esp");
    col(QStringLiteral("NVL(NS.MARCA, ' ')"), "marca");
    col(QStringLiteral("' '"), "nVol");
    col(peso.arg(QStringLiteral("NS.PESO_LIQUIDO")), "pesoL");
    col(peso.arg(QStringLiteral("NS.PESO_BRUTO")), "pesoB");
    col(QStringLiteral("NVL(R.NUMERO_LACRE, ' ')"), "nLacre");
    // Line breaks are removed before the cut, so the 255 characters are counted on the text that
    // is actually written.
    col(QStringLiteral("NVL(TRIM(SUBSTR(%1, 1, 255)), ' ')").arg(semQuebra(QStringLiteral("NS.OBSERVACOES"))), "infAdFisco");
    // The last column has no comma and is therefore appended directly. Forgetting this when a
    // column is added after it would leave the select list without a separator.
    sql += QStringLiteral("       NVL(%1, ' ') \"infCpl\"\n").arg(semQuebra(infCpl));
    // The joins without (+) decide which notes appear: loading record, order category, company
    // with its CEP and city, customer with its entity, and parameters must exist, while order,
    // property, delivery place and carrier may be missing. In environment 1 a category whose
    // GERA_DOC_SEM_VALIDADE_FISCAL is NULL counts as 1 and is left out; environment 2 takes any
    // category. An environment with another value, or none, selects nothing.
    sql += QStringLiteral(
        "  FROM TALVO_MAT.NOTA_SAIDA NS, TALVO_VEN.ROMANEIO R, TALVO_VEN.CATEGORIA_PEDIDO CP, TALVO_VEN.PEDIDO PE,\n"
        "       TALVO_VEN.CONDICAO_PAGAMENTO CPG, TALVO_RH.FUNCIONARIO FU, TALVO_FIS.EMPRESA E, TALVO_FIN.CEP CEPE,\n"
        "       TALVO_FIN.CIDADE CIE, TALVO_FIN.CLIENTE C, TALVO_VEN.ENTIDADE EC, TALVO_FIS.PAIS PAC, TALVO_FIN.CEP CEPC,\n"
        "       TALVO_FIN.CIDADE CIC, TALVO_AGR.PROPRIEDADE_RURAL PR, TALVO_FIN.CEP CEPPR, TALVO_FIN.CIDADE CIPR,\n"
        "       TALVO_FIS.PAIS PAP, TALVO_FIN.LOCAL_ENTREGA LE, TALVO_FIN.CEP CEPLE, TALVO_FIN.CIDADE CILE,\n"
        "       TALVO_VEN.TRANSPORTADORA TRANS, TALVO_VEN.ENTIDADE TE, TALVO_VEN.PARAMETROS P\n"
        " WHERE NS.SEQUENCIAL_NOTA_SAIDA IN (SELECT NUMERO FROM TALVO.CLAUSULA_IN WHERE CHAVE = 1)\n"
        "   AND R.SEQUENCIAL_ROMANEIO = NS.SEQUENCIAL_ROMANEIO\n"
        "   AND CP.SEQUENCIAL_CATEGORIA_PEDIDO = NS.SEQUENCIAL_CATEGORIA_PEDIDO\n"
        "   AND PE.SEQUENCIAL_PEDIDO(+) = NS.SEQUENCIAL_PEDIDO\n"
        "   AND CPG.SEQUENCIAL_CONDICAO_PAGAMENTO(+) = PE.SEQUENCIAL_CONDICAO_PAGAMENTO\n"
        "   AND FU.CODIGO_FUNCIONARIO(+) = R.CODIGO_MOTORISTA\n"
        "   AND E.CODIGO_EMPRESA = NS.CODIGO_EMPRESA\n"
        "   AND CEPE.CEP = E.CEP\n"
        "   AND CIE.ID_CIDADE = CEPE.CODIGO_CIDADE\n"
        "   AND C.CODIGO_CLIENTE = NS.CODIGO_CLIENTE\n"
        "   AND EC.ID_ENTIDADE = C.ID_ENTIDADE\n"
        "   AND PAC.ID_PAIS(+) = EC.ID_PAIS\n"
        "   AND CEPC.CEP(+) = C.CEP\n"
        "   AND CIC.ID_CIDADE(+) = CEPC.CODIGO_CIDADE\n"
        "   AND PR.ID_PROPRIEDADE_RURAL(+) = NS.ID_PROPRIEDADE_RURAL\n"
        "   AND CEPPR.CEP(+) = PR.CEP\n"
        "   AND CIPR.ID_CIDADE(+) = CEPPR.CODIGO_CIDADE\n"
        "   AND PAP.ID_PAIS(+) = PR.ID_PAIS\n"
        "   AND LE.SEQUENCIAL_LOCAL_ENTREGA(+) = PE.SEQUENCIAL_LOCAL_ENTREGA\n"
        "   AND CEPLE.CEP(+) = LE.CEP\n"
        "   AND CILE.ID_CIDADE(+) = CEPLE.CODIGO_CIDADE\n"
        "   AND TRANS.SEQUENCIAL_TRANSPORTADORA(+) = NS.SEQUENCIAL_TRANSPORTADORA\n"
        "   AND TE.ID_ENTIDADE(+) = TRANS.ID_ENTIDADE\n"
        "   AND P.CODIGO_EMPRESA = NS.CODIGO_EMPRESA\n"
        // Only notes with tax lines; in production only categories of fiscal validity.
        "   AND EXISTS (SELECT 1 FROM TALVO_FIS.TRIBUTACAO_SAIDA TS WHERE TS.SEQUENCIAL_NOTA_SAIDA = NS.SEQUENCIAL_NOTA_SAIDA)\n"
        "   AND ((P.IDENTIFICACAO_AMBIENTE_NFE = 1 AND NVL(CP.GERA_DOC_SEM_VALIDADE_FISCAL, 1) <> 1)\n"
        "        OR P.IDENTIFICACAO_AMBIENTE_NFE = 2)\n"
        " ORDER BY NS.NOTA_SAIDA");
    return linhas(sql);
}

// The items of kind "F", one row per lot of an item, or one row when it has no lots. The statement
// is run for one note at a time through :SEQUENCIAL_NOTA.
QStringList itensFaturamento()
{
    // Unit-based items count units; the others weigh, a lot row by its own weight.
    // The value and the taxed quantity stay the whole item's.
    const QString quantidade = QStringLiteral(
        "CASE WHEN ISP.TIPO_UNIDADE_MEDIDA = 'U' THEN ISP.QUANTIDADE WHEN L.ID_ITEM_SAIDA_PRODUTO_LOTE IS NOT NULL THEN L.PESO"
        " WHEN ISP.CODIGO_UNIDADE_MEDIDA IS NULL THEN ISP.PESO ELSE ISP.QUANTIDADE END");
    // This is the quantity of the whole item, without the lot case. An item weighing 100 with no
    // unit and lots of 60 and 40 gives two rows: qCom is 60.0000 and 40.0000, qTrib is 100.0000 on
    // both.
    const QString quantidadeItem = QStringLiteral(
        "CASE WHEN ISP.TIPO_UNIDADE_MEDIDA = 'U' THEN ISP.QUANTIDADE WHEN ISP.CODIGO_UNIDADE_MEDIDA IS NULL THEN ISP.PESO"
        " ELSE ISP.QUANTIDADE END");
    // The highest positive price of the product in the reference price table. With no such price
    // the sub-select is NULL, the comparison with the unit value is then not true, and the text
    // below falls to a blank.
    const QString pauta = QStringLiteral(
        "(SELECT MAX(IP.PRECO) FROM TALVO_VEN.ITEM_PRECO IP WHERE IP.SEQUENCIAL_TABELA_PRECO = CT.TABELA_PAUTA"
        " AND IP.SEQUENCIAL_PRODUTO = ISP.SEQUENCIAL_PRODUTO AND IP.PRECO > 0)");
    // The situation codes are cut to two digits once here, and the same expression then feeds both
    // the record tag and the code column, so the two cannot disagree.
    const QString cst = situacao(QStringLiteral("ISP.CODIGO_SITUACAO_TRIBUTARIA"));
    const QString ipi = situacao(QStringLiteral("ISP.SITUACAO_TRIBUTARIA_IPI"));
    const QString pis = situacao(QStringLiteral("ISP.SITUACAO_TRIBUTARIA_PIS"));
    const QString cofins = situacao(QStringLiteral("ISP.SITUACAO_TRIBUTARIA_COFINS"));
    const QString temST = QStringLiteral("ISP.MODALIDADE_BASE_CALCULO_ST IS NOT NULL");
    // Picks the record for PIS, and with the other code for COFINS: 01 and 02 give 02, 03 gives
    // 03, 99 gives 05, and any other code, also a missing one, gives 04.
    const QString tagQ = QStringLiteral("DECODE(%1, '01', '02', '02', '02', '03', '03', '99', '05', '04')");

    QString sql = QStringLiteral("SELECT /*PRG #8110*/ PR.CODIGO_MATERIAL,\n");
    const auto col = colunas(sql);
    // The numbering uses the same order as the ORDER BY at the end, so the rows arrive numbered 1,
    // 2, 3. Lot rows of one item get numbers of their own.
    col(QStringLiteral("ROW_NUMBER() OVER (ORDER BY ISP.ID_ITEM_SAIDA_PRODUTO, L.ID_ITEM_SAIDA_PRODUTO_LOTE)"), "nItem");
    // The pauta expression is inserted twice, once for the comparison and once formatted as money.
    // The warning appears only when the unit value is below the reference price; an equal value
    // gives a blank.
    col(QStringLiteral("CASE WHEN ISP.VALOR_UNITARIO < %1 THEN 'Pauta Fiscal: Prod.: ' || PR.CODIGO_PRODUTO || ' Valor Pauta: ' || %2 || '.' ELSE ' ' END")
            .arg(pauta, din(pauta)),
        "infAdProd");
    col(QStringLiteral("PR.CODIGO_PRODUTO"), "cProd");
    // Fields this kind has no value for are still selected, as a blank, so that the record defines
    // these names.
    for (const char* branco : {"cEAN", "EX_TIPI", "genero", "cEANtrib", "vFrete", "vSeg", "vDesc", "pMVast", "clEnq", "CNPJProd", "cSelo", "qSelo"})
        col(QStringLiteral("' '"), branco);
    // Customers in state EX get the export description. The quantity is added in brackets, for
    // instance NAME (12), and is the item's stored quantity, not the one computed for qCom.
    col(QStringLiteral("DECODE(C.UF, 'EX', PR.DESCRICAO_EXPORTACAO, PR.DESCRICAO_FATURAMENTO) || ' (' || ISP.QUANTIDADE || ')'"), "xProd");
    // 0201.30.00 loses its points and becomes 02013000; a code stored without its leading zero,
    // 2013000, is padded to the same eight digits. A product without a classification gives a
    // blank.
    col(QStringLiteral("NVL(LPAD(REPLACE(CF.CODIGO_NCM, '.', ''), 8, '0'), ' ')"), "NCM");
    // The operation code can carry a decimal for an internal variant, and TRUNC removes it: 5101.1
    // is written as 5101.
    col(QStringLiteral("TO_CHAR(TRUNC(ISP.CODIGO_NATUREZA_OPERACAO))"), "CFOP");
    col(QStringLiteral("NVL(ISP.CODIGO_UNIDADE_MEDIDA, PR.CODIGO_UNIDADE_MEDIDA)"), "uCom");
    col(QStringLiteral("NVL(ISP.CODIGO_UNIDADE_MEDIDA, PR.CODIGO_UNIDADE_MEDIDA)"), "uTrib");
    col(q4(quantidade), "qCom");
    col(q4(quantidadeItem), "qTrib");
    col(q4(QStringLiteral("ISP.VALOR_UNITARIO")), "vUnCom");
    col(q4(QStringLiteral("ISP.VALOR_UNITARIO")), "vUnTrib");
    // The discount is a percentage of the unit value, applied before the multiplication: 100 units
    // at 10 with 5 percent give 100 * 9.5 = 950.00. It uses the item's quantity, not the lot's,
    // and rounding happens once on the product.
    col(din(QStringLiteral("ROUND(%1 * (ISP.VALOR_UNITARIO - ISP.VALOR_UNITARIO * NVL(ISP.DESCONTO, 0) / 100), 2)").arg(quantidadeItem)), "vProd");
    // Translates the situation code into the number of its ICMS record, 00 to 02 and so on up to
    // 90 to 10. The last argument is the default, so a missing code gives 06, the same record as
    // 40, which is also the default of the CST column below.
    col(QStringLiteral("DECODE(%1, '00', '02', '10', '03', '20', '04', '30', '05', '40', '06', '51', '07', '60', '08', '70', '09', '90', '10', '06')").arg(cst),
        "TAG_N");
    col(QStringLiteral("'0'"), "orig");
    col(QStringLiteral("NVL(%1, '40')").arg(cst), "CST");
    col(QStringLiteral("NVL(TO_CHAR(ISP.MODALIDADE_BASE_CALCULO), '3')"), "modBC");
    // When the note as a whole has no ICMS, the item's base is written as 0.00 even if the item
    // stores one, so that items and note total agree.
    col(QStringLiteral("CASE WHEN TALVO_FIS.VALOR_ICMS(NS.SEQUENCIAL_NOTA_SAIDA) = 0 THEN '0.00' ELSE %1 END").arg(din(QStringLiteral("NVL(ISP.BASE_CALCULO, 0)"))),
        "vBC");
    // The value kept specially for the NF-e has priority, then the item's general one, then 0. The
    // ICMS value and the IPI columns below follow the same pattern.
    col(din(QStringLiteral("NVL(ISP.ALIQUOTA_ICMS_NFE, NVL(ISP.ALIQUOTA_ICMS, 0))")), "pICMS");
    col(din(QStringLiteral("NVL(ISP.VALOR_ICMS_NFE, NVL(ISP.VALOR_ICMS, 0))")), "vICMS");
    // A zero reduction is left blank in environment 2 for any code and in environment 1 for code
    // 90 only; elsewhere it is written as 0.00. A reduction other than zero is printed in either
    // case.
    col(QStringLiteral("CASE WHEN NVL(ISP.ALIQUOTA_REDUCAO, 0) = 0 AND ((%1 = '90' AND P.IDENTIFICACAO_AMBIENTE_NFE = 1)"
                       " OR P.IDENTIFICACAO_AMBIENTE_NFE = 2) THEN ' ' ELSE %2 END")
            .arg(cst, din(QStringLiteral("NVL(ISP.ALIQUOTA_REDUCAO, 0)"))),
        "pRedBC");
    col(QStringLiteral("NVL(TO_CHAR(ISP.MODALIDADE_BASE_CALCULO_ST), ' ')"), "modBCST");
    // The substitution columns are shown only if the item has a substitution mode. The reduction
    // must in addition be non-zero, while base, rate and value print 0.00 when they are missing.
    col(QStringLiteral("CASE WHEN %1 AND NVL(ISP.ALIQUOTA_REDUCAO_ST, 0) <> 0 THEN %2 ELSE ' ' END")
            .arg(temST, din(QStringLiteral("ISP.ALIQUOTA_REDUCAO_ST"))),
        "pRedBCST");
    col(QStringLiteral("CASE WHEN %1 THEN %2 ELSE ' ' END").arg(temST, din(QStringLiteral("NVL(ISP.BASE_CALCULO_ST, 0)"))), "vBCST");
    col(QStringLiteral("CASE WHEN %1 THEN %2 ELSE ' ' END").arg(temST, din(QStringLiteral("NVL(ISP.ALIQUOTA_ICMS_ST, 0)"))), "pICMSST");
    col(QStringLiteral("CASE WHEN %1 THEN %2 ELSE ' ' END").arg(temST, din(QStringLiteral("NVL(ISP.VALOR_ICMS_ST, 0)"))), "vICMSST");
    col(QStringLiteral("DECODE(CT.RECUPERA_IPI, 1, 'SIM', 'NAO')"), "CRIA_TAG_O");
    col(QStringLiteral("'999'"), "cEnq");
    // Codes 00, 49, 50 and 99 take the record with values, all others the one without. A missing
    // code makes IN neither true nor false, so ELSE gives 08, which fits the default 52 of
    // CST_IPI.
    col(QStringLiteral("CASE WHEN %1 IN ('00', '49', '50', '99') THEN '07' ELSE '08' END").arg(ipi), "TAG_O07_O08");
    col(QStringLiteral("NVL(%1, '52')").arg(ipi), "CST_IPI");
    col(din(QStringLiteral("NVL(ISP.VALOR_IPI_NFE, NVL(ISP.VALOR_IPI, 0))")), "vIPI");
    col(din(QStringLiteral("NVL(ISP.BASE_CALCULO_IPI, 0)")), "vBCIPI");
    col(din(QStringLiteral("NVL(ISP.ALIQUOTA_IPI_NFE, NVL(ISP.ALIQUOTA_IPI, 0))")), "pIPI");
    col(tagQ.arg(pis), "TAG_Q");
    // The default 07 belongs with the tag above: a missing code falls to 04 there, the same record
    // that 07 itself selects.
    col(QStringLiteral("NVL(%1, '07')").arg(pis), "CST_PIS");
    col(din(QStringLiteral("NVL(ISP.BASE_CALCULO_PIS, 0)")), "vBC_PIS");
    col(din(QStringLiteral("NVL(ISP.ALIQUOTA_PIS, 0)")), "pPIS");
    col(din(QStringLiteral("NVL(ISP.VALOR_PIS_NFE, 0)")), "vPIS");
    // Items whose unit type is 'P' are measured by weight here, others by quantity. The COFINS
    // counterpart further down uses the quantity in every case.
    col(q4(QStringLiteral("DECODE(ISP.TIPO_UNIDADE_MEDIDA, 'P', ISP.PESO, ISP.QUANTIDADE)")), "qBCProd");
    col(q4(QStringLiteral("NVL(ISP.VALOR_PIS_NFE, 0)")), "vAliqProd");
    col(tagQ.arg(cofins), "TAG_S");
    col(QStringLiteral("NVL(%1, '07')").arg(cofins), "CST_CONFINS");
    col(din(QStringLiteral("NVL(ISP.BASE_CALCULO_COFINS, 0)")), "vBC_COFINS");
    col(din(QStringLiteral("NVL(ISP.ALIQUOTA_COFINS, 0)")), "pCOFINS");
    col(din(QStringLiteral("NVL(ISP.VALOR_COFINS_NFE, 0)")), "vCOFINS");
    col(q4(QStringLiteral("ISP.QUANTIDADE")), "qBCProd_COFINS");
    sql += QStringLiteral("       %1 \"vAliqProd_COFINS\"\n").arg(q4(QStringLiteral("NVL(ISP.VALOR_COFINS_NFE, 0)")));
    // CONFIG_TALVO and its alias CT have no join condition: the statement relies on that table
    // holding a single row, since a second one would double the items. The lots are outer-joined,
    // so an item without lots still gives its row; the classification may be missing too.
    sql += QStringLiteral(
        "  FROM TALVO_VEN.ITEM_SAIDA_PRODUTO ISP, TALVO_VEN.ITEM_SAIDA_PRODUTO_LOTE L, TALVO_MAT.NOTA_SAIDA NS,\n"
        "       TALVO_FIN.CLIENTE C, TALVO_VEN.PRODUTO PR, TALVO_FIS.CLASSIFICACAO_FISCAL CF, TALVO.CONFIG_TALVO CT,\n"
        "       TALVO_VEN.PARAMETROS P\n"
        " WHERE ISP.SEQUENCIAL_NOTA_SAIDA = :SEQUENCIAL_NOTA\n"
        "   AND L.ID_ITEM_SAIDA_PRODUTO(+) = ISP.ID_ITEM_SAIDA_PRODUTO\n"
        "   AND NS.SEQUENCIAL_NOTA_SAIDA = ISP.SEQUENCIAL_NOTA_SAIDA\n"
        "   AND C.CODIGO_CLIENTE = NS.CODIGO_CLIENTE\n"
        "   AND PR.SEQUENCIAL_PRODUTO = ISP.SEQUENCIAL_PRODUTO\n"
        "   AND CF.ID_CLASSIFICACAO_FISCAL(+) = PR.ID_CLASSIFICACAO_FISCAL\n"
        "   AND P.CODIGO_EMPRESA = NS.CODIGO_EMPRESA\n"
        " ORDER BY ISP.ID_ITEM_SAIDA_PRODUTO, L.ID_ITEM_SAIDA_PRODUTO_LOTE");
    return linhas(sql);
}

// Kind "A": stand-alone notes. The recipient is the rural property under the rule,
// else the note's producer property, else the customer. The discount rows and the
// tax lines are summed each on their own.
QStringList cabecalhoAvulsa()
{
    // One key expression serves the id and the check digit, so both come from the same function
    // call text.
    const QString chave = QStringLiteral("TALVO_MAT.CHAVE_ACESSO_NFE(NS.SEQUENCIAL_NOTA_SAIDA, 'S')");
    const QString temProdutor = QStringLiteral("PP.ID_PROPRIEDADE_RURAL IS NOT NULL");
    // Chooses one of three sources per column: the agricultural property when the rule holds, the
    // producer property when the note has one, else the customer. The test order is fixed here, so
    // address, registration, city and CEP come from the same source. The three expressions must
    // share a data type.
    auto destino = [&](const QString& propriedade, const QString& produtor, const QString& cliente) {
        return QStringLiteral("CASE WHEN %1 THEN %2 WHEN %3 THEN %4 ELSE %5 END")
            .arg(kRegraPropriedade, propriedade, temProdutor, produtor, cliente);
    };
    // There is no case for foreign customers in this kind: a person type other than 'J' is written
    // with 11 characters. The country columns below are accordingly fixed to Brazil.
    const QString cnpjDest = QStringLiteral(
        "DECODE(C.TIPO_PESSOA, 'J', TALVO.SO_ALFANUMERICO(C.CGC, 14), TALVO.SO_ALFANUMERICO(C.CGC, 11))");
    // Unlike in the other headers, the weights of a stand-alone note are printed without asking
    // the parameter that hides them; only the number of decimals is taken from the company.
    const QString peso = QStringLiteral("TO_CHAR(ROUND(NVL(%1, 0), NVL(P.CASA_DECIMAL_PESO_NFE, 3)), 'FM999999999990.000')");
    // The mask has no FM, so Oracle pads the number on the left and TRIM removes the padding. The
    // observations are tested with TRIM, so a text of blanks only adds nothing, but they are
    // written as stored.
    const QString infCpl = QStringLiteral(
        "CASE WHEN NVL(NS.FRETE, 0) > 0 AND P.EXIBE_VALOR_FRETE_NFE = 1 THEN 'Vlr frete: ' || "
        "TRIM(TO_CHAR(NS.FRETE, '999G999G999G999D99', 'NLS_NUMERIC_CHARACTERS='',.''')) || '. ' END"
        " || DECODE(TRIM(NS.OBSERVACOES_CORPO), NULL, NULL, NS.OBSERVACOES_CORPO || '. ')"
        " || DECODE(TRIM(NS.OBSERVACOES_ADICIONAIS), NULL, NULL, NS.OBSERVACOES_ADICIONAIS || '. ')");

    QString sql = QStringLiteral("SELECT /*PRG #8110*/ NS.ID_NOTA_FISCAL, NS.CODIGO_EMPRESA, NS.SEQUENCIAL_NOTA_SAIDA SEQUENCIAL_NOTA,\n");
    const auto col = colunas(sql);
    col(destino(QStringLiteral("PR.ID_ENTIDADE"), QStringLiteral("PP.ID_ENTIDADE"), QStringLiteral("C.ID_ENTIDADE")), "ID_ENTIDADE");
    colunasIdentificacao(col, kNotaSaida, chave, QStringLiteral("NVL(CPG.TIPO_CONDICAO, 0)"), QStringLiteral("'55'"));
    col(QStringLiteral("'1'"), "tpNF");
    // The category marks complementary notes: NOTA_COMPLEMENTO 1 gives purpose 2, anything else,
    // NULL included, gives 1. The note being complemented is delivered by referenciasAvulsa.
    colunasIdentificacaoEmitente(col, chave, QStringLiteral("DECODE(CP.NOTA_COMPLEMENTO, 1, '2', '1')"));
    col(QStringLiteral("TRIM(C.RAZAO_SOCIAL)"), "xNomedest");
    // The registration is completed by the source's own rule: 'J' for the agricultural property,
    // 'P' for the producer property with the state of its city, and the customer's person type
    // otherwise.
    col(destino(QStringLiteral("TALVO.COMPLETAR_IE(PR.INSCRICAO_ESTADUAL, PR.UF, 'J')"),
                QStringLiteral("TALVO.COMPLETAR_IE(PP.INSCRICAO_PRODUTOR, CIPP.UF, 'P')"),
                QStringLiteral("TALVO.COMPLETAR_IE(C.INSCRICAO_ESTADUAL, C.UF, C.TIPO_PESSOA)")),
        "IEdest");
    col(QStringLiteral("NVL(SUBSTR(C.SUFRAMA, 1, 9), ' ')"), "ISUF");
    col(QStringLiteral("DECODE(C.TIPO_PESSOA, 'J', '02', '03')"), "TAG_E02_03");
    col(cnpjDest, "CNPJdest");
    col(destino(QStringLiteral("PR.ENDERECO"), QStringLiteral("PP.ENDERECO"), QStringLiteral("C.ENDERECO")), "xLgrdest");
    col(destino(QStringLiteral("'SN'"), QStringLiteral("NVL(PP.NUMERO, 'SN')"), QStringLiteral("NVL(C.NUMERO, 'SN')")), "nrodest");
    col(QStringLiteral("' '"), "xCpldest");
    col(destino(QStringLiteral("'Sem bairro'"), QStringLiteral("NVL(PP.BAIRRO, ' ')"), QStringLiteral("C.BAIRRO")), "xBairrodest");
    // TO_CHAR is wrapped around the whole choice because the three city codes share one type,
    // unlike in kind "F", where a string constant stands in one branch.
    col(QStringLiteral("TO_CHAR(%1)").arg(destino(QStringLiteral("CIPR.CODIGO_MUNICIPIO_IBGE"), QStringLiteral("CIPP.CODIGO_MUNICIPIO_IBGE"),
                                                   QStringLiteral("CIC.CODIGO_MUNICIPIO_IBGE"))),
        "cMundest");
    col(QStringLiteral("INITCAP(TRIM(%1))").arg(destino(QStringLiteral("CIPR.DESCRICAO"), QStringLiteral("CIPP.DESCRICAO"), QStringLiteral("CIC.DESCRICAO"))),
        "xMundest");
    col(destino(QStringLiteral("PR.UF"), QStringLiteral("CIPP.UF"), QStringLiteral("C.UF")), "UFdest");
    col(QStringLiteral("REPLACE(%1, '-', '')").arg(destino(QStringLiteral("PR.CEP"), QStringLiteral("PP.CEP"), QStringLiteral("C.CEP"))), "CEPdest");
    col(QStringLiteral("'1058'"), "cPaisdest");
    col(QStringLiteral("'BRASIL'"), "xPaisdest");
    // The producer property's case uses the customer's phone, so the second and third expressions
    // are the same on purpose of filling all three places.
    col(fone(destino(QStringLiteral("PR.FONE"), QStringLiteral("C.FONE"), QStringLiteral("C.FONE"))), "fonedest");
    // The discounts are summed in a sub-select instead of a join, so several discount rows do not
    // repeat the note, and a note without them shows 0.00.
    colunasTotaisSaida(col,
                       QStringLiteral("(SELECT NVL(SUM(D.VALOR), 0) FROM TALVO_MAT.NOTA_SAIDA_DESCONTO D"
                                      " WHERE D.SEQUENCIAL_NOTA_SAIDA = NS.SEQUENCIAL_NOTA_SAIDA)"),
                       QStringLiteral("NS"));
    colunasTransportadora(col, transporteSaida, QStringLiteral("'X05|'"));
    // A stand-alone note has no loading record, so plate, state, volumes and weights are read from
    // the note itself.
    col(QStringLiteral("NVL(REPLACE(REPLACE(NS.PLACA_VEICULO, '-', ''), ' ', ''), ' ')"), "placa");
    col(QStringLiteral("NVL(NS.UF_PLACA, ' ')"), "UF_placa");
    col(QStringLiteral("' '"), "RNTC");
    col(QStringLiteral("TO_CHAR(TRUNC(NVL(NS.QUANTIDADE_VOLUMES, 0)))"), "qVol");
    col(QStringLiteral("NVL(NS.ESPECIE_VOLUMES, ' ')"), "esp");
    col(QStringLiteral("NVL(NS.MARCA, ' ')"), "marca");
    col(QStringLiteral("' '"), "nVol");
    col(peso.arg(QStringLiteral("NS.PESO_LIQUIDO")), "pesoL");
    col(peso.arg(QStringLiteral("NS.PESO_BRUTO")), "pesoB");
    col(QStringLiteral("' '"), "nLacre");
    col(QStringLiteral("NVL(TRIM(SUBSTR(%1, 1, 255)), ' ')").arg(semQuebra(QStringLiteral("NS.OBSERVACOES"))), "infAdFisco");
    // Tabs are removed as well as line breaks, after the whole text has been put together, so they
    // are caught in whichever piece they occur.
    sql += QStringLiteral("       NVL(REPLACE(%1, CHR(9), ''), ' ') \"infCpl\"\n").arg(semQuebra(infCpl));
    // PR and PP are joined on the same property number but come from different schemas; either,
    // both or neither may match, and destino's order settles it. Only category, company and
    // parameters are required. The customer is optional here, and there is no condition on tax
    // lines or on the environment.
    sql += QStringLiteral(
        "  FROM TALVO_MAT.NOTA_SAIDA NS, TALVO_VEN.CATEGORIA_PEDIDO CP, TALVO_VEN.CONDICAO_PAGAMENTO CPG,\n"
        "       TALVO_FIS.EMPRESA E, TALVO_FIN.CEP CEPE, TALVO_FIN.CIDADE CIE, TALVO_FIN.CLIENTE C, TALVO_FIN.CEP CEPC,\n"
        "       TALVO_FIN.CIDADE CIC, TALVO_AGR.PROPRIEDADE_RURAL PR, TALVO_FIN.CEP CEPPR, TALVO_FIN.CIDADE CIPR,\n"
        "       TALVO_PEC.PROPRIEDADE_RURAL PP, TALVO_FIN.CEP CEPPP, TALVO_FIN.CIDADE CIPP,\n"
        "       TALVO_VEN.TRANSPORTADORA TRANS, TALVO_VEN.ENTIDADE TE, TALVO_VEN.PARAMETROS P\n"
        " WHERE NS.SEQUENCIAL_NOTA_SAIDA IN (SELECT NUMERO FROM TALVO.CLAUSULA_IN WHERE CHAVE = 1)\n"
        "   AND CP.SEQUENCIAL_CATEGORIA_PEDIDO = NS.SEQUENCIAL_CATEGORIA_PEDIDO\n"
        "   AND CPG.SEQUENCIAL_CONDICAO_PAGAMENTO(+) = NS.SEQUENCIAL_CONDICAO_PAGAMENTO\n"
        "   AND E.CODIGO_EMPRESA = NS.CODIGO_EMPRESA\n"
        "   AND CEPE.CEP(+) = E.CEP\n"
        "   AND CIE.ID_CIDADE(+) = CEPE.CODIGO_CIDADE\n"
        "   AND C.CODIGO_CLIENTE(+) = NS.CODIGO_CLIENTE\n"
        "   AND CEPC.CEP(+) = C.CEP\n"
        "   AND CIC.ID_CIDADE(+) = CEPC.CODIGO_CIDADE\n"
        "   AND PR.ID_PROPRIEDADE_RURAL(+) = NS.ID_PROPRIEDADE_RURAL\n"
        "   AND CEPPR.CEP(+) = PR.CEP\n"
        "   AND CIPR.ID_CIDADE(+) = CEPPR.CODIGO_CIDADE\n"
        "   AND PP.ID_PROPRIEDADE_RURAL(+) = NS.ID_PROPRIEDADE_RURAL\n"
        "   AND CEPPP.CEP(+) = PP.CEP\n"
        "   AND CIPP.ID_CIDADE(+) = CEPPP.CODIGO_CIDADE\n"
        "   AND TRANS.SEQUENCIAL_TRANSPORTADORA(+) = NS.SEQUENCIAL_TRANSPORTADORA\n"
        "   AND TE.ID_ENTIDADE(+) = TRANS.ID_ENTIDADE\n"
        "   AND P.CODIGO_EMPRESA = NS.CODIGO_EMPRESA\n"
        " ORDER BY NS.NOTA_SAIDA");
    return linhas(sql);
}

// The items of a stand-alone note come from ITEM_NOTA_SERVICO, where the product is optional, so
// codes, units and classification all need a second source.
QStringList itensAvulsa()
{
    // The unit is looked for in the product's weight unit, then the item's two unit columns, and
    // ends as UN. Because the quantity depends on it, the expression is kept in one place.
    const QString unidade = QStringLiteral("NVL(PR.CODIGO_UNIDADE_PESO, NVL(NVL(INS.CODIGO_UNIDADE_MEDIDA, INS.UNIDADE), 'UN'))");
    // Items sold in KG are counted by weight, all others by quantity: an item of 3 pieces weighing
    // 45 gives 45.0000 with unit KG and 3.0000 with unit UN.
    const QString quantidade = QStringLiteral("DECODE(%1, 'KG', INS.PESO, INS.QUANTIDADE)").arg(unidade);
    const QString cst = situacao(QStringLiteral("INS.CODIGO_SITUACAO_TRIBUTARIA"));
    const QString ipi = situacao(QStringLiteral("INS.SITUACAO_TRIBUTARIA_IPI"));
    const QString pis = situacao(QStringLiteral("INS.SITUACAO_TRIBUTARIA_PIS"));
    const QString cofins = situacao(QStringLiteral("INS.SITUACAO_TRIBUTARIA_COFINS"));
    const QString temST = QStringLiteral("INS.MODALIDADE_ICMS_ST IS NOT NULL");
    const QString tagQ = QStringLiteral("DECODE(%1, '01', '02', '02', '02', '03', '03', '99', '05', '04')");

    QString sql = QStringLiteral("SELECT /*PRG #8110*/ INS.CODIGO_MATERIAL,\n");
    const auto col = colunas(sql);
    col(QStringLiteral("ROW_NUMBER() OVER (ORDER BY INS.SEQUENCIAL_ITEM_NOTA_SERVICO)"), "nItem");
    col(QStringLiteral("' '"), "infAdProd");
    // A line without a product gets a code made from its operation: 5101 gives CFOP5101.
    col(QStringLiteral("NVL(PR.CODIGO_PRODUTO, 'CFOP' || TRUNC(INS.CODIGO_NATUREZA_OPERACAO))"), "cProd");
    for (const char* branco : {"cEAN", "EX_TIPI", "genero", "cEANtrib", "vFrete", "vSeg", "pMVast", "clEnq", "CNPJProd", "cSelo", "qSelo"})
        col(QStringLiteral("' '"), branco);
    // The breaks are removed from description and quantity together, and the result is cut to 120
    // characters, so a long description can push the bracketed quantity out.
    col(QStringLiteral("SUBSTR(%1, 1, 120)").arg(semQuebra(QStringLiteral("INS.DESCRICAO || ' (' || INS.QUANTIDADE || ')'"))), "xProd");
    // The product's classification comes first, then the code typed on the item itself, which also
    // covers lines without a product.
    col(QStringLiteral("NVL(LPAD(REPLACE(NVL(CF.CODIGO_NCM, INS.CODIGO_NCM), '.', ''), 8, '0'), ' ')"), "NCM");
    col(QStringLiteral("TO_CHAR(TRUNC(INS.CODIGO_NATUREZA_OPERACAO))"), "CFOP");
    col(unidade, "uCom");
    col(unidade, "uTrib");
    col(q4(quantidade), "qCom");
    col(q4(quantidade), "qTrib");
    col(q4(QStringLiteral("INS.VALOR_UNITARIO")), "vUnCom");
    col(q4(QStringLiteral("INS.VALOR_UNITARIO")), "vUnTrib");
    col(din(QStringLiteral("ROUND(%1 * INS.VALOR_UNITARIO, 2)").arg(quantidade)), "vProd");
    // The discount has its own column here and is not taken off vProd, which is quantity times
    // unit value. A zero or missing discount is a blank.
    col(QStringLiteral("CASE WHEN NVL(INS.DESCONTO_VALOR, 0) = 0 THEN ' ' ELSE %1 END").arg(din(QStringLiteral("INS.DESCONTO_VALOR"))), "vDesc");
    col(QStringLiteral("DECODE(%1, '00', '02', '10', '03', '20', '04', '30', '05', '40', '06', '51', '07', '60', '08', '70', '09', '90', '10', '06')").arg(cst),
        "TAG_N");
    col(QStringLiteral("'0'"), "orig");
    col(QStringLiteral("NVL(%1, '40')").arg(cst), "CST");
    col(QStringLiteral("NVL(TO_CHAR(INS.MODALIDADE_ICMS), '3')"), "modBC");
    // Here the note's ICMS base decides whether the item's base is shown; kind "F" asks for the
    // note's ICMS value instead.
    col(QStringLiteral("CASE WHEN TALVO_FIS.BASE_ICMS(NS.SEQUENCIAL_NOTA_SAIDA) = 0 THEN '0.00' ELSE %1 END").arg(din(QStringLiteral("NVL(INS.BASE_CALCULO_ICMS, 0)"))),
        "vBC");
    col(din(QStringLiteral("NVL(INS.ALIQUOTA_ICMS_NFE, 0)")), "pICMS");
    col(din(QStringLiteral("NVL(INS.VALOR_ICMS_NFE, NVL(INS.ICMS, 0))")), "vICMS");
    col(QStringLiteral("CASE WHEN NVL(INS.REDUCAO_BASE_ICMS, 0) = 0 AND ((%1 = '90' AND P.IDENTIFICACAO_AMBIENTE_NFE = 1)"
                       " OR P.IDENTIFICACAO_AMBIENTE_NFE = 2) THEN ' ' ELSE %2 END")
            .arg(cst, din(QStringLiteral("NVL(INS.REDUCAO_BASE_ICMS, 0)"))),
        "pRedBC");
    col(QStringLiteral("NVL(TO_CHAR(INS.MODALIDADE_ICMS_ST), ' ')"), "modBCST");
    // With a substitution mode the reduction is printed even when it is zero, as 0.00; without a
    // mode the four columns are blanks.
    col(QStringLiteral("CASE WHEN %1 THEN %2 ELSE ' ' END").arg(temST, din(QStringLiteral("NVL(INS.REDUCAO_BASE_ICMS_ST, 0)"))), "pRedBCST");
    col(QStringLiteral("CASE WHEN %1 THEN %2 ELSE ' ' END").arg(temST, din(QStringLiteral("NVL(INS.BASE_CALCULO_ICMS_ST, 0)"))), "vBCST");
    col(QStringLiteral("CASE WHEN %1 THEN %2 ELSE ' ' END").arg(temST, din(QStringLiteral("NVL(INS.ALIQUOTA_ICMS_ST, 0)"))), "pICMSST");
    col(QStringLiteral("CASE WHEN %1 THEN %2 ELSE ' ' END").arg(temST, din(QStringLiteral("NVL(INS.VALOR_ICMS_ST, 0)"))), "vICMSST");
    col(QStringLiteral("DECODE(CT.RECUPERA_IPI, 1, 'SIM', 'NAO')"), "CRIA_TAG_O");
    col(QStringLiteral("'999'"), "cEnq");
    col(QStringLiteral("CASE WHEN %1 IN ('00', '49', '50', '99') THEN '07' ELSE '08' END").arg(ipi), "TAG_O07_O08");
    col(QStringLiteral("NVL(%1, '52')").arg(ipi), "CST_IPI");
    col(din(QStringLiteral("NVL(INS.VALOR_IPI_NFE, 0)")), "vIPI");
    col(din(QStringLiteral("NVL(INS.BASE_CALCULO_IPI, 0)")), "vBCIPI");
    col(din(QStringLiteral("NVL(INS.ALIQUOTA_IPI_NFE, 0)")), "pIPI");
    col(tagQ.arg(pis), "TAG_Q");
    col(QStringLiteral("NVL(%1, '07')").arg(pis), "CST_PIS");
    col(din(QStringLiteral("NVL(INS.BASE_CALCULO_PIS, 0)")), "vBC_PIS");
    col(din(QStringLiteral("NVL(INS.ALIQUOTA_PERCENTUAL_PIS, 0)")), "pPIS");
    col(din(QStringLiteral("NVL(INS.VALOR_PIS_NFE, 0)")), "vPIS");
    // The taxed quantity repeats the KG rule of qCom, so an item in KG is measured by weight in
    // the PIS and COFINS fields too.
    col(q4(quantidade), "qBCProd");
    col(q4(QStringLiteral("NVL(INS.VALOR_PIS_NFE, 0)")), "vAliqProd");
    col(tagQ.arg(cofins), "TAG_S");
    col(QStringLiteral("NVL(%1, '07')").arg(cofins), "CST_CONFINS");
    col(din(QStringLiteral("NVL(INS.BASE_CALCULO_COFINS, 0)")), "vBC_COFINS");
    col(din(QStringLiteral("NVL(INS.ALIQUOTA_PERCENTUAL_COFINS, 0)")), "pCOFINS");
    col(din(QStringLiteral("NVL(INS.VALOR_COFINS_NFE, 0)")), "vCOFINS");
    col(q4(quantidade), "qBCProd_COFINS");
    sql += QStringLiteral("       %1 \"vAliqProd_COFINS\"\n").arg(q4(QStringLiteral("NVL(INS.VALOR_COFINS_NFE, 0)")));
    // Product and classification are outer-joined, which keeps free-text lines on the note. As in
    // the other item statements, the configuration row is joined without a condition and must be
    // unique.
    sql += QStringLiteral(
        "  FROM TALVO_MAT.ITEM_NOTA_SERVICO INS, TALVO_MAT.NOTA_SAIDA NS, TALVO_VEN.PRODUTO PR,\n"
        "       TALVO_FIS.CLASSIFICACAO_FISCAL CF, TALVO.CONFIG_TALVO CT, TALVO_VEN.PARAMETROS P\n"
        " WHERE INS.SEQUENCIAL_NOTA_SAIDA = :SEQUENCIAL_NOTA\n"
        "   AND NS.SEQUENCIAL_NOTA_SAIDA = INS.SEQUENCIAL_NOTA_SAIDA\n"
        "   AND PR.SEQUENCIAL_PRODUTO(+) = INS.SEQUENCIAL_PRODUTO\n"
        "   AND CF.ID_CLASSIFICACAO_FISCAL(+) = PR.ID_CLASSIFICACAO_FISCAL\n"
        "   AND P.CODIGO_EMPRESA = NS.CODIGO_EMPRESA\n"
        " ORDER BY INS.SEQUENCIAL_ITEM_NOTA_SERVICO");
    return linhas(sql);
}

// The note this one complements ('C') and the incoming note of the cattle
// settlement this note returns ('D').
QStringList referenciasAvulsa()
{
    // TIPO tells the two halves apart, and UNION ALL keeps both if a note has both. The first half
    // follows ID_NOTA_FISCAL_REFERENCIA; the second looks for a settlement that names this note as
    // its return and takes the settlement's return entry, or its ordinary entry when there is
    // none. :SEQUENCIAL_NOTA stands in both halves but is bound by name. Column names come from
    // the first half, so the second must keep the same order.
    return linhas(QStringLiteral(
        "SELECT /*PRG #8110*/ 'C' TIPO, TALVO_MAT.CHAVE_ACESSO_NFE(NR.SEQUENCIAL_NOTA_SAIDA, 'S') \"refNFe\",\n"
        "       TALVO.CODIGO_UF_IBGE(E.UF) \"cUF\", TO_CHAR(NR.DATA_EMISSAO, 'YYMM') \"AAMM\",\n"
        "       TALVO.SO_ALFANUMERICO(NVL(E.CNPJ, E.CGC), 14) \"CNPJ\", '01' \"mod\",\n"
        "       TO_NUMBER(NVL(TALVO.SO_NUMERO(NR.SERIE), '1')) \"serie\", NR.NOTA_SAIDA \"nNF\",\n"
        "       ' Nota fiscal Nro. ' || NR.NOTA_SAIDA || ' emitida em: ' || TO_CHAR(NR.DATA_EMISSAO, 'DD/MM/YYYY') \"observacao\"\n"
        "  FROM TALVO_MAT.NOTA_SAIDA NS, TALVO_MAT.NOTA_SAIDA NR, TALVO_FIS.EMPRESA E\n"
        " WHERE NS.SEQUENCIAL_NOTA_SAIDA = :SEQUENCIAL_NOTA\n"
        "   AND NR.ID_NOTA_FISCAL = NS.ID_NOTA_FISCAL_REFERENCIA\n"
        "   AND E.CODIGO_EMPRESA = NR.CODIGO_EMPRESA\n"
        "UNION ALL\n"
        "SELECT 'D' TIPO, TALVO_MAT.CHAVE_ACESSO_NFE(NE.SEQUENCIAL_NOTA_ENTRADA, 'E') \"refNFe\",\n"
        "       TALVO.CODIGO_UF_IBGE(E.UF) \"cUF\", TO_CHAR(NE.DATA_EMISSAO, 'YYMM') \"AAMM\",\n"
        "       TALVO.SO_ALFANUMERICO(NVL(E.CNPJ, E.CGC), 14) \"CNPJ\", '01' \"mod\",\n"
        "       TO_NUMBER(NVL(TALVO.SO_NUMERO(NE.SERIE), '1')) \"serie\", NE.NOTA_ENTRADA \"nNF\",\n"
        "       ' Nota fiscal Nro. ' || NE.NOTA_ENTRADA || ' emitida em: ' || TO_CHAR(NE.DATA_EMISSAO, 'DD/MM/YYYY') \"observacao\"\n"
        "  FROM TALVO_PEC.ACERTO A, TALVO_MAT.NOTA_ENTRADA NE, TALVO_FIS.EMPRESA E\n"
        " WHERE A.SEQUENCIAL_NOTA_SAIDA_DEVOLUCAO = :SEQUENCIAL_NOTA\n"
        "   AND NE.SEQUENCIAL_NOTA_ENTRADA = NVL(A.SEQUENCIAL_NOTA_ENTRADA_DEVOLUCAO, A.SEQUENCIAL_NOTA_ENTRADA)\n"
        "   AND E.CODIGO_EMPRESA = NE.CODIGO_EMPRESA"));
}

// Kind "DS": customer returns, the incoming note the company issues for them. Only
// returns with a carrier and notes with incoming tax lines are selected.
QStringList cabecalhoDevolucaoSaida()
{
    // The company issues an incoming note for the return, so sequence and key come from NE, and
    // 'E' tells the key function so.
    const QString chave = QStringLiteral("TALVO_MAT.CHAVE_ACESSO_NFE(NE.SEQUENCIAL_NOTA_ENTRADA, 'E')");
    // The return's freight decides; a return has no case without a carrier.
    auto transporte = [](const QString&, const QString& cliente, const QString& empresa, const QString& transportadora) {
        // The first parameter, the text for a note without a carrier, is ignored because the join
        // on TRANS is an inner one. With a carrier lacking digits, return freight 'F' gives the
        // customer and any other freight the company.
        return QStringLiteral("CASE WHEN %1 AND DC.TIPO_FRETE = 'F' THEN %2 WHEN %1 THEN %3 ELSE %4 END")
            .arg(kSemDigitos, cliente, empresa, transportadora);
    };
    // Incoming notes have their own switch for showing weights, EXIBE_PESO_NFE_ENTRADA; outgoing
    // ones use EXIBE_PESO_NFE_SAIDA.
    const QString peso = QStringLiteral("DECODE(P.EXIBE_PESO_NFE_ENTRADA, 0, ' ', TO_CHAR(ROUND(NVL(%1, 0), NVL(P.CASA_DECIMAL_PESO_NFE, 3)), 'FM999999999990.000'))");

    QString sql = QStringLiteral("SELECT /*PRG #8110*/ NE.ID_NOTA_FISCAL, NE.CODIGO_EMPRESA, NE.SEQUENCIAL_NOTA_ENTRADA SEQUENCIAL_NOTA,\n");
    const auto col = colunas(sql);
    col(quandoPropriedade(QStringLiteral("PR.ID_ENTIDADE"), QStringLiteral("C.ID_ENTIDADE")), "ID_ENTIDADE");
    // The payment indicator is a constant 0, as a return has no payment condition in this
    // statement.
    colunasIdentificacao(col, kNotaEntrada, chave, QStringLiteral("'0'"), QStringLiteral("'55'"));
    col(QStringLiteral("'0'"), "tpNF");
    colunasIdentificacaoEmitente(col, chave, QStringLiteral("'1'"));
    colunasDestinatarioCliente(col);
    // The totals come from the incoming note, but the freight type from the return record DC, the
    // same source that the carrier's choice uses.
    colunasTotaisEntrada(col, QStringLiteral("NE"), kCreditadoEntrada, QStringLiteral("DC"));
    colunasTransportadora(col, transporte, QStringLiteral("'X05|'"));
    col(QStringLiteral("' '"), "placa");
    col(QStringLiteral("' '"), "UF_placa");
    col(QStringLiteral("' '"), "RNTC");
    // The volumes are the sum of the quantities over all the notes of the return, computed in a
    // sub-select so the header keeps one row; a return without items gives 0.
    col(QStringLiteral("TO_CHAR(NVL((SELECT SUM(I.QUANTIDADE) FROM TALVO_VEN.DEVOLUCAO_CLIENTE_NOTA N, TALVO_VEN.DEVOLUCAO_CLIENTE_ITEM I"
                       " WHERE N.ID_DEVOLUCAO_CLIENTE = DC.ID_DEVOLUCAO_CLIENTE AND I.ID_DEVOLUCAO_CLIENTE_NOTA = N.ID_DEVOLUCAO_CLIENTE_NOTA), 0))"),
        "qVol");
    col(QStringLiteral("' '"), "esp");
    col(QStringLiteral("' '"), "marca");
    col(QStringLiteral("' '"), "nVol");
    col(peso.arg(QStringLiteral("NE.PESO_LIQUIDO")), "pesoL");
    col(peso.arg(QStringLiteral("NE.PESO_BRUTO")), "pesoB");
    col(QStringLiteral("NVL(TRIM(SUBSTR(%1, 1, 255)), ' ')").arg(semQuebra(QStringLiteral("NE.OBSERVACAO"))), "infAdFisco");
    sql += QStringLiteral("       NVL(TRIM(%1), ' ') \"infCpl\"\n").arg(semQuebra(QStringLiteral("NE.OBSERVACOES_ADICIONAIS")));
    // The return record, its customer and its carrier are inner joins: a note lacking one of them
    // does not appear. The tax lines are tested with EXISTS, which does not repeat the note per
    // tax line; their alias is TE2 because TE already names the carrier's entity.
    sql += QStringLiteral(
        "  FROM TALVO_MAT.NOTA_ENTRADA NE, TALVO_VEN.DEVOLUCAO_CLIENTE DC, TALVO_VEN.TRANSPORTADORA TRANS,\n"
        "       TALVO_VEN.ENTIDADE TE, TALVO_FIS.EMPRESA E, TALVO_FIN.CEP CEPE, TALVO_FIN.CIDADE CIE, TALVO_FIN.CLIENTE C,\n"
        "       TALVO_VEN.ENTIDADE EC, TALVO_FIS.PAIS PAC, TALVO_FIN.CEP CEPC, TALVO_FIN.CIDADE CIC,\n"
        "       TALVO_AGR.PROPRIEDADE_RURAL PR, TALVO_FIN.CEP CEPPR, TALVO_FIN.CIDADE CIPR, TALVO_FIS.PAIS PAP,\n"
        "       TALVO_VEN.PARAMETROS P\n"
        " WHERE NE.SEQUENCIAL_NOTA_ENTRADA IN (SELECT NUMERO FROM TALVO.CLAUSULA_IN WHERE CHAVE = 1)\n"
        "   AND DC.SEQUENCIAL_NOTA_ENTRADA = NE.SEQUENCIAL_NOTA_ENTRADA\n"
        "   AND TRANS.SEQUENCIAL_TRANSPORTADORA = DC.SEQUENCIAL_TRANSPORTADORA\n"
        "   AND TE.ID_ENTIDADE(+) = TRANS.ID_ENTIDADE\n"
        "   AND E.CODIGO_EMPRESA = NE.CODIGO_EMPRESA\n"
        "   AND CEPE.CEP(+) = E.CEP\n"
        "   AND CIE.ID_CIDADE(+) = CEPE.CODIGO_CIDADE\n"
        "   AND C.CODIGO_CLIENTE = DC.CODIGO_CLIENTE\n"
        "   AND EC.ID_ENTIDADE(+) = C.ID_ENTIDADE\n"
        "   AND PAC.ID_PAIS(+) = EC.ID_PAIS\n"
        "   AND CEPC.CEP(+) = C.CEP\n"
        "   AND CIC.ID_CIDADE(+) = CEPC.CODIGO_CIDADE\n"
        "   AND PR.ID_PROPRIEDADE_RURAL(+) = NE.ID_PROPRIEDADE_RURAL\n"
        "   AND CEPPR.CEP(+) = PR.CEP\n"
        "   AND CIPR.ID_CIDADE(+) = CEPPR.CODIGO_CIDADE\n"
        "   AND PAP.ID_PAIS(+) = PR.ID_PAIS\n"
        "   AND P.CODIGO_EMPRESA = NE.CODIGO_EMPRESA\n"
        "   AND EXISTS (SELECT 1 FROM TALVO_MAT.TRIBUTACAO_ENTRADA TE2 WHERE TE2.SEQUENCIAL_NOTA_ENTRADA = NE.SEQUENCIAL_NOTA_ENTRADA)\n"
        " ORDER BY NE.NOTA_ENTRADA");
    return linhas(sql);
}

// The items of a customer return are reached from the incoming note through the return record and
// its notes, so items from several returned sales notes are numbered in one sequence.
QStringList itensDevolucaoSaida()
{
    const QString cst = situacao(QStringLiteral("I.CODIGO_SITUACAO_TRIBUTARIA"));
    const QString pis = situacao(QStringLiteral("I.SITUACAO_TRIBUTARIA_PIS"));
    const QString cofins = situacao(QStringLiteral("I.SITUACAO_TRIBUTARIA_COFINS"));
    const QString tagQ = QStringLiteral("DECODE(%1, '01', '02', '02', '02', '03', '03', '99', '05', '04')");
    QString sql = QStringLiteral("SELECT /*PRG #8110*/ PR.CODIGO_MATERIAL,\n");
    const auto col = colunas(sql);
    col(QStringLiteral("ROW_NUMBER() OVER (ORDER BY I.ID_DEVOLUCAO_CLIENTE_ITEM)"), "nItem");
    col(QStringLiteral("' '"), "infAdProd");
    col(QStringLiteral("PR.CODIGO_PRODUTO"), "cProd");
    // Substitution fields and the NCM are among the blanks in this kind, in addition to the ones
    // the sales items leave empty.
    for (const char* branco : {"cEAN", "NCM", "EX_TIPI", "genero", "cEANtrib", "vFrete", "vSeg", "vDesc", "pMVast", "modBCST", "pRedBCST",
                               "vBCST", "pICMSST", "vICMSST", "clEnq", "CNPJProd", "cSelo", "qSelo"})
        col(QStringLiteral("' '"), branco);
    col(QStringLiteral("PR.DESCRICAO_FATURAMENTO"), "xProd");
    col(QStringLiteral("TO_CHAR(TRUNC(I.CODIGO_NATUREZA_OPERACAO))"), "CFOP");
    col(QStringLiteral("PR.CODIGO_UNIDADE_MEDIDA"), "uCom");
    col(QStringLiteral("PR.CODIGO_UNIDADE_MEDIDA"), "uTrib");
    // Returned goods are measured by weight in qCom and qTrib, and the value below follows: 10.5
    // at 4 gives 42.00. The stored quantity is used in the header's volume count and in the COFINS
    // quantity.
    col(q4(QStringLiteral("I.PESO")), "qCom");
    col(q4(QStringLiteral("I.PESO")), "qTrib");
    col(q4(QStringLiteral("I.VALOR_UNITARIO")), "vUnCom");
    col(q4(QStringLiteral("I.VALOR_UNITARIO")), "vUnTrib");
    col(din(QStringLiteral("ROUND(I.PESO * I.VALOR_UNITARIO, 2)")), "vProd");
    col(QStringLiteral("DECODE(%1, '00', '02', '10', '03', '20', '04', '30', '05', '40', '06', '51', '07', '60', '08', '70', '09', '90', '10', '06')").arg(cst),
        "TAG_N");
    col(QStringLiteral("'0'"), "orig");
    col(QStringLiteral("NVL(%1, '40')").arg(cst), "CST");
    col(QStringLiteral("'3'"), "modBC");
    // The item's base is dropped when the incoming note has no ICMS base, as asked of the database
    // function for incoming notes.
    col(QStringLiteral("CASE WHEN TALVO_MAT.F_BASE_ICMS(NE.SEQUENCIAL_NOTA_ENTRADA) = 0 THEN '0.00' ELSE %1 END").arg(din(QStringLiteral("NVL(I.BASE_CALCULO, 0)"))),
        "vBC");
    col(din(QStringLiteral("NVL(I.ALIQUOTA_ICMS, 0)")), "pICMS");
    col(din(QStringLiteral("NVL(I.VALOR_ICMS, 0)")), "vICMS");
    // No reduction is read for returns, so the column holds either a blank or 0.00: a blank in
    // environment 2, or in environment 1 with code 90.
    col(QStringLiteral("CASE WHEN (%1 = '90' AND P.IDENTIFICACAO_AMBIENTE_NFE = 1) OR P.IDENTIFICACAO_AMBIENTE_NFE = 2 THEN ' ' ELSE '0.00' END").arg(cst),
        "pRedBC");
    col(QStringLiteral("DECODE(CT.RECUPERA_IPI, 1, 'SIM', 'NAO')"), "CRIA_TAG_O");
    col(QStringLiteral("'999'"), "cEnq");
    col(QStringLiteral("'08'"), "TAG_O07_O08");
    col(QStringLiteral("'52'"), "CST_IPI");
    // IPI is written with the fixed code 52 and no values, and PIS and COFINS also without
    // amounts. Their situation codes are still taken from the item and choose the tags below.
    for (const char* zero : {"vIPI", "vBCIPI", "pIPI", "vBC_PIS", "pPIS", "vPIS", "vBC_COFINS", "pCOFINS", "vCOFINS"})
        col(QStringLiteral("'0.00'"), zero);
    col(tagQ.arg(pis), "TAG_Q");
    col(QStringLiteral("NVL(%1, '07')").arg(pis), "CST_PIS");
    col(q4(QStringLiteral("I.PESO")), "qBCProd");
    col(QStringLiteral("'0.0000'"), "vAliqProd");
    col(tagQ.arg(cofins), "TAG_S");
    col(QStringLiteral("NVL(%1, '07')").arg(cofins), "CST_CONFINS");
    col(q4(QStringLiteral("I.QUANTIDADE")), "qBCProd_COFINS");
    sql += QStringLiteral("       '0.0000' \"vAliqProd_COFINS\"\n");
    // NE is joined only for the ICMS base test and to find the company's parameters. The return's
    // notes and items are inner joins, so a returned note without items adds no row.
    sql += QStringLiteral(
        "  FROM TALVO_VEN.DEVOLUCAO_CLIENTE DC, TALVO_VEN.DEVOLUCAO_CLIENTE_NOTA N, TALVO_VEN.DEVOLUCAO_CLIENTE_ITEM I,\n"
        "       TALVO_VEN.PRODUTO PR, TALVO_MAT.NOTA_ENTRADA NE, TALVO.CONFIG_TALVO CT, TALVO_VEN.PARAMETROS P\n"
        " WHERE DC.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA\n"
        "   AND N.ID_DEVOLUCAO_CLIENTE = DC.ID_DEVOLUCAO_CLIENTE\n"
        "   AND I.ID_DEVOLUCAO_CLIENTE_NOTA = N.ID_DEVOLUCAO_CLIENTE_NOTA\n"
        "   AND PR.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO\n"
        "   AND NE.SEQUENCIAL_NOTA_ENTRADA = DC.SEQUENCIAL_NOTA_ENTRADA\n"
        "   AND P.CODIGO_EMPRESA = NE.CODIGO_EMPRESA\n"
        " ORDER BY I.ID_DEVOLUCAO_CLIENTE_ITEM");
    return linhas(sql);
}

// The outgoing notes the customer returns.
QStringList referenciasDevolucaoSaida()
{
    // Gives one row per sales note named in the return. The series is cleaned of hyphens and the
    // letter U, so U-1 gives 1 and a bare U falls to the default 1. The CNPJ is the customer's for
    // a legal person and the company's otherwise.
    return linhas(QStringLiteral(
        "SELECT /*PRG #8110*/ 'D' TIPO, TALVO_MAT.CHAVE_ACESSO_NFE(NS.SEQUENCIAL_NOTA_SAIDA, 'S') \"refNFe\",\n"
        "       TALVO.CODIGO_UF_IBGE(E.UF) \"cUF\", TO_CHAR(NS.DATA_EMISSAO, 'YYMM') \"AAMM\",\n"
        "       DECODE(C.TIPO_PESSOA, 'J', TALVO.SO_ALFANUMERICO(C.CGC, 14), TALVO.SO_ALFANUMERICO(NVL(E.CNPJ, E.CGC), 14)) \"CNPJ\",\n"
        "       '01' \"mod\", NVL(REPLACE(REPLACE(NS.SERIE, '-', ''), 'U', ''), '1') \"serie\", NS.NOTA_SAIDA \"nNF\",\n"
        "       ' Nota fiscal Nro. ' || NS.NOTA_SAIDA || ' emitida em: ' || TO_CHAR(NS.DATA_EMISSAO, 'DD/MM/YYYY') \"observacao\"\n"
        "  FROM TALVO_VEN.DEVOLUCAO_CLIENTE DC, TALVO_VEN.DEVOLUCAO_CLIENTE_NOTA N, TALVO_MAT.NOTA_SAIDA NS,\n"
        "       TALVO_FIS.EMPRESA E, TALVO_FIN.CLIENTE C\n"
        " WHERE DC.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA\n"
        "   AND N.ID_DEVOLUCAO_CLIENTE = DC.ID_DEVOLUCAO_CLIENTE\n"
        "   AND NS.SEQUENCIAL_NOTA_SAIDA = N.SEQUENCIAL_NOTA_SAIDA\n"
        "   AND E.CODIGO_EMPRESA = NS.CODIGO_EMPRESA\n"
        "   AND C.CODIGO_CLIENTE = DC.CODIGO_CLIENTE\n"
        " ORDER BY NS.NOTA_SAIDA"));
}

// Kind "DE": returns of purchases to the supplier. The recipient is the supplier,
// its address from the note's producer property, else its agricultural property,
// else the supplier's entity; the transport comes from the return record.
QStringList cabecalhoDevolucaoEntrada()
{
    // A purchase return leaves the company, so it is an outgoing note with type 1, although the
    // builder and its tables speak of returned entries.
    const QString chave = QStringLiteral("TALVO_MAT.CHAVE_ACESSO_NFE(NS.SEQUENCIAL_NOTA_SAIDA, 'S')");
    // The order PP, PA, supplier is the same as in the CEP join at the end, so that street and
    // city normally describe the same place. It tests the joined rows themselves, so a property
    // number without a match counts as no property.
    auto local = [](const QString& produtor, const QString& agricola, const QString& fornecedor) {
        return QStringLiteral("CASE WHEN PP.ID_PROPRIEDADE_RURAL IS NOT NULL THEN %1 WHEN PA.ID_PROPRIEDADE_RURAL IS NOT NULL THEN %2 ELSE %3 END")
            .arg(produtor, agricola, fornecedor);
    };
    const QString comPropriedade = QStringLiteral("NS.ID_PROPRIEDADE_RURAL IS NOT NULL");
    // Only the carrier's own values are written. The condition looks at the return record ND,
    // which holds transport data for this kind, and not at the note.
    const auto transporte = soTransportadora(QStringLiteral("ND.SEQUENCIAL_TRANSPORTADORA IS NULL"));
    const QString peso = QStringLiteral("DECODE(P.EXIBE_PESO_NFE_SAIDA, 0, ' ', TO_CHAR(ROUND(NVL(%1, 0), NVL(P.CASA_DECIMAL_PESO_NFE, 3)), 'FM999999999990.000'))");

    QString sql = QStringLiteral("SELECT /*PRG #8110*/ NS.ID_NOTA_FISCAL, NS.CODIGO_EMPRESA, NS.SEQUENCIAL_NOTA_SAIDA SEQUENCIAL_NOTA,\n");
    const auto col = colunas(sql);
    col(QStringLiteral("F.ID_ENTIDADE"), "ID_ENTIDADE");
    colunasIdentificacao(col, kNotaSaida, chave, QStringLiteral("'0'"), QStringLiteral("'55'"));
    col(QStringLiteral("'1'"), "tpNF");
    colunasIdentificacaoEmitente(col, chave, QStringLiteral("'1'"));
    col(QStringLiteral("TRIM(F.RAZAO_SOCIAL)"), "xNomedest");
    // %1 is the registration from the chosen source and %2 the test for a property on the note.
    // With a property the registration is completed as a producer's ('P'), else by the supplier's
    // person type, or by the entity's when the supplier has none.
    col(QStringLiteral("TALVO.COMPLETAR_IE(%1, CID.UF, CASE WHEN %2 THEN 'P' ELSE NVL(F.TIPO_PESSOA, FE.TIPO_ENTIDADE) END)")
            .arg(local(QStringLiteral("PP.INSCRICAO_PRODUTOR"), QStringLiteral("PA.INSCRICAO_ESTADUAL"), QStringLiteral("FE.RG_INSCRICAO")),
                 comPropriedade),
        "IEdest");
    col(QStringLiteral("' '"), "ISUF");
    col(QStringLiteral("DECODE(NVL(F.TIPO_PESSOA, FE.TIPO_ENTIDADE), 'J', '02', '03')"), "TAG_E02_03");
    // The person type is looked up in the same way as for the tag above, so tag 02 goes with 14
    // characters and tag 03 with 11.
    col(QStringLiteral("DECODE(NVL(F.TIPO_PESSOA, FE.TIPO_ENTIDADE), 'J', TALVO.SO_ALFANUMERICO(NVL(F.CGC, F.CNPJ), 14),"
                       " TALVO.SO_ALFANUMERICO(NVL(F.CGC, F.CNPJ), 11))"),
        "CNPJdest");
    col(local(QStringLiteral("PP.ENDERECO"), QStringLiteral("PA.ENDERECO"), QStringLiteral("FE.ENDERECO")), "xLgrdest");
    col(QStringLiteral("NVL(CASE WHEN PP.ID_PROPRIEDADE_RURAL IS NOT NULL THEN PP.NUMERO ELSE FE.NUMERO END, 'SN')"), "nrodest");
    col(QStringLiteral("' '"), "xCpldest");
    // An agricultural property has no district column in use here; its complement stands in, or a
    // hyphen if that is empty.
    col(local(QStringLiteral("NVL(PP.BAIRRO, ' ')"), QStringLiteral("NVL(PA.COMPLEMENTO, '-')"), QStringLiteral("FE.BAIRRO")), "xBairrodest");
    // City code, name and state come from the one city row CID, found through the chosen CEP, so
    // these three need no choice of their own.
    col(QStringLiteral("TO_CHAR(CID.CODIGO_MUNICIPIO_IBGE)"), "cMundest");
    col(QStringLiteral("INITCAP(TRIM(CID.DESCRICAO))"), "xMundest");
    col(QStringLiteral("CID.UF"), "UFdest");
    col(QStringLiteral("REPLACE(%1, '-', '')").arg(local(QStringLiteral("PP.CEP"), QStringLiteral("PA.CEP"), QStringLiteral("FE.CEP"))), "CEPdest");
    col(QStringLiteral("'1058'"), "cPaisdest");
    col(QStringLiteral("'BRASIL'"), "xPaisdest");
    col(fone(QStringLiteral("FE.FONE")), "fonedest");
    // The amounts are the note's, but the freight type is the return record's, hence the different
    // alias for the last argument.
    colunasTotaisSaida(col, QStringLiteral("NVL(NS.DESCONTO_VALOR, 0)"), QStringLiteral("ND"));
    colunasTransportadora(col, transporte, QStringLiteral("'X05|'"));
    // Plate, volumes, kind of packing and weights are all read from ND. The brand has no source
    // there and stays blank.
    col(QStringLiteral("NVL(REPLACE(REPLACE(ND.PLACA, '-', ''), ' ', ''), ' ')"), "placa");
    col(QStringLiteral("NVL(ND.UF_PLACA, ' ')"), "UF_placa");
    col(QStringLiteral("' '"), "RNTC");
    col(QStringLiteral("TO_CHAR(TRUNC(NVL(ND.QUANTIDADE_VOLUME, 0)))"), "qVol");
    col(QStringLiteral("NVL(ND.ESPECIE_VOLUME, ' ')"), "esp");
    col(QStringLiteral("' '"), "marca");
    col(QStringLiteral("' '"), "nVol");
    col(peso.arg(QStringLiteral("ND.PESO_LIQUIDO")), "pesoL");
    col(peso.arg(QStringLiteral("ND.PESO_BRUTO")), "pesoB");
    col(QStringLiteral("NVL(TRIM(SUBSTR(%1, 1, 255)), ' ')").arg(semQuebra(QStringLiteral("NS.OBSERVACOES"))), "infAdFisco");
    sql += QStringLiteral("       NVL(%1, ' ') \"infCpl\"\n")
               .arg(semQuebra(QStringLiteral("TRIM(NS.OBSERVACOES_CORPO) || '. ' || TRIM(NS.OBSERVACOES_ADICIONAIS) || '.'")));
    // ND and the supplier are required; properties, entity, CEP, city and carrier are optional.
    // The CEP join evaluates the property choice inside its condition, which is why CEPD and CID
    // need to be joined only once. Notes without outgoing tax lines are left out.
    sql += QStringLiteral(
        "  FROM TALVO_MAT.NOTA_SAIDA NS, TALVO_MAT.NOTA_DEVOLUCAO ND, TALVO_MAT.FORNECEDOR F, TALVO_VEN.ENTIDADE FE,\n"
        "       TALVO_PEC.PROPRIEDADE_RURAL PP, TALVO_AGR.PROPRIEDADE_RURAL PA, TALVO_FIN.CEP CEPD, TALVO_FIN.CIDADE CID,\n"
        "       TALVO_FIS.EMPRESA E, TALVO_FIN.CEP CEPE, TALVO_FIN.CIDADE CIE, TALVO_VEN.TRANSPORTADORA TRANS,\n"
        "       TALVO_VEN.ENTIDADE TE, TALVO_VEN.PARAMETROS P\n"
        " WHERE NS.SEQUENCIAL_NOTA_SAIDA IN (SELECT NUMERO FROM TALVO.CLAUSULA_IN WHERE CHAVE = 1)\n"
        "   AND ND.SEQUENCIAL_NOTA_SAIDA = NS.SEQUENCIAL_NOTA_SAIDA\n"
        "   AND F.CODIGO_FORNECEDOR = NS.CODIGO_FORNECEDOR\n"
        "   AND FE.ID_ENTIDADE(+) = F.ID_ENTIDADE\n"
        "   AND PP.ID_PROPRIEDADE_RURAL(+) = NS.ID_PROPRIEDADE_RURAL\n"
        "   AND PA.ID_PROPRIEDADE_RURAL(+) = NS.ID_PROPRIEDADE_RURAL\n"
        "   AND CEPD.CEP(+) = NVL(PP.CEP, NVL(PA.CEP, FE.CEP))\n"
        "   AND CID.ID_CIDADE(+) = CEPD.CODIGO_CIDADE\n"
        "   AND E.CODIGO_EMPRESA = NS.CODIGO_EMPRESA\n"
        "   AND CEPE.CEP(+) = E.CEP\n"
        "   AND CIE.ID_CIDADE(+) = CEPE.CODIGO_CIDADE\n"
        "   AND TRANS.SEQUENCIAL_TRANSPORTADORA(+) = ND.SEQUENCIAL_TRANSPORTADORA\n"
        "   AND TE.ID_ENTIDADE(+) = TRANS.ID_ENTIDADE\n"
        "   AND P.CODIGO_EMPRESA = NS.CODIGO_EMPRESA\n"
        "   AND EXISTS (SELECT 1 FROM TALVO_FIS.TRIBUTACAO_SAIDA TS WHERE TS.SEQUENCIAL_NOTA_SAIDA = NS.SEQUENCIAL_NOTA_SAIDA)\n"
        " ORDER BY NS.NOTA_SAIDA");
    return linhas(sql);
}

// The return's cattle items and material items in one sequence of item numbers
// (numbering each part from 1 would repeat numbers in a note with both).
QStringList itensDevolucaoEntrada()
{
    // Both tag translations are kept as open texts and filled inside parte, so cattle and material
    // rows use the same tables of codes.
    const QString tagN = QStringLiteral(
        "DECODE(%1, '00', '02', '10', '03', '20', '04', '30', '05', '40', '06', '51', '07', '60', '08', '70', '09', '90', '10', '06')");
    const QString tagQ = QStringLiteral("DECODE(%1, '01', '02', '02', '02', '03', '03', '99', '05', '04')");
    // Builds the SELECT of one part. UNION ALL matches columns by position, and writing both parts
    // through this one lambda guarantees the same columns in the same order; what differs between
    // the two comes in as arguments.
    auto parte = [&](int ordem, const QString& tabela, const QString& cProd, const QString& xProd, const QString& cfop,
                     const QString& unidade, const QString& vProd, const QString& extra) {
        const QString cst = situacao(QStringLiteral("I.CODIGO_SITUACAO_TRIBUTARIA"));
        const QString pis = situacao(QStringLiteral("I.SITUACAO_TRIBUTARIA_PIS"));
        const QString cofins = situacao(QStringLiteral("I.SITUACAO_TRIBUTARIA_COFINS"));
        // PARTE and ORDEM lead the list. They are there for sorting the union, so cattle come
        // before materials and each part keeps the order of its item ids.
        QString s = QStringLiteral("SELECT %1 PARTE, I.ID_ITEM ORDEM, ").arg(ordem);
        // This writer puts the columns on one line, each followed by a comma and a blank, since
        // the part is nested in a larger statement. It shadows no outer writer, and the last
        // column is again added by hand.
        auto col = [&s](const QString& expr, const char* nome) { s += QStringLiteral("%1 \"%2\", ").arg(expr, QLatin1String(nome)); };
        col(QStringLiteral("' '"), "infAdProd");
        col(cProd, "cProd");
        for (const char* branco : {"cEAN", "NCM", "EX_TIPI", "genero", "cEANtrib", "vFrete", "vSeg", "vDesc", "pMVast", "modBCST",
                                   "pRedBCST", "vBCST", "pICMSST", "vICMSST", "clEnq", "CNPJProd", "cSelo", "qSelo"})
            col(QStringLiteral("' '"), branco);
        col(xProd, "xProd");
        col(cfop, "CFOP");
        col(unidade, "uCom");
        col(unidade, "uTrib");
        col(q4(QStringLiteral("I.QUANTIDADE")), "qCom");
        col(q4(QStringLiteral("I.QUANTIDADE")), "qTrib");
        col(q4(QStringLiteral("I.VALOR_UNITARIO")), "vUnCom");
        col(q4(QStringLiteral("I.VALOR_UNITARIO")), "vUnTrib");
        col(din(vProd), "vProd");
        col(tagN.arg(cst), "TAG_N");
        col(QStringLiteral("'0'"), "orig");
        col(QStringLiteral("NVL(%1, '40')").arg(cst), "CST");
        col(QStringLiteral("'3'"), "modBC");
        // Base, rate and value of the item are printed as stored; there is no test against the
        // note's totals as in the other kinds, so NE or NS need not be joined.
        col(din(QStringLiteral("NVL(I.BASE_CALCULO, 0)")), "vBC");
        col(din(QStringLiteral("NVL(I.ALIQUOTA_ICMS, 0)")), "pICMS");
        col(din(QStringLiteral("NVL(I.VALOR_ICMS, 0)")), "vICMS");
        // A zero reduction is a blank for code 90 only; for other codes it is 0.00. The
        // environment is not asked.
        col(QStringLiteral("CASE WHEN %1 = '90' AND NVL(I.ALIQUOTA_REDUCAO, 0) = 0 THEN ' ' ELSE %2 END")
                .arg(cst, din(QStringLiteral("NVL(I.ALIQUOTA_REDUCAO, 0)"))),
            "pRedBC");
        col(QStringLiteral("DECODE(CT.RECUPERA_IPI, 1, 'SIM', 'NAO')"), "CRIA_TAG_O");
        col(QStringLiteral("'999'"), "cEnq");
        col(QStringLiteral("'08'"), "TAG_O07_O08");
        col(QStringLiteral("'52'"), "CST_IPI");
        for (const char* zero : {"vIPI", "vBCIPI", "pIPI"})
            col(QStringLiteral("'0.00'"), zero);
        col(tagQ.arg(pis), "TAG_Q");
        col(QStringLiteral("NVL(%1, '07')").arg(pis), "CST_PIS");
        col(din(QStringLiteral("NVL(I.BASE_CALCULO_PIS, 0)")), "vBC_PIS");
        col(din(QStringLiteral("NVL(I.ALIQUOTA_PIS, 0)")), "pPIS");
        col(din(QStringLiteral("NVL(I.VALOR_PIS, 0)")), "vPIS");
        col(q4(QStringLiteral("I.QUANTIDADE")), "qBCProd");
        col(q4(QStringLiteral("NVL(I.VALOR_PIS, 0)")), "vAliqProd");
        col(tagQ.arg(cofins), "TAG_S");
        col(QStringLiteral("NVL(%1, '07')").arg(cofins), "CST_CONFINS");
        col(din(QStringLiteral("NVL(I.BASE_CALCULO_COFINS, 0)")), "vBC_COFINS");
        col(din(QStringLiteral("NVL(I.ALIQUOTA_COFINS, 0)")), "pCOFINS");
        col(din(QStringLiteral("NVL(I.VALOR_COFINS, 0)")), "vCOFINS");
        col(q4(QStringLiteral("I.QUANTIDADE")), "qBCProd_COFINS");
        s += QStringLiteral("%1 \"vAliqProd_COFINS\"").arg(q4(QStringLiteral("NVL(I.VALOR_COFINS, 0)")));
        // arg() works on this literal alone before it is appended, so the columns already in s are
        // not searched for place markers. Items are matched by return and by incoming note
        // together, which keeps an item from being paired with another entry of the same return.
        // The text ends inside the WHERE, so further AND lines may follow.
        s += QStringLiteral(
                 "\n  FROM TALVO_MAT.NOTA_DEVOLUCAO ND, TALVO_MAT.ENTRADA_NOTA_DEVOLUCAO EN, %1 I, TALVO.CONFIG_TALVO CT%2\n"
                 " WHERE ND.SEQUENCIAL_NOTA_SAIDA = :SEQUENCIAL_NOTA\n"
                 "   AND EN.SEQUENCIAL_NOTA_DEVOLUCAO = ND.SEQUENCIAL_NOTA_DEVOLUCAO\n"
                 "   AND I.SEQUENCIAL_NOTA_DEVOLUCAO = EN.SEQUENCIAL_NOTA_DEVOLUCAO\n"
                 "   AND I.SEQUENCIAL_NOTA_ENTRADA = EN.SEQUENCIAL_NOTA_ENTRADA")
                 .arg(tabela, extra);
        return s;
    };
    // Cattle items have no operation code of their own; the highest code among the note's tax
    // lines is used, cut to its whole part.
    const QString maiorNatureza = QStringLiteral(
        "(SELECT TO_CHAR(TRUNC(MAX(TS.CODIGO_NATUREZA_OPERACAO))) FROM TALVO_FIS.TRIBUTACAO_SAIDA TS"
        " WHERE TS.SEQUENCIAL_NOTA_SAIDA = ND.SEQUENCIAL_NOTA_SAIDA)");
    // Part 1, the cattle: the product code is made from the operation of the return record, and
    // the value is the stored total of the item.
    const QString gado = parte(1, QStringLiteral("TALVO_PEC.ITEM_NOTA_DEVOLUCAO"),
                               QStringLiteral("'CFOP' || LPAD(TRUNC(ND.CODIGO_NATUREZA_OPERACAO), 4, '0')"), QStringLiteral("I.DESCRICAO"),
                               maiorNatureza, QStringLiteral("I.UNIDADE"), QStringLiteral("NVL(I.VALOR_TOTAL, 0)"), QString());
    // Part 2, the materials: code, description and operation come from the item and the material,
    // and the value is computed, so 3 at 2.50 gives 7.50. The leading comma of the last argument
    // continues the table list.
    QString material = parte(2, QStringLiteral("TALVO_MAT.ITEM_NOTA_DEVOLUCAO"), QStringLiteral("TO_CHAR(I.CODIGO_MATERIAL)"),
                             QStringLiteral("SUBSTR(M.DESCRICAO, 1, 120)"), QStringLiteral("TO_CHAR(TRUNC(I.CODIGO_NATUREZA_OPERACAO))"),
                             QStringLiteral("I.UNIDADE"), QStringLiteral("ROUND(I.QUANTIDADE * I.VALOR_UNITARIO, 2)"),
                             QStringLiteral(", TALVO_MAT.MATERIAL M"));
    // The material's condition can be added here because the part ends in an open WHERE. The outer
    // join keeps an item whose material is missing.
    material += QStringLiteral("\n   AND M.CODIGO_MATERIAL(+) = I.CODIGO_MATERIAL");
    // Numbering happens outside the union, over both parts: two cattle items and one material
    // become 1, 2 and 3. Both parts go in with one arg() call, so the text of the first is not
    // searched for the second's marker.
    return linhas(QStringLiteral("SELECT /*PRG #8110*/ ROW_NUMBER() OVER (ORDER BY X.PARTE, X.ORDEM) \"nItem\", X.*\n"
                                 "  FROM (%1\n UNION ALL\n%2) X\n ORDER BY X.PARTE, X.ORDEM")
                      .arg(gado, material));
}

// The incoming notes the return sends back.
QStringList referenciasDevolucaoEntrada()
{
    // One row per incoming note of the return, always of type 'D'. Key, date and series are those
    // of the incoming note, and the CNPJ and state are the ones of the company that received it.
    return linhas(QStringLiteral(
        "SELECT /*PRG #8110*/ 'D' TIPO, TALVO_MAT.CHAVE_ACESSO_NFE(NE.SEQUENCIAL_NOTA_ENTRADA, 'E') \"refNFe\",\n"
        "       TALVO.CODIGO_UF_IBGE(E.UF) \"cUF\", TO_CHAR(NE.DATA_EMISSAO, 'YYMM') \"AAMM\",\n"
        "       TALVO.SO_ALFANUMERICO(NVL(E.CNPJ, E.CGC), 14) \"CNPJ\", '01' \"mod\",\n"
        "       TO_NUMBER(NVL(TALVO.SO_NUMERO(NE.SERIE), '1')) \"serie\", NE.NOTA_ENTRADA \"nNF\"\n"
        "  FROM TALVO_MAT.NOTA_DEVOLUCAO ND, TALVO_MAT.ENTRADA_NOTA_DEVOLUCAO EN, TALVO_MAT.NOTA_ENTRADA NE,\n"
        "       TALVO_FIS.EMPRESA E\n"
        " WHERE ND.SEQUENCIAL_NOTA_SAIDA = :SEQUENCIAL_NOTA\n"
        "   AND EN.SEQUENCIAL_NOTA_DEVOLUCAO = ND.SEQUENCIAL_NOTA_DEVOLUCAO\n"
        "   AND NE.SEQUENCIAL_NOTA_ENTRADA = EN.SEQUENCIAL_NOTA_ENTRADA\n"
        "   AND E.CODIGO_EMPRESA = NE.CODIGO_EMPRESA\n"
        " ORDER BY NE.NOTA_ENTRADA"));
}

// Kinds "ES" and "EC": incoming supply notes and notes of cooperative members. The
// recipient is the supplier's entity (else the customer's); a cooperative note takes
// the member's property: its CEP, tax number, registration and phone.
QStringList cabecalhoEntradaSuprimento(bool cooperado)
{
    // The flag cooperado switches the property table, the CEP and the source of tax number,
    // registration and phone; the remaining columns are shared by "ES" and "EC".
    const QString chave = QStringLiteral("TALVO_MAT.CHAVE_ACESSO_NFE(NE.SEQUENCIAL_NOTA_ENTRADA, 'E')");
    const QString temPropriedade = QStringLiteral("PP.ID_PROPRIEDADE_RURAL IS NOT NULL");
    // Decides between the legal and the natural person's record. For a cooperative member a
    // property with a CNPJ is enough, even if the member is a natural person; a supply note looks
    // at the entity's type only.
    const QString empresaDest = cooperado ? QStringLiteral("(PP.CNPJ IS NOT NULL OR ENT.TIPO_ENTIDADE = 'J')")
                                          : QStringLiteral("ENT.TIPO_ENTIDADE = 'J'");
    // Has to stay in step with the test above: when the property's CNPJ makes the recipient a
    // legal person, that CNPJ is also the number written.
    const QString documentoDest = cooperado ? QStringLiteral("NVL(PP.CNPJ, ENT.CPF_CNPJ)") : QStringLiteral("ENT.CPF_CNPJ");
    const auto transporte = soTransportadora(QStringLiteral("NE.SEQUENCIAL_TRANSPORTADORA IS NULL"));
    const QString peso = QStringLiteral("DECODE(P.EXIBE_PESO_NFE_ENTRADA, 0, ' ', TO_CHAR(ROUND(NVL(%1, 0), NVL(P.CASA_DECIMAL_PESO_NFE, 3)), 'FM999999999990.000'))");

    QString sql = QStringLiteral("SELECT /*PRG #8110*/ NE.ID_NOTA_FISCAL, NE.CODIGO_EMPRESA, NE.SEQUENCIAL_NOTA_ENTRADA SEQUENCIAL_NOTA,\n");
    const auto col = colunas(sql);
    col(QStringLiteral("ENT.ID_ENTIDADE"), "ID_ENTIDADE");
    // The document model is taken from the note's category and is 55 if the category names none;
    // the other kinds write 55 as a constant.
    colunasIdentificacao(col, kNotaEntrada, chave, QStringLiteral("'0'"), QStringLiteral("NVL(MD.CODIGO, '55')"));
    col(QStringLiteral("'0'"), "tpNF");
    colunasIdentificacaoEmitente(col, chave, QStringLiteral("'1'"));
    col(QStringLiteral("SUBSTR(TRIM(ENT.NOME), 1, 60)"), "xNomedest");
    // A cooperative property with a CNPJ is completed as 'J', one without by the entity's type. On
    // supply notes any property on the note means the producer's registration with type 'P', and
    // the entity's registration is used otherwise.
    col(cooperado ? QStringLiteral("TALVO.COMPLETAR_IE(NVL(PP.INSCRICAO_ESTADUAL, ENT.RG_INSCRICAO), CIT.UF, DECODE(PP.CNPJ, NULL, ENT.TIPO_ENTIDADE, 'J'))")
                  : QStringLiteral("CASE WHEN %1 THEN TALVO.COMPLETAR_IE(PP.INSCRICAO_PRODUTOR, CIT.UF, 'P')"
                                   " ELSE TALVO.COMPLETAR_IE(ENT.RG_INSCRICAO, CIT.UF, ENT.TIPO_ENTIDADE) END")
                        .arg(temPropriedade),
        "IEdest");
    col(QStringLiteral("' '"), "ISUF");
    col(QStringLiteral("CASE WHEN %1 THEN '02' ELSE '03' END").arg(empresaDest), "TAG_E02_03");
    // Uses the same test as TAG_E02_03, so the length of the number, 14 or 11, matches the record
    // chosen there.
    col(QStringLiteral("CASE WHEN %1 THEN TALVO.SO_ALFANUMERICO(%2, 14) ELSE TALVO.SO_ALFANUMERICO(%2, 11) END")
            .arg(empresaDest, documentoDest),
        "CNPJdest");
    col(QStringLiteral("NVL(PP.ENDERECO, ENT.ENDERECO)"), "xLgrdest");
    // Number and district follow the street: they come from the property only if its address is
    // filled, so parts of two addresses are not mixed. A property address without a number shows
    // SN, not the entity's number.
    col(QStringLiteral("NVL(CASE WHEN PP.ENDERECO IS NOT NULL THEN PP.NUMERO ELSE ENT.NUMERO END, 'SN')"), "nrodest");
    col(QStringLiteral("' '"), "xCpldest");
    col(QStringLiteral("NVL(CASE WHEN PP.ENDERECO IS NOT NULL THEN PP.BAIRRO ELSE ENT.BAIRRO END, ' ')"), "xBairrodest");
    col(QStringLiteral("TO_CHAR(CIT.CODIGO_MUNICIPIO_IBGE)"), "cMundest");
    col(QStringLiteral("INITCAP(TRIM(CIT.DESCRICAO))"), "xMundest");
    col(QStringLiteral("CIT.UF"), "UFdest");
    // The CEP is read back from the joined table, so one that is not in the CEP table is written
    // as NULL rather than as stored.
    col(QStringLiteral("REPLACE(CEPT.CEP, '-', '')"), "CEPdest");
    col(QStringLiteral("'1058'"), "cPaisdest");
    col(QStringLiteral("'BRASIL'"), "xPaisdest");
    col(fone(cooperado ? QStringLiteral("NVL(PP.FONE, ENT.FONE)") : QStringLiteral("ENT.FONE")), "fonedest");
    colunasTotaisEntrada(col, QStringLiteral("NE"), kCreditadoEntrada, QStringLiteral("NE"));
    colunasTransportadora(col, transporte, QStringLiteral("'X05|'"));
    // Cooperative notes leave plate and state blank, while supply notes take them from the note.
    col(cooperado ? QStringLiteral("' '") : QStringLiteral("NVL(REPLACE(REPLACE(NE.PLACA_VEICULO, '-', ''), ' ', ''), ' ')"), "placa");
    col(cooperado ? QStringLiteral("' '") : QStringLiteral("NVL(NE.UF_PLACA, ' ')"), "UF_placa");
    col(QStringLiteral("' '"), "RNTC");
    // The volumes are the summed unit quantities of the entry's items, as a sub-select so the
    // header stays one row per note; no items gives 0.
    col(QStringLiteral("TO_CHAR(NVL((SELECT SUM(I.QUANTIDADE_UND) FROM TALVO_MAT.ITEM_ENTRADA I"
                       " WHERE I.SEQUENCIAL_NOTA_ENTRADA = NE.SEQUENCIAL_NOTA_ENTRADA), 0))"),
        "qVol");
    col(QStringLiteral("' '"), "esp");
    col(QStringLiteral("' '"), "marca");
    col(QStringLiteral("' '"), "nVol");
    col(peso.arg(QStringLiteral("NE.PESO_LIQUIDO")), "pesoL");
    col(peso.arg(QStringLiteral("NE.PESO_BRUTO")), "pesoB");
    col(QStringLiteral("' '"), "infAdFisco");
    // The additional remarks come in full with a closing point, followed by the first 255
    // characters of the general remark. Line breaks are removed from the joined text.
    sql += QStringLiteral("       NVL(%1, ' ') \"infCpl\"\n")
               .arg(semQuebra(QStringLiteral("DECODE(TRIM(NE.OBSERVACOES_ADICIONAIS), NULL, NULL, NE.OBSERVACOES_ADICIONAIS || '. ')"
                                             " || SUBSTR(NE.OBSERVACAO, 1, 255)")));
    // %1 is the property table and %2 the CEP to search, both chosen by cooperado. The entity is
    // the supplier's, or the customer's when the note has no supplier, so ENT is joined once for
    // both. The category is an inner join, because the document model hangs on it.
    sql += QStringLiteral(
               "  FROM TALVO_MAT.NOTA_ENTRADA NE, TALVO_MAT.CATEGORIA_NOTA_ENTRADA CNE, TALVO_FIS.MODELO_DOCUMENTO_EFD MD,\n"
               "       TALVO_MAT.FORNECEDOR F, TALVO_FIN.CLIENTE C, TALVO_VEN.ENTIDADE ENT, %1 PP,\n"
               "       TALVO_FIN.CEP CEPT, TALVO_FIN.CIDADE CIT, TALVO_FIS.EMPRESA E, TALVO_FIN.CEP CEPE, TALVO_FIN.CIDADE CIE,\n"
               "       TALVO_VEN.TRANSPORTADORA TRANS, TALVO_VEN.ENTIDADE TE, TALVO_VEN.PARAMETROS P\n"
               " WHERE NE.SEQUENCIAL_NOTA_ENTRADA IN (SELECT NUMERO FROM TALVO.CLAUSULA_IN WHERE CHAVE = 1)\n"
               "   AND CNE.SEQUENCIAL_CATEGORIA_ENTRADA = NE.SEQUENCIAL_CATEGORIA_ENTRADA\n"
               "   AND MD.ID_MODELO_DOCUMENTO_EFD(+) = CNE.ID_MODELO_DOCUMENTO_EFD\n"
               "   AND F.CODIGO_FORNECEDOR(+) = NE.CODIGO_FORNECEDOR\n"
               "   AND C.CODIGO_CLIENTE(+) = NE.CODIGO_CLIENTE\n"
               "   AND ENT.ID_ENTIDADE(+) = NVL(F.ID_ENTIDADE, C.ID_ENTIDADE)\n"
               "   AND PP.ID_PROPRIEDADE_RURAL(+) = NE.ID_PROPRIEDADE_RURAL\n"
               "   AND CEPT.CEP(+) = %2\n"
               "   AND CIT.ID_CIDADE(+) = CEPT.CODIGO_CIDADE\n"
               "   AND E.CODIGO_EMPRESA = NE.CODIGO_EMPRESA\n"
               "   AND CEPE.CEP(+) = E.CEP\n"
               "   AND CIE.ID_CIDADE(+) = CEPE.CODIGO_CIDADE\n"
               "   AND TRANS.SEQUENCIAL_TRANSPORTADORA(+) = NE.SEQUENCIAL_TRANSPORTADORA\n"
               "   AND TE.ID_ENTIDADE(+) = TRANS.ID_ENTIDADE\n"
               "   AND P.CODIGO_EMPRESA = NE.CODIGO_EMPRESA\n"
               " ORDER BY NE.NOTA_ENTRADA")
               .arg(cooperado ? QStringLiteral("TALVO_COOP.PROPRIEDADE_RURAL") : QStringLiteral("TALVO_PEC.PROPRIEDADE_RURAL"),
                    cooperado ? QStringLiteral("NVL(PP.CEP, ENT.CEP)") : QStringLiteral("ENT.CEP"));
    return linhas(sql);
}

// The items of a supply note come straight from the entry's item table; material and description
// may be missing without losing the row.
QStringList itensEntradaSuprimento()
{
    const QString cst = situacao(QStringLiteral("I.CODIGO_SITUACAO_TRIBUTARIA"));
    const QString pis = situacao(QStringLiteral("I.SITUACAO_TRIBUTARIA_PIS"));
    const QString cofins = situacao(QStringLiteral("I.SITUACAO_TRIBUTARIA_COFINS"));
    const QString tagQ = QStringLiteral("DECODE(%1, '01', '02', '02', '02', '03', '03', '99', '05', '04')");
    // A filled substitution mode is what switches base, rate and value of the substitution on.
    const QString temST = QStringLiteral("I.MODALIDADE_BASE_CALCULO_ST IS NOT NULL");
    QString sql = QStringLiteral("SELECT /*PRG #8110*/ I.CODIGO_MATERIAL,\n");
    const auto col = colunas(sql);
    col(QStringLiteral("ROW_NUMBER() OVER (ORDER BY I.SEQUENCIAL_ITEM_ENTRADA)"), "nItem");
    col(QStringLiteral("' '"), "infAdProd");
    col(QStringLiteral("TO_CHAR(I.CODIGO_MATERIAL)"), "cProd");
    for (const char* branco : {"cEAN", "NCM", "EX_TIPI", "genero", "cEANtrib", "vFrete", "vSeg", "vDesc", "pMVast", "clEnq", "CNPJProd",
                               "cSelo", "qSelo"})
        col(QStringLiteral("' '"), branco);
    // Text typed on the item goes before the material's description, and the result is cut to 120
    // characters.
    col(QStringLiteral("SUBSTR(NVL(I.DETALHES, M.DESCRICAO), 1, 120)"), "xProd");
    // The operation code is cut to its whole part and padded to four digits, so the column has at
    // least the length of an operation code.
    col(QStringLiteral("LPAD(TRUNC(I.CODIGO_NATUREZA_OPERACAO), 4, '0')"), "CFOP");
    col(QStringLiteral("I.CODIGO_UNIDADE_MEDIDA"), "uCom");
    col(QStringLiteral("I.CODIGO_UNIDADE_MEDIDA"), "uTrib");
    col(q4(QStringLiteral("I.QUANTIDADE")), "qCom");
    col(q4(QStringLiteral("I.QUANTIDADE")), "qTrib");
    col(q4(QStringLiteral("I.VALOR_UNITARIO")), "vUnCom");
    col(q4(QStringLiteral("I.VALOR_UNITARIO")), "vUnTrib");
    col(din(QStringLiteral("NVL(I.VALOR_TOTAL, 0)")), "vProd");
    col(QStringLiteral("DECODE(%1, '00', '02', '10', '03', '20', '04', '30', '05', '40', '06', '51', '07', '60', '08', '70', '09', '90', '10', '06')").arg(cst),
        "TAG_N");
    col(QStringLiteral("'0'"), "orig");
    col(QStringLiteral("NVL(%1, '40')").arg(cst), "CST");
    col(QStringLiteral("NVL(TO_CHAR(I.MODALIDADE_BASE_CALCULO), '3')"), "modBC");
    // The item carries the sequence of its note, so the ICMS base of the note can be asked without
    // joining NOTA_ENTRADA.
    col(QStringLiteral("CASE WHEN TALVO_MAT.F_BASE_ICMS(I.SEQUENCIAL_NOTA_ENTRADA) = 0 THEN '0.00' ELSE %1 END").arg(din(QStringLiteral("NVL(I.BASE_CALCULO, 0)"))),
        "vBC");
    col(din(QStringLiteral("NVL(I.ALIQUOTA_ICMS, 0)")), "pICMS");
    col(din(QStringLiteral("NVL(I.VALOR_ICMS, 0)")), "vICMS");
    // Here a zero reduction is a blank whatever the code or the environment.
    col(QStringLiteral("CASE WHEN NVL(I.ALIQUOTA_REDUCAO, 0) = 0 THEN ' ' ELSE %1 END").arg(din(QStringLiteral("I.ALIQUOTA_REDUCAO"))), "pRedBC");
    col(QStringLiteral("NVL(TO_CHAR(I.MODALIDADE_BASE_CALCULO_ST), '3')"), "modBCST");
    col(QStringLiteral("CASE WHEN NVL(I.ALIQUOTA_REDUCAO_ST, 0) <> 0 THEN %1 ELSE ' ' END").arg(din(QStringLiteral("I.ALIQUOTA_REDUCAO_ST"))), "pRedBCST");
    col(QStringLiteral("CASE WHEN %1 THEN %2 ELSE ' ' END").arg(temST, din(QStringLiteral("NVL(I.BASE_CALCULO_ST, 0)"))), "vBCST");
    col(QStringLiteral("CASE WHEN %1 THEN %2 ELSE ' ' END").arg(temST, din(QStringLiteral("NVL(I.ALIQUOTA_ICMS_ST, 0)"))), "pICMSST");
    col(QStringLiteral("CASE WHEN %1 THEN %2 ELSE ' ' END").arg(temST, din(QStringLiteral("NVL(I.VALOR_ICMS_ST, 0)"))), "vICMSST");
    col(QStringLiteral("DECODE(CT.RECUPERA_IPI, 1, 'SIM', 'NAO')"), "CRIA_TAG_O");
    col(QStringLiteral("'999'"), "cEnq");
    col(QStringLiteral("'08'"), "TAG_O07_O08");
    col(QStringLiteral("'52'"), "CST_IPI");
    // Entries carry no IPI, PIS or COFINS amounts in these fields; the codes of PIS and COFINS
    // still come from the item and choose the tags.
    for (const char* zero : {"vIPI", "vBCIPI", "pIPI", "vBC_PIS", "pPIS", "vPIS", "vBC_COFINS", "pCOFINS", "vCOFINS"})
        col(QStringLiteral("'0.00'"), zero);
    col(tagQ.arg(pis), "TAG_Q");
    col(QStringLiteral("NVL(%1, '07')").arg(pis), "CST_PIS");
    col(q4(QStringLiteral("I.QUANTIDADE")), "qBCProd");
    col(QStringLiteral("'0.0000'"), "vAliqProd");
    col(tagQ.arg(cofins), "TAG_S");
    col(QStringLiteral("NVL(%1, '07')").arg(cofins), "CST_CONFINS");
    col(q4(QStringLiteral("I.QUANTIDADE")), "qBCProd_COFINS");
    sql += QStringLiteral("       '0.0000' \"vAliqProd_COFINS\"\n");
    // The parameters table is not joined, as no column of this statement depends on company
    // settings; only the single configuration row is needed, for the IPI switch.
    sql += QStringLiteral(
        "  FROM TALVO_MAT.ITEM_ENTRADA I, TALVO_MAT.MATERIAL M, TALVO.CONFIG_TALVO CT\n"
        " WHERE I.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA\n"
        "   AND M.CODIGO_MATERIAL(+) = I.CODIGO_MATERIAL\n"
        " ORDER BY I.SEQUENCIAL_ITEM_ENTRADA");
    return linhas(sql);
}

// The milk a cooperative member delivered on the note: marked kinds with a quantity.
QStringList itensCooperados()
{
    // The item number is the first column here, because milk has no material code to select in
    // front of it as supply items have.
    QString sql = QStringLiteral("SELECT /*PRG #8110*/ ROW_NUMBER() OVER (ORDER BY IR.ID_ITEM_RECEBIMENTO) \"nItem\",\n");
    const auto col = colunas(sql);
    col(QStringLiteral("' '"), "infAdProd");
    col(QStringLiteral("TO_CHAR(TL.ID_TIPO_LEITE)"), "cProd");
    for (const char* branco : {"cEAN", "NCM", "EX_TIPI", "genero", "cEANtrib", "vFrete", "vSeg", "vDesc", "pRedBC", "modBCST", "pMVast",
                               "pRedBCST", "vBCST", "pICMSST", "vICMSST", "clEnq", "CNPJProd", "cSelo", "qSelo"})
        col(QStringLiteral("' '"), branco);
    col(QStringLiteral("SUBSTR(TL.DESCRICAO, 1, 120)"), "xProd");
    // The milk rows hold no operation code; the highest one among the note's incoming tax lines is
    // used for the whole note.
    col(QStringLiteral("(SELECT TO_CHAR(TRUNC(MAX(T.CODIGO_NATUREZA_OPERACAO))) FROM TALVO_MAT.TRIBUTACAO_ENTRADA T"
                       " WHERE T.SEQUENCIAL_NOTA_ENTRADA = R.SEQUENCIAL_NOTA_ENTRADA)"),
        "CFOP");
    col(QStringLiteral("'LT'"), "uCom");
    col(QStringLiteral("'LT'"), "uTrib");
    col(q4(QStringLiteral("RC.QUANTIDADE_CONVERTIDA")), "qCom");
    col(q4(QStringLiteral("RC.QUANTIDADE_CONVERTIDA")), "qTrib");
    col(q4(QStringLiteral("IR.VALOR_UNITARIO")), "vUnCom");
    col(q4(QStringLiteral("IR.VALOR_UNITARIO")), "vUnTrib");
    // The value is based on whole litres: 100.6 is rounded to 101, and at 2.00 that gives 202.00,
    // while qCom still shows 100.6000.
    col(din(QStringLiteral("ROUND(ROUND(RC.QUANTIDADE_CONVERTIDA) * IR.VALOR_UNITARIO, 2)")), "vProd");
    // All tax fields are constants in this kind. Code 40 goes with ICMS record 06, and 07 with
    // record 04 for PIS and COFINS, the same pairs the DECODEs of the other kinds would give.
    col(QStringLiteral("'06'"), "TAG_N");
    col(QStringLiteral("'0'"), "orig");
    col(QStringLiteral("'40'"), "CST");
    col(QStringLiteral("'3'"), "modBC");
    for (const char* zero : {"vBC", "pICMS", "vICMS", "vIPI", "vBCIPI", "pIPI", "vBC_PIS", "pPIS", "vPIS", "vBC_COFINS", "pCOFINS", "vCOFINS"})
        col(QStringLiteral("'0.00'"), zero);
    col(QStringLiteral("DECODE(CT.RECUPERA_IPI, 1, 'SIM', 'NAO')"), "CRIA_TAG_O");
    col(QStringLiteral("'999'"), "cEnq");
    col(QStringLiteral("'08'"), "TAG_O07_O08");
    col(QStringLiteral("'52'"), "CST_IPI");
    col(QStringLiteral("'04'"), "TAG_Q");
    col(QStringLiteral("'07'"), "CST_PIS");
    col(q4(QStringLiteral("RC.QUANTIDADE_CONVERTIDA")), "qBCProd");
    col(QStringLiteral("'0.0000'"), "vAliqProd");
    col(QStringLiteral("'04'"), "TAG_S");
    col(QStringLiteral("'07'"), "CST_CONFINS");
    col(q4(QStringLiteral("RC.QUANTIDADE_CONVERTIDA")), "qBCProd_COFINS");
    sql += QStringLiteral("       '0.0000' \"vAliqProd_COFINS\"\n");
    // The quantity sits in the composition of each received item, so an item gives one row per
    // composition with a quantity above zero. Milk types whose IMPRIME_NOTA is not 1 are left out,
    // and a NULL quantity fails the comparison as well.
    sql += QStringLiteral(
        "  FROM TALVO_COOP.RECEBIMENTO R, TALVO_COOP.ITEM_RECEBIMENTO IR, TALVO_COOP.TIPO_LEITE TL,\n"
        "       TALVO_COOP.ITEM_RECEBIMENTO_COMPOSICAO RC, TALVO.CONFIG_TALVO CT\n"
        " WHERE R.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA\n"
        "   AND IR.ID_RECEBIMENTO = R.ID_RECEBIMENTO\n"
        "   AND TL.ID_TIPO_LEITE = IR.ID_TIPO_LEITE\n"
        "   AND TL.IMPRIME_NOTA = 1\n"
        "   AND RC.ID_ITEM_RECEBIMENTO = IR.ID_ITEM_RECEBIMENTO\n"
        "   AND RC.QUANTIDADE_CONVERTIDA > 0\n"
        " ORDER BY IR.ID_ITEM_RECEBIMENTO");
    return linhas(sql);
}

// Kind "FE": incoming purchase notes of cattle. A per-note sub-select gives the
// payment indicator, the carrier and the plate: from the settlement's receptions and
// weighings, or from the note itself when it has no settlement. Payment forms are
// read by the settlement payment's own form.
QStringList cabecalhoFaturamentoEntrada()
{
    // The key function gets 'EG' here instead of the 'E' passed for other incoming notes. The
    // sequence is read from N, the sub-select that stands in for the note table.
    const QString chave = QStringLiteral("TALVO_MAT.CHAVE_ACESSO_NFE(N.SEQUENCIAL_NOTA_ENTRADA, 'EG')");
    const QString temPropriedade = QStringLiteral("PP.ID_PROPRIEDADE_RURAL IS NOT NULL");
    // The recipient counts as a legal person if the cattle farmer's record says so or the
    // supplier's type is 'J'. With no farmer record the first test is not true, and the supplier's
    // type decides alone.
    const QString empresaDest = QStringLiteral("(PEC.POSSUI_CNPJ = 1 OR F.TIPO_PESSOA = 'J')");
    // The farmer's CNPJ is used when POSSUI_CNPJ is 1, then the CPF, and the entity's number when
    // the farmer has none on record.
    const QString documentoDest = QStringLiteral("CASE WHEN PEC.POSSUI_CNPJ = 1 THEN PEC.CNPJ ELSE NVL(PEC.CPF, ENT.CPF_CNPJ) END");
    const auto transporte = soTransportadora(QStringLiteral("N.TRX IS NULL"));
    // The same sum as kCreditadoEntrada, but tied to N, because this statement has no alias NE at
    // its outer level.
    const QString creditado = QStringLiteral(
        "(SELECT NVL(SUM(X.IMPOSTO_CREDITADO), 0) FROM TALVO_MAT.TRIBUTACAO_ENTRADA X"
        " WHERE X.SEQUENCIAL_NOTA_ENTRADA = N.SEQUENCIAL_NOTA_ENTRADA AND X.CODIGO_TIPO_IMPOSTO = %1)");
    const QString valor = QStringLiteral("TRIM(TO_CHAR(%1, '999G999G999D99', 'NLS_NUMERIC_CHARACTERS='',.'''))");
    // The weighings of the purchase order are summed; a note without an order or weighings gives
    // NULL, and the weight columns then fall back on the note's own weights. %1 is the name of the
    // column to sum.
    const QString pesagem = QStringLiteral("(SELECT SUM(PG.%1) FROM TALVO_PEC.PESAGEM_GADO PG WHERE PG.ID_ORDEM_COMPRA_GADO = N.ID_ORDEM_COMPRA_GADO)");
    const QString peso = QStringLiteral("DECODE(P.EXIBE_PESO_NFE_ENTRADA, 0, ' ', TO_CHAR(ROUND(NVL(%1, 0), NVL(P.CASA_DECIMAL_PESO_NFE, 3)), 'FM999999999990.000'))");
    // Describes the producer's notes of the purchase. One number reads NFP n. 10, two different
    // ones 10 e 12, and more than two notes use a between the lowest and the highest. HAVING
    // removes the aggregate row when there are none, so the sub-select is NULL and adds nothing to
    // the text.
    const QString nfp = QStringLiteral(
        "(SELECT 'NFP n. ' || MIN(NP.NUMERO)"
        " || CASE WHEN MIN(NP.NUMERO) <> MAX(NP.NUMERO) THEN DECODE(COUNT(*), 2, ' e ', ' a ') || MAX(NP.NUMERO) END"
        " || ' de ' || TO_CHAR(MAX(NP.DATA_EMISSAO), 'DD/MM/YYYY')"
        " || CASE WHEN N.LOTE_INTEGRAL = 0 AND N.QUANTIDADE_LOTES = 1 THEN ' ENTRADA PARCIAL' END || '; '"
        " FROM TALVO_PEC.NOTA_FISCAL_PRODUTOR NP WHERE NP.ID_ORDEM_COMPRA_GADO = N.ID_ORDEM_COMPRA_GADO"
        " AND NP.ID_PROPRIEDADE_RURAL = N.ID_PROPRIEDADE_RURAL AND NP.CODIGO_FORNECEDOR = N.CODIGO_FORNECEDOR HAVING COUNT(*) > 0)");
    // Each piece is filled by its own arg() before the pieces are joined, so the marker numbers
    // start again in each. The percent sign in '% : ' is followed by a blank and is therefore not
    // a marker. Tax types 5, 6 and 11 are printed as IRRF, INSS and CSLL, only when their sum is
    // above zero; pieces without an amount are NULL and vanish.
    const QString infCpl =
        QStringLiteral("CASE WHEN NVL(N.DESCONTOS, 0) > 0 THEN 'Desconto: ' || %1 || '. ' END").arg(valor.arg(QStringLiteral("N.DESCONTOS")))
        + QStringLiteral(" || CASE WHEN PEC.DESTACA_FUNRURAL = 1 AND NVL(N.VALOR_FUNRURAL, 0) > 0 THEN PPAR.DESCRICAO_FUNRURAL || ' ' || "
                         "TO_CHAR(PPAR.FUNRURAL_PESSOA_FISICA, 'FM990D00', 'NLS_NUMERIC_CHARACTERS='',.''') || '% : ' || %1 || '. ' END")
              .arg(valor.arg(QStringLiteral("N.VALOR_FUNRURAL")))
        + QStringLiteral(" || CASE WHEN NVL(N.ICMS_ORIGEM, 0) > 0 THEN 'ICMS rec. na origem: ' || %1 || '. ' END").arg(valor.arg(QStringLiteral("N.ICMS_ORIGEM")))
        + QStringLiteral(" || CASE WHEN NVL(N.ADIANTAMENTO, 0) > 0 THEN 'Adiantamento: ' || %1 || '. ' END").arg(valor.arg(QStringLiteral("N.ADIANTAMENTO")))
        + QStringLiteral(" || CASE WHEN %1 > 0 THEN 'IRRF: ' || %2 || '. ' END").arg(creditado.arg(5), valor.arg(creditado.arg(5)))
        + QStringLiteral(" || CASE WHEN %1 > 0 THEN 'INSS: ' || %2 || '. ' END").arg(creditado.arg(6), valor.arg(creditado.arg(6)))
        + QStringLiteral(" || CASE WHEN %1 > 0 THEN 'CSLL: ' || %2 || '. ' END").arg(creditado.arg(11), valor.arg(creditado.arg(11)))
        + QStringLiteral(" || ") + nfp
        + QStringLiteral(" || DECODE(TRIM(N.OBSERVACOES_ADICIONAIS), NULL, NULL, N.OBSERVACOES_ADICIONAIS || '. ')");

    // Settlement, property and purchase order are selected for informacaoAdicional, which binds
    // them when it looks up the producers' total and the payments.
    QString sql = QStringLiteral("SELECT /*PRG #8110*/ N.ID_NOTA_FISCAL, N.CODIGO_EMPRESA, N.SEQUENCIAL_NOTA_ENTRADA SEQUENCIAL_NOTA,\n"
                                 "       N.ID_ACERTO, N.ID_PROPRIEDADE_RURAL, N.ID_ORDEM_COMPRA_GADO,\n");
    const auto col = colunas(sql);
    col(QStringLiteral("ENT.ID_ENTIDADE"), "ID_ENTIDADE");
    col(QStringLiteral("TRIM(P.VERSAO_XML_NFE)"), "versao");
    col(QStringLiteral("'NFe' || ") + chave, "id");
    col(QStringLiteral("TALVO.CODIGO_UF_IBGE(E.UF)"), "cUF");
    col(QStringLiteral("LPAD(N.SEQUENCIAL_NOTA_ENTRADA, 9, '0')"), "cNF");
    // The operation text is the alphabetically highest code and name among the note's tax lines,
    // limited to 60 characters. MAX keeps the sub-select to a single row, and the outer join
    // allows a code without a name.
    col(QStringLiteral("SUBSTR((SELECT MAX(TO_CHAR(TRUNC(T.CODIGO_NATUREZA_OPERACAO)) || ' ' || NO.NOME)"
                       " FROM TALVO_MAT.TRIBUTACAO_ENTRADA T, TALVO_MAT.NATUREZA_OPERACAO NO"
                       " WHERE T.SEQUENCIAL_NOTA_ENTRADA = N.SEQUENCIAL_NOTA_ENTRADA"
                       " AND NO.CODIGO_NATUREZA_OPERACAO(+) = T.CODIGO_NATUREZA_OPERACAO), 1, 60)"),
        "natOp");
    // The indicator is already decided in the sub-select N, from the settlement or from the note's
    // payment condition.
    col(QStringLiteral("N.IND_PAG"), "indPag");
    col(QStringLiteral("'55'"), "mod");
    col(QStringLiteral("TO_NUMBER(NVL(TALVO.SO_NUMERO(N.SERIE), '1'))"), "serie");
    col(QStringLiteral("N.NOTA_ENTRADA"), "nNF");
    col(QStringLiteral("TO_CHAR(N.DATA_EMISSAO, 'YYYY-MM-DD')"), "dEmi");
    col(QStringLiteral("TO_CHAR(N.DATA_ENTRADA, 'YYYY-MM-DD')"), "dSaiEnt");
    col(QStringLiteral("'0'"), "tpNF");
    colunasIdentificacaoEmitente(col, chave, QStringLiteral("'1'"));
    col(QStringLiteral("TRIM(ENT.NOME)"), "xNomedest");
    // A producer property supplies the registration, completed with type 'P'; without one the
    // entity's registration is used. The state is that of the city found below.
    col(QStringLiteral("CASE WHEN %1 THEN TALVO.COMPLETAR_IE(PP.INSCRICAO_PRODUTOR, CIT.UF, 'P')"
                       " ELSE TALVO.COMPLETAR_IE(ENT.RG_INSCRICAO, CIT.UF, ENT.TIPO_ENTIDADE) END")
            .arg(temPropriedade),
        "IEdest");
    col(QStringLiteral("' '"), "ISUF");
    col(QStringLiteral("CASE WHEN %1 THEN '02' ELSE '03' END").arg(empresaDest), "TAG_E02_03");
    // %2 is itself a CASE and is inserted in both branches; the test decides only whether 14 or 11
    // characters are kept.
    col(QStringLiteral("CASE WHEN %1 THEN TALVO.SO_ALFANUMERICO(%2, 14) ELSE TALVO.SO_ALFANUMERICO(%2, 11) END")
            .arg(empresaDest, documentoDest),
        "CNPJdest");
    // Street, number and district are tested by the presence of the property, not by its address
    // being filled, so a property with an empty address leaves the street empty.
    col(QStringLiteral("CASE WHEN %1 THEN PP.ENDERECO ELSE ENT.ENDERECO END").arg(temPropriedade), "xLgrdest");
    col(QStringLiteral("NVL(CASE WHEN %1 THEN PP.NUMERO ELSE ENT.NUMERO END, 'SN')").arg(temPropriedade), "nrodest");
    col(QStringLiteral("' '"), "xCpldest");
    col(QStringLiteral("NVL(CASE WHEN %1 THEN PP.BAIRRO ELSE ENT.BAIRRO END, ' ')").arg(temPropriedade), "xBairrodest");
    col(QStringLiteral("TO_CHAR(CIT.CODIGO_MUNICIPIO_IBGE)"), "cMundest");
    col(QStringLiteral("INITCAP(TRIM(CIT.DESCRICAO))"), "xMundest");
    col(QStringLiteral("CIT.UF"), "UFdest");
    col(QStringLiteral("REPLACE(CEPT.CEP, '-', '')"), "CEPdest");
    col(QStringLiteral("'1058'"), "cPaisdest");
    col(QStringLiteral("'BRASIL'"), "xPaisdest");
    col(fone(QStringLiteral("ENT.FONE")), "fonedest");
    colunasTotaisEntrada(col, QStringLiteral("N"), creditado, QStringLiteral("N"));
    colunasTransportadora(col, transporte, QStringLiteral("'X05| '"));
    col(QStringLiteral("NVL(REPLACE(REPLACE(N.PLACA_X, '-', ''), ' ', ''), ' ')"), "placa");
    col(QStringLiteral("NVL(N.UF_PLACA_X, ' ')"), "UF_placa");
    col(QStringLiteral("' '"), "RNTC");
    // The head count is the sum of the cattle kinds; if the note has no such rows the sum is NULL
    // and the described items are added up instead, and without either the result is 0.
    col(QStringLiteral("TO_CHAR(NVL((SELECT SUM(I.QUANTIDADE) FROM TALVO_PEC.ITEM_ESPECIE_NOTA I WHERE I.SEQUENCIAL_NOTA_ENTRADA = N.SEQUENCIAL_NOTA_ENTRADA),"
                       " NVL((SELECT SUM(D.QUANTIDADE) FROM TALVO_PEC.ITEM_DESCRICAO_NOTA D WHERE D.SEQUENCIAL_NOTA_ENTRADA = N.SEQUENCIAL_NOTA_ENTRADA), 0)))"),
        "qVol");
    // The packing field names the group of the animals; with several groups on one note the
    // alphabetically last is shown, so the column stays a single value.
    col(QStringLiteral("NVL((SELECT MAX(G.DESCRICAO) FROM TALVO_PEC.ITEM_ESPECIE_NOTA I, TALVO_PEC.ESPECIE_GADO EG, TALVO_PEC.GRUPO_GADO G"
                       " WHERE I.SEQUENCIAL_NOTA_ENTRADA = N.SEQUENCIAL_NOTA_ENTRADA AND EG.ID_ESPECIE_GADO = I.ID_ESPECIE_GADO"
                       " AND G.ID_GRUPO_GADO = EG.ID_GRUPO_GADO), ' ')"),
        "esp");
    col(QStringLiteral("' '"), "marca");
    col(QStringLiteral("' '"), "nVol");
    // The weight measured at the weighings goes before the weight on the note. The result is put
    // into peso, which then applies the switch, the rounding and the mask.
    col(peso.arg(QStringLiteral("NVL(%1, N.PESO_LIQUIDO)").arg(pesagem.arg(QStringLiteral("PESO_LIQUIDO")))), "pesoL");
    col(peso.arg(QStringLiteral("NVL(%1, N.PESO_BRUTO)").arg(pesagem.arg(QStringLiteral("PESO_BRUTO")))), "pesoB");
    col(QStringLiteral("' '"), "infAdFisco");
    sql += QStringLiteral("       NVL(%1, ' ') \"infCpl\"\n").arg(semQuebra(infCpl));
    // The settlement's receptions name one carrier, or the rows disagree (indicator
    // 2, no carrier); without a settlement the note's own carrier and condition.
    const QString transportadoras = QStringLiteral(
        "(SELECT COUNT(DISTINCT RG.SEQUENCIAL_TRANSPORTADORA) FROM TALVO_PEC.RECEBIMENTO_GADO RG WHERE RG.ID_ORDEM_COMPRA_GADO = A.ID_ORDEM_COMPRA_GADO)");
    // Counts the payment rows of the settlement and sums the days of their forms: no rows give 2,
    // a sum of zero days gives 0, anything else 1. The payment form is outer-joined, and a missing
    // one counts as zero days.
    const QString indicador = QStringLiteral(
        "(SELECT CASE WHEN COUNT(*) = 0 THEN 2 WHEN SUM(NVL(FP.DIAS, 0)) = 0 THEN 0 ELSE 1 END"
        " FROM TALVO_PEC.ACERTO_FORMA_PAGAMENTO AF, TALVO_MAT.FORMA_PAGAMENTO FP"
        " WHERE AF.ID_ACERTO = A.ID_ACERTO AND FP.CODIGO_FORMA_PAGAMENTO(+) = AF.CODIGO_FORMA_PAGAMENTO)");
    // Finds the first weighing, by lowest id, that has a plate, and reads the column named by %1
    // from it. Plate and state therefore come from the same weighing.
    const QString primeiraPesagem = QStringLiteral(
        "(SELECT MAX(PG.%1) FROM TALVO_PEC.PESAGEM_GADO PG WHERE PG.ID_PESAGEM_GADO = (SELECT MIN(P2.ID_PESAGEM_GADO)"
        " FROM TALVO_PEC.PESAGEM_GADO P2 WHERE P2.ID_ORDEM_COMPRA_GADO = A.ID_ORDEM_COMPRA_GADO AND P2.PLACA IS NOT NULL))");
    // The sub-select adds the decided values to the columns of the note under new names (PLACA_X,
    // UF_PLACA_X), as NE.* already contains the originals. With a settlement, exactly one distinct
    // carrier is taken over, none or several leave TRX empty, and several also force indicator 2.
    // The settlement is outer-joined, so a note without one keeps its own carrier, condition and
    // plate.
    sql += QStringLiteral(
               "  FROM (SELECT NE.*, A.ID_ACERTO, A.ID_ORDEM_COMPRA_GADO, A.ICMS_ORIGEM, A.VALOR_FUNRURAL, A.ADIANTAMENTO,\n"
               "               A.LOTE_INTEGRAL, A.QUANTIDADE_LOTES,\n"
               "               CASE WHEN A.ID_ACERTO IS NULL THEN NE.SEQUENCIAL_TRANSPORTADORA WHEN %1 = 1 THEN\n"
               "                 (SELECT MAX(RG.SEQUENCIAL_TRANSPORTADORA) FROM TALVO_PEC.RECEBIMENTO_GADO RG\n"
               "                   WHERE RG.ID_ORDEM_COMPRA_GADO = A.ID_ORDEM_COMPRA_GADO) END TRX,\n"
               "               CASE WHEN A.ID_ACERTO IS NULL THEN NVL(CPG.TIPO_CONDICAO, 0) WHEN %1 > 1 THEN 2 ELSE %2 END IND_PAG,\n"
               "               CASE WHEN A.ID_ACERTO IS NULL THEN NE.PLACA_VEICULO ELSE %3 END PLACA_X,\n"
               "               CASE WHEN A.ID_ACERTO IS NULL THEN NE.UF_PLACA ELSE %4 END UF_PLACA_X\n"
               "          FROM TALVO_MAT.NOTA_ENTRADA NE, TALVO_PEC.ACERTO_NOTA_FISCAL AN, TALVO_PEC.ACERTO A,\n"
               "               TALVO_VEN.CONDICAO_PAGAMENTO CPG\n"
               "         WHERE NE.SEQUENCIAL_NOTA_ENTRADA IN (SELECT NUMERO FROM TALVO.CLAUSULA_IN WHERE CHAVE = 1)\n"
               "           AND AN.SEQUENCIAL_NOTA_ENTRADA(+) = NE.SEQUENCIAL_NOTA_ENTRADA\n"
               "           AND A.ID_ACERTO(+) = AN.ID_ACERTO\n"
               "           AND CPG.SEQUENCIAL_CONDICAO_PAGAMENTO(+) = NE.SEQUENCIAL_CONDICAO_PAGAMENTO) N,\n"
               "       TALVO_MAT.FORNECEDOR F, TALVO_VEN.ENTIDADE ENT, TALVO_PEC.PECUARISTA PEC, TALVO_PEC.PROPRIEDADE_RURAL PP,\n"
               "       TALVO_PEC.PARAMETROS PPAR, TALVO_FIN.CEP CEPT, TALVO_FIN.CIDADE CIT, TALVO_FIS.EMPRESA E, TALVO_FIN.CEP CEPE,\n"
               "       TALVO_FIN.CIDADE CIE, TALVO_VEN.TRANSPORTADORA TRANS, TALVO_VEN.ENTIDADE TE, TALVO_VEN.PARAMETROS P\n"
               " WHERE F.CODIGO_FORNECEDOR(+) = N.CODIGO_FORNECEDOR\n"
               "   AND ENT.ID_ENTIDADE(+) = F.ID_ENTIDADE\n"
               "   AND PEC.ID_ENTIDADE(+) = F.ID_ENTIDADE\n"
               "   AND PP.ID_PROPRIEDADE_RURAL(+) = N.ID_PROPRIEDADE_RURAL\n"
               "   AND PPAR.CODIGO_EMPRESA(+) = N.CODIGO_EMPRESA\n"
               "   AND CEPT.CEP(+) = NVL(PP.CEP, ENT.CEP)\n"
               "   AND CIT.ID_CIDADE(+) = CEPT.CODIGO_CIDADE\n"
               "   AND E.CODIGO_EMPRESA = N.CODIGO_EMPRESA\n"
               "   AND CEPE.CEP(+) = E.CEP\n"
               "   AND CIE.ID_CIDADE(+) = CEPE.CODIGO_CIDADE\n"
               "   AND TRANS.SEQUENCIAL_TRANSPORTADORA(+) = N.TRX\n"
               "   AND TE.ID_ENTIDADE(+) = TRANS.ID_ENTIDADE\n"
               "   AND P.CODIGO_EMPRESA = N.CODIGO_EMPRESA\n"
               " ORDER BY N.NOTA_ENTRADA")
               .arg(transportadoras, indicador, primeiraPesagem.arg(QStringLiteral("PLACA")), primeiraPesagem.arg(QStringLiteral("UF_PLACA")));
    return linhas(sql);
}

// The note's cattle kinds, its described items and the ICMS paid at the origin, in
// one sequence of item numbers.
QStringList itensFaturamentoEntrada()
{
    // The items come in three parts from different tables. They are built through one lambda and
    // joined with UNION ALL, so the parts must agree in number, order and type of columns.
    const QString tagN = QStringLiteral(
        "DECODE(%1, '00', '02', '10', '03', '20', '04', '30', '05', '40', '06', '51', '07', '60', '08', '70', '09', '90', '10', '06')");
    // One operation code is used for the whole note, the highest among its tax lines. It refers to
    // NE, so the FROM text of each part has to include that alias.
    const QString naturezaNota = QStringLiteral(
        "(SELECT TO_CHAR(TRUNC(MAX(T.CODIGO_NATUREZA_OPERACAO))) FROM TALVO_MAT.TRIBUTACAO_ENTRADA T"
        " WHERE T.SEQUENCIAL_NOTA_ENTRADA = NE.SEQUENCIAL_NOTA_ENTRADA)");
    // The kinds and described items carry no ICMS base of their own.
    const QString vbc = QStringLiteral("'0.00'");
    // Most arguments are raw expressions that the lambda formats itself. Three kinds are not: bc
    // must arrive already formatted as money, the situation codes with their default included, and
    // de as the complete text from the first table to the end of the WHERE.
    auto linha = [&](int parte, const QString& ordem, const QString& cProd, const QString& xProd, const QString& ncm, const QString& cfop,
                     const QString& unidade, const QString& quantidade, const QString& unitario, const QString& total, const QString& cst,
                     const QString& bc, const QString& aliquota, const QString& icms, const QString& cstPis, const QString& cstCofins,
                     const QString& de) {
        // The part number and the order expression go in one after the other, which works because
        // the number contains no place marker.
        QString s = QStringLiteral("SELECT %1 PARTE, %2 ORDEM, ").arg(parte).arg(ordem);
        auto col = [&s](const QString& expr, const char* nome) { s += QStringLiteral("%1 \"%2\", ").arg(expr, QLatin1String(nome)); };
        col(QStringLiteral("' '"), "infAdProd");
        col(cProd, "cProd");
        for (const char* branco : {"cEAN", "EX_TIPI", "genero", "cEANtrib", "vFrete", "vSeg", "vDesc", "pRedBC", "modBCST", "pMVast",
                                   "pRedBCST", "vBCST", "pICMSST", "vICMSST", "clEnq", "CNPJProd", "cSelo", "qSelo"})
            col(QStringLiteral("' '"), branco);
        col(xProd, "xProd");
        col(ncm, "NCM");
        col(cfop, "CFOP");
        col(unidade, "uCom");
        col(unidade, "uTrib");
        col(q4(quantidade), "qCom");
        col(q4(quantidade), "qTrib");
        col(q4(unitario), "vUnCom");
        col(q4(unitario), "vUnTrib");
        col(din(total), "vProd");
        // The code given for the CST column also selects the tag, so with the NVL inside it a
        // missing code leads to 40 and record 06 together.
        col(tagN.arg(cst), "TAG_N");
        col(QStringLiteral("'0'"), "orig");
        col(cst, "CST");
        col(QStringLiteral("'3'"), "modBC");
        col(bc, "vBC");
        col(din(aliquota), "pICMS");
        col(din(icms), "vICMS");
        col(QStringLiteral("DECODE(CT.RECUPERA_IPI, 1, 'SIM', 'NAO')"), "CRIA_TAG_O");
        col(QStringLiteral("'999'"), "cEnq");
        col(QStringLiteral("'08'"), "TAG_O07_O08");
        col(QStringLiteral("'52'"), "CST_IPI");
        for (const char* zero : {"vIPI", "vBCIPI", "pIPI", "vBC_PIS", "pPIS", "vPIS", "vBC_COFINS", "pCOFINS", "vCOFINS"})
            col(QStringLiteral("'0.00'"), zero);
        // With the codes passed below, 07 and 04, both fall to the default record 04.
        col(QStringLiteral("DECODE(%1, '01', '02', '02', '02', '03', '03', '99', '05', '04')").arg(cstPis), "TAG_Q");
        col(cstPis, "CST_PIS");
        col(q4(quantidade), "qBCProd");
        col(QStringLiteral("'0.0000'"), "vAliqProd");
        col(QStringLiteral("DECODE(%1, '01', '02', '02', '02', '03', '03', '99', '05', '04')").arg(cstCofins), "TAG_S");
        col(cstCofins, "CST_CONFINS");
        col(q4(quantidade), "qBCProd_COFINS");
        // The last column carries no comma and the FROM follows directly; after this line the part
        // is a complete SELECT.
        s += QStringLiteral("'0.0000' \"vAliqProd_COFINS\"\n  FROM ") + de;
        return s;
    };
    // Part 1, the cattle kinds. The NCM is that of the animal's group, reached by outer joins, so
    // a kind without a group still gives its row with a blank. The unit is CB if the kind has
    // none.
    const QString especies = linha(
        1, QStringLiteral("I.ID_ITEM_ESPECIE_NOTA"), QStringLiteral("TO_CHAR(EG.ID_ESPECIE_GADO)"), QStringLiteral("EG.DESCRICAO"),
        QStringLiteral("NVL(LPAD(REPLACE(CF.CODIGO_NCM, '.', ''), 8, '0'), ' ')"), naturezaNota, QStringLiteral("NVL(EG.UNIDADE, 'CB')"),
        QStringLiteral("I.QUANTIDADE"), QStringLiteral("I.VALOR_UNITARIO"), QStringLiteral("NVL(I.VALOR_TOTAL, 0)"),
        QStringLiteral("NVL(%1, '40')").arg(situacao(QStringLiteral("I.CODIGO_SITUACAO_TRIBUTARIA"))), vbc, QStringLiteral("0"),
        QStringLiteral("0"), QStringLiteral("'07'"), QStringLiteral("'07'"),
        QStringLiteral("TALVO_PEC.ITEM_ESPECIE_NOTA I, TALVO_PEC.ESPECIE_GADO EG, TALVO_PEC.GRUPO_GADO G, TALVO_FIS.CLASSIFICACAO_FISCAL CF,\n"
                       "       TALVO_MAT.NOTA_ENTRADA NE, TALVO.CONFIG_TALVO CT\n"
                       " WHERE I.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA AND NE.SEQUENCIAL_NOTA_ENTRADA = I.SEQUENCIAL_NOTA_ENTRADA\n"
                       "   AND EG.ID_ESPECIE_GADO = I.ID_ESPECIE_GADO AND G.ID_GRUPO_GADO(+) = EG.ID_GRUPO_GADO\n"
                       "   AND CF.ID_CLASSIFICACAO_FISCAL(+) = G.ID_CLASSIFICACAO_FISCAL"));
    // Part 2, the items described in free text. A quantity of zero or NULL is replaced by the
    // weight: quantity 0 and weight 480 give 480.0000. Its own id serves as product code, and
    // there is no NCM.
    const QString descricoes = linha(
        2, QStringLiteral("D.ID_ITEM_DESCRICAO_NOTA"), QStringLiteral("TO_CHAR(D.ID_ITEM_DESCRICAO_NOTA)"),
        QStringLiteral("SUBSTR(D.DESCRICAO, 1, 120)"), QStringLiteral("' '"), naturezaNota, QStringLiteral("'UN'"),
        QStringLiteral("DECODE(NVL(D.QUANTIDADE, 0), 0, D.PESO, D.QUANTIDADE)"), QStringLiteral("D.VALOR_UNITARIO"),
        QStringLiteral("NVL(D.VALOR_TOTAL, 0)"), QStringLiteral("NVL(%1, '40')").arg(situacao(QStringLiteral("D.CODIGO_SITUACAO_TRIBUTARIA"))),
        vbc, QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("'07'"), QStringLiteral("'07'"),
        QStringLiteral("TALVO_PEC.ITEM_DESCRICAO_NOTA D, TALVO_MAT.NOTA_ENTRADA NE, TALVO.CONFIG_TALVO CT\n"
                       " WHERE D.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA AND NE.SEQUENCIAL_NOTA_ENTRADA = D.SEQUENCIAL_NOTA_ENTRADA"));
    // The highest ICMS rate among the producer's notes of the same purchase order, 0 when there is
    // none. It is used twice below, as the rate and to compute the value.
    const QString aliquotaNfp = QStringLiteral(
        "NVL((SELECT MAX(NP.ALIQUOTA_ICMS) FROM TALVO_PEC.NOTA_FISCAL_PRODUTOR NP WHERE NP.ID_ORDEM_COMPRA_GADO = A.ID_ORDEM_COMPRA_GADO), 0)");
    // Part 3 adds one line for the ICMS paid at the origin, only when it is above zero. Quantity
    // is 1 and value and base are the amount itself: 200 at a rate of 12 gives a base of 200.00
    // and an ICMS of 24.00. The fixed code 00 selects the record for full taxation, 02.
    const QString origem = linha(
        3, QStringLiteral("0"), QStringLiteral("'CFOP' || TALVO_MAT.F_NATUREZA_OPERACAO(NE.SEQUENCIAL_NOTA_ENTRADA)"),
        QStringLiteral("'DESPESAS ACESSORIAS-ADICIONAL DE CUSTO'"), QStringLiteral("' '"), naturezaNota, QStringLiteral("'UN'"),
        QStringLiteral("1"), QStringLiteral("A.ICMS_ORIGEM"), QStringLiteral("A.ICMS_ORIGEM"), QStringLiteral("'00'"),
        din(QStringLiteral("A.ICMS_ORIGEM")), aliquotaNfp, QStringLiteral("A.ICMS_ORIGEM * %1 / 100").arg(aliquotaNfp), QStringLiteral("'07'"),
        QStringLiteral("'04'"),
        QStringLiteral("TALVO_PEC.ACERTO_NOTA_FISCAL AN, TALVO_PEC.ACERTO A, TALVO_MAT.NOTA_ENTRADA NE, TALVO.CONFIG_TALVO CT\n"
                       " WHERE AN.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA AND A.ID_ACERTO = AN.ID_ACERTO\n"
                       "   AND NE.SEQUENCIAL_NOTA_ENTRADA = AN.SEQUENCIAL_NOTA_ENTRADA AND NVL(A.ICMS_ORIGEM, 0) > 0"));
    // The numbers run over all three parts, so the origin line is the last: two kinds and one
    // described item take 1 to 3 and it gets 4. The single arg() call keeps the inserted parts
    // from being searched for markers.
    return linhas(QStringLiteral("SELECT /*PRG #8110*/ ROW_NUMBER() OVER (ORDER BY X.PARTE, X.ORDEM) \"nItem\", X.*\n"
                                 "  FROM (%1\n UNION ALL\n%2\n UNION ALL\n%3) X\n ORDER BY X.PARTE, X.ORDEM")
                      .arg(especies, descricoes, origem));
}

} // namespace

// One statement serves all kinds: five parts, each switched on by :TPNF. "F" uses parts 1 to 3,
// "A" parts 2 and 3, "DE" part 3, "FE" part 4 and "DS" part 5, while "ES" and "EC" match none and
// get no rows. Sequence, company and kind have to be bound whatever the kind.
QStringList ConsultaInfCplNFe()
{
    // ICMS given up on sales to public bodies: the base is reduced first, then taxed, with
    // rounding at each step. Base 1000 with a reduction of 10 gives 900, and at 12 percent 108.00.
    // The expression is used in the select list and again in HAVING.
    const QString desconto = QStringLiteral(
        "SUM(ROUND((ISP.BASE_CALCULO - ROUND(ISP.BASE_CALCULO * NVL(ISP.ALIQUOTA_REDUCAO, 0) / 100, 2)) * ISP.ALIQUOTA_ICMS / 100, 2))");
    // A whole operation code is compared with its truncated self and written without decimals,
    // 5101; a code with a variant keeps one decimal, 5101.1.
    const QString natureza = QStringLiteral(
        "DECODE(TS.CODIGO_NATUREZA_OPERACAO, TRUNC(TS.CODIGO_NATUREZA_OPERACAO), TO_CHAR(TRUNC(TS.CODIGO_NATUREZA_OPERACAO)),"
        " TO_CHAR(TS.CODIGO_NATUREZA_OPERACAO, 'FM999990.0'))");
    // HAVING removes the row that an aggregate would give even without items. TRANSLATE swaps
    // points and commas in one pass, so 1,234.50 becomes 1.234,50. PARTE fixes the order of the
    // texts, since UNION ALL promises none, and DISTINCT within a part prints a remark shared by
    // several items once. The final ORDER BY names positions because the parts have no common
    // table.
    return linhas(
        QStringLiteral(
            "SELECT /*PRG #8110*/ 1 PARTE, 'VALOR DO ICMS DESCONTADO R$ ' || TRANSLATE(TRIM(TO_CHAR(%1, '999,999.99')), '.,', ',.') OBSERVACAO\n"
            "  FROM TALVO_VEN.ITEM_SAIDA_PRODUTO ISP, TALVO_MAT.NOTA_SAIDA NS, TALVO_VEN.PEDIDO PE, TALVO_VEN.CATEGORIA_PEDIDO CP\n"
            " WHERE :TPNF = 'F'\n"
            "   AND NS.SEQUENCIAL_NOTA_SAIDA = :SEQUENCIAL_NOTA\n"
            "   AND NS.CODIGO_EMPRESA = :CODIGO_EMPRESA\n"
            "   AND ISP.SEQUENCIAL_NOTA_SAIDA = NS.SEQUENCIAL_NOTA_SAIDA\n"
            "   AND PE.SEQUENCIAL_PEDIDO = NS.SEQUENCIAL_PEDIDO\n"
            "   AND CP.SEQUENCIAL_CATEGORIA_PEDIDO = PE.SEQUENCIAL_CATEGORIA_PEDIDO\n"
            "   AND CP.VENDA_ORGAO_PUBLICO = 1\n"
            "HAVING %1 IS NOT NULL\n"
            "UNION ALL\n"
            "SELECT DISTINCT 2 PARTE, 'Nat. Op.: ' || %2 || ' Base Calc. Prod.: ' || %3\n"
            "       || ' Valor ' || DECODE(TS.CODIGO_TIPO_IMPOSTO, 1, 'ICMS', 3, 'PIS', 4, 'COFINS') || ' Prod.: ' || %4\n"
            "       || ' Aliq.: ' || %5 || ' ' || SUBSTR(REPLACE(REPLACE(TS.OBSERVACOES, CHR(13), ''), CHR(10), ''), 1, 20) || '; ' OBSERVACAO\n"
            "  FROM TALVO_FIS.TRIBUTACAO_SAIDA TS, TALVO_MAT.NOTA_SAIDA NS, TALVO_VEN.CATEGORIA_PEDIDO CP\n"
            " WHERE :TPNF IN ('F', 'A')\n"
            "   AND NS.SEQUENCIAL_NOTA_SAIDA = :SEQUENCIAL_NOTA\n"
            "   AND TS.SEQUENCIAL_NOTA_SAIDA = NS.SEQUENCIAL_NOTA_SAIDA\n"
            "   AND CP.SEQUENCIAL_CATEGORIA_PEDIDO = NS.SEQUENCIAL_CATEGORIA_PEDIDO\n"
            "   AND TS.CODIGO_TIPO_IMPOSTO IN (1, 3, 4)\n"
            "   AND TS.CODIGO_TIPO_TRIBUTACAO = 1\n"
            "   AND NVL(CP.CALCULA_ICMS_SOBRE_FRETE, 0) = 0\n"
            "   AND NVL(CP.CATEGORIA_SEROSA, 0) = 0\n"
            "UNION ALL\n"
            "SELECT DISTINCT 3 PARTE, REPLACE(REPLACE(IGI.OBSERVACAO, CHR(13), ''), CHR(10), '') OBSERVACAO\n"
            "  FROM TALVO_VEN.ITEM_GRUPO_ICMS IGI, TALVO_MAT.NOTA_SAIDA NS, TALVO_VEN.ITEM_SAIDA_PRODUTO ISP,\n"
            "       TALVO_VEN.PRODUTO PR, TALVO_FIN.CLIENTE C, TALVO_MAT.ESTADO ES\n"
            " WHERE :TPNF IN ('F', 'A', 'DE')\n"
            "   AND NS.SEQUENCIAL_NOTA_SAIDA = :SEQUENCIAL_NOTA\n"
            "   AND ISP.SEQUENCIAL_NOTA_SAIDA = NS.SEQUENCIAL_NOTA_SAIDA\n"
            "   AND PR.SEQUENCIAL_PRODUTO = ISP.SEQUENCIAL_PRODUTO\n"
            "   AND C.CODIGO_CLIENTE = NS.CODIGO_CLIENTE\n"
            "   AND ES.UF = C.UF\n"
            "   AND IGI.SEQUENCIAL_CATEGORIA_PEDIDO = NS.SEQUENCIAL_CATEGORIA_PEDIDO\n"
            "   AND IGI.SEQUENCIAL_GRUPO_ICMS = PR.SEQUENCIAL_GRUPO_ICMS\n"
            "   AND IGI.DESTINO = ES.CODIGO_REGIAO_UF\n"
            "   AND TRIM(IGI.OBSERVACAO) IS NOT NULL\n"
            "UNION ALL\n"
            "SELECT DISTINCT 4 PARTE, REPLACE(REPLACE(IGI.OBSERVACAO, CHR(13), ''), CHR(10), '') || '; ' OBSERVACAO\n"
            "  FROM TALVO_VEN.ITEM_GRUPO_ICMS IGI, TALVO_PEC.PARAMETROS PPAR\n"
            " WHERE :TPNF = 'FE'\n"
            "   AND PPAR.CODIGO_EMPRESA = :CODIGO_EMPRESA\n"
            "   AND IGI.SEQUENCIAL_GRUPO_ICMS = PPAR.SEQUENCIAL_GRUPO_ICMS\n"
            "   AND IGI.CODIGO_NATUREZA_OPERACAO = TALVO_MAT.NATUREZA_DEVOLUCAO(:SEQUENCIAL_NOTA)\n"
            "   AND TRIM(IGI.OBSERVACAO) IS NOT NULL\n"
            "UNION ALL\n"
            "SELECT DISTINCT 5 PARTE, REPLACE(REPLACE(IGI.OBSERVACAO, CHR(13), ''), CHR(10), '') OBSERVACAO\n"
            "  FROM TALVO_VEN.DEVOLUCAO_CLIENTE DC, TALVO_VEN.DEVOLUCAO_CLIENTE_NOTA DCN, TALVO_MAT.NOTA_SAIDA NS,\n"
            "       TALVO_VEN.ITEM_GRUPO_ICMS IGI, TALVO_VEN.ITEM_SAIDA_PRODUTO ISP, TALVO_VEN.PRODUTO PR,\n"
            "       TALVO_FIN.CLIENTE C, TALVO_MAT.ESTADO ES\n"
            " WHERE :TPNF = 'DS'\n"
            "   AND DC.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA\n"
            "   AND DCN.ID_DEVOLUCAO_CLIENTE = DC.ID_DEVOLUCAO_CLIENTE\n"
            "   AND NS.SEQUENCIAL_NOTA_SAIDA = DCN.SEQUENCIAL_NOTA_SAIDA\n"
            "   AND ISP.SEQUENCIAL_NOTA_SAIDA = NS.SEQUENCIAL_NOTA_SAIDA\n"
            "   AND PR.SEQUENCIAL_PRODUTO = ISP.SEQUENCIAL_PRODUTO\n"
            "   AND C.CODIGO_CLIENTE = NS.CODIGO_CLIENTE\n"
            "   AND ES.UF = C.UF\n"
            "   AND IGI.SEQUENCIAL_CATEGORIA_PEDIDO = NS.SEQUENCIAL_CATEGORIA_PEDIDO\n"
            "   AND IGI.SEQUENCIAL_GRUPO_ICMS = PR.SEQUENCIAL_GRUPO_ICMS\n"
            "   AND IGI.DESTINO = ES.CODIGO_REGIAO_UF\n"
            "   AND TRIM(IGI.OBSERVACAO) IS NOT NULL\n"
            " ORDER BY 1, 2")
            .arg(desconto, natureza, br(QStringLiteral("TS.BASE_CALCULO")), br(QStringLiteral("TS.IMPOSTO_DEBITADO")),
                 br(QStringLiteral("TS.ALIQUOTA"))));
}

// Totals the producer's notes of one purchase order and property. EXISTS asks whether a note
// shares an animal kind with the incoming note; a join instead would count a producer's note once
// per matching kind and inflate the sum.
QStringList ConsultaTotalNFP()
{
    return linhas(QStringLiteral(
        "SELECT /*PRG #8110*/ 'Total NFP.: ' || %1 || ';' NFP_VALOR_TOTAL\n"
        "  FROM TALVO_PEC.NOTA_FISCAL_PRODUTOR NP\n"
        " WHERE NP.ID_ORDEM_COMPRA_GADO = :ID_ORDEM_COMPRA_GADO\n"
        "   AND NP.ID_PROPRIEDADE_RURAL = :ID_PROPRIEDADE_RURAL\n"
        "   AND EXISTS (SELECT 1 FROM TALVO_PEC.ITEM_NOTA_FISCAL_PRODUTOR INP, TALVO_PEC.ITEM_ESPECIE_NOTA IEN\n"
        "                WHERE INP.ID_NOTA_FISCAL_PRODUTOR = NP.ID_NOTA_FISCAL_PRODUTOR\n"
        "                  AND IEN.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA\n"
        "                  AND IEN.ID_ESPECIE_GADO = INP.ID_ESPECIE_GADO)")
                      .arg(br(QStringLiteral("SUM(NP.VALOR_TOTAL)"))));
}

// One row per payment of the settlement, as a finished text with a leading blank and a closing
// semicolon, so informacaoAdicional can append the rows without separators. The payment's id
// settles the order of payments on the same day.
QStringList ConsultaNPR()
{
    return linhas(QStringLiteral(
        "SELECT /*PRG #8110*/ ' Vlr.: ' || %1 || ' Venc.: ' || TO_CHAR(AF.DATA, 'DD/MM/YYYY') || ';' NPR\n"
        "  FROM TALVO_PEC.ACERTO_FORMA_PAGAMENTO AF\n"
        " WHERE AF.ID_ACERTO = :ID_ACERTO\n"
        " ORDER BY AF.DATA, AF.ID_ACERTO_FORMA_PAGAMENTO")
                      .arg(br(QStringLiteral("AF.VALOR"))));
}

// Chooses the builders by kind and returns an empty set for a kind it does not know, which the
// database source turns into an error. The titles are not set here; NFeConsultas adds them for "F"
// and "A".
ConsultasNFe ConsultasPadraoNFe(const QString& tpnf)
{
    ConsultasNFe c;
    if (tpnf == u"F") {
        c.cabecalho = cabecalhoFaturamento();
        c.itens = itensFaturamento();
    } else if (tpnf == u"A") {
        c.cabecalho = cabecalhoAvulsa();
        c.itens = itensAvulsa();
        c.referencias = referenciasAvulsa();
    } else if (tpnf == u"DE") {
        // The builder names follow the original movement and not the note: "DE" returns an entry
        // and is written on an outgoing note, while "DS" further down returns a sale and is
        // written on an incoming one.
        c.cabecalho = cabecalhoDevolucaoEntrada();
        c.itens = itensDevolucaoEntrada();
        c.referencias = referenciasDevolucaoEntrada();
    } else if (tpnf == u"FE") {
        c.cabecalho = cabecalhoFaturamentoEntrada();
        c.itens = itensFaturamentoEntrada();
    } else if (tpnf == u"ES" || tpnf == u"EC") {
        // "ES" and "EC" share the header builder, told apart by the flag, but read their items
        // from different tables: the entry's items or the milk received.
        c.cabecalho = cabecalhoEntradaSuprimento(tpnf == u"EC");
        c.itens = tpnf == u"EC" ? itensCooperados() : itensEntradaSuprimento();
    } else if (tpnf == u"DS") {
        c.cabecalho = cabecalhoDevolucaoSaida();
        c.itens = itensDevolucaoSaida();
        c.referencias = referenciasDevolucaoSaida();
    }
    // The information statement is common to the known kinds. Leaving it empty for an unknown one
    // keeps the whole set empty.
    if (!c.cabecalho.isEmpty())
        c.informacao = ConsultaInfCplNFe();
    return c;
}

} // namespace talvo::edoc
