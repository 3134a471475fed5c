-- The outgoing-invoice layouts print the meat plant's load 1 from the invoiced-notes
-- window: its orders name the representative the invoice header joins, and the plant's
-- form-number counter stands on the last form printed.
UPDATE talvo_ven.pedido SET codigo_representante = 1 WHERE sequencial_pedido IN (1, 2, 3) AND codigo_representante IS NULL;
INSERT INTO talvo_mat.nota_saida_sequencia (codigo_empresa, sequencia_nota) VALUES (1, 1005);

-- The agribusiness company's load 3 prints through the list channel (its branch is
-- neither meat nor soap): its order names a representative, the item of note 501 its
-- batch, and the company's counter stands on its last form.
UPDATE talvo_ven.pedido SET codigo_representante = 1 WHERE sequencial_pedido = 5 AND codigo_representante IS NULL;
INSERT INTO talvo_mat.nota_saida_sequencia (codigo_empresa, sequencia_nota) VALUES (2, 501);
INSERT INTO talvo_ven.item_pedido_lote (id_item_pedido_lote, sequencial_item_pedido, sequencial_pedido, peso, id_item_saida_produto) VALUES (90601, 8, 5, 12.5, 11);

-- The Monteiva firm's forms: their fiscal price list reads table 90, where load 1's
-- picanha and contra file stand above their invoiced price.
UPDATE talvo.config_talvo SET tabela_pauta = 90;
INSERT INTO talvo_ven.item_preco (sequencial_tabela_preco, sequencial_produto, preco) VALUES (90, 1, 65.00);
INSERT INTO talvo_ven.item_preco (sequencial_tabela_preco, sequencial_produto, preco) VALUES (90, 6, 50.00);

-- Printer ports of the billing types: sales, NS shipments; NA shipments have none.
INSERT INTO talvo_ven.tipo_faturamento (id_tipo_faturamento, descricao, porta_impressora) VALUES (3, 'VENDA', 'LPT1');
INSERT INTO talvo_ven.tipo_faturamento (id_tipo_faturamento, descricao, porta_impressora) VALUES (4, 'REMESSA NS', 'LPT2');

-- The Quebral form reads a note through its load item: the agribusiness company's note 6
-- of load 3 goes out as goods, its batch stands in the stock account.
INSERT INTO talvo_ven.item_romaneio (id_item_romaneio, sequencial_romaneio, sequencial_nota_saida, sequencial_pedido, tipo_item) VALUES (260, 3, 6, 5, 'GE');
DROP SEQUENCE talvo_ven.sq_item_romaneio;
CREATE SEQUENCE talvo_ven.sq_item_romaneio START WITH 400;
INSERT INTO talvo_ven.conta_corrente_produto (sequencial_conta_corrente, sequencial_produto, operacao, quantidade, peso) VALUES (260, 2, 'S', 12.5, 12.5);
UPDATE talvo_ven.item_pedido_lote SET sequencial_conta_corrente = 260 WHERE id_item_pedido_lote = 90601;
