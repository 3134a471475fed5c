-- The outgoing-invoice layouts print the meat plant's load 1 from the invoiced-notes
-- window: its orders name the representative the invoice header joins, and the plant's
-- form-number counter stands on the last form printed.
UPDATE talvo_ven.pedido SET codigo_representante = 1 WHERE sequencial_pedido IN (1, 2, 3) AND codigo_representante IS NULL;
INSERT INTO talvo_mat.nota_saida_sequencia (codigo_empresa, sequencia_nota) VALUES (1, 1005);

-- The trading company's load 32 prints through the list channel (its branch is neither
-- meat nor soap): its orders name a representative, note 3203 carries two items with
-- their batches, and the company's counter stands on its last form.
UPDATE talvo_ven.pedido SET codigo_representante = 1 WHERE sequencial_pedido IN (33, 34) AND codigo_representante IS NULL;
INSERT INTO talvo_mat.nota_saida_sequencia (codigo_empresa, sequencia_nota) VALUES (32, 3203);
INSERT INTO talvo_ven.item_saida_produto (id_item_saida_produto, sequencial_nota_saida, sequencial_produto, quantidade, peso, valor_unitario, tipo_unidade_medida, codigo_natureza_operacao, codigo_situacao_tributaria, aliquota_icms, valor_ipi) VALUES (3601, 36, 2, 12, 210.5, 49.9, 'P', 5101, '000', 17, 0);
INSERT INTO talvo_ven.item_saida_produto (id_item_saida_produto, sequencial_nota_saida, sequencial_produto, quantidade, peso, valor_unitario, tipo_unidade_medida, codigo_natureza_operacao, codigo_situacao_tributaria, aliquota_icms, valor_ipi) VALUES (3602, 36, 5, 8, 120, 14.8, 'P', 5101, '000', 17, 0);
INSERT INTO talvo_ven.item_pedido_lote (id_item_pedido_lote, sequencial_pedido, peso, id_item_saida_produto) VALUES (3601, 34, 210.5, 3601);
INSERT INTO talvo_ven.item_pedido_lote (id_item_pedido_lote, sequencial_pedido, peso, id_item_saida_produto) VALUES (3602, 34, 120, 3602);
