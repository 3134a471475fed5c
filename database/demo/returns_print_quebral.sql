-- A customer return for the Quebral form (talvo-host print ex_impressao_nota_devolucao_quebral
-- --return 8131): seventeen items of the demo's beef on invoice 138, the first going back
-- to two lots, carried to a second page; the form draws its number from the company's
-- counter and documents the lots' stock movements with it.
INSERT INTO talvo_mat.familia (codigo_familia, descricao) VALUES (81, 'CARNES BOVINAS');
INSERT INTO talvo_mat.grupo (codigo_familia, codigo_grupo, descricao) VALUES (81, 1, 'CORTES RESFRIADOS');
INSERT INTO talvo_mat.material (codigo_material, descricao, codigo_unidade_medida, codigo_familia, codigo_grupo) VALUES (8190, 'ALCATRA BOVINA', 'KG', 81, 1);
-- The returns' beef is now made of that material, in its unit of one.
UPDATE talvo_ven.produto SET codigo_material = 8190, quantidade_caixa = 1 WHERE sequencial_produto = 8101;
INSERT INTO talvo_mat.nota_entrada (sequencial_nota_entrada, nota_entrada, codigo_empresa, codigo_cliente, especie, serie, data_entrada, data_emissao, total_produtos, valor_total, descontos, frete, despesas_acessorias, especie_volumes, situacao, tipo_frete, peso_bruto, peso_liquido, sequencial_transportadora) VALUES (8131, 8131, 1, 1, 'NF', '1', TO_DATE('18/12/2026', 'DD/MM/YYYY'), TO_DATE('18/12/2026', 'DD/MM/YYYY'), 714.00, 714.00, 0, 0, 0, 'CAIXAS', 'A', 'C', 18.000, 17.000, 1);
INSERT INTO talvo_mat.tributacao_entrada (sequencial_tributacao_entrada, sequencial_nota_entrada, codigo_tipo_imposto, codigo_tipo_tributacao, codigo_natureza_operacao, base_calculo, aliquota, imposto_creditado, observacoes) VALUES (81310, 8131, 1, 3, 1202, 714.00, 12, 85.68, 'CREDITO DA DEVOLUCAO');
INSERT INTO talvo_ven.devolucao_cliente (id_devolucao_cliente, sequencial_nota_entrada, codigo_cliente, data_devolucao, situacao, observacao) VALUES (8131, 8131, 1, TO_DATE('18/12/2026', 'DD/MM/YYYY'), 'A', 'PRODUTO DEVOLVIDO COM TEMPERATURA ACIMA DO LIMITE NO RECEBIMENTO');
INSERT INTO talvo_ven.devolucao_cliente_nota (id_devolucao_cliente_nota, id_devolucao_cliente, sequencial_nota_saida) VALUES (8131, 8131, 138);

INSERT INTO talvo_ven.devolucao_cliente_item (id_devolucao_cliente_item, id_devolucao_cliente_nota, sequencial_produto, quantidade, peso, valor_unitario) VALUES (8301, 8131, 8101, 1, 1.000, 42.00);
INSERT INTO talvo_ven.devolucao_cliente_item (id_devolucao_cliente_item, id_devolucao_cliente_nota, sequencial_produto, quantidade, peso, valor_unitario) VALUES (8302, 8131, 8101, 1, 1.000, 42.00);
INSERT INTO talvo_ven.devolucao_cliente_item (id_devolucao_cliente_item, id_devolucao_cliente_nota, sequencial_produto, quantidade, peso, valor_unitario) VALUES (8303, 8131, 8101, 1, 1.000, 42.00);
INSERT INTO talvo_ven.devolucao_cliente_item (id_devolucao_cliente_item, id_devolucao_cliente_nota, sequencial_produto, quantidade, peso, valor_unitario) VALUES (8304, 8131, 8101, 1, 1.000, 42.00);
INSERT INTO talvo_ven.devolucao_cliente_item (id_devolucao_cliente_item, id_devolucao_cliente_nota, sequencial_produto, quantidade, peso, valor_unitario) VALUES (8305, 8131, 8101, 1, 1.000, 42.00);
INSERT INTO talvo_ven.devolucao_cliente_item (id_devolucao_cliente_item, id_devolucao_cliente_nota, sequencial_produto, quantidade, peso, valor_unitario) VALUES (8306, 8131, 8101, 1, 1.000, 42.00);
INSERT INTO talvo_ven.devolucao_cliente_item (id_devolucao_cliente_item, id_devolucao_cliente_nota, sequencial_produto, quantidade, peso, valor_unitario) VALUES (8307, 8131, 8101, 1, 1.000, 42.00);
INSERT INTO talvo_ven.devolucao_cliente_item (id_devolucao_cliente_item, id_devolucao_cliente_nota, sequencial_produto, quantidade, peso, valor_unitario) VALUES (8308, 8131, 8101, 1, 1.000, 42.00);
INSERT INTO talvo_ven.devolucao_cliente_item (id_devolucao_cliente_item, id_devolucao_cliente_nota, sequencial_produto, quantidade, peso, valor_unitario) VALUES (8309, 8131, 8101, 1, 1.000, 42.00);
INSERT INTO talvo_ven.devolucao_cliente_item (id_devolucao_cliente_item, id_devolucao_cliente_nota, sequencial_produto, quantidade, peso, valor_unitario) VALUES (8310, 8131, 8101, 1, 1.000, 42.00);
INSERT INTO talvo_ven.devolucao_cliente_item (id_devolucao_cliente_item, id_devolucao_cliente_nota, sequencial_produto, quantidade, peso, valor_unitario) VALUES (8311, 8131, 8101, 1, 1.000, 42.00);
INSERT INTO talvo_ven.devolucao_cliente_item (id_devolucao_cliente_item, id_devolucao_cliente_nota, sequencial_produto, quantidade, peso, valor_unitario) VALUES (8312, 8131, 8101, 1, 1.000, 42.00);
INSERT INTO talvo_ven.devolucao_cliente_item (id_devolucao_cliente_item, id_devolucao_cliente_nota, sequencial_produto, quantidade, peso, valor_unitario) VALUES (8313, 8131, 8101, 1, 1.000, 42.00);
INSERT INTO talvo_ven.devolucao_cliente_item (id_devolucao_cliente_item, id_devolucao_cliente_nota, sequencial_produto, quantidade, peso, valor_unitario) VALUES (8314, 8131, 8101, 1, 1.000, 42.00);
INSERT INTO talvo_ven.devolucao_cliente_item (id_devolucao_cliente_item, id_devolucao_cliente_nota, sequencial_produto, quantidade, peso, valor_unitario) VALUES (8315, 8131, 8101, 1, 1.000, 42.00);
INSERT INTO talvo_ven.devolucao_cliente_item (id_devolucao_cliente_item, id_devolucao_cliente_nota, sequencial_produto, quantidade, peso, valor_unitario) VALUES (8316, 8131, 8101, 1, 1.000, 42.00);
INSERT INTO talvo_ven.devolucao_cliente_item (id_devolucao_cliente_item, id_devolucao_cliente_nota, sequencial_produto, quantidade, peso, valor_unitario) VALUES (8317, 8131, 8101, 1, 1.000, 42.00);
INSERT INTO talvo_ven.conta_corrente_produto (sequencial_conta_corrente, sequencial_produto, operacao, quantidade, peso) VALUES (8191, 8101, 'E', 1, 0.600);
INSERT INTO talvo_ven.conta_corrente_produto (sequencial_conta_corrente, sequencial_produto, operacao, quantidade, peso) VALUES (8192, 8101, 'E', 1, 0.400);
INSERT INTO talvo_ven.devolucao_cliente_item_lote (id_devolucao_cliente_item_lote, id_devolucao_cliente_item, numero_lote, quantidade, peso, sequencial_conta_corrente) VALUES (1, 8301, 'LA-0412', 1, 0.600, 8191);
INSERT INTO talvo_ven.devolucao_cliente_item_lote (id_devolucao_cliente_item_lote, id_devolucao_cliente_item, numero_lote, quantidade, peso, sequencial_conta_corrente) VALUES (2, 8301, 'LA-0413', 1, 0.400, 8192);
DROP SEQUENCE talvo_ven.sq_devolucao_cliente_item_lote;
CREATE SEQUENCE talvo_ven.sq_devolucao_cliente_item_lote START WITH 3;
