-- Goods returns and the transfer of dispatched boxes between orders: the return
-- rows, their links to the orders and titles they produce, the product
-- compositions the boxes follow and the control of each box moved between orders.

-- Products made of other products (parent SEQUENCIAL_PRODUTO, child
-- SEQUENCIAL_PRODUTO_FILHO).
CREATE TABLE talvo_ven.composicao (
  sequencial_produto        NUMBER(10) NOT NULL,
  sequencial_produto_filho  NUMBER(10) NOT NULL,
  quantidade                NUMBER(15,4),
  CONSTRAINT pk_composicao PRIMARY KEY (sequencial_produto, sequencial_produto_filho)
);

-- Products that stand in for others (similar products).
CREATE TABLE talvo_ven.grupo_produto (
  id_grupo_produto      NUMBER(10) NOT NULL,
  sequencial_produto    NUMBER(10),
  produto_substituido   NUMBER(10),
  CONSTRAINT pk_grupo_produto PRIMARY KEY (id_grupo_produto)
);

-- Reception-consistency rows of a box on an order.
CREATE TABLE talvo_ven.consistencia_item_recepcao (
  id_consistencia_item_recepcao  NUMBER(12) NOT NULL,
  sequencial_pedido              NUMBER(12),
  numero_caixa                   VARCHAR2(30),
  id_item_pedido_lote            NUMBER(12),
  codigo_unidade           NUMBER(6),
  CONSTRAINT pk_consistencia_item_recepcao PRIMARY KEY (id_consistencia_item_recepcao)
);

CREATE SEQUENCE talvo_ven.sq_consistencia_item_recepcao START WITH 1;

-- One row per box moved from one order to another.
CREATE TABLE talvo_ven.controle_etiqueta (
  id_controle_etiqueta       NUMBER(12) NOT NULL,
  numero_caixa               VARCHAR2(30),
  sequencial_pedido_origem   NUMBER(12),
  sequencial_pedido_destino  NUMBER(12),
  data_transferencia         DATE,
  usuario_transferencia      VARCHAR2(30),
  CONSTRAINT pk_controle_etiqueta PRIMARY KEY (id_controle_etiqueta)
);

CREATE SEQUENCE talvo_ven.sq_controle_etiqueta START WITH 1;

-- A return of goods of an invoiced order. TIPO_DEVOLUCAO: D return, R re-invoicing,
-- B bonus, O abatement on another sale, Q weight loss.
CREATE TABLE talvo_ven.devolucao_pedido (
  id_devolucao_pedido             NUMBER(12) NOT NULL,
  sequencial_pedido               NUMBER(12) NOT NULL,
  sequencial_nota_saida           NUMBER(12),
  codigo_motivo_devolucao         NUMBER(6),
  sequencial_pedido_abatimento    NUMBER(12),
  tipo_devolucao                  VARCHAR2(1),
  data_devolucao                  DATE,
  usuario_devolucao               VARCHAR2(30),
  CONSTRAINT pk_devolucao_pedido PRIMARY KEY (id_devolucao_pedido)
);

CREATE SEQUENCE talvo_ven.sq_devolucao_pedido START WITH 1;

-- The returned products of a return, one row per product.
CREATE TABLE talvo_ven.item_devolucao_pedido (
  id_item_devolucao_pedido  NUMBER(12) NOT NULL,
  id_devolucao_pedido       NUMBER(12) NOT NULL,
  sequencial_produto        NUMBER(10) NOT NULL,
  quantidade_devolvida      NUMBER(15,4),
  desconto                  NUMBER(7,4),
  CONSTRAINT pk_item_devolucao_pedido PRIMARY KEY (id_item_devolucao_pedido)
);

CREATE SEQUENCE talvo_ven.sq_item_devolucao_pedido START WITH 1;

-- The payable title paid for a return.
CREATE TABLE talvo_ven.devolucao_pedido_pagar (
  id_devolucao_pedido_pagar  NUMBER(12) NOT NULL,
  id_devolucao_pedido        NUMBER(12) NOT NULL,
  sequencial_titulo_pagar    NUMBER(12) NOT NULL,
  CONSTRAINT pk_devolucao_pedido_pagar PRIMARY KEY (id_devolucao_pedido_pagar)
);

CREATE SEQUENCE talvo_ven.sq_devolucao_pedido_pagar START WITH 1;

-- The new order that re-invoices the goods of a return.
CREATE TABLE talvo_ven.devolucao_pedido_refaturado (
  id_devolucao_pedido_refaturado  NUMBER(12) NOT NULL,
  id_devolucao_pedido             NUMBER(12) NOT NULL,
  sequencial_pedido               NUMBER(12) NOT NULL,
  CONSTRAINT pk_devolucao_pedido_refaturado PRIMARY KEY (id_devolucao_pedido_refaturado)
);

CREATE SEQUENCE talvo_ven.sq_devolucao_pedido_refaturado START WITH 1;

-- The collection instructions given on the titles of a return.
CREATE TABLE talvo_ven.devolucao_pedido_instrucao (
  id_devolucao_pedido            NUMBER(12) NOT NULL,
  sequencial_instrucao_receber   NUMBER(12) NOT NULL
);

-- Entry batches of the production: the inspection number of each box.
CREATE TABLE talvo_pcp.lote_entrada (
  id_lote_entrada        NUMBER(12) NOT NULL,
  numero_caixa           VARCHAR2(30),
  codigo_sif             NUMBER(6),
  id_item_tabela_pcp     NUMBER(12),
  id_tabela_pcp          NUMBER(12),
  sequencial_produto     NUMBER(10),
  peso                   NUMBER(15,3),
  codigo_almoxarifado    NUMBER(6),
  id_item_pedido_lote      NUMBER(12),
  data_producao            DATE,
  data_abate               DATE,
  id_pallet_expedicao      NUMBER(12),
  id_item_recepcao_produto NUMBER(12),
  -- The certificate or guide that last covered the batch: G guide, C certificate.
  tipo_documento           VARCHAR2(1),
  numero_documento         NUMBER(10),
  -- expiry, tare and count of the batch
  data_validade          DATE,
  tara_total             NUMBER(15,3),
  quantidade             NUMBER(15,4),
  CONSTRAINT pk_lote_entrada PRIMARY KEY (id_lote_entrada)
);

CREATE TABLE talvo_pcp.item_tabela_pcp (
  id_item_tabela_pcp  NUMBER(12) NOT NULL,
  sif                 NUMBER(6),
  id_tabela_pcp       NUMBER(12),
  sequencial_produto  NUMBER(10),
  CONSTRAINT pk_item_tabela_pcp PRIMARY KEY (id_item_tabela_pcp)
);

-- A production table (a day's plan of a plant); OPERACAO 'C' marks one that reclassifies.
CREATE TABLE talvo_pcp.tabela_pcp (
  id_tabela_pcp   NUMBER(12) NOT NULL,
  codigo_empresa  NUMBER(4),
  data_criacao    DATE,
  operacao        VARCHAR2(1),
  id_familia      NUMBER(10),
  -- The product the table makes (a lot of it may be the raw material of a later table).
  sequencial_produto  NUMBER(10),
  CONSTRAINT pk_tabela_pcp PRIMARY KEY (id_tabela_pcp)
);

-- The production orders of a table: the product made and the warehouse it goes to.
CREATE TABLE talvo_pcp.ordem_producao (
  id_ordem_producao    NUMBER(12) NOT NULL,
  id_tabela_pcp        NUMBER(12),
  sequencial_produto   NUMBER(10),
  codigo_almoxarifado  NUMBER(6),
  sif                  NUMBER(6),
  data_abate           DATE,
  CONSTRAINT pk_ordem_producao PRIMARY KEY (id_ordem_producao)
);

-- Grouped (distributed) orders: the order invoiced for a group and the orders it holds.
CREATE TABLE talvo_ven.distribuicao_pedido (
  id_distribuicao_pedido  NUMBER(12) NOT NULL,
  sequencial_pedido       NUMBER(12) NOT NULL,
  CONSTRAINT pk_distribuicao_pedido PRIMARY KEY (id_distribuicao_pedido)
);

CREATE TABLE talvo_ven.item_distribuicao_pedido (
  id_item_distribuicao_pedido  NUMBER(12) NOT NULL,
  id_distribuicao_pedido       NUMBER(12) NOT NULL,
  sequencial_pedido            NUMBER(12) NOT NULL,
  CONSTRAINT pk_item_distribuicao_pedido PRIMARY KEY (id_item_distribuicao_pedido)
);

-- What happened to an order, from its typing on.
CREATE TABLE talvo_ven.ocorrencia_pedido (
  id_ocorrencia_pedido     NUMBER(12) NOT NULL,
  sequencial_pedido        NUMBER(12) NOT NULL,
  codigo_empresa           NUMBER(4),
  data_ult_alteracao       DATE,
  status_pedido            NUMBER(2),
  usuario_ult_alt_pedido   VARCHAR2(30),
  status_faturamento       NUMBER(2),
  data_pedido              DATE,
  CONSTRAINT pk_ocorrencia_pedido PRIMARY KEY (id_ocorrencia_pedido)
);

CREATE SEQUENCE talvo_ven.sq_ocorrencia_pedido START WITH 1;

-- Price tables. TIPO_PRECO: CA and CO are priced at the cash condition;
-- SEQUENCIAL_TABELA_BASE names the table whose prices bound this one's.
CREATE TABLE talvo_ven.tabela_preco (
  sequencial_tabela_preco  NUMBER(6) NOT NULL,
  numero_tabela            NUMBER(6),
  descricao                VARCHAR2(100),
  codigo_empresa           NUMBER(4),
  tipo_preco               VARCHAR2(2),
  cancelado                NUMBER(1) DEFAULT 0,
  sequencial_tabela_base   NUMBER(6),
  codigo_indice            NUMBER(4),
  CONSTRAINT pk_tabela_preco PRIMARY KEY (sequencial_tabela_preco)
);

-- What an order must agree with before it is saved: the customers of each
-- representative, the sales regions, the categories allowed to a representative or
-- customer, the price tables of a representative, the payment conditions of a
-- customer situation, the collection species of a customer or representative and
-- the commercial sections of a customer.
CREATE TABLE talvo_fin.cliente_representante (
  codigo_cliente        NUMBER(10) NOT NULL,
  codigo_representante  NUMBER(10) NOT NULL,
  CONSTRAINT pk_cliente_representante PRIMARY KEY (codigo_cliente, codigo_representante)
);

CREATE TABLE talvo_fin.regiao_venda (
  sequencial_regiao_venda  NUMBER(10) NOT NULL,
  nome                     VARCHAR2(60),
  CONSTRAINT pk_regiao_venda PRIMARY KEY (sequencial_regiao_venda)
);

CREATE TABLE talvo_ven.categoria_pedido_representante (
  sequencial_categoria_pedido  NUMBER(10) NOT NULL,
  codigo_representante         NUMBER(10) NOT NULL,
  CONSTRAINT pk_categoria_pedido_repres PRIMARY KEY (sequencial_categoria_pedido, codigo_representante)
);

CREATE TABLE talvo_ven.categoria_pedido_cliente (
  sequencial_categoria_pedido  NUMBER(10) NOT NULL,
  codigo_cliente               NUMBER(10) NOT NULL,
  CONSTRAINT pk_categoria_pedido_cliente PRIMARY KEY (sequencial_categoria_pedido, codigo_cliente)
);

CREATE TABLE talvo_ven.tabela_preco_representante (
  sequencial_tabela_preco  NUMBER(6) NOT NULL,
  codigo_representante     NUMBER(10) NOT NULL,
  CONSTRAINT pk_tabela_preco_representante PRIMARY KEY (sequencial_tabela_preco, codigo_representante)
);

CREATE TABLE talvo_fin.condicao_situacao (
  sequencial_condicao_pagamento  NUMBER(10) NOT NULL,
  sequencial_situacao_cliente    NUMBER(10) NOT NULL,
  CONSTRAINT pk_condicao_situacao PRIMARY KEY (sequencial_condicao_pagamento, sequencial_situacao_cliente)
);

CREATE TABLE talvo_fin.especie_cobranca_cliente (
  id_especie_cobranca  NUMBER(10) NOT NULL,
  codigo_cliente       NUMBER(10) NOT NULL,
  padrao               NUMBER(1) DEFAULT 0,
  CONSTRAINT pk_especie_cobranca_cliente PRIMARY KEY (id_especie_cobranca, codigo_cliente)
);

CREATE TABLE talvo_fin.especie_cobranca_repres (
  id_especie_cobranca   NUMBER(10) NOT NULL,
  codigo_representante  NUMBER(10) NOT NULL,
  pedido_minimo         NUMBER(15,2),
  CONSTRAINT pk_especie_cobranca_repres PRIMARY KEY (id_especie_cobranca, codigo_representante)
);

CREATE TABLE talvo_ven.secao_comercial_cliente (
  codigo_cliente           NUMBER(10) NOT NULL,
  id_secao_comercial       NUMBER(10) NOT NULL,
  sequencial_tabela_preco  NUMBER(6),
  CONSTRAINT pk_secao_comercial_cliente PRIMARY KEY (codigo_cliente, id_secao_comercial)
);

-- Sales teams and the users who type orders for them.
CREATE TABLE talvo_ven.equipe_venda (
  id_equipe_venda      NUMBER(10) NOT NULL,
  codigo_equipe_venda  VARCHAR2(10),
  descricao            VARCHAR2(60),
  CONSTRAINT pk_equipe_venda PRIMARY KEY (id_equipe_venda)
);

CREATE TABLE talvo_ven.equipe_venda_usuario (
  id_equipe_venda  NUMBER(10) NOT NULL,
  username         VARCHAR2(30) NOT NULL,
  CONSTRAINT pk_equipe_venda_usuario PRIMARY KEY (id_equipe_venda, username)
);

-- The representatives who sell for each team.
CREATE TABLE talvo_ven.equipe_venda_membro (
  id_equipe_venda       NUMBER(10) NOT NULL,
  codigo_representante  NUMBER(10) NOT NULL,
  CONSTRAINT pk_equipe_venda_membro PRIMARY KEY (id_equipe_venda, codigo_representante)
);

-- Commercial sections a customer's orders may be typed under.
CREATE TABLE talvo_ven.secao_comercial (
  id_secao_comercial  NUMBER(10) NOT NULL,
  descricao           VARCHAR2(60),
  CONSTRAINT pk_secao_comercial PRIMARY KEY (id_secao_comercial)
);

-- The sales regions of each representative and those each user may work in.
CREATE TABLE talvo_fin.regiao_representante (
  codigo_representante     NUMBER(10) NOT NULL,
  sequencial_regiao_venda  NUMBER(10) NOT NULL,
  CONSTRAINT pk_regiao_representante PRIMARY KEY (codigo_representante, sequencial_regiao_venda)
);

CREATE TABLE talvo_fin.regiao_usuario (
  sequencial_regiao_venda  NUMBER(10) NOT NULL,
  usuario                  VARCHAR2(30) NOT NULL,
  CONSTRAINT pk_regiao_usuario PRIMARY KEY (sequencial_regiao_venda, usuario)
);

-- The lots a returned item goes back to stock in: one row each, with the stock movement
-- (TALVO_VEN.CONTA_CORRENTE_PRODUTO) that put the lot back.
CREATE TABLE talvo_ven.devolucao_cliente_item_lote (
  id_devolucao_cliente_item_lote  NUMBER(12) NOT NULL,
  id_devolucao_cliente_item       NUMBER(12) NOT NULL,
  numero_lote                     VARCHAR2(30),
  quantidade                      NUMBER(15,3),
  peso                            NUMBER(15,3),
  sequencial_conta_corrente       NUMBER(12),
  CONSTRAINT pk_devolucao_cliente_item_lote PRIMARY KEY (id_devolucao_cliente_item_lote)
);
CREATE SEQUENCE talvo_ven.sq_devolucao_cliente_item_lote START WITH 1;

-- The form numbers the series-6 rule of a return form drew, one row each, written in
-- the transaction that prints the return: the next draw is past every one of them,
-- whether the return stored it or not, and a number is never drawn twice.
CREATE TABLE talvo_ven.devolucao_numero_serie6 (
  codigo_empresa        NUMBER(10) NOT NULL,
  numero_nota           NUMBER(10) NOT NULL,
  id_devolucao_cliente  NUMBER(12) NOT NULL,
  data_sorteio          DATE DEFAULT SYSDATE,
  CONSTRAINT pk_devolucao_numero_serie6 PRIMARY KEY (codigo_empresa, numero_nota)
);
