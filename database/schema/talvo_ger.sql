-- Schema TALVO_GER: management registers shared by finance and accounting.

-- Groups of account items; TIPO R revenue, I non-operating, D expense.
CREATE TABLE talvo_ger.grupo_empenho (
  sequencial_grupo_empenho  NUMBER(10) NOT NULL,
  descricao                 VARCHAR2(100),
  tipo                      VARCHAR2(1),
  codigo_grupo_empenho  NUMBER(10),
  tipo_grupo            VARCHAR2(1),
  CONSTRAINT pk_grupo_empenho PRIMARY KEY (sequencial_grupo_empenho)
);

-- Account items (empenhos): what a title is booked against. With the unified chart
-- of accounts the item's code is a ledger account (TALVO_FIS.CONTA_CONTABIL.CONTA).
CREATE TABLE talvo_ger.empenho (
  codigo_empenho            NUMBER(10) NOT NULL,
  descricao                 VARCHAR2(100),
  sequencial_grupo_empenho  NUMBER(10),
  ativo                     NUMBER(1) DEFAULT 1,
  tipo_empenho_financeiro   NUMBER(1) DEFAULT 1,
  codigo_grupo_empenho     NUMBER(10),
  CONSTRAINT pk_empenho PRIMARY KEY (codigo_empenho)
);

-- Cost objects.
CREATE TABLE talvo_ger.objeto_custo (
  codigo_objeto_custo  NUMBER(10) NOT NULL,
  descricao            VARCHAR2(100),
  ativo                NUMBER(1) DEFAULT 1,
  CONSTRAINT pk_objeto_custo PRIMARY KEY (codigo_objeto_custo)
);
