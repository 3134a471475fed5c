-- What the print of the invoiced notes reads and writes besides the sales tables:
-- the last printed form number per company, the current-account documents of a note,
-- the print date of an order, the advance-title mark of a title relation and the
-- culture of an order item (agronomic prescriptions).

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

ALTER TABLE talvo_ven.pedido ADD data_impressao_nota DATE;
ALTER TABLE talvo_fin.relacionamento_titulo_receber ADD titulo_adiantamento NUMBER(1) DEFAULT 0;
ALTER TABLE talvo_ven.item_pedido ADD id_cultura NUMBER(10);
ALTER TABLE talvo_fin.representante ADD id_tipo_comissao NUMBER(10);
