// TALVO_FIN.PKG_FINANCEIRO.VENCIMENTO_PRORROGADO(empresa, vencimento): the day a due
// date really falls due at the company: a Saturday or Sunday moves to the following
// Monday, any other day stays. The date comes as text ("dd/mm/yyyy") or as a date;
// null or unreadable text gives null.

#include "database/packages/PackageSupport.h"

#include <QDateTime>

namespace talvo::database {

void registerPkgFinanceiro(oracle::Registry& registry)
{
    registry.addFunction("TALVO_FIN.PKG_FINANCEIRO.VENCIMENTO_PRORROGADO",
                         [](oracle::CallContext&, const QVariantList& a) -> QVariant {
                             const QVariant v = a.value(1);
                             QDate dia;
                             if (v.typeId() == QMetaType::QDateTime)
                                 dia = v.toDateTime().date();
                             else if (!v.isNull())
                                 dia = QDate::fromString(v.toString().trimmed().left(10), QStringLiteral("dd/MM/yyyy"));
                             if (!dia.isValid())
                                 return QVariant();
                             while (dia.dayOfWeek() > 5)
                                 dia = dia.addDays(1);
                             return QDateTime(dia, QTime(0, 0));
                         });
}

} // namespace talvo::database
