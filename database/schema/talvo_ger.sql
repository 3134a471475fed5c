-- Schema TALVO_GER: management accounting: budget items and cost objects.

-- Budget groups; TIPO_GRUPO R revenue, D expense, I investment.
CREATE TABLE talvo_ger.grupo_empenho (
  codigo_grupo_empenho  NUMBER(10) NOT NULL,
  descricao             VARCHAR2(100),
  tipo_grupo            VARCHAR2(1),
  CONSTRAINT pk_grupo_empenho PRIMARY KEY (codigo_grupo_empenho)
);

-- Budget items. ATIVO 0: disabled; TIPO_EMPENHO_FINANCEIRO 1: may be used on titles.
CREATE TABLE talvo_ger.empenho (
  codigo_empenho           NUMBER(10) NOT NULL,
  descricao                VARCHAR2(100),
  codigo_grupo_empenho     NUMBER(10),
  ativo                    NUMBER(1) DEFAULT 1,
  tipo_empenho_financeiro  NUMBER(1) DEFAULT 1,
  CONSTRAINT pk_empenho PRIMARY KEY (codigo_empenho)
);

-- Cost objects.
CREATE TABLE talvo_ger.objeto_custo (
  codigo_objeto_custo  NUMBER(10) NOT NULL,
  descricao            VARCHAR2(100),
  ativo                NUMBER(1) DEFAULT 1,
  CONSTRAINT pk_objeto_custo PRIMARY KEY (codigo_objeto_custo)
);
