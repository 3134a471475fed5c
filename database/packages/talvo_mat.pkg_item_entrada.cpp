// TALVO_MAT.PKG_ITEM_ENTRADA: the base and value of the ICMS rate difference (DIFAL)
// of an entry item. Form "D" is the double base: the origin ICMS taken out of the
// goods and the destination's internal rate put back in ("por dentro"); any other
// form is the single base, the goods' value (or the base given, when released)
// times the rate difference. A gross-up by an internal rate of 100 or more has no
// value: the base and value are then 0.

#include "database/packages/PackageSupport.h"

#include <cmath>

namespace talvo::database {

namespace {

double num(const QVariant& v)
{
    return v.isNull() ? 0.0 : v.toDouble();
}

double arredonda(double v)
{
    return std::round(v * 100.0) / 100.0;
}

double baseDupla(double valor, double origem, double interno)
{
    if (interno >= 100.0)
        return 0.0;
    return arredonda(valor * (1.0 - origem / 100.0) / (1.0 - interno / 100.0));
}

} // namespace

void registerPkgItemEntrada(oracle::Registry& registry)
{
    // forma, valor_mercadoria, diferencial, aliquota_origem, aliquota_interno, libera_base, base
    registry.addFunction("TALVO_MAT.PKG_ITEM_ENTRADA.CALCULA_BASE_DIF_ALIQUOTA",
                         [](oracle::CallContext&, const QVariantList& a) -> QVariant {
                             const QString forma = a.value(0).toString().trimmed().toUpper();
                             const double valor = num(a.value(1));
                             if (forma == QLatin1String("D"))
                                 return baseDupla(valor, num(a.value(3)), num(a.value(4)));
                             if (num(a.value(5)) == 1 && num(a.value(6)) > 0)
                                 return arredonda(num(a.value(6)));
                             return arredonda(valor);
                         });
    registry.setParameterNames("TALVO_MAT.PKG_ITEM_ENTRADA.CALCULA_BASE_DIF_ALIQUOTA",
                               {"P_FORMA_CALCULO_DIFAL", "P_VALOR_MERCADORIA", "P_DIFERENCIAL_ALIQUOTA",
                                "P_ALIQUOTA_ESTADO_ORIGEM", "P_ALIQUOTA_ICMS_INTERNO", "P_LIBERA_BASE_DIF_ALIQUOTA",
                                "P_BASE_DIFERENCIAL_ALIQUOTA"});
    // forma, valor_mercadoria, base, diferencial, aliquota_interno, aliquota_origem
    registry.addFunction("TALVO_MAT.PKG_ITEM_ENTRADA.CALCULA_VALOR_DIF_ALIQUOTA",
                         [](oracle::CallContext&, const QVariantList& a) -> QVariant {
                             const QString forma = a.value(0).toString().trimmed().toUpper();
                             const double valor = num(a.value(1));
                             const double base = num(a.value(2));
                             if (forma == QLatin1String("D")) {
                                 if (base <= 0)
                                     return 0.0;
                                 return arredonda(base * num(a.value(4)) / 100.0 - valor * num(a.value(5)) / 100.0);
                             }
                             return arredonda(base * num(a.value(3)) / 100.0);
                         });
    registry.setParameterNames("TALVO_MAT.PKG_ITEM_ENTRADA.CALCULA_VALOR_DIF_ALIQUOTA",
                               {"P_FORMA_CALCULO_DIFAL", "P_VALOR_MERCADORIA", "P_BASE_DIFERENCIAL_ALIQUOTA",
                                "P_DIFERENCIAL_ALIQUOTA", "P_ALIQUOTA_ICMS_INTERNO", "P_ALIQUOTA_ESTADO_ORIGEM"});
}

} // namespace talvo::database
