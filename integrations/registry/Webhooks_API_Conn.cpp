#include "integrations/registry/Webhooks_API_Conn.h"

#include "integrations/registry/RegistroIntegracao.h"

#include "frame/U_DataModule_Library.h"
#include "platform/db/Query.h"
#include "platform/format/DateTime.h"

#include <QDateTime>
#include <stdexcept>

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

// Raised by the call's own checks (shape, status): the text is the caller's message.
struct FalhaChamada : std::runtime_error {
    using std::runtime_error::runtime_error;
};

const QString kFormaJson = QStringLiteral(
    "Atenção Json fora do padrão esperado pelo Mervane ERP! Campos esperados: status e message, por favor verifique!");

const QString kJsonInvalido = QStringLiteral(
    "Atenção Json inválido retornado pelo serviço, não foi possível ler o retorno, por favor verifique!");

// The socket layer writes the number of a refused connection at characters 16 to 20
// ("Socket Error # 10061").
int codigoDaFalha(const QString& texto)
{
    return texto.trimmed().mid(15, 5) == QLatin1String("10061") ? kConexaoRecusada : 404;
}

} // namespace

json::Json NumeroJson(const QString& texto)
{
    bool inteiro = false;
    const qlonglong n = texto.trimmed().toLongLong(&inteiro);
    if (inteiro)
        return n;
    const json::Json decimal = json::decimalFromText(texto);
    // Not a number: kept as text, so the body stays valid JSON and the id reaches the service.
    return decimal.is_null() ? json::Json(texto.toStdString()) : decimal;
}

TConexao::TConexao()
{
    // Any reply of 300 or above is an error reply of the old component; it followed no redirect.
    idHTTP_.settings().followRedirects = false;
    Conexao_.banco();
}

TConexao::~TConexao() = default;

QString TConexao::RetornaOperacao(const QString& AOperacao)
{
    return integrations::RetornaOperacao(AOperacao);
}

json::Json TConexao::RetornaHeadJson(const QString& ADocumento, const QString& AOperacao, const QString& Aid_integracao)
{
    json::Json head = json::Json::object();
    head["documento"] = ADocumento.toStdString();
    head["operacao"] = RetornaOperacao(AOperacao).toStdString();
    head["id_integracao"] = NumeroJson(Aid_integracao);
    return head;
}

bool TConexao::RecursoHabilitado(const QString& ANomeApi, const QString& ANomeRecurso)
{
    auto q = consulta(frame::Data_Base(),
                      {"select 1", "  from talvo_mat.integracao_recurso r, talvo_mat.integracao_api api",
                       " where r.id_integracao_api = api.id_integracao_api",
                       "   and upper(r.nome_recurso) = upper( :NomeRecurso )",
                       "   and upper(api.nome) like '%' || upper( :nomeApi ) || '%'", "   and api.url is not null"});
    q->ParamByName("NomeRecurso")->SetAsString(ANomeRecurso);
    q->ParamByName("nomeApi")->SetAsString(ANomeApi);
    q->Open();
    return !q->IsEmpty();
}

QString TConexao::RetornaNomeServico(const QString& ANomeApi, const QString& ANomeRecurso)
{
    auto q = consulta(frame::Data_Base(),
                      {"select r.stored_procedure Servico",
                       "  from talvo_mat.integracao_recurso r, talvo_mat.integracao_api api",
                       " where r.id_integracao_api = api.id_integracao_api",
                       "   and upper(r.nome_recurso) = upper( :NomeRecurso )",
                       "   and upper(api.nome) like '%' || upper( :nomeApi ) || '%'", "   and api.url is not null"});
    q->ParamByName("NomeRecurso")->SetAsString(ANomeRecurso);
    q->ParamByName("nomeApi")->SetAsString(ANomeApi);
    q->Open();
    return q->IsEmpty() ? ANomeRecurso : q->FieldByName("Servico")->AsString();
}

QString TConexao::RetornaNomeRecurso(const QString& ANomeApi, const QString& AServico)
{
    auto q = consulta(frame::Data_Base(),
                      {"select r.nome_recurso Recurso",
                       "  from talvo_mat.integracao_recurso r, talvo_mat.integracao_api api",
                       " where r.id_integracao_api = api.id_integracao_api",
                       "   and upper(r.stored_procedure) = upper( :NomeServico )",
                       "   and upper(api.nome) like '%' || upper( :nomeApi ) || '%'", "   and api.url is not null"});
    q->ParamByName("NomeServico")->SetAsString(AServico);
    q->ParamByName("nomeApi")->SetAsString(ANomeApi);
    q->Open();
    return q->IsEmpty() ? AServico : q->FieldByName("Recurso")->AsString();
}

QString TConexao::RequestJson(const QString& ANomeApi, const QString& AOperacao, const QString& AServico,
                              const QString& Aid_integracao, const json::Json& AJson, int& AStatusCode,
                              const QString& AMetodoLog, const QString& AJsonRetorno)
{
    const QByteArray corpo = json::toUtf8(AJson);
    const QString envio = QString::fromUtf8(corpo);

    auto dadosApi = consulta(Conexao_.banco(),
                             {"select api.id_integracao_api, api.nome,",
                              "       CASE WHEN substr(api.url, length(api.url), 1) = '/' "
                              "THEN substr(api.url, 1, length(api.url) - 1) ELSE api.url END url,",
                              "       trim(api.usuario) usuario, trim(api.senha) senha",
                              "  from talvo_mat.integracao_api api", " where UPPER(nome) = :nome_api"});
    dadosApi->ParamByName("nome_api")->SetAsString(ANomeApi.toUpper());
    dadosApi->Open();
    const QString url = dadosApi->IsEmpty() ? QString() : dadosApi->FieldByName("url")->AsString();
    if (url.isEmpty())
        return RetornaJsonErro(QStringLiteral("URL API não informado."));

    net::HttpRequest pedido;
    pedido.method = RetornaMetodo(AOperacao);
    pedido.url = url + "/" + AServico;
    pedido.body = corpo;
    pedido.contentType = QStringLiteral("application/json");
    pedido.headers.append({QStringLiteral("Content-Encoding"), QStringLiteral("UTF-8")});
    pedido.accept = QStringLiteral("text/html,application/xhtml+xml,application/xml;q=0.9,*/*;q=0.8");
    pedido.userAgent = QStringLiteral("Mozilla/3.0 (compatible; Indy Library)");
    pedido.auth = net::HttpAuth::basic(dadosApi->FieldByName("usuario")->AsString(),
                                       dadosApi->FieldByName("senha")->AsString());
    dadosApi->Close();

    std::optional<QString> guardada; // a reply of the wrong shape, handed back as it came
    try {
        const net::HttpResponse resposta = idHTTP_.send(pedido);
        if (resposta.status >= 300 && resposta.transportOk()) {
            AStatusCode = resposta.status;
            const QString erro = resposta.text();
            QString resultado;
            if (resposta.status == 403 && erro.trimmed().isEmpty())
                resultado = RetornaJsonErro(QStringLiteral("403 : Permissão negada"));
            else if (erro.toUpper().contains(QLatin1String("ERRO")))
                resultado = erro;
            else
                resultado = RetornaJsonErro(erro);
            GravaLogIntegracao(AServico, AMetodoLog, AStatusCode, Aid_integracao, envio, resultado, {}, ANomeApi, {});
            return resultado;
        }
        if (!resposta.transportOk())
            throw std::runtime_error(resposta.error.message.toStdString());
        AStatusCode = resposta.status;

        QString texto = resposta.text();
        const int mensagem = texto.indexOf(QLatin1String("\"mensagem\""));
        if (mensagem >= 0)
            texto.replace(mensagem, 10, QStringLiteral("\"message\""));
        if (!texto.contains(QLatin1String("status")) || !texto.contains(QLatin1String("message"))) {
            guardada = texto;
            throw FalhaChamada(kFormaJson.toStdString());
        }
        // The substrings alone would pass a cut-off reply: only a whole JSON object is a reply.
        const json::Json objeto = json::parse(texto);
        if (!json::isValid(objeto) || !objeto.is_object()) {
            guardada = texto;
            throw FalhaChamada(kJsonInvalido.toStdString());
        }
        GravaLogIntegracao(AServico, AMetodoLog, AStatusCode, Aid_integracao, envio, texto, {}, ANomeApi, {});
        if (AJsonRetorno != QLatin1String("N"))
            return texto;
        if (!objeto.contains("status"))
            return texto;
        if (json::text(objeto["status"]) == QLatin1String("OK"))
            return QStringLiteral("OK");
        throw FalhaChamada(json::text(objeto.value("message", json::Json(""))).toStdString());
    } catch (const std::exception& e) {
        const QString falha = QString::fromUtf8(e.what());
        const QString resultado = guardada ? *guardada : RetornaJsonErro(falha);
        GravaLogIntegracao(AServico, AMetodoLog, codigoDaFalha(falha), Aid_integracao, envio, resultado, {}, ANomeApi,
                           guardada ? std::optional<QString>(falha) : std::nullopt);
        throw std::runtime_error(falha.toStdString());
    }
}

void TConexao::GravaLogIntegracao(const QString& AServico, const QString& AMetodoLog, int AStatusCode,
                                  const QString& Aid_integracao, const QString& AJsonEnvio,
                                  const QString& AJsonRetorno, const QString& ATextoBase, const QString& ANomeApi,
                                  const std::optional<QString>& AMensagem)
{
    const QString rotulo = ATextoBase.isEmpty() ? RotuloOperacao(AMetodoLog) : ATextoBase + " " + RotuloOperacao(AMetodoLog);
    const SituacaoIntegracao situacao = SituacaoPorCodigo(AStatusCode);
    const QString mensagem = AMensagem ? *AMensagem : AJsonRetorno;
    const QString recurso = RetornaNomeRecurso(ANomeApi, AServico);
    const QString momento = format::DateTimeToStr(QDateTime::currentDateTime());

    Conexao_.grava([=](db::Database& banco) {
        auto integracaoRecurso = consulta(
            banco, {"select r.id_integracao_recurso, r.id_integracao_api, r.nome_recurso, r.stored_procedure,",
                    "       r.frequencia, r.id_job, r.resolve_automatico, r.ponteiro_integracao, r.ultima_mensagem",
                    "  from talvo_mat.integracao_recurso r",
                    " where upper(r.nome_recurso) = upper( :nome_recurso )",
                    "   and upper(r.stored_procedure) like '%' || :stored_procedure || '%'", "   and rownum = 1"});
        integracaoRecurso->ParamByName("nome_recurso")->SetAsString(recurso);
        integracaoRecurso->ParamByName("stored_procedure")->SetAsString(AServico.toUpper());
        integracaoRecurso->Open();
        if (integracaoRecurso->IsEmpty())
            return;
        const qint64 idRecurso = integracaoRecurso->FieldByName("id_integracao_recurso")->AsLargeInt();
        const qint64 novo = ProximoValorSequencia(banco, QStringLiteral("talvo_mat.sq_integracao_log"));

        auto resolve = consulta(banco, {"update talvo_mat.integracao_log",
                                        "   set id_resolve_integracao = :novo, resolve_integracao = 0",
                                        " where id_integracao_recurso = :id_integracao_recurso",
                                        "   and id_integracao_log < :id_integracao_log", "   and identificador = :identificador",
                                        "   and resolve_integracao = 1", "   and chave = :chave"});
        resolve->ParamByName("novo")->SetAsInteger(novo);
        resolve->ParamByName("id_integracao_log")->SetAsInteger(novo);
        resolve->ParamByName("id_integracao_recurso")->SetAsInteger(idRecurso);
        resolve->ParamByName("identificador")->SetAsString(rotulo);
        resolve->ParamByName("chave")->SetAsString(Aid_integracao);
        resolve->ExecSQL();
        const bool haviaPendente = resolve->RowsAffected() > 0;

        auto log = consulta(banco, {"insert into talvo_mat.integracao_log",
                                    "  (id_integracao_log, id_integracao_recurso, timestamp_log, identificador, chave,",
                                    "   situacao, json_envio, json_retorno, mensagem_retorno, resolve_integracao)",
                                    "values (:id, :recurso, :momento, :identificador, :chave,",
                                    "   :situacao, :envio, :retorno, :mensagem, :resolve)"});
        log->ParamByName("id")->SetAsInteger(novo);
        log->ParamByName("recurso")->SetAsInteger(idRecurso);
        log->ParamByName("momento")->SetAsString(momento);
        log->ParamByName("identificador")->SetAsString(rotulo);
        log->ParamByName("chave")->SetAsString(Aid_integracao);
        log->ParamByName("situacao")->SetAsString(situacao.situacao);
        log->ParamByName("envio")->SetAsString(AJsonEnvio);
        log->ParamByName("retorno")->SetAsString(TextoParaLog(AJsonRetorno));
        log->ParamByName("mensagem")->SetAsString(TextoParaLog(mensagem));
        log->ParamByName("resolve")->SetAsInteger(situacao.resolve);
        log->ExecSQL();

        if (!haviaPendente) {
            auto ponteiro = consulta(banco, {"update talvo_mat.integracao_recurso",
                                             "   set ponteiro_integracao = :momento, ultima_mensagem = :mensagem",
                                             " where id_integracao_recurso = :id"});
            ponteiro->ParamByName("momento")->SetAsString(momento);
            ponteiro->ParamByName("mensagem")->SetAsString(situacao.ultimaMensagem);
            ponteiro->ParamByName("id")->SetAsInteger(idRecurso);
            ponteiro->ExecSQL();
        }
    });
}

} // namespace talvo::integrations
