-- Item taxes of the invoice maintenance: a diesel blend with its ad rem ICMS over a
-- period and the rate in force after it, the monophasic situation 053, the DIEF
-- operations of outgoing ST, the DIFAL forms (an entry-tax parameter, a
-- classification exception) and a supplier with the court injunction that takes
-- the ICMS out of the PIS/COFINS base.
INSERT INTO talvo_fis.situacao_tributaria (codigo_situacao_tributaria, descricao, codigo_tipo_tributacao, codigo_tipo_reducao, substituicao_tributaria, diferimento, tributacao_monofasica) VALUES ('053', 'TRIBUTACAO MONOFASICA SOBRE COMBUSTIVEIS COM RECOLHIMENTO DIFERIDO', 1, 0, 0, 1, 1);
INSERT INTO talvo_fis.classificacao_fiscal (id_classificacao_fiscal, codigo_classificacao, codigo_ncm, descricao, unidade_tributavel) VALUES (9201, 'D', '27101921', 'OLEO DIESEL', 'LT');
INSERT INTO talvo_fis.classificacao_fiscal (id_classificacao_fiscal, codigo_classificacao, codigo_ncm, descricao, forma_calculo_difal, possui_excecao_regra_difal) VALUES (9202, 'E', '84314990', 'PECAS DE REPOSICAO', 'D', 1);
INSERT INTO talvo_mat.material (codigo_material, descricao, codigo_unidade_medida, id_classificacao_fiscal) VALUES (9201, 'OLEO DIESEL B S10', 'LT', 9201);
INSERT INTO talvo_mat.material (codigo_material, descricao, codigo_unidade_medida, id_classificacao_fiscal) VALUES (9202, 'CORREIA TRANSPORTADORA', 'UN', 9202);
INSERT INTO talvo_ven.produto (sequencial_produto, codigo_produto, codigo_material, descricao, id_classificacao_fiscal, codigo_unidade_medida, codigo_produto_anp, indice_mistura, ativo) VALUES (9201, '9201', 9201, 'OLEO DIESEL B S10', 9201, 'LT', 420102004, 12, 1);
INSERT INTO talvo_fis.combustiveis_trib_monofasic (codigo_produto_anp, adrem_icms, inicio_vigencia, fim_vigencia) VALUES (420102004, 1.0635, TO_DATE('01/02/2026', 'DD/MM/YYYY'), TO_DATE('30/06/2026', 'DD/MM/YYYY'));
INSERT INTO talvo_fis.combustiveis_trib_monofasic (codigo_produto_anp, adrem_icms, inicio_vigencia, fim_vigencia) VALUES (420102004, 1.1200, TO_DATE('01/07/2026', 'DD/MM/YYYY'), NULL);
INSERT INTO talvo_fis.operacao_st_dief (codigo, descricao, tipo) VALUES (1, 'SUBSTITUICAO TRIBUTARIA RETIDA', 'S');
INSERT INTO talvo_fis.operacao_st_dief (codigo, descricao, tipo) VALUES (2, 'ST RECOLHIDA ANTECIPADAMENTE', 'S');
INSERT INTO talvo_fis.operacao_st_dief (codigo, descricao, tipo) VALUES (3, 'ST SEM RETENCAO POR REGIME ESPECIAL', 'S');
INSERT INTO talvo_fis.operacao_st_dief (codigo, descricao, tipo) VALUES (4, 'ST DISPENSADA', 'S');
INSERT INTO talvo_fis.operacao_st_dief (codigo, descricao, tipo) VALUES (1, 'ST RETIDA NA ENTRADA', 'E');
INSERT INTO talvo_fis.parametro_imp_ent_icms (id_parametro_imp_ent_icms, difal_forma_calculo, natureza_estabelecimento, uf_origem, uf_destino, sequencial_categoria_entrada, data_inicial) VALUES (9201, 'D', 1, 'SP', 'MS', 1, TO_DATE('01/01/2026', 'DD/MM/YYYY'));
INSERT INTO talvo_mat.fornecedor (codigo_fornecedor, razao_social, cgc, uf, forma_calculo_difal, liminar_excluir_icms_base_pis) VALUES (9201, 'DISTRIBUIDORA DE COMBUSTIVEIS LIMINAR SA', '33.000.167/0001-01', 'SP', 'U', 1);
