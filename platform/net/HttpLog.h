#pragma once
// Masking of secrets before an exchange reaches a log. The log hook of HttpClient only
// ever sees the output of these functions.

#include "platform/net/HttpTypes.h"

namespace talvo::net {

inline const QString kMask = QStringLiteral("***");

// True for names that hold a secret: password, senha, secret, token (but not token_type),
// uuid, apikey... compared case-insensitively.
bool isSecretName(const QString& name);

// Authorization keeps its scheme ("Basic ***"); Cookie and Set-Cookie keep the cookie
// names ("a=***; b=***"); headers named like a secret ("token-sh") are masked whole.
HttpHeaders redactHeaders(const HttpHeaders& headers);
// Masks user:password@ and the values of secret query parameters.
QString redactUrl(const QString& url);
// Masks secret members of a JSON body, secret fields of a form body, secret XML elements;
// other text passes unchanged. contentType helps to choose; the body is sniffed too.
QString redactBody(const QString& body, const QString& contentType = {});

} // namespace talvo::net
