-- Demo data of the stand-alone invoices: the registers their windows look up, the
-- order categories that allow them, and company 1's stand-alone notes in every
-- state (open, open with divergences, in emission, issued, hand-printed, cancelled,
-- denied, an export note and one whose NF-e is transmitted outside the system).
-- Their dates follow the day the demo is made, so the list's default period (the
-- last 30 days) shows them.

INSERT INTO talvo_fis.pais (id_pais, codigo_pais, nome) VALUES (1058, '55', 'BRASIL');
INSERT INTO talvo_fis.modelo_documento_efd (id_modelo_documento_efd, codigo, descricao, valida_cfop) VALUES (1, '55', 'NOTA FISCAL ELETRONICA', 1);
INSERT INTO talvo_fis.modelo_documento_efd (id_modelo_documento_efd, codigo, descricao, valida_cfop) VALUES (2, '01', 'NOTA FISCAL MODELO 1/1A', 0);
INSERT INTO talvo_fis.modalidade_frete_nfe (codigo_modalidade_frete, descricao) VALUES (0, 'CONTRATACAO DO FRETE POR CONTA DO REMETENTE (CIF)');
INSERT INTO talvo_fis.modalidade_frete_nfe (codigo_modalidade_frete, descricao) VALUES (1, 'CONTRATACAO DO FRETE POR CONTA DO DESTINATARIO (FOB)');
INSERT INTO talvo_fis.modalidade_frete_nfe (codigo_modalidade_frete, descricao) VALUES (2, 'CONTRATACAO DO FRETE POR CONTA DE TERCEIROS');
INSERT INTO talvo_fis.modalidade_frete_nfe (codigo_modalidade_frete, descricao) VALUES (3, 'TRANSPORTE PROPRIO POR CONTA DO REMETENTE');
INSERT INTO talvo_fis.modalidade_frete_nfe (codigo_modalidade_frete, descricao) VALUES (4, 'TRANSPORTE PROPRIO POR CONTA DO DESTINATARIO');
INSERT INTO talvo_fis.modalidade_frete_nfe (codigo_modalidade_frete, descricao) VALUES (9, 'SEM OCORRENCIA DE TRANSPORTE');
INSERT INTO talvo_fis.tipo_imposto (codigo_tipo_imposto, descricao, saida) VALUES (1, 'ICMS', 1);
INSERT INTO talvo_fis.tipo_imposto (codigo_tipo_imposto, descricao, saida) VALUES (2, 'IPI', 1);
INSERT INTO talvo_fis.tipo_imposto (codigo_tipo_imposto, descricao, saida) VALUES (11, 'ISS', 1);
INSERT INTO talvo_ven.condicao_pagamento (sequencial_condicao_pagamento, codigo_condicao_pagamento, descricao) VALUES (1, '001', 'A VISTA');
INSERT INTO talvo_ven.condicao_pagamento (sequencial_condicao_pagamento, codigo_condicao_pagamento, descricao) VALUES (2, '030', '30 DIAS');
INSERT INTO talvo_ven.condicao_pagamento (sequencial_condicao_pagamento, codigo_condicao_pagamento, descricao) VALUES (3, '306090', '30/60/90 DIAS');
INSERT INTO talvo_ven.porto (sequencial_porto, descricao, uf) VALUES (1, 'PORTO DE SANTOS', 'SP');
INSERT INTO talvo_ven.porto (sequencial_porto, descricao, uf) VALUES (2, 'PORTO DE PARANAGUA', 'PR');
INSERT INTO talvo_mat.codigo_atividade (codigo_atividade, descricao) VALUES ('14.01', 'LUBRIFICACAO, LIMPEZA E REVISAO DE MAQUINAS');
INSERT INTO talvo_fin.pdv (sequencial_pdv, codigo_pdv, nome_pdv, codigo_empresa, modelo, numero_serie) VALUES (1, 'ECF001', 'LOJA DE FABRICA - CAIXA 1', 1, 'BEMATECH MP-4200', 'BE091210100011234');
INSERT INTO talvo_fin.historico_bloqueio_cliente (id_historico_bloqueio, codigo_cliente, data, tipo, motivo) VALUES (1, 2, TO_DATE('02/01/2025', 'DD/MM/YYYY'), 'B', 'TITULOS EM ATRASO');
INSERT INTO talvo_ven.entidade (id_entidade, codigo_entidade, nome, fantasia, tipo_entidade, cpf_cnpj, uf, id_pais, ativa) VALUES (9510, 9510, 'EMBALAGENS CENTRO OESTE LTDA', NULL, 'J', '23.456.789/0001-95', 'GO', 1058, 1);
INSERT INTO talvo_mat.fornecedor (codigo_fornecedor, razao_social, cnpj, uf, id_entidade) VALUES (951, 'EMBALAGENS CENTRO OESTE LTDA', '23.456.789/0001-95', 'GO', 9510);

-- The sales parameters the stand-alone notes read; the freight modalities of NF-e 4.00.
UPDATE talvo_ven.parametros SET identificacao_ambiente_nfe = 2, especie = 'NFe', especie_nfse = 'NFSE', serie_nfse = '1', controla_numeracao_nota = 0, versao_xml_nfe = '4.00', exibir_pedido_nota_avulsa = 1, serie_nfe_sai_produtor_rural = '920', especie_nfe_sai_produtor_rural = 'NFE';

-- Order categories that allow stand-alone notes.
INSERT INTO talvo_ven.categoria_pedido (sequencial_categoria_pedido, descricao, operacao, serie, especie, permite_nota_avulsa, id_modelo_documento_efd, ativa) VALUES (10, 'NOTA AVULSA DE VENDA', 'V', '1', 'NFe', 1, 1, 1);
INSERT INTO talvo_ven.categoria_pedido (sequencial_categoria_pedido, descricao, operacao, sub_operacao, serie, especie, permite_nota_avulsa, informar_os_terceiro, id_modelo_documento_efd, ativa) VALUES (11, 'VENDA PARA EXPORTACAO', 'V', 'EXP', '1', 'NFe', 1, 1, 1, 1);
INSERT INTO talvo_ven.categoria_pedido (sequencial_categoria_pedido, descricao, operacao, serie, especie, permite_nota_avulsa, nfe_transmitida_fora_sistema, id_modelo_documento_efd, ativa) VALUES (12, 'REMESSA - NF-E EMITIDA FORA DO SISTEMA', 'R', '1', 'NFe', 1, 1, 1, 1);
INSERT INTO talvo_ven.categoria_pedido (sequencial_categoria_pedido, descricao, operacao, serie, especie, permite_nota_avulsa, nfe_produtor_rural, utiliza_serie_especifica, serie_especifica, especie_especifica, id_modelo_documento_efd, ativa) VALUES (13, 'NF-E DE PRODUTOR RURAL', 'V', '920', 'NFE', 1, 1, 1, '920', 'NFE', 1, 1);
INSERT INTO talvo_ven.categoria_pedido (sequencial_categoria_pedido, descricao, operacao, serie, especie, permite_nota_avulsa, nota_servico_eletronica, ativa) VALUES (14, 'PRESTACAO DE SERVICO', 'S', '1', 'NFSE', 1, 1, 1);
INSERT INTO talvo_ven.categoria_pedido (sequencial_categoria_pedido, descricao, operacao, serie, especie, permite_nota_avulsa, gera_doc_sem_validade_fiscal, ativa) VALUES (15, 'ROMANEIO SEM VALIDADE FISCAL', 'R', 'X', 'ROM', 1, 1, 1);
INSERT INTO talvo_ven.categoria_pedido (sequencial_categoria_pedido, descricao, operacao, serie, especie, permite_nota_avulsa, nota_complemento, ativa) VALUES (16, 'COMPLEMENTO DE PRECO', 'V', '1', 'NF', 1, 1, 1);

-- The stand-alone notes of the plant.
INSERT INTO talvo_mat.nota_saida (sequencial_nota_saida, nota_saida, codigo_cliente, codigo_empresa, especie, serie, data_saida, data_emissao, total_produtos, valor_total, desconto_valor, frete, aliquota_frete, despesas_acessorias, valor_ipi, observacoes_corpo, observacoes_adicionais, quantidade_volumes, especie_volumes, marca, peso_bruto, peso_liquido, situacao, tipo_frete, sequencial_transportadora, placa_veiculo, uf_placa, sequencial_categoria_pedido, sequencial_condicao_pagamento, id_especie_cobranca, codigo_indice, origem, nota_manual, uf, finalidade_emissao) VALUES (101, 1101, 1, 1, 'NFe', '1', TRUNC(SYSDATE) - 1, TRUNC(SYSDATE) - 1, 1250.00, 1250.00, 0, 0, 0, 0, 0, 'VENDA DE SEBO BOVINO INDUSTRIAL', NULL, 5, 'TAMBOR', 'SERRA AZUL', 1010.000, 1000.000, NULL, 'C', 1, 'RBO1A23', 'MS', 10, 2, 2, 1, 'M', 0, 'MS', 1);
INSERT INTO talvo_mat.nota_saida (sequencial_nota_saida, nota_saida, codigo_cliente, codigo_empresa, especie, serie, data_saida, data_emissao, total_produtos, valor_total, desconto_valor, frete, aliquota_frete, despesas_acessorias, valor_ipi, observacoes_corpo, quantidade_volumes, especie_volumes, peso_bruto, peso_liquido, situacao, tipo_frete, sequencial_categoria_pedido, codigo_indice, origem, nota_manual, uf, finalidade_emissao) VALUES (102, 1102, 3, 1, 'NFe', '1', TRUNC(SYSDATE) - 2, TRUNC(SYSDATE) - 2, 980.00, 1020.00, 0, 40.00, 0, 0, 0, 'VENDA DE COUROS SALGADOS', 20, 'FARDO', 620.000, 600.000, NULL, 'C', 10, 1, 'M', 0, 'MS', 1);
INSERT INTO talvo_mat.nota_saida (sequencial_nota_saida, nota_saida, codigo_cliente, codigo_empresa, especie, serie, data_saida, data_emissao, total_produtos, valor_total, desconto_valor, frete, aliquota_frete, despesas_acessorias, valor_ipi, observacoes_corpo, quantidade_volumes, especie_volumes, peso_bruto, peso_liquido, situacao, tipo_frete, sequencial_transportadora, sequencial_categoria_pedido, sequencial_condicao_pagamento, id_especie_cobranca, codigo_indice, origem, nota_manual, uf, id_nota_fiscal, finalidade_emissao) VALUES (103, 1103, 1, 1, 'NFe', '1', TRUNC(SYSDATE) - 4, TRUNC(SYSDATE) - 4, 2400.00, 2400.00, 0, 0, 0, 0, 0, 'VENDA DE FARINHA DE CARNE E OSSOS', 40, 'SACO', 2020.000, 2000.000, 'G', 'C', 1, 10, 3, 1, 1, 'M', 0, 'MS', 101, 1);
INSERT INTO talvo_mat.nota_saida (sequencial_nota_saida, nota_saida, codigo_cliente, codigo_empresa, especie, serie, data_saida, data_emissao, total_produtos, valor_total, desconto_valor, frete, aliquota_frete, despesas_acessorias, valor_ipi, observacoes_corpo, quantidade_volumes, especie_volumes, peso_bruto, peso_liquido, situacao, tipo_frete, sequencial_transportadora, sequencial_categoria_pedido, sequencial_condicao_pagamento, id_especie_cobranca, codigo_indice, origem, nota_manual, uf, id_nota_fiscal, chave_acesso_nfe, finalidade_emissao) VALUES (104, 1104, 3, 1, 'NFe', '1', TRUNC(SYSDATE) - 6, TRUNC(SYSDATE) - 6, 3150.00, 3150.00, 0, 0, 0, 0, 0, 'VENDA DE OSSO BOVINO IN NATURA', 30, 'CAIXA', 3030.000, 3000.000, 'I', 'C', 1, 10, 2, 1, 1, 'M', 0, 'MS', 102, '50250312345678000195550010000011041100811040', 1);
INSERT INTO talvo_mat.nota_saida (sequencial_nota_saida, nota_saida, codigo_cliente, codigo_empresa, especie, serie, data_saida, data_emissao, total_produtos, valor_total, desconto_valor, frete, aliquota_frete, despesas_acessorias, valor_ipi, observacoes_corpo, quantidade_volumes, especie_volumes, peso_bruto, peso_liquido, situacao, tipo_frete, sequencial_categoria_pedido, codigo_indice, origem, nota_manual, uf, finalidade_emissao) VALUES (105, 1105, 4, 1, 'NFe', '1', TRUNC(SYSDATE) - 8, TRUNC(SYSDATE) - 8, 450.00, 450.00, 0, 0, 0, 0, 0, 'VENDA DE ESTERCO CURTIDO - IMPRESSA NO TALAO', 15, 'SACO', 760.000, 750.000, 'I', 'F', 10, 1, 'M', 1, 'MS', 1);
INSERT INTO talvo_mat.nota_saida (sequencial_nota_saida, nota_saida, codigo_cliente, codigo_empresa, especie, serie, data_saida, data_emissao, total_produtos, valor_total, desconto_valor, frete, aliquota_frete, despesas_acessorias, valor_ipi, observacoes_corpo, quantidade_volumes, especie_volumes, peso_bruto, peso_liquido, situacao, tipo_frete, sequencial_categoria_pedido, codigo_indice, origem, nota_manual, uf, id_nota_fiscal, data_cancelamento, usuario_cancelamento, finalidade_emissao) VALUES (106, 1106, 1, 1, 'NFe', '1', TRUNC(SYSDATE) - 10, TRUNC(SYSDATE) - 10, 800.00, 800.00, 0, 0, 0, 0, 0, 'VENDA DE SEBO BOVINO - CANCELADA', 2, 'TAMBOR', 410.000, 400.000, 'C', 'C', 10, 1, 'M', 0, 'MS', 103, TRUNC(SYSDATE) - 9, 'TALVO', 1);
INSERT INTO talvo_mat.nota_saida (sequencial_nota_saida, nota_saida, codigo_cliente, codigo_empresa, especie, serie, data_saida, data_emissao, total_produtos, valor_total, desconto_valor, frete, aliquota_frete, despesas_acessorias, valor_ipi, observacoes_corpo, quantidade_volumes, especie_volumes, peso_bruto, peso_liquido, situacao, tipo_frete, sequencial_categoria_pedido, codigo_indice, origem, nota_manual, uf, id_nota_fiscal, finalidade_emissao) VALUES (107, 1107, 3, 1, 'NFe', '1', TRUNC(SYSDATE) - 12, TRUNC(SYSDATE) - 12, 1500.00, 1500.00, 0, 0, 0, 0, 0, 'VENDA DE CHIFRES E CASCOS - DENEGADA', 10, 'SACO', 505.000, 500.000, 'R', 'C', 10, 1, 'M', 0, 'MS', 104, 1);
INSERT INTO talvo_mat.nota_saida (sequencial_nota_saida, nota_saida, codigo_cliente, codigo_empresa, especie, serie, data_saida, data_emissao, total_produtos, valor_total, desconto_valor, frete, aliquota_frete, despesas_acessorias, valor_ipi, observacoes_corpo, quantidade_volumes, especie_volumes, peso_bruto, peso_liquido, situacao, tipo_frete, sequencial_transportadora, sequencial_categoria_pedido, codigo_indice, origem, nota_manual, uf, sequencial_porto, finalidade_emissao) VALUES (108, 1108, 3, 1, 'NFe', '1', TRUNC(SYSDATE) - 3, TRUNC(SYSDATE) - 3, 5200.00, 5200.00, 0, 0, 0, 0, 0, 'EXPORTACAO DE TRIPAS SALGADAS', 52, 'CAIXA', 1060.000, 1040.000, NULL, 'C', 1, 11, 1, 'M', 0, 'MS', 1, 1);
INSERT INTO talvo_mat.nota_saida (sequencial_nota_saida, nota_saida, codigo_cliente, codigo_empresa, especie, serie, data_saida, data_emissao, total_produtos, valor_total, desconto_valor, frete, aliquota_frete, despesas_acessorias, valor_ipi, observacoes_corpo, quantidade_volumes, especie_volumes, peso_bruto, peso_liquido, situacao, tipo_frete, sequencial_categoria_pedido, codigo_indice, origem, nota_manual, uf, id_nota_fiscal, finalidade_emissao) VALUES (109, 1109, 1, 1, 'NFe', '1', TRUNC(SYSDATE) - 5, TRUNC(SYSDATE) - 5, 600.00, 600.00, 0, 0, 0, 0, 0, 'REMESSA DE PALETES - NF-E EMITIDA NO PORTAL', 12, 'PALETE', 300.000, 300.000, 'I', 'C', 12, 1, 'M', 0, 'MS', 105, 1);

-- Their items.
INSERT INTO talvo_mat.item_nota_servico (sequencial_item_nota_servico, sequencial_nota_saida, contador, tipo, codigo_produto, descricao, unidade, quantidade, peso, valor_unitario, valor_unitario_pauta, valor_total, despesas_acessorias, desconto_percentual, desconto_valor, frete, codigo_natureza_operacao, inss, irrf, iss, ipi, icms, reducao_base_icms) VALUES (1, 101, 1, 'P', '900101', 'SEBO BOVINO INDUSTRIAL', 'KG', 1000, 1000.000, 1.25, 0, 1250.00, 0, 0, 0, 0, 5101, 0, 0, 0, 0, 212.50, 0);
INSERT INTO talvo_mat.item_nota_servico (sequencial_item_nota_servico, sequencial_nota_saida, contador, tipo, codigo_produto, descricao, unidade, quantidade, peso, valor_unitario, valor_unitario_pauta, valor_total, despesas_acessorias, desconto_percentual, desconto_valor, frete, codigo_natureza_operacao, inss, irrf, iss, ipi, icms, reducao_base_icms) VALUES (2, 102, 1, 'P', '900201', 'COURO BOVINO SALGADO', 'UN', 20, 600.000, 45.00, 0, 900.00, 0, 0, 0, 0, 5101, 0, 0, 0, 0, 153.00, 0);
INSERT INTO talvo_mat.item_nota_servico (sequencial_item_nota_servico, sequencial_nota_saida, contador, tipo, codigo_produto, descricao, unidade, quantidade, peso, valor_unitario, valor_unitario_pauta, valor_total, despesas_acessorias, desconto_percentual, desconto_valor, frete, codigo_natureza_operacao, inss, irrf, iss, ipi, icms, reducao_base_icms) VALUES (3, 103, 1, 'P', '900301', 'FARINHA DE CARNE E OSSOS 45%', 'KG', 2000, 2000.000, 1.20, 0, 2400.00, 0, 0, 0, 0, 6101, 0, 0, 0, 0, 408.00, 0);
INSERT INTO talvo_mat.item_nota_servico (sequencial_item_nota_servico, sequencial_nota_saida, contador, tipo, codigo_produto, descricao, unidade, quantidade, peso, valor_unitario, valor_unitario_pauta, valor_total, despesas_acessorias, desconto_percentual, desconto_valor, frete, codigo_natureza_operacao, inss, irrf, iss, ipi, icms, reducao_base_icms) VALUES (4, 104, 1, 'P', '900401', 'OSSO BOVINO IN NATURA', 'KG', 3000, 3000.000, 1.05, 0, 3150.00, 0, 0, 0, 0, 6101, 0, 0, 0, 0, 535.50, 0);
INSERT INTO talvo_mat.item_nota_servico (sequencial_item_nota_servico, sequencial_nota_saida, contador, tipo, codigo_produto, descricao, unidade, quantidade, peso, valor_unitario, valor_unitario_pauta, valor_total, despesas_acessorias, desconto_percentual, desconto_valor, frete, codigo_natureza_operacao, inss, irrf, iss, ipi, icms, reducao_base_icms) VALUES (5, 108, 1, 'P', '900501', 'TRIPA BOVINA SALGADA', 'KG', 1040, 1040.000, 5.00, 0, 5200.00, 0, 0, 0, 0, 7101, 0, 0, 0, 0, 0, 0);
INSERT INTO talvo_mat.natureza_operacao (codigo_natureza_operacao, nome, operacao, tipo_natureza, valida_cfop) VALUES (7101, 'VENDA DE PRODUCAO DO ESTABELECIMENTO - EXPORTACAO', 'S', 'EI', 1);

-- The differences the validation found on note 1102 (its total holds the freight twice).
INSERT INTO talvo_mat.nota_saida_divergencia (id_nota_saida_divergencia, sequencial_nota_saida, descricao, valor_a, valor_b) VALUES (1, 102, 'Total dos produtos da nota (A) difere da soma dos itens (B).', '980,00', '900,00');

-- Tax lines of the issued note.
INSERT INTO talvo_fis.tributacao_saida (sequencial_tributacao_saida, sequencial_nota_saida, codigo_tipo_imposto, codigo_tipo_tributacao, codigo_natureza_operacao, base_calculo, aliquota, imposto_debitado, origem) VALUES (1, 104, 1, 1, 6101, 3150.00, 17, 535.50, 'A');
INSERT INTO talvo_fis.tributacao_saida (sequencial_tributacao_saida, sequencial_nota_saida, codigo_tipo_imposto, codigo_tipo_tributacao, codigo_natureza_operacao, base_calculo, aliquota, imposto_debitado, origem) VALUES (1031, 103, 1, 1, 6101, 2400.00, 17, 408.00, 'A');

-- The receivable titles of the issued note.
INSERT INTO talvo_fin.titulo_receber (sequencial_titulo_receber, codigo_empresa, codigo_empresa_local, numero_titulo, numero_titulo_banco, descricao_titulo, codigo_cliente, sequencial_nota_saida, id_especie_cobranca, codigo_banco, sequencial_conta_corrente, codigo_indice, origem, manual, data_emissao, data_vencimento, data_vencimento_original, valor, desconto, abatimento, multa, mora_diaria, valor_fechamento_cambio, situacao, situacao_aprovacao, usuario_criacao, data_criacao) VALUES (101, 1, 1, '110401', '.', 'DISTRIBUIDORA DE CARNES PANTANAL LTDA', 3, 104, 1, 1, 1, 1, 'F', 0, TRUNC(SYSDATE) - 6, TRUNC(SYSDATE) + 24, TRUNC(SYSDATE) + 24, 3150.00, 0, 0, 2, 1.0490, 0, 'G', 'A', 'TALVO', TRUNC(SYSDATE) - 6);
INSERT INTO talvo_fin.relacionamento_titulo_receber (id_relacionamento_titulo_receb, sequencial_titulo_receber, sequencial_nota_saida) VALUES (101, 101, 104);

-- The containers and the referenced third-party NF-e of the export note.
INSERT INTO talvo_mat.nota_saida_ordem_servico (id_nota_saida_ordem_servico, sequencial_nota_saida, numero_os, numero_container, tipo_container) VALUES (1, 108, 'OS-2026-0457', 'MSKU 482913-7', '40 REEFER');
INSERT INTO talvo_mat.nota_saida_ordem_servico (id_nota_saida_ordem_servico, sequencial_nota_saida, numero_os, numero_container, tipo_container) VALUES (2, 108, 'OS-2026-0458', 'MSKU 482977-1', '40 REEFER');
INSERT INTO talvo_mat.nota_saida_documentos (id_nota_saida_documentos, sequencial_nota_saida, chave_acesso) VALUES (1, 108, '35251198765432000198550010000456781000456789');

-- Their electronic documents.
INSERT INTO talvo_nfe.nota_fiscal (id_nota_fiscal, codigo_empresa, origem, sequencial_nota, tipo_documento, especie, serie, numero_documento, categoria, data_emissao, valor_total, situacao, forma_emissao, emitente, usuario_criacao, data_criacao, id_modelo_documento_efd) VALUES (101, 1, 'NS', 103, 1, 'NFE', '1', 1103, 10, TRUNC(SYSDATE) - 4, 2400.00, 'D', '1', 0, 'TALVO', TRUNC(SYSDATE) - 4 + 10 / 24, 1);
-- note 1103's NF-e in typing carries the key the database builds for it, as a clerk's own
-- note's does when it is closed; its customer is in SP, so its item is CFOP 6101 and the
-- note has its ICMS line (note 104's rate)
UPDATE talvo_nfe.nota_fiscal SET chave_acesso = TALVO_MAT.CHAVE_ACESSO_NFE(sequencial_nota, 'S') WHERE id_nota_fiscal = 101;
INSERT INTO talvo_nfe.nota_fiscal (id_nota_fiscal, codigo_empresa, origem, sequencial_nota, tipo_documento, especie, serie, numero_documento, categoria, data_emissao, valor_total, situacao, forma_emissao, emitente, chave_acesso, numero_protocolo, usuario_criacao, data_criacao, id_modelo_documento_efd) VALUES (102, 1, 'NS', 104, 1, 'NFE', '1', 1104, 10, TRUNC(SYSDATE) - 6, 3150.00, 'A', '1', 0, '50250312345678000195550010000011041100811040', '150250000001104', 'TALVO', TRUNC(SYSDATE) - 6 + 15 / 24, 1);
INSERT INTO talvo_nfe.nota_fiscal (id_nota_fiscal, codigo_empresa, origem, sequencial_nota, tipo_documento, especie, serie, numero_documento, categoria, data_emissao, valor_total, situacao, forma_emissao, emitente, usuario_criacao, data_criacao, justificativa_cancelamento, data_cancelamento, id_modelo_documento_efd) VALUES (103, 1, 'NS', 106, 1, 'NFE', '1', 1106, 10, TRUNC(SYSDATE) - 10, 800.00, 'C', '1', 0, 'TALVO', TRUNC(SYSDATE) - 10 + 9 / 24, 'VALOR UNITARIO DIGITADO ERRADO NA NOTA', TRUNC(SYSDATE) - 9, 1);
INSERT INTO talvo_nfe.nota_fiscal (id_nota_fiscal, codigo_empresa, origem, sequencial_nota, tipo_documento, especie, serie, numero_documento, categoria, data_emissao, valor_total, situacao, forma_emissao, emitente, usuario_criacao, data_criacao, id_modelo_documento_efd) VALUES (104, 1, 'NS', 107, 1, 'NFE', '1', 1107, 10, TRUNC(SYSDATE) - 12, 1500.00, 'G', '1', 0, 'TALVO', TRUNC(SYSDATE) - 12 + 14 / 24, 1);
INSERT INTO talvo_nfe.nota_fiscal (id_nota_fiscal, codigo_empresa, origem, sequencial_nota, tipo_documento, especie, serie, numero_documento, categoria, data_emissao, valor_total, situacao, forma_emissao, emitente, usuario_criacao, data_criacao, id_modelo_documento_efd) VALUES (105, 1, 'NS', 109, 1, 'NFE', '1', 1109, 12, TRUNC(SYSDATE) - 5, 600.00, 'A', '1', 1, 'TALVO', TRUNC(SYSDATE) - 5 + 11 / 24, 1);

-- Sequences restart past the ids above.
DROP SEQUENCE talvo_mat.sq_nota_saida;
CREATE SEQUENCE talvo_mat.sq_nota_saida START WITH 140;
DROP SEQUENCE talvo_mat.sq_item_nota_servico;
CREATE SEQUENCE talvo_mat.sq_item_nota_servico START WITH 6;
DROP SEQUENCE talvo_mat.sq_nota_saida_divergencia;
CREATE SEQUENCE talvo_mat.sq_nota_saida_divergencia START WITH 2;
DROP SEQUENCE talvo_mat.sq_nota_saida_ordem_servico;
CREATE SEQUENCE talvo_mat.sq_nota_saida_ordem_servico START WITH 3;
DROP SEQUENCE talvo_mat.sq_nota_saida_documentos;
CREATE SEQUENCE talvo_mat.sq_nota_saida_documentos START WITH 2;
DROP SEQUENCE talvo_mat.sq_nota_saida_documento;
CREATE SEQUENCE talvo_mat.sq_nota_saida_documento START WITH 10;
DROP SEQUENCE talvo_fin.sq_titulo_receber;
CREATE SEQUENCE talvo_fin.sq_titulo_receber START WITH 102;
DROP SEQUENCE talvo_fin.sq_relacionamento_titulo_receb;
CREATE SEQUENCE talvo_fin.sq_relacionamento_titulo_receb START WITH 102;
DROP SEQUENCE talvo_fis.sq_tributacao_saida;
CREATE SEQUENCE talvo_fis.sq_tributacao_saida START WITH 10;

-- The header look-ups and side pages: natures for hand-made tax lines, the tax types
-- the country uses, container types, scale weighings, the factory shop's coupons, and
-- notes that refer to a coupon and to another note.
INSERT INTO talvo_mat.natureza_operacao (codigo_natureza_operacao, nome, operacao, tipo_natureza, valida_cfop) VALUES (5910, 'REMESSA EM BONIFICACAO, DOACAO OU BRINDE', 'S', 'DE', 1);
INSERT INTO talvo_mat.natureza_operacao (codigo_natureza_operacao, nome, operacao, tipo_natureza, valida_cfop) VALUES (6910, 'REMESSA EM BONIFICACAO, DOACAO OU BRINDE', 'S', 'FE', 1);
INSERT INTO talvo_mat.natureza_operacao (codigo_natureza_operacao, nome, operacao, tipo_natureza, valida_cfop) VALUES (7949, 'OUTRA SAIDA DE MERCADORIA - EXTERIOR', 'S', 'EI', 1);
INSERT INTO talvo_fis.tipo_imposto (codigo_tipo_imposto, descricao, saida) VALUES (5, 'PIS', 1);
INSERT INTO talvo_fis.tipo_imposto (codigo_tipo_imposto, descricao, saida) VALUES (6, 'COFINS', 1);
INSERT INTO talvo_fis.tipo_imposto (codigo_tipo_imposto, descricao, saida) VALUES (7, 'FUNRURAL', 1);
INSERT INTO talvo_fis.pais_tipo_imposto (id_pais, codigo_tipo_imposto) VALUES (1058, 1);
INSERT INTO talvo_fis.pais_tipo_imposto (id_pais, codigo_tipo_imposto) VALUES (1058, 2);
INSERT INTO talvo_fis.pais_tipo_imposto (id_pais, codigo_tipo_imposto) VALUES (1058, 5);
INSERT INTO talvo_fis.pais_tipo_imposto (id_pais, codigo_tipo_imposto) VALUES (1058, 6);
INSERT INTO talvo_fis.pais_tipo_imposto (id_pais, codigo_tipo_imposto) VALUES (1058, 7);
INSERT INTO talvo_fis.pais_tipo_imposto (id_pais, codigo_tipo_imposto) VALUES (1058, 11);
INSERT INTO talvo_fis.tipo_container (codigo, descricao) VALUES ('20 DRY', 'CONTAINER 20 PES DRY');
INSERT INTO talvo_fis.tipo_container (codigo, descricao) VALUES ('40 DRY', 'CONTAINER 40 PES DRY');
INSERT INTO talvo_fis.tipo_container (codigo, descricao) VALUES ('40 REEFER', 'CONTAINER 40 PES REFRIGERADO');
INSERT INTO talvo_pec.pesagem (id_pesagem, codigo_empresa, placa, uf_placa, peso_bruto, peso_liquido, cancelado, data_criacao, observacao) VALUES (5001, 1, 'RBO1A23', 'MS', 16480.000, 14920.000, 0, TRUNC(SYSDATE) - 1 + 8 / 24, 'CARGA DE SEBO - TANQUE 2');
INSERT INTO talvo_pec.pesagem (id_pesagem, codigo_empresa, placa, uf_placa, peso_bruto, peso_liquido, cancelado, data_criacao, observacao) VALUES (5002, 1, 'QAZ7B81', 'MT', 22310.000, 20150.000, 0, TRUNC(SYSDATE) + 7 / 24, 'FARINHA DE CARNE - 40 SACOS');
INSERT INTO talvo_pec.pesagem (id_pesagem, codigo_empresa, placa, uf_placa, peso_bruto, peso_liquido, cancelado, data_criacao, observacao) VALUES (5003, 1, 'HTR4C55', 'MS', 9870.000, 8010.000, 1, TRUNC(SYSDATE) - 2 + 15 / 24, 'PESAGEM EM DUPLICIDADE');

-- Tax lines of the open note 1101: the generated ICMS line and a FUNRURAL line typed by hand.
INSERT INTO talvo_fis.tributacao_saida (sequencial_tributacao_saida, sequencial_nota_saida, codigo_tipo_imposto, codigo_tipo_tributacao, codigo_natureza_operacao, base_calculo, aliquota, imposto_debitado, origem) VALUES (2, 101, 1, 1, 5101, 1250.00, 17, 212.50, 'A');
INSERT INTO talvo_fis.tributacao_saida (sequencial_tributacao_saida, sequencial_nota_saida, codigo_tipo_imposto, codigo_tipo_tributacao, codigo_natureza_operacao, base_calculo, aliquota, imposto_debitado, observacoes) VALUES (3, 101, 7, 1, 5910, 1250.00, 1.5, 18.75, 'RETENCAO NA FONTE');

-- The export category asks for referenced documents; the note refers to one of the plant's own NF-e too.
UPDATE talvo_ven.categoria_pedido SET informar_ref_nfe = 1 WHERE sequencial_categoria_pedido = 11;
INSERT INTO talvo_mat.nota_saida_documentos (id_nota_saida_documentos, sequencial_nota_saida, id_nota_fiscal) VALUES (2, 108, 102);

-- The factory shop's equipment, its coupons and the notes that refer to them.
INSERT INTO talvo_fis.modelo_documento_efd (id_modelo_documento_efd, codigo, descricao, valida_cfop) VALUES (3, '65', 'NOTA FISCAL DE CONSUMIDOR ELETRONICA', 0);
INSERT INTO talvo_fis.modelo_documento_efd (id_modelo_documento_efd, codigo, descricao, valida_cfop) VALUES (4, '2D', 'CUPOM FISCAL EMITIDO POR ECF', 0);
INSERT INTO talvo_pdv.parametro_empresa (codigo_empresa) VALUES (1);
INSERT INTO talvo_pdv.pdv (sequencial_pdv, codigo_empresa, descricao) VALUES (1, 1, 'LOJA DE FABRICA - CAIXA 1');
INSERT INTO talvo_ven.categoria_pedido (sequencial_categoria_pedido, descricao, operacao, serie, especie, permite_nota_avulsa, cupom_fiscal_referenciado, ativa) VALUES (17, 'NOTA SOBRE CUPOM FISCAL', 'V', '1', 'NF', 1, 1, 1);
INSERT INTO talvo_pdv.cupom (id_cupom, sequencial_pdv, codigo_empresa, id_modelo_documento_efd, especie, numero_cupom, numero_documento, serie, serie_nfe, data_emissao, valor_liquido, situacao) VALUES (1, 1, 1, 3, 'NFCE', 8801, 4521, '1', '1', TRUNC(SYSDATE) - 3, 187.40, 'A');
INSERT INTO talvo_pdv.cupom (id_cupom, sequencial_pdv, codigo_empresa, id_modelo_documento_efd, especie, numero_cupom, serie, data_emissao, valor_liquido, situacao) VALUES (2, 1, 1, 4, 'CF', 8802, '1', TRUNC(SYSDATE) - 2, 96.30, 'A');
INSERT INTO talvo_mat.nota_saida (sequencial_nota_saida, nota_saida, codigo_cliente, codigo_empresa, especie, serie, data_saida, data_emissao, total_produtos, valor_total, situacao, tipo_frete, sequencial_categoria_pedido, codigo_indice, origem, nota_manual, uf, id_nota_fiscal, id_cupom, sequencial_pdv, finalidade_emissao) VALUES (111, 4521, 4, 1, 'NFCE', '1', TRUNC(SYSDATE) - 3, TRUNC(SYSDATE) - 3, 187.40, 187.40, 'I', 'C', 10, 1, 'M', 0, 'MS', 111, 1, 1, 1);
INSERT INTO talvo_mat.nota_saida (sequencial_nota_saida, nota_saida, codigo_cliente, codigo_empresa, especie, serie, data_saida, data_emissao, total_produtos, valor_total, situacao, tipo_frete, sequencial_categoria_pedido, codigo_indice, origem, nota_manual, uf, id_nota_fiscal, id_cupom, sequencial_pdv, finalidade_emissao) VALUES (112, 8802, 4, 1, 'CF', '1', TRUNC(SYSDATE) - 2, TRUNC(SYSDATE) - 2, 96.30, 96.30, 'I', 'C', 10, 1, 'M', 0, 'MS', 112, 2, 1, 1);
INSERT INTO talvo_mat.nota_saida (sequencial_nota_saida, nota_saida, codigo_cliente, codigo_empresa, especie, serie, data_saida, data_emissao, total_produtos, valor_total, situacao, tipo_frete, sequencial_categoria_pedido, codigo_indice, origem, nota_manual, uf, id_nota_fiscal, sequencial_ponto_venda, finalidade_emissao) VALUES (113, 8803, 4, 1, 'CF', '1', TRUNC(SYSDATE) - 1, TRUNC(SYSDATE) - 1, 54.90, 54.90, 'I', 'C', 10, 1, 'M', 0, 'MS', 113, 1, 1);
INSERT INTO talvo_nfe.nota_fiscal (id_nota_fiscal, codigo_empresa, origem, sequencial_nota, tipo_documento, especie, serie, numero_documento, categoria, data_emissao, valor_total, situacao, forma_emissao, emitente, usuario_criacao, data_criacao, id_modelo_documento_efd) VALUES (111, 1, 'PD', 111, 1, 'NFCE', '1', 4521, 10, TRUNC(SYSDATE) - 3, 187.40, 'A', '1', 0, 'CAIXA1', TRUNC(SYSDATE) - 3 + 16 / 24, 3);
INSERT INTO talvo_nfe.nota_fiscal (id_nota_fiscal, codigo_empresa, origem, sequencial_nota, tipo_documento, especie, serie, numero_documento, categoria, data_emissao, valor_total, situacao, forma_emissao, emitente, usuario_criacao, data_criacao, id_modelo_documento_efd) VALUES (112, 1, 'PD', 112, 1, 'CF', '1', 8802, 10, TRUNC(SYSDATE) - 2, 96.30, 'A', '1', 0, 'CAIXA1', TRUNC(SYSDATE) - 2 + 10 / 24, 4);
INSERT INTO talvo_nfe.nota_fiscal (id_nota_fiscal, codigo_empresa, origem, sequencial_nota, tipo_documento, especie, serie, numero_documento, categoria, data_emissao, valor_total, situacao, forma_emissao, emitente, usuario_criacao, data_criacao, id_modelo_documento_efd) VALUES (113, 1, 'NS', 113, 1, 'CF', '1', 8803, 10, TRUNC(SYSDATE) - 1, 54.90, 'A', '1', 0, 'CAIXA1', TRUNC(SYSDATE) - 1 + 11 / 24, 4);
-- An open note on a coupon of the shop and an open price complement of note 1104, typed
-- before the list's default period.
INSERT INTO talvo_mat.nota_saida (sequencial_nota_saida, nota_saida, codigo_cliente, codigo_empresa, especie, serie, data_saida, data_emissao, total_produtos, valor_total, observacoes_corpo, situacao, tipo_frete, sequencial_categoria_pedido, codigo_indice, origem, nota_manual, uf, sequencial_pdv, numero_cupom_fiscal, data_emissao_cupom_fiscal, id_nota_fiscal_referencia, finalidade_emissao) VALUES (114, 1114, 4, 1, 'NFe', '1', TRUNC(SYSDATE) - 40, TRUNC(SYSDATE) - 40, 187.40, 187.40, 'NOTA REFERENTE AO CUPOM 4521', NULL, 'C', 17, 1, 'M', 0, 'MS', 1, 4521, TRUNC(SYSDATE) - 3, 111, 1);
INSERT INTO talvo_mat.nota_saida (sequencial_nota_saida, nota_saida, codigo_cliente, codigo_empresa, especie, serie, data_saida, data_emissao, total_produtos, valor_total, observacoes_corpo, situacao, tipo_frete, sequencial_categoria_pedido, codigo_indice, origem, nota_manual, uf, id_nota_fiscal_referencia, finalidade_emissao) VALUES (115, 1115, 3, 1, 'NFe', '1', TRUNC(SYSDATE) - 40, TRUNC(SYSDATE) - 40, 150.00, 150.00, 'COMPLEMENTO DE PRECO DA NOTA 1104', NULL, 'C', 16, 1, 'M', 0, 'MS', 102, 2);

-- The recipients of the plant's NF-e (the referenced-documents picker lists a client's documents).
UPDATE talvo_nfe.nota_fiscal SET id_entidade_dest = 1 WHERE id_nota_fiscal IN (101, 103, 105);
UPDATE talvo_nfe.nota_fiscal SET id_entidade_dest = 3 WHERE id_nota_fiscal IN (102, 104);
UPDATE talvo_nfe.nota_fiscal SET id_entidade_dest = 4 WHERE id_nota_fiscal IN (111, 112, 113);

-- Company 2's note 502 (edoc_nativo.sql), of a model-55 category, carries the species of the
-- NF-e road as well.
UPDATE talvo_mat.nota_saida SET especie = 'NFe' WHERE sequencial_nota_saida = 605;
