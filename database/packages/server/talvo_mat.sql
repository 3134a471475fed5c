-- TALVO_MAT's functions: access keys, note numbers, an incoming note's ICMS and
-- nature, compositions, export balances.

-- The modulo-11 check digit of an access key (and of the FS-DA bar code), each character
-- worth its code minus 48, so a letter of an alphanumeric CNPJ counts as the rule counts it.
CREATE OR REPLACE FUNCTION talvo_pkg.digito_chave_acesso(p_base text) RETURNS text
LANGUAGE plpgsql IMMUTABLE PARALLEL SAFE AS $$
DECLARE
  v_soma integer := 0;
  v_peso integer := 2;
  v_resto integer;
BEGIN
  FOR i IN REVERSE length(p_base)..1 LOOP
    v_soma := v_soma + (ascii(substr(p_base, i, 1)) - 48) * v_peso;
    v_peso := CASE WHEN v_peso = 9 THEN 2 ELSE v_peso + 1 END;
  END LOOP;
  v_resto := v_soma % 11;
  RETURN CASE WHEN v_resto < 2 THEN 0 ELSE 11 - v_resto END::text;
END
$$;

-- TALVO_MAT.CHAVE_ACESSO_NFE: the 44-digit access key of a note, tipo 'S' an outgoing
-- one, any other an incoming one issued by the company. A key kept on the outgoing
-- note is returned as it is; otherwise it is built (UF code, issue year-month, the
-- company's tax number (an alphanumeric CNPJ with its letters, a number of digits
-- padded to 14), model 55, series, number, emission type 1, the sequence as the note's
-- code, the modulo-11 check digit). Null for a note not found.
CREATE OR REPLACE FUNCTION talvo_pkg."TALVO_MAT.CHAVE_ACESSO_NFE"(p_sequencial numeric, p_tipo text) RETURNS text
LANGUAGE plpgsql STABLE PARALLEL SAFE AS $$
DECLARE
  v_saida boolean := upper(talvo_pkg.apara(coalesce(p_tipo, ''))) = 'S';
  v_guardada text;
  v_uf text;
  v_anomes text;
  v_cnpj text;
  v_serie text;
  v_numero text;
  v_ibge numeric;
  v_chave text;
BEGIN
  IF p_sequencial IS NULL THEN
    RETURN NULL;
  END IF;
  IF v_saida THEN
    SELECT talvo_pkg.apara(n."CHAVE_ACESSO_NFE") INTO v_guardada
      FROM public."TALVO_MAT.NOTA_SAIDA" n WHERE n."SEQUENCIAL_NOTA_SAIDA" = p_sequencial LIMIT 1;
    IF length(v_guardada) = 44 THEN
      RETURN v_guardada;
    END IF;
    SELECT e."UF", to_char(n."DATA_EMISSAO", 'YYMM'), coalesce(e."CNPJ", e."CGC"), n."SERIE", n."NOTA_SAIDA"::text
      INTO v_uf, v_anomes, v_cnpj, v_serie, v_numero
      FROM public."TALVO_MAT.NOTA_SAIDA" n, public."TALVO_FIS.EMPRESA" e
     WHERE n."SEQUENCIAL_NOTA_SAIDA" = p_sequencial AND e."CODIGO_EMPRESA" = n."CODIGO_EMPRESA"
     LIMIT 1;
  ELSE
    SELECT e."UF", to_char(n."DATA_EMISSAO", 'YYMM'), coalesce(e."CNPJ", e."CGC"), n."SERIE", n."NOTA_ENTRADA"::text
      INTO v_uf, v_anomes, v_cnpj, v_serie, v_numero
      FROM public."TALVO_MAT.NOTA_ENTRADA" n, public."TALVO_FIS.EMPRESA" e
     WHERE n."SEQUENCIAL_NOTA_ENTRADA" = p_sequencial AND e."CODIGO_EMPRESA" = n."CODIGO_EMPRESA"
     LIMIT 1;
  END IF;
  IF NOT FOUND THEN
    RETURN NULL;
  END IF;
  SELECT s."CODIGO_IBGE" INTO v_ibge FROM public."TALVO_MAT.ESTADO" s WHERE s."UF" = v_uf LIMIT 1;
  v_chave := talvo_pkg.preenche(coalesce(trunc(v_ibge), 0)::text, 2, '0')
        || talvo_pkg.preenche(coalesce(v_anomes, ''), 4, '0')
        || talvo_pkg.preenche(coalesce(talvo_pkg."TALVO.SO_ALFANUMERICO"(v_cnpj, 14), ''), 14, '0')
        || '55'
        || talvo_pkg.preenche(coalesce(talvo_pkg."TALVO.SO_NUMERO"(v_serie), '1'), 3, '0')
        || talvo_pkg.preenche(coalesce(talvo_pkg."TALVO.SO_NUMERO"(v_numero), ''), 9, '0')
        || '1'
        || talvo_pkg.preenche((trunc(p_sequencial)::bigint % 100000000)::text, 8, '0');
  RETURN v_chave || talvo_pkg.digito_chave_acesso(v_chave);
END
$$;

-- TALVO_MAT.COMPOSICAO_VIRTUAL: 1 when the material is made of others, else 0.
CREATE OR REPLACE FUNCTION talvo_pkg."TALVO_MAT.COMPOSICAO_VIRTUAL"(p_codigo_material numeric) RETURNS numeric
LANGUAGE sql STABLE PARALLEL SAFE AS $$
  SELECT CASE WHEN EXISTS (SELECT 1 FROM public."TALVO_VEN.COMPOSICAO" c, public."TALVO_VEN.PRODUTO" p
                            WHERE c."SEQUENCIAL_PRODUTO" = p."SEQUENCIAL_PRODUTO"
                              AND p."CODIGO_MATERIAL" = p_codigo_material)
         THEN 1 ELSE 0 END::numeric
$$;

-- TALVO_MAT.PKG_ITEM_NOTA_SERVICO.SOMA_IPI_BASE_CALCULO_ICMS: 1 when the item's IPI enters
-- the ICMS base, that is when the customer is no ICMS taxpayer (a missing flag counts
-- as a taxpayer); 0 otherwise and for no customer. Category and product do not count.
CREATE OR REPLACE FUNCTION talvo_pkg."TALVO_MAT.PKG_ITEM_NOTA_SERVICO.SOMA_IPI_BASE_CALCULO_ICMS"(
  p_sequencial_categoria_pedido numeric, p_codigo_cliente numeric, p_sequencial_produto numeric)
RETURNS numeric LANGUAGE sql STABLE PARALLEL SAFE AS $$
  SELECT CASE WHEN (SELECT coalesce(c."CONTRIBUINTE_ICMS", 1) FROM public."TALVO_FIN.CLIENTE" c
                     WHERE c."CODIGO_CLIENTE" = p_codigo_cliente LIMIT 1) = 0
         THEN 1 ELSE 0 END::numeric
$$;

-- The nature codes of a list joined by "/", then " - " and the name of the first;
-- null for none.
CREATE OR REPLACE FUNCTION talvo_pkg.naturezas_com_nome(p_codigos numeric[]) RETURNS text
LANGUAGE sql STABLE PARALLEL SAFE AS $$
  SELECT CASE WHEN cardinality(p_codigos) > 0 THEN
    (SELECT string_agg(talvo_pkg.codigo_natureza(c), '/' ORDER BY o) FROM unnest(p_codigos) WITH ORDINALITY u(c, o))
    || coalesce(' - ' || (SELECT n."NOME" FROM public."TALVO_MAT.NATUREZA_OPERACAO" n
                           WHERE n."CODIGO_NATUREZA_OPERACAO" = talvo_pkg.codigo_natureza(p_codigos[1])::numeric
                           LIMIT 1), '') END
$$;

-- TALVO_MAT.CONCATENA_CFOP_ENTRADA: the nature of operation of an incoming note as the
-- NF-e names it: the distinct codes of its tax lines in order joined by "/", " - " and
-- the name of the first; null for a note without tax lines.
CREATE OR REPLACE FUNCTION talvo_pkg."TALVO_MAT.CONCATENA_CFOP_ENTRADA"(p_sequencial_nota_entrada numeric)
RETURNS text LANGUAGE sql STABLE PARALLEL SAFE AS $$
  SELECT talvo_pkg.naturezas_com_nome(ARRAY(
    SELECT DISTINCT t."CODIGO_NATUREZA_OPERACAO" FROM public."TALVO_MAT.TRIBUTACAO_ENTRADA" t
     WHERE t."SEQUENCIAL_NOTA_ENTRADA" = p_sequencial_nota_entrada AND t."CODIGO_NATUREZA_OPERACAO" IS NOT NULL
     ORDER BY 1))
$$;

-- TALVO_MAT.F_BASE_ICMS: the ICMS base of an incoming note's ICMS tax lines (0 without any).
CREATE OR REPLACE FUNCTION talvo_pkg."TALVO_MAT.F_BASE_ICMS"(p_sequencial_nota_entrada numeric) RETURNS numeric
LANGUAGE sql STABLE PARALLEL SAFE AS $$
  SELECT coalesce(sum(t."BASE_CALCULO"), 0) FROM public."TALVO_MAT.TRIBUTACAO_ENTRADA" t
   WHERE t."SEQUENCIAL_NOTA_ENTRADA" = p_sequencial_nota_entrada AND t."CODIGO_TIPO_IMPOSTO" = 1
$$;

-- TALVO_MAT.F_VALOR_ICMS: the ICMS credited on an incoming note's ICMS tax lines (0 without any).
CREATE OR REPLACE FUNCTION talvo_pkg."TALVO_MAT.F_VALOR_ICMS"(p_sequencial_nota_entrada numeric) RETURNS numeric
LANGUAGE sql STABLE PARALLEL SAFE AS $$
  SELECT coalesce(sum(t."IMPOSTO_CREDITADO"), 0) FROM public."TALVO_MAT.TRIBUTACAO_ENTRADA" t
   WHERE t."SEQUENCIAL_NOTA_ENTRADA" = p_sequencial_nota_entrada AND t."CODIGO_TIPO_IMPOSTO" = 1
$$;

-- TALVO_MAT.F_ALIQUOTA_ICMS: the highest ICMS rate of an incoming note's ICMS tax lines (0 without any).
CREATE OR REPLACE FUNCTION talvo_pkg."TALVO_MAT.F_ALIQUOTA_ICMS"(p_sequencial_nota_entrada numeric) RETURNS numeric
LANGUAGE sql STABLE PARALLEL SAFE AS $$
  SELECT coalesce(max(t."ALIQUOTA"), 0) FROM public."TALVO_MAT.TRIBUTACAO_ENTRADA" t
   WHERE t."SEQUENCIAL_NOTA_ENTRADA" = p_sequencial_nota_entrada AND t."CODIGO_TIPO_IMPOSTO" = 1
$$;

-- TALVO_MAT.F_VALOR_IPI: the IPI credited on an incoming note's IPI tax lines (0 without any).
CREATE OR REPLACE FUNCTION talvo_pkg."TALVO_MAT.F_VALOR_IPI"(p_sequencial_nota_entrada numeric) RETURNS numeric
LANGUAGE sql STABLE PARALLEL SAFE AS $$
  SELECT coalesce(sum(t."IMPOSTO_CREDITADO"), 0) FROM public."TALVO_MAT.TRIBUTACAO_ENTRADA" t
   WHERE t."SEQUENCIAL_NOTA_ENTRADA" = p_sequencial_nota_entrada AND t."CODIGO_TIPO_IMPOSTO" = 2
$$;

-- TALVO_MAT.F_NATUREZA_OPERACAO: the highest nature code of an incoming note's tax
-- lines as a whole number; null without any.
CREATE OR REPLACE FUNCTION talvo_pkg."TALVO_MAT.F_NATUREZA_OPERACAO"(p_sequencial_nota_entrada numeric)
RETURNS numeric LANGUAGE sql STABLE PARALLEL SAFE AS $$
  SELECT trunc(max(t."CODIGO_NATUREZA_OPERACAO")) FROM public."TALVO_MAT.TRIBUTACAO_ENTRADA" t
   WHERE t."SEQUENCIAL_NOTA_ENTRADA" = p_sequencial_nota_entrada
$$;

-- TALVO_MAT.GERAR_NUMERO_NFE: the next NF-e number of a company for a kind of note
-- ('NS', 'NSP', 'NFS'), read, not reserved. Without a series the company's sales
-- parameters give it; 'NS' shares its numbering with the company's own incoming notes;
-- a number whose last six digits are zero is skipped.
CREATE OR REPLACE FUNCTION talvo_pkg."TALVO_MAT.GERAR_NUMERO_NFE"(p_codigo_empresa numeric, p_tipo text,
                                                                   p_serie text DEFAULT NULL,
                                                                   p_especie text DEFAULT NULL)
RETURNS numeric LANGUAGE plpgsql STABLE PARALLEL SAFE AS $$
DECLARE
  v_tipo text := upper(talvo_pkg.apara(coalesce(p_tipo, '')));
  v_serie text := nullif(p_serie, '');
  v_especie text := nullif(p_especie, '');
  v_maior numeric;
  v_entrada numeric;
  v_proximo numeric;
BEGIN
  IF v_tipo NOT IN ('NS', 'NSP', 'NFS') THEN
    RAISE EXCEPTION USING ERRCODE = 'P0001',
      MESSAGE = 'ORA-20001: GERAR_NUMERO_NFE: tipo de nota inválido ''' || v_tipo || '''';
  END IF;
  IF v_serie IS NULL THEN
    SELECT CASE v_tipo WHEN 'NFS' THEN p."SERIE_NFSE"
                     WHEN 'NSP' THEN coalesce(p."SERIE_NFE_SAI_PRODUTOR_RURAL", p."SERIE")
                     ELSE p."SERIE" END INTO v_serie
      FROM public."TALVO_VEN.PARAMETROS" p WHERE p."CODIGO_EMPRESA" = p_codigo_empresa LIMIT 1;
  END IF;
  SELECT coalesce(max(n."NOTA_SAIDA"), 0) INTO v_maior
    FROM public."TALVO_MAT.NOTA_SAIDA" n
    LEFT JOIN public."TALVO_VEN.CATEGORIA_PEDIDO" c ON c."SEQUENCIAL_CATEGORIA_PEDIDO" = n."SEQUENCIAL_CATEGORIA_PEDIDO"
   WHERE n."CODIGO_EMPRESA" = p_codigo_empresa AND n."SERIE" = v_serie
     AND (v_especie IS NULL OR upper(n."ESPECIE" COLLATE "default") = upper(v_especie COLLATE "default"))
     AND CASE WHEN coalesce(c."NOTA_SERVICO_ELETRONICA", 0) = 1 THEN 'NFS'
              WHEN coalesce(c."NFE_PRODUTOR_RURAL", 0) = 1 THEN 'NSP' ELSE 'NS' END = v_tipo;
  IF v_tipo = 'NS' THEN
    SELECT coalesce(max(n."NOTA_ENTRADA"), 0) INTO v_entrada
      FROM public."TALVO_MAT.NOTA_ENTRADA" n
     WHERE n."CODIGO_EMPRESA" = p_codigo_empresa AND n."SERIE" = v_serie AND n."ORIGEM" IN ('D', 'F');
    v_maior := greatest(v_maior, v_entrada);
  END IF;
  v_proximo := trunc(v_maior) + 1;
  IF v_proximo >= 1000000 AND v_proximo % 1000000 = 0 THEN
    v_proximo := v_proximo + 1;
  END IF;
  RETURN v_proximo;
END
$$;

-- TALVO_MAT.PKG_NOTA_SAIDA.SALDO_PRODUTO_NS_EXP_LOTE: the balance of a material on a
-- lot-formation remittance note: its items' quantity of the material less what the
-- export references took from it, the reference given left out (0 leaves none out).
CREATE OR REPLACE FUNCTION talvo_pkg."TALVO_MAT.PKG_NOTA_SAIDA.SALDO_PRODUTO_NS_EXP_LOTE"(
  p_nota numeric, p_material numeric, p_referencia numeric) RETURNS numeric
LANGUAGE sql STABLE PARALLEL SAFE AS $$
  SELECT (SELECT coalesce(sum(i."QUANTIDADE"), 0)
            FROM public."TALVO_MAT.ITEM_NOTA_SERVICO" i, public."TALVO_VEN.PRODUTO" p
           WHERE p."CODIGO_PRODUTO" = i."CODIGO_PRODUTO" AND i."SEQUENCIAL_NOTA_SAIDA" = p_nota
             AND p."CODIGO_MATERIAL" = p_material)
       - (SELECT coalesce(sum(x."QUANTIDADE_EXPORTADA"), 0)
            FROM public."TALVO_MAT.ITEM_NOTA_EXPORTACAO" x
           WHERE x."SEQUENCIAL_NOTA_SAIDA" = p_nota AND x."CODIGO_MATERIAL" = p_material
             AND x."ID_ITEM_NOTA_EXPORTACAO" <> coalesce(p_referencia, 0))
$$;

-- TALVO_MAT.SITUACAO_FORNECEDOR: "B" for a blocked supplier, else its own state.
CREATE OR REPLACE FUNCTION talvo_pkg."TALVO_MAT.SITUACAO_FORNECEDOR"(p_fornecedor numeric)
RETURNS text LANGUAGE sql STABLE PARALLEL SAFE AS $$
  SELECT CASE WHEN coalesce(f."BLOQUEADO", 0) = 1 THEN 'B' ELSE f."SITUACAO" END
    FROM public."TALVO_MAT.FORNECEDOR" f
   WHERE f."CODIGO_FORNECEDOR" = p_fornecedor
   LIMIT 1
$$;

-- TALVO_MAT.PKG_ORDEM_COMPRA_ENTREGUE.CONCATENA_ORDEM_COMPRA: the purchase orders an
-- entry invoice delivered, joined by ", ".
CREATE OR REPLACE FUNCTION talvo_pkg."TALVO_MAT.PKG_ORDEM_COMPRA_ENTREGUE.CONCATENA_ORDEM_COMPRA"(p_nota numeric)
RETURNS text LANGUAGE sql STABLE PARALLEL SAFE AS $$
  SELECT string_agg(x.id::text, ', ' ORDER BY x.id)
    FROM (SELECT DISTINCT o."ID_ORDEM_COMPRA" AS id FROM public."TALVO_MAT.ORDEM_COMPRA_ENTREGUE" o
           WHERE o."SEQUENCIAL_NOTA_ENTRADA" = p_nota) x
$$;

-- TALVO_MAT.NATUREZA_DEVOLUCAO: the nature of operation of an incoming note's tax lines
-- (the highest code); null for a note without tax lines.
CREATE OR REPLACE FUNCTION talvo_pkg."TALVO_MAT.NATUREZA_DEVOLUCAO"(p_nota numeric) RETURNS numeric
LANGUAGE sql STABLE PARALLEL SAFE AS $$
  SELECT max(t."CODIGO_NATUREZA_OPERACAO") FROM public."TALVO_MAT.TRIBUTACAO_ENTRADA" t
   WHERE t."SEQUENCIAL_NOTA_ENTRADA" = p_nota
$$;
