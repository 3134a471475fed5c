-- Schema TALVO_RH: people.

-- Employees; USERNAME links an employee to the database user, and the
-- permission columns hold what the employee may do in the fiscal windows
-- (ALTERAR_NOTA_SAIDA 1: may add and change invoiced notes) and in the payable
-- windows (VISUALIZAR_TITULO_PAGAR 0: sees only the payable titles he created;
-- ALTERAR_DISTRIBUICAO: may change the cost split of an approved title).
-- Drivers are employees.
CREATE TABLE talvo_rh.funcionario (
  codigo_funcionario    NUMBER(10) NOT NULL,
  nome                  VARCHAR2(100) NOT NULL,
  username              VARCHAR2(30),
  codigo_empresa        NUMBER(4),
  id_entidade           NUMBER(10),
  alterar_nota_saida    NUMBER(1) DEFAULT 0,
  cte_permitir_faturar  NUMBER(1),
  visualizar_titulo_receber  NUMBER(1) DEFAULT 1,
  alterar_titulo        VARCHAR2(1) DEFAULT '0',
  visualizar_titulo_pagar      NUMBER(1),
  permite_excluir_distrib_fin  NUMBER(1),
  alterar_distribuicao         NUMBER(1),
  permite_excluir_ocorrencia   NUMBER(1),
  modo_emissao_documento_edoc VARCHAR2(1),
  cancelar_pedido              NUMBER(1) DEFAULT 0,
  visualizar_pedidos           NUMBER(1) DEFAULT 0,
  alterar_pedidos              NUMBER(1) DEFAULT 0,
  permite_excluir_instrucoes   NUMBER(1) DEFAULT 1,
  cancelar_liquidacao          NUMBER(1) DEFAULT 0,
  alterar_valor_nota           NUMBER(1),
  id_motorista_trafegus        VARCHAR2(30),
  -- the driver's licence and social-security numbers
  numero_cnh            VARCHAR2(20),
  validade_cnh          DATE,
  numero_pis            VARCHAR2(20),
  CONSTRAINT pk_funcionario PRIMARY KEY (codigo_funcionario)
);

CREATE UNIQUE INDEX talvo_rh.ix_funcionario_username ON talvo_rh.funcionario (username);

-- Tribute payment codes (GPS/DARF codes) the payment modality rows of payable titles
-- refer to by ID_PARAMETRO_PAGAMENTO_INSS.
CREATE TABLE talvo_rh.parametro_pagamento_inss (
  id_parametro_pagamento_inss  NUMBER(10) NOT NULL,
  codigo                       VARCHAR2(10) NOT NULL,
  descricao                    VARCHAR2(400),
  CONSTRAINT pk_parametro_pagamento_inss PRIMARY KEY (id_parametro_pagamento_inss)
);
