-- Collection instructions: the company's instruction codes for goods returns, the
-- species sent electronically, the duplicate species remitted to the bank, and a
-- closed load folder whose titles the instruction window lists.
UPDATE talvo_fin.parametros SET codigo_instrucao_parcial = 4, codigo_instrucao_integral = 4, instrucao_parcial_deposito = 21, instrucao_integral_deposito = 21, classificacao_sem_envio = 21, classificacao_com_envio = 4, devolucao_outra_venda_c_envio = 4, devolucao_outra_venda_s_envio = 21 WHERE codigo_empresa = 1;
UPDATE talvo_fin.especie_cobranca SET cobranca_eletronica = 1 WHERE id_especie_cobranca = 1;
UPDATE talvo_fin.especie_titulo SET remessa_bancaria = 1 WHERE codigo_especie = 'DUP';
UPDATE talvo_ven.romaneio SET data_baixa = TO_DATE('15/03/2025', 'DD/MM/YYYY') WHERE sequencial_romaneio = 1;
-- Bank register: Banco do Brasil's slip configuration was homologated (its account 1,
-- card species, so no slip run meets it), so its code and name are locked; Bradesco
-- keeps them open. Financial products, and the statement histories of both banks.
INSERT INTO talvo_fin.homologacao_boleto (id_homologacao_boleto, id_especie_cobranca, sequencial_conta_corrente, versao_patch, homologado) VALUES (1, 3, 1, '2025.03', 1);
UPDATE talvo_fin.banco SET home_page = 'www.bb.com.br', codigo_ispb = '00000000', versao_leiaute_arquivo_pagfor = '089', densidade_gravacao_pagfor = '01600', remessa_pagamento_eletronico = 'c:\pagfor\bb\remessa', retorno_pagamento_eletronico = 'c:\pagfor\bb\retorno', quantidade_linhas = 24, largura = 80, quantidade_cheques = 1, linha_valor = 2, coluna_valor = 60, linha_extenso1 = 4, coluna_extenso1 = 12, linha_extenso2 = 5, coluna_extenso2 = 2, linha_nominal = 7, coluna_nominal = 8, linha_data = 9, coluna_data = 36, linha_ano = 9, coluna_ano = 62 WHERE codigo_banco = 1;
UPDATE talvo_fin.banco SET home_page = 'www.bradesco.com.br', codigo_ispb = '60746948', remessa_pagamento_eletronico = 'c:\pagfor\bradesco\remessa', retorno_pagamento_eletronico = 'c:\pagfor\bradesco\retorno' WHERE codigo_banco = 237;
INSERT INTO talvo_fin.produto_financeiro (id_produto_financeiro, descricao) VALUES (1, 'CDB - CERTIFICADO DE DEPOSITO BANCARIO');
INSERT INTO talvo_fin.produto_financeiro (id_produto_financeiro, descricao) VALUES (2, 'FUNDO DE INVESTIMENTO RENDA FIXA');
INSERT INTO talvo_fin.produto_financeiro (id_produto_financeiro, descricao) VALUES (3, 'CAPITAL DE GIRO');
INSERT INTO talvo_fin.produto_financeiro (id_produto_financeiro, descricao) VALUES (4, 'CONTA GARANTIDA');
INSERT INTO talvo_fin.banco_produto_financeiro (id_banco_produto_financeiro, id_produto_financeiro, codigo_banco) VALUES (1, 1, 1);
INSERT INTO talvo_fin.banco_produto_financeiro (id_banco_produto_financeiro, id_produto_financeiro, codigo_banco) VALUES (2, 3, 1);
INSERT INTO talvo_fin.banco_produto_financeiro (id_banco_produto_financeiro, id_produto_financeiro, codigo_banco) VALUES (3, 4, 237);
INSERT INTO talvo_fin.especie_movimento (codigo_especie_movimento, descricao, tipo) VALUES ('CRE', 'CREDITO EM CONTA', 'C');
INSERT INTO talvo_fin.especie_movimento (codigo_especie_movimento, descricao, tipo) VALUES ('TAR', 'TARIFA BANCARIA', 'D');
INSERT INTO talvo_fin.historico_bancario (codigo_historico, descricao, codigo_especie_movimento) VALUES (21, 'DEPOSITO EM CONTA', 'CRE');
INSERT INTO talvo_fin.historico_bancario (codigo_historico, descricao, codigo_especie_movimento) VALUES (22, 'PIX RECEBIDO', 'CRE');
INSERT INTO talvo_fin.historico_bancario (codigo_historico, descricao, codigo_especie_movimento) VALUES (23, 'TARIFA DE MANUTENCAO', 'TAR');
INSERT INTO talvo_fin.historico_bancario (codigo_historico, descricao, codigo_especie_movimento) VALUES (24, 'ESTORNO DE TARIFA', 'TAR');
INSERT INTO talvo_fin.historico_conciliacao_extrato (id_histor_conciliacao_extrato, codigo_banco, historico_correspondente, codigo_historico_bancario, codigo_historico_bancario_deb, forma_busca_hist_bancario, atualiza_extrato) VALUES (1, 1, 'DEPOSITO ONLINE', 21, NULL, 0, 1);
INSERT INTO talvo_fin.historico_conciliacao_extrato (id_histor_conciliacao_extrato, codigo_banco, historico_correspondente, codigo_historico_bancario, codigo_historico_bancario_deb, forma_busca_hist_bancario, atualiza_extrato) VALUES (2, 1, 'PIX - RECEBIDO', 22, NULL, 1, 1);
INSERT INTO talvo_fin.historico_conciliacao_extrato (id_histor_conciliacao_extrato, codigo_banco, historico_correspondente, codigo_historico_bancario, codigo_historico_bancario_deb, forma_busca_hist_bancario, atualiza_extrato) VALUES (3, 1, 'TARIFA PACOTE SERVICOS', NULL, 23, 0, 0);
INSERT INTO talvo_fin.historico_conciliacao_extrato (id_histor_conciliacao_extrato, codigo_banco, historico_correspondente, codigo_historico_bancario, codigo_historico_bancario_deb, forma_busca_hist_bancario, atualiza_extrato) VALUES (4, 237, 'TRANSF AUTORIZ DEP', 21, 24, 1, 1);
