-- Demo data of the road freight bills: the plant's freight settings, cargo natures,
-- freight prices, the chart items the freight titles use, bills in every state
-- (pending, issued, cancelled, released for CT-e, authorised) dated today, so the
-- list shows them as it opens, and cargo manifests generated, printed and cancelled.

-- The plant as an entity (the sender of its own freight), the freight supplier (the
-- carrier's entity) and the plant's freight settings.
INSERT INTO talvo_ven.entidade (id_entidade, codigo_entidade, nome, fantasia, tipo_entidade, cpf_cnpj, rg_inscricao, endereco, numero, bairro, cep, id_cidade, uf, id_pais, ativa) VALUES (7, 7, 'FRIGORIFICO SERRA AZUL LTDA', 'FRIGOSERRA', 'J', '12.345.678/0001-95', '283456781', 'RODOVIA BR 163 KM 12', 'S/N', 'ZONA RURAL', '79002-000', 1, 'MS', 1058, 1);
UPDATE talvo_ven.transportadora SET aceita_obs_subcontrato = 1 WHERE sequencial_transportadora = 1;
INSERT INTO talvo_mat.fornecedor (codigo_fornecedor, id_entidade, razao_social, cgc) VALUES (1, 5, 'TRANSPORTES RODOBOI LTDA', '65.498.732/0001-07');
INSERT INTO talvo_ven.categoria_pedido (sequencial_categoria_pedido, descricao, operacao, serie, especie, destaca_icms, ativa) VALUES (4, 'PRESTACAO DE SERVICO DE TRANSPORTE', 'F', 'U', 'CTRC', 1, 1);
UPDATE talvo_ven.parametros SET fornecedor_frete = 1, fornecedor_titulo_frete = 1, observacao_ctrc = 'MERCADORIA TRANSPORTADA SOB REFRIGERACAO', icms_pago_tomador = 0, especie_nota_frete = 'CTRC', serie_nota_frete = 'U', controla_ctrc_empresa = 1, utiliza_cte = 0, identificacao_ambiente_cte = 2, serie_cte = '1', gerar_receber_frete_terceiro = 0, categoria_frete_saida = 4, registro_70 = 0, calcula_frete_automatico = 0, objeto_custo_receber_frete = 2, especie_cobranca_frete = 2, empenho_receber_de_frete = 3101, empenho_receber_fe_frete = 3102, empenho_frete = 4101 WHERE codigo_empresa = 1;

-- Natures of operation of the freight service and the CFOP by the states of the route.
INSERT INTO talvo_mat.natureza_operacao (codigo_natureza_operacao, nome, operacao, tipo_natureza, valida_cfop) VALUES (5353, 'PRESTACAO DE SERVICO DE TRANSPORTE A ESTABELECIMENTO COMERCIAL', 'S', 'F', 1);
INSERT INTO talvo_mat.natureza_operacao (codigo_natureza_operacao, nome, operacao, tipo_natureza, valida_cfop) VALUES (6353, 'PRESTACAO DE SERVICO DE TRANSPORTE A ESTABELECIMENTO COMERCIAL', 'S', 'F', 1);
INSERT INTO talvo_ven.natureza_operacao_frete (codigo_empresa, uf_remetente, uf_destinatario, codigo_natureza_operacao) VALUES (1, 'MS', 'MS', 5353);
INSERT INTO talvo_ven.natureza_operacao_frete (codigo_empresa, uf_remetente, uf_destinatario, codigo_natureza_operacao) VALUES (1, 'MS', 'SP', 6353);
INSERT INTO talvo_ven.natureza_operacao_frete (codigo_empresa, uf_remetente, uf_destinatario, codigo_natureza_operacao) VALUES (1, 'MS', 'MT', 6353);

-- Cargo natures, prices and a rural property.
INSERT INTO talvo_pec.natureza_carga (id_natureza_carga, descricao, situacao, inclui_titulo_pagar) VALUES (1, 'CARNE BOVINA RESFRIADA', 'A', 1);
INSERT INTO talvo_pec.natureza_carga (id_natureza_carga, descricao, situacao, inclui_titulo_pagar) VALUES (2, 'CARNE BOVINA CONGELADA', 'A', 1);
INSERT INTO talvo_pec.natureza_carga (id_natureza_carga, descricao, situacao, inclui_titulo_pagar, objeto_custo_pagar) VALUES (3, 'SEBO BOVINO', 'A', 0, 1);
INSERT INTO talvo_pec.natureza_carga (id_natureza_carga, descricao, situacao, inclui_titulo_pagar) VALUES (4, 'FARINHA DE CARNE E OSSOS', 'I', 1);
INSERT INTO talvo_pec.preco_frete (id_preco_frete, codigo_empresa, complemento_cidade, tipo_frete, valor_frete, valor_pedagio) VALUES (1, 1, 'SAO PAULO - SP', 1, 185.00, 86.40);
INSERT INTO talvo_pec.preco_frete (id_preco_frete, codigo_empresa, complemento_cidade, tipo_frete, valor_frete, valor_pedagio) VALUES (2, 1, 'CUIABA - MT', 1, 152.50, 42.10);
INSERT INTO talvo_pec.preco_frete (id_preco_frete, codigo_empresa, complemento_cidade, tipo_frete, valor_frete, valor_pedagio) VALUES (3, 1, 'CAMPO GRANDE - MS', 3, 48.00, 0);
INSERT INTO talvo_pec.propriedade_rural (id_propriedade_rural, id_entidade, nome, endereco, numero, cep, inscricao_produtor, cpf_cnpj) VALUES (1, 4, 'FAZENDA SANTA ROSA', 'RODOVIA MS 080 KM 30', 'S/N', '79002-000', '283990011', NULL);

-- Entity look-ups: the relationship kinds each user sees (1 customer, 2 carrier, 3 producer).
INSERT INTO talvo_ven.relacionamento_entidade (id_entidade, id_tipo_entidade) VALUES (1, 1);
INSERT INTO talvo_ven.relacionamento_entidade (id_entidade, id_tipo_entidade) VALUES (2, 1);
INSERT INTO talvo_ven.relacionamento_entidade (id_entidade, id_tipo_entidade) VALUES (3, 1);
INSERT INTO talvo_ven.relacionamento_entidade (id_entidade, id_tipo_entidade) VALUES (4, 3);
INSERT INTO talvo_ven.relacionamento_entidade (id_entidade, id_tipo_entidade) VALUES (5, 2);
INSERT INTO talvo_ven.relacionamento_entidade (id_entidade, id_tipo_entidade) VALUES (7, 1);
INSERT INTO talvo_ven.setup_entidade (id_setup_entidade, username) VALUES (1, 'TALVO');
INSERT INTO talvo_ven.setup_entidade (id_setup_entidade, username) VALUES (2, 'DEMO');
INSERT INTO talvo_ven.item_setup_entidade (id_setup_entidade, id_tipo_entidade) VALUES (1, 1);
INSERT INTO talvo_ven.item_setup_entidade (id_setup_entidade, id_tipo_entidade) VALUES (1, 2);
INSERT INTO talvo_ven.item_setup_entidade (id_setup_entidade, id_tipo_entidade) VALUES (1, 3);
INSERT INTO talvo_ven.item_setup_entidade (id_setup_entidade, id_tipo_entidade) VALUES (2, 1);
INSERT INTO talvo_ven.item_setup_entidade (id_setup_entidade, id_tipo_entidade) VALUES (2, 2);
INSERT INTO talvo_ven.item_setup_entidade (id_setup_entidade, id_tipo_entidade) VALUES (2, 3);
INSERT INTO talvo_ven.viagem_transportadora (id_viagem_transportadora, codigo_empresa, data_viagem, placa_veiculo, codigo_motorista, data_fechamento_frete) VALUES (1, 1, TRUNC(SYSDATE), 'RBO1A23', 3, NULL);
INSERT INTO talvo_fro.marca (codigo_marca, descricao) VALUES (1, 'VOLVO');
UPDATE talvo_fro.equipamento SET codigo_marca = 1 WHERE codigo_equipamento = 1;

-- Budget items and cost objects of the freight titles.
INSERT INTO talvo_ger.grupo_empenho (sequencial_grupo_empenho, codigo_grupo_empenho, descricao, tipo, tipo_grupo) VALUES (11, 1, 'RECEITAS OPERACIONAIS', 'R', 'R');
INSERT INTO talvo_ger.grupo_empenho (sequencial_grupo_empenho, codigo_grupo_empenho, descricao, tipo, tipo_grupo) VALUES (12, 2, 'DESPESAS LOGISTICAS', 'I', 'I');
INSERT INTO talvo_ger.empenho (codigo_empenho, descricao, codigo_grupo_empenho, sequencial_grupo_empenho, ativo, tipo_empenho_financeiro) VALUES (3101, 'RECEITA DE FRETE DENTRO DO ESTADO', 1, 11, 1, 1);
INSERT INTO talvo_ger.empenho (codigo_empenho, descricao, codigo_grupo_empenho, sequencial_grupo_empenho, ativo, tipo_empenho_financeiro) VALUES (3102, 'RECEITA DE FRETE FORA DO ESTADO', 1, 11, 1, 1);
INSERT INTO talvo_ger.empenho (codigo_empenho, descricao, codigo_grupo_empenho, sequencial_grupo_empenho, ativo, tipo_empenho_financeiro) VALUES (4101, 'FRETES SOBRE VENDAS', 2, 12, 1, 1);
INSERT INTO talvo_ger.empenho (codigo_empenho, descricao, codigo_grupo_empenho, sequencial_grupo_empenho, ativo, tipo_empenho_financeiro) VALUES (4102, 'FRETES ANTIGOS', 2, 12, 0, 1);
INSERT INTO talvo_ger.objeto_custo (codigo_objeto_custo, descricao, ativo) VALUES (1, 'EXPEDICAO', 1);
INSERT INTO talvo_ger.objeto_custo (codigo_objeto_custo, descricao, ativo) VALUES (2, 'COMERCIAL', 1);
INSERT INTO talvo_fis.conta_contabil (codigo_conta_contabil, codigo_empresa, conta, codigo_conta_pai, possui_centro_custo) VALUES (1, 1, 4101, NULL, 1);
INSERT INTO talvo_fis.conta_contabil_objeto_custo (conta, codigo_conta_contabil, codigo_objeto_custo) VALUES (4101, 1, 1);

-- Freight bills of the plant, all dated today: 1 pending, 2 issued (with its notes
-- and titles), 3 cancelled, 4 released for electronic issuance, 5 with its CT-e
-- authorised.
INSERT INTO talvo_pec.frete_ctrc (id_frete_ctrc, codigo_empresa, numero_ctrc, serie, data_emissao, data_retorno, situacao, liberado, situacao_cte, alterado, tipo_conhecimento, tipo_servico, tipo_frete, tipo_viagem, tipo_preco, quempaga, id_entidade_remetente, id_entidade_destinatario, id_cidade_coleta, id_cidade_entrega, id_natureza_carga, qtde_volumes, especie, peso_fatura, total_fatura, unidade_medida, sequencial_nota_saida, nota_saida_transportada, serie_nf_transportada, emissao_nf_transportada, total_nf_transportada, modelo_nf_transportada, nota_propria, codigo_veiculo, marca_veiculo, placa, placa_carreta, uf_placa, id_cidade_placa, codigo_motorista, transportadora, id_viagem_transportadora, id_preco_frete, codigo_frete, peso_frete, valor_subtotal, valor_sec_cat, valor_despesas, valor_pedagio, valor_outros, valor_total, base_calculo, aliquota, valor_icms, situacao_tributacao_icms, codigo_natureza_operacao, numero_rntrc, seguradora, numero_apolice, averbacao, responsavel_seguro, observacao, notas_manifesto) VALUES (1, 1, 1, 'U', TRUNC(SYSDATE), TRUNC(SYSDATE), 'P', 0, 'D', 0, 'N', 0, 'P', 'I', 1, 1, 7, 1, 1, 3, 1, 49, 'CAIXAS', 1029, 54442.00, 1, 1, 1001, '1', TRUNC(SYSDATE), 54442.00, '55', 1, 1, 'VOLVO', 'RBO1A23', 'RBO4B56', 'MS', 1, 3, 1, 1, 1, 0, 1029, 190.37, 0, 0, 86.40, 0, 276.77, 276.77, 12, 33.21, '000', 6353, '45871236', 'SEGURADORA PANTANAL', 'AP-778812', 'AV-0001', 0, 'MERCADORIA TRANSPORTADA SOB REFRIGERACAO', '1001');
INSERT INTO talvo_pec.frete_ctrc (id_frete_ctrc, codigo_empresa, numero_ctrc, serie, data_emissao, data_retorno, situacao, liberado, situacao_cte, alterado, tipo_conhecimento, tipo_servico, tipo_frete, tipo_viagem, tipo_preco, quempaga, id_entidade_remetente, id_entidade_destinatario, id_cidade_coleta, id_cidade_entrega, id_natureza_carga, qtde_volumes, especie, peso_fatura, total_fatura, unidade_medida, sequencial_nota_saida, nota_saida_transportada, serie_nf_transportada, emissao_nf_transportada, total_nf_transportada, modelo_nf_transportada, nota_propria, codigo_veiculo, marca_veiculo, placa, uf_placa, id_cidade_placa, codigo_motorista, transportadora, id_preco_frete, codigo_frete, peso_frete, valor_subtotal, valor_pedagio, valor_total, base_calculo, aliquota, valor_icms, situacao_tributacao_icms, codigo_natureza_operacao, observacao, notas_manifesto, sequencial_nota_saida_frete, sequencial_nota_entrada) VALUES (2, 1, 2, 'U', TRUNC(SYSDATE), TRUNC(SYSDATE), 'I', 0, 'D', 0, 'N', 0, 'P', 'I', 1, 0, 7, 3, 1, 4, 2, 120, 'CAIXAS', 2410, 34320.50, 1, 5, 1005, '1', TRUNC(SYSDATE), 34320.50, '55', 1, 1, 'VOLVO', 'RBO1A23', 'MS', 1, 3, 1, 2, 0, 2410, 367.53, 42.10, 409.63, 409.63, 0, 0, '040', 6353, 'MANTER CONGELADO DE -25C A -15C', '1005', NULL, 1);
INSERT INTO talvo_pec.frete_ctrc (id_frete_ctrc, codigo_empresa, numero_ctrc, serie, data_emissao, data_retorno, situacao, liberado, situacao_cte, alterado, tipo_conhecimento, tipo_servico, tipo_frete, tipo_viagem, tipo_preco, quempaga, id_entidade_remetente, id_entidade_destinatario, id_cidade_coleta, id_cidade_entrega, id_natureza_carga, peso_fatura, total_fatura, sequencial_nota_saida, nota_saida_transportada, nota_propria, codigo_veiculo, placa, uf_placa, codigo_frete, peso_frete, valor_subtotal, valor_total, base_calculo, codigo_natureza_operacao, usuario_cancelamento, data_cancelamento, notas_manifesto) VALUES (3, 1, 3, 'U', TRUNC(SYSDATE), TRUNC(SYSDATE), 'C', 0, 'D', 0, 'N', 0, 'P', 'I', 1, 1, 7, 2, 1, 1, 1, 820, 21870.00, 2, 1002, 1, 1, 'RBO1A23', 'MS', 0, 820, 39.36, 39.36, 39.36, 5353, 'DEMO', TRUNC(SYSDATE), '1002');
INSERT INTO talvo_pec.frete_ctrc (id_frete_ctrc, codigo_empresa, numero_ctrc, serie, data_emissao, data_retorno, situacao, liberado, situacao_cte, alterado, tipo_conhecimento, tipo_servico, tipo_frete, tipo_viagem, tipo_preco, quempaga, id_entidade_remetente, id_entidade_destinatario, id_cidade_coleta, id_cidade_entrega, id_natureza_carga, peso_fatura, total_fatura, nota_saida_transportada, nota_propria, codigo_frete, peso_frete, valor_subtotal, valor_total, base_calculo, codigo_natureza_operacao, propriedade_rural_destinatario, id_propriedade_destinatario, endereco_destinatario, cidade_destinatario, uf_destinatario, observacao) VALUES (4, 1, 4, 'U', TRUNC(SYSDATE), TRUNC(SYSDATE), 'P', 1, 'D', 0, 'N', 0, 'P', 'V', 3, 1, 7, 4, 1, 1, 3, 3500, 7200.00, 0, 0, 0, 3500, 168.00, 168.00, 168.00, 5353, 1, 1, 'FAZENDA SANTA ROSA', 'CAMPO GRANDE', 'MS', 'RETORNO DE SEBO PARA A FAZENDA');
INSERT INTO talvo_pec.frete_ctrc (id_frete_ctrc, codigo_empresa, numero_ctrc, serie, data_emissao, data_retorno, situacao, liberado, situacao_cte, alterado, tipo_conhecimento, tipo_servico, tipo_frete, tipo_viagem, tipo_preco, quempaga, id_entidade_remetente, id_entidade_destinatario, id_cidade_coleta, id_cidade_entrega, id_natureza_carga, peso_fatura, total_fatura, nota_saida_transportada, nota_propria, codigo_frete, peso_frete, valor_subtotal, valor_total, base_calculo, codigo_natureza_operacao) VALUES (5, 1, 5, 'U', TRUNC(SYSDATE), TRUNC(SYSDATE), 'I', 1, 'A', 0, 'N', 0, 'P', 'I', 1, 0, 7, 1, 1, 3, 1, 1029, 54442.00, 1001, 1, 0, 1029, 190.37, 190.37, 190.37, 6353);
INSERT INTO talvo_pec.frete_ctrc_nota (id_frete_ctrc_nota, id_frete_ctrc, sequencial_nota_saida, nota_fiscal_propria, serie, numero_documento, data_emissao, valor_produtos, valor_total_nf, modelo_nf) VALUES (1, 1, 1, 1, '1', 1001, TRUNC(SYSDATE), 54442.00, 54442.00, '55');
INSERT INTO talvo_pec.frete_ctrc_nota (id_frete_ctrc_nota, id_frete_ctrc, sequencial_nota_saida, nota_fiscal_propria, serie, numero_documento, data_emissao, valor_produtos, valor_total_nf, modelo_nf) VALUES (2, 2, 5, 1, '1', 1005, TRUNC(SYSDATE), 34320.50, 34320.50, '55');
INSERT INTO talvo_pec.frete_ctrc_nota (id_frete_ctrc_nota, id_frete_ctrc, sequencial_nota_saida, nota_fiscal_propria, serie, numero_documento, data_emissao, valor_produtos, valor_total_nf, modelo_nf) VALUES (3, 3, 2, 1, '1', 1002, TRUNC(SYSDATE), 21870.00, 21870.00, '55');
INSERT INTO talvo_pec.frete_ctrc_nota (id_frete_ctrc_nota, id_frete_ctrc, sequencial_nota_saida, nota_fiscal_propria, serie, numero_documento, data_emissao, valor_produtos, valor_total_nf, modelo_nf) VALUES (4, 5, 1, 1, '1', 1001, TRUNC(SYSDATE), 54442.00, 54442.00, '55');
INSERT INTO talvo_pec.frete_ctrc_nota (id_frete_ctrc_nota, id_frete_ctrc, nota_fiscal_propria, serie, numero_documento, data_emissao, base_calculo_icms, valor_icms, base_calculo_icms_st, valor_icms_st, valor_produtos, valor_total_nf, codigo_natureza_operacao, modelo_nf) VALUES (5, 4, 0, '2', 3320, TRUNC(SYSDATE), 7200.00, 864.00, 0, 0, 7200.00, 7200.00, 5101, '1A');

-- What issuing bill 2 wrote: its entry note and its payable title (the plant does not
-- invoice freight to itself, so no receivable title).
INSERT INTO talvo_mat.nota_entrada (sequencial_nota_entrada, codigo_empresa, codigo_fornecedor, numero_nota, especie, serie, data_emissao, data_entrada, valor_total, id_frete_ctrc) VALUES (901, 1, 1, 2, 'CTRC', 'U', TRUNC(SYSDATE), TRUNC(SYSDATE), 409.63, 2);
INSERT INTO talvo_fin.titulo_pagar (sequencial_titulo_pagar, codigo_empresa, codigo_fornecedor, numero_titulo, data_emissao, data_vencimento, valor, codigo_empenho, codigo_objeto_custo, situacao, id_frete_ctrc) VALUES (901, 1, 1, 'CTRC-2', TRUNC(SYSDATE), TRUNC(SYSDATE) + 30, 409.63, 4101, 1, 'A', 2);

-- Cargo manifests of the issued bill: one printed, one cancelled, one still generated.
INSERT INTO talvo_pec.manifesto_carga (id_manifesto_carga, numero_manifesto, data_emissao, situacao, usuario_emissao, observacao, id_frete_ctrc, codigo_empresa) VALUES (1, 1, TRUNC(SYSDATE), 'I', 'DEMO', 'ENTREGA NO CENTRO DE DISTRIBUICAO', 2, 1);
INSERT INTO talvo_pec.manifesto_carga (id_manifesto_carga, numero_manifesto, data_emissao, situacao, usuario_emissao, usuario_cancelamento, data_cancelamento, observacao, id_frete_ctrc, codigo_empresa) VALUES (2, 2, TRUNC(SYSDATE), 'C', 'DEMO', 'DEMO', TRUNC(SYSDATE), 'EMITIDO EM DUPLICIDADE', 2, 1);
INSERT INTO talvo_pec.manifesto_carga (id_manifesto_carga, numero_manifesto, data_emissao, situacao, usuario_emissao, observacao, id_frete_ctrc, codigo_empresa) VALUES (3, 3, TRUNC(SYSDATE), 'G', 'DEMO', 'CONFERIR LACRES NA CHEGADA', 1, 1);
INSERT INTO talvo_pec.item_manifesto_carga (id_item_manifesto_carga, sequencial_nota_saida, valor_nota, id_manifesto_carga) VALUES (1, 5, 34320.50, 1);
INSERT INTO talvo_pec.item_manifesto_carga (id_item_manifesto_carga, sequencial_nota_saida, valor_nota, id_manifesto_carga) VALUES (2, 5, 34320.50, 2);
INSERT INTO talvo_pec.item_manifesto_carga (id_item_manifesto_carga, sequencial_nota_saida, valor_nota, id_manifesto_carga) VALUES (3, 1, 54442.00, 3);

DROP SEQUENCE talvo_pec.sq_frete_ctrc;
CREATE SEQUENCE talvo_pec.sq_frete_ctrc START WITH 6;
DROP SEQUENCE talvo_pec.sq_frete_ctrc_nota;
CREATE SEQUENCE talvo_pec.sq_frete_ctrc_nota START WITH 6;
DROP SEQUENCE talvo_pec.sq_manifesto_carga;
CREATE SEQUENCE talvo_pec.sq_manifesto_carga START WITH 4;
DROP SEQUENCE talvo_pec.sq_item_manifesto_carga;
CREATE SEQUENCE talvo_pec.sq_item_manifesto_carga START WITH 4;
DROP SEQUENCE talvo_mat.sq_nota_entrada;
CREATE SEQUENCE talvo_mat.sq_nota_entrada START WITH 2;
DROP SEQUENCE talvo_fin.sq_titulo_pagar;
CREATE SEQUENCE talvo_fin.sq_titulo_pagar START WITH 2;
