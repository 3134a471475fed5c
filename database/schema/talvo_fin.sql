-- Schema TALVO_FIN: customers, receivables, payables, banks and the postal registers.

-- Cities (municipalities). CODIGO is the older key some queries still join on;
-- it holds the same value as ID_CIDADE.
CREATE TABLE talvo_fin.cidade (
  id_cidade              NUMBER(10) NOT NULL,
  codigo                 NUMBER(10),
  descricao              VARCHAR2(100),
  uf                     VARCHAR2(2),
  codigo_municipio_ibge  NUMBER(7),
  CONSTRAINT pk_cidade PRIMARY KEY (id_cidade)
);

-- Postal codes and their city; the city and state of an address are reached
-- through its postal code.
CREATE TABLE talvo_fin.cep (
  cep            VARCHAR2(9) NOT NULL,
  codigo_cidade  NUMBER(10),
  logradouro     VARCHAR2(100),
  bairro         VARCHAR2(60),
  CONSTRAINT pk_cep PRIMARY KEY (cep)
);

-- Customers. ID_ENTIDADE links the customer to its entity (TALVO_VEN.ENTIDADE);
-- CGC is the CNPJ or CPF as typed, with its punctuation. UF "EX" marks a customer
-- abroad. The *_COBRANCA columns are the billing address when it differs.
CREATE TABLE talvo_fin.cliente (
  codigo_cliente                 NUMBER(10) NOT NULL,
  id_entidade                    NUMBER(10),
  razao_social                   VARCHAR2(100) NOT NULL,
  nome_fantazia                  VARCHAR2(100),
  tipo_pessoa                    VARCHAR2(1),
  cgc                            VARCHAR2(18),
  cgc_matriz                     VARCHAR2(18),
  inscricao_estadual             VARCHAR2(20),
  endereco                       VARCHAR2(100),
  numero                         VARCHAR2(10),
  bairro                         VARCHAR2(60),
  cep                            VARCHAR2(9),
  codigo_cidade                  NUMBER(10),
  cidade                         VARCHAR2(60),
  uf                             VARCHAR2(2),
  fone                           VARCHAR2(20),
  fax                            VARCHAR2(20),
  e_mail                         VARCHAR2(200),
  endereco_cobranca              VARCHAR2(100),
  bairro_cobranca                VARCHAR2(60),
  cep_cobranca                   VARCHAR2(9),
  cidade_cobranca                VARCHAR2(60),
  uf_cobranca                    VARCHAR2(2),
  contribuinte_icms              NUMBER(1) DEFAULT 1,
  consumidor_final               NUMBER(1) DEFAULT 0,
  suframa                        VARCHAR2(20),
  data_validade_suframa          DATE,
  limite_credito                 NUMBER(15,2),
  codigo_representante           NUMBER(10),
  sequencial_regiao_venda        NUMBER(10),
  sequencial_condicao_pagamento  NUMBER(10),
  sequencial_situacao_cliente    NUMBER(10),
  CONSTRAINT pk_cliente PRIMARY KEY (codigo_cliente)
);

-- Current accounts of the company at its banks.
CREATE TABLE talvo_fin.conta_corrente (
  sequencial_conta_corrente  NUMBER(10) NOT NULL,
  codigo_banco               NUMBER(4),
  codigo_empresa             NUMBER(4),
  nome                       VARCHAR2(100),
  agencia                    VARCHAR2(10),
  numero_conta               VARCHAR2(20),
  digito                     VARCHAR2(2),
  ativa                      NUMBER(1) DEFAULT 1,
  CONSTRAINT pk_conta_corrente PRIMARY KEY (sequencial_conta_corrente)
);

-- Banks. PROCEDURE_IMPRIME_BOLETO is the name of the plug-in export that prints
-- the bank's slips (looked up exactly as stored); SEQUENCIAL_CONTA_CORRENTE is the
-- bank's default account. The cheque layout columns position a cheque's fields.
CREATE TABLE talvo_fin.banco (
  codigo_banco                   NUMBER(4) NOT NULL,
  nome                           VARCHAR2(100),
  home_page                      VARCHAR2(200),
  banco_correspondente           NUMBER(1) DEFAULT 0,
  quantidade_linhas              NUMBER(4) DEFAULT 0,
  largura                        NUMBER(4) DEFAULT 0,
  impressao_oitavos              NUMBER(1) DEFAULT 0,
  quantidade_cheques             NUMBER(2) DEFAULT 0,
  digito_impressora_cheque       VARCHAR2(2),
  linha_valor                    NUMBER(4) DEFAULT 0,
  linha_extenso1                 NUMBER(4) DEFAULT 0,
  linha_extenso2                 NUMBER(4) DEFAULT 0,
  linha_nominal                  NUMBER(4) DEFAULT 0,
  linha_data                     NUMBER(4) DEFAULT 0,
  linha_ano                      NUMBER(4) DEFAULT 0,
  linha_vencimento               NUMBER(4),
  coluna_valor                   NUMBER(4) DEFAULT 0,
  coluna_extenso1                NUMBER(4) DEFAULT 0,
  coluna_extenso2                NUMBER(4) DEFAULT 0,
  coluna_nominal                 NUMBER(4) DEFAULT 0,
  coluna_data                    NUMBER(4) DEFAULT 0,
  coluna_ano                     NUMBER(4) DEFAULT 0,
  coluna_vencimento              NUMBER(4),
  coluna_valor_cheque2           NUMBER(4) DEFAULT 0,
  coluna_extenso1_cheque2        NUMBER(4) DEFAULT 0,
  coluna_extenso2_cheque2        NUMBER(4) DEFAULT 0,
  coluna_nominal_cheque2         NUMBER(4) DEFAULT 0,
  coluna_data_cheque2            NUMBER(4) DEFAULT 0,
  coluna_ano_cheque2             NUMBER(4) DEFAULT 0,
  coluna_valor_cheque3           NUMBER(4) DEFAULT 0,
  coluna_extenso1_cheque3        NUMBER(4) DEFAULT 0,
  coluna_extenso2_cheque3        NUMBER(4) DEFAULT 0,
  coluna_nominal_cheque3         NUMBER(4) DEFAULT 0,
  coluna_data_cheque3            NUMBER(4) DEFAULT 0,
  coluna_ano_cheque3             NUMBER(4) DEFAULT 0,
  descricao_vencimento           VARCHAR2(30),
  ano_quantidade_casas           NUMBER(1) DEFAULT 4,
  remessa_pagamento_eletronico   VARCHAR2(200),
  retorno_pagamento_eletronico   VARCHAR2(200),
  leiaute_pagfor                 VARCHAR2(20),
  codigo_ispb                    VARCHAR2(8),
  versao_leiaute_arquivo_pagfor  VARCHAR2(5),
  densidade_gravacao_pagfor      VARCHAR2(5),
  numero_inicial_remessa_pagfor  NUMBER(10) DEFAULT 1,
  taxa                           NUMBER(15,4),
  endereco                       VARCHAR2(100),
  cidade                         VARCHAR2(60),
  cep                            VARCHAR2(9),
  sequencial_conta_garantida     NUMBER(10),
  incide_fluxo                   NUMBER(1),
  sequencial_conta_cobranca      NUMBER(10),
  tipo_numeracao_boleto          VARCHAR2(1),
  numero_documento_boleto        VARCHAR2(1),
  procedure_imprime_boleto       VARCHAR2(100),
  codigo_empresa_banco           VARCHAR2(20),
  digito_empresa_banco           VARCHAR2(2),
  pos_id_titulo_codigo_barra     NUMBER(3),
  tam_id_titulo_codigo_barra     NUMBER(3),
  observacao_boleto              VARCHAR2(4000),
  numero_boleto                  NUMBER(15),
  remessa_cobranca_eletronica    VARCHAR2(200),
  retorno_cobranca_eletronica    VARCHAR2(200),
  prefixo_remessa                VARCHAR2(10),
  extensao_remessa               VARCHAR2(5),
  prefixo_retorno                VARCHAR2(10),
  extensao_retorno               VARCHAR2(5),
  local_pagamento                VARCHAR2(200),
  prefixo_boleto                 VARCHAR2(10),
  versao_leiaute_arquivo         VARCHAR2(5),
  versao_leiaute_lote            VARCHAR2(5),
  densidade_gravacao             VARCHAR2(5),
  sequencial_conta_corrente      NUMBER(10),
  CONSTRAINT pk_banco PRIMARY KEY (codigo_banco)
);

-- Collection species (how a title is collected): TIPO "CO" bank slip,
-- "CA" trade bill, "CT" card; MULTA and PERCENTUAL_MORA_DIARIA are the defaults
-- of the titles of that species.
CREATE TABLE talvo_fin.especie_cobranca (
  id_especie_cobranca     NUMBER(10) NOT NULL,
  descricao               VARCHAR2(100),
  tipo                    VARCHAR2(2),
  codigo_banco            NUMBER(4),
  multa                   NUMBER(7,4),
  percentual_mora_diaria  NUMBER(7,4),
  tipo_integracao_api     NUMBER(1) DEFAULT 0,
  id_integracao_api       NUMBER(10),
  CONSTRAINT pk_especie_cobranca PRIMARY KEY (id_especie_cobranca)
);

-- Receivable titles. NUMERO_TITULO of an invoiced title is the note number
-- followed by the two-digit instalment. ORIGEM: D various, P forecast,
-- F invoicing, T contract, A advance, M monthly fees, O conversion.
-- SITUACAO of the bank slip: G generated, I printed. SITUACAO_APROVACAO: P pending,
-- N awaiting approval, R rejected, other approved. DESCONTO is a percentage.
CREATE TABLE talvo_fin.titulo_receber (
  sequencial_titulo_receber  NUMBER(12) NOT NULL,
  codigo_empresa             NUMBER(4) NOT NULL,
  codigo_empresa_local       NUMBER(4),
  numero_titulo              VARCHAR2(20),
  numero_titulo_banco        VARCHAR2(30),
  descricao_titulo           VARCHAR2(200),
  codigo_cliente             NUMBER(10),
  codigo_cliente_emitente    NUMBER(10),
  codigo_representante       NUMBER(10),
  sequencial_nota_saida      NUMBER(12),
  sequencial_pedido          NUMBER(12),
  sequencial_especie_titulo  NUMBER(10),
  id_especie_cobranca        NUMBER(10),
  codigo_banco               NUMBER(4),
  sequencial_conta_corrente  NUMBER(10),
  seq_conta_correspondente   NUMBER(10),
  codigo_indice              NUMBER(4),
  codigo_empenho             NUMBER(10),
  codigo_objeto_custo        NUMBER(10),
  origem                     VARCHAR2(1),
  manual                     NUMBER(1) DEFAULT 0,
  data_emissao               DATE,
  data_vencimento            DATE,
  data_vencimento_original   DATE,
  valor                      NUMBER(15,2) NOT NULL,
  desconto                   NUMBER(7,4),
  data_desconto              DATE,
  abatimento                 NUMBER(15,2),
  multa                      NUMBER(15,4),
  mora_diaria                NUMBER(15,4),
  valor_fechamento_cambio    NUMBER(15,4),
  situacao                   VARCHAR2(1),
  situacao_duplicata         VARCHAR2(1),
  situacao_aprovacao         VARCHAR2(1),
  linha_digitavel_boleto     VARCHAR2(60),
  data_baixa                 DATE,
  usuario_criacao            VARCHAR2(30),
  data_criacao               DATE,
  usuario_aprova             VARCHAR2(30),
  data_aprova                DATE,
  observacao                 VARCHAR2(1024),
  id_frete_ctrc              NUMBER(12),
  CONSTRAINT pk_titulo_receber PRIMARY KEY (sequencial_titulo_receber)
);

CREATE SEQUENCE talvo_fin.sq_titulo_receber START WITH 1;

CREATE INDEX talvo_fin.ix_titulo_receber_nota ON talvo_fin.titulo_receber (sequencial_nota_saida);

-- Which note and order each receivable title belongs to.
CREATE TABLE talvo_fin.relacionamento_titulo_receber (
  id_relacionamento_titulo_receb  NUMBER(12) NOT NULL,
  sequencial_titulo_receber       NUMBER(12) NOT NULL,
  sequencial_nota_saida           NUMBER(12),
  sequencial_pedido               NUMBER(12),
  CONSTRAINT pk_relacionamento_titulo_receb PRIMARY KEY (id_relacionamento_titulo_receb)
);

CREATE SEQUENCE talvo_fin.sq_relacionamento_titulo_receb START WITH 1;

-- Bank-slip printing homologation: one row per current account and collection
-- species; without a row the account's slips of that species are not printed.
-- HOMOLOGADO 1: homologated, 0 or empty: still in homologation. CHAVE_BOLETO is
-- the slip's recorded fingerprint, kept scrambled, with the date, database user and
-- format version of its last recording; VERSAO_PATCH the system version it was
-- homologated on.
CREATE TABLE talvo_fin.homologacao_boleto (
  id_homologacao_boleto      NUMBER(10) NOT NULL,
  id_especie_cobranca        NUMBER(10) NOT NULL,
  sequencial_conta_corrente  NUMBER(10) NOT NULL,
  versao_patch               VARCHAR2(30),
  homologado                 NUMBER(1),
  chave_boleto               VARCHAR2(4000),
  data_chave_boleto          DATE,
  usuario_chave_boleto       VARCHAR2(30),
  versao_chave_boleto        NUMBER(10),
  CONSTRAINT pk_homologacao_boleto PRIMARY KEY (id_homologacao_boleto)
);

CREATE UNIQUE INDEX talvo_fin.ix_homologacao_boleto_conta
  ON talvo_fin.homologacao_boleto (sequencial_conta_corrente, id_especie_cobranca);

-- Releases of past due dates of payable titles: a row lets that user keep that
-- due date, already past, on the supplier's title. A due date from today on
-- needs no release.
CREATE TABLE talvo_fin.liberacao_vencimento_pagar (
  codigo_empresa     NUMBER(4) NOT NULL,
  codigo_fornecedor  NUMBER(10) NOT NULL,
  numero_titulo      VARCHAR2(20) NOT NULL,
  usuario_liberado   VARCHAR2(30) NOT NULL,
  data_vencimento    DATE NOT NULL,
  CONSTRAINT pk_liberacao_vencimento_pagar
    PRIMARY KEY (codigo_empresa, codigo_fornecedor, numero_titulo, usuario_liberado, data_vencimento)
);

-- Payable titles. ID_FRETE_CTRC: the freight bill that generated the title.
CREATE TABLE talvo_fin.titulo_pagar (
  sequencial_titulo_pagar  NUMBER(12) NOT NULL,
  codigo_empresa           NUMBER(4) NOT NULL,
  codigo_fornecedor        NUMBER(10),
  numero_titulo            VARCHAR2(20),
  data_emissao             DATE,
  data_vencimento          DATE,
  valor                    NUMBER(15,2) NOT NULL,
  codigo_empenho           NUMBER(10),
  codigo_objeto_custo      NUMBER(10),
  observacao               VARCHAR2(1024),
  situacao                 VARCHAR2(1) DEFAULT 'A',
  id_frete_ctrc            NUMBER(12),
  CONSTRAINT pk_titulo_pagar PRIMARY KEY (sequencial_titulo_pagar)
);

CREATE SEQUENCE talvo_fin.sq_titulo_pagar START WITH 1;
