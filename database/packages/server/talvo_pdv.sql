-- TALVO_PDV's functions: the coupon's words and the NFC-e file's formats.

-- TALVO_PDV.DESCRICAO_SITUACAO: the words of a coupon's status letter; null for others.
CREATE OR REPLACE FUNCTION talvo_pkg."TALVO_PDV.DESCRICAO_SITUACAO"(p_situacao text) RETURNS text
LANGUAGE sql IMMUTABLE PARALLEL SAFE AS $$
  SELECT CASE upper(talvo_pkg.apara(p_situacao))
           WHEN 'D' THEN 'Digitação' WHEN 'P' THEN 'Processamento' WHEN 'A' THEN 'Autorizada'
           WHEN 'G' THEN 'Denegada' WHEN 'C' THEN 'Cancelada' WHEN 'B' THEN 'Não Transmitida' END
$$;

-- TALVO_PDV.FORMAT_VALOR_NFCE: an amount with that many places (2 when null), halves
-- away from zero.
CREATE OR REPLACE FUNCTION talvo_pkg."TALVO_PDV.FORMAT_VALOR_NFCE"(p_valor numeric, p_casas numeric) RETURNS text
LANGUAGE sql IMMUTABLE PARALLEL SAFE AS $$
  SELECT round(p_valor, coalesce(p_casas, 2)::integer)::text
$$;

-- TALVO_PDV.FORMAT_DATE_NFCE: a date-time with the local offset.
CREATE OR REPLACE FUNCTION talvo_pkg."TALVO_PDV.FORMAT_DATE_NFCE"(p_data timestamp(0)) RETURNS text
LANGUAGE sql STABLE PARALLEL SAFE AS $$
  SELECT to_char(p_data, 'YYYY-MM-DD"T"HH24:MI:SS') || '-03:00'
$$;

-- TALVO_PDV.SO_NUMERO: the digits of a text, as TALVO.SO_NUMERO.
CREATE OR REPLACE FUNCTION talvo_pkg."TALVO_PDV.SO_NUMERO"(p_texto text) RETURNS text
LANGUAGE sql IMMUTABLE PARALLEL SAFE AS $$
  SELECT talvo_pkg."TALVO.SO_NUMERO"(p_texto)
$$;

-- TALVO_PDV.RETORNA_FORMA_PGTO_NFCE: 2 for a coupon without receipts, 1 when one of them is
-- store credit ('05'), 0 else.
CREATE OR REPLACE FUNCTION talvo_pkg."TALVO_PDV.RETORNA_FORMA_PGTO_NFCE"(p_cupom numeric) RETURNS numeric
LANGUAGE sql STABLE PARALLEL SAFE AS $$
  SELECT CASE WHEN p_cupom IS NULL THEN NULL
              WHEN NOT EXISTS (SELECT 1 FROM public."TALVO_PDV.CUPOM_RECEBIMENTO" r WHERE r."ID_CUPOM" = p_cupom) THEN 2
              WHEN EXISTS (SELECT 1 FROM public."TALVO_PDV.CUPOM_RECEBIMENTO" r
                             JOIN public."TALVO_PDV.FORMA_PAGAMENTO" f ON f."ID_FORMA_PAGAMENTO" = r."ID_FORMA_PAGAMENTO"
                            WHERE r."ID_CUPOM" = p_cupom AND f."CODIGO_FORMA_PGTO_SEFAZ" = '05') THEN 1
              ELSE 0 END::numeric
$$;

-- TALVO_PDV.DATAVIGENCIANOTATECNICA: the day a technical note's version is in force for a
-- document model in an environment (production when blank); the company's row before
-- the one for every company; null when not registered.
CREATE OR REPLACE FUNCTION talvo_pkg."TALVO_PDV.DATAVIGENCIANOTATECNICA"(p_nota text, p_empresa numeric, p_modelo text,
                                                                       p_versao numeric, p_ambiente text)
RETURNS timestamp(0) LANGUAGE sql STABLE PARALLEL SAFE AS $$
  SELECT CASE WHEN p_nota IS NULL THEN NULL ELSE (
    SELECT v."DATA_VIGENCIA" FROM public."TALVO_PDV.NOTA_TECNICA_VIGENCIA" v
     WHERE v."CODIGO_NOTA_TECNICA" = talvo_pkg.apara(p_nota) AND v."VERSAO" = p_versao
       AND v."MODELO_DOCUMENTO" = talvo_pkg.apara(p_modelo)
       AND v."AMBIENTE" = coalesce(nullif(upper(left(talvo_pkg.apara(p_ambiente), 1)), ''), 'P')
       AND (v."CODIGO_EMPRESA" = p_empresa OR v."CODIGO_EMPRESA" IS NULL)
     ORDER BY CASE WHEN v."CODIGO_EMPRESA" IS NULL THEN 1 ELSE 0 END
     LIMIT 1) END
$$;
