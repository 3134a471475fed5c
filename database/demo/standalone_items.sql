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

DROP SEQUENCE talvo_mat.sq_nota_saida;
CREATE SEQUENCE talvo_mat.sq_nota_saida START WITH 131;
DROP SEQUENCE talvo_mat.sq_item_nota_servico;
CREATE SEQUENCE talvo_mat.sq_item_nota_servico START WITH 21;
