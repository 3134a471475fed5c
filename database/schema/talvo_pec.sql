-- Schema TALVO_PEC: cattle raising: the rural properties of producers.

-- Rural properties of an entity (the producer); the address of a rural producer's
-- note comes from here, its state from the city of the postal code.
CREATE TABLE talvo_pec.propriedade_rural (
  id_propriedade_rural  NUMBER(10) NOT NULL,
  id_entidade           NUMBER(10) NOT NULL,
  descricao             VARCHAR2(100),
  endereco              VARCHAR2(100),
  numero                VARCHAR2(10),
  cep                   VARCHAR2(9),
  inscricao_produtor    VARCHAR2(20),
  nome                  VARCHAR2(100),
  cpf_cnpj              VARCHAR2(18),
  bairro               VARCHAR2(60),
  uf                   VARCHAR2(2),
  nirf                     VARCHAR2(20),
  car                      VARCHAR2(60),
  CONSTRAINT pk_propriedade_rural PRIMARY KEY (id_propriedade_rural)
);-- Schema TALVO_PEC: road freight bills (CTRC), their transported invoices, cargo
-- manifests, freight prices, cargo natures and rural properties.

-- Natures of the cargo carried. SITUACAO 'I' hides a nature from the look-ups.
-- The budget items and cost objects, when set, fix the title data of a bill of this
-- nature; INCLUI_TITULO_PAGAR 1: the freight generates a payable title.
CREATE TABLE talvo_pec.natureza_carga (
  id_natureza_carga       NUMBER(10) NOT NULL,
  descricao               VARCHAR2(100),
  situacao                VARCHAR2(1) DEFAULT 'A',
  inclui_titulo_pagar     NUMBER(1) DEFAULT 1,
  codigo_empenho_pagar    NUMBER(10),
  codigo_empenho_receber  NUMBER(10),
  objeto_custo_pagar      NUMBER(10),
  objeto_custo_receber    NUMBER(10),
  CONSTRAINT pk_natureza_carga PRIMARY KEY (id_natureza_carga)
);

-- Freight prices of a company by destination: value per ton and toll.
-- TIPO_FRETE 1 meat, 2 meal, 3 tallow.
CREATE TABLE talvo_pec.preco_frete (
  id_preco_frete      NUMBER(10) NOT NULL,
  codigo_empresa      NUMBER(4) NOT NULL,
  complemento_cidade  VARCHAR2(100),
  codigo_cidade       NUMBER(10),
  tipo_frete          NUMBER(1),
  valor_frete         NUMBER(15,2),
  valor_pedagio       NUMBER(15,2),
  CONSTRAINT pk_preco_frete PRIMARY KEY (id_preco_frete)
);

-- Road freight bills. SITUACAO: P pending, I issued, C cancelled; a new bill starts
-- pending. LIBERADO 1: released for electronic issuance (SITUACAO_CTE the state of
-- the electronic document). QUEMPAGA 0 paid, 1 to pay, 3 others. The notes and
-- titles of an issued bill are written by TALVO_PEC.PKG_FRETE_CTRC.GERA_NOTA.
-- A number is used once per numbering series (see the unique indexes below).
CREATE TABLE talvo_pec.frete_ctrc (
  id_frete_ctrc                   NUMBER(12) NOT NULL,
  codigo_empresa                  NUMBER(4) NOT NULL,
  numero_ctrc                     NUMBER(10),
  serie                           VARCHAR2(5),
  data_emissao                    DATE,
  data_retorno                    DATE,
  data_previsao_entrega           DATE,
  situacao                        VARCHAR2(1) DEFAULT 'P',
  liberado                        NUMBER(1) DEFAULT 0,
  situacao_cte                    VARCHAR2(1) DEFAULT 'D',
  alterado                        NUMBER(1) DEFAULT 0,
  usuario_alteracao               VARCHAR2(30),
  usuario_cancelamento            VARCHAR2(30),
  data_cancelamento               DATE,
  tipo_conhecimento               VARCHAR2(1),
  tipo_servico                    NUMBER(1),
  tipo_frete                      VARCHAR2(1),
  tipo_viagem                     VARCHAR2(1),
  tipo_preco                      NUMBER(1),
  quempaga                        NUMBER(1),
  id_entidade_remetente           NUMBER(10),
  id_entidade_destinatario        NUMBER(10),
  id_entidade_consignatario       NUMBER(10),
  propriedade_rural_remetente     NUMBER(1) DEFAULT 0,
  propriedade_rural_destinatario  NUMBER(1) DEFAULT 0,
  id_propriedade_remetente        NUMBER(10),
  id_propriedade_destinatario     NUMBER(10),
  endereco_destinatario           VARCHAR2(100),
  cidade_destinatario             VARCHAR2(60),
  uf_destinatario                 VARCHAR2(2),
  endereco_consignatario          VARCHAR2(100),
  cidade_consignatario            VARCHAR2(60),
  uf_consignatario                VARCHAR2(2),
  id_cidade_coleta                NUMBER(10),
  id_cidade_entrega               NUMBER(10),
  id_natureza_carga               NUMBER(10),
  qtde_volumes                    NUMBER(10),
  especie                         VARCHAR2(30),
  peso_fatura                     NUMBER(15,3),
  m3_litros                       NUMBER(15,3),
  total_fatura                    NUMBER(15,2),
  unidade_medida                  NUMBER(1),
  sequencial_nota_saida           NUMBER(12),
  nota_saida_transportada         NUMBER(10),
  serie_nf_transportada           VARCHAR2(3),
  emissao_nf_transportada         DATE,
  total_nf_transportada           NUMBER(15,2),
  modelo_nf_transportada          VARCHAR2(2),
  nota_propria                    NUMBER(1),
  codigo_veiculo                  NUMBER(10),
  marca_veiculo                   VARCHAR2(30),
  placa                           VARCHAR2(8),
  placa_carreta                   VARCHAR2(8),
  uf_placa                        VARCHAR2(2),
  id_cidade_placa                 NUMBER(10),
  codigo_motorista                NUMBER(10),
  transportadora                  NUMBER(10),
  id_viagem_transportadora        NUMBER(12),
  id_preco_frete                  NUMBER(10),
  codigo_frete                    NUMBER(10) DEFAULT 0,
  empresa_origem_frete            NUMBER(4),
  peso_frete                      NUMBER(15,3),
  valor_subtotal                  NUMBER(15,2) DEFAULT 0,
  valor_sec_cat                   NUMBER(15,2) DEFAULT 0,
  valor_despesas                  NUMBER(15,2) DEFAULT 0,
  valor_pedagio                   NUMBER(15,2) DEFAULT 0,
  valor_outros                    NUMBER(15,2) DEFAULT 0,
  valor_total                     NUMBER(15,2) DEFAULT 0,
  base_calculo                    NUMBER(15,2) DEFAULT 0,
  aliquota                        NUMBER(7,4) DEFAULT 0,
  valor_icms                      NUMBER(15,2) DEFAULT 0,
  aliquota_reducao                NUMBER(7,4),
  situacao_tributacao_icms        VARCHAR2(3),
  codigo_natureza_operacao        NUMBER(6,1),
  numero_rntrc                    VARCHAR2(20),
  seguradora                      VARCHAR2(60),
  numero_apolice                  VARCHAR2(30),
  averbacao                       VARCHAR2(60),
  responsavel_seguro              NUMBER(1),
  observacao                      VARCHAR2(200),
  notas_manifesto                 VARCHAR2(4000),
  sequencial_nota_entrada         NUMBER(12),
  sequencial_nota_saida_frete     NUMBER(12),
  data_inclusao                   DATE DEFAULT SYSDATE,
  usuario_inclusao                VARCHAR2(30) DEFAULT USER,
  CONSTRAINT pk_frete_ctrc PRIMARY KEY (id_frete_ctrc)
);

CREATE SEQUENCE talvo_pec.sq_frete_ctrc START WITH 1;

-- One number per company and series: two desktops numbering at once cannot both
-- store the number they read.
CREATE UNIQUE INDEX talvo_pec.ix_frete_ctrc_numero ON talvo_pec.frete_ctrc (codigo_empresa, serie, numero_ctrc);

-- Invoices carried by a freight bill; all of one bill share one model (MODELO_NF
-- '55' electronic, '1A' paper). NOTA_FISCAL_PROPRIA 1: a note of our own
-- (SEQUENCIAL_NOTA_SAIDA), 0: another issuer's, by its access key.
CREATE TABLE talvo_pec.frete_ctrc_nota (
  id_frete_ctrc_nota        NUMBER(12) NOT NULL,
  id_frete_ctrc             NUMBER(12) NOT NULL,
  sequencial_nota_saida     NUMBER(12),
  nota_fiscal_propria       NUMBER(1) DEFAULT 1,
  serie                     VARCHAR2(3),
  numero_documento          NUMBER(10),
  data_emissao              DATE,
  base_calculo_icms         NUMBER(15,2),
  valor_icms                NUMBER(15,2),
  base_calculo_icms_st      NUMBER(15,2),
  valor_icms_st             NUMBER(15,2),
  valor_produtos            NUMBER(15,2),
  valor_total_nf            NUMBER(15,2),
  codigo_natureza_operacao  NUMBER(6,1),
  modelo_nf                 VARCHAR2(2),
  chave_acesso_nfe          VARCHAR2(44),
  CONSTRAINT pk_frete_ctrc_nota PRIMARY KEY (id_frete_ctrc_nota)
);

CREATE SEQUENCE talvo_pec.sq_frete_ctrc_nota START WITH 1;

CREATE INDEX talvo_pec.ix_frete_ctrc_nota_frete ON talvo_pec.frete_ctrc_nota (id_frete_ctrc);

-- Cargo manifests: the invoices carried under one freight bill, printed on a
-- dot-matrix form. SITUACAO: G generated, I printed, C cancelled. One number
-- series over all companies.
CREATE TABLE talvo_pec.manifesto_carga (
  id_manifesto_carga    NUMBER(12) NOT NULL,
  numero_manifesto      NUMBER(10),
  data_emissao          DATE,
  situacao              VARCHAR2(1),
  usuario_emissao       VARCHAR2(30),
  usuario_cancelamento  VARCHAR2(30),
  data_cancelamento     DATE,
  motivo_cancelamento   VARCHAR2(200),
  usuario_reemissao     VARCHAR2(30),
  observacao            VARCHAR2(200),
  id_frete_ctrc         NUMBER(12),
  codigo_empresa        NUMBER(4),
  CONSTRAINT pk_manifesto_carga PRIMARY KEY (id_manifesto_carga)
);

CREATE SEQUENCE talvo_pec.sq_manifesto_carga START WITH 1;

CREATE UNIQUE INDEX talvo_pec.ix_manifesto_carga_numero ON talvo_pec.manifesto_carga (numero_manifesto);

-- The invoices of a manifest, with the note's total when added; a note once per manifest.
CREATE TABLE talvo_pec.item_manifesto_carga (
  id_item_manifesto_carga  NUMBER(12) NOT NULL,
  sequencial_nota_saida    NUMBER(12),
  valor_nota               NUMBER(15,2),
  id_manifesto_carga       NUMBER(12),
  CONSTRAINT pk_item_manifesto_carga PRIMARY KEY (id_item_manifesto_carga)
);

CREATE SEQUENCE talvo_pec.sq_item_manifesto_carga START WITH 1;

CREATE UNIQUE INDEX talvo_pec.ix_item_manifesto_nota ON talvo_pec.item_manifesto_carga (id_manifesto_carga, sequencial_nota_saida);

-- Cattle settlements: the incoming note of a purchase and, when the cattle went
-- back, the outgoing return note and its incoming counterpart.
CREATE TABLE talvo_pec.acerto (
  id_acerto                          NUMBER(12) NOT NULL,
  sequencial_nota_entrada            NUMBER(12),
  sequencial_nota_entrada_devolucao  NUMBER(12),
  sequencial_nota_saida_devolucao    NUMBER(12),
  icms_origem                        NUMBER(15,2),
  id_ordem_compra_gado               NUMBER(12),
  valor_funrural                     NUMBER(15,2),
  adiantamento                       NUMBER(15,2),
  lote_integral                      NUMBER(1) DEFAULT 1,
  quantidade_lotes                   NUMBER(4) DEFAULT 1,
  data                               DATE,
  valor_adiantamento                 NUMBER(15,2),
  encerrado  NUMBER(1) DEFAULT 0,
  CONSTRAINT pk_acerto PRIMARY KEY (id_acerto)
);

-- Cattle items a return to the supplier sends back, per incoming note returned.
CREATE TABLE talvo_pec.item_nota_devolucao (
  id_item                     NUMBER(12) NOT NULL,
  sequencial_nota_devolucao   NUMBER(12) NOT NULL,
  sequencial_nota_entrada     NUMBER(12) NOT NULL,
  descricao                   VARCHAR2(120),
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
  codigo_unidade_medida         VARCHAR2(6),
  situacao_tributaria_icms      VARCHAR2(3),
  situacao_tributaria_ipi       VARCHAR2(3),
  modalidade_base_calculo       NUMBER(1),
  modalidade_base_calculo_st    NUMBER(1),
  base_calculo_st               NUMBER(15,2),
  aliquota_icms_st              NUMBER(7,4),
  valor_icms_st                 NUMBER(15,2),
  base_calculo_ipi              NUMBER(15,2),
  aliquota_ipi                  NUMBER(7,4),
  valor_ipi                     NUMBER(15,2),
  CONSTRAINT pk_item_nota_devolucao_pec PRIMARY KEY (id_item)
);

-- The incoming notes a cattle settlement pays and the payments it is split into.
CREATE TABLE talvo_pec.acerto_nota_fiscal (
  id_acerto                NUMBER(12) NOT NULL,
  sequencial_nota_entrada  NUMBER(12) NOT NULL,
  tipo  VARCHAR2(1) DEFAULT 'F',
  CONSTRAINT pk_acerto_nota_fiscal PRIMARY KEY (id_acerto, sequencial_nota_entrada)
);

CREATE TABLE talvo_pec.acerto_forma_pagamento (
  id_acerto_forma_pagamento  NUMBER(12) NOT NULL,
  id_acerto                  NUMBER(12) NOT NULL,
  codigo_forma_pagamento     NUMBER(6),
  data                       DATE,
  valor                      NUMBER(15,2),
  -- The payable title the payment became.
  sequencial_titulo_pagar    NUMBER(12),
  CONSTRAINT pk_acerto_forma_pagamento PRIMARY KEY (id_acerto_forma_pagamento)
);

-- Ranchers: the supplier entity's tax numbers and whether Funrural shows on the note.
CREATE TABLE talvo_pec.pecuarista (
  id_pecuarista     NUMBER(10) NOT NULL,
  id_entidade       NUMBER(10),
  possui_cnpj       NUMBER(1) DEFAULT 0,
  cnpj              VARCHAR2(18),
  cpf               VARCHAR2(14),
  destaca_funrural  NUMBER(1) DEFAULT 0,
  CONSTRAINT pk_pecuarista PRIMARY KEY (id_pecuarista)
);

-- Livestock parameters of a company: the Funrural text and rate, the ICMS group of
-- cattle purchases.
CREATE TABLE talvo_pec.parametros (
  codigo_empresa          NUMBER(4) NOT NULL,
  descricao_funrural      VARCHAR2(60),
  funrural_pessoa_fisica  NUMBER(7,4),
  sequencial_grupo_icms   NUMBER(10),
  CONSTRAINT pk_parametros_pec PRIMARY KEY (codigo_empresa)
);

-- Cattle receptions and weighings of a purchase order.
CREATE TABLE talvo_pec.recebimento_gado (
  id_recebimento_gado        NUMBER(12) NOT NULL,
  id_ordem_compra_gado       NUMBER(12),
  sequencial_transportadora  NUMBER(10),
  CONSTRAINT pk_recebimento_gado PRIMARY KEY (id_recebimento_gado)
);

CREATE TABLE talvo_pec.pesagem_gado (
  id_pesagem_gado       NUMBER(12) NOT NULL,
  id_ordem_compra_gado  NUMBER(12),
  placa                 VARCHAR2(8),
  uf_placa              VARCHAR2(2),
  peso_bruto            NUMBER(15,3),
  peso_liquido          NUMBER(15,3),
  CONSTRAINT pk_pesagem_gado PRIMARY KEY (id_pesagem_gado)
);

-- Cattle kinds and their groups (the group's fiscal classification gives the NCM).
CREATE TABLE talvo_pec.grupo_gado (
  id_grupo_gado            NUMBER(10) NOT NULL,
  descricao                VARCHAR2(60),
  id_classificacao_fiscal  NUMBER(10),
  CONSTRAINT pk_grupo_gado PRIMARY KEY (id_grupo_gado)
);

CREATE TABLE talvo_pec.especie_gado (
  id_especie_gado  NUMBER(10) NOT NULL,
  descricao        VARCHAR2(120),
  id_grupo_gado    NUMBER(10),
  unidade          VARCHAR2(6),
  id_grupo_especie         NUMBER(10),
  CONSTRAINT pk_especie_gado PRIMARY KEY (id_especie_gado)
);

-- What an incoming cattle note bought: heads per kind, or lines described by hand.
CREATE TABLE talvo_pec.item_especie_nota (
  id_item_especie_nota        NUMBER(12) NOT NULL,
  sequencial_nota_entrada     NUMBER(12) NOT NULL,
  id_especie_gado             NUMBER(10),
  quantidade                  NUMBER(15,3),
  valor_unitario              NUMBER(15,6),
  valor_total                 NUMBER(15,2),
  codigo_situacao_tributaria  VARCHAR2(3),
  CONSTRAINT pk_item_especie_nota PRIMARY KEY (id_item_especie_nota)
);

CREATE TABLE talvo_pec.item_descricao_nota (
  id_item_descricao_nota      NUMBER(12) NOT NULL,
  sequencial_nota_entrada     NUMBER(12) NOT NULL,
  descricao                   VARCHAR2(200),
  quantidade                  NUMBER(15,3),
  peso                        NUMBER(15,3),
  valor_unitario              NUMBER(15,6),
  valor_total                 NUMBER(15,2),
  codigo_situacao_tributaria  VARCHAR2(3),
  CONSTRAINT pk_item_descricao_nota PRIMARY KEY (id_item_descricao_nota)
);

-- The producer's own notes (NFP) of a purchase order, and their cattle kinds.
CREATE TABLE talvo_pec.nota_fiscal_produtor (
  id_nota_fiscal_produtor  NUMBER(12) NOT NULL,
  id_ordem_compra_gado     NUMBER(12),
  id_propriedade_rural     NUMBER(10),
  codigo_fornecedor        NUMBER(10),
  numero                   NUMBER(10),
  data_emissao             DATE,
  valor_total              NUMBER(15,2),
  aliquota_icms            NUMBER(7,4),
  CONSTRAINT pk_nota_fiscal_produtor PRIMARY KEY (id_nota_fiscal_produtor)
);

CREATE TABLE talvo_pec.item_nota_fiscal_produtor (
  id_item_nota_fiscal_produtor  NUMBER(12) NOT NULL,
  id_nota_fiscal_produtor       NUMBER(12) NOT NULL,
  id_especie_gado               NUMBER(10),
  quantidade                    NUMBER(15,3),
  CONSTRAINT pk_item_nota_fiscal_produtor PRIMARY KEY (id_item_nota_fiscal_produtor)
);

-- Truck weighings at the scale; a stand-alone note takes its weights and plate from one.
CREATE TABLE talvo_pec.pesagem (
  id_pesagem      NUMBER(12) NOT NULL,
  codigo_empresa  NUMBER(4),
  placa           VARCHAR2(8),
  uf_placa        VARCHAR2(2),
  peso_bruto      NUMBER(15,3),
  peso_liquido    NUMBER(15,3),
  cancelado       NUMBER(1) DEFAULT 0,
  data_criacao    DATE,
  observacao      VARCHAR2(200),
  CONSTRAINT pk_pesagem PRIMARY KEY (id_pesagem)
);

-- Weighings of the deboning of a production order.
CREATE TABLE talvo_pec.pesagem_desossa (
  id_pesagem_desossa  NUMBER(12) NOT NULL,
  id_ordem_producao   NUMBER(12),
  peso                NUMBER(15,3),
  id_lote_entrada     NUMBER(12),
  data_pesagem        DATE,
  CONSTRAINT pk_pesagem_desossa PRIMARY KEY (id_pesagem_desossa)
);

-- Whether a company's cattle purchases carry ICMS collection guides, and the guides of
-- each purchase order.
CREATE TABLE talvo_pec.parametro_ordem_compra_gado (
  codigo_empresa               NUMBER(4) NOT NULL,
  informar_guia_recolhimento   NUMBER(1),
  CONSTRAINT pk_parametro_ordem_compra_gado PRIMARY KEY (codigo_empresa)
);

CREATE TABLE talvo_pec.ordem_compra_guia_rec_icms (
  id_ordem_compra_guia_rec_icms  NUMBER(12) NOT NULL,
  id_ordem_compra_gado           NUMBER(12) NOT NULL,
  numero_guia                    VARCHAR2(30),
  CONSTRAINT pk_ordem_compra_guia_rec_icms PRIMARY KEY (id_ordem_compra_guia_rec_icms)
);

-- Species of cattle that count for the early-slaughter incentive of Mato Grosso do Sul, and
-- the incentive map a settlement's cattle went on.
CREATE TABLE talvo_pec.especie_incentivo_precoce (
  id_especie_gado  NUMBER(10) NOT NULL,
  CONSTRAINT pk_especie_incentivo_precoce PRIMARY KEY (id_especie_gado)
);

CREATE TABLE talvo_pec.acerto_mapa_precoce (
  id_acerto    NUMBER(12) NOT NULL,
  numero_mapa  VARCHAR2(30),
  CONSTRAINT pk_acerto_mapa_precoce PRIMARY KEY (id_acerto)
);

-- The slaughter batches a cattle settlement pays.
CREATE TABLE talvo_pec.acerto_lote (
  id_acerto_lote  NUMBER(12) NOT NULL,
  id_acerto       NUMBER(12) NOT NULL,
  id_lote_abate   NUMBER(12) NOT NULL,
  CONSTRAINT pk_acerto_lote PRIMARY KEY (id_acerto_lote)
);

-- Notes of a settlement that were cancelled and replaced: the outgoing or incoming note
-- stays listed with the settlement's NF-e.
CREATE TABLE talvo_pec.acerto_nota_cancelada (
  id_acerto_nota_cancelada  NUMBER(12) NOT NULL,
  id_acerto                 NUMBER(12) NOT NULL,
  sequencial_nota_saida     NUMBER(12),
  sequencial_nota_entrada   NUMBER(12),
  CONSTRAINT pk_acerto_nota_cancelada PRIMARY KEY (id_acerto_nota_cancelada)
);
