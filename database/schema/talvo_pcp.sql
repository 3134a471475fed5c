-- Schema TALVO_PCP: production planning: the export contracts an order is shipped under.

-- The export contract of an order; the invoice of a foreign customer prints its number.
CREATE TABLE talvo_pcp.contrato_pedido (
  sequencial_pedido  NUMBER(12) NOT NULL,
  numero_contrato    VARCHAR2(30) NOT NULL,
  CONSTRAINT pk_contrato_pedido PRIMARY KEY (sequencial_pedido)
);

-- SIGSIF slaughter apuration of one day and company; once closed (FECHAMENTO_DATA set)
-- and not reopened (SITUACAO 'A'), the settlements of its batches are fixed.
CREATE TABLE talvo_pcp.sigsif_apuracao_abate (
  id_sigsif_apuracao_abate  NUMBER(12) NOT NULL,
  codigo_empresa            NUMBER(4),
  data_abate                DATE,
  fechamento_data           DATE,
  situacao                  VARCHAR2(1),
  CONSTRAINT pk_sigsif_apuracao_abate PRIMARY KEY (id_sigsif_apuracao_abate)
);

-- The slaughter batches an apuration counted.
CREATE TABLE talvo_pcp.sigsif_apuracao_abate_lote (
  id_sigsif_apuracao_abate_lote  NUMBER(12) NOT NULL,
  id_sigsif_apuracao_abate       NUMBER(12) NOT NULL,
  id_lote_abate                  NUMBER(12) NOT NULL,
  CONSTRAINT pk_sigsif_apuracao_abate_lote PRIMARY KEY (id_sigsif_apuracao_abate_lote)
);
