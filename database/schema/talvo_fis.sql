-- Schema TALVO_FIS: companies and fiscal registers.

-- The companies (plants) of the installation. RAMO_ATIVIDADE is the activity
-- branch the invoicing windows switch on: FRIG, SOAP (meat-packing), AGRI, OUTR, TRAN.
-- DBLINK names the database link of a company kept on another server. The Parts
-- read the tax number as CGC; CNPJ holds the same number.
CREATE TABLE talvo_fis.empresa (
  codigo_empresa              NUMBER(4) NOT NULL,
  razao_social                VARCHAR2(100) NOT NULL,
  fantasia                    VARCHAR2(60),
  cnpj                        VARCHAR2(18),
  cgc                         VARCHAR2(18),
  inscricao_estadual          VARCHAR2(20),
  ramo_atividade              VARCHAR2(4),
  endereco                    VARCHAR2(100),
  numero                      VARCHAR2(10),
  bairro                      VARCHAR2(60),
  cep                         VARCHAR2(9),
  cidade                      VARCHAR2(60),
  uf                          VARCHAR2(2),
  fone                        VARCHAR2(20),
  fax                         VARCHAR2(20),
  tipo_pessoa                 VARCHAR2(1),
  id_pais                     NUMBER(6),
  codigo_indice               NUMBER(4),
  sif                         NUMBER(6),
  identificacao_ambiente_nfe  NUMBER(1),
  dblink                      VARCHAR2(30),
  logotipo                    BLOB,
  ativa                       NUMBER(1) DEFAULT 1,
  CONSTRAINT pk_empresa PRIMARY KEY (codigo_empresa)
);

-- ICMS tax situations (CST). A reduction type other than 0 asks for a reduction
-- rate on the item; TRIBUTACAO_MONOFASICA marks the single-phase fuel situations.
CREATE TABLE talvo_fis.situacao_tributaria (
  codigo_situacao_tributaria  VARCHAR2(3) NOT NULL,
  descricao                   VARCHAR2(200),
  codigo_tipo_tributacao      NUMBER(2),
  codigo_tipo_reducao         NUMBER(2) DEFAULT 0,
  substituicao_tributaria     NUMBER(1) DEFAULT 0,
  diferimento                 NUMBER(1) DEFAULT 0,
  tributacao_monofasica       NUMBER(1) DEFAULT 0,
  CONSTRAINT pk_situacao_tributaria PRIMARY KEY (codigo_situacao_tributaria)
);

-- Fiscal classifications of goods: the NCM code, the printed classification
-- letter (CODIGO_CLASSIFICACAO), the IPI rate and the taxable unit of the NF-e.
CREATE TABLE talvo_fis.classificacao_fiscal (
  id_classificacao_fiscal  NUMBER(10) NOT NULL,
  codigo_classificacao     VARCHAR2(4),
  codigo_ncm               VARCHAR2(10),
  descricao                VARCHAR2(200),
  aliquota_ipi             NUMBER(7,4),
  unidade_tributavel       VARCHAR2(6),
  CONSTRAINT pk_classificacao_fiscal PRIMARY KEY (id_classificacao_fiscal)
);

-- Inconsistencies the online accounting step found ("CTB_ONLINE" errors), written
-- by TALVO_FIS.PKG_INCONSISTENCIA_CONTABIL for the inconsistency list window.
CREATE TABLE talvo_fis.inconsistencia_contabilizacao (
  codigo_empresa  NUMBER(4),
  data            DATE,
  chave           VARCHAR2(60),
  especie         VARCHAR2(10),
  documento       VARCHAR2(30),
  descricao_erro  VARCHAR2(4000)
);

-- The chart of accounts. CONTA is the budget item (TALVO_GER.EMPENHO) the account
-- stands for; CODIGO_CONTA_PAI builds the tree (a leaf account has no children).
CREATE TABLE talvo_fis.conta_contabil (
  codigo_conta_contabil  NUMBER(10) NOT NULL,
  codigo_empresa         NUMBER(4),
  conta                  NUMBER(10),
  codigo_conta_pai       NUMBER(10),
  possui_centro_custo    NUMBER(1) DEFAULT 0,
  CONSTRAINT pk_conta_contabil PRIMARY KEY (codigo_conta_contabil)
);

-- Cost objects an account may be charged to.
CREATE TABLE talvo_fis.conta_contabil_objeto_custo (
  codigo_conta_contabil  NUMBER(10) NOT NULL,
  codigo_objeto_custo    NUMBER(10) NOT NULL
);

-- Branches: a company that keeps its accounts in another's chart.
CREATE TABLE talvo_fis.filial (
  codigo_empresa         NUMBER(4) NOT NULL,
  codigo_empresa_filial  NUMBER(4) NOT NULL
);
