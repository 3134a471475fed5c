// TALVO_MAT.PKG_NOTA_SAIDA.SALDO_PRODUTO_NS_EXP_LOTE(nota, material, referencia): the
// balance of a material on a lot-formation remittance note: the quantity of the note's
// items of that material less what the export references of any item already took
// from it, the reference `referencia` itself left out (0 leaves none out).

#include "database/packages/PackageSupport.h"

namespace talvo::database {

void registerSaldoProdutoNsExpLote(oracle::Registry& registry)
{
    registry.addFunction("TALVO_MAT.PKG_NOTA_SAIDA.SALDO_PRODUTO_NS_EXP_LOTE",
                         [](oracle::CallContext& c, const QVariantList& a) -> QVariant {
                             const QVariant nota = a.value(0), material = a.value(1), referencia = a.value(2);
                             const double remetido =
                                 scalar(c.connection,
                                        "SELECT NVL(SUM(I.QUANTIDADE), 0) FROM TALVO_MAT.ITEM_NOTA_SERVICO I, "
                                        "TALVO_VEN.PRODUTO P WHERE P.CODIGO_PRODUTO = I.CODIGO_PRODUTO "
                                        "AND I.SEQUENCIAL_NOTA_SAIDA = ?1 AND P.CODIGO_MATERIAL = ?2",
                                        {nota, material})
                                     .toDouble();
                             const double exportado =
                                 scalar(c.connection,
                                        "SELECT NVL(SUM(QUANTIDADE_EXPORTADA), 0) FROM TALVO_MAT.ITEM_NOTA_EXPORTACAO "
                                        "WHERE SEQUENCIAL_NOTA_SAIDA = ?1 AND CODIGO_MATERIAL = ?2 "
                                        "AND ID_ITEM_NOTA_EXPORTACAO <> NVL(?3, 0)",
                                        {nota, material, referencia})
                                     .toDouble();
                             return remetido - exportado;
                         });
}

} // namespace talvo::database
