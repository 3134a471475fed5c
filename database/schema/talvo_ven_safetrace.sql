-- Meat traceability (SafeTrace): the slaughter records a box is traced back to, the XML
-- sent per load and per order.

-- EAN codes of a product per company; PADRAO '13' is the 13-digit code.
CREATE TABLE talvo_ven.produto_ean (
  sequencial_produto  NUMBER(10) NOT NULL,
  codigo_empresa      NUMBER(4) NOT NULL,
  padrao              VARCHAR2(2) NOT NULL,
  codigo_ean          VARCHAR2(20),
  CONSTRAINT pk_produto_ean PRIMARY KEY (sequencial_produto, codigo_empresa, padrao)
);

-- Families of production tables (the quarter a deboning works on).
CREATE TABLE talvo_pcp.familia (
  id_familia  NUMBER(10) NOT NULL,
  descricao   VARCHAR2(100),
  CONSTRAINT pk_familia PRIMARY KEY (id_familia)
);

-- The quarters of a carcass that entered a lot: which slaughter record and which side.
CREATE TABLE talvo_pcp.quarteio (
  id_quarteio        NUMBER(12) NOT NULL,
  id_lote_entrada    NUMBER(12),
  id_registro_abate  NUMBER(12),
  banda              NUMBER(1),
  CONSTRAINT pk_quarteio PRIMARY KEY (id_quarteio)
);

-- Cattle bought from a rural property; its receipts bring the animals in.
CREATE TABLE talvo_pec.ordem_compra_gado (
  id_ordem_compra_gado      NUMBER(12) NOT NULL,
  id_propriedade_rural      NUMBER(10),
  id_entidade_proprietario  NUMBER(10),
  CONSTRAINT pk_ordem_compra_gado PRIMARY KEY (id_ordem_compra_gado)
);

-- Slaughter lots: the animals of one purchase slaughtered on one day.
CREATE TABLE talvo_pec.lote_abate (
  id_lote_abate         NUMBER(12) NOT NULL,
  sequencial_lote       NUMBER(10),
  data_abate            DATE,
  id_ordem_compra_gado  NUMBER(12),
  CONSTRAINT pk_lote_abate PRIMARY KEY (id_lote_abate)
);

CREATE TABLE talvo_pec.qualidade_carcaca (
  id_qualidade_carcaca  NUMBER(10) NOT NULL,
  descricao             VARCHAR2(100),
  CONSTRAINT pk_qualidade_carcaca PRIMARY KEY (id_qualidade_carcaca)
);

-- Hot weighing of a carcass: PESO1 the first side, PESO2 the second.
CREATE TABLE talvo_pec.carcaca_pesagem (
  id_carcaca_pesagem    NUMBER(12) NOT NULL,
  id_qualidade_carcaca  NUMBER(10),
  peso1                 NUMBER(15,3),
  peso2                 NUMBER(15,3),
  CONSTRAINT pk_carcaca_pesagem PRIMARY KEY (id_carcaca_pesagem)
);

-- One slaughtered animal.
CREATE TABLE talvo_pec.registro_abate (
  id_registro_abate   NUMBER(12) NOT NULL,
  id_lote_abate       NUMBER(12),
  id_carcaca_pesagem  NUMBER(12),
  codigo_empresa      NUMBER(4),
  sequencial_abate    NUMBER(10),
  sexo                VARCHAR2(1),
  qtde_dentes         NUMBER(2),
  CONSTRAINT pk_registro_abate PRIMARY KEY (id_registro_abate)
);

-- Animal transit guides (GTA) of a cattle receipt.
CREATE TABLE talvo_pec.gta (
  id_gta               NUMBER(12) NOT NULL,
  id_recebimento_gado  NUMBER(12),
  numero               NUMBER(10),
  CONSTRAINT pk_gta PRIMARY KEY (id_gta)
);

CREATE TABLE talvo_pec.grupo_especie (
  id_grupo_especie  NUMBER(10) NOT NULL,
  descricao         VARCHAR2(100),
  CONSTRAINT pk_grupo_especie PRIMARY KEY (id_grupo_especie)
);

CREATE TABLE talvo_pec.item_recebimento_gado (
  id_item_recebimento_gado  NUMBER(12) NOT NULL,
  id_recebimento_gado       NUMBER(12),
  id_especie_gado           NUMBER(10),
  quantidade                NUMBER(6),
  CONSTRAINT pk_item_recebimento_gado PRIMARY KEY (id_item_recebimento_gado)
);

-- The company's plants; DBLINK names the database link of a plant kept on another server.
CREATE TABLE talvo.unidade (
  codigo_unidade  NUMBER(6) NOT NULL,
  descricao       VARCHAR2(100),
  dblink          VARCHAR2(30),
  CONSTRAINT pk_unidade PRIMARY KEY (codigo_unidade)
);

-- The traceability XML sent for a load, and for each of its orders. SITUACAO: E sent,
-- P pending (the last send failed).
CREATE TABLE talvo_ven.safetrace (
  id_safetrace         NUMBER(12) NOT NULL,
  sequencial_romaneio  NUMBER(12),
  xml_remessa          CLOB,
  data_geracao         DATE,
  usuario_geracao      VARCHAR2(30),
  data_envio           DATE,
  usuario_envio        VARCHAR2(30),
  situacao             VARCHAR2(1),
  enviado_manual       NUMBER(1) DEFAULT 0,
  CONSTRAINT pk_safetrace PRIMARY KEY (id_safetrace)
);

CREATE SEQUENCE talvo_ven.sq_safetrace START WITH 1;

CREATE TABLE talvo_ven.safetrace_pedido (
  id_safetrace_pedido  NUMBER(12) NOT NULL,
  sequencial_pedido    NUMBER(12),
  xml_remessa          CLOB,
  data_geracao         DATE,
  usuario_geracao      VARCHAR2(30),
  situacao             VARCHAR2(1),
  enviado_manual       NUMBER(1) DEFAULT 0,
  CONSTRAINT pk_safetrace_pedido PRIMARY KEY (id_safetrace_pedido)
);

CREATE SEQUENCE talvo_ven.sq_safetrace_pedido START WITH 1;
