// TALVO_GER.PKG_TABELA_RATEIO_ITEM.INCLUIR_CUSTO_TITULO_PAGAR(tabela, titulo): adds to
// the payable title's cost split one row per item of the split table, its share of
// the title's value rounded to cents. An unknown table is refused.

#include "database/packages/PackageSupport.h"

namespace talvo::database {

void registerPkgTabelaRateioItem(oracle::Registry& registry)
{
    registry.addProcedure(
        "TALVO_GER.PKG_TABELA_RATEIO_ITEM.INCLUIR_CUSTO_TITULO_PAGAR", [](oracle::CallContext& c, QVariantList& a) {
            if (scalar(c.connection, "SELECT COUNT(*) FROM TALVO_GER.TABELA_RATEIO WHERE ID_TABELA_RATEIO = ?1",
                       {a.value(0)})
                    .toLongLong()
                == 0)
                throw oracle::makeError(20001, "Tabela de rateio não encontrada!");
            auto ins = c.connection.prepare(
                "INSERT INTO TALVO_FIN.CUSTO_TITULO_PAGAR (ID_CUSTO_TITULO_PAGAR, SEQUENCIAL_TITULO_PAGAR, "
                "CODIGO_EMPENHO, CODIGO_OBJETO_CUSTO, VALOR) SELECT TALVO_FIN.SQ_CUSTO_TITULO_PAGAR.NEXTVAL, "
                "T.SEQUENCIAL_TITULO_PAGAR, I.CODIGO_EMPENHO, I.CODIGO_OBJETO_CUSTO, ROUND(T.VALOR * I.PERCENTUAL / 100, 2) "
                "FROM TALVO_GER.TABELA_RATEIO_ITEM I, TALVO_FIN.TITULO_PAGAR T WHERE I.ID_TABELA_RATEIO = ?1 "
                "AND T.SEQUENCIAL_TITULO_PAGAR = ?2");
            ins->bind(1, a.value(0));
            ins->bind(2, a.value(1));
            while (ins->step()) {
            }
        });
}

} // namespace talvo::database
