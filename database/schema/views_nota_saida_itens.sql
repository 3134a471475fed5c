-- What the outgoing invoice's detail window reads and writes of its items: the tax
-- groups of the sale, stand-alone, material and cattle return items, the revenue
-- natures of PIS/COFINS, and the material return items as the window lists them.

CREATE TABLE talvo_fis.natureza_receita_pis_cofins (
  id_natureza_receita_pis_cofins  NUMBER(10) NOT NULL,
  codigo                          VARCHAR2(3),
  descricao                       VARCHAR2(400),
  CONSTRAINT pk_natureza_receita_pis_cofins PRIMARY KEY (id_natureza_receita_pis_cofins)
);

ALTER TABLE talvo_nfe.item_nota ADD (codigo_ncm VARCHAR2(10));

-- Sale items: the NF-e item, the ICMS base and situation, proportional annulment,
-- DIFAL, retained ST, DIEF, deferral, exoneration and single-phase fuel groups.
-- TOTAL_ITEM, when not zero, is the item's value as invoiced.
ALTER TABLE talvo_ven.item_saida_produto ADD (
  situacao_tributaria_icms      VARCHAR2(3),
  base_calculo_icms             NUMBER(15,2),
  agrega_ipi_base_icms          NUMBER(1),
  anulacao_proporcional         NUMBER(7,4),
  codigo_ncm                    VARCHAR2(10),
  id_item_nota                  NUMBER(12),
  id_natureza_receita_pis_cofins NUMBER(10),
  frete                         NUMBER(15,2),
  total_item                    NUMBER(15,2),
  base_calculo_icms_uf_destino  NUMBER(15,2),
  aliq_icms_interna_uf_destino  NUMBER(7,4),
  percentual_combate_pobreza    NUMBER(7,4),
  percentual_icms_inter_part    NUMBER(7,4),
  aliquota_icms_inter           NUMBER(7,4),
  valor_icms_inter_uf_destino   NUMBER(15,2),
  valor_icms_inter_uf_rem       NUMBER(15,2),
  valor_combate_pobreza         NUMBER(15,2),
  valor_icms_st_retido          NUMBER(15,2),
  base_calculo_icms_st_retido   NUMBER(15,2),
  aliquota_red_icms_st_retido   NUMBER(7,4),
  aliquota_icms_st_retido       NUMBER(7,4),
  operacao_st_dief              VARCHAR2(10),
  icms_diferido                 NUMBER(7,4),
  forma_calculo_difal           VARCHAR2(1),
  aliquota_desoneracao          NUMBER(7,4),
  valor_desoneracao             NUMBER(15,2),
  motivo_desoneracao_icms       VARCHAR2(2),
  cod_ajuste_icms_desonerado    VARCHAR2(10),
  possui_resolucao_icms_sefaz   NUMBER(1),
  qbcmonoreten                  NUMBER(15,4),
  adremicmsreten                NUMBER(15,4),
  vicmsmonoreten                NUMBER(15,2),
  motredadrem                   NUMBER(2),
  vicmsmonoop                   NUMBER(15,2),
  vicmsmonodif                  NUMBER(15,2),
  qbcmonoret                    NUMBER(15,4),
  adremicmsret                  NUMBER(15,4),
  vicmsmonoret                  NUMBER(15,2),
  percentual_indice_mistura     NUMBER(7,4),
  percentual_destino            NUMBER(7,4)
);

-- Stand-alone items: the cattle species an item carries, its NF-e item, and the ICMS
-- situation as the cattle return copies it.
ALTER TABLE talvo_mat.item_nota_servico ADD (
  id_especie_gado               NUMBER(10),
  id_item_nota                  NUMBER(12),
  situacao_tributaria_icms      VARCHAR2(3)
);

-- Material return items: typed unit and warehouse, and the tax groups of the return.
ALTER TABLE talvo_mat.item_nota_devolucao ADD (
  codigo_almoxarifado           NUMBER(6),
  codigo_unidade_digitada       VARCHAR2(6),
  quantidade_digitada           NUMBER(15,3),
  codigo_unidade_medida         VARCHAR2(6),
  modalidade_base_calculo       NUMBER(1),
  modalidade_base_calculo_st    NUMBER(1),
  base_calculo_st               NUMBER(15,2),
  aliquota_icms_st              NUMBER(7,4),
  aliquota_reducao_st           NUMBER(7,4),
  valor_icms_st                 NUMBER(15,2),
  situacao_tributaria_ipi       VARCHAR2(3),
  base_calculo_ipi              NUMBER(15,2),
  aliquota_ipi                  NUMBER(7,4),
  valor_ipi                     NUMBER(15,2),
  codigo_ncm                    VARCHAR2(10),
  id_item_nota                  NUMBER(12),
  difal_base_icms_destino       NUMBER(15,2),
  difal_aliquota_icms_destino   NUMBER(7,4),
  difal_valor_icms_destino      NUMBER(15,2),
  difal_aliquota_reducao_destino NUMBER(7,4),
  difal_percentual_partilha     NUMBER(7,4),
  difal_percentual_pobreza      NUMBER(7,4),
  difal_valor_combate_pobreza   NUMBER(15,2),
  difal_valor_icms_inicio       NUMBER(15,2),
  difal_aliquota_interestadual  NUMBER(7,4),
  operacao_st_dief              VARCHAR2(10),
  icms_diferido                 NUMBER(7,4),
  forma_calculo_difal           VARCHAR2(1),
  gera_estorno_debito_indevido  NUMBER(1),
  perc_mercadoria_devolvida     NUMBER(7,4),
  valor_ipi_devolvido           NUMBER(15,2),
  valor_icms_destacado_nfe      NUMBER(15,2),
  percentual_destino            NUMBER(7,4)
);

-- Cattle return items: unit and situations as the return's stand-alone item takes them.
ALTER TABLE talvo_pec.item_nota_devolucao ADD (
  codigo_unidade_medida         VARCHAR2(6),
  situacao_tributaria_icms      VARCHAR2(3),
  situacao_tributaria_ipi       VARCHAR2(3),
  modalidade_base_calculo       NUMBER(1),
  modalidade_base_calculo_st    NUMBER(1),
  base_calculo_st               NUMBER(15,2),
  aliquota_icms_st              NUMBER(7,4),
  valor_icms_st                 NUMBER(15,2),
  base_calculo_ipi              NUMBER(15,2),
  aliquota_ipi                  NUMBER(7,4),
  valor_ipi                     NUMBER(15,2)
);

ALTER TABLE talvo_mat.item_entrada ADD (codigo_almoxarifado NUMBER(6));

-- The material return items as the invoice's detail window lists them: keyed by the
-- return (ID_NOTA_DEVOLUCAO), with the entry invoice's number, the material's name
-- and the outgoing invoice of the return.
CREATE VIEW talvo_mat.v_item_nota_devolucao AS
  SELECT i.id_item id_item_nota_devolucao, i.sequencial_nota_devolucao id_nota_devolucao,
         d.sequencial_nota_saida, i.sequencial_nota_entrada, e.nota_entrada, i.codigo_material,
         m.nome nome_material, i.codigo_almoxarifado, i.quantidade_digitada, i.codigo_unidade_digitada,
         i.quantidade, i.codigo_unidade_medida, i.valor_unitario, i.valor_total,
         i.codigo_natureza_operacao codigo_natureza_devolucao,
         i.codigo_situacao_tributaria, i.modalidade_base_calculo, i.base_calculo base_calculo_icms,
         i.aliquota_icms aliquota_icms_nfe, i.aliquota_reducao reducao_base_icms, i.valor_icms valor_icms_nfe,
         i.modalidade_base_calculo_st, i.base_calculo_st base_calculo_icms_st, i.aliquota_icms_st,
         i.aliquota_reducao_st reducao_base_icms_st, i.valor_icms_st,
         i.situacao_tributaria_ipi, i.base_calculo_ipi, i.aliquota_ipi aliquota_ipi_nfe, i.valor_ipi valor_ipi_nfe,
         i.situacao_tributaria_pis, i.base_calculo_pis, i.aliquota_pis, i.valor_pis valor_pis_nfe,
         i.situacao_tributaria_cofins, i.base_calculo_cofins, i.aliquota_cofins, i.valor_cofins valor_cofins_nfe,
         i.codigo_ncm, i.id_item_nota,
         i.difal_base_icms_destino, i.difal_aliquota_icms_destino, i.difal_valor_icms_destino,
         i.difal_aliquota_reducao_destino, i.difal_percentual_partilha, i.difal_percentual_pobreza,
         i.difal_valor_combate_pobreza, i.difal_valor_icms_inicio, i.difal_aliquota_interestadual,
         i.operacao_st_dief, i.icms_diferido, i.forma_calculo_difal, i.gera_estorno_debito_indevido,
         i.perc_mercadoria_devolvida, i.valor_ipi_devolvido, i.valor_icms_destacado_nfe, i.percentual_destino
    FROM talvo_mat.item_nota_devolucao i
    JOIN talvo_mat.nota_devolucao d ON d.sequencial_nota_devolucao = i.sequencial_nota_devolucao
    LEFT JOIN talvo_mat.nota_entrada e ON e.sequencial_nota_entrada = i.sequencial_nota_entrada
    LEFT JOIN talvo_mat.material m ON m.codigo_material = i.codigo_material;

-- How a PIS/COFINS situation's base is taken: its exception flag and what it deducts.
ALTER TABLE talvo_fis.situacao_tributaria_pis_cofins ADD (
  possui_excecao_base_pis_cofins NUMBER(1),
  deduz_icms_base_pis            NUMBER(1),
  deduz_icms_base_cofins         NUMBER(1),
  deduz_fecp_base_pis            NUMBER(1),
  deduz_fecp_base_cofins         NUMBER(1)
);
