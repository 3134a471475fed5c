-- Schema TALVO_PDV: the point-of-sale equipment and the coupons it issued.

CREATE TABLE talvo_pdv.parametro_empresa (
  codigo_empresa  NUMBER(4) NOT NULL,
  -- The tax number of the software house that wrote the till (CF-e SAT).
  cnpj_software_house  VARCHAR2(14),
  CONSTRAINT pk_parametro_empresa PRIMARY KEY (codigo_empresa)
);

CREATE TABLE talvo_pdv.pdv (
  sequencial_pdv  NUMBER(10) NOT NULL,
  codigo_empresa  NUMBER(4),
  descricao       VARCHAR2(100),
  -- ATIVO 1 active; MODO_INTEGRACAO 'ONLINE' for terminals connected on line. The
  -- contingency columns are null in normal emission.
  ativo               NUMBER(1),
  modo_integracao     VARCHAR2(20),
  tipo_emissao        VARCHAR2(2),
  contingencia_data   DATE,
  contingencia_motivo VARCHAR2(256),
  -- How the terminal prints its NFC-e receipts: 'E' by the document manager on
  -- NFCE_IMPRESSORA, 'L' a PDF printed on the station, 'P' the manager's print manager.
  nfce_impressora     VARCHAR2(100),
  forma_impressao     VARCHAR2(1),
  serie_nota          VARCHAR2(3),
  contingencia_forma  VARCHAR2(30),
  tipo_emissao_contingencia NUMBER(2),
  -- The terminal's SAT (CF-e SAT coupons): the address and port of the manager service
  -- beside the device, the series it numbers, the layout version, the document model and
  -- the software house's signature (signAC) the device was activated with.
  sat_ip                   VARCHAR2(100),
  sat_porta                VARCHAR2(10),
  sat_serie                VARCHAR2(3),
  sat_versao               VARCHAR2(5),
  sat_id_modelo_documento  NUMBER(10),
  sat_sign_ac              VARCHAR2(344),
  CONSTRAINT pk_pdv_equipamento PRIMARY KEY (sequencial_pdv)
);

-- A coupon is issued by one equipment; SITUACAO 'A' authorised. NUMERO_DOCUMENTO is
-- the NFC-e number when the coupon is an NFC-e, else empty.
CREATE TABLE talvo_pdv.cupom (
  id_cupom                 NUMBER(12) NOT NULL,
  sequencial_pdv           NUMBER(10),
  codigo_empresa           NUMBER(4),
  id_modelo_documento_efd  NUMBER(10),
  especie                  VARCHAR2(5),
  numero_cupom             NUMBER(10),
  numero_documento         NUMBER(10),
  serie                    VARCHAR2(3),
  serie_nfe                VARCHAR2(3),
  data_emissao             DATE,
  valor_liquido            NUMBER(15,2),
  situacao                 VARCHAR2(1),
  -- The receipt as the authority authorised it (NFC-e).
  xml_sefaz                CLOB,
  -- The NFC-e through the document manager: the key the terminal generated (its 35th
  -- character the emission type), the emission type, which may change only while
  -- ID_TRANSMITIDO is empty or 0, the last TX2 batch built, the authorisation and the
  -- cancellation. LOG_OPERACAO_VENDA is the sale's operation log as RTF;
  -- LOG_OPERACAO_ENVIO the last line of a send without a log window.
  chave_acesso             VARCHAR2(44),
  tipo_emissao_nfce        NUMBER(2),
  id_transmitido           NUMBER(12),
  txt2                     CLOB,
  numero_protocolo         VARCHAR2(20),
  data_autorizacao         DATE,
  cancelamento_protocolo   VARCHAR2(20),
  cancelamento_data        DATE,
  cancelamento_motivo      VARCHAR2(256),
  cancelamento_user        VARCHAR2(60),
  log_operacao_venda       CLOB,
  log_operacao_envio       VARCHAR2(4000),
  retorno_sefaz            CLOB,
  -- 'N' a coupon not to be ignored; 'P' to go to the off-line web service; 1 an
  -- off-line contingency still to be resolved.
  situacao_cupom_ignorado  VARCHAR2(1),
  situacao_ws_offline      VARCHAR2(1),
  resolver_contingencia_offline NUMBER(1),
  criacao_user             VARCHAR2(60),
  criacao_data             DATE,
  email                    VARCHAR2(256),
  sequencial_categoria_pedido NUMBER(10),
  -- What the coupon's TX2 reads: the key's code (else the coupon id), the model code
  -- (65 NFC-e, 55 NF-e), the kind of note ('NFCE' or 'NFE'), the customer or the rural
  -- property bought for, the CPF or CNPJ typed at the till ('00000000000' none), the change
  -- given and the payment description of a code 99.
  senha_chave_acesso       VARCHAR2(9),
  codigo_modelo_documento  VARCHAR2(2),
  tipo_nota                VARCHAR2(4),
  id_cliente               NUMBER(10),
  id_propriedade_rural     NUMBER(10),
  cpf                      VARCHAR2(14),
  inscricao_estadual       VARCHAR2(20),
  observacoes              VARCHAR2(2000),
  valor_troco              NUMBER(15,2),
  desc_meio_pagamento_sefaz VARCHAR2(60),
  CONSTRAINT pk_cupom PRIMARY KEY (id_cupom)
);

-- One row per terminal each time the emission type of its company changes.
CREATE TABLE talvo_pdv.pdv_log_tipo_emissao (
  id_pdv_log_tipo_emissao  NUMBER(12) NOT NULL,
  sequencial_pdv           NUMBER(10),
  data                     DATE,
  motivo                   VARCHAR2(256),
  tipo_emissao             NUMBER(2),
  usuario                  VARCHAR2(60),
  id_usuario               NUMBER(10),
  contingencia_forma       VARCHAR2(20),
  CONSTRAINT pk_pdv_log_tipo_emissao PRIMARY KEY (id_pdv_log_tipo_emissao)
);
CREATE SEQUENCE talvo_pdv.sq_pdv_log_tipo_emissao START WITH 1;

-- From which date a technical note of the tax authority is in force for a document
-- model and environment ('P' production, 'H' homologation); CODIGO_EMPRESA empty for
-- every company, a company's own row prevails. Read by TALVO_PDV.DATAVIGENCIANOTATECNICA.
CREATE TABLE talvo_pdv.nota_tecnica_vigencia (
  codigo_nota_tecnica  VARCHAR2(10) NOT NULL,
  versao               NUMBER(6,2) NOT NULL,
  modelo_documento     VARCHAR2(2) NOT NULL,
  ambiente             VARCHAR2(1) NOT NULL,
  codigo_empresa       NUMBER(4),
  data_vigencia        DATE NOT NULL
);

-- The point-of-sale parameters of a company: its document-manager connection (the
-- password is the manager's own credential, sent only in its cookie), the layout
-- versions of NFC-e and NF-e, the environment (1 production, 2 homologation) and the
-- technical person in charge.
CREATE TABLE talvo_pdv.parametros (
  codigo_empresa            NUMBER(4) NOT NULL,
  edoc_host                 VARCHAR2(100),
  edoc_porta                VARCHAR2(10),
  edoc_grupo                VARCHAR2(60),
  edoc_usuario              VARCHAR2(60),
  edoc_senha                VARCHAR2(60),
  edoc_delimitador          VARCHAR2(5),
  edoc_serie_scan           VARCHAR2(3),
  edoc_motivos_contingencia VARCHAR2(2000),
  impressoras_edoc          VARCHAR2(2000),
  versao_xml_nfce           VARCHAR2(5),
  versao_xml                VARCHAR2(5),
  identificacao_ambiente_nfce NUMBER(1),
  cnpj_resp_tecnico         VARCHAR2(14),
  nome_resp_tecnico         VARCHAR2(60),
  email_resp_tecnico        VARCHAR2(60),
  fone_resp_tecnico         VARCHAR2(14),
  -- Field delimiter of the replies of the terminals' SAT manager service.
  sat_delimitador           VARCHAR2(5),
  CONSTRAINT pk_pdv_parametros PRIMARY KEY (codigo_empresa)
);

-- The issuing company as the point of sale knows it.
CREATE TABLE talvo_pdv.empresa (
  codigo_empresa      NUMBER(4) NOT NULL,
  cgc                 VARCHAR2(20),
  razao_social        VARCHAR2(100),
  nome_fantasia       VARCHAR2(100),
  endereco            VARCHAR2(100),
  numero              VARCHAR2(10),
  bairro              VARCHAR2(60),
  cidade              VARCHAR2(60),
  uf                  VARCHAR2(2),
  cep                 VARCHAR2(9),
  fone                VARCHAR2(20),
  inscricao_estadual  VARCHAR2(20),
  regime_tributario   NUMBER(1),
  tipo_pessoa         VARCHAR2(1),
  CONSTRAINT pk_pdv_empresa PRIMARY KEY (codigo_empresa)
);

-- Sales parameters of the point of sale: SERIE is the series of its NF-e.
CREATE TABLE talvo_pdv.parametros_venda (
  codigo_empresa  NUMBER(4) NOT NULL,
  serie           VARCHAR2(3),
  CONSTRAINT pk_pdv_parametros_venda PRIMARY KEY (codigo_empresa)
);

-- Batch numbers of the NFC-e and of the NF-e of coupons sent to the document manager.
CREATE SEQUENCE talvo_pdv.sq_numero_lote_nfce START WITH 1;
CREATE SEQUENCE talvo_pdv.sq_numero_lote_nfe START WITH 1;

-- The items of a coupon with their taxes as the till computed them. ICMS_CST is the
-- three-digit code (origin digit first for a normal regime, the CSOSN for the simple one).
CREATE TABLE talvo_pdv.cupom_item (
  id_cupom_item               NUMBER(12) NOT NULL,
  id_cupom                    NUMBER(12) NOT NULL,
  sequencial_ins              NUMBER(6),
  id_produto                  NUMBER(10),
  codigo_barra                VARCHAR2(14),
  codigo_natureza_operacao    VARCHAR2(5),
  quantidade                  NUMBER(15,4),
  valor_unitario              NUMBER(15,4),
  valor_bruto                 NUMBER(15,2),
  valor_desconto              NUMBER(15,2),
  valor_desconto_venda        NUMBER(15,2),
  valor_acrescimo             NUMBER(15,2),
  valor_acrescimo_venda       NUMBER(15,2),
  origem                      NUMBER(1),
  icms_cst                    VARCHAR2(3),
  icms_modalidade             NUMBER(1),
  icms_base_calculo           NUMBER(15,2),
  icms_aliquota               NUMBER(7,4),
  icms_aliquota_reducao       NUMBER(7,4),
  icms_valor                  NUMBER(15,2),
  icms_st_base_calculo        NUMBER(15,2),
  icms_st_valor               NUMBER(15,2),
  icms_st_margem_lucro        NUMBER(7,4),
  valor_desoneracao_beneficio NUMBER(15,2),
  codigo_beneficio_icms       VARCHAR2(10),
  ipi_cst                     VARCHAR2(3),
  ipi_base_calculo            NUMBER(15,2),
  ipi_aliquota                NUMBER(7,4),
  ipi_valor                   NUMBER(15,2),
  pis_cst                     VARCHAR2(2),
  pis_base_calculo            NUMBER(15,2),
  pis_aliquota                NUMBER(7,4),
  pis_valor                   NUMBER(15,2),
  cofins_cst                  VARCHAR2(2),
  cofins_base_calculo         NUMBER(15,2),
  cofins_aliquota             NUMBER(7,4),
  cofins_valor                NUMBER(15,2),
  valor_aproximado_tributos   NUMBER(15,2),
  valor_total_tributos        NUMBER(15,2),
  CONSTRAINT pk_cupom_item PRIMARY KEY (id_cupom_item)
);

-- What the customer paid with. ORIGEM 'T' through the card terminal (its TEF operations),
-- 'M' or empty typed by hand; RECEBIMENTO_ENVIADO 1 once sent on to receivables.
CREATE TABLE talvo_pdv.cupom_recebimento (
  id_cupom_recebimento   NUMBER(12) NOT NULL,
  id_cupom               NUMBER(12) NOT NULL,
  id_forma_pagamento     NUMBER(10),
  id_cartao_operadora    NUMBER(10),
  valor                  NUMBER(15,2),
  origem                 VARCHAR2(1),
  rede_cartao            VARCHAR2(30),
  nome_adm_cartao        VARCHAR2(60),
  protocolo_autorizacao  VARCHAR2(20),
  recebimento_enviado    NUMBER(1),
  CONSTRAINT pk_cupom_recebimento PRIMARY KEY (id_cupom_recebimento)
);

-- Payment forms; CODIGO_FORMA_PGTO_SEFAZ the authority's code (01 cash, 03 credit card,
-- 04 debit card, 05 store credit, 99 other); TIPO_PAGAMENTO 3 a card.
CREATE TABLE talvo_pdv.forma_pagamento (
  id_forma_pagamento       NUMBER(10) NOT NULL,
  descricao                VARCHAR2(60),
  codigo_forma_pgto_sefaz  VARCHAR2(2),
  tipo_pagamento           NUMBER(2),
  ativo                    NUMBER(1),
  CONSTRAINT pk_forma_pagamento PRIMARY KEY (id_forma_pagamento)
);

-- Card companies (brands) with the entity that holds their tax number.
CREATE TABLE talvo_pdv.cartao_operadora (
  id_cartao_operadora  NUMBER(10) NOT NULL,
  descricao            VARCHAR2(60),
  rede_cartao          VARCHAR2(30),
  id_entidade          NUMBER(10),
  CONSTRAINT pk_cartao_operadora PRIMARY KEY (id_cartao_operadora)
);

-- The card terminal's operations of a receipt: TEF_TIPO 'CRT' a sale, 'CNC' its undoing.
CREATE TABLE talvo_pdv.tef_operacao (
  id_tef_operacao       NUMBER(12) NOT NULL,
  id_cupom_recebimento  NUMBER(12),
  tef_tipo              VARCHAR2(3),
  CONSTRAINT pk_tef_operacao PRIMARY KEY (id_tef_operacao)
);

CREATE TABLE talvo_pdv.entidade (
  id_entidade            NUMBER(10) NOT NULL,
  razao_social           VARCHAR2(100),
  cpf_cnpj               VARCHAR2(14),
  nao_contribuinte_icms  NUMBER(1),
  CONSTRAINT pk_pdv_entidade PRIMARY KEY (id_entidade)
);

-- Customers of the till; TIPO_PESSOA 'F' a person, 'J' a company, 'E' a foreigner.
CREATE TABLE talvo_pdv.cliente (
  id_cliente          NUMBER(10) NOT NULL,
  id_entidade         NUMBER(10),
  razao_social        VARCHAR2(100),
  tipo_pessoa         VARCHAR2(1),
  endereco            VARCHAR2(100),
  numero              VARCHAR2(10),
  bairro              VARCHAR2(60),
  cep                 VARCHAR2(9),
  uf                  VARCHAR2(2),
  fone                VARCHAR2(20),
  inscricao_estadual  VARCHAR2(20),
  suframa             VARCHAR2(9),
  CONSTRAINT pk_pdv_cliente PRIMARY KEY (id_cliente)
);

-- A farm a producer buys for: its own address and, when it has one, its CNPJ.
CREATE TABLE talvo_pdv.propriedade_rural (
  id_propriedade_rural  NUMBER(10) NOT NULL,
  descricao             VARCHAR2(100),
  cnpj_propriedade      VARCHAR2(18),
  endereco              VARCHAR2(100),
  numero                VARCHAR2(10),
  bairro                VARCHAR2(60),
  cep                   VARCHAR2(9),
  telefone              VARCHAR2(20),
  CONSTRAINT pk_pdv_propriedade_rural PRIMARY KEY (id_propriedade_rural)
);

-- Order categories of the till; UTILIZA_INTERMEDIADOR 1 sold through a marketplace.
CREATE TABLE talvo_pdv.categoria_pedido (
  sequencial_categoria_pedido  NUMBER(10) NOT NULL,
  descricao                    VARCHAR2(100),
  utiliza_intermediador        NUMBER(1),
  cnpj_intermediador           VARCHAR2(14),
  identificacao_perfil         VARCHAR2(60),
  CONSTRAINT pk_pdv_categoria_pedido PRIMARY KEY (sequencial_categoria_pedido)
);

CREATE TABLE talvo_pdv.produto (
  id_produto                NUMBER(10) NOT NULL,
  codigo_produto            VARCHAR2(20),
  descricao                 VARCHAR2(120),
  codigo_unidade_medida     VARCHAR2(6),
  id_classificacao_fiscal   NUMBER(10),
  CONSTRAINT pk_pdv_produto PRIMARY KEY (id_produto)
);

CREATE TABLE talvo_pdv.classificacao_fiscal (
  id_classificacao_fiscal  NUMBER(10) NOT NULL,
  codigo_ncm               VARCHAR2(10),
  codigo_cest              VARCHAR2(9),
  CONSTRAINT pk_pdv_classificacao_fiscal PRIMARY KEY (id_classificacao_fiscal)
);

CREATE TABLE talvo_pdv.natureza_operacao (
  codigo_natureza_operacao  VARCHAR2(5) NOT NULL,
  descricao                 VARCHAR2(100),
  CONSTRAINT pk_pdv_natureza_operacao PRIMARY KEY (codigo_natureza_operacao)
);

-- Postal codes and cities (CODIGO_IBGE the seven-digit city code).
CREATE TABLE talvo_pdv.cep (
  cep        VARCHAR2(9) NOT NULL,
  id_cidade  NUMBER(10),
  CONSTRAINT pk_pdv_cep PRIMARY KEY (cep)
);

CREATE TABLE talvo_pdv.cidade (
  id_cidade    NUMBER(10) NOT NULL,
  descricao    VARCHAR2(60),
  uf           VARCHAR2(2),
  codigo_ibge  VARCHAR2(7),
  CONSTRAINT pk_pdv_cidade PRIMARY KEY (id_cidade)
);

-- EFD document models (CODIGO '65' NFC-e, '55' NF-e, '59' CF-e SAT).
CREATE TABLE talvo_pdv.modelo_documento_efd (
  id_modelo_documento_efd  NUMBER(10) NOT NULL,
  codigo                   VARCHAR2(2),
  descricao                VARCHAR2(60),
  CONSTRAINT pk_pdv_modelo_documento_efd PRIMARY KEY (id_modelo_documento_efd)
);

-- Cash closings of a terminal: coupons created up to a closing can no longer be cancelled.
CREATE TABLE talvo_pdv.fechamento (
  id_fechamento    NUMBER(10) NOT NULL,
  sequencial_pdv   NUMBER(10) NOT NULL,
  data_fechamento  DATE NOT NULL,
  CONSTRAINT pk_pdv_fechamento PRIMARY KEY (id_fechamento)
);
