-- Settling receivable titles: the settlement types of the six kinds, the accounts
-- and switches of company 1's financial parameters, a type forbidden for a
-- collection species, and open titles of the returned order's customer (1): one
-- overdue, one with a discount date ahead, one with a rebate.
UPDATE talvo_fin.tipo_baixa SET receber = 1 WHERE codigo_tipo_baixa IN (1, 2);
INSERT INTO talvo_fin.tipo_baixa (codigo_tipo_baixa, descricao, tipo, receber) VALUES (4, 'CHEQUE PRE-DATADO', 'C', 1);
INSERT INTO talvo_fin.tipo_baixa (codigo_tipo_baixa, descricao, tipo, receber) VALUES (5, 'DESCONTO EM FOLHA', 'F', 1);
INSERT INTO talvo_fin.tipo_baixa (codigo_tipo_baixa, descricao, tipo, receber) VALUES (6, 'CANCELAMENTO DE TITULO', 'N', 1);
INSERT INTO talvo_fin.tipo_baixa (codigo_tipo_baixa, descricao, tipo, receber) VALUES (7, 'CONVERSAO DE TITULOS', 'V', 1);
-- The paying types of the payables' receipts, once the types exist (payables_receipts.sql runs before them).
UPDATE talvo_fin.tipo_baixa SET pagar = 1 WHERE codigo_tipo_baixa IN (1, 2, 4);
INSERT INTO talvo_fin.tipo_baixa_especie_cobranca (id_especie_cobranca, codigo_tipo_baixa) VALUES (2, 5);
INSERT INTO talvo_fin.historico_bancario (codigo_historico, descricao) VALUES (1, 'RECEBIMENTO DE TITULOS');

INSERT INTO talvo_fis.conta_contabil (codigo_conta_contabil, codigo_empresa, conta, descricao) VALUES (901, 1, 3401, 'JUROS RECEBIDOS');
INSERT INTO talvo_fis.conta_contabil (codigo_conta_contabil, codigo_empresa, conta, descricao) VALUES (902, 1, 3402, 'MULTAS RECEBIDAS');
INSERT INTO talvo_fis.conta_contabil (codigo_conta_contabil, codigo_empresa, conta, descricao) VALUES (903, 1, 4301, 'DESCONTOS CONCEDIDOS');
INSERT INTO talvo_fis.conta_contabil (codigo_conta_contabil, codigo_empresa, conta, descricao) VALUES (904, 1, 4302, 'ABATIMENTOS CONCEDIDOS');
UPDATE talvo_fin.parametros SET rec_acrescimo1 = 901, rec_acrescimo2 = 902, rec_desconto1 = 903, rec_desconto2 = 904,
  rec_acrescimo1_mora = 1, rec_acrescimo2_multa = 1, rec_desconto1_desconto_ate = 1, rec_desconto2_abatimento = 1
 WHERE codigo_empresa = 1;

INSERT INTO talvo_fin.titulo_receber (sequencial_titulo_receber, codigo_empresa, codigo_empresa_local, numero_titulo, numero_titulo_banco, codigo_cliente, sequencial_especie_titulo, id_especie_cobranca, codigo_indice, codigo_empenho, origem, manual, data_emissao, data_vencimento, data_vencimento_original, valor, desconto, data_desconto, abatimento, multa, mora_diaria, situacao_aprovacao, usuario_criacao, data_criacao, codigo_banco, sequencial_conta_corrente) VALUES (102, 1, 1, '300001', '.', 1, 1, 1, 1, 3202, 'D', 1, TRUNC(SYSDATE) - 40, TRUNC(SYSDATE) - 10, TRUNC(SYSDATE) - 10, 1500.00, 0, NULL, 0, 2, 0.4995, 'A', 'TALVO', TRUNC(SYSDATE) - 40, 237, 2);
INSERT INTO talvo_fin.titulo_receber (sequencial_titulo_receber, codigo_empresa, codigo_empresa_local, numero_titulo, numero_titulo_banco, codigo_cliente, sequencial_especie_titulo, id_especie_cobranca, codigo_indice, codigo_empenho, origem, manual, data_emissao, data_vencimento, data_vencimento_original, valor, desconto, data_desconto, abatimento, multa, mora_diaria, situacao_aprovacao, usuario_criacao, data_criacao, codigo_banco, sequencial_conta_corrente) VALUES (103, 1, 1, '300002', '.', 1, 1, 1, 1, 3202, 'D', 1, TRUNC(SYSDATE) - 5, TRUNC(SYSDATE) + 25, TRUNC(SYSDATE) + 25, 2400.00, 3, TRUNC(SYSDATE) + 5, 0, 2, 0.7992, 'A', 'TALVO', TRUNC(SYSDATE) - 5, 237, 2);
INSERT INTO talvo_fin.titulo_receber (sequencial_titulo_receber, codigo_empresa, codigo_empresa_local, numero_titulo, numero_titulo_banco, codigo_cliente, sequencial_especie_titulo, id_especie_cobranca, codigo_indice, codigo_empenho, origem, manual, data_emissao, data_vencimento, data_vencimento_original, valor, desconto, data_desconto, abatimento, multa, mora_diaria, situacao_aprovacao, usuario_criacao, data_criacao) VALUES (104, 1, 1, '300003', '.', 1, 1, 2, 1, 3202, 'D', 1, TRUNC(SYSDATE) - 5, TRUNC(SYSDATE) + 40, TRUNC(SYSDATE) + 40, 980.00, 0, NULL, 80.00, 2, 0.3263, 'A', 'TALVO', TRUNC(SYSDATE) - 5);
DROP SEQUENCE talvo_fin.sq_titulo_receber;
CREATE SEQUENCE talvo_fin.sq_titulo_receber START WITH 105;
DROP SEQUENCE talvo_fin.sq_movimento_bancario;
CREATE SEQUENCE talvo_fin.sq_movimento_bancario START WITH 100;

-- The bank and cheque settlement windows: the receipt history of company 1 with its
-- deposit species, the Itaú account proposed by the bank and cheque types, what
-- the settlement detail may change, and the administrator's reversal right.
INSERT INTO talvo_fin.especie_movimento (codigo_especie_movimento, descricao, tipo) VALUES ('DEP', 'DEPOSITO', 'C');
INSERT INTO talvo_fin.especie_movimento (codigo_especie_movimento, descricao, tipo) VALUES ('CHQ', 'CHEQUE', 'D');
UPDATE talvo_fin.historico_bancario SET codigo_especie_movimento = 'DEP', permite_alterar_especie = 1 WHERE codigo_historico = 1;
UPDATE talvo_fis.empresa SET codigo_historico_recebimento = 1 WHERE codigo_empresa = 1;
UPDATE talvo_fin.conta_corrente SET sequencial_agencia = 5 WHERE sequencial_conta_corrente = 5;
UPDATE talvo_fin.tipo_baixa SET sequencial_conta_corrente = 5, codigo_historico_bancario = 1, permite_alterar_conta = 1,
  permite_alterar_historico = 0 WHERE codigo_tipo_baixa IN (1, 4);
UPDATE talvo_fin.parametros SET rec_acrescimo1_permite_conta = 1, rec_acrescimo2_permite_conta = 1,
  rec_acrescimo1_permite_valor = 1, rec_acrescimo2_permite_valor = 1, rec_desconto1_permite_conta = 1,
  rec_desconto2_permite_conta = 1, rec_desconto1_permite_valor = 1, rec_desconto2_permite_valor = 1
 WHERE codigo_empresa = 1;
UPDATE talvo_rh.funcionario SET cancelar_liquidacao = 1 WHERE username = 'TALVO';
-- The species a conversion gives its new titles.
INSERT INTO talvo_fin.especie_titulo (sequencial_especie_titulo, codigo_especie, descricao, necessita_aprovacao) VALUES (640, 'NPR', 'NOTA PROMISSORIA', 0);
-- The cheque reader of two cashier stations of company 1 (used once
-- utiliza_leitor_cheque is 1): a serial reader on COM2, and one typing the line.
INSERT INTO talvo_pcp.parametro_balanca (codigo_empresa, estacao, tipo_leitor, porta_leitor, bits_segundos_leitor, bits_dados_leitor, bits_parada_leitor, paridade_leitor, controle_fluxo_leitor) VALUES (1, 'CAIXA01', 'S', 'COM2', 9600, 8, 1, 'Nenhum', 'Nenhum');
INSERT INTO talvo_pcp.parametro_balanca (codigo_empresa, estacao, tipo_leitor, porta_leitor, bits_segundos_leitor, bits_dados_leitor, bits_parada_leitor, paridade_leitor, controle_fluxo_leitor) VALUES (1, 'CAIXA02', 'L', NULL, NULL, NULL, NULL, NULL, NULL);
