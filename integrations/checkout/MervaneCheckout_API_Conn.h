#pragma once
// The card-checkout connection: the registry's REST call addressed by API id, with Basic
// or OAuth2 bearer authentication. It never raises: a failure comes back as the standard
// error object. Everything it reads and writes goes through a session of its own.

#include "integrations/registry/SessaoIntegracao.h"
#include "platform/json/Json.h"
#include "platform/net/HttpClient.h"

#include <QString>

namespace talvo::integrations {

enum class TAutenticacao { BASIC, OAUTH2 };

class TMervaneCheckoutConn {
public:
    TMervaneCheckoutConn();
    ~TMervaneCheckoutConn();
    TMervaneCheckoutConn(const TMervaneCheckoutConn&) = delete;
    TMervaneCheckoutConn& operator=(const TMervaneCheckoutConn&) = delete;

    // "OK", or the standard error object as text. AJsonRetorno receives the reply body (the
    // built-in expired reply when a 404 without body answers for an expired
    // pre-authorisation and AVerificaVigencia allows it); AStatusCode the HTTP status.
    QString RequestJson(const QString& AIdAPI, const QString& AOperacao, const QString& AServico,
                        const QString& ARecurso, const QString& Aid_integracao, const json::Json& AJson,
                        const QString& AParametro, int& AStatusCode, QString& AJsonRetorno, const QString& AMetodoLog,
                        TAutenticacao AAutenticacao, bool AVerificaVigencia, bool ADataVigente);

    bool RecursoHabilitado(const QString& AIdAPI, const QString& ANomeRecurso);
    QString RetornaNomeServico(const QString& AIdAPI, const QString& ANomeRecurso);
    QString RetornaOperacao(const QString& AOperacao);
    json::Json RetornaHeadJson(const QString& ADocumento, const QString& AOperacao, const QString& Aid_integracao);

    // The connection's session; "Não foi possível conectar ao banco de dados." without the
    // plug-in's data module.
    db::Database& FDConnection();
    // Writes committed on the connection's own session, whatever the host's transaction does.
    void grava(std::function<void(db::Database&)> escrita) { FDConnection(); sessao_.grava(std::move(escrita)); }

    net::HttpClient& RESTClient() { return cliente_; }

    // The bearer token of the calls in place of the stored one: a token just asked for,
    // whose write may still wait for the host's transaction on the embedded file.
    void UsaToken(const QString& token) { tokenVigente_ = token; }

    // Time-out of every call: the client's default of 30 seconds.
    int tempoLimiteMs = 30000;

private:
    void GravaLogIntegracao(const QString& AIdAPI, const QString& ARecurso, const QString& ATextoBase,
                            const QString& AJsonRetorno, const QString& AJsonEnvio, const QString& Aid_integracao,
                            int AStatusCode, const QString& AMetodoLog, bool AFalhou = false);

    SessaoIntegracao sessao_{true};
    net::HttpClient cliente_;
    QString tokenVigente_;
};

// The reply the service would give for a pre-authorisation that has expired: every date
// the local clock written as UTC with milliseconds.
QString RetornaJsonPedidoExpirado(const QDateTime& agora);

} // namespace talvo::integrations
