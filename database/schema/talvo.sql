-- Schema TALVO: the product's own tables shared by every subsystem.

-- Hand-over rows: the host writes its session parameters here ("*BDE*" + name)
-- before it calls DBSync; the plug-in reads and deletes them through the host's
-- session. Private to the session: desktops sharing a server never see each other's.
CREATE GLOBAL TEMPORARY TABLE talvo.talvo_session (
  name     VARCHAR2(200),
  n_value  NUMBER,
  c_value  VARCHAR2(4000)
) ON COMMIT PRESERVE ROWS;

-- Key table through which a selection of ids reaches SQL and the print layouts.
-- One row per member, under a small integer key; rows are private to the session.
CREATE GLOBAL TEMPORARY TABLE talvo.clausula_in (
  chave     NUMBER(10) NOT NULL,
  numero    NUMBER,
  data      DATE,
  caracter  VARCHAR2(4000)
) ON COMMIT PRESERVE ROWS;

-- The installation's configuration: one row, one column per setting.
CREATE TABLE talvo.config_talvo (
  ativa_log_auditoria            NUMBER(1),
  calculo_faturamento            VARCHAR2(20),
  utiliza_exportacao             NUMBER(1),
  controla_formulario            NUMBER(1),
  exportacao_frete               NUMBER(1),
  faturamento_manual             NUMBER(1),
  forma_faturamento              VARCHAR2(20),
  gerar_titulo_frete_ctrc        NUMBER(1),
  imprime_nota_saida             VARCHAR2(100),
  imprime_duplicata              VARCHAR2(100),
  imprime_ctrc                   VARCHAR2(100),
  imprime_certificado_inspecao   VARCHAR2(100),
  imprime_guia_transito          VARCHAR2(100),
  limite_itens_pedido            NUMBER(5),
  utiliza_tabela_preco           NUMBER(1),
  valor_unitario_tabela_preco    NUMBER(1),
  plano_contas_unificado         NUMBER(1),
  aprovacao_pagamento            NUMBER(1),
  calculo_mora                   VARCHAR2(20),
  calculo_multa                  VARCHAR2(20),
  codigo_cooperativa             NUMBER(6),
  codigo_pais_empresa            NUMBER(6),
  conta_corrente_titulo_receber  NUMBER(10),
  conta_moeda_internacional      NUMBER(10),
  controla_lucro_perda           NUMBER(1),
  data_sistema_custo_ne          DATE,
  filtra_agente_titulo_receber   NUMBER(1),
  gera_doc_sequencial_bancario   NUMBER(1),
  imprime_recibo_pagar           VARCHAR2(100),
  metodo_pis_cofins              VARCHAR2(20),
  moeda_estrangeira1             NUMBER(4),
  moeda_nacional                 NUMBER(4),
  tabela_pauta                   NUMBER(6),
  recibo_titulo_pagar            VARCHAR2(100),
  utiliza_academico              NUMBER(1),
  utiliza_empresa_local          NUMBER(1),
  utiliza_leitor_cheque          NUMBER(1),
  utiliza_replicacao_dados       NUMBER(1),
  validar_cnpj_cpf               NUMBER(1),
  visualiza_numero_complemento   NUMBER(1),
  moeda_estrangeira2             NUMBER(4),
  mascara_cnpj                   VARCHAR2(30),
  mascara_cpf                    VARCHAR2(30),
  utiliza_emitente_titulo        NUMBER(1),
  condicao_pagamento_vista       NUMBER(10),
  controla_numeracao_pedido      NUMBER(1),
  recupera_ipi                   NUMBER(1) DEFAULT 0,  -- the NF-e carries the items' IPI records
  impressao_vencimento_fat       VARCHAR2(1),  -- 'O': invoices print their titles' original due dates
  ativa_nota_entrada_unificada   NUMBER(1),
  inicio_imposto_entrada_auto    VARCHAR2(10),
  codigo_funcao_motorista        NUMBER(10)  -- the employees' function of the MDF-e drivers
);

-- Audit log: who did what in which window; written only when the audit switch is 0.
CREATE TABLE talvo.log_talvo (
  usuario     VARCHAR2(30),
  data        DATE,
  form        VARCHAR2(100),
  action      VARCHAR2(20),
  observacao  VARCHAR2(4000)
);

-- Named parameter sets of the installation (the plug-in reads the first name).
CREATE TABLE talvo.parameters (
  name  VARCHAR2(100)
);

-- Database users of the system and what each may do per window
-- (NO_INSERT / NO_UPDATE / NO_DELETE: 1 forbids the action).
CREATE TABLE talvo.usuario (
  username        VARCHAR2(30) NOT NULL,
  nome            VARCHAR2(100),
  codigo_empresa  NUMBER(4),
  ativo           NUMBER(1) DEFAULT 1,
  CONSTRAINT pk_usuario PRIMARY KEY (username)
);

CREATE TABLE talvo.usuario_permissao (
  username   VARCHAR2(30) NOT NULL,
  form       VARCHAR2(100) NOT NULL,
  no_insert  NUMBER(1) DEFAULT 0,
  no_update  NUMBER(1) DEFAULT 0,
  no_delete  NUMBER(1) DEFAULT 0,
  CONSTRAINT pk_usuario_permissao PRIMARY KEY (username, form)
);

-- Per-user preferences, by the user's entity (TALVO_RH.FUNCIONARIO): whether documents
-- print on the document manager's printers, and which one.
CREATE TABLE talvo.usuario_preferencias (
  id_usuario_preferencias  NUMBER(12) NOT NULL,
  id_entidade              NUMBER(10),
  utiliza_impressao_edoc   NUMBER(1) DEFAULT 0,
  impressora               VARCHAR2(200),
  CONSTRAINT pk_usuario_preferencias PRIMARY KEY (id_usuario_preferencias)
);

CREATE SEQUENCE talvo.sq_usuario_preferencias START WITH 1;

-- Notification queue: e-mails to carriers and customers wait here (ENVIADO = 0)
-- until the database side sends them; TABELA and CHAVE name the document.
CREATE TABLE talvo.notificacao (
  id_notificacao           NUMBER(12) NOT NULL,
  id_processo_notificacao  NUMBER(6),
  data_criacao             DATE,
  usuario_criacao          VARCHAR2(30),
  tipo                     VARCHAR2(1),
  remetente                VARCHAR2(200),
  destinatario             VARCHAR2(4000),
  assunto                  VARCHAR2(500),
  mensagem                 CLOB,
  enviado                  NUMBER(1) DEFAULT 0,
  tabela                   VARCHAR2(61),
  chave                    VARCHAR2(100),
  codigo_empresa           NUMBER(4),
  CONSTRAINT pk_notificacao PRIMARY KEY (id_notificacao)
);

CREATE SEQUENCE talvo.sq_notificacao START WITH 1;

-- Files attached to a queued notification.
CREATE TABLE talvo.notificacao_anexo (
  id_notificacao_anexo  NUMBER(12) NOT NULL,
  id_notificacao        NUMBER(12) NOT NULL,
  anexo                 BLOB,
  nome_arquivo          VARCHAR2(255),
  CONSTRAINT pk_notificacao_anexo PRIMARY KEY (id_notificacao_anexo)
);

CREATE SEQUENCE talvo.sq_notificacao_anexo START WITH 1;

-- Notification processes: what a notification is about (1 finance, 2 purchasing,
-- 7 invoices sent on dispatch, ...) and the address it goes out from by default.
CREATE TABLE talvo.processo_notificacao (
  id_processo_notificacao  NUMBER(6) NOT NULL,
  descricao                VARCHAR2(100),
  remetente_default        VARCHAR2(200),
  CONSTRAINT pk_processo_notificacao PRIMARY KEY (id_processo_notificacao)
);

-- Message templates of a notification process. The subject and message may hold
-- tags (<CLIENTE_RAZAO_SOCIAL> and the like) that the sender fills in.
CREATE TABLE talvo.auto_texto (
  id_auto_texto            NUMBER(10) NOT NULL,
  id_processo_notificacao  NUMBER(6),
  assunto                  VARCHAR2(500),
  mensagem                 VARCHAR2(4000),
  CONSTRAINT pk_auto_texto PRIMARY KEY (id_auto_texto)
);

-- The companies each user may work with. A user without rows here may work with
-- every company of TALVO_FIS.EMPRESA.
CREATE TABLE talvo.usuario_empresa (
  username        VARCHAR2(30) NOT NULL,
  codigo_empresa  NUMBER(4) NOT NULL,
  CONSTRAINT pk_usuario_empresa PRIMARY KEY (username, codigo_empresa)
);

-- The companies the session's user may work with (the company look-ups and
-- TALVO.PERMISSAO_EMPRESA read it): the user's own, or every company for a user
-- without any. Two parts that never both give rows, so the server counts the rows
-- of each instead of guessing a share of the companies for an OR of two EXISTS.
CREATE OR REPLACE VIEW talvo.empresas_permitidas AS
SELECT e.codigo_empresa
  FROM talvo_fis.empresa e, talvo.usuario_empresa u
 WHERE u.username = USER AND u.codigo_empresa = e.codigo_empresa
UNION ALL
SELECT e.codigo_empresa
  FROM talvo_fis.empresa e
 WHERE NOT EXISTS (SELECT 1 FROM talvo.usuario_empresa u WHERE u.username = USER);


-- Work rows of the receivables settlement being prepared, one per title. Private to
-- the session and kept across commits: the bank, cheque and conversion windows
-- commit while the settlement is under way.
CREATE GLOBAL TEMPORARY TABLE talvo.work_recebimento (
  sequencial_movimento_bancario  NUMBER,
  sequencial_cheque_pre          NUMBER,
  sequencial_titulo_receber      NUMBER,
  conta_acrescimo1               NUMBER,
  codigo_tipo_baixa              NUMBER(3),
  valor_bruto                    NUMBER(12,2),
  valor_liquido                  NUMBER(12,2),
  acrescimo1                     NUMBER(8,2),
  acrescimo2                     NUMBER(8,2),
  desconto1                      NUMBER(8,2),
  desconto2                      NUMBER(8,2),
  data                           DATE,
  conta_acrescimo2               NUMBER,
  conta_desconto1                NUMBER,
  conta_desconto2                NUMBER,
  observacao                     VARCHAR2(512)
) ON COMMIT PRESERVE ROWS;


-- Document templates: report layouts (TIPO 'R', in the report engine's own format) or
-- word-processor documents, with their run-time parameters and SQL data sets. A user
-- sees a template through the document group of its folder.
CREATE TABLE talvo.grupo_documento_usuario (
  id_grupo_documento  NUMBER(10) NOT NULL,
  usuario             VARCHAR2(30) NOT NULL,
  CONSTRAINT pk_grupo_documento_usuario PRIMARY KEY (id_grupo_documento, usuario)
);

CREATE TABLE talvo.grupo_documento_pasta (
  id_grupo_documento_pasta  NUMBER(10) NOT NULL,
  id_grupo_documento        NUMBER(10),
  descricao                 VARCHAR2(60),
  CONSTRAINT pk_grupo_documento_pasta PRIMARY KEY (id_grupo_documento_pasta)
);

CREATE TABLE talvo.modelo_documento (
  id_modelo_documento       NUMBER(10) NOT NULL,
  descricao                 VARCHAR2(100),
  tipo                      VARCHAR2(1),
  modelo                    BLOB,
  nome_arquivo              VARCHAR2(255),
  id_grupo_documento_pasta  NUMBER(10),
  CONSTRAINT pk_modelo_documento PRIMARY KEY (id_modelo_documento)
);

CREATE TABLE talvo.modelo_documento_query (
  id_modelo_documento_query  NUMBER(10) NOT NULL,
  id_modelo_documento        NUMBER(10) NOT NULL,
  nome                       VARCHAR2(30),
  comando_sql                CLOB,
  id_query_master            NUMBER(10),
  pesquisa                   NUMBER(1),
  CONSTRAINT pk_modelo_documento_query PRIMARY KEY (id_modelo_documento_query)
);

CREATE TABLE talvo.modelo_documento_parametro (
  id_modelo_documento_parametro  NUMBER(10) NOT NULL,
  id_modelo_documento            NUMBER(10) NOT NULL,
  nome                           VARCHAR2(30),
  label                          VARCHAR2(60),
  tipo                           VARCHAR2(20),
  valor_default                  VARCHAR2(255),
  tamanho                        NUMBER(5),
  ordem                          NUMBER(5),
  pesquisa_descricao             NUMBER(1),
  parametro_interno              NUMBER(1),
  id_modelo_documento_query      NUMBER(10),
  CONSTRAINT pk_modelo_documento_parametro PRIMARY KEY (id_modelo_documento_parametro)
);
