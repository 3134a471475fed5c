-- Demo data of the bank slips: agencies, the accounts' beneficiary codes and ranges
-- of bank numbers, the wallets and collection species of each bank, the banks'
-- observations with placeholders, titles of Itaú and of the Caixa account printed
-- by the automation route, and the e-mail of slips to the customers' finance
-- addresses.

-- Agencies; each account belongs to its bank through one.
INSERT INTO talvo_fin.agencia (sequencial_agencia, codigo_banco, codigo_agencia, digito_agencia, nome) VALUES (1, 1, '1234', '5', 'CAMPO GRANDE CENTRO');
INSERT INTO talvo_fin.agencia (sequencial_agencia, codigo_banco, codigo_agencia, digito_agencia, nome) VALUES (2, 237, '0456', '7', 'CAMPO GRANDE AFONSO PENA');
INSERT INTO talvo_fin.agencia (sequencial_agencia, codigo_banco, codigo_agencia, digito_agencia, nome) VALUES (3, 356, '0789', NULL, 'DOURADOS');
INSERT INTO talvo_fin.agencia (sequencial_agencia, codigo_banco, codigo_agencia, digito_agencia, nome) VALUES (4, 104, '0632', NULL, 'CAMPO GRANDE');
INSERT INTO talvo_fin.agencia (sequencial_agencia, codigo_banco, codigo_agencia, digito_agencia, nome) VALUES (5, 341, '1500', NULL, 'CAMPO GRANDE AV MATO GROSSO');

-- Itaú and its account.
INSERT INTO talvo_fin.banco (codigo_banco, nome, banco_correspondente, ano_quantidade_casas, descricao_vencimento, leiaute_pagfor, numero_inicial_remessa_pagfor, tipo_numeracao_boleto, numero_documento_boleto, local_pagamento, numero_boleto, sequencial_conta_corrente) VALUES (341, 'ITAU UNIBANCO S.A.', 0, 4, 'BOM PARA ', 'CNAB 240', 1, 'C', 'T', NULL, 0, 5);
INSERT INTO talvo_fin.conta_corrente (sequencial_conta_corrente, codigo_banco, codigo_empresa, nome, agencia, numero_conta, digito, ativa) VALUES (5, 341, 1, 'ITAU UNIBANCO S.A. - CC 45821-3', '1500', '45821', '3', 1);

-- How each bank numbers its slips and what it prints under the instructions.
UPDATE talvo_fin.banco SET tipo_numeracao_boleto = 'C', observacao_boleto = 'Apos o vencimento cobrar multa de <percentual multa>%. Protestar apos <dias protesto> dias do vencimento. Nota fiscal <numero nota>.' WHERE codigo_banco = 237;
UPDATE talvo_fin.banco SET tipo_numeracao_boleto = 'B', codigo_empresa_banco = '1234567', digito_empresa_banco = NULL, numero_boleto = 1000, observacao_boleto = 'Conceder abatimento de R$ <valor desconto> ate <data desconto>. Juros de <percentual mora diaria>% ao dia apos o vencimento' WHERE codigo_banco = 1;
UPDATE talvo_fin.banco SET tipo_numeracao_boleto = 'C' WHERE codigo_banco IN (356, 104);
UPDATE talvo_fin.banco SET html_boleto_cobrebemx = NULL WHERE codigo_banco = 104;

-- Beneficiary codes, agencies and ranges of the accounts.
UPDATE talvo_fin.conta_corrente SET sequencial_agencia = 1, id_tipo_conta = '1', codigo_empresa_banco = '1234567', aceite_cobranca = 'N', imprime_digito_verificador = 1, nosso_numero_ini = 1, nosso_numero_fim = 9999999, quantidade_resta_msg = 100, flag_mensagem = 1 WHERE sequencial_conta_corrente = 1;
UPDATE talvo_fin.conta_corrente SET sequencial_agencia = 2, id_tipo_conta = '1', codigo_cedente = '0012345', digito_cedente = '6', aceite_cobranca = 'N', imprime_digito_verificador = 1, numero_boleto = 200, nosso_numero_ini = 1, nosso_numero_fim = 99999, quantidade_resta_msg = 50, flag_mensagem = 1 WHERE sequencial_conta_corrente = 2;
UPDATE talvo_fin.conta_corrente SET sequencial_agencia = 3, id_tipo_conta = '1', codigo_cedente = '5566778', digito_cedente = '1', aceite_cobranca = 'S', imprime_digito_verificador = 1, numero_boleto = 30, nosso_numero_ini = 1, nosso_numero_fim = 5000, quantidade_resta_msg = 20, flag_mensagem = 1, imprime_endereco_cedente = 1, endereco = 'AVENIDA MARCELINO PIRES', numero = '2100', bairro = 'CENTRO', cidade = 'DOURADOS', uf = 'MS', cep = '79800-000' WHERE sequencial_conta_corrente = 3;
UPDATE talvo_fin.conta_corrente SET sequencial_agencia = 4, id_tipo_conta = '1', codigo_cedente = '123456', digito_cedente = '0', utiliza_cobrebemx = 1, numero_boleto = 500, nosso_numero_ini = 1, nosso_numero_fim = 999999, quantidade_resta_msg = 100, flag_mensagem = 1 WHERE sequencial_conta_corrente = 4;
UPDATE talvo_fin.conta_corrente SET sequencial_agencia = 5, id_tipo_conta = '1', codigo_cedente = '45821', digito_cedente = '3', aceite_cobranca = 'N', imprime_digito_verificador = 1, numero_boleto = 7300, nosso_numero_ini = 7001, nosso_numero_fim = 7999, quantidade_resta_msg = 100, flag_mensagem = 1, utiliza_observacao_boleto = 1, gerar_obs_padrao_variaveis = 1, observacao_boleto = 'Cliente <codigo cliente>. <dias protesto>.<valor abatimento>' WHERE sequencial_conta_corrente = 5;

-- Wallets, and a collection species per bank.
INSERT INTO talvo_fin.carteira (codigo_banco, codigo_carteira, descricao, carteira_impressao, especie_boleto, dias_protesto, tipo_cobranca_carteira) VALUES (237, '09', 'COBRANCA SIMPLES COM REGISTRO', '09', 'DM', 5, 0);
INSERT INTO talvo_fin.carteira (codigo_banco, codigo_carteira, descricao, carteira_impressao, especie_boleto, dias_protesto, tipo_cobranca_carteira) VALUES (1, '17', 'COBRANCA SIMPLES', '17', 'DM', NULL, 0);
INSERT INTO talvo_fin.carteira (codigo_banco, codigo_carteira, descricao, carteira_impressao, especie_boleto, dias_protesto, tipo_cobranca_carteira) VALUES (104, '1', 'COBRANCA REGISTRADA', 'RG', 'DM', 10, 0);
INSERT INTO talvo_fin.carteira (codigo_banco, codigo_carteira, descricao, carteira_impressao, especie_boleto, dias_protesto, tipo_cobranca_carteira) VALUES (341, '109', 'DIRETA ELETRONICA SEM EMISSAO', '109', 'DMI', 10, 0);
INSERT INTO talvo_fin.carteira (codigo_banco, codigo_carteira, descricao, carteira_impressao, especie_boleto, dias_protesto, tipo_cobranca_carteira) VALUES (356, '20', 'COBRANCA SIMPLES', '20', 'DM', NULL, 0);
UPDATE talvo_fin.especie_cobranca SET codigo_carteira = '09', tipo_identificador_boleto = 4, cobranca_registrada = 1 WHERE id_especie_cobranca = 1;
INSERT INTO talvo_fin.especie_cobranca (id_especie_cobranca, descricao, tipo, codigo_banco, multa, percentual_mora_diaria, tipo_integracao_api, codigo_carteira, cobranca_registrada) VALUES (4, 'BOLETO BANCO DO BRASIL', 'CO', 1, 2, 0.0333, 0, '17', 1);
INSERT INTO talvo_fin.especie_cobranca (id_especie_cobranca, descricao, tipo, codigo_banco, multa, percentual_mora_diaria, tipo_integracao_api, codigo_carteira, cobranca_registrada) VALUES (5, 'BOLETO CAIXA', 'CO', 104, 2, 0.0333, 0, '1', 1);
INSERT INTO talvo_fin.especie_cobranca (id_especie_cobranca, descricao, tipo, codigo_banco, multa, percentual_mora_diaria, tipo_integracao_api, codigo_carteira, cobranca_registrada) VALUES (6, 'BOLETO ITAU', 'CO', 341, 2, 0.0333, 0, '109', 1);
INSERT INTO talvo_fin.especie_cobranca (id_especie_cobranca, descricao, tipo, codigo_banco, multa, percentual_mora_diaria, tipo_integracao_api, codigo_carteira, cobranca_registrada) VALUES (7, 'BOLETO BANCO REAL', 'CO', 356, 2, 0.0333, 0, '20', 1);
UPDATE talvo_fin.titulo_receber SET id_especie_cobranca = 4 WHERE sequencial_titulo_receber IN (4, 5, 6);
UPDATE talvo_fin.titulo_receber SET id_especie_cobranca = 7 WHERE sequencial_titulo_receber = 7;

-- An abatement instruction.
INSERT INTO talvo_fin.instrucao_cobranca (codigo_instrucao_cobranca, descricao, campo_modificacao, tipo_complemento, tipo_modificacao) VALUES (4, 'CONCEDER ABATIMENTO', 'A', 'N', 'A');
INSERT INTO talvo_fin.instrucao_cobranca (codigo_instrucao_cobranca, descricao, campo_modificacao, tipo_complemento, tipo_modificacao) VALUES (5, 'CANCELAR ABATIMENTO', 'A', 'N', 'S');

-- Titles of Itaú and of the Caixa account on the automation route.
INSERT INTO talvo_fin.titulo_receber (sequencial_titulo_receber, codigo_empresa, codigo_empresa_local, numero_titulo, numero_titulo_banco, descricao_titulo, codigo_cliente, codigo_representante, sequencial_especie_titulo, id_especie_cobranca, codigo_banco, sequencial_conta_corrente, codigo_indice, codigo_empenho, origem, manual, data_emissao, data_vencimento, data_vencimento_original, valor, desconto, data_desconto, abatimento, multa, mora_diaria, situacao_aprovacao, usuario_criacao, data_criacao, usuario_aprova, data_aprova, retornado_carteira_cobranca) VALUES (17, 1, 1, '200006', '.', 'SUPERMERCADO BOM PRECO LTDA', 1, 1, 1, 6, 341, 5, 1, 3101, 'D', 1, TRUNC(SYSDATE) - 1, TRUNC(SYSDATE) + 20, TRUNC(SYSDATE) + 20, 3200.00, 2, TRUNC(SYSDATE) + 10, 0, 2, 1.0656, 'A', 'TALVO', TRUNC(SYSDATE) - 1, 'TALVO', TRUNC(SYSDATE) - 1, 0);
INSERT INTO talvo_fin.titulo_receber (sequencial_titulo_receber, codigo_empresa, codigo_empresa_local, numero_titulo, numero_titulo_banco, descricao_titulo, codigo_cliente, sequencial_especie_titulo, id_especie_cobranca, codigo_banco, sequencial_conta_corrente, codigo_indice, codigo_empenho, origem, manual, data_emissao, data_vencimento, data_vencimento_original, valor, desconto, abatimento, multa, mora_diaria, situacao_aprovacao, usuario_criacao, data_criacao, usuario_aprova, data_aprova, retornado_carteira_cobranca) VALUES (18, 1, 1, '200007', '.', 'ACOUGUE BOI GORDO LTDA', 2, 1, 5, 104, 4, 1, 3101, 'D', 1, TRUNC(SYSDATE) - 1, TRUNC(SYSDATE) + 25, TRUNC(SYSDATE) + 25, 1875.40, 0, 0, 2, 0.6245, 'A', 'TALVO', TRUNC(SYSDATE) - 1, 'TALVO', TRUNC(SYSDATE) - 1, 0);
INSERT INTO talvo_fin.titulo_receber (sequencial_titulo_receber, codigo_empresa, codigo_empresa_local, numero_titulo, numero_titulo_banco, descricao_titulo, codigo_cliente, codigo_representante, sequencial_especie_titulo, id_especie_cobranca, codigo_banco, sequencial_conta_corrente, codigo_indice, codigo_empenho, origem, manual, data_emissao, data_vencimento, data_vencimento_original, valor, desconto, abatimento, multa, mora_diaria, situacao_aprovacao, usuario_criacao, data_criacao, usuario_aprova, data_aprova, retornado_carteira_cobranca) VALUES (19, 1, 1, '200008', '.', 'DISTRIBUIDORA DE CARNES PANTANAL LTDA', 3, 1, 1, 6, 341, 5, 1, 3101, 'D', 1, TRUNC(SYSDATE), TRUNC(SYSDATE) + 35, TRUNC(SYSDATE) + 35, 6420.75, 0, 0, 2, 2.1381, 'A', 'TALVO', TRUNC(SYSDATE), 'TALVO', TRUNC(SYSDATE), 0);
INSERT INTO talvo_fin.instrucao_titulo (sequencial_instrucao_receber, sequencial_titulo_receber, codigo_instrucao_cobranca, complemento, data) VALUES (1, 19, 4, '150', TRUNC(SYSDATE));
DROP SEQUENCE talvo_fin.sq_titulo_receber;
CREATE SEQUENCE talvo_fin.sq_titulo_receber START WITH 20;

-- Slips are e-mailed by company 1 to the customers' finance addresses.
UPDATE talvo_fis.empresa SET email_financeiro = 'financeiro@frigoserra.com.br' WHERE codigo_empresa = 1;
INSERT INTO talvo.processo_notificacao (id_processo_notificacao, descricao, remetente_default) VALUES (1, 'FINANCEIRO', 'financeiro@frigoserra.com.br');
INSERT INTO talvo.auto_texto (id_auto_texto, id_processo_notificacao, assunto, mensagem) VALUES (1, 1, 'Boleto - <EMPRESA_RAZAO_SOCIAL>', 'Prezado cliente <CLIENTE_RAZAO_SOCIAL>, segue o boleto com vencimento em <TITULO_DATA_VENCIMENTO> (nota fiscal <TITULO_NUMERO_NOTA>). Anexo: <LISTA_ANEXO>');
UPDATE talvo_fin.parametros SET id_auto_texto = 1, imprime_comprovante_entrega = 0, caminho_imagens_cobrebemx = '/usr/share/talvo/cobrebemx' WHERE codigo_empresa = 1;
INSERT INTO talvo_ven.entidade_email (id_entidade_email, id_entidade, tipo_mail, email) VALUES (1, 1, 'FI', 'financeiro@bompreco.com.br');
INSERT INTO talvo_ven.entidade_email (id_entidade_email, id_entidade, tipo_mail, email) VALUES (2, 1, 'FI', 'contas.receber@bompreco.com.br');
INSERT INTO talvo_ven.entidade_email (id_entidade_email, id_entidade, tipo_mail, email) VALUES (3, 2, 'FI', 'boigordo@acougueboigordo.com.br');
INSERT INTO talvo_ven.entidade_email (id_entidade_email, id_entidade, tipo_mail, email) VALUES (4, 3, 'FA', 'faturamento@pantanalcarnes.com.br');
DROP SEQUENCE talvo_ven.sq_entidade_email;
CREATE SEQUENCE talvo_ven.sq_entidade_email START WITH 5;
UPDATE talvo_rh.funcionario SET modo_emissao_documento_edoc = 'I' WHERE username = 'TALVO';
UPDATE talvo_ven.parametros SET desconto_abatimento_boleto = 1 WHERE codigo_empresa = 1;
