-- Server forms of the TALVO_PEC routines that statements call with column arguments.

-- TALVO_PEC.PKG_ACERTO.NUMERO_MAPA_INCENTIVO_PRECOCE: the early-slaughter incentive map of a
-- settlement; null when it is on none.
CREATE OR REPLACE FUNCTION talvo_pkg."TALVO_PEC.PKG_ACERTO.NUMERO_MAPA_INCENTIVO_PRECOCE"(p_id_acerto numeric) RETURNS text
LANGUAGE sql STABLE PARALLEL SAFE AS $$
  SELECT max(nullif(m."NUMERO_MAPA", '')) FROM public."TALVO_PEC.ACERTO_MAPA_PRECOCE" m
   WHERE m."ID_ACERTO" = p_id_acerto
$$;
