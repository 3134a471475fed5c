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
  regime_tributario           NUMBER(1) DEFAULT 3,  -- CRT of the issuer: 1 Simples Nacional, 3 normal
  cnpj_resp_tecnico           VARCHAR2(14),
  contato_resp_tecnico        VARCHAR2(60),
  email_resp_tecnico          VARCHAR2(60),
  fone_resp_tecnico           VARCHAR2(14),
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

-- Documents an NF-e refers to, by kind: CE the complemented incoming note, EI the
-- indirect-export note, DE/DS documents of an incoming/outgoing note, EC a fiscal-printer
-- coupon, CU a coupon by its key, PR a producer's note, DX a returned indirect export.
CREATE TABLE talvo_nfe.nota_fiscal_referenciada (
  id_nota_fiscal_referenciada  NUMBER(12) NOT NULL,
  id_nota_fiscal               NUMBER(12) NOT NULL,
  tipo_referencia              VARCHAR2(2) NOT NULL,
  chave_acesso                 VARCHAR2(44),
  chave_cte                    VARCHAR2(44),
  codigo_uf                    NUMBER(2),
  ano_mes                      VARCHAR2(4),
  cnpj                         VARCHAR2(14),
  cpf                          VARCHAR2(11),
  inscricao_estadual           VARCHAR2(20),
  modelo                       VARCHAR2(2),
  serie                        VARCHAR2(3),
  numero_documento             NUMBER(10),
  numero_ecf                   NUMBER(3),
  numero_coo                   NUMBER(6),
  CONSTRAINT pk_nota_fiscal_referenciada PRIMARY KEY (id_nota_fiscal_referenciada)
);

-- The notes an NF-e of return gives back, by their access keys.
CREATE TABLE talvo_nfe.nota_fiscal_devolucao (
  id_nota_fiscal_devolucao  NUMBER(12) NOT NULL,
  id_nota_fiscal            NUMBER(12) NOT NULL,
  chave_acesso_devolvida    VARCHAR2(44) NOT NULL,
  CONSTRAINT pk_nota_fiscal_devolucao PRIMARY KEY (id_nota_fiscal_devolucao)
);

-- Producers' notes (model 04) an incoming note refers to.
CREATE VIEW talvo_nfe.vw_nota_fiscal_produtor2 AS
  SELECT R.ID_NOTA_FISCAL, R.CODIGO_UF, R.ANO_MES, R.CNPJ, R.CPF, R.INSCRICAO_ESTADUAL, R.MODELO, R.SERIE,
         R.NUMERO_DOCUMENTO
    FROM TALVO_NFE.NOTA_FISCAL_REFERENCIADA R
   WHERE R.TIPO_REFERENCIA = 'PR';

-- Where an exported note leaves the country.
CREATE TABLE talvo_nfe.nota_fiscal_exportacao (
  id_nota_fiscal     NUMBER(12) NOT NULL,
  uf_saida_pais      VARCHAR2(2) NOT NULL,
  local_exportacao   VARCHAR2(60) NOT NULL,
  local_despacho     VARCHAR2(60),
  CONSTRAINT pk_nota_fiscal_exportacao PRIMARY KEY (id_nota_fiscal)
);

-- Taxpayer observations of a note (obsCont): field name and text, in order.
CREATE TABLE talvo_nfe.nota_fiscal_obs_cont (
  id_nota_fiscal  NUMBER(12) NOT NULL,
  ordem           NUMBER(3) NOT NULL,
  campo           VARCHAR2(20) NOT NULL,
  texto           VARCHAR2(60),
  CONSTRAINT pk_nota_fiscal_obs_cont PRIMARY KEY (id_nota_fiscal, ordem)
);

-- Import declarations of incoming items (by the incoming item) and their additions.
CREATE TABLE talvo_nfe.item_nota_di (
  sequencial_item_entrada  NUMBER(12) NOT NULL,
  numero_di                VARCHAR2(15) NOT NULL,
  data_di                  DATE NOT NULL,
  local_desembaraco        VARCHAR2(60) NOT NULL,
  uf_desembaraco           VARCHAR2(2) NOT NULL,
  uf_terceiro              VARCHAR2(2),
  data_desembaraco         DATE NOT NULL,
  via_transporte           NUMBER(2) NOT NULL,
  valor_afrmm              NUMBER(15,2),
  tipo_intermedio          NUMBER(1) NOT NULL,
  cnpj_adquirente          VARCHAR2(14),
  cpf_adquirente           VARCHAR2(11),
  codigo_exportador        VARCHAR2(60) NOT NULL,
  CONSTRAINT pk_item_nota_di PRIMARY KEY (sequencial_item_entrada)
);

CREATE TABLE talvo_nfe.item_nota_di_adicao (
  sequencial_item_entrada  NUMBER(12) NOT NULL,
  numero_adicao            NUMBER(3) NOT NULL,
  sequencial_adicao        NUMBER(5) NOT NULL,
  codigo_fabricante        VARCHAR2(60) NOT NULL,
  valor_desconto           NUMBER(15,2),
  numero_drawback          VARCHAR2(11),
  CONSTRAINT pk_item_nota_di_adicao PRIMARY KEY (sequencial_item_entrada, numero_adicao, sequencial_adicao)
);

-- Presumed ICMS credit of an item of a note (the item as the note's items view names it).
CREATE TABLE talvo_nfe.item_nota_credito_presumido (
  id_nota_fiscal  NUMBER(12) NOT NULL,
  id_item         NUMBER(12) NOT NULL,
  codigo_credito  VARCHAR2(10) NOT NULL,
  percentual      NUMBER(7,4) NOT NULL,
  valor           NUMBER(15,2) NOT NULL,
  CONSTRAINT pk_item_nota_credito_presumido PRIMARY KEY (id_nota_fiscal, id_item)
);

-- Export data of an item of a note: drawback act, export registry, the key of the note of
-- the indirect export and the quantity exported.
CREATE TABLE talvo_nfe.item_nota_exportacao (
  id_nota_fiscal         NUMBER(12) NOT NULL,
  id_item                NUMBER(12) NOT NULL,
  numero_drawback        VARCHAR2(11),
  numero_registro        VARCHAR2(12),
  chave_nfe              VARCHAR2(44),
  quantidade_exportada   NUMBER(15,4),
  CONSTRAINT pk_item_nota_exportacao PRIMARY KEY (id_nota_fiscal, id_item)
);

-- Instalments of a note typed in the NF-e itself.
CREATE TABLE talvo_nfe.nota_fiscal_duplicata (
  id_nota_fiscal  NUMBER(12) NOT NULL,
  numero          VARCHAR2(60) NOT NULL,
  vencimento      DATE NOT NULL,
  valor           NUMBER(15,2) NOT NULL,
  CONSTRAINT pk_nota_fiscal_duplicata PRIMARY KEY (id_nota_fiscal, numero)
);

-- Parties the company authorises to download its notes' XML (autXML).
CREATE TABLE talvo_nfe.autorizado_xml (
  codigo_empresa  NUMBER(4) NOT NULL,
  ordem           NUMBER(2) NOT NULL,
  cnpj            VARCHAR2(14),
  cpf             VARCHAR2(11),
  CONSTRAINT pk_autorizado_xml PRIMARY KEY (codigo_empresa, ordem)
);

-- Parties authorised to download the XML of one note (autXML), besides the company's own.
CREATE TABLE talvo_nfe.nota_fiscal_autoriza_xml (
  id_nota_fiscal_autoriza_xml  NUMBER(12) NOT NULL,
  id_nota_fiscal               NUMBER(12) NOT NULL,
  id_entidade                  NUMBER(10) NOT NULL,
  CONSTRAINT pk_nota_fiscal_autoriza_xml PRIMARY KEY (id_nota_fiscal_autoriza_xml)
);
