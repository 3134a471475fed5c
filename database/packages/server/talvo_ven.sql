-- TALVO_VEN's functions: a note's nature of operation, an item's purchase batches.

-- The nature of operation a stand-alone note is printed under: that of its first item
-- (by item order) that has one.
CREATE OR REPLACE FUNCTION talvo_pkg.primeira_natureza(p_sequencial_nota_saida numeric) RETURNS numeric
LANGUAGE sql STABLE PARALLEL SAFE AS $$
  SELECT i.codigo_natureza_operacao FROM public."TALVO_MAT.ITEM_NOTA_SERVICO" i
   WHERE i.sequencial_nota_saida = p_sequencial_nota_saida AND i.codigo_natureza_operacao IS NOT NULL
   ORDER BY i.contador, i.sequencial_item_nota_servico
   LIMIT 1
$$;

-- TALVO_VEN.CODIGO_NATUREZA: the code of that nature; null when no item has one.
CREATE OR REPLACE FUNCTION talvo_pkg."TALVO_VEN.CODIGO_NATUREZA"(p_sequencial_nota_saida numeric) RETURNS numeric
LANGUAGE sql STABLE PARALLEL SAFE AS $$
  SELECT talvo_pkg.primeira_natureza(p_sequencial_nota_saida)
$$;

-- TALVO_VEN.DESCRICAO_NATUREZA: the name of that nature.
CREATE OR REPLACE FUNCTION talvo_pkg."TALVO_VEN.DESCRICAO_NATUREZA"(p_sequencial_nota_saida numeric) RETURNS text
LANGUAGE sql STABLE PARALLEL SAFE AS $$
  SELECT nullif(n.nome, '') FROM public."TALVO_MAT.NATUREZA_OPERACAO" n
   WHERE n.codigo_natureza_operacao = talvo_pkg.primeira_natureza(p_sequencial_nota_saida)
   LIMIT 1
$$;

-- TALVO_VEN.CONCATENA_CFOP_SAIDA: the nature of operation of an outgoing note as the
-- NF-e names it: the distinct codes of its tax lines (else of its items) in order
-- joined by "/", " - " and the name of the first; null for a note without any.
CREATE OR REPLACE FUNCTION talvo_pkg."TALVO_VEN.CONCATENA_CFOP_SAIDA"(p_sequencial_nota_saida numeric)
RETURNS text LANGUAGE sql STABLE PARALLEL SAFE AS $$
  SELECT talvo_pkg.naturezas_com_nome(coalesce(
    nullif(ARRAY(SELECT DISTINCT t.codigo_natureza_operacao FROM public."TALVO_FIS.TRIBUTACAO_SAIDA" t
                  WHERE t.sequencial_nota_saida = p_sequencial_nota_saida AND t.codigo_natureza_operacao IS NOT NULL
                  ORDER BY 1), '{}'),
    ARRAY(SELECT DISTINCT i.codigo_natureza_operacao FROM public."TALVO_VEN.ITEM_SAIDA_PRODUTO" i
           WHERE i.sequencial_nota_saida = p_sequencial_nota_saida AND i.codigo_natureza_operacao IS NOT NULL
           ORDER BY 1)))
$$;

-- TALVO_VEN.PKG_ITEM_SAIDA_PRODUTO.LOTE_COMPRA: the purchase batches of an outgoing
-- item, its distinct batch texts in order joined by ", "; null when it has none.
CREATE OR REPLACE FUNCTION talvo_pkg."TALVO_VEN.PKG_ITEM_SAIDA_PRODUTO.LOTE_COMPRA"(p_item numeric) RETURNS text
LANGUAGE sql STABLE PARALLEL SAFE AS $$
  SELECT string_agg(l.lote, ', ' ORDER BY l.lote COLLATE "C")
    FROM (SELECT DISTINCT nullif(x.lote, '') AS lote FROM public."TALVO_VEN.ITEM_SAIDA_PRODUTO_LOTE" x
           WHERE x.id_item_saida_produto = p_item) l
   WHERE l.lote IS NOT NULL
$$;
