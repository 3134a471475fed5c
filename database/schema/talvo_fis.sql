-- Schema TALVO_FIS: companies and fiscal registers.

-- The companies (plants) of the installation. RAMO_ATIVIDADE is the activity
-- branch the invoicing windows switch on: FRIG, SOAP (meat-packing), AGRI, OUTR, TRAN.
-- DBLINK names the database link of a company kept on another server.
CREATE TABLE talvo_fis.empresa (
  codigo_empresa              NUMBER(4) NOT NULL,
  razao_social                VARCHAR2(100) NOT NULL,
  fantasia                    VARCHAR2(60),
  cnpj                        VARCHAR2(18),
  inscricao_estadual          VARCHAR2(20),
  ramo_atividade              VARCHAR2(4),
  uf                          VARCHAR2(2),
  sif                         NUMBER(6),
  identificacao_ambiente_nfe  NUMBER(1),
  dblink                      VARCHAR2(30),
  logotipo                    BLOB,
  ativa                       NUMBER(1) DEFAULT 1,
  CONSTRAINT pk_empresa PRIMARY KEY (codigo_empresa)
);
