// The runtime schema of the shared-server target: Oracle's functions, conversions and
// pseudo-columns in plain SQL and PL/pgSQL, after the embedded target's own (Functions.cpp,
// Formats.cpp), which they must answer like. Values come in three kinds: numeric, text
// and timestamp (DATE); a function that takes text also takes the other two, turned into
// text as Oracle turns them implicitly. The empty text is NULL in every result. Errors
// are raised as "ORA-nnnnn: text". Session settings (talvo.*) come from the connection.

#include "platform/oracle/Dialect.h"

#include <string>

namespace talvo::oracle::sql {

namespace {

// The script can be run again over its own result: tables use IF NOT EXISTS, functions and views
// use OR REPLACE, and the aggregate is dropped before it is created. This limits what an edit
// reaches. A new column in a CREATE TABLE IF NOT EXISTS does not arrive in a database that has the
// table. CREATE OR REPLACE FUNCTION refuses a changed return type or a renamed parameter, so such
// a change needs a DROP first, as the old polymorphic same and nvl have.
const char* const kBase = R"SQL(
SET check_function_bodies = off;
CREATE SCHEMA IF NOT EXISTS talvo_rt;
CREATE SCHEMA IF NOT EXISTS talvo_pkg;

CREATE TABLE IF NOT EXISTS talvo_rt.column_decl (table_name text, column_name text, decl text NOT NULL,
    PRIMARY KEY (table_name, column_name));
CREATE TABLE IF NOT EXISTS talvo_rt.temp_table (table_name text PRIMARY KEY, body text NOT NULL,
    on_commit text NOT NULL);
CREATE TABLE IF NOT EXISTS talvo_rt.constraint_name (table_name text, columns text, name text NOT NULL,
    PRIMARY KEY (table_name, columns));
-- locked by a session setting up a database link: only the product's role may lock it
CREATE TABLE IF NOT EXISTS talvo_rt.link_lock ();

CREATE OR REPLACE FUNCTION talvo_rt.raise(code int, msg text) RETURNS void LANGUAGE plpgsql AS $$
BEGIN
    RAISE EXCEPTION USING ERRCODE = 'P0001', MESSAGE = 'ORA-' || lpad(code::text, 5, '0') || ': ' || msg;
END $$;

CREATE OR REPLACE FUNCTION talvo_rt.setting(name text) RETURNS text LANGUAGE sql STABLE AS
$$ SELECT nullif(current_setting($1, true), '') $$;
CREATE OR REPLACE FUNCTION talvo_rt.dchar() RETURNS text LANGUAGE sql STABLE AS
$$ SELECT coalesce(substr(talvo_rt.setting('talvo.nls_numeric_characters'), 1, 1), ',') $$;
CREATE OR REPLACE FUNCTION talvo_rt.gchar() RETURNS text LANGUAGE sql STABLE AS
$$ SELECT coalesce(nullif(substr(talvo_rt.setting('talvo.nls_numeric_characters'), 2, 1), ''), '.') $$;
CREATE OR REPLACE FUNCTION talvo_rt.date_format() RETURNS text LANGUAGE sql STABLE AS
$$ SELECT coalesce(talvo_rt.setting('talvo.nls_date_format'), 'DD/MM/RRRR') $$;

-- ---- session

CREATE OR REPLACE FUNCTION talvo_rt.sysdate() RETURNS timestamp LANGUAGE sql STABLE AS $$
SELECT coalesce(CAST(talvo_rt.setting('talvo.fixed_now') AS timestamp(0)),
                CAST(statement_timestamp() AS timestamp(0)))
$$;
CREATE OR REPLACE FUNCTION talvo_rt.sessiontimezone() RETURNS text LANGUAGE sql STABLE AS
$$ SELECT to_char(now(), 'TZH:TZM') $$;
CREATE OR REPLACE FUNCTION talvo_rt.oracle_user() RETURNS text LANGUAGE sql STABLE AS
$$ SELECT upper(talvo_rt.setting('talvo.user')) $$;
-- The user's number: the session's when it was given one, else the ROWID of the user's
-- row in TALVO.USUARIO (0 for a user the table does not list, or without it).
CREATE OR REPLACE FUNCTION talvo_rt.oracle_uid() RETURNS numeric LANGUAGE plpgsql STABLE AS $$
DECLARE
    n numeric := nullif(CAST(talvo_rt.setting('talvo.uid') AS numeric), 0);
BEGIN
    IF n IS NULL AND to_regclass('public."TALVO.USUARIO"') IS NOT NULL THEN
        EXECUTE 'SELECT talvo_rt.rowid(ctid) FROM public."TALVO.USUARIO" WHERE "USERNAME" = $1'
            INTO n USING talvo_rt.oracle_user();
    END IF;
    RETURN coalesce(n, 0);
END $$;

-- ROWNUM counters and the rows' shared NEXTVAL, by slot; reset before each statement
-- that has them. STABLE, so that PostgreSQL numbers rows before it sorts them.
CREATE OR REPLACE FUNCTION talvo_rt.rownum(slot int) RETURNS numeric LANGUAGE plpgsql STABLE AS $$
DECLARE
    n bigint := coalesce(talvo_rt.setting('talvo.slot_' || slot), '0')::bigint + 1;
BEGIN
    PERFORM set_config('talvo.slot_' || slot, n::text, false);
    IF slot > coalesce(talvo_rt.setting('talvo.slot_max'), '-1')::int THEN
        PERFORM set_config('talvo.slot_max', slot::text, false);
    END IF;
    RETURN n;
END $$;

CREATE OR REPLACE FUNCTION talvo_rt.rownum_reset() RETURNS void LANGUAGE plpgsql AS $$
DECLARE
    top int := coalesce(talvo_rt.setting('talvo.slot_max'), '-1')::int;
BEGIN
    FOR s IN 0..top LOOP
        PERFORM set_config('talvo.slot_' || s, '0', false);
    END LOOP;
END $$;

-- ---- sequences

-- The stored name of a sequence as written: qualified, or the user's, or TALVO's.
CREATE OR REPLACE FUNCTION talvo_rt.sequence_name(written text) RETURNS text LANGUAGE plpgsql STABLE AS $$
DECLARE
    up text := upper(written);
    c text;
BEGIN
    FOREACH c IN ARRAY CASE WHEN strpos(up, '.') > 0 THEN ARRAY[up]
                            ELSE ARRAY[coalesce(talvo_rt.oracle_user(), '') || '.' || up, 'TALVO.' || up] END LOOP
        IF EXISTS (SELECT 1 FROM pg_class WHERE relname = c AND relkind = 'S'
                   AND relnamespace = 'public'::regnamespace) THEN
            RETURN c;
        END IF;
    END LOOP;
    PERFORM talvo_rt.raise(2289, 'sequence does not exist');
END $$;

CREATE OR REPLACE FUNCTION talvo_rt.nextval(written text) RETURNS numeric LANGUAGE plpgsql AS $$
DECLARE
    seq text := talvo_rt.sequence_name(written);
BEGIN
    RETURN nextval(format('public.%I', seq)::regclass);
EXCEPTION WHEN sequence_generator_limit_exceeded THEN
    PERFORM talvo_rt.raise(8004, 'sequence ' || seq || '.NEXTVAL exceeds MAXVALUE and cannot be instantiated');
END $$;

-- A statement naming the sequence `names` times per row: the first naming a row
-- evaluates draws the number, the others give it again.
CREATE OR REPLACE FUNCTION talvo_rt.nextval(written text, slot int, names int) RETURNS numeric
LANGUAGE plpgsql STABLE AS $$
DECLARE
    left_ bigint := coalesce(talvo_rt.setting('talvo.slot_' || slot), '0')::bigint;
    v numeric;
BEGIN
    IF slot > coalesce(talvo_rt.setting('talvo.slot_max'), '-1')::int THEN
        PERFORM set_config('talvo.slot_max', slot::text, false);
    END IF;
    IF left_ > 0 THEN
        PERFORM set_config('talvo.slot_' || slot, (left_ - 1)::text, false);
        RETURN currval(format('public.%I', talvo_rt.sequence_name(written))::regclass);
    END IF;
    v := talvo_rt.nextval(written);
    PERFORM set_config('talvo.slot_' || slot, greatest(names - 1, 0)::text, false);
    RETURN v;
END $$;

CREATE OR REPLACE FUNCTION talvo_rt.currval(written text) RETURNS numeric LANGUAGE plpgsql STABLE AS $$
DECLARE
    seq text := talvo_rt.sequence_name(written);
BEGIN
    RETURN currval(format('public.%I', seq)::regclass);
EXCEPTION WHEN object_not_in_prerequisite_state THEN
    PERFORM talvo_rt.raise(8002, 'sequence ' || seq || '.CURRVAL is not yet defined in this session');
END $$;

-- ---- numbers and text, as Oracle turns one into the other without a format

-- Text to number: an optional sign, digits with at most one NLS decimal character, an
-- optional exponent, blanks around; anything else is ORA-01722.
CREATE OR REPLACE FUNCTION talvo_rt.num(t text) RETURNS numeric LANGUAGE plpgsql STABLE STRICT AS $$
DECLARE
    m text[] := regexp_match(btrim(t, E' \t\r\n'),
                             '^([+-]?)([0-9]*)(?:\' || talvo_rt.dchar() || '([0-9]*))?(?:[eE]([+-]?[0-9]+))?$');
BEGIN
    IF m IS NULL OR (m[2] = '' AND coalesce(m[3], '') = '') THEN
        PERFORM talvo_rt.raise(1722, 'invalid number');
    END IF;
    RETURN CAST(m[1] || CASE WHEN m[2] = '' THEN '0' ELSE m[2] END
                || CASE WHEN coalesce(m[3], '') = '' THEN '' ELSE '.' || m[3] END
                || coalesce('e' || m[4], '') AS numeric);
END $$;
CREATE OR REPLACE FUNCTION talvo_rt.num(v numeric) RETURNS numeric LANGUAGE sql IMMUTABLE AS $$ SELECT $1 $$;
CREATE OR REPLACE FUNCTION talvo_rt.num(v timestamp) RETURNS numeric LANGUAGE plpgsql IMMUTABLE AS $$
BEGIN
    IF v IS NULL THEN RETURN NULL; END IF;
    PERFORM talvo_rt.raise(932, 'inconsistent datatypes: expected NUMBER got DATE');
END $$;

-- Oracle's default text of a number: shortest form, NLS decimal mark, no leading zero.
CREATE OR REPLACE FUNCTION talvo_rt.txt(v numeric) RETURNS text LANGUAGE sql STABLE STRICT AS $$
SELECT replace(regexp_replace(trim_scale($1)::text, '^(-?)0\.', '\1.'), '.', talvo_rt.dchar())
$$;
CREATE OR REPLACE FUNCTION talvo_rt.txt(v text) RETURNS text LANGUAGE sql IMMUTABLE AS $$ SELECT $1 $$;
CREATE OR REPLACE FUNCTION talvo_rt.txt(v timestamp) RETURNS text LANGUAGE sql STABLE STRICT AS
$$ SELECT talvo_rt.format_date($1, talvo_rt.date_format()) $$;

CREATE OR REPLACE FUNCTION talvo_rt.dt(v timestamp) RETURNS timestamp LANGUAGE sql IMMUTABLE AS $$ SELECT $1 $$;
CREATE OR REPLACE FUNCTION talvo_rt.dt(t text) RETURNS timestamp LANGUAGE sql STABLE STRICT AS
$$ SELECT talvo_rt.parse_date($1, talvo_rt.date_format()) $$;
CREATE OR REPLACE FUNCTION talvo_rt.dt(v numeric) RETURNS timestamp LANGUAGE plpgsql IMMUTABLE AS $$
BEGIN
    IF v IS NULL THEN RETURN NULL; END IF;
    PERFORM talvo_rt.raise(932, 'inconsistent datatypes: expected DATE got NUMBER');
END $$;

-- ---- arithmetic: exact decimals; a date plus days, a date minus a date in days

CREATE OR REPLACE FUNCTION talvo_rt.add(a numeric, b numeric) RETURNS numeric LANGUAGE sql IMMUTABLE AS
$$ SELECT $1 + $2 $$;
CREATE OR REPLACE FUNCTION talvo_rt.add(a timestamp, b numeric) RETURNS timestamp LANGUAGE sql IMMUTABLE AS
$$ SELECT CAST($1 + $2 * interval '1 day' AS timestamp(0)) $$;
CREATE OR REPLACE FUNCTION talvo_rt.add(a numeric, b timestamp) RETURNS timestamp LANGUAGE sql IMMUTABLE AS
$$ SELECT CAST($2 + $1 * interval '1 day' AS timestamp(0)) $$;
CREATE OR REPLACE FUNCTION talvo_rt.add(a timestamp, b timestamp) RETURNS timestamp LANGUAGE plpgsql IMMUTABLE AS $$
BEGIN
    IF a IS NULL OR b IS NULL THEN RETURN NULL; END IF;
    PERFORM talvo_rt.raise(975, 'date + date not allowed');
END $$;
CREATE OR REPLACE FUNCTION talvo_rt.add(a text, b numeric) RETURNS numeric LANGUAGE sql STABLE AS
$$ SELECT talvo_rt.num($1) + $2 $$;
CREATE OR REPLACE FUNCTION talvo_rt.add(a numeric, b text) RETURNS numeric LANGUAGE sql STABLE AS
$$ SELECT $1 + talvo_rt.num($2) $$;
CREATE OR REPLACE FUNCTION talvo_rt.add(a text, b text) RETURNS numeric LANGUAGE sql STABLE AS
$$ SELECT talvo_rt.num($1) + talvo_rt.num($2) $$;
CREATE OR REPLACE FUNCTION talvo_rt.add(a timestamp, b text) RETURNS timestamp LANGUAGE sql STABLE AS
$$ SELECT talvo_rt.add($1, talvo_rt.num($2)) $$;
CREATE OR REPLACE FUNCTION talvo_rt.add(a text, b timestamp) RETURNS timestamp LANGUAGE sql STABLE AS
$$ SELECT talvo_rt.add(talvo_rt.num($1), $2) $$;

CREATE OR REPLACE FUNCTION talvo_rt.sub(a numeric, b numeric) RETURNS numeric LANGUAGE sql IMMUTABLE AS
$$ SELECT $1 - $2 $$;
CREATE OR REPLACE FUNCTION talvo_rt.sub(a timestamp, b numeric) RETURNS timestamp LANGUAGE sql IMMUTABLE AS
$$ SELECT CAST($1 - $2 * interval '1 day' AS timestamp(0)) $$;
CREATE OR REPLACE FUNCTION talvo_rt.sub(a timestamp, b timestamp) RETURNS numeric LANGUAGE sql IMMUTABLE AS
$$ SELECT trim_scale(extract(epoch FROM $1 - $2) / 86400) $$;
CREATE OR REPLACE FUNCTION talvo_rt.sub(a numeric, b timestamp) RETURNS numeric LANGUAGE plpgsql IMMUTABLE AS $$
BEGIN
    IF a IS NULL OR b IS NULL THEN RETURN NULL; END IF;
    PERFORM talvo_rt.raise(932, 'inconsistent datatypes: expected NUMBER got DATE');
END $$;
CREATE OR REPLACE FUNCTION talvo_rt.sub(a text, b numeric) RETURNS numeric LANGUAGE sql STABLE AS
$$ SELECT talvo_rt.num($1) - $2 $$;
CREATE OR REPLACE FUNCTION talvo_rt.sub(a numeric, b text) RETURNS numeric LANGUAGE sql STABLE AS
$$ SELECT $1 - talvo_rt.num($2) $$;
CREATE OR REPLACE FUNCTION talvo_rt.sub(a text, b text) RETURNS numeric LANGUAGE sql STABLE AS
$$ SELECT talvo_rt.num($1) - talvo_rt.num($2) $$;
CREATE OR REPLACE FUNCTION talvo_rt.sub(a timestamp, b text) RETURNS timestamp LANGUAGE sql STABLE AS
$$ SELECT talvo_rt.sub($1, talvo_rt.num($2)) $$;
CREATE OR REPLACE FUNCTION talvo_rt.sub(a text, b timestamp) RETURNS numeric LANGUAGE sql STABLE AS
$$ SELECT talvo_rt.sub(talvo_rt.num($1), $2) $$;

CREATE OR REPLACE FUNCTION talvo_rt.mul(a numeric, b numeric) RETURNS numeric LANGUAGE sql IMMUTABLE AS
$$ SELECT $1 * $2 $$;
CREATE OR REPLACE FUNCTION talvo_rt.mul(a text, b numeric) RETURNS numeric LANGUAGE sql STABLE AS
$$ SELECT talvo_rt.num($1) * $2 $$;
CREATE OR REPLACE FUNCTION talvo_rt.mul(a numeric, b text) RETURNS numeric LANGUAGE sql STABLE AS
$$ SELECT $1 * talvo_rt.num($2) $$;
CREATE OR REPLACE FUNCTION talvo_rt.mul(a text, b text) RETURNS numeric LANGUAGE sql STABLE AS
$$ SELECT talvo_rt.num($1) * talvo_rt.num($2) $$;

-- 7 / 2 is 3.5: the quotient of two integers keeps its fraction, as Oracle's NUMBER does.
-- STABLE: never folded while the plan is made, so a row no WHERE lets through divides nothing
-- Plain SQL, so the server writes it into the statement instead of calling a function a row;
-- a zero divisor goes to div_zero, whose call is never worked while the plan is made.
CREATE OR REPLACE FUNCTION talvo_rt.div_zero(a numeric) RETURNS numeric LANGUAGE plpgsql STABLE AS $$
BEGIN
    IF a IS NOT NULL THEN PERFORM talvo_rt.raise(1476, 'divisor is equal to zero'); END IF;
    RETURN NULL;
END $$;
CREATE OR REPLACE FUNCTION talvo_rt.div(a numeric, b numeric) RETURNS numeric LANGUAGE sql STABLE AS
$$ SELECT CASE WHEN $2 = 0 THEN talvo_rt.div_zero($1) ELSE trim_scale($1 / $2) END $$;
CREATE OR REPLACE FUNCTION talvo_rt.div(a text, b numeric) RETURNS numeric LANGUAGE sql STABLE AS
$$ SELECT talvo_rt.div(talvo_rt.num($1), $2) $$;
CREATE OR REPLACE FUNCTION talvo_rt.div(a numeric, b text) RETURNS numeric LANGUAGE sql STABLE AS
$$ SELECT talvo_rt.div($1, talvo_rt.num($2)) $$;
CREATE OR REPLACE FUNCTION talvo_rt.div(a text, b text) RETURNS numeric LANGUAGE sql STABLE AS
$$ SELECT talvo_rt.div(talvo_rt.num($1), talvo_rt.num($2)) $$;

DO $$
DECLARE
    f text;
BEGIN
    FOREACH f IN ARRAY ARRAY['mul', 'div'] LOOP
        EXECUTE format('CREATE OR REPLACE FUNCTION talvo_rt.%s(a timestamp, b numeric) RETURNS numeric '
                       'LANGUAGE sql STABLE AS $f$ SELECT talvo_rt.%s(talvo_rt.num($1), $2) $f$', f, f);
        EXECUTE format('CREATE OR REPLACE FUNCTION talvo_rt.%s(a numeric, b timestamp) RETURNS numeric '
                       'LANGUAGE sql STABLE AS $f$ SELECT talvo_rt.%s($1, talvo_rt.num($2)) $f$', f, f);
    END LOOP;
END $$;

-- ---- comparison by Oracle's rules, where the statement could not tell the kinds:
-- a number against text reads the text as a number, a date against text reads it as a
-- date (both with the session's NLS), text against text compares bytes.

CREATE OR REPLACE FUNCTION talvo_rt.cmp(a numeric, b numeric) RETURNS int LANGUAGE sql IMMUTABLE AS
$$ SELECT CAST(sign($1 - $2) AS int) $$;
CREATE OR REPLACE FUNCTION talvo_rt.cmp(a text, b text) RETURNS int LANGUAGE sql IMMUTABLE AS
$$ SELECT ($1 > $2 COLLATE "C")::int - ($1 < $2 COLLATE "C")::int $$;
CREATE OR REPLACE FUNCTION talvo_rt.cmp(a timestamp, b timestamp) RETURNS int LANGUAGE sql IMMUTABLE AS
$$ SELECT ($1 > $2)::int - ($1 < $2)::int $$;
CREATE OR REPLACE FUNCTION talvo_rt.cmp(a numeric, b text) RETURNS int LANGUAGE sql STABLE AS
$$ SELECT talvo_rt.cmp($1, talvo_rt.num($2)) $$;
CREATE OR REPLACE FUNCTION talvo_rt.cmp(a text, b numeric) RETURNS int LANGUAGE sql STABLE AS
$$ SELECT talvo_rt.cmp(talvo_rt.num($1), $2) $$;
CREATE OR REPLACE FUNCTION talvo_rt.cmp(a timestamp, b text) RETURNS int LANGUAGE sql STABLE AS
$$ SELECT talvo_rt.cmp($1, talvo_rt.dt($2)) $$;
CREATE OR REPLACE FUNCTION talvo_rt.cmp(a text, b timestamp) RETURNS int LANGUAGE sql STABLE AS
$$ SELECT talvo_rt.cmp(talvo_rt.dt($1), $2) $$;
CREATE OR REPLACE FUNCTION talvo_rt.cmp(a numeric, b timestamp) RETURNS int LANGUAGE sql STABLE AS
$$ SELECT talvo_rt.cmp(talvo_rt.dt($1), $2) $$;
CREATE OR REPLACE FUNCTION talvo_rt.cmp(a timestamp, b numeric) RETURNS int LANGUAGE sql STABLE AS
$$ SELECT talvo_rt.cmp($1, talvo_rt.dt($2)) $$;

-- DECODE's match and NVL, one overload for each pair of kinds: a literal or bind the
-- statement leaves untyped settles on text, an integer on numeric, so no call is
-- ambiguous (a polymorphic pair would need both sides of one type).
DO $$
BEGIN
    DROP FUNCTION IF EXISTS talvo_rt.same(anyelement, anyelement);
    DROP FUNCTION IF EXISTS talvo_rt.nvl(anyelement, anyelement);
EXCEPTION WHEN dependent_objects_still_exist THEN
    NULL;
END $$;
DO $$
DECLARE
    a text;
    b text;
    conv text;
BEGIN
    FOREACH a IN ARRAY ARRAY['numeric', 'text', 'timestamp'] LOOP
        FOREACH b IN ARRAY ARRAY['numeric', 'text', 'timestamp'] LOOP
            -- NULL finds NULL; otherwise compared by Oracle's rules
            EXECUTE format('CREATE OR REPLACE FUNCTION talvo_rt.same(a %s, b %s) RETURNS boolean LANGUAGE sql %s AS '
                           '$f$ SELECT %s $f$', a, b, CASE WHEN a = b THEN 'IMMUTABLE' ELSE 'STABLE' END,
                           CASE WHEN a = b THEN '$1 IS NOT DISTINCT FROM $2'
                                ELSE 'CASE WHEN $1 IS NULL OR $2 IS NULL THEN $1 IS NULL AND $2 IS NULL '
                                     'ELSE talvo_rt.cmp($1, $2) = 0 END' END);
            -- NVL: the second value in the first one's kind
            conv := CASE WHEN a = b THEN '$2' WHEN a = 'numeric' THEN 'talvo_rt.num($2)'
                         WHEN a = 'timestamp' THEN 'talvo_rt.dt($2)' ELSE 'talvo_rt.txt($2)' END;
            EXECUTE format('CREATE OR REPLACE FUNCTION talvo_rt.nvl(a %s, b %s) RETURNS %s LANGUAGE sql %s AS '
                           '$f$ SELECT coalesce($1, %s) $f$', a, b, a,
                           CASE WHEN a = b THEN 'IMMUTABLE' ELSE 'STABLE' END, conv);
        END LOOP;
    END LOOP;
END $$;

-- NVL whose second value is turned into the first one's kind: worked out on every row,
-- so a text that is no number fails whether or not it is needed
CREATE OR REPLACE FUNCTION talvo_rt.nvl_all(a anycompatible, b anycompatible) RETURNS anycompatible
LANGUAGE plpgsql IMMUTABLE AS $$ BEGIN RETURN coalesce(a, b); END $$;

-- ---- the value of a scalar subquery: its one row, NULL for none, ORA-01427 for more
CREATE OR REPLACE FUNCTION talvo_rt.one_step(state anycompatiblearray, v anycompatible)
RETURNS anycompatiblearray LANGUAGE plpgsql IMMUTABLE AS $$
BEGIN
    IF cardinality(state) > 0 THEN
        PERFORM talvo_rt.raise(1427, 'single-row subquery returns more than one row');
    END IF;
    RETURN array_append(state, v);
END $$;
CREATE OR REPLACE FUNCTION talvo_rt.one_final(state anycompatiblearray, v anycompatible) RETURNS anycompatible
LANGUAGE sql IMMUTABLE AS $$ SELECT $1[1] $$;
DROP AGGREGATE IF EXISTS talvo_rt.one(anycompatible);
CREATE AGGREGATE talvo_rt.one(anycompatible) (SFUNC = talvo_rt.one_step, STYPE = anycompatiblearray,
    FINALFUNC = talvo_rt.one_final, FINALFUNC_EXTRA, INITCOND = '{}');

-- ---- dates

CREATE OR REPLACE FUNCTION talvo_rt.date_name(name text, written text) RETURNS text LANGUAGE sql IMMUTABLE AS $$
SELECT CASE WHEN length($2) > 1 AND substr($2, 1, 1) <> lower(substr($2, 1, 1))
                 AND substr($2, 2, 1) <> upper(substr($2, 2, 1))
            THEN upper(substr($1, 1, 1)) || lower(substr($1, 2))
            WHEN substr($2, 1, 1) <> upper(substr($2, 1, 1)) THEN lower($1)
            ELSE $1 END
$$;

CREATE OR REPLACE FUNCTION talvo_rt.format_date(d timestamp, f text) RETURNS text LANGUAGE plpgsql IMMUTABLE AS $$
DECLARE
    months text[] := ARRAY['JANEIRO','FEVEREIRO','MARÇO','ABRIL','MAIO','JUNHO','JULHO','AGOSTO','SETEMBRO',
                           'OUTUBRO','NOVEMBRO','DEZEMBRO'];
    mshort text[] := ARRAY['JAN','FEV','MAR','ABR','MAI','JUN','JUL','AGO','SET','OUT','NOV','DEZ'];
    days text[] := ARRAY['DOMINGO','SEGUNDA-FEIRA','TERÇA-FEIRA','QUARTA-FEIRA','QUINTA-FEIRA','SEXTA-FEIRA',
                         'SÁBADO'];
    dshort text[] := ARRAY['DOM','SEG','TER','QUA','QUI','SEX','SÁB'];
    elements text[] := ARRAY['SSSSS','YYYY','RRRR','SYYYY','MONTH','HH24','HH12','A.M.','P.M.','YYY','DDD',
                             'DAY','MON','YY','RR','MM','DD','DY','HH','MI','SS','AM','PM','IW','WW','FM','Y',
                             'D','Q','W','J'];
    o text := '';
    i int := 1;
    n int;
    k int;
    el text;
    e text;
    w text;
    fm boolean := false;
    y int; mo int; dd int; hh int; mi int; ss int; dow int; doy int;
BEGIN
    IF d IS NULL OR f IS NULL THEN RETURN NULL; END IF;
    -- the lists' day and time formats, in every row: the server's own gives the same digits
    IF (f = 'DD/MM/YYYY' OR f = 'DD/MM/YYYY HH24:MI:SS') AND d >= '0001-01-01' AND d < '10000-01-01' THEN
        RETURN to_char(d, f);
    END IF;
    n := length(f);
    y := extract(year FROM d); mo := extract(month FROM d); dd := extract(day FROM d);
    hh := extract(hour FROM d); mi := extract(minute FROM d); ss := floor(extract(second FROM d));
    dow := extract(dow FROM d); doy := extract(doy FROM d);
    WHILE i <= n LOOP
        IF substr(f, i, 1) = '"' THEN
            k := strpos(substr(f, i + 1), '"');
            IF k = 0 THEN o := o || substr(f, i + 1); i := n + 1;
            ELSE o := o || substr(f, i + 1, k - 1); i := i + k + 1; END IF;
            CONTINUE;
        END IF;
        el := NULL;
        FOREACH e IN ARRAY elements LOOP
            IF upper(substr(f, i, length(e))) = e THEN el := e; EXIT; END IF;
        END LOOP;
        IF el IS NULL THEN
            o := o || substr(f, i, 1);
            i := i + 1;
            CONTINUE;
        END IF;
        w := substr(f, i, length(el));
        i := i + length(el);
        o := o || CASE
            WHEN el = 'FM' THEN ''
            WHEN el IN ('YYYY', 'RRRR', 'SYYYY') THEN talvo_rt.date_digits(y, 4, fm)
            WHEN el = 'YYY' THEN talvo_rt.date_digits(y % 1000, 3, fm)
            WHEN el IN ('YY', 'RR') THEN talvo_rt.date_digits(y % 100, 2, fm)
            WHEN el = 'Y' THEN talvo_rt.date_digits(y % 10, 1, fm)
            WHEN el = 'MM' THEN talvo_rt.date_digits(mo, 2, fm)
            WHEN el = 'MONTH' THEN CASE WHEN fm THEN talvo_rt.date_name(months[mo], w)
                                        ELSE rpad(talvo_rt.date_name(months[mo], w), 9) END
            WHEN el = 'MON' THEN talvo_rt.date_name(mshort[mo], w)
            WHEN el = 'DDD' THEN talvo_rt.date_digits(doy, 3, fm)
            WHEN el = 'DD' THEN talvo_rt.date_digits(dd, 2, fm)
            WHEN el = 'DAY' THEN CASE WHEN fm THEN talvo_rt.date_name(days[dow + 1], w)
                                      ELSE rpad(talvo_rt.date_name(days[dow + 1], w), 13) END
            WHEN el = 'DY' THEN talvo_rt.date_name(dshort[dow + 1], w)
            WHEN el = 'D' THEN (dow + 1)::text
            WHEN el = 'HH24' THEN talvo_rt.date_digits(hh, 2, fm)
            WHEN el IN ('HH', 'HH12') THEN talvo_rt.date_digits(CASE WHEN hh % 12 = 0 THEN 12 ELSE hh % 12 END, 2, fm)
            WHEN el = 'MI' THEN talvo_rt.date_digits(mi, 2, fm)
            WHEN el = 'SS' THEN talvo_rt.date_digits(ss, 2, fm)
            WHEN el = 'SSSSS' THEN talvo_rt.date_digits(hh * 3600 + mi * 60 + ss, 5, fm)
            WHEN el IN ('AM', 'PM') THEN talvo_rt.date_name(CASE WHEN hh < 12 THEN 'AM' ELSE 'PM' END, w)
            WHEN el IN ('A.M.', 'P.M.') THEN talvo_rt.date_name(CASE WHEN hh < 12 THEN 'A.M.' ELSE 'P.M.' END, w)
            WHEN el = 'Q' THEN ((mo - 1) / 3 + 1)::text
            WHEN el = 'WW' THEN talvo_rt.date_digits((doy - 1) / 7 + 1, 2, fm)
            WHEN el = 'W' THEN ((dd - 1) / 7 + 1)::text
            WHEN el = 'IW' THEN talvo_rt.date_digits(extract(week FROM d)::int, 2, fm)
            WHEN el = 'J' THEN to_char(d, 'J')
            ELSE '' END;
        IF el = 'FM' THEN fm := NOT fm; END IF;
    END LOOP;
    RETURN nullif(o, '');
END $$;

CREATE OR REPLACE FUNCTION talvo_rt.date_digits(v int, width int, fm boolean) RETURNS text LANGUAGE sql IMMUTABLE AS
$$ SELECT CASE WHEN $3 THEN $1::text ELSE lpad($1::text, $2, '0') END $$;

-- Text to date by a format model; Oracle lets the input stop before the format does.
CREATE OR REPLACE FUNCTION talvo_rt.parse_date(input text, f text) RETURNS timestamp LANGUAGE plpgsql STABLE AS $$
DECLARE
    months text[] := ARRAY['JANEIRO','FEVEREIRO','MARÇO','ABRIL','MAIO','JUNHO','JULHO','AGOSTO','SETEMBRO',
                           'OUTUBRO','NOVEMBRO','DEZEMBRO'];
    english text[] := ARRAY['JANUARY','FEBRUARY','MARCH','APRIL','MAY','JUNE','JULY','AUGUST','SEPTEMBER',
                            'OCTOBER','NOVEMBER','DECEMBER'];
    elements text[] := ARRAY['SSSSS','YYYY','RRRR','SYYYY','MONTH','HH24','HH12','A.M.','P.M.','YYY','DDD',
                             'DAY','MON','YY','RR','MM','DD','DY','HH','MI','SS','AM','PM','IW','WW','FM','Y',
                             'D','Q','W','J'];
    today date := talvo_rt.sysdate()::date;
    yr int := extract(year FROM today);
    mo int := extract(month FROM today);
    dd int := 1; hh int := 0; mi int := 0; ss int := 0;
    pm boolean := false;
    twelve boolean := false;
    s text COLLATE "default" := btrim(input, E' \t\r\n');  -- its letters read by the locale's classes
    i int := 1;
    p int := 1;
    n int := length(f);
    ln int := length(s);
    el text; e text; lit text; wd text;
    k int; v int; digits int; m int; secs int; doy int;
    j date;
BEGIN
    IF input IS NULL OR f IS NULL THEN RETURN NULL; END IF;
    WHILE i <= n LOOP
        EXIT WHEN p > ln;
        IF substr(f, i, 1) = '"' THEN
            k := strpos(substr(f, i + 1), '"');
            lit := CASE WHEN k = 0 THEN substr(f, i + 1) ELSE substr(f, i + 1, k - 1) END;
            IF upper(substr(s, p, length(lit))) = upper(lit) THEN p := p + length(lit);
            ELSE PERFORM talvo_rt.raise(1861, 'literal does not match format string'); END IF;
            i := CASE WHEN k = 0 THEN n + 1 ELSE i + k + 1 END;
            CONTINUE;
        END IF;
        el := NULL;
        FOREACH e IN ARRAY elements LOOP
            IF upper(substr(f, i, length(e))) = e THEN el := e; EXIT; END IF;
        END LOOP;
        IF el IS NULL THEN
            IF substr(f, i, 1) ~ '^[[:alnum:]]$' THEN PERFORM talvo_rt.raise(1821, 'date format not recognized'); END IF;
            i := i + 1;
            IF p <= ln AND substr(s, p, 1) !~ '^[[:alnum:]]$' THEN p := p + 1; END IF;
            CONTINUE;
        END IF;
        i := i + length(el);
        CONTINUE WHEN el = 'FM';
        IF el IN ('MON', 'MONTH', 'DY', 'DAY', 'AM', 'PM', 'A.M.', 'P.M.') THEN
            WHILE p <= ln AND substr(s, p, 1) !~ '^[[:alnum:]]$' LOOP p := p + 1; END LOOP;
            IF el IN ('MON', 'MONTH') THEN
                k := p;
                WHILE k <= ln AND substr(s, k, 1) ~ '^[[:alpha:]]$' LOOP k := k + 1; END LOOP;
                wd := upper(substr(s, p, k - p));
                p := k;
                mo := 0;
                FOR m IN 1..12 LOOP
                    IF wd = months[m] OR wd = english[m]
                       OR (length(wd) = 3 AND (left(months[m], 3) = wd OR left(english[m], 3) = wd)) THEN
                        mo := m;
                        EXIT;
                    END IF;
                END LOOP;
                IF mo = 0 THEN PERFORM talvo_rt.raise(1843, 'not a valid month'); END IF;
            ELSIF el IN ('DY', 'DAY') THEN
                WHILE p <= ln AND substr(s, p, 1) ~ '^[[:alpha:]-]$' LOOP p := p + 1; END LOOP;
            ELSE
                wd := upper(substr(s, p, 4));
                pm := wd LIKE 'PM%' OR wd LIKE 'P.M.%';
                p := p + CASE WHEN wd LIKE 'A.M.%' OR wd LIKE 'P.M.%' THEN 4 ELSE 2 END;
            END IF;
            CONTINUE;
        END IF;
        -- a number of at most so many digits, after any separators
        WHILE p <= ln AND substr(s, p, 1) !~ '^[[:alnum:]]$' LOOP p := p + 1; END LOOP;
        digits := CASE el WHEN 'SSSSS' THEN 5 WHEN 'YYYY' THEN 4 WHEN 'SYYYY' THEN 4 WHEN 'RRRR' THEN 4
                          WHEN 'RR' THEN 4 WHEN 'YYY' THEN 3 WHEN 'DDD' THEN 3 WHEN 'J' THEN 7
                          WHEN 'Y' THEN 1 WHEN 'D' THEN 1 ELSE 2 END;
        IF el IN ('IW', 'WW', 'Q', 'W') THEN PERFORM talvo_rt.raise(1821, 'date format not recognized'); END IF;
        k := 0;
        v := 0;
        WHILE p <= ln AND k < digits AND substr(s, p, 1) ~ '^[0-9]$' LOOP
            v := v * 10 + substr(s, p, 1)::int;
            p := p + 1;
            k := k + 1;
        END LOOP;
        IF k = 0 THEN
            PERFORM talvo_rt.raise(1858, 'a non-numeric character was found where a numeric was expected');
        END IF;
        CASE
            WHEN el IN ('YYYY', 'SYYYY') THEN yr := v;
            WHEN el IN ('RRRR', 'RR') THEN yr := CASE WHEN k <= 2 THEN CASE WHEN v < 50 THEN 2000 + v ELSE 1900 + v END
                                                      ELSE v END;
            WHEN el = 'YY' THEN yr := extract(year FROM today)::int / 100 * 100 + v;
            WHEN el = 'YYY' THEN yr := extract(year FROM today)::int / 1000 * 1000 + v;
            WHEN el = 'Y' THEN yr := extract(year FROM today)::int / 10 * 10 + v;
            WHEN el = 'MM' THEN mo := v;
            WHEN el = 'DD' THEN dd := v;
            WHEN el = 'DDD' THEN
                j := make_date(yr, 1, 1) + (v - 1);
                mo := extract(month FROM j); dd := extract(day FROM j);
            WHEN el = 'D' THEN NULL;
            WHEN el = 'HH24' THEN hh := v;
            WHEN el IN ('HH', 'HH12') THEN hh := v; twelve := true;
            WHEN el = 'MI' THEN mi := v;
            WHEN el = 'SS' THEN ss := v;
            WHEN el = 'SSSSS' THEN hh := v / 3600; mi := v / 60 % 60; ss := v % 60;
            WHEN el = 'J' THEN
                j := to_date(v::text, 'J');
                yr := extract(year FROM j); mo := extract(month FROM j); dd := extract(day FROM j);
            ELSE PERFORM talvo_rt.raise(1821, 'date format not recognized');
        END CASE;
    END LOOP;
    WHILE p <= ln AND substr(s, p, 1) ~ '^\s$' LOOP p := p + 1; END LOOP;
    IF p <= ln THEN
        PERFORM talvo_rt.raise(1830, 'date format picture ends before converting entire input string');
    END IF;
    IF twelve THEN
        IF hh < 1 OR hh > 12 THEN PERFORM talvo_rt.raise(1849, 'hour must be between 1 and 12'); END IF;
        hh := hh % 12 + CASE WHEN pm THEN 12 ELSE 0 END;
    END IF;
    IF yr = 0 OR yr < -4713 OR yr > 9999 THEN
        PERFORM talvo_rt.raise(1841, '(full) year must be between -4713 and +9999, and not be 0');
    END IF;
    IF mo < 1 OR mo > 12 THEN PERFORM talvo_rt.raise(1843, 'not a valid month'); END IF;
    IF dd < 1 OR dd > 31 THEN
        PERFORM talvo_rt.raise(1847, 'day of month must be between 1 and last day of month');
    END IF;
    IF dd > extract(day FROM make_date(yr, mo, 1) + interval '1 month' - interval '1 day') THEN
        PERFORM talvo_rt.raise(1839, 'date not valid for month specified');
    END IF;
    IF hh < 0 OR hh > 23 THEN PERFORM talvo_rt.raise(1850, 'hour must be between 0 and 23'); END IF;
    IF mi < 0 OR mi > 59 THEN PERFORM talvo_rt.raise(1851, 'minutes must be between 0 and 59'); END IF;
    IF ss < 0 OR ss > 59 THEN PERFORM talvo_rt.raise(1852, 'seconds must be between 0 and 59'); END IF;
    RETURN make_timestamp(yr, mo, dd, hh, mi, ss);
END $$;

-- DATE '2024-04-10' and TIMESTAMP '2024-04-10 08:30:00', read as the embedded target reads them.
CREATE OR REPLACE FUNCTION talvo_rt.literal_date(t text) RETURNS timestamp LANGUAGE sql STABLE STRICT AS
$$ SELECT talvo_rt.parse_date($1, 'YYYY-MM-DD HH24:MI:SS') $$;

-- ---- number format models: 9 0 , . G D L $ S MI FM
-- FM, nines, one zero, the decimal sign, zeros ("FM9990D000"), as lists show rates: the
-- integer digits (at least 0) and every decimal, no blanks. Plain SQL, written into a
-- list's statement by the server instead of called on every row.
CREATE OR REPLACE FUNCTION talvo_rt.format_rate(v numeric, fmt text, dch text) RETURNS text
LANGUAGE sql IMMUTABLE AS $$
SELECT CASE WHEN length(split_part(abs(round($1, length($2) - strpos($2, 'D')))::text, '.', 1)) > strpos($2, 'D') - 3
            THEN repeat('#', length($2) - 1)
            ELSE CASE WHEN round($1, length($2) - strpos($2, 'D')) < 0 THEN '-' ELSE '' END
                 || split_part(abs(round($1, length($2) - strpos($2, 'D')))::text, '.', 1) || $3
                 || rpad(split_part(abs(round($1, length($2) - strpos($2, 'D')))::text, '.', 2),
                         length($2) - strpos($2, 'D'), '0') END $$;
CREATE OR REPLACE FUNCTION talvo_rt.format_number(v numeric, fmt text, dch text, gch text, currency text)
RETURNS text LANGUAGE plpgsql IMMUTABLE AS $$
DECLARE
    f text := fmt;
    fm boolean := false;
    leading_sign boolean := false;
    trailing_mi boolean := false;
    point int := 0;
    int_mask text; frac_mask text;
    frac_digits int := 0;
    val numeric;
    negative boolean;
    all_ text; int_digits text; frac_part text;
    int_slots int := 0; first_zero int := -1;
    int_out text := '';
    digit_index int; slot int; significant boolean := true;
    m text; c text; sign_ text; first_non_blank int; o text; frac text := ''; k int := 0; e int; mm int;
    first_slot int; floating text := '';
BEGIN
    IF v IS NULL OR fmt IS NULL THEN RETURN NULL; END IF;
    IF fmt ~ '^FM9*0D0+$' THEN RETURN talvo_rt.format_rate(v, fmt, dch); END IF;
    IF upper(left(f, 2)) = 'FM' THEN fm := true; f := substr(f, 3); END IF;
    IF upper(left(f, 1)) = 'S' THEN leading_sign := true; f := substr(f, 2); END IF;
    IF upper(right(f, 2)) = 'MI' THEN trailing_mi := true; f := left(f, length(f) - 2); END IF;
    FOR i IN 1..length(f) LOOP
        IF substr(f, i, 1) = '.' OR upper(substr(f, i, 1)) = 'D' THEN point := i; EXIT; END IF;
    END LOOP;
    int_mask := CASE WHEN point = 0 THEN f ELSE left(f, point - 1) END;
    frac_mask := CASE WHEN point = 0 THEN '' ELSE substr(f, point + 1) END;
    frac_digits := length(frac_mask) - length(replace(replace(frac_mask, '9', ''), '0', ''));
    val := round(v, frac_digits);
    negative := val < 0;
    val := abs(val);
    all_ := val::text;
    int_digits := split_part(all_, '.', 1);
    frac_part := rpad(split_part(all_, '.', 2), frac_digits, '0');
    IF int_digits = '0' THEN int_digits := ''; END IF;
    FOR i IN 1..length(int_mask) LOOP
        m := substr(int_mask, i, 1);
        IF m IN ('9', '0') THEN
            IF m = '0' AND first_zero < 0 THEN first_zero := int_slots; END IF;
            int_slots := int_slots + 1;
        END IF;
    END LOOP;
    IF length(int_digits) > int_slots THEN RETURN repeat('#', length(f) + 1); END IF;
    digit_index := length(int_digits);
    slot := int_slots - 1;
    -- a currency symbol ahead of every digit floats: it stands against the first digit shown
    first_slot := coalesce(least(nullif(strpos(int_mask, '9'), 0), nullif(strpos(int_mask, '0'), 0)), length(int_mask) + 1);
    FOR i IN REVERSE length(int_mask)..1 LOOP
        m := upper(substr(int_mask, i, 1));
        IF m IN ('L', '$') AND i < first_slot THEN
            floating := CASE WHEN m = 'L' THEN currency ELSE '$' END || floating;
        ELSIF m IN ('9', '0') THEN
            IF digit_index >= 1 THEN
                int_out := substr(int_digits, digit_index, 1) || int_out;
                digit_index := digit_index - 1;
            ELSIF first_zero >= 0 AND slot >= first_zero THEN
                int_out := '0' || int_out;
            ELSIF slot = int_slots - 1 AND frac_digits = 0 THEN
                int_out := '0' || int_out;
            ELSE
                int_out := ' ' || int_out;
            END IF;
            slot := slot - 1;
            significant := digit_index >= 1 OR (first_zero >= 0 AND slot >= first_zero);
        ELSIF m IN (',', 'G') THEN
            int_out := CASE WHEN NOT significant THEN ' ' WHEN m = 'G' THEN gch ELSE ',' END || int_out;
        ELSIF m = 'L' THEN
            int_out := currency || int_out;
        ELSIF m = '$' THEN
            int_out := '$' || int_out;
        ELSE
            int_out := substr(int_mask, i, 1) || int_out;
        END IF;
    END LOOP;
    sign_ := CASE WHEN negative THEN '-' WHEN leading_sign THEN '+' WHEN trailing_mi THEN '' ELSE ' ' END;
    first_non_blank := length(int_out) - length(ltrim(int_out, ' '));
    -- the sign goes ahead of a floating currency symbol ("-R$7,00")
    o := left(int_out, first_non_blank) || CASE WHEN trailing_mi THEN '' ELSE sign_ END || floating
         || substr(int_out, first_non_blank + 1);
    IF point > 0 THEN
        o := o || CASE WHEN substr(f, point, 1) = '.' THEN '.' ELSE dch END;
        FOR i IN 1..length(frac_mask) LOOP
            c := substr(frac_mask, i, 1);
            IF c IN ('9', '0') THEN
                k := k + 1;
                frac := frac || substr(frac_part, k, 1);
            ELSE
                frac := frac || c;
            END IF;
        END LOOP;
        IF fm THEN
            e := length(frac);
            mm := length(frac_mask);
            WHILE e > 0 AND substr(frac, e, 1) = '0' AND mm > 0 AND substr(frac_mask, mm, 1) = '9' LOOP
                e := e - 1;
                mm := mm - 1;
            END LOOP;
            frac := left(frac, e);
        END IF;
        o := o || frac;
    END IF;
    IF trailing_mi THEN
        o := o || CASE WHEN negative THEN '-' WHEN fm THEN '' ELSE ' ' END;
    END IF;
    IF fm THEN o := btrim(o); END IF;
    RETURN nullif(o, '');
END $$;

-- The session's NLS_NUMERIC_CHARACTERS, or those a conversion's third argument names.
CREATE OR REPLACE FUNCTION talvo_rt.nls_numeric(params text) RETURNS text LANGUAGE plpgsql STABLE AS $$
DECLARE
    m text[];
BEGIN
    IF params IS NULL THEN
        RETURN talvo_rt.dchar() || talvo_rt.gchar();
    END IF;
    m := regexp_match(params, 'NLS_NUMERIC_CHARACTERS\s*=\s*''?([^''\s])([^''\s])''?', 'i');
    IF m IS NOT NULL THEN RETURN m[1] || m[2]; END IF;
    IF params ~* 'NLS_NUMERIC_CHARACTERS' THEN
        PERFORM talvo_rt.raise(12702, 'invalid NLS parameter string used in SQL function');
    END IF;
    RETURN talvo_rt.dchar() || talvo_rt.gchar();
END $$;

-- ---- TO_CHAR, TO_DATE, TO_NUMBER
CREATE OR REPLACE FUNCTION talvo_rt.to_char(v numeric) RETURNS text LANGUAGE sql STABLE AS
$$ SELECT talvo_rt.txt($1) $$;
CREATE OR REPLACE FUNCTION talvo_rt.format_numeric(v numeric, f text, params text) RETURNS text
LANGUAGE plpgsql STABLE AS $$
DECLARE
    nls text := talvo_rt.nls_numeric(params);
BEGIN
    IF v IS NULL OR f IS NULL THEN RETURN NULL; END IF;
    RETURN talvo_rt.format_number(v, f, substr(nls, 1, 1), substr(nls, 2, 1),
                                  coalesce(talvo_rt.setting('talvo.nls_currency'), 'R$'));
END $$;
-- a list asks on every row, mostly for no value or a rate: both answered without a call
CREATE OR REPLACE FUNCTION talvo_rt.to_char(v numeric, f text, params text DEFAULT NULL) RETURNS text
LANGUAGE sql STABLE AS $$
SELECT CASE WHEN $3 IS NULL AND ($1 IS NULL OR $2 IS NULL) THEN NULL
            WHEN $3 IS NULL AND $2 ~ '^FM9*0D0+$' THEN talvo_rt.format_rate($1, $2, talvo_rt.dchar())
            ELSE talvo_rt.format_numeric($1, $2, $3) END $$;
CREATE OR REPLACE FUNCTION talvo_rt.to_char(v timestamp) RETURNS text LANGUAGE sql STABLE AS
$$ SELECT talvo_rt.txt($1) $$;
CREATE OR REPLACE FUNCTION talvo_rt.to_char(v timestamp, f text, params text DEFAULT NULL) RETURNS text
LANGUAGE sql STABLE AS $$ SELECT talvo_rt.format_date($1, $2) $$;
CREATE OR REPLACE FUNCTION talvo_rt.to_char(v text) RETURNS text LANGUAGE sql IMMUTABLE AS $$ SELECT $1 $$;
CREATE OR REPLACE FUNCTION talvo_rt.to_char(v text, f text, params text DEFAULT NULL) RETURNS text
LANGUAGE sql STABLE AS $$ SELECT talvo_rt.to_char(talvo_rt.num($1), $2, $3) $$;

CREATE OR REPLACE FUNCTION talvo_rt.to_date(v text, f text DEFAULT NULL, params text DEFAULT NULL) RETURNS timestamp
LANGUAGE sql STABLE AS $$
SELECT CASE WHEN $1 IS NULL OR ($2 IS NULL AND $3 IS NOT NULL) THEN NULL
            ELSE talvo_rt.parse_date($1, coalesce($2, talvo_rt.date_format())) END
$$;
CREATE OR REPLACE FUNCTION talvo_rt.to_date(v timestamp, f text DEFAULT NULL, params text DEFAULT NULL)
RETURNS timestamp LANGUAGE sql IMMUTABLE AS $$ SELECT $1 $$;
CREATE OR REPLACE FUNCTION talvo_rt.to_date(v numeric, f text DEFAULT NULL, params text DEFAULT NULL)
RETURNS timestamp LANGUAGE sql STABLE AS $$ SELECT talvo_rt.dt($1) $$;

CREATE OR REPLACE FUNCTION talvo_rt.to_number(v numeric, f text DEFAULT NULL, params text DEFAULT NULL)
RETURNS numeric LANGUAGE sql IMMUTABLE AS $$ SELECT $1 $$;
CREATE OR REPLACE FUNCTION talvo_rt.to_number(v timestamp, f text DEFAULT NULL, params text DEFAULT NULL)
RETURNS numeric LANGUAGE plpgsql IMMUTABLE AS $$
BEGIN
    IF v IS NULL THEN RETURN NULL; END IF;
    PERFORM talvo_rt.raise(1722, 'invalid number');
END $$;
CREATE OR REPLACE FUNCTION talvo_rt.to_number(v text, f text DEFAULT NULL, params text DEFAULT NULL) RETURNS numeric
LANGUAGE plpgsql STABLE AS $$
-- Through a format model: a group character only where the model has G or ',', a
-- decimal character only where it has D or '.', no more digits on a side than places.
DECLARE
    nls text := talvo_rt.nls_numeric(params);
    uf text := replace(upper(f), 'FM', '');
    t text := btrim(v, E' \t\r\n');
    cur text := coalesce(talvo_rt.setting('talvo.nls_currency'), 'R$');
    sign_lead boolean := false;
    sign_trail boolean := false;
    brackets boolean := false;
    point boolean := false;
    groups boolean := false;
    dmark text;
    gmark text;
    int_places int := 0;
    frac_places int := 0;
    int_digits text := '';
    frac_digits text := '';
    in_fraction boolean := false;
    negative boolean := false;
    c text;
BEGIN
    IF v IS NULL THEN RETURN NULL; END IF;
    IF f IS NULL THEN
        IF params IS NULL THEN RETURN talvo_rt.num(v); END IF;
        PERFORM set_config('talvo.nls_numeric_characters', nls, true);
        RETURN talvo_rt.num(v);
    END IF;
    IF left(uf, 1) = 'S' THEN sign_lead := true; uf := substr(uf, 2);
    ELSIF right(uf, 1) = 'S' THEN sign_trail := true; uf := left(uf, -1);
    END IF;
    IF right(uf, 2) = 'MI' THEN sign_trail := true; uf := left(uf, -2);
    ELSIF right(uf, 2) = 'PR' THEN brackets := true; uf := left(uf, -2);
    END IF;
    FOR i IN 1..length(uf) LOOP
        c := substr(uf, i, 1);
        IF c IN ('9', '0') THEN
            IF point THEN frac_places := frac_places + 1; ELSE int_places := int_places + 1; END IF;
        ELSIF c IN ('.', 'D') AND NOT point THEN
            point := true;
            dmark := CASE WHEN c = 'D' THEN substr(nls, 1, 1) ELSE '.' END;
        ELSIF c IN (',', 'G') AND NOT point THEN
            groups := true;
            gmark := CASE WHEN c = 'G' THEN substr(nls, 2, 1) ELSE ',' END;
        ELSIF c NOT IN ('$', 'L', 'B') THEN
            PERFORM talvo_rt.raise(1481, 'invalid number format model');
        END IF;
    END LOOP;
    IF brackets AND left(t, 1) = '<' AND right(t, 1) = '>' THEN
        negative := true; t := substr(t, 2, length(t) - 2);
    ELSIF left(t, 1) IN ('-', '+') AND NOT sign_trail THEN
        negative := left(t, 1) = '-'; t := substr(t, 2);
    ELSIF sign_trail AND right(t, 1) IN ('-', '+') THEN
        negative := right(t, 1) = '-'; t := left(t, -1);
    END IF;
    IF sign_lead AND left(t, 1) IN ('-', '+') THEN
        negative := left(t, 1) = '-'; t := substr(t, 2);
    END IF;
    IF strpos(uf, '$') > 0 AND left(t, 1) = '$' THEN t := substr(t, 2);
    ELSIF strpos(uf, 'L') > 0 AND left(t, length(cur)) = cur THEN t := substr(t, length(cur) + 1);
    END IF;
    FOR i IN 1..length(t) LOOP
        c := substr(t, i, 1);
        IF c ~ '^[0-9]$' THEN
            IF in_fraction THEN frac_digits := frac_digits || c; ELSE int_digits := int_digits || c; END IF;
        ELSIF point AND NOT in_fraction AND c = dmark THEN
            in_fraction := true;
        ELSIF groups AND NOT in_fraction AND c = gmark AND int_digits <> '' THEN
            CONTINUE;
        ELSE
            PERFORM talvo_rt.raise(1722, 'invalid number');
        END IF;
    END LOOP;
    IF (int_digits = '' AND frac_digits = '') OR length(int_digits) > int_places OR length(frac_digits) > frac_places THEN
        PERFORM talvo_rt.raise(1722, 'invalid number');
    END IF;
    RETURN CAST((CASE WHEN negative THEN '-' ELSE '' END) || CASE WHEN int_digits = '' THEN '0' ELSE int_digits END
                || CASE WHEN frac_digits = '' THEN '' ELSE '.' || frac_digits END AS numeric);
END $$;

-- ---- TRUNC and ROUND of numbers and dates
CREATE OR REPLACE FUNCTION talvo_rt.trunc_date(d timestamp, fmt text) RETURNS timestamp LANGUAGE plpgsql IMMUTABLE AS $$
DECLARE
    f text := upper(btrim(coalesce(fmt, '')));
BEGIN
    IF d IS NULL THEN RETURN NULL; END IF;
    IF f IN ('', 'DD', 'DDD', 'J') THEN RETURN date_trunc('day', d); END IF;
    IF f IN ('MM', 'MON', 'MONTH', 'RM') THEN RETURN date_trunc('month', d); END IF;
    IF f IN ('YYYY', 'YEAR', 'YY', 'Y', 'YYY', 'RRRR', 'RR', 'SYYYY') THEN RETURN date_trunc('year', d); END IF;
    IF f = 'Q' THEN RETURN date_trunc('quarter', d); END IF;
    IF f IN ('HH', 'HH24', 'HH12') THEN RETURN date_trunc('hour', d); END IF;
    IF f = 'MI' THEN RETURN date_trunc('minute', d); END IF;
    IF f IN ('D', 'DY', 'DAY') THEN RETURN date_trunc('day', d) - extract(dow FROM d) * interval '1 day'; END IF;
    IF f = 'IW' THEN RETURN date_trunc('week', d); END IF;
    PERFORM talvo_rt.raise(1898, 'too many precision specifiers');
END $$;

CREATE OR REPLACE FUNCTION talvo_rt.trunc(v numeric, places numeric DEFAULT 0) RETURNS numeric LANGUAGE sql IMMUTABLE AS
$$ SELECT trim_scale(trunc($1, CAST(trunc($2) AS int))) $$;
CREATE OR REPLACE FUNCTION talvo_rt.trunc(v text, places numeric DEFAULT 0) RETURNS numeric LANGUAGE sql STABLE AS
$$ SELECT talvo_rt.trunc(talvo_rt.num($1), $2) $$;
CREATE OR REPLACE FUNCTION talvo_rt.trunc(v timestamp, fmt text DEFAULT NULL) RETURNS timestamp
LANGUAGE sql IMMUTABLE AS $$ SELECT talvo_rt.trunc_date($1, $2) $$;

CREATE OR REPLACE FUNCTION talvo_rt.round(v numeric, places numeric DEFAULT 0) RETURNS numeric LANGUAGE sql IMMUTABLE AS
$$ SELECT trim_scale(round($1, CAST(trunc($2) AS int))) $$;
CREATE OR REPLACE FUNCTION talvo_rt.round(v text, places numeric DEFAULT 0) RETURNS numeric LANGUAGE sql STABLE AS
$$ SELECT talvo_rt.round(talvo_rt.num($1), $2) $$;
CREATE OR REPLACE FUNCTION talvo_rt.round(v timestamp, fmt text DEFAULT NULL) RETURNS timestamp
LANGUAGE sql IMMUTABLE AS $$
SELECT CASE WHEN upper(coalesce($2, 'DD')) IN ('MM', 'MON', 'MONTH')
                THEN date_trunc('month', $1) + CASE WHEN extract(day FROM $1) >= 16 THEN interval '1 month'
                                                    ELSE interval '0' END
            WHEN upper(coalesce($2, 'DD')) IN ('YYYY', 'YEAR', 'YY', 'RRRR')
                THEN date_trunc('year', $1) + CASE WHEN extract(month FROM $1) >= 7 THEN interval '1 year'
                                                   ELSE interval '0' END
            ELSE date_trunc('day', $1) + CASE WHEN extract(hour FROM $1) >= 12 THEN interval '1 day'
                                              ELSE interval '0' END END
$$;

CREATE OR REPLACE FUNCTION talvo_rt.add_months(d timestamp, months numeric) RETURNS timestamp
LANGUAGE sql IMMUTABLE AS $$
SELECT CASE WHEN $1 + interval '1 day' = date_trunc('month', $1 + interval '1 day')
                 AND date_trunc('day', $1) + interval '1 day' = date_trunc('month', $1 + interval '1 day')
            THEN date_trunc('month', $1) + (trunc($2)::int + 1) * interval '1 month' - interval '1 day'
                 + ($1 - date_trunc('day', $1))
            ELSE $1 + trunc($2)::int * interval '1 month' END
$$;
CREATE OR REPLACE FUNCTION talvo_rt.add_months(d text, months numeric) RETURNS timestamp LANGUAGE sql STABLE AS
$$ SELECT talvo_rt.add_months(talvo_rt.dt($1), $2) $$;
CREATE OR REPLACE FUNCTION talvo_rt.last_day(d timestamp) RETURNS timestamp LANGUAGE sql IMMUTABLE AS
$$ SELECT date_trunc('month', $1) + interval '1 month' - interval '1 day' + ($1 - date_trunc('day', $1)) $$;
CREATE OR REPLACE FUNCTION talvo_rt.last_day(d text) RETURNS timestamp LANGUAGE sql STABLE AS
$$ SELECT talvo_rt.last_day(talvo_rt.dt($1)) $$;
CREATE OR REPLACE FUNCTION talvo_rt.months_between(x timestamp, y timestamp) RETURNS numeric
LANGUAGE sql IMMUTABLE AS $$
SELECT CASE WHEN extract(day FROM $1) = extract(day FROM $2)
                 OR (talvo_rt.last_day($1)::date = $1::date AND talvo_rt.last_day($2)::date = $2::date)
            THEN (extract(year FROM $1) - extract(year FROM $2)) * 12 + extract(month FROM $1) - extract(month FROM $2)
            ELSE round((extract(year FROM $1) - extract(year FROM $2)) * 12 + extract(month FROM $1)
                       - extract(month FROM $2) + (extract(day FROM $1) - extract(day FROM $2)) / 31.0
                       + (extract(epoch FROM $1::time) - extract(epoch FROM $2::time)) / (86400.0 * 31), 15) END
$$;
CREATE OR REPLACE FUNCTION talvo_rt.months_between(x text, y text) RETURNS numeric LANGUAGE sql STABLE AS
$$ SELECT talvo_rt.months_between(talvo_rt.dt($1), talvo_rt.dt($2)) $$;
CREATE OR REPLACE FUNCTION talvo_rt.months_between(x timestamp, y text) RETURNS numeric LANGUAGE sql STABLE AS
$$ SELECT talvo_rt.months_between($1, talvo_rt.dt($2)) $$;
CREATE OR REPLACE FUNCTION talvo_rt.months_between(x text, y timestamp) RETURNS numeric LANGUAGE sql STABLE AS
$$ SELECT talvo_rt.months_between(talvo_rt.dt($1), $2) $$;
CREATE OR REPLACE FUNCTION talvo_rt.next_day(d timestamp, day text) RETURNS timestamp LANGUAGE plpgsql STABLE AS $$
DECLARE
    days text[] := ARRAY['DOMINGO','SEGUNDA-FEIRA','TERÇA-FEIRA','QUARTA-FEIRA','QUINTA-FEIRA','SEXTA-FEIRA',
                         'SÁBADO'];
    english text[] := ARRAY['SUNDAY','MONDAY','TUESDAY','WEDNESDAY','THURSDAY','FRIDAY','SATURDAY'];
    w text := upper(btrim(day) COLLATE "default");
    target int;
BEGIN
    IF d IS NULL OR day IS NULL THEN RETURN NULL; END IF;
    FOR k IN 1..7 LOOP
        IF (length(w) >= 3 AND (left(days[k], length(w)) = w OR left(english[k], length(w)) = w)) THEN
            target := k - 1;
            EXIT;
        END IF;
    END LOOP;
    IF target IS NULL THEN PERFORM talvo_rt.raise(1846, 'not a valid day of the week'); END IF;
    RETURN d + ((target - extract(dow FROM d)::int + 6) % 7 + 1) * interval '1 day';
END $$;

CREATE OR REPLACE FUNCTION talvo_rt.extract(part text, d timestamp) RETURNS numeric LANGUAGE plpgsql IMMUTABLE AS $$
BEGIN
    IF d IS NULL THEN RETURN NULL; END IF;
    CASE upper(part)
        WHEN 'YEAR' THEN RETURN extract(year FROM d);
        WHEN 'MONTH' THEN RETURN extract(month FROM d);
        WHEN 'DAY' THEN RETURN extract(day FROM d);
        WHEN 'HOUR' THEN RETURN extract(hour FROM d);
        WHEN 'MINUTE' THEN RETURN extract(minute FROM d);
        WHEN 'SECOND' THEN RETURN floor(extract(second FROM d));
        ELSE PERFORM talvo_rt.raise(907, 'missing right parenthesis');
    END CASE;
END $$;
CREATE OR REPLACE FUNCTION talvo_rt.extract(part text, d text) RETURNS numeric LANGUAGE sql STABLE AS
$$ SELECT talvo_rt.extract($1, talvo_rt.dt($2)) $$;

-- ---- text functions (taking text; the numeric and date forms are made below)
CREATE OR REPLACE FUNCTION talvo_rt.instr(s text, sub text, pos numeric DEFAULT 1, occ numeric DEFAULT 1)
RETURNS numeric LANGUAGE plpgsql IMMUTABLE AS $$
DECLARE
    p int := trunc(pos);
    o int := trunc(occ);
    found int := 0;
    n int;
    at int;
BEGIN
    IF s IS NULL OR sub IS NULL OR pos IS NULL OR occ IS NULL THEN RETURN NULL; END IF;
    IF p = 0 THEN RETURN 0; END IF;
    IF o <= 0 THEN PERFORM talvo_rt.raise(1428, 'argument ''' || o || ''' is out of range'); END IF;
    n := length(s);
    IF p > 0 THEN
        at := p;
        LOOP
            EXIT WHEN at > n;
            IF substr(s, at, length(sub)) = sub THEN
                found := found + 1;
                IF found = o THEN RETURN at; END IF;
            END IF;
            at := at + 1;
        END LOOP;
        RETURN 0;
    END IF;
    at := n + p + 1;
    WHILE at >= 1 LOOP
        IF substr(s, at, length(sub)) = sub AND at + length(sub) - 1 <= n THEN
            found := found + 1;
            IF found = o THEN RETURN at; END IF;
        END IF;
        at := at - 1;
    END LOOP;
    RETURN 0;
END $$;

)SQL";

// Everything after the first part, which the string above would make too long for one literal.
const char* const kMore = R"SQL(
CREATE OR REPLACE FUNCTION talvo_rt.substr_from(n int, pos numeric) RETURNS int LANGUAGE sql IMMUTABLE AS $$
SELECT CASE WHEN trunc($2) = 0 THEN 1 WHEN trunc($2) < 0 THEN $1 + trunc($2)::int + 1 ELSE trunc($2)::int END
$$;
CREATE OR REPLACE FUNCTION talvo_rt.substr(s text, pos numeric) RETURNS text LANGUAGE sql IMMUTABLE AS $$
SELECT CASE WHEN talvo_rt.substr_from(length($1), $2) BETWEEN 1 AND length($1)
            THEN nullif(substr($1, talvo_rt.substr_from(length($1), $2)), '') END
$$;
CREATE OR REPLACE FUNCTION talvo_rt.substr(s text, pos numeric, len numeric) RETURNS text LANGUAGE sql IMMUTABLE AS $$
SELECT CASE WHEN talvo_rt.substr_from(length($1), $2) BETWEEN 1 AND length($1) AND trunc($3) >= 1
            THEN nullif(substr($1, talvo_rt.substr_from(length($1), $2), trunc($3)::int), '') END
$$;
CREATE OR REPLACE FUNCTION talvo_rt.substrb(s text, pos numeric) RETURNS text LANGUAGE sql IMMUTABLE AS
$$ SELECT talvo_rt.substr($1, $2) $$;
CREATE OR REPLACE FUNCTION talvo_rt.substrb(s text, pos numeric, len numeric) RETURNS text LANGUAGE sql IMMUTABLE AS
$$ SELECT talvo_rt.substr($1, $2, $3) $$;

-- The result never grows past 4000 characters, Oracle's largest SQL text.
CREATE OR REPLACE FUNCTION talvo_rt.lpad(s text, len numeric, fill text DEFAULT ' ') RETURNS text
LANGUAGE sql IMMUTABLE AS $$
SELECT CASE WHEN $2 >= 1 THEN nullif(lpad($1, least(trunc($2), 4000)::int, $3), '') END
$$;
CREATE OR REPLACE FUNCTION talvo_rt.rpad(s text, len numeric, fill text DEFAULT ' ') RETURNS text
LANGUAGE sql IMMUTABLE AS $$
SELECT CASE WHEN $2 >= 1 THEN nullif(rpad($1, least(trunc($2), 4000)::int, $3), '') END
$$;
CREATE OR REPLACE FUNCTION talvo_rt.translate(s text, f text, t text) RETURNS text LANGUAGE sql IMMUTABLE AS
$$ SELECT nullif(translate($1, $2, $3), '') $$;
-- A SQL text value holds 4,000 bytes: a result of more characters is refused before it is built.
CREATE OR REPLACE FUNCTION talvo_rt.replace(s text, f text, t text DEFAULT NULL) RETURNS text
LANGUAGE plpgsql IMMUTABLE AS $$
BEGIN
    IF s IS NULL THEN
        RETURN NULL;
    END IF;
    IF f IS NULL OR f = '' THEN
        RETURN s;
    END IF;
    IF length(s) + (length(s) - length(replace(s, f, ''))) / length(f) * (length(coalesce(t, '')) - length(f)) > 4000 THEN
        PERFORM talvo_rt.raise(1489, 'result of string concatenation is too long');
    END IF;
    s := replace(s, f, coalesce(t, ''));
    -- 4,000 bytes in AL32UTF8, however few characters
    IF octet_length(convert_to(s, 'UTF8')) > 4000 THEN
        PERFORM talvo_rt.raise(1489, 'result of string concatenation is too long');
    END IF;
    RETURN nullif(s, '');
END $$;
CREATE OR REPLACE FUNCTION talvo_rt.chr(code numeric) RETURNS text LANGUAGE plpgsql IMMUTABLE AS $$
BEGIN
    IF trunc(code) = 0 THEN
        PERFORM talvo_rt.raise(1480, 'CHR(0) gives a NUL character, which a text value cannot hold');
    END IF;
    RETURN chr(trunc(code)::int);
END $$;
CREATE OR REPLACE FUNCTION talvo_rt.ascii(s text) RETURNS numeric LANGUAGE sql IMMUTABLE AS
$$ SELECT ascii($1) $$;
CREATE OR REPLACE FUNCTION talvo_rt.length(s text) RETURNS numeric LANGUAGE sql IMMUTABLE AS
$$ SELECT length($1) $$;
CREATE OR REPLACE FUNCTION talvo_rt.lengthb(s text) RETURNS numeric LANGUAGE sql IMMUTABLE AS
$$ SELECT octet_length(convert_to($1, 'UTF8')) $$;
CREATE OR REPLACE FUNCTION talvo_rt.trim(s text, chars text DEFAULT ' ') RETURNS text LANGUAGE sql IMMUTABLE AS
$$ SELECT nullif(btrim($1, $2), '') $$;
CREATE OR REPLACE FUNCTION talvo_rt.ltrim(s text, chars text DEFAULT ' ') RETURNS text LANGUAGE sql IMMUTABLE AS
$$ SELECT nullif(ltrim($1, $2), '') $$;
CREATE OR REPLACE FUNCTION talvo_rt.rtrim(s text, chars text DEFAULT ' ') RETURNS text LANGUAGE sql IMMUTABLE AS
$$ SELECT nullif(rtrim($1, $2), '') $$;
-- Letters change case by the database's own locale: the bytes' order a text column
-- sorts by knows no letter beyond ASCII.
CREATE OR REPLACE FUNCTION talvo_rt.upper(s text) RETURNS text LANGUAGE sql IMMUTABLE AS
$$ SELECT upper($1 COLLATE "default") $$;
CREATE OR REPLACE FUNCTION talvo_rt.lower(s text) RETURNS text LANGUAGE sql IMMUTABLE AS
$$ SELECT lower($1 COLLATE "default") $$;
CREATE OR REPLACE FUNCTION talvo_rt.initcap(s text) RETURNS text LANGUAGE sql IMMUTABLE AS
$$ SELECT initcap($1 COLLATE "default") $$;
-- The result of ||: a SQL text value holds 4,000 bytes (AL32UTF8), as on Oracle; a longer
-- one fails the domain's check, which the client reports as ORA-01489. A check costs next
-- to nothing per row, where a function would be called for each.
DO $$BEGIN
    IF to_regtype('talvo_rt.sql_text') IS NULL THEN
        CREATE DOMAIN talvo_rt.sql_text AS text CHECK (octet_length(VALUE) <= 4000);
    END IF;
END$$;
CREATE OR REPLACE FUNCTION talvo_rt.concat(a text, b text) RETURNS text LANGUAGE sql IMMUTABLE AS
$$ SELECT nullif(pg_catalog.concat($1, $2), '') $$;
CREATE OR REPLACE FUNCTION talvo_rt.to_clob(s text) RETURNS text LANGUAGE sql IMMUTABLE AS $$ SELECT $1 $$;
CREATE OR REPLACE FUNCTION talvo_rt.regexp_like(s text, pattern text, flags text DEFAULT '') RETURNS boolean
LANGUAGE sql IMMUTABLE AS
$$ SELECT CASE WHEN strpos($3, 'i') > 0 THEN $1 COLLATE "default" ~* $2 ELSE $1 COLLATE "default" ~ $2 END $$;

-- ---- numbers
CREATE OR REPLACE FUNCTION talvo_rt.mod(a numeric, b numeric) RETURNS numeric LANGUAGE sql IMMUTABLE AS
$$ SELECT CASE WHEN $2 = 0 THEN $1 ELSE mod($1, $2) END $$;
CREATE OR REPLACE FUNCTION talvo_rt.abs(v numeric) RETURNS numeric LANGUAGE sql IMMUTABLE AS $$ SELECT abs($1) $$;
CREATE OR REPLACE FUNCTION talvo_rt.ceil(v numeric) RETURNS numeric LANGUAGE sql IMMUTABLE AS $$ SELECT ceil($1) $$;
CREATE OR REPLACE FUNCTION talvo_rt.floor(v numeric) RETURNS numeric LANGUAGE sql IMMUTABLE AS
$$ SELECT floor($1) $$;
CREATE OR REPLACE FUNCTION talvo_rt.sign(v numeric) RETURNS numeric LANGUAGE sql IMMUTABLE AS $$ SELECT sign($1) $$;
-- A result past Oracle's NUMBER range (under 1E126) is an overflow, found before it is built.
CREATE OR REPLACE FUNCTION talvo_rt.power(a numeric, b numeric) RETURNS numeric LANGUAGE plpgsql IMMUTABLE AS $$
BEGIN
    IF a IS NULL OR b IS NULL THEN
        RETURN NULL;
    END IF;
    IF abs(a) > 1 AND b * log(abs(a)) >= 126 OR abs(a) < 1 AND a <> 0 AND b * log(abs(a)) >= 126 THEN
        PERFORM talvo_rt.raise(1426, 'numeric overflow');
    END IF;
    RETURN trim_scale(round(power(a, b), 15));
END $$;
CREATE OR REPLACE FUNCTION talvo_rt.sqrt(v numeric) RETURNS numeric LANGUAGE plpgsql IMMUTABLE AS $$
BEGIN
    IF v < 0 THEN PERFORM talvo_rt.raise(1428, 'argument is out of range'); END IF;
    RETURN trim_scale(sqrt(v));
END $$;
CREATE OR REPLACE FUNCTION talvo_rt.exp(v numeric) RETURNS numeric LANGUAGE sql IMMUTABLE AS
$$ SELECT trim_scale(exp($1)) $$;
CREATE OR REPLACE FUNCTION talvo_rt.ln(v numeric) RETURNS numeric LANGUAGE plpgsql IMMUTABLE AS $$
BEGIN
    IF v <= 0 THEN PERFORM talvo_rt.raise(1428, 'argument is out of range'); END IF;
    RETURN trim_scale(ln(v));
END $$;
CREATE OR REPLACE FUNCTION talvo_rt.log(b numeric, v numeric) RETURNS numeric LANGUAGE sql IMMUTABLE AS
$$ SELECT trim_scale(round(log($1, $2), 15)) $$;

-- The text functions take numbers and dates as Oracle turns them into text; the number
-- functions take text read as a number.
DO $$
DECLARE
    r record;
    kind text;
BEGIN
    FOR r IN SELECT p.proname AS name, pg_get_function_identity_arguments(p.oid) AS args,
                    pg_get_function_result(p.oid) AS result, p.pronargs AS n
             FROM pg_proc p
             WHERE p.pronamespace = 'talvo_rt'::regnamespace
               AND p.proname IN ('substr', 'substrb', 'lpad', 'rpad', 'translate', 'replace', 'ascii', 'length',
                                 'lengthb', 'trim', 'ltrim', 'rtrim', 'upper', 'lower', 'initcap', 'instr',
                                 'to_clob', 'concat')
               AND p.proargtypes[0] = 'text'::regtype LOOP
        FOREACH kind IN ARRAY ARRAY['numeric', 'timestamp without time zone'] LOOP
            EXECUTE format('CREATE OR REPLACE FUNCTION talvo_rt.%I(%s) RETURNS %s LANGUAGE sql STABLE AS '
                           '$f$ SELECT talvo_rt.%I(talvo_rt.txt($1)%s) $f$',
                           r.name, regexp_replace(r.args, '^(\w+) text', '\1 ' || kind), r.result, r.name,
                           (SELECT string_agg(', $' || k, '') FROM generate_series(2, r.n) k));
        END LOOP;
    END LOOP;
    FOR r IN SELECT p.proname AS name, pg_get_function_identity_arguments(p.oid) AS args,
                    pg_get_function_result(p.oid) AS result, p.pronargs AS n
             FROM pg_proc p
             WHERE p.pronamespace = 'talvo_rt'::regnamespace
               AND p.proname IN ('mod', 'abs', 'ceil', 'floor', 'sign', 'power', 'sqrt', 'exp', 'ln', 'log', 'chr')
               AND p.proargtypes[0] = 'numeric'::regtype LOOP
        EXECUTE format('CREATE OR REPLACE FUNCTION talvo_rt.%I(%s) RETURNS %s LANGUAGE sql STABLE AS '
                       '$f$ SELECT talvo_rt.%I(talvo_rt.num($1)%s) $f$',
                       r.name, regexp_replace(r.args, '^(\w+) numeric', '\1 text'), r.result, r.name,
                       (SELECT string_agg(', $' || k, '') FROM generate_series(2, r.n) k));
    END LOOP;
    FOREACH kind IN ARRAY ARRAY['numeric', 'timestamp'] LOOP
        EXECUTE format('CREATE OR REPLACE FUNCTION talvo_rt.trim(s %s) RETURNS text LANGUAGE sql STABLE AS '
                       '$f$ SELECT talvo_rt.trim(talvo_rt.txt($1)) $f$', kind);
    END LOOP;
END $$;

-- ---- ROWID: a row's place as a number (block and line), as the embedded target's
-- rowid is one; it follows the row's current version, so an update moves it.
CREATE OR REPLACE FUNCTION talvo_rt.rowid(t tid) RETURNS numeric LANGUAGE sql IMMUTABLE STRICT AS
$$ SELECT CAST((($1::text)::point)[0] * 65536 + (($1::text)::point)[1] AS numeric) $$;

-- ---- DUAL: one row; the list windows re-read a row with UPDATE DUAL SET DUMMY = DUMMY,
-- which must count one row and change nothing (and lock nothing: it is a view).
CREATE OR REPLACE VIEW public."DUAL" AS SELECT CAST('X' AS varchar(1)) AS "DUMMY";
CREATE OR REPLACE FUNCTION talvo_rt.dual_write() RETURNS trigger LANGUAGE plpgsql AS $$
BEGIN
    IF TG_OP = 'UPDATE' AND NEW."DUMMY" IS NOT DISTINCT FROM OLD."DUMMY" THEN
        RETURN NEW;
    END IF;
    PERFORM talvo_rt.raise(1031, 'insufficient privileges');
    RETURN NULL;
END $$;
CREATE OR REPLACE TRIGGER "DUAL$WRITE" INSTEAD OF INSERT OR UPDATE OR DELETE ON public."DUAL"
    FOR EACH ROW EXECUTE FUNCTION talvo_rt.dual_write();

-- ---- the dictionary views the front end maps
CREATE OR REPLACE FUNCTION talvo_rt.decl(decl text, part text) RETURNS numeric LANGUAGE plpgsql IMMUTABLE AS $$
DECLARE
    m text[] := regexp_match(upper(decl), '^\s*([A-Z0-9_ ]+?)\s*(?:\(\s*(\d+)\s*(?:,\s*(-?\d+))?\s*\))?\s*$');
    number_ boolean;
BEGIN
    IF m IS NULL THEN RETURN NULL; END IF;
    number_ := m[1] IN ('NUMBER', 'NUMERIC', 'DECIMAL');
    IF part = 'LENGTH' THEN
        RETURN CASE WHEN strpos(m[1], 'CHAR') > 0 AND m[2] IS NOT NULL THEN m[2]::numeric
                    WHEN number_ THEN 22 WHEN m[1] = 'DATE' THEN 7 ELSE 4000 END;
    END IF;
    IF part = 'PRECISION' AND number_ THEN RETURN m[2]::numeric; END IF;
    IF part = 'SCALE' AND number_ AND m[2] IS NOT NULL THEN RETURN coalesce(m[3], '0')::numeric; END IF;
    RETURN NULL;
END $$;

CREATE OR REPLACE VIEW public."SYS.ALL_TAB_COLUMNS" AS
SELECT CAST(split_part(c.relname, '.', 1) AS varchar) AS "OWNER",
       CAST(substr(c.relname, strpos(c.relname, '.') + 1) AS varchar) AS "TABLE_NAME",
       CAST(upper(a.attname) AS varchar) AS "COLUMN_NAME",
       CAST(coalesce(regexp_replace(upper(d.decl), '\s*\(.*$', ''),
                     CASE WHEN a.atttypid = 'numeric'::regtype THEN 'NUMBER'
                          WHEN a.atttypid IN ('timestamp'::regtype, 'date'::regtype) THEN 'DATE'
                          WHEN a.atttypid = 'bytea'::regtype THEN 'BLOB' ELSE 'VARCHAR2' END) AS varchar) AS "DATA_TYPE",
       talvo_rt.decl(coalesce(d.decl, 'VARCHAR2'), 'LENGTH') AS "DATA_LENGTH",
       talvo_rt.decl(d.decl, 'PRECISION') AS "DATA_PRECISION",
       talvo_rt.decl(d.decl, 'SCALE') AS "DATA_SCALE",
       CAST(CASE WHEN a.attnotnull THEN 'N' ELSE 'Y' END AS varchar) AS "NULLABLE",
       CAST(a.attnum AS numeric) AS "COLUMN_ID"
FROM pg_class c
JOIN pg_attribute a ON a.attrelid = c.oid AND a.attnum > 0 AND NOT a.attisdropped
LEFT JOIN talvo_rt.column_decl d ON d.table_name = c.relname::text COLLATE "default" AND d.column_name = a.attname::text COLLATE "default"
WHERE c.relkind IN ('r', 'v', 'p', 'f') AND strpos(c.relname, '.') > 0
  AND (c.relnamespace = 'public'::regnamespace OR c.relnamespace = pg_my_temp_schema());
CREATE OR REPLACE VIEW public."SYS.USER_TAB_COLUMNS" AS
SELECT * FROM public."SYS.ALL_TAB_COLUMNS" WHERE "OWNER" = talvo_rt.oracle_user();
CREATE OR REPLACE VIEW public."SYS.ALL_TABLES" AS
SELECT CAST(split_part(c.relname, '.', 1) AS varchar) AS "OWNER",
       CAST(substr(c.relname, strpos(c.relname, '.') + 1) AS varchar) AS "TABLE_NAME"
FROM pg_class c
WHERE c.relkind IN ('r', 'p', 'f') AND strpos(c.relname, '.') > 0
  AND (c.relnamespace = 'public'::regnamespace OR c.relnamespace = pg_my_temp_schema());
CREATE OR REPLACE VIEW public."SYS.USER_TABLES" AS
SELECT * FROM public."SYS.ALL_TABLES" WHERE "OWNER" = talvo_rt.oracle_user();
CREATE OR REPLACE VIEW public."SYS.ALL_SEQUENCES" AS
SELECT CAST(split_part(s.sequencename, '.', 1) AS varchar) AS "SEQUENCE_OWNER",
       CAST(substr(s.sequencename, strpos(s.sequencename, '.') + 1) AS varchar) AS "SEQUENCE_NAME",
       CAST(s.min_value AS numeric) AS "MIN_VALUE", CAST(s.max_value AS numeric) AS "MAX_VALUE",
       CAST(s.increment_by AS numeric) AS "INCREMENT_BY",
       CAST(CASE WHEN s.cycle THEN 'Y' ELSE 'N' END AS varchar) AS "CYCLE_FLAG",
       CAST(coalesce(s.last_value, s.start_value - s.increment_by) AS numeric) AS "LAST_NUMBER"
FROM pg_sequences s
WHERE s.schemaname = 'public' AND strpos(s.sequencename, '.') > 0;
CREATE OR REPLACE VIEW public."SYS.USER_SEQUENCES" AS
SELECT * FROM public."SYS.ALL_SEQUENCES" WHERE "SEQUENCE_OWNER" = talvo_rt.oracle_user();

-- ---- named constraints: PostgreSQL's primary key or unique constraint takes the
-- qualified name Oracle gave it, which ORA-00001 shows.
CREATE OR REPLACE FUNCTION talvo_rt.name_constraints(tbl text) RETURNS void LANGUAGE plpgsql AS $$
DECLARE
    r record;
    wanted text;
BEGIN
    IF to_regclass(quote_ident(tbl)) IS NULL THEN RETURN; END IF;
    FOR r IN SELECT k.conname,
                    (SELECT string_agg(upper(a.attname), ',' ORDER BY u.ord)
                     FROM unnest(k.conkey) WITH ORDINALITY u(att, ord)
                     JOIN pg_attribute a ON a.attrelid = k.conrelid AND a.attnum = u.att) AS cols
             FROM pg_constraint k
             WHERE k.conrelid = to_regclass(quote_ident(tbl)) AND k.contype IN ('p', 'u') LOOP
        SELECT name INTO wanted FROM talvo_rt.constraint_name WHERE table_name = tbl AND columns = r.cols;
        IF wanted IS NOT NULL AND wanted <> r.conname
           AND NOT EXISTS (SELECT 1 FROM pg_class WHERE relname = wanted AND relnamespace = 'public'::regnamespace) THEN
            EXECUTE format('ALTER TABLE %I RENAME CONSTRAINT %I TO %I', tbl, r.conname, wanted);
        END IF;
    END LOOP;
END $$;

-- ---- a table's value rules: text no longer than its declared length (ORA-12899 names
-- the column as Oracle does); NUMBER(p,s) is numeric(p,s), which rounds and bounds itself.
CREATE OR REPLACE FUNCTION talvo_rt.value_rules() RETURNS trigger LANGUAGE plpgsql AS $$
DECLARE
    row_ jsonb := to_jsonb(NEW);
    v text;
    owner_ text := split_part(TG_TABLE_NAME, '.', 1);
    name_ text := substr(TG_TABLE_NAME, strpos(TG_TABLE_NAME, '.') + 1);
BEGIN
    FOR i IN 0..TG_NARGS - 1 BY 2 LOOP
        v := row_ ->> TG_ARGV[i];
        IF length(v) > TG_ARGV[i + 1]::int THEN
            PERFORM talvo_rt.raise(12899, format('value too large for column "%s"."%s"."%s" (actual: %s, maximum: %s)',
                                                 owner_, name_, TG_ARGV[i], length(v), TG_ARGV[i + 1]));
        END IF;
    END LOOP;
    RETURN NEW;
END $$;

CREATE OR REPLACE FUNCTION talvo_rt.rules_trigger(tbl text) RETURNS void LANGUAGE plpgsql AS $$
DECLARE
    args text;
BEGIN
    SELECT string_agg(quote_literal(column_name) || ', ' || quote_literal(substring(decl FROM '\(\s*(\d+)')), ', '
           ORDER BY column_name)
      INTO args
      FROM talvo_rt.column_decl
     WHERE table_name = tbl AND upper(decl) ~ '^(N?VARCHAR2?|N?CHAR)\s*\(\s*\d+';
    EXECUTE format('DROP TRIGGER IF EXISTS %I ON %I', tbl || '$RULES', tbl);
    IF args IS NOT NULL THEN
        EXECUTE format('CREATE TRIGGER %I BEFORE INSERT OR UPDATE ON %I FOR EACH ROW '
                       'EXECUTE FUNCTION talvo_rt.value_rules(%s)', tbl || '$RULES', tbl, args);
    END IF;
END $$;

-- ---- global temporary tables: recorded once, created in each session's own schema
CREATE OR REPLACE FUNCTION talvo_rt.temp_table_create(tbl text) RETURNS void LANGUAGE plpgsql AS $$
DECLARE
    r record;
BEGIN
    SELECT * INTO r FROM talvo_rt.temp_table WHERE table_name = tbl;
    IF NOT FOUND THEN RETURN; END IF;
    EXECUTE format('CREATE TEMP TABLE IF NOT EXISTS %I (%s) ON COMMIT %s', r.table_name, r.body, r.on_commit);
    PERFORM talvo_rt.rules_trigger(tbl);
END $$;

CREATE OR REPLACE FUNCTION talvo_rt.open_session() RETURNS void LANGUAGE plpgsql AS $$
DECLARE
    t text;
BEGIN
    FOR t IN SELECT table_name FROM talvo_rt.temp_table ORDER BY table_name LOOP
        PERFORM talvo_rt.temp_table_create(t);
    END LOOP;
END $$;
-- What names this database apart from every other one (its prepared halves on a linked
-- server): the identity setup-server made, else the cluster's own identifier and the
-- database's number.
CREATE OR REPLACE FUNCTION talvo_rt.database_identity() RETURNS text LANGUAGE plpgsql STABLE AS $$
DECLARE
    v text;
BEGIN
    IF to_regclass('talvo_rt.installation') IS NOT NULL THEN
        EXECUTE 'SELECT identity FROM talvo_rt.installation LIMIT 1' INTO v;
    END IF;
    IF v IS NULL THEN
        SELECT s.system_identifier::text || 'd' || d.oid::text INTO v
          FROM pg_control_system() s, pg_database d WHERE d.datname = current_database();
    END IF;
    RETURN v;
END $$;
-- The identity a prepared half of this database carries, bound to the cluster and the
-- database setup-server found: NULL when the installation row was made for another
-- database (a restored dump of it, or a set-up that recorded neither).
CREATE OR REPLACE FUNCTION talvo_rt.link_identity() RETURNS text LANGUAGE plpgsql STABLE AS $$
DECLARE
    r jsonb;
    here text;
BEGIN
    IF to_regclass('talvo_rt.installation') IS NOT NULL THEN
        EXECUTE 'SELECT to_jsonb(i) FROM talvo_rt.installation i LIMIT 1' INTO r;
    END IF;
    IF r IS NULL THEN
        RETURN talvo_rt.database_identity();
    END IF;
    SELECT s.system_identifier::text || 'd' || d.oid::text INTO here
      FROM pg_control_system() s, pg_database d WHERE d.datname = current_database();
    IF (r ->> 'system_identifier') || 'd' || (r ->> 'database_oid') IS DISTINCT FROM here THEN
        RETURN NULL;
    END IF;
    RETURN r ->> 'identity';
END $$;
)SQL";

} // namespace

// The pointer belongs to this function: callers neither free it nor write through it, and it stays
// good until static objects are destroyed at program exit. Each call returns the same text, and
// the function does not run it. The text holds many statements with dollar-quoted bodies, so a
// caller cannot cut it at semicolons.
const char* postgresRuntimeSchema()
{
    // The static local makes the joined text once, on first use, and C++ makes that safe when
    // several threads arrive together. It is also what keeps the returned pointer valid: an
    // ordinary local string would be gone at the return. The std::string around kBase is needed
    // because two const char pointers cannot be added.
    static const std::string script = std::string(kBase) + kMore;
    // The pointer from c_str ends with a NUL, so the text can go to an interface that takes a C
    // string. It stays valid because script is const and is not changed after it has been built.
    return script.c_str();
}

} // namespace talvo::oracle::sql
