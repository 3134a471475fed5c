-- Schema TALVO_PDV: the point-of-sale equipment and the coupons it issued.

CREATE TABLE talvo_pdv.parametro_empresa (
  codigo_empresa  NUMBER(4) NOT NULL,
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
