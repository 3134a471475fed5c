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

QString campo(db::Query& q, const char* nome)
{
    db::Field* f = q.FindField(QString::fromLatin1(nome));
    return f && !f->IsNull() ? f->AsString() : QString();
}

} // namespace

// The table and key the provider's ids of the order's address go to.
void TF_IntegracaoMonitoramentoViagens::gravaIdRavex(const char* coluna, const QString& id)
{
    const bool local = campo(Q_Pedido, "identificaUF") == u"localEntrega"
        && !campo(Q_Pedido, "sequencial_local_entrega").isEmpty();
    const QString sql = local
        ? QStringLiteral("UPDATE talvo_fin.local_entrega SET %1 = :id WHERE sequencial_local_entrega = :chave")
        : QStringLiteral("UPDATE talvo_fin.cliente SET %1 = :id WHERE codigo_cliente = :chave");
    executa(sql.arg(QString::fromLatin1(coluna)),
            {{QStringLiteral("id"), id},
             {QStringLiteral("chave"), campo(Q_Pedido, local ? "sequencial_local_entrega" : "codigo_cliente")}});
}

bool TF_IntegracaoMonitoramentoViagens::ObterEstado(double AIdAPI, const QString& ARecurso)
{
    exibirLog(QStringLiteral("Buscando Estado..."), Qt::black);
    bool resultado = true;
    if (!verificaRecurso(AIdAPI, ARecurso, QStringLiteral("ObterEstado"))) {
        resultado = false;
        vErro = true;
    }
    if (vErro)
        return resultado;
    Chamada c;
    c.url = recurso().replace(QStringLiteral(":sigla"), campo(Q_Pedido, "UF")).replace(QStringLiteral(":pais"),
                                                                                       QStringLiteral("Brasil"));
    try {
        envia(c);
        const QString resposta = restResponse.text();
        if (restResponse.status == 200 && getCamposJsonString(resposta, QStringLiteral("success")) == u"true") {
            vStatusCode = 200;
            gravaIdRavex("id_uf_ravex", getCamposJsonString(resposta, QStringLiteral("id")));
            exibirLog(QStringLiteral("Estado encontrado com sucesso..."), Qt::darkGreen);
            GravaLogIntegracaoViagem(ARecurso, 0, QStringLiteral("ObterEstado"), resposta, c.body,
                                     campo(Q_Pedido, "sequencial_pedido"), 200, AIdAPI);
        } else {
            exibirLog(QStringLiteral("Estado não encontrada"), corDestaque);
        }
        return true;
    } catch (const std::exception&) {
        falha(restResponse.status, QStringLiteral("ObterEstado"), c.body, QStringLiteral("Localiza ObterEstado Pendente"));
        exibirLog(QStringLiteral("Atenção! Falha no ObterEstado - ") + restResponse.text()
                      + QStringLiteral(", verifique no console de integração"),
                  Qt::red);
        vErro = true;
        return false;
    }
}

bool TF_IntegracaoMonitoramentoViagens::ObterCidade(double AIdAPI, const QString& ARecurso)
{
    bool resultado = true;
    if (!verificaRecurso(AIdAPI, ARecurso, QStringLiteral("obterCidade"))) {
        resultado = false;
        vErro = true;
    }
    if (vErro)
        return resultado;
    exibirLog(QStringLiteral("Buscando Cidade..."), Qt::black);
    Chamada c;
    c.url = recurso()
                .replace(QStringLiteral(":estadoId"), campo(Q_Pedido, "id_uf_ravex"))
                .replace(QStringLiteral(":nome"), campo(Q_Pedido, "cidade"));
    try {
        envia(c);
        const QString resposta = restResponse.text();
        if (restResponse.status == 200 && getCamposJsonString(resposta, QStringLiteral("success")) == u"true") {
            vStatusCode = 200;
            gravaIdRavex("id_cidade_ravex", getCamposJsonString(resposta, QStringLiteral("id")));
            exibirLog(QStringLiteral("Cidade encontrado com sucesso..."), Qt::darkGreen);
            GravaLogIntegracaoViagem(ARecurso, 0, QStringLiteral("ObterCidade"), resposta, c.body,
                                     campo(Q_Pedido, "sequencial_pedido"), 200, AIdAPI);
        } else {
            exibirLog(QStringLiteral("Cidade não encontrada"), corDestaque);
        }
        return true;
    } catch (const std::exception&) {
        falha(restResponse.status, QStringLiteral("BuscarEstado"), c.body, QStringLiteral("Localiza Entrega Pendente"));
        exibirLog(QStringLiteral("Atenção! Falha no Localiza Entrega - ") + restResponse.text()
                      + QStringLiteral(", verifique no console de integração"),
                  Qt::red);
        vErro = true;
        return false;
    }
}

bool TF_IntegracaoMonitoramentoViagens::ObtemEstadoCidadePedido(double AIdAPI)
{
    openQuerys(QStringLiteral("EnviaPedidoRavex"));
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

const char* const kTipoVeiculo = TALVO_VEICULO_RAVEX(
    "e.numero_placa, (select max(e2.tara_kg) from talvo_fro.equipamento e2 where e2.codigo_tipo_frota = tf.codigo_tipo) tara,\n"
    "       tf.codigo_tipo, p.descricao nome",
    "tf.id_integracao_ravex", "", "");

const char* const kVeiculo = TALVO_VEICULO_RAVEX(
    "e.numero_placa placa, e.tara_kg tara, decode(e.tipo_rodado, '02', 2, '05', 2, 3) tipo_rodado,\n"
    "       e.codigo_equipamento, e.id_integracao_ravex equipamentoId",
    "p.id_integracao_ravex", "", "");

#undef TALVO_VEICULO_RAVEX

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

const char* const kPedidoIntegracao = R"(select id_pedido_integracao, situacao_integracao
  from talvo_ven.pedido_integracao
 where sequencial_pedido = :sequencial_pedido)";

QString numero(double v)
{
    return QString::number(v, 'g', 15);
}

// The first comma of a number's text becomes a point.
QString ponto(const QString& texto)
{
    QString t = texto;
    const qsizetype i = t.indexOf(u',');
    if (i >= 0)
        t[i] = u'.';
    return t;
}

// ISO 8601 with milliseconds and "Z"; a null date is the zero date.
QString isoZ(db::Query& q, const char* nome)
{
    db::Field* f = q.FindField(QString::fromLatin1(nome));
    QDateTime t(QDate(1899, 12, 30), QTime(0, 0));
    if (f && !f->IsNull())
        t = f->AsDateTime();
    return t.toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss.zzz")) + u'Z';
}

// The reply's member when it is a scalar; an object or array gives nothing.
QString escalar(const QString& resposta, const char* nome)
{
    const json::Json j = json::parse(resposta);
    if (!json::isValid(j))
        return {};
    const json::Json* f = json::findField(j, QString::fromLatin1(nome));
    if (!f || f->is_object() || f->is_array())
        return {};
    return json::text(*f);
}

std::string s(const QString& t)
{
    return t.toStdString();
}

QVariant idOuNulo(const QString& id)
{
    return id.isEmpty() ? QVariant() : QVariant(id);
}

} // namespace

struct TF_IntegracaoMonitoramentoViagens::RegistroRavex {
    QString inicio;                 // start line, black; empty: none
    QString rotulo;                 // label of the failure record and the checks
    QString metodo = QStringLiteral("POST");
    QString sufixo;                 // appended to the address
    QList<QPair<QString, QString>> trocas;  // placeholders of the address
    std::function<json::Json()> corpo;
    // On success: rows, green line and log entry; the reply is given.
    std::function<void(const QString& resposta, const QString& envio)> sucesso;
    QString identificadorFalha, mensagemFalha, fimMensagem = QStringLiteral(", verifique no console de integração");
    bool falhaDaFalso = false;      // failure path ends with false instead of the silent abort
    bool recusaDaFalso = false;     // a refused reply: false with no line, no record
    std::function<void()> recusa;   // a refused reply handled by the member (result true)
};

void TF_IntegracaoMonitoramentoViagens::preparaRavex()
{
    for (auto [q, sql] : std::initializer_list<std::pair<db::Query*, const char*>>{
             {&Q_TipoVeiculo, kTipoVeiculo},
             {&Q_Veiculo, kVeiculo},
             {&Q_ItemPedido, kItemPedido},
             {&Q_Peso, kPeso},
             {&Q_PedidoIntegracao, kPedidoIntegracao}}) {
        q->SetDatabaseName(QStringLiteral("Data_Base"));
        q->SQL().SetText(QString::fromUtf8(sql));
    }
}

bool TF_IntegracaoMonitoramentoViagens::registraRavex(double AIdAPI, const QString& ARecurso, const RegistroRavex& r)
{
    if (!r.inicio.isEmpty())
        exibirLog(r.inicio, Qt::black);
    if (!verificaRecurso(AIdAPI, ARecurso, r.rotulo))
        ui::Abort();
    Chamada c;
    c.method = r.metodo;
    c.url = recurso();
    for (const auto& [de, para] : r.trocas)
        c.url.replace(de, para);
    c.url += r.sufixo;
    try {
        if (r.corpo)
            c.body = json::toText(r.corpo());
        envia(c);
        const QString resposta = restResponse.text();
        if (restResponse.status == 200 && getCamposJsonString(resposta, QStringLiteral("success")) == u"true") {
            vStatusCode = 200;
            r.sucesso(resposta, c.body);
            return true;
        }
        if (r.recusaDaFalso)
            return false;
        if (r.recusa) {
            r.recusa();
            return true;
        }
        ui::Abort();
    } catch (const std::exception&) {
        falha(restResponse.status, r.rotulo, c.body, r.identificadorFalha);
        exibirLog(r.mensagemFalha + restResponse.text() + r.fimMensagem, Qt::red);
        if (r.falhaDaFalso)
            return false;
        ui::Abort();
    }
}

bool TF_IntegracaoMonitoramentoViagens::enviarTipoVeiculo(double AIdAPI, const QString& ARecurso)
{
    RegistroRavex r;
    r.inicio = QStringLiteral("Enviando Tipo Veículo...");
    r.rotulo = QStringLiteral("enviarTipoVeiculo");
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
        executa(QStringLiteral("UPDATE talvo_fro.tipo_frota SET id_integracao_ravex = :id WHERE codigo_tipo = :chave"),
                {{QStringLiteral("id"), idOuNulo(escalar(resposta, "data"))},
                 {QStringLiteral("chave"), campo(Q_TipoVeiculo, "codigo_tipo")}});
        exibirLog(QStringLiteral("Tipo Veículo enviado com sucesso..."), Qt::darkGreen);
        GravaLogIntegracaoViagem(ARecurso, 0, QStringLiteral("Envio de Tipo Veículo Concluído"), resposta, envio,
                                 campo(Q_TipoVeiculo, "codigo_tipo"), 200, AIdAPI);
    };
    r.identificadorFalha = QStringLiteral("Envio de Tipo Veículo Pendente");
    r.mensagemFalha = QStringLiteral("Atenção! Falha no Envio do Tipo Veículo - ");
    return registraRavex(AIdAPI, ARecurso, r);
}

bool TF_IntegracaoMonitoramentoViagens::localizarTransportadora(double AIdAPI, const QString& ARecurso)
{
    RegistroRavex r;
    r.inicio = QStringLiteral("Localizando Transportadora...");
    r.rotulo = QStringLiteral("localizarTransportadora");
    r.metodo = QStringLiteral("GET");
    r.sufixo = campo(Q_TipoVeiculo, "CNPJ_CPF");
    r.sucesso = [this, ARecurso, AIdAPI](const QString& resposta, const QString& envio) {
        vExisteTransportadora = true;
        const QString id = escalar(resposta, "id");
        executa(QStringLiteral("UPDATE talvo_fro.proprietario SET id_integracao_ravex = :id WHERE codigo_proprietario = :chave"),
                {{QStringLiteral("id"), idOuNulo(id)}, {QStringLiteral("chave"), campo(Q_Veiculo, "codigo_proprietario")}});
        exibirLog(QStringLiteral("Atualização Transportadora enviado com sucesso..."), Qt::darkGreen);
        GravaLogIntegracaoViagem(ARecurso, 0, id, resposta, envio, campo(Q_Veiculo, "codigo_proprietario"), 200, AIdAPI);
    };
    r.recusa = [this] { vExisteTransportadora = false; };
    r.identificadorFalha = QStringLiteral("Consulta de Transportadora Pendente");
    r.mensagemFalha = QStringLiteral("Atenção! Falha na Consulta da Transportadora - ");
    return registraRavex(AIdAPI, ARecurso, r);
}

bool TF_IntegracaoMonitoramentoViagens::enviarVeiculoRavex(double AIdAPI, const QString& ARecurso)
{
    RegistroRavex r;
    r.inicio = QStringLiteral("Enviando Veículo");
    r.rotulo = QStringLiteral("enviarVeiculo");
    r.corpo = [this] {
        json::Json j = json::Json::object();
        j["transportadoraId"] = s(campo(Q_Veiculo, "transportadorid"));
        j["tipoVeiculoId"] = s(campo(Q_Veiculo, "tipoVeiculoId"));
        j["frota"] = s(campo(Q_Veiculo, "frota"));
        j["placa"] = s(campo(Q_Veiculo, "placa"));
        j["peso"] = s(ponto(campo(Q_Veiculo, "peso")));
        j["cubagem"] = s(campo(Q_Veiculo, "cubagem"));
        j["tara"] = s(ponto(campo(Q_Veiculo, "tara")));
        j["eixos"] = s(campo(Q_Veiculo, "tipo_rodado"));
        j["spot"] = false;
        j["estrangeiro"] = false;
        return j;
    };
    r.sucesso = [this, ARecurso, AIdAPI](const QString& resposta, const QString& envio) {
        const QString id = escalar(resposta, "data");
        executa(QStringLiteral("UPDATE talvo_fro.equipamento SET id_integracao_ravex = :id WHERE codigo_equipamento = :chave"),
                {{QStringLiteral("id"), idOuNulo(id)}, {QStringLiteral("chave"), campo(Q_Veiculo, "CODIGO_EQUIPAMENTO")}});
        exibirLog(QStringLiteral("Veículo enviado com sucesso..."), Qt::darkGreen);
        GravaLogIntegracaoViagem(ARecurso, 0, id, resposta, envio, campo(Q_Veiculo, "CODIGO_EQUIPAMENTO"), 200, AIdAPI);
    };
    r.identificadorFalha = QStringLiteral("Envio de Veículo Pendente");
    r.mensagemFalha = QStringLiteral("Atenção! Falha no Envio do Veículo - ");
    return registraRavex(AIdAPI, ARecurso, r);
}

bool TF_IntegracaoMonitoramentoViagens::alterarVeiculoRavex(double AIdAPI, const QString& ARecurso)
{
    RegistroRavex r;
    r.inicio = QStringLiteral("Enviando Atualização Veículo...");
    r.rotulo = QStringLiteral("alterarVeiculo");
    r.metodo = QStringLiteral("PUT");
    r.sufixo = campo(Q_Veiculo, "id_integracao_ravex");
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
        const QString id = escalar(resposta, "data");
        executa(QStringLiteral("UPDATE talvo_fro.equipamento SET id_integracao_ravex = :id WHERE codigo_equipamento = :chave"),
                {{QStringLiteral("id"), idOuNulo(id)}, {QStringLiteral("chave"), campo(Q_Veiculo, "CODIGO_EQUIPAMENTO")}});
        exibirLog(QStringLiteral("Veículo enviado com sucesso..."), Qt::darkGreen);
        GravaLogIntegracaoViagem(ARecurso, 0, id, resposta, envio, campo(Q_Veiculo, "CODIGO_EQUIPAMENTO"), 200, AIdAPI);
    };
    r.identificadorFalha = QStringLiteral("Atualização de Veículo Pendente");
    r.mensagemFalha = QStringLiteral("Atenção! Falha na Atualização do Veículo - ");
    return registraRavex(AIdAPI, ARecurso, r);
}

bool TF_IntegracaoMonitoramentoViagens::enviarGrupoReferencia(double AIdAPI, const QString& ARecurso)
{
    RegistroRavex r;
    r.inicio = QStringLiteral("Enviando Tipo de Cliente...");
    r.rotulo = QStringLiteral("enviarGrupoReferencia");
    const QString chave = campo(Q_ValidaClienteRavex, "tipo_cliente_integracao_ravex");
    r.corpo = [this] {
        // The routing window's current order row names the type; without that window the
        // type's own description is the same text.
        QString nome;
        const plugin::RoutingContext* roteirizacao = plugin::hostContexts().routing;
        if (roteirizacao && roteirizacao->campo(QStringLiteral("DESCRICAO_TIPO_CLIENTE")).isValid())
            nome = roteirizacao->campo(QStringLiteral("DESCRICAO_TIPO_CLIENTE")).toString();
        else {
            db::Query q;
            q.SetDatabaseName(QStringLiteral("Data_Base"));
            q.SQL().SetText(QStringLiteral(
                "select descricao from talvo_fin.tipo_cliente where sequencial_tipo_cliente = :sequencial_tipo_cliente"));
            q.ParamByName(QStringLiteral("sequencial_tipo_cliente"))->SetAsFloat(vSequencialTipoCliente);
            q.Open();
            nome = campo(q, "descricao");
        }
        json::Json j = json::Json::object();
        j["nome"] = s(nome);
        return j;
    };
    r.sucesso = [this, ARecurso, AIdAPI, chave](const QString& resposta, const QString& envio) {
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
    return registraRavex(AIdAPI, ARecurso, r);
}

namespace {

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
    if (comCidade)
        j["cidadeId"] = s(campo(q, "id_cidade_Ravex"));
    return j;
}

} // namespace

bool TF_IntegracaoMonitoramentoViagens::enviarPontoReferencia(double AIdAPI, const QString& ARecurso)
{
    exibirLog(QStringLiteral("Enviando Ponto de Referencia..."), Qt::black);
    if (!verificaRecurso(AIdAPI, ARecurso, QStringLiteral("enviarPontoReferencia")))
        ui::Abort();
    if (campo(Q_Pedido, "id_cidade_Ravex").isEmpty()) {
        exibirLog(QStringLiteral("cidadeId não encontrada, verifique se a cidade informada do cliente possui cadastro na "
                                 "plataforma Ravex e envie novamente."),
                  Qt::red);
        ui::Abort();
    }
    RegistroRavex r;
    r.rotulo = QStringLiteral("enviarPontoReferencia");
    r.corpo = [this] { return pontoReferencia(Q_Pedido, true); };
    r.sucesso = [this, ARecurso, AIdAPI](const QString& resposta, const QString& envio) {
        const QString id = escalar(resposta, "data");
        executa(QStringLiteral("UPDATE talvo_fin.cliente SET id_integracao_ravex = :id WHERE codigo_cliente = :chave"),
                {{QStringLiteral("id"), idOuNulo(id)}, {QStringLiteral("chave"), vCodigoCliente}});
        exibirLog(QStringLiteral("Ponto de Referência enviado com sucesso..."), Qt::darkGreen);
        GravaLogIntegracaoViagem(ARecurso, 0, QStringLiteral("Envio de Ponto de Referência Concluído"), resposta, envio, id,
                                 200, AIdAPI);
    };
    r.identificadorFalha = QStringLiteral("Envio de Ponto de Referência Pendente");
    r.mensagemFalha = QStringLiteral("Atenção! Falha no Envio do Ponto de Referência - ");
    return registraRavex(AIdAPI, ARecurso, r);
}

bool TF_IntegracaoMonitoramentoViagens::alterarPontoReferencia(double AIdAPI, const QString& ARecurso)
{
    RegistroRavex r;
    r.inicio = QStringLiteral("Alterando Ponto de Referência...");
    r.rotulo = QStringLiteral("AlterarPontoReferencia");
    r.metodo = QStringLiteral("PUT");
    r.sufixo = campo(Q_Pedido, "pontoReferenciaId");
    r.corpo = [this] { return pontoReferencia(Q_Pedido, false); };
    r.sucesso = [this, ARecurso, AIdAPI](const QString& resposta, const QString& envio) {
        const QString id = escalar(resposta, "id");
        executa(QStringLiteral("UPDATE talvo_fin.cliente SET id_integracao_ravex = :id WHERE codigo_cliente = :chave"),
                {{QStringLiteral("id"), idOuNulo(id)}, {QStringLiteral("chave"), vCodigoCliente}});
        exibirLog(QStringLiteral("Ponto de Referência alterado com sucesso..."), Qt::darkGreen);
        GravaLogIntegracaoViagem(ARecurso, 0, QStringLiteral("Update de Ponto de Referência Concluído"), resposta, envio,
                                 id, 200, AIdAPI);
    };
    r.identificadorFalha = romaneioTexto();
    r.mensagemFalha = QStringLiteral("Atenção! Falha na Alteração do Ponto de Referência - ");
    r.fimMensagem.clear();
    return registraRavex(AIdAPI, ARecurso, r);
}

bool TF_IntegracaoMonitoramentoViagens::enviarProdutos(double AIdAPI, const QString& ARecurso)
{
    RegistroRavex r;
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
    r.falhaDaFalso = true;
    return registraRavex(AIdAPI, ARecurso, r);
}

bool TF_IntegracaoMonitoramentoViagens::enviarPedido(double AIdAPI, const QString& ARecurso)
{
    Q_Peso.Close();
    Q_Peso.ParamByName(QStringLiteral("codigo_empresa"))->SetAsInteger(vCodigoEmpresa);
    Q_Peso.ParamByName(QStringLiteral("sequencial_pedido"))->SetAsFloat(vSequencialPedido);
    Q_Peso.Open();
    RegistroRavex r;
    r.inicio = QStringLiteral("Enviando Pedido");
    r.rotulo = QStringLiteral("enviarPedido");
    r.corpo = [this] {
        const QString peso = ponto(campo(Q_Peso, "PESO_BRUTO"));
        json::Json j = json::Json::object();
        j["numero"] = s(campo(Q_Pedido, "SEQUENCIAL_PEDIDO"));
        j["estimativaEntrega"] = s(isoZ(Q_Pedido, "DATA_ENTREGA"));
        j["dataPedido"] = s(isoZ(Q_Pedido, "DATA_EMISSAO"));
        j["pesoBruto"] = s(peso);
        j["pesoLiquido"] = s(peso);
        j["valorPedido"] = s(ponto(campo(Q_Pedido, "valor")));
        j["observacoes"] = s(campo(Q_Pedido, "OBSERVACAO"));
        j["unidadeId"] = s(campo(Q_Parametros, "id_empresa_ravex"));
        j["pontoReferenciaId"] = s(campo(Q_Pedido, "pontoReferenciaId"));
        return j;
    };
    r.sucesso = [this, ARecurso, AIdAPI](const QString& resposta, const QString& envio) {
        const QString id = escalar(resposta, "data");
        executa(QStringLiteral("UPDATE talvo_ven.pedido SET id_integracao_ravex = :id WHERE sequencial_pedido = :chave"),
                {{QStringLiteral("id"), idOuNulo(id)}, {QStringLiteral("chave"), vSequencialPedido}});
        GravaLogIntegracaoViagem(ARecurso, 0, QStringLiteral("Confirmação de Envio do Pedido Concluído"), resposta, envio,
                                 id, 200, AIdAPI);
    };
    r.identificadorFalha = QStringLiteral("Envio de Pedido Pendente");
    r.mensagemFalha = QStringLiteral("Atenção! Falha no Envio do Pedido - ");
    r.fimMensagem = QStringLiteral(", verique no console de integração");
    r.falhaDaFalso = true;
    return registraRavex(AIdAPI, ARecurso, r);
}

bool TF_IntegracaoMonitoramentoViagens::enviarItensPedido(double AIdAPI, const QString& ARecurso)
{
    RegistroRavex r;
    r.inicio = QStringLiteral("Enviando Item: ") + numero(vSequencialItemPedido);
    r.rotulo = QStringLiteral("enviarItensPedido");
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
    r.recusaDaFalso = true;
    return registraRavex(AIdAPI, ARecurso, r);
}

void TF_IntegracaoMonitoramentoViagens::EnviaCargaRavex(double AIdAPI, double codigoEquipamento)
{
    for (db::Query* q : {&Q_TipoVeiculo, &Q_Veiculo}) {
        q->Close();
        q->ParamByName(QStringLiteral("codigo_equipamento"))->SetAsFloat(codigoEquipamento);
    }
    Q_TipoVeiculo.Open();
    if (campo(Q_TipoVeiculo, "Id_Integracao_Ravex").isEmpty()
        && !enviarTipoVeiculo(AIdAPI, QStringLiteral("enviarTipoVeiculo")))
        return;
    Q_Veiculo.Open();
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

void TF_IntegracaoMonitoramentoViagens::EnviaPedidosRavex(double AIdAPI)
{
    db::Query pedidos;
    pedidos.SetDatabaseName(QStringLiteral("Data_Base"));
    pedidos.SQL().SetText(QStringLiteral("SELECT SEQUENCIAL_PEDIDO FROM TALVO_VEN.PEDIDO")
                          + QStringLiteral(" WHERE EXISTS (SELECT 1 FROM TALVO.CLAUSULA_IN WHERE CHAVE = 1 AND NUMERO = "
                                           "PEDIDO.SEQUENCIAL_PEDIDO) ")
                          + QStringLiteral("ORDER BY SEQUENCIAL_PEDIDO"));
    pedidos.Open();
    auto abreItens = [this] {
        Q_ItemPedido.Close();
        Q_ItemPedido.ParamByName(QStringLiteral("codigo_empresa"))->SetAsInteger(vCodigoEmpresa);
        Q_ItemPedido.ParamByName(QStringLiteral("sequencial_pedido"))->SetAsFloat(vSequencialPedido);
        Q_ItemPedido.Open();
    };
    for (pedidos.First(); !pedidos.Eof(); pedidos.Next()) {
        vSequencialPedido = pedidos.FieldByName(QStringLiteral("SEQUENCIAL_PEDIDO"))->AsFloat();
        const QString numeroPedido = numero(vSequencialPedido);
        exibirLog(QStringLiteral("Integrando Pedido ") + numeroPedido + QStringLiteral("..."), Qt::black);
        openQuerys(QStringLiteral("EnviaPedidoRavex"));
        if (campo(Q_ValidaClienteRavex, "tipo_cliente_integracao_ravex").isEmpty()
            && !enviarGrupoReferencia(AIdAPI, QStringLiteral("enviarGrupoReferencia")))
            return;
        if (!ObtemEstadoCidadePedido(AIdAPI))
            return;
        if (campo(Q_ValidaClienteRavex, "cliente_integracao_ravex").isEmpty()) {
            openQuerys(QStringLiteral("EnviaPedidoRavex"));
            if (!enviarPontoReferencia(AIdAPI, QStringLiteral("enviarPontoReferencia")))
                return;
        }
        abreItens();
        for (Q_ItemPedido.First(); !Q_ItemPedido.Eof(); Q_ItemPedido.Next()) {
            vSequencialProduto = Q_ItemPedido.FieldByName(QStringLiteral("sequencial_produto"))->AsFloat();
            if (campo(Q_ItemPedido, "prod_integracao_ravex").isEmpty()
                && !enviarProdutos(AIdAPI, QStringLiteral("enviarProdutos")))
                return;
        }
        openQuerys(QStringLiteral("EnviaPedidoRavex"));
        if (campo(Q_Pedido, "ped_integracao_ravex").isEmpty() && !enviarPedido(AIdAPI, QStringLiteral("enviarPedido")))
            return;
        abreItens();
        int passados = 0;
        for (Q_ItemPedido.First(); !Q_ItemPedido.Eof(); Q_ItemPedido.Next()) {
            vSequencialItemPedido = Q_ItemPedido.FieldByName(QStringLiteral("sequencial_item_pedido"))->AsFloat();
            if (campo(Q_ItemPedido, "item_integracao_ravex").isEmpty()
                && !enviarItensPedido(AIdAPI, QStringLiteral("enviarItensPedido")))
                return;
            ++passados;
        }
        if (!Q_ItemPedido.IsEmpty()
            && passados == Q_ItemPedido.FieldByName(QStringLiteral("total_registro"))->AsInteger()) {
            Q_PedidoIntegracao.Close();
            Q_PedidoIntegracao.ParamByName(QStringLiteral("sequencial_pedido"))->SetAsFloat(vSequencialPedido);
            Q_PedidoIntegracao.Open();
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

QString inteiroTexto(double valor)
{
    return QString::number(valor, 'f', 0);
}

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
    auto q = consultaRota(QStringLiteral("SELECT E.CODIGO_EQUIPAMENTO FROM TALVO_FRO.EQUIPAMENTO E"
                                         " WHERE REPLACE(REPLACE(E.NUMERO_PLACA, '-', ''), ' ', '') ="
                                         "       REPLACE(REPLACE(:placa, '-', ''), ' ', '')"
                                         "   AND E.ATIVO_INATIVO = 'A'"
                                         " ORDER BY E.CODIGO_EQUIPAMENTO"),
                          {{QStringLiteral("placa"), placa}});
    if (!q->IsEmpty())
        return q->Fields()[0]->AsInteger();
    executa(QStringLiteral("INSERT INTO talvo_ven.retorno_roteirizador_inconsis (id_inconsistencia, sequencial_romaneio, "
                           "descricao_inconsistencia, codigo_empresa, data_importacao, sequencial_pedido, placa) "
                           "VALUES (:id, :romaneio, 'Veículo não cadastrado.', :empresa, :data, 0, :placa)"),
            {{QStringLiteral("id"), Sequence(QStringLiteral("TALVO_VEN.SQ_RETORNO_ROTEIRIZADOR_INCON"))},
             {QStringLiteral("romaneio"), sequencialRomaneio},
             {QStringLiteral("empresa"), codigoEmpresa},
             {QStringLiteral("data"), frame::DataServidor()},
             {QStringLiteral("placa"), placa}});
    if (frame::Data_Base().InTransaction())
        frame::Data_Base().Commit();
    exibirLog(QStringLiteral("Atenção! Veículo não cadastrado, verifique no console de integração"), Qt::red);
    ui::Abort();
}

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
    exibirLog(QStringLiteral("Localizando Rotas"), Qt::black);
    if (!verificaRecurso(AIdAPI, ARecurso, QStringLiteral("obterRotas")))
        ui::Abort();
    const QDateTime inicio = Q_ParametrosIntegracao.FieldByName(QStringLiteral("dataInicial"))->AsDateTime();
    const double idRecurso = Q_ParametrosIntegracao.FieldByName(QStringLiteral("id_integracao_recurso"))->AsFloat();
    Chamada c;
    c.url = recurso() + QStringLiteral("pDataInicial=") + isoRota(inicio) + QStringLiteral("&pDataFinal=")
        + isoRota(inicio.addDays(1));
    db::Database& banco = frame::Data_Base();
    try {
        envia(c);
        const QString resposta = restResponse.text();
        const json::Json raiz = json::parse(resposta);
        const json::Json* dados = membro(raiz, "data");
        if (restResponse.status != 200 || getCamposJsonString(resposta, QStringLiteral("success")) != u"true" || !dados
            || !dados->is_array()) {
            GravaLogIntegracaoViagem(ARecurso, 0, QStringLiteral("Rotas Pendente"), resposta, c.body,
                                     getCamposJsonString(resposta, QStringLiteral("id")), restResponse.status, AIdAPI);
            ui::Abort();
        }
        vStatusCode = 200;
        QString resumo;
        if (dados->empty()) {
            exibirLog(QStringLiteral("Nenhuma Roteirização Disponível..."), corDestaque);
            resumo = QStringLiteral("Roteirização id: ") + vIdRota + QStringLiteral(" concluída...");
        } else {
            exibirLog(QStringLiteral("Rotas Localizadas"), Qt::black);
        }
        for (const json::Json& rota : *dados) {
            exibirLog(QStringLiteral("Iniciando Roteirização"), Qt::black);
            const QString textoRota = json::toText(rota);
            const QString idRota = getCamposJsonString(textoRota, QStringLiteral("id"));
            auto jaFeita = consultaRota(QStringLiteral("SELECT MIN(R.SEQUENCIAL_ROMANEIO) FROM TALVO_VEN.ROMANEIO R"
                                                       " WHERE R.ID_INTEGRACAO_RAVEX = :rota AND R.CODIGO_EMPRESA = :empresa"),
                                        {{QStringLiteral("rota"), idRota}, {QStringLiteral("empresa"), vCodigoEmpresa}});
            if (!jaFeita->Fields()[0]->IsNull()) {
                vIdRota = idRota;
                exibirLog(QStringLiteral("Roteirização id: ") + idRota + QStringLiteral(" já importada no Romaneio ")
                              + jaFeita->Fields()[0]->AsString(),
                          corDestaque);
                continue;
            }
            const plugin::RoutingContext* roteirizacao = plugin::hostContexts().routing;
            QString frete = roteirizacao ? roteirizacao->campo(QStringLiteral("FRETE_PADRAO")).toString().trimmed() : QString();
            if (frete.isEmpty())
                frete = QStringLiteral("0");
            vSequencialRomaneio = Sequence(QStringLiteral("TALVO_VEN.SQ_ROMANEIO"));
            const json::Json* veiculo = membro(rota, "veiculo");
            const QString placa = veiculo ? getCamposJsonString(json::toText(*veiculo), QStringLiteral("Placa")) : QString();
            const json::Json distanciaTexto =
                json::decimalFromText(getCamposJsonString(textoRota, QStringLiteral("distanciaAjustadaemMetros")));
            const double km = (distanciaTexto.is_number() ? distanciaTexto.get<double>() : 0.0) / 1000;
            const int codigoVeiculo = BuscaVeiculoRoteirizacao(placa, vCodigoEmpresa, vSequencialRomaneio);
            vIdRota = idRota;
            if (!banco.InTransaction())
                banco.StartTransaction();
            const double idRetorno = Sequence(QStringLiteral("TALVO_VEN.SQ_RETORNO_ROTEIRIZADOR"));
            const QDateTime agora = frame::DataServidor();
            executa(QStringLiteral("INSERT INTO talvo_ven.retorno_roteirizador (id_retorno_roteirizador, codigo_empresa, "
                                   "data_importacao, nome_arquivo, situacao) VALUES (:id, :empresa, :data, "
                                   "'Retorno Integração RAVEX', 'F')"),
                    {{QStringLiteral("id"), idRetorno}, {QStringLiteral("empresa"), vCodigoEmpresa}, {QStringLiteral("data"), agora}});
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
            obterItensRota(AIdAPI, QStringLiteral("obterItensRota"), placa, idRetorno);
            if (banco.InTransaction())
                banco.Commit();
            resumo = QStringLiteral("Roteirização id: ") + vIdRota + QStringLiteral(" concluída...");
            exibirLog(resumo, Qt::darkGreen);
        }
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
        if (banco.InTransaction())
            banco.Rollback();
        ui::Abort();
    }
}

bool TF_IntegracaoMonitoramentoViagens::obterItensRota(double AIdAPI, const QString& ARecurso, const QString& APlaca,
                                                      double idRetornoRoterizador)
{
    exibirLog(QStringLiteral("Localizando Ítens Rotas..."), Qt::black);
    if (!verificaRecurso(AIdAPI, ARecurso, QStringLiteral("obterItensRotas")))
        ui::Abort();
    Chamada c;
    c.url = recurso().replace(QStringLiteral(":id_rota"), vIdRota);
    db::Database& banco = frame::Data_Base();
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
        auto registra = [&](const QString& identificador) {
            GravaLogIntegracaoViagem(ARecurso, 0, identificador, resposta, c.body, chave, vStatusCode, AIdAPI);
        };
        double ordemCarregamento = 0;
        for (const json::Json& item : *dados) {
            const json::Json* pedidoJson = membro(item, "pedido");
            const json::Json* numero = pedidoJson ? membro(*pedidoJson, "numero") : nullptr;
            const json::Json numeroPedido = json::decimalFromText(numero ? json::text(*numero) : QString());
            const double pedido = numeroPedido.is_number() ? numeroPedido.get<double>() : 0;
            if (const json::Json* ordem = membro(item, "ordemCarregamento"); ordem && !ordem->is_null()) {
                const json::Json v = json::decimalFromText(json::text(*ordem));
                ordemCarregamento = v.is_number() ? v.get<double>() : 0;
            }
            if (PedidoForaDaEmpresa(APlaca, vCodigoEmpresa, pedido) || PedidoJaVinculado(APlaca, vCodigoEmpresa, pedido)) {
                registra(QStringLiteral("Atualização de Ítens Rotas Pendente"));
                continue;
            }
            if (PedidoCancelado(APlaca, vCodigoEmpresa, pedido, vSequencialRomaneio)) {
                registra(QStringLiteral("O Pedido ") + inteiroTexto(pedido) + QStringLiteral(" está cancelado e não será vinculado ao Romaneio ")
                         + inteiroTexto(vSequencialRomaneio));
                continue;
            }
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
        return true;
    } catch (const std::exception&) {
        falha(restResponse.status, QStringLiteral("obterRotas"), c.body, QStringLiteral("Atualização de Ítens Rotas Pendente"));
        exibirLog(QStringLiteral("Atenção! Falha na Atualização de Ítens Rotas - ") + restResponse.text()
                      + QStringLiteral(", verifique no console de integração"),
                  Qt::red);
        if (banco.InTransaction())
            banco.Rollback();
        ui::Abort();
    }
}

bool TF_IntegracaoMonitoramentoViagens::cancelaRotaOuPedido(double AIdAPI, const QString& ARecurso, bool rota)
{
    exibirLog(rota ? QStringLiteral("Cancelando Rota...") : QStringLiteral("Cancelando Pedidos..."), Qt::black);
    const QString rotulo = rota ? QStringLiteral("cancelarRota") : QStringLiteral("cancelarPedido");
    const QString pendente = QStringLiteral("Cancelamento da Roteirização Pendente");
    const QString mensagem = rota ? QStringLiteral("Atenção! Falha no Cancelamento da Roteirização - ")
                                  : QStringLiteral("Atenção! Falha na Atualização do Veículo - ");
    if (!verificaRecurso(AIdAPI, ARecurso, rotulo))
        ui::Abort();
    Chamada c;
    c.method = QStringLiteral("PUT");
    // With no return chosen the provider would be asked to cancel route "0".
    if (vidRetornoRoteirizador == 0) {
        falha(0, rotulo, c.body, pendente);
        exibirLog(QStringLiteral("Nenhum retorno de roteirização selecionado para cancelar."), Qt::red);
        ui::Abort();
    }
    c.url = recurso().replace(QStringLiteral(":roteiro_integracao_ravex"), inteiroTexto(vidRetornoRoteirizador));
    try {
        envia(c);
        const QString resposta = restResponse.text();
        if (restResponse.status != 200 || getCamposJsonString(resposta, QStringLiteral("success")) != u"true")
            ui::Abort();
        vStatusCode = 200;
        if (rota && !cancelarPedido(AIdAPI, QStringLiteral("cancelarPedido")))
            return true;
        if (!rota)
            exibirLog(QStringLiteral("Roteirização Cancelada com sucesso..."), Qt::darkGreen);
        GravaLogIntegracaoViagem(ARecurso, 0, json::findFieldText(resposta, QStringLiteral("data")), resposta, c.body,
                                 Q_Veiculo.Active() ? campo(Q_Veiculo, "CODIGO_EQUIPAMENTO") : QString(), vStatusCode, AIdAPI);
        return true;
    } catch (const std::exception&) {
        falha(restResponse.status, rotulo, c.body, pendente);
        exibirLog(mensagem + restResponse.text() + QStringLiteral(", verifique no console de integração"), Qt::red);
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
