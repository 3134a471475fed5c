// The manager window's statements: the note, the company's document and sales parameters,
// the chosen notes, the observations, the load lists, the cattle purchase order and the
// received documents, with the data sources of the lists (run by the constructor).

#include "edoc/U_eDoc.h"
#include "edoc/U_eDocGrades.h"
#include "edoc/U_eDocImpressao.h"
#include "edoc/U_Inutilizacao_CTe.h"
#include "edoc/U_Inutilizacao_eDoc.h"
#include "edoc/U_eDocContingenciaEPEC.h"
#include "edoc/U_eDocExpedicao.h"
#include "edoc/U_eDocTransportadora.h"
#include "edoc/U_eDocServicos.h"

#include "frame/U_DataModule_Library.h"
#include "frame/U_Desktop.h"
#include "frame/U_RotinasBanco.h"
#include "platform/dataaware/CxGrid.h"
#include "platform/dataaware/DataSource.h"
#include "platform/db/Field.h"
#include "platform/db/Query.h"
#include "platform/db/UpdateSQL.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Guard.h"
#include "platform/ui/Timer.h"

#include <QApplication>
#include <QClipboard>
#include <QCursor>
#include <QEvent>
#include <QGuiApplication>
#include <QMenu>
#include <QTextCursor>
#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include "finance/receivables/slips/JanelasEDoc.h"

#include <QLabel>
#include <QPushButton>
#include <QScopeGuard>
#include <QSet>
#include <QStandardItemModel>
#include <QTabWidget>
#include <QTextEdit>
#include <QVBoxLayout>

namespace talvo::edoc {

void TF_eDoc::montarConsultas()
{
    auto novaQuery = [this](const char* nome) {
        auto* q = new db::Query(this);
        q->setObjectName(QString::fromLatin1(nome));
        return q;
    };
    Q_NFe = novaQuery("Q_NFe");
    Q_NFe->SQL().setLines({
        QStringLiteral("SELECT /*9038*/ 1 sel, n.id_nota_fiscal, n.codigo_empresa, n.origem, n.sequencial_nota,"),
        QStringLiteral("       n.tipo_documento, n.especie, n.serie, n.numero_documento, n.data_emissao, n.id_entidade_dest,"),
        QStringLiteral("       n.valor_total, n.situacao, n.forma_emissao, n.chave_acesso, n.usuario_transmissao,"),
        QStringLiteral("       n.numero_protocolo, n.data_autorizacao, n.numero_protocolo_cancelamento, n.data_cancelamento,"),
        QStringLiteral("       talvo.so_alfanumerico(e.cgc) cnpj_emit, d.nome nome_dest,"),
        QStringLiteral("       DECODE(n.tipo_documento, 1, 'Saída', 'Entrada') tipo,"),
        QStringLiteral("       SUBSTR(talvo_nfe.descricao_situacao(n.situacao, 'NF'), 1, 100) situacao_nota,"),
        QStringLiteral("       SUBSTR(talvo_nfe.descricao_forma_emissao(n.forma_emissao), 1, 100) modo,"),
        QStringLiteral("       DECODE(n.numero_protocolo, NULL, NULL, n.numero_protocolo || ' - ' ||"),
        QStringLiteral("              TO_CHAR(n.data_autorizacao, 'dd/mm/yyyy HH24:MI:SS')) protocolo,"),
        QStringLiteral("       DECODE(n.numero_protocolo_cancelamento, NULL, NULL, n.numero_protocolo_cancelamento || ' - ' ||"),
        QStringLiteral("              TO_CHAR(n.data_cancelamento, 'dd/mm/yyyy HH24:MI:SS')) protocolo_cancelamento,"),
        QStringLiteral("       talvo_nfe.pkg_nota_fiscal.linha_digitavel_nota(n.sequencial_nota) linha_digitavel"),
        QStringLiteral("  FROM TALVO_NFE.NOTA_FISCAL n, TALVO_FIS.EMPRESA e, TALVO_VEN.ENTIDADE d"),
        QStringLiteral(" WHERE n.codigo_empresa = e.codigo_empresa"),
        QStringLiteral("   AND n.id_entidade_dest = d.id_entidade(+)"),
        QStringLiteral("   AND n.id_nota_fiscal = :id_nota_fiscal"),
    });
    Q_Parametros = novaQuery("Q_Parametros");
    Q_Parametros->SQL().setLines({
        QStringLiteral("SELECT edoc_usuario, edoc_host, edoc_porta, edoc_grupo, edoc_senha, edoc_serie_scan,"),
        QStringLiteral("       edoc_motivos_contingencia, edoc_delimitador, talvo.so_alfanumerico(e.cgc) cnpj, impressoras_edoc,"),
        QStringLiteral("       versao_cte_modal,"),
        QStringLiteral("       DECODE(e.uf, 'AC', 'SVC-AN', 'AL', 'SVC-AN', 'AP', 'SVC-AN', 'DF', 'SVC-AN', 'ES', 'SVC-AN',"),
        QStringLiteral("              'MG', 'SVC-AN', 'PB', 'SVC-AN', 'RJ', 'SVC-AN', 'RN', 'SVC-AN', 'RO', 'SVC-AN',"),
        QStringLiteral("              'RR', 'SVC-AN', 'RS', 'SVC-AN', 'SC', 'SVC-AN', 'SE', 'SVC-AN', 'SP', 'SVC-AN',"),
        QStringLiteral("              'TO', 'SVC-AN', 'SVC-RS') svc,"),
        QStringLiteral("       nvl(qtd_dias_notificacao, 50) qtd_dias_notificacao, e.cidade,"),
        QStringLiteral("       nvl(pf.enviar_email_boleto, 0) enviar_email_boleto, p.codigo_empresa,"),
        QStringLiteral("       nvl(p.identificacao_ambiente_nfe, 2) identificacao_ambiente_nfe, id_csrt_resp_tecnico,"),
        QStringLiteral("       nvl(envia_hash_resp_tecnico, 0) envia_hash_resp_tecnico,"),
        QStringLiteral("       nvl(ativa_controle_epec, 0) ativa_controle_epec, nvl(controle_epec_intervalo, 0) controle_epec_intervalo"),
        QStringLiteral("  FROM TALVO_NFE.PARAMETROS p, TALVO_FIS.EMPRESA e, TALVO_FIN.PARAMETROS pf"),
        QStringLiteral(" WHERE p.codigo_empresa = e.codigo_empresa"),
        QStringLiteral("   AND e.codigo_empresa = pf.codigo_empresa(+)"),
        QStringLiteral("   AND p.codigo_empresa = :codigo_empresa"),
    });
    Q_ParametrosVendas = novaQuery("Q_ParametrosVendas");
    Q_ParametrosVendas->SQL().setLines({
        QStringLiteral("SELECT DECODE(P.UTILIZA_MONITORAMENTO_VIAGEM, 1, DECODE(P.LAYOUT_INTEGRACAO, 'R', 1, 0), 0)"),
        QStringLiteral("       UTILIZA_MONITORAMENTO_VIAGEM, P.UTILIZA_NFE, E.TIPO_PESSOA, P.ID_DOCUMENTO_TERMO_COMPROMISSO,"),
        QStringLiteral("       NVL(P.INTEGRA_SAFE_TRACE, 0) INTEGRA_SAFE_TRACE, NVL(P.IMPRIME_RECIBO_PGTO_ENTREGA, 0) IMPRIME_RECIBO_PGTO_ENTREGA"),
        QStringLiteral("  FROM TALVO_VEN.PARAMETROS P, TALVO_FIS.EMPRESA E"),
        QStringLiteral(" WHERE P.CODIGO_EMPRESA = E.CODIGO_EMPRESA"),
        QStringLiteral("   AND P.CODIGO_EMPRESA = :CODIGO_EMPRESA"),
    });
    Q_NFeSelecionada = novaQuery("Q_NFeSelecionada");
    Q_NFeSelecionada->SQL().setLines({
        QStringLiteral("SELECT n.id_nota_fiscal, n.serie, n.especie, n.numero_documento, n.situacao, n.chave_acesso,"),
        QStringLiteral("       SUBSTR(talvo_nfe.descricao_situacao(n.situacao, 'NF'), 1, 100) situacao_nota,"),
        QStringLiteral("       SUBSTR(talvo_nfe.descricao_forma_emissao(n.forma_emissao), 1, 100) modo,"),
        QStringLiteral("       n.id_entidade_dest, d.nome nome_dest, n.sequencial_nota, n.tipo_documento, n.forma_emissao,"),
        QStringLiteral("       e.razao_social nome_empresa, e.cidade || ' - ' || e.uf cidade, n.codigo_empresa,"),
        QStringLiteral("       0 cte_importado_terceiro, n.origem,"),
        QStringLiteral("       (SELECT MAX(ns.sequencial_pedido) FROM talvo_mat.nota_saida ns"),
        QStringLiteral("         WHERE ns.sequencial_nota_saida = n.sequencial_nota) sequencial_pedido,"),
        QStringLiteral("       (SELECT COUNT(*) FROM talvo_mat.nota_saida ns, talvo_ven.item_pedido ip"),
        QStringLiteral("         WHERE ns.sequencial_nota_saida = n.sequencial_nota AND ip.sequencial_pedido = ns.sequencial_pedido"),
        QStringLiteral("           AND ip.modo_embarque = 'L') qtd_itens_leitor,"),
        QStringLiteral("       0 id_recepcao_produto, 0 sequencial_pedido_destino, 0 finalizada_tranferencia_pedido,"),
        QStringLiteral("       0 botao_tranferencia_pedido,"),
        QStringLiteral("       talvo_nfe.pkg_nota_fiscal.linha_digitavel_nota(n.sequencial_nota) linha_digitavel"),
        QStringLiteral("  FROM TALVO_NFE.NOTA_FISCAL n, TALVO_FIS.EMPRESA e, TALVO_VEN.ENTIDADE d"),
        QStringLiteral(" WHERE n.codigo_empresa = e.codigo_empresa"),
        QStringLiteral("   AND n.id_entidade_dest = d.id_entidade(+)"),
        QStringLiteral("   AND n.id_nota_fiscal IN (SELECT numero FROM talvo.clausula_in WHERE chave = 1)"),
        QStringLiteral(" ORDER BY n.data_criacao, n.serie, n.especie, n.numero_documento"),
    });
    // The cancellation dialog fills some columns in memory; nothing is ever applied.
    Q_NFeSelecionada->SetUpdateObject(new db::UpdateSQL(Q_NFeSelecionada));
    Q_NFeSelecionada->SetCachedUpdates(true);
    Q_Observacoes = novaQuery("Q_Observacoes");
    Q_Observacoes->SQL().setLines({
        QStringLiteral("SELECT /*30823*/ 'ne' TIPO, OBSERVACOES_ADICIONAIS OBSERVACOES, ID_NOTA_FISCAL ID_DOCUMENTO"),
        QStringLiteral("  FROM TALVO_MAT.NOTA_ENTRADA WHERE ID_NOTA_FISCAL = :ID_NOTA_FISCAL"),
        QStringLiteral("UNION ALL"),
        QStringLiteral("SELECT 'ns' TIPO, OBSERVACOES_CORPO OBSERVACOES, ID_NOTA_FISCAL ID_DOCUMENTO"),
        QStringLiteral("  FROM TALVO_MAT.NOTA_SAIDA WHERE ID_NOTA_FISCAL = :ID_NOTA_FISCAL"),
        QStringLiteral("UNION ALL"),
        QStringLiteral("SELECT 'ct' TIPO, OBSERVACOES_GERAIS OBSERVACOES, ID_CTE ID_DOCUMENTO"),
        QStringLiteral("  FROM TALVO_FIS.CTE WHERE ID_CTE = :ID_NOTA_FISCAL"),
    });
    Q_Romaneio = novaQuery("Q_Romaneio");
    Q_Romaneio->SQL().setLines({
        QStringLiteral("SELECT /*9038*/ DECODE(nf.situacao, 'P', 1, 'D', 1, 0) sel, NVL(mod_nfe.codigo, '55') modelo,"),
        QStringLiteral("       nf.especie, nf.serie, nf.numero_documento,"),
        QStringLiteral("       SUBSTR(talvo_nfe.descricao_situacao(nf.situacao, 'NF'), 1, 100) situacao_nota,"),
        QStringLiteral("       SUBSTR(talvo_nfe.descricao_forma_emissao(nf.forma_emissao), 1, 100) modo,"),
        QStringLiteral("       cat.descricao categoria, nf.id_entidade_dest, ent.nome nome_dest, nf.data_emissao,"),
        QStringLiteral("       TO_CHAR(nf.data_saida_entrada, 'dd/mm/yyyy') data_saida_entrada, nf.valor_total,"),
        QStringLiteral("       ec.descricao especie_cobranca, bc.nome banco, nf.usuario_criacao criacao, nf.id_nota_fiscal,"),
        QStringLiteral("       nf.chave_acesso, nf.situacao, nf.codigo_empresa, nf.tipo_documento, nf.forma_emissao,"),
        QStringLiteral("       n.peso_bruto, t.sequencial_romaneio, t.distribuir,"),
        QStringLiteral("       (SELECT COUNT(1) FROM talvo_ven.pedido p2, talvo_fin.cliente c2, talvo_fin.representante r2,"),
        QStringLiteral("               talvo_fin.representante_comissao rc2, talvo_fin.tipo_comissao tc2"),
        QStringLiteral("         WHERE p2.sequencial_romaneio = t.sequencial_romaneio"),
        QStringLiteral("           AND c2.codigo_cliente = p2.codigo_cliente"),
        QStringLiteral("           AND r2.codigo_representante = p2.codigo_representante"),
        QStringLiteral("           AND r2.id_entidade = c2.id_entidade"),
        QStringLiteral("           AND rc2.codigo_representante = r2.codigo_representante"),
        QStringLiteral("           AND tc2.codigo_tipo_comissao = rc2.codigo_tipo_comissao"),
        QStringLiteral("           AND tc2.composicao = 'R') marchant,"),
        QStringLiteral("       DECODE(ec.tipo, 'CA', 'S', 'N') duplicata, n.sequencial_nota_saida, n.sequencial_pedido,"),
        QStringLiteral("       emp.razao_social razao, tr.razao_social nome_transportadora,"),
        QStringLiteral("       DECODE(NVL(ped.reentrega, 0), 1, 'Sim', 'Não') reentrega,"),
        QStringLiteral("       (SELECT COUNT(1) FROM talvo_mat.nota_saida n3, talvo_ven.pedido p3"),
        QStringLiteral("         WHERE n3.sequencial_romaneio IN (SELECT numero FROM talvo.clausula_in WHERE chave = 14)"),
        QStringLiteral("           AND p3.sequencial_pedido = NVL(n3.sq_pedido_remessa_conta_ordem, n3.sequencial_pedido)"),
        QStringLiteral("           AND NVL(p3.reentrega, 0) = 1) qtde_reentrega,"),
        QStringLiteral("       ped.numero_pedido"),
        QStringLiteral("  FROM TALVO_VEN.ROMANEIO t, TALVO_MAT.NOTA_SAIDA n, TALVO_NFE.NOTA_FISCAL nf, TALVO_VEN.PEDIDO ped,"),
        QStringLiteral("       TALVO_FIN.ESPECIE_COBRANCA ec, TALVO_FIN.BANCO bc, talvo_fis.modelo_documento_efd mod_nfe,"),
        QStringLiteral("       TALVO_VEN.CATEGORIA_PEDIDO cat, TALVO_VEN.ENTIDADE ent, TALVO_VEN.TRANSPORTADORA tr,"),
        QStringLiteral("       TALVO_FIS.EMPRESA emp"),
        QStringLiteral(" WHERE t.sequencial_romaneio IN (SELECT numero FROM talvo.clausula_in WHERE chave = 14)"),
        QStringLiteral("   AND n.sequencial_romaneio = t.sequencial_romaneio"),
        QStringLiteral("   AND nf.id_nota_fiscal = n.id_nota_fiscal"),
        QStringLiteral("   AND ped.sequencial_pedido = NVL(n.sq_pedido_remessa_conta_ordem, n.sequencial_pedido)"),
        QStringLiteral("   AND (NVL(ped.reentrega, 0) = 0"),
        QStringLiteral("        OR EXISTS (SELECT 1 FROM talvo_ven.controle_pedido_entregas ce"),
        QStringLiteral("                    WHERE ce.sequencial_pedido = ped.sequencial_pedido"),
        QStringLiteral("                      AND ce.sequencial_romaneio_reentrega = t.sequencial_romaneio"),
        QStringLiteral("                      AND ce.situacao = 'F'))"),
        QStringLiteral("   AND ec.id_especie_cobranca(+) = n.id_especie_cobranca"),
        QStringLiteral("   AND bc.codigo_banco(+) = ec.codigo_banco"),
        QStringLiteral("   AND mod_nfe.id_modelo_documento_efd(+) = nf.id_modelo_documento_efd"),
        QStringLiteral("   AND cat.sequencial_categoria_pedido(+) = n.sequencial_categoria_pedido"),
        QStringLiteral("   AND ent.id_entidade(+) = nf.id_entidade_dest"),
        QStringLiteral("   AND tr.sequencial_transportadora(+) = t.sequencial_transportadora"),
        QStringLiteral("   AND emp.codigo_empresa = nf.codigo_empresa"),
        QStringLiteral(" ORDER BY nf.numero_documento"),
    });
    // The grid's ticks live in memory only.
    Q_Romaneio->SetUpdateObject(new db::UpdateSQL(Q_Romaneio));
    Q_Romaneio->UpdateObject()->setObjectName(QStringLiteral("upd_Romaneio"));
    Q_Romaneio->SetCachedUpdates(true);
    Q_OrdemCompra = novaQuery("Q_OrdemCompra");
    {
        // one select per kind of note of the order's settlements; the situation and mode
        // columns are the same in each
        const QString colunas = QStringLiteral(
            "SELECT /*9038*/ DECODE(nf.situacao, 'P', 1, 'D', 1, 0) sel, '%1' tipo, NVL(mod_nfe.codigo, '55') modelo,"
            " nf.especie, nf.serie, nf.numero_documento,"
            " SUBSTR(talvo_nfe.descricao_situacao(nf.situacao, 'NF'), 1, 100) situacao_nota,"
            " SUBSTR(talvo_nfe.descricao_forma_emissao(nf.forma_emissao), 1, 100) modo,"
            " NULL categoria, nf.id_entidade_dest, ent.nome nome_dest, nf.data_emissao,"
            " TO_CHAR(nf.data_saida_entrada, 'dd/mm/yyyy') data_saida_entrada, nf.valor_total,"
            " nf.usuario_criacao criacao, nf.id_nota_fiscal, nf.chave_acesso, nf.situacao, nf.codigo_empresa,"
            " nf.tipo_documento, nf.forma_emissao");
        const QString de = QStringLiteral(
            "  FROM talvo_pec.acerto a, %1 talvo_nfe.nota_fiscal nf, talvo_fis.modelo_documento_efd mod_nfe, talvo_ven.entidade ent"
            " WHERE a.id_ordem_compra_gado = :id_ordem_compra_gado"
            "   AND (NVL(a.encerrado, 0) = 1 OR nf.situacao IN ('A', 'C', 'G'))"
            "   AND mod_nfe.id_modelo_documento_efd(+) = nf.id_modelo_documento_efd"
            "   AND ent.id_entidade(+) = nf.id_entidade_dest");
        Q_OrdemCompra->SQL().setLines({
            colunas.arg(QStringLiteral("E")),
            de.arg(QStringLiteral("talvo_pec.acerto_nota_fiscal anf,")),
            QStringLiteral("   AND anf.id_acerto = a.id_acerto AND anf.tipo IN ('F', 'P')"),
            QStringLiteral("   AND nf.sequencial_nota = anf.sequencial_nota_entrada AND nf.tipo_documento = 0"),
            QStringLiteral("UNION"),
            colunas.arg(QStringLiteral("E")),
            de.arg(QString()),
            QStringLiteral("   AND nf.sequencial_nota = a.sequencial_nota_entrada_devolucao AND nf.tipo_documento = 0"),
            QStringLiteral("UNION"),
            colunas.arg(QStringLiteral("S")),
            de.arg(QString()),
            QStringLiteral("   AND nf.sequencial_nota = a.sequencial_nota_saida_devolucao AND nf.tipo_documento = 1"),
            QStringLiteral(" ORDER BY 2, 16"),
        });
    }
    Q_OrdemCompra->SetUpdateObject(new db::UpdateSQL(Q_OrdemCompra));
    Q_OrdemCompra->UpdateObject()->setObjectName(QStringLiteral("upd_OrdemCompra"));
    Q_OrdemCompra->SetCachedUpdates(true);
    DS_OrdemCompra = new dataaware::DataSource(this);
    DS_OrdemCompra->setObjectName(QStringLiteral("DS_OrdemCompra"));
    DS_OrdemCompra->SetDataSet(Q_OrdemCompra);
    Q_NotasDestinadas = novaQuery("Q_NotasDestinadas");
    Q_NotasDestinadas->SQL().setLines({
        QStringLiteral("SELECT 1 sel, n.importada, n.id_nota_fiscal, n.especie, n.nota_entrada, n.chave_acesso_nfe,"),
        QStringLiteral("       DECODE(f.cgc, NULL, c.codigo_cliente, f.codigo_fornecedor) codigo,"),
        QStringLiteral("       DECODE(f.cgc, NULL, c.razao_social, f.razao_social) razao_social,"),
        QStringLiteral("       n.data_emissao, n.valor_total,"),
        QStringLiteral("       DECODE(n.situacao, 'A', 'Aberta', 'F', 'Fechada', 'C', 'Cancelada', 'R', 'Denegada',"),
        QStringLiteral("              'D', 'Divergencias', 'V', 'Advertencias', 'O', 'Ag. Análise', 'L', 'Análisado',"),
        QStringLiteral("              'Desconhecida') situacao,"),
        QStringLiteral("       'Importação DFe' modo, '-' protocolo, n.usuario, n.codigo_empresa"),
        QStringLiteral("  FROM TALVO_MAT.NOTA_ENTRADA n"),
        QStringLiteral("  LEFT JOIN TALVO_MAT.FORNECEDOR f ON f.codigo_fornecedor = n.codigo_fornecedor"),
        QStringLiteral("  LEFT JOIN TALVO_FIN.CLIENTE c ON c.codigo_cliente = n.codigo_cliente"),
        QStringLiteral("  JOIN TALVO_FIS.EMPRESA e ON e.codigo_empresa = n.codigo_empresa"),
        QStringLiteral(" WHERE n.id_nota_fiscal = :id_nota_fiscal"),
        QStringLiteral("   AND n.codigo_empresa IN (SELECT codigo_empresa FROM TALVO.EMPRESAS_PERMITIDAS)"),
    });
    Q_NotasDestinadas->SetCachedUpdates(true);
    DS_NotasDestinadas = new dataaware::DataSource(this);
    DS_NotasDestinadas->setObjectName(QStringLiteral("DS_NotasDestinadas"));
    DS_NotasDestinadas->SetDataSet(Q_NotasDestinadas);
    DS_Romaneio = new dataaware::DataSource(this);
    DS_Romaneio->setObjectName(QStringLiteral("DS_Romaneio"));
    DS_Romaneio->SetDataSet(Q_Romaneio);
}

} // namespace talvo::edoc
