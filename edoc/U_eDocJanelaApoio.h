#pragma once
// Small pieces the units of the manager window share.

#include "edoc/U_eDocManager.h"
#include "frame/U_RotinasBanco.h"

#include <QString>

#include <exception>

namespace talvo::edoc::janela {

inline const QString kCR = QStringLiteral("\r");

// The text of an error: the manager's own, or the exception's.
inline QString textoErro(const std::exception& e)
{
    if (const auto* m = dynamic_cast<const ErroManager*>(&e))
        return m->texto();
    return QString::fromUtf8(e.what());
}

// Companies of country 5860 ask the service status of no authority.
inline bool pais5860()
{
    try {
        return frame::ValorConfiguracao(QStringLiteral("CODIGO_PAIS_EMPRESA")).toInt() == 5860;
    } catch (...) {
        return false;
    }
}

} // namespace talvo::edoc::janela
