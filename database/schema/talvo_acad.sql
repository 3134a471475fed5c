-- Schema TALVO_ACAD: the academic module (enrolments paid through payable titles).

CREATE TABLE talvo_acad.curso (
  id_curso        NUMBER(10) NOT NULL,
  descricao       VARCHAR2(100),
  codigo_empresa  NUMBER(4),
  CONSTRAINT pk_curso PRIMARY KEY (id_curso)
);

CREATE TABLE talvo_acad.serie (
  id_serie   NUMBER(10) NOT NULL,
  id_curso   NUMBER(10) NOT NULL,
  descricao  VARCHAR2(100),
  CONSTRAINT pk_serie PRIMARY KEY (id_serie)
);

-- Enrolments; ID_CONTRATANTE is the person who pays for it.
CREATE TABLE talvo_acad.matricula (
  id_matricula    NUMBER(10) NOT NULL,
  id_serie        NUMBER(10) NOT NULL,
  id_contratante  NUMBER(10),
  CONSTRAINT pk_matricula PRIMARY KEY (id_matricula)
);
