/*
 * Builds and sends the webhook message for one reclassification, found by an id and a type code.
 * The constructor gives two member queries their SQL, one for the document and one for its items.
 * Each post first asks the connection whether the resource is enabled, then binds the same id and
 * type to both queries and reads the document before the items. Rows become JSON objects through
 * one shared converter, and the items are nested inside the document under the connection's
 * envelope. The outcome travels back as text, including errors raised once the queries are being
 * prepared.
 */
#include "integrations/webhook/Webhooks_API_Reclassificacao.h"

#include "integrations/registry/Webhooks_API_Conn.h"

#include "frame/U_DataModule_Library.h"
#include "platform/db/Field.h"

#include <stdexcept>

namespace talvo::integrations {
namespace {

// This name and kRecurso must stay a matching pair: together they select the enabled check and the
// service name. Changing one alone makes both lookups ask for a different resource.
const QString kApi = QStringLiteral("MervaneWebhooks");
const QString kRecurso = QStringLiteral("Reclassificacao");

// Each branch answers only for its own kind; the EFD item type marks a product that the
// stock books reclassify.
const char* const kDocumento = R"(select codigo_empresa, data, documento
  from (select t.codigo_empresa, t.data_criacao data, 'OP' || t.id_tabela_pcp documento
          from talvo_pcp.tabela_pcp t
         where 'OP' = :tipo
           and t.id_tabela_pcp = :id_reclassificacao
           and t.operacao = 'C'
           and exists (select 1
                         from talvo_pcp.ordem_producao op, talvo_pcp.item_tabela_pcp it, talvo_pcp.lote_entrada le,
                              talvo_ven.produto p, talvo_mat.material m, talvo_fis.tipo_item_efd te
                        where op.id_tabela_pcp = t.id_tabela_pcp
                          and it.id_tabela_pcp = t.id_tabela_pcp
                          and le.id_tabela_pcp = t.id_tabela_pcp
                          and le.sequencial_produto = it.sequencial_produto
                          and p.sequencial_produto = op.sequencial_produto
                          and m.codigo_material = p.codigo_material
                          and te.id_tipo_item_efd = m.id_tipo_item_efd)
        union all
        select ne.codigo_empresa, ne.data_entrada data, 'NE' || ne.sequencial_nota_entrada documento
          from talvo_mat.nota_entrada ne
         where 'NF' = :tipo
           and ne.sequencial_nota_entrada = :id_reclassificacao
           and exists (select 1
                         from talvo_ven.recepcao_produto rp, talvo_ven.item_recepcao_produto irp, talvo_mat.fornecedor f
                        where rp.numero_nota = ne.numero_nota
                          and rp.serie = ne.serie
                          and f.codigo_fornecedor = ne.codigo_fornecedor
                          and f.id_entidade = rp.id_entidade
                          and irp.id_recepcao_produto = rp.id_recepcao_produto
                          and (select max(pp.codigo_material)
                                 from talvo_ven.composicao c, talvo_ven.produto pp, talvo_mat.item_entrada ie
                                where (c.sequencial_produto_filho = irp.sequencial_produto
                                       or c.sequencial_produto = irp.sequencial_produto)
                                  and pp.sequencial_produto = c.sequencial_produto
                                  and ie.sequencial_nota_entrada = ne.sequencial_nota_entrada
                                  and ie.codigo_material = pp.codigo_material) is not null)
        union all
        select pd.codigo_empresa, pd.data_emissao data, 'ROM' || pd.sequencial_romaneio documento
          from talvo_ven.pedido pd
         where 'FAT' = :tipo
           and pd.sequencial_romaneio = :id_reclassificacao
           and exists (select 1
                         from talvo_ven.item_pedido ip, talvo_ven.conta_corrente_produto cc, talvo_ven.produto p,
                              talvo_mat.material m, talvo_fis.tipo_item_efd te, talvo_ven.item_pedido_lote ipl
                        where ip.sequencial_pedido = pd.sequencial_pedido
                          and cc.sequencial_conta_corrente = ip.seq_conta_corrente_entrada
                          and p.sequencial_produto = cc.sequencial_produto
                          and m.codigo_material = p.codigo_material
                          and te.id_tipo_item_efd = m.id_tipo_item_efd
                          and ipl.sequencial_item_pedido = ip.sequencial_item_pedido)
        union all
        select t.codigo_empresa, t.data_criacao data, 'EP' || t.id_tabela_pcp documento
          from talvo_pcp.tabela_pcp t
         where 'EP' = :tipo
           and t.id_tabela_pcp = :id_reclassificacao
           and exists (select 1
                         from talvo_pcp.ordem_producao op, talvo_pec.pesagem_desossa pe, talvo_ven.composicao c
                        where op.id_tabela_pcp = t.id_tabela_pcp
                          and pe.id_ordem_producao = op.id_ordem_producao
                          and c.sequencial_produto = op.sequencial_produto))
 order by data, documento)";

// Each row moves stock from one product code to another inside the same warehouse, so
// codigo_almoxarifado fills both sides. The outer filter drops pairs whose codes are equal, and
// also pairs with a null code, since that comparison is not true. Rows then collapse by origin,
// destination and warehouse: two lots of 10.5 and 12 for the same pair give quantity 2 and weight
// 22.5. Direction depends on the type: OP goes from the order's product to the lot's, while EP
// goes from the consumed component to the order's product.
const char* const kItens = R"(select codigo_produto_origem, codigo_almoxarifado codigo_almoxarifado_origem, ' ' id_endereco_origem,
       codigo_produto_destino, codigo_almoxarifado codigo_almoxarifado_destino, ' ' id_endereco_destino,
       sum(quantidade) quantidade, sum(peso) peso
  from (select po.codigo_produto codigo_produto_origem, pi.codigo_produto codigo_produto_destino,
               le.codigo_almoxarifado, 1 quantidade, le.peso
          from talvo_pcp.tabela_pcp t, talvo_pcp.ordem_producao op, talvo_pcp.item_tabela_pcp it,
               talvo_pcp.lote_entrada le, talvo_ven.produto po, talvo_ven.produto pi,
               talvo_mat.material m, talvo_fis.tipo_item_efd te
         where 'OP' = :tipo
           and t.id_tabela_pcp = :id_reclassificacao
           and t.operacao = 'C'
           and op.id_tabela_pcp = t.id_tabela_pcp
           and it.id_tabela_pcp = t.id_tabela_pcp
           and le.id_tabela_pcp = t.id_tabela_pcp
           and le.sequencial_produto = it.sequencial_produto
           and po.sequencial_produto = op.sequencial_produto
           and pi.sequencial_produto = it.sequencial_produto
           and m.codigo_material = po.codigo_material
           and te.id_tipo_item_efd = m.id_tipo_item_efd
        union all
        select to_char(origem) codigo_produto_origem, to_char(destino) codigo_produto_destino,
               codigo_almoxarifado, quantidade, peso
          from (select (select max(pp.codigo_material)
                          from talvo_ven.composicao c, talvo_ven.produto pp, talvo_mat.item_entrada ie
                         where (c.sequencial_produto_filho = irp.sequencial_produto
                                or c.sequencial_produto = irp.sequencial_produto)
                           and pp.sequencial_produto = c.sequencial_produto
                           and ie.sequencial_nota_entrada = ne.sequencial_nota_entrada
                           and ie.codigo_material = pp.codigo_material) origem,
                       p.codigo_material destino, irp.codigo_almoxarifado, irp.peso,
                       case when p.romaneio_composicao = 1
                              then (select sum(c.quantidade) from talvo_ven.composicao c
                                     where c.sequencial_produto = p.sequencial_produto)
                            when nvl(p.apuracao_quantidade_expedida, 0) = 0 then 1
                            when nvl(irp.quantidade, 0) = 0 then 1
                            else irp.quantidade end quantidade
                  from talvo_mat.nota_entrada ne, talvo_ven.recepcao_produto rp,
                       talvo_ven.item_recepcao_produto irp, talvo_mat.fornecedor f, talvo_ven.produto p
                 where 'NF' = :tipo
                   and ne.sequencial_nota_entrada = :id_reclassificacao
                   and rp.numero_nota = ne.numero_nota
                   and rp.serie = ne.serie
                   and f.codigo_fornecedor = ne.codigo_fornecedor
                   and f.id_entidade = rp.id_entidade
                   and irp.id_recepcao_produto = rp.id_recepcao_produto
                   and p.sequencial_produto = irp.sequencial_produto)
         where origem is not null
        union all
        select pl.codigo_produto codigo_produto_origem, pe.codigo_produto codigo_produto_destino,
               ipl.codigo_almoxarifado, 1 quantidade, ipl.peso
          from talvo_ven.pedido pd, talvo_ven.item_pedido ip, talvo_ven.conta_corrente_produto cc,
               talvo_ven.produto pe, talvo_mat.material m, talvo_fis.tipo_item_efd te,
               talvo_ven.item_pedido_lote ipl, talvo_ven.produto pl
         where 'FAT' = :tipo
           and pd.sequencial_romaneio = :id_reclassificacao
           and ip.sequencial_pedido = pd.sequencial_pedido
           and cc.sequencial_conta_corrente = ip.seq_conta_corrente_entrada
           and pe.sequencial_produto = cc.sequencial_produto
           and m.codigo_material = pe.codigo_material
           and te.id_tipo_item_efd = m.id_tipo_item_efd
           and ipl.sequencial_item_pedido = ip.sequencial_item_pedido
           and pl.sequencial_produto = ipl.sequencial_produto
        union all
        select to_char(pf.codigo_material) codigo_produto_origem, to_char(po.codigo_produto) codigo_produto_destino,
               op.codigo_almoxarifado, 1 quantidade, pe.peso
          from talvo_pcp.tabela_pcp t, talvo_pcp.ordem_producao op, talvo_ven.composicao c,
               talvo_ven.conta_corrente_produto cc, talvo_mat.tipo_movimentacao tm, talvo_pec.pesagem_desossa pe,
               talvo_ven.produto pf, talvo_ven.produto po
         where 'EP' = :tipo
           and t.id_tabela_pcp = :id_reclassificacao
           and op.id_tabela_pcp = t.id_tabela_pcp
           and c.sequencial_produto = op.sequencial_produto
           and cc.documento = t.id_tabela_pcp
           and tm.codigo_tipo_movimentacao = cc.codigo_tipo_movimentacao
           and tm.classificacao = 'R'
           and cc.operacao = 'S'
           and cc.quantidade > 0
           and cc.peso > 0
           and cc.sequencial_produto = c.sequencial_produto_filho
           and pe.id_pesagem_desossa = cc.id_pesagem_desossa
           and pe.id_ordem_producao = op.id_ordem_producao
           and pf.sequencial_produto = c.sequencial_produto_filho
           and po.sequencial_produto = op.sequencial_produto)
 where codigo_produto_origem <> codigo_produto_destino
 group by codigo_produto_origem, codigo_produto_destino, codigo_almoxarifado
 order by codigo_produto_origem, codigo_produto_destino, codigo_almoxarifado)";

// Sets only the database and the text. Parameters are bound and the query is opened in
// Post_Reclassificacao, so constructing the object runs no SQL here.
void preparaConsulta(db::Query& q, const char* sql)
{
    q.SetDatabaseName(QStringLiteral("Data_Base"));
    q.SQL().SetText(QString::fromUtf8(sql));
}

} // namespace

// Converts the row under the cursor, without moving it, so the caller positions the dataset first.
// Columns are taken as they come, which means the SQL aliases are the JSON keys: renaming or
// adding one in kDocumento or kItens changes the message.
json::Json LinhaJson(const db::DataSet& linha)
{
    json::Json objeto = json::Json::object();
    for (int i = 0; i < linha.FieldCount(); ++i) {
        const db::Field* campo = linha.Fields()[i];
        // Lower case fixes the key spelling even if the database reports unquoted aliases in
        // capitals: CODIGO_EMPRESA still becomes codigo_empresa.
        const std::string chave = campo->FieldName().toLower().toStdString();
        const db::FieldType tipo = campo->DataType();
        if (db::isDateType(tipo)) {
            // A missing date stays null in the JSON, unlike numbers and text, which fall back to 0
            // or an empty string. A plain date is written without a time; the other date types
            // carry hours, minutes and seconds.
            if (campo->IsNull())
                objeto[chave] = nullptr;
            else
                objeto[chave] = campo->AsDateTime()
                                    .toString(tipo == db::ftDate ? QStringLiteral("yyyy-MM-dd")
                                                                 : QStringLiteral("yyyy-MM-dd HH:mm:ss"))
                                    .toStdString();
        } else if (db::isIntegerType(tipo)) {
            // Read as a 64-bit integer, so large sequence numbers are not narrowed. The receiver
            // cannot tell a null from a real 0.
            objeto[chave] = campo->IsNull() ? 0 : campo->Value().toLongLong();
        } else if (db::isFloatType(tipo)) {
            objeto[chave] = campo->IsNull() ? json::Json(0) : json::decimal(campo->AsFloat(), 6);
        } else {
            // Every type not matched above ends here as text, so a column of a new kind is still
            // sent rather than dropped.
            objeto[chave] = campo->IsNull() ? std::string() : campo->AsString().toStdString();
        }
    }
    return objeto;
}

TReclassificacao::TReclassificacao()
{
    preparaConsulta(TReclassificacao_, kDocumento);
    // For NF items the quantity is chosen in order. With romaneio_composicao at 1 it is the sum of
    // the composition, so parts of 2 and 3 give 5. Otherwise it is 1 when
    // apuracao_quantidade_expedida is null or zero, or when the received quantity is. Only past
    // those tests does the received quantity itself count. The weight is the received weight in
    // all cases.
    preparaConsulta(TItemReclassificacao, kItens);
}

QString TReclassificacao::Post_Reclassificacao(const QString& AId_Reclassificacao, const QString& AOperacao,
                                               const QString& ATipoReclassificacao, const QString& AJsonRetorno)
{
    TConexao conexao;
    // Checked before any query runs, so a disabled resource costs no document lookup and the
    // caller sees the same result as a delivery.
    if (!conexao.RecursoHabilitado(kApi, kRecurso))
        return QStringLiteral("OK");
    try {
        bool numero = false;
        // The id arrives as text but is compared with numeric keys. Surrounding spaces are
        // accepted; text that is not a number is bound as 0 below, while the original text is
        // still what the messages and the connection receive.
        const double id = AId_Reclassificacao.trimmed().toDouble(&numero);
        for (db::Query* q : {&TReclassificacao_, &TItemReclassificacao}) {
            // Nothing closes the queries after a post, so they can still be open from the previous
            // call. Closing them here lets the next Open run with the new id and type.
            q->Close();
            q->ParamByName("id_reclassificacao")->SetAsFloat(numero ? id : 0);
            q->ParamByName("tipo")->SetAsString(ATipoReclassificacao);
        }
        TReclassificacao_.Open();
        // No row means nothing to deliver. That covers an unknown id, an OP table whose operacao
        // is not 'C', and a type other than OP, NF, FAT or EP, because each branch of the union
        // compares its own code with :tipo.
        if (TReclassificacao_.IsEmpty())
            return QStringLiteral("OK");
        TItemReclassificacao.Open();
        // Once a document exists, an empty item list is reported instead of being posted. This can
        // happen when every pair has equal codes, since that filter is in kItens and not in
        // kDocumento.
        if (TItemReclassificacao.IsEmpty())
            throw std::runtime_error(
                ("Não foi encontrado o item para a Reclassificacao informada: " + AId_Reclassificacao).toStdString());

        json::Json corpo = conexao.RetornaHeadJson(kRecurso, AOperacao, AId_Reclassificacao);
        // Uses only the first document row. Several orders can share one romaneio under FAT, and
        // the query's ordering by data and documento decides which of them supplies the company
        // and date.
        json::Json dados = LinhaJson(TReclassificacao_);
        json::Json itens = json::Json::array();
        for (TItemReclassificacao.First(); !TItemReclassificacao.Eof(); TItemReclassificacao.Next())
            itens.push_back(LinhaJson(TItemReclassificacao));
        // The items go inside the document object, and that object goes under "dados", so each
        // must be complete before it is moved.
        dados["itens"] = std::move(itens);
        corpo["dados"] = std::move(dados);

        int status = 0;
        // The connection's answer is returned unchanged, so its text is what the window shows.
        return conexao.RequestJson(kApi, QStringLiteral("I"), conexao.RetornaNomeServico(kApi, kRecurso),
                                   AId_Reclassificacao, corpo, status, AOperacao, AJsonRetorno);
    } catch (const std::exception& e) {
        // Exception text is read back as UTF-8, matching the toStdString used when the
        // missing-item message is thrown, so its accents survive.
        return QString::fromUtf8(e.what());
    }
}

} // namespace talvo::integrations
