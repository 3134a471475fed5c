-- Company 1's current accounts, one per remittance type of the bank-slip route: local
-- printing (SM), the registration service's own types (PM, PA) and an account registered
-- at the service (its account id gives PG whatever its own type).
INSERT INTO talvo_fin.conta_corrente (sequencial_conta_corrente, codigo_banco, codigo_empresa, nome, agencia, numero_conta, digito, ativa, tipo_remessa) VALUES (8810, 1, 1, 'BANCO DO BRASIL S.A. - CC 88100-1 (IMPRESSAO LOCAL)', '1234-5', '88100', '1', 1, 'SM');
INSERT INTO talvo_fin.conta_corrente (sequencial_conta_corrente, codigo_banco, codigo_empresa, nome, agencia, numero_conta, digito, ativa, tipo_remessa) VALUES (8811, 1, 1, 'BANCO DO BRASIL S.A. - CC 88110-2 (REMESSA PM)', '1234-5', '88110', '2', 1, 'PM');
INSERT INTO talvo_fin.conta_corrente (sequencial_conta_corrente, codigo_banco, codigo_empresa, nome, agencia, numero_conta, digito, ativa, tipo_remessa) VALUES (8812, 237, 1, 'BANCO BRADESCO S.A. - CC 88120-3 (REMESSA PA)', '0456-7', '88120', '3', 1, 'PA');
INSERT INTO talvo_fin.conta_corrente (sequencial_conta_corrente, codigo_banco, codigo_empresa, nome, agencia, numero_conta, digito, ativa, tipo_remessa, id_conta_plugboleto) VALUES (8813, 237, 1, 'BANCO BRADESCO S.A. - CC 88130-4 (PLUGBOLETO)', '0456-7', '88130', '4', 1, 'SM', 'demo-conta-8813');
-- The credit analysis type of Supplier Pay customers (FS-DA notes go in processing).
INSERT INTO talvo_fin.tipo_analise_credito (id_tipo_analise_credito, descricao, supplier_envio_nfe_fsda) VALUES (8800, 'SUPPLIER PAY', 1);
-- A service note of company 2 (DOURADOS: the general layout) in typing, for customer 1,
-- ready for the native window's "NFSe" tab.
INSERT INTO talvo_mat.nota_saida (sequencial_nota_saida, nota_saida, codigo_cliente, codigo_empresa, especie, serie, codigo_atividade_servico, observacoes_corpo, total_produtos, valor_total, id_nota_fiscal) VALUES (11350, 21, 1, 2, 'NFS', '1', '0501', 'SERVICO DE DESOSSA', 450, 450, 11350);
INSERT INTO talvo_nfe.nota_fiscal (id_nota_fiscal, codigo_empresa, origem, sequencial_nota, tipo_documento, especie, serie, numero_documento, data_emissao, id_entidade_dest, situacao, nome_dest, tipo_dest, logradouro_dest, numero_dest, bairro_dest, municipio_dest, codigo_municipio_dest, uf_dest, pais_dest, cep_dest, telefone_dest, cnpj_cpf_dest, inscricao_estadual_dest, valor_total) VALUES (11350, 2, 'NS', 11350, 1, 'NFS', '1', 21, TRUNC(SYSDATE) - 45, 1, 'D', 'SUPERMERCADO BOM PRECO LTDA', 'J', 'AVENIDA PAULISTA', '1500', 'BELA VISTA', 'SAO PAULO', 3550308, 'SP', 'BRASIL', '01310100', '1132881000', '45678912000155', '110042490114', 450);
INSERT INTO talvo_nfe.item_nota (id_item_nota, id_nota_fiscal, quantidade, descricao, valor_unitario) VALUES (11350, 11350, 3, 'DESOSSA DE TRASEIRO BOVINO', 150);
INSERT INTO talvo_mat.item_nota_servico (sequencial_item_nota_servico, sequencial_nota_saida, id_item_nota, quantidade, valor_unitario, valor_total, base_calculo_pis, aliquota_percentual_pis, base_calculo_cofins, aliquota_percentual_cofins, csll, irrf, inss, aliquota_issqn_nfe, codigo_natureza_operacao) VALUES (11350, 11350, 11350, 3, 150, 450, 450, 0.65, 450, 3, 1, 1.5, NULL, 5, 5933);
DROP SEQUENCE talvo_nfe.sq_item_nota;
CREATE SEQUENCE talvo_nfe.sq_item_nota START WITH 11351;
