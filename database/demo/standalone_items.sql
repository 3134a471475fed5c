-- Stand-alone invoice items: tax situations, natures by state, an electronic
-- service note with a service item, and the tax columns of the product items.
INSERT INTO talvo_fis.situacao_tributaria_ipi (codigo_situacao_ipi, descricao) VALUES ('50', 'SAIDA TRIBUTADA');
INSERT INTO talvo_fis.situacao_tributaria_ipi (codigo_situacao_ipi, descricao) VALUES ('53', 'SAIDA NAO TRIBUTADA');
INSERT INTO talvo_fis.situacao_tributaria_ipi (codigo_situacao_ipi, descricao) VALUES ('99', 'OUTRAS SAIDAS');
INSERT INTO talvo_fis.situacao_tributaria_pis_cofins (codigo_situacao_pis_cofins, descricao) VALUES ('01', 'OPERACAO TRIBUTAVEL COM ALIQUOTA BASICA');
INSERT INTO talvo_fis.situacao_tributaria_pis_cofins (codigo_situacao_pis_cofins, descricao) VALUES ('07', 'OPERACAO ISENTA DA CONTRIBUICAO');
INSERT INTO talvo_fis.situacao_tributaria_pis_cofins (codigo_situacao_pis_cofins, descricao) VALUES ('49', 'OUTRAS OPERACOES DE SAIDA');

INSERT INTO talvo_mat.natureza_operacao (codigo_natureza_operacao, nome, operacao, tipo_natureza, valida_cfop) VALUES (5933, 'PRESTACAO DE SERVICO TRIBUTADO PELO ISSQN', 'S', 'DE', 1);

UPDATE talvo_mat.natureza_operacao SET tipo_natureza = 'DE' WHERE operacao = 'S' AND codigo_natureza_operacao BETWEEN 5000 AND 5999;
UPDATE talvo_mat.natureza_operacao SET tipo_natureza = 'FE' WHERE operacao = 'S' AND codigo_natureza_operacao BETWEEN 6000 AND 6999;
UPDATE talvo_mat.natureza_operacao SET tipo_natureza = 'EI' WHERE operacao = 'S' AND codigo_natureza_operacao BETWEEN 7000 AND 7999;

INSERT INTO talvo_ven.categoria_pedido (sequencial_categoria_pedido, descricao, operacao, serie, especie, permite_nota_avulsa, nota_servico_eletronica, id_modelo_documento_efd, ativa) VALUES (40, 'PRESTACAO DE SERVICO - NFS-E', 'V', 'S1', 'NFSE', 1, 1, 1, 1);

INSERT INTO talvo_mat.nota_saida (sequencial_nota_saida, nota_saida, codigo_cliente, codigo_empresa, especie, serie, data_saida, data_emissao, total_produtos, valor_total, desconto_valor, frete, despesas_acessorias, valor_ipi, observacoes_corpo, situacao, tipo_frete, sequencial_categoria_pedido, codigo_indice, origem, nota_manual, uf, finalidade_emissao) VALUES (130, 1130, 1, 1, 'NFSE', 'S1', TRUNC(SYSDATE) - 1, TRUNC(SYSDATE) - 1, 1800.00, 1800.00, 0, 0, 0, 0, 'DESOSSA TERCEIRIZADA', 'I', 'C', 40, 1, 'M', 0, 'MS', 1);
INSERT INTO talvo_mat.item_nota_servico (sequencial_item_nota_servico, sequencial_nota_saida, contador, tipo, codigo_material, descricao, codigo_unidade_medida, quantidade, peso, valor_unitario, valor_unitario_pauta, valor_total, despesas_acessorias, desconto_percentual, desconto_valor, codigo_natureza_operacao, inss, irrf, iss, ipi, icms, reducao_base_icms, base_calculo_iss, valor_iss, codigo_situacao_tributaria, situacao_tributaria_ipi, situacao_tributaria_pis, situacao_tributaria_cofins, modalidade_icms, motredadrem, base_icms_manual, base_icms_st_manual, base_pis_manual, base_cofins_manual) VALUES (20, 130, 1, 'S', 7001, 'SERVICO DE DESOSSA DE TRASEIRO BOVINO', 'SV', 1, 0, 1800.00, 0, 1800.00, 0, 0, 0, 5933, 0, 0, 5, 0, 0, 0, 1800.00, 90.00, '041', '99', '01', '01', 3, 9, 0, 0, 0, 0);

UPDATE talvo_mat.item_nota_servico
   SET codigo_unidade_medida = unidade, codigo_situacao_tributaria = '000', situacao_tributaria_ipi = '53',
       situacao_tributaria_pis = '01', situacao_tributaria_cofins = '01', icms = 17,
       base_calculo_icms = valor_total, valor_icms_nfe = ROUND(valor_total * 0.17, 2), aliquota_icms_nfe = 17,
       base_calculo_ipi = valor_total, ipi_valor = 0,
       aliquota_percentual_pis = 1.65, base_calculo_pis = valor_total, valor_pis_nfe = ROUND(valor_total * 0.0165, 2),
       aliquota_percentual_cofins = 7.6, base_calculo_cofins = valor_total, valor_cofins_nfe = ROUND(valor_total * 0.076, 2),
       modalidade_icms = 3, motredadrem = 9, base_icms_manual = 0, base_icms_st_manual = 0, base_pis_manual = 0,
       base_cofins_manual = 0
 WHERE tipo = 'P' AND codigo_situacao_tributaria IS NULL;


-- Item taxes: the taxation types the situation rules read, the relief benefit of
-- company 1, an interstate sale with DIFAL and relief (1140), a monophasic diesel
-- sale (1141) and an indirect export with its entry-note reference (1142), all
-- issued.
UPDATE talvo_fis.situacao_tributaria SET codigo_tipo_tributacao = 1 WHERE codigo_situacao_tributaria IN ('000', '002');
UPDATE talvo_fis.situacao_tributaria SET codigo_tipo_tributacao = 1, codigo_tipo_reducao = 1 WHERE codigo_situacao_tributaria = '020';
INSERT INTO talvo_fis.situacao_tributaria (codigo_situacao_tributaria, descricao, codigo_tipo_tributacao, codigo_tipo_reducao, substituicao_tributaria, diferimento, tributacao_monofasica) VALUES ('015', 'TRIBUTACAO MONOFASICA PROPRIA E COM RESPONSABILIDADE PELA RETENCAO', 1, 0, 0, 0, 1);
INSERT INTO talvo_fis.situacao_tributaria (codigo_situacao_tributaria, descricao, codigo_tipo_tributacao, codigo_tipo_reducao, substituicao_tributaria, diferimento, tributacao_monofasica) VALUES ('061', 'TRIBUTACAO MONOFASICA SOBRE COMBUSTIVEIS COBRADA ANTERIORMENTE', 2, 0, 0, 0, 1);
UPDATE talvo_fis.situacao_tributaria_ipi SET operacao = 'S', codigo_tipo_tributacao = 1, tributado_aliquota_zero = 0 WHERE codigo_situacao_ipi = '50';
UPDATE talvo_fis.situacao_tributaria_ipi SET operacao = 'S', codigo_tipo_tributacao = 2, tributado_aliquota_zero = 0 WHERE codigo_situacao_ipi IN ('53', '99');
UPDATE talvo_fis.situacao_tributaria_pis_cofins SET operacao = 'S', codigo_tipo_tributacao = 1, tributado_aliquota_zero = 0 WHERE codigo_situacao_pis_cofins = '01';
UPDATE talvo_fis.situacao_tributaria_pis_cofins SET operacao = 'S', codigo_tipo_tributacao = 2, tributado_aliquota_zero = 0 WHERE codigo_situacao_pis_cofins = '07';
UPDATE talvo_fis.situacao_tributaria_pis_cofins SET operacao = 'S', codigo_tipo_tributacao = 4, tributado_aliquota_zero = 0 WHERE codigo_situacao_pis_cofins = '49';

UPDATE talvo_fis.empresa SET exige_beneficio_fiscal_icms = 1 WHERE codigo_empresa = 1;
INSERT INTO talvo_fis.empresa_beneficio_icms (codigo_empresa, codigo_situacao_tributaria, codigo_beneficio) VALUES (1, '020', 'MS800001');

INSERT INTO talvo_mat.natureza_operacao (codigo_natureza_operacao, nome, operacao, tipo_natureza, valida_cfop) VALUES (5656, 'VENDA DE COMBUSTIVEL ADQUIRIDO DE TERCEIROS A CONSUMIDOR FINAL', 'S', 'DE', 1);
INSERT INTO talvo_fis.classificacao_fiscal (id_classificacao_fiscal, codigo_classificacao, codigo_ncm, descricao, aliquota_ipi, unidade_tributavel) VALUES (40, 'F', '27101921', 'OLEO DIESEL', 0, 'LT');
INSERT INTO talvo_ven.produto (sequencial_produto, codigo_produto, codigo_material, descricao, id_classificacao_fiscal, codigo_unidade_medida, sequencial_grupo_icms, indice_mistura, codigo_produto_anp, ativo) VALUES (40, '4001', NULL, 'OLEO DIESEL B S10', 40, 'LT', 40, 12, 820101034, 1);
INSERT INTO talvo_ven.produto_origem_combustivel (id_produto_origem_combustivel, sequencial_produto, tipo, indicador_importacao, codigo_uf_origem, percentual_origem) VALUES (40, 40, 'P', 0, 35, 100);
INSERT INTO talvo_ven.item_grupo_icms (sequencial_item_grupo_icms, sequencial_grupo_icms, destino, sequencial_categoria_pedido, codigo_natureza_operacao, codigo_situacao_tributaria, aliquota, reducao, icms_diferido, aliquota_destino, adremicmsret, adremicmsreten, motredadrem, forma_difal_consumidor_final) VALUES (40, 40, 'CO', 10, 5656, '015', 1.1, 0, 0, 0, 0, 1.2, 9, 'N');

INSERT INTO talvo_ven.categoria_pedido (sequencial_categoria_pedido, descricao, operacao, sub_operacao, serie, especie, permite_nota_avulsa, venda_exportacao_indireta, venda_exportacao_lote, ativa) VALUES (41, 'EXPORTACAO INDIRETA', 'V', 'EXP', '1', 'NF', 1, 1, 0, 1);

INSERT INTO talvo_mat.nota_saida (sequencial_nota_saida, nota_saida, codigo_cliente, codigo_empresa, especie, serie, data_saida, data_emissao, total_produtos, valor_total, desconto_valor, frete, despesas_acessorias, valor_ipi, observacoes_corpo, situacao, tipo_frete, sequencial_categoria_pedido, codigo_indice, origem, nota_manual, uf, finalidade_emissao) VALUES (140, 1140, 3, 1, 'NF', '1', TRUNC(SYSDATE) - 1, TRUNC(SYSDATE) - 1, 1000.00, 1000.00, 0, 0, 0, 0, 'VENDA INTERESTADUAL DE MIUDOS', 'I', 'C', 10, 1, 'M', 0, 'MT', 1);
INSERT INTO talvo_mat.item_nota_servico (sequencial_item_nota_servico, sequencial_nota_saida, contador, tipo, codigo_produto, descricao, codigo_unidade_medida, quantidade, peso, valor_unitario, valor_unitario_pauta, valor_total, despesas_acessorias, desconto_percentual, desconto_valor, codigo_natureza_operacao, ipi, icms, reducao_base_icms, base_calculo_icms, valor_icms_nfe, aliquota_icms_nfe, codigo_situacao_tributaria, situacao_tributaria_ipi, situacao_tributaria_pis, situacao_tributaria_cofins, modalidade_icms, motredadrem, base_icms_manual, base_icms_st_manual, base_pis_manual, base_cofins_manual, aliquota_desoneracao, valor_desoneracao, motivo_desoneracao_icms, base_calculo_icms_uf_destino, aliq_icms_interna_uf_destino, percentual_icms_inter_part, aliquota_icms_inter, valor_icms_inter_uf_destino, valor_icms_inter_uf_rem, percentual_combate_pobreza, valor_combate_pobreza, forma_calculo_difal) VALUES (30, 140, 1, 'P', '1002', 'FIGADO BOVINO CONGELADO', 'KG', 500, 500, 2.00, 0, 1000.00, 0, 0, 0, 6101, 0, 12, 20, 800.00, 96.00, 12, '020', '53', '01', '01', 3, 9, 0, 0, 0, 0, 12, 22.22, '9', 800.00, 17, 100, 12, 40.00, 0, 2, 16.00, 'U');
INSERT INTO talvo_mat.nota_saida (sequencial_nota_saida, nota_saida, codigo_cliente, codigo_empresa, especie, serie, data_saida, data_emissao, total_produtos, valor_total, desconto_valor, frete, despesas_acessorias, valor_ipi, observacoes_corpo, situacao, tipo_frete, sequencial_categoria_pedido, codigo_indice, origem, nota_manual, uf, finalidade_emissao) VALUES (141, 1141, 1, 1, 'NF', '1', TRUNC(SYSDATE) - 1, TRUNC(SYSDATE) - 1, 6000.00, 6000.00, 0, 0, 0, 0, 'VENDA DE OLEO DIESEL PARA A FROTA', 'I', 'C', 10, 1, 'M', 0, 'MS', 1);
INSERT INTO talvo_mat.item_nota_servico (sequencial_item_nota_servico, sequencial_nota_saida, contador, tipo, codigo_produto, sequencial_produto, descricao, codigo_unidade_medida, quantidade, peso, valor_unitario, valor_unitario_pauta, valor_total, despesas_acessorias, desconto_percentual, desconto_valor, codigo_natureza_operacao, ipi, icms, reducao_base_icms, base_calculo_icms, valor_icms_nfe, codigo_situacao_tributaria, situacao_tributaria_ipi, situacao_tributaria_pis, situacao_tributaria_cofins, modalidade_icms, base_icms_manual, base_icms_st_manual, base_pis_manual, base_cofins_manual, percentual_indice_mistura, codigo_produto_anp, qbcmonoreten, adremicmsreten, vicmsmonoreten, adremicmsret, motredadrem, percentual_destino) VALUES (31, 141, 1, 'P', '4001', 40, 'OLEO DIESEL B S10', 'LT', 1000, 0, 6.00, 0, 6000.00, 0, 0, 0, 5656, 0, 1.1, 0, 880.00, 968.00, '015', '53', '01', '01', 3, 0, 0, 0, 0, 12, 820101034, 120.00, 1.2, 144.00, 0, 9, 0);
INSERT INTO talvo_mat.nota_saida (sequencial_nota_saida, nota_saida, codigo_cliente, codigo_empresa, especie, serie, data_saida, data_emissao, total_produtos, valor_total, desconto_valor, frete, despesas_acessorias, valor_ipi, observacoes_corpo, situacao, tipo_frete, sequencial_categoria_pedido, codigo_indice, origem, nota_manual, uf, finalidade_emissao) VALUES (142, 1142, 3, 1, 'NF', '1', TRUNC(SYSDATE) - 1, TRUNC(SYSDATE) - 1, 4000.00, 4000.00, 0, 0, 0, 0, 'EXPORTACAO INDIRETA DE COUROS', 'I', 'C', 41, 1, 'M', 0, 'MT', 1);
INSERT INTO talvo_mat.item_nota_servico (sequencial_item_nota_servico, sequencial_nota_saida, contador, tipo, codigo_produto, descricao, codigo_unidade_medida, quantidade, peso, valor_unitario, valor_unitario_pauta, valor_total, despesas_acessorias, desconto_percentual, desconto_valor, codigo_natureza_operacao, ipi, icms, reducao_base_icms, codigo_situacao_tributaria, situacao_tributaria_ipi, situacao_tributaria_pis, situacao_tributaria_cofins, modalidade_icms, motredadrem, base_icms_manual, base_icms_st_manual, base_pis_manual, base_cofins_manual, numero_drawnback) VALUES (32, 142, 1, 'P', '1102', 'COURO BOVINO WET BLUE', 'UN', 100, 2500, 40.00, 0, 4000.00, 0, 0, 0, 7101, 0, 0, 0, '041', '53', '07', '07', 3, 9, 0, 0, 0, 0, '20250012345');
INSERT INTO talvo_mat.nota_entrada (sequencial_nota_entrada, nota_entrada, codigo_empresa, codigo_fornecedor, numero_nota, especie, serie, data_emissao, data_entrada, valor_total) VALUES (1420, 7310, 1, 101, 7310, 'NFE', '1', TRUNC(SYSDATE) - 10, TRUNC(SYSDATE) - 9, 3500.00);
INSERT INTO talvo_mat.item_entrada (sequencial_item_entrada, sequencial_nota_entrada, codigo_material, codigo_natureza_operacao, codigo_unidade_medida, quantidade) VALUES (1420, 1420, 9101, 1501, 'UN', 140);
INSERT INTO talvo_mat.item_nota_exportacao (id_item_nota_exportacao, sequencial_item_nota_servico, sequencial_nota_entrada, codigo_material, quantidade_exportada, numero_re) VALUES (30, 32, 1420, 9101, 100, '250012345001');

-- A direct export of a formed lot (note 1144): its item refers to the lot-formation
-- remittance of the same offal (note 1140).
INSERT INTO talvo_ven.categoria_pedido (sequencial_categoria_pedido, descricao, operacao, sub_operacao, serie, especie, permite_nota_avulsa, venda_exportacao_indireta, venda_exportacao_lote, ativa) VALUES (42, 'EXPORTACAO DE LOTE FORMADO', 'V', 'EXP', '1', 'NF', 1, 0, 1, 1);
INSERT INTO talvo_mat.nota_saida (sequencial_nota_saida, nota_saida, codigo_cliente, codigo_empresa, especie, serie, data_saida, data_emissao, total_produtos, valor_total, desconto_valor, frete, despesas_acessorias, valor_ipi, observacoes_corpo, situacao, tipo_frete, sequencial_categoria_pedido, codigo_indice, origem, nota_manual, uf, finalidade_emissao) VALUES (144, 1144, 3, 1, 'NF', '1', TRUNC(SYSDATE) - 1, TRUNC(SYSDATE) - 1, 800.00, 800.00, 0, 0, 0, 0, 'EXPORTACAO DE FIGADO DE LOTE FORMADO', 'I', 'C', 42, 1, 'M', 0, 'MT', 1);
INSERT INTO talvo_mat.item_nota_servico (sequencial_item_nota_servico, sequencial_nota_saida, contador, tipo, codigo_produto, descricao, codigo_unidade_medida, quantidade, peso, valor_unitario, valor_unitario_pauta, valor_total, despesas_acessorias, desconto_percentual, desconto_valor, codigo_natureza_operacao, ipi, icms, reducao_base_icms, codigo_situacao_tributaria, situacao_tributaria_ipi, situacao_tributaria_pis, situacao_tributaria_cofins, modalidade_icms, motredadrem, base_icms_manual, base_icms_st_manual, base_pis_manual, base_cofins_manual) VALUES (33, 144, 1, 'P', '1002', 'FIGADO BOVINO CONGELADO', 'KG', 400, 400, 2.00, 0, 800.00, 0, 0, 0, 7101, 0, 0, 0, '041', '53', '07', '07', 3, 9, 0, 0, 0, 0);
INSERT INTO talvo_mat.item_nota_exportacao (id_item_nota_exportacao, sequencial_item_nota_servico, sequencial_nota_saida, codigo_material, quantidade_exportada, numero_re) VALUES (31, 33, 140, 101, 400, '250012345002');

DROP SEQUENCE talvo_mat.sq_nota_saida;
CREATE SEQUENCE talvo_mat.sq_nota_saida START WITH 13403;
DROP SEQUENCE talvo_mat.sq_item_nota_servico;
CREATE SEQUENCE talvo_mat.sq_item_nota_servico START WITH 11351;
