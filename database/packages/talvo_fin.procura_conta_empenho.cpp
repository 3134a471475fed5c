// TALVO_FIN.PROCURA_CONTA_EMPENHO(empenho, empresa, objeto_custo): the ledger account
// a commitment books to for a company: the account whose CONTA is the commitment,
// of the company or of the head company it is a branch of; null when there is none.

#include "database/packages/PackageSupport.h"

namespace talvo::database {

void registerProcuraContaEmpenho(oracle::Registry& registry)
{
    registry.addFunction("TALVO_FIN.PROCURA_CONTA_EMPENHO", [](oracle::CallContext& c, const QVariantList& a) -> QVariant {
        return scalar(c.connection,
                      "SELECT MIN(CC.CONTA) FROM TALVO_FIS.CONTA_CONTABIL CC WHERE CC.CONTA = ?1 AND "
                      "(CC.CODIGO_EMPRESA = ?2 OR CC.CODIGO_EMPRESA IN (SELECT F.CODIGO_EMPRESA FROM TALVO_FIS.FILIAL F "
                      "WHERE F.CODIGO_EMPRESA_FILIAL = ?2))",
                      {a.value(0), a.value(1)});
    });
}

} // namespace talvo::database
