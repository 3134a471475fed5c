-- The materials of the demo's sale products, enabled for invoicing, so that a stand-alone
-- note takes any of them as an item; the materials other scripts made for their products
-- are enabled too (this script runs after theirs, by its name).
INSERT INTO talvo_mat.material (codigo_material, descricao, nome, tipo_material, habilita_faturamento, codigo_unidade_medida) VALUES (100, 'PICANHA BOVINA', 'PICANHA BOVINA', 'P', 1, 'KG');
INSERT INTO talvo_mat.material (codigo_material, descricao, nome, tipo_material, habilita_faturamento, codigo_unidade_medida) VALUES (101, 'CONTRA FILE BOVINO', 'CONTRA FILE BOVINO', 'P', 1, 'KG');
INSERT INTO talvo_mat.material (codigo_material, descricao, nome, tipo_material, habilita_faturamento, codigo_unidade_medida) VALUES (102, 'ALCATRA BOVINA', 'ALCATRA BOVINA', 'P', 1, 'KG');
INSERT INTO talvo_mat.material (codigo_material, descricao, nome, tipo_material, habilita_faturamento, codigo_unidade_medida) VALUES (103, 'COSTELA BOVINA', 'COSTELA BOVINA', 'P', 1, 'KG');
INSERT INTO talvo_mat.material (codigo_material, descricao, nome, tipo_material, habilita_faturamento, codigo_unidade_medida) VALUES (104, 'FIGADO BOVINO', 'FIGADO BOVINO', 'P', 1, 'KG');
INSERT INTO talvo_mat.material (codigo_material, descricao, nome, tipo_material, habilita_faturamento, codigo_unidade_medida) VALUES (900, 'SUBPRODUTOS E EMBALAGENS', 'SUBPRODUTOS E EMBALAGENS', 'P', 1, 'KG');
UPDATE talvo_mat.material SET habilita_faturamento = 1 WHERE codigo_material IN (3101, 8601, 8602, 9201, 9202) AND habilita_faturamento IS NULL;
