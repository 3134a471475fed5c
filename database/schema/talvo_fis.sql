-- Schema TALVO_FIS: companies and fiscal registers.

-- The companies (plants) of the installation. RAMO_ATIVIDADE is the activity
-- branch the invoicing windows switch on: FRIG, SOAP (meat-packing), AGRI, OUTR, TRAN.
-- DBLINK names the database link of a company kept on another server. The tax
-- number is read as CGC by the older windows and as CNPJ by the newer ones: both
-- columns hold the same number.
CREATE TABLE talvo_fis.empresa (
  codigo_empresa              NUMBER(4) NOT NULL,
  razao_social                VARCHAR2(100) NOT NULL,
  -- the sender of the invoicing e-mails (carrier notices)
  mail_faturamento_saida      VARCHAR2(200),
  -- The bank history a receipt of its titles is booked under.
  codigo_historico_recebimento NUMBER(6),
  fantasia                    VARCHAR2(60),
  cnpj                        VARCHAR2(18),
  cgc                         VARCHAR2(18),
  inscricao_estadual          VARCHAR2(20),
  ramo_atividade              VARCHAR2(4),
  endereco                    VARCHAR2(100),
  numero                      VARCHAR2(10),
  bairro                      VARCHAR2(60),
  cep                         VARCHAR2(9),
  cidade                      VARCHAR2(60),
  uf                          VARCHAR2(2),
  fone                        VARCHAR2(20),
  email_financeiro            VARCHAR2(200),
  fax                         VARCHAR2(20),
  tipo_pessoa                 VARCHAR2(1),
  id_pais                     NUMBER(6),
  codigo_indice               NUMBER(4),
  sif                         NUMBER(6),
  identificacao_ambiente_nfe  NUMBER(1),
  dblink                      VARCHAR2(30),
  logotipo                    BLOB,
  ativa                       NUMBER(1) DEFAULT 1,
  incide_iss                     NUMBER(1) DEFAULT 0,
  inscricao_municipal         VARCHAR2(20),  -- NF-e emitter block
  cnae                        VARCHAR2(10),
  exige_beneficio_fiscal_icms    NUMBER(1) DEFAULT 0,
  deduz_icms_pis                 NUMBER(1) DEFAULT 0,
  deduz_icms_cofins              NUMBER(1) DEFAULT 0,
  deduz_fecp_base_pis            NUMBER(1) DEFAULT 0,
  deduz_fecp_base_cofins         NUMBER(1) DEFAULT 0,
  estabelecimento_origem         VARCHAR2(100),  -- sanitary certificates
  CONSTRAINT pk_empresa PRIMARY KEY (codigo_empresa)
);

-- ICMS tax situations (CST). A reduction type other than 0 asks for a reduction
-- rate on the item; TRIBUTACAO_MONOFASICA marks the single-phase fuel situations.
CREATE TABLE talvo_fis.situacao_tributaria (
  codigo_situacao_tributaria  VARCHAR2(3) NOT NULL,
  descricao                   VARCHAR2(200),
  codigo_tipo_tributacao      NUMBER(2),
  codigo_tipo_reducao         NUMBER(2) DEFAULT 0,
  substituicao_tributaria     NUMBER(1) DEFAULT 0,
  diferimento                 NUMBER(1) DEFAULT 0,
  tributacao_monofasica       NUMBER(1) DEFAULT 0,
  CONSTRAINT pk_situacao_tributaria PRIMARY KEY (codigo_situacao_tributaria)
);

-- ICMS situations that carry a fiscal benefit of the company (relief of ICMS).
CREATE TABLE talvo_fis.empresa_beneficio_icms (
  codigo_empresa              NUMBER(4) NOT NULL,
  codigo_situacao_tributaria  VARCHAR2(3) NOT NULL,
  codigo_beneficio            VARCHAR2(10),
  CONSTRAINT pk_empresa_beneficio_icms PRIMARY KEY (codigo_empresa, codigo_situacao_tributaria)
);

-- PIS/COFINS of a fiscal classification for one client, and by CFOP (for final
-- consumers or individuals, and for the other clients).
CREATE TABLE talvo_fis.classificacao_fiscal_cliente (
  codigo_cliente                  NUMBER(10) NOT NULL,
  id_classificacao_fiscal         NUMBER(10) NOT NULL,
  codigo_situacao_pis_cofins      VARCHAR2(3),
  aliquota_pis                    NUMBER(7,4),
  aliquota_cofins                 NUMBER(7,4),
  id_natureza_receita_pis_cofins  NUMBER(10),
  id_observacao_pis_cofins        NUMBER(10),
  CONSTRAINT pk_classificacao_fiscal_cliente PRIMARY KEY (codigo_cliente, id_classificacao_fiscal)
);

CREATE TABLE talvo_fis.classificacao_fiscal_pc_fisica (
  codigo_natureza_operacao        NUMBER(6,1) NOT NULL,
  id_classificacao_fiscal         NUMBER(10) NOT NULL,
  codigo_situacao_pis_cofins      VARCHAR2(3),
  aliquota_pis                    NUMBER(7,4),
  aliquota_cofins                 NUMBER(7,4),
  id_natureza_receita_pis_cofins  NUMBER(10),
  id_observacao_pis_cofins        NUMBER(10),
  CONSTRAINT pk_classificacao_fiscal_pc_fis PRIMARY KEY (codigo_natureza_operacao, id_classificacao_fiscal)
);

CREATE TABLE talvo_fis.classificacao_fiscal_pc (
  codigo_natureza_operacao        NUMBER(6,1) NOT NULL,
  id_classificacao_fiscal         NUMBER(10) NOT NULL,
  codigo_situacao_pis_cofins      VARCHAR2(3),
  aliquota_pis                    NUMBER(7,4),
  aliquota_cofins                 NUMBER(7,4),
  id_natureza_receita_pis_cofins  NUMBER(10),
  id_observacao_pis_cofins        NUMBER(10),
  CONSTRAINT pk_classificacao_fiscal_pc PRIMARY KEY (codigo_natureza_operacao, id_classificacao_fiscal)
);

-- Fiscal classifications of goods: the NCM code, the printed classification
-- letter (CODIGO_CLASSIFICACAO), the IPI rate and the taxable unit of the NF-e.
CREATE TABLE talvo_fis.classificacao_fiscal (
  id_classificacao_fiscal  NUMBER(10) NOT NULL,
  codigo_classificacao     VARCHAR2(4),
  codigo_ncm               VARCHAR2(10),
  descricao                VARCHAR2(200),
  aliquota_ipi             NUMBER(7,4),
  unidade_tributavel       VARCHAR2(6),
  codigo_situacao_ipi             VARCHAR2(3),
  codigo_situacao_pis_cofins      VARCHAR2(3),
  aliquota_pis                    NUMBER(7,4),
  aliquota_cofins                 NUMBER(7,4),
  id_natureza_receita_pis_cofins  NUMBER(10),
  id_observacao_pis_cofins        NUMBER(10),
  codigo_situacao_pc_fisica       VARCHAR2(3),
  aliquota_pis_fisica             NUMBER(7,4),
  aliquota_cofins_fisica          NUMBER(7,4),
  id_natureza_receita_pc_fisica   NUMBER(10),
  id_observacao_pc_fisica         NUMBER(10),
  forma_calculo_difal             VARCHAR2(1),
  possui_excecao_regra_difal      NUMBER(1),
  CONSTRAINT pk_classificacao_fiscal PRIMARY KEY (id_classificacao_fiscal)
);

-- Inconsistencies the online accounting step found ("CTB_ONLINE" errors), written
-- by TALVO_FIS.PKG_INCONSISTENCIA_CONTABIL for the inconsistency list window.
CREATE TABLE talvo_fis.inconsistencia_contabilizacao (
  codigo_empresa  NUMBER(4),
  data            DATE,
  chave           VARCHAR2(60),
  especie         VARCHAR2(10),
  documento       VARCHAR2(30),
  descricao_erro  VARCHAR2(4000)
);

-- Accounting parameters by name (VALOR_N numeric, VALOR_C text):
-- "p$dias_emissao_titulo_avulso" is how many days back a manual title may be issued.
CREATE TABLE talvo_fis.parametro_contabil (
  nome     VARCHAR2(60) NOT NULL,
  valor_n  NUMBER,
  valor_c  VARCHAR2(200),
  CONSTRAINT pk_parametro_contabil PRIMARY KEY (nome)
);

-- Branches: CODIGO_EMPRESA_FILIAL is a branch of CODIGO_EMPRESA.
CREATE TABLE talvo_fis.filial (
  codigo_empresa         NUMBER(4) NOT NULL,
  codigo_empresa_filial  NUMBER(4) NOT NULL,
  CONSTRAINT pk_filial PRIMARY KEY (codigo_empresa, codigo_empresa_filial)
);

-- Ledger accounts of the unified chart; CONTA is the account item's code,
-- CONTA_PAI the account above it. POSSUI_OBJETO_CUSTO / POSSUI_CENTRO_CUSTO tell
-- whether entries on it carry a cost object or a cost centre.
CREATE TABLE talvo_fis.conta_contabil (
  conta                NUMBER(10) NOT NULL,
  codigo_empresa       NUMBER(4) NOT NULL,
  descricao            VARCHAR2(100),
  conta_pai            NUMBER(10),
  possui_objeto_custo  NUMBER(1) DEFAULT 0,
  possui_centro_custo  NUMBER(1) DEFAULT 0,
  codigo_conta_contabil  NUMBER(10),
  codigo_conta_pai       NUMBER(10),
  CONSTRAINT pk_conta_contabil PRIMARY KEY (conta, codigo_empresa)
);

-- The cost objects allowed on an account.
CREATE TABLE talvo_fis.conta_contabil_objeto_custo (
  conta                NUMBER(10) NOT NULL,
  codigo_objeto_custo  NUMBER(10) NOT NULL,
  codigo_conta_contabil  NUMBER(10),
  CONSTRAINT pk_conta_contabil_objeto_custo PRIMARY KEY (conta, codigo_objeto_custo)
);

-- Receivable titles of a freight document (CT-e).
CREATE TABLE talvo_fis.cte_titulo_receber (
  id_cte_titulo_receber      NUMBER(12) NOT NULL,
  sequencial_titulo_receber  NUMBER(12) NOT NULL,
  id_cte                     NUMBER(12) NOT NULL,
  CONSTRAINT pk_cte_titulo_receber PRIMARY KEY (id_cte_titulo_receber)
);

CREATE SEQUENCE talvo_fis.sq_cte_titulo_receber START WITH 1;
-- Countries; CODIGO_PAIS is the central bank's code ("55" reads as Brazil here).
CREATE TABLE talvo_fis.pais (
  id_pais      NUMBER(6) NOT NULL,
  codigo_pais  VARCHAR2(5),
  nome         VARCHAR2(60),
  CONSTRAINT pk_pais PRIMARY KEY (id_pais)
);

-- Fiscal document models of the EFD (55 NF-e, 65 NFC-e, 01 paper note).
-- VALIDA_CFOP 1: the items' natures of operation are checked against the states.
CREATE TABLE talvo_fis.modelo_documento_efd (
  id_modelo_documento_efd  NUMBER(10) NOT NULL,
  codigo                   VARCHAR2(2),
  descricao                VARCHAR2(100),
  valida_cfop              NUMBER(1) DEFAULT 1,
  CONSTRAINT pk_modelo_documento_efd PRIMARY KEY (id_modelo_documento_efd)
);

-- Freight modalities of the NF-e (0 issuer, 1 recipient, 2 third party, ... 9 none).
CREATE TABLE talvo_fis.modalidade_frete_nfe (
  codigo_modalidade_frete  NUMBER(1) NOT NULL,
  descricao                VARCHAR2(200),
  CONSTRAINT pk_modalidade_frete_nfe PRIMARY KEY (codigo_modalidade_frete)
);

-- Tax kinds (11 ISS, 1 ICMS, ...); SAIDA 1: borne by outgoing notes.
CREATE TABLE talvo_fis.tipo_imposto (
  codigo_tipo_imposto  NUMBER(4) NOT NULL,
  descricao            VARCHAR2(60),
  saida                NUMBER(1) DEFAULT 1,
  CONSTRAINT pk_tipo_imposto PRIMARY KEY (codigo_tipo_imposto)
);

-- Tax lines of an outgoing note: one per tax kind, tax treatment and nature of
-- operation. ORIGEM "A" generated by the tax package, "M" typed.
-- CODIGO_TIPO_TRIBUTACAO 1 taxed, 2 exempt, 3 others, 5 substitution.
CREATE TABLE talvo_fis.tributacao_saida (
  sequencial_tributacao_saida  NUMBER(12) NOT NULL,
  sequencial_nota_saida        NUMBER(12) NOT NULL,
  codigo_tipo_imposto          NUMBER(4),
  codigo_tipo_tributacao       NUMBER(2),
  codigo_natureza_operacao     NUMBER(6,1),
  base_calculo                 NUMBER(15,2),
  aliquota                     NUMBER(7,4),
  imposto_debitado             NUMBER(15,2),
  observacoes                  VARCHAR2(4000),
  origem                       VARCHAR2(1),
  aliquota_icms_corresp        NUMBER(7,4),
  CONSTRAINT pk_tributacao_saida PRIMARY KEY (sequencial_tributacao_saida)
);

CREATE SEQUENCE talvo_fis.sq_tributacao_saida START WITH 1;

CREATE INDEX talvo_fis.ix_tributacao_saida_nota ON talvo_fis.tributacao_saida (sequencial_nota_saida);

-- IPI tax situations an item may take.
CREATE TABLE talvo_fis.situacao_tributaria_ipi (
  codigo_situacao_ipi  VARCHAR2(3) NOT NULL,
  descricao            VARCHAR2(200),
  codigo_tipo_tributacao   NUMBER(2),
  tributado_aliquota_zero  NUMBER(1),
  operacao                 VARCHAR2(1),
  CONSTRAINT pk_situacao_tributaria_ipi PRIMARY KEY (codigo_situacao_ipi)
);

-- PIS/COFINS tax situations (one list for both taxes).
CREATE TABLE talvo_fis.situacao_tributaria_pis_cofins (
  codigo_situacao_pis_cofins  VARCHAR2(3) NOT NULL,
  descricao                   VARCHAR2(200),
  codigo_tipo_tributacao      NUMBER(2),
  tributado_aliquota_zero     NUMBER(1),
  operacao                    VARCHAR2(1),
  possui_excecao_base_pis_cofins NUMBER(1),
  deduz_icms_base_pis            NUMBER(1),
  deduz_icms_base_cofins         NUMBER(1),
  deduz_fecp_base_pis            NUMBER(1),
  deduz_fecp_base_cofins         NUMBER(1),
  CONSTRAINT pk_situacao_trib_pis_cofins PRIMARY KEY (codigo_situacao_pis_cofins)
);

-- Fixed assets and the kinds of their write-off (CLASSIFICACAO 'T' transfer).
CREATE TABLE talvo_fis.bem (
  id_bem      NUMBER(12) NOT NULL,
  codigo_bem  VARCHAR2(20),
  data_baixa  DATE,
  descricao   VARCHAR2(200),
  -- where the asset is: cost object, location, person in charge, status, location note
  codigo_objeto_custo  NUMBER(10),
  id_local             NUMBER(10),
  responsavel          VARCHAR2(60),
  situacao             VARCHAR2(1),
  observacao_local     VARCHAR2(400),
  CONSTRAINT pk_bem PRIMARY KEY (id_bem)
);

-- Locations of fixed assets, of a cost object or of any.
CREATE TABLE talvo_fis.local (
  id_local             NUMBER(10) NOT NULL,
  descricao            VARCHAR2(100),
  codigo_objeto_custo  NUMBER(10),
  CONSTRAINT pk_local PRIMARY KEY (id_local)
);

CREATE TABLE talvo_fis.tipo_baixa_bem (
  id_tipo_baixa_bem  NUMBER(12) NOT NULL,
  descricao          VARCHAR2(100),
  classificacao      VARCHAR2(1),
  CONSTRAINT pk_tipo_baixa_bem PRIMARY KEY (id_tipo_baixa_bem)
);

-- Outgoing tax types a country uses: the stand-alone note's hand-made tax lines take
-- only these.
CREATE TABLE talvo_fis.pais_tipo_imposto (
  id_pais              NUMBER(6) NOT NULL,
  codigo_tipo_imposto  NUMBER(4) NOT NULL,
  CONSTRAINT pk_pais_tipo_imposto PRIMARY KEY (id_pais, codigo_tipo_imposto)
);

-- Container types of an export shipment.
CREATE TABLE talvo_fis.tipo_container (
  codigo     VARCHAR2(10) NOT NULL,
  descricao  VARCHAR2(60),
  CONSTRAINT pk_tipo_container PRIMARY KEY (codigo)
);

CREATE VIEW talvo_fis.v_tipo_container AS
  SELECT c.codigo, c.descricao FROM talvo_fis.tipo_container c;

-- Item types of the digital tax books (EFD).
CREATE TABLE talvo_fis.tipo_item_efd (
  id_tipo_item_efd  NUMBER(10) NOT NULL,
  codigo            VARCHAR2(2),
  descricao         VARCHAR2(100),
  CONSTRAINT pk_tipo_item_efd PRIMARY KEY (id_tipo_item_efd)
);

-- Accounting history texts a booking may carry.
CREATE TABLE talvo_fis.historico (
  id_historico      NUMBER(10) NOT NULL,
  codigo_historico  NUMBER(10) NOT NULL,
  descricao         VARCHAR2(200),
  CONSTRAINT pk_historico PRIMARY KEY (id_historico)
);

-- The billing dates of a company: SITUACAO 'P' or empty not yet opened, 'F' closed, any
-- other letter open.
CREATE TABLE talvo_fis.controle_data_faturamento (
  data_faturamento  DATE NOT NULL,
  codigo_empresa    NUMBER(4) NOT NULL,
  situacao          VARCHAR2(1),
  CONSTRAINT pk_controle_data_faturamento PRIMARY KEY (data_faturamento, codigo_empresa)
);

-- CT-e issued by the company; OBSERVACOES_GERAIS is the text the observation editor writes.
CREATE TABLE talvo_fis.cte (
  id_cte              NUMBER(12) NOT NULL,
  codigo_empresa      NUMBER(4),
  numero_cte          NUMBER(10),
  serie               VARCHAR2(3),
  situacao            VARCHAR2(1),
  observacoes_gerais  VARCHAR2(4000),
  valor_prestacao_servico_total  NUMBER(15,2),
  data_emissao        DATE,
  valor_total_carga   NUMBER(15,2),
  modelo_documento_fiscal  VARCHAR2(2),
  especie  VARCHAR2(5),
  forma_emissao  NUMBER(1) DEFAULT 1,
  chave_acesso  VARCHAR2(44),
  tipo_cte  NUMBER(1) DEFAULT 0,
  emitente_id_entidade  NUMBER(10),
  remetente_id_entidade  NUMBER(10),
  expedidor_id_entidade  NUMBER(10),
  recebedor_id_entidade  NUMBER(10),
  destinatario_id_entidade  NUMBER(10),
  destinatario_razao_social  VARCHAR2(100),
  tomador_id_entidade  NUMBER(10),
  tomador_papel  NUMBER(1),
  id_categoria_cte  NUMBER(10),
  cte_importado_terceiro  NUMBER(1) DEFAULT 0,
  fechado  NUMBER(1) DEFAULT 0,
  usuario_criacao  VARCHAR2(30),
  numero_protocolo  VARCHAR2(30),
  data_autorizacao  DATE,
  numero_protocolo_cancelamento  VARCHAR2(30),
  data_cancelamento  DATE,
  arquivo_cte  CLOB,
  -- the manager-mode send: status letter, emission form, protocols and documents
  numero_documento    NUMBER(10),
  contingencia_data   DATE,
  contingencia_justificativa  VARCHAR2(255),
  justificativa_cancelamento     VARCHAR2(255),
  usuario_cancelamento  VARCHAR2(30),
  xml_cancelamento    CLOB,
  arquivo_tx2         CLOB,
  usuario_transmissao VARCHAR2(30),
  id_cte_viagem_pedido  NUMBER(12),
  total               NUMBER(15,2),
  emitente_razao_social  VARCHAR2(100),
  emitente_cidade     VARCHAR2(60),
  emitente_uf         VARCHAR2(2),
  remetente_razao_social    VARCHAR2(100),
  expedidor_razao_social    VARCHAR2(100),
  recebedor_razao_social    VARCHAR2(100),
  tomador_razao_social      VARCHAR2(100),
  sequencial_nota_saida     NUMBER(12),
  documento_emitido_fora_sistema  NUMBER(1) DEFAULT 0,
  -- the CT-e's own text: layout, route, values, ICMS, road modal, substitution and annulment
  versao_modal        VARCHAR2(10),
  cfop                NUMBER(4),
  cfop_descricao      VARCHAR2(60),
  forma_pagamento     NUMBER(1),
  tipo_impressao      NUMBER(1) DEFAULT 1,
  chave_acesso_referenciado  VARCHAR2(44),
  chave_acesso_complemento   VARCHAR2(44),
  modal               VARCHAR2(2) DEFAULT '01',
  tipo_servico        NUMBER(1) DEFAULT 0,
  inicio_id_cidade    NUMBER(10),
  fim_id_cidade       NUMBER(10),
  retira              NUMBER(1) DEFAULT 1,
  valor_prestacao_servico_receber  NUMBER(15,2),
  icms_situacao       VARCHAR2(2),
  icms_base_calculo   NUMBER(15,2),
  icms_aliquota       NUMBER(5,2),
  icms_aliquota_reducao  NUMBER(5,2),
  icms_valor          NUMBER(15,2),
  icms_desoneracao    NUMBER(15,2),
  icms_codigo_beneficio  VARCHAR2(10),
  icms_simples_nacional  NUMBER(1) DEFAULT 0,
  informacao_fisco    VARCHAR2(2000),
  produto_predominante  VARCHAR2(60),
  rntrc               VARCHAR2(8),
  data_previsao_entrega  DATE,
  lotacao             NUMBER(1),
  registro_ciot       VARCHAR2(12),
  motorista_nome      VARCHAR2(60),
  motorista_cpf       VARCHAR2(14),
  retirada_diferente  NUMBER(1) DEFAULT 0,
  retirada_id_entidade  NUMBER(10),
  id_cte_substituido  NUMBER(12),
  ctesub_chave        VARCHAR2(44),
  ctesub_tomador_icms NUMBER(1) DEFAULT 0,
  ctesub_chave_nfe    VARCHAR2(44),
  ctesub_chave_cte    VARCHAR2(44),
  ctesub_chave_anulacao  VARCHAR2(44),
  ctesub_cnpj         VARCHAR2(18),
  ctesub_modelo       VARCHAR2(2),
  ctesub_serie        VARCHAR2(3),
  ctesub_numero       NUMBER(10),
  ctesub_valor_documento  NUMBER(15,2),
  ctesub_data_emissao DATE,
  anulacao_chave      VARCHAR2(44),
  anulacao_data       DATE,
  difa_aliquota_uf_destino  VARCHAR2(10),
  difa_base_calculo   NUMBER(15,2),
  difa_aliquota_interestadual  NUMBER(5,2),
  difa_percentual_partilha  NUMBER(5,2),
  difa_valor_uf_destino  NUMBER(15,2),
  difa_valor_uf_inicio   NUMBER(15,2),
  difa_aliquota_fcp   NUMBER(5,2),
  difa_valor_fcp      NUMBER(15,2),
  emissor_doc_anterior_papel  NUMBER(1),
  CONSTRAINT pk_cte PRIMARY KEY (id_cte)
);
-- CT-e categories; DOCUMENTO_MANUAL 1: printed by hand, never sent.
CREATE TABLE talvo_fis.categoria_cte (
  id_categoria_cte  NUMBER(6) NOT NULL,
  descricao         VARCHAR2(60),
  documento_manual  NUMBER(1) DEFAULT 0,
  documento_emitido_fora_sistema  NUMBER(1),
  CONSTRAINT pk_categoria_cte PRIMARY KEY (id_categoria_cte)
);
-- Cargo insurance of a CT-e; RESPONSAVEL_SEGURO 4 is the carrier's own policy.
CREATE TABLE talvo_fis.cte_seguro (
  id_cte_seguro       NUMBER(12) NOT NULL,
  id_cte              NUMBER(12) NOT NULL,
  responsavel_seguro  NUMBER(1),
  numero_averbacao    VARCHAR2(40),
  situacao_averbacao  VARCHAR2(1),
  -- the registration with the insurer: P pending, A registered, C cancelled
  id_seguradora             NUMBER(10),
  origem_averbacao          VARCHAR2(1),
  xml_retorno_averbacao     CLOB,
  xml_retorno_cancelamento  CLOB,
  usuario_averbacao         VARCHAR2(30),
  data_averbacao            DATE,
  usuario_cancelamento      VARCHAR2(30),
  data_cancelamento         DATE,
  nome_seguradora     VARCHAR2(60),
  numero_apolice      VARCHAR2(20),
  valor_carga         NUMBER(15,2),
  CONSTRAINT pk_cte_seguro PRIMARY KEY (id_cte_seguro)
);
-- Freight letters of a CT-e and each print of one.
CREATE TABLE talvo_fis.cte_carta_frete (
  sequencial_carta_frete  NUMBER(12) NOT NULL,
  id_cte                  NUMBER(12),
  -- what the letter pays the subcontracted carrier and what it deducts
  subcontratado_id_entidade  NUMBER(10),
  total_subcontratacao    NUMBER(15,2),
  valor_adiantamento      NUMBER(15,2),
  valor_seguro            NUMBER(15,2),
  valor_pedagio           NUMBER(15,2),
  valor_inss              NUMBER(15,2),
  valor_sistsenat         NUMBER(15,2),
  valor_irrf              NUMBER(15,2),
  outros_descontos        NUMBER(15,2),
  valor_combinado         NUMBER(15,2),
  quantidade_entregue     NUMBER(15,3),
  percentual_tolerancia   NUMBER(5,2),
  tipo_tolerancia         VARCHAR2(20),
  CONSTRAINT pk_cte_carta_frete PRIMARY KEY (sequencial_carta_frete)
);
CREATE TABLE talvo_fis.cte_carta_frete_emissao (
  id_cte_carta_frete_emissao  NUMBER(12) NOT NULL,
  sequencial_carta_frete      NUMBER(12) NOT NULL,
  data_emissao                DATE,
  usuario                     VARCHAR2(30),
  CONSTRAINT pk_cte_carta_frete_emissao PRIMARY KEY (id_cte_carta_frete_emissao)
);
CREATE SEQUENCE talvo_fis.sq_cte_numero_lote START WITH 1;

-- MDF-e of the company; INFORMACAO_COMPLEMENTAR is its additional information text.
CREATE TABLE talvo_fis.mdfe (
  id_mdfe                  NUMBER(12) NOT NULL,
  codigo_empresa           NUMBER(4),
  numero_mdfe              NUMBER(10),
  situacao_mdfe            VARCHAR2(1),
  informacao_complementar  VARCHAR2(4000),
  modelo_codigo_documento  VARCHAR2(2),
  serie  VARCHAR2(3),
  forma_emissao  NUMBER(1) DEFAULT 1,
  chave_acesso  VARCHAR2(44),
  tipo_emitente  NUMBER(1),
  emitente_id_entidade  NUMBER(10),
  emitente_razao_social  VARCHAR2(100),
  veiculo1_placa  VARCHAR2(8),
  veiculo2_placa  VARCHAR2(8),
  veiculo3_placa  VARCHAR2(8),
  veiculo4_placa  VARCHAR2(8),
  data_emissao  DATE,
  total_valor_mercadoria_transp  NUMBER(15,2),
  quantidade_cte  NUMBER(6),
  quantidade_nfe  NUMBER(6),
  quantidade_nf  NUMBER(6),
  quantidade_mdfe  NUMBER(6),
  situacao_fechamento  VARCHAR2(1),
  usuario_criacao  VARCHAR2(30),
  data_criacao  DATE,
  usuario_cancelamento  VARCHAR2(30),
  data_cancelamento  DATE,
  numero_protocolo  VARCHAR2(30),
  data_autorizacao  DATE,
  arquivo_mdfe  CLOB,
  emitente_uf_codigo_ibge  NUMBER(2),
  tipo_ambiente  NUMBER(1),
  tipo_transportador  VARCHAR2(3),
  chave_acesso_digito  NUMBER(1),
  modalidade_transporte  NUMBER(1) DEFAULT 1,
  processo_emissao  NUMBER(1) DEFAULT 0,
  processo_emissao_versao  VARCHAR2(20),
  uf_carregamento_inicial  VARCHAR2(2),
  uf_descarregamento_final  VARCHAR2(2),
  emitente_cnpj  VARCHAR2(14),
  emitente_inscricao_estadual  VARCHAR2(14),
  emitente_nome_fantasia  VARCHAR2(60),
  emitente_endereco  VARCHAR2(60),
  emitente_endereco_numero  VARCHAR2(60),
  emitente_complemento  VARCHAR2(60),
  emitente_bairro  VARCHAR2(60),
  emitente_municipio_codigo  NUMBER(7),
  emitente_municipio_nome  VARCHAR2(60),
  emitente_cep  VARCHAR2(9),
  emitente_uf  VARCHAR2(2),
  emitente_fone  VARCHAR2(14),
  emitente_email  VARCHAR2(60),
  quantidade_ct  NUMBER(6),
  total_unidade_medida_carga  VARCHAR2(2),
  total_peso_bruto_carga  NUMBER(15,4),
  informacao_fisco  VARCHAR2(2000),
  tipo_carga  NUMBER(2),
  produto_predominante  VARCHAR2(120),
  cean  VARCHAR2(14),
  id_classificacao_fiscal  NUMBER(10),
  cep_inicial  VARCHAR2(9),
  cep_final  VARCHAR2(9),
  rntrc  VARCHAR2(8),
  veiculo1_codigo  VARCHAR2(10),
  veiculo1_tara  NUMBER(6),
  veiculo1_capacidadekg  NUMBER(6),
  veiculo1_capacidadem3  NUMBER(3),
  veiculo1_outro_proprietario  NUMBER(1) DEFAULT 0,
  veiculo1_proprietario_tipo  VARCHAR2(1),
  veiculo1_proprietario_cpf_cnpj  VARCHAR2(14),
  veiculo1_proprietario_rntc  VARCHAR2(8),
  veiculo1_proprietario_nome  VARCHAR2(60),
  veiculo1_proprietario_ie  VARCHAR2(14),
  veiculo1_proprietario_uf  VARCHAR2(2),
  veiculo1_tipo_carroceria  VARCHAR2(2),
  veiculo1_uf  VARCHAR2(2),
  veiculo1_tipo_rodado  VARCHAR2(2),
  veiculo2_codigo  VARCHAR2(10),
  veiculo2_tara  NUMBER(6),
  veiculo2_capacidadekg  NUMBER(6),
  veiculo2_capacidadem3  NUMBER(3),
  veiculo2_outro_proprietario  NUMBER(1) DEFAULT 0,
  veiculo2_proprietario_tipo  VARCHAR2(1),
  veiculo2_proprietario_cpf_cnpj  VARCHAR2(14),
  veiculo2_proprietario_rntc  VARCHAR2(8),
  veiculo2_proprietario_nome  VARCHAR2(60),
  veiculo2_proprietario_ie  VARCHAR2(14),
  veiculo2_proprietario_uf  VARCHAR2(2),
  veiculo2_tipo_carroceria  VARCHAR2(2),
  veiculo2_uf  VARCHAR2(2),
  veiculo3_codigo  VARCHAR2(10),
  veiculo3_tara  NUMBER(6),
  veiculo3_capacidadekg  NUMBER(6),
  veiculo3_capacidadem3  NUMBER(3),
  veiculo3_outro_proprietario  NUMBER(1) DEFAULT 0,
  veiculo3_proprietario_tipo  VARCHAR2(1),
  veiculo3_proprietario_cpf_cnpj  VARCHAR2(14),
  veiculo3_proprietario_rntc  VARCHAR2(8),
  veiculo3_proprietario_nome  VARCHAR2(60),
  veiculo3_proprietario_ie  VARCHAR2(14),
  veiculo3_proprietario_uf  VARCHAR2(2),
  veiculo3_tipo_carroceria  VARCHAR2(2),
  veiculo3_uf  VARCHAR2(2),
  veiculo4_codigo  VARCHAR2(10),
  veiculo4_tara  NUMBER(6),
  veiculo4_capacidadekg  NUMBER(6),
  veiculo4_capacidadem3  NUMBER(3),
  veiculo4_outro_proprietario  NUMBER(1) DEFAULT 0,
  veiculo4_proprietario_tipo  VARCHAR2(1),
  veiculo4_proprietario_cpf_cnpj  VARCHAR2(14),
  veiculo4_proprietario_rntc  VARCHAR2(8),
  veiculo4_proprietario_nome  VARCHAR2(60),
  veiculo4_proprietario_ie  VARCHAR2(14),
  veiculo4_proprietario_uf  VARCHAR2(2),
  veiculo4_tipo_carroceria  VARCHAR2(2),
  veiculo4_uf  VARCHAR2(2),
  arquivo_tx2  CLOB,
  sequencial_romaneio  NUMBER(12),
  -- the CT-e trip the manifest was issued for (the trip tab looks its manifests up by it)
  id_cte_viagem  NUMBER(12),
  usuario_transmissao  VARCHAR2(30),
  contingencia_data  DATE,
  contingencia_justificativa  VARCHAR2(255),
  xml_cancelamento  CLOB,
  numero_protocolo_cancelamento  VARCHAR2(30),
  justificativa_cancelamento  VARCHAR2(255),
  data_encerramento  DATE,
  numero_protocolo_encerramento  VARCHAR2(30),
  usuario_encerramento  VARCHAR2(30),
  CONSTRAINT pk_mdfe PRIMARY KEY (id_mdfe)
);

-- CT-e number ranges voided for an issuing carrier (ID_ENTIDADE_EMIT), written once the
-- voiding was accepted; CODIGO_EMPRESA is empty when the company has no carrier of its own.
CREATE TABLE talvo_fis.cte_inutilizacao (
  id_cte_inutilizacao  NUMBER(12) NOT NULL,
  serie                VARCHAR2(3),
  numero_inicial       NUMBER(10),
  numero_final         NUMBER(10),
  data_criacao         DATE,
  usuario_criacao      VARCHAR2(30),
  motivo               VARCHAR2(255),
  codigo_empresa       NUMBER(4),
  numero_protocolo     VARCHAR2(30),
  id_entidade_emit     NUMBER(10),
  CONSTRAINT pk_cte_inutilizacao PRIMARY KEY (id_cte_inutilizacao)
);
CREATE SEQUENCE talvo_fis.sq_cte_inutilizacao START WITH 1;

-- The trips (loads) a CT-e carries and the outgoing notes of each trip's orders.
CREATE TABLE talvo_fis.cte_viagem (
  id_cte_viagem        NUMBER(12) NOT NULL,
  id_cte               NUMBER(12),
  sequencial_romaneio  NUMBER(12),
  emitente_id_entidade  NUMBER(10),
  -- the trip's four vehicles (talvo_fro.equipamento)
  codigo_veiculo1      NUMBER(10),
  codigo_veiculo2      NUMBER(10),
  codigo_veiculo3      NUMBER(10),
  codigo_veiculo4      NUMBER(10),
  -- 1: the trip is run by a subcontracted carrier (an entity of talvo_ven.transportadora)
  subcontratacao             NUMBER(1) DEFAULT 0,
  subcontratado_id_entidade  NUMBER(10),
  CONSTRAINT pk_cte_viagem PRIMARY KEY (id_cte_viagem)
);

CREATE TABLE talvo_fis.cte_viagem_pedido (
  id_cte_viagem          NUMBER(12) NOT NULL,
  sequencial_pedido      NUMBER(12) NOT NULL,
  sequencial_nota_saida  NUMBER(12),
  id_cte  NUMBER(12),
  id_cte_viagem_pedido   NUMBER(12),
  emissor_doc_anterior_papel  NUMBER(1),
  -- the subcontracting total and the deductions of the order's freight letter
  total_subcontratacao            NUMBER(15,2),
  carta_frete_seguro_valor        NUMBER(15,2),
  carta_frete_pedagio_valor       NUMBER(15,2),
  valor_inss_subcontratado        NUMBER(15,2),
  valor_sest_senat_subcontratado  NUMBER(15,2),
  valor_irrf_subcontratado        NUMBER(15,2),
  CONSTRAINT pk_cte_viagem_pedido PRIMARY KEY (id_cte_viagem, sequencial_pedido)
);



-- The fiscal notes and CT-e an MDF-e carries.
CREATE TABLE talvo_fis.mdfe_documento (
  id_mdfe_documento  NUMBER(12) NOT NULL,
  id_mdfe            NUMBER(12) NOT NULL,
  id_nota_fiscal     NUMBER(12),
  id_cte             NUMBER(12),
  modelo_tipo  NUMBER(1),
  municipio_descarregamento_id  NUMBER(10),
  chave_acesso  VARCHAR2(44),
  numero_documento  NUMBER(10),
  serie  VARCHAR2(3),
  data_emissao  DATE,
  valor_total_carga  NUMBER(15,2),
  emitente_cnpj  VARCHAR2(14),
  emitente_pin_suframa  VARCHAR2(9),
  destinatario_id_entidade  NUMBER(10),
  CONSTRAINT pk_mdfe_documento PRIMARY KEY (id_mdfe_documento)
);

-- Cargo insurers; the registration service's credentials (password kept as the provider
-- issued it) and how long a pending registration cancellation is retried.
CREATE TABLE talvo_fis.seguradora (
  id_seguradora                 NUMBER(10) NOT NULL,
  nome                          VARCHAR2(100),
  utiliza_web_service           NUMBER(1) DEFAULT 0,
  codigo_atm                    VARCHAR2(30),
  usuario_web_service           VARCHAR2(60),
  senha_web_service             VARCHAR2(60),
  bo_enviar_averbacao_pendente  NUMBER(1) DEFAULT 0,
  numero_dia_envio              NUMBER(4),
  CONSTRAINT pk_seguradora PRIMARY KEY (id_seguradora)
);
-- The registration number of a trip order's insurance.
CREATE TABLE talvo_fis.cte_viagem_pedido_seguro (
  id_cte_viagem_pedido_seguro  NUMBER(12) NOT NULL,
  id_cte_viagem_pedido         NUMBER(12),
  id_seguradora                NUMBER(10),
  numero_averbacao             VARCHAR2(40),
  CONSTRAINT pk_cte_viagem_pedido_seguro PRIMARY KEY (id_cte_viagem_pedido_seguro)
);
-- The insurance of an MDF-e and the registration numbers it lists.
CREATE TABLE talvo_fis.mdfe_seguro (
  id_mdfe_seguro  NUMBER(12) NOT NULL,
  id_mdfe         NUMBER(12),
  id_seguradora   NUMBER(10),
  responsavel_seguro  NUMBER(1),
  cnpj_responsavel  VARCHAR2(14),
  nome_seguradora  VARCHAR2(30),
  cnpj_seguradora  VARCHAR2(14),
  numero_apolice  VARCHAR2(20),
  CONSTRAINT pk_mdfe_seguro PRIMARY KEY (id_mdfe_seguro)
);
CREATE TABLE talvo_fis.mdfe_seguro_averbacao (
  id_mdfe_seguro_averbacao  NUMBER(12) NOT NULL,
  id_mdfe_seguro            NUMBER(12),
  numero_averbacao          VARCHAR2(40),
  CONSTRAINT pk_mdfe_seguro_averbacao PRIMARY KEY (id_mdfe_seguro_averbacao)
);
CREATE SEQUENCE talvo_fis.sq_mdfe_seguro_averbacao START WITH 8800;
-- The documents a CT-e carries: models 1, 4 and 55 are notes, 0, 10 and 99 other documents.
CREATE TABLE talvo_fis.cte_documento (
  id_cte_documento   NUMBER(12) NOT NULL,
  id_cte             NUMBER(12) NOT NULL,
  modelo_documento   NUMBER(2),
  serie              VARCHAR2(3),
  numero             VARCHAR2(20),
  data_emissao       DATE,
  valor_base_calculo NUMBER(15,2),
  valor_icms         NUMBER(15,2),
  valor_base_calculo_st  NUMBER(15,2),
  valor_st           NUMBER(15,2),
  valor_produtos     NUMBER(15,2),
  valor_nota         NUMBER(15,2),
  cfop               NUMBER(4),
  nfe_chave_acesso   VARCHAR2(44),
  pin                VARCHAR2(9),
  valor_documento    NUMBER(15,2),
  data_previsao_entrega  DATE,
  CONSTRAINT pk_cte_documento PRIMARY KEY (id_cte_documento)
);
-- The service's components (freight, toll...), each a material, and their values on a CT-e.
CREATE TABLE talvo_fis.cte_componente_transporte (
  id_cte_componente_transporte  NUMBER(10) NOT NULL,
  codigo_material    NUMBER(10),
  CONSTRAINT pk_cte_componente_transporte PRIMARY KEY (id_cte_componente_transporte)
);
CREATE TABLE talvo_fis.cte_servico_componente (
  id_cte_servico_componente     NUMBER(12) NOT NULL,
  id_cte                        NUMBER(12) NOT NULL,
  id_cte_componente_transporte  NUMBER(10),
  valor                         NUMBER(15,2),
  CONSTRAINT pk_cte_servico_componente PRIMARY KEY (id_cte_servico_componente)
);
-- Cargo quantities by unit (00 m3, 01 kg, 02 t, 03 units, 04 litres, 05 MMBTU).
CREATE TABLE talvo_fis.cte_carga (
  id_cte_carga       NUMBER(12) NOT NULL,
  id_cte             NUMBER(12) NOT NULL,
  codigo_unidade     VARCHAR2(2),
  tipo_medida        VARCHAR2(20),
  quantidade         NUMBER(15,4),
  CONSTRAINT pk_cte_carga PRIMARY KEY (id_cte_carga)
);
CREATE TABLE talvo_fis.cte_unidade_medida (
  codigo_unidade     VARCHAR2(2) NOT NULL,
  tipo_medida        VARCHAR2(20),
  CONSTRAINT pk_cte_unidade_medida PRIMARY KEY (codigo_unidade)
);
-- The CT-e a complement CT-e (type 1) completes, and the complemented values.
CREATE TABLE talvo_fis.cte_complemento (
  id_cte_complemento NUMBER(12) NOT NULL,
  id_cte             NUMBER(12) NOT NULL,
  chave_acesso       VARCHAR2(44),
  CONSTRAINT pk_cte_complemento PRIMARY KEY (id_cte_complemento)
);
CREATE TABLE talvo_fis.cte_complemento_componente (
  id_cte_complemento_componente  NUMBER(12) NOT NULL,
  id_cte_complemento NUMBER(12) NOT NULL,
  codigo_material    NUMBER(10),
  valor              NUMBER(15,2),
  CONSTRAINT pk_cte_complemento_componente PRIMARY KEY (id_cte_complemento_componente)
);
CREATE TABLE talvo_fis.cte_vale_pedagio (
  id_cte_vale_pedagio  NUMBER(12) NOT NULL,
  id_cte             NUMBER(12) NOT NULL,
  cnpj_fornecedor    VARCHAR2(18),
  numero_compra      VARCHAR2(20),
  cnpj_pagador       VARCHAR2(18),
  CONSTRAINT pk_cte_vale_pedagio PRIMARY KEY (id_cte_vale_pedagio)
);
-- Vehicles of a CT-e; TIPO_PROPRIEDADE_VEICULO 'T' a third party's, whose owner follows
-- (PROPRIETARIO_TIPO 'F' person, 'J' company).
CREATE TABLE talvo_fis.cte_veiculo (
  id_cte_veiculo     NUMBER(12) NOT NULL,
  id_cte             NUMBER(12) NOT NULL,
  codigo_equipamento VARCHAR2(10),
  renavam            VARCHAR2(11),
  placa              VARCHAR2(8),
  tara               NUMBER(6),
  capacidade_kg      NUMBER(10),
  capacidade_m3      NUMBER(6),
  tipo_propriedade_veiculo  VARCHAR2(1),
  tipo_rodado        VARCHAR2(2),
  tipo_carroceria    VARCHAR2(2),
  uf                 VARCHAR2(2),
  proprietario_tipo  VARCHAR2(1),
  proprietario_cpf_cnpj  VARCHAR2(18),
  proprietario_rntrc VARCHAR2(8),
  proprietario_nome  VARCHAR2(60),
  proprietario_ie    VARCHAR2(20),
  proprietario_uf    VARCHAR2(2),
  marca              VARCHAR2(30),
  cidade_placa       VARCHAR2(60),
  CONSTRAINT pk_cte_veiculo PRIMARY KEY (id_cte_veiculo)
);
CREATE TABLE talvo_fis.cte_motorista (
  id_cte_motorista   NUMBER(12) NOT NULL,
  id_cte             NUMBER(12) NOT NULL,
  nome               VARCHAR2(60),
  cpf                VARCHAR2(14),
  -- the driver as an employee (documents, licence, address)
  codigo_funcionario NUMBER(10),
  CONSTRAINT pk_cte_motorista PRIMARY KEY (id_cte_motorista)
);
-- Previous transport documents (their access keys), of a CT-e without trip order or of a
-- trip order.
CREATE TABLE talvo_fis.cte_docanterior (
  id_cte_docanterior NUMBER(12) NOT NULL,
  id_cte             NUMBER(12) NOT NULL,
  chave_acesso       VARCHAR2(44),
  CONSTRAINT pk_cte_docanterior PRIMARY KEY (id_cte_docanterior)
);
CREATE TABLE talvo_fis.viagem_pedido_docanterior (
  id_viagem_pedido_docanterior  NUMBER(12) NOT NULL,
  id_cte_viagem_pedido  NUMBER(12) NOT NULL,
  chave_acesso       VARCHAR2(44),
  CONSTRAINT pk_viagem_pedido_docanterior PRIMARY KEY (id_viagem_pedido_docanterior)
);

-- Users allowed to record a second copy of a freight letter.
CREATE TABLE talvo_fis.parametros_usuario_2via (
  usuario  VARCHAR2(30) NOT NULL,
  CONSTRAINT pk_parametros_usuario_2via PRIMARY KEY (usuario)
);
CREATE SEQUENCE talvo_fis.sq_cte_carta_frete_emissao START WITH 8800;

-- The parts of an MDF-e its TX2 is written from: loading places, route states, seals, CIOT,
-- drivers, toll vouchers, contractors and the freight payment with its components and
-- installments.
CREATE TABLE talvo_fis.mdfe_local_carregamento (
  id_mdfe_local_carregamento  NUMBER(12) NOT NULL,
  id_mdfe            NUMBER(12),
  municipio_codigo   NUMBER(7),
  municipio_nome     VARCHAR2(100),
  CONSTRAINT pk_mdfe_local_carregamento PRIMARY KEY (id_mdfe_local_carregamento)
);
CREATE TABLE talvo_fis.mdfe_uf_percurso (
  id_mdfe_uf_percurso  NUMBER(12) NOT NULL,
  id_mdfe              NUMBER(12),
  uf                   VARCHAR2(2),
  CONSTRAINT pk_mdfe_uf_percurso PRIMARY KEY (id_mdfe_uf_percurso)
);
CREATE TABLE talvo_fis.mdfe_lacre (
  id_mdfe_lacre  NUMBER(12) NOT NULL,
  id_mdfe        NUMBER(12),
  lacre          VARCHAR2(60),
  CONSTRAINT pk_mdfe_lacre PRIMARY KEY (id_mdfe_lacre)
);
CREATE TABLE talvo_fis.mdfe_ciot (
  id_mdfe_ciot           NUMBER(12) NOT NULL,
  id_mdfe                NUMBER(12),
  registro_ciot          VARCHAR2(12),
  cnpj_responsavel_ciot  VARCHAR2(14),
  CONSTRAINT pk_mdfe_ciot PRIMARY KEY (id_mdfe_ciot)
);
CREATE TABLE talvo_fis.mdfe_motorista (
  id_mdfe_motorista  NUMBER(12) NOT NULL,
  id_mdfe            NUMBER(12),
  nome               VARCHAR2(60),
  cpf                VARCHAR2(11),
  id_entidade        NUMBER(10),
  CONSTRAINT pk_mdfe_motorista PRIMARY KEY (id_mdfe_motorista)
);
CREATE SEQUENCE talvo_fis.sq_mdfe_motorista START WITH 13110;
-- One batch number per MDF-e send.
CREATE SEQUENCE talvo_fis.sq_mdfe_numero_lote START WITH 1;
CREATE TABLE talvo_fis.mdfe_vale_pedagio (
  id_mdfe_vale_pedagio           NUMBER(12) NOT NULL,
  id_mdfe                        NUMBER(12),
  vale_pedagio_fornecedor_cnpj   VARCHAR2(14),
  vale_pedagio_responsavel_cnpj  VARCHAR2(14),
  vale_pedagio_num_comprovante   VARCHAR2(20),
  valor                          NUMBER(15,2),
  tipo                           VARCHAR2(2),
  combinacao_veicular            NUMBER(2),
  CONSTRAINT pk_mdfe_vale_pedagio PRIMARY KEY (id_mdfe_vale_pedagio)
);
CREATE TABLE talvo_fis.mdfe_contratante (
  id_mdfe_contratante    NUMBER(12) NOT NULL,
  id_mdfe                NUMBER(12),
  cpf_contratante        VARCHAR2(11),
  cnpj_contratante       VARCHAR2(14),
  nome_contratante       VARCHAR2(60),
  id_estrangeiro         VARCHAR2(20),
  numero_contrato        VARCHAR2(20),
  valor_global_contrato  NUMBER(15,2),
  CONSTRAINT pk_mdfe_contratante PRIMARY KEY (id_mdfe_contratante)
);
CREATE TABLE talvo_fis.mdfe_pagamento_frete (
  id_mdfe_pagamento_frete         NUMBER(12) NOT NULL,
  id_mdfe                         NUMBER(12),
  id_responsavel_pagamento        NUMBER(10),
  valor_contrato                  NUMBER(15,2),
  transporte_alto_desempenho      NUMBER(1),
  tipo_pagamento                  NUMBER(1),
  chave_pix                       VARCHAR2(60),
  codigo_banco                    VARCHAR2(5),
  agencia                         VARCHAR2(10),
  digito_agencia                  VARCHAR2(2),
  cnpj_epef                       VARCHAR2(14),
  valor_adiantamento              NUMBER(15,2),
  permite_antecipar_adiantamento  NUMBER(1),
  antecipacao_parcela             NUMBER(1),
  CONSTRAINT pk_mdfe_pagamento_frete PRIMARY KEY (id_mdfe_pagamento_frete)
);
CREATE TABLE talvo_fis.mdfe_componentes_pag_frete (
  id_mdfe_componentes_pag_frete  NUMBER(12) NOT NULL,
  id_mdfe_pagamento_frete        NUMBER(12),
  tipo_componente                NUMBER(2),
  valor_componente               NUMBER(15,2),
  CONSTRAINT pk_mdfe_componentes_pag_frete PRIMARY KEY (id_mdfe_componentes_pag_frete)
);
CREATE TABLE talvo_fis.mdfe_pagamento_prazo (
  id_mdfe_pagamento_prazo  NUMBER(12) NOT NULL,
  id_mdfe_pagamento_frete  NUMBER(12),
  data_vencimento          DATE,
  valor_contrato           NUMBER(15,2),
  CONSTRAINT pk_mdfe_pagamento_prazo PRIMARY KEY (id_mdfe_pagamento_prazo)
);
-- The authority's freight-component types (1 toll voucher, 2 taxes, 3 expenses, 99 others).
CREATE TABLE talvo_fis.tipo_componente_frete (
  codigo     NUMBER(2) NOT NULL,
  descricao  VARCHAR2(60),
  CONSTRAINT pk_tipo_componente_frete PRIMARY KEY (codigo)
);
CREATE VIEW talvo_fis.v_tipo_componente_frete AS
  SELECT T.CODIGO, T.DESCRICAO FROM TALVO_FIS.TIPO_COMPONENTE_FRETE T;
-- The MDF-e as its TX2 reads it: the manifest with the totals under the layout's names.
CREATE VIEW talvo_fis.v_mdfe AS
  SELECT M.*, M.QUANTIDADE_CTE TOTAL_QUANTIDADE_CTE, M.QUANTIDADE_CT TOTAL_QUANTIDADE_CT,
         M.QUANTIDADE_NFE TOTAL_QUANTIDADE_NFE, M.QUANTIDADE_NF TOTAL_QUANTIDADE_NF
    FROM TALVO_FIS.MDFE M;
-- Documents addressed to the company as the authority's distribution service handed them
-- over: the zipped file's name and the XML inside it, by access key.
CREATE TABLE talvo_fis.mde_xmlnfe (
  id_mde_xmlnfe     NUMBER(10) NOT NULL,
  chave             VARCHAR2(44) NOT NULL,
  arquivo_zip_nome  VARCHAR2(255),
  arquivo_xml       CLOB,
  data_download     DATE,
  CONSTRAINT pk_mde_xmlnfe PRIMARY KEY (id_mde_xmlnfe)
);
CREATE INDEX talvo_fis.ix_mde_xmlnfe_chave ON talvo_fis.mde_xmlnfe (chave);
-- Fuelling orders of a trip: where the driver fills up, how much, paid by the carrier.
CREATE TABLE talvo_fis.cte_viagem_abastecimento (
  codigo_abastecimento  NUMBER(12) NOT NULL,
  id_cte_viagem         NUMBER(12) NOT NULL,
  data_abastecimento    DATE,
  posto_nome            VARCHAR2(100),
  posto_cidade          VARCHAR2(60),
  combustivel           VARCHAR2(30),
  quantidade_litros     NUMBER(10,3),
  valor_litro           NUMBER(15,4),
  valor_total           NUMBER(15,2),
  -- the fuelling order as printed: its number, the station (a supplier), a full tank or a
  -- quantity in litres, the manager who signs it; cancelled or already billed by an
  -- incoming note, it is not printed again
  codigo_ordem_abastecimento  NUMBER(12),
  codigo_fornecedor           NUMBER(10),
  completar_tanque            NUMBER(1) DEFAULT 0,
  quantidade                  NUMBER(10,3),
  id_entidade_gerente         NUMBER(10),
  data_cancelamento           DATE,
  usuario_cancelamento        VARCHAR2(30),
  sequencial_nota_entrada     NUMBER(12),
  CONSTRAINT pk_cte_viagem_abastecimento PRIMARY KEY (codigo_abastecimento)
);
-- The drivers of a trip (employees); the first one by id signs the fuelling orders.
CREATE TABLE talvo_fis.cte_viagem_motorista (
  id_cte_viagem_motorista  NUMBER(12) NOT NULL,
  id_cte_viagem            NUMBER(12) NOT NULL,
  codigo_motorista         NUMBER(10) NOT NULL,
  CONSTRAINT pk_cte_viagem_motorista PRIMARY KEY (id_cte_viagem_motorista)
);
