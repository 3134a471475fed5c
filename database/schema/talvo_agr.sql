-- Schema TALVO_AGR: agronomy: agronomists, their responsibility records, the
-- prescription rules per product and culture, and the prescriptions issued with the
-- agribusiness notes.

CREATE TABLE talvo_agr.agronomo (
  id_agronomo  NUMBER(10) NOT NULL,
  nome         VARCHAR2(100) NOT NULL,
  endereco     VARCHAR2(100),
  bairro       VARCHAR2(60),
  cidade       VARCHAR2(60),
  uf           VARCHAR2(2),
  cpf          VARCHAR2(14),
  crea         VARCHAR2(20),
  visto        VARCHAR2(20),
  CONSTRAINT pk_agronomo PRIMARY KEY (id_agronomo)
);

-- A technical responsibility record (ART) of an agronomist; ENCERRADO 1 closes it.
CREATE TABLE talvo_agr.agronomo_art (
  id_agronomo_art  NUMBER(10) NOT NULL,
  id_agronomo      NUMBER(10) NOT NULL,
  numero           NUMBER(12),
  encerrado        NUMBER(1) DEFAULT 0,
  CONSTRAINT pk_agronomo_art PRIMARY KEY (id_agronomo_art)
);

CREATE TABLE talvo_agr.cultura (
  id_cultura  NUMBER(10) NOT NULL,
  descricao   VARCHAR2(60),
  CONSTRAINT pk_cultura PRIMARY KEY (id_cultura)
);

CREATE TABLE talvo_agr.praga (
  id_praga     NUMBER(10) NOT NULL,
  nome_vulgar  VARCHAR2(100),
  CONSTRAINT pk_praga PRIMARY KEY (id_praga)
);

CREATE TABLE talvo_agr.forma_aplicacao (
  id_forma_aplicacao  NUMBER(10) NOT NULL,
  descricao           VARCHAR2(60),
  CONSTRAINT pk_forma_aplicacao PRIMARY KEY (id_forma_aplicacao)
);

-- The prescription rule of a base product (box quantity 1) on a culture.
CREATE TABLE talvo_agr.receituario (
  id_receituario         NUMBER(10) NOT NULL,
  sequencial_produto     NUMBER(10) NOT NULL,
  id_cultura             NUMBER(10) NOT NULL,
  id_praga               NUMBER(10),
  id_forma_aplicacao     NUMBER(10),
  dose                   NUMBER(15,6),
  codigo_unidade_medida  VARCHAR2(6),
  unidade_medida_area    VARCHAR2(6),
  numero_aplicacao       NUMBER(4),
  formulacao             VARCHAR2(60),
  concentracao           VARCHAR2(60),
  epoca_aplicacao        VARCHAR2(100),
  intervalo_seguranca    VARCHAR2(60),
  manejo                 VARCHAR2(4000),
  recomendacao           VARCHAR2(4000),
  CONSTRAINT pk_receituario PRIMARY KEY (id_receituario)
);

-- A prescription issued for one outgoing item, under an agronomist's record.
CREATE TABLE talvo_agr.emissao_receituario (
  id_emissao_receituario  NUMBER(12) NOT NULL,
  numero_receita          NUMBER(10),
  id_item_saida_produto   NUMBER(12) NOT NULL,
  id_agronomo_art         NUMBER(10),
  id_receituario          NUMBER(10),
  CONSTRAINT pk_emissao_receituario PRIMARY KEY (id_emissao_receituario)
);

CREATE SEQUENCE talvo_agr.sq_emissao_receituario START WITH 1;

-- Rural properties of the agribusiness customers (delivery place of a note): the
-- recipient's address and state registration come from here.
CREATE TABLE talvo_agr.propriedade_rural (
  id_propriedade_rural  NUMBER(10) NOT NULL,
  id_entidade           NUMBER(10),
  descricao             VARCHAR2(100),
  nome                  VARCHAR2(100),
  inscricao_estadual    VARCHAR2(20),
  endereco              VARCHAR2(100),
  numero                VARCHAR2(10),
  complemento           VARCHAR2(200),
  bairro                VARCHAR2(60),
  cep                   VARCHAR2(9),
  cidade                VARCHAR2(60),
  uf                    VARCHAR2(2),
  fone                  VARCHAR2(20),
  id_pais               NUMBER(6),
  CONSTRAINT pk_agr_propriedade_rural PRIMARY KEY (id_propriedade_rural)
);
