-- NF-e text export: the web emitter's address of the demo companies, the conference
-- report switched on, and a folder for the file emitter's import files.
UPDATE talvo_ven.parametros SET ip_nfe = '127.0.0.1', porta_nfe = '8080', imprime_danfe_conferencia = 1, pasta_destino_nfe = '/tmp';
-- Bank slips print the original due date on the invoice's instalments.
UPDATE talvo_fin.especie_cobranca SET impressao_vencimento_fat = 'O' WHERE id_especie_cobranca = 1;
INSERT INTO talvo_fin.tipo_comissao (codigo_tipo_comissao, descricao, composicao) VALUES (1, 'SOBRE VENDAS', 'V');
INSERT INTO talvo_fin.tipo_comissao (codigo_tipo_comissao, descricao, composicao) VALUES (2, 'REPASSE', 'R');
INSERT INTO talvo_fin.representante_comissao (codigo_representante, codigo_tipo_comissao) SELECT codigo_representante, 1 FROM talvo_fin.representante;

-- The NF-e version and emitter settings of the demo companies, in homologation.
UPDATE talvo_ven.parametros SET versao_xml_nfe = '4.00', versao_processo_emissao_nfe = '1.0', identificacao_ambiente_nfe = 2 WHERE identificacao_ambiente_nfe IS NULL;
-- The plant's notes say who produced the goods under its SIF.
INSERT INTO talvo_nfe.planta_sif_nfe (cnpj, nome_fixo) VALUES ('12345678000195', NULL);

-- Kind F: an invoiced note on the plant's open load 2 (driver, delivery place, instalments),
-- a cut by weight shipped in two lots and boxes by the unit, with its tax lines.
-- Note sequences 121 and 122 and titles 91 and 92 stay below the sequences the
-- other demo scripts set; the sequences only this script outgrows are moved on.
-- The note has no origin: the demo's invoiced loads stay the six of the plant.
INSERT INTO talvo_ven.condicao_pagamento (sequencial_condicao_pagamento, codigo_condicao_pagamento, descricao, tipo_condicao) VALUES (2901, '30E60', '30 E 60 DIAS', 1);
-- The note has no origin: the demo's invoiced notes stay the six of the loads' invoicing.
INSERT INTO talvo_fin.local_entrega (sequencial_local_entrega, codigo_cliente, endereco, numero, bairro, cep) VALUES (2901, 1, 'RUA DOS ARMAZENS', '200', 'BRAS', '01310-100');
INSERT INTO talvo_ven.pedido (sequencial_pedido, numero_pedido, codigo_empresa, codigo_cliente, data_emissao, data_entrega, situacao, mercado, sequencial_romaneio, sequencial_categoria_pedido, sequencial_condicao_pagamento, id_especie_cobranca, sequencial_local_entrega, ordem_carregamento, valor_frete) VALUES (2901, 5901, 1, 1, TO_DATE('08/12/2026', 'DD/MM/YYYY'), TO_DATE('12/12/2026', 'DD/MM/YYYY'), 'F', 'I', 2, 1, 2901, 1, 2901, 1, 0);
INSERT INTO talvo_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, sequencial_produto, quantidade, quantidade_peso, quantidade_faturar, quantidade_expedido, valor_unitario, desconto, modo_embarque) VALUES (2901, 2901, 1, 100.000, 100.000, 100.000, 100.000, 60.00, 0, 'N');
INSERT INTO talvo_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, sequencial_produto, quantidade, quantidade_peso, quantidade_faturar, quantidade_expedido, valor_unitario, desconto, modo_embarque) VALUES (2902, 2901, 7, 10, 10.000, 10, 10, 5.00, 0, 'N');
INSERT INTO talvo_mat.nota_saida (sequencial_nota_saida, nota_saida, sequencial_pedido, codigo_cliente, codigo_empresa, especie, serie, data_saida, data_emissao, total_produtos, valor_total, desconto_valor, frete, despesas_acessorias, valor_ipi, observacoes_corpo, quantidade_volumes, especie_volumes, marca, peso_bruto, peso_liquido, situacao, sequencial_romaneio, tipo_frete, sequencial_transportadora, sequencial_categoria_pedido, id_especie_cobranca, origem, nota_manual, uf, id_nota_fiscal, finalidade_emissao) VALUES (121, 2901, 2901, 1, 1, 'NF', '1', TO_DATE('10/12/2026', 'DD/MM/YYYY'), TO_DATE('10/12/2026', 'DD/MM/YYYY'), 6050.00, 6050.00, 0, 0, 0, 0, 'PRODUTO INSPECIONADO PELO SIF 1234', 2, 'CAIXA', 'SERRA AZUL', 115.000, 110.000, 'G', 2, 'C', 1, 1, 1, NULL, 0, 'SP', 2901, 1);
INSERT INTO talvo_ven.item_saida_produto (id_item_saida_produto, sequencial_nota_saida, sequencial_produto, sequencial_item_pedido, quantidade, peso, valor_unitario, tipo_unidade_medida, codigo_unidade_medida, desconto, codigo_natureza_operacao, codigo_situacao_tributaria, base_calculo, aliquota_icms, aliquota_reducao, valor_icms, situacao_tributaria_pis, base_calculo_pis, aliquota_pis, valor_pis_nfe, situacao_tributaria_cofins, base_calculo_cofins, aliquota_cofins, valor_cofins_nfe) VALUES (2901, 121, 1, 2901, 100, 100.000, 60.00, 'P', NULL, 0, 6101, '000', 6000.00, 12, 0, 720.00, '001', 6000.00, 1.65, 99.00, '001', 6000.00, 7.6, 456.00);
INSERT INTO talvo_ven.item_saida_produto (id_item_saida_produto, sequencial_nota_saida, sequencial_produto, sequencial_item_pedido, quantidade, peso, valor_unitario, tipo_unidade_medida, codigo_unidade_medida, desconto, codigo_natureza_operacao, codigo_situacao_tributaria, base_calculo, aliquota_icms, aliquota_reducao, valor_icms, situacao_tributaria_pis, situacao_tributaria_cofins) VALUES (2902, 121, 7, 2902, 10, 10.000, 5.00, 'U', 'UN', 0, 6101, '040', 0, 0, 0, 0, '007', '007');
INSERT INTO talvo_ven.item_saida_produto_lote (id_item_saida_produto_lote, id_item_saida_produto, lote, quantidade, peso) VALUES (29011, 2901, 'L01', 60, 60.000);
INSERT INTO talvo_ven.item_saida_produto_lote (id_item_saida_produto_lote, id_item_saida_produto, lote, quantidade, peso) VALUES (29012, 2901, 'L02', 40, 40.000);
INSERT INTO talvo_fis.tributacao_saida (sequencial_tributacao_saida, sequencial_nota_saida, codigo_tipo_imposto, codigo_tipo_tributacao, codigo_natureza_operacao, base_calculo, aliquota, imposto_debitado, origem) VALUES (2901, 121, 1, 1, 6101, 6000.00, 12, 720.00, 'F');
INSERT INTO talvo_fis.tributacao_saida (sequencial_tributacao_saida, sequencial_nota_saida, codigo_tipo_imposto, codigo_tipo_tributacao, codigo_natureza_operacao, base_calculo, aliquota, imposto_debitado, origem) VALUES (2902, 121, 3, 1, 6101, 6000.00, 1.65, 99.00, 'F');
INSERT INTO talvo_fis.tributacao_saida (sequencial_tributacao_saida, sequencial_nota_saida, codigo_tipo_imposto, codigo_tipo_tributacao, codigo_natureza_operacao, base_calculo, aliquota, imposto_debitado, origem) VALUES (2903, 121, 4, 1, 6101, 6000.00, 7.6, 456.00, 'F');
INSERT INTO talvo_fin.titulo_receber (sequencial_titulo_receber, codigo_empresa, numero_titulo, codigo_cliente, sequencial_nota_saida, codigo_representante, id_especie_cobranca, origem, data_emissao, data_vencimento, data_vencimento_original, valor, desconto, codigo_banco, sequencial_conta_corrente) VALUES (91, 1, '2901-1', 1, 121, 1, 1, 'F', TO_DATE('10/12/2026', 'DD/MM/YYYY'), TO_DATE('09/01/2027', 'DD/MM/YYYY'), TO_DATE('09/01/2027', 'DD/MM/YYYY'), 3025.00, 0, 237, 2);
INSERT INTO talvo_fin.titulo_receber (sequencial_titulo_receber, codigo_empresa, numero_titulo, codigo_cliente, sequencial_nota_saida, codigo_representante, id_especie_cobranca, origem, data_emissao, data_vencimento, data_vencimento_original, valor, desconto, codigo_banco, sequencial_conta_corrente) VALUES (92, 1, '2901-2', 1, 121, 1, 1, 'F', TO_DATE('10/12/2026', 'DD/MM/YYYY'), TO_DATE('08/02/2027', 'DD/MM/YYYY'), TO_DATE('08/02/2027', 'DD/MM/YYYY'), 3025.00, 0, 237, 2);
INSERT INTO talvo_fin.relacionamento_titulo_receber (id_relacionamento_titulo_receb, sequencial_titulo_receber, sequencial_nota_saida) VALUES (91, 91, 121);
INSERT INTO talvo_fin.relacionamento_titulo_receber (id_relacionamento_titulo_receb, sequencial_titulo_receber, sequencial_nota_saida) VALUES (92, 92, 121);
INSERT INTO talvo_nfe.nota_fiscal (id_nota_fiscal, codigo_empresa, origem, sequencial_nota, tipo_documento, especie, serie, numero_documento, categoria, data_emissao, data_saida_entrada, id_entidade_dest, sequencial_transportadora, valor_total, situacao, forma_emissao, emitente) VALUES (2901, 1, 'NS', 121, 1, 'NFE', '1', 2901, 1, TO_DATE('10/12/2026', 'DD/MM/YYYY'), TO_DATE('10/12/2026', 'DD/MM/YYYY'), 1, 1, 6050.00, 'D', 1, 0);

-- Kind A: a stand-alone note complementing the price of note 2901, with two discount
-- rows and three tax lines (each summed once), freight paid by the customer.
INSERT INTO talvo_ven.categoria_pedido (sequencial_categoria_pedido, descricao, operacao, serie, especie, permite_nota_avulsa, nota_complemento, ativa) VALUES (2902, 'NOTA COMPLEMENTAR DE PRECO', 'V', '1', 'NFe', 1, 1, 1);
INSERT INTO talvo_mat.nota_saida (sequencial_nota_saida, nota_saida, codigo_cliente, codigo_empresa, especie, serie, data_saida, data_emissao, total_produtos, valor_total, desconto_valor, frete, despesas_acessorias, valor_ipi, observacoes_corpo, quantidade_volumes, especie_volumes, marca, peso_bruto, peso_liquido, situacao, tipo_frete, sequencial_categoria_pedido, sequencial_condicao_pagamento, origem, nota_manual, uf, id_nota_fiscal, id_nota_fiscal_referencia, finalidade_emissao) VALUES (122, 2902, 3, 1, 'NFe', '1', TO_DATE('11/12/2026', 'DD/MM/YYYY'), TO_DATE('11/12/2026', 'DD/MM/YYYY'), 50.00, 65.00, 15.00, 30.00, 0, 0, 'COMPLEMENTO DE PRECO DA NOTA 2901', 1, 'CAIXA', 'SERRA AZUL', 100.000, 100.000, 'G', 'F', 2902, 2901, 'M', 0, 'MT', 2902, 2901, 2);
INSERT INTO talvo_mat.item_nota_servico (sequencial_item_nota_servico, sequencial_nota_saida, contador, tipo, codigo_produto, sequencial_produto, descricao, unidade, quantidade, peso, valor_unitario, valor_total, desconto_valor, codigo_natureza_operacao, codigo_situacao_tributaria, modalidade_icms, base_calculo_icms, aliquota_icms_nfe, valor_icms_nfe, situacao_tributaria_pis, base_calculo_pis, aliquota_percentual_pis, valor_pis_nfe, situacao_tributaria_cofins, base_calculo_cofins, aliquota_percentual_cofins, valor_cofins_nfe) VALUES (2902, 122, 1, 'P', '1001', 1, 'COMPLEMENTO DE PRECO PICANHA', 'KG', 1, 100.000, 0.50, 50.00, 0, 6101, '000', 3, 50.00, 12, 6.00, '001', 50.00, 1.65, 0.83, '001', 50.00, 7.6, 3.80);
INSERT INTO talvo_mat.nota_saida_desconto (id_nota_saida_desconto, sequencial_nota_saida, valor) VALUES (2901, 122, 10.00);
INSERT INTO talvo_mat.nota_saida_desconto (id_nota_saida_desconto, sequencial_nota_saida, valor) VALUES (2902, 122, 5.00);
INSERT INTO talvo_fis.tributacao_saida (sequencial_tributacao_saida, sequencial_nota_saida, codigo_tipo_imposto, codigo_tipo_tributacao, codigo_natureza_operacao, base_calculo, aliquota, imposto_debitado, origem) VALUES (2904, 122, 1, 1, 6101, 50.00, 12, 6.00, 'A');
INSERT INTO talvo_fis.tributacao_saida (sequencial_tributacao_saida, sequencial_nota_saida, codigo_tipo_imposto, codigo_tipo_tributacao, codigo_natureza_operacao, base_calculo, aliquota, imposto_debitado, origem) VALUES (2905, 122, 3, 1, 6101, 50.00, 1.65, 0.83, 'A');
INSERT INTO talvo_fis.tributacao_saida (sequencial_tributacao_saida, sequencial_nota_saida, codigo_tipo_imposto, codigo_tipo_tributacao, codigo_natureza_operacao, base_calculo, aliquota, imposto_debitado, origem) VALUES (2906, 122, 4, 1, 6101, 50.00, 7.6, 3.80, 'A');
INSERT INTO talvo_nfe.nota_fiscal (id_nota_fiscal, codigo_empresa, origem, sequencial_nota, tipo_documento, especie, serie, numero_documento, categoria, data_emissao, data_saida_entrada, id_entidade_dest, valor_total, situacao, forma_emissao, emitente) VALUES (2902, 1, 'NS', 122, 1, 'NFE', '1', 2902, 2902, TO_DATE('11/12/2026', 'DD/MM/YYYY'), TO_DATE('11/12/2026', 'DD/MM/YYYY'), 3, 65.00, 'D', 1, 0);

-- Kind DS: customer 1 returns 20 kg of the cut of note 2901, brought back by the
-- carrier at the customer's cost; the company's incoming note 3001 with its tax line.
INSERT INTO talvo_mat.nota_entrada (sequencial_nota_entrada, nota_entrada, codigo_empresa, codigo_cliente, especie, serie, data_entrada, origem, data_emissao, valor_total, total_produtos, descontos, peso_bruto, peso_liquido, id_nota_fiscal, observacoes_adicionais) VALUES (2901, 3001, 1, 1, 'NF', '1', TO_DATE('15/12/2026', 'DD/MM/YYYY'), 'D', TO_DATE('15/12/2026', 'DD/MM/YYYY'), 1200.00, 1200.00, 0, 20.000, 20.000, 2903, 'DEVOLUCAO PARCIAL POR AVARIA');
INSERT INTO talvo_mat.tributacao_entrada (sequencial_tributacao_entrada, sequencial_nota_entrada, codigo_tipo_imposto, codigo_tipo_tributacao, codigo_natureza_operacao, base_calculo, aliquota, imposto_creditado) VALUES (2901, 2901, 1, 1, 2202, 1200.00, 12, 144.00);
INSERT INTO talvo_ven.devolucao_cliente (id_devolucao_cliente, sequencial_nota_entrada, codigo_cliente, data_devolucao, sequencial_transportadora, tipo_frete) VALUES (2901, 2901, 1, TO_DATE('15/12/2026', 'DD/MM/YYYY'), 1, 'F');
INSERT INTO talvo_ven.devolucao_cliente_nota (id_devolucao_cliente_nota, id_devolucao_cliente, sequencial_nota_saida) VALUES (2901, 2901, 121);
INSERT INTO talvo_ven.devolucao_cliente_item (id_devolucao_cliente_item, id_devolucao_cliente_nota, sequencial_produto, quantidade, peso, valor_unitario, codigo_natureza_operacao, codigo_situacao_tributaria, base_calculo, aliquota_icms, valor_icms, situacao_tributaria_pis, situacao_tributaria_cofins) VALUES (2901, 2901, 1, 20, 20.000, 60.00, 2202, '000', 1200.00, 12, 144.00, '007', '007');
INSERT INTO talvo_nfe.nota_fiscal (id_nota_fiscal, codigo_empresa, origem, sequencial_nota, tipo_documento, especie, serie, numero_documento, data_emissao, data_saida_entrada, id_entidade_dest, sequencial_transportadora, valor_total, situacao, forma_emissao, emitente) VALUES (2903, 1, 'NE', 2901, 0, 'NFE', '1', 3001, TO_DATE('15/12/2026', 'DD/MM/YYYY'), TO_DATE('15/12/2026', 'DD/MM/YYYY'), 1, 1, 1200.00, 'D', 1, 0);

-- Kind DE: boxes bought from supplier 107 on its note 3002 go back to it on note
-- 2903, carried by the plant's carrier at the plant's cost.
INSERT INTO talvo_mat.material (codigo_material, descricao) VALUES (2901, 'CAIXA PAPELAO 20KG');
INSERT INTO talvo_mat.nota_entrada (sequencial_nota_entrada, nota_entrada, codigo_empresa, codigo_fornecedor, especie, serie, data_entrada, origem, data_emissao, valor_total, total_produtos) VALUES (2902, 3002, 1, 107, 'NF', '1', TO_DATE('01/12/2026', 'DD/MM/YYYY'), 'C', TO_DATE('01/12/2026', 'DD/MM/YYYY'), 500.00, 500.00);
INSERT INTO talvo_mat.nota_saida (sequencial_nota_saida, nota_saida, codigo_cliente, codigo_fornecedor, codigo_empresa, especie, serie, data_saida, data_emissao, total_produtos, valor_total, desconto_valor, frete, despesas_acessorias, valor_ipi, observacoes_corpo, observacoes_adicionais, situacao, nota_manual, uf, id_nota_fiscal, finalidade_emissao) VALUES (123, 2903, 2, 107, 1, 'NF', '1', TO_DATE('12/12/2026', 'DD/MM/YYYY'), TO_DATE('12/12/2026', 'DD/MM/YYYY'), 100.00, 100.00, 0, 0, 0, 0, 'DEVOLUCAO DE CAIXAS AVARIADAS', 'REF. NF 3002', 'G', 1, 'MS', 2904, 4);
INSERT INTO talvo_mat.nota_devolucao (sequencial_nota_devolucao, sequencial_nota_saida, data_devolucao, codigo_natureza_operacao, sequencial_transportadora, tipo_frete, placa, uf_placa, quantidade_volume, especie_volume, peso_bruto, peso_liquido) VALUES (2901, 123, TO_DATE('12/12/2026', 'DD/MM/YYYY'), 5949, 1, 'C', 'RBO-1A23', 'MS', 5, 'FARDO', 52.000, 50.000);
INSERT INTO talvo_mat.entrada_nota_devolucao (sequencial_nota_devolucao, sequencial_nota_entrada) VALUES (2901, 2902);
INSERT INTO talvo_mat.item_nota_devolucao (id_item, sequencial_nota_devolucao, sequencial_nota_entrada, codigo_material, quantidade, valor_unitario, valor_total, unidade, codigo_natureza_operacao, codigo_situacao_tributaria, base_calculo, aliquota_icms, aliquota_reducao, valor_icms, situacao_tributaria_pis, situacao_tributaria_cofins) VALUES (2901, 2901, 2902, 2901, 50, 2.00, 100.00, 'UN', 5949, '000', 100.00, 12, 0, 12.00, '007', '007');
INSERT INTO talvo_fis.tributacao_saida (sequencial_tributacao_saida, sequencial_nota_saida, codigo_tipo_imposto, codigo_tipo_tributacao, codigo_natureza_operacao, base_calculo, aliquota, imposto_debitado, origem) VALUES (2907, 123, 1, 1, 5949, 100.00, 12, 12.00, 'D');
INSERT INTO talvo_nfe.nota_fiscal (id_nota_fiscal, codigo_empresa, origem, sequencial_nota, tipo_documento, especie, serie, numero_documento, data_emissao, data_saida_entrada, id_entidade_dest, sequencial_transportadora, valor_total, situacao, forma_emissao, emitente) VALUES (2904, 1, 'NS', 123, 1, 'NFE', '1', 2903, TO_DATE('12/12/2026', 'DD/MM/YYYY'), TO_DATE('12/12/2026', 'DD/MM/YYYY'), 2, 1, 100.00, 'D', 1, 0);

-- Kind ES: cardboard boxes bought from supplier 106 (the supermarket's entity),
-- brought by the carrier at the supplier's cost.
INSERT INTO talvo_mat.categoria_nota_entrada (sequencial_categoria_entrada, descricao, id_modelo_documento_efd) VALUES (2901, 'COMPRA DE MATERIAL DE CONSUMO', 1);
INSERT INTO talvo_mat.nota_entrada (sequencial_nota_entrada, nota_entrada, codigo_empresa, codigo_fornecedor, especie, serie, data_entrada, origem, data_emissao, valor_total, total_produtos, descontos, id_nota_fiscal, observacao, observacoes_adicionais, sequencial_categoria_entrada, sequencial_transportadora, tipo_frete, placa_veiculo, uf_placa) VALUES (2903, 3003, 1, 106, 'NF', '1', TO_DATE('14/12/2026', 'DD/MM/YYYY'), 'C', TO_DATE('14/12/2026', 'DD/MM/YYYY'), 250.00, 250.00, 0, 2905, 'ENTREGA PARCIAL', 'PEDIDO DE COMPRA 77', 2901, 1, 'F', 'RBO-1A23', 'MS');
INSERT INTO talvo_mat.item_entrada (sequencial_item_entrada, sequencial_nota_entrada, codigo_material, codigo_natureza_operacao, codigo_unidade_medida, quantidade, quantidade_und, valor_unitario, valor_total, codigo_situacao_tributaria, base_calculo, aliquota_icms, valor_icms, situacao_tributaria_pis, situacao_tributaria_cofins) VALUES (2901, 2903, 2901, 2102, 'UN', 100, 100, 2.50, 250.00, '000', 250.00, 12, 30.00, '007', '007');
INSERT INTO talvo_mat.tributacao_entrada (sequencial_tributacao_entrada, sequencial_nota_entrada, codigo_tipo_imposto, codigo_tipo_tributacao, codigo_natureza_operacao, base_calculo, aliquota, imposto_creditado) VALUES (2902, 2903, 1, 1, 2102, 250.00, 12, 30.00);
INSERT INTO talvo_nfe.nota_fiscal (id_nota_fiscal, codigo_empresa, origem, sequencial_nota, tipo_documento, especie, serie, numero_documento, data_emissao, data_saida_entrada, id_entidade_dest, sequencial_transportadora, valor_total, situacao, forma_emissao, emitente) VALUES (2905, 1, 'NE', 2903, 0, 'NFE', '1', 3003, TO_DATE('14/12/2026', 'DD/MM/YYYY'), TO_DATE('14/12/2026', 'DD/MM/YYYY'), 1, 1, 250.00, 'D', 1, 0);

-- Kind EC: a cooperative member's milk of a day: 10.6 litres of a kind written on
-- the note, a discarded kind left out.
INSERT INTO talvo_mat.fornecedor (codigo_fornecedor, razao_social, tipo_pessoa, cgc, situacao, id_entidade) VALUES (2901, 'JOAO CARLOS DA SILVA', 'F', '529.982.247-25', 'A', 4);
INSERT INTO talvo_coop.propriedade_rural (id_propriedade_rural, id_entidade, descricao, inscricao_estadual, endereco, bairro, cep, fone) VALUES (2901, 4, 'SITIO BOA VISTA', '283999001', 'ESTRADA DO LEITE KM 5', 'ZONA RURAL', '79800-000', '(67) 99900-1122');
INSERT INTO talvo_mat.nota_entrada (sequencial_nota_entrada, nota_entrada, codigo_empresa, codigo_fornecedor, especie, serie, data_entrada, origem, data_emissao, valor_total, total_produtos, descontos, id_nota_fiscal, id_propriedade_rural, sequencial_categoria_entrada) VALUES (2904, 3004, 1, 2901, 'NF', '1', TO_DATE('14/12/2026', 'DD/MM/YYYY'), 'C', TO_DATE('14/12/2026', 'DD/MM/YYYY'), 22.00, 22.00, 0, 2906, 2901, 2901);
INSERT INTO talvo_mat.tributacao_entrada (sequencial_tributacao_entrada, sequencial_nota_entrada, codigo_tipo_imposto, codigo_tipo_tributacao, codigo_natureza_operacao, base_calculo, aliquota, imposto_creditado) VALUES (2903, 2904, 1, 4, 1101, 0, 0, 0);
INSERT INTO talvo_coop.tipo_leite (id_tipo_leite, descricao, imprime_nota) VALUES (2901, 'LEITE CRU REFRIGERADO', 1);
INSERT INTO talvo_coop.tipo_leite (id_tipo_leite, descricao, imprime_nota) VALUES (2902, 'LEITE DESCARTADO', 0);
INSERT INTO talvo_coop.recebimento (id_recebimento, sequencial_nota_entrada, data_recebimento) VALUES (2901, 2904, TO_DATE('14/12/2026', 'DD/MM/YYYY'));
INSERT INTO talvo_coop.item_recebimento (id_item_recebimento, id_recebimento, id_tipo_leite, quantidade, valor_unitario) VALUES (2901, 2901, 2901, 10.6, 2.00);
INSERT INTO talvo_coop.item_recebimento (id_item_recebimento, id_recebimento, id_tipo_leite, quantidade, valor_unitario) VALUES (2902, 2901, 2902, 5, 0.50);
INSERT INTO talvo_coop.item_recebimento_composicao (id_item_recebimento, quantidade_convertida) VALUES (2901, 10.6);
INSERT INTO talvo_coop.item_recebimento_composicao (id_item_recebimento, quantidade_convertida) VALUES (2902, 5);
INSERT INTO talvo_nfe.nota_fiscal (id_nota_fiscal, codigo_empresa, origem, sequencial_nota, tipo_documento, especie, serie, numero_documento, data_emissao, data_saida_entrada, id_entidade_dest, valor_total, situacao, forma_emissao, emitente) VALUES (2906, 1, 'NE', 2904, 0, 'NFE', '1', 3004, TO_DATE('14/12/2026', 'DD/MM/YYYY'), TO_DATE('14/12/2026', 'DD/MM/YYYY'), 4, 22.00, 'D', 1, 0);

-- Kind FE: ten head of cattle bought from rancher Pedro on his property, settled in
-- one payment at 30 days; two receptions by the same carrier, one weighing; two
-- producer notes; ICMS paid at the origin as one more item.
INSERT INTO talvo_mat.fornecedor (codigo_fornecedor, razao_social, tipo_pessoa, cgc, situacao, id_entidade) VALUES (2902, 'PEDRO ALVES DE SOUZA', 'F', '111.444.777-35', 'A', 6);
INSERT INTO talvo_pec.pecuarista (id_pecuarista, id_entidade, possui_cnpj, cpf, destaca_funrural) VALUES (2901, 6, 0, '111.444.777-35', 1);
INSERT INTO talvo_pec.parametros (codigo_empresa, descricao_funrural, funrural_pessoa_fisica) VALUES (1, 'FUNRURAL', 1.5);
INSERT INTO talvo_pec.propriedade_rural (id_propriedade_rural, id_entidade, descricao, endereco, cep, inscricao_produtor, nome, cpf_cnpj, bairro) VALUES (2901, 6, 'FAZENDA SANTA FE', 'RODOVIA MS 080 KM 40', '79002-000', '283777001', 'PEDRO ALVES DE SOUZA', '111.444.777-35', 'ZONA RURAL');
INSERT INTO talvo_mat.forma_pagamento (codigo_forma_pagamento, descricao, dias) VALUES (2901, 'A PRAZO 30 DIAS', 30);
INSERT INTO talvo_pec.grupo_gado (id_grupo_gado, descricao) VALUES (2901, 'BOVINOS');
INSERT INTO talvo_pec.especie_gado (id_especie_gado, descricao, id_grupo_gado) VALUES (2901, 'BOI GORDO', 2901);
INSERT INTO talvo_mat.nota_entrada (sequencial_nota_entrada, nota_entrada, codigo_empresa, codigo_fornecedor, especie, serie, data_entrada, origem, data_emissao, valor_total, total_produtos, descontos, id_nota_fiscal, id_propriedade_rural, observacoes_adicionais) VALUES (2905, 3005, 1, 2902, 'NF', '1', TO_DATE('13/12/2026', 'DD/MM/YYYY'), 'G', TO_DATE('13/12/2026', 'DD/MM/YYYY'), 1500.00, 1500.00, 0, 2907, 2901, 'COMPRA DE GADO PARA ABATE');
INSERT INTO talvo_mat.tributacao_entrada (sequencial_tributacao_entrada, sequencial_nota_entrada, codigo_tipo_imposto, codigo_tipo_tributacao, codigo_natureza_operacao, base_calculo, aliquota, imposto_creditado) VALUES (2904, 2905, 1, 5, 1101, 0, 0, 0);
INSERT INTO talvo_pec.item_especie_nota (id_item_especie_nota, sequencial_nota_entrada, id_especie_gado, quantidade, valor_unitario, valor_total, codigo_situacao_tributaria) VALUES (2901, 2905, 2901, 10, 150.00, 1500.00, '040');
INSERT INTO talvo_pec.acerto (id_acerto, sequencial_nota_entrada, icms_origem, id_ordem_compra_gado, valor_funrural, adiantamento, lote_integral, quantidade_lotes) VALUES (2901, 2905, 100.00, 2901, 30.00, 0, 1, 1);
INSERT INTO talvo_pec.acerto_nota_fiscal (id_acerto, sequencial_nota_entrada) VALUES (2901, 2905);
INSERT INTO talvo_pec.acerto_forma_pagamento (id_acerto_forma_pagamento, id_acerto, codigo_forma_pagamento, data, valor) VALUES (2901, 2901, 2901, TO_DATE('13/01/2027', 'DD/MM/YYYY'), 1500.00);
INSERT INTO talvo_pec.recebimento_gado (id_recebimento_gado, id_ordem_compra_gado, sequencial_transportadora) VALUES (2901, 2901, 1);
INSERT INTO talvo_pec.recebimento_gado (id_recebimento_gado, id_ordem_compra_gado, sequencial_transportadora) VALUES (2902, 2901, 1);
INSERT INTO talvo_pec.pesagem_gado (id_pesagem_gado, id_ordem_compra_gado, placa, uf_placa, peso_bruto, peso_liquido) VALUES (2901, 2901, 'RBO-1A23', 'MS', 9000.000, 8500.000);
INSERT INTO talvo_pec.nota_fiscal_produtor (id_nota_fiscal_produtor, id_ordem_compra_gado, id_propriedade_rural, codigo_fornecedor, numero, data_emissao, valor_total, aliquota_icms) VALUES (2901, 2901, 2901, 2902, 501, TO_DATE('09/12/2026', 'DD/MM/YYYY'), 800.00, 12);
INSERT INTO talvo_pec.nota_fiscal_produtor (id_nota_fiscal_produtor, id_ordem_compra_gado, id_propriedade_rural, codigo_fornecedor, numero, data_emissao, valor_total, aliquota_icms) VALUES (2902, 2901, 2901, 2902, 502, TO_DATE('10/12/2026', 'DD/MM/YYYY'), 700.00, 7);
INSERT INTO talvo_pec.item_nota_fiscal_produtor (id_item_nota_fiscal_produtor, id_nota_fiscal_produtor, id_especie_gado, quantidade) VALUES (2901, 2901, 2901, 6);
INSERT INTO talvo_pec.item_nota_fiscal_produtor (id_item_nota_fiscal_produtor, id_nota_fiscal_produtor, id_especie_gado, quantidade) VALUES (2902, 2902, 2901, 4);
INSERT INTO talvo_nfe.nota_fiscal (id_nota_fiscal, codigo_empresa, origem, sequencial_nota, tipo_documento, especie, serie, numero_documento, data_emissao, data_saida_entrada, id_entidade_dest, sequencial_transportadora, valor_total, situacao, forma_emissao, emitente) VALUES (2907, 1, 'NE', 2905, 0, 'NFE', '1', 3005, TO_DATE('13/12/2026', 'DD/MM/YYYY'), TO_DATE('13/12/2026', 'DD/MM/YYYY'), 6, 1, 1500.00, 'D', 1, 0);

DROP SEQUENCE talvo_mat.sq_nota_entrada;
CREATE SEQUENCE talvo_mat.sq_nota_entrada START WITH 2906;
DROP SEQUENCE talvo_ven.sq_item_saida_produto;
CREATE SEQUENCE talvo_ven.sq_item_saida_produto START WITH 2903;
DROP SEQUENCE talvo_ven.sq_pedido;
CREATE SEQUENCE talvo_ven.sq_pedido START WITH 2902;
DROP SEQUENCE talvo_ven.sq_item_pedido;
CREATE SEQUENCE talvo_ven.sq_item_pedido START WITH 2903;
