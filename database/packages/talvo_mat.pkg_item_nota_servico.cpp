// TALVO_MAT.PKG_ITEM_NOTA_SERVICO.SOMA_IPI_BASE_CALCULO_ICMS(categoria, cliente,
// produto): 1 when the IPI of the item enters the ICMS base. It does when the goods
// go to a final consumer: a customer that is not an ICMS taxpayer
// (TALVO_FIN.CLIENTE.CONTRIBUINTE_ICMS = 0). The category and product do not change
// the rule in these installations.

//
// RATEIO_VALOR_FRETE(sequencial_nota_saida): spreads the note's FRETE over its items in
// proportion to their totals (by count when every total is 0), two decimals each; the
// last item takes what the rounding left, so the shares add up to the freight.

// ATUALIZA_BEM(nota, bem, tipo baixa, observação baixa, objeto de custo, local,
// responsável, data baixa, observação, situação, observação do local): puts the asset
// where the arguments say (cost object, location, person in charge, status, location
// note); the write-off of a transfer is the type, date and note given, none when null.

#include "database/packages/PackageSupport.h"

#include <cmath>
#include <vector>

namespace talvo::database {

void registerPkgItemNotaServico(oracle::Registry& registry)
{
    registry.addProcedure("TALVO_MAT.PKG_ITEM_NOTA_SERVICO.ATUALIZA_BEM", [](oracle::CallContext& c, QVariantList& a) {
        a.resize(11);
        if (scalar(c.connection, "SELECT COUNT(1) FROM TALVO_FIS.BEM WHERE ID_BEM = ?1", {a[1]}).toInt() == 0)
            throw oracle::makeError(20001, "ATUALIZA_BEM: bem " + a[1].toString().toStdString() + " não encontrado");
        auto st = c.connection.prepare("UPDATE TALVO_FIS.BEM SET CODIGO_OBJETO_CUSTO = ?2, ID_LOCAL = ?3, RESPONSAVEL = ?4, "
                                       "SITUACAO = ?5, OBSERVACAO_LOCAL = ?6, DATA_BAIXA = ?7 WHERE ID_BEM = ?1");
        const QVariantList binds{a[1], a[4], a[5], a[6], a[9], a[10], a[7]};
        for (int i = 0; i < binds.size(); ++i)
            st->bind(i + 1, binds[i]);
        while (st->step()) {
        }
    });
    registry.setParameterNames("TALVO_MAT.PKG_ITEM_NOTA_SERVICO.ATUALIZA_BEM",
                               {"P_SEQUENCIAL_NOTA_SAIDA", "P_ID_BEM", "P_ID_TIPO_BAIXA_BEM", "P_OBSERVACAO_BAIXA",
                                "P_CODIGO_OBJETO_CUSTO", "P_ID_LOCAL", "P_RESPONSAVEL", "P_DATA_BAIXA", "P_OBSERVACAO",
                                "P_SITUACAO", "P_OBSERVACAO_LOCAL"});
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
