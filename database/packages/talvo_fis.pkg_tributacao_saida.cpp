// TALVO_FIS.PKG_TRIBUTACAO_SAIDA.GERA_TRIBUTACAO_NOTA_AVULSA(sequencial_nota_saida):
// writes the generated tax lines (ORIGEM 'A') of a stand-alone note again from its
// items: per nature of operation one ICMS line (tax kind 1) of the items that bear
// ICMS and one ISS line (tax kind 11) of those that bear ISS, taxed (1), with the
// items' total as base and the rate the amounts give. Typed lines stay.

#include "database/packages/PackageSupport.h"

#include <cmath>

namespace talvo::database {

void registerPkgTributacaoSaida(oracle::Registry& registry)
{
    registry.addProcedure("TALVO_FIS.PKG_TRIBUTACAO_SAIDA.GERA_TRIBUTACAO_NOTA_AVULSA",
                          [](oracle::CallContext& c, QVariantList& a) {
        const QVariant nota = a.value(0);
        {
            auto del = c.connection.prepare(
                "DELETE FROM TALVO_FIS.TRIBUTACAO_SAIDA WHERE SEQUENCIAL_NOTA_SAIDA = ?1 AND ORIGEM = 'A'");
            del->bind(1, nota);
            del->step();
        }
        struct Linha {
            int tipo;
            QVariant natureza;
            double base, imposto;
        };
        std::vector<Linha> linhas;
        for (const auto& [tipo, coluna] : {std::pair{1, "ICMS"}, std::pair{11, "ISS"}}) {
            auto st = c.connection.prepare(std::string("SELECT CODIGO_NATUREZA_OPERACAO, SUM(VALOR_TOTAL), SUM(") + coluna
                                           + ") FROM TALVO_MAT.ITEM_NOTA_SERVICO WHERE SEQUENCIAL_NOTA_SAIDA = ?1 AND NVL("
                                           + coluna + ", 0) > 0 GROUP BY CODIGO_NATUREZA_OPERACAO ORDER BY 1");
            st->bind(1, nota);
            while (st->step())
                linhas.push_back({tipo, st->value(0), st->value(1).toDouble(), st->value(2).toDouble()});
        }
        for (const Linha& l : linhas) {
            const double aliquota = l.base > 0 ? std::round(l.imposto / l.base * 10000.0) / 100.0 : 0;
            auto ins = c.connection.prepare(
                "INSERT INTO TALVO_FIS.TRIBUTACAO_SAIDA (SEQUENCIAL_TRIBUTACAO_SAIDA, SEQUENCIAL_NOTA_SAIDA, "
                "CODIGO_TIPO_IMPOSTO, CODIGO_TIPO_TRIBUTACAO, CODIGO_NATUREZA_OPERACAO, BASE_CALCULO, ALIQUOTA, "
                "IMPOSTO_DEBITADO, ORIGEM) VALUES (TALVO_FIS.SQ_TRIBUTACAO_SAIDA.NEXTVAL, ?1, ?2, 1, ?3, ?4, ?5, ?6, 'A')");
            const QVariantList binds{nota, l.tipo, l.natureza, l.base, aliquota, l.imposto};
            for (int i = 0; i < binds.size(); ++i)
                ins->bind(i + 1, binds[i]);
            ins->step();
        }
    });
}

} // namespace talvo::database
