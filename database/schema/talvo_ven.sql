-- Schema TALVO_VEN: sales: entities, products, orders, loads and invoiced items.

-- Entities: every person or firm the system knows (customers, carriers, drivers,
-- representatives). TIPO_ENTIDADE: J firm, F individual, E abroad. ATIVA 0 marks
-- an entity no document may use.
CREATE TABLE talvo_ven.entidade (
  id_entidade        NUMBER(10) NOT NULL,
  codigo_entidade    NUMBER(10),
  nome               VARCHAR2(100) NOT NULL,
  fantasia           VARCHAR2(100),
  tipo_entidade      VARCHAR2(1),
  cpf_cnpj           VARCHAR2(18),
  rg_inscricao       VARCHAR2(20),
  endereco           VARCHAR2(100),
  numero             VARCHAR2(10),
  bairro             VARCHAR2(60),
  cep                VARCHAR2(9),
  id_cidade          NUMBER(10),
  uf                 VARCHAR2(2),
  id_pais            NUMBER(6),
  fone               VARCHAR2(20),
  e_mail             VARCHAR2(200),
  simples_nacional   NUMBER(1) DEFAULT 0,
  consumidor_final   NUMBER(1) DEFAULT 0,
  ativa              NUMBER(1) DEFAULT 1,
  inscricao_municipal VARCHAR2(20),
  nao_contribuinte_icms NUMBER(1) DEFAULT 0,
  CONSTRAINT pk_entidade PRIMARY KEY (id_entidade)
);

-- The entities as the searches see them (customers, suppliers, carriers and agents that
-- have a registration row): every column of the entity row.
CREATE VIEW talvo_ven.v_entidade AS
SELECT e.* FROM talvo_ven.entidade e;

-- E-mail addresses of an entity by kind (TIPO_MAIL): FI finance, FA invoicing,
-- CO commercial, EX export, PE personal, CP purchasing; any other kind is for file
-- transfer. The notification window learns the addresses typed into it, in lower
-- case, under its process's kind.
CREATE TABLE talvo_ven.entidade_email (
  id_entidade_email  NUMBER(10) NOT NULL,
  id_entidade        NUMBER(10) NOT NULL,
  tipo_mail          VARCHAR2(2),
  email              VARCHAR2(200),
  id_cliente_mail    NUMBER(10),
  CONSTRAINT pk_entidade_email PRIMARY KEY (id_entidade_email)
);

CREATE SEQUENCE talvo_ven.sq_entidade_email START WITH 1;

CREATE INDEX talvo_ven.ix_entidade_email_entidade ON talvo_ven.entidade_email (id_entidade);

-- Order categories: what kind of operation an order (and its notes) is, the
-- series and species of its notes, and the switches the invoicing reads.
CREATE TABLE talvo_ven.categoria_pedido (
  sequencial_categoria_pedido   NUMBER(10) NOT NULL,
  descricao                     VARCHAR2(100),
  operacao                      VARCHAR2(2),
  sub_operacao                  VARCHAR2(3),
  venda_exportacao_indireta     NUMBER(1),
  venda_exportacao_lote         NUMBER(1),
  serie                         VARCHAR2(3),
  especie                       VARCHAR2(5),
  destaca_icms                  NUMBER(1) DEFAULT 1,
  calcula_frete                 NUMBER(1) DEFAULT 0,
  calcula_icms_sobre_frete      NUMBER(1) DEFAULT 0,
  valida_suframa                NUMBER(1) DEFAULT 0,
  venda_orgao_publico           NUMBER(1) DEFAULT 0,
  nota_complemento              NUMBER(1) DEFAULT 0,
  gera_doc_sem_validade_fiscal  NUMBER(1) DEFAULT 0,
  nfe_transmitida_fora_sistema  NUMBER(1) DEFAULT 0,
  obrigatorio_titulo_receber    NUMBER(1) DEFAULT 0,
  permite_nota_avulsa           NUMBER(1) DEFAULT 0,
  vencimento_nota               VARCHAR2(1),
  ativa                         NUMBER(1) DEFAULT 1,
  nfe_produtor_rural             NUMBER(1) DEFAULT 0,
  nota_servico_eletronica        NUMBER(1) DEFAULT 0,
  nota_transferencia_icms        NUMBER(1) DEFAULT 0,
  utiliza_serie_especifica       NUMBER(1) DEFAULT 0,
  serie_especifica               VARCHAR2(3),
  especie_especifica             VARCHAR2(5),
  permissao_empresa              NUMBER(1) DEFAULT 0,
  informar_os_terceiro           NUMBER(1) DEFAULT 0,
  id_modelo_documento_efd        NUMBER(10),
  lancar_item_valor_total        NUMBER(1) DEFAULT 0,
  controle_patrimonial           NUMBER(1) DEFAULT 0,
  operacao_controle_patrimonial  VARCHAR2(1),
  categoria_serosa               NUMBER(1) DEFAULT 0,  -- its notes carry no tax-line text in the NF-e
  frete_valor_fixo              NUMBER(1) DEFAULT 0,
  id_layout_nota_fiscal         NUMBER(10),
  gera_consistencia_entrada      NUMBER(1) DEFAULT 0,
  cupom_fiscal_referenciado     NUMBER(1) DEFAULT 0,
  informar_ref_nfe              NUMBER(1) DEFAULT 0,
  categoria_default              NUMBER(1) DEFAULT 0,
  gera_estorno_deb_ind_devolucao NUMBER(1) DEFAULT 0,
  cnpj_intermediador             VARCHAR2(14),  -- the marketplace that sold, for the NF-e's infIntermed
  identificacao_perfil           VARCHAR2(60),
  -- 1: a load of this category's orders needs the acquirer's sale note key (third-party remittance)
  exigir_chave_adiquirente_roman NUMBER(1) DEFAULT 0,
  CONSTRAINT pk_categoria_pedido PRIMARY KEY (sequencial_categoria_pedido)
);

-- Products sold: a cut or a box of cuts. QUANTIDADE_CAIXA is the box quantity (the
-- base product of a material has 1); METODO_CONVERSAO "E" divides by it, anything
-- else multiplies. Tare of a box = EMBALAGEM_INDIVIDUAL x QUANTIDADE_EMBALAGEM +
-- TARA_PRODUCAO.
CREATE TABLE talvo_ven.produto (
  sequencial_produto        NUMBER(10) NOT NULL,
  codigo_produto            VARCHAR2(20) NOT NULL,
  codigo_material           NUMBER(10),
  descricao                 VARCHAR2(200),
  descricao_faturamento     VARCHAR2(200),
  descricao_exportacao      VARCHAR2(200),
  id_classificacao_fiscal   NUMBER(10),
  classificacao_fiscal      VARCHAR2(4),
  codigo_unidade_medida     VARCHAR2(6),
  codigo_unidade_peso       VARCHAR2(6),
  quantidade_caixa          NUMBER(15,4) DEFAULT 1,
  metodo_conversao          VARCHAR2(1),
  quantidade_embalagem      NUMBER(15,4),
  embalagem                 VARCHAR2(60),
  embalagem_individual      NUMBER(15,4),
  tara_producao             NUMBER(15,4),
  peso_medio                NUMBER(15,4),
  sequencial_grupo_icms     NUMBER(10),
  sequencial_linha          NUMBER(10),
  tipo_classificacao        VARCHAR2(3),
  tipo_frete                VARCHAR2(1),
  comestivel                NUMBER(1) DEFAULT 1,
  especie_volume            VARCHAR2(60),
  marca                     VARCHAR2(60),
  observacao                VARCHAR2(4000),
  ativo                     NUMBER(1) DEFAULT 1,
  tipo_conservacao          VARCHAR2(20),
  peso_bruto                NUMBER(15,3),
  romaneio_composicao       NUMBER(1) DEFAULT 0,
  indice_mistura            NUMBER(7,4),
  natureza                  VARCHAR2(1),
  tributa_ipi               NUMBER(1),
  codigo_produto_anp        NUMBER(10),
  permite_carregar_producao_dia  NUMBER(1) DEFAULT 0,
  substituicao_pis_cofins   NUMBER(1) DEFAULT 0,
  peso_liquido              NUMBER(15,3),
  substituicao_retencao     NUMBER(1) DEFAULT 0,
  valor_unitario_retencao   NUMBER(15,6),
  aliquota_retencao         NUMBER(7,4),
  -- 1: a received item counts its quantity, else one per item.
  apuracao_quantidade_expedida NUMBER(1),
  -- Description printed on sanitary certificates instead of the product's own.
  descricao_certificado     VARCHAR2(200),
  codigo_barra             VARCHAR2(20),
  -- unit as the state animal-health agency names it; the route provider's id
  unidade_medida_indea      VARCHAR2(6),
  id_integracao_ravex       VARCHAR2(60),
  sif                       NUMBER(6),        -- inspection number printed on the certificates
  aliquota_ipi              NUMBER(7,4),  -- IPI rate some return forms print beside the item's IPI
  -- the collective packaging's weight and the packaging, for the gross weight shipped
  embalagem_coletiva        NUMBER(15,4),
  sequencial_embalagem      NUMBER(10),
  CONSTRAINT pk_produto PRIMARY KEY (sequencial_produto)
);

CREATE UNIQUE INDEX talvo_ven.ix_produto_codigo ON talvo_ven.produto (codigo_produto);

-- Entry notes an export order line takes its goods from.
CREATE TABLE talvo_ven.item_pedido_exportacao (
  id_item_pedido_exportacao  NUMBER(12) NOT NULL,
  sequencial_item_pedido     NUMBER(12) NOT NULL,
  sequencial_nota_entrada    NUMBER(12),
  codigo_material            NUMBER(10),
  quantidade_exportada       NUMBER(15,4),
  CONSTRAINT pk_item_pedido_exportacao PRIMARY KEY (id_item_pedido_exportacao)
);

-- Poverty-fund rate of a state for a fiscal classification.
CREATE TABLE talvo_ven.aliquota_fundo_pobreza (
  uf                        VARCHAR2(2) NOT NULL,
  id_classificacao_fiscal   NUMBER(10) NOT NULL,
  percentual_fundo_pobreza  NUMBER(7,4),
  CONSTRAINT pk_aliquota_fundo_pobreza PRIMARY KEY (uf, id_classificacao_fiscal)
);

-- ICMS groups of products.
CREATE TABLE talvo_ven.grupo_icms (
  sequencial_grupo_icms  NUMBER(10) NOT NULL,
  codigo_grupo_icms      VARCHAR2(10),
  descricao              VARCHAR2(100),
  regime_ricms_decreto_49113  NUMBER(1) DEFAULT 0,
  CONSTRAINT pk_grupo_icms PRIMARY KEY (sequencial_grupo_icms)
);

-- Tax defaults of an ICMS group by destination region and order category: the
-- situation, rates, DIFAL form and the ad rem values of the monophasic fuels.
CREATE TABLE talvo_ven.item_grupo_icms (
  sequencial_item_grupo_icms    NUMBER(10) NOT NULL,
  sequencial_grupo_icms         NUMBER(10) NOT NULL,
  destino                       VARCHAR2(2),
  sequencial_categoria_pedido   NUMBER(10),
  codigo_natureza_operacao      NUMBER(6,1),
  codigo_situacao_tributaria    VARCHAR2(3),
  aliquota                      NUMBER(15,4),
  reducao                       NUMBER(7,4),
  icms_diferido                 NUMBER(7,4),
  aliquota_destino              NUMBER(7,4),
  adremicmsret                  NUMBER(15,4),
  adremicmsreten                NUMBER(15,4),
  motredadrem                   NUMBER(2),
  forma_difal_consumidor_final  VARCHAR2(1),
  cst_simples_nacional          VARCHAR2(3),
  cst_consumidor_final          VARCHAR2(3),
  aliquota_simples_nacional     NUMBER(15,4),
  aliquota_consumidor_final     NUMBER(15,4),
  reducao_simples_nacional      NUMBER(7,4),
  reducao_consumidor_final      NUMBER(7,4),
  icms_diferido_simples_nacional NUMBER(7,4),
  icms_diferido_consumidor_final NUMBER(7,4),
  possui_excec_simples_nacional NUMBER(1),
  iva_inciso                    VARCHAR2(10),
  aliquota_interna_dest_difal   NUMBER(7,4),
  aliq_int_reducao_dest_difal   NUMBER(7,4),
  tipo_fundo_pobreza_difal      VARCHAR2(1),
  aliquota_fundo_pobreza_difal  NUMBER(7,4),
  possui_excecao_base_pis_cofins NUMBER(1),
  deduz_icms_base_pis           NUMBER(1),
  deduz_icms_base_cofins        NUMBER(1),
  deduz_fecp_base_pis           NUMBER(1),
  deduz_fecp_base_cofins        NUMBER(1),
  reducao_substituicao          NUMBER(7,4),
  icms_interno                  NUMBER(7,4),
  agregar_ipi_icms              NUMBER(1),
  margem_lucro                  NUMBER(7,4),
  anulacao_proporcional         NUMBER(7,4),
  desconta_diferenca_icms       NUMBER(1) DEFAULT 0,
  observacao                    VARCHAR2(4000),
  -- 1: the item's observation applies only to customers under the RICMS decree 49113 regime
  regime_ricms_decreto_49113    NUMBER(1) DEFAULT 0,
  CONSTRAINT pk_item_grupo_icms PRIMARY KEY (sequencial_item_grupo_icms)
);

-- Fiscal benefits of an ICMS group item: 'CP' presumed credit, 'ID' ICMS relief.
CREATE TABLE talvo_ven.grupo_icms_beneficio_fiscal (
  id_grupo_icms_beneficio_fiscal  NUMBER(10) NOT NULL,
  sequencial_item_grupo_icms      NUMBER(10) NOT NULL,
  beneficio_fiscal                VARCHAR2(2),
  codigo_empresa                  NUMBER(4),
  possui_resolucao_sefaz_33       NUMBER(1),
  aliquota_beneficio_fiscal       NUMBER(7,4),
  reducao_beneficio_fiscal        NUMBER(7,4),
  codigo_ajuste                   VARCHAR2(10),
  aliquota_credito_presumido      NUMBER(7,4),
  aliquota_retencao               NUMBER(7,4),
  gerar_titulo_pagar_retencao     NUMBER(1),
  uf                              VARCHAR2(2),
  id_historico_icms               NUMBER(10),
  observacao                      VARCHAR2(400),
  codigo_ajuste_apuracao          VARCHAR2(10),
  aliquota_custo_icms             NUMBER(7,4),
  CONSTRAINT pk_grupo_icms_beneficio_fiscal PRIMARY KEY (id_grupo_icms_beneficio_fiscal)
);

-- Fuel origin of a product (fuels and lubricants). A row of a kind (TIPO) marks the
-- product as taxed once, at its origin, for that kind. INDICADOR_IMPORTACAO (0
-- national, 1 imported), CODIGO_UF_ORIGEM (the producer state's IBGE code) and
-- PERCENTUAL_ORIGEM (the share of that origin) fill the NF-e item's fuel-origin group.
CREATE TABLE talvo_ven.produto_origem_combustivel (
  id_produto_origem_combustivel  NUMBER(10) NOT NULL,
  sequencial_produto             NUMBER(10) NOT NULL,
  tipo                           VARCHAR2(10),
  indicador_importacao           NUMBER(1),
  codigo_uf_origem               NUMBER(2),
  percentual_origem              NUMBER(7,4),
  CONSTRAINT pk_produto_origem_combustivel PRIMARY KEY (id_produto_origem_combustivel)
);

CREATE INDEX talvo_ven.ix_produto_origem_comb_produto ON talvo_ven.produto_origem_combustivel (sequencial_produto);

-- Carriers. ENVIAR_EMAIL_TRANSPORTADORA 1: the carrier is told by e-mail which of
-- its loads' notes were authorised.
CREATE TABLE talvo_ven.transportadora (
  sequencial_transportadora      NUMBER(10) NOT NULL,
  id_entidade                    NUMBER(10),
  razao_social                   VARCHAR2(100) NOT NULL,
  cgc                            VARCHAR2(18),
  inscricao_estadual             VARCHAR2(20),
  endereco                       VARCHAR2(100),
  bairro                         VARCHAR2(60),
  cidade                         VARCHAR2(60),
  cep                            VARCHAR2(9),
  uf                             VARCHAR2(2),
  fone                           VARCHAR2(20),
  fax                            VARCHAR2(20),
  enviar_email_transportadora    NUMBER(1) DEFAULT 0,
  id_auto_texto                  NUMBER(10),
  gerar_conhecimento_transporte  NUMBER(1) DEFAULT 0,
  aceita_obs_subcontrato         NUMBER(1) DEFAULT 0,
  numero                     VARCHAR2(10),
  placa_veiculo              VARCHAR2(8),
  utiliza_sistema_monitoramento  NUMBER(1) DEFAULT 0,
  CONSTRAINT pk_transportadora PRIMARY KEY (sequencial_transportadora)
);

-- Loads (romaneios): the orders dispatched together on one vehicle. MARCHANT > 0
-- marks a cattle dealer's load, DISTRIBUIR "C" a distribution load; FRETE "E"
-- makes the freight paid by the company. SITUACAO: A open, F invoiced.
CREATE TABLE talvo_ven.romaneio (
  sequencial_romaneio          NUMBER(12) NOT NULL,
  codigo_empresa               NUMBER(4) NOT NULL,
  data_emissao                 DATE,
  data_saida                   DATE,
  situacao                     VARCHAR2(1),
  sequencial_transportadora    NUMBER(10),
  codigo_motorista             NUMBER(10),
  nome_motorista               VARCHAR2(100),
  codigo_veiculo               NUMBER(10),
  placa_veiculo                VARCHAR2(8),
  marca_veiculo                VARCHAR2(30),
  uf_placa                     VARCHAR2(2),
  peso_bruto                   NUMBER(15,3),
  frete                        VARCHAR2(1),
  marchant                     NUMBER(10) DEFAULT 0,
  distribuir                   VARCHAR2(1),
  numero_lacre                 VARCHAR2(30),
  embarcacao                   VARCHAR2(60),
  tipo_transporte              VARCHAR2(20),
  expedido                     NUMBER(1) DEFAULT 0,
  efetivado                    NUMBER(1) DEFAULT 0,
  liberado                     NUMBER(1) DEFAULT 0,
  sequencial_regiao_venda      NUMBER(10),
  sequencial_romaneio_mestre   NUMBER(12),
  transbordo_carga             NUMBER(1) DEFAULT 0,
  status_monitoramento         VARCHAR2(1),
  id_viagem_trafegus           NUMBER(12),
  -- the Apisul SMP of the load as "NumeroSMP/AnoSMP"
  id_integracao_apisul         VARCHAR2(20),
  id_viagem_monitoramento      VARCHAR2(60),
  data                         DATE,
  usuario_visto                VARCHAR2(30),
  observacoes                  VARCHAR2(4000),
  -- delivery assistants of the load and the planned route sent with a Trafegus trip
  codigo_entregador            NUMBER(10),
  codigo_entregador2           NUMBER(10),
  polyline_roteirizador        VARCHAR2(4000),
  -- loads made from a routing provider's route
  id_integracao_ravex          VARCHAR2(60),
  id_retorno_roteirizador      NUMBER(12),
  local_expedicao              VARCHAR2(1),
  codigo_modalidade_frete      VARCHAR2(10),
  km_inicial                   NUMBER(12,3),
  km_final                     NUMBER(12,3),
  km_total_viagem_roteirizacao NUMBER(12,3),
  exportacao                   NUMBER(1),
  valor_frete                  NUMBER(15,2),
  vale                         NUMBER(15,2),
  sobra                        NUMBER(15,2),
  em_expedicao                 NUMBER(1),
  impresso_faturamento         NUMBER(1),
  impresso_estoque             NUMBER(1),
  nao_possui_bo                NUMBER(1),
  nao_possui_cheque            NUMBER(1),
  pagar_descarga               NUMBER(1),
  pagar_entrega                NUMBER(1),
  despesa_adicional_frete      NUMBER(15,2),
  expedicao_palm               NUMBER(1),
  valor_pedagio                NUMBER(15,2),
  -- departure time and transport operation type of an Apisul SMP
  hora_saida                   DATE,
  id_tipo_operacao_transp      NUMBER(10),
  -- layout R (SOAP trip monitoring): the weighing, transshipment mark and the last exchange
  id_pesagem                   NUMBER(12),
  possui_romaneio_transbordo   NUMBER(1) DEFAULT 0,
  xml_envio_monitoramento      CLOB,
  xml_retorno_monitoramento    CLOB,
  data_envio_monitoramento     DATE,
  usuario_envio_monitoramento  VARCHAR2(30),
  protocolo_envio_moni         NUMBER(12),
  data_cancelamento_moni       DATE,
  usuario_cancelamento_moni    VARCHAR2(30),
  data_baixa                   DATE,          -- the folder was closed
  data_fechamento_remessa      DATE,          -- the third-party remittance of the load was closed
  CONSTRAINT pk_romaneio PRIMARY KEY (sequencial_romaneio)
);

CREATE SEQUENCE talvo_ven.sq_romaneio START WITH 1;

-- Sales orders. MERCADO: I internal, E export. SEQUENCIAL_ROMANEIO is the load
-- the order is dispatched on.
CREATE TABLE talvo_ven.pedido (
  sequencial_pedido              NUMBER(12) NOT NULL,
  reentrega                      NUMBER(1) DEFAULT 0,
  supplier_codigo_transacao      VARCHAR2(60),
  -- The amount the Supplier Pay line pre-authorised for the order; null: no limit of its own.
  supplier_valor_pre_autorizado  NUMBER(15,2),
  numero_pedido                  NUMBER(10),
  codigo_empresa                 NUMBER(4) NOT NULL,
  codigo_cliente                 NUMBER(10) NOT NULL,
  codigo_representante           NUMBER(10),
  data_emissao                   DATE,
  data_entrega                   DATE,
  situacao                       VARCHAR2(1),
  mercado                        VARCHAR2(1),
  pedido_cliente                 VARCHAR2(30),
  -- The selling branch, told to the authority in the invoiced note's taxpayer observation.
  obs_cont                       VARCHAR2(60),
  sequencial_romaneio            NUMBER(12),
  sequencial_categoria_pedido    NUMBER(10),
  sequencial_condicao_pagamento  NUMBER(10),
  id_especie_cobranca            NUMBER(10),
  sequencial_local_entrega       NUMBER(10),
  sequencial_redespacho          NUMBER(10),
  sequencial_regiao_venda        NUMBER(10),
  ordem_carregamento             NUMBER(4),
  valor_frete                    NUMBER(15,2),
  desconto_promocional           NUMBER(7,4),
  desconto_concedido             NUMBER(7,4),
  desconto_duplicata             NUMBER(7,4),
  observacao                     VARCHAR2(4000),
  observacao_nota                VARCHAR2(4000),
  observacao_corpo_nota          VARCHAR2(4000),
  reimprimir_nota                NUMBER(1) DEFAULT 0,
  data_impressao_nota            DATE,
  percentual_faturamento         NUMBER(7,4),
  percentual_recebimento         NUMBER(7,4),
  data_chegada                   DATE,
  sequencial_tabela_preco        NUMBER(6),
  comissao                       NUMBER(7,4),
  sequencial_cota                NUMBER(10),
  desconto_especial              NUMBER(7,4),
  preferencia_faturamento        VARCHAR2(1),
  codigo_natureza_operacao       NUMBER(6,1),
  codigo_natureza_remessa        NUMBER(6,1),
  usuario_digitacao              VARCHAR2(30),
  forma_pedido                   VARCHAR2(10),
  data_cancelamento              DATE,
  id_secao_comercial             NUMBER(10),
  id_equipe_venda                NUMBER(10),
  -- Card checkout: the order's payment link, the checkout's order number, the card status
  -- (P pending, A authorised, R refused, C cancelled) and the pre-authorisation's extra percentage.
  id_link                   VARCHAR2(100),
  url_link                  VARCHAR2(500),
  order_number_link         VARCHAR2(100),
  cartao_situacao           VARCHAR2(1),
  perc_pre_autorizacao      NUMBER(7,4),
  data_alteracao            DATE,
  sequencial_transportadora      NUMBER(10),  -- the carrier chosen on the order
  -- route planning: route id and point of interest of the order, the customer a shipment goes to
  rota_monitoramento_id        VARCHAR2(60),
  rota_monitoramento_poi       VARCHAR2(60),
  codigo_cliente_remessa       NUMBER(10),
  id_integracao_ravex          VARCHAR2(60),
  observacao_certificado       VARCHAR2(4000),  -- printed on the sanitary certificates
  usuario_inclusao_romaneio    VARCHAR2(30),
  data_inclusao_romaneio       DATE,
  -- the order's delivery in the provider's invoiced trip
  id_entrega_monitoramento     VARCHAR2(60),
  CONSTRAINT pk_pedido PRIMARY KEY (sequencial_pedido)
);

CREATE SEQUENCE talvo_ven.sq_pedido START WITH 1;

-- Order lines. QUANTIDADE is in the product's unit (boxes), QUANTIDADE_PESO the
-- ordered weight in kg; VALOR_UNITARIO is per kg for goods sold by weight.
CREATE TABLE talvo_ven.item_pedido (
  sequencial_item_pedido  NUMBER(12) NOT NULL,
  sequencial_pedido       NUMBER(12) NOT NULL,
  sequencial_produto      NUMBER(10) NOT NULL,
  quantidade              NUMBER(15,4),
  quantidade_peso         NUMBER(15,3),
  quantidade_faturar      NUMBER(15,4),
  quantidade_expedido     NUMBER(15,4),
  valor_unitario          NUMBER(15,6),
  desconto                NUMBER(7,4),
  desconto_contratual     NUMBER(7,4),
  modo_embarque           VARCHAR2(1),
  id_cultura              NUMBER(10),
  expedido                NUMBER(1) DEFAULT 0,
  quantidade_devolvida    NUMBER(15,4) DEFAULT 0,
  tipo_unidade_medida            VARCHAR2(1),
  valor_unitario_tabela          NUMBER(15,6),
  permite_carregar_producao_dia  NUMBER(1),
  unidade_medida_faturamento     VARCHAR2(6),
  quantidade_faturamento         NUMBER(15,4),
  valor_unitario_faturamento     NUMBER(15,6),
  valor_unitario_minimo          NUMBER(15,6),
  peso_minimo_negociado          NUMBER(15,3),
  -- The stock movement that took the item in (its product is what the lots became).
  seq_conta_corrente_entrada     NUMBER(12),
  peso_medio_estoque             NUMBER(15,4),
  descricao_faturamento       VARCHAR2(120),
  sequencial_produto_faturamento  NUMBER(10),
  id_integracao_ravex            VARCHAR2(60),
  -- gross weight shipped of an item loaded by gross weight (modo_embarque 'B')
  quantidade_peso_bruto     NUMBER(15,3),
  CONSTRAINT pk_item_pedido PRIMARY KEY (sequencial_item_pedido)
);

CREATE SEQUENCE talvo_ven.sq_item_pedido START WITH 1;

-- Items of an outgoing note. TIPO_UNIDADE_MEDIDA: U priced by unit, P by weight;
-- DESCONTO is a percentage of the unit value; CODIGO_NATUREZA_OPERACAO the CFOP.
CREATE TABLE talvo_ven.item_saida_produto (
  id_item_saida_produto       NUMBER(12) NOT NULL,
  sequencial_nota_saida       NUMBER(12) NOT NULL,
  sequencial_produto          NUMBER(10) NOT NULL,
  sequencial_item_pedido      NUMBER(12),
  quantidade                  NUMBER(15,4),
  peso                        NUMBER(15,3),
  valor_unitario              NUMBER(15,6),
  valor_unitario_pauta        NUMBER(15,6),
  tipo_unidade_medida         VARCHAR2(1),
  codigo_unidade_medida       VARCHAR2(6),
  sequencial_conta_corrente   NUMBER(10),
  desconto                    NUMBER(7,4),
  codigo_natureza_operacao    NUMBER(6,1),
  codigo_situacao_tributaria  VARCHAR2(3),
  base_calculo                NUMBER(15,2),
  aliquota_icms               NUMBER(7,4),
  aliquota_reducao            NUMBER(7,4),
  valor_icms                  NUMBER(15,2),
  aliquota_ipi                NUMBER(7,4),
  valor_ipi                   NUMBER(15,2),
  -- The item's NF-e values: ICMS modality, substitution, IPI, PIS and COFINS.
  modalidade_base_calculo     NUMBER(1),
  modalidade_base_calculo_st  NUMBER(1),
  aliquota_reducao_st         NUMBER(7,4),
  base_calculo_st             NUMBER(15,2),
  aliquota_icms_st            NUMBER(7,4),
  valor_icms_st               NUMBER(15,2),
  aliquota_icms_nfe           NUMBER(7,4),
  valor_icms_nfe              NUMBER(15,2),
  situacao_tributaria_ipi     VARCHAR2(3),
  base_calculo_ipi            NUMBER(15,2),
  aliquota_ipi_nfe            NUMBER(7,4),
  valor_ipi_nfe               NUMBER(15,2),
  situacao_tributaria_pis     VARCHAR2(3),
  base_calculo_pis            NUMBER(15,2),
  aliquota_pis                NUMBER(7,4),
  valor_pis_nfe               NUMBER(15,2),
  situacao_tributaria_cofins  VARCHAR2(3),
  base_calculo_cofins         NUMBER(15,2),
  aliquota_cofins             NUMBER(7,4),
  valor_cofins_nfe            NUMBER(15,2),
  situacao_tributaria_icms      VARCHAR2(3),
  base_calculo_icms             NUMBER(15,2),
  agrega_ipi_base_icms          NUMBER(1),
  anulacao_proporcional         NUMBER(7,4),
  codigo_ncm                    VARCHAR2(10),
  id_item_nota                  NUMBER(12),
  id_natureza_receita_pis_cofins NUMBER(10),
  frete                         NUMBER(15,2),
  total_item                    NUMBER(15,2),
  base_calculo_icms_uf_destino  NUMBER(15,2),
  aliq_icms_interna_uf_destino  NUMBER(7,4),
  aliq_int_reducao_dest_difal   NUMBER(7,4),
  percentual_combate_pobreza    NUMBER(7,4),
  percentual_icms_inter_part    NUMBER(7,4),
  aliquota_icms_inter           NUMBER(7,4),
  valor_icms_inter_uf_destino   NUMBER(15,2),
  valor_icms_inter_uf_rem       NUMBER(15,2),
  valor_combate_pobreza         NUMBER(15,2),
  valor_icms_st_retido          NUMBER(15,2),
  base_calculo_icms_st_retido   NUMBER(15,2),
  aliquota_red_icms_st_retido   NUMBER(7,4),
  aliquota_icms_st_retido       NUMBER(7,4),
  operacao_st_dief              VARCHAR2(10),
  icms_diferido                 NUMBER(7,4),
  forma_calculo_difal           VARCHAR2(1),
  aliquota_desoneracao          NUMBER(7,4),
  valor_desoneracao             NUMBER(15,2),
  motivo_desoneracao_icms       VARCHAR2(2),
  cod_ajuste_icms_desonerado    VARCHAR2(10),
  possui_resolucao_icms_sefaz   NUMBER(1),
  qbcmonoreten                  NUMBER(15,4),
  adremicmsreten                NUMBER(15,4),
  vicmsmonoreten                NUMBER(15,2),
  motredadrem                   NUMBER(2),
  vicmsmonoop                   NUMBER(15,2),
  vicmsmonodif                  NUMBER(15,2),
  qbcmonoret                    NUMBER(15,4),
  adremicmsret                  NUMBER(15,4),
  vicmsmonoret                  NUMBER(15,2),
  percentual_indice_mistura     NUMBER(7,4),
  percentual_destino            NUMBER(7,4),
  -- A Simples Nacional issuer's situation of the item and the ICMS credit it allows.
  codigo_csosn                  VARCHAR2(3),
  aliquota_credito_sn           NUMBER(7,4),
  valor_credito_sn              NUMBER(15,2),
  -- Form of the ICMS ST retained before (no credit taken).
  formato_icms_st_retido        VARCHAR2(1),
  CONSTRAINT pk_item_saida_produto PRIMARY KEY (id_item_saida_produto)
);

CREATE SEQUENCE talvo_ven.sq_item_saida_produto START WITH 1;

CREATE INDEX talvo_ven.ix_item_saida_produto_nota ON talvo_ven.item_saida_produto (sequencial_nota_saida);

-- Sales settings per company: the note series and species, the default carrier,
-- the electronic-document switches and the trip-monitoring provider letter.
CREATE TABLE talvo_ven.parametros (
  codigo_empresa                NUMBER(4) NOT NULL,
  id_auto_texto_exped_fat_email NUMBER(10),
  serie                         VARCHAR2(3),
  especie                       VARCHAR2(5),
  sequencial_transportadora     NUMBER(10),
  utiliza_nfe                   NUMBER(1) DEFAULT 0,
  tipo_ambiente                 NUMBER(1),
  tipo_emissor                  NUMBER(1),
  utiliza_selo_fiscal           NUMBER(1) DEFAULT 0,
  utiliza_monitoramento_viagem  NUMBER(1) DEFAULT 0,
  layout_integracao             VARCHAR2(1),
  desconto_abatimento_boleto    NUMBER(1) DEFAULT 0,
  valor_minimo_boleto           NUMBER(15,2),
  taxa_adicional                NUMBER(15,2),
  codigo_instrucao_cancelamento NUMBER(4),
  -- a cancelled stand-alone note's open titles: how, and under which settlement type
  modo_cancelamento_titulo       NUMBER(1),
  codigo_baixa_cancelamento_nota NUMBER(4),
  bo_permite_usuario_excluir    NUMBER(1) DEFAULT 0,
  bo_permite_outros_excluir     NUMBER(1) DEFAULT 0,
  identificacao_ambiente_nfe     NUMBER(1),
  especie_nfse                   VARCHAR2(5),
  serie_nfse                     VARCHAR2(3),
  controla_numeracao_nota        NUMBER(1) DEFAULT 0,
  imprime_frete_nota             NUMBER(1) DEFAULT 0,
  percentual_base                NUMBER(7,4),
  serie_nfe_sai_produtor_rural   VARCHAR2(3),
  especie_nfe_sai_produtor_rural VARCHAR2(5),
  versao_xml_nfe                 VARCHAR2(5),
  pasta_destino_nfe              VARCHAR2(255),
  ip_nfe                         VARCHAR2(60),
  porta_nfe                      VARCHAR2(10),
  imprime_danfe_conferencia      NUMBER(1) DEFAULT 0,
  exibir_pedido_nota_avulsa      NUMBER(1),
  fornecedor_frete              NUMBER(10),
  fornecedor_titulo_frete       NUMBER(10),
  observacao_ctrc               VARCHAR2(200),
  observacao_local_entrega      VARCHAR2(200),
  icms_pago_tomador             NUMBER(1) DEFAULT 0,
  especie_nota_frete            VARCHAR2(5),
  serie_nota_frete              VARCHAR2(3),
  controla_ctrc_empresa         NUMBER(1) DEFAULT 0,
  utiliza_cte                   NUMBER(1) DEFAULT 0,
  -- Pending delivery receipts listed by the document window's documents print: on (1),
  -- and how many days after leaving a note without its signed receipt counts as pending.
  imprime_canhoto_pendente_fat  NUMBER(1) DEFAULT 0,
  canhoto_pendente_dias         NUMBER(4) DEFAULT 0,
  identificacao_ambiente_cte    NUMBER(1),
  serie_cte                     VARCHAR2(3),
  gerar_receber_frete_terceiro  NUMBER(1) DEFAULT 0,
  categoria_frete_saida         NUMBER(10),
  registro_70                   NUMBER(1) DEFAULT 0,
  calcula_frete_automatico      NUMBER(1) DEFAULT 0,
  objeto_custo_receber_frete    NUMBER(10),
  especie_cobranca_frete        NUMBER(10),
  empenho_receber_de_frete      NUMBER(10),
  empenho_receber_fe_frete      NUMBER(10),
  empenho_frete                 NUMBER(10),
  imprime_tipo_nota              NUMBER(1),
  imprime_ipi_nota               NUMBER(1),
  desconto_frete_item            NUMBER(1),
  cfop_frete_de                  NUMBER(6,1),
  cfop_frete_fe                  NUMBER(6,1),
  travar_fat_valor_divergente    NUMBER(1) DEFAULT 0,
  -- NF-e text export: verProc, tpImp, whether freight and weights show, the
  -- weights' decimals, the ICMS of the freight in the complementary text.
  versao_processo_emissao_nfe    VARCHAR2(20),
  formato_impressao_danfe        NUMBER(1),
  exibe_valor_frete_nfe          NUMBER(1) DEFAULT 1,
  casa_decimal_peso_nfe          NUMBER(1) DEFAULT 3,
  exibe_peso_nfe_saida           NUMBER(1) DEFAULT 1,
  exibe_peso_nfe_entrada         NUMBER(1) DEFAULT 1,
  imprime_icms_frete_nota        NUMBER(1) DEFAULT 0,
  sq_pedido                      VARCHAR2(61),
  filtro_categoria_pedido        NUMBER(1),
  filtro_digitacao_pedido        VARCHAR2(1),
  tabela_preco_descentralizada   NUMBER(1),
  habilita_criterio_faturamento  NUMBER(1) DEFAULT 0,
  -- Sanitary certificate defaults: print the company's own data, series, degrees,
  -- copies, and whether the SIF number is typed on the certificate window.
  imprime_dados_certificado      NUMBER(1) DEFAULT 0,
  serie_certificado              VARCHAR2(5),
  graus_certificado              VARCHAR2(10),
  vias_certificado               NUMBER(2),
  informar_numero_sif            NUMBER(1),
  soma_frete_nota                NUMBER(1) DEFAULT 0,
  integra_safe_trace       NUMBER(1) DEFAULT 0,
  host_safe_trace          VARCHAR2(200),
  url_safe_trace           VARCHAR2(500),
  usuario_safe_trace       VARCHAR2(100),
  senha_safe_trace         VARCHAR2(100),
  destinatario_safe_trace  VARCHAR2(500),
  id_auto_texto_safe_trace NUMBER(10),
  -- Cancelling a note of a load list shipped by reader: a closed reception of the
  -- returned goods is demanded (1), or receptions are made automatically (1).
  exige_recepcao_cancelamento  NUMBER(1) DEFAULT 0,
  realiza_recepcao_auto        NUMBER(1) DEFAULT 0,
  -- trip monitoring: the registry API of each provider, the risk plan (PGR) of Trafegus trips
  id_api_carga_pathfind         NUMBER(10),
  id_api_carga_trafegus         NUMBER(10),
  codigo_pgr_padrao             NUMBER(10),
  id_api_ravex                  NUMBER(10),
  id_empresa_ravex              NUMBER(10),
  id_embarcador_ravex           NUMBER(10),
  id_api_apisul                 NUMBER(10),
  cnpj_embarcador_apisullog     VARCHAR2(18),
  id_documento_termo_compromisso NUMBER(10),
  -- layout R (SOAP trip monitoring): the service and what every trip carries
  web_service_host              VARCHAR2(200),
  web_service_url               VARCHAR2(400),
  web_service_usuario           VARCHAR2(60),
  web_service_senha             VARCHAR2(60),
  caminho_exportacao_xml        VARCHAR2(255),
  codigo_cancelamento           VARCHAR2(30),
  tipo_monitoramento            VARCHAR2(30),
  temperatura_minima            NUMBER(5),
  temperatura_maxima            NUMBER(5),
  imprime_recibo_pgto_entrega   NUMBER(1) DEFAULT 0,
  nao_enviar_transp_op_intermun NUMBER(1) DEFAULT 0,
  permite_contigencia_fsda      NUMBER(1),
  nfe_tarja_cancelada           NUMBER(1) DEFAULT 0,
  imprime_documento_pdf         NUMBER(1) DEFAULT 0,
  -- 1: freight letters of this carrier print without the issuer header
  retirar_cabecalho_carta_frete NUMBER(1) DEFAULT 0,
  -- the template of the service contract with a subcontracted carrier
  id_modelo_documento_contrato  NUMBER(10),
  CONSTRAINT pk_parametros_ven PRIMARY KEY (codigo_empresa)
);

-- Sectors to which the occurrence behind a goods return is charged (the return
-- reasons point at one).
CREATE TABLE talvo_ven.setor_ocorrencia_devolucao (
  id_setor_ocorrencia_devolucao  NUMBER(6) NOT NULL,
  descricao                      VARCHAR2(60) NOT NULL,
  CONSTRAINT pk_setor_ocorrencia_devolucao PRIMARY KEY (id_setor_ocorrencia_devolucao)
);

-- Reasons for which customers return goods. QUEBRA_PESO 1: a weight loss;
-- CONFIRMAR_MOTIVO 1: to be confirmed at the physical reception; ATIVO 0 hides the
-- reason from new returns. The remaining switches drive the posting of a return.
CREATE TABLE talvo_ven.motivo_devolucao_venda (
  codigo_motivo_devolucao_venda  NUMBER(6) NOT NULL,
  descricao                      VARCHAR2(60) NOT NULL,
  quebra_peso                    NUMBER(1) DEFAULT 0 NOT NULL,
  confirmar_motivo               NUMBER(1) DEFAULT 1 NOT NULL,
  id_setor_ocorrencia_devolucao  NUMBER(6),
  ativo                          NUMBER(1) DEFAULT 1 NOT NULL,
  gera_entrada_estoque           NUMBER(1) DEFAULT 1,
  efetua_abatimento_titulo       NUMBER(1) DEFAULT 1,
  codigo_baixa_devolucao         NUMBER(4),
  deduzir_cota_venda             NUMBER(1) DEFAULT 0,
  gera_debito_comissao_agente    NUMBER(1) DEFAULT 0,
  instrucao_cobranca_com_envio   NUMBER(4),
  instrucao_cobranca_sem_envio   NUMBER(4),
  CONSTRAINT pk_motivo_devolucao_venda PRIMARY KEY (codigo_motivo_devolucao_venda)
);

CREATE SEQUENCE talvo_ven.sq_motivo_devolucao_venda START WITH 1;

-- Export sales: the sales order with the plant's and the customer's references,
-- its commercial invoices, and the containers that carry the orders.
CREATE TABLE talvo_ven.ordem_venda (
  sequencial_ordem_venda         NUMBER(10) NOT NULL,
  numero_ordem_venda             NUMBER(10),
  numero_referencia_frigorifico  VARCHAR2(30),
  numero_referencia_cliente      VARCHAR2(30),
  id_ordem_venda  NUMBER(12),
  descricao       VARCHAR2(100),
  codigo_moeda    NUMBER(4),
  CONSTRAINT pk_ordem_venda PRIMARY KEY (sequencial_ordem_venda)
);

CREATE TABLE talvo_ven.invoice (
  sequencial_invoice      NUMBER(10) NOT NULL,
  sequencial_ordem_venda  NUMBER(10),
  numero_invoice          VARCHAR2(20),
  id_invoice                     NUMBER(12),
  id_ordem_venda                 NUMBER(12),
  numero_referencia_frigorifico  VARCHAR2(30),
  numero_referencia_cliente      VARCHAR2(30),
  CONSTRAINT pk_invoice PRIMARY KEY (sequencial_invoice)
);

CREATE TABLE talvo_ven.container (
  sequencial_container  NUMBER(10) NOT NULL,
  sequencial_invoice    NUMBER(10),
  sequencial_pedido     NUMBER(12),
  numero_container      VARCHAR2(20),
  id_container          NUMBER(12),
  id_invoice            NUMBER(12),
  valor_taxa_cambio     NUMBER(15,6),
  CONSTRAINT pk_container PRIMARY KEY (sequencial_container)
);
-- Payment conditions: the code users type and the instalments it stands for.
CREATE TABLE talvo_ven.condicao_pagamento (
  sequencial_condicao_pagamento  NUMBER(10) NOT NULL,
  codigo_condicao_pagamento      VARCHAR2(10),
  descricao                      VARCHAR2(100),
  tipo_condicao                  NUMBER(1),  -- NF-e payment indicator: 0 cash, 1 instalments, 2 other
  numero_parcelas                NUMBER(3),
  CONSTRAINT pk_condicao_pagamento PRIMARY KEY (sequencial_condicao_pagamento)
);

-- Ports of shipment of export notes.
CREATE TABLE talvo_ven.porto (
  sequencial_porto  NUMBER(10) NOT NULL,
  descricao         VARCHAR2(100),
  uf                VARCHAR2(2),
  CONSTRAINT pk_porto PRIMARY KEY (sequencial_porto)
);

-- Companies that may use an order category whose PERMISSAO_EMPRESA is 1.
CREATE TABLE talvo_ven.categoria_pedido_empresa (
  sequencial_categoria_pedido  NUMBER(10) NOT NULL,
  codigo_empresa               NUMBER(4) NOT NULL,
  CONSTRAINT pk_categoria_pedido_empresa PRIMARY KEY (sequencial_categoria_pedido, codigo_empresa)
);

-- The rural properties as the sales windows show them.
CREATE VIEW talvo_ven.v_propriedade_rural AS
  SELECT p.id_propriedade_rural, p.id_entidade, p.descricao, p.cep, p.inscricao_produtor, p.endereco
    FROM talvo_pec.propriedade_rural p;

-- Trips of a carrier: the vehicle and driver of a journey and when its freight
-- was settled.
CREATE TABLE talvo_ven.viagem_transportadora (
  id_viagem_transportadora   NUMBER(12) NOT NULL,
  codigo_empresa             NUMBER(4),
  data_viagem                DATE,
  placa_veiculo              VARCHAR2(8),
  codigo_motorista           NUMBER(10),
  data_fechamento_frete      DATE,
  CONSTRAINT pk_viagem_transportadora PRIMARY KEY (id_viagem_transportadora)
);

-- The CFOP of a freight bill by the states of its sender and addressee.
CREATE TABLE talvo_ven.natureza_operacao_frete (
  codigo_empresa            NUMBER(4),
  uf_remetente              VARCHAR2(2) NOT NULL,
  uf_destinatario           VARCHAR2(2) NOT NULL,
  codigo_natureza_operacao  NUMBER(6,1) NOT NULL
);

-- Kinds of relationship an entity has with the company (customer, carrier, supplier...).
CREATE TABLE talvo_ven.relacionamento_entidade (
  id_entidade          NUMBER(10) NOT NULL,
  id_tipo_entidade     NUMBER(6) NOT NULL
);

-- Relationship kinds an entity may have with the company (5 and 9: rural producer).
CREATE TABLE talvo_ven.tipo_entidade (
  id_tipo_entidade      NUMBER(6) NOT NULL,
  codigo_tipo_entidade  NUMBER(6),
  descricao             VARCHAR2(60),
  CONSTRAINT pk_tipo_entidade PRIMARY KEY (id_tipo_entidade)
);

-- Per database user, the relationship kinds whose entities the look-ups offer.
CREATE TABLE talvo_ven.setup_entidade (
  id_setup_entidade  NUMBER(10) NOT NULL,
  username           VARCHAR2(30),
  CONSTRAINT pk_setup_entidade PRIMARY KEY (id_setup_entidade)
);

CREATE TABLE talvo_ven.item_setup_entidade (
  id_setup_entidade  NUMBER(10) NOT NULL,
  id_tipo_entidade   NUMBER(6) NOT NULL
);

-- Prices of the products in each price table (the list-price table of the
-- configuration among them).
CREATE TABLE talvo_ven.item_preco (
  sequencial_tabela_preco  NUMBER(6) NOT NULL,
  sequencial_produto       NUMBER(10) NOT NULL,
  preco                    NUMBER(15,6),
  preco_minimo             NUMBER(15,6),
  preco_liberado           NUMBER(15,6),
  preco_promocao           NUMBER(15,6),
  peso_minimo_negociado    NUMBER(15,3),
  CONSTRAINT pk_item_preco PRIMARY KEY (sequencial_tabela_preco, sequencial_produto)
);

-- The items of a load as the billing window shipped them, per note; a note's rows
-- go with the note when it is deleted.
CREATE TABLE talvo_ven.item_romaneio (
  id_item_romaneio            NUMBER(12) NOT NULL,
  sequencial_romaneio         NUMBER(12) NOT NULL,
  sequencial_nota_saida       NUMBER(12),
  sequencial_pedido           NUMBER(12),
  sequencial_produto          NUMBER(10),
  quantidade                  NUMBER(15,4),
  peso                        NUMBER(15,3),
  tipo_item                   VARCHAR2(2),  -- GE general goods, EX export: the loads' invoices some forms print
  CONSTRAINT pk_item_romaneio PRIMARY KEY (id_item_romaneio)
);

CREATE SEQUENCE talvo_ven.sq_item_romaneio START WITH 1;

-- The batches of an order's items; on a dealer or distribution load a batch is
-- distributed to the outgoing item that took it.
CREATE TABLE talvo_ven.item_pedido_lote (
  id_item_pedido_lote         NUMBER(12) NOT NULL,
  sequencial_item_pedido      NUMBER(12),
  sequencial_pedido           NUMBER(12),
  lote                        VARCHAR2(30),
  peso                        NUMBER(15,3),
  distribuido                 NUMBER(1) DEFAULT 0,
  id_item_saida_produto       NUMBER(12),
  numero_caixa                VARCHAR2(30),
  id_lote                     NUMBER(12),
  data_producao               DATE,
  sequencial_produto          NUMBER(10),
  sequencial_conta_corrente   NUMBER(12),
  quantidade                  NUMBER(15,4),
  data_movimentacao           DATE,
  peso_embalagem              NUMBER(15,3),
  data_devolucao              DATE,
  id_item_recepcao_produto    NUMBER(12),
  conta_corrente_cancelada    NUMBER(1),
  liberado                    NUMBER(1),
  id_lote_validade            NUMBER(12),
  usuario_criacao             VARCHAR2(30),
  id_item_prateleira          NUMBER(12),
  codigo_almoxarifado         NUMBER(6),
  CONSTRAINT pk_item_pedido_lote PRIMARY KEY (id_item_pedido_lote)
);

CREATE SEQUENCE talvo_ven.sq_item_pedido_lote START WITH 1;

-- The lots an invoiced item was shipped in, each with its weight.
CREATE TABLE talvo_ven.item_saida_produto_lote (
  id_item_saida_produto_lote  NUMBER(12) NOT NULL,
  id_item_saida_produto       NUMBER(12) NOT NULL,
  lote                        VARCHAR2(30),
  quantidade                  NUMBER(15,3),
  peso                        NUMBER(15,3),
  id_lote                     NUMBER(12),
  numero_caixa                NUMBER(10),
  data_producao               DATE,
  CONSTRAINT pk_item_saida_produto_lote PRIMARY KEY (id_item_saida_produto_lote)
);


-- A customer's return of goods: the incoming note the company issues for it, the
-- carrier bringing the goods back, the outgoing notes returned and their items.
CREATE TABLE talvo_ven.devolucao_cliente (
  id_devolucao_cliente       NUMBER(12) NOT NULL,
  sequencial_nota_entrada    NUMBER(12),
  codigo_cliente             NUMBER(10),
  data_devolucao             DATE,
  sequencial_transportadora  NUMBER(10),
  tipo_frete                 VARCHAR2(1),
  -- SITUACAO 'I' printed, 'C' cancelled; NUMERO_NOTA_ENTRADA the form number printed.
  situacao                   VARCHAR2(1),
  numero_nota_entrada        NUMBER(10),
  observacao                 VARCHAR2(4000),
  tipo_nota                  VARCHAR2(2),
  CONSTRAINT pk_devolucao_cliente PRIMARY KEY (id_devolucao_cliente)
);

CREATE TABLE talvo_ven.devolucao_cliente_nota (
  id_devolucao_cliente_nota  NUMBER(12) NOT NULL,
  id_devolucao_cliente       NUMBER(12) NOT NULL,
  sequencial_nota_saida      NUMBER(12) NOT NULL,
  CONSTRAINT pk_devolucao_cliente_nota PRIMARY KEY (id_devolucao_cliente_nota)
);

CREATE TABLE talvo_ven.devolucao_cliente_item (
  id_devolucao_cliente_item   NUMBER(12) NOT NULL,
  id_devolucao_cliente_nota   NUMBER(12) NOT NULL,
  sequencial_produto          NUMBER(10),
  quantidade                  NUMBER(15,3),
  peso                        NUMBER(15,3),
  valor_unitario              NUMBER(15,6),
  codigo_natureza_operacao    NUMBER(6,1),
  codigo_situacao_tributaria  VARCHAR2(3),
  base_calculo                NUMBER(15,2),
  aliquota_icms               NUMBER(7,4),
  valor_icms                  NUMBER(15,2),
  situacao_tributaria_pis     VARCHAR2(3),
  situacao_tributaria_cofins  VARCHAR2(3),
  codigo_almoxarifado         NUMBER(6),
  sequencial_conta_corrente   NUMBER(12),
  sequencial_conta_corrente_canc  NUMBER(12),
  CONSTRAINT pk_devolucao_cliente_item PRIMARY KEY (id_devolucao_cliente_item)
);

-- Receptions of products bought from an entity, by the supplier's invoice number and series.
-- TIPO_RECEPCAO 'N' receives the goods of an outgoing note coming back (SEQUENCIAL_NOTA_SAIDA);
-- a reception is closed when DATA_ENCERRAMENTO is set.
CREATE TABLE talvo_ven.recepcao_produto (
  id_recepcao_produto  NUMBER(12) NOT NULL,
  id_entidade          NUMBER(10),
  numero_nota          NUMBER(10),
  serie                VARCHAR2(3),
  codigo_empresa       NUMBER(4),
  tipo_recepcao        VARCHAR2(1),
  data_recepcao        DATE,
  data_encerramento    DATE,
  sequencial_nota_saida NUMBER(12),
  CONSTRAINT pk_recepcao_produto PRIMARY KEY (id_recepcao_produto)
);

CREATE TABLE talvo_ven.item_recepcao_produto (
  id_item_recepcao_produto  NUMBER(12) NOT NULL,
  id_recepcao_produto       NUMBER(12) NOT NULL,
  sequencial_produto        NUMBER(10),
  quantidade                NUMBER(15,4),
  peso                      NUMBER(15,3),
  codigo_almoxarifado       NUMBER(6),
  sif                       NUMBER(6),
  data_abate                DATE,
  CONSTRAINT pk_item_recepcao_produto PRIMARY KEY (id_item_recepcao_produto)
);

-- Stock movements of products: OPERACAO 'E' in, 'S' out; DOCUMENTO the document behind
-- the movement (the production table of a deboning).
CREATE TABLE talvo_ven.conta_corrente_produto (
  sequencial_conta_corrente  NUMBER(12) NOT NULL,
  sequencial_produto         NUMBER(10),
  codigo_tipo_movimentacao   NUMBER(6),
  operacao                   VARCHAR2(1),
  documento                  NUMBER(12),
  quantidade                 NUMBER(15,4),
  peso                       NUMBER(15,3),
  codigo_almoxarifado        NUMBER(6),
  id_pesagem_desossa         NUMBER(12),
  CONSTRAINT pk_conta_corrente_produto PRIMARY KEY (sequencial_conta_corrente)
);

-- The card history of an order: each link, payment, capture and void the checkout
-- service reported. OPERACAO: A link (pre-authorisation), P paid, F payment found by
-- order number, V captured, C cancelled. VALOR in reais, STATUS the payment status code.
CREATE TABLE talvo_ven.historico_transacao_cartao (
  id_historico_transacao_cartao  NUMBER(12) NOT NULL,
  sequencial_pedido              NUMBER(12),
  operacao                       VARCHAR2(1),
  data                           DATE,
  data_evento                    DATE,
  vigencia_autorizacao           DATE,
  valor                          NUMBER(15,2),
  status                         NUMBER(2),
  bandeira                       VARCHAR2(30),
  codigo_autorizacao             VARCHAR2(30),
  link_preautorizacao            VARCHAR2(500),
  CONSTRAINT pk_historico_transacao_cartao PRIMARY KEY (id_historico_transacao_cartao)
);

CREATE SEQUENCE talvo_ven.sq_historico_transacao_cartao START WITH 1;

-- Users of the credit and collection area of a company: they may delete the
-- collection comments of others when the company's parameters allow it.
CREATE TABLE talvo_ven.parametros_usuario_cobranca (
  codigo_empresa  NUMBER(4) NOT NULL,
  usuario         VARCHAR2(30) NOT NULL,
  CONSTRAINT pk_parametros_usuario_cobranca PRIMARY KEY (codigo_empresa, usuario)
);

-- Supplier advances made for a trip (not compensated by entry invoices).
CREATE TABLE talvo_ven.adiantamento_viagem (
  id_adiantamento_viagem      NUMBER(12) NOT NULL,
  id_adiantamento_fornecedor  NUMBER(10) NOT NULL,
  CONSTRAINT pk_adiantamento_viagem PRIMARY KEY (id_adiantamento_viagem)
);

-- Units of an incoming note's retained ICMS-ST that outgoing notes used.
CREATE TABLE talvo_ven.controle_icmsst_retido (
  id_controle_icmsst_retido  NUMBER(12) NOT NULL,
  sequencial_nota_entrada    NUMBER(12),
  codigo_material            NUMBER(10),
  sequencial_nota_saida      NUMBER(12),
  unidades_utilizadas        NUMBER(15,4),
  unidades_disponiveis       NUMBER(15,4),
  CONSTRAINT pk_controle_icmsst_retido PRIMARY KEY (id_controle_icmsst_retido)
);

-- Layouts of the export and import files; FORMATO is the file's format.
CREATE TABLE talvo_ven.layout_arquivo_exp_rec (
  id_layout_arquivo_exp_rec  NUMBER(10) NOT NULL,
  formato                    VARCHAR2(20),
  descricao                  VARCHAR2(100),
  ativo                      NUMBER(1) DEFAULT 1,
  tipo                       VARCHAR2(1) DEFAULT 'E',
  CONSTRAINT pk_layout_arquivo_exp_rec PRIMARY KEY (id_layout_arquivo_exp_rec)
);

-- Billing types of the outgoing invoices (3 sale, 4 shipment NS/99, 5 shipment NA/150);
-- PORTA_IMPRESSORA is the printer port the invoice forms of that type go to.
CREATE TABLE talvo_ven.tipo_faturamento (
  id_tipo_faturamento  NUMBER(4) NOT NULL,
  descricao            VARCHAR2(40),
  porta_impressora     VARCHAR2(100),
  CONSTRAINT pk_tipo_faturamento PRIMARY KEY (id_tipo_faturamento)
);

-- Export parameters of a company: ENVIA_VALOR_CONTAINER_NFE 1 sends an export note's
-- container coverage value in the NF-e's taxpayer observations.
CREATE TABLE talvo_ven.parametros_exportacao (
  codigo_empresa             NUMBER(4) NOT NULL,
  envia_valor_container_nfe  NUMBER(1) DEFAULT 0,
  CONSTRAINT pk_parametros_exportacao PRIMARY KEY (codigo_empresa)
);

-- The coverage (insurance) value of the containers an export note ships.
CREATE TABLE talvo_ven.nota_saida_valor_container (
  sequencial_nota_saida  NUMBER(12) NOT NULL,
  valor_cobertura        NUMBER(15,2),
  CONSTRAINT pk_nota_saida_valor_container PRIMARY KEY (sequencial_nota_saida)
);
-- Orders handed to an outside system (SITUACAO_INTEGRACAO E: sent).
CREATE TABLE talvo_ven.pedido_integracao (
  id_pedido_integracao  NUMBER(12) NOT NULL,
  sequencial_pedido     NUMBER(12) NOT NULL,
  situacao_pedido       VARCHAR2(1),
  situacao_integracao   VARCHAR2(1),
  nome_arquivo          VARCHAR2(200),
  CONSTRAINT pk_pedido_integracao PRIMARY KEY (id_pedido_integracao)
);

CREATE SEQUENCE talvo_ven.sq_pedido_integracao START WITH 1;

-- The products packed in an export container.
CREATE TABLE talvo_ven.container_produto (
  id_container_produto  NUMBER(12) NOT NULL,
  id_container          NUMBER(12),
  sequencial_produto    NUMBER(10),
  CONSTRAINT pk_container_produto PRIMARY KEY (id_container_produto)
);

-- How a product prints on the sanitary certificates: DESCRICAO replaces its own (null: the
-- product's), QUANTIDADE multiplies the invoiced quantity and PERCENTUAL takes that share of
-- the weight (null or 0: as invoiced).
CREATE TABLE talvo_ven.composicao_certificado (
  sequencial_produto  NUMBER(10) NOT NULL,
  descricao           VARCHAR2(200),
  quantidade          NUMBER(15,4),
  percentual          NUMBER(7,4),
  CONSTRAINT pk_composicao_certificado PRIMARY KEY (sequencial_produto)
);

-- Routes received from the routing provider: one row per route, the orders it accepted
-- and the plates it named that the fleet does not know.
CREATE TABLE talvo_ven.retorno_roteirizador (
  id_retorno_roteirizador      NUMBER(12) NOT NULL,
  codigo_empresa               NUMBER(4),
  data_importacao              DATE,
  nome_arquivo                 VARCHAR2(200),
  situacao                     VARCHAR2(1),
  CONSTRAINT pk_retorno_roteirizador PRIMARY KEY (id_retorno_roteirizador)
);
CREATE SEQUENCE talvo_ven.sq_retorno_roteirizador START WITH 1;

CREATE TABLE talvo_ven.retorno_roteirizador_pedido (
  id_retorno_roteirizador_pedido NUMBER(12) NOT NULL,
  id_retorno_roteirizador      NUMBER(12) NOT NULL,
  codigo_empresa               NUMBER(4),
  placa                        VARCHAR2(10),
  ordem_carregamento           NUMBER(6),
  sequencial_pedido            NUMBER(12),
  CONSTRAINT pk_retorno_roteirizador_pedido PRIMARY KEY (id_retorno_roteirizador_pedido)
);
CREATE SEQUENCE talvo_ven.sq_retorno_roteirizador_pedido START WITH 1;

CREATE TABLE talvo_ven.retorno_roteirizador_inconsis (
  id_inconsistencia            NUMBER(12) NOT NULL,
  sequencial_romaneio          NUMBER(12),
  descricao_inconsistencia     VARCHAR2(400),
  codigo_empresa               NUMBER(4),
  data_importacao              DATE,
  sequencial_pedido            NUMBER(12),
  placa                        VARCHAR2(10),
  CONSTRAINT pk_retorno_roteirizador_incons PRIMARY KEY (id_inconsistencia)
);
CREATE SEQUENCE talvo_ven.sq_retorno_roteirizador_incon START WITH 1;
-- Transport operation types of the loads; CODIGO_INTEGRACAO_APISULLOG is the operation
-- type id the Apisul trip-monitoring service knows it by.
CREATE TABLE talvo_ven.tipo_operacao_transp (
  id_tipo_operacao_transp      NUMBER(10) NOT NULL,
  descricao                    VARCHAR2(60),
  codigo_integracao_apisullog  NUMBER(5),
  CONSTRAINT pk_tipo_operacao_transp PRIMARY KEY (id_tipo_operacao_transp)
);

-- Billing of the loads: one row per outgoing note of a load that is neither cancelled nor
-- denied, with its order and customer and the note's total accounting value.
CREATE VIEW talvo_ven.v_relacao_faturamento AS
  SELECT n.sequencial_romaneio, n.sequencial_pedido, n.codigo_cliente, n.codigo_empresa,
         n.sequencial_nota_saida, n.nota_saida, n.valor_total valor_contabil_total
    FROM talvo_mat.nota_saida n
   WHERE n.sequencial_romaneio IS NOT NULL
     AND n.data_cancelamento IS NULL
     AND NVL(n.situacao, 'G') NOT IN ('C', 'R');
-- Packagings of the products; their weight counts in the gross weight shipped.
CREATE TABLE talvo_ven.embalagem (
  sequencial_embalagem  NUMBER(10) NOT NULL,
  descricao             VARCHAR2(60),
  peso                  NUMBER(15,4),
  CONSTRAINT pk_embalagem PRIMARY KEY (sequencial_embalagem)
);
-- The sale orders of a payable title, as its list joins them.
CREATE INDEX talvo_ven.ix_invoice_id ON talvo_ven.invoice (id_invoice);
CREATE INDEX talvo_ven.ix_ordem_venda_id ON talvo_ven.ordem_venda (id_ordem_venda);

-- Instalments of a payment condition: each falls due its days after the issue.
CREATE TABLE talvo_ven.parcela_condicao (
  sequencial_parcela_condicao    NUMBER(10) NOT NULL,
  sequencial_condicao_pagamento  NUMBER(10) NOT NULL,
  numero_parcela                 NUMBER(3),
  quantidade_dias                NUMBER(5),
  CONSTRAINT pk_parcela_condicao PRIMARY KEY (sequencial_parcela_condicao)
);

-- The fields of an expedition or reception layout, in ORDEM order; FORMATO is the
-- field's mask, its width or, for a fixed-text field, its text.
CREATE TABLE talvo_ven.layout_exp_rec_campos (
  id_layout_exp_rec_campos   NUMBER(10) NOT NULL,
  id_layout_arquivo_exp_rec  NUMBER(10) NOT NULL,
  campo                      VARCHAR2(30) NOT NULL,
  formato                    VARCHAR2(100),
  ordem                      NUMBER(4),
  CONSTRAINT pk_layout_exp_rec_campos PRIMARY KEY (id_layout_exp_rec_campos)
);

CREATE SEQUENCE talvo_ven.sq_layout_exp_rec_campos START WITH 1000;

-- The fields an expedition layout may use: each a column of V_DADOS_LAYOUT_ARQUIVO_EXP_REC,
-- with its label in the file. Labels beginning "Texto Fixo" or "Zeros" are constants whose
-- text is the layout field's FORMATO.
CREATE TABLE talvo_ven.exp_expedicao_campos_disp (
  campo           VARCHAR2(30) NOT NULL,
  descricao       VARCHAR2(100),
  permite_edicao  NUMBER(1) DEFAULT 1,
  CONSTRAINT pk_exp_expedicao_campos_disp PRIMARY KEY (campo)
);

CREATE VIEW talvo_ven.v_exp_expedicao_campos_disp AS
  SELECT campo, descricao, permite_edicao FROM talvo_ven.exp_expedicao_campos_disp;

-- The layout fields as the expedition file reads them.
CREATE VIEW talvo_ven.v_arquivo_expedicao AS
  SELECT c.id_layout_arquivo_exp_rec, c.campo, c.formato, c.ordem
    FROM talvo_ven.layout_exp_rec_campos c;

-- The expedition data of an NF-e: one row per item of its outgoing note.
CREATE VIEW talvo_ven.v_dados_layout_arquivo_exp_rec AS
  SELECT nf.id_nota_fiscal, nf.numero_documento numero_nota, nf.serie, nf.data_emissao,
         ns.data_saida hora_saida, nf.chave_acesso, e.cpf_cnpj cnpj_destinatario,
         ns.sequencial_pedido numero_pedido, i.codigo_produto, i.descricao descricao_produto,
         i.quantidade, i.peso, i.valor_unitario, i.valor_total,
         CAST(NULL AS VARCHAR2(1)) texto_fixo_1, CAST(NULL AS VARCHAR2(1)) texto_fixo_2,
         CAST(NULL AS VARCHAR2(1)) zeros_1
    FROM talvo_nfe.nota_fiscal nf, talvo_mat.nota_saida ns, talvo_mat.item_nota_servico i,
         talvo_ven.entidade e
   WHERE ns.id_nota_fiscal = nf.id_nota_fiscal
     AND i.sequencial_nota_saida = ns.sequencial_nota_saida
     AND e.id_entidade(+) = nf.id_entidade_dest;

CREATE SEQUENCE talvo_ven.sq_controle_pedido_entregas START WITH 1000;

-- Re-deliveries: an order (SEQUENCIAL_PEDIDO) delivered again on another load
-- (SEQUENCIAL_ROMANEIO_REENTREGA); SITUACAO 'F' once the re-delivery is closed, which
-- lets the order's notes into that load's NF-e list.
CREATE TABLE talvo_ven.controle_pedido_entregas (
  id_controle_pedido_entregas    NUMBER(12) NOT NULL,
  sequencial_pedido              NUMBER(12) NOT NULL,
  sequencial_romaneio_reentrega  NUMBER(12),
  situacao                       VARCHAR2(1),
  CONSTRAINT pk_controle_pedido_entregas PRIMARY KEY (id_controle_pedido_entregas)
);

-- Acquirer notes referenced by the remittance notes of a load.
CREATE TABLE talvo_ven.nota_venda_adquirente (
  id_nota_venda_adquirente  NUMBER(12) NOT NULL,
  sequencial_romaneio       NUMBER(12),
  chave_acesso              VARCHAR2(44),
  -- The remittance's order and the key of the buyer's sale note it goes on account of.
  sequencial_pedido         NUMBER(12),
  chave_acesso_nota_venda   VARCHAR2(44),
  CONSTRAINT pk_nota_venda_adquirente PRIMARY KEY (id_nota_venda_adquirente)
);

-- Items of the return-occurrence bulletins: an order with one may not have its note cancelled.
CREATE TABLE talvo_ven.boletim_ocorrencia_dev_item (
  id_boletim_ocorrencia_dev_item  NUMBER(12) NOT NULL,
  id_boletim_ocorrencia_dev       NUMBER(12),
  sequencial_pedido               NUMBER(12),
  codigo_produto                  NUMBER(10),
  quantidade                      NUMBER(15,3),
  CONSTRAINT pk_boletim_ocorrencia_dev_item PRIMARY KEY (id_boletim_ocorrencia_dev_item)
);

-- Return-occurrence bulletins: the outgoing note returned and the incoming (return) note;
-- OPCAO_DEVOLUCAO 'C' settles the return as a credit voucher, VOUCHER_UTILIZADO once spent.
CREATE TABLE talvo_ven.boletim_ocorrencia_dev (
  id_boletim_ocorrencia_dev  NUMBER(12) NOT NULL,
  sequencial_nota_saida      NUMBER(12),
  sequencial_nota_entrada    NUMBER(12),
  opcao_devolucao            VARCHAR2(1),
  voucher_utilizado          NUMBER(1) DEFAULT 0,
  CONSTRAINT pk_boletim_ocorrencia_dev PRIMARY KEY (id_boletim_ocorrencia_dev)
);

-- What the Supplier Pay credit line accepted for a note: one row per request
-- (REVALIDARPREAUTORIZACAO, ENVIARFATURAMENTO, SOLICITARBOLETOS, CANCELARFATURAMENTO).
CREATE SEQUENCE talvo_ven.sq_historico_supplier_pay START WITH 1;
CREATE TABLE talvo_ven.historico_supplier_pay (
  id_historico_supplier_pay  NUMBER(12) NOT NULL,
  id_nota_fiscal             NUMBER(12) NOT NULL,
  sequencial_pedido          NUMBER(12),
  operacao                   VARCHAR2(30) NOT NULL,
  supplier_codigo_transacao  VARCHAR2(60),
  valor                      NUMBER(15,2),
  usuario                    VARCHAR2(30),
  data_operacao              DATE,
  CONSTRAINT pk_historico_supplier_pay PRIMARY KEY (id_historico_supplier_pay)
);

-- The declaration template a company prints for the entity that takes a CT-e's service.
CREATE TABLE talvo_ven.documentos_transportadora (
  id_documentos_transportadora  NUMBER(10) NOT NULL,
  codigo_empresa                NUMBER(4) NOT NULL,
  id_entidade                   NUMBER(10) NOT NULL,
  id_modelo_documento           NUMBER(10) NOT NULL,
  CONSTRAINT pk_documentos_transportadora PRIMARY KEY (id_documentos_transportadora)
);

-- Pallet vouchers: the PBR pallets that left with an outgoing note and are owed back.
CREATE TABLE talvo_ven.vale_pallet (
  id_vale_pallet         NUMBER(12) NOT NULL,
  sequencial_nota_saida  NUMBER(12) NOT NULL,
  quantidade_pallet      NUMBER(6),
  data_emissao           DATE,
  CONSTRAINT pk_vale_pallet PRIMARY KEY (id_vale_pallet)
);
