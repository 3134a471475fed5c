-- Outgoing notes of a load: the weighings of an item, the ICMS group rows an item
-- takes its nature and rates from, the payment conditions a customer situation
-- allows, the customers of a sales agent, and the graphical print layouts.

CREATE SEQUENCE talvo_mat.sq_nota_saida_desconto START WITH 1;


CREATE SEQUENCE talvo_ven.sq_item_saida_produto_lote START WITH 1;

CREATE INDEX talvo_ven.ix_item_saida_lote_item ON talvo_ven.item_saida_produto_lote (id_item_saida_produto);


-- Payment conditions a customer situation may buy with.
CREATE TABLE talvo_fin.condicao_situacao (
  id_condicao_situacao           NUMBER(10) NOT NULL,
  sequencial_situacao_cliente    NUMBER(10) NOT NULL,
  sequencial_condicao_pagamento  NUMBER(10) NOT NULL,
  CONSTRAINT pk_condicao_situacao PRIMARY KEY (id_condicao_situacao)
);

-- Customers a sales agent serves.
CREATE TABLE talvo_fin.cliente_representante (
  id_cliente_representante  NUMBER(10) NOT NULL,
  codigo_cliente            NUMBER(10) NOT NULL,
  codigo_representante      NUMBER(10) NOT NULL,
  CONSTRAINT pk_cliente_representante PRIMARY KEY (id_cliente_representante)
);

-- Graphical invoice layouts: the template (the report engine's JSON) under the
-- layout's description, which is how the printing windows find it.
CREATE TABLE talvo_fis.layout_nota_fiscal (
  id_layout_nota_fiscal  NUMBER(10) NOT NULL,
  descricao              VARCHAR2(40),
  layout                 BLOB,
  CONSTRAINT pk_layout_nota_fiscal PRIMARY KEY (id_layout_nota_fiscal)
);

CREATE SEQUENCE talvo_fis.sq_layout_nota_fiscal START WITH 1;
