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
--
-- Each balance is worked once, over every title, by a set function (titulos_*): one
-- grouped read of the payments or receipts by title, joined to the titles. What a
-- title's balance is comes from that set alone:
-- - "<routine>#rows"(titulo, ...): the balance of one title as a set of at most one row,
--   the set's row of that title (the server takes the title's key into the grouped
--   read, so one title reads its own rows by the keys). A statement reads it as
--   (SELECT v FROM "...#rows"(...) v), inlined into the statement's plan.
-- - "<routine>#set<n>"(the arguments after the title): the routine called with n
--   arguments, for every title at once, keyed by the title ("K$"), its value "V$". A
--   statement that calls the routine on each of its rows with the key of a table it
--   reads and arguments fixed for the statement joins this set once instead. It takes
--   the arguments it names; the routine's value depends on none of the others. Its key
--   column's name says which keys it answers for: "K$", every key, the routine giving
--   null for a key the set has not; "<TABLE>.<COLUMN>", the keys of that table only.

-- The payments of the payable titles up to a day, in the title's currency, one row
-- each: a title's sum reads its own by the key, the sums of all group them.
CREATE OR REPLACE FUNCTION talvo_pkg.titulos_pagar_pagamentos(p_data timestamp(0))
RETURNS TABLE (titulo numeric, valor numeric)
LANGUAGE sql STABLE PARALLEL SAFE AS $$
  SELECT pg."SEQUENCIAL_TITULO_PAGAR", coalesce(pg."VALOR_MOEDA", pg."VALOR")
    FROM public."TALVO_FIN.PAGAMENTO_TITULO" pg
   WHERE date_trunc('day', pg."DATA_PAGAMENTO") <= date_trunc('day', p_data)
$$;

-- What was paid on each payable title that has payments.
CREATE OR REPLACE FUNCTION talvo_pkg.titulos_pagar_pagos(p_data timestamp(0))
RETURNS TABLE (titulo numeric, pago numeric)
LANGUAGE sql STABLE PARALLEL SAFE AS $$
  SELECT p.titulo, coalesce(sum(p.valor), 0) FROM talvo_pkg.titulos_pagar_pagamentos(p_data) p GROUP BY p.titulo
$$;

-- What was paid on one payable title up to a day (0 when nothing).
CREATE OR REPLACE FUNCTION talvo_pkg.titulo_pagar_pagos(p_titulo numeric, p_data timestamp(0)) RETURNS SETOF numeric
LANGUAGE sql STABLE PARALLEL SAFE ROWS 1 AS $$
  SELECT coalesce(sum(p.valor), 0) FROM talvo_pkg.titulos_pagar_pagamentos(p_data) p WHERE p.titulo = p_titulo
$$;

CREATE OR REPLACE FUNCTION talvo_pkg.titulo_pagar_pago(p_titulo numeric, p_data timestamp(0)) RETURNS numeric
LANGUAGE sql STABLE PARALLEL SAFE AS $$
  SELECT p FROM talvo_pkg.titulo_pagar_pagos(p_titulo, p_data) p
$$;

-- The balances of a payable title on a day from its row and what was paid on it: the
-- open value (value less rebate and payments, never below 0; 0 once the title was
-- settled on or before the day); the updated value (the open value plus expenses, plus
-- the fine and the daily interest once the due date has passed, less the discount up to
-- the discount date; 0 when nothing is open; rounded to cents).
CREATE OR REPLACE FUNCTION talvo_pkg.titulo_pagar_contas(
  p_valor numeric, p_abatimento numeric, p_despesas numeric, p_multa numeric, p_mora numeric,
  p_vencimento timestamp(0), p_baixa timestamp(0), p_data_desconto timestamp(0), p_tipo_desconto varchar,
  p_desconto numeric, p_pago numeric, p_data timestamp(0))
RETURNS TABLE (aberto numeric, atualizado numeric)
LANGUAGE sql STABLE PARALLEL SAFE AS $$
  SELECT a.ab,
         CASE WHEN a.ab = 0 THEN 0 ELSE round(
           a.ab + coalesce(p_despesas, 0)
           + CASE WHEN date_trunc('day', p_data) > date_trunc('day', p_vencimento)
                  THEN a.ab * coalesce(p_multa, 0) / 100
                       + a.ab * coalesce(p_mora, 0) / 100 * (p_data::date - p_vencimento::date)
                  ELSE 0 END
           - CASE WHEN p_data_desconto IS NOT NULL AND date_trunc('day', p_data) <= date_trunc('day', p_data_desconto)
                  THEN CASE WHEN p_tipo_desconto = 'V' THEN coalesce(p_desconto, 0)
                            ELSE p_valor * coalesce(p_desconto, 0) / 100 END
                  ELSE 0 END, 2) END
    FROM (SELECT CASE WHEN p_baixa IS NOT NULL AND date_trunc('day', p_baixa) <= date_trunc('day', p_data) THEN 0
                      WHEN p_valor - coalesce(p_abatimento, 0) - p_pago < 0 THEN 0
                      ELSE p_valor - coalesce(p_abatimento, 0) - p_pago END AS ab) a
$$;

-- Every payable title's balances on a day: paid, open, updated.
CREATE OR REPLACE FUNCTION talvo_pkg.titulos_pagar_saldos(p_data timestamp(0))
RETURNS TABLE (titulo numeric, pago numeric, aberto numeric, atualizado numeric)
LANGUAGE sql STABLE PARALLEL SAFE AS $$
  SELECT t."SEQUENCIAL_TITULO_PAGAR", p.pago, c.aberto, c.atualizado
    FROM public."TALVO_FIN.TITULO_PAGAR" t
    LEFT JOIN talvo_pkg.titulos_pagar_pagos(p_data) s ON s.titulo = t."SEQUENCIAL_TITULO_PAGAR"
    CROSS JOIN LATERAL (SELECT coalesce(s.pago, 0) AS pago) p
    CROSS JOIN LATERAL talvo_pkg.titulo_pagar_contas(t."VALOR", t."ABATIMENTO", t."DESPESAS", t."MULTA", t."MORA_DIARIA",
                                                     t."DATA_VENCIMENTO", t."DATA_BAIXA", t."DATA_DESCONTO",
                                                     t."TIPO_DESCONTO", t."DESCONTO", p.pago, p_data) c
$$;

-- One payable title's. No row: not stored.
CREATE OR REPLACE FUNCTION talvo_pkg.titulo_pagar_saldos(p_titulo numeric, p_data timestamp(0))
RETURNS TABLE (pago numeric, aberto numeric, atualizado numeric)
LANGUAGE sql STABLE PARALLEL SAFE ROWS 1 AS $$
  SELECT p.pago, c.aberto, c.atualizado
    FROM public."TALVO_FIN.TITULO_PAGAR" t
    CROSS JOIN LATERAL talvo_pkg.titulo_pagar_pagos(t."SEQUENCIAL_TITULO_PAGAR", p_data) AS p(pago)
    CROSS JOIN LATERAL talvo_pkg.titulo_pagar_contas(t."VALOR", t."ABATIMENTO", t."DESPESAS", t."MULTA", t."MORA_DIARIA",
                                                     t."DATA_VENCIMENTO", t."DATA_BAIXA", t."DATA_DESCONTO",
                                                     t."TIPO_DESCONTO", t."DESCONTO", p.pago, p_data) c
   WHERE t."SEQUENCIAL_TITULO_PAGAR" = p_titulo
   LIMIT 1
$$;

-- TALVO_FIN.PKG_TITULO_PAGAR.VALOR_LIQUIDADO: what was paid up to the day; null for a
-- title not stored.
CREATE OR REPLACE FUNCTION talvo_pkg."TALVO_FIN.PKG_TITULO_PAGAR.VALOR_LIQUIDADO#rows"(
  p_titulo numeric, p_data timestamp(0), p_indice numeric) RETURNS SETOF numeric
LANGUAGE sql STABLE PARALLEL SAFE ROWS 1 AS $$
  SELECT s.pago FROM talvo_pkg.titulo_pagar_saldos(p_titulo, p_data) s
$$;

CREATE OR REPLACE FUNCTION talvo_pkg."TALVO_FIN.PKG_TITULO_PAGAR.VALOR_LIQUIDADO#set3"(p_data timestamp(0))
RETURNS TABLE ("K$" numeric, "V$" numeric) LANGUAGE sql STABLE PARALLEL SAFE AS $$
  SELECT s.titulo, s.pago FROM talvo_pkg.titulos_pagar_saldos(p_data) s
$$;

CREATE OR REPLACE FUNCTION talvo_pkg."TALVO_FIN.PKG_TITULO_PAGAR.VALOR_LIQUIDADO"(
  p_titulo numeric, p_data timestamp(0), p_indice numeric) RETURNS numeric
LANGUAGE sql STABLE PARALLEL SAFE AS $$
  SELECT v FROM talvo_pkg."TALVO_FIN.PKG_TITULO_PAGAR.VALOR_LIQUIDADO#rows"(p_titulo, p_data, p_indice) v
$$;

-- The open value of a payable title on a day. No row: not stored.
CREATE OR REPLACE FUNCTION talvo_pkg.titulo_pagar_aberto(p_titulo numeric, p_data timestamp(0)) RETURNS SETOF numeric
LANGUAGE sql STABLE PARALLEL SAFE ROWS 1 AS $$
  SELECT s.aberto FROM talvo_pkg.titulo_pagar_saldos(p_titulo, p_data) s
$$;

-- TALVO_FIN.PKG_TITULO_PAGAR.VALOR_ABERTO: value less rebate and payments, never below
-- 0; 0 once the title was settled on or before the day.
CREATE OR REPLACE FUNCTION talvo_pkg."TALVO_FIN.PKG_TITULO_PAGAR.VALOR_ABERTO#rows"(p_titulo numeric,
                                                                                   p_data timestamp(0))
RETURNS SETOF numeric LANGUAGE sql STABLE PARALLEL SAFE ROWS 1 AS $$
  SELECT a FROM talvo_pkg.titulo_pagar_aberto(p_titulo, p_data) a
$$;

CREATE OR REPLACE FUNCTION talvo_pkg."TALVO_FIN.PKG_TITULO_PAGAR.VALOR_ABERTO#set2"(p_data timestamp(0))
RETURNS TABLE ("K$" numeric, "V$" numeric) LANGUAGE sql STABLE PARALLEL SAFE AS $$
  SELECT s.titulo, s.aberto FROM talvo_pkg.titulos_pagar_saldos(p_data) s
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
  SELECT s.atualizado FROM talvo_pkg.titulo_pagar_saldos(p_titulo, p_data) s
$$;

CREATE OR REPLACE FUNCTION talvo_pkg."TALVO_FIN.PKG_TITULO_PAGAR.VALOR_ATUALIZADO#set2"(p_data timestamp(0))
RETURNS TABLE ("K$" numeric, "V$" numeric) LANGUAGE sql STABLE PARALLEL SAFE AS $$
  SELECT s.titulo, s.atualizado FROM talvo_pkg.titulos_pagar_saldos(p_data) s
$$;

CREATE OR REPLACE FUNCTION talvo_pkg."TALVO_FIN.PKG_TITULO_PAGAR.VALOR_ATUALIZADO"(p_titulo numeric, p_data timestamp(0))
RETURNS numeric LANGUAGE sql STABLE PARALLEL SAFE AS $$
  SELECT v FROM talvo_pkg."TALVO_FIN.PKG_TITULO_PAGAR.VALOR_ATUALIZADO#rows"(p_titulo, p_data) v
$$;

-- The receipts of the receivable titles (bank, direct and cheque settlements) that are
-- not reversed, one row each, with what it counts for: received, when up to a day and of
-- any settlement type but the cancelling one ("X"); cancelled, of the cancelling one at
-- any day. A title's sums read its own by the key, the sums of all group them.
CREATE OR REPLACE FUNCTION talvo_pkg.titulos_receber_recebimentos(p_data timestamp(0))
RETURNS TABLE (titulo numeric, recebido numeric, cancelado numeric)
LANGUAGE sql STABLE PARALLEL SAFE AS $$
  SELECT r.titulo,
         CASE WHEN coalesce(t."TIPO", ' ') <> 'X' AND date_trunc('day', r."DATA") <= date_trunc('day', p_data)
              THEN r.valor END,
         CASE WHEN coalesce(t."TIPO", ' ') = 'X' THEN r.valor END
    FROM (SELECT x."SEQUENCIAL_TITULO_RECEBER" AS titulo, coalesce(x."VALOR", x."VALOR_BRUTO") AS valor,
                 x."CODIGO_TIPO_BAIXA", x."DATA"
            FROM public."TALVO_FIN.RECEBIMENTO_TITULO" x
           WHERE coalesce(x."CANCELADO", 0) = 0
          UNION ALL
          SELECT x."SEQUENCIAL_TITULO_RECEBER", x."VALOR_BRUTO", x."CODIGO_TIPO_BAIXA", x."DATA"
            FROM public."TALVO_FIN.RECEBIMENTO_FATURA" x
           WHERE x."VALOR_BRUTO" IS NOT NULL
          UNION ALL
          SELECT x."SEQUENCIAL_TITULO_RECEBER", x."VALOR_BRUTO", x."CODIGO_TIPO_BAIXA", x."DATA"
            FROM public."TALVO_FIN.RECEBIMENTO_TITULO_CHEQUE" x
           WHERE x."VALOR_BRUTO" IS NOT NULL) r
    LEFT JOIN public."TALVO_FIN.TIPO_BAIXA" t ON t."CODIGO_TIPO_BAIXA" = r."CODIGO_TIPO_BAIXA"
$$;

-- The sums of each title that has receipts.
CREATE OR REPLACE FUNCTION talvo_pkg.titulos_receber_recebidos(p_data timestamp(0))
RETURNS TABLE (titulo numeric, recebido numeric, cancelado numeric)
LANGUAGE sql STABLE PARALLEL SAFE AS $$
  SELECT r.titulo, coalesce(sum(r.recebido), 0), coalesce(sum(r.cancelado), 0)
    FROM talvo_pkg.titulos_receber_recebimentos(p_data) r GROUP BY r.titulo
$$;

-- The same sums of one title (0 when it has none).
CREATE OR REPLACE FUNCTION talvo_pkg.titulo_receber_recebidos(p_titulo numeric, p_data timestamp(0))
RETURNS TABLE (recebido numeric, cancelado numeric)
LANGUAGE sql STABLE PARALLEL SAFE ROWS 1 AS $$
  SELECT coalesce(sum(r.recebido), 0), coalesce(sum(r.cancelado), 0)
    FROM talvo_pkg.titulos_receber_recebimentos(p_data) r WHERE r.titulo = p_titulo
$$;

-- The same, one of the two sums: the cancelling ones, or the others up to a day.
CREATE OR REPLACE FUNCTION talvo_pkg.titulo_receber_recebido(p_titulo numeric, p_cancelamentos boolean,
                                                              p_data timestamp(0)) RETURNS numeric
LANGUAGE sql STABLE PARALLEL SAFE AS $$
  SELECT CASE WHEN p_cancelamentos THEN r.cancelado ELSE r.recebido END
    FROM talvo_pkg.titulo_receber_recebidos(p_titulo, p_data) r
$$;

-- Both sums of every stored receivable title up to a day (today when null), 0 for a
-- title without receipts.
CREATE OR REPLACE FUNCTION talvo_pkg.titulos_receber_somas(p_data timestamp(0))
RETURNS TABLE (titulo numeric, recebido numeric, cancelado numeric)
LANGUAGE sql STABLE PARALLEL SAFE AS $$
  SELECT t."SEQUENCIAL_TITULO_RECEBER", coalesce(r.recebido, 0), coalesce(r.cancelado, 0)
    FROM public."TALVO_FIN.TITULO_RECEBER" t
    LEFT JOIN talvo_pkg.titulos_receber_recebidos(coalesce(p_data, date_trunc('day', talvo_pkg.agora()))) r
      ON r.titulo = t."SEQUENCIAL_TITULO_RECEBER"
$$;

-- TALVO_FIN.PKG_TITULO_RECEBER.VALOR_LIQUIDADO: what was received up to the day
-- (today when null), by receipts neither reversed nor cancelling.
CREATE OR REPLACE FUNCTION talvo_pkg."TALVO_FIN.PKG_TITULO_RECEBER.VALOR_LIQUIDADO#rows"(
  p_titulo numeric, p_data timestamp(0), p_indice numeric) RETURNS SETOF numeric
LANGUAGE sql STABLE PARALLEL SAFE ROWS 1 AS $$
  SELECT CASE WHEN p_titulo IS NULL THEN NULL ELSE round(r.recebido, 2) END
    FROM talvo_pkg.titulo_receber_recebidos(p_titulo, coalesce(p_data, date_trunc('day', talvo_pkg.agora()))) r
$$;

-- a title not stored has received nothing: this set answers for the stored ones
CREATE OR REPLACE FUNCTION talvo_pkg."TALVO_FIN.PKG_TITULO_RECEBER.VALOR_LIQUIDADO#set3"(p_data timestamp(0))
RETURNS TABLE ("TALVO_FIN.TITULO_RECEBER.SEQUENCIAL_TITULO_RECEBER" numeric, "V$" numeric)
LANGUAGE sql STABLE PARALLEL SAFE AS $$
  SELECT s.titulo, round(s.recebido, 2) FROM talvo_pkg.titulos_receber_somas(p_data) s
$$;

CREATE OR REPLACE FUNCTION talvo_pkg."TALVO_FIN.PKG_TITULO_RECEBER.VALOR_LIQUIDADO"(
  p_titulo numeric, p_data timestamp(0), p_indice numeric) RETURNS numeric
LANGUAGE sql STABLE PARALLEL SAFE AS $$
  SELECT v FROM talvo_pkg."TALVO_FIN.PKG_TITULO_RECEBER.VALOR_LIQUIDADO#rows"(p_titulo, p_data, p_indice) v
$$;

-- TALVO_FIN.PKG_TITULO_RECEBER.VALOR_RECEBIDO_TODOS: everything received, whatever the
-- day: what was received up to the last day there is.
CREATE OR REPLACE FUNCTION talvo_pkg."TALVO_FIN.PKG_TITULO_RECEBER.VALOR_RECEBIDO_TODOS#rows"(p_titulo numeric)
RETURNS SETOF numeric LANGUAGE sql STABLE PARALLEL SAFE ROWS 1 AS $$
  SELECT v FROM talvo_pkg."TALVO_FIN.PKG_TITULO_RECEBER.VALOR_LIQUIDADO#rows"(p_titulo, TIMESTAMP '9999-12-31 00:00:00',
                                                                              NULL) v
$$;

CREATE OR REPLACE FUNCTION talvo_pkg."TALVO_FIN.PKG_TITULO_RECEBER.VALOR_RECEBIDO_TODOS#set1"()
RETURNS TABLE ("TALVO_FIN.TITULO_RECEBER.SEQUENCIAL_TITULO_RECEBER" numeric, "V$" numeric)
LANGUAGE sql STABLE PARALLEL SAFE AS $$
  SELECT s."TALVO_FIN.TITULO_RECEBER.SEQUENCIAL_TITULO_RECEBER", s."V$"
    FROM talvo_pkg."TALVO_FIN.PKG_TITULO_RECEBER.VALOR_LIQUIDADO#set3"(TIMESTAMP '9999-12-31 00:00:00') s
$$;

CREATE OR REPLACE FUNCTION talvo_pkg."TALVO_FIN.PKG_TITULO_RECEBER.VALOR_RECEBIDO_TODOS"(p_titulo numeric)
RETURNS numeric LANGUAGE sql STABLE PARALLEL SAFE AS $$
  SELECT v FROM talvo_pkg."TALVO_FIN.PKG_TITULO_RECEBER.VALOR_RECEBIDO_TODOS#rows"(p_titulo) v
$$;

-- TALVO_FIN.PKG_TITULO_RECEBER.VALOR_CANCELADO: what left the title through cancelling
-- settlements.
CREATE OR REPLACE FUNCTION talvo_pkg."TALVO_FIN.PKG_TITULO_RECEBER.VALOR_CANCELADO#rows"(p_titulo numeric)
RETURNS SETOF numeric LANGUAGE sql STABLE PARALLEL SAFE ROWS 1 AS $$
  SELECT CASE WHEN p_titulo IS NULL THEN NULL ELSE round(r.cancelado, 2) END
    FROM talvo_pkg.titulo_receber_recebidos(p_titulo, NULL) r
$$;

CREATE OR REPLACE FUNCTION talvo_pkg."TALVO_FIN.PKG_TITULO_RECEBER.VALOR_CANCELADO#set1"()
RETURNS TABLE ("TALVO_FIN.TITULO_RECEBER.SEQUENCIAL_TITULO_RECEBER" numeric, "V$" numeric)
LANGUAGE sql STABLE PARALLEL SAFE AS $$
  SELECT s.titulo, round(s.cancelado, 2) FROM talvo_pkg.titulos_receber_somas(NULL) s
$$;

CREATE OR REPLACE FUNCTION talvo_pkg."TALVO_FIN.PKG_TITULO_RECEBER.VALOR_CANCELADO"(p_titulo numeric)
RETURNS numeric LANGUAGE sql STABLE PARALLEL SAFE AS $$
  SELECT v FROM talvo_pkg."TALVO_FIN.PKG_TITULO_RECEBER.VALOR_CANCELADO#rows"(p_titulo) v
$$;

-- The open value of a receivable title from its row and its sums: value less rebate,
-- received (up to the day, today when null) and cancelled; never below 0. Then the fine
-- and the interest at the day: the rule of database/packages/EncargosTitulo.h.
-- MORA_DIARIA is a percentage of the value a day under CALCULO_MORA "METODO_C", else an
-- amount a day; MULTA a percentage of the value under CALCULO_MULTA "METODO_A", else an
-- amount. Each rounded to cents; none while not late or nothing is open.
CREATE OR REPLACE FUNCTION talvo_pkg.titulo_receber_contas(
  p_valor numeric, p_abatimento numeric, p_multa numeric, p_mora numeric, p_vencimento timestamp(0),
  p_recebido numeric, p_cancelado numeric, p_data timestamp(0), p_calculo_mora text, p_calculo_multa text)
RETURNS TABLE (aberto numeric, multa numeric, mora numeric)
LANGUAGE sql STABLE PARALLEL SAFE AS $$
  SELECT a.aberto,
         CASE WHEN l.dias > 0 AND a.aberto > 0 THEN
           round(CASE WHEN p_calculo_multa = 'METODO_A' THEN coalesce(p_valor, 0) * coalesce(p_multa, 0) / 100
                      ELSE coalesce(p_multa, 0) END, 2) ELSE 0 END,
         CASE WHEN l.dias > 0 AND a.aberto > 0 THEN
           round(round(CASE WHEN p_calculo_mora = 'METODO_C' THEN coalesce(p_valor, 0) * coalesce(p_mora, 0) / 100
                            ELSE coalesce(p_mora, 0) END, 2) * l.dias, 2) ELSE 0 END
    FROM (SELECT CASE WHEN x.aberto > 0 THEN round(x.aberto, 2) ELSE 0 END AS aberto
            FROM (SELECT coalesce(p_valor, 0) - coalesce(p_abatimento, 0) - p_recebido - p_cancelado AS aberto) x) a,
         (SELECT coalesce(p_data, date_trunc('day', talvo_pkg.agora()))::date - p_vencimento::date AS dias) l
$$;

-- the company's methods of the fine and the interest
CREATE OR REPLACE FUNCTION talvo_pkg.calculos_encargos()
RETURNS TABLE (mora text, multa text)
LANGUAGE sql STABLE PARALLEL SAFE AS $$
  SELECT upper(btrim(max(c."CALCULO_MORA"))), upper(btrim(max(c."CALCULO_MULTA"))) FROM public."TALVO.CONFIG_TALVO" c
$$;

-- Every receivable title's open value, fine and interest at the day.
CREATE OR REPLACE FUNCTION talvo_pkg.titulos_receber_encargos(p_data timestamp(0))
RETURNS TABLE (titulo numeric, aberto numeric, multa numeric, mora numeric)
LANGUAGE sql STABLE PARALLEL SAFE AS $$
  SELECT t."SEQUENCIAL_TITULO_RECEBER", e.aberto, e.multa, e.mora
    FROM public."TALVO_FIN.TITULO_RECEBER" t
    LEFT JOIN talvo_pkg.titulos_receber_recebidos(coalesce(p_data, date_trunc('day', talvo_pkg.agora()))) r
      ON r.titulo = t."SEQUENCIAL_TITULO_RECEBER"
    CROSS JOIN talvo_pkg.calculos_encargos() m
    CROSS JOIN LATERAL talvo_pkg.titulo_receber_contas(t."VALOR", t."ABATIMENTO", t."MULTA", t."MORA_DIARIA",
                                                       t."DATA_VENCIMENTO", coalesce(r.recebido, 0),
                                                       coalesce(r.cancelado, 0), p_data, m.mora, m.multa) e
$$;

-- One title's. No row: not stored.
CREATE OR REPLACE FUNCTION talvo_pkg.titulo_receber_encargos(p_titulo numeric, p_data timestamp(0))
RETURNS TABLE (aberto numeric, multa numeric, mora numeric)
LANGUAGE sql STABLE PARALLEL SAFE ROWS 1 AS $$
  SELECT e.aberto, e.multa, e.mora
    FROM public."TALVO_FIN.TITULO_RECEBER" t
    CROSS JOIN LATERAL talvo_pkg.titulo_receber_recebidos(t."SEQUENCIAL_TITULO_RECEBER",
                                                          coalesce(p_data, date_trunc('day', talvo_pkg.agora()))) r
    CROSS JOIN talvo_pkg.calculos_encargos() m
    CROSS JOIN LATERAL talvo_pkg.titulo_receber_contas(t."VALOR", t."ABATIMENTO", t."MULTA", t."MORA_DIARIA",
                                                       t."DATA_VENCIMENTO", r.recebido, r.cancelado, p_data,
                                                       m.mora, m.multa) e
   WHERE t."SEQUENCIAL_TITULO_RECEBER" = p_titulo
   LIMIT 1
$$;

CREATE OR REPLACE FUNCTION talvo_pkg.titulo_receber_aberto(p_titulo numeric, p_data timestamp(0)) RETURNS SETOF numeric
LANGUAGE sql STABLE PARALLEL SAFE ROWS 1 AS $$
  SELECT e.aberto FROM talvo_pkg.titulo_receber_encargos(p_titulo, p_data) e
$$;

-- TALVO_FIN.PKG_TITULO_RECEBER.VALOR_ABERTO: value less rebate, received (up to the
-- day, today when null) and cancelled; never below 0; null for a title not stored.
CREATE OR REPLACE FUNCTION talvo_pkg."TALVO_FIN.PKG_TITULO_RECEBER.VALOR_ABERTO#rows"(p_titulo numeric,
                                                                                     p_data timestamp(0))
RETURNS SETOF numeric LANGUAGE sql STABLE PARALLEL SAFE ROWS 1 AS $$
  SELECT a FROM talvo_pkg.titulo_receber_aberto(p_titulo, p_data) a
$$;

CREATE OR REPLACE FUNCTION talvo_pkg."TALVO_FIN.PKG_TITULO_RECEBER.VALOR_ABERTO#set2"(p_data timestamp(0))
RETURNS TABLE ("K$" numeric, "V$" numeric) LANGUAGE sql STABLE PARALLEL SAFE AS $$
  SELECT e.titulo, e.aberto FROM talvo_pkg.titulos_receber_encargos(p_data) e
$$;

CREATE OR REPLACE FUNCTION talvo_pkg."TALVO_FIN.PKG_TITULO_RECEBER.VALOR_ABERTO"(p_titulo numeric, p_data timestamp(0))
RETURNS numeric LANGUAGE sql STABLE PARALLEL SAFE AS $$
  SELECT v FROM talvo_pkg."TALVO_FIN.PKG_TITULO_RECEBER.VALOR_ABERTO#rows"(p_titulo, p_data) v
$$;

-- The same without a day: open today.
CREATE OR REPLACE FUNCTION talvo_pkg."TALVO_FIN.PKG_TITULO_RECEBER.VALOR_ABERTO#rows"(p_titulo numeric)
RETURNS SETOF numeric LANGUAGE sql STABLE PARALLEL SAFE ROWS 1 AS $$
  SELECT v FROM talvo_pkg."TALVO_FIN.PKG_TITULO_RECEBER.VALOR_ABERTO#rows"(p_titulo, NULL::timestamp(0)) v
$$;

CREATE OR REPLACE FUNCTION talvo_pkg."TALVO_FIN.PKG_TITULO_RECEBER.VALOR_ABERTO#set1"()
RETURNS TABLE ("K$" numeric, "V$" numeric) LANGUAGE sql STABLE PARALLEL SAFE AS $$
  SELECT s."K$", s."V$" FROM talvo_pkg."TALVO_FIN.PKG_TITULO_RECEBER.VALOR_ABERTO#set2"(NULL::timestamp(0)) s
$$;

CREATE OR REPLACE FUNCTION talvo_pkg."TALVO_FIN.PKG_TITULO_RECEBER.VALOR_ABERTO"(p_titulo numeric)
RETURNS numeric LANGUAGE sql STABLE PARALLEL SAFE AS $$
  SELECT v FROM talvo_pkg."TALVO_FIN.PKG_TITULO_RECEBER.VALOR_ABERTO#rows"(p_titulo) v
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

CREATE OR REPLACE FUNCTION talvo_pkg."TALVO_FIN.PKG_TITULO_RECEBER.VALOR_ATUALIZADO#set2"(p_data timestamp(0))
RETURNS TABLE ("K$" numeric, "V$" numeric) LANGUAGE sql STABLE PARALLEL SAFE AS $$
  SELECT e.titulo, e.aberto + e.multa + e.mora FROM talvo_pkg.titulos_receber_encargos(p_data) e
$$;

CREATE OR REPLACE FUNCTION talvo_pkg."TALVO_FIN.PKG_TITULO_RECEBER.VALOR_ATUALIZADO"(p_titulo numeric,
                                                                                     p_data timestamp(0))
RETURNS numeric LANGUAGE sql STABLE PARALLEL SAFE AS $$
  SELECT v FROM talvo_pkg."TALVO_FIN.PKG_TITULO_RECEBER.VALOR_ATUALIZADO#rows"(p_titulo, p_data) v
$$;

-- TALVO_FIN.PKG_TITULO_RECEBER.VALOR_DESCONTO: the early-payment discount on what is
-- open at the day (today when null): the title's percentage of the settlement's gross,
-- the open value with the rebate back in it where the title's company books the rebate
-- as a discount; rounded to cents; none while nothing is open. The rule of
-- database/packages/EncargosTitulo.h (Desconto).
CREATE OR REPLACE FUNCTION talvo_pkg."TALVO_FIN.PKG_TITULO_RECEBER.VALOR_DESCONTO#rows"(p_titulo numeric,
                                                                                       p_data timestamp(0))
RETURNS SETOF numeric LANGUAGE sql STABLE PARALLEL SAFE ROWS 1 AS $$
  SELECT CASE WHEN e.aberto > 0 THEN
           round(coalesce(t."DESCONTO", 0) / 100
                 * (e.aberto + CASE WHEN b.no_bruto THEN coalesce(t."ABATIMENTO", 0) ELSE 0 END), 2)
         ELSE 0 END
    FROM public."TALVO_FIN.TITULO_RECEBER" t
    CROSS JOIN LATERAL talvo_pkg.titulo_receber_encargos(t."SEQUENCIAL_TITULO_RECEBER", p_data) e
    CROSS JOIN LATERAL (SELECT EXISTS (SELECT 1 FROM public."TALVO_FIN.PARAMETROS" p
                                        WHERE p."CODIGO_EMPRESA" = coalesce(t."CODIGO_EMPRESA_LOCAL", t."CODIGO_EMPRESA")
                                          AND (p."REC_DESCONTO1_ABATIMENTO" = 1 OR p."REC_DESCONTO2_ABATIMENTO" = 1))
                          AS no_bruto) b
   WHERE t."SEQUENCIAL_TITULO_RECEBER" = p_titulo
$$;

CREATE OR REPLACE FUNCTION talvo_pkg."TALVO_FIN.PKG_TITULO_RECEBER.VALOR_DESCONTO"(p_titulo numeric,
                                                                                  p_data timestamp(0))
RETURNS numeric LANGUAGE sql STABLE PARALLEL SAFE AS $$
  SELECT v FROM talvo_pkg."TALVO_FIN.PKG_TITULO_RECEBER.VALOR_DESCONTO#rows"(p_titulo, p_data) v
$$;

-- TALVO_FIN.VALOR_INDICE: the value of a currency index on a day, that of the latest
-- day up to the date; the national currency is worth 1 on a day without a value,
-- another index answers null. The day's bound is the key's range, for the index.
-- The latest value up to the day of each index:
CREATE OR REPLACE FUNCTION talvo_pkg.indices_cotacao(p_data timestamp(0))
RETURNS TABLE (indice numeric, valor numeric)
LANGUAGE sql STABLE PARALLEL SAFE AS $$
  SELECT DISTINCT ON (v."CODIGO_INDICE") v."CODIGO_INDICE", v."VALOR"
    FROM public."TALVO_FIN.COTACAO_INDICE" v
   WHERE v."DATA" < date_trunc('day', p_data) + interval '1 day'
   ORDER BY v."CODIGO_INDICE", v."DATA" DESC
$$;

-- the national currency, worth 1 without a value
CREATE OR REPLACE FUNCTION talvo_pkg.indice_nacional()
RETURNS TABLE (indice numeric, valor numeric)
LANGUAGE sql STABLE PARALLEL SAFE AS $$
  SELECT DISTINCT c."MOEDA_NACIONAL", 1::numeric FROM public."TALVO.CONFIG_TALVO" c WHERE c."MOEDA_NACIONAL" IS NOT NULL
$$;

CREATE OR REPLACE FUNCTION talvo_pkg."TALVO_FIN.VALOR_INDICE#rows"(p_indice numeric, p_data timestamp(0))
RETURNS SETOF numeric LANGUAGE sql STABLE PARALLEL SAFE ROWS 1 AS $$
  SELECT coalesce((SELECT v.valor FROM talvo_pkg.indices_cotacao(p_data) v WHERE v.indice = p_indice LIMIT 1),
                  (SELECT n.valor FROM talvo_pkg.indice_nacional() n WHERE n.indice = p_indice LIMIT 1))
$$;

-- every index with a value on the day; null for the others
CREATE OR REPLACE FUNCTION talvo_pkg."TALVO_FIN.VALOR_INDICE#set2"(p_data timestamp(0))
RETURNS TABLE ("K$" numeric, "V$" numeric) LANGUAGE sql STABLE PARALLEL SAFE AS $$
  SELECT coalesce(v.indice, n.indice), coalesce(v.valor, n.valor)
    FROM talvo_pkg.indices_cotacao(p_data) v
    FULL JOIN talvo_pkg.indice_nacional() n ON n.indice = v.indice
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

-- TALVO_FIN.PKG_OCORRENCIA_PAGAR.PERMISSAO_USUARIO: 1 when the session's user may record
-- occurrences of the kind (listed among its users, whatever the case, or the kind lists
-- nobody), 0 else and for an unknown kind.
CREATE OR REPLACE FUNCTION talvo_pkg."TALVO_FIN.PKG_OCORRENCIA_PAGAR.PERMISSAO_USUARIO"(p_ocorrencia numeric)
RETURNS numeric LANGUAGE sql STABLE PARALLEL SAFE AS $$
  SELECT CASE WHEN NOT EXISTS (SELECT 1 FROM public."TALVO_FIN.OCORRENCIA_PAGAR" o
                                WHERE o."ID_OCORRENCIA_PAGAR" = p_ocorrencia) THEN 0
              WHEN NOT EXISTS (SELECT 1 FROM public."TALVO_FIN.OCORRENCIA_PAGAR_USUARIO" u
                                WHERE u."ID_OCORRENCIA_PAGAR" = p_ocorrencia) THEN 1
              WHEN EXISTS (SELECT 1 FROM public."TALVO_FIN.OCORRENCIA_PAGAR_USUARIO" u
                            WHERE u."ID_OCORRENCIA_PAGAR" = p_ocorrencia
                              AND upper(u."USERNAME") = upper(btrim(talvo_pkg.usuario(), ' '))) THEN 1
              ELSE 0 END::numeric
$$;

-- TALVO_FIN.PKG_TITULO_PAGAR.VALOR_ABERTO without a day: open today.
CREATE OR REPLACE FUNCTION talvo_pkg."TALVO_FIN.PKG_TITULO_PAGAR.VALOR_ABERTO"(p_titulo numeric)
RETURNS numeric LANGUAGE sql STABLE PARALLEL SAFE AS $$
  SELECT talvo_pkg."TALVO_FIN.PKG_TITULO_PAGAR.VALOR_ABERTO"(p_titulo, talvo_pkg.agora())
$$;

-- TALVO_FIN.PKG_TITULO_PAGAR.VALOR_PAGO: what was paid up to today.
CREATE OR REPLACE FUNCTION talvo_pkg."TALVO_FIN.PKG_TITULO_PAGAR.VALOR_PAGO"(p_titulo numeric)
RETURNS numeric LANGUAGE sql STABLE PARALLEL SAFE AS $$
  SELECT talvo_pkg.titulo_pagar_pago(t."SEQUENCIAL_TITULO_PAGAR", talvo_pkg.agora())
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
