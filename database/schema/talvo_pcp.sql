-- Schema TALVO_PCP: production planning: the export contracts an order is shipped under.

-- The export contract of an order; the invoice of a foreign customer prints its number.
CREATE TABLE talvo_pcp.contrato_pedido (
  sequencial_pedido  NUMBER(12) NOT NULL,
  numero_contrato    VARCHAR2(30) NOT NULL,
  CONSTRAINT pk_contrato_pedido PRIMARY KEY (sequencial_pedido)
);
