// Oracle statements as the product writes them, run on the emulation, with the
// rows Oracle gives.

#include "tests/platform/oracle/OracleFixture.h"
#include "platform/oracle/Registry.h"
#include "platform/oracle/Sqlite.h"
#include "tests/support/SqlitePlan.h"

#include <QVariantList>

#include <sqlite3.h>

namespace talvo::oracle::test {
namespace {

struct Case {
    const char* what;
    const char* sql;
    const char* rows;              // the rows, or the code of the error Oracle raises ("ORA-00979")
    QVariantList binds = {};       // ?1, ?2 ...
    const char* kinds = nullptr;   // the columns' types as Oracle describes them ("NUMBER|VARCHAR2|DATE")
    const char* setup = nullptr;   // a script run first
};

// TALVO.POS as the product's package has it: where a text first holds another, 0 if not.
void registerPos()
{
    Registry::instance().addFunction("TALVO.POS", [](CallContext&, const QVariantList& a) -> QVariant {
        if (a.value(0).isNull() || a.value(1).isNull())
            return {};
        return qlonglong(a[0].toString().indexOf(a[1].toString()) + 1);
    });
}

// Names with capitals, small letters, accents and dashes, and title numbers.
constexpr const char* kNomes =
    "CREATE TABLE tx_nome (id NUMBER(5), nome VARCHAR2(20), numero VARCHAR2(10));\n"
    "INSERT INTO tx_nome VALUES (1, 'B', '100');\nINSERT INTO tx_nome VALUES (2, 'Á', '10-5');\n"
    "INSERT INTO tx_nome VALUES (3, 'a', '99');\nINSERT INTO tx_nome VALUES (4, 'Zé', '100-1');\n"
    "INSERT INTO tx_nome VALUES (5, 'ação', '1000');\nINSERT INTO tx_nome VALUES (6, 'z', '10');\n";

const Case kCases[] = {
    // dual, pseudo-columns, session
    {"dual", "select 1 from dual", "1"},
    {"schema dual", "SELECT 'x' FROM talvo.dual", "x"},
    {"sysdate keeps the time", "select sysdate from dual", "2024-03-15 14:30:00"},
    {"current_date", "select current_date, current_timestamp from dual", "2024-03-15 14:30:00|2024-03-15 14:30:00"},
    {"user and uid", "select user, uid from dual", "TALVO|0"},
    {"rowid", "select codigo from talvo_mat.produto where rowid = 2", "3"},
    {"sessiontimezone has an offset", "select length(sessiontimezone) from dual", "6"},
    // qualified and unqualified names
    {"schema.table.column", "select talvo_mat.produto.descricao from talvo_mat.produto where codigo = 1", "Carne"},
    {"table name as qualifier", "select produto.codigo from talvo_mat.produto where produto.codigo = 3", "3"},
    // rownum
    {"rownum = 1 is taken before ORDER BY",
     "select descricao from talvo_mat.produto where rownum = 1 order by descricao", "Osso"},
    {"rownum in the select list numbers rows before the sort",
     "select rownum, descricao from talvo_mat.produto order by descricao", "3|Carne;2|Couro;1|Osso"},
    {"rownum limit under an aggregate", "select count(*) from talvo_mat.produto where rownum <= 2", "2"},
    {"rownum < n", "select descricao from talvo_mat.produto where rownum < 3", "Osso;Couro"},
    {"rownum = 2 gives nothing", "select codigo from talvo_mat.produto where rownum = 2", ""},
    {"rownum with a join and ORDER BY",
     "SELECT P.CODIGO, T.ID FROM TALVO_MAT.PRODUTO P, TALVO_FIN.TITULO T WHERE T.CODIGO_PRODUTO = P.CODIGO "
     "AND P.CODIGO = 1 AND ROWNUM = 1 ORDER BY T.ID DESC",
     "1|1"},
    {"numbered subquery picked by its number",
     "select valor from (select t.valor, rownum reg from talvo_fin.titulo t where t.codigo_produto = 1 "
     "order by t.valor desc) where reg = 2",
     "20.2"},
    {"max(rownum) per group",
     "select codigo_produto, max(rownum) num from talvo_fin.titulo group by codigo_produto order by 1", "1|2;2|4"},
    // joins and set operators
    {"(+) outer join",
     "select p.codigo, t.id from talvo_mat.produto p, talvo_fin.titulo t where p.codigo = t.codigo_produto(+) "
     "order by p.codigo, t.id",
     "1|1;1|2;2|3;2|4;3|NULL"},
    {"(+) with a constant on the outer table",
     "select p.codigo, t.id from talvo_mat.produto p, talvo_fin.titulo t where p.codigo = t.codigo_produto(+) "
     "and t.valor(+) > 1 order by p.codigo, t.id",
     "1|1;1|2;2|NULL;3|NULL"},
    {"(+) on the left side",
     "select p.codigo, count(t.id) from talvo_fin.titulo t, talvo_mat.produto p where t.codigo_produto(+) = p.codigo "
     "group by p.codigo order by p.codigo",
     "1|2;2|2;3|0"},
    {"(+) after two plain tables, its condition on the first",
     "select p.codigo, t.id, q.codigo from talvo_mat.produto p, talvo_mat.produto q, talvo_fin.titulo t "
     "where q.codigo = p.codigo and p.codigo = t.codigo_produto(+) order by 1, 2",
     "1|1|1;1|2|1;2|3|2;2|4|2;3|NULL|3"},
    {"ANSI join", "select p.descricao from talvo_mat.produto p left join talvo_fin.titulo t on t.codigo_produto = p.codigo "
                  "where t.id is null",
     "Couro"},
    {"MINUS", "select codigo from talvo_mat.produto minus select codigo_produto from talvo_fin.titulo", "3"},
    {"UNION ALL with ORDER BY", "select 2 n from dual union all select 1 from dual order by 1", "1;2"},
    {"count distinct leaves out NULLs, 2 and 2.0 being one value",
     "select count(distinct vencimento), count(distinct codigo_produto), count(distinct valor * 0), "
     "count(distinct decode(id, 1, 2, 2, 2.0, 3, 2.5)) from talvo_fin.titulo",
     "2|2|1|2"},
    {"count distinct per row of a correlated subquery, 0 where it finds nothing",
     "select p.codigo, (select count(distinct t.vencimento) from talvo_fin.titulo t where t.codigo_produto = p.codigo) "
     "from talvo_mat.produto p order by p.codigo",
     "1|2;2|1;3|0"},
    {"count distinct by group", "select codigo_produto, count(distinct to_char(vencimento, 'YYYY')) from talvo_fin.titulo "
                                "group by codigo_produto order by 1",
     "1|1;2|1"},
    {"analytic sum", "select id, sum(valor) over (partition by codigo_produto) from talvo_fin.titulo order by id",
     "1|30.3;2|30.3;3|0.3;4|0.3"},
    {"row_number", "select id, row_number() over (partition by codigo_produto order by valor desc) from talvo_fin.titulo "
                   "order by id",
     "1|2;2|1;3|2;4|1"},
    {"ORDER BY puts NULL last", "select codigo from talvo_mat.produto order by preco", "2;1;3"},
    {"ORDER BY DESC puts NULL first", "select codigo from talvo_mat.produto order by preco desc", "3;1;2"},
    {"WITH", "with caros as (select codigo from talvo_mat.produto where preco > 1) select codigo from caros", "1"},
    {"IN subquery and EXISTS",
     "select codigo from talvo_mat.produto p where exists (select 1 from talvo_fin.titulo t where t.codigo_produto = "
     "p.codigo and t.valor > 10) and codigo in (select codigo_produto from talvo_fin.titulo)",
     "1"},
    // functions
    {"decode", "select decode(codigo, 1, 'um', 2, 'dois', 'outro') from talvo_mat.produto order by codigo",
     "um;dois;outro"},
    {"decode matches NULL", "select decode(preco, null, 'sem', 'com') from talvo_mat.produto order by codigo",
     "com;com;sem"},
    {"nvl and nvl2", "select nvl(preco, 0), nvl2(preco, 'S', 'N') from talvo_mat.produto where codigo = 3", "0|N"},
    {"empty text is NULL", "select nvl('', 'vazio'), length(''), 'a' || null || 'b' from dual", "vazio|NULL|ab"},
    {"'' never equals", "select count(*) from talvo_mat.produto where descricao = ''", "0"},
    {"concatenating numbers uses the decimal comma", "select 'R$ ' || preco from talvo_mat.produto where codigo = 1",
     "R$ 10,1"},
    {"to_char number masks", "select to_char(1234.5, '9G999D99'), to_char(0.5, '990.00'), to_char(7, 'FM000'), "
                             "to_char(-12, '999') from dual",
     " 1.234,50|   0.50|007| -12"},
    {"to_char FM and 09", "select to_char(1, '09'), to_char(1.5, 'FM999.99'), to_char(12345, '999') from dual",
     " 01|1.5|####"},
    {"to_char without mask", "select to_char(0.5), to_char(12), to_char(sysdate) from dual", ",5|12|15/03/2024"},
    {"to_char dates", "select to_char(data_cadastro, 'DD/MM/YYYY HH24:MI:SS'), to_char(data_cadastro, 'fmDD \"de\" "
                      "Month \"de\" YYYY') from talvo_mat.produto where codigo = 1",
     "31/01/2024 10:15:00|31 de Janeiro de 2024"},
    {"to_char day formats in any case",
     "select to_char(data_cadastro, 'dd/mm/yyyy'), to_char(data_cadastro, 'Dd/Mm/yyyy hh24:mi:ss'), "
     "to_char(to_date('05/07/0099 01:02:03', 'DD/MM/YYYY HH24:MI:SS'), 'DD/MM/YYYY HH24:MI:SS'), "
     "to_char(data_cadastro, 'DD/MM/YYYY HH24:MI') from talvo_mat.produto where codigo = 1",
     "31/01/2024|31/01/2024 10:15:00|05/07/0099 01:02:03|31/01/2024 10:15"},
    {"to_char month and day names", "select to_char(sysdate, 'MON'), to_char(sysdate, 'DY'), to_char(sysdate, 'D') "
                                    "from dual",
     "MAR|SEX|6"},
    {"to_date masks", "select to_date('05/03/24', 'DD/MM/RR'), to_date('2024-12-01 23:59:58', 'YYYY-MM-DD HH24:MI:SS'), "
                      "to_date('15-MAR-2024', 'DD-MON-YYYY') from dual",
     "2024-03-05 00:00:00|2024-12-01 23:59:58|2024-03-15 00:00:00"},
    {"to_date RRRR with two digits", "select to_date('01/01/99', 'DD/MM/RRRR') from dual", "1999-01-01 00:00:00"},
    {"to_number", "select to_number('1234,56'), to_number('12'), to_number('1,5') + 1 from dual", "1234.56|12|2.5"},
    {"trunc of dates and numbers", "select trunc(data_cadastro), trunc(data_cadastro, 'MM'), trunc(15.79, 1), "
                                   "trunc(-15.79) from talvo_mat.produto where codigo = 1",
     "2024-01-31 00:00:00|2024-01-01 00:00:00|15.7|-15"},
    {"round half away from zero", "select round(2.5), round(-2.5), round(2.675, 2), round(1234.5, -2) from dual",
     "3|-3|2.68|1200"},
    {"add_months end of month", "select add_months(data_cadastro, 1), add_months(to_date('29/02/2024', 'DD/MM/YYYY'), 12), "
                                "add_months(to_date('15/01/2024','DD/MM/YYYY'), -1) from talvo_mat.produto where codigo = 1",
     "2024-02-29 10:15:00|2025-02-28 00:00:00|2023-12-15 00:00:00"},
    {"date arithmetic", "select data_cadastro + 1, trunc(sysdate) - trunc(data_cadastro), sysdate - 0.5 "
                        "from talvo_mat.produto where codigo = 1",
     "2024-02-01 10:15:00|44|2024-03-15 02:30:00"},
    {"instr with occurrence", "select instr('a;b;c', ';'), instr('a;b;c', ';', 1, 2), instr('a;b;c', ';', -1), "
                              "instr('abc', 'x') from dual",
     "2|4|4|0"},
    {"substr", "select substr('Frigorifico', 0, 4), substr('Frigorifico', -3), substr('abc', 5), substr('abc', 2, 0) "
               "from dual",
     "Frig|ico|NULL|NULL"},
    {"lpad and rpad", "select lpad('7', 3, '0'), rpad('ab', 4, '.'), lpad('abcdef', 3), '[' || rpad('x', 3) || ']' "
                      "from dual",
     "007|ab..|abc|[x  ]"},
    {"translate, replace, chr", "select translate('1.234-5', '.-', '/'), replace('a,b', ','), replace('aXb', 'X', "
                                "'YY'), chr(65) || chr(66) from dual",
     "1/2345|ab|aYYb|AB"},
    {"length and trim", "select length('ação'), trim('  x  '), ltrim('00012', '0'), trim(both '*' from '**a**'), "
                        "trim('   ') from dual",
     "4|x|12|a|NULL"},
    {"upper of accented text", "select upper('ação'), initcap('carne bovina') from dual", "AÇÃO|Carne Bovina"},
    {"greatest and least", "select greatest(1, 3, 2), least('b', 'a'), greatest(1, null) from dual", "3|a|NULL"},
    {"mod, ceil, floor, power", "select mod(10, 3), mod(-7, 2), mod(5, 0), ceil(1.2), floor(-1.2), power(2, 10) "
                                "from dual",
     "1|-1|5|2|-2|1024"},
    {"listagg in order", "select listagg(id, ',') within group (order by id desc) from talvo_fin.titulo", "4,3,2,1"},
    {"case", "select case when preco > 1 then 'caro' when preco is null then 'sem' else 'barato' end "
             "from talvo_mat.produto order by codigo",
     "caro;barato;sem"},
    {"extract and last_day", "select extract(year from sysdate), last_day(sysdate) from dual", "2024|2024-03-31 14:30:00"},
    {"date literal", "select count(*) from talvo_fin.titulo where vencimento = date '2024-04-10'", "2"},
    {"between with arithmetic", "select count(*) from talvo_fin.titulo where valor between 0.1 and 10 + 0.1", "3"},
    // money stays exact
    {"exact sum of cents", "select sum(valor) from talvo_fin.titulo where codigo_produto = 2", "0.3"},
    {"exact equality after a sum", "select count(*) from dual where (select sum(valor) from talvo_fin.titulo "
                                   "where codigo_produto = 2) = 0.3",
     "1"},
    {"exact addition", "select 0.1 + 0.2, 1.1 - 1 from dual", "0.3|0.1"},
    {"avg", "select avg(valor) from talvo_fin.titulo where codigo_produto = 1", "15.15"},
    {"division keeps the fraction", "select 2/100, 7/2, 10/4*2, 1/3, -1/8 from dual", "0.02|3.5|5|0.333333333333333|-0.125"},
    {"division of money", "select valor / 2, sum(valor) / count(*) from talvo_fin.titulo where id = 1 group by valor",
     "5.05|10.1"},
    {"exact products", "select 1.1 * 1.1, count(*) from dual where 0.1 * 3 = 0.3 and 10.1 / 10 = 1.01", "1.21|1"},
    {"text numbers in arithmetic", "select '1,5' * 2, '3' / '4' from dual", "3|0.75"},
    // LIKE tells upper from lower case, as Oracle's does
    {"LIKE is case-sensitive",
     "select (select count(*) from dual where 'ABC' like 'a%'), (select count(*) from dual where 'ABC' like 'A%'), "
     "(select count(*) from dual where 'abc' not like 'A%') from dual",
     "0|1|1"},
    {"LIKE on a column", "select descricao from talvo_mat.produto where descricao like 'C%' or descricao like '%SSO' "
                         "order by 1",
     "Carne;Couro"},
    {"LIKE with ESCAPE",
     "select (select count(*) from dual where '10%' like '10\\%' escape '\\'), "
     "(select count(*) from dual where '100' like '10\\%' escape '\\'), "
     "(select count(*) from dual where 'A_B' like 'a\\_%' escape '\\') from dual",
     "1|0|0"},
    // TO_NUMBER through a format model, as the invoice items read the XML's unit value
    {"to_number with a format reads what the format has places for",
     "select to_number('1234.5678', '999999999990D0000', 'NLS_NUMERIC_CHARACTERS=''.,'''), "
     "to_number('-0.5', '990D00', 'NLS_NUMERIC_CHARACTERS=''.,'''), to_number('1.234,5', '9G999D99'), "
     "to_number('12', '9999') from dual",
     "1234.5678|-0.5|1234.5|12"},
    {"to_number: a group character where the format has no G",
     "select to_number('1234,5678', '999999999990D0000', 'NLS_NUMERIC_CHARACTERS=''.,''') from dual", "ORA-01722"},
    {"to_number: more integer digits than the format has places",
     "select to_number('12345678901234.5', '990D0', 'NLS_NUMERIC_CHARACTERS=''.,''') from dual", "ORA-01722"},
    {"to_number: more decimals than the format has places",
     "select to_number('1.2345', '9D99', 'NLS_NUMERIC_CHARACTERS=''.,''') from dual", "ORA-01722"},
    // ROWNUM is given as rows pass the WHERE; analytic functions come after it
    {"analytic functions count the rows a ROWNUM condition keeps",
     "select count(*) over (), sum(valor) over () from talvo_fin.titulo where rownum <= 2", "2|30.3;2|30.3"},
    {"analytic functions over joined rows a ROWNUM condition keeps",
     "select count(1) over () from talvo_fin.titulo t, talvo_mat.produto p where p.codigo = t.codigo_produto "
     "and rownum <= 3",
     "3;3;3"},
    // the members of a compound query give each column one type
    {"UNION ALL of a text and a number", "select to_char(null) from dual union all select 1 from dual", "ORA-01790"},
    {"UNION ALL of a date and a number",
     "select data_cadastro from talvo_mat.produto union all select codigo from talvo_mat.produto", "ORA-01790"},
    // date minus date is a number, whatever gives the first date
    {"a bound date minus a column",
     "select trunc(?1) - trunc(data_cadastro), greatest(trunc(?1) - trunc(data_cadastro), 0), "
     "least(trunc(?1) - trunc(data_cadastro), 100), trunc(sysdate) - trunc(data_cadastro) "
     "from talvo_mat.produto where codigo = 1",
     "44|44|44|44", {QDateTime(QDate(2024, 3, 15), QTime(9, 0))}, "NUMBER|NUMBER|NUMBER|NUMBER"},
    // a NULL literal where the function's type is decided
    {"NVL, NVL2, COALESCE and CASE with a NULL literal give a number",
     "select nvl(null, 0), nvl(preco, null), nvl2(preco, null, 0), coalesce(null, 0), "
     "case when preco > 1 then null else 0 end, case when preco is null then 0 else null end "
     "from talvo_mat.produto where codigo = 3",
     "0|NULL|0|0|0|0", {}, "NUMBER|NUMBER|NUMBER|NUMBER|NUMBER|NUMBER"},
    {"DECODE whose first result is NULL gives a text",
     "select decode(codigo, 3, null, 1.5), decode(codigo, 2, null, 'x'), decode(codigo, 2, 0, null) "
     "from talvo_mat.produto where codigo = 2",
     "1,5|NULL|0", {}, "VARCHAR2|VARCHAR2|NUMBER"},
    // the title renumbering, as a block sends it with its binds
    {"renumbering a title over bound values",
     "select to_char(?1) || substr(?2, talvo.pos(?2, '-'), length(?2)) from dual", "345-2",
     {qlonglong(345), QString("12-2")}, "VARCHAR2"},
    {"renumbering a title as a block assigns it, each use of a value bound apart",
     "SELECT TO_CHAR(?1)||SUBSTR(?2,TALVO.POS(?3,'-'),LENGTH(?4)) FROM DUAL", "345-2",
     {345.0, QString("12-2"), QString("12-2"), QString("12-2")}, "VARCHAR2"},
    // a value of a row no row reaches is never computed
    {"division by zero in a query whose WHERE is false", "select 1 / 0 from dual where 1 = 0", ""},
    {"division by zero in a query of no rows", "select codigo, 1 / 0 from talvo_mat.produto where codigo = 9", ""},
    {"a null divided by zero, a value by null and a fraction of a row's values",
     "select nullif(codigo, codigo) / (codigo - codigo), codigo / nullif(codigo, codigo), -codigo / (codigo + 2) "
     "from talvo_mat.produto where codigo = 2",
     "NULL|NULL|-0.5"},
    {"a value divided by zero in a row's values", "select codigo / (codigo - codigo) from talvo_mat.produto where codigo = 2",
     "ORA-01476"},
    // what Oracle refuses in a query block
    {"a column neither grouped nor aggregated",
     "select codigo_produto, vencimento, count(*) from talvo_fin.titulo group by codigo_produto", "ORA-00979"},
    {"ORDER BY a column neither grouped nor aggregated",
     "select codigo_produto, count(*) from talvo_fin.titulo group by codigo_produto order by vencimento",
     "ORA-00979"},
    {"grouped expressions, aliases and places",
     "select t.codigo_produto cp, to_char(vencimento, 'YYYY') ano, count(*) n, max(valor) + 1 from talvo_fin.titulo t "
     "where vencimento is not null group by t.codigo_produto, to_char(vencimento, 'YYYY') "
     "having count(*) > 0 order by codigo_produto, n desc, 2",
     "1|2024|2|21.2;2|2024|1|1.1"},
    {"a grouped expression that begins with another grouped one",
     "select descricao || ' ' || codigo, count(*) from talvo_mat.produto group by descricao, descricao || ' ' || codigo "
     "order by 1",
     "Carne 1|1;Couro 3|1;Osso 2|1"},
    {"an aggregate beside a plain column without GROUP BY",
     "select codigo_produto, count(*) from talvo_fin.titulo", "ORA-00937"},
    {"a nested group function without GROUP BY", "select max(count(*)) from talvo_fin.titulo", "ORA-00978"},
    {"a group function in WHERE", "select codigo from talvo_mat.produto where count(*) > 1", "ORA-00934"},
    {"SELECT DISTINCT ordered by a column it does not select",
     "select distinct codigo_produto from talvo_fin.titulo order by valor", "ORA-01791"},
    {"SELECT DISTINCT ordered by what it selects",
     "select distinct t.codigo_produto from talvo_fin.titulo t order by codigo_produto desc", "2;1"},
    {"NEXTVAL with ORDER BY", "select talvo_mat.sq_produto.nextval from talvo_mat.produto order by codigo",
     "ORA-02287"},
    {"NEXTVAL with DISTINCT", "select distinct talvo_mat.sq_produto.nextval from dual", "ORA-02287"},
    // a number drawn is never given again, whatever becomes of the work that drew it
    {"NEXTVAL after a rolled-back NEXTVAL",
     "select talvo_mat.sq_produto.nextval, (select count(*) from talvo_mat.produto where codigo >= 100) from dual",
     "101|0", {}, nullptr,
     "LOCK TABLE talvo_mat.produto IN EXCLUSIVE MODE;\n"
     "INSERT INTO talvo_mat.produto (codigo, descricao) VALUES (talvo_mat.sq_produto.nextval, 'Sebo');\nROLLBACK;\n"},
    {"ROW_NUMBER without ORDER BY in its window",
     "select row_number() over (partition by codigo_produto) from talvo_fin.titulo", "ORA-30485"},
    {"RANK without ORDER BY in its window", "select rank() over () from talvo_fin.titulo", "ORA-30485"},
    {"an analytic function in WHERE",
     "select id from talvo_fin.titulo where row_number() over (order by id) = 1", "ORA-30483"},
    // a unique key of several columns leaves out only the rows NULL in all of them
    {"a composite unique key with NULL in one column", "insert into uq_chave values (1, null)", "ORA-00001", {},
     nullptr,
     "CREATE TABLE uq_chave (a NUMBER(5), b NUMBER(5), CONSTRAINT uk_chave UNIQUE (a, b));\n"
     "INSERT INTO uq_chave VALUES (1, NULL);\nINSERT INTO uq_chave VALUES (NULL, NULL);\n"
     "INSERT INTO uq_chave VALUES (NULL, NULL);\nINSERT INTO uq_chave VALUES (NULL, 1);\n"},
    {"a composite unique key takes rows NULL in all its columns and other values",
     "select count(*), count(a), count(b) from uq_chave", "5|2|2", {}, nullptr,
     "CREATE TABLE uq_chave (a NUMBER(5), b NUMBER(5), CONSTRAINT uk_chave UNIQUE (a, b));\n"
     "INSERT INTO uq_chave VALUES (1, NULL);\nINSERT INTO uq_chave VALUES (NULL, NULL);\n"
     "INSERT INTO uq_chave VALUES (NULL, NULL);\nINSERT INTO uq_chave VALUES (NULL, 1);\n"
     "INSERT INTO uq_chave VALUES (1, 1);\n"},
    // FOR UPDATE: the rows it reads, locked; Oracle's refusals where a row is not one table's
    {"FOR UPDATE", "select id, valor from talvo_fin.titulo where id = 1 for update", "1|10.1"},
    {"FOR UPDATE OF a column of an alias after ORDER BY",
     "select t.id, p.descricao from talvo_fin.titulo t, talvo_mat.produto p where p.codigo = t.codigo_produto "
     "order by t.id desc for update of t.valor",
     "4|Osso;3|Osso;2|Carne;1|Carne"},
    {"FOR UPDATE OF a column of the one table", "select id from talvo_fin.titulo where id = 4 for update of valor",
     "4"},
    {"FOR UPDATE NOWAIT", "select id from talvo_fin.titulo where id = 2 for update nowait", "2"},
    {"FOR UPDATE WAIT", "select id from talvo_fin.titulo where id = 3 for update wait 3", "3"},
    {"FOR UPDATE with a ROWNUM bound", "select id from talvo_fin.titulo where rownum <= 2 for update", "1;2"},
    {"FOR UPDATE OF an unknown alias", "select id from talvo_fin.titulo t for update of x.valor", "ORA-00904"},
    {"FOR UPDATE WAIT without seconds", "select id from talvo_fin.titulo for update wait", "ORA-00933"},
    {"FOR UPDATE with DISTINCT", "select distinct codigo_produto from talvo_fin.titulo for update", "ORA-01786"},
    {"FOR UPDATE with GROUP BY",
     "select codigo_produto, count(*) from talvo_fin.titulo group by codigo_produto for update", "ORA-01786"},
    {"FOR UPDATE with an aggregate", "select max(id) from talvo_fin.titulo for update", "ORA-01786"},
    {"FOR UPDATE of a UNION",
     "select id from talvo_fin.titulo union select codigo from talvo_mat.produto for update", "ORA-01786"},
    {"FOR UPDATE OF a column the table does not have",
     "select id from talvo_fin.titulo where id = 1 for update of nada", "ORA-00904"},
    {"FOR UPDATE OF a column alias of the select list",
     "select t.id, t.valor v from talvo_fin.titulo t where t.id = 1 for update of v", "ORA-00904"},
    {"FOR UPDATE over a view with DISTINCT",
     "select * from (select distinct codigo_produto from talvo_fin.titulo) for update", "ORA-02014"},
    {"FOR UPDATE OF a column of a view with GROUP BY",
     "select v.codigo_produto from (select codigo_produto, count(*) n from talvo_fin.titulo group by codigo_produto) v "
     "where v.n > 1 for update of v.n",
     "ORA-02014"},
    {"FOR UPDATE over a stored view with GROUP BY", "select * from vw_por_produto for update", "ORA-02014", {}, nullptr,
     "CREATE VIEW vw_por_produto AS SELECT codigo_produto, sum(valor) total FROM talvo_fin.titulo "
     "GROUP BY codigo_produto;\n"},
    {"FOR UPDATE inside a subquery",
     "select * from (select id from talvo_fin.titulo for update) where id = 1", "ORA-00907"},
    // a unique index of several columns: the same rule, and its creation over rows that break it
    {"a unique index of several columns with NULL in one of them",
     "insert into uq_indice values (1, null, 100)", "ORA-00001", {}, nullptr,
     "CREATE TABLE uq_indice (a NUMBER(5) NOT NULL, b VARCHAR2(5), c NUMBER(5));\n"
     "CREATE UNIQUE INDEX ix_uq_indice ON uq_indice (a, b, c);\n"
     "INSERT INTO uq_indice VALUES (1, NULL, 100);\nINSERT INTO uq_indice VALUES (1, 'A', 100);\n"
     "INSERT INTO uq_indice VALUES (2, NULL, 100);\nINSERT INTO uq_indice VALUES (1, NULL, NULL);\n"},
    {"a unique index of several columns takes rows that differ where they are not NULL",
     "select count(*), count(b), count(c) from uq_indice", "4|1|3", {}, nullptr,
     "CREATE TABLE uq_indice (a NUMBER(5) NOT NULL, b VARCHAR2(5), c NUMBER(5));\n"
     "CREATE UNIQUE INDEX ix_uq_indice ON uq_indice (a, b, c);\n"
     "INSERT INTO uq_indice VALUES (1, NULL, 100);\nINSERT INTO uq_indice VALUES (1, 'A', 100);\n"
     "INSERT INTO uq_indice VALUES (2, NULL, 100);\nINSERT INTO uq_indice VALUES (1, NULL, NULL);\n"},
    {"a unique index over rows equal where they are not NULL",
     "create unique index ix_uq_indice on uq_indice (a, b)", "ORA-01452", {}, nullptr,
     "CREATE TABLE uq_indice (a NUMBER(5), b NUMBER(5));\n"
     "INSERT INTO uq_indice VALUES (1, NULL);\nINSERT INTO uq_indice VALUES (1, NULL);\n"},
    // a unique index dropped goes with its rule over NULLs: the rows it refused go in, and
    // it can be made again
    {"rows a dropped unique index of nullable columns refused",
     "select count(*), count(b) from uq_drop", "2|0", {}, nullptr,
     "CREATE TABLE uq_drop (a NUMBER(5), b VARCHAR2(5));\nCREATE UNIQUE INDEX ix_uq_drop ON uq_drop (a, b);\n"
     "INSERT INTO uq_drop VALUES (1, NULL);\nDROP INDEX ix_uq_drop;\nINSERT INTO uq_drop VALUES (1, NULL);\n"},
    {"a unique index of nullable columns made again after its drop",
     "insert into uq_drop values (1, null)", "ORA-00001", {}, nullptr,
     "CREATE TABLE uq_drop (a NUMBER(5), b VARCHAR2(5));\nCREATE UNIQUE INDEX ix_uq_drop ON uq_drop (a, b);\n"
     "DROP INDEX ix_uq_drop;\nCREATE UNIQUE INDEX ix_uq_drop ON uq_drop (a, b);\nINSERT INTO uq_drop VALUES (1, NULL);\n"},
    // DECODE computes only the result it gives
    {"DECODE leaves the results it does not choose uncomputed",
     "select id, decode(codigo_produto - 2, 0, null, valor / (codigo_produto - 2)), "
     "decode(codigo_produto, 2, 0, 1 / (codigo_produto - 2)) from talvo_fin.titulo where codigo_produto = 2 order by id",
     "3|NULL|0;4|NULL|0"},
    {"DECODE with nothing chosen leaves every result uncomputed",
     "select decode(codigo, 9, 1 / (codigo - 2), 8, 1 / (codigo - 2)) from talvo_mat.produto where codigo = 2", "NULL"},
    // the first rows of an ordered view
    {"ROWNUM over an ordered view sorted again after the limit",
     "select id from (select id, row_number() over (order by valor) rn from talvo_fin.titulo order by valor desc) "
     "where rownum <= 2 order by id",
     "1;2"},
    {"ROWNUM over an ordered view with an alias, sorted again",
     "select v.id, v.rn from (select id, row_number() over (order by valor) rn from talvo_fin.titulo "
     "order by valor desc) v where rownum <= 3 order by v.rn",
     "4|2;1|3;2|4"},
    {"ROWNUM over an ordered view with another outer condition",
     "select id from (select id, codigo_produto from talvo_fin.titulo order by valor desc) "
     "where codigo_produto = 2 and rownum <= 1 order by id",
     "4"},
    // INSERT ... SELECT of compound members that hold only NULL for a column
    {"INSERT of a UNION ALL whose members hold only NULL for a number and a date",
     "select id, codigo_produto, nvl(valor, -1), vencimento from talvo_fin.titulo where id >= 10 order by id",
     "10|1|-1|NULL;11|NULL|-1|NULL", {}, nullptr,
     "INSERT INTO talvo_fin.titulo (id, codigo_produto, valor, vencimento) "
     "SELECT 10, 1, NULL, NULL FROM dual UNION ALL SELECT 11, NULL, NULL, NULL FROM dual;\n"},
    // types of date arithmetic over routines of a date
    {"a routine's date minus a bound date is a number",
     "select last_day(?1) - ?1, add_months(?1, 1) - ?1 from dual", "16|31",
     {QDateTime(QDate(2024, 3, 15), QTime(14, 30))}, "NUMBER|NUMBER"},
    // what Oracle runs and what it refuses, further
    {"LISTAGG as an analytic function",
     "select id, listagg(id, ',') within group (order by id) over (partition by codigo_produto) "
     "from talvo_fin.titulo order by id",
     "1|1,2;2|1,2;3|3,4;4|3,4"},
    {"a group function in UPDATE's SET", "update talvo_fin.titulo set valor = max(valor)", "ORA-00934"},
    {"a group function in DELETE's WHERE", "delete from talvo_fin.titulo where max(valor) > 1", "ORA-00934"},
    {"an analytic function inside a group function",
     "select sum(row_number() over (order by id)) from talvo_fin.titulo", "ORA-30483"},
    {"an analytic function in UPDATE's SET",
     "update talvo_fin.titulo set valor = row_number() over (order by id)", "ORA-30483"},
    {"a select-list subquery correlated on a column not grouped",
     "select t.codigo_produto, (select count(*) from talvo_mat.produto p where p.codigo = t.id) "
     "from talvo_fin.titulo t group by t.codigo_produto",
     "ORA-00979"},
    {"a subquery correlated on grouped columns or inside a group function",
     "select t.codigo_produto, (select count(*) from talvo_mat.produto p where p.codigo = t.codigo_produto), "
     "sum((select count(*) from talvo_mat.produto p where p.codigo = t.id)) "
     "from talvo_fin.titulo t group by t.codigo_produto order by 1",
     "1|1|2;2|1|1"},
    {"a grouped expression holding a correlated subquery",
     "select case when t.id > 0 then (select max(p.descricao) from talvo_mat.produto p where p.codigo = t.id) end d, "
     "count(*) from talvo_fin.titulo t group by case when t.id > 0 then (select max(p.descricao) from talvo_mat.produto p "
     "where p.codigo = t.id) end order by 1",
     "Carne|1;Couro|1;Osso|1;NULL|1"},
    {"NEXTVAL in an inline view", "select * from (select talvo_mat.sq_produto.nextval from dual)", "ORA-02287"},
    {"NEXTVAL in an UPDATE's subquery",
     "update talvo_fin.titulo set codigo_produto = (select talvo_mat.sq_produto.nextval from dual)", "ORA-02287"},
    {"CURRVAL with DISTINCT", "select distinct talvo_mat.sq_produto.currval from dual", "ORA-02287"},
    {"the currency symbol against the first digit",
     "select to_char(1234.5, 'FML999G999D00'), to_char(-7, 'FML999G999D00') from dual", "R$1.234,50|-R$7,00"},
    {"a nested group function over groups", "select max(count(*)), min(sum(valor)) from talvo_fin.titulo "
                                            "group by codigo_produto",
     "2|0.3"},
    {"a nested group function beside a grouped column",
     "select codigo_produto, max(count(*)) from talvo_fin.titulo group by codigo_produto", "ORA-00937"},
    // text compares, sorts and aggregates by its bytes, as Oracle's NLS_COMP and NLS_SORT
    // BINARY have it: capitals before small letters before accented ones, a dash before digits
    {"ORDER BY a text column in byte order", "select id from tx_nome order by nome", "1;4;3;5;6;2", {}, nullptr,
     kNomes},
    {"ORDER BY DESC of a text column", "select id from tx_nome where id <= 3 order by nome desc", "2;3;1", {}, nullptr,
     kNomes},
    {"ORDER BY an expression of text, accents changed to capitals",
     "select upper(nome) from tx_nome order by upper(nome)", "A;AÇÃO;B;Z;ZÉ;Á", {}, nullptr, kNomes},
    {"text compared with a literal", "select id from tx_nome where nome > 'Z' order by id", "2;3;4;5;6", {}, nullptr,
     kNomes},
    {"title numbers compared with a literal", "select id from tx_nome where numero > '100' order by id", "3;4;5", {},
     nullptr, kNomes},
    {"title numbers between two literals",
     "select id from tx_nome where numero between '10' and '100' order by id", "1;2;6", {}, nullptr, kNomes},
    {"two literals compared", "select (select count(*) from dual where 'a' > 'B'), "
                              "(select count(*) from dual where 'Á' > 'z') from dual",
     "1|1"},
    {"MIN and MAX of a text column", "select min(nome), max(nome), max(numero) from tx_nome", "B|Á|99", {}, nullptr,
     kNomes},
    {"MIN and MAX of texts no column holds",
     "select min(decode(id, 1, 'B', 2, 'Á', 3, 'a')), max(decode(id, 1, 'B', 2, 'Á', 3, 'a')) from tx_nome",
     "B|Á", {}, nullptr, kNomes},
    {"ORDER BY of a compound of a column and a literal",
     "select nome from tx_nome where id <= 2 union select 'a' from dual order by 1", "B;a;Á", {}, nullptr, kNomes},
    {"DISTINCT ordered by what it selects", "select distinct upper(substr(nome, 1, 1)) from tx_nome order by 1",
     "A;B;Z;Á", {}, nullptr, kNomes},
    {"LISTAGG in the order of texts no column holds",
     "select listagg(id, ',') within group (order by decode(id, 1, 'B', 2, 'Á', 3, 'a', 'Zé')) from tx_nome "
     "where id <= 4",
     "1,4,3,2", {},
     nullptr, kNomes},
    {"an analytic order over text",
     "select id, row_number() over (order by nome) from tx_nome where id in (1, 2, 3) order by id", "1|1;2|3;3|2", {},
     nullptr, kNomes},
    // the kinds of NVL, NVL2, DECODE and CASE, as Oracle's rules give them
    {"NVL of a bound text beside a number gives the text", "select nvl(?1, 0) from dual", "abc", {QString("abc")}},
    {"NVL of a number reads a text as a number", "select nvl(preco, '1,5') from talvo_mat.produto where codigo = 3",
     "1.5", {}, "NUMBER"},
    {"NVL of a number with a text that is no number, NULL or not",
     "select nvl(preco, 'X') from talvo_mat.produto order by codigo", "ORA-01722"},
    {"NVL2 gives the kind of its value for one not NULL",
     "select nvl2(descricao, 'S', 0), nvl2(preco, 'S', 0), nvl2(preco, 1, '2') from talvo_mat.produto "
     "where codigo = 3",
     "S|0|2", {}, "VARCHAR2|VARCHAR2|NUMBER"},
    {"NVL2 with a text that is no number for a number",
     "select nvl2(preco, 1, 'X') from talvo_mat.produto where codigo = 3", "ORA-01722"},
    {"DECODE compares in the kind of its first search",
     "select decode(1, '01', 'igual', 'diferente'), decode('01', 1, 'igual', 'diferente'), "
     "decode(codigo, '3', 'tres', 3, 'numero', 'outro') from talvo_mat.produto where codigo = 3",
     "diferente|igual|tres"},
    {"DECODE gives the kind of its first result",
     "select decode(codigo, 1, 'um', 2) from talvo_mat.produto where codigo = 2", "2", {}, "VARCHAR2"},
    {"DECODE whose first result is a number and the one chosen no number",
     "select decode(codigo, 1, 1, 'x') from talvo_mat.produto where codigo = 2", "ORA-01722"},
    {"CASE with a text and a number for results",
     "select case when codigo = 1 then 'um' else 0 end from talvo_mat.produto", "ORA-00932"},
    {"simple CASE comparing a number with a text",
     "select case codigo when '1' then 'um' end from talvo_mat.produto", "ORA-00932"},
    {"CASE with NULL beside its text results", "select case when codigo = 1 then 'um' when codigo = 2 then null "
                                               "else descricao end from talvo_mat.produto order by codigo",
     "um;NULL;Couro", {}, "VARCHAR2"},
    // dictionary
    {"ALL_TAB_COLUMNS", "select column_name, data_type, data_length, data_precision, data_scale, nullable "
                        "from all_tab_columns where owner = 'TALVO_MAT' and table_name = 'PRODUTO' order by column_id",
     "CODIGO|NUMBER|22|10|0|N;DESCRICAO|VARCHAR2|40|NULL|NULL|Y;PRECO|NUMBER|22|15|2|Y;DATA_CADASTRO|DATE|7|NULL|NULL|Y"},
};

class DialectTest : public ::testing::TestWithParam<std::tuple<Target, Case>>, public OracleDatabase {
protected:
    void SetUp() override
    {
        registerPos();
        open(std::get<0>(GetParam()), "DialectTest." + nameOf(std::get<1>(GetParam()).what));
    }
};

// The type of a result column as Oracle describes it: it has one NUMBER.
const char* oracleType(ColumnKind k)
{
    switch (k) {
    case ColumnKind::Integer:
    case ColumnKind::Number: return "NUMBER";
    case ColumnKind::Text: return "VARCHAR2";
    case ColumnKind::Date: return "DATE";
    case ColumnKind::Clob: return "CLOB";
    case ColumnKind::Blob: return "BLOB";
    case ColumnKind::Unknown: break;
    }
    return "?";
}

TEST_P(DialectTest, GivesOracleRows)
{
    const Case& c = std::get<1>(GetParam());
    if (c.setup)
        db->executeScript(c.setup);
    std::string rows, kinds;
    try {
        auto st = db->prepare(c.sql);
        for (int i = 0; i < c.binds.size(); ++i)
            st->bind(i + 1, c.binds[i]);
        rows = rowsOf(*st);
        for (int i = 0; i < st->columnCount(); ++i)
            kinds += std::string(i ? "|" : "") + oracleType(st->column(i).kind);
    } catch (const OracleError& e) {
        rows = std::string(e.what()).substr(0, 9);
    }
    EXPECT_EQ(rows, c.rows) << c.what << "\n" << c.sql;
    if (c.kinds)
        EXPECT_EQ(kinds, c.kinds) << c.what << "\n" << c.sql;
}

INSTANTIATE_TEST_SUITE_P(Statements, DialectTest, ::testing::Combine(allTargets(), ::testing::ValuesIn(kCases)),
                         caseName<Case>);

TEST_P(OracleFixture, NamesComeBackInUpperCaseUnlessQuoted)
{
    auto st = db->prepare("select codigo, descricao d, count(*) over (), nvl(preco, 0), 1 \"Um\", sysdate "
                          "from talvo_mat.produto");
    QStringList names;
    for (int i = 0; i < st->columnCount(); ++i)
        names << st->column(i).name;
    EXPECT_EQ(names.join(',').toStdString(), "CODIGO,D,COUNT(*)OVER(),NVL(PRECO,0),Um,SYSDATE");
}

TEST_P(OracleFixture, ColumnsAreTypedByTheirDeclaration)
{
    auto st = db->prepare("select codigo, descricao, preco, data_cadastro from talvo_mat.produto where codigo = 1");
    ASSERT_TRUE(st->step());
    EXPECT_EQ(st->column(0).kind, ColumnKind::Integer);
    EXPECT_EQ(st->column(1).kind, ColumnKind::Text);
    EXPECT_EQ(st->column(1).size, 40);
    EXPECT_EQ(st->column(2).kind, ColumnKind::Number);
    EXPECT_EQ(st->column(2).precision, 15);
    EXPECT_EQ(st->column(2).scale, 2);
    EXPECT_EQ(st->column(3).kind, ColumnKind::Date);
    EXPECT_EQ(st->value(0).typeId(), QMetaType::LongLong);
    EXPECT_EQ(st->value(2).typeId(), QMetaType::Double);
    EXPECT_EQ(st->value(3).toDateTime(), QDateTime(QDate(2024, 1, 31), QTime(10, 15, 0)));
}

TEST_P(OracleFixture, StoredValuesFollowTheColumnDeclaration)
{
    // binds: empty text is NULL, a date keeps its time, money is rounded to its scale
    auto ins = db->prepare("insert into talvo_mat.produto (codigo, descricao, preco, data_cadastro) "
                           "values (?1, ?2, ?3, ?4)");
    ins->bind(1, 10);
    ins->bind(2, QString(""));
    ins->bind(3, 10.555);
    ins->bind(4, QDateTime(QDate(2024, 5, 1), QTime(8, 9, 10)));
    ins->step();
    EXPECT_EQ(ins->rowsAffected(), 1);
    EXPECT_EQ(query(*db, "select nvl(descricao, 'NULO'), preco, data_cadastro from talvo_mat.produto where codigo = 10"),
              "NULO|10.56|2024-05-01 08:09:10");
    // a date written as text in the session's format is stored as a date
    db->execute("update talvo_mat.produto set data_cadastro = '02/05/2024' where codigo = 10");
    EXPECT_EQ(query(*db, "select data_cadastro + 1 from talvo_mat.produto where codigo = 10"), "2024-05-03 00:00:00");
    // text for a number or a date is read with the session's NLS
    db->execute("insert into talvo_mat.produto (codigo, preco, data_cadastro) values (11, '1,5', '03/05/2024')");
    EXPECT_EQ(query(*db, "select preco, data_cadastro from talvo_mat.produto where codigo = 11"),
              "1.5|2024-05-03 00:00:00");
    // sums of many cents stay exact
    for (int i = 0; i < 10; ++i)
        db->execute("update talvo_mat.produto set preco = preco + 0.1 where codigo = 10");
    EXPECT_EQ(query(*db, "select preco from talvo_mat.produto where preco = 11.56"), "11.56");
}

// A parameter that reads as a text where it first stands (TO_CHAR takes many kinds) is
// a date further on: it is typed by the value bound, not by the first use.
TEST_P(OracleFixture, AParameterTakesTheKindOfItsValueWhereverItStands)
{
    auto st = db->prepare("select to_char(?1, 'DD/MM/YYYY'), codigo from talvo_mat.produto "
                          "where data_cadastro < ?1 order by codigo");
    st->bind(1, QDateTime(QDate(2024, 2, 1), QTime(0, 0)));
    QStringList rows;
    while (st->step())
        rows << st->value(0).toString() + "|" + st->value(1).toString();
    EXPECT_EQ(rows.join(',').toStdString(), "01/02/2024|1");
}

// A bind bound NULL beside a number in NVL, and one bound to a text matched in DECODE
// and stored in a text column as well, go in as the columns take them.
TEST_P(OracleFixture, UntypedBindsInNvlAndDecodeTakeTheirColumnsKinds)
{
    auto st = db->prepare("insert into talvo_mat.produto (codigo, descricao, preco) "
                          "values (decode(?2, 'D', 9, 8), ?2, nvl(?1, 0))");
    st->bind(1, QVariant());
    st->bind(2, QStringLiteral("D"));
    st->step();
    st = db->prepare("insert into talvo_mat.produto (codigo, descricao, preco) "
                     "values (decode(?2, 'D', 9, 8), ?2, nvl(?1, 0))");
    st->bind(1, 2.5);
    st->bind(2, QStringLiteral("M"));
    st->step();
    EXPECT_EQ(query(*db, "select codigo, descricao, preco from talvo_mat.produto where codigo > 7 order by codigo"),
              "8|M|2.5;9|D|0");
}

// A date left empty is still a date: TRUNC of it is NULL, not a number.
TEST_P(OracleFixture, NullDateBindsKeepTheirKindInsideFunctions)
{
    db->execute("create table nd_titulo (id NUMBER(10), vencimento DATE)");
    auto st = db->prepare("insert into nd_titulo (id, vencimento) values (?1, trunc(?2))");
    st->bind(1, 1);
    st->bind(2, QVariant(QMetaType::fromType<QDateTime>()));
    st->step();
    st = db->prepare("insert into nd_titulo (id, vencimento) values (?1, trunc(?2))");
    st->bind(1, 2);
    st->bind(2, QDateTime(QDate(2024, 5, 1), QTime(8, 9, 10)));
    st->step();
    EXPECT_EQ(query(*db, "select id, nvl(to_char(vencimento, 'DD/MM/YYYY HH24:MI'), '-') from nd_titulo order by id"),
              "1|-;2|01/05/2024 00:00");
}

TEST_P(OracleFixture, SequencesGiveNextAndCurrentValues)
{
    EXPECT_EQ(query(*db, "select talvo_mat.sq_produto.nextval from dual"), "100");
    db->execute("insert into talvo_mat.produto (codigo, descricao) values (talvo_mat.sq_produto.nextval, 'Sebo')");
    EXPECT_EQ(query(*db, "select talvo_mat.sq_produto.currval, descricao from talvo_mat.produto where codigo = 101"),
              "101|Sebo");
    auto other = second();
    try {
        query(*other, "select talvo_mat.sq_produto.currval from dual");
        FAIL() << "CURRVAL before NEXTVAL";
    } catch (const OracleError& e) {
        EXPECT_EQ(e.code(), 8002);
    }
    EXPECT_EQ(query(*other, "select talvo_mat.sq_produto.nextval from dual"), "102");
    try {
        query(*db, "select talvo_mat.sq_nada.nextval from dual");
        FAIL();
    } catch (const OracleError& e) {
        EXPECT_STREQ(e.what(), "ORA-02289: sequence does not exist");
    }
}

// A number taken in a transaction that rolls back is not given back, as Oracle gives none
// (it may have been printed or sent): not to this session, nor to another, nor after a
// rollback to a savepoint or a session closed in the middle of its transaction.
TEST_P(OracleFixture, ASequenceNumberTakenInARolledBackTransaction)
{
    db->startTransaction();
    EXPECT_EQ(query(*db, "select talvo_mat.sq_produto.nextval from dual"), "100");
    db->execute("insert into talvo_mat.produto (codigo, descricao) values (500, 'Sebo')");
    db->rollback();
    EXPECT_EQ(query(*db, "select count(*) from talvo_mat.produto where codigo = 500"), "0");
    EXPECT_EQ(query(*db, "select talvo_mat.sq_produto.nextval from dual"), "101");
    EXPECT_EQ(query(*second(), "select talvo_mat.sq_produto.nextval from dual"), "102");

    db->startTransaction();
    db->savepoint("antes");
    EXPECT_EQ(query(*db, "select talvo_mat.sq_produto.nextval from dual"), "103");
    db->rollbackTo("antes");
    db->commit();
    EXPECT_EQ(query(*db, "select talvo_mat.sq_produto.nextval from dual"), "104");

    // a statement that drew one and failed is undone, the number is not
    db->startTransaction();
    try {
        db->execute("insert into talvo_mat.produto (codigo, descricao) values (talvo_mat.sq_produto.nextval, "
                    "rpad('x', 41, 'x'))");
        ADD_FAILURE() << "a description longer than its column";
    } catch (const OracleError& e) {
        EXPECT_EQ(e.code(), 12899);
    }
    EXPECT_EQ(query(*db, "select talvo_mat.sq_produto.nextval from dual"), "106");
    db->rollback();

    {
        auto leaving = second();
        leaving->startTransaction();
        EXPECT_EQ(query(*leaving, "select talvo_mat.sq_produto.nextval from dual"), "107");
    }
    EXPECT_EQ(query(*db, "select talvo_mat.sq_produto.nextval from dual"), "108");
}

TEST_P(OracleFixture, DdlCommitsWhatIsPendingAndTakesOracleTypes)
{
    db->startTransaction();
    db->execute("delete from talvo_fin.titulo where id = 4");
    db->execute("CREATE TABLE talvo_ven.pedido (numero NUMBER(8) PRIMARY KEY, cliente VARCHAR2(60 BYTE) NOT NULL, "
                "obs CLOB, foto BLOB, data DATE DEFAULT sysdate)");
    EXPECT_FALSE(db->inTransaction());
    db->rollback();
    EXPECT_EQ(query(*db, "select count(*) from talvo_fin.titulo"), "3");  // the delete was committed by the DDL
    db->execute("insert into talvo_ven.pedido (numero, cliente) values (1, 'Ana')");
    EXPECT_EQ(query(*db, "select cliente, data from talvo_ven.pedido"), "Ana|2024-03-15 14:30:00");
    db->execute("DROP TABLE talvo_ven.pedido");
    EXPECT_THROW(db->execute("select * from talvo_ven.pedido"), OracleError);
}

std::string upperText(std::string text)
{
    for (char& ch : text)
        ch = char(std::toupper(static_cast<unsigned char>(ch)));
    return text;
}

// A grouped subquery joined on a key it takes through "t.*" of a stored table or of
// another subquery: the key keeps its kind, so the join compares it as it stands and
// the embedded target can look the rows up instead of reading the subquery per row.
TEST_P(OracleFixture, KeysTakenThroughStarOfSubqueriesJoinWithoutConversion)
{
    db->execute("create table jt_titulo (id NUMBER(10), valor NUMBER(12,2))");
    db->execute("create table jt_nota (id_nota NUMBER(10), id_titulo NUMBER(10), numero VARCHAR2(10))");
    db->execute("insert into jt_titulo values (1, 10)");
    db->execute("insert into jt_titulo values (2, 20)");
    db->execute("insert into jt_titulo values (3, 30)");
    db->execute("insert into jt_nota values (1, 1, 'A')");
    db->execute("insert into jt_nota values (2, 1, 'B')");
    db->execute("insert into jt_nota values (3, 3, 'C')");
    db->execute("insert into jt_nota values (4, 9, 'Z')");   // of no title: never shown
    const std::string overStored =
        "select t.id, n.numeros from jt_titulo t left join (select r.id_titulo, listagg(r.numero, ',') within group "
        "(order by r.numero) numeros from (select x.*, row_number() over (partition by x.id_titulo order by x.id_nota) o "
        "from jt_nota x) r group by r.id_titulo) n on n.id_titulo = t.id order by t.id";
    const std::string overSubquery =
        "select t.id, n.numeros from jt_titulo t left join (select r.id_titulo, listagg(r.numero, ',') within group "
        "(order by r.numero) numeros from (select x.*, row_number() over (partition by x.id_titulo order by x.id_nota) o "
        "from (select id_nota, id_titulo, numero from jt_nota) x) r group by r.id_titulo) n on n.id_titulo = t.id "
        "order by t.id";
    for (const std::string& sql : {overStored, overSubquery}) {
        SCOPED_TRACE(sql);
        EXPECT_EQ(query(*db, sql), "1|A,B;2|NULL;3|C");
        if (GetParam() != Target::Embedded)
            continue;
        auto st = db->prepare(sql);
        sqlite3* h = sqliteHandle(*db);
        const std::string translated = talvo::test::preparedWith(h, "LISTAGG");
        ASSERT_FALSE(translated.empty());
        EXPECT_NE(upperText(translated).find("ON N.ID_TITULO = T.ID"), std::string::npos) << translated;
        const talvo::test::SqlitePlan plan = talvo::test::planOf(h, translated);
        EXPECT_NE(upperText(plan.text).find("SEARCH N USING AUTOMATIC"), std::string::npos) << plan.text;
    }
}

// NULL sorts last in Oracle; a NOT NULL key of a table no outer join extends has
// none, so its order comes from an index instead of a sort, while nullable and
// outer-joined columns keep NULLs last.
TEST_P(OracleFixture, OrderByNotNullKeysReadsIndexesAndKeepsNullsLast)
{
    db->executeScript(R"(
        CREATE TABLE ob_titulo (id NUMBER(10) NOT NULL, vencimento DATE, CONSTRAINT pk_ob_titulo PRIMARY KEY (id));
        CREATE INDEX ix_ob_titulo_vencimento ON ob_titulo (vencimento, id);
        CREATE TABLE ob_nota (id_nota NUMBER(10) NOT NULL, id_titulo NUMBER(10));
        INSERT INTO ob_titulo (id, vencimento) VALUES (4, to_date('10/04/2024', 'DD/MM/YYYY'));
        INSERT INTO ob_titulo (id, vencimento) VALUES (2, NULL);
        INSERT INTO ob_titulo (id, vencimento) VALUES (1, to_date('10/04/2024', 'DD/MM/YYYY'));
        INSERT INTO ob_titulo (id, vencimento) VALUES (3, to_date('05/04/2024', 'DD/MM/YYYY'));
        INSERT INTO ob_nota (id_nota, id_titulo) VALUES (11, 3);
        INSERT INTO ob_nota (id_nota, id_titulo) VALUES (10, 1);
        INSERT INTO ob_nota (id_nota, id_titulo) VALUES (12, 9);
    )");
    struct OrderCase {
        const char* sql;
        const char* rows;
        bool fromIndex;   // on the embedded file: read in the index's order, without a sort
    };
    const OrderCase cases[] = {
        {"select t.id from ob_titulo t where t.vencimento >= to_date('01/04/2024', 'DD/MM/YYYY') "
         "order by t.vencimento, t.id",
         "3;1;4", true},
        {"select t.id from ob_titulo t order by t.vencimento, t.id", "3;1;4;2", true},
        {"select t.id from ob_titulo t order by t.id desc", "4;3;2;1", true},
        {"select t.id, n.id_nota from ob_titulo t left join ob_nota n on n.id_titulo = t.id order by n.id_nota, t.id",
         "1|10;3|11;2|NULL;4|NULL", false},
        {"select t.id, n.id_nota from ob_titulo t, ob_nota n where n.id_titulo(+) = t.id order by n.id_nota, t.id",
         "1|10;3|11;2|NULL;4|NULL", false},
        {"select t.id, n.id_nota from ob_nota n left join ob_titulo t on t.id = n.id_titulo order by t.id, n.id_nota",
         "1|10;3|11;NULL|12", false},
    };
    for (const OrderCase& c : cases) {
        SCOPED_TRACE(c.sql);
        EXPECT_EQ(query(*db, c.sql), c.rows);
        if (GetParam() != Target::Embedded || !c.fromIndex)
            continue;
        auto st = db->prepare(c.sql);
        sqlite3* h = sqliteHandle(*db);
        const std::string translated = talvo::test::preparedWith(h, "ORDER BY");
        ASSERT_FALSE(translated.empty());
        const talvo::test::SqlitePlan plan = talvo::test::planOf(h, translated);
        ASSERT_FALSE(plan.steps.empty()) << translated;
        EXPECT_EQ(plan.stepsWith("TEMP B-TREE"), std::vector<std::string>{}) << translated << "\n" << plan.text;
    }
}

// A kept statement serves call after call with new values; a use while it runs (a
// routine reached again from inside itself) has its own; a table made again is read
// as it now stands.
TEST_P(OracleFixture, KeptStatementsServeRepeatedCallsAndNestedOnes)
{
    db->execute("create table ks_t (id NUMBER(10), nome VARCHAR2(10))");
    db->execute("insert into ks_t values (1, 'UM')");
    db->execute("insert into ks_t values (2, 'DOIS')");
    const std::string sql = "select nome from ks_t where id = ?1";
    auto nome = [&](int id) {
        KeptStatement st(*db, sql);
        st->bind(1, id);
        return st->step() ? st->value(0).toString().toStdString() : std::string("-");
    };
    EXPECT_EQ(nome(1), "UM");
    EXPECT_EQ(nome(2), "DOIS");
    EXPECT_EQ(nome(3), "-");
    {
        KeptStatement outer(*db, sql);
        outer->bind(1, 1);
        ASSERT_TRUE(outer->step());
        EXPECT_EQ(nome(2), "DOIS");   // the kept one is running: this one is its own
        EXPECT_EQ(outer->value(0).toString().toStdString(), "UM");
    }
    db->execute("drop table ks_t");
    db->execute("create table ks_t (nome VARCHAR2(10), id NUMBER(10))");
    db->execute("insert into ks_t values ('OUTRO', 1)");
    EXPECT_EQ(nome(1), "OUTRO");
}

} // namespace
} // namespace talvo::oracle::test
