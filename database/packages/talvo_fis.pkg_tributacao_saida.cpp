// TALVO_FIS.PKG_TRIBUTACAO_SAIDA.GERA_TRIBUTACAO_NOTA_AVULSA(sequencial_nota_saida):
// writes the generated tax lines (ORIGEM 'A') of a stand-alone note again from its
// items: per nature of operation one ICMS line (tax kind 1) of the items that bear
// ICMS and one ISS line (tax kind 11) of those that bear ISS, taxed (1), with the
// items' bases (the total where an item has none), their amounts and the rate they give.
// Typed lines stay.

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
        // ICMS and ISS of an item are its rates; the amounts are the item's own, kept
        // when its value was computed (the rate over the base for an item saved without).
        struct Imposto {
            int tipo;
            const char* taxa;
            const char* base;
            const char* valor;
        };
        for (const Imposto& i : {Imposto{1, "ICMS", "NVL(BASE_CALCULO_ICMS, VALOR_TOTAL)", "VALOR_ICMS_NFE"},
                                 Imposto{11, "ISS", "VALOR_TOTAL", "VALOR_ISS"}}) {
            const std::string base = i.base;
            const int tipo = i.tipo;
            auto st = c.connection.prepare(std::string("SELECT CODIGO_NATUREZA_OPERACAO, SUM(") + base + "), SUM(NVL("
                                           + i.valor + ", ROUND(" + base + " * " + i.taxa + " / 100, 2))) "
                                           "FROM TALVO_MAT.ITEM_NOTA_SERVICO WHERE SEQUENCIAL_NOTA_SAIDA = ?1 AND NVL("
                                           + i.taxa + ", 0) > 0 GROUP BY CODIGO_NATUREZA_OPERACAO ORDER BY 1");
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

    // The invoice's whole summary again from its items (stand-alone items in
    // TALVO_MAT.ITEM_NOTA_SERVICO, sale items in TALVO_VEN.ITEM_SAIDA_PRODUTO):
    // per nature of operation and rate, one ICMS row (tax 1) taxed when the items bear
    // ICMS, exempt (kind 2, value 0) for the items without it; and one IPI row (tax 2) of
    // the items that bear IPI. Every earlier row of the invoice goes.
    registry.addProcedure("TALVO_FIS.PKG_TRIBUTACAO_SAIDA.GERA_TRIBUTACAO_RESUMIDA",
                          [](oracle::CallContext& c, QVariantList& a) {
        const QVariant nota = a.value(0);
        {
            auto del = c.connection.prepare("DELETE FROM TALVO_FIS.TRIBUTACAO_SAIDA WHERE SEQUENCIAL_NOTA_SAIDA = ?1");
            del->bind(1, nota);
            del->step();
        }
        const char* const resumos[] = {
            "SELECT 1, 1, CODIGO_NATUREZA_OPERACAO, SUM(NVL(BASE_CALCULO_ICMS, VALOR_TOTAL)), NVL(ALIQUOTA_ICMS_NFE, 0), "
            "SUM(VALOR_ICMS_NFE) FROM TALVO_MAT.ITEM_NOTA_SERVICO WHERE SEQUENCIAL_NOTA_SAIDA = ?1 "
            "AND NVL(VALOR_ICMS_NFE, 0) > 0 GROUP BY CODIGO_NATUREZA_OPERACAO, NVL(ALIQUOTA_ICMS_NFE, 0) ORDER BY 3, 5",
            "SELECT 1, 2, CODIGO_NATUREZA_OPERACAO, SUM(VALOR_TOTAL), 0, 0 FROM TALVO_MAT.ITEM_NOTA_SERVICO "
            "WHERE SEQUENCIAL_NOTA_SAIDA = ?1 AND NVL(VALOR_ICMS_NFE, 0) = 0 GROUP BY CODIGO_NATUREZA_OPERACAO ORDER BY 3",
            "SELECT 2, 1, CODIGO_NATUREZA_OPERACAO, SUM(NVL(BASE_CALCULO_IPI, VALOR_TOTAL)), NVL(ALIQUOTA_IPI_NFE, 0), "
            "SUM(VALOR_IPI_NFE) FROM TALVO_MAT.ITEM_NOTA_SERVICO WHERE SEQUENCIAL_NOTA_SAIDA = ?1 "
            "AND NVL(VALOR_IPI_NFE, 0) > 0 GROUP BY CODIGO_NATUREZA_OPERACAO, NVL(ALIQUOTA_IPI_NFE, 0) ORDER BY 3, 5",
            // Sale items of an invoiced order: their taxed ICMS and IPI.
            "SELECT 1, 1, CODIGO_NATUREZA_OPERACAO, SUM(NVL(BASE_CALCULO_ICMS, 0)), NVL(ALIQUOTA_ICMS_NFE, 0), "
            "SUM(VALOR_ICMS_NFE) FROM TALVO_VEN.ITEM_SAIDA_PRODUTO WHERE SEQUENCIAL_NOTA_SAIDA = ?1 "
            "AND NVL(VALOR_ICMS_NFE, 0) > 0 GROUP BY CODIGO_NATUREZA_OPERACAO, NVL(ALIQUOTA_ICMS_NFE, 0) ORDER BY 3, 5",
            "SELECT 2, 1, CODIGO_NATUREZA_OPERACAO, SUM(NVL(BASE_CALCULO_IPI, 0)), NVL(ALIQUOTA_IPI_NFE, 0), "
            "SUM(VALOR_IPI_NFE) FROM TALVO_VEN.ITEM_SAIDA_PRODUTO WHERE SEQUENCIAL_NOTA_SAIDA = ?1 "
            "AND NVL(VALOR_IPI_NFE, 0) > 0 GROUP BY CODIGO_NATUREZA_OPERACAO, NVL(ALIQUOTA_IPI_NFE, 0) ORDER BY 3, 5",
        };
        std::vector<QVariantList> linhas;
        for (const char* sql : resumos) {
            auto st = c.connection.prepare(sql);
            st->bind(1, nota);
            while (st->step())
                linhas.push_back({nota, st->value(0), st->value(1), st->value(2), st->value(3), st->value(4), st->value(5)});
        }
        for (const QVariantList& binds : linhas) {
            auto ins = c.connection.prepare(
                "INSERT INTO TALVO_FIS.TRIBUTACAO_SAIDA (SEQUENCIAL_TRIBUTACAO_SAIDA, SEQUENCIAL_NOTA_SAIDA, "
                "CODIGO_TIPO_IMPOSTO, CODIGO_TIPO_TRIBUTACAO, CODIGO_NATUREZA_OPERACAO, BASE_CALCULO, ALIQUOTA, "
                "IMPOSTO_DEBITADO, ORIGEM) VALUES (TALVO_FIS.SQ_TRIBUTACAO_SAIDA.NEXTVAL, ?1, ?2, ?3, ?4, ?5, ?6, ?7, 'A')");
            for (int i = 0; i < binds.size(); ++i)
                ins->bind(i + 1, binds[i]);
            ins->step();
        }
    });
}

} // namespace talvo::database
