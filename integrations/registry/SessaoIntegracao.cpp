#include "integrations/registry/SessaoIntegracao.h"

#include "frame/U_DataModule_Library.h"
#include "platform/db/DbError.h"
#include "platform/db/Query.h"
#include "platform/oracle/Engine.h"
#include "platform/oracle/ServerLogin.h"

#include <QDebug>

namespace talvo::integrations {
namespace {

std::unique_ptr<db::Database> abreSessao(const QStringList& parametros, bool nls)
{
    auto banco = std::make_unique<db::Database>();
    banco->SetDatabaseName(QStringLiteral("Conexao"));
    banco->SetLibrary(&frame::Biblioteca());
    banco->SetParams(parametros);
    banco->AfterConnect = [nls](db::Database& conectado) {
        db::Query q;
        q.SetDatabase(&conectado);
        q.SQL().Add("SET ROLE TALVO_USER IDENTIFIED BY " + frame::SenhaPapelTalvoUser());
        q.ExecSQL();
        if (nls) {
            q.SQL().Clear();
            q.SQL().Add(QStringLiteral("BEGIN TALVO.SET_NLS_PARAMETERS; END;"));
            q.ExecSQL();
        }
    };
    banco->Open();
    return banco;
}

void gravaAgora(db::Database& banco, const std::function<void(db::Database&)>& escrita)
{
    db::Transaction transacao(banco);
    escrita(banco);
    transacao.commit();
}

bool arquivoEmbutido(const db::Database& host)
{
    const auto alvo = oracle::targetNamed(host.paramValue(QStringLiteral("TARGET")).toStdString());
    return alvo && *alvo == oracle::Target::Embedded;
}

} // namespace

SessaoIntegracao::SessaoIntegracao(bool nls)
    : nls_(nls)
{
}

SessaoIntegracao::~SessaoIntegracao() = default;

db::Database& SessaoIntegracao::banco()
{
    if (!banco_)
        banco_ = abreSessao(frame::Data_Base().Params(), nls_);
    return *banco_;
}

void SessaoIntegracao::grava(std::function<void(db::Database&)> escrita)
{
    db::Database& host = frame::Data_Base();
    if (host.Connected() && arquivoEmbutido(host) && host.connection().inTransaction()) {
        host.connection().afterTransaction([parametros = host.Params(), nls = nls_, escrita = std::move(escrita)] {
            try {
                auto banco = abreSessao(parametros, nls);
                gravaAgora(*banco, escrita);
            } catch (const std::exception& e) {
                qWarning().noquote() << "integration log write after the host's transaction failed:" << e.what();
            }
        });
        return;
    }
    gravaAgora(banco(), escrita);
}

qint64 ProximoValorSequencia(db::Database& banco, const QString& nomeSequencia)
{
    const QString nome = nomeSequencia.trimmed();
    try {
        db::Query q;
        q.SetDatabase(&banco);
        q.SQL().Add("SELECT " + nome + ".NEXTVAL SEQUENCIAL FROM DUAL");
        q.Open();
        return q.FieldByName(QStringLiteral("SEQUENCIAL"))->AsLargeInt();
    } catch (const std::exception&) {
        throw db::DatabaseError("Sequence " + nome + " não existe!");
    }
}

} // namespace talvo::integrations
