-- The CT-e as its TX2 text reads it: one row per CT-e with its parties (CNPJ or CPF by the
-- number of digits, city codes and names from the city register), route, values, ICMS and
-- road-modal data (tax numbers, phones and postal codes as digits); dates as 'YYYY-MM-DD' text. The previous documents' issuer role comes from
-- the trip order when the CT-e has one.
CREATE VIEW talvo_fis.v_cte AS
  SELECT c.id_cte, c.codigo_empresa, c.versao_modal, c.chave_acesso, c.tipo_cte, c.tipo_servico, c.situacao,
         c.cfop, c.cfop_descricao, c.forma_pagamento, c.serie, NVL(c.numero_documento, c.numero_cte) numero_cte,
         CASE WHEN c.data_emissao IS NOT NULL THEN
           TO_CHAR(c.data_emissao, 'YYYY-MM-DD') || 'T' || TO_CHAR(c.data_emissao, 'HH24:MI:SS') END data_emissao,
         NVL(c.tipo_impressao, 1) tipo_impressao, NVL(c.forma_emissao, 1) forma_emissao,
         c.chave_acesso_referenciado, c.chave_acesso_complemento, NVL(c.modal, '01') modal,
         ci.codigo_municipio_ibge inicio_codigo_municipio, ci.descricao inicio_cidade, ci.uf inicio_uf,
         cf.codigo_municipio_ibge fim_codigo_municipio, cf.descricao fim_cidade, cf.uf fim_uf,
         NVL(c.retira, 1) retira, c.tomador_papel, c.tomador_id_entidade, c.remetente_razao_social,
         CASE WHEN c.contingencia_data IS NOT NULL THEN
           TO_CHAR(c.contingencia_data, 'YYYY-MM-DD') || 'T' || TO_CHAR(c.contingencia_data, 'HH24:MI:SS') END contingencia_data,
         c.contingencia_justificativa, c.observacoes_gerais, NVL(ue.fuso_horario, '-03:00') fuso_horario,
         CASE WHEN LENGTH(REPLACE(REPLACE(REPLACE(REPLACE(REPLACE(REPLACE(em.cpf_cnpj, '.', ''), '/', ''), '-', ''), '(', ''), ')', ''), ' ', '')) = 14 THEN REPLACE(REPLACE(REPLACE(REPLACE(REPLACE(REPLACE(em.cpf_cnpj, '.', ''), '/', ''), '-', ''), '(', ''), ')', ''), ' ', '') END emitente_cnpj,
         CASE WHEN LENGTH(REPLACE(REPLACE(REPLACE(REPLACE(REPLACE(REPLACE(em.cpf_cnpj, '.', ''), '/', ''), '-', ''), '(', ''), ')', ''), ' ', '')) = 11 THEN REPLACE(REPLACE(REPLACE(REPLACE(REPLACE(REPLACE(em.cpf_cnpj, '.', ''), '/', ''), '-', ''), '(', ''), ')', ''), ' ', '') END emitente_cpf,
         em.rg_inscricao emitente_ie, em.nome emitente_nome, em.fantasia emitente_fantasia, REPLACE(REPLACE(REPLACE(REPLACE(REPLACE(REPLACE(em.fone, '.', ''), '/', ''), '-', ''), '(', ''), ')', ''), ' ', '') emitente_fone,
         em.endereco emitente_endereco, em.numero emitente_numero, em.bairro emitente_bairro, cem.codigo_municipio_ibge emitente_codigo_municipio,
         cem.descricao emitente_cidade, REPLACE(REPLACE(REPLACE(REPLACE(REPLACE(REPLACE(em.cep, '.', ''), '/', ''), '-', ''), '(', ''), ')', ''), ' ', '') emitente_cep, em.uf emitente_uf, em.e_mail emitente_email,
         NVL(em.nao_contribuinte_icms, 0) emitente_nao_contribuinte,
         CASE WHEN LENGTH(REPLACE(REPLACE(REPLACE(REPLACE(REPLACE(REPLACE(re.cpf_cnpj, '.', ''), '/', ''), '-', ''), '(', ''), ')', ''), ' ', '')) = 14 THEN REPLACE(REPLACE(REPLACE(REPLACE(REPLACE(REPLACE(re.cpf_cnpj, '.', ''), '/', ''), '-', ''), '(', ''), ')', ''), ' ', '') END remetente_cnpj,
         CASE WHEN LENGTH(REPLACE(REPLACE(REPLACE(REPLACE(REPLACE(REPLACE(re.cpf_cnpj, '.', ''), '/', ''), '-', ''), '(', ''), ')', ''), ' ', '')) = 11 THEN REPLACE(REPLACE(REPLACE(REPLACE(REPLACE(REPLACE(re.cpf_cnpj, '.', ''), '/', ''), '-', ''), '(', ''), ')', ''), ' ', '') END remetente_cpf,
         re.rg_inscricao remetente_ie, re.nome remetente_nome, re.fantasia remetente_fantasia, REPLACE(REPLACE(REPLACE(REPLACE(REPLACE(REPLACE(re.fone, '.', ''), '/', ''), '-', ''), '(', ''), ')', ''), ' ', '') remetente_fone,
         re.endereco remetente_endereco, re.numero remetente_numero, re.bairro remetente_bairro, cre.codigo_municipio_ibge remetente_codigo_municipio,
         cre.descricao remetente_cidade, REPLACE(REPLACE(REPLACE(REPLACE(REPLACE(REPLACE(re.cep, '.', ''), '/', ''), '-', ''), '(', ''), ')', ''), ' ', '') remetente_cep, re.uf remetente_uf, re.e_mail remetente_email,
         NVL(re.nao_contribuinte_icms, 0) remetente_nao_contribuinte,
         CASE WHEN LENGTH(REPLACE(REPLACE(REPLACE(REPLACE(REPLACE(REPLACE(ex.cpf_cnpj, '.', ''), '/', ''), '-', ''), '(', ''), ')', ''), ' ', '')) = 14 THEN REPLACE(REPLACE(REPLACE(REPLACE(REPLACE(REPLACE(ex.cpf_cnpj, '.', ''), '/', ''), '-', ''), '(', ''), ')', ''), ' ', '') END expedidor_cnpj,
         CASE WHEN LENGTH(REPLACE(REPLACE(REPLACE(REPLACE(REPLACE(REPLACE(ex.cpf_cnpj, '.', ''), '/', ''), '-', ''), '(', ''), ')', ''), ' ', '')) = 11 THEN REPLACE(REPLACE(REPLACE(REPLACE(REPLACE(REPLACE(ex.cpf_cnpj, '.', ''), '/', ''), '-', ''), '(', ''), ')', ''), ' ', '') END expedidor_cpf,
         ex.rg_inscricao expedidor_ie, ex.nome expedidor_nome, ex.fantasia expedidor_fantasia, REPLACE(REPLACE(REPLACE(REPLACE(REPLACE(REPLACE(ex.fone, '.', ''), '/', ''), '-', ''), '(', ''), ')', ''), ' ', '') expedidor_fone,
         ex.endereco expedidor_endereco, ex.numero expedidor_numero, ex.bairro expedidor_bairro, cex.codigo_municipio_ibge expedidor_codigo_municipio,
         cex.descricao expedidor_cidade, REPLACE(REPLACE(REPLACE(REPLACE(REPLACE(REPLACE(ex.cep, '.', ''), '/', ''), '-', ''), '(', ''), ')', ''), ' ', '') expedidor_cep, ex.uf expedidor_uf, ex.e_mail expedidor_email,
         NVL(ex.nao_contribuinte_icms, 0) expedidor_nao_contribuinte,
         CASE WHEN LENGTH(REPLACE(REPLACE(REPLACE(REPLACE(REPLACE(REPLACE(rc.cpf_cnpj, '.', ''), '/', ''), '-', ''), '(', ''), ')', ''), ' ', '')) = 14 THEN REPLACE(REPLACE(REPLACE(REPLACE(REPLACE(REPLACE(rc.cpf_cnpj, '.', ''), '/', ''), '-', ''), '(', ''), ')', ''), ' ', '') END recebedor_cnpj,
         CASE WHEN LENGTH(REPLACE(REPLACE(REPLACE(REPLACE(REPLACE(REPLACE(rc.cpf_cnpj, '.', ''), '/', ''), '-', ''), '(', ''), ')', ''), ' ', '')) = 11 THEN REPLACE(REPLACE(REPLACE(REPLACE(REPLACE(REPLACE(rc.cpf_cnpj, '.', ''), '/', ''), '-', ''), '(', ''), ')', ''), ' ', '') END recebedor_cpf,
         rc.rg_inscricao recebedor_ie, rc.nome recebedor_nome, rc.fantasia recebedor_fantasia, REPLACE(REPLACE(REPLACE(REPLACE(REPLACE(REPLACE(rc.fone, '.', ''), '/', ''), '-', ''), '(', ''), ')', ''), ' ', '') recebedor_fone,
         rc.endereco recebedor_endereco, rc.numero recebedor_numero, rc.bairro recebedor_bairro, crc.codigo_municipio_ibge recebedor_codigo_municipio,
         crc.descricao recebedor_cidade, REPLACE(REPLACE(REPLACE(REPLACE(REPLACE(REPLACE(rc.cep, '.', ''), '/', ''), '-', ''), '(', ''), ')', ''), ' ', '') recebedor_cep, rc.uf recebedor_uf, rc.e_mail recebedor_email,
         NVL(rc.nao_contribuinte_icms, 0) recebedor_nao_contribuinte,
         CASE WHEN LENGTH(REPLACE(REPLACE(REPLACE(REPLACE(REPLACE(REPLACE(de.cpf_cnpj, '.', ''), '/', ''), '-', ''), '(', ''), ')', ''), ' ', '')) = 14 THEN REPLACE(REPLACE(REPLACE(REPLACE(REPLACE(REPLACE(de.cpf_cnpj, '.', ''), '/', ''), '-', ''), '(', ''), ')', ''), ' ', '') END destinatario_cnpj,
         CASE WHEN LENGTH(REPLACE(REPLACE(REPLACE(REPLACE(REPLACE(REPLACE(de.cpf_cnpj, '.', ''), '/', ''), '-', ''), '(', ''), ')', ''), ' ', '')) = 11 THEN REPLACE(REPLACE(REPLACE(REPLACE(REPLACE(REPLACE(de.cpf_cnpj, '.', ''), '/', ''), '-', ''), '(', ''), ')', ''), ' ', '') END destinatario_cpf,
         de.rg_inscricao destinatario_ie, de.nome destinatario_nome, de.fantasia destinatario_fantasia, REPLACE(REPLACE(REPLACE(REPLACE(REPLACE(REPLACE(de.fone, '.', ''), '/', ''), '-', ''), '(', ''), ')', ''), ' ', '') destinatario_fone,
         de.endereco destinatario_endereco, de.numero destinatario_numero, de.bairro destinatario_bairro, cde.codigo_municipio_ibge destinatario_codigo_municipio,
         cde.descricao destinatario_cidade, REPLACE(REPLACE(REPLACE(REPLACE(REPLACE(REPLACE(de.cep, '.', ''), '/', ''), '-', ''), '(', ''), ')', ''), ' ', '') destinatario_cep, de.uf destinatario_uf, de.e_mail destinatario_email,
         NVL(de.nao_contribuinte_icms, 0) destinatario_nao_contribuinte,
         CASE WHEN LENGTH(REPLACE(REPLACE(REPLACE(REPLACE(REPLACE(REPLACE(tm.cpf_cnpj, '.', ''), '/', ''), '-', ''), '(', ''), ')', ''), ' ', '')) = 14 THEN REPLACE(REPLACE(REPLACE(REPLACE(REPLACE(REPLACE(tm.cpf_cnpj, '.', ''), '/', ''), '-', ''), '(', ''), ')', ''), ' ', '') END tomador_cnpj,
         CASE WHEN LENGTH(REPLACE(REPLACE(REPLACE(REPLACE(REPLACE(REPLACE(tm.cpf_cnpj, '.', ''), '/', ''), '-', ''), '(', ''), ')', ''), ' ', '')) = 11 THEN REPLACE(REPLACE(REPLACE(REPLACE(REPLACE(REPLACE(tm.cpf_cnpj, '.', ''), '/', ''), '-', ''), '(', ''), ')', ''), ' ', '') END tomador_cpf,
         tm.rg_inscricao tomador_ie, tm.nome tomador_nome, tm.fantasia tomador_fantasia, REPLACE(REPLACE(REPLACE(REPLACE(REPLACE(REPLACE(tm.fone, '.', ''), '/', ''), '-', ''), '(', ''), ')', ''), ' ', '') tomador_fone,
         tm.endereco tomador_endereco, tm.numero tomador_numero, tm.bairro tomador_bairro, ctm.codigo_municipio_ibge tomador_codigo_municipio,
         ctm.descricao tomador_cidade, REPLACE(REPLACE(REPLACE(REPLACE(REPLACE(REPLACE(tm.cep, '.', ''), '/', ''), '-', ''), '(', ''), ')', ''), ' ', '') tomador_cep, tm.uf tomador_uf, tm.e_mail tomador_email,
         NVL(tm.nao_contribuinte_icms, 0) tomador_nao_contribuinte,
         CASE WHEN LENGTH(REPLACE(REPLACE(REPLACE(REPLACE(REPLACE(REPLACE(rt.cpf_cnpj, '.', ''), '/', ''), '-', ''), '(', ''), ')', ''), ' ', '')) = 14 THEN REPLACE(REPLACE(REPLACE(REPLACE(REPLACE(REPLACE(rt.cpf_cnpj, '.', ''), '/', ''), '-', ''), '(', ''), ')', ''), ' ', '') END retirada_cnpj,
         CASE WHEN LENGTH(REPLACE(REPLACE(REPLACE(REPLACE(REPLACE(REPLACE(rt.cpf_cnpj, '.', ''), '/', ''), '-', ''), '(', ''), ')', ''), ' ', '')) = 11 THEN REPLACE(REPLACE(REPLACE(REPLACE(REPLACE(REPLACE(rt.cpf_cnpj, '.', ''), '/', ''), '-', ''), '(', ''), ')', ''), ' ', '') END retirada_cpf,
         rt.rg_inscricao retirada_ie, rt.nome retirada_nome, rt.fantasia retirada_fantasia, REPLACE(REPLACE(REPLACE(REPLACE(REPLACE(REPLACE(rt.fone, '.', ''), '/', ''), '-', ''), '(', ''), ')', ''), ' ', '') retirada_fone,
         rt.endereco retirada_endereco, rt.numero retirada_numero, rt.bairro retirada_bairro, crt.codigo_municipio_ibge retirada_codigo_municipio,
         crt.descricao retirada_cidade, REPLACE(REPLACE(REPLACE(REPLACE(REPLACE(REPLACE(rt.cep, '.', ''), '/', ''), '-', ''), '(', ''), ')', ''), ' ', '') retirada_cep, rt.uf retirada_uf, rt.e_mail retirada_email,
         NVL(rt.nao_contribuinte_icms, 0) retirada_nao_contribuinte,
         c.valor_prestacao_servico_total, NVL(c.valor_prestacao_servico_receber, c.valor_prestacao_servico_total) valor_prestacao_servico_receber,
         NVL(c.icms_simples_nacional, 0) icms_simples_nacional, c.icms_situacao, c.icms_base_calculo, c.icms_aliquota,
         c.icms_aliquota_reducao, c.icms_valor, c.icms_desoneracao, c.icms_codigo_beneficio, c.informacao_fisco,
         c.valor_total_carga, c.produto_predominante, c.rntrc, TO_CHAR(c.data_previsao_entrega, 'YYYY-MM-DD') data_previsao_entrega,
         c.lotacao, c.registro_ciot, c.motorista_nome, REPLACE(REPLACE(REPLACE(REPLACE(REPLACE(REPLACE(c.motorista_cpf, '.', ''), '/', ''), '-', ''), '(', ''), ')', ''), ' ', '') motorista_cpf,
         NVL(c.retirada_diferente, 0) retirada_diferente, c.id_cte_substituido, c.ctesub_chave,
         NVL(c.ctesub_tomador_icms, 0) ctesub_tomador_icms, c.ctesub_chave_nfe, c.ctesub_chave_cte, c.ctesub_chave_anulacao,
         REPLACE(REPLACE(REPLACE(REPLACE(REPLACE(REPLACE(c.ctesub_cnpj, '.', ''), '/', ''), '-', ''), '(', ''), ')', ''), ' ', '') ctesub_cnpj, c.ctesub_modelo, c.ctesub_serie, c.ctesub_numero, c.ctesub_valor_documento,
         TO_CHAR(c.ctesub_data_emissao, 'YYYY-MM-DD') ctesub_data_emissao, c.anulacao_chave,
         TO_CHAR(c.anulacao_data, 'YYYY-MM-DD') anulacao_data, c.difa_aliquota_uf_destino, c.difa_base_calculo,
         c.difa_aliquota_interestadual, c.difa_percentual_partilha, c.difa_valor_uf_destino, c.difa_valor_uf_inicio,
         c.difa_aliquota_fcp, c.difa_valor_fcp, c.id_cte_viagem_pedido,
         CASE WHEN c.id_cte_viagem_pedido IS NULL THEN c.emissor_doc_anterior_papel ELSE vp.emissor_doc_anterior_papel END
           emissor_doc_anterior_papel
    FROM talvo_fis.cte c, 
         talvo_ven.entidade em, 
         talvo_fin.cidade cem, 
         talvo_ven.entidade re, 
         talvo_fin.cidade cre, 
         talvo_ven.entidade ex, 
         talvo_fin.cidade cex, 
         talvo_ven.entidade rc, 
         talvo_fin.cidade crc, 
         talvo_ven.entidade de, 
         talvo_fin.cidade cde, 
         talvo_ven.entidade tm, 
         talvo_fin.cidade ctm, 
         talvo_ven.entidade rt, 
         talvo_fin.cidade crt, 
         talvo_fin.cidade ci, 
         talvo_fin.cidade cf, 
         talvo_fis.cte_viagem_pedido vp, talvo_mat.estado ue
   WHERE em.id_entidade(+) = c.emitente_id_entidade
     AND cem.id_cidade(+) = em.id_cidade
     AND re.id_entidade(+) = c.remetente_id_entidade
     AND cre.id_cidade(+) = re.id_cidade
     AND ex.id_entidade(+) = c.expedidor_id_entidade
     AND cex.id_cidade(+) = ex.id_cidade
     AND rc.id_entidade(+) = c.recebedor_id_entidade
     AND crc.id_cidade(+) = rc.id_cidade
     AND de.id_entidade(+) = c.destinatario_id_entidade
     AND cde.id_cidade(+) = de.id_cidade
     AND tm.id_entidade(+) = c.tomador_id_entidade
     AND ctm.id_cidade(+) = tm.id_cidade
     AND rt.id_entidade(+) = c.retirada_id_entidade
     AND crt.id_cidade(+) = rt.id_cidade
     AND ci.id_cidade(+) = c.inicio_id_cidade
     AND cf.id_cidade(+) = c.fim_id_cidade
     AND vp.id_cte_viagem_pedido(+) = c.id_cte_viagem_pedido
     AND ue.uf(+) = em.uf;

-- The measure type each cargo unit code is sent with.
CREATE VIEW talvo_fis.v_cte_tipo_medida AS
  SELECT u.codigo_unidade, u.tipo_medida FROM talvo_fis.cte_unidade_medida u;
