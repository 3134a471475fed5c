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
      WHERE r.sequencial_titulo_receber = p_titulo AND p.sequencial_titulo_receber = p_titulo
        AND (o.sequencial_nota_saida = r.sequencial_nota_saida
             OR (r.sequencial_nota_saida IS NULL AND o.sequencial_pedido = r.sequencial_pedido))
        AND t.sequencial_titulo_receber = o.sequencial_titulo_receber
        AND (t.data_vencimento < p.data_vencimento
             OR (t.data_vencimento = p.data_vencimento
                 AND t.sequencial_titulo_receber <= p.sequencial_titulo_receber))), 1)::numeric END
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

-- What was paid on a payable title up to a day, in the title's currency.
CREATE OR REPLACE FUNCTION talvo_pkg.titulo_pagar_pago(p_titulo numeric, p_data timestamp(0)) RETURNS numeric
LANGUAGE sql STABLE PARALLEL SAFE AS $$
  SELECT coalesce(sum(coalesce(pg.valor_moeda, pg.valor)), 0)
    FROM public."TALVO_FIN.PAGAMENTO_TITULO" pg
   WHERE pg.sequencial_titulo_pagar = p_titulo
     AND date_trunc('day', pg.data_pagamento) <= date_trunc('day', p_data)
$$;

-- TALVO_FIN.PKG_TITULO_PAGAR.VALOR_LIQUIDADO: what was paid up to the day; null for a
-- title not stored.
CREATE OR REPLACE FUNCTION talvo_pkg."TALVO_FIN.PKG_TITULO_PAGAR.VALOR_LIQUIDADO"(
  p_titulo numeric, p_data timestamp(0), p_indice numeric) RETURNS numeric
LANGUAGE sql STABLE PARALLEL SAFE AS $$
  SELECT talvo_pkg.titulo_pagar_pago(t.sequencial_titulo_pagar, p_data)
    FROM public."TALVO_FIN.TITULO_PAGAR" t
   WHERE t.sequencial_titulo_pagar = p_titulo
   LIMIT 1
$$;

-- TALVO_FIN.PKG_TITULO_PAGAR.VALOR_ABERTO: value less rebate and payments, never below
-- 0; 0 once the title was settled on or before the day.
CREATE OR REPLACE FUNCTION talvo_pkg."TALVO_FIN.PKG_TITULO_PAGAR.VALOR_ABERTO"(p_titulo numeric, p_data timestamp(0))
RETURNS numeric LANGUAGE sql STABLE PARALLEL SAFE AS $$
  SELECT CASE WHEN t.data_baixa IS NOT NULL AND date_trunc('day', t.data_baixa) <= date_trunc('day', p_data) THEN 0
              WHEN t.valor - coalesce(t.abatimento, 0) - pg.pago < 0 THEN 0
              ELSE t.valor - coalesce(t.abatimento, 0) - pg.pago END
    FROM public."TALVO_FIN.TITULO_PAGAR" t,
         LATERAL (SELECT talvo_pkg.titulo_pagar_pago(t.sequencial_titulo_pagar, p_data) AS pago) pg
   WHERE t.sequencial_titulo_pagar = p_titulo
   LIMIT 1
$$;

-- TALVO_FIN.PKG_TITULO_PAGAR.VALOR_ATUALIZADO: the open value plus expenses, plus the
-- fine and the daily interest once the due date has passed, less the discount up to
-- the discount date; 0 when nothing is open. Rounded to cents.
CREATE OR REPLACE FUNCTION talvo_pkg."TALVO_FIN.PKG_TITULO_PAGAR.VALOR_ATUALIZADO"(p_titulo numeric, p_data timestamp(0))
RETURNS numeric LANGUAGE sql STABLE PARALLEL SAFE AS $$
  SELECT CASE WHEN a.ab = 0 THEN 0 ELSE round(
           a.ab + coalesce(t.despesas, 0)
           + CASE WHEN date_trunc('day', p_data) > date_trunc('day', t.data_vencimento)
                  THEN a.ab * coalesce(t.multa, 0) / 100
                       + a.ab * coalesce(t.mora_diaria, 0) / 100 * (p_data::date - t.data_vencimento::date)
                  ELSE 0 END
           - CASE WHEN t.data_desconto IS NOT NULL AND date_trunc('day', p_data) <= date_trunc('day', t.data_desconto)
                  THEN CASE WHEN t.tipo_desconto = 'V' THEN coalesce(t.desconto, 0)
                            ELSE t.valor * coalesce(t.desconto, 0) / 100 END
                  ELSE 0 END, 2) END
    FROM public."TALVO_FIN.TITULO_PAGAR" t,
         LATERAL (SELECT talvo_pkg."TALVO_FIN.PKG_TITULO_PAGAR.VALOR_ABERTO"(t.sequencial_titulo_pagar, p_data) AS ab) a
   WHERE t.sequencial_titulo_pagar = p_titulo
   LIMIT 1
$$;

-- The receipts of a receivable title that are not reversed: those of a cancelling
-- settlement type ("X"), or the others up to a day.
CREATE OR REPLACE FUNCTION talvo_pkg.titulo_receber_recebido(p_titulo numeric, p_cancelamentos boolean,
                                                              p_data timestamp(0)) RETURNS numeric
LANGUAGE sql STABLE PARALLEL SAFE AS $$
  SELECT coalesce(sum(r.valor), 0)
    FROM public."TALVO_FIN.RECEBIMENTO_TITULO" r
    LEFT JOIN public."TALVO_FIN.TIPO_BAIXA" t ON t.codigo_tipo_baixa = r.codigo_tipo_baixa
   WHERE r.sequencial_titulo_receber = p_titulo AND coalesce(r.cancelado, 0) = 0
     AND CASE WHEN p_cancelamentos THEN coalesce(t.tipo, ' ') = 'X'
              ELSE coalesce(t.tipo, ' ') <> 'X' AND date_trunc('day', r.data) <= date_trunc('day', p_data) END
$$;

-- TALVO_FIN.PKG_TITULO_RECEBER.VALOR_LIQUIDADO: what was received up to the day
-- (today when null), by receipts neither reversed nor cancelling.
CREATE OR REPLACE FUNCTION talvo_pkg."TALVO_FIN.PKG_TITULO_RECEBER.VALOR_LIQUIDADO"(
  p_titulo numeric, p_data timestamp(0), p_indice numeric) RETURNS numeric
LANGUAGE sql STABLE PARALLEL SAFE AS $$
  SELECT CASE WHEN p_titulo IS NULL THEN NULL ELSE round(talvo_pkg.titulo_receber_recebido(
           p_titulo, false, coalesce(p_data, date_trunc('day', talvo_pkg.agora()))), 2) END
$$;

-- TALVO_FIN.PKG_TITULO_RECEBER.VALOR_CANCELADO: what left the title through cancelling
-- settlements.
CREATE OR REPLACE FUNCTION talvo_pkg."TALVO_FIN.PKG_TITULO_RECEBER.VALOR_CANCELADO"(p_titulo numeric)
RETURNS numeric LANGUAGE sql STABLE PARALLEL SAFE AS $$
  SELECT CASE WHEN p_titulo IS NULL THEN NULL
              ELSE round(talvo_pkg.titulo_receber_recebido(p_titulo, true, NULL), 2) END
$$;

-- TALVO_FIN.PKG_TITULO_RECEBER.VALOR_ABERTO: value less rebate, received (up to the
-- day, today when null) and cancelled; never below 0; null for a title not stored.
CREATE OR REPLACE FUNCTION talvo_pkg."TALVO_FIN.PKG_TITULO_RECEBER.VALOR_ABERTO"(p_titulo numeric, p_data timestamp(0))
RETURNS numeric LANGUAGE sql STABLE PARALLEL SAFE AS $$
  SELECT CASE WHEN a.aberto > 0 THEN round(a.aberto, 2) ELSE 0 END
    FROM public."TALVO_FIN.TITULO_RECEBER" t,
         LATERAL (SELECT coalesce(t.valor, 0) - coalesce(t.abatimento, 0)
                         - talvo_pkg.titulo_receber_recebido(t.sequencial_titulo_receber, false,
                                                             coalesce(p_data, date_trunc('day', talvo_pkg.agora())))
                         - talvo_pkg.titulo_receber_recebido(t.sequencial_titulo_receber, true, NULL) AS aberto) a
   WHERE t.sequencial_titulo_receber = p_titulo
   LIMIT 1
$$;

-- TALVO_FIN.PKG_TITULO_RECEBER.VALOR_ATUALIZADO: the open value with, past the due
-- date, the fine once and the daily interest for each day late, rounded to cents.
CREATE OR REPLACE FUNCTION talvo_pkg."TALVO_FIN.PKG_TITULO_RECEBER.VALOR_ATUALIZADO"(p_titulo numeric,
                                                                                     p_data timestamp(0))
RETURNS numeric LANGUAGE sql STABLE PARALLEL SAFE AS $$
  SELECT CASE WHEN a.aberto <= 0 OR t.data_vencimento IS NULL OR d.dia <= t.data_vencimento::date THEN a.aberto
              ELSE round(a.aberto + a.aberto * coalesce(t.multa, 0) / 100
                         + a.aberto * coalesce(t.mora_diaria, 0) / 100 * (d.dia - t.data_vencimento::date), 2) END
    FROM public."TALVO_FIN.TITULO_RECEBER" t,
         LATERAL (SELECT coalesce(p_data, date_trunc('day', talvo_pkg.agora()))::date AS dia) d,
         LATERAL (SELECT talvo_pkg."TALVO_FIN.PKG_TITULO_RECEBER.VALOR_ABERTO"(t.sequencial_titulo_receber, p_data)
                         AS aberto) a
   WHERE t.sequencial_titulo_receber = p_titulo
   LIMIT 1
$$;

-- TALVO_FIN.VALOR_INDICE: the value of a currency index on a day, that of the latest
-- day up to the date; the national currency is worth 1 on a day without a value,
-- another index answers null.
CREATE OR REPLACE FUNCTION talvo_pkg."TALVO_FIN.VALOR_INDICE"(p_indice numeric, p_data timestamp(0)) RETURNS numeric
LANGUAGE plpgsql STABLE PARALLEL SAFE AS $$
DECLARE
  v_valor numeric;
BEGIN
  SELECT v.valor INTO v_valor
    FROM public."TALVO_FIN.COTACAO_INDICE" v
   WHERE v.codigo_indice = p_indice
     AND v.data = (SELECT max(x.data) FROM public."TALVO_FIN.COTACAO_INDICE" x
                    WHERE x.codigo_indice = p_indice AND date_trunc('day', x.data) <= date_trunc('day', p_data))
   LIMIT 1;
  IF v_valor IS NOT NULL THEN
    RETURN v_valor;
  END IF;
  IF EXISTS (SELECT 1 FROM public."TALVO.CONFIG_TALVO" c WHERE c.moeda_nacional = p_indice) THEN
    RETURN 1;
  END IF;
  RETURN NULL;
END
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
  SELECT t.valor_lucro_perda, t.codigo_indice_lucro_perda INTO v_valor, v_indice
    FROM public."TALVO_FIN.TITULO_RECEBER" t
   WHERE t.sequencial_titulo_receber = p_titulo
   LIMIT 1;
  IF v_valor IS NULL THEN
    RETURN NULL;
  END IF;
  SELECT v.valor INTO v_taxa
    FROM public."TALVO_FIN.VALOR_INDICE" v
   WHERE v.codigo_indice = v_indice
     AND v.data = (SELECT max(x.data) FROM public."TALVO_FIN.VALOR_INDICE" x
                    WHERE x.codigo_indice = v_indice
                      AND date_trunc('day', x.data) <= date_trunc('day', coalesce(p_data, talvo_pkg.agora())))
   LIMIT 1;
  RETURN round(CASE WHEN v_taxa IS NULL THEN v_valor ELSE v_valor * v_taxa END, 2);
END
$$;
