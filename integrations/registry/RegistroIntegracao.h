#pragma once
// The code tables every logged call to an outside REST service shares: what an operation
// letter means (method, log label, "operacao" text), what an HTTP code means for the log,
// and the standard error object the callers hand back as text.

#include <QString>

namespace talvo::integrations {

// Only the first character counts; I, U, G and D are the known letters, anything else is PATCH.
QString RetornaMetodo(const QString& operacao);
QString RotuloOperacao(const QString& operacao);   // "INCLUSÃO", "ALTERAÇÃO", "CONSULTA", "EXCLUSÃO", "PATCH"
QString RetornaOperacao(const QString& operacao);  // "insert", "delete" or "update"

// A refused connection is logged under this code (the socket layer's error number).
inline constexpr int kConexaoRecusada = 10061;

struct SituacaoIntegracao {
    QString situacao;       // integracao_log.situacao
    QString ultimaMensagem; // integracao_recurso.ultima_mensagem
    int resolve = 1;        // integracao_log.resolve_integracao
};
SituacaoIntegracao SituacaoPorCodigo(int statusCode);
// The row of a call that failed: a success code (the service answered 2xx, yet the call
// failed) never gives the success row; it is logged as an unknown error awaiting resolution.
SituacaoIntegracao SituacaoDeFalha(int statusCode);

// The copy of a reply that goes into the log: whole up to 64 KB (UTF-8), else its first
// 64 KB followed by a line with the reply's total size, so a huge reply never fills the log.
// A NUL (a binary or compressed body) becomes U+FFFD, which a text column can hold.
inline constexpr qsizetype kLimiteTextoLog = 64 * 1024;
QString TextoParaLog(const QString& texto);

// {"errorCode":"404","status":"Erro","message":<texto>} as compact text.
QString RetornaJsonErro(const QString& texto);

} // namespace talvo::integrations
