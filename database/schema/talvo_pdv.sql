-- Schema TALVO_PDV: the point-of-sale equipment and the coupons it issued.

CREATE TABLE talvo_pdv.parametro_empresa (
  codigo_empresa  NUMBER(4) NOT NULL,
  CONSTRAINT pk_parametro_empresa PRIMARY KEY (codigo_empresa)
);

CREATE TABLE talvo_pdv.pdv (
  sequencial_pdv  NUMBER(10) NOT NULL,
  codigo_empresa  NUMBER(4),
  descricao       VARCHAR2(100),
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
