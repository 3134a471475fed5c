-- Schema TALVO_GER: management registers shared by finance and accounting.

-- Groups of account items; TIPO R revenue, I non-operating, D expense.
CREATE TABLE talvo_ger.grupo_empenho (
  sequencial_grupo_empenho  NUMBER(10) NOT NULL,
  descricao                 VARCHAR2(100),
  tipo                      VARCHAR2(1),
  codigo_grupo_empenho  NUMBER(10),
  tipo_grupo            VARCHAR2(1),
  CONSTRAINT pk_grupo_empenho PRIMARY KEY (sequencial_grupo_empenho)
);

-- Account items (empenhos): what a title is booked against. With the unified chart
-- of accounts the item's code is a ledger account (TALVO_FIS.CONTA_CONTABIL.CONTA).
CREATE TABLE talvo_ger.empenho (
  codigo_empenho            NUMBER(10) NOT NULL,
  descricao                 VARCHAR2(100),
  sequencial_grupo_empenho  NUMBER(10),
  ativo                     NUMBER(1) DEFAULT 1,
  tipo_empenho_financeiro   NUMBER(1) DEFAULT 1,
  codigo_grupo_empenho     NUMBER(10),
  CONSTRAINT pk_empenho PRIMARY KEY (codigo_empenho)
);

-- Cost objects.
CREATE TABLE talvo_ger.objeto_custo (
  codigo_objeto_custo  NUMBER(10) NOT NULL,
  descricao            VARCHAR2(100),
  ativo                NUMBER(1) DEFAULT 1,
  CONSTRAINT pk_objeto_custo PRIMARY KEY (codigo_objeto_custo)
);

-- Which commitment a company may book on which cost object (0: none).
CREATE TABLE talvo_ger.empenho_conta (
  codigo_empenho       NUMBER(10) NOT NULL,
  codigo_empresa       NUMBER(4) NOT NULL,
  codigo_objeto_custo  NUMBER(10) NOT NULL,
  CONSTRAINT pk_empenho_conta PRIMARY KEY (codigo_empenho, codigo_empresa, codigo_objeto_custo)
);

-- The cost objects each employee may use.
CREATE TABLE talvo_ger.objeto_custo_funcionario (
  codigo_objeto_custo  NUMBER(10) NOT NULL,
  codigo_funcionario   NUMBER(10) NOT NULL,
  CONSTRAINT pk_objeto_custo_funcionario PRIMARY KEY (codigo_objeto_custo, codigo_funcionario)
);

-- Split tables: a title's cost split filled from percentages per commitment and object.
CREATE TABLE talvo_ger.tabela_rateio (
  id_tabela_rateio  NUMBER(10) NOT NULL,
  descricao         VARCHAR2(100),
  CONSTRAINT pk_tabela_rateio PRIMARY KEY (id_tabela_rateio)
);

CREATE TABLE talvo_ger.tabela_rateio_item (
  id_tabela_rateio     NUMBER(10) NOT NULL,
  codigo_empenho       NUMBER(10) NOT NULL,
  codigo_objeto_custo  NUMBER(10),
  percentual           NUMBER(7,4) NOT NULL,
  CONSTRAINT pk_tabela_rateio_item PRIMARY KEY (id_tabela_rateio, codigo_empenho, codigo_objeto_custo)
);

-- Invoice settlements of payable titles waiting for approval (SITUACAO "P").
CREATE TABLE talvo_ger.pagamento_fatura_wf (
  id_pagamento_fatura_wf   NUMBER(12) NOT NULL,
  sequencial_titulo_pagar  NUMBER(12) NOT NULL,
  data                     DATE NOT NULL,
  codigo_tipo_baixa        NUMBER(4),
  usuario                  VARCHAR2(30),
  data_criacao             DATE,
  acrescimo1               NUMBER(15,2) DEFAULT 0,
  acrescimo2               NUMBER(15,2) DEFAULT 0,
  desconto1                NUMBER(15,2) DEFAULT 0,
  desconto2                NUMBER(15,2) DEFAULT 0,
  valor_bruto              NUMBER(15,2),
  valor_liquido            NUMBER(15,2),
  observacao               VARCHAR2(400),
  situacao                 VARCHAR2(1),
  CONSTRAINT pk_pagamento_fatura_wf PRIMARY KEY (id_pagamento_fatura_wf)
);

-- Invoice receipts of receivable titles waiting in the approval workflow (SITUACAO
-- P pending); an approved one becomes a row of TALVO_FIN.RECEBIMENTO_FATURA.
CREATE TABLE talvo_ger.recebimento_fatura_wf (
  id_recebimento_fatura_wf       NUMBER(12) NOT NULL,
  sequencial_titulo_receber      NUMBER(12) NOT NULL,
  data                           DATE,
  codigo_tipo_baixa              NUMBER(4),
  valor_bruto                    NUMBER(12,2),
  valor_liquido                  NUMBER(12,2),
  acrescimo1                     NUMBER(8,2),
  acrescimo2                     NUMBER(8,2),
  desconto1                      NUMBER(8,2),
  desconto2                      NUMBER(8,2),
  valor_cambio                   NUMBER(15,6),
  numero_comprovante_retencao    VARCHAR2(30),
  data_pagamento                 DATE,
  numero_fatura                  VARCHAR2(30),
  observacao                     VARCHAR2(512),
  usuario                        VARCHAR2(30),
  data_criacao                   DATE,
  situacao                       VARCHAR2(1),
  CONSTRAINT pk_recebimento_fatura_wf PRIMARY KEY (id_recebimento_fatura_wf)
);
