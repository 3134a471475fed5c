-- What the outgoing invoice's detail window reads and writes of its items: the tax
-- groups of the sale, stand-alone, material and cattle return items, the revenue
-- natures of PIS/COFINS, and the material return items as the window lists them.

CREATE TABLE talvo_fis.natureza_receita_pis_cofins (
  id_natureza_receita_pis_cofins  NUMBER(10) NOT NULL,
  codigo                          VARCHAR2(3),
  descricao                       VARCHAR2(400),
  codigo_situacao_pis_cofins      VARCHAR2(3),
  codigo_natureza_receita         VARCHAR2(3),
  CONSTRAINT pk_natureza_receita_pis_cofins PRIMARY KEY (id_natureza_receita_pis_cofins)
);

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

