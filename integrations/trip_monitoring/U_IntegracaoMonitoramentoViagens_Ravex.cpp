// Ravex: the provider's ids of an order's state and city, stored on the delivery place when
// the order has one with a state of its own, else on the customer.

#include "integrations/trip_monitoring/U_IntegracaoMonitoramentoViagens.h"

#include "frame/U_DataModule_Library.h"
#include "frame/U_RotinasBanco.h"
#include "platform/db/Field.h"
#include "platform/format/DateTime.h"
#include "platform/ui/Guard.h"
#include "platform/json/Json.h"
#include "platform/plugin/HostContexts.h"

namespace talvo::integrations {
namespace {

// A missing column and a NULL both read as empty text. The "already integrated" tests below rest
// on this: an id column that is empty means the record still has to be sent.
QString campo(db::Query& q, const char* nome)
{
    db::Field* f = q.FindField(QString::fromLatin1(nome));
    return f && !f->IsNull() ? f->AsString() : QString();
}

} // namespace

// The table and key the provider's ids of the order's address go to.
void TF_IntegracaoMonitoramentoViagens::gravaIdRavex(const char* coluna, const QString& id)
{
    // Both conditions are needed. An order marked "localEntrega" but without a delivery place key
    // falls back to the customer, so the UPDATE below does not run on an empty delivery key.
    const bool local = campo(Q_Pedido, "identificaUF") == u"localEntrega"
        && !campo(Q_Pedido, "sequencial_local_entrega").isEmpty();
    const QString sql = local
        ? QStringLiteral("UPDATE talvo_fin.local_entrega SET %1 = :id WHERE sequencial_local_entrega = :chave")
        : QStringLiteral("UPDATE talvo_fin.cliente SET %1 = :id WHERE codigo_cliente = :chave");
    // A column name cannot be a bind parameter, so it is put into the SQL text. The callers pass
    // fixed names (id_uf_ravex, id_cidade_ravex); the id and the key, which are data, go as
    // parameters. Keep it so when adding a column.
    executa(sql.arg(QString::fromLatin1(coluna)),
            {{QStringLiteral("id"), id},
             {QStringLiteral("chave"), campo(Q_Pedido, local ? "sequencial_local_entrega" : "codigo_cliente")}});
}

// The differences between the state and the city look-up, so that buscaIdRavex holds the one flow
// for both. The member coluna has no default and must be set before the call, since it ends up in
// the UPDATE's text.
struct TF_IntegracaoMonitoramentoViagens::BuscaIdRavex {
    QString inicio;                 // start line, black
    bool inicioAntes = true;        // before the registry checks, else once they passed
    QString rotulo;                 // label of the checks
    QList<QPair<QString, QString>> trocas;  // placeholders of the address
    const char* coluna;             // where the reply's "id" goes (gravaIdRavex)
    QString encontrado, identificador, naoEncontrado;
    QString recursoFalha, identificadorFalha, mensagemFalha;
};

// A look-up never raises after the checks: a failure gives false and sets vErro, which
// stops the rest of the order send, with its own red line and row.
bool TF_IntegracaoMonitoramentoViagens::buscaIdRavex(double AIdAPI, const QString& ARecurso, const BuscaIdRavex& b)
{
    if (b.inicioAntes)
        exibirLog(b.inicio, Qt::black);
    // Stays true when the checks pass but vErro was already set by an earlier step. The function
    // then returns without calling the provider, so true alone does not prove that a look-up took
    // place.
    bool resultado = true;
    if (!verificaRecurso(AIdAPI, ARecurso, b.rotulo)) {
        resultado = false;
        vErro = true;
    }
    // Tests the shared flag and not resultado, so an error left by an earlier step of the same
    // order send stops this look-up as well.
    if (vErro)
        return resultado;
    if (!b.inicioAntes)
        exibirLog(b.inicio, Qt::black);
    Chamada c;
    c.url = recurso();
    // Each pair is a placeholder and its value: for the state look-up, ":sigla" becomes the
    // order's UF and ":pais" becomes "Brasil" in the resource's address.
    for (const auto& [de, para] : b.trocas)
        c.url.replace(de, para);
    try {
        envia(c);
        const QString resposta = restResponse.text();
        // HTTP 200 is not enough, the reply must also say success "true". A 200 with success
        // "false" is an ordinary "not found" and goes to the else branch, not to the catch.
        if (restResponse.status == 200 && getCamposJsonString(resposta, QStringLiteral("success")) == u"true") {
            vStatusCode = 200;
            // The id goes to the database only. The open Q_Pedido row still shows the old value,
            // so whoever needs the new id has to reopen the query, as ObtemEstadoCidadePedido does
            // after the state.
            gravaIdRavex(b.coluna, getCamposJsonString(resposta, QStringLiteral("id")));
            exibirLog(b.encontrado, Qt::darkGreen);
            GravaLogIntegracaoViagem(ARecurso, 0, b.identificador, resposta, c.body, campo(Q_Pedido, "sequencial_pedido"),
                                     200, AIdAPI);
        } else {
            // A place the provider does not know is no error: the line is shown in the highlight
            // colour, no id is stored, vErro stays as it was and the result is true.
            exibirLog(b.naoEncontrado, corDestaque);
        }
        return true;
    } catch (const std::exception&) {
        // The failure is recorded first and then given its red line and log row by
        // falhaRavexSemHandler. Nothing is raised from here, so the false result and vErro are
        // what tells the caller to stop.
        falha(restResponse.status, b.recursoFalha, c.body, b.identificadorFalha);
        falhaRavexSemHandler(AIdAPI, ARecurso, b.identificadorFalha, b.mensagemFalha,
                             QStringLiteral(", verifique no console de integração"), c.body);
        vErro = true;
        return false;
    }
}

// Fills in the state look-up, keyed by the order's UF within a fixed country. It reads Q_Pedido,
// so that query must stand on the order being sent.
bool TF_IntegracaoMonitoramentoViagens::ObterEstado(double AIdAPI, const QString& ARecurso)
{
    BuscaIdRavex b;
    b.inicio = QStringLiteral("Buscando Estado...");
    b.rotulo = QStringLiteral("ObterEstado");
    b.trocas = {{QStringLiteral(":sigla"), campo(Q_Pedido, "UF")}, {QStringLiteral(":pais"), QStringLiteral("Brasil")}};
    b.coluna = "id_uf_ravex";
    b.encontrado = QStringLiteral("Estado encontrado com sucesso...");
    b.identificador = QStringLiteral("ObterEstado");
    b.naoEncontrado = QStringLiteral("Estado não encontrada");
    b.recursoFalha = QStringLiteral("ObterEstado");
    b.identificadorFalha = QStringLiteral("Localiza ObterEstado Pendente");
    b.mensagemFalha = QStringLiteral("Atenção! Falha no ObterEstado - ");
    return buscaIdRavex(AIdAPI, ARecurso, b);
}

// Fills in the city look-up, which is made within a state: the address takes the provider's state
// id as well as the city's name. ObterEstado must have stored that id and Q_Pedido must have been
// reopened since.
bool TF_IntegracaoMonitoramentoViagens::ObterCidade(double AIdAPI, const QString& ARecurso)
{
    BuscaIdRavex b;
    b.inicio = QStringLiteral("Buscando Cidade...");
    // Here the start line appears only once the registry checks have passed, so a check that fails
    // shows no "Buscando Cidade..." line.
    b.inicioAntes = false;
    b.rotulo = QStringLiteral("obterCidade");
    b.trocas = {{QStringLiteral(":estadoId"), campo(Q_Pedido, "id_uf_ravex")}, {QStringLiteral(":nome"), campo(Q_Pedido, "cidade")}};
    b.coluna = "id_cidade_ravex";
    b.encontrado = QStringLiteral("Cidade encontrado com sucesso...");
    b.identificador = QStringLiteral("ObterCidade");
    b.naoEncontrado = QStringLiteral("Cidade não encontrada");
    b.recursoFalha = QStringLiteral("BuscarEstado");
    b.identificadorFalha = QStringLiteral("Localiza Entrega Pendente");
    b.mensagemFalha = QStringLiteral("Atenção! Falha no Localiza Entrega - ");
    return buscaIdRavex(AIdAPI, ARecurso, b);
}

// Makes sure the order's address has the provider's ids, with as few calls as possible: none when
// the city id is there, one when only the city is missing, two when both are. False means a
// look-up failed and the order cannot go on.
bool TF_IntegracaoMonitoramentoViagens::ObtemEstadoCidadePedido(double AIdAPI)
{
    openQuerys(QStringLiteral("EnviaPedidoRavex"));
    // A city id stands for both, because a city is looked up within its state. So the state id is
    // not tested on this path.
    if (!campo(Q_Pedido, "id_cidade_Ravex").isEmpty()) {
        exibirLog(QStringLiteral("Cidade e Estado já parametrizados..."), Qt::black);
        return true;
    }
    if (campo(Q_Pedido, "id_uf_ravex").isEmpty()) {
        if (!ObterEstado(AIdAPI, QStringLiteral("obterEstado")))
            return false;
        // The city look-up needs the state id just stored.
        openQuerys(QStringLiteral("EnviaPedidoRavex"));
    }
    // Tested again on the rows as they now stand, since they may have been reopened after the
    // state look-up.
    if (campo(Q_Pedido, "id_cidade_Ravex").isEmpty())
        return ObterCidade(AIdAPI, QStringLiteral("obterCidade"));
    return true;
}

} // namespace talvo::integrations

// ---------------------------------------------------------------------------------------
// Registrations

namespace talvo::integrations {
namespace {

// The vehicle with its owner and fleet type. The weight capacity goes as "peso" and the
// volume as "cubagem".
#define TALVO_VEICULO_RAVEX(extra, idRavex, origem, juncao)                                                            \
    "select p.id_integracao_ravex transportadorid, tf.id_integracao_ravex tipoVeiculoId,\n"                          \
    "       e.numero_patrimonio frota, tf.capacidade_kg peso, tf.capacidade_m3 cubagem,\n"                            \
    "       p.cnpj_cpf CNPJ_CPF, p.codigo_proprietario, " idRavex " id_integracao_ravex,\n"                           \
    "       " extra "\n"                                                                                               \
    "  from talvo_fro.equipamento e, talvo_fro.proprietario p, talvo_fro.tipo_frota tf" origem "\n"                   \
    " where p.codigo_proprietario (+) = e.codigo_proprietario\n"                                                     \
    "   and tf.codigo_tipo (+) = e.codigo_tipo_frota\n" juncao                                                         \
    "   and e.codigo_equipamento = :codigo_equipamento"

// In this query id_integracao_ravex is the fleet type's own id, the one EnviaCargaRavex tests
// before sending the type. The tare is the highest found among the vehicles of that type. The
// outer joins keep a vehicle without owner or fleet type, whose columns then come back NULL.
const char* const kTipoVeiculo = TALVO_VEICULO_RAVEX(
    "e.numero_placa, (select max(e2.tara_kg) from talvo_fro.equipamento e2 where e2.codigo_tipo_frota = tf.codigo_tipo) tara,\n"
    "       tf.codigo_tipo, p.descricao nome",
    "tf.id_integracao_ravex", "", "");

// Here id_integracao_ravex is the owner's id and equipamentoId is the vehicle's own, so the alias
// does not mean the same as in the query above. The decode turns tipo_rodado into 2 for '02' and
// '05' and into 3 for any other value, NULL included; enviarVeiculoRavex sends the result as
// "eixos".
const char* const kVeiculo = TALVO_VEICULO_RAVEX(
    "e.numero_placa placa, e.tara_kg tara, decode(e.tipo_rodado, '02', 2, '05', 2, 3) tipo_rodado,\n"
    "       e.codigo_equipamento, e.id_integracao_ravex equipamentoId",
    "p.id_integracao_ravex", "", "");

#undef TALVO_VEICULO_RAVEX

// Besides each item this brings the provider's ids of the item, its order and its product, as they
// were when the query was opened. The window count puts the number of rows on each row as
// total_registro, which EnviaPedidosRavex compares with the items it passed. A codigo_empresa of 0
// drops the company filter.
const char* const kItemPedido = R"(select ip.quantidade, ip.valor_unitario, ip.sequencial_item_pedido,
       ip.id_integracao_ravex item_integracao_ravex, p.id_integracao_ravex ped_integracao_ravex,
       pr.id_integracao_ravex prod_integracao_ravex, pr.codigo_produto, pr.sequencial_produto, pr.descricao,
       pr.unidade_medida_indea, pr.peso_bruto, pr.peso_liquido, ip.valor_unitario_tabela preco_venda,
       count(*) over () total_registro
  from talvo_ven.item_pedido ip, talvo_ven.pedido p, talvo_ven.produto pr
 where p.sequencial_pedido = ip.sequencial_pedido
   and pr.sequencial_produto = ip.sequencial_produto
   and p.sequencial_pedido = :sequencial_pedido
   and p.codigo_empresa = decode(:codigo_empresa, 0, p.codigo_empresa, :codigo_empresa)
 order by ip.sequencial_item_pedido)";

// Boxes and weight per product code of the order; shipped items count what was shipped.
const char* const kPeso = R"(select pr.codigo_produto,
       trim(to_char(round(sum(
         case when ip.expedido = 1 and nvl(ip.modo_embarque, ' ') <> 'b' then nvl(ip.quantidade_expedido, ip.quantidade)
              when ip.tipo_unidade_medida = 'u' then nvl(ip.quantidade, 1)
              else greatest(ip.quantidade / nvl(ip.peso_medio_estoque, pr.peso_liquido), 1) end)), '999999999990.00')) quantidade_caixa,
       trim(to_char(sum(
         case when ip.expedido = 1 and nvl(ip.modo_embarque, ' ') <> 'b' then nvl(ip.quantidade_peso, ip.quantidade)
              when ip.tipo_unidade_medida = 'u' then ip.quantidade * nvl(ip.peso_medio_estoque, pr.peso_medio)
              else ip.quantidade end), '999999999990.00')) peso_bruto,
       0 volume
  from talvo_ven.item_pedido ip, talvo_ven.pedido p, talvo_ven.produto pr
 where p.sequencial_pedido = ip.sequencial_pedido
   and pr.sequencial_produto = ip.sequencial_produto
   and p.sequencial_pedido = :sequencial_pedido
   and p.codigo_empresa = decode(:codigo_empresa, 0, p.codigo_empresa, :codigo_empresa)
 group by pr.codigo_produto
 order by pr.codigo_produto)";

// Tells whether the order already has its integration row and in which state, so that
// EnviaPedidosRavex can choose between an insert, an update and nothing.
const char* const kPedidoIntegracao = R"(select id_pedido_integracao, situacao_integracao
  from talvo_ven.pedido_integracao
 where sequencial_pedido = :sequencial_pedido)";

// Up to 15 significant digits without trailing zeros: 1234567 gives "1234567" and 12.5 gives
// "12.5". From 1e15 on the text turns to exponent form ("1e+15"), so keys shown or logged through
// this must stay below that.
QString numero(double v)
{
    return QString::number(v, 'g', 15);
}

// The first comma of a number's text becomes a point.
QString ponto(const QString& texto)
{
    // "12,5" becomes "12.5" and a text without a comma comes back unchanged. Points already there
    // are kept, so the text must not carry thousands separators.
    QString t = texto;
    const qsizetype i = t.indexOf(u',');
    if (i >= 0)
        t[i] = u'.';
    return t;
}

// ISO 8601 with milliseconds and "Z"; a null date is the zero date.
QString isoZ(db::Query& q, const char* nome)
{
    // The start value also covers a column the query does not have, so a wrong name gives
    // 1899-12-30T00:00:00.000Z and no error.
    db::Field* f = q.FindField(QString::fromLatin1(nome));
    QDateTime t(QDate(1899, 12, 30), QTime(0, 0));
    if (f && !f->IsNull())
        t = f->AsDateTime();
    // The "Z" is only appended and the time is not converted: 10:00 in the database leaves as
    // 10:00Z.
    return t.toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss.zzz")) + u'Z';
}

// The reply's member when it is a scalar; an object or array gives nothing.
QString escalar(const QString& resposta, const char* nome)
{
    // With {"data": 57} the member "data" gives "57". With {"data": {"id": 57}} it gives empty
    // text, and so does a reply that is not JSON; idOuNulo then turns the empty text into NULL for
    // the UPDATE.
    const json::Json j = json::parse(resposta);
    if (!json::isValid(j))
        return {};
    const json::Json* f = json::findField(j, QString::fromLatin1(nome));
    if (!f || f->is_object() || f->is_array())
        return {};
    return json::text(*f);
}

// QString's toStdString gives UTF-8, which is what JSON text needs for accented names and
// addresses.
std::string s(const QString& t)
{
    return t.toStdString();
}

// Keeps an absent id NULL in the database. The steps take an empty id column as "not sent yet", so
// a reply without an id leaves the record due to be sent again.
QVariant idOuNulo(const QString& id)
{
    return id.isEmpty() ? QVariant() : QVariant(id);
}


// The load as one invoiced trip, unless it is transshipped, cancelled or one of its notes
// came back.
const char* const kViagemFaturada = R"(select r.sequencial_romaneio identificador, r.data_saida estimativainicio,
       r.data_saida + 1 estimativafim, 0 temperaturaminima, 0 temperaturamaxima, 'DIS' tipo,
       (select sum(n.peso_bruto) from talvo_mat.nota_saida n where n.sequencial_romaneio = r.sequencial_romaneio) pesobrutototal,
       (select sum(n.peso_liquido) from talvo_mat.nota_saida n where n.sequencial_romaneio = r.sequencial_romaneio) pesoliquidototal,
       (select sum(n.valor_total) from talvo_mat.nota_saida n where n.sequencial_romaneio = r.sequencial_romaneio) valor,
       (select sum(n.quantidade_volumes) from talvo_mat.nota_saida n where n.sequencial_romaneio = r.sequencial_romaneio) quantidadecaixas,
       r.km_final kmestimado, 0 possuemordemespecial, 0 divisaoempresarial, 0 origemid, 0 destinoid,
       0 tabelafreteid, 0 motoristaid, 0 viagemplanejadaid, 0 projetoid,
       pa.id_embarcador_ravex, pa.id_empresa_ravex unidadeid,
       pr.id_integracao_ravex cooperativaid, pr.id_integracao_ravex transportadoraid, e.id_integracao_ravex veiculoid,
       nvl(r.id_viagem_monitoramento, '0') id_monitoramento
  from talvo_ven.romaneio r, talvo_ven.parametros pa, talvo_fro.equipamento e, talvo_fro.proprietario pr
 where pa.codigo_empresa = r.codigo_empresa
   and e.codigo_equipamento (+) = r.codigo_veiculo
   and pr.codigo_proprietario (+) = e.codigo_proprietario
   and nvl(r.transbordo_carga, 0) = 0
   and nvl(r.situacao, ' ') <> 'C'
   and not exists (select 1 from talvo_mat.nota_saida n, talvo_mat.nota_devolucao d
                    where d.sequencial_nota_saida = n.sequencial_nota_saida
                      and n.sequencial_romaneio = r.sequencial_romaneio)
   and r.sequencial_romaneio = decode(:sequencial_romaneio, 0, r.sequencial_romaneio, :sequencial_romaneio)
   and r.codigo_empresa = decode(:codigo_empresa, 0, r.codigo_empresa, :codigo_empresa))";

// One delivery per order of the load, the last loaded first.
const char* const kEntregas = R"(select row_number() over (order by p.ordem_carregamento desc, p.sequencial_pedido) sequencia,
       1 quantidadeestimadanotasfiscais,
       decode(le.sequencial_local_entrega, null, c.latitude, le.latitude) latitude,
       decode(le.sequencial_local_entrega, null, c.longitude, le.longitude) longitude,
       null dataestimadainicioentrega, null dataestimadafimentrega, null agendamentodatahora,
       (select sum(n.peso_bruto) from talvo_mat.nota_saida n
         where n.sequencial_pedido = p.sequencial_pedido and n.sequencial_romaneio = r.sequencial_romaneio) peso_bruto,
       (select sum(n.peso_liquido) from talvo_mat.nota_saida n
         where n.sequencial_pedido = p.sequencial_pedido and n.sequencial_romaneio = r.sequencial_romaneio) peso_liquido,
       0 cubagem, tc.descricao tipocliente,
       decode(le.sequencial_local_entrega, null, c.cidade || '/' || c.uf, le.cidade || '/' || le.uf) cidade,
       decode(le.sequencial_local_entrega, null, c.bairro, le.bairro) bairro,
       c.id_integracao_ravex pontoreferenciaid, p.sequencial_pedido, p.id_entrega_monitoramento
  from talvo_ven.romaneio r, talvo_ven.pedido p, talvo_fin.cliente c, talvo_fin.local_entrega le,
       talvo_fin.tipo_cliente tc
 where p.sequencial_romaneio = r.sequencial_romaneio
   and c.codigo_cliente = p.codigo_cliente
   and le.sequencial_local_entrega (+) = p.sequencial_local_entrega
   and tc.sequencial_tipo_cliente (+) = c.sequencial_tipo_cliente
   and nvl(r.situacao, ' ') <> 'C'
   and r.sequencial_romaneio = decode(:sequencial_romaneio, 0, r.sequencial_romaneio, :sequencial_romaneio)
   and r.codigo_empresa = decode(:codigo_empresa, 0, r.codigo_empresa, :codigo_empresa)
 order by p.ordem_carregamento desc, p.sequencial_pedido)";

// The load's authorised invoices, each with its order's delivery id and the authorised CT-e
// that carries it, when there is one.
const char* const kNotasFiscais = R"(select 1 sequencia, 'E' tipoocorrencia, nf.numero_documento numero, nf.serie,
       n.peso_bruto pesobruto, n.peso_liquido pesoliquido, n.valor_total valor, n.quantidade_volumes quantidadecaixas,
       ct.numero_cte numerocte, ct.data_emissao dataemissaocte, nvl(ct.valor_total_carga, 0) valorcte,
       pa.id_embarcador_ravex remetendeid, n.quantidade_volumes quantidadeestimadaitens,
       r.id_viagem_monitoramento, n.sequencial_nota_saida, p.id_entrega_monitoramento numeropedido,
       nf.id_integracao_monitoramento id_monitoramento_nota, nf.id_nota_fiscal
  from talvo_mat.nota_saida n
  left join (select cvp.sequencial_nota_saida, cv.sequencial_romaneio, c.numero_cte, c.data_emissao, c.valor_total_carga
               from talvo_fis.cte c, talvo_fis.cte_viagem cv, talvo_fis.cte_viagem_pedido cvp
              where cv.id_cte = c.id_cte
                and cvp.id_cte_viagem = cv.id_cte_viagem
                and c.situacao = 'A') ct
    on ct.sequencial_nota_saida = n.sequencial_nota_saida and ct.sequencial_romaneio = n.sequencial_romaneio,
       talvo_nfe.nota_fiscal nf, talvo_ven.romaneio r, talvo_ven.pedido p, talvo_ven.parametros pa
 where nf.origem = 'NS'
   and nf.sequencial_nota = n.sequencial_nota_saida
   and nf.situacao = 'A'
   and r.sequencial_romaneio = n.sequencial_romaneio
   and p.sequencial_pedido = n.sequencial_pedido
   and pa.codigo_empresa = r.codigo_empresa
   and r.sequencial_romaneio = decode(:sequencial_romaneio, 0, r.sequencial_romaneio, :sequencial_romaneio)
   and r.codigo_empresa = decode(:codigo_empresa, 0, r.codigo_empresa, :codigo_empresa)
 order by nf.id_nota_fiscal)";

// The items of one invoice of the load; a weight of an item not sold by the kilo is its
// quantity times the product's gross weight.
const char* const kItensNotasFiscais = R"(select row_number() over (order by i.id_nota_fiscal, i.id_item_nota) sequencia,
       row_number() over (order by i.id_nota_fiscal, i.id_item_nota) prioridade,
       i.codigo_produto referenciaitem, i.descricao descricaoitem, i.unidade_medida unidade,
       i.valor_unitario valorunitario, i.quantidade_volumes quantidade,
       decode(upper(i.unidade_medida), 'KG', i.quantidade, i.quantidade * pr.peso_bruto) pesobruto,
       decode(upper(i.unidade_medida), 'KG', i.quantidade, i.quantidade * pr.peso_bruto) pesoliquido,
       i.id_item_nota, i.id_integracao_monitoramento, i.id_nota_fiscal, pr.id_integracao_ravex produtoid
  from talvo_nfe.item_nota i
  left join talvo_ven.produto pr on pr.codigo_produto = i.codigo_produto,
       talvo_nfe.nota_fiscal nf, talvo_mat.nota_saida n, talvo_ven.romaneio r
 where nf.id_nota_fiscal = i.id_nota_fiscal
   and nf.origem = 'NS'
   and n.sequencial_nota_saida = nf.sequencial_nota
   and r.sequencial_romaneio = n.sequencial_romaneio
   and nvl(r.situacao, ' ') <> 'C'
   and i.id_nota_fiscal = :id_nota_fiscal
   and r.sequencial_romaneio = decode(:sequencial_romaneio, 0, r.sequencial_romaneio, :sequencial_romaneio)
   and r.codigo_empresa = decode(:codigo_empresa, 0, r.codigo_empresa, :codigo_empresa)
 order by i.id_nota_fiscal, i.id_item_nota)";

} // namespace

// Describes one call to the provider as data and callbacks, which passoRavex then runs: corpo
// builds the body just before sending, sucesso stores the outcome, recusa deals with a refused
// reply. The callback sucesso is called without a test, so each step must set it; the other two
// may stay empty.
struct TF_IntegracaoMonitoramentoViagens::PassoRavex {
    QString inicio;                 // start line, black; empty: none
    QString rotulo;                 // label of the failure record and the checks
    QString metodo = QStringLiteral("POST");
    QString sufixo;                 // appended to the address
    QList<QPair<QString, QString>> trocas;  // placeholders of the address
    std::function<json::Json()> corpo;      // none: the empty object
    // On success: rows, green line and log entry; the reply is given.
    std::function<void(const QString& resposta, const QString& envio)> sucesso;
    std::function<void(const QString& resposta)> recusa;  // a refused reply handled by the step (result true)
    // Looked at before recusa, so a step that sets both never has its recusa called. With neither
    // set, a refused reply ends in ui::Abort.
    bool recusaDaFalso = false;     // a refused reply: false with no line, no record
    // The failure ends with false, its red line and its own row, where no handler sees it,
    // instead of the silent abort.
    bool falhaDaFalso = false;
    // Set it together with falhaDaFalso: on a failed call passoRavex reads this flag only inside
    // that branch. Without falhaDaFalso the step still ends in the abort.
    bool bandeira = false;          // flag style: failed checks or a failure set vErro and give false
    QString identificadorFalha, mensagemFalha, fimMensagem = QStringLiteral(", verifique no console de integração");

    // A step of the invoiced trip: every failure ends so, in that family's words.
    static PassoRavex deViagem()
    {
        // Only what the trip steps share is set here; each step then fills in its label, method,
        // address parts and callbacks, and may put fimMensagem back to the other wording.
        PassoRavex p;
        p.falhaDaFalso = true;
        p.fimMensagem = QStringLiteral(", verique no console de integração");
        return p;
    }
};

void TF_IntegracaoMonitoramentoViagens::preparaRavex()
{
    // Gives each query its SQL text, so this has to run before a step opens one of them. The steps
    // read columns by alias through campo, which answers an unknown name with empty text, so an
    // alias renamed in the SQL must be renamed in the steps too.
    preparaConsultas({
             {&Q_TipoVeiculo, kTipoVeiculo},
             {&Q_Veiculo, kVeiculo},
             {&Q_ItemPedido, kItemPedido},
             {&Q_Peso, kPeso},
             {&Q_PedidoIntegracao, kPedidoIntegracao},
             {&Q_ViagemFaturada, kViagemFaturada},
             {&Q_Entregas, kEntregas},
             {&Q_NotasFiscais, kNotasFiscais},
             {&Q_ItensNotasFiscais, kItensNotasFiscais}});
}

// The common course of the steps: checks, address, body, call, then success, refusal or failure.
// True means the provider accepted or the step's own recusa dealt with the refusal; a caller that
// must tell these apart reads vErro or another flag set by recusa. False means stop, and a failure
// without falhaDaFalso leaves through ui::Abort.
bool TF_IntegracaoMonitoramentoViagens::passoRavex(double AIdAPI, const QString& ARecurso, const PassoRavex& p)
{
    // The last argument is the opposite of bandeira: a flag-style step asks for a failed check to
    // come back as false, and vErro then carries it on to the callers.
    if (!iniciaPasso(AIdAPI, ARecurso, p.rotulo, p.inicio, !p.bandeira)) {
        vErro = true;
        return false;
    }
    Chamada c;
    c.method = p.metodo;
    c.url = recurso();
    // Placeholders are replaced before the suffix is added, so a suffix taken from the database is
    // not searched for placeholders.
    for (const auto& [de, para] : p.trocas)
        c.url.replace(de, para);
    c.url += p.sufixo;
    try {
        // Built inside the try, so an exception raised while reading the fields ends like a failed
        // call, with its record and red line. A step without corpo leaves the body as Chamada has
        // it.
        if (p.corpo)
            c.body = json::toText(p.corpo());
        envia(c);
        // Copied at once because the callbacks may make further calls, and restResponse would then
        // hold another reply.
        const QString resposta = restResponse.text();
        // Both parts are required. HTTP 200 with success "false" is a refusal, and so is HTTP 201
        // even when it says "true".
        if (restResponse.status == 200 && getCamposJsonString(resposta, QStringLiteral("success")) == u"true") {
            vStatusCode = 200;
            // Still inside the try: if storing the id throws, the step is recorded as failed
            // although the provider has already taken the record. The status is 200 by then, which
            // is one of the cases the 999 in falhaRavexSemHandler is for.
            p.sucesso(resposta, c.body);
            return true;
        }
        if (p.recusaDaFalso)
            return false;
        // A refusal handled by the step gives true, so the caller goes on. A step that wants the
        // run to end has to set vErro in its recusa, as enviarViagemFaturada does.
        if (p.recusa) {
            p.recusa(resposta);
            return true;
        }
        ui::Abort();
    } catch (const std::exception&) {
        // The record comes first on both failure paths; what follows only decides how the step
        // ends.
        falha(restResponse.status, p.rotulo, c.body, p.identificadorFalha);
        if (p.falhaDaFalso) {
            falhaRavexSemHandler(AIdAPI, ARecurso, p.identificadorFalha, p.mensagemFalha, p.fimMensagem, c.body);
            if (p.bandeira)
                vErro = true;
            return false;
        }
        // The ending for steps without falhaDaFalso: the red line with the reason, then ui::Abort.
        // There is no return after it, so this function relies on ui::Abort not coming back.
        exibirLog(p.mensagemFalha + motivoFalha() + p.fimMensagem, Qt::red);
        ui::Abort();
    }
}

void TF_IntegracaoMonitoramentoViagens::falhaRavexSemHandler(double AIdAPI, const QString& ARecurso,
                                                            const QString& identificador, const QString& mensagem,
                                                            const QString& fim, const QString& envio)
{
    // Taken once so that the line on screen and the row in the log give the same reason.
    const QString motivo = motivoFalha();
    exibirLog(mensagem + motivo + fim, Qt::red);
    // A failure after a good HTTP answer would carry a success code, so it is written as 999: 200
    // becomes 999, while 404 stays 404.
    const int status = vStatusCode >= 200 && vStatusCode <= 299 ? 999 : vStatusCode;
    // The row is filed under the load's number, whichever record the failed step was sending.
    GravaLogIntegracaoViagem(ARecurso, 0, identificador, motivo, envio, romaneioTexto(), status, AIdAPI);
}

// Registers the fleet type of the current vehicle with the provider. EnviaCargaRavex calls it only
// while the type has no provider id, and opens Q_Veiculo afterwards.
bool TF_IntegracaoMonitoramentoViagens::enviarTipoVeiculo(double AIdAPI, const QString& ARecurso)
{
    PassoRavex r;
    r.inicio = QStringLiteral("Enviando Tipo Veículo...");
    r.rotulo = QStringLiteral("enviarTipoVeiculo");
    // The callbacks read Q_TipoVeiculo when passoRavex runs them, not when they are defined, so
    // the query must stay open on the same vehicle throughout the call.
    r.corpo = [this] {
        json::Json j = json::Json::object();
        j["nome"] = s(campo(Q_TipoVeiculo, "nome"));
        j["peso"] = s(campo(Q_TipoVeiculo, "peso"));
        j["cubagem"] = s(campo(Q_TipoVeiculo, "cubagem"));
        j["tara"] = s(campo(Q_TipoVeiculo, "tara"));
        j["descricao"] = "";
        j["ehCavalo"] = false;
        return j;
    };
    r.sucesso = [this, ARecurso, AIdAPI](const QString& resposta, const QString& envio) {
        // The new id arrives in the reply's "data". Without it the column is set to NULL and the
        // type counts as not sent on the next run.
        executa(QStringLiteral("UPDATE talvo_fro.tipo_frota SET id_integracao_ravex = :id WHERE codigo_tipo = :chave"),
                {{QStringLiteral("id"), idOuNulo(escalar(resposta, "data"))},
                 {QStringLiteral("chave"), campo(Q_TipoVeiculo, "codigo_tipo")}});
        exibirLog(QStringLiteral("Tipo Veículo enviado com sucesso..."), Qt::darkGreen);
        GravaLogIntegracaoViagem(ARecurso, 0, QStringLiteral("Envio de Tipo Veículo Concluído"), resposta, envio,
                                 campo(Q_TipoVeiculo, "codigo_tipo"), 200, AIdAPI);
    };
    r.identificadorFalha = QStringLiteral("Envio de Tipo Veículo Pendente");
    r.mensagemFalha = QStringLiteral("Atenção! Falha no Envio do Tipo Veículo - ");
    return passoRavex(AIdAPI, ARecurso, r);
}

// Asks the provider for the vehicle's owner by CNPJ/CPF. The answer is left in
// vExisteTransportadora, because the result is true both when the carrier is found and when it is
// not.
bool TF_IntegracaoMonitoramentoViagens::localizarTransportadora(double AIdAPI, const QString& ARecurso)
{
    PassoRavex r;
    r.inicio = QStringLiteral("Localizando Transportadora...");
    r.rotulo = QStringLiteral("localizarTransportadora");
    r.metodo = QStringLiteral("GET");
    // The number becomes the last part of the address, so an empty one would ask for no carrier in
    // particular; EnviaCargaRavex calls this only when it is filled.
    r.sufixo = campo(Q_TipoVeiculo, "CNPJ_CPF");
    r.sucesso = [this, ARecurso, AIdAPI](const QString& resposta, const QString& envio) {
        vExisteTransportadora = true;
        const QString id = escalar(resposta, "id");
        // The search used Q_TipoVeiculo but the key comes from Q_Veiculo. Both queries are bound
        // to the same vehicle, so both must be open and speak of the same owner.
        executa(QStringLiteral("UPDATE talvo_fro.proprietario SET id_integracao_ravex = :id WHERE codigo_proprietario = :chave"),
                {{QStringLiteral("id"), idOuNulo(id)}, {QStringLiteral("chave"), campo(Q_Veiculo, "codigo_proprietario")}});
        exibirLog(QStringLiteral("Atualização Transportadora enviado com sucesso..."), Qt::darkGreen);
        GravaLogIntegracaoViagem(ARecurso, 0, id, resposta, envio, campo(Q_Veiculo, "codigo_proprietario"), 200, AIdAPI);
    };
    // A refused reply means the provider does not know the carrier. It is an expected answer: the
    // flag goes to false, no failure is recorded and the step gives true.
    r.recusa = [this](const QString&) { vExisteTransportadora = false; };
    r.identificadorFalha = QStringLiteral("Consulta de Transportadora Pendente");
    r.mensagemFalha = QStringLiteral("Atenção! Falha na Consulta da Transportadora - ");
    return passoRavex(AIdAPI, ARecurso, r);
}

// A vehicle the provider took, sent or updated: its id, the green line and the row.
void TF_IntegracaoMonitoramentoViagens::veiculoRavexGravado(double AIdAPI, const QString& ARecurso,
                                                           const QString& resposta, const QString& envio)
{
    // Registration and update both end here, so they store and log the id in the same way.
    // Q_Veiculo must still stand on the vehicle that was sent, since it gives the key of the
    // UPDATE and of the log row.
    const QString id = escalar(resposta, "data");
    executa(QStringLiteral("UPDATE talvo_fro.equipamento SET id_integracao_ravex = :id WHERE codigo_equipamento = :chave"),
            {{QStringLiteral("id"), idOuNulo(id)}, {QStringLiteral("chave"), campo(Q_Veiculo, "CODIGO_EQUIPAMENTO")}});
    exibirLog(QStringLiteral("Veículo enviado com sucesso..."), Qt::darkGreen);
    GravaLogIntegracaoViagem(ARecurso, 0, id, resposta, envio, campo(Q_Veiculo, "CODIGO_EQUIPAMENTO"), 200, AIdAPI);
}

// Registers the vehicle under its owner and fleet type, both given by the provider's ids. They
// come from Q_Veiculo, which is why EnviaCargaRavex opens it only after the type has been sent.
bool TF_IntegracaoMonitoramentoViagens::enviarVeiculoRavex(double AIdAPI, const QString& ARecurso)
{
    PassoRavex r;
    r.inicio = QStringLiteral("Enviando Veículo");
    r.rotulo = QStringLiteral("enviarVeiculo");
    r.corpo = [this] {
        json::Json j = json::Json::object();
        j["transportadoraId"] = s(campo(Q_Veiculo, "transportadorid"));
        j["tipoVeiculoId"] = s(campo(Q_Veiculo, "tipoVeiculoId"));
        j["frota"] = s(campo(Q_Veiculo, "frota"));
        j["placa"] = s(campo(Q_Veiculo, "placa"));
        // Weight and tare may come with a decimal comma from the field's text, and the provider is
        // sent a point: "7500,5" goes as "7500.5".
        j["peso"] = s(ponto(campo(Q_Veiculo, "peso")));
        j["cubagem"] = s(campo(Q_Veiculo, "cubagem"));
        j["tara"] = s(ponto(campo(Q_Veiculo, "tara")));
        // The query has already reduced tipo_rodado to 2 or 3, so this is a number of axles and
        // not the stored code.
        j["eixos"] = s(campo(Q_Veiculo, "tipo_rodado"));
        j["spot"] = false;
        j["estrangeiro"] = false;
        return j;
    };
    // A thin wrapper that hands the reply on; the id is stored and logged in veiculoRavexGravado.
    // The two arguments are captured by value and stay valid for as long as the callback does.
    r.sucesso = [this, ARecurso, AIdAPI](const QString& resposta, const QString& envio) {
        veiculoRavexGravado(AIdAPI, ARecurso, resposta, envio);
    };
    r.identificadorFalha = QStringLiteral("Envio de Veículo Pendente");
    r.mensagemFalha = QStringLiteral("Atenção! Falha no Envio do Veículo - ");
    return passoRavex(AIdAPI, ARecurso, r);
}

bool TF_IntegracaoMonitoramentoViagens::alterarVeiculoRavex(double AIdAPI, const QString& ARecurso)
{
    PassoRavex r;
    r.inicio = QStringLiteral("Enviando Atualização Veículo...");
    r.rotulo = QStringLiteral("alterarVeiculo");
    r.metodo = QStringLiteral("PUT");
    r.sufixo = campo(Q_Veiculo, "id_integracao_ravex");
    // A smaller body than the registration's: carrier, plate, axles and the foreign flag are left
    // out, so changes to those are not sent by this step.
    r.corpo = [this] {
        json::Json j = json::Json::object();
        // The vehicle type's id, as the registration sends it under this member.
        j["tipoVeiculoId"] = s(campo(Q_Veiculo, "tipoVeiculoId"));
        j["frota"] = s(campo(Q_Veiculo, "frota"));
        j["peso"] = s(campo(Q_Veiculo, "peso"));
        j["cubagem"] = s(campo(Q_Veiculo, "cubagem"));
        j["tara"] = s(campo(Q_Veiculo, "tara"));
        j["spot"] = true;
        return j;
    };
    r.sucesso = [this, ARecurso, AIdAPI](const QString& resposta, const QString& envio) {
        veiculoRavexGravado(AIdAPI, ARecurso, resposta, envio);
    };
    r.identificadorFalha = QStringLiteral("Atualização de Veículo Pendente");
    r.mensagemFalha = QStringLiteral("Atenção! Falha na Atualização do Veículo - ");
    return passoRavex(AIdAPI, ARecurso, r);
}

// Registers the order's customer type with the provider as a reference group. It must come before
// the customer's reference point, whose body carries the group's id.
bool TF_IntegracaoMonitoramentoViagens::enviarGrupoReferencia(double AIdAPI, const QString& ARecurso)
{
    PassoRavex r;
    r.inicio = QStringLiteral("Enviando Tipo de Cliente...");
    r.rotulo = QStringLiteral("enviarGrupoReferencia");
    const QString chave = campo(Q_ValidaClienteRavex, "tipo_cliente_integracao_ravex");
    r.corpo = [this] {
        // The routing window's current order row names the type; without that window the
        // type's own description is the same text.
        QString nome;
        // The pointer is null when the host offers no routing window. Even with a window the
        // column may be absent, hence the second test with isValid before its text is used.
        const plugin::RoutingContext* roteirizacao = plugin::hostContexts().routing;
        if (roteirizacao && roteirizacao->campo(QStringLiteral("DESCRICAO_TIPO_CLIENTE")).isValid())
            nome = roteirizacao->campo(QStringLiteral("DESCRICAO_TIPO_CLIENTE")).toString();
        else {
            // A query of its own, closed with this scope, so the order's open queries keep their
            // position while the body is built.
            db::Query q;
            q.SetDatabaseName(QStringLiteral("Data_Base"));
            q.SQL().SetText(QStringLiteral(
                "select descricao from talvo_fin.tipo_cliente where sequencial_tipo_cliente = :sequencial_tipo_cliente"));
            // The same key is used by the UPDATE on success, so the name sent and the id stored
            // belong to the same type. The field vSequencialTipoCliente must be set before the
            // call.
            q.ParamByName(QStringLiteral("sequencial_tipo_cliente"))->SetAsFloat(vSequencialTipoCliente);
            q.Open();
            nome = campo(q, "descricao");
        }
        json::Json j = json::Json::object();
        j["nome"] = s(nome);
        return j;
    };
    r.sucesso = [this, ARecurso, AIdAPI, chave](const QString& resposta, const QString& envio) {
        // The id is stored on the type and not on the customer, so other customers of the type
        // need no further call.
        executa(QStringLiteral("UPDATE talvo_fin.tipo_cliente SET id_integracao_ravex = :id "
                               "WHERE sequencial_tipo_cliente = :chave"),
                {{QStringLiteral("id"), idOuNulo(escalar(resposta, "data"))},
                 {QStringLiteral("chave"), vSequencialTipoCliente}});
        exibirLog(QStringLiteral("Tipo de Cliente enviado com sucesso..."), Qt::darkGreen);
        GravaLogIntegracaoViagem(ARecurso, 0, QStringLiteral("Confirmação de Envio do Grupo de Referência Concluído"),
                                 resposta, envio, chave, 200, AIdAPI);
    };
    r.identificadorFalha = QStringLiteral("Envio de Grupo de Referência Pendente");
    r.mensagemFalha = QStringLiteral("Atenção! Falha no Envio do Grupo de Referência - ");
    return passoRavex(AIdAPI, ARecurso, r);
}

namespace {

// One body for both registering and changing a customer's reference point, so the two requests
// cannot drift apart. They differ only in the city, decided by the last argument.
json::Json pontoReferencia(db::Query& q, bool comCidade)
{
    json::Json j = json::Json::object();
    j["codigo"] = s(campo(q, "CODIGO_CLIENTE"));
    j["tipoPessoa"] = "F";
    j["cnPjCpf"] = s(campo(q, "CGC"));
    j["numeroIdentificacao"] = s(campo(q, "INSCRICAO_ESTADUAL"));
    j["nome"] = s(campo(q, "RAZAO_SOCIAL"));
    j["telefone"] = s(campo(q, "TELEFONE"));
    j["email"] = s(campo(q, "E_MAIL"));
    j["contato"] = s(campo(q, "E_MAIL"));
    j["endereco"] = s(campo(q, "ENDERECO"));
    j["complemento"] = "";
    j["bairro"] = s(campo(q, "BAIRRO"));
    j["cep"] = s(campo(q, "CEP"));
    j["latitude"] = s(campo(q, "latitude"));
    j["longitude"] = s(campo(q, "longitude"));
    j["grupoReferenciaId"] = s(campo(q, "grupoReferenciaId"));
    // The change request leaves the member out altogether instead of sending it empty; only the
    // registration gives a city.
    if (comCidade)
        j["cidadeId"] = s(campo(q, "id_cidade_Ravex"));
    return j;
}

} // namespace

bool TF_IntegracaoMonitoramentoViagens::enviarPontoReferencia(double AIdAPI, const QString& ARecurso)
{
    // Run here as well as in passoRavex, because the city test below must come after the start
    // line and the checks but before any call.
    iniciaPasso(AIdAPI, ARecurso, QStringLiteral("enviarPontoReferencia"), QStringLiteral("Enviando Ponto de Referencia..."));
    // Without the provider's city id the registration is not attempted. This is the case where the
    // city look-up answered "not found", which ObterCidade does not treat as an error, so it is
    // stopped here with a line telling the user what to do.
    if (campo(Q_Pedido, "id_cidade_Ravex").isEmpty()) {
        exibirLog(QStringLiteral("cidadeId não encontrada, verifique se a cidade informada do cliente possui cadastro na "
                                 "plataforma Ravex e envie novamente."),
                  Qt::red);
        ui::Abort();
    }
    PassoRavex r;
    // The member inicio is left empty on purpose: the start line was shown above and would
    // otherwise appear twice.
    r.rotulo = QStringLiteral("enviarPontoReferencia");
    r.corpo = [this] { return pontoReferencia(Q_Pedido, true); };
    r.sucesso = [this, ARecurso, AIdAPI](const QString& resposta, const QString& envio) {
        const QString id = escalar(resposta, "data");
        // The key is vCodigoCliente, not a column of Q_Pedido, so the field must already match the
        // customer whose data the body carried.
        executa(QStringLiteral("UPDATE talvo_fin.cliente SET id_integracao_ravex = :id WHERE codigo_cliente = :chave"),
                {{QStringLiteral("id"), idOuNulo(id)}, {QStringLiteral("chave"), vCodigoCliente}});
        exibirLog(QStringLiteral("Ponto de Referência enviado com sucesso..."), Qt::darkGreen);
        GravaLogIntegracaoViagem(ARecurso, 0, QStringLiteral("Envio de Ponto de Referência Concluído"), resposta, envio, id,
                                 200, AIdAPI);
    };
    r.identificadorFalha = QStringLiteral("Envio de Ponto de Referência Pendente");
    r.mensagemFalha = QStringLiteral("Atenção! Falha no Envio do Ponto de Referência - ");
    return passoRavex(AIdAPI, ARecurso, r);
}

// Updates a reference point that the provider already has. The id in the address comes from
// pontoReferenciaId, so this only makes sense for a customer already registered.
bool TF_IntegracaoMonitoramentoViagens::alterarPontoReferencia(double AIdAPI, const QString& ARecurso)
{
    PassoRavex r;
    r.inicio = QStringLiteral("Alterando Ponto de Referência...");
    r.rotulo = QStringLiteral("AlterarPontoReferencia");
    r.metodo = QStringLiteral("PUT");
    r.sufixo = campo(Q_Pedido, "pontoReferenciaId");
    r.corpo = [this] { return pontoReferencia(Q_Pedido, false); };
    r.sucesso = [this, ARecurso, AIdAPI](const QString& resposta, const QString& envio) {
        // The id is read from "id" here, while the registration reads it from "data". Do not merge
        // the two callbacks without keeping that difference.
        const QString id = escalar(resposta, "id");
        executa(QStringLiteral("UPDATE talvo_fin.cliente SET id_integracao_ravex = :id WHERE codigo_cliente = :chave"),
                {{QStringLiteral("id"), idOuNulo(id)}, {QStringLiteral("chave"), vCodigoCliente}});
        exibirLog(QStringLiteral("Ponto de Referência alterado com sucesso..."), Qt::darkGreen);
        GravaLogIntegracaoViagem(ARecurso, 0, QStringLiteral("Update de Ponto de Referência Concluído"), resposta, envio,
                                 id, 200, AIdAPI);
    };
    // Worked out now, before the call, and filed as the identifier of the failure: this step uses
    // the load's number where the others use a fixed text.
    r.identificadorFalha = romaneioTexto();
    r.mensagemFalha = QStringLiteral("Atenção! Falha na Alteração do Ponto de Referência - ");
    // This step's red line ends with the reason and does not point to the integration console.
    r.fimMensagem.clear();
    return passoRavex(AIdAPI, ARecurso, r);
}

// Registers one product. The caller sets vSequencialProduto and leaves Q_ItemPedido on the
// matching row: the body comes from the row and the UPDATE's key from the field, so the two must
// agree.
bool TF_IntegracaoMonitoramentoViagens::enviarProdutos(double AIdAPI, const QString& ARecurso)
{
    PassoRavex r;
    r.inicio = QStringLiteral("Enviando Produto: ") + numero(vSequencialProduto);
    r.rotulo = QStringLiteral("enviarProdutos");
    r.corpo = [this] {
        json::Json j = json::Json::object();
        j["codigo"] = s(campo(Q_ItemPedido, "codigo_produto"));
        j["descricao"] = s(campo(Q_ItemPedido, "descricao"));
        j["unidade"] = s(campo(Q_ItemPedido, "unidade_medida_indea"));
        j["pesoLiquido"] = s(campo(Q_ItemPedido, "peso_liquido"));
        j["pesoBruto"] = s(campo(Q_ItemPedido, "peso_bruto"));
        return j;
    };
    r.sucesso = [this, ARecurso, AIdAPI](const QString& resposta, const QString& envio) {
        executa(QStringLiteral("UPDATE talvo_ven.produto SET id_integracao_ravex = :id WHERE sequencial_produto = :chave"),
                {{QStringLiteral("id"), idOuNulo(escalar(resposta, "data"))}, {QStringLiteral("chave"), vSequencialProduto}});
        exibirLog(QStringLiteral("Produto: ") + numero(vSequencialProduto) + QStringLiteral(" enviado com sucesso!"),
                  Qt::darkGreen);
        GravaLogIntegracaoViagem(ARecurso, 0, QStringLiteral("Envio de Produto Concluído"), resposta, envio,
                                 numero(vSequencialProduto), 200, AIdAPI);
    };
    r.identificadorFalha = QStringLiteral("Envio de Produto Pendente");
    r.mensagemFalha = QStringLiteral("Atenção! Falha no Envio do Produto - ");
    // A failed product comes back as false with its own row in the log, and EnviaPedidosRavex then
    // ends its run.
    r.falhaDaFalso = true;
    return passoRavex(AIdAPI, ARecurso, r);
}

bool TF_IntegracaoMonitoramentoViagens::enviarPedido(double AIdAPI, const QString& ARecurso)
{
    // Closed and bound again for each order, so that the rows are those of vSequencialPedido and
    // not of the order sent before.
    Q_Peso.Close();
    Q_Peso.ParamByName(QStringLiteral("codigo_empresa"))->SetAsInteger(vCodigoEmpresa);
    Q_Peso.ParamByName(QStringLiteral("sequencial_pedido"))->SetAsFloat(vSequencialPedido);
    Q_Peso.Open();
    PassoRavex r;
    r.inicio = QStringLiteral("Enviando Pedido");
    r.rotulo = QStringLiteral("enviarPedido");
    r.corpo = [this] {
        const QString peso = ponto(campo(Q_Peso, "PESO_BRUTO"));
        json::Json j = json::Json::object();
        j["numero"] = s(campo(Q_Pedido, "SEQUENCIAL_PEDIDO"));
        // An order without a delivery date is not left out: isoZ sends the zero date, 1899-12-30,
        // in its place.
        j["estimativaEntrega"] = s(isoZ(Q_Pedido, "DATA_ENTREGA"));
        j["dataPedido"] = s(isoZ(Q_Pedido, "DATA_EMISSAO"));
        j["pesoBruto"] = s(peso);
        j["pesoLiquido"] = s(peso);
        j["valorPedido"] = s(ponto(campo(Q_Pedido, "valor")));
        j["observacoes"] = s(campo(Q_Pedido, "OBSERVACAO"));
        j["unidadeId"] = s(campo(Q_Parametros, "id_empresa_ravex"));
        // The customer's id at the provider. It is there only if Q_Pedido was reopened after
        // enviarPontoReferencia stored it.
        j["pontoReferenciaId"] = s(campo(Q_Pedido, "pontoReferenciaId"));
        return j;
    };
    r.sucesso = [this, ARecurso, AIdAPI](const QString& resposta, const QString& envio) {
        const QString id = escalar(resposta, "data");
        // Once the id is stored, a later run finds ped_integracao_ravex filled and does not send
        // the order again.
        executa(QStringLiteral("UPDATE talvo_ven.pedido SET id_integracao_ravex = :id WHERE sequencial_pedido = :chave"),
                {{QStringLiteral("id"), idOuNulo(id)}, {QStringLiteral("chave"), vSequencialPedido}});
        GravaLogIntegracaoViagem(ARecurso, 0, QStringLiteral("Confirmação de Envio do Pedido Concluído"), resposta, envio,
                                 id, 200, AIdAPI);
    };
    r.identificadorFalha = QStringLiteral("Envio de Pedido Pendente");
    r.mensagemFalha = QStringLiteral("Atenção! Falha no Envio do Pedido - ");
    r.fimMensagem = QStringLiteral(", verique no console de integração");
    r.falhaDaFalso = true;
    return passoRavex(AIdAPI, ARecurso, r);
}

// Adds one item to an order the provider already has. It needs two ids on the row, the order's for
// the address and the product's for the body, so Q_ItemPedido must have been opened after both
// were stored.
bool TF_IntegracaoMonitoramentoViagens::enviarItensPedido(double AIdAPI, const QString& ARecurso)
{
    PassoRavex r;
    r.inicio = QStringLiteral("Enviando Item: ") + numero(vSequencialItemPedido);
    r.rotulo = QStringLiteral("enviarItensPedido");
    // If the order's id were still empty, the address would name no order. EnviaPedidosRavex
    // reopens the items after enviarPedido for this reason.
    r.trocas = {{QStringLiteral(":id_pedido"), campo(Q_ItemPedido, "ped_integracao_ravex")}};
    r.corpo = [this] {
        json::Json j = json::Json::object();
        j["quantidade"] = s(campo(Q_ItemPedido, "quantidade"));
        j["valorUnitario"] = s(ponto(campo(Q_ItemPedido, "valor_unitario")));
        j["produtoId"] = s(campo(Q_ItemPedido, "prod_integracao_ravex"));
        return j;
    };
    r.sucesso = [this, ARecurso, AIdAPI](const QString& resposta, const QString& envio) {
        executa(QStringLiteral("UPDATE talvo_ven.item_pedido SET id_integracao_ravex = :id "
                               "WHERE sequencial_item_pedido = :chave"),
                {{QStringLiteral("id"), idOuNulo(escalar(resposta, "data"))},
                 {QStringLiteral("chave"), vSequencialItemPedido}});
        exibirLog(QStringLiteral("Itens do Pedido: ") + numero(vSequencialItemPedido)
                      + QStringLiteral(" enviado com sucesso..."),
                  Qt::darkGreen);
        GravaLogIntegracaoViagem(ARecurso, 0, QStringLiteral("Confirmação de Envio de Itens do Pedido Concluído"), resposta,
                                 envio, numero(vSequencialItemPedido), 200, AIdAPI);
    };
    r.identificadorFalha = QStringLiteral("Envio de Itens do Pedido Pendente");
    r.mensagemFalha = QStringLiteral("Atenção! Falha no Envio de Itens do Pedido - ");
    r.falhaDaFalso = true;
    // A refused item gives false without a red line or a log row, unlike a failed call, which gets
    // both. EnviaPedidosRavex stops in either case.
    r.recusaDaFalso = true;
    return passoRavex(AIdAPI, ARecurso, r);
}

// Brings the vehicle's data up to date at the provider in order of dependence: fleet type,
// carrier, vehicle. Any step that gives false ends the sequence; steps without falhaDaFalso may
// also leave through ui::Abort.
void TF_IntegracaoMonitoramentoViagens::EnviaCargaRavex(double AIdAPI, double codigoEquipamento)
{
    // Both queries are bound here but opened apart. Q_Veiculo waits until the type has been sent,
    // so that its tipoVeiculoId already holds the id just stored.
    for (db::Query* q : {&Q_TipoVeiculo, &Q_Veiculo}) {
        q->Close();
        q->ParamByName(QStringLiteral("codigo_equipamento"))->SetAsFloat(codigoEquipamento);
    }
    Q_TipoVeiculo.Open();
    if (campo(Q_TipoVeiculo, "Id_Integracao_Ravex").isEmpty()
        && !enviarTipoVeiculo(AIdAPI, QStringLiteral("enviarTipoVeiculo")))
        return;
    Q_Veiculo.Open();
    // Cleared because localizarTransportadora sets it only when a reply arrives; a value left from
    // an earlier vehicle would otherwise be taken for this one. It also stays false when the owner
    // has no CNPJ/CPF and no search is made.
    vExisteTransportadora = false;
    if (!campo(Q_TipoVeiculo, "CNPJ_CPF").isEmpty()) {
        if (!localizarTransportadora(AIdAPI, QStringLiteral("localizarTransportadora")))
            return;
        // Only a carrier the provider does not know is worth this line.
        if (!vExisteTransportadora)
            exibirLog(QStringLiteral("Transportadora não localizada"), corDestaque);
    }
    if (!vExisteTransportadora && campo(Q_Veiculo, "equipamentoId").isEmpty())
        enviarVeiculoRavex(AIdAPI, QStringLiteral("enviarVeiculo"));
}

// Sends each chosen order with what it depends on: customer type, city and state, customer,
// products, the order, its items. A record that already has a provider id is skipped, so a run
// that stopped halfway can be repeated. The first step that gives false ends the run, and later
// orders are not tried.
void TF_IntegracaoMonitoramentoViagens::EnviaPedidosRavex(double AIdAPI)
{
    db::Query pedidos;
    pedidos.SetDatabaseName(QStringLiteral("Data_Base"));
    // The orders are not a parameter: they are the numbers stored in TALVO.CLAUSULA_IN under CHAVE
    // 1, which must be filled before this is called. With no rows there, nothing is sent and no
    // line is shown.
    pedidos.SQL().SetText(QStringLiteral("SELECT SEQUENCIAL_PEDIDO FROM TALVO_VEN.PEDIDO")
                          + QStringLiteral(" WHERE EXISTS (SELECT 1 FROM TALVO.CLAUSULA_IN WHERE CHAVE = 1 AND NUMERO = "
                                           "PEDIDO.SEQUENCIAL_PEDIDO) ")
                          + QStringLiteral("ORDER BY SEQUENCIAL_PEDIDO"));
    pedidos.Open();
    // Used twice per order, because the steps in between store ids in the database that the rows
    // already open do not show.
    auto abreItens = [this] {
        Q_ItemPedido.Close();
        Q_ItemPedido.ParamByName(QStringLiteral("codigo_empresa"))->SetAsInteger(vCodigoEmpresa);
        Q_ItemPedido.ParamByName(QStringLiteral("sequencial_pedido"))->SetAsFloat(vSequencialPedido);
        Q_ItemPedido.Open();
    };
    for (pedidos.First(); !pedidos.Eof(); pedidos.Next()) {
        // Must be set before openQuerys and abreItens: the item query is bound to this field, and
        // the UPDATE after enviarPedido uses it as its key.
        vSequencialPedido = pedidos.FieldByName(QStringLiteral("SEQUENCIAL_PEDIDO"))->AsFloat();
        const QString numeroPedido = numero(vSequencialPedido);
        exibirLog(QStringLiteral("Integrando Pedido ") + numeroPedido + QStringLiteral("..."), Qt::black);
        openQuerys(QStringLiteral("EnviaPedidoRavex"));
        if (campo(Q_ValidaClienteRavex, "tipo_cliente_integracao_ravex").isEmpty()
            && !enviarGrupoReferencia(AIdAPI, QStringLiteral("enviarGrupoReferencia")))
            return;
        // Comes before the customer, whose registration carries the city id. False here means a
        // failed look-up; a city the provider does not know gives true and is caught in
        // enviarPontoReferencia.
        if (!ObtemEstadoCidadePedido(AIdAPI))
            return;
        if (campo(Q_ValidaClienteRavex, "cliente_integracao_ravex").isEmpty()) {
            // Brings in the city id and the customer type's id that the steps above may just have
            // stored; both go into the reference point's body.
            openQuerys(QStringLiteral("EnviaPedidoRavex"));
            if (!enviarPontoReferencia(AIdAPI, QStringLiteral("enviarPontoReferencia")))
                return;
        }
        abreItens();
        for (Q_ItemPedido.First(); !Q_ItemPedido.Eof(); Q_ItemPedido.Next()) {
            // Set on each row, as the step's messages and UPDATE rely on it. When a product
            // appears on two items of the order, the second row still shows no id in these open
            // rows, so it is sent for each of them.
            vSequencialProduto = Q_ItemPedido.FieldByName(QStringLiteral("sequencial_produto"))->AsFloat();
            if (campo(Q_ItemPedido, "prod_integracao_ravex").isEmpty()
                && !enviarProdutos(AIdAPI, QStringLiteral("enviarProdutos")))
                return;
        }
        // Reopened so that enviarPedido reads the customer's new id as pontoReferenciaId.
        openQuerys(QStringLiteral("EnviaPedidoRavex"));
        if (campo(Q_Pedido, "ped_integracao_ravex").isEmpty() && !enviarPedido(AIdAPI, QStringLiteral("enviarPedido")))
            return;
        // The second opening shows the order's id and the products' ids stored since the first
        // one. Without it enviarItensPedido would build an address and a body with empty ids.
        abreItens();
        int passados = 0;
        for (Q_ItemPedido.First(); !Q_ItemPedido.Eof(); Q_ItemPedido.Next()) {
            vSequencialItemPedido = Q_ItemPedido.FieldByName(QStringLiteral("sequencial_item_pedido"))->AsFloat();
            // Items sent on an earlier run are passed over but still counted below, so an order
            // finished in two runs is marked complete on the second.
            if (campo(Q_ItemPedido, "item_integracao_ravex").isEmpty()
                && !enviarItensPedido(AIdAPI, QStringLiteral("enviarItensPedido")))
                return;
            ++passados;
        }
        // The order is marked only when each of its items has been passed: with 3 items
        // total_registro is 3 and the counter must be 3 as well. The first test keeps out an order
        // without items, which has no row to read the total from.
        if (!Q_ItemPedido.IsEmpty()
            && passados == Q_ItemPedido.FieldByName(QStringLiteral("total_registro"))->AsInteger()) {
            Q_PedidoIntegracao.Close();
            Q_PedidoIntegracao.ParamByName(QStringLiteral("sequencial_pedido"))->SetAsFloat(vSequencialPedido);
            Q_PedidoIntegracao.Open();
            // No row yet: one is inserted, already in state 'E'. An existing row is changed only
            // if it is in another state, so sending the same order again writes nothing here.
            if (Q_PedidoIntegracao.IsEmpty()) {
                executa(QStringLiteral("INSERT INTO talvo_ven.pedido_integracao (id_pedido_integracao, sequencial_pedido, "
                                       "situacao_pedido, situacao_integracao, nome_arquivo) "
                                       "VALUES (:id, :pedido, 'F', 'E', 'API')"),
                        {{QStringLiteral("id"), Sequence(QStringLiteral("talvo_ven.sq_pedido_integracao"))},
                         {QStringLiteral("pedido"), vSequencialPedido}});
            } else if (campo(Q_PedidoIntegracao, "situacao_integracao") != u"E") {
                executa(QStringLiteral("UPDATE talvo_ven.pedido_integracao SET situacao_integracao = 'E' "
                                       "WHERE id_pedido_integracao = :id"),
                        {{QStringLiteral("id"), Q_PedidoIntegracao.FieldByName(QStringLiteral("id_pedido_integracao"))->AsFloat()}});
            }
            exibirLog(QStringLiteral("Pedido ") + numeroPedido + QStringLiteral(" integrado com sucesso..."), Qt::darkGreen);
        }
        exibirLog(QString(36, u'.'), Qt::black);
    }
}

} // namespace talvo::integrations

// ---------------------------------------------------------------------------------------
// Routing return and route cancellation

namespace talvo::integrations {
namespace {

// Gives back a query that is already open and owned by the caller. Fields read from it are valid
// only while the returned pointer lives, so keep it in a variable. Values go in as parameters, and
// each name in the list must occur in the SQL.
std::unique_ptr<db::Query> consultaRota(const QString& sql, const QList<QPair<QString, QVariant>>& params)
{
    auto q = std::make_unique<db::Query>();
    q->SetDatabaseName(QStringLiteral("Data_Base"));
    q->SQL().SetText(sql);
    for (const auto& [nome, valor] : params)
        q->ParamByName(nome)->SetValue(valor);
    q->Open();
    return q;
}

// ISO 8601 with milliseconds and the "Z" the provider expects (the value is not moved to UTC).
QString isoRota(const QDateTime& d)
{
    return d.toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss.zzz")) + u'Z';
}

// Whole digits without an exponent, whatever the size: 1e15 gives "1000000000000000", where numero
// would give "1e+15". A fraction is rounded away.
QString inteiroTexto(double valor)
{
    return QString::number(valor, 'f', 0);
}

// Looks only at the object's own members, not deeper. The result points into j, so j must outlive
// it; a value that is no object gives nullptr, as an absent member does.
const json::Json* membro(const json::Json& j, const char* nome)
{
    if (!j.is_object())
        return nullptr;
    auto it = j.find(nome);
    return it == j.end() ? nullptr : &*it;
}

} // namespace

int TF_IntegracaoMonitoramentoViagens::BuscaVeiculoRoteirizacao(const QString& placa, int codigoEmpresa,
                                                               double sequencialRomaneio)
{
    // Plates are compared without hyphens and blanks, so "ABC-1D23" matches "ABC1D23"; upper and
    // lower case still differ. Only vehicles marked 'A' count, and if several share a plate the
    // ORDER BY makes the lowest code win each time.
    auto q = consultaRota(QStringLiteral("SELECT E.CODIGO_EQUIPAMENTO FROM TALVO_FRO.EQUIPAMENTO E"
                                         " WHERE REPLACE(REPLACE(E.NUMERO_PLACA, '-', ''), ' ', '') ="
                                         "       REPLACE(REPLACE(:placa, '-', ''), ' ', '')"
                                         "   AND E.ATIVO_INATIVO = 'A'"
                                         " ORDER BY E.CODIGO_EQUIPAMENTO"),
                          {{QStringLiteral("placa"), placa}});
    if (!q->IsEmpty())
        return q->Fields()[0]->AsInteger();
    // The route cannot become a load without a vehicle, so the reason is kept as an inconsistency
    // row with the plate received and the load number already drawn. The order is 0 because the
    // problem concerns the whole route.
    executa(QStringLiteral("INSERT INTO talvo_ven.retorno_roteirizador_inconsis (id_inconsistencia, sequencial_romaneio, "
                           "descricao_inconsistencia, codigo_empresa, data_importacao, sequencial_pedido, placa) "
                           "VALUES (:id, :romaneio, 'Veículo não cadastrado.', :empresa, :data, 0, :placa)"),
            {{QStringLiteral("id"), Sequence(QStringLiteral("TALVO_VEN.SQ_RETORNO_ROTEIRIZADOR_INCON"))},
             {QStringLiteral("romaneio"), sequencialRomaneio},
             {QStringLiteral("empresa"), codigoEmpresa},
             {QStringLiteral("data"), frame::DataServidor()},
             {QStringLiteral("placa"), placa}});
    // Committed before the abort, since the caller's catch may roll back and the row would be
    // lost. It also commits whatever an open transaction held, so this must be called before the
    // route's own rows are written, as obterRotas does.
    if (frame::Data_Base().InTransaction())
        frame::Data_Base().Commit();
    exibirLog(QStringLiteral("Atenção! Veículo não cadastrado, verifique no console de integração"), Qt::red);
    // The function has an int result but no return here; it relies on ui::Abort not coming back.
    ui::Abort();
}

// An order number that does not exist also counts 0 and is reported as foreign. That is how
// obterItensRota gets rid of an item whose number could not be read and became 0.
bool TF_IntegracaoMonitoramentoViagens::PedidoForaDaEmpresa(const QString&, int codigoEmpresa, double pedido)
{
    auto q = consultaRota(QStringLiteral("SELECT COUNT(*) FROM TALVO_VEN.PEDIDO P"
                                         " WHERE P.SEQUENCIAL_PEDIDO = :pedido AND P.CODIGO_EMPRESA = :empresa"),
                          {{QStringLiteral("pedido"), pedido}, {QStringLiteral("empresa"), codigoEmpresa}});
    if (q->Fields()[0]->AsInteger() > 0)
        return false;
    exibirLog(QStringLiteral("Pedido não é da empresa corrente"), Qt::red);
    return true;
}

// The join asks for the load to exist, so an order still pointing to a load that is gone counts as
// free and can be linked again.
bool TF_IntegracaoMonitoramentoViagens::PedidoJaVinculado(const QString&, int codigoEmpresa, double pedido)
{
    auto q = consultaRota(QStringLiteral("SELECT COUNT(*) FROM TALVO_VEN.PEDIDO P, TALVO_VEN.ROMANEIO R"
                                         " WHERE P.SEQUENCIAL_ROMANEIO = R.SEQUENCIAL_ROMANEIO"
                                         "   AND P.SEQUENCIAL_PEDIDO = :pedido AND P.CODIGO_EMPRESA = :empresa"),
                          {{QStringLiteral("pedido"), pedido}, {QStringLiteral("empresa"), codigoEmpresa}});
    if (q->Fields()[0]->AsInteger() == 0)
        return false;
    exibirLog(QStringLiteral("Pedido já está vinculado a um romaneio"), Qt::red);
    return true;
}

// True for the states 'C' and 'R'. Like the two checks before it, it shows its own red line, so
// the caller only has to log the item and skip it.
bool TF_IntegracaoMonitoramentoViagens::PedidoCancelado(const QString&, int codigoEmpresa, double pedido,
                                                        double sequencialRomaneio)
{
    auto q = consultaRota(QStringLiteral("SELECT COUNT(*) FROM TALVO_VEN.PEDIDO P"
                                         " WHERE P.SEQUENCIAL_PEDIDO = :pedido AND P.CODIGO_EMPRESA = :empresa"
                                         "   AND P.SITUACAO IN ('C', 'R')"),
                          {{QStringLiteral("pedido"), pedido}, {QStringLiteral("empresa"), codigoEmpresa}});
    if (q->Fields()[0]->AsInteger() == 0)
        return false;
    exibirLog(QStringLiteral("O Pedido ") + inteiroTexto(pedido) + QStringLiteral(" está cancelado e não será vinculado ao Romaneio ")
                  + inteiroTexto(sequencialRomaneio),
              Qt::red);
    return true;
}

// Each route is one load made in one transaction (its return row, the load and the orders
// accepted); a rejected order is logged and skipped; the summary row and the pointer
// follow the last route. A route already made into a load of the company is not made again.
bool TF_IntegracaoMonitoramentoViagens::obterRotas(double AIdAPI, const QString& ARecurso)
{
    iniciaPasso(AIdAPI, ARecurso, QStringLiteral("obterRotas"), QStringLiteral("Localizando Rotas"));
    const QDateTime inicio = Q_ParametrosIntegracao.FieldByName(QStringLiteral("dataInicial"))->AsDateTime();
    // Read at the start together with the date and kept until the end, where it is the key for
    // moving the pointer.
    const double idRecurso = Q_ParametrosIntegracao.FieldByName(QStringLiteral("id_integracao_recurso"))->AsFloat();
    Chamada c;
    // The window is exactly one day long from the stored pointer: starting at 08:00 it ends at
    // 08:00 of the following day.
    c.url = recurso() + QStringLiteral("pDataInicial=") + isoRota(inicio) + QStringLiteral("&pDataFinal=")
        + isoRota(inicio.addDays(1));
    db::Database& banco = frame::Data_Base();
    try {
        envia(c);
        const QString resposta = restResponse.text();
        const json::Json raiz = json::parse(resposta);
        const json::Json* dados = membro(raiz, "data");
        // Four things must hold: HTTP 200, success "true", a "data" member and that member being
        // an array. The pointer test stands before is_array, so an absent member is not
        // dereferenced.
        if (restResponse.status != 200 || getCamposJsonString(resposta, QStringLiteral("success")) != u"true" || !dados
            || !dados->is_array()) {
            GravaLogIntegracaoViagem(ARecurso, 0, QStringLiteral("Rotas Pendente"), resposta, c.body,
                                     getCamposJsonString(resposta, QStringLiteral("id")), restResponse.status, AIdAPI);
            ui::Abort();
        }
        vStatusCode = 200;
        QString resumo;
        // An empty list is a normal answer. The loop below does nothing, and the summary row and
        // the pointer are still written.
        if (dados->empty()) {
            exibirLog(QStringLiteral("Nenhuma Roteirização Disponível..."), corDestaque);
            resumo = QStringLiteral("Roteirização id: ") + vIdRota + QStringLiteral(" concluída...");
        } else {
            exibirLog(QStringLiteral("Rotas Localizadas"), Qt::black);
        }
        for (const json::Json& rota : *dados) {
            exibirLog(QStringLiteral("Iniciando Roteirização"), Qt::black);
            // The route is turned back into text so that the look-ups by name search this route
            // alone and not the whole reply with its other routes.
            const QString textoRota = json::toText(rota);
            const QString idRota = getCamposJsonString(textoRota, QStringLiteral("id"));
            // MIN always yields one row, NULL when no load matches, so the test below is on NULL
            // and not on an empty query.
            auto jaFeita = consultaRota(QStringLiteral("SELECT MIN(R.SEQUENCIAL_ROMANEIO) FROM TALVO_VEN.ROMANEIO R"
                                                       " WHERE R.ID_INTEGRACAO_RAVEX = :rota AND R.CODIGO_EMPRESA = :empresa"),
                                        {{QStringLiteral("rota"), idRota}, {QStringLiteral("empresa"), vCodigoEmpresa}});
            // This makes the import repeatable: a route met again, after a stopped run or through
            // an overlapping window, is reported with its load number and skipped.
            if (!jaFeita->Fields()[0]->IsNull()) {
                // Set for skipped routes too, so the summary after the loop can name the last
                // route seen even when no load was made.
                vIdRota = idRota;
                exibirLog(QStringLiteral("Roteirização id: ") + idRota + QStringLiteral(" já importada no Romaneio ")
                              + jaFeita->Fields()[0]->AsString(),
                          corDestaque);
                continue;
            }
            const plugin::RoutingContext* roteirizacao = plugin::hostContexts().routing;
            // The freight comes from the routing window when there is one; without the window, or
            // with a blank value there, "0" is used so the insert gets a value.
            QString frete = roteirizacao ? roteirizacao->campo(QStringLiteral("FRETE_PADRAO")).toString().trimmed() : QString();
            if (frete.isEmpty())
                frete = QStringLiteral("0");
            // Drawn before the vehicle is looked up, because the inconsistency row needs a load
            // number. If the vehicle is missing, the number is used up without a load.
            vSequencialRomaneio = Sequence(QStringLiteral("TALVO_VEN.SQ_ROMANEIO"));
            const json::Json* veiculo = membro(rota, "veiculo");
            const QString placa = veiculo ? getCamposJsonString(json::toText(*veiculo), QStringLiteral("Placa")) : QString();
            const json::Json distanciaTexto =
                json::decimalFromText(getCamposJsonString(textoRota, QStringLiteral("distanciaAjustadaemMetros")));
            // The distance arrives in metres as text and is stored in kilometres: "152300" gives
            // 152.3. A missing or unreadable distance gives 0 and does not stop the import.
            const double km = (distanciaTexto.is_number() ? distanciaTexto.get<double>() : 0.0) / 1000;
            // Done before the transaction opens, so an unknown plate leaves no half-made load. It
            // ends the import through ui::Abort, and routes committed earlier in the loop stay.
            const int codigoVeiculo = BuscaVeiculoRoteirizacao(placa, vCodigoEmpresa, vSequencialRomaneio);
            vIdRota = idRota;
            if (!banco.InTransaction())
                banco.StartTransaction();
            // Ties the route's rows together: the load points to this return row, and
            // obterItensRota files each accepted order under it.
            const double idRetorno = Sequence(QStringLiteral("TALVO_VEN.SQ_RETORNO_ROTEIRIZADOR"));
            const QDateTime agora = frame::DataServidor();
            executa(QStringLiteral("INSERT INTO talvo_ven.retorno_roteirizador (id_retorno_roteirizador, codigo_empresa, "
                                   "data_importacao, nome_arquivo, situacao) VALUES (:id, :empresa, :data, "
                                   "'Retorno Integração RAVEX', 'F')"),
                    {{QStringLiteral("id"), idRetorno}, {QStringLiteral("empresa"), vCodigoEmpresa}, {QStringLiteral("data"), agora}});
            // The load and its return row share the moment in agora, which also serves as
            // departure. The routed distance goes to both km_final and
            // km_total_viagem_roteirizacao. The id in id_integracao_ravex is what the check for an
            // imported route finds next time.
            executa(QStringLiteral(
                        "INSERT INTO talvo_ven.romaneio (id_integracao_ravex, id_retorno_roteirizador, sequencial_romaneio, "
                        "codigo_empresa, tipo_transporte, liberado, local_expedicao, codigo_modalidade_frete, frete, data, "
                        "data_saida, km_final, km_total_viagem_roteirizacao, usuario_visto, codigo_veiculo, exportacao, "
                        "expedido, valor_frete, possui_romaneio_transbordo, km_inicial, vale, sobra, em_expedicao, "
                        "impresso_faturamento, impresso_estoque, nao_possui_bo, nao_possui_cheque, pagar_descarga, "
                        "pagar_entrega, despesa_adicional_frete, expedicao_palm, valor_pedagio) VALUES (:rota, :retorno, "
                        ":romaneio, :empresa, 'PR', 1, 'L', :frete, 'E', :data, :data, :km, :km, :usuario, :veiculo, 0, 0, "
                        "0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0)"),
                    {{QStringLiteral("rota"), idRota},
                     {QStringLiteral("retorno"), idRetorno},
                     {QStringLiteral("romaneio"), vSequencialRomaneio},
                     {QStringLiteral("empresa"), vCodigoEmpresa},
                     {QStringLiteral("frete"), frete},
                     {QStringLiteral("data"), agora},
                     {QStringLiteral("km"), km},
                     {QStringLiteral("usuario"), frame::UsuarioBanco()},
                     {QStringLiteral("veiculo"), codigoVeiculo}});
            // Runs in the same transaction and relies on vIdRota for the address and
            // vSequencialRomaneio for the links, both set above. If it fails, it rolls back the
            // load as well.
            obterItensRota(AIdAPI, QStringLiteral("obterItensRota"), placa, idRetorno);
            // Committed route by route, so a failure in the third route leaves the first two in
            // place.
            if (banco.InTransaction())
                banco.Commit();
            resumo = QStringLiteral("Roteirização id: ") + vIdRota + QStringLiteral(" concluída...");
            exibirLog(resumo, Qt::darkGreen);
        }
        // Still empty when the list had routes but each was already imported; the log row then
        // gets its text here.
        if (resumo.isEmpty())
            resumo = QStringLiteral("Roteirização id: ") + vIdRota + QStringLiteral(" concluída...");
        GravaLogIntegracaoViagem(ARecurso, 0, resumo, resposta, c.body, getCamposJsonString(resposta, QStringLiteral("id")),
                                 vStatusCode, AIdAPI);
        if (banco.InTransaction())
            banco.Commit();
        // The log writer leaves this resource's pointer alone: the next import starts here.
        executa(QStringLiteral("UPDATE talvo_mat.integracao_recurso SET ponteiro_integracao = :momento "
                               "WHERE id_integracao_recurso = :recurso"),
                {{QStringLiteral("momento"), format::DateTimeToStr(relogio())}, {QStringLiteral("recurso"), idRecurso}});
        return true;
    } catch (const std::exception&) {
        falha(restResponse.status, QStringLiteral("obterRotas"), c.body, QStringLiteral("Atualização de Rotas Pendente"));
        exibirLog(QStringLiteral("Atenção! Falha na Atualização de Rotas"), Qt::red);
        // Undoes only the route in progress. As the pointer has not been moved, the next run asks
        // for the same window and skips the routes already made.
        if (banco.InTransaction())
            banco.Rollback();
        ui::Abort();
    }
}

// Fetches the route's orders and links those that pass the checks to the load in
// vSequencialRomaneio. It neither commits nor makes the load: both belong to obterRotas, so the
// links and the load stand or fall together.
bool TF_IntegracaoMonitoramentoViagens::obterItensRota(double AIdAPI, const QString& ARecurso, const QString& APlaca,
                                                      double idRetornoRoterizador)
{
    iniciaPasso(AIdAPI, ARecurso, QStringLiteral("obterItensRotas"), QStringLiteral("Localizando Ítens Rotas..."));
    Chamada c;
    c.url = recurso().replace(QStringLiteral(":id_rota"), vIdRota);
    db::Database& banco = frame::Data_Base();
    // Normally the transaction of obterRotas is already open and is joined; one is started only
    // when there is none.
    if (!banco.InTransaction())
        banco.StartTransaction();
    try {
        envia(c);
        const QString resposta = restResponse.text();
        const json::Json raiz = json::parse(resposta);
        const json::Json* dados = membro(raiz, "data");
        if (restResponse.status != 200 || getCamposJsonString(resposta, QStringLiteral("success")) != u"true" || !dados
            || !dados->is_array())
            ui::Abort();
        vStatusCode = 200;
        const QString chave = getCamposJsonString(resposta, QStringLiteral("id"));
        // One log row per item, each holding the whole reply; the identifier tells what became of
        // that item.
        auto registra = [&](const QString& identificador) {
            GravaLogIntegracaoViagem(ARecurso, 0, identificador, resposta, c.body, chave, vStatusCode, AIdAPI);
        };
        // Declared outside the loop, so an item without a loading order takes over the previous
        // one: 3 followed by an item without the member gives 3 again. A value that is present but
        // unreadable gives 0.
        double ordemCarregamento = 0;
        for (const json::Json& item : *dados) {
            const json::Json* pedidoJson = membro(item, "pedido");
            const json::Json* numero = pedidoJson ? membro(*pedidoJson, "numero") : nullptr;
            const json::Json numeroPedido = json::decimalFromText(numero ? json::text(*numero) : QString());
            // An absent or unreadable number becomes 0, for which the company check below finds no
            // order, so the item is logged and skipped.
            const double pedido = numeroPedido.is_number() ? numeroPedido.get<double>() : 0;
            if (const json::Json* ordem = membro(item, "ordemCarregamento"); ordem && !ordem->is_null()) {
                const json::Json v = json::decimalFromText(json::text(*ordem));
                ordemCarregamento = v.is_number() ? v.get<double>() : 0;
            }
            // The company is checked first, so an order that is not ours is not reported as
            // linked. Rejecting an item does not stop the route: the others are still loaded.
            if (PedidoForaDaEmpresa(APlaca, vCodigoEmpresa, pedido) || PedidoJaVinculado(APlaca, vCodigoEmpresa, pedido)) {
                registra(QStringLiteral("Atualização de Ítens Rotas Pendente"));
                continue;
            }
            if (PedidoCancelado(APlaca, vCodigoEmpresa, pedido, vSequencialRomaneio)) {
                registra(QStringLiteral("O Pedido ") + inteiroTexto(pedido) + QStringLiteral(" está cancelado e não será vinculado ao Romaneio ")
                         + inteiroTexto(vSequencialRomaneio));
                continue;
            }
            // Two writes per accepted order: this row keeps what the router returned, with plate
            // and loading order, and the UPDATE after it is what puts the order on the load.
            executa(QStringLiteral("INSERT INTO talvo_ven.retorno_roteirizador_pedido (id_retorno_roteirizador_pedido, "
                                   "id_retorno_roteirizador, codigo_empresa, placa, ordem_carregamento, sequencial_pedido) "
                                   "VALUES (:id, :retorno, :empresa, :placa, :ordem, :pedido)"),
                    {{QStringLiteral("id"), Sequence(QStringLiteral("TALVO_VEN.SQ_RETORNO_ROTEIRIZADOR_PEDIDO"))},
                     {QStringLiteral("retorno"), idRetornoRoterizador},
                     {QStringLiteral("empresa"), vCodigoEmpresa},
                     {QStringLiteral("placa"), APlaca},
                     {QStringLiteral("ordem"), ordemCarregamento},
                     {QStringLiteral("pedido"), pedido}});
            executa(QStringLiteral("UPDATE talvo_ven.pedido SET sequencial_romaneio = :romaneio, usuario_inclusao_romaneio = "
                                   ":usuario, data_inclusao_romaneio = :data WHERE sequencial_pedido = :pedido"),
                    {{QStringLiteral("romaneio"), vSequencialRomaneio},
                     {QStringLiteral("usuario"), frame::UsuarioBanco()},
                     {QStringLiteral("data"), frame::DataServidor()},
                     {QStringLiteral("pedido"), pedido}});
            registra(QStringLiteral("Atualização de Ítens Rotas Concluído"));
        }
        // True even if each item was rejected; the load then exists without orders, and the log
        // rows say why.
        return true;
    } catch (const std::exception&) {
        falha(restResponse.status, QStringLiteral("obterRotas"), c.body, QStringLiteral("Atualização de Ítens Rotas Pendente"));
        exibirLog(QStringLiteral("Atenção! Falha na Atualização de Ítens Rotas - ") + motivoFalha()
                      + QStringLiteral(", verifique no console de integração"),
                  Qt::red);
        // The open transaction also holds the load and the return row written by obterRotas, so
        // the whole route is undone, not only its items.
        if (banco.InTransaction())
            banco.Rollback();
        ui::Abort();
    }
}

// Both cancellations share this course. For a route the provider is first asked to cancel the
// route and, once it has agreed, the function runs again through cancelarPedido for the orders;
// that inner run has rota false, so it goes no deeper.
bool TF_IntegracaoMonitoramentoViagens::cancelaRotaOuPedido(double AIdAPI, const QString& ARecurso, bool rota)
{
    exibirLog(rota ? QStringLiteral("Cancelando Rota...") : QStringLiteral("Cancelando Pedidos..."), Qt::black);
    const QString rotulo = rota ? QStringLiteral("cancelarRota") : QStringLiteral("cancelarPedido");
    const QString pendente = QStringLiteral("Cancelamento da Roteirização Pendente");
    const QString mensagem = rota ? QStringLiteral("Atenção! Falha no Cancelamento da Roteirização - ")
                                  : QStringLiteral("Atenção! Falha na Atualização do Veículo - ");
    // Checked before anything is sent; a resource that fails the check ends the cancellation at
    // once.
    if (!verificaRecurso(AIdAPI, ARecurso, rotulo))
        ui::Abort();
    Chamada c;
    c.method = QStringLiteral("PUT");
    // With no return chosen the provider would be asked to cancel route "0".
    if (vidRetornoRoteirizador == 0) {
        // No call was made, hence the HTTP status 0 in the record.
        falha(0, rotulo, c.body, pendente);
        exibirLog(QStringLiteral("Nenhum retorno de roteirização selecionado para cancelar."), Qt::red);
        ui::Abort();
    }
    // Route and order resources use the same placeholder, filled with the chosen return's id as
    // whole digits without an exponent.
    c.url = recurso().replace(QStringLiteral(":roteiro_integracao_ravex"), inteiroTexto(vidRetornoRoteirizador));
    try {
        envia(c);
        // Kept as a copy because cancelling the orders makes another call; the log row below must
        // still carry the reply to this one.
        const QString resposta = restResponse.text();
        if (restResponse.status != 200 || getCamposJsonString(resposta, QStringLiteral("success")) != u"true")
            ui::Abort();
        vStatusCode = 200;
        if (rota && !cancelarPedido(AIdAPI, QStringLiteral("cancelarPedido")))
            return true;
        // Shown by the order run only, so a route cancelled with its orders shows the line once.
        if (!rota)
            exibirLog(QStringLiteral("Roteirização Cancelada com sucesso..."), Qt::darkGreen);
        // The vehicle query need not be open when a route is cancelled, so its code is read only
        // if it is active and the row's key is left empty otherwise.
        GravaLogIntegracaoViagem(ARecurso, 0, json::findFieldText(resposta, QStringLiteral("data")), resposta, c.body,
                                 Q_Veiculo.Active() ? campo(Q_Veiculo, "CODIGO_EQUIPAMENTO") : QString(), vStatusCode, AIdAPI);
        return true;
    } catch (const std::exception&) {
        falha(restResponse.status, rotulo, c.body, pendente);
        exibirLog(mensagem + motivoFalha() + QStringLiteral(", verifique no console de integração"), Qt::red);
        ui::Abort();
    }
}

bool TF_IntegracaoMonitoramentoViagens::cancelarRota(double AIdAPI, const QString& ARecurso)
{
    return cancelaRotaOuPedido(AIdAPI, ARecurso, true);
}

bool TF_IntegracaoMonitoramentoViagens::cancelarPedido(double AIdAPI, const QString& ARecurso)
{
    return cancelaRotaOuPedido(AIdAPI, ARecurso, false);
}

} // namespace talvo::integrations

// ---------------------------------------------------------------------------------------
// Invoiced trip

namespace talvo::integrations {
namespace {

// The same format as the version that reads a field, for a time already at hand. Here too the "Z"
// is added without converting the time.
QString isoZ(const QDateTime& t)
{
    return t.toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss.zzz")) + u'Z';
}

// Asks for NULL itself, where campo answers with text. A column the query does not have counts as
// null, so a misspelt id column would make each record look unsent.
bool nulo(db::Query& q, const char* nome)
{
    db::Field* f = q.FindField(QString::fromLatin1(nome));
    return !f || f->IsNull();
}

// NULL and a missing column both give 0, so a caller cannot tell them from a stored 0.
double valor(db::Query& q, const char* nome)
{
    db::Field* f = q.FindField(QString::fromLatin1(nome));
    return f && !f->IsNull() ? f->AsFloat() : 0;
}

} // namespace

// Looks the load up at the provider by its own number before anything is sent. The result does not
// say whether it was found; whether the trip must be sent is decided by EnviaViagemFaturadaRavex
// from the id stored in the database.
bool TF_IntegracaoMonitoramentoViagens::localizarViagemFaturadaIdentificador(double AIdAPI, const QString& ARecurso)
{
    PassoRavex p = PassoRavex::deViagem();
    p.inicio = QStringLiteral("Localizando Viagem Faturada");
    p.rotulo = QStringLiteral("localizarViagemFaturadaIdentificador");
    p.metodo = QStringLiteral("GET");
    p.sufixo = campo(Q_ViagemFaturada, "identificador");
    p.bandeira = true;
    p.sucesso = [this, ARecurso, AIdAPI](const QString& resposta, const QString& envio) {
        exibirLog(QStringLiteral("Viagem Faturada encontrada"), Qt::darkGreen);
        GravaLogIntegracaoViagem(ARecurso, 0, QStringLiteral("Localiza Viagem Faturada"), resposta, envio,
                                 campo(Q_ViagemFaturada, "identificador"), 200, AIdAPI);
    };
    // Not found is the normal case for a load not sent yet: a highlighted line, no error flag, and
    // the step gives true so that the sending can follow.
    p.recusa = [this](const QString&) { exibirLog(QStringLiteral("Viagem Faturada não encontrada"), corDestaque); };
    p.identificadorFalha = QStringLiteral("Localiza Viagem Faturada Pendente");
    p.mensagemFalha = QStringLiteral("Atenção! Falha no Localiza Viagem Faturada - ");
    p.fimMensagem = QStringLiteral(", verifique no console de integração");
    return passoRavex(AIdAPI, ARecurso, p);
}

// Registers the load as a trip and stores the provider's id on it. The deliveries and invoices are
// addressed under that id, so this has to succeed before they are sent.
bool TF_IntegracaoMonitoramentoViagens::enviarViagemFaturada(double AIdAPI, const QString& ARecurso)
{
    PassoRavex p = PassoRavex::deViagem();
    p.inicio = QStringLiteral("Enviando Viagem Faturada");
    p.rotulo = QStringLiteral("enviarViagemFaturada");
    p.bandeira = true;
    p.corpo = [this] {
        db::Query& q = Q_ViagemFaturada;
        json::Json j = json::Json::object();
        j["identificador"] = s(campo(q, "Identificador"));
        // The estimate is taken from the database server's clock at the moment of sending, from
        // now to one day later, and not from the dates the query brings.
        j["estimativaInicio"] = s(isoZ(frame::DataServidor()));
        j["estimativaFim"] = s(isoZ(frame::DataServidor().addDays(1)));
        j["temperaturaMinima"] = s(campo(q, "temperaturaMinima"));
        j["temperaturaMaxima"] = s(campo(q, "temperaturaMaxima"));
        j["produto"] = "";
        j["observacoes"] = "";
        j["tipo"] = s(campo(q, "tipo"));
        j["pesoBrutoTotal"] = s(ponto(campo(q, "pesoBrutoTotal")));
        j["pesoLiquidoTotal"] = s(ponto(campo(q, "pesoLiquidoTotal")));
        j["valor"] = s(ponto(campo(q, "valor")));
        j["numeroOrdemCarregamento"] = "";
        j["kmEstimado"] = s(campo(q, "kmEstimado"));
        j["quantidadeCaixas"] = s(campo(q, "quantidadeCaixas"));
        j["possuiOrdemEspecial"] = false;
        j["divisaoEmpresarial"] = s(campo(q, "divisaoEmpresarial"));
        j["computarIndicador"] = true;
        // These members have the same name as their column, so a list is enough. The members
        // around the loops have column names spelt differently and are set one by one.
        for (const char* m : {"origemId", "destinoId", "tabelaFreteId", "motoristaId"})
            j[m] = s(campo(q, m));
        j["embarcadorId"] = s(campo(q, "Id_Embarcador_Ravex"));
        for (const char* m : {"unidadeId", "cooperativaId", "transportadoraId", "veiculoId", "viagemPlanejadaId"})
            j[m] = s(campo(q, m));
        j["projetoId"] = s(campo(q, "projetoID"));
        return j;
    };
    p.sucesso = [this, ARecurso, AIdAPI](const QString& resposta, const QString& envio) {
        // Stored under vSequencialRomaneio, so that field must match the row open in
        // Q_ViagemFaturada. A later run reads the id and does not send the trip a second time.
        executa(QStringLiteral("UPDATE talvo_ven.romaneio SET id_viagem_monitoramento = :id "
                               "WHERE sequencial_romaneio = :chave"),
                {{QStringLiteral("id"), idOuNulo(escalar(resposta, "data"))}, {QStringLiteral("chave"), vSequencialRomaneio}});
        exibirLog(QStringLiteral("Viagem Faturada enviada com sucesso"), Qt::darkGreen);
        GravaLogIntegracaoViagem(ARecurso, 0, QStringLiteral("Confirmação de Envio de Viagem Faturada Concluído"), resposta,
                                 envio, QString(), 200, AIdAPI);
    };
    // The reply is shown as it came. The step still gives true after a handled refusal, so vErro
    // is what makes EnviaViagemFaturadaRavex stop.
    p.recusa = [this](const QString& resposta) {
        exibirLog(resposta, Qt::red);
        vErro = true;
    };
    p.identificadorFalha = QStringLiteral("Envio de Viagem Faturada Pendente");
    p.mensagemFalha = QStringLiteral("Atenção! Falha no Envio de Viagem Faturada - ");
    return passoRavex(AIdAPI, ARecurso, p);
}

// Asks whether the trip already has a delivery at this customer. The answer is only shown and
// logged; whether the delivery is sent depends on the id stored on the order.
bool TF_IntegracaoMonitoramentoViagens::localizarEntrega(double AIdAPI, const QString& ARecurso)
{
    PassoRavex p = PassoRavex::deViagem();
    p.rotulo = QStringLiteral("localizarEntrega");
    p.metodo = QStringLiteral("GET");
    // Both values are read when the step is set up, so Q_Entregas must already stand on the
    // delivery in question.
    p.trocas = {{QStringLiteral(":id_viagem_monitoramento"), campo(Q_ViagemFaturada, "id_monitoramento")},
                {QStringLiteral(":id_integracao_ravex_pedido"), campo(Q_Entregas, "pontoReferenciaID")}};
    p.bandeira = true;
    p.sucesso = [this, ARecurso, AIdAPI](const QString& resposta, const QString& envio) {
        exibirLog(QStringLiteral("Entrega encontrada"), Qt::darkGreen);
        GravaLogIntegracaoViagem(ARecurso, 0, QStringLiteral("Localiza Entrega"), resposta, envio,
                                 campo(Q_ViagemFaturada, "identificador"), 200, AIdAPI);
    };
    p.recusa = [this](const QString&) { exibirLog(QStringLiteral("Entrega não encontrada"), corDestaque); };
    p.identificadorFalha = QStringLiteral("Localiza Entrega Pendente");
    p.mensagemFalha = QStringLiteral("Atenção! Falha no Localiza Entrega - ");
    p.fimMensagem = QStringLiteral(", verifique no console de integração");
    return passoRavex(AIdAPI, ARecurso, p);
}

// Adds the current order to the trip as a delivery. The body comes from the row in Q_Entregas and
// the UPDATE's key from vSequencialPedido, so the caller sets the field from that same row.
bool TF_IntegracaoMonitoramentoViagens::enviarEntrega(double AIdAPI, const QString& ARecurso)
{
    PassoRavex p = PassoRavex::deViagem();
    p.rotulo = QStringLiteral("enviarEntrega");
    p.trocas = {{QStringLiteral(":id_viagem_monitoramento"), campo(Q_ViagemFaturada, "id_monitoramento")}};
    p.bandeira = true;
    p.corpo = [this] {
        db::Query& q = Q_Entregas;
        json::Json j = json::Json::object();
        j["sequencia"] = s(campo(q, "Sequencia"));
        j["quantidadeEstimadaNotasFiscais"] = s(campo(q, "quantidadeEstimadaNotasFiscais"));
        j["latitude"] = s(campo(q, "latitude"));
        j["longitude"] = s(campo(q, "longitude"));
        // Sent as JSON null and not as empty text: no time window or appointment is given for the
        // delivery.
        j["dataEstimadaInicioEntrega"] = nullptr;
        j["dataEstimadaFimEntrega"] = nullptr;
        j["pesoBruto"] = s(ponto(campo(q, "PESO_BRUTO")));
        j["pesoLiquido"] = s(ponto(campo(q, "PESO_LIQUIDO")));
        j["cubagem"] = 0;
        j["tipoCliente"] = s(campo(q, "tipoCliente"));
        j["cidade"] = s(campo(q, "CIDADE"));
        j["bairro"] = s(campo(q, "BAIRRO"));
        j["pontoReferenciaId"] = s(campo(q, "pontoReferenciaID"));
        j["agendamentoDataHora"] = nullptr;
        return j;
    };
    p.sucesso = [this, ARecurso, AIdAPI](const QString& resposta, const QString& envio) {
        // The delivery's id is stored on the order. The invoice query joins the order and brings
        // it back as numeroPedido, which is how each invoice finds its delivery.
        executa(QStringLiteral("UPDATE talvo_ven.pedido SET id_entrega_monitoramento = :id WHERE sequencial_pedido = :chave"),
                {{QStringLiteral("id"), idOuNulo(escalar(resposta, "data"))}, {QStringLiteral("chave"), vSequencialPedido}});
        exibirLog(QStringLiteral("Entrega enviada com sucesso"), Qt::darkGreen);
        GravaLogIntegracaoViagem(ARecurso, 0, QStringLiteral("Confirmação de Envio de Entrega Concluído"), resposta, envio,
                                 numero(vSequencialPedido), 200, AIdAPI);
    };
    // As with the trip, the refusal is shown and marked in vErro; the invoices are then not sent.
    p.recusa = [this](const QString& resposta) {
        exibirLog(resposta, Qt::red);
        vErro = true;
    };
    p.identificadorFalha = QStringLiteral("Envio de Entrega Pendente");
    p.mensagemFalha = QStringLiteral("Atenção! Falha no Envio de Entrega - ");
    return passoRavex(AIdAPI, ARecurso, p);
}

// Opens the items of the invoice in vSequencialNota, which the caller must set first. It is called
// again after each change of invoice, and it closes the query first so that the new parameters
// take effect.
void TF_IntegracaoMonitoramentoViagens::abreItensNotaFiscal()
{
    Q_ItensNotasFiscais.Close();
    Q_ItensNotasFiscais.ParamByName(QStringLiteral("id_nota_fiscal"))->SetAsFloat(vSequencialNota);
    Q_ItensNotasFiscais.ParamByName(QStringLiteral("sequencial_romaneio"))->SetAsFloat(vSequencialRomaneio);
    Q_ItensNotasFiscais.ParamByName(QStringLiteral("codigo_empresa"))->SetAsInteger(vCodigoEmpresa);
    Q_ItensNotasFiscais.Open();
}

// Sends one invoice and then its items. The caller's walk over Q_NotasFiscais goes on afterwards,
// so the query must be back on the same invoice when this returns.
bool TF_IntegracaoMonitoramentoViagens::enviarNotasFiscais(double AIdAPI, const QString& ARecurso)
{
    PassoRavex p = PassoRavex::deViagem();
    p.rotulo = QStringLiteral("enviarNotasFiscais");
    // The invoice goes under its own order's delivery, whichever delivery row is current.
    p.trocas = {{QStringLiteral(":id_viagem_monitoramento"), campo(Q_NotasFiscais, "id_viagem_monitoramento")},
                {QStringLiteral(":id_entrega_monitoramento"), campo(Q_NotasFiscais, "numeroPedido")}};
    p.corpo = [this] {
        db::Query& q = Q_NotasFiscais;
        json::Json j = json::Json::object();
        j["sequencia"] = s(campo(q, "Sequencia"));
        j["numero"] = s(campo(q, "numero"));
        j["serie"] = s(campo(q, "serie"));
        j["tipoOperacao"] = s(campo(q, "tipoOcorrencia"));
        j["estimativaInicio"] = nullptr;
        j["estimativaFim"] = nullptr;
        j["pesoBruto"] = s(ponto(campo(q, "pesoBruto")));
        j["pesoLiquido"] = s(ponto(campo(q, "pesoLiquido")));
        j["cubagem"] = 0;
        j["valor"] = s(ponto(campo(q, "valor")));
        j["quantidadeCaixas"] = s(ponto(campo(q, "quantidadeCaixas")));
        j["observacoes"] = nullptr;
        j["numeroOrdem"] = nullptr;
        j["ordemEspecial"] = false;
        // The three CT-e members are left out altogether when no authorised CT-e carries the
        // invoice. The test also keeps isoZ from sending the zero date for a missing issue date.
        if (!nulo(q, "numeroCte")) {
            j["numeroCte"] = s(campo(q, "numeroCte"));
            j["dataEmissaoCte"] = s(isoZ(q, "dataEmissaoCte"));
            j["valorCte"] = s(ponto(campo(q, "valorCte")));
        }
        // The column alias is spelt remetendeid in the query as well. Changing only one side would
        // send an empty sender, because campo does not report an unknown column.
        j["remetenteId"] = s(campo(q, "remetendeId"));
        j["quantidadeEstimadaItens"] = s(ponto(campo(q, "quantidadeEstimadaItens")));
        j["gerenteId"] = 0;
        j["supervisorId"] = 0;
        j["vendedorId"] = 0;
        // Despite its name, the column holds the provider's id of the order's delivery, not the
        // order's number; the address above uses the same one.
        j["numeroPedido"] = s(campo(q, "numeroPedido"));
        return j;
    };
    p.sucesso = [this, ARecurso, AIdAPI](const QString& resposta, const QString& envio) {
        // Must be stored before the queries are reopened below, because the items are sent under
        // this id.
        executa(QStringLiteral("UPDATE talvo_nfe.nota_fiscal SET id_integracao_monitoramento = :id "
                               "WHERE id_nota_fiscal = :chave"),
                {{QStringLiteral("id"), idOuNulo(escalar(resposta, "data"))}, {QStringLiteral("chave"), vSequencialNota}});
        exibirLog(QStringLiteral("Nota Fiscal enviada com sucesso"), Qt::darkGreen);
        GravaLogIntegracaoViagem(ARecurso, 0, QStringLiteral("Confirmação de Envio de Nota Fiscal Concluído"), resposta,
                                 envio, numero(vSequencialNota), 200, AIdAPI);
    };
    p.identificadorFalha = QStringLiteral("Envio de Notas Fiscais Pendente");
    p.mensagemFalha = QStringLiteral("Atenção! Falha no Envio de Notas Fiscais - ");
    if (!passoRavex(AIdAPI, ARecurso, p))
        return false;

    // Reopened with the new id, back on the invoice just sent: its items go under it and the
    // window's walk goes on with the next invoice.
    openQuerys(QStringLiteral("MonitoramentoRavex"));
    Q_NotasFiscais.First();
    // Reopening put the query back at its start, so the invoice is searched for again by its key.
    // If it is no longer among the rows, the loop ends at the end of the query.
    while (!Q_NotasFiscais.Eof() && valor(Q_NotasFiscais, "id_nota_fiscal") != vSequencialNota)
        Q_NotasFiscais.Next();
    abreItensNotaFiscal();
    exibirLog(QStringLiteral("Enviando Itens da Nota Fiscal"), Qt::black);
    for (Q_ItensNotasFiscais.First(); !Q_ItensNotasFiscais.Eof(); Q_ItensNotasFiscais.Next()) {
        const QString item = campo(Q_ItensNotasFiscais, "id_item_nota");
        // Only items without a provider id are sent; the others are just reported, so a repeated
        // run does not send an item twice.
        if (nulo(Q_ItensNotasFiscais, "id_integracao_monitoramento")) {
            vSequencialItemNota = valor(Q_ItensNotasFiscais, "id_item_nota");
            exibirLog(QStringLiteral("Item Nota Fiscal: ") + item, Qt::black);
            if (!enviarItensNotasFiscais(AIdAPI, QStringLiteral("enviarItensNotasFiscais")))
                break;
        } else {
            exibirLog(QStringLiteral("Item Nota Fiscal: ") + item + QStringLiteral(" já está integrado com Ravex"),
                      corDestaque);
        }
    }
    // True even when an item failed, because the invoice itself went through. Its id is stored
    // now, so on the next run EnviaViagemFaturadaRavex takes the branch for integrated invoices
    // and sends the items still pending.
    return true;
}

// Sends the current item. The address needs three ids from Q_NotasFiscais (trip, delivery,
// invoice), so that query must stand on the item's invoice and have been opened after the
// invoice's id was stored.
bool TF_IntegracaoMonitoramentoViagens::enviarItensNotasFiscais(double AIdAPI, const QString& ARecurso)
{
    PassoRavex p = PassoRavex::deViagem();
    p.rotulo = QStringLiteral("enviarItensNotasFiscais");
    // Under the item's own invoice and that invoice's delivery.
    p.trocas = {{QStringLiteral(":id_viagem_monitoramento"), campo(Q_NotasFiscais, "id_viagem_monitoramento")},
                {QStringLiteral(":id_entrega_monitoramento"), campo(Q_NotasFiscais, "numeroPedido")},
                {QStringLiteral(":id_integracao_monitoramento_nota"), campo(Q_NotasFiscais, "id_monitoramento_nota")}};
    // Amounts and weights pass through ponto for the decimal point; the two dates go as JSON null.
    p.corpo = [this] {
        db::Query& q = Q_ItensNotasFiscais;
        json::Json j = json::Json::object();
        j["sequencia"] = s(campo(q, "Sequencia"));
        j["referenciaItem"] = s(campo(q, "referenciaItem"));
        j["descricaoItem"] = s(campo(q, "descricaoItem"));
        j["unidade"] = s(campo(q, "unidade"));
        j["valorUnitario"] = s(ponto(campo(q, "valorUnitario")));
        j["quantidade"] = s(ponto(campo(q, "quantidade")));
        j["pesoBruto"] = s(ponto(campo(q, "pesoBruto")));
        j["pesoLiquido"] = s(ponto(campo(q, "pesoLiquido")));
        j["prioridade"] = s(campo(q, "prioridade"));
        j["validoAte"] = nullptr;
        j["dataFabricacao"] = nullptr;
        j["produtoId"] = s(campo(q, "produtoId"));
        return j;
    };
    p.sucesso = [this, ARecurso, AIdAPI](const QString& resposta, const QString& envio) {
        // The key is vSequencialItemNota, which both item loops set just before the call from the
        // row whose data is sent.
        executa(QStringLiteral("UPDATE talvo_nfe.item_nota SET id_integracao_monitoramento = :id WHERE id_item_nota = :chave"),
                {{QStringLiteral("id"), idOuNulo(escalar(resposta, "data"))}, {QStringLiteral("chave"), vSequencialItemNota}});
        exibirLog(QStringLiteral("Itens da Nota Fiscal enviado com sucesso..."), Qt::darkGreen);
        GravaLogIntegracaoViagem(ARecurso, 0, QStringLiteral("Envio Itens da Nota Fiscal Concluído"), resposta, envio,
                                 numero(vSequencialItemNota), 200, AIdAPI);
    };
    // The reply is shown but vErro is not set, and the step gives true. So the loop goes on with
    // the next item, and the refused one keeps its empty id and is tried again on a later run.
    p.recusa = [this](const QString& resposta) { exibirLog(resposta, Qt::red); };
    p.identificadorFalha = QStringLiteral("Envio de Itens da Nota Fiscal Pendente");
    p.mensagemFalha = QStringLiteral("Atenção! Falha no Envio de Itens da Nota Fiscal - ");
    return passoRavex(AIdAPI, ARecurso, p);
}

// Cancels the trip at the provider and then clears the ids stored for it, so the load can be sent
// again as a new trip. The ids are cleared only after the provider has agreed.
bool TF_IntegracaoMonitoramentoViagens::cancelarViagemFaturada(double AIdAPI, const QString& ARecurso)
{
    exibirLog(QStringLiteral("Cancelando Viagem Faturada"), Qt::black);
    // Opened before the step is set up, because the trip's id for the address is read from this
    // query a few lines below.
    abreRomaneio(Q_ViagemFaturada);
    PassoRavex p = PassoRavex::deViagem();
    p.rotulo = QStringLiteral("cancelarViagemFaturada");
    p.metodo = QStringLiteral("PUT");
    p.trocas = {{QStringLiteral(":id_viagem_monitoramento"), campo(Q_ViagemFaturada, "id_monitoramento")}};
    p.corpo = [] {
        json::Json j = json::Json::object();
        j["motivoId"] = 20020;
        return j;
    };
    p.sucesso = [this, ARecurso, AIdAPI](const QString& resposta, const QString& envio) {
        // With this id gone, the invoiced trip query gives '0' for the load, which
        // EnviaViagemFaturadaRavex takes as "not sent".
        executa(QStringLiteral("UPDATE talvo_ven.romaneio SET id_viagem_monitoramento = NULL WHERE sequencial_romaneio = :chave"),
                {{QStringLiteral("chave"), vSequencialRomaneio}});
        openQuerys(QStringLiteral("MonitoramentoRavex"));
        // The deliveries and, below, the invoices and their items are cleared too. An id left on
        // one of them would make the next sending skip it, although it belonged to the cancelled
        // trip.
        for (Q_Entregas.First(); !Q_Entregas.Eof(); Q_Entregas.Next()) {
            vSequencialPedido = valor(Q_Entregas, "sequencial_pedido");
            executa(QStringLiteral("UPDATE talvo_ven.pedido SET id_entrega_monitoramento = NULL WHERE sequencial_pedido = :chave"),
                    {{QStringLiteral("chave"), vSequencialPedido}});
        }
        for (Q_NotasFiscais.First(); !Q_NotasFiscais.Eof(); Q_NotasFiscais.Next()) {
            // Set before abreItensNotaFiscal, which opens the items of the invoice in this field.
            // These loops reuse the class's shared fields and leave them on the last rows visited.
            vSequencialNota = valor(Q_NotasFiscais, "id_nota_fiscal");
            executa(QStringLiteral("UPDATE talvo_nfe.nota_fiscal SET id_integracao_monitoramento = NULL "
                                   "WHERE id_nota_fiscal = :chave"),
                    {{QStringLiteral("chave"), vSequencialNota}});
            abreItensNotaFiscal();
            for (Q_ItensNotasFiscais.First(); !Q_ItensNotasFiscais.Eof(); Q_ItensNotasFiscais.Next()) {
                vSequencialItemNota = valor(Q_ItensNotasFiscais, "id_item_nota");
                executa(QStringLiteral("UPDATE talvo_nfe.item_nota SET id_integracao_monitoramento = NULL "
                                       "WHERE id_item_nota = :chave"),
                        {{QStringLiteral("chave"), vSequencialItemNota}});
            }
        }
        exibirLog(QStringLiteral("Viagem Faturada cancelada com sucesso"), Qt::darkGreen);
        GravaLogIntegracaoViagem(ARecurso, 0, QStringLiteral("Cancelamento Viagem Faturada Concluído"), resposta, envio,
                                 QString(), 200, AIdAPI);
    };
    // The step gives true in either case, so the caller learns of a refusal only from the red
    // line; the stored ids stay as they were.
    p.recusa = [this](const QString& resposta) {
        // Only an explicit refusal is shown; any other answer changes nothing.
        if (getCamposJsonString(resposta, QStringLiteral("success")) == u"false")
            exibirLog(resposta, Qt::red);
    };
    p.identificadorFalha = QStringLiteral("Envio de Viagem Faturada Pendente");
    p.mensagemFalha = QStringLiteral("Atenção! Falha no Cancelamento da Viagem Faturada - ");
    return passoRavex(AIdAPI, ARecurso, p);
}

// Sends the load in three passes: the trip, then its deliveries, then its invoices with their
// items. Each level is addressed under the id of the one above, so the queries are reopened
// between passes. What already has an id is skipped, which lets a run that stopped be repeated.
void TF_IntegracaoMonitoramentoViagens::EnviaViagemFaturadaRavex(double AIdAPI)
{
    abreRomaneio(Q_ViagemFaturada);
    if (!localizarViagemFaturadaIdentificador(AIdAPI, QStringLiteral("localizarViagemFaturadaIdentificador")))
        return;
    const QString viagem = campo(Q_ViagemFaturada, "id_monitoramento");
    // The query replaces a missing trip id with '0', so both '0' and empty text mean the trip has
    // not been sent.
    if (viagem.isEmpty() || viagem == u"0") {
        if (!enviarViagemFaturada(AIdAPI, QStringLiteral("enviarViagemFaturada")))
            return;
    } else {
        exibirLog(QStringLiteral("Viagem já está integrado com Ravex"), corDestaque);
    }
    // Needed besides the results above: a refused trip gives true and only sets vErro. Without
    // this test the deliveries would be sent under a trip that does not exist.
    if (vErro)
        return;
    // Reopened after the trip's id was stored, so that the rows read from here on can carry it.
    openQuerys(QStringLiteral("MonitoramentoRavex"));
    for (Q_Entregas.First(); !Q_Entregas.Eof(); Q_Entregas.Next()) {
        // Set before the step, which uses it as the key when it stores the delivery's id and in
        // the log row.
        vSequencialPedido = valor(Q_Entregas, "sequencial_pedido");
        const QString pedido = numero(vSequencialPedido);
        exibirLog(QStringLiteral("Localizando Entrega: ") + pedido, Qt::black);
        // False only on a failure. A delivery that is not found gives true, and the code goes on
        // to send it.
        if (!localizarEntrega(AIdAPI, QStringLiteral("localizarEntrega")))
            return;
        exibirLog(QStringLiteral("Enviando Entrega"), Qt::black);
        if (!nulo(Q_Entregas, "id_entrega_monitoramento") || vErro) {
            exibirLog(vSequencialPedido == 0
                          ? QStringLiteral("Entrega já está integrado com Ravex")
                          : QStringLiteral("Entrega do pedido: ") + pedido + QStringLiteral(" já está integrado com Ravex"),
                      corDestaque);
        } else {
            exibirLog(QStringLiteral("Entrega do pedido: ") + pedido, Qt::black);
            if (!enviarEntrega(AIdAPI, QStringLiteral("enviarEntregas")))
                return;
        }
    }
    // A refused delivery does not end the loop by itself but leaves vErro set; here it keeps the
    // invoices from being sent under a delivery that was not made.
    if (vErro)
        return;
    // Brings in the delivery ids just stored. Each invoice row carries its order's delivery id as
    // numeroPedido, and with the old rows that would still be empty.
    openQuerys(QStringLiteral("MonitoramentoRavex"));
    exibirLog(QStringLiteral("Enviando Notas Fiscais"), Qt::black);
    for (Q_NotasFiscais.First(); !Q_NotasFiscais.Eof(); Q_NotasFiscais.Next()) {
        const QString nota = QStringLiteral("Nota Fiscal Documento: ") + campo(Q_NotasFiscais, "numero")
            + QStringLiteral(" Série: ") + campo(Q_NotasFiscais, "serie");
        // Both branches need it: enviarNotasFiscais uses it to store the id and to find its row
        // again, and abreItensNotaFiscal uses it to open the items.
        vSequencialNota = valor(Q_NotasFiscais, "id_nota_fiscal");
        if (nulo(Q_NotasFiscais, "id_monitoramento_nota")) {
            exibirLog(nota, Qt::black);
            if (!enviarNotasFiscais(AIdAPI, QStringLiteral("enviarNotasFiscais")))
                return;
            // The items were already handled inside enviarNotasFiscais, which also left the query
            // on this invoice, so the loop's Next moves to the following one.
            continue;
        }
        exibirLog(nota + QStringLiteral(" já está integrado com Ravex"), corDestaque);
        // The invoice has its id, but an earlier run may have stopped among its items, so these
        // are gone through and the ones without an id are sent.
        abreItensNotaFiscal();
        exibirLog(QStringLiteral("Verificando Itens Pendentes de Nota Fiscal Integrada"), Qt::black);
        for (Q_ItensNotasFiscais.First(); !Q_ItensNotasFiscais.Eof(); Q_ItensNotasFiscais.Next()) {
            const QString item = campo(Q_ItensNotasFiscais, "id_item_nota");
            if (nulo(Q_ItensNotasFiscais, "id_integracao_monitoramento")) {
                vSequencialItemNota = valor(Q_ItensNotasFiscais, "id_item_nota");
                exibirLog(QStringLiteral("Item Nota Fiscal: ") + item, Qt::black);
                // Here a failed item ends the whole run, while in enviarNotasFiscais it ends only
                // that invoice's items.
                if (!enviarItensNotasFiscais(AIdAPI, QStringLiteral("enviarItensNotasFiscais")))
                    return;
            } else {
                exibirLog(QStringLiteral("Item Nota Fiscal: ") + item + QStringLiteral(" já está integrado com Ravex"),
                          corDestaque);
            }
        }
    }
    exibirLog(QStringLiteral("Notas Fiscal Concluída"), Qt::darkGreen);
}

} // namespace talvo::integrations
