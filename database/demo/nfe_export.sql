-- NF-e text export: the web emitter's address of the demo companies, the conference
-- report switched on, and a folder for the file emitter's import files.
UPDATE talvo_ven.parametros SET ip_nfe = '127.0.0.1', porta_nfe = '8080', imprime_danfe_conferencia = 1, pasta_destino_nfe = '/tmp';
-- Bank slips print the original due date on the invoice's instalments.
UPDATE talvo_fin.especie_cobranca SET impressao_vencimento_fat = 'O' WHERE id_especie_cobranca = 1;
INSERT INTO talvo_fin.tipo_comissao (codigo_tipo_comissao, descricao, composicao) VALUES (1, 'SOBRE VENDAS', 'V');
INSERT INTO talvo_fin.tipo_comissao (codigo_tipo_comissao, descricao, composicao) VALUES (2, 'REPASSE', 'R');
INSERT INTO talvo_fin.representante_comissao (codigo_representante, codigo_tipo_comissao) SELECT codigo_representante, 1 FROM talvo_fin.representante;
