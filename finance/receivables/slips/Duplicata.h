#pragma once
// The trade-bill page (ppRpDuplicata) that the electronic-document windows preview
// with the generation window's statement of the notes under key 8: each title of a
// note printed twice on one A4 page, "1ª Via" and "2ª Via".

#include "framework/RelatorioDataSet.h"

#include <memory>

namespace talvo::report {
class Report;
}

namespace talvo::finance {

// The statement's rows with the two values worked out here: the bill's value in
// words between "**" (VALOR_EXTENSO) and the customer's CNPJ shaped
// (CNPJ_CLIENTE_FORMATADO; as stored when it has no digit).
class FonteDuplicata : public framework::RelatorioDataSet {
public:
    using RelatorioDataSet::RelatorioDataSet;
    bool hasField(const QString& name) const override;
    QVariant value(const QString& name) const override;
    QString displayText(const QString& name, const QString& displayFormat) const override;
};

// The layout, reading its rows from the source named "ppBDEPpDuplicata".
std::unique_ptr<report::Report> RelatorioDuplicata();

} // namespace talvo::finance
