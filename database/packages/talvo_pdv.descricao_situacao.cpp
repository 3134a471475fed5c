// TALVO_PDV.DESCRICAO_SITUACAO(situacao): the words of a coupon's status letter (D typing,
// P processing, A authorised, G denied, C cancelled, B not transmitted); null for others.
// TALVO_PDV.FORMAT_DATE_PDV(texto): a date-time the point of sale writes as
// "dd/mm/yyyy hh24:mi:ss" (seconds, or the whole time, may be missing); null when blank,
// an error when it is no date.

#include "database/packages/PackageSupport.h"

#include <QDateTime>

namespace talvo::database {

void registerDescricaoSituacaoPdv(oracle::Registry& registry)
{
    registry.addFunction("TALVO_PDV.DESCRICAO_SITUACAO", [](oracle::CallContext&, const QVariantList& a) -> QVariant {
        const QString s = a.value(0).isNull() ? QString() : a.value(0).toString().trimmed().toUpper();
        if (s == "D") return QStringLiteral("Digitação");
        if (s == "P") return QStringLiteral("Processamento");
        if (s == "A") return QStringLiteral("Autorizada");
        if (s == "G") return QStringLiteral("Denegada");
        if (s == "C") return QStringLiteral("Cancelada");
        if (s == "B") return QStringLiteral("Não Transmitida");
        return QVariant();
    });
    registry.setParameterNames("TALVO_PDV.DESCRICAO_SITUACAO", {"P_SITUACAO"});
    registry.addFunction("TALVO_PDV.FORMAT_DATE_PDV", [](oracle::CallContext&, const QVariantList& a) -> QVariant {
        if (a.value(0).isNull())
            return QVariant();
        if (a.value(0).typeId() == QMetaType::QDateTime || a.value(0).typeId() == QMetaType::QDate)
            return a.value(0).toDateTime();
        const QString t = a.value(0).toString().trimmed();
        if (t.isEmpty())
            return QVariant();
        for (const char* f : {"dd/MM/yyyy HH:mm:ss", "dd/MM/yyyy HH:mm", "dd/MM/yyyy"}) {
            const QDateTime d = QDateTime::fromString(t, QLatin1String(f));
            if (d.isValid())
                return d;
        }
        throw oracle::makeError(1843, "not a valid month");
    });
    registry.setParameterNames("TALVO_PDV.FORMAT_DATE_PDV", {"P_DATA"});
}

} // namespace talvo::database
