-- Demo data of the receivables: title species, currencies, account items, agents,
-- settlement types and titles of both companies in every state (open, overdue,
-- partly and fully settled, cancelled, awaiting approval, in dollars, with and
-- without bank slips). The new titles' dates follow the day the database is made,
-- so that due and overdue titles stay so.

-- Configuration and parameters of the area.
UPDATE talvo.config_talvo SET utiliza_emitente_titulo = 1;
UPDATE talvo_rh.funcionario SET visualizar_titulo_receber = 1, alterar_titulo = '1' WHERE username = 'TALVO';
UPDATE talvo_rh.funcionario SET visualizar_titulo_receber = 1, alterar_titulo = '0' WHERE username = 'DEMO';

-- Title species, currencies and their rates.
INSERT INTO talvo_fin.valor_indice (codigo_indice, data, valor) VALUES (2, TRUNC(SYSDATE) - 40, 5.4120);
INSERT INTO talvo_fin.valor_indice (codigo_indice, data, valor) VALUES (2, TRUNC(SYSDATE) - 1, 5.3875);
INSERT INTO talvo_fin.valor_indice (codigo_indice, data, valor) VALUES (2, TRUNC(SYSDATE), 5.3710);

-- Account items and their groups, cost objects.
INSERT INTO talvo_ger.grupo_empenho (sequencial_grupo_empenho, codigo_grupo_empenho, descricao, tipo, tipo_grupo) VALUES (1, 21, 'RECEITAS DE VENDAS', 'R', 'R');
INSERT INTO talvo_ger.grupo_empenho (sequencial_grupo_empenho, codigo_grupo_empenho, descricao, tipo, tipo_grupo) VALUES (2, 22, 'RECEITAS NAO OPERACIONAIS', 'I', 'I');
INSERT INTO talvo_ger.grupo_empenho (sequencial_grupo_empenho, codigo_grupo_empenho, descricao, tipo, tipo_grupo) VALUES (3, 23, 'DESPESAS ADMINISTRATIVAS', 'D', 'D');
INSERT INTO talvo_ger.empenho (codigo_empenho, descricao, sequencial_grupo_empenho, codigo_grupo_empenho, ativo, tipo_empenho_financeiro) VALUES (3201, 'VENDA DE PRODUTOS', 1, 21, 1, 1);
INSERT INTO talvo_ger.empenho (codigo_empenho, descricao, sequencial_grupo_empenho, codigo_grupo_empenho, ativo, tipo_empenho_financeiro) VALUES (3202, 'VENDA DE SUBPRODUTOS', 1, 21, 1, 1);
INSERT INTO talvo_ger.empenho (codigo_empenho, descricao, sequencial_grupo_empenho, codigo_grupo_empenho, ativo, tipo_empenho_financeiro) VALUES (3901, 'ARRENDAMENTO DE PASTAGENS', 2, 22, 1, 1);
INSERT INTO talvo_ger.empenho (codigo_empenho, descricao, sequencial_grupo_empenho, codigo_grupo_empenho, ativo, tipo_empenho_financeiro) VALUES (4201, 'MATERIAL DE ESCRITORIO', 3, 23, 1, 1);
INSERT INTO talvo_ger.objeto_custo (codigo_objeto_custo, descricao, ativo) VALUES (21, 'ABATE', 1);
INSERT INTO talvo_ger.objeto_custo (codigo_objeto_custo, descricao, ativo) VALUES (22, 'DESOSSA', 1);

-- An agent and a customer whose name holds a comma.
INSERT INTO talvo_ven.entidade (id_entidade, codigo_entidade, nome, fantasia, tipo_entidade, cpf_cnpj, cep, id_cidade, uf, id_pais, ativa) VALUES (27, 27, 'CARLOS MENDES REPRESENTACOES LTDA', 'CM REPRESENTACOES', 'J', '14.725.836/0001-68', '79002-000', 1, 'MS', 1058, 1);
INSERT INTO talvo_ven.entidade (id_entidade, codigo_entidade, nome, fantasia, tipo_entidade, cpf_cnpj, cep, id_cidade, uf, id_pais, ativa) VALUES (8, 8, 'CASA DE CARNES SAO JORGE, FILIAL CENTRO', 'SAO JORGE', 'J', '25.836.914/0002-07', '74000-000', 5, 'GO', 1058, 1);
INSERT INTO talvo_fin.representante (codigo_representante, id_entidade, razao_social) VALUES (1, 27, 'CARLOS MENDES REPRESENTACOES LTDA');
INSERT INTO talvo_fin.cliente (codigo_cliente, id_entidade, razao_social, nome_fantazia, tipo_pessoa, cgc, endereco, numero, bairro, cep, codigo_cidade, cidade, uf, contribuinte_icms, consumidor_final, limite_credito) VALUES (5, 8, 'CASA DE CARNES SAO JORGE, FILIAL CENTRO', 'SAO JORGE', 'J', '25.836.914/0002-07', 'AVENIDA GOIAS', '1200', 'SETOR CENTRAL', '74000-000', 5, 'GOIANIA', 'GO', 1, 0, 40000.00);

-- Settlement types, a borderô and the export order of the third customer's load.
INSERT INTO talvo_fin.tipo_baixa (codigo_tipo_baixa, descricao, tipo) VALUES (1, 'BAIXA BANCARIA', 'B');
INSERT INTO talvo_fin.tipo_baixa (codigo_tipo_baixa, descricao, tipo) VALUES (2, 'BAIXA EM DINHEIRO', 'D');
INSERT INTO talvo_fin.tipo_baixa (codigo_tipo_baixa, descricao, tipo) VALUES (3, 'CANCELAMENTO', 'X');
INSERT INTO talvo_fin.bordero (sequencial_bordero, codigo_empresa, codigo_banco, data_bordero, descricao) VALUES (1, 1, 237, TRUNC(SYSDATE) - 10, 'DESCONTO DE DUPLICATAS BRADESCO');
INSERT INTO talvo_ven.ordem_venda (id_ordem_venda, sequencial_ordem_venda, numero_ordem_venda, numero_referencia_frigorifico, numero_referencia_cliente) VALUES (1, 1, 2025031, 'FSA-0457', 'PTN-88213');
INSERT INTO talvo_ven.invoice (id_invoice, sequencial_invoice, id_ordem_venda, sequencial_ordem_venda, numero_invoice) VALUES (101, 1, 1, 1, 'INV-0457/25');
INSERT INTO talvo_ven.container (sequencial_container, sequencial_invoice, sequencial_pedido, numero_container) VALUES (1, 1, 3, 'MSKU 458712-3');

-- The invoiced titles of demo.sql: species, account item and agent; the first
-- customer's first instalment and the second customer's title were received.
UPDATE talvo_fin.titulo_receber SET sequencial_especie_titulo = 1, codigo_empenho = 3201, retornado_carteira_cobranca = 0;
UPDATE talvo_fin.titulo_receber SET codigo_representante = 1, sequencial_bordero = 1 WHERE sequencial_titulo_receber IN (4, 5, 6);
UPDATE talvo_fin.titulo_receber SET data_baixa = TO_DATE('07/04/2025', 'DD/MM/YYYY'), codigo_tipo_baixa = 1, valor_recebido = 27221.00 WHERE sequencial_titulo_receber = 1;
UPDATE talvo_fin.titulo_receber SET data_baixa = TO_DATE('31/03/2025', 'DD/MM/YYYY'), codigo_tipo_baixa = 2, valor_recebido = 12244.43 WHERE sequencial_titulo_receber = 3;
INSERT INTO talvo_fin.recebimento_titulo (sequencial_recebimento_titulo, sequencial_titulo_receber, data, valor, codigo_tipo_baixa, moeda_recebimento) VALUES (1, 1, TO_DATE('07/04/2025', 'DD/MM/YYYY'), 27221.00, 1, 1);
INSERT INTO talvo_fin.recebimento_titulo (sequencial_recebimento_titulo, sequencial_titulo_receber, data, valor, codigo_tipo_baixa, moeda_recebimento) VALUES (2, 3, TO_DATE('31/03/2025', 'DD/MM/YYYY'), 12244.43, 2, 1);

-- Manual titles of both companies.
INSERT INTO talvo_fin.titulo_receber (sequencial_titulo_receber, codigo_empresa, codigo_empresa_local, numero_titulo, numero_titulo_banco, descricao_titulo, codigo_cliente, codigo_representante, sequencial_especie_titulo, id_especie_cobranca, codigo_banco, sequencial_conta_corrente, codigo_indice, codigo_empenho, origem, manual, data_emissao, data_vencimento, data_vencimento_original, valor, desconto, abatimento, multa, mora_diaria, valor_fechamento_cambio, situacao, situacao_aprovacao, usuario_criacao, data_criacao, usuario_aprova, data_aprova, retornado_carteira_cobranca) VALUES (8, 1, 1, '200001', '00000000123', 'ACOUGUE BOI GORDO LTDA', 2, 1, 1, 1, 237, 2, 1, 3202, 'D', 1, TRUNC(SYSDATE) - 6, TRUNC(SYSDATE) + 15, TRUNC(SYSDATE) + 15, 4850.00, 0, 0, 2, 1.6151, 0, 'G', 'A', 'TALVO', TRUNC(SYSDATE) - 6, 'TALVO', TRUNC(SYSDATE) - 5, 0);
INSERT INTO talvo_fin.titulo_receber (sequencial_titulo_receber, codigo_empresa, codigo_empresa_local, numero_titulo, numero_titulo_banco, descricao_titulo, codigo_cliente, sequencial_especie_titulo, id_especie_cobranca, codigo_banco, sequencial_conta_corrente, codigo_indice, codigo_empenho, origem, manual, data_emissao, data_vencimento, data_vencimento_original, valor, desconto, abatimento, multa, mora_diaria, valor_fechamento_cambio, situacao, situacao_aprovacao, usuario_criacao, data_criacao, usuario_aprova, data_aprova, retornado_carteira_cobranca) VALUES (9, 1, 1, '200002', '.', 'SUPERMERCADO BOM PRECO LTDA', 1, 1, 1, 237, 2, 1, 3202, 'D', 1, TRUNC(SYSDATE) - 40, TRUNC(SYSDATE) - 12, TRUNC(SYSDATE) - 12, 9320.50, 0, 0, 2, 3.1037, 0, NULL, 'A', 'TALVO', TRUNC(SYSDATE) - 40, 'TALVO', TRUNC(SYSDATE) - 40, 0);
INSERT INTO talvo_fin.titulo_receber (sequencial_titulo_receber, codigo_empresa, codigo_empresa_local, numero_titulo, numero_titulo_banco, descricao_titulo, codigo_cliente, codigo_representante, sequencial_especie_titulo, id_especie_cobranca, codigo_banco, sequencial_conta_corrente, codigo_indice, codigo_empenho, origem, manual, data_emissao, data_vencimento, data_vencimento_original, valor, desconto, abatimento, multa, mora_diaria, valor_fechamento_cambio, situacao_aprovacao, usuario_criacao, data_criacao, usuario_aprova, data_aprova, sequencial_bordero, valor_recebido, retornado_carteira_cobranca) VALUES (10, 1, 1, '200003', '00000000124', 'DISTRIBUIDORA DE CARNES PANTANAL LTDA', 3, 1, 1, 1, 237, 2, 1, 3201, 'D', 1, TRUNC(SYSDATE) - 25, TRUNC(SYSDATE) + 5, TRUNC(SYSDATE) + 5, 18000.00, 0, 0, 2, 5.9940, 0, 'A', 'TALVO', TRUNC(SYSDATE) - 25, 'TALVO', TRUNC(SYSDATE) - 24, 1, 6000.00, 0);
INSERT INTO talvo_fin.titulo_receber (sequencial_titulo_receber, codigo_empresa, codigo_empresa_local, numero_titulo, numero_titulo_banco, descricao_titulo, codigo_cliente, sequencial_especie_titulo, id_especie_cobranca, codigo_indice, codigo_empenho, origem, manual, data_emissao, data_vencimento, data_vencimento_original, valor, desconto, abatimento, multa, mora_diaria, valor_fechamento_cambio, situacao_aprovacao, usuario_criacao, data_criacao, usuario_aprova, data_aprova, data_baixa, codigo_tipo_baixa, valor_recebido, retornado_carteira_cobranca) VALUES (11, 1, 1, '200004', '.', 'JOAO CARLOS DA SILVA', 4, 2, 2, 1, 3202, 'D', 1, TRUNC(SYSDATE) - 30, TRUNC(SYSDATE) - 3, TRUNC(SYSDATE) - 3, 1250.00, 0, 0, 2, 0.4163, 0, 'A', 'TALVO', TRUNC(SYSDATE) - 30, 'TALVO', TRUNC(SYSDATE) - 30, TRUNC(SYSDATE) - 3, 2, 1250.00, 0);
INSERT INTO talvo_fin.titulo_receber (sequencial_titulo_receber, codigo_empresa, codigo_empresa_local, numero_titulo, numero_titulo_banco, descricao_titulo, codigo_cliente, sequencial_especie_titulo, id_especie_cobranca, codigo_banco, sequencial_conta_corrente, codigo_indice, codigo_empenho, origem, manual, data_emissao, data_vencimento, data_vencimento_original, valor, desconto, abatimento, multa, mora_diaria, valor_fechamento_cambio, situacao_aprovacao, usuario_criacao, data_criacao, usuario_aprova, data_aprova, data_baixa, codigo_tipo_baixa, retornado_carteira_cobranca) VALUES (12, 2, 2, '70001', '.', 'JOAO CARLOS DA SILVA', 4, 1, 1, 356, 3, 1, 3202, 'D', 1, TRUNC(SYSDATE) - 50, TRUNC(SYSDATE) - 20, TRUNC(SYSDATE) - 20, 890.00, 0, 0, 2, 0.2964, 0, 'A', 'DEMO', TRUNC(SYSDATE) - 50, 'TALVO', TRUNC(SYSDATE) - 49, TRUNC(SYSDATE) - 20, 3, 0);
INSERT INTO talvo_fin.titulo_receber (sequencial_titulo_receber, codigo_empresa, codigo_empresa_local, numero_titulo, numero_titulo_banco, descricao_titulo, codigo_cliente, sequencial_especie_titulo, id_especie_cobranca, codigo_indice, codigo_empenho, origem, manual, data_emissao, data_vencimento, data_vencimento_original, valor, desconto, abatimento, multa, mora_diaria, valor_fechamento_cambio, situacao_aprovacao, usuario_criacao, data_criacao, retornado_carteira_cobranca) VALUES (13, 2, 2, '70002', '.', 'ACOUGUE BOI GORDO LTDA', 2, 1, 2, 1, 3202, 'P', 0, TRUNC(SYSDATE), TRUNC(SYSDATE) + 30, TRUNC(SYSDATE) + 30, 3500.00, 0, 0, 2, 1.1655, 0, 'P', 'DEMO', TRUNC(SYSDATE), 0);
INSERT INTO talvo_fin.titulo_receber (sequencial_titulo_receber, codigo_empresa, codigo_empresa_local, numero_titulo, numero_titulo_banco, descricao_titulo, codigo_cliente, sequencial_especie_titulo, id_especie_cobranca, codigo_banco, sequencial_conta_corrente, codigo_indice, codigo_empenho, origem, manual, data_emissao, data_vencimento, data_vencimento_original, valor, desconto, abatimento, multa, mora_diaria, valor_fechamento_cambio, situacao, situacao_aprovacao, usuario_criacao, data_criacao, usuario_aprova, data_aprova, retornado_carteira_cobranca) VALUES (14, 2, 2, '70003', '00000000031', 'CASA DE CARNES SAO JORGE, FILIAL CENTRO', 5, 1, 1, 356, 3, 1, 3201, 'D', 1, TRUNC(SYSDATE) - 2, TRUNC(SYSDATE), TRUNC(SYSDATE), 7615.80, 0, 0, 2, 2.5361, 0, 'G', 'N', 'DEMO', TRUNC(SYSDATE) - 2, NULL, NULL, 0);
INSERT INTO talvo_fin.titulo_receber (sequencial_titulo_receber, codigo_empresa, codigo_empresa_local, numero_titulo, numero_titulo_banco, descricao_titulo, codigo_cliente, codigo_representante, sequencial_especie_titulo, id_especie_cobranca, codigo_indice, codigo_empenho, origem, manual, data_emissao, data_vencimento, data_vencimento_original, valor, desconto, abatimento, multa, mora_diaria, valor_fechamento_cambio, situacao_aprovacao, usuario_criacao, data_criacao, usuario_aprova, data_aprova, retornado_carteira_cobranca) VALUES (15, 1, 1, '200005', '.', 'DISTRIBUIDORA DE CARNES PANTANAL LTDA', 3, 1, 1, 2, 2, 3201, 'D', 1, TRUNC(SYSDATE) - 40, TRUNC(SYSDATE) + 45, TRUNC(SYSDATE) + 45, 2500.00, 0, 0, 2, 0.8325, 0, 'A', 'TALVO', TRUNC(SYSDATE) - 40, 'TALVO', TRUNC(SYSDATE) - 40, 0);
INSERT INTO talvo_fin.titulo_receber (sequencial_titulo_receber, codigo_empresa, codigo_empresa_local, numero_titulo, numero_titulo_banco, descricao_titulo, codigo_cliente, sequencial_especie_titulo, id_especie_cobranca, codigo_indice, codigo_empenho, origem, manual, data_emissao, data_vencimento, data_vencimento_original, valor, desconto, abatimento, multa, mora_diaria, valor_fechamento_cambio, situacao_aprovacao, usuario_criacao, data_criacao, usuario_aprova, data_aprova, retornado_carteira_cobranca) VALUES (16, 2, 2, '70004', '.', 'ARRENDAMENTO DE PASTAGENS', NULL, 3, 2, 1, 3901, 'D', 1, TRUNC(SYSDATE) - 8, TRUNC(SYSDATE) + 22, TRUNC(SYSDATE) + 22, 12000.00, 0, 0, 0, 0, 0, 'A', 'TALVO', TRUNC(SYSDATE) - 8, 'TALVO', TRUNC(SYSDATE) - 8, 0);

-- Receipts: part of the Pantanal title, all of the fourth customer's, and the
-- cancellation of the farming arm's title.
INSERT INTO talvo_fin.recebimento_titulo (sequencial_recebimento_titulo, sequencial_titulo_receber, data, valor, codigo_tipo_baixa, moeda_recebimento) VALUES (3, 10, TRUNC(SYSDATE) - 4, 6000.00, 1, 1);
INSERT INTO talvo_fin.recebimento_titulo (sequencial_recebimento_titulo, sequencial_titulo_receber, data, valor, codigo_tipo_baixa, moeda_recebimento) VALUES (4, 11, TRUNC(SYSDATE) - 3, 1250.00, 2, 1);
INSERT INTO talvo_fin.recebimento_titulo (sequencial_recebimento_titulo, sequencial_titulo_receber, data, valor, codigo_tipo_baixa, moeda_recebimento) VALUES (5, 12, TRUNC(SYSDATE) - 20, 890.00, 3, 1);

-- Bank slips: stored for the Boi Gordo, São Jorge and Bom Preço titles; the Bom Preço
-- slip run left an inconsistency, so its slip counts as not generated.
INSERT INTO talvo_fin.titulo_receber_boleto (id_titulo_receber_boleto, sequencial_titulo_receber, nome_arquivo, usuario_criacao, data_criacao, origem, valor_boleto) VALUES (1, 8, 'Boleto_200001.pdf', 'TALVO', TRUNC(SYSDATE) - 5, 'T', 4850.00);
INSERT INTO talvo_fin.titulo_receber_boleto (id_titulo_receber_boleto, sequencial_titulo_receber, nome_arquivo, usuario_criacao, data_criacao, origem, valor_boleto) VALUES (2, 14, 'Boleto_70003.pdf', 'DEMO', TRUNC(SYSDATE) - 2, 'T', 7615.80);
INSERT INTO talvo_fin.titulo_receber_boleto (id_titulo_receber_boleto, sequencial_titulo_receber, nome_arquivo, usuario_criacao, data_criacao, origem, valor_boleto) VALUES (3, 2, 'Boleto_100102.pdf', 'TALVO', TO_DATE('11/03/2025', 'DD/MM/YYYY'), 'N', 27221.00);
INSERT INTO talvo_fin.titulo_receber_boleto (id_titulo_receber_boleto, sequencial_titulo_receber, nome_arquivo, usuario_criacao, data_criacao, origem, valor_boleto) VALUES (4, 9, 'Boleto_200002.pdf', 'TALVO', TRUNC(SYSDATE) - 39, 'T', 9320.50);
INSERT INTO talvo_fin.titulo_receb_inconsistencia (id_titulo_receb_inconsistencia, sequencial_titulo_receber, descricao, data) VALUES (1, 9, 'Conta corrente sem convênio de cobrança cadastrado.', TRUNC(SYSDATE) - 39);

-- Sequences restart past the demo ids.
DROP SEQUENCE talvo_fin.sq_titulo_receber;
CREATE SEQUENCE talvo_fin.sq_titulo_receber START WITH 17;
DROP SEQUENCE talvo_fin.sq_recebimento_titulo;
CREATE SEQUENCE talvo_fin.sq_recebimento_titulo START WITH 6;
DROP SEQUENCE talvo_fin.sq_titulo_receber_boleto;
CREATE SEQUENCE talvo_fin.sq_titulo_receber_boleto START WITH 5;
DROP SEQUENCE talvo_fin.sq_titulo_receb_inconsistencia;
CREATE SEQUENCE talvo_fin.sq_titulo_receb_inconsistencia START WITH 2;
