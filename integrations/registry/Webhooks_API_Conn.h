#pragma once
// The webhook connection: one logged JSON call to an outside REST API of the integration
// registry (talvo_mat.integracao_api / integracao_recurso), its log row and the
// superseding of earlier pending rows of the same resource, label and key.

#include "integrations/registry/SessaoIntegracao.h"
#include "platform/json/Json.h"
#include "platform/net/HttpClient.h"

#include <QString>
#include <optional>

namespace talvo::integrations {

class TConexao {
public:
    TConexao();
    ~TConexao();
    TConexao(const TConexao&) = delete;
    TConexao& operator=(const TConexao&) = delete;

    // Sends AJson to the API's URL + "/" + AServico with the method of AOperacao and logs
    // the call. Returns the reply text; with AJsonRetorno "N" returns "OK" when the reply's
    // "status" is "OK". An HTTP error reply comes back as text; an API without an address
    // gives the standard error object "URL API não informado." (nothing sent or logged);
    // any other failure is logged and raised.
    QString RequestJson(const QString& ANomeApi, const QString& AOperacao, const QString& AServico,
                        const QString& Aid_integracao, const json::Json& AJson, int& AStatusCode,
                        const QString& AMetodoLog, const QString& AJsonRetorno);

    // Look-ups on the host's session. The API name matches as a case-insensitive part of
    // the registered name; only APIs with an address count.
    bool RecursoHabilitado(const QString& ANomeApi, const QString& ANomeRecurso);
    QString RetornaNomeServico(const QString& ANomeApi, const QString& ANomeRecurso);
    QString RetornaOperacao(const QString& AOperacao);
    json::Json RetornaHeadJson(const QString& ADocumento, const QString& AOperacao, const QString& Aid_integracao);

    // The HTTP client of the calls (settings, TLS trust).
    net::HttpClient& idHTTP() { return idHTTP_; }

private:
    QString RetornaNomeRecurso(const QString& ANomeApi, const QString& AServico);
    void GravaLogIntegracao(const QString& AServico, const QString& AMetodoLog, int AStatusCode,
                            const QString& Aid_integracao, const QString& AJsonEnvio, const QString& AJsonRetorno,
                            const QString& ATextoBase, const QString& ANomeApi,
                            const std::optional<QString>& AMensagem);

    net::HttpClient idHTTP_;
    SessaoIntegracao Conexao_;
};

// A JSON number whose text is `texto` unchanged ("007" stays "007"); a text that is no
// JSON number raises the parse error.
json::Json NumeroJson(const QString& texto);

} // namespace talvo::integrations
