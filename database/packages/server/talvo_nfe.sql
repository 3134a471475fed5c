-- TALVO_NFE's functions: a document's status and emission form in words.

-- TALVO_NFE.DESCRICAO_SITUACAO: the status of an electronic document (tipo 'NF') or of
-- an outgoing note (any other tipo).
CREATE OR REPLACE FUNCTION talvo_pkg."TALVO_NFE.DESCRICAO_SITUACAO"(p_situacao text, p_tipo text) RETURNS text
LANGUAGE sql IMMUTABLE PARALLEL SAFE AS $$
  SELECT CASE WHEN upper(talvo_pkg.apara(p_tipo)) = 'NF' THEN
           CASE upper(talvo_pkg.apara(p_situacao))
             WHEN 'D' THEN 'Digitação' WHEN 'P' THEN 'Processamento' WHEN 'A' THEN 'Autorizada'
             WHEN 'C' THEN 'Cancelada' WHEN 'G' THEN 'Denegada' WHEN 'E' THEN 'Encerrada'
             WHEN 'R' THEN 'Rejeitada' END
         ELSE
           CASE coalesce(upper(talvo_pkg.apara(p_situacao)), '')
             WHEN '' THEN 'Aberta' WHEN 'G' THEN 'Em Emissão' WHEN 'I' THEN 'Emitida'
             WHEN 'C' THEN 'Cancelada' WHEN 'R' THEN 'Denegada' WHEN 'F' THEN 'Emitida' END
         END
$$;

-- TALVO_NFE.DESCRICAO_FORMA_EMISSAO: the NF-e emission form in words; null counts as
-- the normal form, a form that is not a number as a contingency.
CREATE OR REPLACE FUNCTION talvo_pkg."TALVO_NFE.DESCRICAO_FORMA_EMISSAO"(p_forma numeric) RETURNS text
LANGUAGE sql IMMUTABLE PARALLEL SAFE AS $$
  SELECT CASE coalesce(trunc(p_forma), 1)
           WHEN 1 THEN 'Normal' WHEN 4 THEN 'EPEC' WHEN 5 THEN 'FS-DA' WHEN 6 THEN 'SVC-AN'
           WHEN 7 THEN 'SVC-RS' ELSE 'Contingência' END
$$;

-- The form as the notes keep it, a text.
CREATE OR REPLACE FUNCTION talvo_pkg."TALVO_NFE.DESCRICAO_FORMA_EMISSAO"(p_forma text) RETURNS text
LANGUAGE sql IMMUTABLE PARALLEL SAFE AS $$
  SELECT talvo_pkg."TALVO_NFE.DESCRICAO_FORMA_EMISSAO"(
           CASE WHEN nullif(talvo_pkg.apara(p_forma), '') IS NULL THEN NULL
                WHEN talvo_pkg.apara(p_forma) ~ '^[+-]?([0-9]+\.?[0-9]*|\.[0-9]+)([eE][+-]?[0-9]+)?$'
                  THEN talvo_pkg.apara(p_forma)::numeric
                ELSE 0 END)
$$;

-- TALVO_NFE.PKG_NOTA_FISCAL.LINHA_DIGITAVEL_NOTA: the digitable line of the note's first
-- slip; none is kept.
CREATE OR REPLACE FUNCTION talvo_pkg."TALVO_NFE.PKG_NOTA_FISCAL.LINHA_DIGITAVEL_NOTA"(p_sequencial_nota numeric)
RETURNS text LANGUAGE sql IMMUTABLE PARALLEL SAFE AS $$
  SELECT NULL::text
$$;

-- TALVO_NFE.CHAVE_ACESSO_CONTINGENCIA: the 36-digit second bar code of an NF-e printed on
-- security paper (FS-DA): state (from the key), form 5, recipient's CPF/CNPJ (an alphanumeric
-- CNPJ kept whole, a number of digits padded to 14), value in
-- cents, own-ICMS and ST-ICMS indicators (1 with, 2 without: the sums of the note lines'
-- ICMS and ICMS-ST), day of issue and a modulo-11 digit. Null when the note is missing.
CREATE OR REPLACE FUNCTION talvo_pkg."TALVO_NFE.CHAVE_ACESSO_CONTINGENCIA"(p_id_nota_fiscal numeric) RETURNS text
LANGUAGE plpgsql STABLE AS $$
DECLARE
  v_base text;
BEGIN
  SELECT substr(coalesce(nf."CHAVE_ACESSO", ''), 1, 2) || '5'
         || coalesce(talvo_pkg."TALVO.SO_ALFANUMERICO"(e."CPF_CNPJ", 14), '00000000000000')
         || lpad(round(coalesce(nf."VALOR_TOTAL", 0) * 100)::bigint::text, 14, '0')
         || CASE WHEN coalesce((SELECT sum(it."VALOR_ICMS") FROM public."TALVO_NFE.ITEM_NOTA" it
                                 WHERE it."ID_NOTA_FISCAL" = nf."ID_NOTA_FISCAL"), 0) > 0 THEN '1' ELSE '2' END
         || CASE WHEN coalesce((SELECT sum(it."VALOR_ICMS_ST") FROM public."TALVO_NFE.ITEM_NOTA" it
                                 WHERE it."ID_NOTA_FISCAL" = nf."ID_NOTA_FISCAL"), 0) > 0 THEN '1' ELSE '2' END
         || to_char(nf."DATA_EMISSAO", 'DD')
    INTO v_base
    FROM public."TALVO_NFE.NOTA_FISCAL" nf LEFT JOIN public."TALVO_VEN.ENTIDADE" e ON e."ID_ENTIDADE" = nf."ID_ENTIDADE_DEST"
   WHERE nf."ID_NOTA_FISCAL" = p_id_nota_fiscal;
  IF v_base IS NULL OR length(v_base) <> 35 THEN
    RETURN NULL;
  END IF;
  IF v_base !~ '^[0-9A-Z]{35}$' THEN
    RETURN NULL;
  END IF;
  RETURN v_base || talvo_pkg.digito_chave_acesso(v_base);
END
$$;
