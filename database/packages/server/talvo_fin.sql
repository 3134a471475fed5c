-- TALVO_FIN's functions: title balances, instalments, indexes, bank codes.

-- TALVO_FIN.PARCELA: the instalment number of a receivable title among the titles of
-- its note (or of its order, for titles related to the order only), by due date and
-- id; 1 for a title related to no document.
CREATE OR REPLACE FUNCTION talvo_pkg."TALVO_FIN.PARCELA"(p_titulo numeric) RETURNS numeric
LANGUAGE sql STABLE PARALLEL SAFE AS $$
  SELECT CASE WHEN p_titulo IS NULL THEN NULL ELSE greatest(
    (SELECT count(*)
       FROM public."TALVO_FIN.RELACIONAMENTO_TITULO_RECEBER" r,
            public."TALVO_FIN.RELACIONAMENTO_TITULO_RECEBER" o,
            public."TALVO_FIN.TITULO_RECEBER" t,
            public."TALVO_FIN.TITULO_RECEBER" p
      WHERE r."SEQUENCIAL_TITULO_RECEBER" = p_titulo AND p."SEQUENCIAL_TITULO_RECEBER" = p_titulo
        AND (o."SEQUENCIAL_NOTA_SAIDA" = r."SEQUENCIAL_NOTA_SAIDA"
             OR (r."SEQUENCIAL_NOTA_SAIDA" IS NULL AND o."SEQUENCIAL_PEDIDO" = r."SEQUENCIAL_PEDIDO"))
        AND t."SEQUENCIAL_TITULO_RECEBER" = o."SEQUENCIAL_TITULO_RECEBER"
        AND (t."DATA_VENCIMENTO" < p."DATA_VENCIMENTO"
             OR (t."DATA_VENCIMENTO" = p."DATA_VENCIMENTO"
                 AND t."SEQUENCIAL_TITULO_RECEBER" <= p."SEQUENCIAL_TITULO_RECEBER"))), 1)::numeric END
$$;

-- TALVO_FIN.PKG_REMESSA.FORMATA_CODIGO_CEDENTE: the digits of the beneficiary code
-- filled with zeros to the bank's width (7 Bradesco and alike, 8 Santander, 9 the
-- others); Caixa's six digits with the check digit apart.
CREATE OR REPLACE FUNCTION talvo_pkg."TALVO_FIN.PKG_REMESSA.FORMATA_CODIGO_CEDENTE"(p_banco numeric, p_codigo text)
RETURNS text LANGUAGE plpgsql IMMUTABLE PARALLEL SAFE AS $$
DECLARE
  digitos text;
  banco numeric := coalesce(trunc(p_banco), 0);
BEGIN
  IF nullif(p_codigo, '') IS NULL THEN
    RETURN NULL;
  END IF;
  digitos := regexp_replace(p_codigo, '[^0-9]', '', 'g');
  IF banco = 104 AND length(digitos) >= 2 THEN
    RETURN talvo_pkg.preenche(left(digitos, length(digitos) - 1), 6, '0') || '-' || right(digitos, 1);
  END IF;
  RETURN talvo_pkg.preenche(digitos, CASE WHEN banco IN (237, 107, 741) THEN 7 WHEN banco = 33 THEN 8 ELSE 9 END, '0');
END
$$;

-- A SQL function called from another's query is planned again on every call of the
-- outer one; a set-returning SQL function in FROM is inlined into its caller. So what
-- the balances share is written as such set-returning functions, and each balance
-- below calls no other function of its own: a list statement plans each once.
-- Each balance a list calls row by row also has a "#rows" form: the same value as a set
-- of at most one row. A statement reads it as (SELECT v FROM "...#rows"(...) v), which the
-- server inlines into the statement's own plan instead of starting the function's for
-- every call; the routine's own form reads the same rows, so both give one value.

-- What was paid on a payable title up to a day, in the title's currency.
CREATE OR REPLACE FUNCTION talvo_pkg.titulo_pagar_pagos(p_titulo numeric, p_data timestamp(0)) RETURNS SETOF numeric
LANGUAGE sql STABLE PARALLEL SAFE ROWS 1 AS $$
  SELECT coalesce(sum(coalesce(pg."VALOR_MOEDA", pg."VALOR")), 0)
    FROM public."TALVO_FIN.PAGAMENTO_TITULO" pg
   WHERE pg."SEQUENCIAL_TITULO_PAGAR" = p_titulo
     AND date_trunc('day', pg."DATA_PAGAMENTO") <= date_trunc('day', p_data)
$$;

CREATE OR REPLACE FUNCTION talvo_pkg.titulo_pagar_pago(p_titulo numeric, p_data timestamp(0)) RETURNS numeric
LANGUAGE sql STABLE PARALLEL SAFE AS $$
  SELECT p FROM talvo_pkg.titulo_pagar_pagos(p_titulo, p_data) p
$$;

-- TALVO_FIN.PKG_TITULO_PAGAR.VALOR_LIQUIDADO: what was paid up to the day; null for a
-- title not stored.
CREATE OR REPLACE FUNCTION talvo_pkg."TALVO_FIN.PKG_TITULO_PAGAR.VALOR_LIQUIDADO#rows"(
  p_titulo numeric, p_data timestamp(0), p_indice numeric) RETURNS SETOF numeric
LANGUAGE sql STABLE PARALLEL SAFE ROWS 1 AS $$
  SELECT pg.pago
    FROM public."TALVO_FIN.TITULO_PAGAR" t,
         LATERAL talvo_pkg.titulo_pagar_pagos(t."SEQUENCIAL_TITULO_PAGAR", p_data) AS pg(pago)
   WHERE t."SEQUENCIAL_TITULO_PAGAR" = p_titulo
   LIMIT 1
$$;

CREATE OR REPLACE FUNCTION talvo_pkg."TALVO_FIN.PKG_TITULO_PAGAR.VALOR_LIQUIDADO"(
  p_titulo numeric, p_data timestamp(0), p_indice numeric) RETURNS numeric
LANGUAGE sql STABLE PARALLEL SAFE AS $$
  SELECT v FROM talvo_pkg."TALVO_FIN.PKG_TITULO_PAGAR.VALOR_LIQUIDADO#rows"(p_titulo, p_data, p_indice) v
$$;

-- The open value of a payable title on a day: value less rebate and payments, never
-- below 0; 0 once the title was settled on or before the day. No row: not stored.
CREATE OR REPLACE FUNCTION talvo_pkg.titulo_pagar_aberto(p_titulo numeric, p_data timestamp(0)) RETURNS SETOF numeric
LANGUAGE sql STABLE PARALLEL SAFE ROWS 1 AS $$
  SELECT CASE WHEN t."DATA_BAIXA" IS NOT NULL AND date_trunc('day', t."DATA_BAIXA") <= date_trunc('day', p_data) THEN 0
              WHEN t."VALOR" - coalesce(t."ABATIMENTO", 0) - pg.pago < 0 THEN 0
              ELSE t."VALOR" - coalesce(t."ABATIMENTO", 0) - pg.pago END
    FROM public."TALVO_FIN.TITULO_PAGAR" t,
         LATERAL talvo_pkg.titulo_pagar_pagos(t."SEQUENCIAL_TITULO_PAGAR", p_data) AS pg(pago)
   WHERE t."SEQUENCIAL_TITULO_PAGAR" = p_titulo
   LIMIT 1
$$;

-- TALVO_FIN.PKG_TITULO_PAGAR.VALOR_ABERTO: value less rebate and payments, never below
-- 0; 0 once the title was settled on or before the day.
CREATE OR REPLACE FUNCTION talvo_pkg."TALVO_FIN.PKG_TITULO_PAGAR.VALOR_ABERTO#rows"(p_titulo numeric,
                                                                                   p_data timestamp(0))
RETURNS SETOF numeric LANGUAGE sql STABLE PARALLEL SAFE ROWS 1 AS $$
  SELECT a FROM talvo_pkg.titulo_pagar_aberto(p_titulo, p_data) a
$$;

CREATE OR REPLACE FUNCTION talvo_pkg."TALVO_FIN.PKG_TITULO_PAGAR.VALOR_ABERTO"(p_titulo numeric, p_data timestamp(0))
RETURNS numeric LANGUAGE sql STABLE PARALLEL SAFE AS $$
  SELECT v FROM talvo_pkg."TALVO_FIN.PKG_TITULO_PAGAR.VALOR_ABERTO#rows"(p_titulo, p_data) v
$$;

-- TALVO_FIN.PKG_TITULO_PAGAR.VALOR_ATUALIZADO: the open value plus expenses, plus the
-- fine and the daily interest once the due date has passed, less the discount up to
-- the discount date; 0 when nothing is open. Rounded to cents.
CREATE OR REPLACE FUNCTION talvo_pkg."TALVO_FIN.PKG_TITULO_PAGAR.VALOR_ATUALIZADO#rows"(p_titulo numeric,
                                                                                       p_data timestamp(0))
RETURNS SETOF numeric LANGUAGE sql STABLE PARALLEL SAFE ROWS 1 AS $$
  SELECT CASE WHEN a.ab = 0 THEN 0 ELSE round(
           a.ab + coalesce(t."DESPESAS", 0)
           + CASE WHEN date_trunc('day', p_data) > date_trunc('day', t."DATA_VENCIMENTO")
                  THEN a.ab * coalesce(t."MULTA", 0) / 100
                       + a.ab * coalesce(t."MORA_DIARIA", 0) / 100 * (p_data::date - t."DATA_VENCIMENTO"::date)
                  ELSE 0 END
           - CASE WHEN t."DATA_DESCONTO" IS NOT NULL AND date_trunc('day', p_data) <= date_trunc('day', t."DATA_DESCONTO")
                  THEN CASE WHEN t."TIPO_DESCONTO" = 'V' THEN coalesce(t."DESCONTO", 0)
                            ELSE t."VALOR" * coalesce(t."DESCONTO", 0) / 100 END
                  ELSE 0 END, 2) END
    FROM public."TALVO_FIN.TITULO_PAGAR" t,
         LATERAL talvo_pkg.titulo_pagar_aberto(t."SEQUENCIAL_TITULO_PAGAR", p_data) AS a(ab)
   WHERE t."SEQUENCIAL_TITULO_PAGAR" = p_titulo
   LIMIT 1
$$;

CREATE OR REPLACE FUNCTION talvo_pkg."TALVO_FIN.PKG_TITULO_PAGAR.VALOR_ATUALIZADO"(p_titulo numeric, p_data timestamp(0))
RETURNS numeric LANGUAGE sql STABLE PARALLEL SAFE AS $$
  SELECT v FROM talvo_pkg."TALVO_FIN.PKG_TITULO_PAGAR.VALOR_ATUALIZADO#rows"(p_titulo, p_data) v
$$;

-- The receipts of a receivable title (bank, direct and cheque settlements) that are not
-- reversed: those up to a day of every settlement type but the cancelling one ("X"),
-- and those of the cancelling one at any day.
CREATE OR REPLACE FUNCTION talvo_pkg.titulo_receber_recebidos(p_titulo numeric, p_data timestamp(0))
RETURNS TABLE (recebido numeric, cancelado numeric)
LANGUAGE sql STABLE PARALLEL SAFE ROWS 1 AS $$
  SELECT coalesce(sum(r.valor) FILTER (WHERE coalesce(t."TIPO", ' ') <> 'X'
                                         AND date_trunc('day', r."DATA") <= date_trunc('day', p_data)), 0),
         coalesce(sum(r.valor) FILTER (WHERE coalesce(t."TIPO", ' ') = 'X'), 0)
    FROM (SELECT coalesce(x."VALOR", x."VALOR_BRUTO") AS valor, x."CODIGO_TIPO_BAIXA", x."DATA"
            FROM public."TALVO_FIN.RECEBIMENTO_TITULO" x
           WHERE x."SEQUENCIAL_TITULO_RECEBER" = p_titulo AND coalesce(x."CANCELADO", 0) = 0
          UNION ALL
          SELECT x."VALOR_BRUTO", x."CODIGO_TIPO_BAIXA", x."DATA" FROM public."TALVO_FIN.RECEBIMENTO_FATURA" x
           WHERE x."SEQUENCIAL_TITULO_RECEBER" = p_titulo AND x."VALOR_BRUTO" IS NOT NULL
          UNION ALL
          SELECT x."VALOR_BRUTO", x."CODIGO_TIPO_BAIXA", x."DATA" FROM public."TALVO_FIN.RECEBIMENTO_TITULO_CHEQUE" x
           WHERE x."SEQUENCIAL_TITULO_RECEBER" = p_titulo AND x."VALOR_BRUTO" IS NOT NULL) r
    LEFT JOIN public."TALVO_FIN.TIPO_BAIXA" t ON t."CODIGO_TIPO_BAIXA" = r."CODIGO_TIPO_BAIXA"
$$;

-- The same, one of the two sums: the cancelling ones, or the others up to a day.
CREATE OR REPLACE FUNCTION talvo_pkg.titulo_receber_recebido(p_titulo numeric, p_cancelamentos boolean,
                                                              p_data timestamp(0)) RETURNS numeric
LANGUAGE sql STABLE PARALLEL SAFE AS $$
  SELECT CASE WHEN p_cancelamentos THEN r.cancelado ELSE r.recebido END
    FROM talvo_pkg.titulo_receber_recebidos(p_titulo, p_data) r
$$;

-- TALVO_FIN.PKG_TITULO_RECEBER.VALOR_LIQUIDADO: what was received up to the day
-- (today when null), by receipts neither reversed nor cancelling.
CREATE OR REPLACE FUNCTION talvo_pkg."TALVO_FIN.PKG_TITULO_RECEBER.VALOR_LIQUIDADO#rows"(
  p_titulo numeric, p_data timestamp(0), p_indice numeric) RETURNS SETOF numeric
LANGUAGE sql STABLE PARALLEL SAFE ROWS 1 AS $$
  SELECT CASE WHEN p_titulo IS NULL THEN NULL ELSE round(r.recebido, 2) END
    FROM talvo_pkg.titulo_receber_recebidos(p_titulo, coalesce(p_data, date_trunc('day', talvo_pkg.agora()))) r
$$;

CREATE OR REPLACE FUNCTION talvo_pkg."TALVO_FIN.PKG_TITULO_RECEBER.VALOR_LIQUIDADO"(
  p_titulo numeric, p_data timestamp(0), p_indice numeric) RETURNS numeric
LANGUAGE sql STABLE PARALLEL SAFE AS $$
  SELECT v FROM talvo_pkg."TALVO_FIN.PKG_TITULO_RECEBER.VALOR_LIQUIDADO#rows"(p_titulo, p_data, p_indice) v
$$;

-- TALVO_FIN.PKG_TITULO_RECEBER.VALOR_CANCELADO: what left the title through cancelling
-- settlements.
CREATE OR REPLACE FUNCTION talvo_pkg."TALVO_FIN.PKG_TITULO_RECEBER.VALOR_CANCELADO#rows"(p_titulo numeric)
RETURNS SETOF numeric LANGUAGE sql STABLE PARALLEL SAFE ROWS 1 AS $$
  SELECT CASE WHEN p_titulo IS NULL THEN NULL ELSE round(r.cancelado, 2) END
    FROM talvo_pkg.titulo_receber_recebidos(p_titulo, NULL) r
$$;

CREATE OR REPLACE FUNCTION talvo_pkg."TALVO_FIN.PKG_TITULO_RECEBER.VALOR_CANCELADO"(p_titulo numeric)
RETURNS numeric LANGUAGE sql STABLE PARALLEL SAFE AS $$
  SELECT v FROM talvo_pkg."TALVO_FIN.PKG_TITULO_RECEBER.VALOR_CANCELADO#rows"(p_titulo) v
$$;

-- The open value of a receivable title: value less rebate, received (up to the day,
-- today when null) and cancelled; never below 0. No row: not stored.
CREATE OR REPLACE FUNCTION talvo_pkg.titulo_receber_aberto(p_titulo numeric, p_data timestamp(0)) RETURNS SETOF numeric
LANGUAGE sql STABLE PARALLEL SAFE ROWS 1 AS $$
  SELECT CASE WHEN a.aberto > 0 THEN round(a.aberto, 2) ELSE 0 END
    FROM public."TALVO_FIN.TITULO_RECEBER" t,
         LATERAL talvo_pkg.titulo_receber_recebidos(t."SEQUENCIAL_TITULO_RECEBER",
                                                    coalesce(p_data, date_trunc('day', talvo_pkg.agora()))) r,
         LATERAL (SELECT coalesce(t."VALOR", 0) - coalesce(t."ABATIMENTO", 0) - r.recebido - r.cancelado AS aberto) a
   WHERE t."SEQUENCIAL_TITULO_RECEBER" = p_titulo
   LIMIT 1
$$;

-- TALVO_FIN.PKG_TITULO_RECEBER.VALOR_ABERTO: value less rebate, received (up to the
-- day, today when null) and cancelled; never below 0; null for a title not stored.
CREATE OR REPLACE FUNCTION talvo_pkg."TALVO_FIN.PKG_TITULO_RECEBER.VALOR_ABERTO#rows"(p_titulo numeric,
                                                                                     p_data timestamp(0))
RETURNS SETOF numeric LANGUAGE sql STABLE PARALLEL SAFE ROWS 1 AS $$
  SELECT a FROM talvo_pkg.titulo_receber_aberto(p_titulo, p_data) a
$$;

CREATE OR REPLACE FUNCTION talvo_pkg."TALVO_FIN.PKG_TITULO_RECEBER.VALOR_ABERTO"(p_titulo numeric, p_data timestamp(0))
RETURNS numeric LANGUAGE sql STABLE PARALLEL SAFE AS $$
  SELECT v FROM talvo_pkg."TALVO_FIN.PKG_TITULO_RECEBER.VALOR_ABERTO#rows"(p_titulo, p_data) v
$$;

-- The fine and the interest of a receivable title at a day (today when null), with its
-- open value: the rule of database/packages/EncargosTitulo.h. MORA_DIARIA is a
-- percentage of the value a day under CALCULO_MORA "METODO_C", else an amount a day;
-- MULTA a percentage of the value under CALCULO_MULTA "METODO_A", else an amount. Each
-- rounded to cents; none while not late or nothing is open. No row: not stored.
CREATE OR REPLACE FUNCTION talvo_pkg.titulo_receber_encargos(p_titulo numeric, p_data timestamp(0))
RETURNS TABLE (aberto numeric, multa numeric, mora numeric)
LANGUAGE sql STABLE PARALLEL SAFE ROWS 1 AS $$
  SELECT a.aberto,
         CASE WHEN l.dias > 0 AND a.aberto > 0 THEN
           round(CASE WHEN m.multa = 'METODO_A' THEN coalesce(t."VALOR", 0) * coalesce(t."MULTA", 0) / 100
                      ELSE coalesce(t."MULTA", 0) END, 2) ELSE 0 END,
         CASE WHEN l.dias > 0 AND a.aberto > 0 THEN
           round(round(CASE WHEN m.mora = 'METODO_C' THEN coalesce(t."VALOR", 0) * coalesce(t."MORA_DIARIA", 0) / 100
                            ELSE coalesce(t."MORA_DIARIA", 0) END, 2) * l.dias, 2) ELSE 0 END
    FROM public."TALVO_FIN.TITULO_RECEBER" t,
         LATERAL (SELECT coalesce(p_data, date_trunc('day', talvo_pkg.agora()))::date - t."DATA_VENCIMENTO"::date
                           AS dias) l,
         LATERAL (SELECT upper(btrim(max(c."CALCULO_MORA"))) AS mora, upper(btrim(max(c."CALCULO_MULTA"))) AS multa
                    FROM public."TALVO.CONFIG_TALVO" c) m,
         LATERAL talvo_pkg.titulo_receber_aberto(t."SEQUENCIAL_TITULO_RECEBER", p_data) AS a(aberto)
   WHERE t."SEQUENCIAL_TITULO_RECEBER" = p_titulo
   LIMIT 1
$$;

-- TALVO_FIN.PKG_TITULO_RECEBER.VALOR_MULTA / VALOR_MORA: the fine and the interest at
-- the day; TALVO_FIN.PKG_TITULO_RECEBER.VALOR_ATUALIZADO: the open value plus both.
CREATE OR REPLACE FUNCTION talvo_pkg."TALVO_FIN.PKG_TITULO_RECEBER.VALOR_MULTA#rows"(p_titulo numeric,
                                                                                    p_data timestamp(0))
RETURNS SETOF numeric LANGUAGE sql STABLE PARALLEL SAFE ROWS 1 AS $$
  SELECT e.multa FROM talvo_pkg.titulo_receber_encargos(p_titulo, p_data) e
$$;

CREATE OR REPLACE FUNCTION talvo_pkg."TALVO_FIN.PKG_TITULO_RECEBER.VALOR_MULTA"(p_titulo numeric, p_data timestamp(0))
RETURNS numeric LANGUAGE sql STABLE PARALLEL SAFE AS $$
  SELECT v FROM talvo_pkg."TALVO_FIN.PKG_TITULO_RECEBER.VALOR_MULTA#rows"(p_titulo, p_data) v
$$;

CREATE OR REPLACE FUNCTION talvo_pkg."TALVO_FIN.PKG_TITULO_RECEBER.VALOR_MORA#rows"(p_titulo numeric,
                                                                                   p_data timestamp(0))
RETURNS SETOF numeric LANGUAGE sql STABLE PARALLEL SAFE ROWS 1 AS $$
  SELECT e.mora FROM talvo_pkg.titulo_receber_encargos(p_titulo, p_data) e
$$;

CREATE OR REPLACE FUNCTION talvo_pkg."TALVO_FIN.PKG_TITULO_RECEBER.VALOR_MORA"(p_titulo numeric, p_data timestamp(0))
RETURNS numeric LANGUAGE sql STABLE PARALLEL SAFE AS $$
  SELECT v FROM talvo_pkg."TALVO_FIN.PKG_TITULO_RECEBER.VALOR_MORA#rows"(p_titulo, p_data) v
$$;

CREATE OR REPLACE FUNCTION talvo_pkg."TALVO_FIN.PKG_TITULO_RECEBER.VALOR_ATUALIZADO#rows"(p_titulo numeric,
                                                                                         p_data timestamp(0))
RETURNS SETOF numeric LANGUAGE sql STABLE PARALLEL SAFE ROWS 1 AS $$
  SELECT e.aberto + e.multa + e.mora FROM talvo_pkg.titulo_receber_encargos(p_titulo, p_data) e
$$;

CREATE OR REPLACE FUNCTION talvo_pkg."TALVO_FIN.PKG_TITULO_RECEBER.VALOR_ATUALIZADO"(p_titulo numeric,
                                                                                     p_data timestamp(0))
RETURNS numeric LANGUAGE sql STABLE PARALLEL SAFE AS $$
  SELECT v FROM talvo_pkg."TALVO_FIN.PKG_TITULO_RECEBER.VALOR_ATUALIZADO#rows"(p_titulo, p_data) v
$$;

-- TALVO_FIN.VALOR_INDICE: the value of a currency index on a day, that of the latest
-- day up to the date; the national currency is worth 1 on a day without a value,
-- another index answers null. The day's bound is the key's range, for the index.
CREATE OR REPLACE FUNCTION talvo_pkg."TALVO_FIN.VALOR_INDICE#rows"(p_indice numeric, p_data timestamp(0))
RETURNS SETOF numeric LANGUAGE sql STABLE PARALLEL SAFE ROWS 1 AS $$
  SELECT coalesce(
           (SELECT v."VALOR" FROM public."TALVO_FIN.COTACAO_INDICE" v
             WHERE v."CODIGO_INDICE" = p_indice AND v."DATA" < date_trunc('day', p_data) + interval '1 day'
             ORDER BY v."DATA" DESC LIMIT 1),
           (SELECT 1::numeric FROM public."TALVO.CONFIG_TALVO" c WHERE c."MOEDA_NACIONAL" = p_indice LIMIT 1))
$$;

CREATE OR REPLACE FUNCTION talvo_pkg."TALVO_FIN.VALOR_INDICE"(p_indice numeric, p_data timestamp(0)) RETURNS numeric
LANGUAGE sql STABLE PARALLEL SAFE AS $$
  SELECT v FROM talvo_pkg."TALVO_FIN.VALOR_INDICE#rows"(p_indice, p_data) v
$$;

-- TALVO_FIN.VALOR_TITULO_LUCRO_PERDA: the title's profit-or-loss value in national
-- currency at the day (today when null): times the latest rate of its index up to the
-- day, or as it stands when the index has none. Rounded to cents.
CREATE OR REPLACE FUNCTION talvo_pkg."TALVO_FIN.VALOR_TITULO_LUCRO_PERDA"(p_titulo numeric, p_data timestamp(0))
RETURNS numeric LANGUAGE plpgsql STABLE PARALLEL SAFE AS $$
DECLARE
  v_valor numeric;
  v_indice numeric;
  v_taxa numeric;
BEGIN
  SELECT t."VALOR_LUCRO_PERDA", t."CODIGO_INDICE_LUCRO_PERDA" INTO v_valor, v_indice
    FROM public."TALVO_FIN.TITULO_RECEBER" t
   WHERE t."SEQUENCIAL_TITULO_RECEBER" = p_titulo
   LIMIT 1;
  IF v_valor IS NULL THEN
    RETURN NULL;
  END IF;
  SELECT v."VALOR" INTO v_taxa
    FROM public."TALVO_FIN.VALOR_INDICE" v
   WHERE v."CODIGO_INDICE" = v_indice
     AND v."DATA" = (SELECT max(x."DATA") FROM public."TALVO_FIN.VALOR_INDICE" x
                    WHERE x."CODIGO_INDICE" = v_indice
                      AND date_trunc('day', x."DATA") <= date_trunc('day', coalesce(p_data, talvo_pkg.agora())))
   LIMIT 1;
  RETURN round(CASE WHEN v_taxa IS NULL THEN v_valor ELSE v_valor * v_taxa END, 2);
END
$$;

-- TALVO_FIN.PKG_INSTRUCAO_COBRANCA.PERMISSAO_USUARIO: 1 when the session's user may give
-- the instruction (listed among its users, or the instruction lists nobody), 0 else
-- and for an unknown instruction.
CREATE OR REPLACE FUNCTION talvo_pkg."TALVO_FIN.PKG_INSTRUCAO_COBRANCA.PERMISSAO_USUARIO"(p_codigo numeric)
RETURNS numeric LANGUAGE sql STABLE PARALLEL SAFE AS $$
  SELECT CASE WHEN p_codigo IS NULL THEN 0
              WHEN NOT EXISTS (SELECT 1 FROM public."TALVO_FIN.INSTRUCAO_COBRANCA" i
                                WHERE i."CODIGO_INSTRUCAO_COBRANCA" = p_codigo) THEN 0
              WHEN NOT EXISTS (SELECT 1 FROM public."TALVO_FIN.INSTRUCAO_COBRANCA_USUARIO" u
                                WHERE u."CODIGO_INSTRUCAO_COBRANCA" = p_codigo) THEN 1
              WHEN EXISTS (SELECT 1 FROM public."TALVO_FIN.INSTRUCAO_COBRANCA_USUARIO" u
                            WHERE u."CODIGO_INSTRUCAO_COBRANCA" = p_codigo AND u."USUARIO" = talvo_pkg.usuario()) THEN 1
              ELSE 0 END::numeric
$$;

-- TALVO_FIN.PKG_TITULO_PAGAR.VALOR_ABERTO without a day: open today.
CREATE OR REPLACE FUNCTION talvo_pkg."TALVO_FIN.PKG_TITULO_PAGAR.VALOR_ABERTO"(p_titulo numeric)
RETURNS numeric LANGUAGE sql STABLE PARALLEL SAFE AS $$
  SELECT talvo_pkg."TALVO_FIN.PKG_TITULO_PAGAR.VALOR_ABERTO"(p_titulo, localtimestamp(0))
$$;

-- TALVO_FIN.PKG_TITULO_PAGAR.VALOR_PAGO: what was paid up to today.
CREATE OR REPLACE FUNCTION talvo_pkg."TALVO_FIN.PKG_TITULO_PAGAR.VALOR_PAGO"(p_titulo numeric)
RETURNS numeric LANGUAGE sql STABLE PARALLEL SAFE AS $$
  SELECT talvo_pkg.titulo_pagar_pago(t."SEQUENCIAL_TITULO_PAGAR", localtimestamp(0))
    FROM public."TALVO_FIN.TITULO_PAGAR" t
   WHERE t."SEQUENCIAL_TITULO_PAGAR" = p_titulo
   LIMIT 1
$$;

-- TALVO_FIN.PROCURA_CONTA_EMPENHO: the ledger account of a commitment for a company or
-- the head company it is a branch of.
CREATE OR REPLACE FUNCTION talvo_pkg."TALVO_FIN.PROCURA_CONTA_EMPENHO"(p_empenho numeric, p_empresa numeric,
                                                                    p_objeto numeric)
RETURNS numeric LANGUAGE sql STABLE PARALLEL SAFE AS $$
  SELECT min(cc."CONTA")
    FROM public."TALVO_FIS.CONTA_CONTABIL" cc
   WHERE cc."CONTA" = p_empenho
     AND (cc."CODIGO_EMPRESA" = p_empresa
          OR cc."CODIGO_EMPRESA" IN (SELECT f."CODIGO_EMPRESA" FROM public."TALVO_FIS.FILIAL" f
                                      WHERE f."CODIGO_EMPRESA_FILIAL" = p_empresa))
$$;

-- TALVO_FIN.PKG_TIPO_BAIXA.PERMISSAO_USUARIO: 1 when the session's user may settle with
-- the type (listed among its users, or the type lists nobody), 0 else and for an
-- unknown type.
CREATE OR REPLACE FUNCTION talvo_pkg."TALVO_FIN.PKG_TIPO_BAIXA.PERMISSAO_USUARIO"(p_codigo numeric)
RETURNS numeric LANGUAGE sql STABLE PARALLEL SAFE AS $$
  SELECT CASE WHEN NOT EXISTS (SELECT 1 FROM public."TALVO_FIN.TIPO_BAIXA" b
                                WHERE b."CODIGO_TIPO_BAIXA" = p_codigo) THEN 0
              WHEN NOT EXISTS (SELECT 1 FROM public."TALVO_FIN.TIPO_BAIXA_USUARIO" u
                                WHERE u."CODIGO_TIPO_BAIXA" = p_codigo) THEN 1
              WHEN EXISTS (SELECT 1 FROM public."TALVO_FIN.TIPO_BAIXA_USUARIO" u
                            WHERE u."CODIGO_TIPO_BAIXA" = p_codigo AND u."USUARIO" = talvo_pkg.usuario()) THEN 1
              ELSE 0 END::numeric
$$;

-- TALVO_FIN.PKG_TIPO_BAIXA.PERMISSAO_CONTA_CORRENTE: 1 when the type lists the current
-- account or lists none, 0 else.
CREATE OR REPLACE FUNCTION talvo_pkg."TALVO_FIN.PKG_TIPO_BAIXA.PERMISSAO_CONTA_CORRENTE"(p_codigo numeric, p_conta numeric)
RETURNS numeric LANGUAGE sql STABLE PARALLEL SAFE AS $$
  SELECT CASE WHEN NOT EXISTS (SELECT 1 FROM public."TALVO_FIN.TIPO_BAIXA_CONTA_CORRENTE" t
                                WHERE t."CODIGO_TIPO_BAIXA" = p_codigo) THEN 1
              WHEN EXISTS (SELECT 1 FROM public."TALVO_FIN.TIPO_BAIXA_CONTA_CORRENTE" t
                            WHERE t."CODIGO_TIPO_BAIXA" = p_codigo AND t."SEQUENCIAL_CONTA_CORRENTE" = p_conta) THEN 1
              ELSE 0 END::numeric
$$;

-- TALVO_FIN.DESCRICAO_TITULO_RECEBER: the payer of a receivable title (its customer).
CREATE OR REPLACE FUNCTION talvo_pkg."TALVO_FIN.DESCRICAO_TITULO_RECEBER"(p_titulo numeric)
RETURNS varchar LANGUAGE sql STABLE PARALLEL SAFE AS $$
  SELECT c."RAZAO_SOCIAL"::varchar FROM public."TALVO_FIN.TITULO_RECEBER" t
    LEFT JOIN public."TALVO_FIN.CLIENTE" c ON c."CODIGO_CLIENTE" = t."CODIGO_CLIENTE"
   WHERE t."SEQUENCIAL_TITULO_RECEBER" = p_titulo
$$;

-- TALVO_FIN.DESCRICAO_REPRESENTANTE: an agent's company name.
CREATE OR REPLACE FUNCTION talvo_pkg."TALVO_FIN.DESCRICAO_REPRESENTANTE"(p_codigo numeric)
RETURNS varchar LANGUAGE sql STABLE PARALLEL SAFE AS $$
  SELECT r."RAZAO_SOCIAL"::varchar FROM public."TALVO_FIN.REPRESENTANTE" r
   WHERE r."CODIGO_REPRESENTANTE" = p_codigo
$$;

-- TALVO_FIN.VALOR_LIQUIDO_PAGAR: what the payments and invoice payments of a payable
-- title add up to (net values); its VALOR when it has none; null for a title not stored.
CREATE OR REPLACE FUNCTION talvo_pkg."TALVO_FIN.VALOR_LIQUIDO_PAGAR"(p_titulo numeric) RETURNS numeric
LANGUAGE sql STABLE PARALLEL SAFE AS $$
  SELECT coalesce((SELECT sum(x.valor) FROM (
                     SELECT coalesce(p."VALOR_LIQUIDO", p."VALOR") AS valor FROM public."TALVO_FIN.PAGAMENTO_TITULO" p
                      WHERE p."SEQUENCIAL_TITULO_PAGAR" = p_titulo
                     UNION ALL
                     SELECT coalesce(f."VALOR_LIQUIDO", 0) FROM public."TALVO_FIN.PAGAMENTO_FATURA" f
                      WHERE f."SEQUENCIAL_TITULO_PAGAR" = p_titulo) x), t."VALOR")
    FROM public."TALVO_FIN.TITULO_PAGAR" t
   WHERE t."SEQUENCIAL_TITULO_PAGAR" = p_titulo
   LIMIT 1
$$;

-- The titles a receipt names: those selected under key 0 of the session's
-- TALVO.CLAUSULA_IN of one party (customer, else supplier), with a payment on the day
-- when one is given; by due date and key.
CREATE OR REPLACE FUNCTION talvo_pkg.titulos_recibo_pagar(p_codigo numeric, p_data timestamp(0))
RETURNS TABLE (ordem bigint, numero text, emissao timestamp(0), vencimento timestamp(0), observacao text)
LANGUAGE plpgsql STABLE AS $$
BEGIN
  RETURN QUERY
  SELECT row_number() OVER (ORDER BY t."DATA_VENCIMENTO", t."SEQUENCIAL_TITULO_PAGAR"),
         t."NUMERO_TITULO"::text, t."DATA_EMISSAO"::timestamp(0), t."DATA_VENCIMENTO"::timestamp(0),
         t."OBSERVACAO"::text
    FROM public."TALVO_FIN.TITULO_PAGAR" t
   WHERE EXISTS (SELECT 1 FROM pg_temp."TALVO.CLAUSULA_IN" c
                  WHERE c."CHAVE" = 0 AND c."NUMERO" = t."SEQUENCIAL_TITULO_PAGAR")
     AND coalesce(t."CODIGO_CLIENTE", t."CODIGO_FORNECEDOR") = p_codigo
     AND (p_data IS NULL OR EXISTS (SELECT 1 FROM public."TALVO_FIN.PAGAMENTO_TITULO" p
                                     WHERE p."SEQUENCIAL_TITULO_PAGAR" = t."SEQUENCIAL_TITULO_PAGAR"
                                       AND date_trunc('day', p."DATA_PAGAMENTO") = date_trunc('day', p_data)));
END
$$;

-- TALVO_FIN.PKG_TITULO_PAGAR.CONCATENA_NUMERO_TITULO: the numbers of a receipt's titles,
-- joined by ", "; null when none.
CREATE OR REPLACE FUNCTION talvo_pkg."TALVO_FIN.PKG_TITULO_PAGAR.CONCATENA_NUMERO_TITULO"(
  p_codigo numeric, p_data timestamp(0)) RETURNS text
LANGUAGE sql STABLE AS $$
  SELECT nullif(string_agg(nullif(t.numero, ''), ', ' ORDER BY t.ordem), '')
    FROM talvo_pkg.titulos_recibo_pagar(p_codigo, p_data) t
$$;

-- The distinct days of a column of a receipt's titles, as dd/mm/yyyy in the titles'
-- order, joined by ", "; null when none.
CREATE OR REPLACE FUNCTION talvo_pkg.datas_recibo_pagar(p_datas timestamp(0)[]) RETURNS text
LANGUAGE plpgsql IMMUTABLE PARALLEL SAFE AS $$
DECLARE
  vistas text[] := '{}';
  d timestamp(0);
BEGIN
  FOREACH d IN ARRAY coalesce(p_datas, '{}') LOOP
    IF d IS NOT NULL AND NOT (to_char(d, 'DD/MM/YYYY') = ANY (vistas)) THEN
      vistas := vistas || to_char(d, 'DD/MM/YYYY');
    END IF;
  END LOOP;
  RETURN nullif(array_to_string(vistas, ', '), '');
END
$$;

-- TALVO_FIN.PKG_TITULO_PAGAR.CONCATENA_DATA_EMISSAO: the issue days of a receipt's titles.
CREATE OR REPLACE FUNCTION talvo_pkg."TALVO_FIN.PKG_TITULO_PAGAR.CONCATENA_DATA_EMISSAO"(
  p_codigo numeric, p_data timestamp(0)) RETURNS text
LANGUAGE sql STABLE AS $$
  SELECT talvo_pkg.datas_recibo_pagar(ARRAY(
    SELECT t.emissao FROM talvo_pkg.titulos_recibo_pagar(p_codigo, p_data) t ORDER BY t.ordem))
$$;

-- TALVO_FIN.PKG_TITULO_PAGAR.CONCATENA_DATA_VENCIMENTO: the due days of a receipt's titles.
CREATE OR REPLACE FUNCTION talvo_pkg."TALVO_FIN.PKG_TITULO_PAGAR.CONCATENA_DATA_VENCIMENTO"(
  p_codigo numeric, p_data timestamp(0)) RETURNS text
LANGUAGE sql STABLE AS $$
  SELECT talvo_pkg.datas_recibo_pagar(ARRAY(
    SELECT t.vencimento FROM talvo_pkg.titulos_recibo_pagar(p_codigo, p_data) t ORDER BY t.ordem))
$$;

-- TALVO_FIN.PKG_TITULO_PAGAR.CONCATENA_OBS_TITULO_RECIBO: the notes of a receipt's
-- titles, joined by " "; null when none.
CREATE OR REPLACE FUNCTION talvo_pkg."TALVO_FIN.PKG_TITULO_PAGAR.CONCATENA_OBS_TITULO_RECIBO"(
  p_codigo numeric, p_data timestamp(0)) RETURNS text
LANGUAGE sql STABLE AS $$
  SELECT nullif(string_agg(nullif(t.observacao, ''), ' ' ORDER BY t.ordem), '')
    FROM talvo_pkg.titulos_recibo_pagar(p_codigo, p_data) t
$$;

-- TALVO_FIN.PKG_TITULO_RECEBER.CODIGO_TRANSACAO: the accounting transaction of the
-- title's latest invoice receipt under a settlement type of that TIPO.
CREATE OR REPLACE FUNCTION talvo_pkg."TALVO_FIN.PKG_TITULO_RECEBER.CODIGO_TRANSACAO"(p_titulo numeric, p_tipo text)
RETURNS numeric LANGUAGE sql STABLE PARALLEL SAFE AS $$
  SELECT max(r."CODIGO_TRANSACAO")
    FROM public."TALVO_FIN.RECEBIMENTO_FATURA" r
    LEFT JOIN public."TALVO_FIN.TIPO_BAIXA" t ON t."CODIGO_TIPO_BAIXA" = r."CODIGO_TIPO_BAIXA"
   WHERE r."SEQUENCIAL_TITULO_RECEBER" = p_titulo AND coalesce(t."TIPO", ' ') = coalesce(p_tipo, ' ')
$$;
