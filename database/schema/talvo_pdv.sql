-- Schema TALVO_PDV: the point-of-sale equipment and the coupons it issued.

CREATE TABLE talvo_pdv.parametro_empresa (
  codigo_empresa  NUMBER(4) NOT NULL,
  CONSTRAINT pk_parametro_empresa PRIMARY KEY (codigo_empresa)
);

CREATE TABLE talvo_pdv.pdv (
  sequencial_pdv  NUMBER(10) NOT NULL,
  codigo_empresa  NUMBER(4),
  descricao       VARCHAR2(100),
  -- ATIVO 1 active; MODO_INTEGRACAO 'ONLINE' for terminals connected on line. The
  -- contingency columns are null in normal emission.
  ativo               NUMBER(1),
  modo_integracao     VARCHAR2(20),
  tipo_emissao        VARCHAR2(2),
  contingencia_data   DATE,
  contingencia_motivo VARCHAR2(256),
  CONSTRAINT pk_pdv_equipamento PRIMARY KEY (sequencial_pdv)
);

-- A coupon is issued by one equipment; SITUACAO 'A' authorised. NUMERO_DOCUMENTO is
-- the NFC-e number when the coupon is an NFC-e, else empty.
CREATE TABLE talvo_pdv.cupom (
  id_cupom                 NUMBER(12) NOT NULL,
  sequencial_pdv           NUMBER(10),
  codigo_empresa           NUMBER(4),
  id_modelo_documento_efd  NUMBER(10),
  especie                  VARCHAR2(5),
  numero_cupom             NUMBER(10),
  numero_documento         NUMBER(10),
  serie                    VARCHAR2(3),
  serie_nfe                VARCHAR2(3),
  data_emissao             DATE,
  valor_liquido            NUMBER(15,2),
  situacao                 VARCHAR2(1),
  -- The receipt as the authority authorised it (NFC-e).
  xml_sefaz                CLOB,
  CONSTRAINT pk_cupom PRIMARY KEY (id_cupom)
);

-- One row per terminal each time the emission type of its company changes.
CREATE TABLE talvo_pdv.pdv_log_tipo_emissao (
  id_pdv_log_tipo_emissao  NUMBER(12) NOT NULL,
  sequencial_pdv           NUMBER(10),
  data                     DATE,
  motivo                   VARCHAR2(256),
  tipo_emissao             NUMBER(2),
  usuario                  VARCHAR2(60),
  id_usuario               NUMBER(10),
  contingencia_forma       VARCHAR2(20),
  CONSTRAINT pk_pdv_log_tipo_emissao PRIMARY KEY (id_pdv_log_tipo_emissao)
);
CREATE SEQUENCE talvo_pdv.sq_pdv_log_tipo_emissao START WITH 1;

-- From which date a technical note of the tax authority is in force for a document
-- model and environment ('P' production, 'H' homologation); CODIGO_EMPRESA empty for
-- every company, a company's own row prevails. Read by TALVO_PDV.DATAVIGENCIANOTATECNICA.
CREATE TABLE talvo_pdv.nota_tecnica_vigencia (
  codigo_nota_tecnica  VARCHAR2(10) NOT NULL,
  versao               NUMBER(6,2) NOT NULL,
  modelo_documento     VARCHAR2(2) NOT NULL,
  ambiente             VARCHAR2(1) NOT NULL,
  codigo_empresa       NUMBER(4),
  data_vigencia        DATE NOT NULL
);
