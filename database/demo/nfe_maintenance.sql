-- Invoice maintenance: the letters, events and change history of the recent invoices, the
-- NFC-e 4521 with its authorised receipt and the return 2903 going back to its supplier.
-- Company 1 works through the document manager ("M"); company 2 natively.

-- The XML manager that lists events, and the DANFE template of the native company.
UPDATE talvo_nfe.parametros SET xml_host = '127.0.0.1', xml_porta = '8098', xml_grupo = 'SERRAAZUL', xml_usuario = 'talvo', xml_senha = 'demo' WHERE codigo_empresa = 1;
UPDATE talvo_nfe.parametros SET arquivo_rtm = NULL, servidor_smtp = 'smtp.serraazul.com.br', porta_smtp = 587, email_remetente = 'nfe@serraazul.com.br', usuario_aut_smtp = 'nfe@serraazul.com.br', senha_email = 'demo' WHERE codigo_empresa = 2;
UPDATE talvo_mat.estado SET codigo_orgao_sefaz = codigo_ibge;

-- Invoice 1104 (NF-e 102, authorised) has two letters and a change history; 1109 none.
UPDATE talvo_nfe.nota_fiscal SET arquivo_nfe = '<?xml version="1.0" encoding="UTF-8"?><nfeProc versao="4.00"><NFe><infNFe Id="NFe50250312345678000195550010000011041100811040"/></NFe></nfeProc>' WHERE id_nota_fiscal = 102;
UPDATE talvo_mat.nota_saida SET id_nota_fiscal = 102 WHERE sequencial_nota_saida = 104;
INSERT INTO talvo_nfe.nota_fiscal_cce (id_nota_fiscal_cce, id_nota_fiscal, texto_correcao, sequencial_evento, data_registro_evento, numero_protocolo, data_ultimo_email, usuario_ultimo_email, data_criacao, usuario_criacao) VALUES (1, 102, 'Peso liquido correto: 1.250,000 kg', 1, TRUNC(SYSDATE) - 5 + 9 / 24, '150250000020001', TRUNC(SYSDATE) - 5 + 9 / 24, 'TALVO', TRUNC(SYSDATE) - 5, 'TALVO');
INSERT INTO talvo_nfe.nota_fiscal_cce (id_nota_fiscal_cce, id_nota_fiscal, texto_correcao, sequencial_evento, data_registro_evento, numero_protocolo, data_criacao, usuario_criacao) VALUES (2, 102, 'Placa do veiculo correta: QAB1C23', 2, TRUNC(SYSDATE) - 4 + 14 / 24, '150250000020002', TRUNC(SYSDATE) - 4, 'FISCAL');
DROP SEQUENCE talvo_nfe.sq_nota_fiscal_cce;
CREATE SEQUENCE talvo_nfe.sq_nota_fiscal_cce START WITH 3;
INSERT INTO talvo_nfe.nota_fiscal_eventos (id_nota_fiscal_eventos, id_nota_fiscal, handle_edoc, data_hora, tipo, protocolo, situacao, motivo, xml) VALUES (1, 102, 5001, TRUNC(SYSDATE) - 5, '110110', '150250000020001', '135', 'Evento registrado e vinculado a NF-e', '<procEventoNFe versao="1.00"/>');
DROP SEQUENCE talvo_nfe.sq_nota_fiscal_eventos;
CREATE SEQUENCE talvo_nfe.sq_nota_fiscal_eventos START WITH 2;
INSERT INTO talvo_mat.historico_alteracao_nf_saida (id_historico_alteracao, sequencial_nota_saida, data, usuario, nome_tabela, nome_campo, valor_anterior, valor_novo) VALUES (1, 104, TRUNC(SYSDATE) - 5 + 10 / 24, 'FISCAL', 'NOTA_SAIDA', 'PESO_LIQUIDO', '1200,000', '1250,000');
INSERT INTO talvo_mat.historico_alteracao_nf_saida (id_historico_alteracao, sequencial_nota_saida, data, usuario, nome_tabela, nome_campo, valor_anterior, valor_novo) VALUES (2, 104, TRUNC(SYSDATE) - 4 + 15 / 24, 'TALVO', 'NOTA_SAIDA', 'PLACA_VEICULO', 'QAB1C22', 'QAB1C23');
DROP SEQUENCE talvo_mat.sq_historico_alteracao_nf_saida;
CREATE SEQUENCE talvo_mat.sq_historico_alteracao_nf_saida START WITH 3;

-- The NFC-e 4521: its key and the receipt as the authority returned it.
UPDATE talvo_nfe.nota_fiscal SET chave_acesso = '50250312345678000195650010000045211000045213', numero_protocolo = '150250000004521' WHERE id_nota_fiscal = 111;
UPDATE talvo_pdv.cupom SET xml_sefaz = '<?xml version="1.0" encoding="UTF-8"?><nfeProc versao="4.00"><NFe><infNFe Id="NFe50250312345678000195650010000045211000045213"/></NFe></nfeProc>' WHERE id_cupom = 1;

-- The return 2903 goes back to its supplier.
UPDATE talvo_mat.nota_devolucao SET codigo_fornecedor = 107 WHERE sequencial_nota_devolucao = 2901;

-- The detail window's items and a customer released after a block.
-- Sale items of 2901 with their NF-e ICMS group and NCM; the return item 2901 with its typed unit.
INSERT INTO talvo_mat.unidade_medida (codigo_unidade_medida, descricao) SELECT 'UN', 'UNIDADE' FROM dual WHERE NOT EXISTS (SELECT 1 FROM talvo_mat.unidade_medida WHERE codigo_unidade_medida = 'UN');
INSERT INTO talvo_mat.unidade_medida (codigo_unidade_medida, descricao) SELECT 'KG', 'QUILOGRAMA' FROM dual WHERE NOT EXISTS (SELECT 1 FROM talvo_mat.unidade_medida WHERE codigo_unidade_medida = 'KG');
UPDATE talvo_ven.item_saida_produto SET situacao_tributaria_icms = codigo_situacao_tributaria, base_calculo_icms = base_calculo, aliquota_icms_nfe = aliquota_icms, valor_icms_nfe = valor_icms, codigo_ncm = '02013000' WHERE sequencial_nota_saida = 121;
UPDATE talvo_mat.item_nota_devolucao SET codigo_unidade_digitada = 'UN', quantidade_digitada = 50, codigo_unidade_medida = 'UN', codigo_almoxarifado = 1, codigo_ncm = '02013000' WHERE id_item = 2901;
UPDATE talvo_mat.item_nota_servico SET codigo_ncm = '02013000' WHERE sequencial_item_nota_servico = 2902;
-- A customer blocked once and released since: the latest entry counts.
INSERT INTO talvo_fin.historico_bloqueio_cliente (id_historico_bloqueio, codigo_cliente, data, tipo, motivo) VALUES (2901, 1, TO_DATE('05/01/2025', 'DD/MM/YYYY'), 'B', 'CHEQUE DEVOLVIDO');
INSERT INTO talvo_fin.historico_bloqueio_cliente (id_historico_bloqueio, codigo_cliente, data, tipo, motivo) VALUES (2902, 1, TO_DATE('20/01/2025', 'DD/MM/YYYY'), 'D', 'CHEQUE PAGO');

-- Invoices the detail window shows on their own (notes 124 and 125, other keys 9601 up), apart
-- from the NF-e samples.
-- The cattle return 124 (note 9601): two head of the purchase 9601 go back to rancher Pedro, with the
-- stand-alone copy of the cattle item the invoice prints.
INSERT INTO talvo_mat.nota_entrada (sequencial_nota_entrada, nota_entrada, codigo_empresa, codigo_fornecedor, especie, serie, data_entrada, origem, data_emissao, valor_total, total_produtos, descontos) VALUES (9601, 9601, 1, 2902, 'NF', '1', TO_DATE('13/12/2026', 'DD/MM/YYYY'), 'G', TO_DATE('13/12/2026', 'DD/MM/YYYY'), 1500.00, 1500.00, 0);
INSERT INTO talvo_mat.nota_saida (sequencial_nota_saida, nota_saida, codigo_cliente, codigo_fornecedor, codigo_empresa, codigo_indice, especie, serie, data_saida, data_emissao, total_produtos, valor_total, desconto_valor, frete, despesas_acessorias, valor_ipi, observacoes_corpo, situacao, origem, nota_manual, uf) VALUES (124, 9601, 2, 2902, 1, 1, 'NF', '1', TO_DATE('16/12/2026', 'DD/MM/YYYY'), TO_DATE('16/12/2026', 'DD/MM/YYYY'), 300.00, 300.00, 0, 0, 0, 0, 'DEVOLUCAO DE 2 CABECAS REFUGADAS', 'G', NULL, 1, 'MS');
INSERT INTO talvo_mat.nota_devolucao (sequencial_nota_devolucao, sequencial_nota_saida, data_devolucao, codigo_natureza_operacao, tipo_frete, quantidade_volume, especie_volume, codigo_fornecedor) VALUES (9601, 124, TO_DATE('16/12/2026', 'DD/MM/YYYY'), 5949, 'C', 2, 'CABECAS', 2902);
INSERT INTO talvo_mat.entrada_nota_devolucao (sequencial_nota_devolucao, sequencial_nota_entrada) VALUES (9601, 9601);
INSERT INTO talvo_pec.item_nota_devolucao (id_item, sequencial_nota_devolucao, sequencial_nota_entrada, descricao, quantidade, valor_unitario, valor_total, unidade, codigo_unidade_medida, codigo_natureza_operacao, codigo_situacao_tributaria, situacao_tributaria_icms, situacao_tributaria_pis, situacao_tributaria_cofins) VALUES (9601, 9601, 9601, 'BOI GORDO', 2, 150.000000, 300.00, 'CB', 'UN', 5949, '040', '040', '49', '49');
INSERT INTO talvo_mat.item_nota_servico (sequencial_item_nota_servico, sequencial_nota_saida, contador, descricao, unidade, quantidade, valor_unitario, valor_total, codigo_natureza_operacao, codigo_situacao_tributaria, situacao_tributaria_pis, situacao_tributaria_cofins, codigo_ncm) VALUES (9601, 124, 1, 'BOI GORDO', 'CB', 2, 150.000000, 300.00, 5949, '040', '49', '49', '01022990');

-- The stand-alone sale 125 (note 9602): one discount of every type and the NF-e it refers to.
INSERT INTO talvo_mat.nota_saida (sequencial_nota_saida, nota_saida, codigo_cliente, codigo_empresa, codigo_indice, especie, serie, data_saida, data_emissao, total_produtos, valor_total, desconto_valor, frete, despesas_acessorias, valor_ipi, observacoes_corpo, situacao, origem, nota_manual, uf) VALUES (125, 9602, 1, 1, 1, 'NF', '1', TRUNC(SYSDATE) - 45, TRUNC(SYSDATE) - 45, 1000.00, 913.00, 87.00, 0, 0, 0, 'VENDA COM DESCONTOS', 'G', 'M', 1, 'MS');
INSERT INTO talvo_mat.item_nota_servico (sequencial_item_nota_servico, sequencial_nota_saida, contador, descricao, unidade, quantidade, valor_unitario, valor_total, codigo_natureza_operacao, codigo_situacao_tributaria, situacao_tributaria_pis, situacao_tributaria_cofins, codigo_ncm) VALUES (9602, 125, 1, 'CARNE BOVINA RESFRIADA', 'KG', 100, 10.000000, 1000.00, 5101, '000', '01', '01', '02013000');
INSERT INTO talvo_mat.nota_saida_desconto (id_nota_saida_desconto, sequencial_nota_saida, tipo, valor, percentual) VALUES (9601, 125, 'PR', 20.00, 2);
INSERT INTO talvo_mat.nota_saida_desconto (id_nota_saida_desconto, sequencial_nota_saida, tipo, valor, percentual) VALUES (9602, 125, 'ES', 15.00, 1.5);
INSERT INTO talvo_mat.nota_saida_desconto (id_nota_saida_desconto, sequencial_nota_saida, tipo, valor, percentual) VALUES (9603, 125, 'CO', 10.00, 1);
INSERT INTO talvo_mat.nota_saida_desconto (id_nota_saida_desconto, sequencial_nota_saida, tipo, valor, percentual) VALUES (9604, 125, 'TR', 5.00, 0.5);
INSERT INTO talvo_mat.nota_saida_desconto (id_nota_saida_desconto, sequencial_nota_saida, tipo, valor, percentual) VALUES (9605, 125, 'SF', 25.00, 2.5);
INSERT INTO talvo_mat.nota_saida_desconto (id_nota_saida_desconto, sequencial_nota_saida, tipo, valor, percentual) VALUES (9606, 125, 'IC', 12.00, 1.2);
INSERT INTO talvo_mat.nota_saida_documentos (id_nota_saida_documentos, sequencial_nota_saida, chave_acesso) VALUES (9601, 125, '50261211444777000161550010000029011000029010');
