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
  unidade_medida    VARCHAR2(6),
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
  xml_cancelamento                CLOB,
  nome_dest                       VARCHAR2(100),
  id_modelo_documento_efd        NUMBER(10),
  CONSTRAINT pk_nota_fiscal PRIMARY KEY (id_nota_fiscal)
);
