-- What the print of the invoiced notes writes besides the sales tables: the last
-- printed form number per company and the current-account documents of a note.

CREATE TABLE talvo_mat.nota_saida_sequencia (
  codigo_empresa  NUMBER(4) NOT NULL,
  sequencia_nota  NUMBER(10),
  CONSTRAINT pk_nota_saida_sequencia PRIMARY KEY (codigo_empresa)
);

CREATE TABLE talvo_ven.conta_corrente_entidade (
  id_conta_corrente_entidade  NUMBER(12) NOT NULL,
  sequencial_nota_saida       NUMBER(12),
  documento                   VARCHAR2(20),
  valor                       NUMBER(15,2),
  CONSTRAINT pk_ven_conta_corrente_entidade PRIMARY KEY (id_conta_corrente_entidade)
);

-- Material groups and product lines, by which the order-line print groups its items.
CREATE TABLE talvo_mat.grupo_material (
  codigo_grupo_material  NUMBER(6) NOT NULL,
  descricao              VARCHAR2(100),
  CONSTRAINT pk_grupo_material PRIMARY KEY (codigo_grupo_material)
);

CREATE TABLE talvo_ven.linha (
  sequencial_linha  NUMBER(10) NOT NULL,
  descricao         VARCHAR2(100),
  CONSTRAINT pk_ven_linha PRIMARY KEY (sequencial_linha)
);
