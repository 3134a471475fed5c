// TALVO_FIS.PKG_INCONSISTENCIA_CONTABIL: the inconsistencies that the online
// accounting step finds before it fails with a "CTB_ONLINE" error.
//
// The step collects them in the session's package state (REGISTRA_INCONSISTENCIA),
// which survives the rollback its own error causes. GRAVA_INCONSISTENCIA writes the
// collection into TALVO_FIS.INCONSISTENCIA_CONTABILIZACAO for the list window;
// ZERA_INCONSISTENCIA empties the collection.

#include "database/packages/PackageSupport.h"

#include <map>
#include <mutex>
#include <vector>

namespace talvo::database {

namespace {

struct Inconsistencia {
    QVariant empresa, data, chave, especie, documento, descricao;
};

std::mutex stateMutex;
// Package state per session.
std::map<const oracle::SessionState*, std::vector<Inconsistencia>>& state()
{
    static std::map<const oracle::SessionState*, std::vector<Inconsistencia>> s;
    return s;
}

} // namespace

void registerPkgInconsistenciaContabil(oracle::Registry& registry)
{
    const std::string pkg = "TALVO_FIS.PKG_INCONSISTENCIA_CONTABIL.";
    registry.addProcedure(pkg + "REGISTRA_INCONSISTENCIA", [](oracle::CallContext& c, QVariantList& a) {
        std::lock_guard lock(stateMutex);
        state()[&c.session].push_back({a.value(0), a.value(1), a.value(2), a.value(3), a.value(4), a.value(5)});
    });
    registry.addProcedure(pkg + "GRAVA_INCONSISTENCIA", [](oracle::CallContext& c, QVariantList&) {
        std::vector<Inconsistencia> rows;
        {
            std::lock_guard lock(stateMutex);
            auto it = state().find(&c.session);
            if (it != state().end())
                rows = it->second;
        }
        for (const auto& r : rows) {
            auto st = c.connection.prepare(
                "INSERT INTO TALVO_FIS.INCONSISTENCIA_CONTABILIZACAO "
                "(CODIGO_EMPRESA, DATA, CHAVE, ESPECIE, DOCUMENTO, DESCRICAO_ERRO) VALUES (?1, ?2, ?3, ?4, ?5, ?6)");
            const QVariant values[] = {r.empresa, r.data, r.chave, r.especie, r.documento, r.descricao};
            for (int i = 0; i < 6; ++i)
                st->bind(i + 1, values[i]);
            st->step();
        }
    });
    registry.addProcedure(pkg + "ZERA_INCONSISTENCIA", [](oracle::CallContext& c, QVariantList&) {
        std::lock_guard lock(stateMutex);
        state().erase(&c.session);
    });
}

} // namespace talvo::database
