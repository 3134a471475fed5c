#pragma once
// Row colours of the freight lists (bills and manifests): a selected row in white,
// the others by their SITUACAO: `azul` blue, "I" (printed) black, any other red.

#include "platform/dataaware/DataSetModel.h"

#include <QColor>

namespace talvo::invoicing {

inline dataaware::RowColorRule CoresPorSituacao(QLatin1String azul)
{
    return [azul](const dataaware::GridRow& r) {
        const QString s = r.text(QStringLiteral("SITUACAO"));
        dataaware::RowColors c;
        c.foreground = r.selected() ? QColor(Qt::white)
            : s == azul             ? QColor(Qt::blue)
            : s == QLatin1String("I") ? QColor(Qt::black)
                                      : QColor(Qt::red);
        return c;
    };
}

} // namespace talvo::invoicing
