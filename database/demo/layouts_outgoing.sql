-- The outgoing-invoice layouts print the meat plant's load 1 from the invoiced-notes
-- window: its orders name the representative the invoice header joins, and the plant's
-- form-number counter stands on the last form printed.
UPDATE talvo_ven.pedido SET codigo_representante = 1 WHERE sequencial_pedido IN (1, 2, 3) AND codigo_representante IS NULL;
INSERT INTO talvo_mat.nota_saida_sequencia (codigo_empresa, sequencia_nota) VALUES (1, 1005);
