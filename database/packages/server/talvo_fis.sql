-- TALVO_FIS's functions: a note's ICMS totals, the ledger accounts.

-- TALVO_FIS.BASE_ICMS: the ICMS base of an outgoing note, its ICMS tax lines (0 without any).
CREATE OR REPLACE FUNCTION talvo_pkg."TALVO_FIS.BASE_ICMS"(p_sequencial_nota_saida numeric) RETURNS numeric
LANGUAGE sql STABLE PARALLEL SAFE AS $$
  SELECT coalesce(sum(t."BASE_CALCULO"), 0) FROM public."TALVO_FIS.TRIBUTACAO_SAIDA" t
   WHERE t."SEQUENCIAL_NOTA_SAIDA" = p_sequencial_nota_saida AND t."CODIGO_TIPO_IMPOSTO" = 1
$$;

-- TALVO_FIS.VALOR_ICMS: the ICMS debited on an outgoing note's ICMS tax lines (0 without any).
CREATE OR REPLACE FUNCTION talvo_pkg."TALVO_FIS.VALOR_ICMS"(p_sequencial_nota_saida numeric) RETURNS numeric
LANGUAGE sql STABLE PARALLEL SAFE AS $$
  SELECT coalesce(sum(t."IMPOSTO_DEBITADO"), 0) FROM public."TALVO_FIS.TRIBUTACAO_SAIDA" t
   WHERE t."SEQUENCIAL_NOTA_SAIDA" = p_sequencial_nota_saida AND t."CODIGO_TIPO_IMPOSTO" = 1
$$;

-- TALVO_FIS.BASE_ICMS_SUBSTITUICAO: the substitution base of an outgoing note's items (0 without any).
CREATE OR REPLACE FUNCTION talvo_pkg."TALVO_FIS.BASE_ICMS_SUBSTITUICAO"(p_sequencial_nota_saida numeric)
RETURNS numeric LANGUAGE sql STABLE PARALLEL SAFE AS $$
  SELECT coalesce(sum(i."BASE_CALCULO_ST"), 0) FROM public."TALVO_VEN.ITEM_SAIDA_PRODUTO" i
   WHERE i."SEQUENCIAL_NOTA_SAIDA" = p_sequencial_nota_saida
$$;

-- TALVO_FIS.VALOR_ICMS_SUBSTITUICAO: the ICMS withheld by substitution on an outgoing
-- note's items (0 without any).
CREATE OR REPLACE FUNCTION talvo_pkg."TALVO_FIS.VALOR_ICMS_SUBSTITUICAO"(p_sequencial_nota_saida numeric)
RETURNS numeric LANGUAGE sql STABLE PARALLEL SAFE AS $$
  SELECT coalesce(sum(i."VALOR_ICMS_ST"), 0) FROM public."TALVO_VEN.ITEM_SAIDA_PRODUTO" i
   WHERE i."SEQUENCIAL_NOTA_SAIDA" = p_sequencial_nota_saida
$$;

-- TALVO_FIS.BASE_ICMS_SUBSTITUICAO_ENTR: the substitution base of an incoming note,
-- its tax lines of type 9 (0 without any).
CREATE OR REPLACE FUNCTION talvo_pkg."TALVO_FIS.BASE_ICMS_SUBSTITUICAO_ENTR"(p_sequencial_nota_entrada numeric)
RETURNS numeric LANGUAGE sql STABLE PARALLEL SAFE AS $$
  SELECT coalesce(sum(t."BASE_CALCULO"), 0) FROM public."TALVO_MAT.TRIBUTACAO_ENTRADA" t
   WHERE t."SEQUENCIAL_NOTA_ENTRADA" = p_sequencial_nota_entrada AND t."CODIGO_TIPO_IMPOSTO" = 9
$$;

-- TALVO_FIS.VALOR_ICMS_SUBSTITUICAO_ENTR: the substitution ICMS credited on an incoming
-- note, its tax lines of type 9 (0 without any).
CREATE OR REPLACE FUNCTION talvo_pkg."TALVO_FIS.VALOR_ICMS_SUBSTITUICAO_ENTR"(p_sequencial_nota_entrada numeric)
RETURNS numeric LANGUAGE sql STABLE PARALLEL SAFE AS $$
  SELECT coalesce(sum(t."IMPOSTO_CREDITADO"), 0) FROM public."TALVO_MAT.TRIBUTACAO_ENTRADA" t
   WHERE t."SEQUENCIAL_NOTA_ENTRADA" = p_sequencial_nota_entrada AND t."CODIGO_TIPO_IMPOSTO" = 9
$$;

-- TALVO_FIS.PKG_CONTA_CONTABIL.POSSUI_FILHOS: 1 when some ledger account of the company
-- (any company when null or left out) hangs below the account, else 0.
CREATE OR REPLACE FUNCTION talvo_pkg."TALVO_FIS.PKG_CONTA_CONTABIL.POSSUI_FILHOS"(p_conta numeric,
                                                                                  p_empresa numeric DEFAULT NULL)
RETURNS numeric LANGUAGE sql STABLE PARALLEL SAFE AS $$
  SELECT CASE WHEN EXISTS (SELECT 1 FROM public."TALVO_FIS.CONTA_CONTABIL" c
                            WHERE (c."CONTA_PAI" = p_conta OR c."CODIGO_CONTA_PAI" = p_conta)
                              AND (p_empresa IS NULL OR c."CODIGO_EMPRESA" = p_empresa))
         THEN 1 ELSE 0 END::numeric
$$;

-- TALVO_FIS.VALOR_IPI: the IPI of an outgoing note's items (0 without any).
CREATE OR REPLACE FUNCTION talvo_pkg."TALVO_FIS.VALOR_IPI"(p_sequencial_nota_saida numeric) RETURNS numeric
LANGUAGE sql STABLE PARALLEL SAFE AS $$
  SELECT coalesce(sum(i."VALOR_IPI"), 0) FROM public."TALVO_VEN.ITEM_SAIDA_PRODUTO" i
   WHERE i."SEQUENCIAL_NOTA_SAIDA" = p_sequencial_nota_saida
$$;

-- TALVO_FIS.ALIQUOTA_ICMS: the highest rate of an outgoing note's ICMS tax lines (0 without any).
CREATE OR REPLACE FUNCTION talvo_pkg."TALVO_FIS.ALIQUOTA_ICMS"(p_sequencial_nota_saida numeric) RETURNS numeric
LANGUAGE sql STABLE PARALLEL SAFE AS $$
  SELECT coalesce(max(t."ALIQUOTA"), 0) FROM public."TALVO_FIS.TRIBUTACAO_SAIDA" t
   WHERE t."SEQUENCIAL_NOTA_SAIDA" = p_sequencial_nota_saida AND t."CODIGO_TIPO_IMPOSTO" = 1
$$;

-- TALVO_FIS.PKG_CTE.DESCRICAO_SITUACAO / PKG_MDFE.DESCRICAO_SITUACAO: a CT-e's or
-- manifest's status in words (E, closed, for manifests only).
CREATE OR REPLACE FUNCTION talvo_pkg."TALVO_FIS.PKG_CTE.DESCRICAO_SITUACAO"(p_situacao text) RETURNS text
LANGUAGE sql IMMUTABLE PARALLEL SAFE AS $$
  SELECT CASE upper(talvo_pkg.apara(p_situacao))
           WHEN 'D' THEN 'Digitação' WHEN 'P' THEN 'Processamento' WHEN 'A' THEN 'Autorizado'
           WHEN 'C' THEN 'Cancelado' WHEN 'G' THEN 'Denegado' WHEN 'I' THEN 'Inutilizado' END
$$;

CREATE OR REPLACE FUNCTION talvo_pkg."TALVO_FIS.PKG_MDFE.DESCRICAO_SITUACAO"(p_situacao text) RETURNS text
LANGUAGE sql IMMUTABLE PARALLEL SAFE AS $$
  SELECT CASE upper(talvo_pkg.apara(p_situacao))
           WHEN 'E' THEN 'Encerrado' ELSE talvo_pkg."TALVO_FIS.PKG_CTE.DESCRICAO_SITUACAO"(p_situacao) END
$$;

-- The emission forms in words; null is the normal form.
CREATE OR REPLACE FUNCTION talvo_pkg."TALVO_FIS.PKG_CTE.DESCRICAO_FORMA_EMISSAO"(p_forma numeric) RETURNS text
LANGUAGE sql IMMUTABLE PARALLEL SAFE AS $$
  SELECT CASE coalesce(trunc(p_forma), 1)
           WHEN 1 THEN 'Normal' WHEN 2 THEN 'EPEC' WHEN 3 THEN 'NFF' WHEN 5 THEN 'FS-DA'
           WHEN 7 THEN 'SVC-RS' WHEN 8 THEN 'SVC-SP' ELSE 'Contingência' END
$$;

CREATE OR REPLACE FUNCTION talvo_pkg."TALVO_FIS.PKG_MDFE.DESCRICAO_FORMA_EMISSAO"(p_forma numeric) RETURNS text
LANGUAGE sql IMMUTABLE PARALLEL SAFE AS $$
  SELECT CASE coalesce(trunc(p_forma), 1) WHEN 1 THEN 'Normal' ELSE 'Contingência' END
$$;

-- TALVO_FIS.PKG_MDFE.DESCRICAO_TIPO_EMITENTE: the manifest's issuer kind in words.
CREATE OR REPLACE FUNCTION talvo_pkg."TALVO_FIS.PKG_MDFE.DESCRICAO_TIPO_EMITENTE"(p_tipo numeric) RETURNS text
LANGUAGE sql IMMUTABLE PARALLEL SAFE AS $$
  SELECT CASE trunc(p_tipo)
           WHEN 1 THEN 'Prestador de Serviço de Transporte' WHEN 2 THEN 'Transportador de Carga Própria'
           WHEN 3 THEN 'Prestador de Serviço de Transporte (CT-e Globalizado)' END
$$;
