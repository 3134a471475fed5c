-- Schema TALVO_MAT: materials, outgoing notes and the fiscal registers they use.

-- Outgoing notes (invoices) of every origin: invoiced from a load (SEQUENCIAL_ROMANEIO
-- set), stand-alone (ORIGEM "M"), returns to suppliers. SITUACAO: G generated,
-- I printed, C cancelled, R denied. ID_NOTA_FISCAL links the electronic document
-- (TALVO_NFE.NOTA_FISCAL), which carries the electronic status.
CREATE TABLE talvo_mat.nota_saida (
  sequencial_nota_saida          NUMBER(12) NOT NULL,
  sequencial_lancamento          NUMBER(12),
  nota_saida                     NUMBER(10),
  sequencial_pedido              NUMBER(12),
  codigo_fornecedor              NUMBER(10),
  codigo_cliente                 NUMBER(10),
  codigo_empresa                 NUMBER(4) NOT NULL,
  codigo_empresa_origem          NUMBER(4),
  especie                        VARCHAR2(5),
  serie                          VARCHAR2(3),
  data_saida                     DATE,
  data_emissao                   DATE,
  total_produtos                 NUMBER(15,2),
  valor_total                    NUMBER(15,2),
  desconto                       NUMBER(7,4),
  desconto_valor                 NUMBER(15,2),
  frete                          NUMBER(15,2),
  aliquota_frete                 NUMBER(7,4),
  valor_icms_frete               NUMBER(15,2),
  despesas_acessorias            NUMBER(15,2),
  valor_ipi                      NUMBER(15,2),
  observacoes                    VARCHAR2(4000),
  observacoes_livros_fiscais     VARCHAR2(4000),
  observacoes_corpo              VARCHAR2(4000),
  observacoes_adicionais         VARCHAR2(4000),
  quantidade_volumes             NUMBER(10),
  especie_volumes                VARCHAR2(60),
  marca                          VARCHAR2(60),
  peso_bruto                     NUMBER(15,3),
  peso_liquido                   NUMBER(15,3),
  situacao                       VARCHAR2(1) DEFAULT 'G',
  prorrogacao_vencimento         NUMBER(4) DEFAULT 0,
  sequencial_romaneio            NUMBER(12),
  tipo_frete                     VARCHAR2(1),
  sequencial_transportadora      NUMBER(10),
  placa_veiculo                  VARCHAR2(8),
  uf_placa                       VARCHAR2(2),
  sequencial_categoria_pedido    NUMBER(10),
  sequencial_condicao_pagamento  NUMBER(10),
  id_especie_cobranca            NUMBER(10),
  codigo_indice                  NUMBER(4),
  sequencial_tipo_transferencia  NUMBER(10),
  numero_livros                  NUMBER(10),
  sequencial_display             NUMBER(10),
  data_cancelamento              DATE,
  usuario_cancelamento           VARCHAR2(30),
  origem                         VARCHAR2(2),
  nota_manual                    NUMBER(1) DEFAULT 0,
  id_propriedade_rural           NUMBER(10),
  uf                             VARCHAR2(2),
  numero_complemento             NUMBER(10),
  selo_fiscal                    VARCHAR2(20),
  selo_fiscal_numero             NUMBER(10),
  selo_fiscal_digito             NUMBER(2),
  selo_fiscal_serie              VARCHAR2(5),
  id_nota_fiscal                 NUMBER(12),
  id_nota_fiscal_referencia      NUMBER(12),
  chave_acesso_nfe               VARCHAR2(44),
  sequencial_pdv                 NUMBER(10),
  sequencial_ponto_venda         NUMBER(10),
  numero_cupom_fiscal            NUMBER(10),
  data_emissao_cupom_fiscal      DATE,
  id_cupom                       NUMBER(12),
  codigo_atividade_servico       VARCHAR2(20),
  id_pesagem                     NUMBER(12),
  finalidade_emissao             NUMBER(1),
  sequencial_porto               NUMBER(10),
  sq_pedido_remessa_conta_ordem  NUMBER(12),
  CONSTRAINT pk_nota_saida PRIMARY KEY (sequencial_nota_saida)
);

CREATE SEQUENCE talvo_mat.sq_nota_saida START WITH 1;

CREATE INDEX talvo_mat.ix_nota_saida_romaneio ON talvo_mat.nota_saida (sequencial_romaneio);

-- Natures of operation (CFOP): OPERACAO "S" outgoing, "E" incoming.
CREATE TABLE talvo_mat.natureza_operacao (
  codigo_natureza_operacao  NUMBER(6,1) NOT NULL,
  nome                      VARCHAR2(200),
  operacao                  VARCHAR2(1),
  tipo_natureza             VARCHAR2(2),
  valida_cfop               NUMBER(1) DEFAULT 1,
  operacao_st_dief          VARCHAR2(10),
  operacao_st_dief_sem      VARCHAR2(10),
  CONSTRAINT pk_natureza_operacao PRIMARY KEY (codigo_natureza_operacao)
);

-- Brazilian states ("EX" stands for abroad): the ICMS region of the tax-group
-- rules, the time zone of the electronic documents.
CREATE TABLE talvo_mat.estado (
  uf                VARCHAR2(2) NOT NULL,
  nome              VARCHAR2(60),
  codigo_regiao_uf  VARCHAR2(2),
  codigo_ibge       NUMBER(2),
  fuso_horario      VARCHAR2(6),
  CONSTRAINT pk_estado PRIMARY KEY (uf)
);

-- Outside REST APIs: base address and credentials (USUARIO/SENHA for Basic
-- authentication, TOKEN and its validity for OAuth2). A null URL means the API
-- is not configured.
CREATE TABLE talvo_mat.integracao_api (
  id_integracao_api  NUMBER(10) NOT NULL,
  nome               VARCHAR2(100),
  dominio            VARCHAR2(200),
  url                VARCHAR2(500),
  usuario            VARCHAR2(200),
  senha              VARCHAR2(200),
  token              VARCHAR2(4000),
  validade_token     DATE,
  CONSTRAINT pk_integracao_api PRIMARY KEY (id_integracao_api)
);

-- The resources (services) of an API: a call goes to URL + "/" + STORED_PROCEDURE.
CREATE TABLE talvo_mat.integracao_recurso (
  id_integracao_recurso  NUMBER(10) NOT NULL,
  id_integracao_api      NUMBER(10) NOT NULL,
  nome_recurso           VARCHAR2(100),
  stored_procedure       VARCHAR2(500),
  frequencia             NUMBER(10),
  id_job                 NUMBER(10),
  resolve_automatico     NUMBER(1),
  ponteiro_integracao    VARCHAR2(20),
  ultima_mensagem        VARCHAR2(4000),
  CONSTRAINT pk_integracao_recurso PRIMARY KEY (id_integracao_recurso)
);

-- One row per logged outside call; RESOLVE_INTEGRACAO 1 marks a failed call that
-- awaits resolution, ID_RESOLVE_INTEGRACAO the later call that superseded it.
CREATE TABLE talvo_mat.integracao_log (
  id_integracao_log      NUMBER(12) NOT NULL,
  id_integracao_recurso  NUMBER(10),
  timestamp_log          VARCHAR2(20),
  identificador          VARCHAR2(200),
  chave                  VARCHAR2(100),
  situacao               VARCHAR2(200),
  json_envio             CLOB,
  json_retorno           CLOB,
  mensagem_retorno       CLOB,
  resolve_integracao     NUMBER(1) DEFAULT 0,
  id_resolve_integracao  NUMBER(12),
  CONSTRAINT pk_integracao_log PRIMARY KEY (id_integracao_log)
);

CREATE SEQUENCE talvo_mat.sq_integracao_log START WITH 1;

-- Suppliers; ID_ENTIDADE is the supplier's entity.
CREATE TABLE talvo_mat.fornecedor (
  codigo_fornecedor  NUMBER(10) NOT NULL,
  id_entidade        NUMBER(10),
  razao_social       VARCHAR2(100),
  cgc                VARCHAR2(18),
  CONSTRAINT pk_fornecedor PRIMARY KEY (codigo_fornecedor)
);

-- Incoming notes (the freight's entry note among them, ID_FRETE_CTRC).
CREATE TABLE talvo_mat.nota_entrada (
  sequencial_nota_entrada  NUMBER(12) NOT NULL,
  codigo_empresa           NUMBER(4) NOT NULL,
  codigo_fornecedor        NUMBER(10),
  numero_nota              NUMBER(10),
  especie                  VARCHAR2(5),
  serie                    VARCHAR2(3),
  data_emissao             DATE,
  data_entrada             DATE,
  valor_total              NUMBER(15,2),
  codigo_objeto_custo      NUMBER(10),
  observacao               VARCHAR2(1024),
  id_frete_ctrc            NUMBER(12),
  CONSTRAINT pk_nota_entrada PRIMARY KEY (sequencial_nota_entrada)
);

CREATE SEQUENCE talvo_mat.sq_nota_entrada START WITH 1;
