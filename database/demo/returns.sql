-- Goods returns and dispatched boxes: the boxes dispatched on order 4, an open order
-- that can take them (as a return's replacement order would) and an earlier return
-- of order 2 with its returned product.

INSERT INTO talvo_ven.pedido (sequencial_pedido, numero_pedido, codigo_empresa, codigo_cliente, data_emissao, situacao, mercado, sequencial_categoria_pedido, id_especie_cobranca) VALUES (9102, 9102, 1, 1, TO_DATE('20/03/2025', 'DD/MM/YYYY'), 'A', 'I', 1, 1);
INSERT INTO talvo_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, sequencial_produto, quantidade, quantidade_peso, valor_unitario, desconto, modo_embarque, expedido) VALUES (91021, 9102, 1, 0, 0, 29.90, 0, 'B', 0);
INSERT INTO talvo_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, sequencial_produto, quantidade, quantidade_peso, valor_unitario, desconto, modo_embarque, expedido) VALUES (91022, 9102, 6, 0, 0, 48.50, 0, 'B', 0);

INSERT INTO talvo_ven.item_pedido_lote (id_item_pedido_lote, sequencial_item_pedido, numero_caixa, id_lote, peso, data_producao, sequencial_produto, quantidade, liberado, usuario_criacao) VALUES (91001, 7, '000123450001', 9101, 24.350, TO_DATE('05/03/2025', 'DD/MM/YYYY'), 1, 1, 1, 'TALVO');
INSERT INTO talvo_ven.item_pedido_lote (id_item_pedido_lote, sequencial_item_pedido, numero_caixa, id_lote, peso, data_producao, sequencial_produto, quantidade, liberado, usuario_criacao) VALUES (91002, 7, '000123450002', 9101, 23.980, TO_DATE('05/03/2025', 'DD/MM/YYYY'), 1, 1, 1, 'TALVO');
INSERT INTO talvo_ven.item_pedido_lote (id_item_pedido_lote, sequencial_item_pedido, numero_caixa, id_lote, peso, data_producao, sequencial_produto, quantidade, liberado, usuario_criacao) VALUES (91003, 7, '000123460001', 9102, 20.000, TO_DATE('06/03/2025', 'DD/MM/YYYY'), 1, 1, 1, 'TALVO');

INSERT INTO talvo_pcp.item_tabela_pcp (id_item_tabela_pcp, sif) VALUES (9101, 1234);
INSERT INTO talvo_pcp.lote_entrada (id_lote_entrada, numero_caixa, codigo_sif, id_item_tabela_pcp) VALUES (9101, '000123450001', 999, 9101);
INSERT INTO talvo_pcp.lote_entrada (id_lote_entrada, numero_caixa, codigo_sif, id_item_tabela_pcp) VALUES (9102, '000123460001', 1234, NULL);

INSERT INTO talvo_ven.devolucao_pedido (id_devolucao_pedido, sequencial_pedido, sequencial_nota_saida, codigo_motivo_devolucao, tipo_devolucao, data_devolucao, usuario_devolucao) VALUES (9101, 2, 2, 1, 'D', TO_DATE('15/03/2025', 'DD/MM/YYYY'), 'TALVO');
INSERT INTO talvo_ven.item_devolucao_pedido (id_item_devolucao_pedido, id_devolucao_pedido, sequencial_produto, quantidade_devolvida, desconto) VALUES (9101, 9101, 2, 10.500, 0);

-- The replacement order of a re-invoicing is typed by sales region: the demo's users work
-- in the region of customer 1, whose agent is representative 1 (entity 27) with his
-- category, price table and the customer's default collection species.
UPDATE talvo_ven.parametros SET filtro_digitacao_pedido = 'R', filtro_categoria_pedido = 0, tabela_preco_descentralizada = 0 WHERE codigo_empresa = 1;
INSERT INTO talvo_fin.regiao_venda (sequencial_regiao_venda, nome) VALUES (9101, 'GRANDE SAO PAULO');
INSERT INTO talvo_fin.regiao_usuario (sequencial_regiao_venda, usuario) VALUES (9101, 'TALVO');
INSERT INTO talvo_fin.regiao_usuario (sequencial_regiao_venda, usuario) VALUES (9101, 'DEMO');
INSERT INTO talvo_fin.regiao_representante (codigo_representante, sequencial_regiao_venda) VALUES (1, 9101);
UPDATE talvo_fin.cliente SET sequencial_regiao_venda = 9101 WHERE codigo_cliente = 1;
INSERT INTO talvo_fin.cliente_representante (codigo_cliente, codigo_representante) VALUES (1, 1);
INSERT INTO talvo_ven.categoria_pedido_representante (sequencial_categoria_pedido, codigo_representante) VALUES (1, 1);
INSERT INTO talvo_ven.tabela_preco (sequencial_tabela_preco, numero_tabela, descricao, codigo_empresa, cancelado) VALUES (90, 90, 'TABELA DE VENDAS', 1, 0);
INSERT INTO talvo_ven.tabela_preco_representante (sequencial_tabela_preco, codigo_representante) VALUES (90, 1);
INSERT INTO talvo_fin.especie_cobranca_cliente (id_especie_cobranca, codigo_cliente, padrao) VALUES (1, 1, 1);
INSERT INTO talvo_fin.especie_cobranca_repres (id_especie_cobranca, codigo_representante) VALUES (1, 1);

-- Sequences restart past the ids above.
DROP SEQUENCE talvo_ven.sq_pedido;
CREATE SEQUENCE talvo_ven.sq_pedido START WITH 9103;
DROP SEQUENCE talvo_ven.sq_item_pedido;
CREATE SEQUENCE talvo_ven.sq_item_pedido START WITH 91023;
DROP SEQUENCE talvo_ven.sq_item_pedido_lote;
CREATE SEQUENCE talvo_ven.sq_item_pedido_lote START WITH 91004;
DROP SEQUENCE talvo_ven.sq_devolucao_pedido;
CREATE SEQUENCE talvo_ven.sq_devolucao_pedido START WITH 9102;
DROP SEQUENCE talvo_ven.sq_item_devolucao_pedido;
CREATE SEQUENCE talvo_ven.sq_item_devolucao_pedido START WITH 9102;
