-- Invoiced notes of the demo loads: the demo users may cancel notes, and the meat
-- plant controls its form numbers so that printed notes can be released for reprint.
UPDATE talvo_rh.funcionario SET cancelar_pedido = 1 WHERE username IN ('TALVO', 'DEMO');
