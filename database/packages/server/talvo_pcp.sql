-- TALVO_PCP's functions: the export contract of a note's order.

-- TALVO_PCP.NUMERO_CONTRATO: the export contract number of the note's order; null without one.
CREATE OR REPLACE FUNCTION talvo_pkg."TALVO_PCP.NUMERO_CONTRATO"(p_sequencial_nota_saida numeric) RETURNS text
LANGUAGE sql STABLE PARALLEL SAFE AS $$
  SELECT c."NUMERO_CONTRATO" FROM public."TALVO_PCP.CONTRATO_PEDIDO" c, public."TALVO_MAT.NOTA_SAIDA" n
   WHERE c."SEQUENCIAL_PEDIDO" = n."SEQUENCIAL_PEDIDO" AND n."SEQUENCIAL_NOTA_SAIDA" = p_sequencial_nota_saida
$$;
