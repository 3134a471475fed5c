-- Collection instructions: the company's instruction codes for goods returns, the
-- species sent electronically, the duplicate species remitted to the bank, and a
-- closed load folder whose titles the instruction window lists.
UPDATE talvo_fin.parametros SET codigo_instrucao_parcial = 4, codigo_instrucao_integral = 4, instrucao_parcial_deposito = 21, instrucao_integral_deposito = 21, classificacao_sem_envio = 21, classificacao_com_envio = 4, devolucao_outra_venda_c_envio = 4, devolucao_outra_venda_s_envio = 21 WHERE codigo_empresa = 1;
UPDATE talvo_fin.especie_cobranca SET cobranca_eletronica = 1 WHERE id_especie_cobranca = 1;
UPDATE talvo_fin.especie_titulo SET remessa_bancaria = 1 WHERE codigo_especie = 'DUP';
UPDATE talvo_ven.romaneio SET data_baixa = TO_DATE('15/03/2025', 'DD/MM/YYYY') WHERE sequencial_romaneio = 1;
