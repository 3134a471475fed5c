-- Schema TALVO_COOP: the dairy cooperative: members' properties and milk receptions.

-- A member's property: its CEP gives the city of the member's notes; a property with
-- a company tax number makes the member a company on the NF-e.
CREATE TABLE talvo_coop.propriedade_rural (
  id_propriedade_rural  NUMBER(10) NOT NULL,
  id_entidade           NUMBER(10),
  descricao             VARCHAR2(100),
  cnpj                  VARCHAR2(18),
  inscricao_estadual    VARCHAR2(20),
  endereco              VARCHAR2(100),
  numero                VARCHAR2(10),
  bairro                VARCHAR2(60),
  cep                   VARCHAR2(9),
  fone                  VARCHAR2(20),
  cidade                VARCHAR2(60),
  uf                    VARCHAR2(2),
  telefone              VARCHAR2(20),
  inscricao_produtor    VARCHAR2(20),
  CONSTRAINT pk_coop_propriedade_rural PRIMARY KEY (id_propriedade_rural)
);

-- Kinds of milk; IMPRIME_NOTA 1: the kind is written on the member's note.
CREATE TABLE talvo_coop.tipo_leite (
  id_tipo_leite  NUMBER(10) NOT NULL,
  descricao      VARCHAR2(120),
  imprime_nota   NUMBER(1) DEFAULT 1,
  CONSTRAINT pk_tipo_leite PRIMARY KEY (id_tipo_leite)
);

-- Milk receptions of a member, invoiced by an incoming note.
CREATE TABLE talvo_coop.recebimento (
  id_recebimento           NUMBER(12) NOT NULL,
  sequencial_nota_entrada  NUMBER(12),
  data_recebimento         DATE,
  CONSTRAINT pk_recebimento PRIMARY KEY (id_recebimento)
);

CREATE TABLE talvo_coop.item_recebimento (
  id_item_recebimento  NUMBER(12) NOT NULL,
  id_recebimento       NUMBER(12) NOT NULL,
  id_tipo_leite        NUMBER(10),
  quantidade           NUMBER(15,4),
  valor_unitario       NUMBER(15,6),
  CONSTRAINT pk_item_recebimento PRIMARY KEY (id_item_recebimento)
);

-- The quantity of a reception item converted to litres by its composition.
CREATE TABLE talvo_coop.item_recebimento_composicao (
  id_item_recebimento     NUMBER(12) NOT NULL,
  quantidade_convertida   NUMBER(15,4),
  CONSTRAINT pk_item_recebimento_composicao PRIMARY KEY (id_item_recebimento)
);
