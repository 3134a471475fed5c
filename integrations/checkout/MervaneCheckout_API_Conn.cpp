#include "integrations/checkout/MervaneCheckout_API_Conn.h"

#include "integrations/registry/RegistroIntegracao.h"
#include "integrations/registry/Webhooks_API_Conn.h"

#include "frame/U_DataModule_Library.h"
#include "platform/db/DbError.h"
#include "platform/db/Query.h"
#include "platform/format/DateTime.h"

#include <QDateTime>
#include <QDebug>

namespace talvo::integrations {
namespace {

std::unique_ptr<db::Query> consulta(db::Database& banco, const QStringList& linhas)
{
    auto q = std::make_unique<db::Query>();
    q->SetDatabase(&banco);
    for (const auto& l : linhas)
        q->SQL().Add(l);
    return q;
}

} // namespace

QString RetornaJsonPedidoExpirado(const QDateTime& agora)
{
    const std::string data = agora.toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss.zzz")).toStdString() + "Z";
    json::Json pagamento = json::Json::object();
    pagamento["$id"] = "3";
    pagamento["price"] = "0";
    pagamento["numberOfPayments"] = "1";
    pagamento["createdDate"] = data;
    pagamento["status"] = "EXPIRED";
    json::Json pedido = json::Json::object();
    pedido["$id"] = "2";
    pedido["orderNumber"] = "";
    pedido["createdDate"] = data;
    pedido["payment"] = pagamento;
    json::Json raiz = json::Json::object();
    raiz["$id"] = "1";
    raiz["productId"] = "";
    raiz["createdDate"] = data;
    raiz["orders"] = json::Json::array({pedido});
    return json::toText(raiz);
}

TMervaneCheckoutConn::TMervaneCheckoutConn() = default;
TMervaneCheckoutConn::~TMervaneCheckoutConn() = default;

db::Database& TMervaneCheckoutConn::FDConnection()
{
    if (!frame::DataModule_Library)
        throw db::DatabaseError(QStringLiteral("Não foi possível conectar ao banco de dados."));
    return sessao_.banco();
}

QString TMervaneCheckoutConn::RetornaOperacao(const QString& AOperacao)
{
    return integrations::RetornaOperacao(AOperacao);
}

json::Json TMervaneCheckoutConn::RetornaHeadJson(const QString& ADocumento, const QString& AOperacao,
                                                 const QString& Aid_integracao)
{
    json::Json head = json::Json::object();
    head["documento"] = ADocumento.toStdString();
    head["operacao"] = RetornaOperacao(AOperacao).toStdString();
    head["id_integracao"] = NumeroJson(Aid_integracao);
    return head;
}

bool TMervaneCheckoutConn::RecursoHabilitado(const QString& AIdAPI, const QString& ANomeRecurso)
{
    auto q = consulta(FDConnection(), {"select 1", "  from talvo_mat.integracao_recurso r, talvo_mat.integracao_api api",
                                       " where r.id_integracao_api = api.id_integracao_api",
                                       "   and upper(r.nome_recurso) = upper( :NomeRecurso )",
                                       "   and api.id_integracao_api = :id_integracao_api", "   and api.url is not null"});
    q->ParamByName("NomeRecurso")->SetAsString(ANomeRecurso);
    q->ParamByName("id_integracao_api")->SetAsFloat(AIdAPI.trimmed().toDouble());
    q->Open();
    return !q->IsEmpty();
}

QString TMervaneCheckoutConn::RetornaNomeServico(const QString& AIdAPI, const QString& ANomeRecurso)
{
    auto q = consulta(FDConnection(), {"select r.stored_procedure Servico",
                                       "  from talvo_mat.integracao_recurso r, talvo_mat.integracao_api api",
                                       " where r.id_integracao_api = api.id_integracao_api",
                                       "   and upper(r.nome_recurso) = upper( :NomeRecurso )",
                                       "   and api.id_integracao_api = :id_integracao_api", "   and api.url is not null"});
    q->ParamByName("NomeRecurso")->SetAsString(ANomeRecurso);
    q->ParamByName("id_integracao_api")->SetAsInteger(AIdAPI.trimmed().toLongLong());
    q->Open();
    return q->IsEmpty() ? ANomeRecurso : q->FieldByName("Servico")->AsString();
}

QString TMervaneCheckoutConn::RequestJson(const QString& AIdAPI, const QString& AOperacao, const QString& AServico,
                                          const QString& ARecurso, const QString& Aid_integracao,
                                          const json::Json& AJson, const QString& AParametro, int& AStatusCode,
                                          QString& AJsonRetorno, const QString& AMetodoLog,
                                          TAutenticacao AAutenticacao, bool AVerificaVigencia, bool ADataVigente)
{
    AJsonRetorno.clear();
    const QByteArray corpo = json::toUtf8(AJson);
    const QString envio = QString::fromUtf8(corpo);
    QString falha;
    try {
        auto dadosApi = consulta(FDConnection(),
                                 {"select api.id_integracao_api, api.nome,",
                                  "       CASE WHEN substr(api.url, length(api.url), 1) = '/' "
                                  "THEN substr(api.url, 1, length(api.url) - 1) ELSE api.url END url,",
                                  "       trim(api.usuario) usuario, trim(api.senha) senha, trim(api.token) token",
                                  "  from talvo_mat.integracao_api api",
                                  " where api.id_integracao_api = :id_integracao_api"});
        dadosApi->ParamByName("id_integracao_api")->SetAsFloat(AIdAPI.trimmed().toDouble());
        dadosApi->Open();
        const QString url = dadosApi->IsEmpty() ? QString() : dadosApi->FieldByName("url")->AsString();
        if (url.isEmpty()) {
            AStatusCode = 500;
            AJsonRetorno = RetornaJsonErro(QStringLiteral("URL API não informado."));
            falha = QStringLiteral("URL API não informado.");
        } else {
            net::HttpRequest pedido;
            pedido.method = RetornaMetodo(AOperacao);
            pedido.url = url + "/" + AServico + (AParametro.isEmpty() ? QString() : "/" + AParametro);
            pedido.body = corpo;
            pedido.contentType = QStringLiteral("application/json");
            pedido.totalTimeoutMs = tempoLimiteMs; // the same for every call, whatever an earlier one set
            pedido.auth = AAutenticacao == TAutenticacao::BASIC
                ? net::HttpAuth::basic(dadosApi->FieldByName("usuario")->AsString(),
                                       dadosApi->FieldByName("senha")->AsString())
                : net::HttpAuth::bearer(tokenVigente_.isEmpty() ? dadosApi->FieldByName("token")->AsString()
                                                                  : tokenVigente_);
            const net::HttpResponse resposta = cliente_.send(pedido);
            // A status of 500 or more, or no reply at all, is raised before anything is read.
            if (resposta.transportOk() && resposta.status < 500) {
                AJsonRetorno = resposta.text();
                AStatusCode = resposta.status;
                if (AStatusCode > 299) {
                    if (AVerificaVigencia && AJsonRetorno.isEmpty() && AStatusCode == 404 && !ADataVigente)
                        AJsonRetorno = RetornaJsonPedidoExpirado(QDateTime::currentDateTime());
                    else
                        falha = "Erro ao executar " + TextoParaLog(AJsonRetorno);
                } else if (!AJsonRetorno.trimmed().isEmpty()) {
                    // Every reply of the service is a JSON object: a cut-off or broken one is no success.
                    const json::Json objeto = json::parse(AJsonRetorno);
                    if (!json::isValid(objeto) || !objeto.is_object())
                        falha = "Retorno da API inválido: " + TextoParaLog(AJsonRetorno);
                }
            } else if (resposta.error.kind == net::ErrorKind::Redirect) {
                AStatusCode = resposta.status;
                falha = "Erro ao executar " + resposta.error.message;
            } else {
                falha = "Erro ao executar " + AJsonRetorno;
            }
        }
    } catch (const std::exception& e) {
        falha = QString::fromUtf8(e.what());
    }

    try {
        if (falha.isNull()) {
            GravaLogIntegracao(AIdAPI, ARecurso, {}, AJsonRetorno, envio, Aid_integracao, AStatusCode, AMetodoLog);
            return QStringLiteral("OK");
        }
        const QString resultado = RetornaJsonErro(falha);
        GravaLogIntegracao(AIdAPI, ARecurso, {}, resultado, envio, Aid_integracao, AStatusCode, AMetodoLog, true);
        return resultado;
    } catch (const std::exception& e) {
        return RetornaJsonErro(QString::fromUtf8(e.what()));
    }
}

void TMervaneCheckoutConn::GravaLogIntegracao(const QString& AIdAPI, const QString& ARecurso,
                                              const QString& ATextoBase, const QString& AJsonRetorno,
                                              const QString& AJsonEnvio, const QString& Aid_integracao,
                                              int AStatusCode, const QString& AMetodoLog, bool AFalhou)
{
    if (ARecurso.trimmed().isEmpty())
        return;
    const QString rotulo =
        ATextoBase.isEmpty() ? RotuloOperacao(AMetodoLog) : ATextoBase + " " + RotuloOperacao(AMetodoLog);
    const SituacaoIntegracao situacao = AFalhou ? SituacaoDeFalha(AStatusCode) : SituacaoPorCodigo(AStatusCode);
    const QString momento = format::DateTimeToStr(QDateTime::currentDateTime());
    const qlonglong idApi = AIdAPI.trimmed().toLongLong();
    // The log never fails the call it records.
    try {
        grava([=](db::Database& banco) {
            auto recurso = consulta(banco, {"select r.id_integracao_recurso from talvo_mat.integracao_recurso r",
                                            " where upper(r.nome_recurso) = upper( :nome_recurso )",
                                            "   and r.id_integracao_api = :id_integracao_api", "   and rownum = 1"});
            recurso->ParamByName("nome_recurso")->SetAsString(ARecurso);
            recurso->ParamByName("id_integracao_api")->SetAsInteger(idApi);
            recurso->Open();
            if (recurso->IsEmpty())
                return;
            const qint64 idRecurso = recurso->FieldByName("id_integracao_recurso")->AsLargeInt();
            const qint64 novo = ProximoValorSequencia(banco, QStringLiteral("talvo_mat.sq_integracao_log"));

            auto log = consulta(banco, {"insert into talvo_mat.integracao_log",
                                        "  (id_integracao_log, id_integracao_recurso, timestamp_log, identificador,",
                                        "   chave, situacao, resolve_integracao)",
                                        "values (:id, :recurso, :momento, :identificador, :chave, :situacao, :resolve)"});
            log->ParamByName("id")->SetAsInteger(novo);
            log->ParamByName("recurso")->SetAsInteger(idRecurso);
            log->ParamByName("momento")->SetAsString(momento);
            log->ParamByName("identificador")->SetAsString(rotulo);
            log->ParamByName("chave")->SetAsString(Aid_integracao);
            log->ParamByName("situacao")->SetAsString(situacao.situacao);
            log->ParamByName("resolve")->SetAsInteger(situacao.resolve);
            log->ExecSQL();

            auto textos = consulta(banco, {"update talvo_mat.integracao_log",
                                           "   set json_envio = :envio, json_retorno = :retorno, mensagem_retorno = :retorno",
                                           " where id_integracao_log = :id"});
            textos->ParamByName("envio")->SetAsString(AJsonEnvio);
            textos->ParamByName("retorno")->SetAsString(TextoParaLog(AJsonRetorno));
            textos->ParamByName("id")->SetAsInteger(novo);
            textos->ExecSQL();

            auto ponteiro = consulta(banco, {"update talvo_mat.integracao_recurso",
                                             "   set ponteiro_integracao = :momento, ultima_mensagem = :mensagem",
                                             " where id_integracao_recurso = :id"});
            ponteiro->ParamByName("momento")->SetAsString(momento);
            ponteiro->ParamByName("mensagem")->SetAsString(situacao.ultimaMensagem);
            ponteiro->ParamByName("id")->SetAsInteger(idRecurso);
            ponteiro->ExecSQL();
        });
    } catch (const std::exception& e) {
        qWarning().noquote() << "card-checkout call log not written:" << e.what();
    }
}

} // namespace talvo::integrations
