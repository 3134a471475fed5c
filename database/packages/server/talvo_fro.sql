-- TALVO_FRO's functions.

-- TALVO_FRO.DESCRICAO_EQUIPAMENTO: the description of a vehicle of the fleet register;
-- null for an unknown code.
CREATE OR REPLACE FUNCTION talvo_pkg."TALVO_FRO.DESCRICAO_EQUIPAMENTO"(p_codigo_equipamento numeric) RETURNS text
LANGUAGE sql STABLE PARALLEL SAFE AS $$
  SELECT nullif(e."DESCRICAO", '') FROM public."TALVO_FRO.EQUIPAMENTO" e
   WHERE e."CODIGO_EQUIPAMENTO" = p_codigo_equipamento
   LIMIT 1
$$;
