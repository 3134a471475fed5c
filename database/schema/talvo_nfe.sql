-- Schema TALVO_NFE: electronic fiscal documents.

-- Electronic documents (NF-e, NFC-e, NFS-e) of the notes. SITUACAO: D typing,
-- P processing, A authorised, C cancelled, G denied. TIPO_DOCUMENTO 1 outgoing,
-- 0 incoming; ORIGEM names the note table ("NS" outgoing notes); SEQUENCIAL_NOTA is
-- the note's key there. FORMA_EMISSAO 1 normal, 4 EPEC, others contingency.
-- Lines of an electronic document.
CREATE TABLE talvo_nfe.item_nota (
  id_item_nota      NUMBER(12) NOT NULL,
  id_nota_fiscal    NUMBER(12) NOT NULL,
  cfop              NUMBER(6,1),
  codigo_material   NUMBER(10),
  quantidade        NUMBER(15,4),
  codigo_produto    VARCHAR2(20),
  cst_icms          NUMBER(3),
  cst_ipi           NUMBER(3),
  cst_pis           NUMBER(2),
  cst_cofins        NUMBER(2),
  aliquota_icms     NUMBER(7,4),
  aliquota_reducao  NUMBER(7,4),
  modalidade_icms   NUMBER(1),
  icms_diferido     NUMBER(7,4),
  modalidade_icms_st NUMBER(1),
  aliquota_icms_st  NUMBER(7,4),
  aliquota_reducao_st NUMBER(7,4),
  aliquota_ipi      NUMBER(7,4),
  aliquota_pis      NUMBER(7,4),
  aliquota_cofins   NUMBER(7,4),
  iva_inciso        VARCHAR2(10),
  aliq_icms_interna_uf_destino NUMBER(7,4),
  percentual_icms_inter_part   NUMBER(7,4),
  aliq_int_reducao_dest_difal  NUMBER(7,4),
  aliquota_icms_inter          NUMBER(7,4),
  percentual_combate_pobreza   NUMBER(7,4),
  unidade_medida    VARCHAR2(6),
  descricao         VARCHAR2(200),
  valor_unitario    NUMBER(15,6),
  valor_total       NUMBER(15,2),
  base_calculo_icms NUMBER(15,2),
  valor_icms        NUMBER(15,2),
  codigo_ncm VARCHAR2(10),
  quantidade_volumes NUMBER(15,4),
  id_integracao_monitoramento VARCHAR2(60),
  CONSTRAINT pk_item_nota PRIMARY KEY (id_item_nota)
);

CREATE TABLE talvo_nfe.nota_fiscal (
  id_nota_fiscal                  NUMBER(12) NOT NULL,
  codigo_empresa                  NUMBER(4) NOT NULL,
  origem                          VARCHAR2(2),
  sequencial_nota                 NUMBER(12),
  tipo_documento                  NUMBER(1),
  especie                         VARCHAR2(5),
  serie                           VARCHAR2(3),
  numero_documento                NUMBER(10),
  categoria                       NUMBER(10),
  data_emissao                    DATE,
  data_saida_entrada              DATE,
  id_entidade_dest                NUMBER(10),
  sequencial_transportadora       NUMBER(10),
  valor_total                     NUMBER(15,2),
  situacao                        VARCHAR2(1) DEFAULT 'D',
  forma_emissao                   VARCHAR2(1) DEFAULT '1',
  emitente                        NUMBER(1) DEFAULT 0,
  chave_acesso                    VARCHAR2(44),
  numero_recibo                   VARCHAR2(20),
  numero_protocolo                VARCHAR2(20),
  data_autorizacao                DATE,
  usuario_transmissao             VARCHAR2(30),
  usuario_criacao                 VARCHAR2(30),
  data_criacao                    DATE,
  arquivo_tx2                     CLOB,
  arquivo_nfe                     CLOB,
  justificativa_cancelamento      VARCHAR2(255),
  numero_protocolo_cancelamento   VARCHAR2(20),
  data_cancelamento               DATE,
  supplier_pay_data_cancelada     DATE,
  xml_cancelamento                CLOB,
  usuario_cancelamento            VARCHAR2(30),
  nome_dest                       VARCHAR2(100),
  id_modelo_documento_efd        NUMBER(10),
  -- Of a note typed in the NF-e itself (no outgoing or incoming note behind it):
  finalidade_emissao              NUMBER(1),
  modalidade_frete                NUMBER(1),
  placa_veiculo                   VARCHAR2(8),
  uf_placa                        VARCHAR2(2),
  quantidade_volumes              NUMBER(10),
  especie_volumes                 VARCHAR2(60),
  marca                           VARCHAR2(60),
  peso_bruto                      NUMBER(15,3),
  peso_liquido                    NUMBER(15,3),
  informacoes_complementares      VARCHAR2(4000),
  informacoes_fisco               VARCHAR2(2000),
  -- the invoice in the trip-monitoring provider's invoiced trip
  id_integracao_monitoramento     VARCHAR2(60),
  -- the authority's payment form of the note (tPag), when it names its own
  forma_pagamento_sefaz           VARCHAR2(2),
  CONSTRAINT pk_nota_fiscal PRIMARY KEY (id_nota_fiscal)
);

-- Plants whose notes say who produced the goods under which SIF: the company's tax
-- number and, for some, the name to print instead of the company's.
CREATE TABLE talvo_nfe.planta_sif_nfe (
  cnpj        VARCHAR2(14) NOT NULL,
  nome_fixo   VARCHAR2(100),
  CONSTRAINT pk_planta_sif_nfe PRIMARY KEY (cnpj)
);

-- Correction letters (CC-e) of an invoice: one row per letter the authority registered,
-- numbered 1, 2, 3 ... within the invoice. XML holds the signed letter when the kit sent
-- it; the document manager keeps its own copy and leaves it empty.
CREATE TABLE talvo_nfe.nota_fiscal_cce (
  id_nota_fiscal_cce    NUMBER(12) NOT NULL,
  id_nota_fiscal        NUMBER(12) NOT NULL,
  texto_correcao        VARCHAR2(4000),
  sequencial_evento     NUMBER(4),
  data_registro_evento  DATE,
  xml                   CLOB,
  numero_protocolo      VARCHAR2(20),
  data_ultimo_email     DATE,
  usuario_ultimo_email  VARCHAR2(30),
  data_criacao          DATE DEFAULT SYSDATE,
  usuario_criacao       VARCHAR2(30) DEFAULT USER,
  CONSTRAINT pk_nota_fiscal_cce PRIMARY KEY (id_nota_fiscal_cce)
);

CREATE SEQUENCE talvo_nfe.sq_nota_fiscal_cce START WITH 1;
CREATE INDEX talvo_nfe.ix_nota_fiscal_cce_nota ON talvo_nfe.nota_fiscal_cce (id_nota_fiscal);

-- Events of an invoice as the authority lists them (letters, cancellation, any other),
-- kept once each: by the manager's handle, or by protocol when found through the kit.
CREATE TABLE talvo_nfe.nota_fiscal_eventos (
  id_nota_fiscal_eventos  NUMBER(12) NOT NULL,
  id_nota_fiscal          NUMBER(12) NOT NULL,
  handle_edoc             NUMBER(12),
  data_hora               DATE,
  tipo                    VARCHAR2(100),
  protocolo               VARCHAR2(20),
  situacao                VARCHAR2(20),
  motivo                  VARCHAR2(1000),
  xml                     CLOB,
  CONSTRAINT pk_nota_fiscal_eventos PRIMARY KEY (id_nota_fiscal_eventos)
);

CREATE SEQUENCE talvo_nfe.sq_nota_fiscal_eventos START WITH 1;
CREATE INDEX talvo_nfe.ix_nota_fiscal_eventos_nota ON talvo_nfe.nota_fiscal_eventos (id_nota_fiscal);

-- Lines of the NF-e rebuilt from their source notes.
CREATE SEQUENCE talvo_nfe.sq_item_nota START WITH 10000;
