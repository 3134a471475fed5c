-- Trip monitoring, Apisul: company 32 reports its loads as SMPs (monitored-trip requests) to
-- the Apisul SOAP service; its registry API carries the provider's access token and the
-- resource "SMP". The service address is a setting of the workstation (soap/ISMP/url, or
-- integracoes/apisul_smp_host for the production host over https). Trip monitoring stays
-- off for the company, so the e-doc windows do not send by themselves.
INSERT INTO talvo_ven.tipo_operacao_transp (id_tipo_operacao_transp, descricao, codigo_integracao_apisullog) VALUES (1, 'DISTRIBUICAO', 12);
INSERT INTO talvo_ven.tipo_operacao_transp (id_tipo_operacao_transp, descricao, codigo_integracao_apisullog) VALUES (2, 'TRANSFERENCIA', 14);
INSERT INTO talvo_ven.parametros (codigo_empresa, serie, especie, utiliza_monitoramento_viagem, layout_integracao, id_api_apisul, cnpj_embarcador_apisullog) VALUES (32, '1', 'NF', 0, 'A', 23, '12345678000438');
INSERT INTO talvo_mat.integracao_api (id_integracao_api, nome, dominio, url, usuario, senha, token) VALUES (23, 'APISUL', NULL, 'http://127.0.0.1:18087/apisul/', 'demo', 'demo', '4321');
INSERT INTO talvo_mat.integracao_recurso (id_integracao_recurso, id_integracao_api, nome_recurso, stored_procedure) VALUES (2301, 23, 'SMP', 'ApisulLog.Integracao.SMP.svc');
-- The truck of load 32, with its tracker.
INSERT INTO talvo_fro.tipo_frota (codigo_tipo, descricao, capacidade_m3, capacidade_kg) VALUES (1, 'TRUCK BAU REFRIGERADO', 45, 14000);
INSERT INTO talvo_fro.equipamento (codigo_equipamento, descricao, numero_placa, uf_placa, tipo_rodado, sequencial_transportadora, ativo_inativo, codigo_tipo_frota, numero_rastreador, id_fabricante_rastreador, id_tipo_comunicacao_rastreador) VALUES (32, 'CAMINHAO TRUCK BAU MERCEDES ATEGO', 'QAB2C32', 'MS', '02', 1, 'A', 1, '884512', 3, 1);
-- Load 32 of company 32: two customers (BOM PRECO, BOI GORDO), a carrier, a driver, the truck,
-- the departure time and the operation type; a further note of BOI GORDO's order (its
-- denied note 35 carries no value to the trip).
UPDATE talvo_ven.romaneio SET sequencial_transportadora = 1, codigo_motorista = 3, codigo_veiculo = 32, placa_veiculo = 'QAB-2C32', hora_saida = TO_DATE('14/03/2025 07:30:00', 'DD/MM/YYYY HH24:MI:SS'), id_tipo_operacao_transp = 1, observacoes = 'ENTREGAR ATE AS 11H' WHERE sequencial_romaneio = 32;
INSERT INTO talvo_mat.nota_saida (sequencial_nota_saida, nota_saida, sequencial_pedido, codigo_cliente, codigo_empresa, especie, serie, data_saida, data_emissao, total_produtos, valor_total, quantidade_volumes, especie_volumes, situacao, sequencial_romaneio, sequencial_categoria_pedido, tipo_frete) VALUES (480, 3204, 34, 2, 32, 'NF', '1', TO_DATE('14/03/2025', 'DD/MM/YYYY'), TO_DATE('14/03/2025', 'DD/MM/YYYY'), 59.90, 59.90, 1, 'FARDO', 'I', 32, 1, 'F');
