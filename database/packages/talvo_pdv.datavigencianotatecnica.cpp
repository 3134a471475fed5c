// TALVO_PDV.DATAVIGENCIANOTATECNICA(nota, empresa, modelo, versao, ambiente): the date from
// which a technical note (its code and version) is in force for a document model in an
// environment ('P' or 'H'). A row of the company prevails over the one for every company;
// null when the note is not registered, which the callers read as not in force.

#include "database/packages/PackageSupport.h"

namespace talvo::database {

void registerDataVigenciaNotaTecnica(oracle::Registry& registry)
{
    registry.addFunction("TALVO_PDV.DATAVIGENCIANOTATECNICA", [](oracle::CallContext& c, const QVariantList& a) -> QVariant {
        if (a.value(0).isNull())
            return {};
        const QString ambiente = a.value(4).toString().trimmed().left(1).toUpper();
        return scalar(c.connection,
                      "SELECT DATA_VIGENCIA FROM TALVO_PDV.NOTA_TECNICA_VIGENCIA"
                      " WHERE CODIGO_NOTA_TECNICA = ?1 AND VERSAO = ?2 AND MODELO_DOCUMENTO = ?3 AND AMBIENTE = ?4"
                      "   AND (CODIGO_EMPRESA = ?5 OR CODIGO_EMPRESA IS NULL)"
                      " ORDER BY CASE WHEN CODIGO_EMPRESA IS NULL THEN 1 ELSE 0 END",
                      {a.value(0).toString().trimmed(), a.value(3), a.value(2).toString().trimmed(),
                       ambiente.isEmpty() ? QStringLiteral("P") : ambiente, a.value(1)});
    });
    registry.setParameterNames("TALVO_PDV.DATAVIGENCIANOTATECNICA",
                               {"P_CODIGO_NOTA", "P_EMPRESA", "P_MODELO_DOCUMENTO", "P_VERSAO", "P_AMBIENTE"});
}

} // namespace talvo::database
