-- Company 1's current accounts, one per remittance type of the bank-slip route: local
-- printing (SM), the registration service's own types (PM, PA) and an account registered
-- at the service (its account id gives PG whatever its own type).
INSERT INTO talvo_fin.conta_corrente (sequencial_conta_corrente, codigo_banco, codigo_empresa, nome, agencia, numero_conta, digito, ativa, tipo_remessa) VALUES (8810, 1, 1, 'BANCO DO BRASIL S.A. - CC 88100-1 (IMPRESSAO LOCAL)', '1234-5', '88100', '1', 1, 'SM');
INSERT INTO talvo_fin.conta_corrente (sequencial_conta_corrente, codigo_banco, codigo_empresa, nome, agencia, numero_conta, digito, ativa, tipo_remessa) VALUES (8811, 1, 1, 'BANCO DO BRASIL S.A. - CC 88110-2 (REMESSA PM)', '1234-5', '88110', '2', 1, 'PM');
INSERT INTO talvo_fin.conta_corrente (sequencial_conta_corrente, codigo_banco, codigo_empresa, nome, agencia, numero_conta, digito, ativa, tipo_remessa) VALUES (8812, 237, 1, 'BANCO BRADESCO S.A. - CC 88120-3 (REMESSA PA)', '0456-7', '88120', '3', 1, 'PA');
INSERT INTO talvo_fin.conta_corrente (sequencial_conta_corrente, codigo_banco, codigo_empresa, nome, agencia, numero_conta, digito, ativa, tipo_remessa, id_conta_plugboleto) VALUES (8813, 237, 1, 'BANCO BRADESCO S.A. - CC 88130-4 (PLUGBOLETO)', '0456-7', '88130', '4', 1, 'SM', 'demo-conta-8813');
-- The credit analysis type of Supplier Pay customers (FS-DA notes go in processing).
INSERT INTO talvo_fin.tipo_analise_credito (id_tipo_analise_credito, descricao, supplier_envio_nfe_fsda) VALUES (8800, 'SUPPLIER PAY', 1);
-- A Supplier Pay customer (credit analysis form 2): its notes go through the credit
-- line's steps of a load list's send, resolve and cancellation.
INSERT INTO talvo_fin.cliente (codigo_cliente, razao_social, nome_fantazia, tipo_pessoa, cgc, inscricao_estadual, endereco, numero, bairro, cep, codigo_cidade, cidade, uf, fone, e_mail, contribuinte_icms, consumidor_final, limite_credito, forma_analise_credito, id_tipo_analise_credito) VALUES (10700, 'CASA DE CARNES SUPPLIER LTDA', 'CASA SUPPLIER', 'J', '10.700.001/0001-00', '110042490220', 'RUA DA CONSOLACAO', '820', 'CONSOLACAO', '01302-000', 3, 'SAO PAULO', 'SP', '(11) 3257-0700', 'financeiro@casasupplier.com.br', 1, 0, 80000.00, 2, 8800);
