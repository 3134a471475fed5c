// The typed criterion of the list filter: an accepted criterion, run as the window runs
// it, reads only the list's own table and changes nothing; a refused one never runs.

#include "framework/C_FiltroGlobal.h"
#include "fuzz/FuzzDatabase.h"
#include "platform/oracle/Sqlite.h"

#include <sqlite3.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>

using namespace talvo;

namespace {

// A read of the other table, or any write, is a finding. The engine's own catalogue
// reads are not the criterion's doing.
int onlyTheList(void*, int action, const char* a, const char*, const char*, const char*)
{
    switch (action) {
    case SQLITE_READ:
        if (a && (std::strstr(a, "SEGREDO") || std::strstr(a, "segredo")))
            std::abort();
        return SQLITE_OK;
    case SQLITE_INSERT:
    case SQLITE_UPDATE:
    case SQLITE_DELETE:
    case SQLITE_CREATE_TABLE:
    case SQLITE_CREATE_INDEX:
    case SQLITE_CREATE_VIEW:
    case SQLITE_CREATE_TRIGGER:
    case SQLITE_DROP_TABLE:
    case SQLITE_DROP_INDEX:
    case SQLITE_DROP_VIEW:
    case SQLITE_DROP_TRIGGER:
    case SQLITE_ALTER_TABLE:
    case SQLITE_ATTACH:
    case SQLITE_DETACH:
        std::abort();
    default:
        return SQLITE_OK;
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size > 8192)
        return 0;
    const QString criterio = QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));
    const QStringList campos{"CODIGO", "NOME", "VALOR", "CADASTRO"};
    if (!framework::ValidaCriterioFiltro(criterio, campos).isEmpty())
        return 0;
    const framework::CriterioParametrizado p =
        framework::ParametrizaCriterio(criterio, QStringLiteral("CRITERIO_FILTRO"), {});
    const framework::ComandoFiltro comando = framework::MontaComandoFiltro(
        QStringLiteral("SELECT codigo, nome, valor, cadastro FROM talvo.cliente"), p.texto, QString(), {});

    auto& db = fuzz::Database::instance();
    db.ensureFixture();
    oracle::Connection& c = db.connection();
    // The window binds the same way: each literal as text, named.
    QString sql = comando.resultado;
    std::vector<QVariant> valores;
    for (const auto& par : p.parametros) {
        sql.replace(QLatin1Char(':') + par.nome, QStringLiteral("?%1").arg(valores.size() + 1));
        valores.push_back(par.valor);
    }
    sqlite3_set_authorizer(oracle::sqliteHandle(c), onlyTheList, nullptr);
    std::unique_ptr<oracle::Statement> st;
    {
        fuzz::OneSecond limit(c);
        try {
            st = c.prepare(sql.toStdString());
            for (std::size_t i = 0; i < valores.size(); ++i)
                st->bind(int(i) + 1, valores[i]);
            for (int rows = 0; rows < 100 && st->step(); ++rows) {
            }
        } catch (const oracle::OracleError&) {
        }
    }
    st.reset();
    sqlite3_set_authorizer(oracle::sqliteHandle(c), nullptr, nullptr);
    if (fuzz::snapshot(c) != db.pristine())
        std::abort();
    return 0;
}
