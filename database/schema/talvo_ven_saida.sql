-- Outgoing notes of a load: the weighings of an item, the ICMS group rows an item
-- takes its nature and rates from, the payment conditions a customer situation
-- allows, the customers of a sales agent, and the graphical print layouts.

CREATE SEQUENCE talvo_mat.sq_nota_saida_desconto START WITH 1;


CREATE SEQUENCE talvo_ven.sq_item_saida_produto_lote START WITH 1;

CREATE INDEX talvo_ven.ix_item_saida_lote_item ON talvo_ven.item_saida_produto_lote (id_item_saida_produto);




-- Graphical invoice layouts: the template (the report engine's JSON) under the
-- layout's description, which is how the printing windows find it.
CREATE TABLE talvo_fis.layout_nota_fiscal (
  id_layout_nota_fiscal  NUMBER(10) NOT NULL,
  descricao              VARCHAR2(40),
  layout                 BLOB,
  CONSTRAINT pk_layout_nota_fiscal PRIMARY KEY (id_layout_nota_fiscal)
);

CREATE SEQUENCE talvo_fis.sq_layout_nota_fiscal START WITH 1;
