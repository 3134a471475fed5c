#pragma once
// A database session of an integration's own, on the host's target, for what must be
// committed whatever the host's transaction does: call log rows, tokens, card history.
// It logs in from the data module's parameters the platform's way (the password never
// leaves the login), then enables the product's role.

#include "platform/db/Database.h"

#include <QStringList>
#include <functional>
#include <memory>

namespace talvo::integrations {

class SessaoIntegracao {
public:
    // nls: the session also runs TALVO.SET_NLS_PARAMETERS after the role.
    explicit SessaoIntegracao(bool nls = false);
    ~SessaoIntegracao();
    SessaoIntegracao(const SessaoIntegracao&) = delete;
    SessaoIntegracao& operator=(const SessaoIntegracao&) = delete;

    // The session, logged in on first use from the data module's parameters.
    db::Database& banco();

    // Runs `escrita` on a session of its own and commits it (rolled back on an error,
    // which reaches the caller). On the embedded file, which takes one writer at a time,
    // a write while the host's session is inside a transaction is kept and run as soon
    // as that transaction ends, commit or rollback, and the call goes on at once; an
    // error of such a late write can reach no caller and is only reported to the log.
    void grava(std::function<void(db::Database&)> escrita);

private:
    bool nls_;
    std::unique_ptr<db::Database> banco_;
};

// The next value of a sequence on `banco`; "Sequence <nome> não existe!" on any failure.
qint64 ProximoValorSequencia(db::Database& banco, const QString& nomeSequencia);

} // namespace talvo::integrations
