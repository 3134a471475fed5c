-- Schema TALVO_FIN: customers, receivables, payables, banks and the postal registers.

-- Cities (municipalities). CODIGO is the older key some queries still join on;
-- it holds the same value as ID_CIDADE.
CREATE TABLE talvo_fin.cidade (
  id_cidade              NUMBER(10) NOT NULL,
  codigo                 NUMBER(10),
  descricao              VARCHAR2(100),
  uf                     VARCHAR2(2),
  codigo_municipio_ibge  NUMBER(7),
  latitude                 VARCHAR2(20),
  longitude                VARCHAR2(20),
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
  enviar_arquivo_expedicao_email NUMBER(1) DEFAULT 0,
  id_layout_arquivo_exp_rec      NUMBER(10),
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
  orgao_publico                  NUMBER(1) DEFAULT 0,
  regime_ricms_decreto_49113     NUMBER(1) DEFAULT 0,
  ativo_safe_trace         NUMBER(1) DEFAULT 0,
  forma_analise_credito          NUMBER(2),
  id_tipo_analise_credito        NUMBER(10),
  sequencial_tipo_cliente        NUMBER(10),
  sequencial_modelo_rotulo       NUMBER(10),
  caixa_postal                   VARCHAR2(10),
  e_mail_cobranca                VARCHAR2(100),
  fone_cobranca                  VARCHAR2(20),
  fax_cobranca                   VARCHAR2(20),
  caixa_postal_cobranca          VARCHAR2(10),
  numero_cobranca                VARCHAR2(10),
  codigo_conta_contabil          NUMBER(10),
  ponto_referencia               VARCHAR2(100),
  -- coordinates and the route provider ids of the customer's address
  latitude                      VARCHAR2(20),
  longitude                     VARCHAR2(20),
  id_uf_ravex                   VARCHAR2(60),
  id_cidade_ravex               VARCHAR2(60),
  id_integracao_ravex           VARCHAR2(60),
  contato                       VARCHAR2(100),
  utiliza_mora_diaria            NUMBER(1),
  percentual_mora_diaria         NUMBER(7,4),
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
  sequencial_agencia         NUMBER(10),
  id_tipo_conta              VARCHAR2(2),
  codigo_cedente             VARCHAR2(20),
  digito_cedente             VARCHAR2(2),
  codigo_operacao            VARCHAR2(10),
  codigo_empresa_banco       VARCHAR2(20),
  identificacao_empresa_cobranca VARCHAR2(20),
  codigo_convenio_pagamento  VARCHAR2(20),
  nome_beneficiario          VARCHAR2(100),
  imprime_endereco_cedente   NUMBER(1) DEFAULT 0,
  endereco                   VARCHAR2(100),
  numero                     VARCHAR2(10),
  bairro                     VARCHAR2(60),
  cidade                     VARCHAR2(60),
  uf                         VARCHAR2(2),
  cep                        VARCHAR2(9),
  uso_banco_cobranca         VARCHAR2(10),
  imprime_digito_verificador NUMBER(1) DEFAULT 1,
  nosso_numero_regra_padrao  NUMBER(1) DEFAULT 0,
  aceite_cobranca            VARCHAR2(1),
  cip                        VARCHAR2(3),
  posto_agencia              VARCHAR2(5),
  imprime_sacador_avalista   NUMBER(1) DEFAULT 0,
  sacador_avalista           VARCHAR2(100),
  cpf_cnpj_avalista          VARCHAR2(18),
  boleto_responsabilidade    VARCHAR2(1),
  linha_digitavel_recib_pagador NUMBER(1) DEFAULT 0,
  utiliza_cobrebemx          NUMBER(1) DEFAULT 0,
  utiliza_observacao_boleto  NUMBER(1) DEFAULT 0,
  observacao_boleto          VARCHAR2(4000),
  gerar_obs_padrao_variaveis NUMBER(1) DEFAULT 0,
  numero_boleto              NUMBER(15),
  nosso_numero_ini           NUMBER(15),
  nosso_numero_fim           NUMBER(15),
  prefixo_boleto             VARCHAR2(10),
  quantidade_resta_msg       NUMBER(10),
  flag_mensagem              NUMBER(1) DEFAULT 0,
  tipo_impressao_plugboleto  NUMBER(1) DEFAULT 0,
  seq_conta_correspondente   NUMBER(10),
  tipo_remessa               VARCHAR2(2),
  id_conta_plugboleto        VARCHAR2(60),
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
  html_boleto_cobrebemx          VARCHAR2(4000),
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
  codigo_carteira         VARCHAR2(10),
  taxa_adicional          NUMBER(15,2),
  valor_minimo            NUMBER(15,2),
  impressao_vencimento_fat VARCHAR2(1),
  nao_emite_boleto_faturamento NUMBER(1) DEFAULT 0,
  tipo_identificador_boleto NUMBER(1),
  cobranca_registrada     NUMBER(1),
  sequencial_especie_titulo NUMBER(10),
  codigo_empenho          NUMBER(10),
  -- Card checkout (TIPO_INTEGRACAO_API 1): the message template of the payment link and the
  -- percentage the pre-authorisation adds to the order's value.
  id_auto_texto_integracao   NUMBER(10),
  prec_acresc_pre_autorizado NUMBER(7,4),
  -- 1: the collection is sent to the bank electronically.
  cobranca_eletronica        NUMBER(1) DEFAULT 0,
  -- Set: the species' slips are registered through the registration service.
  id_convenio_plugboleto     VARCHAR2(60),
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
  codigo_cedente             NUMBER(10),
  codigo_tipo_baixa          NUMBER(4),
  valor_recebido             NUMBER(15,2),
  usuario_baixa              VARCHAR2(30),
  comissao                   NUMBER(7,4),
  prazo_responsabilidade     NUMBER(5),
  despesas                   NUMBER(15,2),
  numero_cobranca            NUMBER(10),
  valor_lucro_perda          NUMBER(15,2),
  data_lucro_perda           DATE,
  codigo_indice_lucro_perda  NUMBER(4),
  sequencial_bordero         NUMBER(10),
  banco_correspondente       NUMBER(4),
  nosso_numero_bcocorrespondente VARCHAR2(30),
  observacao                 VARCHAR2(1024),
  data_fechamento_cambio     DATE,
  valor_cambio_faturamento   NUMBER(15,6),
  data_baixa_perda           DATE,
  retornado_carteira_cobranca NUMBER(1),
  id_contrato                NUMBER(10),
  sequencial_romaneio        NUMBER(12),
  sequencial_titulo_anterior NUMBER(12),
  data_reabertura            DATE,
  usuario_reabertura         NUMBER(10),
  numero_recno_dataflex      VARCHAR2(20),
  data_integracao            DATE,
  id_integracao_plugboleto   VARCHAR2(60),
  id_frete_ctrc              NUMBER(12),
  supplier_codigo_autorizacao VARCHAR2(60),
  codigo_empresa_origem      NUMBER(4),
  juros                      NUMBER(15,4),
  juros_banco                NUMBER(15,4),
  juros_cheque               NUMBER(15,4),
  juros_dinheiro             NUMBER(15,4),
  tipo_remessa               VARCHAR2(2),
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
  titulo_adiantamento             NUMBER(1) DEFAULT 0,  -- 1: an advance, not renumbered at print
  id_venda_pdv                    NUMBER(12),           -- the point-of-sale sale the title came from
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

-- Title species (DUP duplicata, NP promissory note, ...): the kind of document a
-- receivable title is.
CREATE TABLE talvo_fin.especie_titulo (
  sequencial_especie_titulo  NUMBER(10) NOT NULL,
  codigo_especie             VARCHAR2(5) NOT NULL,
  descricao                  VARCHAR2(60),
  necessita_aprovacao        NUMBER(1) DEFAULT 0,
  -- 1: the cost split of a payable title of the species must add up to its value.
  obrigatorio_rateio_custo_pagar  NUMBER(1) DEFAULT 0,
  -- 1: titles of the species go to the bank in a remittance.
  remessa_bancaria           NUMBER(1) DEFAULT 0,
  CONSTRAINT pk_especie_titulo PRIMARY KEY (sequencial_especie_titulo)
);

-- Sales agents (representatives) and the entity each one is.
CREATE TABLE talvo_fin.representante (
  codigo_representante  NUMBER(10) NOT NULL,
  id_entidade           NUMBER(10),
  razao_social          VARCHAR2(100) NOT NULL,
  fone                   VARCHAR2(20),
  e_mail                 VARCHAR2(200),
  codigo_tipo_comissao   NUMBER(4),
  CONSTRAINT pk_representante PRIMARY KEY (codigo_representante)
);

-- Currencies and indexes; CIFRA is the symbol shown beside amounts ("R$", "US$").
CREATE TABLE talvo_fin.indice (
  codigo_indice  NUMBER(4) NOT NULL,
  descricao      VARCHAR2(60),
  mascara        VARCHAR2(20),
  cifra          VARCHAR2(5),
  simbolo        VARCHAR2(5),
  CONSTRAINT pk_indice PRIMARY KEY (codigo_indice)
);

-- Daily rate of an index against the national currency.
CREATE TABLE talvo_fin.valor_indice (
  codigo_indice  NUMBER(4) NOT NULL,
  data           DATE NOT NULL,
  valor          NUMBER(15,6),
  CONSTRAINT pk_valor_indice PRIMARY KEY (codigo_indice, data)
);

-- Borderôs: batches of titles negotiated with a bank.
CREATE TABLE talvo_fin.bordero (
  sequencial_bordero         NUMBER(10) NOT NULL,
  codigo_empresa             NUMBER(4),
  codigo_banco               NUMBER(4),
  data_bordero               DATE,
  descricao                  VARCHAR2(100),
  -- The negotiation: with a bank (agency, account), an associated company or a
  -- factoring company; its rates and amounts.
  sequencial_agencia         NUMBER(10),
  sequencial_conta_corrente  NUMBER(10),
  codigo_empresa_coligada    NUMBER(4),
  codigo_factoring           NUMBER(10),
  id_produto_financeiro      NUMBER(10),
  codigo_representante       NUMBER(10),
  data                       DATE,
  taxa                       NUMBER(9,4),
  custo_registro             NUMBER(15,2),
  valor_bruto                NUMBER(15,2),
  valor_juros                NUMBER(15,2),
  valor_tarifa               NUMBER(15,2),
  recompra                   NUMBER(15,2),
  outras_taxas               NUMBER(15,2),
  valor_liquido              NUMBER(15,2),
  CONSTRAINT pk_bordero PRIMARY KEY (sequencial_bordero)
);

-- Receipts of a receivable title: one row per settlement posted on it, in the
-- currency it was received in. The title is settled (DATA_BAIXA) once the receipts
-- reach its value.
CREATE TABLE talvo_fin.recebimento_titulo (
  sequencial_recebimento_titulo  NUMBER(12) NOT NULL,
  sequencial_titulo_receber      NUMBER(12) NOT NULL,
  data                           DATE,
  valor                          NUMBER(15,2),
  codigo_tipo_baixa              NUMBER(4),
  moeda_recebimento              NUMBER(4),
  cancelado                      NUMBER(1) DEFAULT 0,
  -- A bank settlement's rows: its movement and the settlement's amounts and accounts.
  sequencial_movimento_bancario  NUMBER(12),
  valor_bruto                    NUMBER(12,2),
  valor_liquido                  NUMBER(12,2),
  acrescimo1                     NUMBER(8,2),
  acrescimo2                     NUMBER(8,2),
  desconto1                      NUMBER(8,2),
  desconto2                      NUMBER(8,2),
  conta_acrescimo1               NUMBER(10),
  conta_acrescimo2               NUMBER(10),
  conta_desconto1                NUMBER(10),
  conta_desconto2                NUMBER(10),
  observacao                     VARCHAR2(512),
  CONSTRAINT pk_recebimento_titulo PRIMARY KEY (sequencial_recebimento_titulo)
);

CREATE SEQUENCE talvo_fin.sq_recebimento_titulo START WITH 1;

-- Settlement types; TIPO: C cheque, B bank, N, F, D posted directly, V conversion,
-- X cancellation (the value leaves the title without being received).
CREATE TABLE talvo_fin.tipo_baixa (
  codigo_tipo_baixa  NUMBER(4) NOT NULL,
  descricao          VARCHAR2(60),
  -- "CD": settlement by compensation against receivables.
  tipo               VARCHAR2(2),
  -- 1: offered when settling receivable titles.
  receber            NUMBER(1) DEFAULT 0,
  -- A bank settlement's proposed account and history, and whether the user may change them.
  sequencial_conta_corrente  NUMBER(10),
  permite_alterar_conta      NUMBER(1) DEFAULT 1,
  codigo_historico_bancario  NUMBER(6),
  permite_alterar_historico  NUMBER(1) DEFAULT 1,
  -- 1: a paying movement of payable titles (with TIPO "B", "C" or "D"), which the
  -- payment receipts count.
  pagar              NUMBER(1) DEFAULT 0,
  -- 2: a conversion under this type moves the agents' commission to the new titles.
  gerar_estorno_comissao     NUMBER(1) DEFAULT 0,
  CONSTRAINT pk_tipo_baixa PRIMARY KEY (codigo_tipo_baixa)
);

-- Stored bank slips: one row per PDF made for a title; the newest by DATA_CRIACAO
-- is the title's current slip.
CREATE TABLE talvo_fin.titulo_receber_boleto (
  id_titulo_receber_boleto   NUMBER(12) NOT NULL,
  sequencial_titulo_receber  NUMBER(12) NOT NULL,
  nome_arquivo               VARCHAR2(255),
  boleto_impresso            BLOB,
  usuario_criacao            VARCHAR2(30),
  data_criacao               DATE,
  origem                     VARCHAR2(1),
  valor_boleto               NUMBER(15,2),
  justificativa              VARCHAR2(1000),
  linha_instrucao_1          VARCHAR2(200),
  linha_instrucao_2          VARCHAR2(200),
  linha_instrucao_3          VARCHAR2(200),
  linha_instrucao_4          VARCHAR2(200),
  linha_instrucao_5          VARCHAR2(200),
  linha_instrucao_6          VARCHAR2(200),
  linha_instrucao_7          VARCHAR2(200),
  linha_instrucao_8          VARCHAR2(200),
  mensagem_completa          VARCHAR2(4000),
  CONSTRAINT pk_titulo_receber_boleto PRIMARY KEY (id_titulo_receber_boleto)
);

CREATE SEQUENCE talvo_fin.sq_titulo_receber_boleto START WITH 1;

-- What kept a title's bank slip from being made in a slip run.
CREATE TABLE talvo_fin.titulo_receb_inconsistencia (
  id_titulo_receb_inconsistencia  NUMBER(12) NOT NULL,
  sequencial_titulo_receber       NUMBER(12) NOT NULL,
  descricao                       VARCHAR2(4000),
  data                            DATE,
  CONSTRAINT pk_titulo_receb_inconsistencia PRIMARY KEY (id_titulo_receb_inconsistencia)
);

CREATE SEQUENCE talvo_fin.sq_titulo_receb_inconsistencia START WITH 1;

-- Free observation rows of a title (used by the co-operatives): day, note, series, value.
CREATE TABLE talvo_fin.titulo_receber_observacao (
  id_titulo_receber_observacao  NUMBER(12) NOT NULL,
  sequencial_titulo_receber     NUMBER(12) NOT NULL,
  observacao1                   VARCHAR2(100),
  observacao2                   VARCHAR2(100),
  observacao3                   VARCHAR2(100),
  observacao4                   VARCHAR2(100),
  CONSTRAINT pk_titulo_receber_observacao PRIMARY KEY (id_titulo_receber_observacao)
);

CREATE SEQUENCE talvo_fin.sq_titulo_receber_observacao START WITH 1;

-- Finance parameters per company. OBRIGATORIO_OBJETO_CUSTO 1: a new title needs a
-- cost object; CODIGO_ESPECIE_COBRANCA 0: the company does not collect through
-- collection species; OBRIG_APROV_RECEBER_MANUAIS 1: manual titles need approval.
CREATE TABLE talvo_fin.parametros (
  codigo_empresa               NUMBER(4) NOT NULL,
  obrigatorio_objeto_custo     NUMBER(1) DEFAULT 0,
  codigo_especie_cobranca      NUMBER(10) DEFAULT 1,
  juros_mora                   NUMBER(7,4),
  obrig_aprov_receber_manuais  NUMBER(1) DEFAULT 0,
  enviar_email_boleto          NUMBER(1) DEFAULT 0,
  id_auto_texto                NUMBER(10),
  id_parametro                    NUMBER(10),
  codigo_empresa_local_tit_pagar  NUMBER(4),
  dias_vencimento_futuro_pagar    NUMBER(5) DEFAULT 0,
  dias_minimo_vencimento          NUMBER(5) DEFAULT 0,
  altera_titulo_pagar             NUMBER(1) DEFAULT 0,
  -- The occurrence that compensates a supplier advance.
  ocorrencia_adiantamento         NUMBER(10),
  qtde_aprovacao_financeira       NUMBER(2) DEFAULT 1,
  imprime_comprovante_entrega  NUMBER(1) DEFAULT 0,
  caminho_imagens_cobrebemx    VARCHAR2(255),
  separador_sufixo_parcela     VARCHAR2(1),
  formato_sufixo_parcela       VARCHAR2(10),
  -- Settlement: the accounts of the additions and discounts and what each one takes
  -- (1 = on), and the species of a received cheque.
  rec_acrescimo1               NUMBER(10),
  rec_acrescimo2               NUMBER(10),
  rec_desconto1                NUMBER(10),
  rec_desconto2                NUMBER(10),
  rec_acrescimo1_multa         NUMBER(1) DEFAULT 0,
  rec_acrescimo1_mora          NUMBER(1) DEFAULT 0,
  rec_acrescimo2_multa         NUMBER(1) DEFAULT 0,
  rec_acrescimo2_mora          NUMBER(1) DEFAULT 0,
  rec_desconto1_desconto_ate   NUMBER(1) DEFAULT 0,
  rec_desconto1_abatimento     NUMBER(1) DEFAULT 0,
  rec_desconto2_desconto_ate   NUMBER(1) DEFAULT 0,
  rec_desconto2_abatimento     NUMBER(1) DEFAULT 0,
  sequencial_especie_cheque    NUMBER(10),
  -- Which amounts and accounts the settlement detail lets the user change (1 = yes).
  rec_acrescimo1_permite_conta NUMBER(1) DEFAULT 0,
  rec_acrescimo2_permite_conta NUMBER(1) DEFAULT 0,
  rec_acrescimo1_permite_valor NUMBER(1) DEFAULT 0,
  rec_acrescimo2_permite_valor NUMBER(1) DEFAULT 0,
  rec_desconto1_permite_conta  NUMBER(1) DEFAULT 0,
  rec_desconto2_permite_conta  NUMBER(1) DEFAULT 0,
  rec_desconto1_permite_valor  NUMBER(1) DEFAULT 0,
  rec_desconto2_permite_valor  NUMBER(1) DEFAULT 0,
  -- Collection instructions: the highest code the instruction window offers, and
  -- those a goods return gives by extent, species delivery and kind.
  codigo_instrucao_cobranca    NUMBER(6),
  codigo_instrucao_parcial     NUMBER(6),
  codigo_instrucao_integral    NUMBER(6),
  instrucao_parcial_deposito   NUMBER(6),
  instrucao_integral_deposito  NUMBER(6),
  classificacao_sem_envio      NUMBER(6),
  classificacao_com_envio      NUMBER(6),
  devolucao_outra_venda_c_envio NUMBER(6),
  devolucao_outra_venda_s_envio NUMBER(6),
  imprime_boleto_laser          NUMBER(1),
  CONSTRAINT pk_parametros_fin PRIMARY KEY (codigo_empresa)
);

-- Supplier advances: a payable title paid ahead, reimbursed by receivable titles
-- (ADIANTAMENTO_RESARCIMENTO) or compensated by payments of the payable title.
CREATE TABLE talvo_fin.adiantamento_fornecedor (
  id_adiantamento_fornecedor  NUMBER(10) NOT NULL,
  sequencial_titulo_pagar     NUMBER(12),
  valor_adiantamento          NUMBER(15,2),
  data_criacao                DATE,
  CONSTRAINT pk_adiantamento_fornecedor PRIMARY KEY (id_adiantamento_fornecedor)
);

CREATE TABLE talvo_fin.adiantamento_resarcimento (
  id_adiantamento_fornecedor  NUMBER(10) NOT NULL,
  sequencial_titulo_receber   NUMBER(12) NOT NULL,
  CONSTRAINT pk_adiantamento_resarcimento PRIMARY KEY (id_adiantamento_fornecedor, sequencial_titulo_receber)
);

-- The documents a title came from, as the title editor shows them.
CREATE VIEW talvo_fin.v_relacionamento_titulo_receb AS
SELECT rt.sequencial_titulo_receber,
       ns.especie || ' ' || ns.nota_saida || '/' || ns.serie numero_documento
  FROM talvo_fin.relacionamento_titulo_receber rt, talvo_mat.nota_saida ns
 WHERE ns.sequencial_nota_saida = rt.sequencial_nota_saida;

-- Points of sale (fiscal-coupon printers, ECF) of the company.
CREATE TABLE talvo_fin.pdv (
  sequencial_pdv  NUMBER(10) NOT NULL,
  codigo_pdv      VARCHAR2(20),
  nome_pdv        VARCHAR2(100),
  codigo_empresa  NUMBER(4),
  modelo          VARCHAR2(30),
  numero_serie    VARCHAR2(30),
  CONSTRAINT pk_pdv PRIMARY KEY (sequencial_pdv)
);

-- Blocking and release history of a customer: TIPO "B" blocked, "L" released. The
-- latest entry (DATA, then ID_HISTORICO_BLOQUEIO) is the customer's state.
CREATE TABLE talvo_fin.historico_bloqueio_cliente (
  id_historico_bloqueio  NUMBER(12) NOT NULL,
  codigo_cliente         NUMBER(10) NOT NULL,
  data                   DATE,
  tipo                   VARCHAR2(1),
  motivo                 VARCHAR2(4000),
  CONSTRAINT pk_historico_bloqueio_cliente PRIMARY KEY (id_historico_bloqueio)
);

-- Collection instructions of a receivable title: ORIGEM "A" made by the system with
-- the title, "M" typed by a user. USUARIO is the numeric user id, USUARIO_CRIACAO the
-- database user name; ID_BOLETIM_OCORRENCIA_DEV marks an instruction made by a
-- financial return, kept by that program only.
CREATE TABLE talvo_fin.instrucao_titulo (
  sequencial_instrucao_receber  NUMBER(12) NOT NULL,
  sequencial_titulo_receber     NUMBER(12) NOT NULL,
  codigo_instrucao_cobranca     NUMBER(6),
  origem                        VARCHAR2(1),
  complemento                   VARCHAR2(100),
  data                          DATE,
  usuario                       NUMBER(10),
  usuario_criacao               VARCHAR2(30),
  observacao                    VARCHAR2(1024),
  data_criacao                  DATE,
  situacao_aprovacao            VARCHAR2(1),
  id_boletim_ocorrencia_dev     NUMBER(12),
  seq_conta_corrente            NUMBER(10),
  sequencial_remessa            NUMBER(12),
  sequencial_retorno            NUMBER(12),
  CONSTRAINT pk_instrucao_titulo PRIMARY KEY (sequencial_instrucao_receber)
);

CREATE SEQUENCE talvo_fin.sq_instrucao_titulo START WITH 1;

-- Daily value of each index. TALVO_FIN.VALOR_INDICE(index, date) answers the
-- value of the latest day up to the date; the national currency is always 1.
CREATE TABLE talvo_fin.cotacao_indice (
  codigo_indice  NUMBER(4) NOT NULL,
  data           DATE NOT NULL,
  valor          NUMBER(15,6) NOT NULL,
  CONSTRAINT pk_cotacao_indice PRIMARY KEY (codigo_indice, data)
);

-- The species each database user may use on payable titles (USUARIO in upper case).
CREATE TABLE talvo_fin.especie_titulo_usuario (
  id_especie_titulo  NUMBER(10) NOT NULL,
  usuario            VARCHAR2(30) NOT NULL,
  CONSTRAINT pk_especie_titulo_usuario PRIMARY KEY (id_especie_titulo, usuario)
);

-- Payable titles. ORIGEM: M entry invoices, T contracts, A supplier advance,
-- D other expenses, P forecast, C academic, O currency conversion, L payroll.
-- SITUACAO_APROVACAO: N pending, V visaed, A approved, R not approved. TIPO_DESCONTO
-- P percentage, V value. A title is settled when DATA_BAIXA is set.
CREATE TABLE talvo_fin.titulo_pagar (
  sequencial_titulo_pagar        NUMBER(12) NOT NULL,
  codigo_objeto_custo            NUMBER(10),
  codigo_empenho                 NUMBER(10),
  codigo_fornecedor              NUMBER(10),
  data_emissao                   DATE,
  data_vencimento_original       DATE,
  data_vencimento                DATE,
  valor                          NUMBER(15,2) DEFAULT 0 NOT NULL,
  numero_titulo                  VARCHAR2(20),
  multa                          NUMBER(15,4) DEFAULT 0,
  mora_diaria                    NUMBER(15,4) DEFAULT 0,
  desconto                       NUMBER(15,4) DEFAULT 0,
  data_desconto                  DATE,
  data_baixa                     DATE,
  valor_pago                     NUMBER(15,2) DEFAULT 0,
  sequencial_especie_titulo      NUMBER(10),
  origem                         VARCHAR2(1),
  justificativa                  VARCHAR2(400),
  usuario_baixa                  VARCHAR2(30),
  abatimento                     NUMBER(15,2) DEFAULT 0,
  despesas                       NUMBER(15,2) DEFAULT 0,
  codigo_empresa                 NUMBER(4) NOT NULL,
  codigo_indice                  NUMBER(4),
  numero_titulo_banco            VARCHAR2(30),
  codigo_tipo_baixa              NUMBER(4),
  numero_recno_dataflex          NUMBER(12) DEFAULT 0,
  codigo_usuario                 NUMBER(10),
  codigo_banco                   NUMBER(4),
  desconto_diario                NUMBER(15,4) DEFAULT 0,
  sequencial_nota_entrada        NUMBER(12),
  juros_multa                    NUMBER(15,2) DEFAULT 0,
  juros_mora                     NUMBER(15,2) DEFAULT 0,
  finalidade_cheque              VARCHAR2(100),
  observacao                     VARCHAR2(4000),
  finalidade_titulo              VARCHAR2(100),
  codigo_representante           NUMBER(10),
  codigo_cliente                 NUMBER(10),
  pedido_cheque                  NUMBER(1) DEFAULT 0,
  codigo_banco_fornecedor        NUMBER(4),
  codigo_agencia_fornecedor      VARCHAR2(10),
  digito_agencia_fornecedor      VARCHAR2(2),
  conta_corrente_fornecedor      VARCHAR2(20),
  digito_conta_fornecedor        VARCHAR2(2),
  nosso_numero                   VARCHAR2(20),
  ano_nosso_numero               NUMBER(4),
  status_pagfor                  VARCHAR2(2),
  data_baixa_pagfor              DATE,
  carteira                       VARCHAR2(5),
  valor_documento                NUMBER(15,2),
  fator_vencimento               VARCHAR2(4),
  modalidade_pagamento           VARCHAR2(3),
  campo_livre                    VARCHAR2(30),
  finalidade_doc                 VARCHAR2(5),
  digito_codigo_barra            VARCHAR2(1),
  tipo_documento                 VARCHAR2(5),
  usuario_aprovacao_pagto        VARCHAR2(30),
  data_aprovacao_pagto           DATE,
  instrucao                      VARCHAR2(200),
  id_contrato                    NUMBER(10),
  valor_juros                    NUMBER(15,2) DEFAULT 0,
  situacao_aprovacao             VARCHAR2(1) DEFAULT 'N',
  documento                      VARCHAR2(30),
  usuario_criacao                VARCHAR2(30),
  codigo_empresa_local           NUMBER(4),
  tipo_conta                     VARCHAR2(2),
  usuario_redirecionamento       VARCHAR2(30),
  data_integracao                DATE,
  data_envio                     DATE,
  data_criacao                   DATE,
  razao_social_favorecido        VARCHAR2(100),
  tipo_pessoa_favorecido         VARCHAR2(1),
  cnpj_cpf_favorecido            VARCHAR2(18),
  valor_carteira                 NUMBER(15,2) DEFAULT 0,
  excluir_fluxo_caixa            NUMBER(1) DEFAULT 0,
  data_redirecionamento          DATE,
  taxa_boleto                    NUMBER(15,2) DEFAULT 0,
  tipo_desconto                  VARCHAR2(1) DEFAULT 'P',
  data_fechamento_cambio         DATE,
  valor_fechamento_cambio        NUMBER(15,4),
  compra_gado_aprovada           NUMBER(1),
  id_integracao_contabil         NUMBER(12),
  id_boletim_ocorrencia_dev      NUMBER(12),
  id_boletim_ocorrencia_gnre     NUMBER(12),
  sequencial_tributacao_entrada  NUMBER(12),
  codigo_favorecido              NUMBER(10),
  id_cte_viagem                  NUMBER(12),
  titulo_icms_frete              NUMBER(1),
  id_adiantamento_fornecedor     NUMBER(12),
  pagamento_antecipado_liberado  NUMBER(1),
  sequencial_romaneio            NUMBER(12),
  observacao_pagfor              VARCHAR2(4000),
  id_conta_corrente_entidade     NUMBER(10),
  id_contrato_cambio             NUMBER(10),
  id_ordem_venda                 NUMBER(12),
  situacao                 VARCHAR2(1) DEFAULT 'A',
  id_frete_ctrc            NUMBER(12),
  CONSTRAINT pk_titulo_pagar PRIMARY KEY (sequencial_titulo_pagar)
);

CREATE SEQUENCE talvo_fin.sq_titulo_pagar START WITH 1;

CREATE INDEX talvo_fin.ix_titulo_pagar_fornecedor ON talvo_fin.titulo_pagar (codigo_fornecedor);

-- The approval steps of a payable title: TIPO V visa, A approval, R refusal,
-- C creation; the latest row of a kind is the one shown.
CREATE TABLE talvo_fin.titulo_pagar_aprovacao (
  id_titulo_pagar_aprovacao  NUMBER(12) NOT NULL,
  sequencial_titulo_pagar    NUMBER(12),
  tipo                       VARCHAR2(1) NOT NULL,
  usuario                    VARCHAR2(30),
  data                       DATE,
  sequencial_instrucao_receber NUMBER(12),
  CONSTRAINT pk_titulo_pagar_aprovacao PRIMARY KEY (id_titulo_pagar_aprovacao)
);

CREATE SEQUENCE talvo_fin.sq_titulo_pagar_aprovacao START WITH 1;

-- Bank accounts of entities; ID_ENTIDADE_FAVORECIDO names the entity that
-- receives payments made to the account.
CREATE TABLE talvo_fin.conta_corrente_entidade (
  id_conta_corrente_entidade  NUMBER(10) NOT NULL,
  id_entidade                 NUMBER(10) NOT NULL,
  id_entidade_favorecido      NUMBER(10),
  cnpj_cpf                    VARCHAR2(18),
  tipo_pessoa                 VARCHAR2(1),
  codigo_banco                NUMBER(4),
  agencia                     VARCHAR2(10),
  digito_agencia              VARCHAR2(2),
  conta                       VARCHAR2(20),
  digito_conta                VARCHAR2(2),
  tipo_pessoa_favorecido      VARCHAR2(1),
  -- 0: the account is no longer used.
  ativa                       NUMBER(1) DEFAULT 1,
  CONSTRAINT pk_conta_corrente_entidade PRIMARY KEY (id_conta_corrente_entidade)
);

-- Contract types (TIPO FO supply, DP expenses, CG cattle purchase, ...) and contracts.
CREATE TABLE talvo_fin.tipo_contrato (
  id_tipo_contrato  NUMBER(10) NOT NULL,
  descricao         VARCHAR2(60),
  tipo              VARCHAR2(2),
  -- The supplier of the type's titles when the contract names none.
  codigo_fornecedor_tit  NUMBER(10),
  CONSTRAINT pk_tipo_contrato PRIMARY KEY (id_tipo_contrato)
);

CREATE TABLE talvo_fin.contrato (
  id_contrato        NUMBER(10) NOT NULL,
  id_tipo_contrato   NUMBER(10),
  codigo_fornecedor  NUMBER(10),
  descricao          VARCHAR2(100),
  codigo_empresa     NUMBER(4),
  data               DATE,
  data_vencimento    DATE,
  valor              NUMBER(15,2),
  CONSTRAINT pk_contrato PRIMARY KEY (id_contrato)
);

-- Exchange contracts that close a foreign-currency payable title at a rate.
CREATE TABLE talvo_fin.contrato_cambio (
  id_contrato_cambio       NUMBER(10) NOT NULL,
  sequencial_titulo_pagar  NUMBER(12),
  sequencial_titulo_receber NUMBER(12),
  valor_cambio             NUMBER(15,6),
  data_fechamento          DATE,
  CONSTRAINT pk_contrato_cambio PRIMARY KEY (id_contrato_cambio)
);

-- Occurrence kinds of payable titles. An occurrence whose TIPO_COMPLEMENTO is N,
-- CAMPO_MODIFICACAO A, TIPO_MODIFICACAO A and ATUALIZA_TITULO 1 abates the title by
-- its numeric complement.
CREATE TABLE talvo_fin.ocorrencia_pagar (
  id_ocorrencia_pagar  NUMBER(10) NOT NULL,
  descricao          VARCHAR2(100),
  tipo_complemento   VARCHAR2(1),
  campo_modificacao  VARCHAR2(1),
  tipo_modificacao   VARCHAR2(1),
  atualiza_titulo    NUMBER(1) DEFAULT 0,
  -- 1: the kind takes a complement (D date, C text preset by CAMPO_MODIFICACAO
  -- U number / R bank number / G ".", V none, N a number).
  complemento        NUMBER(1) DEFAULT 0,
  CONSTRAINT pk_ocorrencia_pagar PRIMARY KEY (id_ocorrencia_pagar)
);

-- The occurrences recorded on payable titles, with their complement as typed.
-- SEQUENCIAL_NOTA_ENTRADA and ORIGEM mark occurrences made by the entry invoice's
-- due-date rules.
CREATE TABLE talvo_fin.historico_ocorrencia (
  id_historico_ocorrencia  NUMBER(12) NOT NULL,
  sequencial_titulo_pagar  NUMBER(12) NOT NULL,
  id_ocorrencia_pagar      NUMBER(10) NOT NULL,
  complemento              VARCHAR2(200),
  data                     DATE,
  usuario                  VARCHAR2(30),
  observacao               VARCHAR2(4000),
  data_criacao             DATE,
  sequencial_nota_entrada  NUMBER(12),
  origem                   VARCHAR2(1),
  CONSTRAINT pk_historico_ocorrencia PRIMARY KEY (id_historico_ocorrencia)
);

CREATE SEQUENCE talvo_fin.sq_historico_ocorrencia START WITH 1;

-- Items of the electronic payment files sent to the banks; RETORNO is filled
-- when the bank's return file is read.
CREATE TABLE talvo_fin.item_pagamento_eletronico (
  id_item_pagamento_eletronico  NUMBER(12) NOT NULL,
  sequencial_titulo_pagar       NUMBER(12) NOT NULL,
  data_remessa                  DATE,
  retorno                       VARCHAR2(10),
  -- The modality row the item pays; RETORNO "O" paid by the bank, "R" rejected.
  id_titulo_pagar_modalidade    NUMBER(12),
  CONSTRAINT pk_item_pagamento_eletronico PRIMARY KEY (id_item_pagamento_eletronico)
);

-- Payment modalities of a payable title: how each share of it leaves the company by
-- electronic payment (paying bank, payment-form code, favoured party and account, Pix
-- key or QR code, bank-slip bar code or tax data). Agency and account are kept as
-- typed, so leading zeros survive.
CREATE TABLE talvo_fin.titulo_pagar_modalidade (
  id_titulo_pagar_modalidade     NUMBER(12) NOT NULL,
  sequencial_titulo_pagar        NUMBER(12) NOT NULL,
  valor                          NUMBER(15,2),
  modalidade_pagamento           VARCHAR2(3),
  razao_social_favorecido        VARCHAR2(100),
  tipo_pessoa_favorecido         VARCHAR2(1),
  cnpj_cpf_favorecido            VARCHAR2(18),
  codigo_banco_fornecedor        NUMBER(4),
  codigo_agencia_fornecedor      VARCHAR2(10),
  digito_agencia_fornecedor      VARCHAR2(2),
  conta_corrente_fornecedor      VARCHAR2(20),
  digito_conta_fornecedor        VARCHAR2(2),
  tipo_documento                 VARCHAR2(3),
  campo_livre                    VARCHAR2(25),
  finalidade_doc                 VARCHAR2(5),
  tipo_conta                     VARCHAR2(2),
  instrucao                      VARCHAR2(40),
  carteira                       VARCHAR2(3),
  valor_documento                NUMBER(15,2),
  fator_vencimento               NUMBER(4),
  codigo_banco                   NUMBER(4),
  codigo_empresa_local           VARCHAR2(25),
  digito_codigo_barra            VARCHAR2(1),
  nosso_numero                   VARCHAR2(20),
  hora_consulta_saldo            VARCHAR2(4),
  codigo_banco_modalidade        NUMBER(4),
  codigo_compensacao             VARCHAR2(3),
  id_parametro_pagamento_inss    NUMBER(10),
  descricao_modalidade           VARCHAR2(100),
  tipo_contribuinte              VARCHAR2(2),
  id_contribuinte                VARCHAR2(18),
  nome_contribuinte              VARCHAR2(100),
  codigo_receita_tributo         VARCHAR2(6),
  numero_referencia_tributo      VARCHAR2(20),
  codigo_divida_ativa            VARCHAR2(20),
  inscricao_estadual             VARCHAR2(20),
  numero_parcela_notificacao     VARCHAR2(20),
  exercicio                      NUMBER(4),
  renavam                        VARCHAR2(11),
  unidade_federativa             VARCHAR2(2),
  codigo_municipio               NUMBER(7),
  placa                          VARCHAR2(8),
  valor_receita_bruta_acumulada  NUMBER(15,2) DEFAULT 0,
  pagamento_fgts                 NUMBER(1) DEFAULT 0,
  id_fgts                        VARCHAR2(16),
  numero_lacre_conect_social     VARCHAR2(9),
  digito_lacre_conect_social     VARCHAR2(2),
  codigo_filial                  VARCHAR2(10),
  linha_digitavel_boleto         VARCHAR2(48),
  codigo_barra_boleto            VARCHAR2(48),
  id_tipo_codbar                 NUMBER(10),
  valor_honorario                NUMBER(15,2),
  codigo_indice                  NUMBER(4),
  valor_outras_entidades         NUMBER(15,2) DEFAULT 0,
  novo_renavam                   VARCHAR2(11),
  codigo_rastreamento            VARCHAR2(1),
  reconhecimento_divida          VARCHAR2(1),
  codigo_motivo_alegacao         VARCHAR2(2),
  moeda                          VARCHAR2(2),
  data_vencimento_boleto         DATE,
  data_pagamento_boleto          DATE,
  razao_social_pagador           VARCHAR2(100),
  tipo_pessoa_pagador            VARCHAR2(1),
  cnpj_cpf_pagador               VARCHAR2(18),
  razao_social_sacador           VARCHAR2(100),
  tipo_pessoa_sacador            VARCHAR2(1),
  cnpj_cpf_sacador               VARCHAR2(18),
  -- "01" telephone, "02" e-mail, "03" CPF/CNPJ, "04" random key.
  tipo_chave                     VARCHAR2(2),
  chave_pix                      VARCHAR2(100),
  pix_qrcode                     VARCHAR2(500),
  indicativo_forma_pagamento     VARCHAR2(2),
  comp_tipo_servico              VARCHAR2(3),
  finalidade_ted                 VARCHAR2(5),
  CONSTRAINT pk_titulo_pagar_modalidade PRIMARY KEY (id_titulo_pagar_modalidade)
);

CREATE SEQUENCE talvo_fin.sq_titulo_pagar_modalidade START WITH 1;

-- Bank movements of the company's current accounts (CODIGO_ESPECIE_MOVIMENTO:
-- CH cheque, TED, DOC, ...).
CREATE TABLE talvo_fin.movimento_bancario (
  sequencial_movimento_bancario  NUMBER(12) NOT NULL,
  sequencial_conta_corrente      NUMBER(10),
  codigo_especie_movimento       VARCHAR2(5),
  documento                      VARCHAR2(30),
  data_movimento                 DATE,
  valor                          NUMBER(15,2),
  -- "C" once reconciled with the bank statement.
  situacao                       VARCHAR2(1),
  -- A movement recorded by the receivables settlement.
  codigo_empresa                 NUMBER(4),
  sequencial_cobranca            NUMBER(12),
  codigo_objeto_custo            NUMBER(10),
  data                           DATE,
  codigo_empenho                 NUMBER(10),
  codigo_historico               NUMBER(6),
  complemento                    VARCHAR2(200),
  nominal                        VARCHAR2(100),
  data_conciliacao               DATE,
  origem                         VARCHAR2(3),
  usuario_estorno                VARCHAR2(30),
  justificativa_estorno          VARCHAR2(400),
  data_estorno                   DATE,
  CONSTRAINT pk_movimento_bancario PRIMARY KEY (sequencial_movimento_bancario)
);

-- Payments (settlements) of payable titles: VALOR in national currency,
-- VALOR_MOEDA in the title's own index.
CREATE TABLE talvo_fin.pagamento_titulo (
  id_pagamento_titulo            NUMBER(12) NOT NULL,
  sequencial_titulo_pagar        NUMBER(12) NOT NULL,
  sequencial_movimento_bancario  NUMBER(12),
  data_pagamento                 DATE NOT NULL,
  valor                          NUMBER(15,2) NOT NULL,
  valor_moeda                    NUMBER(15,2),
  -- The settlement as the payment history shows it: gross, additions, discounts and
  -- net in the payment's currency MOEDA_PAGAMENTO at VALOR_COTACAO; a payment made
  -- through a payment modality names it.
  codigo_tipo_baixa              NUMBER(4),
  usuario                        VARCHAR2(30),
  data_criacao                   DATE,
  acrescimo1                     NUMBER(15,2) DEFAULT 0,
  acrescimo2                     NUMBER(15,2) DEFAULT 0,
  desconto1                      NUMBER(15,2) DEFAULT 0,
  desconto2                      NUMBER(15,2) DEFAULT 0,
  valor_bruto                    NUMBER(15,2),
  valor_liquido                  NUMBER(15,2),
  moeda_pagamento                NUMBER(4),
  valor_cotacao                  NUMBER(15,6),
  observacao                     VARCHAR2(400),
  id_titulo_pagar_modalidade     NUMBER(12),
  CONSTRAINT pk_pagamento_titulo PRIMARY KEY (id_pagamento_titulo)
);

-- Cost split of payable titles: which commitment (empenho) and cost object bear it.
CREATE TABLE talvo_fin.custo_titulo_pagar (
  id_custo_titulo_pagar    NUMBER(12) NOT NULL,
  sequencial_titulo_pagar  NUMBER(12) NOT NULL,
  codigo_empenho           NUMBER(10),
  codigo_objeto_custo      NUMBER(10),
  valor                    NUMBER(15,2),
  observacao               VARCHAR2(500),
  id_historico             NUMBER(10),
  -- "A": the row came with the title and keeps its commitment and cost object.
  origem                   VARCHAR2(1),
  CONSTRAINT pk_custo_titulo_pagar PRIMARY KEY (id_custo_titulo_pagar)
);

-- Currency conversions of payable titles: origin titles paid by destination titles.
CREATE TABLE talvo_fin.item_conversao_pagar (
  id_item_conversao_pagar    NUMBER(12) NOT NULL,
  sequencial_conversao       NUMBER(12) NOT NULL,
  sequencial_titulo_origem   NUMBER(12),
  sequencial_titulo_destino  NUMBER(12),
  valor                      NUMBER(15,2),
  CONSTRAINT pk_item_conversao_pagar PRIMARY KEY (id_item_conversao_pagar)
);

-- Files attached to payable titles, stored whole, with a description of their own.
CREATE TABLE talvo_fin.titulo_pagar_anexos (
  id_titulo_pagar_anexos   NUMBER(12) NOT NULL,
  sequencial_titulo_pagar  NUMBER(12) NOT NULL,
  nome_arquivo             VARCHAR2(255),
  descricao                VARCHAR2(255),
  arquivo                  BLOB,
  data                     DATE,
  usuario                  VARCHAR2(30),
  CONSTRAINT pk_titulo_pagar_anexos PRIMARY KEY (id_titulo_pagar_anexos)
);

CREATE SEQUENCE talvo_fin.sq_titulo_pagar_anexos START WITH 1;

-- Electronic payments of payable titles that were cancelled before the bank paid them.
CREATE TABLE talvo_fin.historico_cancelamento_pagfor (
  id_historico_cancelamento  NUMBER(12) NOT NULL,
  sequencial_titulo_pagar    NUMBER(12) NOT NULL,
  data                       DATE,
  usuario                    VARCHAR2(30),
  motivo                     VARCHAR2(400),
  -- The electronic payment cancelled: its batch, payment date, modality row, the
  -- bank's return (E sent, O ok, R rejected, F finished), who cancelled it and when.
  sequencial_pagamento       NUMBER(12),
  data_pagamento             DATE,
  id_titulo_pagar_modalidade NUMBER(12),
  retorno                    VARCHAR2(1),
  usuario_cancelamento       VARCHAR2(30),
  data_cancelamento          DATE,
  data_baixa                 DATE,
  CONSTRAINT pk_historico_cancelamento_pagfor PRIMARY KEY (id_historico_cancelamento)
);

-- Commitments (empenhos) of the financial parameters: the smallest number of days
-- between emission and due date of a title whose cost falls on the commitment.
CREATE TABLE talvo_fin.parametros_empenho (
  id_parametro            NUMBER(10) NOT NULL,
  codigo_empenho          NUMBER(10) NOT NULL,
  dias_minimo_vencimento  NUMBER(5),
  CONSTRAINT pk_parametros_empenho PRIMARY KEY (id_parametro, codigo_empenho)
);

-- Agencies of the banks; an account belongs to its bank through its agency.
CREATE TABLE talvo_fin.agencia (
  sequencial_agencia  NUMBER(10) NOT NULL,
  codigo_banco        NUMBER(4) NOT NULL,
  codigo_agencia      VARCHAR2(10),
  digito_agencia      VARCHAR2(2),
  nome                VARCHAR2(100),
  -- the agency's own tax number and state (the bank-slip payment of an NF-e names them)
  cnpj                VARCHAR2(18),
  uf                  VARCHAR2(2),
  CONSTRAINT pk_agencia PRIMARY KEY (sequencial_agencia)
);

-- Collection wallets of a bank, named by a collection species' CODIGO_CARTEIRA:
-- the wallet code printed on the slip, the document species ("DM", "DMI"), the
-- days to protest and the collection type.
CREATE TABLE talvo_fin.carteira (
  codigo_banco            NUMBER(4) NOT NULL,
  codigo_carteira         VARCHAR2(10) NOT NULL,
  descricao               VARCHAR2(60),
  carteira_impressao      VARCHAR2(10),
  especie_boleto          VARCHAR2(5),
  dias_protesto           NUMBER(4),
  tipo_cobranca_carteira  NUMBER(1),
  codigo_protesto         VARCHAR2(2),
  CONSTRAINT pk_carteira PRIMARY KEY (codigo_banco, codigo_carteira)
);

-- Collection instructions. CAMPO_MODIFICACAO "A": the instruction changes the
-- abatement by its numeric complement (TIPO_COMPLEMENTO "N"), TIPO_MODIFICACAO "S"
-- subtracting.
-- COMPLEMENTO 1: the instruction takes a complement, of TIPO_COMPLEMENTO "D" date,
-- "C" text, "V" none to type. CAMPO_MODIFICACAO "T" changes the discount, "L" the
-- local company, "I" the collection species. ATUALIZA_TITULO 1: the instruction
-- updates the title; VISIVEL_TITULO_RECEBER 1: usable on receivable titles.
CREATE TABLE talvo_fin.instrucao_cobranca (
  codigo_instrucao_cobranca  NUMBER(6) NOT NULL,
  descricao                  VARCHAR2(100),
  campo_modificacao          VARCHAR2(1),
  tipo_complemento           VARCHAR2(1),
  tipo_modificacao           VARCHAR2(1),
  complemento                NUMBER(1) DEFAULT 0,
  atualiza_titulo            NUMBER(1) DEFAULT 0,
  necessita_aprovacao        NUMBER(1) DEFAULT 0,
  visivel_titulo_receber     NUMBER(1) DEFAULT 1,
  gera_remessa               NUMBER(1) DEFAULT 0,
  CONSTRAINT pk_instrucao_cobranca PRIMARY KEY (codigo_instrucao_cobranca)
);

-- The database users that may give an instruction. An instruction without rows is
-- open to everybody (TALVO_FIN.PKG_INSTRUCAO_COBRANCA.PERMISSAO_USUARIO).
CREATE TABLE talvo_fin.instrucao_cobranca_usuario (
  codigo_instrucao_cobranca  NUMBER(6) NOT NULL,
  usuario                    VARCHAR2(30) NOT NULL,
  CONSTRAINT pk_instrucao_cobranca_usuario PRIMARY KEY (codigo_instrucao_cobranca, usuario)
);

-- Instructions a bank is not sent (NAO_ENVIAR 1).
CREATE TABLE talvo_fin.instrucao_banco (
  codigo_instrucao  NUMBER(6) NOT NULL,
  codigo_banco      NUMBER(4) NOT NULL,
  nao_enviar        NUMBER(1) DEFAULT 0,
  CONSTRAINT pk_instrucao_banco PRIMARY KEY (codigo_instrucao, codigo_banco)
);

-- Collection codes of an account per collection species (operation and beneficiary
-- code that some banks give per product).
CREATE TABLE talvo_fin.parametros_cobranca (
  sequencial_conta_corrente  NUMBER(10) NOT NULL,
  id_especie_cobranca        NUMBER(10) NOT NULL,
  codigo_operacao            VARCHAR2(10),
  codigo_cedente             VARCHAR2(20),
  digito_cedente             VARCHAR2(2),
  CONSTRAINT pk_parametros_cobranca PRIMARY KEY (sequencial_conta_corrente, id_especie_cobranca)
);

-- Items of a Serasa PEFIN negative-credit request; the slip sent with the notice
-- is kept on the item.
CREATE TABLE talvo_fin.serasa_pefin_item (
  id_serasa_pefin_item       NUMBER(12) NOT NULL,
  sequencial_titulo_receber  NUMBER(12),
  boleto_impresso            BLOB,
  nome_arquivo               VARCHAR2(255),
  linha_digitavel            VARCHAR2(60),
  linha_instrucao_1          VARCHAR2(200),
  linha_instrucao_2          VARCHAR2(200),
  linha_instrucao_3          VARCHAR2(200),
  linha_instrucao_4          VARCHAR2(200),
  linha_instrucao_5          VARCHAR2(200),
  linha_instrucao_6          VARCHAR2(200),
  linha_instrucao_7          VARCHAR2(200),
  linha_instrucao_8          VARCHAR2(200),
  local_pagamento            VARCHAR2(200),
  -- The item's batch and its slip: B for a notice sent with a slip; the title made
  -- for the slip lives only while the slip is generated.
  id_serasa_pefin            NUMBER(12),
  indicador_tipo_comunicado  VARCHAR2(1),
  codigo_empresa             NUMBER(4),
  data_emissao               DATE,
  data_vencimento            DATE,
  data_base                  DATE,
  valor_boleto               NUMBER(15,2),
  id_especie_cobranca        NUMBER(10),
  sequencial_titulo_gerado   NUMBER(12),
  numero_titulo              VARCHAR2(20),
  numero_titulo_banco        VARCHAR2(30),
  CONSTRAINT pk_serasa_pefin_item PRIMARY KEY (id_serasa_pefin_item)
);

-- Commission types of the representatives; COMPOSICAO 'R' marks a type whose
-- titles are not the customer's instalments.
CREATE TABLE talvo_fin.tipo_comissao (
  codigo_tipo_comissao  NUMBER(4) NOT NULL,
  descricao             VARCHAR2(60),
  composicao            VARCHAR2(1),
  CONSTRAINT pk_tipo_comissao PRIMARY KEY (codigo_tipo_comissao)
);

-- The commission type of each representative.
CREATE TABLE talvo_fin.representante_comissao (
  codigo_representante  NUMBER(10) NOT NULL,
  codigo_tipo_comissao  NUMBER(4) NOT NULL,
  CONSTRAINT pk_representante_comissao PRIMARY KEY (codigo_representante)
);

-- Delivery places of a customer's orders.
CREATE TABLE talvo_fin.local_entrega (
  sequencial_local_entrega  NUMBER(10) NOT NULL,
  codigo_cliente            NUMBER(10),
  endereco                  VARCHAR2(100),
  numero                    VARCHAR2(10),
  bairro                    VARCHAR2(60),
  cep                       VARCHAR2(9),
  nome                      VARCHAR2(100),
  cidade                    VARCHAR2(60),
  uf                        VARCHAR2(2),
  codigo_cidade             NUMBER(10),
  latitude                  VARCHAR2(20),
  longitude                 VARCHAR2(20),
  id_uf_ravex               VARCHAR2(60),
  id_cidade_ravex           VARCHAR2(60),
  -- the place's own code, sent as the delivery code of a trip
  codigo_local           VARCHAR2(30),
  CONSTRAINT pk_local_entrega PRIMARY KEY (sequencial_local_entrega)
);

-- The approval attachment of a manual receivable title: the title report as a PDF,
-- one row per title.
CREATE TABLE talvo_fin.titulo_receber_anexo (
  id_titulo_receber_anexo    NUMBER(12) NOT NULL,
  sequencial_titulo_receber  NUMBER(12) NOT NULL,
  nome_relatorio             VARCHAR2(255),
  relatorio_aprovacao        BLOB,
  CONSTRAINT pk_titulo_receber_anexo PRIMARY KEY (id_titulo_receber_anexo)
);

CREATE SEQUENCE talvo_fin.sq_titulo_receber_anexo START WITH 1;

-- Collection follow-up comments of a receivable title.
CREATE TABLE talvo_fin.comentario_titulo_receber (
  id_comentario_titulo_receber  NUMBER(12) NOT NULL,
  sequencial_titulo_receber     NUMBER(12) NOT NULL,
  data_ocorrencia               DATE,
  data_prox_ocorrencia          DATE,
  comentario                    VARCHAR2(4000),
  usuario                       VARCHAR2(30),
  id_ocorrencia_titulo_receber  NUMBER(12),
  sequencial_cheque_pre         NUMBER(12),
  CONSTRAINT pk_comentario_titulo_receber PRIMARY KEY (id_comentario_titulo_receber)
);

CREATE SEQUENCE talvo_fin.sq_comentario_titulo_receber START WITH 1;

-- Shipments of collection instructions to a bank, and the bank's returns.
CREATE TABLE talvo_fin.remessa (
  sequencial_remessa  NUMBER(12) NOT NULL,
  numero_remessa      NUMBER(10),
  data_remessa        DATE,
  codigo_banco        NUMBER(4),
  CONSTRAINT pk_remessa PRIMARY KEY (sequencial_remessa)
);

CREATE TABLE talvo_fin.retorno (
  sequencial_retorno  NUMBER(12) NOT NULL,
  data_retorno        DATE,
  codigo_banco        NUMBER(4),
  CONSTRAINT pk_retorno PRIMARY KEY (sequencial_retorno)
);

-- Cheque receipts of a receivable title: what is neither foreign currency counts as
-- national.
CREATE TABLE talvo_fin.recebimento_titulo_cheque (
  id_recebimento_titulo_cheque  NUMBER(12) NOT NULL,
  sequencial_titulo_receber     NUMBER(12) NOT NULL,
  codigo_tipo_baixa             NUMBER(4),
  valor_bruto                   NUMBER(15,2),
  valor_liquido                 NUMBER(15,2),
  acrescimo1                    NUMBER(15,2),
  acrescimo2                    NUMBER(15,2),
  desconto1                     NUMBER(15,2),
  desconto2                     NUMBER(15,2),
  conta_acrescimo1              NUMBER(10),
  conta_acrescimo2              NUMBER(10),
  conta_desconto1               NUMBER(10),
  conta_desconto2               NUMBER(10),
  data                          DATE,
  moeda_recebimento             NUMBER(4),
  sequencial_cheque_pre         NUMBER(12),
  observacao                    VARCHAR2(512),
  CONSTRAINT pk_recebimento_titulo_cheque PRIMARY KEY (id_recebimento_titulo_cheque)
);

CREATE SEQUENCE talvo_fin.sq_recebimento_titulo_cheque START WITH 1;

-- Invoice receipts of a receivable title, in the currency MOEDA_RECEBIMENTO at the
-- rate VALOR_CAMBIO; a receipt of an exchange contract names its movement.
CREATE TABLE talvo_fin.recebimento_fatura (
  sequencial_recebimento_fatura  NUMBER(12) NOT NULL,
  sequencial_titulo_receber      NUMBER(12) NOT NULL,
  data                           DATE,
  valor                          NUMBER(15,2),
  valor_recebido                 NUMBER(15,2),
  valor_cambio                   NUMBER(15,6),
  moeda_recebimento              NUMBER(4),
  codigo_tipo_baixa              NUMBER(4),
  codigo_transacao               NUMBER(10),
  origem_lancamento              VARCHAR2(3),
  id_movimento_contrato_cambio   NUMBER(12),
  -- A receipt by compensation with payable titles: its transaction.
  id_transacao_receber_pagar     NUMBER(12),
  -- A settlement posted directly (cash, payroll discount, cancellation).
  valor_bruto                    NUMBER(12,2),
  valor_liquido                  NUMBER(12,2),
  acrescimo1                     NUMBER(8,2),
  acrescimo2                     NUMBER(8,2),
  desconto1                      NUMBER(8,2),
  desconto2                      NUMBER(8,2),
  conta_acrescimo1               NUMBER(10),
  conta_acrescimo2               NUMBER(10),
  conta_desconto1                NUMBER(10),
  conta_desconto2                NUMBER(10),
  observacao                     VARCHAR2(512),
  -- Who posted it, and the invoice's retention receipt, payment date and number.
  usuario                        VARCHAR2(30),
  data_criacao                   DATE,
  numero_comprovante_retencao    VARCHAR2(30),
  data_pagamento                 DATE,
  numero_fatura                  VARCHAR2(30),
  CONSTRAINT pk_recebimento_fatura PRIMARY KEY (sequencial_recebimento_fatura)
);

CREATE SEQUENCE talvo_fin.sq_recebimento_fatura START WITH 1;

-- Movements of an exchange contract: what of the contract was settled, in the
-- contract's currency, at its conversion rate.
CREATE TABLE talvo_fin.movimento_contrato_cambio (
  id_movimento_contrato_cambio  NUMBER(12) NOT NULL,
  id_contrato_cambio            NUMBER(10) NOT NULL,
  valor                         NUMBER(15,2),
  taxa_conversao                NUMBER(15,6),
  data                          DATE,
  CONSTRAINT pk_movimento_contrato_cambio PRIMARY KEY (id_movimento_contrato_cambio)
);
-- ---- Payable title editor: settlements, advances, conversions, collection place ----

-- The collection place each user takes for a company's entry-invoice titles.
CREATE TABLE talvo_fin.parametro_local_cobranca (
  codigo_empresa        NUMBER(4) NOT NULL,
  usuario               VARCHAR2(30) NOT NULL,
  codigo_empresa_local  NUMBER(4) NOT NULL,
  CONSTRAINT pk_parametro_local_cobranca PRIMARY KEY (codigo_empresa, usuario, codigo_empresa_local)
);

-- Settlements of payable titles by invoice (compensation or abatement); ORIGEM_LANCAMENTO
-- "LTR" when the settlement came from the receivables side.
CREATE TABLE talvo_fin.pagamento_fatura (
  id_pagamento_fatura      NUMBER(12) NOT NULL,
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
  origem_lancamento        VARCHAR2(3),
  CONSTRAINT pk_pagamento_fatura PRIMARY KEY (id_pagamento_fatura)
);

-- Payments reversed: the reversed bank movement and the one the reversal made.
CREATE TABLE talvo_fin.estorno_pagamento (
  id_estorno_pagamento    NUMBER(12) NOT NULL,
  id_movimento_estornado  NUMBER(12),
  id_movimento_gerado     NUMBER(12),
  data                    DATE,
  usuario                 VARCHAR2(30),
  data_criacao            DATE,
  CONSTRAINT pk_estorno_pagamento PRIMARY KEY (id_estorno_pagamento)
);

-- The title payments a reversal took back, with the figures the payment had.
CREATE TABLE talvo_fin.estorno_pagamento_titulo (
  id_estorno_pagamento     NUMBER(12) NOT NULL,
  sequencial_titulo_pagar  NUMBER(12) NOT NULL,
  data_pagamento           DATE,
  codigo_tipo_baixa        NUMBER(4),
  usuario                  VARCHAR2(30),
  data_criacao             DATE,
  acrescimo1               NUMBER(15,2) DEFAULT 0,
  acrescimo2               NUMBER(15,2) DEFAULT 0,
  desconto1                NUMBER(15,2) DEFAULT 0,
  desconto2                NUMBER(15,2) DEFAULT 0,
  valor_bruto              NUMBER(15,2),
  valor_liquido            NUMBER(15,2),
  moeda_pagamento          NUMBER(4),
  valor_cotacao            NUMBER(15,6),
  CONSTRAINT pk_estorno_pagamento_titulo PRIMARY KEY (id_estorno_pagamento, sequencial_titulo_pagar)
);

-- Payable titles paid with a supplier advance (the advance's own title).
CREATE TABLE talvo_fin.pagamento_tit_com_adiantamento (
  id_pagamento_tit_com_adiant  NUMBER(12) NOT NULL,
  sequencial_titulo_pagar      NUMBER(12) NOT NULL,
  sequencial_titulo_adiantamento  NUMBER(12) NOT NULL,
  valor_pago                   NUMBER(15,2),
  CONSTRAINT pk_pagamento_tit_com_adiant PRIMARY KEY (id_pagamento_tit_com_adiant)
);

-- Currency conversions of payable titles (the items are ITEM_CONVERSAO_PAGAR).
CREATE TABLE talvo_fin.conversao_titulo_pagar (
  sequencial_conversao  NUMBER(12) NOT NULL,
  codigo_empresa        NUMBER(4),
  data                  DATE,
  CONSTRAINT pk_conversao_titulo_pagar PRIMARY KEY (sequencial_conversao)
);

CREATE SEQUENCE talvo_fin.sq_custo_titulo_pagar START WITH 1;

-- Compensations between receivable and payable titles: one transaction settles
-- payable titles (TRANSACAO_TITULO_PAGAR) against receivables (RECEBIMENTO_FATURA)
-- with a settlement kind and a currency.
CREATE TABLE talvo_fin.transacao_receber_pagar (
  id_transacao_receber_pagar  NUMBER(12) NOT NULL,
  codigo_empresa              NUMBER(4),
  data                        DATE,
  CONSTRAINT pk_transacao_receber_pagar PRIMARY KEY (id_transacao_receber_pagar)
);

CREATE TABLE talvo_fin.transacao_titulo_pagar (
  id_transacao_receber_pagar  NUMBER(12) NOT NULL,
  sequencial_titulo_pagar     NUMBER(12) NOT NULL,
  valor                       NUMBER(15,2),
  CONSTRAINT pk_transacao_titulo_pagar PRIMARY KEY (id_transacao_receber_pagar, sequencial_titulo_pagar)
);

CREATE TABLE talvo_fin.transacao_tipo_baixa (
  id_transacao_receber_pagar  NUMBER(12) NOT NULL,
  codigo_tipo_baixa           NUMBER(4) NOT NULL,
  CONSTRAINT pk_transacao_tipo_baixa PRIMARY KEY (id_transacao_receber_pagar, codigo_tipo_baixa)
);

CREATE TABLE talvo_fin.transacao_liquidacao (
  id_transacao_receber_pagar  NUMBER(12) NOT NULL,
  codigo_indice               NUMBER(4) NOT NULL,
  valor                       NUMBER(15,2),
  CONSTRAINT pk_transacao_liquidacao PRIMARY KEY (id_transacao_receber_pagar, codigo_indice)
);

-- ---- Receivables settlement ----

-- Settlement types a collection species may not be settled with.
CREATE TABLE talvo_fin.tipo_baixa_especie_cobranca (
  id_especie_cobranca  NUMBER(10) NOT NULL,
  codigo_tipo_baixa    NUMBER(4) NOT NULL,
  CONSTRAINT pk_tipo_baixa_especie_cobranca PRIMARY KEY (id_especie_cobranca, codigo_tipo_baixa)
);

-- Post-dated cheques received from customers.
CREATE TABLE talvo_fin.cheque_pre (
  sequencial_cheque_pre      NUMBER(12) NOT NULL,
  codigo_empresa             NUMBER(4),
  codigo_empresa_local       NUMBER(4),
  sequencial_conta_corrente  NUMBER(10),
  sequencial_cobranca        NUMBER(12),
  codigo_cliente             NUMBER(10),
  codigo_empenho             NUMBER(10),
  codigo_tipo_baixa          NUMBER(4),
  codigo_banco               NUMBER(4),
  codigo_agencia             VARCHAR2(10),
  numero_conta               VARCHAR2(20),
  numero_cheque              VARCHAR2(20),
  tipo_pessoa                VARCHAR2(1),
  cpf                        VARCHAR2(20),
  valor                      NUMBER(15,2),
  data                       DATE,
  vencimento_original        DATE,
  vencimento                 DATE,
  data_devolucao             DATE,
  numero_cobranca            NUMBER(12),
  acrescimo                  NUMBER(15,2),
  desconto                   NUMBER(15,2),
  sequencial_agencia         NUMBER(10),
  portador                   VARCHAR2(100),
  codigo_representante       NUMBER(10),
  sequencial_especie_titulo  NUMBER(10),
  codigo_barra               VARCHAR2(60),
  CONSTRAINT pk_cheque_pre PRIMARY KEY (sequencial_cheque_pre)
);

CREATE SEQUENCE talvo_fin.sq_cheque_pre START WITH 1;
CREATE SEQUENCE talvo_fin.sq_link_recebimento_cheque START WITH 1;

-- Which cheque paid which title settlement.
CREATE TABLE talvo_fin.link_recebimento_cheque (
  id_link_recebimento_cheque    NUMBER(12),
  sequencial_cheque_pre         NUMBER(12) NOT NULL,
  id_recebimento_titulo_cheque  NUMBER(12) NOT NULL,
  CONSTRAINT pk_link_recebimento_cheque PRIMARY KEY (sequencial_cheque_pre, id_recebimento_titulo_cheque)
);

-- Which title settlements a promissory note stands for: the note's title and the
-- settlement rows of the titles it paid.
CREATE TABLE talvo_fin.link_recebimento_nota (
  id_link_recebimento_nota      NUMBER(12) NOT NULL,
  sequencial_titulo_receber     NUMBER(12) NOT NULL,
  id_recebimento_titulo         NUMBER(12) NOT NULL,
  CONSTRAINT pk_link_recebimento_nota PRIMARY KEY (id_link_recebimento_nota)
);

CREATE SEQUENCE talvo_fin.sq_link_recebimento_nota START WITH 1;

-- Conversions of receivable titles into new ones; the items name the origin titles.
CREATE TABLE talvo_fin.conversao_titulo_receber (
  sequencial_conversao  NUMBER(12) NOT NULL,
  codigo_empresa        NUMBER(4),
  codigo_cliente        NUMBER(10),
  data                  DATE,
  usuario               VARCHAR2(30),
  CONSTRAINT pk_conversao_titulo_receber PRIMARY KEY (sequencial_conversao)
);

CREATE SEQUENCE talvo_fin.sq_conversao_titulo_receber START WITH 1;

CREATE TABLE talvo_fin.item_conversao_receber (
  sequencial_item_conversao  NUMBER(12) NOT NULL,
  sequencial_conversao       NUMBER(12) NOT NULL,
  sequencial_titulo_origem   NUMBER(12),
  sequencial_titulo_destino  NUMBER(12),
  -- B: made by a complementary or substitute slip; ORIGEM_PROCESSO C or S.
  origem                     VARCHAR2(1),
  origem_processo            VARCHAR2(1),
  CONSTRAINT pk_item_conversao_receber PRIMARY KEY (sequencial_item_conversao)
);

CREATE SEQUENCE talvo_fin.sq_item_conversao_receber START WITH 1;

-- Histories of bank movements, as the statements describe them.
CREATE TABLE talvo_fin.historico_bancario (
  codigo_historico  NUMBER(6) NOT NULL,
  descricao         VARCHAR2(100),
  -- The movement species a receipt under this history takes, and whether it may change.
  codigo_especie_movimento  VARCHAR2(5),
  permite_alterar_especie   NUMBER(1) DEFAULT 1,
  CONSTRAINT pk_historico_bancario PRIMARY KEY (codigo_historico)
);

-- The users allowed a settlement type; a type that lists nobody is open to everyone.
-- The current accounts a settlement type may be received in; a type that lists none
-- takes any account.
CREATE TABLE talvo_fin.tipo_baixa_conta_corrente (
  codigo_tipo_baixa          NUMBER(4) NOT NULL,
  sequencial_conta_corrente  NUMBER(10) NOT NULL,
  CONSTRAINT pk_tipo_baixa_conta_corrente PRIMARY KEY (codigo_tipo_baixa, sequencial_conta_corrente)
);

-- Species of bank movements ("C" credit, "D" debit).
CREATE TABLE talvo_fin.especie_movimento (
  codigo_especie_movimento  VARCHAR2(5) NOT NULL,
  descricao                 VARCHAR2(60),
  tipo                      VARCHAR2(1),
  CONSTRAINT pk_especie_movimento PRIMARY KEY (codigo_especie_movimento)
);

CREATE TABLE talvo_fin.tipo_baixa_usuario (
  codigo_tipo_baixa  NUMBER(4) NOT NULL,
  usuario            VARCHAR2(30) NOT NULL,
  CONSTRAINT pk_tipo_baixa_usuario PRIMARY KEY (codigo_tipo_baixa, usuario)
);

-- Receivable titles with something left to receive (value less rebate and every
-- settlement row: bank, direct and cheque), with the payer as the lists show it and
-- the days overdue today. A settlement takes a title out; its reversal brings it back.
CREATE VIEW talvo_fin.v_titulo_receber_aberto AS
SELECT a.codigo_empresa, a.codigo_empresa_local, a.sequencial_titulo_receber, a.codigo_especie, a.numero_titulo,
       a.descricao, a.data_vencimento, a.valor, a.valor_recebido,
       a.valor - a.abatimento - a.valor_recebido valor_aberto, 0 acrescimo1, a.abatimento desconto1,
       GREATEST(TRUNC(SYSDATE) - TRUNC(a.data_vencimento), 0) dias_atraso, a.data_desconto, a.desconto, a.abatimento,
       a.codigo_cliente, a.codigo_representante, a.id_especie_cobranca, a.codigo_indice
  FROM (SELECT t.codigo_empresa, t.codigo_empresa_local, t.sequencial_titulo_receber, e.codigo_especie, t.numero_titulo,
               c.razao_social descricao, t.data_vencimento, t.valor, NVL(t.abatimento, 0) abatimento,
               t.data_desconto, NVL(t.desconto, 0) desconto, t.codigo_cliente, t.codigo_representante,
               t.id_especie_cobranca, t.codigo_indice,
               (SELECT NVL(SUM(NVL(r.valor, r.valor_bruto)), 0) FROM talvo_fin.recebimento_titulo r
                 WHERE r.sequencial_titulo_receber = t.sequencial_titulo_receber AND NVL(r.cancelado, 0) = 0)
             + (SELECT NVL(SUM(f.valor_bruto), 0) FROM talvo_fin.recebimento_fatura f
                 WHERE f.sequencial_titulo_receber = t.sequencial_titulo_receber)
             + (SELECT NVL(SUM(q.valor_bruto), 0) FROM talvo_fin.recebimento_titulo_cheque q
                 WHERE q.sequencial_titulo_receber = t.sequencial_titulo_receber) valor_recebido
          FROM talvo_fin.titulo_receber t, talvo_fin.especie_titulo e, talvo_fin.cliente c
         WHERE e.sequencial_especie_titulo(+) = t.sequencial_especie_titulo
           AND c.codigo_cliente(+) = t.codigo_cliente) a
 WHERE a.valor - a.abatimento - a.valor_recebido > 0;

-- Received cheques with their species and what of each settled titles so far.
CREATE VIEW talvo_fin.v_cheque_pre AS
SELECT c.*, e.codigo_especie, e.descricao descricao_especie,
       (SELECT b.nome FROM talvo_fin.banco b WHERE b.codigo_banco = c.codigo_banco) banco,
       (SELECT cl.razao_social FROM talvo_fin.cliente cl WHERE cl.codigo_cliente = c.codigo_cliente) cliente,
       (SELECT em.descricao FROM talvo_ger.empenho em WHERE em.codigo_empenho = c.codigo_empenho) empenho,
       (SELECT NVL(SUM(r.valor_liquido), 0)
          FROM talvo_fin.link_recebimento_cheque l, talvo_fin.recebimento_titulo_cheque r
         WHERE l.sequencial_cheque_pre = c.sequencial_cheque_pre
           AND r.id_recebimento_titulo_cheque = l.id_recebimento_titulo_cheque) valor_baixado
  FROM talvo_fin.cheque_pre c, talvo_fin.especie_titulo e
 WHERE e.sequencial_especie_titulo(+) = c.sequencial_especie_titulo;

CREATE SEQUENCE talvo_fin.sq_movimento_bancario START WITH 1;
-- The rows of one title, as the title lists and the per-title routines read them.
CREATE INDEX talvo_fin.ix_recebimento_titulo_titulo ON talvo_fin.recebimento_titulo (sequencial_titulo_receber);
CREATE INDEX talvo_fin.ix_relacionamento_tr_titulo ON talvo_fin.relacionamento_titulo_receber (sequencial_titulo_receber);
CREATE INDEX talvo_fin.ix_pagamento_titulo_titulo ON talvo_fin.pagamento_titulo (sequencial_titulo_pagar);
CREATE INDEX talvo_fin.ix_titulo_pagar_aprov_titulo ON talvo_fin.titulo_pagar_aprovacao (sequencial_titulo_pagar, tipo);
CREATE INDEX talvo_fin.ix_item_pag_eletr_titulo ON talvo_fin.item_pagamento_eletronico (sequencial_titulo_pagar);
CREATE INDEX talvo_fin.ix_titulo_pagar_modal_titulo ON talvo_fin.titulo_pagar_modalidade (sequencial_titulo_pagar);
CREATE INDEX talvo_fin.ix_contrato_cambio_titulo ON talvo_fin.contrato_cambio (sequencial_titulo_pagar);
-- Customer types (line of business), printed on some stand-alone invoice forms.
CREATE TABLE talvo_fin.tipo_cliente (
  sequencial_tipo_cliente  NUMBER(10) NOT NULL,
  descricao                VARCHAR2(60),
  id_integracao_ravex      VARCHAR2(60),
  CONSTRAINT pk_tipo_cliente PRIMARY KEY (sequencial_tipo_cliente)
);

-- Payment parameters of the banks whose payment forms come from the database (the
-- remittance layouts of Banrisul, Safra, Sofisa and Sicoob): GRUPO "M" payment forms
-- (TIPO and EVIAR_OBSERVACAO as the layout wants them), "F" DOC purposes, "S"
-- service-type complements, "T" TED purposes.
CREATE TABLE talvo_fin.parametro_pagamento_banco (
  codigo_banco      NUMBER(4) NOT NULL,
  grupo             VARCHAR2(1) NOT NULL,
  codigo            VARCHAR2(5) NOT NULL,
  descricao         VARCHAR2(100),
  tipo              VARCHAR2(5),
  eviar_observacao  NUMBER(1) DEFAULT 0,
  CONSTRAINT pk_parametro_pagamento_banco PRIMARY KEY (codigo_banco, grupo, codigo)
);

CREATE VIEW talvo_fin.v_descricao_modalidade_pagto AS
SELECT p.codigo modalidade_pagamento, p.descricao descricao_modalidade, p.codigo_banco, p.tipo, p.eviar_observacao
  FROM talvo_fin.parametro_pagamento_banco p
 WHERE p.grupo = 'M';

CREATE VIEW talvo_fin.v_finalidade_doc_pagto AS
SELECT p.codigo finalidade_doc, p.descricao descricao_finalidade_doc, p.codigo_banco
  FROM talvo_fin.parametro_pagamento_banco p
 WHERE p.grupo = 'F';

CREATE VIEW talvo_fin.v_comp_tipo_servico_pagto AS
SELECT p.codigo comp_tipo_servico, p.descricao descricao_comp_tipo_servico, p.codigo_banco
  FROM talvo_fin.parametro_pagamento_banco p
 WHERE p.grupo = 'S';

CREATE VIEW talvo_fin.v_finalidade_ted_pagto AS
SELECT p.codigo finalidade_ted, p.descricao descricao_finalidade_ted, p.codigo_banco
  FROM talvo_fin.parametro_pagamento_banco p
 WHERE p.grupo = 'T';

-- One approval attachment per receivable title.
CREATE UNIQUE INDEX talvo_fin.ix_titulo_receber_anexo_titulo ON talvo_fin.titulo_receber_anexo (sequencial_titulo_receber);

-- Bar-code types of a bank: how a supplier's bank slip of that bank is cut into the
-- columns of a payment modality row. At most one default type per bank.
CREATE TABLE talvo_fin.tipo_codbar (
  id_tipo_codbar       NUMBER(10) NOT NULL,
  codigo_banco         NUMBER(5),
  descricao            VARCHAR2(100),
  codigo_barra_padrao  NUMBER(1) DEFAULT 0,
  CONSTRAINT pk_tipo_codbar PRIMARY KEY (id_tipo_codbar)
);
CREATE SEQUENCE talvo_fin.sq_tipo_codbar START WITH 100;

-- The pieces of a bar-code type: TIPO 0 in the bar code, 1 in the digitable line; each
-- names a column of talvo_fin.titulo_pagar_modalidade, its start (from 1) and length.
CREATE TABLE talvo_fin.config_boleto (
  sequencial_config_boleto NUMBER(10) NOT NULL,
  id_tipo_codbar           NUMBER(10) NOT NULL,
  codigo_banco             NUMBER(5),
  ordem                    NUMBER(5),
  descricao                VARCHAR2(100),
  nome_campo               VARCHAR2(30),
  posicao                  NUMBER(5),
  tamanho                  NUMBER(5),
  tipo                     NUMBER(1) DEFAULT 0,
  CONSTRAINT pk_config_boleto PRIMARY KEY (sequencial_config_boleto)
);
CREATE SEQUENCE talvo_fin.sq_config_boleto START WITH 1000;

CREATE VIEW talvo_fin.v_config_boleto AS
SELECT c.sequencial_config_boleto, c.id_tipo_codbar, c.codigo_banco, c.ordem, c.descricao, c.nome_campo,
       c.posicao, c.tamanho, c.tipo,
       DECODE(c.tipo, 0, 'Código Barra', 1, 'Linha Digitável') descricao_tipo
  FROM talvo_fin.config_boleto c;
-- Receivable titles with their species code and payer, settled or not.
CREATE VIEW talvo_fin.v_titulo_receber AS
SELECT t.sequencial_titulo_receber, t.codigo_empresa, t.codigo_empresa_local, t.numero_titulo, t.numero_titulo_banco,
       e.codigo_especie, SUBSTR(NVL(c.razao_social, t.descricao_titulo), 1, 40) favorecido, t.codigo_cliente,
       t.data_emissao, t.data_vencimento, t.data_baixa, t.valor, NVL(t.abatimento, 0) abatimento, t.origem,
       t.codigo_banco, t.id_especie_cobranca, t.sequencial_bordero, t.multa, t.mora_diaria
  FROM talvo_fin.titulo_receber t, talvo_fin.especie_titulo e, talvo_fin.cliente c
 WHERE e.sequencial_especie_titulo(+) = t.sequencial_especie_titulo
   AND c.codigo_cliente(+) = t.codigo_cliente;
-- The title lists at a plant's size: the settlements of a title, the company and the
-- due-date order the payable list is read in.
CREATE INDEX talvo_fin.ix_recebimento_fatura_titulo ON talvo_fin.recebimento_fatura (sequencial_titulo_receber);
CREATE INDEX talvo_fin.ix_receb_tit_cheque_titulo ON talvo_fin.recebimento_titulo_cheque (sequencial_titulo_receber);
CREATE INDEX talvo_fin.ix_titulo_pagar_empresa ON talvo_fin.titulo_pagar (codigo_empresa);
CREATE INDEX talvo_fin.ix_titulo_pagar_vencimento ON talvo_fin.titulo_pagar (data_vencimento, sequencial_titulo_pagar);

-- Sales of the point of sale that left receivable titles; a co-operative's sale names
-- the member's rural property it was made for.
CREATE TABLE talvo_fin.venda_pdv (
  id_venda_pdv          NUMBER(12) NOT NULL,
  codigo_empresa        NUMBER(6),
  data_venda            DATE,
  id_propriedade_rural  NUMBER(10),
  CONSTRAINT pk_venda_pdv PRIMARY KEY (id_venda_pdv)
);

-- Financial products a bank offers (investments, credit lines), and which bank offers which.
CREATE TABLE talvo_fin.produto_financeiro (
  id_produto_financeiro  NUMBER(10) NOT NULL,
  descricao              VARCHAR2(100),
  CONSTRAINT pk_produto_financeiro PRIMARY KEY (id_produto_financeiro)
);
CREATE TABLE talvo_fin.banco_produto_financeiro (
  id_banco_produto_financeiro  NUMBER(10) NOT NULL,
  id_produto_financeiro        NUMBER(10) NOT NULL,
  codigo_banco                 NUMBER(4) NOT NULL,
  CONSTRAINT pk_banco_produto_financeiro PRIMARY KEY (id_banco_produto_financeiro)
);
CREATE SEQUENCE talvo_fin.sq_banco_produto_financeiro START WITH 100;

-- Statement reconciliation: the bank history a statement line of a bank stands for,
-- by its description (FORMA_BUSCA_HIST_BANCARIO 0 exact text, 1 text starting with it).
CREATE TABLE talvo_fin.historico_conciliacao_extrato (
  id_histor_conciliacao_extrato  NUMBER(10) NOT NULL,
  codigo_banco                   NUMBER(4) NOT NULL,
  historico_correspondente       VARCHAR2(200) NOT NULL,
  codigo_historico_bancario      NUMBER(6),
  codigo_historico_bancario_deb  NUMBER(6),
  forma_busca_hist_bancario      NUMBER(1) DEFAULT 0,
  atualiza_extrato               NUMBER(1) DEFAULT 1,
  CONSTRAINT pk_historico_conciliacao_extr PRIMARY KEY (id_histor_conciliacao_extrato)
);
CREATE SEQUENCE talvo_fin.sq_histor_conciliacao_extrato START WITH 100;

-- Occurrences of payable titles made by the logistics occurrence window.
CREATE TABLE talvo_fin.ocorrencia_logistica (
  id_ocorrencia_logistica  NUMBER(12) NOT NULL,
  id_historico_ocorrencia  NUMBER(12),
  CONSTRAINT pk_ocorrencia_logistica PRIMARY KEY (id_ocorrencia_logistica)
);

-- Who may use an occurrence kind of payable titles; a kind without rows is open to
-- every user.
CREATE TABLE talvo_fin.ocorrencia_pagar_usuario (
  id_ocorrencia_pagar  NUMBER(10) NOT NULL,
  username             VARCHAR2(30) NOT NULL,
  CONSTRAINT pk_ocorrencia_pagar_usuario PRIMARY KEY (id_ocorrencia_pagar, username)
);

-- Settlements cancelled, per document (TIPO P: a payable title, ID_DOCUMENTO its key).
CREATE TABLE talvo_fin.historico_cancelamento_liquida (
  id_historico_cancelamento  NUMBER(12) NOT NULL,
  tipo                       VARCHAR2(1),
  id_documento               NUMBER(12),
  data                       DATE,
  valor                      NUMBER(15,2),
  usuario                    VARCHAR2(30),
  data_criacao               DATE,
  CONSTRAINT pk_historico_cancelamento_liq PRIMARY KEY (id_historico_cancelamento)
);

-- Electronic payment batches sent to the bank.
CREATE TABLE talvo_fin.pagamento_eletronico (
  sequencial_pagamento  NUMBER(12) NOT NULL,
  numero_pagamento      NUMBER(12),
  data                  DATE,
  CONSTRAINT pk_pagamento_eletronico PRIMARY KEY (sequencial_pagamento)
);

-- Exchanges with the bank-slip registration service, one row per title and call.
CREATE TABLE talvo_fin.historico_plugboleto (
  id_historico_plugboleto    NUMBER(12) NOT NULL,
  sequencial_titulo_receber  NUMBER(12),
  json_envio                 CLOB,
  json_retorno               CLOB,
  resultado                  VARCHAR2(20),
  mensagem                   VARCHAR2(4000),
  usuario_criacao            VARCHAR2(30),
  data_criacao               DATE,
  CONSTRAINT pk_historico_plugboleto PRIMARY KEY (id_historico_plugboleto)
);

CREATE SEQUENCE talvo_fin.sq_historico_plugboleto START WITH 1;
-- Commission species of the agents' account; OPERACAO 'D' a debit (a discount).
CREATE TABLE talvo_fin.especie_comissao (
  codigo_especie_comissao  NUMBER(6) NOT NULL,
  descricao                VARCHAR2(60),
  operacao                 VARCHAR2(1),
  CONSTRAINT pk_especie_comissao PRIMARY KEY (codigo_especie_comissao)
);

-- The agents' commission account by order. TIPO_LIBERACAO 'D': a reversal.
CREATE TABLE talvo_fin.conta_corrente_agente (
  id_conta_corrente_agente  NUMBER(12) NOT NULL,
  sequencial_pedido         NUMBER(12),
  codigo_representante      NUMBER(10),
  codigo_especie_comissao   NUMBER(6),
  tipo_liberacao            VARCHAR2(1),
  data_criacao              DATE,
  usuario                   VARCHAR2(30),
  data                      DATE,
  documento                 VARCHAR2(30),
  valor                     NUMBER(15,2),
  valor_base                NUMBER(15,2),
  aliquota_comissao         NUMBER(7,4),
  CONSTRAINT pk_conta_corrente_agente PRIMARY KEY (id_conta_corrente_agente)
);
CREATE SEQUENCE talvo_fin.sq_conta_corrente_agente START WITH 1000;

-- The divergence list of the last bank-slip homologation check: changed field,
-- recorded value and current value. Private to each session, so two users checking
-- at once keep their own lists.
CREATE GLOBAL TEMPORARY TABLE talvo_fin.divergencia_homologacao_boleto (
  sequencial_conta_corrente  NUMBER(10),
  id_especie_cobranca        NUMBER(10),
  sequencial_titulo_receber  NUMBER(10),
  campo_alterado             VARCHAR2(200),
  valor_antigo               VARCHAR2(4000),
  valor_novo                 VARCHAR2(4000)
) ON COMMIT PRESERVE ROWS;

-- One row per recording of a bank-slip fingerprint (TIPO 'B').
CREATE TABLE talvo_fin.historico_homologacao (
  id_historico_homologacao   NUMBER(10) NOT NULL,
  sequencial_conta_corrente  NUMBER(10),
  id_especie_cobranca        NUMBER(10),
  tipo                       VARCHAR2(1),
  sequencial_titulo_receber  NUMBER(10),
  usuario                    VARCHAR2(30),
  data                       DATE,
  CONSTRAINT pk_historico_homologacao PRIMARY KEY (id_historico_homologacao)
);

CREATE SEQUENCE talvo_fin.sq_historico_homologacao START WITH 1;
-- Payable titles with their net amount (the value TALVO_FIN.VALOR_LIQUIDO_PAGAR
-- answers): what the payments and invoice payments add up to, VALOR without any.
CREATE OR REPLACE VIEW talvo_fin.v_titulo_pagar AS
SELECT t.*,
       NVL((SELECT SUM(x.valor)
              FROM (SELECT p.sequencial_titulo_pagar, NVL(p.valor_liquido, p.valor) valor
                      FROM talvo_fin.pagamento_titulo p
                    UNION ALL
                    SELECT f.sequencial_titulo_pagar, NVL(f.valor_liquido, 0) valor
                      FROM talvo_fin.pagamento_fatura f) x
             WHERE x.sequencial_titulo_pagar = t.sequencial_titulo_pagar), t.valor) valor_liquido
  FROM talvo_fin.titulo_pagar t;
-- Credit analysis types of customers; SUPPLIER_ENVIO_NFE_FSDA 1 sends FS-DA notes
-- still in processing to the Supplier Pay credit service.
CREATE TABLE talvo_fin.tipo_analise_credito (
  id_tipo_analise_credito  NUMBER(10) NOT NULL,
  descricao                VARCHAR2(60),
  supplier_envio_nfe_fsda  NUMBER(1) DEFAULT 0,
  CONSTRAINT pk_tipo_analise_credito PRIMARY KEY (id_tipo_analise_credito)
);
-- Serasa PEFIN batches; a batch is closed once it has a closing date and user.
CREATE TABLE talvo_fin.serasa_pefin (
  id_serasa_pefin     NUMBER(12) NOT NULL,
  numero_remessa      NUMBER(10),
  data_fechamento     DATE,
  usuario_fechamento  VARCHAR2(30),
  CONSTRAINT pk_serasa_pefin PRIMARY KEY (id_serasa_pefin)
);

-- The receivable titles a PEFIN item stands for.
CREATE TABLE talvo_fin.serasa_pefin_item_documento (
  id_serasa_pefin_item       NUMBER(12) NOT NULL,
  sequencial_titulo_receber  NUMBER(12) NOT NULL,
  CONSTRAINT pk_serasa_pefin_item_documento PRIMARY KEY (id_serasa_pefin_item, sequencial_titulo_receber)
);

-- Factoring companies titles are negotiated with in a borderô.
CREATE TABLE talvo_fin.factoring (
  codigo_factoring  NUMBER(10) NOT NULL,
  nome              VARCHAR2(100),
  CONSTRAINT pk_factoring PRIMARY KEY (codigo_factoring)
);

-- Settlements of receivable titles that were cancelled, kept for the title's history.
CREATE TABLE talvo_fin.cancelamento_baixa_receber (
  id_cancelamento_baixa_receber  NUMBER(12) NOT NULL,
  sequencial_titulo_receber      NUMBER(12) NOT NULL,
  data_cancelamento              DATE,
  usuario                        VARCHAR2(30),
  data_baixa                     DATE,
  valor                          NUMBER(15,2),
  CONSTRAINT pk_cancelamento_baixa_receber PRIMARY KEY (id_cancelamento_baixa_receber)
);

CREATE VIEW talvo_fin.v_cancelamento_tit_receber AS
SELECT c.sequencial_titulo_receber, c.data_cancelamento, c.usuario, c.data_baixa, c.valor
  FROM talvo_fin.cancelamento_baixa_receber c;

-- The agents' commission account rows of a receivable title, through the order the
-- title belongs to.
CREATE VIEW talvo_fin.v_titulo_conta_corrente_agente AS
SELECT r.sequencial_titulo_receber, a.id_conta_corrente_agente, t.codigo_empresa, a.data_criacao, a.data data_liberacao,
       DECODE(a.tipo_liberacao, 'D', 'Estorno', 'Liberado') status, a.codigo_representante, a.codigo_especie_comissao,
       e.descricao descricao_especie_comissao, a.documento, a.valor_base, a.aliquota_comissao, a.valor valor_comissao,
       a.tipo_liberacao tipo_comissao, DECODE(a.tipo_liberacao, 'D', 'Estorno', 'Comissão') descricao_tipo_comissao,
       e.operacao, a.sequencial_pedido, CAST(NULL AS NUMBER) codigo_instrucao, CAST(NULL AS VARCHAR2(100)) descricao_instrucao,
       CAST(NULL AS NUMBER) sequencial_titulo_pagar, CAST(NULL AS DATE) data_emissao_titulo_pagar,
       CAST(NULL AS DATE) data_vencimento_titulo_pagar
  FROM talvo_fin.conta_corrente_agente a, talvo_fin.relacionamento_titulo_receber r, talvo_fin.titulo_receber t,
       talvo_fin.especie_comissao e
 WHERE r.sequencial_pedido = a.sequencial_pedido
   AND t.sequencial_titulo_receber = r.sequencial_titulo_receber
   AND e.codigo_especie_comissao(+) = a.codigo_especie_comissao;

-- The receivable list counts each title's slips and slip-run faults.
CREATE INDEX talvo_fin.ix_titulo_receber_boleto_tit ON talvo_fin.titulo_receber_boleto (sequencial_titulo_receber);
CREATE INDEX talvo_fin.ix_titulo_receb_inconsist_tit ON talvo_fin.titulo_receb_inconsistencia (sequencial_titulo_receber);
