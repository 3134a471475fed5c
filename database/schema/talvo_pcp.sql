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

-- The peripherals of one workstation of a company: the reader on its serial port (or a
-- reader typing into the field, TIPO_LEITOR 'L') and the port's settings in the words
-- the parameter window writes.
CREATE TABLE talvo_pcp.parametro_balanca (
  codigo_empresa         NUMBER(4) NOT NULL,
  estacao                VARCHAR2(60) NOT NULL,
  tipo_leitor            VARCHAR2(1),
  porta_leitor           VARCHAR2(60),
  bits_segundos_leitor   NUMBER(6),
  bits_dados_leitor      NUMBER(1),
  bits_parada_leitor     NUMBER(2,1),
  paridade_leitor        VARCHAR2(20),
  controle_fluxo_leitor  VARCHAR2(20),
  CONSTRAINT pk_parametro_balanca PRIMARY KEY (codigo_empresa, estacao)
);
