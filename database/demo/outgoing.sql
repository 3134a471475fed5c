-- Outgoing notes of the editor: weighings and payment conditions of the demo notes, a
-- discount, ICMS groups for the products, payment conditions a customer situation
-- allows, and graphical invoice layouts (one with its template, one still empty).
-- Keys from 3201 up.

UPDATE talvo_ven.produto SET sequencial_grupo_icms = 3201 WHERE sequencial_grupo_icms IS NULL;
UPDATE talvo_ven.produto SET peso_bruto = 20.5 WHERE sequencial_produto = 6;
UPDATE talvo_ven.categoria_pedido SET frete_valor_fixo = 1, id_layout_nota_fiscal = 3201 WHERE sequencial_categoria_pedido = 1;
UPDATE talvo_fin.especie_cobranca SET sequencial_especie_titulo = 1, codigo_empenho = 3101 WHERE sequencial_especie_titulo IS NULL;
UPDATE talvo_fin.cliente SET sequencial_situacao_cliente = 3201 WHERE codigo_cliente IN (1, 2, 3, 4) AND sequencial_situacao_cliente IS NULL;

INSERT INTO talvo_ven.item_grupo_icms (sequencial_item_grupo_icms, sequencial_grupo_icms, sequencial_categoria_pedido, destino, codigo_natureza_operacao, aliquota, reducao) VALUES (3201, 3201, 1, 'CO', 5101, 17, 0);
INSERT INTO talvo_ven.item_grupo_icms (sequencial_item_grupo_icms, sequencial_grupo_icms, sequencial_categoria_pedido, destino, codigo_natureza_operacao, aliquota, reducao) VALUES (3202, 3201, 1, 'SE', 6101, 12, 0);
INSERT INTO talvo_ven.item_grupo_icms (sequencial_item_grupo_icms, sequencial_grupo_icms, sequencial_categoria_pedido, destino, codigo_natureza_operacao, aliquota, reducao) VALUES (3203, 3201, 1, 'S', 6101, 12, 0);
INSERT INTO talvo_ven.item_grupo_icms (sequencial_item_grupo_icms, sequencial_grupo_icms, sequencial_categoria_pedido, destino, codigo_natureza_operacao, aliquota, reducao) VALUES (3204, 3201, 2, 'CO', 5102, 17, 29.41);

INSERT INTO talvo_ven.condicao_pagamento (sequencial_condicao_pagamento, codigo_condicao_pagamento, descricao) VALUES (3201, '30/60', '30/60 DIAS');
INSERT INTO talvo_ven.condicao_pagamento (sequencial_condicao_pagamento, codigo_condicao_pagamento, descricao) VALUES (3202, '28', '28 DIAS');
INSERT INTO talvo_ven.condicao_pagamento (sequencial_condicao_pagamento, codigo_condicao_pagamento, descricao) VALUES (3203, '30/60/90', '30/60/90 DIAS');
INSERT INTO talvo_fin.condicao_situacao (sequencial_situacao_cliente, sequencial_condicao_pagamento) VALUES (3201, 3201);
INSERT INTO talvo_fin.condicao_situacao (sequencial_situacao_cliente, sequencial_condicao_pagamento) VALUES (3201, 3202);
INSERT INTO talvo_fin.condicao_situacao (sequencial_situacao_cliente, sequencial_condicao_pagamento) VALUES (3201, 3203);
INSERT INTO talvo_fin.cliente_representante (codigo_cliente, codigo_representante) VALUES (4, 1);

-- The agribusiness note 6: its item is weighed in two boxes (12.5 kg in all) and
-- it pays 30/60; the meat plant's note 2 pays 28 days.
UPDATE talvo_mat.nota_saida SET sequencial_condicao_pagamento = 3201 WHERE sequencial_nota_saida = 6 AND sequencial_condicao_pagamento IS NULL;
UPDATE talvo_mat.nota_saida SET sequencial_condicao_pagamento = 3202 WHERE sequencial_nota_saida = 2 AND sequencial_condicao_pagamento IS NULL;
INSERT INTO talvo_ven.item_saida_produto_lote (id_item_saida_produto_lote, id_item_saida_produto, id_lote, peso, numero_caixa, data_producao) VALUES (3211, 11, 88111, 6.200, 1, TO_DATE('10/03/2025', 'DD/MM/YYYY'));
INSERT INTO talvo_ven.item_saida_produto_lote (id_item_saida_produto_lote, id_item_saida_produto, id_lote, peso, numero_caixa, data_producao) VALUES (3212, 11, 88112, 6.300, 2, TO_DATE('10/03/2025', 'DD/MM/YYYY'));

-- The meat plant's generated note 2 shows a special discount, which its branch does not
-- subtract from the note's total.
INSERT INTO talvo_mat.nota_saida_desconto (id_nota_saida_desconto, sequencial_nota_saida, tipo, valor) VALUES (3204, 2, 'ES', 15.00);

INSERT INTO talvo_fis.layout_nota_fiscal (id_layout_nota_fiscal, descricao, layout) VALUES (3201, 'DANFE SIMPLIFICADO', '{"format":"talvo-report","version":1,"name":"DANFE SIMPLIFICADO","title":"Nota Fiscal","printIfEmpty":true,"page":{"paper":"A4","width":210,"height":297,"orientation":"portrait","margins":{"left":10,"top":10,"right":10,"bottom":10}},"body":{"dataSource":"RBpp_ItemNota","bands":[{"kind":"pageHeader","name":"Cabecalho","height":30,"components":[{"type":"dbText","name":"EmpresaRazao","left":0,"top":0,"width":120,"height":6,"dataSource":"RBpp_NotaFiscal","field":"RAZAO_SOCIAL_EMPRESA","displayFormat":""},{"type":"label","name":"RotuloNota","left":130,"top":0,"width":25,"height":6,"text":"NOTA FISCAL"},{"type":"dbText","name":"Numero","left":158,"top":0,"width":30,"height":6,"dataSource":"RBpp_NotaFiscal","field":"NOTA_SAIDA","displayFormat":""},{"type":"label","name":"RotuloCliente","left":0,"top":10,"width":25,"height":5,"text":"Destinatário:"},{"type":"dbText","name":"Cliente","left":26,"top":10,"width":120,"height":5,"dataSource":"RBpp_NotaFiscal","field":"RAZAO_SOCIAL","displayFormat":""},{"type":"label","name":"RotuloEmissao","left":130,"top":10,"width":25,"height":5,"text":"Emissão:"},{"type":"dbText","name":"Emissao","left":158,"top":10,"width":30,"height":5,"dataSource":"RBpp_NotaFiscal","field":"DATA_EMISSAO","displayFormat":"dd/mm/yyyy"},{"type":"shape","name":"LinhaCabecalho","left":0,"top":27,"width":190,"height":1,"shape":"horizontalLine"}]},{"kind":"columnHeader","name":"CabecalhoColunas","height":6,"components":[{"type":"label","name":"TituloCodigo","left":0,"top":0,"width":20,"height":5,"text":"Código"},{"type":"label","name":"TituloDescricao","left":22,"top":0,"width":90,"height":5,"text":"Descrição"},{"type":"label","name":"TituloQuantidade","left":114,"top":0,"width":24,"height":5,"text":"Qtde","align":"right"},{"type":"label","name":"TituloUnitario","left":140,"top":0,"width":24,"height":5,"text":"Unitário","align":"right"},{"type":"label","name":"TituloTotal","left":166,"top":0,"width":24,"height":5,"text":"Total","align":"right"}]},{"kind":"detail","name":"Detalhe","height":5,"components":[{"type":"dbText","name":"Codigo","left":0,"top":0,"width":20,"height":5,"dataSource":"","field":"CODIGO_PRODUTO","displayFormat":""},{"type":"dbText","name":"Descricao","left":22,"top":0,"width":90,"height":5,"dataSource":"","field":"DESCRICAO_PRODUTO","displayFormat":""},{"type":"dbText","name":"Quantidade","left":114,"top":0,"width":24,"height":5,"dataSource":"","field":"QUANTIDADE","displayFormat":",0.000","align":"right"},{"type":"dbText","name":"Unitario","left":140,"top":0,"width":24,"height":5,"dataSource":"","field":"VALOR_UNITARIO","displayFormat":",0.00","align":"right"},{"type":"dbText","name":"Total","left":166,"top":0,"width":24,"height":5,"dataSource":"","field":"VALOR_TOTAL","displayFormat":",0.00","align":"right"}]},{"kind":"summary","name":"Sumario","height":8,"components":[{"type":"label","name":"RotuloTotal","left":130,"top":1,"width":30,"height":5,"text":"Total da Nota:"},{"type":"dbText","name":"TotalNota","left":162,"top":1,"width":28,"height":5,"dataSource":"RBpp_NotaFiscal","field":"VALOR_TOTAL","displayFormat":",0.00","align":"right"}]}],"groups":[]}}');
INSERT INTO talvo_fis.layout_nota_fiscal (id_layout_nota_fiscal, descricao) VALUES (3202, 'NOTA FISCAL MODELO 1');

-- Sequences restart past the demo ids.
DROP SEQUENCE talvo_mat.sq_nota_saida_desconto;
CREATE SEQUENCE talvo_mat.sq_nota_saida_desconto START WITH 3300;
DROP SEQUENCE talvo_ven.sq_item_saida_produto_lote;
CREATE SEQUENCE talvo_ven.sq_item_saida_produto_lote START WITH 3300;
DROP SEQUENCE talvo_fis.sq_layout_nota_fiscal;
CREATE SEQUENCE talvo_fis.sq_layout_nota_fiscal START WITH 3300;
