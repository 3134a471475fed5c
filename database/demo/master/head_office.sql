-- The head office's own rows in its database, the demo's master: order 9130 of
-- customer 1, still open, which takes the boxes of the plant's order 9090 when that
-- order is re-invoiced; and company 2's entry of the plant's transfer note 9121.

INSERT INTO talvo_ven.pedido (sequencial_pedido, numero_pedido, codigo_empresa, codigo_cliente, data_emissao, situacao, mercado, sequencial_categoria_pedido, id_especie_cobranca) VALUES (9130, 9130, 1, 1, TO_DATE('20/03/2025', 'DD/MM/YYYY'), 'A', 'I', 1, 1);
INSERT INTO talvo_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, sequencial_produto, quantidade, quantidade_peso, valor_unitario, desconto, modo_embarque, expedido) VALUES (91301, 9130, 1, 0, 0, 62.90, 0, 'B', 0);
INSERT INTO talvo_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, sequencial_produto, quantidade, quantidade_peso, valor_unitario, desconto, modo_embarque, expedido) VALUES (91302, 9130, 6, 0, 0, 48.50, 0, 'B', 0);

INSERT INTO talvo_mat.nota_entrada (sequencial_nota_entrada, nota_entrada, codigo_empresa, codigo_fornecedor, especie, serie, data_entrada, origem, data_emissao, valor_total, total_produtos) VALUES (9121, 9121, 2, 9125, 'NF', '1', TRUNC(SYSDATE) - 2, 'M', TRUNC(SYSDATE) - 3, 1800.00, 1800.00);
