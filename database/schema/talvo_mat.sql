-- Schema TALVO_MAT: materials, outgoing notes and the fiscal registers they use.

-- Outgoing notes (invoices) of every origin: invoiced from a load (SEQUENCIAL_ROMANEIO
-- set), stand-alone (ORIGEM "M"), returns to suppliers. SITUACAO: G generated,
-- I printed, C cancelled, R denied. ID_NOTA_FISCAL links the electronic document
-- (TALVO_NFE.NOTA_FISCAL), which carries the electronic status.
CREATE TABLE talvo_mat.nota_saida (
  sequencial_nota_saida          NUMBER(12) NOT NULL,
  -- the order this note invoiced (above 0 once the order was invoiced)
  sequencial_pedido_faturado     NUMBER(12),
  sequencial_lancamento          NUMBER(12),
  nota_saida                     NUMBER(10),
  sequencial_pedido              NUMBER(12),
  codigo_fornecedor              NUMBER(10),
  codigo_cliente                 NUMBER(10),
  codigo_empresa                 NUMBER(4) NOT NULL,
  codigo_empresa_origem          NUMBER(4),
  especie                        VARCHAR2(5),
  serie                          VARCHAR2(3),
  data_saida                     DATE,
  data_emissao                   DATE,
  total_produtos                 NUMBER(15,2),
  valor_total                    NUMBER(15,2),
  desconto                       NUMBER(7,4),
  desconto_valor                 NUMBER(15,2),
  frete                          NUMBER(15,2),
  aliquota_frete                 NUMBER(7,4),
  valor_icms_frete               NUMBER(15,2),
  despesas_acessorias            NUMBER(15,2),
  valor_ipi                      NUMBER(15,2),
  observacoes                    VARCHAR2(4000),
  observacoes_livros_fiscais     VARCHAR2(4000),
  observacoes_corpo              VARCHAR2(4000),
  observacoes_adicionais         VARCHAR2(4000),
  quantidade_volumes             NUMBER(10),
  especie_volumes                VARCHAR2(60),
  marca                          VARCHAR2(60),
  peso_bruto                     NUMBER(15,3),
  peso_liquido                   NUMBER(15,3),
  situacao                       VARCHAR2(1) DEFAULT 'G',
  prorrogacao_vencimento         NUMBER(4) DEFAULT 0,
  sequencial_romaneio            NUMBER(12),
  tipo_frete                     VARCHAR2(1),
  sequencial_transportadora      NUMBER(10),
  placa_veiculo                  VARCHAR2(8),
  uf_placa                       VARCHAR2(2),
  sequencial_categoria_pedido    NUMBER(10),
  sequencial_condicao_pagamento  NUMBER(10),
  id_especie_cobranca            NUMBER(10),
  codigo_indice                  NUMBER(4),
  sequencial_tipo_transferencia  NUMBER(10),
  numero_livros                  NUMBER(10),
  sequencial_display             NUMBER(10),
  data_cancelamento              DATE,
  usuario_cancelamento           VARCHAR2(30),
  origem                         VARCHAR2(2),
  nota_manual                    NUMBER(1) DEFAULT 0,
  id_propriedade_rural           NUMBER(10),
  uf                             VARCHAR2(2),
  numero_complemento             NUMBER(10),
  selo_fiscal                    VARCHAR2(20),
  selo_fiscal_numero             NUMBER(10),
  selo_fiscal_digito             NUMBER(2),
  selo_fiscal_serie              VARCHAR2(5),
  id_nota_fiscal                 NUMBER(12),
  id_nota_fiscal_referencia      NUMBER(12),
  chave_acesso_nfe               VARCHAR2(44),
  sequencial_pdv                 NUMBER(10),
  sequencial_ponto_venda         NUMBER(10),
  numero_cupom_fiscal            NUMBER(10),
  data_emissao_cupom_fiscal      DATE,
  id_cupom                       NUMBER(12),
  codigo_atividade_servico       VARCHAR2(20),
  id_pesagem                     NUMBER(12),
  finalidade_emissao             NUMBER(1),
  sequencial_porto               NUMBER(10),
  sq_pedido_remessa_conta_ordem  NUMBER(12),
  valor_icms_st                  NUMBER(15,2),
  observacao_manual_livro        VARCHAR2(4000),
  bloqueia_integracao            NUMBER(1) DEFAULT 0,
  -- state of the note's destination (interstate trips differ from those in the state)
  uf_dest                       VARCHAR2(2),
  CONSTRAINT pk_nota_saida PRIMARY KEY (sequencial_nota_saida)
);

CREATE SEQUENCE talvo_mat.sq_nota_saida START WITH 1;

CREATE INDEX talvo_mat.ix_nota_saida_romaneio ON talvo_mat.nota_saida (sequencial_romaneio);

-- Natures of operation (CFOP): OPERACAO "S" outgoing, "E" incoming.
CREATE TABLE talvo_mat.natureza_operacao (
  codigo_natureza_operacao  NUMBER(6,1) NOT NULL,
  nome                      VARCHAR2(200),
  operacao                  VARCHAR2(1),
  tipo_natureza             VARCHAR2(2),
  valida_cfop               NUMBER(1) DEFAULT 1,
  operacao_st_dief          VARCHAR2(10),
  operacao_st_dief_sem      VARCHAR2(10),
  remessa_formacao_lote     NUMBER(1) DEFAULT 0,
  cfop_combustivel          NUMBER(1) DEFAULT 0,
  codigo_natureza_reversa   NUMBER(6,1),
  CONSTRAINT pk_natureza_operacao PRIMARY KEY (codigo_natureza_operacao)
);

-- Brazilian states ("EX" stands for abroad): the ICMS region of the tax-group
-- rules, the time zone of the electronic documents.
CREATE TABLE talvo_mat.estado (
  uf                VARCHAR2(2) NOT NULL,
  nome              VARCHAR2(60),
  codigo_regiao_uf  VARCHAR2(2),
  codigo_ibge       NUMBER(2),
  fuso_horario      VARCHAR2(6),
  -- The state's authority code in events (cOrgao).
  codigo_orgao_sefaz  NUMBER(2),
  CONSTRAINT pk_estado PRIMARY KEY (uf)
);

-- Outside REST APIs: base address and credentials (USUARIO/SENHA for Basic
-- authentication, TOKEN and its validity for OAuth2). A null URL means the API
-- is not configured.
CREATE TABLE talvo_mat.integracao_api (
  id_integracao_api  NUMBER(10) NOT NULL,
  nome               VARCHAR2(100),
  dominio            VARCHAR2(200),
  url                VARCHAR2(500),
  usuario            VARCHAR2(200),
  senha              VARCHAR2(200),
  token              VARCHAR2(4000),
  validade_token     DATE,
  CONSTRAINT pk_integracao_api PRIMARY KEY (id_integracao_api)
);

-- The resources (services) of an API: a call goes to URL + "/" + STORED_PROCEDURE.
CREATE TABLE talvo_mat.integracao_recurso (
  id_integracao_recurso  NUMBER(10) NOT NULL,
  id_integracao_api      NUMBER(10) NOT NULL,
  nome_recurso           VARCHAR2(100),
  stored_procedure       VARCHAR2(500),
  frequencia             NUMBER(10),
  id_job                 NUMBER(10),
  resolve_automatico     NUMBER(1),
  ponteiro_integracao    VARCHAR2(20),
  ultima_mensagem        VARCHAR2(4000),
  CONSTRAINT pk_integracao_recurso PRIMARY KEY (id_integracao_recurso)
);

-- One row per logged outside call; RESOLVE_INTEGRACAO 1 marks a failed call that
-- awaits resolution, ID_RESOLVE_INTEGRACAO the later call that superseded it.
CREATE TABLE talvo_mat.integracao_log (
  id_integracao_log      NUMBER(12) NOT NULL,
  id_integracao_recurso  NUMBER(10),
  timestamp_log          VARCHAR2(20),
  identificador          VARCHAR2(200),
  chave                  VARCHAR2(100),
  situacao               VARCHAR2(200),
  json_envio             CLOB,
  json_retorno           CLOB,
  mensagem_retorno       CLOB,
  resolve_integracao     NUMBER(1) DEFAULT 0,
  id_resolve_integracao  NUMBER(12),
  CONSTRAINT pk_integracao_log PRIMARY KEY (id_integracao_log)
);

CREATE SEQUENCE talvo_mat.sq_integracao_log START WITH 1;


-- Returns of goods of an outgoing note, and the incoming note each one entered by.
CREATE TABLE talvo_mat.nota_devolucao (
  sequencial_nota_devolucao  NUMBER(12) NOT NULL,
  sequencial_nota_saida      NUMBER(12) NOT NULL,
  data_devolucao             DATE,
  -- The return's nature and transport, written in the NF-e of the return note.
  codigo_natureza_operacao   NUMBER(6,1),
  sequencial_transportadora  NUMBER(10),
  tipo_frete                 VARCHAR2(1),
  placa                      VARCHAR2(8),
  uf_placa                   VARCHAR2(2),
  quantidade_volume          NUMBER(10),
  especie_volume             VARCHAR2(60),
  peso_bruto                 NUMBER(15,3),
  peso_liquido               NUMBER(15,3),
  -- The supplier the goods go back to.
  codigo_fornecedor          NUMBER(10),
  CONSTRAINT pk_nota_devolucao PRIMARY KEY (sequencial_nota_devolucao)
);

CREATE TABLE talvo_mat.entrada_nota_devolucao (
  sequencial_nota_devolucao  NUMBER(12) NOT NULL,
  sequencial_nota_entrada    NUMBER(12) NOT NULL,
  -- The entry note as a return item names it.
  id_entrada_nota_devolucao  NUMBER(12),
  CONSTRAINT pk_entrada_nota_devolucao PRIMARY KEY (sequencial_nota_devolucao, sequencial_nota_entrada)
);

-- Instalments of payable titles and what was paid on each.
CREATE TABLE talvo_mat.vencimentos_nota (
  sequencial_vencimento    NUMBER(12) NOT NULL,
  sequencial_titulo_pagar  NUMBER(12),
  data_vencimento          DATE,
  valor                    NUMBER(15,2),
  valor_pago               NUMBER(15,2),
  id_vencimentos_nota      NUMBER(12),
  sequencial_nota_entrada  NUMBER(12),
  CONSTRAINT pk_vencimentos_nota PRIMARY KEY (sequencial_vencimento)
);
-- Suppliers. A note to a supplier with a CNPJ takes the supplier's state as the
-- recipient state.
CREATE TABLE talvo_mat.fornecedor (
  codigo_fornecedor  NUMBER(10) NOT NULL,
  razao_social       VARCHAR2(100),
  cnpj               VARCHAR2(18),
  uf                 VARCHAR2(2),
  nome_fantasia          VARCHAR2(100),
  tipo_pessoa            VARCHAR2(1),
  cgc                    VARCHAR2(18),
  situacao               VARCHAR2(1) DEFAULT 'A',
  id_entidade            NUMBER(10),
  codigo_banco           NUMBER(4),
  codigo_agencia         VARCHAR2(10),
  digito_agencia         VARCHAR2(2),
  conta_corrente_fornecedor VARCHAR2(20),
  digito_conta_corrente  VARCHAR2(2),
  -- Pix key type ("01" telephone, "02" e-mail, "03" CPF/CNPJ, "04" random key).
  tipo_chave             VARCHAR2(2),
  chave_pix              VARCHAR2(100),
  -- "1" current account, "2" savings account.
  tipo_conta             VARCHAR2(2),
  -- 1: purchases and payments to the supplier are blocked.
  bloqueado              NUMBER(1) DEFAULT 0,
  endereco               VARCHAR2(100),
  numero                 VARCHAR2(10),
  bairro                 VARCHAR2(60),
  cidade                 VARCHAR2(60),
  cep                    VARCHAR2(9),
  inscricao_estadual     VARCHAR2(20),
  natureza_estabelecimento NUMBER(2),
  forma_calculo_difal  VARCHAR2(1),
  liminar_excluir_icms_base_pis  NUMBER(1),
  -- The phone printed under the supplier on its payment receipts.
  fone                   VARCHAR2(20),
  CONSTRAINT pk_fornecedor PRIMARY KEY (codigo_fornecedor)
);

-- Incoming notes. ORIGEM "D" (devolution) and "F" (own issue) share the numbering
-- of the company's outgoing notes.
CREATE TABLE talvo_mat.nota_entrada (
  sequencial_nota_entrada  NUMBER(12) NOT NULL,
  nota_entrada             NUMBER(10),
  codigo_empresa           NUMBER(4),
  codigo_fornecedor        NUMBER(10),
  especie                  VARCHAR2(5),
  serie                    VARCHAR2(3),
  data_entrada             DATE,
  origem                   VARCHAR2(2),
  numero_nota              NUMBER(10),
  data_emissao             DATE,
  valor_total              NUMBER(15,2),
  codigo_objeto_custo      NUMBER(10),
  observacao               VARCHAR2(1024),
  id_frete_ctrc            NUMBER(12),
  codigo_cliente           NUMBER(10),
  -- The NF-e the company issues for an entry (customer returns and the like).
  id_nota_fiscal           NUMBER(12),
  total_produtos           NUMBER(15,2),
  descontos                NUMBER(15,2),
  peso_bruto               NUMBER(15,3),
  peso_liquido             NUMBER(15,3),
  id_propriedade_rural     NUMBER(10),
  observacoes_adicionais   VARCHAR2(4000),
  sequencial_categoria_entrada  NUMBER(10),
  sequencial_transportadora  NUMBER(10),
  tipo_frete               VARCHAR2(1),
  placa_veiculo            VARCHAR2(8),
  uf_placa                 VARCHAR2(2),
  sequencial_condicao_pagamento  NUMBER(10),
  -- The return invoice's own columns (customer returns).
  observacoes              VARCHAR2(4000),
  frete                    NUMBER(15,2),
  despesas_acessorias      NUMBER(15,2),
  especie_volumes          VARCHAR2(30),
  situacao                 VARCHAR2(1),
  sequencial_lancamento    NUMBER(12),
  uso_interno              VARCHAR2(4000),
  importada  NUMBER(1) DEFAULT 0,
  chave_acesso_nfe  VARCHAR2(44),
  usuario  VARCHAR2(30),
  nota_complemento  NUMBER(12),
  sequencial_carta_frete  NUMBER(12),
  CONSTRAINT pk_nota_entrada PRIMARY KEY (sequencial_nota_entrada)
);

-- Differences the validation of a stand-alone note found (VALOR_A what the note
-- says, VALOR_B what it should say); rewritten by each validation.
CREATE TABLE talvo_mat.nota_saida_divergencia (
  id_nota_saida_divergencia  NUMBER(12) NOT NULL,
  sequencial_nota_saida      NUMBER(12) NOT NULL,
  descricao                  VARCHAR2(4000),
  valor_a                    VARCHAR2(100),
  valor_b                    VARCHAR2(100),
  CONSTRAINT pk_nota_saida_divergencia PRIMARY KEY (id_nota_saida_divergencia)
);

CREATE SEQUENCE talvo_mat.sq_nota_saida_divergencia START WITH 1;

CREATE INDEX talvo_mat.ix_nota_saida_divergencia_nota ON talvo_mat.nota_saida_divergencia (sequencial_nota_saida);

-- Inter-company transfers a note carries (one row per transfer).
CREATE TABLE talvo_mat.transferencia (
  id_transferencia       NUMBER(12) NOT NULL,
  sequencial_nota_saida  NUMBER(12) NOT NULL,
  codigo_empresa_origem  NUMBER(4),
  codigo_empresa_destino NUMBER(4),
  -- the destination company's warehouse the goods go to
  codigo_almoxarifado_destino NUMBER(6),
  CONSTRAINT pk_transferencia PRIMARY KEY (id_transferencia)
);

-- Municipal service activity codes of service notes.
CREATE TABLE talvo_mat.codigo_atividade (
  codigo_atividade  VARCHAR2(20) NOT NULL,
  descricao         VARCHAR2(200),
  CONSTRAINT pk_codigo_atividade PRIMARY KEY (codigo_atividade)
);

-- Items (goods or services) of a stand-alone note. CONTADOR is the item's order;
-- INSS, IRRF, ISS, IPI and ICMS are the item's tax amounts; FRETE its share of the
-- note's freight.
CREATE TABLE talvo_mat.item_nota_servico (
  sequencial_item_nota_servico  NUMBER(12) NOT NULL,
  sequencial_nota_saida         NUMBER(12) NOT NULL,
  contador                      NUMBER(4),
  tipo                          VARCHAR2(1),
  codigo_produto                VARCHAR2(20),
  descricao                     VARCHAR2(4000),
  unidade                       VARCHAR2(6),
  quantidade                    NUMBER(15,4),
  peso                          NUMBER(15,3),
  valor_unitario                NUMBER(15,6),
  valor_unitario_pauta          NUMBER(15,6),
  valor_total                   NUMBER(15,2),
  despesas_acessorias           NUMBER(15,2),
  desconto_percentual           NUMBER(7,4),
  desconto_valor                NUMBER(15,2),
  frete                         NUMBER(15,2),
  codigo_natureza_operacao      NUMBER(6,1),
  inss                          NUMBER(15,2),
  irrf                          NUMBER(15,2),
  iss                           NUMBER(15,2),
  ipi                           NUMBER(15,2),
  icms                          NUMBER(15,2),
  reducao_base_icms             NUMBER(7,4),
  codigo_material               NUMBER(10),
  sequencial_produto            NUMBER(12),
  codigo_unidade_medida         VARCHAR2(6),
  codigo_almoxarifado           NUMBER(6),
  codigo_ncm                    VARCHAR2(10),
  codigo_situacao_tributaria    VARCHAR2(3),
  situacao_tributaria_ipi       VARCHAR2(3),
  situacao_tributaria_pis       VARCHAR2(3),
  situacao_tributaria_cofins    VARCHAR2(3),
  ipi_valor                     NUMBER(15,2),
  base_calculo_ipi              NUMBER(15,2),
  aliquota_ipi_nfe              NUMBER(7,4),
  valor_ipi_nfe                 NUMBER(15,2),
  base_calculo_icms             NUMBER(15,2),
  aliquota_icms_nfe             NUMBER(7,4),
  valor_icms_nfe                NUMBER(15,2),
  icms_diferido                 NUMBER(7,4),
  modalidade_icms               NUMBER(1),
  modalidade_icms_st            NUMBER(1),
  base_icms_manual              NUMBER(1),
  base_icms_st_manual           NUMBER(1),
  base_pis_manual               NUMBER(1),
  base_cofins_manual            NUMBER(1),
  base_calculo_icms_st          NUMBER(15,2),
  aliquota_icms_st              NUMBER(7,4),
  reducao_base_icms_st          NUMBER(7,4),
  valor_icms_st                 NUMBER(15,2),
  valor_icms_st_retido          NUMBER(15,2),
  base_calculo_icms_st_retido   NUMBER(15,2),
  aliquota_red_icms_st_retido   NUMBER(7,4),
  aliquota_icms_st_retido       NUMBER(7,4),
  formato_icms_st_retido        VARCHAR2(1),
  base_calculo_pis              NUMBER(15,2),
  aliquota_percentual_pis       NUMBER(7,4),
  valor_pis_nfe                 NUMBER(15,2),
  base_calculo_cofins           NUMBER(15,2),
  aliquota_percentual_cofins    NUMBER(7,4),
  valor_cofins_nfe              NUMBER(15,2),
  base_calculo_iss              NUMBER(15,2),
  valor_iss                     NUMBER(15,2),
  base_calculo_icms_uf_destino  NUMBER(15,2),
  aliq_icms_interna_uf_destino  NUMBER(7,4),
  percentual_combate_pobreza    NUMBER(7,4),
  valor_icms_inter_uf_destino   NUMBER(15,2),
  valor_icms_inter_uf_rem       NUMBER(15,2),
  valor_combate_pobreza         NUMBER(15,2),
  possui_resolucao_icms_sefaz   NUMBER(1),
  codigo_produto_anp            NUMBER(10),
  descricao_produto_anp         VARCHAR2(100),
  uf_consumo                    VARCHAR2(2),
  percentual_indice_mistura     NUMBER(7,4),
  qbcmonoreten                  NUMBER(15,4),
  adremicmsreten                NUMBER(15,4),
  vicmsmonoreten                NUMBER(15,2),
  adremicmsret                  NUMBER(15,4),
  motredadrem                   NUMBER(2),
  operacao_st_dief              VARCHAR2(10),
  id_bem                        NUMBER(12),
  id_tipo_baixa_bem             NUMBER(12),
  codigo_objeto_custo_bem       NUMBER(10),
  aliquota_desoneracao          NUMBER(7,4),
  valor_desoneracao             NUMBER(15,2),
  motivo_desoneracao_icms       VARCHAR2(2),
  cod_ajuste_icms_desonerado    VARCHAR2(10),
  percentual_icms_inter_part    NUMBER(7,4),
  aliq_int_reducao_dest_difal   NUMBER(7,4),
  aliquota_icms_inter           NUMBER(7,4),
  forma_calculo_difal           VARCHAR2(1),
  qbcmonoret                    NUMBER(15,4),
  vicmsmonoret                  NUMBER(15,2),
  vicmsmonoop                   NUMBER(15,2),
  vicmsmonodif                  NUMBER(15,2),
  percentual_destino            NUMBER(7,4),
  numero_drawnback              VARCHAR2(20),
  iva_inciso                    VARCHAR2(10),
  aliquota_credito_presumido    NUMBER(7,4),
  aliquota_credito_presumido_mt NUMBER(7,4),
  aliquota_retencao             NUMBER(7,4),
  cod_ajuste_credito_presumido  VARCHAR2(10),
  id_historico_cred_presumido   NUMBER(10),
  cod_ajuste_presumido_apuracao VARCHAR2(10),
  descricao_situacao_tributaria VARCHAR2(200),
  descricao_situacao_ipi        VARCHAR2(200),
  descricao_almoxarifado        VARCHAR2(60),
  id_classificacao_fiscal       NUMBER(10),
  id_natureza_receita_pis_cofins NUMBER(10),
  id_observacao_pis_cofins      NUMBER(10),
  descricao_situacao_pis        VARCHAR2(200),
  desc_tipo_baixa               VARCHAR2(100),
  observacao_baixa_bem          VARCHAR2(400),
  desc_objeto_custo             VARCHAR2(100),
  id_local_bem                  NUMBER(10),
  desc_local                    VARCHAR2(100),
  responsavel_bem               VARCHAR2(100),
  observacao_local_bem          VARCHAR2(400),
  descricao_situacao_cofins     VARCHAR2(200),
  id_especie_gado               NUMBER(10),
  id_item_nota                  NUMBER(12),
  situacao_tributaria_icms      VARCHAR2(3),
  -- service taxes: CSLL rate and the ISS rate of the note
  csll                          NUMBER(7,4),
  aliquota_issqn_nfe            NUMBER(7,4),
  -- where the asset stood before the note moved it (a cancellation puts it back)
  objeto_custo_bem_anterior     NUMBER(10),
  id_local_bem_anterior         NUMBER(10),
  responsavel_bem_anterior      VARCHAR2(60),
  situacao_anterior             VARCHAR2(1),
  observacao_local_bem_anterior VARCHAR2(400),
  CONSTRAINT pk_item_nota_servico PRIMARY KEY (sequencial_item_nota_servico)
);

CREATE SEQUENCE talvo_mat.sq_item_nota_servico START WITH 1;

CREATE INDEX talvo_mat.ix_item_nota_servico_nota ON talvo_mat.item_nota_servico (sequencial_nota_saida);

-- Service orders and containers an export note carries.
CREATE TABLE talvo_mat.nota_saida_ordem_servico (
  id_nota_saida_ordem_servico  NUMBER(12) NOT NULL,
  sequencial_nota_saida        NUMBER(12) NOT NULL,
  numero_os                    VARCHAR2(30),
  numero_container             VARCHAR2(30),
  tipo_container               VARCHAR2(30),
  CONSTRAINT pk_nota_saida_ordem_servico PRIMARY KEY (id_nota_saida_ordem_servico)
);

CREATE SEQUENCE talvo_mat.sq_nota_saida_ordem_servico START WITH 1;

-- Documents a stand-alone note refers to: an electronic document of the system
-- (ID_NOTA_FISCAL) or a third party's access key.
CREATE TABLE talvo_mat.nota_saida_documentos (
  id_nota_saida_documentos  NUMBER(12) NOT NULL,
  sequencial_nota_saida     NUMBER(12) NOT NULL,
  id_nota_fiscal            NUMBER(12),
  chave_acesso              VARCHAR2(44),
  CONSTRAINT pk_nota_saida_documentos PRIMARY KEY (id_nota_saida_documentos)
);

CREATE SEQUENCE talvo_mat.sq_nota_saida_documentos START WITH 1;
CREATE SEQUENCE talvo_mat.sq_nota_saida_documento START WITH 1;

-- Export invoices (TALVO_VEN.INVOICE) behind an entry invoice.
CREATE TABLE talvo_mat.nota_entrada_invoice (
  sequencial_nota_entrada  NUMBER(12) NOT NULL,
  id_invoice               NUMBER(12) NOT NULL,
  CONSTRAINT pk_nota_entrada_invoice PRIMARY KEY (sequencial_nota_entrada, id_invoice)
);

CREATE SEQUENCE talvo_mat.sq_nota_entrada START WITH 1;

-- The NF-e import text of each note as last written for the file-based emitter,
-- one row per note (outgoing and incoming notes apart).
CREATE TABLE talvo_mat.arquivo_texto_nfe (
  sequencial_nota_saida  NUMBER(12) NOT NULL,
  nfe                    CLOB,
  data_criacao           DATE,
  usuario_criacao        VARCHAR2(30),
  CONSTRAINT pk_arquivo_texto_nfe PRIMARY KEY (sequencial_nota_saida)
);

CREATE TABLE talvo_mat.arquivo_texto_nfe_entrada (
  sequencial_nota_entrada  NUMBER(12) NOT NULL,
  nfe                      CLOB,
  data_criacao             DATE,
  usuario_criacao          VARCHAR2(30),
  CONSTRAINT pk_arquivo_texto_nfe_entrada PRIMARY KEY (sequencial_nota_entrada)
);

-- Materials: what products and services are made of; the fuel agency (ANP) code of
-- a fuel.
CREATE TABLE talvo_mat.material (
  codigo_material        NUMBER(10) NOT NULL,
  descricao              VARCHAR2(200),
  codigo_produto_anp     NUMBER(10),
  nome                   VARCHAR2(200),
  tipo_material          VARCHAR2(1),
  habilita_faturamento   NUMBER(1),
  codigo_unidade_medida  VARCHAR2(6),
  codigo_almoxarifado    NUMBER(6),
  id_classificacao_fiscal NUMBER(10),
  descricao_produto_anp  VARCHAR2(100),
  codigo_grupo_material  NUMBER(6),
  -- EFD item type: a material with one is reclassified by the stock books.
  id_tipo_item_efd       NUMBER(10),
  -- "S": the material is sold under lot and validity control (agricultural inputs).
  utiliza_lote_validade  VARCHAR2(1),
  -- The material's family and, within it, its group.
  codigo_familia         NUMBER(6),
  codigo_grupo           NUMBER(6),
  CONSTRAINT pk_material PRIMARY KEY (codigo_material)
);

-- The warehouses a material is stocked in.
CREATE SEQUENCE talvo_mat.sq_item_nota_exportacao START WITH 1;

-- Fixed assets an outgoing item moves.
CREATE TABLE talvo_mat.item_nota_servico_bem (
  id_item_nota_servico_bem      NUMBER(12) NOT NULL,
  sequencial_item_nota_servico  NUMBER(12) NOT NULL,
  id_bem                        NUMBER(12) NOT NULL,
  CONSTRAINT pk_item_nota_servico_bem PRIMARY KEY (id_item_nota_servico_bem)
);

CREATE SEQUENCE talvo_mat.sq_item_nota_servico_bem START WITH 1;

-- Lines of an entry note.
CREATE TABLE talvo_mat.item_entrada (
  sequencial_item_entrada   NUMBER(12) NOT NULL,
  sequencial_nota_entrada   NUMBER(12) NOT NULL,
  codigo_material           NUMBER(10),
  codigo_natureza_operacao  NUMBER(6,1),
  codigo_unidade_medida     VARCHAR2(6),
  quantidade                NUMBER(15,4),
  quantidade_und            NUMBER(15,4),
  valor_unitario            NUMBER(15,6),
  valor_total               NUMBER(15,2),
  detalhes                  VARCHAR2(500),
  codigo_situacao_tributaria VARCHAR2(3),
  modalidade_base_calculo   NUMBER(1),
  base_calculo              NUMBER(15,2),
  aliquota_icms             NUMBER(7,4),
  aliquota_reducao          NUMBER(7,4),
  valor_icms                NUMBER(15,2),
  modalidade_base_calculo_st NUMBER(1),
  aliquota_reducao_st       NUMBER(7,4),
  base_calculo_st           NUMBER(15,2),
  aliquota_icms_st          NUMBER(7,4),
  valor_icms_st             NUMBER(15,2),
  situacao_tributaria_pis   VARCHAR2(3),
  situacao_tributaria_cofins VARCHAR2(3),
  codigo_almoxarifado NUMBER(6),
  CONSTRAINT pk_item_entrada PRIMARY KEY (sequencial_item_entrada)
);

-- Units of measure and warehouses (the view lists the active ones by company).
CREATE TABLE talvo_mat.unidade_medida (
  codigo_unidade_medida  VARCHAR2(6) NOT NULL,
  descricao              VARCHAR2(60),
  CONSTRAINT pk_unidade_medida PRIMARY KEY (codigo_unidade_medida)
);

CREATE TABLE talvo_mat.almoxarifado (
  codigo_almoxarifado  NUMBER(6) NOT NULL,
  nome                 VARCHAR2(60),
  codigo_empresa       NUMBER(4),
  ativo                NUMBER(1) DEFAULT 1,
  CONSTRAINT pk_almoxarifado PRIMARY KEY (codigo_almoxarifado)
);

CREATE VIEW talvo_mat.v_almoxarifado AS
  SELECT codigo_almoxarifado, nome, codigo_empresa FROM talvo_mat.almoxarifado WHERE NVL(ativo, 1) = 1;

CREATE TABLE talvo_mat.estoque (
  codigo_almoxarifado  NUMBER(6) NOT NULL,
  codigo_material      NUMBER(10) NOT NULL,
  quantidade           NUMBER(15,4) DEFAULT 0,
  CONSTRAINT pk_estoque PRIMARY KEY (codigo_almoxarifado, codigo_material)
);

-- Discounts given on a stand-alone note as a whole, added to its items' discounts.
CREATE TABLE talvo_mat.nota_saida_desconto (
  id_nota_saida_desconto  NUMBER(12) NOT NULL,
  sequencial_nota_saida   NUMBER(12) NOT NULL,
  valor                   NUMBER(15,2),
  tipo                    VARCHAR2(2),
  percentual              NUMBER(7,4),
  CONSTRAINT pk_nota_saida_desconto PRIMARY KEY (id_nota_saida_desconto)
);

-- Export declarations an outgoing item refers to, with the quantity each covers.
CREATE TABLE talvo_mat.item_nota_exportacao (
  id_item_nota_exportacao       NUMBER(12) NOT NULL,
  sequencial_item_nota_servico  NUMBER(12) NOT NULL,
  quantidade                    NUMBER(15,4),
  sequencial_nota_entrada       NUMBER(12),
  sequencial_nota_saida         NUMBER(12),
  codigo_material               NUMBER(10),
  quantidade_exportada          NUMBER(15,4),
  numero_re                     VARCHAR2(20),
  CONSTRAINT pk_item_nota_exportacao PRIMARY KEY (id_item_nota_exportacao)
);

-- Tax lines of an incoming note: base, rate and the tax credited per tax type
-- (1 ICMS, 2 IPI, 3 PIS, 4 COFINS) and nature of operation.
CREATE TABLE talvo_mat.tributacao_entrada (
  sequencial_tributacao_entrada  NUMBER(12) NOT NULL,
  sequencial_nota_entrada        NUMBER(12) NOT NULL,
  codigo_tipo_imposto            NUMBER(4),
  codigo_tipo_tributacao         NUMBER(2),
  codigo_natureza_operacao       NUMBER(6,1),
  base_calculo                   NUMBER(15,2),
  aliquota                       NUMBER(7,4),
  imposto_creditado              NUMBER(15,2),
  observacoes                    VARCHAR2(4000),
  CONSTRAINT pk_tributacao_entrada PRIMARY KEY (sequencial_tributacao_entrada)
);

-- Material items a return to the supplier sends back, per incoming note returned.
CREATE TABLE talvo_mat.item_nota_devolucao (
  id_item                     NUMBER(12) NOT NULL,
  sequencial_nota_devolucao   NUMBER(12) NOT NULL,
  sequencial_nota_entrada     NUMBER(12) NOT NULL,
  codigo_material             NUMBER(10),
  quantidade                  NUMBER(15,3),
  valor_unitario              NUMBER(15,6),
  valor_total                 NUMBER(15,2),
  unidade                     VARCHAR2(6),
  codigo_natureza_operacao    NUMBER(6,1),
  codigo_situacao_tributaria  VARCHAR2(3),
  base_calculo                NUMBER(15,2),
  aliquota_icms               NUMBER(7,4),
  aliquota_reducao            NUMBER(7,4),
  valor_icms                  NUMBER(15,2),
  situacao_tributaria_pis     VARCHAR2(3),
  base_calculo_pis            NUMBER(15,2),
  aliquota_pis                NUMBER(7,4),
  valor_pis                   NUMBER(15,2),
  situacao_tributaria_cofins  VARCHAR2(3),
  base_calculo_cofins         NUMBER(15,2),
  aliquota_cofins             NUMBER(7,4),
  valor_cofins                NUMBER(15,2),
  codigo_almoxarifado           NUMBER(6),
  codigo_unidade_digitada       VARCHAR2(6),
  quantidade_digitada           NUMBER(15,3),
  codigo_unidade_medida         VARCHAR2(6),
  modalidade_base_calculo       NUMBER(1),
  modalidade_base_calculo_st    NUMBER(1),
  base_calculo_st               NUMBER(15,2),
  aliquota_icms_st              NUMBER(7,4),
  aliquota_reducao_st           NUMBER(7,4),
  valor_icms_st                 NUMBER(15,2),
  situacao_tributaria_ipi       VARCHAR2(3),
  base_calculo_ipi              NUMBER(15,2),
  aliquota_ipi                  NUMBER(7,4),
  valor_ipi                     NUMBER(15,2),
  codigo_ncm                    VARCHAR2(10),
  id_item_nota                  NUMBER(12),
  difal_base_icms_destino       NUMBER(15,2),
  difal_aliquota_icms_destino   NUMBER(7,4),
  difal_valor_icms_destino      NUMBER(15,2),
  difal_aliquota_reducao_destino NUMBER(7,4),
  difal_percentual_partilha     NUMBER(7,4),
  difal_percentual_pobreza      NUMBER(7,4),
  difal_valor_combate_pobreza   NUMBER(15,2),
  difal_valor_icms_inicio       NUMBER(15,2),
  difal_aliquota_interestadual  NUMBER(7,4),
  operacao_st_dief              VARCHAR2(10),
  icms_diferido                 NUMBER(7,4),
  forma_calculo_difal           VARCHAR2(1),
  gera_estorno_debito_indevido  NUMBER(1),
  perc_mercadoria_devolvida     NUMBER(7,4),
  valor_ipi_devolvido           NUMBER(15,2),
  valor_icms_destacado_nfe      NUMBER(15,2),
  percentual_destino            NUMBER(7,4),
  -- The entry note's PIS/COFINS situation, its IPI-in-ICMS-base flag and the values the
  -- ICMS base is taken on; the entry being returned.
  st_nota_entrada_pis_cofins    VARCHAR2(3),
  destaca_ipi_base_calculo_icms NUMBER(1),
  valor_frete                   NUMBER(15,2),
  despesas_acessorias           NUMBER(15,2),
  id_entrada_nota_devolucao     NUMBER(12),
  valor_mercadoria              NUMBER(15,2),
  -- Monophasic fuel ICMS of the returned item.
  qbcmonoreten                  NUMBER(15,4),
  adremicmsreten                NUMBER(15,4),
  vicmsmonoreten                NUMBER(15,2),
  motredadrem                   NUMBER(1),
  qbcmonoret                    NUMBER(15,4),
  adremicmsret                  NUMBER(15,4),
  vicmsmonoret                  NUMBER(15,2),
  vicmsmonoop                   NUMBER(15,2),
  vicmsmonodif                  NUMBER(15,2),
  percentual_indice_mistura     NUMBER(7,4),
  CONSTRAINT pk_item_nota_devolucao PRIMARY KEY (id_item)
);

-- Entry categories: the document model their notes carry.
CREATE TABLE talvo_mat.categoria_nota_entrada (
  sequencial_categoria_entrada  NUMBER(10) NOT NULL,
  descricao                     VARCHAR2(100),
  id_modelo_documento_efd       NUMBER(10),
  -- 1: the category enters returned goods.
  devolucao                     NUMBER(1) DEFAULT 0,
  -- 'N': the category moves no stock; its cancellation then needs the reversing movement kind.
  atualiza_estoque_entrada        VARCHAR2(1),
  tipo_movimentacao_cancelamento  NUMBER(6),
  -- the paper-invoice layout of the category's notes (companies without NF-e)
  id_layout_nota_fiscal           NUMBER(10),
  CONSTRAINT pk_categoria_nota_entrada PRIMARY KEY (sequencial_categoria_entrada)
);


-- Payment forms of settlements: DIAS, the days to payment.
CREATE TABLE talvo_mat.forma_pagamento (
  codigo_forma_pagamento  NUMBER(6) NOT NULL,
  descricao               VARCHAR2(60),
  dias                    NUMBER(4),
  CONSTRAINT pk_forma_pagamento PRIMARY KEY (codigo_forma_pagamento)
);

-- Kinds of stock movement; CLASSIFICACAO 'R' marks a reclassification.
CREATE TABLE talvo_mat.tipo_movimentacao (
  codigo_tipo_movimentacao  NUMBER(6) NOT NULL,
  descricao                 VARCHAR2(100),
  classificacao             VARCHAR2(1),
  CONSTRAINT pk_tipo_movimentacao PRIMARY KEY (codigo_tipo_movimentacao)
);

-- Invoice settlements of payable titles that abate a return note.
CREATE TABLE talvo_mat.nota_devolucao_abatimento (
  id_pagamento_fatura        NUMBER(12) NOT NULL,
  sequencial_nota_devolucao  NUMBER(12) NOT NULL,
  CONSTRAINT pk_nota_devolucao_abatimento PRIMARY KEY (id_pagamento_fatura)
);

-- The purchase orders an entry invoice delivered.
CREATE TABLE talvo_mat.ordem_compra_entregue (
  id_ordem_compra          NUMBER(12) NOT NULL,
  sequencial_nota_entrada  NUMBER(12) NOT NULL,
  CONSTRAINT pk_ordem_compra_entregue PRIMARY KEY (id_ordem_compra, sequencial_nota_entrada)
);

-- The cost split of an entry invoice: the payable titles of the invoice take it in
-- proportion to their values.
CREATE TABLE talvo_mat.custo_nota_entrada (
  id_custo_nota_entrada    NUMBER(12) NOT NULL,
  sequencial_nota_entrada  NUMBER(12) NOT NULL,
  codigo_empenho           NUMBER(10) NOT NULL,
  codigo_objeto_custo      NUMBER(10),
  valor                    NUMBER(15,2) NOT NULL,
  CONSTRAINT pk_custo_nota_entrada PRIMARY KEY (id_custo_nota_entrada)
);
-- Changes made to an outgoing invoice after it was issued: one row per changed field.
CREATE TABLE talvo_mat.historico_alteracao_nf_saida (
  id_historico_alteracao  NUMBER(12) NOT NULL,
  sequencial_nota_saida   NUMBER(12) NOT NULL,
  data                    DATE,
  usuario                 VARCHAR2(30),
  nome_tabela             VARCHAR2(60),
  nome_campo              VARCHAR2(500),
  valor_anterior          VARCHAR2(4000),
  valor_novo              VARCHAR2(4000),
  CONSTRAINT pk_historico_alteracao_nf_saida PRIMARY KEY (id_historico_alteracao)
);

CREATE SEQUENCE talvo_mat.sq_historico_alteracao_nf_saida START WITH 1;
CREATE INDEX talvo_mat.ix_historico_alteracao_nf_nota ON talvo_mat.historico_alteracao_nf_saida (sequencial_nota_saida);
CREATE INDEX talvo_mat.ix_vencimentos_nota_titulo ON talvo_mat.vencimentos_nota (sequencial_titulo_pagar);

-- Number ranges of NF-e and NFS-e voided at the tax authority, written once the voiding
-- was accepted (NUMERO_PROTOCOLO). INDICADOR_OPERACAO 0 incoming, 1 outgoing; XML is the
-- authority's reply on the native path.
CREATE TABLE talvo_mat.inutilizacao_nfe (
  id_inutilizacao_nfe  NUMBER(12) NOT NULL,
  serie                VARCHAR2(3),
  numero_inicial       NUMBER(10),
  numero_final         NUMBER(10),
  data_criacao         DATE,
  usuario_criacao      VARCHAR2(30),
  motivo               VARCHAR2(255),
  codigo_empresa       NUMBER(4),
  numero_protocolo     VARCHAR2(30),
  indicador_operacao   NUMBER(1),
  xml                  CLOB,
  CONSTRAINT pk_inutilizacao_nfe PRIMARY KEY (id_inutilizacao_nfe)
);
CREATE SEQUENCE talvo_mat.sq_inutilizacao_nfe START WITH 1;

-- Tax observations printed on an invoice for each nature of operation and tax type it is taxed by.
CREATE TABLE talvo_mat.observacao_imposto (
  id_observacao_imposto         NUMBER(10) NOT NULL,
  sequencial_natureza_operacao  NUMBER(6,1),
  codigo_tipo_imposto           NUMBER(4),
  observacao                    VARCHAR2(4000),
  CONSTRAINT pk_observacao_imposto PRIMARY KEY (id_observacao_imposto)
);

-- Materials as the sales forms read them; a material whose lot control was never set
-- answers "N".
CREATE VIEW talvo_mat.v_material AS
SELECT m.codigo_material, m.descricao, m.nome, m.tipo_material, m.codigo_unidade_medida, m.codigo_grupo_material,
       m.id_classificacao_fiscal, NVL(m.utiliza_lote_validade, 'N') utiliza_lote_validade
  FROM talvo_mat.material m;

-- Families of materials, and the groups within a family.
CREATE TABLE talvo_mat.familia (
  codigo_familia  NUMBER(6) NOT NULL,
  descricao       VARCHAR2(60),
  CONSTRAINT pk_familia PRIMARY KEY (codigo_familia)
);
CREATE TABLE talvo_mat.grupo (
  codigo_familia  NUMBER(6) NOT NULL,
  codigo_grupo    NUMBER(6) NOT NULL,
  descricao       VARCHAR2(60),
  CONSTRAINT pk_grupo PRIMARY KEY (codigo_familia, codigo_grupo)
);

-- Files attached to entry invoices, stored whole.
CREATE TABLE talvo_mat.nota_entrada_anexos (
  id_nota_entrada_anexos   NUMBER(12) NOT NULL,
  sequencial_nota_entrada  NUMBER(12) NOT NULL,
  descricao                VARCHAR2(255),
  nome_arquivo             VARCHAR2(255),
  arquivo                  BLOB,
  CONSTRAINT pk_nota_entrada_anexos PRIMARY KEY (id_nota_entrada_anexos)
);

-- Materials parameters of a company: whether returns of entry get bank slips.
CREATE TABLE talvo_mat.parametro_materiais (
  codigo_empresa            NUMBER(4) NOT NULL,
  devolucao_entrada_boleto  NUMBER(1) DEFAULT 0,
  CONSTRAINT pk_parametro_materiais PRIMARY KEY (codigo_empresa)
);

-- The signed delivery receipt (canhoto) of an outgoing note, once it came back.
CREATE TABLE talvo_mat.nota_saida_canhoto (
  sequencial_nota_saida  NUMBER(12) NOT NULL,
  numero_canhoto         VARCHAR2(20),
  data_recebimento       DATE,
  CONSTRAINT pk_nota_saida_canhoto PRIMARY KEY (sequencial_nota_saida)
);

-- The stand-alone invoice list: a company's notes of a period, each with its fiscal
-- document, the note it refers to and its transfers.
CREATE INDEX talvo_mat.ix_nota_saida_empresa_emissao ON talvo_mat.nota_saida (codigo_empresa, data_emissao);
CREATE INDEX talvo_mat.ix_nota_saida_nota_fiscal ON talvo_mat.nota_saida (id_nota_fiscal);
CREATE INDEX talvo_mat.ix_transferencia_nota ON talvo_mat.transferencia (sequencial_nota_saida);
-- The payable list finds the supplier of a favoured party's bank account by its entity.
CREATE INDEX talvo_mat.ix_fornecedor_entidade ON talvo_mat.fornecedor (id_entidade);
