-- Entry-tax ICMS: the ad rem rate of monophasic fuels by ANP product and period
-- and the parameters that choose the form of the DIFAL calculation.
CREATE TABLE talvo_fis.combustiveis_trib_monofasic (
  codigo_produto_anp  NUMBER(10) NOT NULL,
  adrem_icms          NUMBER(15,4),
  inicio_vigencia     DATE,
  fim_vigencia        DATE
);

CREATE TABLE talvo_fis.parametro_imp_ent_icms (
  id_parametro_imp_ent_icms      NUMBER(10) NOT NULL,
  difal_forma_calculo            VARCHAR2(1),
  natureza_estabelecimento       NUMBER(10),
  enquadramento_estabelecimento  NUMBER(10),
  id_classificacao_fiscal        NUMBER(10),
  codigo_natureza_operacao       NUMBER(10),
  codigo_situacao_tributaria     VARCHAR2(3),
  data_inicial                   DATE,
  data_final                     DATE,
  uf_origem                      VARCHAR2(2),
  uf_destino                     VARCHAR2(2),
  sequencial_categoria_entrada   NUMBER(10),
  CONSTRAINT pk_parametro_imp_ent_icms PRIMARY KEY (id_parametro_imp_ent_icms)
);


-- DIEF operations of ICMS ST: those of outgoing notes are the ones the item windows offer.
CREATE TABLE talvo_fis.operacao_st_dief (
  codigo     NUMBER(2) NOT NULL,
  descricao  VARCHAR2(100),
  tipo       VARCHAR2(1) NOT NULL,
  CONSTRAINT pk_operacao_st_dief PRIMARY KEY (codigo, tipo)
);

CREATE VIEW talvo_fis.v_op_st_dief_saida AS
  SELECT O.CODIGO, O.DESCRICAO FROM TALVO_FIS.OPERACAO_ST_DIEF O WHERE O.TIPO = 'S';

-- Forms of the ICMS ST retained before that an outgoing item can name.
CREATE TABLE talvo_fis.formato_icms_st_retido (
  codigo     VARCHAR2(1) NOT NULL,
  descricao  VARCHAR2(100),
  CONSTRAINT pk_formato_icms_st_retido PRIMARY KEY (codigo)
);

CREATE VIEW talvo_fis.vw_formato_icms_st_retido AS
  SELECT F.CODIGO, F.DESCRICAO FROM TALVO_FIS.FORMATO_ICMS_ST_RETIDO F;
