-- TALVO_VEN's functions: a note's nature of operation, an item's purchase batches.

-- The nature of operation a note is printed under: that of its first item (by item
-- order; service items of a stand-alone note, else invoiced items) that has one.
CREATE OR REPLACE FUNCTION talvo_pkg.primeira_natureza(p_sequencial_nota_saida numeric) RETURNS numeric
LANGUAGE sql STABLE PARALLEL SAFE AS $$
  SELECT coalesce(
    (SELECT i."CODIGO_NATUREZA_OPERACAO" FROM public."TALVO_MAT.ITEM_NOTA_SERVICO" i
      WHERE i."SEQUENCIAL_NOTA_SAIDA" = p_sequencial_nota_saida AND i."CODIGO_NATUREZA_OPERACAO" IS NOT NULL
      ORDER BY i."CONTADOR", i."SEQUENCIAL_ITEM_NOTA_SERVICO"
      LIMIT 1),
    (SELECT i."CODIGO_NATUREZA_OPERACAO" FROM public."TALVO_VEN.ITEM_SAIDA_PRODUTO" i
      WHERE i."SEQUENCIAL_NOTA_SAIDA" = p_sequencial_nota_saida AND i."CODIGO_NATUREZA_OPERACAO" IS NOT NULL
      ORDER BY i."ID_ITEM_SAIDA_PRODUTO"
      LIMIT 1))
$$;

-- TALVO_VEN.CODIGO_NATUREZA: the code of that nature; null when no item has one.
CREATE OR REPLACE FUNCTION talvo_pkg."TALVO_VEN.CODIGO_NATUREZA"(p_sequencial_nota_saida numeric) RETURNS numeric
LANGUAGE sql STABLE PARALLEL SAFE AS $$
  SELECT talvo_pkg.primeira_natureza(p_sequencial_nota_saida)
$$;

-- TALVO_VEN.DESCRICAO_NATUREZA: the name of that nature.
CREATE OR REPLACE FUNCTION talvo_pkg."TALVO_VEN.DESCRICAO_NATUREZA"(p_sequencial_nota_saida numeric) RETURNS text
LANGUAGE sql STABLE PARALLEL SAFE AS $$
  SELECT nullif(n."NOME", '') FROM public."TALVO_MAT.NATUREZA_OPERACAO" n
   WHERE n."CODIGO_NATUREZA_OPERACAO" = talvo_pkg.primeira_natureza(p_sequencial_nota_saida)
   LIMIT 1
$$;

-- TALVO_VEN.CONCATENA_CFOP_SAIDA: the nature of operation of an outgoing note as the
-- NF-e names it: the distinct codes of its tax lines (else of its items) in order
-- joined by "/", " - " and the name of the first; null for a note without any.
CREATE OR REPLACE FUNCTION talvo_pkg."TALVO_VEN.CONCATENA_CFOP_SAIDA"(p_sequencial_nota_saida numeric)
RETURNS text LANGUAGE sql STABLE PARALLEL SAFE AS $$
  SELECT talvo_pkg.naturezas_com_nome(coalesce(
    nullif(ARRAY(SELECT DISTINCT t."CODIGO_NATUREZA_OPERACAO" FROM public."TALVO_FIS.TRIBUTACAO_SAIDA" t
                  WHERE t."SEQUENCIAL_NOTA_SAIDA" = p_sequencial_nota_saida AND t."CODIGO_NATUREZA_OPERACAO" IS NOT NULL
                  ORDER BY 1), '{}'),
    ARRAY(SELECT DISTINCT i."CODIGO_NATUREZA_OPERACAO" FROM public."TALVO_VEN.ITEM_SAIDA_PRODUTO" i
           WHERE i."SEQUENCIAL_NOTA_SAIDA" = p_sequencial_nota_saida AND i."CODIGO_NATUREZA_OPERACAO" IS NOT NULL
           ORDER BY 1)))
$$;

-- TALVO_VEN.PKG_ITEM_SAIDA_PRODUTO.LOTE_COMPRA: the purchase batches of an outgoing
-- item, its distinct batch texts in order joined by ", "; null when it has none.
CREATE OR REPLACE FUNCTION talvo_pkg."TALVO_VEN.PKG_ITEM_SAIDA_PRODUTO.LOTE_COMPRA"(p_item numeric) RETURNS text
LANGUAGE sql STABLE PARALLEL SAFE AS $$
  SELECT string_agg(l.lote, ', ' ORDER BY l.lote COLLATE "C")
    FROM (SELECT DISTINCT nullif(x."LOTE", '') AS lote FROM public."TALVO_VEN.ITEM_SAIDA_PRODUTO_LOTE" x
           WHERE x."ID_ITEM_SAIDA_PRODUTO" = p_item) l
   WHERE l.lote IS NOT NULL
$$;

-- TALVO_VEN.PKG_ENTIDADE.TELEFONE_ENTIDADE: the phone of an entity; null when none.
CREATE OR REPLACE FUNCTION talvo_pkg."TALVO_VEN.PKG_ENTIDADE.TELEFONE_ENTIDADE"(p_id_entidade numeric) RETURNS text
LANGUAGE sql STABLE PARALLEL SAFE AS $$
  SELECT nullif(e."FONE", '') FROM public."TALVO_VEN.ENTIDADE" e
   WHERE e."ID_ENTIDADE" = p_id_entidade
   LIMIT 1
$$;

-- TALVO_VEN.PKG_NOTA_SAIDA.DATA_FATURAMENTO: the company's billing date, the latest of
-- its open dates (neither 'P' nor 'F' nor empty); null when none is open.
CREATE OR REPLACE FUNCTION talvo_pkg."TALVO_VEN.PKG_NOTA_SAIDA.DATA_FATURAMENTO"(p_codigo_empresa numeric)
RETURNS timestamp(0) LANGUAGE sql STABLE PARALLEL SAFE AS $$
  SELECT max(d."DATA_FATURAMENTO")::date::timestamp(0) FROM public."TALVO_FIS.CONTROLE_DATA_FATURAMENTO" d
   WHERE d."CODIGO_EMPRESA" = p_codigo_empresa AND d."SITUACAO" NOT IN ('P', 'F')
$$;

-- TALVO_VEN.PKG_DEVOLUCAO_CLIENTE_ITEM.NUMERO_LOTE: the lots a returned item goes back to,
-- its distinct lot numbers in order joined by ", "; null when it has none.
CREATE OR REPLACE FUNCTION talvo_pkg."TALVO_VEN.PKG_DEVOLUCAO_CLIENTE_ITEM.NUMERO_LOTE"(p_item numeric) RETURNS text
LANGUAGE sql STABLE PARALLEL SAFE AS $$
  SELECT string_agg(l.lote, ', ' ORDER BY l.lote COLLATE "C")
    FROM (SELECT DISTINCT nullif(x."NUMERO_LOTE", '') AS lote FROM public."TALVO_VEN.DEVOLUCAO_CLIENTE_ITEM_LOTE" x
           WHERE x."ID_DEVOLUCAO_CLIENTE_ITEM" = p_item) l
   WHERE l.lote IS NOT NULL
$$;

-- TALVO_VEN.NOTAS_PEDIDO: the invoice numbers of an order, distinct and ascending,
-- joined by ", "; null for an order without notes.
CREATE OR REPLACE FUNCTION talvo_pkg."TALVO_VEN.NOTAS_PEDIDO"(p_sequencial_pedido numeric) RETURNS text
LANGUAGE sql STABLE PARALLEL SAFE AS $$
  SELECT string_agg(n.nota::text, ', ' ORDER BY n.nota)
    FROM (SELECT DISTINCT s."NOTA_SAIDA"::bigint AS nota FROM public."TALVO_MAT.NOTA_SAIDA" s
           WHERE s."SEQUENCIAL_PEDIDO" = p_sequencial_pedido AND s."NOTA_SAIDA" IS NOT NULL) n
$$;
