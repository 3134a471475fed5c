-- The kind of a load item: 'GE' general goods, 'EX' export; the outgoing forms that read
-- their invoices through the load items take only these.
ALTER TABLE talvo_ven.item_romaneio ADD (tipo_item VARCHAR2(2));
-- The carrier chosen on the order, which the Salvira form prints.
ALTER TABLE talvo_ven.pedido ADD (sequencial_transportadora NUMBER(10));
