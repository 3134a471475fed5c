-- Rows for the dialogs of the document windows.

-- EPEC notes beside 3005 (in processing): 3101 rejected, listed and marked by the EPEC
-- list; 3102 authorised, listed only once the list has processed it.
INSERT INTO talvo_nfe.nota_fiscal (id_nota_fiscal, codigo_empresa, origem, sequencial_nota, tipo_documento, especie, serie, numero_documento, data_emissao, data_saida_entrada, id_entidade_dest, sequencial_transportadora, valor_total, situacao, forma_emissao, emitente, chave_acesso, numero_protocolo, data_autorizacao, usuario_transmissao, usuario_criacao, data_criacao) VALUES (3101, 1, 'NS', NULL, 1, 'NFE', '1', 3101, TO_DATE('16/12/2026', 'DD/MM/YYYY'), TO_DATE('16/12/2026', 'DD/MM/YYYY'), 2, 1, 4350.00, 'R', '4', 0, '50261212345678000195550010000031014000031011', NULL, NULL, 'TALVO', 'TALVO', TO_DATE('16/12/2026 08:30:00', 'DD/MM/YYYY HH24:MI:SS'));
INSERT INTO talvo_nfe.nota_fiscal (id_nota_fiscal, codigo_empresa, origem, sequencial_nota, tipo_documento, especie, serie, numero_documento, data_emissao, data_saida_entrada, id_entidade_dest, sequencial_transportadora, valor_total, situacao, forma_emissao, emitente, chave_acesso, numero_protocolo, data_autorizacao, usuario_transmissao, usuario_criacao, data_criacao) VALUES (3102, 1, 'NS', NULL, 1, 'NFE', '1', 3102, TO_DATE('16/12/2026', 'DD/MM/YYYY'), TO_DATE('16/12/2026', 'DD/MM/YYYY'), 2, 1, 2175.00, 'A', '4', 0, '50261212345678000195550010000031024000031027', '150260000031027', TO_DATE('17/12/2026 09:12:00', 'DD/MM/YYYY HH24:MI:SS'), 'TALVO', 'TALVO', TO_DATE('16/12/2026 08:35:00', 'DD/MM/YYYY HH24:MI:SS'));

-- The company's own CT-e carrier: an entity with the company's tax number whose carrier
-- row issues transport documents.
INSERT INTO talvo_ven.entidade (id_entidade, codigo_entidade, nome, fantasia, tipo_entidade, cpf_cnpj, uf, ativa) VALUES (47, 47, 'FRIGORIFICO SERRA AZUL LTDA', 'SERRA AZUL TRANSPORTES', 'J', '12.345.678/0001-95', 'MS', 1);
INSERT INTO talvo_ven.transportadora (sequencial_transportadora, id_entidade, razao_social, cgc, uf, gerar_conhecimento_transporte) VALUES (47, 47, 'FRIGORIFICO SERRA AZUL LTDA', '12.345.678/0001-95', 'MS', 1);

-- Accepted voidings: NF-e series 1 of company 1, and CT-e series 1 of its carrier.
INSERT INTO talvo_mat.inutilizacao_nfe (id_inutilizacao_nfe, serie, numero_inicial, numero_final, data_criacao, usuario_criacao, motivo, codigo_empresa, numero_protocolo, indicador_operacao) VALUES (1, '1', 2950, 2952, TO_DATE('05/12/2026 14:20:00', 'DD/MM/YYYY HH24:MI:SS'), 'TALVO', 'NUMERACAO PULADA POR FALHA NA EMISSAO DO LOTE', 1, '150260000029501', 1);
INSERT INTO talvo_mat.inutilizacao_nfe (id_inutilizacao_nfe, serie, numero_inicial, numero_final, data_criacao, usuario_criacao, motivo, codigo_empresa, numero_protocolo, indicador_operacao) VALUES (2, '1', 2980, 2980, TO_DATE('10/12/2026 10:05:00', 'DD/MM/YYYY HH24:MI:SS'), 'TALVO', 'NOTA DIGITADA EM DUPLICIDADE E DESCARTADA', 1, '150260000029802', 1);
INSERT INTO talvo_fis.cte_inutilizacao (id_cte_inutilizacao, serie, numero_inicial, numero_final, data_criacao, usuario_criacao, motivo, codigo_empresa, numero_protocolo, id_entidade_emit) VALUES (1, '1', 120, 121, TO_DATE('08/12/2026 16:40:00', 'DD/MM/YYYY HH24:MI:SS'), 'TALVO', 'CONHECIMENTOS NAO EMITIDOS POR FALHA DO SISTEMA', 1, '150260000001201', 47);
DROP SEQUENCE talvo_mat.sq_inutilizacao_nfe;
CREATE SEQUENCE talvo_mat.sq_inutilizacao_nfe START WITH 3;
DROP SEQUENCE talvo_fis.sq_cte_inutilizacao;
CREATE SEQUENCE talvo_fis.sq_cte_inutilizacao START WITH 2;
