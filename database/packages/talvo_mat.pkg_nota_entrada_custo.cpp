// TALVO_MAT.PKG_NOTA_ENTRADA_CUSTO.GERA_CUSTO_TITULO_PAGAR(nota, titulo, vencimento):
// replaces the payable title's cost split by the entry invoice's one
// (TALVO_MAT.CUSTO_NOTA_ENTRADA), each row in proportion to the title's value, the
// last row taking what the rounding left. An invoice without a split leaves the title
// without one.

#include "database/packages/PackageSupport.h"

#include <cmath>

namespace talvo::database {

void registerPkgNotaEntradaCusto(oracle::Registry& registry)
{
    registry.addProcedure("TALVO_MAT.PKG_NOTA_ENTRADA_CUSTO.GERA_CUSTO_TITULO_PAGAR",
                          [](oracle::CallContext& c, QVariantList& a) {
                              const QVariant titulo = a.value(1);
                              auto apaga = c.connection.prepare(
                                  "DELETE FROM TALVO_FIN.CUSTO_TITULO_PAGAR WHERE SEQUENCIAL_TITULO_PAGAR = ?1");
                              apaga->bind(1, titulo);
                              while (apaga->step()) {
                              }
                              const double valor = scalar(c.connection,
                                                          "SELECT VALOR FROM TALVO_FIN.TITULO_PAGAR "
                                                          "WHERE SEQUENCIAL_TITULO_PAGAR = ?1",
                                                          {titulo})
                                                       .toDouble();
                              const double total = scalar(c.connection,
                                                          "SELECT NVL(SUM(VALOR), 0) FROM TALVO_MAT.CUSTO_NOTA_ENTRADA "
                                                          "WHERE SEQUENCIAL_NOTA_ENTRADA = ?1",
                                                          {a.value(0)})
                                                       .toDouble();
                              if (total == 0)
                                  return;
                              auto linhas = c.connection.prepare(
                                  "SELECT CODIGO_EMPENHO, CODIGO_OBJETO_CUSTO, VALOR FROM TALVO_MAT.CUSTO_NOTA_ENTRADA "
                                  "WHERE SEQUENCIAL_NOTA_ENTRADA = ?1 ORDER BY ID_CUSTO_NOTA_ENTRADA");
                              linhas->bind(1, a.value(0));
                              QList<QVariantList> rateio;
                              while (linhas->step())
                                  rateio << QVariantList{linhas->value(0), linhas->value(1), linhas->value(2)};
                              double distribuido = 0;
                              for (int i = 0; i < rateio.size(); ++i) {
                                  const double parte = i + 1 == rateio.size()
                                      ? std::round((valor - distribuido) * 100) / 100
                                      : std::round(valor * rateio[i].value(2).toDouble() / total * 100) / 100;
                                  distribuido += parte;
                                  auto ins = c.connection.prepare(
                                      "INSERT INTO TALVO_FIN.CUSTO_TITULO_PAGAR (ID_CUSTO_TITULO_PAGAR, "
                                      "SEQUENCIAL_TITULO_PAGAR, CODIGO_EMPENHO, CODIGO_OBJETO_CUSTO, VALOR) VALUES "
                                      "(TALVO_FIN.SQ_CUSTO_TITULO_PAGAR.NEXTVAL, ?1, ?2, ?3, ?4)");
                                  ins->bind(1, titulo);
                                  ins->bind(2, rateio[i].value(0));
                                  ins->bind(3, rateio[i].value(1));
                                  ins->bind(4, parte);
                                  while (ins->step()) {
                                  }
                              }
                          });
}

} // namespace talvo::database
