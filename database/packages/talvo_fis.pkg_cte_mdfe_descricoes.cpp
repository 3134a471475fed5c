// The words the CT-e and MDF-e lists show for a document's status, emission form and
// issuer kind.
//
// TALVO_FIS.PKG_CTE.DESCRICAO_SITUACAO(situacao): D typing, P processing, A authorised,
// C cancelled, G denied, I voided.
// TALVO_FIS.PKG_CTE.DESCRICAO_FORMA_EMISSAO(forma): the CT-e form (1 normal, 2 EPEC,
// 3 NFF, 5 FS-DA, 7 SVC-RS, 8 SVC-SP).
// TALVO_FIS.PKG_MDFE.DESCRICAO_SITUACAO(situacao): as the CT-e one, with E closed.
// TALVO_FIS.PKG_MDFE.DESCRICAO_FORMA_EMISSAO(forma): 1 normal, 2 contingency.
// TALVO_FIS.PKG_MDFE.DESCRICAO_TIPO_EMITENTE(tipo): 1 carrier, 2 own cargo, 3 CT-e
// globalised.

#include "database/packages/PackageSupport.h"

namespace talvo::database {

namespace {

QString letra(const QVariant& v)
{
    return v.isNull() ? QString() : v.toString().trimmed().toUpper();
}

int numero(const QVariant& v, int padrao)
{
    bool ok = false;
    const int n = v.isNull() ? padrao : int(v.toString().trimmed().toDouble(&ok));
    return v.isNull() ? padrao : (ok ? n : 0);
}

QVariant situacao(const QString& s, bool mdfe)
{
    if (s == "D") return QStringLiteral("Digitação");
    if (s == "P") return QStringLiteral("Processamento");
    if (s == "A") return QStringLiteral("Autorizado");
    if (s == "C") return QStringLiteral("Cancelado");
    if (s == "G") return QStringLiteral("Denegado");
    if (s == "I") return QStringLiteral("Inutilizado");
    if (mdfe && s == "E") return QStringLiteral("Encerrado");
    return QVariant();
}

} // namespace

void registerPkgCteMdfeDescricoes(oracle::Registry& registry)
{
    registry.addFunction("TALVO_FIS.PKG_CTE.DESCRICAO_SITUACAO", [](oracle::CallContext&, const QVariantList& a) -> QVariant {
        return situacao(letra(a.value(0)), false);
    });
    registry.addFunction("TALVO_FIS.PKG_CTE.DESCRICAO_FORMA_EMISSAO", [](oracle::CallContext&, const QVariantList& a) -> QVariant {
        switch (numero(a.value(0), 1)) {
        case 1: return QStringLiteral("Normal");
        case 2: return QStringLiteral("EPEC");
        case 3: return QStringLiteral("NFF");
        case 5: return QStringLiteral("FS-DA");
        case 7: return QStringLiteral("SVC-RS");
        case 8: return QStringLiteral("SVC-SP");
        default: return QStringLiteral("Contingência");
        }
    });
    registry.addFunction("TALVO_FIS.PKG_MDFE.DESCRICAO_SITUACAO", [](oracle::CallContext&, const QVariantList& a) -> QVariant {
        return situacao(letra(a.value(0)), true);
    });
    registry.addFunction("TALVO_FIS.PKG_MDFE.DESCRICAO_FORMA_EMISSAO", [](oracle::CallContext&, const QVariantList& a) -> QVariant {
        return numero(a.value(0), 1) == 1 ? QStringLiteral("Normal") : QStringLiteral("Contingência");
    });
    registry.addFunction("TALVO_FIS.PKG_MDFE.DESCRICAO_TIPO_EMITENTE", [](oracle::CallContext&, const QVariantList& a) -> QVariant {
        switch (numero(a.value(0), 0)) {
        case 1: return QStringLiteral("Prestador de Serviço de Transporte");
        case 2: return QStringLiteral("Transportador de Carga Própria");
        case 3: return QStringLiteral("Prestador de Serviço de Transporte (CT-e Globalizado)");
        default: return QVariant();
        }
    });
}

} // namespace talvo::database
