-- Demo data of accounts payable: currencies and their values, title species and who
-- may use them, the financial parameters of both companies, suppliers, and payable
-- titles in every state: open, overdue, visaed, approved, settled through the bank,
-- in dollars, waiting for an electronic payment's return, and titles that refund
-- goods returns. Dates follow the day the demo database is made.

UPDATE talvo_rh.funcionario SET visualizar_titulo_pagar = 1, alterar_distribuicao = 1 WHERE username = 'TALVO';
UPDATE talvo_rh.funcionario SET visualizar_titulo_pagar = 0, alterar_distribuicao = 0 WHERE username = 'DEMO';

INSERT INTO talvo_fin.cotacao_indice (codigo_indice, data, valor) VALUES (2, TRUNC(SYSDATE) - 30, 5.1250);
INSERT INTO talvo_fin.cotacao_indice (codigo_indice, data, valor) VALUES (2, TRUNC(SYSDATE) - 1, 5.4380);
INSERT INTO talvo_fin.cotacao_indice (codigo_indice, data, valor) VALUES (3, TRUNC(SYSDATE) - 1, 5.9120);

INSERT INTO talvo_fin.especie_titulo_usuario (id_especie_titulo, usuario) VALUES (1, 'TALVO');
INSERT INTO talvo_fin.especie_titulo_usuario (id_especie_titulo, usuario) VALUES (4, 'TALVO');
INSERT INTO talvo_fin.especie_titulo_usuario (id_especie_titulo, usuario) VALUES (5, 'TALVO');
INSERT INTO talvo_fin.especie_titulo_usuario (id_especie_titulo, usuario) VALUES (3, 'TALVO');
INSERT INTO talvo_fin.especie_titulo_usuario (id_especie_titulo, usuario) VALUES (1, 'DEMO');
INSERT INTO talvo_fin.especie_titulo_usuario (id_especie_titulo, usuario) VALUES (4, 'DEMO');


INSERT INTO talvo_fin.tipo_contrato (id_tipo_contrato, descricao, tipo) VALUES (1, 'FORNECIMENTO', 'FO');
INSERT INTO talvo_fin.tipo_contrato (id_tipo_contrato, descricao, tipo) VALUES (2, 'COMPRA DE GADO', 'CG');
INSERT INTO talvo_fin.contrato (id_contrato, id_tipo_contrato, codigo_fornecedor, descricao) VALUES (1, 2, 101, 'COMPRA DE BOIS GORDOS - SAFRA');

INSERT INTO talvo_fin.ocorrencia_pagar (id_ocorrencia_pagar, descricao, tipo_complemento, campo_modificacao, tipo_modificacao, atualiza_titulo) VALUES (1, 'ABATIMENTO CONCEDIDO', 'N', 'A', 'A', 1);
INSERT INTO talvo_fin.ocorrencia_pagar (id_ocorrencia_pagar, descricao, tipo_complemento, campo_modificacao, tipo_modificacao, atualiza_titulo) VALUES (2, 'PRORROGACAO DE VENCIMENTO', 'D', 'V', 'A', 1);

-- Suppliers: cattle ranchers, packaging, freight, and customers refunded for returns.
INSERT INTO talvo_ven.entidade (id_entidade, codigo_entidade, nome, fantasia, tipo_entidade, cpf_cnpj, uf, id_pais, ativa) VALUES (10101, 10101, 'AGROPECUARIA SANTA LUZIA LTDA', 'FAZENDA SANTA LUZIA', 'J', '11.222.333/0001-81', 'MS', 1058, 1);
INSERT INTO talvo_mat.fornecedor (codigo_fornecedor, razao_social, nome_fantasia, tipo_pessoa, cgc, situacao, codigo_banco, codigo_agencia, digito_agencia, conta_corrente_fornecedor, digito_conta_corrente, id_entidade) VALUES (101, 'AGROPECUARIA SANTA LUZIA LTDA', 'FAZENDA SANTA LUZIA', 'J', '11.222.333/0001-81', 'A', 1, '1234', '5', '998877', '1', 10101);
INSERT INTO talvo_ven.entidade (id_entidade, codigo_entidade, nome, fantasia, tipo_entidade, cpf_cnpj, uf, id_pais, ativa) VALUES (10102, 10102, 'EMBALAGENS PANTANEIRA LTDA', 'PANTANEIRA EMBALAGENS', 'J', '22.333.444/0002-62', 'MS', 1058, 1);
INSERT INTO talvo_mat.fornecedor (codigo_fornecedor, razao_social, nome_fantasia, tipo_pessoa, cgc, situacao, codigo_banco, codigo_agencia, digito_agencia, conta_corrente_fornecedor, digito_conta_corrente, id_entidade) VALUES (102, 'EMBALAGENS PANTANEIRA LTDA', 'PANTANEIRA EMBALAGENS', 'J', '22.333.444/0002-62', 'A', 237, '0456', '7', '112233', '4', 10102);
INSERT INTO talvo_mat.fornecedor (codigo_fornecedor, razao_social, nome_fantasia, tipo_pessoa, cgc, situacao, id_entidade, codigo_banco, codigo_agencia, conta_corrente_fornecedor) VALUES (103, 'TRANSPORTES RODOBOI LTDA', 'RODOBOI', 'J', '65.498.732/0001-07', 'A', 5, 104, '0632', '00045612');
INSERT INTO talvo_mat.fornecedor (codigo_fornecedor, razao_social, nome_fantasia, tipo_pessoa, cgc, situacao) VALUES (104, 'SAL MINERAL CERRADO LTDA', 'CERRADO SAL', 'J', '33.444.555/0002-62', 'I');
INSERT INTO talvo_ven.entidade (id_entidade, codigo_entidade, nome, fantasia, tipo_entidade, cpf_cnpj, uf, id_pais, ativa) VALUES (10105, 10105, 'NUTRIVET IMPORTACAO E EXPORTACAO LTDA', 'NUTRIVET', 'J', '44.555.666/0002-62', 'MS', 1058, 1);
INSERT INTO talvo_mat.fornecedor (codigo_fornecedor, razao_social, nome_fantasia, tipo_pessoa, cgc, situacao, id_entidade) VALUES (105, 'NUTRIVET IMPORTACAO E EXPORTACAO LTDA', 'NUTRIVET', 'J', '44.555.666/0002-62', 'A', 10105);
INSERT INTO talvo_mat.fornecedor (codigo_fornecedor, razao_social, nome_fantasia, tipo_pessoa, cgc, situacao, id_entidade) VALUES (106, 'SUPERMERCADO BOM PRECO LTDA', 'BOM PRECO', 'J', '45.678.912/0001-55', 'A', 1);
INSERT INTO talvo_mat.fornecedor (codigo_fornecedor, razao_social, nome_fantasia, tipo_pessoa, cgc, situacao, id_entidade) VALUES (107, 'ACOUGUE BOI GORDO LTDA', 'BOI GORDO', 'J', '78.912.345/0001-09', 'A', 2);

-- Titles. Open and not yet due.
INSERT INTO talvo_fin.titulo_pagar (sequencial_titulo_pagar, codigo_empresa, codigo_empresa_local, codigo_fornecedor, sequencial_especie_titulo, codigo_indice, numero_titulo, numero_titulo_banco, data_emissao, data_vencimento_original, data_vencimento, valor, origem, situacao_aprovacao, modalidade_pagamento, tipo_desconto, usuario_criacao, codigo_usuario, data_criacao, observacao) VALUES (1, 1, 1, 101, 1, 1, '004512-1', '.', TRUNC(SYSDATE) - 3, TRUNC(SYSDATE) + 27, TRUNC(SYSDATE) + 27, 184500.00, 'T', 'N', '00', 'P', 'TALVO', 0, TRUNC(SYSDATE) - 3, 'COMPRA DE 60 BOIS GORDOS - LOTE 14');
UPDATE talvo_fin.titulo_pagar SET id_contrato = 1 WHERE sequencial_titulo_pagar = 1;
INSERT INTO talvo_fin.titulo_pagar (sequencial_titulo_pagar, codigo_empresa, codigo_empresa_local, codigo_fornecedor, sequencial_especie_titulo, codigo_indice, numero_titulo, numero_titulo_banco, data_emissao, data_vencimento_original, data_vencimento, valor, multa, mora_diaria, origem, situacao_aprovacao, modalidade_pagamento, tipo_desconto, usuario_criacao, codigo_usuario, data_criacao) VALUES (2, 1, 1, 102, 5, 1, 'NF 88213', '.', TRUNC(SYSDATE) - 10, TRUNC(SYSDATE) + 5, TRUNC(SYSDATE) + 5, 12840.75, 2, 0.033, 'M', 'N', '00', 'P', 'TALVO', 0, TRUNC(SYSDATE) - 10);
INSERT INTO talvo_fin.titulo_pagar (sequencial_titulo_pagar, codigo_empresa, codigo_empresa_local, codigo_fornecedor, sequencial_especie_titulo, codigo_indice, numero_titulo, numero_titulo_banco, data_emissao, data_vencimento_original, data_vencimento, valor, origem, situacao_aprovacao, modalidade_pagamento, tipo_desconto, usuario_criacao, codigo_usuario, data_criacao, sequencial_nota_entrada) VALUES (3, 1, 1, 105, 4, 1, 'NF 1207', '.', TRUNC(SYSDATE) - 2, TRUNC(SYSDATE), TRUNC(SYSDATE), 3260.00, 'M', 'N', '00', 'P', 'DEMO', 0, TRUNC(SYSDATE) - 2, 501);
-- Overdue, with fine and daily interest.
INSERT INTO talvo_fin.titulo_pagar (sequencial_titulo_pagar, codigo_empresa, codigo_empresa_local, codigo_fornecedor, sequencial_especie_titulo, codigo_indice, numero_titulo, numero_titulo_banco, data_emissao, data_vencimento_original, data_vencimento, valor, multa, mora_diaria, despesas, origem, situacao_aprovacao, modalidade_pagamento, tipo_desconto, usuario_criacao, codigo_usuario, data_criacao) VALUES (4, 1, 1, 103, 4, 1, 'CTE 3391', '.', TRUNC(SYSDATE) - 40, TRUNC(SYSDATE) - 12, TRUNC(SYSDATE) - 12, 4720.00, 2, 0.033, 15.50, 'D', 'N', '00', 'P', 'TALVO', 0, TRUNC(SYSDATE) - 40);
-- Visaed and approved titles (approval control is off in the demo configuration).
INSERT INTO talvo_fin.titulo_pagar (sequencial_titulo_pagar, codigo_empresa, codigo_empresa_local, codigo_fornecedor, sequencial_especie_titulo, codigo_indice, numero_titulo, numero_titulo_banco, data_emissao, data_vencimento_original, data_vencimento, valor, origem, situacao_aprovacao, modalidade_pagamento, tipo_desconto, usuario_criacao, codigo_usuario, data_criacao) VALUES (5, 1, 1, 102, 1, 1, '000781-2', '.', TRUNC(SYSDATE) - 8, TRUNC(SYSDATE) + 22, TRUNC(SYSDATE) + 22, 9860.40, 'D', 'V', '00', 'P', 'TALVO', 0, TRUNC(SYSDATE) - 8);
INSERT INTO talvo_fin.titulo_pagar (sequencial_titulo_pagar, codigo_empresa, codigo_empresa_local, codigo_fornecedor, sequencial_especie_titulo, codigo_indice, numero_titulo, numero_titulo_banco, data_emissao, data_vencimento_original, data_vencimento, valor, desconto, data_desconto, origem, situacao_aprovacao, modalidade_pagamento, tipo_desconto, usuario_criacao, codigo_usuario, data_criacao, usuario_aprovacao_pagto, data_aprovacao_pagto) VALUES (6, 1, 1, 101, 1, 1, '004513-1', '34191.75008', TRUNC(SYSDATE) - 6, TRUNC(SYSDATE) + 14, TRUNC(SYSDATE) + 14, 96300.00, 1.5, TRUNC(SYSDATE) + 10, 'D', 'A', '31', 'P', 'TALVO', 0, TRUNC(SYSDATE) - 6, 'TALVO', TRUNC(SYSDATE) - 1);
INSERT INTO talvo_fin.titulo_pagar_aprovacao (id_titulo_pagar_aprovacao, sequencial_titulo_pagar, tipo, usuario, data) VALUES (1, 5, 'V', 'DEMO', TRUNC(SYSDATE) - 2 + 10/24);
INSERT INTO talvo_fin.titulo_pagar_aprovacao (id_titulo_pagar_aprovacao, sequencial_titulo_pagar, tipo, usuario, data) VALUES (2, 6, 'V', 'DEMO', TRUNC(SYSDATE) - 3 + 9/24);
INSERT INTO talvo_fin.titulo_pagar_aprovacao (id_titulo_pagar_aprovacao, sequencial_titulo_pagar, tipo, usuario, data) VALUES (3, 6, 'A', 'TALVO', TRUNC(SYSDATE) - 1 + 16.5/24);
INSERT INTO talvo_fin.titulo_pagar_modalidade (id_titulo_pagar_modalidade, sequencial_titulo_pagar, codigo_banco_modalidade, modalidade_pagamento, descricao_modalidade, valor) VALUES (1, 6, 1, '31', 'PAGAMENTO DE TITULOS', 96300.00);
-- Waiting for the bank's return of an electronic payment.
INSERT INTO talvo_fin.item_pagamento_eletronico (id_item_pagamento_eletronico, sequencial_titulo_pagar, data_remessa, retorno) VALUES (1, 6, TRUNC(SYSDATE), NULL);
-- Settled through the bank: one payment, and one paid in two parts from two accounts.
INSERT INTO talvo_fin.titulo_pagar (sequencial_titulo_pagar, codigo_empresa, codigo_empresa_local, codigo_fornecedor, sequencial_especie_titulo, codigo_indice, numero_titulo, numero_titulo_banco, data_emissao, data_vencimento_original, data_vencimento, valor, valor_pago, data_baixa, usuario_baixa, origem, situacao_aprovacao, modalidade_pagamento, tipo_desconto, usuario_criacao, codigo_usuario, data_criacao) VALUES (7, 1, 1, 102, 5, 1, 'NF 87002', '.', TRUNC(SYSDATE) - 45, TRUNC(SYSDATE) - 15, TRUNC(SYSDATE) - 15, 7410.00, 7410.00, TRUNC(SYSDATE) - 15, 'TALVO', 'M', 'A', '00', 'P', 'TALVO', 0, TRUNC(SYSDATE) - 45);
INSERT INTO talvo_fin.titulo_pagar (sequencial_titulo_pagar, codigo_empresa, codigo_empresa_local, codigo_fornecedor, sequencial_especie_titulo, codigo_indice, numero_titulo, numero_titulo_banco, data_emissao, data_vencimento_original, data_vencimento, valor, valor_pago, data_baixa, usuario_baixa, origem, situacao_aprovacao, modalidade_pagamento, tipo_desconto, usuario_criacao, codigo_usuario, data_criacao) VALUES (8, 2, 2, 101, 4, 1, 'REC 0042', '.', TRUNC(SYSDATE) - 60, TRUNC(SYSDATE) - 20, TRUNC(SYSDATE) - 20, 52000.00, 52000.00, TRUNC(SYSDATE) - 18, 'TALVO', 'D', 'N', '00', 'P', 'TALVO', 0, TRUNC(SYSDATE) - 60);
INSERT INTO talvo_fin.movimento_bancario (sequencial_movimento_bancario, sequencial_conta_corrente, codigo_especie_movimento, documento, data_movimento, valor) VALUES (1, 1, 'TED', '448812', TRUNC(SYSDATE) - 15, 7410.00);
INSERT INTO talvo_fin.movimento_bancario (sequencial_movimento_bancario, sequencial_conta_corrente, codigo_especie_movimento, documento, data_movimento, valor) VALUES (2, 3, 'CH', '000315', TRUNC(SYSDATE) - 19, 30000.00);
INSERT INTO talvo_fin.movimento_bancario (sequencial_movimento_bancario, sequencial_conta_corrente, codigo_especie_movimento, documento, data_movimento, valor) VALUES (3, 2, 'TED', '448990', TRUNC(SYSDATE) - 18, 22000.00);
INSERT INTO talvo_fin.pagamento_titulo (id_pagamento_titulo, sequencial_titulo_pagar, sequencial_movimento_bancario, data_pagamento, valor, valor_moeda) VALUES (1, 7, 1, TRUNC(SYSDATE) - 15, 7410.00, 7410.00);
INSERT INTO talvo_fin.pagamento_titulo (id_pagamento_titulo, sequencial_titulo_pagar, sequencial_movimento_bancario, data_pagamento, valor, valor_moeda) VALUES (2, 8, 2, TRUNC(SYSDATE) - 19, 30000.00, 30000.00);
INSERT INTO talvo_fin.pagamento_titulo (id_pagamento_titulo, sequencial_titulo_pagar, sequencial_movimento_bancario, data_pagamento, valor, valor_moeda) VALUES (3, 8, 3, TRUNC(SYSDATE) - 18, 22000.00, 22000.00);
-- An import in dollars, partly paid.
INSERT INTO talvo_fin.titulo_pagar (sequencial_titulo_pagar, codigo_empresa, codigo_empresa_local, codigo_fornecedor, sequencial_especie_titulo, codigo_indice, numero_titulo, numero_titulo_banco, data_emissao, data_vencimento_original, data_vencimento, valor, valor_pago, origem, situacao_aprovacao, modalidade_pagamento, tipo_desconto, usuario_criacao, codigo_usuario, data_criacao, sequencial_nota_entrada) VALUES (9, 1, 1, 105, 4, 2, 'INV 2024-118', '.', TRUNC(SYSDATE) - 30, TRUNC(SYSDATE) + 30, TRUNC(SYSDATE) + 30, 18400.00, 5000.00, 'M', 'N', '00', 'P', 'TALVO', 0, TRUNC(SYSDATE) - 30, 502);
INSERT INTO talvo_fin.pagamento_titulo (id_pagamento_titulo, sequencial_titulo_pagar, sequencial_movimento_bancario, data_pagamento, valor, valor_moeda) VALUES (4, 9, NULL, TRUNC(SYSDATE) - 20, 25625.00, 5000.00);
-- The export invoices behind the dollar title's entry invoice.
INSERT INTO talvo_ven.ordem_venda (id_ordem_venda, sequencial_ordem_venda, descricao) VALUES (7001, 7001, 'OV 7001 - CORTES CONGELADOS HONG KONG');
INSERT INTO talvo_ven.ordem_venda (id_ordem_venda, sequencial_ordem_venda, descricao) VALUES (7002, 7002, 'OV 7002 - MIUDOS CHILE');
INSERT INTO talvo_ven.invoice (id_invoice, sequencial_invoice, id_ordem_venda, numero_referencia_frigorifico, numero_referencia_cliente) VALUES (1, 11, 7001, 'FSA-2231', 'HK-88120');
INSERT INTO talvo_ven.invoice (id_invoice, sequencial_invoice, id_ordem_venda, numero_referencia_frigorifico, numero_referencia_cliente) VALUES (2, 12, 7002, 'FSA-2240', 'CL-5531');
INSERT INTO talvo_mat.nota_entrada_invoice (sequencial_nota_entrada, id_invoice) VALUES (502, 1);
INSERT INTO talvo_mat.nota_entrada_invoice (sequencial_nota_entrada, id_invoice) VALUES (502, 2);
-- Refunds of goods returns: the returning customers are paid as suppliers.
INSERT INTO talvo_fin.titulo_pagar (sequencial_titulo_pagar, codigo_empresa, codigo_empresa_local, codigo_fornecedor, sequencial_especie_titulo, codigo_indice, numero_titulo, numero_titulo_banco, data_emissao, data_vencimento_original, data_vencimento, valor, origem, situacao_aprovacao, modalidade_pagamento, tipo_desconto, usuario_criacao, codigo_usuario, data_criacao, observacao) VALUES (10, 1, 1, 106, 3, 1, 'DEV 000005', '.', TRUNC(SYSDATE) - 1, TRUNC(SYSDATE) + 9, TRUNC(SYSDATE) + 9, 1836.90, 'D', 'N', '00', 'P', 'TALVO', 0, TRUNC(SYSDATE) - 1, 'DEVOLUCAO DA NOTA 000004 - PRODUTO AVARIADO NO TRANSPORTE');
INSERT INTO talvo_fin.titulo_pagar (sequencial_titulo_pagar, codigo_empresa, codigo_empresa_local, codigo_fornecedor, sequencial_especie_titulo, codigo_indice, numero_titulo, numero_titulo_banco, data_emissao, data_vencimento_original, data_vencimento, valor, valor_pago, data_baixa, usuario_baixa, origem, situacao_aprovacao, modalidade_pagamento, tipo_desconto, usuario_criacao, codigo_usuario, data_criacao, observacao) VALUES (11, 1, 1, 107, 3, 1, 'DEV 000003', '.', TRUNC(SYSDATE) - 25, TRUNC(SYSDATE) - 15, TRUNC(SYSDATE) - 15, 642.30, 642.30, TRUNC(SYSDATE) - 15, 'TALVO', 'D', 'N', '00', 'P', 'TALVO', 0, TRUNC(SYSDATE) - 25, 'DEVOLUCAO DA NOTA 000002 - TEMPERATURA FORA DO PADRAO');
INSERT INTO talvo_fin.movimento_bancario (sequencial_movimento_bancario, sequencial_conta_corrente, codigo_especie_movimento, documento, data_movimento, valor) VALUES (4, 1, 'PIX', 'E0000112', TRUNC(SYSDATE) - 15, 642.30);
INSERT INTO talvo_fin.pagamento_titulo (id_pagamento_titulo, sequencial_titulo_pagar, sequencial_movimento_bancario, data_pagamento, valor, valor_moeda) VALUES (5, 11, 4, TRUNC(SYSDATE) - 15, 642.30, 642.30);
-- The farming arm's open title.
INSERT INTO talvo_fin.titulo_pagar (sequencial_titulo_pagar, codigo_empresa, codigo_empresa_local, codigo_fornecedor, sequencial_especie_titulo, codigo_indice, numero_titulo, numero_titulo_banco, data_emissao, data_vencimento_original, data_vencimento, valor, origem, situacao_aprovacao, modalidade_pagamento, tipo_desconto, usuario_criacao, codigo_usuario, data_criacao) VALUES (12, 2, 2, 104, 4, 1, 'NF 5510', '.', TRUNC(SYSDATE) - 5, TRUNC(SYSDATE) + 40, TRUNC(SYSDATE) + 40, 2150.00, 'D', 'N', '00', 'P', 'DEMO', 0, TRUNC(SYSDATE) - 5);
INSERT INTO talvo_fin.historico_ocorrencia (id_historico_ocorrencia, sequencial_titulo_pagar, id_ocorrencia_pagar, complemento, data, usuario, observacao) VALUES (1, 4, 2, NULL, TRUNC(SYSDATE) - 12, 'TALVO', 'AGUARDANDO CONFERENCIA DO FRETE');

-- The title editor's tabs: who may change a cost split, the entry invoices of titles 3
-- and 9 with their splits, a supplier advance compensated by an invoice and by a
-- title paid with it, a forecast, a payroll title, a currency conversion, and the
-- history of a title settled by payment, invoice settlement, a pending settlement and
-- a reversed payment.
UPDATE talvo_rh.funcionario SET permite_excluir_distrib_fin = 1 WHERE username = 'TALVO';
INSERT INTO talvo_ger.grupo_empenho (sequencial_grupo_empenho, codigo_grupo_empenho, descricao, tipo, tipo_grupo) VALUES (13, 3, 'DESPESAS OPERACIONAIS', 'D', 'D');
INSERT INTO talvo_ger.empenho (codigo_empenho, descricao, codigo_grupo_empenho, sequencial_grupo_empenho, ativo, tipo_empenho_financeiro) VALUES (5101, 'EMBALAGENS E INSUMOS', 3, 13, 1, 1);
INSERT INTO talvo_ger.empenho (codigo_empenho, descricao, codigo_grupo_empenho, sequencial_grupo_empenho, ativo, tipo_empenho_financeiro) VALUES (5102, 'ADIANTAMENTOS A FORNECEDORES', 3, 13, 1, 1);
INSERT INTO talvo_ger.objeto_custo (codigo_objeto_custo, descricao, ativo) VALUES (3, 'ABATE', 1);
INSERT INTO talvo_ger.objeto_custo (codigo_objeto_custo, descricao, ativo) VALUES (4, 'DESOSSA', 1);
INSERT INTO talvo_ger.objeto_custo_funcionario (codigo_objeto_custo, codigo_funcionario) VALUES (3, 1);
INSERT INTO talvo_ger.objeto_custo_funcionario (codigo_objeto_custo, codigo_funcionario) VALUES (4, 1);
INSERT INTO talvo_ger.empenho_conta (codigo_empenho, codigo_empresa, codigo_objeto_custo) VALUES (5101, 1, 3);
INSERT INTO talvo_ger.empenho_conta (codigo_empenho, codigo_empresa, codigo_objeto_custo) VALUES (5101, 1, 4);
INSERT INTO talvo_ger.empenho_conta (codigo_empenho, codigo_empresa, codigo_objeto_custo) VALUES (5102, 1, 3);
INSERT INTO talvo_ger.tabela_rateio (id_tabela_rateio, descricao) VALUES (1, 'ABATE 70 / DESOSSA 30');
INSERT INTO talvo_ger.tabela_rateio_item (id_tabela_rateio, codigo_empenho, codigo_objeto_custo, percentual) VALUES (1, 5101, 3, 70);
INSERT INTO talvo_ger.tabela_rateio_item (id_tabela_rateio, codigo_empenho, codigo_objeto_custo, percentual) VALUES (1, 5101, 4, 30);
INSERT INTO talvo_fis.historico (id_historico, codigo_historico, descricao) VALUES (1, 101, 'VALOR REF. COMPRA DE INSUMOS');
INSERT INTO talvo_mat.categoria_nota_entrada (sequencial_categoria_entrada, descricao) VALUES (501, 'COMPRA DE INSUMOS');
INSERT INTO talvo_mat.nota_entrada (sequencial_nota_entrada, nota_entrada, codigo_empresa, codigo_fornecedor, especie, serie, data_entrada, origem, data_emissao, valor_total, sequencial_categoria_entrada) VALUES (501, 1207, 1, 105, 'NFE', '1', TRUNC(SYSDATE) - 2, 'M', TRUNC(SYSDATE) - 3, 3260.00, 501);
INSERT INTO talvo_mat.nota_entrada (sequencial_nota_entrada, nota_entrada, codigo_empresa, codigo_fornecedor, especie, serie, data_entrada, origem, data_emissao, valor_total, sequencial_categoria_entrada) VALUES (502, 118, 1, 105, 'INV', '1', TRUNC(SYSDATE) - 30, 'M', TRUNC(SYSDATE) - 32, 94300.00, 501);
INSERT INTO talvo_mat.nota_entrada (sequencial_nota_entrada, nota_entrada, codigo_empresa, codigo_fornecedor, especie, serie, data_entrada, origem, data_emissao, valor_total, sequencial_categoria_entrada) VALUES (503, 88410, 1, 101, 'NFE', '1', TRUNC(SYSDATE) - 6, 'M', TRUNC(SYSDATE) - 7, 8000.00, 501);
INSERT INTO talvo_mat.ordem_compra_entregue (id_ordem_compra, sequencial_nota_entrada) VALUES (3310, 501);
INSERT INTO talvo_mat.ordem_compra_entregue (id_ordem_compra, sequencial_nota_entrada) VALUES (3312, 501);
INSERT INTO talvo_mat.custo_nota_entrada (id_custo_nota_entrada, sequencial_nota_entrada, codigo_empenho, codigo_objeto_custo, valor) VALUES (1, 501, 5101, 3, 2282.00);
INSERT INTO talvo_mat.custo_nota_entrada (id_custo_nota_entrada, sequencial_nota_entrada, codigo_empenho, codigo_objeto_custo, valor) VALUES (2, 501, 5101, 4, 978.00);
INSERT INTO talvo_fin.custo_titulo_pagar (id_custo_titulo_pagar, sequencial_titulo_pagar, codigo_empenho, codigo_objeto_custo, valor, observacao, id_historico) VALUES (1, 3, 5101, 3, 2282.00, 'INSUMOS DA LINHA DE ABATE', 1);
INSERT INTO talvo_fin.custo_titulo_pagar (id_custo_titulo_pagar, sequencial_titulo_pagar, codigo_empenho, codigo_objeto_custo, valor, observacao) VALUES (2, 3, 5101, 4, 978.00, 'INSUMOS DA DESOSSA');
INSERT INTO talvo_fin.custo_titulo_pagar (id_custo_titulo_pagar, sequencial_titulo_pagar, codigo_empenho, codigo_objeto_custo, valor) VALUES (3, 9, 5101, 3, 18400.00);
-- A supplier advance: compensated by an entry invoice and by title 4 paid with it.
INSERT INTO talvo_fin.titulo_pagar (sequencial_titulo_pagar, codigo_empresa, codigo_empresa_local, codigo_fornecedor, sequencial_especie_titulo, codigo_indice, numero_titulo, numero_titulo_banco, data_emissao, data_vencimento_original, data_vencimento, valor, origem, situacao_aprovacao, modalidade_pagamento, tipo_desconto, usuario_criacao, codigo_usuario, data_criacao, id_adiantamento_fornecedor) VALUES (13, 1, 1, 101, 1, 1, 'ADT 0007', '.', TRUNC(SYSDATE) - 12, TRUNC(SYSDATE) - 10, TRUNC(SYSDATE) - 10, 20000.00, 'A', 'N', '00', 'P', 'TALVO', 0, TRUNC(SYSDATE) - 12, 7);
INSERT INTO talvo_fin.adiantamento_fornecedor (id_adiantamento_fornecedor, sequencial_titulo_pagar, valor_adiantamento, data_criacao) VALUES (7, 13, 20000.00, TRUNC(SYSDATE) - 12);
INSERT INTO talvo_fin.custo_titulo_pagar (id_custo_titulo_pagar, sequencial_titulo_pagar, codigo_empenho, codigo_objeto_custo, valor) VALUES (4, 13, 5102, 3, 20000.00);
INSERT INTO talvo_mat.vencimentos_nota (sequencial_vencimento, sequencial_titulo_pagar, sequencial_nota_entrada, data_vencimento, valor, valor_pago) VALUES (501, 13, 503, TRUNC(SYSDATE) - 6, 8000.00, 8000.00);
INSERT INTO talvo_fin.pagamento_tit_com_adiantamento (id_pagamento_tit_com_adiant, sequencial_titulo_pagar, sequencial_titulo_adiantamento, valor_pago) VALUES (1, 4, 13, 3000.00);
-- A forecast, a payroll title, and a conversion of the dollar title into reais.
INSERT INTO talvo_fin.titulo_pagar (sequencial_titulo_pagar, codigo_empresa, codigo_empresa_local, codigo_fornecedor, sequencial_especie_titulo, codigo_indice, numero_titulo, numero_titulo_banco, data_emissao, data_vencimento_original, data_vencimento, valor, origem, situacao_aprovacao, modalidade_pagamento, tipo_desconto, usuario_criacao, codigo_usuario, data_criacao, observacao) VALUES (14, 1, 1, 102, 4, 1, 'PREV 12/01', '.', TRUNC(SYSDATE), TRUNC(SYSDATE) + 45, TRUNC(SYSDATE) + 45, 15000.00, 'P', 'N', '00', 'P', 'TALVO', 0, TRUNC(SYSDATE), 'PREVISAO DE COMPRA DE EMBALAGENS');
INSERT INTO talvo_fin.titulo_pagar (sequencial_titulo_pagar, codigo_empresa, codigo_empresa_local, codigo_fornecedor, sequencial_especie_titulo, codigo_indice, numero_titulo, numero_titulo_banco, data_emissao, data_vencimento_original, data_vencimento, valor, origem, situacao_aprovacao, modalidade_pagamento, tipo_desconto, usuario_criacao, codigo_usuario, data_criacao, observacao_pagfor) VALUES (15, 1, 1, 103, 4, 1, 'FOLHA 11/2026', '.', TRUNC(SYSDATE) - 5, TRUNC(SYSDATE) + 2, TRUNC(SYSDATE) + 2, 38750.00, 'L', 'N', '00', 'P', 'TALVO', 0, TRUNC(SYSDATE) - 5, 'CREDITO EM CONTA DOS FUNCIONARIOS');
INSERT INTO talvo_fin.titulo_pagar (sequencial_titulo_pagar, codigo_empresa, codigo_empresa_local, codigo_fornecedor, sequencial_especie_titulo, codigo_indice, numero_titulo, numero_titulo_banco, data_emissao, data_vencimento_original, data_vencimento, valor, origem, situacao_aprovacao, modalidade_pagamento, tipo_desconto, usuario_criacao, codigo_usuario, data_criacao) VALUES (16, 1, 1, 105, 4, 1, 'CONV 0001', '.', TRUNC(SYSDATE) - 1, TRUNC(SYSDATE) + 30, TRUNC(SYSDATE) + 30, 72699.20, 'O', 'N', '00', 'P', 'TALVO', 0, TRUNC(SYSDATE) - 1);
INSERT INTO talvo_fin.conversao_titulo_pagar (sequencial_conversao, codigo_empresa, data) VALUES (1, 1, TRUNC(SYSDATE) - 1);
INSERT INTO talvo_fin.item_conversao_pagar (id_item_conversao_pagar, sequencial_conversao, sequencial_titulo_origem, sequencial_titulo_destino, valor) VALUES (1, 1, 9, 16, 13400.00);
-- The history of title 8: a settlement by invoice, one awaiting approval and a payment reversed.
INSERT INTO talvo_fin.pagamento_fatura (id_pagamento_fatura, sequencial_titulo_pagar, data, codigo_tipo_baixa, usuario, data_criacao, valor_bruto, valor_liquido, observacao, origem_lancamento) VALUES (1, 2, TRUNC(SYSDATE) - 3, NULL, 'TALVO', TRUNC(SYSDATE) - 3, 2000.00, 2000.00, 'COMPENSACAO COM DUPLICATA 5521', 'LTR');
INSERT INTO talvo_ger.pagamento_fatura_wf (id_pagamento_fatura_wf, sequencial_titulo_pagar, data, usuario, data_criacao, valor_bruto, valor_liquido, observacao, situacao) VALUES (1, 2, TRUNC(SYSDATE) - 1, 'DEMO', TRUNC(SYSDATE) - 1, 1500.00, 1500.00, 'ABATIMENTO A APROVAR', 'P');
INSERT INTO talvo_fin.movimento_bancario (sequencial_movimento_bancario, sequencial_conta_corrente, codigo_especie_movimento, documento, data_movimento, valor) VALUES (5, 1, 'TED', '449001', TRUNC(SYSDATE) - 4, 500.00);
INSERT INTO talvo_fin.movimento_bancario (sequencial_movimento_bancario, sequencial_conta_corrente, codigo_especie_movimento, documento, data_movimento, valor) VALUES (6, 1, 'EST', '449001', TRUNC(SYSDATE) - 2, 500.00);
INSERT INTO talvo_fin.estorno_pagamento (id_estorno_pagamento, id_movimento_estornado, id_movimento_gerado, data, usuario, data_criacao) VALUES (1, 5, 6, TRUNC(SYSDATE) - 2, 'TALVO', TRUNC(SYSDATE) - 2);
INSERT INTO talvo_fin.estorno_pagamento_titulo (id_estorno_pagamento, sequencial_titulo_pagar, data_pagamento, usuario, data_criacao, valor_bruto, valor_liquido, moeda_pagamento, valor_cotacao) VALUES (1, 2, TRUNC(SYSDATE) - 4, 'TALVO', TRUNC(SYSDATE) - 4, 500.00, 500.00, 1, 1);
UPDATE talvo_fin.pagamento_titulo SET valor_bruto = valor, valor_liquido = valor, moeda_pagamento = 1, valor_cotacao = 1, usuario = 'TALVO', data_criacao = data_pagamento WHERE moeda_pagamento IS NULL AND sequencial_titulo_pagar <> 9;
UPDATE talvo_fin.pagamento_titulo SET valor_bruto = valor_moeda, valor_liquido = valor_moeda, moeda_pagamento = 2, valor_cotacao = 5.1250, usuario = 'TALVO', data_criacao = data_pagamento WHERE sequencial_titulo_pagar = 9;
UPDATE talvo.config_talvo SET mascara_cnpj = '99.999.999/9999-99;0;_', mascara_cpf = '999.999.999-99;0;_';

DROP SEQUENCE talvo_fin.sq_titulo_pagar;
CREATE SEQUENCE talvo_fin.sq_titulo_pagar START WITH 17;
DROP SEQUENCE talvo_fin.sq_titulo_pagar_aprovacao;
CREATE SEQUENCE talvo_fin.sq_titulo_pagar_aprovacao START WITH 4;
DROP SEQUENCE talvo_fin.sq_titulo_pagar_modalidade;
CREATE SEQUENCE talvo_fin.sq_titulo_pagar_modalidade START WITH 2;
DROP SEQUENCE talvo_fin.sq_historico_ocorrencia;
CREATE SEQUENCE talvo_fin.sq_historico_ocorrencia START WITH 2;
DROP SEQUENCE talvo_fin.sq_custo_titulo_pagar;
CREATE SEQUENCE talvo_fin.sq_custo_titulo_pagar START WITH 5;

-- Payment modalities: the paying banks of the modality editor, their database-driven
-- payment forms, tribute codes, and one title paid through every bank page.
INSERT INTO talvo_fin.banco (codigo_banco, nome, leiaute_pagfor) VALUES (33, 'BANCO SANTANDER (BRASIL) S.A.', 'CNAB 240');
INSERT INTO talvo_fin.banco (codigo_banco, nome, leiaute_pagfor) VALUES (41, 'BANCO DO ESTADO DO RIO GRANDE DO SUL S.A.', 'CNAB 240');
INSERT INTO talvo_fin.banco (codigo_banco, nome, leiaute_pagfor) VALUES (399, 'HSBC BANK BRASIL S.A.', 'CNAB 240');
INSERT INTO talvo_fin.banco (codigo_banco, nome, leiaute_pagfor) VALUES (409, 'UNIBANCO - UNIAO DE BANCOS BRASILEIROS S.A.', 'CNAB 240');
INSERT INTO talvo_fin.banco (codigo_banco, nome, leiaute_pagfor) VALUES (422, 'BANCO SAFRA S.A.', 'CNAB 240');
INSERT INTO talvo_fin.banco (codigo_banco, nome, leiaute_pagfor) VALUES (637, 'BANCO SOFISA S.A.', 'CNAB 240');
INSERT INTO talvo_fin.banco (codigo_banco, nome, leiaute_pagfor) VALUES (745, 'BANCO CITIBANK S.A.', 'CNAB 240');
INSERT INTO talvo_fin.banco (codigo_banco, nome, leiaute_pagfor) VALUES (756, 'BANCO COOPERATIVO SICOOB S.A.', 'CNAB 240');
INSERT INTO talvo_rh.parametro_pagamento_inss (id_parametro_pagamento_inss, codigo, descricao) VALUES (1, '2100', 'EMPRESAS EM GERAL - CNPJ');
INSERT INTO talvo_rh.parametro_pagamento_inss (id_parametro_pagamento_inss, codigo, descricao) VALUES (2, '0561', 'IRRF - RENDIMENTO DO TRABALHO ASSALARIADO');
INSERT INTO talvo_fin.parametro_pagamento_banco (codigo_banco, grupo, codigo, descricao) VALUES (41, 'M', '01', 'Crédito em Conta Corrente');
INSERT INTO talvo_fin.parametro_pagamento_banco (codigo_banco, grupo, codigo, descricao) VALUES (41, 'M', '03', 'DOC/TED');
INSERT INTO talvo_fin.parametro_pagamento_banco (codigo_banco, grupo, codigo, descricao) VALUES (41, 'M', '05', 'Crédito em Conta Poupança');
INSERT INTO talvo_fin.parametro_pagamento_banco (codigo_banco, grupo, codigo, descricao) VALUES (41, 'M', '10', 'OP à Disposição');
INSERT INTO talvo_fin.parametro_pagamento_banco (codigo_banco, grupo, codigo, descricao) VALUES (41, 'M', '11', 'Pagamento de Contas e Tributos com Código de Barras');
INSERT INTO talvo_fin.parametro_pagamento_banco (codigo_banco, grupo, codigo, descricao) VALUES (41, 'M', '16', 'Tributo - DARF Normal');
INSERT INTO talvo_fin.parametro_pagamento_banco (codigo_banco, grupo, codigo, descricao) VALUES (41, 'M', '17', 'Tributo - GPS');
INSERT INTO talvo_fin.parametro_pagamento_banco (codigo_banco, grupo, codigo, descricao) VALUES (41, 'M', '18', 'Tributo - DARF Simples');
INSERT INTO talvo_fin.parametro_pagamento_banco (codigo_banco, grupo, codigo, descricao) VALUES (41, 'M', '30', 'Liquidação de Títulos do Próprio Banco');
INSERT INTO talvo_fin.parametro_pagamento_banco (codigo_banco, grupo, codigo, descricao) VALUES (41, 'M', '31', 'Pagamento de Títulos de Outros Bancos');
INSERT INTO talvo_fin.parametro_pagamento_banco (codigo_banco, grupo, codigo, descricao) VALUES (41, 'M', '41', 'TED - Outra Titularidade');
INSERT INTO talvo_fin.parametro_pagamento_banco (codigo_banco, grupo, codigo, descricao) VALUES (41, 'M', '43', 'TED - Mesma Titularidade');
INSERT INTO talvo_fin.parametro_pagamento_banco (codigo_banco, grupo, codigo, descricao) VALUES (41, 'M', '45', 'Transferências via PIX');
INSERT INTO talvo_fin.parametro_pagamento_banco (codigo_banco, grupo, codigo, descricao) VALUES (637, 'M', '01', 'Crédito em Conta Corrente');
INSERT INTO talvo_fin.parametro_pagamento_banco (codigo_banco, grupo, codigo, descricao) VALUES (637, 'M', '03', 'DOC/TED');
INSERT INTO talvo_fin.parametro_pagamento_banco (codigo_banco, grupo, codigo, descricao) VALUES (637, 'M', '11', 'Pagamento de Contas e Tributos com Código de Barras');
INSERT INTO talvo_fin.parametro_pagamento_banco (codigo_banco, grupo, codigo, descricao) VALUES (637, 'M', '16', 'Tributo - DARF Normal');
INSERT INTO talvo_fin.parametro_pagamento_banco (codigo_banco, grupo, codigo, descricao) VALUES (637, 'M', '17', 'Tributo - GPS');
INSERT INTO talvo_fin.parametro_pagamento_banco (codigo_banco, grupo, codigo, descricao) VALUES (637, 'M', '30', 'Liquidação de Títulos do Próprio Banco');
INSERT INTO talvo_fin.parametro_pagamento_banco (codigo_banco, grupo, codigo, descricao) VALUES (637, 'M', '31', 'Pagamento de Títulos de Outros Bancos');
INSERT INTO talvo_fin.parametro_pagamento_banco (codigo_banco, grupo, codigo, descricao) VALUES (637, 'M', '41', 'TED - Outra Titularidade');
INSERT INTO talvo_fin.parametro_pagamento_banco (codigo_banco, grupo, codigo, descricao) VALUES (637, 'M', '44', 'TED - Transferência entre Contas Próprias');
INSERT INTO talvo_fin.parametro_pagamento_banco (codigo_banco, grupo, codigo, descricao) VALUES (637, 'M', '45', 'PIX Transferência');
INSERT INTO talvo_fin.parametro_pagamento_banco (codigo_banco, grupo, codigo, descricao) VALUES (637, 'M', '47', 'PIX QR-CODE');
INSERT INTO talvo_fin.parametro_pagamento_banco (codigo_banco, grupo, codigo, descricao) VALUES (756, 'M', '01', 'Crédito em Conta Corrente');
INSERT INTO talvo_fin.parametro_pagamento_banco (codigo_banco, grupo, codigo, descricao) VALUES (756, 'M', '03', 'DOC/TED');
INSERT INTO talvo_fin.parametro_pagamento_banco (codigo_banco, grupo, codigo, descricao) VALUES (756, 'M', '11', 'Pagamento de Contas e Tributos com Código de Barras');
INSERT INTO talvo_fin.parametro_pagamento_banco (codigo_banco, grupo, codigo, descricao) VALUES (756, 'M', '16', 'Tributo - DARF Normal');
INSERT INTO talvo_fin.parametro_pagamento_banco (codigo_banco, grupo, codigo, descricao) VALUES (756, 'M', '17', 'Tributo - GPS');
INSERT INTO talvo_fin.parametro_pagamento_banco (codigo_banco, grupo, codigo, descricao) VALUES (756, 'M', '30', 'Liquidação de Títulos do Próprio Banco');
INSERT INTO talvo_fin.parametro_pagamento_banco (codigo_banco, grupo, codigo, descricao) VALUES (756, 'M', '31', 'Pagamento de Títulos de Outros Bancos');
INSERT INTO talvo_fin.parametro_pagamento_banco (codigo_banco, grupo, codigo, descricao) VALUES (756, 'M', '41', 'TED - Outra Titularidade');
INSERT INTO talvo_fin.parametro_pagamento_banco (codigo_banco, grupo, codigo, descricao) VALUES (422, 'M', 'CC', 'Crédito em Conta Corrente');
INSERT INTO talvo_fin.parametro_pagamento_banco (codigo_banco, grupo, codigo, descricao) VALUES (422, 'M', 'DOC', 'DOC');
INSERT INTO talvo_fin.parametro_pagamento_banco (codigo_banco, grupo, codigo, descricao) VALUES (422, 'M', 'TED', 'TED');
INSERT INTO talvo_fin.parametro_pagamento_banco (codigo_banco, grupo, codigo, descricao) VALUES (422, 'M', 'CHQ', 'Cheque Administrativo');
INSERT INTO talvo_fin.parametro_pagamento_banco (codigo_banco, grupo, codigo, descricao) VALUES (422, 'M', 'CAB', 'Cobrança Safra');
INSERT INTO talvo_fin.parametro_pagamento_banco (codigo_banco, grupo, codigo, descricao) VALUES (422, 'M', 'COB', 'Cobrança Outros Bancos');
INSERT INTO talvo_fin.parametro_pagamento_banco (codigo_banco, grupo, codigo, descricao) VALUES (41, 'F', '20', 'Pagamento a Fornecedores');
INSERT INTO talvo_fin.parametro_pagamento_banco (codigo_banco, grupo, codigo, descricao) VALUES (41, 'F', '3', 'Pagamento de Títulos');
INSERT INTO talvo_fin.parametro_pagamento_banco (codigo_banco, grupo, codigo, descricao) VALUES (637, 'F', '20', 'Pagamento a Fornecedores');
INSERT INTO talvo_fin.parametro_pagamento_banco (codigo_banco, grupo, codigo, descricao) VALUES (637, 'F', '01', ' Crédito em Conta');
INSERT INTO talvo_fin.parametro_pagamento_banco (codigo_banco, grupo, codigo, descricao) VALUES (756, 'F', '20', 'Pagamento a Fornecedores');
INSERT INTO talvo_fin.parametro_pagamento_banco (codigo_banco, grupo, codigo, descricao) VALUES (756, 'F', '3', 'Pagamento de Títulos');
INSERT INTO talvo_fin.parametro_pagamento_banco (codigo_banco, grupo, codigo, descricao) VALUES (41, 'S', '01', 'Crédito em Conta');
INSERT INTO talvo_fin.parametro_pagamento_banco (codigo_banco, grupo, codigo, descricao) VALUES (637, 'S', '01', 'Crédito em Conta');
INSERT INTO talvo_fin.parametro_pagamento_banco (codigo_banco, grupo, codigo, descricao) VALUES (756, 'S', '01', 'Crédito em Conta');
INSERT INTO talvo_fin.parametro_pagamento_banco (codigo_banco, grupo, codigo, descricao) VALUES (41, 'T', '5', 'Pagamento a Fornecedores');
INSERT INTO talvo_fin.parametro_pagamento_banco (codigo_banco, grupo, codigo, descricao) VALUES (637, 'T', '5', 'Pagamento a Fornecedores');
INSERT INTO talvo_fin.parametro_pagamento_banco (codigo_banco, grupo, codigo, descricao) VALUES (756, 'T', '5', 'Pagamento a Fornecedores');
UPDATE talvo_mat.fornecedor SET tipo_chave = '03', chave_pix = '22333444000262', tipo_conta = '1' WHERE codigo_fornecedor = 102;
INSERT INTO talvo_fin.titulo_pagar (sequencial_titulo_pagar, codigo_empresa, codigo_empresa_local, codigo_fornecedor, sequencial_especie_titulo, codigo_indice, numero_titulo, numero_titulo_banco, data_emissao, data_vencimento_original, data_vencimento, valor, origem, situacao_aprovacao, modalidade_pagamento, tipo_desconto, usuario_criacao, codigo_usuario, data_criacao, observacao) VALUES (17, 1, 1, 102, 1, 1, 'NF 90117', '.', TRUNC(SYSDATE) - 2, TRUNC(SYSDATE) + 20, TRUNC(SYSDATE) + 20, 60000.00, 'D', 'N', '00', 'P', 'TALVO', 0, TRUNC(SYSDATE) - 2, 'EMBALAGENS - PAGAMENTO EM VARIOS BANCOS');
INSERT INTO talvo_fin.titulo_pagar (sequencial_titulo_pagar, codigo_empresa, codigo_empresa_local, codigo_fornecedor, sequencial_especie_titulo, codigo_indice, numero_titulo, numero_titulo_banco, data_emissao, data_vencimento_original, data_vencimento, valor, origem, situacao_aprovacao, modalidade_pagamento, tipo_desconto, usuario_criacao, codigo_usuario, data_criacao, observacao, codigo_favorecido) VALUES (18, 1, 1, 102, 1, 1, 'NF 90118', '.', TRUNC(SYSDATE) - 1, TRUNC(SYSDATE) + 12, TRUNC(SYSDATE) + 12, 8000.00, 'D', 'N', '00', 'P', 'TALVO', 0, TRUNC(SYSDATE) - 1, 'FRETE PAGO AO TRANSPORTADOR FAVORECIDO', 103);
INSERT INTO talvo_fin.titulo_pagar_modalidade (id_titulo_pagar_modalidade, sequencial_titulo_pagar, codigo_banco_modalidade, modalidade_pagamento, descricao_modalidade, valor, razao_social_favorecido, tipo_pessoa_favorecido, cnpj_cpf_favorecido, codigo_banco_fornecedor, codigo_agencia_fornecedor, digito_agencia_fornecedor, conta_corrente_fornecedor, digito_conta_fornecedor, finalidade_doc, tipo_conta, codigo_compensacao, codigo_indice) VALUES (2, 17, 1, '01', 'Crédito em Conta Corrente', 5000.00, 'EMBALAGENS PANTANEIRA LTDA', 'J', '22.333.444/0002-62', 1, '0456', '7', '112233', '4', '01', '1', '018', 1);
INSERT INTO talvo_fin.titulo_pagar_modalidade (id_titulo_pagar_modalidade, sequencial_titulo_pagar, codigo_banco_modalidade, modalidade_pagamento, descricao_modalidade, valor, codigo_barra_boleto, linha_digitavel_boleto, data_vencimento_boleto, data_pagamento_boleto, valor_documento, finalidade_doc, codigo_indice) VALUES (3, 17, 33, '11', 'Pagamento de Contas e Tributos com Código de Barras', 1200.00, '84670000012000000820200512026120100000000017', '846700000123000000820203051202612010000000000177', TRUNC(SYSDATE) + 20, TRUNC(SYSDATE) + 19, 1200.00, '98', 1);
INSERT INTO talvo_fin.titulo_pagar_modalidade (id_titulo_pagar_modalidade, sequencial_titulo_pagar, codigo_banco_modalidade, modalidade_pagamento, descricao_modalidade, valor, tipo_chave, chave_pix, finalidade_doc, comp_tipo_servico, finalidade_ted, codigo_compensacao, tipo_conta, codigo_indice) VALUES (4, 17, 41, '45', 'Transferências via PIX', 3000.00, '02', 'financeiro@pantaneira.com.br', '20', '01', '5', '009', '01', 1);
INSERT INTO talvo_fin.titulo_pagar_modalidade (id_titulo_pagar_modalidade, sequencial_titulo_pagar, codigo_banco_modalidade, modalidade_pagamento, descricao_modalidade, valor, pix_qrcode, tipo_conta, finalidade_doc, codigo_banco, codigo_indice) VALUES (5, 17, 237, '47', 'Pix QR-CODE', 2500.00, '00020101021226860014br.gov.bcb.pix2564qrpix.pantaneira.com.br/v2/7d1e5203000053039865802BR5925EMBALAGENS PANTANEIRA LTDA6009CAMPO GRANDE62070503***6304A1B2', '01', '01', 237, 1);
INSERT INTO talvo_fin.titulo_pagar_modalidade (id_titulo_pagar_modalidade, sequencial_titulo_pagar, codigo_banco_modalidade, modalidade_pagamento, descricao_modalidade, valor, codigo_banco_fornecedor, linha_digitavel_boleto, valor_documento, razao_social_pagador, tipo_pessoa_pagador, cnpj_cpf_pagador, razao_social_sacador, tipo_pessoa_sacador, cnpj_cpf_sacador, codigo_indice) VALUES (6, 17, 341, '31', 'Pagamento de Títulos de Outros Bancos', 4000.00, 237, '237933812860000012345678901234567890123400004000', 0, 'FRIGORIFICO DEMO LTDA', 'J', '11.444.777/0001-61', 'EMBALAGENS PANTANEIRA LTDA', 'J', '22.333.444/0002-62', 1);
INSERT INTO talvo_fin.titulo_pagar_modalidade (id_titulo_pagar_modalidade, sequencial_titulo_pagar, codigo_banco_modalidade, modalidade_pagamento, descricao_modalidade, valor, codigo_banco_fornecedor, codigo_indice) VALUES (7, 17, 356, '30', 'Liquidação de Títulos do Próprio Banco', 1000.00, 356, 1);
INSERT INTO talvo_fin.titulo_pagar_modalidade (id_titulo_pagar_modalidade, sequencial_titulo_pagar, codigo_banco_modalidade, modalidade_pagamento, descricao_modalidade, valor, codigo_banco_fornecedor, codigo_agencia_fornecedor, conta_corrente_fornecedor, digito_conta_fornecedor, finalidade_doc, tipo_conta, codigo_indice) VALUES (8, 17, 399, '01', 'Crédito em Conta Corrente', 800.00, 399, '1020', '44556', '1', '01', '1', 1);
INSERT INTO talvo_fin.titulo_pagar_modalidade (id_titulo_pagar_modalidade, sequencial_titulo_pagar, codigo_banco_modalidade, modalidade_pagamento, descricao_modalidade, valor, tipo_contribuinte, id_contribuinte, nome_contribuinte, codigo_receita_tributo, exercicio, codigo_indice) VALUES (9, 17, 409, '05', 'Tributo - DARF', 700.00, '1', '22333444000262', 'EMBALAGENS PANTANEIRA LTDA', '5952', 2026, 1);
INSERT INTO talvo_fin.titulo_pagar_modalidade (id_titulo_pagar_modalidade, sequencial_titulo_pagar, codigo_banco_modalidade, modalidade_pagamento, descricao_modalidade, valor, codigo_banco_fornecedor, codigo_agencia_fornecedor, conta_corrente_fornecedor, codigo_compensacao, tipo_documento, indicativo_forma_pagamento, codigo_indice) VALUES (10, 17, 422, 'TED', 'TED', 1500.00, 237, '0456', '112233', '02', 'OUT', '01', 1);
INSERT INTO talvo_fin.titulo_pagar_modalidade (id_titulo_pagar_modalidade, sequencial_titulo_pagar, codigo_banco_modalidade, modalidade_pagamento, descricao_modalidade, valor, tipo_chave, chave_pix, finalidade_doc, codigo_indice) VALUES (11, 17, 637, '45', 'PIX Transferência', 900.00, '03', '22333444000262', '01', 1);
INSERT INTO talvo_fin.titulo_pagar_modalidade (id_titulo_pagar_modalidade, sequencial_titulo_pagar, codigo_banco_modalidade, modalidade_pagamento, descricao_modalidade, valor, codigo_banco_fornecedor, codigo_agencia_fornecedor, conta_corrente_fornecedor, codigo_filial, codigo_indice) VALUES (12, 17, 745, '071', 'Crédito em Conta Corrente', 600.00, 237, '0456', '112233', '001', 1);
INSERT INTO talvo_fin.titulo_pagar_modalidade (id_titulo_pagar_modalidade, sequencial_titulo_pagar, codigo_banco_modalidade, modalidade_pagamento, descricao_modalidade, valor, tipo_contribuinte, id_contribuinte, nome_contribuinte, codigo_receita_tributo, numero_referencia_tributo, id_parametro_pagamento_inss, pagamento_fgts, codigo_banco, codigo_indice) VALUES (13, 17, 756, '16', 'Tributo - DARF Normal', 1100.00, '1', '22333444000262', 'EMBALAGENS PANTANEIRA LTDA', '0561', '77120', 2, 0, 756, 1);
INSERT INTO talvo_fin.titulo_pagar_modalidade (id_titulo_pagar_modalidade, sequencial_titulo_pagar, codigo_banco_modalidade, modalidade_pagamento, descricao_modalidade, valor, tipo_chave, chave_pix, finalidade_doc, codigo_indice) VALUES (14, 17, 341, '45', 'PIX TRANSFERÊNCIA', 2000.00, '04', '7d1e52a0-3b1c-4f55-9e0a-2f1b7c9d8e11', '20', 1);
INSERT INTO talvo_fin.titulo_pagar_modalidade (id_titulo_pagar_modalidade, sequencial_titulo_pagar, codigo_banco_modalidade, modalidade_pagamento, descricao_modalidade, valor, razao_social_favorecido, tipo_pessoa_favorecido, cnpj_cpf_favorecido, codigo_banco_fornecedor, codigo_agencia_fornecedor, conta_corrente_fornecedor, finalidade_doc, codigo_indice) VALUES (15, 18, 1, '01', 'Crédito em Conta Corrente', 8000.00, 'TRANSPORTES RODOBOI LTDA', 'J', '65.498.732/0001-07', 104, '0632', '00045612', '01', 1);
DROP SEQUENCE talvo_fin.sq_titulo_pagar;
CREATE SEQUENCE talvo_fin.sq_titulo_pagar START WITH 19;
DROP SEQUENCE talvo_fin.sq_titulo_pagar_modalidade;
CREATE SEQUENCE talvo_fin.sq_titulo_pagar_modalidade START WITH 16;

-- Bar-code types of the demo banks with their layouts (TIPO 0 the 44-digit code, 1 the
-- 47-digit line), and the payables station's bar-code reader.
INSERT INTO talvo_fin.tipo_codbar (id_tipo_codbar, codigo_banco, descricao, codigo_barra_padrao) VALUES (1, 237, 'BRADESCO - CARTEIRA E NOSSO NUMERO', 1);
INSERT INTO talvo_fin.tipo_codbar (id_tipo_codbar, codigo_banco, descricao, codigo_barra_padrao) VALUES (2, 1, 'BANCO DO BRASIL - CAMPO LIVRE', 1);
INSERT INTO talvo_fin.tipo_codbar (id_tipo_codbar, codigo_banco, descricao, codigo_barra_padrao) VALUES (3, 341, 'ITAU - CAMPO LIVRE', 1);
INSERT INTO talvo_fin.tipo_codbar (id_tipo_codbar, codigo_banco, descricao, codigo_barra_padrao) VALUES (4, 237, 'BRADESCO - CAMPO LIVRE', 0);
INSERT INTO talvo_fin.config_boleto (sequencial_config_boleto, id_tipo_codbar, codigo_banco, ordem, descricao, nome_campo, posicao, tamanho, tipo) VALUES (1, 1, 237, 1, 'Dígito do Código de Barras', 'DIGITO_CODIGO_BARRA', 5, 1, 0);
INSERT INTO talvo_fin.config_boleto (sequencial_config_boleto, id_tipo_codbar, codigo_banco, ordem, descricao, nome_campo, posicao, tamanho, tipo) VALUES (2, 1, 237, 2, 'Fator de Vencimento', 'FATOR_VENCIMENTO', 6, 4, 0);
INSERT INTO talvo_fin.config_boleto (sequencial_config_boleto, id_tipo_codbar, codigo_banco, ordem, descricao, nome_campo, posicao, tamanho, tipo) VALUES (3, 1, 237, 3, 'Valor do Documento', 'VALOR_DOCUMENTO', 10, 10, 0);
INSERT INTO talvo_fin.config_boleto (sequencial_config_boleto, id_tipo_codbar, codigo_banco, ordem, descricao, nome_campo, posicao, tamanho, tipo) VALUES (4, 1, 237, 4, 'Carteira', 'CARTEIRA', 24, 2, 0);
INSERT INTO talvo_fin.config_boleto (sequencial_config_boleto, id_tipo_codbar, codigo_banco, ordem, descricao, nome_campo, posicao, tamanho, tipo) VALUES (5, 1, 237, 5, 'Nosso Número', 'NOSSO_NUMERO', 26, 11, 0);
INSERT INTO talvo_fin.config_boleto (sequencial_config_boleto, id_tipo_codbar, codigo_banco, ordem, descricao, nome_campo, posicao, tamanho, tipo) VALUES (6, 1, 237, 1, 'Carteira', 'CARTEIRA', 9, 1, 1);
INSERT INTO talvo_fin.config_boleto (sequencial_config_boleto, id_tipo_codbar, codigo_banco, ordem, descricao, nome_campo, posicao, tamanho, tipo) VALUES (7, 1, 237, 2, 'Carteira', 'CARTEIRA', 11, 1, 1);
INSERT INTO talvo_fin.config_boleto (sequencial_config_boleto, id_tipo_codbar, codigo_banco, ordem, descricao, nome_campo, posicao, tamanho, tipo) VALUES (8, 1, 237, 3, 'Nosso Número', 'NOSSO_NUMERO', 12, 9, 1);
INSERT INTO talvo_fin.config_boleto (sequencial_config_boleto, id_tipo_codbar, codigo_banco, ordem, descricao, nome_campo, posicao, tamanho, tipo) VALUES (9, 1, 237, 4, 'Nosso Número', 'NOSSO_NUMERO', 22, 2, 1);
INSERT INTO talvo_fin.config_boleto (sequencial_config_boleto, id_tipo_codbar, codigo_banco, ordem, descricao, nome_campo, posicao, tamanho, tipo) VALUES (10, 1, 237, 5, 'Dígito do Código de Barras', 'DIGITO_CODIGO_BARRA', 33, 1, 1);
INSERT INTO talvo_fin.config_boleto (sequencial_config_boleto, id_tipo_codbar, codigo_banco, ordem, descricao, nome_campo, posicao, tamanho, tipo) VALUES (11, 1, 237, 6, 'Fator de Vencimento', 'FATOR_VENCIMENTO', 34, 4, 1);
INSERT INTO talvo_fin.config_boleto (sequencial_config_boleto, id_tipo_codbar, codigo_banco, ordem, descricao, nome_campo, posicao, tamanho, tipo) VALUES (12, 1, 237, 7, 'Valor do Documento', 'VALOR_DOCUMENTO', 38, 10, 1);
INSERT INTO talvo_fin.config_boleto (sequencial_config_boleto, id_tipo_codbar, codigo_banco, ordem, descricao, nome_campo, posicao, tamanho, tipo) VALUES (13, 2, 1, 1, 'Fator de Vencimento', 'FATOR_VENCIMENTO', 6, 4, 0);
INSERT INTO talvo_fin.config_boleto (sequencial_config_boleto, id_tipo_codbar, codigo_banco, ordem, descricao, nome_campo, posicao, tamanho, tipo) VALUES (14, 2, 1, 2, 'Valor do Documento', 'VALOR_DOCUMENTO', 10, 10, 0);
INSERT INTO talvo_fin.config_boleto (sequencial_config_boleto, id_tipo_codbar, codigo_banco, ordem, descricao, nome_campo, posicao, tamanho, tipo) VALUES (15, 2, 1, 3, 'Campo Livre', 'CAMPO_LIVRE', 20, 25, 0);
INSERT INTO talvo_fin.config_boleto (sequencial_config_boleto, id_tipo_codbar, codigo_banco, ordem, descricao, nome_campo, posicao, tamanho, tipo) VALUES (16, 2, 1, 1, 'Campo Livre', 'CAMPO_LIVRE', 5, 5, 1);
INSERT INTO talvo_fin.config_boleto (sequencial_config_boleto, id_tipo_codbar, codigo_banco, ordem, descricao, nome_campo, posicao, tamanho, tipo) VALUES (17, 2, 1, 2, 'Campo Livre', 'CAMPO_LIVRE', 11, 10, 1);
INSERT INTO talvo_fin.config_boleto (sequencial_config_boleto, id_tipo_codbar, codigo_banco, ordem, descricao, nome_campo, posicao, tamanho, tipo) VALUES (18, 2, 1, 3, 'Campo Livre', 'CAMPO_LIVRE', 22, 10, 1);
INSERT INTO talvo_fin.config_boleto (sequencial_config_boleto, id_tipo_codbar, codigo_banco, ordem, descricao, nome_campo, posicao, tamanho, tipo) VALUES (19, 2, 1, 4, 'Fator de Vencimento', 'FATOR_VENCIMENTO', 34, 4, 1);
INSERT INTO talvo_fin.config_boleto (sequencial_config_boleto, id_tipo_codbar, codigo_banco, ordem, descricao, nome_campo, posicao, tamanho, tipo) VALUES (20, 2, 1, 5, 'Valor do Documento', 'VALOR_DOCUMENTO', 38, 10, 1);
INSERT INTO talvo_fin.config_boleto (sequencial_config_boleto, id_tipo_codbar, codigo_banco, ordem, descricao, nome_campo, posicao, tamanho, tipo) VALUES (21, 3, 341, 1, 'Valor do Documento', 'VALOR_DOCUMENTO', 10, 10, 0);
INSERT INTO talvo_fin.config_boleto (sequencial_config_boleto, id_tipo_codbar, codigo_banco, ordem, descricao, nome_campo, posicao, tamanho, tipo) VALUES (22, 3, 341, 2, 'Carteira', 'CARTEIRA', 20, 3, 0);
INSERT INTO talvo_fin.config_boleto (sequencial_config_boleto, id_tipo_codbar, codigo_banco, ordem, descricao, nome_campo, posicao, tamanho, tipo) VALUES (23, 3, 341, 3, 'Nosso Número', 'NOSSO_NUMERO', 23, 8, 0);
INSERT INTO talvo_fin.config_boleto (sequencial_config_boleto, id_tipo_codbar, codigo_banco, ordem, descricao, nome_campo, posicao, tamanho, tipo) VALUES (24, 3, 341, 1, 'Valor do Documento', 'VALOR_DOCUMENTO', 38, 10, 1);
INSERT INTO talvo_fin.config_boleto (sequencial_config_boleto, id_tipo_codbar, codigo_banco, ordem, descricao, nome_campo, posicao, tamanho, tipo) VALUES (25, 4, 237, 1, 'Campo Livre', 'CAMPO_LIVRE', 20, 25, 0);
INSERT INTO talvo_fin.config_boleto (sequencial_config_boleto, id_tipo_codbar, codigo_banco, ordem, descricao, nome_campo, posicao, tamanho, tipo) VALUES (26, 4, 237, 1, 'Campo Livre', 'CAMPO_LIVRE', 5, 5, 1);
INSERT INTO talvo_fin.config_boleto (sequencial_config_boleto, id_tipo_codbar, codigo_banco, ordem, descricao, nome_campo, posicao, tamanho, tipo) VALUES (27, 4, 237, 2, 'Campo Livre', 'CAMPO_LIVRE', 11, 10, 1);
INSERT INTO talvo_fin.config_boleto (sequencial_config_boleto, id_tipo_codbar, codigo_banco, ordem, descricao, nome_campo, posicao, tamanho, tipo) VALUES (28, 4, 237, 3, 'Campo Livre', 'CAMPO_LIVRE', 22, 10, 1);
INSERT INTO talvo_pcp.parametro_balanca (codigo_empresa, estacao, tipo_leitor, porta_leitor, bits_segundos_leitor, bits_dados_leitor, bits_parada_leitor, paridade_leitor, controle_fluxo_leitor) VALUES (1, 'FINANCEIRO01', 'S', 'COM2', 9600, 8, 1, 'Nenhum', 'Nenhum');

-- Occurrences of every complement kind on title 1 (one recorded by the logistics
-- window, one by the fixed-day due-date rule of entry invoice 501 on title 3), and
-- attachments on titles 1 and 2 with the same file name.
UPDATE talvo_fin.ocorrencia_pagar SET complemento = 1 WHERE id_ocorrencia_pagar IN (1, 2);
UPDATE talvo_fin.historico_ocorrencia SET data_criacao = TRUNC(SYSDATE) - 12 WHERE id_historico_ocorrencia = 1;
INSERT INTO talvo_fin.ocorrencia_pagar (id_ocorrencia_pagar, descricao, tipo_complemento, campo_modificacao, atualiza_titulo, complemento) VALUES (3, 'ALTERACAO DO NUMERO', 'C', 'U', 0, 1);
INSERT INTO talvo_fin.ocorrencia_pagar (id_ocorrencia_pagar, descricao, tipo_complemento, campo_modificacao, atualiza_titulo, complemento) VALUES (4, 'NOSSO NUMERO DO BANCO', 'C', 'R', 0, 1);
INSERT INTO talvo_fin.ocorrencia_pagar (id_ocorrencia_pagar, descricao, tipo_complemento, campo_modificacao, atualiza_titulo, complemento) VALUES (5, 'PROTESTO', 'C', 'G', 0, 1);
INSERT INTO talvo_fin.ocorrencia_pagar (id_ocorrencia_pagar, descricao, tipo_complemento, atualiza_titulo, complemento) VALUES (6, 'CONFERENCIA DE CARGA', 'V', 0, 1);
INSERT INTO talvo_fin.ocorrencia_pagar (id_ocorrencia_pagar, descricao, atualiza_titulo, complemento) VALUES (7, 'AVISO AO FORNECEDOR', 0, 0);
INSERT INTO talvo_fin.ocorrencia_pagar (id_ocorrencia_pagar, descricao, atualiza_titulo, complemento) VALUES (8, 'BLOQUEIO DIRETORIA', 0, 0);
INSERT INTO talvo_fin.ocorrencia_pagar_usuario (id_ocorrencia_pagar, username) VALUES (8, 'TALVO');
INSERT INTO talvo_fin.historico_ocorrencia (id_historico_ocorrencia, sequencial_titulo_pagar, id_ocorrencia_pagar, complemento, data, usuario, observacao, data_criacao) VALUES (2, 1, 1, '150,00', TRUNC(SYSDATE) - 2, 'TALVO', 'DESCONTO POR ATRASO NA ENTREGA', TRUNC(SYSDATE) - 2);
INSERT INTO talvo_fin.historico_ocorrencia (id_historico_ocorrencia, sequencial_titulo_pagar, id_ocorrencia_pagar, complemento, data, usuario, observacao, data_criacao) VALUES (3, 1, 2, '15/02/2027', TRUNC(SYSDATE) - 1, 'TALVO', NULL, TRUNC(SYSDATE) - 1);
INSERT INTO talvo_fin.historico_ocorrencia (id_historico_ocorrencia, sequencial_titulo_pagar, id_ocorrencia_pagar, complemento, data, usuario, observacao, data_criacao) VALUES (4, 1, 3, '004512-1A', TRUNC(SYSDATE) - 1, 'DEMO', NULL, TRUNC(SYSDATE) - 1 + 1/24);
INSERT INTO talvo_fin.historico_ocorrencia (id_historico_ocorrencia, sequencial_titulo_pagar, id_ocorrencia_pagar, complemento, data, usuario, observacao, data_criacao) VALUES (5, 1, 5, '.', TRUNC(SYSDATE), 'DEMO', NULL, TRUNC(SYSDATE));
INSERT INTO talvo_fin.historico_ocorrencia (id_historico_ocorrencia, sequencial_titulo_pagar, id_ocorrencia_pagar, complemento, data, usuario, observacao, data_criacao) VALUES (6, 1, 6, '.', TRUNC(SYSDATE), 'TALVO', 'CARGA CONFERIDA NA DOCA 3', TRUNC(SYSDATE) + 1/24);
INSERT INTO talvo_fin.historico_ocorrencia (id_historico_ocorrencia, sequencial_titulo_pagar, id_ocorrencia_pagar, complemento, data, usuario, observacao, data_criacao) VALUES (7, 1, 7, '.', TRUNC(SYSDATE), 'TALVO', NULL, TRUNC(SYSDATE) + 2/24);
INSERT INTO talvo_fin.historico_ocorrencia (id_historico_ocorrencia, sequencial_titulo_pagar, id_ocorrencia_pagar, complemento, data, usuario, observacao, data_criacao, sequencial_nota_entrada, origem) VALUES (8, 3, 2, '10/03/2027', TRUNC(SYSDATE) - 2, 'TALVO', '(CVF) VENCIMENTO FIXO NO DIA 10', TRUNC(SYSDATE) - 2, 501, 'A');
INSERT INTO talvo_fin.ocorrencia_logistica (id_ocorrencia_logistica, id_historico_ocorrencia) VALUES (31, 6);
DROP SEQUENCE talvo_fin.sq_historico_ocorrencia;
CREATE SEQUENCE talvo_fin.sq_historico_ocorrencia START WITH 9;
INSERT INTO talvo_fin.titulo_pagar_anexos (id_titulo_pagar_anexos, sequencial_titulo_pagar, descricao, nome_arquivo, arquivo) VALUES (1, 1, 'CONTRATO DE COMPRA DO LOTE 14', 'contrato.txt', NULL);
INSERT INTO talvo_fin.titulo_pagar_anexos (id_titulo_pagar_anexos, sequencial_titulo_pagar, descricao, nome_arquivo, arquivo) VALUES (2, 2, 'CONTRATO DE FORNECIMENTO DE EMBALAGENS', 'contrato.txt', NULL);
DROP SEQUENCE talvo_fin.sq_titulo_pagar_anexos;
CREATE SEQUENCE talvo_fin.sq_titulo_pagar_anexos START WITH 3;
-- The supplier's copy of the entry invoice 501 of title 3, attached to the invoice.
INSERT INTO talvo_mat.nota_entrada_anexos (id_nota_entrada_anexos, sequencial_nota_entrada, descricao, nome_arquivo, arquivo) VALUES (1, 501, 'DANFE DA NOTA 1207', 'danfe-1207.txt', NULL);
-- The receivable title the return 9101 of order 2 produced, with its instructions and
-- the agent's commission account of the order (order 1's row is another order's).
INSERT INTO talvo_fin.titulo_receber (sequencial_titulo_receber, codigo_empresa, codigo_empresa_local, numero_titulo, numero_titulo_banco, descricao_titulo, codigo_cliente, codigo_representante, sequencial_nota_saida, sequencial_pedido, id_especie_cobranca, codigo_indice, origem, manual, data_emissao, data_vencimento, data_vencimento_original, valor, desconto, abatimento, multa, mora_diaria, valor_fechamento_cambio, situacao, situacao_aprovacao, usuario_criacao, data_criacao) VALUES (95, 1, 1, '100201-D', '.', 'ACOUGUE BOI GORDO LTDA', 2, 1, NULL, 2, 2, 1, 'D', 1, TO_DATE('15/03/2025', 'DD/MM/YYYY'), TO_DATE('14/04/2025', 'DD/MM/YYYY'), TO_DATE('14/04/2025', 'DD/MM/YYYY'), 1776.00, 0, 35.52, 2, 0.5914, 0, 'I', 'A', 'TALVO', TO_DATE('15/03/2025', 'DD/MM/YYYY'));
INSERT INTO talvo_fin.relacionamento_titulo_receber (id_relacionamento_titulo_receb, sequencial_titulo_receber, sequencial_nota_saida, sequencial_pedido) VALUES (95, 95, NULL, 2);
INSERT INTO talvo_fin.instrucao_titulo (sequencial_instrucao_receber, sequencial_titulo_receber, codigo_instrucao_cobranca, complemento, data, usuario_criacao, observacao, data_criacao) VALUES (6, 95, 4, '35,52', TO_DATE('15/03/2025', 'DD/MM/YYYY'), 'TALVO', 'ABATIMENTO DA DEVOLUCAO PARCIAL DA NOTA 1002', TO_DATE('15/03/2025', 'DD/MM/YYYY'));
INSERT INTO talvo_fin.instrucao_titulo (sequencial_instrucao_receber, sequencial_titulo_receber, codigo_instrucao_cobranca, complemento, data, usuario_criacao, data_criacao) VALUES (7, 3, 4, '10,00', TO_DATE('16/03/2025', 'DD/MM/YYYY'), 'TALVO', TO_DATE('16/03/2025', 'DD/MM/YYYY'));
INSERT INTO talvo_fin.especie_comissao (codigo_especie_comissao, descricao, operacao) VALUES (1, 'COMISSAO DE VENDA', 'C');
INSERT INTO talvo_fin.especie_comissao (codigo_especie_comissao, descricao, operacao) VALUES (2, 'ESTORNO DE DEVOLUCAO', 'D');
INSERT INTO talvo_fin.conta_corrente_agente (id_conta_corrente_agente, sequencial_pedido, codigo_representante, codigo_especie_comissao, tipo_liberacao, data_criacao, usuario, data, documento, valor, valor_base, aliquota_comissao) VALUES (1, 2, 1, 1, 'L', TO_DATE('10/03/2025', 'DD/MM/YYYY'), 'TALVO', TO_DATE('10/04/2025', 'DD/MM/YYYY'), 'NF 1002', 367.33, 12244.43, 3);
INSERT INTO talvo_fin.conta_corrente_agente (id_conta_corrente_agente, sequencial_pedido, codigo_representante, codigo_especie_comissao, tipo_liberacao, data_criacao, usuario, data, documento, valor, valor_base, aliquota_comissao) VALUES (2, 2, 1, 2, 'D', TO_DATE('15/03/2025', 'DD/MM/YYYY'), 'TALVO', TO_DATE('15/03/2025', 'DD/MM/YYYY'), 'DEV 9101', 53.28, 1776.00, 3);
INSERT INTO talvo_fin.conta_corrente_agente (id_conta_corrente_agente, sequencial_pedido, codigo_representante, codigo_especie_comissao, tipo_liberacao, data_criacao, usuario, data, documento, valor, valor_base, aliquota_comissao) VALUES (3, 1, 1, 1, 'L', TO_DATE('10/03/2025', 'DD/MM/YYYY'), 'TALVO', TO_DATE('10/04/2025', 'DD/MM/YYYY'), 'NF 1001', 1633.26, 54442.00, 3);
