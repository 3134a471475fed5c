-- Trip monitoring: company 1 reports its loads to Trafegus, company 2 to PathFind, each
-- through an API of the integration registry on the loopback address where the fake
-- providers are run by hand (tests/faketrip; point the API's URL at the address it
-- prints). The companies keep trip monitoring off, so the e-doc windows do not send.
UPDATE talvo_ven.parametros SET layout_integracao = 'T', id_api_carga_trafegus = 20, codigo_pgr_padrao = 55 WHERE codigo_empresa = 1;
UPDATE talvo_ven.parametros SET layout_integracao = 'P', id_api_carga_pathfind = 21 WHERE codigo_empresa = 2;
INSERT INTO talvo_mat.integracao_api (id_integracao_api, nome, dominio, url, usuario, senha) VALUES (20, 'TRAFEGUS', NULL, 'http://127.0.0.1:18087/trafegus/', 'demo', 'demo');
INSERT INTO talvo_mat.integracao_api (id_integracao_api, nome, dominio, url, usuario, senha) VALUES (21, 'PATHFIND', 'OP1', 'http://127.0.0.1:18087/pathfind/', 'demo', 'demo');
INSERT INTO talvo_mat.integracao_recurso (id_integracao_recurso, id_integracao_api, nome_recurso, stored_procedure) VALUES (2001, 20, 'Authenticate', 'auth');
INSERT INTO talvo_mat.integracao_recurso (id_integracao_recurso, id_integracao_api, nome_recurso, stored_procedure) VALUES (2002, 20, 'BuscarVeiculo', 'veiculo/');
INSERT INTO talvo_mat.integracao_recurso (id_integracao_recurso, id_integracao_api, nome_recurso, stored_procedure) VALUES (2003, 20, 'BuscarMotorista', 'motorista/');
INSERT INTO talvo_mat.integracao_recurso (id_integracao_recurso, id_integracao_api, nome_recurso, stored_procedure) VALUES (2004, 20, 'BuscarAjudante', 'ajudante/');
INSERT INTO talvo_mat.integracao_recurso (id_integracao_recurso, id_integracao_api, nome_recurso, stored_procedure) VALUES (2005, 20, 'BuscarTransportador', 'transportador/');
INSERT INTO talvo_mat.integracao_recurso (id_integracao_recurso, id_integracao_api, nome_recurso, stored_procedure) VALUES (2006, 20, 'EnviarVeiculo', 'veiculo');
INSERT INTO talvo_mat.integracao_recurso (id_integracao_recurso, id_integracao_api, nome_recurso, stored_procedure) VALUES (2007, 20, 'EnviarMotorista', 'motorista');
INSERT INTO talvo_mat.integracao_recurso (id_integracao_recurso, id_integracao_api, nome_recurso, stored_procedure) VALUES (2008, 20, 'EnviarAjudante', 'ajudante');
INSERT INTO talvo_mat.integracao_recurso (id_integracao_recurso, id_integracao_api, nome_recurso, stored_procedure) VALUES (2009, 20, 'EnviarTransportador', 'transportador');
INSERT INTO talvo_mat.integracao_recurso (id_integracao_recurso, id_integracao_api, nome_recurso, stored_procedure) VALUES (2010, 20, 'InserirViagem', 'viagem');
INSERT INTO talvo_mat.integracao_recurso (id_integracao_recurso, id_integracao_api, nome_recurso, stored_procedure) VALUES (2011, 20, 'AtualizarViagem', 'viagem/:id_viagem/status');
INSERT INTO talvo_mat.integracao_recurso (id_integracao_recurso, id_integracao_api, nome_recurso, stored_procedure) VALUES (2012, 20, 'cancelarViagem', 'viagem/:id_viagem/status');
INSERT INTO talvo_mat.integracao_recurso (id_integracao_recurso, id_integracao_api, nome_recurso, stored_procedure) VALUES (2101, 21, 'Authenticate', 'auth');
INSERT INTO talvo_mat.integracao_recurso (id_integracao_recurso, id_integracao_api, nome_recurso, stored_procedure) VALUES (2102, 21, 'confirmarCarregamento', 'loading');
INSERT INTO talvo_mat.integracao_recurso (id_integracao_recurso, id_integracao_api, nome_recurso, stored_procedure) VALUES (2103, 21, 'consultarliberacaoViagem', 'routes/:idRoute/release');
INSERT INTO talvo_mat.integracao_recurso (id_integracao_recurso, id_integracao_api, nome_recurso, stored_procedure) VALUES (2104, 21, 'liberarViagem', 'routes/:idRoute/release');
INSERT INTO talvo_mat.integracao_recurso (id_integracao_recurso, id_integracao_api, nome_recurso, stored_procedure) VALUES (2105, 21, 'consultaliberacaoViagem', 'routes/:idRoute/release');
INSERT INTO talvo_mat.integracao_recurso (id_integracao_recurso, id_integracao_api, nome_recurso, stored_procedure) VALUES (2106, 21, 'reverterliberacaoViagem', 'routes/:idRoute/revert');
-- Load 1 (Trafegus): the delivery assistant and the planned route; load 3 (PathFind): its
-- orders' route and point of interest.
UPDATE talvo_ven.romaneio SET codigo_entregador = 3, polyline_roteirizador = '-20.46,-54.62;-20.44,-54.60' WHERE sequencial_romaneio = 1;
UPDATE talvo_ven.pedido SET rota_monitoramento_id = 'RT-3001', rota_monitoramento_poi = 'POI-' || sequencial_pedido WHERE sequencial_romaneio = 3;
-- The authorised CT-e that carries load 1's first order.
INSERT INTO talvo_fis.cte (id_cte, codigo_empresa, numero_cte, serie, situacao, valor_prestacao_servico_total) VALUES (280, 1, 2801, '1', 'A', 850.40);
INSERT INTO talvo_fis.cte_viagem (id_cte_viagem, id_cte, sequencial_romaneio) VALUES (280, 280, 1);
INSERT INTO talvo_fis.cte_viagem_pedido (id_cte_viagem, sequencial_pedido, sequencial_nota_saida) VALUES (280, 1, 1);
