-- The shared server's forms of the routines that statements call with column
-- arguments, so the server evaluates them row by row. Each follows the rules of the
-- routine's C++ form; the client keeps every other call. Installed after the runtime
-- schema and the schema files: the bodies read the product's tables by their stored
-- names ("TALVO_FIS.EMPRESA" in schema public, columns in upper case, quoted) and the
-- session only through the talvo.* settings the connection keeps in line with it.
SET check_function_bodies = off;

CREATE SCHEMA IF NOT EXISTS talvo_pkg;
GRANT USAGE ON SCHEMA talvo_pkg TO PUBLIC;

-- SYSDATE of the calling session: the fixed moment a fixture sets, else the clock.
CREATE OR REPLACE FUNCTION talvo_pkg.agora() RETURNS timestamp(0)
LANGUAGE sql STABLE PARALLEL SAFE AS $$
  SELECT coalesce(nullif(current_setting('talvo.fixed_now', true), '')::timestamp(0),
                  date_trunc('second', localtimestamp)::timestamp(0))
$$;

-- USER of the calling session.
CREATE OR REPLACE FUNCTION talvo_pkg.usuario() RETURNS text
LANGUAGE sql STABLE PARALLEL SAFE AS $$
  SELECT nullif(current_setting('talvo.user', true), '')
$$;

-- A text left-filled to a width, never cut when it is longer (LPAD would cut it).
CREATE OR REPLACE FUNCTION talvo_pkg.preenche(p_texto text, p_largura integer, p_com text) RETURNS text
LANGUAGE sql IMMUTABLE PARALLEL SAFE AS $$
  SELECT CASE WHEN length(p_texto) >= p_largura THEN p_texto ELSE lpad(p_texto, p_largura, p_com) END
$$;

-- A text without the blanks, tabs and line breaks around it.
CREATE OR REPLACE FUNCTION talvo_pkg.apara(p_texto text) RETURNS text
LANGUAGE sql IMMUTABLE PARALLEL SAFE AS $$
  SELECT btrim(p_texto, E' \t\n\r\f\v')
$$;

-- A nature-of-operation code as the NF-e writes it: whole codes without decimals,
-- others with one.
CREATE OR REPLACE FUNCTION talvo_pkg.codigo_natureza(p_codigo numeric) RETURNS text
LANGUAGE sql IMMUTABLE PARALLEL SAFE AS $$
  SELECT CASE WHEN p_codigo = trunc(p_codigo) THEN trunc(p_codigo)::text ELSE round(p_codigo, 1)::text END
$$;
