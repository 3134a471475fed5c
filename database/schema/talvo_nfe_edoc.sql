-- Schema TALVO_NFE, electronic-document parameters and the manager's batches.

-- Electronic-document parameters of a company. MENSAGEIRO "M" sends through the
-- outside document manager (EDOC_* columns: its address, group, user, password and
-- the delimiter of its replies); anything else through the native kit.
-- EDOC_MOTIVOS_CONTINGENCIA holds the contingency reasons separated by ";".
-- ATIVA_CONTROLE_EPEC 1 watches EPEC notes not yet authorised every
-- CONTROLE_EPEC_INTERVALO minutes.
CREATE TABLE talvo_nfe.parametros (
  codigo_empresa              NUMBER(4) NOT NULL,
  mensageiro                  VARCHAR2(1),
  edoc_usuario                VARCHAR2(60),
  edoc_host                   VARCHAR2(100),
  edoc_porta                  VARCHAR2(10),
  edoc_grupo                  VARCHAR2(60),
  edoc_senha                  VARCHAR2(60),
  edoc_serie_scan             VARCHAR2(3),
  edoc_motivos_contingencia   VARCHAR2(2000),
  edoc_delimitador            VARCHAR2(5),
  impressoras_edoc            VARCHAR2(2000),
  versao_cte_modal            VARCHAR2(10),
  versao_xml                  VARCHAR2(10),
  qtd_dias_notificacao        NUMBER(4),
  identificacao_ambiente_nfe  NUMBER(1),
  id_csrt_resp_tecnico        VARCHAR2(10),
  codigo_csrt_resp_tecnico    VARCHAR2(60),
  envia_hash_resp_tecnico     NUMBER(1) DEFAULT 0,
  ativa_controle_epec         NUMBER(1) DEFAULT 0,
  controle_epec_intervalo     NUMBER(4) DEFAULT 0,
  caminho_certificado         VARCHAR2(255),
  senha_certificado           VARCHAR2(60),
  arquivo_logo                VARCHAR2(255),
  -- The DANFE template of the company; empty: the kit's own.
  arquivo_rtm                 VARCHAR2(255),
  -- The XML manager that lists a note's events, and the company's outgoing mail.
  xml_usuario                 VARCHAR2(60),
  xml_host                    VARCHAR2(100),
  xml_porta                   VARCHAR2(10),
  xml_grupo                   VARCHAR2(60),
  xml_senha                   VARCHAR2(60),
  servidor_smtp               VARCHAR2(100),
  porta_smtp                  NUMBER(6),
  email_remetente             VARCHAR2(100),
  usuario_aut_smtp            VARCHAR2(100),
  senha_email                 VARCHAR2(60),
  CONSTRAINT pk_parametros_nfe PRIMARY KEY (codigo_empresa)
);

-- Numbers of the batches sent to the document manager.
CREATE SEQUENCE talvo_nfe.sq_numero_lote START WITH 1;
