-- Schema TALVO_AGR: the agricultural arm.

-- Rural properties a note of an agricultural company can be delivered to: the
-- recipient's address and state registration come from here.
CREATE TABLE talvo_agr.propriedade_rural (
  id_propriedade_rural  NUMBER(10) NOT NULL,
  id_entidade           NUMBER(10),
  descricao             VARCHAR2(100),
  inscricao_estadual    VARCHAR2(20),
  endereco              VARCHAR2(100),
  numero                VARCHAR2(10),
  complemento           VARCHAR2(60),
  bairro                VARCHAR2(60),
  cep                   VARCHAR2(9),
  uf                    VARCHAR2(2),
  fone                  VARCHAR2(20),
  id_pais               NUMBER(6),
  CONSTRAINT pk_agr_propriedade_rural PRIMARY KEY (id_propriedade_rural)
);
