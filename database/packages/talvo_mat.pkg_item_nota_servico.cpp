// TALVO_MAT.PKG_ITEM_NOTA_SERVICO.SOMA_IPI_BASE_CALCULO_ICMS(categoria, cliente,
// produto): 1 when the IPI of the item enters the ICMS base. It does when the goods
// go to a final consumer: a customer that is not an ICMS taxpayer
// (TALVO_FIN.CLIENTE.CONTRIBUINTE_ICMS = 0). The category and product do not change
// the rule in these installations.

//
// RATEIO_VALOR_FRETE(sequencial_nota_saida): spreads the note's FRETE over its items in
// proportion to their totals (by count when every total is 0), two decimals each; the
// last item takes what the rounding left, so the shares add up to the freight.

#include "database/packages/PackageSupport.h"

#include <cmath>
#include <vector>

namespace talvo::database {

void registerPkgItemNotaServico(oracle::Registry& registry)
{
    registry.addFunction("TALVO_MAT.PKG_ITEM_NOTA_SERVICO.SOMA_IPI_BASE_CALCULO_ICMS",
                         [](oracle::CallContext& c, const QVariantList& a) -> QVariant {
                             const QVariant contribuinte = scalar(
                                 c.connection, "SELECT NVL(CONTRIBUINTE_ICMS, 1) FROM TALVO_FIN.CLIENTE WHERE CODIGO_CLIENTE = ?1",
                                 {a.value(1)});
                             return qlonglong(!contribuinte.isNull() && contribuinte.toLongLong() == 0 ? 1 : 0);
                         });
    registry.addProcedure("TALVO_MAT.PKG_ITEM_NOTA_SERVICO.RATEIO_VALOR_FRETE", [](oracle::CallContext& c, QVariantList& a) {
        const QVariant nota = a.value(0);
        const double frete = scalar(c.connection,
                                    "SELECT NVL(FRETE, 0) FROM TALVO_MAT.NOTA_SAIDA WHERE SEQUENCIAL_NOTA_SAIDA = ?1", {nota})
                                 .toDouble();
        std::vector<std::pair<QVariant, double>> itens;
        double soma = 0;
        {
            auto st = c.connection.prepare("SELECT SEQUENCIAL_ITEM_NOTA_SERVICO, NVL(VALOR_TOTAL, 0) "
                                           "FROM TALVO_MAT.ITEM_NOTA_SERVICO WHERE SEQUENCIAL_NOTA_SAIDA = ?1 "
                                           "ORDER BY CONTADOR, SEQUENCIAL_ITEM_NOTA_SERVICO");
            st->bind(1, nota);
            while (st->step()) {
                itens.emplace_back(st->value(0), st->value(1).toDouble());
                soma += itens.back().second;
            }
        }
        double restante = frete;
        for (std::size_t i = 0; i < itens.size(); ++i) {
            const double peso = soma > 0 ? itens[i].second / soma : 1.0 / double(itens.size());
            const double parte = i + 1 == itens.size() ? restante : std::round(frete * peso * 100.0) / 100.0;
            restante -= parte;
            auto up = c.connection.prepare(
                "UPDATE TALVO_MAT.ITEM_NOTA_SERVICO SET FRETE = ?2 WHERE SEQUENCIAL_ITEM_NOTA_SERVICO = ?1");
            up->bind(1, itens[i].first);
            up->bind(2, std::round(parte * 100.0) / 100.0);
            up->step();
        }
    });
}

} // namespace talvo::database
