-- The native window's trip tab: trip 13600 of the demo's carrier with three CT-e in
-- typing, its vehicle (diesel), two drivers (the first one by id signs) and four fuelling
-- orders: one cancelled, one billed by an incoming note, one to fill the tank and one of
-- 150 litres.
INSERT INTO talvo_mat.material (codigo_material, descricao, nome) VALUES (13600, 'OLEO DIESEL S10', 'OLEO DIESEL S10');
INSERT INTO talvo_fro.equipamento (codigo_equipamento, descricao, numero_placa, uf_placa, id_cidade_placa, marca, ativo_inativo, codigo_material)
  VALUES (13600, 'CAMINHAO FRIGORIFICO SCANIA R450', 'QAB1D23', 'MS', 1, 'SCANIA', 'A', 13600);
INSERT INTO talvo_ven.entidade (id_entidade, codigo_entidade, nome, fantasia, tipo_entidade, cpf_cnpj, uf, id_pais, ativa) VALUES (13610, 13610, 'AUTO POSTO PANTANAL LTDA', NULL, 'J', '11.222.333/0001-81', 'MS', 1058, 1);
INSERT INTO talvo_mat.fornecedor (codigo_fornecedor, razao_social, cgc, cidade, uf, id_entidade) VALUES (13600, 'AUTO POSTO PANTANAL LTDA', '11.222.333/0001-81', 'CAMPO GRANDE', 'MS', 13610);
INSERT INTO talvo_ven.entidade (id_entidade, codigo_entidade, nome, fantasia, tipo_entidade, cpf_cnpj, uf, id_pais, ativa) VALUES (13611, 13611, 'POSTO TREVO DE COXIM LTDA', NULL, 'J', '22.333.444/0002-62', 'MS', 1058, 1);
INSERT INTO talvo_mat.fornecedor (codigo_fornecedor, razao_social, cgc, cidade, uf, id_entidade) VALUES (13601, 'POSTO TREVO DE COXIM LTDA', '22.333.444/0002-62', 'COXIM', 'MS', 13611);
INSERT INTO talvo_ven.entidade (id_entidade, codigo_entidade, nome, tipo_entidade, cpf_cnpj, uf, ativa) VALUES (13600, 13600, 'MARCOS ANTONIO PEREIRA', 'F', '52998224725', 'MS', 1);
INSERT INTO talvo_ven.entidade (id_entidade, codigo_entidade, nome, tipo_entidade, cpf_cnpj, uf, ativa) VALUES (13601, 13601, 'LUIZ FERNANDO BATISTA', 'F', '11144477735', 'MS', 1);
INSERT INTO talvo_ven.entidade (id_entidade, codigo_entidade, nome, tipo_entidade, cpf_cnpj, uf, ativa) VALUES (13602, 13602, 'RICARDO GOMES FERREIRA', 'F', '39053344705', 'MS', 1);
INSERT INTO talvo_rh.funcionario (codigo_funcionario, nome, codigo_empresa, id_entidade) VALUES (13600, 'MARCOS ANTONIO PEREIRA', 1, 13600);
INSERT INTO talvo_rh.funcionario (codigo_funcionario, nome, codigo_empresa, id_entidade) VALUES (13601, 'LUIZ FERNANDO BATISTA', 1, 13601);
INSERT INTO talvo_fis.cte_viagem (id_cte_viagem, id_cte, emitente_id_entidade, codigo_veiculo1) VALUES (13600, 13600, 7, 13600);
INSERT INTO talvo_fis.cte_viagem_motorista (id_cte_viagem_motorista, id_cte_viagem, codigo_motorista) VALUES (13601, 13600, 13600);
INSERT INTO talvo_fis.cte_viagem_motorista (id_cte_viagem_motorista, id_cte_viagem, codigo_motorista) VALUES (13602, 13600, 13601);
INSERT INTO talvo_fis.cte_viagem_pedido (id_cte_viagem, sequencial_pedido, id_cte, id_cte_viagem_pedido) VALUES (13600, 13600, 13600, 13600);
INSERT INTO talvo_fis.cte_viagem_pedido (id_cte_viagem, sequencial_pedido, id_cte, id_cte_viagem_pedido) VALUES (13600, 13601, 13601, 13601);
INSERT INTO talvo_fis.cte_viagem_pedido (id_cte_viagem, sequencial_pedido, id_cte, id_cte_viagem_pedido) VALUES (13600, 13602, 13602, 13602);
INSERT INTO talvo_fis.cte (id_cte, codigo_empresa, versao_modal, numero_documento, numero_cte, serie, data_emissao, especie, modelo_documento_fiscal, tipo_cte, forma_emissao, tomador_papel, emitente_id_entidade, remetente_id_entidade, destinatario_id_entidade, destinatario_razao_social, valor_prestacao_servico_total, valor_total_carga, produto_predominante, situacao, fechado, id_categoria_cte, id_cte_viagem_pedido, usuario_criacao)
  VALUES (13600, 1, '4.00', 13600, 13600, '0', TO_DATE('2026-11-24 07:00:00', 'YYYY-MM-DD HH24:MI:SS'), 'CTe', '57', 0, 1, 0, 7, 7, 2, 'ACOUGUE BOI GORDO LTDA', 1200.00, 18400.00, 'CARNE BOVINA RESFRIADA', 'D', 1, 1, 13600, 'TALVO');
INSERT INTO talvo_fis.cte (id_cte, codigo_empresa, versao_modal, numero_documento, numero_cte, serie, data_emissao, especie, modelo_documento_fiscal, tipo_cte, forma_emissao, tomador_papel, emitente_id_entidade, remetente_id_entidade, destinatario_id_entidade, destinatario_razao_social, valor_prestacao_servico_total, valor_total_carga, produto_predominante, situacao, fechado, id_categoria_cte, id_cte_viagem_pedido, usuario_criacao)
  VALUES (13601, 1, '4.00', 13601, 13601, '0', TO_DATE('2026-11-24 07:10:00', 'YYYY-MM-DD HH24:MI:SS'), 'CTe', '57', 0, 1, 0, 7, 7, 3, 'DISTRIBUIDORA DE CARNES PANTANAL LTDA', 950.00, 14200.00, 'CARNE BOVINA CONGELADA', 'D', 1, 1, 13601, 'TALVO');
INSERT INTO talvo_fis.cte (id_cte, codigo_empresa, versao_modal, numero_documento, numero_cte, serie, data_emissao, especie, modelo_documento_fiscal, tipo_cte, forma_emissao, tomador_papel, emitente_id_entidade, remetente_id_entidade, destinatario_id_entidade, destinatario_razao_social, valor_prestacao_servico_total, valor_total_carga, produto_predominante, situacao, fechado, id_categoria_cte, id_cte_viagem_pedido, usuario_criacao)
  VALUES (13602, 1, '4.00', 13602, 13602, '0', TO_DATE('2026-11-24 07:20:00', 'YYYY-MM-DD HH24:MI:SS'), 'CTe', '57', 0, 1, 0, 7, 7, 2, 'ACOUGUE BOI GORDO LTDA', 700.00, 9900.00, 'MIUDOS BOVINOS', 'D', 1, 1, 13602, 'TALVO');
INSERT INTO talvo_fis.cte_viagem_abastecimento (codigo_abastecimento, id_cte_viagem, codigo_ordem_abastecimento, codigo_fornecedor, completar_tanque, quantidade, id_entidade_gerente, data_cancelamento, usuario_cancelamento)
  VALUES (13600, 13600, 41, 13600, 0, 300, 13602, TO_DATE('2026-11-23', 'YYYY-MM-DD'), 'TALVO');
INSERT INTO talvo_fis.cte_viagem_abastecimento (codigo_abastecimento, id_cte_viagem, codigo_ordem_abastecimento, codigo_fornecedor, completar_tanque, quantidade, id_entidade_gerente)
  VALUES (13601, 13600, 42, 13600, 1, NULL, 13602);
INSERT INTO talvo_fis.cte_viagem_abastecimento (codigo_abastecimento, id_cte_viagem, codigo_ordem_abastecimento, codigo_fornecedor, completar_tanque, quantidade, id_entidade_gerente)
  VALUES (13602, 13600, 43, 13601, 0, 150, 13602);
INSERT INTO talvo_fis.cte_viagem_abastecimento (codigo_abastecimento, id_cte_viagem, codigo_ordem_abastecimento, codigo_fornecedor, completar_tanque, quantidade, id_entidade_gerente, sequencial_nota_entrada)
  VALUES (13603, 13600, 44, 13601, 0, 200, 13602, 13600);
