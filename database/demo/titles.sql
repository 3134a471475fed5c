-- Demo data of the title editor's pages: collection instructions of each complement
-- type with the instructions given on titles, a shipment, follow-up comments of two
-- users with the sales parameters that let them be deleted, the instalment suffix of
-- the companies, and manual titles of company 1 (which requires approval) pending,
-- waiting, approved and rejected.

UPDATE talvo_fin.parametros SET separador_sufixo_parcela = '-', formato_sufixo_parcela = NULL WHERE codigo_empresa = 1;
UPDATE talvo_fin.parametros SET separador_sufixo_parcela = '/', formato_sufixo_parcela = '00' WHERE codigo_empresa = 2;
UPDATE talvo_ven.parametros SET bo_permite_usuario_excluir = 1, bo_permite_outros_excluir = 1 WHERE codigo_empresa = 1;
INSERT INTO talvo_ven.parametros_usuario_cobranca (codigo_empresa, usuario) VALUES (1, 'TALVO');
UPDATE talvo_rh.funcionario SET permite_excluir_instrucoes = 1 WHERE username = 'TALVO';
UPDATE talvo_rh.funcionario SET permite_excluir_instrucoes = 0 WHERE username = 'DEMO';

-- Instructions: a date, a text, a fixed complement, none, the discount and the species.
INSERT INTO talvo_fin.instrucao_cobranca (codigo_instrucao_cobranca, descricao, complemento, tipo_complemento, campo_modificacao, atualiza_titulo, necessita_aprovacao, visivel_titulo_receber, gera_remessa) VALUES (20, 'PRORROGAR VENCIMENTO', 1, 'D', 'V', 1, 0, 1, 1);
INSERT INTO talvo_fin.instrucao_cobranca (codigo_instrucao_cobranca, descricao, complemento, tipo_complemento, campo_modificacao, atualiza_titulo, necessita_aprovacao, visivel_titulo_receber, gera_remessa) VALUES (21, 'CONCEDER DESCONTO', 1, 'C', 'T', 1, 1, 1, 1);
INSERT INTO talvo_fin.instrucao_cobranca (codigo_instrucao_cobranca, descricao, complemento, tipo_complemento, campo_modificacao, atualiza_titulo, necessita_aprovacao, visivel_titulo_receber, gera_remessa) VALUES (22, 'PROTESTAR', 1, 'V', NULL, 0, 0, 1, 1);
INSERT INTO talvo_fin.instrucao_cobranca (codigo_instrucao_cobranca, descricao, complemento, tipo_complemento, campo_modificacao, atualiza_titulo, necessita_aprovacao, visivel_titulo_receber, gera_remessa) VALUES (23, 'SUSTAR PROTESTO', 0, NULL, NULL, 0, 0, 1, 1);
INSERT INTO talvo_fin.instrucao_cobranca (codigo_instrucao_cobranca, descricao, complemento, tipo_complemento, campo_modificacao, atualiza_titulo, necessita_aprovacao, visivel_titulo_receber, gera_remessa) VALUES (24, 'ALTERAR ESPECIE DE COBRANCA', 1, 'C', 'I', 1, 0, 1, 0);
INSERT INTO talvo_fin.instrucao_cobranca (codigo_instrucao_cobranca, descricao, complemento, tipo_complemento, campo_modificacao, atualiza_titulo, necessita_aprovacao, visivel_titulo_receber, gera_remessa) VALUES (25, 'TRANSFERIR EMPRESA LOCAL', 1, 'C', 'L', 1, 0, 1, 0);
INSERT INTO talvo_fin.instrucao_cobranca_usuario (codigo_instrucao_cobranca, usuario) VALUES (25, 'TALVO');

-- A shipment, and instructions given on title 8: one sent to the bank, one typed.
INSERT INTO talvo_fin.remessa (sequencial_remessa, numero_remessa, data_remessa, codigo_banco) VALUES (1, 15, TRUNC(SYSDATE) - 4, 237);
INSERT INTO talvo_fin.instrucao_titulo (sequencial_instrucao_receber, sequencial_titulo_receber, codigo_instrucao_cobranca, origem, complemento, data, usuario, usuario_criacao, observacao, data_criacao, sequencial_remessa) VALUES (10, 8, 22, 'M', '.', TRUNC(SYSDATE) - 5, 1, 'TALVO', 'PROTESTO PEDIDO PELO GERENTE', TRUNC(SYSDATE) - 5, 1);
INSERT INTO talvo_fin.instrucao_titulo (sequencial_instrucao_receber, sequencial_titulo_receber, codigo_instrucao_cobranca, origem, complemento, data, usuario, usuario_criacao, observacao, data_criacao) VALUES (11, 8, 20, 'M', '30/' || TO_CHAR(SYSDATE + 40, 'MM/YYYY'), TRUNC(SYSDATE) - 1, 1, 'TALVO', NULL, TRUNC(SYSDATE) - 1);
DROP SEQUENCE talvo_fin.sq_instrucao_titulo;
CREATE SEQUENCE talvo_fin.sq_instrucao_titulo START WITH 12;

-- Follow-up comments of two users on the overdue title 9.
INSERT INTO talvo_fin.comentario_titulo_receber (id_comentario_titulo_receber, sequencial_titulo_receber, data_ocorrencia, data_prox_ocorrencia, comentario, usuario) VALUES (1, 9, SYSDATE - 6, TRUNC(SYSDATE) + 2, 'CLIENTE PROMETEU PAGAR NA PROXIMA SEMANA', 'TALVO');
INSERT INTO talvo_fin.comentario_titulo_receber (id_comentario_titulo_receber, sequencial_titulo_receber, data_ocorrencia, data_prox_ocorrencia, comentario, usuario) VALUES (2, 9, SYSDATE - 1, NULL, 'LIGADO NOVAMENTE, FINANCEIRO NAO ATENDEU', 'DEMO');
DROP SEQUENCE talvo_fin.sq_comentario_titulo_receber;
CREATE SEQUENCE talvo_fin.sq_comentario_titulo_receber START WITH 3;

-- Manual titles of company 1 in each approval state but approved (title 8 is).
INSERT INTO talvo_fin.titulo_receber (sequencial_titulo_receber, codigo_empresa, codigo_empresa_local, numero_titulo, numero_titulo_banco, descricao_titulo, codigo_cliente, sequencial_especie_titulo, id_especie_cobranca, codigo_banco, sequencial_conta_corrente, codigo_indice, codigo_empenho, origem, manual, data_emissao, data_vencimento, data_vencimento_original, valor, desconto, abatimento, multa, mora_diaria, valor_fechamento_cambio, situacao_aprovacao, usuario_criacao, data_criacao, retornado_carteira_cobranca) VALUES (30, 1, 1, '300001-1', '.', 'SUPERMERCADO BOM PRECO LTDA', 1, 1, 1, 237, 2, 1, 3202, 'D', 1, TRUNC(SYSDATE), TRUNC(SYSDATE) + 30, TRUNC(SYSDATE) + 30, 2400.00, 0, 0, 2, 0.7992, 0, 'P', 'TALVO', TRUNC(SYSDATE), 0);
INSERT INTO talvo_fin.titulo_receber (sequencial_titulo_receber, codigo_empresa, codigo_empresa_local, numero_titulo, numero_titulo_banco, descricao_titulo, codigo_cliente, sequencial_especie_titulo, id_especie_cobranca, codigo_banco, sequencial_conta_corrente, codigo_indice, codigo_empenho, origem, manual, data_emissao, data_vencimento, data_vencimento_original, valor, desconto, abatimento, multa, mora_diaria, valor_fechamento_cambio, situacao_aprovacao, usuario_criacao, data_criacao, retornado_carteira_cobranca) VALUES (31, 1, 1, '300002', '.', 'ACOUGUE BOI GORDO LTDA', 2, 1, 1, 237, 2, 1, 3202, 'D', 1, TRUNC(SYSDATE) - 1, TRUNC(SYSDATE) + 20, TRUNC(SYSDATE) + 20, 1750.00, 0, 0, 2, 0.5828, 0, 'N', 'DEMO', TRUNC(SYSDATE) - 1, 0);
INSERT INTO talvo_fin.titulo_receber (sequencial_titulo_receber, codigo_empresa, codigo_empresa_local, numero_titulo, numero_titulo_banco, descricao_titulo, codigo_cliente, sequencial_especie_titulo, id_especie_cobranca, codigo_banco, sequencial_conta_corrente, codigo_indice, codigo_empenho, origem, manual, data_emissao, data_vencimento, data_vencimento_original, valor, desconto, abatimento, multa, mora_diaria, valor_fechamento_cambio, situacao_aprovacao, usuario_criacao, data_criacao, usuario_aprova, data_aprova, retornado_carteira_cobranca) VALUES (32, 1, 1, '300003', '.', 'DISTRIBUIDORA DE CARNES PANTANAL LTDA', 3, 1, 1, 237, 2, 1, 3201, 'D', 1, TRUNC(SYSDATE) - 3, TRUNC(SYSDATE) + 10, TRUNC(SYSDATE) + 10, 980.00, 0, 0, 2, 0.3263, 0, 'R', 'DEMO', TRUNC(SYSDATE) - 3, 'TALVO', TRUNC(SYSDATE) - 2, 0);
