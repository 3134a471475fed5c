-- Trade bills: the instalments of the 30/60 condition, and a dealer's load (34) whose
-- note 660 was billed without titles, so its bills come one per instalment.
INSERT INTO talvo_ven.parcela_condicao (sequencial_parcela_condicao, sequencial_condicao_pagamento, numero_parcela, quantidade_dias) VALUES (1, 2901, 1, 30);
INSERT INTO talvo_ven.parcela_condicao (sequencial_parcela_condicao, sequencial_condicao_pagamento, numero_parcela, quantidade_dias) VALUES (2, 2901, 2, 60);
-- The dealer is a firm of its own, not the agent of entity 27.
INSERT INTO talvo_ven.entidade (id_entidade, codigo_entidade, nome, fantasia, tipo_entidade, cpf_cnpj, cep, id_cidade, uf, id_pais, ativa) VALUES (76, 76, 'MARCHANT BOI GORDO LTDA', 'BOI GORDO', 'J', '76.543.210/0001-98', '79002-000', 1, 'MS', 1058, 1);
INSERT INTO talvo_fin.representante (codigo_representante, id_entidade, razao_social) VALUES (76, 76, 'MARCHANT BOI GORDO LTDA');
INSERT INTO talvo_fin.representante_comissao (codigo_representante, codigo_tipo_comissao) VALUES (76, 3);
INSERT INTO talvo_ven.romaneio (sequencial_romaneio, codigo_empresa, data_emissao, data_saida, situacao, frete, marchant, distribuir, tipo_transporte, expedido, efetivado, liberado, transbordo_carga) VALUES (34, 1, TO_DATE('17/03/2025', 'DD/MM/YYYY'), TO_DATE('17/03/2025', 'DD/MM/YYYY'), 'F', 'C', 0, 'N', 'RODOVIARIO', 1, 1, 1, 0);
INSERT INTO talvo_ven.pedido (sequencial_pedido, numero_pedido, codigo_empresa, codigo_cliente, data_emissao, data_entrega, situacao, mercado, sequencial_romaneio, sequencial_categoria_pedido, id_especie_cobranca, codigo_representante, sequencial_condicao_pagamento, valor_frete) VALUES (9103, 9103, 1, 1, TO_DATE('17/03/2025', 'DD/MM/YYYY'), TO_DATE('17/03/2025', 'DD/MM/YYYY'), 'F', 'I', 34, 1, 1, 76, 2901, 0.00);
INSERT INTO talvo_mat.nota_saida (sequencial_nota_saida, nota_saida, sequencial_pedido, codigo_cliente, codigo_empresa, especie, serie, data_saida, data_emissao, total_produtos, valor_total, desconto, frete, despesas_acessorias, valor_ipi, quantidade_volumes, especie_volumes, marca, peso_bruto, peso_liquido, situacao, sequencial_romaneio, tipo_frete, sequencial_categoria_pedido, id_especie_cobranca, codigo_indice, nota_manual, uf, finalidade_emissao) VALUES (660, 1660, 9103, 1, 1, 'NF', '1', TO_DATE('17/03/2025', 'DD/MM/YYYY'), TO_DATE('17/03/2025', 'DD/MM/YYYY'), 18450.00, 18450.00, 0, 0.00, 0.00, 0.00, 20, 'CARNE BOVINA', 'SERRA AZUL', 515.000, 500.000, 'I', 34, 'C', 1, 1, 1, 0, 'SP', 1);
DROP SEQUENCE talvo_ven.sq_pedido;
CREATE SEQUENCE talvo_ven.sq_pedido START WITH 9104;
DROP SEQUENCE talvo_ven.sq_romaneio;
CREATE SEQUENCE talvo_ven.sq_romaneio START WITH 35;
