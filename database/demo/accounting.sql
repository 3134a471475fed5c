-- The inconsistencies the last online accounting run of company 1 recorded: a receipt and
-- a payment whose bank histories have no accounting account.
INSERT INTO talvo_fis.inconsistencia_contabilizacao (codigo_empresa, data, chave, especie, documento, descricao_erro) VALUES (1, TRUNC(SYSDATE) - 1, '102', 'REC', '102-1', 'Histórico bancário 101 sem conta contábil de crédito para a empresa 1.');
INSERT INTO talvo_fis.inconsistencia_contabilizacao (codigo_empresa, data, chave, especie, documento, descricao_erro) VALUES (1, TRUNC(SYSDATE) - 1, '8200', 'PAG', '8200-1', 'Histórico bancário 102 sem conta contábil de débito para a empresa 1.');
