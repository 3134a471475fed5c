// TALVO.COMPLETAR_IE(inscricao, uf, tipo_pessoa): a state registration as the NF-e
// takes it: digits only, left-padded with zeros to the length of the state's
// registrations. "ISENTO" (any case) and a blank registration of a person stay
// "ISENTO"; a blank one of a company is null.

#include "database/packages/PackageSupport.h"

#include <QHash>

namespace talvo::database {

namespace {

int tamanhoInscricao(const QString& uf)
{
    // The states whose registrations are not nine digits long.
    static const QHash<QString, int> tamanhos{{QStringLiteral("SP"), 12}, {QStringLiteral("MG"), 13},
                                             {QStringLiteral("DF"), 13}, {QStringLiteral("RS"), 10},
                                             {QStringLiteral("MT"), 11}};
    return tamanhos.value(uf, 9);
}

} // namespace

QString completarIe(const QString& inscricao, const QString& uf, const QString& tipoPessoa)
{
    const QString texto = inscricao.trimmed();
    if (texto.compare(QLatin1String("ISENTO"), Qt::CaseInsensitive) == 0)
        return QStringLiteral("ISENTO");
    const QString digitos = soNumero(texto);
    if (digitos.isEmpty())
        return tipoPessoa.trimmed().toUpper() == u"J" ? QString() : QStringLiteral("ISENTO");
    return digitos.rightJustified(tamanhoInscricao(uf.trimmed().toUpper()), '0');
}

void registerCompletarIe(oracle::Registry& registry)
{
    registry.addFunction("TALVO.COMPLETAR_IE", [](oracle::CallContext&, const QVariantList& a) -> QVariant {
        const QString r = completarIe(a.value(0).toString(), a.value(1).toString(), a.value(2).toString());
        return r.isEmpty() ? QVariant() : QVariant(r);
    });
    registry.setParameterNames("TALVO.COMPLETAR_IE", {"P_INSCRICAO", "P_UF", "P_TIPO_PESSOA"});
}

} // namespace talvo::database
