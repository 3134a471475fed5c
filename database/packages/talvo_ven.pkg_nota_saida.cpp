// TALVO_VEN.PKG_NOTA_SAIDA.DESFAZER_FATURAMENTO(seq_romaneio, sequencial_pedido): undoes
// the invoicing of an order of a load: its notes of the load that were not printed go,
// with their items and receivable titles, and the order is approved again ("A").
// A printed note stops it with ORA-20001. Runs in the caller's transaction.
// TALVO_VEN.PKG_NOTA_SAIDA.DATA_FATURAMENTO(codigo_empresa): the company's billing date,
// the latest of its open dates (neither 'P' nor 'F' nor empty); null when none is open.

#include "database/packages/PackageSupport.h"

#include <QDateTime>

namespace talvo::database {

void registerPkgNotaSaidaVendas(oracle::Registry& registry)
{
    registry.addProcedure("TALVO_VEN.PKG_NOTA_SAIDA.DESFAZER_FATURAMENTO", [](oracle::CallContext& c, QVariantList& a) {
        const QVariantList chaves{a.value(0), a.value(1)};
        if (scalar(c.connection,
                   "SELECT COUNT(1) FROM TALVO_MAT.NOTA_SAIDA WHERE SEQUENCIAL_ROMANEIO = ?1 "
                   "AND SEQUENCIAL_PEDIDO = ?2 AND SITUACAO = 'I'",
                   chaves)
                .toInt()
            > 0)
            throw oracle::makeError(20001, "DESFAZER_FATURAMENTO: o pedido possui nota impressa");
        const std::string notas = "SELECT SEQUENCIAL_NOTA_SAIDA FROM TALVO_MAT.NOTA_SAIDA WHERE SEQUENCIAL_ROMANEIO = ?1 "
                                  "AND SEQUENCIAL_PEDIDO = ?2 AND SITUACAO = 'G'";
        executa(c.connection,
                "DELETE FROM TALVO_FIN.TITULO_RECEBER WHERE SEQUENCIAL_TITULO_RECEBER IN (SELECT "
                "SEQUENCIAL_TITULO_RECEBER FROM TALVO_FIN.RELACIONAMENTO_TITULO_RECEBER WHERE SEQUENCIAL_NOTA_SAIDA IN ("
                    + notas + "))",
                chaves);
        executa(c.connection,
                "DELETE FROM TALVO_FIN.RELACIONAMENTO_TITULO_RECEBER WHERE SEQUENCIAL_NOTA_SAIDA IN (" + notas + ")",
                chaves);
        executa(c.connection, "DELETE FROM TALVO_VEN.ITEM_SAIDA_PRODUTO WHERE SEQUENCIAL_NOTA_SAIDA IN (" + notas + ")",
                chaves);
        executa(c.connection,
                "DELETE FROM TALVO_MAT.NOTA_SAIDA WHERE SEQUENCIAL_ROMANEIO = ?1 AND SEQUENCIAL_PEDIDO = ?2 "
                "AND SITUACAO = 'G'",
                chaves);
        executa(c.connection, "UPDATE TALVO_VEN.PEDIDO SET SITUACAO = 'A' WHERE SEQUENCIAL_PEDIDO = ?1", {a.value(1)});
    });
    registry.addFunction("TALVO_VEN.PKG_NOTA_SAIDA.DATA_FATURAMENTO", [](oracle::CallContext& c, const QVariantList& a) -> QVariant {
        const QVariant v = scalar(c.connection,
                                  "SELECT MAX(DATA_FATURAMENTO) FROM TALVO_FIS.CONTROLE_DATA_FATURAMENTO "
                                  "WHERE CODIGO_EMPRESA = ?1 AND SITUACAO IS NOT NULL AND SITUACAO NOT IN ('P', 'F')",
                                  {a.value(0)});
        if (v.isNull())
            return {};
        const QDate dia = v.typeId() == QMetaType::QDateTime
                              ? v.toDateTime().date()
                              : QDate::fromString(v.toString().left(10), QStringLiteral("yyyy-MM-dd"));
        return dia.isValid() ? QVariant(QDateTime(dia, QTime(0, 0))) : QVariant();
    });
    registry.setParameterNames("TALVO_VEN.PKG_NOTA_SAIDA.DATA_FATURAMENTO", {"P_CODIGO_EMPRESA"});
}

} // namespace talvo::database
