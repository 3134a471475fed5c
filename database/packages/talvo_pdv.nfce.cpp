// The formatting functions of the point-of-sale schema that the NFC-e TX2 queries call:
// TALVO_PDV.FORMAT_VALOR_NFCE(valor, casas) an amount as the authority writes it ("1234.50",
// half away from zero); TALVO_PDV.FORMAT_DATE_NFCE(data) a date-time with the local offset
// ("2026-12-18T10:15:00-03:00"); TALVO_PDV.SO_NUMERO(texto) the digits of a text;
// TALVO_PDV.RETORNA_FORMA_PGTO_NFCE(cupom) the old payment indicator of a coupon (0 paid at
// once, 1 on credit when a receipt is store credit, 2 no receipt). Null in, null out.

#include "database/packages/PackageSupport.h"
#include "platform/oracle/Decimal.h"

#include <QDateTime>

namespace talvo::database {


void registerFuncoesNFCe(oracle::Registry& registry)
{
    registry.addFunction("TALVO_PDV.FORMAT_VALOR_NFCE", [](oracle::CallContext&, const QVariantList& a) -> QVariant {
        if (a.value(0).isNull())
            return {};
        const int casas = a.value(1).isNull() ? 2 : a.value(1).toInt();
        std::optional<oracle::decimal::Dec> d = oracle::decimal::fromString(a.value(0).toString().replace(u',', u'.').toStdString());
        if (!d)
            d = oracle::decimal::fromDouble(a.value(0).toDouble());
        if (!d)
            return {};
        const double v = oracle::decimal::toDouble(oracle::decimal::roundHalfAway(*d, casas));
        return QString::number(v, 'f', casas);
    });
    registry.setParameterNames("TALVO_PDV.FORMAT_VALOR_NFCE", {"P_VALOR", "P_CASAS"});

    registry.addFunction("TALVO_PDV.FORMAT_DATE_NFCE", [](oracle::CallContext&, const QVariantList& a) -> QVariant {
        if (a.value(0).isNull())
            return {};
        const QDateTime d = a.value(0).toDateTime();
        if (!d.isValid())
            return {};
        return d.toString(QStringLiteral("yyyy-MM-dd'T'HH:mm:ss")) + QStringLiteral("-03:00");
    });
    registry.setParameterNames("TALVO_PDV.FORMAT_DATE_NFCE", {"P_DATA"});

    registry.addFunction("TALVO_PDV.SO_NUMERO", [](oracle::CallContext&, const QVariantList& a) -> QVariant {
        if (a.value(0).isNull())
            return {};
        const QString digitos = soNumero(a.value(0).toString());
        return digitos.isEmpty() ? QVariant() : QVariant(digitos);
    });
    registry.setParameterNames("TALVO_PDV.SO_NUMERO", {"P_TEXTO"});

    registry.addFunction("TALVO_PDV.RETORNA_FORMA_PGTO_NFCE", [](oracle::CallContext& c, const QVariantList& a) -> QVariant {
        if (a.value(0).isNull())
            return {};
        const QVariant recebimentos = scalar(c.connection, "SELECT COUNT(*) FROM TALVO_PDV.CUPOM_RECEBIMENTO WHERE ID_CUPOM = ?1",
                                             {a.value(0)});
        if (recebimentos.toInt() == 0)
            return 2;
        const QVariant prazo = scalar(c.connection,
                                      "SELECT COUNT(*) FROM TALVO_PDV.CUPOM_RECEBIMENTO R, TALVO_PDV.FORMA_PAGAMENTO F"
                                      " WHERE R.ID_CUPOM = ?1 AND F.ID_FORMA_PAGAMENTO = R.ID_FORMA_PAGAMENTO"
                                      "   AND F.CODIGO_FORMA_PGTO_SEFAZ = '05'",
                                      {a.value(0)});
        return prazo.toInt() > 0 ? 1 : 0;
    });
    registry.setParameterNames("TALVO_PDV.RETORNA_FORMA_PGTO_NFCE", {"P_ID_CUPOM"});
}

} // namespace talvo::database
