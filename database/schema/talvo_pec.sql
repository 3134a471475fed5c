-- Schema TALVO_PEC: cattle raising: the rural properties of producers.

-- Rural properties of an entity (the producer); the address of a rural producer's
-- note comes from here, its state from the city of the postal code.
CREATE TABLE talvo_pec.propriedade_rural (
  id_propriedade_rural  NUMBER(10) NOT NULL,
  id_entidade           NUMBER(10) NOT NULL,
  descricao             VARCHAR2(100),
  endereco              VARCHAR2(100),
  numero                VARCHAR2(10),
  cep                   VARCHAR2(9),
  inscricao_produtor    VARCHAR2(20),
  CONSTRAINT pk_propriedade_rural PRIMARY KEY (id_propriedade_rural)
);
