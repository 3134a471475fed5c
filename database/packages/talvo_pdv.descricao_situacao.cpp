// TALVO_PDV.DESCRICAO_SITUACAO(situacao): the words of a coupon's status letter (D typing,
// P processing, A authorised, G denied, C cancelled, B not transmitted); null for others.

#include "database/packages/PackageSupport.h"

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
}

} // namespace talvo::database
